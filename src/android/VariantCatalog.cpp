#include "android/VariantCatalog.h"

#include "android/ApplicationIdReader.h"
#include "android/BuildVariables.h"
#include "android/GradleBlockReader.h"
#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "android/StringResources.h"
#include "base/TextRules.h"

namespace AndroidProjectInspector {

namespace {

using TextRules::TrimSet;

// Lines that mention manifest placeholders. A map literal opened on such a line and closed on a
// later one ("manifestPlaceholders = [" then one entry per line) is read to its closing bracket,
// the way projects usually write more than one placeholder.
QStringList placeholderStatements(const QString &body) {
    constexpr int longestMap = 64; // lines; a bracket left open never swallows the rest of the block
    const QStringList lines = GradleText::splitLines(body);
    QStringList statements;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const qsizetype keyword = std::max(line.indexOf(QLatin1String("manifestPlaceholders")),
                                           line.indexOf(QLatin1String("ManifestPlaceholders")));
        if (keyword < 0)
            continue;
        QString statement = line;
        auto openCount = [](QStringView text) {
            return text.count(QLatin1Char('[')) + text.count(QLatin1Char('(')) - text.count(QLatin1Char(']')) -
                   text.count(QLatin1Char(')'));
        };
        qsizetype open = openCount(QStringView(line).mid(keyword));
        for (qsizetype j = i + 1; open > 0 && j < lines.size() && j - i <= longestMap; ++j) {
            statement += QLatin1Char('\n') + lines[j];
            open += openCount(lines[j]);
        }
        statements << statement;
    }
    return statements;
}

// The value argument of a resValue declaration, the rest of its line: a literal, a variable of
// the script, or a template of variables ("$APP_NAME Test"). A value the script computes
// otherwise ("Name " + branch) is unknown: the empty text, so that no other block's value
// stands in for it.
QString resValueText(const QString &argument, bool call, const GradleVariables &variables) {
    static const QRegularExpression literal = GradleRegex::compile(QStringLiteral(R"re(^(["'])([^"'\r\n]*)\1$)re"));
    static const QRegularExpression name = GradleRegex::compile(QStringLiteral(R"re(^[A-Za-z_][\w.]*$)re"));
    QString value = TextRules::trimmed(argument, TrimSet::spacesAndTabs);
    if (call && value.endsWith(QLatin1Char(')')))
        value = TextRules::trimmed(value.chopped(1), TrimSet::spacesAndTabs);
    if (const auto text = GradleRegex::firstGroup(literal, value, 2)) {
        const QString substituted = AndroidDependencyInspector::substituteVariables(*text, variables);
        return substituted.contains(QLatin1Char('$')) ? QString() : substituted;
    }
    if (name.match(value).hasMatch())
        return lookupVariable(value, variables).value_or(QString());
    return {};
}

const VariantConfig *configOf(const QHash<QString, VariantConfig> &map, const QString &name) {
    auto it = map.constFind(name);
    return it == map.cend() ? nullptr : &it.value();
}

} // namespace

VariantConfig parseVariantConfig(const QString &body, const GradleVariables &variables,
                                 const FunctionTemplates &templates) {
    static const QList<QRegularExpression> placeholderForms = [] {
        QList<QRegularExpression> forms;
        for (const char *pattern : {
                 R"re(([A-Za-z_][\w]*)\s*:\s*["']([^"']*)["'])re",
                 R"re(["']([^"']+)["']\s*(?::|to)\s*["']([^"']*)["'])re",
                 R"re(\[\s*["']([^"']+)["']\s*\]\s*=\s*["']([^"']*)["'])re",
                 R"re(\.put\(\s*["']([^"']+)["']\s*,\s*["']([^"']*)["'])re",
                 R"re(manifestPlaceholders\.([A-Za-z_][\w]*)\s*=\s*["']([^"']*)["'])re",
             })
            forms << GradleRegex::compile(QString::fromUtf8(pattern));
        return forms;
    }();
    static const QRegularExpression resValue = GradleRegex::compile(QStringLiteral(
        R"re(resValue\s*(\(?)\s*["']string["']\s*,\s*["']([^"']+)["']\s*,\s*([^\r\n]*))re"));
    static const QRegularExpression suffix =
        GradleRegex::compile(QStringLiteral(R"re(applicationIdSuffix\s*=?\s*["']([^"']*)["'](?!\s*\+))re"));

    // Values are read only where they are written whole: a quoted start of a computed text
    // ("NewPipe " + branch) names nothing.
    // A block that sets a version it computes declares one all the same: present and empty, so
    // that the variant's version is unknown rather than another block's.
    VariantConfig config;
    if (const QString name = readVersionName(body, variables, templates); !name.isEmpty())
        config.versionName = name;
    else if (setsVersion(QStringLiteral("versionName"), body))
        config.versionName = QString();
    if (QString code = readVersionCode(body, variables, templates); !code.isEmpty()) {
        if (const std::optional<qint64> number = TextRules::strictInteger(code)) code = QString::number(*number);
        config.versionCode = code;
    } else if (setsVersion(QStringLiteral("versionCode"), body)) {
        config.versionCode = QString();
    }
    for (const QString &statement : placeholderStatements(body)) {
        for (const QRegularExpression &form : placeholderForms) {
            for (auto it = form.globalMatch(statement); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                if (m.captured(1) != QLatin1String("manifestPlaceholders"))
                    config.manifestPlaceholders.insert(m.captured(1), m.captured(2));
            }
        }
    }
    for (auto it = resValue.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        config.resValues.insert(m.captured(2), resValueText(m.captured(3), !m.captured(1).isEmpty(), variables));
    }
    config.applicationId = readApplicationId(body, variables);
    config.applicationIdSuffix = GradleRegex::firstGroup(suffix, body);
    return config;
}

VariantCatalog readVariantCatalog(GradleProjectFiles &files, const QString &text, const QString &moduleFolder,
                                  const GradleVariables &variables) {
    static const QRegularExpression application = GradleRegex::compile(QStringLiteral(R"re(<application\b([^>]*)>)re"));
    static const QRegularExpression label =
        GradleRegex::compile(QStringLiteral(R"re(android:label\s*=\s*["']([^"']*)["'])re"));

    VariantCatalog catalog;
    const FunctionTemplates templates = collectFunctionTemplates(text);
    // Groovy lets productFlavors and buildTypes be written inside defaultConfig (they configure
    // android all the same): their values are the variants', not every variant's.
    if (const std::optional<QString> body = findBlock(QStringLiteral("defaultConfig"), text))
        catalog.defaultConfig = parseVariantConfig(withoutVariantBlocks(*body), variables, templates);
    if (const std::optional<QString> body = findBlock(QStringLiteral("buildTypes"), text))
        for (const ChildBlock &child : childBlocks(*body))
            catalog.buildTypes.insert(child.name, parseVariantConfig(child.body, variables, templates));
    if (const std::optional<QString> body = findBlock(QStringLiteral("productFlavors"), text))
        for (const ChildBlock &child : childBlocks(*body))
            if (child.name != QLatin1String("flavorDimensions"))
                catalog.productFlavors.insert(child.name, parseVariantConfig(child.body, variables, templates));
    if (const std::optional<QString> manifest = files.text(mainManifestPath(moduleFolder)))
        if (const auto attributes = GradleRegex::firstGroup(application, *manifest))
            catalog.applicationLabel = GradleRegex::firstGroup(label, *attributes).value_or(QString());
    for (const QString &set : resourceSourceSets(files, moduleFolder)) {
        QHash<QString, QString> strings = valuesFolderStrings(files, moduleFolder, set);
        if (set == QLatin1String("main"))
            catalog.strings = std::move(strings);
        else if (!strings.isEmpty())
            catalog.sourceSetStrings.insert(set, std::move(strings));
    }
    return catalog;
}

VariantVersions variantVersions(const QStringList &flavors, const VariantCatalog &catalog) {
    QList<const VariantConfig *> configs;
    for (const QString &flavor : flavors)
        if (const VariantConfig *config = configOf(catalog.productFlavors, flavor))
            configs << config;
    configs << &catalog.defaultConfig;
    VariantVersions versions;
    for (const VariantConfig *config : configs) {
        if (!versions.name && config->versionName)
            versions.name = config->versionName;
        if (!versions.code && config->versionCode)
            versions.code = config->versionCode;
    }
    return versions;
}

QString variantName(const QStringList &parts) {
    if (parts.isEmpty())
        return {};
    QString name = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i)
        name += GradleText::capitalizedFirst(parts[i]);
    return name;
}

std::optional<QStringList> matchFlavorCombination(const QString &name, const QStringList &dimensions,
                                                  const QHash<QString, QStringList> &flavorsByDimension) {
    QStringList chosen;
    std::function<bool(qsizetype, QStringView)> descend = [&](qsizetype level, QStringView rest) {
        if (level == dimensions.size())
            return rest.isEmpty();
        for (const QString &flavor : flavorsByDimension.value(dimensions[level])) {
            const QString piece = level == 0 ? flavor : GradleText::capitalizedFirst(flavor);
            if (piece.isEmpty() || !rest.startsWith(piece))
                continue;
            chosen << flavor;
            if (descend(level + 1, rest.mid(piece.size())))
                return true;
            chosen.removeLast();
        }
        return false;
    };
    if (descend(0, name))
        return chosen;
    return std::nullopt;
}

std::optional<QString> placeholderValue(const QString &name, const QList<const VariantConfig *> &configs) {
    for (const VariantConfig *config : configs)
        if (auto it = config->manifestPlaceholders.constFind(name); it != config->manifestPlaceholders.cend())
            return it.value();
    return std::nullopt;
}

std::optional<QString> stringResourceValue(const QString &name, const QList<const VariantConfig *> &configs,
                                           const VariantCatalog &catalog, const QStringList &sourceSets) {
    // Source-set resources go over generated resValues, which sit with the main resources (a
    // name in both of those is a duplicate Gradle refuses).
    const auto lookup = [&](const QString &key) -> std::optional<QString> {
        for (const QString &set : sourceSets)
            if (const auto strings = catalog.sourceSetStrings.constFind(set); strings != catalog.sourceSetStrings.cend())
                if (auto it = strings->constFind(key); it != strings->cend())
                    return it.value();
        for (const VariantConfig *config : configs)
            if (auto it = config->resValues.constFind(key); it != config->resValues.cend())
                return it.value();
        if (auto it = catalog.strings.constFind(key); it != catalog.strings.cend())
            return it.value();
        return std::nullopt;
    };
    const auto value = lookup(name);
    return value ? followStringReferences(*value, lookup) : std::nullopt;
}

QString joinApplicationIdSuffixes(const QList<std::optional<QString>> &suffixes) {
    QStringList parts;
    for (const std::optional<QString> &suffix : suffixes) {
        if (!suffix || suffix->isEmpty())
            continue;
        parts << (suffix->startsWith(QLatin1Char('.')) ? suffix->mid(1) : *suffix);
    }
    return parts.isEmpty() ? QString() : QLatin1Char('.') + parts.join(QLatin1Char('.'));
}

VariantIdentity resolveAppName(const QStringList &flavors, const QString &buildType, const QString &moduleAppName,
                               const QString &moduleApplicationId, const VariantCatalog &catalog) {
    static const QRegularExpression placeholder =
        GradleRegex::compile(QStringLiteral(R"re(^\$\{\s*([A-Za-z_][\w.]*)\s*\}$)re"));
    static const QRegularExpression stringReference = GradleRegex::compile(QStringLiteral(R"re(^@string/([A-Za-z0-9_.]+)$)re"));

    const VariantConfig *buildTypeConfig = configOf(catalog.buildTypes, buildType);
    QList<const VariantConfig *> flavorConfigs;
    for (const QString &flavor : flavors)
        if (const VariantConfig *config = configOf(catalog.productFlavors, flavor))
            flavorConfigs << config;
    QList<const VariantConfig *> lookupOrder;
    if (buildTypeConfig)
        lookupOrder << buildTypeConfig;
    lookupOrder << flavorConfigs << &catalog.defaultConfig;

    // The variant's own source sets, highest first: the variant, the build type, the flavour
    // combination, each flavour in dimension order.
    QStringList sourceSets;
    const QString combination = variantName(flavors);
    sourceSets << (combination.isEmpty() ? buildType : combination + GradleText::capitalizedFirst(buildType)) << buildType;
    if (flavors.size() > 1)
        sourceSets << combination;
    sourceSets << flavors;
    sourceSets = GradleText::uniqued(sourceSets);

    VariantIdentity identity;
    const QString labelText = TextRules::trimmed(catalog.applicationLabel, TrimSet::whitespaceAndNewlines);
    std::optional<QString> name;
    if (const auto key = GradleRegex::firstGroup(placeholder, labelText))
        name = placeholderValue(*key, lookupOrder);
    else if (const auto key = GradleRegex::firstGroup(stringReference, labelText))
        name = stringResourceValue(*key, lookupOrder, catalog, sourceSets);
    else if (!labelText.isEmpty())
        name = labelText;
    else
        name = stringResourceValue(QStringLiteral("app_name"), lookupOrder, catalog, sourceSets);
    identity.appName = name.value_or(moduleAppName);

    std::optional<QString> base;
    for (const VariantConfig *config : flavorConfigs)
        if (!base && config->applicationId)
            base = config->applicationId;
    if (!base)
        base = catalog.defaultConfig.applicationId;
    QList<std::optional<QString>> suffixes{catalog.defaultConfig.applicationIdSuffix};
    for (const VariantConfig *config : flavorConfigs)
        suffixes << config->applicationIdSuffix;
    suffixes << (buildTypeConfig ? buildTypeConfig->applicationIdSuffix : std::nullopt);
    identity.applicationId = base.value_or(moduleApplicationId) + joinApplicationIdSuffixes(suffixes);
    return identity;
}

} // namespace AndroidProjectInspector
