#pragma once

#include "platform/Defaults.h"

#include <QObject>
#include <QString>

// The dependency library's project choice, restored from the settings store.
class LibraryProjectController : public QObject {
    Q_OBJECT
public:
    explicit LibraryProjectController(Defaults &defaults, QObject *parent = nullptr)
        : QObject(parent), m_defaults(defaults) {}

    Defaults &defaults() const { return m_defaults; }

private:
    Defaults &m_defaults;
};
