#pragma once

#include <QString>

namespace DependencyTestText {

inline QString qs(const char *text) { return QString::fromUtf8(text); }

} // namespace DependencyTestText
