#pragma once

#include "kit/VeskPalette.h"

#include <QMargins>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QVBoxLayout;

// The filled backgrounds the library screen's panes are built on: a palette colour, rounded
// when given a radius, drawn only while shown is set (a sidebar row fills only when chosen).
class PaneFill : public QWidget {
public:
    PaneFill(VeskColor color, double radius, QWidget *parent = nullptr);
    // Outlined with a 1-point line of stroke.
    PaneFill(VeskColor color, double radius, VeskColor stroke, QWidget *parent = nullptr);
    void setShown(bool shown);
    // Wants preferred points across and gives them up down to minimum when its row is short.
    void setWidthRange(int minimum, int preferred);
    QSize sizeHint() const override;

    // A top-left aligned vertical stack on host with the given spacing and margins.
    static QVBoxLayout *column(QWidget *host, int spacing, const QMargins &margins = {});

    // The frame of a selected library's pane: a padded row holding the column of details on
    // the left (added here) and whatever the pane puts on its right.
    struct DetailFrame {
        QHBoxLayout *row;
        QWidget *left;
        QVBoxLayout *leftColumn;
    };
    static DetailFrame detailFrame(QWidget *pane);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskColor m_color;
    double m_radius;
    bool m_shown = true;
    std::optional<VeskColor> m_stroke;
    std::optional<int> m_preferredWidth;
};
