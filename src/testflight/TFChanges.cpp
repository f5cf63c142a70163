#include "testflight/TFChanges.h"

#include "testflight/TestFlightController.h"

#include "base/TextRules.h"
#include "platform/Keychain.h"

#include <algorithm>
#include <limits>

namespace {

QString onOff(bool to) {
    return to ? TestFlightController::tr("끔 → 켬") : TestFlightController::tr("켬 → 끔");
}

QString limitText(const TFGroupSettings &side) {
    return side.publicLinkLimitEnabled ? TestFlightController::tr("%1명").arg(side.publicLinkLimit)
                                       : TestFlightController::tr("제한 없음");
}

const QString arrow = QStringLiteral(" → ");
const QString dot = QStringLiteral(" · ");

// The most characters a what-to-test text may have.
constexpr int whatsNewLimit = 4000;

// The keys in the order of their values.
QStringList keysSortedByValue(const QMap<QString, QString> &map) {
    QStringList keys = map.keys();
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const QString &a, const QString &b) { return TFText::plainLess(map.value(a), map.value(b)); });
    return keys;
}

} // namespace

QList<TFPlanSection> TFChanges::planSections() const {
    using Item = TFPlanSection::Item;
    using Info = TFPlanSection::Info;
    using Change = TFPlanSection::Change;
    using Tone = TFPlanSection::Tone;
    QList<TFPlanSection> sections;
    const TFDraft &draft = m_owner.draft();
    const QList<TFBuild> &builds = m_owner.builds();

    QHash<QString, qsizetype> position;
    for (qsizetype i = 0; i < builds.size(); ++i)
        if (!position.contains(builds[i].id)) position.insert(builds[i].id, i);
    QMap<QString, QString> buildTitles;
    for (const TFWhatsNewDraft &e : draft.whatsNew)
        buildTitles.insert(e.buildID, e.buildTitle);
    for (const TFAutoNotifyDraft &e : draft.autoNotify)
        buildTitles.insert(e.buildID, e.buildTitle);
    QStringList buildIDs = buildTitles.keys();
    std::stable_sort(buildIDs.begin(), buildIDs.end(), [&](const QString &a, const QString &b) {
        // A build that is no longer loaded goes after all loaded ones.
        return position.value(a, std::numeric_limits<qsizetype>::max()) <
               position.value(b, std::numeric_limits<qsizetype>::max());
    });
    for (const QString &buildID : buildIDs) {
        QList<Item> items;
        if (draft.autoNotify.contains(buildID))
            items << Info{QStringLiteral("notify|") + buildID, tr("테스터에게 자동 알림"),
                          onOff(draft.autoNotify.value(buildID).to), Tone::changed};
        QList<TFWhatsNewDraft> texts = draft.whatsNewOf(buildID);
        std::stable_sort(texts.begin(), texts.end(),
                         [](const auto &a, const auto &b) { return TFText::plainLess(a.locale, b.locale); });
        for (const TFWhatsNewDraft &e : texts)
            items << Change{e.id(), tr("테스트할 내용 · %1").arg(e.locale), e.from, e.to};
        const QString title = buildTitles.value(buildID);
        sections << TFPlanSection{QStringLiteral("build|") + buildID, title.isEmpty() ? buildID : title,
                                  tr("TestFlight 빌드"), items};
    }

    QMap<QString, QString> groupNames;
    for (const TFGroupSettingsDraft &e : draft.groupSettings)
        groupNames.insert(e.groupID, e.from.name);
    const auto nameOnce = [&](const QString &groupID, const QString &name) {
        if (!groupNames.contains(groupID)) groupNames.insert(groupID, name);
    };
    for (const TFGroupBuildDraft &e : draft.groupBuilds)
        nameOnce(e.groupID, e.groupName);
    for (const TFTesterAddDraft &e : draft.testerAdds)
        nameOnce(e.groupID, e.groupName);
    for (const TFTesterRemovalDraft &e : draft.testerRemovals)
        nameOnce(e.groupID, e.groupName);
    // Each group's testers in one walk of the draft: a walk per group would cost the groups
    // times the testers.
    QHash<QString, QList<TFTesterRemovalDraft>> removalsByGroup;
    for (const TFTesterRemovalDraft &e : draft.testerRemovals)
        removalsByGroup[e.groupID] << e;
    QHash<QString, QList<TFTesterAddDraft>> addsByGroup;
    for (const TFTesterAddDraft &e : draft.testerAdds)
        addsByGroup[e.groupID] << e;
    for (const QString &groupID : keysSortedByValue(groupNames)) {
        QList<Item> items;
        if (draft.groupSettings.contains(groupID)) {
            const TFGroupSettingsDraft s = draft.groupSettings.value(groupID);
            for (TFGroupSettingsDraft::Field field : s.changedFields()) {
                switch (field) {
                case TFGroupSettingsDraft::Field::name:
                    items << Info{QStringLiteral("name|") + groupID, tr("이름"), s.from.name + arrow + s.to.name,
                                  Tone::changed};
                    break;
                case TFGroupSettingsDraft::Field::autoDistribute:
                    items << Info{QStringLiteral("auto|") + groupID, tr("새 빌드 자동 배포"),
                                  onOff(s.to.hasAccessToAllBuilds), Tone::changed};
                    break;
                case TFGroupSettingsDraft::Field::publicLink:
                    items << Info{QStringLiteral("link|") + groupID, tr("공개 링크"), onOff(s.to.publicLinkEnabled),
                                  Tone::changed};
                    break;
                case TFGroupSettingsDraft::Field::publicLinkLimit:
                    items << Info{QStringLiteral("limit|") + groupID, tr("인원 제한"),
                                  limitText(s.from) + arrow + limitText(s.to), Tone::changed};
                    break;
                }
            }
        }
        QList<TFGroupBuildDraft> builds;
        for (const TFGroupBuildDraft &e : draft.groupBuilds)
            if (e.groupID == groupID) builds << e;
        std::stable_sort(builds.begin(), builds.end(),
                         [](const auto &a, const auto &b) { return TFText::plainLess(a.buildTitle, b.buildTitle); });
        for (const TFGroupBuildDraft &e : builds)
            items << Info{QStringLiteral("gb|") + groupID + QLatin1Char('|') + e.buildID,
                          e.add ? tr("빌드 배포") : tr("빌드 빼기"), e.buildTitle, e.add ? Tone::added : Tone::removed};
        QList<TFTesterRemovalDraft> removals = removalsByGroup.take(groupID);
        TFText::sortByPlainKey(removals, [](const TFTesterRemovalDraft &e) { return e.email; });
        QList<TFTesterAddDraft> adds = addsByGroup.take(groupID);
        TFTesterAddDraft::sortByEmail(adds);
        items.reserve(items.size() + removals.size() + adds.size());
        for (const TFTesterRemovalDraft &e : removals)
            items << Info{QStringLiteral("rm|") + groupID + QLatin1Char('|') + e.testerID, tr("테스터 빼기"),
                          e.name + dot + e.email, Tone::removed};
        for (const TFTesterAddDraft &e : adds) {
            const QString name = e.displayName();
            items << Info{QStringLiteral("add|") + groupID + QLatin1Char('|') + e.email, tr("테스터 초대"),
                          name == e.email ? e.email : name + dot + e.email, Tone::added};
        }
        sections << TFPlanSection{QStringLiteral("group|") + groupID, groupNames.value(groupID), tr("TestFlight 그룹"),
                                  items};
    }

    if (draft.reviewDetail) {
        const TFReviewDetailDraft &r = *draft.reviewDetail;
        const QStringList parts = r.changedParts();
        QList<Item> items;
        if (parts.contains(QLatin1String("contact")))
            items << Change{QStringLiteral("review|contact"), tr("연락처"), r.from.contactSummary(),
                            r.to.contactSummary()};
        if (parts.contains(QLatin1String("demo")))
            items << Change{QStringLiteral("review|demo"), tr("데모 계정"), r.from.demoSummary(), r.to.demoSummary()};
        if (parts.contains(QLatin1String("notes")))
            items << Change{QStringLiteral("review|notes"), tr("노트"), r.from.notes, r.to.notes};
        sections << TFPlanSection{QStringLiteral("review"), tr("베타 앱 심사 정보"), QStringLiteral("TestFlight"),
                                  items};
    }
    return sections;
}

QStringList TFChanges::draftProblems() const {
    QStringList problems;
    const TFDraft &draft = m_owner.draft();
    for (const TFWhatsNewDraft &e : draft.whatsNew)
        if (TextRules::graphemeCount(e.to) > whatsNewLimit)
            problems << e.buildTitle + dot + e.locale +
                            tr(": 「테스트할 내용」은 %1자까지 쓸 수 있습니다.").arg(whatsNewLimit);
    // The keyring did not answer for a demo password: the one the user typed may be whole in it.
    if (const std::optional<QString> why = m_owner.passwordsUnanswered(); why && draft.reviewDetail)
        //: %1 is the keyring, %2 its reason (a sentence), %3 the keyring with its particle: "키링을", %4 the
        //: reload button's name.
        problems << tr("데모 계정 암호를 %1에서 읽지 못했습니다: %2 암호가 없어진 것은 아닙니다 — %3 잠금 해제하거나 "
                       "실행한 뒤 「%4」 버튼을 누르세요.")
                        .arg(Keychain::storeName(), why->isEmpty() ? tr("이유를 알려 주지 않았습니다.") : *why,
                             TextRules::withParticle(Keychain::shortName(), TextRules::Particle::object),
                             TestFlightController::reloadTitle());
    // The keyring lost the demo password the user typed: applying now would quietly drop it.
    if (m_owner.passwordUnrestored() && draft.reviewDetail)
        problems << tr("데모 계정 암호를 %1에서 다시 읽지 못했습니다. 베타 앱 심사 정보에서 암호를 다시 입력하세요.")
                        .arg(Keychain::shortName());
    return problems;
}

void TFChanges::discardPlanItems(const QString &planKey) {
    const QStringList parts = planKey.split(QLatin1Char('|'));
    const QString kind = parts.first();
    if (kind == QLatin1String("review")) m_owner.passwordChosen();
    m_owner.editDraft([&](TFDraft &draft) {
        if (kind == QLatin1String("notify") && parts.size() == 2) {
            draft.dropAutoNotify(parts[1]);
        } else if (kind == QLatin1String("name") || kind == QLatin1String("auto") || kind == QLatin1String("link") ||
                   kind == QLatin1String("limit")) {
            if (parts.size() != 2 || !draft.groupSettings.contains(parts[1])) return;
            TFGroupSettingsDraft entry = draft.groupSettings.value(parts[1]);
            if (kind == QLatin1String("name"))
                entry.to.name = entry.from.name;
            else if (kind == QLatin1String("auto"))
                entry.to.hasAccessToAllBuilds = entry.from.hasAccessToAllBuilds;
            else if (kind == QLatin1String("link"))
                entry.to.publicLinkEnabled = entry.from.publicLinkEnabled;
            else {
                entry.to.publicLinkLimitEnabled = entry.from.publicLinkLimitEnabled;
                entry.to.publicLinkLimit = entry.from.publicLinkLimit;
            }
            draft.setGroupSettings(entry);
        } else if (kind == QLatin1String("gb") && parts.size() == 3) {
            draft.dropGroupBuild(parts[1] + QLatin1Char('|') + parts[2]);
        } else if (kind == QLatin1String("rm") && parts.size() == 3) {
            draft.testerRemovals.remove(parts[1] + QLatin1Char('|') + parts[2]);
        } else if (kind == QLatin1String("add") && parts.size() >= 3) {
            // The address is the rest of the key: a "|" is allowed in its local part.
            draft.dropTesterAdd(parts[1] + QLatin1Char('|') + planKey.section(QLatin1Char('|'), 2).toLower());
        } else if (kind == QLatin1String("review") && parts.size() == 2) {
            if (!draft.reviewDetail) return;
            TFReviewDetailDraft review = *draft.reviewDetail;
            if (parts[1] == QLatin1String("contact")) {
                review.to.contactFirstName = review.from.contactFirstName;
                review.to.contactLastName = review.from.contactLastName;
                review.to.contactPhone = review.from.contactPhone;
                review.to.contactEmail = review.from.contactEmail;
            } else if (parts[1] == QLatin1String("demo")) {
                review.to.demoAccountRequired = review.from.demoAccountRequired;
                review.to.demoAccountName = review.from.demoAccountName;
                review.to.demoAccountPassword = review.from.demoAccountPassword;
            } else {
                review.to.notes = review.from.notes;
            }
            draft.setReviewDetail(review);
        } else {
            draft.dropWhatsNew(planKey);
        }
    });
}
