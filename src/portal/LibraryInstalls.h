#pragma once

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleConnectProfiles.h"
#include "portal/PortalProfileRules.h"
#include "provisioning/ProfileLibraryController.h"

#include <QList>

#include <QCoro/QCoroTask>

// The profile library's disk jobs as the portal flows await them.
namespace LibraryInstalls {

// Installs bytes as a profile, removes the files of the UUID it replaces (another UUID) and lets
// the library take over its fresh list. Throws the library's error; a library that goes away
// before its job ends counts as a failure.
ProfileInstaller replacingInstaller(ProfileLibraryController &library);

// Downloads each profile (its content, else its detail from App Store Connect) and installs it in
// list order, stopping at the first failure, which is rethrown. Every profile installed, and the
// one that failed, becomes a history entry under the key's name; the installed list is read again
// when anything was installed. Returns how many were installed.
QCoro::Task<int> installRemoteProfiles(ProfileLibraryController &library, QList<RemoteProvisioningProfile> profiles,
                                       AppleConnectCredentials credentials,
                                       AppleConnectClient::Connection connection = {});

} // namespace LibraryInstalls
