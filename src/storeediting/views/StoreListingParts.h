#pragma once

#include "kit/VeskPalette.h"
#include "platform/ResultGuard.h"

#include <QAbstractButton>
#include <QFont>
#include <QGridLayout>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;
class VeskLabel;

// Pieces the App Store and the Google Play listing editors draw alike.

// A frameless, transparent scroll area over content that scrolls only downward.
QScrollArea *storePageScroll(QWidget *content, Qt::ScrollBarPolicy vertical = Qt::ScrollBarAsNeeded);

// Lays widgets out in rows of columns equal columns, each at the top of its cell. Widgets the grid
// held before are taken out first, and the stretch of columns no longer used is dropped.
template <typename Widget>
void storeFillGrid(QGridLayout *grid, const QList<Widget *> &widgets, int columns) {
    for (Widget *widget : widgets)
        grid->removeWidget(widget);
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnStretch(column, 0);
    for (int i = 0; i < widgets.size(); ++i) {
        grid->addWidget(widgets.at(i), i / columns, i % columns, Qt::AlignTop);
        widgets.at(i)->show();
    }
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
}

// Many similar pieces of a page (a field's editors in every language, the language cards of a
// plan) built a batch at a time: the first batch at once, what a screen shows, the rest one batch
// per turn of the event loop, so building them never holds the window for more than a frame.
// Starting again drops what the run before had left.
class StoreBatches : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // afterEach runs after every batch, done after the last.
    void start(QList<std::function<void()>> pieces, int first, int each, std::function<void()> afterEach = {},
               std::function<void()> done = {});
    void stop();
    bool isRunning() const { return !m_pieces.isEmpty(); }
    // Hides a widget the page no longer shows; it is deleted with a few others per turn once no
    // batch is left to build.
    void retire(QWidget *widget);

private:
    void run(int count);
    void deleteRetiredLater();
    void deleteRetired();

    Generation m_generation;
    QList<std::function<void()>> m_pieces;
    int m_each = 1;
    std::function<void()> m_afterEach;
    std::function<void()> m_done;
    QList<QPointer<QWidget>> m_retired;
    bool m_deletionDue = false;
};

// A borderless text button with an optional symbol before the text (a row's "되돌리기", a
// "전체 보기" toggle); faded when disabled.
class StorePlainButton : public QAbstractButton {
    Q_OBJECT
public:
    StorePlainButton(const QString &text, const QString &symbol, double points, QFont::Weight weight, VeskTint color,
                     QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont labelFont() const;

    QString m_symbol;
    double m_points;
    QFont::Weight m_weight;
    VeskTint m_color;
};

// A filled circle of one palette colour.
class StoreDot : public QWidget {
    Q_OBJECT
public:
    StoreDot(VeskTint color, double side, QWidget *parent = nullptr);
    void setColor(VeskTint color);
    VeskTint color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskTint m_color;
};

// The by-language page of a text section: two top-aligned columns of field editors, the second
// shown only when the pane is wide enough, with room below for the floating bar.
struct StoreLanguageColumns {
    QWidget *content;
    QWidget *left;
    QWidget *right;
};
StoreLanguageColumns storeLanguageColumns();

// The grid of the by-field page: one editor a language, with room below for the floating bar.
QGridLayout *storeEditorGrid(QWidget *content);

// Keeps the page of a by-field grid its length while another field's editors are made a batch at
// a time, scrolled to its top: the page, and with it the scroll bar, takes its new length once,
// when they are all there, rather than with the click and again with every batch.
class StoreGridLength : public QObject {
public:
    // Lives as long as grid.
    explicit StoreGridLength(QGridLayout *grid);
    // From now on the grid is at least as tall as it is now.
    void hold();
    // Places a batch: the grid is then as tall as its rows or as it was held, whichever is taller.
    void place(const std::function<void()> &placeBatch);
    // The grid is as tall as its rows again.
    void release();

private:
    void setHeld(int height);

    QGridLayout *m_grid;
    QSpacerItem *m_spacer;
    int m_held = 0;
};

// The accent-coloured card of the next step: a faded overline, the step's title and its detail;
// the page puts its own action at the end of row().
class StoreNextStepCard : public QWidget {
    Q_OBJECT
public:
    explicit StoreNextStepCard(const QString &overline, QWidget *parent = nullptr);
    VeskLabel *title() const { return m_title; }
    VeskLabel *detail() const { return m_detail; }
    QHBoxLayout *row() const { return m_row; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *m_row;
    VeskLabel *m_title;
    VeskLabel *m_detail;
};

// The light button on the accent-coloured next-step card.
class StoreInverseButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit StoreInverseButton(const QString &text, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A language of a text page's list: its name and code, "원문" for the listing's first language,
// the number of edited fields, and for a language only the draft has, "새 언어" with a button
// (its help text given by the store) that takes it out again.
class StoreLanguageRow : public QAbstractButton {
    Q_OBJECT
public:
    StoreLanguageRow(QString code, bool primary, bool added, const QString &cancelHelp, std::function<void()> cancel,
                     QWidget *parent = nullptr);
    const QString &code() const { return m_code; }
    bool isAdded() const { return m_added; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setEditCount(int count);
    int editCount() const { return m_count; }
    QAbstractButton *cancelButton() const { return m_cancel; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_code;
    QString m_name;
    VeskLabel *m_nameLabel = nullptr;
    bool m_added;
    bool m_selected = false;
    int m_count = -1;
    QWidget *m_countHolder = nullptr;
    QAbstractButton *m_cancel = nullptr;
};

// Takes a text section's language rows out of their list. A row's own cancel button can start
// this, so the rows are deleted once the click is over.
void storeDropLanguageRows(QVBoxLayout *list, QList<StoreLanguageRow *> &rows);
