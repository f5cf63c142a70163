#pragma once

#include <QProcessEnvironment>

// Whether this process was started by a test runner as its host; such a process runs a minimal
// application that opens no window, creates no controller and touches no setting.
namespace ProgramEntry {

bool isTestHostProcess(const QProcessEnvironment &environment);

} // namespace ProgramEntry
