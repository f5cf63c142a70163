#pragma once

#include "play/PlayStoreHistory.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Defaults;
class PlayStoreReleaseListing;
namespace StoreEditing {
template <typename T> class EditLog;
} // namespace StoreEditing

// The Google Play window's activity history: what it did on Google Play and when, each entry
// owned by the app it was for, kept in the settings, newest first. Part of the Play window's
// controller.
class PlayStoreReleaseHistory : public QObject {
    Q_OBJECT
public:
    static inline const QString historyKey = QStringLiteral("Dovenrik.playStore.history");

    // listing: the app shown, and the window's clock.
    PlayStoreReleaseHistory(Defaults &defaults, const PlayStoreReleaseListing &listing, QObject *parent = nullptr);
    ~PlayStoreReleaseHistory() override;

    const QList<PlayStoreHistoryEntry> &history() const;
    // The entries of the app shown.
    QList<PlayStoreHistoryEntry> packageHistory() const;
    void recordHistory(PlayStoreHistoryEntry::Kind kind, const StoredText &title, const StoredText &detail,
                       const std::optional<QMap<QString, QString>> &info);
    // The history of one app, whichever is shown now; nothing for no app.
    void recordHistoryFor(const QString &package, PlayStoreHistoryEntry::Kind kind, const StoredText &title,
                          const StoredText &detail, const std::optional<QMap<QString, QString>> &info);

signals:
    void historyChanged();

private:
    const PlayStoreReleaseListing &m_listing;
    std::unique_ptr<StoreEditing::EditLog<PlayStoreHistoryEntry>> m_log;
};
