// Text from outside (a review, a project's name, a tool's words) reaches a paint only as far as
// its lines can show it: a line elides and measures as it would the whole text, and a run of
// thousands of combining marks is cut before anything shapes it.
#include "base/SearchQuery.h"
#include "base/TextRules.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"
#include "ui/FieldLength.h"
#include "ui/ReviewList.h"
#include "ui/TextCut.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskRowList.h"
#include "ui/VeskTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Marks of two classes, which composing must sort into order.
QString marks(int count) {
    QString run;
    run.reserve(count);
    for (int i = 0; i < count; ++i)
        run += QChar(i % 2 ? 0x0323 : 0x0301);
    return run;
}

const QString hostile = marks(60000) + QStringLiteral("Sprout Garden · 사진 정리가 정말 편해졌어요");

struct Review {
    QString id;
    friend bool operator==(const Review &, const Review &) = default;
};

qsizetype longestRun(QWidget &widget) {
    qsizetype longest = 0;
    for (const ShownTexts::Run &run : ShownTexts::paintedRuns(&widget))
        longest = std::max(longest, run.text.size());
    return longest;
}

} // namespace

TEST(OutsideText, ALineShowsAndMeasuresAsTheWholeTextWould) {
    const QFont font = VeskFont::scaled(12.5);
    const QFontMetricsF metrics(font);
    const struct {
        const char *name;
        QString text;
    } cases[] = {
        {"empty", QString()},
        {"short", QStringLiteral("Sprout · app")},
        {"a sentence", QStringLiteral("Sync is fast and the screens are clean, the widgets too.")},
        {"long Latin", QStringLiteral("photo album edit share sync backup filter ").repeated(240)},
        {"long Korean", QStringLiteral("사진 정리가 정말 편해졌어요. ").repeated(600)},
        {"a path", QStringLiteral("/Users/me/Projects/") + QStringLiteral("garden/").repeated(30) + QStringLiteral("App.ipa")},
        {"narrow letters", QStringLiteral("i").repeated(20000)},
        {"line feeds", QStringLiteral("첫 줄\n둘째 줄\n셋째 줄")},
        {"a few marks", QStringLiteral("e") + QString(12, QChar(0x0301)) + QStringLiteral(" accent")},
    };
    for (const double width : {0.0, 40.0, 180.0, 640.0}) {
        for (const auto &c : cases) {
            QString whole = c.text;
            whole.replace(QLatin1Char('\n'), QLatin1Char(' '));
            for (const Qt::TextElideMode mode : {Qt::ElideRight, Qt::ElideMiddle, Qt::ElideLeft})
                EXPECT_EQ(TextCut::elidedLine(c.text, metrics, width, mode), metrics.elidedText(whole, mode, width))
                    << c.name << " at " << width << ", mode " << int(mode);
            const double full = metrics.horizontalAdvance(whole);
            const double measured = TextCut::lineAdvance(c.text, metrics, width);
            if (full <= width)
                EXPECT_DOUBLE_EQ(measured, full) << c.name << " at " << width;
            else
                EXPECT_GT(measured, width) << c.name << " at " << width;
        }
    }
}

TEST(OutsideText, ALongRunOfMarksIsCutAsASearchCutsIt) {
    const QFont font = VeskFont::scaled(12.5);
    const QFontMetricsF metrics(font);
    const QString cut = TextRules::marksCut(hostile, SearchQuery::markRunLimit);
    for (const Qt::TextElideMode mode : {Qt::ElideRight, Qt::ElideMiddle, Qt::ElideLeft}) {
        const QString shown = TextCut::elidedLine(hostile, metrics, 240, mode);
        EXPECT_EQ(shown, metrics.elidedText(cut, mode, 240)) << int(mode);
    }
    const QList<VeskLabel::Line> lines = VeskLabel::shownLines(hostile, font, 240, true, 2, Qt::ElideRight);
    const QList<VeskLabel::Line> expected = VeskLabel::shownLines(cut, font, 240, true, 2, Qt::ElideRight);
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].text, expected[i].text) << "line " << i;
    EXPECT_GT(TextCut::lineAdvance(hostile, metrics, 240), 240);
}

// Every kit piece that draws outside text, given a name that starts with 60,000 marks.
TEST(OutsideText, EveryPaintDrawsWhatItsLinesHold) {
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *line = new VeskLabel(hostile, 13, QFont::Bold, VeskColor::ink);
    line->setElide(Qt::ElideRight);
    auto *middle = new VeskLabel(hostile, 12, QFont::Normal, VeskColor::ink);
    middle->setElide(Qt::ElideMiddle);
    auto *twoLines = new VeskLabel(hostile, 12, QFont::Normal, VeskColor::ink);
    twoLines->setWrap(true);
    twoLines->setMaxLines(2);
    auto *allLines = new VeskLabel(hostile, 12, QFont::Normal, VeskColor::ink);
    allLines->setWrap(true);
    auto *tag = new VeskTag(hostile, VeskColor::accent);
    for (QWidget *piece : std::initializer_list<QWidget *>{line, middle, twoLines, allLines, tag})
        row->addWidget(piece);
    window.resize(1200, 200);
    window.show();
    EXPECT_LT(longestRun(window), 400);
    EXPECT_LT(tag->sizeHint().width(), int(TextCut::widestLine) + 100);

    // A review list whose one card's title and text start with the marks.
    ReviewListModel<Review> rows(
        [](const Review &r) { return r.id; },
        [](const Review &r) {
            ReviewCardContent card;
            card.id = r.id;
            card.headline = hostile;
            card.body = hostile;
            card.meta = hostile;
            card.tag = std::pair(hostile, VeskColor::ok);
            return card;
        },
        [](const Review &) { return ReviewCardShape{hostile, QString()}; });
    rows.setSources({Review{QStringLiteral("R1")}});
    ReviewList list(QStringLiteral("없음"), [](const QString &) {});
    list.setRows(&rows);
    list.setRule([](int) { return true; }, [](int left, int right) { return left < right; });
    list.resize(900, 400);
    list.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return list.shownRect(0).height() > 0; }));
    EXPECT_LT(longestRun(list), 400);
}

// A page pasted into a search box holds what a search takes: the box's length, with its runs of
// marks cut as the search cuts them; typing on after it goes where the caret is.
TEST(OutsideText, APasteHoldsWhatItsFieldIsFor) {
    QLineEdit field;
    FieldLength::hold(&field, FieldLength::search);
    field.show();
    field.setFocus();
    QApplication::clipboard()->setText(QStringLiteral("lib") + marks(60000) + QStringLiteral(":1.0"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("lib") + marks(SearchQuery::markRunLimit));
    QTest::keyClick(&field, Qt::Key_X);
    EXPECT_TRUE(field.text().endsWith(QLatin1Char('x')));
    field.setText(QStringLiteral("e") + marks(40) + QStringLiteral(" accent ") + QString(400, QLatin1Char('a')));
    EXPECT_EQ(field.text().size(), FieldLength::search - 10);
    EXPECT_TRUE(field.text().startsWith(QStringLiteral("e") + marks(SearchQuery::markRunLimit) + QStringLiteral(" accent")));
}

// A text box takes a paste as plain text, with its runs of marks cut and no more than its length;
// past a store's limit it still holds the text, for the editor to mark, and what the program put
// in is kept whole.
TEST(OutsideText, APasteIntoATextBoxIsPlainAndHeld) {
    const int limit = 4000;
    VeskTextBox box(FieldLength::box(limit));
    box.show();
    box.setFocus();
    const auto paste = [&box](const QString &text, const QString &html = {}) {
        auto *data = new QMimeData;
        data->setText(text);
        if (!html.isEmpty()) data->setHtml(html);
        QApplication::clipboard()->setMimeData(data);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    };
    const auto empty = [&box] {
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Delete);
    };

    paste(QStringLiteral("plain words"), QStringLiteral("<b>bold</b> <img src=\"file:///etc/hostname\">"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("plain words"));
    empty();

    paste(QStringLiteral("reply ") + marks(60000) + QStringLiteral(" end"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("reply ") + marks(SearchQuery::markRunLimit) + QStringLiteral(" end"));
    empty();

    // Some 2 MB of lines: as much as the box holds, and a second paste adds nothing.
    QString page;
    while (page.size() < 1024 * 1024)
        page += QStringLiteral("업데이트 후 사진이 더 빨리 열립니다.\n");
    paste(page);
    EXPECT_EQ(box.toPlainText().size(), FieldLength::box(limit));
    EXPECT_TRUE(page.startsWith(box.toPlainText()));
    paste(QStringLiteral("more"));
    EXPECT_FALSE(box.toPlainText().endsWith(QStringLiteral("more")));
    empty();

    // Past the limit the text stands, to be marked over it.
    paste(QString(limit + 1, QLatin1Char('a')));
    EXPECT_EQ(box.toPlainText().size(), limit + 1);
    // A pair at the end of the room is left out whole, never cut in two.
    empty();
    paste(QString(FieldLength::box(limit) - 1, QLatin1Char('a')) + QStringLiteral("😀"));
    EXPECT_EQ(box.toPlainText().size(), FieldLength::box(limit) - 1);
    // The selection a paste replaces makes room for it.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    paste(QStringLiteral("😀"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("😀"));

    // What an input method commits is held the same way.
    QInputMethodEvent commit;
    commit.setCommitString(marks(500));
    QApplication::sendEvent(&box, &commit);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("😀") + marks(SearchQuery::markRunLimit));

    // A text the program sets is kept whole, though longer than the box.
    VeskTextBox loaded(10, QString(20, QLatin1Char('a')));
    EXPECT_EQ(loaded.toPlainText().size(), 20);
}
