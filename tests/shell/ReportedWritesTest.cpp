// What a screen says about a write is what reached the disk. On a full disk every writer a screen
// reports keeps what the user typed, says what failed and why, and leaves the stored state as it
// was (no body without its entry, no old key lost); with room again the same action lands. A
// stored file the program finds but cannot read is kept as it is, never written over, and named.

#include "app/AppContext.h"
#include "app/AppLanguage.h"
#include "app/AppUpdater.h"
#include "app/views/DovenrikApp.h"
#include "app/views/LanguageMenu.h"
#include "app/views/SettingsWindow.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "appstoreconnect/views/AppleAPIKeyManagerView.h"
#include "credentials/KeyVault.h"
#include "credentials/views/KeyVaultFolderImportView.h"
#include "credentials/views/KeyVaultManagerView.h"
#include "feedback/FeedbackMail.h"
#include "history/BuildHistoryStore.h"
#include "history/views/BuildHistoryView.h"
#include "history/views/HistoryWidgets.h"
#include "inspection/InspectionSettings.h"
#include "kit/VeskSettings.h"
#include "news/NewsStore.h"
#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "platform/SystemErrorText.h"
#include "platform/UnreadableFiles.h"
#include "provisioning/ProvisioningActivityLog.h"
#include "store/StoreDraftStore.h"
#include "testflight/TFDraftStore.h"
#include "ui/VeskTextSelection.h"

#include "jobs/JobQueueFixture.h"
#include "support/FullDisk.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/UnreadableFile.h"
#include "support/appstoreconnect/FakeConnectAPI.h"
#include "support/credentials/TestKeys.h"
#include "support/ios/ProfileFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <ostream>

namespace reportedwrites {

QString qs(const char *text) { return QString::fromUtf8(text); }

// The system's words for a full disk, as every screen below says them.
QString fullDisk() { return SystemErrorText::describe(ENOSPC); }

// The words shown in a widget's labels and notices.
bool shows(const QWidget &root, const QString &text) {
    for (const QLabel *label : root.findChildren<QLabel *>())
        if (label->isVisibleTo(&root) && label->text().contains(text))
            return true;
    return false;
}

// The small file system, its settings, and what a restart would read from them.
struct Disk {
    explicit Disk(const QString &folder) : folder(folder), settings(path("defaults.json")) {}
    QString path(const char *name) const { return QDir(folder).filePath(QString::fromUtf8(name)); }
    void fill() const { FullDisk::fill(folder); }
    // Room again, for the action that must land now.
    void free() const { ASSERT_TRUE(QFile::remove(path("filler"))); }
    std::unique_ptr<Defaults> restarted() const { return std::make_unique<Defaults>(settings.filePath()); }

    QString folder;
    Defaults settings;
    // Key files and the like live off the small disk, so its room is the settings' alone.
    QTemporaryDir elsewhere;
};

// --- The App Store Connect key screen ---

AppleConnectCredentials keySet(Disk &disk, const char *keyID) {
    AppleConnectCredentials set;
    set.issuerID = qs("69a6de70-0000-47e3-e053-5b8c7c11a4d1");
    set.keyID = qs(keyID);
    set.keyPath = disk.elsewhere.filePath(QStringLiteral("AuthKey_%1.p8").arg(set.keyID));
    TestSupport::writeFile(set.keyPath, TestKeys::p256().pkcs8Pem);
    set.teamID = qs("TEAM000001");
    set.teamName = qs("Acme");
    return set;
}

AppleKeyScreenServices keyScreen(Disk &disk, QString *picked) {
    AppleKeyScreenServices services;
    services.defaults = &disk.settings;
    services.pickKeyFile = [picked](QWidget *) { return *picked; };
    services.knownTeams = [] { return QList<KnownTeam>{{qs("TEAM000001"), qs("Acme")}}; };
    services.makeBookmark = [](const QString &) { return std::optional<QByteArray>(); };
    return services;
}

QStringList storedKeyIDs(const Defaults &settings) {
    QStringList ids;
    for (const AppleConnectCredentials &set : AppleConnectStore::loadKeySets(const_cast<Defaults &>(settings)))
        ids << set.keyID;
    return ids;
}

QString selectedKeyID(const Defaults &settings) { return AppleConnectStore::selectedKeyID(settings).value_or(QString()); }

void keySetSaved(Disk &disk) {
    ASSERT_TRUE(AppleConnectStore::saveAndSelect(keySet(disk, "OLDKEY1111"), disk.settings));
    QString picked = keySet(disk, "ABCDE12345").keyPath;
    AppleAPIKeyManagerView view(keyScreen(disk, &picked));
    view.startAdd();
    view.setDraftField(qs("label"), qs("회사 키"));
    view.setDraftField(qs("issuerID"), qs("69a6de70-1111-47e3-e053-5b8c7c11a4d1"));
    view.chooseKeyFile();
    view.setTeamSelection(qs("TEAM000001"));
    disk.fill();

    view.saveEditor();
    EXPECT_EQ(view.statusText(), qs("키를 저장하지 못했습니다 · ") + fullDisk());
    ASSERT_TRUE(view.editor().has_value()) << "the form stays open";
    EXPECT_EQ(view.draft().issuerID, qs("69a6de70-1111-47e3-e053-5b8c7c11a4d1")) << "with what was typed";
    EXPECT_EQ(view.draft().label, qs("회사 키"));
    EXPECT_FALSE(view.toast().has_value());
    EXPECT_EQ(storedKeyIDs(*disk.restarted()), QStringList{qs("OLDKEY1111")});

    disk.free();
    view.saveEditor();
    ASSERT_TRUE(view.toast().has_value());
    EXPECT_EQ(view.toast()->message, qs("키를 저장했습니다 · 회사 키 · Acme · ABCDE12345"));
    EXPECT_FALSE(view.editor().has_value());
    EXPECT_EQ(storedKeyIDs(*disk.restarted()), (QStringList{qs("OLDKEY1111"), qs("ABCDE12345")}));
    EXPECT_EQ(selectedKeyID(*disk.restarted()), qs("ABCDE12345"));
}

// A Key ID changed in the form replaces the old key set: both in one write, so the old one is
// never lost when the new one cannot be saved.
void keySetRenamed(Disk &disk) {
    ASSERT_TRUE(AppleConnectStore::saveAndSelect(keySet(disk, "OLDKEY1111"), disk.settings));
    QString picked;
    AppleAPIKeyManagerView view(keyScreen(disk, &picked));
    view.startEdit(view.keySets().first());
    view.setDraftField(qs("keyID"), qs("NEWKEY2222"));
    disk.fill();

    view.saveEditor();
    EXPECT_EQ(view.statusText(), qs("키를 저장하지 못했습니다 · ") + fullDisk());
    ASSERT_TRUE(view.editor().has_value());
    EXPECT_EQ(view.draft().keyID, qs("NEWKEY2222"));
    EXPECT_EQ(storedKeyIDs(*disk.restarted()), QStringList{qs("OLDKEY1111")});
    EXPECT_EQ(selectedKeyID(*disk.restarted()), qs("OLDKEY1111"));

    disk.free();
    view.saveEditor();
    EXPECT_FALSE(view.editor().has_value());
    EXPECT_EQ(storedKeyIDs(*disk.restarted()), QStringList{qs("NEWKEY2222")});
    EXPECT_EQ(selectedKeyID(*disk.restarted()), qs("NEWKEY2222"));
}

void keySetSelected(Disk &disk) {
    ASSERT_TRUE(AppleConnectStore::saveKeySets({keySet(disk, "AAAAA11111"), keySet(disk, "BBBBB22222")}, disk.settings));
    ASSERT_TRUE(AppleConnectStore::selectKeyID(qs("AAAAA11111"), disk.settings));
    QString picked;
    AppleAPIKeyManagerView view(keyScreen(disk, &picked));
    view.reload();
    const AppleConnectCredentials other = view.keySets().last();
    disk.fill();

    view.useKey(other);
    EXPECT_EQ(view.statusText(), other.displayName() + qs(" · 이 키로 바꾸지 못했습니다 · ") + fullDisk());
    EXPECT_EQ(view.activeKey().keyID, qs("AAAAA11111"));
    EXPECT_EQ(selectedKeyID(*disk.restarted()), qs("AAAAA11111"));

    disk.free();
    view.useKey(other);
    EXPECT_EQ(view.activeKey().keyID, qs("BBBBB22222"));
    EXPECT_EQ(selectedKeyID(*disk.restarted()), qs("BBBBB22222"));
}

void keySetDeleted(Disk &disk) {
    ASSERT_TRUE(AppleConnectStore::saveKeySets({keySet(disk, "AAAAA11111"), keySet(disk, "BBBBB22222")}, disk.settings));
    ASSERT_TRUE(AppleConnectStore::selectKeyID(qs("AAAAA11111"), disk.settings));
    QString picked;
    AppleAPIKeyManagerView view(keyScreen(disk, &picked));
    view.reload();
    const QString name = view.keySets().first().displayName();
    disk.fill();

    view.deleteKey(qs("AAAAA11111"));
    EXPECT_EQ(view.statusText(), name + qs(" · 키를 삭제하지 못했습니다 · ") + fullDisk());
    EXPECT_FALSE(view.toast().has_value());
    EXPECT_EQ(view.keySets().size(), 2) << "still listed";
    EXPECT_EQ(storedKeyIDs(*disk.restarted()), (QStringList{qs("AAAAA11111"), qs("BBBBB22222")}));
    EXPECT_EQ(selectedKeyID(*disk.restarted()), qs("AAAAA11111"));

    disk.free();
    view.deleteKey(qs("AAAAA11111"));
    ASSERT_TRUE(view.toast().has_value());
    EXPECT_EQ(view.toast()->message, qs("키를 삭제했습니다 · ") + name);
    EXPECT_EQ(storedKeyIDs(*disk.restarted()), QStringList{qs("BBBBB22222")});
    EXPECT_EQ(selectedKeyID(*disk.restarted()), qs("BBBBB22222"));
}

// A team read from Apple goes into a key set that had none: on a full disk the key keeps what it
// had, and its card says the team was read but not saved.
void teamRead(Disk &disk) {
    AppleConnectCredentials set = keySet(disk, "ABCDE12345");
    set.teamID.clear();
    set.teamName.clear();
    ASSERT_TRUE(AppleConnectStore::saveAndSelect(set, disk.settings));
    FakeConnectAPI api(TestKeys::p256().publicPem, set.issuerID, set.keyID);
    ProfileFixtures::Profile profile;
    profile.teamID = qs("TEAM777777");
    profile.teamName = qs("Detected Team");
    api.lists.insert(qs("/v1/profiles"),
                     QJsonArray{QJsonObject{{qs("type"), qs("profiles")},
                                            {qs("id"), qs("P1")},
                                            {qs("attributes"), QJsonObject{{qs("profileContent"),
                                                                            QString::fromLatin1(ProfileFixtures::signedProfile(profile).toBase64())}}}}});
    QString picked;
    AppleKeyScreenServices services = keyScreen(disk, &picked);
    services.connection = {api.baseURL(), &disk.settings, std::make_shared<InMemoryKeyVaultBackend>(), {}, {}, {}};
    AppleAPIKeyManagerView view(services);
    view.resize(1180, 760);
    view.show();
    const auto readTeam = [&] {
        bool done = false;
        QObject::connect(&view, &AppleAPIKeyManagerView::teamWorkFinished, &view, [&] { done = true; });
        view.readTeam(view.keySets().first());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return done; }, 20000));
    };
    disk.fill();

    readTeam();
    const QString unsaved = qs("팀 Detected Team · TEAM777777 · Apple 에서 읽었지만 저장하지 못했습니다 · ") + fullDisk();
    EXPECT_EQ(view.teamReadError(set.keyID), unsaved);
    QStringList card;
    for (const VeskSelectableText *notice : view.detail()->findChildren<VeskSelectableText *>())
        if (notice->isVisibleTo(view.detail()))
            card << notice->fullText();
    EXPECT_TRUE(card.contains(unsaved)) << "the card says so: " << card.join(u'|').toStdString();
    EXPECT_TRUE(view.keySets().first().teamID.isEmpty()) << "the key keeps what it had";
    EXPECT_TRUE(AppleConnectStore::loadKeySets(*disk.restarted()).first().teamID.isEmpty());

    disk.free();
    readTeam();
    EXPECT_TRUE(view.teamReadError(set.keyID).isEmpty());
    EXPECT_EQ(view.keySets().first().teamID, qs("TEAM777777"));
    EXPECT_EQ(AppleConnectStore::loadKeySets(*disk.restarted()).first().teamID, qs("TEAM777777"));
}

// --- The key vault's screen ---

QByteArray serviceAccount(const QString &email, const char *privateKeyID) {
    return QJsonDocument(QJsonObject{{qs("type"), qs("service_account")},
                                     {qs("client_email"), email},
                                     {qs("project_id"), qs("demo-project")},
                                     {qs("private_key_id"), qs(privateKeyID)},
                                     {qs("private_key"), QString::fromLatin1(TestKeys::rsa().pkcs8Pem)}})
        .toJson();
}

struct Vault {
    explicit Vault(Disk &disk) : disk(disk) {}
    KeyVaultScreenServices services() {
        KeyVaultScreenServices s;
        s.defaults = &disk.settings;
        s.backend = backend;
        s.pickBackupLocation = [this](QWidget *, const QString &) { return disk.path("backup"); };
        s.openFile = [](const QString &) {};
        return s;
    }
    QString keyFile(const char *name, const QByteArray &bytes) {
        const QString path = disk.elsewhere.filePath(qs(name));
        TestSupport::writeFile(path, bytes);
        return path;
    }
    std::optional<KeyVaultEntry> stored(const QString &id) const { return KeyVault::entry(id, *disk.restarted()); }
    QByteArray body(const QString &id) const { return backend->read(id).value_or(QByteArray()); }

    Disk &disk;
    std::shared_ptr<InMemoryKeyVaultBackend> backend = std::make_shared<InMemoryKeyVaultBackend>();
};

// Until the keyring has answered what the screen's action asked of it.
void settled(const KeyVaultManagerView &view) {
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view.isWorkingInKeyring(); }));
}

const QString account = qs("uploader@demo-project.iam.gserviceaccount.com");
const QString accountID = qs("google.") + account;

void vaultImport(Disk &disk) {
    Vault vault(disk);
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide,
                             vault.services());
    const QString file = vault.keyFile("key.json", serviceAccount(account, "OLD1"));
    disk.fill();

    view.importFile(file);
    EXPECT_EQ(view.statusText(), qs("키 목록을 설정 파일에 저장하지 못해 등록하지 않았습니다: ") + fullDisk());
    EXPECT_FALSE(view.toast().has_value());
    EXPECT_TRUE(view.visibleEntries().isEmpty());
    EXPECT_TRUE(vault.backend->items().isEmpty()) << "no body without its entry";

    disk.free();
    view.importFile(file);
    ASSERT_TRUE(view.toast().has_value());
    EXPECT_EQ(view.toast()->message, qs("키를 등록했습니다. 시스템 키링에 넣어 두었습니다."));
    EXPECT_EQ(vault.stored(accountID)->googlePrivateKeyID, qs("OLD1"));
}

// A newer key of the same service account has the same id: on a full disk the stored entry and
// its body stay the old key's, and nothing of the new one is half in.
void vaultReplace(Disk &disk) {
    Vault vault(disk);
    const QByteArray old = serviceAccount(account, "OLD1");
    ASSERT_EQ(KeyVault::parseServiceAccount(vault.keyFile("old.json", old), {}, false, disk.settings, *vault.backend).kind,
              KeyVault::Outcome::Kind::added);
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide,
                             vault.services());
    const QByteArray newer = serviceAccount(account, "NEW2");
    QDir(disk.elsewhere.path()).mkpath(qs("keys"));
    vault.keyFile("keys/new.json", newer);
    const auto registerAgain = [&] {
        KeyVaultFolderImportView sheet(vault.services(), [&](const KeyVault::BatchReport &report) { view.finishFolderImport(report); });
        sheet.chooseFolder(disk.elsewhere.filePath(qs("keys")));
        sheet.overwriteBox()->setChecked(true);
        sheet.registerKeys();
    };
    disk.fill();

    registerAgain();
    EXPECT_EQ(view.statusText(),
              qs("1개를 넣지 못했습니다\nnew.json · 키 목록을 설정 파일에 저장하지 못해 등록하지 않았습니다: ") + fullDisk());
    EXPECT_EQ(vault.stored(accountID)->googlePrivateKeyID, qs("OLD1"));
    EXPECT_EQ(vault.body(accountID), old) << "the old key is not lost";

    disk.free();
    registerAgain();
    EXPECT_EQ(vault.stored(accountID)->googlePrivateKeyID, qs("NEW2"));
    EXPECT_EQ(vault.body(accountID), newer);
}

void vaultDelete(Disk &disk) {
    Vault vault(disk);
    const QByteArray body = serviceAccount(account, "OLD1");
    const KeyVaultEntry entry =
        KeyVault::parseServiceAccount(vault.keyFile("key.json", body), {}, false, disk.settings, *vault.backend).entry;
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide,
                             vault.services());
    disk.fill();

    view.deleteEntry(entry);
    EXPECT_EQ(view.statusText(), entry.displayName() + qs(" · 키 목록을 저장하지 못해 지우지 않았습니다: ") + fullDisk());
    EXPECT_FALSE(view.toast().has_value());
    EXPECT_EQ(view.visibleEntries().size(), 1) << "still listed";
    EXPECT_TRUE(vault.stored(accountID).has_value());
    EXPECT_EQ(vault.body(accountID), body) << "no entry without its body";

    disk.free();
    view.deleteEntry(entry);
    settled(view);
    ASSERT_TRUE(view.toast().has_value());
    EXPECT_EQ(view.toast()->message, qs("보관함에서 지웠습니다. 원본 파일은 그대로입니다."));
    EXPECT_FALSE(vault.stored(accountID).has_value());
    EXPECT_FALSE(vault.backend->read(accountID).has_value());
}

// A key read from its file until it is moved: on a full disk the entry still says so, and the
// screen says why it was not moved.
void vaultMove(Disk &disk) {
    Vault vault(disk);
    KeyVaultEntry entry;
    entry.id = accountID;
    entry.kind = KeyVaultEntry::Kind::googleServiceAccount;
    entry.googleClientEmail = account;
    entry.originPath = vault.keyFile("key.json", serviceAccount(account, "OLD1"));
    ASSERT_TRUE(KeyVault::upsert(entry, disk.settings));
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide,
                             vault.services());
    disk.fill();

    view.moveIntoKeychain(entry.id);
    settled(view);
    EXPECT_EQ(view.statusText(), entry.displayName() + qs(" · 키 목록을 저장하지 못해 키링으로 옮기지 않았습니다: ") + fullDisk());
    EXPECT_FALSE(view.toast().has_value());
    EXPECT_FALSE(vault.stored(accountID)->storedInVault) << "the entry still reads its file";

    disk.free();
    view.moveIntoKeychain(entry.id);
    settled(view);
    ASSERT_TRUE(view.toast().has_value());
    EXPECT_EQ(view.toast()->message, qs("키링으로 옮겼습니다."));
    EXPECT_TRUE(vault.stored(accountID)->storedInVault);
    EXPECT_EQ(vault.body(accountID), serviceAccount(account, "OLD1"));
}

void backup(Disk &disk) {
    Vault vault(disk);
    const KeyVaultEntry entry = KeyVault::parseServiceAccount(vault.keyFile("key.json", serviceAccount(account, "OLD1")), {},
                                                              false, disk.settings, *vault.backend)
                                    .entry;
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide,
                             vault.services());
    disk.fill();

    view.exportBackup();
    settled(view);
    EXPECT_TRUE(view.statusText().startsWith(entry.displayName() + qs(" · "))) << view.statusText().toStdString();
    EXPECT_TRUE(view.statusText().endsWith(fullDisk())) << view.statusText().toStdString();
    EXPECT_FALSE(view.toast().has_value());

    disk.free();
    view.exportBackup();
    settled(view);
    ASSERT_TRUE(view.toast().has_value());
    EXPECT_TRUE(view.toast()->message.startsWith(qs("1개의 키를 저장했습니다."))) << view.toast()->message.toStdString();
}

// --- The language menu ---

void languageChoice(Disk &disk) {
    QTemporaryDir history;
    AppContext context(disk.settings, history.path());
    LanguageMenu menu(context);
    int launches = 0;
    int quits = 0;
    QStringList warnings;
    menu.confirm = [](const QString &, const QString &) { return true; };
    menu.launcher = [&] { return ++launches, true; };
    menu.quit = [&] { ++quits; };
    menu.warn = [&](const QString &, const QString &message) { warnings << message; };
    disk.fill();

    menu.pick(AppLanguage::en);
    EXPECT_EQ(warnings, QStringList{qs("설정을 디스크에 저장하지 못해 다시 시작하지 않고 지금 언어로 둡니다: ") + fullDisk()});
    EXPECT_EQ(launches, 0) << "no restart into the old language";
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(menu.rowLabels().first().startsWith(qs("✓ ")));
    EXPECT_FALSE(disk.restarted()->contains(QString::fromLatin1(AppLanguages::preferenceKey)));

    disk.free();
    menu.pick(AppLanguage::en);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(disk.restarted()->stringList(QString::fromLatin1(AppLanguages::preferenceKey)), QStringList{qs("en")});
}

// --- The settings window ---

// One row of the window: what changes it (again: a second change, to another value) and what it
// shows of the stored value.
struct SettingsRow {
    std::function<void(SettingsWindow &, bool again)> change;
    std::function<QString(SettingsWindow &)> shown;
    std::function<QString(const Defaults &)> stored;
    const char *screenshot = nullptr; // the window with its notice, kept for a look
};

void settingsRow(Disk &disk, const SettingsRow &row) {
    // A feed nobody answers, so the automatic-update row is on.
    AppUpdater updater(UpdaterConfiguration::Resolved{QUrl(qs("http://127.0.0.1:9/appcast.xml")),
                                                      QString::fromLatin1(QByteArray(32, 'k').toBase64()), qs("0.1.0")},
                       disk.settings);
    SettingsWindow settings(disk.settings, updater);
    settings.show();
    const QString before = row.shown(settings);
    const QString storedBefore = row.stored(*disk.restarted());
    EXPECT_FALSE(settings.unsavedNotice()->isVisible());
    disk.fill();

    // The choice is the window's at once and goes to the disk behind it: nothing is said before
    // the disk has answered, and the refusal is said on the page.
    row.change(settings, false);
    const QString chosen = row.shown(settings);
    EXPECT_NE(chosen, before);
    EXPECT_FALSE(settings.unsavedNotice()->isVisible()) << "the disk was not asked on the window's thread";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return settings.unsavedNotice()->isVisible(); }));
    EXPECT_TRUE(shows(*settings.unsavedNotice(), qs("설정을 디스크에 저장하지 못했습니다: ") + fullDisk()));
    EXPECT_EQ(row.shown(settings), chosen) << "the choice stays the settings' and goes out with the next write";
    EXPECT_EQ(row.stored(*disk.restarted()), storedBefore);
    if (row.screenshot)
        TestSupport::keepScreenshot(settings, qs(row.screenshot));

    // With room again, the next change carries it down; the notice goes only once it is there.
    disk.free();
    row.change(settings, true);
    EXPECT_TRUE(settings.unsavedNotice()->isVisible()) << "not yet on disk";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !settings.unsavedNotice()->isVisible(); }));
    EXPECT_EQ(row.stored(*disk.restarted()), row.shown(settings));
}

const SettingsRow textSize{
    [](SettingsWindow &w, bool again) { w.textSizePicker()->activated(w.textSizePicker()->count() - (again ? 2 : 1)); },
    [](SettingsWindow &w) { return QString::number(w.textSizePicker()->currentData().toDouble()); },
    [](const Defaults &d) { return QString::number(d.number(VeskSettings::textScaleKey, 1.0)); }};
const SettingsRow playMinimum{
    [](SettingsWindow &w, bool) { w.playMinimumStepper()->setValue(w.playMinimumStepper()->value() - 1); },
    [](SettingsWindow &w) { return QString::number(w.playMinimumStepper()->value()); },
    [](const Defaults &d) { return QString::number(InspectionSettings::playMinTargetSdk.read(d)); }};
const SettingsRow news{[](SettingsWindow &w, bool) { w.newsToggle()->click(); },
                       [](SettingsWindow &w) { return QVariant(w.newsToggle()->isChecked()).toString(); },
                       [](const Defaults &d) { return QVariant(d.boolean(qs("Dovenrik.news.autoFetch"), true)).toString(); },
                       "settings-unsaved"};
const SettingsRow automaticUpdates{
    [](SettingsWindow &w, bool) { w.automaticUpdatesToggle()->click(); },
    [](SettingsWindow &w) { return QVariant(w.automaticUpdatesToggle()->isChecked()).toString(); },
    [](const Defaults &d) { return QVariant(d.boolean(qs("SUEnableAutomaticChecks"), true)).toString(); }};

struct FullDiskWriter {
    const char *name;
    std::function<void(Disk &)> run;
    friend void PrintTo(const FullDiskWriter &writer, std::ostream *os) { *os << writer.name; }
};

const FullDiskWriter fullDiskWriters[] = {
    {"key_set_saved", keySetSaved},
    {"key_set_renamed", keySetRenamed},
    {"key_set_selected", keySetSelected},
    {"key_set_deleted", keySetDeleted},
    {"team_read", teamRead},
    {"vault_import", vaultImport},
    {"vault_replace", vaultReplace},
    {"vault_delete", vaultDelete},
    {"vault_move", vaultMove},
    {"backup", backup},
    {"language_choice", languageChoice},
    {"settings_text_size", [](Disk &disk) { settingsRow(disk, textSize); }},
    {"settings_play_minimum", [](Disk &disk) { settingsRow(disk, playMinimum); }},
    {"settings_news", [](Disk &disk) { settingsRow(disk, news); }},
    {"settings_automatic_updates", [](Disk &disk) { settingsRow(disk, automaticUpdates); }},
};

class OnAFullDisk : public ::testing::TestWithParam<FullDiskWriter> {};

} // namespace reportedwrites

using reportedwrites::OnAFullDisk;

// Each writer on a disk of its own, filled once the first state is written.
TEST_P(OnAFullDisk, AWriteIsToldAsItLanded) {
    const std::optional<QString> folder = FullDisk::folder();
    if (!folder)
        return;
    reportedwrites::Disk disk(*folder);
    VeskSettings::instance().use(&disk.settings);
    GetParam().run(disk);
    VeskSettings::instance().use(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Writers, OnAFullDisk, ::testing::ValuesIn(reportedwrites::fullDiskWriters),
                         [](const ::testing::TestParamInfo<reportedwrites::FullDiskWriter> &info) { return std::string(info.param.name); });

// --- Stored files the program reads at start ---

namespace reportedwrites {

// A finished build's record.
BuildRecord finishedBuild() {
    BuildRecord r;
    r.id = QUuid::createUuid();
    r.platform = AppPlatform::ios;
    r.title = qs("App");
    r.projectIdentity = qs("/p/App");
    r.target = qs("App");
    r.finishedAt = IsoDate::fromDateTime(QDateTime::currentDateTimeUtc());
    return r;
}

// The folder of the program's files, with the one under test made unreadable before its reader
// starts; after the reader tried to change it, the file is as it was and named on screen.
struct Found {
    explicit Found(const QString &relative, const QByteArray &bytes) : file(dir.filePath(relative)) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        TestSupport::writeFile(file, bytes);
        UnreadableFile::make(file);
        before = UnreadableFile::identity(file);
    }
    void expectKept() const {
        EXPECT_EQ(UnreadableFile::identity(file), before) << "written over or removed";
        bool named = false;
        for (const UnreadableFiles::File &found : UnreadableFiles::instance().files())
            if (found.path == file) {
                named = true;
                EXPECT_EQ(found.reason, SystemErrorText::describe(EACCES));
            }
        EXPECT_TRUE(named) << "not named on screen";
    }

    QTemporaryDir dir;
    QString file;
    QString before;
};

void settingsFile(Found &found) {
    {
        Defaults settings(found.file);
        EXPECT_TRUE(settings.isUnreadable());
        EXPECT_FALSE(settings.setBoolean(qs("Dovenrik.news.autoFetch"), false)) << "a change written at once is refused";
        EXPECT_EQ(settings.writeError(), qs("설정 파일을 읽을 수 없습니다: ") + SystemErrorText::describe(EACCES));
        EXPECT_TRUE(settings.setString(qs("Dovenrik.draft"), qs("typed"), Defaults::Write::Behind));
        EXPECT_EQ(settings.string(qs("Dovenrik.draft")), qs("typed")) << "worked from memory";
        EXPECT_TRUE(settings.isUnsaved(qs("Dovenrik.draft")));
        EXPECT_FALSE(settings.flush());

        // The settings window says so before anything changes.
        AppUpdater updater(UpdaterConfiguration::Resolved{std::nullopt, std::nullopt, qs("0.1.0")}, settings);
        SettingsWindow window(settings, updater);
        window.show();
        EXPECT_TRUE(window.unsavedNotice()->isVisible());
        EXPECT_TRUE(shows(*window.unsavedNotice(), qs("설정 파일(%1)을 읽을 수 없어 설정을 저장할 수 없습니다: %2")
                                                       .arg(found.file, SystemErrorText::describe(EACCES))));

        // The program's window names it.
        DovenrikApp app(settings);
        app.setQuitsWithoutTray(false);
        QMessageBox *box = nullptr;
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *shown = qobject_cast<QMessageBox *>(widget); shown && shown->isVisible())
                    box = shown;
            return box != nullptr;
        }));
        EXPECT_TRUE(box->text().contains(qs("설정 · %1: %2").arg(found.file, SystemErrorText::describe(EACCES))))
            << box->text().toStdString();
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->close();
        VeskSettings::instance().use(nullptr);
    } // the settings' last write, at their end
}

void historyFile(Found &found) {
    BuildHistoryStore store(QFileInfo(found.file).absolutePath());
    SyncWait::run(store.load());
    EXPECT_TRUE(store.lastLoadFailed());
    store.add(finishedBuild());
    SyncWait::run(store.waitForPendingWrites());
    // The tab counts what it read: with the file unread, its counts are not known, never 0 or 1.
    BuildHistoryView view(AppPlatform::ios, store, {});
    QStringList counts;
    for (const HistoryChip *chip : view.findChildren<HistoryChip *>())
        counts << chip->text() + qs(" ") + (chip->count() ? QString::number(*chip->count()) : qs("?"));
    EXPECT_EQ(counts, (QStringList{qs("전체 ?"), qs("성공 ?"), qs("실패 ?"), qs("취소 ?"), qs("App ?")}));
}

void startedLogs(Found &found) {
    BuildHistoryStore store(QFileInfo(found.file).absolutePath());
    SyncWait::run(store.load());
    BuildRecord built = finishedBuild();
    store.startLog(built.id, qs("빌드 시작\n"));
    SyncWait::run(store.waitForPendingWrites());
}

void queueFile(Found &found) {
    QueueFixture f(false);
    f.history = std::make_unique<BuildHistoryStore>(QFileInfo(found.file).absolutePath());
    f.makeQueue();
    SyncWait::run(f.queue->attachHistory());
    // A build that finishes is a change of the list the file keeps.
    const QUuid id = f.queue->enqueue(ArchiveJobSpec(f.iosSpec("Finished")));
    ASSERT_TRUE(f.waitIdle(id));
    f.passSaveDebounce();
    f.queue->flushPendingWrites();
}

StoreDraft storeDraft() {
    StoreDraft draft;
    draft.appID = qs("A1");
    draft.versionID = qs("V1");
    draft.setText(qs("부제"), qs("ko"), StoreField::subtitle);
    return draft;
}

void storeDrafts(Found &found) {
    Defaults settings(found.dir.filePath(qs("settings.json")));
    StoreDraftStore store(settings, qs("Dovenrik.store.drafts"), QFileInfo(found.file).absolutePath());
    EXPECT_TRUE(store.load().isEmpty());
    store.save(storeDraft());
    EXPECT_FALSE(store.flush());
}

void testFlightDrafts(Found &found) {
    Defaults settings(found.dir.filePath(qs("settings.json")));
    TFDraftStore store(settings, QFileInfo(found.file).absolutePath());
    EXPECT_FALSE(store.draft(qs("A1")).has_value());
    store.save(qs("A1"), TFStoredDraft::of(TFDraft{}));
    store.remove(qs("A1"));
    EXPECT_FALSE(store.flush());
}

// The message to the program's makers, kept while it is written: read at the window's start,
// then saved as typed and emptied once sent.
void feedbackDrafts(Found &found) {
    Defaults settings(found.dir.filePath(qs("settings.json")));
    const QString folder = QFileInfo(found.file).absolutePath();
    EXPECT_TRUE(FeedbackMail::loadDrafts(folder, settings).value(FeedbackMail::Kind::issue).isEmpty());
    FeedbackMail::Draft typed;
    typed.title = qs("앱이 멈춥니다");
    typed.body = FeedbackRichText::fromPlainText(qs("빌드 중에 멈췄습니다."));
    FeedbackMail::saveDraft(typed, FeedbackMail::Kind::issue, folder, settings);
    FeedbackMail::saveDraft(FeedbackMail::Draft{}, FeedbackMail::Kind::issue, folder, settings);
}

void profileActivity(Found &found) {
    ProvisioningActivityLog log(found.file);
    ProvisioningActivity entry;
    entry.title = qs("프로파일 설치");
    log.append({entry});
}

void newsCache(Found &found) {
    Defaults settings(found.dir.filePath(qs("settings.json")));
    const QByteArray feed = QJsonDocument(QJsonObject{{qs("version"), 1}, {qs("items"), QJsonArray{}}}).toJson();
    NewsStore store(settings, found.file, [feed](QUrl) -> QCoro::Task<QByteArray> { co_return feed; },
                    [] { return QDateTime::currentDateTimeUtc(); }, qs("1.0"), QUrl(qs("https://news.example/feed.json")));
    SyncWait::run(store.refresh());
    EXPECT_EQ(store.state(), NewsStore::LoadState::idle) << "the download itself went well";
    EXPECT_FALSE(settings.contains(qs("Dovenrik.news.lastFetch"))) << "a fetch time stored for a cache not written";
}

struct StoredFile {
    const char *name;
    const char *relative; // the file in the program's folder
    std::function<void(Found &)> read;
    friend void PrintTo(const StoredFile &file, std::ostream *os) { *os << file.name; }
};

const StoredFile storedFiles[] = {
    {"settings", "defaults.json", settingsFile},
    {"build_history", "history.jsonl", historyFile},
    {"build_logs_in_progress", "logs-in-progress.json", startedLogs},
    {"job_queue", "queue.json", queueFile},
    {"app_store_drafts", "StoreDrafts/V1.json", storeDrafts},
    {"testflight_drafts", "TestFlightDrafts/A1.json", testFlightDrafts},
    {"feedback_drafts", "FeedbackDrafts/issue.rtfd", feedbackDrafts},
    {"profile_activity", "profile-activity.json", profileActivity},
    {"news", "news.json", newsCache},
};

class WhenUnreadable : public ::testing::TestWithParam<StoredFile> {};

} // namespace reportedwrites

using reportedwrites::WhenUnreadable;

TEST_P(WhenUnreadable, AStoredFileIsKeptAsItIsAndNamed) {
    if (!UnreadableFile::inChild())
        return;
    reportedwrites::Found found(QString::fromUtf8(GetParam().relative), "{\"from\": \"another user's run\"}\n");
    GetParam().read(found);
    found.expectKept();
}

INSTANTIATE_TEST_SUITE_P(StoredFiles, WhenUnreadable, ::testing::ValuesIn(reportedwrites::storedFiles),
                         [](const ::testing::TestParamInfo<reportedwrites::StoredFile> &info) { return std::string(info.param.name); });
