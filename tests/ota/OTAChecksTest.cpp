#include "jobspec/OTAConfig.h"
#include "ota/AndroidOTAConfig.h"
#include "ota/AndroidOTADistribution.h"
#include "ota/OTADistribution.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {
QString q(const char *utf8) { return QString::fromUtf8(utf8); }
std::string s(const std::optional<QString> &text) { return text ? text->toStdString() : "<none>"; }

OTAConfig config(const char *ipa, const char *manifest = "", const char *small = "", const char *large = "") {
    OTAConfig c;
    c.enabled = true;
    c.ipaURL = q(ipa);
    c.manifestURL = q(manifest);
    c.displayImageURL = q(small);
    c.fullSizeImageURL = q(large);
    return c;
}

QJsonValue parse(const char *json) { return QJsonDocument::fromJson(json).object(); }
} // namespace

TEST(OTAConfigJson, MissingAndNullKeysTakeDefaultsAndAWrongTypeFails) {
    const auto empty = OTAConfig::fromJson(parse("{}"));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->enabled);
    EXPECT_TRUE(empty->ipaURL.isEmpty() && empty->manifestURL.isEmpty() && empty->title.isEmpty());
    EXPECT_TRUE(empty->writeHTML);
    EXPECT_TRUE(empty->writeQR);
    const auto nullQR = OTAConfig::fromJson(parse(R"({"writeQR":null,"writeHTML":false})"));
    ASSERT_TRUE(nullQR);
    EXPECT_TRUE(nullQR->writeQR);
    EXPECT_FALSE(nullQR->writeHTML);
    EXPECT_FALSE(OTAConfig::fromJson(parse(R"({"title":5})")));
    const OTAConfig full = config("https://h/a.ipa", "https://h/m/", "https://h/57.png", "https://h/512.png");
    EXPECT_EQ(OTAConfig::fromJson(full.toJson()), full);

    const auto android = AndroidOTAConfig::fromJson(parse(R"({"apkURL":"https://h/app.apk"})"));
    ASSERT_TRUE(android);
    EXPECT_EQ(android->apkURL, QStringLiteral("https://h/app.apk"));
    EXPECT_TRUE(android->title.isEmpty() && android->subtitle.isEmpty());
    EXPECT_TRUE(android->writeHTML && android->writeQR);
    EXPECT_FALSE(AndroidOTAConfig::fromJson(parse(R"({"writeQR":"yes"})")));
    EXPECT_EQ(android->toJson().keys(),
              (QStringList{"apkURL", "subtitle", "title", "writeHTML", "writeQR"}));
}

TEST(OTADistributionChecks, ValidateURLsNamesTheFirstProblem) {
    const struct {
        OTAConfig config;
        const char *message; // nullptr: none
    } cases[] = {
        {config("  "), "OTA IPA URL을 https 주소로 입력하세요."},
        {config("http://host/app.ipa"),
         "OTA IPA URL은 https:// 로 시작하는 올바른 주소여야 합니다. iOS 는 http 주소로는 설치하지 않습니다."},
        {config("https://host/app.ipa", "ftp://x"), "manifest URL은 https:// 로 시작하는 올바른 주소여야 합니다."},
        {config("https://host/app.ipa", "", "http://h/57.png"), "아이콘 57 URL은 https:// 로 시작하는 올바른 주소여야 합니다."},
        {config("https://host/app.ipa", "", "", "https://h/5 12.png"),
         "아이콘 512 URL은 https:// 로 시작하는 올바른 주소여야 합니다."},
        {config("https://host/app.ipa"), nullptr},
        {config("https://host/dl/", " https://h/m/ ", "https://h/57.png", "https://h/512.png"), nullptr},
    };
    for (const auto &c : cases)
        EXPECT_EQ(s(OTADistribution::validateURLs(c.config)), c.message ? std::string(c.message) : "<none>")
            << c.config.ipaURL.toStdString();
}

TEST(OTADistributionChecks, ConsistencyWarningsInOrder) {
    const QString host = q("manifest URL의 호스트(files.test)가 IPA 호스트(cdn.test)와 다릅니다. 두 파일 모두 기기에서 열리는지 확인하세요.");
    const QString manifestFolder = q("manifest URL이 폴더 주소라서 빌드마다 manifest 파일 이름(<파일>.manifest.plist)을 붙여 씁니다. "
                                     "manifest 를 그 폴더에 올리세요.");
    const QString ipaFolder = q("IPA URL이 폴더 주소라서 빌드마다 IPA 파일 이름을 붙여 씁니다. "
                                "결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.");
    const QString suffix = q("IPA URL이 .ipa 로 끝나지 않습니다. 업로드한 IPA 파일의 정확한 주소인지 확인하세요.");
    const QString icons = q("아이콘 57·512 URL이 모두 있어야 Xcode 도 manifest 를 만듭니다. "
                            "없으면 Dovenrik 가 만든 manifest 만 사용하고 설치 중 기본 아이콘이 보입니다.");

    EXPECT_EQ(OTADistribution::consistencyWarnings(config("https://cdn.test/builds/", "https://files.test/m/")),
              (QStringList{host, manifestFolder, ipaFolder, icons}));
    OTAConfig off = config("https://cdn.test/builds/");
    off.enabled = false;
    EXPECT_TRUE(OTADistribution::consistencyWarnings(off).isEmpty());
    EXPECT_TRUE(OTADistribution::consistencyWarnings(config("http://cdn.test/builds/")).isEmpty());

    OTAConfig withIcons = config("https://host/App.IPA?token=1", "", "https://h/57.png", "https://h/512.png");
    EXPECT_TRUE(OTADistribution::consistencyWarnings(withIcons).isEmpty());
    withIcons.ipaURL = q("https://host/download?id=7");
    EXPECT_EQ(OTADistribution::consistencyWarnings(withIcons), QStringList{suffix});
    // A host typed in its own script and its Punycode form are one host.
    const OTAConfig punycode = config("https://bücher.test/a.ipa", "https://xn--bcher-kva.test/m.plist",
                                      "https://h/57.png", "https://h/512.png");
    EXPECT_TRUE(OTADistribution::consistencyWarnings(punycode).isEmpty());
    EXPECT_EQ(OTADistribution::consistencyWarnings(config("https://cdn.test/a.ipa", "", "https://cdn.test/57.png", "")),
              QStringList{icons});
}

TEST(OTADistributionChecks, URLMapOnlyForAFileAddressWithBothIcons) {
    const auto map = OTADistribution::normalizedURLMap(
        config(" https://bücher.test/ä.ipa ", "", "https://h/57.png", "https://h/512.png"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->value("appURL"), QStringLiteral("https://xn--bcher-kva.test/%C3%A4.ipa"));
    EXPECT_EQ(map->value("displayImageURL"), QStringLiteral("https://h/57.png"));
    EXPECT_EQ(map->value("fullSizeImageURL"), QStringLiteral("https://h/512.png"));
    EXPECT_EQ(map->size(), 3);
    EXPECT_FALSE(OTADistribution::normalizedURLMap(config("https://h/dl/", "", "https://h/57.png", "https://h/512.png")));
    EXPECT_FALSE(OTADistribution::normalizedURLMap(config("https://h/a.ipa", "", "https://h/57.png", "")));
    EXPECT_FALSE(OTADistribution::normalizedURLMap(config("https://h/a.ipa", "", "http://h/57.png", "https://h/512.png")));
}

TEST(OTADistributionChecks, ResolvedFileAddressesBaseFoldersAndLines) {
    const struct {
        const char *base, *name, *fallback, *expected;
    } resolved[] = {
        {"https://host/dir/", "", "App.ipa", "https://host/dir/App.ipa"},
        {"https://host/app.ipa", "x", "y", "https://host/app.ipa"},
        {"http://host/", "x", "y", ""},
        {" https://host/dir/ ", " My App.ipa ", "y", "https://host/dir/My%20App.ipa"},
        {"https://host/d/", "", "<파일>.apk", "https://host/d/%3C%ED%8C%8C%EC%9D%BC%3E.apk"},
    };
    for (const auto &c : resolved)
        EXPECT_EQ(OTADistribution::resolvedFileURL(q(c.base), q(c.name), q(c.fallback)), q(c.expected)) << c.base;

    const struct {
        const char *text, *expected;
    } bases[] = {
        {"https://host/dl/app.ipa?sig=1", "https://host/dl/"},
        {"https://host/dl/", "https://host/dl/"},
        {"https://host", "https://host"},
        {"?https://host/a/b", "https://host/a/"},
        {"https://host/a#x/y", "https://host/"},
    };
    for (const auto &c : bases)
        EXPECT_EQ(OTADistribution::normalizedBaseURL(q(c.text)), q(c.expected)) << c.text;

    EXPECT_EQ(OTADistribution::changelogLines(q(" \tfirst line  \r\n\r\n\tsecond\u2028 \u000b x<y ")),
              (QStringList{"first line", "second", "x<y"}));
    EXPECT_TRUE(OTADistribution::changelogLines(q("  \n\t\r\n ")).isEmpty());
    EXPECT_EQ(OTADistribution::splitURL(q("a?b#c??")), (QStringList{"a", "b", "c"}));
}

TEST(AndroidOTAChecks, ValidateAndWarnings) {
    const struct {
        const char *apk;
        bool html, qr;
        const char *problem;
        const char *warning;
    } cases[] = {
        {" ", true, true, "APK URL을 https 주소로 입력하세요.", nullptr},
        {"http://host/app.apk", true, true,
         "APK URL은 https:// 로 시작하는 올바른 주소여야 합니다. Chrome 은 http 다운로드를 막거나 경고합니다.", nullptr},
        {"https://host/app.apk", false, false, "install.html 과 QR 코드 중 하나는 만들어야 합니다.", nullptr},
        {" https://host/dl/ ", true, true, nullptr,
         "APK URL이 폴더 주소라서 APK 파일 이름을 붙여 씁니다. APK · install.html · QR 을 모두 그 폴더에 올리세요."},
        {"https://host/App.APK", true, false, nullptr, nullptr},
        {"https://host/app.apk.zip", false, true, nullptr,
         "APK URL이 .apk 로 끝나지 않습니다. 업로드한 APK 파일의 정확한 주소인지 확인하세요."},
    };
    for (const auto &c : cases) {
        AndroidOTAConfig config;
        config.apkURL = q(c.apk);
        config.writeHTML = c.html;
        config.writeQR = c.qr;
        EXPECT_EQ(s(AndroidOTADistribution::validate(config)), c.problem ? std::string(c.problem) : "<none>") << c.apk;
        EXPECT_EQ(AndroidOTADistribution::consistencyWarnings(config), c.warning ? QStringList{q(c.warning)} : QStringList())
            << c.apk;
    }
}
