#include "base/FindingTone.h"

namespace FindingTones {

QString rawValue(FindingTone tone) {
    switch (tone) {
    case FindingTone::neutral:
        return QStringLiteral("neutral");
    case FindingTone::ok:
        return QStringLiteral("ok");
    case FindingTone::warn:
        return QStringLiteral("warn");
    case FindingTone::bad:
        return QStringLiteral("bad");
    }
    return {};
}

std::optional<FindingTone> fromRawValue(const QString &raw) {
    for (FindingTone t : {FindingTone::neutral, FindingTone::ok, FindingTone::warn, FindingTone::bad})
        if (rawValue(t) == raw)
            return t;
    return std::nullopt;
}

} // namespace FindingTones
