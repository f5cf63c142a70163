#include "android/BuildVariables.h"
#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "android/ModuleDependencyScan.h"

#include <QDir>
#include <QFileInfo>

namespace AndroidDependencyInspector {

namespace {

const QString configurations = QStringLiteral(
    "implementation|api|compileOnly|runtimeOnly|kapt|ksp|annotationProcessor|debugImplementation|"
    "releaseImplementation|testImplementation|androidTestImplementation|coreLibraryDesugaring");

QRegularExpression declarationForm(const char *tail) {
    return GradleRegex::compile(QStringLiteral("(?m)^\\s*(") + configurations + QString::fromUtf8(tail));
}

std::optional<QString> optionalValue(const QHash<QString, QString> &map, const QString &key) {
    if (auto it = map.constFind(key); it != map.cend())
        return it.value();
    return std::nullopt;
}

} // namespace

QList<ProjectDependency> dependencyDeclarations(GradleProjectFiles &files, const QString &text,
                                                const GradleVariables &variables, const VersionCatalog &catalog,
                                                const QString &moduleFolder, const std::optional<QString> &file,
                                                const std::optional<QString> &root) {
    static const QRegularExpression coordinateForm =
        declarationForm(R"re()\s*\(?\s*(["'])([^"']+)\2(?:\s*\+\s*([A-Za-z_][\w.]*))?)re");
    static const QRegularExpression accessorForm = declarationForm(R"re()\s*\(?\s*libs\.([A-Za-z0-9_.]+))re");
    static const QRegularExpression projectForm =
        declarationForm(R"re()\s*\(?\s*project\s*\(\s*(?:path\s*[:=]\s*)?["']:?([^"']+)["'])re");
    static const QRegularExpression fileForm = declarationForm(R"re()\s*\(?\s*files\s*\(\s*["']([^"']+)["'])re");
    static const QRegularExpression variableReference =
        GradleRegex::compile(QStringLiteral(R"re(^\$\{?([A-Za-z_][\w.]*)(?:\(\))?\}?$)re"));

    QList<ProjectDependency> records;
    auto versionPart = [](const QString &coordinate) {
        const QStringList parts = coordinate.split(QLatin1Char(':'));
        return parts.size() > 2 ? parts.mid(2).join(QLatin1Char(':')) : QString();
    };

    for (auto it = coordinateForm.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString written = m.captured(3);
        const bool added = m.capturedStart(4) >= 0;
        QString coordinate = written;
        if (added)
            coordinate += variableValue(m.captured(4), variables)
                              .value_or(QStringLiteral("${") + m.captured(4) + QLatin1Char('}'));
        const QString resolved = substituteVariables(coordinate, variables);
        const QStringList parts = resolved.split(QLatin1Char(':'));
        if (parts.size() < 2)
            continue;
        ProjectDependency record;
        record.name = parts[1];
        record.version = parts.size() > 2 ? parts.mid(2).join(QLatin1Char(':')) : QString();
        record.kind = ProjectDependency::Kind::gradle;
        record.detail = parts[0] + QLatin1Char(':') + parts[1];
        record.source = m.captured(1);
        record.group = parts[0];
        record.artifact = parts[1];

        const QString rawVersion = versionPart(written);
        std::optional<QString> checkName;
        if (added) {
            record.declarationSite = findVariableDeclaration(files, m.captured(4), moduleFolder, root);
            if (rawVersion.isEmpty())
                checkName = m.captured(4);
        } else if (!rawVersion.isEmpty() && !written.contains(QLatin1Char('$'))) {
            if (file)
                record.declarationSite = GradleDeclarationSite{GradleDeclarationSite::Literal{*file, written}};
        } else if (const auto variable = GradleRegex::firstGroup(variableReference, rawVersion)) {
            record.declarationSite = findVariableDeclaration(files, *variable, moduleFolder, root);
            checkName = *variable;
        }
        if (record.declarationSite) {
            if (const std::optional<QString> current = record.declarationSite->current(); current && *current != record.version) {
                if (checkName && isSharedVersionReference(*checkName, catalog))
                    record.version = *current;
                else
                    record.declarationSite.reset();
            }
        }
        records << record;
    }

    for (auto it = accessorForm.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString path = m.captured(2);
        if (path.startsWith(QLatin1String("plugins.")) || path.startsWith(QLatin1String("versions.")) ||
            path.startsWith(QLatin1String("bundles.")))
            continue;
        const QString dashed = QString(path).replace(QLatin1Char('.'), QLatin1Char('-'));
        const QString key = catalog.libraries.contains(dashed) ? dashed : QString(path).replace(QLatin1Char('.'), QLatin1Char('_'));
        ProjectDependency record;
        record.kind = ProjectDependency::Kind::gradle;
        if (auto entry = catalog.libraries.constFind(key); entry != catalog.libraries.cend()) {
            const qsizetype lastColon = entry->module.lastIndexOf(QLatin1Char(':'));
            record.name = lastColon < 0 ? entry->module : entry->module.mid(lastColon + 1);
            record.version = entry->version;
            record.detail = entry->module;
            record.source = m.captured(1) + QStringLiteral(" · libs.") + path;
            const QStringList pieces = entry->module.split(QLatin1Char(':'));
            if (pieces.size() >= 2) {
                record.group = pieces[0];
                record.artifact = pieces[1];
            }
            record.declarationSite =
                catalog.declarationSite(key, optionalValue(catalog.libraryVersionRefs, key), entry->version);
        } else {
            record.name = QStringLiteral("libs.") + path;
            record.detail = ProjectDependency::missingCatalogEntryText();
            record.source = m.captured(1);
        }
        records << record;
    }

    const QString containingFolder = QFileInfo(QDir::cleanPath(moduleFolder)).path();
    for (auto it = projectForm.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString path = m.captured(2);
        ProjectDependency record;
        record.name = path;
        record.kind = ProjectDependency::Kind::internalModule;
        record.detail = QLatin1Char(':') + path;
        record.source = m.captured(1);
        record.folder = GradleText::moduleFolder(containingFolder, path);
        records << record;
    }

    for (auto it = fileForm.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString path = m.captured(2);
        const QString full = QDir(moduleFolder).filePath(path);
        ProjectDependency record;
        record.name = QFileInfo(path).fileName();
        record.version = libraryFileVersion(record.name);
        record.kind = ProjectDependency::Kind::localArchive;
        record.detail = path;
        record.source = m.captured(1);
        record.folder = QFileInfo(full).path();
        records << record;
    }
    return records;
}

QList<ProjectDependency> dependencyDeclarations(const QString &text, const GradleVariables &variables,
                                                const VersionCatalog &catalog, const QString &moduleFolder,
                                                const std::optional<QString> &file, const std::optional<QString> &root) {
    GradleProjectFiles files;
    return dependencyDeclarations(files, text, variables, catalog, moduleFolder, file, root);
}

} // namespace AndroidDependencyInspector
