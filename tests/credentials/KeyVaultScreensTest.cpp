#include "VaultFixture.h"

#include "credentials/KeySetupChecker.h"
#include "credentials/KeyVaultMaterial.h"
#include "credentials/views/KeySetupCheckViews.h"
#include "credentials/views/KeyVaultFolderImportView.h"
#include "credentials/views/KeyVaultManagerView.h"
#include "credentials/views/PlayServiceAccountKeyGuide.h"
#include "platform/Keychain.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskTextSelection.h"

#include "support/DisplayLanguage.h"
#include "support/PrivateKeyring.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <functional>
#include <mutex>

using KeySetupCheck::State;

namespace {

// A keyring that cannot delete (a locked keychain).
class StickyBackend : public InMemoryKeyVaultBackend {
public:
    bool remove(const QString &) override { return false; }
};

// A keyring whose reads wait, as for its unlock prompt, until the test lets them go; it counts
// them and notes the thread of each.
class PromptingKeyring : public InMemoryKeyVaultBackend {
public:
    Lookup lookUp(const QString &account) override {
        {
            std::unique_lock hold(m_held);
            ++m_reads;
            m_threads.insert(QThread::currentThread());
            waitForPrompt(hold);
        }
        return InMemoryKeyVaultBackend::lookUp(account);
    }
    // Stores and removes wait for the same prompt.
    bool store(const QByteArray &bytes, const QString &account) override {
        {
            std::unique_lock hold(m_held);
            waitForPrompt(hold);
        }
        return InMemoryKeyVaultBackend::store(bytes, account);
    }
    bool remove(const QString &account) override {
        {
            std::unique_lock hold(m_held);
            waitForPrompt(hold);
        }
        return InMemoryKeyVaultBackend::remove(account);
    }
    // Whether a call waited for the prompt on that thread.
    bool heldOn(QThread *thread) const {
        const std::lock_guard hold(m_held);
        return m_heldThreads.contains(thread);
    }
    void lock() {
        const std::lock_guard hold(m_held);
        m_unlocked = false;
    }
    void unlock() {
        {
            const std::lock_guard hold(m_held);
            m_unlocked = true;
        }
        m_prompt.notify_all();
    }
    int reads() const {
        const std::lock_guard hold(m_held);
        return m_reads;
    }
    bool readOn(QThread *thread) const {
        const std::lock_guard hold(m_held);
        return m_threads.contains(thread);
    }

private:
    void waitForPrompt(std::unique_lock<std::mutex> &hold) {
        if (!m_unlocked)
            m_heldThreads.insert(QThread::currentThread());
        // Bounded only so a call made on the window's thread fails the test instead of hanging it.
        m_prompt.wait_for(hold, std::chrono::seconds(10), [this] { return m_unlocked; });
    }

    mutable std::mutex m_held;
    std::condition_variable m_prompt;
    QSet<QThread *> m_heldThreads;
    bool m_unlocked = true;
    int m_reads = 0;
    QSet<QThread *> m_threads;
};

// The storage tags of a key's row.
QStringList tagsOf(const QWidget *row) {
    QStringList tags;
    for (const VeskTag *tag : row->findChildren<VeskTag *>())
        tags << tag->text();
    return tags;
}

QString renderFolder() {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/credentials-renders");
    QDir().mkpath(folder);
    return folder;
}

void render(QWidget &widget, const QString &name, QSize size) {
    widget.resize(size);
    widget.show();
    QApplication::processEvents();
    ASSERT_TRUE(widget.grab().toImage().save(renderFolder() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Probes that answer at once with a fixed report.
KeySetupCheck::Probes fixedProbes(KeySetupCheck::Steps steps) {
    KeySetupCheck::Probes probes;
    probes.play = [steps](QString, KeySetupCheck::AccountLoader, QDateTime date) -> QCoro::Task<KeySetupCheck::Report> {
        co_return KeySetupCheck::Report{steps, date};
    };
    return probes;
}

class KeyVaultScreens : public VaultFixture {
protected:
    std::shared_ptr<KeyVaultBackend> shared = std::make_shared<InMemoryKeyVaultBackend>();
    QString pickedFile;
    QString pickedFolder;
    QString backupFolder;

    InMemoryKeyVaultBackend &memory() { return static_cast<InMemoryKeyVaultBackend &>(*shared); }

    KeyVaultScreenServices services(KeySetupCheck::Probes probes = {}) {
        KeyVaultScreenServices s;
        s.defaults = &defaults;
        s.backend = shared;
        s.probes = std::move(probes);
        s.pickJSONFile = [this](QWidget *) { return pickedFile; };
        s.pickFolder = [this](QWidget *) { return pickedFolder; };
        s.pickBackupLocation = [this](QWidget *, const QString &) { return backupFolder; };
        s.openFile = [](const QString &) {};
        return s;
    }

    KeyVaultEntry importedServiceAccount(const QString &email, const QString &file) {
        return KeyVault::parseServiceAccount(writeServiceAccount(file, email), {}, false, defaults, memory()).entry;
    }
    // A key the vault reads from its file until it is moved into the keyring.
    KeyVaultEntry fileBackedAccount(const QString &email, const QString &file) {
        KeyVaultEntry entry = googleEntry(email);
        entry.originPath = writeServiceAccount(file, email);
        KeyVault::upsert(entry, defaults);
        return entry;
    }
    // Until the keyring has answered what the screen's action asked of it.
    static void settled(const KeyVaultManagerView &view) {
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !view.isWorkingInKeyring(); }));
    }
};

} // namespace

TEST_F(KeyVaultScreens, WithoutServiceAccountKeysTheGuideIsOpenAndBackupIsOff) {
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty()) << "no Korean font: text would be boxes";
    KeyVault::upsert(appleEntry(QStringLiteral("APPLEONLY")), defaults);
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide, services());
    render(view, QStringLiteral("manager-empty"), QSize(1000, 700));
    EXPECT_TRUE(view.visibleEntries().isEmpty()) << "other kinds never appear";
    EXPECT_TRUE(view.emptyNote()->isVisible());
    EXPECT_FALSE(view.exportMenuAction()->isEnabled());
    ASSERT_NE(view.guide(), nullptr);
    EXPECT_TRUE(view.guide()->isExpanded());
    EXPECT_EQ(view.guide()->packageField(), nullptr) << "no key, no check";
}

TEST_F(KeyVaultScreens, ImportingFromAFileReportsByToastOrStatusLine) {
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide, services());
    pickedFile = writeServiceAccount(QStringLiteral("svc.json"), QStringLiteral("svc@p.iam"));
    view.addFromFile();
    EXPECT_EQ(view.toast()->message, QStringLiteral("키를 등록했습니다. 시스템 키링에 넣어 두었습니다."));
    EXPECT_EQ(view.visibleEntries().size(), 1);
    EXPECT_EQ(view.selectedID(), QStringLiteral("google.svc@p.iam"));

    view.importFile(pickedFile);
    EXPECT_EQ(view.toast()->message, QStringLiteral("이미 같은 키가 등록돼 있습니다."));
    const ToastNote before = *view.toast();
    view.importFile(writeKey(QStringLiteral("other.json"), R"({"type":"authorized_user"})"));
    EXPECT_EQ(view.statusText(), KeyVault::message(KeyVault::Reason::notServiceAccount));
    EXPECT_EQ(view.toast()->id, before.id) << "a status-line message leaves the toast alone";

    pickedFile.clear();
    view.addFromFile(); // cancelled picker
    EXPECT_EQ(view.visibleEntries().size(), 1);
}

TEST_F(KeyVaultScreens, FolderReportsWithFailuresGoToTheStatusLine) {
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide, services());
    KeyVault::BatchReport failed;
    failed.failed.insert(QStringLiteral("a.json"), QStringLiteral("x"));
    view.finishFolderImport(failed);
    EXPECT_EQ(view.statusText(), QStringLiteral("1개를 넣지 못했습니다\na.json · x")) << "each file with why";
    EXPECT_FALSE(view.toast().has_value());
    // In another language the file's name leads its reason as that language joins them.
    const struct {
        const char *language, *line;
    } languages[] = {{"en", "\na.json — x"}, {"ja", "\na.json: x"}};
    for (const auto &l : languages) {
        const TestSupport::DisplayLanguage shown(QString::fromLatin1(l.language));
        ASSERT_TRUE(shown.installed()) << l.language;
        view.finishFolderImport(failed);
        EXPECT_TRUE(view.statusText().endsWith(QString::fromUtf8(l.line))) << l.language << ": " << view.statusText().toStdString();
    }

    KeyVault::BatchReport skippedOnly;
    skippedOnly.skipped << QStringLiteral("b.json");
    view.finishFolderImport(skippedOnly);
    EXPECT_EQ(view.toast()->message, QStringLiteral("1개는 이미 있어서 건너뛰었습니다"));
    EXPECT_EQ(view.toast()->icon, QStringLiteral("info.circle.fill"));
    EXPECT_TRUE(view.statusText().isEmpty()) << "a toast clears the status line";
}

TEST_F(KeyVaultScreens, ExportOfKeysWithoutKeyringBodiesSaysSoInTheStatusLine) {
    KeyVaultEntry fileOnly = googleEntry(QStringLiteral("file@p.iam"));
    fileOnly.originPath = writeServiceAccount(QStringLiteral("f.json"), QStringLiteral("file@p.iam"));
    KeyVault::upsert(fileOnly, defaults);
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide, services());
    backupFolder = path(QStringLiteral("backup"));
    view.exportBackup();
    settled(view);
    EXPECT_EQ(view.statusText(), QStringLiteral("저장할 키를 찾지 못했습니다. 원본 파일만 남은 키는 직접 골라 주세요."));

    view.moveIntoKeychain(fileOnly.id);
    settled(view);
    EXPECT_EQ(view.toast()->message, QStringLiteral("키링으로 옮겼습니다."));
    view.exportBackup();
    settled(view);
    EXPECT_TRUE(view.toast()->message.startsWith(QStringLiteral("1개의 키를 저장했습니다.")));
    EXPECT_TRUE(QFileInfo::exists(backupFolder + QStringLiteral("/file@p.iam.json")));
}

TEST_F(KeyVaultScreens, FileBackedKeyShowsItsStateAndMovesIntoTheKeyring) {
    KeyVaultEntry fileBacked = googleEntry(QStringLiteral("file@p.iam"));
    fileBacked.originPath = writeServiceAccount(QStringLiteral("f.json"), QStringLiteral("file@p.iam"));
    fileBacked.googleProjectID = QStringLiteral("demo-project");
    KeyVault::upsert(fileBacked, defaults);
    importedServiceAccount(QStringLiteral("kept@p.iam"), QStringLiteral("k.json"));
    defaults.setString(QStringLiteral("Dovenrik.playStore.selectedPackage"), QStringLiteral("com.demo.app"));

    KeySetupCheck::Steps steps;
    steps.insert(1, State::ok(QStringLiteral("프로젝트 demo-project")));
    steps.insert(2, State::failed(QStringLiteral("이 프로젝트에서 Google Play Android Developer API 가 꺼져 있습니다.")));
    steps.insert(3, State::ok(QStringLiteral("file@p.iam")));
    steps.insert(4, State::waiting());
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide,
                             services(fixedProbes(steps)));
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(KeyVault::storageState(*KeyVault::entry(fileBacked.id, defaults), *shared), KeyVault::StorageState::sourceFile);
    ASSERT_NE(view.guide(), nullptr);
    EXPECT_EQ(view.guide()->packageField()->text(), QStringLiteral("com.demo.app"));
    view.guide()->checkBar()->button()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.guide()->checker().report().has_value(); }));
    EXPECT_EQ(view.guide()->expandedStep(), 2) << "the first step with a problem opens";
    render(view, QStringLiteral("manager-file-backed"), QSize(1100, 900));

    view.reload();
    EXPECT_TRUE(view.guide()->checker().report().has_value()) << "a reload keeps the check of the key shown";
    view.moveIntoKeychain(fileBacked.id);
    settled(view);
    EXPECT_EQ(KeyVault::storageState(*KeyVault::entry(fileBacked.id, defaults), *shared), KeyVault::StorageState::inKeychain);
    render(view, QStringLiteral("manager-in-keyring"), QSize(1100, 700));
}

// The keyring is read once per reload, off the window's thread, and the rows and the detail show
// what it answered: a keyring waiting on its unlock prompt holds neither the window nor a click
// on another key, and a state it has not told yet reads as being checked, never as missing.
TEST_F(KeyVaultScreens, TheKeyringIsReadOncePerReloadAndNeverOnTheWindowsThread) {
    auto keyring = std::make_shared<PromptingKeyring>();
    shared = keyring;
    for (const char *email : {"a@p.iam", "b@p.iam", "c@p.iam"})
        importedServiceAccount(QString::fromLatin1(email), QString::fromLatin1(email) + QStringLiteral(".json"));
    keyring->lock();
    const int before = keyring->reads();

    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide, services());
    view.show();
    QApplication::processEvents();
    view.select(QStringLiteral("google.b@p.iam"));
    view.select(QStringLiteral("google.c@p.iam"));
    EXPECT_FALSE(keyring->readOn(QThread::currentThread())) << "the window waited for the keyring";
    EXPECT_TRUE(view.isReadingKeyring());
    EXPECT_TRUE(tagsOf(view.rowFor(QStringLiteral("google.a@p.iam"))).contains(QStringLiteral("확인 중…")));
    EXPECT_FALSE(tagsOf(view.rowFor(QStringLiteral("google.a@p.iam"))).contains(QStringLiteral("키 없음")));

    bool read = false;
    QObject::connect(&view, &KeyVaultManagerView::keyringRead, &view, [&] { read = true; });
    keyring->unlock();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return read; }));
    EXPECT_EQ(keyring->reads() - before, 3) << "one read a key for the reload";
    for (const char *id : {"google.a@p.iam", "google.b@p.iam", "google.c@p.iam"})
        EXPECT_TRUE(tagsOf(view.rowFor(QString::fromLatin1(id))).contains(QStringLiteral("키링에 보관됨"))) << id;
    view.select(QStringLiteral("google.a@p.iam"));
    EXPECT_EQ(keyring->reads() - before, 3) << "a selection shows what was read";
}

// Choosing a key redraws the row it leaves and the row it comes to, in place: the list of rows
// stays the widgets it was, the detail shows the key chosen.
TEST_F(KeyVaultScreens, ASelectionChangesOnlyTheRowsItConcerns) {
    for (const char *email : {"a@p.iam", "b@p.iam", "c@p.iam"})
        importedServiceAccount(QString::fromLatin1(email), QString::fromLatin1(email) + QStringLiteral(".json"));
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide, services());
    view.resize(1100, 700);
    view.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view.isReadingKeyring(); }));
    const QStringList ids{QStringLiteral("google.a@p.iam"), QStringLiteral("google.b@p.iam"), QStringLiteral("google.c@p.iam")};
    QList<QPointer<QWidget>> rows;
    for (const QString &id : ids)
        rows << QPointer<QWidget>(view.rowFor(id));
    ASSERT_TRUE(std::all_of(rows.cbegin(), rows.cend(), [](const QPointer<QWidget> &row) { return !row.isNull(); }));
    ASSERT_EQ(view.selectedID(), std::optional<QString>(ids[0]));
    const QImage left = rows[0]->grab().toImage();
    const QImage chosen = rows[1]->grab().toImage();

    view.select(ids[1]);
    QApplication::processEvents();
    for (qsizetype i = 0; i < ids.size(); ++i)
        ASSERT_EQ(view.rowFor(ids[i]), rows[i].data()) << ids[i].toStdString() << " was made again";
    EXPECT_NE(rows[1]->grab().toImage(), chosen) << "the chosen row shows it";
    EXPECT_NE(rows[0]->grab().toImage(), left) << "the row left shows it";
    EXPECT_EQ(view.selectedID(), std::optional<QString>(ids[1]));
}

// A move that fails says what failed and why: the keyring's refusal, the source file gone or
// unreadable; the key stays read from its file.
TEST_F(KeyVaultScreens, AFailedMoveIntoTheKeyringSaysWhatFailedAndWhy) {
    const QString refusal = Keychain::describe({Keychain::Status::failure, Keychain::accessDeniedCode});
    EXPECT_EQ(refusal, QStringLiteral("시스템 키링이 접근을 거부했습니다."));
    const struct {
        const char *name;
        std::function<void(InMemoryKeyVaultBackend &, const QString &source)> breakIt;
        std::function<QString(const QString &source)> reason;
    } cases[] = {
        {"the keyring refuses", [&](InMemoryKeyVaultBackend &keyring, const QString &) { keyring.setFailStores(true, refusal); },
         [&](const QString &) { return QStringLiteral("시스템 키링에 넣지 못했습니다: ") + refusal; }},
        {"the source file is gone", [](InMemoryKeyVaultBackend &, const QString &source) { QFile::remove(source); },
         [](const QString &source) { return QStringLiteral("원본 파일(%1)이 없습니다").arg(source); }},
        {"the source file is a folder now",
         [](InMemoryKeyVaultBackend &, const QString &source) {
             QFile::remove(source);
             QDir().mkpath(source);
         },
         [](const QString &source) { return QStringLiteral("원본 파일(%1)을 읽지 못했습니다: 일반 파일이 아닙니다").arg(source); }},
    };
    for (const auto &c : cases) {
        shared = std::make_shared<InMemoryKeyVaultBackend>();
        const QString email = QString::fromLatin1(c.name).replace(u' ', u'-') + QStringLiteral("@p.iam");
        const KeyVaultEntry entry = fileBackedAccount(email, email + QStringLiteral(".json"));
        KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide, services());
        c.breakIt(memory(), entry.originPath);
        view.moveIntoKeychain(entry.id);
        settled(view);
        EXPECT_EQ(view.statusText(), entry.displayName() + QStringLiteral(" · 키링으로 옮기지 못했습니다: ") + c.reason(entry.originPath))
            << c.name;
        EXPECT_FALSE(view.toast().has_value()) << c.name;
        EXPECT_FALSE(KeyVault::entry(entry.id, defaults)->storedInVault) << c.name;
        EXPECT_FALSE(memory().items().contains(entry.id)) << c.name;
    }
}

// A backup, a delete and a move ask the keyring off the window's thread, which stays free while
// the keyring waits on its unlock prompt; the screen says what it waits for, offers none of the
// three meanwhile, and shows the answer when it comes.
TEST_F(KeyVaultScreens, TheKeyringActionsWaitOffTheWindowsThread) {
    auto keyring = std::make_shared<PromptingKeyring>();
    shared = keyring;
    const KeyVaultEntry kept = importedServiceAccount(QStringLiteral("a@p.iam"), QStringLiteral("a.json"));
    const KeyVaultEntry fileBacked = fileBackedAccount(QStringLiteral("b@p.iam"), QStringLiteral("b.json"));
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide, services());
    view.resize(1100, 760);
    view.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view.isReadingKeyring(); }));
    backupFolder = path(QStringLiteral("backup"));
    const auto keyringButtons = [&] {
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *button : view.detailPane()->findChildren<QAbstractButton *>())
            if (button->text() == QStringLiteral("백업 내보내기") || button->text() == QStringLiteral("삭제") ||
                button->text() == QStringLiteral("키링으로 옮기기"))
                buttons << button;
        return buttons;
    };
    const struct {
        const char *name;
        std::function<void()> start;
        QString waiting;
        std::function<void()> expectDone;
    } actions[] = {
        {"backup", [&] { view.exportBackup(); }, QStringLiteral("시스템 키링에서 키를 읽어 백업을 쓰는 중…"),
         [&] {
             ASSERT_TRUE(view.toast().has_value());
             EXPECT_TRUE(view.toast()->message.startsWith(QStringLiteral("1개의 키를 저장했습니다.")));
         }},
        {"move",
         [&] {
             view.select(fileBacked.id);
             view.moveIntoKeychain(fileBacked.id);
         },
         QStringLiteral("키링으로 옮기는 중…"),
         [&] {
             ASSERT_TRUE(view.toast().has_value());
             EXPECT_EQ(view.toast()->message, QStringLiteral("키링으로 옮겼습니다."));
             EXPECT_TRUE(KeyVault::entry(fileBacked.id, defaults)->storedInVault);
         }},
        {"delete", [&] { view.deleteEntry(kept); }, QStringLiteral("시스템 키링에서 키 본문을 지우는 중…"),
         [&] {
             ASSERT_TRUE(view.toast().has_value());
             EXPECT_EQ(view.toast()->message, QStringLiteral("보관함에서 지웠습니다. 원본 파일은 그대로입니다."));
             EXPECT_FALSE(keyring->items().contains(kept.id));
         }},
    };
    for (const auto &a : actions) {
        keyring->lock();
        a.start();
        EXPECT_FALSE(keyring->heldOn(QThread::currentThread())) << a.name << ": the window waited for the keyring";
        EXPECT_TRUE(view.isWorkingInKeyring()) << a.name;
        EXPECT_EQ(view.statusText(), a.waiting) << a.name;
        for (QAbstractButton *button : keyringButtons())
            EXPECT_FALSE(button->isEnabled()) << a.name << ": " << button->text().toStdString();
        EXPECT_FALSE(view.exportMenuAction()->isEnabled()) << a.name;
        view.select(kept.id); // the window still answers
        bool done = false;
        QObject::connect(&view, &KeyVaultManagerView::keyringWorkDone, &view, [&] { done = true; });
        keyring->unlock();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return done; })) << a.name;
        a.expectDone();
        EXPECT_TRUE(view.statusText().isEmpty()) << a.name;
        settled(view);
    }
    EXPECT_FALSE(keyring->heldOn(QThread::currentThread()));
}

// A screen closed while the keyring waits takes nothing from its late answer.
TEST_F(KeyVaultScreens, AnAnswerForAClosedScreenIsDropped) {
    auto keyring = std::make_shared<PromptingKeyring>();
    shared = keyring;
    const KeyVaultEntry entry = importedServiceAccount(QStringLiteral("a@p.iam"), QStringLiteral("a.json"));
    backupFolder = path(QStringLiteral("backup"));
    {
        KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide, services());
        keyring->lock();
        view.exportBackup();
        EXPECT_TRUE(view.isWorkingInKeyring());
    }
    keyring->unlock();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QFileInfo::exists(backupFolder + QStringLiteral("/a@p.iam.json")); }));
    QApplication::processEvents();
    EXPECT_EQ(KeyVault::entry(entry.id, defaults)->id, entry.id);
}

TEST_F(KeyVaultScreens, AFailedKeyringDeleteIsNotReportedAsSuccess) {
    shared = std::make_shared<StickyBackend>();
    const KeyVaultEntry entry = importedServiceAccount(QStringLiteral("svc@p.iam"), QStringLiteral("s.json"));
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide, services());
    view.deleteEntry(entry);
    settled(view);
    EXPECT_TRUE(view.visibleEntries().isEmpty()) << "the entry goes anyway";
    EXPECT_FALSE(view.toast().has_value());
    EXPECT_TRUE(view.statusText().contains(QStringLiteral("지우지 못했습니다")));
}

TEST_F(KeyVaultScreens, ASelectionThatDisappearsMovesToTheFirstKey) {
    importedServiceAccount(QStringLiteral("a@p.iam"), QStringLiteral("a.json"));
    importedServiceAccount(QStringLiteral("b@p.iam"), QStringLiteral("b.json"));
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::stacked, services());
    view.select(QStringLiteral("google.b@p.iam"));
    KeyVault::remove(QStringLiteral("google.b@p.iam"), memory(), defaults);
    view.reload();
    EXPECT_EQ(view.selectedID(), QStringLiteral("google.a@p.iam"));
}

TEST_F(KeyVaultScreens, FolderSheetListsMarksAndRegisters) {
    std::optional<KeyVault::BatchReport> finished;
    KeyVault::upsert(googleEntry(QStringLiteral("dup@p.iam")), defaults);
    KeyVault::BatchReport unused;
    KeyVaultFolderImportView sheet(services(), [&](const KeyVault::BatchReport &r) { finished = r; });
    EXPECT_EQ(sheet.folderLabel()->text(), QStringLiteral("폴더를 고르지 않았습니다"));
    EXPECT_FALSE(sheet.emptyNotice()->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.registerButton()->isEnabled());

    QDir(dir.path()).mkpath(QStringLiteral("empty"));
    sheet.chooseFolder(path(QStringLiteral("empty")));
    EXPECT_TRUE(sheet.emptyNotice()->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.registerButton()->isEnabled());

    QDir(dir.path()).mkpath(QStringLiteral("keys"));
    const QString keys = path(QStringLiteral("keys"));
    TestSupport::writeFile(keys + QStringLiteral("/dup.json"), serviceAccountJson(QStringLiteral("dup@p.iam")));
    TestSupport::writeFile(keys + QStringLiteral("/new.json"), serviceAccountJson(QStringLiteral("new@p.iam")));
    TestSupport::writeFile(keys + QStringLiteral("/AuthKey_K9.p8"), "key");
    sheet.chooseFolder(keys);
    EXPECT_FALSE(sheet.emptyNotice()->isVisibleTo(&sheet));
    EXPECT_EQ(sheet.found().size(), 3);
    EXPECT_TRUE(sheet.issuerSection()->isVisibleTo(&sheet));
    EXPECT_EQ(sheet.duplicateCount()->text(), QStringLiteral("중복 1개"));
    sheet.issuerField()->setText(QStringLiteral("  "));
    EXPECT_FALSE(sheet.registerButton()->isEnabled()) << "an Issuer ID of blanks";
    sheet.issuerField()->setText(QStringLiteral("issuer-1"));
    EXPECT_TRUE(sheet.registerButton()->isEnabled());
    render(sheet, QStringLiteral("folder-sheet"), QSize(640, 520));

    sheet.registerKeys();
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->added.size(), 2) << "the registered key is left out with the switch off";
    EXPECT_TRUE(finished->skipped.isEmpty());
    EXPECT_EQ(KeyVault::entry(QStringLiteral("apple.K9"), defaults)->appleIssuerID, QStringLiteral("issuer-1"));
}

TEST_F(KeyVaultScreens, FolderSheetWithOnlyServiceAccountsNeedsNoIssuerAndOverwritesOnRequest) {
    KeyVault::upsert(googleEntry(QStringLiteral("a@p.iam")), defaults);
    KeyVault::upsert(googleEntry(QStringLiteral("b@p.iam")), defaults);
    QDir(dir.path()).mkpath(QStringLiteral("keys"));
    const QString keys = path(QStringLiteral("keys"));
    TestSupport::writeFile(keys + QStringLiteral("/a.json"), serviceAccountJson(QStringLiteral("a@p.iam")));
    TestSupport::writeFile(keys + QStringLiteral("/b.json"), serviceAccountJson(QStringLiteral("b@p.iam")));
    std::optional<KeyVault::BatchReport> finished;
    {
        KeyVaultFolderImportView sheet(services(), [&](const KeyVault::BatchReport &r) { finished = r; });
        sheet.chooseFolder(keys);
        EXPECT_FALSE(sheet.issuerSection()->isVisibleTo(&sheet));
        EXPECT_TRUE(sheet.registerButton()->isEnabled());
        EXPECT_EQ(sheet.duplicateCount()->text(), QStringLiteral("중복 2개"));
        sheet.registerKeys();
        EXPECT_EQ(*finished, KeyVault::BatchReport{}) << "switch off: nothing handed over";
    }
    {
        KeyVaultFolderImportView sheet(services(), [&](const KeyVault::BatchReport &r) { finished = r; });
        sheet.chooseFolder(keys);
        sheet.overwriteBox()->setChecked(true);
        sheet.registerKeys();
        EXPECT_EQ(finished->added.size(), 2);
        EXPECT_EQ(KeyVault::entry(QStringLiteral("google.a@p.iam"), defaults)->googleProjectID, QStringLiteral("demo-project"));
    }
    bool called = false;
    KeyVaultFolderImportView cancelled(services(), [&](const KeyVault::BatchReport &) { called = true; });
    cancelled.chooseFolder(keys);
    cancelled.cancelButton()->click();
    EXPECT_FALSE(called);
}

TEST(KeyGuideViews, StatesReadAsTheirWordsAndBadges) {
    const struct {
        State state;
        QString text;
    } cases[] = {
        {State::ok(), QStringLiteral("확인됨")},
        {State::ok(QStringLiteral("Key ID K1")), QStringLiteral("확인됨 · Key ID K1")},
        {State::notCheckable(), QStringLiteral("점검으로는 알 수 없는 단계입니다.")},
        {State::waiting(), QStringLiteral("앞 단계를 먼저 마치면 확인합니다.")},
        {State::failed(QStringLiteral("고치세요")), QStringLiteral("고치세요")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeySetupStepStatus(c.state).shownText(), c.text) << c.text.toStdString();

    std::optional<int> open;
    const KeyGuideStepRow::Binding binding{[&] { return open; }, [&](std::optional<int> v) { open = v; }};
    KeyGuideStepRow waiting(2, QStringLiteral("t"), QStringLiteral("s"), QStringLiteral("d"), QUrl(QStringLiteral("https://x")),
                            std::nullopt, State::waiting(), binding);
    EXPECT_EQ(waiting.linkButton(), nullptr) << "a link without a title shows no button";
    EXPECT_EQ(qobject_cast<VeskStatusIcon *>(waiting.badge()), nullptr) << "waiting keeps the number";
    KeyGuideStepRow failed(3, QStringLiteral("t"), QStringLiteral("s"), QStringLiteral("d"), std::nullopt, std::nullopt,
                           State::failed(QStringLiteral("x")), binding);
    EXPECT_NE(qobject_cast<VeskStatusIcon *>(failed.badge()), nullptr);

    waiting.clickHeader();
    EXPECT_EQ(open, 2);
    failed.clickHeader();
    EXPECT_EQ(open, 3) << "opening one closes the other";
    failed.clickHeader();
    EXPECT_EQ(open, std::nullopt);

    KeySetupCheck::Report report;
    EXPECT_FALSE(report.hasProblem(1));
    report.steps.insert(1, State::notCheckable());
    report.steps.insert(2, State::warning(QStringLiteral("w")));
    EXPECT_FALSE(report.hasProblem(1));
    EXPECT_TRUE(report.hasProblem(2));
}

TEST(KeyGuideViews, CheckBarCountsAndColoursTheReport) {
    KeySetupCheck::Steps allOk;
    for (int step = 1; step <= 6; ++step)
        allOk.insert(step, State::ok());
    KeySetupChecker checker(fixedProbes(allOk));
    const KeySetupCheck::Source source = KeySetupCheck::PlaySource{QStringLiteral("google.x"), QStringLiteral("p"), {}};
    KeySetupCheckBar bar(checker, source, 6);
    EXPECT_TRUE(bar.hint()->isVisibleTo(&bar));
    bar.button()->click();
    bar.button()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return checker.report().has_value() && !checker.isChecking(); }));
    EXPECT_FALSE(bar.hint()->isVisibleTo(&bar));
    EXPECT_EQ(bar.countLine()->text(), QStringLiteral("6단계 중 6단계 확인됨"));
    EXPECT_EQ(bar.countLine()->color(), VeskTint(VeskColor::ok));
    // The check's end is said, wherever the focus is.
    EXPECT_EQ(VeskAccessible::lastAnnouncement(&bar), QStringLiteral("6단계 중 6단계 확인됨"));

    PlayServiceAccountKeyGuide::CheckKey key{QStringLiteral("google.x"), QStringLiteral("com.demo"), {}, {}, {}, {}};
    KeySetupCheck::Steps mixed{{1, State::ok()}, {2, State::failed(QStringLiteral("API 가 꺼져 있습니다."))},
                               {3, State::ok()}, {4, State::warning(QStringLiteral("권한 확인 중"))}};
    PlayServiceAccountKeyGuide guide(true, key, fixedProbes(mixed));
    guide.show();
    guide.checkBar()->button()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return guide.checker().report().has_value(); }));
    EXPECT_EQ(guide.checkBar()->countLine()->color(), VeskTint(VeskColor::ink));
    EXPECT_TRUE(guide.headerCount()->isVisibleTo(&guide));
    render(guide, QStringLiteral("service-account-guide"), QSize(760, guide.heightForWidth(760) > 0 ? guide.heightForWidth(760) : guide.sizeHint().height()));
    guide.packageField()->setText(QString());
    guide.packageField()->textEdited(QStringLiteral("com.other"));
    EXPECT_FALSE(guide.checker().report().has_value()) << "a new package name clears the report";
    EXPECT_FALSE(guide.headerCount()->isVisibleTo(&guide));
    EXPECT_EQ(PlayServiceAccountKeyGuide::steps().at(3).detail.count(QStringLiteral("\n• ")), 5);
}

TEST_F(KeyVaultScreens, DeleteAsksFirstWithDeleteAsTheDefaultButton) {
    const KeyVaultEntry entry = importedServiceAccount(QStringLiteral("svc@p.iam"), QStringLiteral("s.json"));
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide, services());
    view.resize(900, 600);
    view.show();
    view.requestDelete(entry);
    QApplication::processEvents();
    auto *dialog = view.findChild<VeskDialog *>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->otherButtons().size(), 1) << "one 취소 and one 삭제, nothing made up";
    EXPECT_EQ(dialog->cancelButton()->text(), QStringLiteral("취소"));
    EXPECT_EQ(dialog->defaultButton(), dialog->otherButtons().first());
    EXPECT_EQ(dialog->defaultButton()->text(), QStringLiteral("삭제"));
    ASSERT_TRUE(dialog->grab().toImage().save(renderFolder() + QStringLiteral("/delete-dialog.png")));
    dialog->defaultButton()->click();
    QApplication::processEvents();
    settled(view);
    EXPECT_TRUE(view.visibleEntries().isEmpty());
    EXPECT_EQ(view.toast()->message, QStringLiteral("보관함에서 지웠습니다. 원본 파일은 그대로입니다."));
    EXPECT_FALSE(memory().items().contains(entry.id));
}

// The key page of Google Play keys: its add button says what it does, as the App Store key page's
// does, and a key's card holds only the identities a service account has.
TEST_F(KeyVaultScreens, TheAddButtonSaysWhatItDoesAndAGoogleKeyShowsNoAppleRows) {
    importedServiceAccount(QStringLiteral("kept@p.iam"), QStringLiteral("k.json"));
    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide, services());
    view.resize(1100, 760);
    view.show();
    QApplication::processEvents();
    auto *add = view.listPane()->findChild<VeskOutlineButton *>(QStringLiteral("addKey"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), QStringLiteral("새 키 추가"));
    // A screen reader hears that it opens a menu, and its name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(add)->role(), QAccessible::ButtonMenu);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(add)->text(QAccessible::Name), QStringLiteral("새 키 추가"));
    add->click();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return view.addMenu()->isVisible(); }));
    QStringList actions;
    for (QAction *action : view.addMenu()->actions())
        if (!action->isSeparator()) actions << action->text();
    EXPECT_EQ(actions, (QStringList{QStringLiteral("파일에서 추가…"), QStringLiteral("폴더에서 찾아 등록…"), QStringLiteral("백업 내보내기")}));
    view.addMenu()->hide();

    QStringList shown;
    for (const VeskLabel *label : view.detailPane()->findChildren<VeskLabel *>())
        shown << label->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("client_email")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Issuer ID"))) << shown.join(" | ").toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Key ID")));
    render(view, QStringLiteral("manager-google-key"), QSize(1100, 760));
}

// A keyring that does not answer, as after the screen locked or on a desktop without one, is
// told as such with what to do: a key it could not read is not a lost key, so nothing calls it
// missing, offers to delete it or says a backup found nothing, and the code that uses the key
// says to unlock the keyring, not to register the key again. Each row in a keyring of its own.
struct UnansweredKeyring {
    const char *name;
    PrivateKeyring::Session session;
    bool locked;     // the body went in while unlocked, then the keyring was locked
    const char *why; // what the keyring's refusal says
    friend void PrintTo(const UnansweredKeyring &row, std::ostream *os) { *os << row.name; }
};

class KeyVaultScreensWithAKeyring : public KeyVaultScreens, public ::testing::WithParamInterface<UnansweredKeyring> {};

TEST_P(KeyVaultScreensWithAKeyring, AKeyringThatDoesNotAnswerIsNeverAMissingKey) {
    if (!PrivateKeyring::inChild(GetParam().session))
        return;
    auto keyring = std::make_shared<SystemKeychainVaultBackend>(QStringLiteral("com.morlenta.Dovenrik.test.unanswered"));
    shared = keyring;
    KeyVaultEntry entry = googleEntry(QStringLiteral("kept@p.iam"));
    entry.storedInVault = true;
    entry.originPath = path(QStringLiteral("moved-away.json")); // the source file is gone
    ASSERT_TRUE(KeyVault::upsert(entry, defaults));
    if (GetParam().locked) {
        ASSERT_TRUE(keyring->store(serviceAccountJson(QStringLiteral("kept@p.iam")), entry.id));
        ASSERT_EQ(keyring->lookUp(entry.id).status, KeyVaultBackend::Lookup::Status::found);
        PrivateKeyring::lock();
    }
    const KeyVaultBackend::Lookup read = keyring->lookUp(entry.id);
    EXPECT_EQ(read.status, KeyVaultBackend::Lookup::Status::unanswered);
    EXPECT_EQ(read.why, QString::fromUtf8(GetParam().why));

    KeyVaultManagerView view(KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide, services());
    bool answered = false;
    QObject::connect(&view, &KeyVaultManagerView::keyringRead, &view, [&] { answered = true; });
    view.resize(1100, 760);
    view.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return answered; }, 60000));
    const QStringList tags = tagsOf(view.rowFor(entry.id));
    EXPECT_TRUE(tags.contains(QStringLiteral("키링 응답 없음"))) << tags.join(u'|').toStdString();
    EXPECT_FALSE(tags.contains(QStringLiteral("키 없음")));
    QStringList notices;
    for (const VeskSelectableText *notice : view.detailPane()->findChildren<VeskSelectableText *>())
        notices << notice->fullText();
    EXPECT_TRUE(notices.contains(QStringLiteral("시스템 키링에서 키 본문을 읽지 못했습니다: %1 키가 없어진 것은 아닙니다 — "
                                                "키링을 잠금 해제하거나 실행한 뒤 이 화면을 다시 여세요.")
                                     .arg(QString::fromUtf8(GetParam().why))))
        << notices.join(u'|').toStdString();
    for (const QAbstractButton *button : view.detailPane()->findChildren<QAbstractButton *>())
        EXPECT_NE(button->text(), QStringLiteral("삭제")) << "a key that could not be read is offered for deletion";
    view.deleteEntry(entry);
    EXPECT_TRUE(KeyVault::entry(entry.id, defaults).has_value()) << "deleted all the same";
    render(view, QStringLiteral("manager-keyring-") + QString::fromLatin1(GetParam().name), QSize(1100, 760));

    backupFolder = path(QStringLiteral("backup"));
    view.exportBackup();
    settled(view);
    EXPECT_EQ(view.statusText(), entry.displayName() + QStringLiteral(" · 시스템 키링에서 읽지 못했습니다: ") +
                                     QString::fromUtf8(GetParam().why));

    try {
        KeyVaultMaterial::keyData(entry, *keyring);
        ADD_FAILURE() << "a body read from a keyring that did not answer";
    } catch (const KeyVaultMaterial::Failure &failure) {
        EXPECT_EQ(failure.kind(), KeyVaultMaterial::Failure::Kind::keychainUnavailable);
        EXPECT_EQ(failure.message(), QStringLiteral("시스템 키링에 접근하지 못했습니다. 잠금 해제 후 다시 시도하세요."));
    }
}

const UnansweredKeyring unansweredKeyrings[] = {
    {"locked", PrivateKeyring::Session::unlocked, true, "시스템 키링이 잠겨 있습니다."},
    {"without_keyring", PrivateKeyring::Session::withoutKeyring, false, "이 데스크톱에서 시스템 키링을 찾지 못했습니다."},
};

INSTANTIATE_TEST_SUITE_P(Keyrings, KeyVaultScreensWithAKeyring, ::testing::ValuesIn(unansweredKeyrings),
                         [](const ::testing::TestParamInfo<UnansweredKeyring> &info) { return std::string(info.param.name); });
