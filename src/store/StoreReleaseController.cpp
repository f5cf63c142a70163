#include "store/StoreReleaseController.h"

#include "platform/AppNotifications.h"
#include "platform/DesktopNotifications.h"
#include "platform/GuiThread.h"
#include "platform/ResultGuard.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseEnvironment.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"

namespace {
void postDesktopNotification(const QString &title, const QString &body) {
    const QString category = QStringLiteral("build.finished");
    if (DesktopNotifications *notifications = DesktopNotifications::instance())
        notifications->post(title, body, category, {}, DesktopNotifications::request(category, title, {}, true));
}
} // namespace

StoreReleaseController::StoreReleaseController(Defaults &defaults, QObject *parent)
    : StoreReleaseController(defaults, Environment(), parent) {}

StoreReleaseController::StoreReleaseController(Defaults &defaults, Environment environment, QObject *parent)
    : QObject(parent), m_env(std::make_unique<Environment>(std::move(environment))) {
    if (!m_env->api.apps) m_env->api = StoreConnectAPI::live();
    if (!m_env->now) m_env->now = [] { return QDateTime::currentDateTimeUtc(); };
    if (!m_env->timers) m_env->timers = Timers::system();
    if (!m_env->notify) m_env->notify = postDesktopNotification;
    const Environment &env = *m_env;
    m_navigation = std::make_unique<StoreReleaseNavigation>();
    m_status = std::make_unique<StoreReleaseStatus>();
    m_listing = std::make_unique<StoreReleaseListing>(defaults, env, *m_status);
    // A change of review state is told on the desktop only while the automatic check is on.
    m_history = std::make_unique<StoreReleaseHistory>(defaults, env, *m_listing,
                                                      [this](const QString &title, const QString &body) {
                                                          if (m_reviews->autoCheck()) m_env->notify(title, body);
                                                      });
    m_drafts = std::make_unique<StoreReleaseDrafts>(defaults, env, *m_listing, *m_history, *m_status);
    m_shots = std::make_unique<StoreReleaseShots>(env, *m_listing, *m_drafts, *m_status);
    // The rows of the sets are drawn from the drafts; their staging and uploads count as drafts
    // changing, as the pages redraw on.
    connect(m_shots.get(), &StoreReleaseShots::shotsChanged, m_drafts.get(), &StoreReleaseDrafts::draftsChanged);
    m_listing->setCarry(
        [drafts = m_drafts.get()](StoreSnapshot loaded, std::optional<StoreVersionState> before, ResultGuard read) {
            return drafts->carry(std::move(loaded), std::move(before), std::move(read));
        });
    m_publishing = std::make_unique<StoreReleasePublishing>(env, *m_navigation, *m_listing, *m_status, *m_history,
                                                            *m_drafts, *m_shots);
    m_listing->refreshKeySets();
    // From here on the reviews follow the key and the app, the first to hear of either.
    m_reviews = std::make_unique<StoreReleaseReviews>(defaults, env, *m_navigation, *m_listing, *m_status);
    connect(&AppNotifications::instance(), &AppNotifications::appleConnectStoreDidChange, this,
            &StoreReleaseController::keysChanged);
}

StoreReleaseController::~StoreReleaseController() = default;

StoreReleaseParts StoreReleaseController::parts() const {
    return {*m_navigation, *m_status, *m_listing, *m_history, *m_drafts, *m_shots, *m_publishing, *m_reviews};
}

const std::shared_ptr<BusyGate> &StoreReleaseController::busyGate() const {
    return m_status->busyGate();
}

void StoreReleaseController::keysChanged() {
    m_listing->refreshKeySets();
    if (!m_started || m_listing->keySets().isEmpty()) return;
    m_reviews->restartCheck();
    if (!m_listing->apps().isEmpty() || m_listing->isLoadingApps()) return;
    m_listing->loadApps();
}

void StoreReleaseController::start() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_started) return;
    m_started = true;
    ++m_startCount;
    m_listing->refreshKeySets();
    if (m_listing->keySets().isEmpty()) return;
    m_reviews->restartCheck();
    [](StoreReleaseListing *listing, StoreReleaseReviews *reviews, ResultGuard alive) -> QCoro::Task<void> {
        if (listing->apps().isEmpty()) co_await listing->loadApps();
        if (alive.ownerAlive()) co_await reviews->loadReviews(true);
    }(m_listing.get(), m_reviews.get(), ResultGuard(this));
}
