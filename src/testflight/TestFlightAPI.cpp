#include "testflight/TestFlightAPI.h"

#include "platform/BoundedImageReader.h"
#include "platform/OffThreadTask.h"
#include "platform/WebRequest.h"
#include "store/StoreConnectAPI.h"
#include "testflight/TestFlightTexts.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>

#include <algorithm>

namespace {

using AppleConnectClient::Connection;
using AppleConnectClient::Session;
using Credentials = AppleConnectCredentials;

QString seg(const QString &id) { return AppleConnectClient::pathSegment(id); }

QUrl url(const Connection &c, const QString &path, QList<std::pair<QString, QString>> query = {}) {
    return StoreConnect::makeURL(c, path, std::move(query));
}

template <typename T>
QList<T> decodePages(const QList<QByteArray> &pages, QList<T> (*decode)(const QByteArray &),
                     bool (*order)(const T &, const T &)) {
    QList<T> all;
    for (const QByteArray &page : pages)
        all << decode(page);
    std::stable_sort(all.begin(), all.end(), order);
    return all;
}

QCoro::Task<QList<TFBuild>> fetchBuilds(QString appID, Credentials k, Connection c) {
    const auto session = AppleConnectClient::openSession(k, c);
    const QUrl u = url(c, QStringLiteral("/v1/builds"),
                       {{QStringLiteral("filter[app]"), appID},
                        {QStringLiteral("include"),
                         QStringLiteral("preReleaseVersion,buildBetaDetail,betaBuildLocalizations,betaAppReviewSubmission")},
                        {QStringLiteral("limit"), QStringLiteral("50")},
                        {QStringLiteral("limit[betaBuildLocalizations]"), QStringLiteral("50")},
                        {QStringLiteral("sort"), QStringLiteral("-uploadedDate")}});
    co_return TestFlightDecode::builds((co_await AppleConnectClient::get(u, session)).body);
}

QCoro::Task<TFBuildMetrics> fetchMetrics(QString buildID, Credentials k, Connection c) {
    const auto session = AppleConnectClient::openSession(k, c);
    const QUrl u = url(c, QStringLiteral("/v1/builds/") + seg(buildID) + QStringLiteral("/metrics/betaBuildUsages"));
    co_return TestFlightDecode::metrics((co_await AppleConnectClient::get(u, session)).body);
}

QCoro::Task<QList<TFGroup>> fetchGroups(QString appID, Credentials k, Connection c) {
    const auto session = AppleConnectClient::openSession(k, c);
    const QUrl u = url(c, QStringLiteral("/v1/betaGroups"),
                       {{QStringLiteral("filter[app]"), appID},
                        {QStringLiteral("include"), QStringLiteral("builds")},
                        {QStringLiteral("limit"), QStringLiteral("200")},
                        {QStringLiteral("limit[builds]"), QStringLiteral("50")}});
    co_return decodePages<TFGroup>(co_await AppleConnectClient::getAllPages(u, session), &TestFlightDecode::groups,
                                   &TFGroup::listOrder);
}

QCoro::Task<QList<TFTester>> fetchTesters(QString groupID, Credentials k, Connection c) {
    const auto session = AppleConnectClient::openSession(k, c);
    const QUrl u = url(c, QStringLiteral("/v1/betaGroups/") + seg(groupID) + QStringLiteral("/betaTesters"),
                       {{QStringLiteral("limit"), QStringLiteral("200")}});
    co_return decodePages<TFTester>(co_await AppleConnectClient::getAllPages(u, session), &TestFlightDecode::testers,
                                    &TFTester::listOrder);
}

QCoro::Task<QList<TFUser>> fetchUsers(Credentials k, Connection c) {
    const auto session = AppleConnectClient::openSession(k, c);
    const QUrl u = url(c, QStringLiteral("/v1/users"), {{QStringLiteral("limit"), QStringLiteral("200")}});
    co_return decodePages<TFUser>(co_await AppleConnectClient::getAllPages(u, session), &TestFlightDecode::users,
                                  &TFUser::listOrder);
}

QCoro::Task<QList<TFFeedback>> fetchFeedback(QString appID, TFFeedback::Kind kind, Credentials k, Connection c) {
    const auto session = AppleConnectClient::openSession(k, c);
    const QString path = QStringLiteral("/v1/apps/") + seg(appID) + QLatin1Char('/') +
                         (kind == TFFeedback::Kind::crash ? QStringLiteral("betaFeedbackCrashSubmissions")
                                                          : QStringLiteral("betaFeedbackScreenshotSubmissions"));
    const std::pair<QString, QString> limit{QStringLiteral("limit"), QStringLiteral("100")};
    const std::pair<QString, QString> sort{QStringLiteral("sort"), QStringLiteral("-createdDate")};
    const QUrl withTesters = url(c, path, {{QStringLiteral("include"), QStringLiteral("tester,build")}, limit, sort});
    const QUrl plain = url(c, path, {limit, sort});
    try {
        const AppleConnectClient::Page page = co_await AppleConnectClient::get(withTesters, session);
        co_return TestFlightDecode::feedbackList(page.body, kind);
    } catch (const AppleConnectClient::ClientError &error) {
        // Some keys may not read the testers: the list without them still helps.
        if (error.kind() != AppleConnectClient::ClientError::Kind::http || error.status() != 400) throw;
    }
    const AppleConnectClient::Page page = co_await AppleConnectClient::get(plain, session);
    co_return TestFlightDecode::feedbackList(page.body, kind);
}

QCoro::Task<QString> fetchCrashLog(QString feedbackID, Credentials k, Connection c) {
    const auto session = AppleConnectClient::openSession(k, c);
    const QUrl u = url(c, QStringLiteral("/v1/betaFeedbackCrashSubmissions/") + seg(feedbackID) + QStringLiteral("/crashLog"));
    co_return TestFlightDecode::crashLog((co_await AppleConnectClient::get(u, session)).body);
}

QCoro::Task<std::optional<TFReviewDetail>> fetchReviewDetail(QString appID, Credentials k, Connection c) {
    const auto session = AppleConnectClient::openSession(k, c);
    const QUrl u = url(c, QStringLiteral("/v1/apps/") + seg(appID) + QStringLiteral("/betaAppReviewDetail"));
    co_return TestFlightDecode::reviewDetailDocument((co_await AppleConnectClient::get(u, session)).body);
}

QCoro::Task<TFBuildLocalization> saveLocalization(QString buildID, std::optional<QString> localizationID, QString locale,
                                                  QString text, Credentials k, Connection c) {
    const auto session = AppleConnectClient::openSession(k, c);
    QByteArray answer;
    if (localizationID) {
        const QJsonObject attributes{{QStringLiteral("whatsNew"), text}};
        const QByteArray body =
            JsonApi::body(JsonApi::update(QStringLiteral("betaBuildLocalizations"), *localizationID, attributes));
        answer = co_await AppleConnectClient::patch(
            url(c, QStringLiteral("/v1/betaBuildLocalizations/") + seg(*localizationID)), session, body);
    } else {
        const QJsonObject data =
            JsonApi::newResource(QStringLiteral("betaBuildLocalizations"),
                                 {{QStringLiteral("locale"), locale}, {QStringLiteral("whatsNew"), text}},
                                 {{QStringLiteral("build"), JsonApi::relationTo(QStringLiteral("builds"), buildID)}});
        answer = co_await AppleConnectClient::post(url(c, QStringLiteral("/v1/betaBuildLocalizations")), session,
                                                   JsonApi::body(data));
    }
    if (std::optional<TFBuildLocalization> saved = TestFlightDecode::localization(answer)) co_return *saved;
    co_return TFBuildLocalization{localizationID.value_or(QString()), locale, text};
}

QCoro::Task<void> patchResource(QString path, QString type, QString id, QJsonObject attributes, Credentials k, Connection c) {
    const auto session = AppleConnectClient::openSession(k, c);
    co_await AppleConnectClient::patch(url(c, path + seg(id)), session,
                                       JsonApi::body(JsonApi::update(type, id, attributes)));
}

QCoro::Task<TFReviewSubmission> submitForBetaReview(QString buildID, Credentials k, Connection c) {
    const auto session = AppleConnectClient::openSession(k, c);
    const QJsonObject data =
        JsonApi::newResource(QStringLiteral("betaAppReviewSubmissions"), {},
                             {{QStringLiteral("build"), JsonApi::relationTo(QStringLiteral("builds"), buildID)}});
    const QByteArray answer = co_await AppleConnectClient::post(url(c, QStringLiteral("/v1/betaAppReviewSubmissions")),
                                                                session, JsonApi::body(data));
    const QDateTime now = c.currentTime();
    const JsonApi::Document doc = JsonApi::parse(answer);
    if (doc.data.isEmpty()) co_return TFReviewSubmission{QString(), QStringLiteral("WAITING_FOR_REVIEW"), now};
    const StoreResource &r = doc.data.first();
    co_return TFReviewSubmission{r.id, r.text(QStringLiteral("betaReviewState")),
                                 r.date(QStringLiteral("submittedDate")).value_or(now)};
}

QCoro::Task<std::optional<TFGroup>> createGroup(QString appID, QString name, bool isInternal, Credentials k, Connection c) {
    const auto session = AppleConnectClient::openSession(k, c);
    const QJsonObject data = JsonApi::newResource(
        QStringLiteral("betaGroups"), {{QStringLiteral("name"), name}, {QStringLiteral("isInternalGroup"), isInternal}},
        {{QStringLiteral("app"), JsonApi::relationTo(QStringLiteral("apps"), appID)}});
    const QList<TFGroup> created = TestFlightDecode::groups(
        co_await AppleConnectClient::post(url(c, QStringLiteral("/v1/betaGroups")), session, JsonApi::body(data)));
    if (created.isEmpty()) co_return std::nullopt;
    co_return created.first();
}

QCoro::Task<void> deleteAt(QString path, Credentials k, Connection c, std::optional<QByteArray> body = std::nullopt) {
    const auto session = AppleConnectClient::openSession(k, c);
    if (body)
        co_await AppleConnectClient::deleteResource(url(c, path), session, *body);
    else
        co_await AppleConnectClient::deleteResource(url(c, path), session);
}

QCoro::Task<void> setGroupBuild(QString groupID, QString buildID, bool add, Credentials k, Connection c) {
    const QString path = QStringLiteral("/v1/betaGroups/") + seg(groupID) + QStringLiteral("/relationships/builds");
    const QByteArray body = JsonApi::compact(JsonApi::relationToMany(QStringLiteral("builds"), {buildID}));
    if (!add) {
        co_await deleteAt(path, k, c, body);
        co_return;
    }
    const auto session = AppleConnectClient::openSession(k, c);
    co_await AppleConnectClient::post(url(c, path), session, body);
}

QCoro::Task<void> addTester(QString groupID, QString email, QString firstName, QString lastName, Credentials k, Connection c) {
    QJsonObject attributes{{QStringLiteral("email"), email}};
    if (!firstName.isEmpty()) attributes.insert(QStringLiteral("firstName"), firstName);
    if (!lastName.isEmpty()) attributes.insert(QStringLiteral("lastName"), lastName);
    const QJsonObject data = JsonApi::newResource(
        QStringLiteral("betaTesters"), attributes,
        {{QStringLiteral("betaGroups"), JsonApi::relationToMany(QStringLiteral("betaGroups"), {groupID})}});
    const auto session = AppleConnectClient::openSession(k, c);
    co_await AppleConnectClient::post(url(c, QStringLiteral("/v1/betaTesters")), session, JsonApi::body(data));
}

QCoro::Task<void> removeTesters(QString groupID, QStringList testerIDs, Credentials k, Connection c) {
    co_await deleteAt(QStringLiteral("/v1/betaGroups/") + seg(groupID) + QStringLiteral("/relationships/betaTesters"),
                      k, c, JsonApi::compact(JsonApi::relationToMany(QStringLiteral("betaTesters"), testerIDs)));
}

QCoro::Task<void> resendInvitation(QString appID, QString testerID, Credentials k, Connection c) {
    const QJsonObject data = JsonApi::newResource(
        QStringLiteral("betaTesterInvitations"), {},
        {{QStringLiteral("app"), JsonApi::relationTo(QStringLiteral("apps"), appID)},
         {QStringLiteral("betaTester"), JsonApi::relationTo(QStringLiteral("betaTesters"), testerID)}});
    const auto session = AppleConnectClient::openSession(k, c);
    co_await AppleConnectClient::post(url(c, QStringLiteral("/v1/betaTesterInvitations")), session,
                                      JsonApi::body(data));
}

// The most bytes one feedback screenshot may have; a larger answer is no screenshot.
constexpr qint64 maximumScreenshotBytes = 64LL * 1024 * 1024;
// The most memory its decode may take: a full-resolution device screenshot needs some 60 MB.
constexpr int screenshotDecodeLimitMB = 256;

// The picture the bytes hold, turned upright, and it as PNG; none when they hold no raster picture.
std::optional<TFScreenshot> decodeScreenshot(const QByteArray &bytes) {
    BoundedImageReader bounded(bytes, screenshotDecodeLimitMB);
    // Turned upright before anything is re-encoded: a PNG keeps no orientation of its own.
    std::optional<QImage> image = bounded.read();
    if (!image) return std::nullopt;
    if (bounded.format() == "png") return TFScreenshot{bytes, std::move(*image)};
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image->save(&out, "PNG")) return std::nullopt;
    return TFScreenshot{std::move(png), std::move(*image)};
}

QCoro::Task<TFScreenshot> downloadScreenshot(QUrl address, Connection c) {
    WebRequest::Request request;
    request.url = address;
    request.stateless = true; // no cookies, and never the App Store Connect token
    request.crossOriginRedirects = true;
    request.timeout = std::chrono::seconds(60);
    request.maxBodySize = maximumScreenshotBytes;
    request.timers = c.timers;
    const WebRequest::Response response = co_await WebRequest::send(request, c.cancellation);
    if (!response.isSuccess())
        throw AppleConnectClient::ClientError::http(response.status, TestFlightTexts::tr("스크린샷을 받지 못했습니다"));
    auto decoding = runOffThread([body = response.body] { return decodeScreenshot(body); });
    const Outcome<std::optional<TFScreenshot>> decoded = co_await decoding;
    // An error page or a cut-off file answered with 200 is not a picture.
    if (!decoded.ok() || !decoded.value())
        throw AppleConnectClient::ClientError::http(response.status, TestFlightTexts::tr("받은 내용이 이미지가 아닙니다."));
    co_return *decoded.value();
}

} // namespace

TestFlightAPI TestFlightAPI::live(AppleConnectClient::Connection c) {
    TestFlightAPI api;
    api.fetchBuilds = [c](QString appID, Credentials k) { return ::fetchBuilds(appID, k, c); };
    api.fetchMetrics = [c](QString buildID, Credentials k) { return ::fetchMetrics(buildID, k, c); };
    api.saveLocalization = [c](QString buildID, std::optional<QString> localizationID, QString locale, QString text,
                               Credentials k) { return ::saveLocalization(buildID, localizationID, locale, text, k, c); };
    api.setAutoNotify = [c](QString detailID, bool on, Credentials k) {
        return patchResource(QStringLiteral("/v1/buildBetaDetails/"), QStringLiteral("buildBetaDetails"), detailID,
                             {{QStringLiteral("autoNotifyEnabled"), on}}, k, c);
    };
    api.updateBuild = [c](QString buildID, QJsonObject attributes, Credentials k) {
        return patchResource(QStringLiteral("/v1/builds/"), QStringLiteral("builds"), buildID, attributes, k, c);
    };
    api.submitForBetaReview = [c](QString buildID, Credentials k) { return ::submitForBetaReview(buildID, k, c); };
    api.fetchGroups = [c](QString appID, Credentials k) { return ::fetchGroups(appID, k, c); };
    api.createGroup = [c](QString appID, QString name, bool internal, Credentials k) {
        return ::createGroup(appID, name, internal, k, c);
    };
    api.updateGroup = [c](QString groupID, QJsonObject attributes, Credentials k) {
        return patchResource(QStringLiteral("/v1/betaGroups/"), QStringLiteral("betaGroups"), groupID, attributes, k, c);
    };
    api.deleteGroup = [c](QString groupID, Credentials k) {
        return deleteAt(QStringLiteral("/v1/betaGroups/") + seg(groupID), k, c);
    };
    api.setGroupBuild = [c](QString groupID, QString buildID, bool add, Credentials k) {
        return ::setGroupBuild(groupID, buildID, add, k, c);
    };
    api.fetchTesters = [c](QString groupID, Credentials k) { return ::fetchTesters(groupID, k, c); };
    api.addTester = [c](QString groupID, QString email, QString first, QString last, Credentials k) {
        return ::addTester(groupID, email, first, last, k, c);
    };
    api.removeTesters = [c](QString groupID, QStringList ids, Credentials k) { return ::removeTesters(groupID, ids, k, c); };
    api.fetchUsers = [c](Credentials k) { return ::fetchUsers(k, c); };
    api.resendInvitation = [c](QString appID, QString testerID, Credentials k) {
        return ::resendInvitation(appID, testerID, k, c);
    };
    api.fetchFeedback = [c](QString appID, TFFeedback::Kind kind, Credentials k) { return ::fetchFeedback(appID, kind, k, c); };
    api.deleteFeedback = [c](TFFeedback item, Credentials k) {
        const QString collection = item.kind == TFFeedback::Kind::crash ? QStringLiteral("/v1/betaFeedbackCrashSubmissions/")
                                                                        : QStringLiteral("/v1/betaFeedbackScreenshotSubmissions/");
        return deleteAt(collection + seg(item.id), k, c);
    };
    api.fetchCrashLog = [c](QString feedbackID, Credentials k) { return ::fetchCrashLog(feedbackID, k, c); };
    api.fetchReviewDetail = [c](QString appID, Credentials k) { return ::fetchReviewDetail(appID, k, c); };
    api.updateReviewDetail = [c](QString detailID, QJsonObject attributes, Credentials k) {
        return patchResource(QStringLiteral("/v1/betaAppReviewDetails/"), QStringLiteral("betaAppReviewDetails"), detailID,
                             attributes, k, c);
    };
    api.downloadScreenshot = [c](QUrl address) { return ::downloadScreenshot(address, c); };
    return api;
}
