#include "LongWordsLargeText.h"
#include "TestFlightRig.h"
#include "platform/BusyGate.h"

#include "support/LayoutWatch.h"
#include "support/ScopedCatalogue.h"
#include "support/Screenshot.h"
#include "support/testflight/TestFlightFeedbackSamples.h"
#include "testflight/TFFeedbackDesk.h"
#include "testflight/views/TFFeedbackDetail.h"
#include "testflight/views/TFFeedbackPage.h"
#include "testflight/views/TFRelativeDate.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskRowList.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString seenKey = QStringLiteral("Dovenrik.testflight.seenFeedback.A1");

// The rig with the sample feedback, of which only the seeded screenshot "FS1" was seen before.
struct FeedbackRig : TestFlightRig {
    FeedbackRig() {
        TestFlightFeedbackSamples::add(fake);
        defaults.setStringList(seenKey, {QStringLiteral("FS1")});
    }
};

QStringList rowIDs(const TFFeedbackPage &page) {
    QStringList ids;
    for (const TFFeedbackRowModel &row : page.rows())
        ids << row.id;
    return ids;
}

std::optional<TFFeedbackRowModel> rowOf(const TFFeedbackPage &page, const QString &id) {
    for (const TFFeedbackRowModel &row : page.rows())
        if (row.id == id) return row;
    return std::nullopt;
}

void clickRow(TFFeedbackPage &page, const QString &id) {
    QTest::mouseClick(page.rowList()->viewport(), Qt::LeftButton, {}, page.rowRect(id).center());
}

QStringList pickerTitles(const QComboBox &picker) {
    QStringList titles;
    for (int i = 0; i < picker.count(); ++i)
        titles << picker.itemText(i);
    return titles;
}

// The screenshot item "FS2-LONG-ID" shown in a detail of its own, 900 × 800.
void showScreenshotItem(TFFeedbackDetail &detail, TestFlightController &c) {
    detail.resize(900, 800);
    detail.show();
    c.feedbackDesk().selectFeedback(QStringLiteral("FS2-LONG-ID"));
}

// Every picture of the item shown either in or failed.
bool picturesSettled(const TFFeedbackDetail &detail) {
    return TestSupport::waitUntil([&] {
        for (const TFFeedbackPicture *picture : detail.pictures())
            if (picture->state() == TFFeedbackPicture::State::loading) return false;
        return true;
    });
}

void pick(QComboBox &picker, const QString &title) {
    const int index = picker.findText(title);
    ASSERT_GE(index, 0) << title.toStdString();
    picker.setCurrentIndex(index);
    Q_EMIT picker.activated(index);
}

} // namespace

TEST(TFRelativeDate, NamesTheLargestUnitThatDiffers) {
    const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
    const struct {
        QDateTime date;
        const char *text;
    } cases[] = {
        {now, "지금"},
        {now.addSecs(-30), "30초 전"},
        {now.addSecs(-5 * 60), "5분 전"},
        {now.addSecs(-3 * 3600), "3시간 전"},
        {now.addDays(-1), "어제"},
        {now.addDays(-2), "그저께"},
        {now.addDays(-4), "4일 전"},
        {now.addDays(-8), "지난주"},
        {now.addDays(-15), "2주 전"},
        {now.addMonths(-1), "지난달"},
        {now.addMonths(-3), "3개월 전"},
        {now.addMonths(-13), "작년"},
        {now.addMonths(-30), "2년 전"},
        {now.addSecs(2 * 3600), "2시간 후"},
        {now.addDays(1), "내일"},
        {now.addDays(10), "다음 주"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(relativeDateText(c.date, now), QString::fromUtf8(c.text)) << c.date.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(relativeDateText(std::nullopt, now), QString());
}

TEST(TFFeedbackPage, ListsTheFilteredFeedbackNewestFirstWithItsLines) {
    FeedbackRig rig;
    TestFlightController &c = rig.loaded();
    TFFeedbackPage page(c);
    page.resize(1100, 760);
    page.show();

    // Undated last; a crash whose build is not loaded has no build in its line.
    EXPECT_EQ(rowIDs(page), (QStringList{"FS2-LONG-ID", "FC1", "FS1", "FC2", "FC3", "FC4", "FS3"}));
    EXPECT_EQ(page.titleLabel()->text(), QStringLiteral("피드백 7"));
    const struct {
        const char *id;
        const char *title;
        bool unseen;
        const char *comment;
        const char *detail;
    } rows[] = {
        {"FS2-LONG-ID", "스크린샷 · sora@example.com", true, nullptr, "2.1 (30) · iPhone 16 Pro · 18.2"},
        {"FS1", "스크린샷 · Mina Kim", false, "버튼이 잘려요", "2.0 (20)"},
        {"FC2", "충돌 · 테스터", true, "", "2.0 (20) · iPad Air · 17.6"},
        {"FC4", "충돌 · 테스터", true, "로그를 못 읽는 충돌", ""},
        {"FS3", "스크린샷 · 테스터", true, "", ""},
    };
    for (const auto &r : rows) {
        const std::optional<TFFeedbackRowModel> row = rowOf(page, QLatin1String(r.id));
        ASSERT_TRUE(row.has_value()) << r.id;
        EXPECT_EQ(row->title, QString::fromUtf8(r.title)) << r.id;
        EXPECT_EQ(row->unseen, r.unseen) << r.id;
        if (r.comment) {
            EXPECT_EQ(row->comment, QString::fromUtf8(r.comment)) << r.id;
        }
        EXPECT_EQ(row->detail, QString::fromUtf8(r.detail)) << r.id;
    }
    EXPECT_EQ(rowOf(page, QStringLiteral("FS3"))->age(), QString());
    EXPECT_FALSE(rowOf(page, QStringLiteral("FS1"))->age().isEmpty());

    // Kind chips: one at a time, never toggled off, the build left alone.
    const QList<TFFeedbackChip *> &chips = page.chips();
    ASSERT_EQ(chips.size(), 3);
    EXPECT_EQ(chips[0]->text(), QStringLiteral("전체"));
    EXPECT_EQ(chips[1]->text(), QStringLiteral("스크린샷"));
    EXPECT_EQ(chips[2]->text(), QStringLiteral("충돌"));
    EXPECT_TRUE(chips[0]->isSelected());
    chips[2]->click();
    chips[2]->click();
    EXPECT_EQ(c.feedbackDesk().feedbackFilter().kind, TFFeedback::Kind::crash);
    EXPECT_TRUE(chips[2]->isSelected());
    EXPECT_FALSE(chips[0]->isSelected());
    EXPECT_EQ(rowIDs(page), (QStringList{"FC1", "FC2", "FC3", "FC4"}));
    EXPECT_EQ(page.titleLabel()->text(), QStringLiteral("피드백 4"));

    // The picker offers the loaded builds that feedback names, in build order.
    QComboBox &picker = *page.buildPicker();
    EXPECT_EQ(pickerTitles(picker), (QStringList{"모든 빌드", "2.1 (30)", "2.0 (20)"}));
    pick(picker, QStringLiteral("2.0 (20)"));
    EXPECT_EQ(c.feedbackDesk().feedbackFilter().buildID, QStringLiteral("B2"));
    EXPECT_EQ(rowIDs(page), (QStringList{"FC2", "FC3"}));
    chips[0]->click();
    EXPECT_EQ(c.feedbackDesk().feedbackFilter().buildID, QStringLiteral("B2"));
    EXPECT_EQ(rowIDs(page), (QStringList{"FS1", "FC2", "FC3"})); // nothing without a build
    pick(picker, QStringLiteral("모든 빌드"));
    EXPECT_EQ(c.feedbackDesk().feedbackFilter().buildID, std::nullopt);
    EXPECT_EQ(rowIDs(page).size(), 7);
    EXPECT_EQ(page.emptyText(), QString());

    // A filter that hides everything says so.
    c.feedbackDesk().setFeedbackFilter({TFFeedback::Kind::screenshot, QStringLiteral("B1")});
    EXPECT_EQ(page.titleLabel()->text(), QStringLiteral("피드백 0"));
    EXPECT_EQ(page.emptyText(), QStringLiteral("조건에 맞는 피드백이 없습니다."));
    EXPECT_EQ(picker.currentIndex(), -1); // a build not offered is named by none of the choices
    TestSupport::keepScreenshot(page, QStringLiteral("testflight-feedback-filtered-out"));
}

TEST(TFFeedbackPage, SelectingAndMarkingAllClearTheNewMarksEvenOfHiddenItems) {
    FeedbackRig rig;
    TestFlightController &c = rig.loaded();
    TFFeedbackPage page(c);
    page.resize(1100, 760);
    page.show();
    ASSERT_NE(page.markAllButton(), nullptr);
    EXPECT_EQ(page.markAllButton()->text(), QStringLiteral("모두 읽음"));

    clickRow(page, QStringLiteral("FS2-LONG-ID"));
    EXPECT_EQ(c.feedbackDesk().selectedFeedbackID(), QStringLiteral("FS2-LONG-ID"));
    const std::optional<TFFeedbackRowModel> selected = rowOf(page, QStringLiteral("FS2-LONG-ID"));
    EXPECT_TRUE(selected->selected);
    EXPECT_FALSE(selected->unseen);
    EXPECT_TRUE(rig.defaults.stringList(seenKey).contains(QStringLiteral("FS2-LONG-ID")));

    // Only seen screenshots shown: no dot, yet the button stays for the unseen crashes behind the filter.
    c.feedbackDesk().setFeedbackFilter({TFFeedback::Kind::screenshot, std::nullopt});
    c.feedbackDesk().selectFeedback(QStringLiteral("FS3"));
    for (const TFFeedbackRowModel &row : page.rows())
        EXPECT_FALSE(row.unseen) << row.id.toStdString();
    ASSERT_NE(page.markAllButton(), nullptr);
    page.markAllButton()->click();
    EXPECT_EQ(c.feedbackDesk().unseenFeedbackCount(), 0);
    EXPECT_TRUE(rig.defaults.stringList(seenKey).contains(QStringLiteral("FC4")));
    EXPECT_EQ(page.markAllButton(), nullptr);
}

// The build picker shows its choice whole where the row has room for it: "所有建置版本" is longer
// than the four characters the picker is sized for, and read "所有建置版" in a picker that kept
// that size beside a row with room to spare.
TEST(TFFeedbackPage, TheBuildPickerShowsItsChoiceWholeInEveryLanguage) {
    for (const char *catalogue : {"", "dovenrik_zh_Hant", "dovenrik_ja", "dovenrik_zh_Hans", "dovenrik_en", "dovenrik_es"}) {
        const ScopedCatalogue shown(catalogue);
        ASSERT_TRUE(shown.holds(catalogue)) << catalogue;
        FeedbackRig rig;
        TestFlightController &c = rig.loaded();
        TFFeedbackPage page(c);
        page.resize(1100, 760);
        page.show();
        QComboBox &picker = *page.buildPicker();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return picker.count() > 1; })) << catalogue;
        for (int i = 0; i < picker.count(); ++i) {
            pick(picker, picker.itemText(i));
            QCoreApplication::processEvents();
            QStyleOptionComboBox option;
            option.initFrom(&picker);
            option.currentText = picker.currentText();
            const QRect field = picker.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &picker);
            EXPECT_GE(field.width(), QFontMetrics(picker.font()).horizontalAdvance(picker.currentText()))
                << catalogue << " " << picker.currentText().toStdString();
        }
    }
}

TEST(TFFeedbackPage, WithoutFeedbackTheListSaysSo) {
    TestFlightRig rig;
    rig.fake.screenshotFeedback.clear();
    rig.fake.crashFeedback.clear();
    TestFlightController &c = rig.loaded();
    TFFeedbackPage page(c);
    EXPECT_EQ(page.titleLabel()->text(), QStringLiteral("피드백 0"));
    EXPECT_EQ(page.markAllButton(), nullptr);
    EXPECT_EQ(page.emptyText(), QStringLiteral("아직 받은 피드백이 없습니다."));
    EXPECT_EQ(pickerTitles(*page.buildPicker()), QStringList{"모든 빌드"});
    EXPECT_TRUE(page.detail()->showsPlaceholder());
}

TEST(TFFeedbackDetail, ShowsTheCurrentItemsFactsOrAsksForOne) {
    FeedbackRig rig;
    TestFlightController &c = rig.loaded();
    TFFeedbackDetail detail(c);
    EXPECT_TRUE(detail.showsPlaceholder());
    c.feedbackDesk().selectFeedback(QStringLiteral("NOT-LOADED"));
    EXPECT_TRUE(detail.showsPlaceholder());

    c.feedbackDesk().selectFeedback(QStringLiteral("FS2-LONG-ID"));
    ASSERT_FALSE(detail.showsPlaceholder());
    QStringList texts = detail.shownTexts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[0], QStringLiteral("스크린샷 · sora@example.com"));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("sora@example.com · ")) && texts[1].contains(QStringLiteral("2026")))
        << texts[1].toStdString();
    for (const char *fact : {"빌드: 2.1 (30)", "기기: iPhone 16 Pro", "OS: 18.2", "언어: ko-KR", "화면: 402 × 874"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(fact))) << fact;

    // No date, comment, build, device or width: dashes, the placeholder comment and no screen row.
    c.feedbackDesk().selectFeedback(QStringLiteral("FS3"));
    texts = detail.shownTexts();
    EXPECT_EQ(texts.mid(0, 3), (QStringList{"스크린샷 · 테스터", "-", "(의견 없음)"}));
    for (const char *fact : {"빌드: -", "기기: -", "OS: -", "언어: -", "스크린샷이 없습니다."})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(fact))) << fact;
    for (const QString &text : texts)
        EXPECT_FALSE(text.startsWith(QStringLiteral("화면"))) << text.toStdString();
    EXPECT_TRUE(detail.pictures().isEmpty());

    // A crash with an empty log, one whose log cannot be read (its build not loaded either).
    c.feedbackDesk().selectFeedback(QStringLiteral("FC3"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.feedbackDesk().crashLogs().contains(QStringLiteral("FC3")); }));
    EXPECT_TRUE(detail.shownTexts().contains(QStringLiteral("(로그가 비어 있습니다)")));
    EXPECT_FALSE(detail.crashLogSaveButton()->isEnabled());
    c.feedbackDesk().selectFeedback(QStringLiteral("FC4"));
    EXPECT_FALSE(detail.crashLogSaveButton()->isEnabled());
    EXPECT_TRUE(detail.shownTexts().contains(QStringLiteral("빌드: -")));
    // The failed read is said in place of a loading indicator that would turn for good, and the
    // next choice of the item reads again.
    const QString unreadable = QStringLiteral("충돌 로그를 불러오지 못했습니다. 이 항목을 다시 고르면 다시 읽습니다.");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return detail.shownTexts().contains(unreadable); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const VeskLoadingIndicator *indicator : detail.findChildren<VeskLoadingIndicator *>())
        EXPECT_FALSE(indicator->isVisibleTo(&detail));
    EXPECT_FALSE(c.feedbackDesk().crashLogs().contains(QStringLiteral("FC4")));
    rig.fake.crashLogs.insert(QStringLiteral("FC4"), QStringLiteral("Exception Type: EXC_BAD_ACCESS"));
    c.feedbackDesk().selectFeedback(QStringLiteral("FC3"));
    c.feedbackDesk().selectFeedback(QStringLiteral("FC4"));
    EXPECT_FALSE(detail.shownTexts().contains(unreadable));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.feedbackDesk().crashLogs().contains(QStringLiteral("FC4")); }));
    EXPECT_TRUE(detail.shownTexts().contains(QStringLiteral("Exception Type: EXC_BAD_ACCESS")));
    EXPECT_TRUE(c.feedbackDesk().unreadableCrashLogs().isEmpty());

    // The selected item deleted elsewhere: back to the request.
    rig.fake.screenshotFeedback.clear();
    rig.fake.crashFeedback.clear();
    SyncWait::run(c.load());
    EXPECT_TRUE(detail.showsPlaceholder());
}

TEST(TFFeedbackDetail, PicturesComeWithoutTheTokenAndAFailedOneSaysWhy) {
    FeedbackRig rig;
    TestFlightController &c = rig.loaded();
    TFFeedbackDetail detail(c);
    showScreenshotItem(detail, c);
    ASSERT_EQ(detail.pictures().size(), 2);
    EXPECT_EQ(detail.screenshotSaveButtons().size(), 2);
    ASSERT_TRUE(picturesSettled(detail));
    EXPECT_EQ(detail.pictures()[0]->state(), TFFeedbackPicture::State::loaded);
    EXPECT_EQ(detail.pictures()[0]->image().size(), QSize(640, 300));
    EXPECT_EQ(detail.pictures()[0]->heightFor(320), 150); // fitted to the column
    EXPECT_EQ(detail.pictures()[1]->state(), TFFeedbackPicture::State::failed); // the expired link
    EXPECT_EQ(rig.fake.problems(), QStringList());
    // The picture that came last may still wait for the layout to give it its fitted height.
    const TFFeedbackPicture &first = *detail.pictures()[0];
    ASSERT_TRUE(TestSupport::waitUntil([&] { return first.height() == first.heightFor(first.width()); }));
    TestSupport::keepScreenshot(detail, QStringLiteral("testflight-feedback-pictures"));

    // Redrawn after a reload with the same links, a picture already here is not fetched again;
    // the expired one is tried again.
    const auto fetchesOf = [&](const QString &path) {
        const QList<FakeWebServer::Request> requests = rig.fake.imageRequests();
        return std::count_if(requests.cbegin(), requests.cend(),
                             [&](const FakeWebServer::Request &request) { return request.url.path() == path; });
    };
    EXPECT_EQ(fetchesOf(QStringLiteral("/wide.png")), 1);
    const auto expiredFetches = fetchesOf(QStringLiteral("/expired.png"));
    rig.fake.builds.first().number = QStringLiteral("31"); // the item's build title changes
    SyncWait::run(c.load());
    ASSERT_EQ(detail.pictures().size(), 2);
    EXPECT_EQ(detail.pictures()[0]->state(), TFFeedbackPicture::State::loaded);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return detail.pictures()[1]->state() != TFFeedbackPicture::State::loading; }));
    EXPECT_EQ(fetchesOf(QStringLiteral("/wide.png")), 1);
    EXPECT_GT(fetchesOf(QStringLiteral("/expired.png")), expiredFetches);
}

// A picture is as tall as the width of its column makes it, and the detail scrolls: where the
// pictures just fit, the scroll bar coming takes width from them, and so height. At every height
// around there, the detail has to come to rest (run in a child: a layout that never ends fails
// this test only).
TEST(TFFeedbackDetail, PicturesComeToRestAtTheHeightsWhereTheyJustFit) {
    if (!TestSupport::inSelfChild()) return TestSupport::runSelfInChild(280000);
    FeedbackRig rig;
    TestFlightController &c = rig.loaded();
    TFFeedbackDetail detail(c);
    showScreenshotItem(detail, c);
    ASSERT_EQ(detail.pictures().size(), 2);
    ASSERT_TRUE(picturesSettled(detail));
    LayoutWatch watch;
    for (const int width : {700, 900, 1100}) {
        for (int height = 300; height <= 1200; height += 3) {
            detail.resize(width, height);
            ASSERT_TRUE(watch.settle(10000)) << width << "×" << height << ": the layouts never came to rest; asked by "
                                             << watch.receivers().toStdString();
        }
    }
}

TEST(TFFeedbackDetail, SavesScreenshotsAndCrashLogsUnderTheirNamesAndOnlyRealPictures) {
    FeedbackRig rig;
    TestFlightController &c = rig.loaded();
    TFFeedbackDetail detail(c);
    QTemporaryDir folder;
    QStringList asked;
    QString answer;
    detail.setSaveLocationChooser([&](QWidget *, const QString &suggested, const QString &filter) {
        asked << suggested + QLatin1Char('|') + filter;
        return answer;
    });

    const struct {
        const char *id;
        int index;
        const char *expected;
    } names[] = {{"AB12CD34EF", 1, "feedback-AB12CD34-2.png"}, {"FS3", 0, "feedback-FS3-1.png"}};
    for (const auto &n : names) {
        TFFeedback item;
        item.id = QLatin1String(n.id);
        EXPECT_EQ(TFFeedbackDetail::screenshotFileName(item, n.index), QLatin1String(n.expected));
    }
    TFFeedback shortID;
    shortID.id = QStringLiteral("AB12CD34EF");
    EXPECT_EQ(TFFeedbackDetail::crashLogFileName(shortID), QStringLiteral("feedback-AB12CD34.crash"));

    // The first screenshot: downloaded, then offered under its name and written whole.
    c.feedbackDesk().selectFeedback(QStringLiteral("FS2-LONG-ID"));
    answer = folder.filePath(QStringLiteral("first.png"));
    detail.screenshotSaveButtons()[0]->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QFile::exists(answer); }));
    EXPECT_EQ(asked, QStringList{"feedback-FS2-LONG-1.png|PNG 이미지 (*.png)"});
    EXPECT_EQ(QImage(answer).size(), QSize(640, 300));

    // The expired one: a toast and no panel, whatever the host answered.
    detail.screenshotSaveButtons()[1]->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c.toastMessage().isEmpty(); }));
    EXPECT_EQ(c.toastMessage(), QStringLiteral("스크린샷을 받지 못했습니다"));
    EXPECT_EQ(asked.size(), 1);

    // A crash log waits for its text, then goes out as it is.
    c.feedbackDesk().selectFeedback(QStringLiteral("FC2"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return detail.crashLogSaveButton()->isEnabled(); }));
    answer = folder.filePath(QStringLiteral("log.crash"));
    detail.crashLogSaveButton()->click();
    EXPECT_EQ(asked.last(), QStringLiteral("feedback-FC2.crash|충돌 로그 (*.crash)"));
    QFile log(answer);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()), rig.fake.crashLogs.value(QStringLiteral("FC2")));

    // Cancelled: nothing written, nothing said. Not written: said.
    answer.clear();
    EXPECT_FALSE(detail.saveDataWithPanel("x", QStringLiteral("a.crash"), QString()));
    EXPECT_TRUE(c.errorText().isEmpty());
    answer = folder.filePath(QStringLiteral("missing/folder/a.crash"));
    EXPECT_FALSE(detail.saveDataWithPanel("x", QStringLiteral("a.crash"), QString()));
    EXPECT_TRUE(c.errorText().startsWith(QStringLiteral("파일을 저장하지 못했습니다"))) << c.errorText().toStdString();
}

// A tester's photo that a camera stored sideways is saved as it was taken: the PNG written in
// its place has no orientation of its own to carry the turn.
TEST(TFFeedbackDetail, ScreenshotsBecomePNGTurnedUpright) {
    FeedbackRig rig;
    rig.fake.images.insert(QStringLiteral("/turned.jpg"),
                           FakeWebServer::Reply{200, TestSupport::orientedJpeg(80, 40, 6), "image/jpeg", {}, false});
    const TestFlightAPI api = TestFlightAPI::live(rig.connectionTo(rig.fake.baseURL()));
    const TFScreenshot shot = SyncWait::run(api.downloadScreenshot(rig.fake.imageURL(QStringLiteral("/turned.jpg"))));
    const QImage saved = QImage::fromData(shot.png, "PNG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(40, 80));
    EXPECT_EQ(shot.picture.size(), QSize(40, 80));
}

TEST(TFFeedbackDetail, DeletesAfterConfirmingAndNotWhileAnotherActionRuns) {
    TestFlightRig rig;
    TestFlightEnvironment env = rig.environment();
    auto gate = std::make_shared<BusyGate>();
    env.busy = gate;
    TestFlightController c(rig.defaults, env);
    c.configure(QStringLiteral("A1"), rig.credentials);
    SyncWait::run(c.loadIfNeeded());
    TFFeedbackDetail detail(c);
    detail.resize(900, 700);
    detail.show();
    c.feedbackDesk().selectFeedback(QStringLiteral("FC1"));
    ASSERT_NE(detail.deleteButton(), nullptr);
    EXPECT_TRUE(detail.deleteButton()->isEnabled());
    EXPECT_EQ(detail.deleteButton()->text(), QStringLiteral("피드백 삭제"));

    {
        const BusyGate::Hold hold = gate->begin(QStringLiteral("TestFlight 변경 적용 중…"));
        c.setToastMessage(QStringLiteral("다른 일")); // any change redraws
        EXPECT_FALSE(detail.deleteButton()->isEnabled());
        detail.confirmDeletion();
        EXPECT_EQ(detail.confirmation(), nullptr);
    }
    c.setToastMessage(QString());
    ASSERT_TRUE(detail.deleteButton()->isEnabled());

    detail.deleteButton()->click();
    ASSERT_NE(detail.confirmation(), nullptr);
    VeskDialog &dialog = *detail.confirmation();
    ASSERT_EQ(dialog.otherButtons().size(), 1);
    EXPECT_EQ(dialog.otherButtons()[0]->text(), QStringLiteral("피드백 삭제"));
    EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("취소"));
    dialog.otherButtons()[0]->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.busyAction().isEmpty() && !c.feedbackDesk().selectedFeedback(); }));
    EXPECT_TRUE(rig.fake.writes.contains(QStringLiteral("DELETE /v1/betaFeedbackCrashSubmissions/FC1")));
    EXPECT_EQ(c.toastMessage(), QStringLiteral("피드백을 지웠습니다"));
    EXPECT_TRUE(detail.showsPlaceholder());
}

// In Spanish at the largest text size the build picker shows its first choice whole in its field,
// under the kind chips where the two no longer fit side by side in the column.
TEST(TFFeedbackPage, TheBuildPickerShowsAllBuildsWholeInLongWordsAtTheLargestText) {
    LongWordsLargeText reader;
    ASSERT_TRUE(reader.installed());
    FeedbackRig rig;
    TestFlightController &c = rig.loaded();
    TFFeedbackPage page(c);
    page.resize(1280, 800);
    page.show();
    settleLayouts();
    QComboBox *picker = page.buildPicker();
    ASSERT_EQ(picker->currentText(), QStringLiteral("Todas las compilaciones"));
    // The field the style draws the current item in, as the picker asks its style for it.
    QStyleOptionComboBox option;
    option.initFrom(picker);
    option.currentText = picker->currentText();
    const QRect field = picker->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, picker);
    EXPECT_EQ(cutTexts(picker, field).join(u'|').toStdString(), "");
    EXPECT_EQ(paintedText(picker).toStdString(), "Todas las compilaciones");
    // Whole inside the column, beside or under the chips.
    const QRect inColumn(picker->mapTo(&page, QPoint()), picker->size());
    EXPECT_LE(inColumn.right(), page.rowList()->mapTo(&page, QPoint()).x() + page.rowList()->width());
}
