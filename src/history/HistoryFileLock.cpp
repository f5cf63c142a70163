#include "history/HistoryFileLock.h"

#include "platform/SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

HistoryFileLock::HistoryFileLock(const QString &historyFolder) {
    if (!QDir(historyFolder).exists())
        return;
    const QString path = QDir(historyFolder).filePath(QStringLiteral("history.jsonl.lock"));
    const QByteArray encoded = QFile::encodeName(path);
    // Never through a link, and never waiting on a pipe someone put in the lock file's place.
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(encoded.constData(), O_RDWR | O_CREAT | flags, 0600);
    if (fd < 0 && (errno == EROFS || errno == EACCES))
        fd = ::open(encoded.constData(), O_RDONLY | flags); // a read-only folder: a lock to read under
    int error = fd < 0 ? errno : 0;
    struct stat st {};
    const bool notPlainFile = fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode));
    if (fd >= 0 && !notPlainFile) {
        int rc;
        do {
            rc = ::flock(fd, LOCK_EX);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0)
            error = errno;
    }
    if (fd >= 0 && !notPlainFile && error == 0) {
        m_fd = fd;
        return;
    }
    if (fd >= 0)
        ::close(fd);
    const QString reason = notPlainFile
                               ? QCoreApplication::translate("BuildHistoryStore", "일반 파일이 아닙니다")
                               : SystemErrorText::describe(error);
    m_error = QCoreApplication::translate("BuildHistoryStore",
                                          "히스토리 잠금 파일(%1)을 쓸 수 없어 히스토리 파일을 읽거나 저장하지 "
                                          "않았습니다: %2")
                  .arg(path, reason);
}

HistoryFileLock::~HistoryFileLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}
