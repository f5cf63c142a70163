#pragma once

#include "base/StoredText.h"
#include "provisioning/IPASigningStore.h"

#include <QString>

// Where the Apple tools the iOS pipeline runs are. The defaults are a Mac's; tests and other
// machines point them elsewhere. On a machine without Xcode the tools are missing, and every
// run says so in words instead of failing to start.
struct IPAToolPaths {
    QString xcodebuild = xcodebuildPath();
    QString xcrun = QStringLiteral("/usr/bin/xcrun");
    QString ditto = QStringLiteral("/usr/bin/ditto");
    QString security = IPASigningStore::defaultSecurityPath();

    // The first of "/usr/bin/xcodebuild" and Xcode's own copy in /Applications that is an
    // executable file; "/usr/bin/xcodebuild" when neither is.
    static QString xcodebuildPath();

    // Whether path names an executable file.
    static bool isAvailable(const QString &path);
    // "xcrun 을 찾지 못했습니다 (<path>). … Xcode 가 설치된 Mac 이 필요합니다.", kept as what it
    // says: a failed build's record holds it.
    static StoredText missingToolText(const QString &path);
};
