#include "ui/VeskFont.h"

#include <QDirIterator>
#include <QFile>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// The pictographic signs the program's texts carry (✅, ❌, ⚠️…), each with the variation
// selector it is written with, read from the sources so a sign added later is checked too.
QStringList signsInSources() {
    QSet<QString> signs;
    QDirIterator it(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<uint> text = QString::fromUtf8(file.readAll()).toUcs4();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const uint c = text[i];
            const bool pictograph = (c >= 0x2600 && c <= 0x27BF) || (c >= 0x1F300 && c <= 0x1FAFF);
            if (!pictograph)
                continue;
            QString sign = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
            if (i + 1 < text.size() && text[i + 1] == 0xFE0F)
                sign += QChar(0xFE0F);
            signs.insert(sign);
        }
    }
    QStringList sorted(signs.begin(), signs.end());
    sorted.sort();
    return sorted;
}

// Whether every glyph the text is drawn with exists in the font the layout chose for it,
// fallbacks included: glyph 0 is the box a missing sign is drawn as.
bool drawnWithoutBoxes(const QString &text, const QFont &font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty())
        return false;
    for (const QGlyphRun &run : runs)
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

} // namespace

// The logs and messages mark outcomes with these signs; without a font that has them (Debian's
// fonts-noto-color-emoji, installed by the set-up) they are drawn as boxes.
TEST(SignGlyphs, EverySignTheProgramWritesHasAGlyph) {
    const QStringList signs = signsInSources();
    ASSERT_TRUE(signs.contains(QStringLiteral("✅"))) << "the scan found none of the signs the logs use";
    ASSERT_TRUE(signs.contains(QStringLiteral("❌")));
    QStringList boxes;
    for (const bool monospaced : {false, true}) {
        const QFont font = VeskFont::fixed(13, QFont::Normal, monospaced);
        for (const QString &sign : signs)
            if (!drawnWithoutBoxes(sign + QStringLiteral(" 완료"), font))
                boxes << QStringLiteral("%1 (U+%2)%3")
                             .arg(sign)
                             .arg(sign.toUcs4().constFirst(), 4, 16, QLatin1Char('0'))
                             .arg(monospaced ? QStringLiteral(" in the log font") : QString());
    }
    EXPECT_TRUE(boxes.isEmpty()) << "drawn as boxes: " << boxes.join(QStringLiteral(", ")).toStdString()
                                 << " (install fonts-noto-color-emoji)";
}
