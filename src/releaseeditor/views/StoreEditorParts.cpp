#include "releaseeditor/views/StoreEditorParts.h"

#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QHBoxLayout>

#include <QLayout>
#include <QPainter>

void StoreEditorParts::clear(QLayout *layout) {
    LayoutEmptying::empty(layout, LayoutEmptying::Disposal::now);
}

QWidget *StoreEditorParts::filled(VeskColor color) {
    auto *widget = new QWidget;
    widget->setAutoFillBackground(true);
    VeskStyle::follow(widget, [widget, color] {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, VeskPalette::resolve(color));
        widget->setPalette(palette);
    });
    return widget;
}

QWidget *StoreEditorParts::checkRow(const StoreSync::Check &check, double markSize, double titlePoints,
                                    double detailPoints, int spacing) {
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->addWidget(new VeskStatusIcon(check.passed ? VeskTone::ok : VeskTone::warn, markSize));
    row->addWidget(new VeskLabel(check.title, titlePoints, QFont::Normal, VeskColor::ink));
    row->addStretch(1);
    auto *detail = new VeskLabel(check.detail, detailPoints, QFont::Normal, VeskColor::inkTertiary);
    detail->setElide(Qt::ElideRight);
    detail->setMinimumWidth(40);
    row->addWidget(detail);
    return line;
}
