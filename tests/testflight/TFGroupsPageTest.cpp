#include "testflight/views/TFGroupsPage.h"

#include "LongWordsLargeText.h"
#include "platform/OutsideFile.h"
#include "platform/SyncWait.h"
#include "platform/WorkQueue.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/testflight/TestFlightWorld.h"
#include "testflight/TFChanges.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/StoreTestFlightSection.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFExternalTesterForm.h"
#include "testflight/views/TFGroupDetail.h"
#include "testflight/views/TFGroupTesters.h"
#include "testflight/views/TFInternalTesterPicker.h"
#include "testflight/views/TFNewGroupSheet.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskRowList.h"
#include "ui/VeskSymbolButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTranslator>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>

#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The TestFlight controller for app A1, read from the fake.
struct GroupsWorld : TestFlightWorld {
    GroupsWorld() { controller->configure(QStringLiteral("A1"), credentials); }
    TestFlightController &c() { return *controller; }
    void load() {
        SyncWait::run(controller->loadIfNeeded());
        EXPECT_TRUE(controller->errorText().isEmpty()) << controller->errorText().toStdString();
    }
    TFGroup group(const QString &id) const {
        for (const TFGroup &g : controller->groups())
            if (g.id == id) return g;
        ADD_FAILURE() << "no group " << id.toStdString();
        return {};
    }
    bool testersRead(const QString &groupID) const { return controller->testerDesk().testers().contains(groupID); }
};

// The external group's tester card with the search it shares, shown at a size that holds its rows.
struct ExternalTesterCard {
    explicit ExternalTesterCard(GroupsWorld &w) : friends(w.group(QStringLiteral("G-ext"))), card(w.c(), friends, &search) {
        card.resize(700, 500);
        card.show();
    }
    const TFGroup friends;
    QString search;
    TFGroupTesters card;
};

QStringList groupTexts(const QWidget *root) {
    QStringList found;
    for (const VeskLabel *label : root->findChildren<VeskLabel *>())
        if (!label->isHidden()) found << label->text();
    return found;
}

QStringList groupRowIDs(const TFGroupsPage &page) {
    QStringList ids;
    for (const TFGroupListRow &row : page.rows())
        ids << row.id;
    return ids;
}

const TFGroupListRow *groupRowOf(const TFGroupsPage &page, const QString &id) {
    for (const TFGroupListRow &row : page.rows())
        if (row.id == id) return &row;
    return nullptr;
}

bool rowHasDot(const TFGroupListRow *row) {
    return row && row->pending;
}

void clickGroup(TFGroupsPage &page, const QString &id) {
    QTest::mouseClick(page.rowList()->viewport(), Qt::LeftButton, {}, page.rowRect(id).center());
}

QAction *menuAction(QMenu *menu, const QString &text) {
    for (QAction *action : menu->actions())
        if (action->text() == text) return action;
    return nullptr;
}

} // namespace

TEST(TFGroupsPage, ListsTheGroupsMarksDraftsAndFollowsTheSelection) {
    GroupsWorld w;
    w.load();
    TestFlightController &c = w.c();
    TFGroupsPage page(c);
    page.resize(1200, 760);
    page.show();
    EXPECT_EQ(groupRowIDs(page), (QStringList{"G-int", "G-ext"}));
    EXPECT_TRUE(groupRowOf(page, QStringLiteral("G-int"))->selected);
    EXPECT_FALSE(groupRowOf(page, QStringLiteral("G-ext"))->selected);
    ASSERT_NE(page.detail(), nullptr);
    EXPECT_EQ(page.detail()->group().id, QStringLiteral("G-int"));
    EXPECT_EQ(page.hint(), QString());

    // The chosen group's testers are read when the page comes up; the other row shows no count.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.testersRead(QStringLiteral("G-int")); }));
    EXPECT_TRUE(page.rowTexts(QStringLiteral("G-int")).contains(QStringLiteral("0명")));
    EXPECT_EQ(page.rowTexts(QStringLiteral("G-ext")), (QStringList{"외부", "Friends"}));

    // Another group: a fresh detail, and its count once its testers arrive.
    const QPointer<TFGroupDetail> first = page.detail();
    clickGroup(page, QStringLiteral("G-ext"));
    EXPECT_EQ(c.groupDesk().selectedGroupID(), QStringLiteral("G-ext"));
    EXPECT_EQ(page.detail()->group().id, QStringLiteral("G-ext"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.testersRead(QStringLiteral("G-ext")); }));
    EXPECT_NE(page.detail(), first.data());
    EXPECT_TRUE(page.rowTexts(QStringLiteral("G-ext")).contains(QStringLiteral("1명")));
    const QPointer<TFGroupDetail> second = page.detail();
    clickGroup(page, QStringLiteral("G-ext"));
    QCoreApplication::processEvents();
    EXPECT_EQ(page.detail(), second.data()); // the same group keeps its detail

    // A drafted name shows in the list, with the mark; so does a change of testers alone.
    EXPECT_FALSE(rowHasDot(groupRowOf(page, QStringLiteral("G-ext"))));
    c.groupDesk().renameGroup(w.group(QStringLiteral("G-ext")), QStringLiteral("Close friends"));
    EXPECT_TRUE(page.rowTexts(QStringLiteral("G-ext")).contains(QStringLiteral("Close friends")));
    EXPECT_TRUE(rowHasDot(groupRowOf(page, QStringLiteral("G-ext"))));
    EXPECT_FALSE(rowHasDot(groupRowOf(page, QStringLiteral("G-int"))));
    c.testerDesk().addExternalTester(QStringLiteral("new@example.com"), QString(), QString(), w.group(QStringLiteral("G-int")));
    EXPECT_TRUE(rowHasDot(groupRowOf(page, QStringLiteral("G-int"))));

    // A selection that names no group leaves the hint.
    c.groupDesk().selectGroup(QStringLiteral("gone"));
    EXPECT_EQ(page.detail(), nullptr);
    EXPECT_EQ(page.hint(), QStringLiteral("왼쪽에서 그룹을 고르세요."));

    // While a read runs the reload button waits; without an app no group can be made.
    EXPECT_TRUE(page.reloadButton()->isEnabled());
    EXPECT_TRUE(page.newGroupButton()->isEnabled());
    auto running = c.load();
    EXPECT_FALSE(page.reloadButton()->isEnabled());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c.isLoading(); }));
    EXPECT_TRUE(page.reloadButton()->isEnabled());
    c.configure(std::nullopt, w.credentials);
    EXPECT_FALSE(page.newGroupButton()->isEnabled());
    EXPECT_TRUE(page.rows().isEmpty());
    EXPECT_EQ(page.hint(), QStringLiteral("베타 그룹이 없습니다. 왼쪽에서 새 그룹을 만드세요."));
}

TEST(TFGroupsPage, KindInfoOpensAndClosesByItsButton) {
    GroupsWorld w;
    w.load();
    TFGroupsPage page(w.c());
    page.resize(1200, 760);
    page.show();
    EXPECT_EQ(page.kindInfoButton()->accessibleName(), QStringLiteral("내부 · 외부 그룹"));
    page.toggleKindInfo();
    ASSERT_NE(page.kindInfo(), nullptr);
    EXPECT_TRUE(groupTexts(page.kindInfo()).contains(QStringLiteral("내부 · 외부 그룹")));
    page.toggleKindInfo();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !page.kindInfo() || !page.kindInfo()->isVisible(); }));
}

TEST(TFGroupDetail, PublicLinkLimitIsReadAsAPlainNumberAndKeptInRange) {
    struct Case {
        const char *typed;
        qint64 groupLimit;
        qint64 toggled;
        qint64 submitted;
    };
    const QList<Case> cases{
        {"", 50, 100, 100},        {"abc", 50, 100, 100},   {"abc", 250, 250, 100},
        {"0", 0, 1, 1},            {"20000", 0, 10000, 10000}, {"+35", 0, 35, 35},
        {" 35", 0, 100, 100},      {"-7", 0, 1, 1},         {"99999999999999999999", 0, 100, 100},
        {"+", 0, 100, 100},
    };
    for (const Case &k : cases) {
        const QString typed = QString::fromUtf8(k.typed);
        EXPECT_EQ(TFGroupDetail::limitForToggle(typed, k.groupLimit), k.toggled) << k.typed << " " << k.groupLimit;
        EXPECT_EQ(TFGroupDetail::limitForSubmit(typed), k.submitted) << k.typed;
    }
}

// The limit's field stands inside one phrase of the language shown, so a language that puts its
// words before the number, or changes them with the count, reads whole.
TEST(TFGroupDetail, LimitWordsAreThePhraseAroundTheCount) {
    EXPECT_EQ(TFGroupDetail::limitWords(100), (TFGroupDetail::LimitWords{QString(), QStringLiteral("명")}));
    class Phrases : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int n) const override {
            if (qstrcmp(context, "TFGroupDetail") != 0 || QString::fromUtf8(source) != QStringLiteral("%n명")) return {};
            return n == 1 ? QStringLiteral("%n tester") : QStringLiteral("up to %n testers");
        }
    } phrases;
    QCoreApplication::installTranslator(&phrases);
    const struct {
        qint64 count;
        TFGroupDetail::LimitWords words;
    } cases[] = {
        {1, {QString(), QStringLiteral("tester")}},
        {100, {QStringLiteral("up to"), QStringLiteral("testers")}},
        {10000, {QStringLiteral("up to"), QStringLiteral("testers")}},
    };
    for (const auto &c : cases) EXPECT_EQ(TFGroupDetail::limitWords(c.count), c.words) << c.count;
    QCoreApplication::removeTranslator(&phrases);
}

TEST(TFGroupDetail, OnlyWebLinksOpenInTheBrowser) {
    const QList<std::pair<const char *, bool>> cases{{"https://testflight.apple.com/join/AbC123", true},
                                                     {"http://testflight.apple.com/join/AbC123", true},
                                                     {"file:///etc/passwd", false},
                                                     {"javascript:alert(1)", false},
                                                     {"mailto:team@example.com", false},
                                                     {"https:///join", false},
                                                     {"not a link", false},
                                                     {"", false}};
    for (const auto &[link, opens] : cases)
        EXPECT_EQ(TFGroupDetail::opensInBrowser(QString::fromUtf8(link)), opens) << link;
}

TEST(TFGroupDetail, ExternalSettingsGoIntoTheDraftAndApplyToTheFake) {
    GroupsWorld w;
    w.load();
    TestFlightController &c = w.c();
    c.groupDesk().selectGroup(QStringLiteral("G-ext"));
    TFGroupsPage page(c);
    page.resize(1200, 900);
    page.show();
    TFGroupDetail *detail = page.detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->autoDistributeBox(), nullptr);
    EXPECT_EQ(detail->picker(), nullptr);
    ASSERT_NE(detail->testerForm(), nullptr);
    EXPECT_EQ(detail->chipTitles(), QStringList{"2.0 (20)"});
    EXPECT_EQ(detail->chipOverflow(), QString());

    // Off, the card only explains; switched on, a link is promised and the limit row appears.
    EXPECT_TRUE(groupTexts(detail->linkCard()).contains(
        QStringLiteral("켜면 링크를 받은 누구나 이 그룹의 테스터가 될 수 있습니다. 베타 심사를 통과한 빌드가 있어야 설치할 수 있습니다.")));
    EXPECT_EQ(detail->limitBox(), nullptr);
    EXPECT_FALSE(detail->showsLinkDot());
    detail->linkSwitch()->click();
    EXPECT_TRUE(detail->showsLinkDot());
    EXPECT_TRUE(groupTexts(detail->linkCard()).contains(QStringLiteral("적용하면 링크가 만들어집니다.")));
    ASSERT_NE(detail->limitBox(), nullptr);
    EXPECT_FALSE(detail->limitField()->isEnabled());
    EXPECT_TRUE(detail->limitField()->text().isEmpty()); // the group's limit of 0 leaves the placeholder

    // The checkbox drafts the default limit; the field, submitted, its own.
    detail->limitBox()->click();
    EXPECT_EQ(c.draft().groupSettings.value(QStringLiteral("G-ext")).to.publicLinkLimit, 100);
    EXPECT_TRUE(detail->showsLimitDot());
    ASSERT_TRUE(detail->limitField()->isEnabled());
    detail->limitField()->setText(QStringLiteral("35"));
    Q_EMIT detail->limitField()->returnPressed();
    EXPECT_EQ(c.draft().groupSettings.value(QStringLiteral("G-ext")).to.publicLinkLimit, 35);

    // Renaming through the dialog; back to the loaded name leaves no mark for the name.
    VeskDialog *rename = detail->openRenameDialog();
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->fieldEdit()->text(), QStringLiteral("Friends"));
    rename->fieldEdit()->setText(QStringLiteral("  Close friends "));
    rename->otherButtons().first()->click();
    EXPECT_TRUE(detail->showsNameDot());
    EXPECT_EQ(detail->group().name, QStringLiteral("Close friends"));
    c.groupDesk().renameGroup(detail->group(), QStringLiteral("Friends"));
    EXPECT_FALSE(detail->showsNameDot());
    c.groupDesk().renameGroup(detail->group(), QStringLiteral("Close friends"));
    EXPECT_TRUE(c.groupDesk().hasPendingGroupChanges(QStringLiteral("G-ext")));

    ASSERT_TRUE(SyncWait::run(c.changes().applyChanges())) << c.errorText().toStdString();
    const FakeTestFlightAPI::Group *sent = w.fake.group(QStringLiteral("G-ext"));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->name, QStringLiteral("Close friends"));
    EXPECT_TRUE(sent->publicLinkEnabled);
    EXPECT_TRUE(sent->publicLinkLimitEnabled);
    EXPECT_EQ(sent->publicLinkLimit, 35);
    EXPECT_TRUE(c.draft().groupSettings.isEmpty());
    EXPECT_EQ(w.fake.problems(), QStringList());

    // Read back, the group has its link: copied as plain text, with a word in the toast.
    QStringList buttons;
    QAbstractButton *copy = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        buttons.clear();
        copy = nullptr;
        if (!page.detail() || page.detail()->group().publicLink.isEmpty()) return false;
        for (QAbstractButton *button : page.detail()->linkCard()->findChildren<QAbstractButton *>()) {
            if (!button->isVisible()) continue;
            buttons << button->text();
            if (button->text() == QStringLiteral("복사")) copy = button;
        }
        return copy != nullptr;
    }));
    EXPECT_TRUE(buttons.contains(QStringLiteral("열기")));
    ASSERT_NE(copy, nullptr);
    copy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), page.detail()->group().publicLink);
    EXPECT_EQ(c.toastMessage(), QStringLiteral("공개 링크를 복사했습니다"));
    TestSupport::keepScreenshot(page, QStringLiteral("testflight-group-external"));
}

// The kind tag follows the group's name at the row's spacing, however short the name; a long
// name is cut short before the tag, which stays clear of the header's buttons.
TEST(TFGroupDetail, TheKindTagFollowsTheNameDirectly) {
    const struct {
        const char *name;
        const char *groupID;
        bool cut;
    } cases[] = {
        {"QA", "G-int", false},
        {"베타", "G-ext", false},
        {"i", "G-ext", false},
        {"사내 QA 와 디자인 · 마케팅 · 고객지원 팀이 함께 보는 아주 긴 이름의 베타 테스트 그룹", "G-int", true},
    };
    int shot = 0;
    for (const auto &k : cases) {
        GroupsWorld w;
        for (FakeTestFlightAPI::Group &group : w.fake.groups)
            if (group.id == QLatin1String(k.groupID)) group.name = QString::fromUtf8(k.name);
        w.load();
        w.c().groupDesk().selectGroup(QString::fromUtf8(k.groupID));
        TFGroupsPage page(w.c());
        page.resize(1200, 900);
        page.show();
        TFGroupDetail *detail = page.detail();
        ASSERT_NE(detail, nullptr);
        QWidget *header = detail->headerCard();
        const VeskLabel *name = nullptr;
        for (const VeskLabel *label : header->findChildren<VeskLabel *>())
            if (label->text() == QString::fromUtf8(k.name)) name = label;
        ASSERT_NE(name, nullptr) << k.name;
        const QList<VeskTag *> tags = header->findChildren<VeskTag *>();
        ASSERT_EQ(tags.size(), 1) << k.name;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return tags.first()->isVisible() && name->width() > 0; }));
        const QRect nameArea(name->mapTo(header, QPoint(0, 0)), name->size());
        const QRect tagArea(tags.first()->mapTo(header, QPoint(0, 0)), tags.first()->size());
        const QRect renameArea(detail->renameButton()->mapTo(header, QPoint(0, 0)), detail->renameButton()->size());
        EXPECT_LE(nameArea.width(), name->sizeHint().width()) << k.name;
        EXPECT_LE(tagArea.left() - (nameArea.left() + name->sizeHint().width()), 10) << k.name;
        EXPECT_LT(tagArea.right(), renameArea.left()) << k.name;
        EXPECT_EQ(name->isCut(), k.cut) << k.name;
        TestSupport::keepScreenshot(*detail, QStringLiteral("tf-group-detail-name-%1").arg(shot++));
    }
}

TEST(TFGroupDetail, DeletingAsksFirstAndActsAtOnce) {
    GroupsWorld w;
    w.load();
    TestFlightController &c = w.c();
    c.groupDesk().selectGroup(QStringLiteral("G-ext"));
    TFGroupsPage page(c);
    page.resize(1200, 900);
    page.show();
    VeskDialog *confirm = page.detail()->openDeleteDialog();
    ASSERT_NE(confirm, nullptr);
    ASSERT_EQ(confirm->otherButtons().size(), 1);
    confirm->otherButtons().first()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.busyAction().isEmpty() && c.groups().size() == 1; }));
    EXPECT_EQ(w.fake.group(QStringLiteral("G-ext")), nullptr);
    EXPECT_EQ(c.groupDesk().selectedGroupID(), QStringLiteral("G-int"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page.detail() && page.detail()->group().id == QStringLiteral("G-int"); }));
}

TEST(TFGroupDetail, InternalGroupPicksAccountUsersIntoTheDraft) {
    GroupsWorld w;
    w.load();
    TestFlightController &c = w.c();
    TFGroupsPage page(c);
    page.resize(1200, 900);
    page.show();
    TFGroupDetail *detail = page.detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->linkCard(), nullptr);
    ASSERT_NE(detail->autoDistributeBox(), nullptr);
    TFInternalTesterPicker *picker = detail->picker();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return picker->state() == TFInternalTesterPicker::State::list; }));
    ASSERT_EQ(picker->rows().size(), 2);
    EXPECT_EQ(picker->rows()[0]->userID(), QStringLiteral("U2")); // Ara Lee before Jun Park
    EXPECT_EQ(picker->countLabel()->text(), QStringLiteral("0명 선택"));
    EXPECT_FALSE(picker->addButton()->isEnabled());

    // Both ticked, one hidden by the search: both are added, and the list empties.
    picker->rows()[0]->click();
    picker->rows()[1]->click();
    EXPECT_EQ(picker->countLabel()->text(), QStringLiteral("2명 선택"));
    picker->searchField()->setText(QStringLiteral("  JUN "));
    ASSERT_EQ(picker->rows().size(), 1);
    EXPECT_EQ(picker->countLabel()->text(), QStringLiteral("2명 선택"));
    picker->searchField()->setText(QStringLiteral("nobody"));
    EXPECT_TRUE(picker->rows().isEmpty());
    ASSERT_TRUE(picker->addButton()->isEnabled());
    picker->addButton()->click();
    EXPECT_EQ(c.draft().testerAdds.size(), 2);
    EXPECT_TRUE(c.draft().testerAdds.contains(QStringLiteral("G-int|jun@example.com")));
    EXPECT_EQ(picker->state(), TFInternalTesterPicker::State::nobody);
    EXPECT_TRUE(picker->selection().isEmpty());

    detail->autoDistributeBox()->click();
    EXPECT_TRUE(page.detail()->showsAutoDistributeDot());
    EXPECT_TRUE(rowHasDot(groupRowOf(page, QStringLiteral("G-int"))));

    ASSERT_TRUE(SyncWait::run(c.changes().applyChanges())) << c.errorText().toStdString();
    EXPECT_TRUE(w.fake.group(QStringLiteral("G-int"))->hasAccessToAllBuilds);
    QStringList invited;
    for (const FakeTestFlightAPI::Tester &t : w.fake.testers) invited << t.email;
    EXPECT_TRUE(invited.contains(QStringLiteral("ara@example.com")));
    EXPECT_TRUE(invited.contains(QStringLiteral("jun@example.com")));
    EXPECT_EQ(w.fake.group(QStringLiteral("G-int"))->testerIDs.size(), 2);
    EXPECT_EQ(w.fake.problems(), QStringList());
}

TEST(TFInternalTesterPicker, UnreadableUsersFallBackToTheEmailFields) {
    GroupsWorld w;
    w.fake.failOnce.insert(QStringLiteral("GET /v1/users"),
                           FakeWebServer::Reply::json(403, R"({"errors":[{"status":"403","code":"FORBIDDEN_ERROR","title":"Forbidden","detail":"No access."}]})"));
    w.load();
    TestFlightController &c = w.c();
    TFInternalTesterPicker picker(c.testerDesk(), w.group(QStringLiteral("G-int")));
    EXPECT_EQ(picker.state(), TFInternalTesterPicker::State::loading);
    picker.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return picker.state() == TFInternalTesterPicker::State::failed; }));
    ASSERT_NE(picker.fallbackFields(), nullptr);
    EXPECT_TRUE(c.testerDesk().usersError().startsWith(QStringLiteral("App Store Connect 사용자 목록을 읽지 못했습니다.")));
    // A later card keeps the failure without asking again.
    TFInternalTesterPicker again(c.testerDesk(), w.group(QStringLiteral("G-int")));
    again.show();
    EXPECT_EQ(again.state(), TFInternalTesterPicker::State::failed);
    EXPECT_EQ(w.fake.api().requestsTo(QStringLiteral("/v1/users")).size(), 1);
}

TEST(TFGroupTesters, RowsMergeTheDraftAndChangeOnlyIt) {
    GroupsWorld w;
    w.load();
    TestFlightController &c = w.c();
    ExternalTesterCard shown(w);
    auto &[friends, search, card] = shown;
    EXPECT_EQ(card.content(), TFGroupTesters::Content::loading);
    EXPECT_EQ(card.title(), QStringLiteral("테스터 0"));
    SyncWait::run(c.testerDesk().loadTesters(QStringLiteral("G-ext")));
    EXPECT_EQ(card.title(), QStringLiteral("테스터 1"));
    c.testerDesk().addExternalTester(QStringLiteral("b@example.com"), QString(), QString(), friends);
    c.testerDesk().addExternalTester(QStringLiteral("A@example.com"), QStringLiteral("Ann"), QString(), friends);
    EXPECT_EQ(card.shownRowIDs(), (QStringList{"add|a@example.com", "add|b@example.com", "T1"}));
    EXPECT_EQ(card.title(), QStringLiteral("테스터 1")); // pending invitations are not counted

    struct Query {
        const char *typed;
        QStringList rows;
        TFGroupTesters::Content content;
    };
    const QList<Query> queries{{"  MINA\t", {"T1"}, TFGroupTesters::Content::table},
                               {"EXAMPLE.COM", {"add|a@example.com", "add|b@example.com", "T1"}, TFGroupTesters::Content::table},
                               {"ann a@", {"add|a@example.com"}, TFGroupTesters::Content::table},
                               {"zzz", {}, TFGroupTesters::Content::noMatch},
                               {"", {"add|a@example.com", "add|b@example.com", "T1"}, TFGroupTesters::Content::table}};
    for (const Query &q : queries) {
        card.searchField()->setText(QString::fromUtf8(q.typed));
        EXPECT_EQ(card.shownRowIDs(), q.rows) << q.typed;
        EXPECT_EQ(card.content(), q.content) << q.typed;
    }
    EXPECT_EQ(search, QString()); // the detail's own text follows the field

    // Removing is drafted: the row stays, offering to take it back, and resend waits.
    QMenu *menu = card.menu(QStringLiteral("T1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menuAction(menu, QStringLiteral("초대 다시 보내기"))->isEnabled()); // installed already
    menuAction(menu, QStringLiteral("그룹에서 빼기"))->trigger();
    EXPECT_TRUE(c.draft().testerRemovals.contains(QStringLiteral("G-ext|T1")));
    QCoreApplication::processEvents();
    menu = card.menu(QStringLiteral("T1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menuAction(menu, QStringLiteral("빼기 취소")), nullptr);
    EXPECT_EQ(card.rowTexts(QStringLiteral("T1")), (QStringList{"Mina Kim", "mina@example.com", "뺄 예정", "이메일"}));

    // Cancelling an invitation drops it from the draft.
    EXPECT_EQ(card.controlLabel(QStringLiteral("add|b@example.com")), QStringLiteral("b@example.com 초대 취소"));
    const QRect cancel = card.controlRect(QStringLiteral("add|b@example.com"));
    ASSERT_FALSE(cancel.isEmpty());
    QTest::mouseClick(card.table()->viewport(), Qt::LeftButton, {}, cancel.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(card.shownRowIDs(), (QStringList{"add|a@example.com", "T1"}));

    ASSERT_TRUE(SyncWait::run(c.changes().applyChanges())) << c.errorText().toStdString();
    EXPECT_FALSE(w.fake.group(QStringLiteral("G-ext"))->testerIDs.contains(QStringLiteral("T1")));
    // Read again afterwards: Mina has gone and the invited tester is one of the group.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        const QStringList ids = card.shownRowIDs();
        return ids.size() == 1 && ids.first() != QStringLiteral("T1") && !ids.first().startsWith(QStringLiteral("add|"));
    }));
    EXPECT_EQ(w.fake.problems(), QStringList());
}

// A right click or the menu key on an invitation only offers to cancel it: nothing is taken out
// until the offer is chosen.
TEST(TFGroupTesters, AMenuOnAnInvitationOffersAndTakesNothingOutByItself) {
    GroupsWorld w;
    w.load();
    TestFlightController &c = w.c();
    ExternalTesterCard shown(w);
    auto &[friends, search, card] = shown;
    SyncWait::run(c.testerDesk().loadTesters(QStringLiteral("G-ext")));
    c.testerDesk().addExternalTester(QStringLiteral("b@example.com"), QString(), QString(), friends);
    ASSERT_EQ(card.shownRowIDs(), (QStringList{"add|b@example.com", "T1"}));

    const QPoint at = card.controlRect(QStringLiteral("add|b@example.com")).center();
    for (const auto reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
        card.table()->setCurrentIndex(card.table()->indexAt(at));
        QContextMenuEvent asked(reason, at, card.table()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(card.table()->viewport(), &asked);
        QCoreApplication::processEvents();
        EXPECT_EQ(card.shownRowIDs(), (QStringList{"add|b@example.com", "T1"})) << reason;
        auto *offer = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(offer, nullptr) << reason;
        EXPECT_NE(menuAction(offer, QStringLiteral("b@example.com 초대 취소")), nullptr);
        offer->close();
        QCoreApplication::processEvents();
    }
    QMenu *offer = card.menu(QStringLiteral("add|b@example.com"));
    ASSERT_NE(offer, nullptr);
    menuAction(offer, QStringLiteral("b@example.com 초대 취소"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(card.shownRowIDs(), (QStringList{"T1"}));
    EXPECT_TRUE(c.draft().testerAdds.isEmpty());
}

// Marks come and go one at a time while others stay, in this group and in another: each row
// shows its own mark whichever way the draft got it.
TEST(TFGroupTesters, EachRowShowsItsMarkWhileOthersStayMarked) {
    GroupsWorld w;
    for (const char *id : {"T2", "T3", "T4"}) {
        const QString tester = QString::fromLatin1(id);
        w.fake.testers.insert(tester, FakeTestFlightAPI::Tester{tester, tester, QStringLiteral("Lee"),
                                                                tester.toLower() + QStringLiteral("@example.com")});
        w.fake.groups[1].testerIDs << tester;
    }
    w.fake.groups[0].testerIDs << QStringLiteral("T2");
    w.load();
    TestFlightController &c = w.c();
    ExternalTesterCard shown(w);
    auto &[friends, search, card] = shown;
    const TFGroup team = w.group(QStringLiteral("G-int"));
    SyncWait::run(c.testerDesk().loadTesters(QStringLiteral("G-ext")));
    SyncWait::run(c.testerDesk().loadTesters(QStringLiteral("G-int")));
    const auto testerOf = [&](const QString &group, const QString &id) {
        for (const TFTester &t : c.testerDesk().testers().value(group))
            if (t.id == id) return t;
        ADD_FAILURE() << "no tester " << id.toStdString();
        return TFTester();
    };
    const auto marked = [&] {
        QStringList ids;
        for (const QString &id : card.shownRowIDs())
            if (card.rowTexts(id).contains(QStringLiteral("뺄 예정"))) ids << id;
        ids.sort();
        return ids;
    };
    const struct {
        const char *group, *tester;
        bool remove;
        QStringList shown;
    } steps[] = {
        {"G-ext", "T3", true, {"T3"}},
        {"G-ext", "T1", true, {"T1", "T3"}},
        {"G-int", "T2", true, {"T1", "T3"}}, // the same tester in another group
        {"G-ext", "T4", true, {"T1", "T3", "T4"}},
        {"G-ext", "T3", false, {"T1", "T4"}},
        {"G-int", "T2", false, {"T1", "T4"}},
        {"G-ext", "T2", true, {"T1", "T2", "T4"}},
        {"G-ext", "T1", false, {"T2", "T4"}},
    };
    for (const auto &step : steps) {
        const QString group = QString::fromLatin1(step.group);
        c.testerDesk().setTesterRemoval(testerOf(group, QString::fromLatin1(step.tester)), group == friends.id ? friends : team,
                           step.remove);
        QCoreApplication::processEvents();
        EXPECT_EQ(marked(), step.shown) << step.group << " " << step.tester << " " << step.remove;
    }
}

TEST(TFGroupTesters, TheSearchLooksInTheListShownNotOneWordedBefore) {
    const auto tester = [](const QString &id, const QString &name) {
        TFTester t;
        t.id = id;
        t.firstName = name;
        t.email = id + QStringLiteral("@example.com");
        return t;
    };
    TFTesterListModel model;
    // The first list's words are ready but not yet reported when the second, as long, replaces it.
    model.setSource({}, {tester(QStringLiteral("T1"), QStringLiteral("Mina"))}, {});
    WorkQueue::shared().waitForDone();
    model.setSource({}, {tester(QStringLiteral("T2"), QStringLiteral("Jun"))}, {});
    WorkQueue::shared().waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(model.matches(0, SearchQuery(QStringLiteral("jun"))));
    EXPECT_FALSE(model.matches(0, SearchQuery(QStringLiteral("mina"))));
}

TEST(TFGroupTesters, StatesHaveTheirColoursAndInviteTypesTheirWords) {
    struct Case {
        const char *state;
        const char *title;
        VeskColor color;
    };
    const QList<Case> cases{{"installed", "설치함", VeskColor::ok},    {"ACCEPTED", "수락함", VeskColor::inkSecondary},
                            {"INVITED", "초대됨", VeskColor::orange},  {"REVOKED", "취소됨", VeskColor::bad},
                            {"NOT_INVITED", "초대 전", VeskColor::orange}, {"EXPIRED_SOON", "EXPIRED_SOON", VeskColor::inkSecondary},
                            {"", "-", VeskColor::inkSecondary}};
    for (const Case &k : cases) {
        TFTester tester;
        tester.state = QString::fromUtf8(k.state);
        EXPECT_EQ(tester.stateTitle(), QString::fromUtf8(k.title)) << k.state;
        EXPECT_EQ(tfTesterStateColor(tester), k.color) << k.state;
    }
    TFTester linked;
    linked.inviteType = QStringLiteral("public_link");
    EXPECT_EQ(tfInviteMethod(linked), QStringLiteral("공개 링크"));
    linked.inviteType.clear();
    EXPECT_EQ(tfInviteMethod(linked), QStringLiteral("이메일"));
}

TEST(TFExternalTesterFields, TypedAndImportedTestersWaitInTheDraft) {
    GroupsWorld w;
    w.load();
    TestFlightController &c = w.c();
    SyncWait::run(c.testerDesk().loadTesters(QStringLiteral("G-ext")));
    const TFGroup friends = w.group(QStringLiteral("G-ext"));
    TFExternalTesterFields fields(c, friends);
    // The file is read off the GUI thread: each import is waited for until it has ended.
    const auto importAndWait = [&fields](const QString &path) {
        QSignalSpy ended(&fields, &TFExternalTesterFields::importEnded);
        fields.importFile(path);
        return ended.wait(20000);
    };

    fields.emailField()->setText(QStringLiteral("new@example.com "));
    EXPECT_FALSE(fields.addButton()->isEnabled());
    fields.emailField()->setText(QStringLiteral("new@example.com"));
    ASSERT_TRUE(fields.addButton()->isEnabled());
    fields.addButton()->click();
    EXPECT_TRUE(fields.emailField()->text().isEmpty());
    EXPECT_EQ(c.draft().testerAdds.value(QStringLiteral("G-ext|new@example.com")).firstName, QString());
    // The same address again, with names, replaces the first.
    fields.emailField()->setText(QStringLiteral("NEW@example.com"));
    fields.firstNameField()->setText(QStringLiteral(" Nara "));
    fields.addButton()->click();
    EXPECT_EQ(c.draft().testerAdds.size(), 1);
    EXPECT_EQ(c.draft().testerAdds.value(QStringLiteral("G-ext|new@example.com")).firstName, QStringLiteral("Nara"));
    // A loaded tester's address, in other letters, is refused and the fields stay.
    fields.emailField()->setText(QStringLiteral("MINA@example.com"));
    fields.lastNameField()->setText(QStringLiteral("Kim"));
    fields.addButton()->click();
    EXPECT_EQ(c.errorText(), QStringLiteral("MINA@example.com 은 이미 이 그룹에 있습니다."));
    EXPECT_EQ(fields.emailField()->text(), QStringLiteral("MINA@example.com"));
    EXPECT_EQ(fields.lastNameField()->text(), QStringLiteral("Kim"));

    // A file: the header line is skipped, a loaded tester left out, a repeated address counted once.
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("testers.csv"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("이름,이메일,성\nSora,sora@example.com,Choi\nmina@example.com\n\"Old\",x@example.com\nNew,x@example.com,Name\n");
    file.close();
    fields.emailField()->setText(QStringLiteral("kept@example.com"));
    ASSERT_TRUE(importAndWait(list));
    EXPECT_EQ(c.toastMessage(), QStringLiteral("테스터 2명을 담았습니다. 적용하면 초대합니다."));
    EXPECT_EQ(c.draft().testerAdds.value(QStringLiteral("G-ext|sora@example.com")).lastName, QStringLiteral("Choi"));
    EXPECT_EQ(c.draft().testerAdds.value(QStringLiteral("G-ext|x@example.com")).firstName, QStringLiteral("New"));
    EXPECT_FALSE(c.draft().testerAdds.contains(QStringLiteral("G-ext|mina@example.com")));
    EXPECT_EQ(fields.emailField()->text(), QStringLiteral("kept@example.com"));

    // Not UTF-8 text: left alone without a word; no address at all: said so.
    c.setToastMessage(QString());
    c.setErrorText(QString());
    const QString latin = dir.filePath(QStringLiteral("latin.csv"));
    QFile bad(latin);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("caf\xe9@example.com\n");
    bad.close();
    const int before = int(c.draft().testerAdds.size());
    ASSERT_TRUE(importAndWait(latin));
    EXPECT_EQ(c.draft().testerAdds.size(), before);
    EXPECT_EQ(c.toastMessage(), QString());
    EXPECT_EQ(c.errorText(), QString());
    const QString empty = dir.filePath(QStringLiteral("empty.csv"));
    QFile none(empty);
    ASSERT_TRUE(none.open(QIODevice::WriteOnly));
    none.write("name,mail\nno address here\n");
    none.close();
    ASSERT_TRUE(importAndWait(empty));
    EXPECT_EQ(c.errorText(), QStringLiteral("CSV 에서 이메일을 찾지 못했습니다."));

    // A FIFO or a file larger than any tester list is refused before it is read, saying so, and
    // nothing is drafted.
    const QString fifo = dir.filePath(QStringLiteral("pipe.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = dir.filePath(QStringLiteral("huge.csv"));
    QFile big(huge);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(OutsideFile::maxImportedListBytes + 1));
    big.close();
    const struct {
        QString path;
        const char *says;
    } refused[] = {{fifo, "pipe.csv 를 읽지 못했습니다"}, {huge, "huge.csv 가 4.2 MB 보다 커서 읽지 않았습니다"}};
    for (const auto &r : refused) {
        c.setErrorText(QString());
        const bool ended = importAndWait(r.path);
        // A read stuck on the FIFO is let go, so that a failure ends the test instead of hanging it.
        if (const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0)
            ::close(writer);
        ASSERT_TRUE(ended) << r.says;
        EXPECT_TRUE(c.errorText().startsWith(QString::fromUtf8(r.says))) << c.errorText().toStdString();
        EXPECT_EQ(c.draft().testerAdds.size(), before);
    }
}

TEST(TFNewGroupSheet, CreatesAtOnceAndStaysOpenWhenRefused) {
    GroupsWorld w;
    w.load();
    TestFlightController &c = w.c();
    TFGroupsPage page(c);
    page.resize(1200, 800);
    page.show();
    page.openNewGroupSheet();
    QPointer<TFNewGroupSheet> sheet = page.newGroupSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->externalChoice()->isChecked());
    EXPECT_FALSE(sheet->createButton()->isEnabled());
    sheet->nameField()->setText(QStringLiteral(" \t "));
    EXPECT_FALSE(sheet->createButton()->isEnabled());

    // A name App Store Connect already has: the error is set and the sheet keeps what was typed.
    sheet->nameField()->setText(QStringLiteral("Friends"));
    sheet->internalChoice()->setChecked(true);
    ASSERT_TRUE(sheet->createButton()->isEnabled());
    sheet->createButton()->click();
    EXPECT_FALSE(sheet->createButton()->isEnabled()); // busy while it runs
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.busyAction().isEmpty(); }));
    EXPECT_FALSE(c.errorText().isEmpty());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->nameField()->text(), QStringLiteral("Friends"));
    EXPECT_TRUE(sheet->isInternal());

    // Return creates: the group is last, chosen, and the sheet closes.
    sheet->nameField()->setText(QStringLiteral("  Designers "));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(sheet, &enter);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !sheet || !sheet->isVisible(); }));
    ASSERT_EQ(c.groups().size(), 3);
    EXPECT_EQ(c.groups().last().name, QStringLiteral("Designers"));
    EXPECT_TRUE(c.groups().last().isInternalGroup);
    EXPECT_EQ(c.groupDesk().selectedGroupID(), c.groups().last().id);
    EXPECT_EQ(c.toastMessage(), QStringLiteral("「Designers」 그룹을 만들었습니다"));
    EXPECT_EQ(groupRowIDs(page).last(), c.groups().last().id);
    EXPECT_TRUE(page.rowTexts(page.rows().last().id).contains(QStringLiteral("0명")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page.detail() && page.detail()->group().id == c.groups().last().id; }));
    EXPECT_EQ(w.fake.problems(), QStringList());
}

TEST(TFGroupsPage, IsTheSectionsGroupsTab) {
    GroupsWorld w;
    StoreTestFlightSection section(*w.store, w.c());
    section.resize(1200, 760);
    section.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.c().loaded() && !w.c().isLoading(); }));
    w.c().setPage(TestFlightController::Page::groups);
    auto *page = qobject_cast<TFGroupsPage *>(section.page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("groups"));
    EXPECT_EQ(groupRowIDs(*page), (QStringList{"G-int", "G-ext"}));
}

// In Spanish at the largest text size the chosen group's name reads whole beside its tester
// count, which goes under the name where the two do not fit; a name too long for its row ends in
// "…" and shows whole under the pointer.
TEST(TFGroupsPage, AGroupsNameKeepsItsRoomBesideItsCountAndALongOneShowsWholeOnHover) {
    LongWordsLargeText reader;
    ASSERT_TRUE(reader.installed());
    GroupsWorld w;
    const QString longName = QStringLiteral("Probadores externos de la versión de otoño con acceso anticipado");
    w.fake.groups[1].name = longName;
    w.load();
    TFGroupsPage page(w.c());
    page.resize(1280, 800);
    page.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.testersRead(QStringLiteral("G-int")); }));
    settleLayouts();
    QWidget *rows = page.rowList()->viewport();
    const QString team = paintedText(rows);
    EXPECT_TRUE(team.contains(QStringLiteral("Interno Team")) && team.contains(QStringLiteral("0 testers")))
        << team.toStdString();
    EXPECT_EQ(cutTexts(rows).filter(QStringLiteral("Te")).join(u'|').toStdString(), "");

    clickGroup(page, QStringLiteral("G-ext"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.testersRead(QStringLiteral("G-ext")); }));
    settleLayouts();
    EXPECT_TRUE(paintedText(rows).contains(QStringLiteral("1 tester"))) << paintedText(rows).toStdString();
    QString shownName;
    for (const ShownTexts::Run &run : ShownTexts::paintedRuns(rows))
        if (run.text.startsWith(QStringLiteral("Probador"))) shownName = run.text;
    EXPECT_TRUE(shownName.endsWith(QChar(0x2026))) << shownName.toStdString() << " in " << paintedText(rows).toStdString();
    const QRect row = page.rowRect(QStringLiteral("G-ext"));
    QPoint overName;
    for (const ShownTexts::Run &run : ShownTexts::paintedRuns(rows))
        if (run.text == shownName) overName = run.box.center().toPoint();
    QHelpEvent hover(QEvent::ToolTip, overName, rows->mapToGlobal(overName));
    QCoreApplication::sendEvent(rows, &hover);
    EXPECT_TRUE(row.contains(overName));
    EXPECT_EQ(QToolTip::text().toStdString(), longName.toStdString());
    QToolTip::hideText();
}
