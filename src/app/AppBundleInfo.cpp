#include "app/AppBundleInfo.h"

#include <QCoreApplication>

QVariantMap AppBundleInfo::values() {
    QVariantMap info;
    info.insert(QStringLiteral("CFBundleIdentifier"), QString::fromLatin1(bundleIdentifier));
#ifdef DOVENRIK_UPDATE_FEED_URL
    info.insert(QStringLiteral("SUFeedURL"), QStringLiteral(DOVENRIK_UPDATE_FEED_URL));
#else
    info.insert(QStringLiteral("SUFeedURL"), QString::fromLatin1(placeholderFeedURL));
#endif
#ifdef DOVENRIK_UPDATE_PUBLIC_KEY
    info.insert(QStringLiteral("SUPublicEDKey"), QStringLiteral(DOVENRIK_UPDATE_PUBLIC_KEY));
#else
    info.insert(QStringLiteral("SUPublicEDKey"), QString::fromLatin1(placeholderPublicKey));
#endif
    const QString version = QCoreApplication::applicationVersion();
    if (!version.isEmpty())
        info.insert(QStringLiteral("CFBundleShortVersionString"), version);
#ifdef DOVENRIK_BUILD_NUMBER
    info.insert(QStringLiteral("CFBundleVersion"), QStringLiteral(DOVENRIK_BUILD_NUMBER));
#endif
    return info;
}

QIcon AppBundleInfo::icon() { return QIcon(QStringLiteral(":/icons/dovenrik.svg")); }
