#pragma once

#include "inspection/ArtifactInspection.h"
#include "inspection/StoreListing.h"

#include <QList>
#include <QString>

#include <optional>

// What the two store-listing cards of the inspection details show: the general card (icon,
// name, provider, version, the listing rows without the privacy ones) and the privacy card
// (collected data sorted into the three groups of the App Store privacy label).
namespace StoreListingCards {

// The inspection's listing; none when it has none or it cannot be read.
std::optional<StoreListing> listingOf(const ArtifactInspection &inspection);
// The listing rows without the privacy rows, in their order.
QList<ArtifactInspection::Row> cardRows(const ArtifactInspection &inspection);
// The app name, else the bundle ID, else the package name, else "—".
QString nameText(const ArtifactInspection &inspection);
// "버전 1.2.3 (45)", "버전 1.2.3", "(45)" or "버전 —".
QString versionLine(const ArtifactInspection &inspection);

struct PrivacySection {
    QString title;
    QString symbol;
    QList<StoreListing::CollectedData> items;
};
// Always three: used to track, linked to the user, not linked; each in the listing's order.
QList<PrivacySection> privacySections(const StoreListing &listing);
// The Korean name of a purpose; an unknown one without its common prefix.
QString purposeLabel(const QString &purpose);

} // namespace StoreListingCards
