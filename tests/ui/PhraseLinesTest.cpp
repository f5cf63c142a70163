// Wrapped Japanese breaks between its phrases, as a reader expects, not inside a word where
// Unicode's rules would allow a break between any two of its letters ("選" over "択…"); Chinese and
// Korean wrap as before. A label, a button and the first lines of a long text break alike.
#include "support/ShownTexts.h"
#include "ui/LineBreaks.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskTextSelection.h"
#include "ui/VeskAccessible.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

TEST(PhraseLines, JapaneseBreaksBetweenItsPhrases) {
    const QFont font = VeskFont::scaled(13.5);
    const QFontMetricsF metrics(font);
    const auto room = [&metrics](const char *firstLine) { return metrics.horizontalAdvance(QString::fromUtf8(firstLine)) + 0.5; };
    const struct {
        const char *text;
        double width;
        QStringList lines;
    } cases[] = {
        // Room for "選" on the first line: it goes with "択" to the second.
        {"プロファイルのフォルダを選択…", room("プロファイルのフォルダを選"), {"プロファイルのフォルダを", "選択…"}},
        {"XcodeがインストールされたMacが必要です。", room("XcodeがインストールされたMacが必"),
         {"XcodeがインストールされたMacが", "必要です。"}},
        // Room for the count's noun but not its count: the count goes to the next line with it.
        {"パッケージ3個 · プロファイル12個", room("パッケージ3個 · プロファイル1"), {"パッケージ3個 ·", "プロファイル12個"}},
        {"targetSdk 34 · 2言語", room("targetSdk 34 · 2"), {"targetSdk 34 ·", "2言語"}},
        // Chinese reads well broken between any two of its characters; Korean breaks at its spaces.
        {"选择描述文件文件夹…", room("选择描述文"), {"选择描述文", "件文件夹…"}},
        {"프로파일 폴더 선택…", room("프로파일 폴더 선"), {"프로파일 폴더", "선택…"}},
    };
    for (const auto &c : cases) {
        QStringList shown;
        for (const VeskLabel::Line &line : VeskLabel::shownLines(QString::fromUtf8(c.text), font, c.width, true, 0, Qt::ElideNone))
            shown << line.text;
        EXPECT_EQ(shown, c.lines) << c.text << ": " << shown.join(u'|').toStdString();
    }
}

// Which places inside Japanese keep together: a word of one script, kana after a word of any
// script (a particle after "Xcode" too); a new phrase after kana or where kanji and katakana meet.
TEST(PhraseLines, KnowsWhereAJapanesePhraseEnds) {
    const struct {
        const char *text;
        int at; // the place between the letters at at - 1 and at
        bool together;
    } places[] = {
        {"選択を", 1, true},     {"フォルダ", 2, true},   {"フォルダを", 4, true}, {"を選", 1, false},
        {"Xcodeが", 5, true},    {"たMac", 1, false},     {"新規プロファイル", 2, false},
        {"必要です", 1, true},   {"选择描述", 1, false},  {"폴더 선택", 1, false},
        // A count stays with its noun and its counter.
        {"プロファイル2個", 6, true}, {"プロファイル2個", 7, true}, {"2言語", 1, true},
        {"キー12個", 2, true},         {"の2個", 1, false},          {"v1 JAR署名", 6, false},
        {"3个文件", 1, true},          {"描述文件3", 4, true},        {"앱 3개", 3, false},
    };
    for (const auto &p : places) {
        const QString text = QString::fromUtf8(p.text);
        EXPECT_EQ(LineBreaks::keepsTogether(text, p.at, LineBreaks::isJapanese(text)), p.together) << p.text << " at " << p.at;
    }
}

// Where a phrase is wider than the whole line, it still breaks inside: nothing is lost or drawn
// past the line, and the joiners the layout is given never reach the screen.
TEST(PhraseLines, APhraseWiderThanItsLineStillBreaks) {
    const QFont font = VeskFont::scaled(13.5);
    const QString text = QStringLiteral("プロビジョニングプロファイルを選択");
    const double width = QFontMetricsF(font).horizontalAdvance(QStringLiteral("プロビジョニング"));
    QString joined;
    for (const VeskLabel::Line &line : VeskLabel::shownLines(text, font, width, true, 0, Qt::ElideNone)) {
        EXPECT_LE(line.width, width + 0.5) << line.text.toStdString();
        EXPECT_FALSE(line.text.contains(QChar(0x2060))) << line.text.toStdString();
        joined += line.text;
    }
    EXPECT_EQ(joined, text);
    const LineBreaks::Joined laid = LineBreaks::joined(text);
    EXPECT_EQ(QString(laid.text).remove(QChar(0x2060)), text);
    EXPECT_EQ(laid.original(laid.text.size()), text.size());
    EXPECT_TRUE(LineBreaks::joined(QStringLiteral("选择描述文件")).from.isEmpty());
}

// The least room that breaks a text only between its words and phrases: a label column that wide
// holds "プラットフォーム" on one line, where a narrower one splits it ("プラットフォー" over "ム").
TEST(PhraseLines, KnowsTheRoomItsWidestPhraseNeeds) {
    const QFont font = VeskFont::scaled(12, QFont::Medium);
    const QFontMetricsF metrics(font);
    const struct {
        const char *text, *widest;
    } cases[] = {
        {"プラットフォーム", "プラットフォーム"},
        {"証明書の種類", "証明書の"},
        {"App ID Prefix", "Prefix"},
        {"キー12個を保存", "キー12個を"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const double room = LineBreaks::widestUnbroken(text, font);
        EXPECT_NEAR(room, metrics.horizontalAdvance(QString::fromUtf8(c.widest)), 1.0) << c.text;
        QStringList shown;
        for (const VeskLabel::Line &line : VeskLabel::shownLines(text, font, room + 0.5, true, 0, Qt::ElideNone))
            shown << line.text;
        EXPECT_EQ(shown.join(QString()).remove(u' '), QString(text).remove(u' ')) << c.text;
        EXPECT_FALSE(shown.contains(QStringLiteral("ム"))) << c.text << ": " << shown.join(u'|').toStdString();
    }
}

// A label held to two lines and a wrapping button break a Japanese title where a label does.
TEST(PhraseLines, ALabelOfFewLinesAndAButtonBreakAlike) {
    const QString text = QStringLiteral("プロファイルのフォルダを選択…");
    VeskLabel label(text, 13.5, QFont::Normal, VeskColor::ink);
    label.setWrap(true);
    label.setMaxLines(2);
    const double width = QFontMetricsF(label.currentFont()).horizontalAdvance(QStringLiteral("プロファイルのフォルダを選")) + 0.5;
    label.resize(int(std::ceil(width)), label.heightForWidth(int(std::ceil(width))));
    EXPECT_FALSE(label.isCut());
    QStringList labelLines;
    for (const ShownTexts::Run &run : ShownTexts::paintedRuns(&label)) labelLines << run.text;
    EXPECT_EQ(labelLines, (QStringList{QStringLiteral("プロファイルのフォルダを"), QStringLiteral("選択…")}))
        << labelLines.join(u'|').toStdString();

    VeskOutlineButton button(text, false, 30);
    button.setWrap(true);
    // As wide as the label's line in the button's own font, with its padding of 14 on each side.
    const QFont buttonFont = VeskFont::scaled(13.5, QFont::Medium);
    const double line = QFontMetricsF(buttonFont).horizontalAdvance(QStringLiteral("プロファイルのフォルダを選")) + 0.5;
    const int side = int(std::ceil(line)) + 2 * 14;
    button.resize(side, button.heightForWidth(side));
    QStringList painted;
    for (const ShownTexts::Run &run : ShownTexts::paintedRuns(&button)) painted << run.text;
    EXPECT_EQ(painted, (QStringList{QStringLiteral("プロファイルのフォルダを"), QStringLiteral("選択…")})) << painted.join(u'|').toStdString();
    EXPECT_GE(button.height(), int(2 * VeskLabel::lineHeight(buttonFont)));
}

// Selectable text (a notice, a value, a dialog's message) wraps as a label does: Japanese
// between its phrases, Chinese between any two characters, Korean at its spaces; a phrase with
// no room on its line still breaks inside rather than run past it. What is selected and copied
// is the text as it reads.
TEST(PhraseLines, SelectableTextBreaksAsALabelDoes) {
    const struct {
        const char *text, *firstLine;
        QStringList lines;
    } cases[] = {
        {"プロファイルのフォルダを選択…", "プロファイルのフォルダを選", {"プロファイルのフォルダを", "選択…"}},
        {"XcodeがインストールされたMacが必要です。",
         "XcodeがインストールされたMacが必",
         {"XcodeがインストールされたMacが", "必要です。"}},
        {"选择描述文件文件夹…", "选择描述文", {"选择描述文", "件文件夹…"}},
        {"프로파일 폴더 선택…", "프로파일 폴더 선", {"프로파일 폴더", "선택…"}},
        {"プロビジョニングプロファイル", "プロビジョニング", {"プロビジョニング", "プロファイル"}},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        VeskSelectableText label(text, 13.5, QFont::Normal, VeskColor::ink);
        const int width =
            int(std::ceil(QFontMetricsF(label.font()).horizontalAdvance(QString::fromUtf8(c.firstLine)) + 0.5));
        label.resize(width, label.heightForWidth(width));
        QStringList painted;
        for (const ShownTexts::Run &run : ShownTexts::paintedRuns(&label))
            painted << LineBreaks::withoutJoiners(run.text);
        EXPECT_EQ(painted, c.lines) << c.text << ": " << painted.join(u'|').toStdString();
        EXPECT_EQ(label.text(), text);
        EXPECT_EQ(label.fullText(), text);
        label.setFocus();
        label.setSelection(0, int(label.QLabel::text().size()));
        EXPECT_EQ(label.selectedText(), text) << c.text;
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text) << c.text;
    }
}

// A screen reader reads a selectable text as it was given: the joiners that keep its phrases
// whole on screen are not in its name nor in its text.
TEST(PhraseLines, ASelectableTextIsReadWithoutItsJoiners) {
    VeskAccessible::install();
    const QString text = QStringLiteral("XcodeがインストールされたMacが必要です。");
    VeskSelectableText label(text, 13.5, QFont::Normal, VeskColor::ink);
    label.resize(QFontMetricsF(label.font()).horizontalAdvance(text) / 2, 200);
    ASSERT_TRUE(label.QLabel::text().contains(QChar(0x2060))) << "the phrases were not joined";
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name), text);
    ASSERT_NE(read->textInterface(), nullptr);
    EXPECT_EQ(read->textInterface()->text(0, read->textInterface()->characterCount()), text);
    label.setAccessibleName(QStringLiteral("Xcode"));
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Xcode"));
}

// A message box's text and its informative text break between phrases too, however often they
// are set again; the box still reads its texts as they were given.
TEST(PhraseLines, AMessageBoxBreaksBetweenPhrases) {
    // Longer than the box's widest line, so the box wraps it.
    const QString text =
        QStringLiteral("XcodeがインストールされたMacが必要です。プロビジョニングプロファイルのフォルダを選択してから、"
                       "もう一度ビルドしてください。")
            .repeated(3);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Dovenrik"), text, QMessageBox::Ok);
    box.setInformativeText(text);
    VeskTextSelection::breakAtPhrases(box);
    VeskTextSelection::breakAtPhrases(box);
    box.show();
    for (const char *name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        auto *label = box.findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        QStringList painted;
        for (const ShownTexts::Run &run : ShownTexts::paintedRuns(label))
            painted << LineBreaks::withoutJoiners(run.text);
        ASSERT_GT(painted.size(), 1) << name;
        EXPECT_EQ(painted.join(QString()), text) << name;
        qsizetype at = 0;
        for (const QString &line : painted.mid(0, painted.size() - 1)) {
            at += line.size();
            EXPECT_FALSE(LineBreaks::keepsTogether(text, at, true))
                << name << ": " << line.right(3).toStdString() << "|" << text.mid(at, 3).toStdString();
        }
        // A screen reader reads the box's texts as they were given.
        VeskAccessible::install();
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(read, nullptr) << name;
        EXPECT_EQ(read->text(QAccessible::Name), text) << name;
    }
    EXPECT_EQ(LineBreaks::withoutJoiners(box.text()), text);
    EXPECT_EQ(LineBreaks::withoutJoiners(box.informativeText()), text);
}
