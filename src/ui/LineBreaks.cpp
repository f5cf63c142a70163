#include "ui/LineBreaks.h"

#include <QTextLayout>

#include <algorithm>

namespace LineBreaks {

namespace {

enum class Script { other, hiragana, katakana, kanji, latin };

Script scriptOf(char16_t c) {
    if (c >= 0x3041 && c <= 0x309F) return Script::hiragana;
    // The long vowel mark and the small letters belong to the katakana they follow.
    if ((c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
        (c >= 0xFF66 && c <= 0xFF9F))
        return Script::katakana;
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) || c == 0x3005 ||
        c == 0x3006)
        return Script::kanji;
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || (c >= 0xFF10 && c <= 0xFF5A))
        return Script::latin;
    return Script::other;
}

bool isDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= 0xFF10 && c <= 0xFF19); }

} // namespace

bool isJapanese(QStringView text) {
    for (const QChar c : text) {
        const Script script = scriptOf(c.unicode());
        if (script == Script::hiragana || script == Script::katakana) return true;
    }
    return false;
}

bool keepsTogether(QStringView text, qsizetype at, bool japanese) {
    if (at <= 0 || at >= text.size()) return false;
    const Script before = scriptOf(text.at(at - 1).unicode());
    const Script after = scriptOf(text.at(at).unicode());
    if (before == Script::other || after == Script::other) return false;
    // A count stays with the noun or the counter beside it, in Chinese too: "プロファイル3個",
    // "2言語", "3个".
    const auto word = [](Script script) { return script == Script::kanji || script == Script::katakana; };
    if ((isDigit(text.at(at - 1).unicode()) && word(after)) || (word(before) && isDigit(text.at(at).unicode()))) return true;
    if (!japanese) return false;
    // A particle or an ending in kana belongs to the word before it, whatever its script.
    if (after == Script::hiragana) return true;
    // After kana the next phrase may begin: "プロファイルの|フォルダを|選択".
    if (before == Script::hiragana) return false;
    // Inside a word of one script ("選択", "プロファイル", "Xcode"); a break where scripts meet.
    return before == after && before != Script::latin;
}

Joined joined(const QString &text) {
    Joined result;
    const bool japanese = isJapanese(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (keepsTogether(text, i, japanese)) {
            if (result.from.isEmpty()) {
                result.from.reserve(text.size() * 2 + 1);
                for (qsizetype j = 0; j < i; ++j) result.from << j;
                result.text = text.left(i);
            }
            result.text += QChar(0x2060);
            result.from << i;
        }
        if (!result.from.isEmpty()) {
            result.text += text.at(i);
            result.from << i;
        }
    }
    if (result.from.isEmpty()) {
        result.text = text;
        return result;
    }
    result.from << text.size();
    return result;
}

QString joinedWithin(const QString &text, const QFont &font, double width) {
    const Joined laid = joined(text);
    if (laid.from.isEmpty()) return text;
    // Laid out with no room at all, each line holds one stretch that may not be broken.
    QTextLayout layout(QString(laid.text).replace(QLatin1Char('\n'), QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QString kept;
    kept.reserve(laid.text.size());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        const QStringView stretch = QStringView(laid.text).mid(line.textStart(), line.textLength());
        if (line.naturalTextWidth() <= width)
            kept += stretch;
        else
            for (const QChar c : stretch)
                if (c != QChar(0x2060)) kept += c;
    }
    layout.endLayout();
    return kept;
}

QString withoutJoiners(QString text) {
    return text.remove(QChar(0x2060));
}

double widestUnbroken(const QString &text, const QFont &font) {
    // Laid out with no room at all, each line holds one stretch that may not be broken.
    const Joined laid = joined(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator));
    QTextLayout layout(laid.text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

} // namespace LineBreaks
