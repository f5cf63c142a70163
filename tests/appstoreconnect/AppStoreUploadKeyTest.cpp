#include "appstoreconnect/AppStoreUploadKey.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

using AppStoreUploader::Credentials;
using AppStoreUploader::UploaderError;

namespace {

const QByteArray body = "-----BEGIN PRIVATE KEY-----\nMIGTAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBHkwdwIBAQQg\n-----END PRIVATE KEY-----";

mode_t modeOf(const QString &path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

std::optional<UploaderError::Kind> failureOf(const std::function<void()> &call, QString *message = nullptr) {
    try {
        call();
    } catch (const UploaderError &e) {
        if (message)
            *message = e.message();
        return e.kind();
    }
    return std::nullopt;
}

} // namespace

TEST(AppStoreUploadKey, RefusesBadKeyIDsBeforeReadingOrWriting) {
    QTemporaryDir dir;
    const QString keyPath = dir.filePath("key.p8");
    TestSupport::writeFile(keyPath, body);
    const QString folder = dir.filePath("keys");
    bool vaultAsked = false;
    const AppStoreUploader::KeyBodySource vault = [&](const QString &) {
        vaultAsked = true;
        return std::optional<QByteArray>(body);
    };
    const struct {
        QString keyID;
        UploaderError::Kind kind;
    } cases[] = {
        {"", UploaderError::Kind::missingKeyID},   {" K1", UploaderError::Kind::invalidKeyID},
        {"K/1", UploaderError::Kind::invalidKeyID}, {"..K1", UploaderError::Kind::invalidKeyID},
        {"K..1", UploaderError::Kind::invalidKeyID}, {"K\t1", UploaderError::Kind::invalidKeyID},
        {"K1\n", UploaderError::Kind::invalidKeyID},
    };
    for (const auto &c : cases) {
        const Credentials credentials{QStringLiteral("issuer"), c.keyID, keyPath};
        QString message;
        EXPECT_EQ(failureOf([&] { AppStoreUploader::prepareKey(credentials, folder, vault); }, &message), c.kind)
            << c.keyID.toStdString();
        if (c.kind == UploaderError::Kind::invalidKeyID) {
            EXPECT_EQ(message, "App Store Connect API 키 ID 형식을 확인하세요: " + c.keyID);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(vaultAsked);
}

TEST(AppStoreUploadKey, WritesAPrivateKeyFileAndRewritesOnlyAChangedBody) {
    QTemporaryDir dir;
    const QString keyPath = dir.filePath("chosen.p8");
    TestSupport::writeFile(keyPath, body);
    const QString folder = dir.filePath("private_keys");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const Credentials credentials{QStringLiteral("issuer"), QStringLiteral("ABC123XYZ"), keyPath};

    EXPECT_EQ(AppStoreUploader::prepareKey(credentials, folder, {}), folder);
    const QString file = folder + "/AuthKey_ABC123XYZ.p8";
    EXPECT_EQ(TestSupport::readFile(file), body); // unchanged bytes, no newline added
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"AuthKey_ABC123XYZ.p8"});

    // Same body again: only the hand-changed mode is repaired, the file is not rewritten.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    const utimbuf old{1000000000, 1000000000};
    ASSERT_EQ(::utime(QFile::encodeName(file).constData(), &old), 0);
    AppStoreUploader::prepareKey(credentials, folder, {});
    EXPECT_EQ(QFileInfo(file).lastModified().toSecsSinceEpoch(), 1000000000);
    EXPECT_EQ(modeOf(file), 0600u);

    TestSupport::writeFile(keyPath, body + "\n");
    AppStoreUploader::prepareKey(credentials, folder, {});
    EXPECT_EQ(TestSupport::readFile(file), body + "\n");
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

TEST(AppStoreUploadKey, FallsBackToTheVaultOnlyWhenTheKeyFileIsGone) {
    QTemporaryDir dir;
    const QString emptyFile = dir.filePath("empty.p8");
    TestSupport::writeFile(emptyFile, "");
    // Something is there, but it cannot be read as a file.
    const QString folderAtPath = dir.filePath("folder.p8");
    ASSERT_TRUE(QDir().mkpath(folderAtPath));
    const struct {
        const char *name;
        QString keyPath;
        std::optional<QByteArray> vaultBody;
        bool written;
        bool vaultAsked;
    } cases[] = {
        {"stale path, body in the vault", dir.filePath("moved.p8"), body, true, true},
        {"no path, body in the vault", "", body, true, true},
        {"stale path, nothing in the vault", dir.filePath("moved.p8"), std::nullopt, false, true},
        {"stale path, empty vault body", dir.filePath("moved.p8"), QByteArray(), false, true},
        {"an empty key file is not replaced by the vault's body", emptyFile, body, false, false},
        {"an empty key file and nothing in the vault", emptyFile, std::nullopt, false, false},
        {"an unreadable key file is not replaced by the vault's body", folderAtPath, body, false, false},
    };
    for (const auto &c : cases) {
        QTemporaryDir keys;
        bool asked = false;
        QString askedFor;
        const AppStoreUploader::KeyBodySource vault = [&](const QString &id) {
            asked = true;
            askedFor = id;
            return c.vaultBody;
        };
        const Credentials credentials{QStringLiteral("issuer"), QStringLiteral("K9"), c.keyPath};
        QString message;
        const auto failure = failureOf([&] { AppStoreUploader::prepareKey(credentials, keys.path(), vault); }, &message);
        EXPECT_EQ(asked, c.vaultAsked) << c.name;
        if (asked) {
            EXPECT_EQ(askedFor, "apple.K9") << c.name;
        }
        if (c.written) {
            EXPECT_FALSE(failure) << c.name;
            EXPECT_EQ(TestSupport::readFile(keys.filePath("AuthKey_K9.p8")), body) << c.name;
        } else {
            EXPECT_EQ(failure, UploaderError::Kind::unreadableKeyFile) << c.name;
            EXPECT_EQ(message, "API 키 파일(.p8)을 읽을 수 없습니다: " + c.keyPath) << c.name;
            EXPECT_FALSE(QFileInfo::exists(keys.filePath("AuthKey_K9.p8"))) << c.name;
        }
    }
}

TEST(AppStoreUploadKey, TheExportRouteUsesAReadableKeyFileAndRefusesAnEmptyOne) {
    QTemporaryDir dir;
    const QString keyPath = dir.filePath("chosen.p8");
    TestSupport::writeFile(keyPath, body);
    const QString emptyFile = dir.filePath("empty.p8");
    TestSupport::writeFile(emptyFile, "");
    bool asked = false;
    const AppStoreUploader::KeyBodySource vault = [&](const QString &) {
        asked = true;
        return std::optional<QByteArray>(body);
    };

    const Credentials chosen{QStringLiteral("issuer"), QStringLiteral("K9"), keyPath};
    const AppStoreUploader::PreparedKey own = AppStoreUploader::vaultKey(chosen, vault);
    EXPECT_EQ(own.credentials, chosen);
    EXPECT_FALSE(own.temporaryFolder);

    QString message;
    EXPECT_EQ(failureOf([&] { AppStoreUploader::vaultKey({QStringLiteral("issuer"), QStringLiteral("K9"), emptyFile}, vault); },
                        &message),
              UploaderError::Kind::unreadableKeyFile);
    EXPECT_EQ(message, "API 키 파일(.p8)을 읽을 수 없습니다: " + emptyFile);
    EXPECT_FALSE(asked);

    const AppStoreUploader::PreparedKey moved =
        AppStoreUploader::vaultKey({QStringLiteral("issuer"), QStringLiteral("K9"), dir.filePath("moved.p8")}, vault);
    EXPECT_TRUE(asked);
    ASSERT_TRUE(moved.temporaryFolder);
    EXPECT_EQ(TestSupport::readFile(moved.credentials.keyPath), body);
    EXPECT_EQ(modeOf(moved.credentials.keyPath), 0600u);
    QDir(*moved.temporaryFolder).removeRecursively();
}
