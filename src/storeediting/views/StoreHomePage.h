#pragma once

#include "kit/VeskPalette.h"

#include <QList>
#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class VeskSurface;

// What the home pages of both listing editors are built on: a main column that scrolls (the next
// step, the app or version card, and two cards that stand side by side where two fit) and, on
// the right, the activity column with its header and its rows, newest first. Each store fills
// the column and the rows with its own.
class StoreHomePage : public QWidget {
    Q_OBJECT
public:
    explicit StoreHomePage(QWidget *parent = nullptr);

    // A card of the main column.
    static VeskSurface *card();
    bool cardsSideBySide() const { return m_sideBySide; }

protected:
    // Adds a part to the main column, below the ones added before.
    void addToMain(QWidget *part);
    // The two cards below the parts, side by side where two of them fit; the box that holds them.
    QWidget *addCards(QWidget *first, QWidget *second);
    // Something at the trailing end of the activity header (a switch).
    void addToActivityHeader(QWidget *trailing);
    // The activity rows made anew; "아직 기록이 없습니다." without any.
    void showActivity(const QList<QWidget *> &rows);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeCards();

    QWidget *m_main = nullptr;
    QVBoxLayout *m_mainColumn = nullptr;
    QBoxLayout *m_cards = nullptr;
    QHBoxLayout *m_activityHeader = nullptr;
    QVBoxLayout *m_activityRows = nullptr;
    bool m_sideBySide = false;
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
