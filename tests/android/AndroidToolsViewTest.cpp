#include "ProjectFixture.h"

#include "android/views/AndroidToolsView.h"
#include "android/views/APKExportFormView.h"
#include "android/views/APKProjectCard.h"

#include "android/APKFormController.h"
#include "android/AndroidToolsPresentation.h"
#include "kit/VeskSettings.h"
#include "platform/ByteCountText.h"
#include "platform/Defaults.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "ui/ProjectGitBar.h"
#include "ui/VeskDialog.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSymbol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QDir>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

namespace {

class FakeNeighbours : public AndroidToolsNeighbours {
public:
    QList<Job> jobList;
    QString iosOutput;
    QList<Job> jobs() const override { return jobList; }
    QString iosOutputFolderPath() const override { return iosOutput; }
};

const QString root = QStringLiteral("/work/demo");

// The build form over a project that is found wherever it is asked for, with one JDK 17.
APKFormController::Services toolsViewFormServices() {
    APKFormController::Services s;
    s.discover = [](const QString &folder) {
        return std::optional<DiscoverResult>(DiscoverResult{folder, {QStringLiteral("app"), QStringLiteral("wear")}, true});
    };
    s.inspectModule = [](const QString &, const QString &) { return ModuleInfo(); };
    s.installedJVMs = [] {
        return QList<InstalledJVM>{InstalledJVM{QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64"), 17,
                                                QStringLiteral("17.0.13"), QStringLiteral("Debian")}};
    };
    s.discoverSDK = [](const std::optional<QString> &) { return AndroidToolchain::SDKInfo(); };
    s.gitStatus = [](const QString &, bool) -> GitService::Status {
        throw GitService::GitError(GitService::GitError::Kind::notARepository);
    };
    return s;
}

// The tools tab over a controller whose loads answer from a table and whose Trash only records.
struct Tab {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("settings.json"))};
    AndroidToolsController tools{defaults};
    APKFormController form{defaults, toolsViewFormServices()};
    FakeNeighbours neighbours;
    // What the loads and the Trash were asked. They run on workers, and a read that a view
    // started may still run after the test has ended and the tab has gone: they hold this, never
    // the tab.
    struct Asked {
        std::mutex lock;
        QStringList versionCalls;
        QStringList trashed;
    };
    std::shared_ptr<Asked> asked = std::make_shared<Asked>();
    AndroidToolsController::Loads loads;

    explicit Tab(double scale = 1.0) {
        VeskSettings::instance().use(&defaults);
        defaults.setNumber(VeskSettings::textScaleKey, scale);
        loads.versions = [asked = asked](const QString &folder, const QString &module) {
            std::lock_guard guard(asked->lock);
            asked->versionCalls << folder + u'|' + module;
            ToolVersions v;
            v.gradle = QStringLiteral("8.7");
            v.androidGradlePlugin = QStringLiteral("8.5.1");
            v.kotlin = QStringLiteral("2.0.0");
            v.javaTarget = QStringLiteral("17");
            v.compileSdk = QStringLiteral("35");
            v.targetSdk = QStringLiteral("35");
            v.minSdk = QStringLiteral("24");
            v.entries = {{QStringLiteral("com.google.gms.google-services"), QStringLiteral("4.4.2"), QStringLiteral("plugins")}};
            return std::optional<ToolVersions>(v);
        };
        loads.gradleInstalls = [](const std::optional<QString> &folder) {
            return QList<AndroidToolchain::GradleInstall>{
                {folder.value_or(QString()) + QStringLiteral("/gradlew"), QStringLiteral("8.7"),
                 AndroidToolchain::GradleInstall::Source::projectWrapper},
                {QStringLiteral("/opt/gradle-8.4/bin/gradle"), QStringLiteral("8.4"), AndroidToolchain::GradleInstall::Source::searchPath}};
        };
        loads.daemonCount = [] { return 2; };
        loads.projectState = [](const std::optional<QString> &folder) {
            AndroidToolsController::ProjectState state;
            state.wrapperVersion = QStringLiteral("8.7");
            state.sdk.path = QStringLiteral("/opt/android-sdk");
            state.sdk.source = QStringLiteral("ANDROID_HOME");
            state.sdk.exists = true;
            state.sdk.platforms = {QStringLiteral("android-34"), QStringLiteral("android-35")};
            state.sdk.buildTools = {QStringLiteral("35.0.0")};
            if (folder)
                state.buildFolders = {*folder + QStringLiteral("/.gradle"), *folder + QStringLiteral("/build"),
                                      *folder + QStringLiteral("/app/build")};
            return state;
        };
        loads.folderSize = [](const QString &path) -> qint64 {
            if (path.endsWith(QLatin1String("/caches")))
                return 3LL << 30;
            return path.endsWith(QLatin1String("app/build")) ? 200'000'000 : 50'000'000;
        };
        tools.setLoads(loads);
        tools.setTrasher([asked = asked](const QStringList &paths) {
            std::lock_guard guard(asked->lock);
            asked->trashed << paths;
            AndroidToolchain::TrashResult result;
            result.trashed = paths;
            return result;
        });
        tools.setBundletoolProber([](const QString &, const QString &) {
            return AndroidToolsController::BundletoolProbe{QDir::homePath() + QStringLiteral("/tools/bundletool-all-1.18.3.jar"),
                                                           QStringLiteral("1.18.3"), QString()};
        });
    }
    ~Tab() { VeskSettings::instance().use(nullptr); }

    bool settled() const {
        return !tools.isRefreshing() && tools.cacheSizeKnown() && tools.projectBuildSizeKnown() && tools.bundletoolChecked()
               && !tools.isCheckingBundletool() && !tools.isWorking();
    }
    QStringList calls() const {
        std::lock_guard guard(asked->lock);
        return asked->versionCalls;
    }
    QStringList trashed() const {
        std::lock_guard guard(asked->lock);
        return asked->trashed;
    }
    void forgetTrashed() {
        std::lock_guard guard(asked->lock);
        asked->trashed.clear();
    }
};

template <typename T> T *child(QWidget &view, const QString &name) {
    auto *found = view.findChild<T *>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

bool showsText(QWidget &view, const QString &text) {
    for (const VeskLabel *label : view.findChildren<VeskLabel *>())
        if (label->text() == text)
            return true;
    return false;
}

void savePicture(QWidget &view, const QString &name) {
    const QString folder = qEnvironmentVariable("DOVENRIK_SCREENSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        view.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

TEST(AndroidToolsView, SectionsComeFromTheirRawValues) {
    for (const auto section : {AndroidToolsView::Section::versions, AndroidToolsView::Section::gradle, AndroidToolsView::Section::sdk,
                               AndroidToolsView::Section::cleanup, AndroidToolsView::Section::log})
        EXPECT_EQ(AndroidToolsView::sectionFromRawValue(AndroidToolsView::rawValue(section)), section);
    EXPECT_EQ(AndroidToolsView::sectionFromRawValue(QStringLiteral("bundletool")), std::nullopt);
    EXPECT_EQ(AndroidToolsView::sectionFromRawValue(QString()), std::nullopt);
}

// The whole page at the default and the largest text size, with a project whose app/build holds
// the form's output folder; the pictures go to DOVENRIK_SCREENSHOT_DIR when it is set.
// The form reads the project at root, as the user's folder choice does.
void openToolsProject(Tab &tab) {
    tab.form.chooseProjectFolder(root);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return tab.form.state().gradleRootPath == root && !tab.form.isLoadingProject() && !tab.form.isInspectingModule() &&
               !tab.form.isLoadingJVMs();
    }));
}

TEST(AndroidToolsView, FullPageShowsTheProjectsToolchain) {
    for (const double scale : {1.0, 1.5}) {
        Tab tab(scale);
        openToolsProject(tab);
        tab.form.setSelectedModule(QStringLiteral("app"));
        tab.form.chooseOutputFolder(root + QStringLiteral("/app/build/dist"));
        tab.form.setOption(&APKFormState::selectedJavaHome, QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64"));
        tab.tools.appendLog(QStringLiteral("Gradle 캐시 정리: 2개 항목을 휴지통으로 옮겼습니다"));
        AndroidToolsView view(tab.tools, tab.form, tab.neighbours);
        view.resize(1180, 1500);
        view.show();
        view.reloadTab();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.settled(); }, 20000));
        view.redrawNow();
        QApplication::processEvents(); // a child added to a shown widget comes on screen a turn later

        EXPECT_TRUE(showsText(view, QStringLiteral("빌드 환경")));
        EXPECT_TRUE(showsText(view, root));
        EXPECT_TRUE(showsText(view, QStringLiteral("저장 폴더 포함 · 건너뜀"))) << "app/build holds the output folder";
        // Only .gradle and build would go: 50 MB each.
        EXPECT_EQ(child<VeskLabel>(view, QStringLiteral("cleanupSize"))->text(), ByteCountText::file(100'000'000));
        EXPECT_TRUE(child<QAbstractButton>(view, QStringLiteral("cleanBuildFolders"))->isEnabled());
        EXPECT_TRUE(child<QAbstractButton>(view, QStringLiteral("stopDaemons"))->isEnabled());
        EXPECT_TRUE(child<QAbstractButton>(view, QStringLiteral("writeSdkDir"))->isEnabled()) << "an SDK and no local.properties";
        EXPECT_TRUE(VeskSymbol::unknownNames().isEmpty()) << VeskSymbol::unknownNames().join(u',').toStdString();
        savePicture(view, QStringLiteral("android-tools-%1").arg(int(scale * 100)));
    }
}

// A version catalog the reader refuses leaves its versions out of the grid; the page says why, in
// the words of the dependency screen, and still shows what the scripts declare.
TEST(AndroidToolsView, SaysWhyTheCatalogsVersionsAreMissing) {
    ProjectFixture project({{"settings.gradle.kts", "include(\":app\")\n"},
                            {"app/build.gradle.kts", "android {\n    compileSdk = 34\n}\n"}});
    QByteArray deep = "[versions]\na";
    for (int i = 1; i < 20000; ++i)
        deep += ".a";
    project.write(qs("gradle/libs.versions.toml"), deep + " = \"1\"\n");
    Tab tab;
    tab.loads.versions = AndroidToolsController::Loads::standard().versions;
    tab.tools.setLoads(tab.loads);
    tab.form.chooseProjectFolder(project.root());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.form.state().gradleRootPath == project.root() && !tab.form.isLoadingProject(); }));
    tab.form.setSelectedModule(QStringLiteral("app"));
    AndroidToolsView view(tab.tools, tab.form, tab.neighbours, AndroidToolsView::Section::versions);
    view.resize(1000, 900);
    view.show();
    view.reloadTab();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.settled() && tab.tools.versions(); }, 20000));
    view.redrawNow();
    EXPECT_EQ(tab.tools.versions()->compileSdk, QStringLiteral("34"));
    // Line 2, at the key's 64th segment: the 65th level below the root.
    EXPECT_TRUE(showsText(view, qs("gradle/libs.versions.toml 이 올바른 TOML 이 아닙니다 (2행 127열: 표와 키가 64단계를 넘게 "
                                   "겹쳐 있습니다). Gradle 도 이 파일을 읽지 못합니다.")));
}

TEST(AndroidToolsView, OneSectionAtATimeWithoutAProject) {
    Tab tab;
    AndroidToolsView cleanup(tab.tools, tab.form, tab.neighbours, AndroidToolsView::Section::cleanup);
    EXPECT_TRUE(showsText(cleanup, QStringLiteral("프로젝트 정리")));
    EXPECT_TRUE(showsText(cleanup, QStringLiteral("프로젝트를 선택하면 build · .gradle 폴더 용량을 표시합니다.")));
    EXPECT_EQ(cleanup.findChild<QAbstractButton *>(QStringLiteral("cleanBuildFolders")), nullptr);
    EXPECT_FALSE(showsText(cleanup, QStringLiteral("빌드 환경"))) << "no page header in a section";

    AndroidToolsView sdk(tab.tools, tab.form, tab.neighbours, AndroidToolsView::Section::sdk);
    EXPECT_TRUE(showsText(sdk, QStringLiteral("Android SDK")));
    EXPECT_TRUE(showsText(sdk, QStringLiteral("bundletool")));
    EXPECT_TRUE(showsText(sdk, QStringLiteral("확인 중…"))) << "before the first jar check";
    EXPECT_FALSE(showsText(sdk, QStringLiteral("작업 기록")));
}

// The SDK path can be selected and copied whole, also when the row is too short for it.
TEST(AndroidToolsView, TheSDKPathIsSelectableAndCopiesWhole) {
    Tab tab;
    openToolsProject(tab);
    AndroidToolsView view(tab.tools, tab.form, tab.neighbours, AndroidToolsView::Section::sdk);
    view.resize(700, 600);
    view.show();
    view.reloadTab();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.settled(); }, 20000));
    view.redrawNow();
    QApplication::processEvents();
    auto *path = child<QLabel>(view, QStringLiteral("sdkPath"));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->text(), QStringLiteral("/opt/android-sdk"));
    EXPECT_TRUE(path->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    EXPECT_TRUE(path->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_EQ(path->toolTip(), QStringLiteral("/opt/android-sdk"));
    EXPECT_FALSE(path->wordWrap()) << "one line";

    path->setMaximumWidth(60);
    path->resize(60, path->height());
    ASSERT_TRUE(path->text().contains(QStringLiteral("…"))) << path->text().toStdString();
    path->setSelection(0, int(path->text().size()));
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(path, &copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("/opt/android-sdk"));
}

// A new module refreshes once with the unchanged root; only reloadTab checks the jar again; the
// jar the tab settles on goes to the build form.
TEST(AndroidToolsView, FollowsTheFormAndHandsTheJarBack) {
    Tab tab;
    openToolsProject(tab);
    AndroidToolsView view(tab.tools, tab.form, tab.neighbours, AndroidToolsView::Section::versions);
    tab.form.setSelectedModule(QStringLiteral("wear"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !tab.tools.isRefreshing() && tab.tools.versions(); }, 20000));
    EXPECT_EQ(tab.calls(), QStringList{root + QStringLiteral("|wear")});
    EXPECT_FALSE(tab.tools.bundletoolChecked());
    EXPECT_TRUE(tab.form.state().resolvedBundletoolJarPath.isEmpty());

    view.reloadTab();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.settled(); }, 20000));
    EXPECT_EQ(tab.form.state().resolvedBundletoolJarPath, QDir::homePath() + QStringLiteral("/tools/bundletool-all-1.18.3.jar"));
}

// The confirmation moves only what holds no output folder, and a build of this project that
// started while the dialog was open makes the controller decline.
TEST(AndroidToolsView, BuildFolderConfirmationTrashesTheUnprotectedFolders) {
    Tab tab;
    openToolsProject(tab);
    tab.neighbours.iosOutput = root + QStringLiteral("/build/ipa");
    AndroidToolsView view(tab.tools, tab.form, tab.neighbours, AndroidToolsView::Section::cleanup);
    view.show();
    view.reloadTab();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.settled(); }, 20000));
    view.redrawNow();

    EXPECT_EQ(view.buildFolderCleanMessage(),
              QStringLiteral("휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제).\n.gradle\napp/build\n\n"
                             "저장 폴더(산출물)가 들어 있어 건너뜁니다: build"));
    child<QAbstractButton>(view, QStringLiteral("cleanBuildFolders"))->click();
    ASSERT_NE(view.openDialog(), nullptr);
    ASSERT_EQ(view.openDialog()->otherButtons().size(), 1);
    view.openDialog()->otherButtons().first()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.settled() && view.openDialog() == nullptr; }, 20000));
    EXPECT_EQ(tab.trashed(), (QStringList{root + QStringLiteral("/.gradle"), root + QStringLiteral("/app/build")}));

    // Now this project builds: the button is off and says why; a confirmation still open is declined.
    tab.forgetTrashed();
    tab.neighbours.jobList = {{true, root, QStringLiteral("/out")}};
    emit tab.neighbours.changed();
    view.redrawNow();
    auto *clean = child<QAbstractButton>(view, QStringLiteral("cleanBuildFolders"));
    EXPECT_FALSE(clean->isEnabled());
    EXPECT_EQ(clean->toolTip(), QStringLiteral("이 프로젝트 빌드 중에는 정리할 수 없습니다"));
    view.confirmBuildFolderClean();
    ASSERT_NE(view.openDialog(), nullptr);
    view.openDialog()->otherButtons().first()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.settled() && view.openDialog() == nullptr; }, 20000));
    EXPECT_TRUE(tab.trashed().isEmpty());
}

TEST(AndroidToolsView, CacheConfirmationCountsEveryRunningJob) {
    Tab tab;
    TestSupport::ScopedEnv gradleHome("GRADLE_USER_HOME", QDir::homePath().toUtf8() + "/.gradle");
    openToolsProject(tab);
    tab.neighbours.jobList = {{true, QStringLiteral("/ios/App.xcodeproj"), QStringLiteral("/out/ios")}};
    AndroidToolsView view(tab.tools, tab.form, tab.neighbours, AndroidToolsView::Section::gradle);
    view.show();
    EXPECT_FALSE(child<QAbstractButton>(view, QStringLiteral("cleanCaches"))->isEnabled()) << "an iOS build runs";
    view.confirmCacheClean();
    ASSERT_NE(view.openDialog(), nullptr);
    view.openDialog()->otherButtons().first()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.openDialog() == nullptr && !tab.tools.isWorking(); }, 20000));
    EXPECT_TRUE(tab.trashed().isEmpty()) << "declined while a build runs";
}

// A section first shown after its tab became active loads by itself: the jar check and both
// sizes end in a value, and the versions are read for the selected module.
TEST(AndroidToolsView, ASectionLoadsWhenItIsFirstShown) {
    Tab tab;
    openToolsProject(tab);
    AndroidToolsView view(tab.tools, tab.form, tab.neighbours, AndroidToolsView::Section::sdk);
    EXPECT_FALSE(tab.tools.bundletoolChecked());
    EXPECT_FALSE(tab.tools.cacheSizeKnown());
    view.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.settled() && tab.tools.versions(); }, 20000));
    EXPECT_EQ(tab.calls(), QStringList{root + QStringLiteral("|app")});
}

// The build form makes its tool views again on every redraw: the toolchain is read once for the
// project and module however many of them come on screen, so the spinners end; an explicit
// reload (the tab coming back) reads it again.
TEST(AndroidToolsView, ViewsMadeAgainReadTheToolchainOnce) {
    Tab tab;
    openToolsProject(tab);
    for (int redraw = 0; redraw < 4; ++redraw) {
        auto view = std::make_unique<AndroidToolsView>(tab.tools, tab.form, tab.neighbours, AndroidToolsView::Section::versions);
        view->show();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.settled() && tab.tools.versions(); }, 20000));
    EXPECT_EQ(tab.calls(), QStringList{root + QStringLiteral("|app")});

    AndroidToolsView::reload(tab.tools, tab.form);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.settled() && tab.calls().size() == 2; }, 20000));
    AndroidToolsView view(tab.tools, tab.form, tab.neighbours, AndroidToolsView::Section::versions);
    view.show();
    tab.form.setSelectedModule(QStringLiteral("wear"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.settled() && tab.calls().size() == 3; }, 20000));
    EXPECT_EQ(tab.calls().last(), root + QStringLiteral("|wear")) << "another module is read at once, once";
}

// While a tools action runs, the build form's project and module wait and say why, so the
// action's outcome lands on the project it began in; both come back once it has ended.
TEST(AndroidToolsView, TheFormsProjectAndModuleWaitWhileAnActionRuns) {
    for (const double scale : {1.0, 1.5}) {
        Tab tab(scale);
        auto release = std::make_shared<QSemaphore>();
        // A test that stops early lets the held work go all the same.
        const auto unblock = qScopeGuard([release] { release->release(); });
        tab.tools.setTrasher([release](const QStringList &paths) {
            release->acquire();
            AndroidToolchain::TrashResult result;
            result.trashed = paths;
            return result;
        });
        openToolsProject(tab);
        APKExportFormView form(tab.form, tab.tools, tab.neighbours, {});
        form.resize(1100, 760);
        form.show();
        form.selectSection(APKExportFormView::Section::project);
        AndroidToolsView::reload(tab.tools, tab.form);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return tab.settled(); }));
        form.refreshNow();
        const auto choices = [&] {
            const auto *card = form.panel() ? form.panel()->findChild<APKProjectCard *>() : nullptr;
            return QList<QWidget *>{form.gitBar()->pathButton(), card ? card->modulePicker() : nullptr};
        };
        const auto waitsWith = [&](const QString &tip) {
            for (const QWidget *choice : choices())
                if (!choice || choice->isEnabled() != tip.isEmpty() || (!tip.isEmpty() && choice->toolTip() != tip))
                    return false;
            return true;
        };
        ASSERT_TRUE(waitsWith(QString()));

        tab.tools.cleanProjectBuildFolders(root, {}, false);
        ASSERT_TRUE(tab.tools.isWorking());
        const QString reason = tab.tools.work().refusal().toHtmlEscaped();
        EXPECT_TRUE(TestSupport::waitUntil([&] { return waitsWith(reason); }));
        TestSupport::keepScreenshot(form, QStringLiteral("android-form-waiting-%1").arg(int(scale * 100)));
        release->release();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !tab.tools.isWorking(); }));
        EXPECT_TRUE(TestSupport::waitUntil([&] { return waitsWith(QString()); }));
    }
}
