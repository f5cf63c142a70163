// APK and AAB inspections of real artifacts, built at test time with Debian's Android tools, and
// checked against what those tools print themselves.

#include "inspection/ArtifactInspector.h"
#include "inspection/StoreListing.h"

#include "QtPrinters.h"
#include "HeldTool.h"
#include "platform/AppPaths.h"
#include "platform/ProcessRunner.h"
#include "support/DisplayLanguage.h"
#include "support/PrivateTemporaryFolder.h"
#include "support/TestSupport.h"
#include "support/inspection/AndroidFixtures.h"
#include "support/inspection/TestZipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using AI = ArtifactInspector;

namespace {

// An SDK folder whose newest release build-tools hold Debian's aapt2 and apksigner, beside a
// pre-release, a hidden folder and a plain file that must all be passed over.
struct FakeSDK {
    QTemporaryDir dir;
    QString path() const { return dir.path(); }
    explicit FakeSDK(bool withTools = true) {
        const QString tools = dir.filePath(QStringLiteral("build-tools"));
        QDir().mkpath(tools + QStringLiteral("/34.0.0"));
        QDir().mkpath(tools + QStringLiteral("/35.0.0-rc1"));
        QDir().mkpath(tools + QStringLiteral("/.99.0.0"));
        TestSupport::writeFile(tools + QStringLiteral("/36.0.0"), "not a folder");
        if (withTools) {
            QFile::link(QStringLiteral("/usr/bin/aapt2"), tools + QStringLiteral("/34.0.0/aapt2"));
            QFile::link(QStringLiteral("/usr/bin/apksigner"), tools + QStringLiteral("/34.0.0/apksigner"));
        }
    }
};

const AndroidFixtures::Artifacts &fixtures() {
    const AndroidFixtures::Artifacts &a = AndroidFixtures::artifacts();
    EXPECT_TRUE(a.error.isEmpty()) << a.error.toStdString();
    return a;
}

QString badgingValue(const QString &badging, const QString &line, const QString &attribute) {
    for (const QString &l : badging.split(QLatin1Char('\n')))
        if (l.startsWith(line))
            return AI::quotedAttribute(attribute, l).value_or(AI::prefixedValue(line, l).value_or(QString()));
    return {};
}

const ArtifactInspection::Row *row(const ArtifactInspection &inspection, const QString &label) {
    for (const auto &r : inspection.rows)
        if (r.labelText() == label)
            return &r;
    return nullptr;
}

// A JDK home whose keytool and jarsigner are the machine's and whose java stands in for bundletool
// with the shell script given: it answers the three XPath questions, then runs fullDump.
struct BundletoolHome {
    QTemporaryDir home;
    QString jar;
    explicit BundletoolHome(const QByteArray &fullDump) {
        QDir().mkpath(home.filePath(QStringLiteral("bin")));
        for (const char *tool : {"keytool", "jarsigner"})
            QFile::link(QStringLiteral("/usr/bin/") + QString::fromLatin1(tool),
                        home.filePath(QStringLiteral("bin/")) + QString::fromLatin1(tool));
        const QString java = home.filePath(QStringLiteral("bin/java"));
        TestSupport::writeFile(java, "#!/bin/sh\n"
                                     "for a in \"$@\"; do case \"$a\" in\n"
                                     "  --xpath=/manifest/@package) echo 'Picked up JAVA_TOOL_OPTIONS: -Dx'; echo com.dovenrik.sample; exit 0;;\n"
                                     "  --xpath=/manifest/@android:versionCode) echo 42; exit 0;;\n"
                                     "  --xpath=/manifest/@android:versionName) echo 1.4.2; exit 0;;\n"
                                     "esac; done\n" +
                                         fullDump);
        QFile::setPermissions(java, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        jar = home.filePath(QStringLiteral("bundletool.jar"));
        TestSupport::writeFile(jar, "PK");
    }
    QString path() const { return home.path(); }
};

} // namespace

TEST(AndroidInspection, BuildToolsChoiceAndRefusalsComeBeforeAnyTool) {
    FakeSDK sdk;
    EXPECT_EQ(AI::latestBuildTools(QStringLiteral("  ") + sdk.path() + QStringLiteral("\n")),
              QDir(sdk.path()).filePath(QStringLiteral("build-tools/34.0.0")));
    EXPECT_FALSE(AI::latestBuildTools(QString()));

    try {
        AI::inspectAPK(QStringLiteral("/no/such.apk"), sdk.path(), {}, {});
        FAIL();
    } catch (const InspectError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("산출물 파일이 없습니다: /no/such.apk"));
    }
    const QString apk = fixtures().apk;
    try {
        AI::inspectAPK(apk, QString(), {}, {});
        FAIL();
    } catch (const InspectError &error) {
        EXPECT_EQ(error.kind(), InspectError::Kind::toolMissing);
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("build-tools 를 찾지 못했습니다.")));
    }
    FakeSDK empty(false);
    try {
        AI::inspectAPK(apk, empty.path(), {}, {});
        FAIL();
    } catch (const InspectError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("apksigner ")));
    }
}

TEST(AndroidInspection, APKAgreesWithAapt2AndApksigner) {
    const auto &a = fixtures();
    FakeSDK sdk;
    const QString badging = AndroidFixtures::run(QStringLiteral("aapt2"), {QStringLiteral("dump"), QStringLiteral("badging"), a.apk});
    AI::Expectation expectation;
    expectation.playMinTargetSdk = 36;
    expectation.build = QStringLiteral(" 41 ");
    const ArtifactInspection inspection = AI::inspectAPK(a.apk, sdk.path(), {}, expectation);

    EXPECT_EQ(inspection.platform, AppPlatform::android);
    EXPECT_EQ(inspection.fileSize, QFileInfo(a.apk).size());
    EXPECT_EQ(inspection.inspectedAt.time().msec(), 0);
    EXPECT_EQ(inspection.packageName, badgingValue(badging, QStringLiteral("package:"), QStringLiteral("name")));
    EXPECT_EQ(inspection.versionCode, QStringLiteral("42"));
    EXPECT_EQ(inspection.version, QStringLiteral("1.4.2"));
    EXPECT_EQ(inspection.minSdk, QStringLiteral("24"));
    EXPECT_EQ(inspection.targetSdk, QStringLiteral("34"));
    EXPECT_EQ(inspection.appName, QStringLiteral("Dovenrik Sample"));
    EXPECT_EQ(inspection.permissions.size(), 4);
    // Debian's apksigner knows no --print-certs-pem: the older form was asked and verified it.
    EXPECT_TRUE(inspection.errors.isEmpty()) << StoredText::texts(inspection.errors).join('\n').toStdString();
    EXPECT_EQ(inspection.signatureSchemes.value(QStringLiteral("v2")), true);
    EXPECT_EQ(inspection.signatureSchemes.value(QStringLiteral("v3")), true);
    ASSERT_EQ(inspection.signers.size(), 1);
    EXPECT_TRUE(inspection.signers.first().startsWith(QStringLiteral("CN=Dovenrik Fixture, O=Dovenrik, C=KR · SHA-256 ")));
    ASSERT_TRUE(inspection.android);
    ASSERT_EQ(inspection.android->certificates.size(), 1);
    EXPECT_TRUE(inspection.android->manifest);
    EXPECT_TRUE(inspection.rawOutputs.contains(QStringLiteral("apksigner")));
    EXPECT_FALSE(inspection.rawOutputs.value(QStringLiteral("aapt2")).contains(QStringLiteral("application-label-")));

    ASSERT_TRUE(row(inspection, QStringLiteral("서명 검증")));
    EXPECT_EQ(row(inspection, QStringLiteral("서명 검증"))->valueText(), QStringLiteral("OK (apksigner)"));
    EXPECT_EQ(row(inspection, QStringLiteral("targetSdk"))->valueText(), QStringLiteral("34 (Play 기준 36 미만)"));
    EXPECT_EQ(row(inspection, QStringLiteral("versionCode"))->valueText(), QStringLiteral("42 (기대 41)"));
    EXPECT_EQ(row(inspection, QStringLiteral("versionCode"))->tone, ArtifactInspection::Tone::bad);
    EXPECT_EQ(row(inspection, QStringLiteral("평문 HTTP"))->valueText(), QStringLiteral("허용"));
    // libold.so keeps 4 KB pages.
    EXPECT_EQ(row(inspection, QStringLiteral("16KB 페이지"))->valueText(), QStringLiteral("미지원 1개"));
    EXPECT_TRUE(StoredText::texts(inspection.warnings).contains(QStringLiteral("versionCode 불일치: 기대 41 · 실제 42")));
    EXPECT_FALSE(inspection.isHealthy);
    EXPECT_TRUE(inspection.summaryLine.text().startsWith(QStringLiteral("v1 v2 v3")) || inspection.summaryLine.text().startsWith(QStringLiteral("v2 v3")))
        << inspection.summaryLine.text().toStdString();
    ASSERT_TRUE(inspection.store);
    // The badging's default-locale entry is no language of the listing.
    EXPECT_EQ(inspection.store->value(QStringLiteral("languages")).toArray(), QJsonArray{QStringLiteral("ko")});
    EXPECT_EQ(inspection.store->value(QStringLiteral("provider")).toString(), QStringLiteral("Dovenrik"));
    EXPECT_TRUE(inspection.store->value(QStringLiteral("iconPNG")).isString());
}

TEST(AndroidInspection, ACorruptedAPKFailsVerificationAsAnErrorLine) {
    FakeSDK sdk;
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.apk"));
    TestSupport::writeFile(broken, "PK\x03\x04 this is no archive");
    const ArtifactInspection inspection = AI::inspectAPK(broken, sdk.path(), {}, {});
    ASSERT_FALSE(inspection.errors.isEmpty());
    EXPECT_TRUE(StoredText::texts(inspection.errors).first().startsWith(QStringLiteral("apksigner 검증 실패/APK 아님 · ")))
        << StoredText::texts(inspection.errors).first().toStdString();
    EXPECT_EQ(row(inspection, QStringLiteral("서명 검증"))->valueText(), QStringLiteral("검증 실패/APK 아님"));
    EXPECT_TRUE(std::any_of(inspection.errors.begin(), inspection.errors.end(),
                            [](const StoredText &e) { return e.text().startsWith(QStringLiteral("aapt2 dump badging 실패 · ")); }));
    EXPECT_FALSE(inspection.isHealthy);
}

TEST(AndroidInspection, AABWithoutBundletoolReadsTheManifestThroughAapt2) {
    const PrivateTemporaryFolder temporaryFolder;
    const auto &a = fixtures();
    FakeSDK sdk;
    const ArtifactInspection inspection = AI::inspectAAB(a.aab, sdk.path(), {}, std::nullopt, {});
    EXPECT_TRUE(StoredText::texts(inspection.warnings).contains(QStringLiteral("bundletool 없음 · 일부 정보 생략")));
    // keytool and jarsigner read the JAR signature the fixture put on with jarsigner.
    ASSERT_EQ(inspection.signers.size(), 1);
    EXPECT_TRUE(inspection.signers.first().startsWith(QStringLiteral("CN=Dovenrik Fixture, O=Dovenrik, C=KR · SHA-256 ")));
    EXPECT_TRUE(inspection.signers.first().endsWith(QStringLiteral("…")));
    EXPECT_EQ(row(inspection, QStringLiteral("JAR 서명"))->valueText(), QStringLiteral("OK (keytool)"));
    EXPECT_EQ(row(inspection, QStringLiteral("jarsigner 검증"))->valueText(), QStringLiteral("jar verified."));
    EXPECT_EQ(row(inspection, QStringLiteral("난독화 매핑 포함"))->valueText(), QStringLiteral("예"));
    EXPECT_EQ(inspection.abis, QStringList{QStringLiteral("x86_64")});
    EXPECT_EQ(inspection.packageName, QStringLiteral("com.dovenrik.sample")) << StoredText::texts(inspection.errors).join('\n').toStdString();
    EXPECT_EQ(inspection.versionCode, QStringLiteral("42"));
    EXPECT_TRUE(inspection.summaryLine.text().startsWith(QStringLiteral("JAR 서명 OK · 매핑 포함"))) << inspection.summaryLine.text().toStdString();
    EXPECT_TRUE(inspection.rawOutputs.contains(QStringLiteral("keytool")));
    EXPECT_TRUE(inspection.rawOutputs.contains(QStringLiteral("jarsigner")));
    // No temporary folder of the fallback stays behind.
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("Dovenrik-aab-*")}, QDir::Dirs).isEmpty());
}

TEST(AndroidInspection, TheAABFallbackFolderIsOneTheStartUpSweepRemovesAfterAKill) {
    const PrivateTemporaryFolder temporaryFolder;
    const auto &a = fixtures();
    FakeSDK sdk;
    const InspectionToolPaths saved = InspectionToolPaths::current();
    HeldTool held(saved.zip);
    InspectionToolPaths paths = saved;
    paths.zip = HeldTool::path();
    InspectionToolPaths::setCurrent(paths);
    QStringList swept;
    TestSupport::cancelOnceStarted([&] { AI::inspectAAB(a.aab, sdk.path(), {}, std::nullopt, {}); },
                                   [&] { return held.reached(); },
                                   [&] {
                                       swept = AppPaths::sweepLeftoverTemporaryFolders();
                                       held.release();
                                   });
    InspectionToolPaths::setCurrent(saved);
    ASSERT_EQ(swept.size(), 1);
    EXPECT_TRUE(QFileInfo(swept.first()).fileName().startsWith(QStringLiteral("Dovenrik-aab-")));
}

TEST(AndroidInspection, TheAABFallbackChecksTheManifestsSizeBeforeUnpackingIt) {
    const PrivateTemporaryFolder temporaryFolder;
    QTemporaryDir dir;
    // 2.9 MB that would unpack to 3 GB, as a manifest.
    TestZipWriter zip;
    zip.add(TestZipWriter::zeros("base/manifest/AndroidManifest.xml", 3000000000u));
    zip.add(QStringLiteral("base/resources.pb"), "table");
    const QString aab = dir.filePath(QStringLiteral("bomb.aab"));
    TestSupport::writeFile(aab, zip.finish());
    try {
        AI::readAABManifestFallback(aab, QStringLiteral("/usr/bin/aapt2"), std::make_shared<ProcessRunner::RunControl>());
        ADD_FAILURE() << "read";
    } catch (const DovenrikError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("AAB 안의 base/manifest/AndroidManifest.xml 이 너무 큽니다 (3000000000 바이트)"));
    }
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("Dovenrik-aab-*")}, QDir::Dirs).isEmpty());
}

TEST(AndroidInspection, AABWithNeitherBundletoolNorBuildToolsStillReportsSignatureAndArchive) {
    const auto &a = fixtures();
    const ArtifactInspection inspection = AI::inspectAAB(a.aab, QString(), {}, std::nullopt, {});
    EXPECT_TRUE(StoredText::texts(inspection.warnings).contains(QStringLiteral("bundletool 없음 · 일부 정보 생략")));
    EXPECT_EQ(StoredText::texts(inspection.errors),
              QStringList{QStringLiteral("build-tools/aapt2 없음 · bundletool 없이 AAB 매니페스트를 읽을 수 없습니다")});
    EXPECT_FALSE(inspection.packageName);
    EXPECT_EQ(row(inspection, QStringLiteral("JAR 서명"))->valueText(), QStringLiteral("OK (keytool)"));
    ASSERT_TRUE(inspection.android);
    EXPECT_FALSE(inspection.android->composition.isEmpty());
}

TEST(AndroidInspection, UnsignedAABAndAManifestMissingFromTheBundle) {
    const PrivateTemporaryFolder temporaryFolder;
    FakeSDK sdk;
    QTemporaryDir dir;
    const QString stage = dir.filePath(QStringLiteral("stage"));
    TestSupport::writeFile(stage + QStringLiteral("/base/dex/classes.dex"), "dex\n035");
    const QString aab = dir.filePath(QStringLiteral("bare.aab"));
    bool ok = false;
    AndroidFixtures::run(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), aab, QStringLiteral("base")}, &ok, stage);
    ASSERT_TRUE(ok);
    const ArtifactInspection inspection = AI::inspectAAB(aab, sdk.path(), {}, std::nullopt, {});
    EXPECT_EQ(row(inspection, QStringLiteral("JAR 서명"))->valueText(), QStringLiteral("서명 없음(JAR)"));
    EXPECT_TRUE(inspection.signers.isEmpty());
    EXPECT_TRUE(StoredText::texts(inspection.errors).contains(
        QStringLiteral("AAB 매니페스트 읽기 (aapt2 대체 경로) 실패 · base/manifest/AndroidManifest.xml 이 AAB 안에 없습니다")))
        << StoredText::texts(inspection.errors).join('\n').toStdString();
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("Dovenrik-aab-*")}, QDir::Dirs).isEmpty());
}

// bundletool itself is a download; its "dump manifest" answers come from a stand-in java that
// prints what bundletool prints, while keytool and jarsigner are the JDK's own.
TEST(AndroidInspection, AABThroughBundletoolUsesTheXPathAnswersWhenTheFullDumpFails) {
    const auto &a = fixtures();
    const BundletoolHome home(
        "echo 'Exception in thread \"main\" com.android.tools.build.bundletool.model.exceptions.InvalidBundleException: bad proto' >&2\n"
        "exit 1\n");
    const QString &jar = home.jar;

    FakeSDK sdk;
    const ArtifactInspection inspection = AI::inspectAAB(a.aab, sdk.path(), home.path(), jar, {});
    EXPECT_EQ(inspection.packageName, QStringLiteral("com.dovenrik.sample"));
    EXPECT_EQ(inspection.versionCode, QStringLiteral("42"));
    EXPECT_EQ(inspection.version, QStringLiteral("1.4.2"));
    EXPECT_TRUE(StoredText::texts(inspection.warnings).contains(QStringLiteral(
        "bundletool 실행 실패 · aapt2 대체 경로로 읽음 (일부 정보 생략) · InvalidBundleException: bad proto")))
        << StoredText::texts(inspection.warnings).join('\n').toStdString();
    for (const QString &error : StoredText::texts(inspection.errors))
        EXPECT_FALSE(error.startsWith(QStringLiteral("bundletool dump manifest 실패"))) << error.toStdString();
    EXPECT_TRUE(inspection.rawOutputs.value(QStringLiteral("bundletool"))
                    .startsWith(QStringLiteral("package=com.dovenrik.sample\nversionCode=42\nversionName=1.4.2")));
    EXPECT_EQ(row(inspection, QStringLiteral("JAR 서명"))->valueText(), QStringLiteral("OK (keytool)"));
}

// The manifest bundletool prints says nothing of languages, launcher icons or device features:
// those come from the base module's badging, read whichever way the manifest was.
TEST(AndroidInspection, AnAABReadThroughBundletoolStillListsItsLanguagesIconAndFeatures) {
    const PrivateTemporaryFolder temporaryFolder;
    const auto &a = fixtures();
    const BundletoolHome home("echo '<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\" "
                              "package=\"com.dovenrik.sample\" android:versionCode=\"42\" android:versionName=\"1.4.2\">'\n"
                              "echo '  <uses-sdk android:minSdkVersion=\"24\" android:targetSdkVersion=\"34\"/>'\n"
                              "echo '  <application android:label=\"@string/alias\"/>'\n"
                              "echo '</manifest>'\n");
    const QString &jar = home.jar;

    FakeSDK sdk;
    const ArtifactInspection inspection = AI::inspectAAB(a.aab, sdk.path(), home.path(), jar, {});
    EXPECT_EQ(inspection.packageName, QStringLiteral("com.dovenrik.sample")) << StoredText::texts(inspection.errors).join('\n').toStdString();
    // bundletool names the label's resource; the store name is what the badging resolved it to.
    EXPECT_EQ(inspection.appName, QStringLiteral("Dovenrik Sample"));
    for (const QString &warning : StoredText::texts(inspection.warnings))
        EXPECT_FALSE(warning.startsWith(QStringLiteral("bundletool 실행 실패"))) << warning.toStdString();
    ASSERT_TRUE(inspection.store);
    const std::optional<StoreListing> listing = StoreListing::fromJson(*inspection.store);
    ASSERT_TRUE(listing);
    EXPECT_TRUE(listing->languages.contains(QStringLiteral("ko"))) << listing->languages.join(',').toStdString();
    EXPECT_TRUE(listing->iconPNG.has_value());
    ASSERT_TRUE(inspection.android);
    EXPECT_FALSE(inspection.android->features.isEmpty());
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("Dovenrik-aab-*")}, QDir::Dirs).isEmpty());
}

TEST(AndroidInspection, AHungToolIsStoppedAndReportedAsAFailedStep) {
    QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("hang"));
    TestSupport::writeFile(tool, "#!/bin/sh\necho started\nexec sleep 60\n");
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    InspectionToolPaths paths = InspectionToolPaths::current();
    const InspectionToolPaths saved = paths;
    paths.runLimit = std::chrono::milliseconds(300);
    InspectionToolPaths::setCurrent(paths);
    const AI::CapturedRun run = AI::runCapturingOutput(tool, {}, dir.path(), {});
    const AI::ProcessResult split = AI::runSplit(tool, {});
    InspectionToolPaths::setCurrent(saved);
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.text.contains(QStringLiteral("started"))) << run.text.toStdString();
    EXPECT_EQ(split.status, -1);
    EXPECT_FALSE(split.standardError.isEmpty());

    const AI::ProcessResult missing = AI::runSplit(QStringLiteral("/no/such/tool"), {});
    EXPECT_EQ(missing.status, -1);
    EXPECT_TRUE(missing.standardError.startsWith(QStringLiteral("/no/such/tool"))) << missing.standardError.toStdString();
}

// A tool that could not start is reported with the system's reason, kept as what it says: the
// inspection made in Korean reads in the display language chosen since.
TEST(AndroidInspection, AToolThatCouldNotStartReadsInTheLanguageChosenSince) {
    const auto &a = fixtures();
    // SDKs with one of their tools a script whose interpreter is not there (the file is
    // executable, its start fails), the other Debian's.
    FakeSDK aapt2Broken(false), apksignerBroken(false);
    const auto breakTool = [](FakeSDK &sdk, const QString &broken) {
        const QString tools = sdk.dir.filePath(QStringLiteral("build-tools/34.0.0/"));
        for (const QString &tool : {QStringLiteral("aapt2"), QStringLiteral("apksigner")})
            if (tool != broken)
                QFile::link(QStringLiteral("/usr/bin/") + tool, tools + tool);
        TestSupport::writeFile(tools + broken, "#!/nowhere/sh\n");
        QFile::setPermissions(tools + broken, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return tools + broken;
    };
    const QString aapt2 = breakTool(aapt2Broken, QStringLiteral("aapt2"));
    const QString apksigner = breakTool(apksignerBroken, QStringLiteral("apksigner"));
    // A JDK without java, beside keytool and jarsigner, for the AAB's bundletool.
    QTemporaryDir jdk;
    QDir().mkpath(jdk.filePath(QStringLiteral("bin")));
    for (const QString &tool : {QStringLiteral("keytool"), QStringLiteral("jarsigner")})
        QFile::link(QStringLiteral("/usr/bin/") + tool, jdk.filePath(QStringLiteral("bin/")) + tool);
    const QString jar = jdk.filePath(QStringLiteral("bundletool.jar"));
    TestSupport::writeFile(jar, "PK");
    const QString java = jdk.filePath(QStringLiteral("bin/java"));
    FakeSDK sdk;

    const struct {
        const char *name;
        ArtifactInspection inspection;
        QList<StoredText> ArtifactInspection::*list;
        QString korean, english;
    } cases[] = {
        {"aapt2", AI::inspectAPK(a.apk, aapt2Broken.path(), {}, {}), &ArtifactInspection::errors,
         QStringLiteral("aapt2 dump badging 실패 · 프로세스 실행 실패: %1: 파일이나 폴더가 없습니다").arg(aapt2),
         QStringLiteral("aapt2 dump badging failed — Running the process failed: %1: No such file or folder")
             .arg(aapt2)},
        {"apksigner", AI::inspectAPK(a.apk, apksignerBroken.path(), {}, {}), &ArtifactInspection::errors,
         QStringLiteral("apksigner 검증 실패/APK 아님 · 프로세스 실행 실패: %1: 파일이나 폴더가 없습니다")
             .arg(apksigner),
         QStringLiteral(
             "apksigner verification failed or not an APK — Running the process failed: %1: No such file or folder")
             .arg(apksigner)},
        {"bundletool's java", AI::inspectAAB(a.aab, sdk.path(), jdk.path(), jar, {}), &ArtifactInspection::warnings,
         QStringLiteral("bundletool 실행 실패 · aapt2 대체 경로로 읽음 (일부 정보 생략) · %1: 파일이나 폴더가 없습니다")
             .arg(java),
         QStringLiteral(
             "bundletool failed, so the AAB was read with aapt2 instead (some details left out) — %1: No such "
             "file or folder")
             .arg(java)},
    };
    for (const auto &c : cases) {
        const QList<StoredText> &said = c.inspection.*c.list;
        const auto found = std::find_if(said.begin(), said.end(), [&](const StoredText &t) { return t.text() == c.korean; });
        ASSERT_NE(found, said.end()) << c.name << ": " << StoredText::texts(said).join('\n').toStdString();
        const QJsonValue kept = found->toJson();
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        const std::optional<StoredText> read = StoredText::fromJson(kept);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->text(), c.english) << c.name;
    }
}
