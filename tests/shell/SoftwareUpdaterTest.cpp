#include "platform/Defaults.h"
#include "platform/SoftwareUpdater.h"
#include "platform/SyncWait.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <gtest/gtest.h>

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

QByteArray appcast(const QString &base, const QByteArray &signature, const char *version = "2.0.0") {
    return QStringLiteral(R"(<?xml version="1.0"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">
<channel><title>Dovenrik</title>
<item><title>Old</title><enclosure url="%1/old.tar.gz" sparkle:version="0.9.0" sparkle:edSignature="%2" length="10"/></item>
<item><title>New</title><sparkle:version>%3</sparkle:version><sparkle:shortVersionString>%3</sparkle:shortVersionString>
<enclosure url="%1/Dovenrik-%3.tar.gz" sparkle:edSignature="%2" length="16" type="application/octet-stream"/></item>
</channel></rss>)")
        .arg(base, QString::fromLatin1(signature.toBase64()), QString::fromLatin1(version))
        .toUtf8();
}

struct FakeUpdateServer {
    QHttpServer server;
    QByteArray feed;
    QByteArray archive = QByteArrayLiteral("#!/bin/sh\necho x\n");
    quint16 port = 0;
    FakeUpdateServer() {
        server.route(QStringLiteral("/appcast.xml"), [this] { return QHttpServerResponse(feed); });
        server.route(QStringLiteral("/<arg>"), [this](const QString &) { return QHttpServerResponse(archive); });
        port = server.listen(QHostAddress::LocalHost);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    QUrl feedUrl() const { return QUrl(base() + QStringLiteral("/appcast.xml")); }
};

} // namespace

TEST(SoftwareUpdater, OffersOnlyAVerifiedNewerArchiveAndNeverMakesItExecutable) {
    TestKey key;
    FakeUpdateServer server;
    ASSERT_NE(server.port, 0);
    server.feed = appcast(server.base(), key.sign(server.archive));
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
        server.feed = appcast(server.base(), c.signature);
        SoftwareUpdater updater(server.feedUrl(), key.publicKey(), QStringLiteral("1.0.0"), defaults);
        updater.setDownloadFolder(folder);
        updater.start();
        const auto result = SyncWait::run(updater.check());
        EXPECT_EQ(result.outcome, SoftwareUpdater::Outcome::failed) << c.name;
        EXPECT_FALSE(result.offer) << c.name;
        EXPECT_FALSE(result.message.isEmpty()) << c.name;
        EXPECT_TRUE(QDir(folder).isEmpty()) << c.name;
    }
}

TEST(SoftwareUpdater, ReportsUpToDateWhenNothingIsNewer) {
    TestKey key;
    FakeUpdateServer server;
    server.feed = appcast(server.base(), key.sign(server.archive), "2.0.0");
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
