#include "screens/TestFlightBuildScreens.h"

#include "platform/SyncWait.h"
#include "support/testflight/TestFlightWorld.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/TestFlightEnvironment.h"
#include "testflight/views/StoreTestFlightSection.h"
#include "testflight/views/TFReviewDetailSheet.h"

using ScreenRig::Shown;

namespace TestFlightBuildScreens {

namespace {
// The section over a world the caller may change first, read when shown, with buildID chosen
// once the read is done.
Shown section(const std::shared_ptr<TestFlightWorld> &world, const QString &buildID,
              const std::function<void(TestFlightController &)> &afterLoad = {}) {
    Shown shown;
    shown.keep = world;
    TestFlightController *controller = world->controller.get();
    auto view = std::make_unique<StoreTestFlightSection>(*world->store, *controller);
    view->resize(1280, 800);
    view->show();
    shown.settled = [controller, buildID, afterLoad, done = std::make_shared<bool>(false)] {
        if (!controller->loaded() || controller->isLoading()) return false;
        if (!*done) {
            *done = true;
            controller->buildDesk().selectBuild(buildID);
            if (afterLoad) afterLoad(*controller);
        }
        return true;
    };
    shown.windows.push_back(std::move(view));
    return shown;
}
} // namespace

Shown buildDetail() {
    auto world = std::make_shared<TestFlightWorld>();
    return section(world, QStringLiteral("B2"), [](TestFlightController &c) {
        if (const std::optional<TFBuild> b2 = c.build(QStringLiteral("B2")))
            c.buildDesk().setWhatsNew(QStringLiteral("새 기능을 확인하세요. 로그인 화면과 설정 화면을 특히 봐 주세요."), *b2,
                          QStringLiteral("ko"));
    });
}

Shown complianceBuild() {
    auto world = std::make_shared<TestFlightWorld>();
    world->fake.builds[0].internalState = QStringLiteral("MISSING_EXPORT_COMPLIANCE");
    return section(world, QStringLiteral("B3"), [](TestFlightController &c) { c.buildDesk().setHideExpired(false); });
}

Shown reviewDetailSheet() {
    Shown shown;
    auto world = std::make_shared<TestFlightWorld>();
    shown.keep = world;
    TestFlightController *controller = world->controller.get();
    controller->configure(QStringLiteral("A1"), world->credentials);
    auto sheet = std::make_unique<TFReviewDetailSheet>(controller->buildDesk());
    sheet->show();
    TFReviewDetailSheet *shownSheet = sheet.get();
    shown.settled = [shownSheet] { return !shownSheet->isLoading(); };
    shown.windows.push_back(std::move(sheet));
    return shown;
}

// A record drafted earlier, then a read that fails: the drafted record shows, with why it cannot
// be saved.
Shown reviewDetailSheetFromTheDraftOnly() {
    struct Kept {
        std::shared_ptr<TestFlightWorld> world = std::make_shared<TestFlightWorld>();
        std::unique_ptr<TestFlightController> later;
    };
    auto kept = std::make_shared<Kept>();
    TestFlightWorld &world = *kept->world;
    TestFlightController &first = *world.controller;
    first.configure(QStringLiteral("A1"), world.credentials);
    SyncWait::run(first.loadIfNeeded());
    SyncWait::run(first.buildDesk().loadReviewDetail());
    if (first.buildDesk().reviewDetail()) {
        TFReviewDetail edited = *first.buildDesk().reviewDetail();
        edited.notes = QStringLiteral("데모 계정으로 로그인한 뒤 설정 › 동기화를 눌러 주세요.");
        first.buildDesk().updateReviewDetail(*first.buildDesk().reviewDetail(), edited);
    }
    TestFlightEnvironment env;
    env.api = TestFlightAPI::live(world.connectionTo(world.fake.baseURL()));
    env.passwords = world.passwords;
    kept->later = std::make_unique<TestFlightController>(world.defaults, env);
    kept->later->configure(QStringLiteral("A1"), world.credentials);
    world.fake.failOnce.insert(
        QStringLiteral("GET /v1/apps/A1/betaAppReviewDetail"),
        FakeWebServer::Reply::json(403, R"({"errors":[{"status":"403","code":"FORBIDDEN_ERROR","title":"No access"}]})"));
    Shown shown;
    shown.keep = kept;
    auto sheet = std::make_unique<TFReviewDetailSheet>(kept->later->buildDesk());
    sheet->show();
    TFReviewDetailSheet *shownSheet = sheet.get();
    shown.settled = [shownSheet] { return !shownSheet->isLoading(); };
    shown.windows.push_back(std::move(sheet));
    return shown;
}

} // namespace TestFlightBuildScreens
