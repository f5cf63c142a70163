#pragma once

#include "kit/VeskPalette.h"
#include "ui/VeskLabel.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QAbstractButton;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;

// A long listing text's box that takes its text once it is in view. Forty descriptions of a few
// thousand characters, each laid out as it is set, would hold the window for every field, app or
// language chosen; off screen the text waits, and what the editor reads of it is the text it is
// to show, set or not. It is put in as the box scrolls or grows into view, is shown, or takes the
// focus (a Tab into it, before any scrolling). A box that waits also takes a new size only once
// it is in view: resized off the page (a new text size, a wider window), it would lay its text
// out for a view nobody sees.
class StoreDeferredText : public QObject {
public:
    // Lives as long as edit. A box that does not wait (one of a language's few fields, on a page
    // that shows them all) takes every text at once.
    StoreDeferredText(QPlainTextEdit *edit, bool waits);
    // Puts text in now when the box is in view, otherwise once it is.
    void setText(const QString &text);
    // The text the box shows or is to show; kept, so reading it costs nothing.
    const QString &text() const { return m_text; }
    bool isPending() const { return m_pending; }
    // Whether the box's text is being put in from here rather than typed.
    bool isSetting() const { return m_setting; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isInView() const;
    void put(const QString &text);
    void fill();
    void fillIfInView();
    void watchScrolling();
    // The size change held back while the box was out of view, given to it now.
    void takeSize();

    QPlainTextEdit *m_edit;
    QString m_text;
    bool m_waits;
    bool m_pending = false;
    bool m_setting = false;
    bool m_watching = false;
    bool m_sizePending = false;
    bool m_takingSize = false;
    QSize m_laidOutSize;
};

// What a listing text's editor showed at its last refresh: while it is the same, a refresh has
// nothing to do (a key typed into another language's editor).
struct StoreFieldSeen {
    bool hasDraft = false;
    QString text;
    bool edited = false;
    QString base;
    std::optional<QString> remote;
    // Other texts the editor's notes read (the keywords: the subtitle and the app name).
    QStringList others;
    friend bool operator==(const StoreFieldSeen &, const StoreFieldSeen &) = default;
};

// A listing text's "n / limit" counter, in the over colour past the limit. It counts again only
// when its text changes: a key typed in one editor does not count the texts of the others.
class StoreLengthCounter : public VeskLabel {
    Q_OBJECT
public:
    StoreLengthCounter(int limit, VeskTint overColor, QWidget *parent = nullptr);
    void count(const QString &text);
    bool isOver() const { return m_count > m_limit; }

private:
    int m_limit;
    VeskTint m_overColor;
    QString m_counted;
    int m_count = -1;
};

// How many of the languages a draft's text edits (language → field → text) have the field edited
// in: the count beside a field's tab or chip.
template <typename Edits, typename Field>
int storeEditedLanguages(const Edits &edits, const QStringList &languages, Field field) {
    int count = 0;
    for (const QString &language : languages)
        count += edits.value(language).contains(field) ? 1 : 0;
    return count;
}

// The text control of a listing text's editor: one line for a short text, a box of several lines
// for a long one, which takes its text once it is in view when it waits (StoreDeferredText). What
// the user types goes to typed; a text put in from here does not.
class StoreTextInput : public QObject {
public:
    // title is the line's placeholder; limit is the store's limit of the text in characters, if it
    // has one. Lives as long as parent.
    StoreTextInput(bool longText, std::optional<int> limit, bool waits, const QString &title,
                   std::function<void(const QString &)> typed, QObject *parent);
    QLineEdit *line() const { return m_line; }
    QPlainTextEdit *box() const { return m_box; }
    QWidget *control() const;
    // The text shown or, for a box out of view, to be shown.
    QString text() const;
    void setText(const QString &text);
    // The control's font at the text size; called once the control is in its frame, after the
    // frame's own font.
    void followFont(bool monospaced);

private:
    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_box = nullptr;
    StoreDeferredText *m_deferred = nullptr;
    bool m_setting = false;
};

// The start of a listing text's header: the language's name and code where the editor is one of
// a field's in every language, otherwise the field's title.
void storeFieldHeading(QHBoxLayout *header, bool showsLanguage, const QString &locale, const QString &fieldTitle);

// The tag beside a listing text's title for its state ("수정함", "충돌", "초과"), hidden while
// there is none.
class StoreStateTag : public QWidget {
    Q_OBJECT
public:
    explicit StoreStateTag(QWidget *parent = nullptr);
    void setTag(const std::optional<std::pair<QString, VeskTint>> &tag);
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// The choices of a listing text's conflict box, in a row: the store's text, or the one typed here.
struct StoreConflictChoices {
    QAbstractButton *useRemote;
    QAbstractButton *keepMine;
    QHBoxLayout *row;
};
StoreConflictChoices storeConflictChoices(const QString &useRemoteTitle);
