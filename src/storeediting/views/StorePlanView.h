#pragma once

#include "kit/KeyedListModel.h"
#include "kit/VeskPalette.h"

#include <QListView>
#include <QPointer>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>
#include <optional>

class QTextLayout;

// One side of a before/after comparison as the plan paints it: the side's text with its changed
// words bold on a tint of the side's colour (struck through on the old side), or "(비어 있음)"
// for an empty text; at most maxLines lines while folded, a first line of "…" when its start is
// left out. A marked side breaks its lines between words, as a document would; a plain one (the
// texts Google Play compares side by side) breaks them as a kit label does, its last line cut
// with "…". Its lines are laid out once per width and kept, shared by the copies of a side, and
// a folded side lays out only what its lines hold, never the rest of a long paragraph.
class StorePlanSide {
public:
    struct Run {
        QString text;
        bool changed = false;
        friend bool operator==(const Run &, const Run &) = default;
    };
    enum class Style { marked, plain };

    StorePlanSide() = default;
    StorePlanSide(QList<Run> runs, bool elided, bool oldSide, VeskColor color, int maxLines,
                  Style style = Style::marked);

    // The text as shown, without marks: "…" and a line break before an elided start.
    QString plainText() const;
    bool isEmptyText() const { return m_runs.isEmpty(); }
    int maxLines() const { return m_maxLines; }
    // How tall the side's lines are at a width, and how much of its runs they hold.
    int height(int width) const;
    qsizetype shownLength(int width) const;
    // Paints the lines at a width with their top left at topLeft.
    void paint(QPainter &painter, const QPointF &topLeft, int width) const;

    friend bool operator==(const StorePlanSide &a, const StorePlanSide &b) {
        return a.m_runs == b.m_runs && a.m_elided == b.m_elided && a.m_oldSide == b.m_oldSide &&
               a.m_color == b.m_color && a.m_maxLines == b.m_maxLines && a.m_style == b.m_style;
    }

private:
    struct Laid;
    struct Kept;
    const Laid &laidOut(int width) const;
    std::shared_ptr<Laid> layOutCut(int width, qsizetype length) const;

    QList<Run> m_runs;
    QString m_joined; // the runs' texts one after the other
    bool m_elided = false;
    bool m_oldSide = false;
    VeskColor m_color = VeskColor::ink;
    int m_maxLines = 0;
    Style m_style = Style::marked;
    std::shared_ptr<Kept> m_kept;
};

// One row of the plan's card list: a card's heading, a compared text, a line of note, or a part a
// store draws itself (screenshots, images, a list of one-line changes), shown over its row. A
// card is the run of rows between its first and its last.
struct StorePlanItem {
    enum class Kind { heading, comparison, note, part };
    // The App Store's raised card on the surface colour, or Google Play's on the page's own.
    enum class Look { raised, page };

    QString rowKey;
    Kind kind = Kind::heading;
    Look look = Look::raised;
    bool first = false;
    bool last = false;
    // A heading's title and second text; a comparison's title; a note's text.
    QString title;
    std::optional<QString> detail;
    // A comparison: the plan item it shows, which its revert and fold act on.
    QString id;
    QString counts;
    bool monospacedCounts = false;
    int places = 0; // changed places, a tag when there are any
    bool folds = false;
    bool expanded = false;
    QString unfoldLabel; // "전체 보기"
    QString foldLabel;   // "접기"
    // Google Play's header: the title and its counts go onto two lines before the buttons beside
    // them give way; else the buttons go onto a line below where all do not fit on one.
    bool titleWrapsFirst = false;
    QString beforeLabel;
    QString afterLabel;
    int sideGap = 8;
    StorePlanSide before;
    StorePlanSide after;
    // A part: the widget, laid over its row.
    QPointer<QWidget> part;
    // What its buttons do; not part of what it shows.
    std::function<void()> revert;
    std::function<void()> toggle;

    QString key() const { return rowKey; }
    friend bool operator==(const StorePlanItem &a, const StorePlanItem &b) {
        return a.rowKey == b.rowKey && a.kind == b.kind && a.look == b.look && a.first == b.first && a.last == b.last &&
               a.title == b.title && a.detail == b.detail && a.id == b.id && a.counts == b.counts &&
               a.monospacedCounts == b.monospacedCounts && a.places == b.places && a.folds == b.folds &&
               a.expanded == b.expanded && a.unfoldLabel == b.unfoldLabel && a.foldLabel == b.foldLabel &&
               a.titleWrapsFirst == b.titleWrapsFirst && a.beforeLabel == b.beforeLabel &&
               a.afterLabel == b.afterLabel && a.sideGap == b.sideGap && a.before == b.before && a.after == b.after &&
               a.part == b.part;
    }
};

// The rows of the card list, keyed: a rebuild that changes one card announces only its rows.
class StorePlanItemModel : public KeyedListModel<StorePlanItem> {
public:
    using KeyedListModel<StorePlanItem>::KeyedListModel;

    // Whether the rows' reverts act; they fade while a write runs.
    void setRevertsEnabled(bool enabled);
    bool revertsEnabled() const { return m_revertsEnabled; }
    // The row of a comparison's plan item; -1 for none.
    int rowOfItem(const QString &id) const;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    bool m_revertsEnabled = true;
};

// The plan's cards as one list whose delegate paints them from kept layouts: a card costs its
// rows' texts as far as they show, never a widget a line; the parts a store draws itself are
// widgets laid over their rows. A comparison's "전체 보기" or "접기" and its "되돌리기" are
// buttons drawn in its row: a click presses them, Tab moves from one to the next, through a
// part's own controls where its row comes (then on out of the list), Space or Return presses the
// one the keys are on, and a screen reader hears each row
// with its texts and each button by its name. As tall as its cards up to a limit, then it
// scrolls; under a button low in a short window it gives up its height first, down to a few rows.
class StorePlanView : public QListView {
    Q_OBJECT
public:
    explicit StorePlanView(QWidget *parent = nullptr);

    StorePlanItemModel *items() const { return m_model; }
    // The buttons of a row: where they are drawn in the viewport, whether they show and act.
    enum class Control { none, toggle, revert };
    QRect controlRect(int row, Control control);
    // Presses a button, as a click or a key does; refused while reverts do not act.
    void press(int row, Control control);
    // The row and button the keys are on; none while the list has no focus.
    std::pair<int, Control> focusedControl() const;
    bool showsFocusRing() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    static constexpr int limit = 520;
    static constexpr int shortest = 120;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    // The buttons the keys go through, in order: each comparison's fold toggle, then its revert.
    QList<std::pair<int, Control>> controls() const;
    // Where Tab stops inside the list, in the rows' order: a comparison's drawn buttons, and the
    // controls of a part a store draws itself (a screenshot change's 되돌리기), by their widget.
    struct Stop {
        std::pair<int, Control> control{-1, Control::none};
        QWidget *widget = nullptr;
    };
    QList<Stop> stops() const;
    qsizetype currentStop(const QList<Stop> &all) const;
    void goTo(const Stop &stop, Qt::FocusReason reason);
    // Out of the list to the next or previous control around it.
    void leave(bool next);
    // Entering a part's control by Tab from outside the list goes to the list's first or last stop.
    void partControlFocused(QWidget *control, Qt::FocusReason reason);
    void enterLater(Qt::FocusReason reason);
    Control controlAt(const QModelIndex &index, const QPoint &pos);
    void setFocusedControl(std::pair<int, Control> control);
    void placeParts();
    // A part's widget shown over its row: in the viewport, its controls in the list's Tab order.
    void adoptPart(QWidget *part);
    void fitHeight();

    StorePlanItemModel *m_model;
    std::pair<int, Control> m_focused{-1, Control::none};
    // The ring around the button the keys are on shows once the keys move, not after a click.
    bool m_showsFocus = false;
    std::pair<int, Control> m_pressed{-1, Control::none};
    int m_contentHeight = 0;
    bool m_placing = false;
    // While the list itself moves the keys between its stops.
    bool m_steering = false;
};
