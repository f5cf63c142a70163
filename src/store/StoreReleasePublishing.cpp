// The App Store editor's writes: applying a draft's plan, attaching a build, submitting,
// releasing and starting a new version. One runs at a time; each takes the key, app and version
// when it starts and stops at the first await after which they are no longer the ones selected.
// What already reached App Store Connect is recorded in the draft of the version it was sent
// for, never in the one selected meanwhile.

#include "store/StoreReleasePublishing.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "base/TextRules.h"
#include "store/StoreDraft.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseEnvironment.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"
#include "store/StoreReleaseTexts.h"
#include "store/StoreRules.h"
#include "storeediting/AfterWrite.h"
#include "storeimages/StoreImageStaging.h"

#include <QSet>

#include <QCoro/QCoroFuture>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {
// "a · b" of the distinct locales of the shot changes, in the order they first appear.
QString releaseShotLocales(const QList<StoreSync::ShotChange> &changes) {
    QStringList locales;
    for (const StoreSync::ShotChange &change : changes)
        if (!locales.contains(change.locale)) locales << change.locale;
    return locales.join(QStringLiteral(" · "));
}
} // namespace

StoreReleasePublishing::StoreReleasePublishing(const StoreReleaseEnvironment &env, StoreReleaseNavigation &navigation,
                                               StoreReleaseListing &listing, StoreReleaseStatus &status,
                                               StoreReleaseHistory &history, StoreReleaseDrafts &drafts,
                                               StoreReleaseShots &shots, QObject *parent)
    : QObject(parent), m_env(env), m_navigation(navigation), m_listing(listing), m_status(status), m_history(history),
      m_drafts(drafts), m_shots(shots) {}

StoreNextAction StoreReleasePublishing::nextAction() const {
    const std::optional<StoreDraft> draft = m_drafts.currentDraft();
    return StoreRules::nextAction(m_listing.snapshot() ? &*m_listing.snapshot() : nullptr, draft ? &*draft : nullptr,
                                  m_env.now());
}

// ---- Apply --------------------------------------------------------------------------------------

void StoreReleasePublishing::showWriteFailure(const Write &write, std::exception_ptr failure) {
    if (write.stillSelected()) m_status.setErrorText(StoreReleaseStatus::applyErrorText(failure));
}

QCoro::Task<void> StoreReleasePublishing::apply() {
    const std::optional<AppleConnectCredentials> key = m_listing.selectedKeySet();
    if (!key || !m_listing.snapshot()) co_return;
    // An apply whose answers never came is settled by a read of the listing first: the draft still
    // holds what it sent, which would go again.
    if (m_drafts.unsettled(m_listing.snapshot()->version.id)) {
        const ResultGuard alive(this);
        co_await m_listing.reload(true);
        if (!alive.ownerAlive() || !m_listing.snapshot()) co_return;
        if (m_drafts.unsettled(m_listing.snapshot()->version.id)) {
            m_status.setErrorText(StoreReleaseTexts::tr("지난 적용이 App Store Connect 에 반영되었는지 아직 알 수 "
                                                        "없습니다. 목록을 다시 읽은 뒤 적용하세요."));
            co_return;
        }
    }
    std::optional<StoreSync::Plan> pending = m_drafts.plan();
    if (!pending || !pending->problems.isEmpty() || !pending->hasPendingItems()) co_return;
    const std::optional<Write> write = m_listing.session().beginWrite(StoreReleaseTexts::tr("적용하는 중…"));
    if (!write) co_return;
    m_status.setErrorText(QString());
    // Pictures still being fitted for a set the plan sends belong to that set: the apply waits
    // for them and sends the set as they leave it.
    if (m_shots.fitRunsFor(*pending)) {
        write->update(StoreReleaseTexts::tr("스크린샷을 맞추는 중입니다. 끝나면 적용합니다…"));
        const ResultGuard alive(this);
        while (pending && m_shots.fitRunsFor(*pending)) {
            const QFuture<void> placed = m_shots.staging().whenPlaced();
            co_await placed;
            if (!alive.ownerAlive()) co_return;
            pending = m_drafts.plan();
        }
        if (!write->stillSelected() || !pending || !m_listing.snapshot() || !pending->hasPendingItems()) co_return;
        if (!pending->problems.isEmpty()) {
            m_status.setErrorText(pending->problems.join(QLatin1Char('\n')));
            co_return;
        }
        write->update(StoreReleaseTexts::tr("적용하는 중…"));
    }
    // The draft the plan was made from: what the user does while the apply runs is measured
    // against it as each step lands.
    const std::optional<StoreDraft> began = m_drafts.currentDraft();
    if (!began) co_return;
    // The files the plan uploads stay until the apply is done with them, whatever the user takes
    // out of the sets meanwhile.
    QStringList uploads;
    for (const StoreSync::ShotChange &change : pending->shotChanges)
        for (const StoreShotItem &upload : change.uploads)
            if (const StoreShotItem::Local *file = upload.localFile()) uploads << file->path;
    const std::shared_ptr<void> staged = m_shots.staging().holdForWrite(uploads);
    const QString versionID = m_listing.snapshot()->version.id;
    m_drafts.beginJournal(versionID, *pending, *began);
    std::exception_ptr failure;
    try {
        co_await applyPlan(*pending, *m_listing.snapshot(), *began, *key, *write);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!write->ownerAlive()) co_return;
    // A request whose answer never came may have landed: the apply ends as a kill would have
    // ended it, and the read that follows settles it from what App Store Connect holds and says
    // so. Any other failure was App Store Connect's answer.
    const bool lost = failure && StoreConnect::answerLost(failure);
    if (lost)
        m_drafts.loseJournal(versionID);
    else
        m_drafts.endJournal(versionID);
    if (!failure || !write->stillSelected()) co_return;
    const QString message = StoreReleaseStatus::applyErrorText(failure);
    co_await m_listing.reload(true);
    if (!write->ownerAlive() || !write->stillSelected()) co_return;
    // Set after the reload, which empties the error line.
    if (!lost)
        m_status.setErrorText(message);
    else if (m_drafts.unsettled(versionID))
        m_status.setErrorText(
            StoreReleaseTexts::tr("App Store Connect 의 답이 오지 않았고 목록도 다시 읽지 못해, "
                                  "반영되었는지 아직 알 수 없습니다. 목록을 다시 읽으면 확인합니다."));
}

QCoro::Task<void> StoreReleasePublishing::applyPlan(StoreSync::Plan plan, StoreSnapshot snapshot, StoreDraft began,
                                                    AppleConnectCredentials key, const Write &write) {
    const QString versionID = snapshot.version.id;
    const QString appID = snapshot.app.id;
    // Each step that reached App Store Connect is carried into the version's draft at once, by
    // the after-write rule, so a failure later keeps exactly what is still missing.
    const auto land = [&](const StoreSync::Landed &landed) {
        m_drafts.changeDraftOf(versionID,
                               [&](StoreDraft &draft) { draft = StoreSync::afterWrite(began, plan, landed, draft); });
    };
    StoreApplyOutcome outcome;
    // Languages the apply created that the user removed while it ran, and what became of them.
    QStringList removed;
    QString removedNote;
    QString removedProblem;
    if (!plan.changes.isEmpty() || plan.notes || !plan.newLocales.isEmpty()) {
        std::exception_ptr stopped;
        QStringList textSteps;
        try {
            outcome = co_await m_env.api.apply(plan, snapshot, journalSending(versionID, write, textSteps), key);
        } catch (const StoreApplyError &e) {
            // The languages finished before the failing step are on App Store Connect now.
            outcome = e.finished();
            stopped = std::current_exception();
        }
        if (!write.ownerAlive()) {
            if (stopped) std::rethrow_exception(stopped);
            co_return;
        }
        write.landed();
        const StoreSync::Landed texts{outcome.done, outcome.notesApplied, outcome.unsent, {}};
        removed = StoreSync::removedWhileCreated(began, plan, texts, m_drafts.drafts().value(versionID));
        land(texts);
        for (const StoreSync::NewLocale &added : plan.newLocales)
            if (outcome.done.contains(added.locale) && !removed.contains(added.locale))
                m_drafts.noteLanded(versionID,
                                    StoredText::translated("StoreReleaseController",
                                                           QT_TRANSLATE_NOOP("StoreReleaseController", "새 언어 %1"))
                                        .arg(StoredText::outside(added.locale)));
        const qsizetype landedTexts =
            std::count_if(plan.changes.begin(), plan.changes.end(), [&](const StoreSync::Change &change) {
                return outcome.done.contains(change.locale) && !outcome.unsent.contains(change);
            });
        // What landed is kept as what it says: a start after a kill words it in the history.
        if (landedTexts > 0)
            m_drafts.noteLanded(versionID,
                                StoredText::translated("StoreReleaseController",
                                                       QT_TRANSLATE_NOOP("StoreReleaseController", "텍스트 %1개"))
                                    .arg(landedTexts));
        if (outcome.notesApplied)
            m_drafts.noteLanded(versionID,
                                StoredText::translated("StoreReleaseController",
                                                       QT_TRANSLATE_NOOP("StoreReleaseController", "심사 노트")));
        // Every request of the text stage was answered: what landed is named above.
        m_drafts.answered(versionID, textSteps);
        if (!removed.isEmpty()) {
            QCoro::Task<QStringList> deleting = deleteRemovedLanguages(removed, outcome, key, write);
            const QStringList kept = co_await std::move(deleting);
            if (!write.ownerAlive()) co_return;
            QStringList deleted = removed;
            deleted.removeIf([&](const QString &locale) { return kept.contains(locale); });
            if (!deleted.isEmpty())
                removedNote =
                    StoreReleaseTexts::tr("적용하는 동안 뺀 언어 %1 App Store Connect 에서도 지웠습니다.")
                        .arg(TextRules::withParticle(TextRules::listInSentence(deleted), TextRules::Particle::topic));
            if (!kept.isEmpty())
                removedProblem =
                    StoreReleaseTexts::tr(
                        "적용하는 동안 뺀 언어 %1 App Store Connect 에서 지우지 못해 남아 있습니다. App "
                        "Store Connect 에서 지우세요.")
                        .arg(TextRules::withParticle(TextRules::listInSentence(kept), TextRules::Particle::object));
        }
        if (stopped) {
            if (write.stillSelected() && !(removedNote + removedProblem).isEmpty())
                m_status.setToast(QStringList{removedNote, removedProblem}.join(QLatin1Char(' ')).trimmed());
            std::rethrow_exception(stopped);
        }
    }

    int total = 0;
    for (const StoreSync::ShotChange &change : plan.shotChanges)
        total += int(change.uploads.size());
    m_shots.beginUploads();
    m_status.setUploadProgress(total > 0 ? std::optional<std::pair<int, int>>({0, total}) : std::nullopt);
    // A failure among the screenshots names what was applied before it, as the text stage does.
    QStringList finishedSteps = outcome.done;
    if (outcome.notesApplied) finishedSteps << StoreReleaseTexts::tr("심사 노트");
    QMap<QString, StoreEditing::SlotLanding> shots;
    for (const StoreSync::ShotChange &change : plan.shotChanges) {
        const QString step = StoreReleaseTexts::tr("스크린샷 %1 · %2")
                                 .arg(change.locale, StoreDisplayType::lookup(change.displayType).title);
        // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
        const std::function<void(const StoreEditing::SlotLanding &)> landShots =
            [&](const StoreEditing::SlotLanding &landing) {
                shots.insert(change.key(), landing);
                land(StoreSync::Landed{{}, false, {}, shots});
            };
        try {
            co_await applyShotChange(change, snapshot, key, write, landShots);
        } catch (...) {
            if (write.ownerAlive()) m_shots.endUploads();
            throw StoreApplyError(
                StoreApplyOutcome{finishedSteps, outcome.notesApplied, outcome.unsent, outcome.created}, step,
                std::current_exception());
        }
        if (!write.ownerAlive()) co_return;
        finishedSteps << step;
    }

    // A subtitle with no app-info localization to take it stayed in the draft: it is not in the
    // history, and the user reads which language's subtitle is still to be sent.
    QStringList unsentLocales;
    for (const StoreSync::Change &change : outcome.unsent)
        if (!unsentLocales.contains(change.locale)) unsentLocales << change.locale;
    const qsizetype sentTexts =
        std::count_if(plan.changes.begin(), plan.changes.end(),
                      [&](const StoreSync::Change &change) { return !outcome.unsent.contains(change); });
    QStringList lines;
    QStringList newCodes;
    for (const StoreSync::NewLocale &added : plan.newLocales)
        newCodes << added.locale;
    if (!newCodes.isEmpty()) lines << StoreReleaseTexts::tr("새 언어 %1").arg(newCodes.join(QStringLiteral(" · ")));
    if (sentTexts > 0) lines << StoreReleaseTexts::tr("텍스트 %1개").arg(sentTexts);
    if (plan.notes) lines << StoreReleaseTexts::tr("심사 노트");
    const QString shotLocales = releaseShotLocales(plan.shotChanges);
    if (!shotLocales.isEmpty()) lines << StoreReleaseTexts::tr("스크린샷 %1").arg(shotLocales);
    if (!lines.isEmpty())
        m_history.recordHistoryFor(
            appID, StoreHistoryEntry::Kind::applied, StoreReleaseTexts::tr("App Store Connect 에 적용"),
            lines.join(QStringLiteral(" · ")),
            QMap<QString, QString>{{QStringLiteral("texts"), QString::number(sentTexts)},
                                   {QStringLiteral("notes"), plan.notes ? QStringLiteral("1") : QStringLiteral("0")},
                                   {QStringLiteral("shotLocales"), shotLocales}});
    const bool shown = write.stillSelected();
    if (shown) {
        co_await m_listing.reload(true);
        if (!write.ownerAlive()) co_return;
    }
    // Every set is whole now: one the user left as it was sent leaves the draft, after the reload
    // so its rows never show the older listing in between.
    for (StoreEditing::SlotLanding &landing : shots)
        landing.whole = true;
    if (!shots.isEmpty()) land(StoreSync::Landed{{}, false, {}, shots});
    if (shown && write.stillSelected()) {
        QStringList missing;
        for (const QString &code : newCodes)
            if (!m_listing.snapshot() || !m_listing.snapshot()->localization(code)) missing << code;
        QStringList problems;
        missing.removeIf([&](const QString &code) { return removed.contains(code); });
        if (!missing.isEmpty())
            problems << StoreReleaseTexts::tr(
                            "App Store Connect 에 이 언어가 생기지 않았습니다: %1. 다시 읽은 뒤 확인하세요.")
                            .arg(missing.join(QStringLiteral(", ")));
        if (!removedProblem.isEmpty())
            problems << removedProblem;
        else if (!newCodes.isEmpty())
            m_drafts.setSelectedLocale(newCodes.first());
        if (!unsentLocales.isEmpty())
            problems
                << StoreReleaseTexts::tr(
                       "%1 의 부제는 보내지 못했습니다. App Store Connect 에 이 언어의 앱 정보가 없어 부제를 쓸 곳이 "
                       "없습니다. 부제는 초안에 남겨 두었습니다.")
                       .arg(TextRules::listInSentence(unsentLocales));
        if (!problems.isEmpty()) m_status.setErrorText(problems.join(QLatin1Char('\n')));
        if (!lines.isEmpty())
            m_status.setToast(removedNote.isEmpty() ? StoreReleaseTexts::tr("App Store Connect 에 적용했습니다.")
                                                    : StoreReleaseTexts::tr("App Store Connect 에 적용했습니다.") +
                                                          QLatin1Char(' ') + removedNote);
    }
    m_shots.endUploads();
}

QCoro::Task<QStringList> StoreReleasePublishing::deleteRemovedLanguages(QStringList locales, StoreApplyOutcome outcome,
                                                                        AppleConnectCredentials key,
                                                                        const Write &write) {
    QStringList kept;
    for (const QString &locale : locales) {
        const auto created = outcome.created.constFind(locale);
        if (created == outcome.created.constEnd()) {
            kept << locale;
            continue;
        }
        bool deleted = false;
        try {
            co_await m_env.api.deleteCreatedLanguage(*created, key);
            deleted = true;
        } catch (...) {
        }
        if (!write.ownerAlive()) co_return kept;
        if (deleted)
            write.landed();
        else
            kept << locale;
    }
    co_return kept;
}

StoreApplySending StoreReleasePublishing::journalSending(const QString &versionID, const Write &write,
                                                         QStringList &steps) {
    // Called from inside a request's coroutine, which may outlive the program's parts (a quit
    // with the answer on its way): nothing is written then.
    return [this, versionID, &write, &steps](const QString &step) {
        if (!write.ownerAlive()) return;
        steps << step;
        m_drafts.sending(versionID, step);
    };
}

QCoro::Task<void> StoreReleasePublishing::applyShotChange(StoreSync::ShotChange change, StoreSnapshot snapshot,
                                                          AppleConnectCredentials key, const Write &write,
                                                          std::function<void(const StoreEditing::SlotLanding &)> land) {
    const StoreLocale *localization = snapshot.localization(change.locale);
    if (!localization) co_return;
    const QString localizationID = localization->id;
    const QString versionID = snapshot.version.id;
    StoreEditing::SlotLanding landing;
    // The set in the history's words, for what a cut-short apply sent of it.
    const StoredText setStep =
        StoredText::translated("StoreReleaseController",
                               QT_TRANSLATE_NOOP("StoreReleaseController", "스크린샷 %1 · %2"))
            .arg(StoredText::outside(change.locale), StoreDisplayType::lookup(change.displayType).title);

    for (const QString &id : change.deleteIDs) {
        m_drafts.sending(versionID, StoreApplyStep::deletion(id));
        co_await m_env.api.deleteScreenshot(id, key);
        if (!write.ownerAlive()) co_return;
        write.landed();
        landing.removed << id;
        land(landing);
        m_drafts.answered(versionID, {StoreApplyStep::deletion(id)}, setStep);
    }

    std::optional<QString> setID;
    for (const StoreScreenshot &shot : snapshot.screenshots.value(change.locale))
        if (shot.displayType == change.displayType) {
            setID = shot.setID;
            break;
        }

    for (const StoreShotItem &upload : change.uploads) {
        const StoreShotItem::Local *file = upload.localFile();
        if (!file) continue;
        const StoreShotItem::Local staged = *file;
        // The reservation stays in the journal until its commit was answered.
        QStringList uploadSteps;
        const StoreUploadedShot uploaded = co_await m_env.api.uploadScreenshot(
            staged.path, localizationID, change.displayType, journalSending(versionID, write, uploadSteps), key);
        if (!write.ownerAlive()) co_return;
        write.landed();
        // Shown from its file until the listing is read again.
        m_shots.uploaded(uploaded.id, StoreAppliedShot{staged.path, staged.fileName});
        landing.uploaded.insert(staged.path, uploaded.id);
        land(landing);
        m_drafts.answered(versionID, uploadSteps,
                          StoredText::translated("StoreReleaseController",
                                                 QT_TRANSLATE_NOOP("StoreReleaseController", "스크린샷 %1 · %2"))
                              .arg(StoredText::outside(change.locale), StoredText::outside(staged.fileName)));
        setID = uploaded.setID;
        m_status.countUpload();
    }

    // The order sent is the one planned, with each uploaded file standing as the screenshot it
    // became; what the user changed in the set meanwhile waits for the next plan.
    QStringList wanted;
    for (const StoreShotItem &item : StoreEditing::itemsAfter(change.items, landing))
        if (item.isRemote()) wanted << item.remoteID();
    if (setID && wanted.size() >= 2 && (!change.deleteIDs.isEmpty() || !change.uploads.isEmpty() || change.reorder)) {
        m_drafts.sending(versionID, StoreApplyStep::reorder(change.key()));
        co_await m_env.api.reorderScreenshots(*setID, wanted, key);
        if (!write.ownerAlive()) co_return;
        write.landed();
        landing.order = wanted;
        land(landing);
        m_drafts.answered(versionID, {StoreApplyStep::reorder(change.key())}, setStep);
    }
}

// ---- Build, submission, release, new version ----------------------------------------------------

QCoro::Task<std::optional<StoreReleasePublishing::Write>>
StoreReleasePublishing::sendAnsweringNothing(QString busyText, std::function<QCoro::Task<void>()> request) {
    QCoro::Task<std::optional<StoreReleaseListing::Session::Sent<StoreEditing::Done>>> sending =
        m_listing.session().send<StoreEditing::Done>(std::move(busyText), [&](const StoreReleaseListing::Selection &) {
            return StoreEditing::answered(request());
        });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    std::optional<StoreReleaseListing::Session::Sent<StoreEditing::Done>> sent = co_await std::move(sending);
    if (!sent) co_return std::nullopt;
    if (sent->failure) {
        showWriteFailure(sent->write, sent->failure);
        co_return std::nullopt;
    }
    co_return std::optional<Write>(std::move(sent->write));
}

QCoro::Task<void> StoreReleasePublishing::attachBuild(StoreBuild build) {
    const std::optional<AppleConnectCredentials> key = m_listing.selectedKeySet();
    if (!key || !m_listing.snapshot() || m_status.isBusy()) co_return;
    m_status.setErrorText(QString());
    const StoreSnapshot snapshot = *m_listing.snapshot();
    QCoro::Task<std::optional<Write>> sending =
        sendAnsweringNothing(StoreReleaseTexts::tr("빌드 연결하는 중…"), [&] { return m_env.api.attachBuild(build.id, snapshot.version.id, *key); });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Write> write = co_await std::move(sending);
    if (!write) co_return;
    m_history.recordHistoryFor(snapshot.app.id, StoreHistoryEntry::Kind::build,
                               StoreReleaseTexts::tr("빌드 %1 연결").arg(build.buildVersion),
                               snapshot.version.versionString,
                               QMap<QString, QString>{{QStringLiteral("build"), build.buildVersion},
                                                      {QStringLiteral("version"), snapshot.version.versionString}});
    if (write->stillSelected()) co_await m_listing.reload(true);
}

QCoro::Task<void> StoreReleasePublishing::submit() {
    const std::optional<AppleConnectCredentials> key = m_listing.selectedKeySet();
    if (!key || !m_listing.snapshot() || m_status.isBusy()) co_return;
    if (const std::optional<StoreSync::Plan> pending = m_drafts.plan(); pending && pending->hasPendingItems()) {
        m_status.setErrorText(StoreReleaseTexts::tr("적용하지 않은 변경이 있습니다. 메타데이터를 먼저 적용하세요."));
        co_return;
    }
    const StoreSnapshot snapshot = *m_listing.snapshot();
    const bool resubmission =
        std::any_of(snapshot.submissions.begin(), snapshot.submissions.end(), [&](const StoreSubmission &s) {
            return s.state == QLatin1String("UNRESOLVED_ISSUES") && s.platform == snapshot.version.platform;
        });
    m_status.setErrorText(QString());
    QCoro::Task<std::optional<Write>> sending =
        sendAnsweringNothing(StoreReleaseTexts::tr("제출하는 중…"), [&] { return m_env.api.submit(snapshot, *key); });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Write> write = co_await std::move(sending);
    if (!write) co_return;
    const QString build = snapshot.build ? snapshot.build->buildVersion : QStringLiteral("-");
    m_history.recordHistoryFor(
        snapshot.app.id, resubmission ? StoreHistoryEntry::Kind::resubmitted : StoreHistoryEntry::Kind::submitted,
        resubmission ? StoreReleaseTexts::tr("심사에 다시 제출") : StoreReleaseTexts::tr("심사에 제출"),
        StoreReleaseTexts::tr("%1 · 빌드 %2").arg(snapshot.version.versionString, build),
        QMap<QString, QString>{{QStringLiteral("version"), snapshot.version.versionString},
                               {QStringLiteral("build"), build}});
    if (!write->stillSelected()) co_return;
    co_await m_listing.reload(true);
    if (write->stillSelected()) m_status.setToast(StoreReleaseTexts::tr("심사에 제출했습니다."));
}

QCoro::Task<void> StoreReleasePublishing::release() {
    const std::optional<AppleConnectCredentials> key = m_listing.selectedKeySet();
    if (!key || !m_listing.snapshot() || m_status.isBusy()) co_return;
    m_status.setErrorText(QString());
    const StoreSnapshot snapshot = *m_listing.snapshot();
    QCoro::Task<std::optional<Write>> sending =
        sendAnsweringNothing(StoreReleaseTexts::tr("출시하는 중…"), [&] { return m_env.api.release(snapshot.version.id, *key); });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<Write> write = co_await std::move(sending);
    if (!write) co_return;
    m_history.recordHistoryFor(snapshot.app.id, StoreHistoryEntry::Kind::released, StoreReleaseTexts::tr("출시"),
                               snapshot.version.versionString,
                               QMap<QString, QString>{{QStringLiteral("version"), snapshot.version.versionString}});
    if (write->stillSelected()) co_await m_listing.reload(true);
}

QCoro::Task<void> StoreReleasePublishing::createVersion(QString versionText) {
    const std::optional<AppleConnectCredentials> key = m_listing.selectedKeySet();
    if (!key || !m_listing.selectedAppID() || m_status.isBusy()) co_return;
    const QString platform = m_listing.currentPlatform();
    if (const std::optional<QString> problem =
            StoreRules::validateVersionString(versionText, m_listing.versions(), platform)) {
        m_status.setErrorText(*problem);
        co_return;
    }
    m_status.setErrorText(QString());
    const QString appID = *m_listing.selectedAppID();
    // Trimmed as the check above trimmed it: what was checked is what is sent.
    const QString text = TextRules::trimmed(versionText, TextRules::TrimSet::whitespace);
    QCoro::Task<std::optional<StoreReleaseListing::Session::Sent<StoreVersion>>> sending =
        m_listing.session().send<StoreVersion>(StoreReleaseTexts::tr("새 버전 만드는 중…"),
                                               [&](const StoreReleaseListing::Selection &) {
                                                   return m_env.api.createVersion(appID, platform, text, *key);
                                               });
    // Named: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const std::optional<StoreReleaseListing::Session::Sent<StoreVersion>> sent = co_await std::move(sending);
    if (!sent) co_return;
    if (sent->failure) {
        showWriteFailure(sent->write, sent->failure);
        co_return;
    }
    const StoreVersion &created = *sent->result;
    m_history.recordHistoryFor(appID, StoreHistoryEntry::Kind::versionCreated,
                               StoreReleaseTexts::tr("%1 만듦").arg(created.versionString),
                               StoreReleaseTexts::tr("이전 버전의 문구 · 스크린샷을 이어받음"),
                               QMap<QString, QString>{{QStringLiteral("version"), created.versionString}});
    // The new version is the app's, whichever of its versions was shown meanwhile.
    if (m_listing.selectedKeyID() != sent->write.owner().keyID || m_listing.selectedAppID() != appID) co_return;
    m_listing.addCreatedVersion(created);
    co_await m_listing.reload(true);
    if (!sent->write.ownerAlive()) co_return;
    m_navigation.setSection(StoreReleaseNavigation::Section::text);
    m_navigation.setTextMode(StoreReleaseNavigation::TextMode::byField);
    m_navigation.setSelectedField(StoreField::whatsNew);
}

void StoreReleasePublishing::recordRejectionNote(const QString &text) {
    const QString note = TextRules::trimmed(text);
    if (note.isEmpty()) return;
    m_history.recordHistory(StoreHistoryEntry::Kind::rejectionNote, StoreReleaseTexts::tr("거부 메시지"), note);
    m_status.setToast(StoreReleaseTexts::tr("이력에 남겼습니다."));
}
