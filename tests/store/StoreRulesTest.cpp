#include "platform/PlatformWords.h"
#include "store/StoreRules.h"
#include "store/StoreHistoryEntry.h"

#include <QJsonArray>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {
StoreSnapshot version(const char *state, const QString &versionString = QStringLiteral("2.0")) {
    StoreSnapshot snap;
    snap.app.id = QStringLiteral("A1");
    snap.version = StoreVersion{QStringLiteral("V1"),
                                versionString,
                                QStringLiteral("IOS"),
                                StoreVersionState::fromApiValue(QString::fromLatin1(state)),
                                {},
                                {}};
    StoreLocale ko{QStringLiteral("ko"), QStringLiteral("L1"), std::nullopt, {}};
    for (StoreField f : allStoreFields())
        ko.fields.insert(f, QStringLiteral("text"));
    snap.localizations << ko;
    snap.screenshots.insert(
        QStringLiteral("ko"),
        {StoreScreenshot{QStringLiteral("S1"), {}, QStringLiteral("APP_IPAD_PRO_3GEN_11"), {}, {}, {}, {}, {}}});
    return snap;
}
StoreBuild build(const char *state, bool expired = false) {
    return StoreBuild{QStringLiteral("B1"),
                      QStringLiteral("12"),
                      QStringLiteral("2.0"),
                      QStringLiteral("IOS"),
                      {},
                      QString::fromLatin1(state),
                      expired};
}
const QDateTime now = QDateTime(QDate(2026, 5, 1), QTime(12, 0), QTimeZone::utc());
} // namespace

TEST(StoreRules, nextActionFollowsTheStateAndTheDraft) {
    EXPECT_EQ(StoreRules::nextAction(nullptr, nullptr, now).kind, StoreNextAction::Kind::createVersion);
    StoreSnapshot processing = version("PROCESSING_FOR_APP_STORE");
    EXPECT_EQ(StoreRules::nextAction(&processing, nullptr, now).title, QStringLiteral("2.0 이 판매 중입니다"));
    EXPECT_TRUE(StoreRules::newVersionBlockedMessage({processing.version}, QStringLiteral("IOS")));

    StoreSnapshot waiting = version("WAITING_FOR_REVIEW");
    waiting.submissions << StoreSubmission{
        QStringLiteral("RS"), QStringLiteral("WAITING_FOR_REVIEW"), now.addSecs(-30 * 60), QStringLiteral("IOS"), {}};
    EXPECT_EQ(StoreRules::nextAction(&waiting, nullptr, now).detail,
              QStringLiteral("제출한 지 0시간. 기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다."));

    StoreSnapshot rejected = version("REJECTED");
    StoreDraft draft = StoreDraft::imported(rejected, now);
    EXPECT_EQ(StoreRules::nextAction(&rejected, &draft, now).kind, StoreNextAction::Kind::rejected);
    draft.setText(QStringLiteral("new"), QStringLiteral("ko"), StoreField::keywords);
    const StoreNextAction apply = StoreRules::nextAction(&rejected, &draft, now);
    EXPECT_EQ(apply.kind, StoreNextAction::Kind::applyChanges);
    EXPECT_EQ(apply.title, QStringLiteral("고친 내용 1개를 적용하세요"));

    StoreSnapshot preparing = version("PREPARE_FOR_SUBMISSION");
    StoreDraft onlyProblems = StoreDraft::imported(preparing, now);
    onlyProblems.setText(QString(31, QLatin1Char('x')), QStringLiteral("ko"), StoreField::subtitle);
    const StoreNextAction waitForBuild = StoreRules::nextAction(&preparing, &onlyProblems, now);
    EXPECT_EQ(waitForBuild.kind, StoreNextAction::Kind::waitForBuild);
    // A desktop without Xcode says the build comes from a Mac.
    if (PlatformWords::current() != PlatformWords::Desktop::mac) {
        EXPECT_EQ(waitForBuild.detail,
                  QStringLiteral("Mac 의 Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다."));
    }
    preparing.builds << build("VALID");
    EXPECT_EQ(StoreRules::nextAction(&preparing, nullptr, now).kind, StoreNextAction::Kind::attachBuild);
    preparing.build = build("VALID");
    preparing.localizations[0].fields[StoreField::whatsNew] = QStringLiteral(" \n\t");
    const StoreNextAction fill = StoreRules::nextAction(&preparing, nullptr, now);
    EXPECT_EQ(fill.kind, StoreNextAction::Kind::fillWhatsNew);
    EXPECT_EQ(fill.detail, QStringLiteral("1개 언어가 비어 있습니다: ko"));
    preparing.version.versionString = QStringLiteral("1.0");
    EXPECT_EQ(StoreRules::nextAction(&preparing, nullptr, now).detail, QStringLiteral("1.0 · 빌드 12 · 1개 언어"));
}

TEST(StoreRules, blockersAndVersionNumbers) {
    StoreSnapshot snap = version("PREPARE_FOR_SUBMISSION");
    EXPECT_EQ(StoreRules::submitBlocker(snap, nullptr),
              QStringLiteral("연결된 빌드가 없습니다. 위에서 빌드를 연결하세요."));
    snap.build = build("VALID", true);
    EXPECT_EQ(StoreRules::submitBlocker(snap, nullptr), QStringLiteral("빌드 12 가 아직 처리 중입니다."));
    EXPECT_EQ(StoreRules::attachBlocker(*snap.build, snap), QStringLiteral("만료된 빌드입니다."));
    snap.build = build("VALID");
    snap.screenshots[QStringLiteral("ko")].clear();
    EXPECT_EQ(StoreRules::submitBlocker(snap, nullptr), QStringLiteral("스크린샷이 없는 언어가 있습니다: ko"));
    EXPECT_EQ(StoreRules::submitBlocker(version("IN_REVIEW"), nullptr),
              QStringLiteral("심사 중 상태에서는 제출할 수 없습니다."));

    const auto v = [](const char *text) {
        return StoreVersion{{},
                            QString::fromLatin1(text),
                            QStringLiteral("IOS"),
                            StoreVersionState::fromApiValue(QStringLiteral("READY_FOR_SALE")),
                            {},
                            {}};
    };
    EXPECT_EQ(StoreRules::suggestedNextVersion({}, QStringLiteral("IOS")), QStringLiteral("1.0.0"));
    EXPECT_EQ(StoreRules::suggestedNextVersion({v("1.2"), v("1.10")}, QStringLiteral("IOS")), QStringLiteral("1.10.1"));
    EXPECT_EQ(StoreRules::suggestedNextVersion({v("4.1.7.2")}, QStringLiteral("IOS")), QStringLiteral("4.1.8"));
    EXPECT_EQ(StoreRules::validateVersionString(QStringLiteral("2.0.1 "), {v("2.0")}, QStringLiteral("IOS")),
              std::nullopt);
    EXPECT_EQ(StoreRules::validateVersionString(QStringLiteral("v2.1"), {}, QStringLiteral("IOS")),
              QStringLiteral("숫자와 점으로 쓰세요 (예: 2.0.1)."));
    EXPECT_EQ(StoreRules::validateVersionString(QStringLiteral("2.1-beta"), {}, QStringLiteral("IOS")),
              QStringLiteral("숫자와 점으로 쓰세요 (예: 2.0.1)."));
    EXPECT_EQ(StoreRules::validateVersionString(QStringLiteral("2.0"), {v("2.0")}, QStringLiteral("IOS")),
              QStringLiteral("2.0 보다 높아야 합니다."));
}

TEST(StoreRules, checklistAlwaysHasSixItems) {
    StoreSnapshot snap = version("PREPARE_FOR_SUBMISSION");
    snap.localizations[0].fields[StoreField::description] = QStringLiteral("  \n");
    snap.build = build("PROCESSING");
    snap.reviewDetail = StoreReviewDetail{QStringLiteral("R"), QStringLiteral("   "), {}, {}, {}, {}, false};
    QList<StoreSync::Check> checks = StoreRules::checklist(snap, nullptr);
    ASSERT_EQ(checks.size(), 6);
    EXPECT_EQ(checks[0], (StoreSync::Check{QStringLiteral("빌드 연결"), QStringLiteral("12 · PROCESSING"), false}));
    EXPECT_EQ(checks[1], (StoreSync::Check{QStringLiteral("모든 언어에 설명"), QStringLiteral("ko"), false}));
    EXPECT_TRUE(checks[2].passed);
    EXPECT_EQ(checks[4].detail, QStringLiteral("3 자"));
    EXPECT_EQ(checks[5], (StoreSync::Check{QStringLiteral("고친 내용 적용"), QStringLiteral("남은 변경 없음"), true}));

    StoreDraft draft = StoreDraft::imported(snap, now);
    draft.setText(QStringLiteral("d"), QStringLiteral("ko"), StoreField::description);
    draft.setNotes(QStringLiteral("note"));
    checks = StoreRules::checklist(snap, &draft);
    EXPECT_TRUE(checks[1].passed);
    EXPECT_EQ(checks[5].detail, QStringLiteral("적용하지 않은 변경 2개"));

    StoreSnapshot empty = version("PREPARE_FOR_SUBMISSION");
    empty.localizations.clear();
    checks = StoreRules::checklist(empty, nullptr);
    EXPECT_EQ(checks[1].detail, QStringLiteral("0개 언어"));
    EXPECT_EQ(checks[2].detail, QStringLiteral("모든 언어"));
    EXPECT_EQ(StoreRules::elapsedHours(now, now.addSecs(-10)), 0);
    EXPECT_EQ(StoreRules::elapsedHours(now, now.addSecs(59 * 60)), 0);
    EXPECT_EQ(StoreRules::elapsedHours(now, now.addSecs(61 * 60)), 1);
}

TEST(StoreHistory, displayTextsAreRecomposedFromInfo) {
    const auto entry = [](StoreHistoryEntry::Kind kind, std::optional<QMap<QString, QString>> info) {
        return StoreHistoryEntry{QUuid::createUuid(),
                                 now,
                                 QStringLiteral("A1"),
                                 kind,
                                 QStringLiteral("stored title"),
                                 QStringLiteral("stored detail"),
                                 info};
    };
    using K = StoreHistoryEntry::Kind;
    using Info = QMap<QString, QString>;
    const StoreHistoryEntry imported = entry(K::imported, Info{{"version", "2.0"}, {"locales", "3"}, {"shots", "12a"}});
    EXPECT_EQ(imported.displayTitle(), QStringLiteral("App Store Connect 에서 가져옴"));
    EXPECT_EQ(imported.displayDetail(), QStringLiteral("stored detail"));
    EXPECT_EQ(entry(K::applied, Info{{"texts", "0"}, {"notes", "0"}, {"shotLocales", ""}}).displayDetail(), QString());
    EXPECT_EQ(entry(K::applied, Info{{"texts", "3"}, {"notes", "1"}, {"shotLocales", "ko · ja"}}).displayDetail(),
              QStringLiteral("텍스트 3개 · 심사 노트 · 스크린샷 ko · ja"));
    EXPECT_EQ(entry(K::submitted, Info{{"version", "2.0"}}).displayDetail(), QStringLiteral("2.0 · 빌드 -"));
    EXPECT_EQ(
        entry(K::stateChanged, Info{{"app", "앱"}, {"version", "2.0"}, {"new", "WAITING_FOR_REVIEW"}}).displayTitle(),
        QStringLiteral("앱 2.0: 심사 대기"));
    const StoreHistoryEntry half = entry(K::stateChanged, Info{{"old", "IN_REVIEW"}});
    EXPECT_EQ(half.displayTitle(), QStringLiteral("stored title"));
    EXPECT_EQ(half.displayDetail(), QStringLiteral("stored detail"));
    EXPECT_EQ(entry(K::testflight, Info{{"action", "applied"}, {"subject", "Beta"}}).displayDetail(),
              QStringLiteral("Beta"));
    EXPECT_EQ(entry(K::testflight, Info{{"action", "other"}, {"subject", "Beta"}}).displayTitle(),
              QStringLiteral("stored title"));
    // An apply that stopped before its end reads as one, with the changes that landed.
    const StoreHistoryEntry partly = entry(K::testflight, Info{{"action", "appliedInPart"}, {"count", "2"}});
    EXPECT_EQ(partly.displayTitle(), QStringLiteral("TestFlight 변경 일부 적용"));
    EXPECT_EQ(partly.displayDetail(), QStringLiteral("변경 2개"));
    EXPECT_EQ(entry(K::versionCreated, Info()).displayTitle(), QStringLiteral("stored title"));
    EXPECT_EQ(entry(K::versionCreated, Info()).displayDetail(),
              QStringLiteral("이전 버전의 문구 · 스크린샷을 이어받음"));
    EXPECT_EQ(entry(K::rejectionNote, std::nullopt).displayTitle(), QStringLiteral("거부 메시지"));
}

TEST(StoreHistory, entriesRoundTripAndRefuseUnknownKinds) {
    const StoreHistoryEntry e{QUuid::createUuid(),
                              now,
                              QStringLiteral("A1"),
                              StoreHistoryEntry::Kind::build,
                              QStringLiteral("t"),
                              QString(),
                              QMap<QString, QString>{{QStringLiteral("build"), QStringLiteral("12")}}};
    const QJsonObject json = e.toJson();
    EXPECT_EQ(json.value(QStringLiteral("id")).toString(), e.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(StoreHistoryEntry::fromJson(json), e);
    QJsonObject noInfo = json;
    noInfo.remove(QStringLiteral("info"));
    EXPECT_FALSE(StoreHistoryEntry::fromJson(noInfo)->info);
    QJsonObject badKind = json;
    badKind.insert(QStringLiteral("kind"), QStringLiteral("Build"));
    EXPECT_FALSE(StoreHistoryEntry::fromJson(badKind));
}
