#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// How a built app would present itself on a store before anything is uploaded: icon, provider,
// category, languages, copyright, install size, required capabilities and what its privacy
// manifests declare. Kept in the inspection record under "store"; field names are the stored
// JSON keys.
struct StoreListing {
    struct CollectedData {
        QString type; // as the manifest writes it
        bool linked = false;
        bool tracking = false;
        QStringList purposes;
        QStringList sources; // labels of the declaring manifests

        QJsonObject toJson() const;
        static std::optional<CollectedData> fromJson(const QJsonObject &json, QString *error = nullptr);
        friend bool operator==(const CollectedData &, const CollectedData &) = default;
    };

    struct AccessedAPI {
        QString category;
        QStringList reasons;
        QStringList sources;

        QJsonObject toJson() const;
        static std::optional<AccessedAPI> fromJson(const QJsonObject &json, QString *error = nullptr);
        friend bool operator==(const AccessedAPI &, const AccessedAPI &) = default;
    };

    std::optional<QByteArray> iconPNG;
    std::optional<QString> provider; // never empty
    std::optional<QString> category; // the Info.plist identifier; never empty
    QStringList languages;           // unique, in the listing locale order
    std::optional<QString> copyright;
    std::optional<qint64> installBytes;
    QStringList requiredCapabilities;
    bool hasPrivacyManifest = false;
    bool tracking = false;
    QStringList trackingDomains;
    QList<CollectedData> collectedData; // one per type
    QList<AccessedAPI> accessedAPIs;    // one per category

    // Absent members are left out; lists and flags are always written.
    QJsonObject toJson() const;
    // Every member may be missing or null; a present member of the wrong type fails.
    static std::optional<StoreListing> fromJson(const QJsonObject &json, QString *error = nullptr);

    // ---- reading an unpacked iOS app bundle -------------------------------------------------
    // Never fails: a missing piece leaves its field absent, empty or false. Symbolic links
    // inside the bundle are neither followed nor counted.
    static StoreListing fromIPA(const QString &bundle, const QVariantMap &info,
                                const std::optional<QString> &providerHint,
                                const std::optional<QString> &signingIdentity);
    // The holder's name of a certificate name ("Apple Distribution: Name (TEAMID)"); none for
    // an ad-hoc signature.
    static std::optional<QString> providerFromSigningIdentity(const std::optional<QString> &identity);
    static QStringList infoPlistLocales(const QString &bundle, const QVariantMap &info);
    static std::optional<qint64> bundleFileBytes(const QString &bundle);
    static QStringList capabilityList(const QVariant &value);
    static void privacyManifestFromIPA(const QString &bundle, StoreListing &listing);
    // The framework, bundle or extension a manifest belongs to, or "앱" for the app itself.
    static QString manifestLabel(const QString &manifest, const QString &bundle);
    static bool manifestOrder(const QString &a, const QString &b);
    static void mergePrivacyManifest(const QVariantMap &manifest, const QString &label, StoreListing &listing);
    // The widest PNG icon the Info.plist names, as a 120 × 120 PNG.
    static std::optional<QByteArray> bundleIcon(const QString &bundle, const QVariantMap &info);

    // ---- reading an APK or AAB --------------------------------------------------------------
    // O, else CN, of a certificate subject, unless it is a placeholder.
    static std::optional<QString> providerFromCertificateSubject(const QString &subject);
    // The codes of the badging's first "locales:" line in its order, without the default entry
    // and Android's pseudo-locales; duplicates kept.
    static QStringList parseBadgingLocales(const QString &badging);
    // The launcher icon as a 120 × 120 PNG, found in the archive without unpacking it: the
    // badging's icons best density first, then the archive's ic_launcher files.
    static std::optional<QByteArray> launcherIcon(const QString &archive, bool isAAB,
                                                  const std::optional<QString> &badging);
    static QStringList badgingIconPaths(const QString &badging);
    static QStringList scanLauncherIconEntries(const QStringList &names, const QString &prefix);
    static const QStringList &launcherDensities();

    // The titles of the privacy rows, which the general listing card leaves out.
    static const QSet<QString> &privacyRowTitles();

    friend bool operator==(const StoreListing &, const StoreListing &) = default;
};

size_t qHash(const StoreListing::CollectedData &data, size_t seed = 0) noexcept;
size_t qHash(const StoreListing::AccessedAPI &api, size_t seed = 0) noexcept;
size_t qHash(const StoreListing &listing, size_t seed = 0) noexcept;
