#include "platform/ProvisioningProfileReader.h"

#include "platform/CmsEnvelope.h"
#include "platform/OutsideFile.h"
#include "platform/PropertyList.h"

namespace ProvisioningProfileReader {
namespace {

// The XML property list inside other bytes: from "<?xml" to the end of the first "</plist>".
std::optional<QByteArray> xmlCut(const QByteArray &bytes) {
    const qsizetype start = bytes.indexOf("<?xml");
    if (start < 0)
        return std::nullopt;
    const qsizetype end = bytes.indexOf("</plist>", start);
    if (end < 0)
        return std::nullopt;
    return bytes.mid(start, end + 8 - start);
}

std::optional<QString> plistText(const QVariantMap &dict, const char *key) {
    return PropertyList::string(dict, QString::fromLatin1(key));
}

} // namespace

std::optional<QByteArray> readWhole(const QString &path) {
    OutsideFile::Result file = OutsideFile::read(path, maximumProfileSize);
    if (file.status != OutsideFile::Status::ok)
        return std::nullopt;
    return std::move(file.bytes);
}

std::optional<QByteArray> plistFromProfileBytes(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return std::nullopt;
    if (PropertyList::looksLikePropertyList(bytes))
        return bytes;
    if (const auto content = CmsEnvelope::signedContent(bytes); content && !content->isEmpty())
        return content;
    return xmlCut(bytes);
}

std::optional<IPAProvisioningProfile> parseProvisioningProfile(const QByteArray &bytes, const QString &path,
                                                               const QString &fallbackUUID) {
    std::optional<QVariantMap> dict = PropertyList::parseDictionary(bytes);
    if (!dict) {
        const auto inner = plistFromProfileBytes(bytes);
        if (inner && *inner != bytes)
            dict = PropertyList::parseDictionary(*inner);
    }
    if (!dict)
        return std::nullopt;

    const QVariantMap entitlements = PropertyList::dictionary(*dict, QStringLiteral("Entitlements")).value_or(QVariantMap());
    IPAProvisioningProfile profile;
    profile.uuid = plistText(*dict, "UUID").value_or(fallbackUUID);
    profile.name = plistText(*dict, "Name").value_or(profile.uuid);
    if (const auto teams = PropertyList::array(*dict, QStringLiteral("TeamIdentifier")); teams && !teams->isEmpty() &&
                                                                                          teams->first().typeId() == QMetaType::QString)
        profile.teamID = teams->first().toString();
    profile.teamName = plistText(*dict, "TeamName").value_or(QString());
    profile.appIDName = plistText(*dict, "AppIDName").value_or(QString());
    profile.applicationIdentifier =
        PropertyList::string(entitlements, QStringLiteral("application-identifier"))
            .value_or(PropertyList::string(entitlements, QStringLiteral("com.apple.application-identifier")).value_or(QString()));
    profile.filePath = path;
    profile.expirationDate = PropertyList::date(*dict, QStringLiteral("ExpirationDate"));
    profile.creationDate = PropertyList::date(*dict, QStringLiteral("CreationDate"));
    profile.provisionsAllDevices = PropertyList::boolean(*dict, QStringLiteral("ProvisionsAllDevices")).value_or(false);
    if (const auto devices = PropertyList::array(*dict, QStringLiteral("ProvisionedDevices")))
        profile.deviceCount = static_cast<int>(devices->size());
    if (const auto platforms = PropertyList::array(*dict, QStringLiteral("Platform")))
        for (const QVariant &platform : *platforms)
            if (platform.typeId() == QMetaType::QString)
                profile.platforms << platform.toString();
    profile.getTaskAllow = PropertyList::boolean(entitlements, QStringLiteral("get-task-allow")).value_or(false);
    return profile;
}

} // namespace ProvisioningProfileReader
