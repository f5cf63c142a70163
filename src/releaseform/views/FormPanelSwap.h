#pragma once

#include "ui/KeysAcrossRebuild.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class FocusHighlight;
class QScrollArea;

// A build form shows one step at a time and builds its panel again on every change of its model.
// Typing, the scroll position and the rings around flagged fields must live through that.
struct FormPanelState {
    QString focusedName; // the field being typed in, by object name
    int cursor = 0;
    int scroll = 0;
    // The keys were on a control of the old panel (a button pressed by the keys, a field), noted
    // by KeysAcrossRebuild; empty when they were elsewhere.
    std::optional<KeysAcrossRebuild> keys;
    // The old panel while it still holds the keys: it goes once they are on the new one.
    QPointer<QWidget> old;
};

// Takes the old panel out of the page's layout and drops its rings; returns what the new panel
// must take over. A panel without the keys goes at once, so nothing finds its fields any more (it
// is deleted once its events are done); one with the keys stays under them until the new panel
// takes them over, in restoreFormPanel.
FormPanelState removeFormPanel(QPointer<QWidget> &panel, QScrollArea *scroll, QList<FocusHighlight *> &rings,
                               QList<QPointer<QWidget>> &ringTargets);

// Rings every target still there. A ring lives in the page's window, so the new panel must be in
// place first.
void ringFormTargets(QList<QPointer<QWidget>> &targets, QList<FocusHighlight *> &rings);

// Puts the scroll position back and gives the keyboard to the new control of the same name, else
// to the panel's first control, with the caret where it was in a field; then the old panel goes.
// The keys move from the old control to the new one in one step, so a screen reader is told one
// focus change, on a control that is there.
void restoreFormPanel(QWidget *panel, QScrollArea *scroll, const FormPanelState &state);
