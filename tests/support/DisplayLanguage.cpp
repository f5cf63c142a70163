#include "support/DisplayLanguage.h"

#include "app/AppLanguage.h"
#include "base/DateText.h"
#include "platform/Defaults.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace TestSupport {

DisplayLanguage::DisplayLanguage(const QString &code) : m_locale(QLocale()), m_displayLocale(DateText::displayLocale()) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("language.json")));
    AppLanguages::apply(defaults, code);
    m_installed = AppLanguages::installTranslator(defaults, m_ours).has_value();
    AppLanguages::installQtTranslator(defaults, m_qt);
    AppLanguages::applyDisplayLocale(defaults);
}

DisplayLanguage::~DisplayLanguage() {
    QCoreApplication::removeTranslator(&m_ours);
    QCoreApplication::removeTranslator(&m_qt);
    QLocale::setDefault(m_locale);
    DateText::setDisplayLocale(m_displayLocale);
}

std::unique_ptr<DisplayLanguage> languageFromEnvironment() {
    const QString code = qEnvironmentVariable("DOVENRIK_TEST_LANGUAGE");
    if (code.isEmpty()) return nullptr;
    return std::make_unique<DisplayLanguage>(code);
}

} // namespace TestSupport
