#include "inspection/StoreListing.h"
#include "platform/PropertyList.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class AppBundle {
public:
    AppBundle() { QDir().mkpath(path()); }
    QString path() const { return m_dir.filePath(QStringLiteral("Sample.app")); }
    QString outside() const { return m_dir.path(); }
    void folder(const QString &relative) const { QDir().mkpath(QDir(path()).filePath(relative)); }
    void file(const QString &relative, const QByteArray &bytes) const {
        const QString target = QDir(path()).filePath(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile out(target);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    void manifest(const QString &folder, const QVariantMap &contents) const {
        file(QDir(folder).filePath(QStringLiteral("PrivacyInfo.xcprivacy")), *PropertyList::toXml(contents));
    }
    void icon(const QString &name, int width) const {
        QImage image(width, width, QImage::Format_ARGB32);
        image.fill(width > 150 ? Qt::green : Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        file(name, png);
    }

private:
    QTemporaryDir m_dir;
};

QVariantMap collected(const QString &type, bool linked, bool tracking, const QStringList &purposes) {
    return {{"NSPrivacyCollectedDataType", type},
            {"NSPrivacyCollectedDataTypeLinked", linked},
            {"NSPrivacyCollectedDataTypeTracking", tracking},
            {"NSPrivacyCollectedDataTypePurposes", QVariant(purposes).toList()}};
}

QVariantList list(const QList<QVariantMap> &maps) {
    QVariantList values;
    for (const QVariantMap &map : maps)
        values.append(map);
    return values;
}

} // namespace

TEST(StoreListingIPA, LanguagesComeFromLprojFoldersAndTheInfoPlist) {
    AppBundle bundle;
    bundle.folder("Base.lproj");
    bundle.folder("ko.lproj");
    const QVariantMap info{{"CFBundleLocalizations", QVariantList{"en", "ko"}}};
    EXPECT_EQ(StoreListing::infoPlistLocales(bundle.path(), info), (QStringList{"ko", "en"}));

    AppBundle baseOnly;
    baseOnly.folder("Base.lproj");
    EXPECT_EQ(StoreListing::infoPlistLocales(baseOnly.path(), {{"CFBundleDevelopmentRegion", "en"}}),
              QStringList{"en"});
    EXPECT_TRUE(StoreListing::infoPlistLocales(baseOnly.path(), {}).isEmpty());
    // A list with a non-text element adds nothing.
    EXPECT_TRUE(
        StoreListing::infoPlistLocales(baseOnly.path(), {{"CFBundleLocalizations", QVariantList{"en", 3}}}).isEmpty());
}

TEST(StoreListingIPA, ProviderFromSigningIdentity) {
    const struct {
        std::optional<QString> identity;
        std::optional<QString> provider;
    } cases[] = {
        {QStringLiteral("Apple Distribution: Morlenta Ltd (AB12CD34EF)"), QStringLiteral("Morlenta Ltd")},
        {QStringLiteral("ad-hoc (인증서 없음)"), std::nullopt},
        {QStringLiteral("  Plain Name\t"), QStringLiteral("Plain Name")},
        {QStringLiteral("iPhone Developer:  (X1)"), std::nullopt},
        {QStringLiteral("iPhone Developer: (X1)"), QStringLiteral("(X1)")},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoreListing::providerFromSigningIdentity(c.identity), c.provider)
            << c.identity.value_or("(none)").toStdString();
}

TEST(StoreListingIPA, CapabilitiesFromAListOrTheTrueKeysOfADictionary) {
    EXPECT_EQ(StoreListing::capabilityList(QVariantList{"metal", "arm64"}), (QStringList{"metal", "arm64"}));
    EXPECT_EQ(StoreListing::capabilityList(QVariantMap{{"metal", true}, {"arm64", true}, {"nfc", false}, {"gps", 1}}),
              (QStringList{"arm64", "metal"}));
    EXPECT_TRUE(StoreListing::capabilityList(QVariant(QStringLiteral("arm64"))).isEmpty());
    EXPECT_TRUE(StoreListing::capabilityList(QVariant()).isEmpty());
}

TEST(StoreListingIPA, ManifestsMergeAppFirstThenFrameworksByName) {
    AppBundle bundle;
    bundle.manifest(
        "Frameworks/Ads.framework",
        {{"NSPrivacyTracking", false},
         {"NSPrivacyTrackingDomains", QVariantList{"ads.example", "t.example"}},
         {"NSPrivacyCollectedDataTypes", list({collected("Email", true, true, {"Analytics", "Ads"})})},
         {"NSPrivacyAccessedAPITypes", list({{{"NSPrivacyAccessedAPIType", "UserDefaults"},
                                              {"NSPrivacyAccessedAPITypeReasons", QVariantList{"CA92.1"}}}})}});
    bundle.manifest(
        ".", {{"NSPrivacyTracking", true},
              {"NSPrivacyTrackingDomains", QVariantList{"t.example"}},
              {"NSPrivacyCollectedDataTypes", list({collected("Email", false, false, {"Functionality", "Analytics"}),
                                                    {{"NSPrivacyCollectedDataTypeLinked", true}}})},
              {"NSPrivacyAccessedAPITypes", list({{{"NSPrivacyAccessedAPIType", "UserDefaults"}}})}});
    bundle.manifest("PlugIns/Widget.appex/Frameworks/Kit.framework/Resources", {});
    bundle.file("Frameworks/Broken.framework/PrivacyInfo.xcprivacy", "not a property list");

    StoreListing listing;
    StoreListing::privacyManifestFromIPA(bundle.path(), listing);
    EXPECT_TRUE(listing.hasPrivacyManifest);
    EXPECT_TRUE(listing.tracking); // a later false never resets it
    EXPECT_EQ(listing.trackingDomains, (QStringList{"t.example", "ads.example"}));
    ASSERT_EQ(listing.collectedData.size(), 1);
    const StoreListing::CollectedData &email = listing.collectedData.first();
    EXPECT_TRUE(email.linked);
    EXPECT_TRUE(email.tracking);
    EXPECT_EQ(email.purposes, (QStringList{"Functionality", "Analytics", "Ads"}));
    EXPECT_EQ(email.sources, (QStringList{"앱", "Ads.framework"}));
    ASSERT_EQ(listing.accessedAPIs.size(), 1);
    EXPECT_EQ(listing.accessedAPIs.first().reasons, QStringList{"CA92.1"});
    EXPECT_EQ(listing.accessedAPIs.first().sources, (QStringList{"앱", "Ads.framework"}));

    EXPECT_EQ(StoreListing::manifestLabel(
                  bundle.path() + "/PlugIns/Widget.appex/Frameworks/Kit.framework/Resources/PrivacyInfo.xcprivacy",
                  bundle.path()),
              "Kit.framework");
    EXPECT_EQ(StoreListing::manifestLabel(bundle.path() + "/Stuff/PrivacyInfo.xcprivacy", bundle.path()), "앱");
    EXPECT_TRUE(StoreListing::manifestOrder("앱", "Ads.framework"));
    EXPECT_FALSE(StoreListing::manifestOrder("Ads.framework", "앱"));
    EXPECT_TRUE(StoreListing::manifestOrder("Ads.framework", "Kit.framework"));
}

TEST(StoreListingIPA, SymbolicLinksInTheBundleAreNeitherFollowedNorCounted) {
    AppBundle bundle;
    bundle.file("Executable", QByteArray(1000, 'x'));
    QDir().mkpath(bundle.outside() + "/elsewhere");
    QFile big(bundle.outside() + "/elsewhere/big.bin");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(50000, 'y'));
    big.close();
    ASSERT_TRUE(QFile::link(bundle.outside() + "/elsewhere", bundle.path() + "/Linked"));
    ASSERT_TRUE(QFile::link(bundle.outside() + "/elsewhere/big.bin", bundle.path() + "/big.bin"));
    AppBundle other;
    other.manifest(".", {{"NSPrivacyTracking", true}});
    ASSERT_TRUE(QFile::link(other.path() + "/PrivacyInfo.xcprivacy", bundle.path() + "/PrivacyInfo.xcprivacy"));

    EXPECT_EQ(StoreListing::bundleFileBytes(bundle.path()), 1000);
    EXPECT_FALSE(StoreListing::bundleFileBytes(bundle.path() + "/missing"));
    StoreListing listing;
    StoreListing::privacyManifestFromIPA(bundle.path(), listing);
    EXPECT_FALSE(listing.hasPrivacyManifest);
}

TEST(StoreListingIPA, TheWidestNamedIconBecomesA120PixelPNG) {
    AppBundle bundle;
    bundle.icon("AppIcon60x60@2x.png", 120);
    bundle.icon("AppIcon60x60@3x.png", 180);
    bundle.icon("Legacy.png", 100);
    bundle.icon("Other.png", 512);
    const QVariantMap info{
        {"CFBundleIcons",
         QVariantMap{{"CFBundlePrimaryIcon", QVariantMap{{"CFBundleIconFiles", QVariantList{"AppIcon60x60"}}}}}},
        {"CFBundleIconFile", "Legacy.png"}};
    const std::optional<QByteArray> png = StoreListing::bundleIcon(bundle.path(), info);
    ASSERT_TRUE(png);
    QImage icon;
    ASSERT_TRUE(icon.loadFromData(*png, "PNG"));
    EXPECT_EQ(icon.size(), QSize(120, 120));
    EXPECT_EQ(icon.pixelColor(60, 60), QColor(Qt::green)); // the 180-pixel file won

    EXPECT_FALSE(StoreListing::bundleIcon(bundle.path(), {}));
    EXPECT_FALSE(StoreListing::bundleIcon(bundle.path(), {{"CFBundleIconFile", "Missing"}}));
}

// An icon file holding an SVG that draws a local picture (or names a FIFO), and an icon file that
// is itself a FIFO, give no icon: the install page would otherwise publish the local picture.
TEST(StoreListingIPA, AnIconThatIsNoRasterPictureIsNeverRead) {
    const TestSupport::PictureBait bait;
    const QString &fifo = bait.fifo;
    const QVariantMap info{{"CFBundleIconFile", "AppIcon60x60"}};
    for (const QString &target : {bait.secret, bait.fifo}) {
        AppBundle bundle;
        bundle.file("AppIcon60x60@2x.png", TestSupport::svgShowing(target, 120, 120));
        std::optional<QByteArray> png;
        EXPECT_TRUE(TestSupport::endsWithoutWaitingOn(fifo, [&] { png = StoreListing::bundleIcon(bundle.path(), info); }))
            << target.toStdString();
        EXPECT_FALSE(png) << target.toStdString();
    }
    AppBundle bundle;
    const QString piped = bundle.path() + "/AppIcon60x60@3x.png";
    ASSERT_EQ(::mkfifo(QFile::encodeName(piped).constData(), 0600), 0);
    std::optional<QByteArray> png;
    EXPECT_TRUE(TestSupport::endsWithoutWaitingOn(piped, [&] { png = StoreListing::bundleIcon(bundle.path(), info); }));
    EXPECT_FALSE(png);
}

TEST(StoreListingIPA, FromIPAFillsEveryField) {
    AppBundle bundle;
    bundle.folder("ko.lproj");
    bundle.icon("Icon.png", 60);
    bundle.manifest(".", {{"NSPrivacyTracking", false}});
    const QVariantMap info{{"CFBundleIconFile", "Icon"},
                           {"LSApplicationCategoryType", "public.app-category.utilities"},
                           {"NSHumanReadableCopyright", ""},
                           {"UIRequiredDeviceCapabilities", QVariantList{"arm64"}}};
    const StoreListing listing =
        StoreListing::fromIPA(bundle.path(), info, QString(), QStringLiteral("Apple Distribution: Kim (T1)"));
    EXPECT_TRUE(listing.iconPNG);
    EXPECT_EQ(listing.provider, "Kim");
    EXPECT_EQ(listing.category, "public.app-category.utilities");
    EXPECT_FALSE(listing.copyright); // empty counts as absent
    EXPECT_EQ(listing.languages, QStringList{"ko"});
    EXPECT_EQ(listing.requiredCapabilities, QStringList{"arm64"});
    EXPECT_GT(listing.installBytes.value_or(0), 0);
    EXPECT_TRUE(listing.hasPrivacyManifest);
    EXPECT_FALSE(listing.tracking);

    EXPECT_EQ(StoreListing::fromIPA(bundle.path(), info, QStringLiteral("Team Name"), std::nullopt).provider,
              "Team Name");
}
