#pragma once

#include "base/CodeSignIdentity.h"
#include "base/DovenrikError.h"
#include "base/IPAProvisioningProfile.h"
#include "jobspec/IPAExportMethod.h"
#include "provisioning/ProvisioningProfileDetails.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

// The signing material on this computer: provisioning profiles in the user's two profile
// folders, the keychain's code-signing identities, and installing and removing profile files.
// Stateless; every call reads the disk (or runs the security tool) again and blocks, so callers
// run it off the GUI thread.
namespace IPASigningStore {

// Where macOS keeps the security tool; tests and other machines pass another path.
QString defaultSecurityPath();
// Whether path names an executable file (the Apple tools are missing off a Mac).
bool isToolAvailable(const QString &path);

// ---- profiles on disk ------------------------------------------------------------------------

// The user's home folder from the user database, else the platform's answer.
QString homeDirectory();
// Xcode's folder (where installs go, and whose copies win) then the older MobileDevice folder.
QStringList profileDirectories(const QString &home = homeDirectory());

// A ".mobileprovision" or ".provisionprofile" file (any case), or a file named by a bare UUID.
bool isProfileFile(const QString &path);

// The property list of a profile's bytes, taken in process: the bytes themselves when they are
// a property list, else the content of their CMS envelope, else the XML between "<?xml" and
// "</plist>". nullopt when none of these gives one.
std::optional<QByteArray> plistFromProfileBytes(const QByteArray &bytes);
// The same for a file (read whole, at most a few megabytes).
std::optional<QByteArray> extractPlist(const QString &path);
// The property list decoded by "security cms -D -i <file> -o <output>"; nullopt when the tool is missing, fails or
// prints nothing. Used only when the in-process reading gives nothing.
std::optional<QByteArray> decodeProfilePlist(const QString &path, const QString &securityPath = defaultSecurityPath());
// Everything the library shows of one file (extractPlist, else decodeProfilePlist), with the
// file name without its extension standing in for a missing UUID; nullopt when unreadable.
std::optional<ProvisioningProfileDetails> profileDetails(const QString &path,
                                                         const QString &securityPath = defaultSecurityPath());
// One file: extractPlist, else decodeProfilePlist; then parseProvisioningProfile.
std::optional<IPAProvisioningProfile> readProfileFile(const QString &path,
                                                      const QString &securityPath = defaultSecurityPath());
// The profile of a property list (or of a signed file's bytes); fallbackUUID becomes its UUID
// when the list has none. nullopt when no dictionary can be read.
std::optional<IPAProvisioningProfile> parseProvisioningProfile(const QByteArray &bytes, const QString &path,
                                                               const QString &fallbackUUID);
// Every profile of the folders (not recursive), one per UUID (the first found wins), sorted by
// name case-insensitively. Unreadable folders and files are skipped.
QList<IPAProvisioningProfile> loadProfiles(const QStringList &folders,
                                           const QString &securityPath = defaultSecurityPath());

// ---- choosing a profile ----------------------------------------------------------------------

// A wildcard profile suits every method; another exactly the one of its kind: development,
// enterprise, app-store (distribution) or ad-hoc.
bool fits(const IPAProvisioningProfile &profile, IPAExportMethod method);
// True when b is to be preferred to a for the method: not expired, fitting, "in house" for
// enterprise, then the later expiry (a longer name on a tie).
bool isLessPreferred(const IPAProvisioningProfile &a, const IPAProvisioningProfile &b, IPAExportMethod method,
                     const QDateTime &now = QDateTime::currentDateTime());
// The profile to use for a bundle ID and method among the given ones, or none.
std::optional<IPAProvisioningProfile> bestProfile(const QString &bundleID, IPAExportMethod method,
                                                  const QList<IPAProvisioningProfile> &profiles,
                                                  const QDateTime &now = QDateTime::currentDateTime());
// Bundle ID → profile name for an archive export: the main bundle (the chosen profile, given by
// UUID or by name, when it fits, else the best one) and every extension bundle an installed
// explicit profile names.
QMap<QString, QString> exportProfileMap(const QString &bundleID, const QString &chosenProfile, IPAExportMethod method,
                                        const QList<IPAProvisioningProfile> &profiles,
                                        const QDateTime &now = QDateTime::currentDateTime());
// The installed profile a map value names: by UUID, else by name (the re-sign sheet and jobs
// stored before the form gave UUIDs carry names). Two profiles may share a name, so with a method
// the first by that name that fits it wins, and the first by that name only when none fits.
std::optional<IPAProvisioningProfile> profileNamed(const QString &uuidOrName,
                                                   const QList<IPAProvisioningProfile> &profiles,
                                                   std::optional<IPAExportMethod> method = std::nullopt);

// ---- code-signing identities -------------------------------------------------------------------

// The identities of a "security find-identity" listing: name and upper-case fingerprint only,
// each fingerprint once; lines that do not fit are skipped.
QList<CodeSignIdentity> parseIdentityLines(const QString &text);
// "security find-identity [-v] -p codesigning": the listing, or empty when the tool is missing,
// fails or outlives its time limit (a keychain prompt nobody answers).
QString identityListing(const QString &securityPath, bool validOnly);
// "security find-certificate -a -p": every keychain certificate as PEM, or empty.
QString certificatesPEM(const QString &securityPath);
// The valid code-signing identities with their certificates' dates and teams, read through the
// security tool. Empty when the tool is missing or lists nothing.
QList<CodeSignIdentity> signingIdentities(const QString &securityPath = defaultSecurityPath());
// Fills dates and teams from the PEM certificates of "security find-certificate -a -p",
// matched by the SHA-1 of their DER bytes (the first certificate of a fingerprint wins).
QList<CodeSignIdentity> withCertificateValues(QList<CodeSignIdentity> identities, const QString &pemCertificates);

// ---- installing and removing profile files -----------------------------------------------------

class ProfileStoreError : public DovenrikError {
public:
    enum class Kind { unreadable, installFailed, notFound };
    static ProfileStoreError unreadable(const QString &name);
    static ProfileStoreError installFailed(const StoredText &detail);
    static ProfileStoreError notFound(const QString &uuid);
    Kind kind() const { return m_kind; }

private:
    // Kept as what it says: a profile's failure is listed again after a language change.
    ProfileStoreError(Kind kind, StoredText text) : DovenrikError(std::move(text)), m_kind(kind) {}
    Kind m_kind;
};

struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};
// The identity of the file a path names after links are resolved; none when it does not exist.
std::optional<FileIdentity> fileIdentity(const QString &path);

// The profile files of the user's picks: picked files as they are, and the profile files of
// picked folders up to four levels down (hidden entries and packages skipped), each once.
QStringList profileFiles(const QStringList &picked);
// Installs each file into the first folder as "<UUID>.<extension>" and removes the older copies
// of the same profile in every folder. Throws ProfileStoreError (or DovenrikError when the
// folder cannot be made); files handled before a failure stay installed.
QList<IPAProvisioningProfile> installProfileFiles(const QStringList &files, const QStringList &folders,
                                                  const QString &securityPath = defaultSecurityPath());
// Installs profile bytes downloaded from the portal; name is only used in messages.
IPAProvisioningProfile installProfile(const QByteArray &bytes, const QString &name, const QStringList &folders,
                                      const QString &securityPath = defaultSecurityPath());
// Removes every file of the profile in the folders; returns how many. Throws notFound.
int deleteProfiles(const QString &uuid, const QStringList &folders,
                   const QString &securityPath = defaultSecurityPath());
// The files of the folders that hold the profile (by file name, else by content), in order.
QStringList profileFilesWithUUID(const QString &uuid, const QStringList &folders,
                                 const QString &securityPath = defaultSecurityPath());
// Puts a complete copy of source at destination: staged beside it, then renamed over it.
// Throws DovenrikError.
void replaceItemSafely(const QString &destination, const QString &source);

} // namespace IPASigningStore
