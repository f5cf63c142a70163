#include "dependencymodel/VendorNote.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "platform/TextLines.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A README is a file the team keeps, read again whatever language the program is shown in later
// (and by colleagues who show it in another): its headings are a format, so their words live here
// rather than in the catalogues, where a retranslation would leave the READMEs already written
// unread. The headings "README 만들기" writes in each display language, and its date.
struct HeadingSet {
    QLocale::Language language;
    QLocale::Script script; // AnyScript: every script of the language
    const char16_t *vendor, *frameworkInfo, *frameworksUsed, *changes, *dateFormat;
};
constexpr HeadingSet headingSets[] = {
    {QLocale::Korean, QLocale::AnyScript, u"업체", u"Framework 정보", u"사용 Framework", u"변경 내역", u"yyyy년 MM월 dd일"},
    {QLocale::English, QLocale::AnyScript, u"Vendor", u"Framework info", u"Frameworks used", u"Changes", u"yyyy-MM-dd"},
    {QLocale::Japanese, QLocale::AnyScript, u"ベンダー", u"Framework情報", u"使用Framework", u"変更履歴", u"yyyy/MM/dd"},
    {QLocale::Chinese, QLocale::TraditionalChineseScript, u"供應商", u"Framework 資訊", u"使用的 Framework", u"變更記錄",
     u"yyyy/MM/dd"},
    {QLocale::Chinese, QLocale::AnyScript, u"供应商", u"Framework 信息", u"使用的 Framework", u"更改记录", u"yyyy-MM-dd"},
    {QLocale::Spanish, QLocale::AnyScript, u"Proveedor", u"Información del framework", u"Frameworks usados",
     u"Historial de cambios", u"yyyy-MM-dd"},
};

const HeadingSet &headingsFor(const QLocale &locale) {
    for (const HeadingSet &set : headingSets)
        if (set.language == locale.language() && (set.script == QLocale::AnyScript || set.script == locale.script()))
            return set;
    return headingSets[0];
}

QString withoutSpaces(QString text) {
    text.remove(QLatin1Char(' '));
    return text;
}

enum class SectionClass { vendor, purpose, changelog, other };

// The words that mark a section in a heading, in every display language and in the words people
// write by hand, compared without spaces and case.
SectionClass classify(const QString &heading) {
    static const std::pair<SectionClass, QStringList> classes[] = {
        {SectionClass::vendor, QString::fromUtf16(u"업체|vendor|ベンダー|供应商|供應商|厂商|廠商|proveedor").split(u'|')},
        {SectionClass::purpose,
         QString::fromUtf16(u"Framework정보|설명|용도|frameworkinfo|description|purpose|Framework情報|説明|用途|"
                            u"Framework信息|说明|Framework資訊|說明|informacióndelframework|descripción|propósito")
             .split(u'|')},
        {SectionClass::changelog,
         QString::fromUtf16(u"변경|히스토리|change|history|変更|履歴|更改|变更|历史|變更|歷史|cambio|historial").split(u'|')},
    };
    const QString key = withoutSpaces(heading);
    for (const auto &[kind, words] : classes)
        for (const QString &word : words)
            if (key.contains(word, Qt::CaseInsensitive)) return kind;
    return SectionClass::other;
}

QStringList cleaned(const QStringList &lines) {
    QStringList result;
    for (QString line : lines) {
        if (line.startsWith(QLatin1String("- ")))
            line = line.mid(2);
        else if (line.startsWith(QLatin1Char('-')))
            line = TextRules::trimmed(line.mid(1), TextRules::TrimSet::spacesAndTabs);
        if (!line.isEmpty())
            result << line;
    }
    return result;
}

} // namespace

std::optional<VendorNote> VendorNote::parseMarkdown(const QString &text, const QString &path) {
    VendorNote note;
    note.sourcePath = path;
    std::optional<QString> heading;
    QStringList collected;
    auto close = [&] {
        if (!heading)
            return;
        const QStringList lines = cleaned(collected);
        switch (classify(*heading)) {
        case SectionClass::vendor:
            note.vendor = lines.join(QStringLiteral(", "));
            break;
        case SectionClass::purpose:
            note.summary = lines.join(QStringLiteral(" / "));
            break;
        case SectionClass::changelog:
            note.changelog = sortChangelog(lines);
            break;
        case SectionClass::other:
            note.sections.append(Section{*heading, lines});
            break;
        }
    };
    for (const QString &raw : TextLines::split(text, {TextLines::Ends::anyBreak, false, true})) {
        const QString line = TextRules::trimmed(raw, TextRules::TrimSet::spacesAndTabs);
        if (line.startsWith(QLatin1String("# ")) && note.title.isEmpty() && !heading) {
            note.title = TextRules::trimmed(line.mid(2), TextRules::TrimSet::spacesAndTabs);
            continue;
        }
        if (line.startsWith(QLatin1String("## ")) || line.startsWith(QLatin1String("### "))) {
            close();
            qsizetype marks = 0;
            while (marks < line.size() && line[marks] == QLatin1Char('#'))
                ++marks;
            heading = TextRules::trimmed(line.mid(marks), TextRules::TrimSet::spacesAndTabs);
            collected.clear();
            continue;
        }
        if (heading)
            collected << line;
    }
    close();
    if (note.vendor.isEmpty() && note.summary.isEmpty() && note.changelog.isEmpty())
        return std::nullopt;
    return note;
}

int VendorNote::dateKey(const QString &line) {
    static const QRegularExpression korean(QStringLiteral("(\\d{4})\\s*[년年]\\s*(\\d{1,2})\\s*[월月]\\s*(\\d{1,2})\\s*[일日]"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression numeric(QStringLiteral("(\\d{4})[.\\-/](\\d{1,2})[.\\-/](\\d{1,2})"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    for (const QRegularExpression *pattern : {&korean, &numeric}) {
        const QRegularExpressionMatch m = pattern->match(line);
        if (m.hasMatch())
            return m.captured(1).toInt() * 10000 + m.captured(2).toInt() * 100 + m.captured(3).toInt();
    }
    return -1;
}

QStringList VendorNote::sortChangelog(const QStringList &lines) {
    QList<std::pair<int, QString>> keyed;
    for (const QString &line : lines)
        keyed.append({dateKey(line), line});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList result;
    for (const auto &entry : keyed)
        result << entry.second;
    return result;
}

std::optional<QString> VendorNote::changelogVersion() const {
    // The colon is matched and the version captured: PCRE2 takes no look-behind of varying length.
    static const QRegularExpression version(QStringLiteral("[:：]\\s{0,3}(v?\\d+(?:\\.\\d+){1,3})\\b"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    for (const QString &line : changelog) {
        const QRegularExpressionMatch m = version.match(line);
        if (m.hasMatch())
            return m.captured(1);
    }
    return std::nullopt;
}

QString VendorNote::renderMarkdown(const QString &title, const QStringList &frameworks, const QString &change,
                                   const QDate &date) {
    const QLocale shown = DateText::displayLocale();
    const HeadingSet &headings = headingsFor(shown);
    // Korean writes its own digits-and-words date; the others the numeric one every reader takes.
    const QLocale dateLocale = headings.language == QLocale::Korean ? QLocale(QLocale::Korean, QLocale::SouthKorea)
                                                                     : QLocale::c();
    const QString day = dateLocale.toString(date, QString::fromUtf16(headings.dateFormat));
    const auto heading = [](const char16_t *words) { return QStringLiteral("## ") + QString::fromUtf16(words); };
    QStringList lines{QStringLiteral("# ") + title,
                      QString(),
                      heading(headings.vendor),
                      QStringLiteral("- "),
                      QString(),
                      heading(headings.frameworkInfo),
                      QStringLiteral("- "),
                      QString()};
    if (!frameworks.isEmpty()) {
        lines << heading(headings.frameworksUsed);
        for (const QString &framework : frameworks)
            lines << QStringLiteral("- ") + framework;
        lines << QString();
    }
    lines << heading(headings.changes) << QStringLiteral("- ") + day + QStringLiteral(" : ") + change << QString();
    // The last line is empty, so the text ends with a line feed.
    return lines.join(QLatin1Char('\n'));
}
