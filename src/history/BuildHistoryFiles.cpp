// The file side of BuildHistoryStore: the line format and every operation that runs on the
// history's file queue.
#include "history/BuildHistoryStore.h"

#include "platform/ForcedRemoval.h"
#include "history/HistoryCodec.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/JsonReader.h"
#include "platform/SafePath.h"
#include "platform/SystemErrorText.h"
#include "platform/UnreadableFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <numeric>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errnoText() { return SystemErrorText::describe(errno); }

// Reads a whole file. nullopt when it exists but cannot be read; an empty array when missing.
std::optional<QByteArray> readHistoryFile(const QString &path) {
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        // Not an empty history: nothing rewrites or appends to it, and the window names it.
        UnreadableFiles::instance().note(QCoreApplication::translate("BuildHistoryStore", "빌드 히스토리"), path,
                                         SystemErrorText::describe(file));
        return std::nullopt;
    }
    return bytes;
}

QString idOfLine(const QJsonDocument &doc) {
    if (!doc.isObject())
        return {};
    return JsonReader(doc.object()).text(u"id").toUpper();
}

// Writes all of bytes with as many write calls as the system needs (one, for a regular file).
bool writeAll(int fd, const QByteArray &bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

bool isLogFileName(const QString &name) {
    return name.endsWith(QLatin1String(".log")) && SafePath::isCanonicalUuid(name.chopped(4));
}

} // namespace

// ---- The line format --------------------------------------------------------------------------

QString BuildHistoryStore::dateText(IsoDate::Micros date) { return IsoDate::format(date); }

std::optional<IsoDate::Micros> BuildHistoryStore::parseDate(const QString &text) { return IsoDate::parse(text); }

QByteArray BuildHistoryStore::encodeLine(const BuildRecord &record) {
    QByteArray line = HistoryCodec::encodeCompact(record.toJson());
    if (line.isEmpty())
        return {};
    line.append('\n');
    return line;
}

QList<BuildRecord> BuildHistoryStore::decodeLines(const QByteArray &bytes) { return decodeFile(bytes).records; }

BuildHistoryStore::FileContent BuildHistoryStore::decodeFile(const QByteArray &bytes) {
    // Slots in order of first appearance; a later line with the same id replaces the slot's
    // content, whether it is a record or a line this version cannot read.
    struct Slot {
        std::optional<BuildRecord> record;
        QByteArray keptLine;
    };
    QList<Slot> lineSlots;
    QHash<QString, qsizetype> slotOfId;
    const qsizetype expectedLines = bytes.count('\n') + 1;
    lineSlots.reserve(expectedLines);
    slotOfId.reserve(expectedLines);

    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArray piece = bytes.mid(start, end - start);
        start = end + 1;
        if (piece.isEmpty())
            continue;
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(piece, &parseError);
        if (parseError.error != QJsonParseError::NoError || doc.isNull())
            continue; // not JSON at all: a torn or damaged line, dropped for good
        std::optional<BuildRecord> record;
        if (doc.isObject())
            record = BuildRecord::fromJson(doc.object());
        const QString id = record ? record->idText() : idOfLine(doc);
        Slot slot;
        if (record)
            slot.record = std::move(record);
        else
            slot.keptLine = piece;
        if (!id.isEmpty()) {
            const auto known = slotOfId.constFind(id);
            if (known != slotOfId.constEnd()) {
                lineSlots[*known] = std::move(slot);
                continue;
            }
            slotOfId.insert(id, lineSlots.size());
        }
        lineSlots.append(std::move(slot));
    }

    FileContent content;
    content.records.reserve(lineSlots.size());
    for (Slot &slot : lineSlots) {
        if (slot.record)
            content.records.append(std::move(*slot.record));
        else
            content.keptLines.append(std::move(slot.keptLine));
    }
    return content;
}

// ---- Ordering -----------------------------------------------------------------------------------

QList<BuildRecord> BuildHistoryStore::sortedByFinish(const QList<BuildRecord> &records, bool newestFirst) {
    QList<qsizetype> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal finish times: the later input first in both directions, so a list written oldest
    // first and read back newest first keeps its relative order.
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const IsoDate::Micros ta = records[a].finishedAt, tb = records[b].finishedAt;
        if (ta != tb)
            return newestFirst ? ta > tb : ta < tb;
        return a > b;
    });
    QList<BuildRecord> sorted;
    sorted.reserve(records.size());
    for (qsizetype i : order)
        sorted.append(records[i]);
    return sorted;
}

std::pair<QList<BuildRecord>, QList<BuildRecord>> BuildHistoryStore::splitNewest(const QList<BuildRecord> &records,
                                                                                 int limit) {
    const QList<BuildRecord> sorted = sortedByFinish(records, true);
    const qsizetype keep = std::min<qsizetype>(std::max(0, limit), sorted.size());
    return {sorted.mid(0, keep), sorted.mid(keep)};
}

QList<BuildRecord> BuildHistoryStore::keepNewest(QList<BuildRecord> records, int limit) {
    const qsizetype keep = std::max(0, limit);
    if (records.size() <= keep)
        return records;
    // The records splitNewest keeps, found without sorting or copying them: a build that finishes
    // with the history full drops one record of thousands, on the GUI thread.
    QList<qsizetype> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    std::nth_element(order.begin(), order.begin() + keep, order.end(), [&](qsizetype a, qsizetype b) {
        const IsoDate::Micros ta = records[a].finishedAt, tb = records[b].finishedAt;
        return ta != tb ? ta > tb : a > b;
    });
    std::vector<char> dropped(size_t(records.size()), 0);
    for (qsizetype i = keep; i < order.size(); ++i)
        dropped[size_t(order[i])] = 1;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (dropped[size_t(i)])
            continue;
        if (kept != i)
            records[kept] = std::move(records[i]);
        ++kept;
    }
    records.resize(kept);
    return records;
}

// ---- File operations ------------------------------------------------------------------------

std::optional<QList<BuildRecord>> BuildHistoryStore::readTrimmed(const QString &historyFile, int limit) {
    const auto bytes = readHistoryFile(historyFile);
    if (!bytes)
        return std::nullopt;
    FileContent content = decodeFile(*bytes);
    auto [kept, dropped] = splitNewest(content.records, limit);
    if (!dropped.isEmpty() && rewrite(kept, content.keptLines, historyFile))
        removeDroppedFiles(dropped, historyFile);
    return kept;
}

bool BuildHistoryStore::appendLine(const BuildRecord &record, const QString &historyFile, QString *error) {
    if (!QDir().mkpath(QFileInfo(historyFile).absolutePath())) {
        if (error)
            *error = QStringLiteral("mkdir: ") + QFileInfo(historyFile).absolutePath();
        return false;
    }
    const QByteArray line = encodeLine(record);
    if (line.isEmpty()) {
        if (error)
            *error = QStringLiteral("encode");
        return false;
    }
    if (!QFileInfo::exists(historyFile))
        return AtomicFile::write(historyFile, line, error);

    const int fd = ::open(QFile::encodeName(historyFile).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = errnoText();
        return false;
    }
    QByteArray bytes;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    bool ok = size >= 0;
    if (ok && size > 0) {
        char last = 0;
        ok = ::pread(fd, &last, 1, size - 1) == 1;
        // An interrupted earlier write left a torn line: start on a line of our own.
        if (ok && last != '\n')
            bytes.append('\n');
    }
    bytes.append(line);
    // One write at the end: a reader sees the old file or the old file plus our line (or a torn
    // tail after a crash, which the reader skips).
    ok = ok && ::lseek(fd, 0, SEEK_END) >= 0 && writeAll(fd, bytes);
    if (!ok && error)
        *error = errnoText();
    // A write cut short (a full disk) leaves no piece of the line behind; were that to fail
    // too, the reader skips a torn last line.
    if (!ok && size >= 0) {
        [[maybe_unused]] const int truncated = ::ftruncate(fd, size);
    }
    ::close(fd);
    return ok;
}

void BuildHistoryStore::trimFileIfNeeded(const QString &historyFile, int limit) {
    if (!QFileInfo::exists(historyFile))
        return;
    const auto bytes = readHistoryFile(historyFile);
    if (!bytes)
        return;
    qsizetype lines = bytes->count('\n');
    if (!bytes->isEmpty() && !bytes->endsWith('\n'))
        ++lines;
    if (lines <= limit)
        return;
    const FileContent content = decodeFile(*bytes);
    auto [kept, dropped] = splitNewest(content.records, limit);
    if (rewrite(kept, content.keptLines, historyFile))
        removeDroppedFiles(dropped, historyFile);
}

bool BuildHistoryStore::rewrite(const QList<BuildRecord> &records, const QList<QByteArray> &keptLines,
                                const QString &historyFile, QString *error) {
    if (!QDir().mkpath(QFileInfo(historyFile).absolutePath())) {
        if (error)
            *error = QStringLiteral("mkdir: ") + QFileInfo(historyFile).absolutePath();
        return false;
    }
    QSet<QString> writtenIds;
    QByteArray bytes;
    QList<QByteArray> lines;
    for (const BuildRecord &record : sortedByFinish(records, false)) {
        const QByteArray line = encodeLine(record);
        if (line.isEmpty()) {
            if (error)
                *error = QStringLiteral("encode");
            return false;
        }
        writtenIds.insert(record.idText());
        lines.append(line);
    }
    // Lines this version cannot read go first; a record of ours with the same id supersedes one.
    // At most the newest recordLimit of them stay, so they cannot grow the file without end.
    QList<QByteArray> carried;
    for (const QByteArray &kept : keptLines) {
        const QString id = idOfLine(QJsonDocument::fromJson(kept));
        if (id.isEmpty() || !writtenIds.contains(id))
            carried.append(kept);
    }
    if (carried.size() > recordLimit)
        carried = carried.mid(carried.size() - recordLimit);
    for (const QByteArray &kept : carried) {
        bytes.append(kept);
        bytes.append('\n');
    }
    for (const QByteArray &line : lines)
        bytes.append(line);
    return AtomicFile::write(historyFile, bytes, error);
}

QStringList BuildHistoryStore::capLogs(const QString &logsFolder, qint64 limit, const QStringList &spareNames) {
    QDir dir(logsFolder);
    if (!dir.exists())
        return {};
    struct Candidate {
        QString path;
        QString name;
        qint64 size;
        QDateTime modified;
    };
    QList<Candidate> candidates;
    qint64 total = 0;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::System, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (!isLogFileName(entry.fileName()) || entry.isSymLink() || !entry.isFile())
            continue;
        const qint64 size = std::max<qint64>(0, entry.size());
        QDateTime modified = entry.lastModified();
        if (!modified.isValid())
            modified = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2);
        candidates.append({entry.filePath(), entry.fileName(), size, modified});
        total += size;
    }
    if (total <= limit)
        return {};
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.modified < b.modified; });
    QStringList deleted;
    for (const Candidate &candidate : candidates) {
        if (total <= limit)
            break;
        if (spareNames.contains(candidate.name))
            continue;
        if (QFile::remove(candidate.path)) {
            total -= candidate.size;
            deleted.append(candidate.path);
        }
    }
    return deleted;
}

QString BuildHistoryStore::logFileInside(const QString &path, const QString &canonicalLogs) {
    if (path.isEmpty() || canonicalLogs.isEmpty())
        return {};
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (!isLogFileName(info.fileName()))
        return {};
    // The folder the entry sits in, links resolved; the entry itself is judged as itself.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || folder != canonicalLogs)
        return {};
    return folder + u'/' + info.fileName();
}

std::optional<QString> BuildHistoryStore::openableLogFile(const BuildRecord &record) const {
    const QString path = logFileInside(logFileURL(record), QFileInfo(logsDirectory()).canonicalFilePath());
    struct stat st {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return path;
}

void BuildHistoryStore::removeLogFiles(const QStringList &paths, const QString &logsFolder) {
    const QString canonicalLogs = QFileInfo(logsFolder).canonicalFilePath();
    if (canonicalLogs.isEmpty())
        return;
    QSet<QString> handled;
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        const QString key = logFileInside(path, canonicalLogs);
        if (key.isEmpty() || handled.contains(key))
            continue;
        handled.insert(key);
        struct stat st {};
        if (::lstat(QFile::encodeName(key).constData(), &st) != 0 || S_ISDIR(st.st_mode))
            continue;
        SafePath::removeInside(key, canonicalLogs);
    }
}

namespace {

struct StartedLog {
    QUuid id;
    QString program;
};

QString startedLogsFile(const QString &historyFolder) {
    return QDir(historyFolder).filePath(QStringLiteral("logs-in-progress.json"));
}

// The list as written; entries that cannot be read are left out (their logs then stay, which
// is the safe side).
QList<StartedLog> readStartedLogs(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // There but not readable: its logs stay, the list is never written over, and the window
        // names it.
        if (file.exists())
            UnreadableFiles::instance().note(QCoreApplication::translate("BuildHistoryStore", "빌드 로그 목록"), path,
                                             SystemErrorText::describe(file));
        return {};
    }
    // A build a line, a handful at a time: far under this.
    const QJsonArray entries = QJsonDocument::fromJson(file.read(1 << 20)).array();
    QList<StartedLog> logs;
    for (const QJsonValue &entry : entries) {
        const JsonReader read(entry.toObject());
        const QUuid id = QUuid::fromString(read.text(u"id"));
        const QString program = read.text(u"program");
        if (!id.isNull() && !program.isEmpty())
            logs.append({id, program});
    }
    return logs;
}

bool writeStartedLogs(const QString &path, const QList<StartedLog> &logs, QString *error = nullptr) {
    if (logs.isEmpty())
        return !QFileInfo::exists(path) || QFile::remove(path);
    QJsonArray entries;
    for (const StartedLog &log : logs)
        entries.append(QJsonObject{{QStringLiteral("id"), BuildRecord::idText(log.id)},
                                   {QStringLiteral("program"), log.program}});
    return AtomicFile::write(path, QJsonDocument(entries).toJson(QJsonDocument::Compact), error);
}

} // namespace

bool BuildHistoryStore::noteStartedLog(const QString &historyFolder, const QUuid &id, const QString &program,
                                       QString *error) {
    const QString path = startedLogsFile(historyFolder);
    QList<StartedLog> logs = readStartedLogs(path);
    if (std::any_of(logs.cbegin(), logs.cend(), [&](const StartedLog &log) { return log.id == id; }))
        return true;
    logs.append({id, program});
    return writeStartedLogs(path, logs, error);
}

void BuildHistoryStore::forgetStartedLog(const QString &historyFolder, const QUuid &id) {
    const QString path = startedLogsFile(historyFolder);
    QList<StartedLog> logs = readStartedLogs(path);
    if (logs.removeIf([&](const StartedLog &log) { return log.id == id; }) > 0)
        writeStartedLogs(path, logs);
}

QStringList BuildHistoryStore::sweepStartedLogs(const QString &historyFolder, const QList<BuildRecord> &records) {
    const QString path = startedLogsFile(historyFolder);
    const QList<StartedLog> logs = readStartedLogs(path);
    if (logs.isEmpty())
        return {};
    QSet<QUuid> named;
    QSet<QString> namedPaths;
    for (const BuildRecord &record : records) {
        named.insert(record.id);
        if (!record.logFilePath.isEmpty())
            namedPaths.insert(QDir::cleanPath(record.logFilePath));
    }
    QList<StartedLog> running;
    QStringList orphans;
    for (const StartedLog &log : logs) {
        const QString file = defaultLogURL(log.id, historyFolder);
        if (named.contains(log.id) || namedPaths.contains(QDir::cleanPath(file)))
            continue;
        // A build of this instance, or of another that runs, still writes it.
        if (AppPaths::processRuns(log.program)) {
            running.append(log);
            continue;
        }
        orphans.append(file);
    }
    QStringList removed;
    for (const QString &orphan : std::as_const(orphans))
        if (QFileInfo::exists(orphan))
            removed.append(orphan);
    removeLogFiles(orphans, QDir(historyFolder).filePath(QStringLiteral("logs")));
    removed.removeIf([](const QString &orphan) { return QFileInfo::exists(orphan); });
    writeStartedLogs(path, running);
    return removed;
}

void BuildHistoryStore::removeDroppedFiles(const QList<BuildRecord> &dropped, const QString &historyFile) {
    if (dropped.isEmpty())
        return;
    const QString historyFolder = QFileInfo(historyFile).absolutePath();
    QStringList paths;
    for (const BuildRecord &record : dropped) {
        paths.append(defaultLogURL(record.id, historyFolder));
        // A log kept elsewhere is the user's; removeLogFiles only ever deletes inside logs/.
        if (!record.logFilePath.isEmpty())
            paths.append(record.logFilePath);
    }
    removeLogFiles(paths, QDir(historyFolder).filePath(QStringLiteral("logs")));
}

bool BuildHistoryStore::isKeptArchive(const QString &path, const QStringList &archivesFolders) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (info.suffix() != QLatin1String("xcarchive"))
        return false;
    struct stat st {};
    if (::lstat(QFile::encodeName(info.filePath()).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // The day folder with links resolved; the archive itself is judged as itself.
    const QString day = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (day.isEmpty())
        return false;
    const QString root = QFileInfo(day).absolutePath();
    return std::any_of(archivesFolders.cbegin(), archivesFolders.cend(), [&](const QString &folder) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        return !canonical.isEmpty() && canonical == root;
    });
}

void BuildHistoryStore::removeArchives(const QStringList &paths, const QStringList &archivesFolders) {
    QSet<QString> handled;
    for (const QString &path : paths) {
        if (!isKeptArchive(path, archivesFolders))
            continue;
        const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
        const QString key = QFileInfo(info.absolutePath()).canonicalFilePath() + u'/' + info.fileName();
        if (handled.contains(key))
            continue;
        handled.insert(key);
        ForcedRemoval::forceRemoveItem(key);
    }
}
