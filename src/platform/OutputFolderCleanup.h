#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// An output folder that a build made for itself and then left empty is removed again, so a
// failed build leaves no empty folders behind the user's back.
namespace OutputFolderCleanup {

// Creates the folder with its missing parents and returns the folders that did not exist before,
// deepest first. Throws DovenrikError when it cannot be created.
QStringList folderChain(const QString &outputFolder);
// Removes each listed folder that exists and holds nothing but ".DS_Store", logging
// "빈 산출물 폴더 정리: " + path for each; failures are ignored.
void removeEmptyFolders(const QStringList &folders, const std::function<void(const QString &)> &log);

} // namespace OutputFolderCleanup
