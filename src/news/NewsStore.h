#pragma once

#include "news/NewsFeed.h"
#include "platform/Setting.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace NewsSettings {
// Whether the news are fetched without being asked (at start and every six hours); on unless a
// false is stored. The settings window switches it.
inline constexpr BoolSetting autoFetch{"Dovenrik.news.autoFetch", true};
} // namespace NewsSettings

// The news of the program: the cached document at once after start, a fresh download when one is
// due or asked for, the ids of the items the user has seen, and the unread counts. Lives on the
// main thread; only the download itself is awaited.
class NewsStore : public QObject {
    Q_OBJECT
public:
    enum class LoadState { idle, loading, failed };

    // Downloads one document; throws on any failure.
    using Fetch = std::function<QCoro::Task<QByteArray>(QUrl)>;
    using Clock = std::function<QDateTime()>;

    static constexpr qint64 refreshIntervalSeconds = 6 * 60 * 60;

    // Loads the read ids, the last fetch time and the cache file (when cachePath is set) at once.
    NewsStore(Defaults &defaults, std::optional<QString> cachePath, Fetch fetch, Clock now, QString appVersion,
              QUrl feedURL, QObject *parent = nullptr);

    // The production pieces: news.json in the application folder, the news download, the
    // system clock and the running version ("0" when the program has none).
    static std::optional<QString> defaultCachePath();
    static Fetch defaultFetch();
    static QString defaultAppVersion();

    const NewsFeed &feed() const { return m_feed; }
    LoadState state() const { return m_state; }
    const std::optional<QDateTime> &lastFetched() const { return m_lastFetched; }
    const QSet<QString> &readIDs() const { return m_readIDs; }
    const QString &appVersion() const { return m_appVersion; }
    const QUrl &feedURL() const { return m_feedURL; }
    // False for a build made without a feed address and no address set: its stand-in names a
    // host under ".invalid", which never exists, so nothing is fetched and the page says so.
    bool hasFeedAddress() const;
    const std::optional<QString> &cachePath() const { return m_cachePath; }
    QDateTime now() const { return m_now(); }

    // NewsSettings::autoFetch as stored now.
    bool autoFetch() const;

    // Downloads when automatic fetching is on and the last download is six hours old or more.
    QCoro::Task<void> refreshIfDue();
    // Downloads now unless a download runs; returns when it has ended, never throws.
    QCoro::Task<void> refresh();

    bool isUnread(const NewsItem &item) const;
    int unreadCount() const;
    int unreadCount(NewsChannel channel) const;
    void markAllRead(NewsChannel channel);

signals:
    void feedChanged();
    void stateChanged();
    void lastFetchedChanged();
    void readIDsChanged();
    // Any change that can move a count: the feed or the read ids.
    void unreadCountChanged();

private:
    void setState(LoadState state);
    void pruneReadIDs();
    void saveReadIDs();
    void loadCache();

    Defaults &m_defaults;
    std::optional<QString> m_cachePath;
    Fetch m_fetch;
    Clock m_now;
    QString m_appVersion;
    QUrl m_feedURL;
    NewsFeed m_feed;
    LoadState m_state = LoadState::idle;
    std::optional<QDateTime> m_lastFetched;
    QSet<QString> m_readIDs;
};
