#pragma once

#include "base/DovenrikError.h"
#include "credentials/GoogleOAuthTokenProvider.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

// An error answer of the Android Publisher API, or an answer that could not be read.
class PlayAPIError : public DovenrikError {
public:
    enum class Kind { api, decoding };
    static PlayAPIError api(int status, const QString &statusText, const QString &message);
    static PlayAPIError decoding(const QString &text);
    // Google's error body {"error":{"code","status","message"}}; the status alone when unreadable.
    static PlayAPIError fromBody(int status, const QByteArray &body);

    Kind kind() const { return m_kind; }
    int status() const { return m_status; }
    const QString &statusText() const { return m_statusText; }
    const QString &apiMessage() const { return m_apiMessage; }

private:
    PlayAPIError(Kind kind, int status, QString statusText, QString apiMessage, QString text);
    Kind m_kind;
    int m_status = 0;
    QString m_statusText;
    QString m_apiMessage;
};

// The Android Publisher request layer: a bearer token from the provider before every request,
// JSON in and out. Lives on the thread that uses it.
class PlayHTTP {
public:
    explicit PlayHTTP(std::shared_ptr<GoogleOAuthTokenProvider> tokens) : m_tokens(std::move(tokens)) {}

    // Throws the provider's errors, PlayAPIError, and WebRequest::WebError for transport failures.
    QCoro::Task<QJsonObject> sendJSON(QByteArray method, QUrl url, std::optional<QByteArray> body,
                                      std::chrono::milliseconds timeout);
    // Best effort: only with a cached token that has more than 15 s left; the outcome is ignored.
    // False when nothing was sent.
    QCoro::Task<bool> deleteBestEffort(QUrl url, std::chrono::milliseconds timeout);

    GoogleOAuthTokenProvider &tokens() const { return *m_tokens; }

private:
    std::shared_ptr<GoogleOAuthTokenProvider> m_tokens;
};
