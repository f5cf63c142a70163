#include "platform/ToolSessions.h"

#include "platform/AppPaths.h"
#include "platform/OutsideFile.h"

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
// The most digits a session id takes, with the NUL that ends them.
constexpr qsizetype sessionRoom = 21;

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

// The token a process's environment carries, and the session its tool opened when it says.
struct Carried {
    QByteArray token;
    std::optional<qint64> session;
};

std::optional<Carried> carriedToken(const QByteArray &environment) {
    const QByteArray key = '\0' + QByteArray(tokenVariable) + '=';
    const QByteArray block = '\0' + environment;
    const qsizetype at = block.indexOf(key);
    if (at < 0)
        return std::nullopt;
    const qsizetype begin = at + key.size();
    const qsizetype end = block.indexOf('\0', begin);
    const QByteArray value = block.mid(begin, end < 0 ? -1 : end - begin);
    Carried carried{value.left(tokenLength), std::nullopt};
    if (!isToken(carried.token))
        return std::nullopt;
    // "<token>" from an earlier version, or "<token>." from a tool that could not say its session.
    if (value.size() > tokenLength + 1 && value.at(tokenLength) == '.') {
        bool ok = false;
        const qint64 session = value.mid(tokenLength + 1).toLongLong(&ok);
        if (ok && session > 0)
            carried.session = session;
    }
    return carried;
}

// A field of the kernel's record of a process ("pid (name) state ppid pgrp session …", the name
// being anything, brackets too), counted from the state after the name; none when it is gone.
std::optional<qint64> statField(qint64 pid, int field) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const QByteArray line = stat.read(4096);
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    bool ok = false;
    const qint64 value = fields.value(field).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<qint64> sessionOf(qint64 pid) { return statField(pid, 3); }
std::optional<qint64> parentOf(qint64 pid) { return statField(pid, 1); }

// A server meant to outlive the build that started it, though it stays in its tool's session: a
// Gradle daemon cannot leave it with Gradle's native integration off (org.gradle.native=false,
// as on a system whose native library will not load), nor then can the Kotlin daemon it starts.
// Its command line names its main class as a word of its own.
bool isLastingServer(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const QList<QByteArray> words = file.read(1 << 16).split('\0');
    return words.contains("org.gradle.launcher.daemon.bootstrap.GradleDaemon") ||
           words.contains("org.jetbrains.kotlin.daemon.KotlinCompileDaemon");
}

// Such a server or what it runs (a build's workers): the user's next build may be using it.
bool servesBuilds(qint64 pid) {
    // A bound on the walk up: a parent's id may be handed out again while it is read.
    std::optional<qint64> at = pid;
    for (int depth = 0; at && *at > 1 && depth < 64; ++depth, at = parentOf(*at))
        if (isLastingServer(*at))
            return true;
    return false;
}

// Kills every process carrying one of the tokens and still in the session its tool opened. A
// leftover may start another between the look and the kill, so the look is repeated until it
// finds nothing more (a few times at most).
QList<qint64> killCarriers(const QSet<QByteArray> &tokens) {
    QList<qint64> ended;
    QSet<qint64> signalled;
    for (int pass = 0; pass < 5; ++pass) {
        bool any = false;
        for (const qint64 pid : thisUsersProcesses()) {
            if (signalled.contains(pid))
                continue;
            const std::optional<Carried> carried = carriedToken(environmentOf(pid));
            if (!carried || !tokens.contains(carried->token))
                continue;
            // Left the tool's session: a server started to outlive the run, or what one started.
            if (carried->session && sessionOf(pid) != carried->session)
                continue;
            if (servesBuilds(pid))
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

QByteArray environmentEntry() {
    QByteArray entry = entryFor(ownRecord().token) + '.';
    entry.append(sessionRoom, '\0');
    return entry;
}

void markSession(char *entry) noexcept {
    // Past "DOVENRIK_TOOL_RUN=" (the name's NUL stands for the "="), the token and its dot.
    char *at = entry + sizeof tokenVariable + tokenLength + 1;
    char digits[sessionRoom];
    int count = 0;
    for (unsigned long id = static_cast<unsigned long>(::getpid()); id != 0 && count < sessionRoom - 1; id /= 10)
        digits[count++] = static_cast<char>('0' + id % 10);
    while (count > 0)
        *at++ = digits[--count];
    *at = '\0';
}

ActiveTool::ActiveTool() { ++ownRecord().activeTools; }

ActiveTool::~ActiveTool() { --ownRecord().activeTools; }

void releaseAtExit() {
    OwnRecord &record = ownRecord();
    if (record.activeTools.load() == 0 && !record.path.isEmpty() && QFile::remove(record.path))
        record.path.clear();
}

QList<qint64> endLeftovers(const QString &folder) {
    const QString base = folder.isEmpty() ? defaultFolder() : folder;
    // Its records decide what is killed.
    if (!AppPaths::isPrivateFolder(base))
        return {};
    const QDir dir(base);
    QStringList over;
    QSet<QByteArray> tokens;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (const std::optional<QString> program = legacyProgram(name)) {
            if (!AppPaths::processRuns(*program))
                QFile::remove(dir.filePath(name));
            continue;
        }
        // A run of another instance, or this one, still goes on.
        if (!isProgramTag(name) || AppPaths::processRuns(name))
            continue;
        // Read only when a regular file, and never waited on: a FIFO there would hold the start.
        const OutsideFile::Result record = OutsideFile::read(dir.filePath(name), tokenLength);
        if (record.status == OutsideFile::Status::ok && isToken(record.bytes))
            tokens.insert(record.bytes);
        over.append(dir.filePath(name));
    }
    const QList<qint64> ended = tokens.isEmpty() ? QList<qint64>() : killCarriers(tokens);
    // Removed once what they name has been ended: a sweep cut short tries again next time.
    for (const QString &path : std::as_const(over))
        QFile::remove(path);
    return ended;
}

} // namespace ToolSessions
