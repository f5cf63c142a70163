#pragma once

#include <QObject>

class Defaults;

// The model of the Android OTA page generator.
class AndroidOTAController : public QObject {
    Q_OBJECT
public:
    explicit AndroidOTAController(Defaults &defaults, QObject *parent = nullptr)
        : QObject(parent), m_defaults(defaults) {}

private:
    Defaults &m_defaults;
};
