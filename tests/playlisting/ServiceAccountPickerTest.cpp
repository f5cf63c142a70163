// The Play window's key picker over the real key vault (its keyring bodies in the session's
// Secret Service): the vault's service-account keys in its menu, a key file added through it, a
// file the vault refuses remembered by path, and clearing the choice.

#include "PlayStoreControllerRig.h"
#include "credentials/KeyVault.h"
#include "play/PlayPublishSettings.h"
#include "playlisting/views/ServiceAccountPicker.h"
#include "ui/VeskForm.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

QStringList menuTitles(const ServiceAccountPicker &picker) {
    emit picker.menu()->aboutToShow();
    QStringList titles;
    for (QAction *action : picker.menu()->actions())
        titles << (action->isSeparator() ? QStringLiteral("—") : action->text() + (action->icon().isNull() ? "" : " ✓"));
    return titles;
}

KeyVaultEntry appleEntry() {
    KeyVaultEntry entry;
    entry.id = QStringLiteral("apple.ABC123");
    entry.kind = KeyVaultEntry::Kind::appleP8;
    entry.appleKeyID = QStringLiteral("ABC123");
    entry.appleIssuerID = QStringLiteral("issuer");
    entry.addedAt = QDateTime::currentDateTimeUtc();
    return entry;
}

} // namespace

TEST(ServiceAccountPicker, ChoosesAddsRemembersAndClears) {
    ControllerRig rig;
    QString chosen;
    ServiceAccountPicker picker(rig.c(), [&chosen](QWidget *) { return chosen; });

    // Only a key file chosen by path: the empty field, and the clear button to drop the path.
    ASSERT_TRUE(KeyVault::upsert(appleEntry(), *rig.defaults));
    EXPECT_EQ(menuTitles(picker), (QStringList{QStringLiteral("—"), QStringLiteral("키 추가…")}))
        << "App Store Connect keys are not offered";
    EXPECT_TRUE(qobject_cast<FileInputField *>(picker.current()));
    EXPECT_TRUE(picker.clearButton()->isVisibleTo(&picker));

    // A cancelled panel changes nothing.
    picker.addKeyFile();
    EXPECT_EQ(rig.c().config().serviceAccountPath, rig.console.config.serviceAccountPath);

    // The service-account file goes into the vault and is chosen; the path is dropped.
    chosen = rig.console.config.serviceAccountPath;
    picker.addKeyFile();
    const QString id = QStringLiteral("google.") + consoleEmail;
    EXPECT_EQ(rig.c().config().serviceAccountEntryID, id);
    EXPECT_TRUE(rig.c().config().serviceAccountPath.isEmpty());
    ASSERT_TRUE(picker.selectedEntry());
    EXPECT_EQ(picker.selectedEntry()->displayName(), consoleEmail) << "a blank label shows the client e-mail";
    EXPECT_EQ(picker.tagTexts(), (QStringList{QStringLiteral("서비스 계정"), QStringLiteral("원본 파일")}))
        << "no project id; the file it came from is still there";
    EXPECT_EQ(menuTitles(picker), (QStringList{consoleEmail + QStringLiteral(" ✓"), QStringLiteral("—"), QStringLiteral("키 추가…")}));
    picker.addKeyFile();
    EXPECT_EQ(picker.serviceAccountEntries().size(), 1) << "the same file again is no second copy";

    // A JSON of another kind is remembered by path beside the chosen key, and says why.
    chosen = rig.console.file(QStringLiteral("other.json"), R"({"type":"authorized_user"})");
    picker.addKeyFile();
    EXPECT_EQ(rig.c().config().serviceAccountEntryID, id);
    EXPECT_EQ(rig.c().config().serviceAccountPath, chosen);
    EXPECT_TRUE(rig.c().config().serviceAccountBookmark.has_value());
    EXPECT_EQ(rig.c().errorText(), QStringLiteral("서비스 계정 JSON 이 아닙니다 (`type` 이 `service_account` 가 아님)."));
    EXPECT_EQ(PlayPublishSettings::load(*rig.defaults).serviceAccountPath, chosen) << "saved at once";

    picker.clearSelection();
    EXPECT_TRUE(rig.c().config().serviceAccountEntryID.isEmpty());
    EXPECT_TRUE(rig.c().config().serviceAccountPath.isEmpty());
    EXPECT_FALSE(rig.c().config().serviceAccountBookmark.has_value());
    EXPECT_FALSE(picker.clearButton()->isVisibleTo(&picker));
    EXPECT_TRUE(qobject_cast<FileInputField *>(picker.current()));

    // Choosing from the menu picks the vault key again.
    emit picker.menu()->aboutToShow();
    picker.menu()->actions().first()->trigger();
    EXPECT_EQ(rig.c().config().serviceAccountEntryID, id);
    KeyVault::remove(id, KeyVault::sharedBackend(), *rig.defaults);
}
