#include "android/GradleRegex.h"

#include <QHash>

namespace GradleRegex {

QRegularExpression compile(const QString &pattern) {
    // (*ANY) makes every Unicode line terminator a newline, as ICU treats them.
    QRegularExpression expression(QStringLiteral("(*ANY)") + pattern, QRegularExpression::UseUnicodePropertiesOption);
    expression.optimize();
    return expression;
}

QRegularExpression cached(const QString &pattern) {
    thread_local QHash<QString, QRegularExpression> store;
    if (auto it = store.constFind(pattern); it != store.cend())
        return it.value();
    if (store.size() >= 512)
        store.clear();
    return store.insert(pattern, compile(pattern)).value();
}

std::optional<QString> firstGroup(const QRegularExpression &pattern, const QString &text, int group) {
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || match.capturedStart(group) < 0)
        return std::nullopt;
    return match.captured(group);
}

QStringList allGroups(const QRegularExpression &pattern, const QString &text, int group) {
    QStringList result;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart(group) >= 0)
            result << match.captured(group);
    }
    return result;
}

} // namespace GradleRegex
