#pragma once

#include <QPlainTextEdit>

// A multi-line plain-text editor into which a paste brings no more than its use needs (its length:
// FieldLength::box or FieldLength::page). A document lays a paste out in full, and a line of 60,000 combining marks
// takes seconds to shape: what is pasted or dropped comes in as plain text only, with each run of
// marks cut as a search cuts it, and only as much of it as the room left; what an input method
// commits is held the same way. Keys typed one by one cost nothing the eye would see and go in as
// typed, and text the program sets (a saved draft, a file read) is kept whole: cutting it would
// lose what was saved.
class VeskTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit VeskTextBox(int length, QWidget *parent = nullptr);
    VeskTextBox(int length, const QString &text, QWidget *parent = nullptr);

    int length() const { return m_length; }
    // How many code units the box takes in place of its selection.
    qsizetype room() const { return roomAt(textCursor(), m_length); }
    // How many code units a document of length takes in place of cursor's selection; for an
    // editor of rich text, which pastes through its own reading.
    static qsizetype roomAt(const QTextCursor &cursor, int length);
    // text as a paste or a drop puts it into the box: its runs of marks cut, then as much of it as
    // room holds, a pair never cut in two.
    static QString fitted(QStringView text, qsizetype room);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int m_length;
    // A drag inside the box moves its text: the box grows by nothing.
    bool m_movingInside = false;
};
