// The store fakes in a process of their own, behind TLS on port 443 of private loopback
// addresses, so the real program can be tried against them under the real host names. Meant to
// run only inside the private network namespace that run-against-fake-stores.sh makes, where
// /etc/hosts maps each host name below to its loopback address and the program trusts the
// throw-away CA that signed the certificate given here.
//
//   dovenrik_fake_store_hosts <folder> <cert.pem> <key.pem>
//
// App Store Connect is three fakes behind one host: the developer portal, the listing with its
// reviews, and TestFlight (whose feedback screenshots stay on a plain loopback host, which the
// program accepts). Writes the key files a new user would add to <folder> (the App Store
// Connect .p8 with its issuer and key IDs in connect-key.txt, the Play service-account JSON),
// prints "ready" once every host listens, and serves until it is terminated. Every problem a fake finds with a
// request (a bad token, a malformed body) is printed as it happens, so a try shows them.
#include "support/appstoreconnect/FakeListingAPI.h"
#include "support/appstoreconnect/FakeTestFlightAPI.h"
#include "support/credentials/FakeGoogleOAuth.h"
#include "support/credentials/TestKeys.h"
#include "support/inspection/AndroidFixtures.h"
#include "support/ios/ProfileFixtures.h"
#include "support/play/FakePlayPublisherAPI.h"

#include "credentials/GoogleOAuthTokenProvider.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QString issuerID = QStringLiteral("69a6de70-03db-47e3-e053-5b8c7c11a4d1");
const QString keyID = QStringLiteral("2X9R4HXF34");
const QString playEmail = QStringLiteral("tries@demo-project.iam.gserviceaccount.com");

struct Host {
    const char *name;
    const char *address;
};
// Kept in step with the hosts file the launcher script writes.
const Host connectHost{"api.appstoreconnect.apple.com", "127.0.0.2"};
const Host uploadHost{"store-001.blobstore.apple.com", "127.0.0.3"};
const Host publisherHost{"androidpublisher.googleapis.com", "127.0.0.4"};
const Host oauthHost{"oauth2.googleapis.com", "127.0.0.5"};
const Host imageHost{"is1-ssl.mzstatic.com", "127.0.0.6"};
const Host playImageHost{"play-lh.googleusercontent.com", "127.0.0.7"};

// The developer portal's resources.
bool isPortalPath(const QString &path) {
    for (const char *prefix : {"/v1/devices", "/v1/certificates", "/v1/bundleIds", "/v1/profiles"})
        if (path == QLatin1String(prefix) || path.startsWith(QLatin1String(prefix) + QLatin1Char('/')))
            return true;
    return false;
}

// TestFlight's resources. Builds belong to both fakes: the TestFlight pages ask for them with
// their beta details and read their usage, the listing reads one or attaches one.
bool isTestFlightRequest(const FakeWebServer::Request &request) {
    const QString path = request.url.path();
    if (path.startsWith(QLatin1String("/v1/beta")) || path.startsWith(QLatin1String("/v1/buildBetaDetails")) ||
        path == QLatin1String("/v1/users") || path.startsWith(QLatin1String("/v1/users/")))
        return true;
    if (path.startsWith(QLatin1String("/v1/apps/")) && path.section(QLatin1Char('/'), 4, 4).startsWith(QLatin1String("beta")))
        return true;
    if (path == QLatin1String("/v1/builds"))
        return QUrlQuery(request.url).queryItemValue(QStringLiteral("include"), QUrl::FullyDecoded).contains(QLatin1String("buildBetaDetail"));
    return path.startsWith(QLatin1String("/v1/builds/")) && (path.contains(QLatin1String("/metrics/")) || request.method == "PATCH");
}

// A plain PNG of one colour.
FakeWebServer::Reply pngReply(int width, int height, const QColor &colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return FakeWebServer::Reply{200, bytes, "image/png", {}, false};
}

// A screenshot as the image host renders one, in the size its address asks for.
FakeWebServer::Reply screenshotImage(const FakeWebServer::Request &request) {
    static const QRegularExpression size(QStringLiteral("/(\\d+)x(\\d+)bb\\.(png|jpg|jpeg)$"));
    const QRegularExpressionMatch match = size.match(request.url.path());
    if (!match.hasMatch())
        return FakeWebServer::Reply::json(404, "{}");
    const int width = qBound(1, match.captured(1).toInt(), 3000);
    const int height = qBound(1, match.captured(2).toInt(), 3000);
    return pngReply(width, height, QColor::fromHsv(int(qHash(request.url.path()) % 360), 90, 230));
}

// Google Play's image host: an uploaded image as it was sent, any other address a phone
// screenshot whose colour is taken from the address, so that a changed order shows.
FakeWebServer::Reply playImage(const FakePlayPublisherAPI &play, const FakeWebServer::Request &request) {
    if (const QByteArray uploaded = play.uploadedImages.value(request.url.path().mid(1)); !uploaded.isEmpty())
        return FakeWebServer::Reply{200, uploaded, "image/png", {}, false};
    QImage image(540, 960, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int(qHash(request.url.path()) % 360), 120, 210));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return FakeWebServer::Reply{200, bytes, "image/png", {}, false};
}

// The Play listing in two languages, three phone screenshots and an icon, and a page of reviews.
void seedPlayStore(FakePlayPublisherAPI &play) {
    const auto listing = [](const char *language, const QString &title, const QString &brief, const QString &full) {
        return QJsonObject{{QStringLiteral("language"), QLatin1String(language)},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("shortDescription"), brief},
                           {QStringLiteral("fullDescription"), full}};
    };
    play.listings = QJsonArray{listing("ko-KR", QStringLiteral("앱"), QStringLiteral("할 일을 빠르게 정리하세요"),
                                       QStringLiteral("앱은 할 일을 빠르게 정리하는 도구입니다.")),
                               listing("en-US", QStringLiteral("App"), QStringLiteral("Sort your tasks fast"),
                                       QStringLiteral("App is a tool that sorts your tasks fast."))};
    const auto image = [](const QString &id) {
        return QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("url"), QStringLiteral("https://%1/%2").arg(QLatin1String(playImageHost.name), id)},
                           {QStringLiteral("sha1"), QString::number(qHash(id), 16)},
                           {QStringLiteral("sha256"), QString::number(qHash(id), 16)}};
    };
    for (const char *language : {"ko-KR", "en-US"}) {
        const QString prefix = QLatin1String(language).left(2);
        play.images[QLatin1String(language)][QStringLiteral("phoneScreenshots")] =
            QJsonArray{image(prefix + QStringLiteral("-shot-1")), image(prefix + QStringLiteral("-shot-2")),
                       image(prefix + QStringLiteral("-shot-3"))};
        play.images[QLatin1String(language)][QStringLiteral("icon")] = QJsonArray{image(prefix + QStringLiteral("-icon"))};
    }
    const auto review = [](const char *id, int stars, const QString &text, qint64 seconds, const QString &reply) {
        QJsonArray comments{QJsonObject{
            {QStringLiteral("userComment"),
             QJsonObject{{QStringLiteral("text"), text},
                         {QStringLiteral("starRating"), stars},
                         {QStringLiteral("reviewerLanguage"), QStringLiteral("ko")},
                         {QStringLiteral("lastModified"), QJsonObject{{QStringLiteral("seconds"), QString::number(seconds)}}}}}}};
        if (!reply.isEmpty())
            comments.append(QJsonObject{{QStringLiteral("developerComment"), QJsonObject{{QStringLiteral("text"), reply}}}});
        return QJsonObject{{QStringLiteral("reviewId"), QLatin1String(id)},
                           {QStringLiteral("authorName"), QStringLiteral("민지")},
                           {QStringLiteral("comments"), comments}};
    };
    play.reviewPages = {QJsonObject{
        {QStringLiteral("reviews"),
         QJsonArray{review("p1", 5, QStringLiteral("아주 좋아요"), 1766000000, QString()),
                    review("p2", 4, QStringLiteral("쓸 만해요"), 1765900000, QStringLiteral("고맙습니다!")),
                    review("p3", 2, QStringLiteral("자꾸 꺼져요"), 1765800000, QString())}}}};
}

// Ends TLS on one address's port 443 and passes the bytes both ways to a plain fake on
// 127.0.0.1, one backend connection per client connection.
class TlsFront : public QObject {
public:
    TlsFront(const QSslConfiguration &tls, const Host &host, quint16 backendPort) : m_backendPort(backendPort) {
        m_server.setSslConfiguration(tls);
        connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *client = m_server.nextPendingConnection())
                pipe(client);
        });
        connect(&m_server, &QSslServer::errorOccurred, this, [host](QSslSocket *, QAbstractSocket::SocketError) {
            std::fprintf(stderr, "%s: TLS handshake failed\n", host.name);
        });
        m_listening = m_server.listen(QHostAddress(QLatin1String(host.address)), 443);
        if (!m_listening)
            std::fprintf(stderr, "%s: cannot listen on %s:443: %s\n", host.name, host.address,
                         qPrintable(m_server.errorString()));
    }
    bool listening() const { return m_listening; }

private:
    void pipe(QTcpSocket *client) {
        auto *backend = new QTcpSocket(client);
        QPointer<QTcpSocket> guardedBackend(backend);
        connect(client, &QTcpSocket::readyRead, backend, [client, backend] {
            if (backend->state() == QAbstractSocket::ConnectedState)
                backend->write(client->readAll());
        });
        connect(backend, &QTcpSocket::connected, client, [client, backend] { backend->write(client->readAll()); });
        connect(backend, &QTcpSocket::readyRead, client, [client, backend] { client->write(backend->readAll()); });
        connect(backend, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        connect(client, &QTcpSocket::disconnected, client, [client, guardedBackend] {
            if (guardedBackend)
                guardedBackend->disconnectFromHost();
            client->deleteLater();
        });
        backend->connectToHost(QHostAddress::LocalHost, m_backendPort);
    }

    QSslServer m_server;
    quint16 m_backendPort;
    bool m_listening = false;
};

QJsonObject resource(const QString &type, const QString &id, const QJsonObject &attributes,
                     const QJsonObject &relationships = {}) {
    QJsonObject r{{QStringLiteral("type"), type}, {QStringLiteral("id"), id}, {QStringLiteral("attributes"), attributes}};
    if (!relationships.isEmpty())
        r.insert(QStringLiteral("relationships"), relationships);
    return r;
}

QJsonObject link(const QString &type, const QString &id) {
    return QJsonObject{{QStringLiteral("data"), QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("id"), id}}}};
}

QByteArray signedProfileFor(const QString &uuid, const QString &name, const QString &type, int devices) {
    ProfileFixtures::Profile profile;
    profile.uuid = uuid.toUpper();
    profile.name = name;
    profile.teamID = QStringLiteral("ABCDE12345");
    profile.teamName = QStringLiteral("Dovenrik Tries");
    profile.appIDName = QStringLiteral("Example");
    profile.bundleID = QStringLiteral("com.example.app");
    profile.created = QDateTime::currentDateTimeUtc();
    profile.expires = profile.created.addYears(1);
    profile.devices = type.contains(QLatin1String("STORE")) ? 0 : devices;
    profile.getTaskAllow = type.contains(QLatin1String("DEVELOPMENT"));
    return ProfileFixtures::signedProfile(profile);
}

// A small team on the developer portal: iPhones, an iPad, a Mac, a development and a
// distribution certificate, the listing's bundle ID and two profiles the user can install.
// Profiles come with their content, as the portal's profile list answers.
void seedPortal(FakeConnectAPI &api) {
    const auto add = [&api](const QString &list, const QJsonObject &item) {
        QJsonArray items = api.lists.value(list);
        items.append(item);
        api.lists.insert(list, items);
    };
    const struct {
        const char *id, *name, *udid, *deviceClass, *platform;
    } devices[] = {
        {"D1", "김민지의 iPhone", "00008101-000A1B2C3D4E5F01", "IPHONE", "IOS"},
        {"D2", "QA iPhone 15", "00008120-001C2D3E4F5A6B02", "IPHONE", "IOS"},
        {"D3", "디자인 iPad", "00008103-000E1F2A3B4C5D03", "IPAD", "IOS"},
        {"D4", "빌드 Mac", "A1B2C3D4-E5F6-4A5B-8C9D-0E1F2A3B4C5D", "MAC", "MAC_OS"},
    };
    for (const auto &d : devices)
        add(QStringLiteral("/v1/devices"),
            resource(QStringLiteral("devices"), QLatin1String(d.id),
                     {{QStringLiteral("name"), QString::fromUtf8(d.name)},
                      {QStringLiteral("udid"), QLatin1String(d.udid)},
                      {QStringLiteral("platform"), QLatin1String(d.platform)},
                      {QStringLiteral("deviceClass"), QLatin1String(d.deviceClass)},
                      {QStringLiteral("status"), QStringLiteral("ENABLED")},
                      {QStringLiteral("addedDate"), QStringLiteral("2026-10-01T10:00:00.000+00:00")}}));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const struct {
        const char *id, *name, *type;
    } certificates[] = {
        {"C1", "Apple Development: Minji Kim", "DEVELOPMENT"},
        {"C2", "Apple Distribution: Dovenrik Tries", "DISTRIBUTION"},
    };
    for (const auto &c : certificates) {
        const ProfileFixtures::Certificate der = ProfileFixtures::makeCertificate(
            QString::fromUtf8(c.name), QStringLiteral("ABCDE12345"), QStringLiteral("Dovenrik Tries"), now.addDays(-30),
            now.addDays(335));
        add(QStringLiteral("/v1/certificates"),
            resource(QStringLiteral("certificates"), QLatin1String(c.id),
                     {{QStringLiteral("name"), QString::fromUtf8(c.name)},
                      {QStringLiteral("certificateType"), QLatin1String(c.type)},
                      {QStringLiteral("expirationDate"), now.addDays(335).toString(Qt::ISODate)},
                      {QStringLiteral("certificateContent"), QString::fromLatin1(der.der.toBase64())}}));
    }
    const QJsonObject bundle = resource(QStringLiteral("bundleIds"), QStringLiteral("B1"),
                                        {{QStringLiteral("identifier"), QStringLiteral("com.example.app")},
                                         {QStringLiteral("name"), QStringLiteral("Example")},
                                         {QStringLiteral("platform"), QStringLiteral("IOS")}});
    add(QStringLiteral("/v1/bundleIds"), bundle);
    api.included.insert(QStringLiteral("/v1/profiles"), QJsonArray{bundle});

    const struct {
        const char *id, *name, *type, *uuid, *certificate;
    } profiles[] = {
        {"P1", "Example Development", "IOS_APP_DEVELOPMENT", "5B2E8F6A-3C1D-4E7F-9A0B-1C2D3E4F5A61", "C1"},
        {"P2", "Example Ad Hoc", "IOS_APP_ADHOC", "7D4A9C2E-6B3F-4A1D-8E5C-2F3A4B5C6D72", "C2"},
    };
    for (const auto &p : profiles) {
        const QString id = QLatin1String(p.id);
        add(QStringLiteral("/v1/profiles"),
            resource(QStringLiteral("profiles"), id,
                     {{QStringLiteral("name"), QLatin1String(p.name)},
                      {QStringLiteral("profileType"), QLatin1String(p.type)},
                      {QStringLiteral("profileState"), QStringLiteral("ACTIVE")},
                      {QStringLiteral("platform"), QStringLiteral("IOS")},
                      {QStringLiteral("uuid"), QLatin1String(p.uuid)},
                      {QStringLiteral("expirationDate"), now.addDays(300).toString(Qt::ISODate)},
                      {QStringLiteral("profileContent"),
                       QString::fromLatin1(signedProfileFor(QLatin1String(p.uuid), QLatin1String(p.name),
                                                            QLatin1String(p.type), 3)
                                               .toBase64())}},
                     {{QStringLiteral("bundleId"), link(QStringLiteral("bundleIds"), QStringLiteral("B1"))}}));
        api.documents.insert(QStringLiteral("/v1/profiles/%1/relationships/bundleId").arg(id),
                             link(QStringLiteral("bundleIds"), QStringLiteral("B1")));
        QJsonArray certificateList;
        for (const QJsonValue &c : api.lists.value(QStringLiteral("/v1/certificates")))
            if (c.toObject().value(QLatin1String("id")).toString() == QLatin1String(p.certificate))
                certificateList.append(c);
        api.lists.insert(QStringLiteral("/v1/profiles/%1/certificates").arg(id), certificateList);
        api.lists.insert(QStringLiteral("/v1/profiles/%1/relationships/devices").arg(id),
                         QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("devices")}, {QStringLiteral("id"), QStringLiteral("D1")}},
                                    QJsonObject{{QStringLiteral("type"), QStringLiteral("devices")}, {QStringLiteral("id"), QStringLiteral("D2")}},
                                    QJsonObject{{QStringLiteral("type"), QStringLiteral("devices")}, {QStringLiteral("id"), QStringLiteral("D3")}}});
    }
    // A profile the portal creates carries signed content, as Apple's does, so installing it
    // goes through the same reader as a downloaded one.
    api.profileContent = [](const QJsonObject &created) {
        return std::optional<QByteArray>(signedProfileFor(created.value(QLatin1String("uuid")).toString(),
                                                          created.value(QLatin1String("name")).toString(),
                                                          created.value(QLatin1String("profileType")).toString(), 3));
    };
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <folder> <cert.pem> <key.pem> [<artifacts folder>]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QFile certFile(QString::fromLocal8Bit(argv[2]));
    QFile keyFile(QString::fromLocal8Bit(argv[3]));
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the certificate or its key\n");
        return 2;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(QSslCertificate::fromData(certFile.readAll()));
    const QByteArray keyPem = keyFile.readAll();
    tls.setPrivateKey(QSslKey(keyPem, QSsl::Ec));
    if (tls.privateKey().isNull())
        tls.setPrivateKey(QSslKey(keyPem, QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);

    FakeListingAPI listing(TestKeys::p256().publicPem, issuerID, keyID);
    listing.seedListing();
    listing.addReviews(8);
    listing.imageHost = QStringLiteral("https://%1/image/thumb/").arg(QLatin1String(imageHost.name));
    listing.api().server().setPublicOrigin(QStringLiteral("https://") + QLatin1String(connectHost.name));
    listing.uploadHost().setPublicOrigin(QStringLiteral("https://") + QLatin1String(uploadHost.name));
    FakeConnectAPI portal(TestKeys::p256().publicPem, issuerID, keyID);
    portal.server().setPublicOrigin(QStringLiteral("https://") + QLatin1String(connectHost.name));
    seedPortal(portal);
    FakeTestFlightAPI testFlight(TestKeys::p256().publicPem, issuerID, keyID);
    testFlight.seed();
    // The seeded screenshot feedback links to this picture on the fake's image host.
    testFlight.images.insert(QStringLiteral("/shot.png"), pngReply(390, 844, QColor(120, 170, 230)));
    testFlight.api().server().setPublicOrigin(QStringLiteral("https://") + QLatin1String(connectHost.name));
    const auto route = [&](const FakeWebServer::Request &request) {
        if (isPortalPath(request.url.path())) return portal.server().answer(request);
        if (isTestFlightRequest(request)) return testFlight.api().server().answer(request);
        return listing.api().server().answer(request);
    };
    // Every write is printed with the status it got, so a try's log shows what the program
    // changed and what a fake accepted, not only what it refused.
    FakeWebServer connect([&](const FakeWebServer::Request &request) {
        const FakeWebServer::Reply reply = route(request);
        if (request.method != "GET") {
            std::printf("App Store Connect: %s %s -> %d\n", request.method.constData(),
                        qPrintable(request.url.path()), reply.status);
            std::fflush(stdout);
        }
        return reply;
    });
    FakeWebServer images(screenshotImage);

    FakeGoogleOAuth google(TestKeys::rsa().publicPem, playEmail, GoogleOAuthTokenProvider::androidPublisherScope());
    google.setExpectedAudience(QStringLiteral("https://%1/token").arg(QLatin1String(oauthHost.name)));
    FakePlayPublisherAPI play;
    play.package = QStringLiteral("com.example.app");
    play.server().setPublicOrigin(QStringLiteral("https://") + QLatin1String(publisherHost.name));
    // One bundle already on Play, as the key check expects of an app it can work on; the
    // publishing fake keeps no APKs, so their list is empty.
    play.bundleList = QJsonArray{QJsonObject{{QStringLiteral("versionCode"), 42},
                                             {QStringLiteral("sha256"), QStringLiteral("0123456789abcdef0123")}}};
    seedPlayStore(play);
    FakeWebServer playImages([&play](const FakeWebServer::Request &request) { return playImage(play, request); });
    play.intercept = [](const FakeWebServer::Request &request) -> std::optional<FakeWebServer::Reply> {
        if (request.method == "GET" && request.url.path().endsWith(QLatin1String("/apks")))
            return FakeWebServer::Reply::json(200, R"({"apks": []})");
        return std::nullopt;
    };

    const QJsonObject playKey{{QStringLiteral("type"), QStringLiteral("service_account")},
                              {QStringLiteral("project_id"), QStringLiteral("demo-project")},
                              {QStringLiteral("client_email"), playEmail},
                              {QStringLiteral("private_key"), QString::fromLatin1(TestKeys::rsa().pkcs8Pem)},
                              {QStringLiteral("private_key_id"), QStringLiteral("tries")},
                              {QStringLiteral("token_uri"), QStringLiteral("https://%1/token").arg(QLatin1String(oauthHost.name))}};
    if (!writeFile(folder + QStringLiteral("/AuthKey_%1.p8").arg(keyID), TestKeys::p256().pkcs8Pem) ||
        !writeFile(folder + QStringLiteral("/connect-key.txt"),
                   QStringLiteral("issuer %1\nkey %2\n").arg(issuerID, keyID).toUtf8()) ||
        !writeFile(folder + QStringLiteral("/play-service-account.json"), QJsonDocument(playKey).toJson())) {
        std::fprintf(stderr, "cannot write the key files into %s\n", argv[1]);
        return 3;
    }

    std::vector<std::unique_ptr<TlsFront>> fronts;
    fronts.push_back(std::make_unique<TlsFront>(tls, connectHost, connect.port()));
    fronts.push_back(std::make_unique<TlsFront>(tls, imageHost, images.port()));
    fronts.push_back(std::make_unique<TlsFront>(tls, uploadHost, listing.uploadHost().port()));
    fronts.push_back(std::make_unique<TlsFront>(tls, publisherHost, play.server().port()));
    fronts.push_back(std::make_unique<TlsFront>(tls, oauthHost, google.server().port()));
    fronts.push_back(std::make_unique<TlsFront>(tls, playImageHost, playImages.port()));
    for (const auto &front : fronts)
        if (!front->listening())
            return 4;

    // What the fakes refused, each printed once as it appears.
    QHash<QString, int> printed;
    qsizetype printedCommits = 0;
    QTimer problems;
    QObject::connect(&problems, &QTimer::timeout, [&] {
        const auto report = [&printed](const char *fake, const QStringList &found) {
            QHash<QString, int> seen;
            for (const QString &problem : found)
                if (++seen[problem] > printed.value(problem)) {
                    printed[problem] = seen[problem];
                    std::fprintf(stderr, "%s fake: %s\n", fake, qPrintable(problem));
                }
        };
        report("App Store Connect", listing.problems() + portal.problems + testFlight.problems());
        report("Google OAuth", google.problems());
        report("Google Play", play.problems);
        // Commits are what a try is after: each is printed with its query.
        for (qsizetype at = printedCommits; at < play.committedEdits.size(); ++at)
            std::fprintf(stderr, "Google Play fake: edit %s committed%s%s\n", qPrintable(play.committedEdits.at(at)),
                         at < play.commitQueries.size() && !play.commitQueries.at(at).isEmpty() ? " with " : "",
                         at < play.commitQueries.size() ? qPrintable(play.commitQueries.at(at).toString()) : "");
        printedCommits = play.committedEdits.size();
        std::fflush(stderr);
    });
    problems.start(500);

    std::printf("ready\n");
    std::fflush(stdout);
    // A real APK and AAB for the artifact check, built by Debian's Android tools as the tests
    // build theirs; they take a few seconds, so the fakes answer first.
    if (argc > 4)
        QTimer::singleShot(0, [&] {
            const QString artifacts = QString::fromLocal8Bit(argv[4]);
            const AndroidFixtures::Artifacts &built = AndroidFixtures::artifacts();
            QDir().mkpath(artifacts);
            const bool copied = built.error.isEmpty() &&
                                QFile::copy(built.apk, artifacts + QStringLiteral("/sample.apk")) &&
                                QFile::copy(built.aab, artifacts + QStringLiteral("/sample.aab"));
            if (copied)
                std::printf("artifacts ready\n");
            else
                std::fprintf(stderr, "the sample APK was not built: %s\n", qPrintable(built.error));
            std::fflush(stdout);
            std::fflush(stderr);
        });
    return app.exec();
}
