// The write side of the App Store listing client: screenshots, the build choice, review
// submissions, releases, new versions, and the texts of a plan.

#include "store/StoreConnectAPI.h"

#include "platform/OffThreadTask.h"
#include "platform/SystemErrorText.h"
#include "platform/WebRequest.h"
#include "store/StoreDraft.h"
#include "store/StoreParse.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
struct StoreWritesTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreConnectAPI)
};
using AppleConnectClient::Connection;
using AppleConnectClient::Session;

QString idSegment(const QString &id) {
    return AppleConnectClient::pathSegment(id);
}
QUrl at(const Connection &connection, const QString &path) {
    return StoreConnect::makeURL(connection, path);
}

AppleConnectClient::ClientError failure(const QString &message, int status = 0) {
    return AppleConnectClient::ClientError::http(status, message);
}

struct ScreenshotFile {
    QByteArray bytes;
    QString md5;
};

// Read and hashed off the GUI thread: a screenshot may be tens of megabytes.
ScreenshotFile readScreenshot(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw failure(StoreWritesTexts::tr("스크린샷 파일을 읽지 못했습니다: %1").arg(SystemErrorText::describe(file)));
    if (file.size() > StoreConnect::maximumScreenshotBytes)
        throw failure(StoreWritesTexts::tr("스크린샷 파일이 너무 큽니다."));
    ScreenshotFile read;
    read.bytes = file.read(StoreConnect::maximumScreenshotBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw failure(StoreWritesTexts::tr("스크린샷 파일을 읽지 못했습니다: %1").arg(SystemErrorText::describe(file)));
    if (read.bytes.size() > StoreConnect::maximumScreenshotBytes)
        throw failure(StoreWritesTexts::tr("스크린샷 파일이 너무 큽니다."));
    read.md5 = QString::fromLatin1(QCryptographicHash::hash(read.bytes, QCryptographicHash::Md5).toHex());
    return read;
}

// Every part must lie inside the file: a part that starts past its end, or a negative offset
// or length, is refused before anything is sent. A part that runs past the end is cut there.
void checkOperations(const QList<StoreParse::UploadOperation> &operations, qint64 size) {
    for (const StoreParse::UploadOperation &op : operations)
        if (op.offset < 0 || op.length < 0 || op.offset > size || (op.offset == size && op.length > 0))
            throw failure(StoreWritesTexts::tr("업로드 조각의 위치가 파일과 맞지 않습니다."));
}

QCoro::Task<void> sendPart(StoreParse::UploadOperation op, QByteArray part, Connection connection) {
    WebRequest::Request request;
    request.method = op.method.toUtf8();
    request.url = op.url;
    // Exactly what the operation lists: the part goes to another host, which never sees the
    // App Store Connect token.
    for (auto it = op.requestHeaders.begin(); it != op.requestHeaders.end(); ++it)
        request.headers.append(qMakePair(it.key().toUtf8(), it.value().toUtf8()));
    request.body = part.isNull() ? QByteArray("") : part;
    request.followRedirects = false;
    request.stateless = true;
    request.timeout = std::chrono::seconds(60);
    request.timers = connection.timers;
    // A part is put at its own pre-signed address: sending it again writes the same bytes to the
    // same place, so a part that failed on the way is sent once or twice more before the upload
    // is given up.
    WebRequest::RetryPolicy policy;
    policy.repeatable = true;
    policy.timers = connection.timers;
    WebRequest::RequestMaker make = [request]() -> QCoro::Task<WebRequest::Request> { co_return request; };
    const WebRequest::Response response = co_await WebRequest::sendRetrying(make, policy, connection.cancellation);
    if (!response.isSuccess())
        throw failure(StoreWritesTexts::tr("스크린샷 조각을 올리지 못했습니다."), response.status);
}

QByteArray patchBody(const QString &type, const QString &id, const QJsonObject &attributes) {
    return JsonApi::body(JsonApi::update(type, id, attributes));
}

// The language's code as the step name, or the notes step's own.
QString notesStepName() {
    return StoreWritesTexts::tr("심사 노트");
}

// What App Store Connect answers, with status 409, to a localization of a language it has.
QString duplicateCode() {
    return QStringLiteral("ENTITY_ERROR.ATTRIBUTE.INVALID.DUPLICATE");
}

// The id of the app info's localization of a language; none when the app info has none.
QCoro::Task<std::optional<QString>> existingInfoLocalization(QString appInfoID, QString locale,
                                                             std::shared_ptr<Session> session) {
    const QUrl first = StoreConnect::makeURL(session->connection(),
                                             QStringLiteral("/v1/appInfos/") + idSegment(appInfoID) +
                                                 QStringLiteral("/appInfoLocalizations"),
                                             {{QStringLiteral("limit"), QStringLiteral("50")}});
    for (const QByteArray &page : co_await AppleConnectClient::getAllPages(first, session))
        for (const StoreParse::InfoLocalization &info : StoreParse::infoLocalizations(page))
            if (info.locale == locale) co_return info.id;
    co_return std::nullopt;
}
} // namespace

namespace StoreConnect {

QCoro::Task<void> deleteScreenshot(QString screenshotID, AppleConnectCredentials credentials, Connection connection) {
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
    co_await AppleConnectClient::deleteResource(
        at(connection, QStringLiteral("/v1/appScreenshots/") + idSegment(screenshotID)), session);
}

QString screenshotChecksum(const QString &filePath) { return readScreenshot(filePath).md5; }

QCoro::Task<void> deleteCreatedLanguage(StoreApplyOutcome::Created created, AppleConnectCredentials credentials,
                                        Connection connection) {
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
    co_await AppleConnectClient::deleteResource(
        at(connection, QStringLiteral("/v1/appStoreVersionLocalizations/") + idSegment(created.versionLocalizationID)),
        session);
    if (created.infoLocalizationID)
        co_await AppleConnectClient::deleteResource(
            at(connection, QStringLiteral("/v1/appInfoLocalizations/") + idSegment(*created.infoLocalizationID)),
            session);
}

QCoro::Task<void> reorderScreenshots(QString setID, QStringList screenshotIDs, AppleConnectCredentials credentials,
                                     Connection connection) {
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
    {
        const QByteArray body =
            JsonApi::compact(JsonApi::relationToMany(QStringLiteral("appScreenshots"), screenshotIDs));
        co_await AppleConnectClient::patch(at(connection, QStringLiteral("/v1/appScreenshotSets/") + idSegment(setID) +
                                                              QStringLiteral("/relationships/appScreenshots")),
                                           session, body);
    }
}

QCoro::Task<StoreUploadedShot> uploadScreenshot(QString filePath, QString localizationID, QString displayType,
                                                AppleConnectCredentials credentials, Connection connection,
                                                StoreApplySending sending) {
    const auto tell = [&sending](const QString &step) {
        if (sending) sending(step);
    };
    auto reading = runOffThread([filePath] { return readScreenshot(filePath); });
    const ScreenshotFile file = (co_await reading).value();
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);

    const AppleConnectClient::Page sets = co_await AppleConnectClient::get(
        at(connection, QStringLiteral("/v1/appStoreVersionLocalizations/") + idSegment(localizationID) +
                           QStringLiteral("/appScreenshotSets")),
        session);
    std::optional<QString> setID;
    for (const StoreResource &set : JsonApi::parse(sets.body).data)
        if (set.text(QStringLiteral("screenshotDisplayType")) == displayType) {
            setID = set.id;
            break;
        }
    if (!setID) {
        const QByteArray newSet = JsonApi::body(JsonApi::newResource(
            QStringLiteral("appScreenshotSets"), {{QStringLiteral("screenshotDisplayType"), displayType}},
            {{QStringLiteral("appStoreVersionLocalization"),
              JsonApi::relationTo(QStringLiteral("appStoreVersionLocalizations"), localizationID)}}));
        const QByteArray created =
            co_await AppleConnectClient::post(at(connection, QStringLiteral("/v1/appScreenshotSets")), session, newSet);
        const JsonApi::Document doc = JsonApi::parse(created);
        if (doc.data.isEmpty()) throw failure(StoreWritesTexts::tr("스크린샷 세트를 만들지 못했습니다."));
        setID = doc.data.first().id;
    }

    const QByteArray reservation = JsonApi::body(JsonApi::newResource(
        QStringLiteral("appScreenshots"),
        {{QStringLiteral("fileName"), QFileInfo(filePath).fileName()},
         {QStringLiteral("fileSize"), qint64(file.bytes.size())}},
        {{QStringLiteral("appScreenshotSet"), JsonApi::relationTo(QStringLiteral("appScreenshotSets"), *setID)}}));
    tell(StoreApplyStep::reserving(QFileInfo(filePath).fileName()));
    const QByteArray reserved =
        co_await AppleConnectClient::post(at(connection, QStringLiteral("/v1/appScreenshots")), session, reservation);
    const StoreParse::UploadSlot slot = StoreParse::uploadSlot(reserved);
    if (!slot.id) throw failure(StoreWritesTexts::tr("업로드 자리를 받지 못했습니다."));
    tell(StoreApplyStep::reservation(*slot.id));
    std::exception_ptr givenUp;
    try {
        checkOperations(slot.operations, file.bytes.size());
        for (const StoreParse::UploadOperation &op : slot.operations) {
            const qint64 length = std::min(op.length, qint64(file.bytes.size()) - op.offset);
            co_await sendPart(op, file.bytes.mid(op.offset, length), connection);
        }
        const QByteArray body =
            patchBody(QStringLiteral("appScreenshots"), *slot.id,
                      {{QStringLiteral("uploaded"), true}, {QStringLiteral("sourceFileChecksum"), file.md5}});
        co_await AppleConnectClient::patch(at(connection, QStringLiteral("/v1/appScreenshots/") + idSegment(*slot.id)),
                                           session, body);
    } catch (...) {
        givenUp = std::current_exception();
    }
    if (givenUp) {
        // A reservation left behind would stay in the set waiting for its file, and count as a
        // screenshot of the set from then on: it goes. Its own failure changes nothing here.
        try {
            co_await AppleConnectClient::deleteResource(
                at(connection, QStringLiteral("/v1/appScreenshots/") + idSegment(*slot.id)), session);
        } catch (...) {
        }
        std::rethrow_exception(givenUp);
    }
    co_return StoreUploadedShot{*slot.id, *setID};
}

QCoro::Task<void> attachBuild(QString buildID, QString versionID, AppleConnectCredentials credentials,
                              Connection connection) {
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
    co_await AppleConnectClient::patch(at(connection, QStringLiteral("/v1/appStoreVersions/") + idSegment(versionID) +
                                                          QStringLiteral("/relationships/build")),
                                       session,
                                       JsonApi::compact(JsonApi::relationTo(QStringLiteral("builds"), buildID)));
}

QCoro::Task<void> submitReviewSubmission(QString submissionID, std::shared_ptr<Session> session) {
    {
        const QByteArray body =
            patchBody(QStringLiteral("reviewSubmissions"), submissionID, {{QStringLiteral("submitted"), true}});
        co_await AppleConnectClient::patch(
            at(session->connection(), QStringLiteral("/v1/reviewSubmissions/") + idSegment(submissionID)), session,
            body);
    }
}

QCoro::Task<void> submit(StoreSnapshot snapshot, AppleConnectCredentials credentials, Connection connection) {
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
    const auto rejection = std::find_if(snapshot.submissions.begin(), snapshot.submissions.end(),
                                        [&](const StoreSubmission &s) { return snapshot.isOpenRejection(s); });
    if (rejection != snapshot.submissions.end()) {
        for (const StoreSubmission::Item &item : rejection->items) {
            if (item.state == QLatin1String("REMOVED")) continue;
            {
                const QByteArray body =
                    patchBody(QStringLiteral("reviewSubmissionItems"), item.id, {{QStringLiteral("resolved"), true}});
                co_await AppleConnectClient::patch(
                    at(connection, QStringLiteral("/v1/reviewSubmissionItems/") + idSegment(item.id)), session, body);
            }
        }
        co_await submitReviewSubmission(rejection->id, session);
        co_return;
    }
    // A submission still being assembled is reused only when it holds nothing but this version
    // (or nothing yet): sending one that carries other items would submit those as well.
    std::optional<QString> submissionID;
    bool hasThisVersion = false;
    for (const StoreSubmission &s : snapshot.submissions) {
        if (!snapshot.isReusableSubmission(s)) continue;
        const bool onlyThisVersion =
            std::all_of(s.items.begin(), s.items.end(),
                        [&](const StoreSubmission::Item &item) { return item.versionID == snapshot.version.id; });
        if (!onlyThisVersion) continue;
        submissionID = s.id;
        hasThisVersion = !s.items.isEmpty();
        break;
    }
    if (!submissionID) {
        const QByteArray newSubmission = JsonApi::body(JsonApi::newResource(
            QStringLiteral("reviewSubmissions"), {{QStringLiteral("platform"), snapshot.version.platform}},
            {{QStringLiteral("app"), JsonApi::relationTo(QStringLiteral("apps"), snapshot.app.id)}}));
        const QByteArray created = co_await AppleConnectClient::post(
            at(connection, QStringLiteral("/v1/reviewSubmissions")), session, newSubmission);
        const JsonApi::Document doc = JsonApi::parse(created);
        if (doc.data.isEmpty()) throw failure(StoreWritesTexts::tr("심사 제출을 만들지 못했습니다."));
        submissionID = doc.data.first().id;
    }
    if (!hasThisVersion) {
        const QByteArray body = JsonApi::body(
            JsonApi::newResource(QStringLiteral("reviewSubmissionItems"), {},
                                 {{QStringLiteral("reviewSubmission"),
                                   JsonApi::relationTo(QStringLiteral("reviewSubmissions"), *submissionID)},
                                  {QStringLiteral("appStoreVersion"),
                                   JsonApi::relationTo(QStringLiteral("appStoreVersions"), snapshot.version.id)}}));
        co_await AppleConnectClient::post(at(connection, QStringLiteral("/v1/reviewSubmissionItems")), session, body);
    }
    co_await submitReviewSubmission(*submissionID, session);
}

QCoro::Task<void> release(QString versionID, AppleConnectCredentials credentials, Connection connection) {
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
    {
        const QByteArray body = JsonApi::body(JsonApi::newResource(
            QStringLiteral("appStoreVersionReleaseRequests"), {},
            {{QStringLiteral("appStoreVersion"), JsonApi::relationTo(QStringLiteral("appStoreVersions"), versionID)}}));
        co_await AppleConnectClient::post(at(connection, QStringLiteral("/v1/appStoreVersionReleaseRequests")), session,
                                          body);
    }
}

QCoro::Task<StoreVersion> createVersion(QString appID, QString platform, QString versionString,
                                        AppleConnectCredentials credentials, Connection connection) {
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
    const QByteArray newVersion = JsonApi::body(
        JsonApi::newResource(QStringLiteral("appStoreVersions"),
                             {{QStringLiteral("platform"), platform}, {QStringLiteral("versionString"), versionString}},
                             {{QStringLiteral("app"), JsonApi::relationTo(QStringLiteral("apps"), appID)}}));
    const QByteArray created =
        co_await AppleConnectClient::post(at(connection, QStringLiteral("/v1/appStoreVersions")), session, newVersion);
    const QList<StoreVersion> versions = StoreParse::versions(created);
    if (versions.isEmpty()) throw failure(StoreWritesTexts::tr("새 버전을 만들지 못했습니다."));
    co_return versions.first();
}

QCoro::Task<void> deleteResponse(QString responseID, AppleConnectCredentials credentials, Connection connection) {
    const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
    co_await AppleConnectClient::deleteResource(
        at(connection, QStringLiteral("/v1/customerReviewResponses/") + idSegment(responseID)), session);
}

QCoro::Task<StoreApplyOutcome> apply(StoreSync::Plan plan, StoreSnapshot snapshot, AppleConnectCredentials credentials,
                                     Connection connection, StoreApplySending sending) {
    const auto tell = [&sending](const QString &step) {
        if (sending) sending(step);
    };
    StoreApplyOutcome outcome;
    if (plan.newLocales.isEmpty() && plan.changes.isEmpty() && !plan.notes) co_return outcome;
    QString step;
    std::exception_ptr stopped;
    try {
        const std::shared_ptr<Session> session = AppleConnectClient::openSession(credentials, connection);
        for (const StoreSync::NewLocale &added : plan.newLocales) {
            step = added.locale;
            tell(StoreApplyStep::newLanguage(added.locale));
            const QString subtitle = added.fields.value(StoreField::subtitle);
            const StoreSync::Change subtitleChange{added.locale, StoreField::subtitle, QString(), subtitle};
            std::optional<QString> infoMade;
            if (snapshot.appInfoID) {
                std::exception_ptr infoFailure;
                bool exists = false;
                try {
                    const QByteArray made = co_await AppleConnectClient::post(
                        at(connection, QStringLiteral("/v1/appInfoLocalizations")), session,
                        JsonApi::compact(StoreParse::infoLocalizationBody(added.locale, added.fields,
                                                                          *snapshot.appInfoID, snapshot.app.name)));
                    if (const JsonApi::Document doc = JsonApi::parse(made); !doc.data.isEmpty())
                        infoMade = doc.data.first().id;
                } catch (const AppleConnectClient::ClientError &e) {
                    // The app info may have the language already (made for another version):
                    // only Apple's duplicate error says so. Any other conflict is a refusal.
                    exists = e.kind() == AppleConnectClient::ClientError::Kind::http && e.status() == 409 &&
                             e.codes().contains(duplicateCode());
                    if (!exists) infoFailure = std::current_exception();
                }
                if (infoFailure) std::rethrow_exception(infoFailure);
                // The language's app info was there before: its subtitle is written into it.
                if (exists && !subtitle.isEmpty()) {
                    const std::optional<QString> infoID =
                        co_await existingInfoLocalization(*snapshot.appInfoID, added.locale, session);
                    if (infoID) {
                        const QByteArray body = patchBody(QStringLiteral("appInfoLocalizations"), *infoID,
                                                          {{QStringLiteral("subtitle"), subtitle}});
                        co_await AppleConnectClient::patch(
                            at(connection, QStringLiteral("/v1/appInfoLocalizations/") + idSegment(*infoID)), session,
                            body);
                    } else {
                        outcome.unsent << subtitleChange;
                    }
                }
            } else if (!subtitle.isEmpty()) {
                // Without an app info there is nowhere to write a subtitle: reported, kept.
                outcome.unsent << subtitleChange;
            }
            const QByteArray made = co_await AppleConnectClient::post(
                at(connection, QStringLiteral("/v1/appStoreVersionLocalizations")), session,
                JsonApi::compact(StoreParse::versionLocalizationBody(added.locale, added.fields, snapshot.version.id)));
            outcome.done << added.locale;
            if (const JsonApi::Document doc = JsonApi::parse(made); !doc.data.isEmpty())
                outcome.created.insert(added.locale, StoreApplyOutcome::Created{doc.data.first().id, infoMade});
        }

        QMap<QString, QList<StoreSync::Change>> byLocale;
        for (const StoreSync::Change &change : plan.changes)
            byLocale[change.locale] << change;
        for (auto group = byLocale.begin(); group != byLocale.end(); ++group) {
            const StoreLocale *locale = snapshot.localization(group.key());
            if (!locale) continue;
            step = group.key();
            QJsonObject attributes;
            std::optional<StoreSync::Change> subtitle;
            for (const StoreSync::Change &change : *group) {
                if (change.field != StoreField::subtitle)
                    attributes.insert(storeFieldKey(change.field), change.newValue);
                else if (!subtitle)
                    subtitle = change;
            }
            for (const StoreSync::Change &change : *group)
                if (change.field != StoreField::subtitle || locale->infoID) tell(StoreApplyStep::text(change.locale, change.field));
            if (!attributes.isEmpty())
                co_await AppleConnectClient::patch(
                    at(connection, QStringLiteral("/v1/appStoreVersionLocalizations/") + idSegment(locale->id)),
                    session, patchBody(QStringLiteral("appStoreVersionLocalizations"), locale->id, attributes));
            if (subtitle && locale->infoID) {
                const QByteArray body = patchBody(QStringLiteral("appInfoLocalizations"), *locale->infoID,
                                                  {{QStringLiteral("subtitle"), subtitle->newValue}});
                co_await AppleConnectClient::patch(
                    at(connection, QStringLiteral("/v1/appInfoLocalizations/") + idSegment(*locale->infoID)), session,
                    body);
            } else if (subtitle)
                // Without an app-info localization there is nowhere to write it: reported, kept.
                outcome.unsent << *subtitle;
            outcome.done << group.key();
        }

        if (plan.notes) {
            step = notesStepName();
            tell(StoreApplyStep::notes());
            if (snapshot.reviewDetail) {
                const QByteArray body = patchBody(QStringLiteral("appStoreReviewDetails"), snapshot.reviewDetail->id,
                                                  {{QStringLiteral("notes"), *plan.notes}});
                co_await AppleConnectClient::patch(
                    at(connection, QStringLiteral("/v1/appStoreReviewDetails/") + idSegment(snapshot.reviewDetail->id)),
                    session, body);
            } else {
                const QByteArray body = JsonApi::body(JsonApi::newResource(
                    QStringLiteral("appStoreReviewDetails"), {{QStringLiteral("notes"), *plan.notes}},
                    {{QStringLiteral("appStoreVersion"),
                      JsonApi::relationTo(QStringLiteral("appStoreVersions"), snapshot.version.id)}}));
                co_await AppleConnectClient::post(at(connection, QStringLiteral("/v1/appStoreReviewDetails")), session,
                                                  body);
            }
            outcome.notesApplied = true;
        }
    } catch (...) {
        stopped = std::current_exception();
    }
    if (stopped) {
        if (step.isEmpty())
            step = plan.newLocales.isEmpty() ? (plan.changes.isEmpty() ? notesStepName() : plan.changes.first().locale)
                                             : plan.newLocales.first().locale;
        throw StoreApplyError(outcome, step, stopped);
    }
    co_return outcome;
}

} // namespace StoreConnect
