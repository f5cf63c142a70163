#pragma once

#include "base/DovenrikError.h"
#include "jobspec/PlayPublishConfig.h"
#include "play/PlayEditGate.h"
#include "play/PlayHTTP.h"
#include "play/PlayPublishFlow.h"
#include "play/PlayStoreModel.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// The request kit of the Google Play store window and of the live key check: Android Publisher
// addresses, the authorized client for a configuration, opening and dropping an edit, request
// bodies, and the one Korean sentence for any failure.
namespace PlayStoreClient {

// The API host; tests pass a local fake instead.
QUrl defaultBaseURL();

// Where a store-console operation finds its key, its server, its gate and its clock. Every
// operation builds its own client from this, so a token lives no longer than one operation.
struct Services {
    PlayPublisher::KeySource keys;
    QUrl apiBase = defaultBaseURL();
    std::shared_ptr<CancellationToken> cancellation;
    PlayEditGate *gate = nullptr; // the process's gate when not set
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    // The requests' time-outs and the waits before a retry run on these; Qt's own when not set.
    std::shared_ptr<Timers> timers;
    std::shared_ptr<Timers> retryTimers;

    PlayEditGate &editGate() const { return gate ? *gate : PlayEditGate::shared(); }
    bool isCancelled() const { return cancellation && cancellation->isCancelled(); }
    // Throws CancellationError once the operation was cancelled.
    void checkCancellation() const;
};

// A variable path component that can add no segment, parameter, query or fragment.
QString pathComponent(const QString &text);
QUrl editsURL(const QUrl &base, const QString &packageName);
QUrl editURL(const QUrl &base, const QString &packageName, const QString &editID);
QUrl editResourceURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &suffix);
QUrl editItemURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &suffix,
                 const QString &item);
QUrl bundlesURL(const QUrl &base, const QString &packageName, const QString &editID);
QUrl apksURL(const QUrl &base, const QString &packageName, const QString &editID);
QUrl detailsURL(const QUrl &base, const QString &packageName, const QString &editID);
QUrl commitURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &inReviewBehavior,
               bool changesNotSentForReview);
QUrl reviewsURL(const QUrl &base, const QString &packageName, int pageSize, const std::optional<QString> &pageToken);
QUrl replyURL(const QUrl &base, const QString &packageName, const QString &reviewID);
QUrl dataSafetyURL(const QUrl &base, const QString &packageName);
// The images of one listing: all of a type, one of them, and the upload address of the type.
QUrl imagesURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &language,
               PlayStoreImageType type);
QUrl imageURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &language,
              PlayStoreImageType type, const QString &imageID);
QUrl imageUploadURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &language,
                    PlayStoreImageType type);

// The store window's edits are the publisher's: opened, checked for expiry and committed alike.
using OpenEdit = PlayPublisher::OpenedEdit;

// The key of the configuration: its key-vault entry when that names a Google service account,
// else its key file, read again on every call.
GoogleServiceAccount serviceAccountKey(const PlayPublishConfig &config, const PlayPublisher::KeySource &keys);
// Nothing is sent before the key is loaded; a missing key file is an InputError with its problem.
std::shared_ptr<PlayHTTP> makeHTTP(const PlayPublishConfig &config, const Services &services);

// Request bodies: JSON objects, written compact with sorted keys and "/" unescaped.
QJsonObject listingBody(const QString &language, const QMap<PlayStoreField, QString> &texts);
QJsonObject releaseBody(const PlayStoreReleaseDraft &draft);
QJsonObject trackConfigBody(const QString &track, const QString &type, const QString &formFactor);
QByteArray jsonBytes(const QJsonObject &object);

QByteArray imageContentType(const QString &path);
// The characters a reply shows as Google Play counts them: with its HTML tags taken out, and
// everything else, a "<" that opens no tag included, counted as user-perceived characters.
int visibleLength(const QString &text);
// The longest review reply Google takes, counted as visibleLength counts.
inline constexpr int replyLimit = 350;
// Why Google would refuse the text before it is sent: a listing field over its limit (counted
// in user-perceived characters, markup included), a reply over replyLimit. Nothing when it fits.
std::optional<QString> listingTextProblem(const QString &language, PlayStoreField field, const QString &text);
std::optional<QString> replyTextProblem(const QString &text);
// The preferred language first, the rest in plain string order.
std::function<bool(const PlayStoreListing &, const PlayStoreListing &)> listingOrder(const QString &preferredLanguage);

} // namespace PlayStoreClient

class PlayStoreUploadTracker {
public:
    using Report = std::function<void(const PlayStoreUploadProgress &)>;
    PlayStoreUploadTracker(const QStringList &paths, Report report);

    void progress(qint64 sentOfCurrentFile);
    void fileFinished(qint64 size);

private:
    double fractionFor(qint64 bytes) const;

    std::mutex m_lock;
    int m_total = 0;
    qint64 m_totalBytes = 0;
    Report m_report;
    int m_done = 0;
    qint64 m_finishedBytes = 0;
    double m_lastFraction = 0;
};

enum class PlayStoreCommitResult { sentForReview, notSentForReview, playHeldReview };

// A step of an apply failed after the languages in appliedLanguages were written into the edit;
// the edit was not committed.
class PlayStoreApplyError : public DovenrikError {
public:
    PlayStoreApplyError(QStringList appliedLanguages, QString failedItem, std::exception_ptr underlying,
                        bool failedAtImage);
    const QStringList &appliedLanguages() const { return m_applied; }
    const QString &failedItem() const { return m_failedItem; }
    std::exception_ptr underlying() const { return m_underlying; }
    bool failedAtImage() const { return m_failedAtImage; }

private:
    QStringList m_applied;
    QString m_failedItem;
    std::exception_ptr m_underlying;
    bool m_failedAtImage;
};

namespace PlayAPI {

// Bad input of a store-console operation, with its own sentence.
class InputError : public DovenrikError {
public:
    enum class Kind { missingPackage, missingTrackName, message };
    static InputError missingPackage();
    static InputError missingTrackName();
    static InputError message(const QString &text) { return InputError(Kind::message, text); }
    Kind kind() const { return m_kind; }

private:
    InputError(Kind kind, QString text) : DovenrikError(std::move(text)), m_kind(kind) {}
    Kind m_kind;
};

// The edit session's failures are the publisher's; the store window words them itself.
using SessionError = PlayPublisher::SessionError;

QString apiErrorMessage(const PlayAPIError &error);
QString sessionErrorMessage(const SessionError &error);
QString networkErrorMessage(const WebRequest::WebError &error);
// The one sentence shown for any failure of a store-console operation, the key check or the
// Play window; never fails.
QString userMessage(const std::exception &error);
// The same for a failure caught with catch (...).
QString userMessage(const std::exception_ptr &failure);

} // namespace PlayAPI
