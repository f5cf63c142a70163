#pragma once

#include <QObject>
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
};

// org.freedesktop.FileManager1.ShowItems on the session bus; when no file manager answers,
// the folder of the first file is opened instead.
class FreedesktopFileReveal : public FileReveal {
    Q_OBJECT
public:
    using FileReveal::FileReveal;
    void reveal(const QStringList &paths) override;

    // Only existing files are shown, as file URLs; empty when none exists.
    static QStringList existingFileUrls(const QStringList &paths);
};
