#include "jobspec/IPAFileNameContext.h"

#include "base/TextRules.h"

#include <QLocale>

namespace IPAArchiveExporter {
namespace {

// Characters no file system or shell-minded user wants in a name; each becomes one "-".
bool isForbidden(QChar c) {
    switch (c.unicode()) {
    case '/': case '\\': case ':': case '?': case '*': case '"': case '<': case '>': case '|':
    case '\n': case '\r': case '\t':
        return true;
    default:
        return false;
    }
}

QString sanitize(const QString &text, int limit) {
    QString out = text;
    for (QChar &c : out)
        if (isForbidden(c))
            c = QLatin1Char('-');
    out = TextRules::trimmed(out, TextRules::TrimSet::whitespaceAndNewlines);
    out.replace(QLatin1Char(' '), QLatin1Char('_'));
    if (out.isEmpty())
        return QStringLiteral("item");
    return TextRules::graphemePrefix(out, limit);
}

} // namespace

QString FileNameContext::render(const QString &templateText, const FileNameContext &context, bool preview) {
    Q_UNUSED(preview)
    QString text = TextRules::trimmed(templateText, TextRules::TrimSet::whitespaceAndNewlines);
    if (text.isEmpty())
        text = defaultTemplate();

    const QLocale posix(QLocale::C);
    const QString dateText = posix.toString(context.date, QStringLiteral("yyyyMMdd"));
    const QString timeText = posix.toString(context.date, QStringLiteral("HHmmss"));

    auto value = [](const QString &v, const char *fallback) {
        return sanitize(v.isEmpty() ? QString::fromUtf8(fallback) : v, 80);
    };
    const QString build = TextRules::trimmed(context.build, TextRules::TrimSet::whitespaceAndNewlines).isEmpty()
                              ? QStringLiteral("0")
                              : context.build;

    // Fixed order: a value that itself looks like a later token is expanded by that later step.
    const std::pair<const char *, QString> tokens[] = {
        {"{scheme}", value(context.scheme, "App")},
        {"{version}", value(context.version, "0.0.0")},
        {"{build}", sanitize(build, 80)},
        {"{job}", value(context.job, "work")},
        {"{date}", dateText},
        {"{time}", timeText},
        {"{datetime}", dateText + QLatin1Char('_') + timeText},
        {"{config}", value(context.config, "Release")},
        {"{bundle}", value(context.bundle, "bundle")},
        {"{app}", value(context.app, "App")},
        {"{section}", value(context.section, "section")},
        {"{method}", value(context.method, "export")},
    };
    for (const auto &[token, replacement] : tokens)
        text.replace(QLatin1String(token), replacement);

    text = sanitize(text, 180);
    if (text.toLower().endsWith(QLatin1String(".ipa")))
        text.chop(4);
    return text.isEmpty() ? QStringLiteral("App") : text;
}

} // namespace IPAArchiveExporter
