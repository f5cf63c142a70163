#include "store/StoreConnectAPI.h"

#include "base/TextRules.h"
#include "platform/CancellationToken.h"
#include "platform/WebRequest.h"
#include "store/StoreParse.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <algorithm>

namespace {
struct StoreConnectTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreConnectAPI)
};
using AppleConnectClient::Session;

QString seg(const QString &id) {
    return AppleConnectClient::pathSegment(id);
}

template <typename T, typename Read> QList<T> readPages(const QList<QByteArray> &pages, Read read) {
    QList<T> all;
    for (const QByteArray &page : pages)
        all += read(page);
    return all;
}

// The app info that is not live yet, else the first one.
std::optional<QString> chooseAppInfo(const QByteArray &body) {
    const JsonApi::Document doc = JsonApi::parse(body);
    if (doc.data.isEmpty()) return std::nullopt;
    for (const StoreResource &info : doc.data) {
        QString state;
        if (info.attributes.value(QLatin1String("state")).isString())
            state = info.text(QStringLiteral("state"));
        else if (info.attributes.value(QLatin1String("appStoreState")).isString())
            state = info.text(QStringLiteral("appStoreState"));
        if (state != QLatin1String("READY_FOR_SALE") && state != QLatin1String("READY_FOR_DISTRIBUTION"))
            return info.id;
    }
    return doc.data.first().id;
}
} // namespace

StoreApplyError::StoreApplyError(StoreApplyOutcome finished, QString step, std::exception_ptr underlying,
                                 const QString &underlyingMessage)
    : DovenrikError(describe(finished.done, step, underlyingMessage)), m_finished(std::move(finished)),
      m_step(std::move(step)), m_underlying(std::move(underlying)) {}

namespace {
QString userMessageOf(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return AppleConnectClient::userMessage(e);
    } catch (...) {
    }
    return {};
}
} // namespace

StoreApplyError::StoreApplyError(StoreApplyOutcome finished, QString step, std::exception_ptr underlying)
    : StoreApplyError(std::move(finished), std::move(step), underlying, underlying ? userMessageOf(underlying) : QString()) {}

QString StoreApplyError::describe(const QStringList &done, const QString &step, const QString &underlyingMessage) {
    // "ko 에서" after a language code, "테스트할 내용에서" after a step's Korean name.
    const QString at = TextRules::withParticle(step, TextRules::Particle::at);
    const QString sentence =
        done.isEmpty()
            ? StoreConnectTexts::tr("%1 적용하지 못했습니다.").arg(at)
            : StoreConnectTexts::tr("%1 적용했고, %2 멈췄습니다.")
                  .arg(TextRules::withParticle(TextRules::listInSentence(done), TextRules::Particle::topic), at);
    return sentence + QLatin1Char('\n') + underlyingMessage;
}

bool StoreConnect::isCancellation(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const CancellationError &) {
        return true;
    } catch (const WebRequest::WebError &e) {
        return e.kind() == WebRequest::WebError::Kind::cancelled;
    } catch (...) {
        return false;
    }
}

bool StoreConnect::answerLost(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const StoreApplyError &e) {
        return e.underlying() && answerLost(e.underlying());
    } catch (const std::exception &e) {
        return WebRequest::answerLost(e);
    } catch (...) {
        return false;
    }
}

namespace StoreConnect {

QUrl makeURL(const Connection &connection, const QString &path, QList<std::pair<QString, QString>> query) {
    std::stable_sort(query.begin(), query.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return AppleConnectClient::apiURL(connection, path, query);
}

QCoro::Task<QList<StoreApp>> apps(AppleConnectCredentials credentials, Connection connection) {
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
    const QUrl first = makeURL(connection, QStringLiteral("/v1/apps"),
                               {{QStringLiteral("limit"), QStringLiteral("200")},
                                {QStringLiteral("fields[apps]"), QStringLiteral("name,bundleId,primaryLocale")},
                                {QStringLiteral("sort"), QStringLiteral("name")}});
    co_return readPages<StoreApp>(co_await AppleConnectClient::getAllPages(first, session), StoreParse::apps);
}

QCoro::Task<QList<StoreVersion>> versions(QString appID, AppleConnectCredentials credentials, Connection connection) {
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
    const QUrl first =
        makeURL(connection, QStringLiteral("/v1/apps/") + seg(appID) + QStringLiteral("/appStoreVersions"),
                {{QStringLiteral("limit"), QStringLiteral("50")}});
    QList<StoreVersion> list =
        readPages<StoreVersion>(co_await AppleConnectClient::getAllPages(first, session), StoreParse::versions);
    StoreParse::sortVersions(list);
    co_return list;
}

QCoro::Task<StoreSnapshot> snapshot(StoreApp app, StoreVersion version, AppleConnectCredentials credentials,
                                    Connection connection) {
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
    StoreSnapshot snap;
    snap.app = app;

    const QUrl versionURL = makeURL(connection, QStringLiteral("/v1/appStoreVersions/") + seg(version.id));
    const AppleConnectClient::Page reread = co_await AppleConnectClient::get(versionURL, session);
    if (const QList<StoreVersion> found = StoreParse::versions(reread.body); !found.isEmpty()) version = found.first();
    snap.version = version;

    const QUrl infosURL = makeURL(connection, QStringLiteral("/v1/apps/") + seg(app.id) + QStringLiteral("/appInfos"),
                                  {{QStringLiteral("limit"), QStringLiteral("10")}});
    const AppleConnectClient::Page infos = co_await AppleConnectClient::get(infosURL, session);
    snap.appInfoID = chooseAppInfo(infos.body);

    QMap<QString, StoreParse::InfoLocalization> infoByLocale;
    if (snap.appInfoID) {
        const QUrl first =
            makeURL(connection,
                    QStringLiteral("/v1/appInfos/") + seg(*snap.appInfoID) + QStringLiteral("/appInfoLocalizations"),
                    {{QStringLiteral("limit"), QStringLiteral("50")}});
        for (const StoreParse::InfoLocalization &info : readPages<StoreParse::InfoLocalization>(
                 co_await AppleConnectClient::getAllPages(first, session), StoreParse::infoLocalizations))
            infoByLocale.insert(info.locale, info);
    }

    const QUrl localizationsURL = makeURL(connection,
                                          QStringLiteral("/v1/appStoreVersions/") + seg(version.id) +
                                              QStringLiteral("/appStoreVersionLocalizations"),
                                          {{QStringLiteral("limit"), QStringLiteral("50")}});
    const QList<StoreParse::VersionLocalization> localizations = readPages<StoreParse::VersionLocalization>(
        co_await AppleConnectClient::getAllPages(localizationsURL, session), StoreParse::versionLocalizations);
    for (const StoreParse::VersionLocalization &l : localizations) {
        StoreLocale locale{l.locale, l.id, std::nullopt, l.texts};
        const auto info = infoByLocale.constFind(l.locale);
        locale.fields.insert(StoreField::subtitle, info != infoByLocale.constEnd() ? info->subtitle : QString());
        if (info != infoByLocale.constEnd()) locale.infoID = info->id;
        snap.localizations << locale;
        const QUrl setsURL = makeURL(connection,
                                     QStringLiteral("/v1/appStoreVersionLocalizations/") + seg(l.id) +
                                         QStringLiteral("/appScreenshotSets"),
                                     {{QStringLiteral("include"), QStringLiteral("appScreenshots")},
                                      {QStringLiteral("limit[appScreenshots]"), QStringLiteral("50")}});
        const AppleConnectClient::Page sets = co_await AppleConnectClient::get(setsURL, session);
        snap.screenshots.insert(l.locale, StoreParse::screenshots(sets.body));
    }
    StoreParse::sortLocalizations(snap.localizations, app.primaryLocale);

    // The review detail and the build link are allowed to be missing: a version without them
    // answers 404.
    std::exception_ptr tolerated;
    try {
        const QUrl detailURL = makeURL(connection, QStringLiteral("/v1/appStoreVersions/") + seg(version.id) +
                                                       QStringLiteral("/appStoreReviewDetail"));
        const AppleConnectClient::Page detail = co_await AppleConnectClient::get(detailURL, session);
        snap.reviewDetail = StoreParse::reviewDetail(detail.body);
    } catch (...) {
        tolerated = std::current_exception();
    }
    if (tolerated && isCancellation(tolerated)) std::rethrow_exception(tolerated);
    tolerated = nullptr;
    std::optional<QString> linkedBuildID;
    try {
        const QUrl linkURL = makeURL(connection, QStringLiteral("/v1/appStoreVersions/") + seg(version.id) +
                                                     QStringLiteral("/relationships/build"));
        const AppleConnectClient::Page link = co_await AppleConnectClient::get(linkURL, session);
        if (const std::optional<QJsonObject> data = JsonApi::dataObject(link.body))
            linkedBuildID = JsonApi::objectID(*data);
    } catch (...) {
        tolerated = std::current_exception();
    }
    if (tolerated && isCancellation(tolerated)) std::rethrow_exception(tolerated);

    const QUrl recentURL =
        makeURL(connection, QStringLiteral("/v1/builds"),
                {{QStringLiteral("filter[app]"), app.id},
                 {QStringLiteral("filter[preReleaseVersion.platform]"), version.platform},
                 {QStringLiteral("sort"), QStringLiteral("-uploadedDate")},
                 {QStringLiteral("limit"), QStringLiteral("15")},
                 {QStringLiteral("include"), QStringLiteral("preReleaseVersion")},
                 {QStringLiteral("fields[preReleaseVersions]"), QStringLiteral("version,platform")}});
    const AppleConnectClient::Page recent = co_await AppleConnectClient::get(recentURL, session);
    snap.builds = StoreParse::builds(recent.body);

    if (linkedBuildID) {
        const auto found = std::find_if(snap.builds.begin(), snap.builds.end(),
                                        [&](const StoreBuild &b) { return b.id == *linkedBuildID; });
        if (found != snap.builds.end()) {
            snap.build = *found;
        } else {
            const QUrl oneURL = makeURL(connection, QStringLiteral("/v1/builds/") + seg(*linkedBuildID),
                                        {{QStringLiteral("include"), QStringLiteral("preReleaseVersion")}});
            const AppleConnectClient::Page one = co_await AppleConnectClient::get(oneURL, session);
            if (const QList<StoreBuild> builds = StoreParse::builds(one.body); !builds.isEmpty())
                snap.build = builds.first();
        }
    }

    const QUrl submissionsURL = makeURL(
        connection, QStringLiteral("/v1/apps/") + seg(app.id) + QStringLiteral("/reviewSubmissions"),
        {{QStringLiteral("filter[platform]"), version.platform}, {QStringLiteral("limit"), QStringLiteral("10")}});
    const AppleConnectClient::Page submissions = co_await AppleConnectClient::get(submissionsURL, session);
    snap.submissions = StoreParse::submissions(submissions.body);
    for (StoreSubmission &submission : snap.submissions) {
        if (submission.state != QLatin1String("UNRESOLVED_ISSUES") &&
            submission.state != QLatin1String("READY_FOR_REVIEW"))
            continue;
        const QUrl itemsURL = makeURL(
            connection, QStringLiteral("/v1/reviewSubmissions/") + seg(submission.id) + QStringLiteral("/items"),
            {{QStringLiteral("include"), QStringLiteral("appStoreVersion")}});
        const AppleConnectClient::Page items = co_await AppleConnectClient::get(itemsURL, session);
        submission.items = StoreParse::submissionItems(items.body);
    }
    snap.loadedAt = connection.currentTime();
    co_return snap;
}

QCoro::Task<QList<StoreCustomerReview>> customerReviews(QString appID, int pageLimit,
                                                         AppleConnectCredentials credentials, Connection connection) {
    if (pageLimit < 1) co_return QList<StoreCustomerReview>();
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
    const QUrl first =
        makeURL(connection, QStringLiteral("/v1/apps/") + seg(appID) + QStringLiteral("/customerReviews"),
                {{QStringLiteral("limit"), QStringLiteral("200")},
                 {QStringLiteral("sort"), QStringLiteral("-createdDate")},
                 {QStringLiteral("include"), QStringLiteral("response")}});
    co_return readPages<StoreCustomerReview>(co_await AppleConnectClient::getFirstPages(first, session, pageLimit),
                                             StoreCustomerReview::parsePage);
}

QCoro::Task<StoreReviewResponse> respond(QString reviewID, QString text, AppleConnectCredentials credentials,
                                         Connection connection) {
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
    const QByteArray body = JsonApi::body(JsonApi::newResource(
        QStringLiteral("customerReviewResponses"), {{QStringLiteral("responseBody"), text}},
        {{QStringLiteral("review"), JsonApi::relationTo(QStringLiteral("customerReviews"), reviewID)}}));
    const QUrl url = makeURL(connection, QStringLiteral("/v1/customerReviewResponses"));
    const QByteArray reply = co_await AppleConnectClient::post(url, session, body);
    if (std::optional<StoreReviewResponse> response = StoreReviewResponse::parseReply(reply)) co_return *response;
    co_return StoreReviewResponse{QString(), text, connection.currentTime(), QStringLiteral("PENDING_PUBLISH")};
}

QCoro::Task<QByteArray> download(QUrl url, Connection connection) {
    WebRequest::Request request;
    request.url = url;
    request.stateless = true;
    request.crossOriginRedirects = true;
    request.timeout = std::chrono::seconds(60);
    request.timers = connection.timers;
    const WebRequest::Response response = co_await WebRequest::send(request, connection.cancellation);
    // An error page is not the image that was asked for.
    if (!response.isSuccess())
        throw AppleConnectClient::ClientError::http(response.status,
                                                    StoreConnectTexts::tr("파일을 내려받지 못했습니다."));
    co_return response.body;
}

} // namespace StoreConnect

StoreConnectAPI StoreConnectAPI::live(AppleConnectClient::Connection c) {
    StoreConnectAPI api;
    api.apps = [c](Credentials k) { return StoreConnect::apps(k, c); };
    api.versions = [c](QString appID, Credentials k) { return StoreConnect::versions(appID, k, c); };
    api.snapshot = [c](StoreApp app, StoreVersion version, Credentials k) {
        return StoreConnect::snapshot(app, version, k, c);
    };
    api.apply = [c](StoreSync::Plan plan, StoreSnapshot snap, StoreApplySending sending, Credentials k) {
        return StoreConnect::apply(plan, snap, k, c, sending);
    };
    api.deleteScreenshot = [c](QString id, Credentials k) { return StoreConnect::deleteScreenshot(id, k, c); };
    api.deleteCreatedLanguage = [c](StoreApplyOutcome::Created created, Credentials k) {
        return StoreConnect::deleteCreatedLanguage(created, k, c);
    };
    api.reorderScreenshots = [c](QString setID, QStringList ids, Credentials k) {
        return StoreConnect::reorderScreenshots(setID, ids, k, c);
    };
    api.uploadScreenshot = [c](QString file, QString localizationID, QString type, StoreApplySending sending,
                               Credentials k) {
        return StoreConnect::uploadScreenshot(file, localizationID, type, k, c, sending);
    };
    api.attachBuild = [c](QString buildID, QString versionID, Credentials k) {
        return StoreConnect::attachBuild(buildID, versionID, k, c);
    };
    api.submit = [c](StoreSnapshot snap, Credentials k) { return StoreConnect::submit(snap, k, c); };
    api.release = [c](QString versionID, Credentials k) { return StoreConnect::release(versionID, k, c); };
    api.createVersion = [c](QString appID, QString platform, QString versionString, Credentials k) {
        return StoreConnect::createVersion(appID, platform, versionString, k, c);
    };
    api.reviews = [c](QString appID, Credentials k) {
        return StoreConnect::customerReviews(appID, StoreConnect::reviewPageLimit, k, c);
    };
    api.respond = [c](QString reviewID, QString text, Credentials k) {
        return StoreConnect::respond(reviewID, text, k, c);
    };
    api.deleteResponse = [c](QString id, Credentials k) { return StoreConnect::deleteResponse(id, k, c); };
    api.download = [c](QUrl url) { return StoreConnect::download(url, c); };
    api.buildIcons = [c](QString buildID, Credentials k) { return StoreConnect::buildIcons(buildID, k, c); };
    return api;
}
