#include "inspection/AndroidDetailsPresentation.h"
#include "inspection/ArchiveComposition.h"
#include "inspection/BadgingParser.h"
#include "inspection/ManifestTree.h"
#include "inspection/SigningCertificateParser.h"
#include "inspection/views/AndroidInspectionDetailsView.h"
#include "ui/FlowLayout.h"

#include "QtPrinters.h"
#include "kit/VeskPalette.h"
#include "support/inspection/AndroidFixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace P = AndroidDetailsPresentation;
using Library = AndroidArtifactDetails::PageSizeCheck::Library;
using Tone = ArtifactInspection::Tone;

TEST(FlowLayoutRule, WrapsGreedilyAndTopAligns) {
    const QList<QSize> three(3, QSize(40, 20));
    auto a = FlowLayout::arrange(three, 100, 5);
    EXPECT_EQ(a.positions, (QList<QPoint>{{0, 0}, {45, 0}, {0, 25}}));
    EXPECT_EQ(a.size, QSize(100, 45));
    EXPECT_EQ(FlowLayout::arrange(three, std::nullopt, 5).size, QSize(130, 20));
    EXPECT_EQ(FlowLayout::arrange({QSize(150, 12)}, 100, 5).size, QSize(100, 12));
    a = FlowLayout::arrange({QSize(10, 10), QSize(10, 30), QSize(200, 5)}, 100, 5);
    EXPECT_EQ(a.positions[2], QPoint(0, 35));
    EXPECT_EQ(FlowLayout::arrange({QSize(50, 10), QSize(45, 10)}, 100, 5).positions[1], QPoint(55, 0))
        << "exactly filling the row stays on it";
    EXPECT_EQ(FlowLayout::arrange({}, 80, 5).size, QSize(80, 0));
}

TEST(DetailsPresentation, CertificatesAndSections) {
    AndroidArtifactDetails::Certificate c;
    c.subject = QStringLiteral("C=US, O=Android, cn=android debug");
    c.keyAlgorithm = QStringLiteral("RSA");
    c.keySize = 2048;
    c.validUntil = QDateTime(QDate(2050, 1, 1), QTime(12, 0), Qt::LocalTime);
    c.sha1 = QStringLiteral("da:39:a3:ee:5e:6b:4b:0d:32:55:bf:ef:95:60:18:90:af:d8:07:09");
    EXPECT_TRUE(P::isDebugCertificate(c));
    EXPECT_EQ(P::certificateMetaLine(c), QStringLiteral("RSA 2048비트 · 유효 ~ 2050-01-01"));
    auto rows = P::digestRows(c);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].label, QStringLiteral("키 해시"));
    c.sha1 = QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd8070");
    EXPECT_EQ(P::digestRows(c).size(), 1);
    c.keyAlgorithm.reset();
    c.validUntil.reset();
    EXPECT_EQ(P::certificateMetaLine(c), QStringLiteral("2048비트"));
    EXPECT_EQ(P::scaledWidth(58, 1.35), 78);
    EXPECT_TRUE(P::isBundlePath(QStringLiteral("/out/APP.AAB")));
    EXPECT_FALSE(P::isBundlePath(QStringLiteral("/out/app.apk")));

    ArtifactInspection inspection = ArtifactInspection::create(AppPlatform::android, QStringLiteral("/a.apk"), 1);
    AndroidArtifactDetails details;
    details.pageSize = AndroidArtifactDetails::PageSizeCheck{0, {Library{QStringLiteral("lib/x86_64/a.so"), 4096}}, {}, {}, {}};
    details.densities = {QStringLiteral("hdpi")};
    const auto show = P::sectionConditions(inspection, details);
    EXPECT_FALSE(show.pageSize);
    EXPECT_TRUE(show.features);
    EXPECT_FALSE(show.certificates || show.permissions || show.manifest || show.composition);
}

TEST(DetailsPresentation, PermissionsFeaturesAndResources) {
    const auto groups = P::groupPermissions({"android.permission.CAMERA", "com.example.app.permission.C2D",
                                             "android.permission.INTERNET", "android.permission.ACCESS_BACKGROUND_LOCATION"});
    EXPECT_EQ(groups.value(P::Kind::dangerous), QStringList{"android.permission.CAMERA"});
    EXPECT_EQ(groups.value(P::Kind::playPolicy), QStringList{"android.permission.ACCESS_BACKGROUND_LOCATION"});
    EXPECT_EQ(groups.value(P::Kind::custom), QStringList{"com.example.app.permission.C2D"});
    EXPECT_EQ(P::permissionKindTable().first().kind, P::Kind::playPolicy);
    EXPECT_EQ(P::permissionChipLabel(QStringLiteral("com.google.android.c2dm.permission.RECEIVE")), QStringLiteral("RECEIVE"));
    EXPECT_EQ(P::permissionChipLabel(QStringLiteral("com.google.android.finsky.permission.X")),
              QStringLiteral("com.google.android.finsky.permission.X"));

    const AndroidArtifactDetails::Feature nfc{QStringLiteral("android.hardware.nfc"), true, QStringLiteral("why")};
    EXPECT_EQ(P::featureChipLabel(nfc, true), QStringLiteral("nfc (자동)"));
    EXPECT_EQ(P::featureChipHelp(nfc, true), QStringLiteral("why"));
    EXPECT_EQ(P::featureChipLabel(nfc, false), QStringLiteral("nfc"));
    EXPECT_EQ(P::featureChipHelp(nfc, false), QStringLiteral("android.hardware.nfc"));

    AndroidArtifactDetails d;
    d.localeCount = 12;
    d.densities = {QStringLiteral("hdpi"), QStringLiteral("xxhdpi")};
    EXPECT_EQ(P::resourceLine(d), QStringLiteral("지원 언어 12개   화면 밀도 hdpi · xxhdpi"));
}

TEST(DetailsPresentation, ManifestRows) {
    AndroidArtifactDetails::ManifestSecurity m;
    m.componentCount = 4;
    auto rows = P::manifestFlagRows(m, 35);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value, QStringLiteral("예 (기본값)"));
    EXPECT_EQ(rows[1].value, QStringLiteral("차단"));
    EXPECT_EQ(P::exportedHeading(m), QStringLiteral("외부 공개 컴포넌트 · 0 / 전체 4"));

    const struct {
        bool config;
        std::optional<bool> cleartext;
        std::optional<qint64> target;
        const char *value;
        bool red;
    } cases[] = {
        {true, true, 20, "networkSecurityConfig 로 결정", false}, {false, true, 35, "허용", true},
        {false, false, 20, "차단", false},  {false, std::nullopt, std::nullopt, "networkSecurityConfig 로 결정", false},
        {false, std::nullopt, 28, "차단", false}, {false, std::nullopt, 27, "허용", true},
    };
    for (const auto &c : cases) {
        m.hasNetworkSecurityConfig = c.config;
        m.usesCleartextTraffic = c.cleartext;
        std::optional<Tone> tone;
        EXPECT_EQ(P::cleartextValueText(m, c.target, &tone), QString::fromUtf8(c.value)) << c.value;
        EXPECT_EQ(tone == Tone::warn, c.red) << c.value;
    }
    EXPECT_FALSE(P::targetLevel(QStringLiteral("Tiramisu")));
    EXPECT_EQ(P::targetLevel(QStringLiteral("+27")), 27);

    m.testOnly = true;
    m.extractNativeLibs = false;
    m.deepLinkSchemes = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    rows = P::manifestFlagRows(m, 35);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[2].value, QStringLiteral("아니오 (APK 안에서 바로 읽음)"));
    EXPECT_EQ(rows[3].tone, Tone::bad);
    EXPECT_EQ(rows[4].value, QStringLiteral("a\nb\nc"));
    EXPECT_EQ(P::guardText(std::nullopt), QStringLiteral("권한 없음"));
    EXPECT_EQ(P::guardTooltip(std::nullopt), QStringLiteral("권한 없이 다른 앱이 부를 수 있습니다"));
}

TEST(DetailsPresentation, LibraryGroupsAndComposition) {
    AndroidArtifactDetails::PageSizeCheck check;
    check.libraries = {Library{QStringLiteral("lib/x86_64/libb.so"), 16384},
                       Library{QStringLiteral("lib/arm64-v8a/libb.so"), 4096},
                       Library{QStringLiteral("lib/arm64-v8a/liba.so"), 16384},
                       Library{QStringLiteral("lib/arm64-v8a/libc.so"), 16384},
                       Library{QStringLiteral("lib/libd.so"), std::nullopt}};
    check.zipMisaligned = {QStringLiteral("lib/arm64-v8a/libc.so")};
    const auto groups = P::libraryGroups(check);
    QStringList names;
    for (const auto &g : groups)
        names.append(g.fileName);
    EXPECT_EQ(names, (QStringList{"libb.so", "libc.so", "libd.so", "liba.so"}));
    EXPECT_EQ(groups[0].alignmentText, QStringLiteral("4KB / 16KB"));
    EXPECT_EQ(groups[0].abis, (QStringList{"arm64-v8a", "x86_64"}));
    EXPECT_EQ(groups[1].alignmentText, QStringLiteral("16KB"));
    EXPECT_FALSE(groups[1].isAligned);
    EXPECT_EQ(groups[2].alignmentText, QStringLiteral("읽지 못함"));
    EXPECT_TRUE(groups[3].isAligned);

    EXPECT_EQ(P::compositionTotal({}), 1);
    EXPECT_EQ(P::barWidth(100, 0, 1), 2);
    EXPECT_EQ(P::barWidth(100, 50, 100), 50);
    EXPECT_FALSE(P::showsDownloadSizePart(QStringLiteral("/a.apk"), true, true));
    EXPECT_TRUE(P::showsDownloadSizePart(QStringLiteral("/a.AAB"), true, false));
    EXPECT_FALSE(P::showsDownloadSizePart(QStringLiteral("/a.aab"), false, false));
}

namespace {

// The details of the real fixture APK, read as the inspector reads them.
std::pair<ArtifactInspection, AndroidArtifactDetails> realInspection(const QString &path) {
    ArtifactInspection inspection = ArtifactInspection::create(AppPlatform::android, path, QFileInfo(path).size());
    AndroidArtifactDetails details;
    bool ok = false;
    const QString badging = AndroidFixtures::run(QStringLiteral("aapt2"), {"dump", "badging", path}, &ok);
    const auto facts = AndroidArtifactAnalyzer::parseBadging(badging);
    details.features = facts.features;
    details.localeCount = facts.localeCount;
    details.densities = facts.densities;
    for (const QString &line : badging.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("uses-permission:")))
            inspection.permissions.append(AndroidArtifactAnalyzer::splitQuoted(line).value(0));
    inspection.targetSdk = QStringLiteral("34");
    const auto tree = AndroidArtifactAnalyzer::parseXmlTree(AndroidFixtures::run(
        QStringLiteral("aapt2"), {"dump", "xmltree", "--file", "AndroidManifest.xml", path}, &ok));
    if (tree)
        details.manifest = AndroidArtifactAnalyzer::manifestFacts(*tree, 34);
    if (path.endsWith(QStringLiteral(".apk")))
        details.certificates = AndroidArtifactAnalyzer::parseApksignerCertificates(
            AndroidFixtures::run(QStringLiteral("apksigner"), {"verify", "--print-certs", "-v", path}, &ok));
    else
        details.certificates = AndroidArtifactAnalyzer::parseKeytoolCertificates(AndroidFixtures::run(
            QStringLiteral("keytool"), {"-J-Duser.language=en", "-printcert", "-jarfile", path}, &ok));
    AndroidArtifactAnalyzer::zipFacts(details, path, path.endsWith(QStringLiteral(".aab")));
    return {inspection, details};
}

// Lays the view out in a window of the given width, as tall as it needs, and grabs it.
QImage render(QWidget &frame, QWidget *view, int width) {
    frame.setAutoFillBackground(true);
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, VeskPalette::canvas());
    frame.setPalette(palette);
    auto *layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(view);
    frame.resize(width, 400);
    frame.show();
    QApplication::processEvents();
    const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    frame.resize(width, std::max(height, layout->totalSizeHint().height()));
    QApplication::processEvents();
    return frame.grab().toImage();
}

} // namespace

TEST(DetailsView, RendersARealApkAndCopiesDigests) {
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty());
    const auto &fixtures = AndroidFixtures::artifacts();
    ASSERT_TRUE(fixtures.error.isEmpty()) << fixtures.error.toStdString();
    for (const QString &path : {fixtures.apk, fixtures.aab}) {
        auto [inspection, details] = realInspection(path);
        ASSERT_FALSE(details.certificates.isEmpty());
        const bool bundle = path.endsWith(QStringLiteral(".aab"));
        for (bool cards : {true, false}) {
            int estimates = 0;
            QWidget frame;
            auto *view = new AndroidInspectionDetailsView(inspection, details, std::nullopt, [&] { ++estimates; }, cards);
            const QImage image = render(frame, view, 760);
            const QString name = QStringLiteral("android-details-%1-%2.png")
                                     .arg(bundle ? QStringLiteral("aab") : QStringLiteral("apk"),
                                          cards ? QStringLiteral("cards") : QStringLiteral("compact"));
            const QString folder = QDir::temp().filePath(QStringLiteral("dovenrik-inspection-views"));
            QDir().mkpath(folder);
            image.save(QDir(folder).filePath(name));
            EXPECT_GT(image.height(), 500);
            const auto buttons = view->findChildren<QAbstractButton *>(QStringLiteral("copyButton"));
            ASSERT_GE(buttons.size(), 3);
            buttons[0]->click();
            EXPECT_EQ(QGuiApplication::clipboard()->text(), buttons[0]->property("copyValue").toString());
            EXPECT_EQ(buttons[0]->text(), QStringLiteral("복사됨"));
            buttons[1]->click();
            EXPECT_EQ(buttons[0]->text(), QStringLiteral("복사"));
            EXPECT_EQ(buttons[1]->text(), QStringLiteral("복사됨"));
            const auto estimate = view->findChild<QAbstractButton *>(QStringLiteral("estimateButton"));
            EXPECT_EQ(estimate != nullptr, bundle);
            if (estimate) {
                estimate->click();
                EXPECT_EQ(estimates, 1);
            }
        }
    }
}

TEST(DetailsView, EmptyDetailsShowNothingAndEstimatingDisablesTheButton) {
    ArtifactInspection inspection = ArtifactInspection::create(AppPlatform::android, QStringLiteral("/x/app.aab"), 1);
    AndroidArtifactDetails empty;
    AndroidInspectionDetailsView nothing(inspection, empty, std::nullopt, {}, true);
    EXPECT_EQ(nothing.layout()->count(), 0);

    AndroidArtifactDetails details;
    details.composition = {{QStringLiteral("DEX"), 1, 0, 0}};
    AndroidInspectionDetailsView estimating(inspection, details,
                                            P::DownloadSizeState{P::DownloadSizeState::Phase::estimating, {}},
                                            [] {}, false);
    const auto button = estimating.findChild<QAbstractButton *>(QStringLiteral("estimateButton"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), QStringLiteral("계산 중…"));
    details.downloadSize = AndroidArtifactDetails::DownloadSize{1000, 2000};
    AndroidInspectionDetailsView done(inspection, details, std::nullopt, [] {}, false);
    EXPECT_FALSE(done.findChild<QAbstractButton *>(QStringLiteral("estimateButton")));
}
