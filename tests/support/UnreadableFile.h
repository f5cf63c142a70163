#pragma once

#include <QString>

// A file of the program's that it finds but cannot read, as after a run under sudo left a file
// only another user reads. A privileged test process reads every file, so the test runs again in
// a child process without the capabilities that override file modes (setpriv); an ordinary one
// runs it in a child of its own as well, so each test starts with the program's state unused.
//
//     if (!UnreadableFile::inChild())
//         return; // the parent: the child ran the test, its failures are this test's
//     ... write the file, UnreadableFile::make(path), start the reader, check it kept the file ...
namespace UnreadableFile {

// In the child: true. In the parent: runs the current test in the child and returns false;
// skips the test where no such child can be made.
bool inChild();

// Takes every permission of the file away, so this process cannot read it (nor write it in place).
void make(const QString &path);

// What a later write or removal of the file would change: its inode, size, mode and time of
// modification, as stat gives them (a second name for it, as a copy kept aside, changes none). Equal before and after means the file was left as it was.
QString identity(const QString &path);

} // namespace UnreadableFile
