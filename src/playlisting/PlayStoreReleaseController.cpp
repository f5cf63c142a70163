#include "playlisting/PlayStoreReleaseController.h"

#include "base/TextRules.h"
#include "credentials/KeyVault.h"
#include "credentials/KeyVaultBackend.h"
#include "credentials/KeyVaultMaterial.h"
#include "credentials/PlaySettings.h"
#include "jobspec/PlayPublishConfig.h"
#include "platform/AppNotifications.h"
#include "platform/AppPaths.h"
#include "platform/Defaults.h"
#include "platform/FileBookmark.h"
#include "platform/GuiThread.h"
#include "play/PlayPublishSettings.h"
#include "play/PlayPublishStore.h"
#include "play/PlayStoreOperations.h"
#include "play/PlayStoreReadiness.h"
#include "play/PlayStoreReviews.h"
#include "play/PlayStoreSetup.h"
#include "play/PlayStoreSync.h"
#include "storeediting/AfterWrite.h"
#include "storeediting/DraftEdits.h"
#include "storeediting/EditLog.h"
#include "storeediting/ReviewDesk.h"
#include "storeimages/StoreImageStaging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

struct PlayStoreControllerTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreReleaseController)
};

} // namespace

PlayStoreReleaseController::PlayStoreReleaseController(Defaults &defaults, PlayPublishStore &settings, PlayStoreAPI api,
                                                       QObject *parent)
    : PlayStoreReleaseController(defaults, settings, std::move(api), Options(), parent) {}

PlayStoreReleaseController::PlayStoreReleaseController(Defaults &defaults, PlayPublishStore &settings, PlayStoreAPI api,
                                                       Options options, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_settings(settings),
      m_api(std::make_unique<PlayStoreAPI>(std::move(api))), m_options(std::move(options)),
      m_images(std::make_unique<StoreImageStaging<PlayStoreFitDestination>>(
          this,
          m_options.stagingDirectory.isEmpty()
              ? QDir(AppPaths::applicationSupport()).filePath(QStringLiteral("PlayStoreStaging"))
              : m_options.stagingDirectory,
          StoreImageStagingCore::Seam{[this](const QString &text) {
                                          if (text.isEmpty())
                                              m_errorText.clear();
                                          else
                                              setError(text, Section::images);
                                      },
                                      [this] { emit changed(); }},
          [this](const PlayStoreFitDestination &destination, const QList<ImageFitBatch::FinishedFile> &files,
                 const QString &notice) { placeFitted(destination, files, notice); })),
      // Only this controller holds the gate, so it goes with it.
      m_busy(std::make_shared<BusyGate>([this] {
          // The reason a request was refused is over when the action it waited for ends.
          if (!m_busy->isBusy() && !m_refusal.isEmpty() && m_errorText == std::exchange(m_refusal, QString()))
              m_errorText.clear();
          emit changed();
      })),
      m_session(
          this, [this] { return trimmedPackageName(); }, m_busy),
      m_history(
          std::make_unique<StoreEditing::EditLog<PlayStoreHistoryEntry>>(defaults, historyKey, playStoreHistoryLimit)),
      m_setupStep(PlayStoreSetup::Step::developerAccount),
      m_reviewDesk(std::make_unique<ReviewDesk>(
          defaults, StoreEditing::ReviewKeys{seenReviewsKey, {}, {}},
          [this] { return std::optional<QString>(trimmedPackageName()); },
          [this] { return config().serviceAccountEntryID + QLatin1Char('\n') + config().serviceAccountPath; },
          [this] { emit changed(); }, [this] { emit replyDraftsChanged(); })) {
    connect(&m_settings, &PlayPublishStore::changed, this, &PlayStoreReleaseController::keysChanged);
    connect(&m_defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == KeyVault::entriesKey)
            keysChanged();
    });
    connect(&AppNotifications::instance(), &AppNotifications::keyVaultStoreDidChange, this,
            &PlayStoreReleaseController::keysChanged);
    // Every change of app or key tells the window, whichever path made it: the reviews follow it
    // there, before any page redraws.
    connect(this, &PlayStoreReleaseController::snapshotChanged, this, &PlayStoreReleaseController::followReviewOwner);
    connect(this, &PlayStoreReleaseController::changed, this, &PlayStoreReleaseController::followReviewOwner);
    m_packageName = PlaySettings::selectedPackage.read(defaults);
    m_setupDone = StoreEditing::readIDSets(m_defaults, setupDoneKey).value(trimmedPackageName());
    // Drafts live in memory only: whatever the staging folder holds now belongs to no draft (a
    // session that ended, a crash, a package changed while a save ran).
    m_images->sweep({});
}

PlayStoreReleaseController::~PlayStoreReleaseController() = default;

const QList<PlayStoreHistoryEntry> &PlayStoreReleaseController::history() const {
    return m_history->entries();
}

PlayStoreReleaseController::ReviewDesk &PlayStoreReleaseController::reviewDesk() {
    return *m_reviewDesk;
}

const PlayStoreReleaseController::ReviewDesk &PlayStoreReleaseController::reviewDesk() const {
    return *m_reviewDesk;
}

QString PlayStoreReleaseController::sectionName(Section section) {
    static const char *const names[] = {"home", "text", "images", "tracks", "reviews", "setup"};
    return QString::fromLatin1(names[static_cast<int>(section)]);
}

std::optional<PlayStoreReleaseController::Section> PlayStoreReleaseController::sectionFromName(const QString &name) {
    for (Section s : {Section::home, Section::text, Section::images, Section::tracks, Section::reviews, Section::setup})
        if (sectionName(s) == name)
            return s;
    return std::nullopt;
}

QString PlayStoreReleaseController::sectionTitle(Section section) {
    switch (section) {
    case Section::home:
        return PlayStoreControllerTexts::tr("홈");
    case Section::text:
        return PlayStoreControllerTexts::tr("문구");
    case Section::images:
        return PlayStoreControllerTexts::tr("이미지");
    case Section::tracks:
        return PlayStoreControllerTexts::tr("트랙");
    case Section::reviews:
        return PlayStoreControllerTexts::tr("리뷰");
    case Section::setup:
        return PlayStoreControllerTexts::tr("앱 설정");
    }
    return {};
}

QString PlayStoreReleaseController::textModeTitle(TextMode mode) {
    return mode == TextMode::byLanguage ? PlayStoreControllerTexts::tr("언어별")
                                        : PlayStoreControllerTexts::tr("필드별");
}

void PlayStoreReleaseController::setSection(Section section) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_section == section)
        return;
    m_section = section;
    emit sectionChanged();
}

void PlayStoreReleaseController::setSetupStep(PlayStoreSetup::Step step) {
    if (m_setupStep == step)
        return;
    m_setupStep = step;
    emit changed();
}

void PlayStoreReleaseController::setSelectedField(PlayStoreField field) {
    if (m_selectedField == field)
        return;
    m_selectedField = field;
    emit changed();
}

void PlayStoreReleaseController::setTextMode(TextMode mode) {
    if (m_textMode == mode)
        return;
    m_textMode = mode;
    emit changed();
}

QString PlayStoreReleaseController::trimmedPackageName() const { return TextRules::trimmed(m_packageName); }

bool PlayStoreReleaseController::namesSameApp(const QString &a, const QString &b) {
    return TextRules::trimmed(a) == TextRules::trimmed(b);
}

void PlayStoreReleaseController::setPackageName(const QString &packageName) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (packageName == m_packageName)
        return;
    packageNameChanged(std::exchange(m_packageName, packageName));
}

void PlayStoreReleaseController::packageNameChanged(const QString &from) {
    // A blank more or less names the same app: its listing, changes and reads stay.
    if (namesSameApp(from, m_packageName)) {
        emit changed();
        return;
    }
    const QString packageName = m_packageName;
    // What was read or is being read belongs to the previous app.
    m_session.dropReads();
    m_isLoading = false;
    PlaySettings::selectedPackage.write(m_defaults, packageName);
    const bool hadSnapshot = m_snapshot.has_value();
    m_snapshot.reset();
    // The previous app's draft goes, and its staged files with it; while a save runs they may be
    // what it is uploading, so they wait for the next start to be swept.
    if (m_draft && !m_session.isWriting()) m_images->discard(m_draft->stagedPaths());
    m_draft.reset();
    m_contactDetails.reset();
    m_setupNotice.clear();
    m_setupDone = StoreEditing::readIDSets(m_defaults, setupDoneKey).value(trimmedPackageName());
    if (hadSnapshot)
        emit snapshotChanged();
    emit changed();
}

QList<PlayStoreHistoryEntry> PlayStoreReleaseController::packageHistory() const {
    QList<PlayStoreHistoryEntry> entries;
    const QString package = trimmedPackageName();
    for (const PlayStoreHistoryEntry &entry : m_history->entries())
        if (entry.owner == package)
            entries << entry;
    return entries;
}

void PlayStoreReleaseController::setSelectedLanguage(const std::optional<QString> &language) {
    if (m_selectedLanguage == language)
        return;
    m_selectedLanguage = language;
    emit changed();
}

void PlayStoreReleaseController::setImageType(const std::optional<PlayStoreImageType> &type) {
    if (m_imageType == type)
        return;
    m_imageType = type;
    emit changed();
}

PlayPublishConfig PlayStoreReleaseController::requestConfig() const {
    PlayPublishConfig request = config();
    request.packageName = m_packageName;
    return request;
}

bool PlayStoreReleaseController::hasServiceAccount() const {
    if (m_options.credentialsUsable)
        return m_options.credentialsUsable(config());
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

void PlayStoreReleaseController::keysChanged() {
    m_serviceAccountUsable.reset();
    emit changed();
}

const PlayPublishConfig &PlayStoreReleaseController::config() const { return m_settings.config(); }

void PlayStoreReleaseController::useServiceAccount(const QString &entryID) {
    m_settings.update([&](PlayPublishConfig &config) {
        config.serviceAccountEntryID = entryID;
        config.serviceAccountPath.clear();
        config.serviceAccountBookmark.reset();
    });
}

void PlayStoreReleaseController::chooseServiceAccountFile(const QString &path) {
    if (path.isEmpty())
        return;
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
    setError(KeyVault::message(outcome.reason), std::nullopt);
}

void PlayStoreReleaseController::clearServiceAccount() {
    m_settings.update([](PlayPublishConfig &config) {
        config.serviceAccountEntryID.clear();
        config.serviceAccountPath.clear();
        config.serviceAccountBookmark.reset();
    });
}

QString PlayStoreReleaseController::appDisplayName() const {
    const QString language = m_selectedLanguage.value_or(
        m_snapshot && !m_snapshot->listings.isEmpty() ? m_snapshot->listings.first().language : QString());
    QString name;
    if (m_draft)
        name = m_draft->value(language, PlayStoreField::title).value_or(QString());
    else if (const PlayStoreListing *listing = m_snapshot ? m_snapshot->listing(language) : nullptr)
        name = listing->texts.value(PlayStoreField::title);
    return name.isEmpty() ? trimmedPackageName() : name;
}

int PlayStoreReleaseController::pendingChangeCount() const {
    if (!m_draft)
        return 0;
    return m_draft->textChangeCount() + (m_draft->imageEdits ? int(m_draft->imageEdits->size()) : 0);
}

std::optional<PlayStoreSync::Plan> PlayStoreReleaseController::plan() const {
    if (!m_draft || !m_snapshot)
        return std::nullopt;
    return PlayStoreSync::makePlan(*m_draft, *m_snapshot);
}

PlayStoreNextAction PlayStoreReleaseController::nextAction() const {
    PlayStoreSnapshot empty;
    empty.packageName = trimmedPackageName();
    return PlayStoreNextAction::next(m_snapshot ? *m_snapshot : empty, m_draft ? &*m_draft : nullptr,
                                     unansweredReviewCount());
}

void PlayStoreReleaseController::recordHistory(PlayStoreHistoryEntry::Kind kind, const QString &title,
                                               const QString &detail, const std::optional<QMap<QString, QString>> &info) {
    recordHistoryFor(trimmedPackageName(), kind, title, detail, info);
}

void PlayStoreReleaseController::recordHistoryFor(const QString &package, PlayStoreHistoryEntry::Kind kind,
                                                  const QString &title, const QString &detail,
                                                  const std::optional<QMap<QString, QString>> &info) {
    if (package.isEmpty())
        return;
    m_history->record(PlayStoreHistoryEntry{QUuid::createUuid(), m_options.now(), package, kind, title, detail, info});
    emit changed();
}

void PlayStoreReleaseController::showWriteFailure(const Write &write, std::exception_ptr failure) {
    if (write.stillSelected()) setError(PlayAPI::userMessage(failure), m_writeSection);
}

bool PlayStoreReleaseController::refuseWhileBusy() {
    if (!m_busy->isBusy()) return false;
    m_refusal = m_busy->refusal();
    setError(m_refusal);
    return true;
}

void PlayStoreReleaseController::setError(const QString &text) { setError(text, m_section); }

void PlayStoreReleaseController::setError(const QString &text, std::optional<Section> section) {
    m_errorText = text;
    m_errorSection = section;
    emit changed();
}

QString PlayStoreReleaseController::shownErrorText() const {
    if (m_errorText.isEmpty() || !m_errorSection || *m_errorSection == m_section) return m_errorText;
    //: %1 is the section whose action failed, as the section bar names it: "이미지".
    return PlayStoreControllerTexts::tr("「%1」에서: %2").arg(sectionTitle(*m_errorSection), m_errorText);
}

void PlayStoreReleaseController::setToast(const QString &text) {
    m_toastMessage = text;
    emit changed();
}

void PlayStoreReleaseController::setDraft(std::optional<PlayStoreDraft> draft) {
    m_draft = std::move(draft);
    emit changed();
}

void PlayStoreReleaseController::editDraft(const std::function<void(PlayStoreDraft &)> &edit) {
    if (!m_draft)
        return;
    PlayStoreDraft copy = *m_draft;
    edit(copy);
    setDraft(std::move(copy));
}

// ---- reading the listing --------------------------------------------------------------------

QCoro::Task<void> PlayStoreReleaseController::load(bool silent) { co_await readListing(silent); }

QCoro::Task<bool> PlayStoreReleaseController::readListing(bool silent, Landing landing) {
    if (!hasServiceAccount())
        co_return false;
    const QString package = trimmedPackageName();
    if (package.isEmpty())
        co_return false;
    // Applies to this package only, and only while no write reached Google Play since it began.
    const ResultGuard reading = m_session.beginRead();
    const PlayPublishConfig config = requestConfig();
    if (!silent)
        m_isLoading = true;
    m_errorText.clear();
    emit changed();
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
            setError(PlayAPI::userMessage(failure), std::nullopt);
        else if (read)
            applySnapshot(std::move(*read), landing);
    }
    if (m_session.isNewestRead(reading)) m_isLoading = false;
    emit changed();
    co_return taken;
}

void PlayStoreReleaseController::applySnapshot(PlayStoreSnapshot snapshot, const Landing &landing) {
    m_snapshot = snapshot;
    m_lastChecked = m_options.now();
    const bool keepLanguage = m_selectedLanguage && (snapshot.listing(*m_selectedLanguage) ||
                                                     (m_draft && m_draft->isAddedLanguage(*m_selectedLanguage)));
    if (!keepLanguage)
        m_selectedLanguage = snapshot.listings.isEmpty() ? std::nullopt : std::optional(snapshot.listings.first().language);
    if (!m_draft) {
        m_draft = PlayStoreDraft::fromSnapshot(snapshot, m_options.now());
        int shots = 0;
        for (const PlayStoreImageMap &byType : std::as_const(snapshot.images))
            for (const QList<PlayStoreImage> &images : byType)
                shots += int(images.size());
        recordHistory(PlayStoreHistoryEntry::Kind::imported, PlayStoreControllerTexts::tr("Google Play 에서 가져옴"),
                      QString(),
                      QMap<QString, QString>{{QStringLiteral("languages"), QString::number(snapshot.listings.size())},
                                             {QStringLiteral("tracks"), QString::number(snapshot.tracks.size())},
                                             {QStringLiteral("shots"), QString::number(shots)}});
    } else {
        // A save's landing comes before the rebase: a rebase takes the store's text as the base of
        // a field without an edit, and the field the user set back while it was sent has none.
        m_draft = (landing ? landing(*m_draft, snapshot) : *m_draft).rebased(snapshot);
    }
    emit snapshotChanged();
    emit changed();
}

// ---- text edits -----------------------------------------------------------------------------

void PlayStoreReleaseController::replaceText(const QString &text, const QString &language, PlayStoreField field) {
    editDraft([&](PlayStoreDraft &draft) { draft.setText(text, language, field); });
}

PlayStoreFieldState PlayStoreReleaseController::fieldState(const QString &language, PlayStoreField field) const {
    if (!m_draft)
        return {PlayStoreFieldState::Unchanged{}};
    return m_draft->fieldState(language, field, m_snapshot ? &*m_snapshot : nullptr);
}

void PlayStoreReleaseController::useGooglePlayText(const QString &language, PlayStoreField field) {
    // Only a language Google Play lists can be in conflict; an added one keeps no base.
    const PlayStoreListing *listing = m_snapshot ? m_snapshot->listing(language) : nullptr;
    if (!listing)
        return;
    const QString remote = listing->texts.value(field);
    editDraft([&](PlayStoreDraft &draft) {
        draft.base[language].insert(field, remote);
        draft.setText(remote, language, field);
    });
}

void PlayStoreReleaseController::keepMyText(const QString &language, PlayStoreField field) {
    const PlayStoreListing *listing = m_snapshot ? m_snapshot->listing(language) : nullptr;
    if (!listing)
        return;
    const QString remote = listing->texts.value(field);
    editDraft([&](PlayStoreDraft &draft) { draft.base[language].insert(field, remote); });
}

void PlayStoreReleaseController::undoTextChange(const QString &language, PlayStoreField field) {
    editDraft([&](PlayStoreDraft &draft) { draft.revertText(language, field); });
}

void PlayStoreReleaseController::addLanguage(const QString &language, const std::optional<QString> &copyingFrom) {
    if (!m_draft)
        return;
    editDraft([&](PlayStoreDraft &draft) { draft.addLanguage(language, copyingFrom); });
    m_selectedLanguage = language;
    m_textMode = TextMode::byLanguage;
    emit changed();
}

void PlayStoreReleaseController::removeAddedLanguage(const QString &language) {
    if (!m_draft)
        return;
    editDraft([&](PlayStoreDraft &draft) { draft.removeAddedLanguage(language); });
    if (m_selectedLanguage == language) {
        m_selectedLanguage = m_snapshot && !m_snapshot->listings.isEmpty()
                                 ? std::optional(m_snapshot->listings.first().language)
                                 : std::nullopt;
        emit changed();
    }
}

void PlayStoreReleaseController::discardChanges() {
    // While a save runs its plan is still being written: the draft it came from stays.
    if (!m_snapshot || isBusy()) return;
    if (m_draft) m_images->discard(m_draft->stagedPaths());
    const QDateTime importedAt = m_draft ? m_draft->importedAt : m_options.now();
    setDraft(PlayStoreDraft::fromSnapshot(*m_snapshot, importedAt));
    reselectLanguageAfterDiscard();
}

void PlayStoreReleaseController::reselectLanguageAfterDiscard() {
    if (!m_selectedLanguage || !m_snapshot || m_snapshot->listing(*m_selectedLanguage))
        return;
    m_selectedLanguage =
        m_snapshot->listings.isEmpty() ? std::nullopt : std::optional(m_snapshot->listings.first().language);
    emit changed();
}

// ---- image edits ----------------------------------------------------------------------------

// ---- save and send for review ---------------------------------------------------------------

void PlayStoreReleaseController::applyUploadProgress(const PlayStoreUploadProgress &progress) {
    if (!m_uploadProgress || m_uploadProgress->total != progress.total || progress.done < m_uploadProgress->done ||
        !(progress.fraction >= m_uploadProgress->fraction))
        return;
    m_uploadProgress = progress;
    emit changed();
}

QCoro::Task<void> PlayStoreReleaseController::saveAndSendForReview() {
    if (!hasServiceAccount() || !m_snapshot)
        co_return;
    const std::optional<PlayStoreSync::Plan> planned = plan();
    if (!planned || !planned->hasWork())
        co_return;
    if (!planned->problems.isEmpty()) {
        setError(planned->problems.join(QLatin1Char('\n')), std::nullopt);
        co_return;
    }
    // One save at a time: a second one would send the same plan again.
    const std::optional<Write> write = m_session.beginWrite(PlayStoreControllerTexts::tr("저장하고 검토에 보내는 중…"));
    if (!write) co_return;
    // The plan is the whole window's, whichever section its button was pressed on.
    m_writeSection.reset();
    const PlayStoreSnapshot snapshot = *m_snapshot;
    const PlayStoreSync::Plan sent = *planned;
    // The draft the plan was made from: what the user does while the save runs is measured
    // against it when the save lands.
    const PlayStoreDraft began = *m_draft;
    const int uploadCount = int(PlayStoreSync::allUploadItems(sent.imageChanges).size());
    // The files the save uploads stay until it is done with them, whatever is taken out meanwhile.
    const std::shared_ptr<void> staged = m_images->holdForWrite(PlayStoreSync::allUploadItems(sent.imageChanges));
    m_reviewNotice.clear();
    m_errorText.clear();
    m_uploadProgress = uploadCount > 0 ? std::optional(PlayStoreUploadProgress{0, uploadCount, 0}) : std::nullopt;
    emit changed();

    // Reports come from the upload threads; each reaches the controller on its own thread, and
    // none once it is gone.
    const ResultGuard alive(this);
    const PlayStoreClient::ProgressReport progress = [this, alive](const PlayStoreUploadProgress &report) {
        alive.post([this, report] { applyUploadProgress(report); });
    };
    std::optional<PlayStoreCommitResult> result;
    std::exception_ptr failure;
    const PlayPublishConfig config = requestConfig();
    try {
        result = co_await m_api->apply(sent, snapshot, config, progress);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!write->ownerAlive()) co_return;
    write->landed();
    if (failure) {
        m_uploadProgress.reset();
        emit changed();
        if (!write->stillSelected()) co_return;
        co_await load(true);
        showWriteFailure(*write, failure);
        co_return;
    }
    const bool notSent = *result != PlayStoreCommitResult::sentForReview;
    const bool held = *result == PlayStoreCommitResult::playHeldReview;
    recordHistoryFor(write->owner(), PlayStoreHistoryEntry::Kind::applied,
                     PlayStoreControllerTexts::tr("Google Play 에 저장 및 검토"), QString(),
                     QMap<QString, QString>{
                         {QStringLiteral("texts"), QString::number(sent.textChanges.size())},
                         {QStringLiteral("images"), QString::number(sent.imageChanges.size())},
                         {QStringLiteral("commit"), QStringLiteral("saveAndReview")},
                         {QStringLiteral("notSentForReview"), notSent ? QStringLiteral("1") : QStringLiteral("0")},
                         {QStringLiteral("playHeldReview"), held ? QStringLiteral("1") : QStringLiteral("0")}});
    // The languages the save added that the user removed while it ran go again.
    const QStringList removed =
        m_draft && write->stillSelected() ? PlayStoreSync::removedWhileCreated(began, sent, *m_draft) : QStringList();
    // The listing is read again first: what each upload became is learnt from it, and the save
    // lands in the draft before the read rebases it.
    bool landedInRead = false;
    const Landing landing = [&](const PlayStoreDraft &now, const PlayStoreSnapshot &after) {
        landedInRead = true;
        return PlayStoreSync::afterWrite(began, sent, PlayStoreSync::Landed::committed(sent, &after), now);
    };
    if (write->stillSelected()) {
        QCoro::Task<bool> reading = readListing(true, landing);
        co_await std::move(reading);
    }
    if (!write->ownerAlive()) co_return;
    m_uploadProgress.reset();
    // Uploaded, these files are on Google Play now, whichever app is shown; a file the draft still
    // lists (its image not known yet) stays with it.
    QStringList uploaded = PlayStoreSync::allUploadItems(sent.imageChanges);
    // What Google Play made of the save shows only on its own app's screen, and only that app's
    // draft is left with what the user did while it ran.
    if (!write->stillSelected()) {
        m_images->discard(uploaded);
        emit changed();
        co_return;
    }
    if (m_draft && !landedInRead)
        setDraft(PlayStoreSync::afterWrite(began, sent, PlayStoreSync::Landed::committed(sent, nullptr), *m_draft));
    const QStringList kept = m_draft ? m_draft->stagedPaths() : QStringList();
    uploaded.removeIf([&](const QString &path) { return kept.contains(path); });
    m_images->discard(uploaded);
    QString removedNote;
    if (!removed.isEmpty()) {
        QCoro::Task<QString> removing = removeLanguagesRemovedMeanwhile(removed, config, *write);
        removedNote = co_await std::move(removing);
        if (!write->ownerAlive()) co_return;
        if (!write->stillSelected()) co_return;
    }
    QStringList missing;
    for (const PlayStoreSync::NewListing &listing : sent.newListings)
        if ((!m_snapshot || !m_snapshot->listing(listing.language)) && !removed.contains(listing.language))
            missing << listing.language;
    if (!missing.isEmpty()) {
        m_errorText = PlayStoreControllerTexts::tr(
                          "Google Play 가 이 언어를 추가하지 않았습니다: %1. Play 가 지원하는 언어인지 확인하세요.")
                          .arg(missing.join(QStringLiteral(", ")));
        m_errorSection.reset();
    }
    if (!sent.newListings.isEmpty() && m_snapshot && m_snapshot->listing(sent.newListings.first().language) &&
        !removed.contains(sent.newListings.first().language))
        m_selectedLanguage = sent.newListings.first().language;
    if (!notSent) {
        m_toastMessage = PlayStoreControllerTexts::tr("Google Play 에 저장하고 검토에 보냈습니다.");
    } else {
        m_toastMessage = PlayStoreControllerTexts::tr("Google Play 에 저장했습니다.");
        if (held)
            m_reviewNotice = PlayStoreControllerTexts::tr(
                "Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console "
                "「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).");
    }
    if (!removedNote.isEmpty()) m_toastMessage += QLatin1Char(' ') + removedNote;
    emit changed();
}

QCoro::Task<QString> PlayStoreReleaseController::removeLanguagesRemovedMeanwhile(QStringList languages,
                                                                                 PlayPublishConfig config,
                                                                                 const Write &write) {
    const QString names = languages.join(QStringLiteral(" · "));
    std::exception_ptr failure;
    try {
        co_await m_api->removeListings(write.owner(), languages, config);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!write.ownerAlive()) co_return QString();
    write.landed();
    if (failure) {
        if (write.stillSelected()) {
            m_errorText =
                PlayStoreControllerTexts::tr(
                    "저장하는 동안 뺀 언어 %1 Google Play 에서 지우지 못해 남아 있습니다. Play Console 에서 "
                    "지우세요.\n%2")
                    .arg(TextRules::withParticle(names, TextRules::Particle::object), PlayAPI::userMessage(failure));
            m_errorSection.reset();
        }
    } else if (write.stillSelected()) {
        QCoro::Task<bool> reading = readListing(true);
        co_await std::move(reading);
        if (!write.ownerAlive()) co_return QString();
    }
    if (failure) co_return QString();
    co_return PlayStoreControllerTexts::tr("저장하는 동안 뺀 언어 %1 Google Play 에서도 지웠습니다.")
        .arg(TextRules::withParticle(names, TextRules::Particle::topic));
}
