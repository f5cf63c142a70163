#include "history/HistoryFileLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

HistoryFileLock::HistoryFileLock(const QString &historyFolder) {
    if (!QDir(historyFolder).exists())
        return;
    const QByteArray path = QFile::encodeName(QDir(historyFolder).filePath(QStringLiteral("history.jsonl.lock")));
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0)
        return;
    int rc;
    do {
        rc = ::flock(m_fd, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

HistoryFileLock::~HistoryFileLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}
