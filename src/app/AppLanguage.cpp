#include "app/AppLanguage.h"

#include "app/ProgramEntry.h"
#include "base/DateText.h"
#include "platform/Defaults.h"
#include "platform/ProcessRunner.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonValue>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace AppLanguages {

QList<AppLanguage> allCases() {
    return {AppLanguage::system, AppLanguage::ko, AppLanguage::en, AppLanguage::ja,
            AppLanguage::zhHans, AppLanguage::zhHant, AppLanguage::es};
}

QString rawValue(AppLanguage language) {
    switch (language) {
    case AppLanguage::system: return QStringLiteral("system");
    case AppLanguage::ko: return QStringLiteral("ko");
    case AppLanguage::en: return QStringLiteral("en");
    case AppLanguage::ja: return QStringLiteral("ja");
    case AppLanguage::zhHans: return QStringLiteral("zh-Hans");
    case AppLanguage::zhHant: return QStringLiteral("zh-Hant");
    case AppLanguage::es: return QStringLiteral("es");
    }
    return {};
}

std::optional<AppLanguage> fromRawValue(const QString &raw) {
    for (AppLanguage language : allCases())
        if (rawValue(language) == raw)
            return language;
    return std::nullopt;
}

QString displayName(AppLanguage language) {
    switch (language) {
    case AppLanguage::system: return QCoreApplication::translate("AppLanguage", "시스템 언어 사용");
    case AppLanguage::ko: return QStringLiteral("한국어");
    case AppLanguage::en: return QStringLiteral("English");
    case AppLanguage::ja: return QStringLiteral("日本語");
    case AppLanguage::zhHans: return QStringLiteral("简体中文");
    case AppLanguage::zhHant: return QStringLiteral("繁體中文");
    case AppLanguage::es: return QStringLiteral("Español");
    }
    return {};
}

std::optional<QString> languageCode(AppLanguage language) {
    if (language == AppLanguage::system)
        return std::nullopt;
    return rawValue(language);
}

namespace {

QJsonValue preferenceValue(const std::optional<QString> &code) {
    return code ? QJsonValue(QJsonArray{*code}) : QJsonValue();
}

} // namespace

bool apply(Defaults &defaults, const std::optional<QString> &code) {
    return defaults.setValues({{QString::fromLatin1(preferenceKey), preferenceValue(code)}});
}

QStringList preferredLanguages(const Defaults &defaults, const QStringList &systemLanguages) {
    const QStringList stored = defaults.stringList(QString::fromLatin1(preferenceKey));
    return stored.isEmpty() ? systemLanguages : stored;
}

std::optional<QString> catalogueFor(const QStringList &preferred) {
    for (const QString &entry : preferred) {
        // System lists use "zh-Hant-TW", "zh_TW", "en-US"; the stored preference uses our codes.
        const QString tag = QString(entry).replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
        if (tag == QLatin1String("ko") || tag.startsWith(QLatin1String("ko-")))
            return std::nullopt;
        if (tag.startsWith(QLatin1String("zh"))) {
            const bool traditional = tag.contains(QLatin1String("hant")) || tag.endsWith(QLatin1String("-tw"))
                                     || tag.endsWith(QLatin1String("-hk")) || tag.endsWith(QLatin1String("-mo"));
            return traditional ? QStringLiteral("dovenrik_zh_Hant") : QStringLiteral("dovenrik_zh_Hans");
        }
        for (const char *code : {"en", "ja", "es"}) {
            const QString c = QString::fromLatin1(code);
            if (tag == c || tag.startsWith(c + QLatin1Char('-')))
                return QStringLiteral("dovenrik_") + c;
        }
    }
    return std::nullopt;
}

std::optional<QString> qtCatalogueFor(const QStringList &preferred) {
    const std::optional<QString> own = catalogueFor(preferred);
    if (!own)
        return QStringLiteral("qtbase_ko");
    static const struct {
        const char *own;
        const char *qt;
    } pairs[] = {{"dovenrik_ja", "qtbase_ja"}, {"dovenrik_zh_Hans", "qtbase_zh_CN"},
                 {"dovenrik_zh_Hant", "qtbase_zh_TW"}, {"dovenrik_es", "qtbase_es"}};
    for (const auto &pair : pairs)
        if (*own == QLatin1String(pair.own))
            return QString::fromLatin1(pair.qt);
    return std::nullopt;
}

QLocale displayLocale(const QStringList &preferred) {
    const std::optional<QString> own = catalogueFor(preferred);
    if (!own)
        return QLocale(QLocale::Korean, QLocale::SouthKorea);
    static const struct {
        const char *own;
        QLocale::Language language;
        QLocale::Territory territory;
    } locales[] = {{"dovenrik_en", QLocale::English, QLocale::UnitedStates},
                   {"dovenrik_ja", QLocale::Japanese, QLocale::Japan},
                   {"dovenrik_zh_Hans", QLocale::Chinese, QLocale::China},
                   {"dovenrik_zh_Hant", QLocale::Chinese, QLocale::Taiwan},
                   {"dovenrik_es", QLocale::Spanish, QLocale::Spain}};
    for (const auto &entry : locales)
        if (*own == QLatin1String(entry.own))
            return QLocale(entry.language, entry.territory);
    return QLocale(QLocale::Korean, QLocale::SouthKorea);
}

void applyDisplayLocale(const Defaults &defaults) {
    const QLocale locale = displayLocale(preferredLanguages(defaults, QLocale::system().uiLanguages()));
    QLocale::setDefault(locale);
    DateText::setDisplayLocale(locale);
}

std::optional<QByteArray> fontLanguage(const QStringList &preferred) {
    const QLocale locale = displayLocale(preferred);
    switch (locale.language()) {
    case QLocale::Korean: return QByteArrayLiteral("ko");
    case QLocale::Japanese: return QByteArrayLiteral("ja");
    case QLocale::Chinese:
        return locale.territory() == QLocale::Taiwan ? QByteArrayLiteral("zh-tw") : QByteArrayLiteral("zh-cn");
    default: return std::nullopt;
    }
}

void applyFontLanguage(const Defaults &defaults) {
    if (const auto language = fontLanguage(preferredLanguages(defaults, QLocale::system().uiLanguages())))
        qputenv("FC_LANG", *language);
}

std::optional<QString> installQtTranslator(const Defaults &defaults, QTranslator &translator, const QString &folder) {
    const auto name = qtCatalogueFor(preferredLanguages(defaults, QLocale::system().uiLanguages()));
    if (!name)
        return std::nullopt;
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    if (!translator.load(*name, from))
        return std::nullopt;
    QCoreApplication::installTranslator(&translator);
    return name;
}

std::optional<QString> installTranslator(const Defaults &defaults, QTranslator &translator) {
    const auto name = catalogueFor(preferredLanguages(defaults, QLocale::system().uiLanguages()));
    if (!name)
        return std::nullopt;
    if (!translator.load(*name, QStringLiteral(":/i18n")))
        return std::nullopt;
    QCoreApplication::installTranslator(&translator);
    return name;
}

} // namespace AppLanguages

bool LanguageSwitch::needsConfirmation(AppLanguage language) const {
    return AppLanguages::rawValue(language)
           != m_defaults.string(QString::fromLatin1(AppLanguages::choiceKey), QStringLiteral("system"));
}

LanguageSwitch::Outcome LanguageSwitch::confirm(AppLanguage language) {
    if (!needsConfirmation(language))
        return Outcome::unchanged;
    // The choice and the preference the next start reads, in one write: both or neither.
    if (!m_defaults.setValues({{QString::fromLatin1(AppLanguages::choiceKey), AppLanguages::rawValue(language)},
                               {QString::fromLatin1(AppLanguages::preferenceKey),
                                AppLanguages::preferenceValue(AppLanguages::languageCode(language))}})) {
        m_failure = m_defaults.writeError();
        return Outcome::notSaved;
    }
    // The new instance reads the file as it is then: what waits to be written behind (a draft
    // typed just now) goes down first, or this one keeps running with it.
    if (!m_defaults.flush()) {
        m_failure = QCoreApplication::translate("LanguageSwitch", "바뀐 설정 일부를 아직 디스크에 저장하지 못했습니다");
        return Outcome::notSaved;
    }
    return m_launcher() ? Outcome::relaunched : Outcome::launchFailed;
}

bool LanguageSwitch::launchNewInstance() {
    // Started while this instance still holds the lock: the argument makes it wait for the end.
    return ProcessRunner::startDetached(QCoreApplication::applicationFilePath(),
                                        {QString::fromLatin1(ProgramEntry::SingleInstance::restartArgument)});
}
