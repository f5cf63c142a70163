// The APK and AAB drivers: the Android tools run one after another, their text goes to the
// readers, the archive to the program's own ZIP readers, and the verdict rules have the last
// word. A failing tool becomes a line in the result, never an exception.

#include "inspection/ArtifactInspector.h"

#include "base/APKBuildError.h"
#include "base/TextRules.h"
#include "inspection/ArchiveComposition.h"
#include "inspection/BadgingParser.h"
#include "inspection/ListingLocales.h"
#include "inspection/StoreListing.h"
#include "inspection/Bundletool.h"
#include "inspection/ManifestTree.h"
#include "inspection/SigningCertificateParser.h"
#include "platform/ProcessRunner.h"
#include "platform/ZipArchive.h"
#include "platform/AppPaths.h"
#include "platform/CancellationToken.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

namespace {

// A finding kept in the inspection as what it says, worded when shown.
StoredText androidInspectionFinding(const char *text) { return StoredText::translated("ArtifactInspector", text); }

// Inspections kept by earlier versions hold these labels joined to bundletool's reason; they stay
// in the catalogues so that they still read in the language shown.
[[maybe_unused]] constexpr const char *earlierBundletoolLabels[] = {
    QT_TRANSLATE_NOOP("ArtifactInspector", "bundletool 실행 실패 · aapt2 대체 경로로 읽음 (일부 정보 생략)"),
    QT_TRANSLATE_NOOP("ArtifactInspector", "bundletool dump manifest 실패 · "),
};

// A bundle's proto manifest is some kilobytes and its resource table some megabytes even in
// the largest apps; what claims more is not unpacked for aapt2.
constexpr quint64 aabManifestLimit = 16 * 1024 * 1024;
constexpr quint64 aabResourcesLimit = 512 * 1024 * 1024;

QJsonObject androidListing(const QString &artifact, bool isAAB, const AndroidArtifactDetails &details,
                           const std::optional<QString> &badging) {
    StoreListing listing;
    listing.iconPNG = StoreListing::launcherIcon(artifact, isAAB, badging);
    if (!details.certificates.isEmpty())
        listing.provider = StoreListing::providerFromCertificateSubject(details.certificates.first().subject);
    if (badging)
        listing.languages = ListingLocales::uniqueSortedLocales(StoreListing::parseBadgingLocales(*badging));
    return listing.toJson();
}

// A successful badging report: kept without its per-locale lines, read into the inspection, the
// extras and the details.
// What the badging says of the device features, languages and densities, which no manifest dump
// gives; kept without the per-locale lines.
void takeBadgingFacts(const QString &report, ArtifactInspection &inspection, AndroidArtifactDetails &details) {
    const QString cleaned = ArtifactInspector::dropLocalizedBadgingLines(report);
    inspection.recordRawOutput(QStringLiteral("aapt2"), cleaned);
    const auto facts = AndroidArtifactAnalyzer::parseBadging(cleaned);
    details.features = facts.features;
    details.localeCount = facts.localeCount;
    details.densities = facts.densities;
}

void takeBadging(const QString &report, ArtifactInspection &inspection, ArtifactInspector::AndroidExtras &extras,
                 AndroidArtifactDetails &details) {
    takeBadgingFacts(report, inspection, details);
    ArtifactInspector::applyBadging(
        ArtifactInspector::parseBadgingCore(ArtifactInspector::dropLocalizedBadgingLines(report)), inspection, extras);
}

void readManifestTree(AndroidArtifactDetails &details, const ArtifactInspection &inspection,
                      const std::optional<AndroidArtifactAnalyzer::ManifestNode> &root) {
    if (!root)
        return;
    details.manifest = AndroidArtifactAnalyzer::manifestFacts(*root, ArtifactInspector::strictInteger(inspection.targetSdk));
}

} // namespace

ArtifactInspection ArtifactInspector::inspectAPK(const QString &apk, const QString &sdkPath,
                                                 const QString &preferredJavaHome, const Expectation &expectation,
                                                 std::shared_ptr<ProcessRunner::RunControl> control) {
    if (!QFileInfo(apk).isFile())
        throw InspectError::artifactMissing(apk);
    const std::optional<QString> buildTools = latestBuildTools(sdkPath);
    if (!buildTools)
        throw InspectError::toolMissing(QStringLiteral("build-tools"));
    const QString apksigner = QDir(*buildTools).filePath(QStringLiteral("apksigner"));
    const QString aapt2 = QDir(*buildTools).filePath(QStringLiteral("aapt2"));
    if (!ProcessRunner::isExecutableFile(apksigner))
        throw InspectError::toolMissing(QStringLiteral("apksigner"));
    if (!ProcessRunner::isExecutableFile(aapt2))
        throw InspectError::toolMissing(QStringLiteral("aapt2"));

    ArtifactInspection inspection = ArtifactInspection::create(AppPlatform::android, apk, sizeOfFile(apk));
    AndroidExtras extras(AndroidKind::apk);
    AndroidArtifactDetails details;
    const QString workDir = QFileInfo(apk).absolutePath();
    const QString javaHome = ArtifactInspector::javaHome(preferredJavaHome);

    // Signature. An apksigner too old for PEM output is asked once more the older way.
    CapturedRun signature = runCapturingOutput(
        apksigner, {QStringLiteral("verify"), QStringLiteral("--print-certs-pem"), QStringLiteral("-v"), apk}, workDir,
        javaHome, control);
    if (!signature.ok && signature.text.contains(QStringLiteral("print-certs-pem")))
        signature = runCapturingOutput(
            apksigner, {QStringLiteral("verify"), QStringLiteral("--print-certs"), QStringLiteral("-v"), apk}, workDir,
            javaHome, control);
    if (signature.ok) {
        const ApksignerFacts facts = parseApksignerVerify(signature.text);
        extras.apksignerVerified = facts.verified;
        inspection.signatureSchemes = facts.schemes;
        inspection.signers = facts.signerLines;
        details.certificates = AndroidArtifactAnalyzer::parseApksignerCertificates(signature.text);
        inspection.recordRawOutput(QStringLiteral("apksigner"), stripPEMBlocks(signature.text));
    } else {
        const ApksignerFailure failure = apksignerFailureText(signature.text, signature.reason);
        if (!failure.javaMissing)
            extras.apksignerVerified = false;
        const ApksignerFacts facts = parseApksignerVerify(signature.text);
        if (!facts.schemes.isEmpty())
            inspection.signatureSchemes = facts.schemes;
        if (!facts.signerLines.isEmpty())
            inspection.signers = facts.signerLines;
        inspection.errors << failure.message;
        inspection.recordRawOutput(QStringLiteral("apksigner"), signature.text);
    }

    // Badging.
    std::optional<QString> badgingText;
    const CapturedRun badging =
        runCapturingOutput(aapt2, {QStringLiteral("dump"), QStringLiteral("badging"), apk}, workDir, {}, control);
    if (badging.ok) {
        takeBadging(badging.text, inspection, extras, details);
        badgingText = badging.text;
    } else {
        aapt2FailureNote(badging.text, inspection, extras, QStringLiteral("aapt2 dump badging"), badging.reason);
    }

    // Manifest tree for the security facts; without it they stay unknown.
    const CapturedRun tree = runCapturingOutput(
        aapt2, {QStringLiteral("dump"), QStringLiteral("xmltree"), QStringLiteral("--file"), QStringLiteral("AndroidManifest.xml"), apk},
        workDir, {}, control);
    if (tree.ok)
        readManifestTree(details, inspection, AndroidArtifactAnalyzer::parseXmlTree(tree.text));

    if (const auto note = AndroidArtifactAnalyzer::zipFacts(details, apk, false))
        inspection.warnings << *note;
    inspection.android = details;
    inspection.store = androidListing(apk, false, details, badgingText);
    androidRules(inspection, expectation, extras);
    return inspection;
}

namespace {

// The aapt2 manifest tree of the fallback, read once however many archives are tried.
struct ManifestTextHolder {
    std::optional<QString> text;
};

QString dumpProtoManifest(const QStringList &files, const QString &archiveName, const QString &folder,
                          ManifestTextHolder &holder, const QString &aapt2,
                          const std::shared_ptr<ProcessRunner::RunControl> &control) {
    const QString archive = QDir(folder).filePath(archiveName);
    const auto zipped = ArtifactInspector::runCapturingOutput(
        InspectionToolPaths::current().zip, QStringList{QStringLiteral("-q"), QStringLiteral("-j"), archive} + files, folder,
        {}, control);
    if (!zipped.ok)
        throw APKBuildError::failed(zipped.said());
    if (!holder.text) {
        const auto tree = ArtifactInspector::runCapturingOutput(
            aapt2, {QStringLiteral("dump"), QStringLiteral("xmltree"), QStringLiteral("--file"),
                    QStringLiteral("AndroidManifest.xml"), archive},
            folder, {}, control);
        if (tree.ok)
            holder.text = tree.text;
    }
    const auto badging = ArtifactInspector::runCapturingOutput(
        aapt2, {QStringLiteral("dump"), QStringLiteral("badging"), archive}, folder, {}, control);
    if (!badging.ok)
        throw APKBuildError::failed(badging.said());
    return badging.text;
}

} // namespace

ArtifactInspector::ManifestFallback ArtifactInspector::readAABManifestFallback(
    const QString &aab, const QString &aapt2, std::shared_ptr<ProcessRunner::RunControl> control) {
    const QString folder = AppPaths::makePrivateTemporaryFolder(QStringLiteral("aab"));
    if (folder.isEmpty())
        throw DovenrikError(
            StoredText::joined({androidInspectionFinding("임시 폴더를 만들지 못했습니다: "), StoredText::outside(QDir::tempPath())}));
    const ArtifactInspector::RemovedOnExit cleanup{folder};

    // The program's own reader takes out the two entries, each only after its size was checked:
    // a bundle whose manifest claims gigabytes is refused, not unpacked.
    const QString manifest = QDir(folder).filePath(QStringLiteral("AndroidManifest.xml"));
    const QString resources = QDir(folder).filePath(QStringLiteral("resources.pb"));
    bool hasResources = false;
    try {
        using namespace AndroidArtifactAnalyzer;
        const QList<ZipEntry> entries = listEntries(aab);
        QFile archive(aab);
        openArchive(archive);
        const auto take = [&](const QString &name, const QString &path, quint64 limit) {
            const ZipEntry *entry = findEntry(entries, name);
            if (!entry)
                return false;
            if (entry->uncompressedSize > limit)
                //: %1 is the entry with its particle: "base/manifest/AndroidManifest.xml 이".
                throw APKBuildError::failed(androidInspectionFinding("AAB 안의 %1 너무 큽니다 (%2 바이트)")
                                                .arg(StoredText::withParticle(name, TextRules::Particle::subject),
                                                     QString::number(entry->uncompressedSize)));
            if (!extractEntry(archive, *entry, qint64(entry->uncompressedSize), path))
                //: %1 is the entry with its particle: "base/manifest/AndroidManifest.xml 을".
                throw APKBuildError::failed(androidInspectionFinding("AAB 안의 %1 읽을 수 없습니다")
                                                .arg(StoredText::withParticle(name, TextRules::Particle::object)));
            return true;
        };
        if (!take(QStringLiteral("base/manifest/AndroidManifest.xml"), manifest, aabManifestLimit))
            throw APKBuildError::failed(androidInspectionFinding("base/manifest/AndroidManifest.xml 이 AAB 안에 없습니다"));
        hasResources = take(QStringLiteral("base/resources.pb"), resources, aabResourcesLimit);
    } catch (const APKBuildError &) {
        throw;
    } catch (const DovenrikError &error) {
        throw APKBuildError::failed(error.storedMessage());
    }

    ManifestTextHolder holder;
    ManifestFallback result;
    if (hasResources) {
        try {
            result.badging = dumpProtoManifest({manifest, resources}, QStringLiteral("m.zip"), folder, holder, aapt2, control);
        } catch (const DovenrikError &first) {
            QString alone;
            try {
                alone = dumpProtoManifest({manifest}, QStringLiteral("manifest-only.zip"), folder, holder, aapt2, control);
            } catch (const DovenrikError &) {
                throw first;
            }
            if (!parseBadgingCore(alone).packageName)
                throw first;
            result.badging = alone;
            result.withoutResources = true;
        }
    } else {
        result.badging = dumpProtoManifest({manifest}, QStringLiteral("m.zip"), folder, holder, aapt2, control);
    }
    result.xmlTree = holder.text;
    return result;
}

ArtifactInspection ArtifactInspector::inspectAAB(const QString &aab, const QString &sdkPath,
                                                 const QString &preferredJavaHome,
                                                 const std::optional<QString> &bundletoolJar,
                                                 const Expectation &expectation,
                                                 std::shared_ptr<ProcessRunner::RunControl> control) {
    if (!QFileInfo(aab).isFile())
        throw InspectError::artifactMissing(aab);
    ArtifactInspection inspection = ArtifactInspection::create(AppPlatform::android, aab, sizeOfFile(aab));
    AndroidExtras extras(AndroidKind::aab);
    AndroidArtifactDetails details;
    const QString workDir = QFileInfo(aab).absolutePath();
    const QString javaHome = ArtifactInspector::javaHome(preferredJavaHome);
    const QString keytool = javaHome.isEmpty() ? QStringLiteral("/usr/bin/keytool") : javaHome + QStringLiteral("/bin/keytool");
    const QString jarsigner =
        javaHome.isEmpty() ? QStringLiteral("/usr/bin/jarsigner") : javaHome + QStringLiteral("/bin/jarsigner");
    const QString english = QStringLiteral("-J-Duser.language=en");

    // JAR signature: keytool lists the signers, jarsigner verifies.
    std::optional<QString> keytoolProblem;
    const CapturedRun printcert = runCapturingOutput(
        keytool, {english, QStringLiteral("-printcert"), QStringLiteral("-jarfile"), aab}, workDir, javaHome, control);
    if (printcert.ok) {
        const KeytoolPrintcert parsed = parseKeytoolPrintcert(printcert.text);
        extras.jarSigned = !parsed.notSigned && !parsed.signers.isEmpty();
        for (const KeytoolSigner &signer : parsed.signers) {
            if (!signer.sha256 || signer.sha256->isEmpty())
                inspection.signers << signer.owner;
            else
                inspection.signers << signer.owner + QStringLiteral(" \u00b7 SHA-256 ") + shortDigest(*signer.sha256);
        }
        details.certificates = AndroidArtifactAnalyzer::parseKeytoolCertificates(printcert.text);
    } else if (const auto problem = securityExceptionText(printcert.text)) {
        extras.jarSigned = false;
        extras.jarProblem = problem;
        keytoolProblem = problem;
    } else {
        inspection.errors << StoredText::joined(
            {androidInspectionFinding("keytool -printcert 실패 · "),
             printcert.reason ? printcert.reason->bounded()
                              : StoredText::outside(jvmExceptionSummary(printcert.text).value_or(failureLine(printcert.text)))});
    }
    inspection.recordRawOutput(QStringLiteral("keytool"), printcert.text);

    const CapturedRun verify = runCapturingOutput(
        jarsigner, {english, QStringLiteral("-verify"), QStringLiteral("-verbose:summary"), QStringLiteral("-certs"), aab},
        workDir, javaHome, control);
    if (verify.ok) {
        extras.jarVerified = jarsignerVerdict(verify.text);
    } else if (const auto problem = securityExceptionText(verify.text)) {
        extras.jarVerified = false;
        extras.jarProblem = keytoolProblem ? keytoolProblem : problem;
    } else {
        extras.jarVerified = jarsignerVerdict(verify.text);
    }
    inspection.recordRawOutput(QStringLiteral("jarsigner"), verify.text);

    const CapturedRun listing =
        runCapturingOutput(InspectionToolPaths::current().unzip, {QStringLiteral("-l"), aab}, workDir, {}, control);
    if (listing.ok) {
        const UnzipListing facts = parseUnzipListing(listing.text);
        extras.hasMapping = facts.hasMapping;
        extras.hasNativeSymbols = facts.hasNativeSymbols;
        extras.bundleABIs = facts.abis;
    }

    // Manifest: bundletool when there is one, the aapt2 route otherwise or after it failed.
    std::optional<AndroidArtifactAnalyzer::ManifestNode> tree;
    std::optional<StoredText> bundletoolFailure;
    bool needFallback = true;
    if (bundletoolJar && QFileInfo::exists(*bundletoolJar)) {
        QStringList raw;
        std::optional<StoredText> failure; // our finding, or the tool's own line
        const QString bundle = QStringLiteral("--bundle=") + aab;
        const QStringList base{QStringLiteral("dump"), QStringLiteral("manifest"), bundle};
        try {
            QStringList values;
            for (const char *xpath : {"/manifest/@package", "/manifest/@android:versionCode", "/manifest/@android:versionName"})
                values << Bundletool::filterJavaNoise(Bundletool::run(
                    *bundletoolJar, javaHome, base + QStringList{QStringLiteral("--xpath=") + QString::fromLatin1(xpath)}, workDir));
            if (!values.at(0).isEmpty())
                inspection.packageName = values.at(0);
            if (!values.at(1).isEmpty())
                inspection.versionCode = values.at(1);
            if (!values.at(2).isEmpty())
                inspection.version = values.at(2);
            raw << QStringLiteral("package=") + values.at(0) + QStringLiteral("\nversionCode=") + values.at(1)
                       + QStringLiteral("\nversionName=") + values.at(2);
            const QString manifest = Bundletool::run(*bundletoolJar, javaHome, base, workDir);
            raw << TextRules::trimmed(manifest);
            tree = AndroidArtifactAnalyzer::parseManifestXML(manifest);
            const ManifestFacts facts = tree ? manifestFacts(*tree) : ManifestFacts{};
            if (!inspection.packageName)
                inspection.packageName = facts.packageName;
            if (!inspection.versionCode)
                inspection.versionCode = facts.versionCode;
            if (!inspection.version)
                inspection.version = facts.versionName;
            inspection.minSdk = facts.minSdk;
            inspection.targetSdk = facts.targetSdk;
            inspection.debuggable = facts.debuggable;
            inspection.permissions = facts.permissions;
            if (facts.label && !facts.label->startsWith(QLatin1Char('@')))
                inspection.appName = facts.label;
            if (!inspection.packageName)
                failure = androidInspectionFinding("매니페스트에서 package 를 읽지 못했습니다");
        } catch (const BundletoolLaunchError &error) {
            failure = error.reason().bounded();
            raw << error.message();
        } catch (const DovenrikError &error) {
            // The tool's own line when it printed why; the program's own words (its time-out) as
            // what they say.
            const std::optional<QString> summary = jvmExceptionSummary(error.message());
            failure = summary || error.storedMessage().isVerbatim()
                          ? StoredText::outside(summary.value_or(failureLine(error.message())))
                          : error.storedMessage().bounded();
            raw << error.message();
        }
        inspection.recordRawOutput(QStringLiteral("bundletool"), raw.join(QStringLiteral("\n\n")));
        if (failure) {
            // The tool's reason is a sentence: each language joins it to the finding in one text.
            inspection.warnings
                << androidInspectionFinding("bundletool 실행 실패 · aapt2 대체 경로로 읽음 (일부 정보 생략) · %1").arg(*failure);
            bundletoolFailure = failure;
        } else {
            extras.manifestFromBundletool = true;
            needFallback = false;
        }
    } else {
        inspection.warnings << androidInspectionFinding("bundletool 없음 · 일부 정보 생략");
    }

    std::optional<QString> badgingText;
    const std::optional<QString> buildTools = latestBuildTools(sdkPath);
    const QString aapt2 = buildTools ? QDir(*buildTools).filePath(QStringLiteral("aapt2")) : QString();
    if (!needFallback && buildTools && ProcessRunner::isExecutableFile(aapt2)) {
        // bundletool read the manifest; the listing's languages and launcher icon and the device
        // features come from the base module's badging, which only aapt2 prints.
        try {
            const ManifestFallback base = readAABManifestFallback(aab, aapt2, control);
            takeBadgingFacts(base.badging, inspection, details);
            badgingText = base.badging;
            // bundletool prints the label as the resource it names ("@string/app_name"); the
            // badging has it resolved, when the resources could be read with the manifest.
            if (!inspection.appName && !base.withoutResources)
                if (const std::optional<QString> label = parseBadgingCore(dropLocalizedBadgingLines(base.badging)).label;
                    label && !label->isEmpty() && !label->startsWith(QLatin1Char('@')))
                    inspection.appName = label;
        } catch (const CancellationError &) {
            throw;
        } catch (const DovenrikError &) {
            // The listing goes without them; what bundletool read stands.
        }
    }
    if (needFallback) {
        if (!buildTools || !ProcessRunner::isExecutableFile(aapt2)) {
            inspection.errors << androidInspectionFinding("build-tools/aapt2 없음 · bundletool 없이 AAB 매니페스트를 읽을 수 없습니다");
        } else {
            try {
                const ManifestFallback fallback = readAABManifestFallback(aab, aapt2, control);
                takeBadging(fallback.badging, inspection, extras, details);
                badgingText = fallback.badging;
                if (fallback.xmlTree)
                    tree = AndroidArtifactAnalyzer::parseXmlTree(*fallback.xmlTree);
                if (fallback.withoutResources)
                    inspection.warnings << androidInspectionFinding("base/resources.pb 를 읽지 못해 매니페스트만 읽었습니다 (앱 이름 생략)");
            } catch (const DovenrikError &error) {
                aapt2FailureNote(error, inspection, extras, androidInspectionFinding("AAB 매니페스트 읽기 (aapt2 대체 경로)"));
            }
        }
        if (!inspection.packageName && bundletoolFailure)
            inspection.errors << androidInspectionFinding("bundletool dump manifest 실패 · %1").arg(*bundletoolFailure);
    }

    if (inspection.abis.isEmpty())
        inspection.abis = extras.bundleABIs;
    readManifestTree(details, inspection, tree);
    if (const auto note = AndroidArtifactAnalyzer::zipFacts(details, aab, true))
        inspection.warnings << *note;
    inspection.android = details;
    inspection.store = androidListing(aab, true, details, badgingText);
    androidRules(inspection, expectation, extras);
    return inspection;
}
