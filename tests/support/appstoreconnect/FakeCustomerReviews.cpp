// The customer-review resources of the listing fake: the paged listing with the responses
// included, and creating and deleting a response, checked as App Store Connect checks them.

#include "support/appstoreconnect/FakeListingAPI.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <algorithm>

namespace {
using Reply = FakeWebServer::Reply;

Reply reviewsJson(const QJsonObject &body, int status = 200) {
    return Reply::json(status, QJsonDocument(body).toJson());
}
Reply reviewEntityError(const QString &detail) {
    return FakeConnectAPI::error(409, QStringLiteral("ENTITY_ERROR"), QStringLiteral("The request entity is invalid."),
                                 detail);
}
QJsonObject responseResource(const FakeListingAPI::Response &response) {
    return {{QStringLiteral("type"), QStringLiteral("customerReviewResponses")},
            {QStringLiteral("id"), response.id},
            {QStringLiteral("attributes"),
             QJsonObject{{QStringLiteral("responseBody"), response.body},
                         {QStringLiteral("lastModifiedDate"), QStringLiteral("2026-12-01T10:00:00.000-08:00")},
                         {QStringLiteral("state"), response.state}}}};
}
} // namespace

void FakeListingAPI::addReviews(int count, const QString &prefix) {
    QList<Review> added;
    for (int i = count; i >= 1; --i) {
        Review review;
        review.id = prefix + QString::number(reviews.size() + i);
        review.rating = 1 + (reviews.size() + i) % 5;
        review.title = QStringLiteral("제목 ") + review.id;
        review.body = QStringLiteral("내용 ") + review.id;
        review.nickname = QStringLiteral("nick") + review.id;
        review.territory = i % 2 ? QStringLiteral("KOR") : QStringLiteral("USA");
        review.createdDate = QStringLiteral("2026-11-%1T09:00:00Z").arg(qMin(28, int(reviews.size()) + i), 2, 10, QLatin1Char('0'));
        added << review;
    }
    reviews = added + reviews;
}

std::optional<Reply> FakeListingAPI::customerReviews(const QString &path, const FakeWebServer::Request &request) {
    const QString appID = app.value(QLatin1String("id")).toString();
    if (request.method == "GET" && path == QStringLiteral("/v1/apps/") + appID + QStringLiteral("/customerReviews")) {
        const QUrlQuery query(request.url.query(QUrl::FullyDecoded));
        const int limit = query.queryItemValue(QStringLiteral("limit")).toInt();
        if (limit < 1 || limit > 200)
            return FakeConnectAPI::error(400, QStringLiteral("PARAMETER_ERROR.INVALID"),
                                         QStringLiteral("A parameter has an invalid value"));
        if (query.queryItemValue(QStringLiteral("sort")) != QLatin1String("-createdDate") ||
            query.queryItemValue(QStringLiteral("include")) != QLatin1String("response"))
            m_problems << QStringLiteral("reviews listed without the newest-first order or their responses");
        const int cursor = query.queryItemValue(QStringLiteral("cursor")).toInt();
        QJsonArray data;
        QJsonArray included;
        for (int i = cursor; i < reviews.size() && i < cursor + limit; ++i) {
            const Review &review = reviews[i];
            QJsonObject resource{{QStringLiteral("type"), QStringLiteral("customerReviews")},
                                 {QStringLiteral("id"), review.id},
                                 {QStringLiteral("attributes"),
                                  QJsonObject{{QStringLiteral("rating"), review.rating},
                                              {QStringLiteral("title"), review.title},
                                              {QStringLiteral("body"), review.body},
                                              {QStringLiteral("reviewerNickname"), review.nickname},
                                              {QStringLiteral("createdDate"), review.createdDate},
                                              {QStringLiteral("territory"), review.territory}}}};
            if (review.responseID && responses.contains(*review.responseID)) {
                const QJsonObject link{{QStringLiteral("type"), QStringLiteral("customerReviewResponses")},
                                       {QStringLiteral("id"), *review.responseID}};
                const QJsonObject response{{QStringLiteral("data"), link}};
                resource.insert(QStringLiteral("relationships"), QJsonObject{{QStringLiteral("response"), response}});
                included.append(responseResource(responses.value(*review.responseID)));
            }
            data.append(resource);
        }
        QJsonObject links{{QStringLiteral("self"), request.url.toString()}};
        if (cursor + limit < reviews.size()) {
            QUrl next(baseURL().toString() + path);
            QUrlQuery nextQuery;
            nextQuery.addQueryItem(QStringLiteral("cursor"), QString::number(cursor + limit));
            nextQuery.addQueryItem(QStringLiteral("include"), QStringLiteral("response"));
            nextQuery.addQueryItem(QStringLiteral("limit"), QString::number(limit));
            nextQuery.addQueryItem(QStringLiteral("sort"), QStringLiteral("-createdDate"));
            next.setQuery(nextQuery);
            links.insert(QStringLiteral("next"), next.toString());
        }
        QJsonObject body{{QStringLiteral("data"), data}, {QStringLiteral("links"), links}};
        if (!included.isEmpty()) body.insert(QStringLiteral("included"), included);
        return reviewsJson(body);
    }
    if (request.method == "POST" && path == QLatin1String("/v1/customerReviewResponses")) {
        if (request.header("Content-Type") != "application/json")
            m_problems << QStringLiteral("a response posted without a JSON content type");
        const QJsonObject data = QJsonDocument::fromJson(request.body).object().value(QLatin1String("data")).toObject();
        if (data.value(QLatin1String("type")).toString() != QLatin1String("customerReviewResponses"))
            return reviewEntityError(QStringLiteral("The type must be customerReviewResponses."));
        const QJsonValue text =
            data.value(QLatin1String("attributes")).toObject().value(QLatin1String("responseBody"));
        const QJsonObject link = data.value(QLatin1String("relationships"))
                                     .toObject()
                                     .value(QLatin1String("review"))
                                     .toObject()
                                     .value(QLatin1String("data"))
                                     .toObject();
        if (!text.isString() || text.toString().isEmpty())
            return reviewEntityError(QStringLiteral("responseBody is required."));
        if (link.value(QLatin1String("type")).toString() != QLatin1String("customerReviews"))
            return reviewEntityError(QStringLiteral("review is required."));
        const auto review = std::find_if(reviews.begin(), reviews.end(), [&](const Review &r) {
            return r.id == link.value(QLatin1String("id")).toString();
        });
        if (review == reviews.end())
            return FakeConnectAPI::error(404, QStringLiteral("NOT_FOUND"),
                                         QStringLiteral("The specified resource does not exist"));
        // A new response replaces the review's earlier one.
        if (review->responseID) responses.remove(*review->responseID);
        Response response{newID(QStringLiteral("RESP-")), text.toString(), QStringLiteral("PENDING_PUBLISH")};
        responses.insert(response.id, response);
        review->responseID = response.id;
        return reviewsJson({{QStringLiteral("data"), responseResource(response)}}, 201);
    }
    if (request.method == "DELETE" && path.startsWith(QLatin1String("/v1/customerReviewResponses/"))) {
        const QString id = path.mid(QStringLiteral("/v1/customerReviewResponses/").size());
        if (!responses.contains(id))
            return FakeConnectAPI::error(404, QStringLiteral("NOT_FOUND"),
                                         QStringLiteral("The specified resource does not exist"));
        responses.remove(id);
        for (Review &review : reviews)
            if (review.responseID == id) review.responseID.reset();
        Reply gone;
        gone.status = 204;
        return gone;
    }
    return std::nullopt;
}
