#include "releaseeditor/views/StorePlanParts.h"
#include "storeediting/views/StorePlanView.h"
#include "ui/VeskFont.h"
#include "storeediting/views/StoreWordDiff.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
QList<int> sorted(const QSet<int> &set) {
    QList<int> list(set.cbegin(), set.cend());
    std::sort(list.begin(), list.end());
    return list;
}

QString lines(int from, int to, int changedLine = -1) {
    QStringList result;
    for (int i = from; i <= to; ++i)
        result << (i == changedLine ? QStringLiteral("changed line") : QStringLiteral("line %1").arg(i));
    return result.join(QLatin1Char('\n'));
}
} // namespace

TEST(StoreWordDiff, wordsAndSingleCharactersMakeTheTokens) {
    EXPECT_EQ(StoreWordDiff::tokens(QStringLiteral("build 12.4")),
              (QStringList{QStringLiteral("build"), QStringLiteral(" "), QStringLiteral("12"), QStringLiteral("."),
                           QStringLiteral("4")}));
    EXPECT_EQ(StoreWordDiff::tokens(QStringLiteral("새 기능!\n")),
              (QStringList{QStringLiteral("새"), QStringLiteral(" "), QStringLiteral("기능"), QStringLiteral("!"),
                           QStringLiteral("\n")}));
    EXPECT_TRUE(StoreWordDiff::tokens(QString()).isEmpty());
}

TEST(StoreWordDiff, marksChangedWordsAndCountsPlaces) {
    struct Case {
        QString oldText, newText;
        QList<int> oldMarks, newMarks;
        int places;
    };
    const QList<Case> cases{
        // Two words replaced: one stretch on each side, the space between them bridged.
        {QStringLiteral("alpha beta"), QStringLiteral("gamma delta"), {0, 1, 2}, {0, 1, 2}, 1},
        {QStringLiteral("build 12.4"), QStringLiteral("build 12.5"), {4}, {4}, 1},
        {QStringLiteral("one two"), QStringLiteral("one two three"), {}, {3, 4}, 1},
        {QString(), QStringLiteral("새 언어"), {}, {0, 1, 2}, 1},
        {QStringLiteral("a b c d"), QStringLiteral("x b c y"), {0, 6}, {0, 6}, 2},
        {QStringLiteral("same"), QStringLiteral("same"), {}, {}, 0},
    };
    for (const Case &c : cases) {
        const StoreWordDiff::Comparison comparison = StoreWordDiff::compare(c.oldText, c.newText);
        EXPECT_EQ(sorted(comparison.oldChanged), c.oldMarks) << c.oldText.toStdString();
        EXPECT_EQ(sorted(comparison.newChanged), c.newMarks) << c.newText.toStdString();
        EXPECT_EQ(StoreWordDiff::changedPlaces(comparison), c.places) << c.newText.toStdString();
    }
}

TEST(StoreWordDiff, onlyALoneSpaceBetweenMarksIsBridged) {
    const QStringList tokens{QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("b"), QStringLiteral("\t"),
                             QStringLiteral("c")};
    QSet<int> changed{0, 2, 4};
    StoreWordDiff::bridgeGaps(tokens, changed);
    EXPECT_EQ(sorted(changed), (QList<int>{0, 1, 2, 4}));
}

TEST(StoreWordDiff, longTextsAreOver160CharactersOrHaveLineBreaks) {
    EXPECT_FALSE(StoreWordDiff::isLong(QString(160, QLatin1Char('a')), QString()));
    EXPECT_TRUE(StoreWordDiff::isLong(QString(), QString(161, QLatin1Char('a'))));
    EXPECT_TRUE(StoreWordDiff::isLong(QStringLiteral("a\nb"), QStringLiteral("a")));
    // Characters as people count them: 160 syllables are not long.
    EXPECT_FALSE(StoreWordDiff::isLong(QString(160, QChar(0xAC00)), QString()));
}

TEST(StoreWordDiff, onlyALongRewriteIsCostly) {
    const QString longText = lines(1, 300);
    const struct {
        const char *name;
        QString oldText, newText;
        bool costly;
    } cases[] = {
        {"short texts", QStringLiteral("alpha beta"), QStringLiteral("gamma delta"), false},
        {"one line changed in a long text", longText, lines(1, 300, 150), false},
        {"a long text added to nothing", QString(), longText, false},
        {"a long text rewritten", longText, QString(longText).replace(QStringLiteral("line"), QStringLiteral("줄")),
         true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoreWordDiff::isCostly(c.oldText, c.newText), c.costly) << c.name;
}

TEST(StoreWordDiff, foldedSidesKeepOneLineAboveTheEarliestChange) {
    struct Case {
        QString oldText, newText;
        int oldDroppedLines, newDroppedLines;
    };
    const QList<Case> cases{
        // A change on the tenth of twelve lines: both sides start at the ninth.
        {lines(1, 12), lines(1, 12, 10), 8, 8},
        // Old side changes on its fourth line, new side on its eighth: both drop two lines.
        {lines(1, 8, 4), lines(1, 8, 8), 2, 2},
        // Only an addition at the end: the old side, unmarked, drops the same lines.
        {lines(1, 6), lines(1, 6) + QStringLiteral("\nline 7"), 4, 4},
        {QStringLiteral("one line"), QStringLiteral("one line!"), 0, 0},
    };
    for (const Case &c : cases) {
        const StoreWordDiff::Comparison comparison = StoreWordDiff::compare(c.oldText, c.newText);
        const StoreWordDiff::Start start = StoreWordDiff::collapsedStart(comparison);
        auto dropped = [](const QStringList &tokens, int startIndex) {
            return int(std::count(tokens.cbegin(), tokens.cbegin() + startIndex, QStringLiteral("\n")));
        };
        EXPECT_EQ(dropped(comparison.oldTokens, start.oldStart), c.oldDroppedLines) << c.newText.toStdString();
        EXPECT_EQ(dropped(comparison.newTokens, start.newStart), c.newDroppedLines) << c.newText.toStdString();
    }
}

TEST(StorePlanThumbs, numbersTheOrderAfterApplyAndNamesUnknownShotsByID) {
    StoreSync::ShotChange change;
    change.locale = QStringLiteral("ko");
    change.displayType = QStringLiteral("APP_IPHONE_67");
    for (int i = 1; i <= 9; ++i)
        change.items << StoreShotItem::remote(QStringLiteral("S%1").arg(i));
    change.items << StoreShotItem::local(QStringLiteral("/staging/X/new.png"), QStringLiteral("new.png"));
    change.deleteIDs = {QStringLiteral("GONE")};
    StoreScreenshot known;
    known.id = QStringLiteral("S1");
    known.fileName = QStringLiteral("first.png");
    known.imageURL = QUrl(QStringLiteral("https://is1.example/S1/{w}x{h}bb.{f}"));
    const StorePlanThumbs::Lookup lookup{{QStringLiteral("S1"), known}};

    const QList<StorePlanThumb> after = StorePlanThumbs::afterApply(change, lookup);
    ASSERT_EQ(after.size(), 10);
    EXPECT_EQ(after[0].name, QStringLiteral("first.png"));
    EXPECT_EQ(after[0].kind, StorePlanThumb::Kind::existing);
    EXPECT_EQ(after[1].name, QStringLiteral("S2")); // not in the listing any more
    EXPECT_FALSE(after[1].url);
    EXPECT_EQ(after[9].kind, StorePlanThumb::Kind::added);
    EXPECT_EQ(after[9].number, 10);
    EXPECT_EQ(after[9].url, QUrl::fromLocalFile(QStringLiteral("/staging/X/new.png")));
    const QList<StorePlanThumb> gone = StorePlanThumbs::removed(change, lookup);
    ASSERT_EQ(gone.size(), 1);
    EXPECT_EQ(gone[0].kind, StorePlanThumb::Kind::removed);
    EXPECT_FALSE(gone[0].number);

    const double phone = StoreDisplayType::lookup(QStringLiteral("APP_IPHONE_67")).aspect();
    EXPECT_EQ(StorePlanThumbs::height(phone), 110);
    EXPECT_EQ(StorePlanThumbs::height(StoreDisplayType::lookup(QStringLiteral("APP_DESKTOP")).aspect()), 64);
    EXPECT_EQ(StoreDisplayType::lookup(QStringLiteral("NO_SUCH_TYPE")).aspect(), 1.6);
}

TEST(StoreWordDiff, theMarksAreAShortestEditWhateverTheTexts) {
    // Against the longest common subsequence counted the slow, sure way: what is left unmarked is
    // common to both sides and as long as the longest common part can be, for pairs of every
    // shape. No spaces: a space between marks would be marked besides the edit.
    const auto commonLength = [](const QStringList &a, const QStringList &b) {
        std::vector<std::vector<int>> table(size_t(a.size() + 1), std::vector<int>(size_t(b.size() + 1), 0));
        for (qsizetype i = a.size() - 1; i >= 0; --i)
            for (qsizetype j = b.size() - 1; j >= 0; --j)
                table[size_t(i)][size_t(j)] =
                    a[i] == b[j] ? table[size_t(i + 1)][size_t(j + 1)] + 1
                                 : std::max(table[size_t(i + 1)][size_t(j)], table[size_t(i)][size_t(j + 1)]);
        return table[0][0];
    };
    // Words from a small vocabulary, so pairs share some and differ in others.
    const QStringList words{QStringLiteral("a"),    QStringLiteral("b"),    QStringLiteral("c"),
                            QStringLiteral("사진"), QStringLiteral("앨범"), QStringLiteral("\n")};
    quint32 state = 7;
    const auto next = [&](quint32 bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    const auto text = [&](int count) {
        QStringList picked;
        for (int i = 0; i < count; ++i)
            picked << words[int(next(quint32(words.size())))];
        return picked.join(QLatin1Char(','));
    };
    const auto kept = [](const QStringList &tokens, const QSet<int> &marks) {
        QStringList left;
        for (int i = 0; i < tokens.size(); ++i)
            if (!marks.contains(i)) left << tokens[i];
        return left;
    };
    for (int round = 0; round < 400; ++round) {
        const QString oldText = text(int(next(16)));
        // Some pairs share a long start or end, as an edit of a text does.
        const QString newText = next(3) == 0 ? text(int(next(3))) + oldText + text(int(next(3))) : text(int(next(16)));
        const StoreWordDiff::Comparison comparison = StoreWordDiff::compare(oldText, newText);
        const QStringList oldKept = kept(comparison.oldTokens, comparison.oldChanged);
        ASSERT_EQ(oldKept, kept(comparison.newTokens, comparison.newChanged))
            << oldText.toStdString() << " → " << newText.toStdString();
        ASSERT_EQ(int(oldKept.size()), commonLength(comparison.oldTokens, comparison.newTokens))
            << oldText.toStdString() << " → " << newText.toStdString();
    }
}

namespace {
struct MarkedCase {
    const char *name;
    QList<StorePlanSide::Run> runs;
    bool elided = false;
};

// Folded sides of every shape: marked words in bold, hard line breaks, a word longer than the
// width, blanks longer than a line, the elided start's mark, a text that fits its lines, and one
// paragraph of 4,000 characters in one script.
QList<MarkedCase> markedCases() {
    const QString longWord = QString(60, QLatin1Char('w'));
    QString korean;
    QString latin;
    for (int i = 0; korean.size() < 4000; ++i)
        korean += QStringLiteral("사진 앨범 정리 편집 공유 동기화 백업 필터 ").split(u' ').at(i % 8) + u' ';
    for (int i = 0; latin.size() < 4000; ++i)
        latin += QStringLiteral("photo album edit share sync backup filter quick ").split(u' ').at(i % 8) + u' ';
    return {
        {"plain", {{QStringLiteral("사진을 정리하고 앨범을 나눕니다. ").repeated(30), false}}},
        {"marked", {{QStringLiteral("앞 문장 "), false}, {QStringLiteral("바뀐 낱말 ").repeated(20), true},
                    {QStringLiteral("뒤 문장 ").repeated(30), false}}},
        {"line breaks", {{QStringLiteral("첫 줄\n둘째 줄\n\n넷째 줄 조금 더 긴 글입니다\n다섯째\n여섯째"), false}}},
        {"long word", {{QStringLiteral("짧은 말 ") + longWord + QStringLiteral(" 끝 ").repeated(40), false}}},
        {"blanks", {{QStringLiteral("앞 ") + QString(300, QLatin1Char(' ')) + QStringLiteral("뒤 말 ").repeated(60), false}}},
        {"elided", {{QStringLiteral("이어지는 글 ").repeated(40), false}, {QStringLiteral("바뀐 곳"), true}}, true},
        {"short", {{QStringLiteral("짧은 "), false}, {QStringLiteral("글"), true}}},
        {"korean paragraph", {{korean.left(2000), false}, {QStringLiteral("새 문장"), true}, {korean.mid(2000), false}}},
        {"latin paragraph", {{latin, false}}},
    };
}

// The runs as the rich text a document holds: the elided start's mark on a line of its own, the
// changed words bold (struck through on the old side).
QString markedHtml(const QList<StorePlanSide::Run> &runs, bool elided, bool oldSide) {
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    if (elided) html += QStringLiteral("…<br>");
    for (const StorePlanSide::Run &run : runs) {
        const QString text = run.text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        html += run.changed ? QStringLiteral("<span style=\"font-weight:700;%1\">%2</span>")
                                  .arg(oldSide ? QStringLiteral("text-decoration:line-through;") : QString(), text)
                            : text;
    }
    return html + QStringLiteral("</span>");
}

// A marked text as one document, laid out whole at width.
struct WholeDocument {
    WholeDocument(const QString &html, const QFont &font, int width) {
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(option);
        document.setHtml(html);
        document.setTextWidth(width);
        document.size();
    }
    // The lines' heights and lengths, in order.
    QList<std::pair<double, int>> lines() const {
        QList<std::pair<double, int>> all;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (int i = 0; i < block.layout()->lineCount(); ++i)
                all.append({block.layout()->lineAt(i).height(), block.layout()->lineAt(i).textLength()});
        return all;
    }
    QTextDocument document;
};
} // namespace

// A folded side measures only the lines it shows and gets the heights the whole text laid out as
// one document gives those lines.
TEST(StorePlanSide, foldedSidesMeasureTheirShownLinesAsTheWholeDocumentLaysThemOut) {
    for (const MarkedCase &c : markedCases()) {
        const StorePlanSide side(c.runs, c.elided, false, VeskColor::ok, 4);
        for (const int width : {120, 233, 360, 517}) {
            const WholeDocument whole(markedHtml(c.runs, c.elided, false), VeskFont::scaled(12), width);
            const QList<std::pair<double, int>> lines = whole.lines();
            double height = 0;
            for (qsizetype i = 0; i < lines.size() && i < 4; ++i)
                height += lines.at(i).first;
            EXPECT_EQ(side.height(width), int(std::ceil(height))) << c.name << " at " << width;
            EXPECT_GT(lines.size(), 0) << c.name;
        }
    }
}

// A folded side lays out only what its four lines show at its width, the lines the whole text
// breaks into there: at its first width, narrower, and wider again.
TEST(StorePlanSide, aFoldedSideHoldsOnlyTheTextOfItsShownLines) {
    for (const MarkedCase &c : markedCases()) {
        const StorePlanSide side(c.runs, c.elided, true, VeskColor::bad, 4);
        qsizetype joined = 0;
        for (const StorePlanSide::Run &run : c.runs)
            joined += run.text.size();
        for (const int width : {360, 233, 517, 120}) {
            const WholeDocument whole(markedHtml(c.runs, c.elided, true), VeskFont::scaled(12), width);
            const QList<std::pair<double, int>> lines = whole.lines();
            if (lines.size() <= 4) {
                EXPECT_EQ(side.shownLength(width), joined) << c.name << " at " << width;
                continue;
            }
            // The elided start's mark and its line break come before the text.
            qsizetype shown = c.elided ? -2 : 0;
            for (qsizetype i = 0; i < 4; ++i)
                shown += lines.at(i).second;
            EXPECT_EQ(side.shownLength(width), shown) << c.name << " at " << width;
            // Of a long paragraph some lines' worth, never all of it.
            if (joined > 2000) {
                EXPECT_LT(side.shownLength(width), 1200) << c.name << " at " << width;
            }
        }
    }
}
