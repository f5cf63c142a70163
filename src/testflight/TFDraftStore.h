#pragma once

#include "platform/DraftFolder.h"
#include "storeediting/ApplyJournalFiles.h"
#include "testflight/TFDraft.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Defaults;

// A TestFlight draft as it is kept: the draft, and which demo-account passwords of its review
// detail went to the keyring (the stored document carries both empty).
struct TFStoredDraft {
    TFDraft draft;
    bool fromPasswordInKeyring = false;
    bool toPasswordInKeyring = false;

    // The draft as the controller holds it: each password it has goes to the keyring, and is
    // not kept here.
    static TFStoredDraft of(const TFDraft &draft);
    // The stored document: the draft with both passwords empty, each one the keyring holds marked.
    QJsonObject toJson() const;
    // None when the document does not read as a draft. A password the document does carry (one
    // no version of this program wrote) is taken as it is, and counts as the keyring's from then on.
    static std::optional<TFStoredDraft> fromJson(const QJsonObject &json);
};

// Where the TestFlight drafts are kept: one file per app in a folder of their own (DraftFolder),
// written whole behind the GUI thread, so a key typed in a what-to-test text costs what that key
// changes, not an encoding of every tester waiting to be invited. The drafts an older program
// kept in the settings (a data value under "Dovenrik.testflight.draft." and the app id) are moved
// into the folder when the store is made, and leave the settings once their files are written. A
// draft's apply journal is written at once to a file of its own (ApplyJournalFiles), so each
// request an apply names is on disk before it goes.
class TFDraftStore : public QObject {
    Q_OBJECT
public:
    TFDraftStore(Defaults &defaults, QString folder, QObject *parent = nullptr);
    // Waits for the drafts still being written.
    ~TFDraftStore() override;
    // The one store of a folder while anyone holds it, so every controller on the same settings
    // reads what another saved a moment ago, before its file is written. On the GUI thread.
    static std::shared_ptr<TFDraftStore> of(Defaults &defaults, const QString &folder);

    static QString legacyKey(const QString &appID);
    const QString &folder() const { return m_files.folder(); }

    // The app's draft as last saved in this run, else as its file holds it; none when it has none
    // or its file cannot be read (a newer program's, a damaged one: it is then kept aside, never
    // over an earlier copy, before the app's next save replaces it). Its journal is the copy the
    // draft carries until the journal's own file is taken in (journals().atStart).
    std::optional<TFStoredDraft> draft(const QString &appID);
    // The draft behind the caller; its journal, when that changed, before this returns.
    void save(const QString &appID, const TFStoredDraft &draft);
    void remove(const QString &appID);
    // Whether the app's journal as last saved is on disk.
    bool journalOnDisk(const QString &appID) const { return m_journals.onDisk(appID); }
    // The journals' own files, for the start that takes one in.
    StoreEditing::ApplyJournalFiles &journals() { return m_journals; }
    // Blocks until what was saved so far is written; false when some of it could not be. For
    // tests and quitting, never on a path the user waits on.
    bool flush() { return m_files.flush(); }
    // How long the last draft took to be put together and written (WriteBehind::lastWriteTook).
    std::chrono::milliseconds lastWriteTook() { return m_files.writer().lastWriteTook(); }

signals:
    // Some drafts could not be written (a full disk); they stay as saved and are written with the
    // next save.
    void writeFailed();

private:
    void moveFromSettings();
    void written(bool allWritten);

    Defaults &m_defaults;
    // What each app's file holds once the writes under way are done (none: no file), for the
    // apps read or saved in this run.
    QHash<QString, std::optional<TFStoredDraft>> m_saved;
    // The settings keys still to let go of once the folder holds their drafts, and those of them
    // this program could not read (kept under the key plus ".unreadable").
    QStringList m_legacyKeys;
    QStringList m_unreadableLegacyKeys;
    StoreEditing::ApplyJournalFiles m_journals;
    // Last: destroyed first, it waits for the writes under way.
    DraftFolder m_files;
};
