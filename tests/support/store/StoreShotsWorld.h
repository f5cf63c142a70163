#pragma once

#include "storeimages/StorePreviewImages.h"
#include "support/store/StoreListingWorld.h"

#include <QStringList>

// The editor's listing with a version whose languages hold screenshots: ko five ("K1"…"K5"),
// en-US three ("E1"…), ja two ("J1", "J2"), all iPhone 6.9″. For the screenshot page's widget
// tests and screen checks.
struct StoreShotsWorld : StoreListingWorld {
    StorePreviewImages images;

    // versionState: the App Store state the version is read in.
    explicit StoreShotsWorld(const QString &versionState = QStringLiteral("PREPARE_FOR_SUBMISSION"));

    // Started and loaded: apps, versions, snapshot and draft.
    StoreReleaseController &load();
    QString staging() const { return dir.filePath(QStringLiteral("staging")); }
    // The shot ids of a language, as App Store Connect orders them.
    static QStringList seededShots(const QString &locale);
    // The keys of the rows the controller lists for a language in iPhone 6.9″.
    QStringList rowKeys(const QString &locale) const;
};
