#include "android/VersionCatalog.h"

#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "base/TextRules.h"

#include <QDir>

namespace AndroidDependencyInspector {

namespace {

using TextRules::TrimSet;

// TOML writes strings in double quotes or, as literal strings, in single quotes; catalogs use
// both. Group 1 holds a double-quoted value, group 2 a single-quoted one.
QString quotedValue(const QString &key) {
    return key + QStringLiteral(R"re(\s*=\s*(?:"([^"]+)"|'([^']+)'))re");
}

std::optional<QString> firstQuoted(const QRegularExpression &pattern, const QString &text) {
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2);
}

const QRegularExpression &versionRefPattern() {
    static const QRegularExpression pattern = GradleRegex::compile(quotedValue(QStringLiteral(R"re(version\.ref)re")));
    return pattern;
}

} // namespace

QString catalogEntryVersion(const QString &entryText, const QHash<QString, QString> &versions) {
    static const QRegularExpression plain = GradleRegex::compile(quotedValue(QStringLiteral(R"re(version)re")));
    static const QRegularExpression rich = GradleRegex::compile(
        quotedValue(QStringLiteral(R"re(version\s*=\s*\{[^}]*(?:strictly|require|prefer))re")));
    if (const auto ref = firstQuoted(versionRefPattern(), entryText)) {
        if (auto it = versions.constFind(*ref); it != versions.cend())
            return it.value();
        return QStringLiteral("ref: ") + *ref;
    }
    if (const auto version = firstQuoted(plain, entryText))
        return *version;
    if (const auto version = firstQuoted(rich, entryText))
        return *version;
    return {};
}

std::optional<CatalogLibrary> catalogLibraryEntry(const QString &value, const QHash<QString, QString> &versions) {
    if (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))) {
        const QStringList pieces = GradleText::trimQuotes(value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (pieces.size() < 2)
            return std::nullopt;
        return CatalogLibrary{pieces[0] + QLatin1Char(':') + pieces[1], pieces.size() >= 3 ? pieces[2] : QString()};
    }
    static const QRegularExpression modulePattern = GradleRegex::compile(quotedValue(QStringLiteral("module")));
    static const QRegularExpression groupPattern = GradleRegex::compile(quotedValue(QStringLiteral("group")));
    static const QRegularExpression namePattern = GradleRegex::compile(quotedValue(QStringLiteral("name")));
    QString module = firstQuoted(modulePattern, value).value_or(QString());
    if (module.isEmpty()) {
        const QString group = firstQuoted(groupPattern, value).value_or(QString());
        const QString name = firstQuoted(namePattern, value).value_or(QString());
        if (!group.isEmpty() && !name.isEmpty())
            module = group + QLatin1Char(':') + name;
    }
    if (module.isEmpty())
        return std::nullopt;
    return CatalogLibrary{module, catalogEntryVersion(value, versions)};
}

VersionCatalog parseVersionCatalog(const QString &text, const QString &path) {
    static const QRegularExpression quotedVersion = GradleRegex::compile(QStringLiteral(R"re(^\s*["']([^"']*)["'])re"));
    static const QRegularExpression pluginId = GradleRegex::compile(quotedValue(QStringLiteral("id")));
    VersionCatalog catalog;
    catalog.path = path;
    QString table;
    for (const QString &rawLine : GradleText::splitLines(text)) {
        const QString line = TextRules::trimmed(rawLine, TrimSet::whitespace);
        if (line.startsWith(QLatin1Char('['))) {
            table = line;
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        QString key = TextRules::trimmed(line.left(equals), TrimSet::whitespace);
        key.remove(QLatin1Char('"'));
        // A key in single quotes is a TOML literal key: the quotes are not part of it.
        if (key.size() > 1 && key.startsWith(QLatin1Char('\'')) && key.endsWith(QLatin1Char('\'')))
            key = key.mid(1, key.size() - 2);
        const QString value = TextRules::trimmed(line.mid(equals + 1), TrimSet::whitespace);
        if (table == QLatin1String("[versions]")) {
            const auto quoted = GradleRegex::firstGroup(quotedVersion, value);
            catalog.versions.insert(key, quoted ? *quoted : GradleText::trimQuotes(value));
        } else if (table == QLatin1String("[libraries]")) {
            const std::optional<CatalogLibrary> library = catalogLibraryEntry(value, catalog.versions);
            if (!library)
                continue;
            catalog.libraries.insert(key, *library);
            if (const auto ref = firstQuoted(versionRefPattern(), value))
                catalog.libraryVersionRefs.insert(key, *ref);
        } else if (table == QLatin1String("[plugins]")) {
            const QString id = firstQuoted(pluginId, value).value_or(QString());
            if (id.isEmpty())
                continue;
            catalog.plugins.insert(key, CatalogPlugin{id, catalogEntryVersion(value, catalog.versions)});
            if (const auto ref = firstQuoted(versionRefPattern(), value))
                catalog.pluginVersionRefs.insert(key, *ref);
        }
    }
    return catalog;
}

VersionCatalog readVersionCatalog(GradleProjectFiles &files, const QString &root) {
    const QString path = QDir(root).filePath(QStringLiteral("gradle/libs.versions.toml"));
    const std::optional<QString> text = files.text(path);
    if (!text)
        return {};
    return parseVersionCatalog(*text, path);
}

VersionCatalog readVersionCatalog(const QString &root) {
    GradleProjectFiles files;
    return readVersionCatalog(files, root);
}

std::optional<GradleDeclarationSite> VersionCatalog::declarationSite(const QString &alias,
                                                                     const std::optional<QString> &versionRef,
                                                                     const QString &version) const {
    if (path.isEmpty())
        return std::nullopt;
    if (versionRef) {
        const QString current = versions.value(*versionRef);
        if (current.isEmpty())
            return std::nullopt;
        return GradleDeclarationSite{GradleDeclarationSite::CatalogVersion{path, *versionRef, current}};
    }
    if (version.isEmpty() || version.startsWith(QLatin1String("ref:")))
        return std::nullopt;
    return GradleDeclarationSite{GradleDeclarationSite::CatalogAlias{path, alias, version}};
}

std::optional<TextRange> tomlSectionRange(const QString &text, const QString &name) {
    const QRegularExpression header = GradleRegex::cached(QStringLiteral(R"re((?m)^[ \t]*\[)re") +
                                                          QRegularExpression::escape(name) +
                                                          QStringLiteral(R"re(\][ \t]*$)re"));
    static const QRegularExpression nextTable = GradleRegex::compile(QStringLiteral(R"re((?m)^[ \t]*\[)re"));
    const QRegularExpressionMatch match = header.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const qsizetype start = match.capturedEnd(0);
    const QRegularExpressionMatch next = nextTable.match(text, start);
    const qsizetype end = next.hasMatch() ? next.capturedStart(0) : text.size();
    return TextRange{start, end - start};
}

} // namespace AndroidDependencyInspector
