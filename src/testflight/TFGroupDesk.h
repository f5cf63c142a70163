#pragma once

#include "testflight/TFRecords.h"
#include "testflight/TestFlightAPI.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class TestFlightController;
struct TFGroupSettings;

// What the groups page's desk tells its views. A base of its own, so the desk's texts keep the
// controller's catalogue context.
class TFGroupDeskSignals : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // Another group was chosen (or none).
    void groupChoiceChanged();
};

// The groups page's side of the TestFlight controller: the groups as the draft will leave them,
// the chosen group, the settings edits the draft keeps, and creating and deleting a group, which
// act at once. It holds the page's choice; the groups and the draft it works on are the
// controller's, which owns one.
class TFGroupDesk : public TFGroupDeskSignals {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(TestFlightController)
public:
    TFGroupDesk(TestFlightController &owner, TestFlightAPI api);

    const std::optional<QString> &selectedGroupID() const { return m_selectedGroupID; }
    std::optional<TFGroup> selectedGroup() const;
    // The group with the draft's settings and build changes on it.
    TFGroup effectiveGroup(const TFGroup &group) const;
    QList<TFGroup> effectiveGroups() const;
    void selectGroup(const QString &groupID);
    bool hasPendingGroupChanges(const QString &groupID) const;
    void renameGroup(const TFGroup &group, const QString &name);
    void setAutoDistribute(bool on, const TFGroup &group);
    void setPublicLinkEnabled(bool on, const TFGroup &group);
    void setPublicLinkLimit(bool enabled, qint64 limit, const TFGroup &group);
    QCoro::Task<bool> createGroup(QString name, bool isInternal);
    QCoro::Task<void> deleteGroup(TFGroup group);

    // For the controller; neither announces the change, the controller does once the rest of its
    // own is whole.
    // Another app or key: the choice goes.
    void reset() { m_selectedGroupID.reset(); }
    // After the groups were read: the chosen group stays while it is listed, else the first.
    void keepSelection();

private:
    void storeGroupSettings(const TFGroupSettings &wanted, const TFGroup &loaded);
    void editGroupSettings(const TFGroup &group, const std::function<void(TFGroupSettings &)> &change);
    void dropGroupFromDraft(const QString &appID, const QString &groupID);

    TestFlightController &m_owner;
    TestFlightAPI m_api;
    std::optional<QString> m_selectedGroupID;
};
