#pragma once

#include "platform/GuiThread.h"

#include <QObject>
#include <QString>

class Defaults;

// The model of the news feed, as far as the main window reads it: the unread count and the
// start-up refresh. Fetching arrives with the news feed; until then nothing is ever due.
class NewsStore : public QObject {
    Q_OBJECT
public:
    NewsStore(Defaults &defaults, QString versionText, QObject *parent = nullptr)
        : QObject(parent), m_defaults(defaults), m_versionText(std::move(versionText)) {}

    int unreadCount() const { return m_unreadCount; }
    void setUnreadCount(int count) {
        DOVENRIK_ASSERT_GUI_THREAD();
        if (m_unreadCount == count)
            return;
        m_unreadCount = count;
        emit unreadCountChanged();
    }
    const QString &versionText() const { return m_versionText; }

    bool autoFetch() const;
    // Fetches when automatic fetching is on and the last fetch is old enough; counted here.
    void refreshIfDue() {
        DOVENRIK_ASSERT_GUI_THREAD();
        ++m_refreshRequests;
    }
    int refreshRequests() const { return m_refreshRequests; }

signals:
    void unreadCountChanged();

private:
    Defaults &m_defaults;
    QString m_versionText;
    int m_unreadCount = 0;
    int m_refreshRequests = 0;
};
