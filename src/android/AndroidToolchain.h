#pragma once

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

// Tries the project's local.properties sdk.dir, ANDROID_HOME, ANDROID_SDK_ROOT and the default
// location, in this order; the first that is a folder wins. Never fails.
SDKInfo discoverSDK(const std::optional<QString> &projectFolder);

// The sort predicate of build-tools folder names: newest version first, a release before its
// pre-releases, names that are no version last.
bool buildToolsVersionOrder(const QString &a, const QString &b);

// Compares runs of digits by their value and everything else character by character.
int numericCompare(const QString &a, const QString &b);

} // namespace AndroidToolchain
