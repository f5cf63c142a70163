#include "ios/ExportProfileMemory.h"

#include "base/TextRules.h"
#include "platform/Defaults.h"
#include "platform/JsonReader.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

std::optional<QMap<QString, ExportProfileMemory::Entry>> decode(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    QMap<QString, ExportProfileMemory::Entry> entries;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        JsonReader entry(it.value().toObject());
        const QString uuid = entry.requiredString(u"uuid");
        const QString name = entry.requiredString(u"name");
        if (!it.value().isObject() || !entry.ok())
            return std::nullopt;
        entries.insert(it.key(), {uuid, name});
    }
    return entries;
}

} // namespace

QString ExportProfileMemory::memoryKey(IPAExportMethod method, const QString &bundleID) {
    return IPAExportMethods::rawValue(method) + QLatin1Char('|') + bundleID;
}

QMap<QString, ExportProfileMemory::Entry> ExportProfileMemory::storedEntries() const {
    const auto stored = m_defaults.jsonText(settingsKey);
    if (!stored)
        return {};
    return decode(*stored).value_or(QMap<QString, Entry>());
}

void ExportProfileMemory::remember(const QMap<QString, IPAProvisioningProfile> &selections, IPAExportMethod method) {
    if (selections.isEmpty())
        return;
    // A value this program cannot read is kept aside before it is replaced.
    if (m_defaults.contains(settingsKey)) {
        const auto stored = m_defaults.jsonText(settingsKey);
        if (!stored || !decode(*stored))
            m_defaults.preserveUnreadable(settingsKey);
    }
    QMap<QString, Entry> entries = storedEntries();
    for (auto it = selections.begin(); it != selections.end(); ++it)
        entries.insert(memoryKey(method, it.key()), {it.value().uuid, it.value().name});
    QJsonObject object;
    for (auto it = entries.begin(); it != entries.end(); ++it)
        object.insert(it.key(), QJsonObject{{QStringLiteral("uuid"), it.value().uuid},
                                            {QStringLiteral("name"), it.value().name}});
    m_defaults.setJsonText(settingsKey, object);
}

std::optional<IPAProvisioningProfile>
ExportProfileMemory::preferredProfile(const QString &bundleID, IPAExportMethod method,
                                      const QList<IPAProvisioningProfile> &candidates) const {
    const QMap<QString, Entry> entries = storedEntries();
    const auto found = entries.constFind(memoryKey(method, bundleID));
    if (found == entries.constEnd())
        return std::nullopt;
    QList<IPAProvisioningProfile> matching;
    for (const IPAProvisioningProfile &profile : candidates)
        if (profile.matches(bundleID))
            matching << profile;
    for (const IPAProvisioningProfile &profile : matching)
        if (profile.uuid == found->uuid)
            return profile;
    std::optional<IPAProvisioningProfile> choice;
    for (const IPAProvisioningProfile &profile : matching) {
        if (profile.name != found->name)
            continue;
        // A missing date counts as the distant past; only a strictly later date replaces.
        const bool later = profile.expirationDate &&
                           (!choice || !choice->expirationDate || *profile.expirationDate > *choice->expirationDate);
        if (!choice || later)
            choice = profile;
    }
    return choice;
}

QString ExportProfileMemory::modernMethodName(const QString &method) {
    const QString trimmed = TextRules::trimmed(method);
    const QString lower = trimmed.toLower();
    if (lower == QLatin1String("app-store"))
        return QStringLiteral("app-store-connect");
    if (lower == QLatin1String("ad-hoc"))
        return QStringLiteral("release-testing");
    if (lower == QLatin1String("development"))
        return QStringLiteral("debugging");
    if (lower == QLatin1String("enterprise"))
        return QStringLiteral("enterprise");
    return trimmed;
}

bool ExportProfileMemory::isOTAMethod(const QString &method) {
    const QString lower = TextRules::trimmed(method).toLower();
    return lower == QLatin1String("release-testing") || lower == QLatin1String("ad-hoc") ||
           lower == QLatin1String("enterprise") || lower == QLatin1String("debugging") ||
           lower == QLatin1String("development");
}
