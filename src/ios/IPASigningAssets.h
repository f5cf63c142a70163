#pragma once

#include "base/CodeSignIdentity.h"
#include "base/IPAProvisioningProfile.h"

#include <QList>

// What one read of the keychain and the profile folders found.
struct IPASigningAssets {
    QList<CodeSignIdentity> identities;
    QList<IPAProvisioningProfile> profiles;
};
