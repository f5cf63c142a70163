#include "platform/Defaults.h"
#include "platform/SoftwareUpdater.h"
#include "platform/StagedFile.h"
#include "platform/SyncWait.h"
#include "support/SeededKills.h"
#include "support/TestSupport.h"
#include "support/web/LoopbackPeers.h"

#include <QFile>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <csignal>
#include <utility>

namespace {

// An Ed25519 key pair made for the test run.
struct TestKey {
    EVP_PKEY *key = nullptr;
    TestKey() {
        EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &key);
        EVP_PKEY_CTX_free(ctx);
    }
    ~TestKey() { EVP_PKEY_free(key); }
    QByteArray publicKey() const {
        QByteArray raw(32, '\0');
        size_t len = 32;
        EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char *>(raw.data()), &len);
        return raw;
    }
    QByteArray sign(const QByteArray &data) const {
        QByteArray sig(64, '\0');
        size_t len = 64;
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key);
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(sig.data()), &len,
                       reinterpret_cast<const unsigned char *>(data.constData()), static_cast<size_t>(data.size()));
        EVP_MD_CTX_free(ctx);
        return sig;
    }
};

QByteArray unsignedAppcast(const QString &base, const QByteArray &signature, const char *version = "2.0.0",
                           qsizetype length = 17) {
    return QStringLiteral(R"(<?xml version="1.0"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">
<channel><title>Dovenrik</title>
<item><title>Old</title><enclosure url="%1/old.tar.gz" sparkle:version="0.9.0" sparkle:edSignature="%2" length="10"/></item>
<item><title>New</title><sparkle:version>%3</sparkle:version><sparkle:shortVersionString>%3</sparkle:shortVersionString>
<enclosure url="%1/Dovenrik-%3.tar.gz" sparkle:edSignature="%2" length="%4" type="application/octet-stream"/></item>
</channel></rss>
)")
        .arg(base, QString::fromLatin1(signature.toBase64()), QString::fromLatin1(version))
        .arg(length)
        .toUtf8();
}

// The feed followed by the block that signs it.
QByteArray withFeedSignature(const QByteArray &feed, const QByteArray &signature) {
    return feed + "<!-- sparkle-signatures:\nedSignature: " + signature.toBase64() + "\nlength: "
           + QByteArray::number(feed.size()) + "\n-->\n";
}

QByteArray signedFeedFor(const TestKey &key, const QByteArray &feed) { return withFeedSignature(feed, key.sign(feed)); }

struct FakeUpdateServer {
    QHttpServer server;
    QByteArray feed;
    QByteArray archive = QByteArrayLiteral("#!/bin/sh\necho x\n");
    int archiveRequests = 0;
    quint16 port = 0;
    FakeUpdateServer() {
        server.route(QStringLiteral("/appcast.xml"), [this] { return QHttpServerResponse(feed); });
        server.route(QStringLiteral("/<arg>"), [this](const QString &) {
            ++archiveRequests;
            return QHttpServerResponse(archive);
        });
        port = server.listen(QHostAddress::LocalHost);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    QUrl feedUrl() const { return QUrl(base() + QStringLiteral("/appcast.xml")); }
};

// Runs one check of the server's current feed as version 1.0.0 and expects a refusal with a
// message and nothing kept in folder.
void expectRefused(const FakeUpdateServer &server, const TestKey &key, Defaults &defaults, const QString &folder,
                   const char *name) {
    SoftwareUpdater updater(server.feedUrl(), key.publicKey(), QStringLiteral("1.0.0"), defaults);
    updater.setDownloadFolder(folder);
    updater.start();
    const auto result = SyncWait::run(updater.check());
    EXPECT_EQ(result.outcome, SoftwareUpdater::Outcome::failed) << name;
    EXPECT_FALSE(result.offer) << name;
    EXPECT_FALSE(result.message.isEmpty()) << name;
    // Nothing is kept, not even a hidden part of a download.
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty()) << name;
}

} // namespace

TEST(SoftwareUpdater, OffersOnlyAVerifiedNewerArchiveAndNeverMakesItExecutable) {
    TestKey key;
    FakeUpdateServer server;
    ASSERT_NE(server.port, 0);
    server.feed = signedFeedFor(key, unsignedAppcast(server.base(), key.sign(server.archive)));
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    SoftwareUpdater updater(server.feedUrl(), key.publicKey(), QStringLiteral("1.0.0"), defaults);
    updater.setDownloadFolder(dir.filePath(QStringLiteral("updates")));
    updater.start();

    const SoftwareUpdater::Result result = SyncWait::run(updater.check());
    ASSERT_EQ(result.outcome, SoftwareUpdater::Outcome::offered) << result.message.toStdString();
    ASSERT_TRUE(result.offer);
    EXPECT_EQ(result.offer->version, QStringLiteral("2.0.0"));
    QFile file(result.offer->filePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), server.archive);
    EXPECT_FALSE(QFileInfo(result.offer->filePath).isExecutable());
    EXPECT_TRUE(updater.canCheckForUpdates());
}

TEST(SoftwareUpdater, RejectsAnArchiveWhoseSignatureDoesNotMatch) {
    TestKey key;
    TestKey otherKey;
    FakeUpdateServer server;
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    const QString folder = dir.filePath(QStringLiteral("updates"));

    const struct {
        const char *name;
        QByteArray signature;
    } cases[] = {
        {"signed by another key", otherKey.sign(server.archive)},
        {"signature of other bytes", key.sign(QByteArrayLiteral("something else"))},
        {"truncated signature", key.sign(server.archive).left(63)},
    };
    for (const auto &c : cases) {
        server.feed = signedFeedFor(key, unsignedAppcast(server.base(), c.signature));
        expectRefused(server, key, defaults, folder, c.name);
    }
    // A signed archive whose length is not the one the signed feed gives.
    server.feed = signedFeedFor(key, unsignedAppcast(server.base(), key.sign(server.archive), "2.0.0", 16));
    expectRefused(server, key, defaults, folder, "length differs from the feed's");
}

TEST(SoftwareUpdater, AnOldSignedArchiveRelabelledAsNewIsNeverOffered) {
    TestKey key;
    TestKey otherKey;
    FakeUpdateServer server;
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    const QString folder = dir.filePath(QStringLiteral("updates"));
    // A genuine earlier release: an archive with its valid signature, listed as 0.9.5 in a feed the
    // publisher signed.
    const QByteArray archiveSignature = key.sign(server.archive);
    const QByteArray genuine = unsignedAppcast(server.base(), archiveSignature, "0.9.5");
    const QByteArray genuineFeedSignature = key.sign(genuine);
    // Whoever serves the feed relabels that same archive "999".
    const QByteArray relabelled = unsignedAppcast(server.base(), archiveSignature, "999");

    const struct {
        const char *name;
        QByteArray feed;
    } cases[] = {
        {"unsigned feed", relabelled},
        {"the genuine feed's signature block copied", withFeedSignature(relabelled, genuineFeedSignature)},
        {"feed signed by another key", signedFeedFor(otherKey, relabelled)},
        {"signed feed with a relabelled item appended after the block",
         signedFeedFor(key, genuine) + relabelled.mid(relabelled.indexOf("<item>"))},
        {"signed block with a wrong length", withFeedSignature(relabelled, key.sign(relabelled)).replace(
                                                  "length: " + QByteArray::number(relabelled.size()), "length: 3")},
    };
    for (const auto &c : cases) {
        server.feed = c.feed;
        server.archiveRequests = 0;
        expectRefused(server, key, defaults, folder, c.name);
        EXPECT_EQ(server.archiveRequests, 0) << c.name;
    }

    // The genuine signed feed itself offers nothing: 0.9.5 is older than the running 1.0.0.
    server.feed = withFeedSignature(genuine, genuineFeedSignature);
    SoftwareUpdater updater(server.feedUrl(), key.publicKey(), QStringLiteral("1.0.0"), defaults);
    updater.start();
    EXPECT_EQ(SyncWait::run(updater.check()).outcome, SoftwareUpdater::Outcome::upToDate);
}

TEST(SoftwareUpdater, AnArchiveThatNeverEndsIsCutOffAtTheCapAndLeavesNothing) {
    TestKey key;
    FakeUpdateServer server;
    EndlessServer endless;
    const QString base = endless.url(QString()).toString();
    // The feed is signed and names a small archive; the server streams on without end.
    server.feed = signedFeedFor(key, unsignedAppcast(base, key.sign(server.archive)));
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    const QString folder = dir.filePath(QStringLiteral("updates"));
    SoftwareUpdater updater(server.feedUrl(), key.publicKey(), QStringLiteral("1.0.0"), defaults);
    updater.setDownloadFolder(folder);
    updater.setArchiveSizeLimit(2 * 1024 * 1024);
    updater.start();
    const SoftwareUpdater::Result result = SyncWait::run(updater.check());
    EXPECT_EQ(result.outcome, SoftwareUpdater::Outcome::failed);
    EXPECT_EQ(result.message, QStringLiteral("새 버전을 받지 못했습니다. 받을 파일이 너무 큽니다."));
    EXPECT_LT(endless.bytesSent(), 64LL * 1024 * 1024) << "the transfer stopped near the cap, not at the server's end";
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST(SoftwareUpdater, ReportsUpToDateWhenNothingIsNewer) {
    TestKey key;
    FakeUpdateServer server;
    server.feed = signedFeedFor(key, unsignedAppcast(server.base(), key.sign(server.archive), "2.0.0"));
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    SoftwareUpdater updater(server.feedUrl(), key.publicKey(), QStringLiteral("2.0"), defaults);
    updater.start();
    EXPECT_EQ(SyncWait::run(updater.check()).outcome, SoftwareUpdater::Outcome::upToDate);
}

TEST(SoftwareUpdater, RefusesPlainHttpOutsideLoopback) {
    EXPECT_TRUE(SoftwareUpdater::isAllowedUrl(QUrl(QStringLiteral("https://example.com/a.xml"))));
    EXPECT_TRUE(SoftwareUpdater::isAllowedUrl(QUrl(QStringLiteral("http://127.0.0.1:8080/a.xml"))));
    EXPECT_FALSE(SoftwareUpdater::isAllowedUrl(QUrl(QStringLiteral("http://example.com/a.xml"))));
    EXPECT_FALSE(SoftwareUpdater::isAllowedUrl(QUrl(QStringLiteral("file:///tmp/a.xml"))));
    EXPECT_FALSE(SoftwareUpdater::isAllowedUrl(QUrl(QStringLiteral("ftp://example.com/a.xml"))));
}

TEST(SoftwareUpdater, ComparesVersionsNumerically) {
    EXPECT_GT(SoftwareUpdater::compareVersions(QStringLiteral("1.10"), QStringLiteral("1.9")), 0);
    EXPECT_EQ(SoftwareUpdater::compareVersions(QStringLiteral("2.0"), QStringLiteral("2.0.0")), 0);
    EXPECT_LT(SoftwareUpdater::compareVersions(QStringLiteral("0.1.0"), QStringLiteral("57")), 0);
}

namespace {

constexpr const char *killedUpdateFeed = "DOVENRIK_KILLED_UPDATE_FEED";
constexpr const char *killedUpdateKey = "DOVENRIK_KILLED_UPDATE_KEY";
constexpr const char *killedUpdateFolder = "DOVENRIK_KILLED_UPDATE_FOLDER";
constexpr const char *killedUpdateRestart = "DOVENRIK_KILLED_UPDATE_RESTART";

// An archive server that announces the archive, sends half of it, and then nothing.
class StalledArchiveServer {
public:
    explicit StalledArchiveServer(QByteArray archive) : m_archive(std::move(archive)) {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n") || std::exchange(m_answered, true)) return;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                  QByteArray::number(m_archive.size()) + "\r\n\r\n" + m_archive.left(m_archive.size() / 2));
                    socket->flush();
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QByteArray m_archive;
    QByteArray m_request;
    bool m_answered = false;
};

} // namespace

// The update check the test below kills while the archive arrives. Not a test of its own:
// without the variables naming the feed, its key and the folder it does nothing.
TEST(KilledUpdateDownload, Downloads) {
    const QString feed = qEnvironmentVariable(killedUpdateFeed);
    if (feed.isEmpty())
        GTEST_SKIP() << "started by SoftwareUpdater.AKilledDownloadLeavesNothingAfterTheNextStart";
    const QString folder = qEnvironmentVariable(killedUpdateFolder);
    Defaults defaults(QDir(folder).filePath(QStringLiteral("../d.json")));
    SoftwareUpdater updater(QUrl(feed), QByteArray::fromBase64(qgetenv(killedUpdateKey)), QStringLiteral("1.0.0"), defaults);
    updater.setDownloadFolder(folder);
    updater.start();
    SyncWait::run(updater.check());
}

// The program started again, as far as its sweep of what copies into place left.
TEST(KilledUpdateDownload, StartsAgain) {
    if (qEnvironmentVariable(killedUpdateRestart).isEmpty())
        GTEST_SKIP() << "started by SoftwareUpdater.AKilledDownloadLeavesNothingAfterTheNextStart";
    StagedFile::sweepLeftovers();
}

// A kill while the new version arrives leaves nothing of it in the updates folder after the
// next start.
TEST(SoftwareUpdater, AKilledDownloadLeavesNothingAfterTheNextStart) {
    TestKey key;
    FakeUpdateServer server;
    const QByteArray archive = QByteArrayLiteral("#!/bin/sh\necho x\n");
    StalledArchiveServer stalled(archive);
    server.feed = signedFeedFor(key, unsignedAppcast(stalled.base(), key.sign(archive)));
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString folder = dir.filePath(QStringLiteral("updates"));
    ASSERT_TRUE(QDir().mkpath(home));
    QProcess child;
    QProcessEnvironment added = QProcessEnvironment::systemEnvironment();
    added.insert(QStringLiteral("HOME"), home);
    added.insert(QString::fromLatin1(killedUpdateFeed), server.feedUrl().toString());
    added.insert(QString::fromLatin1(killedUpdateKey), QString::fromLatin1(key.publicKey().toBase64()));
    added.insert(QString::fromLatin1(killedUpdateFolder), folder);
    child.setProcessEnvironment(added);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=KilledUpdateDownload.Downloads")});
    ASSERT_TRUE(child.waitForStarted(30000));
    const auto landing = [&] {
        return !QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
    };
    ASSERT_TRUE(TestSupport::waitUntil(landing, 60000)) << "the download never began";
    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
    ASSERT_TRUE(child.waitForFinished(30000));

    ASSERT_TRUE(SeededKills::runChild("KilledUpdateDownload.StartsAgain",
                                      {"HOME=" + QFile::encodeName(home), QByteArray(killedUpdateRestart) + "=1"}));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
}
