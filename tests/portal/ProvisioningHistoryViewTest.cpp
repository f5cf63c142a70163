#include "portal/views/ProvisioningHistoryView.h"

#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "ui/VeskDialog.h"
#include "ui/VeskPrimitives.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using Kind = ProvisioningActivity::Kind;
using Group = ProvisioningActivity::Group;

const QDateTime historyNow(QDate(2026, 6, 1), QTime(12, 0));

ProvisioningActivity entry(const char *title, Kind kind, const QDateTime &date, bool succeeded = true,
                           const char *subtitle = "", const char *detail = "") {
    ProvisioningActivity a;
    a.title = QString::fromUtf8(title);
    a.kind = kind;
    a.date = date;
    a.succeeded = succeeded;
    a.subtitle = QString::fromUtf8(subtitle);
    a.detail = QString::fromUtf8(detail);
    if (!succeeded) a.failure = QStringLiteral("Apple API 오류 (409)");
    a.account = QStringLiteral("Team key");
    return a;
}

QStringList titlesOf(const ProvisioningHistoryView &view) {
    QCoreApplication::processEvents();
    QStringList titles;
    for (QWidget *row : view.rows())
        titles << row->property("entryID").toString();
    return titles;
}

} // namespace

TEST(ProvisioningHistoryView, SectionsAreRunsOfOneCalendarDay) {
    const QList<ProvisioningActivity> entries{
        entry("a", Kind::install, QDateTime(QDate(2026, 6, 1), QTime(0, 1))),
        entry("b", Kind::install, QDateTime(QDate(2026, 5, 31), QTime(23, 59))),
        entry("c", Kind::install, QDateTime(QDate(2026, 5, 30), QTime(10, 0))),
        // Out of date order: the same title heads a second section.
        entry("d", Kind::install, QDateTime(QDate(2026, 6, 1), QTime(9, 0))),
    };
    const auto days = ProvisioningHistoryView::days(entries, historyNow);
    QStringList titles;
    QList<int> sizes;
    for (const auto &day : days) {
        titles << day.title;
        sizes << int(day.entries.size());
    }
    EXPECT_EQ(titles, (QStringList{"오늘", "어제", "2026-05-30", "오늘"}));
    EXPECT_EQ(sizes, (QList<int>{1, 1, 1, 1}));
}

TEST(ProvisioningHistoryView, CopiesTheNonEmptyTextsOneALine) {
    EXPECT_EQ(ProvisioningHistoryView::copyText(entry("Only", Kind::install, historyNow)), QStringLiteral("Only"));
    EXPECT_EQ(ProvisioningHistoryView::copyText(entry("Acme", Kind::create, historyNow, false, "", "Ad Hoc")),
              QStringLiteral("Acme\nAd Hoc\nApple API 오류 (409)"));
}

TEST(ProvisioningHistoryView, GroupsAndSearchNarrowTheListAndClearingEmptiesTheLog) {
    ProvisioningActivityLog log;
    const QList<ProvisioningActivity> entries{
        entry("Acme AdHoc", Kind::regenerate, historyNow.addSecs(-60), true, "com.acme.app", "기기 3대"),
        entry("Kim's iPhone", Kind::registerDevice, historyNow.addSecs(-120), true, "00008101-000A1B2C3D4E5F01"),
        entry("Beta Dev", Kind::create, historyNow.addDays(-1), false, "com.beta.app"),
        entry("Old Store", Kind::deleteLocal, historyNow.addDays(-3), true, "com.acme.app"),
        entry("Acme Store", Kind::install, historyNow.addDays(-3), true, "com.acme.app"),
    };
    log.append(entries);
    auto idOf = [&](int i) { return entries.at(i).id.toString(QUuid::WithoutBraces); };
    ProvisioningHistoryView view(log, [] { return historyNow; });
    view.resize(900, 640);
    view.show();
    EXPECT_EQ(titlesOf(view).size(), 5);
    EXPECT_EQ(view.dayTitles(), (QStringList{"오늘", "어제", "2026-05-29"}));
    TestSupport::keepScreenshot(view, QStringLiteral("portal-history"));

    const struct {
        Group group;
        const char *search;
        QList<int> shown;
    } cases[] = {
        {Group::creations, "", {0, 2}},
        {Group::deletions, "", {0, 3}},
        {Group::devices, "", {1}},
        {Group::downloads, "", {4}},
        {Group::all, " ACME ", {0, 3, 4}},
        {Group::all, "5f01", {1}},
        // Time and kind titles are not searched.
        {Group::all, "12:00", {}},
        {Group::all, "생성", {}},
    };
    for (const auto &c : cases) {
        view.setGroup(c.group);
        view.searchField()->setText(QString::fromUtf8(c.search));
        QStringList expected;
        for (int i : c.shown)
            expected << idOf(i);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return titlesOf(view) == expected; }))
            << c.search << " " << titlesOf(view).join(',').toStdString();
        EXPECT_EQ(view.emptyText(), c.shown.isEmpty() ? QStringLiteral("조건에 맞는 기록이 없습니다.") : QString());
        EXPECT_TRUE(view.clearButton()->isEnabled());
    }

    view.clearButton()->click();
    VeskDialog *dialog = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return (dialog = view.findChild<VeskDialog *>()) != nullptr; }));
    ASSERT_EQ(dialog->otherButtons().size(), 1);
    EXPECT_EQ(dialog->otherButtons().first()->text(), QStringLiteral("모두 지우기"));
    dialog->otherButtons().first()->click();
    EXPECT_TRUE(log.entries().isEmpty());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view.clearButton()->isEnabled(); }));
    EXPECT_EQ(view.emptyText(),
              QStringLiteral("아직 기록이 없습니다.\n프로파일을 받거나 만들고 지우면 여기에 남습니다."));
}
