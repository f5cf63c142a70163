#include "android/GradleVersionReader.h"

#include "android/GradleBlockReader.h"
#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "android/ModuleVariables.h"
#include "base/TextRules.h"

#include <QDir>

namespace AndroidProjectInspector {

namespace {

using TextRules::TrimSet;

const QChar parameterMark(0x0001);

// Patterns whose first match, looked up as a variable, gives the value.
std::optional<QString> firstResolved(const QList<QRegularExpression> &patterns, const QString &text,
                                     const GradleVariables &variables, const QString &skipName, bool skipDigitStart) {
    for (const QRegularExpression &pattern : patterns) {
        const std::optional<QString> name = GradleRegex::firstGroup(pattern, text);
        if (!name || *name == skipName)
            continue;
        if (skipDigitStart && !name->isEmpty() && name->front().isDigit())
            continue;
        if (std::optional<QString> value = lookupVariable(*name, variables))
            return value;
    }
    return std::nullopt;
}

QList<QRegularExpression> compiled(std::initializer_list<const char *> patterns) {
    QList<QRegularExpression> result;
    for (const char *pattern : patterns)
        result << GradleRegex::compile(QString::fromUtf8(pattern));
    return result;
}

} // namespace

QString moduleLevelText(const QString &text) { return withoutVariantBlocks(stripComments(text)); }

bool setsVersion(const QString &property, const QString &text) {
    // "versionName = …" or Groovy's "versionName …", not "$versionName" in a text, not a
    // member of something else ("output.versionCode"), not a longer name.
    const QRegularExpression assignment = GradleRegex::cached(QStringLiteral(R"re((?<![\w.$]))re") + property +
                                                              QStringLiteral(R"re((?:[ \t]*=|[ \t]+(?=[^\s=])))re"));
    return assignment.match(text).hasMatch();
}

std::optional<QString> propertyAccessName(const QString &key, const QString &text) {
    const QRegularExpression pattern = GradleRegex::cached(
        QStringLiteral("\\b") + key +
        QStringLiteral(R"re(\s*=?\s*(?:\(\s*)*(?:(?:rootProject|project)\s*\.\s*)?(?:(?:findProperty|property)\s*\(\s*|)re"
                       R"re(providers\s*\.\s*gradleProperty\s*\(\s*|(?:properties|extra|ext)\s*\[\s*)["']([\w.\-]+)["'])re"));
    return GradleRegex::firstGroup(pattern, text);
}

std::optional<QString> lookupVariable(const QString &name, const GradleVariables &variables) {
    static const QStringList qualifiers{QStringLiteral("rootProject.ext."), QStringLiteral("rootProject."),
                                        QStringLiteral("project.ext."), QStringLiteral("project."),
                                        QStringLiteral("ext.")};
    const QString stripped = GradleText::stripPrefixes(name, qualifiers);
    if (auto value = variables.value(stripped))
        return value;
    if (const qsizetype dot = stripped.lastIndexOf(QLatin1Char('.')); dot >= 0)
        if (auto value = variables.value(stripped.mid(dot + 1)))
            return value;
    return variables.valueIgnoringCase(stripped);
}

std::optional<QString> firstNamedVariable(const GradleVariables &variables, const QStringList &names) {
    for (const QString &name : names)
        if (auto value = variables.value(name); value && !value->isEmpty())
            return value;
    for (const QString &name : names)
        if (auto value = variables.valueIgnoringCase(name); value && !value->isEmpty())
            return value;
    return std::nullopt;
}

FunctionTemplates collectFunctionTemplates(const QString &text) {
    static const QRegularExpression definition = GradleRegex::compile(QStringLiteral(
        R"re(\b(?:fun|def)\s+([A-Za-z_]\w*)\s*\(\s*(?:String\s+)?([A-Za-z_]\w*)\s*(?::\s*String\s*)?\))re"));
    FunctionTemplates templates;
    for (auto it = definition.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString function = match.captured(1), parameter = match.captured(2);
        if (function.isEmpty() || parameter.isEmpty())
            continue;
        const QString window = text.mid(match.capturedEnd(0), 600);
        const QRegularExpression use = GradleRegex::cached(QStringLiteral(R"re(["']([^"'\n]*\$\{?)re") +
                                                           QRegularExpression::escape(parameter) +
                                                           QStringLiteral(R"re(\}?[^"'\n]*)["'])re"));
        const std::optional<QString> body = GradleRegex::firstGroup(use, window);
        if (!body)
            continue;
        QString templateText = *body;
        templateText.replace(QStringLiteral("${") + parameter + QLatin1Char('}'), QLatin1Char('$') + parameter);
        templateText.replace(QLatin1Char('$') + parameter, parameterMark);
        templates.insert(function, templateText);
    }
    return templates;
}

std::optional<QString> functionCallValue(const QString &propertyName, const QString &text,
                                         const GradleVariables &variables, const FunctionTemplates &templates) {
    if (templates.isEmpty())
        return std::nullopt;
    const QRegularExpression callPattern = GradleRegex::cached(
        QStringLiteral("\\b") + propertyName + QStringLiteral(R"re(\s*=?\s*\(?\s*([A-Za-z_]\w*\(\s*["'][^"']*["']\s*\)))re"));
    static const QRegularExpression functionName = GradleRegex::compile(QStringLiteral(R"re(^([A-Za-z_]\w*))re"));
    static const QRegularExpression argument = GradleRegex::compile(QStringLiteral(R"re(\(\s*["']([^"']*)["'])re"));
    const std::optional<QString> call = GradleRegex::firstGroup(callPattern, text);
    if (!call)
        return std::nullopt;
    const std::optional<QString> function = GradleRegex::firstGroup(functionName, *call);
    const std::optional<QString> value = GradleRegex::firstGroup(argument, *call);
    if (!function || !value)
        return std::nullopt;
    const auto templateText = templates.constFind(*function);
    if (templateText == templates.cend())
        return std::nullopt;
    QString key = templateText.value();
    key.replace(parameterMark, *value);
    const std::optional<QString> found = variables.value(key);
    if (!found)
        return std::nullopt;
    const QString trimmed = TextRules::trimmed(*found, TrimSet::whitespace);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QString readVersionName(const QString &text, const GradleVariables &variables, const FunctionTemplates &templates) {
    // A literal counts only as the whole value: the start of a computed text ("1.0." + build, a
    // value continued on the next line) is no version.
    static const QList<QRegularExpression> literals = compiled({
        R"re(versionName\s+["']([^"']+)["'](?!\s*[+.])(?=[ \t]*(?:[\r\n;)}]|//|/\*|$)))re",
        R"re(versionName\s*=\s*["']([^"']+)["'](?!\s*[+.])(?=[ \t]*(?:[\r\n;)}]|//|/\*|$)))re",
    });
    static const QList<QRegularExpression> qualified = compiled({
        R"re(versionName\s+rootProject\.ext\.([A-Za-z_][\w]*))re",
        R"re(versionName\s*=\s*rootProject\.ext\.([A-Za-z_][\w]*))re",
        R"re(versionName\s+rootProject\.([A-Za-z_][\w]*))re",
        R"re(versionName\s*=\s*rootProject\.([A-Za-z_][\w]*))re",
        R"re(versionName\s+project\.([A-Za-z_][\w]*))re",
        R"re(versionName\s*=\s*project\.([A-Za-z_][\w]*))re",
    });
    // A name followed by arithmetic or a call is part of a computed value, which no variable holds.
    static const QList<QRegularExpression> bare = compiled({
        R"re(versionName\s+([A-Za-z_][\w]*)\b(?!\s*[-+*/%(]))re",
        R"re(versionName\s*=\s*([A-Za-z_][\w]*)\b(?!\s*[-+*/%(]))re",
        R"re(versionName\s*=?\s*["']\$\{([^}]+)\}["'])re",
        R"re(versionName\s*=?\s*["']\$(\w+)["'])re",
    });
    static const QRegularExpression catalog =
        GradleRegex::compile(QStringLiteral(R"re(versionName\s*=?\s*libs\.versions\.([A-Za-z0-9_.\-]+)\.get\(\))re"));

    if (auto value = functionCallValue(QStringLiteral("versionName"), text, variables, templates))
        return *value;
    for (const QRegularExpression &pattern : literals) {
        const std::optional<QString> literal = GradleRegex::firstGroup(pattern, text);
        if (literal && !literal->contains(QLatin1Char('$')))
            return *literal;
    }
    if (auto value = firstResolved(qualified, text, variables, QString(), false))
        return *value;
    if (auto value = firstResolved(bare, text, variables, QStringLiteral("versionName"), true))
        return *value;
    if (const std::optional<QString> key = GradleRegex::firstGroup(catalog, text)) {
        if (auto value = variables.value(*key))
            return *value;
        if (auto value = variables.value(QString(*key).remove(QLatin1Char('-'))))
            return *value;
    }
    // Values read through gradle.properties accessors resolve by the property's name.
    if (const auto property = propertyAccessName(QStringLiteral("versionName"), text))
        if (auto value = lookupVariable(*property, variables))
            return *value;
    return {};
}

QString readVersionCode(const QString &text, const GradleVariables &variables, const FunctionTemplates &templates) {
    // The number must be the whole value: "1" of "1 + major * 100", or of a value that the next
    // line goes on computing, is not the code.
    static const QList<QRegularExpression> literals = compiled({
        R"re(versionCode\s+(\d+)(?=[ \t]*(?:[\r\n;)}]|//|/\*|$)))re",
        R"re(versionCode\s*=\s*(\d+)(?=[ \t]*(?:[\r\n;)}]|//|/\*|$)))re",
        R"re(versionCode\s*=?\s*Integer\.parseInt\s*\(\s*["'](\d+)["']\s*\))re",
    });
    static const QList<QRegularExpression> qualified = compiled({
        R"re(versionCode\s+rootProject\.ext\.([A-Za-z_][\w]*))re",
        R"re(versionCode\s*=\s*rootProject\.ext\.([A-Za-z_][\w]*))re",
        R"re(versionCode\s+rootProject\.([A-Za-z_][\w]*))re",
        R"re(versionCode\s*=\s*rootProject\.([A-Za-z_][\w]*))re",
        R"re(versionCode\s+project\.([A-Za-z_][\w]*))re",
        R"re(versionCode\s*=\s*project\.([A-Za-z_][\w]*))re",
    });
    static const QList<QRegularExpression> bare = compiled({
        R"re(versionCode\s+([A-Za-z_][\w]*)\b(?!\s*[-+*/%(]))re",
        R"re(versionCode\s*=\s*([A-Za-z_][\w]*)\b(?!\s*[-+*/%(]))re",
        R"re(versionCode\s*=?\s*Integer\.parseInt\s*\(\s*(?:project\.)?([A-Za-z_][\w.]*)\s*\))re",
        R"re(versionCode\s*=?\s*([A-Za-z_][\w.]*)\.toInt\(\))re",
    });
    static const QRegularExpression catalog =
        GradleRegex::compile(QStringLiteral(R"re(versionCode\s*=?\s*libs\.versions\.([A-Za-z0-9_.\-]+)\.get\(\))re"));

    if (auto value = functionCallValue(QStringLiteral("versionCode"), text, variables, templates))
        return *value;
    for (const QRegularExpression &pattern : literals)
        if (auto literal = GradleRegex::firstGroup(pattern, text))
            return *literal;
    if (auto value = firstResolved(qualified, text, variables, QString(), false))
        return *value;
    if (auto value = firstResolved(bare, text, variables, QStringLiteral("versionCode"), false))
        return *value;
    if (const std::optional<QString> key = GradleRegex::firstGroup(catalog, text))
        if (auto value = variables.value(*key))
            return *value;
    if (const auto property = propertyAccessName(QStringLiteral("versionCode"), text))
        if (auto value = lookupVariable(*property, variables))
            return *value;
    return {};
}

ModuleVersions readVersions(GradleProjectFiles &files, const QString &moduleName, const QString &projectRoot,
                            const GradleVariables &variables) {
    const QDir module(GradleText::moduleFolder(projectRoot, moduleName)), root(projectRoot);
    const QStringList candidates{module.filePath(QStringLiteral("build.gradle")),
                                 module.filePath(QStringLiteral("build.gradle.kts")),
                                 root.filePath(QStringLiteral("build.gradle")),
                                 root.filePath(QStringLiteral("build.gradle.kts"))};
    // A value the module's own script sets but computes (a sum, a function of its own, a file it
    // reads) is unknown: no other file's value and no variable of a likely name stands in for it.
    ModuleVersions versions;
    bool nameComputed = false, codeComputed = false;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const std::optional<QString> raw = files.text(candidates[i]);
        if (!raw)
            continue;
        const QString text = moduleLevelText(*raw);
        const FunctionTemplates templates = collectFunctionTemplates(text);
        const bool moduleScript = i < 2;
        if (versions.name.isEmpty() && !nameComputed) {
            versions.name = readVersionName(text, variables, templates);
            nameComputed = moduleScript && versions.name.isEmpty() && setsVersion(QStringLiteral("versionName"), text);
        }
        if (versions.code.isEmpty() && !codeComputed) {
            versions.code = readVersionCode(text, variables, templates);
            codeComputed = moduleScript && versions.code.isEmpty() && setsVersion(QStringLiteral("versionCode"), text);
        }
        if ((!versions.name.isEmpty() || nameComputed) && (!versions.code.isEmpty() || codeComputed))
            break;
    }
    if (versions.name.isEmpty() && !nameComputed)
        versions.name = firstNamedVariable(variables, {QStringLiteral("VERSION_NAME"), QStringLiteral("versionName"),
                                                       QStringLiteral("APP_VERSION_NAME"), QStringLiteral("appVersionName"),
                                                       QStringLiteral("APP_VERSION"), QStringLiteral("app_version"),
                                                       QStringLiteral("version_name"), QStringLiteral("VER_NAME")})
                            .value_or(QString());
    if (versions.code.isEmpty() && !codeComputed)
        versions.code = firstNamedVariable(variables, {QStringLiteral("VERSION_CODE"), QStringLiteral("versionCode"),
                                                       QStringLiteral("APP_VERSION_CODE"), QStringLiteral("appVersionCode"),
                                                       QStringLiteral("version_code"), QStringLiteral("VER_CODE")})
                            .value_or(QString());
    versions.name = TextRules::trimmed(versions.name, TrimSet::whitespaceAndNewlines);
    versions.code = TextRules::trimmed(versions.code, TrimSet::whitespaceAndNewlines);
    if (const std::optional<qint64> number = TextRules::strictInteger(versions.code))
        versions.code = QString::number(*number);
    return versions;
}

ModuleVersions readVersions(const QString &moduleName, const QString &projectRoot) {
    GradleProjectFiles files;
    return readVersions(files, moduleName, projectRoot, moduleVariables(files, moduleName, projectRoot));
}

} // namespace AndroidProjectInspector
