#pragma once

#include "android/GradleVariables.h"

#include <QString>

#include <optional>
#include <utility>

class GradleProjectFiles;

namespace AndroidProjectInspector {

// What a project says about the JDK it wants: a toolchain, a fixed JDK home, IDE or JDK-manager
// settings, the bytecode target, and the Gradle version of its wrapper with the JDKs it runs on.
struct JVMHint {
    std::optional<int> requiredMajor;
    QString source; // where requiredMajor (or, without it, javaHome) came from
    std::optional<QString> javaHome;
    std::optional<QString> requiredName;
    std::optional<int> compileTarget;
    QString compileTargetSource; // "kotlin jvmTarget" or "compileOptions"
    std::optional<QString> gradleVersion;
    std::optional<int> gradleMinJDK;
    std::optional<int> gradleMaxJDK;

    bool operator==(const JVMHint &) const = default;

    // One line for the build form: JDK part · compile target · Gradle (JDK range).
    QString summary() const;
};

JVMHint jvmHint(const QString &root, const QString &moduleText, const QString &rootText,
                const GradleVariables &variables);
JVMHint jvmHint(GradleProjectFiles &files, const QString &root, const QString &moduleText, const QString &rootText,
                const GradleVariables &variables);

// Lowest and highest JDK major that a Gradle version runs on.
std::optional<std::pair<int, int>> gradleJDKRange(const QString &gradleVersion);
// The JDK major named in a free-form text: "1.8" → 8, "17.0.2-tem" → 17, "zulu64-21.0.1" → 21.
std::optional<int> jdkMajor(const QString &text);
// The Gradle version in the wrapper's distribution URL ("…/gradle-8.7-bin.zip" → "8.7").
std::optional<QString> wrapperGradleVersion(GradleProjectFiles &files, const QString &root);

} // namespace AndroidProjectInspector
