#include "VaultFixture.h"

#include "platform/AppNotifications.h"
#include "support/DisplayLanguage.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSignalSpy>

namespace {

QList<KeyVaultEntry> threeEntries() {
    return {VaultFixture::appleEntry(QStringLiteral("A1")), VaultFixture::googleEntry(QStringLiteral("b@x.iam")),
            VaultFixture::appleEntry(QStringLiteral("C3"))};
}

} // namespace

using KeyVaultEntries = VaultFixture;

TEST_F(KeyVaultEntries, StoredValuesThatAreNotAnEntryListLoadAsEmpty) {
    EXPECT_TRUE(KeyVault::loadEntries(defaults).isEmpty()) << "nothing stored";
    defaults.setString(KeyVault::entriesKey, QStringLiteral("[]"));
    EXPECT_TRUE(KeyVault::loadEntries(defaults).isEmpty()) << "a string is not data";
    defaults.setData(KeyVault::entriesKey, "{\"id\":\"x\"}");
    EXPECT_TRUE(KeyVault::loadEntries(defaults).isEmpty()) << "an object instead of an array";

    KeyVaultEntry e = appleEntry(QStringLiteral("K1"));
    QJsonObject json = e.toJson();
    json.remove(QStringLiteral("teamName"));
    defaults.setData(KeyVault::entriesKey, QJsonDocument(QJsonArray{e.toJson(), json}).toJson());
    EXPECT_TRUE(KeyVault::loadEntries(defaults).isEmpty()) << "one entry without teamName empties the list";

    json = e.toJson();
    json.remove(QStringLiteral("originBookmark"));
    json.insert(QStringLiteral("somethingNewer"), 3);
    defaults.setData(KeyVault::entriesKey, QJsonDocument(QJsonArray{json}).toJson());
    const auto loaded = KeyVault::loadEntries(defaults);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_FALSE(loaded.first().originBookmark.has_value());
}

TEST_F(KeyVaultEntries, StoredFormIsSortedCompactWithEscapedSlashesAndSecondsSince2001) {
    KeyVaultEntry withBookmark = appleEntry(QStringLiteral("K1"));
    withBookmark.originPath = QStringLiteral("/Users/me/키/AuthKey_K1.p8");
    withBookmark.originBookmark = QByteArray("\xff\xfe bookmark", 11);
    withBookmark.addedAt = QDateTime(QDate(2001, 1, 1), QTime(0, 1, 30, 500), Qt::UTC);
    KeyVaultEntry without = googleEntry(QStringLiteral("svc@p.iam.gserviceaccount.com"));
    KeyVault::saveEntries({withBookmark, without}, defaults);

    const QByteArray stored = *defaults.data(KeyVault::entriesKey);
    EXPECT_TRUE(stored.startsWith("[{\"addedAt\":90.5,\"appleIssuerID\":\"\",\"appleKeyID\":\"K1\",\"googleClientEmail\":\"\","
                                  "\"googlePrivateKeyID\":\"\",\"googleProjectID\":\"\",\"id\":\"apple.K1\",\"kind\":\"appleP8\","
                                  "\"label\":\"\",\"originBookmark\":\""))
        << stored.constData();
    EXPECT_TRUE(stored.contains("\"originPath\":\"\\/Users\\/me\\/\xed\x82\xa4\\/AuthKey_K1.p8\",\"storedInVault\":false,"
                                "\"teamID\":\"\",\"teamName\":\"\"}"))
        << "slashes escaped, Korean as UTF-8: " << stored.constData();
    EXPECT_FALSE(stored.contains(' ')) << stored.constData();
    const qsizetype second = stored.indexOf("},{");
    ASSERT_GT(second, 0);
    EXPECT_FALSE(stored.mid(second).contains("originBookmark"));

    const auto loaded = KeyVault::loadEntries(defaults);
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded.at(0), withBookmark);
    EXPECT_EQ(loaded.at(1).id, without.id);
}

TEST_F(KeyVaultEntries, UpsertReplacesInPlaceOrAppends) {
    KeyVault::saveEntries(threeEntries(), defaults);
    KeyVaultEntry changed = googleEntry(QStringLiteral("b@x.iam"));
    changed.label = QStringLiteral("바뀜");
    KeyVault::upsert(changed, defaults);
    auto entries = KeyVault::loadEntries(defaults);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(1).label, QStringLiteral("바뀜"));
    KeyVault::upsert(appleEntry(QStringLiteral("D4")), defaults);
    entries = KeyVault::loadEntries(defaults);
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries.last().id, QStringLiteral("apple.D4"));
}

TEST_F(KeyVaultEntries, RemoveDeletesTheBodyAndClearsOnlyItsOwnSelection) {
    KeyVault::saveEntries(threeEntries(), defaults);
    backend.store("body", QStringLiteral("apple.A1"));
    defaults.setString(KeyVault::selectedKey, QStringLiteral("apple.C3"));

    EXPECT_EQ(KeyVault::remove(QStringLiteral("apple.A1"), backend, defaults), KeyVault::Removal::removed);
    EXPECT_FALSE(backend.items().contains(QStringLiteral("apple.A1")));
    EXPECT_EQ(KeyVault::loadEntries(defaults).size(), 2);
    EXPECT_EQ(defaults.string(KeyVault::selectedKey), QStringLiteral("apple.C3"));

    KeyVault::remove(QStringLiteral("apple.C3"), backend, defaults);
    EXPECT_FALSE(defaults.contains(KeyVault::selectedKey));

    // An id that is not there still asks the backend and still saves.
    const int removes = backend.removeCalls();
    KeyVault::remove(QStringLiteral("apple.none"), backend, defaults);
    EXPECT_EQ(backend.removeCalls(), removes + 1);
    EXPECT_EQ(KeyVault::loadEntries(defaults).size(), 1);
}

TEST_F(KeyVaultEntries, AnUnreadableListIsKeptAsideBeforeTheFirstSave) {
    const QByteArray newer = "[{\"id\":\"apple.X\",\"kind\":\"appleP9\"}]";
    defaults.setData(KeyVault::entriesKey, newer);
    EXPECT_TRUE(KeyVault::loadEntries(defaults).isEmpty());
    KeyVault::upsert(appleEntry(QStringLiteral("K1")), defaults);
    EXPECT_EQ(KeyVault::loadEntries(defaults).size(), 1);
    EXPECT_EQ(defaults.data(KeyVault::entriesKey + QStringLiteral(".unreadable")), newer);
    // Later saves of a readable list leave the kept bytes alone.
    KeyVault::upsert(appleEntry(QStringLiteral("K2")), defaults);
    EXPECT_EQ(defaults.data(KeyVault::entriesKey + QStringLiteral(".unreadable")), newer);
}

TEST_F(KeyVaultEntries, DisplayNameFallsBackFromLabelToFieldToId) {
    const struct {
        KeyVaultEntry entry;
        QString label;
        QString expected;
    } cases[] = {
        {googleEntry(QStringLiteral("svc@x")), QStringLiteral("   "), QStringLiteral("svc@x")},
        {appleEntry(QStringLiteral("K9")), QStringLiteral("\t "), QStringLiteral("K9")},
        {googleEntry(QString()), QStringLiteral(" "), QStringLiteral("google.")},
        {appleEntry(QStringLiteral("K9")), QStringLiteral(" 팀 키 "), QStringLiteral(" 팀 키 ")},
    };
    for (auto c : cases) {
        c.entry.label = c.label;
        EXPECT_EQ(c.entry.displayName(), c.expected) << c.label.toStdString();
    }
}

TEST_F(KeyVaultEntries, OnlyTheProgramsOwnStoreAnnouncesChanges) {
    QSignalSpy spy(&AppNotifications::instance(), &AppNotifications::keyVaultStoreDidChange);
    KeyVault::remove(QStringLiteral("apple.none"), backend, defaults);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);

    Defaults &standard = Defaults::standard();
    KeyVault::remove(QStringLiteral("apple.none"), backend, standard);
    EXPECT_EQ(spy.count(), 0) << "posted after the operation has returned";
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
    standard.remove(KeyVault::entriesKey);
}

// Where a key's body lives, said in each language: the keyring's name, filled in, goes in with
// the article its language gives it ("en el anillo de claves", "in the keyring").
TEST(KeyVaultStorageTexts, NameTheKeyringAsTheLanguageDoes) {
    const struct {
        const char *language;
        KeyVault::StorageState state;
        const char *badge, *text;
    } cases[] = {
        {"es", KeyVault::StorageState::inKeychain, "Guardada en el anillo de claves",
         "El contenido de la clave está en el anillo de claves del sistema. Sigue funcionando aunque borres o muevas el archivo "
         "original."},
        {"es", KeyVault::StorageState::missing, "Sin clave",
         "No está ni en el archivo original ni en el anillo de claves. Sin un archivo de copia de seguridad, esta clave no se "
         "puede volver a usar."},
        {"en", KeyVault::StorageState::inKeychain, "Stored in the keyring",
         "The key body is in the system keyring. It keeps working even if you delete or move the original file."},
    };
    for (const auto &c : cases) {
        const TestSupport::DisplayLanguage language{QString::fromLatin1(c.language)};
        ASSERT_TRUE(language.installed()) << c.language;
        EXPECT_EQ(KeyVault::storageBadgeText(c.state).toStdString(), c.badge) << c.language;
        EXPECT_EQ(KeyVault::storageStateText(c.state).toStdString(), c.text) << c.language;
    }
}
