#pragma once

// What a screen reader is told of the kit's own controls, which Qt does not know: the items of a
// painted bar (VeskItemBar) as elements of their own, a widget made pressable (VeskPressable) as
// a button, a button the program draws itself named by its text, or by its tooltip when it shows
// only a symbol, a drop-down named by its label, with its choice as its value, and a line field
// whose edits through a screen reader or an on-screen keyboard are the user's. Installed once,
// before the first window is read; the kit's controls install it as they are made, and the
// program at its start.
#include <QAccessible>

class QWidget;

namespace VeskAccessible {
void install();
// What a widget of the program's own is, for a screen reader (a window of its own, a picture),
// where Qt takes every plain widget for a bare area. Set before the widget is first read.
void setRole(QWidget *widget, QAccessible::Role role);
// A button of the program's own that stays chosen (a filter chip) says so through a "selected"
// property, which a screen reader hears as a pressed toggle; its setter calls chosenChanged.
void chosenChanged(QWidget *button);
// A popup opened from anchor (an explanation under its row) is, for a screen reader, a child of
// its anchor while it shows: Qt leaves popups out of the program's tree, so a reader walking it
// never found one. The popup may go at any time.
void setOpenedPopup(QWidget *anchor, QWidget *popup);
// Tells a screen reader a result that the eye sees without the focus moving to it (a job done or
// failed, a check's outcome, a toast, a reply sent): spoken once, whatever has the focus. Each
// window has one announcement element, a notification that shows again with each text.
void announce(QWidget *from, const QString &text);
// What from's window's announcement says, as a screen reader finds it in the window's tree: the
// last result, or the results that came together, one a line; empty when it announced nothing.
QString lastAnnouncement(QWidget *from);
} // namespace VeskAccessible
