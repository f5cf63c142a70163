// The Android build page as a new user meets it in the running program: the real context, queue
// and form services, a Gradle project written by the test, and JDKs of the test's own (a java
// that answers as the real one does), so the page reads the same whatever this machine has.

#include "android/APKFormController.h"
#include "android/AndroidToolsController.h"
#include "android/views/APKExportFormView.h"
#include "android/views/APKFormSections.h"
#include "android/views/APKProjectCard.h"
#include "app/AppContext.h"
#include "app/RootNavigation.h"
#include "app/views/MainWindow.h"
#include "app/views/RootView.h"
#include "ios/IPAFormController.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/views/BuildPage.h"
#include "kit/VeskSettings.h"
#include "platform/Defaults.h"
#include "platform/DelayTimer.h"
#include "support/AtSpiSession.h"
#include "support/ManualTimers.h"
#include "support/OwnTools.h"
#include "support/TestSupport.h"
#include "ui/VeskForm.h"
#include "ui/VeskPrimitives.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char *androidPageAppScript = R"(plugins { id 'com.android.application' }
android {
    namespace 'com.acme.shop'
    defaultConfig {
        applicationId "com.acme.shop"
        versionCode 41
        versionName "4.1.0"
    }
    buildTypes {
        release { }
        debug { }
    }
}
)";

void writeAndroidPageFile(const QString &path, const QByteArray &text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A Gradle project "Shop" with one app module; its gradlew fails.
void writeShopProject(const QString &root) {
    writeAndroidPageFile(root + QStringLiteral("/settings.gradle"), "rootProject.name = 'Shop'\ninclude ':app'\n");
    writeAndroidPageFile(root + QStringLiteral("/build.gradle"), "");
    writeAndroidPageFile(root + QStringLiteral("/gradlew"), "#!/bin/sh\nexit 1\n");
    QFile::setPermissions(root + QStringLiteral("/gradlew"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    writeAndroidPageFile(root + QStringLiteral("/app/build.gradle"), androidPageAppScript);
    writeAndroidPageFile(root + QStringLiteral("/app/src/main/AndroidManifest.xml"),
                         "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
                         "  <application android:label=\"@string/app_name\" />\n</manifest>\n");
    writeAndroidPageFile(root + QStringLiteral("/app/src/main/res/values/strings.xml"),
                         "<resources>\n  <string name=\"app_name\">Shop</string>\n</resources>\n");
}

// The page of the Android build tab in a main window of its own.
struct AndroidPage {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("d.json"))};
    std::unique_ptr<AppContext> context;
    std::unique_ptr<MainWindow> window;
    APKExportFormView *form = nullptr;

    AndroidPage() {
        VeskSettings::instance().use(&defaults);
        context = std::make_unique<AppContext>(defaults, dir.filePath(QStringLiteral("history")), AppleConnectClient::Connection{},
                                               QUrl(), TestSupport::ownTools(dir.filePath(QStringLiteral("machine"))));
        window = std::make_unique<MainWindow>(*context);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->rootView()->navigation().setTimings({40, 10});
        window->show();
        RootNavigation &nav = window->rootView()->navigation();
        nav.switchPlatform(AppPlatform::android);
        nav.selectTab(RootTab::build);
        BuildPage *page = nullptr;
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            page = qobject_cast<BuildPage *>(window->rootView()->page({AppPlatform::android, RootTab::build}));
            return page && !nav.showsLoadingIndicator(AppPlatform::android);
        }));
        form = page ? page->apkForm() : nullptr;
    }
    // Opens the project Shop as a new user does, the folder chooser answering its folder and then
    // the output folder; true once its module and the machine's JDKs are read.
    bool openShop() {
        writeShopProject(shopRoot);
        QDir().mkpath(output);
        answers = {shopRoot, output};
        form->setFolderChooser([this](const QString &, const QString &) { return answers.takeFirst(); });
        form->chooseProject();
        const APKFormController &model = context->apkForm();
        return TestSupport::waitUntil([&] {
            return !model.isLoadingProject() && !model.isInspectingModule() && model.state().selectedModule == QStringLiteral("app") &&
                   !model.isLoadingJVMs();
        }, 30000);
    }
    const QString shopRoot = dir.filePath(QStringLiteral("Shop"));
    const QString output = dir.filePath(QStringLiteral("builds"));
    QStringList answers;

    ~AndroidPage() {
        for (const IPAJob &job : context->jobQueue().jobs())
            context->jobQueue().cancel(job.id);
        TestSupport::waitUntil([&] { return context->runningJobs() == 0; }, 30000);
        window.reset();
        context.reset();
        VeskSettings::instance().use(nullptr);
    }
};

TEST(AndroidBuildPage, EachFormStartsReadingTheMachineOnceItsPageIsFirstShown) {
    AndroidPage page;
    ASSERT_NE(page.form, nullptr);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return page.context->apkForm().hasStarted(); }));
    // The iOS page was never shown: its form has read nothing from the machine.
    EXPECT_FALSE(page.context->ipaForm().hasStarted());
    RootNavigation &nav = page.window->rootView()->navigation();
    nav.switchPlatform(AppPlatform::ios);
    nav.selectTab(RootTab::build);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return page.context->ipaForm().hasStarted(); }));
}

TEST(AndroidBuildPage, ANewUserOpensAGradleProjectPicksTwoVariantsAndQueuesAJobForEach) {
    AndroidPage page;
    ASSERT_NE(page.form, nullptr);
    ASSERT_TRUE(page.openShop());
    APKFormController &model = page.context->apkForm();
    const QString &root = page.shopRoot;
    const QString &output = page.output;
    ASSERT_FALSE(model.state().installedJVMs.isEmpty()) << "the JDKs of the test's machine are found";
    // The build button stays where it is as the state beside it turns ready: the first press
    // meant for it lands on it.
    const auto buttonPlace = [&] {
        page.form->refreshNow();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return page.form->buildButton()->mapTo(page.window.get(), QPoint(0, 0));
    };
    const QPoint checking = buttonPlace();
    EXPECT_EQ(APKFormTexts::statusTitle(page.form->headerState()), QStringLiteral("확인 필요"));
    page.form->chooseOutputFolder();
    EXPECT_EQ(model.state().outputFolderPath, output);
    EXPECT_EQ(buttonPlace(), checking);
    EXPECT_EQ(APKFormTexts::statusTitle(page.form->headerState()), QStringLiteral("준비됨"));

    // Both build types: a click on the one not yet chosen.
    page.form->selectSection(APKExportFormView::Section::project);
    page.form->refreshNow();
    auto *card = page.form->panel()->findChild<APKProjectCard *>();
    ASSERT_NE(card, nullptr);
    for (APKMatrixChip *chip : card->buildTypeChips())
        if (!chip->isSelectedChip()) {
            chip->click();
            break;
        }
    ASSERT_EQ(model.state().selectedVariants().size(), 2) << model.state().validationMessage().toStdString();
    page.form->refreshNow();
    EXPECT_EQ(page.form->buildButton()->text(), QStringLiteral("APK 2개 생성"));

    page.form->buildButton()->click();
    const QList<IPAJob> jobs = page.context->jobQueue().jobs();
    ASSERT_EQ(jobs.size(), 2) << model.state().notice.toStdString();
    QStringList buildTypes;
    for (const IPAJob &job : jobs) {
        const APKJobSpec *spec = job.spec.apk();
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(QDir::cleanPath(spec->gradleRootPath), QDir::cleanPath(root));
        EXPECT_EQ(spec->module, QStringLiteral("app"));
        EXPECT_EQ(spec->applicationId, QStringLiteral("com.acme.shop"));
        buildTypes << spec->buildType;
    }
    buildTypes.sort();
    EXPECT_EQ(buildTypes, (QStringList{QStringLiteral("debug"), QStringLiteral("release")}));

    // Its gradlew fails: the page says so instead of staying "ready".
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        const QList<IPAJob> now = page.context->jobQueue().jobs();
        return std::all_of(now.begin(), now.end(), [](const IPAJob &j) { return j.status == IPAJobStatus::failed; });
    }, 60000));
    page.form->refreshNow();
    EXPECT_EQ(page.form->headerState().failed, 2);
    EXPECT_EQ(APKFormTexts::statusTitle(page.form->headerState()), QStringLiteral("작업 2개 실패"));
}

// A refused build: the page goes to the field's section, rings it for 2.2 s, and only the version
// field takes the keyboard.
TEST(AndroidBuildPage, AProblemSwitchesToItsSectionAndRingsTheFieldForAWhile) {
    // Every delay of the page on the test's time from the start: the first look at a page
    // without a project rings the project field after 0.4 s, which on a loaded machine could
    // otherwise land in the middle of the checks below.
    ManualTime time;
    AndroidPage page;
    ASSERT_NE(page.form, nullptr);
    APKFormController &model = page.context->apkForm();
    time.advance(std::chrono::milliseconds(ReleaseFormPage::firstFlashDelayMs + 2200));
    ASSERT_EQ(page.form->highlightedField(), std::nullopt);
    page.form->selectSection(APKExportFormView::Section::log);
    page.form->refreshNow();

    model.revealFirstProblem(QStringLiteral("JDK 를 선택하세요."), FormFocusTarget::jdk);
    EXPECT_EQ(page.form->section(), APKExportFormView::Section::environment);
    EXPECT_EQ(page.form->highlightedField(), std::nullopt) << "the scroll waits for the new section";
    time.advance(std::chrono::milliseconds(0));
    EXPECT_EQ(page.form->highlightedField(), FormFocusTarget::jdk);
    ASSERT_NE(page.form->anchor(FormFocusTarget::jdk), nullptr);
    EXPECT_EQ(page.form->rings().size(), 1);
    time.advance(std::chrono::milliseconds(2199));
    EXPECT_EQ(page.form->highlightedField(), FormFocusTarget::jdk);
    time.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(page.form->highlightedField(), std::nullopt);

    // The version: the project section, and the keyboard 0.35 s later.
    model.revealFirstProblem(QStringLiteral("버전을 입력하세요."), FormFocusTarget::version);
    time.advance(std::chrono::milliseconds(0));
    EXPECT_EQ(page.form->section(), APKExportFormView::Section::project);
    EXPECT_EQ(page.form->highlightedField(), FormFocusTarget::version);
    page.window->activateWindow();
    time.advance(std::chrono::milliseconds(350));
    auto *edit = page.form->panel()->findChild<QLineEdit *>(QStringLiteral("versionName"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->hasFocus() || QApplication::focusWidget() == edit || !page.window->isActiveWindow());

    // A field of the iOS form leaves the section as it is.
    model.revealFirstProblem(QStringLiteral("팀"), FormFocusTarget::team);
    time.advance(std::chrono::milliseconds(0));
    EXPECT_EQ(page.form->section(), APKExportFormView::Section::project);

    // A stored section that is none of the eight shows the project section.
    page.defaults.setString(APKExportFormView::sectionKey, QStringLiteral("nonsense"));
    page.form->refreshNow();
    EXPECT_EQ(page.form->section(), APKExportFormView::Section::project);
}

} // namespace

// Another section opens at its top, with its heading in view, wherever the one before it was
// scrolled to.
TEST(AndroidBuildPage, ASectionOpensAtItsTop) {
    AndroidPage page;
    ASSERT_NE(page.form, nullptr);
    page.window->resize(page.window->minimumSizeHint().expandedTo(page.window->minimumSize()));
    using Section = APKExportFormView::Section;
    std::optional<Section> scrolled;
    for (Section section : {Section::environment, Section::release, Section::play}) {
        page.form->selectSection(section);
        page.form->refreshNow();
        QCoreApplication::processEvents();
        QScrollBar *bar = page.form->mainScroll()->verticalScrollBar();
        if (bar->maximum() > 0) {
            bar->setValue(bar->maximum());
            scrolled = section;
            break;
        }
    }
    if (!scrolled)
        GTEST_SKIP() << "no section is taller than the smallest window";
    page.form->selectSection(*scrolled == Section::environment ? Section::release : Section::environment);
    page.form->refreshNow();
    EXPECT_EQ(page.form->mainScroll()->verticalScrollBar()->value(), 0);
}

// The keys stay where they were as the form is drawn anew: on a step when the tools' summaries
// change, on the step chosen with them, which says what it holds, and on the save folder's
// 「찾아보기…」 once the folder it asked for is in. They went with the old step list and panel,
// and a screen reader's user heard the platform tab instead; the steps redrawn alone went to the
// end of the Tab order, after the window's toolbar.
TEST(AndroidBuildPage, TheKeysStayOnTheStepAndTheButtonThatDrewTheFormAnew) {
    AndroidPage page;
    ASSERT_NE(page.form, nullptr);
    ASSERT_TRUE(page.openShop());
    page.form->refreshNow();
    QApplication::setActiveWindow(page.window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.window.get()));

    // The tools' summaries change while the keys are on a step: the steps alone are drawn anew,
    // the keys stay on theirs, and the steps stay between the header and the panel for Tab.
    const QString projectStep = QStringLiteral("step-") + APKFormSections::rawValue(APKExportFormView::Section::project);
    page.form->findChild<QAbstractButton *>(projectStep)->setFocus(Qt::TabFocusReason);
    emit page.context->androidTools().changed();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), projectStep);
    page.form->buildButton()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), projectStep) << "the build button, the status, 「찾아보기…」, the steps";

    const QString stepName = QStringLiteral("step-") + APKFormSections::rawValue(APKExportFormView::Section::release);
    auto *step = page.form->findChild<QAbstractButton *>(stepName);
    ASSERT_NE(step, nullptr);
    step->setFocus(Qt::TabFocusReason);
    QTest::keyClick(step, Qt::Key_Space);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page.form->section() == APKExportFormView::Section::release; }));
    page.form->refreshNow();
    QWidget *keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->objectName(), stepName);
    EXPECT_EQ(keys->accessibleDescription(), QStringLiteral("저장 폴더를 지정하세요."));

    auto *field = page.form->panel()->findChild<FileInputField *>();
    ASSERT_NE(field, nullptr);
    field->browseButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field->browseButton(), Qt::Key_Space);
    ASSERT_EQ(page.context->apkForm().state().outputFolderPath, page.output);
    page.form->refreshNow();
    field = page.form->panel()->findChild<FileInputField *>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), field->browseButton());
    keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->objectName(), QStringLiteral("outputFolderBrowse"));
}

// A build that runs draws the form anew at each change of its jobs; the keys on a step or in the
// step's panel stay where they are, and a screen reader hears no focus change for a job change
// while the controls under them stay what they were. Each redraw moved the keys off the old control (a focus told on
// it as it went) and onto its copy, and a build told about ten focus changes on each job change,
// all but the last on controls already gone.
TEST(AndroidBuildPage, ARunningBuildTellsAScreenReaderNoFocusWhileTheKeysStayPut) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    using Listener = AtSpiSession::Listener;
    const struct {
        const char *what;
        QString control;
    } places[] = {
        {"a step", QStringLiteral("step-") + APKFormSections::rawValue(APKExportFormView::Section::project)},
        {"a field of the step's panel", QStringLiteral("versionName")},
    };
    for (const auto &place : places) {
        SCOPED_TRACE(place.what);
        AndroidPage page;
        ASSERT_NE(page.form, nullptr);
        ASSERT_TRUE(page.openShop());
        page.form->chooseOutputFolder();
        page.form->selectSection(APKExportFormView::Section::project);
        page.form->refreshNow();
        page.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.window.get()));
        Listener listener({QStringLiteral("object:state-changed:focused")});
        ASSERT_TRUE(listener.ready());
        page.form->refreshNow();
        auto *control = page.form->findChild<QWidget *>(place.control);
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(listener.waitFor([](const Listener::Event &e) { return e.detail1 == 1; })) << listener.heard().toStdString();
        listener.clear();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        ASSERT_FALSE(page.context->jobQueue().jobs().isEmpty()) << page.context->apkForm().state().notice.toStdString();
        // Its gradlew fails: queued, running, failed, each drawn.
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            const QList<IPAJob> now = page.context->jobQueue().jobs();
            return std::all_of(now.begin(), now.end(), [](const IPAJob &j) { return j.status == IPAJobStatus::failed; });
        }, 60000));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QWidget *keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys->objectName(), place.control);
        // The build button taking the keys marks the end of what the redraws told.
        page.form->buildButton()->setFocus(Qt::TabFocusReason);
        const QString button = page.form->buildButton()->text();
        ASSERT_TRUE(listener.waitFor([&](const Listener::Event &e) { return e.detail1 == 1 && e.name == button; }))
            << listener.heard().toStdString();
        // Up to the button's focus: at most the press's own redraw (the form says the build is
        // queued) tells the keys once, each job change after it nothing.
        QStringList told;
        qsizetype focused = 0;
        for (const Listener::Event &e : listener.events()) {
            if (e.type != QStringLiteral("object:state-changed:focused"))
                continue;
            if (e.detail1 == 1 && e.name == button)
                break;
            told << QStringLiteral("%1 '%2' %3").arg(e.role, e.name).arg(e.detail1);
            focused += e.detail1 == 1;
        }
        EXPECT_LE(focused, 1) << told.join(QStringLiteral(", ")).toStdString();
        EXPECT_LE(told.size(), 3) << told.join(QStringLiteral(", ")).toStdString();
    }
}
