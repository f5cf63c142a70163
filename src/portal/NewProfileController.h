#pragma once

#include "base/StoredText.h"

#include "portal/PortalProfileRules.h"
#include "portal/ProvisioningAPI.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The choices for one profile to create on the developer portal (kind, platform, bundle ID,
// name, certificates, devices), the lists the sheet shows from them, what still blocks creation,
// and the run that creates the profile and installs it. Lives on the GUI thread as long as its
// sheet; its coroutines stop touching it once it is gone.
class NewProfileController : public QObject {
    Q_OBJECT
public:
    enum class PhaseKind { loadFailed, failed, loading, ready, creating, done };
    struct Phase {
        PhaseKind kind = PhaseKind::loading;
        // loadFailed and failed; kept as what it says, as the profile history keeps a failure.
        StoredText message;
        // The same phase as far as the user can tell: what it shows.
        friend bool operator==(const Phase &a, const Phase &b) {
            return a.kind == b.kind && a.message.text() == b.message.text();
        }
    };
    struct Outcome {
        RemoteProvisioningProfile profile;
        std::optional<IPAProvisioningProfile> installed;
    };

    NewProfileController(QList<RemoteDevice> devices, QSet<QString> freshDeviceIDs, const QStringList &existingNames,
                         AppleConnectCredentials credentials, ProvisioningAPI api, ProfileInstaller installer,
                         std::function<QDateTime()> now, QObject *parent = nullptr);

    QUuid id() const { return m_id; }
    const Phase &phase() const { return m_phase; }
    ProvisioningKind kind() const { return m_kind; }
    void setKind(ProvisioningKind kind);
    const QString &platform() const { return m_platform; }
    void setPlatform(const QString &platform);
    const QList<RemoteBundleID> &bundleIDs() const { return m_bundleIDs; }
    const QString &bundleSearch() const { return m_bundleSearch; }
    void setBundleSearch(const QString &text);
    const std::optional<QString> &selectedBundleID() const { return m_selectedBundleID; }
    void setSelectedBundleID(const std::optional<QString> &id);
    const QString &name() const { return m_name; }
    void setName(const QString &name);
    const QList<RemoteProfileCertificate> &certificates() const { return m_certificates; }
    const QSet<QString> &selectedCertificateIDs() const { return m_selectedCertificateIDs; }
    void setSelectedCertificateIDs(const QSet<QString> &ids);
    const QString &deviceSearch() const { return m_deviceSearch; }
    void setDeviceSearch(const QString &text);
    const QSet<QString> &selectedDeviceIDs() const { return m_selectedDeviceIDs; }
    void setSelectedDeviceIDs(const QSet<QString> &ids);
    const std::optional<Outcome> &outcome() const { return m_outcome; }
    const QList<RemoteDevice> &devices() const { return m_devices; }
    const QSet<QString> &freshDeviceIDs() const { return m_freshDeviceIDs; }
    const AppleConnectCredentials &credentials() const { return m_credentials; }
    bool nameEdited() const { return m_nameEdited; }
    // The profile the portal made in an earlier run whose install failed. From then on the form
    // is closed: the only way on is installing that profile again.
    const std::optional<RemoteProvisioningProfile> &created() const { return m_created; }

    std::optional<RemoteBundleID> selectedBundle() const;
    QList<RemoteBundleID> visibleBundleIDs() const;
    QList<RemoteProfileCertificate> eligibleCertificates() const;
    bool isExpired(const RemoteProfileCertificate &certificate) const;
    bool hasUsableCertificate() const;
    QList<RemoteDevice> eligibleDevices() const;
    QList<RemoteDevice> visibleDevices() const;
    void toggleDevice(const QString &deviceID);
    void selectAllDevices();
    bool isNameTaken() const;
    void suggestName();
    void reconcileSelections();
    QString platformLabel() const;
    QDateTime projectedExpiry() const;
    QStringList validationIssues() const;

    // Fetches the account's bundle IDs and certificates; any phase.
    QCoro::Task<void> load();
    // Creates the profile on the portal and installs it; only in ready with nothing blocking.
    QCoro::Task<void> createAndInstall();
    // The sheet's retry after a failure: back to the form, every choice kept. Not once the
    // portal has made the profile.
    void returnToForm();
    // After the portal made the profile and installing it failed: installs that profile again.
    bool canInstallAgain() const;
    QCoro::Task<void> installAgain();

    // "Development", "Ad Hoc", … as messages name a kind.
    static QString kindLabel(ProvisioningKind kind);
    // The word a suggested name ends in ("AdHoc", "InHouse", …).
    static QString kindWord(ProvisioningKind kind);
    // "Development" or "Distribution": the certificates a kind is signed with.
    static QString certificateFamily(ProvisioningKind kind);
    static bool acceptsCertificateType(ProvisioningKind kind, const QString &platform, const QString &certificateType);

signals:
    void changed();

private:
    void setPhase(Phase phase);
    QCoro::Task<void> install(RemoteProvisioningProfile created);

    QUuid m_id = QUuid::createUuid();
    Phase m_phase;
    ProvisioningKind m_kind = ProvisioningKind::adHoc;
    QString m_platform = QStringLiteral("IOS");
    QList<RemoteBundleID> m_bundleIDs;
    QString m_bundleSearch;
    std::optional<QString> m_selectedBundleID;
    QString m_name;
    QList<RemoteProfileCertificate> m_certificates;
    QSet<QString> m_selectedCertificateIDs;
    QString m_deviceSearch;
    QSet<QString> m_selectedDeviceIDs;
    std::optional<Outcome> m_outcome;

    QList<RemoteDevice> m_devices;
    QSet<QString> m_freshDeviceIDs;
    QSet<QString> m_existingNames;
    AppleConnectCredentials m_credentials;
    ProvisioningAPI m_api;
    ProfileInstaller m_installer;
    std::function<QDateTime()> m_now;
    bool m_nameEdited = false;
    bool m_isSuggesting = false;
    std::optional<RemoteProvisioningProfile> m_created;
};
