#pragma once

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleConnectCredentials.h"
#include "base/DovenrikError.h"
#include "store/StoreBuildIcon.h"
#include "store/StoreCustomerReview.h"
#include "store/StoreListing.h"
#include "store/StoreSync.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

// The App Store listing client: the reads that assemble a version's snapshot and the writes
// that change it, each on its own App Store Connect session (tokens renewed on the way, 429s
// asked again, lists read whole or not at all).

struct StoreUploadedShot {
    QString id;
    QString setID;
    friend bool operator==(const StoreUploadedShot &, const StoreUploadedShot &) = default;
};

// What an apply of a plan's texts did: the languages it finished, in order, and the changes it
// could not send (a subtitle of a language without an app-info localization), which stay in the
// draft.
struct StoreApplyOutcome {
    QStringList done;
    bool notesApplied = false;
    QList<StoreSync::Change> unsent;
    // The localizations the apply made for each language it created: the version's, and the app
    // info's when this apply made that too (none when App Store Connect had it already).
    struct Created {
        QString versionLocalizationID;
        std::optional<QString> infoLocalizationID;
        friend bool operator==(const Created &, const Created &) = default;
    };
    QMap<QString, Created> created;
};

// Told the name of each request (StoreApplyStep) before it is sent, so that the apply's journal
// holds it should the program end before its answer; none tells nobody.
using StoreApplySending = std::function<void(const QString &step)>;

// An apply that stopped at one step: what was finished before stays applied on App Store Connect.
class StoreApplyError : public DovenrikError {
public:
    StoreApplyError(StoreApplyOutcome finished, QString step, std::exception_ptr underlying,
                    const QString &underlyingMessage);
    // The same with the underlying error's user message read from it.
    StoreApplyError(StoreApplyOutcome finished, QString step, std::exception_ptr underlying);

    const StoreApplyOutcome &finished() const { return m_finished; }
    const QStringList &done() const { return m_finished.done; }
    const QString &step() const { return m_step; }
    std::exception_ptr underlying() const { return m_underlying; }

    // "…는 적용했고, … 에서 멈췄습니다." or "… 에서 적용하지 못했습니다.", a line break and the
    // underlying error's Korean explanation.
    static QString describe(const QStringList &done, const QString &step, const QString &underlyingMessage);

private:
    StoreApplyOutcome m_finished;
    QString m_step;
    std::exception_ptr m_underlying;
};

namespace StoreConnect {

using AppleConnectClient::Connection;

// The user's cancel (or a switch that made the work pointless): read steps that may fail quietly
// must never swallow it.
bool isCancellation(const std::exception_ptr &error);
// A write request whose answer never came although it may have reached App Store Connect (the
// connection dropped, a time-out), also when an apply wraps it (StoreApplyError): what it asked
// may have been done, which only a read can tell.
bool answerLost(const std::exception_ptr &error);

// Base URL and path with the query items sorted by name.
QUrl makeURL(const Connection &connection, const QString &path, QList<std::pair<QString, QString>> query = {});

QCoro::Task<QList<StoreApp>> apps(AppleConnectCredentials credentials, Connection connection = {});
// Newest first; undated versions last.
QCoro::Task<QList<StoreVersion>> versions(QString appID, AppleConnectCredentials credentials,
                                          Connection connection = {});
QCoro::Task<StoreSnapshot> snapshot(StoreApp app, StoreVersion version, AppleConnectCredentials credentials,
                                    Connection connection = {});
// A public asset: no token goes with it, and an error page is a failure, never a file.
QCoro::Task<QByteArray> download(QUrl url, Connection connection = {});

QCoro::Task<void> deleteScreenshot(QString screenshotID, AppleConnectCredentials credentials,
                                   Connection connection = {});
// Deletes the localizations an apply made for one language (the version's, then the app info's).
QCoro::Task<void> deleteCreatedLanguage(StoreApplyOutcome::Created created, AppleConnectCredentials credentials,
                                        Connection connection = {});
QCoro::Task<void> reorderScreenshots(QString setID, QStringList screenshotIDs, AppleConnectCredentials credentials,
                                     Connection connection = {});
// Reserves the screenshot, sends its parts to where App Store Connect says (with exactly the
// headers it lists, never the token) and commits it with the file's MD5. sending hears of the
// reservation before it is asked for and again once its answer names it, before any part goes.
QCoro::Task<StoreUploadedShot> uploadScreenshot(QString filePath, QString localizationID, QString displayType,
                                                AppleConnectCredentials credentials, Connection connection = {},
                                                StoreApplySending sending = {});
QCoro::Task<void> attachBuild(QString buildID, QString versionID, AppleConnectCredentials credentials,
                              Connection connection = {});
QCoro::Task<void> submit(StoreSnapshot snapshot, AppleConnectCredentials credentials, Connection connection = {});
QCoro::Task<void> submitReviewSubmission(QString submissionID, std::shared_ptr<AppleConnectClient::Session> session);
QCoro::Task<void> release(QString versionID, AppleConnectCredentials credentials, Connection connection = {});
QCoro::Task<StoreVersion> createVersion(QString appID, QString platform, QString versionString,
                                        AppleConnectCredentials credentials, Connection connection = {});
QCoro::Task<void> deleteResponse(QString responseID, AppleConnectCredentials credentials, Connection connection = {});
// An app's reviews with their responses, newest first, pageLimit pages of 200 at most; none
// without asking for a limit below 1. A failed page fails the whole listing.
QCoro::Task<QList<StoreCustomerReview>> customerReviews(QString appID, int pageLimit,
                                                         AppleConnectCredentials credentials,
                                                         Connection connection = {});
// Posts text (sent as given) as the developer response to a review. An answer that names no
// response gives one made up here, waiting to be published.
QCoro::Task<StoreReviewResponse> respond(QString reviewID, QString text, AppleConnectCredentials credentials,
                                         Connection connection = {});
// The pages of one review listing the program reads.
inline constexpr int reviewPageLimit = 5;
// New languages, then text changes by language, then the review notes; throws StoreApplyError.
// sending hears of each language and each text field before its request goes.
QCoro::Task<StoreApplyOutcome> apply(StoreSync::Plan plan, StoreSnapshot snapshot, AppleConnectCredentials credentials,
                                     Connection connection = {}, StoreApplySending sending = {});

// The MD5 of a screenshot file as an upload commits it (blocking: off the GUI thread).
QString screenshotChecksum(const QString &filePath);

// The most bytes of one screenshot file read for an upload.
inline constexpr qint64 maximumScreenshotBytes = 128LL * 1024 * 1024;

} // namespace StoreConnect

// The listing operations as replaceable functions: the release controller is handed the live
// set, its tests another.
struct StoreConnectAPI {
    using Credentials = AppleConnectCredentials;
    std::function<QCoro::Task<QList<StoreApp>>(Credentials)> apps;
    std::function<QCoro::Task<QList<StoreVersion>>(QString, Credentials)> versions;
    std::function<QCoro::Task<StoreSnapshot>(StoreApp, StoreVersion, Credentials)> snapshot;
    std::function<QCoro::Task<StoreApplyOutcome>(StoreSync::Plan, StoreSnapshot, StoreApplySending, Credentials)>
        apply;
    std::function<QCoro::Task<void>(QString, Credentials)> deleteScreenshot;
    std::function<QCoro::Task<void>(StoreApplyOutcome::Created, Credentials)> deleteCreatedLanguage;
    std::function<QCoro::Task<void>(QString, QStringList, Credentials)> reorderScreenshots;
    std::function<QCoro::Task<StoreUploadedShot>(QString, QString, QString, StoreApplySending, Credentials)>
        uploadScreenshot;
    std::function<QCoro::Task<void>(QString, QString, Credentials)> attachBuild;
    std::function<QCoro::Task<void>(StoreSnapshot, Credentials)> submit;
    std::function<QCoro::Task<void>(QString, Credentials)> release;
    std::function<QCoro::Task<StoreVersion>(QString, QString, QString, Credentials)> createVersion;
    std::function<QCoro::Task<QList<StoreCustomerReview>>(QString, Credentials)> reviews;
    std::function<QCoro::Task<StoreReviewResponse>(QString, QString, Credentials)> respond;
    std::function<QCoro::Task<void>(QString, Credentials)> deleteResponse;
    std::function<QCoro::Task<QByteArray>(QUrl)> download;
    std::function<QCoro::Task<QList<StoreBuildIcon>>(QString, Credentials)> buildIcons;

    static StoreConnectAPI live(AppleConnectClient::Connection connection = {});
};
