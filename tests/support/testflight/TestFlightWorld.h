#pragma once

#include "store/StoreReleaseController.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeTestFlightAPI.h"

#include <memory>

class TestFlightController;

// The App Store editor's controller with app "A1" and the fake's key chosen, and a TestFlight
// controller on the TestFlight fake sharing its one-action rule: what the TestFlight pages are
// shown with in widget tests and screen checks.
struct TestFlightWorld : ConnectKeySet {
    TestFlightWorld();
    ~TestFlightWorld();

    FakeTestFlightAPI fake;
    std::shared_ptr<InMemoryKeyVaultBackend> passwords = std::make_shared<InMemoryKeyVaultBackend>();
    std::unique_ptr<StoreReleaseController> store;
    std::unique_ptr<TestFlightController> controller;
};
