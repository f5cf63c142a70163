#include "play/PlayStoreModel.h"

#include "play/PlayStoreClient.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>

namespace {

struct PlayStoreModelTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreModel)
};

QJsonArray playStoreArray(const QJsonObject &object, const char *key) { return object.value(QLatin1String(key)).toArray(); }

// A Google Timestamp object {"seconds": "…", "nanos": n}; seconds may come as text or number.
std::optional<QDateTime> playStoreTimestamp(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonValue seconds = value.toObject().value(QLatin1String("seconds"));
    bool ok = seconds.isDouble();
    qint64 s = ok ? static_cast<qint64>(seconds.toDouble()) : seconds.toString().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(s, QTimeZone::utc());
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
    QList<PlayStoreListing> listings;
    for (const QJsonValue &value : playStoreArray(object, "listings")) {
        const QJsonObject entry = value.toObject();
        PlayStoreListing listing;
        listing.language = entry.value(QLatin1String("language")).toString();
        if (listing.language.isEmpty())
            continue;
        for (PlayStoreField field : allPlayStoreFields())
            listing.texts.insert(field, entry.value(playStoreFieldKey(field)).toString());
        listings << listing;
    }
    if (preferredLanguage && !listings.isEmpty() && listings.first().language != *preferredLanguage)
        std::stable_sort(listings.begin(), listings.end(), PlayStoreClient::listingOrder(*preferredLanguage));
    return listings;
}

QList<PlayStoreImage> PlayStoreSnapshot::parseImages(const QJsonObject &object) {
    QList<PlayStoreImage> images;
    for (const QJsonValue &value : playStoreArray(object, "images")) {
        const QJsonObject entry = value.toObject();
        PlayStoreImage image;
        image.id = entry.value(QLatin1String("id")).toString();
        if (image.id.isEmpty())
            continue;
        const QString url = entry.value(QLatin1String("url")).toString();
        if (!url.isEmpty())
            image.url = QUrl(url);
        image.sha1 = entry.value(QLatin1String("sha1")).toString();
        image.sha256 = entry.value(QLatin1String("sha256")).toString();
        images << image;
    }
    return images;
}

QList<PlayStoreTrack> PlayStoreSnapshot::parseTracks(const QJsonObject &object) {
    QList<PlayStoreTrack> tracks;
    for (const QJsonValue &value : playStoreArray(object, "tracks")) {
        const QJsonObject entry = value.toObject();
        PlayStoreTrack track;
        track.track = entry.value(QLatin1String("track")).toString();
        for (const QJsonValue &r : entry.value(QLatin1String("releases")).toArray()) {
            const QJsonObject o = r.toObject();
            PlayStoreRelease release;
            release.name = o.value(QLatin1String("name")).toString();
            for (const QJsonValue &code : o.value(QLatin1String("versionCodes")).toArray())
                release.versionCodes << (code.isString() ? code.toString() : QString::number(code.toInteger()));
            release.status = PlayStoreTrackStatus::fromRawValue(o.value(QLatin1String("status")).toString());
            if (o.value(QLatin1String("userFraction")).isDouble())
                release.userFraction = o.value(QLatin1String("userFraction")).toDouble();
            track.releases << release;
        }
        tracks << track;
    }
    return tracks;
}

QList<PlayStoreBundle> PlayStoreSnapshot::parseBundles(const QJsonObject &object) {
    QList<PlayStoreBundle> bundles;
    for (const QJsonValue &value : playStoreArray(object, "bundles")) {
        const QJsonObject entry = value.toObject();
        const QJsonValue code = entry.value(QLatin1String("versionCode"));
        if (!code.isDouble())
            continue;
        bundles << PlayStoreBundle{code.toInteger(), entry.value(QLatin1String("sha1")).toString(),
                                   entry.value(QLatin1String("sha256")).toString()};
    }
    std::stable_sort(bundles.begin(), bundles.end(),
                     [](const PlayStoreBundle &a, const PlayStoreBundle &b) { return a.versionCode > b.versionCode; });
    return bundles;
}

std::optional<PlayStoreReviewReply> PlayStoreReviewReply::parse(const QJsonObject &object) {
    const QJsonObject result = object.value(QLatin1String("result")).toObject();
    const QJsonValue text = result.value(QLatin1String("replyText"));
    if (!text.isString())
        return std::nullopt;
    return PlayStoreReviewReply{text.toString(), playStoreTimestamp(result.value(QLatin1String("lastEdited")))};
}

QList<PlayStoreReview> PlayStoreReview::parseList(const QJsonObject &object) {
    QList<PlayStoreReview> reviews;
    for (const QJsonValue &value : playStoreArray(object, "reviews")) {
        const QJsonObject entry = value.toObject();
        PlayStoreReview review;
        review.id = entry.value(QLatin1String("reviewId")).toString();
        if (review.id.isEmpty())
            continue;
        review.author = entry.value(QLatin1String("authorName")).toString();
        for (const QJsonValue &c : entry.value(QLatin1String("comments")).toArray()) {
            const QJsonObject comment = c.toObject();
            if (comment.contains(QLatin1String("userComment"))) {
                const QJsonObject user = comment.value(QLatin1String("userComment")).toObject();
                review.text = user.value(QLatin1String("text")).toString().trimmed();
                review.starRating = user.value(QLatin1String("starRating")).toInt();
                review.lastModified = playStoreTimestamp(user.value(QLatin1String("lastModified")));
            } else if (comment.contains(QLatin1String("developerComment"))) {
                const QJsonObject developer = comment.value(QLatin1String("developerComment")).toObject();
                review.reply = PlayStoreReviewReply{developer.value(QLatin1String("text")).toString(),
                                                    playStoreTimestamp(developer.value(QLatin1String("lastModified")))};
            }
        }
        reviews << review;
    }
    return reviews;
}

std::optional<QString> PlayStoreReview::parseNextPageToken(const QJsonObject &object) {
    const QJsonValue token = object.value(QLatin1String("tokenPagination")).toObject().value(QLatin1String("nextPageToken"));
    if (!token.isString())
        return std::nullopt;
    return token.toString();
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
