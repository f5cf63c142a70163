#include "dependencymodel/VendorNote.h"

#include "base/TextRules.h"
#include "platform/TextLines.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("VendorNote", text); }
struct VendorNoteTexts {
    Q_DECLARE_TR_FUNCTIONS(VendorNote)
};

QString withoutSpaces(QString text) {
    text.remove(QLatin1Char(' '));
    return text;
}

enum class SectionClass { vendor, purpose, changelog, other };

SectionClass classify(const QString &heading) {
    const QString key = withoutSpaces(heading);
    if (key.contains(withoutSpaces(VendorNoteTexts::tr("업체")))) return SectionClass::vendor;
    for (const char *word : {QT_TRANSLATE_NOOP("VendorNote", "Framework정보"), QT_TRANSLATE_NOOP("VendorNote", "설명"),
                             QT_TRANSLATE_NOOP("VendorNote", "용도")})
        if (key.contains(withoutSpaces(tr(word))))
            return SectionClass::purpose;
    if (key.contains(VendorNoteTexts::tr("변경")) || key.contains(VendorNoteTexts::tr("히스토리")) ||
        key.toLower().contains(QLatin1String("changelog")))
        return SectionClass::changelog;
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
    static const QRegularExpression korean(QStringLiteral("(\\d{4})\\s*년\\s*(\\d{1,2})\\s*월\\s*(\\d{1,2})\\s*일"),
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
    const QString day = QLocale(QLocale::Korean, QLocale::SouthKorea).toString(date, VendorNoteTexts::tr("yyyy년 MM월 dd일"));
    QStringList lines{QStringLiteral("# ") + title,
                      QString(),
                      QStringLiteral("## ") + VendorNoteTexts::tr("업체"),
                      QStringLiteral("- "),
                      QString(),
                      QStringLiteral("## ") + VendorNoteTexts::tr("Framework 정보"),
                      QStringLiteral("- "),
                      QString()};
    if (!frameworks.isEmpty()) {
        lines << QStringLiteral("## ") + VendorNoteTexts::tr("사용 Framework");
        for (const QString &framework : frameworks)
            lines << QStringLiteral("- ") + framework;
        lines << QString();
    }
    lines << QStringLiteral("## ") + VendorNoteTexts::tr("변경 내역") << QStringLiteral("- ") + day + QStringLiteral(" : ") + change
          << QString();
    // The last line is empty, so the text ends with a line feed.
    return lines.join(QLatin1Char('\n'));
}
