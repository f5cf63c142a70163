#include "releaseform/views/ExportStepSidebar.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// A step the keys are on shows where they are: a person who moves through the steps with Tab sees
// the step, chosen or not, as the kit's other rows show it. The rows drew no ring, and a focused
// step looked the same as any other.
TEST(ExportStepSidebar, AStepTheKeysAreOnPaintsARing) {
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    ExportSidebarGroup group{QStringLiteral("내보내기"), {}};
    group.items << ExportSidebarItem{QStringLiteral("project"), 1, {}, QStringLiteral("프로젝트"), QStringLiteral("Shop"), {}, false}
                << ExportSidebarItem{QStringLiteral("release"), 2, {}, QStringLiteral("배포"), QStringLiteral("저장 폴더를 지정하세요."), {}, true};
    auto *sidebar = new ExportStepSidebar({group}, QStringLiteral("project"), {});
    auto *elsewhere = new QLineEdit;
    column->addWidget(sidebar);
    column->addWidget(elsewhere);
    window.resize(320, 300);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (const QString &id : {QStringLiteral("project"), QStringLiteral("release")}) {
        SCOPED_TRACE(id.toStdString());
        QAbstractButton *row = sidebar->row(id);
        ASSERT_NE(row, nullptr);
        elsewhere->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return elsewhere->hasFocus(); }));
        QCoreApplication::processEvents();
        const QImage unfocused = row->grab().toImage();
        row->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return row->hasFocus(); }));
        QCoreApplication::processEvents();
        const QImage focused = row->grab().toImage();
        EXPECT_NE(focused, unfocused);
    }
}
