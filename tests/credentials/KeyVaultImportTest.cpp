#include "VaultFixture.h"

#include "credentials/KeyVaultMaterial.h"
#include "platform/SystemErrorText.h"
#include "support/FullDisk.h"

#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <cerrno>

#include <sys/stat.h>

namespace {

mode_t permissionBits(const QString &path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

} // namespace

using KeyVaultImport = VaultFixture;

TEST_F(KeyVaultImport, ServiceAccountChecksRunInOrderWithTheirReasons) {
    const struct {
        const char *name;
        QByteArray json;
        std::optional<KeyVault::Reason> reason;
    } cases[] = {
        {"no type", R"({"client_email":"a@x","private_key":"k"})", std::nullopt},
        {"other type", R"({"type":"authorized_user","client_email":"a@x","private_key":"k"})",
         KeyVault::Reason::notServiceAccount},
        {"array", "[1]", KeyVault::Reason::notServiceAccount},
        {"blank email", R"({"client_email":" \t ","private_key":"k"})", KeyVault::Reason::missingClientEmail},
        {"no private key", R"({"client_email":"a@x"})", KeyVault::Reason::missingPrivateKey},
        {"empty file", "", KeyVault::Reason::unreadableFile},
    };
    for (const auto &c : cases) {
        Defaults fresh(path(QStringLiteral("d-%1.json").arg(QLatin1String(c.name).size())));
        const QString file = writeKey(QStringLiteral("%1.json").arg(QString::fromLatin1(c.name)), c.json);
        const KeyVault::Outcome outcome = KeyVault::parseServiceAccount(file, {}, false, fresh, backend);
        if (c.reason) {
            EXPECT_EQ(outcome.kind, KeyVault::Outcome::Kind::failed) << c.name;
            EXPECT_EQ(outcome.reason, *c.reason) << c.name;
            EXPECT_TRUE(KeyVault::loadEntries(fresh).isEmpty()) << c.name;
        } else {
            EXPECT_EQ(outcome.kind, KeyVault::Outcome::Kind::added) << c.name;
        }
    }
}

TEST_F(KeyVaultImport, ServiceAccountFieldsAreTrimmedAndNonStringsReadAsEmpty) {
    const QString file = writeKey(QStringLiteral("svc.json"),
                                  R"({"type":"service_account","client_email":"  svc@p.iam  ","private_key":"k",)"
                                  R"("project_id":42,"private_key_id":" id1 "})");
    const KeyVault::Outcome outcome = KeyVault::parseServiceAccount(file, {}, false, defaults, backend);
    ASSERT_EQ(outcome.kind, KeyVault::Outcome::Kind::added);
    EXPECT_EQ(outcome.entry.id, QStringLiteral("google.svc@p.iam"));
    EXPECT_EQ(outcome.entry.googleClientEmail, QStringLiteral("svc@p.iam"));
    EXPECT_EQ(outcome.entry.googleProjectID, QString());
    EXPECT_EQ(outcome.entry.googlePrivateKeyID, QStringLiteral("id1"));
    EXPECT_TRUE(outcome.entry.storedInVault);
    EXPECT_TRUE(outcome.entry.originBookmark.has_value());
    EXPECT_EQ(outcome.entry.originPath, file);
    EXPECT_EQ(backend.items().value(outcome.entry.id), TestSupport::readFile(file)) << "stored whole and unchanged";
}

TEST_F(KeyVaultImport, SecondImportOfTheSameKeyIsAlreadyPresentAndStoresNothing) {
    const QString file = writeServiceAccount(QStringLiteral("svc.json"), QStringLiteral("svc@p.iam"));
    EXPECT_EQ(KeyVault::parseServiceAccount(file, {}, false, defaults, backend).kind, KeyVault::Outcome::Kind::added);
    const int stores = backend.storeCalls();
    const KeyVault::Outcome second = KeyVault::parseServiceAccount(file, {}, false, defaults, backend);
    EXPECT_EQ(second.kind, KeyVault::Outcome::Kind::alreadyPresent);
    EXPECT_EQ(second.entry.id, QStringLiteral("google.svc@p.iam"));
    EXPECT_EQ(backend.storeCalls(), stores);
}

TEST_F(KeyVaultImport, ARefusedKeychainStoreKeepsNoEntry) {
    backend.setFailStores(true);
    const QString file = writeKey(QStringLiteral("AuthKey_ABC123.p8"), "-----BEGIN PRIVATE KEY-----\n");
    const KeyVault::Outcome outcome = KeyVault::importP8(file, QStringLiteral("issuer"), false, defaults, backend);
    EXPECT_EQ(outcome.kind, KeyVault::Outcome::Kind::failed);
    EXPECT_EQ(outcome.reason, KeyVault::Reason::keychainStoreFailed);
    EXPECT_TRUE(KeyVault::loadEntries(defaults).isEmpty());
    EXPECT_EQ(backend.storeCalls(), 1);

    // A service account fares the same, and what the user reads agrees with the empty list.
    const QString json = writeServiceAccount(QStringLiteral("svc.json"), QStringLiteral("svc@p.iam"));
    const KeyVault::Outcome google = KeyVault::parseServiceAccount(json, {}, false, defaults, backend);
    EXPECT_EQ(google.kind, KeyVault::Outcome::Kind::failed);
    EXPECT_EQ(google.reason, KeyVault::Reason::keychainStoreFailed);
    EXPECT_TRUE(KeyVault::loadEntries(defaults).isEmpty());
    const QString said = KeyVault::message(google.reason);
    EXPECT_TRUE(said.contains(QStringLiteral("등록하지 않았습니다"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("계속 쓸 수 있습니다"))) << said.toStdString();
}

TEST_F(KeyVaultImport, AnImportTheSettingsCannotHoldOnAFullDiskFailsAndTakesTheBodyBack) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk)
        return;
    const QString settings = QDir(*disk).filePath(QStringLiteral("defaults.json"));
    Defaults onDisk(settings);
    const QString kept = writeServiceAccount(QStringLiteral("kept.json"), QStringLiteral("kept@p.iam"));
    ASSERT_EQ(KeyVault::parseServiceAccount(kept, {}, false, onDisk, backend).kind, KeyVault::Outcome::Kind::added);
    FullDisk::fill(*disk);

    const QString p8 = writeKey(QStringLiteral("AuthKey_FULL1.p8"), "-----BEGIN PRIVATE KEY-----\nAAAA\n");
    const KeyVault::Outcome outcome = KeyVault::importP8(p8, QStringLiteral("issuer"), false, onDisk, backend);
    EXPECT_EQ(outcome.kind, KeyVault::Outcome::Kind::failed);
    EXPECT_EQ(outcome.reason, KeyVault::Reason::listNotSaved);
    EXPECT_EQ(backend.items().keys(), QStringList{QStringLiteral("google.kept@p.iam")}) << "an orphaned body stayed";
    const QString batch = KeyVault::importFound({{p8, KeyVaultEntry::Kind::appleP8, QStringLiteral("FULL1"), {}, false}},
                                                QStringLiteral("issuer"), onDisk, backend)
                              .failed.value(QStringLiteral("AuthKey_FULL1.p8"));
    EXPECT_EQ(batch, KeyVault::message(KeyVault::Reason::listNotSaved, SystemErrorText::describe(ENOSPC)));

    // A newer key of the listed account while the keyring does not answer for the body it holds:
    // that body could not be put back, so nothing replaces it.
    const QByteArray keptBody = backend.items().value(QStringLiteral("google.kept@p.iam"));
    backend.setFailReads(true, QStringLiteral("시스템 키링이 잠겨 있습니다."));
    const QString newer = writeKey(QStringLiteral("newer.json"), serviceAccountJson(QStringLiteral("kept@p.iam"), QStringLiteral("other")));
    const KeyVault::Outcome replaced = KeyVault::parseServiceAccount(newer, {}, true, onDisk, backend);
    EXPECT_EQ(replaced.kind, KeyVault::Outcome::Kind::failed);
    EXPECT_EQ(backend.items().value(QStringLiteral("google.kept@p.iam")), keptBody) << "the listed key lost its body";
    backend.setFailReads(false);

    // After a restart the list is the one that was saved.
    const Defaults restarted(settings);
    const QList<KeyVaultEntry> entries = KeyVault::loadEntries(restarted);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first().id, QStringLiteral("google.kept@p.iam"));
}

TEST_F(KeyVaultImport, KeyIDComesOnlyFromAnExactAuthKeyName) {
    const struct {
        const char *name;
        const char *keyID;
    } cases[] = {
        {"AuthKey_ABC123.p8", "ABC123"}, {"AuthKey_ABC123.P8", "ABC123"},  {"authkey_ABC123.p8", ""},
        {"AuthKey_.p8", ""},             {"AuthKey_AB-12.p8", ""},         {"AuthKey_ÄB12.p8", ""},
        {"AuthKey_AB12.p8.txt", ""},     {"AuthKey_AB12", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeyVault::keyID(QString::fromUtf8(c.name)), QString::fromLatin1(c.keyID)) << c.name;
}

TEST_F(KeyVaultImport, ScanListsKeysDirectlyInTheFolderByName) {
    QDir(dir.path()).mkpath(QStringLiteral("scan/sub"));
    const QString scan = path(QStringLiteral("scan"));
    TestSupport::writeFile(scan + QStringLiteral("/z-service.json"), serviceAccountJson(QStringLiteral("z@p.iam")));
    TestSupport::writeFile(scan + QStringLiteral("/AuthKey_K1.p8"), "key");
    TestSupport::writeFile(scan + QStringLiteral("/notes.txt"), "text");
    TestSupport::writeFile(scan + QStringLiteral("/other.json"), R"({"type":"authorized_user","client_email":"u@x"})");
    TestSupport::writeFile(scan + QStringLiteral("/.hidden.json"), serviceAccountJson(QStringLiteral("h@p.iam")));
    TestSupport::writeFile(scan + QStringLiteral("/sub/AuthKey_K2.p8"), "key");
    // A file over a megabyte is not a key and is not read.
    QByteArray big = serviceAccountJson(QStringLiteral("big@p.iam"));
    big.insert(big.size() - 2, ",\"pad\":\"" + QByteArray(1024 * 1024, 'x') + "\"");
    TestSupport::writeFile(scan + QStringLiteral("/big.json"), big);
    KeyVault::upsert(googleEntry(QStringLiteral("z@p.iam")), defaults);

    const QList<KeyVault::Found> found = KeyVault::scanFolder(scan, defaults);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(QFileInfo(found.at(0).path).fileName(), QStringLiteral("AuthKey_K1.p8"));
    EXPECT_EQ(found.at(0).name, QStringLiteral("K1"));
    EXPECT_FALSE(found.at(0).alreadyRegistered);
    EXPECT_EQ(found.at(1).kind, KeyVaultEntry::Kind::googleServiceAccount);
    EXPECT_EQ(found.at(1).google->clientEmail, QStringLiteral("z@p.iam"));
    EXPECT_TRUE(found.at(1).alreadyRegistered);
    EXPECT_TRUE(KeyVault::scanFolder(path(QStringLiteral("missing")), defaults).isEmpty());
}

TEST_F(KeyVaultImport, ScanPassesOverPipesWithoutWaitingOnThem) {
    const QString scan = path(QStringLiteral("scan"));
    QDir().mkpath(scan);
    const QString fifo = path(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, scan + QStringLiteral("/y.json")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(scan + QStringLiteral("/z.json")).constData(), 0600), 0);
    TestSupport::writeFile(scan + QStringLiteral("/a.json"), serviceAccountJson(QStringLiteral("a@p.iam")));
    QList<KeyVault::Found> found;
    EXPECT_TRUE(TestSupport::endsWithoutWaitingOn(fifo, [&] { found = KeyVault::scanFolder(scan, defaults); }));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().google->clientEmail, QStringLiteral("a@p.iam"));
}

TEST_F(KeyVaultImport, BatchImportSkipsADuplicateAndReplacesARegisteredKey) {
    const QString a = writeServiceAccount(QStringLiteral("a.json"), QStringLiteral("same@p.iam"));
    const QString b = writeServiceAccount(QStringLiteral("b.json"), QStringLiteral("same@p.iam"));
    const QString broken = writeKey(QStringLiteral("AuthKey_BAD.p8"), "");
    KeyVault::BatchReport report = KeyVault::importFound(
        {KeyVault::Found{a, KeyVaultEntry::Kind::googleServiceAccount, {}, KeyVault::GooglePreview{}, false},
         KeyVault::Found{b, KeyVaultEntry::Kind::googleServiceAccount, {}, KeyVault::GooglePreview{}, false},
         KeyVault::Found{broken, KeyVaultEntry::Kind::appleP8, QStringLiteral("BAD"), std::nullopt, false}},
        QStringLiteral("iss"), defaults, backend);
    EXPECT_EQ(report.added, QStringList{QStringLiteral("same@p.iam")});
    EXPECT_EQ(report.skipped, QStringList{QStringLiteral("b.json")});
    EXPECT_EQ(report.failed.value(QStringLiteral("AuthKey_BAD.p8")), KeyVault::message(KeyVault::Reason::unreadableFile));

    KeyVaultEntry labelled = *KeyVault::entry(QStringLiteral("google.same@p.iam"), defaults);
    labelled.label = QStringLiteral("old label");
    KeyVault::upsert(labelled, defaults);
    const QString p8 = writeKey(QStringLiteral("AuthKey_K7.p8"), "key");
    KeyVault::importFound({KeyVault::Found{p8, KeyVaultEntry::Kind::appleP8, QStringLiteral("K7"), std::nullopt, false}},
                          QStringLiteral("first"), defaults, backend);
    report = KeyVault::importFound(
        {KeyVault::Found{a, KeyVaultEntry::Kind::googleServiceAccount, {}, KeyVault::GooglePreview{}, true},
         KeyVault::Found{p8, KeyVaultEntry::Kind::appleP8, QStringLiteral("K7"), std::nullopt, true}},
        QStringLiteral(" second\n"), defaults, backend);
    EXPECT_EQ(report.added.size(), 2);
    EXPECT_EQ(KeyVault::entry(QStringLiteral("google.same@p.iam"), defaults)->label, QString());
    EXPECT_EQ(KeyVault::entry(QStringLiteral("apple.K7"), defaults)->appleIssuerID, QStringLiteral("second"));
    EXPECT_EQ(KeyVault::firstAppleIssuerID(defaults), QStringLiteral("second"));
}

TEST_F(KeyVaultImport, SummaryCountsEachPartOrSaysNothingWasRegistered) {
    KeyVault::BatchReport report;
    EXPECT_EQ(report.summary(), QStringLiteral("등록한 키가 없습니다."));
    report.added = {QStringLiteral("a"), QStringLiteral("b")};
    report.failed.insert(QStringLiteral("c.json"), QStringLiteral("x"));
    EXPECT_EQ(report.summary(), QStringLiteral("2개를 등록했습니다 · 1개를 넣지 못했습니다"));
}

TEST_F(KeyVaultImport, StorageStateFollowsKeychainThenFile) {
    const QString file = writeServiceAccount(QStringLiteral("svc.json"), QStringLiteral("svc@p.iam"));
    const KeyVaultEntry entry = KeyVault::parseServiceAccount(file, {}, false, defaults, backend).entry;
    EXPECT_EQ(KeyVault::storageState(entry, backend), KeyVault::StorageState::inKeychain);
    backend.remove(entry.id);
    EXPECT_EQ(KeyVault::storageState(entry, backend), KeyVault::StorageState::sourceFile);
    QFile::remove(file);
    EXPECT_EQ(KeyVault::storageState(entry, backend), KeyVault::StorageState::missing);
}

TEST_F(KeyVaultImport, MoveIntoKeychainOnlyForFileBackedEntries) {
    backend.setFailStores(true);
    const QString file = writeServiceAccount(QStringLiteral("svc.json"), QStringLiteral("svc@p.iam"));
    KeyVaultEntry entry = googleEntry(QStringLiteral("svc@p.iam"));
    entry.originPath = file;
    KeyVault::upsert(entry, defaults);
    EXPECT_FALSE(KeyVault::moveIntoKeychain(entry.id, defaults, backend)) << "refused store";
    backend.setFailStores(false);
    EXPECT_TRUE(KeyVault::moveIntoKeychain(entry.id, defaults, backend));
    EXPECT_TRUE(KeyVault::entry(entry.id, defaults)->storedInVault);
    EXPECT_TRUE(QFileInfo::exists(file)) << "the source file stays";
    const int stores = backend.storeCalls();
    EXPECT_FALSE(KeyVault::moveIntoKeychain(entry.id, defaults, backend));
    EXPECT_EQ(backend.storeCalls(), stores);
}

TEST_F(KeyVaultImport, ExportWritesOwnerOnlyFilesOfKeychainBodies) {
    KeyVaultEntry one = appleEntry(QStringLiteral("K/1"));
    KeyVaultEntry two = appleEntry(QStringLiteral("K1"));
    two.id = QStringLiteral("apple.K1-second");
    KeyVaultEntry fileOnly = googleEntry(QStringLiteral("file@p.iam"));
    fileOnly.originPath = writeServiceAccount(QStringLiteral("svc.json"), QStringLiteral("file@p.iam"));
    backend.store("one", one.id);
    backend.store("two", two.id);
    const QString folder = path(QStringLiteral("new/backup"));

    const KeyVault::ExportResult result = KeyVault::exportKeys({one, two, fileOnly}, folder, backend);
    ASSERT_EQ(result.written.size(), 2);
    EXPECT_EQ(QFileInfo(result.written.at(0)).fileName(), QStringLiteral("AuthKey_K1.p8"));
    EXPECT_EQ(QFileInfo(result.written.at(1)).fileName(), QStringLiteral("AuthKey_K1-apple.K1-second.p8"));
    EXPECT_EQ(TestSupport::readFile(result.written.at(1)), QByteArray("two"));
    for (const QString &written : result.written)
        EXPECT_EQ(permissionBits(written), 0600u) << written.toStdString();
    EXPECT_EQ(permissionBits(folder), 0700u);
    EXPECT_EQ(result.failed.value(QStringLiteral("file@p.iam")), QStringLiteral("키링에 없습니다 — 원본 파일을 직접 골라 주세요."));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary files left";
}

TEST_F(KeyVaultImport, BackupFolderNameUsesWesternDigitsInLocalTime) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QDateTime date(QDate(2026, 3, 5), QTime(12, 0));
    EXPECT_EQ(KeyVault::exportFolderName(date), QStringLiteral("dovenrik-keys-2026-03-05"));
    QLocale::setDefault(saved);
}

TEST_F(KeyVaultImport, MigrationMovesFileBodiesAndRetriesAfterAFailedStore) {
    KeyVaultEntry fileBacked = googleEntry(QStringLiteral("svc@p.iam"));
    fileBacked.originPath = writeServiceAccount(QStringLiteral("svc.json"), QStringLiteral("svc@p.iam"));
    KeyVaultEntry gone = appleEntry(QStringLiteral("GONE"));
    gone.originPath = path(QStringLiteral("AuthKey_GONE.p8"));
    KeyVault::saveEntries({fileBacked, gone}, defaults);

    backend.setFailStores(true); // a locked keyring
    KeyVault::MigrationResult result = KeyVault::migrateIfNeeded(defaults, backend);
    EXPECT_EQ(result.failed, QStringList{fileBacked.id});
    EXPECT_EQ(result.withoutSource, QStringList{gone.id});
    EXPECT_FALSE(defaults.contains(KeyVault::migratedKey));

    backend.setFailStores(false); // the next launch
    result = KeyVault::migrateIfNeeded(defaults, backend);
    EXPECT_EQ(result.moved, QStringList{fileBacked.id});
    EXPECT_EQ(defaults.string(KeyVault::migratedKey), QStringLiteral("1"));
    EXPECT_TRUE(KeyVault::entry(fileBacked.id, defaults)->storedInVault);
    EXPECT_TRUE(KeyVault::migrateIfNeeded(defaults, backend).moved.isEmpty()) << "runs once";
}

TEST_F(KeyVaultImport, MigrationWithNothingToMoveOnlySetsTheFlag) {
    const KeyVault::MigrationResult result = KeyVault::migrateIfNeeded(defaults, backend);
    EXPECT_TRUE(result.moved.isEmpty() && result.failed.isEmpty() && result.withoutSource.isEmpty());
    EXPECT_EQ(defaults.string(KeyVault::migratedKey), QStringLiteral("1"));
    EXPECT_FALSE(defaults.contains(KeyVault::entriesKey));
}
