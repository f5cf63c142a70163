#include "store/StoreDraftStore.h"

#include "platform/Defaults.h"
#include "storeediting/EditLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

StoreDraftStore::StoreDraftStore(Defaults &defaults, QString legacyKey, QString folder, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_legacyKey(std::move(legacyKey)), m_journals(folder),
      m_files(std::move(folder), QStringLiteral("StoreDrafts")) {
    connect(&m_files.writer(), &WriteBehind::written, this, &StoreDraftStore::written);
}

StoreDraftStore::~StoreDraftStore() = default;

QMap<QString, StoreDraft> StoreDraftStore::load() {
    QMap<QString, StoreDraft> drafts;
    m_unreadable = m_files.keptAside();
    for (const DraftFolder::File &file : m_files.files()) {
        std::optional<StoreDraft> draft;
        if (file.bytes) {
            const QJsonDocument json = QJsonDocument::fromJson(*file.bytes);
            if (json.isObject()) draft = StoreDraft::fromJson(json.object());
        }
        // A draft is kept under its own version's name: a hashed name says which only through it.
        if (draft && !draft->versionID.isEmpty() && fileName(draft->versionID) == file.name &&
            (!file.key || *file.key == draft->versionID)) {
            drafts.insert(draft->versionID, *draft);
        } else {
            m_files.unreadable(file.name);
            if (file.bytes) m_unreadable << *file.bytes;
        }
    }
    // The drafts an older program kept in the settings: a version's file, when there is one, was
    // written after them.
    if (m_defaults.contains(m_legacyKey)) {
        const QMap<QString, StoreDraft> legacy = StoreEditing::decodeEntries<StoreDraft>(
            m_defaults.value(m_legacyKey), &StoreDraft::fromJson, &m_legacyUnreadable);
        if (m_legacyUnreadable)
            m_unreadable << QJsonDocument(QJsonArray{m_defaults.value(m_legacyKey)}).toJson(QJsonDocument::Compact);
        m_migrating = true;
        bool moved = false;
        for (auto it = legacy.constBegin(); it != legacy.constEnd(); ++it) {
            // Drafts were kept by their version: one under another key is not one this program wrote.
            if (it->versionID != it.key()) {
                m_legacyUnreadable = true;
                continue;
            }
            if (drafts.contains(it.key())) continue;
            drafts.insert(it.key(), *it);
            save(*it);
            moved = true;
        }
        // Nothing to move: the settings let go of the key now, or when the writes under way end.
        if (!moved && m_files.isIdle()) written(true);
    }
    return drafts;
}

void StoreDraftStore::save(const StoreDraft &draft) {
    if (draft.versionID.isEmpty()) return;
    // Small, and needed on disk before the request it names goes: written here, at once.
    if (!m_journals.keep(draft.versionID, draft.applying)) emit writeFailed();
    m_files.write(draft.versionID, [draft] {
        return std::optional<QByteArray>(QJsonDocument(draft.toJson()).toJson(QJsonDocument::Compact));
    });
}

void StoreDraftStore::written(bool allWritten) {
    if (!allWritten) {
        emit writeFailed();
        return;
    }
    if (!m_migrating || !m_files.isIdle()) return;
    // Every draft the settings held is in its file now: the settings let go of them, keeping
    // what this program could not read.
    m_migrating = false;
    if (m_legacyUnreadable) m_defaults.preserveUnreadable(m_legacyKey);
    m_defaults.remove(m_legacyKey);
}

bool StoreDraftStore::flush() { return m_files.flush(); }
