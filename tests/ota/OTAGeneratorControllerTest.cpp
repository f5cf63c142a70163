#include "ota/OTADistribution.h"
#include "ota/OTAGeneratorController.h"
#include "platform/Defaults.h"
#include "OTAControllerFakes.h"
#include "OTATestSupport.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>

using GeneratorOutput = OTADistribution::OTAOutput;
using GeneratorRequest = OTAGeneratorController::Request;

namespace {

ArtifactInspection inspection(const QString &bundleID, const QString &version = QStringLiteral("1.0")) {
    ArtifactInspection a = ArtifactInspection::create(AppPlatform::ios, QStringLiteral("/x.ipa"), 1);
    a.bundleID = bundleID;
    a.version = version;
    a.build = QStringLiteral("9");
    a.appName = QStringLiteral("Mosaic");
    a.profileKind = QStringLiteral("Ad Hoc");
    a.store = QJsonObject{{QStringLiteral("iconPNG"), QString::fromLatin1(QByteArray("png").toBase64())}};
    return a;
}

GeneratorOutput output(const QString &manifestPath, std::optional<QString> pageURL) {
    GeneratorOutput o;
    o.manifestPath = manifestPath;
    o.installLink = QStringLiteral("itms-services://?action=download-manifest&url=x");
    o.installPageURL = std::move(pageURL);
    return o;
}

class IOSOTA : public HeldGenerator<OTAGeneratorController> {
protected:
    QString ipa(const QString &name) const { return temp.filePath(name); }

    // A controller with an IPA read and a valid address, ready to make files.
    std::unique_ptr<OTAGeneratorController> ready(const QString &path) {
        auto c = make();
        OTAConfig config = c->config();
        config.ipaURL = QStringLiteral("https://host/dl/");
        c->setConfig(config);
        reads.prepare(path, inspection(QStringLiteral("com.example.app")));
        c->accept(path);
        reads.release(path);
        EXPECT_TRUE(TestSupport::waitUntil([&] { return !c->isReading(); }));
        return c;
    }
};

} // namespace

TEST_F(IOSOTA, SettingsLoadEnabledAndSaveAtOnce) {
    auto fresh = make();
    EXPECT_TRUE(fresh->config().enabled);
    EXPECT_TRUE(fresh->config().writeHTML && fresh->config().writeQR);
    EXPECT_TRUE(fresh->config().ipaURL.isEmpty());
    EXPECT_FALSE(defaults.contains(IOSOTAWriter::configKey)) << "creation saved the settings";

    OTAConfig off = fresh->config();
    off.enabled = false;
    off.ipaURL = QStringLiteral("https://host/a.ipa");
    off.writeQR = false;
    fresh->setConfig(off);
    const auto stored = OTAConfig::fromJson(*defaults.jsonText(IOSOTAWriter::configKey));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->enabled);
    EXPECT_EQ(stored->ipaURL, off.ipaURL);
    EXPECT_FALSE(stored->writeQR);
    EXPECT_TRUE(fresh->config().enabled);

    defaults.setJsonText(IOSOTAWriter::configKey,
                         QJsonDocument::fromJson(R"({"enabled":false,"ipaURL":"https://h/x.ipa","writeHTML":false})").object());
    const OTAConfig loaded = OTAGeneratorController::loadConfig(defaults);
    EXPECT_TRUE(loaded.enabled);
    EXPECT_EQ(loaded.ipaURL, QStringLiteral("https://h/x.ipa"));
    EXPECT_FALSE(loaded.writeHTML);

    // Unreadable settings give the defaults and are kept aside before anything overwrites them.
    defaults.setJsonText(IOSOTAWriter::configKey, QJsonDocument::fromJson(R"({"title":7})").object());
    EXPECT_EQ(OTAGeneratorController::loadConfig(defaults).title, QString());
    EXPECT_TRUE(defaults.contains(IOSOTAWriter::configKey + QStringLiteral(".unreadable")));
}

TEST_F(IOSOTA, OnlyIPAsAreReadAndTheNewestReadWins) {
    auto c = make();
    c->setIdentifier(QStringLiteral("typed"));
    const QString first = ipa(QStringLiteral("First.IPA")), second = ipa(QStringLiteral("second.ipa"));
    reads.prepare(first, inspection(QStringLiteral("com.first")));
    reads.prepare(second, inspection(QStringLiteral("com.second"), QStringLiteral("2.0")));
    c->accept(first);
    EXPECT_TRUE(c->isReading());
    EXPECT_EQ(c->identifier(), QStringLiteral("typed")) << "a read started is not a read applied";
    c->accept(second);
    EXPECT_EQ(c->readGeneration(), 2);
    EXPECT_EQ(c->writeGeneration(), 2);
    EXPECT_EQ(c->artifactPath(), second);

    // A refused file leaves the chosen IPA and the running read alone.
    c->accept(ipa(QStringLiteral("app.apk")));
    EXPECT_EQ(c->readError(), QStringLiteral("IPA 파일만 받습니다: app.apk"));
    EXPECT_EQ(c->artifactPath(), second);
    EXPECT_TRUE(c->isReading());

    reads.release(second);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c->isReading(); }));
    EXPECT_EQ(c->identifier(), QStringLiteral("com.second"));
    EXPECT_EQ(c->version(), QStringLiteral("2.0"));
    EXPECT_EQ(c->profileKind(), QStringLiteral("Ad Hoc"));
    EXPECT_EQ(c->iconPNG(), QByteArray("png"));
    EXPECT_EQ(c->readError(), QStringLiteral("IPA 파일만 받습니다: app.apk")) << "a successful read keeps the refusal";
    // The first read ends last and changes nothing.
    reads.release(first);
    c->waitForBackgroundWork();
    EXPECT_EQ(c->identifier(), QStringLiteral("com.second"));

    // A failed read keeps the details for the user to correct and replaces the refusal.
    const QString broken = ipa(QStringLiteral("broken.ipa"));
    reads.prepare(broken, std::nullopt, QStringLiteral("압축을 풀 수 없습니다"));
    c->accept(broken);
    EXPECT_FALSE(c->profileKind() || c->iconPNG());
    reads.release(broken);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c->isReading(); }));
    EXPECT_EQ(c->readError(), QStringLiteral("IPA 정보를 읽지 못했습니다: 압축을 풀 수 없습니다 — 아래 값을 직접 입력하세요."));
    EXPECT_EQ(c->identifier(), QStringLiteral("com.second"));
    EXPECT_EQ(c->blockingReason(), QStringLiteral("OTA IPA URL을 https 주소로 입력하세요.")) << "a read error does not block";
}

TEST_F(IOSOTA, BlockingReasonsInOrder) {
    auto c = make();
    EXPECT_EQ(c->blockingReason(), QStringLiteral("IPA 파일을 선택하세요."));
    const QString path = ipa(QStringLiteral("a.ipa"));
    ArtifactInspection noBundle = inspection(QString());
    noBundle.bundleID.reset();
    noBundle.store.reset();
    reads.prepare(path, noBundle);
    c->accept(path);
    EXPECT_EQ(c->blockingReason(), QStringLiteral("IPA 정보를 읽는 중입니다."));
    reads.release(path);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c->isReading(); }));
    EXPECT_FALSE(c->iconPNG().has_value());
    EXPECT_EQ(c->blockingReason(), QStringLiteral("번들 ID 를 입력하세요."));
    c->setIdentifier(QStringLiteral("   "));
    EXPECT_EQ(c->blockingReason(), QStringLiteral("번들 ID 를 입력하세요."));
    c->setIdentifier(QStringLiteral("com.x"));
    EXPECT_EQ(c->blockingReason(), QStringLiteral("OTA IPA URL을 https 주소로 입력하세요."));
    OTAConfig config = c->config();
    config.ipaURL = QStringLiteral("https://host/a.ipa");
    c->setConfig(config);
    EXPECT_EQ(c->blockingReason(), std::nullopt);
    c->generate();
    EXPECT_EQ(c->blockingReason(), QStringLiteral("설치 파일을 만드는 중입니다."));
    writes.prepare(path, output(QStringLiteral("/m"), std::nullopt));
    writes.release(path);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c->isGenerating(); }));
}

TEST_F(IOSOTA, MakingFilesAndDroppingAStaleWrite) {
    const QString path = ipa(QStringLiteral("App.ipa"));
    auto c = ready(path);
    c->setIdentifier(QStringLiteral("  com.example.app \n"));
    c->setAppName(QStringLiteral(" Mosaic "));
    c->setNotes(QStringLiteral(" one \r\n\r\n\ttwo "));
    writes.prepare(path, std::nullopt, QStringLiteral("디스크가 가득 찼습니다"));
    c->generate();
    EXPECT_TRUE(c->isGenerating());
    c->generate(); // blocked while the first runs
    writes.release(path);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !c->isGenerating(); }));
    EXPECT_EQ(c->generateError(), QStringLiteral("설치 파일을 만들지 못했습니다: 디스크가 가득 찼습니다"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].identifier, QStringLiteral("com.example.app"));
    EXPECT_EQ(requests[0].appName, QStringLiteral("Mosaic"));
    EXPECT_EQ(requests[0].changelog, (QStringList{"one", "two"}));
    EXPECT_EQ(requests[0].config, c->config());
    EXPECT_EQ(requests[0].iconPNG, QByteArray("png"));

    writes.prepare(path, output(QStringLiteral("/m"), QStringLiteral("https://host/dl/App.install.html")));
    c->generate();
    EXPECT_TRUE(c->generateError().isEmpty());
    // Another IPA chosen while the write runs: the page leaves the making state at once, and the
    // write's result never shows.
    const QString other = ipa(QStringLiteral("Other.ipa"));
    reads.prepare(other, inspection(QStringLiteral("com.other")));
    c->accept(other);
    EXPECT_FALSE(c->isGenerating());
    writes.release(path);
    reads.release(other);
    c->waitForBackgroundWork();
    EXPECT_FALSE(c->output().has_value());
    EXPECT_FALSE(c->isReading());
    EXPECT_EQ(c->identifier(), QStringLiteral("com.other"));
}

TEST_F(IOSOTA, CopyRevealAndToasts) {
    const QString path = ipa(QStringLiteral("App.ipa"));
    OTATest::makeArtifact(path);
    RecordingReveal reveal;
    ManualTimers timers;
    auto c = make();
    c->toast().setScheduler(timers.scheduler());
    c->revealInFinder();
    c->copyInstallAddress();
    EXPECT_TRUE(reveal.revealed.isEmpty());
    EXPECT_TRUE(c->toastMessage().isEmpty());

    c = ready(path);
    c->toast().setScheduler(timers.scheduler());
    c->revealInFinder();
    EXPECT_EQ(reveal.revealed, QStringList{path}) << "without output the IPA is shown";

    const QString manifest = temp.filePath(QStringLiteral("App.manifest.plist"));
    TestSupport::writeFile(manifest, "m");
    writes.prepare(path, output(manifest, QStringLiteral("https://host/dl/App.install.html")));
    c->generate();
    writes.release(path);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c->output().has_value(); }));
    c->revealInFinder();
    EXPECT_EQ(reveal.revealed.last(), manifest);
    c->copyInstallAddress();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://host/dl/App.install.html"));
    EXPECT_EQ(c->toastMessage(), QStringLiteral("설치 페이지 주소 복사됨"));

    writes.prepare(path, output(manifest, std::nullopt));
    c->generate();
    writes.release(path);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c->output().has_value(); }));
    c->copyInstallAddress();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("itms-services://?action=download-manifest&url=x"));
    EXPECT_EQ(c->toastMessage(), QStringLiteral("설치 링크 복사됨"));

    // The first toast's timer does not clear the newer one; the newer one's does.
    timers.fire(0);
    EXPECT_EQ(c->toastMessage(), QStringLiteral("설치 링크 복사됨"));
    timers.fire(1);
    EXPECT_TRUE(c->toastMessage().isEmpty());
    // The same text twice: the first timer finds it still showing and clears it.
    c->showToast(QStringLiteral("a"));
    c->showToast(QStringLiteral("a"));
    timers.fire(2);
    EXPECT_TRUE(c->toastMessage().isEmpty());

    QFile::remove(manifest);
    const int shown = reveal.revealed.size();
    c->revealInFinder();
    EXPECT_EQ(reveal.revealed.size(), shown) << "a missing manifest is not shown";
}

TEST_F(IOSOTA, ProfileWarningAndPageWording) {
    const struct {
        const char *kind;
        bool warns;
    } kinds[] = {{"App Store", true}, {"distribution", true}, {"app-store", true}, {"Enterprise", false},
                 {"Development", false}, {"Ad Hoc", false}, {"adHoc", false}, {"wildcard", false}, {"?", false}};
    for (const auto &k : kinds)
        EXPECT_EQ(IOSOTAWriter::appStoreProfileWarning(QString::fromUtf8(k.kind)).has_value(), k.warns) << k.kind;
    EXPECT_FALSE(IOSOTAWriter::appStoreProfileWarning(std::nullopt));
    EXPECT_EQ(*IOSOTAWriter::appStoreProfileWarning(QStringLiteral("App Store")),
              QStringLiteral("이 IPA 는 App Store 배포 프로파일로 서명돼 기기에 OTA 로 설치되지 않습니다. "
                             "Ad Hoc · Enterprise · Development 로 서명한 IPA 를 쓰세요."));

    OTAConfig config;
    config.enabled = true;
    config.ipaURL = QStringLiteral("https://cdn.test/dl/");
    config.manifestURL = QStringLiteral("https://cdn.test/m/");
    EXPECT_EQ(IOSOTAWriter::urlWarnings(config),
              (QStringList{QStringLiteral("manifest URL이 폴더 주소라서 만들 때 manifest 파일 이름(<파일>.manifest.plist)을 붙여 씁니다. "
                                          "manifest 를 그 폴더에 올리세요."),
                           QStringLiteral("IPA URL이 폴더 주소라서 만들 때 IPA 파일 이름을 붙여 씁니다. "
                                          "결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.")}));
}

TEST_F(IOSOTA, DefaultWriterMakesTheFolderBesideTheIPA) {
    const QString path = OTATest::makeArtifact(temp.filePath(QStringLiteral("builds/Mosaic-1.2.ipa")));
    GeneratorRequest request;
    request.artifactPath = path;
    request.identifier = QStringLiteral("com.example.mosaic");
    request.config.ipaURL = QStringLiteral("https://host/dl/");
    const GeneratorOutput written = IOSOTAWriter::write(request);
    const QString folder = temp.filePath(QStringLiteral("builds/Mosaic-1.2_OTA"));
    EXPECT_EQ(written.manifestPath, folder + QStringLiteral("/Mosaic-1.2.manifest.plist"));
    EXPECT_EQ(TestSupport::readFile(folder + QStringLiteral("/Mosaic-1.2.ipa")), TestSupport::readFile(path));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Mosaic-1.2.install.html")));
    // No app name typed: the IPA's name titles the set.
    EXPECT_EQ(OTATest::Plist(TestSupport::readFile(written.manifestPath)).text("items/0/metadata/title"),
              QStringLiteral("Mosaic-1.2"));
}
