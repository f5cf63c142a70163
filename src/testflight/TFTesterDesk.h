#pragma once

#include "testflight/TFDraft.h"
#include "testflight/TFRecords.h"
#include "testflight/TestFlightAPI.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>
#include <variant>

class TestFlightController;

// What the testers' desk tells its views. A base of its own, so the desk's texts keep the
// controller's catalogue context.
class TFTesterDeskSignals : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // A group's testers as read, the account's users or their error, or the reads under way
    // changed.
    void testersChanged();
};

// The testers of the groups page: each group's testers as read and as the draft will leave
// them, the account's users to pick from, the invitations and removals the draft keeps, the
// addresses typed or read from a CSV file, and a second invitation, which acts at once. It holds
// the testers read per group and the users read once per app; the groups and the draft are the
// controller's, which owns one.
class TFTesterDesk : public TFTesterDeskSignals {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(TestFlightController)
public:
    TFTesterDesk(TestFlightController &owner, TestFlightAPI api);
    // Whose groups and draft the desk works on; for the views handed the desk, to hear the
    // controller's own parts.
    TestFlightController &owner() const { return m_owner; }

    // Each group's testers as last read; a group not read yet has none.
    const QHash<QString, QList<TFTester>> &testers() const { return m_testers; }
    // None until read; empty, with usersError, when they could not be.
    const std::optional<QList<TFUser>> &users() const { return m_users; }
    const QString &usersError() const { return m_usersError; }
    bool isLoadingTesters() const { return m_loadingTesters > 0; }

    struct TesterRow {
        std::variant<std::pair<TFTester, bool>, TFTesterAddDraft> value; // a loaded tester and whether it is to go
        QString id() const;
        friend bool operator==(const TesterRow &, const TesterRow &) = default;
    };
    // None until the group's testers were read.
    std::optional<QList<TesterRow>> testerRows(const QString &groupID) const;
    QCoro::Task<void> loadTestersIfNeeded(QString groupID);
    QCoro::Task<void> loadTesters(QString groupID);
    QCoro::Task<void> resendInvitation(TFTester tester);
    void setTesterRemoval(const TFTester &tester, const TFGroup &group, bool remove);
    void removePendingAdd(const TFTesterAddDraft &add);
    QCoro::Task<void> loadUsers();
    // The users not yet in the group nor on their way into it.
    QList<TFUser> pickableUsers(const QString &groupID) const;
    void addInternalTesters(const QList<TFUser> &users, const TFGroup &group);
    bool addExternalTester(const QString &email, const QString &firstName, const QString &lastName,
                           const TFGroup &group);
    static bool isPlausibleEmail(const QString &text);
    struct CSVEntry {
        QString email;
        QString firstName;
        QString lastName;
        friend bool operator==(const CSVEntry &, const CSVEntry &) = default;
    };
    static QList<CSVEntry> parseTesterCSV(const QString &text);
    static std::optional<CSVEntry> parseTesterCSVLine(const QString &line);
    void importTestersCSV(const QList<CSVEntry> &entries, const TFGroup &group);

    // For the controller and the other parts. Another app or key: what was read for the previous
    // one goes; the controller announces it once the rest of its own is whole.
    void reset();
    // A group's testers as App Store Connect lists them now (none yet for a group just made);
    // announced.
    void adoptTesters(const QString &groupID, QList<TFTester> testers) {
        m_testers.insert(groupID, std::move(testers));
        Q_EMIT testersChanged();
    }
    // A group that is gone; announced.
    void forgetTesters(const QString &groupID) {
        if (m_testers.remove(groupID)) Q_EMIT testersChanged();
    }

private:
    void stagePendingAdd(const QString &email, const QString &firstName, const QString &lastName, const TFGroup &group);
    void stagePendingAdds(const QList<TFTesterAddDraft> &adds);

    TestFlightController &m_owner;
    TestFlightAPI m_api;
    QHash<QString, QList<TFTester>> m_testers;
    std::optional<QList<TFUser>> m_users;
    QString m_usersError;
    // The reads of testers under way, of any app: a read that ends after a switch is still counted off.
    int m_loadingTesters = 0;
};
