#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

// Runs a function each time an object emits a signal without arguments, the signal named by its
// normalized signature (SIGNAL(closeRequested())). For widgets the page gets from a factory as
// plain QWidgets, whose class it does not name.
class StoreSignalRelay : public QObject {
    Q_OBJECT
public:
    static void connect(QObject *sender, const char *signal, QObject *context, std::function<void()> fn);

private slots:
    void fire();

private:
    StoreSignalRelay(QObject *parent, std::function<void()> fn) : QObject(parent), m_fn(std::move(fn)) {}
    std::function<void()> m_fn;
};

// What stands where the plan panel goes until the panel itself is built in: a line saying what
// will be there, and the panel's two requests.
class StorePlanPanelStandIn : public QWidget {
    Q_OBJECT
public:
    explicit StorePlanPanelStandIn(QWidget *parent = nullptr);

signals:
    void closeRequested();
    void discardAllRequested();
};
