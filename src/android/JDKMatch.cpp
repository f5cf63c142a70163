#include "android/JDKMatch.h"

#include "hosttools/JDKDiscovery.h"

#include <QFileInfo>

#include <algorithm>

namespace JDKDiscovery {

std::optional<InstalledJVM> match(const AndroidProjectInspector::JVMHint &hint, const QList<InstalledJVM> &jvms) {
    if (hint.javaHome) {
        const QString resolved = QFileInfo(*hint.javaHome).canonicalFilePath();
        for (const InstalledJVM &jvm : jvms)
            if ((!resolved.isEmpty() && jvm.home == resolved) || jvm.home == *hint.javaHome)
                return jvm;
    }
    if (hint.requiredName) {
        const QString spec = hint.requiredName->toLower();
        if (!spec.isEmpty()) {
            for (const InstalledJVM &jvm : jvms)
                if (jvm.home.toLower().contains(QLatin1Char('/') + spec))
                    return jvm;
            if (spec.startsWith(QLatin1String("jbr")) && hint.requiredMajor) {
                for (const InstalledJVM &jvm : jvms)
                    if (jvm.major == *hint.requiredMajor
                        && (jvm.vendor.toLower().contains(QLatin1String("jetbrains"))
                            || jvm.home.contains(QLatin1String("Android Studio"))))
                        return jvm;
            }
        }
    }
    if (hint.requiredMajor) {
        for (const InstalledJVM &jvm : jvms)
            if (jvm.major == *hint.requiredMajor)
                return jvm;
    }
    const int lower = std::max(hint.compileTarget.value_or(0), hint.gradleMinJDK.value_or(0));
    QList<InstalledJVM> candidates;
    for (const InstalledJVM &jvm : jvms)
        if (jvm.major >= lower && (!hint.gradleMaxJDK || jvm.major <= *hint.gradleMaxJDK))
            candidates << jvm;
    if (candidates.isEmpty())
        return std::nullopt;
    if (hint.compileTarget) {
        for (const InstalledJVM &jvm : candidates)
            if (jvm.major == *hint.compileTarget)
                return jvm;
    }
    return preferred(candidates);
}

} // namespace JDKDiscovery
