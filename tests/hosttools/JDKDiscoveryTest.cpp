#include "support/FakeJDK.h"
#include "hosttools/JDKDiscovery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString qs(const char *text) { return QString::fromUtf8(text); }

// A host with nothing in it but what the test adds.
HostTools emptyHost(const QString &home) {
    HostTools host;
    host.home = home;
    host.ps = QStringLiteral("/bin/ps");
    host.which = QStringLiteral("/usr/bin/which");
    return host;
}

QStringList homes(const QList<InstalledJVM> &jvms) {
    QStringList list;
    for (const InstalledJVM &jvm : jvms)
        list << jvm.home;
    return list;
}

} // namespace

TEST(JDKDiscovery, ReadsMajorVersionsAndVendors) {
    const struct {
        const char *version;
        std::optional<int> major;
    } majors[] = {{"1.8.0_392", 8}, {"17.0.9", 17}, {"21", 21}, {"25-ea", 25}, {"1.7.0_80", 7}, {"jdk", std::nullopt}, {"", std::nullopt}};
    for (const auto &c : majors)
        EXPECT_EQ(JDKDiscovery::majorVersion(qs(c.version)), c.major) << c.version;

    const struct {
        const char *text;
        std::optional<const char *> vendor;
    } texts[] = {
        {"OpenJDK Runtime Environment Temurin-17.0.9+9", "Eclipse Temurin"},
        {"OpenJDK Runtime Environment Zulu17.46+19-CA", "Azul Zulu"},
        {"OpenJDK Runtime Environment Corretto-21.0.1.12.1", "Amazon Corretto"},
        {"Java(TM) SE Runtime Environment Oracle GraalVM 21", "GraalVM"},
        {"OpenJDK Runtime Environment (build 17.0.10+7-Debian-1deb12u1)", "OpenJDK"},
        {"Java(TM) SE Runtime Environment (build 1.8.0_391-b13)", "Oracle"},
        {"IBM Semeru", std::nullopt},
    };
    for (const auto &c : texts) {
        const auto vendor = JDKDiscovery::vendorFromVersionText(qs(c.text));
        EXPECT_EQ(vendor, c.vendor ? std::optional<QString>(qs(*c.vendor)) : std::nullopt) << c.text;
    }

    const struct {
        const char *home, *label;
    } paths[] = {
        {"/Applications/Android Studio.app/Contents/jbr/Contents/Home", "Android Studio JBR"},
        {"/Library/Java/JavaVirtualMachines/temurin-17.jdk/Contents/Home", "Eclipse Temurin"},
        {"/usr/lib/jvm/zulu17", "Azul Zulu"},
        {"/opt/homebrew/Cellar/openjdk@17/17.0.9/libexec", "OpenJDK"},
        {"/usr/lib/jvm/java-17-openjdk-amd64", "OpenJDK"},
        {"/usr/lib/jvm/msopenjdk-17", "OpenJDK"},
        {"/opt/jdks/Microsoft-17", "Microsoft"},
        {"/opt/jdks/Some-JDK", "Some-JDK"},
    };
    for (const auto &c : paths)
        EXPECT_EQ(JDKDiscovery::vendorLabel(qs(c.home)), qs(c.label)) << c.home;
}

TEST(JDKDiscovery, ProbesOneHome) {
    QTemporaryDir root;
    FakeJDKs jdks(root.path());
    const QString jdk17 = jdks.make(QStringLiteral("temurin-17"), FakeJDKs::openJDK(QStringLiteral("17.0.10"),
                                                                                    QStringLiteral("OpenJDK Runtime Environment Temurin-17.0.10+7")));
    const QString jdk8 = jdks.make(QStringLiteral("old"), QStringLiteral("java version \"1.8.0_392\"\nJava(TM) SE Runtime Environment"));
    const QString jdk7 = jdks.make(QStringLiteral("older"), QStringLiteral("java version \"1.7.0_80\""));
    const QString silent = jdks.make(QStringLiteral("silent"), QStringLiteral("no version here"));
    QDir().mkpath(root.filePath(QStringLiteral("empty")));
    QFile::link(jdk17, root.filePath(QStringLiteral("current")));

    const auto viaLink = JDKDiscovery::probe(root.filePath(QStringLiteral("current")) + QStringLiteral("/./"));
    ASSERT_TRUE(viaLink);
    EXPECT_EQ(*viaLink, (InstalledJVM{jdk17, 17, QStringLiteral("17.0.10"), QStringLiteral("Eclipse Temurin")}));

    const auto eight = JDKDiscovery::probe(jdk8);
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight->major, 8);
    EXPECT_EQ(eight->vendor, QStringLiteral("Oracle"));

    EXPECT_FALSE(JDKDiscovery::probe(jdk7)) << "a JDK below 8 is left out";
    EXPECT_FALSE(JDKDiscovery::probe(silent)) << "no version, no JDK";
    EXPECT_FALSE(JDKDiscovery::probe(root.filePath(QStringLiteral("empty"))));
    EXPECT_FALSE(JDKDiscovery::probe(root.filePath(QStringLiteral("missing"))));
}

// java_home's registry, a fixed folder reached through a link, and a folder of JDKs: each home
// once, described by the first source that names it, its java run once, newest first.
TEST(JDKDiscovery, ListsEveryHomeOnceInVersionOrder) {
    QTemporaryDir root;
    FakeJDKs jdks(root.path());
    const QString vms = root.filePath(QStringLiteral("JavaVirtualMachines"));
    const QString registered = jdks.make(QStringLiteral("JavaVirtualMachines/temurin-21.jdk/Contents/Home"),
                                         FakeJDKs::openJDK(QStringLiteral("21.0.1")));
    const QString jdk17a = jdks.make(QStringLiteral("JavaVirtualMachines/a-17.jdk/Contents/Home"),
                                     FakeJDKs::openJDK(QStringLiteral("17.0.2")));
    const QString jdk17b = jdks.make(QStringLiteral("JavaVirtualMachines/b-17.jdk/Contents/Home"),
                                     FakeJDKs::openJDK(QStringLiteral("17.0.10")));
    jdks.make(QStringLiteral("JavaVirtualMachines/old-7.jdk/Contents/Home"), QStringLiteral("java version \"1.7.0_80\""));
    QDir().mkpath(vms + QStringLiteral("/broken.jdk/Contents/Home"));
    const QString brewReal = jdks.make(QStringLiteral("Cellar/openjdk/11.0.21/libexec/openjdk.jdk/Contents/Home"),
                                       FakeJDKs::openJDK(QStringLiteral("11.0.21")));
    QDir().mkpath(root.filePath(QStringLiteral("opt")));
    QFile::link(brewReal, root.filePath(QStringLiteral("opt/openjdk-home")));

    // The registry lists the Temurin 21 with its own vendor text and answers -v 21 with it.
    const QString javaHome = root.filePath(QStringLiteral("java_home"));
    FakeJDKs::writeExecutable(
        javaHome, QStringLiteral("#!/bin/sh\n"
                                 "case \"$1\" in\n"
                                 "  -V) echo 'Matching Java Virtual Machines (1):' >&2\n"
                                 "      echo '    21.0.1 (arm64) \"Eclipse Adoptium\" - \"OpenJDK 21.0.1\" %1' >&2\n"
                                 "      echo '%1' ;;\n"
                                 "  -v) [ \"$2\" = 21 ] && echo '%1' && exit 0; exit 1 ;;\n"
                                 "  *) echo '%1' ;;\n"
                                 "esac\n")
                      .arg(registered)
                      .toUtf8());

    HostTools host = emptyHost(root.path());
    host.javaHomeTool = javaHome;
    host.jdkHomes = {{root.filePath(QStringLiteral("opt/openjdk-home")), QStringLiteral("Homebrew OpenJDK")},
                     {root.filePath(QStringLiteral("opt/missing")), QStringLiteral("Homebrew OpenJDK")}};
    host.jdkContainers = {{vms, QStringLiteral("/Contents/Home")}};

    const QList<InstalledJVM> found = JDKDiscovery::installedJVMs(host);
    EXPECT_EQ(homes(found), (QStringList{registered, jdk17b, jdk17a, brewReal}));
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found[0].vendor, QStringLiteral("Eclipse Adoptium")) << "the registry's description wins";
    EXPECT_EQ(found[0].version, QStringLiteral("21.0.1"));
    EXPECT_EQ(found[3].vendor, QStringLiteral("Homebrew OpenJDK")) << "a fixed folder's label";
    EXPECT_EQ(found[3].major, 11);
    for (const QString &home : {registered, jdk17a, jdk17b, brewReal})
        EXPECT_EQ(jdks.runs(home), 1) << home.toStdString() << ": probed once, whichever source names it again";
}

TEST(JDKDiscovery, PrefersTwentyOneThenSeventeenThenElevenElseTheFirst) {
    const auto jvms = [](std::initializer_list<int> majors) {
        QList<InstalledJVM> list;
        for (const int major : majors)
            list << InstalledJVM{QStringLiteral("/jdk/%1").arg(list.size()), major, QString::number(major), QString()};
        return list;
    };
    const struct {
        std::initializer_list<int> majors;
        std::optional<int> chosen;
    } cases[] = {{{17, 21, 8}, 21}, {{23, 22}, 23}, {{25, 17, 11}, 17}, {{8, 11}, 11}, {{}, std::nullopt}};
    for (const auto &c : cases) {
        const auto chosen = JDKDiscovery::preferred(jvms(c.majors));
        EXPECT_EQ(chosen ? std::optional<int>(chosen->major) : std::nullopt, c.chosen);
    }
}

// The Linux rows of the host table: the distribution's JDK folder and Android Studio's SDK
// folder; the macOS rows keep java_home, the Android Studio and Homebrew runtimes and the
// JavaVirtualMachines folders.
TEST(HostTools, OneTableForBothHosts) {
    const HostTools linux = HostTools::forHost(HostTools::Host::linux, QStringLiteral("/home/u"));
    EXPECT_TRUE(linux.javaHomeTool.isEmpty());
    EXPECT_EQ(linux.jdkContainers, (QList<HostTools::JDKContainer>{{QStringLiteral("/usr/lib/jvm"), QString()}}));
    EXPECT_EQ(linux.androidSDKDefault.path, QStringLiteral("/home/u/Android/Sdk"));
    EXPECT_EQ(linux.androidSDKDefault.label, qs("기본 위치 (~/Android/Sdk)"));
    EXPECT_EQ(linux.androidSDKPackaged,
              (QList<HostTools::Folder>{{QStringLiteral("/usr/lib/android-sdk"), qs("Debian 패키지 (/usr/lib/android-sdk)")}}));

    const HostTools mac = HostTools::forHost(HostTools::Host::macOS, QStringLiteral("/Users/u"));
    EXPECT_EQ(mac.javaHomeTool, QStringLiteral("/usr/libexec/java_home"));
    EXPECT_EQ(mac.jdkHomes.size(), 10);
    EXPECT_EQ(mac.jdkHomes.first().label, QStringLiteral("Android Studio JBR"));
    EXPECT_EQ(mac.jdkContainers.last(),
              (HostTools::JDKContainer{QStringLiteral("/Users/u/Library/Java/JavaVirtualMachines"), QStringLiteral("/Contents/Home")}));
    EXPECT_EQ(mac.androidSDKDefault.path, QStringLiteral("/Users/u/Library/Android/sdk"));
    EXPECT_TRUE(mac.androidSDKPackaged.isEmpty());
    EXPECT_EQ(mac.homebrewGradle, (QStringList{QStringLiteral("/opt/homebrew/bin/gradle"), QStringLiteral("/usr/local/bin/gradle")}));
    for (const HostTools &host : {linux, mac}) {
        EXPECT_EQ(host.ps, QStringLiteral("/bin/ps"));
        EXPECT_EQ(host.which, QStringLiteral("/usr/bin/which"));
    }
}

// This machine's OpenJDK 17, found through /usr/lib/jvm and its real java -version.
TEST(JDKDiscovery, FindsThisMachinesJDK17) {
    if (HostTools::currentHost() != HostTools::Host::linux || !QFileInfo::exists(QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64/bin/java")))
        GTEST_SKIP() << "no Debian OpenJDK 17 here";
    const QList<InstalledJVM> found = JDKDiscovery::installedJVMs();
    const QString home = QFileInfo(QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64")).canonicalFilePath();
    const auto it = std::find_if(found.begin(), found.end(), [&](const InstalledJVM &jvm) { return jvm.home == home; });
    ASSERT_NE(it, found.end()) << homes(found).join(u' ').toStdString();
    EXPECT_EQ(it->major, 17);
    EXPECT_TRUE(it->version.startsWith(QLatin1String("17."))) << it->version.toStdString();
    EXPECT_EQ(it->vendor, QStringLiteral("OpenJDK"));
    EXPECT_EQ(homes(found).count(home), 1) << "default-java and openjdk-17 are links to the same home";
    EXPECT_EQ(JDKDiscovery::preferred(found)->major, 17);
}
