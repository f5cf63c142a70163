#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

// One entry of the provisioning history: something done to a profile on this Mac or on the
// developer portal, and whether it worked.
struct ProvisioningActivity {
    enum class Kind { install, addFile, create, regenerate, registerDevice, deleteLocal };

    QUuid id = QUuid::createUuid();
    QDateTime date = QDateTime::currentDateTimeUtc();
    Kind kind = Kind::install;
    QString title;
    QString subtitle;
    QString detail;
    bool succeeded = true;
    std::optional<QString> failure;
    QString account;

    friend bool operator==(const ProvisioningActivity &, const ProvisioningActivity &) = default;
};

namespace ProvisioningActivities {
QString rawValue(ProvisioningActivity::Kind kind);
std::optional<ProvisioningActivity::Kind> kindFromRawValue(const QString &raw);
} // namespace ProvisioningActivities

// The provisioning history, newest first, at most 500 entries. With a file it starts from what
// the file holds (a missing or damaged file gives an empty history) and saves every change;
// without one it lives in memory only.
class ProvisioningActivityLog : public QObject {
    Q_OBJECT
public:
    static constexpr int maximumEntries = 500;

    explicit ProvisioningActivityLog(std::optional<QString> filePath = std::nullopt, QObject *parent = nullptr);
    // The app's shared history file, "profile-activity.json" in the application folder.
    static QString standardFilePath();

    const QList<ProvisioningActivity> &entries() const { return m_entries; }
    const std::optional<QString> &filePath() const { return m_filePath; }

    // Puts the entries in front, in their order, and saves once. An empty list changes nothing.
    void append(const QList<ProvisioningActivity> &entries);

signals:
    void entriesChanged();

private:
    void save() const;

    std::optional<QString> m_filePath;
    QList<ProvisioningActivity> m_entries;
};
