#include "playlisting/PlayStoreReleasePublishing.h"

#include "base/DovenrikError.h"
#include "base/TextRules.h"
#include "jobspec/PlayPublishConfig.h"
#include "platform/Defaults.h"
#include "platform/OffThreadTask.h"
#include "play/PlayPublishStore.h"
#include "play/PlayPublisher.h"
#include "play/PlayStoreOperations.h"
#include "play/PlayStoreReadiness.h"
#include "play/PlayStoreSync.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseHistory.h"
#include "playlisting/PlayStoreReleaseImages.h"
#include "playlisting/PlayStoreReleaseReviews.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "playlisting/PlayStoreReleaseTexts.h"
#include "storeimages/StoreImageStaging.h"

#include <QLocale>

#include <utility>

PlayStoreReleasePublishing::PlayStoreReleasePublishing(PlayStoreReleaseStatus &status, PlayStoreReleaseListing &listing,
                                                       PlayStoreReleaseDrafts &drafts, PlayStoreReleaseImages &images,
                                                       PlayStoreReleaseHistory &history,
                                                       const PlayStoreReleaseReviews &reviews, QObject *parent)
    : QObject(parent), m_status(status), m_listing(listing), m_drafts(drafts), m_images(images), m_history(history),
      m_reviews(reviews), m_journals(listing.defaults().dataFolder(QStringLiteral("PlayStoreSaves"))) {
    // The last save of an earlier program, kept in the settings: it moves into its app's file
    // once, and is settled as any save cut short once that app's listing is read.
    Defaults &defaults = m_listing.defaults();
    if (defaults.contains(PlayStoreSaveJournal::settingsKey)) {
        const std::optional<PlayStoreSaveJournal> earlier =
            PlayStoreSaveJournal::fromJson(defaults.value(PlayStoreSaveJournal::settingsKey));
        bool moved = !earlier;
        if (earlier) {
            // A file, when it holds a journal, was written after the settings were.
            const StoreEditing::ApplyJournalFiles::AtStart inFile = m_journals.atStart(earlier->package, std::nullopt);
            const std::optional<PlayStoreSaveJournal> kept =
                inFile.journal ? PlayStoreSaveJournal::fromApplyJournal(*inFile.journal) : std::nullopt;
            m_cutShort.insert(earlier->package, kept ? *kept : *earlier);
            moved = kept || keepSaveJournal(earlier->package, earlier);
        }
        if (moved) defaults.remove(PlayStoreSaveJournal::settingsKey);
    }
    connect(&m_listing, &PlayStoreReleaseListing::snapshotChanged, this, &PlayStoreReleasePublishing::settleCutShortSave);
    // The draft a commit without its answer would land in is that app's only.
    connect(&m_listing, &PlayStoreReleaseListing::packageSwitched, this, [this] {
        m_landUnanswered = {};
        m_removedUnanswered = {};
        m_removeAfterSettle.clear();
        m_unansweredOutcome.reset();
        m_unansweredUploads.clear();
    });
}

PlayStoreNextAction PlayStoreReleasePublishing::nextAction() const {
    PlayStoreSnapshot empty;
    empty.packageName = m_listing.trimmedPackageName();
    const std::optional<PlayStoreSnapshot> &snapshot = m_listing.snapshot();
    const std::optional<PlayStoreDraft> &draft = m_drafts.draft();
    return PlayStoreNextAction::next(snapshot ? *snapshot : empty, draft ? &*draft : nullptr,
                                     m_reviews.unansweredReviewCount());
}

void PlayStoreReleasePublishing::clearReviewNotice() {
    m_reviewNotice.clear();
    emit publishingChanged();
}

// ---- save and send for review ---------------------------------------------------------------

void PlayStoreReleasePublishing::applyUploadProgress(const PlayStoreUploadProgress &progress) {
    if (!m_uploadProgress || m_uploadProgress->total != progress.total || progress.done < m_uploadProgress->done ||
        !(progress.fraction >= m_uploadProgress->fraction))
        return;
    m_uploadProgress = progress;
    emit publishingChanged();
}

namespace {

// The commit went and its answer never came (a time-out, a dropped connection, a gateway that
// gave up): Google Play may hold it.
bool commitMayHaveLanded(const std::exception_ptr &failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const PlayAPI::SessionError &error) {
        return error.kind() == PlayAPI::SessionError::Kind::commitUnknown;
    } catch (...) {
    }
    return false;
}

} // namespace

QCoro::Task<void> PlayStoreReleasePublishing::saveAndSendForReview() {
    if (!m_listing.hasServiceAccount() || !m_listing.snapshot()) co_return;
    // A save the last run cut short is settled before this one writes a journal in its place.
    if (const QString shown = m_listing.snapshot()->packageName; !m_journals.known(shown)) {
        const ResultGuard alive(this);
        QCoro::Task<void> takingIn = takeInJournal(shown);
        co_await std::move(takingIn);
        if (!alive.ownerAlive() || !m_listing.snapshot()) co_return;
    }
    // A commit of this run whose answer never came is settled by a read of the listing first:
    // the draft still holds what it sent, which would go again.
    if (m_landUnanswered) {
        const ResultGuard alive(this);
        QCoro::Task<bool> reading = m_listing.readListing(true);
        co_await std::move(reading);
        if (!alive.ownerAlive()) co_return;
        if (m_landUnanswered) {
            m_status.setError(PlayStoreReleaseTexts::tr("지난 저장의 커밋이 Google Play 에 반영되었는지 아직 알 수 "
                                                        "없습니다. 목록을 다시 읽은 뒤 저장하세요."),
                              std::nullopt);
            co_return;
        }
        if (!m_listing.snapshot()) co_return;
    }
    const std::optional<PlayStoreSync::Plan> planned = m_drafts.plan();
    if (!planned || !planned->hasWork()) co_return;
    if (!planned->problems.isEmpty()) {
        m_status.setError(planned->problems.join(QLatin1Char('\n')), std::nullopt);
        co_return;
    }
    // One save at a time: a second one would send the same plan again.
    const std::optional<PlayStoreReleaseListing::Write> write =
        m_listing.session().beginWrite(PlayStoreReleaseTexts::tr("저장하고 검토에 보내는 중…"));
    if (!write) co_return;
    // The plan is the whole window's, whichever section its button was pressed on.
    m_status.startWriteOfWindow();
    const PlayStoreSnapshot snapshot = *m_listing.snapshot();
    const PlayStoreSync::Plan sent = *planned;
    // The draft the plan was made from: what the user does while the save runs is measured
    // against it when the save lands.
    const PlayStoreDraft began = *m_drafts.draft();
    const int uploadCount = int(PlayStoreSync::allUploadItems(sent.imageChanges).size());
    // The files the save uploads stay until it is done with them, whatever is taken out meanwhile.
    const std::shared_ptr<void> staged =
        m_images.staging().holdForWrite(PlayStoreSync::allUploadItems(sent.imageChanges));
    m_reviewNotice.clear();
    m_status.clearError();
    m_uploadProgress = uploadCount > 0 ? std::optional(PlayStoreUploadProgress{0, uploadCount, 0}) : std::nullopt;
    emit publishingChanged();

    // Reports come from the upload threads; each reaches the controller on its own thread, and
    // none once it is gone.
    const ResultGuard alive(this);
    const PlayStoreClient::ProgressReport progress = [this, alive](const PlayStoreUploadProgress &report) {
        alive.post([this, report] { applyUploadProgress(report); });
    };
    // Each request is in the journal on disk before it goes, or does not go: a quit or a kill at
    // any moment leaves what the next start needs to tell what reached Google Play.
    const QString package = write->owner();
    m_journals.takeIn(package);
    m_saving = package;
    const auto journal =
        std::make_shared<PlayStoreSaveJournal>(PlayStoreSaveJournal::begin(package, sent, m_listing.now()));
    const bool recorded = keepSaveJournal(package, *journal);
    const PlayStoreSaveSteps steps = [this, alive, journal, package, recorded](const PlayStoreSaveStep &step) {
        journal->take(step);
        // Called from inside the request's coroutine, which may outlive the window: nothing is
        // written then.
        if (!alive.ownerAlive()) return;
        if ((!keepSaveJournal(package, *journal) || !recorded) && step.phase == PlayStoreSaveStep::Phase::sending)
            throw DovenrikError(StoreEditing::ApplyJournalFiles::unwrittenText());
    };
    std::optional<PlayStoreCommitResult> result;
    std::exception_ptr failure;
    const PlayPublishConfig config = m_listing.requestConfig();
    try {
        result = co_await m_listing.api().apply(sent, snapshot, config, progress, steps);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!write->ownerAlive()) co_return;
    write->landed();
    m_saving.reset();
    // Stopped before a request its journal could not name (the journal's end, below, may land).
    const bool unrecorded = failure && !m_journals.onDisk(package);
    // A commit whose answer never came may have landed: its journal stays, for the listing read
    // next to settle, as after a kill (settleCutShortSave), and the draft is carried by what that
    // read finds (settling) before it is rebased, as an answer would have carried it. Any other
    // save ended in this run, with Google Play's answer or its failure told here.
    const bool unanswered =
        failure && journal->journal.underWay.contains(PlayStoreSaveJournal::commitStep) && commitMayHaveLanded(failure);
    if (unanswered) {
        m_cutShort.insert(package, *journal);
        if (write->stillSelected()) {
            m_landUnanswered = [began, sent](const PlayStoreDraft &now, const PlayStoreSnapshot &after) {
                return PlayStoreSync::afterWrite(began, sent, PlayStoreSync::Landed::committed(sent, &after), now);
            };
            m_removedUnanswered = [began, sent](const PlayStoreDraft &now) {
                return PlayStoreSync::removedWhileCreated(began, sent, now);
            };
            m_unansweredUploads = PlayStoreSync::allUploadItems(sent.imageChanges);
        }
    } else {
        keepSaveJournal(package, std::nullopt);
    }
    if (failure) {
        m_uploadProgress.reset();
        emit publishingChanged();
        if (!write->stillSelected()) co_return;
        co_await m_listing.load(true);
        if (!write->ownerAlive()) co_return;
        // Settled by the read, the commit's outcome is told there; unread, it is still unknown.
        if (unrecorded) {
            if (write->stillSelected()) m_status.setWriteError(StoreEditing::ApplyJournalFiles::unwrittenText());
            co_return;
        }
        if (!unanswered || m_landUnanswered) {
            m_listing.showWriteFailure(*write, failure);
            co_return;
        }
        // Landed: the languages it added that the user removed meanwhile go again, as after an
        // answer.
        if (const QStringList removed = std::exchange(m_removeAfterSettle, {});
            !removed.isEmpty() && write->stillSelected()) {
            QCoro::Task<Removal> removing = removeLanguagesRemovedMeanwhile(removed, config, *write);
            const Removal removal = co_await std::move(removing);
            if (!write->ownerAlive() || !write->stillSelected()) co_return;
            if (!removal.error.isEmpty()) m_status.setError(removal.error, std::nullopt);
            if (!removal.note.isEmpty()) m_status.setToast(m_status.toastMessage() + QLatin1Char(' ') + removal.note);
        }
        co_return;
    }
    const bool notSent = *result != PlayStoreCommitResult::sentForReview;
    const bool held = *result == PlayStoreCommitResult::playHeldReview;
    m_history.recordHistoryFor(
        write->owner(), PlayStoreHistoryEntry::Kind::applied,
        PlayStoreReleaseTexts::tr("Google Play 에 저장 및 검토"), QString(),
        QMap<QString, QString>{
            {QStringLiteral("texts"), QString::number(sent.textChanges.size())},
            {QStringLiteral("images"), QString::number(sent.imageChanges.size())},
            {QStringLiteral("commit"), QStringLiteral("saveAndReview")},
            {QStringLiteral("notSentForReview"), notSent ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("playHeldReview"), held ? QStringLiteral("1") : QStringLiteral("0")}});
    // The languages the save added that the user removed while it ran go again.
    const QStringList removed = m_drafts.draft() && write->stillSelected()
                                    ? PlayStoreSync::removedWhileCreated(began, sent, *m_drafts.draft())
                                    : QStringList();
    // The listing is read again first: what each upload became is learnt from it, and the save
    // lands in the draft before the read rebases it.
    bool landedInRead = false;
    const PlayStoreReleaseListing::Landing landing = [&](const PlayStoreDraft &now, const PlayStoreSnapshot &after) {
        landedInRead = true;
        return PlayStoreSync::afterWrite(began, sent, PlayStoreSync::Landed::committed(sent, &after), now);
    };
    if (write->stillSelected()) {
        QCoro::Task<bool> reading = m_listing.readListing(true, landing);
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
        m_images.staging().discard(uploaded);
        emit publishingChanged();
        co_return;
    }
    if (m_drafts.draft() && !landedInRead)
        m_drafts.setDraft(
            PlayStoreSync::afterWrite(began, sent, PlayStoreSync::Landed::committed(sent, nullptr), *m_drafts.draft()));
    const QStringList kept = m_drafts.draft() ? m_drafts.draft()->stagedPaths() : QStringList();
    uploaded.removeIf([&](const QString &path) { return kept.contains(path); });
    m_images.staging().discard(uploaded);
    Removal removal;
    if (!removed.isEmpty()) {
        QCoro::Task<Removal> removing = removeLanguagesRemovedMeanwhile(removed, config, *write);
        removal = co_await std::move(removing);
        if (!write->ownerAlive()) co_return;
        if (!write->stillSelected()) co_return;
    }
    const std::optional<PlayStoreSnapshot> &after = m_listing.snapshot();
    QStringList missing;
    for (const PlayStoreSync::NewListing &listing : sent.newListings)
        if ((!after || !after->listing(listing.language)) && !removed.contains(listing.language))
            missing << listing.language;
    // What the save left shows at once, as one change of the window.
    const PlayStoreReleaseStatus::Batch once(m_status);
    if (!removal.error.isEmpty()) m_status.setError(removal.error, std::nullopt);
    if (!missing.isEmpty())
        m_status.setError(PlayStoreReleaseTexts::tr(
                              "Google Play 가 이 언어를 추가하지 않았습니다: %1. Play 가 지원하는 언어인지 확인하세요.")
                              .arg(missing.join(QStringLiteral(", "))),
                          std::nullopt);
    if (!sent.newListings.isEmpty() && after && after->listing(sent.newListings.first().language) &&
        !removed.contains(sent.newListings.first().language))
        m_drafts.setSelectedLanguage(sent.newListings.first().language);
    QString toast;
    if (!notSent) {
        toast = PlayStoreReleaseTexts::tr("Google Play 에 저장하고 검토에 보냈습니다.");
    } else {
        toast = PlayStoreReleaseTexts::tr("Google Play 에 저장했습니다.");
        if (held)
            m_reviewNotice = PlayStoreReleaseTexts::tr(
                "Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console "
                "「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).");
    }
    if (!removal.note.isEmpty()) toast += QLatin1Char(' ') + removal.note;
    m_status.setToast(toast);
    emit publishingChanged();
}

QCoro::Task<PlayStoreReleasePublishing::Removal>
PlayStoreReleasePublishing::removeLanguagesRemovedMeanwhile(QStringList languages, PlayPublishConfig config,
                                                            const PlayStoreReleaseListing::Write &write) {
    const QString names = TextRules::listInSentence(languages);
    std::exception_ptr failure;
    try {
        co_await m_listing.api().removeListings(write.owner(), languages, config);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!write.ownerAlive()) co_return Removal{};
    write.landed();
    if (failure) {
        if (!write.stillSelected()) co_return Removal{};
        co_return Removal{
            QString(),
            PlayStoreReleaseTexts::tr(
                "저장하는 동안 뺀 언어 %1 Google Play 에서 지우지 못해 남아 있습니다. Play Console 에서 "
                "지우세요.\n%2")
                .arg(TextRules::withParticle(names, TextRules::Particle::object), PlayAPI::userMessage(failure))};
    }
    if (write.stillSelected()) {
        QCoro::Task<bool> reading = m_listing.readListing(true);
        co_await std::move(reading);
        if (!write.ownerAlive()) co_return Removal{};
    }
    co_return Removal{PlayStoreReleaseTexts::tr("저장하는 동안 뺀 언어 %1 Google Play 에서도 지웠습니다.")
                          .arg(TextRules::withParticle(names, TextRules::Particle::topic)),
                      QString()};
}

bool PlayStoreReleasePublishing::keepSaveJournal(const QString &package,
                                                 const std::optional<PlayStoreSaveJournal> &journal) {
    return m_journals.keep(package, journal ? std::optional(journal->toApplyJournal()) : std::nullopt);
}

QCoro::Task<void> PlayStoreReleasePublishing::takeInJournal(QString package) {
    const ResultGuard alive(this);
    auto reading = m_journals.readOffThread(package);
    const Outcome<StoreEditing::ApplyJournalFiles::OnDisk> onDisk = co_await reading;
    if (!alive.ownerAlive() || m_journals.known(package)) co_return;
    const StoreEditing::ApplyJournalFiles::AtStart atStart = m_journals.atStart(package, onDisk.value(), std::nullopt);
    if (atStart.journal)
        if (std::optional<PlayStoreSaveJournal> saving = PlayStoreSaveJournal::fromApplyJournal(*atStart.journal)) {
            // A journal whose file could not be read names no app: it is the file's.
            saving->package = package;
            m_cutShort.insert(package, *saving);
        }
    if (atStart.damaged)
        m_status.setError(StoreEditing::ApplyJournalFiles::damagedText(*atStart.damaged), std::nullopt);
    settleCutShortSave();
}

PlayStoreReleaseListing::Landing PlayStoreReleasePublishing::settling(const PlayStoreSnapshot &snapshot) {
    const auto saving = m_cutShort.constFind(snapshot.packageName);
    if (!m_landUnanswered || saving == m_cutShort.constEnd()) return {};
    const PlayStoreSaveJournal journal = *saving;
    const PlayStoreReleaseListing::Landing land = std::exchange(m_landUnanswered, {});
    const auto removed = std::exchange(m_removedUnanswered, {});
    return [this, journal, land, removed](const PlayStoreDraft &now, const PlayStoreSnapshot &after) {
        const PlayStoreSaveJournal::Outcome outcome = journal.settle(after);
        m_unansweredOutcome = outcome;
        if (outcome != PlayStoreSaveJournal::Outcome::landed) return now;
        if (removed) m_removeAfterSettle = removed(now);
        return land(now, after);
    };
}

void PlayStoreReleasePublishing::settleCutShortSave() {
    const std::optional<PlayStoreSnapshot> &after = m_listing.snapshot();
    if (!after) return;
    const QString package = after->packageName;
    if (!m_journals.known(package)) {
        takeInJournal(package);
        return;
    }
    // A save of this run keeps its own journal until it ends.
    if (!m_cutShort.contains(package) || m_saving == package) return;
    const PlayStoreSaveJournal saving = m_cutShort.take(package);
    const PlayStoreSaveJournal::Outcome outcome = saving.settle(*after);
    m_history.recordHistoryFor(saving.package, PlayStoreHistoryEntry::Kind::applied,
                               PlayStoreReleaseTexts::tr("끝나기 전에 멈춘 Google Play 저장"), QString(),
                               PlayStoreSaveJournal::historyFacts(outcome, saving.texts, saving.images));
    keepSaveJournal(package, std::nullopt);
    // A commit of this run that went without its answer: the read carried what it found into the
    // draft before rebasing it (settling), and the window says what that was.
    if (const std::optional<PlayStoreSaveJournal::Outcome> found = std::exchange(m_unansweredOutcome, std::nullopt)) {
        using Outcome = PlayStoreSaveJournal::Outcome;
        QStringList uploaded = std::exchange(m_unansweredUploads, {});
        if (*found == Outcome::landed) {
            // On Google Play now: a file the draft still lists (its image not known yet) stays.
            const QStringList kept = m_drafts.draft() ? m_drafts.draft()->stagedPaths() : QStringList();
            uploaded.removeIf([&](const QString &path) { return kept.contains(path); });
            m_images.staging().discard(uploaded);
            m_status.setToast(PlayStoreReleaseTexts::tr(
                "Google Play 의 답은 오지 않았지만, 다시 읽은 목록에 이번 저장이 반영되어 있습니다."));
        } else if (*found == Outcome::notLanded) {
            m_status.setWriteError(PlayStoreReleaseTexts::tr(
                "Google Play 의 답이 오지 않았고, 다시 읽은 목록에 이번 저장은 반영되지 않았습니다. 고친 내용은 "
                "그대로 있으니 다시 저장하세요."));
        } else {
            m_status.setWriteError(PlayStoreReleaseTexts::tr(
                "Google Play 의 답이 오지 않았고, 다시 읽은 목록으로도 이번 저장이 반영되었는지 알 수 없습니다. 다시 "
                "저장하기 전에 Play Console 에서 확인하세요."));
        }
    }
    // An edit whose commit never landed is left as every failed save leaves it: uncommitted on
    // Google Play until it expires. The next save opens an edit of its own.
}

// ---- releases and tracks ---------------------------------------------------------------------

QCoro::Task<void> PlayStoreReleasePublishing::releaseToTrack(PlayStoreReleaseDraft draft) {
    if (!m_listing.hasServiceAccount() || !m_listing.snapshot()) co_return;
    const PlayStoreSnapshot before = *m_listing.snapshot();
    const PlayStoreTrack *track = before.track(draft.track);
    const std::optional<PlayStoreRelease> live = track ? track->liveRelease() : std::nullopt;
    // The draft goes as the user confirmed it: the form already named the running release's codes.
    if (const std::optional<QString> problem = playStoreReleaseProblem(draft, before)) {
        m_status.setError(*problem);
        co_return;
    }
    const PlayPublishConfig config = m_listing.requestConfig();
    QCoro::Task<std::optional<PlayStoreReleaseListing::Session::Sent<StoreEditing::Done>>> sending =
        m_listing.write<StoreEditing::Done>(PlayStoreReleaseTexts::tr("릴리스 반영하는 중…"), [&](const QString &) {
            return StoreEditing::answered(m_listing.api().release(draft, config));
        });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<PlayStoreReleaseListing::Session::Sent<StoreEditing::Done>> sent = co_await std::move(sending);
    if (!sent) co_return;
    if (sent->failure) {
        m_listing.showWriteFailure(sent->write, sent->failure);
        co_return;
    }
    const QString status = draft.status.rawValue();
    const bool statusChange = draft.status.kind == PlayStoreTrackStatus::Kind::halted ||
                              (live ? live->status.rawValue() : QString()) != status;
    const QString fraction =
        draft.userFraction ? QString::number(*draft.userFraction, 'g', QLocale::FloatingPointShortest) : QString();
    m_history.recordHistoryFor(sent->write.owner(),
                               statusChange ? PlayStoreHistoryEntry::Kind::trackStatus
                                            : PlayStoreHistoryEntry::Kind::release,
                               statusChange ? PlayStoreReleaseTexts::tr("%1 트랙 상태 변경").arg(draft.track)
                                            : PlayStoreReleaseTexts::tr("%1 트랙에 릴리스").arg(draft.track),
                               QString(),
                               QMap<QString, QString>{{QStringLiteral("track"), draft.track},
                                                      {QStringLiteral("versionCode"), draft.versionCodes.value(0)},
                                                      {QStringLiteral("status"), status},
                                                      {QStringLiteral("userFraction"), fraction}});
    if (!sent->write.stillSelected()) co_return;
    co_await m_listing.load(true);
    if (!sent->write.stillSelected()) co_return;
    m_status.setToast(
        draft.status.kind == PlayStoreTrackStatus::Kind::halted
            ? PlayStoreReleaseTexts::tr("단계적 출시를 중단했습니다.")
            : PlayStoreReleaseTexts::tr("%1 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다.")
                  .arg(draft.track));
}

PlayStoreReleaseFormDefaults PlayStoreReleasePublishing::releaseFormDefaults(const PlayStoreTrack *track) const {
    const std::optional<PlayStoreSnapshot> &snapshot = m_listing.snapshot();
    const PlayStoreBundle *latest = snapshot && !snapshot->bundles.isEmpty() ? &snapshot->bundles.first() : nullptr;
    return ::releaseFormDefaults(track, latest);
}

PlayStoreTrackChoice PlayStoreReleasePublishing::configuredUploadTrack() const {
    return PlayStoreTrackChoice::fromTrackName(m_listing.config().track);
}

void PlayStoreReleasePublishing::setConfiguredUploadTrack(const PlayStoreTrackChoice &choice) {
    m_listing.settings().update([&](PlayPublishConfig &config) { config.track = choice.trackName(); });
}

void PlayStoreReleasePublishing::setReleaseNotesLanguage(const QString &language) {
    m_listing.settings().update([&](PlayPublishConfig &config) { config.releaseNotesLanguage = language; });
}

std::optional<QString> PlayStoreReleasePublishing::closedTrackNameProblem(const QString &name) const {
    if (m_listing.trimmedPackageName().isEmpty())
        return PlayStoreReleaseTexts::tr("패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.");
    const QString trimmed = TextRules::trimmed(name);
    if (trimmed.isEmpty()) return PlayStoreReleaseTexts::tr("새 비공개 테스트 트랙 이름을 입력하세요.");
    if (m_listing.snapshot() && m_listing.snapshot()->track(trimmed))
        return PlayStoreReleaseTexts::tr(
            "같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요.");
    return std::nullopt;
}

QCoro::Task<bool> PlayStoreReleasePublishing::createClosedTrack(QString name) {
    if (!m_listing.hasServiceAccount() || !m_listing.snapshot()) co_return false;
    const QString trimmed = TextRules::trimmed(name);
    if (const std::optional<QString> problem = closedTrackNameProblem(trimmed)) {
        m_status.setError(*problem);
        co_return false;
    }
    const QString package = m_listing.trimmedPackageName();
    const PlayPublishConfig config = m_listing.requestConfig();
    QCoro::Task<std::optional<PlayStoreReleaseListing::Session::Sent<StoreEditing::Done>>> sending =
        m_listing.write<StoreEditing::Done>(
            PlayStoreReleaseTexts::tr("비공개 테스트 트랙 만드는 중…"), [&](const QString &) {
                return StoreEditing::answered(m_listing.api().createTrack(package, trimmed, config));
            });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<PlayStoreReleaseListing::Session::Sent<StoreEditing::Done>> sent = co_await std::move(sending);
    if (!sent) co_return false;
    if (sent->failure) {
        m_listing.showWriteFailure(sent->write, sent->failure);
        co_return false;
    }
    m_history.recordHistoryFor(
        package, PlayStoreHistoryEntry::Kind::trackCreated,
        PlayStoreReleaseTexts::tr("%1 비공개 테스트 트랙 만들기").arg(trimmed), QString(),
        QMap<QString, QString>{{QStringLiteral("track"), trimmed}, {QStringLiteral("packageName"), package}});
    // The upload track is the shown app's setting: a track of another app never becomes it.
    if (!sent->write.stillSelected()) co_return true;
    co_await m_listing.load(true);
    if (!sent->write.stillSelected()) co_return true;
    m_listing.settings().update([&](PlayPublishConfig &config) { config.track = trimmed; });
    m_status.setToast(PlayStoreReleaseTexts::tr("%1 비공개 테스트 트랙을 만들었습니다.").arg(trimmed));
    co_return true;
}
