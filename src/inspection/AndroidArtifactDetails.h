#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The Android facts of one inspection beyond the result rows. Stored inside every encoded
// inspection under "android", so the member names and reading defaults are a file format.
struct AndroidArtifactDetails {
    struct Certificate {
        QString subject;
        std::optional<QString> sdkRange;
        std::optional<QString> sha256; // as the tool printed it
        std::optional<QString> sha1;
        std::optional<QString> md5;
        std::optional<QString> keyAlgorithm;
        std::optional<qint64> keySize;
        std::optional<QDateTime> validFrom;
        std::optional<QDateTime> validUntil;

        // Base64 of the SHA-1 digest's 20 bytes, as Facebook-style key hashes are shown.
        std::optional<QString> keyHash() const;
        // Upper-case pairs joined with ":"; nothing for a text without hexadecimal digits.
        static std::optional<QString> formattedDigest(const std::optional<QString> &digest);

        bool operator==(const Certificate &) const = default;
        QJsonObject toJson() const;
        static std::optional<Certificate> fromJson(const QJsonObject &json, QString *error = nullptr);
    };

    struct Feature {
        QString name;
        bool required = true;
        std::optional<QString> impliedReason; // absent for a declared feature

        bool operator==(const Feature &) const = default;
        QJsonObject toJson() const;
        static std::optional<Feature> fromJson(const QJsonObject &json, QString *error = nullptr);
    };

    enum class PermissionKind { dangerous, playPolicy, normal, custom };

    struct ExportedComponent {
        QString kind; // manifest element name: activity, service…
        QString name;
        std::optional<QString> permission;
        bool implicit = false; // exported without an explicit android:exported

        bool operator==(const ExportedComponent &) const = default;
        QJsonObject toJson() const;
        static std::optional<ExportedComponent> fromJson(const QJsonObject &json, QString *error = nullptr);
    };

    struct ManifestSecurity {
        std::optional<bool> allowBackup;
        std::optional<bool> usesCleartextTraffic;
        bool hasNetworkSecurityConfig = false;
        bool hasDataExtractionRules = false;
        std::optional<bool> requestLegacyExternalStorage;
        std::optional<bool> extractNativeLibs;
        std::optional<bool> testOnly;
        QList<ExportedComponent> exported;
        qint64 componentCount = 0;
        QStringList deepLinkSchemes;

        bool operator==(const ManifestSecurity &) const = default;
        QJsonObject toJson() const;
        static std::optional<ManifestSecurity> fromJson(const QJsonObject &json, QString *error = nullptr);
    };

    struct PageSizeCheck {
        struct Library {
            QString path;
            std::optional<quint64> alignment;

            // The ABI folder after the first "lib" piece of the path, or "".
            QString abi() const;

            bool operator==(const Library &) const = default;
            QJsonObject toJson() const;
            static std::optional<Library> fromJson(const QJsonObject &json, QString *error = nullptr);
        };

        qint64 checkedLibraries = 0;
        QList<Library> libraries;
        QStringList elfMisaligned;
        QStringList zipMisaligned;
        QStringList unreadable;

        bool operator==(const PageSizeCheck &) const = default;
        QJsonObject toJson() const;
        static std::optional<PageSizeCheck> fromJson(const QJsonObject &json, QString *error = nullptr);
    };

    struct SizeGroup {
        QString label;
        qint64 fileCount = 0;
        qint64 compressedBytes = 0;
        qint64 uncompressedBytes = 0;

        bool operator==(const SizeGroup &) const = default;
        QJsonObject toJson() const;
        static std::optional<SizeGroup> fromJson(const QJsonObject &json, QString *error = nullptr);
    };

    struct DownloadSize {
        qint64 minBytes = 0;
        qint64 maxBytes = 0;

        bool operator==(const DownloadSize &) const = default;
        QJsonObject toJson() const;
        static std::optional<DownloadSize> fromJson(const QJsonObject &json, QString *error = nullptr);
    };

    QList<Certificate> certificates;
    QList<Feature> features;
    std::optional<qint64> localeCount;
    QStringList densities;
    std::optional<ManifestSecurity> manifest;
    std::optional<PageSizeCheck> pageSize;
    QList<SizeGroup> composition;
    std::optional<qint64> dexCount;
    std::optional<DownloadSize> downloadSize;

    bool operator==(const AndroidArtifactDetails &) const = default;
    QJsonObject toJson() const;
    static std::optional<AndroidArtifactDetails> fromJson(const QJsonObject &json, QString *error = nullptr);
};

namespace PermissionKinds {
QString rawValue(AndroidArtifactDetails::PermissionKind kind);
std::optional<AndroidArtifactDetails::PermissionKind> fromRawValue(const QString &raw);
} // namespace PermissionKinds
