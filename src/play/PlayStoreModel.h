#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// What Google Play holds for one app, as the store console reads and writes it: listings,
// images, tracks, bundles, reviews and the app details, and the changes a listing plan sends
// back. The readers take Google's answers entry by entry: an entry that does not decode is left
// out, never filled with made-up values, and an answer whose list is no list throws
// PlayAPIError::decoding.

enum class PlayStoreField { title, shortDescription, fullDescription, video };
QString playStoreFieldKey(PlayStoreField field);
QList<PlayStoreField> allPlayStoreFields();
// "앱 이름", "짧은 설명", "긴 설명", "홍보 영상".
QString playStoreFieldTitle(PlayStoreField field);
// Google's limit in user-perceived characters: 30, 80 and 4000; none for the video.
std::optional<int> playStoreFieldLimit(PlayStoreField field);

enum class PlayStoreImageType {
    phoneScreenshots,
    sevenInchScreenshots,
    tenInchScreenshots,
    tvScreenshots,
    wearScreenshots,
    icon,
    featureGraphic,
    tvBanner
};
QString playStoreImageTypeKey(PlayStoreImageType type);
QString playStoreImageTypeTitle(PlayStoreImageType type);
// The order the snapshot reads them in: icon and feature graphic first, then the screenshots.
QList<PlayStoreImageType> playStoreImageReadOrder();

struct PlayStoreListing {
    QString language;
    QMap<PlayStoreField, QString> texts;
    friend bool operator==(const PlayStoreListing &, const PlayStoreListing &) = default;
};

struct PlayStoreImage {
    QString id;
    std::optional<QUrl> url;
    QString sha1;
    QString sha256;
    friend bool operator==(const PlayStoreImage &, const PlayStoreImage &) = default;
};

struct PlayStoreTrackStatus {
    enum class Kind { draft, inProgress, halted, completed, other };
    Kind kind = Kind::draft;
    QString otherText; // the server's own word, for other

    QString rawValue() const;
    static PlayStoreTrackStatus fromRawValue(const QString &raw);
    friend bool operator==(const PlayStoreTrackStatus &, const PlayStoreTrackStatus &) = default;
};

struct PlayStoreRelease {
    QString name;
    QStringList versionCodes;
    PlayStoreTrackStatus status;
    std::optional<double> userFraction;
    friend bool operator==(const PlayStoreRelease &, const PlayStoreRelease &) = default;
};

struct PlayStoreTrack {
    QString track;
    QList<PlayStoreRelease> releases;
    friend bool operator==(const PlayStoreTrack &, const PlayStoreTrack &) = default;
};

struct PlayStoreBundle {
    qint64 versionCode = 0;
    QString sha1;
    QString sha256;
    friend bool operator==(const PlayStoreBundle &, const PlayStoreBundle &) = default;
};

using PlayStoreImageMap = QMap<PlayStoreImageType, QList<PlayStoreImage>>;

struct PlayStoreSnapshot {
    QString packageName;
    QList<PlayStoreListing> listings;
    QMap<QString, PlayStoreImageMap> images;
    QList<PlayStoreTrack> tracks;
    QList<PlayStoreBundle> bundles;
    QDateTime fetchedAt;

    // With a preferred language, listings are put in listing order when the first is another.
    static QList<PlayStoreListing> parseListings(const QJsonObject &object,
                                                 const std::optional<QString> &preferredLanguage = std::nullopt);
    static QList<PlayStoreImage> parseImages(const QJsonObject &object);
    static QList<PlayStoreTrack> parseTracks(const QJsonObject &object);
    // Highest version code first.
    static QList<PlayStoreBundle> parseBundles(const QJsonObject &object);
};

struct PlayStoreReviewReply {
    QString text;
    std::optional<QDateTime> lastModified;
    // "replyText" and "lastEdited" inside "result"; none without a reply text.
    static std::optional<PlayStoreReviewReply> parse(const QJsonObject &object);
    friend bool operator==(const PlayStoreReviewReply &, const PlayStoreReviewReply &) = default;
};

struct PlayStoreReview {
    QString id;
    QString author;
    QString text;
    int starRating = 0;
    std::optional<QDateTime> lastModified;
    std::optional<PlayStoreReviewReply> reply;

    static QList<PlayStoreReview> parseList(const QJsonObject &object);
    static std::optional<QString> parseNextPageToken(const QJsonObject &object);
};

// The reviews read so far; more is set when Google offered a further page that the read did not
// follow, so the list is the newest ones, not all of them.
struct PlayStoreReviewList {
    QList<PlayStoreReview> reviews;
    bool more = false;
};

// The app details resource of an edit: the default language (read, never sent) and the public
// contact details.
struct PlayStoreAppDetails {
    QString defaultLanguage;
    QString contactEmail;
    QString contactPhone;
    QString contactWebsite;
    friend bool operator==(const PlayStoreAppDetails &, const PlayStoreAppDetails &) = default;

    // Each member that is text; any other value or none is empty.
    static PlayStoreAppDetails parse(const QJsonObject &object);
    // The three contact members, each trimmed of blanks and line breaks; the default language
    // is never sent.
    QJsonObject patchBody() const;
    // The first problem of the contact details, or none: the e-mail is required and must look
    // like an address; a website must start with https:// (or http://).
    std::optional<QString> problem() const;
};

struct PlayStoreReleaseDraft {
    QString packageName;
    QString track;
    QStringList versionCodes;
    PlayStoreTrackStatus status;
    std::optional<double> userFraction;
    QString releaseName;
    QString releaseNotes;
    QString releaseNotesLanguage = QStringLiteral("ko-KR");
};

struct PlayStoreImageItem {
    enum class Source { remote, local, restaged };
    Source source = Source::remote;
    QString remoteID;  // remote
    QString localPath; // local and restaged
    bool isStaged() const { return source != Source::remote; }
};

namespace PlayStoreSync {

struct TextChange {
    QString language;
    PlayStoreField field = PlayStoreField::title;
    QString googleText;
    QString newText;
};

struct ImageChange {
    QString language;
    PlayStoreImageType type = PlayStoreImageType::phoneScreenshots;
    QStringList deleteIDs;
    QStringList keptIDs;
    QList<PlayStoreImageItem> addedItems;
    bool replaceAll = false;
    QList<PlayStoreImageItem> newItems;

    // What goes up: the whole new order when the type is rebuilt (no ids to delete and the
    // replace-all flag set), else only the added files.
    QStringList uploadItems() const;
};

struct NewListing {
    QString language;
    QMap<PlayStoreField, QString> texts;
};

struct Plan {
    QList<TextChange> textChanges;
    QList<ImageChange> imageChanges;
    QStringList notes;
    QList<NewListing> newListings;
};

} // namespace PlayStoreSync
