#pragma once

#include "kit/VeskPalette.h"
#include "store/StoreSync.h"
#include "storeediting/views/StoreListingParts.h"

#include <QWidget>

class QLayout;

// Small pieces the editor's pages share.
namespace StoreEditorParts {
// Deletes every item of a layout and the widgets in it, for rows drawn anew from the controller.
void clear(QLayout *layout);
// A plain widget filled with a palette colour that follows the appearance.
QWidget *filled(VeskColor color);
// One checklist line: its mark, its title and, at the far end on one line, its detail.
QWidget *checkRow(const StoreSync::Check &check, double markSize, double titlePoints, double detailPoints, int spacing);
} // namespace StoreEditorParts
