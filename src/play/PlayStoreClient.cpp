#include "play/PlayStoreClient.h"

#include "credentials/GoogleOAuthTokenProvider.h"
#include "credentials/GoogleServiceAccount.h"
#include "credentials/RS256.h"
#include "platform/CancellationToken.h"
#include "platform/WebRequest.h"
#include "play/PlayHTTP.h"

#include <QCoreApplication>

namespace PlayStoreClient {
namespace {

QUrl under(const QUrl &base, const QString &path) {
    return QUrl(base.toString(QUrl::StripTrailingSlash) + QStringLiteral("/androidpublisher/v3/applications/") + path,
                QUrl::StrictMode);
}

} // namespace

QUrl defaultBaseURL() { return QUrl(QStringLiteral("https://androidpublisher.googleapis.com")); }

QString pathComponent(const QString &text) {
    // The URL path's own characters less "/", ";", "?" and "#".
    const QByteArray encoded = QUrl::toPercentEncoding(text, "!$&'()*+,:=@");
    return encoded.isEmpty() ? text : QString::fromLatin1(encoded);
}

QUrl editsURL(const QUrl &base, const QString &packageName) {
    return under(base, pathComponent(packageName) + QStringLiteral("/edits"));
}
QUrl editURL(const QUrl &base, const QString &packageName, const QString &editID) {
    return under(base, pathComponent(packageName) + QStringLiteral("/edits/") + pathComponent(editID));
}
QUrl bundlesURL(const QUrl &base, const QString &packageName, const QString &editID) {
    return QUrl(editURL(base, packageName, editID).toString() + QStringLiteral("/bundles"), QUrl::StrictMode);
}
QUrl apksURL(const QUrl &base, const QString &packageName, const QString &editID) {
    return QUrl(editURL(base, packageName, editID).toString() + QStringLiteral("/apks"), QUrl::StrictMode);
}

} // namespace PlayStoreClient

namespace PlayAPI {
namespace {
QString tr(const char *text) { return QCoreApplication::translate("PlayAPI", text); }
} // namespace

QString userMessage(const std::exception &error) {
    if (dynamic_cast<const CancellationError *>(&error))
        return tr("Google Play 작업을 취소했습니다.");
    if (const auto *api = dynamic_cast<const PlayAPIError *>(&error))
        return api->message();
    if (const auto *web = dynamic_cast<const WebRequest::WebError *>(&error)) {
        if (web->kind() == WebRequest::WebError::Kind::cancelled)
            return tr("Google Play 작업을 취소했습니다.");
        if (web->kind() == WebRequest::WebError::Kind::timedOut)
            return tr("Google Play 서버가 응답하지 않습니다 (시간 초과). 네트워크 상태를 확인하고 다시 시도하세요.");
        return tr("Google Play 에 연결하지 못했습니다. 네트워크 연결을 확인하세요. (%1)").arg(web->message());
    }
    if (const auto *token = dynamic_cast<const GoogleOAuthTokenProvider::TokenError *>(&error)) {
        if (token->kind() == GoogleOAuthTokenProvider::TokenError::Kind::invalidGrant)
            return tr("Google 계정 인증에 실패했습니다. ") +
                   tr("Mac 의 시계가 실제 시간과 어긋났거나(시스템 설정 > 일반 > 날짜와 시간에서 자동 설정 확인) 서비스 계정 "
                      "키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.");
        return tr("Google 계정 인증에 실패했습니다. 서비스 계정 키를 확인하세요.");
    }
    if (dynamic_cast<const RS256::KeyError *>(&error) || dynamic_cast<const GoogleServiceAccount::LoadError *>(&error))
        return DovenrikError::describe(error);
    return tr("Google Play 작업을 마치지 못했습니다.");
}

} // namespace PlayAPI
