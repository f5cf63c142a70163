#pragma once

#include <QString>

// The provisioning activity log. It opens "profile-activity.json" in the application folder;
// the entries themselves arrive with the developer-portal provisioning.
class ProvisioningActivityLog {
public:
    ProvisioningActivityLog();
    const QString &filePath() const { return m_filePath; }

private:
    QString m_filePath;
};
