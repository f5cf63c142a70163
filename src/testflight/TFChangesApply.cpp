#include "testflight/TFChanges.h"

#include "testflight/TFBuildDesk.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/TestFlightController.h"

#include "testflight/TestFlightAttempt.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "base/DovenrikError.h"
#include "base/TextRules.h"
#include "store/StoreConnectAPI.h"
#include "storeediting/ApplyJournalFiles.h"
#include "testflight/TFDraftStore.h"

#include <algorithm>
#include <type_traits>

namespace {

// Ends an apply whose app or key was switched while a request ran: the rest is not sent with a
// key or into a draft that is no longer the chosen one.
class SwitchedDuringApply : public std::exception {};

// The groups whose testers the entries change.
template <typename Entry> QStringList groupIDsOf(const QMap<QString, Entry> &entries) {
    QStringList ids;
    for (const Entry &e : entries)
        ids << e.groupID;
    return ids;
}

// Entries with their keys, in the order of the keys.
template <typename Entry> QList<std::pair<QString, Entry>> entriesByKey(const QMap<QString, Entry> &entries) {
    QList<std::pair<QString, Entry>> sorted;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        sorted.append({it.key(), it.value()});
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return TFText::plainLess(a.first, b.first); });
    return sorted;
}

} // namespace

TFChanges::TFChanges(TestFlightController &owner, TestFlightAPI api) : m_owner(owner), m_api(std::move(api)) {}

std::optional<bool> TFChanges::landedOn(const QString &mark, const TFDraft &sent) const {
    const QString kind = mark.section(QLatin1Char('|'), 0, 0);
    const QString key = mark.section(QLatin1Char('|'), 1);
    const auto build = [&](const QString &id) { return m_owner.build(id); };
    const TFGroup *const noGroup = nullptr;
    const auto group = [&](const QString &id) { return m_owner.group(id) ? m_owner.group(id) : noGroup; };
    // A three-way answer for a value that was one thing and was sent as another.
    const auto either = [](bool isSent, bool isBefore) -> std::optional<bool> {
        if (isSent) return true;
        if (isBefore) return false;
        return std::nullopt;
    };
    if (kind == QLatin1String("whatsNew") && sent.whatsNew.contains(key)) {
        const TFWhatsNewDraft entry = sent.whatsNew.value(key);
        if (const std::optional<TFBuild> held = build(entry.buildID)) {
            const QString text = held->whatsNewText(entry.locale);
            return either(text == entry.to, text == entry.from);
        }
    } else if (kind == QLatin1String("autoNotify") && sent.autoNotify.contains(key)) {
        const TFAutoNotifyDraft entry = sent.autoNotify.value(key);
        if (const std::optional<TFBuild> held = build(entry.buildID)) return held->autoNotifyEnabled == entry.to;
    } else if (kind == QLatin1String("groupBuild") && sent.groupBuilds.contains(key)) {
        const TFGroupBuildDraft entry = sent.groupBuilds.value(key);
        if (const TFGroup *held = group(entry.groupID)) return held->buildIDs.contains(entry.buildID) == entry.add;
    } else if (kind == QLatin1String("groupSettings") && sent.groupSettings.contains(key)) {
        const TFGroupSettingsDraft entry = sent.groupSettings.value(key);
        if (const TFGroup *held = group(entry.groupID)) {
            // Only the settings the entry changes: another one changed elsewhere is not its own.
            const QList<TFGroupSettingsDraft::Field> changed = entry.changedFields();
            const auto differing = [&](const TFGroupSettings &from) {
                TFGroupSettingsDraft onStore = entry;
                onStore.from = from;
                onStore.to = TFGroupSettings::of(*held);
                const QList<TFGroupSettingsDraft::Field> fields = onStore.changedFields();
                return std::any_of(changed.begin(), changed.end(),
                                   [&](TFGroupSettingsDraft::Field f) { return fields.contains(f); });
            };
            return either(!differing(entry.to), !differing(entry.from));
        }
    } else if ((kind == QLatin1String("testerAdd") && sent.testerAdds.contains(key)) ||
               (kind == QLatin1String("testerRemoval") && sent.testerRemovals.contains(key))) {
        const bool adds = kind == QLatin1String("testerAdd");
        const QString groupID = adds ? sent.testerAdds.value(key).groupID : sent.testerRemovals.value(key).groupID;
        const QHash<QString, QList<TFTester>> &known = m_owner.testerDesk().testers();
        if (!known.contains(groupID)) return std::nullopt;
        const QList<TFTester> members = known.value(groupID);
        const bool member = std::any_of(members.begin(), members.end(), [&](const TFTester &tester) {
            return adds ? tester.email.compare(sent.testerAdds.value(key).email, Qt::CaseInsensitive) == 0
                        : tester.id == sent.testerRemovals.value(key).testerID;
        });
        return adds == member;
    }
    return std::nullopt;
}

StoredText TFChanges::stepName(const QString &mark) {
    // Kept as what it says: the history words a step when it is shown.
    const QString kind = mark.section(QLatin1Char('|'), 0, 0);
    const char *name = QT_TRANSLATE_NOOP("TestFlightController", "베타 앱 심사 정보");
    if (kind == QLatin1String("groupSettings")) name = QT_TRANSLATE_NOOP("TestFlightController", "그룹 설정");
    if (kind == QLatin1String("groupBuild")) name = QT_TRANSLATE_NOOP("TestFlightController", "빌드 배포");
    if (kind == QLatin1String("testerRemoval")) name = QT_TRANSLATE_NOOP("TestFlightController", "테스터 빼기");
    if (kind == QLatin1String("testerAdd")) name = QT_TRANSLATE_NOOP("TestFlightController", "테스터 초대");
    if (kind == QLatin1String("autoNotify")) name = QT_TRANSLATE_NOOP("TestFlightController", "자동 알림");
    if (kind == QLatin1String("whatsNew")) name = QT_TRANSLATE_NOOP("TestFlightController", "테스트할 내용");
    return StoredText::translated("TestFlightController", name);
}

void TFChanges::noteMeanwhile(const QString &appID, TFDraft &draft) const {
    if (m_applyingApp == appID && draft.applying) draft.applying->noteMeanwhile(draft.marks, m_beganMarks);
}

QCoro::Task<std::optional<StoredText>> TFChanges::settleJournal(QString appID, bool listsRead) {
    if (!m_owner.draft().applying || m_applyingApp == appID || m_owner.appID() != appID) co_return std::nullopt;
    StoreEditing::ApplyJournal journal = *m_owner.draft().applying;
    // What the apply sent, as its journal recorded it; an earlier program's journal recorded
    // nothing: the draft stands in for it.
    const std::optional<TFStoredDraft> recorded =
        journal.sends.isEmpty() ? std::nullopt : TFStoredDraft::fromJson(journal.sends);
    const TFDraft sent = recorded ? recorded->draft : m_owner.draft();
    QStringList steps = journal.underWay;
    // A journal whose file could not be read may have sent any of them.
    if (journal.unread) {
        const auto every = [&](const auto &entries, const char *kind) {
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if (!steps.contains(TFDraft::entryMark(kind, it.key()))) steps << TFDraft::entryMark(kind, it.key());
        };
        every(sent.groupSettings, "groupSettings");
        every(sent.groupBuilds, "groupBuild");
        every(sent.testerRemovals, "testerRemoval");
        every(sent.testerAdds, "testerAdd");
        every(sent.autoNotify, "autoNotify");
        every(sent.whatsNew, "whatsNew");
        if (sent.reviewDetail) steps << TFDraft::entryMark("review", QString());
    }
    // The testers of the groups whose testers the requests changed tell whether they landed.
    if (listsRead && m_owner.credentials()) {
        const AppleConnectCredentials key = *m_owner.credentials();
        const ResultGuard guard = m_owner.forConfiguration();
        QStringList groups;
        for (const QString &mark : steps) {
            const QString kind = mark.section(QLatin1Char('|'), 0, 0);
            const QString entryKey = mark.section(QLatin1Char('|'), 1);
            const QString groupID = kind == QLatin1String("testerAdd") ? sent.testerAdds.value(entryKey).groupID
                                    : kind == QLatin1String("testerRemoval")
                                        ? sent.testerRemovals.value(entryKey).groupID
                                        : QString();
            if (!groupID.isEmpty() && !groups.contains(groupID)) groups << groupID;
        }
        for (const QString &groupID : groups) {
            auto testersRead = attempt(m_api.fetchTesters(groupID, key));
            const Attempt<QList<TFTester>> testers = co_await std::move(testersRead);
            if (!guard.stillCurrent()) co_return std::nullopt;
            if (testers.value) m_owner.testerDesk().adoptTesters(groupID, *testers.value);
        }
        if (!m_owner.draft().applying || m_applyingApp == appID) co_return std::nullopt;
    }
    // The requests whose answers never came: what the lists just read hold tells those that
    // landed, which the after-write rule carries into the draft as their answers would have.
    TFDraft landed;
    QList<StoredText> unsure;
    const auto take = [&](auto member, const QString &entryKey) {
        const auto &entries = sent.*member;
        if (entries.contains(entryKey)) (landed.*member).insert(entryKey, entries.value(entryKey));
    };
    for (const QString &mark : steps) {
        const std::optional<bool> held = listsRead ? landedOn(mark, sent) : std::nullopt;
        if (held == true) {
            const QString kind = mark.section(QLatin1Char('|'), 0, 0);
            const QString entryKey = mark.section(QLatin1Char('|'), 1);
            if (kind == QLatin1String("whatsNew"))
                take(&TFDraft::whatsNew, entryKey);
            else if (kind == QLatin1String("autoNotify"))
                take(&TFDraft::autoNotify, entryKey);
            else if (kind == QLatin1String("groupBuild"))
                take(&TFDraft::groupBuilds, entryKey);
            else if (kind == QLatin1String("groupSettings"))
                take(&TFDraft::groupSettings, entryKey);
            else if (kind == QLatin1String("testerAdd"))
                take(&TFDraft::testerAdds, entryKey);
            else if (kind == QLatin1String("testerRemoval"))
                take(&TFDraft::testerRemovals, entryKey);
            journal.noteLanded(stepName(mark));
        } else if (!held && !unsure.contains(stepName(mark)) && !journal.landed.contains(stepName(mark))) {
            unsure << stepName(mark);
        }
    }
    const char *context = "TestFlightController";
    QList<StoredText> detail;
    if (!journal.landed.isEmpty()) detail << StoredText::joined(journal.landed, QStringLiteral(" · "));
    // What the lists cannot tell is named as what may have landed, never as nothing sent.
    if (!unsure.isEmpty())
        detail << StoredText::translated(context, QT_TRANSLATE_NOOP("TestFlightController", "보냈을 수 있는 것: %1"))
                      .arg(StoredText::joined(unsure, QStringLiteral(" · ")));
    const StoredText line =
        detail.isEmpty()
            ? StoredText::translated(context, QT_TRANSLATE_NOOP("TestFlightController", "끝나기 전에 멈춘 적용"))
            : StoredText::joined(detail, QStringLiteral(" · "));
    m_owner.record(appID, QStringLiteral("appliedInPart"), tr("TestFlight 변경 일부 적용"), line);
    // The marks the apply kept of what the user did meanwhile, whatever this run's marks say.
    QList<TFTesterAddDraft> takenOff;
    m_owner.changeDraftOf(appID, [&](TFDraft &now) {
        now.marks = journal.meanwhileMarks();
        for (auto it = landed.testerAdds.begin(); it != landed.testerAdds.end(); ++it)
            if (!now.testerAdds.contains(it.key()) &&
                now.marks.setSince(StoreEditing::EditMarks(), TFDraft::entryMark("testerAdd", it.key())))
                takenOff << it.value();
        now = TFDraft::afterWrite(sent, landed, std::move(now));
        now.applying.reset();
    });
    takeOutAgain(appID, takenOff);
    co_return line;
}

QCoro::Task<void> TFChanges::apply() {
    co_await applyChanges();
}

QCoro::Task<bool> TFChanges::applyChanges() {
    if (m_owner.draft().changeCount() == 0 || !draftProblems().isEmpty() || !m_owner.appID()) co_return false;
    const QString appID = *m_owner.appID();
    const ResultGuard owner(&m_owner);
    // An apply whose answers never came is settled by a read of the lists first: the draft still
    // holds what it sent, which would go again.
    if (m_owner.draft().applying && m_applyingApp != appID) {
        co_await m_owner.load();
        if (!owner.ownerAlive() || m_owner.appID() != appID) co_return false;
        if (m_owner.draft().applying) {
            m_owner.setErrorText(
                tr("지난 적용이 App Store Connect 에 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽은 "
                   "뒤 적용하세요."));
            co_return false;
        }
        if (m_owner.draft().changeCount() == 0 || !draftProblems().isEmpty()) co_return false;
    }
    const int count = m_owner.draft().changeCount();
    const TFDraft snapshot = m_owner.draft();
    // The journal stands in the stored draft until the apply ends: read at a later start, it
    // tells an apply a quit or a kill cut short, what it sent, and what the user did meanwhile.
    m_owner.takeInJournal(appID);
    m_applyingApp = appID;
    m_beganMarks = snapshot.marks;
    m_owner.changeDraftOf(appID, [&](TFDraft &draft) {
        draft.applying = StoreEditing::ApplyJournal{QDateTime::currentDateTimeUtc(), {}, {}, {}};
        draft.applying->sends = TFStoredDraft::of(snapshot).toJson();
    });
    bool switched = false;
    bool lost = false;
    TFDraft landed;
    QList<TFTesterAddDraft> takenOff;
    TestFlightController::ActionBody body = [this, snapshot, appID, &switched, &lost, &landed,
                                             &takenOff](AppleConnectCredentials key) -> QCoro::Task<void> {
        try {
            co_await applySteps(snapshot, key, appID, landed, takenOff);
        } catch (const SwitchedDuringApply &) {
            switched = true;
        } catch (...) {
            lost = StoreConnect::answerLost(std::current_exception());
            throw;
        }
    };
    // A closure handed over inside the co_await expression is destroyed twice by g++ 12.
    const bool applied = co_await m_owner.runAction(tr("TestFlight 변경 적용 중…"),
                                                    tr("TestFlight 변경을 적용했습니다"), std::move(body));
    if (!owner.ownerAlive()) co_return false;
    m_applyingApp.reset();
    // What the steps took out of the draft is saved now with it, however they ended; a request
    // whose answer never came leaves the journal for the lists read next to settle, as a kill does.
    m_owner.changeDraftOf(appID, [lost](TFDraft &draft) {
        if (!draft.applying) return;
        if (lost)
            draft.applying = draft.applying->resumed();
        else
            draft.applying.reset();
    });
    // A switch that came while the last request ran stopped nothing.
    const bool cutShort = switched && landed.changeCount() < snapshot.changeCount();
    if (cutShort) reportCutShort(appID, snapshot, landed);
    QSet<QString> touched;
    for (const QString &id : groupIDsOf(snapshot.testerAdds) + groupIDsOf(snapshot.testerRemovals))
        touched.insert(id);
    QCoro::Task<bool> refreshing = refreshAfterApply(appID, touched);
    const bool listsRead = co_await std::move(refreshing);
    if (!owner.ownerAlive()) co_return false;
    takeOutAgain(appID, takenOff);
    if (lost && m_owner.appID() == appID) {
        // Told from what the lists show, as the next start would tell it; lists that could not
        // be read leave the journal for the next read.
        std::optional<StoredText> found;
        if (listsRead) {
            QCoro::Task<std::optional<StoredText>> settling = settleJournal(appID, true);
            found = co_await std::move(settling);
        }
        if (!owner.ownerAlive() || m_owner.appID() != appID) co_return false;
        if (found && m_owner.draft().changeCount() == 0) {
            m_owner.setErrorText(QString());
            m_owner.setToastMessage(
                tr("App Store Connect 의 답이 오지 않아 목록을 다시 읽었습니다. %1").arg(found->text()));
        } else if (found)
            m_owner.setErrorText(
                tr("App Store Connect 의 답이 오지 않아 목록을 다시 읽었습니다. %1").arg(found->text()));
        else
            m_owner.setErrorText(tr("App Store Connect 의 답이 오지 않았고 목록도 다시 읽지 못해, 반영되었는지 아직 알 "
                                    "수 없습니다. 목록을 다시 읽으면 확인합니다."));
        co_return false;
    }
    if (cutShort) co_return false;
    if (applied) m_owner.record(appID, QStringLiteral("applied"), tr("TestFlight 변경 적용"), QString(), count);
    co_return applied;
}

void TFChanges::takeOutAgain(const QString &appID, const QList<TFTesterAddDraft> &adds) {
    // A pending tester taken off while the invitation went: App Store Connect holds the tester
    // now, so taking them off is a removal, planned once the group's testers were read again.
    QStringList gone;
    for (const TFTesterAddDraft &add : adds) {
        const QList<TFTester> members =
            m_owner.appID() == appID ? m_owner.testerDesk().testers().value(add.groupID) : QList<TFTester>();
        const auto member = std::find_if(members.begin(), members.end(), [&](const TFTester &tester) {
            return tester.email.compare(add.email, Qt::CaseInsensitive) == 0;
        });
        if (member == members.end()) {
            gone << add.email;
            continue;
        }
        const TFTesterRemovalDraft removal{add.groupID, add.groupName, member->id, member->displayName(), member->email};
        m_owner.editDraft([&](TFDraft &draft) { draft.testerRemovals.insert(removal.key(), removal); });
    }
    if (!gone.isEmpty())
        m_owner.setErrorText(tr("빼기 전에 초대가 이미 보내졌습니다: %1. 테스터 목록에서 빼세요.")
                                 .arg(gone.join(QStringLiteral(", "))));
}

void TFChanges::reportCutShort(const QString &appID, const TFDraft &sent, const TFDraft &landed) {
    // The steps in the order the apply takes them, with how many entries each sent and landed.
    const struct {
        StoredText name;
        qsizetype sent;
        qsizetype landed;
    } steps[] = {
        {stepName(QStringLiteral("groupSettings")), sent.groupSettings.size(), landed.groupSettings.size()},
        {stepName(QStringLiteral("groupBuild")), sent.groupBuilds.size(), landed.groupBuilds.size()},
        {stepName(QStringLiteral("testerRemoval")), sent.testerRemovals.size(), landed.testerRemovals.size()},
        {stepName(QStringLiteral("testerAdd")), sent.testerAdds.size(), landed.testerAdds.size()},
        {stepName(QStringLiteral("autoNotify")), sent.autoNotify.size(), landed.autoNotify.size()},
        {stepName(QStringLiteral("whatsNew")), sent.whatsNew.size(), landed.whatsNew.size()},
        {stepName(QStringLiteral("review")), sent.reviewDetail ? 1 : 0, landed.reviewDetail ? 1 : 0},
    };
    QList<StoredText> ran;
    QStringList finished;
    QStringList left;
    for (const auto &step : steps) {
        if (step.landed > 0) ran << step.name;
        if (step.landed > 0 && step.landed == step.sent) finished << step.name.text();
        if (step.landed < step.sent) left << step.name.text();
    }
    m_owner.record(appID, QStringLiteral("appliedInPart"), tr("TestFlight 변경 일부 적용"),
                   StoredText::joined(ran, QStringLiteral(" · ")), landed.changeCount());
    // Told on whatever pages are shown now: the user switched away from the apply's app or key. A
    // step that sent part of its entries is named once, as the one the apply stopped in.
    m_owner.setErrorText(StoreApplyError::describe(
        finished, left.value(0),
        tr("앱이나 키를 바꿔 적용을 멈췄습니다. 보내지 않은 %1 변경은 적용을 시작한 앱의 초안에 남아 있어, 그 앱에서 "
           "다시 적용할 수 있습니다.")
            .arg(TextRules::listInSentence(left))));
}

QCoro::Task<void> TFChanges::applySteps(TFDraft snapshot, AppleConnectCredentials key, QString appID, TFDraft &landed,
                                        QList<TFTesterAddDraft> &takenOff) {
    const ResultGuard guard = m_owner.forConfiguration();
    // After each request its entry is carried into the draft of the app the apply began for, by
    // the after-write rule: what the user changed meanwhile stays pending, and a failure or a
    // switch later keeps exactly what was not sent. The draft shown is saved soon, together with
    // the entries sent until then, so an apply costs what it sends; another app's stored one at
    // once.
    // holdsNow: what App Store Connect holds since the request, taken into the builds and groups
    // shown, which an edit made later in the apply is measured against. kind: the entry's kind in
    // its mark, which names the request in the apply's journal, before it goes (going) and once
    // its answer was read (sent); step: the step's name in the journal and the history.
    const auto going = [&](const char *kind, const QString &entryKey) {
        const QString mark = TFDraft::entryMark(kind, entryKey);
        m_owner.changeDraftOf(appID, [&](TFDraft &draft) {
            if (draft.applying) draft.applying->sending(mark);
        });
        // Sent unrecorded, a request a kill cut short would be one nothing says went.
        if (!m_owner.journalOnDisk(appID)) throw DovenrikError(StoreEditing::ApplyJournalFiles::unwrittenText());
    };
    const auto sent = [&](auto member, const char *kind, const QString &entryKey, const auto &entry,
                          const std::function<void()> &holdsNow) {
        if (!guard.ownerAlive()) throw SwitchedDuringApply();
        m_owner.noteActionStep();
        TFDraft one;
        (one.*member).insert(entryKey, entry);
        (landed.*member).insert(entryKey, entry);
        const QString mark = TFDraft::entryMark(kind, entryKey);
        if (guard.stillCurrent()) holdsNow();
        m_owner.changeDraftOf(
            appID,
            [&](TFDraft &draft) {
                if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, TFTesterAddDraft>)
                    if (!draft.testerAdds.contains(entryKey) && draft.marks.setSince(snapshot.marks, mark))
                        takenOff << entry;
                draft = TFDraft::afterWrite(snapshot, one, std::move(draft));
                if (draft.applying) draft.applying->answered(mark, stepName(mark));
            },
            TestFlightController::Save::soon);
        if (!guard.stillCurrent()) throw SwitchedDuringApply();
    };

    const auto inGroup = [this](const QString &groupID, const std::function<void(TFGroup &)> &change) {
        return [this, groupID, change] { m_owner.patchGroup(groupID, change); };
    };
    const std::function<void()> nothingShown = [] {};
    for (auto it = snapshot.groupSettings.cbegin(); it != snapshot.groupSettings.cend(); ++it) {
        going("groupSettings", it.key());
        co_await m_api.updateGroup(it->groupID, it->patchAttributes(), key);
        const TFGroupSettingsDraft entry = it.value();
        sent(&TFDraft::groupSettings, "groupSettings", it.key(), entry, inGroup(entry.groupID, [entry](TFGroup &group) {
            for (TFGroupSettingsDraft::Field field : entry.changedFields()) {
                switch (field) {
                case TFGroupSettingsDraft::Field::name:
                    group.name = entry.to.name;
                    break;
                case TFGroupSettingsDraft::Field::autoDistribute:
                    group.hasAccessToAllBuilds = entry.to.hasAccessToAllBuilds;
                    break;
                case TFGroupSettingsDraft::Field::publicLink:
                    group.publicLinkEnabled = entry.to.publicLinkEnabled;
                    break;
                case TFGroupSettingsDraft::Field::publicLinkLimit:
                    group.publicLinkLimitEnabled = entry.to.publicLinkLimitEnabled;
                    group.publicLinkLimit = entry.to.publicLinkLimit;
                    break;
                }
            }
        }));
    }
    for (auto it = snapshot.groupBuilds.cbegin(); it != snapshot.groupBuilds.cend(); ++it) {
        going("groupBuild", it.key());
        co_await m_api.setGroupBuild(it->groupID, it->buildID, it->add, key);
        const TFGroupBuildDraft entry = it.value();
        sent(&TFDraft::groupBuilds, "groupBuild", it.key(), entry, inGroup(entry.groupID, [entry](TFGroup &group) {
            group.buildIDs.removeAll(entry.buildID);
            if (entry.add) group.buildIDs.prepend(entry.buildID);
        }));
    }
    for (auto it = snapshot.testerRemovals.cbegin(); it != snapshot.testerRemovals.cend(); ++it) {
        const QStringList one(it->testerID);
        going("testerRemoval", it.key());
        co_await m_api.removeTesters(it->groupID, one, key);
        sent(&TFDraft::testerRemovals, "testerRemoval", it.key(), it.value(), nothingShown);
    }
    for (const auto &entry : entriesByKey(snapshot.testerAdds)) {
        std::exception_ptr refused;
        going("testerAdd", entry.first);
        try {
            co_await m_api.addTester(entry.second.groupID, entry.second.email, entry.second.firstName,
                                     entry.second.lastName, key);
        } catch (const AppleConnectClient::ClientError &error) {
            if (error.kind() != AppleConnectClient::ClientError::Kind::http || error.status() != 409) throw;
            refused = std::current_exception();
        }
        if (refused) {
            // Apple answers 409 when the tester is in the group already, as after an invitation a
            // quit or a kill cut short once it had gone: the group's testers tell whether that is
            // it, and then the invitation is done. Any other refusal stops the apply.
            const QList<TFTester> members = co_await m_api.fetchTesters(entry.second.groupID, key);
            if (!guard.ownerAlive()) throw SwitchedDuringApply();
            const bool inGroup = std::any_of(members.begin(), members.end(), [&](const TFTester &tester) {
                return tester.email.compare(entry.second.email, Qt::CaseInsensitive) == 0;
            });
            if (!inGroup) std::rethrow_exception(refused);
        }
        sent(&TFDraft::testerAdds, "testerAdd", entry.first, entry.second, nothingShown);
    }
    for (auto it = snapshot.autoNotify.cbegin(); it != snapshot.autoNotify.cend(); ++it) {
        going("autoNotify", it.key());
        co_await m_api.setAutoNotify(it->detailID, it->to, key);
        const TFAutoNotifyDraft entry = it.value();
        sent(&TFDraft::autoNotify, "autoNotify", it.key(), entry, [this, entry] {
            m_owner.patchBuild(entry.buildID, [&](TFBuild &build) { build.autoNotifyEnabled = entry.to; });
        });
    }
    for (const auto &entry : entriesByKey(snapshot.whatsNew)) {
        const TFWhatsNewDraft &text = entry.second;
        going("whatsNew", entry.first);
        const TFBuildLocalization saved =
            co_await m_api.saveLocalization(text.buildID, text.localizationID, text.locale, text.to, key);
        // The localization the request created is the one the text lives in from now on.
        TFWhatsNewDraft wrote = text;
        if (!wrote.localizationID && !saved.id.isEmpty()) wrote.localizationID = saved.id;
        sent(&TFDraft::whatsNew, "whatsNew", entry.first, wrote, [this, wrote] {
            m_owner.patchBuild(wrote.buildID, [&](TFBuild &build) {
                const auto held = std::find_if(build.localizations.begin(), build.localizations.end(),
                                               [&](const TFBuildLocalization &l) { return l.locale == wrote.locale; });
                if (held != build.localizations.end())
                    held->whatsNew = wrote.to;
                else if (wrote.localizationID)
                    build.localizations << TFBuildLocalization{*wrote.localizationID, wrote.locale, wrote.to};
            });
        });
    }
    if (snapshot.reviewDetail) {
        const TFReviewDetailDraft review = *snapshot.reviewDetail;
        // Only what the user changed is sent: a password left as read (or one the keyring could
        // not give back) never replaces the one App Store Connect holds.
        going("review", QString());
        co_await m_api.updateReviewDetail(review.to.id, review.patchAttributes(), key);
        if (!guard.ownerAlive()) throw SwitchedDuringApply();
        m_owner.noteActionStep();
        landed.reviewDetail = review;
        // Only the app configured holds its review detail with the passwords: another app's
        // stored one keeps them in the keyring, and sending it again changes nothing.
        if (m_owner.appID() == appID) {
            m_owner.buildDesk().adoptReviewDetail(review.to);
            TFDraft one;
            one.reviewDetail = review;
            m_owner.editDraft([&](TFDraft &draft) {
                draft = TFDraft::afterWrite(snapshot, one, std::move(draft));
                if (draft.applying)
                    draft.applying->answered(TFDraft::entryMark("review", QString()),
                                             stepName(TFDraft::entryMark("review", QString())));
            });
        }
        if (!guard.stillCurrent()) throw SwitchedDuringApply();
    }
}

QCoro::Task<bool> TFChanges::refreshAfterApply(QString appID, QSet<QString> groupIDs) {
    if (!m_owner.credentials() || m_owner.appID() != appID) co_return false;
    const AppleConnectCredentials key = *m_owner.credentials();
    const ResultGuard guard = m_owner.forConfiguration();
    QStringList ids(groupIDs.begin(), groupIDs.end());
    ids.sort();
    bool listsRead = false;
    // A list read while an action went out may predate it: the refresh then starts over. A
    // failed read leaves its list as it was.
    for (bool again = true; again;) {
        const ResultGuard unchanged = m_owner.beforeActions();
        auto buildsRead = attempt(m_api.fetchBuilds(appID, key));
        const Attempt<QList<TFBuild>> builds = co_await std::move(buildsRead);
        if (!guard.stillCurrent()) co_return false;
        if ((again = !unchanged.stillCurrent())) continue;
        if (builds.value) m_owner.setBuilds(*builds.value);
        auto groupsRead = attempt(m_api.fetchGroups(appID, key));
        const Attempt<QList<TFGroup>> groups = co_await std::move(groupsRead);
        if (!guard.stillCurrent()) co_return false;
        if ((again = !unchanged.stillCurrent())) continue;
        if (groups.value) m_owner.setGroups(*groups.value);
        listsRead = builds.value && groups.value;
        for (const QString &groupID : ids) {
            auto testersRead = attempt(m_api.fetchTesters(groupID, key));
            const Attempt<QList<TFTester>> testers = co_await std::move(testersRead);
            if (!guard.stillCurrent()) co_return false;
            if ((again = !unchanged.stillCurrent())) break;
            if (testers.value) m_owner.testerDesk().adoptTesters(groupID, *testers.value);
        }
    }
    co_return listsRead;
}
