#pragma once

#include "appstoreconnect/StoreResource.h"
#include "store/StoreListing.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>

// The readers of App Store Connect's answers. They never throw: a missing or mistyped attribute
// reads as "", false, none or an empty list, and an unreadable body as an empty document.
namespace StoreParse {

struct UploadOperation {
    QString method;
    QUrl url;
    qint64 offset = 0;
    qint64 length = 0;
    QMap<QString, QString> requestHeaders;
    friend bool operator==(const UploadOperation &, const UploadOperation &) = default;
};
std::optional<UploadOperation> uploadOperation(const QJsonObject &json);

struct VersionLocalization {
    QString id;
    QString locale;
    StoreTexts texts; // every field but the subtitle
};
struct InfoLocalization {
    QString id;
    QString locale;
    QString subtitle;
};
struct UploadSlot {
    std::optional<QString> id;
    QList<UploadOperation> operations;
};

StoreVersion version(const StoreResource &resource);
StoreBuild build(const StoreResource &resource, const QMap<QString, StoreResource> &includedByID);
VersionLocalization localization(const StoreResource &resource);
std::optional<QUrl> imageURL(const std::optional<QJsonObject> &asset, int width);
std::optional<QUrl> fittedImageURL(const std::optional<QJsonObject> &asset, int box);

QList<StoreApp> apps(const QByteArray &body);
QList<StoreVersion> versions(const QByteArray &body);
QList<StoreBuild> builds(const QByteArray &body);
QList<VersionLocalization> versionLocalizations(const QByteArray &body);
QList<InfoLocalization> infoLocalizations(const QByteArray &body);
QList<StoreScreenshot> screenshots(const QByteArray &body);
std::optional<StoreReviewDetail> reviewDetail(const QByteArray &body);
QList<StoreSubmission> submissions(const QByteArray &body);
QList<StoreSubmission::Item> submissionItems(const QByteArray &body);
UploadSlot uploadSlot(const QByteArray &body);

// Newest first by creation date, undated last, stable.
void sortVersions(QList<StoreVersion> &versions);
// The primary locale first, then by code.
void sortLocalizations(QList<StoreLocale> &localizations, const QString &primaryLocale);

// The creation bodies of a new language.
QJsonObject infoLocalizationBody(const QString &locale, const StoreTexts &texts, const QString &appInfoID,
                                 const QString &appName);
QJsonObject versionLocalizationBody(const QString &locale, const StoreTexts &texts, const QString &versionID);

} // namespace StoreParse
