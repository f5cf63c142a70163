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
#include "support/appstoreconnect/FakeListingAPI.h"

#include <functional>
#include <memory>

class TestFlightController;

// The App Store editor's controllers against the loopback listing fake: the typical listing
// (app A1, version V1 with ko and en-US, two screenshots in ko's 6.9″ set), changed by the
// caller before it is read. Screenshot images point at a closed loopback port, so previews
// stay empty without reaching out. For the editor's widget tests and screen checks.
struct StoreListingWorld : ConnectKeySet {
    explicit StoreListingWorld(const std::function<void(FakeListingAPI &)> &seed = {});
    ~StoreListingWorld();

    // Started, with the snapshot and its draft in.
    void load();
    // The version's state as App Store Connect writes it, read again.
    void setVersionState(const QString &apiValue);
    // One edit of every kind the text page and the plan panel draw: texts, a keyword the
    // subtitle holds, a long description, review notes, a new language and a screenshot set with
    // a deletion, a new picture and a new order. Needs load() first.
    void editEveryKind();
    // A staged picture of the given size inside the staging folder, as the image fitting leaves it.
    QString stagedPicture(const QString &name, QSize size);

    FakeListingAPI fake;
    std::unique_ptr<StoreReleaseController> controller;
    std::unique_ptr<TestFlightController> testFlight;
};
