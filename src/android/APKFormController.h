#pragma once

#include <QObject>

// The Android build form's model; the Android build form fills it in later.
class APKFormController : public QObject {
    Q_OBJECT
public:
    explicit APKFormController(QObject *parent = nullptr) : QObject(parent) {}
};
