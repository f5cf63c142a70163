#include "playlisting/PlayStoreReleaseListing.h"

#include "base/TextRules.h"
#include "credentials/KeyVault.h"
#include "credentials/KeyVaultBackend.h"
#include "credentials/KeyVaultMaterial.h"
#include "credentials/PlaySettings.h"
#include "jobspec/PlayPublishConfig.h"
#include "platform/AppNotifications.h"
#include "platform/Defaults.h"
#include "platform/FileBookmark.h"
#include "platform/GuiThread.h"
#include "play/PlayPublishSettings.h"
#include "play/PlayPublishStore.h"
#include "play/PlayStoreOperations.h"

#include <utility>

PlayStoreReleaseListing::PlayStoreReleaseListing(Defaults &defaults, PlayPublishStore &settings, PlayStoreAPI api,
                                                 Seams seams, PlayStoreReleaseStatus &status, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_settings(settings),
      m_api(std::make_unique<PlayStoreAPI>(std::move(api))), m_seams(std::move(seams)), m_status(status),
      m_session(
          this, [this] { return trimmedPackageName(); }, status.busyGate()) {
    connect(&m_settings, &PlayPublishStore::changed, this, &PlayStoreReleaseListing::keysChanged);
    connect(&m_defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == KeyVault::entriesKey) keysChanged();
    });
    connect(&AppNotifications::instance(), &AppNotifications::keyVaultStoreDidChange, this,
            &PlayStoreReleaseListing::keysChanged);
    m_packageName = PlaySettings::selectedPackage.read(defaults);
}

PlayStoreReleaseListing::~PlayStoreReleaseListing() = default;

QString PlayStoreReleaseListing::trimmedPackageName() const {
    return TextRules::trimmed(m_packageName);
}

bool PlayStoreReleaseListing::namesSameApp(const QString &a, const QString &b) {
    return TextRules::trimmed(a) == TextRules::trimmed(b);
}

void PlayStoreReleaseListing::setPackageName(const QString &packageName) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (packageName == m_packageName) return;
    const QString from = std::exchange(m_packageName, packageName);
    // A blank more or less names the same app: its listing, changes and reads stay.
    if (namesSameApp(from, m_packageName)) {
        emit appChanged();
        return;
    }
    // What was read or is being read belongs to the previous app.
    m_session.dropReads();
    m_isLoading = false;
    PlaySettings::selectedPackage.write(m_defaults, m_packageName);
    const bool hadSnapshot = m_snapshot.has_value();
    m_snapshot.reset();
    emit packageSwitched();
    if (hadSnapshot) emit snapshotChanged();
    emit appChanged();
}

PlayPublishConfig PlayStoreReleaseListing::requestConfig() const {
    PlayPublishConfig request = config();
    request.packageName = m_packageName;
    return request;
}

bool PlayStoreReleaseListing::hasServiceAccount() const {
    if (m_seams.credentialsUsable) return m_seams.credentialsUsable(config());
    // Once the key's own file is gone its body is asked of the keyring, a round trip to another
    // process: every redraw asks this once per setup step, so the answer is kept until the keys
    // or the settings change.
    if (!m_serviceAccountUsable) {
        if (const std::optional<KeyVaultEntry> entry = PlayPublishSettings::serviceAccountEntry(config(), m_defaults))
            m_serviceAccountUsable = KeyVaultMaterial::availability(*entry, KeyVault::sharedBackend()) !=
                                     KeyVaultMaterial::Availability::keychainMissing;
        else
            m_serviceAccountUsable = !config().serviceAccountFileProblem();
    }
    return *m_serviceAccountUsable;
}

void PlayStoreReleaseListing::keysChanged() {
    m_serviceAccountUsable.reset();
    emit appChanged();
}

const PlayPublishConfig &PlayStoreReleaseListing::config() const {
    return m_settings.config();
}

void PlayStoreReleaseListing::useServiceAccount(const QString &entryID) {
    m_settings.update([&](PlayPublishConfig &config) {
        config.serviceAccountEntryID = entryID;
        config.serviceAccountPath.clear();
        config.serviceAccountBookmark.reset();
    });
}

void PlayStoreReleaseListing::chooseServiceAccountFile(const QString &path) {
    if (path.isEmpty()) return;
    const KeyVault::Outcome outcome =
        KeyVault::parseServiceAccount(path, QString(), false, m_defaults, KeyVault::sharedBackend());
    if (outcome.kind != KeyVault::Outcome::Kind::failed) {
        useServiceAccount(outcome.entry.id);
        return;
    }
    m_settings.update([&](PlayPublishConfig &config) {
        config.serviceAccountPath = path;
        config.serviceAccountBookmark = FileBookmark::make(path);
    });
    m_status.setError(KeyVault::message(outcome.reason), std::nullopt);
}

void PlayStoreReleaseListing::clearServiceAccount() {
    m_settings.update([](PlayPublishConfig &config) {
        config.serviceAccountEntryID.clear();
        config.serviceAccountPath.clear();
        config.serviceAccountBookmark.reset();
    });
}

std::optional<QUrl> PlayStoreReleaseListing::playConsoleURL() const {
    const QString package = trimmedPackageName();
    if (package.isEmpty()) return std::nullopt;
    QUrl url(QStringLiteral("https://play.google.com"));
    url.setPath(QStringLiteral("/console/developers/application/") + package + QStringLiteral("/overview"));
    return url;
}

void PlayStoreReleaseListing::showWriteFailure(const Write &write, std::exception_ptr failure) {
    if (write.stillSelected()) m_status.setWriteError(PlayAPI::userMessage(failure));
}

// ---- reading the listing --------------------------------------------------------------------

QCoro::Task<void> PlayStoreReleaseListing::load(bool silent) {
    co_await readListing(silent);
}

QCoro::Task<bool> PlayStoreReleaseListing::readListing(bool silent, Landing landing) {
    if (!hasServiceAccount()) co_return false;
    const QString package = trimmedPackageName();
    if (package.isEmpty()) co_return false;
    // Applies to this package only, and only while no write reached Google Play since it began.
    const ResultGuard reading = m_session.beginRead();
    const PlayPublishConfig config = requestConfig();
    if (!silent) m_isLoading = true;
    m_status.clearError();
    emit appChanged();
    std::optional<PlayStoreSnapshot> read;
    std::exception_ptr failure;
    try {
        read = co_await m_api->snapshot(package, config);
    } catch (...) {
        failure = std::current_exception();
    }
    // The page that started the read may outlive nothing: the controller can go while it runs.
    if (!reading.ownerAlive()) co_return false;
    // An answer for an app the user has left, or older than a write, is never shown.
    const bool taken = reading.stillCurrent() && read && !failure;
    if (reading.stillCurrent()) {
        if (failure && !silent)
            m_status.setError(PlayAPI::userMessage(failure), std::nullopt);
        else if (read)
            applySnapshot(std::move(*read), landing);
    }
    if (m_session.isNewestRead(reading)) m_isLoading = false;
    emit appChanged();
    co_return taken;
}

void PlayStoreReleaseListing::applySnapshot(PlayStoreSnapshot snapshot, const Landing &landing) {
    m_snapshot = snapshot;
    m_lastChecked = now();
    if (m_carry) m_carry(snapshot, landing);
    emit snapshotChanged();
}
