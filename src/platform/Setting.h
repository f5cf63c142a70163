#pragma once

#include "platform/Defaults.h"
#include "platform/IsoDate.h"

#include <QDateTime>
#include <QString>

#include <limits>
#include <optional>

// One stored setting each: its key, the value it has when nothing usable is stored and the
// values it accepts, declared once beside the area that owns it, so that every screen and
// controller reading or writing the key agrees. The values live in the Defaults store.

// A whole number. A stored value that is missing, not a number or outside [minimum, maximum]
// reads as the fallback (a stored fraction counts as its whole part, as Defaults reads it).
struct IntSetting {
    const char *key;
    qint64 fallback;
    qint64 minimum = std::numeric_limits<qint64>::min();
    qint64 maximum = std::numeric_limits<qint64>::max();

    QString name() const { return QString::fromLatin1(key); }
    // value itself when it lies in the accepted range, else the fallback.
    constexpr qint64 accepted(qint64 value) const { return value < minimum || value > maximum ? fallback : value; }
    qint64 read(const Defaults &defaults) const { return accepted(defaults.integer(name(), fallback)); }
    bool isStored(const Defaults &defaults) const { return defaults.contains(name()); }
    // False when the settings could not be written (Defaults::setValue): the value stays as it was.
    bool write(Defaults &defaults, qint64 value, Defaults::Write when = Defaults::Write::Now) const {
        return defaults.setInteger(name(), value, when);
    }
};

// A flag. A stored value that is missing or not a boolean reads as the fallback.
struct BoolSetting {
    const char *key;
    bool fallback;

    QString name() const { return QString::fromLatin1(key); }
    bool read(const Defaults &defaults) const { return defaults.boolean(name(), fallback); }
    bool write(Defaults &defaults, bool value, Defaults::Write when = Defaults::Write::Now) const {
        return defaults.setBoolean(name(), value, when);
    }
};

// A text, empty when nothing is stored; removing it is a value of its own ("not set").
struct StringSetting {
    const char *key;

    QString name() const { return QString::fromLatin1(key); }
    QString read(const Defaults &defaults) const { return defaults.string(name()); }
    bool write(Defaults &defaults, const QString &value) const { return defaults.setString(name(), value); }
    bool remove(Defaults &defaults) const { return defaults.remove(name()); }
};

// A moment, stored as a text in the program's own date form (IsoDate); a stored value that is
// missing, not a text or not such a date reads as none.
struct DateSetting {
    const char *key;

    QString name() const { return QString::fromLatin1(key); }
    std::optional<QDateTime> read(const Defaults &defaults) const {
        const std::optional<QString> text = defaults.optionalString(name());
        const std::optional<IsoDate::Micros> date = text ? IsoDate::parse(*text) : std::nullopt;
        return date ? std::optional<QDateTime>(IsoDate::toDateTime(*date)) : std::nullopt;
    }
    void write(Defaults &defaults, const QDateTime &value) const {
        defaults.setString(name(), IsoDate::format(IsoDate::fromDateTime(value)));
    }
};
