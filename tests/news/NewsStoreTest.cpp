#include "NewsTestSupport.h"

#include "news/NewsDownload.h"
#include "news/NewsStore.h"
#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace NewsTest;

namespace {

class NewsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    std::unique_ptr<Defaults> defaults = std::make_unique<Defaults>(temp.filePath(QStringLiteral("settings.json")));
    HeldFetch fetch;
    FixedClock clock;
    QString cache = temp.filePath(QStringLiteral("support/Dovenrik/news.json"));

    std::unique_ptr<NewsStore> makeStore(const QString &version = QStringLiteral("2.3.0"), bool withCache = true) {
        return std::make_unique<NewsStore>(*defaults, withCache ? std::optional<QString>(cache) : std::nullopt,
                                           fetch.function(), clock.function(), version,
                                           QUrl(QStringLiteral("https://news.example.com/feed.json")));
    }

    // Starts a refresh, answers it with bytes (or a failure) and waits until it has ended.
    void refreshWith(NewsStore &store, const std::optional<QByteArray> &bytes) {
        store.refresh();
        ASSERT_TRUE(fetch.pending);
        bytes ? fetch.succeed(*bytes) : fetch.fail();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return store.state() != NewsStore::LoadState::loading; }));
    }

    void restart() { defaults = std::make_unique<Defaults>(temp.filePath(QStringLiteral("settings.json"))); }
};

} // namespace

TEST_F(NewsStoreTest, FirstStartDownloadsAndKeepsTheDocumentAcrossARestart) {
    auto store = makeStore();
    EXPECT_TRUE(store->feed().isEmpty());
    EXPECT_EQ(store->state(), NewsStore::LoadState::idle);
    EXPECT_TRUE(store->autoFetch());
    EXPECT_FALSE(store->lastFetched().has_value());

    store->refreshIfDue();
    ASSERT_TRUE(fetch.pending) << "nothing stored: a download is due";
    EXPECT_EQ(fetch.lastURL, QUrl(QStringLiteral("https://news.example.com/feed.json")));
    EXPECT_EQ(store->state(), NewsStore::LoadState::loading);
    const QByteArray bytes = document({notice(QStringLiteral("a"), QStringLiteral("2025-02-20"))});
    fetch.succeed(bytes);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return store->state() == NewsStore::LoadState::idle; }));
    EXPECT_EQ(store->feed().items().size(), 1);
    EXPECT_EQ(store->lastFetched(), *clock.time);
    EXPECT_EQ(TestSupport::readFile(cache), bytes) << "the cache holds the bytes as received";

    restart();
    auto again = makeStore();
    EXPECT_EQ(again->feed(), store->feed()) << "the cache is shown at once after a restart";
    EXPECT_EQ(again->lastFetched(), *clock.time);
    EXPECT_EQ(again->state(), NewsStore::LoadState::idle);
}

TEST_F(NewsStoreTest, ADownloadIsDueSixHoursAfterTheLastAndOnlyWhenAutomaticFetchingIsOn) {
    auto store = makeStore();
    refreshWith(*store, document({}));
    EXPECT_EQ(fetch.calls, 1);

    *clock.time = clock.time->addSecs(6 * 3600 - 60);
    store->refreshIfDue();
    EXPECT_EQ(fetch.calls, 1) << "5 h 59 min is not due";
    *clock.time = clock.time->addSecs(60);
    store->refreshIfDue();
    EXPECT_EQ(fetch.calls, 2) << "exactly 6 h is due";
    fetch.succeed(document({}));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return store->state() == NewsStore::LoadState::idle; }));

    *clock.time = clock.time->addSecs(-3600 * 24);
    store->refreshIfDue();
    EXPECT_EQ(fetch.calls, 2) << "a last fetch in the future is never due";

    defaults->setBoolean(QStringLiteral("Dovenrik.news.autoFetch"), false);
    *clock.time = clock.time->addSecs(3600 * 48);
    store->refreshIfDue();
    EXPECT_EQ(fetch.calls, 2);
    store->refresh();
    EXPECT_EQ(fetch.calls, 3) << "a refresh asked for runs whatever the setting";
    fetch.succeed(document({}));
}

TEST_F(NewsStoreTest, ASecondRefreshWhileOneRunsReturnsAtOnce) {
    auto store = makeStore();
    store->refresh();
    ASSERT_TRUE(fetch.pending);
    bool secondEnded = false;
    [](NewsStore *s, bool *ended) -> QCoro::Task<void> {
        co_await s->refresh();
        *ended = true;
    }(store.get(), &secondEnded);
    EXPECT_TRUE(secondEnded);
    EXPECT_EQ(fetch.calls, 1);
    EXPECT_EQ(store->state(), NewsStore::LoadState::loading);
    fetch.succeed(document({}));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return store->state() == NewsStore::LoadState::idle; }));
}

TEST_F(NewsStoreTest, AFailedOrUnreadableDownloadChangesNothingButTheState) {
    auto store = makeStore();
    const QByteArray good = document({notice(QStringLiteral("a"), QStringLiteral("2025-02-20"))});
    refreshWith(*store, good);
    const NewsFeed before = store->feed();
    const auto fetchedAt = store->lastFetched();
    *clock.time = clock.time->addDays(1);

    const struct {
        const char *name;
        std::optional<QByteArray> answer;
    } failures[] = {
        {"transport failure", std::nullopt},
        {"not JSON", QByteArray("<html>")},
        {"a newer format", QByteArray(R"({"version": 2, "items": []})")},
    };
    for (const auto &f : failures) {
        refreshWith(*store, f.answer);
        EXPECT_EQ(store->state(), NewsStore::LoadState::failed) << f.name;
        EXPECT_EQ(store->feed(), before) << f.name;
        EXPECT_EQ(store->lastFetched(), fetchedAt) << f.name;
        EXPECT_EQ(TestSupport::readFile(cache), good) << f.name;
    }
    store->refreshIfDue();
    EXPECT_TRUE(fetch.pending) << "the last fetch time stayed, so the next call tries again";
    fetch.succeed(good);
}

TEST_F(NewsStoreTest, ACorruptCacheGivesAnEmptyIdleStore) {
    TestSupport::writeFile(cache, "{\"items\": [");
    auto store = makeStore();
    EXPECT_TRUE(store->feed().isEmpty());
    EXPECT_EQ(store->state(), NewsStore::LoadState::idle);
    auto noCache = makeStore(QStringLiteral("2.3.0"), false);
    refreshWith(*noCache, document({}));
    EXPECT_EQ(TestSupport::readFile(cache), QByteArray("{\"items\": [")) << "a store without a cache writes none";
}

TEST_F(NewsStoreTest, UnreadRuleCountsAndMarking) {
    const QByteArray bytes = document({
        notice(QStringLiteral("both"), QStringLiteral("2025-02-20")),
        notice(QStringLiteral("ios60"), QStringLiteral("2024-12-31"), QJsonArray{QStringLiteral("ios")}),
        notice(QStringLiteral("ios61"), QStringLiteral("2024-12-30"), QJsonArray{QStringLiteral("ios")}),
        notice(QStringLiteral("future"), QStringLiteral("2025-04-01"), QJsonArray{QStringLiteral("android")}),
        releaseNote(QStringLiteral("r230"), QStringLiteral("2.3.0"), QStringLiteral("2025-01-01")),
        releaseNote(QStringLiteral("r229"), QStringLiteral("2.2.9"), QStringLiteral("2025-01-01")),
        releaseNote(QStringLiteral("r231"), QStringLiteral("2.3.1"), QStringLiteral("2024-01-01")),
    });
    auto store = makeStore();
    refreshWith(*store, bytes);
    QStringList unread;
    for (const NewsItem &item : store->feed().items())
        if (store->isUnread(item))
            unread << item.id;
    unread.sort();
    EXPECT_EQ(unread, (QStringList{QStringLiteral("both"), QStringLiteral("future"), QStringLiteral("ios60"), QStringLiteral("r231")}));
    EXPECT_EQ(store->unreadCount(NewsChannel::ios), 2);
    EXPECT_EQ(store->unreadCount(NewsChannel::android), 2);
    EXPECT_EQ(store->unreadCount(NewsChannel::dovenrik), 1);
    EXPECT_EQ(store->unreadCount(), 4) << "a notice of both platforms counts once in the total";

    QSignalSpy changes(store.get(), &NewsStore::readIDsChanged);
    store->markAllRead(NewsChannel::ios);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(store->unreadCount(NewsChannel::ios), 0);
    EXPECT_EQ(store->unreadCount(NewsChannel::android), 1) << "marking iOS read also clears the shared notice";
    QStringList stored = defaults->stringList(QStringLiteral("Dovenrik.news.readIDs"));
    stored.sort();
    EXPECT_EQ(stored, (QStringList{QStringLiteral("both"), QStringLiteral("ios60"), QStringLiteral("ios61")}));

    QFile::remove(defaults->filePath());
    store->markAllRead(NewsChannel::ios);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_FALSE(QFile::exists(defaults->filePath())) << "marking a channel that is all read writes nothing";

    auto unversioned = makeStore(QStringLiteral("0"));
    EXPECT_TRUE(unversioned->isUnread(unversioned->feed().items(NewsChannel::dovenrik).constFirst()));
}

TEST_F(NewsStoreTest, ADownloadPrunesReadIdsOfItemsThatLeftTheFeed) {
    auto store = makeStore();
    refreshWith(*store, document({notice(QStringLiteral("a"), QStringLiteral("2025-02-20")),
                                  notice(QStringLiteral("b"), QStringLiteral("2025-02-21"))}));
    store->markAllRead(NewsChannel::ios);
    refreshWith(*store, document({notice(QStringLiteral("b"), QStringLiteral("2025-02-21"))}));
    EXPECT_EQ(store->readIDs(), QSet<QString>{QStringLiteral("b")});
    EXPECT_EQ(defaults->stringList(QStringLiteral("Dovenrik.news.readIDs")), QStringList{QStringLiteral("b")});
    refreshWith(*store, document({notice(QStringLiteral("a"), QStringLiteral("2025-02-20")),
                                  notice(QStringLiteral("b"), QStringLiteral("2025-02-21"))}));
    EXPECT_EQ(store->unreadCount(NewsChannel::ios), 1) << "an item that comes back is unread again";
}

TEST_F(NewsStoreTest, StoredValuesOfTheWrongTypeReadAsNone) {
    defaults->setValue(QStringLiteral("Dovenrik.news.readIDs"), QJsonArray{QStringLiteral("a"), 3});
    defaults->setValue(QStringLiteral("Dovenrik.news.lastFetch"), QStringLiteral("yesterday"));
    defaults->setValue(QStringLiteral("Dovenrik.news.autoFetch"), QStringLiteral("no"));
    auto store = makeStore();
    EXPECT_TRUE(store->readIDs().isEmpty());
    EXPECT_FALSE(store->lastFetched().has_value());
    EXPECT_TRUE(store->autoFetch());
}
