#include "support/TestSupport.h"
#include "ui/ShellPage.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace PageBottomBarTest {

constexpr int inset = 100;
constexpr int rowHeight = 20;

// A page of 400×400 px whose bottom bar takes the lowest 100 px.
struct Page {
    ShellPage page{PageContext{}};
    QVBoxLayout *column = new QVBoxLayout(&page);

    Page() {
        column->setContentsMargins(0, 0, 0, 0);
        page.resize(400, 400);
        page.setTabEnvironment(true, QString(), inset);
    }
};

QListWidget *listOf(int rows, QWidget *parent) {
    auto *list = new QListWidget(parent);
    list->setFrameShape(QFrame::NoFrame);
    list->setUniformItemSizes(true);
    for (int row = 0; row < rows; ++row) {
        auto *item = new QListWidgetItem(QStringLiteral("행 %1").arg(row), list);
        item->setSizeHint(QSize(100, rowHeight));
    }
    return list;
}

// Where the list's last row ends once the list is scrolled to its end, from the page's bottom.
int lastRowRoomAtTheEnd(ShellPage &page, QListWidget &list) {
    QApplication::processEvents();
    QScrollBar *bar = list.verticalScrollBar();
    bar->setValue(bar->maximum());
    const QRect last = list.visualItemRect(list.item(list.count() - 1));
    return page.height() - list.viewport()->mapTo(&page, QPoint(0, last.bottom() + 1)).y();
}

} // namespace PageBottomBarTest

using namespace PageBottomBarTest;

// A list runs to the page's lower edge under the bar; scrolled to its end, its last row stands
// clear of the bar, whether the list overflows or only its last rows reach under the bar. A list
// that ends above the bar gets no room to scroll.
TEST(PageBottomBar, AListsLastRowScrollsClearOfTheBar) {
    for (int rows : {60, 17, 5}) {
        SCOPED_TRACE(rows);
        Page page;
        QListWidget *list = listOf(rows, &page.page);
        page.column->addWidget(list);
        page.page.scrollUnderBottomBar(list);
        page.page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.page));
        EXPECT_EQ(page.page.contentsMargins().bottom(), 0);
        EXPECT_EQ(list->viewport()->mapTo(&page.page, QPoint(0, list->viewport()->height())).y(), page.page.height());
        if (rows * rowHeight <= page.page.height() - inset) {
            EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
            continue;
        }
        EXPECT_EQ(lastRowRoomAtTheEnd(page.page, *list), inset);
        // Rows that come later reach further; the room follows.
        for (int more = 0; more < 30; ++more)
            list->addItem(QStringLiteral("새 행"));
        for (int row = rows; row < list->count(); ++row)
            list->item(row)->setSizeHint(QSize(100, rowHeight));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return lastRowRoomAtTheEnd(page.page, *list) == inset; }, 5000));
    }
}

// A scroll area that a view builds later, knowing nothing of its page, joins the page it shows in;
// the page ends above the bar again while none of its scrolling areas shows.
TEST(PageBottomBar, AnAreaBuiltLaterJoinsThePageItShowsIn) {
    Page page;
    auto *note = new QWidget(&page.page);
    page.column->addWidget(note);
    page.page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.page));
    EXPECT_EQ(page.page.contentsMargins().bottom(), inset);

    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setWidget(new QWidget);
    ShellPage::scrollUnderPageBottomBar(area);
    note->hide();
    page.column->addWidget(area);
    area->show();
    EXPECT_EQ(page.page.contentsMargins().bottom(), 0);
    EXPECT_EQ(area->widget()->contentsMargins().bottom(), inset);
    // Content set anew keeps the room.
    area->setWidget(new QWidget);
    EXPECT_EQ(area->widget()->contentsMargins().bottom(), inset);

    area->hide();
    note->show();
    EXPECT_EQ(page.page.contentsMargins().bottom(), inset);
    page.page.setTabEnvironment(true, QString(), 60);
    area->show();
    EXPECT_EQ(page.page.contentsMargins().bottom(), 0);
    EXPECT_EQ(area->widget()->contentsMargins().bottom(), 60);
}

// A list with a pane under it ends above the bar: only the pane, which reaches the page's lower
// edge, gets the room; once the pane goes, the list reaches down and its last row scrolls clear.
TEST(PageBottomBar, OnlyTheAreaReachingTheBarGetsRoom) {
    Page page;
    page.column->setSpacing(0);
    QListWidget *list = listOf(60, &page.page);
    page.column->addWidget(list, 1);
    auto *pane = new QScrollArea(&page.page);
    pane->setWidgetResizable(true);
    pane->setWidget(new QWidget);
    pane->setFixedHeight(150);
    page.column->addWidget(pane);
    page.page.scrollUnderBottomBar(list);
    page.page.scrollUnderBottomBar(pane);
    page.page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.page));
    EXPECT_EQ(page.page.contentsMargins().bottom(), 0);
    EXPECT_EQ(pane->widget()->contentsMargins().bottom(), inset);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return lastRowRoomAtTheEnd(page.page, *list) == pane->height(); }, 5000))
        << lastRowRoomAtTheEnd(page.page, *list);

    pane->hide();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return lastRowRoomAtTheEnd(page.page, *list) == inset; }, 5000));
    pane->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return lastRowRoomAtTheEnd(page.page, *list) == pane->height(); }, 5000));
}
