#pragma once

#include "inspection/AndroidArtifactDetails.h"

#include <QString>

// The device download-size range of an app bundle: bundletool builds the APK set for every
// device configuration, then measures it. Synchronous and slow (tens of seconds); callers run
// it off the main thread.
namespace AndroidArtifactAnalyzer {

// javaExecutable: the java launcher of the chosen JDK. Throws APKBuildError on a missing jar,
// a failed run or unreadable output; the temporary folder is removed on every path.
AndroidArtifactDetails::DownloadSize estimateDownloadSize(const QString &aabPath, const QString &bundletoolJar,
                                                          const QString &javaExecutable);

} // namespace AndroidArtifactAnalyzer
