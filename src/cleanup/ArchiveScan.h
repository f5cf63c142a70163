#pragma once

#include "cleanup/ProjectLeftovers.h"
#include "platform/CancellationToken.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// This app's .xcarchive bundles in Xcode's archives folder (archivesFolder/<day>/<name>.xcarchive).
namespace ArchiveScan {

// How an archive's Info.plist is read: readInfo, or what a test puts in its place.
using InfoReader = std::function<std::optional<QVariantMap>(const QString &archive)>;

// The archive's Info.plist as a dictionary; none when it is not a regular file (an archive
// unpacked from a tar or a zip may hold a FIFO or a link to /dev/zero there), is too large or
// does not parse.
std::optional<QVariantMap> readInfo(const QString &archive);

// The archives that belong to the app, newest first. An archive whose Info.plist names a bundle
// identifier belongs when it equals bundleIdentifier; one without belongs when its name or scheme
// equals archiveName. Unreadable folders and property lists are left out.
QList<ProjectLeftovers::BuildLeftover> scanArchives(const QString &archivesFolder, const QString &bundleIdentifier,
                                                    const QString &archiveName,
                                                    const std::shared_ptr<CancellationToken> &cancel = {},
                                                    const InfoReader &reader = readInfo);

} // namespace ArchiveScan
