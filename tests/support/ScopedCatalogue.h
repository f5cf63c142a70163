#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// Shows the program in one of the catalogues built into it ("dovenrik_en", …) for the life of a
// scope, as a language chosen in the menu does; none ("") keeps the program's own Korean.
class ScopedCatalogue {
public:
    explicit ScopedCatalogue(const char *name) {
        if (!name || !*name) return;
        m_loaded = m_translator.load(QString::fromLatin1(name), QStringLiteral(":/i18n")) &&
                   QCoreApplication::installTranslator(&m_translator);
    }
    ~ScopedCatalogue() {
        if (m_loaded) QCoreApplication::removeTranslator(&m_translator);
    }
    ScopedCatalogue(const ScopedCatalogue &) = delete;
    ScopedCatalogue &operator=(const ScopedCatalogue &) = delete;

    // Whether the catalogue named is the one shown (always true for none).
    bool holds(const char *name) const { return !name || !*name || m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// One row of a table of counted texts read in each language: the catalogue ("" for Korean), the
// count shown and the text it should read.
struct CountedText {
    const char *catalogue;
    int count;
    const char *text;
};
