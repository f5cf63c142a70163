#pragma once

#include "credentials/GoogleServiceAccount.h"
#include "jobspec/PlayPublishConfig.h"
#include "platform/CancellationToken.h"
#include "play/PlayEditGate.h"
#include "play/PlayHTTP.h"
#include "play/PlayPublisher.h"
#include "play/PlayUploadResult.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Defaults;
class KeyVaultBackend;

// Publishing a built bundle to a Google Play track through one edit: open, check the track,
// upload (simple or resumable), deobfuscation files, assign the release, commit. Every step is
// a line in the caller's log; a failure is logged once, here, before it is thrown.
namespace PlayPublisher {

// One Google Play edit, as every user of the edits opens it: the publisher, the track list and
// the store window.
struct OpenedEdit {
    QString id;
    std::optional<QDateTime> expiry; // on the local clock
    friend bool operator==(const OpenedEdit &, const OpenedEdit &) = default;

    // Throws SessionError::editExpired once the expiry has come; no margin.
    void ensureNotExpired(const QDateTime &now) const;
};

enum class DeobfuscationType { proguard, nativeCode };
QString rawValue(DeobfuscationType type);

struct ResumableChunk {
    qint64 offset = 0;
    qint64 length = 0;
    qint64 total = 0;
    friend bool operator==(const ResumableChunk &, const ResumableChunk &) = default;
};

using Clock = std::function<QDateTime()>;
using ProgressSink = std::function<void(qint64 sent, qint64 total)>;
// Waits, ending early (with CancellationError) when the token is cancelled.
using Sleeper = std::function<QCoro::Task<void>(std::chrono::milliseconds, std::shared_ptr<CancellationToken>)>;
QCoro::Task<void> sleepCancellable(std::chrono::milliseconds delay, std::shared_ptr<CancellationToken> cancellation);

inline constexpr qint64 simpleUploadLimit = 5 * 1024 * 1024;
inline constexpr qint64 defaultChunkSize = 8 * 1024 * 1024;

// The upload addresses of the publisher on the client's API host; every segment from data is
// percent-encoded. The edits themselves, their tracks and their commit are addressed as
// PlayStoreClient addresses them.
QUrl tracksURL(const QUrl &base, const QString &packageName, const QString &editID);
QUrl trackURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &track);
QUrl bundleUploadURL(const QUrl &base, const QString &packageName, const QString &editID);
QUrl resumableBundleUploadURL(const QUrl &base, const QString &packageName, const QString &editID);
QUrl deobfuscationURL(const QUrl &base, const QString &packageName, const QString &editID, qint64 versionCode,
                      DeobfuscationType type);

// Logs its steps when log is set.
QCoro::Task<OpenedEdit> openEdit(PlayHTTP &client, QString packageName, Clock now, LogSink log);
QStringList parseTrackNames(const QJsonObject &object);
void ensureEditNotExpired(const std::optional<QDateTime> &expiry, const QDateTime &now);
std::optional<qint64> intValue(const QJsonValue &value);

std::vector<ResumableChunk> chunkPlan(qint64 total, qint64 requestedChunkSize);
QString contentRange(qint64 offset, qint64 length, qint64 total);
// The first byte the server does not hold yet, from a "Range: bytes=0-N" header.
std::optional<qint64> nextOffset(const std::optional<QString> &range);
bool isRetryable(const std::exception &error);
StoredText retryReason(const std::exception &error);
// Only an https address on the API's own host (or the loopback fake in tests) may carry the token.
bool isAcceptableSessionURL(const QUrl &session, const QUrl &apiBase);
QCoro::Task<QUrl> startResumableSession(PlayHTTP &client, QUrl startURL, qint64 total);
QCoro::Task<QJsonObject> uploadBundleResumable(PlayHTTP &client, QUrl startURL, QString path, qint64 total,
                                               qint64 requestedChunkSize, ProgressSink progress, LogSink log,
                                               Sleeper sleep);

QString releaseNotesText(const QString &text);
QJsonObject trackReleaseBody(const QString &track, qint64 versionCode, const PlayPublishConfig &config,
                             const QString &notesText);

// Sent whatever the caller's cancel; a transport failure that may have reached Google (a
// time-out, a dropped connection) and a 502–504 from its front end are commitUnknown.
QCoro::Task<void> commitEdit(PlayHTTP &client, QUrl url,
                             std::chrono::milliseconds timeout = std::chrono::seconds(300));
// How a commit with the configuration's review choices ended.
enum class ReviewCommit {
    asConfigured,   // committed with the configured choices
    heldFromReview, // Google would not send the changes for review; committed without sending them
};
// Commits the edit with the configured review behaviour, the expiry checked before every commit.
// Only a commit the user let go to review is repeated, once, without sending it, when Google
// refuses to send this app's changes for review itself (onRetry hears that refusal first); a
// user's explicit changesNotSentForReview=true is never turned into a review, and when Google
// refuses it the error says that nothing else was tried.
QCoro::Task<ReviewCommit> commitForReview(PlayHTTP &client, QString packageName, OpenedEdit edit,
                                          QString inReviewBehavior, bool changesNotSentForReview, Clock now,
                                          std::chrono::milliseconds timeout,
                                          std::function<void(const PlayAPIError &refusal)> onRetry = {});
// True only for failures that prove the request never left this machine.
bool isNotSentError(const std::exception &error);
QCoro::Task<bool> deleteEdit(PlayHTTP &client, QUrl url);
// A cancellation (of the task or of a request) becomes PlayAPIError::cancelled.
std::exception_ptr normalizedError(std::exception_ptr error);

struct PublishInput {
    QString artifact;
    std::optional<QString> mappingFile;
    std::optional<QString> nativeSymbolsFile;
    QString fallbackPackageName;
    PlayPublishConfig config;
    QString changelog;
    qint64 simpleUploadLimit = PlayPublisher::simpleUploadLimit;
    qint64 chunkSize = defaultChunkSize;
};

struct Environment {
    Clock now = [] { return QDateTime::currentDateTimeUtc(); };
    LogSink log;
    ProgressSink progress;
    Sleeper sleep = sleepCancellable;
    std::chrono::milliseconds commitTimeout = std::chrono::seconds(300);
};

// The client carries the cancellation; a commit once sent is never cancelled.
QCoro::Task<UploadResult> publish(PublishInput input, PlayHTTP &client, PlayEditGate &gate, Environment env);
// Never waits for the gate: a busy gate fails with SessionError::gateBusy.
QCoro::Task<QStringList> listTracks(QString packageName, PlayHTTP &client, PlayEditGate &gate, Clock now, LogSink log);

// Where the service-account key lives: the key vault's entries and bodies.
struct KeySource {
    Defaults *defaults = nullptr;
    KeyVaultBackend *backend = nullptr;
};
// The configuration's key-vault entry when it names one that exists, else its key file (checked
// fully, or for the key file alone). Throws InputError::message or the key file's load error.
GoogleServiceAccount loadServiceAccountQuietly(const PlayPublishConfig &config, const KeySource &keys,
                                               bool fullValidation);

// The tracks of the configured app, for the Android form's picker; logs nothing.
QCoro::Task<QStringList> loadTrackNames(QString fallbackPackageName, PlayPublishConfig config, KeySource keys,
                                        QUrl apiBase = PlayHTTP::defaultBaseURL(),
                                        std::shared_ptr<CancellationToken> cancellation = {});

} // namespace PlayPublisher
