#include "platform/ToolSessions.h"

#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ToolSessions {
namespace {

constexpr qsizetype tokenLength = 32;

bool isToken(const QByteArray &text) {
    return text.size() == tokenLength &&
           std::all_of(text.cbegin(), text.cend(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// This program run's token, made and recorded on first use.
struct OwnRecord {
    std::once_flag made;
    QByteArray token;
    QString path; // empty when the record could not be written
    std::atomic<int> activeTools{0};
};

OwnRecord &ownRecord() {
    // Never destroyed: runs on the runner's threads may outlive the statics at exit.
    static OwnRecord *record = new OwnRecord;
    std::call_once(record->made, [] {
        QRandomGenerator *random = QRandomGenerator::system();
        record->token = (QByteArray::number(random->generate64(), 16).rightJustified(16, '0') +
                         QByteArray::number(random->generate64(), 16).rightJustified(16, '0'));
        const QString base = defaultFolder();
        if (!QFileInfo::exists(base) && !AppPaths::makePrivateFolder(base))
            return;
        const QString path = QDir(base).filePath(AppPaths::processTag(::getpid()));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(record->token) == tokenLength &&
            file.flush())
            record->path = path;
        else
            file.remove();
    });
    return *record;
}

// A program run's tag as AppPaths writes it: "<pid>.<start>".
bool isProgramTag(const QString &name) {
    const QStringList parts = name.split(u'.');
    bool pidOk = false;
    bool startOk = false;
    return parts.size() == 2 && parts.at(0).toLongLong(&pidOk) > 1 && pidOk && (parts.at(1).toULongLong(&startOk), startOk);
}

// What an earlier version recorded: "<program>-<tool pid>.<tool start>", one file a tool.
std::optional<QString> legacyProgram(const QString &name) {
    const QStringList parts = name.split(u'-');
    if (parts.size() != 2 || !isProgramTag(parts.at(0)) || !isProgramTag(parts.at(1)))
        return std::nullopt;
    return parts.at(0);
}

// The environment a process started with, NUL-separated; empty when it cannot be read (a
// process that is gone, a zombie, one that may not be looked into).
QByteArray environmentOf(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    // The kernel limits what a program may be started with to a quarter of its stack limit; a
    // bound keeps an odd process from costing more than that takes.
    constexpr qint64 cap = 8 << 20;
    QByteArray bytes;
    while (bytes.size() < cap) {
        const QByteArray chunk = file.read(std::min<qint64>(1 << 16, cap - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    return bytes;
}

// This user's processes, other than this one. Without /proc (macOS) there is no environment to
// read, and nothing is ended.
QList<qint64> thisUsersProcesses() {
    QList<qint64> found;
#if defined(__linux__)
    const uid_t self = ::geteuid();
    const qint64 own = ::getpid();
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok || pid <= 1 || pid == own)
            continue;
        struct stat info {};
        if (::stat(QFile::encodeName(QStringLiteral("/proc/") + entry).constData(), &info) == 0 && info.st_uid == self)
            found.append(pid);
    }
#endif
    return found;
}

// Kills every process carrying one of the entries. A leftover may start another between the
// look and the kill, so the look is repeated until it finds nothing more (a few times at most).
QList<qint64> killCarriers(const QList<QByteArray> &entries) {
    QList<QByteArray> needles;
    for (const QByteArray &entry : entries)
        needles.append('\0' + entry + '\0');
    QList<qint64> ended;
    QSet<qint64> signalled;
    for (int pass = 0; pass < 5; ++pass) {
        bool any = false;
        for (const qint64 pid : thisUsersProcesses()) {
            if (signalled.contains(pid))
                continue;
            const QByteArray environment = '\0' + environmentOf(pid) + '\0';
            const bool carries = std::any_of(needles.cbegin(), needles.cend(),
                                             [&](const QByteArray &needle) { return environment.contains(needle); });
            if (!carries)
                continue;
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            signalled.insert(pid);
            ended.append(pid);
            any = true;
        }
        if (!any)
            break;
    }
    return ended;
}

QByteArray entryFor(const QByteArray &token) { return QByteArray(tokenVariable) + '=' + token; }

} // namespace

QString defaultFolder() {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return QDir(runtime).filePath(QLatin1String(AppPaths::productName) + QStringLiteral("-sessions"));
}

QByteArray environmentEntry() { return entryFor(ownRecord().token); }

ActiveTool::ActiveTool() { ++ownRecord().activeTools; }

ActiveTool::~ActiveTool() { --ownRecord().activeTools; }

void releaseAtExit() {
    OwnRecord &record = ownRecord();
    if (record.activeTools.load() == 0 && !record.path.isEmpty() && QFile::remove(record.path))
        record.path.clear();
}

QList<qint64> endLeftovers(const QString &folder) {
    const QString base = folder.isEmpty() ? defaultFolder() : folder;
    struct stat info {};
    // Only a folder of this user's that nobody else may write to: its records decide what is killed.
    if (::lstat(QFile::encodeName(base).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return {};
    const QDir dir(base);
    QStringList over;
    QList<QByteArray> entries;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (const std::optional<QString> program = legacyProgram(name)) {
            if (!AppPaths::processRuns(*program))
                QFile::remove(dir.filePath(name));
            continue;
        }
        // A run of another instance, or this one, still goes on.
        if (!isProgramTag(name) || AppPaths::processRuns(name))
            continue;
        QFile file(dir.filePath(name));
        const QByteArray token = file.open(QIODevice::ReadOnly) ? file.read(tokenLength + 1) : QByteArray();
        if (isToken(token))
            entries.append(entryFor(token));
        over.append(dir.filePath(name));
    }
    const QList<qint64> ended = entries.isEmpty() ? QList<qint64>() : killCarriers(entries);
    // Removed once what they name has been ended: a sweep cut short tries again next time.
    for (const QString &path : std::as_const(over))
        QFile::remove(path);
    return ended;
}

} // namespace ToolSessions
