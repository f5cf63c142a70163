#include "platform/UnreadableFiles.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <algorithm>

UnreadableFiles &UnreadableFiles::instance() {
    static UnreadableFiles *const files = [] {
        auto *made = new UnreadableFiles;
        // Its signal reaches the window whichever thread read the file first.
        if (QCoreApplication::instance())
            made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return *files;
}

void UnreadableFiles::note(const QString &what, const QString &path, const QString &reason) {
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        for (const File &file : std::as_const(m_files))
            if (file.path == path) return;
        m_files << File{what, path, reason};
    }
    QMetaObject::invokeMethod(this, [this] { emit noted(); }, Qt::QueuedConnection);
}

QList<UnreadableFiles::File> UnreadableFiles::files() const {
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_files;
}

bool UnreadableFiles::contains(const QString &path) const {
    const std::lock_guard<std::mutex> hold(m_lock);
    return std::any_of(m_files.cbegin(), m_files.cend(), [&](const File &file) { return file.path == path; });
}

QString UnreadableFiles::text(const QList<File> &files) {
    QStringList lines;
    for (const File &file : files)
        //: %1 is what the file holds ("설정"), %2 its path, %3 the system's reason.
        lines << tr("%1 · %2: %3").arg(file.what, file.path, file.reason);
    return tr("다음 파일을 읽을 수 없어 손대지 않고 그대로 둡니다. 이번 실행에서 바뀐 내용은 이 파일에 저장되지 "
              "않습니다. 파일을 읽을 수 있게 한 뒤 앱을 다시 시작하세요.") +
           QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}
