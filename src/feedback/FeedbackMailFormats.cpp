#include "feedback/FeedbackMailFormats.h"

#include "base/TextRules.h"
#include "feedback/FeedbackImages.h"
#include "platform/BoundedImageReader.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

namespace FeedbackMail {

namespace {

QString formatText(const char *text) { return QCoreApplication::translate("FeedbackMail", text); }

constexpr int mailImageLongestSide = 1280;

bool isBlankOrBreak(QChar c) { return TextRules::trimmed(QString(c)).isEmpty(); }

QString placeholder(int number) { return formatText("[이미지 %1]").arg(number); }

QString bodyFamily() {
    static const QString family = [] {
        const QString helvetica = QStringLiteral("Helvetica Neue");
        return QFontDatabase::hasFamily(helvetica) ? helvetica
                                                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QTextCharFormat greyFormat(double size, const QColor &color) {
    QTextCharFormat format = bodyFormat(false, false, size);
    format.setForeground(color);
    return format;
}

// One stretch of text or one image, with its attributes.
struct Run {
    QTextCharFormat format;
    QString text;
    bool image = false;
};

// The runs of the whole text: fragments in order, the break between two paragraphs written as a
// line feed in the attributes of the text before it, neighbours with equal attributes joined.
QList<Run> runsOf(const QTextDocument &document) {
    QList<Run> runs;
    auto add = [&runs](const QTextCharFormat &format, const QString &text, bool image) {
        if (!image && !runs.isEmpty() && !runs.last().image && runs.last().format == format) {
            runs.last().text += text;
            return;
        }
        runs.append({format, text, image});
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCharFormat last = block.charFormat();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            last = fragment.charFormat();
            if (last.isImageFormat()) {
                // Letters typed in an image's format are still letters.
                for (const QChar c : fragment.text()) {
                    if (c == QChar::ObjectReplacementCharacter)
                        add(last, QString(c), true);
                    else
                        add(attributesWithoutAttachment(last), QString(c), false);
                }
                continue;
            }
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, QLatin1Char('\n'));
            add(last, text, false);
        }
        if (block.next().isValid())
            add(last.isImageFormat() ? attributesWithoutAttachment(last) : last, QStringLiteral("\n"), false);
    }
    return runs;
}

// Only web and mail links reach the clipboard: a javascript:, data: or file: link pasted into a
// mail program or a web page would run or open something on the reader's side. The text of any
// other link stays, without the link.
bool isSafeLink(const QString &link) {
    for (const char *scheme : {"http://", "https://", "mailto:"})
        if (link.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    return false;
}

QString escaped(QString text) {
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return text;
}

void appendText(FeedbackDocument &document, const QString &text, const QTextCharFormat &format) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, format);
}

} // namespace

QTextCharFormat bodyFormat(bool bold, bool italic, double size) {
    QTextCharFormat format;
    format.setFontFamilies({bodyFamily()});
    format.setFontPointSize(size);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

QColor footerColor() { return QColor::fromRgbF(0.55f, 0.55f, 0.55f); }
QColor headerColor() { return QColor::fromRgbF(0.45f, 0.45f, 0.45f); }

bool isBold(const QTextCharFormat &format) { return format.fontWeight() >= QFont::DemiBold; }

void removeColours(QTextDocument &document) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::ForegroundBrush) && !format.hasProperty(QTextFormat::BackgroundBrush))
                continue;
            format.clearForeground();
            format.clearBackground();
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    cursor.endEditBlock();
}

FeedbackRichText replacingImagesWithPlaceholders(const FeedbackRichText &body) {
    std::unique_ptr<FeedbackDocument> copy = body.mutableCopy();
    const QList<EmbeddedImage> images = embeddedImages(*copy);
    QTextCursor cursor(copy.get());
    // From the last image to the first, so the positions still to visit stay where they were.
    for (qsizetype n = images.size(); n >= 1; --n) {
        const EmbeddedImage &image = images.at(n - 1);
        const QTextCharFormat attributes = attributesWithoutAttachment(characterFormat(*copy, image.position));
        cursor.setPosition(image.position);
        cursor.setPosition(image.position + image.length, QTextCursor::KeepAnchor);
        cursor.insertText(placeholder(int(n)), attributes);
    }
    return FeedbackRichText::adopt(std::move(copy));
}

FeedbackRichText mailBody(const FeedbackRichText &body, bool imagePlaceholders, const QString &footer) {
    std::unique_ptr<FeedbackDocument> copy = (imagePlaceholders ? replacingImagesWithPlaceholders(body) : body).mutableCopy();
    removeColours(*copy);

    QTextCursor cursor(copy.get());
    while (copy->characterCount() > 1 && isBlankOrBreak(copy->characterAt(0))) {
        cursor.setPosition(0);
        cursor.deleteChar();
    }
    // The last character of a document is its closing paragraph mark, never part of the text.
    while (copy->characterCount() > 1 && isBlankOrBreak(copy->characterAt(copy->characterCount() - 2))) {
        cursor.setPosition(copy->characterCount() - 2);
        cursor.deleteChar();
    }

    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QTextCharFormat format = fragment.charFormat();
            // A pasted family or pixel size would otherwise outrank the body font.
            for (int property : {int(QTextFormat::FontFamily), int(QTextFormat::FontStyleName), int(QTextFormat::FontPixelSize)})
                format.clearProperty(property);
            format.merge(bodyFormat(isBold(format), format.fontItalic(), bodyPointSize));
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    appendText(*copy, QLatin1String(footerSeparator) + footer, greyFormat(footerPointSize, footerColor()));
    return FeedbackRichText::adopt(std::move(copy));
}

QString plainBody(const FeedbackRichText &body, const QString &footer) {
    return TextRules::trimmed(replacingImagesWithPlaceholders(body).plainText()) + QLatin1String(footerSeparator) + footer;
}

QStringList headerLines(Kind kind, const QString &title, const QString &address) {
    return {formatText("받는 사람: %1").arg(address), formatText("제목: %1").arg(subject(kind, title))};
}

FeedbackRichText copyableRichText(Kind kind, const QString &title, const FeedbackRichText &body, const QString &address,
                                  const QString &footer) {
    auto document = std::make_unique<FeedbackDocument>();
    appendText(*document, headerLines(kind, title, address).join(QLatin1Char('\n')) + QStringLiteral("\n\n"),
               greyFormat(headerPointSize, headerColor()));
    document->append(mailBody(body, false, footer).document());
    return FeedbackRichText::adopt(std::move(document));
}

QString copyablePlainText(Kind kind, const QString &title, const FeedbackRichText &body, const QString &address,
                          const QString &footer) {
    const QStringList header = headerLines(kind, title, address);
    return QStringList{header.at(0), header.at(1), QString(), plainBody(body, footer)}.join(QLatin1Char('\n'));
}

QString cssFontSize(const QTextCharFormat &format) {
    return QStringLiteral("font-size:%1px;").arg(qint64(format.fontPointSize()));
}

void htmlFragment(const QTextCharFormat &attributes, const QString &text, const QTextDocument &source, QString &out) {
    if (attributes.isImageFormat()) {
        const QTextImageFormat image = attributes.toImageFormat();
        const auto bytes = imageBytes(source, image.name());
        if (!bytes)
            return;
        const auto jpeg = mailJPEG(*bytes);
        if (!jpeg)
            return;
        QString width;
        if (const auto w = imageWidth(image))
            width = QStringLiteral(" width=\"%1\"").arg(qint64(*w));
        out += QStringLiteral("<img src=\"data:image/jpeg;base64,") + QString::fromLatin1(jpeg->toBase64()) + QLatin1Char('"')
               + width + QStringLiteral(" style=\"max-width:100%\">");
        return;
    }
    QString html = escaped(text);
    if (isBold(attributes))
        html = QStringLiteral("<b>") + html + QStringLiteral("</b>");
    if (attributes.fontItalic())
        html = QStringLiteral("<i>") + html + QStringLiteral("</i>");
    if (attributes.fontUnderline())
        html = QStringLiteral("<u>") + html + QStringLiteral("</u>");
    if (attributes.fontStrikeOut())
        html = QStringLiteral("<s>") + html + QStringLiteral("</s>");
    const QString link = attributes.anchorHref();
    if (isSafeLink(link)) {
        QString href = link;
        href.replace(QLatin1Char('"'), QLatin1String("&quot;"));
        html = QStringLiteral("<a href=\"") + href + QStringLiteral("\">") + html + QStringLiteral("</a>");
    }
    if (attributes.hasProperty(QTextFormat::ForegroundBrush) && attributes.foreground().style() != Qt::NoBrush) {
        const QColor colour = attributes.foreground().color().toRgb();
        if (colour.isValid()) {
            const QString size = attributes.hasProperty(QTextFormat::FontPointSize) ? cssFontSize(attributes) : QString();
            html = QStringLiteral("<span style=\"color:%1;%2\">")
                       .arg(QString::asprintf("#%02X%02X%02X", int(colour.redF() * 255), int(colour.greenF() * 255),
                                              int(colour.blueF() * 255)),
                            size)
                   + html + QStringLiteral("</span>");
        }
    }
    out += html;
}

QString html(const FeedbackRichText &text) {
    QString out = QStringLiteral("<div style=\"font-family:-apple-system,'Helvetica Neue',Helvetica,Arial,sans-serif;font-size:13px\">");
    for (const Run &run : runsOf(text.document()))
        htmlFragment(run.format, run.text, text.document(), out);
    out += QStringLiteral("</div>");
    return out;
}

std::optional<QByteArray> mailJPEG(const QByteArray &data) {
    const std::optional<QImage> image =
        BoundedImageReader(data, decodeAllocationLimitMB).readFitting(mailImageLongestSide);
    if (!image) return std::nullopt;
    QImage flat(image->size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, *image);
    painter.end();
    QByteArray jpeg;
    QBuffer out(&jpeg);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpg");
    writer.setQuality(82);
    if (!writer.write(flat))
        return std::nullopt;
    return jpeg;
}

QMimeData *pasteboardContents(const FeedbackRichText &richText, const QString &plainText) {
    auto *data = new QMimeData;
    data->setHtml(html(richText));
    data->setText(plainText);
    return data;
}

void copyToPasteboard(const FeedbackRichText &richText, const QString &plainText) {
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setMimeData(pasteboardContents(richText, plainText));
}

} // namespace FeedbackMail
