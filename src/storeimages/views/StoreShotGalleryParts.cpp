#include "storeimages/views/StoreShotGalleryParts.h"

#include "kit/VeskPalette.h"
#include "storeimages/views/StoreShotList.h"
#include "storeimages/views/StoreShotTile.h"
#include "ui/VeskLabel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

StoreShotGalleryPanel::StoreShotGalleryPanel(QWidget *parent) : QWidget(parent) {
    setFixedWidth(320);
}

void StoreShotGalleryPanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), VeskPalette::surface());
    painter.fillRect(QRect(0, 0, 1, height()), VeskPalette::hairline());
}

QScrollArea *storeShotStripScroll(StoreShotList *strip, QWidget *parent) {
    auto *scroll = new QScrollArea(parent);
    scroll->setWidget(strip);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

StoreShotGalleryHeading addStoreShotGalleryHeading(QVBoxLayout *column, QWidget *parent) {
    StoreShotGalleryHeading heading;
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    heading.badge = new StoreShotBadge(13, VeskColor::onAccent, VeskColor::accent, 6, 8, 24, parent);
    heading.counter = new VeskLabel(QString(), 14, QFont::DemiBold, VeskColor::ink, parent);
    header->addWidget(heading.badge);
    header->addWidget(heading.counter, 1);
    column->addLayout(header);
    heading.fileName = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkSecondary, parent);
    heading.fileName->setFontSpec(12, QFont::Normal, true);
    heading.fileName->setElide(Qt::ElideMiddle);
    heading.fileName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(heading.fileName);
    return heading;
}

void clearStoreShotDetails(QVBoxLayout *details) {
    while (QLayoutItem *item = details->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}
