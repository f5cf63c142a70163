#pragma once

#include "inspection/AndroidArtifactDetails.h"

#include "platform/CancellationToken.h"

#include <QString>

#include <memory>

// The device download-size range of an app bundle: bundletool builds the APK set for every
// device configuration, then measures it. Synchronous and slow (tens of seconds); callers run
// it off the main thread.
namespace AndroidArtifactAnalyzer {

// javaExecutable: the java launcher of the chosen JDK. Throws APKBuildError on a missing jar,
// a failed run, a run past its limit or unreadable output, and CancellationError once
// cancellation is cancelled; the temporary folder is removed on every path.
AndroidArtifactDetails::DownloadSize estimateDownloadSize(const QString &aabPath, const QString &bundletoolJar,
                                                          const QString &javaExecutable,
                                                          std::shared_ptr<CancellationToken> cancellation = nullptr);

} // namespace AndroidArtifactAnalyzer
