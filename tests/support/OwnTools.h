#pragma once

#include "app/AppContext.h"
#include "hosttools/HostTools.h"

#include <QString>

namespace TestSupport {

// This computer's developer tools as a test fixes them, all under folder: two JDKs (OpenJDK 17
// and Temurin 21) whose java answers as the real one does, an Android SDK in the home's default
// place, no Gradle outside a project's own gradlew (which finds nothing), no Gradle daemon (ps
// lists none) and no iOS device on USB. What the program finds is then the same on a bare
// machine and on one with Debian's gradle, a JDK or libimobiledevice installed, or none of them.
HostTools ownHost(const QString &folder);
AppContextTools ownTools(const QString &folder);

} // namespace TestSupport
