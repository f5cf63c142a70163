#pragma once

#include "testflight/TFDraft.h"
#include "testflight/TFRecords.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>
#include <variant>

class TestFlightController;

// The testers of the groups page: each group's testers as read and as the draft will leave
// them, the account's users to pick from, the invitations and removals the draft keeps, the
// addresses typed or read from a CSV file, and a second invitation, which acts at once. The
// controller owns one; the testers and users it works on are the controller's.
class TFTesterDesk {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(TestFlightController)
public:
    explicit TFTesterDesk(TestFlightController &owner) : m_owner(owner) {}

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

private:
    void stagePendingAdd(const QString &email, const QString &firstName, const QString &lastName, const TFGroup &group);
    void stagePendingAdds(const QList<TFTesterAddDraft> &adds);

    TestFlightController &m_owner;
};
