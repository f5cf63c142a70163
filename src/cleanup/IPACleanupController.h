#pragma once

#include <QObject>

class Defaults;

// The model of the build-cleanup screen.
class IPACleanupController : public QObject {
    Q_OBJECT
public:
    explicit IPACleanupController(Defaults &defaults, QObject *parent = nullptr)
        : QObject(parent), m_defaults(defaults) {}

    Defaults &defaults() const { return m_defaults; }

private:
    Defaults &m_defaults;
};
