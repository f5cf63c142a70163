#pragma once

#include "appstoreconnect/AppleConnectStore.h"
#include "platform/Defaults.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseEnvironment.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseReviews.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"
#include "storeediting/ReviewDesk.h"
#include "support/ManualTimers.h"
#include "support/TestSupport.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeListingAPI.h"
#include "support/credentials/TestKeys.h"

#include <QDir>
#include <QImage>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

// The controller against the listing fake, with driven time and recorded notifications.
struct ReleaseRig : ConnectKeySet {
    FakeListingAPI fake{TestKeys::p256().publicPem, issuer(), keyID()};
    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    QDateTime clock = QDateTime::fromString(QStringLiteral("2026-12-17T10:00:00Z"), Qt::ISODate);
    QList<std::pair<QString, QString>> notices;
    std::unique_ptr<StoreReleaseController> controller;
    // Changes the live requests before the controller takes them (answers a test holds back).
    std::function<void(StoreConnectAPI &)> adjustAPI;
    // Where the controller reaches the API: the fake itself unless a relay stands before it.
    std::optional<QUrl> apiBase;
    // Where the drafts and their journals are kept (a full disk's folder); beside the settings
    // when empty.
    QString draftFolder;

    ReleaseRig() {
        fake.seedListing();
        AppleConnectStore::saveKeySets({credentials}, defaults);
    }
    QString staging() { return dir.filePath(QStringLiteral("staging")); }
    QString icons() { return dir.filePath(QStringLiteral("icons")); }
    StoreReleaseController &make() {
        StoreReleaseController::Environment env;
        env.api = StoreConnectAPI::live(connectionTo(apiBase.value_or(fake.baseURL())));
        if (adjustAPI) adjustAPI(env.api);
        env.now = [this] { return clock; };
        env.stagingFolder = staging();
        env.iconFolder = icons();
        env.draftFolder = draftFolder;
        env.timers = timers;
        env.notify = [this](const QString &title, const QString &body) { notices.append({title, body}); };
        controller = std::make_unique<StoreReleaseController>(defaults, env);
        return *controller;
    }
    // Started, with the snapshot and the first reviews in.
    StoreReleaseController &started() {
        StoreReleaseController &c = make();
        c.start();
        EXPECT_TRUE(TestSupport::waitUntil(
            [&] { return c.listing().hasSnapshot() && c.reviews().reviewDesk().loadedOwner().has_value(); }));
        return c;
    }
    int reviewListings() { return int(fake.api().requestsTo(QStringLiteral("/v1/apps/A1/customerReviews")).size()); }
    void settle(StoreReleaseController &c) {
        EXPECT_TRUE(TestSupport::waitUntil(
            [&] { return !c.status().isBusy() && !c.listing().isLoading() && !c.reviews().reviewDesk().isLoading(); }));
    }
    // A staged picture in a UUID folder of its own, as the image fitting leaves each of a batch;
    // its bytes are its name's, so two pictures never share a checksum.
    QString stagedPicture(const QString &name) {
        const QString folder = QDir(staging()).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        TestSupport::writeFile(path, name.toUtf8() + QByteArray(4096, 'p'));
        return path;
    }
    // A PNG of the user's own, outside the staging folder.
    QString userPicture(const QString &name, int width, int height) {
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // A staged file as the image fitting leaves it: its own UUID folder inside the staging folder.
    QString stagedFile(const QString &name, const QByteArray &bytes) {
        const QString folder = QDir(staging()).filePath(QStringLiteral("0F6B2C1E-8D44-4F43-9E0B-2B1D4C5A6E7F"));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        TestSupport::writeFile(path, bytes);
        return path;
    }
};
