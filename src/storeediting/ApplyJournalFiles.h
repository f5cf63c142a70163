#pragma once

#include "storeediting/ApplyJournal.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

// The apply journals of one folder, each in a small file of its own (the key's draft file name
// and ".journal"): the App Store's beside each version's draft, TestFlight's beside each app's,
// Google Play's one per app in its data folder. The drafts are written behind the caller, so a
// large one never holds the window; a journal is written at once, whole and atomically, before the
// call returns, so each request it names is on disk before the request goes. The file says either
// the journal of an apply under way or that the last apply ended; the journal the draft still
// carries is only read where no file says anything (an earlier program kept it there alone).
//
// A file is the program's own record: written, a link at its name is replaced, never followed,
// and nothing that is not a regular file is renamed over. A file that does not read as a journal
// is kept aside (its name plus ".unreadable", never over an earlier copy), the start says so, and
// what was under way is settled against the store as unknown.
template <typename T> class OffThreadTask;

namespace StoreEditing {

class ApplyJournalFiles {
    Q_DECLARE_TR_FUNCTIONS(ApplyJournalFiles)

public:
    explicit ApplyJournalFiles(QString folder);

    // What a journal's file holds. Reading it may take a while (up to the size cap): it is done
    // off the GUI thread (read), and taken in on it (atStart).
    struct OnDisk {
        enum class Kind { none, ended, journal, damaged };
        Kind kind = Kind::none;
        std::optional<ApplyJournal> journal;
        friend bool operator==(const OnDisk &, const OnDisk &) = default;
    };
    // Never blocks on what stands at path (a FIFO, a device); a link there is no record of ours
    // and reads as none. Safe on any thread.
    static OnDisk read(const QString &path);
    // The same for key's file, read off the GUI thread; take it in with atStart once it is back.
    OffThreadTask<OnDisk> readOffThread(const QString &key) const;

    struct AtStart {
        std::optional<ApplyJournal> journal;
        // Where a file that did not read as a journal was kept aside; none when there was no such
        // file. The copy itself may have failed: then the file's own name.
        std::optional<QString> damaged;
        friend bool operator==(const AtStart &, const AtStart &) = default;
    };
    // The journal a start settles for key's draft, whose own copy is inDraft, from what read()
    // found in key's file: the file's (resumed) while an apply had one, none once that apply
    // ended, inDraft where there is no file. A damaged file is kept aside, and the journal is
    // inDraft's or one that knows nothing, either marked unread and resumed. Once per key and run:
    // from then on the drafts hold it.
    AtStart atStart(const QString &key, const OnDisk &onDisk, const std::optional<ApplyJournal> &inDraft);
    // The same, reading the file here.
    AtStart atStart(const QString &key, const std::optional<ApplyJournal> &inDraft);
    // Whether key's file was taken in (atStart) or written in this run.
    bool known(const QString &key) const { return m_kept.contains(key); }
    // Takes key's file in here when it was not yet: before an apply writes a journal of its own.
    void takeIn(const QString &key) {
        if (!known(key)) atStart(key, std::nullopt);
    }

    // Writes key's journal before returning, when it is not what the file holds already: the
    // journal of an apply under way, or none once it ended. Nothing is written for a key whose
    // file was not taken in yet (its journal waits for the start to settle it), nor for one
    // without a journal in this run. False (the reason in *error) when it could not be written.
    bool keep(const QString &key, const std::optional<ApplyJournal> &journal, QString *error = nullptr);

    // Whether key's journal as last given to keep() is on disk. A write that sends the request a
    // journal names while it is not would leave nothing that says the request went: it stops.
    bool onDisk(const QString &key) const { return !m_unwritten.contains(key); }
    // What such a write says when it stops.
    static QString unwrittenText();
    // What a start says of a damaged journal kept aside at keptAt.
    static QString damagedText(const QString &keptAt);

    // The file key's journal is kept in.
    QString pathOf(const QString &key) const;

private:
    QString m_folder;
    // What each key's file holds, for the keys taken in or written in this run.
    QHash<QString, std::optional<ApplyJournal>> m_kept;
    // The keys whose last journal could not be written.
    QSet<QString> m_unwritten;
};

} // namespace StoreEditing
