#pragma once

#include <QObject>

class Defaults;

// The model of the Android tools tab; it keeps the settings store it reads its choices from.
class AndroidToolsController : public QObject {
    Q_OBJECT
public:
    explicit AndroidToolsController(Defaults &defaults, QObject *parent = nullptr)
        : QObject(parent), m_defaults(defaults) {}

    Defaults &defaults() const { return m_defaults; }

private:
    Defaults &m_defaults;
};
