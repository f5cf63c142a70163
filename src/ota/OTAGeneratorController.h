#pragma once

#include <QObject>

class Defaults;

// The model of the iOS OTA page generator.
class OTAGeneratorController : public QObject {
    Q_OBJECT
public:
    explicit OTAGeneratorController(Defaults &defaults, QObject *parent = nullptr)
        : QObject(parent), m_defaults(defaults) {}

private:
    Defaults &m_defaults;
};
