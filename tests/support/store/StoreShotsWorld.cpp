#include "support/store/StoreShotsWorld.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString shotsType = QStringLiteral("APP_IPHONE_67");

void seedShots(FakeListingAPI &fake, const QString &versionState) {
    QJsonObject attributes = fake.version.value(QLatin1String("attributes")).toObject();
    attributes.insert(QStringLiteral("appStoreState"), versionState);
    fake.version.insert(QStringLiteral("attributes"), attributes);
    fake.api().lists.insert(QStringLiteral("/v1/apps/A1/appStoreVersions"), QJsonArray{fake.version});
    QJsonObject texts{{QStringLiteral("locale"), QStringLiteral("ja")}};
    fake.localizations << FakeListingAPI::Localization{QStringLiteral("L-ja"), QStringLiteral("ja"), texts};
    fake.sets.clear();
    fake.screenshots.clear();
    for (const QString &locale : {QStringLiteral("ko"), QStringLiteral("en-US"), QStringLiteral("ja")}) {
        const QStringList ids = StoreShotsWorld::seededShots(locale);
        for (const QString &id : ids)
            fake.screenshots.insert(id, FakeListingAPI::Screenshot{id, id.toLower() + QStringLiteral("-screen.png"), 3,
                                                                   "abc", true, {}});
        fake.sets << FakeListingAPI::ScreenshotSet{QStringLiteral("SET-") + locale, QStringLiteral("L-") + locale,
                                                   shotsType, ids};
    }
}
} // namespace

StoreShotsWorld::StoreShotsWorld(const QString &versionState)
    : StoreListingWorld([versionState](FakeListingAPI &fake) { seedShots(fake, versionState); }) {}

StoreReleaseController &StoreShotsWorld::load() {
    StoreListingWorld::load();
    return *controller;
}

QStringList StoreShotsWorld::seededShots(const QString &locale) {
    const int count = locale == QLatin1String("ko") ? 5 : locale == QLatin1String("en-US") ? 3 : 2;
    const QChar letter = locale.at(0).toUpper();
    QStringList ids;
    for (int i = 1; i <= count; ++i)
        ids << QString(letter) + QString::number(i);
    return ids;
}

QStringList StoreShotsWorld::rowKeys(const QString &locale) const {
    QStringList keys;
    for (const StoreShotRow &row : controller->shots().shotRows(locale, shotsType))
        keys << row.id();
    return keys;
}
