#pragma once

#include "feedback/FeedbackImages.h"
#include "feedback/FeedbackRichText.h"

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QTest>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTextCursor>

#include <memory>

// Builders of feedback bodies: text runs with attributes and images, as the editor makes them.
namespace FeedbackTest {

inline QByteArray png(int width, int height, const QColor &color = QColor(40, 120, 200), bool transparent = false) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(transparent ? Qt::transparent : color);
    if (transparent) {
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, width / 2, height), color);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Typing as the keyboard does it, one character at a time (QTest only types ASCII); a line
// feed is the Return key.
inline void typeInto(QWidget *widget, const QString &text) {
    widget->setFocus();
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(widget, Qt::Key_Return);
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

class Body {
public:
    Body() : m_document(std::make_unique<FeedbackDocument>()), m_cursor(m_document.get()) {}

    Body &text(const QString &text, const QTextCharFormat &format = {}) {
        m_cursor.insertText(text, format);
        return *this;
    }
    Body &bold(const QString &t) {
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        return text(t, f);
    }
    Body &image(const QByteArray &bytes, int number, double maxWidth = 520, std::optional<double> width = std::nullopt) {
        const auto normalized = FeedbackMail::normalizedImage(bytes);
        const QByteArray data = normalized ? normalized->data : bytes;
        const QString extension = normalized ? normalized->fileExtension : QStringLiteral("png");
        FeedbackMail::insertImage(m_cursor, FeedbackMail::makeImageAttachment(data, extension, number, std::nullopt, maxWidth, width));
        return *this;
    }
    FeedbackRichText make() {
        FeedbackRichText text(*m_document);
        return text;
    }
    FeedbackDocument &document() { return *m_document; }

private:
    std::unique_ptr<FeedbackDocument> m_document;
    QTextCursor m_cursor;
};

} // namespace FeedbackTest
