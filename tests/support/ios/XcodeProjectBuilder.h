#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Xcode project files written the way Xcode writes them (sections, tabs, the comments after
// every id, quoted values), for the project reader's tests and benchmark.
namespace XcodeProjectBuilder {

using Settings = QMap<QString, QString>;

struct Target {
    QString name;
    QString productType = QStringLiteral("com.apple.product-type.application");
    QString productFile;                       // default: name + extension of the type
    QMap<QString, Settings> settings;          // configuration → build settings
    QMap<QString, QString> xcconfig;           // configuration → file under the "Config" group
    QStringList dependsOn;                     // target names, through PBXTargetDependency
    QStringList embeds;                        // target names copied in by a copy-files phase
    QStringList watchContent;                  // target names copied in by "Embed Watch Content"
    // Names among dependsOn and embeds whose dependency and copy carry Xcode's Mac Catalyst
    // filter: built and embedded only when the app is built for the Mac.
    QStringList catalystOnly;
    bool catalystFilterAsList = false;         // "platformFilters = (maccatalyst, );" instead
    int sourceFiles = 0;                       // Swift files in its sources phase
    QStringList packageProducts;               // Swift package products the target links
    QString shellScript;                       // a run-script phase with this text
    QString id;                                // filled by the builder
};

inline Target target(const QString &name,
                     const QString &productType = QStringLiteral("com.apple.product-type.application")) {
    Target t;
    t.name = name;
    t.productType = productType;
    return t;
}

struct Project {
    QString name = QStringLiteral("App");
    QStringList configurations{QStringLiteral("Debug"), QStringLiteral("Release")};
    QString defaultConfiguration = QStringLiteral("Release");
    QMap<QString, Settings> settings;          // project level
    QMap<QString, QString> xcconfig;           // project level files under the "Config" group
    QList<Target> targets;
    bool comments = true;                      // Xcode's "/* … */" after ids
    QString configGroupPath = QStringLiteral("Config");
};

// The project.pbxproj text; target ids are written back into project.targets.
QString pbxproj(Project &project);
// Writes <folder>/<name>.xcodeproj/project.pbxproj and returns the package path.
QString writeProject(const QString &folder, Project &project);

struct SchemeReference {
    QString buildableName;
    std::optional<QString> blueprintName;
    QString blueprintIdentifier;
    QString container; // after "container:"
};
QString scheme(const QList<SchemeReference> &references, const std::optional<QString> &archiveConfiguration,
               bool blueprintNameFirst = false);

// contents.xcworkspacedata from lines such as "<FileRef location = \"group:App/App.xcodeproj\">".
QString workspace(const QString &body);

} // namespace XcodeProjectBuilder
