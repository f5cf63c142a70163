#pragma once

#include "dependencymodel/ProjectDependency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The prebuilt frameworks, XCFrameworks and static libraries a project file lists, found in the
// project's tree with their version (Info.plist or file name) and the vendor note of the nearest
// README above them.
namespace IOSDependencyInspector {

// Files that could not be read are named in refusals when it is given (see readProjectFile).
QList<ProjectDependency> embeddedBinaries(const QString &text, const QString &projectFolder,
                                          QStringList *refusals = nullptr);
QString bundleVersion(const std::optional<QString> &library, const QString &fileName, QStringList *refusals = nullptr);
std::optional<VendorNote> nearestVendorNote(const QString &library, const QString &projectFolder,
                                            QStringList *refusals = nullptr);
QString binaryFolder(const std::optional<QString> &library, const std::optional<VendorNote> &note);
// Forgets the READMEs read so far; each scan starts with this, so edited notes are read again.
void clearVendorNoteCache();

} // namespace IOSDependencyInspector
