#pragma once

#include "android/AndroidNativeScan.h"
#include "base/AppPlatform.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/LibraryTarget.h"
#include "dependencies/graph/DependencyGraph.h"
#include "dependencymodel/ProjectDependency.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class DependencyTable;

// Hands the library table its rows: every listed library in name order, filtered to those the
// search and the sidebar's choice show. A key typed in the search hides and shows rows, it lists
// none anew; a row is worded when the table first reads it, and again only once its library or
// what its cells read changed. Keeps what it last handed over.
class DependencyTableFeed {
public:
    // What a table row shows besides its library; rows kept for the same context are reused.
    struct RowContext {
        QHash<QString, DependencyLookups::LatestAnswer> latest;
        std::map<AppPlatform, DependencyLookups::Progress> progress;
        QHash<QString, AndroidNativeScan::Result> nativeScans;
        std::optional<DependencyGraph> graph;
        bool scanningNative = false;
        std::optional<QString> updatingKey;
        std::optional<QString> writing; // why a write under way holds updates back
        bool loading = false;
        bool building = false;
        LibraryTarget target;
        bool allSelected = false;
        bool sameAs(const RowContext &other) const;
    };

    // listed is the whole list in name order with its ids; shown the libraries that show now.
    void feed(DependencyTable &table, const QList<ProjectDependency> &listed, const QStringList &ids,
              const QList<ProjectDependency> &shown, RowContext context);
    // The context the rows handed over are worded in; set by the first feed().
    const RowContext &context() const { return *m_context; }

private:
    std::optional<RowContext> m_context;
    QList<ProjectDependency> m_shown;
    QList<ProjectDependency> m_listed;
    // Bumped with each new row context: the table words its rows again, as they are read.
    quint64 m_wording = 0;
};
