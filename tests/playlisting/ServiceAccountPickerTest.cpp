// The Play window's key picker over the real key vault (its keyring bodies in the session's
// Secret Service): the vault's service-account keys in its menu, a key file added through it, a
// file the vault refuses remembered by path, and clearing the choice.

#include "playlisting/views/ServiceAccountPicker.h"
#include "PlayStoreControllerRig.h"
#include "credentials/KeyVault.h"
#include "platform/AppNotifications.h"
#include "play/PlayPublishSettings.h"
#include "support/PrivateKeyring.h"
#include "support/TestSupport.h"
#include "ui/VeskForm.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>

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
    ServiceAccountPicker picker(rig.c().parts(), [&chosen](QWidget *) { return chosen; });

    // Only a key file chosen by path: the empty field, and the clear button to drop the path.
    ASSERT_TRUE(KeyVault::upsert(appleEntry(), *rig.defaults));
    EXPECT_EQ(menuTitles(picker), (QStringList{QStringLiteral("—"), QStringLiteral("JSON 파일에서 키 추가…")}))
        << "App Store Connect keys are not offered";
    EXPECT_TRUE(qobject_cast<FileInputField *>(picker.current()));
    EXPECT_EQ(qobject_cast<FileInputField *>(picker.current())->text(), QStringLiteral("서비스 계정 JSON 파일 고르기…"))
        << "with no Play key in the vault a click picks a file, and the field says so";
    EXPECT_TRUE(picker.clearButton()->isVisibleTo(&picker));

    // A cancelled panel changes nothing.
    picker.addKeyFile();
    EXPECT_EQ(rig.c().listing().config().serviceAccountPath, rig.console.config.serviceAccountPath);

    // The service-account file goes into the vault and is chosen; the path is dropped.
    chosen = rig.console.config.serviceAccountPath;
    picker.addKeyFile();
    const QString id = QStringLiteral("google.") + consoleEmail;
    EXPECT_EQ(rig.c().listing().config().serviceAccountEntryID, id);
    EXPECT_TRUE(rig.c().listing().config().serviceAccountPath.isEmpty());
    ASSERT_TRUE(picker.selectedEntry());
    EXPECT_EQ(picker.selectedEntry()->displayName(), consoleEmail) << "a blank label shows the client e-mail";
    EXPECT_EQ(picker.tagTexts(), (QStringList{QStringLiteral("서비스 계정"), QStringLiteral("원본 파일")}))
        << "no project id; the file it came from is still there";
    EXPECT_EQ(menuTitles(picker), (QStringList{consoleEmail + QStringLiteral(" ✓"), QStringLiteral("—"), QStringLiteral("JSON 파일에서 키 추가…")}));
    picker.addKeyFile();
    EXPECT_EQ(picker.serviceAccountEntries().size(), 1) << "the same file again is no second copy";

    // A JSON of another kind is remembered by path beside the chosen key, and says why.
    chosen = rig.console.file(QStringLiteral("other.json"), R"({"type":"authorized_user"})");
    picker.addKeyFile();
    EXPECT_EQ(rig.c().listing().config().serviceAccountEntryID, id);
    EXPECT_EQ(rig.c().listing().config().serviceAccountPath, chosen);
    EXPECT_TRUE(rig.c().listing().config().serviceAccountBookmark.has_value());
    EXPECT_EQ(rig.c().status().errorText(),
              QStringLiteral("서비스 계정 JSON 이 아닙니다 (`type` 이 `service_account` 가 아님)."));
    EXPECT_EQ(PlayPublishSettings::load(*rig.defaults).serviceAccountPath, chosen) << "saved at once";

    picker.clearSelection();
    EXPECT_TRUE(rig.c().listing().config().serviceAccountEntryID.isEmpty());
    EXPECT_TRUE(rig.c().listing().config().serviceAccountPath.isEmpty());
    EXPECT_FALSE(rig.c().listing().config().serviceAccountBookmark.has_value());
    EXPECT_FALSE(picker.clearButton()->isVisibleTo(&picker));
    auto *field = qobject_cast<FileInputField *>(picker.current());
    ASSERT_TRUE(field);
    // With the key in the vault, the field offers it first: a click opens the vault's keys.
    EXPECT_EQ(field->text(), QStringLiteral("키 보관함의 키 1개 중에서 고르세요"));
    chosen.clear();
    picker.show();
    emit field->activated();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return picker.menu()->isVisible(); }));
    picker.menu()->hide();

    // Choosing from the menu picks the vault key again.
    emit picker.menu()->aboutToShow();
    picker.menu()->actions().first()->trigger();
    EXPECT_EQ(rig.c().listing().config().serviceAccountEntryID, id);
    KeyVault::remove(id, KeyVault::sharedBackend(), *rig.defaults);
}

namespace {

// The rig's controller made again so that the vault decides whether a key is there, not the
// rig's switch.
void useTheVault(ControllerRig &rig) {
    PlayStoreReleaseController::Options options;
    options.now = [&rig] { return rig.console.clock; };
    options.stagingDirectory = rig.folder.filePath(QStringLiteral("staging"));
    rig.controller = std::make_unique<PlayStoreReleaseController>(*rig.defaults, *rig.settings,
                                                                  PlayStoreAPI::live(rig.console.services()), options);
}

} // namespace

TEST(ServiceAccountPicker, TheKeysAvailabilityIsKeptUntilTheKeysChange) {
    using Step = PlayStoreSetup::Step;
    ControllerRig rig;
    useTheVault(rig);
    PlayStoreReleaseController &c = rig.c();
    // A key of its own: the keyring is the session's, shared with the tests running beside this.
    const QString email = QStringLiteral("availability@demo.iam.gserviceaccount.com");
    const QJsonObject key{{QStringLiteral("type"), QStringLiteral("service_account")},
                          {QStringLiteral("client_email"), email},
                          {QStringLiteral("private_key"), QString::fromLatin1(TestKeys::rsa().pkcs8Pem)},
                          {QStringLiteral("private_key_id"), QStringLiteral("kid")},
                          {QStringLiteral("token_uri"), rig.console.google.tokenURI()}};
    const QString path = rig.console.file(QStringLiteral("availability.json"), QJsonDocument(key).toJson());
    c.listing().chooseServiceAccountFile(path);
    const QString id = QStringLiteral("google.") + email;
    ASSERT_EQ(c.listing().config().serviceAccountEntryID, id);
    // Its own file gone, the key is read from the keyring: once, however often a redraw asks.
    const std::optional<QByteArray> body = KeyVault::sharedBackend().read(id);
    ASSERT_TRUE(body.has_value());
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(c.listing().hasServiceAccount());
    ASSERT_TRUE(KeyVault::sharedBackend().remove(id)); // behind the vault's back
    EXPECT_TRUE(c.listing().hasServiceAccount()) << "the answer is kept";
    for (Step step : PlayStoreSetup::allSteps())
        c.setup().setupState(step);

    // The vault announcing a change asks again, and the window hears of it.
    QSignalSpy changed(&c.listing(), &PlayStoreReleaseListing::appChanged);
    emit AppNotifications::instance().keyVaultStoreDidChange();
    EXPECT_FALSE(c.listing().hasServiceAccount());
    EXPECT_GE(changed.size(), 1);

    // So does a change of the settings: the body back in the keyring, the key chosen anew.
    ASSERT_TRUE(KeyVault::sharedBackend().store(*body, id));
    EXPECT_FALSE(c.listing().hasServiceAccount());
    c.listing().clearServiceAccount();
    c.listing().useServiceAccount(id);
    EXPECT_TRUE(c.listing().hasServiceAccount());
    KeyVault::remove(id, KeyVault::sharedBackend(), *rig.defaults);
}

// A key whose own file is gone, in a keyring locked since it went in: the picker says the keyring
// did not answer, not that the key is missing, and the Play window still counts the account.
TEST(ServiceAccountPicker, AKeyInALockedKeyringIsNotAMissingKey) {
    if (!PrivateKeyring::inChild(PrivateKeyring::Session::unlocked))
        return;
    ControllerRig rig;
    useTheVault(rig);
    ServiceAccountPicker picker(rig.c().parts(), [](QWidget *) { return QString(); });
    const QString path = rig.console.config.serviceAccountPath;
    rig.c().listing().chooseServiceAccountFile(path);
    ASSERT_TRUE(picker.selectedEntry());
    ASSERT_TRUE(KeyVault::sharedBackend().read(picker.selectedEntry()->id).has_value());
    ASSERT_TRUE(QFile::remove(path));
    PrivateKeyring::lock();
    emit AppNotifications::instance().keyVaultStoreDidChange();
    EXPECT_EQ(ServiceAccountPicker::storageLabel(*picker.selectedEntry()).first, QStringLiteral("키링 응답 없음"));
    EXPECT_TRUE(rig.c().listing().hasServiceAccount());
}
