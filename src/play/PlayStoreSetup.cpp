#include "play/PlayStoreSetup.h"

#include "base/TextRules.h"
#include "platform/TextLines.h"

#include <QCoreApplication>

namespace PlayStoreSetup {
namespace {

struct STr {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreSetup)
};

const char *const stepKeys[] = {
    "developerAccount", "createApp",    "appSigning",    "firstBundle",     "connectThisApp", "privacyPolicy",
    "appAccess",        "ads",          "contentRating", "targetAudience",  "newsApp",        "dataSafety",
    "governmentApp",    "financialFeatures", "healthApps", "advertisingID", "otherDeclarations", "categoryContact",
    "storeListing",     "internalTesting",   "closedTesting", "production"};
const char *const groupKeys[] = {"beforeStart", "appContent", "storePresence", "release"};

const QString internalTrackName = QStringLiteral("internal");

bool hasRelease(const PlayStoreTrack &track) { return !track.releases.isEmpty(); }

} // namespace

QList<Step> allSteps() {
    QList<Step> steps;
    for (int i = 0; i <= int(Step::production); ++i)
        steps << Step(i);
    return steps;
}

QList<Group> allGroups() { return {Group::beforeStart, Group::appContent, Group::storePresence, Group::release}; }

QString stepKey(Step step) { return QString::fromLatin1(stepKeys[int(step)]); }

std::optional<Step> stepFromKey(const QString &key) {
    for (Step step : allSteps())
        if (stepKey(step) == key)
            return step;
    return std::nullopt;
}

Group groupOf(Step step) {
    if (step <= Step::connectThisApp)
        return Group::beforeStart;
    if (step <= Step::otherDeclarations)
        return Group::appContent;
    if (step <= Step::storeListing)
        return Group::storePresence;
    return Group::release;
}

QString groupKey(Group group) { return QString::fromLatin1(groupKeys[int(group)]); }

std::optional<Group> groupFromKey(const QString &key) {
    for (Group group : allGroups())
        if (groupKey(group) == key)
            return group;
    return std::nullopt;
}

QString groupTitle(Group group) {
    switch (group) {
    case Group::beforeStart:
        return STr::tr("시작하기 전");
    case Group::appContent:
        return STr::tr("앱 콘텐츠 — 선언");
    case Group::storePresence:
        return STr::tr("스토어에 보이는 정보");
    case Group::release:
        return STr::tr("테스트와 출시");
    }
    return {};
}

QList<Step> stepsOf(Group group) {
    QList<Step> steps;
    for (Step step : allSteps())
        if (groupOf(step) == group)
            steps << step;
    return steps;
}

bool appliesOnlySometimes(Step step) { return step == Step::otherDeclarations; }

bool doableInApp(Step step) {
    switch (step) {
    case Step::connectThisApp:
    case Step::dataSafety:
    case Step::categoryContact:
    case Step::storeListing:
    case Step::internalTesting:
    case Step::closedTesting:
    case Step::production:
        return true;
    default:
        return false;
    }
}

QList<PlayStoreTrack> tracks(const PlayStoreTrackChoice &choice, const std::optional<PlayStoreSnapshot> &snapshot) {
    QList<PlayStoreTrack> found;
    if (!snapshot)
        return found;
    for (const PlayStoreTrack &track : snapshot->tracks)
        if (!track.name.contains(QLatin1Char(':')) && hasRelease(track) &&
            PlayStoreTrackChoice::fromTrackName(track.name).kind == choice.kind)
            found << track;
    return found;
}

QStringList listingGaps(const PlayStoreSnapshot &snapshot) {
    const PlayStoreListing *listing =
        snapshot.listings.isEmpty() ? nullptr : snapshot.listing(snapshot.listings.first().language);
    if (!listing)
        return {STr::tr("기본 언어 등록정보")};
    QStringList gaps;
    for (PlayStoreField field : {PlayStoreField::title, PlayStoreField::shortDescription, PlayStoreField::fullDescription})
        if (TextRules::trimmed(listing->texts.value(field)).isEmpty())
            gaps << playStoreFieldTitle(field);
    const QString language = listing->language;
    if (snapshot.imagesOf(language, PlayStoreImageType::icon).isEmpty())
        gaps << STr::tr("아이콘");
    if (snapshot.imagesOf(language, PlayStoreImageType::featureGraphic).isEmpty())
        gaps << STr::tr("특징 그래픽");
    qsizetype shots = 0;
    for (PlayStoreImageType type :
         {PlayStoreImageType::phoneScreenshots, PlayStoreImageType::sevenInchScreenshots,
          PlayStoreImageType::tenInchScreenshots, PlayStoreImageType::tvScreenshots, PlayStoreImageType::wearScreenshots})
        shots += snapshot.imagesOf(language, type).size();
    if (shots < 2)
        gaps << STr::tr("스크린샷 %n장 더", nullptr, int(2 - shots));
    return gaps;
}

std::optional<State> automaticState(Step step, const std::optional<PlayStoreSnapshot> &snapshot,
                                    const std::optional<PlayStoreAppDetails> &contactDetails, bool credentialsUsable) {
    switch (step) {
    case Step::firstBundle:
        if (snapshot && !snapshot->bundles.isEmpty())
            return State::autoDone(STr::tr("앱 번들 %1개가 올라가 있습니다.").arg(snapshot->bundles.size()));
        return std::nullopt;
    case Step::connectThisApp:
        if (credentialsUsable && snapshot)
            return State::autoDone(STr::tr("이 앱이 Google Play 에서 앱 정보를 읽었습니다 — 연결이 됐습니다."));
        return std::nullopt;
    case Step::categoryContact:
        if (contactDetails &&
            !TextRules::trimmed(contactDetails->contactEmail, TextRules::TrimSet::spacesAndTabs).isEmpty())
            return State::partial(
                STr::tr("연락처 이메일이 있습니다. 카테고리 · 태그는 API 로 읽을 수 없어 Play Console 에서 확인하세요."));
        return std::nullopt;
    case Step::storeListing: {
        if (!snapshot)
            return std::nullopt;
        const QStringList gaps = listingGaps(*snapshot);
        if (!gaps.isEmpty())
            return State::partial(STr::tr("남은 것: %1").arg(gaps.join(QStringLiteral(", "))));
        return State::autoDone(STr::tr("기본 언어의 앱 이름 · 설명, 아이콘, 그래픽 이미지, 스크린샷이 모두 있습니다."));
    }
    case Step::internalTesting: {
        if (!snapshot)
            return std::nullopt;
        const PlayStoreTrack *internal = snapshot->track(internalTrackName);
        if ((internal && hasRelease(*internal)) || !tracks(PlayStoreTrackChoice::internal(), snapshot).isEmpty())
            return State::autoDone(STr::tr("내부 테스트 트랙에 릴리스가 있습니다."));
        return std::nullopt;
    }
    case Step::closedTesting:
        // "internal" reads as a closed track by its name, but it is the internal testing step's.
        for (const PlayStoreTrack &track : tracks(PlayStoreTrackChoice::closed({}), snapshot))
            if (track.name != internalTrackName)
                return State::autoDone(STr::tr("비공개 테스트 트랙(%1)에 릴리스가 있습니다.").arg(track.name));
        return std::nullopt;
    case Step::production:
        for (const PlayStoreTrack &track : tracks(PlayStoreTrackChoice::production(), snapshot))
            if (track.liveRelease())
                return State::autoDone(STr::tr("프로덕션 트랙에서 배포 중인 릴리스가 있습니다."));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

QString consoleHost() { return QStringLiteral("play.google.com"); }

QUrl consoleURL(const QString &packageName, bool hasSnapshot) {
    const QString package = TextRules::trimmed(packageName, TextRules::TrimSet::spacesAndTabs);
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(consoleHost());
    if (hasSnapshot && !package.isEmpty()) {
        // One path segment: the separators a name could carry are encoded.
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(package, "-._~!$&'()*+,=:@"));
        QUrl app = url;
        app.setPath(QStringLiteral("/console/developers/application/") + encoded + QStringLiteral("/overview"),
                    QUrl::StrictMode);
        if (app.isValid())
            return app;
    }
    url.setPath(QStringLiteral("/console"));
    return url;
}

int dataSafetyLineCount(const QString &csv) {
    int count = 0;
    for (const QString &line : TextLines::split(csv))
        if (!TextRules::trimmed(line, TextRules::TrimSet::spacesAndTabs).isEmpty())
            ++count;
    return count;
}

std::optional<QString> dataSafetyCSVProblem(const QString &csv) {
    QStringList lines;
    for (const QString &line : TextLines::split(csv))
        if (!TextRules::trimmed(line, TextRules::TrimSet::spacesAndTabs).isEmpty())
            lines << line;
    if (lines.size() >= 2 && lines.first().contains(QLatin1Char(',')))
        return std::nullopt;
    return STr::tr("CSV 형식이 아닙니다. Play Console 「데이터 보안」 에서 내보낸 파일을 쓰세요.");
}

} // namespace PlayStoreSetup
