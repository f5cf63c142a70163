#pragma once

#include "inspection/InspectionExplanation.h"

#include <QString>

#include <array>
#include <span>

// The once-built catalogues behind the InspectionExplanation lookups, and the texts they
// share. Each is built on first use, from any thread, and read-only afterwards.
namespace ExplanationCatalogues {

// Keys are localised in the translation context of the code that produces the label, so a
// label and its catalogue key always come out of the same lookup. Pure technical terms
// ("allowBackup", "NFC") stay as written.
QString localisedIn(const char *context, const char *text);
inline QString rowLabelText(const char *text) { return localisedIn("ArtifactInspector", text); }
inline QString detailsLabelText(const char *text) { return localisedIn("AndroidInspectionDetailsView", text); }
inline QString compositionLabelText(const char *text) { return localisedIn("ArchiveComposition", text); }
// Explanation texts themselves.
inline QString explanationText(const char *text) { return localisedIn("InspectionExplanation", text); }

// One literal row of a catalogue piece. Korean texts are localised when the piece is built;
// code is kept as written.
struct ExplanationRow {
    const char *key;
    const char *title; // null: the (localised) key
    const char *code; // null: none
    const char *summary;
    std::array<const char *, 4> details; // unused slots null
    const char *caution; // null: none
};
// keyText localises a key as the producer of that label does.
ExplanationPiece explanationPiece(std::span<const ExplanationRow> rows, QString (*keyText)(const char *));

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
