#include "FeedbackTestSupport.h"

#include "feedback/FeedbackMailFormats.h"
#include "feedback/views/FeedbackClientChooser.h"
#include "feedback/views/FeedbackEditorController.h"
#include "feedback/views/FeedbackFormattingToolbar.h"
#include "feedback/views/FeedbackMailView.h"
#include "feedback/views/FeedbackRichTextEditor.h"
#include "feedback/views/FeedbackTextView.h"
#include "kit/VeskSettings.h"
#include "platform/Defaults.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/kit/KitSettingsFixture.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskTextSelection.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace FeedbackMail;
using FeedbackTest::png;

namespace {

// The window with its own settings and drafts folder, a desktop that records what it is asked
// to open, and a clipboard the test reads.
class FeedbackWindowTest : public KitSettingsTest {
protected:
    QTemporaryDir temp;
    std::unique_ptr<Defaults> settings = std::make_unique<Defaults>(temp.filePath(QStringLiteral("settings.json")));
    QString folder = temp.filePath(QStringLiteral("FeedbackDrafts"));
    QList<QUrl> opened;
    bool opens = true;
    int copies = 0;
    QString copiedPlain;
    FeedbackRichText copiedRich;
    std::unique_ptr<FeedbackMailView> view;

    void SetUp() override {
        KitSettingsTest::SetUp();
        ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty()) << "no Korean font: install fonts-nanum";
    }

    MailEnvironment environment() {
        MailEnvironment env;
        env.settings.address = QStringLiteral("feedback@example.com");
        env.bundleInfo = {{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("2.3.0")},
                          {QStringLiteral("CFBundleVersion"), QStringLiteral("118")}};
        env.openURL = [this](const QUrl &url) {
            opened.append(url);
            return opens;
        };
        env.defaultMailAppTakesComposedMail = [] { return false; };
        env.copyToPasteboard = [this](const FeedbackRichText &rich, const QString &plain) {
            ++copies;
            copiedRich = rich;
            copiedPlain = plain;
            FeedbackMail::copyToPasteboard(rich, plain);
        };
        return env;
    }

    void open(const std::optional<QString> &address = std::nullopt) {
        MailEnvironment env = environment();
        if (address)
            env.settings.address = *address;
        view = std::make_unique<FeedbackMailView>(*settings, env, folder);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        settle();
    }

    void settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    FeedbackTextView *textView() const { return view->bodyEditor()->textView(); }

    void type(const QString &text) {
        FeedbackTest::typeInto(textView(), text);
        settle();
    }

    // Two screenshots pasted into the body, as a screenshot tool hands them over.
    void pasteImages(int count) {
        for (int i = 0; i < count; ++i) {
            auto *data = new QMimeData;
            data->setData(QStringLiteral("image/png"), png(900 + 100 * i, 500, QColor(30 + 60 * i, 140, 200)));
            QGuiApplication::clipboard()->setMimeData(data);
            textView()->paste();
        }
        settle();
    }

    void shot(const char *name) { TestSupport::keepScreenshot(*view, QString::fromLatin1(name)); }

    QString draftFile(Kind kind) const { return QDir(folder).filePath(rawValue(kind) + QStringLiteral(".rtfd")); }
};

} // namespace

TEST_F(FeedbackWindowTest, AFirstOpeningStartsEmptyOnTheIssueTab) {
    open();
    EXPECT_EQ(view->kind(), Kind::issue);
    EXPECT_EQ(view->client(), MailClient::mailApp);
    EXPECT_FALSE(view->showsRestoredNotice());
    EXPECT_FALSE(view->startOverButton()->isEnabled());
    EXPECT_FALSE(view->copyButton()->isEnabled());
    EXPECT_FALSE(view->sendButton()->isEnabled());
    EXPECT_TRUE(view->bodyPlaceholder()->isVisible());
    EXPECT_EQ(view->bodyPlaceholder()->text(), bodyPrompt(Kind::issue));
    shot("feedback-empty");
}

TEST_F(FeedbackWindowTest, StoredKindAndClientAreRestored) {
    settings->setString(QStringLiteral("feedbackMail.kind"), QStringLiteral("feature"));
    settings->setString(QStringLiteral("feedbackMail.client"), QStringLiteral("gmail"));
    open();
    EXPECT_EQ(view->kind(), Kind::feature);
    EXPECT_EQ(view->client(), MailClient::gmail);
    view.reset();
    settings->setString(QStringLiteral("feedbackMail.kind"), QStringLiteral("Feature"));
    settings->setString(QStringLiteral("feedbackMail.client"), QStringLiteral("pigeon"));
    open();
    EXPECT_EQ(view->kind(), Kind::issue);
    EXPECT_EQ(view->client(), MailClient::mailApp);
}

TEST_F(FeedbackWindowTest, SendingNeedsATitleAndABodyAndAnImageCounts) {
    open();
    type(QStringLiteral("본문"));
    view->titleField()->setFocus();
    FeedbackTest::typeInto(view->titleField(), QStringLiteral("   "));
    EXPECT_FALSE(view->canSend());
    EXPECT_FALSE(view->sendButton()->isEnabled());
    view->startOver();
    settle();
    FeedbackTest::typeInto(view->titleField(), QStringLiteral("사진만"));
    pasteImages(1);
    EXPECT_TRUE(view->canSend());
    EXPECT_TRUE(view->copyButton()->isEnabled());
    EXPECT_TRUE(view->sendButton()->isEnabled());
    EXPECT_FALSE(view->bodyPlaceholder()->isVisible());
}

// A build made without the maker's address composes to nobody: the recipient row says so and
// only copying is offered.
TEST_F(FeedbackWindowTest, WithoutAnAddressOnlyCopyingIsOffered) {
    open(QStringLiteral("feedback@dovenrik.invalid"));
    FeedbackTest::typeInto(view->titleField(), QStringLiteral("제목"));
    type(QStringLiteral("본문"));
    EXPECT_TRUE(view->canSend());
    EXPECT_TRUE(view->copyButton()->isEnabled());
    EXPECT_FALSE(view->sendButton()->isEnabled());
    const auto *recipient = view->findChild<VeskSelectableText *>(QStringLiteral("recipient"));
    ASSERT_NE(recipient, nullptr);
    EXPECT_FALSE(recipient->text().contains(QStringLiteral("invalid")));
    EXPECT_TRUE(recipient->text().contains(QStringLiteral("받는 주소가 정해지지 않은 빌드입니다")));
}

TEST_F(FeedbackWindowTest, DraftsAreSavedAfterAPauseAndWhenTheWindowCloses) {
    open();
    FeedbackTest::typeInto(view->titleField(), QStringLiteral("멈춤"));
    type(QStringLiteral("빌드 중 멈춥니다"));
    EXPECT_TRUE(view->isSavePending());
    EXPECT_FALSE(QFile::exists(draftFile(Kind::issue))) << "nothing is written on every keystroke";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QFile::exists(draftFile(Kind::issue)); }));

    type(QStringLiteral("!"));
    view->close();
    settle();
    EXPECT_FALSE(view->isSavePending());
    const Draft stored = loadDrafts(folder, *settings).value(Kind::issue);
    EXPECT_EQ(stored.title, QStringLiteral("멈춤"));
    EXPECT_EQ(stored.body.plainText(), QStringLiteral("빌드 중 멈춥니다!")) << "closing right after typing keeps the last character";

    open();
    EXPECT_TRUE(view->showsRestoredNotice());
    EXPECT_EQ(view->titleField()->text(), QStringLiteral("멈춤"));
    EXPECT_EQ(textView()->toPlainText(), QStringLiteral("빌드 중 멈춥니다!"));
    shot("feedback-restored");

    // Erased, the notice goes; typed again, it comes back; after "새로 쓰기" it stays away.
    view->setTitle(QString());
    textView()->selectAll();
    textView()->textCursor().removeSelectedText();
    settle();
    EXPECT_FALSE(view->showsRestoredNotice());
    type(QStringLiteral("x"));
    EXPECT_TRUE(view->showsRestoredNotice());
    view->startOver();
    settle();
    type(QStringLiteral("y"));
    EXPECT_FALSE(view->showsRestoredNotice());
}

TEST_F(FeedbackWindowTest, SwitchingKindsSavesTheOldDraftAtOnceAndClearsTheStatus) {
    saveDraft({QStringLiteral("기능 제목"), FeedbackRichText::fromPlainText(QStringLiteral("기능 본문"))}, Kind::feature, folder, *settings);
    open();
    FeedbackTest::typeInto(view->titleField(), QStringLiteral("이슈 제목"));
    type(QStringLiteral("이슈 본문"));
    view->copyAll();
    EXPECT_TRUE(view->isCopied());
    EXPECT_EQ(view->copyButton()->text(), QStringLiteral("복사했습니다"));
    view->editor().setMessage(QStringLiteral("이미지 파일만 넣을 수 있습니다."));
    EXPECT_TRUE(view->isSavePending());

    view->setKind(Kind::feature);
    settle();
    EXPECT_FALSE(view->isSavePending()) << "the pending save is replaced by an immediate one";
    EXPECT_EQ(loadDrafts(folder, *settings).value(Kind::issue).body.plainText(), QStringLiteral("이슈 본문"));
    EXPECT_EQ(settings->string(QStringLiteral("feedbackMail.kind")), QStringLiteral("feature"));
    EXPECT_EQ(view->titleField()->text(), QStringLiteral("기능 제목"));
    EXPECT_EQ(textView()->toPlainText(), QStringLiteral("기능 본문"));
    EXPECT_FALSE(view->isCopied());
    EXPECT_EQ(view->copyButton()->text(), QStringLiteral("복사"));
    EXPECT_FALSE(view->editor().message().has_value());

    // "새로 쓰기" here empties only this kind, and 0.4 s later its stored draft is gone.
    view->startOver();
    settle();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !QFile::exists(draftFile(Kind::feature)); }));
    EXPECT_TRUE(QFile::exists(draftFile(Kind::issue)));
}

TEST_F(FeedbackWindowTest, CopyPutsRecipientSubjectAndBodyOnTheClipboardAndTypingResetsTheButton) {
    open();
    FeedbackTest::typeInto(view->titleField(), QStringLiteral("C++ 지원"));
    type(QStringLiteral("본문"));
    view->copyAll();
    EXPECT_TRUE(copiedPlain.startsWith(QStringLiteral("받는 사람: feedback@example.com\n제목: [Dovenrik][이슈] C++ 지원\n\n본문")));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasHtml());
    type(QStringLiteral("."));
    EXPECT_EQ(view->copyButton()->text(), QStringLiteral("복사"));
}

TEST_F(FeedbackWindowTest, TheMailAppPathClosesTheWindowUnlessImagesStayBehind) {
    open();
    FeedbackTest::typeInto(view->titleField(), QStringLiteral("글만"));
    type(QStringLiteral("본문"));
    view->openClientChooser();
    settle();
    ASSERT_TRUE(view->clientChooser()->isVisible());
    EXPECT_TRUE(view->clientChooser()->row(MailClient::mailApp)->isCurrent());
    EXPECT_FALSE(view->clientChooser()->row(MailClient::gmail)->isCurrent());
    TestSupport::keepScreenshot(*view->clientChooser(), QStringLiteral("feedback-chooser"));
    view->clientChooser()->row(MailClient::mailApp)->click();
    settle();
    EXPECT_FALSE(view->isVisible()) << "a mailto: link without images sends everything";
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(settings->string(QStringLiteral("feedbackMail.client")), QStringLiteral("mailApp"));

    view.reset();
    open();
    pasteImages(2);
    view->openMail(MailClient::mailApp);
    settle();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->openResult(), OpenResult::mailto(true));
    EXPECT_EQ(view->statusText(), QStringLiteral("기본 메일 앱에는 글만 넘어갔습니다. 이미지는 「복사」로 복사해 메일 본문에 붙여 넣어 주세요."));
    EXPECT_TRUE(QUrlQuery(opened.last()).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).contains(QStringLiteral("[이미지 2]")));

    opens = false;
    view->openMail(MailClient::mailApp);
    EXPECT_EQ(view->openResult(), OpenResult::failure());
    EXPECT_TRUE(view->statusText().startsWith(QStringLiteral("메일 앱을 열지 못했습니다.")));
    shot("feedback-failed");
}

TEST_F(FeedbackWindowTest, AWebClientAsksFirstThenCopiesTheBodyAndOpensTheComposePage) {
    open();
    FeedbackTest::typeInto(view->titleField(), QStringLiteral("C++ & 이미지"));
    type(QStringLiteral("두 장 "));
    pasteImages(2);
    view->chooseClient(MailClient::gmail);
    EXPECT_FALSE(view->pendingWebClient().has_value()) << "the confirmation waits for the popover to close";
    settle();
    ASSERT_EQ(view->pendingWebClient(), MailClient::gmail);
    ASSERT_NE(view->confirmation(), nullptr);
    ASSERT_EQ(view->confirmation()->otherButtons().size(), 1);
    EXPECT_EQ(view->confirmation()->otherButtons().first()->text(), QStringLiteral("Gmail 열기"));
    EXPECT_EQ(view->client(), MailClient::mailApp) << "nothing is stored before the action";

    // Dismissed: nothing sent, nothing stored.
    view->confirmation()->cancelButton()->click();
    settle();
    EXPECT_FALSE(view->pendingWebClient().has_value());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(copies, 0);
    EXPECT_FALSE(settings->contains(QStringLiteral("feedbackMail.client")));

    view->chooseClient(MailClient::gmail);
    settle();
    ASSERT_NE(view->confirmation(), nullptr);
    view->confirmation()->otherButtons().first()->click();
    settle();
    EXPECT_EQ(settings->string(QStringLiteral("feedbackMail.client")), QStringLiteral("gmail"));
    ASSERT_EQ(opened.size(), 1);
    const QUrlQuery query(opened.first());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("su"), QUrl::FullyDecoded), QStringLiteral("[Dovenrik][이슈] C++ & 이미지"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded), QStringLiteral("feedback@example.com"));
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(embeddedImages(copiedRich.document()).size(), 2) << "the clipboard carries the images";
    EXPECT_FALSE(copiedRich.plainText().contains(QStringLiteral("받는 사람"))) << "a web send copies the body only";
    EXPECT_EQ(view->openResult(), OpenResult::webCompose(MailClient::gmail));
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->statusText().startsWith(QStringLiteral("Gmail 새 메일 창을 열었습니다.")));
    shot("feedback-gmail");

    opens = false;
    view->openMail(MailClient::outlook);
    EXPECT_EQ(view->openResult(), OpenResult::failure());
    EXPECT_EQ(copies, 2) << "the clipboard is filled before the page is asked for";
}

TEST_F(FeedbackWindowTest, ToolbarFollowsTheSelectionAndTheImageSizeBarAppearsForOneImage) {
    open();
    type(QStringLiteral("글 "));
    pasteImages(1);
    EXPECT_FALSE(view->toolbar()->imageSizeBar()->isVisible());
    FeedbackTextView *text = textView();
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(2);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    settle();
    ASSERT_TRUE(view->toolbar()->imageSizeBar()->isVisible());
    const double width = *view->editor().selectedImageWidth();
    EXPECT_EQ(view->toolbar()->widthLabel()->text(), FeedbackFormattingToolbar::widthText(width));
    shot("feedback-image-selected");

    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    settle();
    EXPECT_FALSE(view->toolbar()->imageSizeBar()->isVisible());

    view->toolbar()->icon(QStringLiteral("bold"))->click();
    settle();
    EXPECT_TRUE(view->toolbar()->icon(QStringLiteral("bold"))->isActive());
}

TEST_F(FeedbackWindowTest, LargestTextScaleStaysLegible) {
    defaults().setNumber(QStringLiteral("Dovenrik.textScale"), 1.5);
    open();
    FeedbackTest::typeInto(view->titleField(), QStringLiteral("빌드 기록 내보내기가 멈춥니다"));
    type(QStringLiteral("CSV 로 내보내면 한글이 깨집니다.\n"));
    pasteImages(1);
    view->openMail(MailClient::mailApp);
    settle();
    shot("feedback-150");
    for (QWidget *button : {static_cast<QWidget *>(view->copyButton()), static_cast<QWidget *>(view->sendButton())})
        EXPECT_LE(button->mapTo(view.get(), QPoint(button->width(), 0)).x(), view->width());
}

TEST_F(FeedbackWindowTest, TheFormatButtonsAndTheHeaderRowsGrowWithTheText) {
    open();
    FeedbackToolbarIcon *bold = view->toolbar()->icon(QStringLiteral("bold"));
    auto *recipient = view->findChild<QWidget *>(QStringLiteral("recipient"));
    ASSERT_NE(recipient, nullptr);
    QWidget *row = recipient->parentWidget();
    const int boldAtOne = bold->height();
    const int rowAtOne = row->height();

    defaults().setNumber(VeskSettings::textScaleKey, 1.5);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return bold->height() >= boldAtOne * 1.4; }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return row->height() >= rowAtOne * 1.4; }));
    // The window grows to hold its taller content rather than squeezing the rows.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->height() >= view->layout()->minimumSize().height(); }));
    // The buttons stay inside their row, and the address keeps room above and below it.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->toolbar()->height() >= bold->height() + 8; }));
    EXPECT_GE(bold->mapTo(view->toolbar(), QPoint(0, 0)).y(), 4);
    EXPECT_GE(recipient->geometry().top(), 6);
    EXPECT_LE(recipient->geometry().bottom(), row->height() - 1 - 6);
    shot("feedback-rows-150");
}
