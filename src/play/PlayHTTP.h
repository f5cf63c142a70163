#pragma once

#include "credentials/GoogleOAuthTokenProvider.h"
#include "play/PlayPublisher.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

// The Android Publisher request layer: a bearer token from the provider before every request,
// JSON in and out. Lives on the thread that uses it.
class PlayHTTP {
public:
    explicit PlayHTTP(std::shared_ptr<GoogleOAuthTokenProvider> tokens) : m_tokens(std::move(tokens)) {}

    // Throws the provider's errors, PlayAPIError (api or decoding), and WebRequest::WebError for
    // transport failures.
    QCoro::Task<QJsonObject> sendJSON(QByteArray method, QUrl url, std::optional<QByteArray> body,
                                      std::chrono::milliseconds timeout);
    // Best effort: only with a cached token that has more than 15 s left; the outcome is ignored.
    // False when nothing was sent.
    QCoro::Task<bool> deleteBestEffort(QUrl url, std::chrono::milliseconds timeout);

    GoogleOAuthTokenProvider &tokens() const { return *m_tokens; }

private:
    std::shared_ptr<GoogleOAuthTokenProvider> m_tokens;
};
