#include "store/StoreReleaseController.h"

#include "platform/OffThreadTask.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "base/TextRules.h"
#include "platform/AppNotifications.h"
#include "platform/AppPaths.h"
#include "platform/Defaults.h"
#include "platform/DesktopNotifications.h"
#include "platform/GuiThread.h"
#include "platform/ResultGuard.h"
#include "store/StoreBuildIcon.h"
#include "store/StoreDraftStore.h"
#include "store/StoreIconCache.h"
#include "store/StoreReleaseEnvironment.h"
#include "storeediting/EditLog.h"
#include "storeediting/ReviewDesk.h"
#include "storeimages/StoreImageStaging.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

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
    static const QStringList states{
        QStringLiteral("PREPARE_FOR_SUBMISSION"), QStringLiteral("READY_FOR_REVIEW"),
        QStringLiteral("WAITING_FOR_REVIEW"),     QStringLiteral("IN_REVIEW"),
        QStringLiteral("REJECTED"),               QStringLiteral("METADATA_REJECTED"),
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

void postDesktopNotification(const QString &title, const QString &body) {
    const QString category = QStringLiteral("build.finished");
    if (DesktopNotifications *notifications = DesktopNotifications::instance())
        notifications->post(title, body, category, {}, DesktopNotifications::request(category, title, {}, true));
}
} // namespace

StoreReleaseController::StoreReleaseController(Defaults &defaults, QObject *parent)
    : StoreReleaseController(defaults, Environment(), parent) {}

StoreReleaseController::StoreReleaseController(Defaults &defaults, Environment environment, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_env(std::make_unique<Environment>(std::move(environment))),
      m_history(std::make_unique<StoreEditing::EditLog<StoreHistoryEntry>>(defaults, StoreReleaseSettings::history,
                                                                           storeHistoryLimit)),
      m_busy(std::make_shared<BusyGate>([this, alive = ResultGuard(this)] {
          // The gate outlives this controller while a TestFlight action holds it.
          if (alive.ownerAlive()) emit statusChanged();
      })),
      m_session(
          this, [this] { return currentSelection(); }, m_busy),
      m_reviewDesk(std::make_unique<ReviewDesk>(
          defaults,
          StoreEditing::ReviewKeys{StoreReleaseSettings::seenReviews, StoreReleaseSettings::knownReviews,
                                   StoreReleaseSettings::replyDrafts},
          // An app chosen but not listed for the key is none yet: after a switch of key the old
          // choice stays until the new key's apps are read.
          [this] {
              const std::optional<StoreApp> app = selectedApp();
              return app ? std::optional<QString>(app->id) : std::nullopt;
          },
          [this] { return m_selectedKeyID.value_or(QString()); }, [this] { emit reviewsChanged(); },
          [this] { emit replyDraftsChanged(); })),
      m_iconCache(std::make_unique<StoreIconCache>(m_env->iconFolder)),
      m_images(std::make_unique<StoreImageStaging<StoreFitDestination>>(
          this,
          m_env->stagingFolder.isEmpty() ? QDir(AppPaths::applicationSupport()).filePath(QStringLiteral("StoreStaging"))
                                         : m_env->stagingFolder,
          StoreImageStagingCore::Seam{[this](const QString &text) { setErrorText(text); },
                                      [this] { emit draftsChanged(); }},
          [this](const StoreFitDestination &destination, const QList<ImageFitBatch::FinishedFile> &finished,
                 const QString &notice) { placeFitted(destination, finished, notice); })) {
    if (!m_env->api.apps) m_env->api = StoreConnectAPI::live();
    if (!m_env->now) m_env->now = [] { return QDateTime::currentDateTimeUtc(); };
    if (!m_env->timers) m_env->timers = Timers::system();
    if (!m_env->notify) m_env->notify = postDesktopNotification;
    m_autoCheck = m_defaults.boolean(StoreReleaseSettings::autoCheck, true);
    if (const std::optional<QString> app = m_defaults.optionalString(StoreReleaseSettings::selectedAppID))
        m_selectedAppID = *app;
    if (m_selectedAppID) m_appIcon = m_iconCache->cachedImage(*m_selectedAppID);
    loadDrafts();
    refreshKeySets();
    connect(&AppNotifications::instance(), &AppNotifications::appleConnectStoreDidChange, this,
            &StoreReleaseController::keysChanged);
    // Every change of key or app tells the snapshot's watchers, whichever path made it: the
    // reviews follow it there, before any page redraws.
    connect(this, &StoreReleaseController::snapshotChanged, this, &StoreReleaseController::followReviewOwner);
}

StoreReleaseController::~StoreReleaseController() {
    if (m_pollCall) m_pollCall->cancel();
}

const QList<StoreReleaseController::Section> &StoreReleaseController::allSections() {
    static const QList<Section> sections{Section::home,       Section::text,    Section::screenshots,
                                         Section::submit,     Section::testflight, Section::reviews};
    return sections;
}

QString StoreReleaseController::sectionName(Section section) {
    static const char *const names[] = {"home", "text", "screenshots", "submit", "testflight", "reviews"};
    return QString::fromLatin1(names[static_cast<int>(section)]);
}

QString StoreReleaseController::sectionTitle(Section section) {
    switch (section) {
    case Section::home: return tr("홈");
    case Section::text: return tr("문구");
    case Section::screenshots: return tr("스크린샷");
    case Section::submit: return tr("심사 제출");
    case Section::testflight: return QStringLiteral("TestFlight");
    case Section::reviews: return tr("리뷰");
    }
    return {};
}

QString StoreReleaseController::textModeName(TextMode mode) {
    return mode == TextMode::byLanguage ? QStringLiteral("byLanguage") : QStringLiteral("byField");
}

void StoreReleaseController::setSection(Section section) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_section == section) return;
    m_section = section;
    emit sectionChanged();
}

void StoreReleaseController::setTextMode(TextMode mode) {
    if (m_textMode == mode) return;
    m_textMode = mode;
    emit sectionChanged();
}

void StoreReleaseController::setSelectedField(StoreField field) {
    if (m_selectedField == field) return;
    m_selectedField = field;
    emit sectionChanged();
}

void StoreReleaseController::setSelectedLocale(const std::optional<QString> &locale) {
    if (m_selectedLocale == locale) return;
    m_selectedLocale = locale;
    emit draftsChanged();
}

void StoreReleaseController::setShotDisplayType(const std::optional<QString> &displayType) {
    if (m_shotDisplayType == displayType) return;
    m_shotDisplayType = displayType;
    emit draftsChanged();
}

void StoreReleaseController::setErrorText(const QString &text) {
    if (m_errorText == text) return;
    m_errorText = text;
    emit statusChanged();
}

void StoreReleaseController::setToast(const QString &text) {
    m_toastMessage = text;
    emit statusChanged();
}

void StoreReleaseController::clearToast() { setToast(QString()); }

std::optional<AppleConnectCredentials> StoreReleaseController::selectedKeySet() const {
    if (!m_selectedKeyID) return std::nullopt;
    for (const AppleConnectCredentials &key : m_keySets)
        if (key.keyID == *m_selectedKeyID) return key;
    return std::nullopt;
}

std::optional<StoreApp> StoreReleaseController::selectedApp() const {
    for (const StoreApp &app : m_apps)
        if (m_selectedAppID && app.id == *m_selectedAppID) return app;
    return std::nullopt;
}

std::optional<StoreVersion> StoreReleaseController::selectedVersion() const {
    for (const StoreVersion &version : m_versions)
        if (m_selectedVersionID && version.id == *m_selectedVersionID) return version;
    return std::nullopt;
}

std::optional<StoreDraft> StoreReleaseController::currentDraft() const {
    const std::optional<QString> id = m_snapshot ? std::optional<QString>(m_snapshot->version.id) : m_selectedVersionID;
    if (!id) return std::nullopt;
    const auto found = m_drafts.constFind(*id);
    return found != m_drafts.constEnd() ? std::optional<StoreDraft>(*found) : std::nullopt;
}

void StoreReleaseController::refreshKeySets() {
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

void StoreReleaseController::keySelectionChanged(const std::optional<QString> &previous) {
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

void StoreReleaseController::chooseKey(const std::optional<QString> &keyID) {
    const std::optional<QString> previous = m_selectedKeyID;
    m_selectedKeyID = keyID;
    keySelectionChanged(previous);
    if (m_selectedKeyID != previous) loadApps();
}

void StoreReleaseController::keysChanged() {
    refreshKeySets();
    if (!m_started || m_keySets.isEmpty()) return;
    restartReviewCheck();
    if (!m_apps.isEmpty() || m_isLoadingApps) return;
    loadApps();
}

void StoreReleaseController::setAutoCheck(bool on) {
    if (m_autoCheck == on) return;
    m_autoCheck = on;
    m_defaults.setBoolean(StoreReleaseSettings::autoCheck, on);
    // Desktop notifications need no permission here; the check only restarts.
    restartReviewCheck();
    emit statusChanged();
}

void StoreReleaseController::start() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_started) return;
    m_started = true;
    ++m_startCount;
    refreshKeySets();
    if (m_keySets.isEmpty()) return;
    restartReviewCheck();
    [](StoreReleaseController *controller, ResultGuard alive) -> QCoro::Task<void> {
        if (controller->m_apps.isEmpty()) co_await controller->loadApps();
        if (alive.ownerAlive()) co_await controller->loadReviews(true);
    }(this, ResultGuard(this));
}

// ---- The five-minute check ----------------------------------------------------------------------

void StoreReleaseController::restartReviewCheck() {
    if (m_pollCall) m_pollCall->cancel();
    m_pollCall.reset();
    m_reviewChecks.invalidate();
    if (!m_autoCheck) return;
    scheduleReviewCheck(ResultGuard(this, m_reviewChecks));
}

void StoreReleaseController::scheduleReviewCheck(ResultGuard check) {
    m_pollCall = m_env->timers->after(std::chrono::seconds(StoreReleaseSettings::reviewCheckSeconds), this,
                                      [this, check] { runReviewCheck(check); });
}

QCoro::Task<void> StoreReleaseController::runReviewCheck(ResultGuard check) {
    if (!check.stillCurrent()) co_return;
    if (m_autoCheck) {
        // Never while a write runs: the listing read now could hold less than the write has sent,
        // and carried onto the draft it would undo the write's own steps there.
        if (!m_session.isWriting()) {
            co_await reload(true);
            if (!check.stillCurrent()) co_return;
        }
        co_await loadReviews(true);
        if (!check.stillCurrent()) co_return;
    }
    // The next check waits its full interval after this one ended.
    scheduleReviewCheck(check);
}

bool StoreReleaseController::isReviewCheckScheduled() const {
    return m_pollCall && m_pollCall->isPending();
}

// ---- Loading ------------------------------------------------------------------------------------

QCoro::Task<void> StoreReleaseController::loadApps() {
    const std::optional<AppleConnectCredentials> key = selectedKeySet();
    if (!key) co_return;
    const ResultGuard load(this, m_appLoads);
    // A newer load, or another key, owns the flag and the lists once this one is stale.
    const ResultGuard forKey = load.whileSame([this] { return m_selectedKeyID; });
    m_isLoadingApps = true;
    m_errorText.clear();
    emit snapshotChanged();
    emit statusChanged();
    QList<StoreApp> apps;
    std::exception_ptr failure;
    try {
        apps = co_await m_env->api.apps(*key);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!forKey.stillCurrent()) co_return;
    if (failure) {
        m_isLoadingApps = false;
        setErrorText(readFailureText(failure));
        emit snapshotChanged();
        co_return;
    }
    m_apps = apps;
    const bool listed = m_selectedAppID && std::any_of(apps.begin(), apps.end(), [&](const StoreApp &a) {
                            return a.id == *m_selectedAppID;
                        });
    if (!listed) m_selectedAppID = apps.size() == 1 ? std::optional<QString>(apps.first().id) : std::nullopt;
    emit snapshotChanged();
    if (m_selectedAppID) co_await loadVersions();
    if (!load.stillCurrent()) co_return;
    m_isLoadingApps = false;
    emit snapshotChanged();
}

QCoro::Task<void> StoreReleaseController::loadVersions() {
    const std::optional<AppleConnectCredentials> key = selectedKeySet();
    if (!key || !m_selectedAppID) co_return;
    const ResultGuard load(this, m_versionLoads);
    const ResultGuard forApp = load.whileSame([this] { return std::make_pair(m_selectedKeyID, m_selectedAppID); });
    m_isLoading = true;
    emit snapshotChanged();
    QList<StoreVersion> versions;
    std::exception_ptr failure;
    try {
        versions = co_await m_env->api.versions(*m_selectedAppID, *key);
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
        setErrorText(readFailureText(failure));
        m_isLoading = false;
        emit snapshotChanged();
        co_return;
    }
    m_versions = versions;
    const bool listed = m_selectedVersionID && std::any_of(versions.begin(), versions.end(), [&](const StoreVersion &v) {
                            return v.id == *m_selectedVersionID;
                        });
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

QCoro::Task<void> StoreReleaseController::reload(bool silent) {
    const std::optional<AppleConnectCredentials> key = selectedKeySet();
    const std::optional<StoreApp> app = selectedApp();
    const std::optional<StoreVersion> version = selectedVersion();
    if (!key || !app || !version) co_return;
    // Applies to this version only, and only while no write reached App Store Connect since.
    const ResultGuard read = m_session.beginRead();
    if (!silent) m_isLoading = true;
    m_errorText.clear();
    emit statusChanged();
    emit snapshotChanged();
    std::optional<StoreVersionState> before;
    if (m_snapshot && m_snapshot->version.id == version->id) before = m_snapshot->version.state;
    StoreSnapshot loaded;
    std::exception_ptr failure;
    try {
        loaded = co_await m_env->api.snapshot(*app, *version, *key);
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
        if (!silent) setErrorText(readFailureText(failure));
        m_isLoading = false;
        emit snapshotChanged();
        co_return;
    }
    m_snapshot = loaded;
    // The snapshot shows without waiting for the icon.
    refreshAppIcon(loaded);
    m_lastChecked = m_env->now();
    for (StoreVersion &listed : m_versions)
        if (listed.id == loaded.version.id) {
            listed = loaded.version;
            break;
        }
    if (!m_drafts.contains(loaded.version.id)) {
        importDraft(loaded);
    } else {
        // Staged files the version's sets may hold already, from an apply cut short before the
        // draft learnt what its uploads became, are told by their checksums, off this thread.
        QMap<QString, QString> recognised;
        if (const QList<StoreUploadCheck> checks = m_drafts.value(loaded.version.id).uploadChecks(loaded);
            !checks.isEmpty()) {
            QCoro::Task<QMap<QString, QString>> recognising = recogniseUploads(checks);
            recognised = co_await std::move(recognising);
            if (!read.ownerAlive()) co_return;
            if (!read.stillCurrent() || !m_drafts.contains(loaded.version.id)) {
                if (m_session.isNewestRead(read)) {
                    m_isLoading = false;
                    emit snapshotChanged();
                }
                co_return;
            }
        }
        const StoreDraft before = m_drafts.value(loaded.version.id);
        StoreDraft next = before.rebased(loaded, recognised);
        // A journal no apply of this run keeps is one a quit or a kill cut short: the history
        // gets the line that apply never wrote, with what it sent.
        const bool cutShort = before.applying && !m_applying.contains(loaded.version.id);
        if (cutShort || (!recognised.isEmpty() && !m_applying.contains(loaded.version.id))) {
            recordCutShortApply(before, recognised, loaded);
            next.applying.reset();
        }
        m_images->discard(recognised.keys());
        saveDraft(next);
    }
    const std::optional<StoreDraft> draft = currentDraft();
    const bool keepLocale =
        m_selectedLocale && (loaded.localization(*m_selectedLocale) ||
                             (draft && draft->addedLocales && draft->addedLocales->contains(*m_selectedLocale)));
    if (!keepLocale)
        m_selectedLocale = loaded.localizations.isEmpty() ? std::nullopt
                                                          : std::optional<QString>(loaded.localizations.first().locale);
    if (before && !(*before == loaded.version.state)) recordStateChange(*before, loaded.version.state, loaded);
    m_isLoading = false;
    emit snapshotChanged();
    emit draftsChanged();
}

QCoro::Task<QMap<QString, QString>> StoreReleaseController::recogniseUploads(QList<StoreUploadCheck> checks) {
    auto hashing = runOffThread([checks] {
        QMap<QString, QString> checksums;
        for (const StoreUploadCheck &check : checks) {
            try {
                checksums.insert(check.path, StoreConnect::screenshotChecksum(check.path));
            } catch (const std::exception &) {
                // A file that cannot be read is uploaded again if it still can be, or reported
                // missing by the plan.
            }
        }
        return checksums;
    });
    const QMap<QString, QString> checksums = (co_await hashing).value();
    QMap<QString, QString> recognised;
    QSet<QString> taken;
    for (const StoreUploadCheck &check : checks) {
        const QString checksum = checksums.value(check.path);
        if (checksum.isEmpty()) continue;
        for (const StoreScreenshot &shot : check.candidates)
            if (!taken.contains(shot.id) && shot.checksum.compare(checksum, Qt::CaseInsensitive) == 0) {
                recognised.insert(check.path, shot.id);
                taken.insert(shot.id);
                break;
            }
    }
    co_return recognised;
}

void StoreReleaseController::recordCutShortApply(const StoreDraft &before, const QMap<QString, QString> &recognised,
                                                 const StoreSnapshot &snapshot) {
    QStringList lines = before.applying ? before.applying->landed : QStringList();
    if (before.shotEdits)
        for (auto it = before.shotEdits->begin(); it != before.shotEdits->end(); ++it)
            for (const StoreShotItem &item : it->items)
                if (const StoreShotItem::Local *file = item.localFile(); file && recognised.contains(file->path)) {
                    const QString line =
                        tr("스크린샷 %1 · %2").arg(it.key().section(QLatin1Char('|'), 0, 0), file->fileName);
                    if (!lines.contains(line)) lines << line;
                }
    recordHistoryFor(snapshot.app.id, StoreHistoryEntry::Kind::applied, tr("App Store Connect 에 일부 적용"),
                     tr("적용이 끝나기 전에 멈췄습니다. 보낸 것: %1")
                         .arg(lines.isEmpty() ? tr("없음") : lines.join(QStringLiteral(" · "))),
                     QMap<QString, QString>{{QStringLiteral("version"), snapshot.version.versionString},
                                            {QStringLiteral("cutShort"), QStringLiteral("1")}});
}

QCoro::Task<void> StoreReleaseController::selectApp(QString appID) {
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

QCoro::Task<void> StoreReleaseController::selectVersion(QString versionID) {
    if (m_selectedVersionID == versionID) co_return;
    m_selectedVersionID = versionID;
    m_snapshot.reset();
    m_shotDisplayType.reset();
    emit snapshotChanged();
    co_await reload(false);
}

std::optional<StoreBuild> StoreReleaseController::iconBuild(const StoreSnapshot &snapshot) {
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

QCoro::Task<void> StoreReleaseController::refreshAppIcon(StoreSnapshot snapshot) {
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
            icons = co_await m_env->api.buildIcons(build->id, *key);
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
                bytes = co_await m_env->api.download(*url);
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

std::optional<QImage> StoreReleaseController::cachedAppIcon(const QString &appID) {
    return m_iconCache->cachedImage(appID);
}

std::optional<QImage> StoreReleaseController::iconImage(const QString &buildID) {
    return m_iconCache->buildImage(buildID);
}
