#include "android/GradleBlockReader.h"

#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "base/TextRules.h"

#include <algorithm>

namespace AndroidProjectInspector {

namespace {

// The offset of the brace that closes a block whose opening brace ends just before `from`, or -1.
qsizetype closingBrace(const QString &text, qsizetype from) {
    int depth = 1;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{')) {
            ++depth;
        } else if (text[i] == QLatin1Char('}')) {
            if (--depth == 0)
                return i;
        }
    }
    return -1;
}

} // namespace

QString stripComments(const QString &input) {
    const QString text = GradleText::lineFeedsOnly(input);
    const qsizetype n = text.size();
    const QChar lf = QLatin1Char('\n');
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            if (i + 2 < n && text[i + 1] == c && text[i + 2] == c) {
                out += QString(3, c);
                i += 3;
                while (i < n) {
                    if (text[i] == QLatin1Char('\\') && i + 1 < n) {
                        out += text[i];
                        out += text[i + 1];
                        i += 2;
                        continue;
                    }
                    if (i + 2 < n && text[i] == c && text[i + 1] == c && text[i + 2] == c) {
                        out += QString(3, c);
                        i += 3;
                        break;
                    }
                    out += text[i++];
                }
                continue;
            }
            out += c;
            ++i;
            while (i < n && text[i] != lf) {
                if (text[i] == QLatin1Char('\\') && i + 1 < n && text[i + 1] != lf) {
                    out += text[i];
                    out += text[i + 1];
                    i += 2;
                    continue;
                }
                const QChar ch = text[i++];
                out += ch;
                if (ch == c)
                    break;
            }
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('/')) {
            const qsizetype next = text.indexOf(lf, i + 2);
            if (next < 0)
                break;
            i = next;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
            const qsizetype close = text.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype end = close < 0 ? n : close;
            const qsizetype lineFeeds = QStringView(text).mid(i + 2, end - i - 2).count(lf);
            out += lineFeeds > 0 ? QString(lineFeeds, lf) : QStringLiteral(" ");
            if (close < 0)
                break;
            i = close + 2;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

std::optional<QString> findBlock(const QString &name, const QString &text) {
    const QRegularExpressionMatch match =
        GradleRegex::cached(QStringLiteral("\\b") + name + QStringLiteral("\\s*\\{")).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const qsizetype start = match.capturedEnd(0);
    const qsizetype close = closingBrace(text, start);
    if (close < 0)
        return std::nullopt;
    return text.mid(start, close - start);
}

std::optional<QString> blockName(const QString &header) {
    static const QRegularExpression callForm = GradleRegex::compile(
        QStringLiteral(R"re((?:create|getByName|register|named|maybeCreate)\s*\(\s*["']([A-Za-z0-9_]+)["']\s*\)\s*$)re"));
    static const QRegularExpression bareForm =
        GradleRegex::compile(QStringLiteral(R"re(^["']?([A-Za-z_][A-Za-z0-9_]*)["']?\s*$)re"));
    // Kotlin's delegated form, "val release by getting", names the block as well.
    static const QRegularExpression delegatedForm = GradleRegex::compile(
        QStringLiteral(R"re(^(?:val|var)\s+([A-Za-z_][A-Za-z0-9_]*)\s+by\s+(?:getting|creating|registering)\s*$)re"));
    if (auto name = GradleRegex::firstGroup(callForm, header))
        return name;
    if (auto name = GradleRegex::firstGroup(bareForm, header))
        return name;
    return GradleRegex::firstGroup(delegatedForm, header);
}

QList<ChildBlock> childBlocks(const QString &body) {
    // "create("blue")" on a line of its own declares a flavour or build type that needs no
    // settings: a child with an empty body. Only the forms that create one count; a lookup such
    // as getByName("debug") declares nothing.
    static const QRegularExpression declaration = GradleRegex::compile(
        QStringLiteral(R"re(^(?:create|register|maybeCreate)\s*\(\s*["']([A-Za-z0-9_]+)["']\s*\)$)re"));
    QList<ChildBlock> result;
    const auto declareFrom = [&](const QString &header) {
        if (const auto name =
                GradleRegex::firstGroup(declaration, TextRules::trimmed(header, TextRules::TrimSet::whitespaceAndNewlines)))
            result.append({*name, QString()});
    };
    int depth = 0;
    QString header;
    std::optional<QString> pending;
    qsizetype childStart = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c == QLatin1Char('{')) {
            if (depth == 0) {
                pending = blockName(TextRules::trimmed(header, TextRules::TrimSet::whitespaceAndNewlines));
                childStart = i + 1;
                header.clear();
            }
            ++depth;
        } else if (c == QLatin1Char('}')) {
            if (depth == 1 && pending)
                result.append({*pending, body.mid(childStart, i - childStart)});
            if (depth == 1)
                pending.reset();
            header.clear();
            --depth;
        } else if (depth == 0) {
            if (c == QLatin1Char('\n') || c == QLatin1Char(';')) {
                declareFrom(header);
                header.clear();
            } else {
                header += c;
            }
        }
    }
    if (depth == 0)
        declareFrom(header);
    return result;
}

QStringList childBlockNames(const QString &body, const QStringList &excluded) {
    QStringList names;
    for (const ChildBlock &child : childBlocks(body))
        names << child.name;
    return GradleText::uniqueExcluding(names, excluded);
}

QString withoutBlocks(const QString &text, const QStringList &names) {
    if (names.isEmpty())
        return text;
    QStringList escaped;
    for (const QString &name : names)
        escaped << QRegularExpression::escape(name);
    const QRegularExpression header =
        GradleRegex::cached(QStringLiteral("\\b(?:") + escaped.join(QLatin1Char('|')) + QStringLiteral(")\\s*\\{"));
    QString result = text;
    for (auto it = header.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype start = match.capturedEnd(0);
        qsizetype close = closingBrace(text, start);
        if (close < 0)
            close = text.size();
        for (qsizetype k = start; k < close; ++k)
            if (result[k] != QLatin1Char('\n'))
                result[k] = QLatin1Char(' ');
    }
    return result;
}

QString topLevelText(const QString &text) {
    QString result = text;
    int depth = 0;
    for (QChar &c : result) {
        if (c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char('}')) {
            depth = std::max(0, depth - 1);
        } else if (depth > 0 && c != QLatin1Char('\n')) {
            c = QLatin1Char(' ');
        }
    }
    return result;
}

QString withoutVariantBlocks(const QString &text) {
    return withoutBlocks(text, {QStringLiteral("buildTypes"), QStringLiteral("productFlavors")});
}

} // namespace AndroidProjectInspector
