#include "support/testflight/TestFlightWorld.h"

#include "appstoreconnect/AppleConnectStore.h"
#include "testflight/TestFlightAPI.h"
#include "testflight/TestFlightController.h"
#include "testflight/TestFlightEnvironment.h"

TestFlightWorld::TestFlightWorld() : fake(TestKeys::p256().publicPem, issuer(), keyID()) {
    fake.seed();
    AppleConnectStore::saveKeySets({credentials}, defaults);
    defaults.setString(StoreReleaseSettings::selectedAppID, QStringLiteral("A1"));
    store = std::make_unique<StoreReleaseController>(defaults);
    TestFlightEnvironment env;
    env.api = TestFlightAPI::live(connectionTo(fake.baseURL()));
    env.passwords = passwords;
    env.busy = store->busyGate();
    controller = std::make_unique<TestFlightController>(defaults, env);
}

TestFlightWorld::~TestFlightWorld() = default;
