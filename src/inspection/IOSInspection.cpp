// The IPA inspection: unpack a copy, read the bundle's Info.plist, code signature, entitlements,
// embedded profile, nested bundles and executable, and let the iOS verdict rules judge them.

#include "base/DateText.h"
#include "inspection/ArtifactInspector.h"
#include "inspection/MachOFile.h"
#include "inspection/StoreListing.h"

#include "base/TextRules.h"
#include "platform/AppPaths.h"
#include "platform/OutsideFile.h"
#include "platform/ProcessRunner.h"
#include "platform/ZipArchive.h"
#include "platform/PropertyList.h"
#include "platform/ProvisioningProfileReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <QFileInfo>
#include <QStringDecoder>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace {

QString iOSInspectionText(const char *text, const char *comment = nullptr, int n = -1) {
    return QCoreApplication::translate("ArtifactInspector", text, comment, n);
}
// A finding kept in the inspection as what it says, worded when shown.
StoredText iOSInspectionFinding(const char *text) { return StoredText::translated("ArtifactInspector", text); }

QString spacesTrimmed(const QString &text) { return TextRules::trimmed(text, TextRules::TrimSet::spacesAndTabs); }

std::optional<QString> utf8(const QByteArray &bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> textValue(const QVariantMap &dict, const char *key) {
    return PropertyList::string(dict, QString::fromLatin1(key));
}

// A run that could not even start says nothing about the app.
bool didStart(const ArtifactInspector::ProcessResult &result) { return result.status != -1; }

} // namespace

// ---- codesign and property lists -------------------------------------------------------------

QString ArtifactInspector::dropPathDeprecationWarnings(const QString &text) {
    QStringList kept;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!line.startsWith(QStringLiteral("warning: Specifying ':' in the path is deprecated")))
            kept << line;
    return kept.join(QLatin1Char('\n'));
}

ArtifactInspector::CodesignDetails ArtifactInspector::parseCodesignDetails(const QString &text) {
    CodesignDetails details;
    details.isUnsigned = text.contains(QStringLiteral("code object is not signed at all"));
    for (const QString &raw : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString line = spacesTrimmed(raw);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq);
        const QString value = spacesTrimmed(line.mid(eq + 1));
        if (key == QLatin1String("Identifier")) {
            details.identifier = value;
        } else if (key == QLatin1String("Format")) {
            details.format = value;
        } else if (key == QLatin1String("Authority")) {
            details.authorities << value;
        } else if (key == QLatin1String("TeamIdentifier")) {
            details.teamIdentifier = value.isEmpty() || value == QLatin1String("not set") ? std::nullopt : std::optional(value);
        } else if (key == QLatin1String("CDHash")) {
            details.cdHash = value;
        } else if (key == QLatin1String("Signed Time")) {
            details.signedTime = value;
        } else if (key == QLatin1String("Signature")) {
            if (value == QLatin1String("adhoc"))
                details.isAdhoc = true;
        } else if (key.startsWith(QStringLiteral("CodeDirectory"))) {
            const qsizetype flags = line.indexOf(QStringLiteral("flags="));
            if (flags < 0)
                continue;
            const QStringList pieces = line.mid(flags + 6).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            details.codeDirectoryFlags = pieces.isEmpty() ? QString() : pieces.first();
            details.hardenedRuntime = details.codeDirectoryFlags->contains(QStringLiteral("runtime"));
        }
    }
    return details;
}

std::optional<QVariantMap> ArtifactInspector::propertyListDictionary(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return std::nullopt;
    if (auto dict = PropertyList::parseDictionary(bytes))
        return dict;
    for (const char *marker : {"<?xml", "<plist", "bplist"}) {
        const qsizetype at = bytes.indexOf(marker);
        if (at < 0)
            continue;
        if (auto dict = PropertyList::parseDictionary(bytes.mid(at)))
            return dict;
    }
    return std::nullopt;
}

std::optional<QString> ArtifactInspector::profileXMLText(const QByteArray &bytes) {
    std::optional<QVariantMap> dict = propertyListDictionary(bytes);
    if (!dict)
        return std::nullopt;
    auto dataText = [](const QVariant &v) { return QStringLiteral("<%1 bytes>").arg(v.toByteArray().size()); };
    for (auto it = dict->begin(); it != dict->end(); ++it) {
        if (it.value().typeId() == QMetaType::QByteArray) {
            it.value() = dataText(it.value());
        } else if (it.value().typeId() == QMetaType::QVariantList) {
            QVariantList list = it.value().toList();
            for (QVariant &item : list)
                if (item.typeId() == QMetaType::QByteArray)
                    item = dataText(item);
            it.value() = list;
        }
    }
    const auto xml = PropertyList::toXml(*dict);
    if (!xml)
        return std::nullopt;
    return utf8(*xml);
}

// ---- Info.plist, profile and binary readers --------------------------------------------------

QString ArtifactInspector::xcodeVersionText(const QString &text) {
    const auto number = strictInteger(text);
    if (text.isEmpty() || !number || text.size() <= 2)
        return text;
    const qint64 d = *number;
    const qint64 major = d / 100, minor = (d / 10) % 10, patch = d % 10;
    if (patch != 0)
        return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

QStringList ArtifactInspector::deviceFamilyNames(const std::optional<QVariant> &value) {
    if (!value)
        return {};
    QList<qint64> numbers;
    auto isNumber = [](const QVariant &v) {
        return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double;
    };
    if (value->typeId() == QMetaType::QVariantList) {
        for (const QVariant &item : value->toList())
            if (isNumber(item))
                numbers << item.toLongLong();
    } else if (isNumber(*value)) {
        numbers << value->toLongLong();
    }
    static const QMap<qint64, QString> names{{1, QStringLiteral("iPhone")}, {2, QStringLiteral("iPad")},
                                             {3, QStringLiteral("Apple TV")}, {4, QStringLiteral("Apple Watch")},
                                             {6, QStringLiteral("Mac")},      {7, QStringLiteral("Vision")}};
    QStringList result;
    for (const qint64 n : numbers)
        if (names.contains(n))
            result << names.value(n);
    return result;
}

QMap<QString, QString> ArtifactInspector::collectUsageDescriptions(const QVariantMap &info) {
    QMap<QString, QString> result;
    for (auto it = info.begin(); it != info.end(); ++it)
        if (it.key().endsWith(QStringLiteral("UsageDescription")))
            result.insert(it.key(), it.value().typeId() == QMetaType::QString ? it.value().toString() : QString());
    return result;
}

ProfileCertKind ArtifactInspector::derivedProfileKind(const IPAProvisioningProfile &profile) {
    if (profile.isWildcard())
        return ProfileCertKind::wildcard;
    if (profile.getTaskAllow)
        return ProfileCertKind::development;
    if (profile.provisionsAllDevices)
        return ProfileCertKind::enterprise;
    if (profile.deviceCount >= 1)
        return ProfileCertKind::adHoc;
    return ProfileCertKind::distribution;
}

QString ArtifactInspector::profileSummaryText(const IPAProvisioningProfile &profile) {
    auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    QStringList lines{QStringLiteral("Name: ") + profile.name,
                      QStringLiteral("UUID: ") + profile.uuid,
                      QStringLiteral("TeamIdentifier: ") + profile.teamID + QStringLiteral(" (") + profile.teamName + QLatin1Char(')'),
                      QStringLiteral("AppIDName: ") + profile.appIDName,
                      QStringLiteral("application-identifier: ") + profile.applicationIdentifier,
                      QStringLiteral("Kind: ") + ProfileCertKinds::displayName(derivedProfileKind(profile)),
                      QStringLiteral("ProvisionsAllDevices: ") + flag(profile.provisionsAllDevices),
                      QStringLiteral("ProvisionedDevices: ") + QString::number(profile.deviceCount),
                      QStringLiteral("get-task-allow: ") + flag(profile.getTaskAllow)};
    if (profile.expirationDate)
        lines << QStringLiteral("ExpirationDate: ") + DateText::day(*profile.expirationDate);
    if (!profile.platforms.isEmpty())
        lines << QStringLiteral("Platform: ") + profile.platforms.join(QStringLiteral(", "));
    return lines.join(QLatin1Char('\n'));
}

std::optional<ProfileCertKind> ArtifactInspector::profileKind(const std::optional<QString> &label) {
    if (!label)
        return std::nullopt;
    for (const ProfileCertKind kind : ProfileCertKinds::allCases())
        if (ProfileCertKinds::displayName(kind) == *label)
            return kind;
    return ProfileCertKinds::fromRawValue(*label);
}

QStringList ArtifactInspector::bundledItemNames(const QString &folder, const QStringList &extensions) {
    QStringList names;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (extensions.contains(dot < 0 ? QString() : name.mid(dot + 1)))
            names << name;
    }
    names.sort();
    return names;
}

QStringList ArtifactInspector::lipoArchitectures(const QString &text) {
    return text.split(QRegularExpression(QStringLiteral("[ \\n\\t]")), Qt::SkipEmptyParts);
}

QStringList ArtifactInspector::parseArchitectures(const QString &text) {
    static const QStringList known{QStringLiteral("arm64e"), QStringLiteral("arm64_32"), QStringLiteral("arm64"),
                                   QStringLiteral("armv7s"), QStringLiteral("armv7k"),   QStringLiteral("armv7"),
                                   QStringLiteral("x86_64"), QStringLiteral("i386")};
    QStringList result;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        for (const QString &name : known)
            for (const QString &prefix : {QStringLiteral("executable "), QStringLiteral("["), QStringLiteral("architecture ")})
                if (line.contains(prefix + name) && !result.contains(name)) {
                    result << name;
                    break;
                }
    return result;
}

namespace {

QString machOArchName(quint32 cpuType, quint32 cpuSubtype) {
    const quint32 subtype = cpuSubtype & 0x00ffffffu;
    switch (cpuType) {
    case 7:
        return QStringLiteral("i386");
    case 0x01000007:
        return QStringLiteral("x86_64");
    case 0x0100000c:
        return subtype == 2 ? QStringLiteral("arm64e") : QStringLiteral("arm64");
    case 0x0200000c:
        return QStringLiteral("arm64_32");
    case 12:
        if (subtype == 11)
            return QStringLiteral("armv7s");
        if (subtype == 12)
            return QStringLiteral("armv7k");
        if (subtype == 9)
            return QStringLiteral("armv7");
        return QStringLiteral("arm");
    default:
        return {};
    }
}

} // namespace

QStringList ArtifactInspector::machOArchitectures(const QString &path) {
    QStringList result;
    for (const MachOFile::Slice &slice : MachOFile::slicesOfFile(path).value_or(QList<MachOFile::Slice>())) {
        const QString name = machOArchName(slice.cpuType, slice.cpuSubtype);
        if (!name.isEmpty() && !result.contains(name))
            result << name;
    }
    return result;
}

// ---- unpacking -------------------------------------------------------------------------------

void ArtifactInspector::unpackArchive(const QString &archive, const QString &folder, const IPAUnpackLimits &limits) {
    using namespace AndroidArtifactAnalyzer;
    QList<ZipEntry> entries;
    QFile file(archive);
    try {
        entries = listEntries(archive);
        openArchive(file);
    } catch (const DovenrikError &error) {
        throw InspectError::unzipFailed(error.storedMessage());
    }
    const auto tooLarge = [](const QString &name) {
        return InspectError::unzipFailed(
            StoredText::joined({iOSInspectionFinding("압축을 풀면 너무 큽니다: "), StoredText::outside(name)}));
    };
    // Sizes first, from the directory, so that nothing of a bomb is written. The reads below
    // stop at these sizes whatever the compressed data would give.
    const quint64 ratio = quint64(std::max<qint64>(limits.ratio, 1));
    const quint64 loose = quint64(std::max<qint64>(limits.looseBytes, 0));
    const quint64 archiveBudget = std::max(loose, quint64(std::max<qint64>(file.size(), 0)) * ratio);
    quint64 total = 0;
    for (const ZipEntry &entry : entries) {
        if (entry.name.endsWith(QLatin1Char('/')))
            continue;
        const quint64 size = entry.uncompressedSize;
        const bool overRatio = size > loose && (entry.compressedSize == 0 || size / entry.compressedSize >= ratio);
        if (size > quint64(limits.entryBytes) || overRatio)
            throw tooLarge(entry.name);
        total += size;
        if (total > quint64(limits.totalBytes) || total > archiveBudget)
            throw tooLarge(entry.name);
    }

    const QString root = QDir(folder).canonicalPath();
    for (const ZipEntry &entry : entries) {
        const QString name = entry.name;
        const QStringList parts = name.split(QLatin1Char('/'));
        if (name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || parts.contains(QStringLiteral(".."))
            || name.contains(QChar(0)))
            throw InspectError::unzipFailed(StoredText::joined({iOSInspectionFinding("압축 안의 경로가 폴더 밖을 가리킵니다: "), StoredText::outside(name)}));
        const QString target = QDir(root).filePath(name);
        // Every folder on the way must be a real folder inside root, never a link.
        QString walk = root;
        for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
            if (parts.at(i).isEmpty() || parts.at(i) == QLatin1String("."))
                continue;
            walk = QDir(walk).filePath(parts.at(i));
            const QFileInfo info(walk);
            if (info.isSymLink() || (info.exists() && !info.isDir()))
                throw InspectError::unzipFailed(StoredText::joined({iOSInspectionFinding("압축 안의 경로가 폴더 밖을 가리킵니다: "), StoredText::outside(name)}));
            if (!info.exists() && !QDir().mkdir(walk))
                throw InspectError::unzipFailed(StoredText::joined({iOSInspectionFinding("폴더를 만들지 못했습니다: "), StoredText::outside(name)}));
        }
        if (name.endsWith(QLatin1Char('/')))
            continue;
        if (QFileInfo(target).isSymLink())
            throw InspectError::unzipFailed(StoredText::joined({iOSInspectionFinding("압축 안의 경로가 폴더 밖을 가리킵니다: "), StoredText::outside(name)}));
        bool known = false;
        try {
            known = extractEntry(file, entry, qint64(entry.uncompressedSize), target);
        } catch (const DovenrikError &error) {
            throw InspectError::unzipFailed(
                StoredText::joined({error.storedMessage(), StoredText::outside(name)}, QStringLiteral(": ")));
        }
        if (!known)
            throw InspectError::unzipFailed(StoredText::joined({iOSInspectionFinding("읽을 수 없는 항목입니다: "), StoredText::outside(name)}));
        // Executables must stay executable for lipo and file; nothing else needs a mode.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// ---- the driver ------------------------------------------------------------------------------

ArtifactInspection ArtifactInspector::inspectIPA(const QString &ipa, const Expectation &expectation,
                                                 std::shared_ptr<ProcessRunner::RunControl> control) {
    if (!QFileInfo(ipa).isFile())
        throw InspectError::artifactMissing(ipa);
    const InspectionToolPaths tools = InspectionToolPaths::current();
    ArtifactInspection inspection = ArtifactInspection::create(AppPlatform::ios, ipa, sizeOfFile(ipa));
    IOSExtras extras;

    const QString temporary = AppPaths::makePrivateTemporaryFolder(QStringLiteral("inspect"));
    if (temporary.isEmpty())
        throw DovenrikError(StoredText::joined({iOSInspectionFinding("임시 폴더를 만들지 못했습니다: "), StoredText::outside(QDir::tempPath())}));
    const RemovedOnExit cleanup{temporary};

    if (!tools.ditto.isEmpty()) {
        const ProcessResult unpacked =
            runSplit(tools.ditto, {QStringLiteral("-x"), QStringLiteral("-k"), ipa, temporary}, {}, {}, control);
        if (unpacked.status != 0)
            throw InspectError::unzipFailed(unpacked.reason ? unpacked.reason->bounded()
                                                            : StoredText::outside(TextRules::trimmed(unpacked.standardError)));
    } else {
        unpackArchive(ipa, temporary);
    }

    std::optional<QString> app;
    const QString payload = QDir(temporary).filePath(QStringLiteral("Payload"));
    for (const QFileInfo &entry : QDir(payload).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.suffix() == QLatin1String("app") && entry.completeSuffix() == QLatin1String("app") && entry.isDir()
            && !entry.isSymLink()) {
            app = entry.filePath();
            break;
        }
    }
    if (!app)
        throw InspectError::appBundleMissing(QFileInfo(ipa).fileName());
    const QDir appDir(*app);

    // Info.plist
    QVariantMap info;
    {
        const OutsideFile::Result plist =
            OutsideFile::read(appDir.filePath(QStringLiteral("Info.plist")), PropertyList::maximumSize);
        if (plist.status == OutsideFile::Status::ok)
            info = PropertyList::parseDictionary(plist.bytes).value_or(QVariantMap());
    }
    if (info.isEmpty())
        inspection.errors << iOSInspectionFinding("Info.plist 를 읽지 못했습니다 (PropertyListSerialization)");
    inspection.bundleID = textValue(info, "CFBundleIdentifier");
    inspection.version = textValue(info, "CFBundleShortVersionString");
    inspection.build = textValue(info, "CFBundleVersion");
    inspection.minOS = textValue(info, "MinimumOSVersion");
    inspection.appName = textValue(info, "CFBundleDisplayName");
    if (!inspection.appName)
        inspection.appName = textValue(info, "CFBundleName");
    if (const auto xcode = textValue(info, "DTXcode"))
        extras.xcodeVersion = xcodeVersionText(*xcode);
    extras.sdkName = textValue(info, "DTSDKName");
    extras.deviceFamilies = deviceFamilyNames(info.contains(QStringLiteral("UIDeviceFamily"))
                                                  ? std::optional(info.value(QStringLiteral("UIDeviceFamily")))
                                                  : std::nullopt);
    inspection.usageDescriptions = collectUsageDescriptions(info);
    if (const auto modes = PropertyList::array(info, QStringLiteral("UIBackgroundModes")))
        for (const QVariant &mode : *modes)
            if (mode.typeId() == QMetaType::QString)
                inspection.backgroundModes << mode.toString();

    // The executable. A CFBundleExecutable that names anything but a file directly inside the
    // bundle is no executable of this app.
    const auto named = textValue(info, "CFBundleExecutable");
    const QString executableName = named.value_or(QFileInfo(*app).completeBaseName());
    const QString executable = appDir.filePath(executableName);
    const bool insideBundle = !executableName.isEmpty() && !executableName.contains(QLatin1Char('/'))
                              && executableName != QLatin1String("..") && executableName != QLatin1String(".");
    const QFileInfo executableInfo(executable);
    const bool executableFound = insideBundle && executableInfo.isFile() && !executableInfo.isSymLink();

    // Code signature: details on standard error, entitlements on standard output.
    const ProcessResult listingRun = runSplit(
        tools.codesign, {QStringLiteral("-dvvv"), QStringLiteral("--entitlements"), QStringLiteral(":-"), *app}, {}, {}, control);
    ProcessResult lastListing = listingRun;
    QString listing = dropPathDeprecationWarnings(listingRun.standardError);
    CodesignDetails details = parseCodesignDetails(listing);
    if (!details.identifier && details.authorities.isEmpty() && !details.isUnsigned && didStart(listingRun)) {
        lastListing = runSplit(tools.codesign, {QStringLiteral("-dvvv"), *app}, {}, {}, control);
        listing = dropPathDeprecationWarnings(lastListing.standardError);
        details = parseCodesignDetails(listing);
    }
    const bool codesignRuns = didStart(lastListing);
    extras.codesignMissing = !codesignRuns && !ProcessRunner::isExecutableFile(tools.codesign);
    QByteArray entitlementBytes = listingRun.standardOutput;
    std::optional<QVariantMap> entitlements = propertyListDictionary(entitlementBytes);
    if (!entitlements && !details.isUnsigned && codesignRuns) {
        const ProcessResult xml = runSplit(
            tools.codesign, {QStringLiteral("-d"), QStringLiteral("--entitlements"), QStringLiteral("-"), QStringLiteral("--xml"), *app},
            {}, {}, control);
        entitlements = propertyListDictionary(xml.standardOutput);
        if (entitlements)
            entitlementBytes = xml.standardOutput;
    }
    QString codesignText = TextRules::trimmed(listing);
    if (entitlements) {
        if (const auto text = utf8(entitlementBytes); text && text->contains(QStringLiteral("<plist")))
            codesignText += QStringLiteral("\n\n") + TextRules::trimmed(*text);
    }
    // codesign prints nothing for an app without entitlements; only a run that ended well says so.
    bool entitlementsKnown = entitlements || details.isUnsigned || (codesignRuns && listingRun.status == 0);
    extras.authorities = details.authorities;
    extras.cdHash = details.cdHash;
    if (details.isUnsigned) {
        inspection.signatureValid = false;
    } else if (codesignRuns) {
        if (!details.authorities.isEmpty())
            inspection.signingIdentity = details.authorities.first();
        else if (details.isAdhoc)
            inspection.signingIdentity = iOSInspectionText("ad-hoc (인증서 없음)");
        inspection.teamID = details.teamIdentifier;
        inspection.hardenedRuntime = details.hardenedRuntime;
        if (lastListing.status != 0 && details.authorities.isEmpty())
            inspection.errors << StoredText::joined({iOSInspectionFinding("codesign 정보 읽기 실패 (exit "),
                                                     QString::number(lastListing.status) + QStringLiteral(") · "),
                                                     StoredText::outside(failureLine(listing))});
        const ProcessResult verify = runSplit(
            tools.codesign,
            {QStringLiteral("--verify"), QStringLiteral("--deep"), QStringLiteral("--strict"), QStringLiteral("--verbose=2"), *app},
            {}, {}, control);
        // A verification that could not run leaves the signature unknown, not broken.
        if (didStart(verify))
            inspection.signatureValid = verify.status == 0;
        if (const QString err = TextRules::trimmed(verify.standardError); !err.isEmpty() && didStart(verify))
            codesignText += QStringLiteral("\n\n$ codesign --verify --deep --strict\n") + err;
    }
    // Where codesign cannot run at all, the signature stays unknown and the verdict says so.
    inspection.recordRawOutput(QStringLiteral("codesign"), codesignText);

    // Embedded profile, read in process (its CMS envelope) before asking security.
    std::optional<IPAProvisioningProfile> profile;
    const QString profilePath = appDir.filePath(QStringLiteral("embedded.mobileprovision"));
    if (QFileInfo(profilePath).isFile()) {
        extras.hasEmbeddedProfile = true;
        std::optional<QByteArray> bytes;
        if (const auto whole = ProvisioningProfileReader::readWhole(profilePath))
            bytes = ProvisioningProfileReader::plistFromProfileBytes(*whole);
        if (!bytes && ProcessRunner::isExecutableFile(tools.security)) {
            const ProcessResult decoded =
                runSplit(tools.security, {QStringLiteral("cms"), QStringLiteral("-D"), QStringLiteral("-i"), profilePath}, {}, {}, control);
            if (decoded.status == 0 && !decoded.standardOutput.isEmpty())
                bytes = decoded.standardOutput;
        }
        if (bytes)
            profile = ProvisioningProfileReader::parseProvisioningProfile(*bytes, profilePath,
                                                                          QFileInfo(profilePath).completeBaseName());
        if (!profile) {
            inspection.errors << iOSInspectionFinding("embedded.mobileprovision 파싱 실패 (IPASigningStore.parseProvisioningProfile)");
        } else {
            inspection.profileName = profile->name;
            inspection.profileUUID = profile->uuid;
            inspection.profileKind = ProfileCertKinds::displayName(derivedProfileKind(*profile));
            if (profile->expirationDate)
                inspection.profileExpiry = QDateTime::fromSecsSinceEpoch(profile->expirationDate->toSecsSinceEpoch(), QTimeZone::utc());
            inspection.profileDeviceCount = profile->deviceCount;
            inspection.getTaskAllow = profile->getTaskAllow;
            extras.provisionsAllDevices = profile->provisionsAllDevices;
            extras.profileTeamID = profile->teamID;
            extras.profileAppID = profile->bundleIDPattern();
            if (!inspection.teamID && !profile->teamID.isEmpty())
                inspection.teamID = profile->teamID;
            std::optional<QString> xml;
            if (ProcessRunner::isExecutableFile(tools.security)) {
                const ProcessResult decoded = runSplit(
                    tools.security, {QStringLiteral("cms"), QStringLiteral("-D"), QStringLiteral("-i"), profilePath}, {}, {}, control);
                if (decoded.status == 0)
                    xml = profileXMLText(decoded.standardOutput);
            } else {
                xml = profileXMLText(*bytes);
            }
            inspection.recordRawOutput(QStringLiteral("profile"), xml.value_or(profileSummaryText(*profile)));
        }
    }

    // Where codesign gave none, the executable's own signature carries them.
    if (!entitlements && !details.isUnsigned && executableFound) {
        const MachOFile::Entitlements signedOnes = MachOFile::entitlementsOfFile(executable);
        if (signedOnes.found == MachOFile::Entitlements::Found::read)
            entitlements = signedOnes.values;
        entitlementsKnown = entitlementsKnown || signedOnes.found != MachOFile::Entitlements::Found::unreadable;
    }
    extras.entitlementsUnknown = !entitlementsKnown;
    if (entitlements) {
        for (auto it = entitlements->begin(); it != entitlements->end(); ++it)
            inspection.entitlements.insert(it.key(), plistValueText(it.value()));
        if (const auto value = PropertyList::boolean(*entitlements, QStringLiteral("get-task-allow")))
            inspection.getTaskAllow = value;
        extras.apsEnvironment = PropertyList::string(*entitlements, QStringLiteral("aps-environment"));
        if (!inspection.teamID)
            inspection.teamID = PropertyList::string(*entitlements, QStringLiteral("com.apple.developer.team-identifier"));
    }

    inspection.embeddedFrameworks =
        bundledItemNames(appDir.filePath(QStringLiteral("Frameworks")), {QStringLiteral("framework"), QStringLiteral("dylib")});
    inspection.appExtensions = bundledItemNames(appDir.filePath(QStringLiteral("PlugIns")), {QStringLiteral("appex")})
                               + bundledItemNames(appDir.filePath(QStringLiteral("Extensions")), {QStringLiteral("appex")});
    extras.hasPrivacyManifest = QFileInfo(appDir.filePath(QStringLiteral("PrivacyInfo.xcprivacy"))).isFile();

    if (!executableFound) {
        inspection.errors << StoredText::joined({iOSInspectionFinding("실행 파일이 없습니다: "), StoredText::outside(executableName)});
    } else {
        if (ProcessRunner::isExecutableFile(tools.lipo)) {
            const ProcessResult lipo = runSplit(tools.lipo, {QStringLiteral("-archs"), executable}, {}, {}, control);
            if (lipo.status == 0)
                if (const auto text = utf8(lipo.standardOutput))
                    inspection.architectures = lipoArchitectures(*text);
        }
        if (inspection.architectures.isEmpty())
            inspection.architectures = machOArchitectures(executable);
        if (inspection.architectures.isEmpty() && ProcessRunner::isExecutableFile(tools.file)) {
            const ProcessResult described = runSplit(tools.file, {QStringLiteral("-b"), executable}, {}, {}, control);
            if (const auto text = utf8(described.standardOutput))
                inspection.architectures = parseArchitectures(*text);
        }
    }

    const std::optional<QString> teamName =
        profile && !profile->teamName.isEmpty() ? std::optional<QString>(profile->teamName) : std::nullopt;
    inspection.store = StoreListing::fromIPA(*app, info, teamName, inspection.signingIdentity).toJson();

    iosChecks(inspection, expectation, extras);
    return inspection;
}
