#include "store/StoreReleaseHistory.h"

#include "store/StoreListing.h"
#include "store/StoreReleaseEnvironment.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseSettings.h"
#include "store/StoreReleaseTexts.h"
#include "storeediting/EditLog.h"

#include <QUuid>

StoreReleaseHistory::StoreReleaseHistory(Defaults &defaults, const StoreReleaseEnvironment &env,
                                         const StoreReleaseListing &listing, Notify notify, QObject *parent)
    : QObject(parent), m_env(env), m_listing(listing), m_notify(std::move(notify)),
      m_log(std::make_unique<StoreEditing::EditLog<StoreHistoryEntry>>(defaults, StoreReleaseSettings::history,
                                                                       storeHistoryLimit)) {}

StoreReleaseHistory::~StoreReleaseHistory() = default;

const QList<StoreHistoryEntry> &StoreReleaseHistory::history() const {
    return m_log->entries();
}

QList<StoreHistoryEntry> StoreReleaseHistory::appHistory() const {
    QList<StoreHistoryEntry> entries;
    const std::optional<QString> &appID = m_listing.selectedAppID();
    if (!appID) return entries;
    for (const StoreHistoryEntry &entry : m_log->entries())
        if (entry.owner == *appID) entries << entry;
    return entries;
}

void StoreReleaseHistory::recordHistory(StoreHistoryEntry::Kind kind, const StoredText &title, const StoredText &detail,
                                        const std::optional<QMap<QString, QString>> &info) {
    if (const std::optional<QString> &appID = m_listing.selectedAppID())
        recordHistoryFor(*appID, kind, title, detail, info);
}

void StoreReleaseHistory::recordHistoryFor(const QString &appID, StoreHistoryEntry::Kind kind, const StoredText &title,
                                           const StoredText &detail, const std::optional<QMap<QString, QString>> &info) {
    StoreHistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.date = m_env.now();
    entry.owner = appID;
    entry.kind = kind;
    entry.title = title;
    entry.detail = detail;
    entry.info = info;
    m_log->record(entry);
    emit historyChanged();
}

void StoreReleaseHistory::recordStateChange(const StoreVersionState &before, const StoreVersionState &after,
                                            const StoreSnapshot &snapshot) {
    const QString title =
        StoreReleaseTexts::tr("%1 %2: %3").arg(snapshot.app.name, snapshot.version.versionString, after.title());
    const QString detail = StoreReleaseTexts::tr("%1 → %2").arg(before.title(), after.title());
    recordHistoryFor(snapshot.app.id, StoreHistoryEntry::Kind::stateChanged, title, detail,
                     QMap<QString, QString>{{QStringLiteral("app"), snapshot.app.name},
                                            {QStringLiteral("version"), snapshot.version.versionString},
                                            {QStringLiteral("old"), before.apiValue()},
                                            {QStringLiteral("new"), after.apiValue()}});
    const bool rejected =
        after.kind() == StoreVersionState::Kind::rejected || after.kind() == StoreVersionState::Kind::metadataRejected;
    m_notify(title,
             rejected ? StoreReleaseTexts::tr("거부 사유는 App Store Connect 의 심사 페이지에서 확인하세요.") : detail);
}
