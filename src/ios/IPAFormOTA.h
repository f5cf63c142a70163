#pragma once

#include "jobspec/IPAExportMethod.h"
#include "jobspec/OTAConfig.h"

#include <QString>
#include <QStringList>

#include <optional>

// The OTA install page of an iOS export as the form offers it, and the files one build writes.
namespace IPAFormOTA {

// The OTA address fields that can hold keyboard focus, in the order they are checked.
enum class OTAField { ipaURL, manifestURL, displayImageURL, fullSizeImageURL };

// Ad hoc and enterprise exports can be installed from a page.
bool allowsOTA(IPAExportMethod method);
// What the job carries: nothing for a method without OTA or with OTA off, else trimmed texts.
OTAConfig effectiveOTAConfig(const OTAConfig &ota, IPAExportMethod method);
std::optional<OTAField> firstInvalidOTAField(const OTAConfig &ota);
QString otaFieldText(const OTAConfig &ota, OTAField field);
bool isInvalidURLField(const QString &text, bool allowEmpty);
// The files one build writes under base: the IPA, then what the options add.
QStringList outputFileNames(const QString &base, bool keepDSYMs, const std::optional<OTAConfig> &ota, bool inspect);

} // namespace IPAFormOTA
