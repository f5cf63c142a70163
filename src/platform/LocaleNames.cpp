#include "platform/LocaleNames.h"

#include "base/DateText.h"

#include <QHash>
#include <QMutex>

#include <unicode/uloc.h>

namespace LocaleNames {

namespace {
// The names asked for are few (the store's forty languages, the regions reviews come from), and
// asked again for every row that shows one: each is looked up in ICU once, by any thread.
template <typename Look>
std::optional<QString> kept(char kind, const QString &code, const QString &displayLocale, Look look) {
    // A code longer than any locale tag names nothing worth keeping.
    if (code.size() > 64) return look();
    static QMutex lock;
    static QHash<QString, std::optional<QString>> names;
    const QString key = QChar::fromLatin1(kind) + displayLocale + QChar(0x1f) + code;
    {
        const QMutexLocker locked(&lock);
        if (const auto found = names.constFind(key); found != names.constEnd()) return *found;
    }
    std::optional<QString> name = look();
    const QMutexLocker locked(&lock);
    // Codes from outside are bounded in number only by what a store sends.
    if (names.size() >= 4096) names.clear();
    names.insert(key, name);
    return name;
}

std::optional<QString> lookUpDisplayName(const QString &tag, const QString &displayLocale);
std::optional<QString> lookUpRegionName(const QString &code, const QString &displayLocale);
} // namespace

std::optional<QString> displayName(const QString &tag, const QString &displayLocale) {
    return kept('l', tag, displayLocale, [&] { return lookUpDisplayName(tag, displayLocale); });
}

std::optional<QString> regionName(const QString &code, const QString &displayLocale) {
    return kept('r', code, displayLocale, [&] { return lookUpRegionName(code, displayLocale); });
}

namespace {

std::optional<QString> lookUpDisplayName(const QString &tag, const QString &displayLocale) {
    const QByteArray identifier = QString(tag).replace(QLatin1Char('_'), QLatin1Char('-')).toUtf8();
    if (identifier.isEmpty()) return std::nullopt;
    // ICU reads BCP 47 tags only through its own conversion; a tag it cannot read is no locale.
    char icuID[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t parsed = 0;
    uloc_forLanguageTag(identifier.constData(), icuID, sizeof icuID, &parsed, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || parsed != identifier.size() || icuID[0] == 0)
        return std::nullopt;
    // A tag without a language ("x-private", "und-US") names no language for people: ICU would
    // call it "unknown language".
    char languageCode[ULOC_LANG_CAPACITY] = {};
    status = U_ZERO_ERROR;
    uloc_getLanguage(icuID, languageCode, sizeof languageCode, &status);
    if (U_FAILURE(status) || languageCode[0] == 0 || qstrcmp(languageCode, "und") == 0) return std::nullopt;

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

std::optional<QString> lookUpRegionName(const QString &code, const QString &displayLocale) {
    if (code.size() != 2 || !code.at(0).isLetter() || !code.at(1).isLetter() || code.at(0).unicode() > 127 ||
        code.at(1).unicode() > 127)
        return std::nullopt;
    // A locale of no language in that region: ICU names the region of any locale identifier.
    const QByteArray identifier = QByteArrayLiteral("und_") + code.toUpper().toLatin1();
    const QByteArray display = displayLocale.toUtf8();
    UChar name[256] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayCountry(identifier.constData(), display.constData(), name, 256, &status);
    // A region the data does not know comes back as its code with a warning: no name.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || status == U_STRING_NOT_TERMINATED_WARNING ||
        length <= 0 || length > 256)
        return std::nullopt;
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(name), length);
    if (text.compare(code, Qt::CaseInsensitive) == 0) return std::nullopt;
    return text;
}
} // namespace

std::optional<QString> displayName(const QString &tag) {
    return displayName(tag, DateText::displayLocale().name());
}

std::optional<QString> regionName(const QString &code) {
    return regionName(code, DateText::displayLocale().name());
}

} // namespace LocaleNames
