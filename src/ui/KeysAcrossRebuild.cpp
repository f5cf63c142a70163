#include "ui/KeysAcrossRebuild.h"

#include <QScrollArea>
#include <QWidget>

KeysAcrossRebuild::KeysAcrossRebuild(const QWidget *oldPart) {
    const QWidget *focus = oldPart ? oldPart->window()->focusWidget() : nullptr;
    m_inside = focus && oldPart->isAncestorOf(focus);
    if (m_inside)
        m_name = focus->objectName();
}

namespace {
bool takesKeys(const QWidget *part, const QWidget *w) {
    return part->isAncestorOf(w) && w->isVisibleTo(part) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}
} // namespace

QWidget *KeysAcrossRebuild::firstControl(const QWidget *part) {
    QWidget *frame = nullptr;
    const QWidget *top = part->window();
    for (QWidget *w = top->nextInFocusChain(); w && w != top; w = w->nextInFocusChain()) {
        if (!takesKeys(part, w))
            continue;
        if (!qobject_cast<QScrollArea *>(w))
            return w;
        if (!frame)
            frame = w;
    }
    return frame;
}

void KeysAcrossRebuild::land(QWidget *newPart) const {
    if (!m_inside || !newPart)
        return;
    if (const QWidget *focus = newPart->window()->focusWidget(); focus && newPart->isAncestorOf(focus))
        return;
    if (!m_name.isEmpty())
        for (QWidget *w : newPart->findChildren<QWidget *>(m_name))
            if (takesKeys(newPart, w)) {
                w->setFocus(Qt::OtherFocusReason);
                return;
            }
    if (QWidget *first = firstControl(newPart))
        first->setFocus(Qt::OtherFocusReason);
}
