// The iOS build page as a new user meets it in the running program: the real context, queue and
// form services, an Xcode project written as Xcode writes it, and no Xcode on the machine.

#include "app/AppContext.h"
#include "app/RootNavigation.h"
#include "app/views/MainWindow.h"
#include "app/views/RootView.h"
#include "ios/IPAFormController.h"
#include "ios/views/ExportFormView.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/views/BuildPage.h"
#include "kit/VeskSettings.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"
#include "support/ios/XcodeProjectBuilder.h"
#include "ui/VeskPrimitives.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window over its own settings and history, shown.
struct BuildWindow {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath("d.json")};
    std::unique_ptr<AppContext> context;
    std::unique_ptr<MainWindow> window;
    BuildWindow() {
        VeskSettings::instance().use(&defaults);
        context = std::make_unique<AppContext>(defaults, dir.filePath("history"));
        window = std::make_unique<MainWindow>(*context);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->rootView()->navigation().setTimings({40, 10});
        window->show();
    }
    ~BuildWindow() {
        window.reset();
        context.reset();
        VeskSettings::instance().use(nullptr);
    }
};

// The iOS build page, once the window has built it.
BuildPage *openBuildPage(MainWindow &window) {
    RootNavigation &nav = window.rootView()->navigation();
    nav.switchPlatform(AppPlatform::ios);
    nav.selectTab(RootTab::build);
    BuildPage *page = nullptr;
    const bool built = TestSupport::waitUntil([&] {
        page = qobject_cast<BuildPage *>(window.rootView()->page({AppPlatform::ios, RootTab::build}));
        return page && !nav.showsLoadingIndicator(AppPlatform::ios);
    });
    return built ? page : nullptr;
}

TEST(IOSBuildPage, ANewUserOpensAProjectFolderPicksASchemeAndQueuesTheJob) {
    BuildWindow shell;
    QTemporaryDir &dir = shell.dir;
    AppContext &context = *shell.context;
    MainWindow &window = *shell.window;
    {
        BuildPage *page = openBuildPage(window);
        ASSERT_NE(page, nullptr);
        ExportFormView *form = page->exportForm();
        ASSERT_NE(form, nullptr);

        XcodeProjectBuilder::Project project;
        project.name = "Mosaic";
        auto app = XcodeProjectBuilder::target("Mosaic");
        app.settings = {{"Release",
                         {{"PRODUCT_BUNDLE_IDENTIFIER", "com.acme.mosaic"},
                          {"MARKETING_VERSION", "2.1"},
                          {"CURRENT_PROJECT_VERSION", "7"},
                          {"INFOPLIST_KEY_CFBundleDisplayName", "Mosaic"}}},
                        {"Debug", {{"PRODUCT_BUNDLE_IDENTIFIER", "com.acme.mosaic.debug"}}}};
        project.targets << app << XcodeProjectBuilder::target("MosaicKit", "com.apple.product-type.framework");
        const QString projectFolder = dir.filePath("Mosaic");
        QDir().mkpath(projectFolder);
        XcodeProjectBuilder::writeProject(projectFolder, project);
        const QString output = dir.filePath("builds");
        QDir().mkpath(output);

        // The folder dialog: first the project folder, then the output folder.
        QStringList answers{projectFolder, output};
        form->setFolderChooser([&](const QString &, const QString &) { return answers.takeFirst(); });
        form->chooseProject();
        IPAFormController &model = context.ipaForm();
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return !model.state().isLoadingSchemes && !model.state().isResolvingBundleID &&
                   !model.state().selectedConfiguration.isEmpty();
        }));
        EXPECT_EQ(model.state().schemes, QStringList{"Mosaic"}) << "only the scheme that builds an app is offered";
        EXPECT_EQ(model.state().selectedScheme, "Mosaic");
        form->chooseOutputFolder();
        EXPECT_EQ(model.state().outputFolderPath, output);

        form->buildButton()->click();
        ASSERT_EQ(context.jobQueue().jobs().size(), 1) << model.state().notice.toStdString();
        const IPAJobSpec *spec = context.jobQueue().jobs().first().spec.ipa();
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->projectFilePath, QDir(projectFolder).filePath("Mosaic.xcodeproj"));
        EXPECT_FALSE(spec->isWorkspace);
        EXPECT_EQ(spec->scheme, "Mosaic");
        EXPECT_EQ(spec->configuration, "Release");
        EXPECT_EQ(spec->bundleID, "com.acme.mosaic");
        EXPECT_EQ(spec->marketingVersion, "2.1");
        EXPECT_EQ(spec->buildVersion, "7");
        EXPECT_EQ(spec->signingStyle, IPASigningStyle::project);
        EXPECT_EQ(spec->exportMethod, IPAExportMethod::enterprise);
        EXPECT_EQ(spec->jobName, "Mosaic");
        EXPECT_EQ(spec->outputFolderPath, QDir(output).filePath("Mosaic_2.1"));
        EXPECT_EQ(model.state().notice, "작업을 대기열에 추가했습니다.");
        // The queue takes it from here; without Xcode the job ends on its own.
        const QUuid id = context.jobQueue().jobs().first().id;
        context.jobQueue().cancel(id);
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            const IPAJobStatus status = context.jobQueue().jobs().first().status;
            return status != IPAJobStatus::queued && status != IPAJobStatus::running;
        }, 30000));
    }
}

// Tab goes through the form from its header to the step's fields in one run, then on to the bars
// and the window's toolbar: the toolbar's items stood between the form's header and its steps,
// so the save folder was about fourteen Tabs into the form, and the two columns were stops a
// screen reader had no name for.
TEST(IOSBuildPage, TabGoesThroughTheFormInOneRun) {
    BuildWindow shell;
    MainWindow &window = *shell.window;
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        BuildPage *page = openBuildPage(window);
        ASSERT_NE(page, nullptr);
        ExportFormView *form = page->exportForm();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return QApplication::focusWidget() == form->buildButton(); }));
        // A redraw after the window has put up the page's toolbar makes the steps and fields anew.
        form->refreshNow();
        QStringList stops;
        int runs = 0;
        bool wasInside = false;
        for (QWidget *focus = form->buildButton(); focus && stops.size() < 80;) {
            const bool inside = form->isAncestorOf(focus);
            runs += inside && !wasInside;
            wasInside = inside;
            const QString name = QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << focus->metaObject()->className();
            stops << (inside ? QStringLiteral("form: ") : QStringLiteral("out: ")) + name;
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
            if (focus == form->buildButton())
                break;
        }
        EXPECT_EQ(runs, 1) << stops.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(stops.contains(QStringLiteral("form: 배포 정보 · 저장"))) << stops.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
