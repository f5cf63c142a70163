#pragma once

#include <QWidget>

class QScrollArea;
class QVBoxLayout;
class StoreShotBadge;
class StoreShotList;
class VeskLabel;

// What the galleries of both listing editors draw alike.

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

// Takes the rows of the describing panel out; they are deleted later, as one of them may be the
// button whose click led here.
void clearStoreShotDetails(QVBoxLayout *details);
