#include "inspection/SidecarDate.h"

#include "platform/IsoDate.h"

namespace SidecarDate {

QString text(const QDateTime &date) { return IsoDate::formatWholeSeconds(IsoDate::fromDateTime(date)); }

std::optional<QDateTime> parse(const QString &text) {
    const std::optional<IsoDate::Micros> date = IsoDate::parse(text);
    return date ? std::optional<QDateTime>(IsoDate::toDateTime(*date).toUTC()) : std::nullopt;
}

} // namespace SidecarDate
