#include "dependencies/ios/EmbeddedBinaries.h"
#include "dependencies/ios/IOSDependencyScan.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dependencies/DependencyTestText.h"

#include "support/ios/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

namespace {

using namespace IOSDependencyInspector;
using DependencyTestText::qs;

// The package sections of a project file as Xcode 15 writes them.
QByteArray pbxproj(const QByteArray &alamofireRequirement, const QByteArray &id = "8D1A2B3C4D5E6F7081929394") {
    return "// !$*UTF8*$!\n{\n\tobjects = {\n"
           "/* Begin XCLocalSwiftPackageReference section */\n"
           "\t\t2A0000000000000000000001 /* XCLocalSwiftPackageReference \"../Packages/Networking-1.4.2\" */ = {\n"
           "\t\t\tisa = XCLocalSwiftPackageReference;\n\t\t\trelativePath = \"../Packages/Networking-1.4.2\";\n\t\t};\n"
           "/* End XCLocalSwiftPackageReference section */\n"
           "/* Begin XCRemoteSwiftPackageReference section */\n"
           "\t\t" + id + " /* XCRemoteSwiftPackageReference \"Alamofire\" */ = {\n"
           "\t\t\tisa = XCRemoteSwiftPackageReference;\n"
           "\t\t\trepositoryURL = \"https://github.com/Alamofire/Alamofire.git\";\n"
           "\t\t\trequirement = {\n" + alamofireRequirement + "\t\t\t};\n\t\t};\n"
           "\t\t1B2C3D4E5F60718293A4B5C6 /* XCRemoteSwiftPackageReference \"Kingfisher\" */ = {\n"
           "\t\t\tisa = XCRemoteSwiftPackageReference;\n"
           "\t\t\trepositoryURL = \"https://github.com/onevcat/Kingfisher\";\n"
           "\t\t\trequirement = {\n\t\t\t\tkind = revision;\n"
           "\t\t\t\trevision = 3ec0ab0bca4feb56e8b33e289c9496e89059dd08;\n\t\t\t};\n\t\t};\n"
           "/* End XCRemoteSwiftPackageReference section */\n"
           "\t};\n\trootObject = 0;\n}\n";
}

const QByteArray upToNextMajor = "\t\t\t\tkind = upToNextMajorVersion;\n\t\t\t\tminimumVersion = 5.8.0;\n";

const QByteArray resolved = R"json({
  "pins" : [
    { "identity" : "alamofire", "kind" : "remoteSourceControl",
      "location" : "https://github.com/Alamofire/Alamofire.git",
      "state" : { "revision" : "f455c2975872ccd2d9c81594c658af65716e9b9a", "version" : "5.9.1" } }
  ],
  "version" : 2
})json";

TEST(XcodeProjectReaders, PackageReferencesReadRequirementsAndLocalFolders) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(qs("Packages/Networking-1.4.2"));
    QDir(dir.path()).mkpath(qs("App"));
    QDir(dir.path()).mkpath(qs("Packages/Networking-1.4.2/Demo"));
    const QString projectFolder = dir.filePath(qs("App"));
    const QList<ProjectDependency> references = packageReferences(
        QString::fromUtf8(pbxproj("\t\t\t\tkind = versionRange;\n\t\t\t\tminimumVersion = 1.0.0;\n"
                                  "\t\t\t\tmaximumVersion = 2.0.0;\n")),
        projectFolder, projectFolder + qs("/App.xcodeproj/project.pbxproj"));
    ASSERT_EQ(references.size(), 3);
    EXPECT_EQ(references[0].name, qs("Alamofire"));
    EXPECT_EQ(references[0].version, qs("≥ 1.0.0"));
    EXPECT_EQ(references[0].source, qs("versionRange"));
    EXPECT_EQ(references[0].packageInfo->maximumVersion, qs("2.0.0"));
    EXPECT_EQ(references[0].packageInfo->referenceID, qs("8D1A2B3C4D5E6F7081929394"));
    EXPECT_EQ(references[1].version, qs("rev: 3ec0ab0b"));
    EXPECT_EQ(references[1].packageInfo->revision, qs("3ec0ab0bca4feb56e8b33e289c9496e89059dd08"));
    EXPECT_EQ(references[2].name, qs("Networking"));
    EXPECT_EQ(references[2].version, qs("1.4.2"));
    EXPECT_EQ(references[2].source, ProjectDependency::localPackageText());
    EXPECT_EQ(QDir::cleanPath(references[2].folder), dir.filePath(qs("Packages/Networking-1.4.2")));
    EXPECT_FALSE(references[2].packageInfo);

    // A project kept inside its package's folder names the package "..", as generated projects do.
    const QList<ProjectDependency> enclosing = packageReferences(
        qs("\t\tAB /* XCLocalSwiftPackageReference \"..\" */ = {\n\t\t\tisa = XCLocalSwiftPackageReference;\n"
           "\t\t\trelativePath = ..;\n\t\t};\n"),
        dir.filePath(qs("Packages/Networking-1.4.2/Demo")), QString());
    ASSERT_EQ(enclosing.size(), 1);
    EXPECT_EQ(enclosing[0].name, qs("Networking"));
    EXPECT_EQ(enclosing[0].version, qs("1.4.2"));
}

TEST(XcodeProjectReaders, WorkspaceLocationsAndFileNames) {
    QTemporaryDir dir;
    const QString workspace = dir.filePath(qs("App.xcworkspace"));
    TestSupport::writeFile(workspace + qs("/contents.xcworkspacedata"),
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Workspace version = \"1.0\">\n"
                           "   <Group location = \"group:ios\" name = \"ios\">\n"
                           "      <FileRef location = \"group:App.xcodeproj\"></FileRef>\n"
                           "   </Group>\n   </Group>\n"
                           "   <FileRef location = \"container:Pods/Pods.xcodeproj\"></FileRef>\n"
                           "   <FileRef location = \"container:ios/../ios/App.xcodeproj\"></FileRef>\n"
                           "   <FileRef location = \"group:Packages/Kit\"></FileRef>\n"
                           "</Workspace>\n");
    const std::optional<QStringList> projects = workspaceProjects(workspace);
    // An unmatched closing tag is not well-formed XML: the folder beside the workspace is listed.
    EXPECT_FALSE(projects);

    TestSupport::writeFile(workspace + qs("/contents.xcworkspacedata"),
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Workspace version = \"1.0\">\n"
                           "   <Group location = \"group:ios\" name = \"ios\">\n"
                           "      <FileRef location = \"group:App.xcodeproj\"></FileRef>\n"
                           "   </Group>\n"
                           "   <FileRef location = \"container:Pods/Pods.xcodeproj\"></FileRef>\n"
                           "   <FileRef location = \"container:ios/../ios/App.xcodeproj\"></FileRef>\n"
                           "   <FileRef location = \"group:Packages/Kit\"></FileRef>\n"
                           "</Workspace>\n");
    EXPECT_EQ(workspaceProjects(workspace),
              (QStringList{dir.filePath(qs("ios/App.xcodeproj")), dir.filePath(qs("Pods/Pods.xcodeproj")),
                           dir.filePath(qs("ios/App.xcodeproj"))}));
    EXPECT_EQ(projectsAndResolvedFiles(workspace, true).projects,
              (QStringList{dir.filePath(qs("ios/App.xcodeproj")), dir.filePath(qs("Pods/Pods.xcodeproj"))}));
    EXPECT_EQ(resolveLocation(qs("container:"), qs("/w/g"), qs("/w")), qs("/w"));
    EXPECT_FALSE(resolveLocation(qs("absolute:"), qs("/w/g"), qs("/w")));
    EXPECT_FALSE(resolveLocation(qs("developer:x"), qs("/w/g"), qs("/w")));
    EXPECT_EQ(resolveLocation(qs("self:"), qs("/p/App.xcodeproj"), qs("/p/App.xcodeproj")), qs("/p/App.xcodeproj"));

    for (const auto &[name, version] : {std::pair{"GoogleMobileAds-5.2.0.xcframework", "5.2.0"},
                                        {"libAnalytics_v1.4.a", "1.4"}, {"Kit 2.x.framework", "2.x"},
                                        {"Alamofire.framework", ""}, {"Lib-3.framework", ""},
                                        {"sdk1.2.framework", ""}})
        EXPECT_EQ(versionFromFileName(qs(name)), qs(version)) << name;
}

TEST(XcodeProjectReaders, FindItemStaysOutOfBuildOutputAndFrameworks) {
    QTemporaryDir dir;
    QDir root(dir.path());
    root.mkpath(qs("a/b/c/d/e/Networking"));
    root.mkpath(qs("a/b/c/d/e/f/Deep"));
    root.mkpath(qs("build/Hidden"));
    root.mkpath(qs(".git/Secret"));
    root.mkpath(qs("Vendor/Foo.xcframework/ios-arm64/Foo.framework"));
    EXPECT_EQ(findItem(qs("Networking"), dir.path(), 6), dir.filePath(qs("a/b/c/d/e/Networking")));
    EXPECT_FALSE(findItem(qs("Deep"), dir.path(), 6));
    EXPECT_FALSE(findItem(qs("Hidden"), dir.path(), 6));
    EXPECT_FALSE(findItem(qs("Secret"), dir.path(), 6));
    EXPECT_EQ(findItem(qs("Foo.xcframework"), dir.path(), 6), dir.filePath(qs("Vendor/Foo.xcframework")));
    EXPECT_FALSE(findItem(qs("Foo.framework"), dir.path(), 6));
}

TEST(IOSDependencyScan, JoinsPinsWithDeclarationsAcrossAWorkspace) {
    QTemporaryDir dir;
    const QString workspace = dir.filePath(qs("App.xcworkspace"));
    TestSupport::writeFile(workspace + qs("/contents.xcworkspacedata"),
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Workspace version = \"1.0\">\n"
                           "   <FileRef location = \"group:App.xcodeproj\"></FileRef>\n"
                           "   <FileRef location = \"group:Widget/Widget.xcodeproj\"></FileRef>\n"
                           "</Workspace>\n");
    TestSupport::writeFile(dir.filePath(qs("App.xcodeproj/project.pbxproj")), pbxproj(upToNextMajor));
    TestSupport::writeFile(dir.filePath(qs("Widget/Widget.xcodeproj/project.pbxproj")),
                           pbxproj(upToNextMajor, "AAAAAAAAAAAAAAAAAAAAAAAA"));
    TestSupport::writeFile(workspace + qs("/xcshareddata/swiftpm/Package.resolved"), resolved);
    TestSupport::writeFile(dir.filePath(qs("App.xcodeproj/project.xcworkspace/xcshareddata/swiftpm/Package.resolved")),
                           resolved);
    TestSupport::writeFile(dir.filePath(qs("Podfile.lock")),
                           "PODS:\n  - Firebase/Core (10.0.0)\n  - Firebase/Core (10.0.0)\n\n"
                           "DEPENDENCIES:\n  - Firebase/Core\n\nCOCOAPODS: 1.15.2\n");
    const QList<ProjectDependency> found = scan(workspace, true);
    QStringList names;
    for (const ProjectDependency &dependency : found)
        names << ProjectDependency::title(dependency.kind) + QLatin1Char(':') + dependency.name;
    ASSERT_EQ(names, (QStringList{qs("Swift Package:alamofire"), qs("Swift Package:Kingfisher"),
                                  qs("Swift Package:Networking"), qs("CocoaPods:Firebase")}))
        << names.join(qs(", ")).toStdString();
    const SPMPackageInfo &alamofire = *found.first().packageInfo;
    EXPECT_EQ(found.first().version, qs("5.9.1"));
    EXPECT_EQ(alamofire.requirementKind, qs("upToNextMajorVersion"));
    EXPECT_EQ(alamofire.references.size(), 2);
    EXPECT_EQ(alamofire.resolvedFiles.size(), 2);
    EXPECT_EQ(alamofire.pbxprojPath, dir.filePath(qs("App.xcodeproj/project.pbxproj")));
    EXPECT_TRUE(scan(QString(), false).isEmpty());
}

// A cloned project may hold a FIFO or a link to a device in place of any file the scan reads
// (git recreates links): each is refused without waiting or reading without end, and named.
TEST(IOSDependencyScan, RefusesFIFOsAndDevicesAndNamesThem) {
    QTemporaryDir dir;
    QDir root(dir.path());
    const QString fifo = dir.filePath(qs("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    TestSupport::writeFile(dir.filePath(qs("App.xcodeproj/project.pbxproj")),
                           "// !$*UTF8*$!\n{ objects = {\n\t\tAB /* x */ = {isa = PBXFileReference; lastKnownFileType = "
                           "wrapper.framework; path = \"Vendor/Foo.framework\"; sourceTree = \"<group>\"; };\n}; }\n");
    root.mkpath(qs("App.xcworkspace/xcshareddata/swiftpm"));
    root.mkpath(qs("Widget.xcodeproj"));
    root.mkpath(qs("Vendor/Foo.framework"));
    // Every FIFO here is the one FIFO, so that a read waiting on any of them can be let go.
    const struct {
        const char *path;
        const char *target;
    } hostile[] = {
        {"App.xcworkspace/contents.xcworkspacedata", "pipe"},
        {"App.xcworkspace/xcshareddata/swiftpm/Package.resolved", "pipe"},
        {"Widget.xcodeproj/project.pbxproj", "/dev/zero"},
        {"Podfile.lock", "/dev/zero"},
        {"Cartfile.resolved", "pipe"},
        {"Vendor/Foo.framework/Info.plist", "/dev/zero"},
        {"Vendor/README.md", "pipe"},
    };
    for (const auto &h : hostile) {
        const QString target = QString::fromLatin1(h.target).startsWith(u'/') ? qs(h.target) : dir.filePath(qs(h.target));
        ASSERT_TRUE(QFile::link(target, dir.filePath(qs(h.path)))) << h.path;
    }

    QList<ProjectDependency> found;
    QStringList refusals;
    ASSERT_TRUE(TestSupport::endsWithoutWaitingOn(fifo, [&] {
        found = scan(dir.filePath(qs("App.xcworkspace")), true, &refusals);
    })) << "the scan waited on a FIFO";
    for (const auto &h : hostile) {
        const QString path = QDir::toNativeSeparators(dir.filePath(qs(h.path)));
        EXPECT_TRUE(std::any_of(refusals.cbegin(), refusals.cend(), [&](const QString &text) { return text.startsWith(path + u' '); }))
            << h.path << " is not named in: " << refusals.join(qs(" | ")).toStdString();
    }
    EXPECT_EQ(refusals.size(), std::size(hostile)) << refusals.join(qs(" | ")).toStdString();
    // What could be read is still listed: the framework, without a version.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().name, qs("Foo"));
}

} // namespace

namespace {

QByteArray fileReference(const char *type, const char *name, const char *path, const char *tree) {
    QByteArray line = "\t\tAB0000000000000000000001 /* x */ = {isa = PBXFileReference; lastKnownFileType = ";
    line += type;
    line += ";";
    if (name)
        line += QByteArray(" name = \"") + name + "\";";
    return line + " path = \"" + path + "\"; sourceTree = \"" + tree + "\"; };\n";
}

TEST(EmbeddedBinaries, FrameworksAndStaticLibrariesWithVersionsAndNotes) {
    QTemporaryDir dir;
    const QString project = dir.path();
    TestSupport::writeFile(project + qs("/Vendor/Foo.xcframework/ios-arm64/Foo.framework/Info.plist"),
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                           "<key>CFBundleShortVersionString</key><string>3.2.1</string></dict></plist>\n");
    TestSupport::writeFile(project + qs("/Vendor/SDK/Moved/Bar.framework/Bar"), "binary");
    TestSupport::writeFile(project + qs("/Vendor/README.md"),
                           "# Vendor SDK\n\n## 업체\n- Acme\n\n## Framework 정보\n- 광고\n\n"
                           "## 변경 내역\n- 2024년 03월 01일 : 4.0.0\n");
    TestSupport::writeFile(project + qs("/README.md"), "# App\n\n## 업체\n- Me\n");
    TestSupport::writeFile(project + qs("/Libs/libAnalytics_v1.4.a"), "!<arch>\n");
    const QByteArray text = fileReference("wrapper.framework", "UIKit.framework", "System/Library/Frameworks/UIKit.framework", "SDKROOT") +
                            fileReference("wrapper.framework", nullptr, "App.framework", "BUILT_PRODUCTS_DIR") +
                            fileReference("wrapper.xcframework", "Foo.xcframework", "Vendor/Foo.xcframework", "<group>") +
                            fileReference("wrapper.framework", nullptr, "Old/Bar.framework", "<group>") +
                            fileReference("archive.ar", nullptr, "Libs/libAnalytics_v1.4.a", "<group>") +
                            fileReference("archive.ar", nullptr, "libBuilt.a", "BUILT_PRODUCTS_DIR");
    clearVendorNoteCache();
    const QList<ProjectDependency> found = embeddedBinaries(QString::fromUtf8(text), project);
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found[0].name, qs("Foo"));
    EXPECT_EQ(found[0].version, qs("3.2.1"));
    EXPECT_EQ(found[0].detail, qs("Vendor/Foo.xcframework"));
    EXPECT_EQ(found[0].kind, ProjectDependency::Kind::framework);
    ASSERT_TRUE(found[0].vendorNote);
    EXPECT_EQ(found[0].folder, project + qs("/Vendor"));
    // Found below the project although the path moved; its version comes from the README.
    EXPECT_EQ(found[1].name, qs("Bar"));
    EXPECT_EQ(found[1].version, qs("4.0.0"));
    EXPECT_EQ(found[2].name, qs("libAnalytics_v1.4.a"));
    EXPECT_EQ(found[2].version, qs("1.4"));
    EXPECT_EQ(found[2].kind, ProjectDependency::Kind::staticLibrary);
    // The project's own README is never a library's note.
    EXPECT_FALSE(found[2].vendorNote);
    EXPECT_EQ(found[3].name, qs("libBuilt.a"));
}

} // namespace
