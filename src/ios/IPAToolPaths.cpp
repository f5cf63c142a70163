#include "ios/IPAToolPaths.h"

#include "base/TextRules.h"

#include <QCoreApplication>
#include <QFileInfo>

QString IPAToolPaths::xcodebuildPath() {
    static const QString candidates[] = {
        QStringLiteral("/usr/bin/xcodebuild"),
        QStringLiteral("/Applications/Xcode.app/Contents/Developer/usr/bin/xcodebuild"),
    };
    for (const QString &candidate : candidates)
        if (isAvailable(candidate))
            return candidate;
    return candidates[0];
}

bool IPAToolPaths::isAvailable(const QString &path) { return IPASigningStore::isToolAvailable(path); }

StoredText IPAToolPaths::missingToolText(const QString &path) {
    //: %1 is the tool with its particle: "xcrun 을".
    return StoredText::translated("IPAToolPaths", QT_TRANSLATE_NOOP("IPAToolPaths",
                                                                    "%1 찾지 못했습니다 (%2). iOS 빌드와 서명에는 Xcode 가 설치된 Mac 이 "
                                                                    "필요합니다."))
        .arg(StoredText::withParticle(StoredText::outside(QFileInfo(path).fileName()), TextRules::Particle::object),
             StoredText::outside(path));
}
