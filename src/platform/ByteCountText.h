#pragma once

#include "base/DateText.h"

#include <QLocale>
#include <QString>

#include <cstdint>

class StoredText;

// Byte counts as the program shows them.
namespace ByteCountText {

// A file size in decimal units with one fraction digit ("1.2 MB"), the number written by the
// locale; below a kilobyte the count of bytes in the display language's words ("999 바이트",
// "1 byte"). File sizes, transfer progress, cache sizes and install pages all read the same;
// without a locale the number is written as every other number shown beside the program's texts.
QString file(qint64 bytes, const QLocale &locale = DateText::displayLocale());
// The same kept as what it says, for a line shown again later: below a kilobyte the count in the
// words of the language shown then; from a kilobyte up the text as file() writes it now.
StoredText stored(qint64 bytes);

// A memory or page alignment: whole kilobytes of 1,024 bytes followed by "KB" when the count is
// a non-zero multiple of 1,024, otherwise the bytes followed by "B" ("16KB", "1500B"). These are
// the units the 16 KB page-size rule is stated in, so the text is the same in every language.
QString alignment(uint64_t bytes);

} // namespace ByteCountText
