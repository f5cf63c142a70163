#pragma once

#include "store/StoreListing.h"

#include "storeediting/views/StoreTextParts.h"

#include <QWidget>

#include <optional>

class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class StoreReleaseDrafts;
class StoreReleaseListing;
struct StoreReleaseParts;
class VeskLabel;
class VeskSelectableText;

// Listing text shown where App Store Connect does not let it change: selectable, scrolling
// between a least and a most height, on the inset fill.
class StoreReadOnlyTextBox : public QWidget {
    Q_OBJECT
public:
    StoreReadOnlyTextBox(const QString &text, int minHeight, std::optional<int> maxHeight, QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;

private:
    VeskSelectableText *m_text = nullptr;
    QScrollArea *m_scroll = nullptr;
};

// One listing text of one language: header (field or language, lock badge or state tag,
// character counter, revert), the text (one line for short texts, several for long ones, the
// read-only box for a locked long text), the conflict box and, for the keywords, the words that
// the app name or the subtitle already holds. Every keystroke goes into the controller's draft;
// the editor stays in place while the controller redraws (refresh()), so the cursor and the
// undo history survive. Without a current draft there is nowhere to store a text: the editor is
// disabled rather than dropping what is typed.
class StoreFieldEditor : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool locked = false;
        bool expanded = false;
        bool showsLanguage = false;
        std::optional<int> height;
    };
    StoreFieldEditor(const StoreReleaseParts &parts, QString locale, StoreField field, Options options,
                     QWidget *parent = nullptr);

    const QString &locale() const { return m_locale; }
    StoreField field() const { return m_field; }
    bool isLocked() const { return m_options.locked; }
    // Takes the controller's state: the text only when it differs from what the control holds.
    void refresh();
    // The least height of a long text's area; none for the field's own.
    void setTextHeight(std::optional<int> height);

    QString shownText() const;
    // The text control: a line edit, a text edit or the read-only box.
    QWidget *control() const;
    QLineEdit *lineEdit() const;
    QPlainTextEdit *textEdit() const;
    StoreReadOnlyTextBox *readOnlyBox() const { return m_readOnly; }
    QString stateTag() const;
    QString counterText() const;
    bool isCounterOver() const;
    QAbstractButton *revertButton() const { return m_revert; }
    QWidget *conflictBox() const { return m_conflict; }
    QString keywordWarning() const;
    QString lockText() const;

    // The keywords (lower-cased, in order, repeats kept) that the app name or subtitle holds.
    static QStringList keywordOverlap(const QString &keywords, const QString &subtitle, const QString &appName);
    static int defaultHeight(StoreField field, bool expanded);

private:
    void typed(const QString &text);
    int textHeight() const;

    StoreReleaseListing &m_listing;
    StoreReleaseDrafts &m_drafts;
    QString m_locale;
    StoreField m_field;
    Options m_options;
    std::optional<StoreFieldSeen> m_seen;
    StoreTextInput *m_input = nullptr;
    StoreReadOnlyTextBox *m_readOnly = nullptr;
    QWidget *m_frame = nullptr;
    StoreStateTag *m_tag = nullptr;
    StoreLengthCounter *m_counter = nullptr;
    QAbstractButton *m_revert = nullptr;
    QWidget *m_conflict = nullptr;
    VeskSelectableText *m_conflictText = nullptr;
    VeskLabel *m_keywords = nullptr;
};
