#pragma once

#include <QString>

#include <optional>

// A stand-in for the bundletool jar, compiled with the machine's javac at test time: its main
// class is bundletool's, "version" prints the version it was built with, "fail" prints "boom"
// on standard error and exits 1, "warn" prints "warned" on standard error and "ok" on standard
// output. Every run appends its arguments to the file named by $BUNDLETOOL_STANDIN_MARKER.
namespace BundletoolStandIn {

// The JDK home whose javac and jar build the stand-ins; empty when there is none.
QString jdkHome();
// The jar's bytes for a version (built once per version and main class in this process);
// empty when it could not be built.
QByteArray jar(const QString &version, const QString &mainClass = QStringLiteral("com.android.tools.build.bundletool.BundleToolMain"));
// Writes the jar to path; false when it could not be built.
bool write(const QString &path, const QString &version,
           const QString &mainClass = QStringLiteral("com.android.tools.build.bundletool.BundleToolMain"));
QString sha256(const QByteArray &bytes);

} // namespace BundletoolStandIn
