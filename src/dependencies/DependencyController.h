#pragma once

#include <QObject>

// The model of the dependency screen; scanning comes with the dependency screen.
class DependencyController : public QObject {
    Q_OBJECT
public:
    explicit DependencyController(QObject *parent = nullptr) : QObject(parent) {}
};
