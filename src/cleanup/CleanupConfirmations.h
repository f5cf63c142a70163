#pragma once

#include "cleanup/IPACleanupController.h"

#include <QString>

#include <optional>

// What each cleanup confirmation says before anything moves: its title, the message naming what
// goes and how much room it frees, and its one action's label.
namespace CleanupConfirmations {

struct Text {
    QString title;
    QString message;
    QString action;
    bool operator==(const Text &) const = default;
};

using Artifact = IPACleanupController::Artifact;
using BuildLeftover = IPACleanupController::BuildLeftover;
using XcodeFolder = IPACleanupController::XcodeFolder;

Text artifacts(const QList<Artifact> &selected, const QList<Artifact> &all);
Text leftovers(const QList<BuildLeftover> &leftovers);
Text derivedData(const QList<BuildLeftover> &derivedData);
Text xcodeFolders(const QList<XcodeFolder> &selected);
// allCaches decides the line naming the caches that hold an output folder and are left out.
Text projectCaches(const QList<BuildLeftover> &selected, const QList<BuildLeftover> &allCaches);
Text archives(const QList<BuildLeftover> &selected);
Text unavailableSimulators(std::optional<int> count);
// The second question after a deletion: the items on a volume without a Trash, which would be
// gone for good.
Text heldWithoutTrash(const QStringList &paths, const QString &home);

} // namespace CleanupConfirmations
