#pragma once

#include "base/DovenrikError.h"
#include "credentials/GoogleServiceAccount.h"
#include "credentials/RS256.h"
#include "platform/PlatformWords.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <utility>

// Turns a service account into OAuth 2.0 access tokens for the Android Publisher API through the
// JWT bearer grant: signs a short JWT with the account's key, posts it to the key's token
// endpoint and keeps the token until 60 s before it expires. One provider serves one operation
// (a publish, a store read, a key check) on the thread that made it.
class GoogleOAuthTokenProvider {
public:
    // The Android Publisher scope every Play operation asks for.
    static QString androidPublisherScope() { return QStringLiteral("https://www.googleapis.com/auth/androidpublisher"); }
    // What a refused token grant most often means, as advice: a clock that is off, or a key that
    // is wrong or revoked.
    static QString clockAdvice(PlatformWords::Desktop desktop = PlatformWords::current());
    // The same, for an error a record keeps and words when shown.
    static StoredText storedClockAdvice(PlatformWords::Desktop desktop = PlatformWords::current());

    class TokenError : public DovenrikError {
    public:
        enum class Kind { invalidGrant, oauth, endpoint, missingAccessToken };
        static TokenError invalidGrant(const QString &description);
        static TokenError oauth(const QString &code, const QString &description);
        static TokenError endpoint(int status, const QString &detail);
        static TokenError missingAccessToken();

        Kind kind() const { return m_kind; }
        // "Google 토큰 발급 실패 (…)" and the like: the short line of a log, kept as what it says
        // (a job shows its log lines again after a restart).
        StoredText storedShortMessage() const;
        // The server's own words, when it gave any.
        std::optional<QString> serverDetail() const;
        int status() const { return m_status; }
        const QString &code() const { return m_code; }

    private:
        TokenError(Kind kind, QString code, QString text, int status);
        static StoredText describe(Kind kind, const QString &code, const QString &text, int status);
        Kind m_kind;
        QString m_code;
        QString m_text; // the description (invalidGrant, oauth) or the detail (endpoint)
        int m_status = 0;
    };

    using Clock = std::function<QDateTime()>;

    GoogleOAuthTokenProvider(GoogleServiceAccount account, QString scope, Clock now = {});

    // The cached token while it is fresh, else a new one. Throws RS256::KeyError, TokenError and
    // WebRequest::WebError unchanged; a failure leaves the cache as it was.
    QCoro::Task<QString> accessToken();
    // The cached token when it stays valid for more than minimumValidity seconds; never sends.
    std::optional<QString> cachedAccessToken(int minimumValiditySeconds) const;

    // The pieces, for tests and for the request itself.
    static QByteArray makeHeader(const QString &keyID);
    static QByteArray makeClaims(const GoogleServiceAccount &account, const QString &scope, const QDateTime &instant);
    static QString makeAssertion(const QByteArray &header, const QByteArray &claims, const RS256::PrivateKey &key);
    static QByteArray formBody(const QString &jwt);
    static QUrl tokenURL(const QString &tokenURI);
    // (token, lifetime in whole seconds); throws TokenError.
    static std::pair<QString, qint64> parseTokenResponse(const QByteArray &body, int status);

    const GoogleServiceAccount &account() const { return m_account; }

private:
    GoogleServiceAccount m_account;
    QString m_scope;
    Clock m_now;
    RS256::PrivateKey m_key;
    std::optional<QString> m_cachedToken;
    QDateTime m_cachedExpiry;
    QDateTime m_cachedHardExpiry;
};
