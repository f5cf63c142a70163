#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace StoreEditing {

// What reached the store of one image list's change. Both stores' plans carry it, so it stands
// apart from the after-write rule that reads it.
struct SlotLanding {
    QStringList removed;             // store images deleted
    QMap<QString, QString> uploaded; // staged path → the store image it became (empty: not read yet)
    std::optional<QStringList> order; // the store's images in its order, when the write set or read it
    bool whole = false;               // every request of the change landed
};

} // namespace StoreEditing
