#include "platform/AppPaths.h"

#include "platform/SafePath.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AppPaths {

bool makePrivateFolder(const QString &path) {
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString applicationSupport() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/") + QLatin1String(productName);
    makePrivateFolder(folder);
    return folder;
}

namespace {

bool isPurposeCharacter(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'_'; }

// When a process started, in clock ticks since boot, and whether it has ended but is not yet
// reaped; none where the system does not tell (then its id alone names it).
struct ProcessStart {
    quint64 ticks = 0;
    bool zombie = false;
};
std::optional<ProcessStart> processStart(pid_t pid) {
#if defined(__linux__)
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "pid (name) state ppid …": the name may hold spaces and parentheses, so the fields are
    // counted from the last ")". The start time is field 22, the state field 3.
    const QByteArray line = stat.read(4096);
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    bool ok = false;
    const quint64 ticks = fields.at(19).toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return ProcessStart{ticks, fields.at(0) == "Z"};
#else
    Q_UNUSED(pid);
    return std::nullopt;
#endif
}

} // namespace

QString processTag(qint64 pid) {
    const std::optional<ProcessStart> start = processStart(static_cast<pid_t>(pid));
    return QStringLiteral("%1.%2").arg(pid).arg(start ? start->ticks : 0);
}

bool processRuns(QStringView tag) {
    const QList<QStringView> parts = tag.split(u'.');
    bool ok = false;
    const qint64 pid = parts.value(0).toLongLong(&ok);
    if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max() || parts.size() != 2)
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return false;
    const std::optional<ProcessStart> start = processStart(static_cast<pid_t>(pid));
    if (!start)
        return true;
    if (start->zombie)
        return false;
    const quint64 recorded = parts.at(1).toULongLong(&ok);
    return !ok || recorded == 0 || recorded == start->ticks;
}

namespace {

// Which process made a folder, so that the sweep can leave the folders of one that still runs.
// The dot marks the tag: no purpose holds one.
QString ownerTag() { return processTag(::getpid()); }
bool ownerRuns(QStringView tag) { return processRuns(tag); }

} // namespace

QString makePrivateTemporaryFolder(const QString &purpose, const QString &folder) {
    QString clean;
    for (const QChar c : purpose)
        if (isPurposeCharacter(c))
            clean.append(c);
    // Always with a purpose: that is how the start-up sweep tells these folders from others.
    if (clean.isEmpty())
        clean = QStringLiteral("work");
    const QString name = QLatin1String(productName) + u'-' + clean + u'-' + ownerTag();
    const QString base = folder.isEmpty() ? QDir::tempPath() : folder;
    QByteArray templ = QFile::encodeName(QDir(base).filePath(name + QStringLiteral("-XXXXXX")));
    // mkdtemp creates the folder with mode 0700 and a name nobody else can have taken.
    if (!::mkdtemp(templ.data()))
        return {};
    return QFile::decodeName(templ);
}

namespace {

// "Dovenrik-<purpose>[-<owner>]-XXXXXX", the X being what mkdtemp puts there; the owner is
// missing from folders that earlier versions made. A folder without a purpose is not one of
// these: "Dovenrik-XXXXXX" is also what a temporary folder of Qt's own is called. The owner tag
// when there is one, an empty one when there is none; nullopt for a name that is not one.
std::optional<QString> temporaryFolderOwner(const QString &name) {
    const QString prefix = QLatin1String(productName) + u'-';
    if (!name.startsWith(prefix) || name.size() < prefix.size() + 8 || name.at(name.size() - 7) != u'-')
        return std::nullopt;
    QString purpose = name.mid(prefix.size(), name.size() - 7 - prefix.size());
    QString owner;
    // The owner is the last piece when it holds the dot no purpose can hold.
    if (const qsizetype dash = purpose.lastIndexOf(u'-'); dash >= 0 && purpose.indexOf(u'.', dash) > dash) {
        owner = purpose.mid(dash + 1);
        purpose.truncate(dash);
        const bool ownerOk = std::all_of(owner.cbegin(), owner.cend(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || c == u'.';
        });
        if (!ownerOk)
            return std::nullopt;
    }
    const QString unique = name.right(6);
    const bool purposeOk = !purpose.isEmpty() && std::all_of(purpose.cbegin(), purpose.cend(), isPurposeCharacter);
    const bool uniqueOk = std::all_of(unique.cbegin(), unique.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
    if (!purposeOk || !uniqueOk)
        return std::nullopt;
    return owner;
}

} // namespace

QStringList sweepLeftoverTemporaryFolders(const QString &folder) {
    const QString base = folder.isEmpty() ? QDir::tempPath() : folder;
    const QString self = ownerTag();
    QStringList removed;
    const QStringList names = QDir(base).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const std::optional<QString> owner = temporaryFolderOwner(name);
        if (!owner)
            continue;
        // A folder of a process that still runs is in use: another instance's, or a tool's that
        // outlived a kill of the program. The sweeping process itself made none of the folders
        // it finds at start-up.
        if (!owner->isEmpty() && *owner != self && ownerRuns(*owner))
            continue;
        const QString path = QDir(base).filePath(name);
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
            || (st.st_mode & 07777) != 0700)
            continue;
        if (SafePath::removeInside(path, base))
            removed.append(path);
    }
    return removed;
}

bool isPrivateFolder(const QString &path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString expandTilde(const QString &path) {
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

QString lastPathComponent(const QString &path) {
    qsizetype end = path.size();
    while (end > 1 && path[end - 1] == u'/')
        --end;
    const QStringView kept = QStringView(path).left(end);
    if (kept == u"/")
        return kept.toString();
    return kept.mid(kept.lastIndexOf(u'/') + 1).toString();
}

} // namespace AppPaths
