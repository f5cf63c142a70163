#pragma once

#include "base/AppPlatform.h"
#include "base/FindingTone.h"
#include "base/StoredText.h"
#include "inspection/AndroidArtifactDetails.h"
#include "base/DovenrikError.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The result of one read-only inspection of an IPA, APK or AAB. The inspector fills it, then it
// is only read: shown on the inspect tab, kept with the finished job and written next to the
// artifact as "<name>.inspection.json". Field names are the stored JSON keys.
struct ArtifactInspection {
    using Tone = FindingTone;

    // A row keeps what it found, worded when shown: a file written under one display language
    // reads in the one chosen since, and its label still finds its explanation.
    struct Row {
        StoredText label; // explanations look rows up by its text
        StoredText value;
        Tone tone = Tone::neutral;
        bool mono = false;

        QString labelText() const { return label.text(); }
        QString valueText() const { return value.text(); }

        bool operator==(const Row &) const = default;
        // "label" and "value" hold the words of the day too, for the versions that read only them.
        QJsonObject toJson() const;
        // A row an older version wrote holds words only: they are shown as they are, and a label
        // the verdicts of the platform give is known again in Korean or in the display language.
        static std::optional<Row> fromJson(const QJsonObject &json, AppPlatform platform, QString *error = nullptr);
    };

    AppPlatform platform = AppPlatform::android;
    QString artifactPath;
    qint64 fileSize = 0;
    QDateTime inspectedAt;
    QList<Row> rows;
    // Worded when shown, as rows are; a tool's or a file's own text inside one stays as it is.
    QList<StoredText> warnings;
    QList<StoredText> errors;
    QMap<QString, QString> rawOutputs; // tool name → trimmed output, at most 20 000 characters
    std::optional<QString> bundleID;
    std::optional<QString> version;
    std::optional<QString> build;
    std::optional<QString> minOS;
    std::optional<QString> appName;
    std::optional<QString> signingIdentity;
    std::optional<QString> teamID;
    std::optional<bool> signatureValid;
    std::optional<QString> signatureCheckScope;
    std::optional<bool> hardenedRuntime;
    std::optional<QString> profileName;
    std::optional<QString> profileUUID;
    std::optional<QString> profileKind;
    std::optional<QDateTime> profileExpiry;
    std::optional<qint64> profileDeviceCount;
    std::optional<bool> getTaskAllow;
    QMap<QString, QString> entitlements;
    QStringList embeddedFrameworks;
    QStringList appExtensions;
    QStringList architectures;
    QMap<QString, QString> usageDescriptions;
    QStringList backgroundModes;
    std::optional<QString> packageName;
    std::optional<QString> versionCode;
    std::optional<QString> minSdk;
    std::optional<QString> targetSdk;
    std::optional<bool> debuggable;
    QStringList permissions;
    QStringList abis;
    QStringList signers;
    QMap<QString, bool> signatureSchemes;
    std::optional<AndroidArtifactDetails> android;
    // The store-listing preview, kept as its JSON object: the listing reader owns its fields,
    // the inspection only carries, compares and stores it.
    std::optional<QJsonObject> store;
    StoredText summaryLine;
    bool isHealthy = true;

    // A new inspection, inspectedAt now with the fractional seconds dropped.
    static ArtifactInspection create(AppPlatform platform, const QString &artifactPath, qint64 fileSize);

    static constexpr int rawOutputLimit = 20000;
    // Trimmed of blanks and line breaks; nothing is stored for an empty output.
    void recordRawOutput(const QString &tool, const QString &output);
    void updateHealth();
    static bool healthRule(const QList<StoredText> &errors, const QList<Row> &rows);
    int badRows() const;
    int warningRows() const;
    // What the artifact says it is, on one line: app name, identifier, version (build) and size,
    // the absent and empty ones left out.
    QString identityLines() const;
    struct Counts {
        int problems = 0; // bad rows and errors
        int warnings = 0; // warn rows, or the warnings that no bad row already stands for
        int passed = 0;   // ok rows
        bool operator==(const Counts &) const = default;
    };
    Counts counts() const;
    // "문제 없음", "경고 n", "문제 n" or "문제 n · 경고 m", with its tone (never neutral).
    struct ProblemSummary {
        QString text;
        Tone tone = Tone::ok;
        bool operator==(const ProblemSummary &) const = default;
    };
    ProblemSummary problemSummary() const;
    // The lines the job log shows for this inspection, kept as what they say: the job's progress
    // lines made of them are shown again after a restart.
    QList<StoredText> logLines() const;
    // Every raw output under a "── tool ──" header, tools in ascending order.
    QString rawOutputText() const;

    bool operator==(const ArtifactInspection &) const = default;

    QJsonObject toJson() const;
    static std::optional<ArtifactInspection> fromJson(const QJsonObject &json, QString *error = nullptr);

    // The sidecar: UTF-8, indented, keys sorted, dates ISO 8601 in UTC.
    QByteArray encodedJSON() const;
    static std::optional<ArtifactInspection> decodeJSON(const QByteArray &bytes, QString *error = nullptr);
    // "<folder>/<name without its last extension>.inspection.json"
    static QString sidecarPath(const QString &artifactPath);
    // Writes the sidecar atomically and returns its path; throws InspectionSidecarError.
    QString writeJSON(const QString &artifactPath) const;
    // Reads the sidecar of an artifact. "app.apk", "app.aab" and "app.ipa" share one sidecar
    // name, so a sidecar that records another artifact is not used.
    static std::optional<ArtifactInspection> readSidecar(const QString &artifactPath, QString *error = nullptr);
};

class InspectionSidecarError : public DovenrikError {
public:
    using DovenrikError::DovenrikError;
};
