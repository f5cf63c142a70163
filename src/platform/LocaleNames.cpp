#include "platform/LocaleNames.h"

#include <unicode/uloc.h>

namespace LocaleNames {

std::optional<QString> displayName(const QString &tag, const QString &displayLocale) {
    const QByteArray identifier = QString(tag).replace(QLatin1Char('_'), QLatin1Char('-')).toUtf8();
    if (identifier.isEmpty()) return std::nullopt;
    // ICU reads BCP 47 tags only through its own conversion; a tag it cannot read is no locale.
    char icuID[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t parsed = 0;
    uloc_forLanguageTag(identifier.constData(), icuID, sizeof icuID, &parsed, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || parsed != identifier.size() || icuID[0] == 0)
        return std::nullopt;

    const QByteArray display = displayLocale.toUtf8();
    // A language the data does not know comes back as its code with a warning: no name.
    UChar language[128] = {};
    status = U_ZERO_ERROR;
    uloc_getDisplayLanguage(icuID, display.constData(), language, 128, &status);
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) return std::nullopt;

    UChar name[256] = {};
    status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayName(icuID, display.constData(), name, 256, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length <= 0 || length > 256)
        return std::nullopt;
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(name), length);
}

} // namespace LocaleNames
