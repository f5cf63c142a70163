#pragma once

#include <QString>

#include <optional>

// The width-to-height ratio of a local picture file as it is shown (EXIF quarter turns
// applied), read from its header only and kept per path for the life of the process, so views
// may ask on every redraw. A failed read keeps nothing: the next call reads again. Any thread.
namespace StoreImageFileAspect {

std::optional<double> load(const QString &path);

} // namespace StoreImageFileAspect
