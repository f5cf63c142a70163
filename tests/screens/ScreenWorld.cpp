#include "screens/ScreenWorld.h"

#include "app/RootNavigation.h"
#include "app/views/MainWindow.h"
#include "app/views/RootView.h"
#include "history/BuildHistoryStore.h"
#include "history/HistoryTestUtil.h"
#include "jobspec/ArchiveJobSpec.h"
#include "kit/VeskSettings.h"
#include "news/NewsDownload.h"
#include "platform/SyncWait.h"
#include "support/OwnTools.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ScreenRig {

namespace {

// A news document with notices for both platforms (long titles, deadlines, sources) and release
// notes older and newer than the running program.
QByteArray newsDocument() {
    const auto item = [](const char *id, QJsonArray platforms, const char *published, const QString &title,
                         const QString &summary, const char *deadline = nullptr, const char *source = nullptr) {
        QJsonObject o{{QStringLiteral("id"), QLatin1String(id)},
                      {QStringLiteral("platforms"), platforms},
                      {QStringLiteral("published"), QLatin1String(published)},
                      {QStringLiteral("url"), QStringLiteral("https://example.com/news/") + QLatin1String(id)},
                      {QStringLiteral("title"), QJsonObject{{QStringLiteral("ko"), title}}},
                      {QStringLiteral("summary"), QJsonObject{{QStringLiteral("ko"), summary}}}};
        if (deadline)
            o.insert(QStringLiteral("deadline"), QLatin1String(deadline));
        if (source)
            o.insert(QStringLiteral("source"), QString::fromUtf8(source));
        return o;
    };
    const QJsonArray ios{QStringLiteral("ios")};
    const QJsonArray dovenrik{QStringLiteral("dovenrik")};
    QJsonArray items{
        item("privacy", ios, "2026-12-10", QStringLiteral("서드파티 SDK 를 쓰는 앱은 개인정보 보호 매니페스트와 서명을 함께 제출해야 합니다"),
             QStringLiteral("빠지면 심사에서 거절됩니다. 쓰는 SDK 목록을 먼저 확인하세요."), "2099-01-05", "Apple"),
        item("both", QJsonArray(), "2026-12-01", QStringLiteral("스토어 공통 안내"), QStringLiteral("두 스토어 모두에 해당합니다."),
             "2020-01-01", "Google · Apple"),
        item("target-api", QJsonArray{QStringLiteral("android")}, "2026-11-20", QStringLiteral("대상 API 수준 요구 사항"),
             QStringLiteral("새 앱과 업데이트는 최신 Android 를 대상으로 해야 합니다."), "2099-08-31", "Google Play"),
        item("release-new", dovenrik, "2026-12-15", QStringLiteral("Dovenrik 1.2 출시"),
             QStringLiteral("- 소식 탭이 생겼습니다\n- 문의 · 제안 메일 창이 생겼습니다")),
        item("release-old", dovenrik, "2026-11-01", QStringLiteral("첫 버전"), QStringLiteral("- 첫 버전")),
    };
    QJsonObject newer = items[3].toObject();
    newer.insert(QStringLiteral("version"), QStringLiteral("999.0.0"));
    items[3] = newer;
    QJsonObject older = items[4].toObject();
    older.insert(QStringLiteral("version"), QStringLiteral("0.0.1"));
    items[4] = older;
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), 1}, {QStringLiteral("items"), items}}).toJson();
}

} // namespace

ScreenWorld::ScreenWorld() {
    VeskSettings::instance().use(&defaults);
    VeskSettings::instance().setSystemPrefersDarkOverride(false);
    newsServer.route(QStringLiteral("/news.json"),
                     [] { return QHttpServerResponse(QByteArray("application/json"), newsDocument()); });
    const quint16 newsPort = newsServer.listen(QHostAddress::LocalHost);
    defaults.setString(QLatin1String(NewsDownload::feedURLKey),
                       QStringLiteral("http://127.0.0.1:%1/news.json").arg(newsPort));
    // The tools of a machine of the screens' own: the same JDKs, no Gradle and no device whatever
    // this computer has installed.
    context = std::make_unique<AppContext>(defaults, dir.filePath(QStringLiteral("history")), AppleConnectClient::Connection{},
                                           QUrl(), TestSupport::ownTools(dir.filePath(QStringLiteral("machine"))));
    seedHistory();
}

ScreenWorld::~ScreenWorld() {
    context->history().finishPendingWrites();
    context.reset();
    VeskSettings::instance().setSystemPrefersDarkOverride(std::nullopt);
    VeskSettings::instance().use(nullptr);
    QApplication::setPalette(QPalette());
}

void ScreenWorld::seedHistory() {
    BuildHistoryStore &store = context->history();
    SyncWait::run(store.load());
    const QStringList projects{QStringLiteral("Mosaic · app"),        QStringLiteral("Ledger · app"),
                               QStringLiteral("Harbor Wallet Internal Quality Assurance · app"), QStringLiteral("Pocket Atlas · wear"),
                               QStringLiteral("Tidy · tv"),           QStringLiteral("Orbit Notes · app"),
                               QStringLiteral("Quill · automotive"),  QStringLiteral("Sprout · app")};
    const QStringList variants{QStringLiteral("Release · Google Play"), QStringLiteral("Debug"),
                               QStringLiteral("stagingRelease · APK")};
    for (int i = 0; i < 32; ++i) {
        BuildRecord r = HistoryTest::record(i * 37, projects[i % projects.size()], AppPlatform::android);
        r.result = i % 7 == 3 ? BuildRecord::Result::failed
                              : (i % 11 == 5 ? BuildRecord::Result::cancelled : BuildRecord::Result::succeeded);
        r.variant = variants[i % variants.size()];
        r.method = i % 2 ? QStringLiteral("AAB") : QStringLiteral("APK");
        r.version = QStringLiteral("4.%1.0").arg(10 + i % 5);
        r.build = QString::number(41020 + i);
        r.startedAt = r.finishedAt - std::chrono::minutes(7);
        r.duration = 412 + i * 13;
        r.artifactSize = 48'200'000 + i * 1'350'000;
        r.artifactPath = dir.filePath(QStringLiteral("out/%1_%2_%3.aab").arg(r.target.section(u' ', 0, 0)).arg(r.version, r.build));
        if (r.result == BuildRecord::Result::failed)
            r.error = QStringLiteral("Gradle 작업 :app:bundleRelease 실패 (exit 1). 로그를 확인하세요.");
        store.add(r);
        if (i == 31) {
            r.id = QUuid::createUuid();
            r.result = BuildRecord::Result::succeeded;
            r.error = {};
            r.finishedAt = r.finishedAt + std::chrono::minutes(5);
            r.subtitle = QStringLiteral("Release · Google Play");
            r.artifactSize = *r.artifactSize + 2'400'000; // a size change the summary shows
            r.metadataPath = dir.filePath(QStringLiteral("out/Sprout.json"));
            r.extraArtifactPaths = {dir.filePath(QStringLiteral("out/Sprout-universal.apk"))};
            r.uploadSummary = QStringLiteral("Play internal · versionCode 41052 · completed");
            r.inspectionSummary = QStringLiteral("경고 2 · targetSdk 35 · 16 KB 정렬 통과");
            r.installLink = QStringLiteral("https://example.com/ota/sprout/4.11.0/index.html");
            r.section = QStringLiteral("QA 사내 배포");
            TestSupport::writeFile(r.artifactPath, "aab");
            store.add(r);
            store.writeLog(r.id, QStringLiteral("BUILD SUCCESSFUL"));
            androidSelection = r.id;
        }
    }
    BuildRecord ios = HistoryTest::record(2000, QStringLiteral("Mosaic · Widget"), AppPlatform::ios);
    ios.result = BuildRecord::Result::failed;
    ios.version = QStringLiteral("2.3.0");
    ios.build = QStringLiteral("41");
    ios.method = QStringLiteral("ad-hoc");
    ios.duration = 95;
    ios.error = QStringLiteral("xcodebuild archive 실패 (exit 65). 로그를 확인하세요.");
    ios.archivePath = dir.filePath(QStringLiteral("Archives/Mosaic 2024-03-04.xcarchive"));
    ios.subtitle = QStringLiteral("Release · Ad Hoc");
    IPAJobSpec spec;
    spec.scheme = QStringLiteral("Widget");
    ios.spec = ArchiveJobSpec(spec);
    QDir().mkpath(ios.archivePath);
    store.add(ios);
    iosSelection = ios.id;
    SyncWait::run(store.waitForPendingWrites());
}

std::unique_ptr<MainWindow> mainWindow(ScreenWorld &world) {
    auto window = std::make_unique<MainWindow>(*world.context);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // A tab's page comes once the events before it have run, not after a pause the test would
    // wait out at every open.
    window->rootView()->navigation().setTimings({0, 0});
    window->resize(mainWindowSize);
    window->show();
    return window;
}

Shown workspace(ScreenWorld &world, AppPlatform platform, RootTab tab, std::function<void(MainWindow &)> then) {
    auto window = mainWindow(world);
    MainWindow *w = window.get();
    RootNavigation &navigation = w->rootView()->navigation();
    navigation.switchPlatform(platform);
    navigation.selectTab(tab);
    Shown shown;
    shown.settled = [w, platform, then, done = false]() mutable {
        if (w->rootView()->navigation().showsLoadingIndicator(platform))
            return false;
        if (then && !done) {
            then(*w);
            done = true;
        }
        return true;
    };
    shown.windows.push_back(std::move(window));
    return shown;
}

} // namespace ScreenRig
