#include "dependencymodel/ProjectDependency.h"

#include "dependencies/DependencyTestText.h"

#include <gtest/gtest.h>

namespace {

using Kind = ProjectDependency::Kind;

using DependencyTestText::qs;

ProjectDependency package(const QString &location, const QString &folder = {}, const QString &note = {}) {
    ProjectDependency dependency;
    dependency.name = qs("Lib");
    dependency.kind = Kind::swiftPackage;
    dependency.detail = location;
    dependency.folder = folder;
    dependency.source = note;
    return dependency;
}

TEST(RepositoryAddressTest, NormalisesRemoteForms) {
    struct Case {
        const char *input;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"git@host:owner/Repo.git", qs("https://host/owner/Repo")},
        {"ssh://git@host:7999/team/lib.git/", qs("https://host/team/lib")},
        {"https://host/a/b/", qs("https://host/a/b")},
        {"https://host/path@x/y", qs("https://host/path@x/y")},
        {"git+ssh://user@host/a/b.GIT", qs("https://host/a/b")},
        {"ftp://host/a", std::nullopt},
        {"host/a/b", std::nullopt},
        {"  ", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(normalizedRepositoryURL(qs(c.input)), c.expected) << c.input;
    EXPECT_TRUE(isRemoteRepositoryURL(qs(" GIT@host:x/y")));
    EXPECT_FALSE(isRemoteRepositoryURL(qs("/Users/me/Lib")));
    EXPECT_FALSE(isRemoteRepositoryURL(qs("file:///srv/lib.git")));
}

TEST(LookupKeyTest, SwiftPackagesAreKeyedByLowerCaseWebAddress) {
    const ProjectDependency remote = package(qs("git@host:owner/Repo.git"));
    EXPECT_EQ(remote.lookupKey(), qs("https://host/owner/repo"));
    EXPECT_EQ(remote.repositoryURL(), QUrl(qs("https://host/owner/Repo")));

    EXPECT_EQ(package(qs("https://host/a/b"), qs("/work/b")).lookupKey(), std::nullopt);
    EXPECT_EQ(package(qs("https://host/a/b"), {}, ProjectDependency::localPackageText()).lookupKey(), std::nullopt);
    EXPECT_EQ(package(qs("../Packages/Core")).lookupKey(), std::nullopt);

    ProjectDependency withFacts = package(qs("https://host/shown"));
    withFacts.packageInfo = SPMPackageInfo{};
    withFacts.packageInfo->repositoryLocation = qs("https://host/Real.git");
    EXPECT_EQ(withFacts.lookupKey(), qs("https://host/real"));
}

TEST(LookupKeyTest, GradleAndPluginKeys) {
    ProjectDependency library;
    library.kind = Kind::gradle;
    library.detail = qs("ignored:here");
    library.group = qs("com.a");
    library.artifact = qs("b");
    EXPECT_EQ(library.lookupKey(), qs("com.a:b"));
    library.group.reset();
    library.artifact.reset();
    library.detail = qs("com.a:b");
    EXPECT_EQ(library.lookupKey(), qs("com.a:b"));
    for (const char *location : {"com.a:b:1.0", "libs.b"}) {
        library.detail = qs(location);
        EXPECT_EQ(library.lookupKey(), std::nullopt) << location;
    }

    ProjectDependency plugin;
    plugin.kind = Kind::gradlePlugin;
    plugin.detail = qs("com.acme.plugin");
    EXPECT_EQ(plugin.lookupKey(), qs("com.acme.plugin:com.acme.plugin.gradle.plugin"));
    for (const char *location : {"kotlin", "libs.plugins.x", "a.b:c"}) {
        plugin.detail = qs(location);
        EXPECT_EQ(plugin.lookupKey(), std::nullopt) << location;
    }
}

TEST(ComparableVersionTest, DeclaredVersions) {
    struct Case {
        const char *version;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"≥ 1.2.0", qs("1.2.0")},   {"= 4.0.1", qs("4.0.1")}, {"\t v2.0 ", qs("v2.0")}, {"1.+", std::nullopt},
        {"[1.0,2.0)", std::nullopt}, {"$kotlin", std::nullopt}, {"branch: main", std::nullopt},
        {"rev: abc", std::nullopt}, {"", std::nullopt},        {"latest", std::nullopt},
    };
    for (const Case &c : cases) {
        ProjectDependency dependency;
        dependency.version = qs(c.version);
        EXPECT_EQ(dependency.comparableVersion(), c.expected) << c.version;
    }
}

TEST(ComparableVersionTest, PackageFacts) {
    ProjectDependency dependency = package(qs("https://host/a"));
    SPMPackageInfo info;
    info.resolvedVersion = qs("not a version");
    info.resolvedBranch = qs("main");
    info.exactVersion = qs("2.0.0");
    info.minimumVersion = qs("1.0.0");
    dependency.packageInfo = info;
    EXPECT_EQ(dependency.comparableVersion(), qs("2.0.0"));
    dependency.packageInfo->exactVersion.reset();
    EXPECT_EQ(dependency.comparableVersion(), qs("1.0.0"));
    dependency.packageInfo->resolvedVersion.reset();
    dependency.packageInfo->resolvedBranch.reset();
    dependency.packageInfo->resolvedRevision = qs("abc");
    EXPECT_EQ(dependency.comparableVersion(), std::nullopt);
    dependency.packageInfo->resolvedVersion = qs("1.4.2");
    EXPECT_EQ(dependency.comparableVersion(), qs("1.4.2"));
}

TEST(RequirementTextTest, EveryKind) {
    SPMPackageInfo info;
    EXPECT_EQ(info.requirementText(), QString());
    info.requirementKind = qs("upToNextMajorVersion");
    EXPECT_EQ(info.requirementText(), qs("upToNextMajorVersion ≥ "));
    info.minimumVersion = qs("5.0.0");
    EXPECT_EQ(info.requirementText(), qs("upToNextMajorVersion ≥ 5.0.0"));
    info.requirementKind = qs("versionRange");
    EXPECT_EQ(info.requirementText(), qs("versionRange ≥ 5.0.0 < "));
    info.requirementKind = qs("revision");
    info.revision = qs("0123456789abcdef");
    EXPECT_EQ(info.requirementText(), qs("revision 01234567"));
    info.requirementKind = qs("branch");
    info.branch = qs("main");
    EXPECT_EQ(info.requirementText(), qs("branch main"));
    info.requirementKind = qs("somethingNew");
    EXPECT_EQ(info.requirementText(), qs("somethingNew"));
}

TEST(DeclarationSiteTest, DisplayText) {
    EXPECT_EQ(declarationSiteDisplayText({GradleDeclarationSite::CatalogVersion{qs("/p/gradle/libs.versions.toml"),
                                                                                qs("okhttp"), qs("4.12.0")}}),
              qs("libs.versions.toml · [versions] okhttp"));
    EXPECT_EQ(declarationSiteDisplayText({GradleDeclarationSite::Literal{qs("/p/app/build.gradle.kts"),
                                                                         qs("a:b:1.0")}}),
              qs("build.gradle.kts · a:b:1.0"));
    EXPECT_EQ(declarationSiteDisplayText({GradleDeclarationSite::Plugin{qs("settings.gradle"), qs("com.x"), qs("1")}}),
              qs("settings.gradle · com.x"));
}

TEST(KindTest, TitlesAreTheStoredIdentity) {
    EXPECT_EQ(ProjectDependency::kindFromTitle(qs("Gradle 플러그인")), Kind::gradlePlugin);
    EXPECT_EQ(ProjectDependency::kindFromTitle(qs("gradle")), std::nullopt);
    EXPECT_EQ(ProjectDependency::localizedTitle(Kind::cocoaPods), qs("CocoaPods"));
    ProjectDependency odd;
    odd.name = qs("a|b");
    odd.detail = qs("x");
    EXPECT_EQ(odd.id(), qs("Gradle|a|b|x"));
}

TEST(SafeVersionTextTest, OnlyPlainVersionCharacters) {
    for (const char *good : {"1.2.3", "33.3.1-jre", "1.0.0+build_7", "v2"})
        EXPECT_TRUE(isSafeVersionText(qs(good))) << good;
    for (const char *bad : {"", "1.0\"", "1.0 2", "${evil}", "1.0');", "1.0\n"})
        EXPECT_FALSE(isSafeVersionText(qs(bad))) << bad;
}

} // namespace
