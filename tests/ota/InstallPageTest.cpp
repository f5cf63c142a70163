#include "base/DateText.h"
#include "ota/AndroidOTADistribution.h"
#include "ota/OTAInstallPage.h"
#include "OTATestSupport.h"
#include "ota/OTADistribution.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <QUrl>

using namespace OTADistribution;

namespace {

InstallPage iosPage() {
    InstallPage page;
    page.displayName = QStringLiteral("Mosaic");
    page.version = QStringLiteral("2.1");
    page.build = QStringLiteral("7");
    page.bundleID = QStringLiteral("com.example.mosaic");
    page.installLink = QStringLiteral("itms-services://?action=download-manifest&url=https%3A%2F%2Fh%2Fm.plist");
    page.qrFileName = QStringLiteral("Mosaic.qr.png");
    page.date = QDateTime(QDate(2024, 1, 2), QTime(3, 4));
    return page;
}

int count(const QString &text, const QString &needle) { return static_cast<int>(text.count(needle)); }

// Restores the locale and the theme query a test changed.
class PageEnvironment : public ::testing::Test {
protected:
    void TearDown() override {
        QLocale::setDefault(m_locale);
        OTAPageTheme::setBrandQuery({});
    }

private:
    QLocale m_locale;
};

using IOSInstallPage = PageEnvironment;
using AndroidInstallPage = PageEnvironment;

AndroidOTADistribution::AppInfo androidInfo() { return OTATest::ledgerApp(); }

QString androidPage(const AndroidOTADistribution::AppInfo &info, const QString &title = QStringLiteral("Ledger"),
                    const QString &subtitle = {}, const std::optional<QString> &qr = std::nullopt, qint64 size = 1234567) {
    return AndroidOTADistribution::installPageHTML(info, title, subtitle, QStringLiteral("https://h/dl/Ledger.apk?a=1&b=2"), size,
                                                   QStringLiteral("ab12"), qr, std::nullopt,
                                                   QDateTime(QDate(2024, 1, 2), QTime(3, 4)));
}

} // namespace

TEST_F(IOSInstallPage, EveryOutsideValueIsEscaped) {
    InstallPage page = iosPage();
    page.displayName = QStringLiteral("A&B <Beta>");
    page.bundleID = QStringLiteral("com.\"x\"'y");
    page.appIconPNG = QByteArray("icon");
    page.changelog = {QStringLiteral("  first  "), QString(), QStringLiteral("   "), QStringLiteral("x<y")};
    const QString html = installPageHTML(page);
    EXPECT_TRUE(html.contains(QStringLiteral("<title>A&amp;B &lt;Beta&gt; 2.1 설치</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>A&amp;B &lt;Beta&gt;</h1>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">A&amp;B &lt;Beta&gt; 설치</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("alt=\"A&amp;B &lt;Beta&gt; 아이콘\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"data:image/png;base64,aWNvbg==\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>com.&quot;x&quot;&#39;y</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"itms-services://?action=download-manifest&amp;url=https%3A%2F%2Fh%2Fm.plist\"")));
    EXPECT_EQ(count(html, QStringLiteral("<li>")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("<li>first</li>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<li>x&lt;y</li>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<Beta>")));
    EXPECT_FALSE(html.contains(QStringLiteral("{{")));
}

TEST_F(IOSInstallPage, StructureDefaultsAndOptionalParts) {
    InstallPage page = iosPage();
    page.displayName.clear();
    page.version.clear();
    page.build.clear();
    page.qrFileName = QStringLiteral("My App.qr.png");
    page.changelog = {QStringLiteral("  "), QString()};
    const QString html = installPageHTML(page);
    EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>App - 설치</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p class=\"sub\">버전 - (-)</p>")));
    EXPECT_EQ(count(html, QStringLiteral("src=\"./My%20App.qr.png\"")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("onclick=\"document.getElementById('qrModal').classList.add('open')\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("role=\"dialog\" aria-modal=\"true\"")));
    EXPECT_FALSE(html.contains(QStringLiteral("class=\"card changelog\"")));
    EXPECT_FALSE(html.contains(QStringLiteral("appicon\" src")));
    EXPECT_TRUE(html.contains(QStringLiteral("<span>Dovenrik</span>")));
    EXPECT_EQ(count(html, QStringLiteral("<p class=\"hint\">")), 3);
    EXPECT_EQ(count(html, QStringLiteral("<tr>")), 4);
    EXPECT_TRUE(html.contains(QStringLiteral("<td>2024-01-02 03:04</td>")));
    // The dark block comes after every light rule it overrides.
    EXPECT_GT(html.indexOf(QStringLiteral("@media (prefers-color-scheme: dark)")),
              html.indexOf(QStringLiteral(".brand span {")));
    EXPECT_TRUE(html.contains(QStringLiteral("\"Helvetica Neue\", \"Apple SD Gothic Neo\", sans-serif")));

    for (const auto &blank : {std::optional<QString>(), std::optional<QString>(QStringLiteral("  "))}) {
        page.qrFileName = blank;
        const QString without = installPageHTML(page);
        EXPECT_FALSE(without.contains(QStringLiteral("qr-inline\"")));
        EXPECT_FALSE(without.contains(QStringLiteral("id=\"qrModal\"")));
    }
    page.brandIconPNG = QByteArray("b");
    EXPECT_TRUE(installPageHTML(page).contains(QStringLiteral("<img src=\"data:image/png;base64,Yg==\" alt=\"Dovenrik\"><span>Dovenrik</span>")));
}

TEST_F(IOSInstallPage, LanguageAndTheme) {
    // The page's texts are in the program's display language, whatever the process locale.
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(installPageHTML(iosPage()).contains(QStringLiteral("<html lang=\"ko\">")));
    DateText::setDisplayLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(installPageHTML(iosPage()).contains(QStringLiteral("<html lang=\"en\">")));
    DateText::setDisplayLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));

    const QString brand = installPageHTML(iosPage());
    EXPECT_TRUE(brand.contains(QStringLiteral("background: #0089C4; color: #fff;")));
    EXPECT_TRUE(brand.contains(QStringLiteral(".install { background: #FF4FA0; color: #fff; }")));
    OTAPageTheme::setBrandQuery([] { return false; });
    const QString blackWhite = installPageHTML(iosPage());
    EXPECT_TRUE(blackWhite.contains(QStringLiteral("background: #111; color: #fff;")));
    EXPECT_TRUE(blackWhite.contains(QStringLiteral(".install { background: #f5f5f7; color: #111; }")));
}

// Han characters take other shapes in Korean, Japanese and either Chinese: each page names the
// language it is in and the device font that writes its characters so.
TEST_F(IOSInstallPage, NamesItsLanguageAndTheFontThatWritesIt) {
    const struct {
        QLocale locale;
        const char *lang, *iosFamily, *androidFamily;
    } cases[] = {
        {QLocale(QLocale::Korean, QLocale::SouthKorea), "ko", "Apple SD Gothic Neo", "Noto Sans KR"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "en", "Apple SD Gothic Neo", "Noto Sans KR"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "ja", "Hiragino Sans", "Noto Sans JP"},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China), "zh-Hans", "PingFang SC", "Noto Sans SC"},
        {QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan), "zh-Hant", "PingFang TC",
         "Noto Sans TC"},
    };
    const QLocale displayLocale = DateText::displayLocale();
    for (const auto &c : cases) {
        DateText::setDisplayLocale(c.locale);
        const QString lang = QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(c.lang));
        const QString ios = installPageHTML(iosPage());
        const QString android = androidPage(androidInfo());
        EXPECT_TRUE(ios.contains(lang)) << c.lang;
        EXPECT_TRUE(android.contains(lang)) << c.lang;
        EXPECT_TRUE(ios.contains(QStringLiteral("\"%1\", sans-serif").arg(QLatin1String(c.iosFamily)))) << c.lang;
        EXPECT_TRUE(android.contains(QStringLiteral("Roboto, \"%1\",").arg(QLatin1String(c.androidFamily)))) << c.lang;
    }
    DateText::setDisplayLocale(displayLocale);
}

TEST_F(AndroidInstallPage, RowsStepsAndEscaping) {
    const QString html = androidPage(androidInfo(), QStringLiteral("A&B <Beta>"), QStringLiteral("Team <QA>"),
                                     QStringLiteral("Ledger 3.qr.png"));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>A&amp;B &lt;Beta&gt; 3.0 설치</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>A&amp;B &lt;Beta&gt;</h1>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p class=\"org\">Team &lt;QA&gt;</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p class=\"sub\">버전 3.0 (300)</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a class=\"install\" href=\"https://h/dl/Ledger.apk?a=1&amp;b=2\" download>APK 내려받기</a>")));
    EXPECT_EQ(count(html, QStringLiteral("src=\"./Ledger%203.qr.png\"")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("aria-label=\"설치 페이지 QR — 다른 기기 카메라로 스캔\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("<ol class=\"hint\">")));
    EXPECT_EQ(count(html, QStringLiteral("<p class=\"hint\">")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><th>필요 버전</th><td>Android 8.0 이상</td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><th>SHA-256</th><td><code>ab12</code></td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><th>버전</th><td>3.0 (300)</td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Roboto, \"Noto Sans KR\", -apple-system, sans-serif")));
    EXPECT_TRUE(html.contains(QStringLiteral("class=\"appicon\"")) == false);

    AndroidOTADistribution::AppInfo icon = androidInfo();
    icon.iconPNG = QByteArray("i");
    EXPECT_TRUE(androidPage(icon).contains(QStringLiteral("<img class=\"appicon\" src=\"data:image/png;base64,aQ==\" alt=\"\">")));
}

TEST_F(AndroidInstallPage, MinimumVersionRowFollowsTheLevel) {
    const struct {
        const char *minSdk;
        const char *text; // nullptr: no row
    } cases[] = {
        {"26", "Android 8.0 이상"}, {"36", "Android 16 이상"}, {"37", "API 37 이상"}, {"+26", "Android 8.0 이상"},
        {"", nullptr},             {"21.0", nullptr},         {"abc", nullptr},    {" 26", nullptr},
    };
    for (const auto &c : cases) {
        AndroidOTADistribution::AppInfo info = androidInfo();
        info.minSdk = QString::fromUtf8(c.minSdk);
        const QString html = androidPage(info);
        if (c.text) {
            EXPECT_TRUE(html.contains(QStringLiteral("<th>필요 버전</th><td>%1</td>").arg(QString::fromUtf8(c.text)))) << c.minSdk;
            EXPECT_EQ(count(html, QStringLiteral("<tr>")), 6) << c.minSdk;
        } else {
            EXPECT_FALSE(html.contains(QStringLiteral("필요 버전"))) << c.minSdk;
            EXPECT_EQ(count(html, QStringLiteral("<tr>")), 5) << c.minSdk;
        }
    }
}

TEST_F(AndroidInstallPage, DefaultsAndOmissions) {
    AndroidOTADistribution::AppInfo info = androidInfo();
    info.versionName.clear();
    info.versionCode.clear();
    info.notes = {QStringLiteral("  first  "), QString(), QStringLiteral("  "), QStringLiteral("x<y")};
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    const QString html = androidPage(info, QString(), QString(), std::nullopt, 0);
    EXPECT_TRUE(html.contains(QStringLiteral("<title>App - 설치</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p class=\"sub\">버전 - (-)</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>- (-)</td>")));
    EXPECT_FALSE(html.contains(QStringLiteral("class=\"org\"")));
    EXPECT_FALSE(html.contains(QStringLiteral("qrModal")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><th>크기</th><td>%1</td></tr>").arg(QLocale().formattedDataSize(0, 1, QLocale::DataSizeSIFormat))));
    EXPECT_EQ(count(html, QStringLiteral("<li>")), 5); // three steps, two notes
    EXPECT_TRUE(html.contains(QStringLiteral("<li>first</li>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<li>x&lt;y</li>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<span>Dovenrik</span>")));

    info.notes = {QStringLiteral("  ")};
    EXPECT_FALSE(androidPage(info).contains(QStringLiteral("class=\"card changelog\"")));
    OTAPageTheme::setBrandQuery([] { return false; });
    EXPECT_TRUE(androidPage(info).contains(QStringLiteral(".install { background: #f5f5f7; color: #111; }")));
}

TEST(AndroidOTAWriter, WritesThePageAndQRBesideTheAPK) {
    QTemporaryDir temp;
    const QString apk = OTATest::makeArtifact(temp.filePath(QStringLiteral("My App.apk")));
    AndroidOTAConfig config;
    config.apkURL = QStringLiteral("  https://host/dl/ \n");
    config.subtitle = QStringLiteral(" Team ");
    const QDateTime date(QDate(2024, 1, 2), QTime(3, 4));
    const auto output = AndroidOTADistribution::write(apk, androidInfo(), config, std::nullopt, std::nullopt, date);
    EXPECT_EQ(output.apkURL, QStringLiteral("https://host/dl/My%20App.apk"));
    EXPECT_EQ(output.pageURL, QStringLiteral("https://host/dl/My%20App.install.html"));
    EXPECT_EQ(output.qrContent, output.pageURL);
    EXPECT_EQ(output.sha256, OTATest::sha256Of(apk));
    EXPECT_EQ(output.htmlPath, temp.filePath(QStringLiteral("My App.install.html")));
    EXPECT_EQ(output.qrPath, temp.filePath(QStringLiteral("My App.qr.png")));
    EXPECT_TRUE(output.warnings.isEmpty());
    const QString html = QString::fromUtf8(TestSupport::readFile(*output.htmlPath));
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"https://host/dl/My%20App.apk\" download")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p class=\"org\">Team</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"./My%20App.qr.png\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("<code>%1</code>").arg(output.sha256)));
    if (OTATest::hasZbar()) {
        EXPECT_EQ(OTATest::decodeQR(*output.qrPath), *output.pageURL);
    }

    // A signed download link has no folder for the page: the QR code leads to the APK itself.
    config.apkURL = QStringLiteral("https://host/My%20App.apk?sig=1");
    config.writeHTML = false;
    const auto query = AndroidOTADistribution::write(apk, androidInfo(), config, std::nullopt, std::nullopt, date);
    EXPECT_FALSE(query.pageURL || query.htmlPath);
    EXPECT_EQ(query.qrContent, QStringLiteral("https://host/My%20App.apk?sig=1"));
}

TEST(AndroidOTAWriter, RefusesAndCleansUp) {
    QTemporaryDir temp;
    const QString aab = OTATest::makeArtifact(temp.filePath(QStringLiteral("app.aab")));
    AndroidOTAConfig config;
    config.apkURL = QStringLiteral("https://host/app.apk");
    const QDateTime now = QDateTime::currentDateTime();
    try {
        AndroidOTADistribution::write(aab, androidInfo(), config, std::nullopt, std::nullopt, now);
        FAIL() << "AAB accepted";
    } catch (const AndroidOTADistribution::OTAError &e) {
        EXPECT_EQ(e.kind(), AndroidOTADistribution::OTAError::Kind::notAPK);
        EXPECT_EQ(e.message(), QStringLiteral("APK 파일만 기기에 바로 설치할 수 있습니다: app.aab"));
    }
    const QString apk = OTATest::makeArtifact(temp.filePath(QStringLiteral("app.APK")));
    config.apkURL = QStringLiteral("http://host/app.apk");
    try {
        AndroidOTADistribution::write(apk, androidInfo(), config, std::nullopt, std::nullopt, now);
        FAIL() << "http accepted";
    } catch (const AndroidOTADistribution::OTAError &e) {
        EXPECT_EQ(e.kind(), AndroidOTADistribution::OTAError::Kind::invalidSettings);
        EXPECT_EQ(e.message(), *AndroidOTADistribution::validate(config));
    }
    config.apkURL = QStringLiteral("https://host/app.apk");
    ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("app.install.html"))));
    EXPECT_THROW(AndroidOTADistribution::write(apk, androidInfo(), config, std::nullopt, std::nullopt, now),
                 OTADistribution::OTAFileError);
    EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("app.qr.png"))));
}

// Every address a page writes without a scheme of its own is read by the browser relative to the
// page, and must come back to the file written beside it whatever the set is called: a ":" must
// not turn the name into a scheme ("MyApp:beta" read as "myapp:"), and "#", "?" and "%" must not
// cut it into a fragment, a query or an escape.
TEST(InstallPageAddresses, RelativeAddressesReachTheFilesBesideThePage) {
    static const QRegularExpression attribute(QStringLiteral("\\b(?:src|href)=\"([^\"]*)\""));
    static const QRegularExpression scheme(QStringLiteral("^(?:https|data|itms-services):"));
    QTemporaryDir temp;
    for (const QString &name : {QStringLiteral("MyApp:beta"), QStringLiteral("My#App"), QStringLiteral("My?App"),
                                QStringLiteral("My%41pp"), QStringLiteral("가계부:3%#?")}) {
        QList<std::pair<QString, QString>> pages; // page, the QR picture beside it
        SetRequest request;
        request.ipaPath = OTATest::makeArtifact(temp.filePath(QStringLiteral("ios/App.ipa")));
        request.baseName = name;
        request.bundleID = QStringLiteral("com.example.app");
        request.version = QStringLiteral("1.2.0");
        request.build = QStringLiteral("42");
        request.appName = QStringLiteral("App");
        request.config.ipaURL = QStringLiteral("https://host/dl/");
        const OTAOutput ios = write(request);
        ASSERT_TRUE(ios.htmlPath && ios.qrPath) << name.toStdString();
        pages.append({*ios.htmlPath, *ios.qrPath});

        const QString apk = OTATest::makeArtifact(temp.filePath(QStringLiteral("android/") + name + QStringLiteral(".apk")));
        AndroidOTAConfig config;
        config.apkURL = QStringLiteral("https://host/dl/");
        const auto android = AndroidOTADistribution::write(apk, androidInfo(), config, std::nullopt, std::nullopt,
                                                           QDateTime(QDate(2024, 1, 2), QTime(3, 4)));
        ASSERT_TRUE(android.htmlPath && android.qrPath) << name.toStdString();
        pages.append({*android.htmlPath, *android.qrPath});

        for (const auto &[page, qr] : pages) {
            const QString html = QString::fromUtf8(TestSupport::readFile(page));
            int relative = 0;
            for (auto it = attribute.globalMatch(html); it.hasNext();) {
                const QString address = it.next().captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
                if (scheme.match(address).hasMatch()) continue;
                ++relative;
                const QUrl resolved = QUrl::fromLocalFile(page).resolved(QUrl(address, QUrl::StrictMode));
                EXPECT_EQ(resolved.toLocalFile(), qr) << name.toStdString() << ": " << address.toStdString();
            }
            EXPECT_EQ(relative, 2) << name.toStdString() << ": the QR button and its overlay";
        }
        QDir(temp.filePath(QStringLiteral("ios"))).removeRecursively();
        QDir(temp.filePath(QStringLiteral("android"))).removeRecursively();
    }
}

// The pages are written for whoever opens them on a device, in the display language the page was
// made in: every word the program adds (headings, rows, steps, buttons, defaults, the style sheet
// inlined in the page) comes from that language's catalogue.
TEST_F(IOSInstallPage, BothPagesAreWhollyInEveryDisplayLanguage) {
    const struct {
        const char *catalogue;
        QLocale locale;
    } languages[] = {{"dovenrik_en", QLocale(QLocale::English, QLocale::UnitedStates)},
                     {"dovenrik_ja", QLocale(QLocale::Japanese, QLocale::Japan)},
                     {"dovenrik_zh_Hans", QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China)},
                     {"dovenrik_zh_Hant", QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan)},
                     {"dovenrik_es", QLocale(QLocale::Spanish, QLocale::Spain)}};
    const QLocale displayLocale = DateText::displayLocale();
    for (const auto &language : languages) {
        QTranslator ours;
        ASSERT_TRUE(ours.load(QString::fromLatin1(language.catalogue), QStringLiteral(":/i18n"))) << language.catalogue;
        QCoreApplication::installTranslator(&ours);
        QLocale::setDefault(language.locale);
        DateText::setDisplayLocale(language.locale);
        InstallPage full = iosPage();
        full.changelog = {QStringLiteral("Fixes")};
        InstallPage bare;
        AndroidOTADistribution::AppInfo bareAndroid;
        bareAndroid.packageName = QStringLiteral("com.example.bare");
        const struct {
            const char *name;
            QString html;
        } pages[] = {{"iOS", installPageHTML(full)},
                     {"iOS with every default", installPageHTML(bare)},
                     {"Android", androidPage(androidInfo(), QStringLiteral("Ledger"), QStringLiteral("Beta"),
                                             QStringLiteral("Ledger.qr.png"))},
                     {"Android with every default", androidPage(bareAndroid, QString())}};
        for (const auto &page : pages) {
            static const QRegularExpression hangul(QStringLiteral("[\\x{1100}-\\x{11FF}\\x{3130}-\\x{318F}\\x{AC00}-\\x{D7AF}]+[^<\\n]*"));
            const auto found = hangul.match(page.html);
            EXPECT_FALSE(found.hasMatch()) << language.catalogue << ", " << page.name << ": "
                                           << found.captured().toStdString();
        }
        QCoreApplication::removeTranslator(&ours);
    }
    DateText::setDisplayLocale(displayLocale);
}
