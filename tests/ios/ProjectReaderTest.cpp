#include "ios/IPABuildError.h"
#include "ios/IPAProjectInspector.h"
#include "support/ios/IOSTestSupport.h"
#include "support/ios/QtPrinters.h"
#include "support/ios/XcodeProjectBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace IPI = IPAProjectInspector;
using IOSTestSupport::ScopedEnv;
using namespace XcodeProjectBuilder;

namespace {

void write(const QString &path, const QString &text) { TestSupport::writeFile(path, text.toUtf8()); }

// A workspace as apps are laid out: the app project beside a module project inside a workspace
// group with its own folder, CocoaPods' project, configuration files that include each other.
struct AcmeWorkspace {
    QTemporaryDir root;
    QString workspacePath = root.filePath("Acme.xcworkspace");
    QString appProject;
    QString featureProject;
    Project app;

    explicit AcmeWorkspace(bool comments = true) {
        write(root.filePath("Acme.xcworkspace/contents.xcworkspacedata"),
              workspace(QStringLiteral("   <Group\n      location = \"container:\"\n      name = \"Apps\">\n"
                                       "      <FileRef\n         location = \"group:App/App.xcodeproj\">\n      </FileRef>\n"
                                       "   </Group>\n"
                                       "   <Group\n      location = \"group:Modules\"\n      name = \"Modules\">\n"
                                       "      <FileRef\n         location = \"group:Feature/Feature.xcodeproj\">\n      </FileRef>\n"
                                       "   </Group>\n"
                                       "   <FileRef\n      location = \"group:Pods/Pods.xcodeproj\">\n   </FileRef>\n")));
        write(root.filePath("App/Config/Base.xcconfig"),
              "// Shared by every target\n"
              "BUNDLE_PREFIX = com.acme // the company's prefix\n"
              "SUPPORT_URL = https://acme.example/help\n"
              "#include? \"Missing.xcconfig\"\n"
              "#include \"Versions.xcconfig\"\n"
              "MARKETING_VERSION[sdk=macosx*] = 9.9\n");
        write(root.filePath("App/Config/Versions.xcconfig"),
              "MARKETING_VERSION = 2.4\nCURRENT_PROJECT_VERSION = 310\n#include \"Base.xcconfig\"\n");
        write(root.filePath("App/Config/App.xcconfig"), "#include \"Base.xcconfig\"\nAPP_DISPLAY = Acme\n");

        app.comments = comments;
        app.xcconfig = {{"Debug", "Base.xcconfig"}, {"Release", "Base.xcconfig"}};
        app.settings = {{"Debug", {{"BUNDLE_SUFFIX", ".debug"}}}, {"Release", {{"BUNDLE_SUFFIX", ""}}}};
        Target appTarget = target("App");
        appTarget.xcconfig = {{"Debug", "App.xcconfig"}, {"Release", "App.xcconfig"}};
        const Settings appSettings{{"PRODUCT_BUNDLE_IDENTIFIER", "$(BUNDLE_PREFIX).app$(BUNDLE_SUFFIX)"},
                                   {"INFOPLIST_KEY_CFBundleDisplayName", "$(APP_DISPLAY)"},
                                   {"MARKETING_VERSION", "$(inherited)"}};
        appTarget.settings = {{"Debug", appSettings}, {"Release", appSettings}};
        appTarget.dependsOn = {"Widget"};
        appTarget.embeds = {"Widget", "Watch"};
        appTarget.packageProducts = {"Alamofire"};
        appTarget.shellScript = "if [ -n \"${CI}\" ]; then echo '{' ; fi\n";
        Target widget = target("Widget", "com.apple.product-type.app-extension");
        const Settings widgetSettings{{"PRODUCT_BUNDLE_IDENTIFIER", "$(BUNDLE_PREFIX).app$(BUNDLE_SUFFIX).widget"}};
        widget.settings = {{"Debug", widgetSettings}, {"Release", widgetSettings}};
        Target watch = target("Watch", "com.apple.product-type.application.watchapp2");
        watch.settings = {{"Release", {{"PRODUCT_BUNDLE_IDENTIFIER", "com.acme.app.watchkitapp"}}}};
        watch.embeds = {"WatchExtension"};
        Target watchExtension = target("WatchExtension", "com.apple.product-type.watchkit2-extension");
        watchExtension.settings = {{"Release", {{"PRODUCT_BUNDLE_IDENTIFIER", "com.acme.app.watchkitapp.extension"}}}};
        Target tests = target("AppTests", "com.apple.product-type.bundle.unit-test");
        tests.settings = {{"Release", {{"PRODUCT_BUNDLE_IDENTIFIER", "com.acme.apptests"}}}};
        tests.dependsOn = {"App"};
        Target legacy = target("Legacy App");
        const Settings legacySettings{{"PRODUCT_BUNDLE_IDENTIFIER", "com.acme.$(PRODUCT_NAME:rfc1034identifier)"},
                                      {"PRODUCT_NAME", "$(TARGET_NAME)"}};
        legacy.settings = {{"Debug", legacySettings}, {"Release", legacySettings}};
        Target ci = target("Auto");
        ci.settings = {{"Release", {{"PRODUCT_BUNDLE_IDENTIFIER", "$(CI_BUNDLE_ID)"}, {"MARKETING_VERSION", "1"}}}};
        app.targets = {appTarget, widget, watch, watchExtension, tests, legacy, ci};
        appProject = writeProject(root.filePath("App"), app);

        Project feature;
        feature.name = "Feature";
        feature.targets = {target("Feature", "com.apple.product-type.framework")};
        featureProject = writeProject(root.filePath("Modules/Feature"), feature);
        Project pods;
        pods.name = "Pods";
        pods.targets = {target("PodsKit", "com.apple.product-type.framework")};
        writeProject(root.filePath("Pods"), pods);

        writeScheme(workspacePath + "/xcshareddata/xcschemes/App.xcscheme", "App", "App.app", "Release");
        writeScheme(appProject + "/xcshareddata/xcschemes/App.xcscheme", "App", "App.app", "Debug");
        writeScheme(appProject + "/xcshareddata/xcschemes/Widget.xcscheme", "Widget", "Widget.appex", "Release");
        writeScheme(appProject + "/xcuserdata/jane.xcuserdatad/xcschemes/Legacy.xcscheme", "Legacy App",
                    "Legacy App.app", std::nullopt);
        write(root.filePath("Pods/Pods.xcodeproj/xcshareddata/xcschemes/PodsKit.xcscheme"),
              scheme({{"App.app", QString("PodsKit"), "AB", "Pods/Pods.xcodeproj"}}, "Release"));
    }

    QString idOf(const QString &name) const {
        for (const Target &t : app.targets)
            if (t.name == name)
                return t.id;
        return {};
    }
    void writeScheme(const QString &path, const QString &target, const QString &product,
                     const std::optional<QString> &archive) const {
        write(path, scheme({{product, target, idOf(target), "App/App.xcodeproj"}}, archive));
    }
    IPI::ProjectLocation location() const { return {workspacePath, true}; }
};

} // namespace

// ---- project objects -------------------------------------------------------------------------

TEST(ProjectObjects, IndexesBodiesWithAndWithoutCommentsPastBracesInScripts) {
    for (const bool comments : {true, false}) {
        AcmeWorkspace w(comments);
        const auto project = PbxProject::read(w.appProject + "/project.pbxproj");
        ASSERT_TRUE(project);
        const auto targets = project->nativeTargets();
        ASSERT_EQ(targets.size(), 7) << "comments " << comments;
        const auto app = targets.value(w.idOf("App"));
        EXPECT_EQ(app.name, "App");
        EXPECT_EQ(app.productType, "com.apple.product-type.application");
        EXPECT_EQ(app.dependencies.size(), 1);
        EXPECT_EQ(project->targetDependencyMap().value(app.dependencies.first()), w.idOf("Widget"));
        // Every object after the script with its unbalanced brace is still found whole.
        const auto list = project->configurationList(*app.buildConfigurationList);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->names(), QStringList({"Debug", "Release"}));
        EXPECT_EQ(list->defaultName, "Release");
        // The list is found by the comment Xcode writes, so only with comments.
        EXPECT_EQ(project->configurationListID("App").has_value(), comments);
        EXPECT_EQ(project->configurationListID("Legacy App").has_value(), comments) << "names are matched literally";
    }
    const PbxProject nested("{ objects = { 0000000000000000000000AB /* c */ = { isa = XCBuildConfiguration; "
                            "buildSettings = { A = B; }; name = Debug; }; }; }");
    EXPECT_EQ(nested.objectBody("0000000000000000000000AB")->trimmed(),
              "isa = XCBuildConfiguration; buildSettings = { A = B; }; name = Debug;");
    EXPECT_FALSE(PbxProject("{ objects = { 0000000000000000000000AB = { isa = X;").objectBody("0000000000000000000000AB"));
}

TEST(ProjectObjects, ConfigurationListsDropRepeatedNames) {
    const PbxProject project(
        "{ objects = {\n"
        "AAAAAAAAAAAAAAAAAAAAAAA1 = { isa = XCConfigurationList; buildConfigurations = ( "
        "BBBBBBBBBBBBBBBBBBBBBBB1 /* Debug */, BBBBBBBBBBBBBBBBBBBBBBB2 /* Debug */, BBBBBBBBBBBBBBBBBBBBBBB3, ); "
        "defaultConfigurationName = Beta; };\n"
        "BBBBBBBBBBBBBBBBBBBBBBB3 = {\n\t\t\tisa = XCBuildConfiguration;\n\t\t\tbuildSettings = {\n\t\t\t};\n"
        "\t\t\tname = \"Beta\";\n\t\t};\n"
        "AAAAAAAAAAAAAAAAAAAAAAA2 = { isa = XCConfigurationList; defaultConfigurationName = Release; };\n"
        "}; }");
    const auto list = project.configurationList("AAAAAAAAAAAAAAAAAAAAAAA1");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->names(), QStringList({"Debug", "Beta"}));
    EXPECT_EQ(list->entries.first().id, "BBBBBBBBBBBBBBBBBBBBBBB1");
    EXPECT_EQ(project.configurationID("AAAAAAAAAAAAAAAAAAAAAAA1", "Staging"), "BBBBBBBBBBBBBBBBBBBBBBB3");
    const auto bare = project.configurationList("AAAAAAAAAAAAAAAAAAAAAAA2");
    EXPECT_TRUE(bare->entries.isEmpty());
    EXPECT_FALSE(bare->defaultName);
}

TEST(ProjectObjects, FileReferencesWalkUpTheirGroupsThenSearchByName) {
    AcmeWorkspace w;
    const auto project = PbxProject::read(w.appProject + "/project.pbxproj");
    // The configuration files lie in the group "Config" under the main group (no path).
    QString baseRef;
    for (const QString &id : project->objectsOfKind("PBXFileReference"))
        if (project->objectBody(id)->contains("Base.xcconfig"))
            baseRef = id;
    EXPECT_EQ(IPI::fileReferenceURL(baseRef, *project, w.root.filePath("App")), w.root.filePath("App/Config/Base.xcconfig"));
    // Moved elsewhere below the project folder: found by name, never inside Pods.
    ASSERT_TRUE(QFile::remove(w.root.filePath("App/Config/Base.xcconfig")));
    write(w.root.filePath("App/Pods/Target Support Files/Base.xcconfig"), "X = 1\n");
    write(w.root.filePath("App/Shared/Base.xcconfig"), "BUNDLE_PREFIX = com.moved\n");
    EXPECT_EQ(IPI::fileReferenceURL(baseRef, *project, w.root.filePath("App")), w.root.filePath("App/Shared/Base.xcconfig"));
}

TEST(ProjectObjects, PathFilters) {
    EXPECT_TRUE(IPI::isSkippedPath("/p/Pods/X/project.pbxproj"));
    EXPECT_FALSE(IPI::isSkippedPath("/p/pods/X/project.pbxproj"));
    EXPECT_TRUE(IPI::isSkippedPath("/p/Kit.xcframework/ios/Info.plist"));
    EXPECT_TRUE(IPI::isDependencyManagerPath("/p/pods/X.xcodeproj"));
    EXPECT_TRUE(IPI::isDependencyManagerPath("/p/Pods.xcodeproj"));
    EXPECT_TRUE(IPI::isDependencyManagerPath("/p/SourcePackages/checkouts/Kit/Kit.xcodeproj"));
    EXPECT_FALSE(IPI::isDependencyManagerPath("/p/App/App.xcodeproj"));
}

// ---- configuration files and values ----------------------------------------------------------

TEST(BuildConfigurationFiles, IncludeChainsCommentsConditionsAndCycles) {
    AcmeWorkspace w;
    const auto settings = IPI::readXcconfig(w.root.filePath("App/Config/App.xcconfig"));
    EXPECT_EQ(settings.value("BUNDLE_PREFIX"), "com.acme") << "a comment after the value and the blanks before it go";
    EXPECT_EQ(settings.value("SUPPORT_URL"), "https:") << "a URL is cut at its //, as Xcode reads it";
    EXPECT_EQ(settings.value("MARKETING_VERSION"), "2.4") << "a conditional setting is not a setting";
    EXPECT_EQ(settings.value("CURRENT_PROJECT_VERSION"), "310");
    EXPECT_EQ(settings.value("APP_DISPLAY"), "Acme");

    // A file that includes itself is read once.
    write(w.root.filePath("self.xcconfig"), "#include \"self.xcconfig\"\nA = 1\n");
    IPI::XcconfigCache cache;
    EXPECT_EQ(IPI::readXcconfig(w.root.filePath("self.xcconfig"), 0, &cache).value("A"), "1");
    EXPECT_EQ(cache.files.size(), 1);
    // Only regular files are read: opening the pipe, which has no writer, would block the reader
    // for ever, so coming back at all shows it was left alone.
    const QString fifo = w.root.filePath("pipe.xcconfig");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    write(w.root.filePath("reads-pipe.xcconfig"), "#include \"pipe.xcconfig\"\nB = 2\n");
    EXPECT_EQ(IPI::readXcconfig(w.root.filePath("reads-pipe.xcconfig")).value("B"), "2");
}

TEST(BuildConfigurationFiles, ExpansionAndAcceptance) {
    const QMap<QString, QString> map{{"A", "$(B)"}, {"B", "value"}, {"PRODUCT_NAME", "My App"}};
    EXPECT_EQ(IPI::expandVariables("x.$(A)", map), "x.value") << "through a second name";
    EXPECT_EQ(IPI::expandVariables("$(inherited) x.${B}", map), "x.value");
    EXPECT_EQ(IPI::expandVariables("$(UNKNOWN).b", map), "$(UNKNOWN).b");
    EXPECT_EQ(IPI::expandVariables("com.acme.$(PRODUCT_NAME:rfc1034identifier)", map), "com.acme.My-App");
    EXPECT_EQ(IPI::expandVariables("$(PRODUCT_NAME:quote)", map), "$(PRODUCT_NAME:quote)");
    EXPECT_EQ(IPI::expandVariables("$(A)", {{"A", "$(A)"}}), "") << "a name that refers to itself takes what lies below: nothing";
    EXPECT_EQ(IPI::expandVariables("$(A)", {{"A", "$(B)"}, {"B", "$(A)"}}), "$(A)") << "a cycle ends unresolved";
    EXPECT_EQ(IPI::acceptedSettingValue(" com.acme.app ", "PRODUCT_BUNDLE_IDENTIFIER"), "com.acme.app");
    EXPECT_FALSE(IPI::acceptedSettingValue("app", "PRODUCT_BUNDLE_IDENTIFIER"));
    EXPECT_EQ(IPI::acceptedSettingValue("1", "MARKETING_VERSION"), "1");
    EXPECT_FALSE(IPI::acceptedSettingValue("${X}", "MARKETING_VERSION"));
    EXPECT_EQ(IPI::settingValue("A", "\t\t\t\tA = first;\n\t\t\t\t\"A[sdk=iphoneos*]\" = cond;\n\t\t\t\tA = second;\n"
                                     "\t\t\t\tAB = longer;\n"),
              "first");
}

// ---- locations, workspaces and schemes -------------------------------------------------------

TEST(ProjectLocation, FindsWorkspacesBeforeProjectsAndStopsOnLoops) {
    QTemporaryDir root;
    const auto make = [&](const QString &relative) { QDir().mkpath(root.filePath(relative)); };
    make("mixed/B.xcworkspace");
    make("mixed/A.xcodeproj");
    make("mixed/A.xcworkspace");
    make("projects/Z.xcodeproj");
    make("projects/A.xcodeproj");
    make("flutter/ios/Runner.xcworkspace");
    make("flutter/lib");
    make("inside/App.xcodeproj/project.xcworkspace");
    make("Direct.XCWORKSPACE");
    const struct {
        const char *path;
        std::optional<IPI::ProjectLocation> expected;
    } cases[] = {
        {"mixed", IPI::ProjectLocation{root.filePath("mixed/A.xcworkspace"), true}},
        {"projects", IPI::ProjectLocation{root.filePath("projects/A.xcodeproj"), false}},
        {"flutter", IPI::ProjectLocation{root.filePath("flutter/ios/Runner.xcworkspace"), true}},
        {"inside/App.xcodeproj", IPI::ProjectLocation{root.filePath("inside/App.xcodeproj"), false}},
        {"Direct.XCWORKSPACE", IPI::ProjectLocation{root.filePath("Direct.XCWORKSPACE"), true}},
        {"", std::nullopt}, // the folder search compares extensions exactly: Direct.XCWORKSPACE is no hit
    };
    for (const auto &c : cases) {
        if (QString(c.path).isEmpty()) {
            QTemporaryDir only;
            QDir().mkpath(only.filePath("Direct.XCWORKSPACE"));
            EXPECT_FALSE(IPI::resolveProjectKind(only.path()));
        } else {
            EXPECT_EQ(IPI::resolveProjectKind(root.filePath(c.path)), c.expected) << c.path;
        }
    }
    // A workspace inside a project package searched from within: not taken, the search goes on.
    EXPECT_FALSE(IPI::findProjectInFolder(root.filePath("inside/App.xcodeproj")));

    QTemporaryDir loop;
    QDir().mkpath(loop.filePath("a/b"));
    ASSERT_EQ(::symlink(QFile::encodeName(loop.path()).constData(), QFile::encodeName(loop.filePath("a/b/up")).constData()), 0);
    // The link leads back to the top, which the search has already seen: it ends with nothing.
    EXPECT_FALSE(IPI::findProjectInFolder(loop.path()));
}

TEST(ProjectLocation, WorkspaceMembersFollowTheirGroupsAndLeaveCheckoutsOut) {
    AcmeWorkspace w;
    EXPECT_EQ(IPI::workspaceProjects(w.location()), QStringList({w.appProject, w.featureProject}));
    write(w.root.filePath("Loose.xcworkspace/contents.xcworkspacedata"),
          workspace("   <FileRef location = \"absolute:/Users/x/Lib/Lib.xcodeproj\"></FileRef>\n"
                    "   <FileRef location = \"group:../Shared/Shared.xcodeproj\"></FileRef>\n"
                    "   <FileRef location = \"group:Docs/readme.md\"></FileRef>\n"));
    EXPECT_EQ(IPI::workspaceProjects({w.root.filePath("Loose.xcworkspace"), true}),
              QStringList({"/Users/x/Lib/Lib.xcodeproj", QDir::cleanPath(w.root.filePath("../Shared/Shared.xcodeproj"))}));
    EXPECT_TRUE(IPI::workspaceProjects({w.root.filePath("Empty.xcworkspace"), true}).isEmpty());
    EXPECT_EQ(IPI::workspaceProjects({w.appProject, false}), QStringList{w.appProject});
    EXPECT_EQ(IPI::appTargets(IPI::workspaceProjects(w.location())), QSet<QString>({"App", "Legacy App", "Auto"}));
}

TEST(ProjectLocation, AppSchemesComeFromSchemeFilesThenTargetNames) {
    AcmeWorkspace w;
    write(w.root.filePath("list.json"),
          "{\"workspace\":{\"name\":\"Acme\",\"schemes\":[\"App\",\"Widget\",\"Auto\",\"PodsKit\",\"Feature\"]}}");
    ScopedEnv list("FAKE_XCODEBUILD_LIST", QFile::encodeName(w.root.filePath("list.json")));
    IPAToolPaths tools;
    tools.xcodebuild = IOSTestSupport::fakeTool("xcodebuild");
    const IPI::SchemeListing listing = IPI::appSchemes(w.location(), tools);
    EXPECT_EQ(listing.allSchemes, QStringList({"App", "Widget", "Auto", "PodsKit", "Feature"}));
    EXPECT_TRUE(listing.configurations.isEmpty());
    EXPECT_EQ(listing.appSchemes, QStringList({"App", "Auto"}));

    const auto files = IPI::schemeFiles(IPI::workspaceProjects(w.location()), w.location());
    EXPECT_EQ(files.value("App"), w.workspacePath + "/xcshareddata/xcschemes/App.xcscheme") << "the workspace's own wins";
    EXPECT_EQ(files.value("Legacy"), w.appProject + "/xcuserdata/jane.xcuserdatad/xcschemes/Legacy.xcscheme");
}

TEST(XcodebuildListing, ReadsTheJsonAndWordsFailures) {
    QTemporaryDir dir;
    IPAToolPaths tools;
    tools.xcodebuild = IOSTestSupport::fakeTool("xcodebuild");
    const IPI::Listing listing = IPI::listSchemesAndConfigurations({"/p/App.xcodeproj", false}, tools);
    EXPECT_EQ(listing.schemes, QStringList{"App"});
    EXPECT_EQ(listing.configurations, QStringList({"Debug", "Release"}));

    write(dir.filePath("array.json"), "[1, 2]");
    {
        ScopedEnv list("FAKE_XCODEBUILD_LIST", QFile::encodeName(dir.filePath("array.json")));
        try {
            IPI::listSchemesAndConfigurations({"/p/App.xcodeproj", false}, tools);
            FAIL();
        } catch (const IPABuildError &e) {
            EXPECT_EQ(e.message(), "결과 해석 실패: xcodebuild -list JSON");
        }
    }
    {
        const QString longError = "xcodebuild: error: 'App.xcodeproj' does not exist. " + QString(900, 'x');
        ScopedEnv err("FAKE_XCODEBUILD_LIST_ERR", longError.toUtf8());
        try {
            IPI::listSchemesAndConfigurations({"/p/App.xcodeproj", false}, tools);
            FAIL();
        } catch (const IPABuildError &e) {
            EXPECT_EQ(e.message(), "xcodebuild -list 실패 (exit 66)\n" + longError.left(800));
        }
    }
    try {
        IPI::listSchemesAndConfigurations({"/p/App.xcodeproj", false}, IPAToolPaths{dir.filePath("xcodebuild")});
        FAIL();
    } catch (const IPABuildError &e) {
        EXPECT_TRUE(e.message().contains("Xcode 가 설치된 Mac")) << e.message().toStdString();
    }
    // A listing that never ends is stopped.
    write(dir.filePath("hang"), "#!/bin/sh\nsleep 30\n");
    QFile::setPermissions(dir.filePath("hang"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_THROW(IPI::runXcodebuild(dir.filePath("hang"), {"-list"}, std::chrono::milliseconds(300)), DovenrikError);
}

// ---- scheme to target, settings and embedded bundles -------------------------------------------

TEST(SchemeTargets, ResolveFromSchemeFilesOrTheProjectFiles) {
    AcmeWorkspace w;
    const auto app = IPI::resolveTargetPbx(w.location(), "App", w.root.path());
    ASSERT_TRUE(app);
    EXPECT_EQ(app->targetName, "App");
    EXPECT_EQ(app->archiveConfiguration, "Release") << "the workspace's scheme, not the project's";
    EXPECT_EQ(app->projectDirectory, w.root.filePath("App"));

    // A user's scheme of the project; no archive action.
    const auto legacy = IPI::resolveTargetPbx(w.location(), "Legacy", w.root.path());
    ASSERT_TRUE(legacy);
    EXPECT_EQ(legacy->targetName, "Legacy App");
    EXPECT_FALSE(legacy->archiveConfiguration);

    // No scheme file: the scheme names an app target; a framework of that name does not count.
    EXPECT_EQ(IPI::resolveTargetPbx(w.location(), "Auto", w.root.path())->targetName, "Auto");
    EXPECT_FALSE(IPI::resolveTargetPbx(w.location(), "Feature", w.root.path()));

    // A scheme written without BlueprintName: its target id and container still tell.
    write(w.workspacePath + "/xcshareddata/xcschemes/Tool.xcscheme",
          scheme({{"App.app", std::nullopt, w.idOf("App"), "App/App.xcodeproj"}}, "Debug"));
    const auto byID = IPI::resolveTargetPbx(w.location(), "Tool", w.root.path());
    ASSERT_TRUE(byID);
    EXPECT_EQ(byID->targetName, "App");
    EXPECT_EQ(byID->archiveConfiguration, "Debug");

    // Without an app reference the last BlueprintName counts (a test scheme).
    write(w.workspacePath + "/xcshareddata/xcschemes/Tests.xcscheme",
          scheme({{"Feature.framework", QString("Feature"), "F1", "App/App.xcodeproj"},
                  {"AppTests.xctest", QString("AppTests"), w.idOf("AppTests"), "App/App.xcodeproj"}},
                 std::nullopt, true));
    EXPECT_EQ(IPI::resolveTargetPbx(w.location(), "Tests", w.root.path())->targetName, "AppTests");
}

TEST(SchemeTargets, SchemeFileReaders) {
    const QString text = scheme({{"Kit.framework", QString("Kit"), "K", "Kit.xcodeproj"},
                                 {"My+App (1).app", QString("My+App (1)"), "A", "Apps/My.xcodeproj"}},
                                "Release", true);
    EXPECT_EQ(IPI::appBlueprintName(text), "My+App (1)");
    EXPECT_EQ(IPI::referencedContainer(text, "My+App (1)"), "Apps/My.xcodeproj");
    EXPECT_FALSE(IPI::appBlueprintName(scheme({{"Kit.framework", QString("Kit"), "K", "Kit.xcodeproj"}}, "Release")));
}

TEST(TargetSettings, ResolveAcrossConfigurationFilesAndLevelsAsXcodeDoes) {
    AcmeWorkspace w;
    const struct {
        const char *scheme;
        const char *preferred;
        bool preferArchive;
        std::optional<QString> bundleID, version, build, display, resolved;
    } cases[] = {
        // The project's configuration file gives the prefix, the project level the suffix, and
        // the target level puts them together; versions come from the include chain.
        {"App", "Debug", false, QString("com.acme.app.debug"), QString("2.4"), QString("310"), QString("Acme"),
         QString("Debug")},
        {"App", "Debug", true, QString("com.acme.app"), QString("2.4"), QString("310"), QString("Acme"),
         QString("Release")},
        {"App", "Staging", false, QString("com.acme.app"), QString("2.4"), QString("310"), QString("Acme"),
         QString("Release")},
        // Xcode's old template: the product name, made a valid identifier.
        {"Legacy", "Release", false, QString("com.acme.Legacy-App"), QString("2.4"), QString("310"), std::nullopt,
         QString("Release")},
        // A value that only the build machine sets cannot be known: none, never a guess.
        {"Auto", "Release", false, std::nullopt, QString("1"), QString("310"), std::nullopt, QString("Release")},
    };
    for (const auto &c : cases) {
        const TargetBuildSettings s = IPI::targetSettings(w.location(), c.scheme, c.preferred, c.preferArchive, w.root.path());
        EXPECT_EQ(s.bundleIdentifier, c.bundleID) << c.scheme << " " << c.preferred;
        EXPECT_EQ(s.marketingVersion, c.version) << c.scheme;
        EXPECT_EQ(s.buildVersion, c.build) << c.scheme;
        if (c.display) {
            EXPECT_EQ(s.displayName, c.display) << c.scheme;
        }
        EXPECT_EQ(s.resolvedConfiguration, c.resolved) << c.scheme << " " << c.preferred;
        EXPECT_EQ(s.configurations, QStringList({"Debug", "Release"}));
        EXPECT_EQ(s.defaultConfiguration, "Release");
    }
    // An unknown scheme: the configurations of the first readable project, nothing else.
    const TargetBuildSettings unknown = IPI::targetSettings(w.location(), "Nope", "Debug", false, w.root.path());
    EXPECT_FALSE(unknown.bundleIdentifier);
    EXPECT_EQ(unknown.configurations, QStringList({"Debug", "Release"}));
    EXPECT_EQ(unknown.resolvedConfiguration, "Debug");
}

TEST(TargetSettings, LiteralValuesReadAsWrittenWithoutComments) {
    QTemporaryDir root;
    Project p;
    p.comments = false;
    Target app = target("Plain");
    app.settings = {{"Debug", {{"PRODUCT_BUNDLE_IDENTIFIER", "com.plain.debug"}}},
                    {"Release", {{"PRODUCT_BUNDLE_IDENTIFIER", "com.plain.app"}, {"INFOPLIST_KEY_CFBundleName", "Plain"}}}};
    p.settings = {{"Release", {{"MARKETING_VERSION", "3.0"}, {"CURRENT_PROJECT_VERSION", "7"}}}};
    p.targets = {app};
    const QString project = writeProject(root.path(), p);
    const TargetBuildSettings s = IPI::targetSettings({project, false}, "Plain", "Release", false, root.path());
    EXPECT_EQ(s.bundleIdentifier, "com.plain.app");
    EXPECT_EQ(s.marketingVersion, "3.0") << "set only at project level";
    EXPECT_EQ(s.buildVersion, "7");
    EXPECT_EQ(s.displayName, "Plain");
    EXPECT_EQ(s.configurations, QStringList({"Debug", "Release"})) << "names read from the objects";
    // With a scheme file the comment-less list is not found by name: the target stays unknown.
    write(project + "/xcshareddata/xcschemes/Plain.xcscheme",
          scheme({{"Plain.app", QString("Plain"), p.targets[0].id, "Plain.xcodeproj"}}, "Release"));
    EXPECT_FALSE(IPI::resolveTargetPbx({project, false}, "Plain", root.path()));
}

TEST(EmbeddedTargets, DependenciesAndCopyPhasesGiveTheBundlesToSign) {
    AcmeWorkspace w;
    const auto release = IPI::embeddedExportTargets(w.location(), "App", "Release", w.root.path());
    ASSERT_TRUE(release);
    EXPECT_EQ(*release, (QList<ExportTarget>{{"Watch", "com.acme.app.watchkitapp"},
                                             {"WatchExtension", "com.acme.app.watchkitapp.extension"},
                                             {"Widget", "com.acme.app.widget"}}));
    // The watch targets set their identifier for Release only: in Debug they cannot be known.
    const auto debug = IPI::embeddedExportTargets(w.location(), "App", "Debug", w.root.path());
    EXPECT_EQ(debug, (QList<ExportTarget>{{"Widget", "com.acme.app.debug.widget"}}));
    EXPECT_FALSE(IPI::embeddedExportTargets(w.location(), "Nope", "Release", w.root.path()));
    EXPECT_EQ(IPI::embeddedExportTargets(w.location(), "Legacy", "Release", w.root.path()), QList<ExportTarget>());
}

TEST(BundleIdentifiers, ThePreferredLiteralOfAFolder) {
    AcmeWorkspace w;
    QTemporaryDir root;
    Project p;
    Target app = target("App");
    app.settings = {{"Release", {{"PRODUCT_BUNDLE_IDENTIFIER", "com.acme.app"}}}};
    Target tests = target("Tests", "com.apple.product-type.bundle.unit-test");
    tests.settings = {{"Release", {{"PRODUCT_BUNDLE_IDENTIFIER", "com.acme.app.tests"}}}};
    Target widget = target("Widget", "com.apple.product-type.app-extension");
    widget.settings = {{"Release", {{"PRODUCT_BUNDLE_IDENTIFIER", "com.acme.app.widget"}}}};
    p.targets = {tests, widget, app};
    writeProject(root.filePath("ios"), p);
    Project pods;
    pods.name = "Pods";
    Target pod = target("Pod", "com.apple.product-type.framework");
    pod.settings = {{"Release", {{"PRODUCT_BUNDLE_IDENTIFIER", "org.a"}}}};
    pods.targets = {pod};
    writeProject(root.filePath("ios/Pods"), pods);
    EXPECT_EQ(IPI::bundleIDFromProjectFiles(root.path()), "com.acme.app");
    EXPECT_FALSE(IPI::bundleIDFromProjectFiles(w.root.filePath("Modules")));

    EXPECT_EQ(IPI::bestBundleID({"com.acme.example.app.longname", "com.acme.app.tests", "com.acme.WIDGET"}),
              "com.acme.example.app.longname");
    EXPECT_EQ(IPI::bestBundleID({"com.acme.abc", "com.acme.ab"}), "com.acme.ab");
    EXPECT_FALSE(IPI::bestBundleID({}));
}

TEST(InfoPlists, AppNamesAndIdentifiers) {
    const struct {
        const char *name;
        QVariantMap info;
        std::optional<QString> appName;
    } cases[] = {
        {"package type from a setting, literal display name",
         {{"CFBundlePackageType", "$(PRODUCT_BUNDLE_PACKAGE_TYPE)"}, {"CFBundleDisplayName", "Acme"}}, QString("Acme")},
        {"a framework", {{"CFBundlePackageType", "FMWK"}, {"CFBundleDisplayName", "Kit"}}, std::nullopt},
        {"display name from a setting: the literal name", {{"CFBundleDisplayName", "$(NAME)"}, {"CFBundleName", " App "}},
         QString("App")},
        {"an extension", {{"NSExtension", QVariantMap{}}, {"CFBundleName", "Share"}}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IPI::appNameFromInfoPlist(c.info), c.appName) << c.name;
    EXPECT_TRUE(IPI::isEmbeddableProductType("com.apple.product-type.app-extension"));
    EXPECT_TRUE(IPI::isEmbeddableProductType("com.apple.product-type.application.watchapp2"));
    EXPECT_TRUE(IPI::isEmbeddableProductType("com.apple.product-type.application.messages"));
    EXPECT_FALSE(IPI::isEmbeddableProductType("com.apple.product-type.application"));
    EXPECT_FALSE(IPI::isEmbeddableProductType("com.apple.product-type.framework"));

    QTemporaryDir root;
    write(root.filePath("Share/Info.plist"),
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>NSExtension</key><dict/><key>CFBundleName</key>"
          "<string>Share</string><key>CFBundleIdentifier</key><string>com.acme.app.share</string></dict></plist>");
    EXPECT_FALSE(IPI::appNameFromInfoPlists(root.path()));
    write(root.filePath("App/Info.plist"),
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleName</key><string>Acme</string>"
          "<key>CFBundleIdentifier</key><string>com.acme.app</string></dict></plist>");
    EXPECT_EQ(IPI::appNameFromInfoPlists(root.path()), "Acme");
    EXPECT_EQ(IPI::bundleIDFromInfoPlists(root.path()), "com.acme.app");
}

// Since Xcode 16 a configuration file inside a synchronized folder is named by the folder and a
// path inside it.
TEST(TargetSettings, ConfigurationFilesInSynchronizedFolders) {
    QTemporaryDir root;
    write(root.filePath("Configuration/Shared.xcconfig"), "BASE_ID = com.synced\nCURRENT_PROJECT_VERSION = 12\n");
    const QString text =
        "// !$*UTF8*$!\n{\n\tobjects = {\n"
        "\t\tAAAAAAAAAAAAAAAAAAAAAA01 = {\n\t\t\tisa = PBXGroup;\n\t\t\tchildren = (\n\t\t\t\tAAAAAAAAAAAAAAAAAAAAAA02 /* Configuration */,\n"
        "\t\t\t);\n\t\t\tsourceTree = \"<group>\";\n\t\t};\n"
        "\t\tAAAAAAAAAAAAAAAAAAAAAA02 /* Configuration */ = {isa = PBXFileSystemSynchronizedRootGroup; path = Configuration; "
        "sourceTree = \"<group>\"; };\n"
        "\t\tAAAAAAAAAAAAAAAAAAAAAA03 /* Release */ = {\n\t\t\tisa = XCBuildConfiguration;\n"
        "\t\t\tbaseConfigurationReferenceAnchor = AAAAAAAAAAAAAAAAAAAAAA02 /* Configuration */;\n"
        "\t\t\tbaseConfigurationReferenceRelativePath = Shared.xcconfig;\n\t\t\tbuildSettings = {\n"
        "\t\t\t\tPRODUCT_BUNDLE_IDENTIFIER = \"$(BASE_ID).app\";\n\t\t\t};\n\t\t\tname = Release;\n\t\t};\n"
        "\t\tAAAAAAAAAAAAAAAAAAAAAA04 /* Build configuration list for PBXNativeTarget \"App\" */ = {\n"
        "\t\t\tisa = XCConfigurationList;\n\t\t\tbuildConfigurations = (\n\t\t\t\tAAAAAAAAAAAAAAAAAAAAAA03 /* Release */,\n"
        "\t\t\t);\n\t\t\tdefaultConfigurationName = Release;\n\t\t};\n\t};\n}\n";
    const auto project = std::make_shared<const PbxProject>(text);
    const IPI::SettingScope scope{project, "AAAAAAAAAAAAAAAAAAAAAA04", "Release", root.path(), "App"};
    EXPECT_EQ(IPI::buildSetting("PRODUCT_BUNDLE_IDENTIFIER", scope), "com.synced.app");
    EXPECT_EQ(IPI::buildSetting("CURRENT_PROJECT_VERSION", scope), "12");
}
