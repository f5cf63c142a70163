#pragma once

#include "kit/VeskPalette.h"
#include "storeediting/views/StoreListingParts.h"
#include "storeediting/views/StoreWordDiff.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QHBoxLayout;

// One side of a before/after comparison: the side's text with its changed words on a tinted,
// bold background (struck through on the old side), or "(비어 있음)" for an empty text; at most
// maxLines lines while folded. The texts come from the listing, so they are always escaped. A
// folded side lays out and shows only what its lines hold: the label is given the text of those
// lines at its width, never the rest of a long paragraph.
class StoreMarkedText : public QLabel {
    Q_OBJECT
public:
    struct Run {
        QString text;
        bool changed = false;
    };
    StoreMarkedText(QList<Run> runs, bool elided, bool oldSide, VeskColor sideColor, QWidget *parent = nullptr);
    ~StoreMarkedText() override;
    void setRuns(QList<Run> runs, bool elided);
    void setMaxLines(int lines);
    // The text as shown, without marks.
    QString plainText() const;
    // The whole marked text, of which the label holds what its lines show.
    QString markedText() const { return markedHtml(-1); }
    bool isEmptyText() const { return m_runs.isEmpty(); }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void takeRuns(QList<Run> runs);
    void restyle();
    // The marked text of the runs' first length characters (all of them when length < 0).
    QString markedHtml(qsizetype length) const;
    // The label's text: what the shown lines hold at the label's width.
    void showShownText();
    // The height of the first maxLines lines at width; whole tells whether they are all of them,
    // ideal how wide the widest line is.
    int limitedHeight(int width, bool *whole = nullptr, int *ideal = nullptr) const;
    // The text laid out at a width without margins: its lines hold for widths from the widest
    // line up to that width. shown: how many characters of the runs those lines hold.
    struct Layout {
        int widest = 0;
        int width = 0;
        int height = 0;
        bool whole = true;
        qsizetype shown = 0;
        int wholeHeight = 0; // of all of a whole text, as a document lays it out
    };
    // The first maxLines lines of the text, laid out from a cut of it that holds them.
    Layout layOut(int textWidth) const;
    // The first maxLines lines of the runs' first length characters (all when length < 0).
    Layout layOutCut(int textWidth, qsizetype length) const;
    // The kept layout that holds for width (with the margins).
    Layout layoutFor(int width) const;

    QList<Run> m_runs;
    QString m_joined; // the runs' texts one after the other
    bool m_elided;
    bool m_oldSide;
    VeskColor m_sideColor;
    int m_maxLines = 0;
    qsizetype m_labelHolds = -2; // how much of the runs the label's text holds (-1: all, -2: made anew)
    bool m_sized = false;        // the label had a width of its own
    void forgetSizes();
    // What the layouts ask again and again, for the text and font set now.
    mutable QHash<int, int> m_heights; // by width
    mutable QList<Layout> m_layouts;
    mutable std::optional<QSize> m_sizeHint;
    mutable std::optional<QSize> m_minimumSizeHint;
    mutable std::optional<double> m_narrowest;
};

// One side of a before/after comparison: its label ("이전", "이후") in a column that grows with
// the text size and the label's font, gap points before the side's text, on the side's colour
// at 8 % with a bar along the leading edge.
class StorePlanSideBox : public QWidget {
    Q_OBJECT
public:
    StorePlanSideBox(const QString &label, VeskColor color, QWidget *body, int gap, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskColor m_color;
};

// A plan row that compares an old and a new text word by word: title, character counts, the
// number of changed places, a fold toggle for long texts, the revert button and the two boxes.
class StorePlanComparisonRow : public QWidget {
    Q_OBJECT
public:
    // comparison is StoreWordDiff::compare(oldText, newText), which the panel keeps for the pair.
    StorePlanComparisonRow(const QString &id, const QString &title, const QString &oldText, const QString &newText,
                           const StoreWordDiff::Comparison &comparison, bool expanded, bool revertEnabled,
                           std::function<void()> revert, std::function<void(const QString &)> toggle,
                           QWidget *parent = nullptr);
    // The marks of the same pair, once they are known: the row stays, with its buttons.
    void showComparison(const StoreWordDiff::Comparison &comparison);
    const QString &id() const { return m_id; }
    int changedPlaces() const { return m_places; }
    bool isLong() const { return m_long; }
    bool isExpanded() const { return m_expanded; }
    QAbstractButton *toggleButton() const { return m_toggle; }
    QAbstractButton *revertButton() const { return m_revert; }
    StoreMarkedText *oldBody() const { return m_oldBody; }
    StoreMarkedText *newBody() const { return m_newBody; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The buttons beside the title and counts where all fit on one line, else on a line below.
    void placeHeader();

    QString m_id;
    int m_places = 0;
    bool m_long = false;
    bool m_expanded = false;
    QAbstractButton *m_toggle = nullptr;
    QAbstractButton *m_revert = nullptr;
    QHBoxLayout *m_header = nullptr;
    QBoxLayout *m_headerBox = nullptr;
    QWidget *m_lead = nullptr;
    QWidget *m_actions = nullptr;
    QWidget *m_counts = nullptr;
    QWidget *m_placesTag = nullptr;
    StoreMarkedText *m_oldBody = nullptr;
    StoreMarkedText *m_newBody = nullptr;
};

// The revert button every plan item shows; it runs the item's action at once.
StorePlainButton *storePlanRevertButton(bool enabled, std::function<void()> action);

