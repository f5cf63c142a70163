#include "dependencymodel/DependencyReport.h"

#include "base/TextRules.h"

#include <QCollator>

#include <QCoreApplication>
#include <numeric>

#include <algorithm>

namespace DependencyReport {

namespace {

struct ReportTexts {
    Q_DECLARE_TR_FUNCTIONS(DependencyReport)
};

QString cell(const QString &value) {
    QString escaped = value;
    return escaped.replace(QLatin1Char('|'), QStringLiteral("\\|"));
}

QString row(const QStringList &cells) {
    QStringList escaped;
    for (const QString &value : cells)
        escaped << cell(value);
    return QStringLiteral("| ") + escaped.join(QStringLiteral(" | ")) + QStringLiteral(" |");
}

QString orDash(const QString &value) {
    return value.isEmpty() ? QStringLiteral("-") : value;
}

template <typename Visit> void forEachGroup(const QList<ProjectDependency> &dependencies, Visit visit) {
    for (ProjectDependency::Kind kind : allKinds()) {
        QList<ProjectDependency> group;
        for (const ProjectDependency &dependency : dependencies)
            if (dependency.kind == kind) group << dependency;
        if (!group.isEmpty()) visit(kind, sortedByName(group));
    }
}

} // namespace

const QList<ProjectDependency::Kind> &allKinds() {
    using Kind = ProjectDependency::Kind;
    static const QList<Kind> kinds{Kind::swiftPackage,   Kind::cocoaPods, Kind::carthage,     Kind::framework,
                                   Kind::staticLibrary,  Kind::gradle,    Kind::localArchive, Kind::gradlePlugin,
                                   Kind::internalModule, Kind::transitive};
    return kinds;
}

QList<qsizetype> nameOrder(const QList<ProjectDependency> &dependencies) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Compared by the collator itself: its sort keys here ignore the case setting and would put
    // "Pay" before "a|b".
    QList<qsizetype> order(dependencies.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return collator.compare(dependencies.at(a).name, dependencies.at(b).name) < 0;
    });
    return order;
}

QList<ProjectDependency> sortedByName(QList<ProjectDependency> dependencies) {
    QList<ProjectDependency> sorted;
    sorted.reserve(dependencies.size());
    for (const qsizetype index : nameOrder(dependencies))
        sorted.append(dependencies.at(index));
    return sorted;
}

QString markdownTable(const QList<ProjectDependency> &dependencies, const QString &title,
                      const QHash<QString, QString> &latest) {
    QStringList lines{QStringLiteral("## ") + title, QString(), ReportTexts::tr("총 %1개").arg(dependencies.size()),
                      QString()};
    forEachGroup(dependencies, [&](ProjectDependency::Kind kind, const QList<ProjectDependency> &group) {
        lines << QStringLiteral("### %1 (%2)").arg(ProjectDependency::localizedTitle(kind)).arg(group.size())
              << QString();
        const bool withNotes =
            std::any_of(group.cbegin(), group.cend(), [](const auto &d) { return d.vendorNote.has_value(); });
        const bool withLatest =
            std::any_of(group.cbegin(), group.cend(), [&](const auto &d) { return latest.contains(d.id()); });
        if (withNotes) {
            lines << ReportTexts::tr("| 이름 | 버전 | 업체 | 용도 | 최근 변경 | 위치 |")
                  << QStringLiteral("| --- | --- | --- | --- | --- | --- |");
            for (const ProjectDependency &d : group) {
                const VendorNote note = d.vendorNote.value_or(VendorNote{});
                lines << row(
                    {d.name, orDash(d.version), note.vendor, note.summary, note.changelog.value(0), d.shownLocation()});
            }
        } else if (withLatest) {
            lines << ReportTexts::tr("| 이름 | 버전 | 최신 | 위치 | 비고 |")
                  << QStringLiteral("| --- | --- | --- | --- | --- |");
            for (const ProjectDependency &d : group)
                lines << row({d.name, orDash(d.version), orDash(latest.value(d.id())), d.shownLocation(), d.source});
        } else {
            lines << ReportTexts::tr("| 이름 | 버전 | 위치 | 비고 |") << QStringLiteral("| --- | --- | --- | --- |");
            for (const ProjectDependency &d : group)
                lines << row({d.name, orDash(d.version), d.shownLocation(), d.source});
        }
        lines << QString();
    });
    return TextRules::trimmed(lines.join(QLatin1Char('\n')), u"\r\n");
}

QString plainText(const QList<ProjectDependency> &dependencies) {
    QStringList lines;
    forEachGroup(dependencies, [&](ProjectDependency::Kind kind, const QList<ProjectDependency> &group) {
        lines << QStringLiteral("[%1] %2").arg(ProjectDependency::localizedTitle(kind)).arg(group.size());
        for (const ProjectDependency &d : group) {
            QString line = QStringLiteral("  ") + d.name;
            if (!d.version.isEmpty()) line += QLatin1Char(' ') + d.version;
            if (d.vendorNote && !d.vendorNote->vendor.isEmpty())
                line += QStringLiteral("  (") + d.vendorNote->vendor + QLatin1Char(')');
            lines << line + QStringLiteral("  ") + d.shownLocation();
        }
        lines << QString();
    });
    return TextRules::trimmed(lines.join(QLatin1Char('\n')), u"\r\n");
}

} // namespace DependencyReport
