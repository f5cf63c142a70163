#include "storeimages/StoreImageFileAspect.h"

#include "platform/BoundedImageReader.h"
#include "storeimages/ImageFit.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {
struct Cache {
    QMutex lock;
    QHash<QString, double> values;
};
Cache &cache() {
    static Cache shared;
    return shared;
}
} // namespace

namespace StoreImageFileAspect {

std::optional<double> load(const QString &path) {
    {
        QMutexLocker locker(&cache().lock);
        if (const auto hit = cache().values.constFind(path); hit != cache().values.constEnd()) return *hit;
    }
    // The lock is not held while the file is read: two callers may read the same file, and both
    // store the same value.
    const std::optional<QSize> size = BoundedImageReader(path, ImageFit::decodeAllocationLimitMB).shownSize();
    if (!size) return std::nullopt;
    const double aspect = double(size->width()) / size->height();
    QMutexLocker locker(&cache().lock);
    cache().values.insert(path, aspect);
    return aspect;
}

} // namespace StoreImageFileAspect
