#pragma once

#include "platform/Defaults.h"
#include "store/StoreCustomerReview.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"

#include <QObject>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// A release controller whose App Store Connect answers from memory: one usable key, the app
// "A1" without versions, and the reviews given, with responses posted and deleted in place. For
// the reviews page's widget tests and screen checks, which need the controller's state, not
// the requests.
struct StoreReviewWorld {
    // What a world holds beside A1 under its key.
    struct More {
        // More apps and their reviews, listed after A1.
        QMap<QString, QList<StoreCustomerReview>> apps;
        // A second usable key (secondKeyID) whose account lists only these apps and may not read
        // their reviews.
        QStringList secondKeyApps;
        // Where the settings file is kept (a full disk's folder); the world's own folder when empty.
        QString settingsFolder;
    };
    static inline const QString secondKeyID = QStringLiteral("8H2K4P9QLM");

    explicit StoreReviewWorld(QList<StoreCustomerReview> reviews, More more = {});
    ~StoreReviewWorld();

    // Apps and reviews loaded, as after the controller's start.
    void load();
    // Lets every held listing and post answer.
    void release();

    QTemporaryDir dir;
    Defaults defaults;
    QList<StoreCustomerReview> served;
    More more;
    int listings = 0;
    // Every listing fails with this HTTP status while it is set.
    std::optional<int> failStatus;
    int posts = 0;
    // Every post fails with this HTTP status while it is set.
    std::optional<int> failPostStatus;
    // While set, listings and posts reach the store and wait for release() before they answer
    // (or fail).
    bool holdListings = false;
    bool holdPosts = false;
    // Listings and posts that wait for release() now.
    int waiting = 0;
    std::unique_ptr<StoreReleaseController> controller;

private:
    QCoro::Task<void> held(bool holding);
    // Its name changes at every release, which is what the held answers wait for.
    QObject m_latch;
    int m_releases = 0;
};

// Six reviews of every kind the page draws: with and without title, response, territory and date.
QList<StoreCustomerReview> sampleStoreReviews();
