#pragma once

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleConnectProfiles.h"
#include "base/SearchQuery.h"
#include "platform/BusyGate.h"
#include "platform/DelayTimer.h"
#include "platform/ResultGuard.h"
#include "portal/AppleDevicesController.h"
#include "portal/ConnectedDevices.h"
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
        // The build form's team ID as typed.
        std::function<QString()> formTeamID;
        std::function<void(const QString &)> setFormProfileUUID;
        std::function<void()> reloadSigningAssets;
        // The devices plugged into this computer, for the registration pane; may be empty.
        ConnectedDeviceReader readConnectedDevices;
    };

    PortalProfileBrowser(ProfileLibraryController &library, Environment environment, QObject *parent = nullptr);
    ~PortalProfileBrowser() override;

    const AppleConnectCredentials &credentials() const { return m_credentials; }
    QDateTime now() const { return m_env.now(); }
    ProfileLibraryController &library() const { return m_library; }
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
    const ConnectedDeviceReader &connectedDeviceReader() const { return m_env.readConnectedDevices; }
    NewProfileController *newProfile() const { return m_newProfile.get(); }
    ProfileRegenerateController *regeneration() const { return m_regeneration.get(); }

    // Active and not installed on this Mac.
    bool isInstallable(const RemoteProvisioningProfile &profile);
    QList<RemoteProvisioningProfile> installableProfiles();
    qsizetype installableCount();
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool hideInstalled() const { return m_hideInstalled; }
    void setHideInstalled(bool hide);
    // Shown in the list: installed ones only while they are not hidden, and the search text found
    // in the name, bundle ID, UUID and kind label read as one text.
    bool matchesFilter(const RemoteProvisioningProfile &profile);
    QList<RemoteProvisioningProfile> visibleProfiles();
    qsizetype visibleCount();
    // The chosen profile even when the filter hides it, else the first one shown.
    std::optional<RemoteProvisioningProfile> selectedProfile();
    QSet<QString> localIdentityFingerprints() const;

    QString formTeamID() const;
    // Names the team when the key in use belongs to the build form's team.
    std::optional<QString> keyInUseText() const;
    // Switches to the stored key of the build form's team; true when that started a fetch. While
    // an install, a registration or a profile sheet runs the key waits, and the team is followed
    // once it has ended.
    bool followFormTeam();
    // Each time the page is shown: the installed list read once, the form's team followed, and
    // a fetch only while no list is held.
    void appeared();
    // Each time the page is shown or the pane changes: the devices pane loads once per key.
    QCoro::Task<void> paneTask();
    static QString paneName(Pane pane);
    QString paneTitle(Pane pane) const;

    // The toolbar.
    bool canSwitchPanes() const { return m_credentials.isComplete(); }
    bool canCreateProfile() const;
    bool canReload() const;
    bool canInstallAll();
    QString installAllText();
    // Why a press that starts work is refused now, naming the work under way; empty while none
    // runs. An install, and a sheet from its first device read until it closes, hold the page.
    QString refusal() const { return m_work.refusal(); }
    bool isBusy() const { return m_work.isBusy(); }
    // Reloads what the current pane shows.
    void reload();
    void startNewProfile();
    void installAll();
    // The renew and regenerate buttons: the identities read first when nobody read them yet.
    void startRegenerate(const RemoteProvisioningProfile &profile);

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
    // Work of the key in use that sends or records for its account.
    bool flowRuns() const;
    void forgetList();
    ResultGuard forKeyInUse() const { return ResultGuard::current(this, m_keyInUse); }
    // True, after saying why in the status line, while a flow holds the page.
    bool refuseWhileBusy();
    // The page's one flow at a time, or an empty hold after saying why not.
    BusyGate::Hold beginFlow(const QString &action);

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
    QString m_searchText;
    SearchQuery m_query; // the search text trimmed
    bool m_hideInstalled = false;
    Pane m_pane = Pane::profiles;
    // The counts the toolbar and the list header show with every change of the page, counted
    // again only for another list, another set of installed profiles or another filter: each
    // goes over every profile of the account.
    struct Counted {
        QList<RemoteProvisioningProfile> profiles;
        qint64 installedRevision = -1;
        QString searchText;
        bool hideInstalled = false;
        qsizetype count = 0;
        bool holds(const PortalProfileBrowser &browser, bool byFilter) const;
    };
    std::optional<Counted> m_installable;
    std::optional<Counted> m_visible;
    Generation m_fetches;
    // Every change of the key in use: what was started under the previous key is its account's.
    Generation m_keyInUse;
    QSet<QString> m_teamCheckedKeyIDs;
    bool m_followWaiting = false;
    std::unique_ptr<AppleDevicesController> m_devices;
    std::unique_ptr<NewProfileController> m_newProfile;
    std::unique_ptr<ProfileRegenerateController> m_regeneration;
    // Taken over from the press that opened the sheet shown now; let go when it closes. Declared
    // before the gate, which therefore goes first: the page's end signals nothing.
    std::optional<BusyGate::Hold> m_sheetHold;
    BusyGate m_work{[this] { emit changed(); }};
    // The profile the last install of one put on this computer, for a moment after it ended: its
    // button turns from 「이 프로파일 설치」 into 「다시 설치」 in place, under the pointer.
    QString m_justInstalledID;
    DelayTimer m_justInstalled;
};
