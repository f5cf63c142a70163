#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

namespace TestSupport {

// The program shown in another display language for as long as this lives, as start-up sets it
// from the stored choice: the language's catalogue and Qt's, and its locale for dates and
// numbers. code as the language menu stores it ("en", "zh-Hant"). Texts a screen keeps once made
// stay in the language they were made in, so make the widgets after this and drop them before it.
class DisplayLanguage {
public:
    explicit DisplayLanguage(const QString &code);
    ~DisplayLanguage();
    DisplayLanguage(const DisplayLanguage &) = delete;
    DisplayLanguage &operator=(const DisplayLanguage &) = delete;
    // Whether the program's catalogue for the language was found and installed.
    bool installed() const { return m_installed; }

private:
    QTranslator m_ours, m_qt;
    QLocale m_locale, m_displayLocale;
    bool m_installed = false;
};

// The display language DOVENRIK_TEST_LANGUAGE names, for the screen rows run once more in another
// language; none when it names none (the program's own Korean).
std::unique_ptr<DisplayLanguage> languageFromEnvironment();

} // namespace TestSupport
