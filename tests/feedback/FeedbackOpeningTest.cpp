#include "FeedbackTestSupport.h"

#include "feedback/FeedbackMailFormats.h"
#include "feedback/FeedbackMailOpening.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace FeedbackMail;
using FeedbackTest::Body;
using FeedbackTest::png;

namespace {

// The query items exactly as a receiving page decodes them.
QList<QPair<QString, QString>> decodedItems(const QUrl &url) {
    QList<QPair<QString, QString>> items;
    for (const QString &part : QString::fromLatin1(url.query(QUrl::FullyEncoded).toLatin1()).split(QLatin1Char('&'))) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        items.append({QUrl::fromPercentEncoding(part.left(eq).toLatin1()), QUrl::fromPercentEncoding(part.mid(eq + 1).toLatin1())});
    }
    return items;
}

// A compose service that takes whatever it is given.
struct FakeComposer : ComposeService {
    bool accepts = true;
    QString recipient, subject;
    QString body;
    QStringList files;
    bool canPerform(const FeedbackRichText &, const QStringList &) const override { return accepts; }
    void perform(const QString &r, const QString &s, const FeedbackRichText &b, const QStringList &f) override {
        recipient = r;
        subject = s;
        body = b.plainText();
        files = f;
    }
};

struct Environment {
    QList<QUrl> opened;
    bool opens = true;
    std::shared_ptr<FakeComposer> composer = std::make_shared<FakeComposer>();
    bool mailTakesComposed = false;
    MailEnvironment make() {
        MailEnvironment env;
        env.settings.address = QStringLiteral("help@example.com");
        env.bundleInfo = {{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("1.0")},
                          {QStringLiteral("CFBundleVersion"), QStringLiteral("7")}};
        env.openURL = [this](const QUrl &url) {
            opened.append(url);
            return opens;
        };
        env.composeService = composer;
        env.defaultMailAppTakesComposedMail = [this] { return mailTakesComposed; };
        return env;
    }
};

} // namespace

TEST(FeedbackOpening, WebComposePagesCarryRecipientAndSubjectOnly) {
    const Settings settings = Settings::builtIn();
    const QString subject = FeedbackMail::subject(Kind::issue, QString());
    const auto gmail = webComposeURL(QStringLiteral("help@example.com"), subject, MailClient::gmail, settings);
    ASSERT_TRUE(gmail.has_value());
    EXPECT_EQ(gmail->scheme(), QStringLiteral("https"));
    EXPECT_EQ(gmail->host(), QStringLiteral("mail.google.com"));
    EXPECT_EQ(gmail->path(), QStringLiteral("/mail/"));
    EXPECT_EQ(decodedItems(*gmail), (QList<QPair<QString, QString>>{{QStringLiteral("view"), QStringLiteral("cm")},
                                                                     {QStringLiteral("fs"), QStringLiteral("1")},
                                                                     {QStringLiteral("to"), QStringLiteral("help@example.com")},
                                                                     {QStringLiteral("su"), QStringLiteral("[Dovenrik][이슈] ")}}));

    const auto outlook = webComposeURL(QStringLiteral("help@example.com"), QStringLiteral("C++ & more"), MailClient::outlook, settings);
    ASSERT_TRUE(outlook.has_value());
    EXPECT_EQ(outlook->toString(QUrl::FullyEncoded),
              QStringLiteral("https://outlook.live.com/mail/0/deeplink/compose?to=help%40example.com&subject=C%2B%2B%20%26%20more"));
    const auto work = webComposeURL(QStringLiteral("help@example.com"), QStringLiteral("s"), MailClient::outlook365, settings);
    ASSERT_TRUE(work.has_value());
    EXPECT_EQ(work->host(), QStringLiteral("outlook.office.com"));
    EXPECT_EQ(work->path(), QStringLiteral("/mail/deeplink/compose"));
    EXPECT_EQ(decodedItems(*work).size(), 2);
    EXPECT_FALSE(webComposeURL(QStringLiteral("help@example.com"), subject, MailClient::mailApp, settings).has_value());
}

TEST(FeedbackOpening, MailtoKeepsPlusAmpersandAndLineFeedsOfTheBody) {
    const auto url = mailtoURL(QStringLiteral("help@example.com"), QStringLiteral("[Dovenrik][이슈] C++ 빌드"),
                               QStringLiteral("a+b & c=d\n둘째 줄 100%"));
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url->path(), QStringLiteral("help@example.com"));
    EXPECT_EQ(decodedItems(*url), (QList<QPair<QString, QString>>{{QStringLiteral("subject"), QStringLiteral("[Dovenrik][이슈] C++ 빌드")},
                                                                   {QStringLiteral("body"), QStringLiteral("a+b & c=d\n둘째 줄 100%")}}));
}

TEST(FeedbackOpening, WithoutAComposingMailAppTheMailtoLinkCarriesThePlainBody) {
    Environment env;
    const OpenResult plain = openInMailApp(Kind::issue, QStringLiteral("멈춤"), FeedbackRichText::fromPlainText(QStringLiteral("본문")), env.make());
    EXPECT_EQ(plain, OpenResult::mailto(false));
    ASSERT_EQ(env.opened.size(), 1);
    const auto items = decodedItems(env.opened.first());
    EXPECT_EQ(items.at(0).second, QStringLiteral("[Dovenrik][이슈] 멈춤"));
    EXPECT_EQ(items.at(1).second, QStringLiteral("본문\n\n---\nDovenrik 1.0 (7)\n") + environmentFooter({}).section(QLatin1Char('\n'), 1));

    const FeedbackRichText withImage = Body().text(QStringLiteral("사진 ")).image(png(40, 40), 1).make();
    EXPECT_EQ(openInMailApp(Kind::issue, QStringLiteral("t"), withImage, env.make()), OpenResult::mailto(true));
    EXPECT_TRUE(decodedItems(env.opened.last()).at(1).second.startsWith(QStringLiteral("사진 [이미지 1]")));

    env.opens = false;
    EXPECT_EQ(openInMailApp(Kind::issue, QStringLiteral("t"), withImage, env.make()), OpenResult::failure());
    EXPECT_TRUE(env.composer->files.isEmpty()) << "the compose service is used only for a mail app that takes it";
}

TEST(FeedbackOpening, AComposingMailAppGetsTheBodyWithPlaceholdersAndTheImagesAsPrivateFiles) {
    Environment env;
    env.mailTakesComposed = true;
    const FeedbackRichText body = Body().text(QStringLiteral("둘 ")).image(png(40, 40), 1).text(QStringLiteral(" ")).image(png(30, 60), 2).make();
    EXPECT_EQ(openInMailApp(Kind::feature, QStringLiteral("제목"), body, env.make()), OpenResult::composed());
    EXPECT_TRUE(env.opened.isEmpty());
    EXPECT_EQ(env.composer->recipient, QStringLiteral("help@example.com"));
    EXPECT_EQ(env.composer->subject, QStringLiteral("[Dovenrik][기능 요청] 제목"));
    EXPECT_TRUE(env.composer->body.startsWith(QStringLiteral("둘 [이미지 1] [이미지 2]\n\n---\n")));
    ASSERT_EQ(env.composer->files.size(), 2);
    EXPECT_EQ(QFileInfo(env.composer->files.at(0)).fileName(), QStringLiteral("이미지-1.png"));
    EXPECT_EQ(QFileInfo(env.composer->files.at(1)).fileName(), QStringLiteral("이미지-2.png"));
    const QFileInfo folder(QFileInfo(env.composer->files.at(0)).path());
    EXPECT_TRUE(folder.fileName().startsWith(QStringLiteral("Dovenrik-feedback-")));
    EXPECT_EQ(QFile(folder.filePath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_EQ(QFile(env.composer->files.at(0)).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    QFile written(env.composer->files.at(1));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), embeddedImages(body.document()).at(1).data);
    QDir(folder.filePath()).removeRecursively();

    env.composer->accepts = false;
    EXPECT_EQ(openInMailApp(Kind::feature, QStringLiteral("제목"), body, env.make()), OpenResult::mailto(true))
        << "a service that refuses the items falls back to the link";
}
