#include "play/PlayStoreModel.h"

#include "base/TextRules.h"
#include "platform/JsonReader.h"
#include "play/PlayStoreClient.h"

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

// A Google Timestamp object {"seconds": "…", "nanos": n}; seconds come as text or number. Zero,
// negative, unreadable or out-of-range seconds give no date.
std::optional<QDateTime> playStoreTimestamp(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    const JsonReader r(value.toObject());
    const QJsonValue secondsValue = r.value(u"seconds");
    double seconds = 0;
    if (secondsValue.isDouble()) {
        seconds = secondsValue.toDouble();
    } else if (secondsValue.isString()) {
        const QString text = secondsValue.toString();
        bool ok = false;
        seconds = text.toDouble(&ok);
        if (!ok || text.isEmpty() || text.front().isSpace())
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > playStoreLatestSecond)
        return std::nullopt;
    const double nanos = std::clamp(r.lenientNumber(u"nanos").value_or(0), 0.0, 999999999.0);
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds * 1000.0 + nanos / 1e6), QTimeZone::utc());
}

// The entries of the list member key that decode; an answer whose member is no list is one
// this program cannot read, and is reported as such.
template <typename T, typename Decode>
QList<T> playStoreEntries(const QJsonObject &answer, QStringView key, Decode decode) {
    JsonReader r(answer);
    QList<T> entries = r.decodableEntries<T>(key, decode);
    if (!r.ok())
        throw PlayAPIError::decoding(r.error());
    return entries;
}

// A version code as Android has them: a whole positive number below 2^31, given as a number or
// as its decimal text.
std::optional<QString> playStoreVersionCode(const QJsonValue &value) {
    if (value.isString())
        return value.toString();
    const std::optional<qint64> whole = JsonReader::wholeNumber(value);
    if (!whole || *whole < 1 || *whole > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return QString::number(*whole);
}

std::optional<PlayStoreRelease> playStoreRelease(JsonReader &e) {
    PlayStoreRelease release;
    release.name = e.optionalString(u"name").value_or(QString());
    // A code that is no version code is left out; it never becomes "0".
    const QJsonValue codes = e.value(u"versionCodes");
    if (!JsonReader::isAbsent(codes) && !codes.isArray())
        return std::nullopt;
    for (const QJsonValue &code : codes.toArray())
        if (const std::optional<QString> text = playStoreVersionCode(code))
            release.versionCodes << *text;
    release.status = PlayStoreTrackStatus::fromRawValue(e.optionalString(u"status").value_or(QString()));
    if (const std::optional<double> fraction = e.optionalNumber(u"userFraction"); fraction && *fraction >= 0 && *fraction <= 1)
        release.userFraction = fraction;
    if (!e.ok())
        return std::nullopt;
    return release;
}

std::optional<PlayStoreReview> playStoreReview(JsonReader &e) {
    PlayStoreReview review;
    review.id = e.optionalString(u"reviewId").value_or(QString());
    review.author = e.optionalString(u"authorName").value_or(QString());
    const QList<QJsonObject> comments =
        e.decodableEntries<QJsonObject>(u"comments", [](JsonReader &c) { return std::optional<QJsonObject>(c.object()); });
    if (!e.ok() || review.id.isEmpty())
        return std::nullopt;
    for (const QJsonObject &comment : comments) {
        const QJsonValue user = comment.value(QLatin1String("userComment"));
        if (user.isObject()) {
            const JsonReader userComment(user.toObject());
            review.text = TextRules::trimmed(userComment.text(u"text"));
            const std::optional<qint64> stars = JsonReader::wholeNumber(userComment.value(u"starRating"));
            review.starRating = stars && *stars >= 1 && *stars <= 5 ? static_cast<int>(*stars) : 0;
            review.lastModified = playStoreTimestamp(userComment.value(u"lastModified"));
        }
        // Only a developer comment that holds a text is a reply: anything else would show the
        // review as answered when it is not.
        const QJsonValue developer = comment.value(QLatin1String("developerComment"));
        if (developer.isObject() && developer.toObject().value(QLatin1String("text")).isString()) {
            const QJsonObject reply = developer.toObject();
            review.reply = PlayStoreReviewReply{reply.value(QLatin1String("text")).toString(),
                                                playStoreTimestamp(reply.value(QLatin1String("lastModified")))};
        }
    }
    return review;
}

} // namespace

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

QString playStoreImageTypeTitle(PlayStoreImageType type) {
    switch (type) {
    case PlayStoreImageType::phoneScreenshots:
        return PlayStoreModelTexts::tr("휴대전화 스크린샷");
    case PlayStoreImageType::sevenInchScreenshots:
        return PlayStoreModelTexts::tr("7인치 태블릿 스크린샷");
    case PlayStoreImageType::tenInchScreenshots:
        return PlayStoreModelTexts::tr("10인치 태블릿 스크린샷");
    case PlayStoreImageType::tvScreenshots:
        return PlayStoreModelTexts::tr("TV 스크린샷");
    case PlayStoreImageType::wearScreenshots:
        return PlayStoreModelTexts::tr("Wear OS 스크린샷");
    case PlayStoreImageType::icon:
        return PlayStoreModelTexts::tr("앱 아이콘");
    case PlayStoreImageType::featureGraphic:
        return PlayStoreModelTexts::tr("그래픽 이미지");
    case PlayStoreImageType::tvBanner:
        return PlayStoreModelTexts::tr("TV 배너");
    }
    return {};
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
        if (PlayStoreTrackStatus{kind, {}}.rawValue() == raw)
            return {kind, {}};
    return {Kind::other, raw};
}

QList<PlayStoreListing> PlayStoreSnapshot::parseListings(const QJsonObject &object,
                                                         const std::optional<QString> &preferredLanguage) {
    QList<PlayStoreListing> listings =
        playStoreEntries<PlayStoreListing>(object, u"listings", [](JsonReader &e) -> std::optional<PlayStoreListing> {
            PlayStoreListing listing;
            listing.language = e.optionalString(u"language").value_or(QString());
            for (PlayStoreField field : allPlayStoreFields())
                listing.texts.insert(field, e.optionalString(playStoreFieldKey(field)).value_or(QString()));
            if (!e.ok() || listing.language.isEmpty())
                return std::nullopt;
            return listing;
        });
    if (preferredLanguage && !listings.isEmpty() && listings.first().language != *preferredLanguage)
        std::stable_sort(listings.begin(), listings.end(), PlayStoreClient::listingOrder(*preferredLanguage));
    return listings;
}

QList<PlayStoreImage> PlayStoreSnapshot::parseImages(const QJsonObject &object) {
    return playStoreEntries<PlayStoreImage>(object, u"images", [](JsonReader &e) -> std::optional<PlayStoreImage> {
        PlayStoreImage image;
        image.id = e.optionalString(u"id").value_or(QString());
        const QString url = e.optionalString(u"url").value_or(QString());
        if (const QUrl parsed(url, QUrl::StrictMode); !url.isEmpty() && parsed.isValid())
            image.url = parsed;
        image.sha1 = e.optionalString(u"sha1").value_or(QString());
        image.sha256 = e.optionalString(u"sha256").value_or(QString());
        if (!e.ok() || image.id.isEmpty())
            return std::nullopt;
        return image;
    });
}

QList<PlayStoreTrack> PlayStoreSnapshot::parseTracks(const QJsonObject &object) {
    return playStoreEntries<PlayStoreTrack>(object, u"tracks", [](JsonReader &e) -> std::optional<PlayStoreTrack> {
        PlayStoreTrack track;
        // A name that is no text (a number) is no track: never one called "".
        track.track = e.optionalString(u"track").value_or(QString());
        track.releases = e.decodableEntries<PlayStoreRelease>(u"releases", playStoreRelease);
        if (!e.ok() || track.track.isEmpty())
            return std::nullopt;
        return track;
    });
}

QList<PlayStoreBundle> PlayStoreSnapshot::parseBundles(const QJsonObject &object) {
    QList<PlayStoreBundle> bundles =
        playStoreEntries<PlayStoreBundle>(object, u"bundles", [](JsonReader &e) -> std::optional<PlayStoreBundle> {
            const std::optional<qint64> code = JsonReader::wholeNumber(e.value(u"versionCode"));
            PlayStoreBundle bundle;
            bundle.sha1 = e.optionalString(u"sha1").value_or(QString());
            bundle.sha256 = e.optionalString(u"sha256").value_or(QString());
            if (!e.ok() || !code || *code < 1 || *code > std::numeric_limits<qint32>::max())
                return std::nullopt;
            bundle.versionCode = *code;
            return bundle;
        });
    std::stable_sort(bundles.begin(), bundles.end(),
                     [](const PlayStoreBundle &a, const PlayStoreBundle &b) { return a.versionCode > b.versionCode; });
    return bundles;
}

std::optional<PlayStoreReviewReply> PlayStoreReviewReply::parse(const QJsonObject &object) {
    const std::optional<QJsonObject> result = JsonReader(object).lenientObject(u"result");
    if (!result)
        return std::nullopt;
    const JsonReader r(*result);
    const std::optional<QString> text = r.lenientString(u"replyText");
    if (!text)
        return std::nullopt;
    return PlayStoreReviewReply{*text, playStoreTimestamp(r.value(u"lastEdited"))};
}

QList<PlayStoreReview> PlayStoreReview::parseList(const QJsonObject &object) {
    return playStoreEntries<PlayStoreReview>(object, u"reviews", playStoreReview);
}

std::optional<QString> PlayStoreReview::parseNextPageToken(const QJsonObject &object) {
    return JsonReader(object).nested(u"tokenPagination").lenientString(u"nextPageToken");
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

namespace PlayStoreSync {

QStringList ImageChange::uploadItems() const {
    const QList<PlayStoreImageItem> &items = (deleteIDs.isEmpty() && replaceAll) ? newItems : addedItems;
    QStringList paths;
    for (const PlayStoreImageItem &item : items)
        if (item.isStaged())
            paths << item.localPath;
    return paths;
}

} // namespace PlayStoreSync
