#pragma once

#include "base/AppPlatform.h"
#include "inspection/ArtifactInspection.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The four cards an inspection result is sorted into.
enum class InspectionGroup { app, signing, privacy, build };

namespace InspectionGroups {

inline constexpr std::array<InspectionGroup, 4> all{InspectionGroup::app, InspectionGroup::signing,
                                                    InspectionGroup::privacy, InspectionGroup::build};

// "app", "signing", "privacy", "build": the stored form of the selected card.
QString rawValue(InspectionGroup group);
// Exactly the four raw values; anything else gives nothing.
std::optional<InspectionGroup> fromRawValue(const QString &raw);
// The card and tab title, which differs by platform.
QString title(InspectionGroup group, bool android);

struct Placement {
    InspectionGroup group;
    QString sectionTitle;
    bool operator==(const Placement &) const = default;
};

// Where a row of this label goes. Every label has a place: unknown ones end up in the build
// card's "기타" section.
Placement placement(const QString &label, AppPlatform platform);

} // namespace InspectionGroups

// What one group card shows: its sections of rows, a headline of facts and its tone counts.
struct InspectionGroupSummary {
    struct Section {
        QString title;
        QList<ArtifactInspection::Row> rows;
        bool operator==(const Section &) const = default;
    };

    InspectionGroup group = InspectionGroup::app;
    QList<Section> sections; // in the order their first row was added
    QString headline;        // may be empty
    int badCount = 0;
    int warnCount = 0;
    int okCount = 0; // neutral rows are not counted

    bool operator==(const InspectionGroupSummary &) const = default;

    // The four cards, app, signing, privacy, build. storeInfoRows are the rows of the store
    // listing card; an iOS inspection lists its privacy rows in the privacy card.
    static QList<InspectionGroupSummary> make(const ArtifactInspection &inspection,
                                              const QList<ArtifactInspection::Row> &storeInfoRows = {});
    // Up to three facts of the inspection for a card, joined with " · ".
    static QString headlineFor(InspectionGroup group, const ArtifactInspection &inspection);
    // The value of the first row with this label.
    static std::optional<QString> rowValue(const ArtifactInspection &inspection, const QString &label);
};
