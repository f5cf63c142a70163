// An explanation read by a screen reader through Qt's own AT-SPI bridge (AtSpiSession.h): Qt
// leaves popups out of the program's tree, so only a read over AT-SPI shows where it is.
#include "inspection/views/ExplainInfoButton.h"

#include "support/AtSpiSession.h"
#include "support/TestSupport.h"
#include "ui/VeskAccessible.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// The keys open a row's explanation and go into it: a screen reader finds it under the row, a
// focused dialog named by its title and described by its text; Escape closes it and the keys are
// on the row again. The popup was in no tree, took no focus and said nothing.
TEST(ExplanationScreenReader, AnExplanationOpenedByTheKeysIsReadAndGivesTheKeysBack) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    const InspectionExplanation explanation{QStringLiteral("패키지"), QStringLiteral("package"),
                                            QStringLiteral("앱을 구분하는 이름입니다."), {QStringLiteral("스토어마다 하나입니다.")},
                                            QStringLiteral("한 번 올리면 바꿀 수 없습니다.")};
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->addWidget(new QPushButton(QStringLiteral("다시 검사")));
    auto *row = new ExplainableLabel(QStringLiteral("패키지"), explanation, QStringLiteral("com.acme.memo"), 12,
                                     QFont::Normal, VeskColor::inkSecondary);
    column->addWidget(row);
    window.resize(500, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    row->setFocus();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return row->hasFocus(); }));

    QTest::keyClick(row, Qt::Key_Space);
    ExplainsModifier *modifier = ExplainsModifier::of(row);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return modifier->isPresented(); }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QApplication::focusWidget() == modifier->popover(); }));

    const AtSpiSession::Element tree = AtSpiSession::tree();
    const AtSpiSession::Element *dialog = tree.find([](const AtSpiSession::Element &e) { return e.role == QStringLiteral("dialog") && e.name == QStringLiteral("패키지"); });
    ASSERT_NE(dialog, nullptr) << "the explanation is not in the tree";
    EXPECT_TRUE(dialog->has(QStringLiteral("focused")));
    for (const QString &said : {QStringLiteral("com.acme.memo"), QStringLiteral("앱을 구분하는 이름입니다."),
                                QStringLiteral("스토어마다 하나입니다."), QStringLiteral("한 번 올리면 바꿀 수 없습니다.")})
        EXPECT_TRUE(dialog->description.contains(said)) << said.toStdString() << " in " << dialog->description.toStdString();

    QTest::keyClick(modifier->popover(), Qt::Key_Escape);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !modifier->isPresented(); }));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return QApplication::focusWidget() == row; }));
}
