#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

// The Gradle readers' patterns are written in the dialect of ICU's engine. These helpers give
// them the same meaning under PCRE2: \s, \w, \d and \b follow Unicode properties, and every line
// terminator (LF, CR, CR LF, NEL, U+2028, U+2029) counts as one line end for ".", "^" and "$",
// so a CR of a CR LF file never lands inside a captured value and "(?m)$" still matches there.
namespace GradleRegex {

QRegularExpression compile(const QString &pattern);

// A pattern whose text is built at run time (a block or variable name in it). Each distinct
// text is compiled once per thread and kept; the store is bounded, so names read from a hostile
// project cannot grow it without end. Copies share the compiled pattern.
QRegularExpression cached(const QString &pattern);

// Group `group` of the first match, or nullopt without a match or when the group took no part.
std::optional<QString> firstGroup(const QRegularExpression &pattern, const QString &text, int group = 1);
// Group `group` of every match, in order (groups that took no part are skipped).
QStringList allGroups(const QRegularExpression &pattern, const QString &text, int group = 1);

} // namespace GradleRegex
