#include "ui/VeskFont.h"

#include "base/DateText.h"
#include "kit/VeskTextScale.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QScreen>

#include <cmath>

namespace VeskFont {

QFont fixed(double points, QFont::Weight weight, bool monospaced) {
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QGuiApplication::font();
    // The layouts measure in logical pixels; a Qt point is 4/3 of that at 96 dpi.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    font.setPointSizeF(points * 72.0 / (dpi > 0 ? dpi : 96.0));
    font.setWeight(weight);
    return font;
}

QFont scaled(double points, QFont::Weight weight, bool monospaced) {
    return fixed(points * VeskTextScale::factor(), weight, monospaced);
}

int lengthFor(const QFont &font, double length, double designPoints) {
    // The font's size in the layouts' logical pixels, as fixed() set it from points.
    double pixels = font.pixelSize();
    if (pixels <= 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        pixels = font.pointSizeF() * (dpi > 0 ? dpi : 96.0) / 72.0;
    }
    return int(std::lround(length * pixels / designPoints));
}

QFont withTabularDigits(QFont font) {
    // Qt 6.4 has no OpenType feature switch; the fixed-pitch hint picks tabular figures where
    // the family offers them, and the system sans fonts used here already have tabular digits.
    font.setStyleHint(font.styleHint(), QFont::PreferMatch);
    return font;
}

namespace {
// The writing system whose shapes the display language's Han characters take, and the marks
// that the names of such faces carry ("Noto Sans CJK JP", "Source Han Sans TC"). Faces made for
// all four (the Noto and Source Han families) each claim every writing system, so the claim
// alone cannot tell the Japanese face from the Korean one.
struct HanScript {
    QFontDatabase::WritingSystem system;
    QStringList marks;
};
HanScript displayHanScript() {
    const QLocale locale = DateText::displayLocale();
    if (locale.language() == QLocale::Japanese)
        return {QFontDatabase::Japanese, {QStringLiteral("JP")}};
    if (locale.language() == QLocale::Chinese) {
        if (locale.script() == QLocale::TraditionalHanScript)
            return {QFontDatabase::TraditionalChinese, {QStringLiteral("TC"), QStringLiteral("TW"), QStringLiteral("HK")}};
        return {QFontDatabase::SimplifiedChinese, {QStringLiteral("SC"), QStringLiteral("CN")}};
    }
    return {QFontDatabase::Korean, {QStringLiteral("KR")}};
}
} // namespace

QString hanFamily() {
    const HanScript script = displayHanScript();
    static QHash<int, QString> found;
    if (const auto it = found.constFind(script.system); it != found.constEnd())
        return *it;
    QString family;
    const QStringList candidates = QFontDatabase::families(script.system);
    for (const QString &mark : script.marks) {
        for (const QString &candidate : candidates) {
            // The sans face; the monospaced and serif ones of the same family are for other texts.
            const QStringList words = candidate.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.contains(mark) && !words.contains(QLatin1String("Mono")) && !words.contains(QLatin1String("Serif"))) {
                family = candidate;
                break;
            }
        }
        if (!family.isEmpty())
            break;
    }
    // No face says its language: the one fontconfig gives the writing system.
    if (family.isEmpty())
        family = QRawFont::fromFont(QGuiApplication::font(), script.system).familyName();
    found.insert(script.system, family);
    return family;
}

} // namespace VeskFont
