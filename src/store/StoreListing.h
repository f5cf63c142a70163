#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <variant>

class StoredText;

// One App Store version listing as App Store Connect holds it: the app, the version and its
// state, every language's texts, the screenshots of every language and display type, the review
// details, the builds that could be attached and the review submissions. Plain values; the
// readers fill them, the draft is compared against them and the editor shows them.

struct StoreApp {
    QString id;
    QString name;
    QString bundleId;
    QString primaryLocale;
    friend bool operator==(const StoreApp &, const StoreApp &) = default;
};

// The review and release state; an unknown API value is carried verbatim.
class StoreVersionState {
public:
    enum class Kind {
        prepareForSubmission,
        readyForReview,
        waitingForReview,
        inReview,
        pendingDeveloperRelease,
        processingForDistribution,
        readyForDistribution,
        rejected,
        metadataRejected,
        developerRejected,
        removedFromSale,
        other
    };
    StoreVersionState() = default;
    // Exact and case-sensitive, with the three older names Apple still sends.
    static StoreVersionState fromApiValue(const QString &value);
    static StoreVersionState known(Kind kind) { return StoreVersionState(kind, {}); }

    Kind kind() const { return m_kind; }
    QString apiValue() const;
    // Korean, localized; an unknown state shows its own text.
    QString title() const;

    friend bool operator==(const StoreVersionState &, const StoreVersionState &) = default;

private:
    StoreVersionState(Kind kind, QString other) : m_kind(kind), m_other(std::move(other)) {}
    Kind m_kind = Kind::other;
    QString m_other;
};

// "iOS", "macOS", "tvOS", "visionOS" for Apple's platform values; anything else unchanged.
QString storePlatformTitle(const QString &platform);

struct StoreVersion {
    QString id;
    QString versionString;
    QString platform;
    StoreVersionState state;
    QString releaseType;
    std::optional<QDateTime> createdDate;

    QString platformTitle() const { return storePlatformTitle(platform); }
    friend bool operator==(const StoreVersion &, const StoreVersion &) = default;
};

struct StoreBuild {
    QString id;
    QString buildVersion; // the build number
    QString marketingVersion;
    QString platform;
    std::optional<QDateTime> uploadedDate;
    QString processingState;
    bool expired = false;

    bool isUsable() const { return processingState == QLatin1String("VALID") && !expired; }
    // The build number and its processing state, for the checklist.
    QString checklistLine() const;
    friend bool operator==(const StoreBuild &, const StoreBuild &) = default;
};

// The seven editable listing texts; the raw value is the JSON attribute key.
enum class StoreField { subtitle, promotionalText, description, keywords, whatsNew, supportUrl, marketingUrl };
const QList<StoreField> &allStoreFields();
QString storeFieldKey(StoreField field);
std::optional<StoreField> storeFieldFromKey(const QString &key);
QString storeFieldTitle(StoreField field);
// The same, for a line a history keeps and words when shown.
StoredText storedStoreFieldTitle(StoreField field);
bool storeFieldIsLongText(StoreField field);
bool storeFieldIsURL(StoreField field);
// App Store Connect's limit in user-perceived characters; none for the two URLs.
std::optional<int> storeFieldLimit(StoreField field);
inline constexpr int storeReviewNotesLimit = 4000;
inline constexpr int storeScreenshotsPerSet = 10;

using StoreTexts = QMap<StoreField, QString>;

struct StoreLocale {
    QString locale;
    QString id;                    // the version localization
    std::optional<QString> infoID; // the app-info localization that carries the subtitle
    StoreTexts fields;             // all seven
    friend bool operator==(const StoreLocale &, const StoreLocale &) = default;
};

struct StoreScreenshot {
    QString id;
    QString setID;
    QString displayType;
    QString fileName;
    QString state; // asset delivery state, "FAILED" when processing failed
    std::optional<QUrl> thumbnailURL;
    std::optional<QUrl> previewURL;
    std::optional<QUrl> imageURL;
    QString checksum = {}; // the MD5 its upload was committed with; empty until it was
    friend bool operator==(const StoreScreenshot &, const StoreScreenshot &) = default;
};

struct StoreDisplayType {
    struct Size {
        int width = 0;
        int height = 0;
        friend bool operator==(const Size &, const Size &) = default;
    };
    QString apiName;
    QString platform;
    QString title;
    QList<Size> sizes;
    bool allowsRotation = true;

    static const QList<StoreDisplayType> &table();
    // The table's row, or a placeholder titled with the name.
    static StoreDisplayType lookup(const QString &apiName);
    static QList<StoreDisplayType> forPlatform(const QString &platform);
    // "1284×2778 · 1242×2688".
    QString sizesText() const;
    // Width over height of the first size; 1.6 for a type without sizes.
    double aspect() const;
    friend bool operator==(const StoreDisplayType &, const StoreDisplayType &) = default;
};

// One entry of an edited screenshot list: a screenshot on App Store Connect or a staged file.
struct StoreShotItem {
    struct Local {
        QString path;
        QString fileName;
        friend bool operator==(const Local &, const Local &) = default;
    };
    std::variant<QString, Local> value;

    static StoreShotItem remote(const QString &id) { return StoreShotItem{id}; }
    static StoreShotItem local(const QString &path, const QString &fileName) {
        return StoreShotItem{Local{path, fileName}};
    }
    bool isRemote() const { return std::holds_alternative<QString>(value); }
    QString remoteID() const { return isRemote() ? std::get<QString>(value) : QString(); }
    const Local *localFile() const { return std::get_if<Local>(&value); }
    // The App Store Connect screenshot this item stands for; none for a new file.
    std::optional<QString> remoteReference() const {
        return isRemote() ? std::optional<QString>(remoteID()) : std::nullopt;
    }
    // The staged file to upload; none for a screenshot on App Store Connect.
    std::optional<QString> stagedPath() const {
        return isRemote() ? std::nullopt : std::optional<QString>(localFile()->path);
    }

    QJsonObject toJson() const;
    static std::optional<StoreShotItem> fromJson(const QJsonObject &json);
    friend bool operator==(const StoreShotItem &, const StoreShotItem &) = default;
};
QList<StoreShotItem> storeRemoteItems(const QStringList &ids);
QList<StoreShotItem> storeLocalItems(const QList<StoreShotItem> &items);

struct StoreShotEdit {
    QStringList base; // the remote ids when the list was first edited
    QList<StoreShotItem> items;

    QJsonObject toJson() const;
    static std::optional<StoreShotEdit> fromJson(const QJsonObject &json);
    friend bool operator==(const StoreShotEdit &, const StoreShotEdit &) = default;
};

// "ko|APP_IPHONE_67": the key of one language's set of one display type.
QString storeShotKey(const QString &locale, const QString &displayType);
// The locale and display type of a key, when it splits at its first "|" into two non-empty parts.
std::optional<std::pair<QString, QString>> splitStoreShotKey(const QString &key);

struct StoreReviewDetail {
    QString id;
    QString notes;
    QString contactFirstName;
    QString contactLastName;
    QString contactEmail;
    QString contactPhone;
    bool demoAccountRequired = false;
    friend bool operator==(const StoreReviewDetail &, const StoreReviewDetail &) = default;
};

struct StoreSubmission {
    struct Item {
        QString id;
        QString state;
        // The version the item sends for review; none for other kinds of item or when unknown.
        std::optional<QString> versionID;
        friend bool operator==(const Item &, const Item &) = default;
    };
    QString id;
    QString state;
    std::optional<QDateTime> submittedDate;
    QString platform;
    QList<Item> items;
    friend bool operator==(const StoreSubmission &, const StoreSubmission &) = default;
};

struct StoreSnapshot {
    StoreApp app;
    StoreVersion version;
    std::optional<QString> appInfoID;
    QList<StoreLocale> localizations;                  // primary locale first, then by code
    QMap<QString, QList<StoreScreenshot>> screenshots; // by locale code, all display types
    std::optional<StoreReviewDetail> reviewDetail;
    std::optional<StoreBuild> build;
    QList<StoreBuild> builds;
    QList<StoreSubmission> submissions;
    QDateTime loadedAt;

    const StoreLocale *localization(const QString &locale) const;
    // The remote ids of one language's finished screenshots of one display type, in remote
    // order: a reservation still waiting for its file is left out.
    QStringList screenshotIDs(const QString &locale, const QString &displayType) const;
    QString reviewNotes() const { return reviewDetail ? reviewDetail->notes : QString(); }
    // A rejected submission of this version's platform, which a resubmission answers.
    bool isOpenRejection(const StoreSubmission &submission) const;
    // A submission of this platform still being assembled.
    bool isReusableSubmission(const StoreSubmission &submission) const;
    friend bool operator==(const StoreSnapshot &, const StoreSnapshot &) = default;
};

// Texts compare as people read them: canonically equivalent forms are the same text.
bool storeTextsEqual(const QString &a, const QString &b);
