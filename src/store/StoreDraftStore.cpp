#include "store/StoreDraftStore.h"

#include "platform/AtomicFile.h"
#include "platform/Defaults.h"
#include "platform/OffThreadTask.h"
#include "platform/ResultGuard.h"
#include "platform/SafePath.h"
#include "storeediting/EditLog.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

#include <mutex>

namespace {
// A draft is a few texts per language: anything far larger is not one of ours.
constexpr qint64 largestDraftFile = 64 * 1024 * 1024;
const QString draftSuffix = QStringLiteral(".json");
const QString unreadableSuffix = QStringLiteral(".unreadable");
} // namespace

// What the GUI thread hands the worker: the drafts waiting to be written and those whose write
// failed, by version.
struct StoreDraftStore::Shared {
    std::mutex lock;
    QString folder;
    QMap<QString, StoreDraft> pending;
    QMap<QString, StoreDraft> failed;
    // Versions whose file could not be read: kept aside before the first write replaces it.
    QSet<QString> unreadable;
    bool scheduled = false;
};

StoreDraftStore::StoreDraftStore(Defaults &defaults, QString legacyKey, QString folder, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_legacyKey(std::move(legacyKey)), m_folder(std::move(folder)),
      m_shared(std::make_shared<Shared>()) {
    m_shared->folder = m_folder;
}

StoreDraftStore::~StoreDraftStore() {
    m_queue.waitForDone();
}

QString StoreDraftStore::fileName(const QString &versionID) {
    return QString::fromLatin1(QUrl::toPercentEncoding(versionID, QByteArray("-_"), QByteArray(".~"))) + draftSuffix;
}

QMap<QString, StoreDraft> StoreDraftStore::load() {
    QMap<QString, StoreDraft> drafts;
    QSet<QString> unreadable;
    const QDir folder(m_folder);
    for (const QString &name : folder.entryList({QStringLiteral("*") + draftSuffix}, QDir::Files)) {
        const QString versionID = QUrl::fromPercentEncoding(name.chopped(draftSuffix.size()).toLatin1());
        // Only names this store gives: another file in the folder is no draft of a version.
        if (versionID.isEmpty() || fileName(versionID) != name) continue;
        QFile file(folder.filePath(name));
        std::optional<StoreDraft> draft;
        if (file.open(QIODevice::ReadOnly) && file.size() <= largestDraftFile) {
            const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
            if (json.isObject()) draft = StoreDraft::fromJson(json.object());
        }
        if (draft && draft->versionID == versionID)
            drafts.insert(versionID, *draft);
        else
            unreadable.insert(versionID);
    }
    {
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        m_shared->unreadable = unreadable;
    }
    // The drafts an older program kept in the settings: a version's file, when there is one, was
    // written after them.
    if (m_defaults.contains(m_legacyKey)) {
        const QMap<QString, StoreDraft> legacy = StoreEditing::decodeEntries<StoreDraft>(
            m_defaults.value(m_legacyKey), &StoreDraft::fromJson, &m_legacyUnreadable);
        m_migrating = true;
        for (auto it = legacy.constBegin(); it != legacy.constEnd(); ++it) {
            // Drafts were kept by their version: one under another key is not one this program wrote.
            if (it->versionID != it.key()) {
                m_legacyUnreadable = true;
                continue;
            }
            if (drafts.contains(it.key())) continue;
            drafts.insert(it.key(), *it);
            save(*it);
        }
        // Also with nothing to move: the settings let go of the key once the worker has run.
        schedule();
    }
    return drafts;
}

void StoreDraftStore::save(const StoreDraft &draft) {
    if (draft.versionID.isEmpty()) return;
    {
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        m_shared->pending.insert(draft.versionID, draft);
    }
    schedule();
}

void StoreDraftStore::schedule() {
    {
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        // Drafts that failed before go with this write, unless a newer one of theirs waits.
        for (auto it = m_shared->failed.constBegin(); it != m_shared->failed.constEnd(); ++it)
            if (!m_shared->pending.contains(it.key())) m_shared->pending.insert(it.key(), *it);
        m_shared->failed.clear();
        if (m_shared->scheduled) return;
        m_shared->scheduled = true;
    }
    // One worker writes until nothing waits: keys typed while a file is written are written
    // together once it is done, and the newest draft of a version is the one that stays.
    runOffThread(m_queue, [shared = m_shared] {
        bool allWritten = true;
        QDir().mkpath(shared->folder);
        while (true) {
            QMap<QString, StoreDraft> batch;
            QSet<QString> keptAside;
            {
                const std::lock_guard<std::mutex> hold(shared->lock);
                batch.swap(shared->pending);
                if (batch.isEmpty()) {
                    shared->scheduled = false;
                    break;
                }
                for (auto it = batch.constBegin(); it != batch.constEnd(); ++it)
                    if (shared->unreadable.remove(it.key())) keptAside.insert(it.key());
            }
            for (auto it = batch.constBegin(); it != batch.constEnd(); ++it) {
                const QString path = QDir(shared->folder).filePath(fileName(it.key()));
                bool ok = SafePath::isSingleComponent(fileName(it.key()));
                if (ok && keptAside.contains(it.key()) && !QFile::exists(path + unreadableSuffix))
                    ok = QFile::rename(path, path + unreadableSuffix);
                ok = ok && AtomicFile::write(path, QJsonDocument(it->toJson()).toJson(QJsonDocument::Compact));
                if (ok) continue;
                allWritten = false;
                const std::lock_guard<std::mutex> hold(shared->lock);
                if (keptAside.contains(it.key()) && !QFile::exists(path + unreadableSuffix))
                    shared->unreadable.insert(it.key());
                if (!shared->pending.contains(it.key())) shared->failed.insert(it.key(), *it);
            }
        }
        return allWritten;
    }).then(this, [this, guard = ResultGuard(this)](const Outcome<bool> &outcome) {
        if (guard.stillCurrent()) written(outcome.ok() && outcome.value());
    });
}

void StoreDraftStore::written(bool allWritten) {
    if (!allWritten) {
        emit writeFailed();
        return;
    }
    bool waiting = false;
    {
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        waiting = m_shared->scheduled || !m_shared->pending.isEmpty() || !m_shared->failed.isEmpty();
    }
    if (!m_migrating || waiting) return;
    // Every draft the settings held is in its file now: the settings let go of them, keeping
    // what this program could not read.
    m_migrating = false;
    if (m_legacyUnreadable) m_defaults.preserveUnreadable(m_legacyKey);
    m_defaults.remove(m_legacyKey);
}

bool StoreDraftStore::flush() {
    m_queue.waitForDone();
    const std::lock_guard<std::mutex> hold(m_shared->lock);
    return m_shared->failed.isEmpty() && m_shared->pending.isEmpty();
}
