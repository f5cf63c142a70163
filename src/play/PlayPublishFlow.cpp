#include "play/PlayPublishFlow.h"

#include "base/TextRules.h"
#include "credentials/KeyVault.h"
#include "credentials/KeyVaultMaterial.h"
#include "platform/ByteCountText.h"
#include "platform/OutsideFile.h"
#include "platform/PrivateFile.h"
#include "platform/TimerWait.h"
#include "platform/WebRequest.h"
#include "play/PlayStoreClient.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <cmath>

namespace PlayPublisher {
namespace {

QString tr(const char *text, const char *comment = nullptr, int n = -1) {
    return QCoreApplication::translate("PlayPublisher", text, comment, n);
}
// A line of the job's log, or a reason the publish stopped that ends in the upload's record:
// kept as what it says, for either is worded when shown.
StoredText publishFlowText(const char *text, const char *comment = nullptr, int n = -1) {
    return StoredText::translated("PlayPublisher", text, comment, n);
}

constexpr qint64 chunkQuantum = 262144;
constexpr int maxAttempts = 3;
constexpr std::chrono::seconds jsonTimeout{60};
constexpr std::chrono::seconds uploadTimeout{600};
constexpr std::chrono::seconds deleteTimeout{10};

void checkCancellation(const PlayHTTP &client) {
    if (client.isCancelled())
        throw CancellationError();
}

QJsonObject objectOf(const QByteArray &body) {
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    return doc.isObject() ? doc.object() : QJsonObject{};
}

// Network texts may name the address they failed on; a session URL is a credential of its own,
// so only the scheme and host stay in anything logged.
QString withoutAddresses(const QString &text) {
    static const QRegularExpression address(QStringLiteral("(https?://[^/\\s?#]+)\\S*"));
    QString out = text;
    return out.replace(address, QStringLiteral("\\1"));
}

QUrl withPath(const QUrl &base, const QString &encodedPath, const QString &query = QString()) {
    QString text = base.toString(QUrl::StripTrailingSlash) + encodedPath;
    if (!query.isEmpty())
        text += QLatin1Char('?') + query;
    return QUrl(text, QUrl::StrictMode);
}

QString appPath(const QString &prefix, const QString &packageName) {
    return prefix + QStringLiteral("/applications/") + PlayStoreClient::pathComponent(packageName);
}

QString editPath(const QString &prefix, const QString &packageName, const QString &editID) {
    return appPath(prefix, packageName) + QStringLiteral("/edits/") + PlayStoreClient::pathComponent(editID);
}

const QString apiPrefix = QStringLiteral("/androidpublisher/v3");

struct ResumableStatus {
    qint64 next = 0;
    std::optional<QJsonObject> finished;
};

QCoro::Task<ResumableStatus> queryUploadStatus(PlayHTTP &client, QUrl session, qint64 total) {
    const QString token = co_await client.tokens().accessToken();
    WebRequest::Request request;
    request.method = "PUT";
    request.url = session;
    request.headers = PlayHTTP::standardHeaders(token);
    request.headers.append(qMakePair(QByteArray("Content-Range"), QByteArray("bytes */" + QByteArray::number(total))));
    request.body = QByteArray("");
    request.timeout = jsonTimeout;
    const WebRequest::Response response = co_await client.perform(std::move(request));
    ResumableStatus status;
    if (response.status == 200 || response.status == 201) {
        status.finished = objectOf(response.body);
        co_return status;
    }
    if (response.status == 308) {
        const QByteArray range = response.header("Range");
        status.next = nextOffset(range.isEmpty() ? std::nullopt : std::optional<QString>(QString::fromLatin1(range)))
                          .value_or(0);
        co_return status;
    }
    throw PlayAPIError::fromBody(response.status, response.body);
}

// Deletes the edit after a failure, logging what happened; never throws.
QCoro::Task<void> cleanUpEdit(PlayHTTP &client, QUrl url, QString editID, LogSink log) {
    PlayPublisher::log(publishFlowText("· 편집 세션 삭제 중… (%1)").arg(StoredText::outside(editID)), log);
    const bool sent = co_await deleteEdit(client, url);
    if (!sent)
        PlayPublisher::log(
            publishFlowText("※ 토큰을 새로 받아야 해서 편집 삭제를 건너뜁니다 (편집은 시간이 지나면 만료됩니다)."),
            log);
}

[[noreturn]] void report(std::exception_ptr error, const QString &track, FailureMode mode, const LogSink &sink) {
    const std::exception_ptr normalized = normalizedError(error);
    try {
        std::rethrow_exception(normalized);
    } catch (const std::exception &e) {
        if (sink)
            for (const StoredText &line : failureLines(e, track, mode))
                sink(line.withVerbatimParts(withoutAddresses));
        throw;
    }
}

QString statusText(const PlayPublishConfig &config) { return PlayPublishConfig::ReleaseStatus::rawValue(config.releaseStatus.kind); }

bool hasTrackNameProblem(const QString &track) {
    for (QChar c : track)
        if (c.category() == QChar::Other_Control || c == QLatin1Char('/'))
            return true;
    return false;
}

qint64 effectiveChunkSize(qint64 requested) {
    const qint64 rounded = requested / chunkQuantum * chunkQuantum;
    return rounded > chunkQuantum ? rounded : chunkQuantum;
}

// The reason to show when the failure may be retried at this attempt; nothing otherwise.
std::optional<StoredText> retryableReason(std::exception_ptr failure, int attempt);

} // namespace

QString rawValue(DeobfuscationType type) {
    return type == DeobfuscationType::proguard ? QStringLiteral("proguard") : QStringLiteral("nativeCode");
}

QCoro::Task<void> sleepCancellable(std::chrono::milliseconds delay, std::shared_ptr<CancellationToken> cancellation) {
    return waitOnTimers(Timers::system(), delay, std::move(cancellation));
}

QUrl tracksURL(const QUrl &base, const QString &packageName, const QString &editID) {
    return PlayStoreClient::editResourceURL(base, packageName, editID, QStringLiteral("/tracks"));
}
QUrl trackURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &track) {
    return PlayStoreClient::editItemURL(base, packageName, editID, QStringLiteral("/tracks/"), track);
}
QUrl bundleUploadURL(const QUrl &base, const QString &packageName, const QString &editID) {
    return withPath(base, editPath(QStringLiteral("/upload") + apiPrefix, packageName, editID) + QStringLiteral("/bundles"),
                    QStringLiteral("uploadType=media"));
}
QUrl resumableBundleUploadURL(const QUrl &base, const QString &packageName, const QString &editID) {
    return withPath(base,
                    editPath(QStringLiteral("/resumable/upload") + apiPrefix, packageName, editID) + QStringLiteral("/bundles"),
                    QStringLiteral("uploadType=resumable"));
}
QUrl deobfuscationURL(const QUrl &base, const QString &packageName, const QString &editID, qint64 versionCode,
                      DeobfuscationType type) {
    return withPath(base,
                    editPath(QStringLiteral("/upload") + apiPrefix, packageName, editID) + QStringLiteral("/apks/") +
                        PlayStoreClient::pathComponent(QString::number(versionCode)) + QStringLiteral("/deobfuscationFiles/") +
                        PlayStoreClient::pathComponent(rawValue(type)),
                    QStringLiteral("uploadType=media"));
}
QCoro::Task<OpenedEdit> openEdit(PlayHTTP &client, QString packageName, Clock now, LogSink log) {
    checkCancellation(client);
    PlayPublisher::log(publishFlowText("· Google 액세스 토큰 발급 중…"), log);
    co_await client.tokens().accessToken();
    checkCancellation(client);
    PlayPublisher::log(publishFlowText("· Play 편집 세션 생성 중… (%1)").arg(StoredText::outside(packageName)), log);
    const PlayHTTP::JSONReply reply = co_await client.sendJSON(
        "POST", PlayStoreClient::editsURL(client.baseURL(), packageName), QByteArray("{}"), jsonTimeout);
    const QJsonValue id = reply.object.value(QLatin1String("id"));
    if (!id.isString() || id.toString().isEmpty())
        throw PlayAPIError::decoding(publishFlowText("편집 ID(id)가 응답에 없습니다."));
    const QByteArray date = reply.response.header("Date");
    const QDateTime localNow = now();
    OpenedEdit edit;
    edit.id = id.toString();
    edit.expiry = PlayAPI::editExpiryDate(
        reply.object.value(QLatin1String("expiryTimeSeconds")),
        PlayAPI::parseHTTPDate(date.isEmpty() ? std::nullopt : std::optional<QString>(QString::fromLatin1(date))), localNow);
    StoredText line = publishFlowText("· 편집 ID: %1").arg(StoredText::outside(edit.id));
    if (edit.expiry) {
        const int minutes = int(std::max<qint64>(0, localNow.secsTo(*edit.expiry)) / 60);
        line = StoredText::joined({line, publishFlowText(" · 만료까지 약 %n분", nullptr, minutes)});
    }
    PlayPublisher::log(line, log);
    co_return edit;
}

QStringList parseTrackNames(const QJsonObject &object) {
    const QJsonValue tracks = object.value(QLatin1String("tracks"));
    if (!tracks.isArray())
        return {};
    QStringList names;
    for (const QJsonValue &track : tracks.toArray()) {
        if (!track.isObject())
            return {};
        const QString name = track.toObject().value(QLatin1String("track")).toString();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

void ensureEditNotExpired(const std::optional<QDateTime> &expiry, const QDateTime &now) {
    if (expiry && !(now < *expiry))
        throw SessionError::editExpired(*expiry);
}

void OpenedEdit::ensureNotExpired(const QDateTime &now) const {
    ensureEditNotExpired(expiry, now);
}

std::optional<qint64> intValue(const QJsonValue &value) {
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (!std::isfinite(d) || d < -9.2e18 || d > 9.2e18)
            return std::nullopt;
        return static_cast<qint64>(d);
    }
    if (!value.isString())
        return std::nullopt;
    return TextRules::strictInteger(value.toString());
}

std::vector<ResumableChunk> chunkPlan(qint64 total, qint64 requestedChunkSize) {
    const qint64 chunk = effectiveChunkSize(requestedChunkSize);
    std::vector<ResumableChunk> plan;
    for (qint64 offset = 0; offset < total; offset += chunk)
        plan.push_back({offset, std::min(chunk, total - offset), total});
    return plan;
}

QString contentRange(qint64 offset, qint64 length, qint64 total) {
    return QStringLiteral("bytes %1-%2/%3").arg(offset).arg(offset + length - 1).arg(total);
}

std::optional<qint64> nextOffset(const std::optional<QString> &range) {
    if (!range)
        return std::nullopt;
    const QString text = TextRules::trimmed(*range, TextRules::TrimSet::whitespace);
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    const QString spec = text.mid(equals + 1);
    const qsizetype dash = spec.indexOf(QLatin1Char('-'));
    if (dash <= 0 || dash == spec.size() - 1)
        return std::nullopt;
    bool ok = false;
    const qint64 last = TextRules::trimmed(spec.mid(dash + 1), TextRules::TrimSet::whitespace).toLongLong(&ok);
    if (!ok || last == std::numeric_limits<qint64>::max())
        return std::nullopt;
    return last + 1;
}

bool isRetryable(const std::exception &error) {
    if (const auto *web = dynamic_cast<const WebRequest::WebError *>(&error))
        return web->kind() == WebRequest::WebError::Kind::timedOut || web->kind() == WebRequest::WebError::Kind::transport;
    if (const auto *api = dynamic_cast<const PlayAPIError *>(&error))
        return api->kind() == PlayAPIError::Kind::api && api->status() >= 500 && api->status() <= 599;
    if (const auto *token = dynamic_cast<const GoogleOAuthTokenProvider::TokenError *>(&error))
        return token->kind() == GoogleOAuthTokenProvider::TokenError::Kind::endpoint && token->status() >= 500 &&
               token->status() <= 599;
    return false;
}

StoredText retryReason(const std::exception &error) {
    // The network layer's own words go inside the parentheses, once.
    if (const auto *web = dynamic_cast<const WebRequest::WebError *>(&error)) {
        if (web->kind() == WebRequest::WebError::Kind::transport && !web->isNotConnected())
            return publishFlowText("네트워크 오류 (%1)").arg(StoredText::outside(withoutAddresses(web->detail())));
        return publishFlowText("네트워크 오류 (%1)").arg(web->storedMessage().withVerbatimParts(withoutAddresses));
    }
    if (const auto *token = dynamic_cast<const GoogleOAuthTokenProvider::TokenError *>(&error))
        return publishFlowText("토큰 갱신 실패 (%1)").arg(token->storedShortMessage());
    if (const auto *api = dynamic_cast<const PlayAPIError *>(&error); api && api->kind() == PlayAPIError::Kind::api)
        return publishFlowText("서버 오류 (%1)")
            .arg(StoredText::outside(api->statusText().isEmpty()
                                         ? QString::number(api->status())
                                         : QString::number(api->status()) + QLatin1Char(' ') + api->statusText()));
    if (const auto *own = dynamic_cast<const DovenrikError *>(&error))
        return own->storedMessage();
    return DovenrikError::describe(error);
}

namespace {
std::optional<StoredText> retryableReason(std::exception_ptr failure, int attempt) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        if (isRetryable(e) && attempt <= 2)
            return retryReason(e);
    } catch (...) {
    }
    return std::nullopt;
}
} // namespace

bool isAcceptableSessionURL(const QUrl &session, const QUrl &apiBase) {
    return session.isValid() && WebRequest::isPermittedURL(session) && WebRequest::isSameOrigin(session, apiBase) &&
           session.userInfo().isEmpty();
}

QCoro::Task<QUrl> startResumableSession(PlayHTTP &client, QUrl startURL, qint64 total) {
    const QString token = co_await client.tokens().accessToken();
    WebRequest::Request request;
    request.method = "POST";
    request.url = startURL;
    request.headers = PlayHTTP::standardHeaders(token);
    request.headers.append(qMakePair(QByteArray("X-Upload-Content-Type"), QByteArray("application/octet-stream")));
    request.headers.append(qMakePair(QByteArray("X-Upload-Content-Length"), QByteArray(QByteArray::number(total))));
    request.timeout = jsonTimeout;
    const WebRequest::Response response = co_await client.perform(std::move(request));
    if (!response.isSuccess())
        throw PlayAPIError::fromBody(response.status, response.body);
    const QUrl session(QString::fromLatin1(response.header("Location")), QUrl::StrictMode);
    if (response.header("Location").isEmpty() || !isAcceptableSessionURL(session, client.baseURL()))
        throw PlayAPIError::decoding(publishFlowText("재개 가능 업로드 세션 URI(Location)가 없습니다."));
    co_return session;
}

QCoro::Task<QJsonObject> uploadBundleResumable(PlayHTTP &client, QUrl startURL, QString path, qint64 total,
                                               qint64 requestedChunkSize, ProgressSink progress, LogSink log,
                                               Sleeper sleep) {
    const QUrl session = co_await startResumableSession(client, startURL, total);
    // The bundle is the user's file: a FIFO or a device in its place is refused, not waited on,
    // and no more is read than the size the session was opened for.
    OutsideFile::Opened opened = OutsideFile::open(path, std::max<qint64>(total, 0));
    if (opened.status != OutsideFile::Status::ok) throw InputError::fileUnreadable(path);
    QFile &file = *opened.file;
    const std::vector<ResumableChunk> plan = chunkPlan(total, requestedChunkSize);
    const qint64 chunk = effectiveChunkSize(requestedChunkSize);
    const qint64 n = static_cast<qint64>(plan.size());
    auto report = [&progress](qint64 sent, qint64 of) {
        if (progress)
            progress(sent, of);
    };
    qint64 offset = 0;
    int attempt = 0;
    bool finalCheck = total <= 0;
    while (!finalCheck) {
        const qint64 length = std::min(chunk, total - offset);
        std::exception_ptr failure;
        try {
            checkCancellation(client);
            if (!file.seek(offset))
                throw InputError::fileUnreadable(path);
            const QByteArray bytes = file.read(length);
            if (bytes.size() != length)
                throw InputError::fileUnreadable(path);
            const QString token = co_await client.tokens().accessToken();
            WebRequest::Request request;
            request.method = "PUT";
            request.url = session;
            request.headers = PlayHTTP::standardHeaders(token);
            request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/octet-stream")));
            request.headers.append(qMakePair(QByteArray("Content-Range"), QByteArray(contentRange(offset, length, total).toLatin1())));
            request.body = bytes;
            request.timeout = uploadTimeout;
            if (progress)
                request.uploadProgress = [progress, offset, total](qint64 sent, qint64) {
                    progress(std::min(total, offset + sent), total);
                };
            const WebRequest::Response response = co_await client.perform(std::move(request));
            if (response.status == 200 || response.status == 201) {
                report(total, total);
                co_return objectOf(response.body);
            }
            if (response.status != 308)
                throw PlayAPIError::fromBody(response.status, response.body);
            const QByteArray range = response.header("Range");
            const qint64 next = std::min(
                nextOffset(range.isEmpty() ? std::nullopt : std::optional<QString>(QString::fromLatin1(range))).value_or(0),
                total);
            if (next > offset) {
                attempt = 0;
            } else {
                ++attempt;
                if (attempt > maxAttempts)
                    throw PlayAPIError::decoding(
                        publishFlowText("재개 가능 업로드가 진행되지 않습니다. (오프셋 %1 / %2)").arg(next).arg(total));
                PlayPublisher::log(
                    publishFlowText(
                        "⚠️ 서버가 청크를 저장하지 않았습니다 — %1 지점부터 다시 "
                        "보냅니다. (%2/%3)")
                        .arg(ByteCountText::stored(next))
                        .arg(attempt)
                        .arg(maxAttempts),
                    log);
            }
            report(next, total);
            if (n >= 2)
                PlayPublisher::log(publishFlowText("· 청크 %1/%2 전송 (%3 / %4)")
                                       .arg(std::min(n, offset / chunk + 1))
                                       .arg(n)
                                       .arg(ByteCountText::stored(next), ByteCountText::stored(total)),
                                   log);
            if (next < 0 || next >= total)
                finalCheck = true;
            else
                offset = next;
            continue;
        } catch (...) {
            failure = std::current_exception();
        }
        // A chunk that failed on the way: ask the server what it holds and go on from there.
        std::optional<StoredText> reason = retryableReason(failure, attempt);
        if (!reason)
            std::rethrow_exception(failure);
        PlayPublisher::log(
            publishFlowText("⚠️ %1 — 업로드 상태를 조회해 이어서 올립니다. (%2/%3)")
                .arg(*reason)
                .arg(attempt + 1)
                .arg(maxAttempts),
            log);
        for (;;) {
            co_await sleep(std::chrono::seconds(attempt + 1), client.cancellation());
            ++attempt;
            std::exception_ptr queryFailure;
            try {
                const ResumableStatus status = co_await queryUploadStatus(client, session, total);
                if (status.finished) {
                    report(total, total);
                    co_return *status.finished;
                }
                const qint64 held = std::min(status.next, total);
                report(held, total);
                if (held < 0 || held >= total)
                    finalCheck = true;
                else
                    offset = held;
                break;
            } catch (...) {
                queryFailure = std::current_exception();
            }
            reason = retryableReason(queryFailure, attempt);
            if (!reason)
                std::rethrow_exception(queryFailure);
            PlayPublisher::log(
                publishFlowText("⚠️ 업로드 상태 조회 실패 (%1) — 다시 시도합니다. (%2/%3)")
                    .arg(*reason)
                    .arg(attempt + 1)
                    .arg(maxAttempts),
                log);
        }
    }
    const ResumableStatus last = co_await queryUploadStatus(client, session, total);
    if (last.finished)
        co_return *last.finished;
    throw PlayAPIError::decoding(
        publishFlowText("재개 가능 업로드가 완료 응답(200/201) 없이 끝났습니다. (다음 오프셋 %1)").arg(last.next));
}

QString releaseNotesText(const QString &text) {
    const QString trimmed = TextRules::trimmed(text);
    QList<qsizetype> ends; // end of each character (grapheme cluster), in UTF-16 units
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    while (finder.toNextBoundary() != -1 && ends.size() < 500)
        ends << finder.position();
    while (!ends.isEmpty() && ends.last() > 500)
        ends.removeLast();
    return trimmed.left(ends.isEmpty() ? 0 : ends.last());
}

QJsonObject trackReleaseBody(const QString &track, qint64 versionCode, const PlayPublishConfig &config,
                             const QString &notesText) {
    QJsonObject release{{QStringLiteral("versionCodes"), QJsonArray{QString::number(versionCode)}},
                        {QStringLiteral("status"), statusText(config)}};
    const QString name = TextRules::trimmed(config.releaseName);
    if (!name.isEmpty())
        release.insert(QStringLiteral("name"), name);
    if (config.releaseStatus.kind == PlayPublishConfig::ReleaseStatus::Kind::inProgress)
        release.insert(QStringLiteral("userFraction"), config.releaseStatus.userFraction);
    const QString notes = releaseNotesText(notesText);
    if (!notes.isEmpty())
        release.insert(QStringLiteral("releaseNotes"),
                       QJsonArray{QJsonObject{
                           {QStringLiteral("language"),
                            TextRules::trimmed(config.releaseNotesLanguage, TextRules::TrimSet::whitespace)},
                           {QStringLiteral("text"), notes}}});
    return QJsonObject{{QStringLiteral("track"), track}, {QStringLiteral("releases"), QJsonArray{release}}};
}

bool isNotSentError(const std::exception &error) {
    const auto *web = dynamic_cast<const WebRequest::WebError *>(&error);
    return web && WebRequest::neverSent(*web);
}

QCoro::Task<void> commitEdit(PlayHTTP &client, QUrl url, std::chrono::milliseconds timeout) {
    const QString token = co_await client.tokens().accessToken();
    WebRequest::Request request;
    request.method = "POST";
    request.url = url;
    request.headers = PlayHTTP::standardHeaders(token);
    request.timeout = timeout;
    std::optional<WebRequest::Response> response;
    std::exception_ptr failure;
    try {
        // Not tied to the caller's cancel: once sent, the commit's answer is the only way to know.
        response = co_await client.perform(std::move(request), false);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &e) {
            if (isNotSentError(e))
                throw;
            throw SessionError::commitUnknown(DovenrikError::storedDescription(e).withVerbatimParts(withoutAddresses));
        }
    }
    if (response->isSuccess())
        co_return;
    // A gateway that gave up may have passed the commit on before it did.
    if (response->status >= 502 && response->status <= 504)
        throw SessionError::commitUnknown(PlayAPIError::fromBody(response->status, response->body).storedMessage());
    throw PlayAPIError::fromBody(response->status, response->body);
}

QCoro::Task<bool> deleteEdit(PlayHTTP &client, QUrl url) { co_return co_await client.deleteBestEffort(url, deleteTimeout); }

QCoro::Task<ReviewCommit> commitForReview(PlayHTTP &client, QString packageName, OpenedEdit edit,
                                          QString inReviewBehavior, bool changesNotSentForReview, Clock now,
                                          std::chrono::milliseconds timeout,
                                          std::function<void(const PlayAPIError &refusal)> onRetry) {
    const QUrl base = client.baseURL();
    edit.ensureNotExpired(now());
    std::exception_ptr failure;
    try {
        co_await commitEdit(
            client, PlayStoreClient::commitURL(base, packageName, edit.id, inReviewBehavior, changesNotSentForReview),
            timeout);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return ReviewCommit::asConfigured;
    std::optional<PlayAPIError> refusal;
    try {
        std::rethrow_exception(failure);
    } catch (const PlayAPIError &e) {
        if (e.kind() == PlayAPIError::Kind::api && e.status() == 400 &&
            e.apiMessage().toLower().contains(QLatin1String("changesnotsentforreview")))
            refusal = e;
    } catch (...) {
    }
    if (!refusal) std::rethrow_exception(failure);
    // Nothing was retried: the advice must not say that both values were tried.
    if (changesNotSentForReview)
        throw refusal->withHint(publishFlowText(
            "설정대로 changesNotSentForReview=true 로 커밋했지만 받아들여지지 않았습니다 (검토에 보내는 커밋은 "
            "동의 없이 시도하지 않습니다). Play Console 에서 앱의 검토 상태(거부된 업데이트·검토 중인 변경 "
            "사항)를 확인하세요."));
    // Only from false to true: Google holds this app's changes back from review.
    if (onRetry) onRetry(*refusal);
    checkCancellation(client);
    edit.ensureNotExpired(now());
    co_await commitEdit(client, PlayStoreClient::commitURL(base, packageName, edit.id, inReviewBehavior, true),
                        timeout);
    co_return ReviewCommit::heldFromReview;
}

std::exception_ptr normalizedError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const CancellationError &) {
        return std::make_exception_ptr(PlayAPIError::cancelled());
    } catch (const WebRequest::WebError &web) {
        if (web.kind() == WebRequest::WebError::Kind::cancelled)
            return std::make_exception_ptr(PlayAPIError::cancelled());
    } catch (...) {
    }
    return error;
}

QCoro::Task<UploadResult> publish(PublishInput input, PlayHTTP &client, PlayEditGate &gate, Environment env) {
    const PlayPublishConfig &config = input.config;
    const QString packageName = config.resolvedPackageName(input.fallbackPackageName);
    const QString track = TextRules::trimmed(config.track, TextRules::TrimSet::whitespace);
    const LogSink &sink = env.log;
    auto say = [&sink](const StoredText &text) { PlayPublisher::log(text, sink); };
    // The bar only moves on: a retried chunk or a status query that reports less is not news.
    if (env.progress)
        env.progress = [report = env.progress, highest = std::make_shared<std::pair<qint64, qint64>>(-1, -1)](
                           qint64 sent, qint64 total) {
            if (total == highest->second && sent <= highest->first)
                return;
            *highest = {sent, total};
            report(sent, total);
        };

    // Inputs: nothing touches the gate or the network until they hold.
    std::optional<PlayEditGate::Lease> lease;
    try {
        if (packageName.isEmpty())
            throw InputError::packageNameMissing();
        if (!PlayPublishConfig::isValidPackageName(packageName))
            throw InputError::message(
                StoredText::joined({publishFlowText("Play 패키지 이름 형식을 확인하세요. (예: com.example.app)"),
                                    StoredText::outside(packageName)},
                                   QStringLiteral(" · ")));
        if (track.isEmpty())
            throw InputError::trackMissing();
        if (hasTrackNameProblem(track))
            throw InputError::message(publishFlowText("Play 트랙 이름에 쓸 수 없는 문자가 있습니다: %1")
                                          .arg(StoredText::outside(track.simplified())));
        if (!QFileInfo::exists(input.artifact))
            throw InputError::fileNotFound(input.artifact);
        checkCancellation(client);
        lease = gate.tryAcquire(PlayEditGate::Holder::upload);
    } catch (...) {
        report(std::current_exception(), track, FailureMode::publish, sink);
    }
    if (!lease) {
        say(publishFlowText("· 다른 Play 편집 세션(업로드·트랙 목록)이 끝나기를 기다리는 중…"));
        std::exception_ptr waitFailure;
        try {
            lease = co_await gate.acquire(PlayEditGate::Holder::upload, client.cancellation());
        } catch (...) {
            waitFailure = std::current_exception();
        }
        if (waitFailure)
            report(waitFailure, track, FailureMode::publish, sink);
    }

    // The gate is held from here; the lease gives it back on every way out.
    std::optional<OpenedEdit> edit;
    std::exception_ptr failure;
    try {
        checkCancellation(client);
        edit = co_await openEdit(client, packageName, env.now, sink);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        lease->release();
        report(failure, track, FailureMode::publish, sink);
    }

    const QUrl base = client.baseURL();
    try {
        // Track check.
        checkCancellation(client);
        say(publishFlowText("· 트랙 목록 확인 중…"));
        const PlayHTTP::JSONReply trackReply =
            co_await client.sendJSON("GET", tracksURL(base, packageName, edit->id), std::nullopt, jsonTimeout);
        const QStringList names = parseTrackNames(trackReply.object);
        if (!names.isEmpty() && !names.contains(track))
            throw PlayAPIError::trackNotFound(names);
        if (!names.isEmpty())
            say(publishFlowText("· 사용 가능한 트랙: %1").arg(StoredText::outside(names.join(QStringLiteral(", ")))));
        else
            //: %1 is the track in quotes with its particle: "‘beta’ 를".
            say(publishFlowText(
                    "· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱). 설정한 트랙 %1 그대로 사용합니다.")
                    .arg(StoredText::withParticle(StoredText::outside(QStringLiteral("‘%1’").arg(track)),
                                                  TextRules::Particle::object)));

        // Bundle upload.
        checkCancellation(client);
        ensureEditNotExpired(edit->expiry, env.now());
        const qint64 size = PlayHTTP::fileSize(input.artifact);
        const bool simple = size <= input.simpleUploadLimit;
        say(publishFlowText("· AAB 업로드 중… (%1, %2)")
                .arg(ByteCountText::stored(size),
                     simple ? publishFlowText("단순 업로드") : publishFlowText("재개 가능 업로드")));
        if (env.progress)
            env.progress(0, size);
        // Two statements, not one conditional: g++ 12 mis-resumes a co_await inside ?:.
        QJsonObject uploaded;
        if (simple)
            uploaded = co_await client.uploadFile(bundleUploadURL(base, packageName, edit->id), input.artifact,
                                                  "application/octet-stream", env.progress, uploadTimeout);
        else
            uploaded = co_await uploadBundleResumable(client, resumableBundleUploadURL(base, packageName, edit->id),
                                                      input.artifact, size, input.chunkSize, env.progress, sink, env.sleep);

        // Upload answer.
        const auto versionCode = intValue(uploaded.value(QLatin1String("versionCode")));
        if (!versionCode)
            throw PlayAPIError::decoding(publishFlowText("bundles.upload 응답에 versionCode 가 없습니다."));
        const QJsonValue shaValue = uploaded.value(QLatin1String("sha256"));
        const QString sha256 = shaValue.isString() ? shaValue.toString() : QString();
        QList<StoredText> doneLine{publishFlowText("✅ AAB 업로드 완료 · versionCode %1").arg(*versionCode)};
        if (!sha256.isEmpty())
            doneLine << QStringLiteral(" · sha256 ") + sha256.left(16) + QStringLiteral("…");
        say(StoredText::joined(doneLine));
        QStringList notes{QStringLiteral("versionCode %1").arg(*versionCode) +
                          (sha256.isEmpty() ? QString() : QStringLiteral(" · sha256 ") + sha256)};

        // Deobfuscation files.
        if (config.uploadMapping) {
            const std::pair<std::optional<QString>, std::pair<DeobfuscationType, QString>> entries[] = {
                {input.mappingFile, {DeobfuscationType::proguard, QStringLiteral("mapping.txt")}},
                {input.nativeSymbolsFile, {DeobfuscationType::nativeCode, QStringLiteral("native-debug-symbols.zip")}}};
            for (const auto &[file, kind] : entries) {
                if (!file)
                    continue;
                const QString &display = kind.second;
                if (!QFileInfo::exists(*file)) {
                    say(publishFlowText("※ %1 파일이 없어 건너뜁니다: %2").arg(display, StoredText::outside(*file)));
                    continue;
                }
                checkCancellation(client);
                say(publishFlowText("· %1 업로드 중… (%2)")
                        .arg(display, ByteCountText::stored(PlayHTTP::fileSize(*file))));
                co_await client.uploadFile(deobfuscationURL(base, packageName, edit->id, *versionCode, kind.first), *file,
                                           "application/octet-stream", {}, uploadTimeout);
                say(publishFlowText("· %1 업로드 완료").arg(display));
                notes << tr("%1 업로드").arg(display);
            }
        }

        // Release assignment.
        checkCancellation(client);
        ensureEditNotExpired(edit->expiry, env.now());
        const QString status = statusText(config);
        const QString notesText = config.useChangelogAsNotes ? input.changelog : QString();
        if (notesText.isEmpty() && !TextRules::trimmed(input.changelog).isEmpty())
            say(publishFlowText("※ ‘변경 사항을 릴리스 노트로 사용’이 꺼져 있어 릴리스 노트 없이 배정합니다."));
        say(publishFlowText("· 트랙 ‘%1’에 릴리스 배정 중… (상태: %2)").arg(StoredText::outside(track), status));
        const QByteArray body =
            QJsonDocument(trackReleaseBody(track, *versionCode, config, notesText)).toJson(QJsonDocument::Compact);
        co_await client.sendJSON("PUT", trackURL(base, packageName, edit->id, track), body, jsonTimeout);

        // Commit, with one retry for an app whose changes cannot go to review on their own.
        checkCancellation(client);
        const bool flag = config.changesNotSentForReview;
        const QString behavior = config.inReviewBehavior;
        say(publishFlowText("· 편집 커밋 중… (changesInReviewBehavior=%1%2)")
                .arg(behavior, flag ? QStringLiteral(", changesNotSentForReview=true") : QString()));
        // Named, not a temporary inside the co_await: g++ 12 would destroy the lambda twice.
        const std::function<void(const PlayAPIError &)> retrying = [&say](const PlayAPIError &refusal) {
            say(publishFlowText("⚠️ changesNotSentForReview=true 로 커밋을 다시 시도합니다."));
            say(StoredText::joined({QStringLiteral("※ "), refusal.storedMessage()}));
        };
        const ReviewCommit committed =
            co_await commitForReview(client, packageName, *edit, behavior, flag, env.now, env.commitTimeout, retrying);
        const bool effectiveNotSent = flag || committed == ReviewCommit::heldFromReview;
        if (committed == ReviewCommit::heldFromReview)
            notes << tr("changesNotSentForReview=true 로 커밋됨");

        // Result.
        if (effectiveNotSent) {
            // Longer than a line of the log in Korean, where it goes in as its wrapped words.
            const StoredText reviewNote = publishFlowText(
                "※ 커밋했지만 변경 사항을 검토에 보내지 않았습니다 (changesNotSentForReview=true). Play "
                "Console 에서 「검토를 위해 전송」하세요.");
            say(reviewNote);
            notes << reviewNote.text();
        }
        UploadResult result;
        result.editID = edit->id;
        result.versionCode = *versionCode;
        result.track = track;
        result.status = status;
        result.committed = true;
        result.changesNotSentForReview = effectiveNotSent;
        result.notes = notes;
        say(publishFlowText("✅ Google Play 업로드 완료 · %1").arg(summaryLine(result)));
        co_return result;
    } catch (...) {
        failure = std::current_exception();
    }

    // The edit cleanup: a commit that may have reached Google keeps its edit.
    bool commitMayHaveLanded = false;
    try {
        std::rethrow_exception(failure);
    } catch (const SessionError &e) {
        commitMayHaveLanded = e.kind() == SessionError::Kind::commitUnknown;
    } catch (...) {
    }
    if (!commitMayHaveLanded)
        co_await cleanUpEdit(client, PlayStoreClient::editURL(base, packageName, edit->id), edit->id, sink);
    lease->release();
    report(failure, track, FailureMode::publish, sink);
}

QCoro::Task<QStringList> listTracks(QString packageName, PlayHTTP &client, PlayEditGate &gate, Clock now, LogSink log) {
    const QString package = TextRules::trimmed(packageName, TextRules::TrimSet::whitespace);
    std::optional<PlayEditGate::Lease> lease;
    try {
        if (package.isEmpty())
            throw InputError::packageNameMissing();
        if (!PlayPublishConfig::isValidPackageName(package))
            throw InputError::message(
                StoredText::joined({publishFlowText("Play 패키지 이름 형식을 확인하세요. (예: com.example.app)"),
                                    StoredText::outside(package)},
                                   QStringLiteral(" · ")));
        checkCancellation(client);
        lease = gate.tryAcquire(PlayEditGate::Holder::trackList);
        if (!lease)
            throw SessionError::gateBusy();
    } catch (...) {
        report(std::current_exception(), QString(), FailureMode::trackList, log);
    }
    std::optional<OpenedEdit> edit;
    std::exception_ptr failure;
    QStringList names;
    try {
        edit = co_await openEdit(client, package, now, log);
        PlayPublisher::log(publishFlowText("· 트랙 목록 확인 중…"), log);
        const PlayHTTP::JSONReply reply =
            co_await client.sendJSON("GET", tracksURL(client.baseURL(), package, edit->id), std::nullopt, jsonTimeout);
        names = parseTrackNames(reply.object);
        if (names.isEmpty())
            PlayPublisher::log(publishFlowText("· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱)."), log);
        else
            PlayPublisher::log(
                publishFlowText("✅ 사용 가능한 트랙: %1").arg(StoredText::outside(names.join(QStringLiteral(", ")))),
                log);
    } catch (...) {
        failure = std::current_exception();
    }
    if (edit)
        co_await cleanUpEdit(client, PlayStoreClient::editURL(client.baseURL(), package, edit->id), edit->id, log);
    lease->release();
    if (failure)
        report(failure, QString(), FailureMode::trackList, log);
    co_return names;
}

GoogleServiceAccount loadServiceAccountQuietly(const PlayPublishConfig &config, const KeySource &keys,
                                               bool fullValidation) {
    if (keys.defaults && keys.backend && !config.serviceAccountEntryID.isEmpty()) {
        const auto entry = KeyVault::entry(config.serviceAccountEntryID, *keys.defaults);
        if (entry && entry->kind == KeyVaultEntry::Kind::googleServiceAccount)
            return GoogleServiceAccount::load(KeyVaultMaterial::keyData(*entry, *keys.backend));
    }
    const auto problem = fullValidation ? config.validate() : config.serviceAccountFileProblem();
    if (problem)
        throw InputError::message(*problem);
    const QString path = TextRules::trimmed(config.serviceAccountPath);
    // A key file is read without blocking and only when it is a regular file of key size.
    const std::optional<QByteArray> bytes = PrivateFile::readKey(path);
    if (!bytes)
        throw GoogleServiceAccount::LoadError::unreadable(path);
    return GoogleServiceAccount::load(*bytes);
}

QCoro::Task<QStringList> loadTrackNames(QString fallbackPackageName, PlayPublishConfig config, KeySource keys, QUrl apiBase,
                                        std::shared_ptr<CancellationToken> cancellation) {
    const GoogleServiceAccount account = loadServiceAccountQuietly(config, keys, false);
    auto tokens = std::make_shared<GoogleOAuthTokenProvider>(account, GoogleOAuthTokenProvider::androidPublisherScope());
    PlayHTTP client(tokens, apiBase, cancellation);
    co_return co_await listTracks(config.resolvedPackageName(fallbackPackageName), client, PlayEditGate::shared(),
                                  [] { return QDateTime::currentDateTimeUtc(); }, {});
}

} // namespace PlayPublisher
