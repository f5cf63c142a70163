#pragma once

class QMenu;

// Type-ahead for a menu of many named items (forty languages): letters typed move the highlight
// to the first item whose text begins with them, as a list or a combo box does, and the same
// letter again moves on to the next item that begins with it. What was typed is forgotten after
// the system's keyboard input interval and whenever the menu shows again. Enter then chooses
// the highlighted item as usual.
namespace MenuTypeAhead {

void install(QMenu *menu);

} // namespace MenuTypeAhead
