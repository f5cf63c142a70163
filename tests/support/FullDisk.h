#pragma once

#include <QString>

#include <optional>

// A real file system that runs out of space: the test runs again in a child process with a
// private mount namespace (`unshare -rm`), where a small tmpfs covers a folder of its own. What
// the program writes there fails as it does on a full disk, partial writes and all.
//
//     const std::optional<QString> disk = FullDisk::folder();
//     if (!disk)
//         return; // the parent: the child ran the test, its failures are this test's
//     ... write the first state into *disk, FullDisk::fill(*disk), check what fails ...
namespace FullDisk {

// In the child: the folder on the small file system. In the parent: runs the current test in
// the child and returns nullopt; skips the test where no private mount namespace can be made.
std::optional<QString> folder();

// Takes every free block of the file system that holds folder. Files already there may still
// grow into the unused rest of their last block, as on any file system.
void fill(const QString &folder);

} // namespace FullDisk
