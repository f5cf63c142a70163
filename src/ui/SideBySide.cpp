#include "ui/SideBySide.h"

#include <algorithm>

namespace {

// As layouts do: a widget whose height follows its width keeps only a minimum set on it; its
// minimum hint may be a taller one, for a narrower width.
int heightAt(const QWidget *widget, int width) {
    if (widget->hasHeightForWidth()) return std::max(widget->heightForWidth(width), widget->minimumHeight());
    return std::max({widget->sizeHint().height(), widget->minimumSizeHint().height(), widget->minimumHeight()});
}

} // namespace

SideBySide::SideBySide(const QList<QWidget *> &widgets, int spacing, QWidget *parent)
    : PlacingRow(parent), m_spacing(spacing) {
    for (QWidget *widget : widgets) {
        if (!widget) continue;
        widget->setParent(this);
        m_widgets << widget;
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QList<QWidget *> SideBySide::shown() const {
    QList<QWidget *> widgets;
    for (const QPointer<QWidget> &widget : m_widgets)
        // A new child counts as hidden too until its row is shown: only one hidden on purpose is out.
        if (widget && !(widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            widgets << widget.data();
    return widgets;
}

int SideBySide::besideWidth(const QList<QWidget *> &widgets) const {
    int widest = 0;
    for (const QWidget *widget : widgets)
        widest = std::max(widest, idealWidth(widget));
    const int count = int(widgets.size());
    return widest * count + m_spacing * std::max(0, count - 1);
}

bool SideBySide::besideAt(int width) const {
    const QList<QWidget *> widgets = shown();
    return widgets.size() < 2 || besideWidth(widgets) <= width;
}

int SideBySide::heightForWidth(int width) const {
    const QList<QWidget *> widgets = shown();
    const int count = int(widgets.size());
    int height = 0;
    if (besideAt(width)) {
        const int share = count ? (width - m_spacing * (count - 1)) / count : width;
        for (const QWidget *widget : widgets)
            height = std::max(height, heightAt(widget, share));
        return height;
    }
    for (const QWidget *widget : widgets)
        height += heightAt(widget, width);
    return height + m_spacing * (count - 1);
}

QSize SideBySide::sizeHint() const {
    const int width = besideWidth(shown());
    return {width, heightForWidth(width)};
}

QSize SideBySide::minimumSizeHint() const {
    int width = 0;
    for (const QWidget *widget : shown())
        width = std::max({width, widget->minimumSizeHint().width(), widget->minimumWidth()});
    return {width, heightForWidth(width)};
}

void SideBySide::place() {
    const QList<QWidget *> widgets = shown();
    const int count = int(widgets.size());
    const int width = this->width();
    if (!besideAt(width)) {
        int y = 0;
        for (QWidget *widget : widgets) {
            const int height = heightAt(widget, width);
            widget->setGeometry(0, y, width, height);
            y += height + m_spacing;
        }
        return;
    }
    // Each at the top of the line with its own height; the last share takes what the division leaves.
    const int room = width - m_spacing * (count - 1);
    int x = 0;
    for (int i = 0; i < count; ++i) {
        const int share = i + 1 == count ? width - x : room / count;
        widgets[i]->setGeometry(x, 0, share, heightAt(widgets[i], share));
        x += share + m_spacing;
    }
}
