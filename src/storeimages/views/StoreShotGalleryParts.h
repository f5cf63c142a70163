#pragma once

#include "storeimages/views/StoreShotTile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QScrollArea;
class QVBoxLayout;
class StorePreviewImages;
class StoreShotBadge;
class StoreShotList;
class VeskLabel;

// The pieces of the images page's gallery (StoreShotGallery).

// The describing panel beside the large picture: surface colour with a hairline along its leading
// edge, 320 points wide.
class StoreShotGalleryPanel : public QWidget {
    Q_OBJECT
public:
    explicit StoreShotGalleryPanel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The scroll area of a gallery's strip: the strip fills its height, and a list longer than the
// row scrolls sideways.
QScrollArea *storeShotStripScroll(StoreShotList *strip, QWidget *parent);

// The top of the describing panel: the position badge beside the "n / m" counter, and the file
// name under them, cut in the middle.
struct StoreShotGalleryHeading {
    StoreShotBadge *badge = nullptr;
    VeskLabel *counter = nullptr;
    VeskLabel *fileName = nullptr;
};
StoreShotGalleryHeading addStoreShotGalleryHeading(QVBoxLayout *column, QWidget *parent);

// The main column of a gallery: the large picture (the gallery's own widget) between the previous
// and the next buttons, over the strip of every shot. It fits the page and does not scroll: the
// page ends above the bottom bar while it shows, so it needs no room of its own for the bar.
struct StoreShotGalleryStage {
    QWidget *column = nullptr;
    QAbstractButton *previous = nullptr;
    QAbstractButton *next = nullptr;
    StoreShotList *strip = nullptr;
    QScrollArea *stripScroll = nullptr;
};
// What the strip asks of its gallery's section: show a shot, remove one, take a new order
// (after a drag, which may also have moved the selection).
struct StoreShotStripActions {
    std::function<void(int)> select;
    std::function<void(const QString &)> remove;
    std::function<void(const QStringList &)> commitOrder;
};
StoreShotGalleryStage buildStoreShotGalleryStage(QWidget *preview, StorePreviewImages &images,
                                                 const StoreShotStripActions &actions, QWidget *parent);

// What the strip shows: the entries (left as they are while a drag runs), their remove buttons,
// its height, whether the shots can be dragged into another order and which one is selected.
struct StoreShotStripState {
    QList<StoreShotEntry> entries;
    double aspect = 1;
    bool removable = false;
    bool removalEnabled = true;
    std::function<QString(const StoreShotEntry &)> removeHelp;
    int height = 0;
    bool canReorder = false;
    int selected = 0;
};
void showStoreShotStrip(const StoreShotGalleryStage &stage, const StoreShotStripState &state);

// Takes the rows of the describing panel out; they are deleted later, as one of them may be the
// button whose click led here.
void clearStoreShotDetails(QVBoxLayout *details);
