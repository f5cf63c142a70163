#include "screens/TestFlightGroupScreens.h"

#include "platform/SyncWait.h"
#include "support/testflight/TestFlightWorld.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/StoreTestFlightSection.h"
#include "testflight/views/TFGroupDetail.h"
#include "testflight/views/TFGroupsPage.h"
#include "testflight/views/TFInternalTesterPicker.h"
#include "testflight/views/TFNewGroupSheet.h"

#include <QLineEdit>

namespace TestFlightGroupScreens {
namespace {

using ScreenRig::Shown;

TFGroup groupOf(const TestFlightController &c, const QString &id) {
    for (const TFGroup &g : c.groups())
        if (g.id == id) return g;
    return {};
}

// The section on the groups page with groupID chosen, read before it is shown.
Shown section(const std::shared_ptr<TestFlightWorld> &world, const QString &groupID,
              const std::function<void(TestFlightController &)> &edit) {
    Shown shown;
    shown.keep = world;
    TestFlightController *c = world->controller.get();
    c->configure(QStringLiteral("A1"), world->credentials);
    SyncWait::run(c->loadIfNeeded());
    SyncWait::run(c->testerDesk().loadTesters(groupID));
    c->setPage(TestFlightController::Page::groups);
    c->groupDesk().selectGroup(groupID);
    if (edit) edit(*c);
    auto view = std::make_unique<StoreTestFlightSection>(*world->store, *c);
    view->resize(1280, 800);
    view->show();
    shown.settled = [c, groupID] {
        return c->loaded() && !c->isLoading() && c->testerDesk().testers().contains(groupID) && c->testerDesk().users().has_value();
    };
    shown.windows.push_back(std::move(view));
    return shown;
}

} // namespace

Shown externalGroup() {
    auto world = std::make_shared<TestFlightWorld>();
    FakeTestFlightAPI::Group &friends = world->fake.groups[1];
    friends.publicLinkEnabled = true;
    friends.publicLinkLimitEnabled = true;
    friends.publicLinkLimit = 250;
    friends.buildIDs = {QStringLiteral("B3"), QStringLiteral("B2"), QStringLiteral("B1")};
    Shown shown = section(world, QStringLiteral("G-ext"), [](TestFlightController &c) {
        const TFGroup group = groupOf(c, QStringLiteral("G-ext"));
        c.groupDesk().renameGroup(group, QStringLiteral("친구와 가족"));
        c.groupDesk().setPublicLinkLimit(true, 300, group);
        c.testerDesk().addExternalTester(QStringLiteral("sora.choi@example.com"), QStringLiteral("Sora"), QStringLiteral("Choi"), group);
        c.testerDesk().setTesterRemoval(c.testerDesk().testers().value(QStringLiteral("G-ext")).value(0), group, true);
        // The external page never asks for the account's users: settle without them.
        SyncWait::run(c.testerDesk().loadUsers());
    });
    return shown;
}

Shown internalGroup() {
    auto world = std::make_shared<TestFlightWorld>();
    world->fake.groups[0].buildIDs = {QStringLiteral("B3")};
    Shown shown = section(world, QStringLiteral("G-int"), [](TestFlightController &c) {
        c.groupDesk().setAutoDistribute(true, groupOf(c, QStringLiteral("G-int")));
        SyncWait::run(c.testerDesk().loadUsers());
    });
    QWidget *window = shown.windows.front().get();
    if (auto *picker = window->findChild<TFInternalTesterPicker *>(); picker && !picker->rows().isEmpty())
        picker->rows().first()->click();
    return shown;
}

Shown usersUnreadable() {
    auto world = std::make_shared<TestFlightWorld>();
    world->fake.failOnce.insert(QStringLiteral("GET /v1/users"),
                                FakeWebServer::Reply::json(403, R"({"errors":[{"status":"403","code":"FORBIDDEN_ERROR",)"
                                                                R"("title":"Forbidden","detail":"This key lacks the Admin role."}]})"));
    return section(world, QStringLiteral("G-int"), [](TestFlightController &c) { SyncWait::run(c.testerDesk().loadUsers()); });
}

Shown newGroupSheet() {
    Shown shown;
    auto world = std::make_shared<TestFlightWorld>();
    shown.keep = world;
    TestFlightController *c = world->controller.get();
    c->configure(QStringLiteral("A1"), world->credentials);
    auto sheet = std::make_unique<TFNewGroupSheet>(*c, [] {});
    sheet->nameField()->setText(QStringLiteral("사내 QA"));
    sheet->show();
    shown.windows.push_back(std::move(sheet));
    return shown;
}

} // namespace TestFlightGroupScreens
