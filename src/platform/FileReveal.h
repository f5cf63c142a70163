#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStandardPaths>
#include <QStringList>

#include <functional>

// Shows files selected in the desktop's file manager.
class FileReveal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Shows what the user asked to see just now: when nothing could, revealFailed names it.
    virtual void reveal(const QStringList &paths) = 0;
    // Shows what the program shows on its own (a finished build's artifact), which the user did
    // not ask for at that moment: when nothing could, failed is called with the path instead, on
    // this object's thread, and no window is told.
    using Failed = std::function<void(const QString &path)>;
    virtual void revealUnasked(const QStringList &paths, Failed failed) = 0;

    // The process-wide implementation the program uses; tests replace it.
    static FileReveal &instance();
    static void setInstance(FileReveal *reveal);

signals:
    // Nothing could show path: no file manager answered and no program opened its folder. The
    // window says so and offers the path to copy.
    void revealFailed(const QString &path);
};

// org.freedesktop.FileManager1.ShowItems on the session bus; when no file manager answers,
// the folder of the first file is opened with the desktop's opener (xdg-open) instead, and when
// that finds nothing to open it with either, revealFailed names the file.
class FreedesktopFileReveal : public FileReveal {
    Q_OBJECT
public:
    explicit FreedesktopFileReveal(QObject *parent = nullptr,
                                   QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open")));
    void reveal(const QStringList &paths) override;
    void revealUnasked(const QStringList &paths, Failed failed) override;

    // Only existing files are shown, as file URLs; empty when none exists.
    static QStringList existingFileUrls(const QStringList &paths);

private:
    void show(const QStringList &paths, Failed failed);
    QCoro::Task<void> openFolder(QString folder, QString path, Failed failed);

    QString m_opener;
};
