#include "appstoreconnect/AppleConnectStore.h"
#include "appstoreconnect/VaultKeyBodies.h"
#include "credentials/KeyVault.h"
#include "platform/Defaults.h"
#include "platform/FileBookmark.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(VaultSeams, AnUploadWhoseKeyFileIsGoneTakesTheBodyFromTheVault) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    auto backend = std::make_shared<InMemoryKeyVaultBackend>();
    const QString original = dir.filePath(QStringLiteral("AuthKey_VAULT1.p8"));
    TestSupport::writeFile(original, "-----BEGIN PRIVATE KEY-----\nvault\n-----END PRIVATE KEY-----\n");
    ASSERT_EQ(KeyVault::importP8(original, QStringLiteral("issuer"), false, defaults, *backend).kind, KeyVault::Outcome::Kind::added);
    QFile::remove(original);

    AppStoreUploader::Credentials credentials;
    credentials.keyID = QStringLiteral("VAULT1");
    credentials.issuerID = QStringLiteral("issuer");
    credentials.keyPath = original;
    const QString folder = dir.filePath(QStringLiteral("private_keys"));
    AppStoreUploader::prepareKey(credentials, folder, AppStoreUploader::vaultKeyBodies(backend));
    EXPECT_EQ(TestSupport::readFile(QDir(folder).filePath(QStringLiteral("AuthKey_VAULT1.p8"))),
              QByteArray("-----BEGIN PRIVATE KEY-----\nvault\n-----END PRIVATE KEY-----\n"));
}

// A keyring that does not answer (locked) may hold the key: the upload says to unlock it, never
// that the key file cannot be read, and leaves no key folder behind.
TEST(VaultSeams, AnUploadFromAKeyringThatDoesNotAnswerSaysToUnlockIt) {
    QTemporaryDir dir;
    auto backend = std::make_shared<InMemoryKeyVaultBackend>();
    backend->setFailReads(true, QStringLiteral("시스템 키링이 잠겨 있습니다."));
    AppStoreUploader::Credentials credentials;
    credentials.keyID = QStringLiteral("VAULT1");
    credentials.issuerID = QStringLiteral("issuer");
    credentials.keyPath = dir.filePath(QStringLiteral("AuthKey_VAULT1.p8")); // gone
    const QString folder = dir.filePath(QStringLiteral("private_keys"));
    try {
        AppStoreUploader::prepareKey(credentials, folder, AppStoreUploader::vaultKeyBodies(backend));
        ADD_FAILURE() << "a key from a keyring that did not answer";
    } catch (const KeyVaultMaterial::Failure &failure) {
        EXPECT_EQ(failure.kind(), KeyVaultMaterial::Failure::Kind::keychainUnavailable);
    } catch (const std::exception &other) {
        ADD_FAILURE() << "told as: " << DovenrikError::describe(other).toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("AuthKey_VAULT1.p8"))));
}

TEST(VaultSeams, KeySetsFollowTheirKeyFilesBookmark) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    const QString original = dir.filePath(QStringLiteral("AuthKey_MOVE1.p8"));
    TestSupport::writeFile(original, "key");
    AppleConnectCredentials set;
    set.issuerID = QStringLiteral("issuer");
    set.keyID = QStringLiteral("MOVE1");
    set.keyPath = original;
    set.keyBookmark = FileBookmark::make(original);
    AppleConnectStore::saveKeySets({set}, defaults);

    const QString renamed = dir.filePath(QStringLiteral("renamed-AuthKey_MOVE1.p8"));
    ASSERT_TRUE(QFile::rename(original, renamed));
    const QList<AppleConnectCredentials> loaded = AppleConnectStore::loadKeySets(defaults);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.first().keyPath, renamed);
    EXPECT_NE(loaded.first().keyBookmark, set.keyBookmark) << "the stale bookmark is replaced";
    // The refreshed key set is stored, so the next reader gets the new path too.
    Defaults reread(dir.filePath(QStringLiteral("d.json")));
    EXPECT_EQ(AppleConnectStore::loadKeySets(reread).first().keyPath, renamed);
}
