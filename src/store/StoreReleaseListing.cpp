#include "store/StoreReleaseListing.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "base/TextRules.h"
#include "platform/Defaults.h"
#include "store/StoreBuildIcon.h"
#include "store/StoreIconCache.h"
#include "store/StoreReleaseEnvironment.h"
#include "store/StoreReleaseSettings.h"
#include "store/StoreReleaseStatus.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
bool usableKey(const AppleConnectCredentials &key) {
    using TextRules::TrimSet;
    return !TextRules::trimmed(key.issuerID, TrimSet::spacesAndTabs).isEmpty() &&
           !TextRules::trimmed(key.keyID, TrimSet::spacesAndTabs).isEmpty() && !key.keyPath.isEmpty() &&
           QFileInfo(key.keyPath).isFile();
}

const QStringList &preferredVersionStates() {
    static const QStringList states{QStringLiteral("PREPARE_FOR_SUBMISSION"),
                                    QStringLiteral("READY_FOR_REVIEW"),
                                    QStringLiteral("WAITING_FOR_REVIEW"),
                                    QStringLiteral("IN_REVIEW"),
                                    QStringLiteral("REJECTED"),
                                    QStringLiteral("METADATA_REJECTED"),
                                    QStringLiteral("DEVELOPER_REJECTED")};
    return states;
}

// The Korean sentence for a failed read.
QString readFailureText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        return AppleConnectClient::userMessage(e);
    } catch (...) {
        return AppleConnectClient::userMessage(std::runtime_error("unknown"));
    }
}
} // namespace

StoreReleaseListing::StoreReleaseListing(Defaults &defaults, const StoreReleaseEnvironment &env,
                                         StoreReleaseStatus &status, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_env(env), m_status(status),
      m_session(
          this, [this] { return selection(); }, status.busyGate()),
      m_iconCache(std::make_unique<StoreIconCache>(env.iconFolder)) {
    if (const std::optional<QString> app = m_defaults.optionalString(StoreReleaseSettings::selectedAppID))
        m_selectedAppID = *app;
    if (m_selectedAppID) m_appIcon = m_iconCache->cachedImage(*m_selectedAppID);
}

StoreReleaseListing::~StoreReleaseListing() = default;

std::optional<AppleConnectCredentials> StoreReleaseListing::selectedKeySet() const {
    if (!m_selectedKeyID) return std::nullopt;
    for (const AppleConnectCredentials &key : m_keySets)
        if (key.keyID == *m_selectedKeyID) return key;
    return std::nullopt;
}

std::optional<StoreApp> StoreReleaseListing::selectedApp() const {
    for (const StoreApp &app : m_apps)
        if (m_selectedAppID && app.id == *m_selectedAppID) return app;
    return std::nullopt;
}

std::optional<StoreVersion> StoreReleaseListing::selectedVersion() const {
    for (const StoreVersion &version : m_versions)
        if (m_selectedVersionID && version.id == *m_selectedVersionID) return version;
    return std::nullopt;
}

QString StoreReleaseListing::currentPlatform() const {
    if (m_snapshot) return m_snapshot->version.platform;
    if (const std::optional<StoreVersion> version = selectedVersion()) return version->platform;
    if (!m_versions.isEmpty()) return m_versions.first().platform;
    return QStringLiteral("MAC_OS");
}

void StoreReleaseListing::refreshKeySets() {
    QList<AppleConnectCredentials> usable;
    for (const AppleConnectCredentials &key : AppleConnectStore::loadKeySets(m_defaults))
        if (usableKey(key)) usable << key;
    m_keySets = usable;
    const std::optional<QString> stored = AppleConnectStore::selectedKeyID(m_defaults);
    std::optional<QString> chosen;
    for (const AppleConnectCredentials &key : m_keySets)
        if (stored && key.keyID == *stored) {
            chosen = key.keyID;
            break;
        }
    if (!chosen && !m_keySets.isEmpty()) chosen = m_keySets.first().keyID;
    emit snapshotChanged();
    if (chosen == m_selectedKeyID) return;
    const std::optional<QString> previous = m_selectedKeyID;
    m_selectedKeyID = chosen;
    keySelectionChanged(previous);
}

void StoreReleaseListing::keySelectionChanged(const std::optional<QString> &previous) {
    if (m_selectedKeyID == previous) return;
    AppleConnectStore::setSelectedKeyID(m_selectedKeyID, m_defaults);
    m_apps.clear();
    m_versions.clear();
    m_snapshot.reset();
    // Whatever was loading belongs to the other key.
    m_appLoads.invalidate();
    m_versionLoads.invalidate();
    m_session.dropReads();
    m_isLoadingApps = m_isLoading = false;
    emit snapshotChanged();
}

void StoreReleaseListing::chooseKey(const std::optional<QString> &keyID) {
    const std::optional<QString> previous = m_selectedKeyID;
    m_selectedKeyID = keyID;
    keySelectionChanged(previous);
    if (m_selectedKeyID != previous) loadApps();
}

QCoro::Task<void> StoreReleaseListing::loadApps() {
    const std::optional<AppleConnectCredentials> key = selectedKeySet();
    if (!key) co_return;
    const ResultGuard load(this, m_appLoads);
    // A newer load, or another key, owns the flag and the lists once this one is stale.
    const ResultGuard forKey = load.whileSame([this] { return m_selectedKeyID; });
    m_isLoadingApps = true;
    m_status.clearError();
    emit snapshotChanged();
    QList<StoreApp> apps;
    std::exception_ptr failure;
    try {
        apps = co_await m_env.api.apps(*key);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!forKey.stillCurrent()) co_return;
    if (failure) {
        m_isLoadingApps = false;
        m_status.setErrorText(readFailureText(failure));
        emit snapshotChanged();
        co_return;
    }
    m_apps = apps;
    const bool listed = m_selectedAppID && std::any_of(apps.begin(), apps.end(),
                                                       [&](const StoreApp &a) { return a.id == *m_selectedAppID; });
    if (!listed) m_selectedAppID = apps.size() == 1 ? std::optional<QString>(apps.first().id) : std::nullopt;
    emit snapshotChanged();
    if (m_selectedAppID) co_await loadVersions();
    if (!load.stillCurrent()) co_return;
    m_isLoadingApps = false;
    emit snapshotChanged();
}

QCoro::Task<void> StoreReleaseListing::loadVersions() {
    const std::optional<AppleConnectCredentials> key = selectedKeySet();
    if (!key || !m_selectedAppID) co_return;
    const ResultGuard load(this, m_versionLoads);
    const ResultGuard forApp = load.whileSame([this] { return std::make_pair(m_selectedKeyID, m_selectedAppID); });
    m_isLoading = true;
    emit snapshotChanged();
    QList<StoreVersion> versions;
    std::exception_ptr failure;
    try {
        versions = co_await m_env.api.versions(*m_selectedAppID, *key);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!load.stillCurrent()) co_return;
    // The list of an app or key no longer selected is dropped.
    if (!forApp.stillCurrent()) {
        m_isLoading = false;
        emit snapshotChanged();
        co_return;
    }
    if (failure) {
        m_status.setErrorText(readFailureText(failure));
        m_isLoading = false;
        emit snapshotChanged();
        co_return;
    }
    m_versions = versions;
    const bool listed =
        m_selectedVersionID && std::any_of(versions.begin(), versions.end(),
                                           [&](const StoreVersion &v) { return v.id == *m_selectedVersionID; });
    if (!listed) {
        m_selectedVersionID.reset();
        for (const StoreVersion &version : versions)
            if (preferredVersionStates().contains(version.state.apiValue())) {
                m_selectedVersionID = version.id;
                break;
            }
        if (!m_selectedVersionID && !versions.isEmpty()) m_selectedVersionID = versions.first().id;
    }
    emit snapshotChanged();
    co_await reload(false);
    if (!load.stillCurrent()) co_return;
    m_isLoading = false;
    emit snapshotChanged();
}

QCoro::Task<void> StoreReleaseListing::reload(bool silent) {
    const std::optional<AppleConnectCredentials> key = selectedKeySet();
    const std::optional<StoreApp> app = selectedApp();
    const std::optional<StoreVersion> version = selectedVersion();
    if (!key || !app || !version) co_return;
    // Applies to this version only, and only while no write reached App Store Connect since.
    const ResultGuard read = m_session.beginRead();
    if (!silent) m_isLoading = true;
    m_status.clearError();
    emit snapshotChanged();
    std::optional<StoreVersionState> before;
    if (m_snapshot && m_snapshot->version.id == version->id) before = m_snapshot->version.state;
    StoreSnapshot loaded;
    std::exception_ptr failure;
    try {
        loaded = co_await m_env.api.snapshot(*app, *version, *key);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!read.ownerAlive()) co_return;
    // A snapshot of a version no longer selected, or older than a write, never replaces the one on
    // screen; the flag is the newest read's.
    if (!read.stillCurrent()) {
        if (m_session.isNewestRead(read)) {
            m_isLoading = false;
            emit snapshotChanged();
        }
        co_return;
    }
    if (failure) {
        if (!silent) m_status.setErrorText(readFailureText(failure));
        m_isLoading = false;
        emit snapshotChanged();
        co_return;
    }
    m_snapshot = loaded;
    // The snapshot shows without waiting for the icon.
    refreshAppIcon(loaded);
    m_lastChecked = m_env.now();
    for (StoreVersion &listed : m_versions)
        if (listed.id == loaded.version.id) {
            listed = loaded.version;
            break;
        }
    if (m_carry) {
        QCoro::Task<bool> carrying = m_carry(loaded, before, read);
        const bool carried = co_await std::move(carrying);
        if (!read.ownerAlive()) co_return;
        if (!carried) {
            if (m_session.isNewestRead(read)) {
                m_isLoading = false;
                emit snapshotChanged();
            }
            co_return;
        }
    }
    m_isLoading = false;
    emit snapshotChanged();
    emit snapshotRead();
}

QCoro::Task<void> StoreReleaseListing::selectApp(QString appID) {
    if (m_selectedAppID == appID && !m_versions.isEmpty()) co_return;
    m_selectedAppID = appID;
    m_defaults.setString(StoreReleaseSettings::selectedAppID, appID);
    m_versions.clear();
    m_snapshot.reset();
    m_session.dropReads();
    m_appIcon = m_iconCache->cachedImage(appID);
    // The versions are on their way: until they come this is an app being read, not one without
    // versions, whose home page would show for a moment between two sections.
    if (selectedKeySet()) m_isLoading = true;
    emit snapshotChanged();
    co_await loadVersions();
}

QCoro::Task<void> StoreReleaseListing::selectVersion(QString versionID) {
    if (m_selectedVersionID == versionID) co_return;
    m_selectedVersionID = versionID;
    m_snapshot.reset();
    emit versionChosen();
    emit snapshotChanged();
    co_await reload(false);
}

void StoreReleaseListing::addCreatedVersion(const StoreVersion &version) {
    m_versions.prepend(version);
    m_selectedVersionID = version.id;
    m_snapshot.reset();
    emit snapshotChanged();
}

std::optional<StoreBuild> StoreReleaseListing::iconBuild(const StoreSnapshot &snapshot) {
    if (snapshot.build) return snapshot.build;
    std::optional<StoreBuild> newest;
    for (const StoreBuild &build : snapshot.builds) {
        if (!build.isUsable()) continue;
        const auto date = [](const StoreBuild &b) {
            return b.uploadedDate ? b.uploadedDate->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        };
        if (!newest || date(build) > date(*newest)) newest = build;
    }
    return newest;
}

QCoro::Task<void> StoreReleaseListing::refreshAppIcon(StoreSnapshot snapshot) {
    const QString appID = snapshot.app.id;
    const std::optional<AppleConnectCredentials> key = selectedKeySet();
    if (!key) co_return;
    const std::optional<StoreBuild> build = iconBuild(snapshot);
    if (!build) co_return;
    const ResultGuard stillThisApp =
        ResultGuard(this).whileSelected([this] { return m_selectedAppID; }, std::optional<QString>(appID));
    if (m_iconCache->needsIcon(appID, build->id)) {
        QList<StoreBuildIcon> icons;
        try {
            icons = co_await m_env.api.buildIcons(build->id, *key);
        } catch (...) {
            co_return; // the icon on screen stays; the next refresh asks again
        }
        if (!stillThisApp.ownerAlive()) co_return;
        const std::optional<StoreBuildIcon> icon = StoreBuildIcon::preferred(icons);
        if (!icon) co_return;
        const std::optional<QUrl> url = icon->downloadURL();
        if (url && m_iconCache->needsDownload(build->id, icon->templateURL)) {
            QByteArray bytes;
            try {
                bytes = co_await m_env.api.download(*url);
            } catch (...) {
                co_return;
            }
            if (!stillThisApp.ownerAlive()) co_return;
            // Bytes that are no picture change nothing.
            m_iconCache->update(appID, build->id, icon->templateURL, bytes);
        } else {
            m_iconCache->setEntry(appID, {build->id, icon->templateURL});
            m_iconCache->saveIndex();
            m_iconCache->prune();
        }
    }
    if (!stillThisApp.stillCurrent()) co_return;
    m_appIcon = m_iconCache->cachedImage(appID);
    emit snapshotChanged();
}

std::optional<QImage> StoreReleaseListing::cachedAppIcon(const QString &appID) {
    return m_iconCache->cachedImage(appID);
}

std::optional<QImage> StoreReleaseListing::iconImage(const QString &buildID) {
    return m_iconCache->buildImage(buildID);
}
