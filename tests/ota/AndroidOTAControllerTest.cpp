#include "ota/AndroidOTAController.h"
#include "platform/Defaults.h"
#include "OTAControllerFakes.h"
#include "OTATestSupport.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>

using Output = AndroidOTADistribution::Output;
using Request = AndroidOTAController::Request;
using Tone = ArtifactInspection::Tone;

namespace {

ArtifactInspection apkInspection(std::optional<QString> packageName) {
    ArtifactInspection a = ArtifactInspection::create(AppPlatform::android, QStringLiteral("/x.apk"), 1);
    a.packageName = std::move(packageName);
    a.version = QStringLiteral("3.0");
    a.versionCode = QStringLiteral("300");
    a.appName = QStringLiteral("Ledger");
    a.minSdk = QStringLiteral("24");
    a.rows = {{QStringLiteral("testOnly"), QStringLiteral("예"), Tone::bad, false}};
    return a;
}

class AndroidOTA : public HeldGenerator<AndroidOTAController> {
protected:
    std::unique_ptr<AndroidOTAController> ready(const QString &path, std::optional<QString> packageName) {
        auto c = make();
        AndroidOTAConfig config;
        config.apkURL = QStringLiteral("https://host/dl/");
        c->setConfig(config);
        reads.prepare(path, apkInspection(std::move(packageName)));
        c->accept(path);
        reads.release(path);
        c->waitForBackgroundWork();
        return c;
    }
};

} // namespace

TEST_F(AndroidOTA, AcceptsAPKsAndSaysWhyOthersAreRefused) {
    auto c = make();
    c->accept(temp.filePath(QStringLiteral("app.AAB")));
    EXPECT_EQ(c->readError(), QStringLiteral("AAB 는 기기에 바로 설치할 수 없습니다. 같은 빌드의 APK(예: universal APK)를 선택하세요."));
    c->accept(temp.filePath(QStringLiteral("app.zip")));
    EXPECT_EQ(c->readError(), QStringLiteral("APK 파일만 받습니다: app.zip"));
    EXPECT_TRUE(c->artifactPath().isEmpty());
    EXPECT_EQ(c->readGeneration(), 0);

    const QString apk = temp.filePath(QStringLiteral("Ledger.APK"));
    reads.prepare(apk, apkInspection(QStringLiteral("com.example.ledger")));
    c->accept(apk);
    EXPECT_TRUE(c->readError().isEmpty());
    EXPECT_EQ(c->blockingReason(), QStringLiteral("APK 정보를 읽는 중입니다."));
    reads.release(apk);
    c->waitForBackgroundWork();
    EXPECT_EQ(c->identifier(), QStringLiteral("com.example.ledger"));
    EXPECT_EQ(c->version(), QStringLiteral("3.0"));
    EXPECT_EQ(c->build(), QStringLiteral("300"));
    EXPECT_EQ(c->minSdk(), QStringLiteral("24"));
    EXPECT_EQ(c->readWarnings().size(), 1);
    EXPECT_EQ(c->blockingReason(), QStringLiteral("APK URL을 https 주소로 입력하세요."));
}

TEST_F(AndroidOTA, AReadWithoutPackageNameFillsTheRestAndAsksForOne) {
    const QString apk = temp.filePath(QStringLiteral("Ledger.apk"));
    auto c = ready(apk, std::nullopt);
    EXPECT_EQ(c->readError(),
              QStringLiteral("APK 정보를 읽지 못했습니다 (Android SDK build-tools 가 필요합니다) — 아래 값을 직접 입력하세요."));
    EXPECT_EQ(c->appName(), QStringLiteral("Ledger"));
    EXPECT_EQ(c->readWarnings().size(), 1);
    EXPECT_EQ(c->blockingReason(), QStringLiteral("패키지 이름을 입력하세요."));
    c->setIdentifier(QStringLiteral(" \t"));
    EXPECT_EQ(c->blockingReason(), QStringLiteral("패키지 이름을 입력하세요."));
    c->setIdentifier(QStringLiteral("com.x"));
    EXPECT_EQ(c->blockingReason(), std::nullopt);
    AndroidOTAConfig neither = c->config();
    neither.writeHTML = neither.writeQR = false;
    c->setConfig(neither);
    EXPECT_EQ(c->blockingReason(), QStringLiteral("install.html 과 QR 코드 중 하나는 만들어야 합니다."));

    // A failing read leaves the details and empties the warnings.
    const QString broken = temp.filePath(QStringLiteral("broken.apk"));
    reads.prepare(broken, std::nullopt, QStringLiteral("ZIP 이 아닙니다"));
    c->accept(broken);
    EXPECT_TRUE(c->readWarnings().isEmpty());
    reads.release(broken);
    c->waitForBackgroundWork();
    EXPECT_EQ(c->readError(), QStringLiteral("APK 정보를 읽지 못했습니다: ZIP 이 아닙니다 — 아래 값을 직접 입력하세요."));
    EXPECT_EQ(c->identifier(), QStringLiteral("com.x"));
    EXPECT_TRUE(c->readWarnings().isEmpty());
}

TEST_F(AndroidOTA, SigningWarningsFromTheInspectionRows) {
    const QString failed = QStringLiteral("서명 검증에 실패한 APK 는 기기에 설치되지 않습니다.");
    const QString testOnly = QStringLiteral("testOnly APK 는 브라우저로 내려받아 설치할 수 없습니다 (adb install -t 만 가능).");
    const QString debugKey = QStringLiteral("디버그 키로 서명돼 있습니다. 릴리스 키로 서명한 앱이 설치된 기기에는 업데이트로 설치되지 않습니다.");
    const ArtifactInspection::Row testOnlyBad{QStringLiteral("testOnly"), QStringLiteral("예"), Tone::bad, false};
    const ArtifactInspection::Row signatureBad{QStringLiteral("서명 검증"), QStringLiteral("검증 실패/APK 아님"), Tone::bad, false};
    const ArtifactInspection::Row debugOk{QStringLiteral("서명 키"), QStringLiteral("디버그 키 (CN=Android Debug)"), Tone::ok, false};
    const ArtifactInspection::Row otherBad{QStringLiteral("targetSdk"), QStringLiteral("30"), Tone::bad, false};
    const ArtifactInspection::Row testOnlyWarn{QStringLiteral("testOnly"), QStringLiteral("예"), Tone::warn, false};
    const struct {
        QList<ArtifactInspection::Row> rows;
        QStringList expected;
    } cases[] = {
        {{testOnlyBad, debugOk, signatureBad}, {testOnly, failed, debugKey}},
        {{signatureBad, testOnlyBad}, {failed, testOnly}},
        {{debugOk, debugOk}, {debugKey}},
        {{otherBad, testOnlyWarn}, {}},
        {{}, {}},
    };
    for (const auto &c : cases) {
        ArtifactInspection inspection = apkInspection(QStringLiteral("p"));
        inspection.rows = c.rows;
        EXPECT_EQ(AndroidOTAWriter::deriveSigningWarnings(inspection), c.expected) << c.rows.size();
    }
}

TEST_F(AndroidOTA, MakingCopyingAndRevealing) {
    const QString apk = OTATest::makeArtifact(temp.filePath(QStringLiteral("Ledger 3.apk")));
    RecordingReveal reveal;
    ManualTimers timers;
    auto c = ready(apk, QStringLiteral(" com.example.ledger "));
    c->toast().setScheduler(timers.scheduler());
    c->setAppName(QStringLiteral("   "));
    c->setNotes(QStringLiteral("a\nb"));
    c->revealInFinder();
    EXPECT_EQ(reveal.revealed, QStringList{apk});

    const QString page = temp.filePath(QStringLiteral("page.html")), qr = temp.filePath(QStringLiteral("qr.png"));
    TestSupport::writeFile(qr, "png");
    Output written;
    written.apkURL = QStringLiteral("https://host/dl/Ledger%203.apk");
    written.qrPath = qr;
    writes.prepare(apk, written);
    c->generate();
    EXPECT_TRUE(c->isGenerating());
    writes.release(apk);
    c->waitForBackgroundWork();
    ASSERT_TRUE(c->output().has_value());
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].appName, QStringLiteral("Ledger 3")) << "a blank name falls back to the APK's";
    EXPECT_EQ(requests[0].identifier, QStringLiteral("com.example.ledger"));
    EXPECT_EQ(requests[0].changelog, (QStringList{"a", "b"}));
    EXPECT_EQ(c->appName(), QStringLiteral("   ")) << "the field itself stays as typed";

    c->copyInstallAddress();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), written.apkURL);
    EXPECT_EQ(c->toastMessage(), QStringLiteral("APK 주소 복사됨"));
    c->revealInFinder();
    EXPECT_EQ(reveal.revealed.last(), qr) << "without a page the QR code is shown";

    written.pageURL = QStringLiteral("https://host/dl/Ledger%203.install.html");
    written.htmlPath = page;
    TestSupport::writeFile(page, "html");
    writes.prepare(apk, written);
    c->generate();
    writes.release(apk);
    c->waitForBackgroundWork();
    c->copyInstallAddress();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), *written.pageURL);
    EXPECT_EQ(c->toastMessage(), QStringLiteral("설치 페이지 주소 복사됨"));
    c->revealInFinder();
    EXPECT_EQ(reveal.revealed.last(), page);

    writes.prepare(apk, std::nullopt, QStringLiteral("쓰기 금지"));
    c->generate();
    writes.release(apk);
    c->waitForBackgroundWork();
    EXPECT_EQ(c->generateError(), QStringLiteral("설치 파일을 만들지 못했습니다: 쓰기 금지"));
    EXPECT_FALSE(c->output().has_value());
}

TEST_F(AndroidOTA, SettingsAndTheDefaultWriter) {
    auto fresh = make();
    EXPECT_EQ(fresh->config(), AndroidOTAConfig{});
    EXPECT_FALSE(defaults.contains(AndroidOTAWriter::configKey));
    AndroidOTAConfig config;
    config.apkURL = QStringLiteral("https://host/dl/");
    config.title = QStringLiteral("Ledger β");
    config.writeQR = false;
    fresh->setConfig(config);
    EXPECT_EQ(AndroidOTAController::loadConfig(defaults), config);
    defaults.setJsonText(AndroidOTAWriter::configKey, QJsonDocument::fromJson(R"({"writeQR":"no"})").object());
    EXPECT_EQ(AndroidOTAController::loadConfig(defaults), AndroidOTAConfig{});
    EXPECT_TRUE(defaults.contains(AndroidOTAWriter::configKey + QStringLiteral(".unreadable")));

    const QString apk = OTATest::makeArtifact(temp.filePath(QStringLiteral("out/Ledger.apk")));
    Request request;
    request.artifactPath = apk;
    request.identifier = QStringLiteral("com.example.ledger");
    request.appName = QStringLiteral("Ledger");
    request.config = config;
    const Output output = AndroidOTAWriter::write(request);
    const QString folder = temp.filePath(QStringLiteral("out/Ledger_OTA"));
    EXPECT_EQ(output.htmlPath, folder + QStringLiteral("/Ledger.install.html"));
    EXPECT_FALSE(output.qrPath.has_value());
    EXPECT_EQ(TestSupport::readFile(folder + QStringLiteral("/Ledger.apk")), TestSupport::readFile(apk));
    EXPECT_TRUE(QString::fromUtf8(TestSupport::readFile(*output.htmlPath)).contains(QStringLiteral("<h1>Ledger β</h1>")));
}
