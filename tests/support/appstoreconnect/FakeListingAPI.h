#pragma once

#include "support/appstoreconnect/FakeConnectAPI.h"
#include "support/web/FakeWebServer.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// App Store Connect's listing resources as a version's editor meets them: one app with its app
// infos, one version with its localizations, screenshot sets and screenshots, review detail,
// builds and review submissions. Reads are served from this state and writes change it, each
// checked as Apple checks it (the bearer token, JSON:API types and ids, relationships, a
// reorder that names exactly the set's screenshots, a commit whose checksum is the MD5 of the
// bytes that arrived). Screenshot parts go to a second host, which refuses and reports any
// request that carries an Authorization header.
class FakeListingAPI {
public:
    FakeListingAPI(QByteArray publicKeyPem, QString issuerID, QString keyID);

    FakeConnectAPI &api() { return m_api; }
    QUrl baseURL() const { return m_api.baseURL(); }

    struct Localization {
        QString id;
        QString locale;
        QJsonObject attributes; // the six version texts
    };
    struct InfoLocalization {
        QString id;
        QString locale;
        QString subtitle;
    };
    struct Screenshot {
        QString id;
        QString fileName;
        qint64 fileSize = 0;
        QByteArray received; // bytes of the parts, by offset
        bool committed = false;
        QString checksum;
    };
    struct ScreenshotSet {
        QString id;
        QString localizationID;
        QString displayType;
        QStringList screenshots;
    };
    struct Submission {
        QString id;
        QString state;
        QString platform;
        QList<QJsonObject> items; // {"id", "state", "version"}
        bool submitted = false;
    };

    QJsonObject app;
    QJsonObject version;
    QList<QJsonObject> appInfos;
    QList<InfoLocalization> infoLocalizations;
    QList<Localization> localizations;
    QList<ScreenshotSet> sets;
    QMap<QString, Screenshot> screenshots;
    std::optional<QJsonObject> reviewDetail; // attributes, with "id"
    QList<QJsonObject> builds;               // build resources with their preReleaseVersion linked
    QList<QJsonObject> preReleaseVersions;
    std::optional<QString> linkedBuildID;
    QList<Submission> submissions;
    QList<QJsonObject> releaseRequests;

    // Customer reviews, newest first as the listing sorts them, and the developer responses.
    struct Review {
        QString id;
        int rating = 5;
        QString title;
        QString body;
        QString nickname;
        QString territory;
        QString createdDate; // as Apple writes it
        std::optional<QString> responseID;
    };
    struct Response {
        QString id;
        QString body;
        QString state = QStringLiteral("PENDING_PUBLISH");
    };
    QList<Review> reviews;
    QMap<QString, Response> responses;
    // A review of the listing with n new reviews on top ("R<n>"…), each rated 1 to 5 in turn.
    void addReviews(int count, const QString &prefix = QStringLiteral("R"));

    // Where the screenshots' image templates point (Apple's image host, or a loopback fake of it).
    QString imageHost = QStringLiteral("https://is1.example/");
    // Screenshots whose processing failed.
    QSet<QString> failedShots;
    // How many parts each reservation is cut into.
    int uploadParts = 2;
    // The next part uploads answered with 503 and "Retry-After: 0", as the upload host answers
    // when it is busy; they store nothing.
    int busyParts = 0;
    // The next part uploads store nothing and wait unanswered until uploadHost().releaseHeld(),
    // which refuses them (403, as an upload address that expired meanwhile): an upload that a
    // quit or a kill cuts short between its reservation and its commit.
    int heldParts = 0;
    // Told of each part held that way as it arrives: the moment a kill there leaves the disk as.
    std::function<void()> partHeld;
    // Answers given once, instead of the API's own, to the first request with this method and
    // path ("PATCH /v1/appInfoLocalizations/I-ko").
    QMap<QString, FakeWebServer::Reply> failOnce;
    // Every write, as "METHOD path".
    QStringList writes;
    // Requests the upload host received.
    QList<FakeWebServer::Request> uploads() const { return m_uploadHost.requests(); }
    FakeWebServer &uploadHost() { return m_uploadHost; }
    QStringList problems() const { return m_api.problems + m_problems; }

    // A typical listing: app A1 "하루노트" (primary ko), version V1 2.0 IOS PREPARE_FOR_SUBMISSION,
    // languages ko and en-US with app-info localizations, two screenshots in ko's 6.9″ set.
    void seedListing();

private:
    std::optional<FakeWebServer::Reply> handle(const FakeWebServer::Request &request);
    FakeWebServer::Reply read(const QString &path, const FakeWebServer::Request &request);
    FakeWebServer::Reply write(const QString &path, const FakeWebServer::Request &request, const QJsonObject &data);
    FakeWebServer::Reply upload(const FakeWebServer::Request &request);
    std::optional<FakeWebServer::Reply> customerReviews(const QString &path, const FakeWebServer::Request &request);
    QString newID(const QString &prefix) { return prefix + QString::number(++m_nextID); }

    FakeConnectAPI m_api;
    FakeWebServer m_uploadHost;
    QStringList m_problems;
    int m_nextID = 100;
};
