#pragma once

#include "base/DovenrikError.h"
#include "base/StoredText.h"
#include "jobspec/OTAConfig.h"
#include "ota/OTAOutput.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The iOS over-the-air set: the checks run on the settings before anything is written, and the
// writer of the manifest, the install page and the QR code beside an IPA. Every function keeps
// no state; the writer blocks on file I/O and is called off the GUI thread.
namespace OTADistribution {

// --- Address checks -------------------------------------------------------------------------

// A trimmed text with no inner white space whose "https://" host is not empty.
bool isValidHTTPSURL(const QString &text);
// The first problem of the settings' addresses, in the order the form shows them, or none.
// The enabled flag is not looked at: callers decide whether to check at all.
std::optional<QString> validateURLs(const OTAConfig &config);
// The same problem kept as what it says, for a log that shows it again after a restart.
std::optional<StoredText> storedURLProblem(const OTAConfig &config);
// Advice that does not block a write; empty while the settings are off or invalid.
QStringList consistencyWarnings(const OTAConfig &config);
// The same advice kept as what it says.
QList<StoredText> storedConsistencyWarnings(const OTAConfig &config);
// When a folder address gets its file name: at each build (the build form's settings) or when
// the set is made (the OTA page, which makes it once).
enum class FileNaming { eachBuild, onMaking };
struct URLWarning {
    StoredText text;
    // The advice to give both icon addresses, which matters only where Xcode writes the manifest.
    bool iconAdvice = false;
};
// The same advice, each with what it is about, worded for the moment the names are given.
QList<URLWarning> urlWarnings(const OTAConfig &config, FileNaming naming);
// "appURL", "displayImageURL" and "fullSizeImageURL" for xcodebuild's own manifest: only when
// the IPA address names a file and both icon addresses are valid.
std::optional<QMap<QString, QString>> normalizedURLMap(const OTAConfig &config);
// The final address of a file uploaded under base: a file address as it is (normalised), a
// folder address with the file name (or defaultFileName) appended; "" for an invalid base.
QString resolvedFileURL(const QString &base, const QString &fileName, const QString &defaultFileName);
// The server folder of an address: up to and including its last "/" after the scheme, without
// query or fragment.
QString normalizedBaseURL(const QString &text);
// The pieces of a text split at "?" and "#", empty pieces left out.
QStringList splitURL(const QString &text);
// The lines of a change-notes text: split at every kind of line break, each trimmed of blanks
// and tabs, empty lines dropped.
QStringList changelogLines(const QString &text);

// --- Errors ---------------------------------------------------------------------------------

class OTAError : public DovenrikError {
public:
    enum class Kind { invalidSettings, unreadable, missingBundleID };
    static OTAError invalidSettings(const QString &message);
    static OTAError unreadable(const QString &path);
    static OTAError missingBundleID();
    Kind kind() const { return m_kind; }

private:
    OTAError(Kind kind, const QString &message) : DovenrikError(message), m_kind(kind) {}
    Kind m_kind;
};

// A file of the set could not be read, created, copied or written.
class OTAFileError : public DovenrikError {
public:
    using DovenrikError::DovenrikError;
};

// --- The set ---------------------------------------------------------------------------------

// "<artifact name without extension>_OTA" ("App_OTA" when the name is empty).
QString outputFolderName(const QString &artifactPath);
// Creates that folder inside parentFolder and copies the artifact into it under its own name,
// replacing an older copy; nothing is copied when the artifact already is the copy. Returns the
// folder's path; throws OTAFileError.
QString prepareOutputFolder(const QString &artifactPath, const QString &parentFolder);

QString finalIPAURL(const OTAConfig &config, const QString &ipaFileName);
QString finalManifestURL(const OTAConfig &config, const QString &manifestFileName);
// "itms-services://?action=download-manifest&url=" and the manifest address encoded as a
// query value (every ":", "/", "?", "&" and "%" escaped).
QString installLink(const QString &manifestURL);
// Lower-case hexadecimal SHA-256 of a file read in 1 MiB chunks; throws OTAError (unreadable)
// or OTAFileError (a read failed midway).
QString fileDigest(const QString &path);
// The first entry that is not blank, trimmed; "" when none.
QString firstNonEmpty(const QStringList &texts);
// The itms-services manifest as an XML property list; throws OTAError.
QByteArray manifestPlist(const QString &bundleID, const QString &version, const QString &appName,
                         const QString &subtitleFallback, const OTAConfig &config,
                         const std::optional<QString> &digest, const QString &platformIdentifier);

// Everything one write needs.
struct SetRequest {
    QString ipaPath;            // the IPA that is hashed; its file name is its name on the server
    QString baseName;           // stem of the set's file names; may be blank
    QString bundleID;
    QString version;
    QString build;
    QString appName;
    QStringList changelog;
    OTAConfig config;
    std::optional<QByteArray> iconPNG;
    std::optional<QByteArray> brandIconPNG;
    std::optional<QString> outputFolder; // none: the IPA's own folder
    std::optional<QDateTime> date;       // the page's creation time; none: now
};

// The set's file stem: the base name trimmed without a trailing ".ipa" (any case), else the
// IPA's file name without its extension.
QString setName(const QString &baseName, const QString &ipaPath);

// Writes "<set>.manifest.plist", and when asked "<set>.install.html" and "<set>.qr.png", into
// the output folder, replacing files of the same names. A second write into the same folder
// waits until the first has finished. A failed file write removes what this call had written.
// Throws OTAError or OTAFileError.
OTAOutput write(const SetRequest &request);

// The iOS build pipeline's step after an export that asks for OTA files: the set beside the IPA,
// without change notes and icons. The caller checks validateURLs first and logs a skip.
OTAOutput writeBesideExportedIPA(const QString &ipaPath, const QString &baseName, const QString &bundleID,
                                 const QString &version, const QString &build, const QString &appName,
                                 const OTAConfig &config);

} // namespace OTADistribution
