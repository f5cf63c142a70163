#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class Defaults;

// The App Store page inside the real main window, with one key whose App Store Connect is a
// loopback fake holding one listing (or two apps, none chosen), for the screen checks.
struct StoreScreen {
    enum class Kind { home, submit, appPicker, newVersion };
    std::shared_ptr<void> keep;
    std::unique_ptr<QWidget> window;
    std::function<bool()> settled;
};

StoreScreen openStoreScreen(Defaults &defaults, const QString &folder, StoreScreen::Kind kind);
