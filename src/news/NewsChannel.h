#pragma once

#include <QString>

// The news channels; the raw values appear in the page name.
enum class NewsChannel { ios, android, dovenrik };

namespace NewsChannels {
inline QString rawValue(NewsChannel c) {
    switch (c) {
    case NewsChannel::ios: return QStringLiteral("ios");
    case NewsChannel::android: return QStringLiteral("android");
    case NewsChannel::dovenrik: return QStringLiteral("dovenrik");
    }
    return {};
}
} // namespace NewsChannels
