#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// A window read as a screen reader reads it (through Qt's accessibility interfaces, which the
// AT-SPI bridge hands on as they are): what a user can operate has a name, and a role that says
// what it is; and the Tab key reaches what it should.
namespace AccessibleNames {

struct Element {
    QString where; // the widget's class and object name, and the element's role
    QString name;
    QString description;
    bool control = false;   // something to press, type into or choose
    bool focusable = false; // Tab or a screen reader can put the focus on it
};

// Every showing element of window, in the order a screen reader walks them. The rows of a list
// or table are left to the list.
QList<Element> of(QWidget *window);

// What a screen reader could not tell the user: a control without a name (a row of tabs as well
// as each of its tabs), a row of tabs named by one of its tabs, a drop-down named only by its
// current choice, a focusable element whose role says nothing of what it is (a bare widget, a
// filler); and what it would say twice: a control described by its own name.
QStringList problems(QWidget *window);

// Tabs once round the window from its first control and says which of targets the focus never
// reached: "FloatingTabBar".
QStringList notReachedByTab(QWidget *window, const QList<QWidget *> &targets);

} // namespace AccessibleNames
