// The drafts of the App Store editor and a snapshot read carried into them.

#include "store/StoreReleaseDrafts.h"

#include "base/DovenrikError.h"
#include "base/TextRules.h"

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
    : QObject(parent), m_env(env), m_listing(listing), m_history(history), m_status(status) {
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
    StoreDraft saved = draft;
    // What the user set while the version's apply runs goes in its journal, with the draft.
    if (saved.applying && m_applying.contains(saved.versionID))
        saved.applying->noteMeanwhile(saved.marks, m_beganMarks.value(saved.versionID));
    m_drafts.insert(saved.versionID, saved);
    // Only this version's file is written, off the GUI thread.
    m_store->save(saved);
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

void StoreReleaseDrafts::beginJournal(const QString &versionID, const StoreSync::Plan &plan, const StoreDraft &began) {
    // The journal stands in the version's stored draft until the apply ends: read at a later
    // start, it tells an apply a quit or a kill cut short, and what it sent.
    m_store->journals().takeIn(versionID);
    m_applying.insert(versionID);
    m_lost.remove(versionID);
    m_beganMarks.insert(versionID, began.marks);
    changeDraftOf(versionID, [&](StoreDraft &draft) {
        draft.applying = StoreEditing::ApplyJournal{m_env.now(), {}, {}, {}};
        draft.applying->sends = StoreSync::sentRecord(plan, began);
    });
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
    m_beganMarks.remove(versionID);
    changeDraftOf(versionID, [](StoreDraft &draft) { draft.applying.reset(); });
}

void StoreReleaseDrafts::loseJournal(const QString &versionID) {
    // From here on the journal is one no apply of this run keeps, as after a kill: the next read
    // of the version settles it against what App Store Connect holds.
    m_applying.remove(versionID);
    m_beganMarks.remove(versionID);
    m_lost.insert(versionID);
    changeDraftOf(versionID, [&](StoreDraft &draft) {
        if (draft.applying) draft.applying = draft.applying->resumed();
    });
}

bool StoreReleaseDrafts::unsettled(const QString &versionID) const {
    const auto draft = m_drafts.constFind(versionID);
    return draft != m_drafts.constEnd() && draft->applying && !m_applying.contains(versionID);
}

QCoro::Task<bool> StoreReleaseDrafts::takeInJournal(QString versionID) {
    const ResultGuard alive(this);
    auto reading = m_store->journals().readOffThread(versionID);
    const Outcome<StoreEditing::ApplyJournalFiles::OnDisk> onDisk = co_await reading;
    if (!alive.ownerAlive()) co_return false;
    if (m_store->journals().known(versionID) || !m_drafts.contains(versionID)) co_return true;
    StoreDraft draft = m_drafts.value(versionID);
    const StoreEditing::ApplyJournalFiles::AtStart atStart =
        m_store->journals().atStart(versionID, onDisk.value(), draft.applying);
    if (atStart.damaged) m_status.setErrorText(StoreEditing::ApplyJournalFiles::damagedText(*atStart.damaged));
    if (draft.applying == atStart.journal) co_return true;
    draft.applying = atStart.journal;
    saveDraft(draft);
    co_return true;
}

// ---- A snapshot read ----------------------------------------------------------------------------

QCoro::Task<bool> StoreReleaseDrafts::carry(StoreSnapshot loaded, std::optional<StoreVersionState> before,
                                            ResultGuard read) {
    const QString versionID = loaded.version.id;
    if (!m_drafts.contains(versionID)) {
        importDraft(loaded);
    } else {
        // The version's journal file, the first time its listing is read in this run.
        if (!m_store->journals().known(versionID)) {
            QCoro::Task<bool> takingIn = takeInJournal(versionID);
            if (!co_await std::move(takingIn)) co_return false;
            if (!read.stillCurrent() || !m_drafts.contains(versionID)) co_return false;
        }
        // Staged files the version's sets may hold already, from an apply cut short before the
        // draft learnt what its uploads became, are told by their checksums, off this thread.
        QMap<QString, QString> recognised;
        if (const QList<StoreUploadCheck> checks = m_drafts.value(versionID).uploadChecks(loaded); !checks.isEmpty()) {
            QCoro::Task<QMap<QString, QString>> recognising = recogniseUploads(checks);
            recognised = co_await std::move(recognising);
            if (!read.ownerAlive()) co_return false;
            if (!read.stillCurrent() || !m_drafts.contains(versionID)) co_return false;
        }
        const StoreDraft was = m_drafts.value(versionID);
        // A journal no apply of this run keeps is one whose answers never came (a quit, a kill,
        // a dropped connection): what it sent is settled against the listing just read (what the
        // store holds as sent is the base from now on, with what the user did meanwhile replayed
        // onto it, and a reservation without its file goes), and the history gets the line that
        // apply never wrote, with what it sent.
        const bool ownApply = m_applying.contains(versionID);
        const bool cutShort = was.applying && !ownApply;
        StoreSync::Settled settled = cutShort ? StoreSync::settleApply(was, loaded) : StoreSync::Settled{was, {}, {}};
        // Languages deleted from App Store Connect now are not the draft's, whatever the read says.
        StoreSnapshot after = loaded;
        QStringList kept;
        if (!settled.removedLanguages.isEmpty()) {
            QCoro::Task<std::pair<bool, QStringList>> deleting =
                deleteRemovedLanguages(versionID, settled.removedLanguages, loaded);
            const std::pair<bool, QStringList> deleted = co_await std::move(deleting);
            if (!deleted.first) co_return false;
            kept = deleted.second;
            after.localizations.removeIf([&](const StoreLocale &l) {
                return settled.removedLanguages.contains(l.locale) && !kept.contains(l.locale);
            });
        }
        StoreDraft next = settled.draft.rebased(after, recognised);
        StoredText told;
        if (cutShort || (!recognised.isEmpty() && !ownApply)) {
            told = recordCutShortApply(was, settled.told, recognised, loaded);
            next.applying.reset();
        }
        if (!recognised.isEmpty()) emit filesReleased(recognised.keys());
        saveDraft(next);
        if (cutShort) tellSettled(versionID, settled, kept, told, next);
        if (!settled.removedLanguages.isEmpty() && kept.size() < settled.removedLanguages.size())
            emit listingOutdated();
        // No reservation is deleted under an apply of this run: its uploads may be the ones.
        if (next.strayReservations && !ownApply) {
            QCoro::Task<bool> deleting = deleteStrayReservations(versionID);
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

void StoreReleaseDrafts::tellSettled(const QString &versionID, const StoreSync::Settled &settled,
                                     const QStringList &kept, const StoredText &told, const StoreDraft &next) {
    QStringList deleted = settled.removedLanguages;
    deleted.removeIf([&](const QString &locale) { return kept.contains(locale); });
    QStringList notes;
    if (!deleted.isEmpty())
        notes << StoreReleaseTexts::tr("적용하는 동안 뺀 언어 %1 App Store Connect 에서도 지웠습니다.")
                     .arg(TextRules::withParticle(TextRules::listInSentence(deleted), TextRules::Particle::topic));
    QString problem;
    if (!kept.isEmpty())
        problem =
            StoreReleaseTexts::tr("적용하는 동안 뺀 언어 %1 App Store Connect 에서 지우지 못해 남아 있습니다. App "
                                  "Store Connect 에서 지우세요.")
                .arg(TextRules::withParticle(TextRules::listInSentence(kept), TextRules::Particle::object));
    // An apply of this run that lost an answer: the window says what the read found, in the
    // history's words.
    if (m_lost.remove(versionID)) {
        const QString found =
            StoreReleaseTexts::tr("App Store Connect 의 답이 오지 않아 목록을 다시 읽었습니다. %1").arg(told.text());
        const std::optional<StoreSync::Plan> left =
            m_listing.snapshot() ? std::optional(StoreSync::makePlan(next, *m_listing.snapshot())) : std::nullopt;
        if (settled.told.unsure.isEmpty() && (!left || !left->hasPendingItems()))
            notes.prepend(found);
        else
            problem = problem.isEmpty() ? found : found + QLatin1Char('\n') + problem;
    }
    if (!problem.isEmpty()) m_status.setErrorText(problem);
    if (!notes.isEmpty()) m_status.setToast(notes.join(QLatin1Char(' ')));
}

QCoro::Task<std::pair<bool, QStringList>>
StoreReleaseDrafts::deleteRemovedLanguages(QString versionID, QStringList locales, StoreSnapshot snapshot) {
    const std::optional<AppleConnectCredentials> key = m_listing.selectedKeySet();
    const ResultGuard alive(this);
    QStringList kept;
    for (const QString &locale : locales) {
        const StoreLocale *created = snapshot.localization(locale);
        if (!created || !key) {
            if (created) kept << locale;
            continue;
        }
        // Only the version's localization: whether the apply made the app info's too, or found
        // it made for another version, no answer said.
        const StoreApplyOutcome::Created versionOnly{created->id, std::nullopt};
        try {
            // Named: g++ 12 destroys a temporary inside a co_await expression twice.
            QCoro::Task<void> deleting = m_env.api.deleteCreatedLanguage(versionOnly, *key);
            co_await std::move(deleting);
        } catch (const AppleConnectClient::ClientError &e) {
            // Gone already: deleted on App Store Connect meanwhile.
            if (e.kind() != AppleConnectClient::ClientError::Kind::http || e.status() != 404) kept << locale;
        } catch (...) {
            kept << locale;
        }
        if (!alive.ownerAlive()) co_return {false, kept};
    }
    if (!m_drafts.contains(versionID)) co_return {false, kept};
    co_return {true, kept};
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

StoredText StoreReleaseDrafts::recordCutShortApply(const StoreDraft &before, const StoreCutShortApply &told,
                                                   const QMap<QString, QString> &recognised,
                                                   const StoreSnapshot &snapshot) {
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
    return detail;
}
