#include "android/PluginDeclarations.h"

#include "android/GradleRegex.h"

#include <QCoreApplication>

namespace AndroidDependencyInspector {

namespace {

QString markerArtifact(const QString &id) { return id + QStringLiteral(".gradle.plugin"); }

// One key → the position of its record in the result, shared by every script of one call.
class PluginMerge {
public:
    explicit PluginMerge(QList<ProjectDependency> &result) : m_result(result) {}

    void add(const QString &key, ProjectDependency record) {
        if (auto it = m_positions.constFind(key); it != m_positions.cend()) {
            ProjectDependency &existing = m_result[it.value()];
            if (existing.version.isEmpty() && !record.version.isEmpty()) {
                existing.version = record.version;
                existing.source = record.source;
                existing.declarationSite = record.declarationSite;
            }
            return;
        }
        m_positions.insert(key, m_result.size());
        m_result.append(std::move(record));
    }
    bool contains(const QString &key) const { return m_positions.contains(key); }
    void reserve(const QString &key, ProjectDependency record) {
        m_positions.insert(key, m_result.size());
        m_result.append(std::move(record));
    }

private:
    QList<ProjectDependency> &m_result;
    QHash<QString, qsizetype> m_positions;
};

ProjectDependency pluginRecord(const QString &id, const QString &version, const QString &source,
                               std::optional<GradleDeclarationSite> site) {
    ProjectDependency record;
    record.name = id;
    record.version = version;
    record.kind = ProjectDependency::Kind::gradlePlugin;
    record.detail = id;
    record.source = source;
    record.group = id;
    record.artifact = markerArtifact(id);
    record.declarationSite = std::move(site);
    return record;
}

} // namespace

QList<ProjectDependency> pluginDeclarations(const QList<GradleScript> &scripts, const VersionCatalog &catalog) {
    static const QRegularExpression idForm = GradleRegex::compile(QStringLiteral(
        R"re(id\s*\(?\s*["']([A-Za-z0-9_.\-]+)["']\s*\)?(?:\s*version\s*\(?\s*["']([^"']+)["'])?)re"));
    static const QRegularExpression aliasForm =
        GradleRegex::compile(QStringLiteral(R"re(alias\s*\(\s*libs\.plugins\.([A-Za-z0-9_.]+)\s*\))re"));
    static const QRegularExpression classpathForm =
        GradleRegex::compile(QStringLiteral(R"re(classpath\s*\(?\s*["']([^"':]+):([^"':]+):([^"']+)["'])re"));

    QList<ProjectDependency> result;
    PluginMerge merge(result);
    for (const GradleScript &script : scripts) {
        for (auto it = idForm.globalMatch(script.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString id = m.captured(1);
            if (!id.contains(QLatin1Char('.')))
                continue;
            const QString version = m.capturedStart(2) >= 0 ? m.captured(2) : QString();
            std::optional<GradleDeclarationSite> site;
            if (script.file && !version.isEmpty() && !version.contains(QLatin1Char('$')))
                site = GradleDeclarationSite{GradleDeclarationSite::Plugin{*script.file, id, version}};
            merge.add(id, pluginRecord(id, version, QStringLiteral("plugins"), site));
        }
        for (auto it = aliasForm.globalMatch(script.text); it.hasNext();) {
            const QString path = it.next().captured(1);
            const QString dashed = QString(path).replace(QLatin1Char('.'), QLatin1Char('-'));
            const QString key =
                catalog.plugins.contains(dashed) ? dashed : QString(path).replace(QLatin1Char('.'), QLatin1Char('_'));
            if (auto entry = catalog.plugins.constFind(key); entry != catalog.plugins.cend()) {
                if (entry->id.isEmpty())
                    continue;
                const std::optional<QString> ref = catalog.pluginVersionRefs.contains(key)
                                                       ? std::optional<QString>(catalog.pluginVersionRefs.value(key))
                                                       : std::nullopt;
                merge.add(entry->id, pluginRecord(entry->id, entry->version,
                                                  QStringLiteral("alias(libs.plugins.") + path + QLatin1Char(')'),
                                                  catalog.declarationSite(key, ref, entry->version)));
                continue;
            }
            const QString name = QStringLiteral("libs.plugins.") + path;
            if (merge.contains(name))
                continue;
            ProjectDependency record;
            record.name = name;
            record.kind = ProjectDependency::Kind::gradlePlugin;
            record.detail = name;
            record.source = ProjectDependency::missingCatalogEntryText();
            merge.reserve(name, std::move(record));
        }
        for (auto it = classpathForm.globalMatch(script.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString group = m.captured(1), artifact = m.captured(2), version = m.captured(3);
            const QString key = group + QLatin1Char(':') + artifact;
            ProjectDependency record;
            record.name = key;
            record.version = version;
            record.kind = ProjectDependency::Kind::gradlePlugin;
            record.detail = key;
            record.source = QStringLiteral("buildscript classpath");
            record.group = group;
            record.artifact = artifact;
            if (script.file && !version.contains(QLatin1Char('$')))
                record.declarationSite =
                    GradleDeclarationSite{GradleDeclarationSite::Literal{*script.file, key + QLatin1Char(':') + version}};
            merge.add(key, std::move(record));
        }
    }
    return result;
}

} // namespace AndroidDependencyInspector
