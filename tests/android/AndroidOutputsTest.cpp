#include "GradleFixture.h"

#include "base/APKBuildError.h"

#include <QFileInfo>


using namespace APKArchiveExporter;

namespace {

const QDateTime started = QDateTime::currentDateTimeUtc().addSecs(-60);

// A file of the build tree, modified at started + offset seconds.
void put(const ProjectFixture &p, const QString &relative, qint64 offset, const QByteArray &bytes = "x") {
    writeModifiedAt(p, relative, started.addSecs(offset), bytes);
}

QString name(const std::optional<QString> &path) { return path ? QFileInfo(*path).fileName() : QStringLiteral("-"); }

QStringList names(const QStringList &paths) {
    QStringList n;
    for (const QString &p : paths)
        n << QFileInfo(p).fileName();
    return n;
}

const QByteArray splitsMetadata = R"({"version": 3, "artifactType": {"type": "APK"}, "elements": [
  {"type": "ONE_OF_MANY", "filters": [{"filterType": "ABI", "value": "x86_64"}], "outputFile": "app-x86_64-release.apk"},
  {"type": "ONE_OF_MANY", "filters": [{"filterType": "ABI", "value": "arm64-v8a"}], "outputFile": "app-arm64-v8a-release.apk"},
  {"type": "ONE_OF_MANY", "filters": [{"filterType": "ABI", "value": "armeabi-v7a"}], "outputFile": "app-armeabi-v7a-release.apk"}
]})";

} // namespace

TEST(AndroidOutputs, FoldersFollowModuleFlavourAndProduct) {
    Request r;
    r.gradleRoot = QStringLiteral("/p");
    r.module = QStringLiteral(":app");
    r.flavor = QStringLiteral("free");
    r.buildType = QStringLiteral("release");
    r.product = APKBuildProduct::aab;
    EXPECT_EQ(variantOutputDirectory(r), "/p/app/build/outputs/bundle/freeRelease");
    r.product = APKBuildProduct::apk;
    EXPECT_EQ(variantOutputDirectory(r), "/p/app/build/outputs/apk/free/release");
    r.flavor.clear();
    EXPECT_EQ(variantOutputDirectory(r), "/p/app/build/outputs/apk/release");
    EXPECT_EQ(moduleDirectory(QStringLiteral("/p"), QStringLiteral(":feature:home")), "/p/feature/home");
    EXPECT_EQ(moduleDirectory(QStringLiteral("/p"), QStringLiteral("app")), "/p/app");
    EXPECT_EQ(variantName(QStringLiteral("free"), QStringLiteral("release")), "freeRelease");
    EXPECT_EQ(variantName(QString(), QStringLiteral("debug")), "debug");
}

TEST(AndroidOutputs, NameScoresRankTheVariantFolder) {
    const std::vector<std::pair<const char *, int>> scores = {{"app-release.apk", 0},
                                                              {"app-release-unsigned.apk", -5},
                                                              {"app-universal-release.apk", 1},
                                                              {"app-release-unsigned-unaligned.apk", -13}};
    for (const auto &[file, score] : scores)
        EXPECT_EQ(artifactNameScore(QString::fromUtf8(file)), score) << file;

    struct Case {
        const char *name;
        std::vector<std::tuple<const char *, qint64>> files; // file below the variant folder, offset
        QByteArray metadata;
        QString chosen;
        QStringList others;
        bool isSplit;
    };
    const std::vector<Case> cases = {
        {"a lower score is neither chosen nor a rival",
         {{"app-release.apk", 0}, {"app-release-unsigned.apk", 10}}, {}, "app-release.apk", {}, false},
        {"same score: the newer one, the other kept as a rival",
         {{"a.apk", 0}, {"b.apk", 5}}, {}, "b.apk", {"a.apk"}, false},
        {"same score and date: the smaller name", {{"b.apk", 0}, {"a.apk", 0}}, {}, "a.apk", {"b.apk"}, false},
        {"ABI splits without a universal APK",
         {{"app-x86_64-release.apk", 0}, {"app-arm64-v8a-release.apk", 0}, {"app-armeabi-v7a-release.apk", 0}},
         splitsMetadata, "app-arm64-v8a-release.apk", {"app-armeabi-v7a-release.apk", "app-x86_64-release.apk"}, true},
        {"a universal APK beside the splits",
         {{"app-x86_64-release.apk", 9}, {"app-arm64-v8a-release.apk", 9}, {"app-universal-release.apk", 0}},
         QByteArray(splitsMetadata).replace(
             "]}", R"(, {"type": "UNIVERSAL", "filters": [], "outputFile": "app-universal-release.apk"}]})"),
         "app-universal-release.apk", {}, false},
        {"metadata naming only files that are gone is ignored",
         {{"one.apk", 0}, {"two.apk", 3}}, splitsMetadata, "two.apk", {"one.apk"}, false},
        {"metadata that is not JSON is ignored", {{"one.apk", 0}}, "{nope", "one.apk", {}, false},
        {"a folder named like an APK and a hidden file are not candidates",
         {{"dir.apk/inner", 50}, {".hidden.apk", 50}, {"app-release-unsigned.apk", 0}}, {},
         "app-release-unsigned.apk", {}, false},
    };
    for (const Case &c : cases) {
        ProjectFixture p;
        for (const auto &[file, offset] : c.files)
            put(p, QStringLiteral("v/") + QString::fromUtf8(file), offset);
        if (!c.metadata.isEmpty())
            p.write(QStringLiteral("v/output-metadata.json"), c.metadata);
        const auto choice = chooseVariantArtifact(p.path("v"), false);
        ASSERT_TRUE(choice) << c.name;
        EXPECT_EQ(QFileInfo(choice->artifact).fileName(), c.chosen) << c.name;
        EXPECT_EQ(names(choice->others), c.others) << c.name;
        EXPECT_EQ(choice->isSplit, c.isSplit) << c.name;
    }

    ProjectFixture empty;
    empty.mkdir(QStringLiteral("v"));
    EXPECT_EQ(chooseVariantArtifact(empty.path("v"), false), std::nullopt);
    EXPECT_EQ(chooseVariantArtifact(empty.path("missing"), true), std::nullopt);
}

TEST(AndroidOutputs, ChoiceWarningsCountTheFilesLeftBehind) {
    ArtifactLocation split{"/v/app-arm64-v8a-release.apk", true, "/v", {"/v/a.apk", "/v/b.apk"}, true};
    EXPECT_EQ(StoredText::textOf(artifactChoiceWarning(split)), qs("⚠️ 분할 APK 3개 중 app-arm64-v8a-release.apk 만 "
                                                                   "복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 "
                                                                   "(splits 의 universalApk 를 켜세요)"));
    ArtifactLocation rivals{"/v/b.apk", true, "/v", {"/v/a.apk"}, false};
    EXPECT_EQ(StoredText::textOf(artifactChoiceWarning(rivals)),
              qs("⚠️ 변형 폴더에 산출물이 2개 있어 b.apk 만 복사했습니다"));
    rivals.others.clear();
    EXPECT_EQ(artifactChoiceWarning(rivals), std::nullopt);
}

TEST(AndroidOutputs, MetadataKeepsOnlyUsableEntries) {
    const auto read = readOutputMetadata(R"({"elements": [
        {"type": "SINGLE", "filters": [], "outputFile": "sub/app-release.apk"},
        {"outputFile": ""}, {"type": 3, "filters": "x", "outputFile": "b.apk"}]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (QList<OutputMetadataElement>{{"SINGLE", "app-release.apk", false}, {"", "b.apk", false}}));
    EXPECT_EQ(readOutputMetadata(R"({"elements": [{"outputFile": ""}]})"), std::nullopt);
    EXPECT_EQ(readOutputMetadata(R"({"elements": {}})"), std::nullopt);
    EXPECT_EQ(readOutputMetadata(R"([1])"), std::nullopt);
}

TEST(AndroidOutputs, FallbackTakesOnlyFilesOfThisRun) {
    struct Case {
        const char *name;
        std::vector<std::tuple<const char *, qint64>> files; // below app/build/outputs
        const char *flavor;
        bool isAAB;
        const char *found;
    };
    const std::vector<Case> cases = {
        {"elsewhere under bundle", {{"bundle/weird/app.aab", 1}}, "", true, "app.aab"},
        {"an older build's bundle is never taken", {{"bundle/weird/app.aab", -30}}, "", true, "-"},
        {"within two seconds before the start counts", {{"bundle/weird/app.aab", -1}}, "", true, "app.aab"},
        {"release folder beats a name match",
         {{"apk/x/app-release-1.apk", 2}, {"apk/release/y/app.apk", 1}}, "", false, "app.apk"},
        {"signed beats unsigned", {{"apk/other/app-release-unsigned.apk", 3}, {"apk/other/app-release.apk", 1}},
         "", false, "app-release.apk"},
        {"flavour folder counts", {{"apk/paid/x/release.apk", 3}, {"apk/free/x/release.apk", 1}}, "free", false,
         "release.apk"},
        {"nothing matches: any file of the kind", {{"apk/x/other.apk", 1}}, "", false, "other.apk"},
        {"the whole outputs folder when the product folder is empty", {{"custom/app.aab", 1}}, "", true, "app.aab"},
        {"hidden files are not seen", {{"bundle/x/.app-release.aab", 1}}, "", true, "-"},
    };
    for (const Case &c : cases) {
        ProjectFixture p;
        for (const auto &[file, offset] : c.files)
            put(p, QStringLiteral("app/build/outputs/") + QString::fromUtf8(file), offset);
        const auto found = searchOutputsTree(p.path("app"), QString::fromUtf8(c.flavor), QStringLiteral("release"),
                                             c.isAAB, started.addSecs(-2));
        EXPECT_EQ(name(found), QString::fromUtf8(c.found)) << c.name;
        if (found && QString::fromUtf8(c.name).contains("flavour")) {
            EXPECT_TRUE(found->contains("/free/")) << c.name;
        }
    }
}

TEST(AndroidOutputs, CollectionCopiesTheChosenFileAndReplacesAnOldCopy) {
    ProjectFixture p;
    Request r;
    r.gradleRoot = p.root();
    r.module = QStringLiteral("app");
    r.buildType = QStringLiteral("release");
    r.product = APKBuildProduct::apk;
    r.outputFolder = p.path("out");
    r.artifactBaseName = QStringLiteral("Shop_1.2_5");
    r.keepDebugArtifacts = false;
    r.gradleStartedAt = started;
    for (const char *abi : {"x86_64", "arm64-v8a", "armeabi-v7a"})
        put(p, QStringLiteral("app/build/outputs/apk/release/app-%1-release.apk").arg(QString::fromUtf8(abi)), 1,
            QByteArray("apk ") + abi);
    p.write(QStringLiteral("app/build/outputs/apk/release/output-metadata.json"), splitsMetadata);
    p.write(QStringLiteral("out/Shop_1.2_5.apk"), "previous");
    p.write(QStringLiteral("out/Shop_1.2_5.mapping.txt"), "old mapping");

    LineSink sink;
    std::vector<IPABuildPhase> phases;
    const ExportResult result =
        SyncWait::run(collectOutputs(r, sink.callback(), [&](IPABuildPhase ph) { phases.push_back(ph); }, nullptr,
                                     CancellationToken::create()));
    EXPECT_EQ(result.artifactPath, p.path("out/Shop_1.2_5.apk"));
    EXPECT_EQ(TestSupport::readFile(result.artifactPath), "apk arm64-v8a");
    EXPECT_TRUE(result.extraArtifactPaths.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(p.path("out/Shop_1.2_5.mapping.txt")));
    EXPECT_EQ(QDir(p.path("out")).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
    EXPECT_EQ(phases, std::vector<IPABuildPhase>{IPABuildPhase::collectingArtifacts});
    const QStringList expected = {
        qs("산출물: ") + p.path("app/build/outputs/apk/release/app-arm64-v8a-release.apk"),
        qs("⚠️ 분할 APK 3개 중 app-arm64-v8a-release.apk 만 복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 "
           "(splits 의 universalApk 를 켜세요)"),
        qs("APK 파일명: Shop_1.2_5.apk"),
        qs("복사: ") + p.path("out/Shop_1.2_5.apk"),
        qs("※ 예전 빌드의 Shop_1.2_5.mapping.txt 를 지웠습니다"),
    };
    EXPECT_EQ(sink.all(), expected);

    // An empty build type skips the variant folder; the fallback then says where it looked.
    r.buildType.clear();
    r.product = APKBuildProduct::aab;
    put(p, QStringLiteral("app/build/outputs/bundle/x/app.aab"), 1, "bundle");
    LineSink second;
    const ExportResult fallback =
        SyncWait::run(collectOutputs(r, second.callback(), {}, nullptr, CancellationToken::create()));
    EXPECT_EQ(TestSupport::readFile(fallback.artifactPath), "bundle");
    EXPECT_EQ(second.all().mid(0, 2),
              (QStringList{qs("※ 변형 폴더에서 찾지 못해 전체 검색으로 찾았습니다"),
                           qs("변형 폴더: ") + p.path("app/build/outputs/bundle/")}));
}

TEST(AndroidOutputs, ABaseNameThatLeavesTheOutputFolderIsRefused) {
    ProjectFixture p;
    put(p, QStringLiteral("a.apk"), 0);
    Request r;
    r.outputFolder = p.path("out");
    for (const char *bad : {"../escape", "sub/name"}) {
        r.artifactBaseName = QString::fromUtf8(bad);
        EXPECT_THROW(copyMainArtifact(r, p.path("a.apk"), {}), APKBuildError) << bad;
    }
    EXPECT_FALSE(QFileInfo::exists(p.path("escape.apk")));
}
