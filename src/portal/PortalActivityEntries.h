#pragma once

#include "appstoreconnect/AppleConnectCredentials.h"
#include "appstoreconnect/AppleConnectProfiles.h"
#include "provisioning/ProvisioningActivityLog.h"

#include <QString>
#include <QStringList>

#include <optional>

class NewProfileController;
class ProfileRegenerateController;

// What the profile browser writes to the history when a flow's sheet closes, and the report of
// an install run.
namespace PortalActivityEntries {

// One portal profile downloaded to this Mac, or the one whose download or install failed.
ProvisioningActivity installEntry(const RemoteProvisioningProfile &profile, const AppleConnectCredentials &credentials,
                                  const std::optional<StoredText> &failure);
// An entry only for a flow that ended: failed, or done with its profile.
std::optional<ProvisioningActivity> createEntry(const NewProfileController &flow,
                                                const AppleConnectCredentials &credentials);
std::optional<ProvisioningActivity> regenerateEntry(const ProfileRegenerateController &flow,
                                                    const AppleConnectCredentials &credentials);

// "N개를 설치했습니다: A, B, C 외 n개. 모두 「기록」 탭에서 볼 수 있습니다.", or that nothing was
// installed.
QString installReport(const QStringList &names);
// The status of a failed install run: the error and where to see what did arrive.
QString installFailure(const QString &error);

} // namespace PortalActivityEntries
