#include "play/PlayStoreModel.h"

#include "base/TextRules.h"
#include "platform/JsonReader.h"
#include "platform/WebRequest.h"
#include "play/PlayStoreClient.h"
#include "storeediting/LanguageChoice.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct PlayStoreModelTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreModel)
};

// The last second any date of the program can hold: 9999-12-31 23:59:59 UTC.
constexpr double playStoreLatestSecond = 253402300799.0;

// The member as a list of objects: an array holding only objects; anything else reads as empty.
QList<QJsonObject> playObjects(const QJsonObject &object, QStringView key) {
    JsonReader r(object);
    return r.objectList(key, false);
}

template <typename T, typename Parse> QList<T> playItems(const QJsonObject &object, QStringView key, Parse parse) {
    QList<T> items;
    for (const QJsonObject &element : playObjects(object, key))
        if (std::optional<T> item = parse(element))
            items.append(std::move(*item));
    return items;
}

// A whole number Google sent as a JSON number, its fraction dropped toward zero; none for
// anything else and for numbers outside what the field holds.
std::optional<qint64> playWhole(const QJsonValue &value, qint64 lowest, qint64 highest) {
    if (!value.isDouble())
        return std::nullopt;
    const double number = std::trunc(value.toDouble());
    if (!std::isfinite(number) || number < double(lowest) || number > double(highest))
        return std::nullopt;
    return static_cast<qint64>(number);
}

constexpr qint64 playCountLimit = qint64(1) << 52;

// A version code as Google sent it: its text, or a number as decimal text when it is one an
// Android app can have (whole, positive, below 2^31); no other number becomes a version.
std::optional<QString> playVersionCodeText(const QJsonValue &value) {
    if (value.isString())
        return value.toString();
    const std::optional<qint64> whole = JsonReader::wholeNumber(value);
    if (!whole || *whole < 1 || *whole > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return QString::number(*whole);
}

} // namespace

std::optional<QDateTime> playTimestampDate(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    const JsonReader r(value.toObject());
    const QJsonValue secondsValue = r.value(u"seconds");
    QString text;
    if (secondsValue.isString())
        text = secondsValue.toString();
    else if (secondsValue.isDouble())
        text = QString::number(secondsValue.toDouble(), 'g', 17);
    else
        return std::nullopt;
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    if (!ok || text.isEmpty() || text.front().isSpace())
        return std::nullopt;
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > playStoreLatestSecond)
        return std::nullopt;
    const double nanos = std::clamp(r.lenientNumber(u"nanos").value_or(0), 0.0, 999999999.0);
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(seconds * 1000.0 + nanos / 1e6)),
                                          QTimeZone::utc());
}

QString playStoreFieldKey(PlayStoreField field) {
    switch (field) {
    case PlayStoreField::title:
        return QStringLiteral("title");
    case PlayStoreField::shortDescription:
        return QStringLiteral("shortDescription");
    case PlayStoreField::fullDescription:
        return QStringLiteral("fullDescription");
    case PlayStoreField::video:
        return QStringLiteral("video");
    }
    return {};
}

std::optional<PlayStoreField> playStoreFieldFromKey(const QString &key) {
    for (PlayStoreField field : allPlayStoreFields())
        if (playStoreFieldKey(field) == key)
            return field;
    return std::nullopt;
}

QList<PlayStoreField> allPlayStoreFields() {
    return {PlayStoreField::title, PlayStoreField::shortDescription, PlayStoreField::fullDescription, PlayStoreField::video};
}

QString playStoreFieldTitle(PlayStoreField field) {
    switch (field) {
    case PlayStoreField::title:
        return PlayStoreModelTexts::tr("앱 이름");
    case PlayStoreField::shortDescription:
        return PlayStoreModelTexts::tr("짧은 설명");
    case PlayStoreField::fullDescription:
        return PlayStoreModelTexts::tr("긴 설명");
    case PlayStoreField::video:
        return PlayStoreModelTexts::tr("홍보 영상");
    }
    return {};
}

std::optional<int> playStoreFieldLimit(PlayStoreField field) {
    switch (field) {
    case PlayStoreField::title:
        return 30;
    case PlayStoreField::shortDescription:
        return 80;
    case PlayStoreField::fullDescription:
        return 4000;
    case PlayStoreField::video:
        break;
    }
    return std::nullopt;
}

QString playStoreImageTypeKey(PlayStoreImageType type) {
    static const char *const keys[] = {"phoneScreenshots", "sevenInchScreenshots", "tenInchScreenshots", "tvScreenshots",
                                       "wearScreenshots",  "icon",                 "featureGraphic",     "tvBanner"};
    return QString::fromLatin1(keys[static_cast<int>(type)]);
}

std::optional<PlayStoreImageType> playStoreImageTypeFromKey(const QString &key) {
    for (PlayStoreImageType type : allPlayStoreImageTypes())
        if (playStoreImageTypeKey(type) == key)
            return type;
    return std::nullopt;
}

QList<PlayStoreImageType> allPlayStoreImageTypes() {
    using T = PlayStoreImageType;
    return {T::phoneScreenshots, T::sevenInchScreenshots, T::tenInchScreenshots, T::tvScreenshots,
            T::wearScreenshots,  T::icon,                 T::featureGraphic,     T::tvBanner};
}

QString playStoreImageTypeTitle(PlayStoreImageType type) {
    switch (type) {
    case PlayStoreImageType::phoneScreenshots:
        return PlayStoreModelTexts::tr("휴대전화 스크린샷");
    case PlayStoreImageType::sevenInchScreenshots:
        return PlayStoreModelTexts::tr("7인치 스크린샷");
    case PlayStoreImageType::tenInchScreenshots:
        return PlayStoreModelTexts::tr("10인치 스크린샷");
    case PlayStoreImageType::tvScreenshots:
        return PlayStoreModelTexts::tr("TV 스크린샷");
    case PlayStoreImageType::wearScreenshots:
        return PlayStoreModelTexts::tr("Wear OS 스크린샷");
    case PlayStoreImageType::icon:
        return PlayStoreModelTexts::tr("아이콘");
    case PlayStoreImageType::featureGraphic:
        return PlayStoreModelTexts::tr("특징 그래픽");
    case PlayStoreImageType::tvBanner:
        return PlayStoreModelTexts::tr("TV 배너");
    }
    return {};
}

QString playStoreImageTypeSizeHint(PlayStoreImageType type) {
    switch (type) {
    case PlayStoreImageType::phoneScreenshots:
    case PlayStoreImageType::sevenInchScreenshots:
    case PlayStoreImageType::tenInchScreenshots:
        return QStringLiteral("9:16 · 16:9");
    case PlayStoreImageType::tvScreenshots:
        return QStringLiteral("16:9");
    case PlayStoreImageType::wearScreenshots:
        return PlayStoreModelTexts::tr("1:1 · 384px 이상");
    case PlayStoreImageType::icon:
        return QStringLiteral("512×512");
    case PlayStoreImageType::featureGraphic:
        return QStringLiteral("1024×500");
    case PlayStoreImageType::tvBanner:
        return QStringLiteral("1280×720");
    }
    return {};
}

QString playStoreImageTypeRequirement(PlayStoreImageType type) {
    const int most = playStoreImageTypeMaxCount(type);
    switch (type) {
    case PlayStoreImageType::phoneScreenshots:
    case PlayStoreImageType::sevenInchScreenshots:
    case PlayStoreImageType::tenInchScreenshots:
    case PlayStoreImageType::tvScreenshots:
        return PlayStoreModelTexts::tr("24비트 PNG 또는 JPEG · 짧은 변 320px 이상 · 긴 변 3840px 이하 · "
                                       "긴 변은 짧은 변의 2배까지 · 최대 %n장",
                                       nullptr, int(most));
    case PlayStoreImageType::wearScreenshots:
        return PlayStoreModelTexts::tr("PNG 또는 JPEG · 정사각형 384×384 이상 · 최대 %n장", nullptr, int(most));
    case PlayStoreImageType::icon:
        return PlayStoreModelTexts::tr("PNG 512×512 · 투명 가능 · 1MB 까지 · 한 장");
    case PlayStoreImageType::featureGraphic:
        return PlayStoreModelTexts::tr("PNG 또는 JPEG 1024×500 · 알파 없음 · 한 장");
    case PlayStoreImageType::tvBanner:
        return PlayStoreModelTexts::tr("PNG 또는 JPEG 1280×720 · 알파 없음 · 한 장");
    }
    return {};
}

int playStoreImageTypeMaxCount(PlayStoreImageType type) {
    switch (type) {
    case PlayStoreImageType::icon:
    case PlayStoreImageType::featureGraphic:
    case PlayStoreImageType::tvBanner:
        return 1;
    default:
        return 8;
    }
}

QList<PlayStoreImageType> playStoreImageReadOrder() {
    using T = PlayStoreImageType;
    return {T::icon, T::featureGraphic, T::phoneScreenshots, T::sevenInchScreenshots, T::tenInchScreenshots,
            T::tvScreenshots, T::wearScreenshots, T::tvBanner};
}

QString PlayStoreTrackStatus::rawValue() const {
    switch (kind) {
    case Kind::draft:
        return QStringLiteral("draft");
    case Kind::inProgress:
        return QStringLiteral("inProgress");
    case Kind::halted:
        return QStringLiteral("halted");
    case Kind::completed:
        return QStringLiteral("completed");
    case Kind::other:
        break;
    }
    return otherText;
}

PlayStoreTrackStatus PlayStoreTrackStatus::fromRawValue(const QString &raw) {
    for (Kind kind : {Kind::draft, Kind::inProgress, Kind::halted, Kind::completed})
        if (of(kind).rawValue() == raw)
            return of(kind);
    return {Kind::other, raw};
}

QString PlayStoreTrackStatus::title() const {
    switch (kind) {
    case Kind::draft:
        return PlayStoreModelTexts::tr("초안");
    case Kind::inProgress:
        return PlayStoreModelTexts::tr("단계적 출시");
    case Kind::halted:
        return PlayStoreModelTexts::tr("중단");
    case Kind::completed:
        return PlayStoreModelTexts::tr("출시 완료");
    case Kind::other:
        break;
    }
    return otherText;
}

PlayStoreListing PlayStoreListing::parse(const QJsonObject &object) {
    const JsonReader r(object);
    PlayStoreListing listing;
    listing.language = r.text(u"language");
    for (PlayStoreField field : allPlayStoreFields())
        listing.texts.insert(field, r.text(playStoreFieldKey(field)));
    return listing;
}

std::optional<PlayStoreImage> PlayStoreImage::parse(const QJsonObject &object) {
    const JsonReader r(object);
    PlayStoreImage image;
    image.id = r.text(u"id");
    if (image.id.isEmpty())
        return std::nullopt;
    // The preview loader reads a file: address from disk: only https comes from Google's answer.
    const QString url = r.text(u"url");
    if (const QUrl parsed(url, QUrl::StrictMode); !url.isEmpty() && WebRequest::isPermittedURL(parsed))
        image.url = parsed;
    image.sha1 = r.text(u"sha1");
    image.sha256 = r.text(u"sha256");
    return image;
}

PlayStoreRelease PlayStoreRelease::parse(const QJsonObject &object) {
    const JsonReader r(object);
    PlayStoreRelease release;
    release.name = r.text(u"name");
    for (const QJsonValue &code : r.value(u"versionCodes").toArray())
        if (const std::optional<QString> text = playVersionCodeText(code))
            release.versionCodes << *text;
    release.status = PlayStoreTrackStatus::fromRawValue(r.text(u"status"));
    // A share outside 0…1 is no rollout Google could mean: it is left out, never shown.
    if (const std::optional<double> fraction = r.lenientNumber(u"userFraction");
        fraction && std::isfinite(*fraction) && *fraction >= 0 && *fraction <= 1)
        release.userFraction = fraction;
    for (const QJsonObject &note : playObjects(object, u"releaseNotes")) {
        const JsonReader n(note);
        if (const std::optional<QString> language = n.lenientString(u"language"))
            release.releaseNotes.insert(*language, n.text(u"text"));
    }
    return release;
}

std::optional<PlayStoreTrack> PlayStoreTrack::parse(const QJsonObject &object) {
    PlayStoreTrack track;
    track.name = JsonReader(object).text(u"track");
    if (track.name.isEmpty())
        return std::nullopt;
    for (const QJsonObject &release : playObjects(object, u"releases"))
        track.releases << PlayStoreRelease::parse(release);
    return track;
}

std::optional<PlayStoreRelease> PlayStoreTrack::liveRelease() const {
    using K = PlayStoreTrackStatus::Kind;
    for (const PlayStoreRelease &release : releases)
        if (release.status.kind == K::inProgress || release.status.kind == K::completed)
            return release;
    return std::nullopt;
}

std::optional<PlayStoreRelease> PlayStoreTrack::draftRelease() const {
    using K = PlayStoreTrackStatus::Kind;
    for (const PlayStoreRelease &release : releases)
        if (release.status.kind != K::inProgress && release.status.kind != K::completed && release.status.kind != K::halted)
            return release;
    return std::nullopt;
}

std::optional<PlayStoreBundle> PlayStoreBundle::parse(const QJsonObject &object) {
    const JsonReader r(object);
    // Android version codes are positive and below 2^31; anything else is no bundle of an app.
    const std::optional<qint64> code = playWhole(r.value(u"versionCode"), 1, std::numeric_limits<qint32>::max());
    if (!code)
        return std::nullopt;
    return PlayStoreBundle{*code, r.text(u"sha1"), r.text(u"sha256")};
}

QStringList PlayStoreSnapshot::languages() const {
    QStringList codes;
    for (const PlayStoreListing &l : listings)
        codes << l.language;
    return codes;
}

const PlayStoreListing *PlayStoreSnapshot::listing(const QString &language) const {
    for (const PlayStoreListing &l : listings)
        if (l.language == language)
            return &l;
    return nullptr;
}

QList<PlayStoreImage> PlayStoreSnapshot::imagesOf(const QString &language, PlayStoreImageType type) const {
    const auto byType = images.constFind(language);
    return byType == images.constEnd() ? QList<PlayStoreImage>() : byType->value(type);
}

QStringList PlayStoreSnapshot::imageIDs(const QString &language, PlayStoreImageType type) const {
    QStringList ids;
    for (const PlayStoreImage &image : imagesOf(language, type))
        ids << image.id;
    return ids;
}

const PlayStoreTrack *PlayStoreSnapshot::track(const QString &name) const {
    for (const PlayStoreTrack &t : tracks)
        if (t.name == name)
            return &t;
    return nullptr;
}

bool PlayStoreSnapshot::hasImages(PlayStoreImageType type) const {
    return std::any_of(listings.begin(), listings.end(),
                       [&](const PlayStoreListing &l) { return !imagesOf(l.language, type).isEmpty(); });
}

QString PlayStoreSnapshot::headerTitle() const {
    if (!listings.isEmpty())
        if (const QString title = listings.first().texts.value(PlayStoreField::title); !title.isEmpty())
            return title;
    return packageName;
}

QList<PlayStoreListing> PlayStoreSnapshot::parseListings(const QJsonObject &object,
                                                         const std::optional<QString> &preferredLanguage) {
    QList<PlayStoreListing> listings =
        playItems<PlayStoreListing>(object, u"listings", [](const QJsonObject &e) -> std::optional<PlayStoreListing> {
            PlayStoreListing listing = PlayStoreListing::parse(e);
            if (listing.language.isEmpty())
                return std::nullopt;
            return listing;
        });
    if (preferredLanguage && !listings.isEmpty() && listings.first().language != *preferredLanguage)
        std::stable_sort(listings.begin(), listings.end(), PlayStoreClient::listingOrder(*preferredLanguage));
    return listings;
}

QList<PlayStoreImage> PlayStoreSnapshot::parseImages(const QJsonObject &object) {
    return playItems<PlayStoreImage>(object, u"images", PlayStoreImage::parse);
}

QList<PlayStoreTrack> PlayStoreSnapshot::parseTracks(const QJsonObject &object) {
    return playItems<PlayStoreTrack>(object, u"tracks", PlayStoreTrack::parse);
}

QList<PlayStoreBundle> PlayStoreSnapshot::parseBundles(const QJsonObject &object) {
    QList<PlayStoreBundle> bundles = playItems<PlayStoreBundle>(object, u"bundles", PlayStoreBundle::parse);
    std::stable_sort(bundles.begin(), bundles.end(),
                     [](const PlayStoreBundle &a, const PlayStoreBundle &b) { return a.versionCode > b.versionCode; });
    return bundles;
}

std::optional<PlayStoreReviewReply> PlayStoreReviewReply::parse(const QJsonObject &object) {
    const std::optional<QJsonObject> result = JsonReader(object).lenientObject(u"result");
    if (!result)
        return std::nullopt;
    const JsonReader r(*result);
    return PlayStoreReviewReply{r.text(u"replyText"), playTimestampDate(r.value(u"lastEdited"))};
}

PlayStoreReviewReply PlayStoreReviewReply::parseComment(const QJsonObject &object) {
    const JsonReader r(object);
    return PlayStoreReviewReply{r.text(u"text"), playTimestampDate(r.value(u"lastModified"))};
}

std::optional<PlayStoreReview> PlayStoreReview::parse(const QJsonObject &object) {
    const JsonReader top(object);
    PlayStoreReview review;
    review.reviewId = top.text(u"reviewId");
    if (review.reviewId.isEmpty())
        return std::nullopt;
    review.authorName = top.text(u"authorName");
    QJsonObject user;
    std::optional<QJsonObject> developer;
    for (const QJsonObject &comment : playObjects(object, u"comments")) {
        const JsonReader c(comment);
        if (const std::optional<QJsonObject> u = c.lenientObject(u"userComment"))
            user = *u;
        if (const std::optional<QJsonObject> d = c.lenientObject(u"developerComment"))
            developer = d;
    }
    const JsonReader u(user);
    review.text = u.text(u"text");
    // A rating outside 1 to 5 is none Google gives: it reads as "no rating".
    review.starRating = static_cast<int>(playWhole(u.value(u"starRating"), 1, 5).value_or(0));
    review.reviewerLanguage = u.text(u"reviewerLanguage");
    review.device = u.text(u"device");
    if (const auto os = playWhole(u.value(u"androidOsVersion"), 0, 10000))
        review.androidOsVersion = static_cast<int>(*os);
    review.appVersionCode = playWhole(u.value(u"appVersionCode"), 0, std::numeric_limits<qint32>::max());
    review.appVersionName = u.text(u"appVersionName");
    review.thumbsUpCount = playWhole(u.value(u"thumbsUpCount"), 0, playCountLimit).value_or(0);
    review.thumbsDownCount = playWhole(u.value(u"thumbsDownCount"), 0, playCountLimit).value_or(0);
    review.lastModified = playTimestampDate(u.value(u"lastModified"));
    if (developer)
        review.reply = PlayStoreReviewReply::parseComment(*developer);
    return review;
}

QList<PlayStoreReview> PlayStoreReview::parseList(const QJsonObject &object) {
    return playItems<PlayStoreReview>(object, u"reviews", PlayStoreReview::parse);
}

std::optional<QString> PlayStoreReview::parseNextPageToken(const QJsonObject &object) {
    return JsonReader(object).nested(u"tokenPagination").lenientString(u"nextPageToken");
}

QString PlayStoreReview::deviceLine() const {
    QStringList parts;
    if (!device.isEmpty())
        parts << device.toUpper();
    if (androidOsVersion)
        parts << QStringLiteral("Android ") + QString::number(*androidOsVersion);
    if (!appVersionName.isEmpty())
        parts << PlayStoreModelTexts::tr("버전 %1").arg(appVersionName);
    return parts.join(QStringLiteral(" · "));
}

QString PlayStoreReview::languageName() const {
    return reviewerLanguage.isEmpty() ? QString() : LanguageChoice::displayName(reviewerLanguage);
}

PlayStoreAppDetails PlayStoreAppDetails::parse(const QJsonObject &object) {
    const JsonReader r(object);
    return PlayStoreAppDetails{r.text(u"defaultLanguage"), r.text(u"contactEmail"), r.text(u"contactPhone"),
                               r.text(u"contactWebsite")};
}

QJsonObject PlayStoreAppDetails::patchBody() const {
    return QJsonObject{{QStringLiteral("contactEmail"), TextRules::trimmed(contactEmail)},
                       {QStringLiteral("contactPhone"), TextRules::trimmed(contactPhone)},
                       {QStringLiteral("contactWebsite"), TextRules::trimmed(contactWebsite)}};
}

std::optional<QString> PlayStoreAppDetails::problem() const {
    const QString email = TextRules::trimmed(contactEmail);
    if (email.isEmpty())
        return PlayStoreModelTexts::tr("연락처 이메일은 꼭 있어야 합니다.");
    if (!email.contains(QLatin1Char('@')) || email.startsWith(QLatin1Char('@')) || email.endsWith(QLatin1Char('@')))
        return PlayStoreModelTexts::tr("이메일 주소 형식이 아닙니다.");
    const QString website = TextRules::trimmed(contactWebsite);
    if (website.isEmpty() || website.startsWith(QLatin1String("https://")) || website.startsWith(QLatin1String("http://")))
        return std::nullopt;
    return PlayStoreModelTexts::tr("웹사이트는 https:// 로 시작하는 주소로 적어 주세요.");
}
