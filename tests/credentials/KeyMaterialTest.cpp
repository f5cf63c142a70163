#include "VaultFixture.h"

#include "credentials/BookmarkResolver.h"
#include "credentials/KeyVaultMaterial.h"
#include "platform/FileBookmark.h"
#include "platform/Keychain.h"
#include "play/PlayPublishSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString &path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

// A keyring service of its own for each run, so runs never see each other's items.
QString testService() { return QStringLiteral("com.morlenta.Dovenrik.test.") + QUuid::createUuid().toString(QUuid::Id128); }

} // namespace

using KeyMaterial = VaultFixture;

TEST_F(KeyMaterial, SourceFileWinsWhileItExistsAndAnEmptyOneIsAnError) {
    KeyVaultEntry entry = appleEntry(QStringLiteral("K1"));
    entry.originPath = writeKey(QStringLiteral("AuthKey_K1.p8"), "file body");
    backend.store("keychain body", entry.id);
    EXPECT_EQ(KeyVaultMaterial::keyData(entry, backend), QByteArray("file body"));
    EXPECT_EQ(KeyVaultMaterial::availability(entry, backend), KeyVaultMaterial::Availability::sourceFile);

    TestSupport::writeFile(entry.originPath, "");
    try {
        KeyVaultMaterial::keyData(entry, backend);
        FAIL() << "an empty source file must not fall back to the keyring";
    } catch (const KeyVaultMaterial::Failure &failure) {
        EXPECT_EQ(failure.kind(), KeyVaultMaterial::Failure::Kind::fileUnreadable);
    }

    QFile::remove(entry.originPath);
    EXPECT_EQ(KeyVaultMaterial::keyData(entry, backend), QByteArray("keychain body"));
    EXPECT_EQ(KeyVaultMaterial::availability(entry, backend), KeyVaultMaterial::Availability::inKeychain);
}

TEST_F(KeyMaterial, MissingBodyTellsKeychainMissingFromNotStored) {
    KeyVaultEntry entry = googleEntry(QStringLiteral("svc@p.iam"));
    entry.storedInVault = true;
    EXPECT_THROW(KeyVaultMaterial::keyData(entry, backend), KeyVaultMaterial::Failure);
    EXPECT_EQ(KeyVaultMaterial::availability(entry, backend), KeyVaultMaterial::Availability::keychainMissing);
    entry.storedInVault = false;
    EXPECT_EQ(KeyVaultMaterial::availability(entry, backend), KeyVaultMaterial::Availability::notStored);

    // A keyring that does not answer may hold the body the vault put there: it is not missing.
    backend.setFailReads(true, QStringLiteral("시스템 키링이 잠겨 있습니다."));
    EXPECT_EQ(KeyVaultMaterial::availability(entry, backend), KeyVaultMaterial::Availability::notStored);
    entry.storedInVault = true;
    EXPECT_EQ(KeyVaultMaterial::availability(entry, backend), KeyVaultMaterial::Availability::keychainUnanswered);
}

TEST_F(KeyMaterial, P8TextMustBeMoreThanLineBreaksAndKeepsLeadingLines) {
    KeyVaultEntry entry = appleEntry(QStringLiteral("K1"));
    backend.store("\n\r\n", entry.id);
    EXPECT_THROW(KeyVaultMaterial::readP8Text(entry, backend), KeyVaultMaterial::Failure);
    backend.store("\xff\xfe", entry.id);
    EXPECT_THROW(KeyVaultMaterial::readP8Text(entry, backend), KeyVaultMaterial::Failure);
    backend.store("\n\n-----BEGIN PRIVATE KEY-----\n", entry.id);
    EXPECT_EQ(KeyVaultMaterial::readP8Text(entry, backend), QStringLiteral("\n\n-----BEGIN PRIVATE KEY-----\n"));
}

TEST_F(KeyMaterial, FileNamesCannotLeaveTheFolder) {
    const struct {
        KeyVaultEntry entry;
        const char *expected;
    } cases[] = {
        {appleEntry(QStringLiteral("../../etc/K1")), "AuthKey_etcK1.p8"},
        {appleEntry(QStringLiteral("K1")), "AuthKey_K1.p8"},
        {googleEntry(QStringLiteral("svc@p.iam.gserviceaccount.com")), "svc@p.iam.gserviceaccount.com.json"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeyVaultMaterial::fileName(c.entry), QString::fromUtf8(c.expected)) << c.expected;

    KeyVaultEntry nothing = appleEntry(QStringLiteral("//"));
    nothing.id = QStringLiteral("/");
    EXPECT_EQ(KeyVaultMaterial::fileName(nothing), QStringLiteral("key.p8"));
    KeyVaultEntry byId = googleEntry(QString());
    byId.id = QStringLiteral("google.a@b.c");
    EXPECT_EQ(KeyVaultMaterial::fileName(byId), QStringLiteral("google.a@b.c.json"));

    EXPECT_EQ(KeyVaultMaterial::safeFileName(QStringLiteral("..a...b.")), QStringLiteral("a.b."));
    EXPECT_EQ(KeyVaultMaterial::safeFileName(QStringLiteral("키-파일_1 ✓")), QStringLiteral("키-파일_1"));
}

TEST_F(KeyMaterial, MaterializedFilesAreOwnerOnlyEvenInAWiderFolder) {
    const QString folder = path(QStringLiteral("keyvault_tmp"));
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    KeyVaultEntry entry = appleEntry(QStringLiteral("K1"));
    backend.store("body", entry.id);

    const QString file = KeyVaultMaterial::materialize(entry, backend, folder);
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("AuthKey_K1.p8"));
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    backend.store("newer", entry.id);
    EXPECT_EQ(KeyVaultMaterial::materialize(entry, backend, folder), file);
    EXPECT_EQ(TestSupport::readFile(file), QByteArray("newer"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);

    KeyVaultMaterial::removeTemporaryFiles(file);
    EXPECT_FALSE(QFileInfo::exists(file));
    KeyVaultMaterial::removeTemporaryFiles(file); // gone already: nothing happens
    EXPECT_THROW(KeyVaultMaterial::materialize(googleEntry(QStringLiteral("none")), backend, folder),
                 KeyVaultMaterial::Failure);
}

TEST(FileBookmarkResolver, FollowsARenameAndCachesForTheProcess) {
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("key.json"));
    TestSupport::writeFile(original, "{}");
    const QByteArray bookmark = *FileBookmark::make(original);

    const QString renamed = dir.filePath(QStringLiteral("renamed.json"));
    ASSERT_TRUE(QFile::rename(original, renamed));
    const auto first = BookmarkResolver::resolve(bookmark);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->path, renamed);
    ASSERT_TRUE(first->refreshedBookmark.has_value()) << "a moved file makes the bookmark stale";
    const auto again = BookmarkResolver::resolve(bookmark);
    EXPECT_EQ(again->path, renamed);
    EXPECT_FALSE(again->refreshedBookmark.has_value());
    EXPECT_EQ(BookmarkResolver::resolve(*first->refreshedBookmark)->path, renamed);

    // A deleted file resolves to nothing and is tried again next time.
    const QString doomed = dir.filePath(QStringLiteral("doomed.json"));
    TestSupport::writeFile(doomed, "{}");
    const QByteArray doomedMark = *FileBookmark::make(doomed);
    QFile::remove(doomed);
    EXPECT_FALSE(BookmarkResolver::resolve(doomedMark).has_value());
    TestSupport::writeFile(doomed, "{}");
    EXPECT_TRUE(BookmarkResolver::resolve(doomedMark).has_value());
    EXPECT_FALSE(FileBookmark::resolve("not a bookmark").has_value());
}

TEST(FileBookmarkResolver, RefreshChangesOnlyWhatMoved) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("svc.json"));
    TestSupport::writeFile(file, "{}");
    QString pathField = file;
    std::optional<QByteArray> bookmarkField = FileBookmark::make(file);
    EXPECT_FALSE(BookmarkResolver::refresh(pathField, bookmarkField)) << "unchanged file";

    QString noBookmarkPath = QStringLiteral("/elsewhere");
    std::optional<QByteArray> none;
    EXPECT_FALSE(BookmarkResolver::refresh(noBookmarkPath, none));
    EXPECT_EQ(noBookmarkPath, QStringLiteral("/elsewhere"));

    const QString movedFile = dir.filePath(QStringLiteral("svc-moved.json"));
    TestSupport::writeFile(movedFile, "{}");
    QString movedPath = movedFile;
    std::optional<QByteArray> movedMark = FileBookmark::make(movedFile);
    const QByteArray before = *movedMark;
    const QString target = dir.filePath(QStringLiteral("svc-new-name.json"));
    QFile::rename(movedFile, target);
    EXPECT_TRUE(BookmarkResolver::refresh(movedPath, movedMark));
    EXPECT_EQ(movedPath, target);
    EXPECT_NE(*movedMark, before);
}

TEST(FileBookmarkResolver, ThePlayConfigurationFollowsItsMovedKeyFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("play.json"));
    TestSupport::writeFile(file, "{}");
    PlayPublishConfig config;
    EXPECT_FALSE(PlayPublishSettings::refreshServiceAccountBookmark(config)) << "no bookmark: nothing to follow";
    config.serviceAccountPath = file;
    config.serviceAccountBookmark = FileBookmark::make(file);
    const QString moved = dir.filePath(QStringLiteral("play-moved.json"));
    ASSERT_TRUE(QFile::rename(file, moved));
    EXPECT_TRUE(PlayPublishSettings::refreshServiceAccountBookmark(config));
    EXPECT_EQ(config.serviceAccountPath, moved);
}

// The real Secret Service of the test session.
TEST(SystemKeychain, StoresReplacesReadsAndDeletesForReal) {
    SystemKeychainVaultBackend keychain(testService());
    const QString account = QStringLiteral("apple.TESTKEY");
    KeychainErrorLog::clear();
    EXPECT_FALSE(keychain.read(account).has_value());
    EXPECT_TRUE(KeychainErrorLog::statuses().isEmpty()) << "a missing item is not a failure";
    EXPECT_TRUE(keychain.remove(account)) << "deleting nothing succeeds";

    const QByteArray binary("\x00\x01-----BEGIN\xff", 12);
    ASSERT_TRUE(keychain.store("first", account));
    ASSERT_TRUE(keychain.store(binary, account));
    EXPECT_EQ(keychain.read(account), binary) << "one item, holding the second bytes exactly";
    const Keychain::ReadResult direct = Keychain::read(keychain.serviceName(), account);
    EXPECT_TRUE(direct.outcome.ok());

    SystemKeychainVaultBackend otherService(testService());
    EXPECT_FALSE(otherService.read(account).has_value()) << "items are found by service and account";

    EXPECT_TRUE(keychain.remove(account));
    EXPECT_FALSE(keychain.read(account).has_value());
}

TEST(SystemKeychain, ErrorLogKeepsTheNewestTwenty) {
    KeychainErrorLog::clear();
    KeychainErrorLog::record(0);
    for (int status = 1; status <= 21; ++status)
        KeychainErrorLog::record(status);
    const QList<int> statuses = KeychainErrorLog::statuses();
    ASSERT_EQ(statuses.size(), 20);
    EXPECT_EQ(statuses.first(), 2);
    EXPECT_EQ(statuses.last(), 21);
    KeychainErrorLog::clear();
}

TEST(SystemKeychain, VaultImportPutsTheBodyIntoTheKeyringNotAFile) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    SystemKeychainVaultBackend keychain(testService());
    const QString file = dir.filePath(QStringLiteral("AuthKey_REAL1.p8"));
    TestSupport::writeFile(file, "-----BEGIN PRIVATE KEY-----\nreal\n-----END PRIVATE KEY-----\n");
    const KeyVault::Outcome outcome = KeyVault::importP8(file, QStringLiteral("issuer"), false, defaults, keychain);
    ASSERT_EQ(outcome.kind, KeyVault::Outcome::Kind::added);
    QFile::remove(file);
    EXPECT_EQ(KeyVaultMaterial::readP8Text(outcome.entry, keychain).left(10), QStringLiteral("-----BEGIN"));
    EXPECT_FALSE(TestSupport::readFile(defaults.filePath()).contains("real")) << "no body in the settings";
    EXPECT_EQ(KeyVault::remove(outcome.entry.id, keychain, defaults), KeyVault::Removal::removed);
    EXPECT_FALSE(keychain.read(outcome.entry.id).has_value());
}
