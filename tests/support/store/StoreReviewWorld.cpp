#include "support/store/StoreReviewWorld.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "platform/SyncWait.h"
#include "store/StoreReleaseEnvironment.h"
#include "support/TestSupport.h"

#include <QDir>

#include <QCoro/QCoroSignal>

StoreReviewWorld::StoreReviewWorld(QList<StoreCustomerReview> reviews, More more)
    : defaults(QDir(more.settingsFolder.isEmpty() ? dir.path() : more.settingsFolder).filePath(QStringLiteral("d.json"))),
      served(std::move(reviews)), more(std::move(more)) {
    AppleConnectCredentials key;
    key.issuerID = QStringLiteral("69a6de70-03db-47e3-e053-5b8c7c11a4d1");
    key.keyID = QStringLiteral("2X9R4HXF34");
    key.keyPath = dir.filePath(QStringLiteral("AuthKey_2X9R4HXF34.p8"));
    TestSupport::writeFile(key.keyPath, "-----BEGIN PRIVATE KEY-----\n-----END PRIVATE KEY-----\n");
    QList<AppleConnectCredentials> keys{key};
    if (!this->more.secondKeyApps.isEmpty()) {
        key.keyID = secondKeyID;
        key.keyPath = dir.filePath(QStringLiteral("AuthKey_%1.p8").arg(secondKeyID));
        TestSupport::writeFile(key.keyPath, "-----BEGIN PRIVATE KEY-----\n-----END PRIVATE KEY-----\n");
        keys << key;
    }
    AppleConnectStore::saveKeySets(keys, defaults);
    // Chosen before, as a user who has more than one app has chosen one.
    defaults.setString(StoreReleaseSettings::selectedAppID, QStringLiteral("A1"));

    StoreReleaseController::Environment env;
    using Key = AppleConnectCredentials;
    env.api.apps = [this](Key key) -> QCoro::Task<QList<StoreApp>> {
        const auto app = [](const QString &id) {
            return StoreApp{id, QStringLiteral("하루노트 ") + id, QStringLiteral("com.example.") + id.toLower(), QStringLiteral("ko")};
        };
        QList<StoreApp> apps;
        if (key.keyID == secondKeyID) {
            for (const QString &id : this->more.secondKeyApps)
                apps << app(id);
            co_return apps;
        }
        apps << StoreApp{QStringLiteral("A1"), QStringLiteral("하루노트"), QStringLiteral("com.example.app"), QStringLiteral("ko")};
        for (const QString &id : this->more.apps.keys())
            apps << app(id);
        co_return apps;
    };
    env.api.versions = [](QString, Key) -> QCoro::Task<QList<StoreVersion>> { co_return QList<StoreVersion>(); };
    env.api.reviews = [this](QString appID, Key key) -> QCoro::Task<QList<StoreCustomerReview>> {
        ++listings;
        co_await held(holdListings);
        if (failStatus) throw AppleConnectClient::ClientError::http(*failStatus, QStringLiteral("Forbidden"));
        if (key.keyID == secondKeyID) throw AppleConnectClient::ClientError::http(403, QStringLiteral("Forbidden"));
        // A copy: g++ 12 moves a member named in co_return, which would empty the served list.
        const QList<StoreCustomerReview> listing = appID == QLatin1String("A1") ? served : this->more.apps.value(appID);
        co_return listing;
    };
    env.api.respond = [this](QString id, QString text, Key) -> QCoro::Task<StoreReviewResponse> {
        ++posts;
        co_await held(holdPosts);
        if (failPostStatus) throw AppleConnectClient::ClientError::http(*failPostStatus, QStringLiteral("Conflict"));
        const StoreReviewResponse response{QStringLiteral("RESP-") + id, text, std::nullopt,
                                           QStringLiteral("PENDING_PUBLISH")};
        for (StoreCustomerReview &review : served)
            if (review.id == id) review.response = response;
        co_return response;
    };
    env.api.deleteResponse = [this](QString responseID, Key) -> QCoro::Task<void> {
        co_await held(holdPosts);
        if (failPostStatus) throw AppleConnectClient::ClientError::http(*failPostStatus, QStringLiteral("Conflict"));
        for (StoreCustomerReview &review : served)
            if (review.response && review.response->id == responseID) review.response.reset();
    };
    env.now = [] { return QDateTime::fromString(QStringLiteral("2026-12-17T10:00:00Z"), Qt::ISODate); };
    env.stagingFolder = dir.filePath(QStringLiteral("staging"));
    env.notify = [](const QString &, const QString &) {};
    controller = std::make_unique<StoreReleaseController>(defaults, env);
}

StoreReviewWorld::~StoreReviewWorld() = default;

void StoreReviewWorld::load() {
    SyncWait::run(controller->listing().loadApps());
    SyncWait::run(controller->reviews().loadReviews(false));
}

void StoreReviewWorld::release() { m_latch.setObjectName(QString::number(++m_releases)); }

QCoro::Task<void> StoreReviewWorld::held(bool holding) {
    if (!holding) co_return;
    ++waiting;
    co_await qCoro(&m_latch, &QObject::objectNameChanged);
    --waiting;
}

QList<StoreCustomerReview> sampleStoreReviews() {
    const auto at = [](const char *text) { return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate); };
    QList<StoreCustomerReview> reviews;
    reviews << StoreCustomerReview{QStringLiteral("R1"), 5, QStringLiteral("최고의 앱"),
                                   QStringLiteral("매일 씁니다. 동기화가 빠르고 화면이 깔끔해서 좋습니다."),
                                   QStringLiteral("하늘"), at("2026-12-16T09:00:00Z"), QStringLiteral("KOR"),
                                   StoreReviewResponse{QStringLiteral("P1"), QStringLiteral("고맙습니다! 더 좋아지겠습니다."),
                                                       at("2026-12-16T12:00:00Z"), QStringLiteral("PUBLISHED")}};
    reviews << StoreCustomerReview{QStringLiteral("R2"), 2, QStringLiteral("Crashes on launch"),
                                   QStringLiteral("Since the last update the app closes right after the splash "
                                                  "screen on my phone. Please fix it, I use it every day for work."),
                                   QStringLiteral("sam"), at("2026-12-15T08:00:00Z"), QStringLiteral("USA"), std::nullopt};
    reviews << StoreCustomerReview{QStringLiteral("R3"), 4, QString(), QStringLiteral("좋아요"), QStringLiteral("별"),
                                   at("2026-12-14T08:00:00Z"), QStringLiteral("JPN"),
                                   StoreReviewResponse{QStringLiteral("P3"), QStringLiteral("감사합니다."), std::nullopt,
                                                       QStringLiteral("PENDING_PUBLISH")}};
    reviews << StoreCustomerReview{QStringLiteral("R4"), 1, QStringLiteral("별로"), QStringLiteral("로그인이 안 됩니다."),
                                   QString(), std::nullopt, QStringLiteral("xyz"), std::nullopt};
    reviews << StoreCustomerReview{QStringLiteral("R5"), 3, QStringLiteral("그냥 그래요"), QStringLiteral("그럭저럭"),
                                   QStringLiteral("구름"), at("2026-12-10T08:00:00Z"), QStringLiteral("KOR"), std::nullopt};
    reviews << StoreCustomerReview{QStringLiteral("R6"), 5, QStringLiteral("Great"), QStringLiteral("Love it"),
                                   QStringLiteral("kim"), at("2026-12-09T08:00:00Z"), QStringLiteral("GBR"), std::nullopt};
    return reviews;
}
