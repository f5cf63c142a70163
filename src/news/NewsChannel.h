#pragma once

#include <QList>
#include <QString>

#include <optional>

// The three channels of the news page. The raw values appear in the page name.
enum class NewsChannel { ios, android, dovenrik };

namespace NewsChannels {
inline QList<NewsChannel> allCases() { return {NewsChannel::ios, NewsChannel::android, NewsChannel::dovenrik}; }

inline QString rawValue(NewsChannel c) {
    switch (c) {
    case NewsChannel::ios: return QStringLiteral("ios");
    case NewsChannel::android: return QStringLiteral("android");
    case NewsChannel::dovenrik: return QStringLiteral("dovenrik");
    }
    return {};
}

// Exactly the three raw values; anything else is no channel.
inline std::optional<NewsChannel> fromRawValue(const QString &raw) {
    for (NewsChannel c : allCases())
        if (rawValue(c) == raw)
            return c;
    return std::nullopt;
}
} // namespace NewsChannels
