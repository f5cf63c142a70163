#include "support/appstoreconnect/FakeListingAPI.h"

#include "support/appstoreconnect/JsonApiReplies.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUrlQuery>

namespace {
using Reply = FakeWebServer::Reply;

using namespace JsonApiReplies;
const QStringList versionTexts{QStringLiteral("promotionalText"), QStringLiteral("description"),
                               QStringLiteral("keywords"),        QStringLiteral("whatsNew"),
                               QStringLiteral("supportUrl"),      QStringLiteral("marketingUrl")};
} // namespace

FakeListingAPI::FakeListingAPI(QByteArray publicKeyPem, QString issuerID, QString keyID)
    : m_api(std::move(publicKeyPem), std::move(issuerID), std::move(keyID)) {
    m_api.intercept = [this](const FakeWebServer::Request &request) { return handle(request); };
    m_uploadHost.setHandler([this](const FakeWebServer::Request &request) { return upload(request); });
}

void FakeListingAPI::seedListing() {
    app = resource(QStringLiteral("apps"), QStringLiteral("A1"),
                   {{QStringLiteral("name"), QStringLiteral("하루노트")},
                    {QStringLiteral("bundleId"), QStringLiteral("com.example.app")},
                    {QStringLiteral("primaryLocale"), QStringLiteral("ko")}});
    version = resource(QStringLiteral("appStoreVersions"), QStringLiteral("V1"),
                       {{QStringLiteral("versionString"), QStringLiteral("2.0")},
                        {QStringLiteral("platform"), QStringLiteral("IOS")},
                        {QStringLiteral("appStoreState"), QStringLiteral("PREPARE_FOR_SUBMISSION")},
                        {QStringLiteral("createdDate"), QStringLiteral("2026-01-02T03:04:05.000+00:00")}});
    m_api.lists.insert(QStringLiteral("/v1/apps"), QJsonArray{app});
    m_api.lists.insert(QStringLiteral("/v1/apps/A1/appStoreVersions"), QJsonArray{version});
    appInfos = {resource(QStringLiteral("appInfos"), QStringLiteral("INFO-LIVE"),
                         {{QStringLiteral("state"), QStringLiteral("READY_FOR_DISTRIBUTION")}}),
                resource(QStringLiteral("appInfos"), QStringLiteral("INFO1"),
                         {{QStringLiteral("state"), QStringLiteral("PREPARE_FOR_SUBMISSION")}})};
    infoLocalizations = {{QStringLiteral("I-ko"), QStringLiteral("ko"), QStringLiteral("매일 정리")},
                         {QStringLiteral("I-en-US"), QStringLiteral("en-US"), QStringLiteral("Subtitle")}};
    for (const QString &code : {QStringLiteral("en-US"), QStringLiteral("ko")}) {
        QJsonObject texts{{QStringLiteral("locale"), code}};
        for (const QString &key : versionTexts)
            texts.insert(key, code + QLatin1Char(':') + key);
        localizations << Localization{QStringLiteral("L-") + code, code, texts};
    }
    screenshots.insert(QStringLiteral("S1"),
                       Screenshot{QStringLiteral("S1"), QStringLiteral("one.png"), 3, "abc", true, {}});
    screenshots.insert(QStringLiteral("S2"),
                       Screenshot{QStringLiteral("S2"), QStringLiteral("two.png"), 3, "def", true, {}});
    sets << ScreenshotSet{QStringLiteral("SET-ko"),
                          QStringLiteral("L-ko"),
                          QStringLiteral("APP_IPHONE_67"),
                          {QStringLiteral("S1"), QStringLiteral("S2")}};
    reviewDetail = QJsonObject{{QStringLiteral("id"), QStringLiteral("R1")},
                               {QStringLiteral("notes"), QStringLiteral("old notes")}};
    preReleaseVersions << resource(
        QStringLiteral("preReleaseVersions"), QStringLiteral("P1"),
        {{QStringLiteral("version"), QStringLiteral("2.0")}, {QStringLiteral("platform"), QStringLiteral("IOS")}});
    builds << resource(
        QStringLiteral("builds"), QStringLiteral("B1"),
        {{QStringLiteral("version"), QStringLiteral("12")},
         {QStringLiteral("processingState"), QStringLiteral("VALID")},
         {QStringLiteral("expired"), false},
         {QStringLiteral("uploadedDate"), QStringLiteral("2026-01-03T00:00:00Z")}},
        {{QStringLiteral("preReleaseVersion"), linkTo(QStringLiteral("preReleaseVersions"), QStringLiteral("P1"))}});
}

std::optional<Reply> FakeListingAPI::handle(const FakeWebServer::Request &request) {
    const QString path = request.url.path(QUrl::FullyEncoded);
    const QString key = QString::fromLatin1(request.method) + QLatin1Char(' ') + path;
    // A write that fails was still sent.
    if (request.method != "GET") writes << key;
    if (failOnce.contains(key)) return failOnce.take(key);
    if (std::optional<Reply> answer = customerReviews(path, request)) return answer;
    if (request.method == "GET") {
        if (m_api.lists.contains(path)) return std::nullopt;
        if (request.header("Accept") != "application/json") m_problems << QStringLiteral("GET without Accept: ") + path;
        const QUrlQuery query(request.url.query(QUrl::FullyDecoded));
        if (query.hasQueryItem(QStringLiteral("limit"))) {
            const int limit = query.queryItemValue(QStringLiteral("limit")).toInt();
            if (limit < 1 || limit > 200)
                return FakeConnectAPI::error(400, QStringLiteral("PARAMETER_ERROR.INVALID"),
                                             QStringLiteral("A parameter has an invalid value"));
        }
        return read(path, request);
    }
    QJsonObject data;
    if (request.method == "POST" || request.method == "PATCH") {
        if (request.header("Content-Type") != "application/json")
            m_problems << QStringLiteral("write without a JSON content type: ") + key;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(request.body, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            return entityError(QStringLiteral("The request body is not a JSON document."));
        const QJsonValue d = doc.object().value(QLatin1String("data"));
        if (d.isArray())
            data.insert(QStringLiteral("list"), d);
        else if (d.isObject())
            data = d.toObject();
        else
            return entityError(QStringLiteral("The request body has no data."));
    } else if (!request.body.isEmpty()) {
        m_problems << QStringLiteral("DELETE with a body: ") + path;
    }
    return write(path, request, data);
}

Reply FakeListingAPI::read(const QString &path, const FakeWebServer::Request &request) {
    const QString versionID = version.value(QLatin1String("id")).toString();
    const QString appID = app.value(QLatin1String("id")).toString();
    const QUrlQuery query(request.url.query(QUrl::FullyDecoded));
    if (path == QStringLiteral("/v1/appStoreVersions/") + versionID) return ok({{QStringLiteral("data"), version}});
    if (path == QStringLiteral("/v1/apps/") + appID + QStringLiteral("/appInfos")) {
        QJsonArray list;
        for (const QJsonObject &info : appInfos)
            list.append(info);
        return ok({{QStringLiteral("data"), list}});
    }
    for (const QJsonObject &info : appInfos)
        if (path == QStringLiteral("/v1/appInfos/") + info.value(QLatin1String("id")).toString() +
                        QStringLiteral("/appInfoLocalizations")) {
            QJsonArray list;
            for (const InfoLocalization &l : infoLocalizations)
                list.append(resource(QStringLiteral("appInfoLocalizations"), l.id,
                                     {{QStringLiteral("locale"), l.locale}, {QStringLiteral("subtitle"), l.subtitle}}));
            return ok({{QStringLiteral("data"), list},
                       {QStringLiteral("links"), QJsonObject{{QStringLiteral("self"), request.url.toString()}}}});
        }
    if (path == QStringLiteral("/v1/appStoreVersions/") + versionID + QStringLiteral("/appStoreVersionLocalizations")) {
        QJsonArray list;
        for (const Localization &l : localizations)
            list.append(resource(QStringLiteral("appStoreVersionLocalizations"), l.id, l.attributes));
        return ok({{QStringLiteral("data"), list},
                   {QStringLiteral("links"), QJsonObject{{QStringLiteral("self"), request.url.toString()}}}});
    }
    for (const Localization &l : localizations)
        if (path == QStringLiteral("/v1/appStoreVersionLocalizations/") + l.id + QStringLiteral("/appScreenshotSets")) {
            QJsonArray data;
            QJsonArray included;
            const bool include = query.queryItemValue(QStringLiteral("include")) == QLatin1String("appScreenshots");
            for (const ScreenshotSet &set : sets) {
                if (set.localizationID != l.id) continue;
                QJsonArray ids;
                for (const QString &id : set.screenshots) {
                    ids.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("appScreenshots")},
                                           {QStringLiteral("id"), id}});
                    const Screenshot &shot = screenshots[id];
                    if (include)
                        included.append(resource(
                            QStringLiteral("appScreenshots"), id,
                            {{QStringLiteral("fileName"), shot.fileName},
                             {QStringLiteral("sourceFileChecksum"),
                              shot.committed ? QJsonValue(shot.checksum) : QJsonValue(QJsonValue::Null)},
                             {QStringLiteral("assetDeliveryState"),
                              QJsonObject{{QStringLiteral("state"), failedShots.contains(id) ? QStringLiteral("FAILED")
                                                                    : shot.committed ? QStringLiteral("COMPLETE")
                                                                                     : QStringLiteral("AWAITING_UPLOAD")}}},
                             {QStringLiteral("imageAsset"),
                              QJsonObject{{QStringLiteral("templateUrl"), imageHost + id +
                                                                              QStringLiteral("/{w}x{h}bb.{f}")},
                                          {QStringLiteral("width"), 1290},
                                          {QStringLiteral("height"), 2796}}}}));
                }
                data.append(resource(QStringLiteral("appScreenshotSets"), set.id,
                                     {{QStringLiteral("screenshotDisplayType"), set.displayType}},
                                     {{QStringLiteral("appScreenshots"), QJsonObject{{QStringLiteral("data"), ids}}}}));
            }
            QJsonObject body{{QStringLiteral("data"), data}};
            if (include) body.insert(QStringLiteral("included"), included);
            return ok(body);
        }
    if (path == QStringLiteral("/v1/appStoreVersions/") + versionID + QStringLiteral("/appStoreReviewDetail")) {
        if (!reviewDetail) return notFound(path);
        QJsonObject attributes = *reviewDetail;
        attributes.remove(QStringLiteral("id"));
        return ok(
            {{QStringLiteral("data"), resource(QStringLiteral("appStoreReviewDetails"),
                                               reviewDetail->value(QLatin1String("id")).toString(), attributes)}});
    }
    if (path == QStringLiteral("/v1/appStoreVersions/") + versionID + QStringLiteral("/relationships/build"))
        return ok({{QStringLiteral("data"),
                    linkedBuildID ? QJsonValue(QJsonObject{{QStringLiteral("type"), QStringLiteral("builds")},
                                                           {QStringLiteral("id"), *linkedBuildID}})
                                  : QJsonValue(QJsonValue::Null)}});
    if (path == QStringLiteral("/v1/builds") || path.startsWith(QStringLiteral("/v1/builds/"))) {
        if (path == QStringLiteral("/v1/builds") && query.queryItemValue(QStringLiteral("filter[app]")) != appID)
            m_problems << QStringLiteral("builds asked without the app filter");
        QJsonArray list;
        for (const QJsonObject &b : builds)
            if (path == QStringLiteral("/v1/builds") ||
                path == QStringLiteral("/v1/builds/") + b.value(QLatin1String("id")).toString())
                list.append(b);
        if (path != QStringLiteral("/v1/builds") && list.isEmpty()) return notFound(path);
        QJsonArray included;
        for (const QJsonObject &p : preReleaseVersions)
            included.append(p);
        return ok({{QStringLiteral("data"),
                    path == QStringLiteral("/v1/builds") ? QJsonValue(list) : QJsonValue(list.first())},
                   {QStringLiteral("included"), included}});
    }
    if (path == QStringLiteral("/v1/apps/") + appID + QStringLiteral("/reviewSubmissions")) {
        QJsonArray list;
        for (const Submission &s : submissions)
            list.append(resource(QStringLiteral("reviewSubmissions"), s.id,
                                 {{QStringLiteral("state"), s.state}, {QStringLiteral("platform"), s.platform}}));
        return ok({{QStringLiteral("data"), list}});
    }
    for (const Submission &s : submissions)
        if (path == QStringLiteral("/v1/reviewSubmissions/") + s.id + QStringLiteral("/items")) {
            QJsonArray list;
            for (const QJsonObject &item : s.items) {
                QJsonObject relationships;
                if (!item.value(QLatin1String("version")).toString().isEmpty() &&
                    query.queryItemValue(QStringLiteral("include")) == QLatin1String("appStoreVersion"))
                    relationships.insert(
                        QStringLiteral("appStoreVersion"),
                        linkTo(QStringLiteral("appStoreVersions"), item.value(QLatin1String("version")).toString()));
                list.append(resource(QStringLiteral("reviewSubmissionItems"),
                                     item.value(QLatin1String("id")).toString(),
                                     {{QStringLiteral("state"), item.value(QLatin1String("state"))}}, relationships));
            }
            return ok({{QStringLiteral("data"), list}});
        }
    return notFound(path);
}

Reply FakeListingAPI::write(const QString &path, const FakeWebServer::Request &request, const QJsonObject &data) {
    const QByteArray method = request.method;
    const QString type = data.value(QLatin1String("type")).toString();
    const QJsonObject attributes = data.value(QLatin1String("attributes")).toObject();
    const QString versionID = version.value(QLatin1String("id")).toString();
    const QString appID = app.value(QLatin1String("id")).toString();
    const auto created = [](const QJsonObject &r) { return ok({{QStringLiteral("data"), r}}, 201); };
    const auto wrongType = [&](const QString &expected) {
        return type != expected
                   ? std::optional<Reply>(entityError(QStringLiteral("The type '%1' is not '%2'.").arg(type, expected)))
                   : std::nullopt;
    };
    const auto idMismatch = [&](const QString &id) {
        return data.value(QLatin1String("id")).toString() != id
                   ? std::optional<Reply>(entityError(QStringLiteral("The id in the body does not match the path.")))
                   : std::nullopt;
    };

    if (method == "POST" && path == QLatin1String("/v1/appInfoLocalizations")) {
        if (auto e = wrongType(QStringLiteral("appInfoLocalizations"))) return *e;
        const QString infoID = related(data, QStringLiteral("appInfo"), QStringLiteral("appInfos"));
        if (infoID.isEmpty() || !attributes.value(QLatin1String("name")).isString())
            return entityError(QStringLiteral("appInfo and name are required."));
        for (const InfoLocalization &l : infoLocalizations)
            if (l.locale == attributes.value(QLatin1String("locale")).toString())
                return FakeConnectAPI::error(409, QStringLiteral("ENTITY_ERROR.ATTRIBUTE.INVALID.DUPLICATE"),
                                             QStringLiteral("The locale already exists."));
        const InfoLocalization l{newID(QStringLiteral("I-")), attributes.value(QLatin1String("locale")).toString(),
                                 attributes.value(QLatin1String("subtitle")).toString()};
        infoLocalizations << l;
        return created(resource(type, l.id, attributes));
    }
    if (method == "POST" && path == QLatin1String("/v1/appStoreVersionLocalizations")) {
        if (auto e = wrongType(QStringLiteral("appStoreVersionLocalizations"))) return *e;
        if (related(data, QStringLiteral("appStoreVersion"), QStringLiteral("appStoreVersions")) != versionID)
            return entityError(QStringLiteral("appStoreVersion is required."));
        for (auto it = attributes.begin(); it != attributes.end(); ++it)
            if (it.key() != QLatin1String("locale") && !versionTexts.contains(it.key()))
                return entityError(
                    QStringLiteral("'%1' is not an attribute of appStoreVersionLocalizations.").arg(it.key()));
        for (const Localization &l : localizations)
            if (l.locale == attributes.value(QLatin1String("locale")).toString())
                return FakeConnectAPI::error(409, QStringLiteral("ENTITY_ERROR.ATTRIBUTE.INVALID.DUPLICATE"),
                                             QStringLiteral("The locale already exists."));
        Localization l{newID(QStringLiteral("L-")), attributes.value(QLatin1String("locale")).toString(), attributes};
        localizations << l;
        return created(resource(type, l.id, attributes));
    }
    // A language's localizations go with their screenshot sets, as App Store Connect deletes them.
    for (qsizetype i = 0; i < localizations.size(); ++i)
        if (method == "DELETE" && path == QStringLiteral("/v1/appStoreVersionLocalizations/") + localizations[i].id) {
            const QString id = localizations.takeAt(i).id;
            sets.removeIf([&](const ScreenshotSet &set) { return set.localizationID == id; });
            return noContent();
        }
    for (qsizetype i = 0; i < infoLocalizations.size(); ++i)
        if (method == "DELETE" && path == QStringLiteral("/v1/appInfoLocalizations/") + infoLocalizations[i].id) {
            infoLocalizations.removeAt(i);
            return noContent();
        }
    for (Localization &l : localizations)
        if (method == "PATCH" && path == QStringLiteral("/v1/appStoreVersionLocalizations/") + l.id) {
            if (auto e = wrongType(QStringLiteral("appStoreVersionLocalizations"))) return *e;
            if (auto e = idMismatch(l.id)) return *e;
            for (auto it = attributes.begin(); it != attributes.end(); ++it) {
                if (!versionTexts.contains(it.key()))
                    return entityError(
                        QStringLiteral("'%1' is not an attribute of appStoreVersionLocalizations.").arg(it.key()));
                l.attributes.insert(it.key(), it.value());
            }
            return ok({{QStringLiteral("data"), resource(type, l.id, l.attributes)}});
        }
    for (InfoLocalization &l : infoLocalizations)
        if (method == "PATCH" && path == QStringLiteral("/v1/appInfoLocalizations/") + l.id) {
            if (auto e = wrongType(QStringLiteral("appInfoLocalizations"))) return *e;
            if (auto e = idMismatch(l.id)) return *e;
            l.subtitle = attributes.value(QLatin1String("subtitle")).toString();
            return ok({{QStringLiteral("data"), resource(type, l.id, attributes)}});
        }
    if (path == QLatin1String("/v1/appStoreReviewDetails") && method == "POST") {
        if (auto e = wrongType(QStringLiteral("appStoreReviewDetails"))) return *e;
        if (reviewDetail ||
            related(data, QStringLiteral("appStoreVersion"), QStringLiteral("appStoreVersions")) != versionID)
            return entityError(QStringLiteral("The version has a review detail already, or none was named."));
        reviewDetail = QJsonObject{{QStringLiteral("id"), newID(QStringLiteral("R-"))},
                                   {QStringLiteral("notes"), attributes.value(QLatin1String("notes"))}};
        return created(resource(type, reviewDetail->value(QLatin1String("id")).toString(), attributes));
    }
    if (reviewDetail && method == "PATCH" &&
        path == QStringLiteral("/v1/appStoreReviewDetails/") + reviewDetail->value(QLatin1String("id")).toString()) {
        if (auto e = wrongType(QStringLiteral("appStoreReviewDetails"))) return *e;
        if (auto e = idMismatch(reviewDetail->value(QLatin1String("id")).toString())) return *e;
        for (auto it = attributes.begin(); it != attributes.end(); ++it)
            reviewDetail->insert(it.key(), it.value());
        return ok({{QStringLiteral("data"),
                    resource(type, reviewDetail->value(QLatin1String("id")).toString(), attributes)}});
    }
    if (method == "POST" && path == QLatin1String("/v1/appScreenshotSets")) {
        if (auto e = wrongType(QStringLiteral("appScreenshotSets"))) return *e;
        const QString localizationID = related(data, QStringLiteral("appStoreVersionLocalization"),
                                               QStringLiteral("appStoreVersionLocalizations"));
        const QString displayType = attributes.value(QLatin1String("screenshotDisplayType")).toString();
        for (const ScreenshotSet &set : sets)
            if (set.localizationID == localizationID && set.displayType == displayType)
                return entityError(QStringLiteral("The set exists already."));
        ScreenshotSet set{newID(QStringLiteral("SET-")), localizationID, displayType, {}};
        sets << set;
        return created(resource(type, set.id, attributes));
    }
    if (method == "POST" && path == QLatin1String("/v1/appScreenshots")) {
        if (auto e = wrongType(QStringLiteral("appScreenshots"))) return *e;
        const QString setID = related(data, QStringLiteral("appScreenshotSet"), QStringLiteral("appScreenshotSets"));
        const auto set = std::find_if(sets.begin(), sets.end(), [&](const ScreenshotSet &s) { return s.id == setID; });
        const QJsonValue size = attributes.value(QLatin1String("fileSize"));
        if (set == sets.end() || !attributes.value(QLatin1String("fileName")).isString() || !size.isDouble() ||
            size.toDouble() <= 0 || size.toDouble() != double(size.toInteger()))
            return entityError(QStringLiteral("fileName, a whole fileSize and the set are required."));
        Screenshot shot{newID(QStringLiteral("S-")),
                        attributes.value(QLatin1String("fileName")).toString(),
                        size.toInteger(),
                        {},
                        false,
                        {}};
        shot.received = QByteArray(shot.fileSize, '\0');
        set->screenshots << shot.id;
        screenshots.insert(shot.id, shot);
        QJsonArray operations;
        const qint64 part = (shot.fileSize + uploadParts - 1) / uploadParts;
        for (qint64 offset = 0, index = 0; offset < shot.fileSize; offset += part, ++index) {
            const qint64 length = std::min(part, shot.fileSize - offset);
            operations.append(
                QJsonObject{{QStringLiteral("method"), QStringLiteral("PUT")},
                            {QStringLiteral("url"),
                             m_uploadHost.url(QStringLiteral("/upload/%1/%2/%3").arg(shot.id).arg(offset).arg(length))},
                            {QStringLiteral("length"), length},
                            {QStringLiteral("offset"), offset},
                            {QStringLiteral("requestHeaders"),
                             QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Content-Type")},
                                                    {QStringLiteral("value"), QStringLiteral("image/png")}},
                                        QJsonObject{{QStringLiteral("name"), QStringLiteral("x-amz-part")},
                                                    {QStringLiteral("value"), QString::number(index)}}}}});
        }
        QJsonObject reply = attributes;
        reply.insert(QStringLiteral("uploadOperations"), operations);
        return created(resource(type, shot.id, reply));
    }
    if (path.startsWith(QLatin1String("/v1/appScreenshots/"))) {
        const QString id = path.mid(19);
        if (!screenshots.contains(id)) return notFound(path);
        if (method == "DELETE") {
            screenshots.remove(id);
            for (ScreenshotSet &set : sets)
                set.screenshots.removeAll(id);
            return noContent();
        }
        if (auto e = wrongType(QStringLiteral("appScreenshots"))) return *e;
        if (auto e = idMismatch(id)) return *e;
        Screenshot &shot = screenshots[id];
        const QString md5 =
            QString::fromLatin1(QCryptographicHash::hash(shot.received, QCryptographicHash::Md5).toHex());
        if (attributes.value(QLatin1String("uploaded")) != QJsonValue(true) ||
            attributes.value(QLatin1String("sourceFileChecksum")).toString() != md5)
            return entityError(QStringLiteral("The checksum does not match the uploaded file."));
        shot.committed = true;
        shot.checksum = md5;
        return ok({{QStringLiteral("data"), resource(type, id, attributes)}});
    }
    for (ScreenshotSet &set : sets)
        if (method == "PATCH" && path == QStringLiteral("/v1/appScreenshotSets/") + set.id +
                                             QStringLiteral("/relationships/appScreenshots")) {
            QStringList order;
            for (const QJsonValue &v : data.value(QLatin1String("list")).toArray()) {
                if (v.toObject().value(QLatin1String("type")).toString() != QLatin1String("appScreenshots"))
                    return entityError(QStringLiteral("Only appScreenshots can be ordered."));
                order << v.toObject().value(QLatin1String("id")).toString();
            }
            if (QSet<QString>(order.begin(), order.end()) !=
                    QSet<QString>(set.screenshots.begin(), set.screenshots.end()) ||
                order.size() != set.screenshots.size())
                return entityError(QStringLiteral("The order must name every screenshot of the set once."));
            set.screenshots = order;
            return noContent();
        }
    if (method == "PATCH" &&
        path == QStringLiteral("/v1/appStoreVersions/") + versionID + QStringLiteral("/relationships/build")) {
        if (type != QLatin1String("builds")) return entityError(QStringLiteral("A build is required."));
        linkedBuildID = data.value(QLatin1String("id")).toString();
        return noContent();
    }
    if (method == "POST" && path == QLatin1String("/v1/reviewSubmissions")) {
        if (auto e = wrongType(QStringLiteral("reviewSubmissions"))) return *e;
        if (related(data, QStringLiteral("app"), QStringLiteral("apps")) != appID)
            return entityError(QStringLiteral("app is required."));
        for (const Submission &s : submissions)
            if (s.state == QLatin1String("READY_FOR_REVIEW") &&
                s.platform == attributes.value(QLatin1String("platform")).toString())
                return FakeConnectAPI::error(409, QStringLiteral("ENTITY_ERROR"),
                                             QStringLiteral("An open submission exists for this platform."));
        submissions << Submission{newID(QStringLiteral("RS-")),
                                  QStringLiteral("READY_FOR_REVIEW"),
                                  attributes.value(QLatin1String("platform")).toString(),
                                  {},
                                  false};
        return created(resource(type, submissions.last().id, attributes));
    }
    if (method == "POST" && path == QLatin1String("/v1/reviewSubmissionItems")) {
        const QString submissionID =
            related(data, QStringLiteral("reviewSubmission"), QStringLiteral("reviewSubmissions"));
        const QString itemVersion =
            related(data, QStringLiteral("appStoreVersion"), QStringLiteral("appStoreVersions"));
        for (Submission &s : submissions)
            if (s.id == submissionID && itemVersion == versionID) {
                s.items << QJsonObject{{QStringLiteral("id"), newID(QStringLiteral("ITEM-"))},
                                       {QStringLiteral("state"), QStringLiteral("READY_FOR_REVIEW")},
                                       {QStringLiteral("version"), itemVersion}};
                return created(resource(QStringLiteral("reviewSubmissionItems"),
                                        s.items.last().value(QLatin1String("id")).toString(), {}));
            }
        return entityError(QStringLiteral("reviewSubmission and appStoreVersion are required."));
    }
    for (Submission &s : submissions) {
        if (method == "PATCH" && path == QStringLiteral("/v1/reviewSubmissions/") + s.id) {
            if (auto e = idMismatch(s.id)) return *e;
            if (attributes.value(QLatin1String("submitted")) != QJsonValue(true) || s.items.isEmpty())
                return entityError(QStringLiteral("A submission needs items to be submitted."));
            s.submitted = true;
            s.state = QStringLiteral("WAITING_FOR_REVIEW");
            return ok({{QStringLiteral("data"), resource(QStringLiteral("reviewSubmissions"), s.id, attributes)}});
        }
        for (QJsonObject &item : s.items)
            if (method == "PATCH" &&
                path == QStringLiteral("/v1/reviewSubmissionItems/") + item.value(QLatin1String("id")).toString()) {
                if (attributes.value(QLatin1String("resolved")) != QJsonValue(true))
                    return entityError(QStringLiteral("resolved is required."));
                item.insert(QStringLiteral("state"), QStringLiteral("RESOLVED"));
                return ok({{QStringLiteral("data"), resource(QStringLiteral("reviewSubmissionItems"),
                                                             item.value(QLatin1String("id")).toString(), attributes)}});
            }
    }
    if (method == "POST" && path == QLatin1String("/v1/appStoreVersionReleaseRequests")) {
        if (related(data, QStringLiteral("appStoreVersion"), QStringLiteral("appStoreVersions")) != versionID)
            return entityError(QStringLiteral("appStoreVersion is required."));
        releaseRequests << data;
        return created(resource(type, newID(QStringLiteral("REL-")), {}));
    }
    if (method == "POST" && path == QLatin1String("/v1/appStoreVersions")) {
        if (related(data, QStringLiteral("app"), QStringLiteral("apps")) != appID ||
            !attributes.value(QLatin1String("versionString")).isString())
            return entityError(QStringLiteral("app and versionString are required."));
        return created(resource(type, newID(QStringLiteral("V-")), attributes));
    }
    return notFound(path);
}

Reply FakeListingAPI::upload(const FakeWebServer::Request &request) {
    if (!request.header("Authorization").isEmpty()) {
        m_problems << QStringLiteral("the upload host received an Authorization header");
        return Reply::json(400, "<Error><Code>InvalidArgument</Code></Error>");
    }
    const QStringList parts = request.url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (request.method != "PUT" || parts.size() != 4 || parts[0] != QLatin1String("upload") ||
        !screenshots.contains(parts[1]))
        return Reply::json(404, "<Error><Code>NoSuchKey</Code></Error>");
    if (request.header("Content-Type") != "image/png" || request.header("x-amz-part").isEmpty())
        m_problems << QStringLiteral("a part without the headers its operation lists");
    if (heldParts > 0) {
        --heldParts;
        if (partHeld) partHeld();
        Reply held = Reply::json(403, "<Error><Code>AccessDenied</Code></Error>");
        held.hang = true;
        return held;
    }
    if (busyParts > 0) {
        --busyParts;
        Reply busy = Reply::json(503, "<Error><Code>SlowDown</Code></Error>");
        busy.headers << qMakePair(QByteArray("Retry-After"), QByteArray("0"));
        return busy;
    }
    const qint64 offset = parts[2].toLongLong();
    const qint64 length = parts[3].toLongLong();
    Screenshot &shot = screenshots[parts[1]];
    if (request.body.size() != length || offset + length > shot.fileSize) {
        m_problems << QStringLiteral("a part of the wrong length");
        return Reply::json(400, "<Error><Code>IncompleteBody</Code></Error>");
    }
    shot.received.replace(offset, length, request.body);
    Reply r;
    r.status = 200;
    return r;
}
