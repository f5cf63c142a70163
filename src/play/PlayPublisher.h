#pragma once

#include "base/DovenrikError.h"
#include "play/PlayUploadResult.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

// The errors of the Google Play publisher and the texts it gives the job log and the job queue.
namespace PlayPublisher {

// Publishing input that cannot be used. The message case carries a ready sentence (the first
// problem of the Play settings) and shows it unchanged.
class InputError : public DovenrikError {
public:
    enum class Kind { message, fileNotFound, fileUnreadable, packageNameMissing, trackMissing };

    static InputError message(const StoredText &text) { return InputError(Kind::message, text); }
    static InputError fileNotFound(const QString &path);
    static InputError fileUnreadable(const QString &path);
    static InputError packageNameMissing();
    static InputError trackMissing();

    Kind kind() const { return m_kind; }

private:
    InputError(Kind kind, StoredText text) : DovenrikError(std::move(text)), m_kind(kind) {}
    Kind m_kind;
};

// What went wrong with the publisher's edit session.
class SessionError : public DovenrikError {
public:
    enum class Kind { editExpired, commitUnknown, gateBusy };

    static SessionError editExpired(const QDateTime &expiredAt);
    // The commit was sent but its answer never came: it may have been applied.
    // detail is kept as what it says: a server's words verbatim, ours as the text they are.
    static SessionError commitUnknown(const StoredText &detail);
    static SessionError gateBusy();

    Kind kind() const { return m_kind; }
    const QDateTime &expiredAt() const { return m_expiredAt; }
    QString detail() const { return m_detail.text(); }
    const StoredText &storedDetail() const { return m_detail; }

private:
    SessionError(Kind kind, StoredText text) : DovenrikError(std::move(text)), m_kind(kind) {}
    Kind m_kind;
    QDateTime m_expiredAt;
    StoredText m_detail;
};

// A line for the job's log: the program's own kept as what it says, a server's words verbatim.
using LogSink = std::function<void(const StoredText &line)>;

// The lines of text, each at most width characters (grapheme clusters): known line openings
// ("· ", "※ ", "✅ " …) stay on the first line and set the opening of the continuation lines;
// breaks fall on plain blanks, and a word longer than a line is cut hard.
QStringList wrapLogText(const QString &text, int width);
// The text itself as one line when its words of the moment fit in width; else those words as
// wrapLogText cuts them, each line only words (a piece of a sentence has no text of its own to
// be shown in another language).
QList<StoredText> logLines(const StoredText &text, int width);

// The one-line text of a failed Play step, for the job's upload summary, which words it when shown.
StoredText failureSummary(const std::exception &error, const QString &track);

// Hands the sink the text's logLines at 90 columns, one line per call.
void log(const StoredText &text, const LogSink &sink);

enum class FailureMode { publish, trackList };
// The job-log lines of a failure, as logLines gives them at 90 columns.
QList<StoredText> failureLines(const std::exception &error, const QString &track, FailureMode mode);

} // namespace PlayPublisher

// Failures of a Google Play request. The job engine tells the track and cancel cases apart; the
// request layer answers with an API error (Google's status and message) or an unreadable answer.
class PlayAPIError : public DovenrikError {
public:
    enum class Kind { trackNotFound, cancelled, api, decoding };

    static PlayAPIError trackNotFound(const QStringList &available);
    static PlayAPIError cancelled();
    static PlayAPIError api(int status, const QString &statusText, const QString &message);
    static PlayAPIError decoding(const StoredText &text);
    // Google's error body {"error":{"code","status","message"}}; without one, the HTTP status and
    // the body's first 300 characters as the message.
    static PlayAPIError fromBody(int status, const QByteArray &body);
    // The same error with the advice its request knows better than the message's phrases do
    // (what a 409 means for this request; what was really tried before a refusal).
    PlayAPIError withHint(const StoredText &hint) const;

    Kind kind() const { return m_kind; }
    const QStringList &available() const { return m_available; }
    int status() const { return m_status; }
    const QString &statusText() const { return m_statusText; }
    const QString &apiMessage() const { return m_apiMessage; }
    // The advice after "※": the request's own, else the hint table's for the message and status.
    std::optional<QString> hint() const { return m_hint ? std::optional(m_hint->text()) : std::nullopt; }
    const std::optional<StoredText> &storedHint() const { return m_hint; }
    // The text after "Google Play API 응답을 해석하지 못했습니다: " of a decoding error.
    QString detail() const { return m_detail.text(); }
    const StoredText &storedDetail() const { return m_detail; }

private:
    PlayAPIError(Kind kind, StoredText text, QStringList available = {})
        : DovenrikError(std::move(text)), m_kind(kind), m_available(std::move(available)) {}
    Kind m_kind;
    QStringList m_available;
    int m_status = 0;
    QString m_statusText;
    QString m_apiMessage;
    StoredText m_detail;
    std::optional<StoredText> m_hint;
};

namespace PlayAPI {
// Advice for the server messages and statuses users meet most; the message rules win.
std::optional<StoredText> googleErrorHint(int code, const QString &status, const QString &message);
// The retry text for throttling and concurrent edits, when no hint explains the error already.
std::optional<QString> concurrencyMessage(int code, const QString &status, const QString &message);
// "yyyy-MM-dd HH:mm:ss" in the machine's time zone.
QString logTimestamp(const QDateTime &date);
} // namespace PlayAPI

