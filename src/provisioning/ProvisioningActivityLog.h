#pragma once

#include "base/StoredText.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

// One entry of the provisioning history: something done to a profile on this Mac or on the
// developer portal, and whether it worked. Its texts are kept as what they say, so the history
// reads in the display language of the day it is looked at.
struct ProvisioningActivity {
    enum class Kind { install, addFile, create, regenerate, registerDevice, deleteLocal };
    // The history's filter chips; a kind may sit in two of them (a regeneration creates and deletes).
    enum class Group { all, downloads, creations, devices, deletions };

    QUuid id = QUuid::createUuid();
    QDateTime date = QDateTime::currentDateTimeUtc();
    Kind kind = Kind::install;
    StoredText title;
    StoredText subtitle;
    StoredText detail;
    bool succeeded = true;
    std::optional<StoredText> failure;
    QString account;

    friend bool operator==(const ProvisioningActivity &, const ProvisioningActivity &) = default;
};

namespace ProvisioningActivities {
QList<ProvisioningActivity::Kind> allKinds();
QString rawValue(ProvisioningActivity::Kind kind);
std::optional<ProvisioningActivity::Kind> kindFromRawValue(const QString &raw);
QString title(ProvisioningActivity::Kind kind);

QList<ProvisioningActivity::Group> allGroups();
// The Korean chip title is also the group's stored name.
QString rawValue(ProvisioningActivity::Group group);
QString title(ProvisioningActivity::Group group);
bool includes(ProvisioningActivity::Group group, ProvisioningActivity::Kind kind);

// The stored form: whole seconds in UTC ("2025-03-14T09:26:53Z"); nothing for any other form.
QString dateText(const QDateTime &date);
std::optional<QDateTime> dateFromText(const QString &text);
} // namespace ProvisioningActivities

// The provisioning history, newest first, at most 500 entries after each addition. With a file
// it starts from what the file holds and rewrites it whole on every change; without one it lives
// in memory only. Entries that do not read are left out and the others kept; a file that does not
// read whole is kept beside it (".unreadable", or "-2", "-3"… after it when that name is taken)
// before the first save replaces it, so a damaged history is never silently lost.
class ProvisioningActivityLog : public QObject {
    Q_OBJECT
public:
    static constexpr int maximumEntries = 500;

    explicit ProvisioningActivityLog(std::optional<QString> filePath = std::nullopt, QObject *parent = nullptr);
    // The app's shared history file, "profile-activity.json" in the application folder (the
    // temporary folder when there is none).
    static QString standardFilePath();

    const QList<ProvisioningActivity> &entries() const { return m_entries; }
    const std::optional<QString> &filePath() const { return m_filePath; }

    // Puts the entries in front, in their order, and saves once. An empty list changes nothing.
    void append(const QList<ProvisioningActivity> &entries);
    // Writes the entries; a failure leaves the file as it was and is not reported.
    void save();
    void clear();
    // The entries of the group whose title, subtitle, detail or account holds the trimmed text
    // (any letter case); newest first.
    QList<ProvisioningActivity> filtered(ProvisioningActivity::Group group, const QString &search) const;

signals:
    void entriesChanged();

private:
    std::optional<QString> m_filePath;
    QList<ProvisioningActivity> m_entries;
    bool m_setAsideBeforeSave = false;
};
