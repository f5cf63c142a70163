#pragma once

#include "provisioning/ProvisioningActivityLog.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QVBoxLayout;
class VeskCapsuleTabs;

// The provisioning history: what was downloaded, added, created, regenerated, registered and
// deleted, in sections by day, narrowed by group chips and a search; entries copied from their
// context menu, and the whole history cleared after a confirmation.
class ProvisioningHistoryView : public QWidget {
    Q_OBJECT
public:
    struct Day {
        QString title; // "오늘", "어제" or the date
        QList<ProvisioningActivity> entries;
    };

    ProvisioningHistoryView(ProvisioningActivityLog &log, std::function<QDateTime()> now, QWidget *parent = nullptr);

    // Runs of entries of one calendar day, in the order given.
    static QList<Day> days(const QList<ProvisioningActivity> &entries, const QDateTime &now);
    // Title, subtitle, detail and failure, the empty ones left out, one a line.
    static QString copyText(const ProvisioningActivity &entry);

    ProvisioningActivity::Group group() const { return m_group; }
    void setGroup(ProvisioningActivity::Group group);
    QLineEdit *searchField() const { return m_search; }
    VeskCapsuleTabs *groupChips() const { return m_chips; }
    QAbstractButton *clearButton() const { return m_clear; }
    // The day titles and the rows as shown; each row has the property "entryID".
    QStringList dayTitles() const;
    QList<QWidget *> rows() const;
    // The text of the empty state; empty while entries are listed.
    QString emptyText() const;

private:
    void scheduleRefresh();
    void refresh();
    void confirmClear();

    ProvisioningActivityLog &m_log;
    std::function<QDateTime()> m_now;
    ProvisioningActivity::Group m_group = ProvisioningActivity::Group::all;
    QLineEdit *m_search = nullptr;
    VeskCapsuleTabs *m_chips = nullptr;
    QAbstractButton *m_clear = nullptr;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
    QString m_emptyText;
    bool m_refreshQueued = false;
};
