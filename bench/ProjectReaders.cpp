// Both project readers reading whole generated projects the way the build forms do, beside `cat`
// of the same files, in one run:
//  - a 500-target Xcode project (50 apps, each with two extensions, a watch app embedded through
//    "Embed Watch Content", unit and UI tests, and 200 frameworks; configuration files, Info.plist
//    files, 100 shared schemes): the scheme listing, then every scheme's settings and embedded
//    bundles for every configuration, with the bundle-identifier fallbacks the form uses;
//  - the 100-module Gradle project of the Gradle benchmark: discovery, then every module's
//    inspection and tool versions and every variant's versions, application id and app name.
// Target: both together within 5× `cat` of their files.
//
// Needs cat. The projects are generated once into $TMPDIR/dovenrik-bench-project-readers.
#include "android/GradleProjectDiscovery.h"
#include "android/ModuleInspection.h"
#include "android/ToolVersions.h"
#include "android/VariantCatalog.h"
#include "ios/IPAProjectInspector.h"
#include "support/ios/XcodeProjectBuilder.h"

#include "BenchSupport.h"
#include "GradleBenchProject.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>

namespace {

using BenchSupport::reportMemory;
using BenchSupport::run;
using BenchSupport::write;
using namespace XcodeProjectBuilder;

constexpr int appCount = 50;
constexpr int frameworkCount = 200;
const QStringList configurations{QStringLiteral("Debug"), QStringLiteral("Release"), QStringLiteral("Staging")};

QString benchFolder() { return QDir::temp().filePath(QStringLiteral("dovenrik-bench-project-readers")); }

// The settings every target of a real project carries besides the ones the readers look for.
Settings commonSettings(const QString &infoPlist) {
    Settings settings{{"CODE_SIGN_STYLE", "Automatic"},
                      {"CURRENT_PROJECT_VERSION", "$(inherited)"},
                      {"DEVELOPMENT_TEAM", "ABCDE12345"},
                      {"ENABLE_PREVIEWS", "YES"},
                      {"IPHONEOS_DEPLOYMENT_TARGET", "16.0"},
                      {"LD_RUNPATH_SEARCH_PATHS", "$(inherited) @executable_path/Frameworks"},
                      {"PRODUCT_NAME", "$(TARGET_NAME)"},
                      {"SWIFT_EMIT_LOC_STRINGS", "YES"},
                      {"SWIFT_VERSION", "5.0"},
                      {"TARGETED_DEVICE_FAMILY", "1,2"}};
    if (!infoPlist.isEmpty())
        settings.insert("INFOPLIST_FILE", infoPlist);
    return settings;
}

QMap<QString, Settings> everyConfiguration(const Settings &settings) {
    QMap<QString, Settings> result;
    for (const QString &configuration : configurations)
        result.insert(configuration, settings);
    return result;
}

QByteArray plist(const QString &body) {
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n") +
            body + QStringLiteral("</dict>\n</plist>\n"))
        .toUtf8();
}

QString xcodeProjectFolder() { return benchFolder() + QStringLiteral("/ios"); }

// Generates the Xcode project once; returns the .xcodeproj package.
QString generatedXcodeProject() {
    const QString folder = xcodeProjectFolder();
    const QString package = folder + QStringLiteral("/Bench.xcodeproj");
    if (QFile::exists(package + QStringLiteral("/project.pbxproj")))
        return package;
    std::fprintf(stderr, "generating %s …\n", qPrintable(package));
    QDir(folder).removeRecursively();
    write(folder + "/Config/Base.xcconfig", "// Shared by every target\nBUNDLE_PREFIX = com.bench\n#include \"Versions.xcconfig\"\n"
                                            "SWIFT_ACTIVE_COMPILATION_CONDITIONS = $(inherited)\n");
    write(folder + "/Config/Versions.xcconfig", "MARKETING_VERSION = 4.2\nCURRENT_PROJECT_VERSION = 420\n");

    Project project;
    project.name = "Bench";
    project.configurations = configurations;
    project.xcconfig = {{"Debug", "Base.xcconfig"}, {"Release", "Base.xcconfig"}, {"Staging", "Base.xcconfig"}};
    // Release leaves the suffix undefined, as many apps do.
    project.settings = {{"Debug", {{"BUNDLE_ID_SUFFIX", ".debug"}, {"ONLY_ACTIVE_ARCH", "YES"}}},
                        {"Release", {{"VALIDATE_PRODUCT", "YES"}}},
                        {"Staging", {{"BUNDLE_ID_SUFFIX", ".staging"}}}};
    for (int f = 0; f < frameworkCount; ++f) {
        Target kit = target(QStringLiteral("Kit%1").arg(f), "com.apple.product-type.framework");
        Settings settings = commonSettings(QString());
        settings.insert("PRODUCT_BUNDLE_IDENTIFIER", QStringLiteral("$(BUNDLE_PREFIX).kit%1").arg(f));
        settings.insert("GENERATE_INFOPLIST_FILE", "YES");
        kit.settings = everyConfiguration(settings);
        kit.sourceFiles = 12;
        project.targets << kit;
    }
    for (int a = 0; a < appCount; ++a) {
        const QString app = QStringLiteral("App%1").arg(a);
        const QString id = QStringLiteral("$(BUNDLE_PREFIX).app%1$(BUNDLE_ID_SUFFIX)").arg(a);
        const auto withID = [&](const QString &infoPlist, const QString &bundleID) {
            Settings settings = commonSettings(infoPlist);
            settings.insert("PRODUCT_BUNDLE_IDENTIFIER", bundleID);
            return everyConfiguration(settings);
        };
        Target appTarget = target(app);
        appTarget.settings = withID(app + "/Info.plist", id);
        appTarget.dependsOn = {app + "Widget", app + "Notifications", app + "Watch"};
        for (int k = 0; k < 4; ++k)
            appTarget.dependsOn << QStringLiteral("Kit%1").arg((a * 4 + k) % frameworkCount);
        appTarget.embeds = {app + "Widget", app + "Notifications"};
        appTarget.watchContent = {app + "Watch"};
        appTarget.sourceFiles = 30;
        Target widget = target(app + "Widget", "com.apple.product-type.app-extension");
        widget.settings = withID(app + "Widget/Info.plist", id + ".widget");
        widget.sourceFiles = 6;
        Target notifications = target(app + "Notifications", "com.apple.product-type.app-extension");
        notifications.settings = withID(app + "Notifications/Info.plist", id + ".notifications");
        notifications.sourceFiles = 3;
        Target watch = target(app + "Watch");
        QMap<QString, Settings> watchSettings = withID(QString(), id + ".watchkitapp");
        for (Settings &settings : watchSettings) {
            settings.insert("SDKROOT", "watchos");
            settings.insert("GENERATE_INFOPLIST_FILE", "YES");
            settings.insert("INFOPLIST_KEY_WKCompanionAppBundleIdentifier", id);
        }
        watch.settings = watchSettings;
        watch.sourceFiles = 8;
        Target tests = target(app + "Tests", "com.apple.product-type.bundle.unit-test");
        tests.settings = withID(QString(), QStringLiteral("com.bench.app%1.tests").arg(a));
        tests.dependsOn = {app};
        tests.sourceFiles = 10;
        Target uiTests = target(app + "UITests", "com.apple.product-type.bundle.ui-testing");
        uiTests.settings = withID(QString(), QStringLiteral("com.bench.app%1.uitests").arg(a));
        uiTests.dependsOn = {app};
        uiTests.sourceFiles = 4;
        project.targets << appTarget << widget << notifications << watch << tests << uiTests;

        write(folder + "/" + app + "/Info.plist",
              plist(QStringLiteral("\t<key>CFBundleDisplayName</key>\n\t<string>Bench App %1</string>\n"
                                   "\t<key>CFBundleIdentifier</key>\n\t<string>$(PRODUCT_BUNDLE_IDENTIFIER)</string>\n"
                                   "\t<key>CFBundleShortVersionString</key>\n\t<string>$(MARKETING_VERSION)</string>\n"
                                   "\t<key>CFBundleVersion</key>\n\t<string>$(CURRENT_PROJECT_VERSION)</string>\n"
                                   "\t<key>UILaunchStoryboardName</key>\n\t<string>LaunchScreen</string>\n")
                        .arg(a)));
        for (const QString &extension : {app + "Widget", app + "Notifications"})
            write(folder + "/" + extension + "/Info.plist",
                  plist("\t<key>CFBundleDisplayName</key>\n\t<string>$(PRODUCT_NAME)</string>\n"
                        "\t<key>NSExtension</key>\n\t<dict>\n\t\t<key>NSExtensionPointIdentifier</key>\n"
                        "\t\t<string>com.apple.widgetkit-extension</string>\n\t</dict>\n"));
    }
    // Targets as Xcode lists them: the apps first.
    std::stable_sort(project.targets.begin(), project.targets.end(), [](const Target &a, const Target &b) {
        return a.name.startsWith(QLatin1String("App")) && !b.name.startsWith(QLatin1String("App"));
    });
    writeProject(folder, project);
    const auto idOf = [&](const QString &name) {
        for (const Target &t : project.targets)
            if (t.name == name)
                return t.id;
        return QString();
    };
    for (int a = 0; a < appCount; ++a) {
        const QString app = QStringLiteral("App%1").arg(a);
        write(package + "/xcshareddata/xcschemes/" + app + ".xcscheme",
              scheme({{app + ".app", app, idOf(app), "Bench.xcodeproj"},
                      {app + "Tests.xctest", app + "Tests", idOf(app + "Tests"), "Bench.xcodeproj"}},
                     QStringLiteral("Release"))
                  .toUtf8());
    }
    for (int f = 0; f < appCount; ++f) {
        const QString kit = QStringLiteral("Kit%1").arg(f);
        write(package + "/xcshareddata/xcschemes/" + kit + ".xcscheme",
              scheme({{kit + ".framework", kit, idOf(kit), "Bench.xcodeproj"}}, QStringLiteral("Release")).toUtf8());
    }
    return package;
}

const QString &xcodeProject() {
    static const QString package = generatedXcodeProject();
    return package;
}

const QString &gradleProject() {
    static const QString root = GradleBenchProject::generate(benchFolder() + QStringLiteral("/android"));
    return root;
}

QStringList filesBelow(const QString &folder, const QStringList &patterns) {
    QStringList files;
    for (QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    return files;
}

QStringList xcodeFiles() {
    return filesBelow(xcodeProjectFolder(), {"*.pbxproj", "*.xcscheme", "*.xcconfig", "*.plist"});
}

// What the form reads for one scheme and configuration, with the bundle-identifier fallback it
// takes when the settings name none. Returns the number of bundles the export signs.
qsizetype readScheme(const IPAProjectInspector::ProjectLocation &location, const QString &scheme,
                     const QString &configuration, const QString &folder, ProjectFileCache &files) {
    TargetBuildSettings settings =
        IPAProjectInspector::targetSettings(location, scheme, configuration, false, folder, &files);
    const QString resolved = settings.resolvedConfiguration.value_or(configuration);
    if (!settings.bundleIdentifier || settings.bundleIdentifier->isEmpty())
        settings.bundleIdentifier = IPAProjectInspector::bundleIDFromProjectFiles(folder, resolved, &files);
    const auto targets = IPAProjectInspector::embeddedExportTargets(location, scheme, resolved, folder, &files);
    benchmark::DoNotOptimize(settings);
    return settings.bundleIdentifier ? 1 + (targets ? targets->size() : 0) : 0;
}

// One load of the form: the scheme listing, then every scheme in every configuration, all
// sharing the load's reads of the project files.
qsizetype readXcodeProject() {
    const IPAProjectInspector::ProjectLocation location{xcodeProject(), false};
    const QString folder = xcodeProjectFolder();
    ProjectFileCache files;
    const IPAProjectInspector::SchemeListing listing =
        IPAProjectInspector::appSchemes(location, IPAProjectInspector::listSchemesFromFiles(location, &files), &files);
    qsizetype bundles = 0;
    for (const QString &scheme : listing.allSchemes)
        for (const QString &configuration : configurations)
            bundles += readScheme(location, scheme, configuration, folder, files);
    return bundles;
}

qsizetype readGradleProject() {
    const std::optional<DiscoverResult> found = AndroidProjectInspector::discover(gradleProject());
    if (!found)
        return 0;
    qsizetype variants = 0;
    for (const QString &module : found->modules) {
        const ModuleInfo info = AndroidProjectInspector::inspectModule(found->root, module);
        benchmark::DoNotOptimize(AndroidProjectInspector::toolVersions(found->root, module));
        // Every flavour combination, one flavour per dimension, with every build type.
        QList<QStringList> combinations{{}};
        for (const QString &dimension : info.flavorDimensions) {
            QList<QStringList> longer;
            for (const QStringList &combination : combinations)
                for (const QString &flavor : info.flavorsByDimension.value(dimension))
                    longer << combination + QStringList{flavor};
            combinations = longer;
        }
        for (const QStringList &flavors : combinations)
            for (const QString &buildType : info.buildTypes) {
                benchmark::DoNotOptimize(AndroidProjectInspector::variantVersions(flavors, info.variantCatalog));
                benchmark::DoNotOptimize(AndroidProjectInspector::resolveAppName(flavors, buildType, info.appName,
                                                                                 info.applicationId, info.variantCatalog));
                ++variants;
            }
    }
    return variants;
}

void BM_ReadXcodeProject(benchmark::State &state) {
    qsizetype bundles = 0;
    for (auto _ : state)
        bundles = readXcodeProject();
    // Each app scheme signs the app, its two extensions and its watch app, in every
    // configuration; each framework scheme gives its own identifier.
    if (bundles != qsizetype(configurations.size()) * appCount * 5)
        return state.SkipWithError("the project was not read right");
    state.counters["bundles"] = double(bundles);
    reportMemory(state);
}

void BM_ReadGradleProject(benchmark::State &state) {
    qsizetype variants = 0;
    for (auto _ : state)
        variants = readGradleProject();
    state.counters["variants"] = double(variants);
    reportMemory(state);
}

void BM_ReadBothProjects(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(readXcodeProject());
        benchmark::DoNotOptimize(readGradleProject());
    }
    reportMemory(state);
}

// The processor time of the finished child processes, in milliseconds.
double childCpuMilliseconds() {
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(children.ru_utime) + ms(children.ru_stime);
}

void BM_CatBothProjects(benchmark::State &state) {
    const QStringList files = xcodeFiles() + GradleBenchProject::files(gradleProject());
    const double before = childCpuMilliseconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(run(QStringList{QStringLiteral("cat")} + files));
    // On a busy machine the wall time of a short child is mostly waiting; its own processor
    // time is the steadier figure to set the readers' processor time beside.
    state.counters["catCpuMs"] = (childCpuMilliseconds() - before) / double(state.iterations());
    state.counters["files"] = double(files.size());
    qint64 bytes = 0;
    for (const QString &file : files)
        bytes += QFileInfo(file).size();
    state.counters["megabytes"] = double(bytes) / 1e6;
}

BENCHMARK(BM_ReadXcodeProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGradleProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBothProjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatBothProjects)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
