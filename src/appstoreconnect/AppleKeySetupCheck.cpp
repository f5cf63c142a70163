#include "appstoreconnect/AppleKeySetupCheck.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "appstoreconnect/StoreResource.h"
#include "base/TextRules.h"
#include "platform/Defaults.h"
#include "platform/OffThreadTask.h"

#include <QCoreApplication>

namespace AppleKeySetupCheck {
namespace {

using KeySetupCheck::State;

struct AppleKeySetupCheckTexts {
    Q_DECLARE_TR_FUNCTIONS(KeySetupCheck)
};

QString blanksTrimmed(const QString &text) { return TextRules::trimmed(text, TextRules::TrimSet::whitespace); }

QUrl withPathAndQuery(const QUrl &base, const char *pathAndQuery) {
    QString root = base.toString(QUrl::StripTrailingSlash);
    return QUrl(root + QLatin1Char('/') + QLatin1String(pathAndQuery), QUrl::TolerantMode);
}

void setAll(std::initializer_list<int> steps, const State &state, KeySetupCheck::Steps &target) {
    for (int step : steps)
        target.insert(step, state);
}

} // namespace

QUrl appsProbeURL(const QUrl &base) { return withPathAndQuery(base, "v1/apps?limit=1&fields%5Bapps%5D=bundleId"); }
QUrl profilesProbeURL(const QUrl &base) { return withPathAndQuery(base, "v1/profiles?limit=1&fields%5Bprofiles%5D=name"); }

QCoro::Task<KeySetupCheck::Report> checkApple(KeySetupCheck::AppleKey key, QDateTime date, Context context) {
    KeySetupCheck::Report report;
    report.checkedAt = date;
    KeySetupCheck::Steps &steps = report.steps;
    if (blanksTrimmed(key.issuerID).isEmpty() || blanksTrimmed(key.keyID).isEmpty())
        steps.insert(5, State::failed(AppleKeySetupCheckTexts::tr(
                            "Issuer ID 와 Key ID 를 모두 넣으세요. Issuer ID 는 팀 키 목록 위쪽, Key ID 는 키 줄 "
                            "옆에 있습니다.")));

    AppleConnectCredentials credentials;
    credentials.issuerID = key.issuerID;
    credentials.keyID = key.keyID;
    credentials.keyPath = key.keyPath;
    credentials.keyBookmark = key.keyBookmark;
    credentials.label = key.label;

    AppleConnectClient::Connection connection;
    connection.baseURL = context.baseURL;
    connection.defaults = context.defaults;
    connection.backend = context.backend;
    // The settings are read here; the key body (a keyring read that can wait for an unlock
    // prompt) and the signing off the GUI thread.
    const KeyVaultEntry entry = AppleConnectClient::vaultEntry(credentials, *context.defaults);
    const QDateTime madeAt = connection.currentTime();
    auto makeToken = context.makeToken ? context.makeToken : [](const AppleConnectCredentials &c, const KeyVaultEntry &e,
                                                                 KeyVaultBackend &b, const QDateTime &at) {
        return AppleConnectClient::makeToken(c, e, b, at);
    };
    auto signing = runOffThread(WorkQueue::waiting(), [credentials, entry, backend = context.backend, madeAt, makeToken] {
        return makeToken(credentials, entry, *backend, madeAt);
    });
    const Outcome<QString> made = co_await signing;
    std::shared_ptr<AppleConnectClient::Session> session;
    try {
        session = std::make_shared<AppleConnectClient::Session>(credentials, connection, made.value(), madeAt);
    } catch (const AppleConnectClient::ClientError &error) {
        if (error.kind() == AppleConnectClient::ClientError::Kind::missingCredentials) {
            if (blanksTrimmed(key.keyPath).isEmpty())
                steps.insert(4, State::failed(AppleKeySetupCheckTexts::tr("내려받은 .p8 파일을 고르세요.")));
            setAll({1, 2, 3}, State::waiting(), steps);
            KeySetupCheck::markWaiting({4}, steps);
        } else {
            steps.insert(4, State::failed(AppleKeySetupCheckTexts::tr(
                                ".p8 파일을 읽지 못했거나 올바른 키가 아닙니다. App Store Connect 에서 받은 "
                                "AuthKey_<Key ID>.p8 를 고르세요.")));
            setAll({1, 2, 3}, State::waiting(), steps);
            KeySetupCheck::markWaiting({5}, steps);
        }
        co_return report;
    }
    steps.insert(4, State::ok());

    AppleConnectClient::Page apps;
    try {
        apps = co_await AppleConnectClient::get(appsProbeURL(context.baseURL), session);
    } catch (const AppleConnectClient::ClientError &error) {
        if (error.kind() == AppleConnectClient::ClientError::Kind::http && error.status() == 403) {
            setAll({1, 2, 5}, State::ok(), steps);
            steps.insert(3, State::failed(AppleKeySetupCheckTexts::tr(
                                "키 역할이 모자라 앱 목록도 볼 수 없습니다. 「Admin」 또는 「App Manager」 역할로 "
                                "키를 새로 만드세요.")));
            co_return report;
        }
        if (error.kind() == AppleConnectClient::ClientError::Kind::http && error.status() == 401) {
            steps.insert(5, State::failed(AppleKeySetupCheckTexts::tr(
                                "Apple 이 이 키를 받아 주지 않습니다. Issuer ID 가 이 키가 있는 팀의 값인지, "
                                "Key ID 가 파일 이름과 같은지, 개인 키가 아니라 팀 키인지, 키가 폐기되지 "
                                "않았는지 확인하세요.")));
            setAll({1, 2, 3}, State::waiting(), steps);
            co_return report;
        }
        const QString text = AppleConnectClient::userMessage(error);
        setAll({1, 2, 3}, State::warning(text), steps);
        if (!steps.contains(5))
            steps.insert(5, State::warning(text));
        co_return report;
    } catch (const std::exception &error) {
        const QString text = AppleConnectClient::userMessage(error);
        setAll({1, 2, 3}, State::warning(text), steps);
        if (!steps.contains(5))
            steps.insert(5, State::warning(text));
        co_return report;
    }
    setAll({1, 2}, State::ok(), steps);
    steps.insert(5, State::ok(QStringLiteral("Key ID ") + blanksTrimmed(key.keyID)));
    if (JsonApi::dataObjects(apps.body).isEmpty())
        steps.insert(2, State::ok(AppleKeySetupCheckTexts::tr("인증은 됐지만 이 팀에 앱이 아직 없습니다.")));

    try {
        co_await AppleConnectClient::get(profilesProbeURL(context.baseURL), session);
        steps.insert(3, State::ok(AppleKeySetupCheckTexts::tr("프로파일 조회 · 업로드 모두 됩니다.")));
    } catch (const AppleConnectClient::ClientError &error) {
        if (error.kind() == AppleConnectClient::ClientError::Kind::http && error.status() == 403)
            steps.insert(3, State::warning(AppleKeySetupCheckTexts::tr(
                                "업로드 · TestFlight 는 되지만 프로파일 받기에는 「Admin」 역할이 필요합니다.")));
        else
            steps.insert(3, State::warning(AppleConnectClient::userMessage(error)));
    } catch (const std::exception &error) {
        steps.insert(3, State::warning(AppleConnectClient::userMessage(error)));
    }
    co_return report;
}

} // namespace AppleKeySetupCheck
