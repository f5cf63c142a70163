#include "android/AndroidToolchain.h"
#include "base/DovenrikError.h"

#include "android/ProjectFixture.h"
#include "android/ToolchainFixtures.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// No ANDROID_HOME or ANDROID_SDK_ROOT from the machine running the tests.
struct CleanSDKEnvironment {
    ScopedEnvironment home{"ANDROID_HOME", std::nullopt};
    ScopedEnvironment root{"ANDROID_SDK_ROOT", std::nullopt};
};

QString localProperties(const ProjectFixture &project) {
    return QString::fromUtf8(TestSupport::readFile(project.path(QStringLiteral("local.properties"))));
}

} // namespace

TEST(SDKDiscovery, ReadsSdkDirFromLocalProperties) {
    CleanSDKEnvironment clean;
    QTemporaryDir home;
    const HostTools host = fakeHost(home.path());
    const struct {
        const char *text;
        bool exists;
        const char *sdkDir;
    } cases[] = {
        {"sdk.dir=/opt/sdk   \n", true, "/opt/sdk"},
        {"sdk.dir = C\\:\\\\Android\\\\sdk\\=x\n", true, "C:\\Android\\sdk=x"},
        {"#sdk.dir=/commented\nsdk.directory=/other\n", true, ""},
        {"sdk.dir=   \nndk.dir=/n\n", true, ""},
        // As the Android Gradle plugin reads the file (Java's rules): the last sdk.dir counts.
        {"sdk.dir=/first\nsdk.dir=/second\n", true, "/second"},
        // LF, CR alone (old Mac files) and CR LF end a line; NEL and U+2028 do not.
        {"sdk.dir=/opt/sdk\rndk.dir=/n\rx=1\r", true, "/opt/sdk"},
        {"ndk.dir=/n\rsdk.dir=/opt/sdk \r\nx=1", true, "/opt/sdk"},
        {"sdk.dir=/opt/sdk\xc2\x85x=1", true, "/opt/sdk\xc2\x85x=1"},
        {"sdk.dir=/opt/sdk\xe2\x80\xa8x=1", true, "/opt/sdk\xe2\x80\xa8x=1"},
        {"sdk.dir /opt/sdk\n", true, "/opt/sdk"},
        {"sdk.dir:/opt/sdk\n", true, "/opt/sdk"},
        {"! sdk.dir=/commented\nsdk.dir=/opt/\\\n    android-sdk\n", true, "/opt/android-sdk"},
        {"sdk.dir=\\u002Fopt\\u002Fsdk\n", true, "/opt/sdk"},
        {"sdk.dir=\rndk.dir=/n\r", true, ""},
        {"\xff\xfe not utf-8", false, ""},
    };
    for (const auto &c : cases) {
        ProjectFixture project;
        project.write(QStringLiteral("local.properties"), QByteArray(c.text));
        const AndroidToolchain::SDKInfo info = AndroidToolchain::discoverSDK(project.root(), host);
        EXPECT_EQ(info.localPropertiesExists, c.exists) << c.text;
        EXPECT_EQ(info.localPropertiesSDKDir, qs(c.sdkDir)) << c.text;
        // With nothing on disk the record names the first candidate: sdk.dir when there is one.
        EXPECT_EQ(info.source, qs(*c.sdkDir ? "local.properties" : "기본 위치 (~/Android/Sdk)")) << c.text;
        EXPECT_FALSE(info.exists);
    }

    const AndroidToolchain::SDKInfo none = AndroidToolchain::discoverSDK(std::nullopt, host);
    EXPECT_FALSE(none.localPropertiesExists);
    EXPECT_EQ(none.path, home.path() + QStringLiteral("/Android/Sdk"));
    EXPECT_TRUE(none.platforms.isEmpty());
}

TEST(SDKDiscovery, TriesCandidatesInOrder) {
    CleanSDKEnvironment clean;
    QTemporaryDir home, sdks;
    const HostTools host = fakeHost(home.path());
    const QString fileNotFolder = sdks.filePath(QStringLiteral("file"));
    TestSupport::writeFile(fileNotFolder, QByteArray());
    const QString rootSDK = sdks.filePath(QStringLiteral("root-sdk"));
    QDir().mkpath(rootSDK);

    {
        // An empty ANDROID_HOME is skipped, one naming a file does not count.
        ScopedEnvironment androidHome("ANDROID_HOME", fileNotFolder);
        ScopedEnvironment sdkRoot("ANDROID_SDK_ROOT", rootSDK);
        const auto info = AndroidToolchain::discoverSDK(std::nullopt, host);
        EXPECT_TRUE(info.exists);
        EXPECT_EQ(info.path, rootSDK);
        EXPECT_EQ(info.source, QStringLiteral("ANDROID_SDK_ROOT"));
    }
    {
        ScopedEnvironment androidHome("ANDROID_HOME", QString());
        ScopedEnvironment sdkRoot("ANDROID_SDK_ROOT", sdks.filePath(QStringLiteral("gone")));
        const auto info = AndroidToolchain::discoverSDK(std::nullopt, host);
        EXPECT_FALSE(info.exists);
        EXPECT_EQ(info.path, sdks.filePath(QStringLiteral("gone"))) << "the first set variable names the missing SDK";
        EXPECT_EQ(info.source, QStringLiteral("ANDROID_SDK_ROOT"));
    }
    {
        // "~" in sdk.dir is the home folder; local.properties wins over the environment.
        ScopedEnvironment androidHome("ANDROID_HOME", rootSDK);
        ProjectFixture project({{"local.properties", "sdk.dir=~\n"}});
        const auto info = AndroidToolchain::discoverSDK(project.root(), host);
        EXPECT_EQ(info.path, QDir::homePath());
        EXPECT_EQ(info.source, QStringLiteral("local.properties"));
    }
    {
        QDir().mkpath(home.filePath(QStringLiteral("Android/Sdk")));
        const auto info = AndroidToolchain::discoverSDK(std::nullopt, host);
        EXPECT_TRUE(info.exists);
        EXPECT_EQ(info.source, qs("기본 위치 (~/Android/Sdk)"));
    }
}

// A machine laid out like Debian's packages: no SDK in the home folder, Debian's build-tools
// under the packaged folder. The home folder's SDK still wins when there is one.
TEST(SDKDiscovery, FindsThePackagedSDKAfterTheDefault) {
    CleanSDKEnvironment clean;
    QTemporaryDir home, system;
    HostTools host = fakeHost(home.path());
    const QString packaged = system.filePath(QStringLiteral("android-sdk"));
    QDir().mkpath(packaged + QStringLiteral("/build-tools/debian"));
    host.androidSDKPackaged = {{packaged, qs("Debian 패키지 (/usr/lib/android-sdk)")}};

    const auto found = AndroidToolchain::discoverSDK(std::nullopt, host);
    EXPECT_TRUE(found.exists);
    EXPECT_EQ(found.path, packaged);
    EXPECT_EQ(found.source, qs("Debian 패키지 (/usr/lib/android-sdk)"));
    EXPECT_EQ(found.buildTools, QStringList{QStringLiteral("debian")});

    QDir().mkpath(home.filePath(QStringLiteral("Android/Sdk")));
    EXPECT_EQ(AndroidToolchain::discoverSDK(std::nullopt, host).path, home.filePath(QStringLiteral("Android/Sdk")));

    // With nothing on disk the record still names the home folder's default.
    QDir(packaged).removeRecursively();
    QDir(home.filePath(QStringLiteral("Android"))).removeRecursively();
    const auto none = AndroidToolchain::discoverSDK(std::nullopt, host);
    EXPECT_FALSE(none.exists);
    EXPECT_EQ(none.path, home.filePath(QStringLiteral("Android/Sdk")));
}

TEST(SDKDiscovery, ListsPlatformsAndBuildToolsNewestFirst) {
    CleanSDKEnvironment clean;
    QTemporaryDir home;
    const QString sdk = home.filePath(QStringLiteral("Android/Sdk"));
    for (const char *name : {"platforms/android-9", "platforms/android-35", "platforms/android-34", "platforms/other",
                             "build-tools/30.0.3", "build-tools/35.0.0-rc1", "build-tools/docs", "build-tools/34.0.0",
                             "build-tools/35.0.0"})
        QDir().mkpath(sdk + u'/' + QLatin1String(name));
    TestSupport::writeFile(sdk + QStringLiteral("/build-tools/.DS_Store"), QByteArray());
    const auto info = AndroidToolchain::discoverSDK(std::nullopt, fakeHost(home.path()));
    EXPECT_EQ(info.platforms, (QStringList{QStringLiteral("android-35"), QStringLiteral("android-34"), QStringLiteral("android-9")}));
    EXPECT_EQ(info.buildTools, (QStringList{QStringLiteral("35.0.0"), QStringLiteral("35.0.0-rc1"), QStringLiteral("34.0.0"),
                                            QStringLiteral("30.0.3"), QStringLiteral("docs")}));
}

TEST(LocalProperties, WritesSdkDirKeepingEveryOtherLine) {
    const QString header = qs("## Dovenrik 가 생성한 파일입니다. 버전 관리에 넣지 마세요.");
    const struct {
        std::optional<const char *> before;
        const char *path;
        QString after;
    } cases[] = {
        {std::nullopt, "/opt/sdk", header + QStringLiteral("\nsdk.dir=/opt/sdk\n")},
        {"", "/opt/sdk", QStringLiteral("sdk.dir=/opt/sdk\n")},
        {"ndk.dir=/n\n\n  sdk.dir=/old\n# note\n\n\n", "/new", QStringLiteral("ndk.dir=/n\n\nsdk.dir=/new\n# note\n")},
        // The sdk.dir Gradle reads is the last one; a value going on over lines is replaced whole.
        {"sdk.dir=/a\nsdk.dir=/b\n", "/c", QStringLiteral("sdk.dir=/a\nsdk.dir=/c\n")},
        {"a=1\nsdk.dir=/opt/\\\n  old\nb=2\n", "/new", QStringLiteral("a=1\nsdk.dir=/new\nb=2\n")},
        {"ndk.dir=/n", "C:\\sdk", QStringLiteral("ndk.dir=/n\nsdk.dir=C\\:\\\\sdk\n")},
        // Another key that only starts like sdk.dir is not replaced.
        {"sdk.directory=/keep\n", "/s", QStringLiteral("sdk.directory=/keep\n\nsdk.dir=/s\n")},
        {"sdk.dir:/colon-form\n", "/s", QStringLiteral("sdk.dir=/s\n")},
        // Windows line ends are one break each, not an empty line more at every write.
        {"a=1\r\nsdk.dir=/old\r\nb=2\r\n", "/new", QStringLiteral("a=1\nsdk.dir=/new\nb=2\n")},
    };
    for (const auto &c : cases) {
        ProjectFixture project;
        if (c.before)
            project.write(QStringLiteral("local.properties"), QByteArray(*c.before));
        AndroidToolchain::writeLocalPropertiesSDKDir(project.root(), qs(c.path));
        EXPECT_EQ(localProperties(project), c.after) << c.before.value_or("(no file)");
    }
}

TEST(LocalProperties, WrittenPathReadsBackUnchanged) {
    CleanSDKEnvironment clean;
    QTemporaryDir sdks;
    const QString odd = sdks.filePath(QStringLiteral("a:b\\c=d e"));
    QDir().mkpath(odd);
    ProjectFixture project;
    AndroidToolchain::writeLocalPropertiesSDKDir(project.root(), odd);
    const auto info = AndroidToolchain::discoverSDK(project.root(), fakeHost(sdks.path()));
    EXPECT_EQ(info.localPropertiesSDKDir, odd);
    EXPECT_TRUE(info.exists);
    EXPECT_EQ(info.path, odd);
}

TEST(LocalProperties, RefusesWhatWouldDamageTheFile) {
    ProjectFixture project({{"local.properties", "sdk.dir=/old\n"}});
    for (const char *path : {"/opt/sdk\nsdk.dir=/evil", "/opt/sdk\r", "/opt\u2028sdk"})
        EXPECT_THROW(AndroidToolchain::writeLocalPropertiesSDKDir(project.root(), qs(path)), DovenrikError) << path;
    EXPECT_EQ(localProperties(project), QStringLiteral("sdk.dir=/old\n"));

    ProjectFixture latin1;
    latin1.write(QStringLiteral("local.properties"), QByteArray("# caf\xe9\nsdk.dir=/old\n"));
    EXPECT_THROW(AndroidToolchain::writeLocalPropertiesSDKDir(latin1.root(), QStringLiteral("/new")), DovenrikError);
    EXPECT_EQ(TestSupport::readFile(latin1.path(QStringLiteral("local.properties"))), QByteArray("# caf\xe9\nsdk.dir=/old\n"));

    EXPECT_THROW(AndroidToolchain::writeLocalPropertiesSDKDir(project.path(QStringLiteral("missing")), QStringLiteral("/s")),
                 DovenrikError);
}
