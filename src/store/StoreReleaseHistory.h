#pragma once

#include "store/StoreHistoryEntry.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Defaults;
class StoreReleaseListing;
class StoreVersionState;
struct StoreReleaseEnvironment;
struct StoreSnapshot;
namespace StoreEditing {
template <typename T> class EditLog;
} // namespace StoreEditing

// The App Store editor's activity history: every app's lines, newest first, kept in the settings.
// A line belongs to the app its work was started for, whichever app is shown when it is written.
class StoreReleaseHistory : public QObject {
    Q_OBJECT
public:
    // A desktop notice; the owner gives it only while the automatic check is on.
    using Notify = std::function<void(const QString &title, const QString &body)>;

    StoreReleaseHistory(Defaults &defaults, const StoreReleaseEnvironment &env, const StoreReleaseListing &listing,
                        Notify notify, QObject *parent = nullptr);
    ~StoreReleaseHistory() override;

    const QList<StoreHistoryEntry> &history() const;
    // The lines of the selected app.
    QList<StoreHistoryEntry> appHistory() const;
    // For the selected app; nothing without one.
    void recordHistory(StoreHistoryEntry::Kind kind, const StoredText &title, const StoredText &detail,
                       const std::optional<QMap<QString, QString>> &info = std::nullopt);
    // The same for the app the recorded work was started for, which may no longer be selected.
    void recordHistoryFor(const QString &appID, StoreHistoryEntry::Kind kind, const StoredText &title,
                          const StoredText &detail, const std::optional<QMap<QString, QString>> &info);
    // The version's review state changed between two reads: the line, and the desktop notice.
    void recordStateChange(const StoreVersionState &before, const StoreVersionState &after,
                           const StoreSnapshot &snapshot);

signals:
    void historyChanged();

private:
    const StoreReleaseEnvironment &m_env;
    const StoreReleaseListing &m_listing;
    Notify m_notify;
    std::unique_ptr<StoreEditing::EditLog<StoreHistoryEntry>> m_log;
};
