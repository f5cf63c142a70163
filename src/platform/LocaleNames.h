#pragma once

#include <QString>

#include <optional>

// Names of languages and regions as a given language writes them, from the system's locale
// data (ICU), for store language codes such as "ko", "en-US", "zh-Hans" or "pt_BR".
namespace LocaleNames {

// The name that the language of displayLocale ("ko_KR", "en-US") gives the locale tag; none when
// the tag is not one the data can read or names a language the data does not know.
std::optional<QString> displayName(const QString &tag, const QString &displayLocale);

} // namespace LocaleNames
