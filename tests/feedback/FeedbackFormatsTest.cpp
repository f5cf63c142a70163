#include "FeedbackTestSupport.h"

#include "feedback/FeedbackImages.h"
#include "feedback/FeedbackMailFormats.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace FeedbackMail;
using FeedbackTest::Body;
using FeedbackTest::png;

namespace {

const QString footer = QStringLiteral("Dovenrik 1.2 (34)\nDebian 12");

QString inner(const QString &html) {
    const QString start = QStringLiteral("<div style=\"font-family:-apple-system,'Helvetica Neue',Helvetica,Arial,sans-serif;font-size:13px\">");
    EXPECT_TRUE(html.startsWith(start)) << html.toStdString();
    EXPECT_TRUE(html.endsWith(QStringLiteral("</div>"))) << html.toStdString();
    return html.mid(start.size(), html.size() - start.size() - 6);
}

QTextCharFormat format(std::initializer_list<std::pair<QTextFormat::Property, QVariant>> properties) {
    QTextCharFormat f;
    for (const auto &[property, value] : properties)
        f.setProperty(property, value);
    return f;
}

QImage decodeDataImage(const QString &html) {
    const QRegularExpression data(QStringLiteral("data:image/jpeg;base64,([A-Za-z0-9+/=]+)\""));
    const auto match = data.match(html);
    if (!match.hasMatch())
        return {};
    QImage image;
    image.loadFromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "JPEG");
    return image;
}

} // namespace

TEST(FeedbackHTML, TextIsEscapedAndWrappedRunByRun) {
    QTextCharFormat link = format({{QTextFormat::IsAnchor, true}, {QTextFormat::AnchorHref, QStringLiteral("https://x.example/?a=\"1\"&b=2")}});
    QTextCharFormat everything = link;
    everything.setFontWeight(QFont::Bold);
    everything.setFontItalic(true);
    everything.setFontUnderline(true);
    everything.setFontStrikeOut(true);
    everything.setForeground(QColor(255, 0, 16));
    everything.setFontPointSize(11.7);
    const struct {
        const char *name;
        FeedbackRichText text;
        const char *expected;
    } cases[] = {
        {"escaping", FeedbackRichText::fromPlainText(QStringLiteral("a < b & c > d &amp; \"q\"")), "a &lt; b &amp; c &gt; d &amp;amp; \"q\""},
        {"line feeds", FeedbackRichText::fromPlainText(QStringLiteral("one\ntwo\n\nthree")), "one<br>two<br><br>three"},
        {"bold italic", Body().text(QStringLiteral("x"), format({{QTextFormat::FontWeight, int(QFont::Bold)}, {QTextFormat::FontItalic, true}})).make(),
         "<i><b>x</b></i>"},
        {"link with a quote", Body().text(QStringLiteral("l"), link).make(), "<a href=\"https://x.example/?a=&quot;1&quot;&b=2\">l</a>"},
        {"nesting order", Body().text(QStringLiteral("all"), everything).make(),
         "<span style=\"color:#FF0010;font-size:11px;\"><a href=\"https://x.example/?a=&quot;1&quot;&b=2\"><s><u><i><b>all</b></i></u></s></a></span>"},
        {"two runs, two elements", Body().bold(QStringLiteral("a")).text(QStringLiteral("b"), format({{QTextFormat::FontWeight, int(QFont::Bold)}, {QTextFormat::FontUnderline, true}})).make(),
         "<b>a</b><u><b>b</b></u>"},
        {"list markers stay text", FeedbackRichText::fromPlainText(QStringLiteral("• one\n1. two")), "• one<br>1. two"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(inner(html(c.text)), QString::fromUtf8(c.expected)) << c.name;
}

TEST(FeedbackHTML, OnlyWebAndMailLinksStayLinks) {
    const struct {
        const char *href;
        bool kept;
    } cases[] = {
        {"https://x.example/a", true},     {"HTTP://x.example/", true},  {"mailto:help@example.com", true},
        {"javascript:alert(1)", false},    {"JavaScript:alert(1)", false}, {" javascript:alert(1)", false},
        {"java\tscript:alert(1)", false}, {"file:///etc/passwd", false}, {"data:text/html,<script>x</script>", false},
        {"vbscript:x", false},             {"//x.example/", false},       {"relative/page.html", false},
    };
    for (const auto &c : cases) {
        const QTextCharFormat link =
            format({{QTextFormat::IsAnchor, true}, {QTextFormat::AnchorHref, QString::fromLatin1(c.href)}});
        const QString out = inner(html(Body().text(QStringLiteral("here"), link).make()));
        EXPECT_EQ(out, c.kept ? QStringLiteral("<a href=\"%1\">here</a>").arg(QString::fromLatin1(c.href)) : QStringLiteral("here"))
            << c.href;
    }
}

TEST(FeedbackHTML, ImagesBecomeJPEGsOnWhiteWithTheirWidth) {
    const FeedbackRichText text = Body().image(png(400, 200, QColor(200, 0, 0), true), 1, 600, 312.7).make();
    // The width the editor shows is kept whole; a fractional one is cut, not rounded.
    QTextCursor cursor(const_cast<QTextDocument *>(&text.document()));
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    QTextImageFormat image = cursor.charFormat().toImageFormat();
    image.setWidth(312.7);
    cursor.setCharFormat(image);
    const QString out = html(text);
    EXPECT_TRUE(out.contains(QStringLiteral("\" width=\"312\" style=\"max-width:100%\">"))) << out.left(200).toStdString();
    const QImage jpeg = decodeDataImage(out);
    ASSERT_FALSE(jpeg.isNull());
    EXPECT_EQ(jpeg.size(), QSize(400, 200));
    const QColor transparentPart = jpeg.pixelColor(350, 100);
    EXPECT_GT(transparentPart.red(), 240);
    EXPECT_GT(transparentPart.green(), 240) << "transparency turns white, not black";
    EXPECT_GT(jpeg.pixelColor(50, 100).red(), 150);

    const auto large = mailJPEG(png(3000, 1000));
    ASSERT_TRUE(large.has_value());
    QImage shrunk;
    shrunk.loadFromData(*large, "JPEG");
    EXPECT_EQ(shrunk.width(), 1280);
    EXPECT_NEAR(shrunk.height(), 427, 1);
    EXPECT_FALSE(mailJPEG(QByteArray("nope")).has_value());
}

TEST(FeedbackMailBody, TrimmedUncolouredInTheBodyFontWithTheFooter) {
    QTextCharFormat red;
    red.setForeground(Qt::red);
    red.setFontPointSize(24);
    red.setFontFamilies({QStringLiteral("Times")});
    const FeedbackRichText body = Body().text(QStringLiteral("\n\n  "), {}).text(QStringLiteral("빨강"), red)
                                      .bold(QStringLiteral(" 굵게")).text(QStringLiteral("\n\n줄\n \t"), {}).make();
    const FeedbackRichText mail = mailBody(body, false, footer);
    EXPECT_EQ(mail.plainText(), QStringLiteral("빨강 굵게\n\n줄\n\n---\n") + footer);
    const QString out = inner(html(mail));
    // The only colour left is the footer's grey, at the footer's size.
    EXPECT_EQ(out.count(QStringLiteral("<span style=\"color:")), out.count(QStringLiteral("<span style=\"color:#8C8C8C;font-size:11px;\">")));
    EXPECT_TRUE(out.startsWith(QStringLiteral("빨강<b> 굵게"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Dovenrik 1.2 (34)")));

    QTextCursor cursor(const_cast<QTextDocument *>(&mail.document()));
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().fontPointSize(), bodyPointSize);
    EXPECT_FALSE(cursor.charFormat().fontFamilies().toStringList().contains(QStringLiteral("Times")));
}

TEST(FeedbackMailBody, PlaceholdersNumberTheImagesInOrder) {
    const FeedbackRichText body = Body().text(QStringLiteral("앞 ")).image(png(50, 50), 1).text(QStringLiteral(" 사이 ")).image(png(60, 30), 2)
                                      .text(QStringLiteral(" 뒤")).make();
    EXPECT_EQ(plainBody(body, footer), QStringLiteral("앞 [이미지 1] 사이 [이미지 2] 뒤\n\n---\n") + footer);
    EXPECT_EQ(plainBody(FeedbackRichText::fromPlainText(QStringLiteral("안녕")), footer), QStringLiteral("안녕\n\n---\n") + footer);
    const FeedbackRichText withImages = mailBody(body, false, footer);
    EXPECT_EQ(embeddedImages(withImages.document()).size(), 2);
    const FeedbackRichText withPlaceholders = mailBody(body, true, footer);
    EXPECT_TRUE(embeddedImages(withPlaceholders.document()).isEmpty());
    EXPECT_TRUE(withPlaceholders.plainText().startsWith(QStringLiteral("앞 [이미지 1] 사이 [이미지 2] 뒤")));
}

TEST(FeedbackMailBody, CopyableFormsStartWithRecipientAndSubject) {
    const FeedbackRichText body = Body().text(QStringLiteral("본문 ")).image(png(50, 50), 1).make();
    const QString plain = copyablePlainText(Kind::feature, QStringLiteral("C++ 지원"), body, QStringLiteral("help@example.com"), footer);
    EXPECT_EQ(plain, QStringLiteral("받는 사람: help@example.com\n제목: [Dovenrik][기능 요청] C++ 지원\n\n본문 [이미지 1]\n\n---\n") + footer);
    const FeedbackRichText rich = copyableRichText(Kind::feature, QStringLiteral("C++ 지원"), body, QStringLiteral("help@example.com"), footer);
    EXPECT_TRUE(rich.plainText().startsWith(QStringLiteral("받는 사람: help@example.com\n제목: [Dovenrik][기능 요청] C++ 지원\n\n본문 ")));
    EXPECT_EQ(embeddedImages(rich.document()).size(), 1) << "the copy keeps the images";
    const QString out = inner(html(rich));
    EXPECT_TRUE(out.startsWith(QStringLiteral("<span style=\"color:#727272;font-size:12px;\">받는 사람"))) << out.left(120).toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("data:image/jpeg;base64,")));

    copyToPasteboard(rich, plain);
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->text(), plain);
    EXPECT_EQ(clip->html(), html(rich));
}
