#include "android/GradleInstalls.h"
#include "android/GradleLauncher.h"

#include "android/ProjectFixture.h"
#include "android/ToolchainFixtures.h"
#include "base/APKBuildError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using AndroidToolchain::GradleInstall;
using Source = AndroidToolchain::GradleInstall::Source;

namespace {

QString launcher(const QString &path) {
    writeExecutable(path, "#!/bin/sh\necho gradle\n");
    return path;
}

} // namespace

TEST(GradleInstalls, NamesTheUserHomeAndTheWrapperVersion) {
    {
        const ScopedEnvironment unset("GRADLE_USER_HOME", QString());
        EXPECT_EQ(AndroidToolchain::gradleUserHome(), QDir::homePath() + QStringLiteral("/.gradle"));
    }
    {
        const ScopedEnvironment set("GRADLE_USER_HOME", QStringLiteral("/data/g"));
        EXPECT_EQ(AndroidToolchain::gradleUserHome(), QStringLiteral("/data/g"));
    }
    const struct {
        const char *url;
        std::optional<const char *> version;
    } cases[] = {
        {"distributionUrl=https\\://services.gradle.org/distributions/gradle-8.7-bin.zip", "8.7"},
        {"distributionUrl=https\\://services.gradle.org/distributions/gradle-8.10.2-all.zip", "8.10.2"},
        {"distributionUrl=https\\://services.gradle.org/distributions/gradle-8.7-rc-1-bin.zip", "8.7"},
        {"distributionUrl=https\\://example.com/custom.zip", std::nullopt},
    };
    for (const auto &c : cases) {
        ProjectFixture project({{"gradle/wrapper/gradle-wrapper.properties", c.url}});
        const auto version = AndroidToolchain::wrapperGradleVersion(project.root());
        EXPECT_EQ(version, c.version ? std::optional<QString>(qs(*c.version)) : std::nullopt) << c.url;
    }
    ProjectFixture empty;
    EXPECT_FALSE(AndroidToolchain::wrapperGradleVersion(empty.root()));
}

TEST(GradleInstalls, ReadsAnInstallationsVersion) {
    QTemporaryDir dir;
    const QString plain = launcher(dir.filePath(QStringLiteral("opt/tools/bin/gradle")));
    TestSupport::writeFile(dir.filePath(QStringLiteral("opt/tools/lib/gradle-launcher-8.10.2.jar")), QByteArray());
    EXPECT_EQ(AndroidToolchain::gradleHomeVersion(plain), QStringLiteral("8.10.2"));

    // Homebrew's link in bin points into the cellar, whose folder names carry the version.
    const QString cellar = launcher(dir.filePath(QStringLiteral("Cellar/gradle/8.7/libexec/bin/gradle")));
    QDir().mkpath(dir.filePath(QStringLiteral("Cellar/gradle/8.7/libexec/lib")));
    QDir().mkpath(dir.filePath(QStringLiteral("brew/bin")));
    QFile::link(cellar, dir.filePath(QStringLiteral("brew/bin/gradle")));
    EXPECT_EQ(AndroidToolchain::gradleHomeVersion(dir.filePath(QStringLiteral("brew/bin/gradle"))), QStringLiteral("8.7"));

    EXPECT_FALSE(AndroidToolchain::gradleHomeVersion(launcher(dir.filePath(QStringLiteral("bare/bin/gradle")))));
}

TEST(GradleInstalls, ListsWrapperDistributionsPackageManagerAndSearchPath) {
    QTemporaryDir home, tools;
    const QString dists = home.filePath(QStringLiteral(".gradle/wrapper/dists"));
    const QString g87 = launcher(dists + QStringLiteral("/gradle-8.7-bin/abc123/gradle-8.7/bin/gradle"));
    QDir().mkpath(dists + QStringLiteral("/gradle-8.5-all/def456/gradle-8.5")); // download not finished
    const QString g810 = launcher(dists + QStringLiteral("/gradle-8.10-bin/x/gradle-8.10/bin/gradle"));
    const QString g89 = launcher(dists + QStringLiteral("/gradle-8.9-bin/y/gradle-8.9/bin/gradle"));
    launcher(dists + QStringLiteral("/gradle-rc-bin/z/gradle-rc/bin/gradle"));

    const QString brew = launcher(tools.filePath(QStringLiteral("Cellar/gradle/8.7/libexec/bin/gradle")));
    QDir().mkpath(tools.filePath(QStringLiteral("brew/bin")));
    QFile::link(brew, tools.filePath(QStringLiteral("brew/bin/gradle")));
    HostTools host = fakeHost(home.path());
    host.homebrewGradle = {tools.filePath(QStringLiteral("brew/bin/gradle")), tools.filePath(QStringLiteral("missing/gradle"))};

    ProjectFixture project({{"gradlew", "#!/bin/sh\n"}});
    {
        // On the search path, a link to the launcher already listed adds nothing.
        QDir().mkpath(tools.filePath(QStringLiteral("path")));
        QFile::link(brew, tools.filePath(QStringLiteral("path/gradle")));
        const ScopedEnvironment path("PATH", tools.filePath(QStringLiteral("path")) + QStringLiteral(":/usr/bin:/bin"));
        const QList<GradleInstall> installs = AndroidToolchain::discoverGradleInstalls(project.root(), host);
        EXPECT_EQ(installs, (QList<GradleInstall>{
                                {project.path(QStringLiteral("gradlew")), QStringLiteral("?"), Source::projectWrapper},
                                {g810, QStringLiteral("8.10"), Source::wrapperDistribution},
                                {g87, QStringLiteral("8.7"), Source::wrapperDistribution},
                                {g89, QStringLiteral("8.9"), Source::wrapperDistribution},
                                {tools.filePath(QStringLiteral("brew/bin/gradle")), QStringLiteral("8.7"), Source::homebrew},
                            }));
    }
    {
        const QString other = launcher(tools.filePath(QStringLiteral("other/gradle")));
        const ScopedEnvironment path("PATH", tools.filePath(QStringLiteral("other")) + QStringLiteral(":/usr/bin:/bin"));
        host.homebrewGradle.clear();
        QDir(dists).removeRecursively();
        EXPECT_EQ(AndroidToolchain::discoverGradleInstalls(std::nullopt, host),
                  (QList<GradleInstall>{{other, QStringLiteral("?"), Source::searchPath}}));
    }
    {
        const ScopedEnvironment path("PATH", QStringLiteral("/nonexistent"));
        EXPECT_TRUE(AndroidToolchain::discoverGradleInstalls(std::nullopt, host).isEmpty());
    }
}

TEST(GradleInstalls, SourcesHaveRawValuesAndLabels) {
    const struct {
        Source source;
        const char *raw;
    } cases[] = {{Source::projectWrapper, "프로젝트 gradlew"}, {Source::wrapperDistribution, "Wrapper 배포판 (~/.gradle)"},
                 {Source::homebrew, "Homebrew"}, {Source::searchPath, "PATH"}};
    for (const auto &c : cases) {
        EXPECT_EQ(GradleInstall::rawValue(c.source), qs(c.raw));
        EXPECT_EQ(GradleInstall::sourceFromRawValue(qs(c.raw)), c.source);
        EXPECT_EQ(GradleInstall::displayName(c.source), qs(c.raw));
    }
    EXPECT_FALSE(GradleInstall::sourceFromRawValue(QStringLiteral("path")));
}

// The launcher a project runs: its gradlew (made executable), else the package manager's, else
// the search path's, else the error that says what is missing.
TEST(GradleLauncher, PrefersTheProjectsWrapper) {
    QTemporaryDir tools;
    ProjectFixture project({{"gradlew", "#!/bin/sh\n"}});
    QFile::setPermissions(project.path(QStringLiteral("gradlew")), QFile::ReadOwner | QFile::WriteOwner);
    HostTools host = fakeHost(tools.path());
    EXPECT_EQ(APKArchiveExporter::gradleExecutable(project.root(), host), project.path(QStringLiteral("gradlew")));
    EXPECT_TRUE(QFileInfo(project.path(QStringLiteral("gradlew"))).isExecutable());

    ProjectFixture bare;
    host.homebrewGradle = {launcher(tools.filePath(QStringLiteral("brew/gradle")))};
    EXPECT_EQ(APKArchiveExporter::gradleExecutable(bare.root(), host), host.homebrewGradle.first());

    host.homebrewGradle.clear();
    const QString onPath = launcher(tools.filePath(QStringLiteral("path/gradle")));
    {
        const ScopedEnvironment path("PATH", tools.filePath(QStringLiteral("path")));
        EXPECT_EQ(APKArchiveExporter::gradleExecutable(bare.root(), host), onPath);
    }
    const ScopedEnvironment path("PATH", QStringLiteral("/nonexistent"));
    try {
        APKArchiveExporter::gradleExecutable(bare.root(), host);
        ADD_FAILURE() << "no launcher expected";
    } catch (const APKBuildError &error) {
        EXPECT_EQ(error.kind(), APKBuildError::Kind::gradleNotFound);
    }
}
