#pragma once

#include <QString>
#include <QStringList>

// Real APK and AAB files built with Debian's Android tools (aapt2, zipalign, apksigner,
// keytool, jarsigner) and gcc, once per test process. Debian has no android.jar, so a small
// framework package that declares the platform attributes at their public IDs is linked in
// with "aapt2 link -I".
namespace AndroidFixtures {

struct Artifacts {
    QString folder;
    QString apk;   // signed v2+v3, 16 KB-aligned, with a 16 KB and a 4 KB native library
    QString aab;   // protobuf manifest and table under base/, signed with jarsigner
    QString proto; // aapt2's proto-format output before it was re-zipped as a bundle
    QString error; // non-empty when a tool failed
};

// Built on first call; later calls return the same files.
const Artifacts &artifacts();

// Runs a program and returns its merged output; ok is false on a start failure or non-zero exit.
QString run(const QString &program, const QStringList &arguments, bool *ok = nullptr,
            const QString &workingDirectory = QString());

} // namespace AndroidFixtures
