#include "store/StoreParse.h"

#include "platform/JsonReader.h"
#include "platform/WebRequest.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace StoreParse {
namespace {
std::optional<qint64> integral(const QJsonValue &value) {
    if (!value.isDouble()) return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.0e15) return std::nullopt;
    return static_cast<qint64>(d);
}

// One value per "data" resource, in order.
template <typename T, typename Read> QList<T> eachData(const QByteArray &body, Read read) {
    QList<T> list;
    for (const StoreResource &r : JsonApi::parse(body).data)
        list << read(r);
    return list;
}

// The included resources of one type by id; the first of a repeated id wins.
QMap<QString, StoreResource> includedByID(const QList<StoreResource> &included, QLatin1String type) {
    QMap<QString, StoreResource> index;
    for (const StoreResource &r : included)
        if (r.type == type && !index.contains(r.id)) index.insert(r.id, r);
    return index;
}

qint64 roundHalfAway(double value) {
    return static_cast<qint64>(std::round(value));
}
} // namespace

std::optional<UploadOperation> uploadOperation(const QJsonObject &json) {
    const QJsonValue urlValue = json.value(QLatin1String("url"));
    if (!urlValue.isString()) return std::nullopt;
    const QUrl url(urlValue.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) return std::nullopt;
    UploadOperation op;
    op.url = url;
    for (const QJsonObject &header : JsonReader(json).objectList(u"requestHeaders", false)) {
        const QJsonValue name = header.value(QLatin1String("name"));
        const QJsonValue value = header.value(QLatin1String("value"));
        if (name.isString() && value.isString()) op.requestHeaders.insert(name.toString(), value.toString());
    }
    const QJsonValue method = json.value(QLatin1String("method"));
    op.method = method.isString() ? method.toString() : QStringLiteral("PUT");
    op.offset = integral(json.value(QLatin1String("offset"))).value_or(0);
    op.length = integral(json.value(QLatin1String("length"))).value_or(0);
    return op;
}

StoreVersion version(const StoreResource &r) {
    QString state;
    if (r.attributes.value(QLatin1String("appVersionState")).isString())
        state = r.text(QStringLiteral("appVersionState"));
    else if (r.attributes.value(QLatin1String("appStoreState")).isString())
        state = r.text(QStringLiteral("appStoreState"));
    return StoreVersion{r.id,
                        r.text(QStringLiteral("versionString")),
                        r.text(QStringLiteral("platform")),
                        StoreVersionState::fromApiValue(state),
                        r.text(QStringLiteral("releaseType")),
                        r.date(QStringLiteral("createdDate"))};
}

StoreBuild build(const StoreResource &r, const QMap<QString, StoreResource> &includedByID) {
    StoreBuild b;
    b.id = r.id;
    b.buildVersion = r.text(QStringLiteral("version"));
    if (std::optional<QString> pre = JsonApi::relationshipID(QStringLiteral("preReleaseVersion"), r.relationships);
        pre && includedByID.contains(*pre)) {
        const StoreResource &p = includedByID[*pre];
        b.marketingVersion = p.text(QStringLiteral("version"));
        b.platform = p.text(QStringLiteral("platform"));
    }
    b.uploadedDate = r.date(QStringLiteral("uploadedDate"));
    b.processingState = r.text(QStringLiteral("processingState"));
    b.expired = r.attributes.value(QLatin1String("expired")).toBool(false);
    return b;
}

VersionLocalization localization(const StoreResource &r) {
    VersionLocalization l{r.id, r.text(QStringLiteral("locale")), {}};
    for (StoreField field : allStoreFields())
        if (field != StoreField::subtitle) l.texts.insert(field, r.text(storeFieldKey(field)));
    return l;
}

std::optional<QUrl> imageURL(const std::optional<QJsonObject> &asset, int width) {
    if (!asset || !asset->value(QLatin1String("templateUrl")).isString()) return std::nullopt;
    const std::optional<qint64> w = integral(asset->value(QLatin1String("width")));
    const std::optional<qint64> h = integral(asset->value(QLatin1String("height")));
    if (!w || !h || *w <= 0) return std::nullopt;
    const qint64 height = roundHalfAway(double(*h) * width / double(*w));
    QString text = asset->value(QLatin1String("templateUrl")).toString();
    text.replace(QLatin1String("{w}"), QString::number(width));
    text.replace(QLatin1String("{h}"), QString::number(height));
    text.replace(QLatin1String("{f}"), QLatin1String("png"));
    const QUrl url(text, QUrl::StrictMode);
    // An address from the server's answer: a file: or any other scheme would have the preview
    // loader read this machine's files (a FIFO there holds the window), so https only.
    return WebRequest::isPermittedURL(url) ? std::optional<QUrl>(url) : std::nullopt;
}

std::optional<QUrl> fittedImageURL(const std::optional<QJsonObject> &asset, int box) {
    if (!asset) return std::nullopt;
    const std::optional<qint64> w = integral(asset->value(QLatin1String("width")));
    const std::optional<qint64> h = integral(asset->value(QLatin1String("height")));
    if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    const int width = *w < *h ? int(roundHalfAway(double(*w) * box / double(*h))) : box;
    return imageURL(asset, width);
}

QList<StoreApp> apps(const QByteArray &body) {
    return eachData<StoreApp>(body, [](const StoreResource &r) {
        return StoreApp{r.id, r.text(QStringLiteral("name")), r.text(QStringLiteral("bundleId")),
                        r.text(QStringLiteral("primaryLocale"))};
    });
}

QList<StoreVersion> versions(const QByteArray &body) {
    return eachData<StoreVersion>(body, [](const StoreResource &r) { return version(r); });
}

QList<StoreBuild> builds(const QByteArray &body) {
    const JsonApi::Document doc = JsonApi::parse(body);
    const QMap<QString, StoreResource> pre = includedByID(doc.included, QLatin1String("preReleaseVersions"));
    QList<StoreBuild> list;
    for (const StoreResource &r : doc.data)
        list << build(r, pre);
    return list;
}

QList<VersionLocalization> versionLocalizations(const QByteArray &body) {
    return eachData<VersionLocalization>(body, [](const StoreResource &r) { return localization(r); });
}

QList<InfoLocalization> infoLocalizations(const QByteArray &body) {
    return eachData<InfoLocalization>(body, [](const StoreResource &r) {
        return InfoLocalization{r.id, r.text(QStringLiteral("locale")), r.text(QStringLiteral("subtitle"))};
    });
}

QList<StoreScreenshot> screenshots(const QByteArray &body) {
    const JsonApi::Document doc = JsonApi::parse(body);
    const QMap<QString, StoreResource> shots = includedByID(doc.included, QLatin1String("appScreenshots"));
    QList<StoreScreenshot> list;
    for (const StoreResource &set : doc.data) {
        const QString displayType = set.text(QStringLiteral("screenshotDisplayType"));
        for (const QString &id : JsonApi::dataIDs(QStringLiteral("appScreenshots"), set.relationships)) {
            const auto found = shots.constFind(id);
            if (found == shots.constEnd()) continue;
            const StoreResource &shot = *found;
            const QJsonValue assetValue = shot.attributes.value(QLatin1String("imageAsset"));
            const std::optional<QJsonObject> asset =
                assetValue.isObject() ? std::optional<QJsonObject>(assetValue.toObject()) : std::nullopt;
            StoreScreenshot s;
            s.id = shot.id;
            s.setID = set.id;
            s.displayType = displayType;
            s.fileName = shot.text(QStringLiteral("fileName"));
            s.checksum = shot.text(QStringLiteral("sourceFileChecksum"));
            s.state = shot.attributes.value(QLatin1String("assetDeliveryState"))
                          .toObject()
                          .value(QLatin1String("state"))
                          .toString();
            s.thumbnailURL = imageURL(asset, 480);
            s.previewURL = fittedImageURL(asset, 1920);
            const std::optional<qint64> ownWidth =
                asset ? integral(asset->value(QLatin1String("width"))) : std::nullopt;
            if (ownWidth && *ownWidth > 0 && *ownWidth <= 100000) s.imageURL = imageURL(asset, int(*ownWidth));
            list << s;
        }
    }
    return list;
}

std::optional<StoreReviewDetail> reviewDetail(const QByteArray &body) {
    const JsonApi::Document doc = JsonApi::parse(body);
    if (doc.data.isEmpty()) return std::nullopt;
    const StoreResource &r = doc.data.first();
    return StoreReviewDetail{r.id,
                             r.text(QStringLiteral("notes")),
                             r.text(QStringLiteral("contactFirstName")),
                             r.text(QStringLiteral("contactLastName")),
                             r.text(QStringLiteral("contactEmail")),
                             r.text(QStringLiteral("contactPhone")),
                             r.attributes.value(QLatin1String("demoAccountRequired")).toBool(false)};
}

QList<StoreSubmission> submissions(const QByteArray &body) {
    return eachData<StoreSubmission>(body, [](const StoreResource &r) {
        return StoreSubmission{r.id,
                               r.text(QStringLiteral("state")),
                               r.date(QStringLiteral("submittedDate")),
                               r.text(QStringLiteral("platform")),
                               {}};
    });
}

QList<StoreSubmission::Item> submissionItems(const QByteArray &body) {
    return eachData<StoreSubmission::Item>(body, [](const StoreResource &r) {
        return StoreSubmission::Item{r.id, r.text(QStringLiteral("state")),
                                     JsonApi::relationshipID(QStringLiteral("appStoreVersion"), r.relationships)};
    });
}

UploadSlot uploadSlot(const QByteArray &body) {
    const JsonApi::Document doc = JsonApi::parse(body);
    if (doc.data.isEmpty()) return {};
    UploadSlot slot{doc.data.first().id, {}};
    for (const QJsonValue &v : doc.data.first().attributes.value(QLatin1String("uploadOperations")).toArray())
        if (v.isObject())
            if (std::optional<UploadOperation> op = uploadOperation(v.toObject())) slot.operations << *op;
    return slot;
}

void sortVersions(QList<StoreVersion> &versions) {
    std::stable_sort(versions.begin(), versions.end(), [](const StoreVersion &a, const StoreVersion &b) {
        if (!a.createdDate || !b.createdDate) return a.createdDate.has_value() && !b.createdDate.has_value();
        return *a.createdDate > *b.createdDate;
    });
}

void sortLocalizations(QList<StoreLocale> &localizations, const QString &primaryLocale) {
    std::stable_sort(localizations.begin(), localizations.end(), [&](const StoreLocale &x, const StoreLocale &y) {
        if (x.locale == primaryLocale || y.locale == primaryLocale)
            return x.locale == primaryLocale && y.locale != primaryLocale;
        return x.locale < y.locale;
    });
}

QJsonObject infoLocalizationBody(const QString &locale, const StoreTexts &texts, const QString &appInfoID,
                                 const QString &appName) {
    QJsonObject attributes{{QStringLiteral("locale"), locale}, {QStringLiteral("name"), appName}};
    if (const QString subtitle = texts.value(StoreField::subtitle); !subtitle.isEmpty())
        attributes.insert(QStringLiteral("subtitle"), subtitle);
    return {{QStringLiteral("data"),
             JsonApi::newResource(
                 QStringLiteral("appInfoLocalizations"), attributes,
                 {{QStringLiteral("appInfo"), JsonApi::relationTo(QStringLiteral("appInfos"), appInfoID)}})}};
}

QJsonObject versionLocalizationBody(const QString &locale, const StoreTexts &texts, const QString &versionID) {
    QJsonObject attributes{{QStringLiteral("locale"), locale}};
    for (auto it = texts.begin(); it != texts.end(); ++it)
        if (it.key() != StoreField::subtitle && !it.value().isEmpty())
            attributes.insert(storeFieldKey(it.key()), it.value());
    return {{QStringLiteral("data"),
             JsonApi::newResource(QStringLiteral("appStoreVersionLocalizations"), attributes,
                                  {{QStringLiteral("appStoreVersion"),
                                    JsonApi::relationTo(QStringLiteral("appStoreVersions"), versionID)}})}};
}

} // namespace StoreParse
