#pragma once

#include "feedback/FeedbackMail.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>

#include <optional>

class QMimeData;

// The forms a feedback body takes on its way out: a cleaned rich text with the environment
// footer, an HTML fragment with the images inlined as JPEG, and plain text with a numbered
// placeholder for every image. None of them changes its input.
namespace FeedbackMail {

// Between the body and the footer.
inline constexpr const char *footerSeparator = "\n\n---\n";
inline constexpr double bodyPointSize = 13;
inline constexpr double footerPointSize = 11;
inline constexpr double headerPointSize = 12;

// "Helvetica Neue" (the system font where it is missing) at the size, bold and italic as asked.
QTextCharFormat bodyFormat(bool bold, bool italic, double size);
QColor footerColor();
QColor headerColor();
bool isBold(const QTextCharFormat &format);

// Removes text and highlight colours everywhere.
void removeColours(QTextDocument &document);

FeedbackRichText replacingImagesWithPlaceholders(const FeedbackRichText &body);
// Colours gone, blanks and line breaks trimmed at both ends, every run in the body font
// (bold and italic kept), the footer appended in grey.
FeedbackRichText mailBody(const FeedbackRichText &body, bool imagePlaceholders, const QString &footer);
QString plainBody(const FeedbackRichText &body, const QString &footer);

QStringList headerLines(Kind kind, const QString &title, const QString &address);
// The recipient and subject lines in grey, then the mail body with its images.
FeedbackRichText copyableRichText(Kind kind, const QString &title, const FeedbackRichText &body, const QString &address,
                                  const QString &footer);
QString copyablePlainText(Kind kind, const QString &title, const FeedbackRichText &body, const QString &address,
                          const QString &footer);

// The HTML of a rich text: one wrapper element, runs in text order, images as JPEG data.
QString html(const FeedbackRichText &text);
// One run: its text (or image) with its attributes, appended to out.
void htmlFragment(const QTextCharFormat &attributes, const QString &text, const QTextDocument &source, QString &out);
QString cssFontSize(const QTextCharFormat &format);
// The image at most 1280 pixels on its longest side on white, as JPEG at quality 0.82.
std::optional<QByteArray> mailJPEG(const QByteArray &data);

// The three forms a paste target can choose from: HTML (with the images) and plain text.
QMimeData *pasteboardContents(const FeedbackRichText &richText, const QString &plainText);
void copyToPasteboard(const FeedbackRichText &richText, const QString &plainText);

} // namespace FeedbackMail
