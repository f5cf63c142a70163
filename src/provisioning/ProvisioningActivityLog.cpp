#include "provisioning/ProvisioningActivityLog.h"

#include "platform/AppPaths.h"

#include <QDir>

ProvisioningActivityLog::ProvisioningActivityLog() {
    QString folder = AppPaths::applicationSupport();
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_filePath = QDir(folder).filePath(QStringLiteral("profile-activity.json"));
}
