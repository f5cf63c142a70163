#pragma once

#include "kit/VeskPalette.h"

#include <QString>
#include <QUuid>

// What a toast says, in which colour and with which symbol. Every note made gets a fresh id, so
// a note equal in text to the one showing still counts as new and restarts the timer.
struct ToastNote {
    QString message;
    VeskTint color;
    QString icon;
    QUuid id;

    static ToastNote make(const QString &message, VeskTint color, const QString &icon) {
        return ToastNote{message, std::move(color), icon, QUuid::createUuid()};
    }
    // The two combinations the screens use.
    static ToastNote success(const QString &message) {
        return make(message, VeskColor::ok, QStringLiteral("checkmark.circle.fill"));
    }
    static ToastNote info(const QString &message) {
        return make(message, VeskColor::inkSecondary, QStringLiteral("info.circle.fill"));
    }

    bool operator==(const ToastNote &) const = default;
};
