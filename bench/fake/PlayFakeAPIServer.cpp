// The fake Google OAuth endpoint and Play Developer API in a process of their own, so a benchmark
// measures only the client's time and memory. Writes a service-account key file that names the
// fake token endpoint to the path given as the first argument, prints "api <url>" and
// "sink <url>" (a PUT sink for the reference upload), and serves until it is terminated.
#include "support/play/FakePlayPublisherAPI.h"
#include "support/credentials/FakeGoogleOAuth.h"
#include "support/credentials/TestKeys.h"

#include "credentials/GoogleOAuthTokenProvider.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <key file to write>\n", argv[0]);
        return 2;
    }
    const QString email = QStringLiteral("bench@demo.iam.gserviceaccount.com");
    FakeGoogleOAuth google(TestKeys::rsa().publicPem, email, GoogleOAuthTokenProvider::androidPublisherScope());
    FakePlayPublisherAPI api;
    FakeWebServer sink([](const FakeWebServer::Request &) { return FakeWebServer::Reply::json(200, "{}"); });

    const QJsonObject key{{QStringLiteral("type"), QStringLiteral("service_account")},
                          {QStringLiteral("client_email"), email},
                          {QStringLiteral("private_key"), QString::fromLatin1(TestKeys::rsa().pkcs8Pem)},
                          {QStringLiteral("private_key_id"), QStringLiteral("bench")},
                          {QStringLiteral("token_uri"), google.tokenURI()}};
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(key).toJson()) < 0)
        return 3;
    file.close();

    // The servers keep every request they saw; bodies of a large upload are let go at once.
    QTimer forget;
    QObject::connect(&forget, &QTimer::timeout, [&] {
        api.server().clearRequests();
        sink.clearRequests();
    });
    forget.start(200);

    std::printf("api %s\nsink %s\n", qPrintable(api.baseURL().toString()), qPrintable(sink.url(QStringLiteral("/sink"))));
    std::fflush(stdout);
    return app.exec();
}
