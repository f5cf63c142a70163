#include "news/NewsStore.h"

#include "news/NewsDownload.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/Defaults.h"
#include "platform/GuiThread.h"
#include "platform/IsoDate.h"
#include "platform/ResultGuard.h"
#include "platform/SystemErrorText.h"
#include "platform/UnreadableFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>

namespace {
const QString readIDsKey = QStringLiteral("Dovenrik.news.readIDs");
const QString lastFetchKey = QStringLiteral("Dovenrik.news.lastFetch");

// A cache larger than any document the download accepts is not ours to read.
constexpr qint64 maximumCacheSize = NewsDownload::maximumBodySize;
} // namespace

NewsStore::NewsStore(Defaults &defaults, std::optional<QString> cachePath, Fetch fetch, Clock now, QString appVersion,
                     QUrl feedURL, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_cachePath(std::move(cachePath)), m_fetch(std::move(fetch)),
      m_now(std::move(now)), m_appVersion(std::move(appVersion)), m_feedURL(std::move(feedURL)) {
    // Only an array of strings is a set of read ids; anything else reads as none.
    const QJsonValue stored = m_defaults.value(readIDsKey);
    if (stored.isArray()) {
        const QJsonArray array = stored.toArray();
        if (std::all_of(array.begin(), array.end(), [](const QJsonValue &v) { return v.isString(); }))
            for (const QJsonValue &v : array)
                m_readIDs.insert(v.toString());
    }
    if (const auto fetched = IsoDate::fromJson(m_defaults.value(lastFetchKey)))
        m_lastFetched = IsoDate::toDateTime(*fetched);
    loadCache();
}

std::optional<QString> NewsStore::defaultCachePath() {
    const QString folder = AppPaths::applicationSupport();
    if (folder.isEmpty())
        return std::nullopt;
    return QDir(folder).filePath(QStringLiteral("news.json"));
}

NewsStore::Fetch NewsStore::defaultFetch() {
    return [](QUrl url) { return NewsDownload::fetch(std::move(url)); };
}

QString NewsStore::defaultAppVersion() {
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("0") : version;
}

void NewsStore::loadCache() {
    if (!m_cachePath)
        return;
    QFile file(*m_cachePath);
    if (!file.open(QIODevice::ReadOnly)) {
        // There but not readable: never written over (AtomicFile), and the window names it.
        if (file.exists())
            UnreadableFiles::instance().note(tr("소식"), *m_cachePath, SystemErrorText::describe(file));
        return;
    }
    if (file.size() > maximumCacheSize)
        return;
    try {
        m_feed = NewsFeed::decode(file.readAll());
    } catch (const NewsFeed::DecodeError &) {
        // A damaged cache is replaced by the next good download.
    }
}

bool NewsStore::autoFetch() const { return NewsSettings::autoFetch.read(m_defaults); }

QCoro::Task<void> NewsStore::refreshIfDue() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (!autoFetch())
        co_return;
    // A last fetch in the future never makes a download due.
    if (m_lastFetched && m_lastFetched->secsTo(m_now()) < refreshIntervalSeconds)
        co_return;
    co_await refresh();
}

bool NewsStore::hasFeedAddress() const {
    const QString host = m_feedURL.host();
    return m_feedURL.isValid() && !host.isEmpty() && host != QLatin1String("invalid")
           && !host.endsWith(QLatin1String(".invalid"));
}

QCoro::Task<void> NewsStore::refresh() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_state == LoadState::loading)
        co_return;
    if (!hasFeedAddress()) {
        setState(LoadState::failed);
        co_return;
    }
    setState(LoadState::loading);
    const ResultGuard guard(this);
    const QUrl url = m_feedURL;
    const Fetch fetch = m_fetch;
    QByteArray bytes;
    bool fetched = false;
    try {
        bytes = co_await fetch(url);
        fetched = true;
    } catch (...) {
        // The reason is not kept: the page only tells a failed download from a good one.
    }
    if (!guard.stillCurrent())
        co_return;
    if (!fetched) {
        setState(LoadState::failed);
        co_return;
    }
    NewsFeed feed;
    try {
        feed = NewsFeed::decode(bytes);
    } catch (const NewsFeed::DecodeError &) {
        // A document that does not read never replaces the list, the cache or the fetch time.
        setState(LoadState::failed);
        co_return;
    }

    const bool feedChangedNow = !(feed == m_feed);
    m_feed = std::move(feed);
    if (feedChangedNow) {
        emit feedChanged();
        emit unreadCountChanged();
    }
    m_lastFetched = m_now();
    emit lastFetchedChanged();
    // The stored time goes with the cache it dates: after a cache that could not be written, the
    // next start would show the older list under the newer time and not fetch for six hours.
    bool cached = true;
    if (m_cachePath) {
        QDir().mkpath(QFileInfo(*m_cachePath).absolutePath());
        cached = AtomicFile::write(*m_cachePath, bytes);
    }
    if (cached)
        m_defaults.setString(lastFetchKey, IsoDate::format(IsoDate::fromDateTime(*m_lastFetched)));
    pruneReadIDs();
    setState(LoadState::idle);
}

void NewsStore::setState(LoadState state) {
    m_state = state;
    emit stateChanged();
}

bool NewsStore::isUnread(const NewsItem &item) const {
    if (m_readIDs.contains(item.id))
        return false;
    if (item.version)
        return NewsFeed::compareVersions(*item.version, m_appVersion) == 1;
    const CalendarDay today = CalendarDay::fromDate(m_now());
    // Later than today counts too: the difference is then negative.
    return item.published.date().secsTo(today.date()) / 86400 <= NewsFeed::freshDays;
}

int NewsStore::unreadCount() const {
    return int(std::count_if(m_feed.items().begin(), m_feed.items().end(), [this](const NewsItem &i) { return isUnread(i); }));
}

int NewsStore::unreadCount(NewsChannel channel) const {
    const QList<NewsItem> items = m_feed.items(channel);
    return int(std::count_if(items.begin(), items.end(), [this](const NewsItem &i) { return isUnread(i); }));
}

void NewsStore::markAllRead(NewsChannel channel) {
    DOVENRIK_ASSERT_GUI_THREAD();
    QSet<QString> ids;
    for (const NewsItem &item : m_feed.items(channel))
        ids.insert(item.id);
    if (m_readIDs.contains(ids))
        return;
    m_readIDs.unite(ids);
    saveReadIDs();
    emit readIDsChanged();
    emit unreadCountChanged();
}

void NewsStore::pruneReadIDs() {
    QSet<QString> present;
    for (const NewsItem &item : m_feed.items())
        present.insert(item.id);
    const QSet<QString> kept = QSet<QString>(m_readIDs).intersect(present);
    if (kept == m_readIDs)
        return;
    m_readIDs = kept;
    saveReadIDs();
    emit readIDsChanged();
    emit unreadCountChanged();
}

void NewsStore::saveReadIDs() {
    QStringList ids(m_readIDs.begin(), m_readIDs.end());
    ids.sort();
    m_defaults.setStringList(readIDsKey, ids);
}
