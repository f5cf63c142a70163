#include "ui/WidgetBox.h"

#include "ui/FlowLayout.h"

#include <QBoxLayout>
#include <QWidget>

namespace WidgetBox {

QWidget *inLayout(QWidget *parent, QLayout *layout, int spacing, const QList<QWidget *> &widgets) {
    auto *holder = new QWidget(parent);
    holder->setLayout(layout);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *widget : widgets)
        if (widget) {
            widget->setParent(holder);
            layout->addWidget(widget);
        }
    return holder;
}

QWidget *row(QWidget *parent, int spacing, const QList<QWidget *> &widgets, bool stretch) {
    auto *layout = new QHBoxLayout;
    QWidget *holder = inLayout(parent, layout, spacing, widgets);
    if (stretch)
        layout->addStretch();
    return holder;
}

QWidget *column(QWidget *parent, int spacing, const QList<QWidget *> &widgets) {
    return inLayout(parent, new QVBoxLayout, spacing, widgets);
}

QWidget *flow(QWidget *parent, int spacing, const QList<QWidget *> &widgets) {
    return inLayout(parent, new FlowLayout(spacing), spacing, widgets);
}

namespace {

QWidget *line(QWidget *parent, QBoxLayout *layout, int spacing, const QList<QWidget *> &widgets,
              const Setting &setting) {
    auto *holder = new QWidget(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    holder->setLayout(layout);
    const bool across =
        layout->direction() == QBoxLayout::LeftToRight || layout->direction() == QBoxLayout::RightToLeft;
    for (QWidget *widget : widgets) {
        if (!widget) {
            if (setting.nullIsGap) layout->addStretch(1);
            continue;
        }
        const QSizePolicy::Policy along =
            across ? widget->sizePolicy().horizontalPolicy() : widget->sizePolicy().verticalPolicy();
        const int stretch = setting.expandingStretches && along == QSizePolicy::Expanding ? 1 : 0;
        const bool keepsWidth = !across && widget->hasHeightForWidth();
        layout->addWidget(widget, stretch, keepsWidth ? Qt::Alignment() : setting.alignment);
    }
    if (setting.endStretch) layout->addStretch(1);
    return holder;
}

} // namespace

QWidget *row(QWidget *parent, int spacing, const QList<QWidget *> &widgets, const Setting &setting) {
    return line(parent, new QHBoxLayout, spacing, widgets, setting);
}

QWidget *column(QWidget *parent, int spacing, const QList<QWidget *> &widgets, const Setting &setting) {
    return line(parent, new QVBoxLayout, spacing, widgets, setting);
}

QHBoxLayout *rowLayout(int spacing, QWidget *owner, const QMargins &margins) {
    auto *layout = new QHBoxLayout(owner);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

QVBoxLayout *columnLayout(int spacing, QWidget *owner, const QMargins &margins) {
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace WidgetBox
