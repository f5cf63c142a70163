#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <mutex>

// The program's own files found at start but not readable (another user's after a run under
// sudo, a failing disk). Such a file is not an empty one: its reader keeps it as it is, works from
// memory and never writes over it or removes it for the rest of the run, and names it here; the
// window tells the user which files those are and why, once.
class UnreadableFiles : public QObject {
    Q_OBJECT
public:
    struct File {
        QString what;   // what the file holds, as the user knows it: "설정", "빌드 히스토리"
        QString path;
        QString reason; // the system's words (SystemErrorText)
        friend bool operator==(const File &, const File &) = default;
    };

    // The one list of the process, living on the thread of the application object.
    static UnreadableFiles &instance();

    // From any thread; a path already named is not named again.
    void note(const QString &what, const QString &path, const QString &reason);
    QList<File> files() const;
    bool contains(const QString &path) const;

    // The sentence that names them, for the window.
    static QString text(const QList<File> &files);

signals:
    // A file was named; on the list's own thread.
    void noted();

private:
    using QObject::QObject;

    mutable std::mutex m_lock;
    QList<File> m_files;
};
