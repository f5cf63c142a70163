#pragma once

#include "platform/Defaults.h"
#include "store/StoreReleaseController.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

// A release controller whose App Store Connect answers from memory: one usable key, the app
// "A1" without versions, and the reviews given, with responses posted and deleted in place. For
// the reviews page's widget tests and screen checks, which need the controller's state, not
// the requests.
struct StoreReviewWorld {
    // settingsFolder: where the settings file is kept (a full disk's folder); the world's own
    // folder when empty.
    explicit StoreReviewWorld(QList<StoreCustomerReview> reviews, const QString &settingsFolder = {});
    ~StoreReviewWorld();

    // Apps and reviews loaded, as after the controller's start.
    void load();

    QTemporaryDir dir;
    Defaults defaults;
    QList<StoreCustomerReview> served;
    int listings = 0;
    // Every listing fails with this HTTP status while it is set.
    std::optional<int> failStatus;
    int posts = 0;
    std::unique_ptr<StoreReleaseController> controller;
};

// Six reviews of every kind the page draws: with and without title, response, territory and date.
QList<StoreCustomerReview> sampleStoreReviews();
