#include "playlisting/PlayStoreReleaseHistory.h"

#include "playlisting/PlayStoreReleaseListing.h"
#include "storeediting/EditLog.h"

#include <QUuid>

PlayStoreReleaseHistory::PlayStoreReleaseHistory(Defaults &defaults, const PlayStoreReleaseListing &listing,
                                                 QObject *parent)
    : QObject(parent), m_listing(listing), m_log(std::make_unique<StoreEditing::EditLog<PlayStoreHistoryEntry>>(
                                               defaults, historyKey, playStoreHistoryLimit)) {}

PlayStoreReleaseHistory::~PlayStoreReleaseHistory() = default;

const QList<PlayStoreHistoryEntry> &PlayStoreReleaseHistory::history() const {
    return m_log->entries();
}

QList<PlayStoreHistoryEntry> PlayStoreReleaseHistory::packageHistory() const {
    QList<PlayStoreHistoryEntry> entries;
    const QString package = m_listing.trimmedPackageName();
    for (const PlayStoreHistoryEntry &entry : m_log->entries())
        if (entry.owner == package) entries << entry;
    return entries;
}

void PlayStoreReleaseHistory::recordHistory(PlayStoreHistoryEntry::Kind kind, const StoredText &title,
                                            const StoredText &detail, const std::optional<QMap<QString, QString>> &info) {
    recordHistoryFor(m_listing.trimmedPackageName(), kind, title, detail, info);
}

void PlayStoreReleaseHistory::recordHistoryFor(const QString &package, PlayStoreHistoryEntry::Kind kind,
                                               const StoredText &title, const StoredText &detail,
                                               const std::optional<QMap<QString, QString>> &info) {
    if (package.isEmpty()) return;
    m_log->record(PlayStoreHistoryEntry{QUuid::createUuid(), m_listing.now(), package, kind, title, detail, info});
    emit historyChanged();
}
