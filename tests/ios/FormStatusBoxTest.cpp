#include "releaseform/views/FormStatusBox.h"

#include <QLayout>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The box's focus ring: the one child it has besides what its row lays out.
QList<QWidget *> outsideTheRow(FormStatusBox &box) {
    QList<QWidget *> found;
    for (QWidget *child : box.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        bool laidOut = false;
        QList<QLayout *> layouts{box.layout()};
        while (!layouts.isEmpty() && !laidOut) {
            QLayout *layout = layouts.takeFirst();
            for (int i = 0; layout && i < layout->count() && !laidOut; ++i) {
                laidOut = layout->itemAt(i)->widget() == child;
                if (QLayout *inner = layout->itemAt(i)->layout()) layouts << inner;
            }
        }
        if (!laidOut) found << child;
    }
    return found;
}

} // namespace

// The box tells a build's state as it changes while the keyboard rests on it: the ring that shows
// where the focus is stays through every change, and one hidden stays hidden.
TEST(FormStatusBox, ItsFocusRingOutlivesEachNewState) {
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *box = new FormStatusBox([] {});
    auto *other = new QLineEdit;
    column->addWidget(box);
    column->addWidget(other);
    box->showState(false, VeskColor::ok, QStringLiteral("준비됨"), QString());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(box->hasFocus());
    ASSERT_EQ(outsideTheRow(*box).size(), 1);
    QWidget *ring = outsideTheRow(*box).first();
    ASSERT_TRUE(ring->isVisible());

    box->showState(true, VeskColor::ok, QStringLiteral("빌드 중"), QStringLiteral("1개 작업"));
    ASSERT_EQ(outsideTheRow(*box), QList<QWidget *>{ring}) << "the ring is kept, not deleted with the row";
    EXPECT_TRUE(ring->isVisible());

    other->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(ring->isVisible());
    box->showState(false, VeskColor::bad, QStringLiteral("작업 1개 실패"), QString());
    ASSERT_EQ(outsideTheRow(*box), QList<QWidget *>{ring});
    EXPECT_FALSE(ring->isVisible()) << "a new state does not show the ring of a box without focus";
    EXPECT_EQ(box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 3)
        << "the dot, the title and the ring: the old state's widgets are gone";
}
