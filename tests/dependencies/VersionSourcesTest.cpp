#include "dependencies/lookup/VersionSources.h"

#include "dependencies/DependencyTestText.h"

#include <gtest/gtest.h>

namespace {

using namespace VersionSources;

using DependencyTestText::qs;

std::optional<SemanticVersion> version(const char *text) { return SemanticVersion::parse(qs(text)); }

MavenMetadata metadata(std::optional<QString> release, QStringList versions) {
    return MavenMetadata{std::move(release), std::nullopt, std::move(versions)};
}

TEST(MavenMetadataTest, ReadsReleaseLatestAndVersions) {
    const MavenMetadata read = parseMavenMetadata(qs(
        "<?xml version=\"1.0\"?><metadata><groupId>a</groupId><versioning><latest>2.0.0-beta1</latest>"
        "<release> 1.9.0 </release><versions><version>1.0.0</version><version>\n 1.2.3 \n</version>"
        "<version>1&lt;2</version><version>1.9.0</version></versions></versioning></metadata>"));
    EXPECT_EQ(read.release, qs("1.9.0"));
    EXPECT_EQ(read.latest, qs("2.0.0-beta1"));
    EXPECT_EQ(read.versions, (QStringList{qs("1.0.0"), qs("1.2.3"), qs("1.9.0")}));
    EXPECT_EQ(parseMavenMetadata(qs("not xml")), MavenMetadata{});
}

// maven-metadata.xml as Maven Central and Google's repository write it, with what a hand or a
// repository manager adds: comments, CDATA, character references, the artifact's own version at
// the top. The versions are those Maven lists; a document that is not well-formed lists none.
TEST(MavenMetadataTest, ReadsTheDocumentAsXml) {
    const struct {
        const char *name;
        const char *xml;
        MavenMetadata read;
    } cases[] = {
        {"Maven Central",
         R"(<?xml version="1.0" encoding="UTF-8"?>
<metadata modelVersion="1.1.0">
  <groupId>com.squareup.okhttp3</groupId>
  <artifactId>okhttp</artifactId>
  <version>3.0.0</version>
  <versioning>
    <latest>5.0.0-alpha.14</latest>
    <release>4.12.0</release>
    <versions>
      <!-- <version>9.9.9</version> was withdrawn -->
      <version>4.11.0</version>
      <version><![CDATA[4.12.0]]></version>
      <version>&#53;.0.0-alpha.14</version>
    </versions>
    <lastUpdated>20240423171205</lastUpdated>
  </versioning>
</metadata>
)",
         {qs("4.12.0"), qs("5.0.0-alpha.14"), {qs("4.11.0"), qs("4.12.0"), qs("5.0.0-alpha.14")}}},
        {"Google Maven",
         "<?xml version='1.0' encoding='UTF-8'?>\n<metadata>\n  <groupId>androidx.core</groupId>\n"
         "  <artifactId>core-ktx</artifactId>\n  <versioning>\n    <latest>1.16.0-alpha01</latest>\n"
         "    <release>1.15.0</release>\n    <versions>\n      <version>1.13.1</version>\n"
         "      <version>1.15.0</version>\n      <version>1.16.0-alpha01</version>\n    </versions>\n"
         "    <lastUpdated>20241113215432</lastUpdated>\n  </versioning>\n</metadata>\n",
         {qs("1.15.0"), qs("1.16.0-alpha01"), {qs("1.13.1"), qs("1.15.0"), qs("1.16.0-alpha01")}}},
        {"a comment where the release stands",
         "<metadata><versioning><!-- <release>9.0</release> --><versions><version>1.0</version></versions>"
         "</versioning></metadata>",
         {std::nullopt, std::nullopt, {qs("1.0")}}},
        {"a download cut short",
         "<metadata><versioning><release>2.0</release><versions><version>1.0</version><version>2.",
         {}},
        {"an error page", "<html><body><h1>502 Bad Gateway</h1><hr></body></html>", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseMavenMetadata(qs(c.xml)), c.read) << c.name;
}

TEST(MavenMetadataTest, RepositoryOrderByGroup) {
    EXPECT_TRUE(prefersGoogleMaven(qs("com.google.firebase")));
    EXPECT_TRUE(prefersGoogleMaven(qs("com.google.firebaseui")));
    EXPECT_TRUE(prefersGoogleMaven(qs("androidx.core")));
    EXPECT_FALSE(prefersGoogleMaven(qs("com.squareup.retrofit2")));
    EXPECT_FALSE(prefersGoogleMaven(qs("androidx")));
    EXPECT_EQ(groupPath(qs("androidx..core")), qs("androidx/core"));
}

TEST(PickLatestTest, Table) {
    struct Case {
        const char *name;
        MavenMetadata metadata;
        const char *current;
        std::optional<QString> expected;
        bool prerelease;
    };
    const QStringList flavours{qs("32.0.0-jre"), qs("32.0.0-android"), qs("33.0.0-jre")};
    const Case cases[] = {
        {"numbers compare as numbers", metadata(qs("2.11.0"), {qs("2.9.0"), qs("2.10.0"), qs("2.11.0")}), nullptr,
         qs("2.11.0"), false},
        {"stable project skips betas", metadata({}, {qs("1.0.0"), qs("1.1.0-beta01")}), "1.0.0", qs("1.0.0"), false},
        {"beta project takes betas", metadata({}, {qs("1.0.0"), qs("1.1.0-beta01")}), "1.1.0-alpha01",
         qs("1.1.0-beta01"), true},
        {"android flavour kept", metadata({}, flavours), "31.1-android", qs("32.0.0-android"), false},
        {"jre flavour kept", metadata({}, flavours), "31.1-jre", qs("33.0.0-jre"), false},
        {"no flavour: both compete", metadata({}, flavours), nullptr, qs("33.0.0-jre"), false},
        {"only pre-releases", metadata({}, {qs("2.0.0-rc1")}), "1.0.0", std::nullopt, false},
        {"unsafe text never offered", metadata({}, {qs("1.0.0"), qs("9.9.9\");evil(\"")}), nullptr, qs("1.0.0"), false},
        {"release text reported", metadata(qs("v3.0"), {qs("3.0.0"), qs("2.0")}), nullptr, qs("v3.0"), false},
    };
    for (const Case &c : cases) {
        const auto current = c.current ? version(c.current) : std::nullopt;
        const auto chosen = pickLatest(c.metadata, current, qs("Maven Central"));
        if (!c.expected) {
            EXPECT_EQ(chosen, std::nullopt) << c.name;
            continue;
        }
        ASSERT_TRUE(chosen) << c.name;
        EXPECT_EQ(chosen->version, *c.expected) << c.name;
        EXPECT_EQ(chosen->isPrerelease, c.prerelease) << c.name;
        EXPECT_EQ(chosen->source, qs("Maven Central"));
        EXPECT_EQ(chosen->revision, std::nullopt);
    }
}

TEST(TagRefsTest, PeeledLightweightAndJunk) {
    const QString a(40, QLatin1Char('a'));
    const QString b(40, QLatin1Char('b'));
    const QString c(40, QLatin1Char('c'));
    const QString output = a + qs("\trefs/tags/V2.0.0\n") + b + qs("\trefs/tags/V2.0.0^{}\n") + c +
                           qs("\trefs/tags/1.4.2\n") + c + qs("\trefs/heads/main\n\nabc12\trefs/tags/9.9.9\n") +
                           qs("zzzzzzzz\trefs/tags/8.8.8\n") + a + qs(" refs/tags/only^{}\n");
    const QList<TagRef> tags = parseTagRefs(output);
    EXPECT_EQ(tags, (QList<TagRef>{{qs("V2.0.0"), b}, {qs("1.4.2"), c}}));
}

QList<TagRef> tags(std::initializer_list<const char *> names) {
    QList<TagRef> list;
    int i = 0;
    for (const char *name : names)
        list.append({qs(name), QString(40, QLatin1Char('0' + i++))});
    return list;
}

TEST(PickLatestTagTest, Table) {
    const auto mixed = tags({"V1.2.3", "1.3.0-beta.1", "1.2.4", "1.5", "release-2"});
    const auto none = pickLatestTag(mixed, std::nullopt);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->version, qs("1.2.4"));
    EXPECT_FALSE(none->isPrerelease);
    EXPECT_EQ(none->source, qs("git tag"));
    EXPECT_EQ(none->revision, QString(40, QLatin1Char('2')));

    const auto unstable = pickLatestTag(mixed, version("1.3.0-rc1"));
    ASSERT_TRUE(unstable);
    EXPECT_EQ(unstable->version, qs("1.3.0-beta.1"));
    EXPECT_TRUE(unstable->isPrerelease);

    EXPECT_EQ(pickLatestTag(tags({"2.0.0-final", "1.0.0"}), std::nullopt)->version, qs("2.0.0-final"));
    EXPECT_EQ(pickLatestTag(tags({"2.0.0-1", "1.0.0"}), std::nullopt)->version, qs("1.0.0"));

    const auto twice = pickLatestTag(tags({"V1.2.3", "1.2.3"}), std::nullopt);
    EXPECT_EQ(twice->version, qs("1.2.3"));
    EXPECT_EQ(twice->revision, QString(40, QLatin1Char('0')));
    EXPECT_EQ(pickLatestTag(tags({"nightly"}), std::nullopt), std::nullopt);
}

// What git and curl print in English is said in the program's words; a host out of reach is of
// the kind the page counts for its offline notice.
TEST(GitFailureTest, WordsWhatGitPrintsAndTellsAnUnreachableHost) {
    using ErrorKind = DependencyLookupError::Kind;
    const struct {
        const char *standardError;
        const char *message;
        ErrorKind kind;
    } cases[] = {
        {"fatal: unable to access 'https://github.com/Alamofire/Alamofire.git/': Could not resolve host: github.com\n",
         "github.com 의 주소를 찾지 못했습니다 — 인터넷 연결을 확인하세요.", ErrorKind::unreachable},
        {"ssh: Could not resolve hostname example.org: Temporary failure in name resolution\r\n"
         "fatal: Could not read from remote repository.\n",
         "example.org 의 주소를 찾지 못했습니다 — 인터넷 연결을 확인하세요.", ErrorKind::unreachable},
        {"fatal: unable to access 'https://github.com/a/b/': Failed to connect to github.com port 443 after 3 ms: "
         "Couldn't connect to server\n",
         "github.com 에 연결하지 못했습니다 — 인터넷 연결을 확인하세요.", ErrorKind::unreachable},
        {"ssh: connect to host gitlab.com port 22: Network is unreachable\nfatal: Could not read from remote "
         "repository.\n",
         "gitlab.com 에 연결하지 못했습니다 — 인터넷 연결을 확인하세요.", ErrorKind::unreachable},
        {"fatal: unable to access 'https://github.com/a/b/': Could not resolve proxy: proxy.corp\n",
         "proxy.corp 의 주소를 찾지 못했습니다 — 인터넷 연결을 확인하세요.", ErrorKind::unreachable},
        {"remote: Not Found\nfatal: repository 'https://example.org/Nothing.git/' not found\n",
         "저장소를 찾지 못했습니다 — 주소를 확인하세요.", ErrorKind::commandFailed},
        {"fatal: could not read Username for 'https://github.com': terminal prompts disabled\n",
         "저장소가 로그인을 요구합니다 — 비공개 저장소이거나 주소가 틀렸습니다.", ErrorKind::commandFailed},
        {"fatal: unable to access 'https://github.com/a/b/': Operation too slow. Less than 1 bytes/sec transferred "
         "the last 20 seconds\n",
         "저장소의 응답이 너무 느려 중단했습니다.", ErrorKind::commandFailed},
        {"\n  fatal: protocol error: bad line length character: <htm\n",
         "git ls-remote 실패: fatal: protocol error: bad line length character: <htm", ErrorKind::commandFailed},
        {"", "git ls-remote 실패 (exit 128)", ErrorKind::commandFailed},
        {"warning: redirecting to https://example.org/b.git/\nfatal: protocol error: bad line length character: <htm\n",
         "git ls-remote 실패: fatal: protocol error: bad line length character: <htm", ErrorKind::commandFailed},
    };
    for (const auto &c : cases) {
        const DependencyLookupError error =
            gitFailure(QString::fromUtf8(c.standardError), 128, qs("https://github.com/a/b.git"));
        EXPECT_EQ(error.message(), QString::fromUtf8(c.message)) << c.standardError;
        EXPECT_EQ(error.kind(), c.kind) << c.standardError;
    }
    const QString hostKey =
        gitFailure(qs("Host key verification failed.\nfatal: Could not read from remote repository.\n"), 128,
                   qs("git@example.org:a/b.git"))
            .message();
    EXPECT_TRUE(hostKey.contains(qs("example.org 에 한 번 접속해"))) << hostKey.toStdString();
}

TEST(HostKeyHintTest, NamesTheHost) {
    EXPECT_EQ(hostKeyHint(qs("fatal: not found"), qs("git@host:a/b.git")), qs("fatal: not found"));
    const QString hint = hostKeyHint(qs("Host key verification failed."), qs("git@example.org:a/b.git"));
    EXPECT_TRUE(hint.contains(qs("example.org 에 한 번 접속해"))) << hint.toStdString();
    EXPECT_TRUE(hint.endsWith(qs("(Host key verification failed.)")));
}

} // namespace
