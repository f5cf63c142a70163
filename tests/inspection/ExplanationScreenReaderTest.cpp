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

namespace {

// A window with a row that explains itself, between two buttons, its explanation opened by the
// keys: Space on the row, the keys then inside the explanation.
struct OpenedByTheKeys {
    QWidget window;
    ExplainableLabel *row = nullptr;
    ExplainsModifier *modifier = nullptr;

    void open(const QString &label, const InspectionExplanation &explanation, const QString &value) {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(new QPushButton(QStringLiteral("다시 검사")));
        row = new ExplainableLabel(label, explanation, value, 12, QFont::Normal, VeskColor::inkSecondary);
        column->addWidget(row);
        column->addWidget(new QPushButton(QStringLiteral("내보내기")));
        window.resize(500, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        row->setFocus();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return row->hasFocus(); }));
        QTest::keyClick(row, Qt::Key_Space);
        modifier = ExplainsModifier::of(row);
        ASSERT_NE(modifier, nullptr);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return modifier->isPresented() && QApplication::focusWidget() == modifier->popover(); }));
    }
};

} // namespace

// The keys open a row's explanation and go into it: a screen reader finds it under the row, a
// focused dialog named by its title and described by its text; Escape closes it and the keys are
// on the row again. The popup was in no tree, took no focus and said nothing.
TEST(ExplanationScreenReader, AnExplanationOpenedByTheKeysIsReadAndGivesTheKeysBack) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    const InspectionExplanation explanation{QStringLiteral("패키지"), QStringLiteral("package"),
                                            QStringLiteral("앱을 구분하는 이름입니다."), {QStringLiteral("스토어마다 하나입니다.")},
                                            QStringLiteral("한 번 올리면 바꿀 수 없습니다.")};
    OpenedByTheKeys opened;
    ASSERT_NO_FATAL_FAILURE(opened.open(QStringLiteral("패키지"), explanation, QStringLiteral("com.acme.memo")));
    ExplainsModifier *modifier = opened.modifier;
    ExplainableLabel *row = opened.row;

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

// Tab inside an explanation, which holds only text: the keys stay on it, and a screen reader hears
// it again, title and text, as it hears a dialog the keys come to; Shift+Tab the same. Tab did
// nothing at all, and a reader that had been interrupted was left with silence.
TEST(ExplanationScreenReader, TabInsideAnExplanationKeepsTheKeysThereAndReadsItAgain) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    const InspectionExplanation explanation{QStringLiteral("최소 SDK"), QStringLiteral("minSdkVersion"),
                                            QStringLiteral("앱이 설치되는 가장 낮은 Android 버전입니다."), {}, std::nullopt};
    OpenedByTheKeys opened;
    ASSERT_NO_FATAL_FAILURE(opened.open(QStringLiteral("최소 SDK"), explanation, QStringLiteral("24")));
    ExplainsModifier *modifier = opened.modifier;

    AtSpiSession::Listener listener({QStringLiteral("object:state-changed:focused")});
    ASSERT_TRUE(listener.ready());
    for (const QString &key : {QStringLiteral("Tab"), QStringLiteral("shift+Tab")}) {
        listener.clear();
        AtSpiSession::typeOnTheKeyboard({QStringLiteral("key"), key});
        EXPECT_TRUE(listener.waitFor([](const AtSpiSession::Listener::Event &e) {
            return e.detail1 == 1 && e.role == QStringLiteral("dialog") && e.name == QStringLiteral("최소 SDK") &&
                   e.description.contains(QStringLiteral("가장 낮은 Android 버전"));
        })) << key.toStdString() << "\n" << listener.heard().toStdString();
        EXPECT_TRUE(modifier->isPresented()) << key.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), modifier->popover()) << key.toStdString();
    }
}
