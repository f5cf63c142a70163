#include "releaseform/views/FormPanelSwap.h"

#include "ui/VeskForm.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace {

void disposePanel(QWidget *panel) {
    panel->hide();
    panel->setParent(nullptr);
    panel->deleteLater();
}

} // namespace

FormPanelState removeFormPanel(QPointer<QWidget> &panel, QScrollArea *scroll, QList<FocusHighlight *> &rings,
                               QList<QPointer<QWidget>> &ringTargets) {
    FormPanelState state;
    if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()); edit && panel && panel->isAncestorOf(edit)) {
        state.focusedName = edit->objectName();
        state.cursor = edit->cursorPosition();
    }
    state.scroll = scroll->verticalScrollBar()->value();
    qDeleteAll(rings);
    rings.clear();
    ringTargets.clear();
    if (panel) {
        // A panel with the keys stays in place under them: hidden or taken out of the window, it
        // would hand them on to whatever follows it in the Tab order (the window's toolbar), and
        // clearing them told a screen reader of a focus on the control about to go. The new
        // panel takes them over, under a dialog too, for when the window has the keys again.
        if (QWidget *focus = panel->window()->focusWidget(); focus && panel->isAncestorOf(focus)) {
            state.keys.emplace(panel);
            if (QLayout *column = panel->parentWidget() ? panel->parentWidget()->layout() : nullptr)
                column->removeWidget(panel);
            state.old = panel;
        } else {
            disposePanel(panel);
        }
        panel.clear();
    }
    return state;
}

void ringFormTargets(QList<QPointer<QWidget>> &targets, QList<FocusHighlight *> &rings) {
    for (const QPointer<QWidget> &target : std::as_const(targets))
        if (target) {
            auto *focusRing = new FocusHighlight(target);
            focusRing->setActive(true);
            rings << focusRing;
        }
    targets.clear();
}

void restoreFormPanel(QWidget *panel, QScrollArea *scroll, const FormPanelState &state) {
    scroll->verticalScrollBar()->setValue(state.scroll);
    if (state.keys)
        state.keys->land(panel);
    if (QWidget *old = state.old)
        disposePanel(old);
    if (state.focusedName.isEmpty())
        return;
    if (auto *edit = panel->findChild<QLineEdit *>(state.focusedName); edit && edit->hasFocus())
        edit->setCursorPosition(state.cursor);
}
