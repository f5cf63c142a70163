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
// images, tracks, bundles, reviews and the app details. Plain values; the readers are lenient,
// as Google's answers are another service's: a member that is missing or of another type takes
// its default, an item without its identifying member is left out, and nothing throws.

enum class PlayStoreField { title, shortDescription, fullDescription, video };
QString playStoreFieldKey(PlayStoreField field);
std::optional<PlayStoreField> playStoreFieldFromKey(const QString &key);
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
// Exactly the eight keys, case included.
std::optional<PlayStoreImageType> playStoreImageTypeFromKey(const QString &key);
QList<PlayStoreImageType> allPlayStoreImageTypes();
QString playStoreImageTypeTitle(PlayStoreImageType type);
QString playStoreImageTypeSizeHint(PlayStoreImageType type);
QString playStoreImageTypeRequirement(PlayStoreImageType type);
// The most images Google Play takes for one language: 8 screenshots of a kind, one of the rest.
int playStoreImageTypeMaxCount(PlayStoreImageType type);
// The order the snapshot reads them in: icon and feature graphic first, then the screenshots.
QList<PlayStoreImageType> playStoreImageReadOrder();

struct PlayStoreListing {
    QString language;
    QMap<PlayStoreField, QString> texts;
    friend bool operator==(const PlayStoreListing &, const PlayStoreListing &) = default;

    // All four fields, empty when missing; never fails.
    static PlayStoreListing parse(const QJsonObject &object);
};

struct PlayStoreImage {
    QString id;
    std::optional<QUrl> url;
    QString sha1;
    QString sha256;
    friend bool operator==(const PlayStoreImage &, const PlayStoreImage &) = default;

    // None without a non-empty "id".
    static std::optional<PlayStoreImage> parse(const QJsonObject &object);
};

struct PlayStoreTrackStatus {
    enum class Kind { draft, inProgress, halted, completed, other };
    Kind kind = Kind::draft;
    QString otherText; // the server's own word, for other

    QString rawValue() const;
    // Exact and case-sensitive; any other text (also the empty one) is other with that text.
    static PlayStoreTrackStatus fromRawValue(const QString &raw);
    static PlayStoreTrackStatus of(Kind kind) { return {kind, {}}; }
    // "초안", "단계적 출시", "중단", "출시 완료"; another status shows its own text.
    QString title() const;
    friend bool operator==(const PlayStoreTrackStatus &a, const PlayStoreTrackStatus &b) {
        return a.rawValue() == b.rawValue();
    }
};

struct PlayStoreRelease {
    QString name;
    QStringList versionCodes;
    PlayStoreTrackStatus status;
    std::optional<double> userFraction;
    QMap<QString, QString> releaseNotes; // language → text
    friend bool operator==(const PlayStoreRelease &, const PlayStoreRelease &) = default;

    static PlayStoreRelease parse(const QJsonObject &object);
};

struct PlayStoreTrack {
    QString name;
    QList<PlayStoreRelease> releases;
    friend bool operator==(const PlayStoreTrack &, const PlayStoreTrack &) = default;

    // None without a non-empty "track".
    static std::optional<PlayStoreTrack> parse(const QJsonObject &object);
    // The first release that is inProgress or completed.
    std::optional<PlayStoreRelease> liveRelease() const;
    // The first release that is neither inProgress, completed nor halted.
    std::optional<PlayStoreRelease> draftRelease() const;
};

struct PlayStoreBundle {
    qint64 versionCode = 0;
    QString sha1;
    QString sha256;
    friend bool operator==(const PlayStoreBundle &, const PlayStoreBundle &) = default;

    // None without a numeric "versionCode".
    static std::optional<PlayStoreBundle> parse(const QJsonObject &object);
};

using PlayStoreImageMap = QMap<PlayStoreImageType, QList<PlayStoreImage>>;

struct PlayStoreSnapshot {
    QString packageName;
    QList<PlayStoreListing> listings;
    QMap<QString, PlayStoreImageMap> images;
    QList<PlayStoreTrack> tracks;
    QList<PlayStoreBundle> bundles; // highest version code first
    QDateTime fetchedAt;
    friend bool operator==(const PlayStoreSnapshot &, const PlayStoreSnapshot &) = default;

    QStringList languages() const;
    // The first listing of exactly that language.
    const PlayStoreListing *listing(const QString &language) const;
    QList<PlayStoreImage> imagesOf(const QString &language, PlayStoreImageType type) const;
    QStringList imageIDs(const QString &language, PlayStoreImageType type) const;
    const PlayStoreTrack *track(const QString &name) const;
    // Images filed under a language without a listing do not count.
    bool hasImages(PlayStoreImageType type) const;
    // The first listing's title when it has one, else the package name.
    QString headerTitle() const;

    // With a preferred language, listings are put in listing order when the first is another.
    static QList<PlayStoreListing> parseListings(const QJsonObject &object,
                                                 const std::optional<QString> &preferredLanguage = std::nullopt);
    static QList<PlayStoreImage> parseImages(const QJsonObject &object);
    static QList<PlayStoreTrack> parseTracks(const QJsonObject &object);
    // Highest version code first; equal codes keep their order.
    static QList<PlayStoreBundle> parseBundles(const QJsonObject &object);
};

// Google's timestamp {"seconds", "nanos"}; none unless the seconds are a positive number (or its
// text) inside the dates the program can hold.
std::optional<QDateTime> playTimestampDate(const QJsonValue &value);

struct PlayStoreReviewReply {
    QString text;
    std::optional<QDateTime> lastModified;
    friend bool operator==(const PlayStoreReviewReply &, const PlayStoreReviewReply &) = default;

    // The answer to a posted reply: "replyText" and "lastEdited" inside "result"; none without
    // a "result" object.
    static std::optional<PlayStoreReviewReply> parse(const QJsonObject &object);
    // A developer comment inside a review.
    static PlayStoreReviewReply parseComment(const QJsonObject &object);
};

struct PlayStoreReview {
    QString reviewId;
    QString authorName;
    QString text;
    int starRating = 0; // 1 to 5; 0 when Google sent none
    QString reviewerLanguage;
    QString device;
    std::optional<int> androidOsVersion;
    std::optional<qint64> appVersionCode;
    QString appVersionName;
    qint64 thumbsUpCount = 0;
    qint64 thumbsDownCount = 0;
    std::optional<QDateTime> lastModified;
    std::optional<PlayStoreReviewReply> reply;
    friend bool operator==(const PlayStoreReview &, const PlayStoreReview &) = default;

    // None without a non-empty "reviewId".
    static std::optional<PlayStoreReview> parse(const QJsonObject &object);
    static QList<PlayStoreReview> parseList(const QJsonObject &object);
    static std::optional<QString> parseNextPageToken(const QJsonObject &object);

    // "A52Q · Android 33 · 버전 1.2", the empty parts left out.
    QString deviceLine() const;
    // The language's name for people, the code when the platform knows none.
    QString languageName() const;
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

// The release the tracks section composes: the track, the version codes, the status and the
// rollout share, with an optional name and one language's notes.
struct PlayStoreReleaseDraft {
    QString packageName;
    QString track;
    QStringList versionCodes;
    PlayStoreTrackStatus status;
    std::optional<double> userFraction;
    QString releaseName;
    QString notes;
    QString notesLanguage;
    friend bool operator==(const PlayStoreReleaseDraft &, const PlayStoreReleaseDraft &) = default;
};

// The overall progress of the image uploads of one apply, reported from any thread: by bytes
// across the whole batch, at most once per percent during a file and always when one finishes.
struct PlayStoreUploadProgress {
    int done = 0;
    int total = 0;
    double fraction = 0;
    friend bool operator==(const PlayStoreUploadProgress &, const PlayStoreUploadProgress &) = default;
};
