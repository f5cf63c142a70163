#pragma once

#include "playlisting/PlayStoreReleaseParts.h"
#include "ui/VeskSelection.h"

#include <QList>

// The Google Play tab's sub-menu: the window's six sections in the controller's order, a dot on
// the texts and the images while the draft holds edits of them, and the number of unseen reviews.
// The section lives in the controller alone: the window's bar reads it from there and writes a
// press back through choose().
namespace PlayStoreSectionBar {
// The six items without markers, for the page table.
QList<VeskSubMenuBar::Item> plainItems();
// The items with the controller's markers.
QList<VeskSubMenuBar::Item> items(const PlayStoreReleaseParts &parts);
// The position of the controller's section.
int selection(const PlayStoreReleaseParts &parts);
// A press on the item at a position (or its Alt+digit shortcut).
void choose(const PlayStoreReleaseParts &parts, int index);
} // namespace PlayStoreSectionBar
