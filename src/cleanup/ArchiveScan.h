#pragma once

#include "cleanup/ProjectLeftovers.h"
#include "platform/CancellationToken.h"

#include <QList>
#include <QString>

#include <memory>

// This app's .xcarchive bundles in Xcode's archives folder (archivesFolder/<day>/<name>.xcarchive).
namespace ArchiveScan {

// The archives that belong to the app, newest first. An archive whose Info.plist names a bundle
// identifier belongs when it equals bundleIdentifier; one without belongs when its name or scheme
// equals archiveName. Unreadable folders and property lists are left out.
QList<ProjectLeftovers::BuildLeftover> scanArchives(const QString &archivesFolder, const QString &bundleIdentifier,
                                                    const QString &archiveName,
                                                    const std::shared_ptr<CancellationToken> &cancel = {});

} // namespace ArchiveScan
