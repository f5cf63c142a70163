#include "cleanup/views/IPACleanupView.h"

#include "cleanup/CleanupTexts.h"
#include "cleanup/views/CleanupArtifactTable.h"
#include "cleanup/views/CleanupCheckRow.h"
#include "kit/VeskSettings.h"
#include "platform/FileReveal.h"
#include "platform/PlatformWords.h"
#include "support/AtSpiSession.h"
#include "support/DisplayLanguage.h"
#include "support/LayoutWatch.h"
#include "support/Screenshot.h"
#include "support/kit/LayoutAudit.h"
#include "ui/DeferredContent.h"
#include "ui/DeskPanel.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDialog.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskTextSelection.h"

#include "CleanupFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FakeNeighbours : public CleanupNeighbours {
public:
    Forms shown;
    int running = 0;
    Forms forms() const override { return shown; }
    int runningJobs() const override { return running; }
};

class RecordingReveal : public FileReveal {
public:
    QList<QStringList> calls;
    void reveal(const QStringList &paths) override { calls << paths; }
    void revealUnasked(const QStringList &paths, Failed) override { calls << paths; }
};

// The tab over a real controller on a temporary tree, with the forms pointing into it.
struct Screen {
    CleanupFixture f;
    FakeNeighbours neighbours;
    RecordingReveal reveal;
    std::unique_ptr<IPACleanupView> view;

    explicit Screen(QString xcrun = TestSupport::supportPath("cleanup/xcrun"), bool mac = true)
        : f(std::chrono::minutes(2), xcrun, mac) {
        VeskSettings::instance().use(&f.defaults);
        FileReveal::setInstance(&reveal);
        neighbours.shown = {f.tree.path("home/out"),     {},
                            f.tree.path("home/proj"),    f.tree.path("home/proj/MyApp.xcodeproj"),
                            QStringLiteral("com.x.app"), {}};
    }
    ~Screen() {
        view.reset();
        FileReveal::setInstance(nullptr);
        VeskSettings::instance().use(nullptr);
    }

    IPACleanupView &open() {
        view = std::make_unique<IPACleanupView>(*f.controller, neighbours);
        view->resize(1100, 1600);
        view->show();
        view->rescan();
        EXPECT_TRUE(TestSupport::waitUntil([&] { return view->panels()->isLoaded(); }));
        settle();
        return *view;
    }
    void settle() {
        EXPECT_TRUE(f.waitIdle());
        view->redrawNow();
    }
    template <class T = VeskOutlineButton> T *named(const QString &name) const { return view->findChild<T *>(name); }
    VeskOutlineButton *button(const QString &title) const {
        for (VeskOutlineButton *b : view->findChildren<VeskOutlineButton *>())
            if (b->text() == title) return b;
        return nullptr;
    }
    QList<CleanupCheckRow *> checkRows() const { return view->findChildren<CleanupCheckRow *>(); }
    bool showsText(const QString &text) const {
        // Widgets added to a shown layout are shown on a later turn of the event loop, which a
        // busy machine may take a while to reach.
        return TestSupport::waitUntil([&] {
            for (VeskLabel *label : view->findChildren<VeskLabel *>())
                if (label->text() == text && label->isVisibleTo(view.get())) return true;
            return false;
        });
    }
    // Agrees to the open question and waits for the deletion and the rescan after it.
    void agree() {
        ASSERT_NE(view->openDialog(), nullptr);
        ASSERT_EQ(view->openDialog()->otherButtons().size(), 1);
        view->openDialog()->otherButtons().first()->click();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return view->openDialog() == nullptr; }));
        settle();
    }
};

// An archive of the app the forms build, as Xcode writes its Info.plist.
void writeArchive(const CleanupTree &tree, const QString &relative) {
    tree.archive(relative, QStringLiteral("com.x.app"));
}

// Something for every panel: built files with a companion, a work folder, a cache, the project's
// DerivedData and an archive of the app.
void fillEveryPanel(const CleanupTree &tree) {
    tree.file("home/out/MyApp_1.0/MyApp_1.0_1.ipa", 12'000'000);
    tree.file("home/out/MyApp_1.0/MyApp_1.0_1.txt", 500);
    tree.file("home/out/MyApp_1.0/MyApp_1.0_1.manifest.plist", 800);
    tree.file("home/out/MyApp_0.9/MyApp_0.9_3.apk", 9'000'000);
    tree.file("home/proj/build/Dovenrik/a1b2/x", 70'000);
    tree.file("home/proj/node_modules/m", 3'000'000);
    tree.file("home/Library/Developer/Xcode/DerivedData/MyApp-abc/x", 11'000);
    writeArchive(tree, QStringLiteral("home/Library/Developer/Xcode/Archives/2026-01-01/MyApp 1.xcarchive"));
}

QString dialogText(const VeskDialog *dialog) {
    QStringList texts;
    for (const VeskLabel *label : dialog->findChildren<VeskLabel *>())
        texts << label->text();
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

} // namespace

TEST(IPACleanupView, SelectedArtifactsGoToTheTrashWithTheirCompanionFiles) {
    Screen s;
    s.f.tree.file("home/out/MyApp_1.0/MyApp_1.0_1.ipa", 100);
    s.f.tree.file("home/out/MyApp_1.0/MyApp_1.0_1.txt", 5);
    s.f.tree.file("home/out/MyApp_1.0/MyApp_1.0_1.dSYMs.zip", 9);
    IPACleanupView &view = s.open();

    CleanupArtifactTable *table = view.artifactTable();
    ASSERT_EQ(table->model()->rowCount(), 1);
    ASSERT_FALSE(s.named("artifactsTrash")->isEnabled());
    table->selectRow(0);
    EXPECT_EQ(s.f.controller->selectedArtifactIDs(),
              QSet<QString>{s.f.tree.path("home/out/MyApp_1.0/MyApp_1.0_1.ipa")});
    view.redrawNow();
    ASSERT_TRUE(s.named("artifactsTrash")->isEnabled());
    s.named("artifactsTrash")->click();
    ASSERT_EQ(view.openConfirmation(), IPACleanupView::Confirmation::artifacts);
    const QString message = dialogText(view.openDialog());
    EXPECT_TRUE(message.contains(QStringLiteral("선택한 산출물을 휴지통으로 옮길까요?"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("IPA/APK 1개와 동반 파일 2개"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("동반 파일 종류: .txt, .dSYMs.zip"))) << message.toStdString();

    s.agree();
    EXPECT_EQ(s.f.trashed(), (QStringList{QStringLiteral("MyApp_1.0_1.dSYMs.zip"), QStringLiteral("MyApp_1.0_1.ipa"),
                                          QStringLiteral("MyApp_1.0_1.txt")}))
        << s.f.trashed().join(u',').toStdString();
    EXPECT_FALSE(QFileInfo::exists(s.f.tree.path("home/out/MyApp_1.0/MyApp_1.0_1.ipa")));
    EXPECT_EQ(table->isVisible(), false);
    EXPECT_TRUE(s.showsText(QStringLiteral("저장 폴더에 IPA · APK · AAB 가 없습니다.")));
    const auto log = view.findChild<VeskSelectableText *>(QStringLiteral("log"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->text().contains(QStringLiteral("✅ 산출물 1개와 동반 파일 2개를 휴지통으로 옮겼습니다")))
        << log->text().toStdString();
}

TEST(IPACleanupView, CheckedCachesAreTrashedAndAFolderHoldingTheOutputCannotBeChecked) {
    Screen s;
    s.f.tree.file("home/proj/node_modules/m", 30);
    s.f.tree.file("home/proj/ios/Pods/p", 20);
    s.f.tree.file("home/proj/dist/out/app.ipa", 3);
    s.neighbours.shown.iosOutputFolderPath = s.f.tree.path("home/proj/dist/out");
    IPACleanupView &view = s.open();

    QList<CleanupCheckRow *> rows = s.checkRows();
    CleanupCheckRow *holding = nullptr;
    CleanupCheckRow *modules = nullptr;
    for (CleanupCheckRow *row : rows) {
        if (row->titleLabel()->text().contains(QStringLiteral("dist"))) holding = row;
        if (row->titleLabel()->text().contains(QStringLiteral("node_modules"))) modules = row;
    }
    ASSERT_NE(holding, nullptr);
    ASSERT_NE(modules, nullptr);
    EXPECT_FALSE(holding->checkBox()->isEnabled());
    ASSERT_NE(holding->badgeLabel(), nullptr);
    EXPECT_EQ(holding->badgeLabel()->text(), QStringLiteral("저장 폴더 포함 · 선택 불가"));
    EXPECT_FALSE(s.named("cachesTrash")->isEnabled());

    modules->checkBox()->click();
    EXPECT_EQ(s.f.controller->selectedCacheIDs(), QSet<QString>{s.f.tree.path("home/proj/node_modules")});
    view.redrawNow();
    s.named("cachesTrash")->click();
    ASSERT_EQ(view.openConfirmation(), IPACleanupView::Confirmation::projectCaches);
    const QString message = dialogText(view.openDialog());
    EXPECT_TRUE(message.contains(QStringLiteral("저장 폴더를 품은 폴더는 제외합니다: "))) << message.toStdString();
    s.agree();
    EXPECT_TRUE(s.f.trashed().contains(QStringLiteral("node_modules")));
    EXPECT_TRUE(QFileInfo::exists(s.f.tree.path("home/proj/ios/Pods/p")));
    EXPECT_TRUE(QFileInfo::exists(s.f.tree.path("home/proj/dist/out/app.ipa")));
    EXPECT_TRUE(s.f.controller->selectedCacheIDs().isEmpty());
}

// A cache of one byte, in Spanish: Qt alone would write "1 bytes".
TEST(IPACleanupView, SizesBelowAKilobyteReadInTheDisplayLanguage) {
    const TestSupport::DisplayLanguage spanish(QStringLiteral("es"));
    ASSERT_TRUE(spanish.installed());
    Screen s;
    s.f.defaults.setNumber(VeskSettings::textScaleKey, 1.5);
    s.f.tree.file("home/proj/node_modules/m", 1);
    s.f.tree.file("home/proj/ios/Pods/p", 998);
    IPACleanupView &view = s.open();
    EXPECT_TRUE(s.showsText(QStringLiteral("1 byte")));
    EXPECT_TRUE(s.showsText(QStringLiteral("998 bytes")));
    EXPECT_TRUE(s.showsText(QStringLiteral("Total 999 bytes")));
    TestSupport::keepScreenshot(view, QStringLiteral("cleanup-es-small-sizes"));
}

TEST(IPACleanupView, RunningWorkLocksTheDeletionsItWouldCollideWith) {
    Screen s;
    s.f.tree.file("home/out/MyApp_1.0/MyApp_1.0_1.ipa", 100);
    s.f.tree.file("home/proj/build/Dovenrik/a1b2/x", 7);
    writeArchive(s.f.tree, QStringLiteral("home/Library/Developer/Xcode/Archives/2026-01-01/MyApp 1.xcarchive"));
    s.open();
    ASSERT_EQ(s.f.controller->archives().size(), 1);
    s.f.controller->selectAllArtifacts();
    s.f.controller->selectAllArchives();

    // A build of this project, writing into the scanned output folder.
    s.f.busy.projectFolders = {s.f.tree.path("home/proj")};
    s.f.busy.outputFolders = {s.f.tree.path("home/out/MyApp_1.0")};
    s.neighbours.running = 1;
    emit s.neighbours.changed();
    s.settle();

    const struct {
        const char *name;
        const char *help;
    } locked[] = {
        {"artifactsTrash", "빌드 중에는 정리할 수 없습니다 (이 프로젝트 또는 저장 폴더에 쓰는 빌드)"},
        {"leftoversTrash", "이 프로젝트 빌드 중에는 정리할 수 없습니다"},
        {"xcodeTrash", "빌드 중에는 정리할 수 없습니다"},
        {"simulatorsDelete", "빌드 중에는 실행할 수 없습니다"},
    };
    for (const auto &c : locked) {
        VeskOutlineButton *b = s.named(QString::fromUtf8(c.name));
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_FALSE(b->isEnabled()) << c.name;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.help)) << c.name;
    }
    EXPECT_FALSE(s.named("archivesTrash")->isEnabled());
    EXPECT_EQ(s.named("archivesTrash")->toolTip(), QStringLiteral("빌드 중에는 정리할 수 없습니다"));

    // The build ends: the buttons come back.
    s.f.busy = {};
    s.neighbours.running = 0;
    emit s.neighbours.changed();
    s.settle();
    EXPECT_TRUE(s.named("leftoversTrash")->isEnabled());
    EXPECT_TRUE(s.named("simulatorsDelete")->isEnabled());
    EXPECT_EQ(s.named("leftoversTrash")->toolTip(), QString());
}

TEST(IPACleanupView, ItemsOnAVolumeWithoutTrashGoOnlyAfterASecondQuestionThatNamesThem) {
    for (const bool agree : {true, false}) {
        SCOPED_TRACE(agree ? "removed for good" : "kept");
        Screen s;
        s.f.tree.file("home/proj/build/Dovenrik/a1b2/x", 7);
        IPACleanupView &view = s.open();
        s.f.noTrash = true;

        s.named("leftoversTrash")->click();
        ASSERT_EQ(view.openConfirmation(), IPACleanupView::Confirmation::leftovers);
        EXPECT_TRUE(dialogText(view.openDialog()).contains(QStringLiteral("build/Dovenrik/a1b2")));
        view.openDialog()->otherButtons().first()->click();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return view.openDialog() != nullptr && !view.openConfirmation(); }));
        EXPECT_TRUE(QFileInfo::exists(s.f.tree.path("home/proj/build/Dovenrik/a1b2/x")));
        const QString question = dialogText(view.openDialog());
        EXPECT_TRUE(question.contains(QStringLiteral("휴지통이 없는 볼륨입니다"))) << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("a1b2"))) << question.toStdString();

        if (agree)
            view.openDialog()->otherButtons().first()->click();
        else
            view.openDialog()->cancelButton()->click();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return view.openDialog() == nullptr; }));
        s.settle();
        EXPECT_EQ(QFileInfo::exists(s.f.tree.path("home/proj/build/Dovenrik/a1b2")), !agree);
        EXPECT_TRUE(s.f.trashed().isEmpty());
        EXPECT_TRUE(s.f.controller->heldWithoutTrash().isEmpty());
        EXPECT_EQ(view.openDialog(), nullptr);
    }
}

TEST(IPACleanupView, RootsAreAddedThroughThePickerAndRemovedWithoutTouchingTheFolder) {
    Screen s;
    s.f.tree.file("other/app/node_modules/m", 30);
    IPACleanupView &view = s.open();
    view.setFolderPicker([&](QWidget *, std::function<void(const QStringList &)> chosen) {
        chosen({s.f.tree.path("other"), s.f.tree.path("other")});
    });
    s.named("addRoot")->click();
    EXPECT_EQ(s.f.controller->extraRoots(), QStringList{s.f.tree.path("other")});
    // A new root starts a scan of its own.
    s.settle();
    ASSERT_EQ(s.f.controller->projectCaches().size(), 1);
    EXPECT_EQ(s.checkRows().size(), 1);

    s.named("removeRoot")->click();
    s.settle();
    EXPECT_TRUE(s.f.controller->extraRoots().isEmpty());
    EXPECT_TRUE(s.f.controller->projectCaches().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(s.f.tree.path("other/app/node_modules/m")));
}

TEST(IPACleanupView, UnavailableSimulatorsAreDeletedAfterTheQuestion) {
    Screen s;
    IPACleanupView &view = s.open();
    EXPECT_EQ(view.findChild<VeskLabel *>(QStringLiteral("simulatorStatus"))->text(), QStringLiteral("사용 불가 2개"));
    s.named("simulatorsDelete")->click();
    ASSERT_EQ(view.openConfirmation(), IPACleanupView::Confirmation::simulators);
    EXPECT_TRUE(dialogText(view.openDialog()).contains(QStringLiteral("시뮬레이터 기기 데이터 2개를 지웁니다.")));
    s.agree();
    EXPECT_TRUE(TestSupport::readFile(s.f.tree.path("simctl/calls")).contains("simctl delete unavailable"));
}

// Off a Mac there is no xcrun: the row says what it needs where the count stands, and its button
// asks no question whose answer could only fail.
TEST(IPACleanupView, WithoutXcrunTheSimulatorRowSaysItNeedsAMacAndAsksNothing) {
    Screen s(QStringLiteral("/nonexistent/Xcode.app/usr/bin/xcrun"));
    IPACleanupView &view = s.open();
    const QString needed = QStringLiteral("Xcode 가 설치된 Mac 이 필요합니다.");
    EXPECT_EQ(view.findChild<VeskLabel *>(QStringLiteral("simulatorStatus"))->text(), needed);
    VeskOutlineButton *remove = s.named("simulatorsDelete");
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(remove->toolTip(), needed);
    s.f.controller->deleteUnavailableSimulators();
    EXPECT_FALSE(s.f.controller->isDeletingSimulators());
    EXPECT_EQ(view.openDialog(), nullptr);
    EXPECT_FALSE(s.f.logTexts().join(u'\n').contains(QStringLiteral("시뮬레이터")))
        << s.f.logTexts().join(u'\n').toStdString();
}

// Off a Mac the caches are found at the desktop's places, and the rows of Xcode and the tools
// beside it say what they need rather than "없음".
TEST(IPACleanupView, OffAMacTheCacheRowsReadTheDesktopsPlaces) {
    Screen s(QStringLiteral("/nonexistent/Xcode.app/usr/bin/xcrun"), false);
    s.f.tree.file("home/.cache/yarn/v6/npm-left-pad/x", 3000);
    s.f.tree.file("home/.cache/Google/AndroidStudio2024.1/caches/x", 2000);
    IPACleanupView &view = s.open();
    const auto rowOf = [&](const QString &relative) -> QWidget * {
        for (QWidget *row : view.findChildren<QWidget *>(QStringLiteral("xcodeFolder")))
            if (row->property("path").toString() == s.f.tree.path(relative)) return row;
        return nullptr;
    };
    const auto texts = [](QWidget *row) {
        QStringList shown;
        for (const VeskLabel *label : row->findChildren<VeskLabel *>())
            shown << label->text();
        return shown;
    };
    for (const char *cache : {"home/.cache/yarn", "home/.cache/Google/AndroidStudio2024.1"}) {
        QWidget *row = rowOf(QString::fromLatin1(cache));
        ASSERT_NE(row, nullptr) << cache;
        EXPECT_FALSE(texts(row).contains(QStringLiteral("없음"))) << cache;
        EXPECT_TRUE(row->findChild<QCheckBox *>()->isEnabled()) << cache;
    }
    EXPECT_TRUE(texts(rowOf("home/.cache/yarn")).contains(QStringLiteral("Yarn 패키지 캐시 (~/.cache/yarn).")));
    QWidget *swiftpm = rowOf("home/Library/Caches/org.swift.swiftpm");
    ASSERT_NE(swiftpm, nullptr);
    EXPECT_TRUE(texts(swiftpm).contains(QStringLiteral("Xcode 가 설치된 Mac 이 필요합니다.")));
    EXPECT_FALSE(texts(swiftpm).contains(QStringLiteral("없음")));
    TestSupport::keepScreenshot(view, QStringLiteral("cleanup-linux-caches"));
}

// The page is drawn anew as a scan starts and ends: the keys on 「새로고침」 stay on the page, on the
// page itself (named by its title) while the button waits for the scan, and back on the button
// after. The button they were on was deleted and a screen reader's user was left on nothing.
TEST(IPACleanupView, TheKeysStayOnThePageWhileItIsDrawnAnew) {
    Screen s;
    fillEveryPanel(s.f.tree);
    IPACleanupView &view = s.open();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    VeskOutlineButton *refresh = s.named(QStringLiteral("refresh"));
    ASSERT_TRUE(refresh && refresh->isEnabled());
    refresh->setFocus(Qt::TabFocusReason);
    QTest::keyClick(refresh, Qt::Key_Space);
    ASSERT_TRUE(s.f.controller->isScanning());
    view.redrawNow();
    QWidget *parked = QApplication::focusWidget();
    ASSERT_NE(parked, nullptr) << "the keys are somewhere while the page scans";
    EXPECT_TRUE(view.isAncestorOf(parked));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(parked)->text(QAccessible::Name), QStringLiteral("IPA 정리"));
    s.settle();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return QApplication::focusWidget() == s.named(QStringLiteral("refresh")); }))
        << QApplication::focusWidget();
}

TEST(IPACleanupView, HeaderAndLogFollowTheFormsAndTheController) {
    Screen s;
    s.neighbours.shown = {};
    IPACleanupView &view = s.open();
    EXPECT_TRUE(s.showsText(QStringLiteral("앱 빌드 탭에서 저장 폴더를 지정하면 산출물을 표시합니다.")));
    EXPECT_TRUE(s.showsText(QStringLiteral("저장 폴더가 지정되지 않았습니다.")));
    EXPECT_TRUE(s.showsText(QStringLiteral("프로젝트를 선택하면 확인합니다.")));
    EXPECT_TRUE(s.showsText(QStringLiteral("프로젝트를 선택하거나 루트를 추가하면 확인합니다.")));
    EXPECT_EQ(view.findChild<VeskSelectableText *>(QStringLiteral("log"))->text(),
              QStringLiteral("아직 실행한 작업이 없습니다."));

    for (int line = 1; line <= 25; ++line)
        s.f.controller->appendLog(QStringLiteral("line %1").arg(line));
    view.redrawNow();
    const QStringList shown = view.findChild<VeskSelectableText *>(QStringLiteral("log"))->text().split(u'\n');
    ASSERT_EQ(shown.size(), 10);
    EXPECT_TRUE(shown.first().endsWith(QStringLiteral("line 16")));
    EXPECT_TRUE(shown.last().endsWith(QStringLiteral("line 25")));

    // A changed form value scans again; the same values do not.
    s.neighbours.shown.androidOutputFolderPath = s.f.tree.folder("apk");
    emit s.neighbours.changed();
    EXPECT_TRUE(s.f.controller->isScanning());
    s.settle();
    EXPECT_TRUE(s.showsText(QStringLiteral("저장 폴더: Android ") +
                            CleanupTexts::abbreviatedPath(s.f.tree.path("apk"), QDir::homePath())));
    EXPECT_TRUE(s.showsText(QStringLiteral("저장 폴더에 IPA · APK · AAB 가 없습니다.")));
    emit s.neighbours.changed();
    EXPECT_FALSE(s.f.controller->isScanning());
}

TEST(IPACleanupView, FilledScreenPicture) {
    Screen s;
    fillEveryPanel(s.f.tree);
    IPACleanupView &view = s.open();
    s.f.controller->selectAllCaches();
    s.settle();
    EXPECT_FALSE(s.checkRows().isEmpty());
    TestSupport::keepScreenshot(view, QStringLiteral("cleanup-filled"));
}

// The project's work folders and its DerivedData share a line only where every line of both
// shows whole in half of it: a long work folder's name, or large text in a narrow view, puts
// them one under the other, where the name is read whole again.
TEST(IPACleanupView, TheFolderPanelsStandBesideOnlyWhereTheirLinesShowWhole) {
    const QString longName = QStringLiteral("Release-iphoneos-archive-with-extension-and-watch-app");
    const struct {
        const char *name;
        QString folder;
        double scale;
        int width;
        bool beside;
    } cases[] = {
        {"room for both", QStringLiteral("a1b2"), 1.0, 1100, true},
        {"a long work folder", longName, 1.0, 1100, false},
        {"large text in a narrow view", QStringLiteral("a1b2"), 1.5, 760, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        s.f.defaults.setNumber(VeskSettings::textScaleKey, c.scale);
        s.f.tree.file("home/proj/build/Dovenrik/" + c.folder + "/x", 70'000);
        s.f.tree.file("home/Library/Developer/Xcode/DerivedData/MyApp-abc/x", 11'000);
        IPACleanupView &view = s.open();
        view.resize(c.width, 1600);
        s.settle();
        QWidget *pair = view.findChild<QWidget *>(QStringLiteral("folderPanels"));
        ASSERT_NE(pair, nullptr);
        const QList<DeskPanel *> panels = pair->findChildren<DeskPanel *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(panels.size(), 2);
        const auto cutTexts = [&] {
            QStringList cut;
            for (const VeskLabel *label : pair->findChildren<VeskLabel *>())
                if (label->isVisibleTo(&view) && label->isCut()) cut << label->text();
            return cut;
        };
        const auto fitted = [&] {
            for (const DeskPanel *panel : panels)
                if (panel->height() != panel->heightForWidth(panel->width())) return false;
            return true;
        };
        // The rows a redraw brings are shown and laid out on later turns of the event loop.
        TestSupport::waitUntil([&] {
            QCoreApplication::processEvents();
            return (panels[0]->y() == panels[1]->y()) == c.beside && fitted() && cutTexts().isEmpty();
        });
        LayoutWatch watch;
        EXPECT_TRUE(watch.settle());
        EXPECT_EQ(panels[0]->y() == panels[1]->y(), c.beside) << panels[0]->y() << " / " << panels[1]->y();
        if (!c.beside) {
            EXPECT_GE(panels[1]->y(), panels[0]->geometry().bottom());
            EXPECT_EQ(panels[0]->width(), pair->width());
        }
        // Each as tall as its lines at its width, no taller.
        for (const DeskPanel *panel : panels)
            EXPECT_EQ(panel->height(), panel->heightForWidth(panel->width())) << panel->title().toStdString();
        const QStringList cut = cutTexts();
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    }
}

// At the largest text size in a narrow view, the tool rows under the lists put their choosing
// buttons on further lines and the subtitles wrap: nothing on the tab runs past its edge or is cut
// short.
TEST(IPACleanupView, AtLargeTextInANarrowViewTheRowsWrapInsteadOfRunningPast) {
    Screen s;
    s.f.defaults.setNumber(VeskSettings::textScaleKey, 1.5);
    fillEveryPanel(s.f.tree);
    IPACleanupView &view = s.open();
    s.f.controller->selectAllArtifacts();
    s.f.controller->selectAllCaches();
    s.f.controller->selectAllArchives();
    s.f.controller->selectAllXcodeFolders();
    view.resize(900, 1600);
    s.settle();
    ASSERT_TRUE(s.named("xcodeTrash")->isEnabled());
    QList<LayoutAudit::Finding> findings;
    // Rows added by the last redraw show on a later turn of the event loop.
    TestSupport::waitUntil([&] {
        QCoreApplication::processEvents();
        findings = LayoutAudit::audit(&view);
        return findings.isEmpty();
    });
    LayoutWatch watch;
    EXPECT_TRUE(watch.settle());
    findings = LayoutAudit::audit(&view);
    EXPECT_TRUE(findings.isEmpty()) << LayoutAudit::report(findings).toStdString();
    TestSupport::keepScreenshot(view, QStringLiteral("cleanup-narrow-150"));
}

TEST(IPACleanupView, TheArtifactTablesTitlesAndColumnsGrowWithTheText) {
    Screen s;
    s.f.tree.file("home/out/MyApp_1.0/MyApp_1.0_1.ipa", 100);
    IPACleanupView &view = s.open();
    CleanupArtifactTable *table = view.artifactTable();
    ASSERT_EQ(table->model()->rowCount(), 1);
    const double titleAtOne = table->horizontalHeader()->font().pointSizeF();
    const int dateAtOne = table->columnWidth(4);
    s.f.defaults.setNumber(VeskSettings::textScaleKey, 1.5);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return table->horizontalHeader()->font().pointSizeF() > titleAtOne * 1.4; }));
    EXPECT_GE(table->columnWidth(4), dateAtOne * 3 / 2);
}

// The forms switch to another app while its caches and archives are still being read: the
// previous app's entries and their delete buttons are gone at once, at every text size.
TEST(IPACleanupView, AnotherAppsScanOffersNoDeletionOfThePreviousApp) {
    for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        Screen s;
        s.f.defaults.setNumber(VeskSettings::textScaleKey, scale);
        s.f.tree.file("home/proj/node_modules/m", 3'000'000);
        writeArchive(s.f.tree, QStringLiteral("home/Library/Developer/Xcode/Archives/2026-01-01/MyApp 1.xcarchive"));
        IPACleanupView &view = s.open();
        s.f.controller->selectAllCaches();
        s.f.controller->selectAllArchives();
        s.settle();
        ASSERT_TRUE(s.named("cachesTrash")->isEnabled());
        ASSERT_TRUE(s.named("archivesTrash")->isEnabled());

        s.f.holdArchive(s.f.tree.archive(QStringLiteral("home/Library/Developer/Xcode/Archives/2026-01-02/Other 1.xcarchive"),
                                         QStringLiteral("com.y.other")));
        s.neighbours.shown = {s.f.tree.path("home/out2"),    {},
                              s.f.tree.path("home/proj2"),   s.f.tree.path("home/proj2/Other.xcodeproj"),
                              QStringLiteral("com.y.other"), {}};
        emit s.neighbours.changed();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !s.f.controller->isScanning(); }, 30000));
        ASSERT_TRUE(s.f.controller->isScanningCaches());
        view.redrawNow();
        // Both lists are being read again for the new app: no rows, no delete buttons.
        EXPECT_EQ(s.named("cachesTrash"), nullptr);
        EXPECT_EQ(s.named("archivesTrash"), nullptr);
        EXPECT_TRUE(s.showsText(QStringLiteral("찾는 중…")));
        EXPECT_TRUE(s.checkRows().isEmpty());
        TestSupport::keepScreenshot(view, QStringLiteral("cleanup-switched-app-%1").arg(int(scale * 100)));

        s.f.releaseArchive();
        s.settle();
        EXPECT_EQ(s.f.controller->archives().size(), 1);
    }
}

// What IPA 정리 says of each folder is read over AT-SPI, as a screen reader walks the page: each
// row's words (its title, its note, its description and its path) as labels, and each row's
// 「파일 관리자에서 보기」 told apart by the folder it shows, as the project caches' rows tell theirs:
// nineteen buttons of one name said nothing of where each one led.
TEST(IPACleanupView, EachFoldersWordsAndItsRevealButtonAreReadOverAtSpi) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    VeskAccessible::install();
    Screen s;
    fillEveryPanel(s.f.tree);
    IPACleanupView &view = s.open();
    // Reading the tree runs the event loop, and a redraw it lets through (the window shown by
    // the window manager asks for one) makes the rows anew: they are looked up after it.
    const AtSpiSession::Element tree = AtSpiSession::tree();
    const QList<QWidget *> rows = view.findChildren<QWidget *>(QStringLiteral("xcodeFolder"));
    ASSERT_EQ(rows.size(), s.f.controller->xcodeFolders().size());
    const auto read = [&](const QString &role, const QString &name, const QString &description = QString()) {
        return tree.find([&](const AtSpiSession::Element &e) {
                   return e.role == role && e.name == name && (description.isEmpty() || e.description == description);
               }) != nullptr;
    };
    for (const IPACleanupController::XcodeFolder &folder : s.f.controller->xcodeFolders()) {
        QWidget *row = nullptr;
        for (QWidget *candidate : rows)
            if (candidate->property("path").toString() == folder.id()) row = candidate;
        ASSERT_NE(row, nullptr) << folder.title.toStdString();
        for (const VeskLabel *label : row->findChildren<VeskLabel *>())
            EXPECT_TRUE(read(QStringLiteral("label"), label->text())) << folder.title.toStdString() << ": " << label->text().toStdString();
        EXPECT_TRUE(read(QStringLiteral("push button"), PlatformWords::revealInFileManager(), folder.title)) << folder.title.toStdString();
    }
    for (const CleanupCheckRow *row : s.checkRows())
        for (const VeskLabel *label : row->findChildren<VeskLabel *>())
            EXPECT_TRUE(read(QStringLiteral("label"), label->text())) << label->text().toStdString();
}
