#pragma once

#include <QString>

#include <optional>

// Where iOS builds keep their archives: Xcode's archives folder, whose Organizer lists them.
namespace IPAArchiveExporter {

// customLocation is Xcode's "IDECustomDistributionArchivesLocation" preference: used when, trimmed
// of blanks and line ends, it starts with "/" and is more than "/"; otherwise the folder is
// "Library/Developer/Xcode/Archives" in home.
QString archivesDirectory(const std::optional<QString> &customLocation, const QString &home);
// The same with Xcode's preference and the user's home folder.
QString archivesDirectory();

} // namespace IPAArchiveExporter
