#include "history/BuildHistoryStore.h"

#include "history/HistoryFileLock.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/GuiThread.h"
#include "platform/OffThreadTask.h"
#include "platform/SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCoro/QCoroFuture>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The history file's bytes for a rewrite: empty when there is no file yet, none when a file is
// there but cannot be read.
std::optional<QByteArray> readExisting(const QString &path) {
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

BuildHistoryStore::BuildHistoryStore(QString folder, QObject *parent)
    : QObject(parent), m_directory(std::move(folder)), m_io(QStringLiteral("com.quorvane.history.io")) {
    // Queued writes are finished before the program ends, even when the store itself outlives
    // the event loop.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &BuildHistoryStore::finishPendingWrites);
}

BuildHistoryStore::~BuildHistoryStore() = default; // m_io runs what is queued before it stops

QString BuildHistoryStore::defaultDirectory() {
    static const QString folder = AppPaths::applicationSupport();
    return folder;
}

QString BuildHistoryStore::historyFilePath() const { return QDir(m_directory).filePath(QStringLiteral("history.jsonl")); }

QString BuildHistoryStore::logsDirectory() const { return QDir(m_directory).filePath(QStringLiteral("logs")); }

void BuildHistoryStore::reportFileError(const QString &message) {
    // Called on the file queue; the store outlives every block it queued.
    QMetaObject::invokeMethod(this, [this, message] { Q_EMIT fileWorkFailed(message); }, Qt::QueuedConnection);
}

void BuildHistoryStore::reportWriteError(const QString &file, const QString &reason) {
    reportFileError(QCoreApplication::translate("BuildHistoryStore",
                                                "히스토리 파일(%1)을 저장하지 못했습니다. 파일은 그 전 내용 그대로입니다: %2")
                        .arg(file, reason));
}

// ---- Loading ------------------------------------------------------------------------------------

void BuildHistoryStore::setLoading(bool loading) {
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

std::shared_ptr<QPromise<void>> BuildHistoryStore::startLoad() {
    const quint64 generation = m_generation.advance();
    m_mutatedWhileLoading = false;
    setLoading(true);
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    readForLoad(generation, done);
    return done;
}

void BuildHistoryStore::readForLoad(quint64 generation, std::shared_ptr<QPromise<void>> done) {
    const QString file = historyFilePath();
    const QString folder = m_directory;
    // The store outlives every block it queued (its destructor runs them first), and the reply
    // is dropped when the store is gone by the time it would run.
    runOffThread(m_io, [this, file, folder] {
        HistoryFileLock lock(folder);
        if (lock.failed()) {
            reportFileError(lock.errorMessage()); // an unread file: the load fails
            return std::optional<QList<BuildRecord>>();
        }
        std::optional<QList<BuildRecord>> records = readTrimmed(file, recordLimit);
        // Logs of builds that a kill cut short before they had a record are named by nothing.
        if (records)
            sweepStartedLogs(folder, *records);
        return records;
    }).then(this, [this, generation, done](const Outcome<std::optional<QList<BuildRecord>>> &read) {
        finishLoad(generation, read.valueOr(std::nullopt), done);
    });
}

void BuildHistoryStore::finishLoad(quint64 generation, std::optional<QList<BuildRecord>> result,
                                   std::shared_ptr<QPromise<void>> done) {
    if (!m_generation.isCurrent(generation)) {
        done->finish(); // superseded: the newer load publishes
        return;
    }
    if (m_mutatedWhileLoading) {
        // Writes queued meanwhile have run before this second read.
        m_mutatedWhileLoading = false;
        readForLoad(generation, done);
        return;
    }
    if (result) {
        m_records = std::move(*result);
        ++m_recordsRevision;
        m_hasLoaded = true;
        m_lastLoadFailed = false;
        Q_EMIT recordsChanged();
    } else {
        // An unreadable file is not an empty history: keep what is shown and let the next load
        // (the next time the tab is shown) try again.
        m_lastLoadFailed = true;
    }
    setLoading(false);
    Q_EMIT loadFinished();
    done->finish();
}

void BuildHistoryStore::reload() {
    DOVENRIK_ASSERT_GUI_THREAD();
    startLoad();
}

QCoro::Task<void> BuildHistoryStore::load() {
    DOVENRIK_ASSERT_GUI_THREAD();
    const QFuture<void> finished = startLoad()->future();
    co_await finished;
}

// ---- Changes ------------------------------------------------------------------------------------

void BuildHistoryStore::add(BuildRecord record) {
    DOVENRIK_ASSERT_GUI_THREAD();
    const bool settled = m_hasLoaded && !m_isLoading;
    if (m_isLoading)
        m_mutatedWhileLoading = true;
    // In place: no screen holds the list (they keep its revision), so a build finishing with the
    // history full moves no record but the one that goes.
    if (const auto same = std::find_if(m_records.cbegin(), m_records.cend(),
                                       [&](const BuildRecord &r) { return r.id == record.id; });
        same != m_records.cend())
        m_records.remove(same - m_records.cbegin());
    m_records.prepend(record);
    const qsizetype count = m_records.size();
    if (count > recordLimit)
        m_records = keepNewest(std::move(m_records), recordLimit);
    ++m_recordsRevision;
    ++m_unreadCount;
    ++m_unreadByPlatform[record.platform];
    Q_EMIT recordsChanged();
    Q_EMIT unreadChanged();

    const QString file = historyFilePath();
    const QString folder = m_directory;
    const bool startedLog = m_startedLogs.remove(record.id);
    runOffThread(m_io, [this, record = std::move(record), file, folder, settled, count, startedLog] {
        QDir().mkpath(folder);
        HistoryFileLock lock(folder);
        if (lock.failed())
            return reportFileError(lock.errorMessage());
        if (QString error; !appendLine(record, file, &error))
            return reportWriteError(file, error);
        // The record names the log now.
        if (startedLog)
            forgetStartedLog(folder, record.id);
        if (!settled) {
            trimFileIfNeeded(file, recordLimit);
        } else if (count > recordLimit) {
            const auto bytes = [&]() -> std::optional<QByteArray> {
                QFile f(file);
                if (!f.exists())
                    return QByteArray();
                if (!f.open(QIODevice::ReadOnly))
                    return std::nullopt;
                return f.readAll();
            }();
            if (!bytes)
                return;
            const FileContent content = decodeFile(*bytes);
            auto [kept, dropped] = splitNewest(content.records, recordLimit);
            if (rewrite(kept, content.keptLines, file))
                removeDroppedFiles(dropped, file);
        }
    });
}

void BuildHistoryStore::update(BuildRecord record) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_isLoading)
        m_mutatedWhileLoading = true;
    auto existing = std::find_if(m_records.begin(), m_records.end(),
                                 [&](const BuildRecord &r) { return r.id == record.id; });
    if (existing != m_records.end()) {
        *existing = record;
    } else {
        auto at = std::find_if(m_records.begin(), m_records.end(),
                               [&](const BuildRecord &r) { return !(r.finishedAt > record.finishedAt); });
        m_records.insert(at, record);
        m_records = keepNewest(std::move(m_records), recordLimit);
    }
    ++m_recordsRevision;
    Q_EMIT recordsChanged();

    const QString file = historyFilePath();
    const QString folder = m_directory;
    runOffThread(m_io, [this, record = std::move(record), file, folder] {
        QDir().mkpath(folder);
        HistoryFileLock lock(folder);
        if (lock.failed())
            return reportFileError(lock.errorMessage());
        const std::optional<QByteArray> bytes = readExisting(file);
        if (!bytes)
            return; // the file is still there as it was; rewriting it from nothing would lose it
        FileContent content = decodeFile(*bytes);
        auto same = std::find_if(content.records.begin(), content.records.end(),
                                 [&](const BuildRecord &r) { return r.id == record.id; });
        if (same != content.records.end())
            *same = record;
        else
            content.records.append(record);
        auto [kept, dropped] = splitNewest(content.records, recordLimit);
        if (QString error; rewrite(kept, content.keptLines, file, &error))
            removeDroppedFiles(dropped, file);
        else
            reportWriteError(file, error);
    });
}

void BuildHistoryStore::remove(const QSet<QUuid> &ids, bool removeLogs, bool removeArchives) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (ids.isEmpty())
        return;
    if (m_isLoading)
        m_mutatedWhileLoading = true;
    QList<BuildRecord> removed;
    for (const BuildRecord &r : std::as_const(m_records))
        if (ids.contains(r.id))
            removed.append(r);

    QStringList logPaths;
    QStringList archivePaths;
    for (const BuildRecord &record : removed) {
        logPaths.append(logFileURL(record));
        if (removeArchives)
            archivePaths.append(record.archivePath);
    }

    const QString file = historyFilePath();
    const QString folder = m_directory;
    const QString logsFolder = logsDirectory();
    const QStringList archivesFolders = m_archivesFolders;
    // The list drops the records once the file has: one removed from the list alone would come
    // back at the next start, while the screen showed it gone.
    runOffThread(m_io, [=, this] {
        QDir().mkpath(folder);
        HistoryFileLock lock(folder);
        if (lock.failed()) {
            reportFileError(lock.errorMessage()); // nothing removed from the file, nothing deleted
            return false;
        }
        const std::optional<QByteArray> bytes = readExisting(file);
        if (!bytes)
            return false; // the records are still in the file: their logs and archives stay with them
        const FileContent content = decodeFile(*bytes);
        QList<BuildRecord> others;
        QList<BuildRecord> fileRemoved;
        for (const BuildRecord &r : content.records)
            (ids.contains(r.id) ? fileRemoved : others).append(r);
        auto [kept, dropped] = splitNewest(others, recordLimit);
        if (QString error; !rewrite(kept, content.keptLines, file, &error)) {
            reportWriteError(file, error); // nothing removed from the file, nothing of theirs deleted
            return false;
        }
        removeDroppedFiles(dropped, file);

        if (removeArchives) {
            QStringList paths = archivePaths;
            for (const BuildRecord &r : fileRemoved)
                paths.append(r.archivePath);
            BuildHistoryStore::removeArchives(paths, archivesFolders);
        }
        if (removeLogs) {
            QStringList paths = logPaths;
            for (const BuildRecord &r : fileRemoved)
                paths.append(r.logFilePath.isEmpty() ? defaultLogURL(r.id, folder) : r.logFilePath);
            for (const QUuid &id : ids)
                paths.append(defaultLogURL(id, folder));
            removeLogFiles(paths, logsFolder);
        }
        return true;
    }).then(this, [this, ids](const Outcome<bool> &written) {
        if (!written.valueOr(false))
            return;
        if (m_records.removeIf([&](const BuildRecord &r) { return ids.contains(r.id); }) == 0)
            return;
        ++m_recordsRevision;
        Q_EMIT recordsChanged();
    });
}

void BuildHistoryStore::markRead(AppPlatform platform) {
    DOVENRIK_ASSERT_GUI_THREAD();
    const int count = m_unreadByPlatform.value(platform, 0);
    if (count < 1)
        return;
    m_unreadByPlatform.remove(platform);
    m_unreadCount = std::max(0, m_unreadCount - count);
    Q_EMIT unreadChanged();
}

QList<BuildRecord> BuildHistoryStore::records(AppPlatform platform) const {
    QList<BuildRecord> result;
    for (const BuildRecord &record : m_records) {
        if (record.platform == platform)
            result.append(record);
    }
    return result;
}

std::optional<BuildRecord> BuildHistoryStore::previousBuild(const BuildRecord &record) const {
    const BuildRecord::SeriesKey key = record.seriesKey();
    const BuildRecord *best = nullptr;
    for (const BuildRecord &candidate : m_records) {
        if (candidate.id == record.id || !(candidate.finishedAt < record.finishedAt) || candidate.seriesKey() != key)
            continue;
        if (!best || candidate.finishedAt > best->finishedAt)
            best = &candidate;
    }
    if (!best)
        return std::nullopt;
    return *best;
}

QCoro::Task<void> BuildHistoryStore::waitForPendingWrites() {
    auto barrier = runOffThread(m_io, [] {});
    co_await barrier;
}

void BuildHistoryStore::finishPendingWrites() { m_io.waitForDone(); }

// ---- Log files ----------------------------------------------------------------------------------

QString BuildHistoryStore::defaultLogURL(const QUuid &id, const QString &historyFolder) {
    return QDir(historyFolder).filePath(QStringLiteral("logs/") + BuildRecord::idText(id) + QStringLiteral(".log"));
}

QString BuildHistoryStore::logFileURL(const BuildRecord &record) const {
    if (!record.logFilePath.isEmpty())
        return record.logFilePath;
    return defaultLogURL(record.id, m_directory);
}

bool BuildHistoryStore::writeLog(const QUuid &id, const QString &text, ErrorCallback onError) {
    DOVENRIK_ASSERT_GUI_THREAD();
    const bool known =
        std::any_of(m_records.cbegin(), m_records.cend(), [&](const BuildRecord &r) { return r.id == id; });
    if (!known)
        return false;
    writeLogFile(id, text, false, std::move(onError));
    return true;
}

void BuildHistoryStore::startLog(const QUuid &id, const QString &text, ErrorCallback onError) {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_startedLogs.insert(id);
    writeLogFile(id, text, true, std::move(onError));
}

void BuildHistoryStore::writeLogFile(const QUuid &id, const QString &text, bool started, ErrorCallback onError) {
    const QString folder = m_directory;
    const QString logsFolder = logsDirectory();
    const QString path = defaultLogURL(id, m_directory);
    // Encoded on the file queue: a long log takes its time, and the text is shared, not copied.
    runOffThread(m_io, [folder, logsFolder, path, id, text, started, onError = std::move(onError)] {
        static const QString program = AppPaths::processTag(QCoreApplication::applicationPid());
        // Listed before its file exists: a kill in between leaves a list entry, never a log
        // that nothing names. When the list cannot be written the log still is: the build's
        // output matters more than what a kill might leave.
        if (started && QDir().mkpath(folder))
            noteStartedLog(folder, id, program);
        const QByteArray bytes = text.toUtf8();
        if (!QDir().mkpath(logsFolder)) {
            if (onError)
                onError(
                    StoredText::translated("BuildHistoryStore",
                                           QT_TRANSLATE_NOOP("BuildHistoryStore", "로그 폴더를 만들지 못했습니다: %1"))
                        .arg(StoredText::outside(logsFolder)));
            return;
        }
        StoredText error;
        if (!AtomicFile::write(path, bytes, error)) {
            if (onError)
                onError(error);
            return;
        }
        capLogs(logsFolder, logFolderLimit, {QFileInfo(path).fileName()});
    });
}

void BuildHistoryStore::appendToLog(const QUuid &id, const QString &text, ErrorCallback onError) {
    DOVENRIK_ASSERT_GUI_THREAD();
    const QString path = defaultLogURL(id, m_directory);
    runOffThread(m_io, [path, text, onError = std::move(onError)] {
        const QByteArray bytes = QByteArray("\n") + text.toUtf8();
        if (!QFileInfo::exists(path))
            return;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            if (onError)
                onError(SystemErrorText::storedDescribe(file));
            return;
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            if (onError)
                onError(SystemErrorText::storedDescribe(file));
        }
    });
}
