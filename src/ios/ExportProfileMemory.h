#pragma once

#include "base/IPAProvisioningProfile.h"
#include "jobspec/IPAExportMethod.h"

#include <QMap>
#include <QString>

#include <optional>

class Defaults;

// Which profile the user last chose for a bundle under an export method, so the next export of
// that bundle with that method picks it again, or its renewed copy. Kept in the settings under
// "Dovenrik.exportProfileMemory" as a JSON object keyed "<method raw value>|<bundle ID>".
// Also the two export-method name helpers of the export options writer.
class ExportProfileMemory {
public:
    struct Entry {
        QString uuid;
        QString name;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    static inline const QString settingsKey = QStringLiteral("Dovenrik.exportProfileMemory");

    explicit ExportProfileMemory(Defaults &defaults) : m_defaults(defaults) {}

    // The stored map, or an empty one when nothing (or nothing readable) is stored.
    QMap<QString, Entry> storedEntries() const;
    // Stores one entry per bundle ID; an empty selection touches nothing.
    void remember(const QMap<QString, IPAProvisioningProfile> &selections, IPAExportMethod method);
    // The remembered profile among the candidates that match the bundle ID: by UUID, else the
    // same-named one that expires last.
    std::optional<IPAProvisioningProfile> preferredProfile(const QString &bundleID, IPAExportMethod method,
                                                           const QList<IPAProvisioningProfile> &candidates) const;

    // "app-store" → "app-store-connect", "ad-hoc" → "release-testing", "development" →
    // "debugging", "enterprise" → "enterprise" (trimmed, any case); anything else trimmed.
    static QString modernMethodName(const QString &method);
    // Whether an export with this method may carry an OTA manifest.
    static bool isOTAMethod(const QString &method);

private:
    static QString memoryKey(IPAExportMethod method, const QString &bundleID);
    Defaults &m_defaults;
};
