#include "ota/OTADistribution.h"
#include "ota/OTAURL.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {
QString input(const char *utf8) { return QString::fromUtf8(utf8); }
std::string urlText(const std::optional<QString> &text) { return text ? text->toStdString() : "<none>"; }
} // namespace

TEST(OTAURL, HostIsTheLowerCasedAuthorityOfAnHttpsAddress) {
    const struct {
        const char *text;
        const char *host; // nullptr: none
    } cases[] = {
        {"  HTTPS://User:pw@FilesHost:8443/path?q#f \n", "fileshost"},
        {"https://[::1]:8443/x", "[::1]"},
        {"https://[::1", "[::1"},
        {"http://files.test", nullptr},
        {"https://", nullptr},
        {"https://a@b@host/", "host"},
        {"https://host?x=1", "host"},
        {"https://:8443/", nullptr},
        {"ftp://host/", nullptr},
        {"https://Bücher.Test/", "bücher.test"},
    };
    for (const auto &c : cases) {
        const auto host = OTAURL::host(input(c.text));
        EXPECT_EQ(urlText(host), c.host ? std::string(c.host) : "<none>") << c.text;
    }
}

TEST(OTAURL, ValidHttpsAddressesHaveAHostAndNoInnerSpace) {
    const struct {
        const char *text;
        bool valid;
    } cases[] = {
        {"https://host/my app.ipa", false},
        {" https://host/app.ipa\n", true},
        {"https://:8443/", false},
        {"https://host/\u00a0x", false}, // a no-break space inside
        {"http://host/app.ipa", false},
        {"HTTPS://host", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OTADistribution::isValidHTTPSURL(input(c.text)), c.valid) << c.text;
}

TEST(OTAURL, FolderAddresses) {
    const struct {
        const char *text;
        bool folder;
    } cases[] = {
        {"https://host", true},          {"https://host?x=1", true},     {"https://host/dir/", true},
        {"https://host/dir/?v=2", true}, {"https://host/app.ipa", false}, {"http://host/dir/", false},
        {"https://host/dir/#a/b", true}, {" https://host/a/b ", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OTAURL::isFolderURL(input(c.text)), c.folder) << c.text;
}

TEST(OTAURL, AppendingAFileNameReplacesTheLastSegmentAndEncodesTheName) {
    const struct {
        const char *base, *name, *expected;
    } cases[] = {
        {"https://host/dir/?token=1#top", "My App.ipa", "https://host/dir/My%20App.ipa"},
        {"https://host/dir/app.ipa", "x.manifest.plist", "https://host/dir/x.manifest.plist"},
        {"https://host", "x.manifest.plist", "https://host/x.manifest.plist"},
        {"https://host/", "a/b;c%", "https://host/a%2Fb%3Bc%25"},
        {"https://host/d/", "앱.ipa", "https://host/d/%EC%95%B1.ipa"},
        {"folder", "f.txt", "folder/f.txt"},
        {"a/b", "c", "a/c"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OTAURL::appendingFileName(input(c.base), input(c.name)), input(c.expected)) << c.base << " + " << c.name;
}

TEST(OTAURL, NormalisationEncodesOnlyWhatMayNotStandInAnAddress) {
    const struct {
        const char *text, *expected;
    } cases[] = {
        {"HTTPS://Files.Test/a b", "https://Files.Test/a%20b"},
        {"https://bücher.test/ü?x=ä", "https://xn--bcher-kva.test/%C3%BC?x=%C3%A4"},
        {"files.test/a b", "files.test/a%20b"},
        {"https://host/a%20b", "https://host/a%20b"},
        {"https://u ser@host:8443/p?q=1&r=\"x\"#f", "https://u%20ser@host:8443/p?q=1&r=%22x%22#f"},
        {"https://[::1]:8443/x y", "https://[::1]:8443/x%20y"},
        {"  https://host/<b>{c}|^`\\  ", "https://host/%3Cb%3E%7Bc%7D%7C%5E%60%5C"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OTAURL::normalized(input(c.text)), input(c.expected)) << c.text;
}

TEST(OTAURL, AsciiHostsAndPunycode) {
    const struct {
        const char *host, *expected;
    } hosts[] = {
        {"Bücher。TEST", "xn--bcher-kva.test"},
        {"a..ü", "a..xn--tda"},
        {"テスト.例え", "xn--zckzah.xn--r8jz45g"},
        {"Plain.Host", "Plain.Host"},
        {"한국．kr", "xn--3e0b707e.kr"},
        {"e\u0301cole.fr", "xn--cole-9oa.fr"}, // composed before encoding
    };
    for (const auto &c : hosts)
        EXPECT_EQ(OTAURL::asciiHost(input(c.host)), input(c.expected)) << c.host;

    const struct {
        const char *label, *code;
    } labels[] = {
        {"münchen", "mnchen-3ya"},
        {"ü", "tda"},
        {"한국", "3e0b707e"},
        // Samples of the Punycode standard itself.
        {"他们为什么不说中文", "ihqwcrb4cv8a8dqg056pqjye"},
        {"ليهمابتكلموشعربي؟", "egbpdaj6bu4bxfgehfvwxn"},
        {"3年B組金八先生", "3B-ww4c5e180e575a65lsy2b"},
    };
    for (const auto &c : labels)
        EXPECT_EQ(urlText(OTAURL::punycodeEncode(input(c.label))), std::string(c.code)) << c.label;
}

TEST(OTAURL, PunycodeOverflowFallsBackToPercentEncoding) {
    // Two thousand basic characters before the highest code point push delta past 2^31 - 1.
    const QString label = QString(2000, u'a') + QString::fromUcs4(U"\U0010FFFF");
    EXPECT_FALSE(OTAURL::punycodeEncode(label).has_value());
    EXPECT_EQ(OTAURL::asciiHost(label), QString(2000, u'a') + QStringLiteral("%F4%8F%BF%BF"));
}

TEST(OTAURL, PercentEncodingKeepsATextItCannotEncode) {
    const QString broken = QStringLiteral("a b") + QChar(0xD800);
    EXPECT_EQ(OTAURL::percentEncoded(broken, OTAURL::CharacterSet::unreserved), broken);
    EXPECT_EQ(OTAURL::percentEncoded(QStringLiteral("https://h/a%20b.plist"), OTAURL::CharacterSet::unreserved),
              QStringLiteral("https%3A%2F%2Fh%2Fa%2520b.plist"));
    EXPECT_EQ(OTAURL::percentEncoded(QStringLiteral("a/b;c"), OTAURL::CharacterSet::urlPathAllowed), QStringLiteral("a/b;c"));
}
