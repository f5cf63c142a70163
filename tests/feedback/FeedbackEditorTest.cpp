#include "FeedbackTestSupport.h"

#include "base/SearchQuery.h"
#include "feedback/FeedbackMailFormats.h"
#include "feedback/views/FeedbackEditorController.h"
#include "feedback/views/FeedbackRichTextEditor.h"
#include "feedback/views/FeedbackTextView.h"
#include "support/TestSupport.h"
#include "support/kit/KitSettingsFixture.h"
#include "ui/FieldLength.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

#include <gtest/gtest.h>

using namespace FeedbackMail;
using FeedbackTest::png;
using Trait = FeedbackTextView::Trait;
using Style = FeedbackTextView::Style;

namespace {

// A text view in a window with its controller, sized so the text has a known width.
class FeedbackEditorTest : public KitSettingsTest {
protected:
    FeedbackEditorController controller;
    std::unique_ptr<FeedbackRichTextEditor> editor;
    QList<FeedbackRichText> changes;

    void make(const FeedbackRichText &initial = FeedbackRichText(), int viewportWidth = 600) {
        editor = std::make_unique<FeedbackRichTextEditor>(initial, controller, [this](const FeedbackRichText &t) { changes.append(t); });
        editor->resize(viewportWidth + 8, 500); // the viewport is 4 points in on each side
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
        settle();
    }
    FeedbackTextView *view() const { return editor->textView(); }
    void settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    void setText(const QString &text) {
        view()->setPlainText(text);
        settle();
    }
    void select(int from, int to) {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }
    QTextCharFormat at(int position) const { return characterFormat(*view()->document(), position); }
    QStringList lines() const { return view()->toPlainText().split(QLatin1Char('\n')); }
    int images() const { return int(embeddedImages(*view()->document()).size()); }
    void paste(QMimeData *data) {
        QGuiApplication::clipboard()->setMimeData(data);
        view()->paste();
        settle();
    }
};

QByteArray htmlWithImage(const QString &src) { return (QStringLiteral("<p>앞<img src=\"") + src + QStringLiteral("\">뒤</p>")).toUtf8(); }

} // namespace

TEST_F(FeedbackEditorTest, BoldOnAHalfBoldSelectionMakesAllBoldThenNone) {
    make();
    setText(QStringLiteral("abcd"));
    select(0, 2);
    view()->toggleFontTrait(Trait::bold);
    select(0, 4);
    view()->toggleFontTrait(Trait::bold);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(isBold(at(i))) << i;
    EXPECT_TRUE(controller.isBold());
    view()->toggleFontTrait(Trait::bold);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(isBold(at(i))) << i;

    // With nothing selected only the typing format changes, and the button lights at once.
    select(4, 4);
    view()->toggleFontTrait(Trait::italic);
    EXPECT_TRUE(controller.isItalic());
    FeedbackTest::typeInto(view(), QStringLiteral("e"));
    EXPECT_TRUE(at(4).fontItalic());
    EXPECT_FALSE(at(3).fontItalic());
}

TEST_F(FeedbackEditorTest, UnderlineAndStrikeThroughToggleOverRunsAndTypingFormat) {
    make();
    setText(QStringLiteral("abcd"));
    select(0, 4);
    view()->toggleStyle(Style::underline);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(at(i).fontUnderline());
    view()->toggleStyle(Style::underline);
    EXPECT_FALSE(at(0).fontUnderline());
    select(0, 2);
    view()->toggleStyle(Style::strikeThrough);
    select(0, 4);
    view()->toggleStyle(Style::strikeThrough);
    EXPECT_TRUE(at(3).fontStrikeOut()) << "one run without it: all get it";
    select(4, 4);
    view()->toggleStyle(Style::underline);
    EXPECT_TRUE(controller.isUnderlined());
    view()->toggleStyle(Style::underline);
    EXPECT_FALSE(controller.isUnderlined());
}

TEST_F(FeedbackEditorTest, ShortcutsWorkOnlyWithTheControlKeyAlone) {
    make();
    setText(QStringLiteral("ab"));
    select(0, 2);
    QTest::keyClick(view(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(isBold(at(0)));
    QTest::keyClick(view(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(at(0).fontItalic());
    QTest::keyClick(view(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(at(0).fontUnderline());
    QTest::keyClick(view(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(isBold(at(0))) << "Ctrl+Shift+B is not bold";
}

TEST_F(FeedbackEditorTest, ListsAreMarkedRenumberedAndUnmarked) {
    make();
    view()->toggleList(false);
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("• "));

    setText(QStringLiteral("plain\n• bullet\n3. third"));
    select(0, view()->document()->characterCount() - 1);
    view()->toggleList(true);
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("1. plain"), QStringLiteral("2. bullet"), QStringLiteral("3. third")}));
    select(0, view()->document()->characterCount() - 1);
    view()->toggleList(true);
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("plain"), QStringLiteral("bullet"), QStringLiteral("third")}));

    setText(QStringLiteral("1. a\n2. b"));
    select(0, view()->document()->characterCount() - 1);
    view()->toggleList(false);
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("• a"), QStringLiteral("• b")})) << "numbers become bullets";
    EXPECT_TRUE(FeedbackTextView::linesAreListItems({}, true));
}

TEST_F(FeedbackEditorTest, ReturnContinuesAndEndsLists) {
    make();
    const struct {
        const char *text;
        const char *after;
    } cases[] = {
        {"• item", "• item\n• "},
        {"9. nine", "9. nine\n10. "},
        {"  • indented", "  • indented\n"},
        {"plain", "plain\n"},
    };
    for (const auto &c : cases) {
        setText(QString::fromUtf8(c.text));
        view()->moveCursor(QTextCursor::End);
        QTest::keyClick(view(), Qt::Key_Return);
        EXPECT_EQ(view()->toPlainText(), QString::fromUtf8(c.after)) << c.text;
    }
    setText(QStringLiteral("• a\n• "));
    view()->moveCursor(QTextCursor::End);
    QTest::keyClick(view(), Qt::Key_Return);
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("• a\n")) << "Return on an empty item ends the list";
}

TEST_F(FeedbackEditorTest, ClearingFormatsKeepsImagesAndResetsTyping) {
    make();
    QTextCharFormat fancy;
    fancy.setFontWeight(QFont::Bold);
    fancy.setFontUnderline(true);
    fancy.setFontStrikeOut(true);
    fancy.setAnchor(true);
    fancy.setAnchorHref(QStringLiteral("https://example.com"));
    fancy.setFontPointSize(30);
    QTextCursor cursor(view()->document());
    cursor.insertText(QStringLiteral("link"), fancy);
    view()->insertImages({png(100, 50)});
    select(view()->document()->characterCount() - 1, view()->document()->characterCount() - 1);
    view()->clearFormatting();
    EXPECT_FALSE(isBold(at(0)));
    EXPECT_FALSE(at(0).fontUnderline());
    EXPECT_FALSE(at(0).fontStrikeOut());
    EXPECT_TRUE(at(0).anchorHref().isEmpty());
    EXPECT_NE(at(0).fontPointSize(), 30);
    EXPECT_EQ(images(), 1);
    EXPECT_FALSE(view()->currentCharFormat().fontUnderline());
}

TEST_F(FeedbackEditorTest, ImagesAreLimitedToFiveAndNonImagesAreRefused) {
    make();
    view()->insertImages({png(10, 10), png(20, 20), png(30, 30), png(40, 40)});
    EXPECT_EQ(images(), 4);
    EXPECT_EQ(view()->toPlainText().count(QLatin1Char('\n')), 3) << "image, newline, image: no line before or after";
    EXPECT_FALSE(controller.message().has_value());
    view()->insertImages({png(50, 50), png(60, 60), png(70, 70)});
    EXPECT_EQ(images(), 5);
    EXPECT_EQ(controller.message(), QStringLiteral("이미지는 최대 5장까지 넣을 수 있습니다."));
    const QList<EmbeddedImage> all = embeddedImages(*view()->document());
    EXPECT_TRUE(imageFileName(at(all.last().position).toImageFormat()).startsWith(QStringLiteral("image-5~w"))) << "numbered 5";

    setText(QString());
    view()->insertImages({QByteArray("not an image"), png(80, 40)});
    EXPECT_EQ(images(), 1);
    EXPECT_EQ(controller.message(), QStringLiteral("이미지 파일만 넣을 수 있습니다."));
}

TEST_F(FeedbackEditorTest, NewImagesFitTheRoomThereIs) {
    make(FeedbackRichText(), 300);
    EXPECT_EQ(view()->availableImageWidth(), 290);
    view()->insertImages({png(1000, 500)});
    EXPECT_EQ(at(0).toImageFormat().width(), 290);
    EXPECT_EQ(at(0).toImageFormat().height(), 145);
    setText(QString());
    view()->insertImages({png(600, 1200)});
    EXPECT_EQ(at(0).toImageFormat().width(), 180) << "never taller than 360 by default";

    editor->resize(58, 500);
    settle();
    EXPECT_EQ(view()->availableImageWidth(), 60);
}

TEST_F(FeedbackEditorTest, TheSelectedImageIsResizedKeptSelectedAndSteppedWithinLimits) {
    make();
    view()->insertImages({png(300, 150)});
    select(0, 1);
    ASSERT_EQ(controller.selectedImageWidth(), 300);
    controller.stepImageWidth(-40);
    EXPECT_EQ(controller.selectedImageWidth(), 260);
    EXPECT_EQ(view()->textCursor().selectionStart(), 0);
    EXPECT_EQ(view()->textCursor().selectionEnd(), 1);
    view()->setSelectedImageWidth(100);
    controller.stepImageWidth(-40);
    EXPECT_EQ(controller.selectedImageWidth(), 60);
    controller.stepImageWidth(-40);
    EXPECT_EQ(controller.selectedImageWidth(), 60);
    view()->setSelectedImageWidth(controller.targetWidth(FeedbackEditorController::ImageSize::fitWidth));
    EXPECT_EQ(controller.selectedImageWidth(), controller.maxImageWidth());
    EXPECT_TRUE(imageFileName(at(0).toImageFormat()).contains(QStringLiteral("~w%1.").arg(qint64(controller.maxImageWidth()))));

    setText(QStringLiteral("ab"));
    select(0, 1);
    EXPECT_FALSE(controller.selectedImageWidth().has_value());
}

TEST_F(FeedbackEditorTest, PastedRichTextIsReducedToTheBodyStyle) {
    make();
    auto *data = new QMimeData;
    data->setHtml(QStringLiteral("<p><span style=\"color:red;font-size:24pt;font-family:Times\"><b><i>굵은 기울임</i></b> <u>밑줄</u> "
                                 "<s>취소</s> <a href=\"https://example.com/x\">링크</a></span></p>"));
    paste(data);
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("굵은 기울임 밑줄 취소 링크"));
    EXPECT_TRUE(isBold(at(0)));
    EXPECT_TRUE(at(0).fontItalic());
    EXPECT_TRUE(at(7).fontUnderline());
    EXPECT_TRUE(at(10).fontStrikeOut());
    EXPECT_EQ(at(13).anchorHref(), QStringLiteral("https://example.com/x"));
    for (int i : {0, 7, 13}) {
        EXPECT_FALSE(at(i).hasProperty(QTextFormat::ForegroundBrush)) << i;
        EXPECT_EQ(at(i).font().pointSizeF(), FeedbackTextView::defaultTypingAttributes().font().pointSizeF()) << i;
    }
}

TEST_F(FeedbackEditorTest, PastedHTMLKeepsOnlyDataImagesAndImagesOfThisEditor) {
    make();
    QTemporaryDir temp;
    const QString local = temp.filePath(QStringLiteral("secret.png"));
    {
        QFile file(local);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png(64, 64, Qt::red));
    }
    const struct {
        const char *name;
        QString src;
        int images;
    } cases[] = {
        {"file URL", QUrl::fromLocalFile(local).toString(), 0},
        {"bare path", local, 0},
        {"remote", QStringLiteral("https://example.com/a.png"), 0},
        {"data URL", QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png(64, 64).toBase64()), 1},
    };
    for (const auto &c : cases) {
        setText(QString());
        auto *data = new QMimeData;
        data->setHtml(QString::fromUtf8(htmlWithImage(c.src)));
        paste(data);
        EXPECT_EQ(images(), c.images) << c.name;
        EXPECT_EQ(view()->toPlainText().count(QChar::ObjectReplacementCharacter), c.images) << c.name;
    }

    // Copied from this editor and pasted back: the image comes along under a name of its own.
    setText(QString());
    view()->insertImages({png(120, 60)});
    view()->selectAll();
    view()->copy();
    view()->moveCursor(QTextCursor::End);
    view()->paste();
    settle();
    const QList<EmbeddedImage> both = embeddedImages(*view()->document());
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both.at(0).data, both.at(1).data);
    EXPECT_NE(both.at(0).resourceName, both.at(1).resourceName);
}

TEST_F(FeedbackEditorTest, PastedRichTextCountsImagesAlreadyThere) {
    make();
    view()->insertImages({png(10, 10), png(20, 20), png(30, 30), png(40, 40)});
    view()->moveCursor(QTextCursor::End);
    const QString image = QStringLiteral("<img src=\"data:image/png;base64,") + QString::fromLatin1(png(50, 50).toBase64()) + QStringLiteral("\">");
    auto *data = new QMimeData;
    data->setHtml(QStringLiteral("<p>") + image + image + image + QStringLiteral("</p>"));
    paste(data);
    EXPECT_EQ(images(), 5);
    EXPECT_EQ(controller.message(), QStringLiteral("이미지는 최대 5장까지 넣을 수 있습니다."));
    auto *text = new QMimeData;
    text->setHtml(QStringLiteral("<b>x</b>"));
    paste(text);
    EXPECT_FALSE(controller.message().has_value()) << "a paste within the limit clears the notice";
}

TEST_F(FeedbackEditorTest, PastedFilesAndImageData) {
    make();
    QTemporaryDir temp;
    const QString shot = temp.filePath(QStringLiteral("shot.png"));
    const QString notes = temp.filePath(QStringLiteral("notes.txt"));
    TestSupport::writeFile(shot, png(200, 100));
    TestSupport::writeFile(notes, "hello");

    auto *onlyText = new QMimeData;
    onlyText->setUrls({QUrl::fromLocalFile(notes)});
    paste(onlyText);
    EXPECT_EQ(images(), 0);
    EXPECT_EQ(controller.message(), QStringLiteral("이미지 파일만 넣을 수 있습니다."));

    auto *mixed = new QMimeData;
    mixed->setUrls({QUrl::fromLocalFile(shot), QUrl::fromLocalFile(notes)});
    paste(mixed);
    EXPECT_EQ(images(), 1);

    // PNG next to RTF or plain text is rich text, not an image.
    setText(QString());
    auto *both = new QMimeData;
    both->setData(QStringLiteral("image/png"), png(30, 30));
    both->setText(QStringLiteral("caption"));
    paste(both);
    EXPECT_EQ(images(), 0);
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("caption"));
    auto *imageOnly = new QMimeData;
    imageOnly->setData(QStringLiteral("image/png"), png(30, 30));
    paste(imageOnly);
    EXPECT_EQ(images(), 1);
}

TEST_F(FeedbackEditorTest, AnImageMovesInOneUndoStepAndStaysSelected) {
    make();
    setText(QStringLiteral("abc"));
    view()->moveCursor(QTextCursor::End);
    view()->insertImages({png(60, 60)});
    ASSERT_EQ(view()->toPlainText(), QStringLiteral("abc") + QChar(QChar::ObjectReplacementCharacter));
    view()->moveImage(3, 3);
    view()->moveImage(3, 4);
    EXPECT_EQ(view()->toPlainText().indexOf(QChar::ObjectReplacementCharacter), 3) << "onto its own place: nothing";
    view()->moveImage(3, 1);
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("a") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("bc"));
    EXPECT_EQ(view()->textCursor().selectionStart(), 1);
    EXPECT_EQ(view()->textCursor().selectionEnd(), 2);
    EXPECT_EQ(images(), 1);
    view()->undo();
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("abc") + QChar(QChar::ObjectReplacementCharacter));
}

TEST_F(FeedbackEditorTest, ClickingAnImageSelectsItAndTheDropCaretSitsOnTheLine) {
    make();
    view()->insertImages({png(200, 100)});
    settle();
    const QRect caret = view()->cursorRect(QTextCursor(view()->document()));
    const QPoint insideImage(caret.left() + 50, caret.top() + caret.height() / 2);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, insideImage);
    EXPECT_EQ(view()->textCursor().selectionStart(), 0);
    EXPECT_EQ(view()->textCursor().selectionEnd(), 1);
    EXPECT_EQ(controller.selectedImageWidth(), 200);
    EXPECT_FALSE(view()->imageIndex(QPoint(caret.left() + 400, caret.top() + 5)).has_value());

    setText(QString());
    const QRect empty = view()->dropCaretRect(0);
    EXPECT_EQ(empty.left(), view()->cursorRect(QTextCursor(view()->document())).left() - 1);
    EXPECT_EQ(empty.width(), 2);
    EXPECT_GT(empty.height(), 0);
}

TEST_F(FeedbackEditorTest, ThePrivateDragTypeAloneIsNoImageMove) {
    make();
    setText(QStringLiteral("xy"));
    view()->moveCursor(QTextCursor::End);
    view()->insertImages({png(40, 40)});
    // The drop side of a move that beginImageDrag started: the private type and the position.
    QMimeData data;
    data.setData(FeedbackTextView::imageMoveType(), "2");
    const QPoint start = view()->cursorRect(QTextCursor(view()->document())).center();
    QDragEnterEvent enter(start, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view()->viewport(), &enter);
    EXPECT_FALSE(view()->dropCaretIndex().has_value()) << "without a move under way the type alone means nothing";
}

TEST_F(FeedbackEditorTest, ALoadedBodyShowsItsImagesAtTheirWidthAndShrinksWhatDoesNotFit) {
    FeedbackTest::Body body;
    body.text(QStringLiteral("본문 ")).image(png(1200, 600), 1, 2000, 900);
    QTextCharFormat red;
    red.setForeground(Qt::red);
    body.text(QStringLiteral(" 빨강"), red);
    make(body.make(), 400);
    // Shrunk to the room there was when it was shown (a scroll bar may have taken some of it).
    ASSERT_TRUE(TestSupport::waitUntil([&] { return at(3).toImageFormat().width() < 900; }));
    EXPECT_LE(at(3).toImageFormat().width(), 390);
    EXPECT_GE(at(3).toImageFormat().width(), 360);
    EXPECT_EQ(changes.size(), 1) << "the shrink is reported once";
    EXPECT_FALSE(at(5).hasProperty(QTextFormat::ForegroundBrush)) << "loaded text takes the theme's colour";
    FeedbackTest::typeInto(view(), QStringLiteral("a"));
    EXPECT_EQ(changes.size(), 2) << "every keystroke reports the whole text";
    const int before = int(changes.size());
    view()->moveCursor(QTextCursor::Start);
    settle();
    EXPECT_EQ(changes.size(), before) << "moving the caret is no edit";
}

// A paste of hostile text, plain or marked up, comes in as a text box takes one: each run of
// combining marks cut, and no more than the body holds; its bold stays.
TEST_F(FeedbackEditorTest, AHostilePasteIsCutAsATextBoxCutsIt) {
    make();
    QString marks;
    for (int i = 0; i < 60000; ++i)
        marks += QChar(i % 2 ? 0x0323 : 0x0301);
    auto *plain = new QMimeData;
    plain->setText(QStringLiteral("e") + marks);
    paste(plain);
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("e") + marks.left(SearchQuery::markRunLimit));

    setText(QString());
    auto *rich = new QMimeData;
    rich->setHtml(QStringLiteral("<p><b>e") + marks + QStringLiteral("</b></p>"));
    paste(rich);
    EXPECT_EQ(view()->toPlainText(), QStringLiteral("e") + marks.left(SearchQuery::markRunLimit));
    EXPECT_TRUE(isBold(at(0)));

    setText(QString());
    auto *page = new QMimeData;
    page->setText(QString(2 * FieldLength::page, QLatin1Char('a')));
    paste(page);
    EXPECT_EQ(view()->toPlainText().size(), FieldLength::page);
}
