// A failed Gradle run in the real main window at its default size: what Debian's Gradle 4.4.1
// really printed (tests/fixtures/android/capture-gradle-failures.sh), played back by the
// project's own wrapper, shows its whole reason in the library tab, in the failed build's job
// and in its history record.

#include "screens/ScreenWorld.h"

#include "app/RootNavigation.h"
#include "app/views/MainWindow.h"
#include "app/views/RootView.h"
#include "dependencies/DependencyController.h"
#include "dependencies/LibraryProjectController.h"
#include "dependencies/views/GradleRunPanel.h"
#include "history/BuildHistoryStore.h"
#include "history/views/BuildHistoryView.h"
#include "history/views/HistoryDetailPane.h"
#include "jobs/IPAJobQueue.h"
#include "jobspec/ArchiveJobSpec.h"
#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskTextSelection.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// An Android project of one module whose gradlew prints capture and ends as ending says.
QString projectPlayingBack(const QString &folder, const QString &capture, const QByteArray &ending) {
    const QString root = QDir(folder).filePath(QStringLiteral("Atlas"));
    TestSupport::writeFile(root + QStringLiteral("/settings.gradle"), "rootProject.name = 'Atlas'\ninclude ':app'\n");
    TestSupport::writeFile(root + QStringLiteral("/app/build.gradle"),
                           "plugins { id 'com.android.application' }\n"
                           "dependencies {\n    implementation 'com.squareup.okhttp3:okhttp:4.12.0'\n}\n");
    const QString wrapper = root + QStringLiteral("/gradlew");
    QFile::copy(TestSupport::supportPath(QStringLiteral("android/fake-gradlew")), wrapper);
    QFile::setPermissions(wrapper, QFile::permissions(wrapper) | QFileDevice::ExeOwner);
    TestSupport::writeFile(root + QStringLiteral("/.fake-gradle/plan"),
                           "FAKE_REPLAY='" + TestSupport::fixturePath(QStringLiteral("android/") + capture).toUtf8() + "'\n" + ending);
    return root;
}

// Where a label showing a failure is cut: by its own height against its whole text, or by what
// holds it (a layout that squeezes it, a box that ends above it). Asked once its layout has run.
QStringList cuts(const QLabel &label, int needed, const QString &name) {
    QStringList found;
    if (!label.isVisible())
        return {name + QStringLiteral(" is not shown")};
    if (label.height() < needed)
        found << QStringLiteral("%1 is %2 px tall, its text needs %3").arg(name).arg(label.height()).arg(needed);
    for (const QWidget *holder = label.parentWidget(); holder && !holder->isWindow(); holder = holder->parentWidget())
        if (holder->parentWidget() && holder->parentWidget()->inherits("QAbstractScrollArea"))
            return found; // a viewport: the rest scrolls into view
        else if (label.mapTo(holder, QPoint(0, label.height())).y() > holder->height())
            found << QStringLiteral("%1 ends %2 px below %3 %4 (%5 px tall)")
                         .arg(name)
                         .arg(label.mapTo(holder, QPoint(0, label.height())).y() - holder->height())
                         .arg(QString::fromLatin1(holder->metaObject()->className()), holder->objectName())
                         .arg(holder->height());
    return found;
}

QStringList lines(const QString &text) { return text.split(u'\n'); }

template <typename T>
T *shownChild(QWidget &window) {
    for (T *candidate : window.findChildren<T *>())
        if (candidate->isVisible())
            return candidate;
    return nullptr;
}

} // namespace

TEST(GradleFailureInWindow, TheWholeReasonShowsInTheLibraryTabTheJobAndTheHistory) {
    const double largest = VeskTextScale::steps.back();
    const struct {
        const char *capture;
        QByteArray ending;
        double textScale;
        QStringList reason; // lines every place shows, each whole
    } cases[] = {
        {"gradle-4.4.1-plugins-block-dependencies.txt", "", 1.0,
         {QStringLiteral("Could not compile build file '/tmp/gradle-captures/Ledger/app/build.gradle'."),
          QStringLiteral("build file '/tmp/gradle-captures/Ledger/app/build.gradle': 2: only id(String) method calls allowed in plugins "
                         "{} script block"),
          QStringLiteral("alias(libs.plugins.android.application)"), QStringLiteral("1 error")}},
        {"gradle-4.4.1-plugins-block.txt", "", largest,
         {QStringLiteral("build file '/tmp/gradle-captures/Ledger/app/build.gradle': 2: only id(String) method calls allowed in plugins "
                         "{} script block"),
          QStringLiteral("1 error")}},
        {"gradle-4.4.1-task-file-not-found.txt", "", 1.0,
         {QStringLiteral("> java.io.FileNotFoundException: /tmp/gradle-captures/Mosaic/app/keystore/paid-release.jks (No such file or "
                         "directory)")}},
        {"gradle-4.4.1-sigkill.txt", "FAKE_MODE=kill\n", 1.0,
         {QStringLiteral("강제로 종료되었습니다 (SIGKILL). 메모리가 모자라면 시스템이 이렇게 끝냅니다.")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.capture);
        ScreenRig::ScreenWorld world;
        world.defaults.setNumber(VeskSettings::textScaleKey, c.textScale);
        const QString root = projectPlayingBack(world.dir.path(), QString::fromUtf8(c.capture), c.ending);
        LibraryProjectController &projects = world.context->libraryProject();
        projects.open(AppPlatform::android, root);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !projects.isLoading(AppPlatform::android); }, 30000));
        ASSERT_TRUE(projects.android() && !projects.android()->javaHome.isEmpty()) << projects.error(AppPlatform::android).toStdString();

        ScreenRig::Shown shown = ScreenRig::workspace(world, AppPlatform::android, RootTab::library);
        ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000));
        auto &window = static_cast<MainWindow &>(*shown.windows.front());
        ASSERT_EQ(window.size(), ScreenRig::mainWindowSize);
        const QString picture = QStringLiteral("gradle-failure-") + QString::fromUtf8(c.capture).section(u'.', 0, -2) +
                                (c.textScale > 1 ? QStringLiteral("-largest-text") : QString());

        // The library tab's run of the module's dependencies.
        GradleRunPanel *panel = nullptr;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return (panel = shownChild<GradleRunPanel>(window)) && panel->runButton()->isEnabled(); },
                                           30000));
        panel->runButton()->click();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !world.context->dependencies().android().isResolving; }, 60000));
        VeskSelectableText &status = *panel->status();
        for (const QString &line : c.reason)
            EXPECT_TRUE(lines(status.text()).contains(line)) << line.toStdString() << "\nin the library tab's\n" << status.text().toStdString();
        EXPECT_EQ(status.color(), VeskTint(VeskColor::bad));
        const auto neededBy = [](const VeskSelectableText &shownText, double points) {
            VeskSelectableText whole(shownText.text(), points, QFont::Normal, VeskColor::bad);
            whole.setFontSpec(points, QFont::Normal, true);
            return whole.heightForWidth(shownText.width());
        };
        QStringList found;
        TestSupport::waitUntil([&] { return (found = cuts(status, neededBy(status, 11), QStringLiteral("the status"))).isEmpty(); }, 5000);
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
        ScreenRig::savePicture(window, picture + QStringLiteral("-library"));

        // The same project built: the job fails with the same reason.
        APKJobSpec spec;
        spec.gradleRootPath = root;
        spec.module = QStringLiteral("app");
        spec.buildType = QStringLiteral("release");
        spec.product = APKBuildProduct::aab;
        spec.javaHome = projects.android()->javaHome;
        spec.jvmMajor = 17;
        spec.outputFolderPath = world.dir.filePath(QStringLiteral("out"));
        spec.notify = false;
        spec.revealInFinder = false;
        IPAJobQueue &queue = world.context->jobQueue();
        // As the program does once its window first shows: finished builds go to the history.
        queue.setHistory(&world.context->history());
        const QUuid id = queue.enqueue(ArchiveJobSpec(spec));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return IPAJobStatuses::isFinished(queue.job(id)->status); }, 60000));
        const IPAJob job = *queue.job(id);
        ASSERT_EQ(job.status, IPAJobStatus::failed);
        for (const QString &line : c.reason)
            EXPECT_TRUE(lines(job.errorMessage.text()).contains(line) || lines(job.errorMessage.text()).first().contains(line))
                << line.toStdString() << "\nin the job's\n" << job.errorMessage.text().toStdString();
        // The queue's sheet, over the build tab as the queue button opens it.
        window.rootView()->navigation().selectTab(RootTab::build);
        ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000));
        world.context->setQueuePresented(true);
        queue.setSelectedJobID(id);
        VeskSelectableText *failure = nullptr;
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QWidget *box = nullptr;
            for (QWidget *candidate : window.findChildren<QWidget *>(QStringLiteral("failureBox")))
                if (candidate->isVisible())
                    box = candidate;
            failure = box ? box->findChild<VeskSelectableText *>() : nullptr;
            return failure && failure->text() == job.errorMessage.text();
        }, 30000));
        const auto jobNeeds = [&] {
            VeskSelectableText whole(failure->text(), 12, QFont::Normal, VeskColor::ink);
            return whole.heightForWidth(failure->width());
        };
        TestSupport::waitUntil([&] { return (found = cuts(*failure, jobNeeds(), QStringLiteral("the job's failure"))).isEmpty(); }, 5000);
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
        ScreenRig::savePicture(*failure->window(), picture + QStringLiteral("-job"));
        world.context->setQueuePresented(false);

        // Its history record, opened on the history tab.
        ASSERT_TRUE(job.historyRecordID);
        BuildHistoryStore &history = world.context->history();
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return std::any_of(history.records().cbegin(), history.records().cend(),
                               [&](const BuildRecord &r) { return r.id == *job.historyRecordID; });
        }, 30000));
        window.rootView()->navigation().selectTab(RootTab::history);
        BuildHistoryView *historyView = nullptr;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return (historyView = shownChild<BuildHistoryView>(window)) != nullptr; }, 30000));
        historyView->selectRecord(*job.historyRecordID);
        QLabel *error = nullptr;
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            HistoryDetailPane *pane = shownChild<HistoryDetailPane>(window);
            error = nullptr;
            if (pane)
                for (QLabel *label : pane->findChildren<QLabel *>())
                    if (label->text() == job.errorMessage.text().toHtmlEscaped() || label->text() == job.errorMessage.text())
                        error = label;
            return error && error->isVisible();
        }, 30000)) << "no history detail shows the job's error";
        TestSupport::waitUntil([&] {
            return (found = cuts(*error, error->heightForWidth(error->width()), QStringLiteral("the history's error"))).isEmpty();
        }, 5000);
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
        ScreenRig::savePicture(window, picture + QStringLiteral("-history"));
    }
}
