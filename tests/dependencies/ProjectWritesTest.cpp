// Every writer into a user's project, against links: one into another project put there before
// the write, and one swapped in while the write runs (its folder as its temporary is created,
// the file itself as the temporary is renamed). The other project's file stays as it was.

#include "android/AndroidToolchain.h"
#include "dependencies/DependencyController.h"
#include "dependencies/DependencyReadme.h"
#include "dependencies/update/GradleVersionRewrite.h"
#include "dependencies/update/SwiftPackageUpdate.h"
#include "platform/ProjectFile.h"

#include "dependencies/DependencyTestText.h"
#include "dependencies/UpdateFixtures.h"
#include "support/TestSupport.h"
#include "support/TracedChild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

using DependencyTestText::qs;
using Site = GradleDeclarationSite;

constexpr const char *projectWriterRoot = "DOVENRIK_PROJECT_WRITER_ROOT";
constexpr const char *projectWriterName = "DOVENRIK_PROJECT_WRITER";

// What the writer said: its error, or its log when it reports failures there.
using Words = QString;

Words writeByGradleUpdate(const QString &root, const Site &site, const std::function<void()> &beforeWrite) {
    beforeWrite();
    try {
        return DependencyUpdater::updateGradleDeclaration(UpdateFixtures::gradleDependency(site),
                                                          {qs("1.1"), std::nullopt, qs("Maven Central"), false}, root)
            .logText();
    } catch (const DependencyUpdateError &error) {
        return error.message();
    }
}

Words writeBySwiftUpdate(const QString &root, bool pbxprojToo, const std::function<void()> &beforeWrite) {
    const ProjectDependency dependency =
        pbxprojToo ? UpdateFixtures::alamofire(root + qs("/App.xcodeproj/project.pbxproj"), {})
                   : UpdateFixtures::alamofire(std::nullopt, {root + qs("/App.xcodeproj/project.xcworkspace/xcshareddata/"
                                                                         "swiftpm/Package.resolved")});
    beforeWrite();
    try {
        return DependencyUpdater::updateSwiftPackage(dependency, {qs("6.0.0"), qs("bbbbbbbbbbbb"), qs("git tag"), false},
                                                     root, QString(), false, QString(), false)
            .logText();
    } catch (const DependencyUpdateError &error) {
        return error.message();
    }
}

Words writeByReadmeSave(const QString &root, const std::function<void()> &beforeWrite) {
    DependencyController controller(DependencyController::Services{});
    controller.readme().openReadmeEditor(root + qs("/Vendor"), {}, std::nullopt, root);
    if (!TestSupport::waitUntil([&] { return controller.readme().readmeEditor().has_value(); }))
        return qs("no editor: ") + controller.readme().readmeMessage();
    beforeWrite();
    const QString before = controller.readme().readmeMessage();
    controller.readme().saveReadme(qs("# Mine, saved\n"));
    TestSupport::waitUntil(
        [&] { return !controller.readme().readmeEditor() || controller.readme().readmeMessage() != before; });
    return controller.readme().readmeMessage();
}

Words writeByLocalProperties(const QString &root, const std::function<void()> &beforeWrite) {
    beforeWrite();
    try {
        AndroidToolchain::writeLocalPropertiesSDKDir(root, qs("/opt/android-sdk"));
    } catch (const DovenrikError &error) {
        return error.message();
    }
    return {};
}

struct ProjectWriter {
    const char *name;
    const char *file; // in the project
    const char *text; // the file's text in both projects
    std::function<Words(const QString &root, const std::function<void()> &beforeWrite)> write;
};

const QList<ProjectWriter> &projectWriters() {
    static const QByteArray pbxproj =
        UpdateFixtures::project("\t\t\t\tkind = upToNextMajorVersion;\n\t\t\t\tminimumVersion = 5.0.0;\n").toUtf8();
    static const char *const pbxprojText = pbxproj.constData();
    static const QList<ProjectWriter> all{
        {"dependency in a build script", "app/build.gradle", "dependencies {\n    implementation 'com.x:lib:1.0'\n}\n",
         [](const QString &root, const std::function<void()> &beforeWrite) {
             return writeByGradleUpdate(root, {Site::Literal{root + qs("/app/build.gradle"), qs("com.x:lib:1.0")}}, beforeWrite);
         }},
        {"version catalog", "gradle/libs.versions.toml", "[versions]\nlib = \"1.0\"\n",
         [](const QString &root, const std::function<void()> &beforeWrite) {
             return writeByGradleUpdate(root, {Site::CatalogVersion{root + qs("/gradle/libs.versions.toml"), qs("lib"), qs("1.0")}},
                                 beforeWrite);
         }},
        {"properties file", "gradle.properties", "lib.version=1.0\n",
         [](const QString &root, const std::function<void()> &beforeWrite) {
             return writeByGradleUpdate(root, {Site::Property{root + qs("/gradle.properties"), qs("lib.version"), qs("1.0")}},
                                 beforeWrite);
         }},
        {"Xcode project", "App.xcodeproj/project.pbxproj", pbxprojText,
         [](const QString &root, const std::function<void()> &beforeWrite) { return writeBySwiftUpdate(root, true, beforeWrite); }},
        {"Package.resolved", "App.xcodeproj/project.xcworkspace/xcshareddata/swiftpm/Package.resolved",
         UpdateFixtures::pinsFormatOne,
         [](const QString &root, const std::function<void()> &beforeWrite) { return writeBySwiftUpdate(root, false, beforeWrite); }},
        {"README", "Vendor/README.md", "# Vendor\n", writeByReadmeSave},
        {"local.properties", "local.properties", "sdk.dir=/old/sdk\n", writeByLocalProperties},
    };
    return all;
}

// Two projects side by side holding the same file.
struct TwoProjects {
    explicit TwoProjects(const ProjectWriter &writer) : file(QString::fromUtf8(writer.file)), text(writer.text) {
        TestSupport::writeFile(project(file), text);
        TestSupport::writeFile(other(file), text);
    }
    QString project(const QString &relative = {}) const { return in(qs("project"), relative); }
    QString other(const QString &relative = {}) const { return in(qs("other"), relative); }
    // The file's folder in the project, none for the project folder itself.
    QString folder() const { return file.contains(QLatin1Char('/')) ? QFileInfo(file).path() : QString(); }
    QString in(const QString &side, const QString &relative) const {
        return dir.filePath(relative.isEmpty() ? side : side + QLatin1Char('/') + relative);
    }

    QTemporaryDir dir;
    QString file;
    QByteArray text;
};

// The child the traced tests below run: one write by the writer named, into the project named.
TEST(ProjectWriterChild, WritesOnce) {
    const QString root = qEnvironmentVariable(projectWriterRoot);
    if (root.isEmpty()) GTEST_SKIP() << "started by ProjectWrites.NeverWriteThroughALinkSwappedInWhileTheyRun";
    for (const ProjectWriter &writer : projectWriters())
        if (qgetenv(projectWriterName) == writer.name) std::printf("%s\n", qPrintable(writer.write(root, [] {})));
}

// A link into another project where the file was: refused in a sentence, the other project's
// file untouched.
TEST(ProjectWrites, RefuseALinkIntoAnotherProject) {
    for (const ProjectWriter &writer : projectWriters()) {
        const TwoProjects projects(writer);
        const Words said = writer.write(projects.project(), [&] {
            QFile::remove(projects.project(projects.file));
            QFile::link(projects.other(projects.file), projects.project(projects.file));
        });
        EXPECT_TRUE(said.contains(qs("프로젝트 밖의 파일을 가리키는 링크입니다"))) << writer.name << ": " << said.toStdString();
        EXPECT_EQ(TestSupport::readFile(projects.other(projects.file)), projects.text) << writer.name;
    }
}

// A file the user made read-only is refused with the reason, as a file outside the project is,
// and stays as it was, read-only.
TEST(ProjectWrites, RefuseAReadOnlyFile) {
    for (const ProjectWriter &writer : projectWriters()) {
        const TwoProjects projects(writer);
        const QString file = projects.project(projects.file);
        ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const Words said = writer.write(projects.project(), [] {});
        EXPECT_TRUE(said.contains(ProjectFile::readOnly(file))) << writer.name << ": " << said.toStdString();
        EXPECT_TRUE(said.contains(qs("읽기 전용"))) << writer.name << ": " << said.toStdString();
        EXPECT_EQ(TestSupport::readFile(file), projects.text) << writer.name;
        EXPECT_FALSE(QFileInfo(file).permissions().testFlag(QFile::WriteOwner)) << writer.name;
    }
}

// A link swapped in while the write runs: the file's folder made a link into the other project
// as the temporary is created, or the file made one as the temporary is renamed over it. The write
// lands in the project's own folder (the folder moved aside) or replaces the link; the other
// project's file stays as it was.
TEST(ProjectWrites, NeverWriteThroughALinkSwappedInWhileTheyRun) {
    enum class Swap { folderAtTheTemporary, fileAtTheRename };
    for (const ProjectWriter &writer : projectWriters())
        for (const Swap swap : {Swap::folderAtTheTemporary, Swap::fileAtTheRename}) {
            const char *when = swap == Swap::folderAtTheTemporary ? "folder swapped" : "file swapped";
            const TwoProjects projects(writer);
            const QString name = QFileInfo(projects.file).fileName();
            const QString folder = projects.folder();
            const QString moved = projects.project(folder) + qs(".moved");
            // A temporary of the file, in whatever form the writer names it, or an unnamed one in
            // its folder.
            const auto isTemporary = [&](const QByteArray &path) {
                const QString entry = QFileInfo(QFile::decodeName(path)).fileName();
                return (entry != name && (entry.startsWith(name) || entry.startsWith(QLatin1Char('.') + name))) ||
                       QFile::decodeName(path) == projects.project(folder);
            };
            const TracedChild::Outcome outcome = TracedChild::run(
                {"ProjectWriterChild.WritesOnce",
                 {QByteArray(projectWriterRoot) + '=' + QFile::encodeName(projects.project()),
                  QByteArray(projectWriterName) + '=' + writer.name},
                 [&](const TracedChild::Call &call) {
                     return swap == Swap::folderAtTheTemporary ? isTemporary(call.created()) : isTemporary(call.renamedFrom());
                 },
                 TracedChild::Then::goOn,
                 [&] {
                     if (swap == Swap::folderAtTheTemporary) {
                         ASSERT_TRUE(QFile::rename(projects.project(folder), moved));
                         ASSERT_TRUE(QFile::link(projects.other(folder), projects.project(folder)));
                     } else {
                         ASSERT_TRUE(QFile::remove(projects.project(projects.file)));
                         ASSERT_TRUE(QFile::link(projects.other(projects.file), projects.project(projects.file)));
                     }
                 }});
            ASSERT_TRUE(outcome.reached) << writer.name << ", " << when;
            EXPECT_EQ(outcome.exitCode, 0) << writer.name << ", " << when;
            EXPECT_EQ(TestSupport::readFile(projects.other(projects.file)), projects.text) << writer.name << ", " << when;
            const QString landed = swap == Swap::folderAtTheTemporary ? QDir(moved).filePath(name)
                                                                      : projects.project(projects.file);
            EXPECT_FALSE(QFileInfo(landed).isSymLink()) << writer.name << ", " << when;
            EXPECT_NE(TestSupport::readFile(landed), projects.text) << writer.name << ", " << when << ": the write landed";
        }
}

} // namespace
