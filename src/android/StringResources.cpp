#include "android/StringResources.h"

#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "base/TextRules.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace AndroidProjectInspector {

namespace {

QString resourceFolder(const QString &moduleFolder, const QString &sourceSet) {
    return QDir(moduleFolder).filePath(QStringLiteral("src/") + sourceSet + QStringLiteral("/res"));
}

QStringList folderEntries(GradleProjectFiles &files, const QString &folder, QDir::Filters filters,
                          const QStringList &nameFilters = {}) {
    return files.listing(folder + QLatin1Char('|') + QString::number(int(filters)) + nameFilters.join(QLatin1Char(',')),
                         [&] { return QDir(folder).entryList(nameFilters, filters, QDir::Name); });
}

// The values folders of one source set: the default one first, then the qualified ones by name.
QStringList valuesFolders(GradleProjectFiles &files, const QString &moduleFolder, const QString &sourceSet) {
    QStringList folders;
    for (const QString &folder : folderEntries(files, resourceFolder(moduleFolder, sourceSet),
                                               QDir::Dirs | QDir::NoDotAndDotDot))
        if (folder == QLatin1String("values") || folder.startsWith(QLatin1String("values-")))
            folders << folder;
    std::stable_sort(folders.begin(), folders.end(),
                     [](const QString &a, const QString &b) { return a == QLatin1String("values") && b != a; });
    return folders;
}

} // namespace

QStringList resourceSourceSets(GradleProjectFiles &files, const QString &moduleFolder) {
    QStringList sets;
    for (const QString &set :
         folderEntries(files, QDir(moduleFolder).filePath(QStringLiteral("src")), QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo(resourceFolder(moduleFolder, set)).isDir())
            sets << set;
    if (sets.removeAll(QStringLiteral("main")) > 0)
        sets.prepend(QStringLiteral("main"));
    return sets;
}

QHash<QString, QString> valuesFolderStrings(GradleProjectFiles &files, const QString &moduleFolder,
                                            const QString &sourceSet, const QString &valuesFolder) {
    static const QRegularExpression string = GradleRegex::compile(
        QStringLiteral(R"re(<string\s+name\s*=\s*["']([^"']+)["'][^>]*>([^<]*)</string>)re"));
    const QString folder = QDir(resourceFolder(moduleFolder, sourceSet)).filePath(valuesFolder);
    QStringList names = folderEntries(files, folder, QDir::Files, {QStringLiteral("*.xml")});
    if (names.removeAll(QStringLiteral("strings.xml")) > 0)
        names.prepend(QStringLiteral("strings.xml"));
    QHash<QString, QString> strings;
    for (const QString &name : names) {
        const std::optional<QString> text = files.text(QDir(folder).filePath(name));
        if (!text)
            continue;
        for (auto it = string.globalMatch(*text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (!strings.contains(m.captured(1)))
                strings.insert(m.captured(1),
                               TextRules::trimmed(m.captured(2), TextRules::TrimSet::whitespaceAndNewlines));
        }
    }
    return strings;
}

std::optional<QString> stringInAnyValuesFolder(GradleProjectFiles &files, const QString &moduleFolder,
                                               const QString &name) {
    for (const QString &set : resourceSourceSets(files, moduleFolder))
        for (const QString &folder : valuesFolders(files, moduleFolder, set)) {
            const QHash<QString, QString> strings = valuesFolderStrings(files, moduleFolder, set, folder);
            const auto found = strings.constFind(name);
            if (found == strings.cend())
                continue;
            // A reference is followed within the same folder, where a translation keeps its own.
            if (auto value = followStringReferences(*found, [&](const QString &other) -> std::optional<QString> {
                    const auto it = strings.constFind(other);
                    return it == strings.cend() ? std::nullopt : std::optional<QString>(*it);
                }))
                return value;
        }
    return std::nullopt;
}

std::optional<QString> followStringReferences(const QString &value,
                                              const std::function<std::optional<QString>(const QString &)> &lookup) {
    static const QRegularExpression reference = GradleRegex::compile(QStringLiteral(R"re(^@string/([A-Za-z0-9_.]+)$)re"));
    QString current = value;
    // aapt follows chains; a handful of steps covers real ones and ends a loop.
    for (int step = 0; step < 8; ++step) {
        const auto name = GradleRegex::firstGroup(reference, current);
        if (!name)
            return current;
        const auto next = lookup(*name);
        if (!next)
            return std::nullopt;
        current = *next;
    }
    return std::nullopt;
}

} // namespace AndroidProjectInspector
