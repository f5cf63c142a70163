#pragma once

#include "storeimages/views/StoreShotReorder.h"
#include "storeimages/views/StoreShotTile.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>

class QMimeData;
class StorePreviewImages;

// The shots of one list as tiles, in a wrapping grid (each with its caption under it) or in a
// single strip (smaller, the shown one ringed, the others faded). A click on a tile reports it;
// a press that moves more than 4 points drags the shot, and the other tiles make room as the
// pointer passes over them; the new order is reported once, when the drag ends. Reorders travel as a drag of this list's own kind: a drag from another list or
// program never reorders this one, and files dropped on it are left to the widgets around it.
// Each tile takes the focus and answers keys: a move by one place ends as a drag that moved it
// there does, and Delete asks for its removal as its remove button does.
class StoreShotList : public QWidget {
    Q_OBJECT
public:
    enum class Style { grid, strip };

    StoreShotList(Style style, StorePreviewImages &images, QWidget *parent = nullptr);

    // What the list shows; aspect is the shape tiles take until their picture's own is known.
    void setEntries(const QList<StoreShotEntry> &entries, double aspect);
    const QList<StoreShotEntry> &entries() const { return m_entries; }
    // Grid: tiles per row at the width the list is given (their height is the width of one
    // column over aspect). Strip: the tiles' height.
    void setColumnCount(int columns);
    void setStripHeight(int height);
    void setCanReorder(bool canReorder);
    // Remove buttons: absent, shown, or shown but disabled.
    void setRemoval(bool shown, bool enabled, std::function<QString(const StoreShotEntry &)> help);
    void setHelp(const QString &help);
    // The shot shown large (strip: ringed and opaque); kept through a drag by its key.
    void setSelectedIndex(int index);
    int selectedIndex() const { return m_selected; }

    // The keys in the order shown now: the working order while a drag runs.
    QStringList shownKeys() const;
    const StoreShotReorder &reorder() const { return m_reorder; }
    QList<StoreShotTile *> tiles() const;
    StoreShotTile *tile(const QString &key) const;
    StoreShotRemoveButton *removeButton(const QString &key) const;
    // The tile under a point of the list, none over a gap.
    std::optional<QString> keyAt(const QPoint &pos) const;

    // The payload of a drag of key out of this list.
    QMimeData *dragData(const QString &key) const;
    static QString mimeType();

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void tapped(int index);
    void removeRequested(const QString &key);
    // A drag ended: the working order it left (the owner compares it with its list as it stands
    // now) and where the shot shown large went (-1 when none was shown).
    void dragEnded(const QStringList &order, int selected);
    void dragStateChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The keys a tile answers: Ctrl+Left and Ctrl+Right move its shot by one place, as a drag
    // does; Delete takes it out; Space and Return show it. Said in the tile's description.
    bool tileKey(const QString &key, QKeyEvent *event);
    QString keysHelp() const;
    struct Cell {
        QString key;
        QWidget *widget = nullptr;
        StoreShotTile *tile = nullptr;
        StoreShotRemoveButton *remove = nullptr;
        QWidget *caption = nullptr;
    };
    // Cells for the entries; keep holds on to the cells of entries that are still the same, a
    // shot added or taken away leaving the others' tiles (and their pictures) in place.
    void rebuild(bool keep = false);
    Cell makeCell(const StoreShotEntry &entry, int number);
    void place();
    void resizeTiles();
    // A tile's width in a grid of the given width.
    double columnWidthFor(int width) const;
    int tileWidthFor(const Cell &cell, int width) const;
    int cellWidthFor(const Cell &cell, int width) const;
    void restyleCells();
    std::optional<QString> draggedKeyOf(const QMimeData *mime) const;
    void finishDrag();
    int gridWidth() const;

    Style m_style;
    StorePreviewImages &m_images;
    QList<StoreShotEntry> m_entries;
    double m_aspect = 1.6;
    int m_columns = 4;
    int m_stripHeight = 80;
    bool m_canReorder = false;
    bool m_removeShown = false;
    bool m_removeEnabled = false;
    std::function<QString(const StoreShotEntry &)> m_removeHelp;
    QString m_help;
    int m_selected = 0;
    QList<Cell> m_cells;
    QLayout *m_layout;
    QByteArray m_token;
    StoreShotReorder m_reorder;
    std::optional<QString> m_pressKey;
    QPoint m_pressPos;
    bool m_pressDragged = false;
    bool m_resizingTiles = false;
    bool m_resizeQueued = false;
    bool m_tilesUnsized = true;
};
