#pragma once

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleConnectCredentials.h"
#include "store/StoreParse.h"
#include "testflight/TFRecords.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// A feedback screenshot as downloaded: upright, as PNG for saving and as the picture to show, both
// made off the GUI thread (a full-resolution screenshot takes over a second to decode).
struct TFScreenshot {
    QByteArray png;
    QImage picture;
};

// The App Store Connect requests of the TestFlight pages, as replaceable functions: the
// controller is handed the live set, its tests may hand another. Each takes the key set last.
struct TestFlightAPI {
    using Credentials = AppleConnectCredentials;
    template <typename T> using Op = std::function<T>;

    Op<QCoro::Task<QList<TFBuild>>(QString appID, Credentials)> fetchBuilds;
    Op<QCoro::Task<TFBuildMetrics>(QString buildID, Credentials)> fetchMetrics;
    Op<QCoro::Task<TFBuildLocalization>(QString buildID, std::optional<QString> localizationID, QString locale,
                                        QString text, Credentials)> saveLocalization;
    Op<QCoro::Task<void>(QString detailID, bool on, Credentials)> setAutoNotify;
    Op<QCoro::Task<void>(QString buildID, QJsonObject attributes, Credentials)> updateBuild;
    Op<QCoro::Task<TFReviewSubmission>(QString buildID, Credentials)> submitForBetaReview;
    Op<QCoro::Task<QList<TFGroup>>(QString appID, Credentials)> fetchGroups;
    Op<QCoro::Task<std::optional<TFGroup>>(QString appID, QString name, bool isInternal, Credentials)> createGroup;
    Op<QCoro::Task<void>(QString groupID, QJsonObject attributes, Credentials)> updateGroup;
    Op<QCoro::Task<void>(QString groupID, Credentials)> deleteGroup;
    Op<QCoro::Task<void>(QString groupID, QString buildID, bool add, Credentials)> setGroupBuild;
    Op<QCoro::Task<QList<TFTester>>(QString groupID, Credentials)> fetchTesters;
    Op<QCoro::Task<void>(QString groupID, QString email, QString firstName, QString lastName, Credentials)> addTester;
    Op<QCoro::Task<void>(QString groupID, QStringList testerIDs, Credentials)> removeTesters;
    Op<QCoro::Task<QList<TFUser>>(Credentials)> fetchUsers;
    Op<QCoro::Task<void>(QString appID, QString testerID, Credentials)> resendInvitation;
    Op<QCoro::Task<QList<TFFeedback>>(QString appID, TFFeedback::Kind kind, Credentials)> fetchFeedback;
    Op<QCoro::Task<void>(TFFeedback item, Credentials)> deleteFeedback;
    Op<QCoro::Task<QString>(QString feedbackID, Credentials)> fetchCrashLog;
    Op<QCoro::Task<std::optional<TFReviewDetail>>(QString appID, Credentials)> fetchReviewDetail;
    // Sends only the given attributes of the review detail (those the user changed).
    Op<QCoro::Task<void>(QString detailID, QJsonObject attributes, Credentials)> updateReviewDetail;
    // A feedback screenshot, fetched without the App Store Connect token; only when the answer
    // was 2xx and decodes as a raster picture.
    Op<QCoro::Task<TFScreenshot>(QUrl url)> downloadScreenshot;

    static TestFlightAPI live(AppleConnectClient::Connection connection = {});
};

// How App Store Connect's TestFlight answers become records. None of them throws: what is
// missing or of another type reads as "", false, 0, none or an empty list.
namespace TestFlightDecode {

using Included = QHash<QString, StoreResource>;

QList<TFBuild> builds(const QByteArray &body);
TFBuild build(const StoreResource &resource, const Included &included);
TFBuildMetrics metrics(const QByteArray &body);
QList<TFGroup> groups(const QByteArray &body);
TFGroup group(const StoreResource &resource);
QList<TFTester> testers(const QByteArray &body);
QList<TFUser> users(const QByteArray &body);
TFUser user(const StoreResource &resource);
QList<TFFeedback> feedbackList(const QByteArray &body, TFFeedback::Kind kind);
TFFeedback feedbackItem(const StoreResource &resource, const Included &testers, TFFeedback::Kind kind);
QString fullName(const StoreResource &tester);
std::optional<TFFeedback::Image> feedbackImage(const QJsonObject &entry);
QString crashLog(const QByteArray &body);
std::optional<TFReviewDetail> reviewDetailDocument(const QByteArray &body);
TFReviewDetail reviewDetail(const StoreResource &resource);
std::optional<TFBuildLocalization> localization(const QByteArray &body);

} // namespace TestFlightDecode
