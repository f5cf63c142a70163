#pragma once

#include "android/JVMHint.h"
#include "base/InstalledJVM.h"

#include <QList>

#include <optional>

namespace JDKDiscovery {

// The JDK of jvms (in their order) that a project's hint asks for: its Gradle Java home, else the
// JDK its version file names, else its required major, else the preferred JDK within the range
// of its compile target and its Gradle version; nullopt when none fits. Resolves links of the
// Gradle Java home but runs no tool.
std::optional<InstalledJVM> match(const AndroidProjectInspector::JVMHint &hint, const QList<InstalledJVM> &jvms);

} // namespace JDKDiscovery
