#pragma once

// The Play window's controller on the loopback Play API: a settings file of its own, the fake's
// key in the publish settings, a staging folder and a clock the test sets.

#include "PlayStoreConsoleRig.h"
#include "play/PlayPublishSettings.h"
#include "play/PlayStoreReleaseController.h"

#include <QDir>
#include <QDirIterator>

struct ControllerRig {
    ConsoleRig console;
    QTemporaryDir folder;
    std::unique_ptr<Defaults> defaults;
    std::unique_ptr<PlayStoreReleaseController> controller;
    bool credentials = true;

    ControllerRig() {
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
        defaults = std::make_unique<Defaults>(folder.filePath(QStringLiteral("settings.json")));
        PlayPublishSettings::save(console.config, *defaults);
        defaults->setString(PlayStoreReleaseController::selectedPackageKey, console.api.package);
        make();
    }

    void make() {
        PlayStoreReleaseController::Options options;
        options.now = [this] { return console.clock; };
        options.stagingDirectory = folder.filePath(QStringLiteral("staging"));
        options.credentialsUsable = [this](const PlayPublishConfig &) { return credentials; };
        controller = std::make_unique<PlayStoreReleaseController>(*defaults, PlayStoreAPI::live(console.services()), options);
    }

    PlayStoreReleaseController &c() { return *controller; }
    void load(bool silent = false) { SyncWait::run(controller->load(silent)); }

    // A PNG staged the way the images editor adds one.
    QString addImage(const QString &language, PlayStoreImageType type, const char *name) {
        const QString source = console.file(QString::fromLatin1(name), QByteArray(64, 'p'));
        controller->addImageFiles({source}, language, type, false);
        return controller->imageRows(language, type).last().item.path;
    }

    QStringList stagedFiles() const {
        QStringList files;
        QDirIterator it(folder.filePath(QStringLiteral("staging")), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }
};
