#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// The steps both OTA writers share: one writer at a time per output folder, the QR code with
// its fallback level, and the set's files written so that a failure leaves none of them behind.
namespace OTAWriteSteps {

// Holds the folder for the lifetime of the object: another thread that asks for the same
// folder waits. The same thread may take it again (the default writers prepare the folder and
// then write into it).
class FolderLock {
public:
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    QString m_key;
};

// The PNG of a code for content at 512 pixels, level "M", else "L". When both fail, a warning
// naming the second failure is added and none is returned.
std::optional<QByteArray> renderQR(const QString &content, QStringList &warnings);

// Writes each file atomically, in order, replacing older files. On a failure the files this
// call already wrote are removed and OTAFileError is thrown.
void writeFiles(const QList<QPair<QString, QByteArray>> &files);

} // namespace OTAWriteSteps
