#include "support/TestFonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

#include <cstdio>
#include <cstdlib>

namespace TestFonts {
namespace {

const QList<Set> &sets() {
    static const QList<Set> all{
        {QStringLiteral("dejavu"),
         {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("NanumGothic"),
          QStringLiteral("NanumGothicCoding"), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Micro Hei Mono"),
          QStringLiteral("Noto Color Emoji")},
         {QStringLiteral("fonts-dejavu-core"), QStringLiteral("fonts-nanum"), QStringLiteral("fonts-wqy-microhei"),
          QStringLiteral("fonts-noto-color-emoji")}},
        {QStringLiteral("noto"),
         {QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Mono"), QStringLiteral("Noto Sans CJK HK"),
          QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Noto Sans CJK SC"),
          QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Noto Sans Mono CJK HK"), QStringLiteral("Noto Sans Mono CJK JP"),
          QStringLiteral("Noto Sans Mono CJK KR"), QStringLiteral("Noto Sans Mono CJK SC"),
          QStringLiteral("Noto Sans Mono CJK TC"), QStringLiteral("Noto Color Emoji")},
         {QStringLiteral("fonts-noto-core"), QStringLiteral("fonts-noto-mono"), QStringLiteral("fonts-noto-cjk"),
          QStringLiteral("fonts-noto-color-emoji")}},
    };
    return all;
}

const Set *chosen = nullptr;

} // namespace

const Set &choose() {
    const QString wanted = qEnvironmentVariableIsEmpty("DOVENRIK_TEST_FONTS") ? sets().front().name
                                                                               : qEnvironmentVariable("DOVENRIK_TEST_FONTS");
    for (const Set &set : sets())
        if (set.name == wanted)
            chosen = &set;
    if (!chosen) {
        std::fprintf(stderr, "DOVENRIK_TEST_FONTS=%s names no font set of tests/support/fonts\n", qPrintable(wanted));
        std::exit(2);
    }
    // The set's file includes the rules both sets share, found beside it through the path.
    const QString folder = QStringLiteral(DOVENRIK_TEST_SUPPORT_DIR "/fonts");
    qputenv("FONTCONFIG_PATH", QFile::encodeName(folder));
    qputenv("FONTCONFIG_FILE", QFile::encodeName(QDir(folder).filePath(chosen->name + QStringLiteral(".conf"))));
    qunsetenv("FONTCONFIG_SYSROOT");
    return *chosen;
}

QStringList problems() {
    if (!chosen)
        return {QStringLiteral("no test font set was chosen before the application started")};
    const QStringList found = QFontDatabase::families();
    QStringList problems;
    for (const QString &family : chosen->families)
        if (!found.contains(family))
            problems << QStringLiteral("the font set %1 has no %2: scripts/setup-deps.sh installs it (%3)")
                            .arg(chosen->name, family, chosen->packages.join(QStringLiteral(", ")));
    // Qt lists the generic names it maps onto the set beside the set's own families.
    static const QStringList generic{QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace")};
    for (const QString &family : found)
        if (!chosen->families.contains(family) && !generic.contains(family))
            problems << QStringLiteral("the font set %1 holds a font from outside it: %2").arg(chosen->name, family);
    return problems;
}

} // namespace TestFonts
