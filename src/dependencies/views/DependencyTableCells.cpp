// The cells of the library table: what each column says about one library, in which font and
// tone, and the row's own update button.
#include "dependencies/views/DependencyListView.h"

#include "dependencies/DependencyController.h"
#include "kit/KitText.h"
#include "kit/VeskPalette.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"

#include <QHBoxLayout>
#include <QTreeWidget>

namespace {

const QString cellDash = QStringLiteral("\u2014");

DependencyListView::Cell tableCell(const QString &text, double points, QFont::Weight weight, bool monospaced, VeskColor color,
                              const QString &help = {}) {
    return {text, points, weight, monospaced, color, help, std::nullopt};
}

} // namespace

DependencyListView::Cell DependencyListView::latestCell(const DependencyController::LatestStatus &status,
                                                        const ProjectDependency &dependency) {
    using Kind = DependencyController::LatestStatus::Kind;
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
    const std::optional<QString> key = m_controller.nativeScanKey(dependency);
    if (!key)
        return tableCell(QString(), 11.5, QFont::Normal, false, VeskColor::inkTertiary);
    const auto result = m_controller.nativeScans().constFind(*key);
    if (result == m_controller.nativeScans().cend())
        return tableCell(m_controller.isScanningNative() ? QStringLiteral("…") : cellDash, 11.5, QFont::Normal, false,
                    VeskColor::inkTertiary);
    if (result->missing)
        return tableCell(tr("캐시 없음"), 11.5, QFont::Normal, false, VeskColor::inkTertiary);
    const std::optional<NativePageSizeBadge> badge = m_controller.nativePageSizeSummary(dependency);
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
    if (m_controller.updatingKey() == dependency.id())
        return true;
    const std::optional<QString> key = dependency.lookupKey();
    return key && m_controller.latest().contains(*key);
}

QString DependencyListView::updateHelpText(const ProjectDependency &dependency) const {
    const QString latest = m_controller.latestInfo(dependency).value_or(LatestVersionInfo{}).version;
    if (dependency.kind == ProjectDependency::Kind::swiftPackage)
        return tr("%1 → %2: pbxproj 요구 버전 · Package.resolved 를 고치고 xcodebuild -resolvePackageDependencies 를 "
                  "실행합니다")
            .arg(dependency.version, latest);
    return tr("%1 → %2: %3 의 버전을 고쳐 씁니다")
        .arg(dependency.version, latest,
             dependency.declarationSite ? declarationSiteDisplayText(*dependency.declarationSite) : tr("선언 위치"));
}

void DependencyListView::applyCell(QTreeWidgetItem *item, int column, const Cell &shown) {
    item->setText(column, shown.text);
    item->setFont(column, VeskFont::scaled(shown.points, shown.weight, shown.monospaced));
    item->setForeground(column, VeskPalette::resolve(shown.color));
    item->setToolTip(column, KitText::toolTipText(shown.help));
}

QWidget *DependencyListView::rowUpdateButton(const ProjectDependency &dependency, const QString &remarks) {
    auto *host = new QWidget(m_table);
    auto *layout = new QHBoxLayout(host);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(8);
    auto *text = new VeskLabel(remarks, 11.5, QFont::Normal, VeskColor::inkTertiary, host);
    text->setElide(Qt::ElideRight);
    layout->addWidget(text, 1);
    const bool updating = m_controller.updatingKey() == dependency.id();
    auto *button = new VeskOutlineButton(updating ? QString() : tr("업데이트"), false, 22, host);
    button->setObjectName(QStringLiteral("rowUpdate"));
    if (updating) {
        auto *inside = new QHBoxLayout(button);
        inside->setContentsMargins(8, 0, 8, 0);
        inside->addWidget(
            new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, button), 0,
            Qt::AlignCenter);
        button->setMinimumWidth(40);
    } else {
        button->setSymbol(QStringLiteral("arrow.up.circle"));
    }
    const std::optional<QString> blocked = updateBlockedReason(dependency);
    button->setEnabled(!blocked);
    button->setToolTip(KitText::toolTipText(blocked.value_or(updateHelpText(dependency))));
    connect(button, &QAbstractButton::clicked, this, [this, dependency] {
        if (!updateBlockedReason(dependency))
            m_controller.startUpdate(dependency, m_port.resolveTarget(m_platform), m_platform);
    });
    layout->addWidget(button);
    return host;
}

void DependencyListView::fillRow(QTreeWidgetItem *item, const ProjectDependency &dependency, const Snapshot &shot,
                                 bool allSelected, QHash<int, QIcon> &icons) {
    applyCell(item, 0, tableCell(dependency.name, 12.5, QFont::Medium, false, VeskColor::ink));
    applyCell(item, 1, dependency.version.isEmpty() ? tableCell(cellDash, 12, QFont::Normal, true, VeskColor::inkTertiary)
                                                    : tableCell(dependency.version, 12, QFont::Normal, true, VeskColor::ink));
    applyCell(item, 2, latestCell(m_controller.latestStatus(dependency), dependency));
    const Cell fourth = m_platform == AppPlatform::ios ? vendorCell(dependency) : nativeCell(dependency);
    applyCell(item, 3, fourth);
    if (fourth.icon) {
        const int tone = static_cast<int>(*fourth.icon);
        if (!icons.contains(tone)) {
            VeskStatusIcon mark(*fourth.icon, 13);
            mark.resize(mark.sizeHint());
            icons.insert(tone, QIcon(mark.grab()));
        }
        item->setIcon(3, icons.value(tone));
    }
    const std::optional<QUrl> url = dependency.repositoryURL();
    applyCell(item, 4,
              tableCell(url ? dependency.shownLocation() + QStringLiteral(" ↗") : dependency.shownLocation(), 11.5,
                        QFont::Normal, true, VeskColor::inkTertiary, url ? url->toString() : QString()));
    if (url)
        item->setData(4, Qt::UserRole, *url);
    const QString remarks = remarksText(dependency, shot.graph, allSelected);
    applyCell(item, 5, tableCell(remarks, 11.5, QFont::Normal, false, VeskColor::inkTertiary));
    if (rowOffersUpdate(dependency)) {
        // The button's host draws the remark itself beside the button.
        item->setText(5, QString());
        item->setData(5, Qt::UserRole, remarks);
        m_table->setItemWidget(item, 5, rowUpdateButton(dependency, remarks));
    }
}
