#include "VaultFixture.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/AppleKeySetupCheck.h"
#include "appstoreconnect/StoreResource.h"
#include "credentials/GoogleOAuthTokenProvider.h"
#include "credentials/KeySetupChecker.h"
#include "platform/SyncWait.h"
#include "play/PlayEditGate.h"
#include "play/PlayKeySetupCheck.h"
#include "support/credentials/FakeStores.h"
#include "support/credentials/TestKeys.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTimer>

#include <QCoro/QCoroTimer>

#include <atomic>

using KeySetupCheck::State;
using Kind = KeySetupCheck::State::Kind;

namespace {

const QString accountEmail = QStringLiteral("play@demo.iam.gserviceaccount.com");

// A service account whose token endpoint is the fake, and the fake Publisher API behind it.
struct PlayRig {
    FakeGoogleOAuth google{TestKeys::rsa().publicPem, accountEmail, GoogleOAuthTokenProvider::androidPublisherScope()};
    FakeAndroidPublisher publisher;
    PlayEditGate gate;

    GoogleServiceAccount account() const {
        GoogleServiceAccount a;
        a.clientEmail = accountEmail;
        a.privateKey = QString::fromLatin1(TestKeys::rsa().pkcs8Pem);
        a.privateKeyID = QStringLiteral("kid");
        a.projectID = QStringLiteral("demo-project");
        a.tokenURI = google.tokenURI();
        return a;
    }
    KeySetupCheck::Report check(const QString &package, KeySetupCheck::AccountLoader loader = {}) {
        if (!loader)
            loader = [this] { return account(); };
        return SyncWait::run(PlayKeySetupCheck::checkPlay(package, loader, gate, QDateTime::currentDateTime(),
                                                          publisher.baseURL()));
    }
};

QString describe(const KeySetupCheck::Report &report) {
    QStringList lines;
    for (auto it = report.steps.begin(); it != report.steps.end(); ++it)
        lines << QStringLiteral("%1:%2 %3").arg(it.key()).arg(static_cast<int>(it->kind)).arg(it->text);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TEST(PlayKeyCheck, NoPackageAndAGoodKeyReachesTheApiThroughTheProbePackage) {
    PlayRig rig;
    const KeySetupCheck::Report report = rig.check(QStringLiteral("  "));
    EXPECT_EQ(report.steps.value(1), State::ok(QStringLiteral("프로젝트 demo-project"))) << describe(report).toStdString();
    EXPECT_EQ(report.steps.value(2), State::ok());
    EXPECT_EQ(report.steps.value(3), State::ok(accountEmail));
    EXPECT_EQ(report.steps.value(4), State::notCheckable(QStringLiteral("패키지 이름을 넣으면 확인합니다.")));
    EXPECT_EQ(report.steps.value(5), State::notCheckable(QStringLiteral("패키지 이름을 넣으면 확인합니다.")));
    EXPECT_EQ(report.steps.value(6).kind, Kind::failed);
    EXPECT_TRUE(rig.google.problems().isEmpty());
    EXPECT_TRUE(rig.publisher.server().requests().first().url.path().contains(PlayKeySetupCheck::probePackage));
    EXPECT_FALSE(rig.gate.holder().has_value()) << "the gate is given back";
}

TEST(PlayKeyCheck, AnAppWithBuildsPassesEveryStepAndItsEditIsDeleted) {
    PlayRig rig;
    rig.publisher.apps.insert(QStringLiteral("com.demo.app"), {{7, 12}, 0, true});
    const KeySetupCheck::Report report = rig.check(QStringLiteral("com.demo.app"));
    EXPECT_EQ(report.passedCount(), 6) << describe(report).toStdString();
    EXPECT_EQ(report.steps.value(5), State::ok(QStringLiteral("최근 versionCode 12")));
    EXPECT_EQ(report.steps.value(6), State::ok(QStringLiteral("com.demo.app")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !rig.publisher.deletedEdits.isEmpty(); }));
    EXPECT_EQ(rig.publisher.deletedEdits, QStringList{QStringLiteral("edit-1")});

    PlayRig apksOnly;
    apksOnly.publisher.apps.insert(QStringLiteral("com.demo.app"), {{}, 2, true});
    EXPECT_EQ(apksOnly.check(QStringLiteral("com.demo.app")).steps.value(5), State::ok());
    PlayRig noBuilds;
    noBuilds.publisher.apps.insert(QStringLiteral("com.demo.app"), {{}, 0, true});
    EXPECT_EQ(noBuilds.check(QStringLiteral("com.demo.app")).steps.value(5).kind, Kind::failed);
}

TEST(PlayKeyCheck, EachFailureLandsOnItsStep) {
    {
        PlayRig rig;
        const auto report = rig.check(QString(), [] () -> GoogleServiceAccount { throw std::runtime_error("unreadable"); });
        EXPECT_EQ(report.steps.value(3).kind, Kind::failed);
        for (int step : {1, 2, 4, 5})
            EXPECT_EQ(report.steps.value(step), State::waiting()) << step;
        EXPECT_TRUE(report.steps.contains(6)) << "no package";
        EXPECT_TRUE(rig.google.server().requests().isEmpty());
    }
    {
        PlayRig rig;
        rig.publisher.apiDisabled = true;
        const auto report = rig.check(QStringLiteral("com.demo.app"));
        EXPECT_EQ(report.steps.value(2).kind, Kind::failed) << describe(report).toStdString();
        EXPECT_EQ(report.steps.value(4), State::waiting());
        EXPECT_EQ(report.steps.value(1).kind, Kind::ok);
        EXPECT_EQ(report.steps.value(3).kind, Kind::ok);
    }
    {
        PlayRig rig;
        rig.publisher.apps.insert(QStringLiteral("com.demo.app"), {{1}, 0, false});
        const auto report = rig.check(QStringLiteral("com.demo.app"));
        EXPECT_EQ(report.steps.value(4).kind, Kind::failed);
        EXPECT_TRUE(report.steps.value(4).text.contains(accountEmail));
        EXPECT_EQ(report.steps.value(5), State::waiting());
    }
    {
        PlayRig rig;
        const auto report = rig.check(QStringLiteral("com.unknown.app"));
        EXPECT_EQ(report.steps.value(5).kind, Kind::failed);
        EXPECT_EQ(report.steps.value(4), State::notCheckable(QStringLiteral("앱이 확인된 뒤에 볼 수 있습니다.")));
        EXPECT_EQ(report.steps.value(6).kind, Kind::warning);
    }
    {
        PlayRig rig;
        rig.google.script(FakeWebServer::Reply::json(400, R"({"error":"invalid_grant","error_description":"revoked"})"));
        const auto report = rig.check(QStringLiteral("com.demo.app"));
        EXPECT_TRUE(report.steps.value(3).text.startsWith(QStringLiteral("Google 이 이 키를 받아 주지 않습니다.")));
        EXPECT_EQ(report.steps.value(2), State::waiting());
    }
    {
        PlayRig rig;
        rig.publisher.apps.insert(QStringLiteral("com.demo.app"), {{1}, 0, true});
        rig.publisher.failLists = true;
        const auto report = rig.check(QStringLiteral("com.demo.app"));
        EXPECT_EQ(report.steps.value(5).kind, Kind::warning);
        EXPECT_EQ(report.steps.value(2).kind, Kind::ok);
    }
}

// The check names what is wrong with the key itself, and asks Google nothing with it.
TEST(PlayKeyCheck, AKeyShorterThanGooglesIsNamedOnTheAuthenticationStep) {
    PlayRig rig;
    const auto report = rig.check(QStringLiteral("com.demo.app"), [&rig] {
        GoogleServiceAccount account = rig.account();
        account.privateKey = QString::fromLatin1(TestKeys::commandLine().rsa512Pkcs8);
        return account;
    });
    EXPECT_EQ(report.steps.value(3), State::failed(RS256::KeyError::tooShort(512).message())) << describe(report).toStdString();
    for (int step : {2, 4, 5})
        EXPECT_EQ(report.steps.value(step), State::waiting()) << step;
    EXPECT_TRUE(rig.google.server().requests().isEmpty());
}

TEST(PlayKeyCheck, ARunningPlayUploadKeepsTheCheckFromOpeningAnEdit) {
    PlayRig rig;
    auto lease = rig.gate.tryAcquire(PlayEditGate::Holder::upload);
    ASSERT_TRUE(lease);
    const auto report = rig.check(QStringLiteral("com.demo.app"));
    EXPECT_EQ(report.steps.value(1).kind, Kind::ok);
    EXPECT_EQ(report.steps.value(3).kind, Kind::ok);
    for (int step : {2, 4, 5})
        EXPECT_EQ(report.steps.value(step).kind, Kind::warning) << step;
    EXPECT_TRUE(rig.publisher.server().requests().isEmpty());
    EXPECT_EQ(rig.gate.holder(), PlayEditGate::Holder::upload);
}

TEST(PlayKeyCheck, TheKeyIsReadOffTheGUIThread) {
    PlayRig rig;
    std::atomic<QThread *> readOn = nullptr;
    const auto report = rig.check(QStringLiteral("com.demo.app"), [&] {
        readOn = QThread::currentThread();
        return rig.account();
    });
    ASSERT_NE(readOn.load(), nullptr);
    EXPECT_NE(readOn.load(), QCoreApplication::instance()->thread()) << "a keyring read may wait for an unlock prompt";
    EXPECT_EQ(report.steps.value(3).kind, Kind::ok);
}

namespace {

// An App Store Connect key in the vault (keyring body) and the fake API that checks its tokens.
struct AppleRig : VaultFixture {
    std::shared_ptr<InMemoryKeyVaultBackend> keys = std::make_shared<InMemoryKeyVaultBackend>();
    FakeAppStoreConnect apple{TestKeys::p256().publicPem, QStringLiteral("issuer-1"), QStringLiteral("KEY123")};
    void TestBody() override {}

    KeySetupCheck::AppleKey key() {
        const QString file = writeKey(QStringLiteral("AuthKey_KEY123.p8"), TestKeys::p256().pkcs8Pem);
        return KeySetupCheck::AppleKey{QStringLiteral(" issuer-1 "), QStringLiteral("KEY123"), file, std::nullopt, {}};
    }
    KeySetupCheck::Report check(const KeySetupCheck::AppleKey &key) {
        return SyncWait::run(AppleKeySetupCheck::checkApple(key, QDateTime::currentDateTime(),
                                                            AppleKeySetupCheck::Context{apple.baseURL(), &defaults, keys}));
    }
};

} // namespace

TEST(AppleKeyCheck, AnAdminKeyPassesEveryStep) {
    AppleRig rig;
    const auto report = rig.check(rig.key());
    EXPECT_EQ(report.passedCount(), 5) << describe(report).toStdString() << rig.apple.problems.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(report.steps.value(5), State::ok(QStringLiteral("Key ID KEY123")));
    EXPECT_EQ(report.steps.value(3), State::ok(QStringLiteral("프로파일 조회 · 업로드 모두 됩니다.")));
}

TEST(AppleKeyCheck, RolesAndEmptyTeamsAreToldApart) {
    AppleRig manager;
    manager.apple.role = FakeAppStoreConnect::Role::appManager;
    auto report = manager.check(manager.key());
    EXPECT_EQ(report.steps.value(3).kind, Kind::warning);
    for (int step : {1, 2, 4, 5})
        EXPECT_EQ(report.steps.value(step).kind, Kind::ok) << step;

    AppleRig noApps;
    noApps.apple.appCount = 0;
    EXPECT_EQ(noApps.check(noApps.key()).steps.value(2), State::ok(QStringLiteral("인증은 됐지만 이 팀에 앱이 아직 없습니다.")));

    AppleRig developer;
    developer.apple.role = FakeAppStoreConnect::Role::developerWithoutApps;
    report = developer.check(developer.key());
    EXPECT_EQ(report.steps.value(3).kind, Kind::failed);
    EXPECT_EQ(report.steps.value(5).kind, Kind::ok);
}

TEST(AppleKeyCheck, MissingOrRejectedKeysStopEarly) {
    AppleRig empty;
    auto report = empty.check(KeySetupCheck::AppleKey{QStringLiteral("issuer-1"), QString(), QString(), std::nullopt, {}});
    EXPECT_EQ(report.steps.value(5).kind, Kind::failed);
    EXPECT_EQ(report.steps.value(4), State::failed(QStringLiteral("내려받은 .p8 파일을 고르세요.")));
    for (int step : {1, 2, 3})
        EXPECT_EQ(report.steps.value(step), State::waiting()) << step;
    EXPECT_TRUE(empty.apple.server().requests().isEmpty());

    AppleRig wrongIssuer;
    KeySetupCheck::AppleKey key = wrongIssuer.key();
    key.issuerID = QStringLiteral("other-issuer");
    report = wrongIssuer.check(key);
    EXPECT_EQ(report.steps.value(5).kind, Kind::failed) << describe(report).toStdString();
    EXPECT_EQ(report.steps.value(4), State::ok());
    EXPECT_EQ(report.steps.value(1), State::waiting());

    AppleRig notAKey;
    key = notAKey.key();
    TestSupport::writeFile(key.keyPath, TestKeys::rsa().pkcs8Pem);
    report = notAKey.check(key);
    EXPECT_EQ(report.steps.value(4).kind, Kind::failed);
    EXPECT_EQ(report.steps.value(5), State::waiting());
}

TEST(AppleKeyCheck, TheKeyIsReadOffTheGUIThread) {
    AppleRig rig;
    std::atomic<QThread *> readOn = nullptr;
    AppleKeySetupCheck::Context context{rig.apple.baseURL(), &rig.defaults, rig.keys};
    context.makeToken = [&](const AppleConnectCredentials &credentials, const KeyVaultEntry &entry,
                            KeyVaultBackend &backend, const QDateTime &at) {
        readOn = QThread::currentThread();
        return AppleConnectClient::makeToken(credentials, entry, backend, at);
    };
    const auto report =
        SyncWait::run(AppleKeySetupCheck::checkApple(rig.key(), QDateTime::currentDateTime(), std::move(context)));
    ASSERT_NE(readOn.load(), nullptr);
    EXPECT_NE(readOn.load(), QCoreApplication::instance()->thread()) << "a keyring read may wait for an unlock prompt";
    EXPECT_EQ(report.steps.value(4), State::ok()) << describe(report).toStdString();
}

TEST(AppleKeyCheck, TokenCarriesTrimmedIdsAndABareBodyKeySigns) {
    QString pem = QString::fromLatin1(TestKeys::p256().pkcs8Pem);
    QStringList lines = pem.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeFirst();
    lines.removeLast();
    const QString bare = lines.join(QLatin1Char('\n'));
    const QString normalized = AppleConnectClient::normalizePEM(bare);
    EXPECT_TRUE(normalized.startsWith(QLatin1String("-----BEGIN PRIVATE KEY-----\n")));
    EXPECT_FALSE(normalized.endsWith(QLatin1Char('\n')));
    const QString token = AppleConnectClient::signJWT(QStringLiteral("iss"), QStringLiteral("K"), bare,
                                                      QDateTime::fromSecsSinceEpoch(1000));
    const QList<QString> parts = token.split(QLatin1Char('.'));
    ASSERT_EQ(parts.size(), 3);
    const QByteArray claims = QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding);
    EXPECT_EQ(claims, QByteArray(R"({"aud":"appstoreconnect-v1","exp":1900,"iat":1000,"iss":"iss"})"));
    try {
        AppleConnectClient::makeToken(AppleConnectCredentials{}, *std::make_shared<InMemoryKeyVaultBackend>(),
                                      Defaults(QStringLiteral("/nonexistent/d.json")));
        ADD_FAILURE();
    } catch (const AppleConnectClient::ClientError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Issuer ID, Key ID, .p8 키 파일을 모두 지정하세요."));
    }
}

TEST(AppleConnectErrors, ErrorBodiesAndUserMessages) {
    EXPECT_EQ(AppleConnectClient::apiErrorMessage(R"({"errors":[{"detail":"d1","title":"t1"},{"title":"t2"}]})"),
              QStringLiteral("d1 t2"));
    EXPECT_EQ(AppleConnectClient::apiErrorMessage("\xff\xfe"), QString());
    EXPECT_EQ(AppleConnectClient::ClientError::http(400, QString()).message(), QStringLiteral("Apple API 오류 (400)"));
    EXPECT_TRUE(AppleConnectClient::ClientError::http(401, QStringLiteral("x")).message().endsWith(
        QStringLiteral("④ 키가 폐기되지 않았는지")));
    EXPECT_EQ(AppleConnectClient::userMessage(AppleConnectClient::ClientError::http(502, QStringLiteral("<html>"))),
              QStringLiteral("Apple 서버에 일시적인 문제가 있습니다 (502). 잠시 뒤 다시 불러오세요."));
    EXPECT_EQ(JsonApi::dataObjects(R"({"data":{"id":"1"}})").size(), 1);
    EXPECT_TRUE(JsonApi::dataObjects(R"({"links":{}})").isEmpty());
    EXPECT_FALSE(AppleConnectClient::nextPageURL(R"({"links":{"next":"not a url"}})").has_value());
}

namespace {

// Probes the test finishes by hand, so the checker's staleness rules can be seen step by step.
struct ManualProbes {
    int started = 0;
    std::function<void(KeySetupCheck::Report)> finish;

    KeySetupCheck::Probes probes() {
        KeySetupCheck::Probes p;
        p.play = [this](QString, KeySetupCheck::AccountLoader, QDateTime date) -> QCoro::Task<KeySetupCheck::Report> {
            ++started;
            KeySetupCheck::Report report;
            report.checkedAt = date;
            bool done = false;
            finish = [&report, &done](KeySetupCheck::Report r) {
                report.steps = r.steps;
                done = true;
            };
            while (!done) {
                QTimer tick;
                tick.start(std::chrono::milliseconds(5));
                co_await tick;
            }
            co_return report;
        };
        return p;
    }
};

KeySetupCheck::Source playSource(const QString &id, const QString &package) {
    return KeySetupCheck::PlaySource{id, package, [] { return GoogleServiceAccount{}; }};
}

KeySetupCheck::Report oneStep() {
    KeySetupCheck::Report r;
    r.steps.insert(1, State::ok());
    return r;
}

} // namespace

TEST(KeySetupCheckerRuns, OneRunAtATimeAndStaleReportsAreDropped) {
    ManualProbes manual;
    KeySetupChecker checker(manual.probes());
    const auto a = playSource(QStringLiteral("google.a"), QStringLiteral("com.a"));
    checker.run(a);
    checker.run(playSource(QStringLiteral("google.b"), QString()));
    EXPECT_EQ(manual.started, 1);
    EXPECT_TRUE(checker.isChecking());

    // Another source while running: the report goes at once, the run still ends.
    checker.setSource(playSource(QStringLiteral("google.a"), QStringLiteral("com.other")));
    EXPECT_FALSE(checker.report().has_value());
    manual.finish(oneStep());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !checker.isChecking(); }));
    EXPECT_FALSE(checker.report().has_value()) << "a report for the old package is dropped";

    // Away and back before the probe returns: the keys match again, so it is published.
    checker.setSource(a);
    checker.run(a);
    checker.setSource(playSource(QStringLiteral("google.b"), QString()));
    checker.setSource(a);
    manual.finish(oneStep());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !checker.isChecking(); }));
    ASSERT_TRUE(checker.report().has_value());
    EXPECT_EQ(checker.report()->passedCount(), 1);

    QSignalSpy spy(&checker, &KeySetupChecker::changed);
    checker.setSource(a);
    EXPECT_EQ(spy.count(), 0) << "the same source changes nothing";
    KeySetupChecker idle(manual.probes());
    QSignalSpy idleSpy(&idle, &KeySetupChecker::changed);
    idle.setSource(std::nullopt);
    EXPECT_EQ(idleSpy.count(), 0);
    EXPECT_EQ(KeySetupCheck::cacheKey(a), QStringLiteral("play|google.a|com.a"));
    EXPECT_EQ(KeySetupCheck::cacheKey(KeySetupCheck::AppleKey{QStringLiteral(" i "), QStringLiteral("k"), QStringLiteral("/p"), {}, {}}),
              QStringLiteral("apple| i |k|/p"));
}
