#pragma once

#include <QString>

class StoredText;

class QFileDevice;

// The operating system's reason for a failed call, as the program's sentences say it. strerror()
// answers in English (or in whatever the C library's locale holds) whatever the display
// language, while these reasons stand inside Korean lines such as "휴지통으로 옮기지 못했습니다".
namespace SystemErrorText {

// The reason for errno code; a code without a text of its own is named by its number.
QString describe(int code);
// The reason the last call on device failed. Qt keeps only the C library's words for it
// (errorString(), alone or after a sentence of Qt's own such as "Cannot open … for input: …"),
// so the code is found again from them; Qt's own refusals are named by the kind of failure.
QString describe(const QFileDevice &device);

// The same reasons as what they say, for an error or a fact a record keeps: read again after a
// change of display language, the reason is worded in the new one. describe() words these.
StoredText storedDescribe(int code);
StoredText storedDescribe(const QFileDevice &device);

} // namespace SystemErrorText
