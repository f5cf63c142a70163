#pragma once

// The Play window's controller on the loopback Play API: a settings file of its own, the fake's
// key in the publish settings, a staging folder and a clock the test sets.

#include "credentials/PlaySettings.h"
#include "play/PlayPublishSettings.h"
#include "play/PlayPublishStore.h"
#include "play/PlayStoreReadiness.h"
#include "play/PlayStoreReviews.h"
#include "play/PlayStoreSetup.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseHistory.h"
#include "playlisting/PlayStoreReleaseImages.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/PlayStoreReleasePublishing.h"
#include "playlisting/PlayStoreReleaseReviews.h"
#include "playlisting/PlayStoreReleaseSetup.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "storeediting/ReviewDesk.h"
#include "storeimages/StoreImageStaging.h"
#include "support/play/PlayStoreConsoleRig.h"

#include <QDir>
#include <QDirIterator>

struct ControllerRig {
    ConsoleRig console;
    QTemporaryDir folder;
    std::unique_ptr<Defaults> defaults;
    std::unique_ptr<PlayPublishStore> settings;
    std::unique_ptr<PlayStoreReleaseController> controller;
    bool credentials = true;
    // Changes the live requests before the controller takes them (answers a test holds back).
    std::function<void(PlayStoreAPI &)> adjustAPI;

    // settingsFolder: where the settings file is kept (a full disk's folder); the rig's own
    // folder when empty.
    explicit ControllerRig(const QString &settingsFolder = {}) {
        QJsonArray listings;
        for (const char *language : {"ko-KR", "en-US"})
            listings.append(QJsonObject{{QStringLiteral("language"), QLatin1String(language)},
                                        {QStringLiteral("title"), QStringLiteral("데모")},
                                        {QStringLiteral("shortDescription"), QStringLiteral("짧게")},
                                        {QStringLiteral("fullDescription"), QStringLiteral("길게")}});
        console.api.listings = listings;
        console.api.images[QStringLiteral("ko-KR")][QStringLiteral("phoneScreenshots")] =
            consoleImagesOf({"a", "b"}).value(QLatin1String("images")).toArray();
        console.api.images[QStringLiteral("ko-KR")][QStringLiteral("icon")] =
            consoleImagesOf({"i"}).value(QLatin1String("images")).toArray();
        console.api.trackReleases[QStringLiteral("production")] = QJsonArray{
            QJsonObject{{QStringLiteral("versionCodes"), QJsonArray{QStringLiteral("12")}},
                        {QStringLiteral("status"), QStringLiteral("inProgress")},
                        {QStringLiteral("userFraction"), 0.1}}};
        console.api.bundleList = QJsonArray{QJsonObject{{QStringLiteral("versionCode"), 12}},
                                            QJsonObject{{QStringLiteral("versionCode"), 13}}};
        defaults = std::make_unique<Defaults>(
            QDir(settingsFolder.isEmpty() ? folder.path() : settingsFolder).filePath(QStringLiteral("settings.json")));
        PlayPublishSettings::save(console.config, *defaults);
        PlaySettings::selectedPackage.write(*defaults, console.api.package);
        make();
    }

    void make() {
        PlayStoreReleaseController::Options options;
        options.now = [this] { return console.clock; };
        options.stagingDirectory = folder.filePath(QStringLiteral("staging"));
        options.credentialsUsable = [this](const PlayPublishConfig &) { return credentials; };
        controller.reset();
        settings = std::make_unique<PlayPublishStore>(*defaults);
        PlayStoreAPI api = PlayStoreAPI::live(console.services());
        if (adjustAPI) adjustAPI(api);
        controller = std::make_unique<PlayStoreReleaseController>(*defaults, *settings, api, options);
    }

    PlayStoreReleaseController &c() { return *controller; }
    void load(bool silent = false) { SyncWait::run(controller->listing().load(silent)); }

    // A PNG of one colour; 400 × 700 fits every screenshot type as it is.
    QString png(const QString &name, int width = 400, int height = 700) {
        return console.file(name, TestSupport::solidPng(Qt::darkCyan, width, height));
    }

    // A PNG staged the way the images editor adds one.
    QString addImage(const QString &language, PlayStoreImageType type, const char *name) {
        SyncWait::run(controller->images().addImageFiles({png(QString::fromLatin1(name))}, language, type, false));
        return controller->images().imageRows(language, type).last().item.path;
    }

    QStringList stagedFiles() const {
        QStringList files;
        QDirIterator it(folder.filePath(QStringLiteral("staging")), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }
};
