#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"
#include "platform/ResultGuard.h"
#include "store/StoreListing.h"
#include "storeediting/EditingSession.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class Defaults;
class StoreIconCache;
class StoreReleaseStatus;
struct StoreReleaseEnvironment;

// What App Store Connect holds for the editor and the reads of it: the stored keys and the one in
// use, the key's apps and the chosen app's versions, the listing snapshot of the chosen version,
// the app's icon, and the session every read and write of the listing goes through. A read
// belongs to the key, app and version chosen when it began; a list or snapshot of another choice,
// or one older than a write, never replaces the one shown.
class StoreReleaseListing : public QObject {
    Q_OBJECT
public:
    // The owner of a read or a write.
    struct Selection {
        std::optional<QString> keyID;
        std::optional<QString> appID;
        std::optional<QString> versionID;
        friend bool operator==(const Selection &, const Selection &) = default;
    };
    using Session = StoreEditing::Session<Selection>;
    using Write = Session::Write;
    // What a snapshot just read does to the rest of the editor before it shows (the draft carried
    // onto it); before: the version's state as the snapshot replaced shows it. False when the read
    // went stale meanwhile.
    using Carry = std::function<QCoro::Task<bool>(StoreSnapshot loaded, std::optional<StoreVersionState> before,
                                                  ResultGuard read)>;

    // env and status outlive it.
    StoreReleaseListing(Defaults &defaults, const StoreReleaseEnvironment &env, StoreReleaseStatus &status,
                        QObject *parent = nullptr);
    ~StoreReleaseListing() override;

    void setCarry(Carry carry) { m_carry = std::move(carry); }

    const QList<AppleConnectCredentials> &keySets() const { return m_keySets; }
    const std::optional<QString> &selectedKeyID() const { return m_selectedKeyID; }
    // The key picker: the new choice is stored, the lists emptied and the apps read again.
    void chooseKey(const std::optional<QString> &keyID);
    std::optional<AppleConnectCredentials> selectedKeySet() const;
    // The stored keys and the choice among them, read again.
    void refreshKeySets();

    const QList<StoreApp> &apps() const { return m_apps; }
    const QList<StoreVersion> &versions() const { return m_versions; }
    const std::optional<QString> &selectedAppID() const { return m_selectedAppID; }
    const std::optional<QString> &selectedVersionID() const { return m_selectedVersionID; }
    std::optional<StoreApp> selectedApp() const;
    std::optional<StoreVersion> selectedVersion() const;
    Selection selection() const { return {m_selectedKeyID, m_selectedAppID, m_selectedVersionID}; }
    const std::optional<StoreSnapshot> &snapshot() const { return m_snapshot; }
    bool hasSnapshot() const { return m_snapshot.has_value(); }
    const std::optional<QDateTime> &lastChecked() const { return m_lastChecked; }
    bool isLoadingApps() const { return m_isLoadingApps; }
    bool isLoading() const { return m_isLoading; }
    // The snapshot's platform, else the chosen or first version's.
    QString currentPlatform() const;

    // Every read and write of the listing: the snapshot loads, and the writes under the busy gate.
    Session &session() { return m_session; }

    QCoro::Task<void> loadApps();
    QCoro::Task<void> loadVersions();
    QCoro::Task<void> reload(bool silent);
    QCoro::Task<void> selectApp(QString appID);
    QCoro::Task<void> selectVersion(QString versionID);
    // A version the editor has just made for the chosen app: listed first and chosen.
    void addCreatedVersion(const StoreVersion &version);

    // Brings the icon cache up to date for the snapshot's app; the icon shows only while that
    // app is still the selected one.
    QCoro::Task<void> refreshAppIcon(StoreSnapshot snapshot);
    // The selected app's icon.
    const std::optional<QImage> &appIcon() const { return m_appIcon; }
    // Any app's icon as the cache kept it from an earlier visit; none before the app was opened.
    std::optional<QImage> cachedAppIcon(const QString &appID);
    // The cached icon of a build; none when the cache has no readable file for it.
    std::optional<QImage> iconImage(const QString &buildID);
    // The attached build, else the newest usable one.
    static std::optional<StoreBuild> iconBuild(const StoreSnapshot &snapshot);

signals:
    // Keys, apps, versions, the selection, the snapshot, the icon and the loading flags.
    void snapshotChanged();
    // Another version was chosen from the list: what was chosen within the old one goes.
    void versionChosen();
    // A read snapshot has shown (after its snapshotChanged).
    void snapshotRead();

private:
    void keySelectionChanged(const std::optional<QString> &previous);

    Defaults &m_defaults;
    const StoreReleaseEnvironment &m_env;
    StoreReleaseStatus &m_status;
    Carry m_carry;
    QList<AppleConnectCredentials> m_keySets;
    std::optional<QString> m_selectedKeyID;
    QList<StoreApp> m_apps;
    QList<StoreVersion> m_versions;
    std::optional<QString> m_selectedAppID;
    std::optional<QString> m_selectedVersionID;
    std::optional<StoreSnapshot> m_snapshot;
    bool m_isLoadingApps = false;
    bool m_isLoading = false;
    std::optional<QDateTime> m_lastChecked;
    Session m_session;
    // Each new load of a kind makes the ones still under way stale.
    Generation m_appLoads;
    Generation m_versionLoads;
    std::unique_ptr<StoreIconCache> m_iconCache;
    std::optional<QImage> m_appIcon;
};
