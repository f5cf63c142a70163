#include "NewsTestSupport.h"

#include "base/DateText.h"
#include "news/NewsStore.h"
#include "news/views/NewsView.h"
#include "support/ScopedTimeZone.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/kit/KitSettingsFixture.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskTextSelection.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>

#include <gtest/gtest.h>

using namespace NewsTest;

namespace {

QStringList visibleTexts(const QWidget *root) {
    QStringList out;
    for (const VeskLabel *label : root->findChildren<VeskLabel *>())
        if (label->isVisibleTo(const_cast<QWidget *>(root)))
            out << label->text();
    // A selectable text is read as it reads, without the joiners its label lays it out with.
    for (const QLabel *label : root->findChildren<QLabel *>())
        if (label->isVisibleTo(const_cast<QWidget *>(root)))
            out << (qobject_cast<const VeskSelectableText *>(label)
                        ? qobject_cast<const VeskSelectableText *>(label)->text()
                        : label->text());
    return out;
}

// The page as the main window shows it, with a store the test feeds and a clock it sets.
class NewsViewTest : public KitSettingsTest {
protected:
    QTemporaryDir temp;
    std::unique_ptr<Defaults> settings = std::make_unique<Defaults>(temp.filePath(QStringLiteral("settings.json")));
    HeldFetch fetch;
    FixedClock clock;
    bool canCheck = false;
    int checks = 0;
    std::unique_ptr<NewsStore> store;
    std::unique_ptr<NewsView> view;
    QList<QUrl> opened;

    void SetUp() override {
        KitSettingsTest::SetUp();
        ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty()) << "no Korean font: install fonts-nanum";
    }

    void makeView(const QString &version = QStringLiteral("2.3.0"),
                  const QUrl &feed = QUrl(QStringLiteral("https://news.example.com/f"))) {
        store = std::make_unique<NewsStore>(*settings, temp.filePath(QStringLiteral("news.json")), fetch.function(),
                                            clock.function(), version, feed);
        view = std::make_unique<NewsView>(*store, NewsView::UpdateCheck{[this] { return canCheck; }, [this] { ++checks; }});
        view->setSystemClock(clock.function());
        view->setLinkOpener([this](const QUrl &url) { opened.append(url); });
        view->resize(1280, 860);
        view->show();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return view->content() != nullptr; }));
    }

    // Answers the download the page asked for on activation, and waits for the page to redraw.
    void activateWith(const std::optional<QByteArray> &bytes) {
        view->setActive(true);
        if (fetch.pending)
            bytes ? fetch.succeed(*bytes) : fetch.fail();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return store->state() != NewsStore::LoadState::loading; }));
        settle();
    }

    void settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    bool hasDot(const QString &id) const {
        QWidget *row = view->row(id);
        return row && row->findChild<QWidget *>(QStringLiteral("freshDot")) != nullptr;
    }

    void shot(const char *name) { TestSupport::keepScreenshot(*view, QString::fromLatin1(name)); }
};

QByteArray mixedFeed() {
    QJsonObject deadline = notice(QStringLiteral("ios-deadline"), QStringLiteral("2025-02-27"), QJsonArray{QStringLiteral("ios")});
    deadline.insert(QStringLiteral("deadline"), QStringLiteral("2025-03-31"));
    deadline.insert(QStringLiteral("source"), QStringLiteral("Apple"));
    deadline.insert(QStringLiteral("summary"),
                    QJsonObject{{QStringLiteral("ko"), QStringLiteral("4월부터 새 앱은 iOS 18 SDK 로 빌드해야 제출할 수 있습니다. 기존 앱의 업데이트도 같습니다.")}});
    QJsonObject note = releaseNote(QStringLiteral("r240"), QStringLiteral("2.4.0"), QStringLiteral("2025-02-25"));
    note.insert(QStringLiteral("summary"), QJsonObject{{QStringLiteral("ko"), QStringLiteral("- 소식 탭 추가\n- 피드백 메일 창\n\n- 빌드 기록 내보내기 개선")}});
    return document({
        deadline,
        notice(QStringLiteral("both"), QStringLiteral("2025-02-26")),
        notice(QStringLiteral("android-only"), QStringLiteral("2025-02-20"), QJsonArray{QStringLiteral("android")}),
        note,
        releaseNote(QStringLiteral("r230"), QStringLiteral("2.3.0"), QStringLiteral("2025-01-10")),
        releaseNote(QStringLiteral("r220"), QStringLiteral("2.2.0"), QStringLiteral("2024-11-02")),
    });
}

} // namespace

TEST_F(NewsViewTest, TabsCountTheOtherChannelsAndDotsStayUntilThePageIsShownAnew) {
    makeView();
    activateWith(mixedFeed());
    EXPECT_EQ(view->channelTabs()->titles(),
              (QStringList{QStringLiteral("iOS"), QStringLiteral("Android 1"), QStringLiteral("Dovenrik 1")}))
        << "the shared notice was read with the iOS channel";
    EXPECT_TRUE(hasDot(QStringLiteral("ios-deadline")));
    EXPECT_TRUE(hasDot(QStringLiteral("both")));
    EXPECT_EQ(store->unreadCount(NewsChannel::ios), 0);
    shot("news-ios");
    view->setChannel(NewsChannel::android);
    settle();
    EXPECT_EQ(view->channelTabs()->titles(), (QStringList{QStringLiteral("iOS"), QStringLiteral("Android"), QStringLiteral("Dovenrik 1")}));
    EXPECT_TRUE(hasDot(QStringLiteral("android-only")));
    EXPECT_TRUE(hasDot(QStringLiteral("both")));
    view->setChannel(NewsChannel::ios);
    settle();
    EXPECT_TRUE(hasDot(QStringLiteral("ios-deadline"))) << "dots stay after switching channels and back";

    view->setActive(false);
    view->setActive(true);
    settle();
    EXPECT_FALSE(hasDot(QStringLiteral("ios-deadline")));
    EXPECT_FALSE(hasDot(QStringLiteral("both")));
}

TEST_F(NewsViewTest, RowsShowTagsDeadlinesAndLinksAndOpenTheLink) {
    makeView();
    activateWith(mixedFeed());
    QWidget *deadlineRow = view->row(QStringLiteral("ios-deadline"));
    ASSERT_NE(deadlineRow, nullptr);
    const auto *tag = deadlineRow->findChild<VeskTag *>(QStringLiteral("deadlineTag"));
    ASSERT_NE(tag, nullptr);
    EXPECT_TRUE(tag->toolTip().startsWith(QStringLiteral("기한 ")));
    EXPECT_EQ(tag->property("deadlineColor").toInt(), int(VeskColor::warn));
    EXPECT_NE(deadlineRow->findChild<QWidget *>(QStringLiteral("newsSummary")), nullptr);

    QWidget *plain = view->row(QStringLiteral("both"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->findChildren<VeskTag *>().size(), 0) << "no source, no deadline: no tags";
    EXPECT_EQ(plain->findChild<QWidget *>(QStringLiteral("newsSummary")), nullptr);

    auto *link = deadlineRow->findChild<VeskOutlineButton *>(QStringLiteral("newsLink"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QStringLiteral("원문 보기"));
    link->click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/ios-deadline"))});

    const struct {
        qint64 days;
        const char *text;
    } tags[] = {{-1, "기한 지남"}, {0, "오늘 마감"}, {30, "D-30"}, {31, "D-31"}};
    for (const auto &t : tags)
        EXPECT_EQ(NewsView::deadlineText(t.days), QString::fromUtf8(t.text)) << t.days;
    const struct {
        int daysBefore;
        VeskColor color;
    } colours[] = {{30, VeskColor::warn}, {31, VeskColor::inkSecondary}, {0, VeskColor::warn}, {-1, VeskColor::inkTertiary}};
    for (const auto &c : colours) {
        *clock.time = QDateTime(QDate(2025, 3, 31).addDays(-c.daysBefore), QTime(23, 59), Qt::UTC);
        view->setChannel(NewsChannel::android);
        settle();
        view->setChannel(NewsChannel::ios);
        settle();
        const auto *t = view->row(QStringLiteral("ios-deadline"))->findChild<VeskTag *>(QStringLiteral("deadlineTag"));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->property("deadlineColor").toInt(), int(c.color)) << c.daysBefore;
    }
}

TEST_F(NewsViewTest, ReleaseNotesCompareWithTheRunningVersion) {
    makeView(QStringLiteral("2.3.0"));
    activateWith(mixedFeed());
    view->setChannel(NewsChannel::dovenrik);
    settle();
    const QStringList texts = visibleTexts(view.get());
    EXPECT_TRUE(texts.contains(QStringLiteral("버전마다 바뀐 점입니다. 지금 쓰는 버전은 2.3.0 입니다.")));

    auto updateButton = [&](const char *id) { return view->row(QLatin1String(id))->findChild<VeskFilledButton *>(QStringLiteral("updateCheck")); };
    ASSERT_NE(updateButton("r240"), nullptr);
    EXPECT_EQ(updateButton("r230"), nullptr);
    EXPECT_EQ(updateButton("r220"), nullptr);
    EXPECT_EQ(view->row(QStringLiteral("r230"))->findChildren<VeskTag *>().size(), 1) << "지금 버전";
    EXPECT_EQ(view->row(QStringLiteral("r220"))->findChildren<VeskTag *>().size(), 0);

    EXPECT_FALSE(updateButton("r240")->isEnabled()) << "no update check is possible";
    canCheck = true;
    view->updateCheckAvailabilityChanged();
    EXPECT_TRUE(updateButton("r240")->isEnabled());
    updateButton("r240")->click();
    EXPECT_EQ(checks, 1);

    const auto *lines = view->row(QStringLiteral("r240"))->findChild<QWidget *>(QStringLiteral("newsLines"));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->findChildren<VeskSelectableText *>().size(), 3);
    EXPECT_EQ(view->row(QStringLiteral("r230"))->findChild<QWidget *>(QStringLiteral("newsLines")), nullptr);
    shot("news-dovenrik");
}

TEST_F(NewsViewTest, EmptyChannelsShowLoadingFailureOrNothingYet) {
    makeView();
    EXPECT_FALSE(visibleTexts(view.get()).join(u'|').contains(QStringLiteral("받은 시각")));
    view->setActive(true);
    settle();
    ASSERT_TRUE(fetch.pending);
    EXPECT_FALSE(view->refreshButton()->isEnabled()) << "a running download cannot be started again";
    EXPECT_FALSE(view->content()->findChildren<VeskLoadingIndicator *>().isEmpty());

    fetch.fail();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return store->state() == NewsStore::LoadState::failed; }));
    settle();
    EXPECT_TRUE(view->refreshButton()->isEnabled());
    EXPECT_TRUE(visibleTexts(view.get()).contains(
        QStringLiteral("소식을 받아 오지 못했습니다. 인터넷 연결을 확인한 뒤 「새로고침」 을 눌러 주세요.")));
    shot("news-failed");

    view->refreshButton()->click();
    fetch.succeed(document({}));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return store->state() == NewsStore::LoadState::idle; }));
    settle();
    const QStringList texts = visibleTexts(view.get());
    EXPECT_TRUE(texts.contains(QStringLiteral("아직 소식이 없습니다.")));
    EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("받은 시각 ")));
}

// The page's texts are Korean, so its dates are too, whatever the process locale says.
TEST_F(NewsViewTest, DatesAreKoreanUnderTheCLocale) {
    const ScopedTimeZone seoul("Asia/Seoul");
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    makeView();
    activateWith(mixedFeed());
    const QString texts = visibleTexts(view.get()).join(u'|');
    QLocale::setDefault(previous);
    // 12:00 UTC is 21:00 in Seoul.
    EXPECT_TRUE(texts.contains(QStringLiteral("받은 시각 25. 3. 1. 오후 9:00"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("2025년 2월 27일"))) << texts.toStdString();
    for (const char *english : {"Mar", "Feb", "PM"})
        EXPECT_FALSE(texts.contains(QString::fromLatin1(english))) << english;
}

// An item is read in the language the program shows, not in the operating system's: the
// process here runs under another system locale than either display language tried.
TEST_F(NewsViewTest, ItemsFollowTheProgramsLanguageNotTheSystems) {
    QJsonObject item = notice(QStringLiteral("multi"), QStringLiteral("2025-02-26"));
    item.insert(QStringLiteral("title"), QJsonObject{{QStringLiteral("ko"), QStringLiteral("한국어 제목")},
                                                     {QStringLiteral("en"), QStringLiteral("English title")},
                                                     {QStringLiteral("ja"), QStringLiteral("日本語のタイトル")}});
    item.insert(QStringLiteral("urls"), QJsonObject{{QStringLiteral("ko"), QStringLiteral("https://example.com/ko")},
                                                    {QStringLiteral("ja"), QStringLiteral("https://example.com/ja")}});
    const QLocale previous = DateText::displayLocale();
    const struct {
        QLocale locale;
        const char *title;
        const char *link;
    } cases[] = {{QLocale(QLocale::Japanese, QLocale::Japan), "日本語のタイトル", "https://example.com/ja"},
                 {QLocale(QLocale::Korean, QLocale::SouthKorea), "한국어 제목", "https://example.com/ko"},
                 {QLocale(QLocale::English, QLocale::UnitedStates), "English title", "https://example.com/multi"}};
    for (const auto &c : cases) {
        DateText::setDisplayLocale(c.locale);
        makeView();
        activateWith(document({item}));
        QWidget *row = view->row(QStringLiteral("multi"));
        ASSERT_NE(row, nullptr);
        const auto *title = row->findChild<QWidget *>(QStringLiteral("newsTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(visibleTexts(row).contains(QString::fromUtf8(c.title))) << c.locale.name().toStdString();
        opened.clear();
        row->findChild<VeskOutlineButton *>(QStringLiteral("newsLink"))->click();
        EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromUtf8(c.link))}) << c.locale.name().toStdString();
    }
    DateText::setDisplayLocale(previous);
}

// A build made without a feed address fetches nothing and says so, instead of blaming the
// user's connection.
TEST_F(NewsViewTest, ABuildWithoutAFeedAddressSaysSo) {
    makeView(QStringLiteral("2.3.0"), QUrl(QStringLiteral("https://news.example.invalid/dovenrik/news.json")));
    EXPECT_FALSE(store->hasFeedAddress());
    view->setActive(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return store->state() == NewsStore::LoadState::failed; }));
    settle();
    EXPECT_EQ(fetch.calls, 0);
    const QStringList texts = visibleTexts(view.get());
    EXPECT_TRUE(texts.contains(QStringLiteral("소식을 받아 올 주소가 정해지지 않은 빌드입니다. 받을 소식이 없습니다.")))
        << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("인터넷 연결")));
}

TEST_F(NewsViewTest, AFailedRefreshKeepsTheListUnderTheStaleNotice) {
    makeView();
    activateWith(mixedFeed());
    view->refreshButton()->click();
    fetch.fail();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return store->state() == NewsStore::LoadState::failed; }));
    settle();
    EXPECT_TRUE(visibleTexts(view.get()).contains(QStringLiteral("새 소식을 받아 오지 못해 마지막으로 받은 목록을 보여 줍니다.")));
    EXPECT_EQ(view->rows().size(), 2);
    EXPECT_TRUE(view->refreshButton()->isEnabled());
}

TEST_F(NewsViewTest, LargestTextScaleStaysLegible) {
    defaults().setNumber(QStringLiteral("Dovenrik.textScale"), 1.5);
    makeView();
    activateWith(mixedFeed());
    shot("news-ios-150");
    view->setChannel(NewsChannel::dovenrik);
    settle();
    shot("news-dovenrik-150");
    // Every row fits the page's width: nothing is pushed past the right edge.
    for (QWidget *row : view->rows())
        EXPECT_LE(row->mapTo(view.get(), QPoint(row->width(), 0)).x(), view->width()) << row->property("newsItemID").toString().toStdString();
}
