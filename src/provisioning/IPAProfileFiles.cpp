#include "provisioning/IPASigningStore.h"

#include "base/TextRules.h"
#include "platform/AppPaths.h"
#include "platform/CmsEnvelope.h"
#include "platform/ProcessRunner.h"
#include "platform/PropertyList.h"
#include "platform/ProvisioningProfileReader.h"
#include "platform/SafePath.h"
#include "provisioning/ProfileFolders.h"
#include "provisioning/SigningRules.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimeZone>

#include <algorithm>

namespace IPASigningStore {
namespace {

QString baseName(const QString &path) { return QFileInfo(path).completeBaseName(); }

const QDateTime &distantFuture() {
    static const QDateTime date(QDate(4001, 1, 1), QTime(0, 0), Qt::UTC);
    return date;
}
const QDateTime &distantPast() {
    static const QDateTime date(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    return date;
}

bool inHouseName(const QString &name) {
    return name.contains(QLatin1String("inhouse"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("in house"), Qt::CaseInsensitive);
}

} // namespace

QString defaultSecurityPath() { return QStringLiteral("/usr/bin/security"); }

bool isToolAvailable(const QString &path) {
    return ProcessRunner::isExecutableFile(path);
}

QString homeDirectory() { return ProfileFolders::homeDirectory(); }

QStringList profileDirectories(const QString &home) { return ProfileFolders::profileDirectories(home); }

bool isProfileFile(const QString &path) { return ProfileFolders::isProfileFile(path); }


std::optional<QByteArray> plistFromProfileBytes(const QByteArray &bytes) {
    return ProvisioningProfileReader::plistFromProfileBytes(bytes);
}

std::optional<QByteArray> extractPlist(const QString &path) {
    const auto bytes = ProvisioningProfileReader::readWhole(path);
    return bytes ? plistFromProfileBytes(*bytes) : std::nullopt;
}

std::optional<QByteArray> decodeProfilePlist(const QString &path, const QString &securityPath) {
    // The tool would wait on a FIFO as long as its time limit lets it; only a file is decoded.
    if (!isToolAvailable(securityPath) || !QFileInfo(path).isFile())
        return std::nullopt;
    // The decoded content may be a binary list: it is written to a file and read as bytes,
    // never passed through the runner's text capture.
    const QString folder = AppPaths::makePrivateTemporaryFolder(QStringLiteral("profile-decode"));
    if (folder.isEmpty())
        return std::nullopt;
    const QString output = QDir(folder).filePath(QStringLiteral("content"));
    ProcessRunner::Options options;
    options.label = QStringLiteral("security-cms");
    // A keychain prompt that nobody answers must not hold the caller.
    options.timeout = std::chrono::seconds(30);
    std::optional<QByteArray> content;
    try {
        const ProcessRunner::Result result = ProcessRunner::runBlocking(
            securityPath,
            {QStringLiteral("cms"), QStringLiteral("-D"), QStringLiteral("-i"), path, QStringLiteral("-o"), output},
            options, {}, std::make_shared<ProcessRunner::RunControl>());
        if (result.status == 0)
            if (auto bytes = ProvisioningProfileReader::readWhole(output); bytes && !bytes->isEmpty())
                content = std::move(bytes);
    } catch (const std::exception &) {
    }
    SafePath::removeInside(folder, QFileInfo(folder).absolutePath());
    return content;
}

std::optional<ProvisioningProfileDetails> profileDetails(const QString &path, const QString &securityPath) {
    const QString fallbackID = baseName(path);
    if (const auto plist = extractPlist(path))
        if (const auto dict = PropertyList::parseDictionary(*plist))
            return ProvisioningProfileDetails::parse(*dict, fallbackID);
    if (const auto plist = decodeProfilePlist(path, securityPath))
        if (const auto dict = PropertyList::parseDictionary(*plist))
            return ProvisioningProfileDetails::parse(*dict, fallbackID);
    return std::nullopt;
}

std::optional<IPAProvisioningProfile> parseProvisioningProfile(const QByteArray &bytes, const QString &path,
                                                               const QString &fallbackUUID) {
    return ProvisioningProfileReader::parseProvisioningProfile(bytes, path, fallbackUUID);
}

std::optional<IPAProvisioningProfile> readProfileFile(const QString &path, const QString &securityPath) {
    auto bytes = extractPlist(path);
    if (!bytes)
        bytes = decodeProfilePlist(path, securityPath);
    if (!bytes)
        return std::nullopt;
    return parseProvisioningProfile(*bytes, path, baseName(path));
}


QList<IPAProvisioningProfile> loadProfiles(const QStringList &folders, const QString &securityPath) {
    QList<IPAProvisioningProfile> profiles;
    QSet<QString> seen;
    for (const QString &folder : folders) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
        for (const QFileInfo &entry : entries) {
            const QString path = entry.filePath();
            if (!isProfileFile(path))
                continue;
            const auto profile = readProfileFile(path, securityPath);
            if (!profile || seen.contains(profile->uuid))
                continue;
            seen.insert(profile->uuid);
            profiles << *profile;
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(profiles.begin(), profiles.end(), [&](const auto &a, const auto &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return profiles;
}

bool fits(const IPAProvisioningProfile &profile, IPAExportMethod method) {
    return profile.isWildcard() || SigningRules::kindSuits(profile.certKind(), method);
}

bool isLessPreferred(const IPAProvisioningProfile &a, const IPAProvisioningProfile &b, IPAExportMethod method,
                     const QDateTime &now) {
    const bool aExpired = a.expirationDate.value_or(distantFuture()) < now;
    const bool bExpired = b.expirationDate.value_or(distantFuture()) < now;
    if (aExpired != bExpired)
        return aExpired;
    const bool aFits = fits(a, method);
    const bool bFits = fits(b, method);
    if (aFits != bFits)
        return bFits;
    if (method == IPAExportMethod::enterprise) {
        const bool aInHouse = inHouseName(a.name);
        const bool bInHouse = inHouseName(b.name);
        if (aInHouse != bInHouse)
            return bInHouse;
    }
    const QDateTime aExpiry = a.expirationDate.value_or(distantPast());
    const QDateTime bExpiry = b.expirationDate.value_or(distantPast());
    if (aExpiry == bExpiry)
        return TextRules::graphemeCount(b.name) > TextRules::graphemeCount(a.name);
    return bExpiry > aExpiry;
}

std::optional<IPAProvisioningProfile> bestProfile(const QString &bundleID, IPAExportMethod method,
                                                  const QList<IPAProvisioningProfile> &profiles, const QDateTime &now) {
    QList<IPAProvisioningProfile> fitting;
    for (const IPAProvisioningProfile &profile : profiles)
        if (profile.matches(bundleID) && fits(profile, method))
            fitting << profile;
    QList<IPAProvisioningProfile> recent;
    const QDateTime weekAgo = now.addSecs(-604800);
    for (const IPAProvisioningProfile &profile : fitting)
        if (!profile.expirationDate || *profile.expirationDate > weekAgo)
            recent << profile;
    const QList<IPAProvisioningProfile> &pool = recent.isEmpty() ? fitting : recent;
    if (pool.isEmpty())
        return std::nullopt;
    IPAProvisioningProfile choice = pool.first();
    for (qsizetype i = 1; i < pool.size(); ++i)
        if (isLessPreferred(choice, pool.at(i), method, now))
            choice = pool.at(i);
    return choice;
}

QMap<QString, QString> exportProfileMap(const QString &bundleID, const QString &chosenProfile, IPAExportMethod method,
                                        const QList<IPAProvisioningProfile> &profiles, const QDateTime &now) {
    QMap<QString, QString> map;
    const QString main = TextRules::trimmed(bundleID);
    if (main.isEmpty())
        return map;
    bool named = false;
    if (!chosenProfile.isEmpty())
        for (const IPAProvisioningProfile &profile : profiles)
            if ((profile.uuid == chosenProfile || profile.name == chosenProfile) && profile.matches(main) &&
                fits(profile, method)) {
                map.insert(main, chosenProfile);
                named = true;
                break;
            }
    if (!named)
        if (const auto best = bestProfile(main, method, profiles, now))
            map.insert(main, best->name);

    QStringList extensions;
    const QString prefix = main + QLatin1Char('.');
    for (const IPAProvisioningProfile &profile : profiles) {
        const QString pattern = profile.bundleIDPattern();
        if (!profile.isWildcard() && pattern.startsWith(prefix) && !extensions.contains(pattern))
            extensions << pattern;
    }
    for (const QString &extension : extensions)
        if (const auto best = bestProfile(extension, method, profiles, now))
            map.insert(extension, best->name);
    return map;
}

std::optional<IPAProvisioningProfile> profileNamed(const QString &uuidOrName,
                                                   const QList<IPAProvisioningProfile> &profiles,
                                                   std::optional<IPAExportMethod> method) {
    if (uuidOrName.isEmpty())
        return std::nullopt;
    for (const IPAProvisioningProfile &profile : profiles)
        if (profile.uuid == uuidOrName)
            return profile;
    std::optional<IPAProvisioningProfile> firstNamed;
    for (const IPAProvisioningProfile &profile : profiles) {
        if (profile.name != uuidOrName)
            continue;
        if (!method || fits(profile, *method))
            return profile;
        if (!firstNamed)
            firstNamed = profile;
    }
    return firstNamed;
}

} // namespace IPASigningStore
