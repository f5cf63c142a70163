#pragma once

#include "kit/VeskPalette.h"
#include "testflight/TFRecords.h"
#include "ui/PlacingRow.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QPainter;

// One usage figure of a build: a label over a large count, tinted while the count is above zero
// and muted on a faint sunken fill otherwise.
class TFCountTile : public QWidget {
    Q_OBJECT
public:
    struct Figure {
        QString title;
        qint64 count = 0;
        VeskColor color = VeskColor::accent;
        friend bool operator==(const Figure &, const Figure &) = default;
    };
    explicit TFCountTile(const Figure &figure, QWidget *parent = nullptr);
    void setFigure(const Figure &figure);
    const Figure &figure() const { return m_figure; }
    bool isLit() const { return m_figure.count > 0; }
    // The colour both lines are drawn in.
    QColor textColor() const;
    // The five figures of the build detail's usage row; all zero without metrics.
    static QList<Figure> usageFigures(const std::optional<TFBuildMetrics> &metrics);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Figure m_figure;
};

// The usage tiles in a row, all as wide; where the width cannot hold them all beside each other
// whole, they take two rows or more, each tile still as wide as the others.
class TFCountTiles : public PlacingRow {
    Q_OBJECT
public:
    explicit TFCountTiles(const QList<TFCountTile::Figure> &figures, QWidget *parent = nullptr);
    QList<TFCountTile *> tiles() const { return m_tiles; }
    // How many tiles stand in a row at width.
    int columnsAt(int width) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void place() override;

private:
    QSize tileSize() const;

    QList<TFCountTile *> m_tiles;
};

// How far a build has come through upload, processing, internal test, beta review and external
// test, with the step that needs attention drawn red. The steps stand side by side, their titles
// wrapped between words under their markers; where the width cannot give each title its longest
// word, they go down the side instead, each title beside its marker. Titles are never cut.
class TFSteps : public QWidget {
    Q_OBJECT
public:
    enum class State { pending, current, done };
    static constexpr int stepCount = 5;

    explicit TFSteps(TFBuildStatus status, QWidget *parent = nullptr);
    void setStatus(TFBuildStatus status);
    TFBuildStatus status() const { return m_status; }

    static QStringList stepTitles();
    // The step the build is at; stepCount once every step is done.
    static int currentStep(TFBuildStatus status);
    static bool isProblem(TFBuildStatus status);
    static State stepState(TFBuildStatus status, int step);
    // The colours of the connector halves left and right of a step's marker; none where the
    // strip ends.
    static std::optional<VeskColor> leftConnector(TFBuildStatus status, int step);
    static std::optional<VeskColor> rightConnector(TFBuildStatus status, int step);
    static VeskColor labelColor(TFBuildStatus status, int step);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // Whether the steps stand side by side at width.
    static bool isAcross(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static double widestWord();
    static int downRowHeight(const QString &title, int width);
    void paintMarker(QPainter &painter, const QPointF &centre, int step) const;

    TFBuildStatus m_status;
};
