#include "platform/ProjectFile.h"

#include "base/StoredText.h"
#include "base/TextRules.h"
#include "platform/AtomicFile.h"
#include "platform/SystemErrorText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProjectFile {
namespace {

struct ProjectFileTexts {
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)
};

// The file path names once every link on its way is resolved; empty when that cannot be told:
// a dangling link, or a folder that is not there.
QString resolvedTarget(const QFileInfo &info) {
    if (info.exists()) return info.canonicalFilePath();
    if (info.isSymLink()) return {};
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + info.fileName();
}

// Both canonical.
bool isStrictlyUnder(const QString &path, const QString &root) {
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return path.size() > prefix.size() && path.startsWith(prefix);
}

} // namespace

QString readOnly(const QString &path) {
    return ProjectFileTexts::tr("%1 읽기 전용 파일이라 바꾸지 않았습니다")
        .arg(TextRules::withParticle(QFileInfo(path).fileName(), TextRules::Particle::topic));
}

QString leadsOutside(const QString &path) {
    return ProjectFileTexts::tr("%1 프로젝트 밖의 파일을 가리키는 링크입니다")
        .arg(TextRules::withParticle(QFileInfo(path).fileName(), TextRules::Particle::topic));
}

bool staysInside(const QString &path, const QString &root) {
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    const QString target = resolvedTarget(QFileInfo(path));
    return !realRoot.isEmpty() && !target.isEmpty() && isStrictlyUnder(target, realRoot);
}

Result write(const QString &root, const QString &path, const QByteArray &bytes, QString *why) {
    const auto end = [why](Result result, const QString &reason) {
        if (why) *why = reason;
        return result;
    };
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    if (realRoot.isEmpty() || !QFileInfo(realRoot).isDir())
        return end(Result::failed, ProjectFileTexts::tr("프로젝트 폴더가 없습니다: %1").arg(root));
    const QFileInfo info(path);
    const QString target = resolvedTarget(info);
    if (target.isEmpty())
        return info.isSymLink() ? end(Result::outside, leadsOutside(path))
                                : end(Result::failed, SystemErrorText::describe(ENOENT));
    if (!isStrictlyUnder(target, realRoot)) {
        // Written inside the project and leading out of it: a link on the way.
        const bool written = isStrictlyUnder(info.absoluteFilePath(), realRoot) ||
                             isStrictlyUnder(info.absoluteFilePath(), QFileInfo(root).absoluteFilePath());
        return end(Result::outside,
                   written ? leadsOutside(path)
                           : ProjectFileTexts::tr("%1 프로젝트 폴더 밖에 있습니다")
                                 .arg(TextRules::withParticle(info.fileName(), TextRules::Particle::topic)));
    }
    // From the project down, one folder at a time, none through a link: a folder made a link
    // since the path was resolved refuses to open instead of leading elsewhere.
    QStringList folders = target.mid(realRoot.endsWith(QLatin1Char('/')) ? realRoot.size() : realRoot.size() + 1)
                              .split(QLatin1Char('/'));
    const QString name = folders.takeLast();
    int folder = ::open(QFile::encodeName(realRoot).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return end(Result::failed, SystemErrorText::describe(errno));
    for (const QString &step : std::as_const(folders)) {
        const int next = ::openat(folder, QFile::encodeName(step).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int code = errno;
        ::close(folder);
        if (next < 0)
            return code == ELOOP || code == ENOTDIR ? end(Result::outside, leadsOutside(path))
                                                    : end(Result::failed, SystemErrorText::describe(code));
        folder = next;
    }
    // A file the user made read-only is theirs to keep: refused as a file outside the project is,
    // also where this process could replace it (its folder is writable, or it runs as root).
    struct stat existing {};
    const QByteArray encodedName = QFile::encodeName(name);
    if (::fstatat(folder, encodedName.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(existing.st_mode) &&
        ((existing.st_mode & S_IWUSR) == 0 || ::faccessat(folder, encodedName.constData(), W_OK, AT_EACCESS) != 0)) {
        ::close(folder);
        return end(Result::readOnly, readOnly(path));
    }
    StoredText reason;
    const bool written = AtomicFile::replaceIn(folder, name, bytes, std::nullopt, &reason);
    ::close(folder);
    return written ? end(Result::written, QString()) : end(Result::failed, reason.text());
}

} // namespace ProjectFile
