#include "support/ios/XcodeProjectBuilder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace XcodeProjectBuilder {
namespace {

class Writer {
public:
    explicit Writer(bool comments) : m_comments(comments) {}

    QString newID() { return QStringLiteral("%1").arg(++m_next, 24, 16, QLatin1Char('0')).toUpper(); }
    QString ref(const QString &id, const QString &comment) const {
        return m_comments && !comment.isEmpty() ? id + QStringLiteral(" /* ") + comment + QStringLiteral(" */") : id;
    }
    static QString value(const QString &text) {
        static const QRegularExpression bare(QStringLiteral("^[A-Za-z0-9_./]+$"));
        if (bare.match(text).hasMatch())
            return text;
        QString escaped = text;
        escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        return QLatin1Char('"') + escaped + QLatin1Char('"');
    }
    void section(const QString &kind, const QStringList &objects) {
        if (objects.isEmpty())
            return;
        m_text += QStringLiteral("\n/* Begin %1 section */\n").arg(kind) + objects.join(QString()) +
                  QStringLiteral("/* End %1 section */\n").arg(kind);
    }
    QString text() const { return m_text; }

private:
    bool m_comments;
    int m_next = 0x1000;
    QString m_text;
};

QString extensionOf(const QString &productType) {
    if (productType.contains(QLatin1String("app-extension")) || productType.contains(QLatin1String("extensionkit")))
        return QStringLiteral(".appex");
    if (productType.contains(QLatin1String("framework")))
        return QStringLiteral(".framework");
    if (productType.contains(QLatin1String("bundle")))
        return QStringLiteral(".xctest");
    return QStringLiteral(".app");
}

QString list(const QStringList &items) {
    QString text = QStringLiteral("(\n");
    for (const QString &item : items)
        text += QStringLiteral("\t\t\t\t") + item + QStringLiteral(",\n");
    return text + QStringLiteral("\t\t\t)");
}

// The Mac Catalyst filter Xcode writes on a dependency or a copied file of the named target,
// followed by end; nothing for a target built for every platform.
QString catalystFilter(const Target &target, const QString &name, const QString &end, const QString &indent = {}) {
    if (!target.catalystOnly.contains(name))
        return {};
    return indent +
           (target.catalystFilterAsList ? QStringLiteral("platformFilters = (\n%1\tmaccatalyst,\n%1);").arg(indent)
                                        : QStringLiteral("platformFilter = maccatalyst;")) +
           end;
}

} // namespace

QString pbxproj(Project &project) {
    Writer w(project.comments);
    const QString projectID = w.newID();
    const QString mainGroup = w.newID();
    const QString configGroup = w.newID();
    const QString productsGroup = w.newID();

    QStringList buildFiles, copyPhases, scriptPhases, fileRefs, groups, targets, dependencies, proxies, configurations,
        lists, packageProducts;
    QStringList configChildren, productChildren, sourceChildren;
    QMap<QString, QString> fileRefOf; // xcconfig file → id
    const auto fileRef = [&](const QString &path) {
        if (fileRefOf.contains(path))
            return fileRefOf.value(path);
        const QString id = w.newID();
        fileRefOf.insert(path, id);
        fileRefs << QStringLiteral("\t\t%1 = {isa = PBXFileReference; lastKnownFileType = text.xcconfig; path = %2; sourceTree = \"<group>\"; };\n")
                        .arg(w.ref(id, path), Writer::value(path));
        configChildren << w.ref(id, path);
        return id;
    };
    const auto configurationList = [&](const QString &owner, const QMap<QString, Settings> &settings,
                                       const QMap<QString, QString> &xcconfig) {
        const QString listID = w.newID();
        QStringList entries;
        for (const QString &name : project.configurations) {
            const QString id = w.newID();
            entries << w.ref(id, name);
            QString body = QStringLiteral("\t\t%1 = {\n\t\t\tisa = XCBuildConfiguration;\n").arg(w.ref(id, name));
            if (xcconfig.contains(name))
                body += QStringLiteral("\t\t\tbaseConfigurationReference = %1;\n")
                            .arg(w.ref(fileRef(xcconfig.value(name)), xcconfig.value(name)));
            body += QStringLiteral("\t\t\tbuildSettings = {\n");
            const Settings values = settings.value(name);
            for (auto it = values.begin(); it != values.end(); ++it)
                body += QStringLiteral("\t\t\t\t%1 = %2;\n").arg(Writer::value(it.key()), Writer::value(it.value()));
            body += QStringLiteral("\t\t\t};\n\t\t\tname = %1;\n\t\t};\n").arg(Writer::value(name));
            configurations << body;
        }
        lists << QStringLiteral("\t\t%1 = {\n\t\t\tisa = XCConfigurationList;\n\t\t\tbuildConfigurations = %2;\n"
                                "\t\t\tdefaultConfigurationIsVisible = 0;\n\t\t\tdefaultConfigurationName = %3;\n\t\t};\n")
                     .arg(w.ref(listID, QStringLiteral("Build configuration list for ") + owner), list(entries),
                          Writer::value(project.defaultConfiguration));
        return w.ref(listID, QStringLiteral("Build configuration list for ") + owner);
    };

    QMap<QString, QString> targetIDs, productIDs;
    for (Target &target : project.targets) {
        target.id = w.newID();
        targetIDs.insert(target.name, target.id);
        if (target.productFile.isEmpty())
            target.productFile = target.name + extensionOf(target.productType);
        const QString product = w.newID();
        productIDs.insert(target.name, product);
        fileRefs << QStringLiteral("\t\t%1 = {isa = PBXFileReference; explicitFileType = wrapper.application; includeInIndex = 0; path = %2; sourceTree = BUILT_PRODUCTS_DIR; };\n")
                        .arg(w.ref(product, target.productFile), Writer::value(target.productFile));
        productChildren << w.ref(product, target.productFile);
    }
    const QString packageID = w.newID();
    bool usesPackages = false;
    for (const Target &target : project.targets) {
        QStringList phases;
        const QString sources = w.newID();
        phases << w.ref(sources, QStringLiteral("Sources"));
        QStringList sourceFiles;
        for (int n = 0; n < target.sourceFiles; ++n) {
            const QString name = QStringLiteral("%1File%2.swift").arg(target.name).arg(n);
            const QString file = w.newID();
            const QString reference = w.newID();
            fileRefs << QStringLiteral("\t\t%1 = {isa = PBXFileReference; lastKnownFileType = sourcecode.swift; path = %2; sourceTree = \"<group>\"; };\n")
                            .arg(w.ref(reference, name), Writer::value(name));
            buildFiles << QStringLiteral("\t\t%1 = {isa = PBXBuildFile; fileRef = %2; };\n")
                              .arg(w.ref(file, name + QStringLiteral(" in Sources")), w.ref(reference, name));
            sourceFiles << w.ref(file, name + QStringLiteral(" in Sources"));
            sourceChildren << w.ref(reference, name);
        }
        scriptPhases << QStringLiteral("\t\t%1 = {\n\t\t\tisa = PBXSourcesBuildPhase;\n\t\t\tbuildActionMask = 2147483647;\n\t\t\tfiles = %2;\n\t\t\trunOnlyForDeploymentPostprocessing = 0;\n\t\t};\n")
                            .arg(w.ref(sources, QStringLiteral("Sources")), list(sourceFiles));
        // Extensions go to the PlugIns folder (13), a watch app to Watch inside the contents (16).
        const struct {
            const QStringList &names;
            QString phaseName;
            QString destination;
        } copyPhasesOfTarget[] = {
            {target.embeds, QStringLiteral("Embed Foundation Extensions"), QStringLiteral("dstPath = \"\";\n\t\t\tdstSubfolderSpec = 13;")},
            {target.watchContent, QStringLiteral("Embed Watch Content"),
             QStringLiteral("dstPath = \"$(CONTENTS_FOLDER_PATH)/Watch\";\n\t\t\tdstSubfolderSpec = 16;")},
        };
        for (const auto &copy : copyPhasesOfTarget) {
            if (copy.names.isEmpty())
                continue;
            const QString phase = w.newID();
            QStringList files;
            for (const QString &embedded : copy.names) {
                const QString file = w.newID();
                const QString productFile = [&] {
                    for (const Target &t : project.targets)
                        if (t.name == embedded)
                            return t.productFile;
                    return embedded;
                }();
                const QString inPhase = productFile + QStringLiteral(" in ") + copy.phaseName;
                buildFiles << QStringLiteral("\t\t%1 = {isa = PBXBuildFile; fileRef = %2; %3settings = {ATTRIBUTES = (RemoveHeadersOnCopy, ); }; };\n")
                                  .arg(w.ref(file, inPhase), w.ref(productIDs.value(embedded), productFile),
                                       catalystFilter(target, embedded, QStringLiteral(" ")));
                files << w.ref(file, inPhase);
            }
            phases << w.ref(phase, copy.phaseName);
            copyPhases << QStringLiteral("\t\t%1 = {\n\t\t\tisa = PBXCopyFilesBuildPhase;\n\t\t\tbuildActionMask = 2147483647;\n\t\t\t%2\n\t\t\tfiles = %3;\n\t\t\tname = %4;\n\t\t\trunOnlyForDeploymentPostprocessing = 0;\n\t\t};\n")
                              .arg(w.ref(phase, copy.phaseName), copy.destination, list(files), Writer::value(copy.phaseName));
        }
        if (!target.shellScript.isEmpty()) {
            const QString phase = w.newID();
            phases << w.ref(phase, QStringLiteral("Run Script"));
            scriptPhases << QStringLiteral("\t\t%1 = {\n\t\t\tisa = PBXShellScriptBuildPhase;\n\t\t\tbuildActionMask = 2147483647;\n\t\t\tshellPath = /bin/sh;\n\t\t\tshellScript = %2;\n\t\t};\n")
                                .arg(w.ref(phase, QStringLiteral("Run Script")), Writer::value(target.shellScript));
        }
        QStringList dependencyRefs;
        for (const QString &dependency : target.dependsOn) {
            const QString id = w.newID();
            const QString proxy = w.newID();
            dependencyRefs << w.ref(id, QStringLiteral("PBXTargetDependency"));
            dependencies << QStringLiteral("\t\t%1 = {\n\t\t\tisa = PBXTargetDependency;\n%4\t\t\ttarget = %2;\n\t\t\ttargetProxy = %3;\n\t\t};\n")
                                .arg(w.ref(id, QStringLiteral("PBXTargetDependency")),
                                     w.ref(targetIDs.value(dependency, QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFF")), dependency),
                                     w.ref(proxy, QStringLiteral("PBXContainerItemProxy")),
                                     catalystFilter(target, dependency, QStringLiteral("\n"), QStringLiteral("\t\t\t")));
            proxies << QStringLiteral("\t\t%1 = {\n\t\t\tisa = PBXContainerItemProxy;\n\t\t\tcontainerPortal = %2;\n\t\t\tproxyType = 1;\n\t\t\tremoteGlobalIDString = %3;\n\t\t\tremoteInfo = %4;\n\t\t};\n")
                           .arg(w.ref(proxy, QStringLiteral("PBXContainerItemProxy")), w.ref(projectID, QStringLiteral("Project object")),
                                targetIDs.value(dependency), Writer::value(dependency));
        }
        QStringList packages;
        for (const QString &name : target.packageProducts) {
            usesPackages = true;
            const QString id = w.newID();
            packages << w.ref(id, name);
            packageProducts << QStringLiteral("\t\t%1 = {\n\t\t\tisa = XCSwiftPackageProductDependency;\n\t\t\tpackage = %2;\n\t\t\tproductName = %3;\n\t\t};\n")
                                   .arg(w.ref(id, name), w.ref(packageID, QStringLiteral("XCRemoteSwiftPackageReference \"Kit\"")),
                                        Writer::value(name));
        }
        QString body = QStringLiteral("\t\t%1 = {\n\t\t\tisa = PBXNativeTarget;\n\t\t\tbuildConfigurationList = %2;\n\t\t\tbuildPhases = %3;\n\t\t\tbuildRules = (\n\t\t\t);\n\t\t\tdependencies = %4;\n\t\t\tname = %5;\n")
                           .arg(w.ref(target.id, target.name),
                                configurationList(QStringLiteral("PBXNativeTarget \"") + target.name + QLatin1Char('"'),
                                                  target.settings, target.xcconfig),
                                list(phases), list(dependencyRefs), Writer::value(target.name));
        if (!packages.isEmpty())
            body += QStringLiteral("\t\t\tpackageProductDependencies = %1;\n").arg(list(packages));
        body += QStringLiteral("\t\t\tproductName = %1;\n\t\t\tproductReference = %2;\n\t\t\tproductType = \"%3\";\n\t\t};\n")
                    .arg(Writer::value(target.name), w.ref(productIDs.value(target.name), target.productFile),
                         target.productType);
        targets << body;
    }
    for (auto it = project.xcconfig.begin(); it != project.xcconfig.end(); ++it)
        fileRef(it.value());
    const QString projectList = configurationList(QStringLiteral("PBXProject \"") + project.name + QLatin1Char('"'),
                                                  project.settings, project.xcconfig);

    QStringList mainChildren{w.ref(configGroup, QStringLiteral("Config")), w.ref(productsGroup, QStringLiteral("Products"))};
    if (!sourceChildren.isEmpty()) {
        const QString sourcesGroup = w.newID();
        mainChildren.insert(1, w.ref(sourcesGroup, QStringLiteral("Sources")));
        groups << QStringLiteral("\t\t%1 = {\n\t\t\tisa = PBXGroup;\n\t\t\tchildren = %2;\n\t\t\tpath = Sources;\n\t\t\tsourceTree = \"<group>\";\n\t\t};\n")
                      .arg(w.ref(sourcesGroup, QStringLiteral("Sources")), list(sourceChildren));
    }
    groups << QStringLiteral("\t\t%1 = {\n\t\t\tisa = PBXGroup;\n\t\t\tchildren = %2;\n\t\t\tsourceTree = \"<group>\";\n\t\t};\n")
                  .arg(mainGroup, list(mainChildren));
    groups << QStringLiteral("\t\t%1 = {\n\t\t\tisa = PBXGroup;\n\t\t\tchildren = %2;\n\t\t\tpath = %3;\n\t\t\tsourceTree = \"<group>\";\n\t\t};\n")
                  .arg(w.ref(configGroup, QStringLiteral("Config")), list(configChildren), Writer::value(project.configGroupPath));
    groups << QStringLiteral("\t\t%1 = {\n\t\t\tisa = PBXGroup;\n\t\t\tchildren = %2;\n\t\t\tname = Products;\n\t\t\tsourceTree = \"<group>\";\n\t\t};\n")
                  .arg(w.ref(productsGroup, QStringLiteral("Products")), list(productChildren));
    QStringList targetRefs;
    for (const Target &target : project.targets)
        targetRefs << w.ref(target.id, target.name);
    QString projectObject = QStringLiteral("\t\t%1 = {\n\t\t\tisa = PBXProject;\n\t\t\tattributes = {\n\t\t\t\tBuildIndependentTargetsInParallel = 1;\n\t\t\t\tLastUpgradeCheck = 1500;\n\t\t\t};\n\t\t\tbuildConfigurationList = %2;\n\t\t\tcompatibilityVersion = \"Xcode 14.0\";\n\t\t\tmainGroup = %3;\n")
                                .arg(w.ref(projectID, QStringLiteral("Project object")), projectList, mainGroup);
    if (usesPackages)
        projectObject += QStringLiteral("\t\t\tpackageReferences = %1;\n")
                             .arg(list({w.ref(packageID, QStringLiteral("XCRemoteSwiftPackageReference \"Kit\""))}));
    projectObject += QStringLiteral("\t\t\tproductRefGroup = %1;\n\t\t\tprojectDirPath = \"\";\n\t\t\tprojectRoot = \"\";\n\t\t\ttargets = %2;\n\t\t};\n")
                         .arg(w.ref(productsGroup, QStringLiteral("Products")), list(targetRefs));

    w.section(QStringLiteral("PBXBuildFile"), buildFiles);
    w.section(QStringLiteral("PBXContainerItemProxy"), proxies);
    w.section(QStringLiteral("PBXCopyFilesBuildPhase"), copyPhases);
    w.section(QStringLiteral("PBXFileReference"), fileRefs);
    w.section(QStringLiteral("PBXGroup"), groups);
    w.section(QStringLiteral("PBXNativeTarget"), targets);
    w.section(QStringLiteral("PBXProject"), {projectObject});
    w.section(QStringLiteral("PBXShellScriptBuildPhase"), scriptPhases);
    w.section(QStringLiteral("PBXTargetDependency"), dependencies);
    w.section(QStringLiteral("XCBuildConfiguration"), configurations);
    w.section(QStringLiteral("XCConfigurationList"), lists);
    if (usesPackages)
        w.section(QStringLiteral("XCRemoteSwiftPackageReference"),
                  {QStringLiteral("\t\t%1 = {\n\t\t\tisa = XCRemoteSwiftPackageReference;\n\t\t\trepositoryURL = \"https://github.com/acme/Kit.git\";\n\t\t\trequirement = {\n\t\t\t\tkind = upToNextMajorVersion;\n\t\t\t\tminimumVersion = 5.8.0;\n\t\t\t};\n\t\t};\n")
                       .arg(w.ref(packageID, QStringLiteral("XCRemoteSwiftPackageReference \"Kit\"")))});
    w.section(QStringLiteral("XCSwiftPackageProductDependency"), packageProducts);

    return QStringLiteral("// !$*UTF8*$!\n{\n\tarchiveVersion = 1;\n\tclasses = {\n\t};\n\tobjectVersion = 56;\n\tobjects = {\n") +
           w.text() + QStringLiteral("\t};\n\trootObject = %1;\n}\n").arg(w.ref(projectID, QStringLiteral("Project object")));
}

QString writeProject(const QString &folder, Project &project) {
    const QString package = QDir(folder).filePath(project.name + QStringLiteral(".xcodeproj"));
    // Written without the test helpers, so that the benchmarks can build projects too.
    QDir().mkpath(package);
    QFile file(QDir(package).filePath(QStringLiteral("project.pbxproj")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(pbxproj(project).toUtf8());
    return package;
}

QString scheme(const QList<SchemeReference> &references, const std::optional<QString> &archiveConfiguration,
               bool blueprintNameFirst) {
    QString entries;
    for (const SchemeReference &r : references) {
        QStringList attributes{QStringLiteral("BuildableIdentifier = \"primary\""),
                               QStringLiteral("BlueprintIdentifier = \"%1\"").arg(r.blueprintIdentifier)};
        const QString buildable = QStringLiteral("BuildableName = \"%1\"").arg(r.buildableName);
        const QString blueprint = r.blueprintName ? QStringLiteral("BlueprintName = \"%1\"").arg(*r.blueprintName) : QString();
        if (blueprintNameFirst && !blueprint.isEmpty())
            attributes << blueprint << buildable;
        else
            attributes << buildable << blueprint;
        attributes << QStringLiteral("ReferencedContainer = \"container:%1\"").arg(r.container);
        attributes.removeAll(QString());
        entries += QStringLiteral("         <BuildActionEntry buildForTesting = \"YES\" buildForRunning = \"YES\" "
                                  "buildForProfiling = \"YES\" buildForArchiving = \"YES\" buildForAnalyzing = \"YES\">\n"
                                  "            <BuildableReference\n               ") +
                   attributes.join(QStringLiteral("\n               ")) +
                   QStringLiteral(">\n            </BuildableReference>\n         </BuildActionEntry>\n");
    }
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Scheme\n   LastUpgradeVersion = \"1500\"\n   version = \"1.7\">\n"
                                  "   <BuildAction\n      parallelizeBuildables = \"YES\"\n      buildImplicitDependencies = \"YES\">\n"
                                  "      <BuildActionEntries>\n") +
                   entries + QStringLiteral("      </BuildActionEntries>\n   </BuildAction>\n"
                                            "   <LaunchAction\n      buildConfiguration = \"Debug\">\n   </LaunchAction>\n");
    if (archiveConfiguration)
        text += QStringLiteral("   <ArchiveAction\n      buildConfiguration = \"%1\"\n      revealArchiveInOrganizer = \"YES\">\n   </ArchiveAction>\n")
                    .arg(*archiveConfiguration);
    return text + QStringLiteral("</Scheme>\n");
}

QString workspace(const QString &body) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Workspace\n   version = \"1.0\">\n") + body +
           QStringLiteral("</Workspace>\n");
}

} // namespace XcodeProjectBuilder
