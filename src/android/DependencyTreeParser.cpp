#include "android/DependencyTreeParser.h"

#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "base/TextRules.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>

namespace AndroidDependencyInspector {

namespace {

using TextRules::TrimSet;

QString stripSuffix(QString entry, const QString &suffix, bool *found = nullptr) {
    if (found)
        *found = false;
    if (entry.endsWith(suffix)) {
        entry.chop(suffix.size());
        entry = TextRules::trimmed(entry, TrimSet::spacesAndTabs);
        if (found)
            *found = true;
    }
    return entry;
}

QList<ProjectDependency> sortedByDetail(const QMap<QString, ProjectDependency> &records) {
    QList<ProjectDependency> list = records.values();
    std::sort(list.begin(), list.end(), [](const ProjectDependency &a, const ProjectDependency &b) {
        return GradleText::codePointLess(a.detail, b.detail);
    });
    return list;
}

} // namespace

QString runtimeClasspathConfiguration(const QString &flavor, const QString &buildType) {
    if (flavor.isEmpty())
        return buildType + QStringLiteral("RuntimeClasspath");
    return flavor + GradleText::capitalizedFirst(buildType) + QStringLiteral("RuntimeClasspath");
}

QList<ProjectDependency> parseDependencyTree(const QString &report, const QString &configuration,
                                             QStringList *unresolved) {
    static const QRegularExpression treeLine = GradleRegex::compile(QStringLiteral(R"re(^([| ]*)[+\\]--- (.+)$)re"));
    static const QRegularExpression strictly = GradleRegex::compile(QStringLiteral(R"re(\{strictly ([^}]+)\})re"));

    QMap<QString, ProjectDependency> direct, transitive;
    bool inSection = false;
    // A CR LF pair is one line break: Gradle on Windows, or a report saved there, writes them,
    // and the empty line between the halves would end the tree after its first entry.
    const QString text = GradleText::lineFeedsOnly(report);
    for (const QString &line : GradleText::splitLines(text)) {
        // Every line is tested: with an empty name every line is a header and nothing is read.
        if (line.startsWith(configuration)) {
            inSection = true;
            continue;
        }
        if (!inSection)
            continue;
        if (line.isEmpty()) {
            if (!direct.isEmpty() || !transitive.isEmpty())
                break;
            continue;
        }
        const QRegularExpressionMatch m = treeLine.match(line);
        if (!m.hasMatch())
            continue;
        const qsizetype depth = m.capturedLength(1) / 5;
        const bool isDirect = m.capturedLength(1) <= 4;
        const QString depthLabel = isDirect ? QCoreApplication::translate("DependencyTree", "직접")
                                            : QCoreApplication::translate("DependencyTree", "전이 (depth %1)").arg(depth);
        QString entry = TextRules::trimmed(m.captured(2), TrimSet::spacesAndTabs);
        entry = stripSuffix(entry, QStringLiteral("(*)"));
        // Gradle exits 0 with a library it could not resolve in the tree: the word stands after
        // the coordinate, where it would otherwise read as part of the version.
        bool failed = false;
        entry = stripSuffix(entry, QStringLiteral(" FAILED"), &failed);
        QString marker;
        bool found = false;
        entry = stripSuffix(entry, QStringLiteral("(c)"), &found);
        if (found)
            marker = QStringLiteral("constraint");
        entry = stripSuffix(entry, QStringLiteral("(n)"), &found);
        if (found)
            marker = QStringLiteral("not resolved");

        ProjectDependency record;
        if (entry.startsWith(QLatin1String("project "))) {
            const QString path = TextRules::trimmed(entry.mid(8), u": ");
            record.name = path;
            record.kind = ProjectDependency::Kind::internalModule;
            record.detail = QLatin1Char(':') + path;
            record.source = depthLabel;
            if (isDirect)
                direct.insert(record.detail, record);
            else if (!direct.contains(record.detail))
                transitive.insert(record.detail, record);
            continue;
        }

        const qsizetype arrow = entry.indexOf(QLatin1String(" -> "));
        const QString coordinate = arrow < 0 ? entry : entry.left(arrow);
        const QString resolved =
            arrow < 0 ? QString() : TextRules::trimmed(entry.mid(arrow + 4), TrimSet::spacesAndTabs);
        QStringList parts = coordinate.split(QLatin1Char(':'));
        if (parts.size() < 2)
            continue;
        if (parts.size() > 3)
            parts = {parts[0], parts[1], parts.mid(2).join(QLatin1Char(':'))};
        const QString requested = parts.size() == 3 ? QString(parts[2]).replace(strictly, QStringLiteral("\\1")) : QString();
        QStringList sourceParts{depthLabel};
        if (!resolved.isEmpty() && resolved != requested && !requested.isEmpty())
            sourceParts << QCoreApplication::translate("DependencyTree", "선언 %1").arg(requested);
        if (!marker.isEmpty())
            sourceParts << marker;
        if (failed) {
            sourceParts << QCoreApplication::translate("DependencyTree", "해석 실패");
            if (unresolved && !unresolved->contains(coordinate))
                unresolved->append(coordinate);
        }

        record.name = parts[1];
        record.version = resolved.isEmpty() ? requested : resolved;
        record.kind = isDirect ? ProjectDependency::Kind::gradle : ProjectDependency::Kind::transitive;
        record.detail = parts[0] + QLatin1Char(':') + parts[1];
        record.source = sourceParts.join(QStringLiteral(" · "));
        record.group = parts[0];
        record.artifact = parts[1];
        if (isDirect)
            direct.insert(record.detail, record);
        else if (!direct.contains(record.detail) && !transitive.contains(record.detail))
            transitive.insert(record.detail, record);
    }
    return sortedByDetail(direct) + sortedByDetail(transitive);
}

} // namespace AndroidDependencyInspector
