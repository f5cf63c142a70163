#include "android/GradleFlavors.h"

#include "android/GradleBlockReader.h"
#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "base/TextRules.h"

#include <algorithm>

namespace AndroidProjectInspector {

namespace {

void sortWithLeaders(QStringList &list, const QStringList &leaders) {
    std::stable_sort(list.begin(), list.end(), [&leaders](const QString &a, const QString &b) {
        const qsizetype ra = leaders.indexOf(a), rb = leaders.indexOf(b);
        if (ra >= 0 || rb >= 0)
            return ra >= 0 && (rb < 0 || ra < rb);
        return GradleText::codePointLess(a, b);
    });
}

const QStringList flavorExclusions{QStringLiteral("flavorDimensions"), QStringLiteral("dimension")};

} // namespace

void sortBuildTypes(QStringList &list) { sortWithLeaders(list, {QStringLiteral("release"), QStringLiteral("debug")}); }

void sortModuleNames(QStringList &list) { sortWithLeaders(list, {QStringLiteral("app")}); }

QStringList moduleBuildTypes(const QString &text) {
    QStringList types;
    if (const std::optional<QString> body = findBlock(QStringLiteral("buildTypes"), text))
        types = childBlockNames(*body);
    for (const QString &required : {QStringLiteral("release"), QStringLiteral("debug")})
        if (!types.contains(required))
            types << required;
    sortBuildTypes(types);
    return types;
}

QStringList quotedNames(const QString &text) {
    static const QRegularExpression pattern = GradleRegex::compile(QStringLiteral(R"re(["']([A-Za-z0-9_.\-]+)["'])re"));
    return GradleRegex::allGroups(pattern, text);
}

QStringList readFlavorDimensions(const QString &text) {
    static const QRegularExpression keyword = GradleRegex::compile(QStringLiteral(R"re(\bflavorDimensions\b)re"));
    QStringList result;
    for (auto it = keyword.globalMatch(text); it.hasNext();) {
        const qsizetype start = it.next().capturedEnd(0);
        int depth = 0;
        qsizetype k = start;
        for (; k < text.size(); ++k) {
            const QChar c = text[k];
            if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
                ++depth;
            } else if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
                --depth;
            } else if (c == QLatin1Char('{') || c == QLatin1Char('}')) {
                break;
            } else if (c == QLatin1Char(';') && depth <= 0) {
                break;
            } else if (c == QLatin1Char('\n') && depth <= 0) {
                const QString sofar =
                    TextRules::trimmed(text.mid(start, k - start), TextRules::TrimSet::whitespaceAndNewlines);
                if (!sofar.endsWith(QLatin1Char(',')) && !sofar.endsWith(QLatin1Char('=')))
                    break;
            }
        }
        for (const QString &name : quotedNames(text.mid(start, k - start)))
            if (!result.contains(name))
                result << name;
    }
    return result;
}

QHash<QString, QString> readFlavorDimensionAssignments(const QString &text) {
    static const QRegularExpression dimension =
        GradleRegex::compile(QStringLiteral(R"re((?:^|[\s;{])dimension\s*(?:=|\()?\s*["']([^"']+)["'])re"));
    QHash<QString, QString> result;
    const std::optional<QString> body = findBlock(QStringLiteral("productFlavors"), text);
    if (!body)
        return result;
    for (const ChildBlock &child : childBlocks(*body)) {
        if (flavorExclusions.contains(child.name))
            continue;
        const QStringList found = GradleRegex::allGroups(dimension, child.body);
        if (!found.isEmpty())
            result.insert(child.name, found.last());
    }
    return result;
}

FlavorLayout readFlavors(const QString &input) {
    const QString text = stripComments(input);
    FlavorLayout layout;
    const std::optional<QString> body = findBlock(QStringLiteral("productFlavors"), text);
    if (!body)
        return layout;
    const QStringList flavors = childBlockNames(*body, flavorExclusions);
    if (flavors.isEmpty())
        return layout;
    const QStringList declared = readFlavorDimensions(text);
    const QHash<QString, QString> assigned = readFlavorDimensionAssignments(text);
    const QString fallback = declared.size() == 1 ? declared.first() : QString();
    QStringList dimensions = declared;
    for (const QString &flavor : flavors) {
        const QString dimension = assigned.value(flavor, fallback);
        if (!dimension.isEmpty() && !dimensions.contains(dimension))
            dimensions << dimension;
        layout.flavorsByDimension[dimension] << flavor;
    }
    if (!layout.flavorsByDimension.value(QString()).isEmpty())
        dimensions << QString();
    for (const QString &dimension : dimensions)
        if (!layout.flavorsByDimension.value(dimension).isEmpty())
            layout.dimensions << dimension;
    layout.flavors = flavors;
    return layout;
}

} // namespace AndroidProjectInspector
