#include "ios/IPAArchiveExporter.h"

#include "platform/OutsideFile.h"
#include "base/TextRules.h"
#include "platform/PropertyList.h"
#include "provisioning/IPASigningStore.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace IPAArchiveExporter {
namespace {

std::optional<QByteArray> readSmallFile(const QString &path) {
    OutsideFile::Result file = OutsideFile::read(path, PropertyList::maximumSize);
    if (file.status != OutsideFile::Status::ok)
        return std::nullopt;
    return std::move(file.bytes);
}

} // namespace

std::optional<ArchiveAppInfo> readArchiveAppInfo(const QByteArray &infoPlist) {
    const auto root = PropertyList::parseDictionary(infoPlist);
    if (!root)
        return std::nullopt;
    const QVariantMap properties =
        PropertyList::dictionary(*root, QStringLiteral("ApplicationProperties")).value_or(QVariantMap());
    const auto text = [&](const char *key) {
        return TextRules::trimmed(PropertyList::string(properties, QString::fromLatin1(key)).value_or(QString()));
    };
    return ArchiveAppInfo{text("CFBundleIdentifier"), text("CFBundleShortVersionString"), text("CFBundleVersion"),
                          PropertyList::date(*root, QStringLiteral("CreationDate"))};
}

std::optional<ArchiveAppInfo> archiveAppInfo(const QString &archivePath) {
    const auto bytes = readSmallFile(QDir(archivePath).filePath(QStringLiteral("Info.plist")));
    return bytes ? readArchiveAppInfo(*bytes) : std::nullopt;
}

std::optional<QString> bundleIdentifier(const QString &bundlePath) {
    const auto bytes = readSmallFile(QDir(bundlePath).filePath(QStringLiteral("Info.plist")));
    if (!bytes)
        return std::nullopt;
    const auto info = PropertyList::parseDictionary(*bytes);
    if (!info)
        return std::nullopt;
    const QString id = TextRules::trimmed(PropertyList::string(*info, QStringLiteral("CFBundleIdentifier")).value_or(QString()));
    return id.isEmpty() ? std::nullopt : std::optional<QString>(id);
}

QStringList archiveBundleIdentifiers(const QString &archivePath) {
    const QDir applications(QDir(archivePath).filePath(QStringLiteral("Products/Applications")));
    if (!applications.exists())
        return {};
    QString app;
    for (const QFileInfo &entry : applications.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted))
        if (entry.suffix() == QLatin1String("app")) {
            app = entry.filePath();
            break;
        }
    if (app.isEmpty())
        return {};
    const auto main = bundleIdentifier(app);
    if (!main)
        return {};

    QStringList nested;
    QStringList folders{app};
    while (!folders.isEmpty()) {
        const QString folder = folders.takeLast();
        for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted)) {
            if (!entry.isDir() || entry.isSymLink())
                continue;
            const QString extension = entry.suffix();
            // Frameworks and resource bundles are not searched: an extension inside a framework is
            // not one the app carries.
            if (extension == QLatin1String("framework") || extension == QLatin1String("dSYM") ||
                extension == QLatin1String("bundle"))
                continue;
            if (extension == QLatin1String("app") || extension == QLatin1String("appex"))
                if (const auto id = bundleIdentifier(entry.filePath()); id && *id != *main && !nested.contains(*id))
                    nested << *id;
            folders << entry.filePath();
        }
    }
    std::sort(nested.begin(), nested.end());
    return QStringList{*main} + nested;
}

std::optional<QString> profileTeamID(const std::optional<QString> &uuidOrName,
                                     const QList<IPAProvisioningProfile> &installed,
                                     std::optional<IPAExportMethod> method) {
    if (!uuidOrName || uuidOrName->isEmpty())
        return std::nullopt;
    QList<IPAProvisioningProfile> withTeam;
    for (const IPAProvisioningProfile &profile : installed) {
        if (profile.teamID.isEmpty())
            continue;
        if (profile.uuid == *uuidOrName)
            return profile.teamID;
        withTeam << profile;
    }
    if (const auto named = IPASigningStore::profileNamed(*uuidOrName, withTeam, method))
        return named->teamID;
    return std::nullopt;
}

} // namespace IPAArchiveExporter
