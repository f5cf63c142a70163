#pragma once

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleConnectProfiles.h"
#include "platform/ResultGuard.h"
#include "portal/AppleDevicesController.h"
#include "portal/NewProfileController.h"
#include "portal/ProfileRegenerateController.h"
#include "provisioning/ProfileLibraryController.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

// The state of the portal page of the Profiles tab: the account's profiles for the key in use,
// the install runs into the profile library, and the new-profile and regeneration flows with
// what happens when their sheets close. Lives on the GUI thread; screens draw from it.
class PortalProfileBrowser : public QObject {
    Q_OBJECT
public:
    enum class Pane { profiles, devices, history };

    // What the page takes from the rest of the program, replaceable in tests.
    struct Environment {
        ProvisioningAPI api;
        AppleConnectClient::Connection connection;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        // The iOS build form's chosen profile and its signing assets.
        std::function<QString()> formProfileUUID;
        std::function<void(const QString &)> setFormProfileUUID;
        std::function<void()> reloadSigningAssets;
    };

    PortalProfileBrowser(ProfileLibraryController &library, Environment environment, QObject *parent = nullptr);
    ~PortalProfileBrowser() override;

    const AppleConnectCredentials &credentials() const { return m_credentials; }
    // A different key forgets the list and the devices of the previous one.
    void setCredentials(const AppleConnectCredentials &credentials);
    const QList<RemoteProvisioningProfile> &remoteProfiles() const { return m_remoteProfiles; }
    const std::optional<QString> &selectedID() const { return m_selectedID; }
    void setSelectedID(const std::optional<QString> &id);
    bool isLoading() const { return m_isLoading; }
    bool isInstalling() const { return m_isInstalling; }
    const std::optional<QString> &installingID() const { return m_installingID; }
    const QString &statusText() const { return m_statusText; }
    const QString &errorText() const { return m_errorText; }
    bool statusIsError() const { return !m_statusText.isEmpty() && m_statusText == m_errorText; }
    Pane pane() const { return m_pane; }
    void setPane(Pane pane);
    AppleDevicesController &devices() { return *m_devices; }
    NewProfileController *newProfile() const { return m_newProfile.get(); }
    ProfileRegenerateController *regeneration() const { return m_regeneration.get(); }

    // Active and not installed on this Mac.
    bool isInstallable(const RemoteProvisioningProfile &profile);
    QList<RemoteProvisioningProfile> installableProfiles();

    QCoro::Task<void> fetchProfiles();
    QCoro::Task<void> install(QList<RemoteProvisioningProfile> profiles);
    QCoro::Task<void> openNewProfile();
    QCoro::Task<void> openRegenerate(RemoteProvisioningProfile profile);
    // The sheets' close actions: the history entry of a flow that ended, then what it changed.
    void closeNewProfile();
    void closeRegeneration();
    // Points the build form from the old profile to the new one when it used the old.
    bool updateFormProfile(const QString &oldUUID, const QString &newUUID);
    // The stored key choice changed: the selected key set becomes the key in use; another key
    // than before starts a fetch when it is complete.
    void keysDidChange();
    // Once per key without a team: asks App Store Connect for it and stores it with the key set.
    // A detection that failed may run again after the next fetch.
    QCoro::Task<void> detectTeamIfNeeded(AppleConnectCredentials credentials);
    const QSet<QString> &teamCheckedKeyIDs() const { return m_teamCheckedKeyIDs; }
    // After devices were registered from the devices pane.
    void devicesRegistered(const QList<RemoteDevice> &registered);

signals:
    void changed();

private:
    ProfileInstaller installer();
    void startFetch();
    bool isSameKey(const AppleConnectCredentials &other) const;

    ProfileLibraryController &m_library;
    Environment m_env;
    AppleConnectCredentials m_credentials;
    QList<RemoteProvisioningProfile> m_remoteProfiles;
    std::optional<QString> m_selectedID;
    bool m_isLoading = false;
    bool m_isInstalling = false;
    std::optional<QString> m_installingID;
    QString m_statusText;
    QString m_errorText;
    Pane m_pane = Pane::profiles;
    Generation m_fetches;
    QSet<QString> m_teamCheckedKeyIDs;
    std::unique_ptr<AppleDevicesController> m_devices;
    std::unique_ptr<NewProfileController> m_newProfile;
    std::unique_ptr<ProfileRegenerateController> m_regeneration;
};
