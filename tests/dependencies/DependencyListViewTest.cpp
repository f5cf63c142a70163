#include "dependencies/views/DependencyListView.h"
#include "dependencies/views/DependencyRelationsPanel.h"
#include "dependencies/views/DependencySidebarRow.h"
#include "dependencies/views/DependencyTable.h"
#include "dependencies/views/GradleRunPanel.h"
#include "dependencies/views/ReadmeEditorSheet.h"
#include "dependencies/views/VendorNotePane.h"

#include "dependencies/DependencyControllerRig.h"
#include "dependencies/DependencyGradleTree.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/DependencyReadme.h"
#include "dependencies/DependencyScans.h"
#include "dependencies/DependencyUpdates.h"
#include "dependencies/LibraryProjectController.h"
#include "platform/Defaults.h"
#include "support/Screenshot.h"
#include "support/kit/KitSettingsFixture.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskRowList.h"
#include "ui/VeskSelection.h"
#include "ui/VeskTextSelection.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include "support/ios/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace DependencyRig;

// The Android library screen on a one-module Gradle project, with the real controller, the real
// scan and a loopback Maven repository.
struct AndroidScreen {
    // offline: every repository host refuses, as on a computer without a network.
    // installedGradle: the project has no gradlew, and the machine's Gradle (laid out as Debian's
    // package) prints that and exits with status 1.
    explicit AndroidScreen(bool offline = false, const QByteArray &installedGradle = {})
        : defaults(dir.filePath(qs("defaults.json"))), projects(defaults) {
        if (!installedGradle.isEmpty()) {
            const QString gradle = DependencyRig::installedGradle(fixture.machine.path(), qs("4.4.1"), installedGradle, 1);
            fixture.services.gradleExecutable = [gradle](const QString &) { return gradle; };
        }
        if (offline) {
            const QUrl refusing(qs("http://127.0.0.1:%1/maven2/").arg(TestSupport::closedLoopbackPort()));
            fixture.services.lookup.googleMaven = refusing;
            fixture.services.lookup.mavenCentral = refusing;
            fixture.services.lookup.pluginPortal = refusing;
        }
        controller = fixture.make();
        DependencyListView::Port port;
        port.resolveTarget = [this](AppPlatform) {
            LibraryTarget target = project.target();
            target.module = qs("app");
            target.hasJDK = jdk;
            return target;
        };
        port.formProjectName = [](AppPlatform) { return qs("Mosaic"); };
        port.isBuilding = [this](const QString &path) { return building && path == project.root(); };
        port.watchBuilds = [this](QObject *, std::function<void()> changed) { buildsChanged = std::move(changed); };
        PageContext context;
        context.title = qs("라이브러리");
        context.platform = AppPlatform::android;
        view = std::make_unique<DependencyListView>(AppPlatform::android, *controller, projects, port, context);
        view->resize(1280, 800);
        view->show();
    }
    QStringList column(int index) const {
        QStringList texts;
        const QAbstractItemModel *rows = view->table()->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            texts << rows->index(row, index).data().toString();
        return texts;
    }
    int row(const QString &name) const { return int(column(0).indexOf(name)); }
    bool scanned() const { return !controller->android().isLoading && !controller->android().dependencies.isEmpty(); }

    QTemporaryDir dir;
    Fixture fixture;
    GradleProject project;
    bool jdk = true;
    bool building = false;
    std::function<void()> buildsChanged;
    Defaults defaults;
    LibraryProjectController projects;
    std::unique_ptr<DependencyController> controller;
    std::unique_ptr<DependencyListView> view;
};

// A Gradle library as the Android scan lists it.
ProjectDependency okhttpDependency() {
    ProjectDependency okhttp;
    okhttp.name = qs("okhttp");
    okhttp.kind = ProjectDependency::Kind::gradle;
    okhttp.version = qs("4.11.0");
    okhttp.group = qs("com.squareup.okhttp3");
    okhttp.artifact = qs("okhttp");
    okhttp.detail = qs("com.squareup.okhttp3:okhttp");
    return okhttp;
}

TEST(DependencyListView, ShowsTheScannedModuleAndNarrowsBySidebarAndSearch) {
    AndroidScreen screen;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.scanned(); }));
    const qsizetype listed = screen.controller->visibleDependencies(AppPlatform::android).size();
    EXPECT_EQ(screen.view->table()->model()->rowCount(), listed);
    EXPECT_GE(screen.row(qs("okhttp")), 0);
    EXPECT_GE(screen.row(qs("vendor-sdk-2.1.0.jar")), 0);
    EXPECT_EQ(screen.view->table()->model()->headerData(3, Qt::Horizontal).toString(), qs("16KB · NDK"));
    EXPECT_EQ(screen.view->subtitle()->text(), screen.controller->android().projectLabel + qs(" · %1개").arg(listed));
    TestSupport::keepScreenshot(*screen.view, qs("dependency-list-android"));

    // A kind in the sidebar narrows the table; the choice outlives a search that hides it. Both
    // hide rows, they list none anew.
    QSignalSpy listedAnew(screen.view->table()->tableModel(), &QAbstractItemModel::rowsRemoved);
    const DependencyListView::Snapshot shot = screen.view->snapshot();
    const auto gradleEntry = std::find_if(shot.entries.cbegin(), shot.entries.cend(), [](const DependencySidebarEntry &e) {
        return e.selection == DependencySidebarSelection::ofKind(ProjectDependency::Kind::gradle);
    });
    ASSERT_NE(gradleEntry, shot.entries.cend());
    VeskRowList *sidebar = screen.view->sidebar();
    const QModelIndex gradleRow = sidebar->model()->index(int(gradleEntry - shot.entries.cbegin()), 0);
    sidebar->scrollTo(gradleRow);
    QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, {}, sidebar->visualRect(gradleRow).center());
    EXPECT_EQ(screen.column(0), QStringList{qs("okhttp")});
    screen.controller->setSearchText(qs("vendor"));
    EXPECT_EQ(screen.view->snapshot().selection, DependencySidebarSelection::all());
    EXPECT_FALSE(screen.column(0).isEmpty());
    EXPECT_EQ(screen.column(0).filter(qs("vendor-sdk")), screen.column(0));
    screen.controller->setSearchText(qs("nothing-matches"));
    EXPECT_FALSE(screen.view->table()->isVisibleTo(screen.view.get()));
    EXPECT_EQ(screen.view->emptyListMessage(), qs("검색 조건에 맞는 항목이 없습니다."));
    screen.controller->setSearchText(QString());
    EXPECT_EQ(screen.column(0), QStringList{qs("okhttp")});
    EXPECT_EQ(listedAnew.size(), 0);
    EXPECT_EQ(screen.view->table()->tableModel()->rowCount(), listed);
}

TEST(DependencyListView, LooksUpTheLatestVersionAndUpdatesTheSelectedRow) {
    AndroidScreen screen;
    screen.fixture.maven.publish(qs("com.squareup.okhttp3"), qs("okhttp"), "4.12.0");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.scanned(); }));
    ASSERT_TRUE(screen.view->lookupButton()->isEnabled());
    EXPECT_TRUE(screen.view->lookupButton()->toolTip().contains(qs("Alt-클릭하면 캐시를 무시하고")))
        << screen.view->lookupButton()->toolTip().toStdString();
    // A README that could not be opened says so in red, in a place of its own.
    TestSupport::writeFile(screen.project.root() + qs("/app/libs/README.md"), "# Caf\xe9\n");
    screen.controller->readme().openReadmeEditor(screen.project.root() + qs("/app/libs"), {});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !screen.controller->readme().readmeMessage().isEmpty(); }));
    EXPECT_TRUE(screen.view->readmeMessage()->isVisibleTo(screen.view.get()));
    EXPECT_EQ(screen.view->readmeMessage()->color(), VeskTint(VeskColor::bad));
    screen.view->lookupButton()->click();
    ASSERT_TRUE(
        TestSupport::waitUntil([&] { return !screen.controller->lookups().latestProgress(AppPlatform::android); }));
    const int row = screen.row(qs("okhttp"));
    ASSERT_GE(row, 0);
    EXPECT_TRUE(screen.column(2).at(row).startsWith(qs("4.12.0")));

    const QModelIndex item = screen.view->table()->model()->index(row, 0);
    const QString okhttp = item.data(Qt::UserRole).toString();
    screen.view->table()->setCurrentIndex(item);
    EXPECT_EQ(screen.view->selectedDependencyID(), okhttp);
    ASSERT_TRUE(screen.view->updateButton()->isVisibleTo(screen.view.get()));
    ASSERT_TRUE(screen.view->updateButton()->isEnabled());
    screen.view->updateButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return !screen.controller->updates().updatingKey() && screen.column(1).contains(qs("4.12.0"));
    }));
    EXPECT_TRUE(screen.project.read("app/build.gradle").contains(qs("'com.squareup.okhttp3:okhttp:4.12.0'")));
    EXPECT_EQ(screen.view->message()->text(), qs("업데이트 완료: okhttp 4.11.0 → 4.12.0"));
    EXPECT_EQ(screen.view->message()->color(), VeskTint(VeskColor::ok));
    EXPECT_TRUE(screen.view->message()->isVisibleTo(screen.view.get())) << "the README's message hides no outcome";
    EXPECT_TRUE(screen.view->readmeMessage()->isVisibleTo(screen.view.get()));
}

// Offline every row can only say "조회 실패"; the page says once, above the list, why.
TEST(DependencyListView, LookupsThatCannotReachTheNetworkAreSaidOnceAtTheTop) {
    AndroidScreen screen(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.scanned(); }));
    EXPECT_FALSE(screen.view->unreachableNotice()->isVisibleTo(screen.view.get()));
    screen.view->lookupButton()->click();
    ASSERT_TRUE(
        TestSupport::waitUntil([&] { return !screen.controller->lookups().latestProgress(AppPlatform::android); }));
    const int row = screen.row(qs("okhttp"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(screen.column(2).at(row), qs("조회 실패"));
    const int unreachable = screen.controller->lookups().unreachableLookups(AppPlatform::android);
    EXPECT_EQ(unreachable, int(screen.controller->lookups().lookupCandidates(AppPlatform::android).size()));
    ASSERT_TRUE(screen.view->unreachableNotice()->isVisibleTo(screen.view.get()));
    QStringList texts;
    for (const QLabel *label : screen.view->unreachableNotice()->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_EQ(
        texts,
        QStringList{qs("최신 버전 조회 %1개가 저장소에 닿지 못했습니다. 인터넷 연결을 확인한 뒤 「최신 버전 확인」으로 "
                       "다시 조회하세요.")
                        .arg(unreachable)});

    // Answers that reached their host take the notice away.
    QHash<QString, DependencyLookups::LatestAnswer> answered;
    for (const ProjectDependency &dependency : screen.controller->lookups().lookupCandidates(AppPlatform::android))
        answered.insert(*dependency.lookupKey(), {std::nullopt, qs("HTTP 404 · https://repo1.maven.org/x"), false});
    screen.controller->lookups().setLatest(answered);
    EXPECT_FALSE(screen.view->unreachableNotice()->isVisibleTo(screen.view.get()));
}

TEST(DependencyListView, WithoutAProjectItAsksForOne) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(qs("defaults.json")));
    LibraryProjectController projects(defaults);
    DependencyController controller(DependencyController::Services{});
    DependencyListView::Port port;
    port.resolveTarget = [](AppPlatform) { return LibraryTarget{}; };
    PageContext context;
    context.platform = AppPlatform::ios;
    DependencyListView view(AppPlatform::ios, controller, projects, port, context);
    view.show();
    EXPECT_EQ(view.subtitle()->text(), qs("프로젝트를 고르면 표시됩니다. 기본은 앱 빌드 탭에서 고른 프로젝트입니다."));
    EXPECT_EQ(view.emptyListMessage(), qs("프로젝트를 먼저 선택하세요."));
    EXPECT_EQ(view.table()->model()->headerData(3, Qt::Horizontal).toString(), qs("업체"));
    EXPECT_FALSE(view.lookupButton()->isEnabled());
    EXPECT_EQ(view.folderDisplayName(QString()), qs("원격 저장소"));
}

// The native entry on each platform, with and without the layer above handing over its overview.
TEST(DependencyListView, TheNativeEntryShowsTheOverviewOnAndroidOnly) {
    ProjectDependency okhttp = okhttpDependency();
    struct Case {
        AppPlatform platform;
        bool withOverview;
        bool shows;
    };
    for (const Case &c : {Case{AppPlatform::android, true, true}, Case{AppPlatform::android, false, false},
                          Case{AppPlatform::ios, true, false}}) {
        QTemporaryDir dir;
        Defaults defaults(dir.filePath(qs("defaults.json")));
        LibraryProjectController projects(defaults);
        DependencyController::Services services;
        services.scanAndroid = [okhttp](const QString &, const QString &, QStringList *) { return QList<ProjectDependency>{okhttp}; };
        DependencyController controller(services);
        QList<ProjectDependency> listed;
        std::function<void(const ProjectDependency &)> pick;
        int built = 0;
        DependencyListView::Port port;
        port.resolveTarget = [](AppPlatform) {
            LibraryTarget target;
            target.gradleRootPath = qs("/p");
            target.module = qs("app");
            return target;
        };
        if (c.withOverview)
            port.nativeOverview = [&](const QList<ProjectDependency> &dependencies,
                                      std::function<void(const ProjectDependency &)> onSelect, QWidget *parent) {
                ++built;
                listed = dependencies;
                pick = std::move(onSelect);
                return new QWidget(parent);
            };
        PageContext context;
        context.platform = c.platform;
        DependencyListView view(c.platform, controller, projects, port, context);
        view.show();
        if (c.platform == AppPlatform::android) {
            view.rescan();
            ASSERT_TRUE(TestSupport::waitUntil([&] {
                return !controller.android().isLoading && !controller.android().dependencies.isEmpty();
            }));
        }
        view.selectSidebar(DependencySidebarSelection::native());
        EXPECT_EQ(view.nativeOverview() != nullptr, c.shows);
        if (!c.shows) {
            EXPECT_EQ(built, 0);
            continue;
        }
        EXPECT_TRUE(view.table()->isHidden());
        EXPECT_TRUE(view.nativeOverview()->isVisible());
        EXPECT_EQ(listed, view.snapshot().visible);
        EXPECT_EQ(listed.size(), 1);
        // Another change that keeps the same libraries keeps the same overview.
        view.selectDependency(std::nullopt);
        EXPECT_EQ(built, 1);

        // A pick shows the library among all of them, selected, and the overview goes.
        ASSERT_TRUE(pick);
        pick(listed.front());
        EXPECT_EQ(view.sidebarSelection(), DependencySidebarSelection::all());
        EXPECT_EQ(view.selectedDependencyID(), listed.front().id());
        EXPECT_EQ(view.nativeOverview(), nullptr);
        EXPECT_FALSE(view.table()->isHidden());
    }
}

TEST(DependencyListView, AFormChangeRescansOnlyWhileTheLibraryFollowsTheForm) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(qs("defaults.json")));
    LibraryProjectController projects(defaults);
    int scans = 0;
    DependencyController::Services services;
    services.scanAndroid = [&scans](const QString &, const QString &, QStringList *) {
        ++scans;
        return QList<ProjectDependency>{};
    };
    DependencyController controller(services);
    QString formKey = qs("/p|app|main");
    bool ownPick = false;
    std::function<void()> formChanged;
    DependencyListView::Port port;
    port.resolveTarget = [&](AppPlatform) {
        LibraryTarget target;
        target.isLibraryChoice = ownPick;
        target.gradleRootPath = qs("/p");
        target.module = qs("app");
        return target;
    };
    port.formKey = [&](AppPlatform) { return formKey; };
    port.watchForms = [&](QObject *, std::function<void()> changed) { formChanged = std::move(changed); };
    PageContext context;
    context.platform = AppPlatform::android;
    DependencyListView view(AppPlatform::android, controller, projects, port, context);
    ASSERT_TRUE(formChanged);
    auto scanned = [&] { return !controller.android().isLoading; };

    formChanged(); // nothing of the form changed
    formKey = qs("/p|app|feature");
    formChanged();
    ASSERT_TRUE(TestSupport::waitUntil(scanned));
    EXPECT_EQ(scans, 1);
    ownPick = true;
    formKey = qs("/q|app|main");
    formChanged();
    ASSERT_TRUE(TestSupport::waitUntil(scanned));
    EXPECT_EQ(scans, 1);
}

TEST(DependencyListView, ChoosesTheVendorNotePaneOverTheDetailPaneByNoteAndKind) {
    using Kind = ProjectDependency::Kind;
    using Pane = DependencyListView::DetailPane;
    const std::pair<Kind, Pane> withoutNote[] = {
        {Kind::swiftPackage, Pane::dependency}, {Kind::gradle, Pane::dependency},
        {Kind::gradlePlugin, Pane::dependency}, {Kind::transitive, Pane::dependency},
        {Kind::localArchive, Pane::dependency}, {Kind::cocoaPods, Pane::none},
        {Kind::carthage, Pane::none},           {Kind::framework, Pane::none},
        {Kind::staticLibrary, Pane::none},      {Kind::internalModule, Pane::none},
    };
    for (const auto &[kind, pane] : withoutNote) {
        ProjectDependency dependency;
        dependency.kind = kind;
        EXPECT_EQ(DependencyListView::detailPaneFor(dependency), pane) << int(kind);
        dependency.vendorNote = VendorNote{};
        EXPECT_EQ(DependencyListView::detailPaneFor(dependency), Pane::vendorNote) << int(kind);
    }
}

TEST(DependencyListView, ShowsTheSelectedLibrarysVendorNoteUntilItIsClosed) {
    AndroidScreen screen;
    TestSupport::writeFile(screen.project.root() + qs("/app/libs/README.md"),
                           "# Vendor SDK\n\n## 업체\n- Acme Corp\n\n## Framework 정보\n- 결제 모듈\n\n"
                           "## 변경 내역\n- 2026-03-01: v2.1.0 올림\n- 2025-11-20: v2.0.0 처음 넣음\n");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.scanned(); }));
    screen.view->rescan();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return screen.scanned() && screen.row(qs("vendor-sdk-2.1.0.jar")) >= 0
               && screen.view->snapshot().shown.at(screen.row(qs("vendor-sdk-2.1.0.jar"))).vendorNote;
    }));
    // Declared through files(...) and lying in libs, the jar is one row.
    EXPECT_EQ(screen.column(0).count(qs("vendor-sdk-2.1.0.jar")), 1);

    screen.view->table()->setCurrentIndex(
        screen.view->table()->model()->index(screen.row(qs("vendor-sdk-2.1.0.jar")), 0));
    QWidget *pane = screen.view->vendorNotePane();
    ASSERT_TRUE(pane);
    EXPECT_TRUE(pane->isVisibleTo(screen.view.get()));
    EXPECT_EQ(pane->findChild<VeskLabel *>(qs("vendorNoteTitle"))->text(), qs("Vendor SDK"));
    EXPECT_EQ(pane->findChild<VeskLabel *>(qs("readmePath"))->text(), qs("app/libs/README.md"));
    EXPECT_EQ(screen.view->detailPane(), nullptr);
    TestSupport::keepScreenshot(*screen.view, qs("dependency-vendor-note"));

    pane->findChild<QAbstractButton *>(qs("closeVendorNote"))->click();
    EXPECT_EQ(screen.view->selectedDependencyID(), std::nullopt);
    EXPECT_EQ(screen.view->vendorNotePane(), nullptr);
    EXPECT_FALSE(screen.view->table()->currentIndex().isValid());

    // A Gradle library without a note gets the detail pane instead.
    screen.view->table()->setCurrentIndex(screen.view->table()->model()->index(screen.row(qs("okhttp")), 0));
    EXPECT_EQ(screen.view->vendorNotePane(), nullptr);
    ASSERT_NE(screen.view->detailPane(), nullptr);
    EXPECT_TRUE(screen.view->detailPane()->isVisibleTo(screen.view.get()));

    // The libs folder's header tells what its note says.
    screen.controller->setGroupMode(DependencyController::GroupMode::byFolder);
    screen.view->selectSidebar(DependencySidebarSelection::folder(screen.project.root() + qs("/app/libs")));
    ASSERT_TRUE(screen.view->folderSummary()->isVisibleTo(screen.view.get()));
    QStringList said;
    for (const VeskLabel *label : screen.view->folderSummary()->findChildren<VeskLabel *>())
        said << label->text();
    EXPECT_EQ(said, (QStringList{qs("Acme Corp · 결제 모듈"), qs("· 최근 2026-03-01: v2.1.0 올림")}));
    EXPECT_EQ(screen.view->readmeButton()->text(), qs("README 편집"));
    EXPECT_TRUE(screen.view->readmeButton()->isVisibleTo(screen.view.get()));
    TestSupport::keepScreenshot(*screen.view, qs("dependency-folder-readme"));
    // The remote libraries have no folder a note could go in.
    screen.view->selectSidebar(DependencySidebarSelection::folder(QString()));
    EXPECT_FALSE(screen.view->readmeButton()->isVisibleTo(screen.view.get()));
}

// Scans the project, runs its Gradle, which prints the recorded report, and waits for the graph:
// okio, which okhttp pulls in, is then listed.
bool resolvedByGradle(AndroidScreen &screen) {
    screen.project.gradlew(recordedReport);
    if (!TestSupport::waitUntil([&] { return screen.scanned(); }))
        return false;
    screen.controller->gradleTree().startGradleRun(screen.project.target());
    return TestSupport::waitUntil([&] {
        return !screen.controller->android().isResolving && screen.controller->android().hasResolved
               && screen.row(qs("okio")) >= 0;
    });
}

TEST(DependencyListView, AfterAGradleRunShowsRelationsAndTheDirectDependencyTree) {
    AndroidScreen screen;
    ASSERT_TRUE(resolvedByGradle(screen));

    // A library the graph knows gets its relations beside its details.
    screen.view->table()->setCurrentIndex(screen.view->table()->model()->index(screen.row(qs("okio")), 0));
    DependencyDetailPane *pane = screen.view->detailPane();
    ASSERT_NE(pane, nullptr);
    auto *relations = pane->findChild<DependencyRelationsPanel *>();
    ASSERT_NE(relations, nullptr) << screen.view->snapshot().shown.at(screen.row(qs("okio"))).detail.toStdString();
    EXPECT_EQ(relations->tabs()->titles(), (QStringList{qs("끌어온 경로 1"), qs("딸려오는 라이브러리 1")}));
    EXPECT_EQ(relations->summary()->text(), qs("이 경로의 부모 라이브러리를 올리거나 exclude 하면 바뀝니다."));
    TestSupport::keepScreenshot(*screen.view, qs("dependency-detail-relations"));

    // okhttp's chip in the path opens okhttp.
    DependencyPathChip *parent = nullptr;
    for (DependencyPathChip *chip : relations->findChildren<DependencyPathChip *>())
        if (chip->chip().name == qs("okhttp"))
            parent = chip;
    ASSERT_NE(parent, nullptr);
    parent->click();
    const QString okhttpID = screen.view->selectedDependencyID().value_or(QString());
    EXPECT_TRUE(okhttpID.contains(qs("okhttp"))) << okhttpID.toStdString();

    // A direct dependency picked in the sidebar shows its tree in place of the table.
    screen.view->selectSidebar(DependencySidebarSelection::direct(qs("com.squareup.okhttp3:okhttp")));
    DirectDependencyTreeView *tree = screen.view->directTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isVisibleTo(screen.view.get()));
    EXPECT_FALSE(screen.view->table()->isVisibleTo(screen.view.get()));
    ASSERT_EQ(tree->rows()->rowCount(), 4);
    EXPECT_EQ(tree->rows()->lineAt(3).shared, qs("함께 사용: kotlin-stdlib"));
    TestSupport::keepScreenshot(*screen.view, qs("dependency-direct-tree-screen"));

    // A row of the tree leaves it for the table with that library selected.
    DependencyTreeRows *rows = tree->rows();
    rows->resize(std::max(rows->width(), 600), rows->height());
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(2).center());
    EXPECT_EQ(screen.view->directTree(), nullptr);
    EXPECT_EQ(screen.view->sidebarSelection(), DependencySidebarSelection::all());
    EXPECT_TRUE(screen.view->selectedDependencyID().value_or(QString()).contains(qs("okio-jvm")));
    EXPECT_TRUE(screen.view->table()->isVisibleTo(screen.view.get()));
    ASSERT_NE(screen.view->detailPane(), nullptr);
}

// Names and paths come from the project: every tooltip that carries one shows it as it is,
// never as markup (a library named "<img …><h1>…" showed an image and a heading).
TEST(DependencyListView, OutsideNamesShowAsTextInTheirTooltips) {
    // A tag name comes from whatever server the project file names.
    const QString hostile = qs("9.9.9-<b>Big<i>Kit");
    ProjectDependency package;
    package.name = qs("Alamofire");
    package.version = qs("5.8.0");
    package.kind = ProjectDependency::Kind::swiftPackage;
    package.detail = qs("https://github.com/Alamofire/Alamofire.git");
    Fixture fixture;
    fixture.services.scanIOS = [package](const QString &, bool, QStringList *) { return QList<ProjectDependency>{package}; };
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(qs("defaults.json")));
    LibraryProjectController projects(defaults);
    auto controller = fixture.make();
    DependencyListView::Port port;
    port.resolveTarget = [](AppPlatform) {
        LibraryTarget target;
        target.projectFilePath = qs("/p/App.xcodeproj");
        target.projectFolderPath = qs("/p");
        return target;
    };
    port.isBuilding = [](const QString &) { return false; };
    PageContext context;
    context.platform = AppPlatform::ios;
    DependencyListView view(AppPlatform::ios, *controller, projects, port, context);
    controller->scans().scanIOS(qs("/p/App.xcodeproj"), false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.table()->tableModel()->rowCount() == 1; }));
    ASSERT_TRUE(package.lookupKey());
    DependencyLookups::LatestAnswer answer;
    answer.info = LatestVersionInfo{hostile, std::nullopt, qs("git tag"), true};
    controller->lookups().setLatest({{*package.lookupKey(), answer}});
    const DependencyTableModel *model = view.table()->tableModel();
    const auto tipOf = [model](int column) { return model->index(0, column).data(Qt::ToolTipRole).toString(); };
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        for (int column = 0; column < model->columnCount(); ++column)
            if (tipOf(column).contains(qs("Big")))
                return true;
        return false;
    }));
    for (int column = 0; column < model->columnCount(); ++column) {
        if (const QString tip = tipOf(column); tip.contains(qs("Big"))) {
            EXPECT_TRUE(TestSupport::shownToolTip(tip).contains(hostile)) << column << ": " << tip.toStdString();
        }
    }

    DependencyRelationsPanel::Chip chip;
    chip.name = qs("<b>Big<i>Kit");
    chip.version = qs("2.0");
    EXPECT_EQ(TestSupport::shownToolTip(DependencyPathChip(chip).toolTip()), qs("<b>Big<i>Kit 2.0"));
    // Escaped text without a "<" is taken as plain text: an "&" must still read as one.
    DependencySidebarEntry entry;
    entry.selection = DependencySidebarSelection::all();
    for (const QString &title : {qs("<b>Big<i>Kit"), qs("R&D Kit")}) {
        entry.title = title;
        EXPECT_EQ(TestSupport::shownToolTip(DependencySidebarRow::toolTip(entry)), title);
    }
}

// The run asks for the configuration of the target's variant, never while a build of the same
// Gradle root runs or without a JDK, and shows a failed run's output as an error.
TEST(DependencyListView, TheGradleRunPanelGuardsAndReportsTheRun) {
    AndroidScreen screen;
    screen.project.gradlew("FAILURE: Build failed with an exception.\n", 1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.scanned(); }));
    GradleRunPanel *panel = screen.view->gradleRunPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->runButton()->isEnabled());
    EXPECT_EQ(panel->runButton()->toolTip(), qs("gradlew :app:dependencies --configuration releaseRuntimeClasspath"));
    EXPECT_EQ(panel->configurationLabel()->text(), qs("구성: releaseRuntimeClasspath"));
    EXPECT_TRUE(panel->source()->isControlDisabled());

    screen.building = true;
    screen.buildsChanged();
    EXPECT_FALSE(panel->runButton()->isEnabled());
    EXPECT_EQ(panel->runButton()->toolTip(), qs("이 프로젝트 빌드 중에는 실행할 수 없습니다"));
    screen.building = false;
    screen.jdk = false;
    screen.buildsChanged();
    EXPECT_FALSE(panel->runButton()->isEnabled()) << "no JDK to run Gradle with";
    screen.jdk = true;
    screen.buildsChanged();
    ASSERT_TRUE(panel->runButton()->isEnabled());

    panel->runButton()->click();
    EXPECT_EQ(panel->runButton()->text(), qs("Gradle 실행 중…"));
    EXPECT_FALSE(panel->runButton()->isEnabled());
    EXPECT_EQ(panel->status()->text(),
              qs("gradlew :app:dependencies --configuration releaseRuntimeClasspath 실행 중…"));
    EXPECT_TRUE(panel->cancelButton()->isVisibleTo(screen.view.get()));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !screen.controller->android().isResolving; }));
    EXPECT_TRUE(panel->status()->text().contains(qs("FAILURE: Build failed with an exception.")))
        << panel->status()->text().toStdString();
    EXPECT_EQ(panel->status()->color(), VeskTint(VeskColor::bad));
    EXPECT_TRUE(panel->status()->isVisibleTo(screen.view.get()));
}

// A failed run shows its report whole, in the bad colour: Gradle's reason and what to do, where
// six lines of the output's end showed a JVM banner and "FAILURE" but never why.
TEST(DependencyListView, AFailedGradleRunShowsWhyAndWhatToDo) {
    AndroidScreen screen(false, TestSupport::readFile(TestSupport::supportPath(qs("android/gradle-4.4.1-version-catalog.txt"))));
    TestSupport::writeFile(screen.project.root() + qs("/gradle/wrapper/gradle-wrapper.properties"),
                           "distributionUrl=https\\://services.gradle.org/distributions/gradle-8.7-bin.zip\n");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.scanned(); }));
    GradleRunPanel *panel = screen.view->gradleRunPanel();
    ASSERT_TRUE(panel->runButton()->isEnabled());
    panel->runButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !screen.controller->android().isResolving; }));
    VeskSelectableText *status = panel->status();
    EXPECT_EQ(status->text(), screen.controller->android().errorText);
    EXPECT_TRUE(status->text().startsWith(qs("Gradle 실행 실패: exit 1\nWhat went wrong:\n")));
    EXPECT_TRUE(status->text().contains(qs("only id(String) method calls allowed in plugins {} script block")));
    EXPECT_TRUE(status->text().contains(qs("이 Gradle 4.4.1 은 프로젝트가 요구하는 Gradle 8.7 보다 오래되었습니다")));
    EXPECT_EQ(status->color(), VeskTint(VeskColor::bad));
    // Nothing of it is cut off: the label is as tall as its whole text at its width.
    VeskSelectableText whole(status->text(), 11, QFont::Normal, VeskColor::bad);
    whole.setFontSpec(11, QFont::Normal, true);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return status->height() >= whole.heightForWidth(status->width()); }))
        << status->height() << " < " << whole.heightForWidth(status->width());
    TestSupport::keepScreenshot(*screen.view, qs("dependency-gradle-run-failed"));
}

// An update waits for the list, for a build of the same project, and on iOS for a scheme to
// resolve the packages with.
TEST(DependencyListView, UpdatesWaitForTheListABuildAndAScheme) {
    ProjectDependency package;
    package.name = qs("Alamofire");
    package.kind = ProjectDependency::Kind::swiftPackage;
    package.version = qs("5.8.0");
    package.detail = qs("https://github.com/Alamofire/Alamofire");
    package.packageInfo = SPMPackageInfo{};
    package.packageInfo->requirementKind = qs("upToNextMajorVersion");
    package.packageInfo->resolvedVersion = qs("5.8.0");
    ProjectDependency okhttp = okhttpDependency();
    okhttp.declarationSite = GradleDeclarationSite{
        GradleDeclarationSite::Literal{qs("/w/android/app/build.gradle"), qs("com.squareup.okhttp3:okhttp:4.11.0")}};
    struct Case {
        AppPlatform platform;
        ProjectDependency dependency;
        QString scheme;
        bool ownPick;
        bool building;
        std::optional<QString> reason;
        bool xcode = true;
    };
    const Case cases[] = {
        {AppPlatform::ios, package, qs("App"), false, false, std::nullopt},
        {AppPlatform::ios, package, QString(), false, false, qs("앱 빌드 탭에서 스킴을 먼저 선택하세요")},
        {AppPlatform::ios, package, QString(), true, false, qs("위 프로젝트 줄에서 스킴을 먼저 선택하세요")},
        {AppPlatform::ios, package, qs("App"), false, true, qs("빌드 중")},
        {AppPlatform::ios, package, qs("App"), false, false,
         qs("Swift 패키지 업데이트는 xcodebuild 로 패키지를 다시 맞춥니다. Xcode 가 설치된 Mac 이 필요합니다."), false},
        {AppPlatform::android, okhttp, QString(), false, false, std::nullopt},
        {AppPlatform::android, okhttp, QString(), false, true, qs("빌드 중")},
        {AppPlatform::android, okhttp, QString(), false, false, std::nullopt, false},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        Defaults defaults(dir.filePath(qs("defaults.json")));
        LibraryProjectController projects(defaults);
        DependencyController::Services services;
        // Only whether the tool is there is asked: any executable file stands in for it.
        const QString xcodebuild = dir.filePath(qs("xcodebuild"));
        if (c.xcode) {
            TestSupport::writeFile(xcodebuild, "#!/bin/sh\n");
            QFile::setPermissions(xcodebuild, QFile::permissions(xcodebuild) | QFile::ExeOwner);
        }
        services.xcodebuild = [xcodebuild] { return xcodebuild; };
        DependencyController controller(services);
        controller.lookups().setLatest(
            {{*c.dependency.lookupKey(), {LatestVersionInfo{qs("9.0.0"), std::nullopt, qs("x"), false}, {}}}});
        DependencyListView::Port port;
        port.resolveTarget = [&c](AppPlatform) {
            LibraryTarget target;
            target.isLibraryChoice = c.ownPick;
            target.projectFilePath = qs("/w/App.xcodeproj");
            target.scheme = c.scheme;
            target.gradleRootPath = qs("/w/android");
            target.module = qs("app");
            return target;
        };
        QStringList asked;
        port.isBuilding = [&](const QString &path) {
            asked << path;
            return c.building;
        };
        PageContext context;
        context.platform = c.platform;
        DependencyListView view(c.platform, controller, projects, port, context);
        EXPECT_EQ(view.updateBlockedReason(c.dependency), c.reason)
            << c.dependency.name.toStdString() << " " << c.scheme.toStdString();
        EXPECT_EQ(asked.value(0), c.platform == AppPlatform::ios ? qs("/w/App.xcodeproj") : qs("/w/android"));
    }
}

// While an update writes into the project, the project bar's choices wait and say why, and a
// README save asked for meanwhile is refused with the same reason and keeps its text; all of it
// comes back once the update has ended.
TEST(DependencyListView, TheProjectChoiceWaitsWhileAnUpdateWrites) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(qs("defaults.json")));
    LibraryProjectController projects(defaults);
    auto release = std::make_shared<QSemaphore>();
    // A test that stops early lets the held update go all the same.
    const auto unblock = qScopeGuard([release] { release->release(); });
    DependencyController::Services services;
    services.updateGradle = [release](const ProjectDependency &, const LatestVersionInfo &, const LibraryTarget &) {
        release->acquire();
        return DependencyUpdateReport{};
    };
    DependencyController controller(services);
    const ProjectDependency okhttp = okhttpDependency();
    controller.lookups().setLatest(
        {{*okhttp.lookupKey(), {LatestVersionInfo{qs("9.0.0"), std::nullopt, qs("x"), false}, {}}}});
    DependencyListView::Port port;
    port.resolveTarget = [&dir](AppPlatform) {
        LibraryTarget target;
        target.isLibraryChoice = true;
        target.gradleRootPath = dir.path();
        target.module = qs("app");
        return target;
    };
    port.isBuilding = [](const QString &) { return false; };
    PageContext context;
    context.platform = AppPlatform::android;
    DependencyListView view(AppPlatform::android, controller, projects, port, context);
    QWidget *back = view.findChild<QWidget *>(qs("libraryUseAppBuild"));
    ASSERT_NE(back, nullptr);
    const QList<QWidget *> choices{view.findChild<QWidget *>(qs("libraryProjectPath")), back};
    const auto enabled = [&] {
        QList<bool> states;
        for (const QWidget *choice : choices)
            states << choice->isEnabled();
        return states;
    };
    const QString backHelp = back->toolTip();
    ASSERT_EQ(enabled(), QList<bool>({true, true}));
    controller.readme().openReadmeEditor(dir.path(), {});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.readme().readmeEditor().has_value(); }));

    controller.updates().startUpdate(okhttp, port.resolveTarget(AppPlatform::android), AppPlatform::android);
    const QString reason = controller.writes().refusal();
    ASSERT_FALSE(reason.isEmpty());
    EXPECT_EQ(enabled(), QList<bool>({false, false}));
    for (const QWidget *choice : choices)
        EXPECT_EQ(choice->toolTip(), reason.toHtmlEscaped());
    controller.readme().saveReadme(qs("# Vendor\n"));
    EXPECT_EQ(controller.readme().readmeMessage(), reason);
    ASSERT_TRUE(controller.readme().readmeEditor().has_value());
    EXPECT_EQ(controller.readme().readmeEditor()->text, qs("# Vendor\n"));

    release->release();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller.updates().updatingKey(); }));
    EXPECT_EQ(enabled(), QList<bool>({true, true}));
    EXPECT_EQ(back->toolTip(), backHelp);
    controller.readme().saveReadme(qs("# Vendor\n"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller.readme().readmeEditor(); }));
    EXPECT_EQ(TestSupport::readFile(dir.filePath(qs("README.md"))), QByteArray("# Vendor\n"));
}

// A folder whose README the scan could not take as a note (not one, or past its limit) still has
// that README: the button offers to edit it, and the editor opens it or says why it does not,
// never a new one in its place.
TEST(DependencyListView, AReadmeTheScanCouldNotReadIsEditedNotMadeAgain) {
    const struct {
        const char *name;
        QByteArray readme;
        const char *sheetTitle; // none: refused, with the reason under the list
        const char *message;
    } cases[] = {
        {"not a note", "just words\n", "README.md 편집", ""},
        {"past the scan's limit", QByteArray(VendorNote::largestReadmeBytes + 1, 'x'), nullptr,
         "README 를 열지 않았습니다: README.md 가 4.2 MB 보다 커서 읽지 않았습니다"},
    };
    for (const auto &c : cases) {
        AndroidScreen screen;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.scanned(); })) << c.name;
        const QString libs = screen.project.root() + qs("/app/libs");
        TestSupport::writeFile(libs + qs("/README.md"), c.readme);
        screen.view->rescan();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.scanned(); })) << c.name;
        screen.controller->setGroupMode(DependencyController::GroupMode::byFolder);
        screen.view->selectSidebar(DependencySidebarSelection::folder(libs));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.view->readmeButton()->text() == qs("README 편집"); }))
            << c.name << ": " << screen.view->readmeButton()->text().toStdString();
        const QWidget *summary = screen.view->findChild<QWidget *>(qs("folderReadmeSummary"));
        ASSERT_NE(summary, nullptr) << c.name;
        ASSERT_FALSE(summary->findChildren<VeskLabel *>().isEmpty()) << c.name;
        EXPECT_EQ(summary->findChildren<VeskLabel *>().first()->text(), qs("README 가 있지만 업체 메모로 읽지 못했습니다"))
            << c.name;
        screen.view->readmeButton()->click();
        if (!c.sheetTitle) {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !screen.controller->readme().readmeMessage().isEmpty(); }))
                << c.name;
            TestSupport::keepScreenshot(*screen.view, qs("dependency-readme-unread"));
        }
        if (c.sheetTitle) {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.view->readmeSheet() != nullptr; })) << c.name;
            EXPECT_EQ(screen.view->readmeSheet()->title()->text(), QString::fromUtf8(c.sheetTitle)) << c.name;
            EXPECT_EQ(screen.controller->readme().readmeEditor()->text, QString::fromUtf8(c.readme)) << c.name;
            screen.view->readmeSheet()->reject();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.view->readmeSheet() == nullptr; })) << c.name;
        } else {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !screen.controller->readme().readmeMessage().isEmpty(); }))
                << c.name;
            EXPECT_EQ(screen.controller->readme().readmeMessage(), QString::fromUtf8(c.message)) << c.name;
            EXPECT_TRUE(screen.view->readmeMessage()->isVisibleTo(screen.view.get())) << c.name;
            EXPECT_EQ(screen.view->readmeSheet(), nullptr) << c.name;
        }
    }
}

// A page closed while its README sheet is open (the window closing, the program quitting) takes
// the sheet with it: the sheet's end never opens a fresh one on a page that is going.
TEST(DependencyListView, APageClosedUnderItsReadmeSheetOpensNoOther) {
    AndroidScreen screen;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.scanned(); }));
    screen.controller->setGroupMode(DependencyController::GroupMode::byFolder);
    screen.view->selectSidebar(DependencySidebarSelection::folder(screen.project.root() + qs("/app/libs")));
    screen.view->readmeButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.view->readmeSheet() != nullptr; }));
    ASSERT_TRUE(screen.controller->readme().readmeEditor().has_value());

    screen.view.reset();
    QCoreApplication::processEvents();
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<ReadmeEditorSheet *>(window), nullptr);
}

// Escape, cancel and the window's close all end the editing; nothing brings the sheet back.
TEST(DependencyListView, TheReadmeSheetCreatesEditsAndCanBeDismissed) {
    AndroidScreen screen;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.scanned(); }));
    const QString libs = screen.project.root() + qs("/app/libs");
    screen.controller->setGroupMode(DependencyController::GroupMode::byFolder);
    screen.view->selectSidebar(DependencySidebarSelection::folder(libs));
    EXPECT_EQ(screen.view->readmeButton()->text(), qs("README 만들기"));
    screen.view->readmeButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.view->readmeSheet() != nullptr; }));
    ReadmeEditorSheet *sheet = screen.view->readmeSheet();
    EXPECT_EQ(sheet->title()->text(), qs("README.md 만들기"));
    EXPECT_EQ(sheet->saveButton()->text(), qs("만들기"));
    EXPECT_EQ(sheet->revealButton(), nullptr) << "nothing to show yet";
    EXPECT_TRUE(sheet->saveButton()->isEnabled());
    sheet->editor()->setPlainText(qs(" \n\t\n"));
    EXPECT_FALSE(sheet->saveButton()->isEnabled()) << "a note of blanks";
    sheet->editor()->setPlainText(qs("just words\n"));
    sheet->showPreview(true);
    ASSERT_NE(sheet->preview()->findChild<VeskLabel *>(qs("readmePreviewWarning")), nullptr);
    sheet->editor()->setPlainText(qs("# Vendor SDK\n\n## 업체\n- Acme\n"));
    sheet->showPreview(true);
    ASSERT_NE(sheet->preview()->findChild<VeskLabel *>(qs("readmePreviewTitle")), nullptr);
    EXPECT_EQ(sheet->preview()->findChild<VeskLabel *>(qs("readmePreviewTitle"))->text(), qs("Vendor SDK"));
    EXPECT_TRUE(TestSupport::waitUntil(
        [&] { return sheet->preview()->findChild<VeskLabel *>(qs("readmePreviewTitle"))->isVisible(); }));
    TestSupport::keepScreenshot(*sheet, qs("dependency-readme-preview"));

    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(screen.controller->readme().readmeEditor());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.view->readmeSheet() == nullptr; }));
    screen.controller->setSearchText(qs("ok"));
    screen.controller->setSearchText(QString());
    EXPECT_EQ(screen.view->readmeSheet(), nullptr) << "the sheet came back at the next change";

    // The window's close cancels too; Ctrl+S saves.
    screen.controller->readme().openReadmeEditor(libs, {});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.view->readmeSheet() != nullptr; }));
    screen.view->readmeSheet()->close();
    EXPECT_FALSE(screen.controller->readme().readmeEditor());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.view->readmeSheet() == nullptr; }));
    screen.controller->readme().openReadmeEditor(libs, {});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.view->readmeSheet() != nullptr; }));
    sheet = screen.view->readmeSheet();
    sheet->editor()->setPlainText(qs("# Vendor SDK\n\n## 업체\n- Acme\n"));
    QTest::keyClick(sheet->editor(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.view->readmeSheet() == nullptr; }));
    EXPECT_EQ(screen.controller->readme().readmeMessage(), qs("생성: ") + libs + qs("/README.md"));
    EXPECT_EQ(screen.project.read("app/libs/README.md"), qs("# Vendor SDK\n\n## 업체\n- Acme\n"));

    // An existing note is edited, and can be shown in the file manager.
    screen.controller->readme().openReadmeEditor(libs, {});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.view->readmeSheet() != nullptr; }));
    EXPECT_EQ(screen.view->readmeSheet()->title()->text(), qs("README.md 편집"));
    EXPECT_EQ(screen.view->readmeSheet()->saveButton()->text(), qs("저장"));
    ASSERT_NE(screen.view->readmeSheet()->revealButton(), nullptr);
    screen.view->readmeSheet()->cancelButton()->click();
    EXPECT_FALSE(screen.controller->readme().readmeEditor());
}

TEST(DependencySidebarRow, ShowsACountAStatusMarkOrNothing) {
    using Selection = DependencySidebarSelection;
    const auto entry = [](const Selection &selection, const char *title, const char *icon, qint64 count) {
        DependencySidebarEntry made;
        made.selection = selection;
        made.title = qs(title);
        made.icon = qs(icon);
        made.count = count;
        return made;
    };
    DependencySidebarEntry kind = entry(Selection::ofKind(ProjectDependency::Kind::gradle), "Gradle", "shippingbox", 4);
    DependencySidebarEntry warned = kind;
    warned.tone = FindingTone::warn;
    warned.warningCount = 2;
    const DependencySidebarEntry native = entry(Selection::native(), "네이티브 라이브러리", "memorychip", 7);
    const DependencySidebarEntry all = entry(Selection::all(), "전체", "square.grid.2x2", 9);
    EXPECT_EQ(DependencySidebarRow::shownCount(kind), 4);
    EXPECT_EQ(DependencySidebarRow::shownCount(warned), std::nullopt);
    EXPECT_EQ(DependencySidebarRow::shownCount(native), std::nullopt);
    EXPECT_TRUE(DependencySidebarRow::closesTopEntries(native, AppPlatform::android));
    EXPECT_TRUE(DependencySidebarRow::closesTopEntries(all, AppPlatform::ios));
    EXPECT_FALSE(DependencySidebarRow::closesTopEntries(all, AppPlatform::android));
    EXPECT_FALSE(DependencySidebarRow::closesTopEntries(kind, AppPlatform::ios));

    const QRect wide(0, 0, 600, 0);
    const DependencySidebarRow::Layout plain = DependencySidebarRow::layout({kind, false, false}, wide);
    EXPECT_EQ(plain.countText, qs("4"));
    EXPECT_TRUE(plain.status.isEmpty());
    EXPECT_TRUE(plain.alerts.isEmpty());
    EXPECT_TRUE(plain.section.isEmpty());
    warned.subtitle = qs("16KB 미지원 라이브러리를 끌어오는 직접 의존성이 둘 있습니다");
    warned.sectionTitle = qs("직접 의존성");
    const DependencySidebarRow::Layout marked = DependencySidebarRow::layout({warned, true, false}, wide);
    EXPECT_TRUE(marked.countText.isEmpty());
    EXPECT_FALSE(marked.status.isEmpty());
    EXPECT_EQ(marked.alertsText, qs("2"));
    EXPECT_LT(marked.title.right(), marked.alerts.left()) << "the title ends before the marks";
    EXPECT_EQ(marked.sectionText, qs("직접 의존성"));
    // The long subtitle wraps: a narrow row grows instead of cutting it.
    EXPECT_GT(DependencySidebarRow::layout({warned, true, false}, QRect(0, 0, 180, 0)).height, marked.height);
    // The divider that closes the top entries adds to the row.
    EXPECT_GT(DependencySidebarRow::layout({kind, false, true}, wide).height, plain.height);
}

TEST(VendorNotePane, ReadsTheReadmePathFromTheProjectFolder) {
    const char *cases[][3] = {
        {"/w/App/Vendor/Lib/README.md", "/w/App", "Vendor/Lib/README.md"},
        {"/w/App/Vendor/Lib/README.md", "/w/App/", "Vendor/Lib/README.md"},
        {"/elsewhere/README.md", "/w/App", "/elsewhere/README.md"},
        {"/w/App/README.md", "", "/w/App/README.md"},
        {"/w/App/Vendor/w/App/README.md", "/w/App", "Vendor/w/App/README.md"},
        {"/x/w/App/README.md", "/w/App", "/x/w/App/README.md"},
        {"/w/AppKit/README.md", "/w/App", "/w/AppKit/README.md"},
    };
    for (const auto &[path, folder, shown] : cases)
        EXPECT_EQ(VendorNotePane::readmeDisplayPath(qs(path), qs(folder)), qs(shown)) << path << " " << folder;
}

TEST(VendorNotePane, FallsBackToTheLibraryNameAndHidesEmptyParts) {
    ProjectDependency dependency;
    dependency.name = qs("Lib.xcframework");
    VendorNote note;
    note.sourcePath = qs("/w/App/Lib/README.md");
    VendorNotePane pane(note, dependency, qs("/w/App"));
    EXPECT_EQ(pane.findChild<VeskLabel *>(qs("vendorNoteTitle"))->text(), qs("Lib.xcframework"));
    EXPECT_EQ(pane.findChild<QWidget *>(qs("vendorChip")), nullptr);
    QStringList texts;
    for (const VeskLabel *label : pane.findChildren<VeskLabel *>())
        texts << label->text();
    EXPECT_FALSE(texts.contains(qs("용도")));
    EXPECT_TRUE(texts.contains(qs("기록 없음")));
}

TEST(VendorNotePane, SummarisesAFoldersReadmeInItsHeader) {
    VendorNote full;
    full.vendor = qs("Acme Corp");
    full.summary = qs("결제 모듈");
    full.changelog = {qs("2026-03-01: v2.1.0 올림"), qs("2025-11-20: v2.0.0")};
    const VendorNote empty;
    const struct {
        const char *name;
        const char *folder;
        std::optional<VendorNote> note;
        QStringList texts;
        VeskColor firstColor;
        bool unread = false;
    } cases[] = {
        {"remote libraries", "", full, {qs("Package.resolved · Gradle 원격 의존성")}, VeskColor::inkTertiary},
        {"note", "/p/app/libs", full, {qs("Acme Corp · 결제 모듈"), qs("· 최근 2026-03-01: v2.1.0 올림")}, VeskColor::inkSecondary},
        {"note without vendor, purpose and changes", "/p/app/libs", empty, {QString()}, VeskColor::inkSecondary},
        {"no note", "/p/app/libs", std::nullopt, {qs("README.md 없음")}, VeskColor::warn},
        {"a README that gave no note", "/p/app/libs", std::nullopt, {qs("README 가 있지만 업체 메모로 읽지 못했습니다")},
         VeskColor::warn, true},
    };
    for (const auto &c : cases) {
        QWidget parent;
        QWidget *summary = VendorNotePane::folderReadmeSummary(qs(c.folder), c.note, &parent, c.unread);
        QStringList texts;
        const QList<VeskLabel *> labels = summary->findChildren<VeskLabel *>();
        for (const VeskLabel *label : labels)
            texts << label->text();
        EXPECT_EQ(texts, c.texts) << c.name;
        ASSERT_FALSE(labels.isEmpty()) << c.name;
        EXPECT_EQ(labels.first()->color(), VeskTint(c.firstColor)) << c.name;
        const QList<QWidget *> children = summary->findChildren<QWidget *>();
        const auto symbols = std::count_if(children.cbegin(), children.cend(),
                                           [](QWidget *w) { return dynamic_cast<VeskSymbolView *>(w) != nullptr; });
        EXPECT_EQ(symbols, *c.folder ? 1 : 0) << c.name;
    }
}

} // namespace

using DependencyListText = KitSettingsTest;

TEST_F(DependencyListText, TheTablesColumnTitlesFollowTheTextSize) {
    // At a larger text size the column titles grow with the rows under them.
    AndroidScreen screen;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return screen.scanned(); }));
    QHeaderView *header = screen.view->table()->header();
    const double atOne = header->font().pointSizeF();
    defaults().setNumber(VeskSettings::textScaleKey, 1.5);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return header->font().pointSizeF() > atOne * 1.4; }));
}

// The chosen library's pane wraps its texts: the column under the table is as tall as the pane
// needs at the width it gets, at a new text size too, and the page scrolls for what the window
// lacks rather than cutting the pane's last lines.
TEST_F(DependencyListText, TheDetailPaneKeepsItsHeightForItsWidthAndThePageScrolls) {
    AndroidScreen screen;
    ASSERT_TRUE(resolvedByGradle(screen));
    screen.view->table()->setCurrentIndex(screen.view->table()->model()->index(screen.row(qs("okio")), 0));
    ASSERT_NE(screen.view->detailPane(), nullptr);
    screen.view->resize(1100, 640);
    // The pane is built again whenever what it shows changes, so it is looked up at every turn.
    const auto paneNeeds = [&] {
        QWidget *pane = screen.view->detailPane();
        return pane ? pane->heightForWidth(pane->width()) : 0;
    };
    const auto holds = [&] {
        QWidget *pane = screen.view->detailPane();
        if (!pane || pane->width() == 0)
            return false;
        QWidget *column = pane->parentWidget()->parentWidget();
        return pane->height() >= paneNeeds() && column->height() >= column->heightForWidth(column->width());
    };
    int before = 0;
    for (const double scale : {1.0, 1.5, 1.0}) {
        defaults().setNumber(VeskSettings::textScaleKey, scale);
        // The new size has reached the pane's layout once its height for its width has moved.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return paneNeeds() != before; })) << scale;
        EXPECT_TRUE(TestSupport::waitUntil(holds)) << scale;
        before = paneNeeds();
    }
}
