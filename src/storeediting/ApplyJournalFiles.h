#pragma once

#include "storeediting/ApplyJournal.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

// The apply journals of one draft folder, each in a small file of its own beside its draft (the
// draft's file name and ".journal"). The drafts are written behind the caller, so a large one
// never holds the window; a journal is written at once, whole and atomically, before the call
// returns, so each request it names is on disk before the request goes. The file says either
// the journal of an apply under way or that the last apply ended; the journal the draft still
// carries is only read where no file says anything (an earlier program kept it there alone).
namespace StoreEditing {

class ApplyJournalFiles {
    Q_DECLARE_TR_FUNCTIONS(ApplyJournalFiles)

public:
    explicit ApplyJournalFiles(QString folder);

    // The journal a start settles for key's draft, whose own copy is inDraft: the file's
    // (resumed) while an apply had one, none once that apply ended, inDraft where there is no
    // file or it does not read as one.
    std::optional<ApplyJournal> atStart(const QString &key, const std::optional<ApplyJournal> &inDraft);
    // Writes key's journal before returning, when it is not what the file holds already: the
    // journal of an apply under way, or none once it ended. A key without a journal in this run
    // gets no file. False (the reason in *error) when it could not be written.
    bool keep(const QString &key, const std::optional<ApplyJournal> &journal, QString *error = nullptr);

    // Whether key's journal as last given to keep() is on disk. A write that sends the request a
    // journal names while it is not would leave nothing that says the request went: it stops.
    bool onDisk(const QString &key) const { return !m_unwritten.contains(key); }
    // What such a write says when it stops.
    static QString unwrittenText();

    // The file key's journal is kept in.
    QString pathOf(const QString &key) const;

private:
    QString m_folder;
    // What each key's file holds, for the keys read or written in this run.
    QHash<QString, std::optional<ApplyJournal>> m_kept;
    // The keys whose last journal could not be written.
    QSet<QString> m_unwritten;
};

} // namespace StoreEditing
