#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStandardPaths>
#include <QStringList>

// Shows files selected in the desktop's file manager.
class FileReveal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void reveal(const QStringList &paths) = 0;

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

    // Only existing files are shown, as file URLs; empty when none exists.
    static QStringList existingFileUrls(const QStringList &paths);

private:
    QCoro::Task<void> openFolder(QString folder, QString path);

    QString m_opener;
};
