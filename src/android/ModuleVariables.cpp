#include "android/ModuleVariables.h"

#include "android/GradleBlockReader.h"
#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "base/TextRules.h"
#include "platform/JavaProperties.h"

#include <QDir>

namespace AndroidProjectInspector {

namespace {

using TextRules::TrimSet;

// A value in matching quotes, longer than one character, loses them.
QString unquoted(const QString &value) {
    if (value.size() > 1
        && ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            || (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))))
        return value.mid(1, value.size() - 2);
    return value;
}

bool isReservedName(const QString &name) {
    static const QStringList reserved{QStringLiteral("applicationId"), QStringLiteral("namespace"),
                                      QStringLiteral("compileSdk"), QStringLiteral("targetSdk"),
                                      QStringLiteral("minSdk")};
    return reserved.contains(name);
}

} // namespace

void assignmentVariables(const QString &text, GradleVariables &table) {
    // Only a value written whole is the variable's: "1" of "1 + offset" or of a line that goes on
    // with "+ …" is not.
    static const QRegularExpression quoted = GradleRegex::compile(QStringLiteral(
        R"re((?:^|\n)\s*(?:def\s+|val\s+|const\s+val\s+)?([A-Za-z_][\w]*)\s*=\s*["']([^"']+)["'](?=[ \t]*(?:[\r\n;}]|//|/\*|$)))re"));
    static const QRegularExpression digits = GradleRegex::compile(QStringLiteral(
        R"re((?:^|\n)\s*(?:def\s+|val\s+|const\s+val\s+)?([A-Za-z_][\w]*)\s*=\s*(\d+)(?=[ \t]*(?:[\r\n;}]|//|/\*|$)))re"));
    for (const QRegularExpression *pattern : {&quoted, &digits}) {
        for (auto it = pattern->globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (!isReservedName(m.captured(1)))
                table.set(m.captured(1), m.captured(2));
        }
    }
}

void extVariables(const QString &text, GradleVariables &table) {
    static const QRegularExpression dotted = GradleRegex::compile(
        QStringLiteral(R"re((?:ext|extra)\s*\.\s*([A-Za-z_][\w]*)\s*=\s*["']([^"']+)["'])re"));
    static const QRegularExpression indexed = GradleRegex::compile(
        QStringLiteral(R"re((?:ext|extra)\s*\[\s*["']([^"']+)["']\s*\]\s*=\s*["']([^"']+)["'])re"));
    static const QRegularExpression block =
        GradleRegex::compile(QStringLiteral(R"re(\bext\s*\{([^{}]*(?:\{[^{}]*\}[^{}]*)*)\})re"));
    for (const QRegularExpression *pattern : {&dotted, &indexed})
        for (auto it = pattern->globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            table.set(m.captured(1), m.captured(2));
        }
    for (auto it = block.globalMatch(text); it.hasNext();)
        assignmentVariables(it.next().captured(1), table);
}

GradleVariables propertiesVariables(GradleProjectFiles &files, const QString &root) {
    GradleVariables table;
    const QDir dir(root);
    for (const char *name : {"gradle.properties", "version.properties", "versions.properties", "app/version.properties",
                             "config.properties"}) {
        const std::optional<QString> text = files.text(dir.filePath(QString::fromLatin1(name)));
        if (!text)
            continue;
        const std::optional<QList<JavaProperties::Entry>> entries = JavaProperties::read(*text);
        if (!entries)
            continue;
        // Gradle keeps what follows the separator whole; as a version a value is taken without
        // the blanks around it or the quotes a hand may have put around it.
        for (const JavaProperties::Entry &entry : *entries)
            if (!entry.key.isEmpty())
                table.set(entry.key, unquoted(TextRules::trimmed(entry.value, TrimSet::spacesAndTabs)));
    }
    return table;
}

void catalogVersionVariables(const AndroidDependencyInspector::VersionCatalog &catalog, GradleVariables &table) {
    for (const QString &key : catalog.versionOrder) {
        const QString value = catalog.versions.value(key);
        table.set(key, value);
        table.set(GradleText::camelCaseKey(key), value);
    }
}

GradleVariables moduleVariables(GradleProjectFiles &files, const QString &moduleName, const QString &root) {
    GradleVariables table = propertiesVariables(files, root);
    const QString module = GradleText::moduleFolder(root, moduleName);
    const QDir rootDir(root), moduleDir(module);
    const QStringList scripts{
        moduleDir.filePath(QStringLiteral("build.gradle")),
        moduleDir.filePath(QStringLiteral("build.gradle.kts")),
        rootDir.filePath(QStringLiteral("build.gradle")),
        rootDir.filePath(QStringLiteral("build.gradle.kts")),
        rootDir.filePath(QStringLiteral("buildSrc/src/main/groovy/Versions.groovy")),
        rootDir.filePath(QStringLiteral("buildSrc/src/main/kotlin/Versions.kt")),
        rootDir.filePath(QStringLiteral("buildSrc/src/main/java/Versions.kt")),
    };
    for (qsizetype i = 0; i < scripts.size(); ++i) {
        const std::optional<QString> text = files.text(scripts[i]);
        if (!text)
            continue;
        extVariables(*text, table);
        // In a build script only what stands outside every block is a variable of the module: a
        // "versionCode = 1" in a flavour's block is that flavour's setting. The Versions files
        // keep their constants inside objects.
        const bool buildScript = i < 4;
        assignmentVariables(buildScript ? topLevelText(stripComments(*text)) : *text, table);
    }
    catalogVersionVariables(AndroidDependencyInspector::readVersionCatalog(files, root), table);
    return table;
}

GradleVariables moduleVariables(const QString &moduleName, const QString &root) {
    GradleProjectFiles files;
    return moduleVariables(files, moduleName, root);
}

} // namespace AndroidProjectInspector
