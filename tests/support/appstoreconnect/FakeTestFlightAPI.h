#pragma once

#include "support/appstoreconnect/FakeConnectAPI.h"
#include "support/web/FakeWebServer.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// App Store Connect's TestFlight resources of one app ("A1") as the TestFlight pages meet them:
// builds with their pre-release version, beta detail, localizations and review submission; beta
// groups with their builds and testers; the account's users; tester feedback with crash logs;
// the app's beta review detail. Reads are served from this state and writes change it, each
// checked as Apple checks it: the bearer token, the query a read must carry, JSON:API types and
// ids in bodies, the relationships they name, attributes a resource does not take. Feedback
// screenshots live on a second host, which refuses and reports any request carrying a token.
class FakeTestFlightAPI {
public:
    FakeTestFlightAPI(QByteArray publicKeyPem, QString issuerID, QString keyID);

    FakeConnectAPI &api() { return m_api; }
    QUrl baseURL() const { return m_api.baseURL(); }
    // The screenshot host: "path" → bytes and content type; anything else answers 404.
    QUrl imageURL(const QString &path) const { return QUrl(m_images.url(path)); }
    QMap<QString, FakeWebServer::Reply> images;

    struct Localization {
        QString id;
        QString locale;
        QString whatsNew;
    };
    struct Build {
        QString id;
        QString number;
        QString version;
        QString uploaded; // as Apple writes dates
        bool expired = false;
        QString processingState = QStringLiteral("VALID");
        std::optional<bool> usesNonExemptEncryption;
        QString detailID;
        QString internalState = QStringLiteral("IN_BETA_TESTING");
        QString externalState = QStringLiteral("READY_FOR_BETA_SUBMISSION");
        bool autoNotify = false;
        QList<Localization> localizations;
        std::optional<QString> submissionState;
    };
    struct Group {
        QString id;
        QString name;
        bool internal = false;
        bool publicLinkEnabled = false;
        bool publicLinkLimitEnabled = false;
        qint64 publicLinkLimit = 0;
        bool hasAccessToAllBuilds = false;
        QStringList buildIDs;
        QStringList testerIDs;
    };
    struct Tester {
        QString id;
        QString firstName;
        QString lastName;
        QString email;
        QString state = QStringLiteral("INVITED");
    };

    QList<Build> builds; // newest first
    QMap<QString, QJsonObject> metrics; // build id → metrics document
    QList<Group> groups;
    QMap<QString, Tester> testers;
    QList<QJsonObject> users;             // user resources
    QList<QJsonObject> screenshotFeedback; // submission resources, newest first
    QList<QJsonObject> crashFeedback;
    QMap<QString, QString> crashLogs;
    std::optional<QJsonObject> reviewDetail; // attributes, with "id"
    QStringList invitations;                 // tester ids
    // The attributes of every review-detail update, in order.
    QList<QJsonObject> reviewDetailPatches;

    // Lists are cut into pages of at most this many, whatever the limit asked.
    int pageSize = 200;
    // Feedback reads that ask for the testers are refused (a key without access to them).
    bool refuseFeedbackInclude = false;
    // A created group's answer holds no resource.
    bool createAnswersEmpty = false;
    // Answers given once, instead of the API's own, to the first request with this method and
    // path ("POST /v1/betaTesters").
    QMap<QString, FakeWebServer::Reply> failOnce;
    // Called once a write has been answered, with "METHOD path" (tests switch apps there).
    std::function<void(const QString &)> afterWrite;
    // Every write, as "METHOD path".
    QStringList writes;
    QStringList problems() const { return m_api.problems + m_problems; }
    QList<FakeWebServer::Request> imageRequests() const { return m_images.requests(); }

    // A typical app: builds B3 (2.1 (30)), B2 (2.0 (20), with ko and en-US texts) and B1 (2.0 (10),
    // expired); an internal group G-int "Team" and an external group G-ext "Friends" holding B2
    // with tester T1; users U1 and U2; one screenshot and one crash feedback; a review detail.
    void seed();

    const Group *group(const QString &id) const;
    const Build *build(const QString &id) const;

private:
    std::optional<FakeWebServer::Reply> handle(const FakeWebServer::Request &request);
    FakeWebServer::Reply read(const QString &path, const FakeWebServer::Request &request);
    FakeWebServer::Reply write(const QString &path, const FakeWebServer::Request &request, const QJsonValue &data);
    FakeWebServer::Reply writeGroup(const QStringList &parts, const FakeWebServer::Request &request, const QJsonValue &data,
                                    const QJsonObject &object);
    FakeWebServer::Reply paged(const FakeWebServer::Request &request, const QList<QJsonObject> &all,
                               const QList<QJsonObject> &included = {});
    FakeWebServer::Reply image(const FakeWebServer::Request &request);
    QJsonObject buildResource(const Build &b) const;
    QJsonObject groupResource(const Group &g) const;
    QJsonObject testerResource(const Tester &t) const;
    Group *findGroup(const QString &id);
    Build *findBuild(const QString &id);
    QString newID(const QString &prefix) { return prefix + QString::number(++m_nextID); }

    FakeConnectAPI m_api;
    FakeWebServer m_images;
    QStringList m_problems;
    int m_nextID = 100;
};
