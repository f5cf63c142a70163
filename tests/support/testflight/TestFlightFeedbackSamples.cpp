#include "support/testflight/TestFlightFeedbackSamples.h"

#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
QJsonObject feedbackLink(const QString &type, const QString &id) {
    return QJsonObject{{QStringLiteral("data"), QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("id"), id}}}};
}

QJsonObject feedbackResource(const QString &type, const QString &id, const QJsonObject &attributes,
                             const std::optional<QString> &buildID) {
    QJsonObject resource{{QStringLiteral("type"), type}, {QStringLiteral("id"), id}, {QStringLiteral("attributes"), attributes}};
    if (buildID)
        resource.insert(QStringLiteral("relationships"),
                        QJsonObject{{QStringLiteral("build"), feedbackLink(QStringLiteral("builds"), *buildID)}});
    return resource;
}

QJsonObject feedbackShot(const QUrl &url, int width, int height) {
    return QJsonObject{{QStringLiteral("url"), url.toString()}, {QStringLiteral("width"), width}, {QStringLiteral("height"), height}};
}
} // namespace

namespace TestFlightFeedbackSamples {

QByteArray shotPng() { return TestSupport::solidPng(QColor(70, 130, 220), 300, 650); }

void add(FakeTestFlightAPI &fake) {
    fake.images.insert(QStringLiteral("/shot.png"), FakeWebServer::Reply{200, shotPng(), "image/png", {}, false});
    fake.images.insert(QStringLiteral("/wide.png"),
                       FakeWebServer::Reply{200, TestSupport::solidPng(QColor(230, 140, 60), 640, 300), "image/png", {}, false});
    const QString shots = QStringLiteral("betaFeedbackScreenshotSubmissions");
    const QString crashes = QStringLiteral("betaFeedbackCrashSubmissions");
    fake.screenshotFeedback
        << feedbackResource(shots, QStringLiteral("FS2-LONG-ID"),
                            {{QStringLiteral("createdDate"), QStringLiteral("2026-02-05T09:30:00Z")},
                             {QStringLiteral("comment"),
                              QStringLiteral("설정 화면에서 저장 버튼을 누르면 키보드가 버튼을 가려서 누를 수 없습니다. "
                                             "가로 화면에서도 같습니다.")},
                             {QStringLiteral("email"), QStringLiteral("sora@example.com")},
                             {QStringLiteral("deviceModel"), QStringLiteral("iPhone 16 Pro")},
                             {QStringLiteral("osVersion"), QStringLiteral("18.2")},
                             {QStringLiteral("locale"), QStringLiteral("ko-KR")},
                             {QStringLiteral("screenWidthInPoints"), 402},
                             {QStringLiteral("screenHeightInPoints"), 874},
                             {QStringLiteral("screenshots"),
                              QJsonArray{feedbackShot(fake.imageURL(QStringLiteral("/wide.png")), 640, 300),
                                         feedbackShot(fake.imageURL(QStringLiteral("/expired.png")), 1170, 2532)}}},
                            QStringLiteral("B3"))
        << feedbackResource(shots, QStringLiteral("FS3"), {{QStringLiteral("screenHeightInPoints"), 874}}, std::nullopt);
    fake.crashFeedback
        << feedbackResource(crashes, QStringLiteral("FC2"),
                            {{QStringLiteral("createdDate"), QStringLiteral("2026-02-01T08:00:00Z")},
                             {QStringLiteral("deviceModel"), QStringLiteral("iPad Air")},
                             {QStringLiteral("osVersion"), QStringLiteral("17.6")}},
                            QStringLiteral("B2"))
        << feedbackResource(crashes, QStringLiteral("FC3"), {{QStringLiteral("createdDate"), QStringLiteral("2026-01-20T08:00:00Z")}},
                            QStringLiteral("B2"))
        << feedbackResource(crashes, QStringLiteral("FC4"), {{QStringLiteral("createdDate"), QStringLiteral("2026-01-10T08:00:00Z")},
                                                             {QStringLiteral("comment"), QStringLiteral("로그를 못 읽는 충돌")}},
                            QStringLiteral("B-GONE"));
    QStringList log;
    for (int frame = 0; frame < 60; ++frame)
        log << QStringLiteral("%1   Dovenrik Demo                 0x0000000104a3%2 -[DDSettingsViewController "
                              "saveButtonTapped:] + %3 (DDSettingsViewController.m:%4)")
                   .arg(frame, -3)
                   .arg(frame * 37 % 4096, 4, 16, QLatin1Char('0'))
                   .arg(frame * 12 + 40)
                   .arg(frame + 210);
    fake.crashLogs.insert(QStringLiteral("FC2"), QStringLiteral("Exception Type:  EXC_CRASH (SIGABRT)\n\n") + log.join(u'\n'));
    fake.crashLogs.insert(QStringLiteral("FC3"), QString());
}

} // namespace TestFlightFeedbackSamples
