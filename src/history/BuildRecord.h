#pragma once

#include "base/AppPlatform.h"
#include "base/StoredText.h"
#include "jobspec/ArchiveJobSpec.h"
#include "jobspec/ArtifactFingerprint.h"
#include "platform/IsoDate.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// One finished build as kept in the history file. Field names are the stored JSON keys; the
// order is the order of the file's columns as the history has always declared them.
struct BuildRecord {
    enum class Result { succeeded, failed, cancelled };

    // Builds of the same thing: compared with each other for size changes and previous builds.
    struct SeriesKey {
        QString projectIdentity;
        QString target;
        QString variant;
        QString method;
        bool operator==(const SeriesKey &) const = default;
    };

    QUuid id;
    AppPlatform platform = AppPlatform::ios;
    QString title;
    StoredText subtitle; // worded when shown, as error, uploadSummary and inspectionSummary are
    QString projectIdentity;
    QString projectFolderPath;
    QString target;
    QString version;
    QString build;
    QString variant;
    QString method;
    QString section;
    std::optional<IsoDate::Micros> startedAt;
    IsoDate::Micros finishedAt{};
    std::optional<double> duration; // seconds
    Result result = Result::succeeded;
    QString artifactPath;
    std::optional<qint64> artifactSize;
    QStringList extraArtifactPaths;
    QString metadataPath;
    QString logFilePath; // empty: the default log file in the history folder
    StoredText error;
    StoredText uploadSummary;
    // Worded when shown; the file keeps the words of the day under each key too.
    StoredText inspectionSummary;
    QString installLink;
    QString archivePath;
    std::optional<ArchiveJobSpec> spec; // the job specification that produced the build
    QString resolvedTeamID;
    std::optional<bool> uploadSucceeded;
    QString otaManifestURL;
    QString otaInstallPageURL;
    QString otaQRPath;
    std::optional<ArtifactFingerprint> artifactFingerprint; // the artifact when it was recorded

    bool operator==(const BuildRecord &) const = default;

    // The longest build time the history believes; anything else is a clock or decoding fault.
    static constexpr double maximumDuration = 2592000; // 30 days

    QJsonObject toJson() const;
    // nullopt when a required field is missing or unreadable, or a strict field is unreadable.
    static std::optional<BuildRecord> fromJson(const QJsonObject &json);

    static QString rawValue(Result result);
    static std::optional<Result> resultFromRawValue(const QString &raw);
    static QString label(Result result);
    QString resultLabel() const { return label(result); }

    SeriesKey seriesKey() const { return {projectIdentity, target, variant, method}; }
    // The canonical id text: 36 characters, upper-case hexadecimal with hyphens.
    QString idText() const { return idText(id); }
    static QString idText(const QUuid &id);

    QString artifactFileName() const;
    QString versionText() const;
    QString variantMethodText() const;
    // The non-empty ones of variant and method, joined with " · ".
    static QString joinVariantMethod(const QString &variant, const QString &method);

    // ---- Series statistics ----------------------------------------------------------------
    // Size change of each record against the last earlier build of its series that has a size;
    // records of one platform, in any order. A record without an entry has nothing to compare.
    static QHash<QUuid, qint64> sizeDeltas(const QList<BuildRecord> &records);
    static QHash<QUuid, qint64> sizeDeltas(const QList<const BuildRecord *> &records);
    // Mean duration of the succeeded builds of a project and target (variant and method not
    // looked at), counting only plausible durations; nothing when there is none.
    static std::optional<double> averageDuration(const QString &projectIdentity, const QString &target,
                                                 const QList<BuildRecord> &records);

    // ---- Texts ----------------------------------------------------------------------------
    // "2:05", "1:02:05", or "—" for no, a negative or a non-finite duration.
    static QString durationText(std::optional<double> seconds);
    // "▲ +1.2 MB", "▼ −1.5 kB", "±0", or empty when no change is known.
    static QString sizeDeltaText(std::optional<qint64> delta);
    // The visible builds as a Markdown document: title, count, header, one row per record.
    static QString markdownTable(const QList<BuildRecord> &records, const QString &title,
                                 const QHash<QUuid, qint64> &sizeDeltas);
};

inline size_t qHash(const BuildRecord::SeriesKey &key, size_t seed = 0) {
    return qHashMulti(seed, key.projectIdentity, key.target, key.variant, key.method);
}
// Equal records have equal ids, so hashing the id alone is consistent with ==.
inline size_t qHash(const BuildRecord &record, size_t seed = 0) { return qHash(record.id, seed); }
