#include "ui/VeskAccessible.h"

#include "ui/LineBreaks.h"
#include "ui/VeskItemBar.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPressable.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"
#include "ui/WindowReturn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>

namespace {

// A tooltip as it shows: tooltips come escaped for rich text.
QString plainTip(const QWidget *widget) {
    const QString tip = widget->toolTip();
    return Qt::mightBeRichText(tip) || tip.contains(QLatin1Char('&')) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

// The tooltip as a description: what it says beyond the name. A tooltip that is the name (a
// symbol button's, a path button's placeholder) would be read twice.
QString tipBeyond(const QWidget *widget, const QString &name) {
    const QString tip = plainTip(widget);
    return tip.trimmed() == name.trimmed() ? QString() : tip;
}

QHash<const QWidget *, QPointer<QWidget>> &openedPopups() {
    static QHash<const QWidget *, QPointer<QWidget>> popups;
    return popups;
}

// The popup an anchor opened, while it shows.
QWidget *openedPopupOf(const QWidget *anchor) {
    QWidget *popup = openedPopups().value(anchor);
    return popup && popup->isVisible() ? popup : nullptr;
}

// An anchor's children for a screen reader: its own, then the popup it opened.
template <typename Base> class WithOpenedPopup : public Base {
public:
    using Base::Base;
    int childCount() const override { return Base::childCount() + (openedPopupOf(this->widget()) ? 1 : 0); }
    QAccessibleInterface *child(int index) const override {
        if (index == Base::childCount())
            if (QWidget *popup = openedPopupOf(this->widget()))
                return QAccessible::queryAccessibleInterface(popup);
        return Base::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (child && child->object() && child->object() == openedPopupOf(this->widget()))
            return Base::childCount();
        return Base::indexOfChild(child);
    }
};

// A row of items drawn by one widget, for a screen reader: the kit's painted bars and Qt's tab
// bar read alike, each item an element of its own.
class ItemRow {
public:
    virtual ~ItemRow() = default;
    virtual QWidget *rowWidget() const = 0;
    virtual int itemCount() const = 0;
    virtual QString itemName(int index) const = 0;
    virtual QString itemDescription(int index) const = 0;
    // Where the item is drawn, in the row's coordinates.
    virtual QRect itemBounds(int index) const = 0;
    virtual bool isItemChosen(int index) const = 0;
    virtual bool isItemEnabled(int index) const = 0;
    virtual QAccessible::Role itemRole() const = 0;
    // The item the keys are on, -1 while the row has no focus.
    virtual int focusedItem() const = 0;
    virtual void pressItem(int index) = 0;
    virtual void focusItem(int index) = 0;
};

// One item of a row as a screen reader sees it: an element without a widget of its own. It lives
// no longer than the row's interface, which deletes it.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ItemAccessible(ItemRow *row, int index) : m_row(row), m_widget(row->rowWidget()), m_index(index) {}

    bool isValid() const override { return m_widget && m_index < m_row->itemCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_widget ? m_widget->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override {
        return m_widget ? QAccessible::queryAccessibleInterface(m_widget) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return m_row->itemName(m_index);
        case QAccessible::Description:
            return m_row->itemDescription(m_index);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect local = m_row->itemBounds(m_index);
        return QRect(m_widget->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return m_widget ? m_row->itemRole() : QAccessible::NoRole; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        state.focused = m_row->focusedItem() == m_index;
        state.selected = m_row->isItemChosen(m_index);
        state.disabled = !m_row->isItemEnabled(m_index);
        state.invisible = !m_widget->isVisible();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override {
        if (!isValid() || !m_row->isItemEnabled(m_index))
            return {};
        return {pressAction(), setFocusAction()};
    }
    void doAction(const QString &name) override {
        if (!isValid() || !m_row->isItemEnabled(m_index))
            return;
        if (name == pressAction())
            m_row->pressItem(m_index);
        else if (name == setFocusAction())
            m_row->focusItem(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    ItemRow *m_row;
    QPointer<QWidget> m_widget;
    int m_index;
};

// The row: its items first, then whatever widgets it holds (the tab bar's inline sub-menu, a tab
// bar's scroll arrows).
class ItemRowAccessible : public QAccessibleWidget, public ItemRow {
public:
    ItemRowAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    ~ItemRowAccessible() override {
        for (QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    QWidget *rowWidget() const override { return widget(); }

    // A row whose tooltip says what it chooses is named by it, and then not described by it too.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return plainTip(widget());
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return tipBeyond(widget(), text(QAccessible::Name));
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return itemCount() + QAccessibleWidget::childCount(); }
    QAccessibleInterface *child(int index) const override {
        const int items = itemCount();
        if (index < 0)
            return nullptr;
        if (index >= items)
            return QAccessibleWidget::child(index - items);
        if (QAccessible::Id id = m_items.value(index))
            return QAccessible::accessibleInterface(id);
        auto *item = new ItemAccessible(const_cast<ItemRowAccessible *>(this), index);
        m_items.insert(index, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child)
            return -1;
        if (child->object() == nullptr && child->parent() == this) {
            for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it)
                if (QAccessible::accessibleInterface(it.value()) == child)
                    return it.key() < itemCount() ? it.key() : -1;
            return -1;
        }
        const int widgetIndex = QAccessibleWidget::indexOfChild(child);
        return widgetIndex < 0 ? -1 : widgetIndex + itemCount();
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < itemCount(); ++i)
            if (itemBounds(i).contains(local))
                return child(i);
        return QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface *focusChild() const override {
        const int focused = focusedItem();
        return focused >= 0 ? child(focused) : QAccessibleWidget::focusChild();
    }
    // The row itself only passes the focus on to its items; it has no action of its own.
    QStringList actionNames() const override { return {}; }

private:
    mutable QHash<int, QAccessible::Id> m_items;
};

class ItemBarAccessible : public ItemRowAccessible {
public:
    explicit ItemBarAccessible(VeskItemBar *bar) : ItemRowAccessible(bar, bar->barRole()) {}

    VeskItemBar *bar() const { return static_cast<VeskItemBar *>(widget()); }

    int itemCount() const override { return bar()->itemCount(); }
    QString itemName(int index) const override { return bar()->itemName(index); }
    QString itemDescription(int index) const override { return bar()->itemDescription(index); }
    QRect itemBounds(int index) const override { return bar()->itemBounds(index).toAlignedRect(); }
    bool isItemChosen(int index) const override { return bar()->isItemChosen(index); }
    bool isItemEnabled(int index) const override { return bar()->isItemEnabled(index); }
    QAccessible::Role itemRole() const override { return bar()->itemRole(); }
    int focusedItem() const override { return bar()->focusedItem(); }
    void pressItem(int index) override { bar()->pressItem(index); }
    void focusItem(int index) override {
        bar()->setFocus(Qt::OtherFocusReason);
        bar()->setFocusedItem(index);
    }
};

// Qt's tab bar names itself by its current tab on Linux, so entering the settings' row a screen
// reader said "General" where the row's own name says what it switches between: the row is named
// as the kit's bars are, by its name, and its tabs by their titles.
class TabBarAccessible : public ItemRowAccessible {
public:
    explicit TabBarAccessible(QTabBar *bar) : ItemRowAccessible(bar, QAccessible::PageTabList) {}

    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return bar()->currentIndex() >= 0 ? itemName(bar()->currentIndex()) : QString();
        return ItemRowAccessible::text(t);
    }

    int itemCount() const override { return bar()->count(); }
    QString itemName(int index) const override {
        const QString name = bar()->accessibleTabName(index);
        return name.isEmpty() ? QString(bar()->tabText(index)).remove(QLatin1Char('&')) : name;
    }
    QString itemDescription(int index) const override { return bar()->tabToolTip(index); }
    QRect itemBounds(int index) const override { return bar()->tabRect(index); }
    bool isItemChosen(int index) const override { return bar()->currentIndex() == index; }
    bool isItemEnabled(int index) const override { return bar()->isEnabled() && bar()->isTabEnabled(index); }
    QAccessible::Role itemRole() const override { return QAccessible::PageTab; }
    int focusedItem() const override { return bar()->hasFocus() ? bar()->currentIndex() : -1; }
    void pressItem(int index) override { bar()->setCurrentIndex(index); }
    void focusItem(int index) override {
        bar()->setCurrentIndex(index);
        bar()->setFocus(Qt::OtherFocusReason);
    }
};

// What a control built of labels (a row, a file with its kind and size) shows, as its name.
// A Qt label's text as a reader takes it: rich text as its words, and without the joiners that
// keep Japanese and Chinese phrases whole on screen (a message box's texts carry them).
QString plainTextOf(const QLabel *label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return LineBreaks::withoutJoiners(rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text());
}

QString shownTexts(const QWidget *widget) {
    QStringList texts;
    for (const QWidget *child : widget->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(widget))
            continue;
        QString text;
        if (const auto *label = qobject_cast<const VeskLabel *>(child))
            text = label->text();
        else if (const auto *label = qobject_cast<const QLabel *>(child))
            text = plainTextOf(label);
        if (!text.trimmed().isEmpty())
            texts << text.trimmed();
    }
    return texts.join(QStringLiteral(", "));
}

class PressableAccessible : public WithOpenedPopup<QAccessibleWidget> {
public:
    explicit PressableAccessible(QWidget *widget) : WithOpenedPopup(widget, VeskPressable::of(widget)->role()) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            const QString shown = shownTexts(widget());
            return shown.isEmpty() ? plainTip(widget()) : shown;
        }
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return tipBeyond(widget(), text(QAccessible::Name));
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString &name) override {
        if (name == pressAction()) {
            if (VeskPressable *pressable = VeskPressable::of(widget()))
                pressable->press();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

const char *const roleProperty = "veskAccessibleRole";

// A button the program draws itself, named as Qt names its own buttons: by its name, else its
// text; one that shows only a symbol or a picture is named by its tooltip.
class KitButtonAccessible : public WithOpenedPopup<QAccessibleWidget> {
public:
    explicit KitButtonAccessible(QAbstractButton *button) : WithOpenedPopup(button, roleOf(button)) {}

    // A tool button that opens a menu says so, as does a button whose screen gives it a role (one
    // that pops a menu up on its click).
    static QAccessible::Role roleOf(QAbstractButton *button) {
        if (const QVariant role = button->property(roleProperty); role.isValid())
            return QAccessible::Role(role.toInt());
        const auto *tool = qobject_cast<QToolButton *>(button);
        return tool && (tool->menu() || tool->popupMode() == QToolButton::InstantPopup) ? QAccessible::ButtonMenu
                                                                                         : QAccessible::Button;
    }

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            if (const QString name = widget()->accessibleName(); !name.isEmpty())
                return name;
            if (const QString text = QString(button()->text()).remove(QLatin1Char('&')); !text.isEmpty())
                return text;
            if (const QString shown = shownTexts(widget()); !shown.isEmpty())
                return shown;
            return plainTip(widget());
        case QAccessible::Description:
            if (const QString description = widget()->accessibleDescription(); !description.isEmpty())
                return description;
            return tipBeyond(widget(), text(QAccessible::Name));
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        // A chip that stays chosen without being checkable (its owner decides the choice).
        if (const QVariant chosen = button()->property("selected"); chosen.isValid() && !button()->isCheckable()) {
            state.checkable = true;
            state.checked = chosen.toBool();
        }
        return state;
    }
    QStringList actionNames() const override {
        if (!button()->isEnabled())
            return QAccessibleWidget::actionNames();
        QStringList names{pressAction()};
        if (button()->isCheckable())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override {
        if (!button()->isEnabled())
            return;
        if (auto *tool = qobject_cast<QToolButton *>(button()); tool && name == pressAction() && role() == QAccessible::ButtonMenu)
            tool->showMenu();
        else if (name == pressAction() || name == toggleAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override {
        if (name == pressAction() && !button()->shortcut().isEmpty())
            return {button()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

};

// What an element shows, as read-only text: a screen reader reads and reviews a text through its
// text interface, and takes a bare name for a title.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    QString text(int startOffset, int endOffset) const override {
        return startOffset > endOffset ? QString() : readText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(readText().size()); }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

protected:
    virtual QString readText() const = 0;
};

// A kit text read as Qt reads its own labels: a label named by the whole of its text, however
// the eye sees it cut, wrapped or faded, and that text as its text. Qt took each one for a bare
// area without a name, and a screen reader walking a page or reviewing it heard nothing of what
// the page says. The tooltip that holds a cut path whole describes it only where it says more.
// A selectable text is read the same way, from the text it was given: Qt would read it as it is
// set, with the invisible joiners that keep Japanese and Chinese phrases whole on screen.
class LabelAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit LabelAccessible(VeskLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    explicit LabelAccessible(VeskSelectableText *text)
        : QAccessibleWidget(text, QAccessible::StaticText), m_selectable(text) {}
    // A message box's text or informative text.
    explicit LabelAccessible(QLabel *boxText) : QAccessibleWidget(boxText, QAccessible::StaticText), m_boxText(boxText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    using ReadOnlyText::text;
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return readText();
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return tipBeyond(widget(), text(QAccessible::Name));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = m_selectable != nullptr;
        return state;
    }

private:
    QString readText() const override {
        const QString shown = m_selectable ? m_selectable->text()
                              : m_boxText  ? plainTextOf(m_boxText)
                                           : static_cast<VeskLabel *>(widget())->text();
        // A line break the text holds is one a reader passes over, as the eye does.
        return QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }

    const VeskSelectableText *m_selectable = nullptr;
    const QLabel *m_boxText = nullptr;
};

void tellValue(QWidget *from, const QString &value);

// The list's selection follows a drop-down's choice, closed or open: Qt selects the current item
// only when the list opens. Followed as the choice changes and again whenever a reader reads the
// drop-down: a screen that fills one with its signals blocked changes the choice unheard.
void selectChoice(QComboBox *combo) {
    QAbstractItemView *view = combo->view();
    if (!view || !view->selectionModel() || view->isVisible())
        return;
    QItemSelectionModel *selection = view->selectionModel();
    const QModelIndex current = combo->model()->index(combo->currentIndex(), combo->modelColumn(), combo->rootModelIndex());
    const QModelIndexList selected = selection->selectedIndexes();
    if (current.isValid() ? selected == QModelIndexList{current} : selected.isEmpty())
        return;
    // Selected, not made current: the list tells a current item as the focus, and a reader heard
    // the keys move to the hidden list while they stayed where they were. The popup makes the
    // choice current itself as it opens.
    if (current.isValid())
        selection->select(current, QItemSelectionModel::ClearAndSelect);
    else
        selection->clearSelection();
}

// Follows a drop-down's choice for a screen reader, and tells the choice the user makes on the
// closed drop-down with the keys or the wheel as an announcement of the new value: the bridge
// says it only as a selection change on the drop-down, which a reader without the selection
// interface has nothing to read from, and as the list item's "selected", which Orca speaks only
// for an item that has the focus. A choice made in the open list is told by the list as the keys
// move in it, and one the program makes is not the user's to hear.
class ComboChoiceWatch : public QObject {
public:
    static void watch(QComboBox *combo) {
        if (!combo->findChild<QObject *>(name(), Qt::FindDirectChildrenOnly))
            new ComboChoiceWatch(combo);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        // The choice changes, if at all, while the drop-down handles the event.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel) {
            m_byUser = true;
            QTimer::singleShot(0, this, [this] { m_byUser = false; });
        }
        return false;
    }

private:
    static QString name() { return QStringLiteral("vesk_choiceWatch"); }
    explicit ComboChoiceWatch(QComboBox *combo) : QObject(combo) {
        setObjectName(name());
        combo->installEventFilter(this);
        QObject::connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] {
            selectChoice(combo);
            if (m_byUser && combo->hasFocus() && !combo->isEditable() && !(combo->view() && combo->view()->isVisible()))
                tellValue(combo, combo->currentText());
        });
    }

    bool m_byUser = false;
};

// A drop-down read as a labelled field: its name says what it chooses (the name its screen gives
// it, or the label whose buddy it is), its value what is chosen. Qt names one on Linux by its
// choice, leaving the user to guess what "Release" or "arm64" stands for.
// Qt 6.4's AT-SPI bridge drops the value text and has no selection interface, so the value goes
// out the ways it does pass on: as the drop-down's text (what a screen reader reads as the value
// of a drop-down that has no field), as the one selected item of its list and, as the user
// changes it, as an announcement (ComboChoiceWatch).
class ComboAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ComboAccessible(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
        ComboChoiceWatch::watch(combo);
        selectChoice(combo);
    }

    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override {
        // An editable one keeps its field, which holds the text.
        if (type == QAccessible::TextInterface && !combo()->isEditable())
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using ReadOnlyText::text;
    QString text(QAccessible::Text t) const override {
        selectChoice(combo());
        if (t == QAccessible::Name) {
            if (const QString name = widget()->accessibleName(); !name.isEmpty())
                return name;
            const QString buddy = buddyText();
            return buddy.isEmpty() ? labelBeside() : buddy;
        }
        if (t == QAccessible::Value)
            return value();
        if (t == QAccessible::Description) {
            const QString description = widget()->accessibleDescription();
            return description.isEmpty() ? tipBeyond(widget(), text(QAccessible::Name)) : description;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        selectChoice(combo());
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = combo()->view() && combo()->view()->isVisible();
        state.editable = combo()->isEditable();
        return state;
    }

    // Its list of choices, and the field of an editable one.
    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override {
        selectChoice(combo());
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        if (combo()->isEditable() && combo()->lineEdit()) {
            const QRect field(combo()->lineEdit()->mapToGlobal(QPoint(0, 0)), combo()->lineEdit()->size());
            if (field.contains(x, y))
                return child(1);
        }
        return nullptr;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override {
        if (name == showMenuAction() || name == pressAction()) {
            if (combo()->view() && combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QString readText() const override {
        selectChoice(combo());
        return value();
    }
    QString value() const {
        return combo()->isEditable() && combo()->lineEdit() ? combo()->lineEdit()->text() : combo()->currentText();
    }
    static QString labelText(const QLabel *label) {
        return (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())
                    ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                    : label->text())
            .remove(QLatin1Char('&'));
    }
    QString buddyText() const {
        for (const QLabel *label : widget()->window()->findChildren<QLabel *>())
            if (label->buddy() == widget())
                return labelText(label);
        return {};
    }
    // The label of its row where a form or grid puts one and no buddy ties them, as Qt's own file
    // dialog places "Look in:" and "Files of type:" beside its drop-downs.
    QString labelBeside() const {
        const QWidget *parent = widget()->parentWidget();
        QLayout *layout = parent ? parent->layout() : nullptr;
        const QLabel *label = nullptr;
        if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            label = qobject_cast<const QLabel *>(form->labelForField(widget()));
        } else if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            // The cell holding it, itself or in a row of its own (a drop-down with its buttons).
            const std::function<bool(QLayout *)> holds = [&](QLayout *inner) {
                for (int i = 0; i < inner->count(); ++i)
                    if (QLayoutItem *item = inner->itemAt(i);
                        item->widget() == widget() || (item->layout() && holds(item->layout())))
                        return true;
                return false;
            };
            int index = -1;
            for (int i = 0; i < grid->count() && index < 0; ++i)
                if (QLayoutItem *item = grid->itemAt(i); item->widget() == widget() || (item->layout() && holds(item->layout())))
                    index = i;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            if (index >= 0) {
                grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                if (QLayoutItem *item = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr)
                    label = qobject_cast<const QLabel *>(item->widget());
            }
        }
        return label && label->isVisibleTo(parent) ? labelText(label) : QString();
    }
};

// A line field as Qt reads it, but edited as the user edits it. Qt's own interface sets the whole
// text, as the program does, so a screen reader's or an on-screen keyboard's edit never said it
// was the user's (textEdited) and the forms that record only the user's edits lost it; and it
// could not be undone. Here every edit selects its range and types over it: the field's
// validator, length and undo apply as to typing, and a field the user could not type into is left
// as it is. A hidden field's text is read as its bullets, never as itself.
class LineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Value:
            return shown();
        case QAccessible::Description: {
            // Its own description or tooltip, else the placeholder's hint; none that only repeats
            // the name (a search field named by its placeholder), which would be read twice.
            QString description = widget()->accessibleDescription();
            if (description.isEmpty())
                description = plainTip(widget());
            if (description.isEmpty())
                description = edit()->placeholderText();
            return description.trimmed() == text(QAccessible::Name).trimmed() ? QString() : description;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }
    void setText(QAccessible::Text t, const QString &text) override {
        if (t == QAccessible::Value)
            replaceText(0, edit()->text().size(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Editing, the user's way.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override {
        QLineEdit *field = edit();
        if (field->isReadOnly() || !field->isEnabled())
            return;
        const int length = int(field->text().size());
        const int start = std::clamp(startOffset, 0, length);
        // A negative end, as some readers send, reaches the end of the text.
        const int end = endOffset < 0 ? length : std::clamp(endOffset, start, length);
        if (start == end && text.isEmpty())
            return;
        if (start == end)
            field->setCursorPosition(start);
        else
            field->setSelection(start, end - start);
        if (text.isEmpty())
            field->del();
        else
            field->insert(text);
    }

    // Reading and moving, as Qt's own line field interface does.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return startOffset > endOffset ? QString() : shown().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(atCursor(offset), boundaryType, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(atCursor(offset), boundaryType, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(atCursor(offset), boundaryType, startOffset, endOffset);
    }
    int characterCount() const override { return int(shown().size()); }

    // Where a character is drawn: measured from the cursor, which the field places (its margins,
    // its alignment, how far it has scrolled), along the line as the field lays it out.
    QRect characterRect(int offset) const override {
        const QString line = shown();
        if (offset < 0 || offset >= line.size())
            return {};
        QTextLayout layout(line, edit()->font());
        layout.beginLayout();
        QTextLine textLine = layout.createLine();
        layout.endLayout();
        if (!textLine.isValid())
            return {};
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursorAt = std::clamp(edit()->cursorPosition(), 0, int(line.size()));
        const qreal from = textLine.cursorToX(offset);
        const qreal to = textLine.cursorToX(offset + 1);
        const int x = cursor.center().x() + qRound(std::min(from, to) - textLine.cursorToX(cursorAt));
        const QFontMetrics metrics(edit()->font());
        const QRect local(x, cursor.center().y() - metrics.height() / 2, qMax(1, qRound(std::abs(to - from))), metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override { return edit()->cursorPositionAt(edit()->mapFromGlobal(point)); }
    void scrollToSubstring(int startIndex, int endIndex) override {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    // The text as the field shows it; a hidden one as bullets, one for each character.
    QString shown() const {
        switch (edit()->echoMode()) {
        case QLineEdit::Normal:
            return edit()->text();
        case QLineEdit::NoEcho:
            return {};
        default:
            return QString(edit()->text().size(), QChar(edit()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit())));
        }
    }
    // Offset -2 asks about the text at the cursor.
    int atCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// Qt's own buttons keep Qt's interfaces, but for a plain tool button: one that shows only a
// symbol is named by its tooltip, which Qt then reads again as its description. A checkable one
// (read as a check box) and one that splits its click from its menu stay Qt's.
bool isQtButton(const QObject *object) {
    const QMetaObject *meta = object->metaObject();
    if (meta == &QToolButton::staticMetaObject) {
        const auto *tool = static_cast<const QToolButton *>(object);
        return tool->isCheckable() || (tool->menu() && tool->popupMode() != QToolButton::InstantPopup);
    }
    return meta == &QPushButton::staticMetaObject || meta == &QCheckBox::staticMetaObject || meta == &QRadioButton::staticMetaObject;
}

// The window's announcement: no size, nothing drawn, never in the way of the mouse or the keys.
// A screen reader hears it through the bridge's "showing" change of a notification (Qt 6.4's
// AT-SPI bridge drops Alert events) and, elsewhere, through the Alert it raises.
// The words are the element's at once, for a reader walking the tree; the notification shows a
// moment later, once the reader has taken in what the same change did to the page: Orca drops a
// notification that reaches it among more than fifty waiting events, and a page rebuilt for a
// result (a saved key's card, a finished job's row) sends about a hundred and fifty. Results that
// come together are said together.
class Announcement : public QWidget {
public:
    static constexpr int settleMs = 1000;

    explicit Announcement(QWidget *window) : QWidget(window) {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        VeskStyle::markLayer(this);
        hide();
        m_show.setSingleShot(true);
        m_show.setInterval(settleMs);
        QObject::connect(&m_show, &QTimer::timeout, this, [this] { showNow(); });
    }
    // A value (a drop-down's choice) replaces what the same control said in the same breath:
    // only the last of the choices the arrow keys passed is still true.
    void say(const QString &text, const QObject *value = nullptr) {
        if (value && m_lastValue == value && !m_pending.isEmpty())
            m_pending.removeLast();
        // The same words twice in one breath say nothing new.
        if (m_pending.isEmpty() || m_pending.constLast() != text)
            m_pending << text;
        m_lastValue = value;
        setAccessibleName(m_pending.join(QLatin1Char('\n')));
        m_show.start();
    }

private:
    void showNow() {
        m_pending.clear();
        m_lastValue = nullptr;
        hide();
        show();
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

    QStringList m_pending;
    const QObject *m_lastValue = nullptr;
    QTimer m_show;
};

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        return state;
    }
};

// Qt tells a line field's first caret position the first time the field takes the focus, before
// it tells the focus; a screen reader that hears a caret move in a field already focused takes
// the field in silently, so a field reached by Tab for the first time was never named (Orca said
// nothing on "Team ID"). Each field says where its caret is as it is first polished, before it can
// take the focus, which leaves it nothing to tell then.
class FieldCaretWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Polish)
            if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && !edit->hasSelectedText())
                edit->setCursorPosition(edit->cursorPosition());
        return false;
    }
};

// A frame of Qt's own kind, or of a kind made from it and nothing else of Qt's (a label or a
// scroll area is a frame too, with interfaces of its own): Qt gives it the role AT-SPI calls a
// frame, which is a window's, so a screen reader announced an unnamed window wherever the keys
// went into a box with a border (the file dialog's views) and at each divider line.
bool isBareFrame(const QObject *object) {
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (meta == &QFrame::staticMetaObject)
            return true;
        if (meta->className()[0] == 'Q')
            return false;
    }
    return false;
}

QAccessibleInterface *kitFactory(const QString &className, QObject *object) {
    // Asked once per class of the object's hierarchy, the most derived first: answered there.
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto *announcement = dynamic_cast<Announcement *>(object))
        return new AnnouncementAccessible(announcement);
    if (auto *bar = qobject_cast<VeskItemBar *>(object))
        return new ItemBarAccessible(bar);
    if (auto *bar = qobject_cast<QTabBar *>(object))
        return new TabBarAccessible(bar);
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (VeskPressable::of(widget))
        return new PressableAccessible(widget);
    if (auto *button = qobject_cast<QAbstractButton *>(object); button && !isQtButton(object))
        return new KitButtonAccessible(button);
    if (const QVariant role = widget->property(roleProperty); role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    if (auto *label = qobject_cast<VeskLabel *>(object))
        return new LabelAccessible(label);
    if (auto *selectable = qobject_cast<VeskSelectableText *>(object))
        return new LabelAccessible(selectable);
    // By the names Qt gives them: a box makes its informative text without a parent, and a reader
    // may ask for it before the box takes it in.
    if (auto *label = qobject_cast<QLabel *>(object);
        label && (label->objectName() == QLatin1String("qt_msgbox_label") ||
                  label->objectName() == QLatin1String("qt_msgbox_informativelabel")))
        return new LabelAccessible(label);
    if (auto *combo = qobject_cast<QComboBox *>(object))
        return new ComboAccessible(combo);
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return new LineEditAccessible(edit);
    if (auto *frame = qobject_cast<QFrame *>(object); frame && !frame->isWindow() && isBareFrame(object))
        return new QAccessibleWidget(frame, frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine
                                                ? QAccessible::Separator
                                                : QAccessible::Client);
    return nullptr;
}

Announcement *announcementOf(QWidget *window) {
    for (QObject *child : window->children())
        if (auto *announcement = dynamic_cast<Announcement *>(child))
            return announcement;
    return nullptr;
}

void say(QWidget *from, const QString &text, const QObject *value) {
    QWidget *window = from ? from->window() : nullptr;
    if (!window || text.trimmed().isEmpty())
        return;
    VeskAccessible::install();
    Announcement *announcement = announcementOf(window);
    if (!announcement)
        announcement = new Announcement(window);
    announcement->say(text, value);
}

void tellValue(QWidget *from, const QString &value) { say(from, value, from); }

} // namespace

namespace VeskAccessible {

void install() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(kitFactory); });
    static FieldCaretWatcher *carets = nullptr;
    if (!carets && qApp) {
        carets = new FieldCaretWatcher(qApp);
        qApp->installEventFilter(carets);
    }
    WindowReturn::install();
}

void chosenChanged(QWidget *button) {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

void setOpenedPopup(QWidget *anchor, QWidget *popup) {
    if (!anchor)
        return;
    if (!openedPopups().contains(anchor))
        QObject::connect(anchor, &QObject::destroyed, [anchor] { openedPopups().remove(anchor); });
    openedPopups().insert(anchor, popup);
}

void announce(QWidget *from, const QString &text) { say(from, text, nullptr); }

QString lastAnnouncement(QWidget *from) {
    const Announcement *announcement = from ? announcementOf(from->window()) : nullptr;
    return announcement ? announcement->accessibleName() : QString();
}

void setRole(QWidget *widget, QAccessible::Role role) {
    install();
    widget->setProperty(roleProperty, int(role));
}

} // namespace VeskAccessible
