#pragma once

#include "base/InstalledJVM.h"
#include "hosttools/HostTools.h"

#include <QList>
#include <QString>

#include <optional>

// The JDKs on this machine: those the system registers, the fixed folders of the host table and
// the entries of its JDK folders, each probed once with "java -version". Blocks on child
// processes; callers run it away from the GUI thread. Choosing a JDK for a project's hint lives
// with the Android project readers (JDKMatch.h).
namespace JDKDiscovery {

struct JavaVersion {
    std::optional<int> major;
    std::optional<QString> version;
    std::optional<QString> vendor;
};

// Every JDK found, newest major first, newer version first within a major; no two with the
// same home. Never fails.
QList<InstalledJVM> installedJVMs(const HostTools &host = HostTools::current());

// The JDK at home (tilde expanded, standardised, links resolved); nullopt without bin/java, when
// java does not say its version or for a major below 8.
std::optional<InstalledJVM> probe(const QString &home);

// The first JDK 21, else 17, else 11, else the first of the list.
std::optional<InstalledJVM> preferred(const QList<InstalledJVM> &jvms);

// What home/bin/java -version prints about itself.
JavaVersion javaVersion(const QString &home);
// "1.8.0_392" → 8, "17.0.9" → 17, "21" → 21.
std::optional<int> majorVersion(const QString &version);
// A vendor label read from a JDK's folder path; the last path component when nothing matches.
QString vendorLabel(const QString &home);
// The vendor named in java -version's text, lower-cased or not; nullopt when none is.
std::optional<QString> vendorFromVersionText(const QString &text);

// home with "~" expanded, "." and ".." removed and links resolved; cleaned only when it does
// not exist.
QString resolvedHome(const QString &home);

} // namespace JDKDiscovery
