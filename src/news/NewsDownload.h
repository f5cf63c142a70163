#pragma once

#include "base/DovenrikError.h"

#include <QByteArray>
#include <QUrl>

#include <QCoro/QCoroTask>

class Defaults;

// The one web request of the news feed: a plain GET of the document through the program's web
// request layer (https, or http to this machine; redirects only within the same server). It keeps
// nothing between calls (no cache, cookies or credentials), gives up after 15 s, takes only
// status 200, and refuses bodies larger than the feed can reasonably be.
namespace NewsDownload {

class Error : public DovenrikError {
public:
    enum class Kind { badServerResponse, timedOut, tooLarge, refusedAddress, transport };
    Error(Kind kind, QString message) : DovenrikError(std::move(message)), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

inline constexpr int timeoutMs = 15 * 1000;
inline constexpr qint64 maximumBodySize = 4LL * 1024 * 1024;
// The setting that points the program at another feed (a staging server, a local test feed).
inline constexpr const char *feedURLKey = "Dovenrik.news.feedURL";

// The endpoint: the setting when it holds an allowed address, else the one this build was made with.
QUrl feedURL(const Defaults &defaults);
QUrl builtInFeedURL();

// The body of a status-200 answer; throws Error (a refused address or redirect, time-outs,
// other statuses, transport failures each with their own kind).
QCoro::Task<QByteArray> fetch(QUrl url, int timeout = timeoutMs);

} // namespace NewsDownload
