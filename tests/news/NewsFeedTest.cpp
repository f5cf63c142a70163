#include "news/NewsFeed.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A valid notice; tests change one key at a time.
QJsonObject entry(const QString &id, const QString &published = QStringLiteral("2025-03-01")) {
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("published"), published},
                       {QStringLiteral("url"), QStringLiteral("https://example.com/") + id},
                       {QStringLiteral("title"), QJsonObject{{QStringLiteral("en"), QStringLiteral("Title ") + id}}}};
}

QJsonObject release(const QString &id, const QString &version) {
    QJsonObject o = entry(id);
    o.insert(QStringLiteral("platforms"), QJsonArray{QStringLiteral("dovenrik")});
    o.insert(QStringLiteral("version"), version);
    return o;
}

QByteArray feedBytes(const QJsonArray &items) {
    return QJsonDocument(QJsonObject{{QStringLiteral("items"), items}}).toJson();
}

QStringList ids(const QList<NewsItem> &items) {
    QStringList out;
    for (const NewsItem &item : items)
        out << item.id;
    return out;
}

QStringList decodedIDs(const QJsonArray &items) { return ids(NewsFeed::decode(feedBytes(items)).items()); }

std::optional<NewsFeed::DecodeError> refusal(const QByteArray &bytes) {
    try {
        NewsFeed::decode(bytes);
    } catch (const NewsFeed::DecodeError &error) {
        return error;
    }
    return std::nullopt;
}

QJsonObject with(QJsonObject o, const char *key, const QJsonValue &value) {
    o.insert(QLatin1String(key), value);
    return o;
}

} // namespace

TEST(NewsFeedDocument, VersionAndShapeDecideWhetherTheDocumentIsRead) {
    using Kind = NewsFeed::DecodeError::Kind;
    const struct {
        const char *json;
        std::optional<Kind> kind;
        qint64 version;
    } cases[] = {
        {R"({"items": []})", std::nullopt, 0},
        {R"({"version": 1, "items": []})", std::nullopt, 0},
        {R"({"version": 0, "items": []})", std::nullopt, 0},
        {R"({"version": -3, "items": []})", std::nullopt, 0},
        {R"({"version": null, "items": []})", std::nullopt, 0},
        {R"({"version": 2, "items": []})", Kind::unsupportedVersion, 2},
        {R"({"version": 7, "items": [{"id": "x"}]})", Kind::unsupportedVersion, 7},
        {R"({"version": "1", "items": []})", Kind::malformed, 0},
        {R"({"version": 1.5, "items": []})", Kind::malformed, 0},
        {R"({})", Kind::malformed, 0},
        {R"({"items": {}})", Kind::malformed, 0},
        {R"({"items": null})", Kind::malformed, 0},
        {R"([])", Kind::malformed, 0},
        {R"(not json)", Kind::malformed, 0},
        {R"({"version": 2})", Kind::malformed, 0},
    };
    for (const auto &c : cases) {
        const auto error = refusal(QByteArray(c.json));
        if (!c.kind) {
            EXPECT_FALSE(error.has_value()) << c.json;
            continue;
        }
        ASSERT_TRUE(error.has_value()) << c.json;
        EXPECT_EQ(error->kind, *c.kind) << c.json;
        if (*c.kind == Kind::unsupportedVersion) {
            EXPECT_EQ(error->version, c.version) << c.json;
        }
    }
}

TEST(NewsFeedDocument, BadEntriesAreSkippedWhileTheirNeighboursStay) {
    const struct {
        const char *name;
        QJsonValue entry;
    } bad[] = {
        {"id is a number", with(entry(QStringLiteral("x")), "id", 5)},
        {"id is blank", with(entry(QStringLiteral("x")), "id", QStringLiteral(" \n\t "))},
        {"no id", [] { QJsonObject o = entry(QStringLiteral("x")); o.remove(QStringLiteral("id")); return o; }()},
        {"platforms is a string", with(entry(QStringLiteral("x")), "platforms", QStringLiteral("ios"))},
        {"title maps to a number", with(entry(QStringLiteral("x")), "title", QJsonObject{{QStringLiteral("en"), 3}})},
        {"title only blank", with(entry(QStringLiteral("x")), "title", QJsonObject{{QStringLiteral("en"), QStringLiteral("  ")}})},
        {"no title", [] { QJsonObject o = entry(QStringLiteral("x")); o.remove(QStringLiteral("title")); return o; }()},
        {"summary maps to null", with(entry(QStringLiteral("x")), "summary", QJsonObject{{QStringLiteral("en"), QJsonValue()}})},
        {"urls is an array", with(entry(QStringLiteral("x")), "urls", QJsonArray{})},
        {"http url", with(entry(QStringLiteral("x")), "url", QStringLiteral("http://example.com/x"))},
        {"url without host", with(entry(QStringLiteral("x")), "url", QStringLiteral("https:///x"))},
        {"url with a leading blank", with(entry(QStringLiteral("x")), "url", QStringLiteral(" https://example.com/x"))},
        {"published without zeros", with(entry(QStringLiteral("x")), "published", QStringLiteral("2025-2-3"))},
        {"published a day that does not exist", with(entry(QStringLiteral("x")), "published", QStringLiteral("2025-02-30"))},
        {"only unknown platforms", with(entry(QStringLiteral("x")), "platforms", QJsonArray{QStringLiteral("windows")})},
        {"release note without version", with(entry(QStringLiteral("x")), "platforms", QJsonArray{QStringLiteral("dovenrik")})},
        {"release note with a text version", release(QStringLiteral("x"), QStringLiteral("2.0 beta"))},
        {"release note with an empty part", release(QStringLiteral("x"), QStringLiteral("2..1"))},
        {"not an object", QStringLiteral("x")},
    };
    for (const auto &c : bad) {
        const QJsonArray items{entry(QStringLiteral("before"), QStringLiteral("2025-03-02")), c.entry,
                               entry(QStringLiteral("after"), QStringLiteral("2025-03-01"))};
        EXPECT_EQ(decodedIDs(items), (QStringList{QStringLiteral("before"), QStringLiteral("after")})) << c.name;
    }
    EXPECT_TRUE(NewsFeed::decode(feedBytes({})).isEmpty());
    EXPECT_TRUE(NewsFeed::decode(feedBytes({5, QJsonArray{}, with(entry(QStringLiteral("x")), "id", 1)})).isEmpty());
}

TEST(NewsFeedDocument, AcceptedEntriesAreTrimmedAndCleaned) {
    QJsonObject o = with(entry(QStringLiteral("  n1\n")), "url", QStringLiteral("https://example.com/n1"));
    o.insert(QStringLiteral("platforms"), QJsonArray{QStringLiteral("IOS"), QStringLiteral("windows")});
    o.insert(QStringLiteral("version"), QStringLiteral("9.9"));
    o.insert(QStringLiteral("deadline"), QStringLiteral("2025-02-30"));
    o.insert(QStringLiteral("source"), QStringLiteral("  Apple  "));
    o.insert(QStringLiteral("urls"), QJsonObject{{QStringLiteral("ko"), QStringLiteral(" https://example.com/ko ")},
                                                 {QStringLiteral("ja"), QStringLiteral("http://example.com/ja")}});
    o.insert(QStringLiteral("title"), QJsonObject{{QStringLiteral("en"), QStringLiteral(" Hello ")},
                                                  {QStringLiteral("ko"), QStringLiteral("  ")}});
    o.insert(QStringLiteral("summary"), QJsonObject{{QStringLiteral("en"), QStringLiteral("\n")}});
    o.insert(QStringLiteral("unknown"), 42);
    const NewsFeed feed = NewsFeed::decode(feedBytes({o}));
    ASSERT_EQ(feed.items().size(), 1);
    const NewsItem &item = feed.items().first();
    EXPECT_EQ(item.id, QStringLiteral("n1"));
    EXPECT_EQ(item.platforms, QSet<AppPlatform>{AppPlatform::ios});
    EXPECT_FALSE(item.version.has_value()) << "a platform notice has no version";
    EXPECT_FALSE(item.deadline.has_value()) << "an unreadable deadline counts as none";
    EXPECT_EQ(item.source, QStringLiteral("Apple"));
    EXPECT_EQ(item.urls.keys(), QStringList{QStringLiteral("ko")});
    EXPECT_EQ(item.urls.value(QStringLiteral("ko")), QUrl(QStringLiteral("https://example.com/ko")));
    EXPECT_EQ(item.title, (QMap<QString, QString>{{QStringLiteral("en"), QStringLiteral("Hello")}}));
    EXPECT_TRUE(item.summary.isEmpty());

    const NewsFeed notes = NewsFeed::decode(feedBytes({with(release(QStringLiteral("r"), QStringLiteral(" 2.4.1 ")), "platforms",
                                                           QJsonArray{QStringLiteral("ios"), QStringLiteral("Dovenrik")})}));
    ASSERT_EQ(notes.items().size(), 1);
    EXPECT_EQ(notes.items().first().version, QStringLiteral("2.4.1"));
    EXPECT_TRUE(notes.items().first().platforms.isEmpty());
}

TEST(NewsFeedDocument, FirstOfTwoEqualIdsWinsAndLimitsHold) {
    EXPECT_EQ(decodedIDs({entry(QStringLiteral("a"), QStringLiteral("2025-01-01")),
                          with(entry(QStringLiteral(" a "), QStringLiteral("2025-06-01")), "url",
                               QStringLiteral("https://example.com/second"))}),
              QStringList{QStringLiteral("a")});
    const NewsFeed feed = NewsFeed::decode(feedBytes({entry(QStringLiteral("a"), QStringLiteral("2025-01-01")),
                                                     entry(QStringLiteral("a"), QStringLiteral("2025-06-01"))}));
    EXPECT_EQ(feed.items().first().published, (CalendarDay{2025, 1, 1}));

    QJsonArray many;
    for (int i = 0; i < 450; ++i)
        many.append(entry(QStringLiteral("n%1").arg(i)));
    EXPECT_EQ(NewsFeed::decode(feedBytes(many)).items().size(), 200);

    QJsonArray lateValid;
    for (int i = 0; i < 350; ++i)
        lateValid.append(with(entry(QStringLiteral("bad%1").arg(i)), "id", i));
    for (int i = 0; i < 100; ++i)
        lateValid.append(entry(QStringLiteral("good%1").arg(i)));
    EXPECT_EQ(NewsFeed::decode(feedBytes(lateValid)).items().size(), 50) << "only the first 400 entries are examined";
}

TEST(NewsFeedDocument, FeedOrderAndChannels) {
    const QJsonArray items{
        entry(QStringLiteral("b"), QStringLiteral("2025-03-01")),
        entry(QStringLiteral("a"), QStringLiteral("2025-03-01")),
        with(entry(QStringLiteral("old-ios"), QStringLiteral("2024-01-01")), "platforms", QJsonArray{QStringLiteral("ios")}),
        with(entry(QStringLiteral("android"), QStringLiteral("2025-04-01")), "platforms", QJsonArray{QStringLiteral("android")}),
        with(entry(QStringLiteral("both"), QStringLiteral("2025-02-01")), "platforms", QJsonArray{}),
        release(QStringLiteral("r192"), QStringLiteral("1.9.2")),
        release(QStringLiteral("r1100"), QStringLiteral("1.10.0")),
        release(QStringLiteral("r1910"), QStringLiteral("1.9.10")),
    };
    const NewsFeed feed = NewsFeed::decode(feedBytes(items));
    EXPECT_EQ(ids(feed.items(NewsChannel::ios)),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("both"), QStringLiteral("old-ios")}));
    EXPECT_EQ(ids(feed.items(NewsChannel::android)),
              (QStringList{QStringLiteral("android"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("both")}));
    EXPECT_EQ(ids(feed.items(NewsChannel::dovenrik)),
              (QStringList{QStringLiteral("r1100"), QStringLiteral("r1910"), QStringLiteral("r192")}));
}

TEST(NewsFeedLanguages, TextsFollowTheUsersLanguagesWithFixedFallbacks) {
    const QMap<QString, QString> enKo{{QStringLiteral("en"), QStringLiteral("English")}, {QStringLiteral("ko"), QStringLiteral("한국어")}};
    const struct {
        QMap<QString, QString> texts;
        QStringList preferred;
        const char *expected;
    } cases[] = {
        {enKo, {QStringLiteral("ko-KR"), QStringLiteral("en-US")}, "한국어"},
        {enKo, {QStringLiteral("en-GB"), QStringLiteral("ko-KR")}, "English"},
        {enKo, {QStringLiteral("ja-JP")}, "English"},
        {{{QStringLiteral("ko"), QStringLiteral("한국어")}}, {QStringLiteral("fr")}, "한국어"},
        {{{QStringLiteral("fr"), QStringLiteral("Français")}, {QStringLiteral("de"), QStringLiteral("Deutsch")}}, {QStringLiteral("ja-JP")}, "Deutsch"},
        {{{QStringLiteral("zh-Hans"), QStringLiteral("简体")}, {QStringLiteral("en"), QStringLiteral("English")}}, {QStringLiteral("zh-Hant-TW")}, "English"},
        {{{QStringLiteral("zh-Hans"), QStringLiteral("简体")}, {QStringLiteral("en"), QStringLiteral("English")}}, {QStringLiteral("zh-Hans-CN")}, "简体"},
        {{{QStringLiteral("pt-PT"), QStringLiteral("PT")}, {QStringLiteral("en"), QStringLiteral("English")}}, {QStringLiteral("pt-BR")}, "PT"},
        {{{QStringLiteral("EN"), QStringLiteral("Upper")}, {QStringLiteral("ko"), QStringLiteral("한국어")}}, {QStringLiteral("en-us")}, "Upper"},
        {{{QStringLiteral("zh-Hans"), QStringLiteral("简体")}, {QStringLiteral("ko"), QStringLiteral("한국어")}, {QStringLiteral("en"), QStringLiteral("English")}},
         {QStringLiteral("zh-Hant-TW"), QStringLiteral("ko-KR")}, "한국어"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NewsFeed::localizedText(c.texts, c.preferred), QString::fromUtf8(c.expected))
            << c.preferred.join(u',').toStdString() << " → " << c.expected;
    EXPECT_FALSE(NewsFeed::localizedText({}, {QStringLiteral("en")}).has_value());

    const struct {
        const char *preferred, *key;
        bool matches;
    } matches[] = {
        {"en-US", "en", true}, {"zh-Hans-CN", "zh-Hans", true}, {"zh-Hant-TW", "zh-Hans", false},
        {"pt-BR", "pt-PT", true}, {"en", "en-GB", true}, {"ko", "en", false}, {"-", "-", true}, {"en", "-", false},
    };
    for (const auto &m : matches)
        EXPECT_EQ(NewsFeed::languageMatches(QLatin1String(m.preferred), QLatin1String(m.key)), m.matches)
            << m.preferred << " / " << m.key;
}

TEST(NewsFeedLanguages, LinkFallsBackToTheMainLink) {
    NewsItem item;
    item.url = QUrl(QStringLiteral("https://example.com/main"));
    EXPECT_EQ(item.link({QStringLiteral("ko-KR")}), item.url);
    item.urls.insert(QStringLiteral("ko"), QUrl(QStringLiteral("https://example.com/ko")));
    EXPECT_EQ(item.link({QStringLiteral("en-US")}), item.url);
    EXPECT_EQ(item.link({QStringLiteral("ko-KR")}), QUrl(QStringLiteral("https://example.com/ko")));
    EXPECT_EQ(item.link({QStringLiteral("fr")}), item.url);
}

TEST(NewsFeedHelpers, SummaryLinesDeadlinesAndVersions) {
    EXPECT_EQ(NewsFeed::summaryLines(QStringLiteral("- first\n\n  - second  \n-third")),
              (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("-third")}));
    // The trim comes first, so a lone "- " is left as "-" and kept.
    EXPECT_EQ(NewsFeed::summaryLines(QStringLiteral("- \n\t\n- - nested")),
              (QStringList{QStringLiteral("-"), QStringLiteral("- nested")}));
    EXPECT_TRUE(NewsFeed::summaryLines(QString()).isEmpty());

    NewsItem item;
    const CalendarDay today{2025, 3, 1};
    EXPECT_FALSE(item.daysUntilDeadline(today).has_value());
    const struct {
        CalendarDay deadline;
        qint64 days;
    } deadlines[] = {{{2025, 3, 1}, 0}, {{2025, 2, 28}, -1}, {{2025, 3, 31}, 30}, {{2024, 3, 1}, -365}};
    for (const auto &d : deadlines) {
        item.deadline = d.deadline;
        EXPECT_EQ(item.daysUntilDeadline(today), d.days) << d.deadline.description().toStdString();
    }

    const struct {
        const char *a, *b;
        int result;
    } versions[] = {
        {"1.2", "1.2.0", 0}, {"1.2.1", "1.2", 1}, {"1.10", "1.9", 1}, {"1.9", "1.10", -1},
        {"+1.0", "1.0", 0}, {"1.0-beta", "1.0", 1}, {"1.0", "1.0-beta", -1}, {"a10", "a9", 1},
        {"a010", "a10", 0}, {"", "1", -1},
    };
    for (const auto &v : versions)
        EXPECT_EQ(NewsFeed::compareVersions(QLatin1String(v.a), QLatin1String(v.b)), v.result) << v.a << " vs " << v.b;
    EXPECT_EQ(NewsFeed::versionComponents(QStringLiteral("2.10.0")), (QList<qint64>{2, 10, 0}));
    EXPECT_EQ(NewsFeed::versionComponents(QStringLiteral("-1.+2")), (QList<qint64>{-1, 2}));
    for (const char *bad : {"2.1-beta", "2..1", "", "1. 2", "99999999999999999999", "+"})
        EXPECT_FALSE(NewsFeed::versionComponents(QLatin1String(bad)).has_value()) << bad;
}
