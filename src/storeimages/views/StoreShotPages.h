#pragma once

#include <QPointer>
#include <QStackedWidget>

class QScrollArea;
class StorePreviewImages;
class StoreShotList;

// The pages under the controls of a shot list, in both listing editors: the empty state, the grid
// in a scroll area and the gallery. A stack asks for the room of its largest page; only the page
// in view counts here, so the gallery's height does not push the grid past the bottom of the
// window.
class StoreShotPages : public QStackedWidget {
    Q_OBJECT
public:
    // side: the room left and right of the grid.
    StoreShotPages(StorePreviewImages &images, int side, QWidget *parent = nullptr);

    StoreShotList *grid() const { return m_grid; }
    // The empty state shown last; none before the list was first empty.
    QWidget *emptyState() const { return m_empty; }
    // The gallery's page, added once it is built.
    void addGallery(QWidget *gallery);

    // Puts a freshly built empty state in place of the last one and shows it.
    void showEmptyState(QWidget *empty);
    void showGrid();
    void showGallery();

private:
    QScrollArea *m_emptyScroll;
    QWidget *m_emptyHolder;
    QPointer<QWidget> m_empty;
    QScrollArea *m_gridScroll;
    StoreShotList *m_grid;
    QWidget *m_gallery = nullptr;
};
