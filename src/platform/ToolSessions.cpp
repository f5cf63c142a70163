#include "platform/ToolSessions.h"

#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ToolSessions {
namespace {

// "<program>-<tool>", each "<pid>.<start>": the program that ran the tool, and the tool whose
// pid is the session's id.
struct Recorded {
    QString program;
    qint64 session = 0;
    quint64 toolStart = 0;
};

std::optional<Recorded> parseName(const QString &name) {
    const QStringList parts = name.split(u'-');
    if (parts.size() != 2)
        return std::nullopt;
    const QStringList tool = parts.at(1).split(u'.');
    bool pidOk = false;
    bool startOk = false;
    Recorded recorded{parts.at(0), tool.value(0).toLongLong(&pidOk), tool.value(1).toULongLong(&startOk)};
    if (tool.size() != 2 || !pidOk || !startOk || recorded.session <= 1 || !parts.at(0).contains(u'.'))
        return std::nullopt;
    return recorded;
}

// One process as /proc tells it: its session, when it started and whose it is.
struct Member {
    qint64 pid = 0;
    qint64 session = 0;
    quint64 start = 0;
};

QList<Member> thisUsersProcesses() {
    QList<Member> found;
#if defined(__linux__)
    const uid_t self = ::geteuid();
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok || pid <= 1)
            continue;
        struct stat info {};
        if (::stat(QFile::encodeName(QStringLiteral("/proc/") + entry).constData(), &info) != 0 || info.st_uid != self)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid pgrp session …": the name may hold spaces and parentheses, so
        // the fields are counted from the last ")"; the start time is field 22.
        const QByteArray line = stat.read(4096);
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() < 20)
            continue;
        found.append({pid, fields.at(3).toLongLong(), fields.at(19).toULongLong()});
    }
#endif
    return found;
}

} // namespace

QString defaultFolder() {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return QDir(runtime).filePath(QLatin1String(AppPaths::productName) + QStringLiteral("-sessions"));
}

Record::Record(qint64 toolPid, const QString &folder) {
    const QString base = folder.isEmpty() ? defaultFolder() : folder;
    if (!QFileInfo::exists(base) && !AppPaths::makePrivateFolder(base))
        return;
    const QString path =
        QDir(base).filePath(AppPaths::processTag(::getpid()) + u'-' + AppPaths::processTag(toolPid));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        m_path = path;
}

Record::~Record() {
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

QList<qint64> endLeftovers(const QString &folder) {
    const QString base = folder.isEmpty() ? defaultFolder() : folder;
    struct stat info {};
    // Only a folder of this user's that nobody else may write to: its names decide what is killed.
    if (::lstat(QFile::encodeName(base).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return {};
    QList<Recorded> left;
    for (const QString &name : QDir(base).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<Recorded> recorded = parseName(name);
        if (!recorded)
            continue;
        // A run of another instance, or of this one, is still going.
        if (AppPaths::processRuns(recorded->program))
            continue;
        QFile::remove(QDir(base).filePath(name));
        left.append(*recorded);
    }
    if (left.isEmpty())
        return {};
    const QList<Member> processes = thisUsersProcesses();
    const qint64 self = ::getpid();
    QList<qint64> ended;
    for (const Recorded &session : std::as_const(left)) {
        // A process of the tool's id that started at another time leads a new session that was
        // given the same id. The tool itself may still be there, as a zombie nobody reaped.
        const bool reused = std::any_of(processes.cbegin(), processes.cend(), [&](const Member &m) {
            return m.pid == session.session && m.start != session.toolStart;
        });
        if (reused)
            continue;
        bool any = false;
        for (const Member &member : processes) {
            if (member.session != session.session || member.pid == self || member.start < session.toolStart)
                continue;
            ::kill(static_cast<pid_t>(member.pid), SIGKILL);
            any = true;
        }
#if !defined(__linux__)
        // Without /proc the session's first process group, the tool's, is what can be reached.
        any = ::kill(static_cast<pid_t>(-session.session), SIGKILL) == 0;
#endif
        if (any)
            ended.append(session.session);
    }
    return ended;
}

} // namespace ToolSessions
