#include "android/GradleProjectDiscovery.h"

#include "android/GradleBlockReader.h"
#include "android/GradleFlavors.h"
#include "android/GradleRegex.h"
#include "android/GradleText.h"

#include <QDir>
#include <QFileInfo>

namespace AndroidProjectInspector {

namespace {

bool exists(const QDir &folder, const QString &name) {
    // Any kind of entry counts, a dangling link included.
    const QFileInfo info(folder.filePath(name));
    return info.exists() || info.isSymLink();
}

QStringList visibleChildren(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

// The quoted names inside each include(…) argument list, and inside a Groovy include statement
// continued over lines after a trailing comma. Settings scripts commonly list one project per
// line inside one include(…) call.
QStringList includeArgumentNames(const QString &settingsText) {
    static const QRegularExpression keyword = GradleRegex::compile(QStringLiteral(R"re(\binclude\b(?![\w$]))re"));
    static const QRegularExpression quoted = GradleRegex::compile(QStringLiteral(R"re(["']:?([^"'\n]+)["'])re"));
    const QString text = stripComments(settingsText);
    QStringList names;
    for (auto it = keyword.globalMatch(text); it.hasNext();) {
        qsizetype k = it.next().capturedEnd(0);
        while (k < text.size() && (text[k] == QLatin1Char(' ') || text[k] == QLatin1Char('\t')))
            ++k;
        qsizetype end = k;
        if (k < text.size() && text[k] == QLatin1Char('(')) {
            int depth = 0;
            for (; end < text.size(); ++end) {
                if (text[end] == QLatin1Char('('))
                    ++depth;
                else if (text[end] == QLatin1Char(')') && --depth == 0)
                    break;
            }
        } else {
            for (; end < text.size(); ++end) {
                if (text[end] != QLatin1Char('\n'))
                    continue;
                const QString sofar = text.mid(k, end - k).trimmed();
                if (!sofar.endsWith(QLatin1Char(',')))
                    break;
            }
        }
        for (QString name : GradleRegex::allGroups(quoted, text.mid(k, end - k))) {
            name = GradleText::trimColons(name);
            if (!name.isEmpty())
                names << name;
        }
    }
    return names;
}

struct PluginMarks {
    bool application = false;
    bool library = false;
};

// Which kind of Android module a script builds. Projects apply the plugins by id, by catalog
// alias (libs.plugins.android.application) or through convention plugins named after them
// (…android.library), so the marks are looked for in all three spellings.
PluginMarks pluginMarks(const QString &script) {
    static const QRegularExpression reference = GradleRegex::compile(QStringLiteral(
        R"re((?:\bid\s*\(?\s*["']([\w.\-]+)["']|\balias\s*\(\s*libs\.plugins\.([\w.]+)\s*\)|\bapply\s+plugin\s*:\s*["']([\w.\-]+)["']))re"));
    const QString text = stripComments(script);
    PluginMarks marks;
    marks.application = text.contains(QLatin1String("com.android.application"));
    marks.library = text.contains(QLatin1String("com.android.library"));
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString id = m.captured(1) + m.captured(2) + m.captured(3);
        id = id.toLower().replace(QLatin1Char('-'), QLatin1Char('.')).replace(QLatin1Char('_'), QLatin1Char('.'));
        if (id.contains(QLatin1String("android.application")))
            marks.application = true;
        else if (id.contains(QLatin1String("android.library")) || id.contains(QLatin1String("android.dynamic.feature")) ||
                 id.contains(QLatin1String("android.test")))
            marks.library = true;
    }
    return marks;
}

} // namespace

bool hasBuildScript(const QString &folder) {
    const QDir dir(folder);
    return exists(dir, QStringLiteral("build.gradle")) || exists(dir, QStringLiteral("build.gradle.kts"));
}

std::optional<QString> findGradleRoot(const QString &chosen) {
    QString resolved = QFileInfo(chosen).canonicalFilePath();
    if (resolved.isEmpty())
        resolved = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    const QFileInfo info(resolved);
    QString current = info.exists() && !info.isDir() ? info.absolutePath() : resolved;
    for (int examined = 0; examined < 8; ++examined) {
        const QDir folder(current);
        if (exists(folder, QStringLiteral("settings.gradle")) || exists(folder, QStringLiteral("settings.gradle.kts")))
            return current;
        if (exists(folder, QStringLiteral("gradlew")) && hasBuildScript(current))
            return current;
        for (const QString &child : visibleChildren(current)) {
            if (child.startsWith(QLatin1Char('.')))
                continue;
            const QString childPath = folder.filePath(child);
            if (!QFileInfo(childPath).isDir())
                continue;
            const QDir childDir(childPath);
            if (exists(childDir, QStringLiteral("settings.gradle")) ||
                exists(childDir, QStringLiteral("settings.gradle.kts")))
                return childPath;
        }
        const QString parent = QFileInfo(current).absolutePath();
        if (parent == current || current == QStringLiteral("/"))
            return std::nullopt;
        current = parent;
    }
    return std::nullopt;
}

QStringList parseIncludes(const QString &text) {
    static const QRegularExpression callForm = GradleRegex::compile(QStringLiteral(R"re(include\s*\(?\s*['"]:?([^'"]+)['"])re"));
    static const QRegularExpression spaceForm = GradleRegex::compile(QStringLiteral(R"re(include\s+['"]:?([^'"]+)['"])re"));
    static const QRegularExpression colonName = GradleRegex::compile(QStringLiteral(R"re(:([A-Za-z0-9_.\-]+))re"));
    QStringList names;
    for (const QRegularExpression *pattern : {&callForm, &spaceForm})
        for (const QString &group : GradleRegex::allGroups(*pattern, text))
            if (const QString name = GradleText::trimColons(group); !name.isEmpty())
                names << name;
    for (const QString &line : GradleText::splitLines(text))
        if (line.contains(QLatin1String("include")))
            names << GradleRegex::allGroups(colonName, line);
    names << includeArgumentNames(text);
    return GradleText::uniqued(names);
}

bool isApplicationModule(GradleProjectFiles &files, const QString &folder) {
    const QDir dir(folder);
    PluginMarks marks;
    for (const char *name : {"build.gradle", "build.gradle.kts"}) {
        const std::optional<QString> text = files.text(dir.filePath(QString::fromLatin1(name)));
        if (!text)
            continue;
        const PluginMarks found = pluginMarks(*text);
        marks.application |= found.application;
        marks.library |= found.library;
    }
    if (marks.application)
        return true;
    return QFileInfo::exists(dir.filePath(QStringLiteral("src/main/AndroidManifest.xml"))) && hasBuildScript(folder) &&
           !marks.library;
}

bool isApplicationModule(const QString &folder) {
    GradleProjectFiles files;
    return isApplicationModule(files, folder);
}

QStringList listModules(GradleProjectFiles &files, const QString &root) {
    const QDir rootDir(root);
    QStringList candidates;
    for (const char *name : {"settings.gradle", "settings.gradle.kts"})
        if (const std::optional<QString> text = files.text(rootDir.filePath(QString::fromLatin1(name))))
            candidates << parseIncludes(*text);
    if (candidates.isEmpty()) {
        for (const QString &child : visibleChildren(root)) {
            if (child.startsWith(QLatin1Char('.')) || child == QLatin1String("gradle") || child == QLatin1String("build") ||
                child == QLatin1String("buildSrc"))
                continue;
            if (QFileInfo(rootDir.filePath(child)).isDir())
                candidates << child;
        }
    }
    QStringList modules;
    for (const QString &candidate : candidates) {
        // Project paths name folders with ":"; a name that walks the file system is no project.
        const QStringList parts = GradleText::trimColons(candidate).split(QLatin1Char(':'));
        if (candidate.contains(QLatin1Char('/')) || candidate.contains(QLatin1Char('\\')) ||
            parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral(".")))
            continue;
        if (!isApplicationModule(files, GradleText::moduleFolder(root, candidate)))
            continue;
        modules << (candidate.startsWith(QLatin1Char(':')) ? candidate.mid(1) : candidate);
    }
    sortModuleNames(modules);
    return modules;
}

QStringList listModules(const QString &root) {
    GradleProjectFiles files;
    return listModules(files, root);
}

std::optional<DiscoverResult> discover(const QString &chosen) {
    const std::optional<QString> root = findGradleRoot(chosen);
    if (!root)
        return std::nullopt;
    DiscoverResult result;
    result.root = *root;
    result.modules = listModules(*root);
    if (result.modules.isEmpty())
        result.modules = {QStringLiteral("app")};
    result.usesWrapper = exists(QDir(*root), QStringLiteral("gradlew"));
    return result;
}

} // namespace AndroidProjectInspector
