#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// Makes a widget that only a click opened something from (a row's key that opens its
// explanation, a chip) a button for the keyboard and a screen reader: Tab stops on it and shows
// a focus ring around it, Space and Return press it, and a screen reader finds a button with the
// given name that it can press. A mouse click keeps doing what it did.
class VeskPressable : public QObject {
    Q_OBJECT
public:
    // An empty name: the target is named by the texts it shows. A menu's label is a ButtonMenu.
    static VeskPressable *apply(QWidget *target, const QString &name, std::function<void()> press,
                                QAccessible::Role role = QAccessible::Button);
    static VeskPressable *of(const QWidget *target);

    void press();
    QWidget *target() const { return m_target; }
    QAccessible::Role role() const { return m_role; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    VeskPressable(QWidget *target, std::function<void()> press);
    void showRing(bool shown);

    QWidget *m_target;
    std::function<void()> m_press;
    QAccessible::Role m_role = QAccessible::Button;
    QPointer<QWidget> m_ring;
};
