#pragma once

#include "base/IPAProvisioningProfile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Reads a provisioning profile from its bytes, in process. The iOS pipeline's profile library
// and the artifact inspection (for the profile embedded in an IPA) both read profiles, so the
// reader sits below both.
namespace ProvisioningProfileReader {

// A profile is a few kilobytes (tens with a hundred devices); a larger file is no profile and
// is refused before anything parses it.
inline constexpr qint64 maximumProfileSize = 256 * 1024;

// The file's bytes, or nullopt when it cannot be read, is no regular file (a FIFO in a profile
// folder is never waited on) or is larger than a profile can be.
std::optional<QByteArray> readWhole(const QString &path);
// The property list of a profile's bytes: the bytes themselves when they are a property list,
// else the content of their CMS envelope, else the XML between "<?xml" and "</plist>".
std::optional<QByteArray> plistFromProfileBytes(const QByteArray &bytes);
// The profile of a property list (or of a signed file's bytes); fallbackUUID becomes its UUID
// when the list has none. nullopt when no dictionary can be read.
std::optional<IPAProvisioningProfile> parseProvisioningProfile(const QByteArray &bytes, const QString &path,
                                                               const QString &fallbackUUID);

} // namespace ProvisioningProfileReader
