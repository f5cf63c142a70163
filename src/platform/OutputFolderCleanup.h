#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class StoredText;

// An output folder that a build made for itself and then left empty is removed again, so a
// failed build leaves no empty folders behind the user's back.
namespace OutputFolderCleanup {

// Creates the folder with its missing parents and returns the folders that did not exist before,
// cleaned of "." and "..", deepest first. The folder itself is made from the path as given.
// Throws DovenrikError when it cannot be created.
QStringList folderChain(const QString &outputFolder);

// Goes up the list that folderChain gave and removes each folder that holds nothing or only a
// Finder ".DS_Store". A folder someone else removed already is passed over; anything else in
// the way (another entry, a file or link where the folder was, an unreadable or unremovable
// folder) ends the walk quietly, so every folder above it stays. When something was removed,
// one line "빈 산출물 폴더 정리: " + the highest removed folder goes to log. Returns the folders
// removed, in the order removed.
// Removes folder when it is a real folder (not a link) holding nothing or only a Finder
// ".DS_Store"; true when it was removed.
bool removeIfEmpty(const QString &folder);

// The line is kept as what it says: a job shows its last log lines again after a restart.
QStringList removeEmptyFolders(const QStringList &folders, const std::function<void(const StoredText &)> &log);

} // namespace OutputFolderCleanup
