#include "storeimages/views/StoreShotGalleryParts.h"

#include "kit/VeskPalette.h"
#include "storeimages/views/StoreShotList.h"
#include "storeimages/views/StoreShotTile.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"

#include <QCoreApplication>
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

namespace {
struct StoreShotGalleryTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreShotGallery)
};

QAbstractButton *stepButton(const char *symbol, const QString &name, QWidget *parent) {
    auto *button = new VeskOutlineButton(QString(), false, 36, parent);
    button->setSymbol(QLatin1String(symbol));
    button->setAccessibleName(name);
    return button;
}
} // namespace

StoreShotGalleryStage buildStoreShotGalleryStage(QWidget *preview, StorePreviewImages &images,
                                                 const StoreShotStripActions &actions, QWidget *parent) {
    StoreShotGalleryStage stage;
    stage.column = new QWidget(parent);
    auto *column = new QVBoxLayout(stage.column);
    column->setContentsMargins(22, 0, 22, 22);
    column->setSpacing(14);
    auto *previewRow = new QHBoxLayout;
    previewRow->setSpacing(14);
    stage.previous = stepButton("chevron.left", StoreShotGalleryTexts::tr("이전"), stage.column);
    stage.next = stepButton("chevron.right", StoreShotGalleryTexts::tr("다음"), stage.column);
    preview->setParent(stage.column);
    previewRow->addWidget(stage.previous);
    previewRow->addWidget(preview, 1);
    previewRow->addWidget(stage.next);
    column->addLayout(previewRow, 1);

    stage.strip = new StoreShotList(StoreShotList::Style::strip, images);
    stage.stripScroll = storeShotStripScroll(stage.strip, stage.column);
    column->addWidget(stage.stripScroll);
    QObject::connect(stage.strip, &StoreShotList::tapped, stage.column, actions.select);
    QObject::connect(stage.strip, &StoreShotList::removeRequested, stage.column, actions.remove);
    QObject::connect(stage.strip, &StoreShotList::dragEnded, stage.column,
                     [actions](const QStringList &order, int selected) {
                         if (selected >= 0) actions.select(selected);
                         actions.commitOrder(order);
                     });
    return stage;
}

void showStoreShotStrip(const StoreShotGalleryStage &stage, const StoreShotStripState &state) {
    StoreShotList *strip = stage.strip;
    if (!strip->reorder().isDragging()) {
        strip->setRemoval(state.removable, state.removalEnabled, state.removeHelp);
        strip->setEntries(state.entries, state.aspect);
    }
    strip->setStripHeight(state.height);
    strip->setCanReorder(state.canReorder);
    strip->setSelectedIndex(state.selected);
    strip->setHelp(state.canReorder ? StoreShotGalleryTexts::tr("누르면 크게 보기 · 끌어서 순서 바꾸기") : QString());
    // Room for the sideways scroll bar under the tiles when the strip is longer than the row.
    stage.stripScroll->setFixedHeight(state.height + 10 + 12);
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
    LayoutEmptying::empty(details, LayoutEmptying::Disposal::later);
}
