#pragma once

#include "news/NewsChannel.h"
#include "news/NewsFeed.h"

#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class NewsStore;
class QScrollArea;
class QVBoxLayout;
class VeskCapsuleTabs;
class VeskLabel;
class VeskOutlineButton;
class VeskButtonBase;
class VeskLoadingIndicator;
class DeferredContent;

// The news page: one channel at a time with unread counts on the other channels' tabs, a refresh
// button, and one card per item with its link. Showing a channel marks it read in the store; the
// items that were unread when the user arrived keep a dot until the page is shown anew. The page
// holds no news of its own: everything comes from the store.
class NewsView : public QWidget {
    Q_OBJECT
public:
    // The update check that release notes of a newer version offer; it lives with the app.
    struct UpdateCheck {
        std::function<bool()> canCheck;
        std::function<void()> check;
    };

    NewsView(NewsStore &store, UpdateCheck updateCheck, QWidget *parent = nullptr);

    NewsChannel channel() const { return m_channel; }
    // The channel chosen elsewhere (the root view owns the value).
    void setChannel(NewsChannel channel);
    // Whether this page is the one on screen; becoming active records the fresh items, marks the
    // channel read and asks the store for a download when one is due.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // The update check may have become possible or impossible.
    void updateCheckAvailabilityChanged();

    const QSet<QString> &freshIDs() const { return m_freshIDs; }
    // The tab title of a channel: its name, and the unread count when it is not the selected one.
    QString channelLabel(NewsChannel channel) const;
    // The deadline tag's text and whether it is drawn in warning red, for days left.
    static QString deadlineText(qint64 days);

    // Seams for tests: the clock of the deadline tags (the system's UTC day by default) and the
    // opener of item links (the desktop's).
    void setSystemClock(std::function<QDateTime()> clock) { m_systemClock = std::move(clock); }
    void setLinkOpener(std::function<void(const QUrl &)> opener) { m_openLink = std::move(opener); }

    // Built parts, for tests (nullptr before the page has been built).
    QWidget *content() const;
    VeskCapsuleTabs *channelTabs() const { return m_tabs; }
    VeskOutlineButton *refreshButton() const { return m_refresh; }
    // The item rows shown now, by item id.
    QList<QWidget *> rows() const { return m_rows; }
    QWidget *row(const QString &id) const;

signals:
    // The user picked a channel on the tabs.
    void channelChosen(NewsChannel channel);

private:
    QWidget *build(QWidget *parent);
    QWidget *buildHeader(QWidget *parent);
    QWidget *buildChannelBar(QWidget *parent);
    QWidget *buildRow(const NewsItem &item, QWidget *parent);
    QWidget *buildHeaderLine(const NewsItem &item, QWidget *parent);
    QWidget *linkButton(const NewsItem &item, const QString &title, QWidget *parent);
    QWidget *deadlineTag(qint64 days, const CalendarDay &deadline, QWidget *parent);
    void markSeen();
    void refresh();
    void rebuildContent();
    void refreshNow();

    NewsStore &m_store;
    UpdateCheck m_updateCheck;
    NewsChannel m_channel = NewsChannel::ios;
    bool m_active = false;
    QSet<QString> m_freshIDs;
    std::function<QDateTime()> m_systemClock;
    std::function<void(const QUrl &)> m_openLink;

    DeferredContent *m_deferred = nullptr;
    QPointer<QWidget> m_page;
    VeskLabel *m_title = nullptr;
    VeskLabel *m_description = nullptr;
    VeskLabel *m_fetchedAt = nullptr;
    VeskOutlineButton *m_refresh = nullptr;
    VeskLoadingIndicator *m_refreshSpinner = nullptr;
    VeskCapsuleTabs *m_tabs = nullptr;
    VeskLabel *m_count = nullptr;
    QVBoxLayout *m_contentSlot = nullptr;
    QPointer<QWidget> m_content;
    QList<QWidget *> m_rows;
    QList<QPointer<VeskButtonBase>> m_updateButtons;

    // What the content was last built from; the list is rebuilt only when one of these changes,
    // so marking items read keeps the scroll position.
    struct ContentKey {
        NewsChannel channel;
        NewsFeed feed;
        int state;
        QSet<QString> fresh;
        bool operator==(const ContentKey &) const = default;
    };
    std::optional<ContentKey> m_builtFrom;
};
