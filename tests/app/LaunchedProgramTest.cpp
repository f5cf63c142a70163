// The built program started as a user starts it, over a project it remembers, read from outside as
// a screen reader reads it.
#include "support/LaunchedProgram.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A project cloned with a version catalog nested deep enough to end the TOML parser: with the
// project remembered, the program opens Android, reads the catalog there on a worker, stays up and
// says on the page what is wrong with the file.
TEST(LaunchedProgram, ADeepVersionCatalogIsNamedOnTheAndroidPageAndTheProgramGoesOn) {
    QTemporaryDir project;
    const QString root = QDir::cleanPath(project.path());
    TestSupport::writeFile(root + QStringLiteral("/settings.gradle.kts"), "rootProject.name = \"demo\"\ninclude(\":app\")\n");
    TestSupport::writeFile(root + QStringLiteral("/app/build.gradle.kts"),
                           "plugins {\n    id(\"com.android.application\")\n}\nandroid {\n    namespace = \"com.demo\"\n}\n");
    QByteArray catalog = "[versions]\na";
    for (int i = 1; i < 20000; ++i)
        catalog += ".a";
    TestSupport::writeFile(root + QStringLiteral("/gradle/libs.versions.toml"), catalog + " = \"1\"\n");

    LaunchedProgram launched;
    ASSERT_TRUE(launched.ready()) << launched.error().toStdString();
    const QJsonObject settings{{QStringLiteral("Dovenrik.android.projectFolder"), root},
                               {QStringLiteral("Dovenrik.android.module"), QStringLiteral("app")},
                               // The build form opens on its toolchain step; no news is fetched.
                               {QStringLiteral("Dovenrik.apk.section"), QStringLiteral("environment")},
                               {QStringLiteral("Dovenrik.news.autoFetch"), false}};
    ASSERT_TRUE(launched.start(QStringLiteral(DOVENRIK_PROGRAM), settings));

    std::optional<LaunchedProgram::Element> android;
    const auto isAndroid = [](const QString &name) { return name == QLatin1String("Android"); };
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return !launched.running() || (android = launched.find(isAndroid, QStringLiteral("push button"))); }, 120000));
    ASSERT_TRUE(android) << launched.howItEnded().toStdString();
    ASSERT_TRUE(launched.press(*android));

    const QString reason = QStringLiteral("gradle/libs.versions.toml 이 올바른 TOML 이 아닙니다 (2행 127열: 표와 키가 64단계를 "
                                          "넘게 겹쳐 있습니다). Gradle 도 이 파일을 읽지 못합니다.");
    std::optional<LaunchedProgram::Element> said;
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return !launched.running() || (said = launched.find([&](const QString &name) { return name == reason; })); },
        120000));
    EXPECT_TRUE(said) << launched.howItEnded().toStdString();
    EXPECT_TRUE(launched.running()) << launched.howItEnded().toStdString();
}
