#include "ui/LayoutEmptying.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct Filled {
    QWidget holder;
    QVBoxLayout *layout = new QVBoxLayout(&holder);
    QPointer<QLabel> first = new QLabel(QStringLiteral("first"));
    QPointer<QLabel> second = new QLabel(QStringLiteral("second"));
    QPointer<QLabel> nested = new QLabel(QStringLiteral("nested"));

    Filled() {
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addSpacing(8);
        auto *row = new QHBoxLayout;
        row->addWidget(nested);
        layout->addLayout(row);
        holder.show();
    }
};

} // namespace

// Every disposal empties the layout, nested layouts included; the widgets go at once, or are
// hidden at once and go once the events under way are done, detached from the holder or not.
TEST(LayoutEmptying, EmptiesNestedLayoutsAndDisposesOfTheWidgetsAsAsked) {
    using LayoutEmptying::Disposal;
    for (const Disposal disposal : {Disposal::now, Disposal::later, Disposal::detached}) {
        Filled f;
        LayoutEmptying::empty(f.layout, disposal);
        EXPECT_EQ(f.layout->count(), 0);
        if (disposal == Disposal::now) {
            EXPECT_FALSE(f.first || f.second || f.nested);
            continue;
        }
        ASSERT_TRUE(f.first && f.second && f.nested) << "deleted only once control returns to the loop";
        EXPECT_TRUE(f.first->isHidden() && f.nested->isHidden());
        EXPECT_EQ(f.first->parent() == nullptr, disposal == Disposal::detached);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(f.first || f.second || f.nested);
    }
}

TEST(LayoutEmptying, KeepsTheFirstItemsWhenAsked) {
    Filled f;
    LayoutEmptying::empty(f.layout, LayoutEmptying::Disposal::now, 1);
    EXPECT_EQ(f.layout->count(), 1);
    EXPECT_EQ(f.layout->itemAt(0)->widget(), f.first.data());
    EXPECT_FALSE(f.second || f.nested);
    LayoutEmptying::empty(f.layout, LayoutEmptying::Disposal::now, 3);
    EXPECT_EQ(f.layout->count(), 1) << "keeping more than there are leaves them all";
}

// Taking some widgets out leaves the layout's other items where they were (the spacer, the
// nested row, the widgets not named); the ones named go as disposal says.
TEST(LayoutEmptying, RemovesOnlyTheWidgetsNamed) {
    using LayoutEmptying::Disposal;
    for (const Disposal disposal : {Disposal::now, Disposal::later, Disposal::detached}) {
        Filled f;
        QPointer<QLabel> third = new QLabel(QStringLiteral("third"));
        f.layout->insertWidget(0, third);
        LayoutEmptying::removeEach(f.layout, QList<QLabel *>{third, f.second}, disposal);
        LayoutEmptying::remove(f.layout, nullptr, disposal);
        ASSERT_EQ(f.layout->count(), 3);
        EXPECT_EQ(f.layout->itemAt(0)->widget(), f.first.data());
        EXPECT_TRUE(f.layout->itemAt(1)->spacerItem());
        EXPECT_TRUE(f.layout->itemAt(2)->layout());
        ASSERT_TRUE(f.first && f.nested);
        EXPECT_FALSE(f.first->isHidden());
        if (disposal == Disposal::now) {
            EXPECT_FALSE(third || f.second);
            continue;
        }
        ASSERT_TRUE(third && f.second) << "deleted only once control returns to the loop";
        EXPECT_TRUE(third->isHidden() && f.second->isHidden());
        EXPECT_EQ(f.second->parent() == nullptr, disposal == Disposal::detached);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(third || f.second);
        EXPECT_TRUE(f.first && f.nested);
    }
}
