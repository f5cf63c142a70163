#pragma once

#include <QHashFunctions>
#include <QList>

// The fields of the two build forms that a refused build can point the user at, in the order
// of their tags. The screens use the value as the scroll and highlight identity of the field.
enum class FormFocusTarget {
    project,        // the Xcode project or workspace; the Gradle project root
    scheme,         // iOS
    configuration,  // iOS
    module,         // Android: the module and its build-variant choice
    jdk,            // Android
    outputFolder,
    appName,
    version,
    packageId,
    exportProfiles, // iOS: the export profiles and the App Store upload key
    team,           // iOS
    identity,       // iOS
    ota,            // iOS: the OTA install-page addresses
};

namespace FormFocusTargets {
inline QList<FormFocusTarget> allCases() {
    QList<FormFocusTarget> all;
    for (int tag = 0; tag <= static_cast<int>(FormFocusTarget::ota); ++tag)
        all << static_cast<FormFocusTarget>(tag);
    return all;
}
} // namespace FormFocusTargets

inline size_t qHash(FormFocusTarget target, size_t seed = 0) { return ::qHash(static_cast<int>(target), seed); }
