#include "testflight/TestFlightController.h"

#include "testflight/TFBuildDesk.h"
#include "testflight/TFChanges.h"
#include "testflight/TFFeedbackDesk.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TFDraftStore.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/TestFlightAPI.h"
#include "testflight/TestFlightEnvironment.h"
#include "testflight/TestFlightAttempt.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "credentials/KeyVaultBackend.h"
#include "platform/BusyGate.h"
#include "platform/Defaults.h"
#include "platform/OffThreadTask.h"
#include "platform/Outcome.h"
#include "store/StoreConnectAPI.h"
#include "storeediting/EditorStatus.h"

#include <QCoro/QCoroSignal>

#include <algorithm>

namespace {

// The keyring service of the demo-account passwords of stored review-detail drafts.
const QString passwordService = QStringLiteral("com.morlenta.Dovenrik.testflight");
QString passwordAccount(const QString &appID, const char *side) {
    return QStringLiteral("demoAccountPassword.") + QLatin1String(side) + QLatin1Char('.') + appID;
}

using KeyringStatus = KeyVaultBackend::Lookup::Status;

// What the keyring answers for one side's stored password: found puts it in password, unanswered
// its reason in why.
KeyringStatus readPassword(KeyVaultBackend &keyring, const QString &appID, const char *side, QString &password,
                           QString &why) {
    const KeyVaultBackend::Lookup read = keyring.lookUp(passwordAccount(appID, side));
    if (read.status == KeyringStatus::found) password = QString::fromUtf8(read.bytes);
    if (read.status == KeyringStatus::unanswered) why = read.why;
    return read.status;
}

QString messageOf(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return AppleConnectClient::userMessage(e);
    } catch (...) {
        return OutcomeText::describe(error);
    }
}

// Changes the entry of that id; false when the list has none.
template <typename T> bool patchEntry(QList<T> &list, const QString &id, const std::function<void(T &)> &change) {
    for (T &entry : list)
        if (entry.id == id) {
            change(entry);
            return true;
        }
    return false;
}

} // namespace

TestFlightController::TestFlightController(Defaults &defaults, QObject *parent)
    : TestFlightController(defaults, TestFlightEnvironment{}, parent) {}

TestFlightController::TestFlightController(Defaults &defaults, TestFlightEnvironment environment, QObject *parent)
    : QObject(parent), m_defaults(defaults),
      m_drafts(TFDraftStore::of(
          defaults, environment.draftFolder.isEmpty() ? defaults.dataFolder(QStringLiteral("TestFlightDrafts"))
                                                      : environment.draftFolder)),
      m_api(std::make_unique<TestFlightAPI>(environment.api ? *environment.api : TestFlightAPI::live())),
      m_passwords(environment.passwords ? environment.passwords
                                        : std::make_shared<SystemKeychainVaultBackend>(passwordService)),
      m_status(environment.busy ? std::make_unique<EditorStatus>(environment.busy) : std::make_unique<EditorStatus>()),
      m_buildDesk(std::make_unique<TFBuildDesk>(*this, *m_api)), m_changes(std::make_unique<TFChanges>(*this, *m_api)),
      m_feedbackDesk(std::make_unique<TFFeedbackDesk>(*this, defaults, *m_api)),
      m_groupDesk(std::make_unique<TFGroupDesk>(*this, *m_api)),
      m_testerDesk(std::make_unique<TFTesterDesk>(*this, *m_api)) {
    connect(&m_draftSave, &DelayTimer::timeout, this, &TestFlightController::saveDraft);
    // What did not reach the disk is said on the page; it stays in memory and goes with the next
    // write.
    connect(m_drafts.get(), &TFDraftStore::writeFailed, this, [this] {
        const QString unsaved =
            tr("고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.");
        // An apply that stopped for the same lack of room says so first: that line is never replaced.
        const QString stopped = StoreEditing::ApplyJournalFiles::unwrittenText();
        const QString &shown = errorText();
        if (shown.contains(stopped) && !shown.contains(unsaved))
            setErrorText(shown + QLatin1Char('\n') + unsaved);
        else if (!shown.contains(stopped))
            setErrorText(unsaved);
    });
}

TestFlightController::~TestFlightController() {
    if (m_draftSave.isActive()) saveDraft();
}

bool TestFlightController::flushDrafts() {
    return m_drafts->flush();
}

bool TestFlightController::journalOnDisk(const QString &appID) const {
    return m_drafts->journalOnDisk(appID);
}

void TestFlightController::takeInJournal(const QString &appID) {
    m_drafts->journals().takeIn(appID);
}

const QString &TestFlightController::draftFolder() const {
    return m_drafts->folder();
}

QString TestFlightController::title(Page page) {
    switch (page) {
    case Page::builds: return tr("빌드");
    case Page::groups: return tr("그룹 · 테스터");
    case Page::feedback: return tr("피드백");
    }
    return {};
}

QString TestFlightController::reloadTitle() { return tr("TestFlight 다시 읽기"); }

QString TestFlightController::rawValue(Page page) {
    switch (page) {
    case Page::builds: return QStringLiteral("builds");
    case Page::groups: return QStringLiteral("groups");
    case Page::feedback: return QStringLiteral("feedback");
    }
    return {};
}

std::optional<TestFlightController::Page> TestFlightController::pageFromRaw(const QString &raw) {
    for (Page page : {Page::builds, Page::groups, Page::feedback})
        if (rawValue(page) == raw) return page;
    return std::nullopt;
}

void TestFlightController::setPage(Page page) {
    if (m_page == page) return;
    m_page = page;
    Q_EMIT pageChanged();
}

// The status part tells its own changes.
const QString &TestFlightController::errorText() const {
    return m_status->errorText();
}

void TestFlightController::setErrorText(const QString &text) {
    if (errorText() == text) return;
    m_status->setError(text);
}

const QString &TestFlightController::toastMessage() const {
    return m_status->toastMessage();
}

void TestFlightController::setToastMessage(const QString &text) {
    if (toastMessage() == text) return;
    m_status->setToast(text);
}

QString TestFlightController::busyAction() const {
    return m_status->busyAction();
}

void TestFlightController::configure(const std::optional<QString> &appID,
                                     const std::optional<AppleConnectCredentials> &credentials) {
    const auto keyID = [](const std::optional<AppleConnectCredentials> &k) {
        return k ? std::optional<QString>(k->keyID) : std::nullopt;
    };
    if (m_appID == appID && keyID(m_credentials) == keyID(credentials)) return;
    // A save that waits belongs to the draft of the app shown until now.
    if (m_draftSave.isActive()) saveDraft();
    // Whatever is in flight belongs to the previous app or key now.
    m_configuration.invalidate();
    const bool wasLoading = m_loadRunning;
    m_loadRunning = false;
    m_isLoading = false;
    m_appID = appID;
    m_credentials = credentials;
    m_builds.clear();
    m_groups.clear();
    m_loaded = false;
    m_passwordUnrestored = false;
    m_unansweredPasswords.reset();
    m_storedPasswords.reset();
    m_buildDesk->reset();
    m_groupDesk->reset();
    m_feedbackDesk->reset(appID);
    m_testerDesk->reset();
    m_draft = appID ? readStoredDraft(*appID) : TFDraft();
    // Told once everything of the previous app is gone: a page redrawn for one part reads the
    // others already switched.
    m_status->clearError();
    tellAll();
    if (wasLoading) Q_EMIT loadEnded();
}

void TestFlightController::tellAll() {
    Q_EMIT listsChanged();
    Q_EMIT draftChanged();
    Q_EMIT loadingChanged();
    Q_EMIT m_buildDesk->buildViewChanged();
    Q_EMIT m_groupDesk->groupChoiceChanged();
    Q_EMIT m_testerDesk->testersChanged();
    Q_EMIT m_feedbackDesk->feedbackChanged();
}

TFDraft TestFlightController::readStoredDraft(const QString &appID) {
    const std::optional<TFStoredDraft> stored = m_drafts->draft(appID);
    if (!stored) return {};
    TFDraft draft = stored->draft;
    if (draft.reviewDetail) {
        UnansweredPasswords unanswered;
        const auto restore = [&](TFReviewDetail &side, const char *name, bool inKeyring) {
            if (!side.demoAccountPassword.isEmpty()) return KeyringStatus::found;
            const KeyringStatus status = readPassword(*m_passwords, appID, name, side.demoAccountPassword, unanswered.why);
            // A side that put no password in the keyring misses none.
            return inKeyring ? status : KeyringStatus::found;
        };
        TFReviewDetailDraft &review = *draft.reviewDetail;
        unanswered.from = restore(review.from, "from", stored->fromPasswordInKeyring) == KeyringStatus::unanswered;
        const KeyringStatus to = restore(review.to, "to", stored->toPasswordInKeyring);
        if (to != KeyringStatus::found) {
            // The one read from App Store Connect stands in, so nothing is sent for it. A password
            // the keyring lost waits until the user has looked at the detail; one it did not
            // answer for, until it answers.
            review.to.demoAccountPassword = review.from.demoAccountPassword;
            m_passwordUnrestored = to == KeyringStatus::notFound;
            unanswered.to = to == KeyringStatus::unanswered;
            unanswered.toStandIn = review.to.demoAccountPassword;
        }
        if (unanswered.from || unanswered.to) m_unansweredPasswords = unanswered;
        m_storedPasswords = std::pair(review.from.demoAccountPassword, review.to.demoAccountPassword);
    }
    return draft;
}

QCoro::Task<std::optional<QString>> TestFlightController::takeInJournalFile(QString appID) {
    if (m_drafts->journals().known(appID)) co_return QString();
    const ResultGuard guard = forConfiguration();
    auto reading = m_drafts->journals().readOffThread(appID);
    const Outcome<StoreEditing::ApplyJournalFiles::OnDisk> onDisk = co_await reading;
    if (!guard.stillCurrent()) co_return std::nullopt;
    if (m_drafts->journals().known(appID)) co_return QString();
    const StoreEditing::ApplyJournalFiles::AtStart atStart =
        m_drafts->journals().atStart(appID, onDisk.value(), m_draft.applying);
    // The journal is written before the draft that carries it: a kill may leave it alone.
    if (atStart.journal != m_draft.applying) editDraft([&](TFDraft &draft) { draft.applying = atStart.journal; });
    co_return atStart.damaged ? StoreEditing::ApplyJournalFiles::damagedText(*atStart.damaged) : QString();
}

void TestFlightController::storePasswords(const QString &appID, const std::optional<TFReviewDetailDraft> &review) {
    const std::optional<std::pair<QString, QString>> wanted =
        review ? std::optional(std::pair(review->from.demoAccountPassword, review->to.demoAccountPassword)) : std::nullopt;
    // Each keystroke elsewhere in the draft saves it: the keyring is written only when a
    // password itself changed.
    if (wanted == m_storedPasswords) return;
    const auto put = [&](const char *side, const QString &password, bool *unanswered, const QString &standIn) {
        // What the keyring did not answer for stays as it is there until another password takes
        // its place.
        if (unanswered && *unanswered && password == standIn) return;
        const QString account = passwordAccount(appID, side);
        const bool written = password.isEmpty() ? m_passwords->remove(account) : m_passwords->store(password.toUtf8(), account);
        if (unanswered && written) *unanswered = false;
    };
    UnansweredPasswords *unanswered = m_unansweredPasswords ? &*m_unansweredPasswords : nullptr;
    put("from", wanted ? wanted->first : QString(), unanswered ? &unanswered->from : nullptr, QString());
    put("to", wanted ? wanted->second : QString(), unanswered ? &unanswered->to : nullptr,
        unanswered ? unanswered->toStandIn : QString());
    if (unanswered && !unanswered->from && !unanswered->to) m_unansweredPasswords.reset();
    m_storedPasswords = wanted;
}

std::optional<QString> TestFlightController::passwordsUnanswered() const {
    return m_unansweredPasswords ? std::optional(m_unansweredPasswords->why) : std::nullopt;
}

void TestFlightController::readUnansweredPasswords() {
    if (!m_appID || !m_unansweredPasswords || !m_draft.reviewDetail) return;
    UnansweredPasswords unanswered = *m_unansweredPasswords;
    TFReviewDetailDraft review = *m_draft.reviewDetail;
    std::pair<QString, QString> stored = m_storedPasswords.value_or(std::pair<QString, QString>());
    QString read;
    // The "from" side is unanswered only while nothing replaced its empty stand-in.
    if (unanswered.from && readPassword(*m_passwords, *m_appID, "from", read, unanswered.why) != KeyringStatus::unanswered) {
        unanswered.from = false;
        review.from.demoAccountPassword = stored.first = read;
    }
    read.clear();
    if (unanswered.to) {
        const KeyringStatus status = readPassword(*m_passwords, *m_appID, "to", read, unanswered.why);
        const bool standing = review.to.demoAccountPassword == unanswered.toStandIn;
        if (status == KeyringStatus::found) {
            stored.second = read;
            if (standing) review.to.demoAccountPassword = read;
        } else if (status == KeyringStatus::notFound) {
            // Lost after all: the stand-in stays, as for a password found missing at the start.
            stored.second = standing ? review.to.demoAccountPassword : QString();
            m_passwordUnrestored = standing;
        }
        unanswered.to = status == KeyringStatus::unanswered;
    }
    if (unanswered.from || unanswered.to)
        m_unansweredPasswords = unanswered;
    else
        m_unansweredPasswords.reset();
    m_storedPasswords = stored;
    // What the keyring gave back is the draft's own, not an edit made now.
    m_draft.reviewDetail = review;
    saveDraft();
    Q_EMIT draftChanged();
}

void TestFlightController::saveDraftSoon() {
    // Long enough to take many requests into one save, short enough that a program killed in
    // between sends again only what went out in that moment; and never sooner than the last
    // write took, so a draft of thousands of testers is not written more often the larger it is.
    if (!m_draftSave.isActive())
        m_draftSave.start(std::max(std::chrono::milliseconds(100), m_drafts->lastWriteTook()));
}

void TestFlightController::saveDraft() {
    m_draftSave.stop();
    if (!m_appID) return;
    // The journal of an apply stays on disk until it ends, even once nothing is left to send, and
    // so does a review draft whose password the keyring did not answer for.
    if (m_draft.changeCount() == 0 && !m_draft.applying && !m_unansweredPasswords) {
        m_drafts->remove(*m_appID);
        storePasswords(*m_appID, std::nullopt);
        return;
    }
    storePasswords(*m_appID, m_draft.reviewDetail);
    // Encoded and written behind: every mark and every key in a text saves the draft.
    TFStoredDraft stored = TFStoredDraft::of(m_draft);
    if (m_unansweredPasswords) {
        stored.fromPasswordInKeyring = stored.fromPasswordInKeyring || m_unansweredPasswords->from;
        stored.toPasswordInKeyring = stored.toPasswordInKeyring || m_unansweredPasswords->to;
    }
    m_drafts->save(*m_appID, stored);
}

void TestFlightController::changeDraftOf(const QString &appID, const std::function<void(TFDraft &)> &change,
                                         Save save) {
    if (m_appID == appID) {
        editDraft(change, save);
        return;
    }
    std::optional<TFStoredDraft> stored = m_drafts->draft(appID);
    // An unreadable draft stays as it is, for the app's next reading to set it aside.
    if (!stored) return;
    change(stored->draft);
    // The stored passwords are the keyring's: a draft that keeps a review detail stays, since its
    // passwords may be its only change, and one without had its passwords removed when saved.
    if (stored->draft.changeCount() == 0 && !stored->draft.reviewDetail && !stored->draft.applying) {
        m_drafts->remove(appID);
        return;
    }
    m_drafts->save(appID, *stored);
}

void TestFlightController::editDraft(const std::function<void(TFDraft &)> &change, Save save) {
    const std::optional<TFReviewDetailDraft> review = m_draft.reviewDetail;
    change(m_draft);
    // A review draft left with no change but a password the keyring did not answer for keeps its
    // place: that password may be the user's change. Only discarding the review draft drops it.
    if (m_unansweredPasswords && review && !m_draft.reviewDetail)
        m_draft.reviewDetail = TFReviewDetailDraft{review->from, review->from};
    if (m_appID) m_changes->noteMeanwhile(*m_appID, m_draft);
    if (!m_draft.reviewDetail) m_passwordUnrestored = false;
    Q_EMIT draftChanged();
    if (save == Save::soon)
        saveDraftSoon();
    else
        saveDraft();
}

void TestFlightController::discardDraft() {
    m_unansweredPasswords.reset();
    editDraft([](TFDraft &draft) { draft.discardAll(); });
}

void TestFlightController::clearReviewDetailDraft() {
    m_unansweredPasswords.reset();
    editDraft([](TFDraft &draft) { draft.dropReviewDetail(); });
}

void TestFlightController::editReviewDetail(const TFReviewDetail &from, TFReviewDetail to) {
    m_passwordUnrestored = false;
    // Left as it was, the password the keyring did not answer for stands in as the one App Store
    // Connect holds, so the plan shows no change of it.
    if (m_unansweredPasswords && m_unansweredPasswords->to &&
        to.demoAccountPassword == m_unansweredPasswords->toStandIn)
        to.demoAccountPassword = m_unansweredPasswords->toStandIn = from.demoAccountPassword;
    editDraft([&](TFDraft &draft) {
        const bool keep = m_unansweredPasswords.has_value();
        draft.setReviewDetail(TFReviewDetailDraft{from, to});
        if (keep && !draft.reviewDetail) draft.reviewDetail = TFReviewDetailDraft{from, to};
    });
}

std::optional<TFBuild> TestFlightController::build(const std::optional<QString> &buildID) const {
    if (!buildID) return std::nullopt;
    for (const TFBuild &b : m_builds)
        if (b.id == *buildID) return b;
    return std::nullopt;
}

QCoro::Task<void> TestFlightController::load() {
    if (!m_appID || !m_credentials) co_return;
    const QString appID = *m_appID;
    const AppleConnectCredentials key = *m_credentials;
    const ResultGuard guard = forConfiguration();
    m_isLoading = true;
    m_status->clearError();
    readUnansweredPasswords();
    Q_EMIT loadingChanged();

    std::optional<Attempt<QList<TFBuild>>> readBuilds;
    std::optional<Attempt<QList<TFGroup>>> readGroups;
    std::optional<Attempt<QList<TFFeedback>>> readShots;
    std::optional<Attempt<QList<TFFeedback>>> readCrashes;
    for (;;) {
        const ResultGuard unchanged = beforeActions();
        // The four reads run side by side; their results are taken in a fixed order.
        auto builds = attempt(m_api->fetchBuilds(appID, key));
        auto groups = attempt(m_api->fetchGroups(appID, key));
        auto shots = attempt(m_api->fetchFeedback(appID, TFFeedback::Kind::screenshot, key));
        auto crashes = attempt(m_api->fetchFeedback(appID, TFFeedback::Kind::crash, key));
        readBuilds = co_await std::move(builds);
        readGroups = co_await std::move(groups);
        readShots = co_await std::move(shots);
        readCrashes = co_await std::move(crashes);
        if (!guard.stillCurrent()) co_return;
        if (unchanged.stillCurrent()) break;
        // An action went out meanwhile: these lists may predate it, so they are read again.
    }
    const std::exception_ptr error = readBuilds->error ? readBuilds->error : readGroups->error;
    if (error && StoreConnect::isCancellation(error)) {
        m_isLoading = false;
        Q_EMIT loadingChanged();
        co_return;
    }
    if (readBuilds->value) m_builds = *readBuilds->value;
    if (readGroups->value) m_groups = *readGroups->value;
    if (error) m_status->setError(messageOf(error));
    QCoro::Task<std::optional<QString>> takingIn = takeInJournalFile(appID);
    const std::optional<QString> damaged = co_await std::move(takingIn);
    if (!damaged) co_return;
    QCoro::Task<std::optional<StoredText>> settling =
        m_changes->settleJournal(appID, readBuilds->value && readGroups->value);
    co_await std::move(settling);
    if (!guard.stillCurrent()) co_return;
    if (!damaged->isEmpty())
        m_status->setError(errorText().isEmpty() ? *damaged : *damaged + QLatin1Char('\n') + errorText());
    QList<TFFeedback> merged = readShots->value.value_or(QList<TFFeedback>());
    merged << readCrashes->value.value_or(QList<TFFeedback>());
    m_feedbackDesk->adoptFeedback(appID, std::move(merged));
    m_loaded = true;
    m_buildDesk->keepSelection();
    m_groupDesk->keepSelection();
    // The lists, the feedback and both choices changed together, the testers of the groups a
    // settled journal named too.
    tellAll();
    if (const std::optional<QString> selected = m_buildDesk->selectedBuildID())
        co_await m_buildDesk->loadMetrics(*selected);
    if (guard.stillCurrent()) {
        m_isLoading = false;
        Q_EMIT loadingChanged();
    }
}

QCoro::Task<void> TestFlightController::loadIfNeeded() {
    if (m_loaded) co_return;
    if (m_loadRunning) {
        // The load under way is awaited by its starter; this caller waits for its end.
        co_await qCoro(this, &TestFlightController::loadEnded);
        co_return;
    }
    m_loadRunning = true;
    const ResultGuard guard = forConfiguration();
    co_await load();
    if (!guard.stillCurrent()) co_return;
    m_loadRunning = false;
    Q_EMIT loadEnded();
}

QCoro::Task<bool> TestFlightController::runAction(QString busy, std::optional<QString> done, ActionBody body) {
    if (!m_credentials) co_return false;
    const AppleConnectCredentials key = *m_credentials;
    const std::shared_ptr<BusyGate> gate = m_status->busyGate();
    std::optional<BusyGate::Hold> hold(gate->begin(busy));
    if (!*hold) co_return false;
    const ResultGuard target = forConfiguration();
    m_actions.invalidate();
    // The gate may be the App Store editor's, whose change notice reaches only that editor: the
    // error line empties and says so even when it was empty.
    m_status->clearError();
    std::exception_ptr error;
    try {
        co_await body(key);
    } catch (...) {
        error = std::current_exception();
    }
    if (!target.ownerAlive()) co_return false;
    m_actions.invalidate();
    hold.reset();
    // The pages of another app or key show neither this action's failure nor its success.
    const bool told = target.stillCurrent() && (error || done);
    if (told && error)
        m_status->setError(messageOf(error));
    else if (told)
        m_status->setToast(*done);
    // The gate opened again, and its change notice may reach only the App Store editor.
    if (!told) Q_EMIT m_status->statusChanged();
    co_return !error;
}

void TestFlightController::record(const QString &appID, const QString &action, const QString &title,
                                  const StoredText &subject, std::optional<int> count) {
    if (onRecord) onRecord(appID, action, title, subject, count);
}

const TFGroup *TestFlightController::group(const QString &groupID) const {
    for (const TFGroup &g : m_groups)
        if (g.id == groupID) return &g;
    return nullptr;
}

void TestFlightController::setGroups(QList<TFGroup> groups) {
    m_groups = std::move(groups);
    Q_EMIT listsChanged();
}

void TestFlightController::patchGroup(const QString &groupID, const std::function<void(TFGroup &)> &change) {
    if (patchEntry(m_groups, groupID, change)) Q_EMIT listsChanged();
}

void TestFlightController::setBuilds(QList<TFBuild> builds) {
    m_builds = std::move(builds);
    Q_EMIT listsChanged();
}

void TestFlightController::patchBuild(const QString &buildID, const std::function<void(TFBuild &)> &change) {
    if (patchEntry(m_builds, buildID, change)) Q_EMIT listsChanged();
}
