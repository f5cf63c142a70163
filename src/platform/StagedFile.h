#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

class StoredText;

// A file (or a folder) put where it goes only once it is whole: made under a temporary name
// beside its place and renamed over it, so that a reader finds the old one or the whole new one
// and a failure keeps the old one. The temporary is named as AtomicFile names its own (hidden,
// the name it is made for, 32 random hex digits, ".tmp") and is recorded, before anything is
// made under that name, in the program's own folder with the run that makes it. A kill at any
// moment leaves at most a temporary a record names, which the next start removes
// (sweepLeftovers), in whatever folder it was made. A name alone decides nothing: a file named
// like one that no record names stays where it is.
class StagedFile {
public:
    // A temporary beside target, recorded but not made: a copy, a write or a tool makes it at
    // path(). None, with *error when given, when the record cannot be written.
    static std::optional<StagedFile> beside(const QString &target, StoredText *error = nullptr);

    // A temporary not put in place goes, folder or file, with its record.
    ~StagedFile();
    StagedFile(StagedFile &&other) noexcept;
    // Discards the temporary this one stands for, then takes other's.
    StagedFile &operator=(StagedFile &&other) noexcept;
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    const QString &path() const { return m_path; }
    const QString &target() const { return m_target; }

    // Makes the temporary from bytes, exclusively, synced to disk; mode: of the new file, the
    // default for a new one when none.
    bool write(const QByteArray &bytes, StoredText *error = nullptr, std::optional<mode_t> mode = std::nullopt);
    // Makes the temporary a copy of from, a regular file (after links; a FIFO or a device is
    // refused, never waited on), with its permissions, synced to disk.
    bool copyFrom(const QString &from, StoredText *error = nullptr);

    // Renames the temporary over the target, whatever stands there (a link is replaced, never
    // written through). On failure the temporary goes and *error says why.
    bool commit(StoredText *error = nullptr);
    // Renames the temporary to name, in the same folder, only while nothing stands there (see
    // renameWithoutReplacing); on failure the temporary stays, for another name.
    int commitWithoutReplacing(const QString &name);
    // Removes the temporary and its record now.
    void discard();

    // Renames from to to only while nothing stands at to: 0 once done, else -1 with errno set
    // (EEXIST or ENOTEMPTY when to is taken, EXDEV across file systems).
    static int renameWithoutReplacing(const QString &from, const QString &to);

    // Copies from over to through a temporary beside it (see copyFrom and commit).
    static bool copyReplacing(const QString &from, const QString &to, StoredText *error = nullptr);

    // The folder of the records, in the application folder: they must outlive a logout.
    static QString defaultRecordFolder();
    // Removes the temporaries that records of program runs no longer running name, when they
    // are this user's and named as this class names them, and those records. The paths removed.
    // Runs at start-up once this process is the only instance.
    static QStringList sweepLeftovers(const QString &recordFolder = QString());

private:
    StagedFile(QString target, QString path, QString record);

    QString m_target;
    QString m_path;
    QString m_record; // empty once the temporary is in place or gone
};
