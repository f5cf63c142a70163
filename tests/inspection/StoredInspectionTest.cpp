// The sidecar beside an artifact is read again later, perhaps after the display language changed:
// what it shows then is worded in the language of that moment, and a sidecar an earlier version
// wrote in words still reads.

#include "inspection/ArchiveComposition.h"
#include "inspection/ArtifactInspector.h"
#include "inspection/InspectionExplanation.h"

#include "QtPrinters.h"
#include "support/DisplayLanguage.h"
#include "support/TestSupport.h"
#include "support/inspection/InspectionSamples.h"
#include "support/inspection/TestZipWriter.h"
#include "platform/ProcessRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using AI = ArtifactInspector;
using Tone = ArtifactInspection::Tone;

namespace {

std::optional<ArtifactInspection::Row> storedRow(const ArtifactInspection &inspection, const QString &label) {
    for (const ArtifactInspection::Row &row : inspection.rows)
        if (row.labelText() == label)
            return row;
    return std::nullopt;
}

// The sample APK judged again as a build for another package, aimed below Google Play's minimum,
// whose tools complained as they do: aapt2 read the badging with an error, apksigner refused;
// the AAB route's own reader refused a bundle without its manifest, and the zip reader an
// archive that is none.
ArtifactInspection inspectedInKorean() {
    ArtifactInspection i = InspectionSamples::apk();
    AI::AndroidExtras extras(AI::AndroidKind::apk);
    AI::aapt2FailureNote(QStringLiteral("package: name='com.acme.memo' versionCode='7' versionName='1.2'\n"
                                        "ERROR: res/xml/a.xml: resource not found"),
                         i, extras, QStringLiteral("aapt2 dump badging"));
    i.errors << AI::apksignerFailureText(QStringLiteral("ERROR: No JAR signatures")).message;
    QTemporaryDir dir;
    TestZipWriter zip;
    zip.add(QStringLiteral("base/resources.pb"), "table");
    const QString aab = dir.filePath(QStringLiteral("no-manifest.aab"));
    TestSupport::writeFile(aab, zip.finish());
    try {
        AI::readAABManifestFallback(aab, QStringLiteral("/usr/bin/aapt2"), std::make_shared<ProcessRunner::RunControl>());
        ADD_FAILURE() << "read";
    } catch (const DovenrikError &error) {
        const StoredText manifestRead = StoredText::translated("ArtifactInspector", "AAB 매니페스트 읽기 (aapt2 대체 경로)");
        AI::aapt2FailureNote(error, i, extras, manifestRead);
    }
    const QString notAZip = dir.filePath(QStringLiteral("broken.apk"));
    TestSupport::writeFile(notAZip, QByteArray(100, 'x'));
    AndroidArtifactDetails unread;
    if (const std::optional<StoredText> note = AndroidArtifactAnalyzer::zipFacts(unread, notAZip, false))
        i.warnings << *note;
    AI::Expectation expectation;
    expectation.bundleID = QStringLiteral("com.example.app");
    expectation.playMinTargetSdk = 36;
    AI::androidRules(i, expectation, extras, QDateTime(QDate(2026, 1, 31), QTime(12, 0)));
    return i;
}

} // namespace

TEST(StoredInspection, AKoreanInspectionReadsInTheLanguageChosenSince) {
    const ArtifactInspection korean = inspectedInKorean();
    ASSERT_TRUE(storedRow(korean, QStringLiteral("패키지")));
    EXPECT_EQ(storedRow(korean, QStringLiteral("패키지"))->valueText(), QStringLiteral("com.acme.memo (기대 com.example.app)"));
    const QByteArray sidecar = korean.encodedJSON();

    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    const std::optional<ArtifactInspection> read = ArtifactInspection::decodeJSON(sidecar);
    ASSERT_TRUE(read);
    const struct {
        const char *label, *value;
        Tone tone;
    } rows[] = {
        {"Package", "com.acme.memo (expected com.example.app)", Tone::bad},
        {"targetSdk", "34 (below Play's 36)", Tone::warn},
        {"debuggable", "No", Tone::ok},
        {"Signature verification", "Can't check", Tone::warn},
    };
    for (const auto &r : rows) {
        const std::optional<ArtifactInspection::Row> row = storedRow(*read, QString::fromUtf8(r.label));
        ASSERT_TRUE(row) << r.label;
        EXPECT_EQ(row->valueText(), QString::fromUtf8(r.value)) << r.label;
        EXPECT_EQ(row->tone, r.tone) << r.label;
    }
    // Its findings too: the program's words in English, the tools' lines as they printed them.
    const struct {
        const QList<StoredText> ArtifactInspection::*list;
        const char *korean, *english;
    } findings[] = {
        {&ArtifactInspection::warnings,
         "aapt2 dump badging 이 오류와 함께 끝났습니다 · ERROR: res/xml/a.xml: resource not found",
         "aapt2 dump badging ended with an error — ERROR: res/xml/a.xml: resource not found"},
        {&ArtifactInspection::warnings, "패키지 불일치: 기대 com.example.app · 실제 com.acme.memo",
         "Package mismatch: expected com.example.app · actual com.acme.memo"},
        {&ArtifactInspection::errors, "apksigner 검증 실패/APK 아님 · ERROR: No JAR signatures",
         "apksigner verification failed or not an APK — ERROR: No JAR signatures"},
        {&ArtifactInspection::warnings,
         "zip 구조를 읽지 못해 구성 · 16KB 페이지 크기 검사를 건너뜁니다 · zip 형식이 아닙니다",
         "Couldn't read the zip structure, so the contents and 16KB page size checks are skipped — Not a zip file"},
        {&ArtifactInspection::errors,
         "AAB 매니페스트 읽기 (aapt2 대체 경로) 실패 · base/manifest/AndroidManifest.xml 이 AAB 안에 없습니다",
         "Reading the AAB manifest (via aapt2) failed — base/manifest/AndroidManifest.xml isn't in the AAB"},
    };
    const QJsonObject words = QJsonDocument::fromJson(sidecar).object();
    for (const auto &f : findings) {
        // The words of the day stay beside them, for the versions that read only those.
        const QString key = f.list == &ArtifactInspection::warnings ? QStringLiteral("warnings") : QStringLiteral("errors");
        EXPECT_TRUE(words.value(key).toArray().contains(QString::fromUtf8(f.korean))) << f.korean;
        EXPECT_TRUE(StoredText::texts((*read).*f.list).contains(QString::fromUtf8(f.english)))
            << f.english << " in " << StoredText::texts((*read).*f.list).join(u'|').toStdString();
    }
    EXPECT_TRUE(read->summaryLine.text().endsWith(QStringLiteral("1 issue"))) << read->summaryLine.text().toStdString();
    // Read again the same day in the same language, it is the inspection that was written.
    EXPECT_EQ(read->rows, korean.rows);
    EXPECT_EQ(read->summaryLine, korean.summaryLine);
    EXPECT_EQ(read->warnings, korean.warnings);
    EXPECT_EQ(read->errors, korean.errors);
}

// Findings an earlier version kept as a label followed by the tool's line still read in the
// language shown, as that version worded them.
TEST(StoredInspection, AToolsReasonKeptAfterItsLabelStillReads) {
    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    const auto readBack = [](const char *label) {
        const StoredText kept =
            StoredText::joined({StoredText::translated("ArtifactInspector", label), StoredText::outside(QStringLiteral("ERROR: x"))});
        return StoredText::fromJson(kept.toJson()).value_or(StoredText()).text();
    };
    EXPECT_EQ(readBack("apksigner 검증 실패/APK 아님 · "), QStringLiteral("apksigner verification failed/not an APK · ERROR: x"));
    EXPECT_EQ(readBack("bundletool dump manifest 실패 · "), QStringLiteral("bundletool dump manifest failed · ERROR: x"));
}

// An earlier version wrote each row in the words of its day. They are shown as they are; a label
// the verdicts give is known again, in Korean or in the language shown, and finds its explanation.
TEST(StoredInspection, ASidecarOfWordsAnEarlierVersionWroteStillReads) {
    const QByteArray earlier = R"json({
        "artifactPath": "/out/app.apk", "fileSize": 1, "inspectedAt": "2026-01-31T03:00:00Z",
        "isHealthy": false, "platform": "android", "summaryLine": "v2 · minSdk 24 · 문제 1건",
        "warnings": ["서명 인증서가 2026. 1. 5. 에 만료됐습니다"], "errors": ["keytool -printcert 실패 · boom"],
        "storedErrors": [{"context": "ArtifactInspector", "source": "검사가 끝나지 않았습니다"}, "a second one"],
        "rawOutputs": {},
        "rows": [
            {"label": "패키지", "value": "com.acme (기대 com.example.app)", "tone": "bad", "mono": true},
            {"label": "targetSdk", "value": "34 (Play 기준 36 미만)", "tone": "warn", "mono": true},
            {"label": "Signature verification", "value": "OK (apksigner)", "tone": "ok", "mono": false},
            {"label": "빌드 메모", "value": "손으로 적은 줄", "tone": "neutral", "mono": false}
        ]})json";
    const TestSupport::DisplayLanguage english(QStringLiteral("en"));
    ASSERT_TRUE(english.installed());
    const std::optional<ArtifactInspection> read = ArtifactInspection::decodeJSON(earlier);
    ASSERT_TRUE(read);
    const struct {
        const char *label, *value;
        bool explained;
    } rows[] = {
        {"Package", "com.acme (기대 com.example.app)", true},
        {"targetSdk", "34 (Play 기준 36 미만)", true},
        {"Signature verification", "OK (apksigner)", true},
        {"빌드 메모", "손으로 적은 줄", false},
    };
    ASSERT_EQ(read->rows.size(), std::size(rows));
    for (qsizetype index = 0; index < read->rows.size(); ++index) {
        const ArtifactInspection::Row &row = read->rows[index];
        const auto &expected = rows[index];
        EXPECT_EQ(row.labelText(), QString::fromUtf8(expected.label)) << expected.label;
        EXPECT_EQ(row.valueText(), QString::fromUtf8(expected.value)) << expected.label;
        EXPECT_EQ(InspectionExplanation::forInspectionRow(row.labelText(), true).has_value(), expected.explained)
            << expected.label;
    }
    EXPECT_EQ(read->rows[0].tone, Tone::bad);
    EXPECT_EQ(read->summaryLine.text(), QStringLiteral("v2 · minSdk 24 · 문제 1건"));
    // Findings in words read as they are; a stored list that does not match its words (another
    // program edited one of the two) is not believed.
    EXPECT_EQ(StoredText::texts(read->warnings), QStringList{QStringLiteral("서명 인증서가 2026. 1. 5. 에 만료됐습니다")});
    EXPECT_EQ(StoredText::texts(read->errors), QStringList{QStringLiteral("keytool -printcert 실패 · boom")});
    EXPECT_FALSE(read->isHealthy);
}
