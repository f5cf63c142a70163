#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// How long ago (or until when) a date is, in words: "지금", "5분 전", "어제", "3주 전", "작년",
// "2일 후"… The largest calendar unit that differs is named, as the system's relative date
// format does with named days. No date gives the empty text.
QString relativeDateText(const std::optional<QDateTime> &date, const QDateTime &now = QDateTime::currentDateTime());
