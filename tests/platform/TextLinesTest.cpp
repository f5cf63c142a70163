#include "platform/TextLines.h"

#include <gtest/gtest.h>

using TextLines::Decoding;
using TextLines::Ends;
using TextLines::LineBuffer;
using TextLines::SplitRules;
using TextLines::StreamRules;

namespace {

const StreamRules deviceRules{Ends::anyBreak, Decoding::utf8ElseLatin1};

// Every line of bytes fed to a buffer at once, then flushed.
QStringList streamed(const QByteArray &bytes, StreamRules rules, qsizetype cut = -1) {
    LineBuffer buffer(rules);
    QStringList lines;
    if (cut >= 0) {
        lines += buffer.append(bytes.constData(), cut);
        lines += buffer.append(bytes.constData() + cut, bytes.size() - cut);
    } else {
        lines += buffer.append(bytes.constData(), bytes.size());
    }
    lines += buffer.flushBlock().lines();
    return lines;
}

} // namespace

TEST(TextLines, SplitKeepsEachReadersRules) {
    const QString text = QStringLiteral("a\r\nb\rc\vd\u2028e\n");
    const struct {
        const char *name;
        SplitRules rules;
        QStringList expected;
    } cases[] = {
        {"any break, CR LF one, empty dropped", {}, {"a", "b", "c", "d", "e"}},
        {"any break, kept empty", {Ends::anyBreak, true, true}, {"a", "b", "c", "d", "e", ""}},
        {"each break on its own", {Ends::anyBreak, false, true}, {"a", "", "b", "c", "d", "e", ""}},
        {"LF and CR only", {Ends::lfCr, true, true}, {"a", "b", QStringLiteral("c\vd\u2028e"), ""}},
        {"LF and CR only, empty dropped", {Ends::lfCr}, {"a", "b", QStringLiteral("c\vd\u2028e")}},
        {"LF only", {Ends::lf, false, true}, {"a\r", QStringLiteral("b\rc\vd\u2028e"), ""}},
        {"LF only, CRs at the ends dropped",
         {Ends::lf, false, true, true},
         {"a", QStringLiteral("b\rc\vd\u2028e"), ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextLines::split(text, c.rules), c.expected) << c.name;

    EXPECT_EQ(TextLines::split(QString(), {Ends::anyBreak, true, true}), QStringList{QString()});
    // A line a tool redrew keeps what stood between its CRs; a line of CRs alone is empty.
    EXPECT_EQ(TextLines::split(QStringLiteral("\r\rx\r\n\r\n+--- y"), {Ends::lf, false, true, true}),
              QStringList({"x", "", "+--- y"}));
    EXPECT_EQ(TextLines::split(QString()), QStringList());
    EXPECT_EQ(TextLines::split(QStringLiteral("\f\u0085\u2029")), QStringList());
    EXPECT_EQ(TextLines::split(QStringLiteral("😀\n😀")), QStringList({QStringLiteral("😀"), QStringLiteral("😀")}));
}

TEST(TextLines, DecodesUtf8OrElseLatin1AsAsked) {
    EXPECT_EQ(TextLines::decode("Zo\353", Decoding::utf8ElseLatin1), QStringLiteral("Zoë"));
    EXPECT_EQ(TextLines::decode("Zo\353", Decoding::utf8WithReplacement), QStringLiteral("Zo\uFFFD"));
    EXPECT_EQ(TextLines::decode(QStringLiteral("Zoë 한글").toUtf8(), Decoding::utf8ElseLatin1), QStringLiteral("Zoë 한글"));
    EXPECT_EQ(TextLines::decode("", Decoding::utf8ElseLatin1), QString());
}

TEST(TextLines, DeviceToolStreamsEndLinesAtEveryBreakAndReadLatin1) {
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList expected;
    } cases[] = {
        {"Latin-1 name", "Zo\353\n", {QStringLiteral("Zoë")}},
        {"single-byte breaks", "a\vb\fc\r\nd\re\n", {"a", "b", "c", "d", "e"}},
        {"NEL, LS and PS in UTF-8", "e\xC2\x85" "f\xE2\x80\xA8" "g\xE2\x80\xA9" "h\n", {"e", "f", "g", "h"}},
        {"NEL of a Latin-1 line", "\353\205x\n", {QStringLiteral("ë"), "x"}},
        {"one Latin-1 line leaves the next UTF-8", "Zo\353\n\xED\x95\x9C\n", {QStringLiteral("Zoë"), QStringLiteral("한")}},
        {"a last line without a break", "ok\nZo\353", {"ok", QStringLiteral("Zoë")}},
        {"blank lines go", "\n\v\f\r\n\xC2\x85", {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(streamed(c.bytes, deviceRules), c.expected) << c.name;
        // Wherever a read ends, the lines are the same.
        for (qsizetype cut = 0; cut <= c.bytes.size(); ++cut)
            EXPECT_EQ(streamed(c.bytes, deviceRules, cut), c.expected) << c.name << " cut at " << cut;
    }
}

TEST(TextLines, BuildToolStreamsKeepOnlyLfAndCr) {
    EXPECT_EQ(streamed("a\vb\xC2\x85" "c\r\nZo\353\n", {}),
              QStringList({QStringLiteral("a\vb\u0085c"), QStringLiteral("Zo\uFFFD")}));
}

TEST(TextLines, AnOverlongDeviceLineIsCutAtACharacter) {
    const QByteArray han = QStringLiteral("한").toUtf8();
    const QByteArray wide = QByteArray(LineBuffer::forcedLineLength - 1, 'a') + han.left(2);
    LineBuffer buffer(deviceRules);
    const QStringList cut = buffer.append(wide.constData(), wide.size());
    ASSERT_EQ(cut.size(), 1);
    EXPECT_EQ(cut.first().size(), LineBuffer::forcedLineLength - 1);
    EXPECT_EQ(buffer.append(han.constData() + 2, 1), QStringList());
    EXPECT_EQ(buffer.flush(), QStringLiteral("한"));
}
