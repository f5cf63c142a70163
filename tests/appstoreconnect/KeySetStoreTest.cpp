#include "appstoreconnect/AppleConnectStore.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

AppleConnectCredentials keySet(const QString &keyID, const QString &issuer = QStringLiteral("issuer"), const QString &path = {}) {
    AppleConnectCredentials c;
    c.keyID = keyID;
    c.issuerID = issuer;
    c.keyPath = path;
    return c;
}

QStringList keyIDs(const QList<AppleConnectCredentials> &sets) {
    QStringList ids;
    for (const auto &s : sets)
        ids << s.keyID;
    return ids;
}

struct StoreRig {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("d.json"))};
};

} // namespace

TEST(KeySets, CleaningNamingAndFileNames) {
    struct Case {
        QString text;
        bool keep;
        QString expected;
    };
    for (const Case &c : {Case{QStringLiteral(" AB\u200BC1\n"), false, QStringLiteral("ABC1")},
                          Case{QStringLiteral("-12ab-34-"), false, QStringLiteral("12ab-34")},
                          Case{QStringLiteral("-12ab-34-"), true, QStringLiteral("12ab-34-")},
                          Case{QStringLiteral("ab.cd"), false, QStringLiteral("ab.cd")},
                          Case{QStringLiteral("(ab)"), false, QStringLiteral("ab")},
                          Case{QStringLiteral("\u200B\uFEFF"), false, QString()}})
        EXPECT_EQ(AppleConnectCredentials::cleanID(c.text, c.keep), c.expected) << c.text.toStdString();

    AppleConnectCredentials named = keySet(QStringLiteral("K1"));
    named.label = QStringLiteral("  My key ");
    named.teamID = QStringLiteral("T1");
    EXPECT_EQ(named.displayName(), QStringLiteral("My key \u00B7 T1 \u00B7 K1"));
    named.teamName = QStringLiteral(" Acme ");
    EXPECT_EQ(named.displayName(), QStringLiteral("My key \u00B7 Acme \u00B7 K1"));
    EXPECT_EQ(AppleConnectCredentials{}.displayName(), QStringLiteral("키 없음"));

    EXPECT_EQ(AppleConnectCredentials::keyIDFromFileName(QStringLiteral("AuthKey_ABC.p8")), QStringLiteral("ABC"));
    EXPECT_EQ(AppleConnectCredentials::keyIDFromFileName(QStringLiteral("AuthKey_.p8")), std::nullopt);
    EXPECT_EQ(AppleConnectCredentials::keyIDFromFileName(QStringLiteral("MyKey.p8")), std::nullopt);
    EXPECT_TRUE(keySet(QStringLiteral("XYZ"), {}, QStringLiteral("/keys/AuthKey_ABC.p8")).keyFileNameMismatch());
    EXPECT_FALSE(keySet(QStringLiteral(" ABC "), {}, QStringLiteral("/keys/AuthKey_ABC.p8")).keyFileNameMismatch());
    EXPECT_FALSE(keySet(QStringLiteral("XYZ"), {}, QStringLiteral("/keys/MyKey.p8")).keyFileNameMismatch());
    EXPECT_FALSE(keySet(QString(), {}, QStringLiteral("/keys/AuthKey_ABC.p8")).keyFileNameMismatch());
}

TEST(KeySets, UpsertReplacesByCleanedKeyIDAndDropsDuplicates) {
    StoreRig rig;
    AppleConnectStore::saveKeySets({keySet(QStringLiteral("K1")), keySet(QStringLiteral("K2")), keySet(QStringLiteral(" K1"))},
                                   rig.defaults);
    AppleConnectStore::upsert(keySet(QStringLiteral("K1"), QStringLiteral("new")), rig.defaults);
    const auto sets = AppleConnectStore::loadKeySets(rig.defaults);
    EXPECT_EQ(keyIDs(sets), (QStringList{QStringLiteral("K1"), QStringLiteral("K2")}));
    EXPECT_EQ(sets[0].issuerID, QStringLiteral("new"));

    AppleConnectStore::upsert(keySet(QStringLiteral("K3")), rig.defaults);
    EXPECT_EQ(keyIDs(AppleConnectStore::loadKeySets(rig.defaults)).last(), QStringLiteral("K3"));
}

TEST(KeySets, SaveAndSelectCleansAndRemoveMovesTheSelection) {
    StoreRig rig;
    AppleConnectStore::saveAndSelect(keySet(QStringLiteral(" K1\n"), QStringLiteral(" AB-12 ")), rig.defaults);
    AppleConnectStore::saveAndSelect(keySet(QStringLiteral("K2")), rig.defaults);
    AppleConnectStore::saveAndSelect(keySet(QStringLiteral(" \u200B ")), rig.defaults); // nothing to save
    EXPECT_EQ(keyIDs(AppleConnectStore::loadKeySets(rig.defaults)), (QStringList{QStringLiteral("K1"), QStringLiteral("K2")}));
    EXPECT_EQ(AppleConnectStore::loadKeySets(rig.defaults)[0].issuerID, QStringLiteral("AB-12"));
    EXPECT_EQ(AppleConnectStore::selectedKeyID(rig.defaults), QStringLiteral("K2"));

    AppleConnectStore::remove(QStringLiteral(" K2 "), rig.defaults);
    EXPECT_EQ(AppleConnectStore::selectedKeyID(rig.defaults), QStringLiteral("K1"));
    EXPECT_EQ(AppleConnectStore::selectedCredentials(rig.defaults).keyID, QStringLiteral("K1"));
    AppleConnectStore::remove(QStringLiteral("K1"), rig.defaults);
    EXPECT_FALSE(rig.defaults.contains(AppleConnectStore::selectedKeyIDKey));
    EXPECT_FALSE(rig.defaults.contains(AppleConnectStore::keySetsKey));
    EXPECT_EQ(AppleConnectStore::selectedCredentials(rig.defaults), AppleConnectCredentials{});
    EXPECT_EQ(AppleConnectStore::keySetForTeam(QStringLiteral("T1"), rig.defaults), std::nullopt);

    // Removing a key set that is not selected leaves the selection alone.
    AppleConnectStore::saveKeySets({keySet(QStringLiteral("A")), keySet(QStringLiteral("B"))}, rig.defaults);
    AppleConnectStore::selectKeyID(QStringLiteral("B"), rig.defaults);
    AppleConnectStore::remove(QStringLiteral("A"), rig.defaults);
    EXPECT_EQ(AppleConnectStore::selectedKeyID(rig.defaults), QStringLiteral("B"));
    AppleConnectStore::setSelectedKeyID(std::nullopt, rig.defaults);
    EXPECT_EQ(AppleConnectStore::selectedKeyID(rig.defaults), std::nullopt);
}

TEST(KeySets, TeamLookupPrefersACompleteKey) {
    StoreRig rig;
    const QString file = rig.dir.filePath(QStringLiteral("AuthKey_K2.p8"));
    TestSupport::writeFile(file, "key");
    AppleConnectCredentials missing = keySet(QStringLiteral("K1"), QStringLiteral("i"), rig.dir.filePath(QStringLiteral("gone.p8")));
    missing.teamID = QStringLiteral("T1");
    AppleConnectCredentials present = keySet(QStringLiteral("K2"), QStringLiteral("i"), file);
    present.teamID = QStringLiteral("T1");
    AppleConnectStore::saveKeySets({missing, present}, rig.defaults);
    EXPECT_FALSE(missing.isComplete());
    EXPECT_EQ(AppleConnectStore::keySetForTeam(QStringLiteral("T1 "), rig.defaults)->keyID, QStringLiteral("K2"));
}

TEST(KeySets, LegacySingleKeyMigratesOnce) {
    StoreRig rig;
    rig.defaults.setString(QStringLiteral("Dovenrik.asc.issuerID"), QStringLiteral(" AB-12 "));
    rig.defaults.setString(QStringLiteral("Dovenrik.asc.keyID"), QStringLiteral("K1"));
    rig.defaults.setString(QStringLiteral("Dovenrik.asc.keyPath"), QStringLiteral("/keys/AuthKey_K1.p8"));
    rig.defaults.setJsonText(AppleConnectStore::keySetsKey, QJsonArray{}); // an empty list counts as none
    const auto sets = AppleConnectStore::loadKeySets(rig.defaults);
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets[0].issuerID, QStringLiteral("AB-12"));
    EXPECT_EQ(AppleConnectStore::selectedKeyID(rig.defaults), QStringLiteral("K1"));
    for (const char *key : {"Dovenrik.asc.issuerID", "Dovenrik.asc.keyID", "Dovenrik.asc.keyPath"})
        EXPECT_FALSE(rig.defaults.contains(QLatin1String(key))) << key;

    StoreRig empty;
    empty.defaults.setString(QStringLiteral("Dovenrik.asc.keyID"), QString());
    EXPECT_TRUE(AppleConnectStore::loadKeySets(empty.defaults).isEmpty());
    EXPECT_FALSE(empty.defaults.contains(QStringLiteral("Dovenrik.asc.keyID")));
    EXPECT_FALSE(empty.defaults.contains(AppleConnectStore::keySetsKey));
}

TEST(KeySets, AListThisVersionCannotReadIsKeptAsideBeforeTheNextSave) {
    StoreRig rig;
    rig.defaults.setJsonText(AppleConnectStore::keySetsKey, QJsonArray{QJsonObject{{QStringLiteral("keyID"), 5}}});
    const auto unreadable = rig.defaults.value(AppleConnectStore::keySetsKey);
    EXPECT_TRUE(AppleConnectStore::loadKeySets(rig.defaults).isEmpty());
    EXPECT_EQ(rig.defaults.value(AppleConnectStore::keySetsKey), unreadable); // loading leaves it
    AppleConnectStore::upsert(keySet(QStringLiteral("K1")), rig.defaults);
    EXPECT_EQ(rig.defaults.value(AppleConnectStore::keySetsKey + QStringLiteral(".unreadable")), unreadable);
    EXPECT_EQ(keyIDs(AppleConnectStore::loadKeySets(rig.defaults)), QStringList{QStringLiteral("K1")});
}
