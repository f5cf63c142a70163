#pragma once

#include "testflight/TFRecords.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class TestFlightController;
struct TFGroupSettings;

// The groups page's side of the TestFlight controller: the groups as the draft will leave them,
// the chosen group, the settings edits the draft keeps, and creating and deleting a group, which
// act at once. The controller owns one; the groups it works on are the controller's.
class TFGroupDesk {
    // Its texts stay in the controller's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(TestFlightController)
public:
    explicit TFGroupDesk(TestFlightController &owner) : m_owner(owner) {}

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

private:
    void storeGroupSettings(const TFGroupSettings &wanted, const TFGroup &loaded);
    void editGroupSettings(const TFGroup &group, const std::function<void(TFGroupSettings &)> &change);
    void dropGroupFromDraft(const QString &appID, const QString &groupID);

    TestFlightController &m_owner;
};
