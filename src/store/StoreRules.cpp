#include "store/StoreRules.h"

#include "base/SemanticVersion.h"
#include "base/TextRules.h"
#include "platform/PlatformWords.h"

#include <QCoreApplication>

namespace {
struct StoreRulesTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreRules)
};
using Kind = StoreVersionState::Kind;

bool submittable(Kind k) {
    return k == Kind::prepareForSubmission || k == Kind::readyForReview || k == Kind::rejected ||
           k == Kind::metadataRejected || k == Kind::developerRejected;
}
bool isInFlight(Kind k) {
    return k == Kind::prepareForSubmission || k == Kind::readyForReview || k == Kind::waitingForReview ||
           k == Kind::inReview || k == Kind::pendingDeveloperRelease || k == Kind::processingForDistribution ||
           k == Kind::rejected || k == Kind::metadataRejected;
}
bool isOnSale(Kind k) {
    return k == Kind::processingForDistribution || k == Kind::readyForDistribution || k == Kind::removedFromSale;
}

std::optional<SemanticVersion> highestVersion(const QList<StoreVersion> &versions, const QString &platform) {
    std::optional<SemanticVersion> highest;
    for (const StoreVersion &v : versions) {
        if (v.platform != platform) continue;
        const std::optional<SemanticVersion> parsed = SemanticVersion::parse(v.versionString);
        if (parsed && (!highest || *parsed > *highest)) highest = parsed;
    }
    return highest;
}

QString joinedLocales(const QList<StoreLocale> &locales) {
    QStringList codes;
    for (const StoreLocale &l : locales)
        codes << l.locale;
    return codes.join(QStringLiteral(" · "));
}
} // namespace

namespace StoreRules {

bool isSubmittable(const StoreVersionState &state) { return submittable(state.kind()); }

StoreNextAction nextAction(const StoreSnapshot *snapshot, const StoreDraft *draft, const QDateTime &now) {
    using K = StoreNextAction::Kind;
    if (!snapshot)
        return {K::createVersion, StoreRulesTexts::tr("고칠 수 있는 버전이 없습니다"),
                StoreRulesTexts::tr("새 버전을 만들면 이전 버전의 문구와 스크린샷을 이어받습니다."),
                StoreRulesTexts::tr("새 버전 만들기")};
    const StoreVersion &version = snapshot->version;
    const Kind state = version.state.kind();
    if (isOnSale(state))
        //: %1 is the version with its particle: "1.2 가".
        return {K::createVersion,
                StoreRulesTexts::tr("%1 판매 중입니다")
                    .arg(TextRules::withParticle(version.versionString, TextRules::Particle::subject)),
                StoreRulesTexts::tr("다음 버전을 만들면 지금 문구와 스크린샷을 이어받습니다."),
                StoreRulesTexts::tr("새 버전 만들기")};
    if (state == Kind::waitingForReview || state == Kind::inReview) {
        QString detail = StoreRulesTexts::tr("기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.");
        for (const StoreSubmission &s : snapshot->submissions) {
            if (s.state != QLatin1String("WAITING_FOR_REVIEW") && s.state != QLatin1String("IN_REVIEW")) continue;
            if (s.submittedDate)
                detail = StoreRulesTexts::tr("제출한 지 %1시간. 기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.")
                             .arg(elapsedHours(*s.submittedDate, now));
            break;
        }
        return {K::inReview,
                state == Kind::inReview ? StoreRulesTexts::tr("심사 중입니다")
                                        : StoreRulesTexts::tr("심사를 기다리는 중입니다"),
                detail, std::nullopt};
    }
    if (state == Kind::pendingDeveloperRelease)
        return {K::release, StoreRulesTexts::tr("승인됐습니다. 출시만 남았습니다"),
                StoreRulesTexts::tr("수동 출시로 설정돼 있습니다. 누르면 바로 판매를 시작합니다."),
                StoreRulesTexts::tr("지금 출시")};
    if (draft) {
        const StoreSync::Plan plan = StoreSync::makePlan(*draft, *snapshot);
        if (plan.hasPendingItems())
            return {K::applyChanges, StoreRulesTexts::tr("고친 내용 %1개를 적용하세요").arg(plan.count()),
                    plan.problems.isEmpty() ? StoreRulesTexts::tr("적용하면 App Store Connect 에 바로 반영됩니다.")
                                            : plan.problems.first(),
                    StoreRulesTexts::tr("적용할 변경 보기")};
    }
    if (state == Kind::rejected || state == Kind::metadataRejected)
        return {
            K::rejected, StoreRulesTexts::tr("거부됐습니다"),
            StoreRulesTexts::tr("거부 사유는 App Store Connect 심사 페이지에서 확인하세요. 고친 뒤 다시 제출합니다."),
            StoreRulesTexts::tr("재제출로")};
    if (snapshot->build && snapshot->build->isUsable()) {
        if (version.versionString != QLatin1String("1.0") && version.versionString != QLatin1String("1.0.0")) {
            QList<StoreLocale> empty;
            for (const StoreLocale &l : snapshot->localizations) {
                const QString text =
                    draft ? draft->text(l.locale, StoreField::whatsNew) : l.fields.value(StoreField::whatsNew);
                if (TextRules::trimmed(text).isEmpty()) empty << l;
            }
            if (!empty.isEmpty())
                return {
                    K::fillWhatsNew, StoreRulesTexts::tr("「새로운 기능」을 채우세요"),
                    StoreRulesTexts::tr("%n개 언어가 비어 있습니다: %1", nullptr, int(empty.size())).arg(joinedLocales(empty)),
                    StoreRulesTexts::tr("새로운 기능 쓰기")};
        }
        return {K::submit, StoreRulesTexts::tr("심사에 제출할 수 있습니다"),
                StoreRulesTexts::tr("%1 · 빌드 %2 · %3개 언어")
                    .arg(version.versionString, snapshot->build->buildVersion)
                    .arg(snapshot->localizations.size()),
                StoreRulesTexts::tr("제출 확인")};
    }
    for (const StoreBuild &b : snapshot->builds)
        if (b.isUsable())
            return {K::attachBuild, StoreRulesTexts::tr("빌드를 연결하세요"),
                    StoreRulesTexts::tr("처리가 끝난 빌드가 있습니다."), StoreRulesTexts::tr("빌드 고르기")};
    // Builds for the App Store are made and sent from a Mac; elsewhere the text says so.
    return {K::waitForBuild, StoreRulesTexts::tr("빌드를 기다리는 중입니다"),
            PlatformWords::current() == PlatformWords::Desktop::mac
                ? StoreRulesTexts::tr("Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다.")
                : StoreRulesTexts::tr("Mac 의 Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다."),
            std::nullopt};
}

std::optional<QString> submitBlocker(const StoreSnapshot &snapshot, const StoreSync::Plan *plan) {
    if (!submittable(snapshot.version.state.kind()))
        return StoreRulesTexts::tr("%1 상태에서는 제출할 수 없습니다.").arg(snapshot.version.state.title());
    if (plan && plan->hasPendingItems()) return StoreRulesTexts::tr("적용하지 않은 변경이 있습니다. 먼저 적용하세요.");
    if (!snapshot.build) return StoreRulesTexts::tr("연결된 빌드가 없습니다. 위에서 빌드를 연결하세요.");
    if (!snapshot.build->isUsable())
        //: %1 is the build number with its particle: "45 가".
        return StoreRulesTexts::tr("빌드 %1 아직 처리 중입니다.")
            .arg(TextRules::withParticle(snapshot.build->buildVersion, TextRules::Particle::subject));
    QList<StoreLocale> missing;
    for (const StoreLocale &l : snapshot.localizations)
        if (lacksScreenshots(snapshot, l)) missing << l;
    if (!missing.isEmpty())
        return StoreRulesTexts::tr("스크린샷이 없는 언어가 있습니다: %1").arg(joinedLocales(missing));
    return std::nullopt;
}

std::optional<QString> attachBlocker(const StoreBuild &build, const StoreSnapshot &snapshot) {
    if (!submittable(snapshot.version.state.kind()))
        return StoreRulesTexts::tr("%1 상태에서는 빌드를 바꿀 수 없습니다.").arg(snapshot.version.state.title());
    if (build.expired) return StoreRulesTexts::tr("만료된 빌드입니다.");
    if (build.processingState == QLatin1String("VALID")) return std::nullopt;
    return StoreRulesTexts::tr("아직 처리 중입니다.");
}

std::optional<QString> newVersionBlockedMessage(const QList<StoreVersion> &versions, const QString &platform) {
    for (const StoreVersion &v : versions)
        if (v.platform == platform && isInFlight(v.state.kind()))
            return StoreRulesTexts::tr("%1 버전(%2)이 끝나야 새 버전을 만들 수 있습니다.")
                .arg(v.versionString, v.state.title());
    return std::nullopt;
}

QString suggestedNextVersion(const QList<StoreVersion> &versions, const QString &platform) {
    const std::optional<SemanticVersion> highest = highestVersion(versions, platform);
    if (!highest) return QStringLiteral("1.0.0");
    QList<qint64> numbers;
    for (const QString &piece : highest->description().split(QLatin1Char('.'), Qt::SkipEmptyParts))
        if (const std::optional<qint64> n = TextRules::strictInteger(piece, TextRules::IntegerSign::refused))
            numbers << *n;
    while (numbers.size() < 3)
        numbers << 0;
    numbers[2] += 1;
    return QStringLiteral("%1.%2.%3").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]);
}

std::optional<QString> validateVersionString(const QString &text, const QList<StoreVersion> &versions,
                                             const QString &platform) {
    const QString typed = TextRules::trimmed(text, TextRules::TrimSet::whitespace);
    const std::optional<SemanticVersion> parsed = SemanticVersion::parse(typed);
    const bool digitsAndDots =
        std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); });
    if (!parsed || !digitsAndDots) return StoreRulesTexts::tr("숫자와 점으로 쓰세요 (예: 2.0.1).");
    if (const std::optional<SemanticVersion> highest = highestVersion(versions, platform);
        highest && *highest >= *parsed)
        return StoreRulesTexts::tr("%1 보다 높아야 합니다.").arg(highest->description());
    return std::nullopt;
}

bool isTextBlank(const StoreSnapshot &, StoreField field, const StoreLocale &locale, const StoreDraft *draft) {
    const QString text = draft ? draft->text(locale.locale, field) : locale.fields.value(field);
    return TextRules::trimmed(text).isEmpty();
}

bool lacksScreenshots(const StoreSnapshot &snapshot, const StoreLocale &locale) {
    return snapshot.screenshots.value(locale.locale).isEmpty();
}

qint64 elapsedHours(const QDateTime &from, const QDateTime &to) {
    return std::max<qint64>(0, from.secsTo(to) / 3600);
}

QList<StoreSync::Check> checklist(const StoreSnapshot &snapshot, const StoreDraft *draft) {
    QList<StoreSync::Check> checks;
    checks << StoreSync::Check{StoreRulesTexts::tr("빌드 연결"),
                               snapshot.build ? snapshot.build->checklistLine()
                                              : StoreRulesTexts::tr("연결된 빌드 없음"),
                               snapshot.build && snapshot.build->isUsable()};
    QList<StoreLocale> noDescription;
    QList<StoreLocale> noShots;
    for (const StoreLocale &l : snapshot.localizations) {
        if (isTextBlank(snapshot, StoreField::description, l, draft)) noDescription << l;
        if (lacksScreenshots(snapshot, l)) noShots << l;
    }
    checks << StoreSync::Check{StoreRulesTexts::tr("모든 언어에 설명"),
                               noDescription.isEmpty()
                                   ? StoreRulesTexts::tr("%1개 언어").arg(snapshot.localizations.size())
                                   : joinedLocales(noDescription),
                               noDescription.isEmpty()};
    checks << StoreSync::Check{StoreRulesTexts::tr("언어마다 스크린샷 1장 이상"),
                               noShots.isEmpty() ? StoreRulesTexts::tr("모든 언어") : joinedLocales(noShots),
                               noShots.isEmpty()};
    int failed = 0;
    for (const QList<StoreScreenshot> &shots : snapshot.screenshots)
        for (const StoreScreenshot &shot : shots)
            if (shot.state == QLatin1String("FAILED")) ++failed;
    checks << StoreSync::Check{
        StoreRulesTexts::tr("스크린샷 처리"),
        failed > 0 ? StoreRulesTexts::tr("실패 %1장").arg(failed) : StoreRulesTexts::tr("실패 없음"), failed == 0};
    const QString notes = draft ? draft->notes() : snapshot.reviewNotes();
    checks << StoreSync::Check{StoreRulesTexts::tr("심사 노트"),
                               notes.isEmpty() ? StoreRulesTexts::tr("비어 있음 (선택)")
                                               : StoreRulesTexts::tr("%n 자", nullptr, int(TextRules::graphemeCount(notes))),
                               true};
    std::optional<StoreSync::Plan> plan;
    if (draft) plan = StoreSync::makePlan(*draft, snapshot);
    const bool pending = plan && plan->hasPendingItems();
    checks << StoreSync::Check{StoreRulesTexts::tr("고친 내용 적용"),
                               pending ? StoreRulesTexts::tr("적용하지 않은 변경 %1개").arg(plan->count())
                                       : StoreRulesTexts::tr("남은 변경 없음"),
                               !pending};
    return checks;
}

} // namespace StoreRules
