#include "FeedbackTestSupport.h"

#include "feedback/FeedbackMail.h"
#include "platform/Defaults.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace FeedbackMail;

namespace {

class FeedbackDrafts : public ::testing::Test {
protected:
    QTemporaryDir temp;
    Defaults defaults{temp.filePath(QStringLiteral("settings.json"))};
    QString folder = temp.filePath(QStringLiteral("Dovenrik/FeedbackDrafts"));

    QString file(Kind kind) const { return QDir(folder).filePath(rawValue(kind) + QStringLiteral(".rtfd")); }
    QHash<Kind, Draft> reload() {
        Defaults again(defaults.filePath());
        return loadDrafts(folder, again);
    }
};

QTextCharFormat formatAt(const QTextDocument &document, int position) {
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

TEST(FeedbackMailModel, KindsClientsAndSubjects) {
    EXPECT_EQ(kindFromRawValue(QStringLiteral("feature")), Kind::feature);
    EXPECT_FALSE(kindFromRawValue(QStringLiteral("Feature")).has_value());
    for (MailClient client : allClients())
        EXPECT_EQ(clientFromRawValue(rawValue(client)), client);
    EXPECT_FALSE(clientFromRawValue(QStringLiteral("thunderbird")).has_value());
    EXPECT_EQ(label(MailClient::gmail), QStringLiteral("Gmail"));
    EXPECT_NE(detail(MailClient::mailApp), detail(MailClient::gmail));
    EXPECT_EQ(detail(MailClient::outlook), detail(MailClient::outlook365));

    EXPECT_EQ(subject(Kind::issue, QStringLiteral("  앱이 멈춤 ")), QStringLiteral("[Dovenrik][이슈] 앱이 멈춤"));
    EXPECT_EQ(subject(Kind::feature, QString()), QStringLiteral("[Dovenrik][기능 요청] "));
}

TEST(FeedbackMailModel, FooterNamesTheProgramAndTheSystem) {
    const QString footer = environmentFooter({{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("1.2")},
                                              {QStringLiteral("CFBundleVersion"), QStringLiteral("34")}});
    const QStringList lines = footer.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), QStringLiteral("Dovenrik 1.2 (34)"));
    EXPECT_FALSE(lines.at(1).isEmpty());
#ifdef Q_OS_MACOS
    EXPECT_EQ(environmentFooter({{QStringLiteral("CFBundleVersion"), 5}}).section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Dovenrik ? (?)"));
#else
    // No bundle holds a build number off the Mac: an unstamped build names its version alone.
    EXPECT_EQ(environmentFooter({{QStringLiteral("CFBundleVersion"), 5}}).section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Dovenrik ?"));
    EXPECT_EQ(environmentFooter({{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("0.1.0")}})
                  .section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Dovenrik 0.1.0"));
#endif
}

TEST(FeedbackMailModel, EmptinessCountsImagesButNotBlanks) {
    EXPECT_TRUE((Draft{QStringLiteral("   "), FeedbackRichText::fromPlainText(QStringLiteral("\n\n \t\n"))}).isEmpty());
    FeedbackTest::Body imageOnly;
    imageOnly.image(FeedbackTest::png(40, 40), 1);
    EXPECT_FALSE((Draft{QString(), imageOnly.make()}).isEmpty());
    EXPECT_TRUE(hasText(imageOnly.make()));
    EXPECT_FALSE((Draft{QStringLiteral("제목"), FeedbackRichText()}).isEmpty());
}

TEST(FeedbackMailModel, SettingsTakeOnlyUsableValues) {
    QTemporaryDir temp;
    Defaults defaults(temp.filePath(QStringLiteral("settings.json")));
    EXPECT_EQ(Settings::from(defaults).gmailHost, QStringLiteral("mail.google.com"));
    defaults.setString(QStringLiteral("Dovenrik.feedback.address"), QStringLiteral("help@example.com"));
    defaults.setString(QStringLiteral("Dovenrik.feedback.gmailHost"), QStringLiteral("mail.example.com"));
    defaults.setString(QStringLiteral("Dovenrik.feedback.outlookHost"), QStringLiteral("evil.example.com/path?x="));
    const Settings settings = Settings::from(defaults);
    EXPECT_EQ(settings.address, QStringLiteral("help@example.com"));
    EXPECT_EQ(settings.gmailHost, QStringLiteral("mail.example.com"));
    EXPECT_EQ(settings.outlookHost, QStringLiteral("outlook.live.com"));
    EXPECT_TRUE(settings.hasAddress());
    EXPECT_FALSE((Settings{QStringLiteral("feedback@dovenrik.invalid"), {}, {}, {}}.hasAddress()));
    EXPECT_FALSE((Settings{QStringLiteral("a@INVALID"), {}, {}, {}}.hasAddress()));
    for (const char *bad : {"a@b", "x?subject=y@example.com", "a b@example.com", ""}) {
        defaults.setString(QStringLiteral("Dovenrik.feedback.address"), QLatin1String(bad));
        EXPECT_EQ(Settings::from(defaults).address, Settings::builtIn().address) << bad;
    }
}

TEST_F(FeedbackDrafts, AFreshSystemHasTwoEmptyDrafts) {
    const QHash<Kind, Draft> drafts = loadDrafts(folder, defaults);
    ASSERT_EQ(drafts.size(), 2);
    for (Kind kind : allKinds()) {
        EXPECT_TRUE(drafts.value(kind).title.isEmpty());
        EXPECT_EQ(drafts.value(kind).body.length(), 0);
    }
}

TEST_F(FeedbackDrafts, SavedDraftsComeBackWithFormatsAndImagesButNoColours) {
    FeedbackTest::Body body;
    QTextCharFormat red;
    red.setForeground(Qt::red);
    red.setBackground(Qt::yellow);
    red.setFontUnderline(true);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://example.com/a?b=1&c=2"));
    QTextCharFormat struck;
    struck.setFontStrikeOut(true);
    struck.setFontItalic(true);
    body.bold(QStringLiteral("굵게 ")).text(QStringLiteral("빨강 "), red).text(QStringLiteral("링크 "), link)
        .text(QStringLiteral("취소"), struck).image(FeedbackTest::png(300, 150), 1);
    saveDraft({QStringLiteral("  제목 그대로 "), body.make()}, Kind::issue, folder, defaults);
    EXPECT_TRUE(QFile::exists(file(Kind::issue)));
    EXPECT_EQ(QFile(file(Kind::issue)).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_EQ(QFile(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther), QFileDevice::Permissions());

    const Draft back = reload().value(Kind::issue);
    EXPECT_EQ(back.title, QStringLiteral("  제목 그대로 ")) << "stored as typed";
    const QTextDocument &doc = back.body.document();
    EXPECT_EQ(back.body.plainText(), QStringLiteral("굵게 빨강 링크 취소") + QChar(QChar::ObjectReplacementCharacter));
    EXPECT_GE(formatAt(doc, 0).fontWeight(), QFont::DemiBold);
    EXPECT_FALSE(formatAt(doc, 3).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_FALSE(formatAt(doc, 3).hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_TRUE(formatAt(doc, 3).fontUnderline());
    EXPECT_EQ(formatAt(doc, 6).anchorHref(), QStringLiteral("https://example.com/a?b=1&c=2"));
    EXPECT_TRUE(formatAt(doc, 9).fontStrikeOut());
    EXPECT_TRUE(formatAt(doc, 9).fontItalic());
    const QList<EmbeddedImage> images = embeddedImages(doc);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images.first().data, embeddedImages(body.document()).first().data);
    EXPECT_EQ(imageWidth(formatAt(doc, 11).toImageFormat()), 300.0);
}

TEST_F(FeedbackDrafts, SavingAnEmptyDraftDeletesItAndTheLastTitleRemovesTheKey) {
    saveDraft({QStringLiteral("이슈"), FeedbackRichText::fromPlainText(QStringLiteral("본문"))}, Kind::issue, folder, defaults);
    FeedbackTest::Body onlyImage;
    onlyImage.image(FeedbackTest::png(20, 20), 1);
    saveDraft({QString(), onlyImage.make()}, Kind::feature, folder, defaults);
    EXPECT_TRUE(QFile::exists(file(Kind::feature))) << "an image alone is a draft";
    EXPECT_EQ(defaults.value(QStringLiteral("feedbackMail.titles")).toObject().value(QStringLiteral("feature")).toString(), QString());

    saveDraft({QStringLiteral("   "), FeedbackRichText::fromPlainText(QStringLiteral("\n\n"))}, Kind::issue, folder, defaults);
    EXPECT_FALSE(QFile::exists(file(Kind::issue)));
    EXPECT_FALSE(defaults.value(QStringLiteral("feedbackMail.titles")).toObject().contains(QStringLiteral("issue")));
    saveDraft({QString(), FeedbackRichText()}, Kind::feature, folder, defaults);
    EXPECT_FALSE(defaults.contains(QStringLiteral("feedbackMail.titles")));
}

TEST_F(FeedbackDrafts, WrongStoredValuesReadAsEmpty) {
    defaults.setValue(QStringLiteral("feedbackMail.titles"), QJsonArray{QStringLiteral("x")});
    QDir().mkpath(folder);
    QFile f(file(Kind::issue));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 not ours}");
    f.close();
    const QHash<Kind, Draft> drafts = loadDrafts(folder, defaults);
    EXPECT_TRUE(drafts.value(Kind::issue).title.isEmpty());
    EXPECT_EQ(drafts.value(Kind::issue).body.length(), 0);
    saveDraft({QStringLiteral("새 제목"), FeedbackRichText()}, Kind::feature, folder, defaults);
    EXPECT_TRUE(defaults.value(QStringLiteral("feedbackMail.titles")).isObject()) << "replaced by a dictionary on the next save";
}

TEST_F(FeedbackDrafts, AStoredImageThatNamesALocalFileIsNotLoaded) {
    // A draft file whose HTML names a local file (made by hand or by another program).
    QDir().mkpath(folder);
    QFile f(file(Kind::issue));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"format":"dovenrik-feedback-draft","version":1,"html":"<p>x<img src=\"/etc/hostname\"><img src=\"file:///etc/hostname\"></p>","images":[]})");
    f.close();
    const Draft draft = loadDrafts(folder, defaults).value(Kind::issue);
    EXPECT_EQ(draft.body.plainText(), QStringLiteral("x"));
}
