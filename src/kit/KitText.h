#pragma once

#include <QList>
#include <QString>

// Small text helpers of the form screens.
namespace KitText {
// A run of a sentence: plain text, or an identifier-like word (six or more ASCII capitals and
// digits, such as a key ID) set in a fixed-width font.
struct TextRun {
    QString text;
    bool isCode = false;
    bool operator==(const TextRun &) const = default;
};
QList<TextRun> codeTokenRuns(const QString &text);

// A text from outside (a name, a path, a tool's or a server's words) as a tooltip that shows it
// exactly: Qt takes a tip that looks like markup as HTML, so "<h1>" would be a heading, while an
// escaped tip without a "<" is taken as plain text and would show "&amp;" for "&". This one is
// always reads as the text, line breaks kept: the text itself when it holds neither "<" nor "&",
// else markup that reads as it.
QString toolTipText(const QString &text);

// A text for a menu item or button title as it should read: every "&" doubled, so none turns
// into a keyboard mnemonic and disappears ("Black & White" stays whole).
QString menuText(const QString &text);
} // namespace KitText
