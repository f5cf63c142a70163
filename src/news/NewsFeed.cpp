#include "news/NewsFeed.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "platform/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace {

using TextRules::TrimSet;

// A key of an entry: absent (missing or null), or of the expected type, or unreadable.
enum class Read { absent, ok, wrongType };

Read readString(const QJsonObject &o, const char *key, std::optional<QString> &out) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (JsonReader::isAbsent(v))
        return Read::absent;
    if (!v.isString())
        return Read::wrongType;
    out = v.toString();
    return Read::ok;
}

Read readStringList(const QJsonObject &o, const char *key, std::optional<QStringList> &out) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (JsonReader::isAbsent(v))
        return Read::absent;
    if (!v.isArray())
        return Read::wrongType;
    QStringList list;
    for (const QJsonValue &element : v.toArray()) {
        if (!element.isString())
            return Read::wrongType;
        list.append(element.toString());
    }
    out = list;
    return Read::ok;
}

Read readStringMap(const QJsonObject &o, const char *key, std::optional<QMap<QString, QString>> &out) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (JsonReader::isAbsent(v))
        return Read::absent;
    if (!v.isObject())
        return Read::wrongType;
    QMap<QString, QString> map;
    const QJsonObject object = v.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            return Read::wrongType;
        map.insert(it.key(), it.value().toString());
    }
    out = map;
    return Read::ok;
}

// An https address with a host, parsed as written.
std::optional<QUrl> secureURL(const QString &text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QMap<QString, QString> nonEmptyTrimmed(const QMap<QString, QString> &texts) {
    QMap<QString, QString> out;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const QString value = TextRules::trimmed(it.value(), TrimSet::whitespaceAndNewlines);
        if (!value.isEmpty())
            out.insert(it.key(), value);
    }
    return out;
}

// Code-point order, which UTF-16 comparison gets wrong for characters above the surrogates.
bool codePointLess(const QString &a, const QString &b) {
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

// The first non-empty piece of a language code split at "-".
QString baseLanguage(const QString &code) {
    for (const QString &part : code.split(QLatin1Char('-')))
        if (!part.isEmpty())
            return part;
    return {};
}

} // namespace

std::optional<NewsRawItem> NewsRawItem::decode(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    NewsRawItem raw;
    const Read reads[] = {
        readString(o, "id", raw.id),
        readString(o, "version", raw.version),
        readString(o, "published", raw.published),
        readString(o, "deadline", raw.deadline),
        readString(o, "source", raw.source),
        readString(o, "url", raw.url),
        readStringList(o, "platforms", raw.platforms),
        readStringMap(o, "urls", raw.urls),
        readStringMap(o, "title", raw.title),
        readStringMap(o, "summary", raw.summary),
    };
    for (Read r : reads)
        if (r == Read::wrongType)
            return std::nullopt;
    return raw;
}

std::optional<NewsItem> NewsItem::fromRaw(const NewsRawItem &raw) {
    NewsItem item;
    if (!raw.id)
        return std::nullopt;
    item.id = TextRules::trimmed(*raw.id, TrimSet::whitespaceAndNewlines);
    if (item.id.isEmpty())
        return std::nullopt;

    if (!raw.published)
        return std::nullopt;
    const auto published = CalendarDay::fromString(*raw.published);
    if (!published)
        return std::nullopt;
    item.published = *published;

    if (!raw.url)
        return std::nullopt;
    const auto url = secureURL(*raw.url);
    if (!url)
        return std::nullopt;
    item.url = *url;

    if (!raw.title)
        return std::nullopt;
    item.title = nonEmptyTrimmed(*raw.title);
    if (item.title.isEmpty())
        return std::nullopt;

    if (raw.deadline)
        item.deadline = CalendarDay::fromString(*raw.deadline);

    QStringList platforms = raw.platforms.value_or(QStringList());
    for (QString &p : platforms)
        p = p.toLower();
    if (platforms.contains(QLatin1String("dovenrik"))) {
        if (!raw.version)
            return std::nullopt;
        const QString version = TextRules::trimmed(*raw.version, TrimSet::whitespaceAndNewlines);
        if (!NewsFeed::versionComponents(version))
            return std::nullopt;
        item.version = version;
    } else {
        for (const QString &p : std::as_const(platforms))
            if (const auto platform = AppPlatforms::fromRawValue(p))
                item.platforms.insert(*platform);
        if (!platforms.isEmpty() && item.platforms.isEmpty())
            return std::nullopt;
    }

    const QMap<QString, QString> urls = raw.urls.value_or(QMap<QString, QString>());
    for (auto it = urls.begin(); it != urls.end(); ++it)
        if (const auto link = secureURL(TextRules::trimmed(it.value(), TrimSet::whitespaceAndNewlines)))
            item.urls.insert(it.key(), *link);

    item.source = raw.source ? TextRules::trimmed(*raw.source, TrimSet::whitespaceAndNewlines) : QString();
    item.summary = nonEmptyTrimmed(raw.summary.value_or(QMap<QString, QString>()));
    return item;
}

QUrl NewsItem::link(const QStringList &preferredLanguages) const {
    if (urls.isEmpty())
        return url;
    QMap<QString, QUrl> links = urls;
    if (!links.contains(QStringLiteral("en")))
        links.insert(QStringLiteral("en"), url);
    if (const auto key = NewsFeed::bestLanguageKey(links.keys(), preferredLanguages))
        return links.value(*key);
    return url;
}

std::optional<qint64> NewsItem::daysUntilDeadline(const CalendarDay &today) const {
    if (!deadline)
        return std::nullopt;
    const qint64 seconds = today.date().secsTo(deadline->date());
    // Both are midnights in UTC, so the division is exact; round half away from zero regardless.
    const qint64 whole = seconds / 86400;
    const qint64 rest = seconds % 86400;
    if (2 * std::abs(rest) >= 86400)
        return whole + (seconds < 0 ? -1 : 1);
    return whole;
}

NewsFeed NewsFeed::decode(const QByteArray &data) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    DecodeError malformed;
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw malformed;
    const QJsonObject root = document.object();

    qint64 version = 1;
    const QJsonValue versionValue = root.value(QLatin1String("version"));
    if (!JsonReader::isAbsent(versionValue)) {
        const auto number = JsonReader::wholeNumber(versionValue);
        if (!number)
            throw malformed;
        version = *number;
    }
    const QJsonValue itemsValue = root.value(QLatin1String("items"));
    if (!itemsValue.isArray())
        throw malformed;
    if (version > 1) {
        DecodeError unsupported;
        unsupported.kind = DecodeError::Kind::unsupportedVersion;
        unsupported.version = version;
        throw unsupported;
    }

    QList<NewsItem> accepted;
    QSet<QString> ids;
    const QJsonArray entries = itemsValue.toArray();
    const qsizetype examined = std::min<qsizetype>(entries.size(), maximumExaminedEntries);
    for (qsizetype i = 0; i < examined && accepted.size() < maximumItems; ++i) {
        const auto raw = NewsRawItem::decode(entries.at(i));
        if (!raw)
            continue;
        auto item = NewsItem::fromRaw(*raw);
        if (!item || ids.contains(item->id))
            continue;
        ids.insert(item->id);
        accepted.append(std::move(*item));
    }
    std::sort(accepted.begin(), accepted.end(), [](const NewsItem &a, const NewsItem &b) {
        if (a.published != b.published)
            return a.published > b.published;
        return codePointLess(a.id, b.id);
    });
    return NewsFeed(std::move(accepted));
}

QList<NewsItem> NewsFeed::items(NewsChannel channel) const {
    QList<NewsItem> out;
    if (channel == NewsChannel::dovenrik) {
        for (const NewsItem &item : m_items)
            if (item.version)
                out.append(item);
        std::stable_sort(out.begin(), out.end(), [](const NewsItem &a, const NewsItem &b) {
            return compareVersions(*a.version, *b.version) == 1;
        });
        return out;
    }
    const AppPlatform platform = channel == NewsChannel::ios ? AppPlatform::ios : AppPlatform::android;
    for (const NewsItem &item : m_items)
        if (!item.version && (item.platforms.isEmpty() || item.platforms.contains(platform)))
            out.append(item);
    return out;
}

bool NewsFeed::languageMatches(const QString &preferred, const QString &key) {
    const QString p = preferred.toLower();
    const QString k = key.toLower();
    if (p == k)
        return true;
    if (p.startsWith(k + QLatin1Char('-')))
        return true;
    // Chinese script variants never stand in for each other.
    if (k.startsWith(QLatin1String("zh-")))
        return false;
    return baseLanguage(p) == baseLanguage(k);
}

std::optional<QString> NewsFeed::bestLanguageKey(const QStringList &keys, const QStringList &preferredLanguages) {
    // For each language in the user's order: the same code, else the longest key it extends
    // ("zh-Hans" for "zh-Hans-CN"), else a key of the same base language, preferring the bare one.
    for (const QString &preferred : preferredLanguages) {
        const QString p = preferred.toLower();
        std::optional<QString> extended;
        std::optional<QString> sameBase;
        for (const QString &key : keys) {
            const QString k = key.toLower();
            if (!languageMatches(p, k))
                continue;
            if (k == p)
                return key;
            if (p.startsWith(k + QLatin1Char('-'))) {
                if (!extended || k.size() > extended->size())
                    extended = key;
            } else {
                const bool bare = k == baseLanguage(p);
                const bool currentBare = sameBase && sameBase->toLower() == baseLanguage(p);
                if (!sameBase || (bare && !currentBare) || (bare == currentBare && codePointLess(key, *sameBase)))
                    sameBase = key;
            }
        }
        if (extended)
            return extended;
        if (sameBase)
            return sameBase;
    }
    return std::nullopt;
}

std::optional<QString> NewsFeed::localizedText(const QMap<QString, QString> &texts, const QStringList &preferredLanguages) {
    if (texts.isEmpty())
        return std::nullopt;
    if (const auto key = bestLanguageKey(texts.keys(), preferredLanguages))
        return texts.value(*key);
    for (const char *fallback : {"en", "ko"})
        if (texts.contains(QLatin1String(fallback)))
            return texts.value(QLatin1String(fallback));
    const QStringList keys = texts.keys();
    return texts.value(*std::min_element(keys.begin(), keys.end(), codePointLess));
}

QStringList NewsFeed::summaryLines(const QString &summary) {
    QStringList lines;
    for (const QString &piece : summary.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString line = TextRules::trimmed(piece, TrimSet::spacesAndTabs);
        if (line.startsWith(QLatin1String("- ")))
            line.remove(0, 2);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

std::optional<QList<qint64>> NewsFeed::versionComponents(const QString &version) {
    QList<qint64> components;
    for (const QString &part : version.split(QLatin1Char('.'))) {
        const std::optional<qint64> value = TextRules::strictInteger(part);
        if (!value) return std::nullopt;
        components.append(*value);
    }
    return components;
}

int NewsFeed::compareVersions(const QString &a, const QString &b) {
    const auto x = versionComponents(a);
    const auto y = versionComponents(b);
    if (!x || !y) return TextRules::numericCompare(a, b);
    const qsizetype n = std::max(x->size(), y->size());
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 l = i < x->size() ? x->at(i) : 0;
        const qint64 r = i < y->size() ? y->at(i) : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

QStringList NewsFeed::displayLanguages() { return DateText::displayLocale().uiLanguages(); }
