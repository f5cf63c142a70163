#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

// How a tab's sub-menu bar is laid out, stored under "Dovenrik.subMenuStyle".
enum class VeskSubMenuStyle { stacked, inline_ };

namespace VeskSubMenuStyles {
inline QList<VeskSubMenuStyle> allCases() { return {VeskSubMenuStyle::stacked, VeskSubMenuStyle::inline_}; }
inline QString rawValue(VeskSubMenuStyle style) {
    return style == VeskSubMenuStyle::inline_ ? QStringLiteral("inline") : QStringLiteral("stacked");
}
inline std::optional<VeskSubMenuStyle> fromRawValue(const QString &raw) {
    if (raw == QLatin1String("stacked"))
        return VeskSubMenuStyle::stacked;
    if (raw == QLatin1String("inline"))
        return VeskSubMenuStyle::inline_;
    return std::nullopt;
}
// A stored value that is neither raw value lays the bar out stacked.
inline VeskSubMenuStyle fromStored(const QString &stored) {
    return fromRawValue(stored).value_or(VeskSubMenuStyle::stacked);
}
inline QString title(VeskSubMenuStyle style) {
    return style == VeskSubMenuStyle::inline_ ? QCoreApplication::translate("VeskSubMenuStyle", "탭 바 안에 펼치기")
                                              : QCoreApplication::translate("VeskSubMenuStyle", "탭 바 위에 띄우기");
}
} // namespace VeskSubMenuStyles
