#include "android/ModuleDependencyScan.h"

#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "android/ModuleVariables.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace AndroidDependencyInspector {

QString libraryFileVersion(const QString &fileName) {
    static const QRegularExpression extension = GradleRegex::compile(QStringLiteral(R"re(\.(aar|jar|a|framework|xcframework)$)re"));
    static const QRegularExpression version = GradleRegex::compile(QStringLiteral(R"re([-_ ]v?(\d+(?:\.[\dx]+)+))re"));
    const QString stem = QString(fileName).remove(extension);
    return GradleRegex::firstGroup(version, stem).value_or(QString());
}

QList<GradleScript> readScripts(GradleProjectFiles &files, const QStringList &names, const QString &folder) {
    QList<GradleScript> scripts;
    for (const QString &name : names) {
        const QString path = QDir(folder).filePath(name);
        if (std::optional<QString> text = files.text(path))
            scripts.append({*text, path});
    }
    return scripts;
}

QList<ProjectDependency> uniqueDependencies(const QList<ProjectDependency> &dependencies) {
    QSet<QString> seen;
    QList<ProjectDependency> result;
    for (const ProjectDependency &dependency : dependencies) {
        const QString id = dependency.id();
        if (seen.contains(id))
            continue;
        seen.insert(id);
        result << dependency;
    }
    return result;
}

QList<ProjectDependency> scanModule(GradleProjectFiles &files, const QString &root, const QString &module,
                                    QStringList *notes) {
    const QString moduleFolder = GradleText::moduleFolder(root, module);
    const QStringList buildNames{QStringLiteral("build.gradle"), QStringLiteral("build.gradle.kts")};
    const QList<GradleScript> moduleScripts = readScripts(files, buildNames, moduleFolder);
    const QList<GradleScript> rootScripts = readScripts(files, buildNames, root);
    const QList<GradleScript> settingsScripts =
        readScripts(files, {QStringLiteral("settings.gradle"), QStringLiteral("settings.gradle.kts")}, root);
    const GradleVariables variables = AndroidProjectInspector::moduleVariables(files, module, root);
    const VersionCatalog &catalog = readVersionCatalog(files, root);
    if (catalog.fault && notes)
        notes->append(catalogFaultText(*catalog.fault));

    QList<ProjectDependency> found;
    for (const GradleScript &script : moduleScripts)
        found << dependencyDeclarations(files, script.text, variables, catalog, moduleFolder, script.file, root);
    found << pluginDeclarations(moduleScripts + rootScripts + settingsScripts, catalog);

    const QString libs = QDir(moduleFolder).filePath(QStringLiteral("libs"));
    std::optional<VendorNote> note;
    for (const char *name : {"README.md", "readme.md", "README.MD"}) {
        const QString path = QDir(libs).filePath(QString::fromLatin1(name));
        if (const std::optional<QString> text = files.text(path))
            if ((note = VendorNote::parseMarkdown(*text, path)))
                break;
    }
    // A file the build script already names through files(...) is the same library; listing it
    // again from the folder would show it twice.
    QHash<QString, qsizetype> declaredFiles;
    for (qsizetype i = 0; i < found.size(); ++i)
        if (found[i].kind == ProjectDependency::Kind::localArchive)
            declaredFiles.insert(QDir::cleanPath(QDir(found[i].folder).filePath(found[i].name)), i);
    for (const QString &name : QDir(libs).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                    QDir::NoSort)) {
        if (!name.endsWith(QLatin1String(".aar")) && !name.endsWith(QLatin1String(".jar")))
            continue;
        if (const auto declared = declaredFiles.constFind(QDir::cleanPath(QDir(libs).filePath(name)));
            declared != declaredFiles.cend()) {
            ProjectDependency &listed = found[declared.value()];
            if (!listed.vendorNote)
                listed.vendorNote = note;
            continue;
        }
        ProjectDependency record;
        record.name = name;
        record.version = libraryFileVersion(name);
        record.kind = ProjectDependency::Kind::localArchive;
        record.detail = module + QStringLiteral("/libs/") + name;
        record.source = note ? note->summary : QString();
        record.vendorNote = note;
        record.folder = libs;
        found << record;
    }
    return uniqueDependencies(found);
}

QList<ProjectDependency> scanModule(const QString &root, const QString &module, QStringList *notes) {
    GradleProjectFiles files;
    return scanModule(files, root, module, notes);
}

} // namespace AndroidDependencyInspector
