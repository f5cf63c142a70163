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

// The PNG of a code for content at 512 pixels, level "M", else "L"; none when not wanted. When
// both levels fail, a warning naming the second failure is added and none is returned; on
// success renderedContent is set to the content.
std::optional<QByteArray> renderQR(bool wanted, const QString &content, std::optional<QString> &renderedContent,
                                   QStringList &warnings);

// Writes every file in full beside its target, then renames them into place, replacing older
// files. On a failure no file of the set is replaced and OTAFileError names the file and the
// cause.
void writeFiles(const QList<QPair<QString, QByteArray>> &files);

// Writes the set's files in this order: the leading ones (the manifest), the QR image, the page;
// the paths of the QR image and the page are set for those written.
void writeSet(const QString &folder, QList<QPair<QString, QByteArray>> leading, const QString &qrName,
              const std::optional<QByteArray> &qr, std::optional<QString> &qrPath, const QString &htmlName,
              const std::optional<QString> &page, std::optional<QString> &htmlPath);

} // namespace OTAWriteSteps
