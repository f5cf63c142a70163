#include "support/TestSupport.h"
#include "support/kit/KitSettingsFixture.h"
#include "kit/VeskSettings.h"
#include "ui/ReviewList.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"

#include <QFontMetricsF>
#include <QTest>

#include <gtest/gtest.h>

// A card's height comes from one measure of its text's first line; the lines it counts are the
// lines the card paints, whatever the text.
TEST(ReviewCardHeight, TheLinesCountedAreTheLinesPainted) {
    const QFont font = VeskFont::scaled(12.5);
    const QFontMetricsF metrics(font);
    const QString sentence = QStringLiteral("Sync is fast and the screens are clean.");
    const int fits = int(std::ceil(metrics.horizontalAdvance(sentence)));
    const struct {
        const char *name;
        QString body;
    } cases[] = {
        {"empty", QString()},
        {"blanks only", QStringLiteral("   ")},
        {"one short line", QStringLiteral("좋아요")},
        {"the sentence", sentence},
        {"the sentence with trailing blanks", sentence + QStringLiteral("     ")},
        {"two sentences", sentence + QLatin1Char(' ') + sentence},
        {"a long review", QStringLiteral("사진 정리가 정말 편해졌어요. ").repeated(40)},
        {"one long word", QStringLiteral("a").repeated(400)},
        {"narrow letters", QStringLiteral("i").repeated(300)},
        {"a line break", QStringLiteral("좋아요\n최고")},
        {"a trailing line break", QStringLiteral("좋아요\n")},
        {"a line separator", QStringLiteral("좋아요") + QChar::LineSeparator + QStringLiteral("최고")},
        {"combining marks", QStringLiteral("e") + QString(200, QChar(0x0301))},
    };
    for (const int width : {40, fits - 1, fits, fits + 1, 300, 900}) {
        for (const auto &c : cases) {
            const int painted =
                int(VeskLabel::shownLines(c.body, font, width, true, 2, Qt::ElideRight).size());
            EXPECT_EQ(ReviewCardDelegate::bodyLineCount(c.body, font, width), painted)
                << c.name << " at " << width;
        }
    }
}

namespace {
struct HeightTestReview {
    QString id;
    QString text;
    bool answered = false;
    friend bool operator==(const HeightTestReview &, const HeightTestReview &) = default;
};
} // namespace

// The list measures its cards from what the reviews say, without making their cards (a region's
// name and a local date each), and a card is as tall laid out from that as from its card made
// whole, at two text widths and with a tag or without.
TEST(ReviewCardHeight, CardsAreMeasuredFromTheirReviewsWithoutBeingMade) {
    QList<HeightTestReview> written;
    for (int i = 0; i < 400; ++i)
        written.append({QStringLiteral("R%1").arg(i), QStringLiteral("사진 정리가 정말 편해졌어요. ").repeated(i % 7), i % 3 == 0});
    int made = 0;
    ReviewListModel<HeightTestReview> rows(
        [](const HeightTestReview &w) { return w.id; },
        [&made](const HeightTestReview &w) {
            ++made;
            ReviewCardContent card;
            card.id = w.id;
            card.headline = w.id;
            card.body = w.text;
            card.meta = QStringLiteral("해 · 대한민국 · 26. 12. 17.");
            if (w.answered) card.tag = std::pair(QStringLiteral("답변함"), VeskColor::ok);
            return card;
        },
        [](const HeightTestReview &w) { return ReviewCardShape{w.text, w.answered ? QStringLiteral("답변함") : QString()}; });
    rows.setSources(written);
    ReviewList list(QStringLiteral("없음"), [](const QString &) {});
    list.setRows(&rows);
    list.setRule([](int) { return true; }, [](int left, int right) { return left < right; });
    for (const int width : {420, 900}) {
        list.resize(width, 600);
        list.show();
        // Every card laid out, a batch at a time, the last one too.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return list.shownRect(list.shownCount() - 1).height() > 0; }));
        EXPECT_LT(made, 100) << "only the cards in sight are made";
        auto *delegate = qobject_cast<ReviewCardDelegate *>(list.view()->itemDelegate());
        ASSERT_NE(delegate, nullptr);
        const int cardWidth = list.view()->viewport()->width() - 2 * list.view()->spacing();
        for (int row = 0; row < rows.rowCount(); row += 37) {
            const ReviewCardContent &card = rows.content(row);
            const ReviewCardShape whole{card.body, card.tag ? card.tag->first : QString()};
            EXPECT_EQ(list.shownRect(row).height(), delegate->cardHeight(whole, cardWidth)) << "row " << row;
        }
    }
}

namespace {
using ReviewCardSizes = KitSettingsTest;
}

// A change of the text size measures each card once at the new size; a change back to a size the
// list was shown at lays the cards out from what it measured then.
TEST_F(ReviewCardSizes, ASizeShownBeforeIsLaidOutFromWhatWasMeasuredThen) {
    QList<HeightTestReview> written;
    for (int i = 0; i < 300; ++i)
        written.append({QStringLiteral("R%1").arg(i), QStringLiteral("사진 정리가 정말 편해졌어요. %1 ").arg(i).repeated(1 + i % 5), false});
    ReviewListModel<HeightTestReview> rows(
        [](const HeightTestReview &w) { return w.id; },
        [](const HeightTestReview &w) {
            ReviewCardContent card;
            card.id = w.id;
            card.headline = w.id;
            card.body = w.text;
            card.meta = QStringLiteral("해 · 대한민국 · 26. 12. 17.");
            return card;
        },
        [](const HeightTestReview &w) { return ReviewCardShape{w.text, QString()}; });
    rows.setSources(written);
    ReviewList list(QStringLiteral("없음"), [](const QString &) {});
    list.setRows(&rows);
    list.setRule([](int) { return true; }, [](int left, int right) { return left < right; });
    // One width all along: the scroll bar stays.
    list.view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list.resize(600, 600);
    list.show();
    auto *delegate = qobject_cast<ReviewCardDelegate *>(list.view()->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // Every card measured at the size of now, and laid out as tall as that makes it.
    const auto laidOut = [&] {
        const int width = list.view()->viewport()->width() - 2 * list.view()->spacing();
        for (int row = 0; row < list.shownCount(); ++row)
            if (list.shownRect(row).height() != delegate->cardHeight({written.at(row).text, QString()}, width)) return false;
        return true;
    };
    ASSERT_TRUE(TestSupport::waitUntil(laidOut));
    const int atFirst = delegate->measuredTexts();
    EXPECT_EQ(atFirst, int(written.size())) << "each card measured once";
    const int firstHeight = list.shownRect(7).height();

    defaults().setNumber(VeskSettings::textScaleKey, 1.5);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return list.shownRect(7).height() > firstHeight && laidOut(); }));
    const int atLarger = delegate->measuredTexts();
    EXPECT_EQ(atLarger, 2 * atFirst) << "the larger size measured each card once";

    defaults().setNumber(VeskSettings::textScaleKey, 1.0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return list.shownRect(7).height() == firstHeight && laidOut(); }));
    EXPECT_EQ(delegate->measuredTexts(), atLarger) << "the size shown before was measured again";
}
