#pragma once

#include <QEvent>
#include <QWidget>

#include <algorithm>

// A row that places its children itself, by width, instead of through a layout. Without a layout
// nothing tells it when a child's size hint changes (a text or the text size), so it asks for room
// again on each layout request and places its children after that and after each resize.
class PlacingRow : public QWidget {
public:
    using QWidget::QWidget;
    bool hasHeightForWidth() const override { return true; }

protected:
    // Sets the children's geometry for the row's current width.
    virtual void place() = 0;

    // The width a child shows whole at, and the least it may be given.
    static int idealWidth(const QWidget *widget) {
        return std::max({widget->sizeHint().width(), widget->minimumSizeHint().width(), widget->minimumWidth()});
    }
    static int leastWidth(const QWidget *widget) {
        return std::max(widget->minimumSizeHint().width(), widget->minimumWidth());
    }

    bool event(QEvent *event) override {
        if (event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            place();
        }
        return QWidget::event(event);
    }
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        place();
    }
};
