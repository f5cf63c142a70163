#include "support/AccessibleNames.h"

#include <QAccessible>
#include <QApplication>
#include <QMetaEnum>
#include <QTest>
#include <QWidget>

#include <functional>

namespace AccessibleNames {

namespace {

bool isControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::HotkeyField:
    case QAccessible::ColorChooser:
        return true;
    default:
        return false;
    }
}

// Roles that tell the user nothing of what they could do with an element.
bool saysNothing(QAccessible::Role role) {
    return role == QAccessible::NoRole || role == QAccessible::Client ||
           role == QAccessible::Pane || role == QAccessible::Grouping;
}

// Lists and tables are read row by row as the focus moves; their rows are the model's.
bool holdsRows(QAccessible::Role role) {
    return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree;
}

QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

QString whereOf(QAccessibleInterface *iface) {
    QString where;
    QObject *object = iface->object();
    for (QAccessibleInterface *up = iface; !object && up; up = up->parent())
        object = up->object();
    if (object) {
        where = QString::fromLatin1(object->metaObject()->className());
        if (!object->objectName().isEmpty() && !object->objectName().startsWith(QLatin1String("qt_")))
            where += QLatin1Char('#') + object->objectName();
        if (!iface->object())
            where += QStringLiteral(" item");
    }
    return where + QStringLiteral(" (") + roleName(iface->role()) + QLatin1Char(')');
}

bool shows(QAccessibleInterface *iface) {
    if (!iface || !iface->isValid())
        return false;
    if (auto *widget = qobject_cast<QWidget *>(iface->object()))
        return widget->isVisible();
    return !iface->state().invisible;
}

void walk(QAccessibleInterface *iface, QList<Element> &out, int depth) {
    if (depth > 64 || !shows(iface))
        return;
    const QAccessible::State state = iface->state();
    const QAccessible::Role role = iface->role();
    Element element;
    element.where = whereOf(iface);
    element.name = iface->text(QAccessible::Name);
    element.description = iface->text(QAccessible::Description);
    element.control = isControl(role);
    element.focusable = state.focusable && !state.disabled;
    out << element;
    if (holdsRows(role))
        return;
    const int count = iface->childCount();
    for (int i = 0; i < count; ++i)
        walk(iface->child(i), out, depth + 1);
}

} // namespace

QList<Element> of(QWidget *window) {
    QList<Element> out;
    walk(QAccessible::queryAccessibleInterface(window), out, 0);
    return out;
}

QStringList problems(QWidget *window) {
    QStringList found;
    std::function<void(QAccessibleInterface *, int)> visit = [&](QAccessibleInterface *iface, int depth) {
        if (depth > 64 || !shows(iface))
            return;
        const QAccessible::Role role = iface->role();
        const QAccessible::State state = iface->state();
        // A widget that hands its focus on (a tab widget to its tabs) is no stop of its own.
        const auto *widget = qobject_cast<QWidget *>(iface->object());
        const bool focusable = state.focusable && !state.disabled && !(widget && widget->focusProxy()) &&
                               !(widget && !(widget->focusPolicy() & Qt::TabFocus));
        const QString name = iface->text(QAccessible::Name).trimmed();
        // A row of tabs is named as well as its tabs: entering it, a screen reader says what the
        // row chooses ("Platform", "Tabs") before the tab the keys are on.
        const bool readByName = isControl(role) || role == QAccessible::PageTabList || (focusable && !holdsRows(role));
        if (readByName && name.isEmpty())
            found << whereOf(iface) + QStringLiteral(" has no name") +
                         (iface->text(QAccessible::Description).isEmpty()
                              ? QString()
                              : QStringLiteral(" (described as \"%1\")").arg(iface->text(QAccessible::Description)));
        // A description that only repeats the name (a field named by its placeholder and described
        // by it too) is read twice over.
        if (readByName && !name.isEmpty() && iface->text(QAccessible::Description).trimmed() == name)
            found << whereOf(iface) + QStringLiteral(" is described by its own name \"%1\"").arg(name);
        // A drop-down read by its choice alone ("Release") leaves the user guessing what it
        // chooses: it is named by its label, and its choice is its value.
        if (role == QAccessible::ComboBox && !name.isEmpty() && name == iface->text(QAccessible::Value).trimmed())
            found << whereOf(iface) + QStringLiteral(" is named by its choice \"%1\", not by what it chooses").arg(name);
        // A row of tabs read by one of its tabs ("General", as Qt reads its own tab bar by the
        // current tab) says what is shown, not what the row switches between.
        if (role == QAccessible::PageTabList && !name.isEmpty())
            for (int i = 0; i < iface->childCount(); ++i)
                if (QAccessibleInterface *tab = iface->child(i);
                    tab && tab->role() == QAccessible::PageTab && tab->text(QAccessible::Name).trimmed() == name) {
                    found << whereOf(iface) +
                                 QStringLiteral(" is named by its tab \"%1\", not by what it switches between").arg(name);
                    break;
                }
        if (focusable && saysNothing(role))
            found << whereOf(iface) + QStringLiteral(" takes the focus, but its role says nothing of what it is");
        if (holdsRows(role))
            return;
        for (int i = 0; i < iface->childCount(); ++i)
            visit(iface->child(i), depth + 1);
    };
    visit(QAccessible::queryAccessibleInterface(window), 0);
    found.removeDuplicates();
    return found;
}

QStringList notReachedByTab(QWidget *window, const QList<QWidget *> &targets) {
    QList<QWidget *> left;
    for (QWidget *target : targets)
        if (target && target->isVisible())
            left << target;
    if (left.isEmpty())
        return {};
    window->activateWindow();
    // Round the whole focus chain: every widget in it once, and some over.
    int steps = 0;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        ++steps;
    QWidget *start = nullptr;
    QString stuck;
    for (int i = 0; i <= steps && !left.isEmpty(); ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != window) {
            // Nothing has the focus yet: the first Tab puts it on the window's first control.
            window->setFocus(Qt::OtherFocusReason);
        }
        QWidget *before = QApplication::focusWidget();
        QTest::keyClick(before ? before : window, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (!focus)
            break;
        if (focus == before) {
            // Taken by the widget itself (a tab typed into an editor): the keys go no further.
            stuck = QStringLiteral(" (Tab stays on %1#%2)")
                        .arg(QString::fromLatin1(focus->metaObject()->className()), focus->objectName());
            break;
        }
        if (focus == start)
            break;
        if (!start)
            start = focus;
        left.removeIf([focus](QWidget *target) { return target == focus || target->isAncestorOf(focus); });
    }
    QStringList missed;
    for (QWidget *target : left)
        missed << QString::fromLatin1(target->metaObject()->className());
    if (!missed.isEmpty() && !stuck.isEmpty())
        missed.last() += stuck;
    return missed;
}

} // namespace AccessibleNames
