#include "ui/DroppedFiles.h"

#include <QMimeData>
#include <QUrl>

namespace DroppedFiles {

QStringList loadDroppedFileURLs(const QMimeData *mime) {
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl &url : mime->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths << url.toLocalFile();
    return paths;
}

std::optional<QString> loadDroppedFileURL(const QMimeData *mime) {
    const QStringList paths = loadDroppedFileURLs(mime);
    if (paths.isEmpty())
        return std::nullopt;
    return paths.first();
}

} // namespace DroppedFiles
