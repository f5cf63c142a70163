#include "android/BuildVariables.h"

#include "base/TextRules.h"

#include "android/GradleRegex.h"
#include "android/GradleText.h"

#include <QDir>
#include <QFileInfo>

namespace AndroidDependencyInspector {

namespace {

const QStringList fiveScopePrefixes{QStringLiteral("rootProject.ext."), QStringLiteral("rootProject."),
                                    QStringLiteral("project.ext."), QStringLiteral("project."), QStringLiteral("ext.")};
const QStringList sixScopePrefixes = fiveScopePrefixes + QStringList{QStringLiteral("extra.")};
const QString catalogVersionsPrefix = QStringLiteral("libs.versions.");

int braceDepth(QStringView text) { return int(text.count(QLatin1Char('{')) - text.count(QLatin1Char('}'))); }

void walkSources(const QString &folder, QStringList &found) {
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                                             QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().startsWith(QLatin1Char('.')))
            continue;
        if (entry.isDir()) {
            if (!entry.isSymLink())
                walkSources(entry.filePath(), found);
            continue;
        }
        static const QStringList extensions{QStringLiteral("kt"), QStringLiteral("groovy"), QStringLiteral("gradle"),
                                            QStringLiteral("kts")};
        if (extensions.contains(entry.suffix()))
            found << entry.filePath();
    }
}

} // namespace

std::optional<QString> variableValue(const QString &name, const GradleVariables &variables) {
    const QString stripped = GradleText::stripPrefixes(name, fiveScopePrefixes);
    if (auto value = variables.value(stripped))
        return value;
    if (const qsizetype dot = stripped.indexOf(QLatin1Char('.')); dot >= 0)
        return variables.value(stripped.mid(dot + 1));
    return std::nullopt;
}

QString substituteVariables(const QString &text, const GradleVariables &variables) {
    if (!text.contains(QLatin1Char('$')))
        return text;
    static const QRegularExpression reference =
        GradleRegex::compile(QStringLiteral(R"re(\$\{([^}]+)\}|\$([A-Za-z_][\w.]*))re"));
    QList<QRegularExpressionMatch> matches;
    for (auto it = reference.globalMatch(text); it.hasNext();)
        matches << it.next();
    QString result = text;
    for (auto it = matches.crbegin(); it != matches.crend(); ++it) {
        const QString name = it->capturedStart(1) >= 0 ? it->captured(1) : it->captured(2);
        if (const auto value = variableValue(name, variables))
            result.replace(it->capturedStart(0), it->capturedLength(0), *value);
    }
    return result;
}

std::optional<QString> catalogVersionAlias(const QString &name) {
    if (!name.startsWith(catalogVersionsPrefix))
        return std::nullopt;
    QString rest = name.mid(catalogVersionsPrefix.size());
    if (rest.endsWith(QLatin1String(".get()")))
        rest.chop(6);
    if (rest.endsWith(QLatin1String(".get")))
        rest.chop(4);
    if (rest.isEmpty())
        return std::nullopt;
    return rest;
}

QString assignmentPattern(const QString &name) {
    const QString n = QRegularExpression::escape(name);
    return QStringLiteral(R"re((?m)^([ \t]*(?:(?:ext|extra|rootProject\.ext|project\.ext)\.|def[ \t]+|val[ \t]+|const[ \t]+val[ \t]+|var[ \t]+)?(?:(?:)re") +
           n + QStringLiteral(R"re((?:[ \t]*:[ \t]*String)?|(?:ext|extra)\[[ \t]*["'])re") + n +
           QStringLiteral(R"re(["'][ \t]*\])[ \t]*=|set\([ \t]*["'])re") + n +
           QStringLiteral(R"re(["'][ \t]*,)[ \t]*(["']))([^"'\r\n]+)(["']))re");
}

std::optional<std::pair<QStringList, QString>> splitQualifiedName(const QString &name) {
    if (catalogVersionAlias(name))
        return std::nullopt;
    const QStringList parts = GradleText::stripPrefixes(name, sixScopePrefixes).split(QLatin1Char('.'));
    if (parts.size() < 2 || parts.contains(QString()))
        return std::nullopt;
    return std::pair{parts.mid(0, parts.size() - 1), parts.last()};
}

QStringList uniqueNonEmpty(const QStringList &list) {
    QStringList filtered;
    for (const QString &item : list)
        if (!item.isEmpty())
            filtered << item;
    return GradleText::uniqued(filtered);
}

QStringList variableNameCandidates(const QString &name) {
    static const QRegularExpression humps = GradleRegex::compile(QStringLiteral("([a-z0-9])([A-Z])"));
    const QString stripped =
        GradleText::stripPrefixes(name, sixScopePrefixes + QStringList{catalogVersionsPrefix});
    QStringList entries{stripped};
    if (const qsizetype dot = stripped.indexOf(QLatin1Char('.')); dot >= 0)
        entries << stripped.mid(dot + 1);
    QStringList candidates = entries;
    for (const QString &entry : entries) {
        const QString dashed = QString(entry).replace(humps, QStringLiteral("\\1-\\2")).toLower();
        if (dashed != entry)
            candidates << dashed;
        const QString underscored = QString(entry).replace(QLatin1Char('-'), QLatin1Char('_'));
        if (underscored != entry)
            candidates << underscored;
    }
    return uniqueNonEmpty(candidates);
}

QStringList buildSrcSourceFiles(const QString &root) {
    const QString base = QDir(root).filePath(QStringLiteral("buildSrc/src/main"));
    QStringList files;
    for (const char *name : {"java/Versions.kt", "kotlin/Versions.kt", "groovy/Versions.groovy"}) {
        const QString path = QDir(base).filePath(QString::fromLatin1(name));
        if (QFileInfo::exists(path))
            files << path;
    }
    QStringList walked;
    walkSources(base, walked);
    const QString resolvedBase = QFileInfo(base).canonicalFilePath();
    for (const QString &path : walked) {
        QString item = path;
        const QString resolved = QFileInfo(path).canonicalFilePath();
        if (!resolvedBase.isEmpty() && !resolved.isEmpty() && resolved.startsWith(resolvedBase + QLatin1Char('/')))
            item = QDir(base).filePath(resolved.mid(resolvedBase.size() + 1));
        if (!files.contains(item))
            files << item;
    }
    return files;
}

std::optional<qsizetype> closingBraceOffset(const QString &text, qsizetype start) {
    int depth = 1;
    for (qsizetype i = std::max<qsizetype>(start, 0); i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{')) {
            ++depth;
        } else if (text[i] == QLatin1Char('}')) {
            if (depth == 1)
                return i;
            --depth;
        }
    }
    return std::nullopt;
}

std::optional<QString> constantInTypeBodies(const QStringList &qualifiers, const QString &name, const QString &text) {
    struct Range {
        qsizetype start, end;
    };
    QList<Range> ranges{{0, text.size()}};
    for (const QString &qualifier : qualifiers) {
        const QRegularExpression declaration =
            GradleRegex::cached(QStringLiteral(R"re(\b(?:object|class|interface)[ \t]+)re") +
                                QRegularExpression::escape(qualifier) + QStringLiteral(R"re(\b[^{};]*\{)re"));
        QList<Range> inner;
        for (const Range &range : ranges) {
            const QString slice = text.mid(range.start, range.end - range.start);
            for (auto it = declaration.globalMatch(slice); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                if (braceDepth(QStringView(slice).left(m.capturedStart(0))) != 0)
                    continue;
                const qsizetype bodyStart = range.start + m.capturedEnd(0);
                const std::optional<qsizetype> close = closingBraceOffset(text, bodyStart);
                if (!close)
                    continue;
                inner.append({bodyStart, *close});
            }
        }
        if (inner.isEmpty())
            return std::nullopt;
        ranges = inner;
    }
    const QRegularExpression assignment = GradleRegex::cached(assignmentPattern(name));
    for (const Range &range : ranges) {
        const QString slice = text.mid(range.start, range.end - range.start);
        for (auto it = assignment.globalMatch(slice); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (braceDepth(QStringView(slice).left(m.capturedStart(0))) == 0)
                return m.captured(3);
        }
    }
    return std::nullopt;
}

std::optional<GradleDeclarationSite> findVariableDeclaration(GradleProjectFiles &files, const QString &name,
                                                             const QString &moduleFolder,
                                                             const std::optional<QString> &root) {
    if (const std::optional<QString> alias = catalogVersionAlias(name)) {
        if (!root)
            return std::nullopt;
        const VersionCatalog &catalog = readVersionCatalog(files, *root);
        const QStringList candidates = GradleText::uniqued({QString(*alias).replace(QLatin1Char('.'), QLatin1Char('-')),
                                                            QString(*alias).replace(QLatin1Char('.'), QLatin1Char('_')),
                                                            *alias});
        // Only a version written as a string is one the rewrite can change in place.
        for (const QString &candidate : candidates) {
            const QString current = catalog.versions.value(candidate);
            if (catalog.versionSpots.contains(candidate) && !current.isEmpty())
                return GradleDeclarationSite{GradleDeclarationSite::CatalogVersion{catalog.path, candidate, current}};
        }
        return std::nullopt;
    }

    QStringList sources;
    if (root) {
        const QString rootPath = *root;
        sources << files.listing(QStringLiteral("buildSrc:") + rootPath, [&rootPath] { return buildSrcSourceFiles(rootPath); });
        sources << QDir(rootPath).filePath(QStringLiteral("build.gradle.kts"))
                << QDir(rootPath).filePath(QStringLiteral("build.gradle"));
    }
    sources << QDir(moduleFolder).filePath(QStringLiteral("build.gradle.kts"))
            << QDir(moduleFolder).filePath(QStringLiteral("build.gradle"));

    if (const auto qualified = splitQualifiedName(name)) {
        for (const QString &path : sources) {
            const std::optional<QString> text = files.text(path);
            if (!text)
                continue;
            if (auto value = constantInTypeBodies(qualified->first, qualified->second, *text))
                return GradleDeclarationSite{GradleDeclarationSite::Property{path, qualified->second, *value}};
        }
        return std::nullopt;
    }

    const QStringList candidates = variableNameCandidates(name);
    if (candidates.isEmpty())
        return std::nullopt;
    for (const QString &path : sources) {
        const std::optional<QString> text = files.text(path);
        if (!text)
            continue;
        for (const QString &candidate : candidates) {
            const QRegularExpressionMatch m = GradleRegex::cached(assignmentPattern(candidate)).match(*text);
            if (m.hasMatch())
                return GradleDeclarationSite{GradleDeclarationSite::Property{path, candidate, m.captured(3)}};
        }
    }
    if (root) {
        const QString propertiesPath = QDir(*root).filePath(QStringLiteral("gradle.properties"));
        const std::optional<QString> text = files.text(propertiesPath);
        const std::optional<QList<JavaProperties::Entry>> entries = text ? JavaProperties::read(*text) : std::nullopt;
        // The value Gradle takes is the last one written for the name.
        for (const QString &candidate : entries ? candidates : QStringList())
            if (const JavaProperties::Entry *entry = JavaProperties::last(*entries, candidate))
                return GradleDeclarationSite{GradleDeclarationSite::Property{
                    propertiesPath, candidate, propertyVersion(*entry).text}};
    }
    return std::nullopt;
}

std::optional<GradleDeclarationSite> findVariableDeclaration(const QString &name, const QString &moduleFolder,
                                                             const std::optional<QString> &root) {
    GradleProjectFiles files;
    return findVariableDeclaration(files, name, moduleFolder, root);
}

PropertyVersion propertyVersion(const JavaProperties::Entry &entry) {
    const QString &value = entry.value;
    const QStringView blanksCut = TextRules::trimmed(QStringView(value), TextRules::TrimSet::spacesAndTabs);
    qsizetype begin = blanksCut.isEmpty() ? 0 : blanksCut.data() - value.constData();
    qsizetype end = begin + blanksCut.size();
    const auto isQuote = [](QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); };
    while (begin < end && isQuote(value[begin]))
        ++begin;
    while (end > begin && isQuote(value[end - 1]))
        --end;
    PropertyVersion version{value.mid(begin, end - begin), std::nullopt};
    if (entry.verbatim)
        version.range = TextRange{entry.valueStart + begin, end - begin};
    return version;
}

bool isSharedVersionReference(const QString &name, const VersionCatalog &catalog) {
    if (catalogVersionAlias(name) || splitQualifiedName(name))
        return true;
    const QString stripped = GradleText::stripPrefixes(name, sixScopePrefixes);
    for (auto it = catalog.versions.cbegin(); it != catalog.versions.cend(); ++it)
        if (stripped == it.key() || stripped == GradleText::camelCaseKey(it.key()))
            return true;
    return false;
}

} // namespace AndroidDependencyInspector
