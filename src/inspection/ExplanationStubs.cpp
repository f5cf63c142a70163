#include "inspection/ExplanationCatalogues.h"

// Placeholder catalogues until the tables are written.
namespace ExplanationCatalogues {
namespace {
const ExplanationCatalogue &emptyExplanationCatalogue() {
    static const ExplanationCatalogue empty;
    return empty;
}
} // namespace
const ExplanationCatalogue &iosRowCatalogue() { return emptyExplanationCatalogue(); }
const ExplanationCatalogue &androidRowCatalogue() { return emptyExplanationCatalogue(); }
const ExplanationCatalogue &iosCardCatalogue() { return emptyExplanationCatalogue(); }
const ExplanationCatalogue &androidCardCatalogue() { return emptyExplanationCatalogue(); }
const ExplanationCatalogue &permissionCatalogue() { return emptyExplanationCatalogue(); }
const ExplanationCatalogue &featureCatalogue() { return emptyExplanationCatalogue(); }
const ExplanationCatalogue &manifestAttributeCatalogue() { return emptyExplanationCatalogue(); }
const ExplanationCatalogue &compositionCatalogue() { return emptyExplanationCatalogue(); }
const ExplanationCatalogue &usageDescriptionCatalogue() { return emptyExplanationCatalogue(); }
const ExplanationCatalogue &entitlementCatalogue() { return emptyExplanationCatalogue(); }
const ExplanationCatalogue &extraEntitlementCatalogue() { return emptyExplanationCatalogue(); }
std::optional<std::pair<QString, QString>> backgroundMode(const QString &) { return std::nullopt; }
std::optional<QString> collectedDataTypeLabel(const QString &) { return std::nullopt; }
std::optional<QString> accessedAPICategoryLabel(const QString &) { return std::nullopt; }
} // namespace ExplanationCatalogues
