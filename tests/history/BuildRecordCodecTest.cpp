#include "HistoryTestUtil.h"

#include "history/BuildHistoryStore.h"
#include "history/HistoryCodec.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

using HistoryTest::at;

namespace {

const char *const minimalLine =
    R"({"archivePath":"","artifactPath":"","build":"","error":"","extraArtifactPaths":[],)"
    R"("finishedAt":"2024-03-04T05:06:07.000123Z","id":"6F9619FF-8B86-D011-B42D-00C04FC964FF",)"
    R"("inspectionSummary":"","installLink":"","logFilePath":"","metadataPath":"","method":"",)"
    R"("otaInstallPageURL":"","otaManifestURL":"","otaQRPath":"","platform":"ios","projectFolderPath":"",)"
    R"("projectIdentity":"","resolvedTeamID":"","result":"succeeded","section":"","subtitle":"","target":"",)"
    R"("title":"","uploadSummary":"","variant":"","version":""})"
    "\n";

BuildRecord minimalRecord() {
    BuildRecord r;
    r.id = QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
    r.finishedAt = at(2024, 3, 4, 5, 6, 7, 123);
    return r;
}

BuildRecord fullRecord() {
    BuildRecord r = minimalRecord();
    r.platform = AppPlatform::android;
    r.title = QStringLiteral("앱 · app");
    r.projectFolderPath = QStringLiteral("/Users/me/app/");
    r.startedAt = at(2024, 3, 4, 5, 0, 0, 999999);
    r.duration = 367.123;
    r.result = BuildRecord::Result::failed;
    r.artifactSize = 123456789012345LL;
    r.extraArtifactPaths = {QStringLiteral("/out/a.aab"), QStringLiteral("/out/b")};
    r.error = QStringLiteral("line one\nline \"two\"\t|");
    APKJobSpec apk;
    apk.gradleRootPath = QStringLiteral("/src/android");
    apk.module = QStringLiteral("app");
    apk.outputFolderPath = QStringLiteral("/out");
    r.spec = ArchiveJobSpec(apk);
    r.uploadSucceeded = false;
    r.artifactFingerprint = ArtifactFingerprint{10, at(2024, 3, 4, 5, 6, 7, 1)};
    return r;
}

QByteArray withField(const QByteArray &line, const QByteArray &key, const QByteArray &jsonValue) {
    // Replaces the value of one top-level key in the minimal line.
    const QByteArray marker = '"' + key + "\":";
    const qsizetype at = line.indexOf(marker);
    EXPECT_GE(at, 0) << key.constData();
    const qsizetype valueStart = at + marker.size();
    qsizetype valueEnd = valueStart;
    if (line.at(valueStart) == '"')
        valueEnd = line.indexOf('"', valueStart + 1) + 1;
    else
        valueEnd = line.indexOf(',', valueStart);
    QByteArray result = line;
    result.replace(valueStart, valueEnd - valueStart, jsonValue);
    return result;
}

QByteArray withoutField(const QByteArray &line, const QByteArray &key) {
    QJsonObject json = QJsonDocument::fromJson(line).object();
    json.remove(QString::fromLatin1(key));
    return HistoryCodec::encodeCompact(json) + '\n';
}

} // namespace

TEST(BuildRecordCodec, WritesTheGoldenLineOfAMinimalRecord) {
    EXPECT_EQ(BuildHistoryStore::encodeLine(minimalRecord()), QByteArray(minimalLine));
}

TEST(BuildRecordCodec, WritesNestedDatesSlashesUnicodeAndEscapesOnOneLine) {
    const QByteArray line = BuildHistoryStore::encodeLine(fullRecord());
    ASSERT_TRUE(line.endsWith('\n'));
    EXPECT_EQ(line.count('\n'), 1);
    EXPECT_TRUE(line.contains(R"("projectFolderPath":"/Users/me/app/")")) << line.constData();
    EXPECT_TRUE(line.contains("\"title\":\"앱 · app\"")) << line.constData();
    EXPECT_TRUE(line.contains(R"("error":"line one\nline \"two\"\t|")")) << line.constData();
    EXPECT_TRUE(line.contains(R"("artifactSize":123456789012345,)")) << line.constData();
    EXPECT_TRUE(line.contains(R"("startedAt":"2024-03-04T05:00:00.999999Z")")) << line.constData();
    EXPECT_TRUE(line.contains(
        R"("artifactFingerprint":{"modificationDate":"2024-03-04T05:06:07.000001Z","size":10},"artifactPath")"))
        << line.constData();
    EXPECT_TRUE(line.contains(R"("spec":{"apk":{)")) << line.constData();
    EXPECT_TRUE(line.contains(R"("gradleRootPath":"/src/android")")) << line.constData();
    EXPECT_TRUE(line.contains(R"("uploadSucceeded":false,)")) << line.constData();
    EXPECT_FALSE(line.contains("null"));
}

TEST(BuildRecordCodec, ARecordEqualsItselfAfterAReload) {
    for (const BuildRecord &r : {minimalRecord(), fullRecord()}) {
        const QList<BuildRecord> read = BuildHistoryStore::decodeLines(BuildHistoryStore::encodeLine(r));
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(read.first(), r) << BuildHistoryStore::encodeLine(r).constData();
    }
}

TEST(BuildRecordCodec, DateTexts) {
    EXPECT_EQ(IsoDate::format(at(2024, 3, 4, 5, 6, 7, 123)), QStringLiteral("2024-03-04T05:06:07.000123Z"));
    // A date from seconds as a float: a fraction that rounds up to a whole second carries into it.
    const double almost = double(at(2024, 3, 4, 5, 6, 7).time_since_epoch().count()) / 1e6 + 0.9999996;
    EXPECT_EQ(IsoDate::format(IsoDate::fromSeconds(almost)), QStringLiteral("2024-03-04T05:06:08.000000Z"));
    EXPECT_EQ(IsoDate::format(IsoDate::Micros(std::chrono::microseconds(-1))),
              QStringLiteral("1969-12-31T23:59:59.999999Z"));

    const struct {
        const char *text;
        std::optional<IsoDate::Micros> expected;
    } reads[] = {
        {"2024-03-04T05:06:07Z", at(2024, 3, 4, 5, 6, 7)},
        {"2024-03-04T05:06:07.000123Z", at(2024, 3, 4, 5, 6, 7, 123)},
        {"2024-03-04T05:06:07.5Z", at(2024, 3, 4, 5, 6, 7, 500000)},
        {"2024-03-04T14:06:07.000123+0900", at(2024, 3, 4, 5, 6, 7, 123)},
        {"2024-03-04T05:06:07", at(2024, 3, 4, 5, 6, 7)},
        {"2024-03-04T05:06:07.1234567Z", at(2024, 3, 4, 5, 6, 7, 123457)},
        {"2024-03-04 05:06:07Z", std::nullopt},
        {"2024-02-30T05:06:07Z", std::nullopt},
        {"2024-03-04T05:06:07.Z", std::nullopt},
        {"2024-03-04T05:06:07Zjunk", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : reads)
        EXPECT_EQ(IsoDate::parse(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(BuildRecordCodec, DateTextsReadBackToTheSameMicrosecond) {
    const struct { qint64 micros; const char *text; } cases[] = {
        {0, "1970-01-01T00:00:00.000000Z"},
        {-1, "1969-12-31T23:59:59.999999Z"},
        {1'709'528'767'000'123LL, "2024-03-04T05:06:07.000123Z"},
        {253'402'300'799'999'999LL, "9999-12-31T23:59:59.999999Z"},
    };
    for (const auto &c : cases) {
        const IsoDate::Micros date{std::chrono::microseconds(c.micros)};
        EXPECT_EQ(IsoDate::format(date), QLatin1String(c.text)) << c.micros;
        EXPECT_EQ(IsoDate::parse(IsoDate::format(date)), date) << c.micros;
    }
}

TEST(BuildRecordCodec, ReadsFieldsByTheirRules) {
    const QByteArray base = QByteArray(minimalLine).chopped(1);
    const struct {
        const char *name;
        QByteArray line;
        bool decodes;
        std::function<bool(const BuildRecord &)> check;
    } cases[] = {
        {"no finishedAt", withoutField(base, "finishedAt"), false, {}},
        {"unknown result", withField(base, "result", "\"skipped\""), false, {}},
        {"lower-case id", withField(base, "id", "\"6f9619ff-8b86-d011-b42d-00c04fc964ff\""), true, {}},
        {"bad id", withField(base, "id", "\"42\""), false, {}},
        {"title number", withField(base, "title", "12"), false, {}},
        {"startedAt not a date", withField(base, "title", "\"x\",\"startedAt\":\"yesterday\""), false, {}},
        {"missing texts", withoutField(withoutField(base, "title"), "extraArtifactPaths"), true,
         [](const BuildRecord &r) { return r.title.isEmpty() && r.extraArtifactPaths.isEmpty(); }},
        {"archivePath number", withField(base, "archivePath", "12"), true,
         [](const BuildRecord &r) { return r.archivePath.isEmpty(); }},
        {"duration at limit", withField(base, "build", "\"\",\"duration\":2592000"), true,
         [](const BuildRecord &r) { return r.duration == 2592000.0; }},
        {"duration above", withField(base, "build", "\"\",\"duration\":2592000.5"), true,
         [](const BuildRecord &r) { return !r.duration; }},
        {"duration negative", withField(base, "build", "\"\",\"duration\":-1"), true,
         [](const BuildRecord &r) { return !r.duration; }},
        {"size negative", withField(base, "artifactPath", "\"\",\"artifactSize\":-1"), true,
         [](const BuildRecord &r) { return !r.artifactSize; }},
        {"size zero", withField(base, "artifactPath", "\"\",\"artifactSize\":0"), true,
         [](const BuildRecord &r) { return r.artifactSize == 0; }},
        {"spec without ipa or apk", withField(base, "section", "\"\",\"spec\":{\"x\":{}}"), true,
         [](const BuildRecord &r) { return !r.spec; }},
        {"uploadSucceeded text", withField(base, "uploadSummary", "\"\",\"uploadSucceeded\":\"yes\""), true,
         [](const BuildRecord &r) { return !r.uploadSucceeded; }},
        {"unknown key", withField(base, "version", "\"1\",\"zzz\":1"), true,
         [](const BuildRecord &r) { return r.version == QLatin1String("1"); }},
    };
    for (const auto &c : cases) {
        const QList<BuildRecord> read = BuildHistoryStore::decodeLines(c.line);
        ASSERT_EQ(read.size(), c.decodes ? 1 : 0) << c.name << ": " << c.line.constData();
        if (c.check) {
            EXPECT_TRUE(c.check(read.first())) << c.name;
        }
    }
}

TEST(BuildRecordCodec, ReadsAFileLineByLine) {
    BuildRecord a = HistoryTest::record(1, QStringLiteral("A"));
    BuildRecord b = HistoryTest::record(2, QStringLiteral("B"));
    BuildRecord a2 = a;
    a2.title = QStringLiteral("A later");
    const QByteArray torn = BuildHistoryStore::encodeLine(b).left(40);
    const QByteArray file = "\n" + BuildHistoryStore::encodeLine(a) + "not json\n\n" + BuildHistoryStore::encodeLine(b) +
                            BuildHistoryStore::encodeLine(a2) + torn + "\n" +
                            BuildHistoryStore::encodeLine(HistoryTest::record(3, QStringLiteral("C"))).chopped(1);
    const QList<BuildRecord> read = BuildHistoryStore::decodeLines(file);
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[0].title, QStringLiteral("A later")); // the later line wins, at the first place
    EXPECT_EQ(read[1].title, QStringLiteral("B"));
    EXPECT_EQ(read[2].title, QStringLiteral("C")); // no final line feed
}

TEST(BuildRecordCodec, KeepsJsonLinesItCannotReadAndLetsTheLaterLineWin) {
    BuildRecord a = HistoryTest::record(1, QStringLiteral("A"));
    QByteArray newer = BuildHistoryStore::encodeLine(a).chopped(1);
    newer.replace("\"succeeded\"", "\"skipped\"");
    const BuildRecord b = HistoryTest::record(2, QStringLiteral("B"));
    const auto content =
        BuildHistoryStore::decodeFile(BuildHistoryStore::encodeLine(a) + newer + "\n" + BuildHistoryStore::encodeLine(b));
    ASSERT_EQ(content.records.size(), 1);
    EXPECT_EQ(content.records[0].id, b.id);
    ASSERT_EQ(content.keptLines.size(), 1);
    EXPECT_EQ(content.keptLines[0], newer);
}

TEST(BuildRecordCodec, DerivedTexts) {
    const struct {
        const char *version, *build, *expected;
    } versions[] = {{"1.2", "45", "1.2 (45)"}, {"1.2", "", "1.2"}, {"", "45", "(45)"}, {"", "", "—"}};
    for (const auto &c : versions) {
        BuildRecord r;
        r.version = QString::fromUtf8(c.version);
        r.build = QString::fromUtf8(c.build);
        EXPECT_EQ(r.versionText(), QString::fromUtf8(c.expected)) << c.version << "/" << c.build;
    }
    BuildRecord r;
    EXPECT_EQ(r.artifactFileName(), QString());
    r.artifactPath = QStringLiteral("/out/App 1.0.ipa");
    EXPECT_EQ(r.artifactFileName(), QStringLiteral("App 1.0.ipa"));
    r.method = QStringLiteral("apk");
    EXPECT_EQ(r.variantMethodText(), QStringLiteral("apk"));
    r.variant = QStringLiteral("release");
    EXPECT_EQ(r.variantMethodText(), QStringLiteral("release · apk"));
    EXPECT_EQ(BuildRecord::label(BuildRecord::Result::cancelled), QStringLiteral("취소"));
}
