#include "ota/AndroidOTAController.h"
#include "ota/OTAGeneratorController.h"
#include "ota/views/AndroidOTAView.h"
#include "ota/views/OTAGeneratorView.h"
#include "ota/views/OTAPageWidgets.h"
#include "platform/Defaults.h"
#include "OTATestSupport.h"
#include "support/Screenshot.h"
#include "ui/VeskLabel.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QTest>
#include <QVBoxLayout>

// The two OTA screens offscreen at the window's default size, kept as pictures for a person to
// look at when DOVENRIK_SCREENSHOT_DIR is set.
namespace {

ArtifactInspection iosInspection() {
    ArtifactInspection a = ArtifactInspection::create(AppPlatform::ios, QStringLiteral("/x.ipa"), 1);
    a.bundleID = QStringLiteral("com.example.mosaic");
    a.version = QStringLiteral("2.4.0");
    a.build = QStringLiteral("118");
    a.appName = QStringLiteral("모자이크");
    a.profileKind = QStringLiteral("Ad Hoc");
    return a;
}

ArtifactInspection viewedAPKInspection() {
    ArtifactInspection a = ArtifactInspection::create(AppPlatform::android, QStringLiteral("/x.apk"), 1);
    a.packageName = QStringLiteral("com.example.ledger");
    a.version = QStringLiteral("3.1.0");
    a.versionCode = QStringLiteral("310");
    a.appName = QStringLiteral("가계부");
    a.minSdk = QStringLiteral("26");
    a.rows = {{QStringLiteral("서명 키"), QStringLiteral("디버그 키 (CN=Android Debug)"), FindingTone::warn, false}};
    return a;
}

class OTAScreens : public ::testing::Test {
protected:
    QTemporaryDir temp;
    Defaults defaults{temp.filePath(QStringLiteral("settings.json"))};

    void SetUp() override {
        ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty()) << "no Korean font: install fonts-nanum";
    }
};

} // namespace

TEST_F(OTAScreens, IOSPageBeforeAndAfterMakingTheSet) {
    OTAGeneratorController controller(defaults, [](const QString &) { return iosInspection(); });
    OTAGeneratorView view(controller);
    view.resize(1280, 860);
    view.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.columns() != nullptr && view.makeRow(); }));
    QApplication::processEvents();
    EXPECT_FALSE(view.makeRow()->button()->isEnabled());
    EXPECT_EQ(view.makeRow()->messageText(), QStringLiteral("reason:IPA 파일을 선택하세요."));
    EXPECT_EQ(view.ipaURLField()->note(), QStringLiteral("OTA IPA URL을 https 주소로 입력하세요."));
    EXPECT_TRUE(view.artifactRow()->showsFilledButton());
    EXPECT_FALSE(view.dropZone()->hasFile());
    EXPECT_FALSE(view.resolvedAddress()->isVisible());
    TestSupport::keepScreenshot(view, QStringLiteral("ota-ios-empty"));

    const QString ipa = OTATest::makeArtifact(temp.filePath(QStringLiteral("builds/Mosaic 2.4.ipa")));
    controller.accept(ipa);
    controller.waitForBackgroundWork();
    OTAConfig config = controller.config();
    config.ipaURL = QStringLiteral("https://files.example.com/mosaic/");
    config.manifestURL = QStringLiteral("https://cdn.example.net/m/");
    controller.setConfig(config);
    controller.setNotes(QStringLiteral("위젯 새로 고침 수정\n다크 모드 색 보정"));
    QApplication::processEvents();
    EXPECT_EQ(view.artifactRow()->subtitle(), otaDisplayFolder(ipa) + QStringLiteral(" · Ad Hoc 프로파일"));
    EXPECT_EQ(view.resolvedAddress()->address(), QStringLiteral("https://files.example.com/mosaic/Mosaic%202.4.ipa"));
    EXPECT_FALSE(view.ipaURLField()->note().has_value());
    EXPECT_EQ(view.shownNotices().size(), 3) << "host, manifest folder and IPA folder; no icon advice";
    EXPECT_TRUE(view.makeRow()->button()->isEnabled());
    EXPECT_FALSE(view.identifierField()->isFlagged());

    view.makeRow()->button()->click();
    controller.waitForBackgroundWork();
    QApplication::processEvents();
    ASSERT_TRUE(controller.output().has_value()) << controller.generateError().toStdString();
    ASSERT_TRUE(view.resultPanel()->content().has_value());
    EXPECT_EQ(view.resultPanel()->content()->fileNames,
              (QStringList{"Mosaic 2.4.ipa", "Mosaic 2.4.manifest.plist", "Mosaic 2.4.install.html", "Mosaic 2.4.qr.png"}));
    EXPECT_EQ(view.resultPanel()->content()->uploadHeading, QStringLiteral("서버에 올릴 파일 · https://files.example.com/mosaic/"));
    TestSupport::keepScreenshot(view, QStringLiteral("ota-ios-result"));

    // A bundle ID cleared by hand flags its field and blocks the button.
    controller.setIdentifier(QStringLiteral("  "));
    QApplication::processEvents();
    EXPECT_TRUE(view.identifierField()->isFlagged());
    EXPECT_FALSE(view.makeRow()->button()->isEnabled());
}

TEST_F(OTAScreens, AndroidPageBeforeAndAfterMakingTheSet) {
    AndroidOTAController controller(defaults, [](const QString &) { return viewedAPKInspection(); });
    AndroidOTAView view(controller);
    view.resize(1280, 860);
    view.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.columns() != nullptr && view.makeRow(); }));
    QApplication::processEvents();
    EXPECT_FALSE(view.apkURLField()->note().has_value()) << "nothing to check before an APK or an address";
    EXPECT_EQ(view.makeRow()->messageText(), QStringLiteral("reason:APK 파일을 선택하세요."));
    TestSupport::keepScreenshot(view, QStringLiteral("ota-android-empty"));

    controller.accept(temp.filePath(QStringLiteral("app-release.aab")));
    QApplication::processEvents();
    EXPECT_FALSE(view.dropZone()->hasFile());

    const QString apk = OTATest::makeArtifact(temp.filePath(QStringLiteral("out/가계부-3.1.0.apk")));
    controller.accept(apk);
    controller.waitForBackgroundWork();
    QApplication::processEvents();
    EXPECT_EQ(view.apkURLField()->note(), QStringLiteral("APK URL을 https 주소로 입력하세요."));
    AndroidOTAConfig config;
    config.apkURL = QStringLiteral("https://files.example.com/ledger/");
    config.subtitle = QStringLiteral("예제 스튜디오");
    controller.setConfig(config);
    QApplication::processEvents();
    EXPECT_EQ(view.shownNotices().size(), 1);
    EXPECT_EQ(view.resolvedAddress()->address(),
              QStringLiteral("https://files.example.com/ledger/%EA%B0%80%EA%B3%84%EB%B6%80-3.1.0.apk"));
    view.makeRow()->button()->click();
    controller.waitForBackgroundWork();
    QApplication::processEvents();
    ASSERT_TRUE(controller.output().has_value()) << controller.generateError().toStdString();
    EXPECT_EQ(view.resultPanel()->content()->fileNames,
              (QStringList{"가계부-3.1.0.apk", "가계부-3.1.0.install.html", "가계부-3.1.0.qr.png"}));
    TestSupport::keepScreenshot(view, QStringLiteral("ota-android-result"));

    config.writeHTML = config.writeQR = false;
    controller.setConfig(config);
    QApplication::processEvents();
    EXPECT_EQ(view.apkURLField()->note(), QStringLiteral("install.html 과 QR 코드 중 하나는 만들어야 합니다."));
    EXPECT_FALSE(view.makeRow()->button()->isEnabled());
}

// The make button stays where the pointer is going while the address is typed: the field's note
// giving way to the notes on the address (a folder, a host) moves nothing above the button.
TEST_F(OTAScreens, TheMakeButtonStaysPutAsTheAddressComesRight) {
    AndroidOTAController android(defaults, [](const QString &) { return viewedAPKInspection(); });
    OTAGeneratorController ios(defaults, [](const QString &) { return iosInspection(); });
    AndroidOTAView androidView(android);
    OTAGeneratorView iosView(ios);
    const auto place = [](QWidget &view, OTAMakeRow *row) {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
        return row->button()->mapTo(&view, QPoint(0, 0));
    };
    for (QWidget *view : {static_cast<QWidget *>(&androidView), static_cast<QWidget *>(&iosView)}) {
        view->resize(1280, 860);
        view->show();
    }
    ASSERT_TRUE(TestSupport::waitUntil([&] { return androidView.makeRow() && iosView.makeRow(); }));

    android.accept(OTATest::makeArtifact(temp.filePath(QStringLiteral("out/ledger.apk"))));
    android.waitForBackgroundWork();
    ASSERT_TRUE(androidView.apkURLField()->note().has_value());
    const QPoint androidAt = place(androidView, androidView.makeRow());
    for (const char *url : {"https://files.example.com/ledger/", "https://files.example.com/ledger/ledger.apk",
                            "https://files.example.com/ledger/"}) {
        AndroidOTAConfig config = android.config();
        config.apkURL = QString::fromLatin1(url);
        android.setConfig(config);
        EXPECT_EQ(place(androidView, androidView.makeRow()), androidAt) << url;
    }
    EXPECT_EQ(androidView.shownNotices().size(), 1);

    ios.accept(OTATest::makeArtifact(temp.filePath(QStringLiteral("builds/Mosaic.ipa"))));
    ios.waitForBackgroundWork();
    ASSERT_TRUE(iosView.ipaURLField()->note().has_value());
    const QPoint iosAt = place(iosView, iosView.makeRow());
    OTAConfig config = ios.config();
    config.ipaURL = QStringLiteral("https://files.example.com/mosaic/");
    config.manifestURL = QStringLiteral("https://cdn.example.net/m/");
    ios.setConfig(config);
    EXPECT_TRUE(iosView.makeRow()->button()->isEnabled());
    EXPECT_FALSE(iosView.shownNotices().isEmpty());
    EXPECT_EQ(place(iosView, iosView.makeRow()), iosAt);
}

TEST(OTAPageWidgets, MakeRowMessagesAndBusyState) {
    int made = 0;
    OTAMakeRow row(QStringLiteral("help"), [&] { ++made; });
    row.resize(700, 60);
    row.show();
    row.refresh(QStringLiteral("APK 파일을 선택하세요."), false, QString());
    EXPECT_FALSE(row.button()->isEnabled());
    EXPECT_EQ(row.button()->toolTip(), QStringLiteral("APK 파일을 선택하세요."));
    EXPECT_EQ(row.messageText(), QStringLiteral("reason:APK 파일을 선택하세요."));
    // While a write runs the reason is not shown; the button says it is busy.
    row.refresh(QStringLiteral("설치 파일을 만드는 중입니다."), true, QString());
    EXPECT_TRUE(row.messageText().isEmpty());
    EXPECT_TRUE(row.button()->text().isEmpty());
    TestSupport::keepScreenshot(row, QStringLiteral("ota-make-busy"));
    // A failed write shows in place of a reason, and the button comes back.
    row.refresh(std::nullopt, false, QStringLiteral("설치 파일을 만들지 못했습니다: x"));
    EXPECT_EQ(row.messageText(), QStringLiteral("bad:설치 파일을 만들지 못했습니다: x"));
    EXPECT_TRUE(row.button()->isEnabled());
    EXPECT_EQ(row.button()->toolTip(), QStringLiteral("help"));
    QApplication::setActiveWindow(&row);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&row));
    QTest::keyClick(&row, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(made, 1);
    row.refresh(QStringLiteral("r"), false, QString());
    QTest::keyClick(&row, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(made, 1) << "Ctrl+Return does nothing while the button is disabled";
}

// Three fields in a row too narrow for one title: that title takes a second line, shown whole
// in the height of its lines, and the three inputs still stand on one line.
TEST(OTAPageWidgets, AFieldRowKeepsItsInputsOnOneLineUnderATitleThatWraps) {
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    auto *name = new OTATextField(QStringLiteral("a"), false, &page);
    auto *small = new OTATextField(QStringLiteral("b"), true, &page);
    auto *large = new OTATextField(QStringLiteral("c"), true, &page);
    auto *short_ = new OTALabeledField(QStringLiteral("제목"), name->chrome(), &page);
    auto *longer = new OTALabeledField(QStringLiteral("아이콘 57 URL (선택)"), small->chrome(), &page);
    auto *longest = new OTALabeledField(QStringLiteral("큰 아이콘 512×512 URL (선택 · https)"), large->chrome(), &page);
    column->addWidget(makeOTAFieldRow(&page, {short_, longer, longest}));
    column->addStretch(1);
    page.resize(360, 400);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QApplication::processEvents();
    TestSupport::keepScreenshot(page, QStringLiteral("ota-field-row-wrapped-title"));

    VeskLabel *wrapped = longest->titleLabel();
    EXPECT_FALSE(wrapped->isCut()) << wrapped->width() << "×" << wrapped->height();
    ASSERT_GT(QFontMetricsF(wrapped->currentFont()).horizontalAdvance(wrapped->text()), wrapped->width())
        << "the row is meant to be too narrow for that title on one line";
    EXPECT_GE(wrapped->height(), wrapped->heightForWidth(wrapped->width()));
    const int top = name->chrome()->mapTo(&page, QPoint()).y();
    EXPECT_EQ(small->chrome()->mapTo(&page, QPoint()).y(), top);
    EXPECT_EQ(large->chrome()->mapTo(&page, QPoint()).y(), top);
    // Each title right above its own input.
    for (OTALabeledField *field : {short_, longer, longest}) {
        VeskLabel *title = field->titleLabel();
        EXPECT_FALSE(title->isCut()) << title->text().toStdString();
        EXPECT_LE(title->mapTo(&page, QPoint(0, title->height())).y(), top);
    }
}

TEST(OTAPageWidgets, HomeFolderShownAsTilde) {
    const QString home = QDir::homePath();
    EXPECT_EQ(otaDisplayFolder(home + QStringLiteral("/Builds/app/x.apk")), QStringLiteral("~/Builds/app"));
    EXPECT_EQ(otaDisplayFolder(home + QStringLiteral("/x.apk")), QStringLiteral("~"));
    EXPECT_EQ(otaDisplayFolder(home + QStringLiteral("tools/x/y.apk")), home + QStringLiteral("tools/x"));
    EXPECT_EQ(otaDisplayFolder(QStringLiteral("/opt/builds/y.apk")), QStringLiteral("/opt/builds"));
}
