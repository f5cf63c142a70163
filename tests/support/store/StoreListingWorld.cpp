#include "support/store/StoreListingWorld.h"

#include "appstoreconnect/AppleConnectStore.h"
#include "platform/SyncWait.h"
#include "store/StoreReleaseEnvironment.h"
#include "support/TestSupport.h"
#include "testflight/TestFlightController.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QUuid>

StoreListingWorld::StoreListingWorld(const std::function<void(FakeListingAPI &)> &seed)
    : fake(TestKeys::p256().publicPem, issuer(), keyID()) {
    fake.imageHost = QStringLiteral("http://127.0.0.1:1/");
    fake.seedListing();
    if (seed)
        seed(fake);
    AppleConnectStore::saveKeySets({credentials}, defaults);
    StoreReleaseController::Environment env;
    env.api = StoreConnectAPI::live(connectionTo(fake.baseURL()));
    env.now = [] { return QDateTime::fromString(QStringLiteral("2026-12-17T10:00:00Z"), Qt::ISODate); };
    env.stagingFolder = dir.filePath(QStringLiteral("staging"));
    env.iconFolder = dir.filePath(QStringLiteral("icons"));
    env.notify = [](const QString &, const QString &) {};
    controller = std::make_unique<StoreReleaseController>(defaults, env);
    testFlight = std::make_unique<TestFlightController>(defaults);
}

StoreListingWorld::~StoreListingWorld() = default;

void StoreListingWorld::load() {
    controller->start();
    TestSupport::waitUntil(
        [this] { return controller->listing().hasSnapshot() && controller->drafts().currentDraft().has_value(); });
    testFlight->configure(controller->listing().selectedAppID(), controller->listing().selectedKeySet());
}

void StoreListingWorld::setVersionState(const QString &apiValue) {
    QJsonObject attributes = fake.version.value(QLatin1String("attributes")).toObject();
    attributes.insert(QStringLiteral("appStoreState"), apiValue);
    fake.version.insert(QStringLiteral("attributes"), attributes);
    SyncWait::run(controller->listing().reload(true));
}

QString StoreListingWorld::stagedPicture(const QString &name, QSize size) {
    const QString folder = QDir(dir.filePath(QStringLiteral("staging")))
                               .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x44, 0x88, 0xcc));
    image.save(path, "PNG");
    return path;
}

void StoreListingWorld::editEveryKind() {
    StoreReleaseController &c = *controller;
    c.drafts().setText(QStringLiteral("사진을 더 빠르게 고치는 새 편집기"), QStringLiteral("en-US"),
                       StoreField::subtitle);
    c.drafts().setText(QStringLiteral("부제,사진,편집"), QStringLiteral("ko"), StoreField::keywords);
    QString description;
    for (int i = 1; i <= 8; ++i)
        description += QStringLiteral("설명 %1번째 줄입니다.\n").arg(i);
    c.drafts().setText(description, QStringLiteral("ko"), StoreField::description);
    c.drafts().setNotes(QStringLiteral("데모 계정: demo@example.com / 비밀번호는 심사 노트 첨부 파일에 있습니다."));
    c.drafts().addLocale(QStringLiteral("ja"), QStringLiteral("ko"));
    c.drafts().setSelectedLocale(QStringLiteral("ko"));
    const QString picture = stagedPicture(QStringLiteral("새-스크린샷-홈-화면-다크모드.png"), QSize(129, 280));
    c.shots().setShotRows(
        {StoreShotItem::remote(QStringLiteral("S2")), StoreShotItem::local(picture, QFileInfo(picture).fileName())},
        QStringLiteral("ko"), QStringLiteral("APP_IPHONE_67"));
}
