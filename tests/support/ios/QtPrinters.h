#pragma once

#include <QString>
#include <QStringList>

#include "ios/ExportTarget.h"

#include <optional>
#include <ostream>

// Readable failure messages for Qt strings in this area's tests.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) {
    *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}
inline void PrintTo(const std::optional<QString> &s, std::ostream *os) {
    if (s)
        PrintTo(*s, os);
    else
        *os << "none";
}
inline void PrintTo(const ExportTarget &t, std::ostream *os) {
    *os << t.name.toStdString() << " = " << t.bundleID.toStdString();
}
