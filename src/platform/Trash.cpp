#include "platform/Trash.h"

#include "base/TextRules.h"
#include "platform/SafePath.h"
#include "platform/SystemErrorText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString messageFor(TrashError::Kind kind, const QString &path, int code) {
    if (kind == TrashError::Kind::noTrash)
        return QCoreApplication::translate("Trash", "휴지통을 쓸 수 없는 볼륨입니다: %1").arg(path);
    if (kind == TrashError::Kind::notDeleted)
        return QCoreApplication::translate("Trash", "바로 삭제하지 못했습니다: %1 (%2)")
            .arg(path, SystemErrorText::describe(code ? code : EIO));
    return code == 0 ? QCoreApplication::translate("Trash", "휴지통으로 옮기지 못했습니다: %1").arg(path)
                     : QCoreApplication::translate("Trash", "휴지통으로 옮기지 못했습니다: %1 (%2)")
                           .arg(path, SystemErrorText::describe(code));
}

} // namespace

TrashError::TrashError(Kind kind, QString path, int code)
    : DovenrikError(messageFor(kind, path, code)), m_kind(kind), m_path(std::move(path)), m_code(code) {}

namespace Trash {
namespace {

QByteArray bytes(const QString &path) { return QFile::encodeName(path); }

std::optional<struct stat> lstatOf(const QString &path) {
    struct stat info {};
    if (::lstat(bytes(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

// The device a path is on, or would be on once created: that of its nearest existing ancestor.
std::optional<dev_t> deviceOf(QString path) {
    while (true) {
        struct stat info {};
        if (::stat(bytes(path).constData(), &info) == 0)
            return info.st_dev;
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return std::nullopt;
        path = parent;
    }
}

// A folder that is really a folder of this user: not a link, not anyone else's.
bool isOwnFolder(const QString &path) {
    const auto info = lstatOf(path);
    return info && S_ISDIR(info->st_mode) && info->st_uid == ::getuid();
}

// Creates path (mode 0700) unless it exists as this user's folder. errno on failure.
int ensureOwnFolder(const QString &path) {
    if (isOwnFolder(path))
        return 0;
    if (::mkdir(bytes(path).constData(), 0700) == 0)
        return 0;
    const int error = errno;
    return error == EEXIST ? ENOTDIR : error;
}

int ensureTrashFolders(const QString &trash, bool createParents) {
    if (createParents && !QDir().mkpath(QFileInfo(trash).path()))
        return EACCES;
    for (const QString &folder : {trash, trash + QStringLiteral("/files"), trash + QStringLiteral("/info")})
        if (const int error = ensureOwnFolder(folder))
            return error;
    return 0;
}

struct Target {
    QString trash;
    QString topDirectory; // for the Path= of a volume's Trash; empty for the home Trash
};

// The Trash of the volume root: the administrator's shared ".Trash" (a sticky folder that is no
// link) with a folder per user, else this user's own ".Trash-$uid".
std::optional<Target> volumeTrash(const QString &root) {
    const QString uid = QString::number(::getuid());
    const QString shared = root + QStringLiteral("/.Trash");
    if (const auto info = lstatOf(shared); info && S_ISDIR(info->st_mode) && (info->st_mode & S_ISVTX)) {
        const QString mine = shared + QLatin1Char('/') + uid;
        if (ensureTrashFolders(mine, false) == 0)
            return Target{mine, root};
    }
    const QString own = root + QStringLiteral("/.Trash-") + uid;
    if (ensureTrashFolders(own, false) == 0)
        return Target{own, root};
    return std::nullopt;
}

QString infoText(const QString &original, const QString &topDirectory) {
    QString recorded = original;
    if (!topDirectory.isEmpty() && original.startsWith(topDirectory + QLatin1Char('/')))
        recorded = original.mid(topDirectory.size() + 1);
    return QStringLiteral("[Trash Info]\nPath=%1\nDeletionDate=%2\n")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(recorded, "/")),
             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")));
}

// Reserves a name in the Trash by creating its info file exclusively, so two programs trashing
// items of the same name at once never take the same slot.
QString reserveName(const QString &trash, const QString &base, const QByteArray &info) {
    for (int attempt = 1; attempt < 100000; ++attempt) {
        const QString name = attempt == 1 ? base : base + QLatin1Char('.') + QString::number(attempt);
        if (lstatOf(trash + QStringLiteral("/files/") + name))
            continue;
        const QString infoPath = trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo");
        const int fd = ::open(bytes(infoPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        const bool written = ::write(fd, info.constData(), static_cast<size_t>(info.size())) == info.size();
        ::close(fd);
        if (!written) {
            ::unlink(bytes(infoPath).constData());
            return {};
        }
        return name;
    }
    return {};
}

} // namespace

QString homeTrashFolder() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(data + QStringLiteral("/Trash"));
}

QString volumeRootOf(const QString &folder) {
    QString current = folder;
    const auto device = deviceOf(current);
    while (true) {
        const QString parent = QFileInfo(current).path();
        if (parent == current || deviceOf(parent) != device)
            return current;
        current = parent;
    }
}

Places defaultPlaces() { return Places{homeTrashFolder(), &volumeRootOf}; }

QString moveToTrash(const QString &path, const Places &places) {
#ifdef Q_OS_MACOS
    // The Finder's Trash is the system's to manage.
    Q_UNUSED(places)
    QString where;
    if (!QFile::moveToTrash(path, &where))
        throw TrashError(TrashError::Kind::failed, path, 0);
    return where;
#endif
    const QFileInfo given(path);
    // The item's folder is resolved, the item itself never: a link goes as the link.
    const QString parent = QFileInfo(given.absolutePath()).canonicalFilePath();
    const QString name = given.fileName();
    if (parent.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        throw TrashError(TrashError::Kind::failed, path, ENOENT);
    const QString item = parent == QLatin1String("/") ? QLatin1Char('/') + name : parent + QLatin1Char('/') + name;
    const auto itemInfo = lstatOf(item);
    if (!itemInfo)
        throw TrashError(TrashError::Kind::failed, path, errno);

    std::optional<Target> target;
    if (deviceOf(places.homeTrash) == itemInfo->st_dev) {
        if (const int error = ensureTrashFolders(places.homeTrash, true))
            throw TrashError(TrashError::Kind::failed, path, error);
        target = Target{places.homeTrash, {}};
    } else {
        target = volumeTrash(places.volumeRoot ? places.volumeRoot(parent) : volumeRootOf(parent));
        if (!target)
            throw TrashError(TrashError::Kind::noTrash, path, 0);
    }

    const QString slot = reserveName(target->trash, name, infoText(item, target->topDirectory).toUtf8());
    if (slot.isEmpty())
        throw TrashError(TrashError::Kind::failed, path, errno ? errno : EIO);
    const QString destination = target->trash + QStringLiteral("/files/") + slot;
    if (::rename(bytes(item).constData(), bytes(destination).constData()) != 0) {
        const int error = errno;
        ::unlink(bytes(target->trash + QStringLiteral("/info/") + slot + QStringLiteral(".trashinfo")).constData());
        // Two folders of one device can still be two mounts (a bind mount): the rename then
        // cannot reach the Trash, and copying is never an option.
        throw TrashError(error == EXDEV ? TrashError::Kind::noTrash : TrashError::Kind::failed, path, error);
    }
    return destination;
}

void removeNow(const QString &path) {
    const auto info = lstatOf(path);
    if (!info)
        throw TrashError(TrashError::Kind::notDeleted, path, errno);
    if (!S_ISDIR(info->st_mode)) {
        if (::unlink(bytes(path).constData()) != 0)
            throw TrashError(TrashError::Kind::notDeleted, path, errno);
        return;
    }
    // Depth first, links as links, never leaving the tree through one.
    int error = 0;
    if (!SafePath::removeTree(path, &error))
        throw TrashError(TrashError::Kind::notDeleted, path, error);
}

namespace {

bool unavailableAt(const std::exception &error, int depth) {
    if (depth >= 8)
        return false;
    if (const auto *trash = dynamic_cast<const TrashError *>(&error)) {
        if (trash->kind() == TrashError::Kind::noTrash || trash->code() == ENOTSUP || trash->code() == EOPNOTSUPP)
            return true;
    }
    const auto *nested = dynamic_cast<const std::nested_exception *>(&error);
    if (!nested || !nested->nested_ptr())
        return false;
    try {
        std::rethrow_exception(nested->nested_ptr());
    } catch (const std::exception &inner) {
        return unavailableAt(inner, depth + 1);
    } catch (...) {
        return false;
    }
}

} // namespace

bool isTrashUnavailable(const std::exception &error) { return unavailableAt(error, 0); }

Result trashItems(const QStringList &paths, const Mover &mover, QStringList *held) {
    Result result;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        // Follows links: a link to nothing counts as nothing and stays where it is.
        if (!QFileInfo::exists(path)) {
            result.missing << path;
            continue;
        }
        try {
            try {
                if (mover)
                    mover(path);
                else
                    moveToTrash(path);
                result.trashed << path;
            } catch (const std::exception &error) {
                if (!isTrashUnavailable(error))
                    throw;
                if (held) {
                    *held << path;
                    continue;
                }
                removeNow(path);
                result.deletedWithoutTrash << path;
            }
        } catch (const std::exception &error) {
            // What went before is gone already: the run stops here and says so, never only that
            // it failed.
            result.stoppedAt = path;
            result.stopReason = DovenrikError::describe(error);
            result.notTried = paths.mid(i + 1);
            break;
        }
    }
    return result;
}

QString listPreview(const QStringList &texts, int limit, const QString &separator) {
    // The names are files' and folders' from outside: each is shown with its controls visible.
    QStringList names;
    for (const QString &text : texts)
        names << TextRules::shownName(text);
    if (limit >= names.size())
        return names.join(separator);
    const int shown = std::max(0, limit);
    QStringList parts = names.mid(0, shown);
    parts << QCoreApplication::translate("AndroidToolchain", "외 %n개", nullptr, int(texts.size() - shown));
    return parts.join(separator);
}

std::optional<QString> notTriedReport(const Result &result) {
    if (result.notTried.isEmpty())
        return std::nullopt;
    QStringList names;
    for (const QString &path : result.notTried)
        names << QFileInfo(path).fileName();
    return QCoreApplication::translate("AndroidToolchain", "⚠️ 멈춘 뒤의 %n개는 옮기지 않고 그대로 두었습니다: %1", nullptr,
                                       int(result.notTried.size()))
        .arg(listPreview(names, 5, QStringLiteral(", ")));
}

std::optional<QString> report(const QStringList &deletedWithoutTrash) {
    if (deletedWithoutTrash.isEmpty())
        return std::nullopt;
    QStringList names;
    for (const QString &path : deletedWithoutTrash)
        names << QFileInfo(path).fileName();
    return QCoreApplication::translate("AndroidToolchain", "⚠️ 휴지통을 쓸 수 없는 볼륨이라 %n개는 바로 삭제했습니다 (복구 불가): %1",
                                       nullptr, int(deletedWithoutTrash.size()))
        .arg(listPreview(names, 5, QStringLiteral(", ")));
}

} // namespace Trash
