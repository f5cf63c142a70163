#pragma once

#include "ui/VeskSelection.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

// The sub-menu of a store's tab, the same for both stores over their own sections: an item a
// section in the controller's order, and the section a press on an item asks for.

// The items without markers: each section's title and symbol.
template <typename Section, typename Title, typename Symbol>
QList<VeskSubMenuBar::Item> storeSectionItems(const QList<Section> &sections, Title title, Symbol symbol) {
    QList<VeskSubMenuBar::Item> list;
    list.reserve(sections.size());
    for (Section section : sections)
        list.append({title(section), symbol(section), false, 0});
    return list;
}

// The count of new reviews on the reviews item, as the bar draws it and as a screen reader says it.
inline void markNewReviews(VeskSubMenuBar::Item &item, int count) {
    item.badge = std::max(0, count);
    item.badgeName = QCoreApplication::translate("StoreSectionItems", "새 리뷰 %1").arg(item.badge);
}

// The section at a position of the bar, unless there is none there or it is the one shown.
template <typename Section>
std::optional<Section> storeSectionChosen(const QList<Section> &sections, int index, Section shown) {
    if (index < 0 || index >= sections.size() || sections[index] == shown)
        return std::nullopt;
    return sections[index];
}
