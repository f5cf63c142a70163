#pragma once

#include "base/FindingTone.h"
#include "dependencymodel/ProjectDependency.h"

#include <QList>
#include <QString>

#include <optional>

class AndroidNativeScanState;

// What the native-library overview page shows, worked out from the scan state and the module's
// dependencies without any widget: the page only lays these values out.
struct AndroidNativeOverviewContent {
    struct Row {
        QString key;
        QString value;
        std::optional<FindingTone> tone;
        bool monospaced = false;
        bool operator==(const Row &) const = default;
    };
    struct LibraryRow {
        ProjectDependency dependency;
        FindingTone iconTone = FindingTone::neutral;
        QString fileNames; // distinct file names of its libraries, sorted, joined with ", "
        QString abis;      // distinct ABIs, sorted, joined with a space
        QString badge;     // the page-size badge, or "—"
        bool badgeWarns = false;
        bool operator==(const LibraryRow &) const = default;
    };

    // Card 1: the project's four rows, or the message that stands in their place.
    std::optional<QList<Row>> projectRows;
    QString projectMessage;
    // Card 2.
    bool scanning = false;
    QList<Row> pageSizeRows;
    // Cards 3 and 4, present only when some scanned dependency has native libraries.
    QList<Row> ndkGroups;
    QList<LibraryRow> libraries;

    static AndroidNativeOverviewContent build(const AndroidNativeScanState &state,
                                              const QList<ProjectDependency> &dependencies);
};
