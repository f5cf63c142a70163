#include "dependencies/update/GradleVersionRewrite.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include "dependencies/DependencyTestText.h"
#include "dependencies/UpdateFixtures.h"

#include <gtest/gtest.h>

namespace {

using Site = GradleDeclarationSite;
using DependencyUpdater::rewriteGradleVersion;

using DependencyTestText::qs;
using UpdateFixtures::gradleDependency;

const char *catalog = R"toml([versions]
agp = "8.5.0"
kotlin = "2.0.0"
"okhttp" = '4.11.0'

[libraries]
androidx-core-ktx = { group = "androidx.core", name = "core-ktx", version = "1.12.0" }
retrofit = "com.squareup.retrofit2:retrofit:2.9.0"
guava = { module = "com.google.guava:guava", version = { strictly = "32.1.3-android" } }
okhttp = { module = "com.squareup.okhttp3:okhttp", version.ref = "okhttp" }

[plugins]
android-application = { id = "com.android.application", version.ref = "agp" }
ksp = { id = "com.google.devtools.ksp", version = "2.0.0-1.0.21" }
)toml";

// The shapes public projects' catalogs use beside the plain ones above.
const char *publicShapes = R"toml([versions] # pinned by the release team
moshi = "1.15.1"
room = { strictly = "[2.6, 2.7[", prefer = "2.6.1" }
coil = "2.6.0"

[ libraries ]
moshi-kotlin = { module = "com.squareup.moshi:moshi-kotlin", version = { ref = "moshi" } }
escaped = "com.example:lib:2.0\u002E1"
"ünïcödé-😀" = { module = "com.example:emoji", version = "3.0" } # 한글 주석

[libraries.coil]
module = "io.coil-kt:coil-compose"
version = "2.6.0"

[plugins]
detekt = "io.gitlab.arturbosch.detekt:1.23.6"
)toml";

const char *appScript = R"gradle(plugins {
    id("com.android.application")
    id("org.jetbrains.kotlin.android") version "2.0.0" apply false
}

val roomVersion = "2.6.1"
val roomVersion2 = "2.6.1"

dependencies {
    implementation("androidx.room:room-runtime:2.6.1")
    kapt("com.google.dagger:hilt-compiler:2.51")
    kaptTest("com.google.dagger:hilt-compiler:2.51")
    implementation('com.example:native:1.0:arm64@aar')
}
)gradle";

struct Case {
    const char *name;
    const char *before;
    Site site;
    const char *version;
    const char *expectedLine; // the changed line after the rewrite
};

TEST(GradleVersionRewriteTest, RewritesEachKindOfSite) {
    const Case cases[] = {
        {"catalog version key", catalog, {Site::CatalogVersion{qs("libs.versions.toml"), qs("agp"), qs("8.5.0")}},
         "8.7.2", "agp = \"8.7.2\""},
        {"quoted catalog key, single quotes", catalog,
         {Site::CatalogVersion{qs("libs.versions.toml"), qs("okhttp"), qs("4.11.0")}}, "4.12.0", "\"okhttp\" = '4.12.0'"},
        {"alias with version key", catalog, {Site::CatalogAlias{qs("libs.versions.toml"), qs("androidx-core-ktx"), qs("1.12.0")}},
         "1.13.1", "androidx-core-ktx = { group = \"androidx.core\", name = \"core-ktx\", version = \"1.13.1\" }"},
        {"alias as a coordinate string", catalog, {Site::CatalogAlias{qs("libs.versions.toml"), qs("retrofit"), qs("2.9.0")}},
         "2.11.0", "retrofit = \"com.squareup.retrofit2:retrofit:2.11.0\""},
        {"alias with strictly", catalog,
         {Site::CatalogAlias{qs("libs.versions.toml"), qs("guava"), qs("32.1.3-android")}}, "33.3.1-android",
         "guava = { module = \"com.google.guava:guava\", version = { strictly = \"33.3.1-android\" } }"},
        {"plugin alias", catalog, {Site::CatalogAlias{qs("libs.versions.toml"), qs("ksp"), qs("2.0.0-1.0.21")}},
         "2.0.21-1.0.25", "ksp = { id = \"com.google.devtools.ksp\", version = \"2.0.21-1.0.25\" }"},
        {"[versions] under a header with a comment", publicShapes,
         {Site::CatalogVersion{qs("libs.versions.toml"), qs("moshi"), qs("1.15.1")}}, "1.15.2", "moshi = \"1.15.2\""},
        {"rich version under [versions]", publicShapes,
         {Site::CatalogVersion{qs("libs.versions.toml"), qs("room"), qs("2.6.1")}}, "2.6.2",
         "room = { strictly = \"[2.6, 2.7[\", prefer = \"2.6.2\" }"},
        {"library as a sub-table", publicShapes, {Site::CatalogAlias{qs("libs.versions.toml"), qs("coil"), qs("2.6.0")}},
         "2.7.0", "version = \"2.7.0\""},
        {"escaped coordinate written again plainly", publicShapes,
         {Site::CatalogAlias{qs("libs.versions.toml"), qs("escaped"), qs("2.0.1")}}, "2.1.0",
         "escaped = \"com.example:lib:2.1.0\""},
        {"a quoted alias of letters outside ASCII before the version", publicShapes,
         {Site::CatalogAlias{qs("libs.versions.toml"), qs("ünïcödé-😀"), qs("3.0")}}, "3.1",
         "\"ünïcödé-😀\" = { module = \"com.example:emoji\", version = \"3.1\" } # 한글 주석"},
        {"plugin short form", publicShapes,
         {Site::CatalogAlias{qs("libs.versions.toml"), qs("detekt"), qs("1.23.6")}}, "1.23.7",
         "detekt = \"io.gitlab.arturbosch.detekt:1.23.7\""},
        {"plugin by id", appScript, {Site::Plugin{qs("build.gradle.kts"), qs("org.jetbrains.kotlin.android"), qs("2.0.0")}},
         "2.0.21", "    id(\"org.jetbrains.kotlin.android\") version \"2.0.21\" apply false"},
        {"script variable", appScript, {Site::Property{qs("build.gradle.kts"), qs("roomVersion"), qs("2.6.1")}}, "2.6.2",
         "val roomVersion = \"2.6.2\""},
        {"literal", appScript, {Site::Literal{qs("build.gradle.kts"), qs("androidx.room:room-runtime:2.6.1")}}, "2.7.0",
         "    implementation(\"androidx.room:room-runtime:2.7.0\")"},
        {"literal with classifier", appScript, {Site::Literal{qs("build.gradle.kts"), qs("com.example:native:1.0:arm64")}},
         "1.1", "    implementation('com.example:native:1.1:arm64@aar')"},
        {"literal with artifact type", "implementation 'com.x:y:1.0@aar'\n",
         {Site::Literal{qs("build.gradle"), qs("com.x:y:1.0")}}, "1.2", "implementation 'com.x:y:1.2@aar'"},
        {"artifact type recorded with the version", "implementation(\"net.java.dev.jna:jna:5.13.0@aar\")\n",
         {Site::Literal{qs("build.gradle.kts"), qs("net.java.dev.jna:jna:5.13.0@aar")}}, "5.14.0",
         "implementation(\"net.java.dev.jna:jna:5.14.0@aar\")"},
        {"properties with colon and quotes", "# versions\nkotlin.version : \"1.9.24\"  \nother=1.9.24\n",
         {Site::Property{qs("gradle.properties"), qs("kotlin.version"), qs("1.9.24")}}, "2.0.21",
         "kotlin.version : \"2.0.21\"  "},
        {"properties with a blank separator, read as Gradle reads it", "! pinned\nkotlin.version 1.9.24\n",
         {Site::Property{qs("gradle.properties"), qs("kotlin.version"), qs("1.9.24")}}, "2.0.21", "kotlin.version 2.0.21"},
    };
    for (const Case &c : cases) {
        const QString before = qs(c.before);
        QString after;
        try {
            after = rewriteGradleVersion(before, c.site, qs(c.version));
        } catch (const DependencyUpdateError &error) {
            ADD_FAILURE() << c.name << ": " << error.message().toStdString();
            continue;
        }
        const QStringList beforeLines = before.split(QLatin1Char('\n'));
        const QStringList afterLines = after.split(QLatin1Char('\n'));
        ASSERT_EQ(beforeLines.size(), afterLines.size()) << c.name;
        QStringList changed;
        for (qsizetype i = 0; i < afterLines.size(); ++i)
            if (beforeLines[i] != afterLines[i])
                changed << afterLines[i];
        EXPECT_EQ(changed, QStringList{qs(c.expectedLine)}) << c.name;
    }
}

TEST(GradleVersionRewriteTest, RefusesWhatItCannotFindOnce) {
    const QString twoAliases = qs("[libraries]\nx = \"a:b:1.0\"\n[plugins]\nx = { id = \"p\", version = \"1.0\" }\n");
    const QString twoSameVariables = qs("val v = \"1.0\"\nval v = \"1.0\"\n");
    struct Refusal {
        QString text;
        Site site;
        QString detail;
    };
    const Refusal refusals[] = {
        {qs(appScript), {Site::Literal{qs("a.gradle"), qs("a:b")}}, qs("a:b")},
        {qs(appScript), {Site::Literal{qs("a.gradle"), qs("gone:gone:1.0")}}, qs("gone:gone:1.0 · 0곳")},
        {qs("[libraries]\n"), {Site::CatalogVersion{qs("libs.versions.toml"), qs("agp"), qs("8.5.0")}}, qs("[versions]")},
        {qs(catalog), {Site::CatalogVersion{qs("libs.versions.toml"), qs("agp"), qs("8.4.0")}}, qs("[versions] agp · 0곳")},
        {qs(publicShapes), {Site::CatalogAlias{qs("libs.versions.toml"), qs("moshi-kotlin"), qs("1.15.1")}},
         qs("moshi-kotlin · 0곳")},
        {twoAliases, {Site::CatalogAlias{qs("libs.versions.toml"), qs("x"), qs("1.0")}}, qs("x · 2곳")},
        {qs("other=1.0\n"), {Site::Property{qs("gradle.properties"), qs("other"), qs("2.0")}}, qs("other · 0곳")},
        // A value that goes on over two lines is not one place to write.
        {qs("other=1.\\\n0\n"), {Site::Property{qs("gradle.properties"), qs("other"), qs("1.0")}}, qs("other · 0곳")},
        {twoSameVariables, {Site::Property{qs("build.gradle.kts"), qs("v"), qs("1.0")}}, qs("v · 2곳")},
        {qs(appScript), {Site::Plugin{qs("build.gradle.kts"), qs("com.android.application"), qs("8.5.0")}},
         qs("com.android.application · 0곳")},
    };
    for (const Refusal &refusal : refusals) {
        try {
            rewriteGradleVersion(refusal.text, refusal.site, qs("9.9.9"));
            ADD_FAILURE() << "not refused: " << refusal.detail.toStdString();
        } catch (const DependencyUpdateError &error) {
            EXPECT_EQ(error.kind(), DependencyUpdateError::Kind::siteChanged);
            EXPECT_EQ(error.detail(), refusal.detail);
            EXPECT_EQ(error.message(), qs("선언 위치가 바뀌어 수정하지 못했습니다 (") + refusal.detail + qs(")"));
        }
    }
}

// A catalog Gradle cannot read (the same key twice) is not rewritten, and neither is a version
// whose text would not read back as itself.
TEST(GradleVersionRewriteTest, RefusesACatalogThatIsNotTomlAndAVersionThatDoesNotReadBack) {
    const QString twiceInVersions = qs("[versions]\nagp = \"8.5.0\"\nagp = \"8.5.0\"\n");
    const Site agp{Site::CatalogVersion{qs("libs.versions.toml"), qs("agp"), qs("8.5.0")}};
    try {
        rewriteGradleVersion(twiceInVersions, agp, qs("9.9.9"));
        ADD_FAILURE() << "a key written twice was rewritten";
    } catch (const DependencyUpdateError &error) {
        EXPECT_EQ(error.kind(), DependencyUpdateError::Kind::failed);
        EXPECT_TRUE(error.message().startsWith(qs("gradle/libs.versions.toml 이 올바른 TOML 이 아닙니다 (3행 7열: ")))
            << error.message().toStdString();
    }
    try {
        rewriteGradleVersion(qs(catalog), agp, qs("8.6.0\" # \""));
        ADD_FAILURE() << "a quote was written into the catalog";
    } catch (const DependencyUpdateError &error) {
        EXPECT_EQ(error.kind(), DependencyUpdateError::Kind::failed);
        EXPECT_EQ(error.message(), qs("바꾼 카탈로그를 다시 읽지 못해 쓰지 않았습니다"));
    }
}

// Only the version's own characters change: comments, blanks, quotes and every other entry stay
// byte for byte.
TEST(GradleVersionRewriteTest, ACatalogUpdateChangesOnlyTheVersion) {
    const QString before = qs(publicShapes);
    const QString after =
        rewriteGradleVersion(before, {Site::CatalogVersion{qs("libs.versions.toml"), qs("coil"), qs("2.6.0")}}, qs("2.7.0"));
    const qsizetype at = before.indexOf(qs("coil = \"2.6.0\"")) + qsizetype(qstrlen("coil = \""));
    EXPECT_EQ(after, QString(before).replace(at, 5, qs("2.7.0")));
}

TEST(GradleVersionRewriteTest, OnlyTheAssignmentHoldingTheCurrentVersion) {
    const QString text = qs("ext.kotlin = '1.9.0'\nif (ci) { ext.kotlin = '2.0.0' }\n");
    // The second one is not at a line start, so only the first is an assignment of the pattern.
    EXPECT_EQ(rewriteGradleVersion(text, {Site::Property{qs("build.gradle"), qs("kotlin"), qs("1.9.0")}}, qs("2.0.21")),
              qs("ext.kotlin = '2.0.21'\nif (ci) { ext.kotlin = '2.0.0' }\n"));
    const QString both = qs("ext.kotlin = '1.9.0'\next.kotlin = '2.0.0'\n");
    EXPECT_EQ(rewriteGradleVersion(both, {Site::Property{qs("build.gradle"), qs("kotlin"), qs("2.0.0")}}, qs("2.0.21")),
              qs("ext.kotlin = '1.9.0'\next.kotlin = '2.0.21'\n"));
}


TEST(GradleUpdateTest, WritesTheFileAndReports) {
    QTemporaryDir dir;
    const QString path = dir.filePath(qs("build.gradle.kts"));
    TestSupport::writeFile(path, appScript);
    const ProjectDependency dependency =
        gradleDependency({Site::Literal{path, qs("com.google.dagger:hilt-compiler:2.51")}});
    const DependencyUpdateReport report =
        DependencyUpdater::updateGradleDeclaration(dependency, {qs("2.52"), std::nullopt, qs("Maven Central"), false},
                                                   dir.path());
    EXPECT_EQ(report.changedFiles, QStringList{path});
    EXPECT_EQ(report.logText(), qs("hilt-compiler: 2.51 → 2.52\nbuild.gradle.kts · com.google.dagger:hilt-compiler:2.51 수정"
                                   " (같은 좌표 2곳 — kapt · kaptTest 처럼 설정만 다른 선언)"));
    EXPECT_EQ(report.resolveSucceeded, std::nullopt);
    const QByteArray written = TestSupport::readFile(path);
    EXPECT_EQ(written.count("hilt-compiler:2.52"), 2);
    EXPECT_EQ(written.count("hilt-compiler:2.51"), 0);
}

TEST(GradleUpdateTest, RefusalsLeaveTheFileAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(qs("build.gradle"));
    TestSupport::writeFile(path, "implementation 'a:b:1.0'\n");
    const ProjectDependency dependency = gradleDependency({Site::Literal{path, qs("a:b:1.0")}});
    const auto failure = [&](const ProjectDependency &which, const char *version) {
        try {
            DependencyUpdater::updateGradleDeclaration(which, {qs(version), std::nullopt, qs("Maven Central"), false},
                                                       dir.path());
        } catch (const DependencyUpdateError &error) {
            return error.message();
        }
        return QString();
    };
    // Text from a registry that would break out of the string literal is never written.
    EXPECT_EQ(failure(dependency, "2.0' + evil() + '"), qs("버전을 해석하지 못했습니다: 2.0' + evil() + '"));
    ProjectDependency viaVariable = gradleDependency({Site::Literal{path, qs("a:b:$v")}});
    EXPECT_EQ(failure(viaVariable, "2.0"), qs("선언 위치를 찾지 못했습니다"));
    ProjectDependency pod = dependency;
    pod.kind = ProjectDependency::Kind::cocoaPods;
    EXPECT_EQ(failure(pod, "2.0"), qs("업데이트를 지원하지 않는 종류입니다"));
    EXPECT_EQ(TestSupport::readFile(path), QByteArray("implementation 'a:b:1.0'\n"));

    const QString latin1 = dir.filePath(qs("latin1.gradle"));
    TestSupport::writeFile(latin1, "// caf\xe9\nimplementation 'a:b:1.0'\n");
    EXPECT_EQ(failure(gradleDependency({Site::Literal{latin1, qs("a:b:1.0")}}), "2.0"), qs("읽기 실패: ") + latin1);
    EXPECT_EQ(TestSupport::readFile(latin1), QByteArray("// caf\xe9\nimplementation 'a:b:1.0'\n"));
}

TEST(UpdateBlockReasonTest, SwiftPackagesAndOtherKinds) {
    ProjectDependency package;
    package.kind = ProjectDependency::Kind::swiftPackage;
    EXPECT_EQ(package.updateBlockReason(), qs("패키지 정보가 없습니다"));
    SPMPackageInfo info;
    info.requirementKind = qs("upToNextMajorVersion");
    info.resolvedBranch = qs("main");
    package.packageInfo = info;
    EXPECT_EQ(package.updateBlockReason(), qs("브랜치 고정 패키지"));
    info = SPMPackageInfo{};
    info.resolvedVersion = qs("1.0.0");
    info.resolvedFiles = {qs("Package.resolved")};
    package.packageInfo = info;
    EXPECT_EQ(package.updateBlockReason(), qs("전이 의존성은 직접 참조하는 패키지에서 바꿉니다"));
    package.packageInfo->references = {{qs("project.pbxproj"), qs("ABCDEF0123456789ABCDEF01")}};
    EXPECT_EQ(package.updateBlockReason(), std::nullopt);
    package.source = ProjectDependency::localPackageText();
    EXPECT_EQ(package.updateBlockReason(), qs("로컬 패키지"));

    ProjectDependency transitive;
    transitive.kind = ProjectDependency::Kind::transitive;
    EXPECT_EQ(transitive.updateBlockReason(), qs("전이 의존성은 직접 선언한 항목에서 바꿉니다"));
    ProjectDependency catalogued = gradleDependency({Site::CatalogVersion{qs("t"), qs("k"), qs("$odd")}});
    EXPECT_EQ(catalogued.updateBlockReason(), std::nullopt);
}

TEST(UpdateReportTest, LogText) {
    DependencyUpdateReport report;
    report.logLines = {qs("a"), qs("b")};
    EXPECT_EQ(report.logText(), qs("a\nb"));
    report.resolveOutput = qs("out");
    EXPECT_EQ(report.logText(), qs("a\nb\n\nout"));
}

} // namespace
