#include "android/ToolVersions.h"

#include "android/GradleBlockReader.h"
#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "android/GradleVersionReader.h"
#include "android/JVMHint.h"
#include "android/ModuleVariables.h"
#include "android/PluginDeclarations.h"
#include "android/VersionCatalog.h"
#include "base/TextRules.h"

#include <QCoreApplication>

namespace AndroidProjectInspector {

namespace {

const QStringList buildScripts{QStringLiteral("build.gradle"), QStringLiteral("build.gradle.kts")};

// The value of a catalog version accessor ("libs.versions.compile.sdk.get()") from the variable
// table, where the catalog's keys stand as written and in camel case.
std::optional<QString> catalogAccessorValue(const QString &reference, const GradleVariables &variables) {
    static const QString prefix = QStringLiteral("libs.versions.");
    if (!reference.startsWith(prefix))
        return std::nullopt;
    QString alias = reference.mid(prefix.size());
    for (const QString &suffix : {QStringLiteral(".get()"), QStringLiteral(".get")})
        if (alias.endsWith(suffix))
            alias.chop(suffix.size());
    if (alias.isEmpty())
        return std::nullopt;
    for (const QString &key : {alias, QString(alias).replace(QLatin1Char('.'), QLatin1Char('-')),
                               QString(alias).replace(QLatin1Char('.'), QLatin1Char('_'))})
        if (auto value = variables.value(key))
            return value;
    return std::nullopt;
}

// The start of a setting of the module's own: not a member of another object ("lint.targetSdk",
// "testOptions.targetSdk"), except of the ones that are the module's ("defaultConfig.minSdk").
QString ownSettingPrefix() { return QStringLiteral(R"re((?:(?<![\w.])|(?<=defaultConfig\.)|(?<=android\.)))re"); }

// The version the key's first assignment gives: a whole literal in matching quotes, or a value
// read from the catalog by a libs.versions accessor. A value the script builds (a template with
// "${…}", quotes inside quotes, a sum) is not known, never the text up to its first quote.
QString quotedOrCatalog(const QString &key, const QString &text, const GradleVariables &variables) {
    const QRegularExpression assignment = GradleRegex::cached(
        ownSettingPrefix() + key +
        QStringLiteral(R"re(\b\s*=?\s*(?:(["'])([^"'$\r\n]*)\1(?=[ \t]*(?:[\r\n;)}]|//|/\*|$))|\(?\s*(libs\.versions\.[A-Za-z0-9_.\-]+?(?:\.get\(\))?)\b|()))re"));
    const QRegularExpressionMatch match = assignment.match(text);
    if (!match.hasMatch())
        return {};
    if (match.capturedStart(2) >= 0)
        return match.captured(2);
    if (match.capturedStart(3) >= 0)
        return catalogAccessorValue(match.captured(3), variables).value_or(QString());
    return {};
}

} // namespace

QString sdkLevel(const QStringList &keys, const QString &text, const GradleVariables &variables) {
    auto asLevel = [](const std::optional<QString> &value) {
        return value && TextRules::strictInteger(*value) ? value : std::nullopt;
    };
    for (const QString &key : keys) {
        const QRegularExpression literal =
            GradleRegex::cached(ownSettingPrefix() + key + QStringLiteral(R"re(\s*=?\s*(\d+)\b)re"));
        if (auto digits = GradleRegex::firstGroup(literal, text))
            return *digits;
        const QRegularExpression reference = GradleRegex::cached(
            ownSettingPrefix() + key +
            QStringLiteral(R"re(\s*=?\s*((?:rootProject|project|ext)\.[A-Za-z_][\w.]*|[A-Za-z_][\w.]*))re"));
        if (const std::optional<QString> name = GradleRegex::firstGroup(reference, text); name && *name != key) {
            if (auto value = asLevel(lookupVariable(*name, variables)))
                return *value;
            // A catalog accessor, the way most current projects share their SDK levels.
            if (auto value = asLevel(catalogAccessorValue(*name, variables)))
                return *value;
        }
        // A gradle.properties read: (property("minSdk") as String).toInt() and its kin.
        if (const auto property = propertyAccessName(key, text))
            if (auto value = asLevel(lookupVariable(*property, variables)))
                return *value;
    }
    return {};
}

ToolVersions toolVersions(GradleProjectFiles &files, const QString &root, const QString &moduleName) {
    const QString moduleFolder = GradleText::moduleFolder(root, moduleName);
    const QString moduleText = files.joined(moduleFolder, buildScripts);
    const QString rootText = files.joined(root, buildScripts);
    const QString settingsText =
        files.joined(root, {QStringLiteral("settings.gradle"), QStringLiteral("settings.gradle.kts")});
    const QString combined = moduleText + QLatin1Char('\n') + rootText + QLatin1Char('\n') + settingsText;
    const GradleVariables variables = moduleVariables(files, moduleName, root);
    // Module-wide values are read where the module declares them, not in a commented-out line or
    // one build type's or flavour's block.
    const QString moduleLevel = moduleLevelText(moduleText);
    // Lint and the test devices have SDK levels of their own; they are not the module's.
    const QString sdkText = withoutBlocks(
        moduleLevel, {QStringLiteral("lint"), QStringLiteral("lintOptions"), QStringLiteral("testOptions")});

    ToolVersions versions;
    versions.compileSdk =
        sdkLevel({QStringLiteral("compileSdkVersion"), QStringLiteral("compileSdk")}, sdkText, variables);
    versions.targetSdk = sdkLevel({QStringLiteral("targetSdkVersion"), QStringLiteral("targetSdk")}, sdkText, variables);
    versions.minSdk = sdkLevel({QStringLiteral("minSdkVersion"), QStringLiteral("minSdk")}, sdkText, variables);
    versions.buildTools = quotedOrCatalog(QStringLiteral("buildToolsVersion"), moduleLevel, variables);
    versions.ndk = quotedOrCatalog(QStringLiteral("ndkVersion"), moduleLevel, variables);
    versions.composeCompiler = quotedOrCatalog(QStringLiteral("kotlinCompilerExtensionVersion"), moduleLevel, variables);

    const JVMHint hint = jvmHint(files, root, moduleLevel, moduleLevelText(rootText), variables);
    versions.gradle = hint.gradleVersion.value_or(QString());
    if (hint.compileTarget)
        versions.javaTarget = QString::number(*hint.compileTarget);
    if (hint.requiredMajor && hint.source == QLatin1String("jvmToolchain"))
        versions.jvmToolchain = QString::number(*hint.requiredMajor);

    static const QRegularExpression jvmTargetForms[] = {
        GradleRegex::compile(QStringLiteral(R"re(jvmTarget\s*=?\s*\(?\s*(?:JavaVersion\.VERSION_|JvmTarget\.JVM_)([0-9_]+))re")),
        GradleRegex::compile(QStringLiteral(R"re(jvmTarget\.set\s*\(\s*JvmTarget\.JVM_([0-9_]+))re")),
        GradleRegex::compile(QStringLiteral(R"re(jvmTarget\s*=?\s*["']([0-9.]+)["'])re")),
    };
    for (const QRegularExpression &form : jvmTargetForms) {
        if (auto target = GradleRegex::firstGroup(form, moduleLevel)) {
            versions.kotlinJvmTarget = target->replace(QLatin1Char('_'), QLatin1Char('.'));
            break;
        }
    }

    const AndroidDependencyInspector::VersionCatalog catalog = AndroidDependencyInspector::readVersionCatalog(files, root);
    if (catalog.fault)
        versions.catalogFault = AndroidDependencyInspector::catalogFaultText(*catalog.fault);
    const QList<ProjectDependency> declarations =
        AndroidDependencyInspector::pluginDeclarations({{combined, std::nullopt}}, catalog);
    static const QRegularExpression variableReference = GradleRegex::compile(QStringLiteral(R"re(\$\{?([A-Za-z_][\w.]*)\}?)re"));
    for (const ProjectDependency &declaration : declarations) {
        QString version = declaration.version;
        if (version.contains(QLatin1Char('$')))
            if (const auto name = GradleRegex::firstGroup(variableReference, version))
                if (auto value = lookupVariable(*name, variables))
                    version = *value;
        const QString &name = declaration.name;
        const bool android = name.startsWith(QLatin1String("com.android."));
        const bool kotlinFamily = name.startsWith(QLatin1String("org.jetbrains.kotlin"));
        if (versions.androidGradlePlugin.isEmpty() && (android || name == QLatin1String("com.android.tools.build:gradle")))
            versions.androidGradlePlugin = version;
        else if (versions.kotlin.isEmpty() && ((kotlinFamily && !name.contains(QLatin1String("compose")))
                                               || name == QLatin1String("org.jetbrains.kotlin:kotlin-gradle-plugin")))
            versions.kotlin = version;
        else if (versions.ksp.isEmpty() && name.startsWith(QLatin1String("com.google.devtools.ksp")))
            versions.ksp = version;
        else if (versions.composeCompiler.isEmpty() && name == QLatin1String("org.jetbrains.kotlin.plugin.compose"))
            versions.composeCompiler = version + QStringLiteral(" (plugin)");
        else if (!version.isEmpty() && !android && !kotlinFamily)
            versions.entries.append({name, version, declaration.source});
    }

    if (versions.kotlin.isEmpty())
        versions.kotlin = variables.value(QStringLiteral("kotlin_version"))
                              .value_or(variables.value(QStringLiteral("kotlinVersion"))
                                            .value_or(catalog.versions.value(QStringLiteral("kotlin"))));
    if (versions.kotlin.isEmpty() && versions.composeCompiler.endsWith(QLatin1String("(plugin)"))) {
        QString compose = versions.composeCompiler;
        compose.chop(QStringLiteral(" (plugin)").size());
        versions.kotlin = compose + QCoreApplication::translate("ToolVersions", " (AGP 내장)");
    }
    if (versions.androidGradlePlugin.isEmpty())
        for (const char *key : {"agp", "android-gradle-plugin", "androidGradlePlugin"})
            if (versions.androidGradlePlugin.isEmpty())
                versions.androidGradlePlugin = catalog.versions.value(QString::fromLatin1(key));
    if (versions.ksp.isEmpty())
        versions.ksp = catalog.versions.value(QStringLiteral("ksp"));
    return versions;
}

ToolVersions toolVersions(const QString &root, const QString &moduleName) {
    GradleProjectFiles files;
    return toolVersions(files, root, moduleName);
}

} // namespace AndroidProjectInspector
