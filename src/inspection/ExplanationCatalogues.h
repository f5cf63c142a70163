#pragma once

#include "inspection/InspectionExplanation.h"

#include <QString>

// The once-built catalogues behind the InspectionExplanation lookups, and the texts they
// share. Each is built on first use, from any thread, and read-only afterwards.
namespace ExplanationCatalogues {

// Row labels are looked up in the inspector's own translation context, so a label and its
// catalogue key always come out of the same lookup.
QString rowLabelText(const char *text);
// Explanation texts: Korean ones go through the translation lookup, pure technical terms
// ("allowBackup", "NFC") stay as written.
QString explanationText(const char *text);

const ExplanationCatalogue &iosRowCatalogue();
const ExplanationCatalogue &androidRowCatalogue();
const ExplanationCatalogue &iosCardCatalogue();
const ExplanationCatalogue &androidCardCatalogue();

const ExplanationCatalogue &permissionCatalogue();
const QString &dangerousPermissionLine();
const QString &normalPermissionLine();
const ExplanationCatalogue &featureCatalogue();
const ExplanationCatalogue &manifestAttributeCatalogue();
const InspectionExplanation &testOnlyExplanation();
const ExplanationCatalogue &compositionCatalogue();

const ExplanationCatalogue &usageDescriptionCatalogue();
const ExplanationCatalogue &entitlementCatalogue();
const ExplanationCatalogue &extraEntitlementCatalogue();
// (title, summary) of a UIBackgroundModes value; none for a value outside the table.
std::optional<std::pair<QString, QString>> backgroundMode(const QString &value);
std::optional<QString> collectedDataTypeLabel(const QString &shortType);
std::optional<QString> accessedAPICategoryLabel(const QString &shortCategory);

} // namespace ExplanationCatalogues
