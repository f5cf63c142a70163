#pragma once

#include <QString>

#include <optional>

// Names of languages and regions as a given language writes them, from the system's locale
// data (ICU), for store language codes such as "ko", "en-US", "zh-Hans" or "pt_BR" and region
// codes such as "US". Qt 6.4 names them in English or in their own language only.
namespace LocaleNames {

// The name that the language of displayLocale ("ko_KR", "en-US") gives the locale tag; none when
// the tag is not one the data can read or names a language the data does not know.
std::optional<QString> displayName(const QString &tag, const QString &displayLocale);
// The name that the language of displayLocale gives the region of an ISO 3166 code ("US" gives
// "미국" in Korean); none for a code the data does not know.
std::optional<QString> regionName(const QString &code, const QString &displayLocale);

// The same in the language the program's texts are shown in (DateText::displayLocale), which is
// what every name on screen, in a search or in a sort uses.
std::optional<QString> displayName(const QString &tag);
std::optional<QString> regionName(const QString &code);

} // namespace LocaleNames
