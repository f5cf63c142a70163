// Every built screen, checked as a user sees it: at each of the seven text sizes, in light and in
// dark, in the 1280×860 main window (or its own window), opened afresh and changed live. The
// layout audit (tests/support/kit/LayoutAudit) fails on a clipped or overlapping widget, a cut
// short label and a symbol drawn from a text font; the menus it reads item by item.
//
// A new screen is one more entry in screens() below: a name and a function that brings the
// screen on screen in a ScreenWorld and returns the windows (and menus) to check. Set
// DOVENRIK_SCREENSHOT_DIR to keep a picture of every combination.

#include "support/AccessibleNames.h"
#include "support/LayoutWatch.h"
#include "support/ShownTexts.h"
#include "support/kit/LayoutAudit.h"

#include "PlayPageScreens.h"
#include "PortalScreens.h"

#include "android/APKFormController.h"
#include "android/views/APKExportFormView.h"
#include "app/AppContext.h"
#include "app/AppLanguage.h"
#include "credentials/KeyVault.h"
#include "ios/views/ExportFormView.h"
#include "support/ios/XcodeProjectBuilder.h"
#include "app/AppUpdater.h"
#include "app/RootNavigation.h"
#include "app/RootTabs.h"
#include "app/views/AppPages.h"
#include "app/views/AboutBox.h"
#include "app/views/DovenrikApp.h"
#include "app/views/LanguageMenu.h"
#include "app/views/QuitGuard.h"
#include "platform/SoftwareUpdater.h"
#include "platform/SystemErrorText.h"
#include "platform/UnreadableFiles.h"
#include "app/views/MainWindow.h"
#include "app/views/RootView.h"
#include "app/views/SettingsWindow.h"
#include "dependencies/DependencyController.h"
#include "dependencies/DependencyGradleTree.h"
#include "dependencies/LibraryProjectController.h"
#include "dependencies/views/DependencyListView.h"
#include "ios/IPAFormController.h"
#include "ios/IPAFormSigning.h"
#include "app/views/ShellStyle.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "appstoreconnect/views/AppleAPIKeyManagerView.h"
#include "appstoreconnect/views/AppleAPIKeysPage.h"
#include "credentials/views/PlayServiceAccountKeyGuide.h"
#include "devices/DeviceInstaller.h"
#include "feedback/FeedbackMail.h"
#include "feedback/FeedbackMailOpening.h"
#include "feedback/views/FeedbackMailView.h"
#include "history/HistoryDeletion.h"
#include "history/BuildHistoryStore.h"
#include "history/HistoryTestUtil.h"
#include "history/views/BuildHistoryView.h"
#include "history/views/HistoryPage.h"
#include "inspection/views/InspectionGroupsLayout.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/JobPostProcessing.h"
#include "jobs/JobQueueFakes.h"
#include "jobs/views/JobQueueInstallPopover.h"
#include "jobs/views/BuildPage.h"
#include "jobs/views/JobQueueView.h"
#include "jobspec/ArchiveJobSpec.h"
#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "news/NewsDownload.h"
#include "news/NewsStore.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "provisioning/ProfileLibraryController.h"
#include "provisioning/views/ProfileCompareView.h"
#include "provisioning/views/ProfileLibraryView.h"
#include "provisioning/views/ProfilePackageList.h"
#include "provisioning/views/ProfilesTabPage.h"
#include "support/TestSupport.h"
#include "support/ManualTimers.h"
#include "support/inspection/InspectionSamples.h"
#include "support/jobs/QueuePanelSeeds.h"
#include "storeimages/views/ImageFitSheet.h"
#include "ota/OTAGeneratorController.h"
#include "support/inspection/TestZipWriter.h"
#include "support/ios/ProfileFixtures.h"
#include "screens/BuildFormScreens.h"
#include "screens/ScreenRig.h"
#include "screens/ScreenWorld.h"
#include "screens/TestFlightBuildScreens.h"
#include "screens/PlayWorkScreens.h"
#include "screens/StorePageScreens.h"
#include "screens/PlayScreens.h"
#include "screens/StoreScreens.h"
#include "screens/TestFlightFeedbackScreens.h"
#include "screens/TestFlightGroupScreens.h"
#include "storeimages/views/StoreImagesPage.h"
#include "ui/DeferredContent.h"
#include "ui/FloatingTabBar.h"
#include "ui/PlatformSwitcher.h"
#include "ui/VeskSelection.h"
#include "ui/VeskDialog.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskTextBox.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QKeyEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

namespace {

using ScreenRig::appearanceName;
using ScreenRig::check;
using ScreenRig::deferredContentLoaded;
using ScreenRig::languageFromEnvironment;
using ScreenRig::mainWindow;
using ScreenRig::mainWindowSize;
using ScreenRig::savePicture;
using ScreenRig::ScreenWorld;
using ScreenRig::Shown;
using ScreenRig::workspace;

struct Screen {
    QString name;
    std::function<Shown(ScreenWorld &)> open;
};

// Screens checked again in the smallest main window the program allows, where right-hand
// columns are the first to run out of room.
bool checkedInTheSmallestWindow(const QString &name) {
    static const QStringList names{
        QStringLiteral("ios-profiles-library"),
        QStringLiteral("ios-profiles-library-several"),
        QStringLiteral("portal-profiles"),
        QStringLiteral("store-page-text"),
        QStringLiteral("store-page-screenshots-emptied"),
        QStringLiteral("store-submit"),
        QStringLiteral("android-store-home"),
        QStringLiteral("android-store-images-emptied"),
        QStringLiteral("android-store-images-forty-languages"),
        QStringLiteral("store-page-screenshots-forty-languages"),
        QStringLiteral("android-library"),
        QStringLiteral("android-library-tree"),
        QStringLiteral("ios-library"),
        QStringLiteral("ios-cleanup"),
        QStringLiteral("ios-ota-result"),
        QStringLiteral("ios-profiles-package-kinds"),
    };
    return names.contains(name);
}

// The Android library tab on a small Gradle module of its own: remote libraries with long
// coordinates, a plugin and a local jar, chosen as the library's own project.
Shown library(ScreenWorld &world) {
    const QString root = world.dir.filePath(QStringLiteral("library-project"));
    TestSupport::writeFile(root + QStringLiteral("/settings.gradle"), "include ':app'\n");
    TestSupport::writeFile(root + QStringLiteral("/app/build.gradle"),
                           "plugins { id 'com.android.application' }\n"
                           "dependencies {\n"
                           "    implementation 'com.squareup.okhttp3:okhttp:4.11.0'\n"
                           "    implementation 'androidx.constraintlayout:constraintlayout-compose:1.1.0-alpha13'\n"
                           "    implementation 'com.google.firebase:firebase-crashlytics-ktx:18.6.0'\n"
                           "    implementation files('libs/vendor-analytics-sdk-2.1.0.jar')\n"
                           "}\n");
    TestSupport::writeFile(root + QStringLiteral("/app/libs/vendor-analytics-sdk-2.1.0.jar"), "PK");
    AppContext *context = world.context.get();
    Shown shown = workspace(world, AppPlatform::android, RootTab::library,
                            [context, root](MainWindow &) { context->libraryProject().open(AppPlatform::android, root); });
    shown.settled = [inner = shown.settled, context] {
        const DependencyPlatformState &state = context->dependencies().android();
        return inner() && !context->libraryProject().isLoading(AppPlatform::android) && !state.isLoading
               && !state.dependencies.isEmpty();
    };
    return shown;
}

// What the Android library's module fixture above printed for Gradle's dependencies task.
const QByteArray libraryGradleReport = "releaseRuntimeClasspath - Resolved configuration for runtime for variant: release\n"
                                       "+--- com.squareup.okhttp3:okhttp:4.11.0\n"
                                       "|    +--- com.squareup.okio:okio:3.2.0\n"
                                       "|    |    \\--- com.squareup.okio:okio-jvm:3.2.0\n"
                                       "|    \\--- org.jetbrains.kotlin:kotlin-stdlib:1.6.20 -> 1.9.0\n"
                                       "+--- com.google.firebase:firebase-crashlytics-ktx:18.6.0\n"
                                       "|    \\--- org.jetbrains.kotlin:kotlin-stdlib:1.9.0\n"
                                       "\\--- org.jetbrains.kotlin:kotlin-stdlib:1.9.0\n";

// The Android library after a Gradle run of its module, with pick applied once to the page: a
// library's details with its relations, or a direct dependency's tree.
Shown libraryAfterGradleRun(ScreenWorld &world, std::function<void(DependencyListView &)> pick) {
    const QString root = world.dir.filePath(QStringLiteral("library-project"));
    TestSupport::writeFile(root + QStringLiteral("/report.txt"), libraryGradleReport);
    TestSupport::writeFile(root + QStringLiteral("/gradlew"), "#!/bin/sh\ncat \"$(dirname \"$0\")/report.txt\"\n");
    QFile::setPermissions(root + QStringLiteral("/gradlew"),
                          QFile::permissions(root + QStringLiteral("/gradlew")) | QFile::ExeOwner);
    Shown shown = library(world);
    MainWindow *w = static_cast<MainWindow *>(shown.windows.front().get());
    AppContext *context = world.context.get();
    shown.settled = [w, context, pick, scanned = shown.settled, started = false, picked = false]() mutable {
        if (!scanned())
            return false;
        DependencyController &dependencies = context->dependencies();
        if (!started) {
            LibraryTarget target = context->libraryProject().resolveTarget(AppPlatform::android, context->ipaForm().state(),
                                                                           context->apkForm().state());
            target.buildType = QStringLiteral("release");
            target.flavor.clear();
            dependencies.gradleTree().startGradleRun(target);
            started = true;
        }
        if (dependencies.android().isResolving || !dependencies.android().hasResolved)
            return false;
        auto *page = qobject_cast<DependencyListView *>(w->rootView()->page({AppPlatform::android, RootTab::library}));
        if (!page)
            return false;
        if (!picked) {
            pick(*page);
            picked = true;
        }
        return true;
    };
    return shown;
}

// The iOS library on a small Xcode project: two remote Swift packages pinned in
// Package.resolved, a local package and a CocoaPods pod.
Shown iosLibrary(ScreenWorld &world) {
    const QString root = world.dir.filePath(QStringLiteral("ios-library-project"));
    TestSupport::writeFile(
        root + QStringLiteral("/Mosaic.xcodeproj/project.pbxproj"),
        "// !$*UTF8*$!\n{\n\tobjects = {\n"
        "\t\t2A0000000000000000000001 /* XCLocalSwiftPackageReference \"Packages/Networking\" */ = {\n"
        "\t\t\tisa = XCLocalSwiftPackageReference;\n\t\t\trelativePath = \"Packages/Networking\";\n\t\t};\n"
        "\t\t8D1A2B3C4D5E6F7081929394 /* XCRemoteSwiftPackageReference \"Alamofire\" */ = {\n"
        "\t\t\tisa = XCRemoteSwiftPackageReference;\n"
        "\t\t\trepositoryURL = \"https://github.com/Alamofire/Alamofire.git\";\n"
        "\t\t\trequirement = {\n\t\t\t\tkind = upToNextMajorVersion;\n\t\t\t\tminimumVersion = 5.8.0;\n\t\t\t};\n\t\t};\n"
        "\t\t1B2C3D4E5F60718293A4B5C6 /* XCRemoteSwiftPackageReference \"firebase-ios-sdk\" */ = {\n"
        "\t\t\tisa = XCRemoteSwiftPackageReference;\n"
        "\t\t\trepositoryURL = \"https://github.com/firebase/firebase-ios-sdk\";\n"
        "\t\t\trequirement = {\n\t\t\t\tkind = exactVersion;\n\t\t\t\tversion = 10.24.0;\n\t\t\t};\n\t\t};\n"
        "\t};\n\trootObject = 0;\n}\n");
    TestSupport::writeFile(
        root + QStringLiteral("/Mosaic.xcodeproj/project.xcworkspace/xcshareddata/swiftpm/Package.resolved"),
        R"json({ "pins" : [
  { "identity" : "alamofire", "kind" : "remoteSourceControl",
    "location" : "https://github.com/Alamofire/Alamofire.git",
    "state" : { "revision" : "f455c2975872ccd2d9c81594c658af65716e9b9a", "version" : "5.9.1" } },
  { "identity" : "firebase-ios-sdk", "kind" : "remoteSourceControl",
    "location" : "https://github.com/firebase/firebase-ios-sdk",
    "state" : { "revision" : "42eae77a0af79e9c3f41df04a23c76f05cfdcc07", "version" : "10.24.0" } }
], "version" : 2 })json");
    TestSupport::writeFile(root + QStringLiteral("/Podfile.lock"),
                           "PODS:\n  - GoogleMaps (8.4.0)\n\nDEPENDENCIES:\n  - GoogleMaps\n\nCOCOAPODS: 1.15.2\n");
    AppContext *context = world.context.get();
    Shown shown = workspace(world, AppPlatform::ios, RootTab::library,
                            [context, root](MainWindow &) { context->libraryProject().open(AppPlatform::ios, root); });
    shown.settled = [inner = shown.settled, context] {
        const DependencyPlatformState &state = context->dependencies().ios();
        return inner() && !context->libraryProject().isLoading(AppPlatform::ios) && !state.isLoading
               && !state.dependencies.isEmpty();
    };
    return shown;
}

BuildHistoryView *historyView(MainWindow &w, AppPlatform platform) {
    auto *page = qobject_cast<HistoryPage *>(w.rootView()->page({platform, RootTab::history}));
    return page ? page->view() : nullptr;
}

Shown history(ScreenWorld &world, AppPlatform platform, QUuid selection) {
    Shown shown = workspace(world, platform, RootTab::history,
                            [selection, platform](MainWindow &w) { historyView(w, platform)->selectRecord(selection); });
    MainWindow *w = static_cast<MainWindow *>(shown.windows.front().get());
    auto mounted = shown.settled;
    shown.settled = [w, platform, mounted]() mutable {
        if (!mounted())
            return false;
        BuildHistoryView *view = historyView(*w, platform);
        return view && view->detailFileFlags().has_value();
    };
    return shown;
}

// The news page of the main window on one channel, once the feed has arrived.
Shown news(ScreenWorld &world, NewsChannel channel) {
    auto window = mainWindow(world);
    MainWindow *w = window.get();
    w->rootView()->navigation().openNews();
    w->rootView()->navigation().setNewsChannel(channel);
    NewsStore *store = &world.context->news();
    Shown shown;
    // The page asks for the feed when it comes on screen: no download has been made yet.
    shown.settled = [store] {
        return store->state() == NewsStore::LoadState::idle && !store->feed().items().isEmpty();
    };
    shown.windows.push_back(std::move(window));
    return shown;
}

// An inspection result in its group cards, opened on its first card with a problem, in a
// scrolling window of the main window's size as the inspect tab holds it.
Shown inspectionGroups(ScreenWorld &world, const ArtifactInspection &inspection) {
    auto window = std::make_unique<QScrollArea>();
    window->setWidgetResizable(true);
    window->setWidget(new InspectionGroupsLayout(inspection, InspectionGroupsLayout::DownloadSizeState(), [] {},
                                                 world.defaults));
    window->resize(mainWindowSize);
    window->show();
    Shown shown;
    shown.windows.push_back(std::move(window));
    return shown;
}


// The fit sheet for the second of three screenshots that need review, a picture too small for
// an iPad size: notes, the size picker, the remaining checkbox, both warnings.

Shown imageFitSheet(ScreenWorld &world) {
    QImage picture(1290, 2796, QImage::Format_RGB32);
    picture.fill(QColor(70, 130, 180));
    ImageFitRequest request;
    request.id = QUuid::createUuid();
    request.name = QStringLiteral("IMG_2041 홈 화면 스크린샷.png");
    request.path = world.dir.filePath(QStringLiteral("original-IMG_2041.png"));
    picture.save(request.path);
    request.originalSize = {1290, 2796};
    request.edit.candidates = {{2048, 2732}, {2732, 2048}};
    request.edit.suggested = {2048, 2732};
    request.edit.notes = {QStringLiteral("1290×2796 는 iPad 13″ 에 맞지 않습니다. 크기를 골라 맞추세요.")};
    request.edit.format = ImageFitFormat::jpeg;
    request.rule.name = QStringLiteral("iPad 13″");
    request.rule.isIPad = true;
    request.position = 2;
    request.total = 3;
    request.remaining = 1;
    auto sheet = std::make_unique<ImageFitSheet>(request, ImageFitSheet::FitAction(), [] {}, [] {});
    sheet->zoomSlider()->setValue(180);
    ImageFitSheet *shownSheet = sheet.get();
    sheet->show();
    Shown shown;
    shown.settled = [shownSheet] { return shownSheet->previewLoaded(); };
    shown.windows.push_back(std::move(sheet));
    return shown;
}

// The feedback window with a title, a line of text and a notice, so every row is filled.
Shown feedback(ScreenWorld &world) {
    FeedbackMail::MailEnvironment environment;
    environment.settings.address = QStringLiteral("feedback@example.com");
    environment.bundleInfo = {{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("2.3.0")},
                              {QStringLiteral("CFBundleVersion"), QStringLiteral("118")}};
    environment.openURL = [](const QUrl &) { return true; };
    environment.defaultMailAppTakesComposedMail = [] { return false; };
    environment.copyToPasteboard = [](const FeedbackRichText &, const QString &) {};
    auto view = std::make_unique<FeedbackMailView>(world.defaults, environment, world.dir.filePath(QStringLiteral("drafts")));
    view->show();
    // Typed as a user types it: Korean has no key codes, only text.
    for (const QChar c : QStringLiteral("빌드 기록을 CSV 로 내보내면 한글이 깨집니다")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(view->titleField(), &press);
    }
    view->openMail(FeedbackMail::MailClient::gmail);
    Shown shown;
    shown.windows.push_back(std::move(view));
    return shown;
}

// The job-queue panel as its sheet shows it, with a running, a failed and a finished build,
// detailing the one pick chooses.
Shown jobQueue(ScreenWorld &world, std::function<QUuid(const QueuePanelSeeds::Seeded &)> pick) {
    IPAJobQueue &queue = world.context->jobQueue();
    // The queue meets its history as at start-up, and restores the saved list first, so the
    // restore cannot replace the seeds.
    if (!queue.history())
        queue.setHistory(&world.context->history());
    SyncWait::run(queue.attachHistory());
    const QueuePanelSeeds::Seeded seeded = QueuePanelSeeds::addPanelJobs(queue, world.dir.path());
    queue.setSelectedJobID(pick(seeded));
    auto view = std::make_unique<JobQueueView>(queue);
    view->setResignOpener([](const QUuid &, QWidget *) {});
    view->resize(960, 540);
    view->show();
    Shown shown;
    shown.windows.push_back(std::move(view));
    return shown;
}

// The device-install popover over a queue of its own whose device tools are fakes: a finished
// AAB build whose last install failed, an unusable phone listed beside a usable one.
Shown installPopover(ScreenWorld &world) {
    struct Held {
        std::shared_ptr<FakeInstaller> installer = std::make_shared<FakeInstaller>();
        std::shared_ptr<FakeSDKLocator> sdk = std::make_shared<FakeSDKLocator>();
        std::unique_ptr<BuildHistoryStore> history;
        std::unique_ptr<IPAJobQueue> queue;
        ~Held() {
            queue.reset();
            history->finishPendingWrites();
        }
    };
    auto held = std::make_shared<Held>();
    held->sdk->sdk = world.dir.filePath(QStringLiteral("sdk"));
    held->installer->androidDevices = {
        {.id = QStringLiteral("R58M12ABCDE"), .name = QStringLiteral("SM G973F"), .platform = AppPlatform::android,
         .osVersion = QStringLiteral("12"), .connection = QStringLiteral("USB"), .isAvailable = true,
         .udid = QStringLiteral("R58M12ABCDE"), .state = QStringLiteral("device")},
        {.id = QStringLiteral("0A1B2C"), .name = QStringLiteral("0A1B2C"), .platform = AppPlatform::android,
         .connection = QStringLiteral("USB"), .udid = QStringLiteral("0A1B2C"), .state = QStringLiteral("unauthorized")}};
    JobEngineServices services;
    services.installer = held->installer;
    services.sdkLocator = held->sdk;
    services.inspector = std::make_shared<FakeInspector>();
    services.timers = std::make_shared<ManualTimers>();
    held->history = std::make_unique<BuildHistoryStore>(
        world.dir.filePath(QStringLiteral("popover-history-") + QUuid::createUuid().toString(QUuid::WithoutBraces)));
    held->queue = std::make_unique<IPAJobQueue>(services);
    held->queue->setHistory(held->history.get());
    const QueuePanelSeeds::Seeded seeded = QueuePanelSeeds::addPanelJobs(*held->queue, world.dir.path());
    // The failure line in the program's own words, as the install writes it in the language shown.
    const QString failure =
        JobPostProcessing::installFailureLine(
            DeviceInstaller::adbInstallOutcome(QStringLiteral("Performing Streamed Install\n"
                                                              "adb: failed to install universal.apk: Failure "
                                                              "[INSTALL_FAILED_UPDATE_INCOMPATIBLE: Package "
                                                              "com.example.sprout signatures do not match]"),
                                               1)
                .value_or(QString()))
            .text();
    held->queue->updateJob(seeded.finished, [&failure](IPAJob &j) {
        j.installSucceeded = false;
        j.installOutput = QStringLiteral(
            "설치: SM G973F · Android 12 · USB\n· 설치: Sprout_4.11.0_41052.aab → R58M12ABCDE\n"
            "⚠️ 키스토어가 없어 디버그 키스토어로 서명합니다\n· bundletool build-apks --mode=universal\n"
            "· adb -s R58M12ABCDE install -r universal.apk\n") + failure + u'\n';
    });
    auto popover = std::make_unique<JobQueueInstallPopover>(*held->queue, seeded.finished, AppPlatform::android);
    popover->move(40, 40);
    popover->show();
    IPAJobQueue *queue = held->queue.get();
    Shown shown;
    shown.settled = [queue, id = seeded.finished] {
        return !queue->isListingDevices(AppPlatform::android) && !queue->deviceList(AppPlatform::android).isEmpty() &&
               queue->job(id)->installAvailability == InstallAvailability::available();
    };
    shown.keep = held;
    shown.windows.push_back(std::move(popover));
    return shown;
}

// The iOS side's API-keys tab once its deferred screen is built, with the given key sets stored;
// then, when given, does what a user does on it once.
Shown appleKeys(ScreenWorld &world, const QList<AppleConnectCredentials> &keySets,
                std::function<void(AppleAPIKeyManagerView &)> then = {}) {
    AppleConnectStore::saveKeySets(keySets, world.defaults);
    Shown shown = workspace(world, AppPlatform::ios, RootTab::apiKeys);
    MainWindow *w = static_cast<MainWindow *>(shown.windows.front().get());
    auto mounted = shown.settled;
    shown.settled = [w, mounted, then, done = false]() mutable {
        if (!mounted())
            return false;
        auto *page = qobject_cast<AppleAPIKeysPage *>(w->rootView()->page({AppPlatform::ios, RootTab::apiKeys}));
        if (!page || !page->manager() || !page->manager()->isVisible())
            return false;
        if (then && !done) {
            then(*page->manager());
            done = true;
        }
        return true;
    };
    return shown;
}

// A key set in use with its team, and one whose key file is gone.
QList<AppleConnectCredentials> appleKeySets(ScreenWorld &world) {
    AppleConnectCredentials used;
    used.issuerID = QStringLiteral("69a6de7e-03d1-47e3-e053-5b8c7c11a4d1");
    used.keyID = QStringLiteral("ABCDE12345");
    used.keyPath = world.dir.filePath(QStringLiteral("AuthKey_ABCDE12345.p8"));
    used.label = QStringLiteral("회사 배포 계정");
    used.teamID = QStringLiteral("TEAM000001");
    used.teamName = QStringLiteral("Morlenta Studio");
    TestSupport::writeFile(used.keyPath, "-----BEGIN PRIVATE KEY-----\n-----END PRIVATE KEY-----\n");
    AppleConnectCredentials gone;
    gone.issuerID = used.issuerID;
    gone.keyID = QStringLiteral("ZZZZZ99999");
    gone.keyPath = world.dir.filePath(QStringLiteral("missing/AuthKey_ZZZZZ99999.p8"));
    return {used, gone};
}


// A few dozen installed profiles over four teams and every kind, some expired, some expiring,
// some new, with long names and App IDs.
QList<IPAProvisioningProfile> libraryProfiles() {
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList teams{QStringLiteral("ABCDE12345"), QStringLiteral("MORLENTA01"), QStringLiteral("ZXCVB09876"),
                            QStringLiteral("QWERT55555")};
    const QStringList teamNames{QStringLiteral("Morlenta Studio"), QStringLiteral("Morlenta Enterprise Distribution Co."),
                                QString(), QStringLiteral("Harbor Wallet")};
    const QStringList apps{QStringLiteral("com.morlenta.mosaic"), QStringLiteral("com.morlenta.ledger.widget.extension"),
                           QStringLiteral("com.harbor.wallet"), QStringLiteral("*"), QStringLiteral("com.pocket.atlas"),
                           QStringLiteral("com.morlenta.orbit.notes.share")};
    QList<IPAProvisioningProfile> list;
    for (int i = 0; i < 36; ++i) {
        IPAProvisioningProfile p;
        p.uuid = QStringLiteral("5A1C0D2E-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
        p.teamID = teams[i % teams.size()];
        p.teamName = teamNames[i % teamNames.size()];
        p.applicationIdentifier = p.teamID + QLatin1Char('.') + apps[i % apps.size()];
        p.appIDName = QStringLiteral("XC ") + apps[i % apps.size()];
        p.name = QStringLiteral("%1 %2 Provisioning Profile %3").arg(apps[i % apps.size()], i % 3 ? QStringLiteral("AdHoc") : QStringLiteral("Development")).arg(i);
        p.filePath = QStringLiteral("/nonexistent/profiles/") + p.uuid + QStringLiteral(".mobileprovision");
        p.expirationDate = now.addDays(i % 5 == 0 ? -20 : (i % 5 == 1 ? 12 : 200 + i));
        p.creationDate = now.addDays(i % 7 == 0 ? -2 : -300);
        p.getTaskAllow = i % 3 == 0;
        p.provisionsAllDevices = i % 4 == 1;
        p.deviceCount = i % 6;
        p.platforms = {QStringLiteral("iOS")};
        list << p;
    }
    return list;
}

ProfilesTabPage *profilesPage(MainWindow &w) {
    return qobject_cast<ProfilesTabPage *>(w.rootView()->page({AppPlatform::ios, RootTab::profiles}));
}

// The iOS profiles tab on the library section with a package chosen (and, when asked, two).
Shown profileLibrary(ScreenWorld &world, int packages) {
    ProfileLibraryController *library = &world.context->profileLibrary();
    library->applyProfiles(libraryProfiles());
    Shown shown = workspace(world, AppPlatform::ios, RootTab::profiles);
    MainWindow *w = static_cast<MainWindow *>(shown.windows.front().get());
    auto mounted = shown.settled;
    shown.settled = [w, mounted, library, packages, done = false]() mutable {
        if (!mounted())
            return false;
        ProfilesTabPage *page = profilesPage(*w);
        if (!page || !page->libraryView() || !page->libraryView()->deferred()->isLoaded())
            return false;
        if (!done) {
            const QList<ProfilePackageGroup> groups = library->listState().groups;
            for (int i = 0; i < packages && i < groups.size(); ++i)
                page->libraryView()->packageList()->clickPackage(groups[i].id, i ? Qt::ControlModifier : Qt::NoModifier);
            library->clearCompare();
            library->toggleCompare(library->profiles().first().uuid);
            done = true;
            return false;
        }
        return !library->isLoading() && !library->isLoadingDetails();
    };
    return shown;
}

// The iOS profiles tab on an app with a development, an Ad Hoc and an App Store profile, after
// a folder's add passed over a file that holds no profile: the package shows all three kinds, and
// the notice names the file. The add installs nothing and makes no folder, so the machine's own
// profile folders, which the library reads, stay as they were.
Shown profileKinds(ScreenWorld &world) {
    ProfileLibraryController *library = &world.context->profileLibrary();
    const QDateTime now = QDateTime::currentDateTime();
    QList<IPAProvisioningProfile> profiles;
    const struct {
        const char *name;
        bool development;
        int devices;
    } kinds[] = {{"Harbor Wallet Development", true, 3}, {"Harbor Wallet Ad Hoc", false, 3}, {"Harbor Wallet App Store", false, 0}};
    for (const auto &kind : kinds) {
        IPAProvisioningProfile p;
        p.uuid = QStringLiteral("6F1C2B4A-0D3E-4F5A-9B8C-7D6E5F4A3B2%1").arg(profiles.size() + 1);
        p.name = QString::fromLatin1(kind.name);
        p.teamID = QStringLiteral("ABCDE12345");
        p.teamName = QStringLiteral("Harbor Wallet");
        p.applicationIdentifier = QStringLiteral("ABCDE12345.com.harbor.wallet");
        p.filePath = QStringLiteral("/nonexistent/profiles/") + p.uuid + QStringLiteral(".mobileprovision");
        p.expirationDate = now.addDays(200);
        p.creationDate = now.addDays(-30);
        p.getTaskAllow = kind.development;
        p.deviceCount = kind.devices;
        p.platforms = {QStringLiteral("iOS")};
        profiles << p;
    }
    const QString broken = world.dir.filePath(QStringLiteral("picked/Harbor Wallet Enterprise Distribution (expired copy).mobileprovision"));
    TestSupport::writeFile(broken, "not a profile");
    Shown shown = workspace(world, AppPlatform::ios, RootTab::profiles);
    MainWindow *w = static_cast<MainWindow *>(shown.windows.front().get());
    auto mounted = shown.settled;
    shown.settled = [w, mounted, library, profiles, broken, step = 0]() mutable {
        if (!mounted()) return false;
        ProfilesTabPage *page = profilesPage(*w);
        if (!page || !page->libraryView() || !page->libraryView()->deferred()->isLoaded() || library->isLoading())
            return false;
        if (step == 0) {
            library->addProfiles({broken});
            step = 1;
            return false;
        }
        if (step == 1) {
            if (library->notice().isEmpty()) return false;
            library->applyProfiles(profiles);
            library->setSelectedIDs({library->listState().groups.first().id});
            step = 2;
            return false;
        }
        return !library->isLoading() && !library->isLoadingDetails() && library->selectedPackage().has_value();
    };
    return shown;
}

// The comparison sheet's view for two profiles that differ in devices, certificates and
// entitlements.
Shown profileCompare(ScreenWorld &world) {
    ProfileLibraryController *library = &world.context->profileLibrary();
    const QList<IPAProvisioningProfile> profiles = libraryProfiles();
    library->applyProfiles(profiles);
    auto details = [](const IPAProvisioningProfile &p, int devices, const QString &aps) {
        ProvisioningProfileDetails d;
        d.uuid = p.uuid;
        d.name = p.name;
        d.teamIdentifiers = {p.teamID};
        d.appIDPrefixes = {p.teamID};
        d.teamName = p.teamName;
        d.appIDName = p.appIDName;
        d.platforms = p.platforms;
        d.expirationDate = p.expirationDate;
        d.creationDate = p.creationDate;
        d.version = 1;
        d.timeToLive = 365;
        for (int i = 0; i < devices; ++i)
            d.devices << QStringLiteral("00008110-%1").arg(i * 7919, 16, 16, QLatin1Char('0')).toUpper();
        d.entitlements = {{QStringLiteral("application-identifier"), p.applicationIdentifier},
                          {QStringLiteral("aps-environment"), aps},
                          {QStringLiteral("com.apple.developer.team-identifier"), p.teamID},
                          {QStringLiteral("keychain-access-groups"), QStringLiteral("[") + p.teamID + QStringLiteral(".*]")}};
        return d;
    };
    // Certificates with a team's long name: their rows hold one line each, cut in the middle.
    const auto certificate = [](const QString &kind, QChar digit) {
        ProfileCertificate c;
        c.summary = kind + QStringLiteral(": Morlenta Enterprise Distribution Co., Ltd. (MORLENTA01)");
        c.sha1 = QString(40, digit);
        return c;
    };
    ProvisioningProfileDetails first = details(profiles[0], 12, QStringLiteral("development"));
    first.certificates = {certificate(QStringLiteral("Apple Development"), u'A'),
                          certificate(QStringLiteral("Apple Distribution"), u'B')};
    ProvisioningProfileDetails second = details(profiles[1], 40, QStringLiteral("production"));
    second.certificates = {certificate(QStringLiteral("Apple Distribution"), u'B'),
                           certificate(QStringLiteral("iPhone Distribution"), u'C')};
    library->setDetails({{profiles[0].uuid, first}, {profiles[1].uuid, second}});
    library->clearCompare();
    library->toggleCompare(profiles[0].uuid);
    library->toggleCompare(profiles[1].uuid);
    auto view = std::make_unique<ProfileCompareView>(*library);
    view->resize(1100, 760);
    view->show();
    Shown shown;
    shown.windows.push_back(std::move(view));
    return shown;
}

// The iOS build tab's signing section for an Xcode project chosen through the page, on a machine
// without Xcode.
Shown iosSigning(ScreenWorld &world) {
    return BuildFormScreens::iosProject(world, [](ExportFormView &form) { form.selectSection(ExportFormView::Section::signing); });
}

// The Android build tab's save section for a small Gradle project chosen through the page, with
// mapping and symbol copies kept: the preview lists the longest file names the build writes.
Shown androidSave(ScreenWorld &world) {
    APKFormController *model = &world.context->apkForm();
    return BuildFormScreens::androidProject(world, [model](APKExportFormView &form) {
        model->setOption(&APKFormState::keepDebugArtifacts, true);
        form.selectSection(APKExportFormView::Section::release);
    });
}

// The iOS OTA page after making a set from an Ad Hoc IPA: its result column holds the QR code
// with its caption, the install address and the buttons beside it.
Shown otaResult(ScreenWorld &world) {
    const QString folder = world.dir.filePath(QStringLiteral("builds"));
    QVariantMap info{{QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.acme.app")},
                     {QStringLiteral("CFBundleShortVersionString"), QStringLiteral("2.4.0")},
                     {QStringLiteral("CFBundleVersion"), QStringLiteral("118")},
                     {QStringLiteral("CFBundleDisplayName"), QStringLiteral("모자이크")},
                     {QStringLiteral("CFBundleExecutable"), QStringLiteral("App")}};
    TestZipWriter zip;
    zip.add(QStringLiteral("Payload/App.app/Info.plist"), ProfileFixtures::binaryPlist(info), true);
    zip.add(QStringLiteral("Payload/App.app/App"), QByteArray("\xcf\xfa\xed\xfe", 4), true);
    zip.add(QStringLiteral("Payload/App.app/embedded.mobileprovision"),
            ProfileFixtures::signedProfile(ProfileFixtures::Profile()));
    const QString ipa = QDir(folder).filePath(QStringLiteral("Mosaic 2.4.ipa"));
    TestSupport::writeFile(ipa, zip.finish());
    OTAGeneratorController &controller = world.context->otaGenerator();
    Shown shown = workspace(world, AppPlatform::ios, RootTab::ota);
    auto mounted = shown.settled;
    shown.settled = [mounted, &controller, ipa, step = 0]() mutable {
        if (!mounted()) return false;
        if (step == 0) {
            controller.accept(ipa);
            controller.waitForBackgroundWork();
            OTAConfig config = controller.config();
            config.ipaURL = QStringLiteral("https://files.example.com/mosaic/");
            controller.setConfig(config);
            controller.generate();
            step = 1;
            return false;
        }
        controller.waitForBackgroundWork();
        return controller.output().has_value() || !controller.generateError().isEmpty();
    };
    return shown;
}

// The App Store page against a fake App Store Connect (the key notice is its page-table row).
Shown storePage(ScreenWorld &world, StorePageScreen::Kind kind) {
    return openStorePageScreen(world.defaults, world.dir.path(), kind);
}

QList<Screen> screens() {
    return {
        {QStringLiteral("start"), [](ScreenWorld &world) {
             Shown shown;
             shown.windows.push_back(mainWindow(world));
             return shown;
         }},
        {QStringLiteral("settings"), [](ScreenWorld &world) {
             Shown shown;
             auto settings = std::make_unique<SettingsWindow>(world.defaults, AppUpdater::shared());
             settings->show();
             SettingsWindow *window = settings.get();
             // The form scrolls only when the screen is too short for the whole of it.
             shown.ownCheck = [window] {
                 const QScrollBar *bar = window->formScroll()->verticalScrollBar();
                 const int room = window->screen()->availableGeometry().height() - 48;
                 if (bar->maximum() > 0 && window->height() < room)
                     return QStringList{QStringLiteral("the form scrolls by %1 px though the window could grow to %2 px")
                                            .arg(bar->maximum())
                                            .arg(room)};
                 return QStringList();
             };
             shown.windows.push_back(std::move(settings));
             return shown;
         }},
        {QStringLiteral("ios-build"),
         [](ScreenWorld &world) { return workspace(world, AppPlatform::ios, RootTab::build); }},
        {QStringLiteral("android-build-inline"), [](ScreenWorld &world) {
             world.defaults.setString(VeskSettings::subMenuStyleKey, QStringLiteral("inline"));
             return workspace(world, AppPlatform::android, RootTab::build);
         }},
        {QStringLiteral("ios-build-signing"), [](ScreenWorld &world) { return iosSigning(world); }},
        {QStringLiteral("android-build-save"), [](ScreenWorld &world) { return androidSave(world); }},
        {QStringLiteral("android-history"),
         [](ScreenWorld &world) { return history(world, AppPlatform::android, world.androidSelection); }},
        {QStringLiteral("ios-history"),
         [](ScreenWorld &world) { return history(world, AppPlatform::ios, world.iosSelection); }},
        // The profile library with its sections' sub-menu over the tab bar: one package chosen,
        // then several, with a compare pick in the tray.
        {QStringLiteral("ios-profiles-library"), [](ScreenWorld &world) { return profileLibrary(world, 1); }},
        {QStringLiteral("ios-profiles-library-several"), [](ScreenWorld &world) { return profileLibrary(world, 3); }},
        {QStringLiteral("ios-profiles-package-kinds"), [](ScreenWorld &world) { return profileKinds(world); }},
        {QStringLiteral("ios-profiles-compare"), [](ScreenWorld &world) { return profileCompare(world); }},
        {QStringLiteral("ios-profiles-download"), [](ScreenWorld &world) {
             // Without a stored key the page asks for one and sends nothing.
             Shown shown = workspace(world, AppPlatform::ios, RootTab::profiles);
             MainWindow *w = static_cast<MainWindow *>(shown.windows.front().get());
             w->rootView()->navigation().setSelectedProfileSection(ProfileSection::download);
             auto mounted = shown.settled;
             shown.settled = [w, mounted] {
                 ProfilesTabPage *page = profilesPage(*w);
                 return mounted() && page && page->shownSection() == ProfileSection::download &&
                        page->sectionScreen(ProfileSection::download);
             };
             return shown;
         }},
        // The developer-portal screens of the download section, over the fake portal.
        {QStringLiteral("portal-profiles"),
         [](ScreenWorld &world) { return PortalScreens::profilePage(world.defaults, world.dir.path(), PortalScreens::PagePane::profiles); }},
        {QStringLiteral("portal-page-devices"), [](ScreenWorld &world) { return PortalScreens::profilePage(world.defaults, world.dir.path(), PortalScreens::PagePane::devices); }},
        {QStringLiteral("portal-devices"),
         [](ScreenWorld &world) { return PortalScreens::devices(world.context->profileLibrary()); }},
        {QStringLiteral("portal-history"), [](ScreenWorld &) { return PortalScreens::history(); }},
        {QStringLiteral("portal-new-profile-sheet"), [](ScreenWorld &) { return PortalScreens::newProfileSheet(); }},
        {QStringLiteral("portal-new-profile-install-again"),
         [](ScreenWorld &) { return PortalScreens::newProfileInstallAgainSheet(); }},
        {QStringLiteral("portal-regenerate-sheet"), [](ScreenWorld &) { return PortalScreens::regenerateSheet(); }},
        {QStringLiteral("portal-new-profile-no-certificate"),
         [](ScreenWorld &) { return PortalScreens::newProfileSheet(false); }},
        {QStringLiteral("portal-regenerate-no-certificate"),
         [](ScreenWorld &) { return PortalScreens::regenerateSheet(false); }},
        // Without an App Store Connect key: the notice asking for one.
        {QStringLiteral("ios-store-key-notice"),
         [](ScreenWorld &world) { return workspace(world, AppPlatform::ios, RootTab::store); }},
        // No package name yet: the prompt with its field.
        {QStringLiteral("android-store-package"),
         [](ScreenWorld &world) { return workspace(world, AppPlatform::android, RootTab::store); }},
        // A package name without a usable key: the key prompt.
        {QStringLiteral("android-store-key"), [](ScreenWorld &world) {
             world.context->playStoreRelease().listing().setPackageName(QStringLiteral("com.demo.app"));
             return workspace(world, AppPlatform::android, RootTab::store);
         }},
        // The Google Play key page with one service-account key kept by its file.
        {QStringLiteral("android-api-keys-one"), [](ScreenWorld &world) {
             KeyVaultEntry entry;
             entry.id = QStringLiteral("google.play-publisher@demo-project.iam.gserviceaccount.com");
             entry.kind = KeyVaultEntry::Kind::googleServiceAccount;
             entry.googleClientEmail = QStringLiteral("play-publisher@demo-project.iam.gserviceaccount.com");
             entry.googleProjectID = QStringLiteral("demo-project");
             entry.originPath = world.dir.filePath(QStringLiteral("keys/demo-project.json"));
             entry.addedAt = QDateTime::currentDateTimeUtc();
             TestSupport::writeFile(entry.originPath, "{}");
             KeyVault::upsert(entry, world.defaults);
             return workspace(world, AppPlatform::android, RootTab::apiKeys);
         }},
        // The setup section, reachable without a package name or key.
        {QStringLiteral("android-store-setup"), [](ScreenWorld &world) {
             world.context->playStoreRelease().navigation().setSection(PlayStoreReleaseNavigation::Section::setup);
             return workspace(world, AppPlatform::android, RootTab::store);
         }},
        {QStringLiteral("android-store-reviews"), [](ScreenWorld &) { return PlayWorkScreens::open(PlayWorkScreens::Kind::reviews); }},
        {QStringLiteral("android-store-tracks"), [](ScreenWorld &) { return PlayWorkScreens::open(PlayWorkScreens::Kind::tracks); }},
        {QStringLiteral("android-store-track-release"), [](ScreenWorld &) { return PlayWorkScreens::open(PlayWorkScreens::Kind::trackRelease); }},
        {QStringLiteral("android-store-setup-connect"), [](ScreenWorld &) { return PlayWorkScreens::open(PlayWorkScreens::Kind::setupConnect); }},
        {QStringLiteral("android-store-setup-contact"), [](ScreenWorld &) { return PlayWorkScreens::open(PlayWorkScreens::Kind::setupContact); }},
        {QStringLiteral("android-store-home"), [](ScreenWorld &world) { return openPlayPageScreen(world.defaults, world.dir.path(), PlayPageScreen::Kind::home); }},
        {QStringLiteral("android-store-text"), [](ScreenWorld &world) { return openPlayPageScreen(world.defaults, world.dir.path(), PlayPageScreen::Kind::text); }},
        {QStringLiteral("android-store-text-by-field"), [](ScreenWorld &world) { return openPlayPageScreen(world.defaults, world.dir.path(), PlayPageScreen::Kind::textByField); }},
        // A language without phone screenshots chosen after one with them: nothing of the tiles stays.
        {QStringLiteral("android-store-images-emptied"), [](ScreenWorld &world) { return openPlayPageScreen(world.defaults, world.dir.path(), PlayPageScreen::Kind::imagesEmptied); }},
        // Forty languages' chips wrap under the type's title rather than hold the window wide.
        // Pictures being fitted where they will land, with how far the fit has come.
        {QStringLiteral("android-store-images-fitting"), [](ScreenWorld &world) { return openPlayPageScreen(world.defaults, world.dir.path(), PlayPageScreen::Kind::imagesFitting); }},
        {QStringLiteral("android-store-images-forty-languages"), [](ScreenWorld &world) { return openPlayPageScreen(world.defaults, world.dir.path(), PlayPageScreen::Kind::imagesFortyLanguages); }},
        {QStringLiteral("android-library"), [](ScreenWorld &world) { return library(world); }},
        {QStringLiteral("ios-library"), [](ScreenWorld &world) { return iosLibrary(world); }},
        // A library the Gradle graph knows: its details beside the paths that pull it in.
        {QStringLiteral("android-library-detail"), [](ScreenWorld &world) {
             return libraryAfterGradleRun(world, [](DependencyListView &page) {
                 for (const ProjectDependency &dependency : page.snapshot().shown)
                     if (dependency.detail == QStringLiteral("com.squareup.okio:okio"))
                         page.selectDependency(dependency.id());
             });
         }},
        {QStringLiteral("android-library-tree"), [](ScreenWorld &world) {
             return libraryAfterGradleRun(world, [](DependencyListView &page) {
                 page.selectSidebar(DependencySidebarSelection::direct(QStringLiteral("com.squareup.okhttp3:okhttp")));
             });
         }},
        // The native-library check of the same module in place of the table.
        {QStringLiteral("android-library-native"), [](ScreenWorld &world) {
             return libraryAfterGradleRun(world, [](DependencyListView &page) {
                 page.selectSidebar(DependencySidebarSelection::native());
             });
         }},
        // No project chosen on either tab: the hints in the header, the bar and the list.
        {QStringLiteral("ios-library-empty"),
         [](ScreenWorld &world) { return workspace(world, AppPlatform::ios, RootTab::library); }},
        {QStringLiteral("ios-ota"),
         [](ScreenWorld &world) { return workspace(world, AppPlatform::ios, RootTab::ota); }},
        {QStringLiteral("ios-ota-result"), [](ScreenWorld &world) { return otaResult(world); }},
        {QStringLiteral("android-ota"),
         [](ScreenWorld &world) { return workspace(world, AppPlatform::android, RootTab::ota); }},
        {QStringLiteral("ios-inspect"),
         [](ScreenWorld &world) { return workspace(world, AppPlatform::ios, RootTab::artifactCheck); }},
        {QStringLiteral("android-inspect"),
         [](ScreenWorld &world) { return workspace(world, AppPlatform::android, RootTab::artifactCheck); }},
        {QStringLiteral("android-inspect-groups"),
         [](ScreenWorld &world) { return inspectionGroups(world, InspectionSamples::apk()); }},
        {QStringLiteral("ios-inspect-groups"),
         [](ScreenWorld &world) { return inspectionGroups(world, InspectionSamples::ipa()); }},
        {QStringLiteral("store-listing-cards"), [](ScreenWorld &) { return StoreScreens::listingCards(); }},
        {QStringLiteral("store-reviews"), [](ScreenWorld &) { return StoreScreens::reviews(); }},
        // Rows of their own until the App Store page that hosts the sections joins the table.
        {QStringLiteral("store-screenshots-grid"),
         [](ScreenWorld &) { return StoreScreens::screenshots(StoreImagesPage::Mode::grid, false); }},
        {QStringLiteral("store-screenshots-gallery"),
         [](ScreenWorld &) { return StoreScreens::screenshots(StoreImagesPage::Mode::gallery, false); }},
        {QStringLiteral("store-screenshot-compare"),
         [](ScreenWorld &) { return StoreScreens::screenshots(StoreImagesPage::Mode::grid, true); }},
        {QStringLiteral("store-add-language"), [](ScreenWorld &) { return StoreScreens::addLanguage(); }},
        {QStringLiteral("play-images-grid"), [](ScreenWorld &) { return PlayScreens::images(StoreImagesPage::Mode::grid); }},
        {QStringLiteral("play-images-gallery"), [](ScreenWorld &) { return PlayScreens::images(StoreImagesPage::Mode::gallery); }},
        {QStringLiteral("play-images-empty"), [](ScreenWorld &) { return PlayScreens::imagesEmpty(); }},
        {QStringLiteral("play-plan-panel"), [](ScreenWorld &) { return PlayScreens::planPanel(); }},
        // The App Store editor's text page, both modes, and its plan panel, on an edited listing.
        {QStringLiteral("store-text"),
         [](ScreenWorld &) { return StoreScreens::editorPiece(StoreReleaseNavigation::TextMode::byLanguage); }},
        {QStringLiteral("store-text-by-field"),
         [](ScreenWorld &) { return StoreScreens::editorPiece(StoreReleaseNavigation::TextMode::byField); }},
        {QStringLiteral("store-plan"), [](ScreenWorld &) { return StoreScreens::editorPiece(std::nullopt); }},
        {QStringLiteral("store-plan-testflight"), [](ScreenWorld &) { return StoreScreens::planWithTestFlight(); }},
        {QStringLiteral("image-fit-sheet"), [](ScreenWorld &world) { return imageFitSheet(world); }},
        {QStringLiteral("android-api-keys"),
         [](ScreenWorld &world) { return workspace(world, AppPlatform::android, RootTab::apiKeys); }},
        {QStringLiteral("ios-cleanup"),
         [](ScreenWorld &world) { return workspace(world, AppPlatform::ios, RootTab::cleanup); }},
        {QStringLiteral("ios-api-keys"), [](ScreenWorld &world) { return appleKeys(world, appleKeySets(world)); }},
        {QStringLiteral("ios-api-keys-empty"), [](ScreenWorld &world) { return appleKeys(world, {}); }},
        {QStringLiteral("ios-api-keys-form"), [](ScreenWorld &world) {
             // The form editing the key in use, so its delete button shows too.
             return appleKeys(world, appleKeySets(world), [](AppleAPIKeyManagerView &view) { view.startEdit(*view.focusedKey()); });
         }},
        {QStringLiteral("news-ios"), [](ScreenWorld &world) { return news(world, NewsChannel::ios); }},
        {QStringLiteral("news-dovenrik"), [](ScreenWorld &world) { return news(world, NewsChannel::dovenrik); }},
        {QStringLiteral("feedback"), [](ScreenWorld &world) { return feedback(world); }},
        {QStringLiteral("job-queue-running"),
         [](ScreenWorld &world) { return jobQueue(world, [](const QueuePanelSeeds::Seeded &s) { return s.running; }); }},
        {QStringLiteral("job-queue-failed"),
         [](ScreenWorld &world) { return jobQueue(world, [](const QueuePanelSeeds::Seeded &s) { return s.failed; }); }},
        {QStringLiteral("job-queue-finished"),
         [](ScreenWorld &world) { return jobQueue(world, [](const QueuePanelSeeds::Seeded &s) { return s.finished; }); }},
        {QStringLiteral("job-install-popover"), [](ScreenWorld &world) { return installPopover(world); }},
        {QStringLiteral("about"), [](ScreenWorld &) {
             Shown shown;
             auto box = std::make_unique<AboutBox>(QStringLiteral("0.1.0 (57)"));
             box->show();
             shown.windows.push_back(std::move(box));
             return shown;
         }},
        {QStringLiteral("play-key-guide"), [](ScreenWorld &) {
             // Open, with a key to check, as the key vault shows it for a stored Google key.
             Shown shown;
             auto host = std::make_unique<QWidget>();
             auto *column = new QVBoxLayout(host.get());
             column->setContentsMargins(16, 16, 16, 16);
             PlayServiceAccountKeyGuide::CheckKey key{QStringLiteral("google.demo"), QStringLiteral("com.demo.app"), {}, {}, {}, {}};
             column->addWidget(new PlayServiceAccountKeyGuide(true, key, KeySetupCheck::Probes{}, host.get()));
             column->addStretch(1);
             host->resize(760, 1200);
             host->show();
             shown.windows.push_back(std::move(host));
             return shown;
         }},
        {QStringLiteral("store-home"), [](ScreenWorld &world) { return storePage(world, StorePageScreen::Kind::home); }},
        {QStringLiteral("store-page-text"), [](ScreenWorld &world) { return storePage(world, StorePageScreen::Kind::text); }},
        {QStringLiteral("store-page-screenshots"),
         [](ScreenWorld &world) { return storePage(world, StorePageScreen::Kind::screenshots); }},
        // A language without screenshots chosen after one with them: nothing of the tiles stays.
        {QStringLiteral("store-page-screenshots-emptied"),
         [](ScreenWorld &world) { return storePage(world, StorePageScreen::Kind::screenshotsEmptied); }},
        // Pictures being fitted where they will land; and an apply that waits for them, in one banner.
        {QStringLiteral("store-page-screenshots-fitting"),
         [](ScreenWorld &world) { return storePage(world, StorePageScreen::Kind::screenshotsFitting); }},
        {QStringLiteral("store-page-apply-waiting-for-fit"),
         [](ScreenWorld &world) { return storePage(world, StorePageScreen::Kind::applyWaitingForFit); }},
        {QStringLiteral("store-page-screenshots-forty-languages"),
         [](ScreenWorld &world) { return storePage(world, StorePageScreen::Kind::screenshotsFortyLanguages); }},
        {QStringLiteral("store-submit"), [](ScreenWorld &world) { return storePage(world, StorePageScreen::Kind::submit); }},
        {QStringLiteral("store-app-picker"),
         [](ScreenWorld &world) { return storePage(world, StorePageScreen::Kind::appPicker); }},
        {QStringLiteral("store-new-version"),
         [](ScreenWorld &world) { return storePage(world, StorePageScreen::Kind::newVersion); }},
        {QStringLiteral("store-page-testflight"),
         [](ScreenWorld &world) { return storePage(world, StorePageScreen::Kind::testflight); }},
        {QStringLiteral("testflight-section"), [](ScreenWorld &) { return StoreScreens::testFlightSection(); }},
        {QStringLiteral("testflight-feedback-crash"), [](ScreenWorld &) { return TestFlightFeedbackScreens::crash(); }},
        {QStringLiteral("testflight-feedback-screenshots"), [](ScreenWorld &) { return TestFlightFeedbackScreens::screenshots(); }},
        {QStringLiteral("testflight-feedback-empty"), [](ScreenWorld &) { return TestFlightFeedbackScreens::empty(); }},
        {QStringLiteral("testflight-feedback-delete"), [](ScreenWorld &) { return TestFlightFeedbackScreens::deleteConfirmation(); }},
        {QStringLiteral("testflight-build-detail"), [](ScreenWorld &) { return TestFlightBuildScreens::buildDetail(); }},
        {QStringLiteral("testflight-build-compliance"), [](ScreenWorld &) { return TestFlightBuildScreens::complianceBuild(); }},
        {QStringLiteral("testflight-review-detail"), [](ScreenWorld &) { return TestFlightBuildScreens::reviewDetailSheet(); }},
        {QStringLiteral("testflight-review-detail-draft-only"),
         [](ScreenWorld &) { return TestFlightBuildScreens::reviewDetailSheetFromTheDraftOnly(); }},
        {QStringLiteral("testflight-groups-external"), [](ScreenWorld &) { return TestFlightGroupScreens::externalGroup(); }},
        {QStringLiteral("testflight-groups-internal"), [](ScreenWorld &) { return TestFlightGroupScreens::internalGroup(); }},
        {QStringLiteral("testflight-groups-users-unreadable"), [](ScreenWorld &) { return TestFlightGroupScreens::usersUnreadable(); }},
        {QStringLiteral("testflight-new-group"), [](ScreenWorld &) { return TestFlightGroupScreens::newGroupSheet(); }},
        // What a reveal says on a desktop without a file manager.
        {QStringLiteral("reveal-failure"), [](ScreenWorld &world) {
             Shown shown;
             shown.windows.push_back(MainWindow::revealFailureSheet(
                 world.dir.filePath(QStringLiteral("builds/Mosaic_2.1/Mosaic_2.1_7.ipa"))));
             shown.windows.back()->show();
             return shown;
         }},
        // The history's delete confirmation for a build whose archive is still there: three
        // choices, in the program's own words.
        {QStringLiteral("dialog"), [](ScreenWorld &world) {
             Shown shown;
             const PendingDelete pending{QUuid::createUuid(), false,
                                         world.dir.filePath(QStringLiteral("Archives/Mosaic 2.1.xcarchive"))};
             QList<VeskDialogAction> actions;
             for (const PendingDelete::Action &action : pending.actions())
                 actions.append({action.title,
                                 action.role == PendingDelete::Role::cancel        ? VeskDialogAction::Role::cancel
                                 : action.role == PendingDelete::Role::destructive ? VeskDialogAction::Role::destructive
                                                                                   : VeskDialogAction::Role::normal,
                                 {}});
             auto dialog = std::make_unique<VeskDialog>(PendingDelete::title(pending), PendingDelete::message(pending),
                                                        std::nullopt, actions);
             dialog->show();
             shown.windows.push_back(std::move(dialog));
             return shown;
         }},
        // The question a quit asks while a build runs and others wait.
        {QStringLiteral("quit-question"), [](ScreenWorld &world) {
             IPAJobQueue &queue = world.context->jobQueue();
             if (!queue.history())
                 queue.setHistory(&world.context->history());
             SyncWait::run(queue.attachHistory());
             QueuePanelSeeds::addPanelJobs(queue, world.dir.path());
             Shown shown;
             shown.windows.push_back(QuitGuard::questionBox(QuitGuard::whatWouldStop(*world.context), nullptr));
             shown.windows.back()->show();
             return shown;
         }},
        // The language menu's confirmation, and what it says when the new instance could not be
        // started: the menu's own flow, with its dialogs shown rather than waited on.
        {QStringLiteral("language-switch"), [](ScreenWorld &world) {
             auto menu = std::make_shared<LanguageMenu>(*world.context);
             auto dialogs = std::make_shared<std::vector<std::unique_ptr<QWidget>>>();
             menu->launcher = [] { return false; };
             menu->confirm = [dialogs](const QString &title, const QString &message) {
                 dialogs->push_back(LanguageMenu::confirmationDialog(title, message, {}, nullptr));
                 return true;
             };
             menu->warn = [dialogs](const QString &title, const QString &message) {
                 dialogs->push_back(LanguageMenu::warningBox(title, message, nullptr));
             };
             // Each open starts from the system's language, as the first choice does.
             world.defaults.remove(QString::fromLatin1(AppLanguages::choiceKey));
             world.defaults.remove(QString::fromLatin1(AppLanguages::preferenceKey));
             menu->pick(AppLanguage::ja);
             Shown shown;
             shown.keep = menu;
             for (auto &dialog : *dialogs) {
                 dialog->show();
                 shown.windows.push_back(std::move(dialog));
             }
             return shown;
         }},
        // What a finished update check says: up to date, failed, a new version downloaded.
        {QStringLiteral("update-check"), [](ScreenWorld &world) {
             SoftwareUpdater::Result failed{SoftwareUpdater::Outcome::failed, std::nullopt,
                                            QCoreApplication::translate("SoftwareUpdater",
                                                                        "업데이트 정보의 서명이 맞지 않아 받지 않았습니다.")};
             SoftwareUpdater::Result offered{SoftwareUpdater::Outcome::offered,
                                             SoftwareUpdater::Offer{QStringLiteral("240"), QStringLiteral("2.4.0"),
                                                                    world.dir.filePath(QStringLiteral("Dovenrik-2.4.0.tar.gz"))},
                                             {}};
             Shown shown;
             for (const SoftwareUpdater::Result &result :
                  {SoftwareUpdater::Result{SoftwareUpdater::Outcome::upToDate, std::nullopt, {}}, failed, offered}) {
                 shown.windows.push_back(DovenrikApp::updateCheckBox(result, nullptr));
                 shown.windows.back()->show();
             }
             return shown;
         }},
        // The program's own files found but not readable, named in one box.
        {QStringLiteral("unreadable-files"), [](ScreenWorld &world) {
             const QList<UnreadableFiles::File> files{
                 {QCoreApplication::translate("Defaults", "설정"), world.dir.filePath(QStringLiteral("settings.json")),
                  SystemErrorText::describe(EACCES)},
                 {QCoreApplication::translate("BuildHistoryStore", "빌드 히스토리"), world.dir.filePath(QStringLiteral("history.jsonl")),
                  SystemErrorText::describe(EIO)}};
             Shown shown;
             shown.windows.push_back(DovenrikApp::unreadableFilesBox(UnreadableFiles::text(files), nullptr));
             shown.windows.back()->show();
             return shown;
         }},
    };
}

// Screens that show a write under way: its banner's loading indicator turns for as long as the
// write runs, so they come to rest but do not idle.
bool showsAWriteUnderWay(const QString &name) { return name == QLatin1String("store-page-apply-waiting-for-fit"); }

class ScreenGeometry : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(ScreenGeometry, HoldsAtEveryTextSizeInLightAndDark) {
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty()) << "no Korean font: text would be boxes";
    // Run once more in English, whose texts run longest (DOVENRIK_TEST_LANGUAGE, see tests/CMakeLists.txt).
    const auto language = languageFromEnvironment();
    if (language) {
        ASSERT_TRUE(language->installed());
    }
    const Screen screen = screens().at(GetParam());
    // What is checked is each screen once its parts have come in.
    const ScreenRig::FastAnimations fast;
    QStringList failures;
    for (bool dark : {false, true}) {
        ScreenWorld world;
        world.defaults.setString(VeskSettings::appearanceModeKey, appearanceName(dark));
        // What the application does with the setting: windows outside the kit follow it too.
        ShellStyle::applyAppearance(appearanceName(dark));
        // Opened afresh at each size, as after a restart or a reopened window.
        for (double scale : VeskTextScale::steps) {
            world.defaults.setNumber(VeskSettings::textScaleKey, scale);
            Shown shown = screen.open(world);
            ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000)) << screen.name.toStdString();
            TestSupport::waitUntil([&shown] { return deferredContentLoaded(shown); }, 30000);
            const QString label = QStringLiteral("%1 %2 %3").arg(screen.name, VeskTextScale::percentText(scale), appearanceName(dark));
            failures << check(shown, label + QStringLiteral(" opened"));
            for (auto &window : shown.windows)
                savePicture(*window, QStringLiteral("%1-%2-%3").arg(screen.name, appearanceName(dark)).arg(int(std::round(scale * 100))));
            if (checkedInTheSmallestWindow(screen.name)) {
                QWidget &window = *shown.windows.front();
                window.resize(window.minimumSizeHint().expandedTo(window.minimumSize()));
                TestSupport::waitUntil([&shown] { return deferredContentLoaded(shown); }, 30000);
                failures << check(shown, label + QStringLiteral(" smallest window %1×%2").arg(window.width()).arg(window.height()));
                savePicture(window, QStringLiteral("%1-%2-%3-smallest").arg(screen.name, appearanceName(dark)).arg(int(std::round(scale * 100))));
            }
        }
        // Changed live while the screen stays open, as from the View menu or the settings.
        world.defaults.setNumber(VeskSettings::textScaleKey, 1.0);
        Shown shown = screen.open(world);
        ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000)) << screen.name.toStdString();
        TestSupport::waitUntil([&shown] { return deferredContentLoaded(shown); }, 30000);
        for (double scale : VeskTextScale::steps) {
            world.defaults.setNumber(VeskSettings::textScaleKey, scale);
            const QString label = QStringLiteral("%1 %2 %3").arg(screen.name, VeskTextScale::percentText(scale), appearanceName(dark));
            failures << check(shown, label + QStringLiteral(" changed live"));
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " findings:\n" << failures.join(u'\n').toStdString();
    EXPECT_TRUE(VeskSymbol::unknownNames().isEmpty())
        << "symbols not in resources/symbols/symbol-map.txt: " << VeskSymbol::unknownNames().join(u' ').toStdString();
}

// Once on screen and at rest, a screen stays still: a second with nothing asked of it delivers no
// layout request, wakes no timer of an animation nobody sees and takes no processor time. A widget
// that resizes itself in answer to its own layout request keeps a core busy for good, though
// nothing on screen moves. At rest it is read as a screen reader reads it: every control has a
// name and a role that says what it is, and Tab reaches the bars that lead to the other pages.
TEST_P(ScreenGeometry, ComesToRestAndStaysIdle) {
    // In the program's own style, which decides what takes the focus.
    ShellStyle::installStyle();
    const Screen screen = screens().at(GetParam());
    ScreenWorld world;
    LayoutWatch watch;
    Shown shown = screen.open(world);
    ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000)) << screen.name.toStdString();
    TestSupport::waitUntil([&shown] { return deferredContentLoaded(shown); }, 30000);
    EXPECT_TRUE(watch.settle()) << "the layouts never came to rest; asked by " << watch.receivers().toStdString();
    const LayoutWatch::Idle idle = watch.restingSecond();
    EXPECT_EQ(idle.requests, 0) << "asked by " << idle.receivers.toStdString();
    if (!showsAWriteUnderWay(screen.name)) {
        EXPECT_LT(idle.timerEvents, LayoutWatch::restingTimerEvents) << idle.timerReceivers.toStdString();
        EXPECT_LT(idle.processorTime.count(), LayoutWatch::restingProcessorMs);
    }
    for (const auto &window : shown.windows) {
        const QStringList unnamed = AccessibleNames::problems(window.get());
        EXPECT_TRUE(unnamed.isEmpty()) << screen.name.toStdString() << ":\n" << unnamed.join(u'\n').toStdString();
        QList<QWidget *> bars;
        for (QWidget *bar : window->findChildren<QWidget *>())
            if (qobject_cast<FloatingTabBar *>(bar) || qobject_cast<PlatformSwitcher *>(bar) || qobject_cast<VeskSubMenuBar *>(bar))
                bars << bar;
        const QStringList missed = AccessibleNames::notReachedByTab(window.get(), bars);
        EXPECT_TRUE(missed.isEmpty()) << screen.name.toStdString() << ": Tab never reaches " << missed.join(u' ').toStdString();
        // A field holds what its use needs, never Qt's own 32,767 characters: a page pasted into
        // it would be laid out whole at every repaint. Spin boxes and pickers keep their own.
        for (const QLineEdit *field : window->findChildren<QLineEdit *>()) {
            if (qobject_cast<QAbstractSpinBox *>(field->parentWidget()) || qobject_cast<QComboBox *>(field->parentWidget()))
                continue;
            EXPECT_LT(field->maxLength(), 32767)
                << screen.name.toStdString() << ": the field \"" << field->placeholderText().toStdString() << "\" "
                << field->objectName().toStdString() << " holds Qt's own length";
        }
        // A text box takes a paste as plain text and no more than its use needs.
        for (const QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
            EXPECT_TRUE(qobject_cast<const VeskTextBox *>(box))
                << screen.name.toStdString() << ": the text box \"" << box->accessibleName().toStdString() << "\" "
                << box->objectName().toStdString() << " takes a paste whole";
    }
}

// Shown in another display language, a screen holds no Korean text but the user's own data: the
// names, typed texts and tool output the fixtures give it. Every text the windows paint, every
// text and tooltip of their visible widgets, items and menus, the menus a right click opens, and
// every name and description a screen reader reads of them is read (tests/support/ShownTexts); what the
// fixtures write of their own is taken out of it first (ScreenRig::koreanFixtures), a text of the
// program they happen to write is not.
// Runs only with DOVENRIK_TEST_LANGUAGE set, once per offered language (tests/CMakeLists.txt).
TEST_P(ScreenGeometry, ShowsNoKoreanInTheChosenLanguage) {
    const auto language = languageFromEnvironment();
    if (!language) GTEST_SKIP() << "DOVENRIK_TEST_LANGUAGE names no display language";
    ASSERT_TRUE(language->installed());
    const ScreenRig::KoreanFixtures &kept = ScreenRig::koreanFixtures();
    const Screen screen = screens().at(GetParam());
    ScreenWorld world;
    Shown shown = screen.open(world);
    ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000)) << screen.name.toStdString();
    TestSupport::waitUntil([&shown] { return deferredContentLoaded(shown); }, 30000);
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QStringList korean;
    for (const auto &window : shown.windows) {
        korean << ShownTexts::koreanLeft(window.get(), kept.fixtures, kept.programWords);
        // What a screen reader says of the screen is in the display language too.
        korean << ShownTexts::koreanNamesLeft(window.get(), kept.fixtures, kept.programWords);
    }
    // Last, as it may change what a list has chosen: the menus a right click opens.
    for (const auto &window : shown.windows)
        korean << ShownTexts::koreanIn(ShownTexts::contextMenusOf(window.get()), kept.fixtures, kept.programWords);
    korean.removeDuplicates();
    EXPECT_TRUE(korean.isEmpty()) << screen.name.toStdString() << ": " << korean.size() << " Korean texts:\n"
                                  << korean.join(u'\n').toStdString()
                                  << "\n(fixture literals that are the program's own texts, not taken out: "
                                  << kept.programWordsWritten.join(QStringLiteral(", ")).toStdString() << ")";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenGeometry, ::testing::Range(0, int(screens().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                             QString name = screens().at(info.param).name;
                             return name.replace(u'-', u'_').toStdString();
                         });
