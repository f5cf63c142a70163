// The Xcode project reader on the forms real projects take, answering as Xcode would: undefined
// settings, watch apps copied in by "Embed Watch Content", schemes written without BlueprintName,
// display names from the target's own Info.plist, the bundle-identifier fallback that never
// takes a test bundle's identifier, and one read of each project file per load of the form.
#include "ios/IPAFormController.h"
#include "ios/IPAProjectInspector.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"
#include "support/ios/QtPrinters.h"
#include "support/ios/XcodeProjectBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace IPI = IPAProjectInspector;
using namespace XcodeProjectBuilder;

namespace {

void writeText(const QString &path, const QString &text) { TestSupport::writeFile(path, text.toUtf8()); }

QString infoPlist(const QString &entries) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n") + entries +
           QStringLiteral("</dict>\n</plist>\n");
}

QString plistEntry(const QString &key, const QString &value) {
    return QStringLiteral("\t<key>%1</key>\n\t<string>%2</string>\n").arg(key, value);
}

QMap<QString, Settings> bothConfigurations(const Settings &settings) {
    return {{"Debug", settings}, {"Release", settings}};
}

// A target whose identifier (and any further settings) are the same in both configurations.
Target bundle(const QString &name, const QString &bundleID, Settings more = {},
              const QString &productType = QStringLiteral("com.apple.product-type.application")) {
    Target t = target(name, productType);
    more.insert("PRODUCT_BUNDLE_IDENTIFIER", bundleID);
    t.settings = bothConfigurations(more);
    return t;
}

// One project folder with one project file, as the form sees it.
struct Folder {
    QTemporaryDir root;
    Project project;
    QString package;

    QString write(Project p) {
        project = std::move(p);
        package = writeProject(root.path(), project);
        return package;
    }
    QString idOf(const QString &name) const {
        for (const Target &t : project.targets)
            if (t.name == name)
                return t.id;
        return {};
    }
    IPI::ProjectLocation location() const { return {package, false}; }
    void shareScheme(const QString &name, const QList<SchemeReference> &references) const {
        writeText(package + "/xcshareddata/xcschemes/" + name + ".xcscheme", scheme(references, QStringLiteral("Release")));
    }
};

} // namespace

TEST(ProjectForms, UndefinedSettingsExpandToNothingAsXcodeDoes) {
    const struct {
        const char *name;
        Settings settings;
        std::optional<QString> bundleID;
    } cases[] = {
        {"a suffix that no configuration defines", {{"PRODUCT_BUNDLE_IDENTIFIER", "io.example.App$(SUFFIX)"}},
         QString("io.example.App")},
        {"the same in braces", {{"PRODUCT_BUNDLE_IDENTIFIER", "io.example.App${SUFFIX}"}}, QString("io.example.App")},
        {"a suffix that is defined", {{"PRODUCT_BUNDLE_IDENTIFIER", "io.example.App$(SUFFIX)"}, {"SUFFIX", ".beta"}},
         QString("io.example.App.beta")},
        {"a setting that extends its own lower value",
         {{"PRODUCT_BUNDLE_IDENTIFIER", "$(PRODUCT_BUNDLE_IDENTIFIER).beta"}}, QString("io.example.base.beta")},
        {"an undefined name with a default", {{"PRODUCT_BUNDLE_IDENTIFIER", "io.example.$(FLAVOR:default=app)"}},
         QString("io.example.app")},
        {"an undefined prefix leaves a leading dot", {{"PRODUCT_BUNDLE_IDENTIFIER", "$(PREFIX).app"}}, std::nullopt},
        {"an undefined last part leaves a trailing dot", {{"PRODUCT_BUNDLE_IDENTIFIER", "io.example.$(NAME)"}},
         std::nullopt},
        {"nothing but an undefined name", {{"PRODUCT_BUNDLE_IDENTIFIER", "$(CI_BUNDLE_ID)"}}, std::nullopt},
        {"a name only signing supplies", {{"PRODUCT_BUNDLE_IDENTIFIER", "$(AppIdentifierPrefix)io.example.app"}},
         std::nullopt},
        {"an operator Xcode's templates do not use", {{"PRODUCT_BUNDLE_IDENTIFIER", "io.example.$(TARGET_NAME:quote)"}},
         std::nullopt},
    };
    for (const auto &c : cases) {
        Folder folder;
        Project p;
        p.settings = bothConfigurations({{"PRODUCT_BUNDLE_IDENTIFIER", "io.example.base"}});
        Target app = target("App");
        app.settings = bothConfigurations(c.settings);
        p.targets = {app};
        folder.write(p);
        const TargetBuildSettings s = IPI::targetSettings(folder.location(), "App", "Release", false, folder.root.path());
        EXPECT_EQ(s.bundleIdentifier, c.bundleID) << c.name;
    }
}

TEST(ProjectForms, AWatchAppCopiedInByEmbedWatchContentIsSignedWithTheApp) {
    Folder folder;
    Project p;
    Target app = bundle("App", "io.example.app");
    app.embeds = {"Widget"};
    app.watchContent = {"Watch"};
    Target widget = bundle("Widget", "io.example.app.widget", {}, "com.apple.product-type.app-extension");
    // A watch app since Xcode 14: a plain application built for watchOS.
    Target watch = bundle("Watch", "io.example.app.watchkitapp", {{"SDKROOT", "watchos"}});
    // An application the app only depends on is not inside it.
    Target helper = bundle("Helper", "io.example.helper");
    app.dependsOn = {"Widget", "Watch", "Helper"};
    p.targets = {app, widget, watch, helper};
    folder.write(p);
    const auto targets = IPI::embeddedExportTargets(folder.location(), "App", "Release", folder.root.path());
    ASSERT_TRUE(targets);
    EXPECT_EQ(*targets, (QList<ExportTarget>{{"Watch", "io.example.app.watchkitapp"}, {"Widget", "io.example.app.widget"}}));
}

// Xcode leaves a helper filtered to Mac Catalyst out of an iOS build, so no profile is asked for
// it; a filter that names iOS as well keeps the bundle in.
TEST(ProjectForms, AHelperEmbeddedOnlyForMacCatalystIsNoPartOfAnIOSExport) {
    const struct {
        const char *name;
        QStringList catalystOnly;
        bool asList;
        QList<ExportTarget> expected;
    } cases[] = {
        {"no filter", {}, false, {{"MacHelper", "io.example.app.helper"}, {"Widget", "io.example.app.widget"}}},
        {"platformFilter", {"MacHelper"}, false, {{"Widget", "io.example.app.widget"}}},
        {"platformFilters", {"MacHelper"}, true, {{"Widget", "io.example.app.widget"}}},
    };
    for (const auto &c : cases) {
        Folder folder;
        Project p;
        Target app = bundle("App", "io.example.app");
        app.embeds = {"Widget", "MacHelper"};
        app.dependsOn = {"Widget", "MacHelper"};
        app.catalystOnly = c.catalystOnly;
        app.catalystFilterAsList = c.asList;
        Target widget = bundle("Widget", "io.example.app.widget", {}, "com.apple.product-type.app-extension");
        Target helper = bundle("MacHelper", "io.example.app.helper", {}, "com.apple.product-type.app-extension");
        p.targets = {app, widget, helper};
        folder.write(p);
        const auto targets = IPI::embeddedExportTargets(folder.location(), "App", "Release", folder.root.path());
        ASSERT_TRUE(targets) << c.name;
        EXPECT_EQ(*targets, c.expected) << c.name;
    }

    // Embedded for iOS and the Mac alike: a profile is needed.
    Folder folder;
    Project p;
    Target app = bundle("App", "io.example.app");
    app.embeds = {"Widget"};
    p.targets = {app, bundle("Widget", "io.example.app.widget", {}, "com.apple.product-type.app-extension")};
    QString text = pbxproj(p);
    text.replace(QStringLiteral("isa = PBXBuildFile; fileRef"),
                 QStringLiteral("isa = PBXBuildFile; platformFilters = (ios, maccatalyst, ); fileRef"));
    QDir().mkpath(folder.root.filePath(QStringLiteral("App.xcodeproj")));
    writeText(folder.root.filePath(QStringLiteral("App.xcodeproj/project.pbxproj")), text);
    folder.project = p;
    folder.package = folder.root.filePath(QStringLiteral("App.xcodeproj"));
    EXPECT_EQ(IPI::embeddedExportTargets(folder.location(), "App", "Release", folder.root.path()),
              (QList<ExportTarget>{{"Widget", "io.example.app.widget"}}));
}

TEST(ProjectForms, ASchemeWithoutBlueprintNamesArchivesTheAppTheOthersAreEmbeddedIn) {
    Folder folder;
    Project p;
    Target app = bundle("App", "io.example.app");
    app.watchContent = {"Watch"};
    Target watch = bundle("Watch", "io.example.app.watchkitapp", {{"SDKROOT", "watchos"}});
    Target other = bundle("Other", "io.example.other");
    p.targets = {watch, app, other};
    folder.write(p);
    // The watch app's reference comes first in the file, as generators write them.
    folder.shareScheme("Tool", {{"Watch.app", std::nullopt, folder.idOf("Watch"), "App.xcodeproj"},
                                {"App.app", std::nullopt, folder.idOf("App"), "App.xcodeproj"}});
    const auto resolved = IPI::resolveTargetPbx(folder.location(), "Tool", folder.root.path());
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->targetName, "App");
    EXPECT_EQ(IPI::targetSettings(folder.location(), "Tool", "Release", true, folder.root.path()).bundleIdentifier,
              "io.example.app");
    EXPECT_EQ(IPI::embeddedExportTargets(folder.location(), "Tool", "Release", folder.root.path()),
              (QList<ExportTarget>{{"Watch", "io.example.app.watchkitapp"}}));

    // Two apps that embed nothing: the one that is not built for watchOS.
    folder.shareScheme("Pair", {{"Watch.app", std::nullopt, folder.idOf("Watch"), "App.xcodeproj"},
                                {"Other.app", std::nullopt, folder.idOf("Other"), "App.xcodeproj"}});
    EXPECT_EQ(IPI::resolveTargetPbx(folder.location(), "Pair", folder.root.path())->targetName, "Other");
}

TEST(ProjectForms, DisplayNamesComeFromTheTargetsOwnInfoPlist) {
    const struct {
        const char *name;
        Settings settings;
        std::optional<QString> displayName;
    } cases[] = {
        {"its own Info.plist, settings expanded", {{"INFOPLIST_FILE", "$(SRCROOT)/App/Info.plist"}, {"APP_TITLE", "Acme"}},
         QString("Acme")},
        {"a generated-plist key wins", {{"INFOPLIST_FILE", "App/Info.plist"}, {"APP_TITLE", "Acme"},
                                        {"INFOPLIST_KEY_CFBundleDisplayName", "Acme Pro"}},
         QString("Acme Pro")},
        {"a display name before the bundle name",
         {{"INFOPLIST_FILE", "Plain/Info.plist"}, {"INFOPLIST_KEY_CFBundleName", "Short"}}, QString("Plain")},
        {"a generated Info.plist names the product", {{"GENERATE_INFOPLIST_FILE", "YES"}, {"PRODUCT_NAME", "Acme Go"}},
         QString("Acme Go")},
        {"a named file that is missing: the product name", {{"INFOPLIST_FILE", "Missing/Info.plist"}}, QString("App")},
        {"naming none: the first app Info.plist of the folder", {}, QString("Other")},
    };
    for (const auto &c : cases) {
        Folder folder;
        writeText(folder.root.filePath("App/Info.plist"),
              infoPlist(plistEntry("CFBundleDisplayName", "$(APP_TITLE)") + plistEntry("CFBundleName", "$(PRODUCT_NAME)")));
        writeText(folder.root.filePath("Plain/Info.plist"),
              infoPlist(plistEntry("CFBundleName", "Short name") + plistEntry("CFBundleDisplayName", "Plain")));
        // Another app's Info.plist, the only one the folder search can find first.
        writeText(folder.root.filePath("A/Other/Info.plist"), infoPlist(plistEntry("CFBundleDisplayName", "Other")));
        Project p;
        Target app = target("App");
        Settings settings = c.settings;
        settings.insert("PRODUCT_BUNDLE_IDENTIFIER", "io.example.app");
        app.settings = bothConfigurations(settings);
        p.targets = {app};
        folder.write(p);
        if (QString(c.name).startsWith("naming none")) {
            QFile::remove(folder.root.filePath("App/Info.plist"));
            QFile::remove(folder.root.filePath("Plain/Info.plist"));
        }
        const TargetBuildSettings s = IPI::targetSettings(folder.location(), "App", "Release", false, folder.root.path());
        EXPECT_EQ(s.displayName, c.displayName) << c.name;
    }
}

TEST(ProjectForms, TheBundleIdentifierFallbackNeverTakesATestBundle) {
    Folder folder;
    Project p;
    // Release leaves the identifier to a setting only the build machine defines.
    Target app = target("App");
    app.settings = {{"Debug", {{"PRODUCT_BUNDLE_IDENTIFIER", "io.example.app"}}},
                    {"Release", {{"PRODUCT_BUNDLE_IDENTIFIER", "$(CI_BUNDLE_ID)"}}}};
    Target tests = bundle("AppTests", "io.example.AppTests", {}, "com.apple.product-type.bundle.unit-test");
    Target uiTests = bundle("AppUITests", "io.example.AppUITests", {}, "com.apple.product-type.bundle.ui-testing");
    p.targets = {tests, uiTests, app};
    folder.write(p);
    // Left over from an old layout: a test bundle's Info.plist with its identifier written out.
    writeText(folder.root.filePath("AppTests/Info.plist"),
          infoPlist(plistEntry("CFBundleIdentifier", "io.example.apptests") +
                    plistEntry("CFBundlePackageType", "$(PRODUCT_BUNDLE_PACKAGE_TYPE)")));
    EXPECT_FALSE(IPI::bundleIDFromProjectFiles(folder.root.path(), "Release"));
    EXPECT_EQ(IPI::bundleIDFromProjectFiles(folder.root.path(), "Debug"), "io.example.app");

    // The form's whole read for the scheme: the identifier stays unknown.
    QTemporaryDir settingsFolder;
    Defaults defaults(settingsFolder.filePath("defaults.json"));
    const IPAFormController::Services services = IPAFormController::standardServices(defaults);
    IPAFormController::SchemeSettingsRequest request;
    request.location = folder.location();
    request.projectFolder = folder.root.path();
    request.scheme = "App";
    request.configuration = "Release";
    EXPECT_FALSE(services.readSchemeSettings(request).settings.bundleIdentifier);
    request.configuration = "Debug";
    EXPECT_EQ(services.readSchemeSettings(request).settings.bundleIdentifier, "io.example.app");
}

TEST(ProjectForms, OneLoadReadsEachProjectFileOnce) {
    Folder folder;
    Project p;
    Target app = bundle("App", "io.example.app");
    app.embeds = {"Widget"};
    Target widget = bundle("Widget", "io.example.app.widget", {}, "com.apple.product-type.app-extension");
    p.targets = {app, widget};
    folder.write(p);
    const QString file = folder.package + "/project.pbxproj";

    ProjectFileCache cache;
    const auto first = IPI::resolveTargetPbx(folder.location(), "App", folder.root.path(), &cache);
    ASSERT_TRUE(first);
    for (const char *configuration : {"Debug", "Release"}) {
        EXPECT_EQ(IPI::targetSettings(folder.location(), "App", configuration, false, folder.root.path(), &cache)
                      .bundleIdentifier,
                  "io.example.app");
        EXPECT_EQ(IPI::embeddedExportTargets(folder.location(), "App", configuration, folder.root.path(), &cache)->size(), 1);
    }
    EXPECT_EQ(cache.project(file).get(), first->project.get()) << "every call of the load shares one parse";
    EXPECT_NE(PbxProject::read(file).get(), first->project.get()) << "without the cache each call reads afresh";

    // A file changed meanwhile (another size) is read again.
    app.settings = bothConfigurations({{"PRODUCT_BUNDLE_IDENTIFIER", "io.example.application"}});
    p.targets = {app, widget};
    folder.write(p);
    EXPECT_NE(cache.project(file).get(), first->project.get());
    EXPECT_EQ(IPI::targetSettings(folder.location(), "App", "Release", false, folder.root.path(), &cache).bundleIdentifier,
              "io.example.application");
    // Same size, other time: read again too.
    const auto second = cache.project(file);
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    EXPECT_NE(cache.project(file).get(), second.get());
}
