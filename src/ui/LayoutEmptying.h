#pragma once

class QLayout;
class QWidget;

// Empties a layout that is filled again: a notice list, a row of chips, the cards of a rebuilt
// section; or takes some of its widgets out while the rest stay (the rows before a stretch, the
// cells that are not kept).
namespace LayoutEmptying {

// How the widgets taken out go.
enum class Disposal {
    now,      // deleted at once
    later,    // hidden at once and deleted once the events under way are done: one of them may be
              // the button whose click led here
    detached, // as later, and taken off their parent at once, so that nothing looking for the
              // parent's children finds them before they go
};

// Takes every item after the first keep out of layout and deletes it, the widgets as disposal
// says; a nested layout is emptied the same way and deleted.
void empty(QLayout *layout, Disposal disposal, int keep = 0);

// Takes widget out of layout and lets it go as disposal says; the layout's other items stay.
void remove(QLayout *layout, QWidget *widget, Disposal disposal);

// Each of widgets (a list of widget pointers), as remove does.
template <typename Widgets> void removeEach(QLayout *layout, const Widgets &widgets, Disposal disposal) {
    for (QWidget *widget : widgets)
        remove(layout, widget, disposal);
}

} // namespace LayoutEmptying
