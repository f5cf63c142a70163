// The cells of the library table: what each column says about one library, in which font and
// tone, and the row's own update button.
#include "dependencies/views/DependencyListView.h"
#include "base/TextRules.h"

#include "dependencies/DependencyController.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/DependencyScans.h"
#include "dependencies/DependencyUpdates.h"
#include "dependencies/views/DependencyTable.h"
#include "kit/VeskPalette.h"

namespace {

const QString cellDash = QStringLiteral("\u2014");

DependencyListView::Cell tableCell(const QString &text, double points, QFont::Weight weight, bool monospaced, VeskColor color,
                              const QString &help = {}) {
    // What a project declares is outside text: a long run of marks is cut before it is shaped.
    return {TextRules::marksCut(text), points, weight, monospaced, color, help, std::nullopt};
}

} // namespace

DependencyListView::Cell DependencyListView::latestCell(const DependencyLookups::LatestStatus &status,
                                                        const ProjectDependency &dependency) {
    using Kind = DependencyLookups::LatestStatus::Kind;
    const LatestVersionInfo info = status.info.value_or(LatestVersionInfo{});
    switch (status.kind) {
    case Kind::newer: {
        QString help = tr("새 버전 %1 · %2").arg(info.version, info.source);
        if (const auto current = dependency.comparableVersion())
            help += tr(" · 현재 %1").arg(*current);
        return tableCell(info.version, 12, QFont::DemiBold, true, VeskColor::warn, help);
    }
    case Kind::upToDate:
        return tableCell(info.version, 12, QFont::Normal, true, VeskColor::inkTertiary,
                    tr("최신 %1 · %2 · 현재 버전이 최신입니다").arg(info.version, info.source));
    case Kind::notComparable:
        return tableCell(tr("비교 불가"), 11.5, QFont::Normal, false, VeskColor::inkTertiary,
                    tr("최신 %1 · %2 · 브랜치/리비전 고정 또는 동적 버전이라 현재 버전과 비교할 수 없습니다")
                        .arg(info.version, info.source));
    case Kind::failed:
        return tableCell(tr("조회 실패"), 11.5, QFont::Normal, false, VeskColor::bad, status.message);
    case Kind::notApplicable:
        return tableCell(QString(), 12, QFont::Normal, false, VeskColor::inkTertiary);
    case Kind::notLookedUp:
        return tableCell(cellDash, 12, QFont::Normal, true, VeskColor::inkTertiary, tr("「최신 버전 확인」을 누르면 조회합니다"));
    case Kind::lookingUp:
        return tableCell(QStringLiteral("…"), 12, QFont::Normal, true, VeskColor::inkTertiary, tr("조회 중…"));
    case Kind::noVersions:
        return tableCell(tr("없음"), 11.5, QFont::Normal, false, VeskColor::inkTertiary,
                    tr("SemVer 형식의 태그/릴리스를 찾지 못했습니다"));
    }
    return {};
}

DependencyListView::Cell DependencyListView::vendorCell(const ProjectDependency &dependency) {
    QString text;
    if (dependency.vendorNote)
        text = dependency.vendorNote->vendor.isEmpty() ? cellDash : dependency.vendorNote->vendor;
    return tableCell(text, 12, QFont::Normal, false, VeskColor::ink);
}

DependencyListView::Cell DependencyListView::nativeCell(const ProjectDependency &dependency) const {
    const std::optional<QString> key = m_controller.scans().nativeScanKey(dependency);
    if (!key)
        return tableCell(QString(), 11.5, QFont::Normal, false, VeskColor::inkTertiary);
    const auto result = m_controller.scans().nativeScans().constFind(*key);
    if (result == m_controller.scans().nativeScans().cend())
        return tableCell(m_controller.scans().isScanningNative() ? QStringLiteral("…") : cellDash, 11.5, QFont::Normal,
                         false, VeskColor::inkTertiary);
    if (result->missing)
        return tableCell(tr("캐시 없음"), 11.5, QFont::Normal, false, VeskColor::inkTertiary);
    const std::optional<NativePageSizeBadge> badge = m_controller.scans().nativePageSizeSummary(dependency);
    if (!badge)
        return tableCell(cellDash, 11.5, QFont::Normal, false, VeskColor::inkTertiary);
    Cell shown = tableCell(badge->text, 11.5, QFont::Normal, true,
                      badge->tone == FindingTone::warn ? VeskColor::warn : VeskColor::ink);
    shown.icon = badge->tone;
    return shown;
}

QString DependencyListView::joinedList(const ProjectDependency &dependency, const QHash<QString, QStringList> &parents) {
    const QStringList list = parents.value(dependency.detail);
    if (list.contains(QString()))
        return tr("직접");
    if (list.isEmpty())
        return dependency.source;
    QStringList names;
    for (const QString &parent : list)
        names << DependencyGraph::shortName(parent);
    return QStringLiteral("← ") + names.join(QStringLiteral(", "));
}

QString DependencyListView::remarksText(const ProjectDependency &dependency, const std::optional<DependencyGraph> &graph,
                                        bool allSelected) {
    if (graph)
        return joinedList(dependency, graph->parents);
    if (!dependency.source.isEmpty())
        return dependency.source;
    return allSelected ? ProjectDependency::localizedTitle(dependency.kind) : QString();
}

bool DependencyListView::rowOffersUpdate(const ProjectDependency &dependency) const {
    if (m_controller.updates().updatingKey() == dependency.id())
        return true;
    const std::optional<QString> key = dependency.lookupKey();
    return key && m_controller.lookups().latest().contains(*key);
}

QString DependencyListView::updateHelpText(const ProjectDependency &dependency) const {
    const QString latest = m_controller.lookups().latestInfo(dependency).value_or(LatestVersionInfo{}).version;
    if (dependency.kind == ProjectDependency::Kind::swiftPackage)
        return tr("%1 → %2: pbxproj 요구 버전 · Package.resolved 를 고치고 xcodebuild -resolvePackageDependencies 를 "
                  "실행합니다")
            .arg(dependency.version, latest);
    return tr("%1 → %2: %3 의 버전을 고쳐 씁니다")
        .arg(dependency.version, latest,
             dependency.declarationSite ? declarationSiteDisplayText(*dependency.declarationSite) : tr("선언 위치"));
}

DependencyTableRow DependencyListView::tableRow(const ProjectDependency &dependency,
                                                const std::optional<DependencyGraph> &graph, bool allSelected) const {
    DependencyTableRow row;
    row.id = dependency.id();
    row.cells[0] = tableCell(dependency.name, 12.5, QFont::Medium, false, VeskColor::ink);
    row.cells[1] = dependency.version.isEmpty()
                       ? tableCell(cellDash, 12, QFont::Normal, true, VeskColor::inkTertiary)
                       : tableCell(dependency.version, 12, QFont::Normal, true, VeskColor::ink);
    row.cells[2] = latestCell(m_controller.lookups().latestStatus(dependency), dependency);
    row.cells[3] = m_platform == AppPlatform::ios ? vendorCell(dependency) : nativeCell(dependency);
    row.url = dependency.repositoryURL();
    row.cells[4] =
        tableCell(row.url ? dependency.shownLocation() + QStringLiteral(" ↗") : dependency.shownLocation(), 11.5,
                  QFont::Normal, true, VeskColor::inkTertiary, row.url ? row.url->toString() : QString());
    row.cells[5] =
        tableCell(remarksText(dependency, graph, allSelected), 11.5, QFont::Normal, false, VeskColor::inkTertiary);
    row.offersUpdate = rowOffersUpdate(dependency);
    if (row.offersUpdate) {
        row.updating = m_controller.updates().updatingKey() == dependency.id();
        const std::optional<QString> blocked = updateBlockedReason(dependency);
        row.updateEnabled = !blocked;
        row.updateHelp = blocked.value_or(updateHelpText(dependency));
    }
    return row;
}
