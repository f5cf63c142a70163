#include "kit/VeskSymbolMap.h"

#include <QRegularExpression>

VeskSymbolMap VeskSymbolMap::parse(const QString &text) {
    VeskSymbolMap map;
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    static const QRegularExpression iconPattern(QStringLiteral("^(outline|filled)/[a-z0-9-]+$"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i + 1);
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        if (fields.isEmpty() || fields.first().startsWith(QLatin1Char('#')))
            continue;
        if (fields.size() != 2 || !iconPattern.match(fields[1]).hasMatch()) {
            map.m_problems << QStringLiteral("line %1: want a name and outline/<icon> or filled/<icon>").arg(number);
            continue;
        }
        const QString &name = fields[0];
        if (const auto first = map.m_index.constFind(name); first != map.m_index.constEnd()) {
            map.m_problems << QStringLiteral("line %1: \"%2\" is already bound on line %3")
                                  .arg(number)
                                  .arg(name)
                                  .arg(map.m_bindings[*first].line);
            continue;
        }
        map.m_index.insert(name, map.m_bindings.size());
        map.m_bindings.append({name, fields[1], number});
    }
    return map;
}

std::optional<QString> VeskSymbolMap::iconFor(const QString &name) const {
    const auto found = m_index.constFind(name);
    if (found == m_index.constEnd())
        return std::nullopt;
    return m_bindings[*found].icon;
}
