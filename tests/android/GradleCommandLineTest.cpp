#include "GradleFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace APKArchiveExporter;

namespace {

Request plainRequest() {
    Request r;
    r.gradleRoot = QStringLiteral("/work/p");
    r.module = QStringLiteral("app");
    r.buildType = QStringLiteral("release");
    r.product = APKBuildProduct::aab;
    r.javaHome = QStringLiteral("/jdk");
    r.jvmMajor = 17;
    return r;
}

} // namespace

TEST(GradleCommandLine, ArgumentsFollowTheRequestInTheirFixedOrder) {
    struct Case {
        const char *name;
        std::function<void(Request &)> change;
        std::optional<QString> script;
        QStringList expected;
    };
    const QStringList versions = {"-Pandroid.injected.version.name=2.1", "-PversionName=2.1", "-PVERSION_NAME=2.1",
                                  "-Pandroid.injected.version.code=42", "-PversionCode=42", "-PVERSION_CODE=42"};
    const std::vector<Case> cases = {
        {"nothing set", [](Request &) {}, std::nullopt, {":app:bundleRelease", "--stacktrace", "--console=plain"}},
        {"everything set",
         [](Request &r) {
             r.cleanBeforeBuild = r.offlineMode = r.noDaemon = r.forceJvmToolchain = true;
             r.jvmMaxHeapMB = QStringLiteral(" \t2048 ");
             r.versionName = QStringLiteral("2.1");
             r.versionCode = QStringLiteral("42");
         },
         QStringLiteral("/tmp/init.gradle"),
         QStringList{"--init-script", "/tmp/init.gradle", "-Dorg.gradle.java.installations.auto-download=true",
                     ":app:clean", ":app:bundleRelease", "--stacktrace", "--console=plain", "--offline", "--no-daemon",
                     "-Dorg.gradle.jvmargs=-Xmx2048m -Dfile.encoding=UTF-8"} +
             versions},
        {"a blank version name is passed as it is",
         [](Request &r) { r.versionName = QStringLiteral(" "); },
         std::nullopt,
         {":app:bundleRelease", "--stacktrace", "--console=plain", "-Pandroid.injected.version.name= ",
          "-PversionName= ", "-PVERSION_NAME= "}},
        {"a nested module keeps its path",
         [](Request &r) {
             r.module = QStringLiteral(":feature:app");
             r.product = APKBuildProduct::apk;
             r.cleanBeforeBuild = true;
         },
         std::nullopt,
         {":feature:app:clean", ":feature:app:assembleRelease", "--stacktrace", "--console=plain"}},
        {"flavour and debug type",
         [](Request &r) {
             r.flavor = QStringLiteral("free");
             r.buildType = QStringLiteral("debug");
             r.product = APKBuildProduct::apk;
         },
         std::nullopt,
         {":app:assembleFreeDebug", "--stacktrace", "--console=plain"}},
    };
    for (const Case &c : cases) {
        Request r = plainRequest();
        c.change(r);
        EXPECT_EQ(gradleArguments(r, c.script), c.expected) << c.name;
    }
}

TEST(GradleCommandLine, HeapValueNeedsAPositiveWholeNumber) {
    const std::vector<std::pair<const char *, std::optional<qint64>>> cases = {
        {"2048", 2048}, {" 2048\t", 2048}, {"+512", 512}, {"2048m", std::nullopt}, {"0", std::nullopt},
        {"-512", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {"+", std::nullopt},
        {"2048\n", std::nullopt}, {"99999999999999999999999", std::nullopt}, {"1", 1},
    };
    for (const auto &[typed, expected] : cases)
        EXPECT_EQ(heapMegabytes(QString::fromUtf8(typed)), expected) << typed;
}

TEST(GradleCommandLine, LogLinesNameTheTaskFolderJDKAndOptions) {
    Request r = plainRequest();
    EXPECT_EQ(StoredText::texts(summaryLines(r)), (QStringList{"Gradle 작업: :app:bundleRelease", "cwd: /work/p",
                                                               "JAVA_HOME=/jdk (JDK 17)", qs("빌드 옵션: 기본")}));
    r.cleanBeforeBuild = r.offlineMode = r.noDaemon = true;
    r.jvmMaxHeapMB = QStringLiteral("4096");
    r.androidSdkPath = QStringLiteral("/sdk");
    EXPECT_EQ(StoredText::texts(summaryLines(r).mid(3)),
              (QStringList{qs("빌드 옵션: clean 선행 · offline · no-daemon · Xmx4096m"), "ANDROID_HOME=/sdk"}));
    // The clean task is not shown in the task line.
    EXPECT_EQ(summaryLines(r).first().text(), QStringLiteral("Gradle 작업: :app:bundleRelease"));

    EXPECT_EQ(jvmLine(r, false).text(),
              qs("※ Kotlin/Java target 강제 안 함 — 프로젝트 compileOptions/kotlinOptions 유지"));
    r.forceJvmToolchain = true;
    EXPECT_EQ(jvmLine(r, true).text(), qs("※ Kotlin/Java toolchain 17 강제 (init-script)"));
    EXPECT_EQ(jvmLine(r, false).text(),
              qs("⚠️ JVM 17 init-script 생성 실패 — 프로젝트 기본 JVM 설정을 사용합니다."));
}

TEST(GradleCommandLine, EnvironmentPutsTheChosenJDKFirst) {
    const QMap<QString, QString> base = {{"PATH", "/usr/bin:/bin"}, {"HOME", "/home/u"}, {"LANG", "C"},
                                         {"JAVA_HOME", "/old"}};
    const auto env = gradleEnvironment(QStringLiteral("/jdk/17/"), QStringLiteral("/sdk"), base);
    EXPECT_EQ(env.value("JAVA_HOME"), "/jdk/17/");
    EXPECT_EQ(env.value("PATH"), "/jdk/17/bin:/usr/bin:/bin");
    EXPECT_EQ(env.value("LANG"), "en_US.UTF-8");
    EXPECT_EQ(env.value("ANDROID_HOME"), "/sdk");
    EXPECT_EQ(env.value("ANDROID_SDK_ROOT"), "/sdk");
    EXPECT_EQ(env.value("HOME"), "/home/u");

    const auto bare = gradleEnvironment(QStringLiteral("/jdk"), QString(), {{"PATH", ""}});
    EXPECT_EQ(bare.value("PATH"), "/jdk/bin");
    EXPECT_FALSE(bare.contains("ANDROID_HOME"));
    EXPECT_FALSE(bare.contains("ANDROID_SDK_ROOT"));
}

TEST(JvmInitScript, TextMatchesTheGoldenFileAndEachBuildGetsItsOwnFile) {
    const QByteArray golden = TestSupport::readFile(TestSupport::fixturePath(QStringLiteral("android/jvm-init-script-17.gradle")));
    EXPECT_EQ(jvmInitScriptText(17).toUtf8(), golden);
    EXPECT_EQ(jvmInitScriptText(21).split(QLatin1Char('\n')).size(), 59);
    EXPECT_TRUE(jvmInitScriptText(21).contains(qs("kotlin.jvmToolchain(21)")));

    ProjectFixture temp;
    const auto first = writeJvmInitScript(17, temp.root());
    const auto second = writeJvmInitScript(17, temp.root());
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    const QRegularExpression name(QStringLiteral(
        "^quorvane-android-jvm17-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.gradle$"));
    EXPECT_TRUE(name.match(QFileInfo(*first).fileName()).hasMatch()) << first->toStdString();
    EXPECT_EQ(TestSupport::readFile(*first), golden);
    removeInitScript(first);
    removeInitScript(second);
    removeInitScript(std::nullopt);
    EXPECT_TRUE(QDir(temp.root()).entryList(QDir::Files).isEmpty());

    // A folder it cannot write into (a file stands where it should be): no script, no error.
    temp.write(QStringLiteral("not-a-folder"), "x");
    EXPECT_EQ(writeJvmInitScript(17, temp.path("not-a-folder")), std::nullopt);
}

TEST(GradleTaskLog, TaskLinesRecordTheirOutcome) {
    struct Case {
        const char *line;
        std::optional<std::pair<QString, QString>> parsed;
    };
    const std::vector<Case> cases = {
        {"> Task :app:compileReleaseKotlin UP-TO-DATE", std::pair{QString(":app:compileReleaseKotlin"), QString("UP-TO-DATE")}},
        {"> Task :app:bundleRelease", std::pair{QString(":app:bundleRelease"), QString()}},
        {"> Task :app:mergeReleaseResources   FROM-CACHE  ", std::pair{QString(":app:mergeReleaseResources"), QString("FROM-CACHE")}},
        {"> Task :app:compileReleaseJavaWithJavac NO-SOURCE", std::pair{QString(":app:compileReleaseJavaWithJavac"), QString("NO-SOURCE")}},
        {"> Task :", std::nullopt},
        {"> Task app:bundleRelease", std::nullopt},
        {"> Configure project :app", std::nullopt},
        {"BUILD SUCCESSFUL in 12s", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseTaskLine(QString::fromUtf8(c.line)), c.parsed) << c.line;

    GradleTaskRecorder recorder;
    recorder.record(QStringLiteral("> Task :app:compileReleaseKotlin UP-TO-DATE"));
    recorder.record(QStringLiteral("> Task :app:compileReleaseKotlin"));
    recorder.record(QStringLiteral("   > Task :app:indented"));
    recorder.recordBlock(QStringLiteral("line\n> Task :app:bundleRelease\n> Task :lib:minifyReleaseWithR8 SKIPPED"));
    const QMap<QString, QString> expected = {{":app:compileReleaseKotlin", "UP-TO-DATE"},
                                             {":app:bundleRelease", ""},
                                             {":lib:minifyReleaseWithR8", "SKIPPED"}};
    EXPECT_EQ(recorder.log().tasks, expected);
}
