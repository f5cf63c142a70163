#pragma once

#include "store/StoreReleaseController.h"
#include "storeimages/StorePreviewImages.h"
#include "support/ManualTimers.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeListingAPI.h"

#include <QStringList>

#include <memory>

// A release controller read from the App Store Connect fake with a version whose languages hold
// screenshots: ko five ("K1"…"K5"), en-US three ("E1"…), ja two ("J1", "J2"), all iPhone 6.9″.
// Its pictures point at a loopback port nothing listens on, so thumbnails stay empty without
// touching the network. For the screenshot page's widget tests and screen checks.
struct StoreShotsWorld : ConnectKeySet {
    FakeListingAPI fake{TestKeys::p256().publicPem, issuer(), keyID()};
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    StorePreviewImages images;
    std::unique_ptr<StoreReleaseController> controller;

    // versionState: the App Store state the version is read in.
    explicit StoreShotsWorld(const QString &versionState = QStringLiteral("PREPARE_FOR_SUBMISSION"));
    ~StoreShotsWorld();

    // Started and loaded: apps, versions, snapshot and draft.
    StoreReleaseController &load();
    QString staging() const { return dir.filePath(QStringLiteral("staging")); }
    // The shot ids of a language, as App Store Connect orders them.
    static QStringList seededShots(const QString &locale);
    // The keys of the rows the controller lists for a language in iPhone 6.9″.
    QStringList rowKeys(const QString &locale) const;
};
