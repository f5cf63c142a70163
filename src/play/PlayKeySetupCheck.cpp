#include "play/PlayKeySetupCheck.h"

#include "base/TextRules.h"
#include "credentials/RS256.h"
#include "platform/JsonReader.h"
#include "platform/OffThreadTask.h"
#include "platform/WebRequest.h"
#include "play/PlayEditGate.h"
#include "play/PlayHTTP.h"
#include "play/PlayStoreClient.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

namespace PlayKeySetupCheck {
namespace {

using KeySetupCheck::State;

struct PlayKeySetupCheckTexts {
    Q_DECLARE_TR_FUNCTIONS(KeySetupCheck)
};

void setAll(std::initializer_list<int> steps, const State &state, KeySetupCheck::Steps &target) {
    for (int step : steps)
        target.insert(step, state);
}

// Version codes of the edit's bundles, highest first.
QList<qint64> bundleVersionCodes(const QJsonObject &answer) {
    QList<qint64> codes;
    for (const QJsonValue &bundle : JsonReader(answer).value(u"bundles").toArray())
        if (const std::optional<double> code = JsonReader(bundle.toObject()).lenientNumber(u"versionCode"))
            codes << static_cast<qint64>(*code);
    std::sort(codes.begin(), codes.end(), std::greater<>());
    return codes;
}

// The edit's APKs; an answer whose list holds anything but objects counts none.
int apkCount(const QJsonObject &answer) {
    JsonReader r(answer);
    if (!r.value(u"apks").isArray())
        return 0;
    const QList<QJsonObject> apks = r.objectList(u"apks", false);
    return r.ok() ? static_cast<int>(apks.size()) : 0;
}

// Drops the probe's edit in the background; the check does not wait for it.
QCoro::Task<void> discardEdit(std::shared_ptr<PlayHTTP> http, QUrl url) {
    co_await http->deleteBestEffort(url, std::chrono::seconds(10));
}

} // namespace

QString tokenFailureText(const std::exception &error) {
    if (const auto *token = dynamic_cast<const GoogleOAuthTokenProvider::TokenError *>(&error)) {
        if (token->kind() == GoogleOAuthTokenProvider::TokenError::Kind::invalidGrant)
            return PlayKeySetupCheckTexts::tr(
                "Google 이 이 키를 받아 주지 않습니다. 키가 삭제 · 비활성화되었거나 Mac 시간이 틀렸을 수 있습니다. "
                "서비스 계정 › 「키」 탭에서 확인하고 필요하면 새로 받으세요.");
        return PlayKeySetupCheckTexts::tr(
            "이 키로 Google 인증을 받지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 새로 받아 고르세요.");
    }
    // The key's own reason (too short, two keys, text after it) says what to mend.
    if (dynamic_cast<const WebRequest::WebError *>(&error) || dynamic_cast<const RS256::KeyError *>(&error))
        return PlayAPI::userMessage(error);
    return PlayKeySetupCheckTexts::tr(
        "이 키로 Google 인증을 받지 못했습니다. 키 파일이 서비스 계정 JSON 키가 맞는지 확인하세요.");
}

void applyPlayError(const std::exception &error, bool hasPackage, const QString &email, KeySetupCheck::Steps &steps) {
    const auto *api = dynamic_cast<const PlayAPIError *>(&error);
    if (!api || api->kind() != PlayAPIError::Kind::api) {
        setAll({2, 4, 5},
               State::warning(
                   PlayKeySetupCheckTexts::tr("Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 점검하세요.")),
               steps);
        return;
    }
    const QString m = api->apiMessage().toLower();
    if (m.contains(QLatin1String("has not been used in project")) || m.contains(QLatin1String("it is disabled")) ||
        m.contains(QLatin1String("service_disabled")) ||
        (m.contains(QLatin1String("android developer api")) && m.contains(QLatin1String("enable")))) {
        steps.insert(2, State::failed(PlayKeySetupCheckTexts::tr(
                            "이 프로젝트에서 Google Play Android Developer API 가 꺼져 있습니다. 「API 사용 설정 "
                            "열기」 에서 켠 뒤 몇 분 기다렸다 다시 점검하세요.")));
        setAll({4, 5}, State::waiting(), steps);
        return;
    }
    if (api->status() == 401 || api->statusText() == QLatin1String("UNAUTHENTICATED")) {
        steps.insert(3, State::failed(PlayKeySetupCheckTexts::tr(
                            "키로 받은 인증이 거절되었습니다. 서비스 계정 키를 새로 받아 고르세요.")));
        setAll({2, 4, 5}, State::waiting(), steps);
        return;
    }
    steps.insert(2, State::ok());
    if (!hasPackage) {
        setAll({4, 5}, State::notCheckable(PlayKeySetupCheckTexts::tr("패키지 이름을 넣으면 확인합니다.")), steps);
        return;
    }
    if (m.contains(QLatin1String("package not found")) || m.contains(QLatin1String("application not found")) ||
        m.contains(QLatin1String("no application")) || api->status() == 404 || api->statusText() == QLatin1String("NOT_FOUND")) {
        steps.insert(5, State::failed(PlayKeySetupCheckTexts::tr(
                            "Play Console 에서 이 패키지의 앱을 찾지 못했습니다. 앱을 먼저 만들고 첫 AAB 를 직접 "
                            "올렸는지, 패키지 이름이 맞는지 확인하세요.")));
        steps.insert(4, State::notCheckable(PlayKeySetupCheckTexts::tr("앱이 확인된 뒤에 볼 수 있습니다.")));
        steps.insert(
            6, State::warning(PlayKeySetupCheckTexts::tr("패키지 이름이 applicationId 와 정확히 같은지 확인하세요.")));
        return;
    }
    if (api->status() == 403 || api->statusText() == QLatin1String("PERMISSION_DENIED")) {
        steps.insert(
            4, State::failed(PlayKeySetupCheckTexts::tr(
                                 "서비스 계정(%1)이 이 앱에 권한이 없습니다. Play Console › 「사용자 및 권한」 에 "
                                 "초대하고 이 앱 권한을 주세요. 반영까지 최대 하루 이틀 걸릴 수 있고, 패키지가 다른 "
                                 "개발자 계정의 앱이어도 이렇게 나옵니다.")
                                 .arg(email)));
        steps.insert(5, State::waiting());
        return;
    }
    setAll({4, 5}, State::warning(PlayAPI::userMessage(error)), steps);
}

QCoro::Task<KeySetupCheck::Report> checkPlay(QString packageName, KeySetupCheck::AccountLoader loader, PlayEditGate &gate,
                                             QDateTime date, QUrl baseURL) {
    KeySetupCheck::Report report;
    report.checkedAt = date;
    KeySetupCheck::Steps &steps = report.steps;
    const QString package = TextRules::trimmed(packageName, TextRules::TrimSet::whitespace);
    if (package.isEmpty())
        steps.insert(6, State::failed(PlayKeySetupCheckTexts::tr(
                            "패키지 이름(applicationId)을 넣으면 4 · 5단계까지 확인합니다.")));

    // The loader may read the key from the keyring, which can wait for an unlock prompt: it runs
    // off the GUI thread, and never on a shared worker.
    auto loading = runOffThread(WorkQueue::waiting(), [loader] { return loader(); });
    const Outcome<GoogleServiceAccount> loaded = co_await loading;
    if (!loaded) {
        steps.insert(3, State::failed(PlayKeySetupCheckTexts::tr(
                            "JSON 키 파일을 읽지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 다시 받아 "
                            "고르세요.")));
        KeySetupCheck::markWaiting({1, 2, 4, 5}, steps);
        co_return report;
    }
    const GoogleServiceAccount account = *loaded;
    steps.insert(1, account.projectID.isEmpty() ? State::ok() : State::ok(PlayKeySetupCheckTexts::tr("프로젝트 %1").arg(account.projectID)));

    auto tokens = std::make_shared<GoogleOAuthTokenProvider>(account, GoogleOAuthTokenProvider::androidPublisherScope());
    auto http = std::make_shared<PlayHTTP>(tokens, baseURL);
    std::optional<QString> tokenFailure;
    try {
        co_await tokens->accessToken();
    } catch (const std::exception &error) {
        tokenFailure = tokenFailureText(error);
    }
    if (tokenFailure) {
        steps.insert(3, State::failed(*tokenFailure));
        KeySetupCheck::markWaiting({2, 4, 5}, steps);
        co_return report;
    }
    steps.insert(3, State::ok(account.clientEmail));

    std::optional<PlayEditGate::Lease> lease = gate.tryAcquire(PlayEditGate::Holder::storeConsole);
    if (!lease) {
        setAll({2, 4, 5},
               State::warning(PlayKeySetupCheckTexts::tr(
                   "다른 Google Play 작업(업로드 · 스토어 읽기)이 진행 중이라 확인하지 못했습니다. 끝난 뒤 다시 "
                   "점검하세요.")),
               steps);
        co_return report;
    }
    const QString q = package.isEmpty() ? probePackage : package;

    QString editID;
    std::exception_ptr insertFailure;
    try {
        const PlayHTTP::JSONReply reply = co_await http->sendJSON("POST", PlayStoreClient::editsURL(baseURL, q),
                                                                   QByteArray("{}"), std::chrono::seconds(60));
        editID = JsonReader(reply.object).text(u"id");
        if (editID.isEmpty())
            throw PlayAPIError::decoding(QStringLiteral("id"));
    } catch (...) {
        insertFailure = std::current_exception();
    }
    if (insertFailure) {
        try {
            std::rethrow_exception(insertFailure);
        } catch (const PlayAPIError &error) {
            applyPlayError(error, !package.isEmpty(), account.clientEmail, steps);
        } catch (const std::exception &error) {
            setAll({2, 4, 5}, State::warning(PlayAPI::userMessage(error)), steps);
        }
        co_return report;
    }
    steps.insert(2, State::ok());
    steps.insert(4, State::ok(PlayKeySetupCheckTexts::tr(
                        "이 앱의 정보를 읽을 권한이 있습니다. 출시 권한은 실제로 올릴 때 확인됩니다.")));
    steps.insert(6, State::ok(q));

    bool listsRead = true;
    QList<qint64> versionCodes;
    int apks = 0;
    try {
        const PlayHTTP::JSONReply bundles = co_await http->sendJSON(
            "GET", PlayStoreClient::bundlesURL(baseURL, q, editID), std::nullopt, std::chrono::seconds(60));
        versionCodes = bundleVersionCodes(bundles.object);
        const PlayHTTP::JSONReply apkList = co_await http->sendJSON("GET", PlayStoreClient::apksURL(baseURL, q, editID),
                                                                    std::nullopt, std::chrono::seconds(60));
        apks = apkCount(apkList.object);
    } catch (const std::exception &) {
        listsRead = false;
    }
    if (!listsRead)
        steps.insert(5, State::warning(PlayKeySetupCheckTexts::tr(
                            "올라간 빌드 목록을 읽지 못했습니다. 잠시 뒤 다시 점검하세요.")));
    else if (versionCodes.size() + apks < 1)
        steps.insert(5, State::failed(PlayKeySetupCheckTexts::tr(
                            "앱은 있지만 아직 올라간 빌드가 없습니다. Play Console 에서 첫 AAB 를 한 번 직접 "
                            "올리세요.")));
    else
        steps.insert(5, versionCodes.isEmpty() ? State::ok()
                                               : State::ok(PlayKeySetupCheckTexts::tr("최근 versionCode %1")
                                                                     .arg(versionCodes.first())));

    discardEdit(http, PlayStoreClient::editURL(baseURL, q, editID));
    co_return report;
}

} // namespace PlayKeySetupCheck
