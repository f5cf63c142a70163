#pragma once

#include "base/AppPlatform.h"
#include "base/CalendarDay.h"
#include "news/NewsChannel.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <optional>

class QJsonValue;

// One entry of the news document as written, before any check: every key optional. A key whose
// value has another JSON type than the format allows makes the whole entry unreadable (nullopt
// from decode), so one bad entry is skipped while its neighbours stay.
struct NewsRawItem {
    std::optional<QString> id;
    std::optional<QString> version;
    std::optional<QString> published;
    std::optional<QString> deadline;
    std::optional<QString> source;
    std::optional<QString> url;
    std::optional<QStringList> platforms;
    std::optional<QMap<QString, QString>> urls;
    std::optional<QMap<QString, QString>> title;
    std::optional<QMap<QString, QString>> summary;

    static std::optional<NewsRawItem> decode(const QJsonValue &value);
};

// One accepted news entry: a platform notice, or a release note of this program when it has a
// version. Texts and links are kept per language code.
struct NewsItem {
    QString id;
    QSet<AppPlatform> platforms;        // empty: every platform; always empty for release notes
    std::optional<QString> version;     // present exactly for release notes
    CalendarDay published;
    std::optional<CalendarDay> deadline;
    QString source;
    QUrl url;                           // https with a host
    QMap<QString, QUrl> urls;           // per language, https with a host
    QMap<QString, QString> title;       // never empty
    QMap<QString, QString> summary;

    // Nothing when the entry must be skipped.
    static std::optional<NewsItem> fromRaw(const NewsRawItem &raw);

    // The link to open for the user's ordered languages; the main link when none serves.
    QUrl link(const QStringList &preferredLanguages) const;
    // Whole days from today to the deadline, negative once it has passed; nothing without one.
    std::optional<qint64> daysUntilDeadline(const CalendarDay &today) const;

    bool operator==(const NewsItem &) const = default;
};

// The news document: at most 200 accepted entries, newest first.
class NewsFeed {
public:
    // Why a whole document was refused. It has no user text: the store only records the failure.
    struct DecodeError : std::exception {
        enum class Kind { unsupportedVersion, malformed };
        Kind kind = Kind::malformed;
        qint64 version = 0; // the document's version for unsupportedVersion
        const char *what() const noexcept override {
            return kind == Kind::malformed ? "malformed news document" : "unsupported news document version";
        }
        bool operator==(const DecodeError &other) const { return kind == other.kind && version == other.version; }
    };

    static constexpr int maximumItems = 200;
    static constexpr int maximumExaminedEntries = 400;
    // Days after publication during which an unread notice still counts as new.
    static constexpr qint64 freshDays = 60;

    NewsFeed() = default;
    explicit NewsFeed(QList<NewsItem> items) : m_items(std::move(items)) {}

    // Throws DecodeError.
    static NewsFeed decode(const QByteArray &data);

    const QList<NewsItem> &items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }
    // The items of one channel in display order.
    QList<NewsItem> items(NewsChannel channel) const;

    bool operator==(const NewsFeed &) const = default;

    // Pure helpers of the news page and the store.
    static std::optional<QString> localizedText(const QMap<QString, QString> &texts, const QStringList &preferredLanguages);
    static QStringList summaryLines(const QString &summary);
    static int compareVersions(const QString &a, const QString &b);
    static std::optional<QList<qint64>> versionComponents(const QString &version);
    static bool languageMatches(const QString &preferred, const QString &key);
    // The key that best serves the ordered languages among keys, confirmed by languageMatches;
    // nothing when none does.
    static std::optional<QString> bestLanguageKey(const QStringList &keys, const QStringList &preferredLanguages);
    // The languages of the program's own texts, most specific first ("ja-JP", "ja"): an item is
    // read in the language the rest of the window is in, whatever the operating system's is.
    static QStringList displayLanguages();

private:
    QList<NewsItem> m_items;
};
