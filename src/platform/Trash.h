#pragma once

#include "base/DovenrikError.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

// Why an item could not go to the Trash. noTrash: its volume has no Trash this user may use
// (no writable top folder, a Trash folder that is a link or someone else's, or a rename that
// would cross volumes); failed: anything else, such as missing permissions on the item;
// notDeleted: removing it at once, without the Trash, failed.
class TrashError : public DovenrikError {
public:
    enum class Kind { noTrash, failed, notDeleted };
    TrashError(Kind kind, QString path, int code);

    Kind kind() const { return m_kind; }
    const QString &path() const { return m_path; }
    int code() const { return m_code; } // errno of the step that failed, 0 when none

private:
    Kind m_kind;
    QString m_path;
    int m_code;
};

// The freedesktop.org Trash: an item is renamed into the Trash of its own volume (the home
// Trash under $XDG_DATA_HOME, or a .Trash-$uid folder at the top of another volume) next to an
// info file that says where it came from, so the file manager can put it back. Items are only
// ever renamed, never copied: trashing a tree of any size costs one rename. A symbolic link is
// moved as the link; its target is never touched.
namespace Trash {

// Where the Trashes are; tests give their own.
struct Places {
    QString homeTrash;
    // The top folder of the volume that holds folder (a canonical path).
    std::function<QString(const QString &folder)> volumeRoot;
};
Places defaultPlaces();
// $XDG_DATA_HOME/Trash, or ~/.local/share/Trash.
QString homeTrashFolder();
// The mount point above folder: the last ancestor on the same device.
QString volumeRootOf(const QString &folder);

// Moves the item at path into the Trash; returns where it now lies. Throws TrashError.
QString moveToTrash(const QString &path, const Places &places = defaultPlaces());

// Removes the item at once: a link or file is unlinked, a folder removed with everything in it,
// links inside removed as links. Throws TrashError (notDeleted) naming what could not be removed.
void removeNow(const QString &path);

// True when error, or one of the errors nested in it (at most eight in all), says that the
// volume has no Trash.
bool isTrashUnavailable(const std::exception &error);

struct Result {
    QStringList trashed;             // moved to the Trash
    QStringList deletedWithoutTrash; // removed at once: their volume has no Trash
    QStringList missing;             // nothing was there (a dangling link counts as nothing)
    // The item the run stopped at, with why in the user's words, and the items after it, left
    // where they were: what went before stays gone, and a report says both. Empty when every
    // item was done.
    QString stoppedAt = {};
    QString stopReason = {};
    QStringList notTried = {};

    bool operator==(const Result &) const = default;
    // Whether everything that went can be restored from the Trash: the reports say "moved to the
    // Trash" then, else "cleaned up", each as a sentence of its own.
    bool intoTrash() const { return deletedWithoutTrash.isEmpty(); }
};

using Mover = std::function<QString(const QString &path)>;

// Each item in order: missing, trashed, or removed at once when its volume has no Trash. Stops
// at the first other failure and records it in the result (stoppedAt); what was done before
// stays done, and the result says so. With held given,
// an item whose volume has no Trash is left in place and appended there instead, so the caller
// can ask the user before anything is deleted for good.
Result trashItems(const QStringList &paths, const Mover &mover = {}, QStringList *held = nullptr);

// texts joined by separator; beyond limit, the first limit texts and "외 N개".
QString listPreview(const QStringList &texts, int limit, const QString &separator);
// The warning that names the items removed without the Trash; none when there are none.
std::optional<QString> report(const QStringList &deletedWithoutTrash);
// The warning that names the items a stopped run left untouched; none when it did not stop
// before any.
std::optional<QString> notTriedReport(const Result &result);

} // namespace Trash
