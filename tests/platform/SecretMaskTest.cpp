#include "platform/ProcessRunner.h"
#include "platform/UrlCredentials.h"

#include <gtest/gtest.h>

TEST(ProcessRunnerMask, EveryPasswordFormIsMaskedAndEverythingElseKept) {
    const QString m = QStringLiteral("••••••");
    const struct {
        const char *name;
        QStringList arguments;
        QStringList shown;
    } cases[] = {
        {"Gradle store password", {"-Pandroid.injected.signing.store.password=hunter2"},
         {"-Pandroid.injected.signing.store.password=" + m}},
        {"Gradle key password", {"-Pandroid.injected.signing.key.password=k3y"},
         {"-Pandroid.injected.signing.key.password=" + m}},
        {"Gradle store file and key alias stay", {"-Pandroid.injected.signing.store.file=/keys/release.jks",
                                                  "-Pandroid.injected.signing.key.alias=upload"},
         {"-Pandroid.injected.signing.store.file=/keys/release.jks", "-Pandroid.injected.signing.key.alias=upload"}},
        {"Gradle empty password", {"-Pandroid.injected.signing.store.password="},
         {"-Pandroid.injected.signing.store.password=" + m}},
        {"project properties of the build script", {"-PstorePassword=a", "-PKEYSTORE_PASS=b", "-PuploadToken=c"},
         {"-PstorePassword=" + m, "-PKEYSTORE_PASS=" + m, "-PuploadToken=" + m}},
        {"long option, separate value", {"--project-prop", "android.injected.signing.key.password=k3y"},
         {"--project-prop", "android.injected.signing.key.password=" + m}},
        {"long option, joined value", {"--project-prop=android.injected.signing.store.password=s"},
         {"--project-prop=android.injected.signing.store.password=" + m}},
        {"system property", {"-Djavax.net.ssl.keyStorePassword=changeit"}, {"-Djavax.net.ssl.keyStorePassword=" + m}},
        {"plain properties stay", {"-Pandroid.injected.version.name=1.2.0", "-PversionCode=7", "-Dorg.gradle.jvmargs=-Xmx4g",
                                   "--project-prop", "flavor=free"},
         {"-Pandroid.injected.version.name=1.2.0", "-PversionCode=7", "-Dorg.gradle.jvmargs=-Xmx4g", "--project-prop",
          "flavor=free"}},
        {"-p and its value", {"--upload-app", "-u", "dev@example.com", "-p", "abcd-efgh-ijkl-mnop"},
         {"--upload-app", "-u", "dev@example.com", "-p", m}},
        {"-p naming where the password is", {"-p", "@keychain:AC_PASSWORD", "-p", "@env:AC_PASSWORD"},
         {"-p", "@keychain:AC_PASSWORD", "-p", "@env:AC_PASSWORD"}},
        {"keytool and apksigner", {"-storepass", "a", "-keypass", "b", "--ks-pass=pass:c", "--key-pass", "env:KEY_PASS"},
         {"-storepass", m, "-keypass", m, "--ks-pass=pass:" + m, "--key-pass", "env:KEY_PASS"}},
        {"-P with a separate value", {"-P", "zipsecret", "out.zip"}, {"-P", m, "out.zip"}},
        {"a password as the last argument's option leaves nothing to mask", {"assembleRelease", "-p"},
         {"assembleRelease", "-p"}},
        {"long secret options, joined", {"--token=ghp_abc", "--api-key=k1", "--client-secret=s", "--db-password=p"},
         {"--token=" + m, "--api-key=" + m, "--client-secret=" + m, "--db-password=" + m}},
        {"long secret options, separate", {"--api-key", "k1", "--auth-token", "t", "--TOKEN", "T"},
         {"--api-key", m, "--auth-token", m, "--TOKEN", m}},
        {"long options that only mention a secret stay", {"--apiKey", "2X9R4HXF34", "--password-file", "/p", "--no-token-cache", "x"},
         {"--apiKey", "2X9R4HXF34", "--password-file", "/p", "--no-token-cache", "x"}},
        {"pwd properties", {"-Dkeystore.pwd=a", "-Psigning.pwd=b", "store.pwd=c", "KEYCHAIN_PWD=d", "CONFIGURATION=Release"},
         {"-Dkeystore.pwd=" + m, "-Psigning.pwd=" + m, "store.pwd=" + m, "KEYCHAIN_PWD=" + m, "CONFIGURATION=Release"}},
        {"passwords in addresses", {"https://user:pw@host/repo.git", "--url=http://u:p%40ss@h:8080/x", "https://u:p@ss@host/x",
                                    "https://host:8443/a@b"},
         {"https://user:" + m + "@host/repo.git", "--url=http://u:" + m + "@h:8080/x", "https://u:" + m + "@host/x",
          "https://host:8443/a@b"}},
        {"a token as a web address's user name", {"clone", "https://ghp_abc123@github.com/org/repo.git", "ssh://git@host/x.git"},
         {"clone", "https://" + m + "@github.com/org/repo.git", "ssh://git@host/x.git"}},
    };
    // Compared as one text each, so a failure shows the arguments readably.
    for (const auto &c : cases)
        EXPECT_EQ(ProcessRunner::maskSecrets(c.arguments).join(u' ').toStdString(), c.shown.join(u' ').toStdString())
            << c.name;
}

TEST(UrlCredentials, MasksThePasswordOfEveryAddressAndNothingElse) {
    const struct {
        const char *text;
        const char *shown;
    } cases[] = {
        {"https://user:token@host/org/repo.git", "https://user:••••••@host/org/repo.git"},
        {"https://user:p@ss@host/x", "https://user:••••••@host/x"},
        {"https://:token@host", "https://:••••••@host"},
        {"from https://a:b@h1/x and git+https://c:d@h2/y", "from https://a:••••••@h1/x and git+https://c:••••••@h2/y"},
        {"https://ghp_abc123@github.com/org/repo.git", "https://••••••@github.com/org/repo.git"},
        {"HTTP://token@host/x and git+https://glpat-1@h2/y", "HTTP://••••••@host/x and git+https://••••••@h2/y"},
        {"ssh://git@host/org/repo.git", "ssh://git@host/org/repo.git"},
        {"https://host/x@y and https://host:8443/a@b", "https://host/x@y and https://host:8443/a@b"},
        {"git@github.com:org/repo.git", "git@github.com:org/repo.git"},
        {"https://host/path@v1:2", "https://host/path@v1:2"},
        {"com.squareup.okhttp3:okhttp", "com.squareup.okhttp3:okhttp"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UrlCredentials::masked(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
    EXPECT_EQ(UrlCredentials::withoutUserInfo(QUrl(QStringLiteral("https://u:t@host/x"))),
              QUrl(QStringLiteral("https://host/x")));
}
