#pragma once

#include <QString>

class StoredText;

// Removal of build bundles (archives, work folders) that tools may leave read-only or locked.
namespace ForcedRemoval {

// Makes the item and everything below it deletable (clears the user-immutable flag where the
// system has one, gives the owner read, write and search permission on every folder), then
// removes it. The mode of a file is never changed, since a file may be a hard link to one outside
// the item. Symbolic links are never followed: a link is removed as a link and nothing outside
// the item is changed. false with *error set when the item is still there afterwards, kept as what
// it says (a job's log shows it again after a restart); permission and flag changes that fail are
// ignored.
bool forceRemoveItem(const QString &path, StoredText *error = nullptr);

} // namespace ForcedRemoval
