#include "releaseform/views/FormPanelSwap.h"

#include "ui/VeskForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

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
        panel->hide();
        panel->setParent(nullptr);
        panel->deleteLater();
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
    if (state.focusedName.isEmpty())
        return;
    if (auto *edit = panel->findChild<QLineEdit *>(state.focusedName)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->setCursorPosition(state.cursor);
    }
}
