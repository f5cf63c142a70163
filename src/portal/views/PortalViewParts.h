#pragma once

class QLayout;

namespace PortalViewParts {
// Removes and deletes every item of a layout, nested layouts included. Rebuilds run from a
// queued redraw, never inside a handler of a widget being removed.
void clear(QLayout *layout);
} // namespace PortalViewParts
