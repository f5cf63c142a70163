#include "ui/VeskTextBox.h"

#include "base/SearchQuery.h"
#include "base/TextRules.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

VeskTextBox::VeskTextBox(int length, QWidget *parent) : QPlainTextEdit(parent), m_length(length) {}

VeskTextBox::VeskTextBox(int length, const QString &text, QWidget *parent)
    : QPlainTextEdit(text, parent), m_length(length) {}

qsizetype VeskTextBox::roomAt(const QTextCursor &cursor, int length) {
    const qsizetype held = cursor.document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    return std::max<qsizetype>(0, length - held);
}

QString VeskTextBox::fitted(QStringView text, qsizetype room) {
    // Marks cut from a run leave room for what follows it, as far as a long run of them reaches;
    // the rest of a page pasted is never read.
    QString out = TextRules::marksCut(text.left(room + SearchQuery::scanLimit), SearchQuery::markRunLimit);
    if (out.size() > room) {
        out.truncate(room);
        if (!out.isEmpty() && out.back().isHighSurrogate()) out.chop(1);
    }
    return out;
}

bool VeskTextBox::canInsertFromMimeData(const QMimeData *source) const { return source->hasText(); }

void VeskTextBox::insertFromMimeData(const QMimeData *source) {
    if (isReadOnly() || !source->hasText()) return;
    if (m_movingInside) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = fitted(source->text(), room());
    if (text.isEmpty()) return;
    textCursor().insertText(text);
    ensureCursorVisible();
}

void VeskTextBox::dropEvent(QDropEvent *event) {
    m_movingInside = event->source() == this || event->source() == viewport();
    QPlainTextEdit::dropEvent(event);
    m_movingInside = false;
}

void VeskTextBox::inputMethodEvent(QInputMethodEvent *event) {
    if (!event->commitString().isEmpty() && !isReadOnly()) {
        // What the commit replaces around the caret makes room for it too.
        const qsizetype room = this->room() + std::max(0, event->replacementLength());
        const QString commit = fitted(event->commitString(), room);
        if (commit != event->commitString())
            event->setCommitString(commit, event->replacementStart(), event->replacementLength());
    }
    QPlainTextEdit::inputMethodEvent(event);
}
