#include "GradleFixture.h"

#include <QFileInfo>


using namespace APKArchiveExporter;

namespace {

const QDateTime buildStarted = QDateTime::currentDateTimeUtc().addSecs(-60);

// A file of the build tree, modified at buildStarted + offset seconds.
void putBuildFile(const ProjectFixture &p, const QString &relative, qint64 offset, const QByteArray &bytes = "x") {
    writeModifiedAt(p, relative, buildStarted.addSecs(offset), bytes);
}

// A release build of :app whose copies are named B.
Request releaseRequest(const ProjectFixture &p) {
    Request r;
    r.gradleRoot = p.root();
    r.module = QStringLiteral("app");
    r.buildType = QStringLiteral("release");
    r.outputFolder = p.path("out");
    r.artifactBaseName = QStringLiteral("B");
    return r;
}

GradleTaskLog tasks(std::initializer_list<std::pair<const char *, const char *>> entries) {
    GradleTaskLog log;
    for (const auto &[path, outcome] : entries)
        log.record(QString::fromUtf8(path), QString::fromUtf8(outcome));
    return log;
}

} // namespace

TEST(DebugArtifactCopies, ProducingTasksAreThoseOfTheModuleThatRan) {
    EXPECT_EQ(producerTaskPrefixes(DebugArtifactKind::mapping, QStringLiteral("free"), QStringLiteral("release")),
              (QStringList{"minifyFreeReleaseWith", "transformClassesAndResourcesWithR8ForFreeRelease",
                           "transformClassesAndResourcesWithProguardForFreeRelease"}));
    EXPECT_EQ(producerTaskPrefixes(DebugArtifactKind::nativeSymbols, QString(), QStringLiteral("release")),
              QStringList{"mergeReleaseNativeDebugMetadata"});

    const QStringList minify = producerTaskPrefixes(DebugArtifactKind::mapping, QString(), QStringLiteral("release"));
    struct Case {
        const char *module;
        GradleTaskLog log;
        bool ran;
    };
    const std::vector<Case> cases = {
        {"app", tasks({{":app:minifyReleaseWithR8", "UP-TO-DATE"}}), true},
        {" app ", tasks({{":app:minifyReleaseWithR8", ""}}), true},
        {":app", tasks({{":app:minifyReleaseWithR8", "FROM-CACHE"}}), true},
        {"app", tasks({{":lib:minifyReleaseWithR8", ""}}), false},
        {"app", tasks({{":app:minifyReleaseWithR8", "SKIPPED"}}), false},
        {"app", tasks({{":app:minifyReleaseWithR8", "no-source"}}), false},
        {"app", tasks({{":app:minifyDebugWithR8", ""}}), false},
        {":feature:home", tasks({{":feature:home:transformClassesAndResourcesWithR8ForRelease", ""}}), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(taskRanThisBuild(QString::fromUtf8(c.module), minify, c.log), c.ran) << c.module;
}

TEST(DebugArtifactCopies, OnlyFilesOfThisRunAreCopied) {
    struct Case {
        const char *name;
        std::optional<qint64> mappingAge; // offset from the start; none: no file
        std::optional<qint64> symbolsAge;
        bool withStart;
        GradleTaskLog log;
        QStringList copied;    // sidecar suffixes, in order
        QStringList logged;    // lines expected in the log
    };
    const QString mappingPath = QStringLiteral("app/build/outputs/mapping/release/mapping.txt");
    const QString symbolsPath = QStringLiteral("app/build/outputs/native-debug-symbols/release/native-debug-symbols.zip");
    const std::vector<Case> cases = {
        {"both written during the run", 5, 5, true, {}, {".mapping.txt", ".native-debug-symbols.zip"},
         {qs("복사: {out}/B.mapping.txt"), qs("복사: {out}/B.native-debug-symbols.zip")}},
        {"no minification: no mapping, and the old sidecar goes", std::nullopt, -1, true, {},
         {".native-debug-symbols.zip"},
         {qs("※ mapping.txt 없음: ") + mappingPath, qs("※ 예전 빌드의 B.mapping.txt 를 지웠습니다")}},
        {"a day old, its task up to date in this run", -86400, -3, true,
         tasks({{":app:minifyReleaseWithR8", "UP-TO-DATE"}, {":app:bundleRelease", ""}}), {".mapping.txt"},
         {qs("※ native-debug-symbols.zip 은 이번 빌드에서 만들어지지 않아(예전 빌드 파일) 쓰지 않습니다: ") +
          symbolsPath}},
        {"a day old, no producing task", -86400, std::nullopt, true, tasks({{":lib:minifyReleaseWithR8", ""}}), {},
         {qs("※ mapping.txt 는 이번 빌드에서 만들어지지 않아(예전 빌드 파일) 쓰지 않습니다: ") + mappingPath}},
        {"old, but no task log to ask", -86400, -86400, true, {}, {".mapping.txt", ".native-debug-symbols.zip"}, {}},
        {"no start recorded: every file counts", -86400, -86400, false, tasks({{":app:x", ""}}),
         {".mapping.txt", ".native-debug-symbols.zip"}, {}},
    };
    for (const Case &c : cases) {
        ProjectFixture p;
        Request r = releaseRequest(p);
        if (c.withStart)
            r.gradleStartedAt = buildStarted;
        r.taskLog = c.log;
        if (c.mappingAge)
            putBuildFile(p, mappingPath, *c.mappingAge, "mapping");
        if (c.symbolsAge)
            putBuildFile(p, symbolsPath, *c.symbolsAge, "symbols");
        p.write(QStringLiteral("out/B.mapping.txt"), "earlier job");
        p.write(QStringLiteral("out/B.native-debug-symbols.zip"), "earlier job");

        LineSink sink;
        const CopiedDebugArtifacts copied = copyDebugArtifacts(r, sink.callback());
        QStringList expected;
        for (const QString &suffix : c.copied)
            expected << p.path("out/B" + suffix);
        EXPECT_EQ(copied.urls(), expected) << c.name;
        for (const QString &path : expected)
            EXPECT_NE(TestSupport::readFile(path), "earlier job") << c.name;
        const QString all = sink.all().join('\n');
        for (QString line : c.logged)
            EXPECT_TRUE(all.contains(line.replace("{out}", p.path("out")))) << c.name << "\n" << all.toStdString();
        // Whatever was not copied has no sidecar left from the earlier job.
        for (const char *suffix : {".mapping.txt", ".native-debug-symbols.zip"})
            if (!c.copied.contains(QString::fromUtf8(suffix))) {
                EXPECT_FALSE(QFileInfo::exists(p.path(QStringLiteral("out/B") + suffix))) << c.name << suffix;
            }
    }
}

TEST(DebugArtifactCopies, KeepOffRemovesBothSidecars) {
    ProjectFixture p;
    Request r = releaseRequest(p);
    p.write(QStringLiteral("out/B.mapping.txt"), "x");
    p.write(QStringLiteral("out/B.native-debug-symbols.zip"), "x");
    p.write(QStringLiteral("out/Other.mapping.txt"), "x");
    LineSink sink;
    removeDebugArtifactCopies(r, sink.callback());
    EXPECT_EQ(QDir(p.path("out")).entryList(QDir::Files), QStringList{"Other.mapping.txt"});
    EXPECT_EQ(sink.all(), (QStringList{qs("※ 예전 빌드의 B.mapping.txt 를 지웠습니다"),
                                       qs("※ 예전 빌드의 B.native-debug-symbols.zip 을 지웠습니다")}));
}

TEST(DebugArtifactCopies, DisplayPathsAreRelativeThroughSymbolicLinks) {
    ProjectFixture p;
    p.mkdir(QStringLiteral("real/app"));
    ASSERT_TRUE(QFile::link(p.path("real"), p.path("link")));
    EXPECT_EQ(displayPath(p.path("link/app/build/outputs/mapping/release/mapping.txt"), p.path("real")),
              "app/build/outputs/mapping/release/mapping.txt");
    EXPECT_EQ(displayPath(p.path("real/app/x.txt"), p.path("link")), "app/x.txt");
    EXPECT_EQ(displayPath(QStringLiteral("/elsewhere/./x.txt"), p.path("real")), "/elsewhere/x.txt");
}
