#pragma once

#include "storeimages/views/StoreShotList.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace TestSupport {

// Where the pointer picks a tile up or passes over it: the middle of the tile's cell.
inline QPoint shotCellCentre(StoreShotList &list, const QString &key) {
    return list.tile(key)->parentWidget()->geometry().center();
}

// A reorder as the pointer makes it: picked up on one tile, carried over others, let go;
// beforeDrop runs while the tile is still held.
inline void dragShotTile(StoreShotList &list, const QString &key, const QStringList &over,
                         const std::function<void()> &beforeDrop = {}) {
    QCoreApplication::processEvents();
    std::unique_ptr<QMimeData> mime(list.dragData(key));
    QPoint at = shotCellCentre(list, key);
    QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &enter);
    for (const QString &target : over) {
        at = shotCellCentre(list, target);
        QDragMoveEvent move(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&list, &move);
    }
    if (beforeDrop) beforeDrop();
    QDropEvent drop(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &drop);
}

} // namespace TestSupport
