#pragma once

#include "base/DovenrikError.h"
#include "base/IPAProvisioningProfile.h"
#include "base/ProfileCertKind.h"
#include "base/TextRules.h"
#include "inspection/ArtifactInspection.h"
#include "inspection/ManifestTree.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <optional>

namespace ProcessRunner {
class RunControl;
}

// Where the inspection finds the system tools it runs. One table, so tests and hosts that keep
// a tool elsewhere swap the whole set; the Android SDK's and the JDK's tools come from their
// own folders instead.
struct InspectionToolPaths {
    // Where there is no ditto (Linux) the program's own ZIP reader unpacks an IPA.
#ifdef Q_OS_MACOS
    QString ditto = QStringLiteral("/usr/bin/ditto");
#else
    QString ditto;
#endif
    QString codesign = QStringLiteral("/usr/bin/codesign");
    QString security = QStringLiteral("/usr/bin/security");
    QString lipo = QStringLiteral("/usr/bin/lipo");
    QString file = QStringLiteral("/usr/bin/file");
    QString unzip = QStringLiteral("/usr/bin/unzip");
    QString zip = QStringLiteral("/usr/bin/zip");
    // A tool that outlives this is stopped and its step reported as failed.
    std::chrono::milliseconds runLimit{std::chrono::minutes(3)};

    static InspectionToolPaths current();
    // Replaces the table for the whole process (tests, or a host that keeps the tools elsewhere).
    static void setCurrent(const InspectionToolPaths &paths);
};

// How large an unpacked IPA may be. An App Store app is at most 4 GB unpacked and a single file
// near 2 GB is already rare. App files shrink a few times under DEFLATE at most, so an entry
// or an archive that would unpack to a hundred times its size, beyond a few megabytes, is a
// bomb, not an app.
struct IPAUnpackLimits {
    qint64 entryBytes = qint64(2) << 30;
    qint64 totalBytes = qint64(4) << 30;
    // Beyond looseBytes, an entry unpacks to less than ratio times its compressed size, and the
    // whole archive to at most ratio times the archive's size.
    qint64 ratio = 100;
    qint64 looseBytes = qint64(16) << 20;
};

// The error that ends an inspection before it produced a result.
class InspectError : public DovenrikError {
public:
    enum class Kind { artifactMissing, unzipFailed, appBundleMissing, toolMissing };
    static InspectError artifactMissing(const QString &path);
    // detail: what failed, kept as what it says; outside text in it is bounded by its maker.
    static InspectError unzipFailed(const StoredText &detail);
    static InspectError appBundleMissing(const QString &ipaName);
    static InspectError toolMissing(const QString &tool);
    Kind kind() const { return m_kind; }

private:
    // Kept as what it says: the job's "check failed" line in the history reads in the display
    // language shown later.
    InspectError(Kind kind, StoredText message) : DovenrikError(std::move(message)), m_kind(kind) {}
    Kind m_kind;
};

// Reads one IPA, APK or AAB with the platform's own tools and turns what they print into an
// ArtifactInspection. Holds no state: every entry point blocks its thread until the tools it
// started have ended, so callers run it off the GUI thread.
class ArtifactInspector {
public:
    using Row = ArtifactInspection::Row;
    using Tone = ArtifactInspection::Tone;

    // What the build was meant to produce; an absent text is not checked.
    struct Expectation {
        std::optional<QString> bundleID; // bundle ID or applicationId
        std::optional<QString> version;  // CFBundleShortVersionString or versionName
        std::optional<QString> build;    // CFBundleVersion or versionCode
        std::optional<QString> distribution; // export method, or the Android build type
        std::optional<QString> teamID;
        std::optional<int> playMinTargetSdk;

        // Texts trimmed; a text left empty is absent.
        Expectation normalized() const;
        bool operator==(const Expectation &) const = default;
    };

    enum class AndroidKind { apk, aab };

    // Facts the Android verdict needs beyond what the inspection stores.
    struct AndroidExtras {
        AndroidKind kind = AndroidKind::apk;
        std::optional<bool> apksignerVerified;
        QString verifierName = QStringLiteral("apksigner");
        std::optional<bool> jarSigned;
        std::optional<bool> jarVerified;
        std::optional<QString> jarProblem;
        std::optional<bool> hasMapping;
        std::optional<bool> hasNativeSymbols;
        QStringList bundleABIs;
        std::optional<QString> compileSdk;
        std::optional<QString> launchableActivity;
        bool manifestFromBundletool = false;

        explicit AndroidExtras(AndroidKind k = AndroidKind::apk) : kind(k) {}
        bool operator==(const AndroidExtras &) const = default;
    };

    // ---- entry points ------------------------------------------------------------------------
    // control, when given, stops the running tool and every later one once it is cancelled.
    static ArtifactInspection inspectAPK(const QString &apk, const QString &sdkPath, const QString &preferredJavaHome,
                                         const Expectation &expectation,
                                         std::shared_ptr<ProcessRunner::RunControl> control = {});
    static ArtifactInspection inspectAAB(const QString &aab, const QString &sdkPath, const QString &preferredJavaHome,
                                         const std::optional<QString> &bundletoolJar, const Expectation &expectation,
                                         std::shared_ptr<ProcessRunner::RunControl> control = {});
    static ArtifactInspection inspectIPA(const QString &ipa, const Expectation &expectation,
                                         std::shared_ptr<ProcessRunner::RunControl> control = {});

    static std::optional<QString> latestBuildTools(const QString &sdkPath);
    // Bundletool::javaHome, with the discovered JDK remembered for a minute while JAVA_HOME
    // stays the same: discovery starts every JDK's java once, which would otherwise cost each
    // inspection more than its tools do.
    static QString javaHome(const QString &preferred);
    static bool isVisibleFolder(const QString &name, const QString &base);
    static void removeQuietly(const QString &path);
    // A temporary folder removed (quietly) however the scope is left.
    struct RemovedOnExit {
        QString path;
        ~RemovedOnExit() { removeQuietly(path); }
    };

    // ---- tool runs ---------------------------------------------------------------------------
    struct ProcessResult {
        int status = 0; // -1 when the tool could not start
        QByteArray standardOutput;
        QString standardError; // empty when not UTF-8; the launch error when it could not start
        // When the tool could not start, outlived its limit or was cancelled: the program's own
        // words for it, as what they say, for an error or a finding a record keeps.
        std::optional<StoredText> reason;
    };
    // Separate pipes, standard input from /dev/null, the table's time limit.
    static ProcessResult runSplit(const QString &executable, const QStringList &arguments,
                                  const std::optional<QString> &cwd = {},
                                  const std::optional<QMap<QString, QString>> &environment = {},
                                  std::shared_ptr<ProcessRunner::RunControl> control = {});
    // Standard error merged into standard output. Success gives the output; failure gives
    // "exit <status>" + LF + the output, or the launch or time-limit message.
    struct CapturedRun {
        bool ok = false;
        QString text;
        // As in ProcessResult: the program's own words for a run that could not start, outlived
        // its limit or was cancelled; text begins with them worded.
        std::optional<StoredText> reason;
        // text as what it says: the reason kept as such, what the tool printed verbatim.
        StoredText said() const;
    };
    static CapturedRun runCapturingOutput(const QString &executable, const QStringList &arguments,
                                          const QString &workingFolder, const QString &jdkHome,
                                          std::shared_ptr<ProcessRunner::RunControl> control = {});

    // ---- text utilities ----------------------------------------------------------------------
    static std::optional<qint64> intAttribute(const QString &name, const QString &text);
    // Lower-cased, with every character that is not a hexadecimal digit removed. Digests are
    // stored and compared in this form.
    static QString hexDigitsOnly(const QString &text);
    // "SDK 24–33" or "SDK 24+" from a text holding minSdkVersion=… and maybe maxSdkVersion=….
    static std::optional<QString> sdkRangeText(const QString &text);
    // Releases first, then by their numbers, highest first.
    static QStringList versionSortedNames(const QStringList &names);
    static qint64 sizeOfFile(const QString &path);
    // Whole calendar days from reference's day to target's day, in local time.
    static int daysBetween(const QDateTime &target, const QDateTime &reference);
    static QString plistValueText(const QVariant &value);
    // The entries of list whose words none of existing has, in order.
    static QList<StoredText> newEntries(const QList<StoredText> &list, const QList<StoredText> &existing);
    // A decimal number with an optional sign and nothing else (TextRules::strictInteger); none
    // without a text.
    static std::optional<qint64> strictInteger(const std::optional<QString> &text) {
        return text ? TextRules::strictInteger(*text) : std::nullopt;
    }
    // The first 16 hexadecimal digits and "…", or all of them when there are no more.
    static QString shortDigest(const QString &digest);

    // ---- apksigner ---------------------------------------------------------------------------
    struct ApksignerFacts {
        bool verified = false;
        QMap<QString, bool> schemes;
        QStringList signerLines;
    };
    static ApksignerFacts parseApksignerVerify(const QString &output);
    static QString stripPEMBlocks(const QString &output);
    static QStringList verifiedSchemes(const QStringList &names, const ArtifactInspection &inspection);

    // ---- aapt2 badging -----------------------------------------------------------------------
    struct Badging {
        std::optional<QString> packageName;
        std::optional<QString> versionCode;
        std::optional<QString> versionName;
        std::optional<QString> compileSdk;
        std::optional<QString> minSdk;
        std::optional<QString> targetSdk;
        std::optional<QString> label;
        bool debuggable = false;
        QStringList nativeCode;
        QStringList permissions;
        std::optional<QString> launchableActivity;
        bool operator==(const Badging &) const = default;
    };
    static QString dropLocalizedBadgingLines(const QString &text);
    static std::optional<QString> quotedAttribute(const QString &name, const QString &line);
    static std::optional<QString> prefixedValue(const QString &prefix, const QString &line);
    static Badging parseBadgingCore(const QString &text);
    static void applyBadging(const Badging &badging, ArtifactInspection &inspection, AndroidExtras &extras);
    static int platformPermissionCount(const QStringList &permissions);

    // ---- tool failures -----------------------------------------------------------------------
    static std::optional<QString> jvmExceptionName(const QString &text);
    static std::optional<QString> jvmExceptionSummary(const QString &text);
    static QString firstOutputLine(const QString &text);
    // The line a failed run is reported with: the first that says why, else the first it printed.
    static QString failureLine(const QString &text);
    struct ApksignerFailure {
        StoredText message;
        bool javaMissing = false;
    };
    // reason: the program's own words when apksigner could not run (CapturedRun::reason).
    static ApksignerFailure apksignerFailureText(const QString &text, const std::optional<StoredText> &reason = std::nullopt);
    // text: what the run printed, read for its failure line unless reason says why.
    static void aapt2FailureNote(const QString &text, ArtifactInspection &inspection, AndroidExtras &extras,
                                 const StoredText &label, const std::optional<StoredText> &reason = std::nullopt);
    // A run that ended in an error: the tools' output it carries is read as above, the program's
    // own refusal (the AAB fallback refused the bundle) is kept as what it says.
    static void aapt2FailureNote(const DovenrikError &error, ArtifactInspection &inspection, AndroidExtras &extras,
                                 const StoredText &label);

    // ---- JAR signatures ----------------------------------------------------------------------
    struct KeytoolSigner {
        QString owner;
        std::optional<QString> sha256;
        std::optional<QString> validUntil;
        bool operator==(const KeytoolSigner &) const = default;
    };
    struct KeytoolPrintcert {
        QList<KeytoolSigner> signers;
        bool notSigned = false;
    };
    static KeytoolPrintcert parseKeytoolPrintcert(const QString &output);
    static std::optional<bool> jarsignerVerdict(const QString &output);
    static std::optional<QString> securityExceptionText(const QString &failure);

    // ---- AAB listing and manifest ------------------------------------------------------------
    struct UnzipListing {
        bool hasMapping = false;
        bool hasNativeSymbols = false;
        QStringList abis;
    };
    static UnzipListing parseUnzipListing(const QString &text);
    struct ManifestFacts {
        std::optional<QString> packageName;
        std::optional<QString> versionCode;
        std::optional<QString> versionName;
        std::optional<QString> minSdk;
        std::optional<QString> targetSdk;
        bool debuggable = false;
        QStringList permissions;
        std::optional<QString> label;
    };
    // The facts of the manifest bundletool prints, from its XML tree (parseManifestXML).
    static ManifestFacts manifestFacts(const AndroidArtifactAnalyzer::ManifestNode &root);
    struct ManifestFallback {
        QString badging;
        bool withoutResources = false;
        std::optional<QString> xmlTree;
    };
    // Throws DovenrikError (APKBuildError for a failed tool, with its failure text).
    static ManifestFallback readAABManifestFallback(const QString &aab, const QString &aapt2,
                                                    std::shared_ptr<ProcessRunner::RunControl> control = {});

    // ---- expectation and Android verdict -----------------------------------------------------
    static void expectationRows(const StoredText &label, const std::optional<QString> &actual,
                                const std::optional<QString> &expected, bool mono, QList<Row> &rows,
                                QList<StoredText> &messages);
    // Whether a warning expectationRows made says the artifact's versionName or versionCode is
    // not the one expected, in whatever language it is shown.
    static bool isVersionMismatch(const StoredText &warning);
    // now: the moment certificate expiry is measured from.
    static void androidRules(ArtifactInspection &inspection, const Expectation &expectation,
                             const AndroidExtras &extras, const QDateTime &now = QDateTime::currentDateTime());
    // ---- iOS ---------------------------------------------------------------------------------
    struct CodesignDetails {
        std::optional<QString> identifier;
        std::optional<QString> format;
        QStringList authorities;
        std::optional<QString> teamIdentifier;
        std::optional<QString> codeDirectoryFlags;
        bool hardenedRuntime = false;
        std::optional<QString> cdHash;
        std::optional<QString> signedTime;
        bool isAdhoc = false;
        bool isUnsigned = false;
        bool operator==(const CodesignDetails &) const = default;
    };
    struct IOSExtras {
        std::optional<bool> hasPrivacyManifest;
        bool hasEmbeddedProfile = false;
        bool provisionsAllDevices = false;
        std::optional<QString> profileTeamID;
        std::optional<QString> profileAppID;
        std::optional<QString> apsEnvironment;
        QStringList authorities;
        std::optional<QString> cdHash;
        std::optional<QString> xcodeVersion;
        std::optional<QString> sdkName;
        QStringList deviceFamilies;
        // This machine has no codesign (it is macOS's): the signature could not be checked here.
        bool codesignMissing = false;
        // Neither codesign nor the executable's own signature told what entitlements it carries.
        bool entitlementsUnknown = false;
    };
    static QString dropPathDeprecationWarnings(const QString &text);
    static CodesignDetails parseCodesignDetails(const QString &text);
    static std::optional<QVariantMap> propertyListDictionary(const QByteArray &bytes);
    static std::optional<QString> profileXMLText(const QByteArray &bytes);
    static QString xcodeVersionText(const QString &text);
    static QStringList deviceFamilyNames(const std::optional<QVariant> &value);
    static QMap<QString, QString> collectUsageDescriptions(const QVariantMap &info);
    static ProfileCertKind derivedProfileKind(const IPAProvisioningProfile &profile);
    static QString profileSummaryText(const IPAProvisioningProfile &profile);
    static std::optional<ProfileCertKind> profileKind(const std::optional<QString> &label);
    static QStringList bundledItemNames(const QString &folder, const QStringList &extensions);
    static QStringList lipoArchitectures(const QString &text);
    static QStringList parseArchitectures(const QString &text);
    // The architectures a Mach-O file's header names (thin or universal); empty for anything else.
    static QStringList machOArchitectures(const QString &path);
    static StoredText countedListText(const QStringList &items);
    static void iosChecks(ArtifactInspection &inspection, const Expectation &expectation, const IOSExtras &extras,
                          const QDateTime &now = QDateTime::currentDateTime());
    // Unpacks a ZIP into folder with the program's own reader: entries that are absolute, climb
    // out with "..", or would pass through a link are refused, and no link is ever created. An
    // archive past the limits is refused before anything is written. Throws InspectError
    // (unzipFailed).
    static void unpackArchive(const QString &archive, const QString &folder, const IPAUnpackLimits &limits = {});
};
