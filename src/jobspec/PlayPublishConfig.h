#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

class StoredText;

// Google Play publishing settings: copied by value into every Android job specification. Where
// the settings are stored and the key they name are the Play area's (PlayPublishSettings).
struct PlayPublishConfig {
    // The status of the track release; only an in-progress (staged) release carries a fraction.
    struct ReleaseStatus {
        enum class Kind { draft, completed, inProgress, halted };
        Kind kind = Kind::draft;
        double userFraction = 0.1; // meaningful for inProgress only

        static ReleaseStatus draft() { return {Kind::draft, 0.1}; }
        static ReleaseStatus completed() { return {Kind::completed, 0.1}; }
        static ReleaseStatus halted() { return {Kind::halted, 0.1}; }
        static ReleaseStatus inProgress(double fraction) { return {Kind::inProgress, fraction}; }

        static QString rawValue(Kind kind);
        // "초안", "완료", "단계적", "중단": the picker's order is the enum's.
        static QString title(Kind kind);
        static std::optional<Kind> kindFromRawValue(const QString &raw);

        // {"kind": raw, "userFraction": f only for inProgress}
        QJsonObject toJson() const;
        // A bare raw-value text or the object form; nullopt for an unknown kind or wrong types.
        static std::optional<ReleaseStatus> fromJson(const QJsonValue &json);

        friend bool operator==(const ReleaseStatus &a, const ReleaseStatus &b) {
            return a.kind == b.kind && (a.kind != Kind::inProgress || a.userFraction == b.userFraction);
        }
    };

    bool enabled = false;
    QString serviceAccountPath;
    std::optional<QByteArray> serviceAccountBookmark;
    QString serviceAccountEntryID;
    QString packageName;
    QString track = QStringLiteral("qa");
    ReleaseStatus releaseStatus;
    double userFraction = 0.1;
    QString releaseName;
    QString releaseNotesLanguage = QStringLiteral("ko-KR");
    bool useChangelogAsNotes = true;
    bool uploadMapping = false;
    bool changesNotSentForReview = false;
    QString inReviewBehavior = QStringLiteral("ERROR_IF_IN_REVIEW");

    // Whether a path names an existing item that is not a folder. The Android form passes one
    // that accepts every path when the key comes from the key vault.
    using FileCheck = std::function<bool(const QString &path)>;
    static bool isExistingFile(const QString &path);

    // The first problem that keeps these settings from being used with a key file, as a sentence
    // kept as what it says (a skipped upload's record words it when shown); none when they can be
    // used.
    std::optional<StoredText> validate(const FileCheck &fileCheck = isExistingFile) const;
    std::optional<StoredText> serviceAccountFileProblem(const FileCheck &fileCheck = isExistingFile) const;

    ReleaseStatus::Kind releaseKind() const { return releaseStatus.kind; }
    // Sets the status to the kind; a staged release takes the configuration's userFraction.
    void setReleaseKind(ReleaseStatus::Kind kind);
    // Keeps userFraction equal to the fraction of an in-progress status.
    void syncValue();

    // The package to publish: packageName when not blank, else the fallback, both trimmed.
    QString resolvedPackageName(const QString &fallbackApplicationId) const;
    static bool isValidPackageName(const QString &text);

    // The bookmark as Base64 and only when present.
    QJsonObject toJson() const;
    // Starts from the defaults; a present key of the wrong type fails the whole value.
    static std::optional<PlayPublishConfig> fromJson(const QJsonValue &json);

    friend bool operator==(const PlayPublishConfig &, const PlayPublishConfig &) = default;
};

size_t qHash(const PlayPublishConfig &c, size_t seed = 0);
