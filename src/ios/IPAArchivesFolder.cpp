#include "ios/IPAArchivesFolder.h"

#include <QDir>
#include <QSettings>

namespace IPAArchiveExporter {

QString archivesDirectory(const std::optional<QString> &customLocation, const QString &home) {
    if (customLocation) {
        const QString trimmed = customLocation->trimmed();
        if (trimmed.startsWith(u'/') && trimmed.size() > 1)
            return trimmed;
    }
    return QDir(home).filePath(QStringLiteral("Library/Developer/Xcode/Archives"));
}

QString archivesDirectory() {
    std::optional<QString> custom;
#ifdef Q_OS_MACOS
    const QSettings xcode(QDir::homePath() + QStringLiteral("/Library/Preferences/com.apple.dt.Xcode.plist"),
                          QSettings::NativeFormat);
    const QVariant value = xcode.value(QStringLiteral("IDECustomDistributionArchivesLocation"));
    if (value.typeId() == QMetaType::QString)
        custom = value.toString();
#endif
    return archivesDirectory(custom, QDir::homePath());
}

} // namespace IPAArchiveExporter
