#pragma once

#include "base/TextRules.h"
#include "hosttools/HostTools.h"

#include <QString>
#include <QStringList>

#include <optional>

// Where the Android SDK of a Gradle project is and what it holds. Plain file-system work:
// blocking, stateless, safe on any thread.
namespace AndroidToolchain {

struct SDKInfo {
    QString path;   // the chosen candidate, "~" expanded; the first candidate when none exists
    QString source; // label of that candidate
    bool exists = false;
    QStringList platforms;  // "android-…" entries, newest first
    QStringList buildTools; // newest first
    bool localPropertiesExists = false;
    QString localPropertiesSDKDir;

    friend bool operator==(const SDKInfo &, const SDKInfo &) = default;
};

// Tries the project's local.properties sdk.dir, ANDROID_HOME, ANDROID_SDK_ROOT, the host's
// default location and the folders its packages install, in this order; the first that is a
// folder wins. Never fails.
SDKInfo discoverSDK(const std::optional<QString> &projectFolder, const HostTools &host = HostTools::current());

// Writes sdkPath as the sdk.dir of the project's local.properties: the first sdk.dir line is
// replaced, every other line kept; a new file starts with a header comment. Written atomically.
// Throws DovenrikError when the path holds a line break, when an existing file cannot be read as
// UTF-8 text (it is then left as it is) and when the write fails.
void writeLocalPropertiesSDKDir(const QString &projectFolder, const QString &sdkPath);

// The sort predicate of build-tools folder names: newest version first, a release before its
// pre-releases, names that are no version last.
bool buildToolsVersionOrder(const QString &a, const QString &b);

using TextRules::numericCompare;

} // namespace AndroidToolchain
