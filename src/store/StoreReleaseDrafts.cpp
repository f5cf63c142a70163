// The drafts of the App Store editor and a snapshot read carried into them.

#include "store/StoreReleaseDrafts.h"

#include "base/DovenrikError.h"

#include "platform/Defaults.h"
#include "platform/OffThreadTask.h"
#include "store/StoreConnectAPI.h"
#include "store/StoreDraftStore.h"
#include "store/StoreReleaseEnvironment.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseSettings.h"
#include "store/StoreReleaseStatus.h"
#include "store/StoreReleaseTexts.h"

#include <exception>

StoreReleaseDrafts::StoreReleaseDrafts(Defaults &defaults, const StoreReleaseEnvironment &env,
                                       const StoreReleaseListing &listing, StoreReleaseHistory &history,
                                       StoreReleaseStatus &status, QObject *parent)
    : QObject(parent), m_env(env), m_listing(listing), m_history(history) {
    const QString folder =
        env.draftFolder.isEmpty() ? defaults.dataFolder(QStringLiteral("StoreDrafts")) : env.draftFolder;
    m_store = std::make_unique<StoreDraftStore>(defaults, StoreReleaseSettings::drafts, folder);
    connect(m_store.get(), &StoreDraftStore::writeFailed, this, [&status] {
        status.setErrorText(StoreReleaseTexts::tr(
            "고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다."));
    });
    m_drafts = m_store->load();
    // A snapshot read has shown: the drafts shown with it may have changed.
    connect(&listing, &StoreReleaseListing::snapshotRead, this, &StoreReleaseDrafts::draftsChanged);
}

StoreReleaseDrafts::~StoreReleaseDrafts() = default;

std::optional<StoreDraft> StoreReleaseDrafts::currentDraft() const {
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    const std::optional<QString> id =
        snapshot ? std::optional<QString>(snapshot->version.id) : m_listing.selectedVersionID();
    if (!id) return std::nullopt;
    const auto found = m_drafts.constFind(*id);
    return found != m_drafts.constEnd() ? std::optional<StoreDraft>(*found) : std::nullopt;
}

bool StoreReleaseDrafts::flushDrafts() {
    return m_store->flush();
}

QStringList StoreReleaseDrafts::heldFiles() const {
    QStringList held;
    for (const StoreDraft &draft : m_drafts)
        held << draft.localFilePaths();
    return held;
}

const QList<QByteArray> &StoreReleaseDrafts::unreadableDrafts() const {
    return m_store->unreadable();
}

void StoreReleaseDrafts::saveDraft(const StoreDraft &draft) {
    m_drafts.insert(draft.versionID, draft);
    // Only this version's file is written, off the GUI thread.
    m_store->save(draft);
    emit draftsChanged();
}

void StoreReleaseDrafts::changeDraft(const std::function<void(StoreDraft &)> &change) {
    std::optional<StoreDraft> draft = currentDraft();
    if (!draft) return;
    change(*draft);
    saveDraft(*draft);
}

void StoreReleaseDrafts::changeDraftOf(const QString &versionID, const std::function<void(StoreDraft &)> &change) {
    const auto stored = m_drafts.constFind(versionID);
    if (stored == m_drafts.constEnd()) return;
    StoreDraft draft = *stored;
    change(draft);
    saveDraft(draft);
}

void StoreReleaseDrafts::setSelectedLocale(const std::optional<QString> &locale) {
    if (m_selectedLocale == locale) return;
    m_selectedLocale = locale;
    emit draftsChanged();
}

// ---- Edits --------------------------------------------------------------------------------------

void StoreReleaseDrafts::setText(const QString &text, const QString &locale, StoreField field) {
    changeDraft([&](StoreDraft &draft) { draft.setText(text, locale, field); });
}

void StoreReleaseDrafts::addLocale(const QString &locale, const std::optional<QString> &copyFrom) {
    if (!currentDraft()) return;
    changeDraft([&](StoreDraft &draft) { draft.addLocale(locale, copyFrom); });
    setSelectedLocale(locale);
}

void StoreReleaseDrafts::cancelAddedLocale(const QString &locale) {
    if (!currentDraft()) return;
    changeDraft([&](StoreDraft &draft) { draft.cancelAddedLocale(locale); });
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    if (m_selectedLocale == locale)
        setSelectedLocale(snapshot && !snapshot->localizations.isEmpty()
                              ? std::optional<QString>(snapshot->localizations.first().locale)
                              : std::nullopt);
}

void StoreReleaseDrafts::useRemoteText(const QString &locale, StoreField field) {
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    if (!snapshot) return;
    const StoreLocale *remote = snapshot->localization(locale);
    const QString text = remote ? remote->fields.value(field) : QString();
    changeDraft([&](StoreDraft &draft) {
        draft.base[locale].insert(field, text);
        if (auto edit = draft.edits.find(locale); edit != draft.edits.end()) {
            edit->remove(field);
            if (edit->isEmpty()) draft.edits.erase(edit);
        }
    });
}

void StoreReleaseDrafts::keepLocalText(const QString &locale, StoreField field) {
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    if (!snapshot) return;
    const StoreLocale *remote = snapshot->localization(locale);
    const QString text = remote ? remote->fields.value(field) : QString();
    changeDraft([&](StoreDraft &draft) { draft.base[locale].insert(field, text); });
}

void StoreReleaseDrafts::setNotes(const QString &notes) {
    changeDraft([&](StoreDraft &draft) { draft.setNotes(notes); });
}

void StoreReleaseDrafts::discardChanges() {
    if (!m_listing.snapshot()) return;
    const StoreSnapshot snapshot = *m_listing.snapshot();
    if (const std::optional<StoreDraft> draft = currentDraft(); draft && !draft->localFilePaths().isEmpty())
        emit filesReleased(draft->localFilePaths());
    const auto stored = m_drafts.constFind(snapshot.version.id);
    // Discarded as each edit put back: an apply under way reads what it sends as set back.
    saveDraft(stored != m_drafts.constEnd() ? stored->discarded(snapshot)
                                            : StoreDraft::imported(snapshot, m_env.now()));
    if (m_selectedLocale && !snapshot.localization(*m_selectedLocale))
        setSelectedLocale(snapshot.localizations.isEmpty()
                              ? std::nullopt
                              : std::optional<QString>(snapshot.localizations.first().locale));
}

std::optional<StoreSync::FieldIssue> StoreReleaseDrafts::fieldIssue(const QString &locale, StoreField field) const {
    const std::optional<StoreDraft> draft = currentDraft();
    if (!draft) return std::nullopt;
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    return StoreSync::fieldIssue(*draft, locale, field, snapshot ? &*snapshot : nullptr);
}

std::optional<StoreSync::Plan> StoreReleaseDrafts::plan() const {
    const std::optional<StoreDraft> draft = currentDraft();
    if (!draft || !m_listing.snapshot()) return std::nullopt;
    return StoreSync::makePlan(*draft, *m_listing.snapshot());
}

// ---- The apply journal --------------------------------------------------------------------------

void StoreReleaseDrafts::beginJournal(const QString &versionID) {
    // The journal stands in the version's stored draft until the apply ends: read at a later
    // start, it tells an apply a quit or a kill cut short.
    m_applying.insert(versionID);
    changeDraftOf(versionID,
                  [&](StoreDraft &draft) { draft.applying = StoreEditing::ApplyJournal{m_env.now(), {}, {}, {}}; });
}

void StoreReleaseDrafts::sending(const QString &versionID, const QString &step) {
    changeDraftOf(versionID, [&](StoreDraft &draft) {
        if (draft.applying) draft.applying->sending(step);
    });
    // Sent unrecorded, a request a kill cut short would be one nothing says went.
    if (!m_store->journalOnDisk(versionID)) throw DovenrikError(StoreEditing::ApplyJournalFiles::unwrittenText());
}

void StoreReleaseDrafts::answered(const QString &versionID, const QStringList &steps, const StoredText &line) {
    changeDraftOf(versionID, [&](StoreDraft &draft) {
        if (!draft.applying) return;
        for (const QString &step : steps)
            draft.applying->answered(step, {});
        draft.applying->noteLanded(line);
    });
}

void StoreReleaseDrafts::noteLanded(const QString &versionID, const StoredText &line) {
    changeDraftOf(versionID, [&](StoreDraft &draft) {
        if (draft.applying) draft.applying->noteLanded(line);
    });
}

void StoreReleaseDrafts::endJournal(const QString &versionID) {
    m_applying.remove(versionID);
    changeDraftOf(versionID, [](StoreDraft &draft) { draft.applying.reset(); });
}

// ---- A snapshot read ----------------------------------------------------------------------------

QCoro::Task<bool> StoreReleaseDrafts::carry(StoreSnapshot loaded, std::optional<StoreVersionState> before,
                                            ResultGuard read) {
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
            if (!read.ownerAlive()) co_return false;
            if (!read.stillCurrent() || !m_drafts.contains(loaded.version.id)) co_return false;
        }
        const StoreDraft was = m_drafts.value(loaded.version.id);
        // A journal no apply of this run keeps is one a quit or a kill cut short: what it left
        // under way is settled against the listing just read (a text the store holds as sent is
        // the base from now on, a reservation without its file goes), and the history gets the
        // line that apply never wrote, with what it sent.
        const bool ownApply = m_applying.contains(loaded.version.id);
        const bool cutShort = was.applying && !ownApply;
        StoreCutShortApply told;
        StoreDraft next = (cutShort ? was.settledApply(loaded, told) : was).rebased(loaded, recognised);
        if (cutShort || (!recognised.isEmpty() && !ownApply)) {
            recordCutShortApply(was, told, recognised, loaded);
            next.applying.reset();
        }
        if (!recognised.isEmpty()) emit filesReleased(recognised.keys());
        saveDraft(next);
        // No reservation is deleted under an apply of this run: its uploads may be the ones.
        if (next.strayReservations && !ownApply) {
            QCoro::Task<bool> deleting = deleteStrayReservations(loaded.version.id);
            if (!co_await std::move(deleting)) co_return false;
            if (!read.stillCurrent()) co_return false;
        }
    }
    const std::optional<StoreDraft> draft = currentDraft();
    const bool keepLocale =
        m_selectedLocale && (loaded.localization(*m_selectedLocale) ||
                             (draft && draft->addedLocales && draft->addedLocales->contains(*m_selectedLocale)));
    if (!keepLocale)
        m_selectedLocale =
            loaded.localizations.isEmpty() ? std::nullopt : std::optional<QString>(loaded.localizations.first().locale);
    if (before && !(*before == loaded.version.state))
        m_history.recordStateChange(*before, loaded.version.state, loaded);
    co_return true;
}

void StoreReleaseDrafts::importDraft(const StoreSnapshot &snapshot) {
    saveDraft(StoreDraft::imported(snapshot, m_env.now()));
    int shots = 0;
    for (const QList<StoreScreenshot> &list : snapshot.screenshots)
        shots += int(list.size());
    const int locales = int(snapshot.localizations.size());
    m_history.recordHistoryFor(snapshot.app.id, StoreHistoryEntry::Kind::imported,
                               StoreReleaseTexts::tr("App Store Connect 에서 가져옴"),
                               StoreReleaseTexts::tr("%1 · %2개 언어 · 스크린샷 %3장")
                                   .arg(snapshot.version.versionString)
                                   .arg(locales)
                                   .arg(shots),
                               QMap<QString, QString>{{QStringLiteral("version"), snapshot.version.versionString},
                                                      {QStringLiteral("locales"), QString::number(locales)},
                                                      {QStringLiteral("shots"), QString::number(shots)}});
}

QCoro::Task<QMap<QString, QString>> StoreReleaseDrafts::recogniseUploads(QList<StoreUploadCheck> checks) {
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

QCoro::Task<bool> StoreReleaseDrafts::deleteStrayReservations(QString versionID) {
    const std::optional<AppleConnectCredentials> key = m_listing.selectedKeySet();
    const std::optional<QStringList> strays = m_drafts.value(versionID).strayReservations;
    if (!key || !strays) co_return true;
    const ResultGuard alive(this);
    QStringList gone;
    for (const QString &id : *strays) {
        try {
            co_await m_env.api.deleteScreenshot(id, *key);
            gone << id;
        } catch (const AppleConnectClient::ClientError &e) {
            // Gone already (deleted on App Store Connect meanwhile): nothing is left to delete.
            if (e.kind() == AppleConnectClient::ClientError::Kind::http && e.status() == 404) gone << id;
        } catch (...) {
        }
        if (!alive.ownerAlive()) co_return false;
    }
    changeDraftOf(versionID, [&](StoreDraft &draft) {
        if (!draft.strayReservations) return;
        draft.strayReservations->removeIf([&](const QString &id) { return gone.contains(id); });
        if (draft.strayReservations->isEmpty()) draft.strayReservations.reset();
    });
    co_return true;
}

void StoreReleaseDrafts::recordCutShortApply(const StoreDraft &before, const StoreCutShortApply &told,
                                             const QMap<QString, QString> &recognised, const StoreSnapshot &snapshot) {
    // Kept as what it says: the history words it in the language it is read in.
    const char *context = "StoreReleaseController";
    QList<StoredText> lines = told.landed;
    if (before.shotEdits)
        for (auto it = before.shotEdits->begin(); it != before.shotEdits->end(); ++it)
            for (const StoreShotItem &item : it->items)
                if (const StoreShotItem::Local *file = item.localFile(); file && recognised.contains(file->path)) {
                    const StoredText line =
                        StoredText::translated(context, QT_TRANSLATE_NOOP("StoreReleaseController", "스크린샷 %1 · %2"))
                            .arg(StoredText::outside(it.key().section(QLatin1Char('|'), 0, 0)),
                                 StoredText::outside(file->fileName));
                    if (!lines.contains(line)) lines << line;
                }
    // What the listing cannot tell is named as what may have landed, never as nothing sent.
    const StoredText unsure = StoredText::joined(told.unsure, QStringLiteral(" · "));
    const StoredText sent = lines.isEmpty()
                                ? StoredText::translated(context, QT_TRANSLATE_NOOP("StoreReleaseController", "없음"))
                                : StoredText::joined(lines, QStringLiteral(" · "));
    StoredText detail;
    if (lines.isEmpty() && !told.unsure.isEmpty())
        detail =
            StoredText::translated(context, QT_TRANSLATE_NOOP("StoreReleaseController",
                                                              "적용이 끝나기 전에 멈췄습니다. 보냈을 수 있는 것: %1"))
                .arg(unsure);
    else
        detail = StoredText::translated(
                     context, QT_TRANSLATE_NOOP("StoreReleaseController", "적용이 끝나기 전에 멈췄습니다. 보낸 것: %1"))
                     .arg(sent);
    if (!lines.isEmpty() && !told.unsure.isEmpty())
        detail = StoredText::joined({detail, StoredText::translated(context, QT_TRANSLATE_NOOP("StoreReleaseController",
                                                                                               "보냈을 수 있는 것: %1"))
                                                 .arg(unsure)},
                                    QStringLiteral(" · "));
    m_history.recordHistoryFor(
        snapshot.app.id, StoreHistoryEntry::Kind::applied,
        StoredText::translated(context, QT_TRANSLATE_NOOP("StoreReleaseController", "App Store Connect 에 일부 적용")),
        detail,
        QMap<QString, QString>{{QStringLiteral("version"), snapshot.version.versionString},
                               {QStringLiteral("cutShort"), QStringLiteral("1")}});
}
