#pragma once

#include "base/DovenrikError.h"
#include "play/PlayUploadResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>

// The texts the Google Play publisher gives the job log and the job queue. The publication
// itself (edits, upload, commit) is not part of the program yet.
namespace PlayPublisher {

// Publishing input that cannot be used. The message case carries a ready sentence (the first
// problem of the Play settings) and shows it unchanged.
class InputError : public DovenrikError {
public:
    enum class Kind { message, fileNotFound, fileUnreadable, packageNameMissing, trackMissing };

    static InputError message(const QString &text) { return InputError(Kind::message, text); }
    static InputError fileNotFound(const QString &path);
    static InputError fileUnreadable(const QString &path);
    static InputError packageNameMissing();
    static InputError trackMissing();

    Kind kind() const { return m_kind; }

private:
    InputError(Kind kind, QString text) : DovenrikError(std::move(text)), m_kind(kind) {}
    Kind m_kind;
};

// The lines of text, each at most width characters (grapheme clusters): known line openings
// ("· ", "※ ", "✅ " …) stay on the first line and set the opening of the continuation lines;
// breaks fall on plain blanks, and a word longer than a line is cut hard.
QStringList wrapLogText(const QString &text, int width);

// The one-line text of a failed Play step, for the job's upload summary.
QString failureSummary(const std::exception &error, const QString &track);

} // namespace PlayPublisher

// Failures of a Google Play request. The job engine tells the track and cancel cases apart; the
// request layer answers with an API error (Google's status and message) or an unreadable answer.
class PlayAPIError : public DovenrikError {
public:
    enum class Kind { trackNotFound, cancelled, api, decoding };

    static PlayAPIError trackNotFound(const QStringList &available);
    static PlayAPIError cancelled();
    static PlayAPIError api(int status, const QString &statusText, const QString &message);
    static PlayAPIError decoding(const QString &text);
    // Google's error body {"error":{"code","status","message"}}; the status alone when unreadable.
    static PlayAPIError fromBody(int status, const QByteArray &body);

    Kind kind() const { return m_kind; }
    const QStringList &available() const { return m_available; }
    int status() const { return m_status; }
    const QString &statusText() const { return m_statusText; }
    const QString &apiMessage() const { return m_apiMessage; }

private:
    PlayAPIError(Kind kind, QString text, QStringList available = {})
        : DovenrikError(std::move(text)), m_kind(kind), m_available(std::move(available)) {}
    Kind m_kind;
    QStringList m_available;
    int m_status = 0;
    QString m_statusText;
    QString m_apiMessage;
};

