#pragma once

// The rig and helpers the store-console tests share.

#include "credentials/KeyVault.h"
#include "credentials/KeyVaultBackend.h"
#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "play/PlayStoreOperations.h"
#include "support/ManualTimers.h"
#include "support/TestSupport.h"
#include "support/credentials/FakeGoogleOAuth.h"
#include "support/credentials/TestKeys.h"
#include "support/play/FakePlayPublisherAPI.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

inline const QString consoleEmail = QStringLiteral("console@demo.iam.gserviceaccount.com");

// The fake OAuth endpoint and Publisher API, a key file that names the fake's token endpoint, a
// gate of its own and a clock the test moves.
struct ConsoleRig {
    FakeGoogleOAuth google{TestKeys::rsa().publicPem, consoleEmail, GoogleOAuthTokenProvider::androidPublisherScope()};
    FakePlayPublisherAPI api;
    PlayEditGate gate;
    QTemporaryDir dir;
    PlayPublishConfig config;
    QDateTime clock = QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc());
    std::shared_ptr<CancellationToken> cancel = CancellationToken::create();
    std::function<QDateTime()> now = [this] { return clock; };
    std::shared_ptr<InstantTimers> retryWaits = std::make_shared<InstantTimers>();
    std::shared_ptr<Timers> timeouts; // Qt's own unless a test drives them
    // Where the client reaches the Publisher API: the fake itself unless a relay stands before it.
    std::optional<QUrl> apiBase;

    ConsoleRig() {
        const QJsonObject key{{QStringLiteral("type"), QStringLiteral("service_account")},
                              {QStringLiteral("client_email"), consoleEmail},
                              {QStringLiteral("private_key"), QString::fromLatin1(TestKeys::rsa().pkcs8Pem)},
                              {QStringLiteral("private_key_id"), QStringLiteral("kid")},
                              {QStringLiteral("token_uri"), google.tokenURI()}};
        config.serviceAccountPath = file(QStringLiteral("key.json"), QJsonDocument(key).toJson());
        config.packageName = api.package;
    }
    // An edit's delete may still be on its way when the test ends; it gives the gate back once
    // the fake has answered, which must happen while both are still here.
    ~ConsoleRig() {
        if (!TestSupport::waitUntil([this] { return !gate.holder() && gate.waiterCount() == 0; }))
            ADD_FAILURE() << "a Google Play edit was still open when the test ended";
    }

    QString file(const QString &name, const QByteArray &bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    PlayStoreClient::Services services() {
        PlayStoreClient::Services s;
        s.apiBase = apiBase.value_or(api.baseURL());
        s.cancellation = cancel;
        s.gate = &gate;
        s.now = [this] { return now(); };
        s.retryTimers = retryWaits;
        s.timers = timeouts;
        return s;
    }

    // Method and path of every request after the edit insert, query left off.
    QStringList requestsAfterInsert() {
        QStringList out;
        bool seenInsert = false;
        for (const auto &r : api.server().requests()) {
            const QString path = r.url.path(QUrl::FullyEncoded);
            if (!seenInsert) {
                seenInsert = path.endsWith(QLatin1String("/edits")) && r.method == "POST";
                continue;
            }
            out << QString::fromLatin1(r.method) + QLatin1Char(' ') + path.section(QStringLiteral("/edits/"), 1);
        }
        return out;
    }
};

template <typename T> inline std::exception_ptr consoleFailureOf(QCoro::Task<T> task) {
    try {
        SyncWait::run(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

inline QString consoleMessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return PlayAPI::userMessage(e);
    }
    return {};
}

inline QString consoleDescribeOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return DovenrikError::describe(e);
    }
    return {};
}

// Waits for a background request to land, driving the event loop; fails after a generous bound.
inline bool consoleWaitFor(const std::function<bool()> &done) { return TestSupport::waitUntil(done, 20000); }

inline QJsonObject consoleImagesOf(std::initializer_list<const char *> ids) {
    QJsonArray list;
    for (const char *id : ids)
        list.append(QJsonObject{{QStringLiteral("id"), QLatin1String(id)}, {QStringLiteral("sha256"), QStringLiteral("s")}});
    return QJsonObject{{QStringLiteral("images"), list}};
}

inline QJsonObject consoleReviewPage(const QString &id, const std::optional<QString> &next) {
    QJsonObject page{{QStringLiteral("reviews"),
                      QJsonArray{QJsonObject{{QStringLiteral("reviewId"), id},
                                             {QStringLiteral("authorName"), QStringLiteral("민지")},
                                             {QStringLiteral("comments"),
                                              QJsonArray{QJsonObject{{QStringLiteral("userComment"),
                                                                      QJsonObject{{QStringLiteral("text"), QStringLiteral("좋아요")},
                                                                                  {QStringLiteral("starRating"), 5}}}}}}}}}};
    if (next)
        page.insert(QStringLiteral("tokenPagination"), QJsonObject{{QStringLiteral("nextPageToken"), *next}});
    return page;
}

inline PlayStoreSync::ImageChange consoleImageChange(const QString &language, PlayStoreImageType type,
                                                     QStringList removedIDs, bool reordered, const QStringList &added) {
    PlayStoreSync::ImageChange change;
    change.language = language;
    change.type = type;
    change.removedIDs = removedIDs;
    change.removedImageIDs = std::move(removedIDs);
    change.reordered = reordered;
    for (const QString &path : added)
        change.staged << PlayStoreImageItem::local(path, QFileInfo(path).fileName());
    change.items = change.staged;
    return change;
}

inline PlayStoreSync::TextChange consoleTextChange(const QString &language, PlayStoreField field, const QString &text) {
    return PlayStoreSync::TextChange{language, field, QString(), text};
}
