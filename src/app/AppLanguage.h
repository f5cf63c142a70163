#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

class Defaults;
class QTranslator;

// The display languages the user can choose. The choice takes effect at the next start.
enum class AppLanguage { system, ko, en, ja, zhHans, zhHant, es };

namespace AppLanguages {

QList<AppLanguage> allCases();
QString rawValue(AppLanguage language);
std::optional<AppLanguage> fromRawValue(const QString &raw);
// Each language's own name; "시스템 언어 사용" is translated like every other text.
QString displayName(AppLanguage language);
std::optional<QString> languageCode(AppLanguage language);

// "Dovenrik.appLanguage": the menu's record of the choice. "AppleLanguages": the per-program
// language preference read at start-up, [code] or absent to follow the system.
inline constexpr const char *choiceKey = "Dovenrik.appLanguage";
inline constexpr const char *preferenceKey = "AppleLanguages";

// False when the settings could not keep it (Defaults::writeError says why).
bool apply(Defaults &defaults, const std::optional<QString> &code);

// The languages to look a translation up in at start-up, best first: the stored preference,
// else the system's UI languages.
QStringList preferredLanguages(const Defaults &defaults, const QStringList &systemLanguages);

// The catalogue base name ("dovenrik_en", "dovenrik_zh_Hant") for the first preferred language
// that has one; none for Korean, the language of the source texts, or when nothing matches.
std::optional<QString> catalogueFor(const QStringList &preferred);

// Qt's own catalogue ("qtbase_ko", "qtbase_zh_TW") for the display language those preferences
// give, so Qt's dialogs (file chooser, standard buttons) speak it too; Korean when no catalogue
// of ours matches, none for English, Qt's own language.
std::optional<QString> qtCatalogueFor(const QStringList &preferred);

// The locale of the display language those preferences give: Korean (the language of the
// source texts) unless a catalogue of ours matches. Dates and numbers in the program's texts
// follow it, so a Korean text never carries "17 Dec 2026" from a C or English process locale.
QLocale displayLocale(const QStringList &preferred);
// Makes displayLocale the program's default locale and the locale of its dates for this start.
void applyDisplayLocale(const Defaults &defaults);

// The language fontconfig is to pick faces for ("ko", "ja", "zh-cn", "zh-tw"), so the Han
// characters of the display language take its own shapes; none for English and Spanish, whose
// texts hold no Han, where the process locale keeps deciding.
std::optional<QByteArray> fontLanguage(const QStringList &preferred);
// Tells fontconfig (FC_LANG) the display language for this start. It reads the language once,
// when the first text is laid out, and otherwise takes the process locale's: a Traditional
// Chinese program on a Korean desktop drew its Han in Korean shapes. Call before any window.
void applyFontLanguage(const Defaults &defaults);

// Loads the catalogue for this start into translator (from the program's resources) and
// installs it; returns the catalogue's name when one was installed.
std::optional<QString> installTranslator(const Defaults &defaults, QTranslator &translator);
// Loads Qt's own catalogue for this start from Qt's translations folder (folder, when given,
// replaces it) and installs it; returns its name when one was installed.
std::optional<QString> installQtTranslator(const Defaults &defaults, QTranslator &translator,
                                           const QString &folder = QString());

} // namespace AppLanguages

// Confirming a language change: store the choice and the preference, then start a new instance
// and end this one — but only once the new instance is running, and only after the caller has
// agreed to stop the builds that are queued or running.
class LanguageSwitch {
public:
    // Starts a new instance of the program; false when it could not be started.
    using Launcher = std::function<bool()>;

    LanguageSwitch(Defaults &defaults, Launcher launcher) : m_defaults(defaults), m_launcher(std::move(launcher)) {}

    // Whether choosing this language needs a confirmation at all (it differs from the choice).
    bool needsConfirmation(AppLanguage language) const;

    // notSaved: the settings could not keep the choice, or what they hold besides (Defaults::
    // writeError, isUnsaved): nothing is started, and this instance keeps its language.
    enum class Outcome { unchanged, relaunched, launchFailed, notSaved };
    // Stores the choice, applies the preference and starts the new instance. The caller quits
    // only on relaunched.
    Outcome confirm(AppLanguage language);

    static bool launchNewInstance();

    // After notSaved: why, in the settings' words.
    const QString &failure() const { return m_failure; }

private:
    Defaults &m_defaults;
    Launcher m_launcher;
    QString m_failure;
};
