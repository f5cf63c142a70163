// The inspect tab: its controller's states, generations, toast and download-size estimate, and
// the tab itself rendered with real inspections of an APK, an AAB and an IPA.

#include "inspection/ArtifactCheckController.h"
#include "inspection/ArtifactInspector.h"
#include "inspection/InspectionSettings.h"
#include "inspection/views/ArtifactCheckView.h"
#include "inspection/views/InspectionGroupsLayout.h"
#include "app/InspectionServices.h"

#include "QtPrinters.h"
#include "history/BuildRecord.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/WorkQueue.h"
#include "support/HeldGates.h"
#include "support/ManualTimers.h"
#include "support/TestSupport.h"
#include "support/kit/KitSettingsFixture.h"
#include "support/inspection/AndroidFixtures.h"
#include "support/inspection/TestZipWriter.h"
#include "support/ios/ProfileFixtures.h"
#include "ui/VeskAccessible.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLayout>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using Controller = ArtifactCheckController;
using State = Controller::State;

namespace {

ArtifactInspection made(const QString &path) {
    ArtifactInspection inspection = ArtifactInspection::create(AppPlatform::android, path, 1);
    inspection.recordRawOutput(QStringLiteral("aapt2"), QStringLiteral("package: name='x'"));
    return inspection;
}

} // namespace

TEST(ArtifactCheckTab, RefusalsGenerationsAndTheNewestResult) {
    auto timers = std::make_shared<ManualTimers>();
    // Each inspection waits for its own release, so the test decides which one ends first.
    HeldGates gates(2);
    enum { first, second };
    Controller controller(
        [gates](const QString &path) {
            return [gates, path] {
                gates.pass(path.contains(QStringLiteral("first")) ? first : second);
                if (path.contains(QStringLiteral("broken")))
                    throw InspectError::artifactMissing(path);
                return made(path);
            };
        },
        {}, timers);

    EXPECT_EQ(controller.state(AppPlatform::ios).kind, State::Kind::idle);
    EXPECT_FALSE(controller.isRunning(AppPlatform::ios));
    controller.inspect(QStringLiteral("/x/App.ipa"), AppPlatform::android);
    EXPECT_EQ(controller.state(AppPlatform::android),
              State::failed(QStringLiteral("/x/App.ipa"), QStringLiteral("Android 산출물 검사는 .apk · .aab 파일만 받습니다: App.ipa")));
    // A refusal makes whatever ran before it stale, as a new inspection does.
    EXPECT_EQ(controller.generation(AppPlatform::android), 1);
    EXPECT_FALSE(Controller::fileKindMessage(QStringLiteral("/x/App.IPA"), AppPlatform::ios));

    controller.inspect(QStringLiteral("/x/first.apk"), AppPlatform::android);
    controller.inspect(QStringLiteral("/x/second.aab"), AppPlatform::android);
    EXPECT_EQ(controller.generation(AppPlatform::android), 3);
    EXPECT_TRUE(controller.isRunning(AppPlatform::android));
    EXPECT_EQ(controller.state(AppPlatform::ios).kind, State::Kind::idle);
    gates.open(second);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.state(AppPlatform::android).kind == State::Kind::finished; }));
    gates.open(first);
    // The older request ends last; its result is dropped.
    WorkQueue::waiting().waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(controller.state(AppPlatform::android).path(), QStringLiteral("/x/second.aab"));

    controller.inspect(QStringLiteral("/x/broken-second.apk"), AppPlatform::android);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller.isRunning(AppPlatform::android); }));
    EXPECT_EQ(controller.state(AppPlatform::android),
              State::failed(QStringLiteral("/x/broken-second.apk"), QStringLiteral("산출물 파일이 없습니다: /x/broken-second.apk")));

    EXPECT_EQ(InspectionSettings::playMinTargetSdk.accepted(0), 36);
    EXPECT_EQ(InspectionSettings::playMinTargetSdk.accepted(-5), 36);
    EXPECT_EQ(InspectionSettings::playMinTargetSdk.accepted(34), 34);
    EXPECT_FALSE(Controller::openRequest({{QStringLiteral("path"), QStringLiteral("/a.apk")}, {QStringLiteral("platform"), QStringLiteral("Android")}}));
}

// A file the tab refuses replaces what it showed, and the inspection still running for the
// earlier file, ending after the refusal, does not bring that file back.
TEST(ArtifactCheckTab, ARefusedDropStaysOverTheInspectionItInterrupted) {
    HeldGates release(1);
    Controller controller(
        [release](const QString &path) {
            return [release, path] {
                release.pass(0);
                return made(path);
            };
        },
        {}, std::make_shared<ManualTimers>());
    controller.inspect(QStringLiteral("/x/first.apk"), AppPlatform::android);
    ASSERT_TRUE(controller.isRunning(AppPlatform::android));
    controller.inspect(QStringLiteral("/x/notes.txt"), AppPlatform::android);
    const State refusal =
        State::failed(QStringLiteral("/x/notes.txt"), QStringLiteral("Android 산출물 검사는 .apk · .aab 파일만 받습니다: notes.txt"));
    EXPECT_EQ(controller.state(AppPlatform::android), refusal);
    release.open(0);
    WorkQueue::waiting().waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(controller.state(AppPlatform::android), refusal);

    // A later inspection is shown as ever.
    controller.inspect(QStringLiteral("/x/second.apk"), AppPlatform::android);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller.isRunning(AppPlatform::android); }));
    EXPECT_EQ(controller.state(AppPlatform::android).path(), QStringLiteral("/x/second.apk"));
}

TEST(ArtifactCheckTab, CopyToastAndDownloadSize) {
    auto timers = std::make_shared<ManualTimers>();
    HeldGates estimate(1);
    int estimates = 0;
    Controller controller([](const QString &path) { return [path] { return made(path); }; },
                          [&](const QString &) {
                              ++estimates;
                              return [estimate] {
                                  estimate.pass(0);
                                  return AndroidArtifactDetails::DownloadSize{100, 200};
                              };
                          },
                          timers);
    QString clipboard;
    controller.setClipboardWriter([&](const QString &text) { clipboard = text; });

    controller.inspect(QStringLiteral("/x/app.apk"), AppPlatform::android);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller.isRunning(AppPlatform::android); }));
    controller.estimateDownloadSize(); // an APK has no download-size estimate
    EXPECT_EQ(controller.downloadSizeState().kind, Controller::DownloadSizeState::Kind::idle);

    controller.copyRawOutput(AppPlatform::android);
    EXPECT_TRUE(clipboard.contains(QStringLiteral("package: name='x'")));
    EXPECT_EQ(controller.toastMessage(), QStringLiteral("원본 출력 복사됨"));
    timers->advance(std::chrono::milliseconds(1000));
    controller.showToast(QStringLiteral("second"));
    timers->advance(std::chrono::milliseconds(900)); // the first toast's time is up, not the second's
    EXPECT_EQ(controller.toastMessage(), QStringLiteral("second"));
    timers->advance(std::chrono::milliseconds(900));
    EXPECT_EQ(controller.toastMessage(), QString());

    controller.inspect(QStringLiteral("/x/app.AAB"), AppPlatform::android);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller.isRunning(AppPlatform::android); }));
    controller.estimateDownloadSize();
    controller.estimateDownloadSize();
    EXPECT_EQ(controller.downloadSizeState().kind, Controller::DownloadSizeState::Kind::estimating);
    // A new Android inspection orphans the estimate.
    controller.inspect(QStringLiteral("/x/other.aab"), AppPlatform::android);
    EXPECT_EQ(controller.downloadSizeState().kind, Controller::DownloadSizeState::Kind::idle);
    estimate.open(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller.isRunning(AppPlatform::android); }));
    WorkQueue::waiting().waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller.state(AppPlatform::android).inspection->android);
    EXPECT_EQ(estimates, 1);

    controller.estimateDownloadSize();
    estimate.open(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.downloadSizeState().kind == Controller::DownloadSizeState::Kind::idle; }));
    EXPECT_EQ(controller.state(AppPlatform::android).inspection->android->downloadSize,
              (AndroidArtifactDetails::DownloadSize{100, 200}));
}

TEST(ArtifactCheckTab, RecentBuildsAndExtensions) {
    EXPECT_EQ(ArtifactCheckView::extensionsText(AppPlatform::ios), QStringLiteral("IPA"));
    EXPECT_EQ(ArtifactCheckView::extensionsText(AppPlatform::android), QStringLiteral("APK · AAB"));
    QTemporaryDir dir;
    QList<BuildRecord> records;
    auto record = [&](const QString &name, BuildRecord::Result result = BuildRecord::Result::succeeded, bool exists = true) {
        BuildRecord r;
        r.id = QUuid::createUuid();
        r.platform = AppPlatform::android;
        r.result = result;
        r.artifactPath = name.isEmpty() ? QString() : dir.filePath(name);
        if (exists && !name.isEmpty())
            TestSupport::writeFile(r.artifactPath, "x");
        records << r;
    };
    for (int i = 0; i < 20; ++i)
        record(QStringLiteral("b%1.apk").arg(i));
    records.prepend(records.at(3)); // the same path twice: the newer record stays
    record(QStringLiteral("failed.apk"), BuildRecord::Result::failed);
    record(QStringLiteral("gone.aab"), BuildRecord::Result::succeeded, false);
    record(QStringLiteral("set.apks"));
    const QList<BuildRecord> recent = InspectionServices::recentBuilds(records, AppPlatform::android);
    ASSERT_EQ(recent.size(), 15);
    EXPECT_EQ(recent.first().artifactPath, dir.filePath(QStringLiteral("b3.apk")));
    EXPECT_EQ(recent.at(1).artifactPath, dir.filePath(QStringLiteral("b0.apk")));
}

namespace {

// The tab, laid out in a window as tall as it needs, grabbed to a PNG for a look.
QImage renderTab(ArtifactCheckView &view, const QString &name) {
    view.resize(900, 700);
    view.show();
    QApplication::processEvents();
    QWidget *content = view.scrollArea()->widget();
    const int height = content->layout()->totalHeightForWidth(900) > 0 ? content->layout()->totalHeightForWidth(900)
                                                                       : content->sizeHint().height();
    view.resize(900, std::max(height + 40, 700));
    QApplication::processEvents();
    const QImage image = view.grab().toImage();
    const QString folder = QDir::temp().filePath(QStringLiteral("dovenrik-inspection-views"));
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(name));
    return image;
}

QString fakeSDK(QTemporaryDir &dir) {
    const QString tools = dir.filePath(QStringLiteral("sdk/build-tools/34.0.0"));
    QDir().mkpath(tools);
    QFile::link(QStringLiteral("/usr/bin/aapt2"), tools + QStringLiteral("/aapt2"));
    QFile::link(QStringLiteral("/usr/bin/apksigner"), tools + QStringLiteral("/apksigner"));
    return dir.filePath(QStringLiteral("sdk"));
}

} // namespace

class ArtifactCheckTabView : public KitSettingsTest {};

TEST_F(ArtifactCheckTabView, RendersRealInspectionsAndStartsOneOnDrop) {
    const auto &fixtures = AndroidFixtures::artifacts();
    ASSERT_TRUE(fixtures.error.isEmpty()) << fixtures.error.toStdString();
    QTemporaryDir dir;
    const QString sdk = fakeSDK(dir);

    // An IPA with a CMS-signed profile; codesign is a stand-in.
    TestZipWriter zip;
    zip.add(QStringLiteral("Payload/App.app/Info.plist"),
            ProfileFixtures::xmlPlist({{"CFBundleIdentifier", "com.acme.app"}, {"CFBundleShortVersionString", "1.2"},
                                       {"CFBundleVersion", "7"}, {"CFBundleName", "Acme"}, {"MinimumOSVersion", "16.0"}}));
    zip.add(QStringLiteral("Payload/App.app/App"), TestZipWriter::u32(0xfeedfacf) + TestZipWriter::u32(0x0100000c) + QByteArray(40, '\0'));
    zip.add(QStringLiteral("Payload/App.app/embedded.mobileprovision"), ProfileFixtures::signedProfile(ProfileFixtures::Profile()));
    const QString ipa = dir.filePath(QStringLiteral("Acme.ipa"));
    TestSupport::writeFile(ipa, zip.finish());
    const InspectionToolPaths saved = InspectionToolPaths::current();
    InspectionToolPaths paths = saved;
    paths.codesign = TestSupport::supportPath(QStringLiteral("inspection/codesign"));
    paths.ditto.clear();
    InspectionToolPaths::setCurrent(paths);

    ArtifactInspector::Expectation expectation;
    expectation.playMinTargetSdk = 36;
    Controller controller([&](const QString &path) {
        return [&, path] {
            const QString extension = QFileInfo(path).suffix().toLower();
            if (extension == QLatin1String("ipa"))
                return ArtifactInspector::inspectIPA(path, expectation);
            if (extension == QLatin1String("apk"))
                return ArtifactInspector::inspectAPK(path, sdk, {}, expectation);
            return ArtifactInspector::inspectAAB(path, sdk, {}, std::nullopt, expectation);
        };
    });
    QString clipboard;
    controller.setClipboardWriter([&](const QString &text) { clipboard = text; });

    for (const double scale : {1.0, 1.5}) {
        defaults().setNumber("Dovenrik.textScale", scale);
        for (const auto &[platform, path] : {std::pair{AppPlatform::android, fixtures.apk}, std::pair{AppPlatform::android, fixtures.aab},
                                            std::pair{AppPlatform::ios, ipa}}) {
            ArtifactCheckView view(controller, {}, platform, defaults());
            // A drop starts the inspection.
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view.dropZone(), &enter);
            EXPECT_TRUE(enter.isAccepted());
            EXPECT_TRUE(view.dropZone()->isDropTargeted());
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view.dropZone(), &drop);
            EXPECT_FALSE(view.dropZone()->isDropTargeted());
            ASSERT_TRUE(controller.isRunning(platform)) << int(controller.state(platform).kind) << " "
                                                        << controller.state(platform).message.toStdString();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller.isRunning(platform); }, 120000));
            const State state = controller.state(platform);
            ASSERT_EQ(state.kind, State::Kind::finished) << state.message.toStdString();
            const QImage image = renderTab(view, QStringLiteral("inspect-tab-%1-%2.png")
                                                     .arg(QFileInfo(path).suffix(), QString::number(scale)));
            EXPECT_GT(image.height(), 700);
        }
    }
    InspectionToolPaths::setCurrent(saved);
}

// An inspection that ends is said in the window, wherever the focus waited: the file and what it
// found, or why it failed.
TEST_F(ArtifactCheckTabView, AnInspectionsEndIsSaid) {
    const struct {
        const char *path;
        QString said;
    } cases[] = {
        {"/x/first.apk", QStringLiteral("first.apk 검사 완료 · 오류 1개")},
        {"/x/broken.apk", QStringLiteral("검사 실패 · ") + InspectError::artifactMissing(QStringLiteral("/x/broken.apk")).message()},
    };
    for (const auto &c : cases) {
        Controller controller([](const QString &path) {
            return [path] {
                if (path.contains(QStringLiteral("broken")))
                    throw InspectError::artifactMissing(path);
                ArtifactInspection inspection = made(path);
                inspection.errors << StoredText(QStringLiteral("서명이 없습니다"));
                return inspection;
            };
        });
        ArtifactCheckView view(controller, {}, AppPlatform::android, defaults());
        controller.inspect(QString::fromLatin1(c.path), AppPlatform::android);
        EXPECT_EQ(VeskAccessible::lastAnnouncement(&view), QString()) << c.path << ": nothing while it runs";
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !controller.isRunning(AppPlatform::android); }));
        EXPECT_EQ(VeskAccessible::lastAnnouncement(&view), c.said) << c.path;
    }
}

namespace {

// The controls Tab visits from `from` until it reaches `until` (or comes round to `from`).
QList<QWidget *> tabRun(QWidget *from, QWidget *until) {
    QList<QWidget *> visited;
    // What a redraw replaced goes, and what it made shows, at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    from->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == until || now == from)
            break;
        visited << now;
    }
    return visited;
}

} // namespace

// A result is read with the keys as the eye reads it: Tab goes from 「파일 선택…」 into the result,
// not first to the window's toolbar made before it, and the keys on a control the result makes
// anew stay on it: 「다시 검사」 (off while the inspection runs, the keys wait on the result
// meanwhile) and a group tab. They went to the toolbar, or to nothing, and a screen reader's user
// heard nothing until Tab found the page again.
TEST_F(ArtifactCheckTabView, TheKeysReadTheResultInOrderAndStayOnWhatItMakesAnew) {
    Controller controller([](const QString &path) { return [path] { return made(path); }; });
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *view = new ArtifactCheckView(controller, {}, AppPlatform::android, defaults());
    column->addWidget(view);
    // The window's toolbar, made before any result.
    auto *toolbar = new QPushButton(QStringLiteral("테마"));
    column->addWidget(toolbar);
    window.resize(1000, 900);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto *picker = view->findChild<QAbstractButton *>();
    for (auto *button : view->findChildren<QAbstractButton *>())
        if (button->text() == QStringLiteral("파일 선택…"))
            picker = button;
    ASSERT_EQ(picker->text(), QStringLiteral("파일 선택…"));

    controller.inspect(QStringLiteral("/x/first.apk"), AppPlatform::android);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.state(AppPlatform::android).kind == State::Kind::finished; }));
    // The result made before goes at the next turn of the event loop.
    const auto control = [&](const QString &name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view->findChild<QWidget *>(name);
    };
    const auto readInOrder = [&](const char *when) {
        const QList<QWidget *> run = tabRun(picker, toolbar);
        ASSERT_FALSE(run.isEmpty()) << when;
        EXPECT_EQ(run.first(), control(QStringLiteral("revealArtifact"))) << when;
        EXPECT_EQ(QApplication::focusWidget(), toolbar) << when << ": the result comes before the toolbar";
        for (QWidget *w : run)
            EXPECT_TRUE(view->isAncestorOf(w)) << when << ": " << w->metaObject()->className();
        QStringList tabs;
        for (QWidget *w : run)
            if (w->objectName().startsWith(QStringLiteral("groupTab-")))
                tabs << w->objectName();
        EXPECT_EQ(tabs, (QStringList{QStringLiteral("groupTab-app"), QStringLiteral("groupTab-signing"),
                                     QStringLiteral("groupTab-privacy"), QStringLiteral("groupTab-build")}))
            << when;
    };
    readInOrder("after the first inspection");
    // A group tab says the line under its title.
    auto *groups = view->findChild<InspectionGroupsLayout *>();
    ASSERT_NE(groups, nullptr);
    for (const InspectionGroupSummary &summary : groups->summaries())
        EXPECT_EQ(groups->tab(summary.group)->accessibleDescription(), summary.headline);

    // 「다시 검사」 by the keys: the result is made anew twice, and the keys end where they were.
    control(QStringLiteral("inspectAgain"))->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control(QStringLiteral("inspectAgain")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(controller.isRunning(AppPlatform::android));
    EXPECT_EQ(QApplication::focusWidget(), control(QStringLiteral("revealArtifact"))) << "waiting while it runs";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return controller.state(AppPlatform::android).kind == State::Kind::finished; }));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("inspectAgain"));

    // A group chosen by the keys: the tabs are made anew, the keys stay on the chosen one, and
    // go to no other control on the way (a screen reader says each).
    control(QStringLiteral("groupTab-signing"))->setFocus(Qt::TabFocusReason);
    QStringList handedTo;
    const QMetaObject::Connection watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget *, QWidget *now) {
        if (now)
            handedTo << now->objectName();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QObject::disconnect(watch);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("groupTab-signing"));
    EXPECT_EQ(handedTo, QStringList{QStringLiteral("groupTab-signing")});
    readInOrder("after a group was chosen");
}
