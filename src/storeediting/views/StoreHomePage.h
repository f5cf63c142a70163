#pragma once

#include "kit/VeskPalette.h"

#include <QList>
#include <QObject>
#include <QWidget>

#include <memory>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class VeskSurface;

class StoreHomePage;

// What one store gives the home page (StoreHomePage): its parts of the main column (the next
// step, the app or version card, the two cards that stand side by side where two fit) and the
// switch at the end of the activity header, made once when the page takes the source, and the
// activity rows, handed to the page again whenever they change. The parts are the store's own
// and redraw from its signals.
class StoreHomeSource : public QObject {
    Q_OBJECT
public:
    ~StoreHomeSource() override;

    // The page this source feeds, once the page has taken it.
    StoreHomePage *page() const { return m_page; }
    void attach(StoreHomePage *page) { m_page = page; }

    // Fills the page, once: addToMain, addCards and addToActivityHeader, then the first
    // showActivity.
    virtual void build(StoreHomePage &page) = 0;

private:
    StoreHomePage *m_page = nullptr;
};

// The home page of both listing editors: a main column that scrolls (what its source puts there)
// and, on the right, the activity column with its header and its rows, newest first.
class StoreHomePage : public QWidget {
    Q_OBJECT
public:
    explicit StoreHomePage(std::unique_ptr<StoreHomeSource> source, QWidget *parent = nullptr);
    ~StoreHomePage() override;

    StoreHomeSource &source() const { return *m_source; }

    // A card of the main column.
    static VeskSurface *card();
    bool cardsSideBySide() const { return m_sideBySide; }

    // ---- For the source ----------------------------------------------------------------------
    // Adds a part to the main column, below the ones added before.
    void addToMain(QWidget *part);
    // The two cards below the parts, side by side where two of them fit; the box that holds them.
    QWidget *addCards(QWidget *first, QWidget *second);
    // Something at the trailing end of the activity header (a switch).
    void addToActivityHeader(QWidget *trailing);
    // The activity rows made anew; "아직 기록이 없습니다." without any.
    void showActivity(const QList<QWidget *> &rows);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeCards();

    QWidget *m_main = nullptr;
    QVBoxLayout *m_mainColumn = nullptr;
    QBoxLayout *m_cards = nullptr;
    QHBoxLayout *m_activityHeader = nullptr;
    QVBoxLayout *m_activityRows = nullptr;
    bool m_sideBySide = false;
    // Last, so that it goes first: the store's parts stop redrawing before the widgets go.
    std::unique_ptr<StoreHomeSource> m_source;
};

// One row of the activity column: a dot in the entry's colour, level with the first line, the
// entry's texts beside it, and a hairline over its top edge.
class StoreActivityRow : public QWidget {
    Q_OBJECT
public:
    StoreActivityRow(VeskTint dot, const QList<QWidget *> &texts, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
