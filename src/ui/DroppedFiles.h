#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QMimeData;

// What a drop of files from the file manager hands a screen: local file paths, in the order
// they were dropped. Items that are no local file (text, remote addresses) are skipped, so a
// drop without any file is refused.
namespace DroppedFiles {

// The first dropped file; none when the drop carries no local file.
std::optional<QString> loadDroppedFileURL(const QMimeData *mime);
// Every dropped local file, in drop order.
QStringList loadDroppedFileURLs(const QMimeData *mime);

} // namespace DroppedFiles
