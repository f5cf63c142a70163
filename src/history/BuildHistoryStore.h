#pragma once

#include "base/AppPlatform.h"
#include "history/BuildRecord.h"
#include "platform/ResultGuard.h"
#include "platform/WorkQueue.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <utility>

// The build history of one user: the records of finished builds (newest first, at most 2000),
// the file history.jsonl that keeps them between launches, one log file per build, and the
// count of builds not looked at yet per platform.
//
// The in-memory list changes at once on the window's thread, but for a removal, which it takes
// once the file no longer holds the records; every file operation runs on one serial background
// queue in the order it was requested. A new record is appended as one line;
// a change, a removal or trimming rewrites the whole file atomically. A lock file next to the
// history keeps a second running instance from rewriting over the first one's appends.
class BuildHistoryStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadChanged)
public:
    static constexpr int recordLimit = 2000;
    static constexpr qint64 logFolderLimit = 1073741824; // 1 GiB
    // The most one build's log keeps: well under the folder's limit, so that one tool that prints
    // without end never makes room for itself by deleting every other build's log.
    static constexpr qint64 largestLogBytes = logFolderLimit / 8;

    // The reason a log could not be written, kept as what it says: the job logs it, and shows it
    // again after a restart.
    using ErrorCallback = std::function<void(const StoredText &message)>;

    // folder: the history folder; nothing is read or created until the first operation.
    explicit BuildHistoryStore(QString folder, QObject *parent = nullptr);
    // Finishes every queued file operation before it returns.
    ~BuildHistoryStore() override;

    // The program's folder ("Dovenrik" in the application data folder), computed once.
    static QString defaultDirectory();

    const QString &directory() const { return m_directory; }
    QString historyFilePath() const;
    QString logsDirectory() const;

    const QList<BuildRecord> &records() const { return m_records; }
    // Changes whenever records() does: a screen keeps this instead of a copy of the list, which
    // would make the next change copy every record.
    quint64 recordsRevision() const { return m_recordsRevision; }
    bool isLoading() const { return m_isLoading; }
    bool hasLoaded() const { return m_hasLoaded; }
    // The last load could not read an existing history file; the list was left as it was and
    // the next load tries again.
    bool lastLoadFailed() const { return m_lastLoadFailed; }
    int unreadCount() const { return m_unreadCount; }
    const QHash<AppPlatform, int> &unreadByPlatform() const { return m_unreadByPlatform; }
    int unread(AppPlatform platform) const { return m_unreadByPlatform.value(platform, 0); }

    // Starts a load and returns at once.
    void reload();
    // Runs a load; returns when it has published or a newer load has taken over.
    QCoro::Task<void> load();

    void add(BuildRecord record);
    void update(BuildRecord record);
    void remove(const QSet<QUuid> &ids, bool removeLogs, bool removeArchives);
    void markRead(AppPlatform platform);

    QList<BuildRecord> records(AppPlatform platform) const;
    // The latest earlier build of the same series among the records, or nothing.
    std::optional<BuildRecord> previousBuild(const BuildRecord &record) const;

    // Returns when everything queued on the file queue before the call has run.
    QCoro::Task<void> waitForPendingWrites();
    // The same, blocking: for shutdown paths and tests.
    void finishPendingWrites();

    // Log files. The error callbacks run on the file queue, not on the window's thread.
    QString logFileURL(const BuildRecord &record) const;
    static QString defaultLogURL(const QUuid &id, const QString &historyFolder);
    bool writeLog(const QUuid &id, const QString &text, ErrorCallback onError = {});
    // The first write of the log of a build that still runs, and so has no record yet: what was
    // collected so far, so that the rest can be appended instead of held in memory.
    void startLog(const QUuid &id, const QString &text, ErrorCallback onError = {});
    // The record's log file when it may be opened with the desktop's handler: a regular file (not
    // a link) named "<UUID>.log" directly in this history's logs folder. history.jsonl may name
    // any path, so nothing else is ever handed to the desktop.
    std::optional<QString> openableLogFile(const BuildRecord &record) const;
    void appendToLog(const QUuid &id, const QString &text, ErrorCallback onError = {});

    // ---- The line format ------------------------------------------------------------------
    static QByteArray encodeLine(const BuildRecord &record); // empty when it cannot be encoded
    static QList<BuildRecord> decodeLines(const QByteArray &bytes);
    static QString dateText(IsoDate::Micros date);
    static std::optional<IsoDate::Micros> parseDate(const QString &text);

    // What a history file holds: its records, and the lines that are JSON but not records this
    // version can read (written by a newer version, say). Those lines are written back as they
    // are by every rewrite instead of being lost.
    struct FileContent {
        QList<BuildRecord> records;
        QList<QByteArray> keptLines;
    };
    static FileContent decodeFile(const QByteArray &bytes);

    // ---- Ordering ---------------------------------------------------------------------------
    static QList<BuildRecord> sortedByFinish(const QList<BuildRecord> &records, bool newestFirst);
    static std::pair<QList<BuildRecord>, QList<BuildRecord>> splitNewest(const QList<BuildRecord> &records, int limit);
    static QList<BuildRecord> keepNewest(QList<BuildRecord> records, int limit);

    // ---- File operations; they run on the file queue (or in another process) only ----------
    // The newest records up to limit, newest first; nothing when the file exists but cannot be
    // read. Drops the surplus from the file and their logs.
    static std::optional<QList<BuildRecord>> readTrimmed(const QString &historyFile, int limit);
    // false with *error set on failure.
    static bool appendLine(const BuildRecord &record, const QString &historyFile, QString *error = nullptr);
    static void trimFileIfNeeded(const QString &historyFile, int limit);
    static bool rewrite(const QList<BuildRecord> &records, const QList<QByteArray> &keptLines,
                        const QString &historyFile, QString *error = nullptr);
    // Deletes oldest log files (by modification date) until the folder's log files fit limit.
    static QStringList capLogs(const QString &logsFolder, qint64 limit, const QStringList &spareNames);
    // Deletes those paths that are log files of this history: "<UUID>.log" directly inside
    // logsFolder. Anything else, a log kept elsewhere included, is left alone.
    static void removeLogFiles(const QStringList &paths, const QString &logsFolder);
    // path as "<canonical logs>/<UUID>.log" when it names a log file name directly in the logs
    // folder (the folder compared with links resolved, the entry itself taken as it is); else empty.
    static QString logFileInside(const QString &path, const QString &canonicalLogs);
    static void removeDroppedFiles(const QList<BuildRecord> &dropped, const QString &historyFile);
    // The logs of builds still running, written before they had a record, are the program's own
    // by a list it keeps (logs-in-progress.json in the history folder), each with the program
    // run that started it: a log the history does not name is never taken for one by its name.
    // noteStartedLog adds one before its file is written; forgetStartedLog drops it once its
    // record is in the history.
    static bool noteStartedLog(const QString &historyFolder, const QUuid &id, const QString &program,
                               QString *error = nullptr);
    static void forgetStartedLog(const QString &historyFolder, const QUuid &id);
    // Deletes the listed logs that no record names and whose program run is over (a build that
    // a kill cut short), and drops them and the named ones from the list. The paths deleted.
    static QStringList sweepStartedLogs(const QString &historyFolder, const QList<BuildRecord> &records);
    // Deletes those paths that are archives the program kept: "<folder>/<day>/<name>.xcarchive"
    // folders (not links) in one of archivesFolders. A path named in history.jsonl is outside
    // input, so anything else, another ".xcarchive" included, is left alone.
    static void removeArchives(const QStringList &paths, const QStringList &archivesFolders);
    static bool isKeptArchive(const QString &path, const QStringList &archivesFolders);

    // The folders the program keeps build archives in; only archives there are ever deleted.
    void setArchivesFolders(QStringList folders) { m_archivesFolders = std::move(folders); }
    bool canRemoveArchive(const QString &path) const { return isKeptArchive(path, m_archivesFolders); }

signals:
    void recordsChanged();
    void isLoadingChanged();
    void unreadChanged();
    // A load has published (or failed to read); hasLoaded() and lastLoadFailed() tell which.
    void loadFinished();
    // File work was left undone (the history's lock could not be taken, or the file could not be
    // written, as on a full disk); message is for the user.
    void fileWorkFailed(const QString &message);

private:
    std::shared_ptr<QPromise<void>> startLoad();
    void readForLoad(quint64 generation, std::shared_ptr<QPromise<void>> done);
    void finishLoad(quint64 generation, std::optional<QList<BuildRecord>> result, std::shared_ptr<QPromise<void>> done);
    void setLoading(bool loading);
    void reportFileError(const QString &message);
    void reportWriteError(const QString &file, const QString &reason);
    // The log's first write, on the file queue; started: of a build that has no record yet.
    void writeLogFile(const QUuid &id, const QString &text, bool started, ErrorCallback onError);

    QString m_directory;
    QStringList m_archivesFolders;
    QList<BuildRecord> m_records;
    quint64 m_recordsRevision = 0;
    bool m_isLoading = false;
    int m_unreadCount = 0;
    QHash<AppPlatform, int> m_unreadByPlatform;
    Generation m_generation;
    // Logs this instance started for running builds, noted in the list until their record comes.
    QSet<QUuid> m_startedLogs;
    bool m_hasLoaded = false;
    bool m_lastLoadFailed = false;
    bool m_mutatedWhileLoading = false;
    // File work runs here one block at a time, in the order it was posted; the store outlives
    // every block (its destructor runs them first).
    WorkQueue m_io;
};
