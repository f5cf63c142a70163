// The drafts and the history of the App Store editor, and the screenshot rows of a draft.

#include "store/StoreReleaseController.h"

#include "platform/Defaults.h"
#include "store/StoreDraftStore.h"
#include "store/StoreReleaseEnvironment.h"
#include "storeediting/EditLog.h"
#include "storeimages/StoreImageStaging.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QSet>
#include <QUuid>

const QList<StoreHistoryEntry> &StoreReleaseController::history() const {
    return m_history->entries();
}

bool StoreReleaseController::flushDrafts() {
    return m_draftStore->flush();
}

void StoreReleaseController::loadDrafts() {
    const QString folder =
        m_env->draftFolder.isEmpty() ? m_defaults.dataFolder(QStringLiteral("StoreDrafts")) : m_env->draftFolder;
    m_draftStore = std::make_unique<StoreDraftStore>(m_defaults, StoreReleaseSettings::drafts, folder);
    connect(m_draftStore.get(), &StoreDraftStore::writeFailed, this, [this] {
        setErrorText(
            tr("고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다."));
    });
    m_drafts = m_draftStore->load();
    // Staged pictures no draft holds any more (a fit that never finished, a program that ended
    // before it could discard them) go now, as Google Play's do at start. A draft kept aside as
    // unreadable keeps those it names.
    QStringList held;
    for (const StoreDraft &draft : std::as_const(m_drafts))
        held << draft.localFilePaths();
    m_images->sweep(held, m_draftStore->unreadable());
}

void StoreReleaseController::saveDraft(const StoreDraft &draft) {
    m_drafts.insert(draft.versionID, draft);
    // Only this version's file is written, off the GUI thread.
    m_draftStore->save(draft);
    emit draftsChanged();
}

void StoreReleaseController::changeDraft(const std::function<void(StoreDraft &)> &change) {
    std::optional<StoreDraft> draft = currentDraft();
    if (!draft) return;
    change(*draft);
    saveDraft(*draft);
}

void StoreReleaseController::changeDraftOf(const QString &versionID,
                                           const std::function<void(StoreDraft &)> &change) {
    const auto stored = m_drafts.constFind(versionID);
    if (stored == m_drafts.constEnd()) return;
    StoreDraft draft = *stored;
    change(draft);
    saveDraft(draft);
}

void StoreReleaseController::recordHistory(StoreHistoryEntry::Kind kind, const QString &title, const QString &detail,
                                           const std::optional<QMap<QString, QString>> &info) {
    if (!m_selectedAppID) return;
    recordHistoryFor(*m_selectedAppID, kind, title, detail, info);
}

void StoreReleaseController::recordHistoryFor(const QString &appID, StoreHistoryEntry::Kind kind,
                                              const QString &title, const QString &detail,
                                              const std::optional<QMap<QString, QString>> &info) {
    StoreHistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.date = m_env->now();
    entry.owner = appID;
    entry.kind = kind;
    entry.title = title;
    entry.detail = detail;
    entry.info = info;
    m_history->record(entry);
    emit historyChanged();
}

QList<StoreHistoryEntry> StoreReleaseController::appHistory() const {
    QList<StoreHistoryEntry> entries;
    if (!m_selectedAppID) return entries;
    for (const StoreHistoryEntry &entry : m_history->entries())
        if (entry.owner == *m_selectedAppID) entries << entry;
    return entries;
}

void StoreReleaseController::importDraft(const StoreSnapshot &snapshot) {
    saveDraft(StoreDraft::imported(snapshot, m_env->now()));
    int shots = 0;
    for (const QList<StoreScreenshot> &list : snapshot.screenshots)
        shots += int(list.size());
    const int locales = int(snapshot.localizations.size());
    recordHistoryFor(snapshot.app.id, StoreHistoryEntry::Kind::imported, tr("App Store Connect 에서 가져옴"),
                     tr("%1 · %2개 언어 · 스크린샷 %3장").arg(snapshot.version.versionString).arg(locales).arg(shots),
                     QMap<QString, QString>{{QStringLiteral("version"), snapshot.version.versionString},
                                            {QStringLiteral("locales"), QString::number(locales)},
                                            {QStringLiteral("shots"), QString::number(shots)}});
}

void StoreReleaseController::recordStateChange(const StoreVersionState &before, const StoreVersionState &after,
                                               const StoreSnapshot &snapshot) {
    const QString title = tr("%1 %2: %3").arg(snapshot.app.name, snapshot.version.versionString, after.title());
    const QString detail = tr("%1 → %2").arg(before.title(), after.title());
    recordHistoryFor(snapshot.app.id, StoreHistoryEntry::Kind::stateChanged, title, detail,
                     QMap<QString, QString>{{QStringLiteral("app"), snapshot.app.name},
                                            {QStringLiteral("version"), snapshot.version.versionString},
                                            {QStringLiteral("old"), before.apiValue()},
                                            {QStringLiteral("new"), after.apiValue()}});
    if (!m_autoCheck) return;
    const bool rejected = after.kind() == StoreVersionState::Kind::rejected ||
                          after.kind() == StoreVersionState::Kind::metadataRejected;
    notify(title, rejected ? tr("거부 사유는 App Store Connect 의 심사 페이지에서 확인하세요.") : detail);
}

void StoreReleaseController::notify(const QString &title, const QString &body) {
    m_env->notify(title, body);
}

void StoreReleaseController::setText(const QString &text, const QString &locale, StoreField field) {
    changeDraft([&](StoreDraft &draft) { draft.setText(text, locale, field); });
}

void StoreReleaseController::addLocale(const QString &locale, const std::optional<QString> &copyFrom) {
    if (!currentDraft()) return;
    changeDraft([&](StoreDraft &draft) { draft.addLocale(locale, copyFrom); });
    setSelectedLocale(locale);
}

void StoreReleaseController::cancelAddedLocale(const QString &locale) {
    if (!currentDraft()) return;
    changeDraft([&](StoreDraft &draft) { draft.cancelAddedLocale(locale); });
    if (m_selectedLocale == locale)
        setSelectedLocale(m_snapshot && !m_snapshot->localizations.isEmpty()
                              ? std::optional<QString>(m_snapshot->localizations.first().locale)
                              : std::nullopt);
}

void StoreReleaseController::useRemoteText(const QString &locale, StoreField field) {
    if (!m_snapshot) return;
    const StoreLocale *remote = m_snapshot->localization(locale);
    const QString text = remote ? remote->fields.value(field) : QString();
    changeDraft([&](StoreDraft &draft) {
        draft.base[locale].insert(field, text);
        if (auto edit = draft.edits.find(locale); edit != draft.edits.end()) {
            edit->remove(field);
            if (edit->isEmpty()) draft.edits.erase(edit);
        }
    });
}

void StoreReleaseController::keepLocalText(const QString &locale, StoreField field) {
    if (!m_snapshot) return;
    const StoreLocale *remote = m_snapshot->localization(locale);
    const QString text = remote ? remote->fields.value(field) : QString();
    changeDraft([&](StoreDraft &draft) { draft.base[locale].insert(field, text); });
}

void StoreReleaseController::setNotes(const QString &notes) {
    changeDraft([&](StoreDraft &draft) { draft.setNotes(notes); });
}

void StoreReleaseController::discardChanges() {
    if (!m_snapshot) return;
    const StoreSnapshot snapshot = *m_snapshot;
    if (const std::optional<StoreDraft> draft = currentDraft()) m_images->discard(draft->localFilePaths());
    const auto stored = m_drafts.constFind(snapshot.version.id);
    // Discarded as each edit put back: an apply under way reads what it sends as set back.
    saveDraft(stored != m_drafts.constEnd() ? stored->discarded(snapshot)
                                            : StoreDraft::imported(snapshot, m_env->now()));
    if (m_selectedLocale && !snapshot.localization(*m_selectedLocale))
        setSelectedLocale(snapshot.localizations.isEmpty()
                              ? std::nullopt
                              : std::optional<QString>(snapshot.localizations.first().locale));
}

std::optional<StoreSync::FieldIssue> StoreReleaseController::fieldIssue(const QString &locale, StoreField field) const {
    const std::optional<StoreDraft> draft = currentDraft();
    if (!draft) return std::nullopt;
    return StoreSync::fieldIssue(*draft, locale, field, m_snapshot ? &*m_snapshot : nullptr);
}

std::optional<StoreSync::Plan> StoreReleaseController::plan() const {
    const std::optional<StoreDraft> draft = currentDraft();
    if (!draft || !m_snapshot) return std::nullopt;
    return StoreSync::makePlan(*draft, *m_snapshot);
}

// ---- Screenshot rows ----------------------------------------------------------------------------

QString StoreShotRow::id() const {
    if (const StoreShotItem::Local *local = item.localFile()) return QStringLiteral("local:") + local->path;
    return item.remoteID();
}

QString StoreShotRow::fileName() const {
    if (const StoreShotItem::Local *local = item.localFile()) return local->fileName;
    if (remote) return remote->fileName;
    if (applied) return applied->fileName;
    return {};
}

std::optional<QUrl> StoreShotRow::thumbnailURL() const {
    if (const StoreShotItem::Local *local = item.localFile()) return QUrl::fromLocalFile(local->path);
    if (remote && remote->thumbnailURL) return remote->thumbnailURL;
    if (applied) return QUrl::fromLocalFile(applied->path);
    return std::nullopt;
}

std::optional<QUrl> StoreShotRow::imageURL() const {
    if (const StoreShotItem::Local *local = item.localFile()) return QUrl::fromLocalFile(local->path);
    if (!remote) return std::nullopt;
    return remote->previewURL ? remote->previewURL : remote->thumbnailURL;
}

QList<StoreDisplayType> StoreReleaseController::displayTypes() const {
    if (!m_snapshot) return {};
    QList<StoreDisplayType> types = StoreDisplayType::forPlatform(m_snapshot->version.platform);
    QSet<QString> named;
    for (const StoreDisplayType &type : types)
        named.insert(type.apiName);
    QStringList used;
    for (const QList<StoreScreenshot> &shots : m_snapshot->screenshots)
        for (const StoreScreenshot &shot : shots)
            if (!named.contains(shot.displayType) && !used.contains(shot.displayType)) used << shot.displayType;
    used.sort();
    for (const QString &name : used)
        types << StoreDisplayType::lookup(name);
    return types;
}

QString StoreReleaseController::currentDisplayType() const {
    if (m_shotDisplayType) return *m_shotDisplayType;
    if (!m_snapshot) return QStringLiteral("APP_DESKTOP");
    QSet<QString> used;
    for (const QList<StoreScreenshot> &shots : m_snapshot->screenshots)
        for (const StoreScreenshot &shot : shots)
            used.insert(shot.displayType);
    for (const StoreDisplayType &type : displayTypes())
        if (used.contains(type.apiName)) return type.apiName;
    return m_snapshot->version.platform == QLatin1String("IOS") ? QStringLiteral("APP_IPHONE_67")
                                                                 : QStringLiteral("APP_DESKTOP");
}

QList<StoreScreenshot> StoreReleaseController::remoteShots(const QString &locale, const QString &displayType) const {
    QList<StoreScreenshot> shots;
    if (!m_snapshot) return shots;
    for (const StoreScreenshot &shot : m_snapshot->screenshots.value(locale))
        if (shot.displayType == displayType) shots << shot;
    return shots;
}

QList<StoreShotRow> StoreReleaseController::shotRows(const QString &locale, const QString &displayType) const {
    const QList<StoreScreenshot> remote = remoteShots(locale, displayType);
    QMap<QString, StoreScreenshot> byID;
    QStringList remoteIDs;
    for (const StoreScreenshot &shot : remote) {
        byID.insert(shot.id, shot);
        remoteIDs << shot.id;
    }
    const std::optional<StoreDraft> draft = currentDraft();
    const QList<StoreShotItem> items =
        draft ? draft->shotItems(locale, displayType, remoteIDs) : storeRemoteItems(remoteIDs);
    QList<StoreShotRow> rows;
    for (const StoreShotItem &item : items) {
        if (item.localFile()) {
            rows << StoreShotRow{item, std::nullopt, std::nullopt};
        } else if (byID.contains(item.remoteID())) {
            rows << StoreShotRow{item, byID.value(item.remoteID()), std::nullopt};
        } else if (m_appliedShots.contains(item.remoteID())) {
            rows << StoreShotRow{item, std::nullopt, m_appliedShots.value(item.remoteID())};
        }
    }
    return rows;
}

bool StoreReleaseController::hasShotEdit(const QString &locale, const QString &displayType) const {
    const std::optional<StoreDraft> draft = currentDraft();
    return draft && draft->shotEdits && draft->shotEdits->contains(storeShotKey(locale, displayType));
}

QList<std::pair<QString, int>> StoreReleaseController::shotCountsByLocale(const QString &excludedLocale,
                                                                        const QString &displayType) const {
    QList<std::pair<QString, int>> counts;
    if (!m_snapshot) return counts;
    for (const StoreLocale &locale : m_snapshot->localizations) {
        if (locale.locale == excludedLocale) continue;
        if (const int count = int(shotRows(locale.locale, displayType).size()); count > 0)
            counts.append({locale.locale, count});
    }
    return counts;
}

void StoreReleaseController::setShotRows(const QList<StoreShotItem> &items, const QString &locale,
                                         const QString &displayType) {
    QStringList remoteIDs;
    for (const StoreScreenshot &shot : remoteShots(locale, displayType))
        remoteIDs << shot.id;
    changeDraft([&](StoreDraft &draft) { draft.setShotItems(items, locale, displayType, remoteIDs); });
}

void StoreReleaseController::removeShot(const StoreShotItem &item, const QString &locale, const QString &displayType) {
    QList<StoreShotItem> items;
    for (const StoreShotRow &row : shotRows(locale, displayType))
        if (!(row.item == item)) items << row.item;
    setShotRows(items, locale, displayType);
    if (const StoreShotItem::Local *local = item.localFile()) m_images->discard({local->path});
}

void StoreReleaseController::removeAllShots(const QString &locale, const QString &displayType) {
    QStringList staged;
    for (const StoreShotRow &row : shotRows(locale, displayType))
        if (const StoreShotItem::Local *local = row.item.localFile()) staged << local->path;
    m_images->discard(staged);
    setShotRows({}, locale, displayType);
}

void StoreReleaseController::revertShots(const QString &locale, const QString &displayType) {
    const std::optional<StoreDraft> draft = currentDraft();
    if (draft && draft->shotEdits) {
        QStringList staged;
        for (const StoreShotItem &item : draft->shotEdits->value(storeShotKey(locale, displayType)).items)
            if (const StoreShotItem::Local *local = item.localFile()) staged << local->path;
        m_images->discard(staged);
    }
    QList<StoreShotItem> remote;
    for (const StoreScreenshot &shot : remoteShots(locale, displayType))
        remote << StoreShotItem::remote(shot.id);
    setShotRows(remote, locale, displayType);
}
