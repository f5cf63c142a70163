#include "app/ProgramEntry.h"

namespace ProgramEntry {

bool isTestHostProcess(const QProcessEnvironment &environment) {
    // Presence is what counts, whatever the value, even an empty one.
    return environment.contains(QStringLiteral("XCTestConfigurationFilePath"))
           || environment.contains(QStringLiteral("XCTestBundlePath"))
           || environment.contains(QStringLiteral("XCTestSessionIdentifier"));
}

} // namespace ProgramEntry
