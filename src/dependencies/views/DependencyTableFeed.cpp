#include "dependencies/views/DependencyTableFeed.h"

#include "dependencies/views/DependencyListSnapshot.h"
#include "dependencies/views/DependencyTable.h"

#include <QSet>

bool DependencyTableFeed::RowContext::sameAs(const RowContext &other) const {
    return latest.isSharedWith(other.latest) && progress == other.progress &&
           nativeScans.isSharedWith(other.nativeScans) && DependencyListSnapshots::sameGraph(graph, other.graph) &&
           scanningNative == other.scanningNative && updatingKey == other.updatingKey && writing == other.writing &&
           loading == other.loading && building == other.building && target == other.target &&
           allSelected == other.allSelected;
}

void DependencyTableFeed::feed(DependencyTable &table, const QList<ProjectDependency> &listed, const QStringList &ids,
                               const QList<ProjectDependency> &shown, RowContext context) {
    if (!m_shown.isSharedWith(shown) || !m_listed.isSharedWith(listed)) {
        std::optional<QSet<QString>> filter;
        if (!shown.isSharedWith(listed) || shown.size() != listed.size()) {
            filter.emplace();
            filter->reserve(shown.size());
            for (const ProjectDependency &dependency : shown)
                filter->insert(dependency.id());
        }
        m_shown = shown;
        // Before the rows: rows that come are filtered by what shows now.
        table.setShown(std::move(filter));
    }
    const bool sameContext = m_context && m_context->sameAs(context);
    if (sameContext && m_listed.isSharedWith(listed))
        return;
    if (!sameContext) {
        ++m_wording;
        m_context = std::move(context);
    }
    QList<DependencyTableEntry> rows;
    rows.reserve(listed.size());
    for (qsizetype place = 0; place < listed.size(); ++place) {
        const QString &id = ids.at(place);
        rows.append({m_wording, m_context->updatingKey == id, id, listed.at(place)});
    }
    m_listed = listed;
    table.setRows(std::move(rows));
}
