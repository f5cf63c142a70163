#include "inspection/Bundletool.h"

#include "base/APKBuildError.h"
#include "platform/CancellationToken.h"
#include "platform/StagedFile.h"
#include "platform/SyncWait.h"
#include "support/PrivateTemporaryFolder.h"
#include "support/SeededKills.h"
#include "support/TestSupport.h"
#include "support/inspection/BundletoolStandIn.h"
#include "support/inspection/TestZipWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

#include <utime.h>

namespace {

QString qs(const char *text) { return QString::fromUtf8(text); }

const QString releasePath = QStringLiteral("/google/bundletool/releases/download/1.18.3/bundletool-all-1.18.3.jar");

#define REQUIRE_JDK()                                                                                                  \
    if (BundletoolStandIn::jar(QStringLiteral("1.18.3")).isEmpty())                                                    \
    GTEST_SKIP() << "no javac to build the stand-in jar"

struct ScopedMarker {
    explicit ScopedMarker(const QString &path) : m_old(qgetenv("BUNDLETOOL_STANDIN_MARKER")) {
        qputenv("BUNDLETOOL_STANDIN_MARKER", path.toUtf8());
    }
    ~ScopedMarker() { qputenv("BUNDLETOOL_STANDIN_MARKER", m_old); }
    QByteArray m_old;
};

QByteArray zipWithManifest(const QByteArray &manifest) {
    TestZipWriter zip;
    zip.add(QStringLiteral("META-INF/MANIFEST.MF"), manifest, true);
    zip.add(QStringLiteral("a/B.class"), QByteArray("\xca\xfe\xba\xbe"));
    return zip.finish();
}

void setModified(const QString &path, time_t when) {
    utimbuf times{when, when};
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
}

// Files named like this download's landing files in the temporary folder.
QStringList landingFiles() {
    return QDir(QDir::tempPath()).entryList({QStringLiteral("bundletool-*.jar")}, QDir::Files);
}

// A server for the answers Qt HttpServer does not give: no length, or a body that stops.
class RawServer {
public:
    using Answer = std::function<void(QTcpSocket *)>;
    explicit RawServer(Answer answer) : m_answer(std::move(answer)) {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_request += socket->readAll();
                if (m_request.contains("\r\n\r\n") && !m_answered) {
                    m_answered = true;
                    m_answer(socket);
                }
            });
        });
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(releasePath)); }
    const QByteArray &request() const { return m_request; }

private:
    QTcpServer m_server;
    Answer m_answer;
    QByteArray m_request;
    bool m_answered = false;
};

struct DownloadResult {
    std::optional<QString> path;
    std::optional<BundletoolError::Kind> kind;
    QString message;
    bool cancelled = false;
};

DownloadResult download(const QUrl &url, const QString &folder, const QString &expected,
                        QList<std::pair<qint64, std::optional<qint64>>> *reports = nullptr,
                        std::shared_ptr<CancellationToken> token = nullptr) {
    Bundletool::DownloadOptions options;
    options.expectedSHA256 = expected;
    DownloadResult result;
    try {
        result.path = SyncWait::run(Bundletool::download(
            url, folder, BundletoolStandIn::jdkHome(),
            [reports](qint64 received, std::optional<qint64> total) {
                if (reports)
                    reports->append({received, total});
            },
            std::move(token), options));
    } catch (const BundletoolError &error) {
        result.kind = error.kind();
        result.message = error.message();
    } catch (const CancellationError &) {
        result.cancelled = true;
    }
    return result;
}

} // namespace

TEST(BundletoolManifest, FindsTheMainClassOfTheMainSection) {
    const struct {
        const char *manifest;
        std::optional<const char *> mainClass;
    } cases[] = {
        {"Manifest-Version: 1.0\r\nmain-class:   com.android.tools.build.bundletool.BundleToolMain  \r\n\r\n",
         "com.android.tools.build.bundletool.BundleToolMain"},
        {"Main-Class: com.android.tools.build.bun\n dletool.BundleToolMain\n", "com.android.tools.build.bundletool.BundleToolMain"},
        {"Manifest-Version: 1.0\n\nName: x\nMain-Class: com.other.Main\n", std::nullopt},
        {"Main-Class:\nMain-Class: com.other.Main\n", std::nullopt},
        {"Created-By: 17\rMain-Class: a.B\r", "a.B"},
        {"no colon here\nMain-Class\tstill no colon\n", std::nullopt},
        {" leading blank line: x\nMain-Class: a.B", "a.B"},
    };
    for (const auto &c : cases) {
        const auto found = Bundletool::mainClass(qs(c.manifest));
        EXPECT_EQ(found, c.mainClass ? std::optional<QString>(qs(*c.mainClass)) : std::nullopt) << c.manifest;
    }
    EXPECT_EQ(Bundletool::manifestLines(QStringLiteral("a\r\nb\rc\n\nd")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(), QStringLiteral("d")}));
}

// Only a zip whose manifest names bundletool's main class, exactly; checks are cached per path
// while the file keeps its size and modification time.
TEST(BundletoolJar, VerifiesAndCachesByPath) {
    QTemporaryDir dir;
    const auto file = [&](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        TestSupport::writeFile(path, bytes);
        return path;
    };
    const QString good = file("good.jar", zipWithManifest("Main-Class: com.android.tools.build.bundletool.BundleToolMain\n"));
    const QString otherCase = file("case.jar", zipWithManifest("Main-Class: com.android.tools.build.bundletool.bundletoolmain\n"));
    const QString otherTool = file("other.jar", zipWithManifest("Main-Class: com.example.Tool\n"));
    const QString noManifest = [&] {
        TestZipWriter zip;
        zip.add(QStringLiteral("x"), QByteArray("x"));
        return file("plain.zip", zip.finish());
    }();
    EXPECT_TRUE(Bundletool::verifyJar(good));
    for (const QString &path : {otherCase, otherTool, noManifest, file("one.jar", "P"), file("page.jar", "<html></html>"),
                                dir.path(), dir.filePath(QStringLiteral("missing.jar"))})
        EXPECT_FALSE(Bundletool::verifyJar(path)) << path.toStdString();
    EXPECT_TRUE(Bundletool::isZipFile(good));
    EXPECT_FALSE(Bundletool::isZipFile(dir.filePath(QStringLiteral("one.jar"))));

    // Same size and time: the cached answer stands, also for a file that changed in place.
    const QString cached = file("cached.jar", zipWithManifest("Main-Class: com.android.tools.build.bundletool.BundleToolMain\n"));
    setModified(cached, 1700000000);
    ASSERT_TRUE(Bundletool::verifyJar(cached));
    const qint64 size = QFileInfo(cached).size();
    TestSupport::writeFile(cached, QByteArray(size, 'x'));
    setModified(cached, 1700000000);
    EXPECT_TRUE(Bundletool::verifyJar(cached)) << "answered from the cache";
    QFile::link(cached, dir.filePath(QStringLiteral("other-name.jar")));
    EXPECT_FALSE(Bundletool::verifyJar(dir.filePath(QStringLiteral("other-name.jar")))) << "another path text is checked anew";
    setModified(cached, 1700000100);
    EXPECT_FALSE(Bundletool::verifyJar(cached)) << "a new modification time checks again";
}

// The custom jar when it is bundletool (trimmed, "~" expanded), else the managed jar only when it
// is the published file, else none.
TEST(BundletoolJar, ResolvesTheCustomThenThePinnedManagedJar) {
    QTemporaryDir dir;
    QTemporaryDir inHome(QDir::homePath() + QStringLiteral("/bt-XXXXXX"));
    const QByteArray jar = zipWithManifest("Main-Class: com.android.tools.build.bundletool.BundleToolMain\n");
    const QString managed = dir.filePath(QStringLiteral("bundletool-all-1.18.3.jar"));
    TestSupport::writeFile(managed, jar);
    const QString digest = BundletoolStandIn::sha256(jar);
    const QString custom = inHome.filePath(QStringLiteral("mine.jar"));
    TestSupport::writeFile(custom, jar);
    const QString tildeCustom = QStringLiteral("  ~") + custom.mid(QDir::homePath().size()) + QStringLiteral("\n");

    EXPECT_EQ(Bundletool::resolveJar(tildeCustom, managed, digest), custom);
    EXPECT_EQ(Bundletool::resolveJar(dir.filePath(QStringLiteral("missing.jar")), managed, digest), managed);
    EXPECT_EQ(Bundletool::resolveJar(QStringLiteral("   "), managed, digest), managed);
    EXPECT_EQ(Bundletool::resolveJar(dir.path(), managed, digest), managed) << "a folder is no jar";
    EXPECT_FALSE(Bundletool::resolveJar({}, managed, QString(64, u'0'))) << "a managed jar that is not the published file";
    EXPECT_FALSE(Bundletool::verifyManagedJar(managed)) << "this stand-in is not bundletool 1.18.3 as published";
    EXPECT_FALSE(Bundletool::resolveJar({}, dir.filePath(QStringLiteral("none.jar")), digest));
}

TEST(BundletoolRuns, RunsTheJarWithTheChosenJDK) {
    REQUIRE_JDK();
    QTemporaryDir dir;
    const QString jar = dir.filePath(QStringLiteral("bundletool.jar"));
    ASSERT_TRUE(BundletoolStandIn::write(jar, QStringLiteral("1.18.3")));
    const QString jdk = BundletoolStandIn::jdkHome();

    EXPECT_EQ(Bundletool::run(jar, QStringLiteral("  ") + jdk + QStringLiteral("\n"), {QStringLiteral("version")}),
              QStringLiteral("1.18.3\n"));
    EXPECT_EQ(Bundletool::run(jar, jdk, {QStringLiteral("warn")}), QStringLiteral("ok\n")) << "standard error is dropped on success";
    try {
        Bundletool::run(jar, jdk, {QStringLiteral("fail")});
        ADD_FAILURE() << "exit 1 expected";
    } catch (const APKBuildError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("exit 1\nboom"));
    }
    try {
        Bundletool::run(dir.filePath(QStringLiteral("missing.jar")), jdk, {});
        ADD_FAILURE() << "missing jar expected";
    } catch (const BundletoolError &error) {
        EXPECT_EQ(error.kind(), BundletoolError::Kind::jarNotFound);
        EXPECT_EQ(error.message(), qs("bundletool jar 를 찾지 못했습니다: ") + dir.filePath(QStringLiteral("missing.jar")));
    }
    try {
        Bundletool::run(jar, dir.filePath(QStringLiteral("no-jdk")), {QStringLiteral("version")});
        ADD_FAILURE() << "a JDK without java cannot run";
    } catch (const APKBuildError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("exit -1\n") + dir.filePath(QStringLiteral("no-jdk/bin/java"))))
            << error.message().toStdString();
    }
    EXPECT_EQ(Bundletool::runVersion(jar, jdk), QStringLiteral("1.18.3\n"));

    EXPECT_EQ(Bundletool::javaExecutable({}), QStringLiteral("/usr/bin/java"));
    EXPECT_EQ(Bundletool::javaExecutable(QStringLiteral(" /j ")), QStringLiteral("/j/bin/java"));
    EXPECT_EQ(Bundletool::javaHome(QStringLiteral("  /not/checked  ")), QStringLiteral("/not/checked"));
    const QByteArray oldJavaHome = qgetenv("JAVA_HOME");
    qputenv("JAVA_HOME", dir.path().toUtf8());
    const QString found = Bundletool::javaHome({});
    qputenv("JAVA_HOME", oldJavaHome);
    EXPECT_NE(found, dir.path()) << "a JAVA_HOME without java is passed over";
    EXPECT_TRUE(found.isEmpty() || Bundletool::hasExecutableJava(found)) << found.toStdString();
}

TEST(BundletoolRuns, ReadsTheVersionOutOfJavaNoise) {
    const struct {
        const char *output, *filtered;
    } noise[] = {
        {"Picked up JAVA_TOOL_OPTIONS: -Dx=y\n1.18.3\n\n", "1.18.3"},
        {"NOTE: Picked up JDK_JAVA_OPTIONS: -Xmx1g\nWARNING: something\n", ""},
        {"1.18.3\nOpenJDK 64-Bit Server VM warning: Options deprecated\n", "1.18.3"},
        {"  1.17.0\t\n", "1.17.0"},
        {"", ""},
    };
    for (const auto &c : noise)
        EXPECT_EQ(Bundletool::filterJavaNoise(qs(c.output)), qs(c.filtered)) << c.output;

    const struct {
        const char *output;
        bool reports;
    } versions[] = {
        {"1.18.3\n", true}, {"Picked up X\n1.18.3", true}, {"bundletool 1.18.3", true}, {"bundletool\t1.18.3  ", true},
        {"1.18.31", false}, {"v1.18.3", false}, {"1.17.0", false}, {"", false},
    };
    for (const auto &c : versions)
        EXPECT_EQ(Bundletool::reportsVersion(qs(c.output), QStringLiteral("1.18.3")), c.reports) << c.output;
}

// The whole road: fetched with progress, checked, tried and put in place of the older jar in
// one rename, leaving nothing behind.
TEST(BundletoolDownload, InstallsTheCheckedJarInPlaceOfTheOldOne) {
    const PrivateTemporaryFolder temporaryFolder;
    REQUIRE_JDK();
    const QByteArray jar = BundletoolStandIn::jar(QStringLiteral("1.18.3"));
    QHttpServer server;
    QByteArray userAgent;
    server.route(releasePath, [&](const QHttpServerRequest &request) {
        userAgent = request.value("User-Agent");
        return QHttpServerResponse("application/java-archive", jar);
    });
    const quint16 port = server.listen(QHostAddress::LocalHost);
    ASSERT_NE(port, 0);
    QTemporaryDir tools;
    const QString target = tools.filePath(QStringLiteral("bundletool-all-1.18.3.jar"));
    TestSupport::writeFile(target, QByteArray("older jar"));
    const QStringList landingBefore = landingFiles();

    QList<std::pair<qint64, std::optional<qint64>>> reports;
    const DownloadResult result = download(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(releasePath)), tools.path(),
                                           BundletoolStandIn::sha256(jar), &reports);
    ASSERT_EQ(result.path, target) << result.message.toStdString();
    EXPECT_EQ(TestSupport::readFile(target), jar);
    EXPECT_EQ(userAgent, QByteArray("Dovenrik"));
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last().first, jar.size());
    EXPECT_EQ(reports.last().second, jar.size());
    EXPECT_EQ(QDir(tools.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("bundletool-all-1.18.3.jar")});
    EXPECT_EQ(landingFiles(), landingBefore);
}

// Whatever fails leaves the older jar as it was and no file of the download behind; a jar that
// is not the published one is never started.
TEST(BundletoolDownload, FailsWithoutTouchingTheManagedJar) {
    const PrivateTemporaryFolder temporaryFolder;
    REQUIRE_JDK();
    const QByteArray published = BundletoolStandIn::jar(QStringLiteral("1.18.3"));
    const QByteArray older = BundletoolStandIn::jar(QStringLiteral("1.17.0"));
    ASSERT_FALSE(older.isEmpty());
    QHttpServer server;
    server.route(QStringLiteral("/page.jar"), [] { return QHttpServerResponse("text/html", QByteArray("<html>login</html>")); });
    server.route(QStringLiteral("/published.jar"), [&] { return QHttpServerResponse("application/java-archive", published); });
    server.route(QStringLiteral("/older.jar"), [&] { return QHttpServerResponse("application/java-archive", older); });
    const quint16 port = server.listen(QHostAddress::LocalHost);
    const auto url = [port](const char *path) { return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(QLatin1String(path))); };
    QTemporaryDir tools, scratch;
    const QString target = tools.filePath(QStringLiteral("bundletool-all-1.18.3.jar"));
    TestSupport::writeFile(target, QByteArray("older jar"));
    const ScopedMarker marker(scratch.filePath(QStringLiteral("runs.log")));
    const QStringList landingBefore = landingFiles();

    const DownloadResult missing = download(url("nothing.jar"), tools.path(), BundletoolStandIn::sha256(published));
    EXPECT_EQ(missing.kind, BundletoolError::Kind::downloadFailed);
    EXPECT_EQ(missing.message, qs("bundletool 다운로드 실패: HTTP 404"));

    const DownloadResult page = download(url("page.jar"), tools.path(), BundletoolStandIn::sha256(published));
    EXPECT_EQ(page.kind, BundletoolError::Kind::notAJar);
    EXPECT_TRUE(page.message.startsWith(qs("다운로드한 파일이 jar(zip) 형식이 아닙니다: ") + tools.path() + QStringLiteral("/.bundletool-")))
        << page.message.toStdString();

    // A valid, runnable jar that is not the pinned file: refused before java ever starts it.
    const DownloadResult swapped = download(url("published.jar"), tools.path(), QString(64, u'a'));
    EXPECT_EQ(swapped.kind, BundletoolError::Kind::digestMismatch) << swapped.message.toStdString();
    EXPECT_TRUE(TestSupport::readFile(scratch.filePath(QStringLiteral("runs.log"))).isEmpty()) << "the jar was run";

    const DownloadResult wrongVersion = download(url("older.jar"), tools.path(), BundletoolStandIn::sha256(older));
    EXPECT_EQ(wrongVersion.kind, BundletoolError::Kind::verificationFailed);
    EXPECT_EQ(wrongVersion.message, qs("bundletool 실행 확인 실패 (java -jar … version): 출력: 1.17.0"));

    const DownloadResult plainHttp = download(QUrl(QStringLiteral("http://example.com/b.jar")), tools.path(), QString());
    EXPECT_EQ(plainHttp.kind, BundletoolError::Kind::downloadFailed) << "plain http only to this machine";

    EXPECT_EQ(TestSupport::readFile(target), QByteArray("older jar"));
    EXPECT_EQ(QDir(tools.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("bundletool-all-1.18.3.jar")});
    EXPECT_EQ(landingFiles(), landingBefore);
}

TEST(BundletoolDownload, ReportsProgressWithoutALength) {
    REQUIRE_JDK();
    const QByteArray jar = BundletoolStandIn::jar(QStringLiteral("1.18.3"));
    RawServer server([&](QTcpSocket *socket) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/java-archive\r\nConnection: close\r\n\r\n");
        socket->write(jar);
        socket->disconnectFromHost();
    });
    QTemporaryDir tools;
    QList<std::pair<qint64, std::optional<qint64>>> reports;
    const DownloadResult result = download(server.url(), tools.path(), BundletoolStandIn::sha256(jar), &reports);
    EXPECT_TRUE(result.path) << result.message.toStdString();
    ASSERT_FALSE(reports.isEmpty());
    for (const auto &report : reports)
        EXPECT_FALSE(report.second) << "no total without a length";
    EXPECT_EQ(reports.last().first, jar.size());
}

TEST(BundletoolDownload, CancelsDuringTheTransfer) {
    const PrivateTemporaryFolder temporaryFolder;
    // A slow server: 4 KiB every 20 ms of a 33 MB body, for as long as the client stays.
    RawServer server([](QTcpSocket *socket) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 33000000\r\n\r\n");
        auto *trickle = new QTimer(socket);
        QObject::connect(trickle, &QTimer::timeout, socket, [socket] { socket->write(QByteArray(4096, 'P')); });
        trickle->start(20);
    });
    QTemporaryDir tools;
    const auto token = CancellationToken::create();
    const QStringList landingBefore = landingFiles();
    bool cancelled = false;
    try {
        // The user cancels once the first bytes have arrived.
        SyncWait::run(Bundletool::download(server.url(), tools.path(), {},
                                           [token](qint64 received, std::optional<qint64>) {
                                               if (received > 0)
                                                   token->cancel();
                                           },
                                           token));
    } catch (const CancellationError &) {
        cancelled = true;
    }
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(QDir(tools.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
    EXPECT_EQ(landingFiles(), landingBefore);
}

namespace {

constexpr const char *killedDownloadURL = "DOVENRIK_KILLED_BUNDLETOOL_URL";
constexpr const char *killedDownloadFolder = "DOVENRIK_KILLED_BUNDLETOOL_FOLDER";
constexpr const char *killedDownloadRestart = "DOVENRIK_KILLED_BUNDLETOOL_RESTART";

// Every entry below folder, hidden ones too.
QStringList entriesBelow(const QString &folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

// The download the test below kills while the jar is arriving. Not a test of its own: without
// the variables naming the server and the tools folder it does nothing.
TEST(KilledBundletoolDownload, Downloads) {
    const QString url = qEnvironmentVariable(killedDownloadURL);
    if (url.isEmpty())
        GTEST_SKIP() << "started by BundletoolDownload.AKilledDownloadLeavesNothingAfterTheNextStart";
    Bundletool::DownloadOptions options;
    options.expectedSHA256 = QString(64, u'a');
    SyncWait::run(Bundletool::download(QUrl(url), qEnvironmentVariable(killedDownloadFolder), {}, {}, nullptr, options));
}

// The program started again, as far as its sweep of what copies into place left.
TEST(KilledBundletoolDownload, StartsAgain) {
    if (qEnvironmentVariable(killedDownloadRestart).isEmpty())
        GTEST_SKIP() << "started by BundletoolDownload.AKilledDownloadLeavesNothingAfterTheNextStart";
    StagedFile::sweepLeftovers();
}

// A kill while the jar arrives leaves nothing of it after the next start, neither in the tools
// folder nor in the temporary folder.
TEST(BundletoolDownload, AKilledDownloadLeavesNothingAfterTheNextStart) {
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString temporary = dir.filePath(QStringLiteral("tmp"));
    const QString tools = dir.filePath(QStringLiteral("tools"));
    ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(temporary));
    // A jar of a megabyte announced, a part of it sent, and then nothing.
    RawServer server([](QTcpSocket *socket) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/java-archive\r\nContent-Length: 1048576\r\n\r\n");
        socket->write(QByteArray(16384, 'P'));
        socket->flush();
    });
    const QList<QByteArray> environment{"HOME=" + QFile::encodeName(home), "TMPDIR=" + QFile::encodeName(temporary)};
    QProcess child;
    QProcessEnvironment added = QProcessEnvironment::systemEnvironment();
    added.insert(QStringLiteral("HOME"), home);
    added.insert(QStringLiteral("TMPDIR"), temporary);
    added.insert(QString::fromLatin1(killedDownloadURL), server.url().toString());
    added.insert(QString::fromLatin1(killedDownloadFolder), tools);
    child.setProcessEnvironment(added);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=KilledBundletoolDownload.Downloads")});
    ASSERT_TRUE(child.waitForStarted(30000));
    // The landing file is made once the answer's head is in.
    const auto arrived = [&] {
        for (const QString &path : entriesBelow(tools) + entriesBelow(temporary))
            if (QFileInfo(path).isFile()) return true;
        return false;
    };
    ASSERT_TRUE(TestSupport::waitUntil(arrived, 60000)) << "the download never began";
    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
    ASSERT_TRUE(child.waitForFinished(30000));

    ASSERT_TRUE(SeededKills::runChild("KilledBundletoolDownload.StartsAgain",
                                      environment + QList<QByteArray>{QByteArray(killedDownloadRestart) + "=1"}));
    // The test program keeps folders of its own in the temporary folder; none of them is the jar's.
    QStringList left = entriesBelow(tools) + entriesBelow(temporary);
    left.removeIf([](const QString &path) { return QFileInfo(path).isDir(); });
    EXPECT_EQ(left, QStringList());
}
