#include "dependencies/update/SwiftPackageUpdate.h"

#include "dependencies/DependencyTestText.h"
#include "dependencies/UpdateFixtures.h"
#include "support/TestSupport.h"
#include "support/ios/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace DependencyUpdater;
using DependencyTestText::qs;
using UpdateFixtures::objectID;
using UpdateFixtures::pinsFormatOne;
using UpdateFixtures::project;

QString rewrite(const QString &text, const char *target, const SPMPackageInfo &facts = {}) {
    return rewritePbxprojRequirement(text, qs(objectID), facts, *SemanticVersion::parse(qs(target)), qs(target)).text;
}

TEST(PbxprojRequirementRewrite, WidensOnlyWhatTheKindNeeds) {
    struct Case {
        const char *requirement;
        const char *target;
        bool changed;
        const char *message;
        const char *after; // a fragment of the new requirement
    };
    const Case cases[] = {
        {"\t\t\t\tkind = upToNextMajorVersion;\n\t\t\t\tminimumVersion = 1.4.0;\n", "1.9.2", false,
         "upToNextMajorVersion ≥ 1.4.0 범위 안이라 변경 없음", "minimumVersion = 1.4.0;"},
        {"\t\t\t\tkind = upToNextMajorVersion;\n\t\t\t\tminimumVersion = 1.4.0;\n", "2.0.0", true,
         "minimumVersion 1.4.0 → 2.0.0 (major 변경)", "minimumVersion = 2.0.0;"},
        {"\t\t\t\tkind = upToNextMinorVersion;\n\t\t\t\tminimumVersion = 1.4.0;\n", "1.4.7", false,
         "upToNextMinorVersion ≥ 1.4.0 범위 안이라 변경 없음", "minimumVersion = 1.4.0;"},
        {"\t\t\t\tkind = upToNextMinorVersion;\n\t\t\t\tminimumVersion = 1.4.0;\n", "1.3.0", true,
         "minimumVersion 1.4.0 → 1.3.0 (minor 변경)", "minimumVersion = 1.3.0;"},
        {"\t\t\t\tkind = versionRange;\n\t\t\t\tmaximumVersion = 2.0.0;\n\t\t\t\tminimumVersion = 1.0.0;\n", "2.3.1",
         true, "versionRange 1.0.0..<2.0.0 → 2.3.1..<3.0.0", "maximumVersion = 3.0.0;\n\t\t\t\tminimumVersion = 2.3.1;"},
        {"\t\t\t\tkind = versionRange;\n\t\t\t\tmaximumVersion = 2.0.0;\n\t\t\t\tminimumVersion = 1.0.0;\n", "0.9.0",
         false, "versionRange 1.0.0..<2.0.0 범위 안이라 변경 없음", "minimumVersion = 1.0.0;"},
        {"\t\t\t\tkind = exactVersion;\n\t\t\t\tversion = \"1.2.3\";\n", "v1.2.3", false, "exactVersion 이미 1.2.3",
         "version = \"1.2.3\";"},
        {"\t\t\t\tkind = exactVersion;\n\t\t\t\tversion = \"1.2.3\";\n", "2.0.0-rc.1", true,
         "exactVersion 1.2.3 → 2.0.0-rc.1", "version = \"2.0.0-rc.1\";"},
    };
    for (const Case &c : cases) {
        const QString before = project(c.requirement);
        const PbxprojRequirementEdit edit =
            rewritePbxprojRequirement(before, qs(objectID), {}, *SemanticVersion::parse(qs(c.target)), qs(c.target));
        EXPECT_EQ(edit.changed, c.changed) << c.target;
        EXPECT_EQ(edit.message, qs(c.message)) << c.target;
        EXPECT_TRUE(edit.text.contains(qs(c.after))) << edit.text.toStdString();
        EXPECT_TRUE(edit.text.contains(qs("repositoryURL = \"https://github.com/Alamofire/Alamofire.git\";")));
        if (!c.changed) {
            EXPECT_EQ(edit.text, before);
        }
    }
}

TEST(PbxprojRequirementRewrite, RefusesPinsAndUnknownKinds) {
    const auto message = [](const QString &text, const SPMPackageInfo &facts = {}) {
        try {
            rewrite(text, "2.0.0", facts);
        } catch (const DependencyUpdateError &error) {
            return error.message();
        }
        return QString();
    };
    EXPECT_EQ(message(project("\t\t\t\tbranch = main;\n\t\t\t\tkind = branch;\n")), qs("브랜치 고정 패키지"));
    EXPECT_EQ(message(project("\t\t\t\tminimumVersion = 1.0.0;\n")), qs("알 수 없는 requirement kind: "));
    SPMPackageInfo major;
    major.requirementKind = qs("upToNextMajorVersion");
    EXPECT_TRUE(rewrite(project("\t\t\t\tminimumVersion = 1.0.0;\n"), "2.0.0", major).contains(qs("minimumVersion = 2.0.0;")));
    EXPECT_EQ(message(project("\t\t\t\tkind = exactVersion;\n")), qs("선언 위치가 바뀌어 수정하지 못했습니다 (version)"));
    // The identifier inside a longer hexadecimal run is another object.
    const QString longer = qs("\t\tF") + project("\t\t\t\tkind = exactVersion;\n\t\t\t\tversion = 1.0.0;\n").mid(2);
    EXPECT_TRUE(message(longer).startsWith(qs("선언 위치가 바뀌어 수정하지 못했습니다 (pbxproj 객체")));
}


TEST(ResolvedPinRewrite, ReplacesVersionAndRevisionInPlace) {
    const ResolvedPinEdit edit = rewriteResolvedPin(qs(pinsFormatOne), qs("Alamofire"), qs("5.9.1"), qs("bbbb"));
    EXPECT_TRUE(edit.changed);
    EXPECT_TRUE(edit.text.contains(qs("\"version\": \"5.9.1\"")));
    EXPECT_TRUE(edit.text.contains(qs("\"revision\": \"bbbb\"")));
    EXPECT_EQ(edit.text.size(), qs(pinsFormatOne).size() - 36);
    // Without the new revision the pin would name the new version at the old code.
    for (const std::optional<QString> &unknown : {std::optional<QString>(), std::optional<QString>(QString())}) {
        const ResolvedPinEdit versionOnly = rewriteResolvedPin(qs(pinsFormatOne), qs("alamofire"), qs("5.9.1"), unknown);
        EXPECT_FALSE(versionOnly.changed);
        EXPECT_EQ(versionOnly.text, qs(pinsFormatOne));
    }
    EXPECT_FALSE(rewriteResolvedPin(qs(pinsFormatOne), qs("alamofire"), qs("5.8.0"), std::nullopt).changed);
    EXPECT_THROW(rewriteResolvedPin(qs(pinsFormatOne), qs("snapkit"), qs("6.0.0"), std::nullopt), DependencyUpdateError);
    EXPECT_THROW(rewriteResolvedPin(qs(pinsFormatOne), qs("kingfisher"), qs("6.0.0"), std::nullopt), DependencyUpdateError);
}

// A pin written without its state (a hand edit, a merge gone wrong) is a changed site: the state
// of the package after it, whatever its name, is never taken for it.
TEST(ResolvedPinRewrite, APinWithoutStateNeverRewritesTheNextPackage) {
    const QString text = qs(R"json({
  "pins" : [
    { "identity" : "alamofire", "kind" : "remoteSourceControl", "location" : "https://github.com/Alamofire/Alamofire.git" },
    { "identity" : "kingfisher", "kind" : "remoteSourceControl", "location" : "https://github.com/onevcat/Kingfisher.git",
      "state" : { "revision" : "cccc", "version" : "7.10.0" } }
  ],
  "version" : 2
})json");
    try {
        rewriteResolvedPin(text, qs("alamofire"), qs("5.9.1"), qs("bbbb"));
        ADD_FAILURE() << "rewrote a pin without a state";
    } catch (const DependencyUpdateError &error) {
        EXPECT_EQ(error.kind(), DependencyUpdateError::Kind::siteChanged);
        EXPECT_EQ(error.detail(), qs("Package.resolved state alamofire"));
    }
    EXPECT_TRUE(rewriteResolvedPin(text, qs("kingfisher"), qs("7.11.0"), qs("dddd"))
                    .text.contains(qs("\"version\" : \"7.11.0\"")));
}

TEST(PackageResolution, RunsXcodebuildAndReportsFailuresWithTheirTail) {
    QTemporaryDir dir;
    const QString tool = dir.filePath(qs("xcodebuild"));
    const auto script = [&](const QByteArray &body) {
        TestSupport::writeFile(tool, "#!/bin/sh\n" + body);
        QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner);
    };
    script("printf '%s ' \"$@\"\necho\necho 'Resolved source packages:'\n");
    const QString output = resolvePackageDependencies(dir.filePath(qs("App.xcworkspace")), true, qs("App"),
                                                      std::chrono::seconds(60), tool);
    EXPECT_TRUE(output.startsWith(qs("-resolvePackageDependencies -scmProvider system -workspace ") +
                                  dir.filePath(qs("App.xcworkspace")) + qs(" -scheme App")))
        << output.toStdString();

    script("i=0; while [ $i -lt 300 ]; do echo \"line $i of a long failure\"; i=$((i+1)); done\nexit 74\n");
    try {
        resolvePackageDependencies(dir.filePath(qs("App.xcodeproj")), false, qs("App"), std::chrono::seconds(60), tool);
        FAIL() << "a failing tool must throw";
    } catch (const std::exception &error) {
        const QString text = DovenrikError::describe(error);
        EXPECT_TRUE(text.startsWith(qs("xcodebuild resolvePackageDependencies 실패 (exit 74)\n"))) << text.toStdString();
        EXPECT_LE(text.size(), 2000 + 60);
        EXPECT_TRUE(text.endsWith(qs("line 299 of a long failure\n")));
    }

    // A tool that ignores the terminate signal and leaves a child holding the pipe still ends.
    script("trap '' TERM\n(sleep 30) &\nsleep 30\n");
    try {
        resolvePackageDependencies(dir.filePath(qs("App.xcodeproj")), false, qs("App"), std::chrono::seconds(1), tool);
        FAIL() << "a hung tool must throw";
    } catch (const std::exception &error) {
        EXPECT_TRUE(DovenrikError::describe(error).startsWith(qs("resolvePackageDependencies 시간 초과 (1초)\n")));
    }
}

TEST(SwiftPackageUpdate, RewritesProjectAndPinsAndLogsEachStep) {
    QTemporaryDir dir;
    const QString pbxproj = dir.filePath(qs("App.xcodeproj/project.pbxproj"));
    const QString resolved = dir.filePath(qs("App.xcodeproj/project.xcworkspace/xcshareddata/swiftpm/Package.resolved"));
    TestSupport::writeFile(pbxproj, project("\t\t\t\tkind = upToNextMajorVersion;\n\t\t\t\tminimumVersion = 5.0.0;\n").toUtf8());
    TestSupport::writeFile(resolved, pinsFormatOne);
    ProjectDependency dependency = UpdateFixtures::alamofire(pbxproj, {resolved});

    const DependencyUpdateReport report =
        updateSwiftPackage(dependency, {qs("6.0.0"), std::nullopt, qs("git tag"), false}, dir.path(), QString(), false,
                           QString(), true);
    EXPECT_EQ(report.changedFiles, (QStringList{pbxproj})) << "a pin whose revision the look-up did not give";
    EXPECT_EQ(report.logLines,
              (QStringList{qs("alamofire: 5.8.0 → 6.0.0"), qs("pbxproj: minimumVersion 5.0.0 → 6.0.0 (major 변경) · project.pbxproj"),
                           qs("Package.resolved: 새 버전의 revision 을 몰라 고치지 않았습니다 (resolve 가 맞춥니다) · "
                              "App.xcodeproj/…/Package.resolved"),
                           qs("resolve 건너뜀: 프로젝트 경로 또는 스킴이 비어 있습니다")}));
    EXPECT_EQ(TestSupport::readFile(resolved), QByteArray(pinsFormatOne));

    const DependencyUpdateReport withRevision = updateSwiftPackage(
        dependency, {qs("6.0.0"), qs("bbbbbbbbbbbb"), qs("git tag"), false}, dir.path(), QString(), false, QString(), false);
    EXPECT_EQ(withRevision.changedFiles, (QStringList{resolved}));
    EXPECT_TRUE(TestSupport::readFile(resolved).contains("\"revision\": \"bbbbbbbbbbbb\""));
    EXPECT_FALSE(report.resolveSucceeded);
    QFile written(pbxproj);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("minimumVersion = 6.0.0;"));

    EXPECT_THROW(updateSwiftPackage(dependency, {qs("6.0.0;rm -rf"), std::nullopt, qs("git tag"), false}, dir.path(),
                                    QString(), false, QString(), false),
                 DependencyUpdateError);
    EXPECT_EQ(resolvedVersionMismatches(*SemanticVersion::parse(qs("6.1.0")), qs("Alamofire"), {resolved}),
              (QList<std::pair<QString, QString>>{{resolved, qs("6.0.0")}}));
    EXPECT_EQ(shortPath(qs("/a/b/c/d")), qs("b/c/d"));
    EXPECT_EQ(containerName(pbxproj), qs("App.xcodeproj"));
}

} // namespace
