#pragma once

#include "platform/DraftFolder.h"
#include "store/StoreDraft.h"
#include "storeediting/ApplyJournalFiles.h"

#include <QMap>
#include <QObject>
#include <QString>

class Defaults;

// Where the App Store editor keeps its drafts: one file per version in a folder of their own
// (DraftFolder), so a key typed in a listing text rewrites that version's file only, not the
// settings with every draft ever made. Files are written whole and atomically behind the caller,
// a later save of a version replacing one not yet written; a draft that could not be written (a
// full disk) is kept and written with the next save. Drafts an older program kept in the settings
// are moved into the folder on the first load, and leave the settings only once every file is
// written. A draft's apply journal is written at once to a file of its own (ApplyJournalFiles), so
// each request an apply names is on disk before it goes; a version's journal file is read when the
// version's listing is first carried in, off the GUI thread, not with the drafts.
class StoreDraftStore : public QObject {
    Q_OBJECT
public:
    // legacyKey: the settings key the drafts were kept under before.
    StoreDraftStore(Defaults &defaults, QString legacyKey, QString folder, QObject *parent = nullptr);
    // Waits for the drafts still being written.
    ~StoreDraftStore() override;

    const QString &folder() const { return m_files.folder(); }
    // Every stored draft by version. A file that cannot be read is left alone and kept aside
    // (its name plus ".unreadable", never over an earlier copy) before that version's draft is
    // written again.
    QMap<QString, StoreDraft> load();
    // After load: the raw bytes of every draft it could not read, those kept aside at earlier
    // starts too. What they name (staged pictures) is still theirs.
    const QList<QByteArray> &unreadable() const { return m_unreadable; }
    // The draft behind the caller; its journal, when that changed, before this returns.
    void save(const StoreDraft &draft);
    // Whether the version's journal as last saved is on disk.
    bool journalOnDisk(const QString &versionID) const { return m_journals.onDisk(versionID); }
    // The journals' own files, for the start that takes one in.
    StoreEditing::ApplyJournalFiles &journals() { return m_journals; }
    // Blocks until what was saved so far is written; false when some of it could not be. For
    // tests and for quitting, never on a path the user waits on.
    bool flush();

    // The file a version's draft is kept in (DraftFolder::fileName).
    static QString fileName(const QString &versionID) { return DraftFolder::fileName(versionID); }

signals:
    // Some drafts could not be written; they stay in memory and are tried again.
    void writeFailed();

private:
    void written(bool allWritten);

    Defaults &m_defaults;
    QString m_legacyKey;
    // Drafts decoded from the settings that still wait for their files.
    bool m_migrating = false;
    bool m_legacyUnreadable = false;
    QList<QByteArray> m_unreadable;
    StoreEditing::ApplyJournalFiles m_journals;
    // Last: destroyed first, it waits for the writes under way.
    DraftFolder m_files;
};
