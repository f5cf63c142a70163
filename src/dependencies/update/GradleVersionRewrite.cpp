#include "dependencies/update/GradleVersionRewrite.h"

#include "android/BuildVariables.h"
#include "android/GradleRegex.h"
#include "android/VersionCatalog.h"
#include "platform/JavaProperties.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace DependencyUpdater {

namespace {

struct GradleRewriteTexts {
    Q_DECLARE_TR_FUNCTIONS(DependencyUpdater)
};

QString escaped(const QString &value) { return QRegularExpression::escape(value); }

QRegularExpression compiled(const QString &pattern, const QString &what) {
    QRegularExpression expression = GradleRegex::compile(pattern);
    if (!expression.isValid())
        throw DependencyUpdateError::failed(what.isEmpty() ? GradleRewriteTexts::tr("정규식 오류") : GradleRewriteTexts::tr("정규식 오류: %1").arg(what));
    return expression;
}

struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
};

QList<QRegularExpressionMatch> matchesIn(const QRegularExpression &pattern, const QString &text, qsizetype start = 0,
                                         qsizetype end = -1) {
    if (end < 0)
        end = text.size();
    QList<QRegularExpressionMatch> found;
    // Matching the slice keeps "^" and "$" at the range's own line starts and ends.
    const QString slice = text.mid(start, end - start);
    for (auto it = pattern.globalMatch(slice); it.hasNext();)
        found << it.next();
    return found;
}

Span groupSpan(const QRegularExpressionMatch &match, int group, qsizetype offset) {
    return {offset + match.capturedStart(group), match.capturedLength(group)};
}

QString replaced(QString text, QList<Span> spans, const QString &version) {
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.start > b.start; });
    for (const Span &span : spans)
        text.replace(span.start, span.length, version);
    return text;
}

QString countText(const QString &what, qsizetype count) {
    return GradleRewriteTexts::tr("%1 · %n곳", nullptr, int(count)).arg(what);
}

QString rewriteLiteral(const QString &text, const GradleDeclarationSite::Literal &site, const QString &version) {
    const QStringList pieces = site.coordinate.split(QLatin1Char(':'));
    if (pieces.size() < 3)
        throw DependencyUpdateError::siteChanged(site.coordinate);
    const QString prefix = pieces.mid(0, 2).join(QLatin1Char(':')) + QLatin1Char(':');
    // Only the version piece changes: a classifier after it ("…:1.0:arm64") and an artifact
    // type ("…:1.0@aar") name which file of that version is used and are kept.
    const QString written = pieces.mid(2).join(QLatin1Char(':'));
    qsizetype versionEnd = 0;
    while (versionEnd < written.size() && written.at(versionEnd) != QLatin1Char(':') && written.at(versionEnd) != QLatin1Char('@'))
        ++versionEnd;
    const QString current = written.left(versionEnd);
    const QString classifier = written.mid(versionEnd);
    const QRegularExpression pattern =
        compiled(QStringLiteral("([\"']") + escaped(prefix) + QStringLiteral(")(") + escaped(current) +
                     QStringLiteral(")(") + escaped(classifier) + QStringLiteral("(?:[\"']|@))"),
                 site.coordinate);
    QList<Span> spans;
    for (const QRegularExpressionMatch &match : matchesIn(pattern, text))
        spans << groupSpan(match, 2, 0);
    if (spans.isEmpty())
        throw DependencyUpdateError::siteChanged(countText(site.coordinate, 0));
    return replaced(text, spans, version);
}

// The catalog as it is now, read as the scan reads it; a file that stopped being TOML is refused.
AndroidDependencyInspector::VersionCatalog currentCatalog(const QString &text, const QString &path) {
    AndroidDependencyInspector::VersionCatalog catalog = AndroidDependencyInspector::parseVersionCatalog(text, path);
    if (catalog.fault)
        throw DependencyUpdateError::failed(AndroidDependencyInspector::catalogFaultText(*catalog.fault));
    return catalog;
}

// The version written at spot replaced, every other character kept; the result must read back
// with the new version where the old one was.
QString replacedAt(const QString &text, const AndroidDependencyInspector::CatalogValueSpot &spot,
                   const QString &version, const QString &path,
                   const std::function<QString(const AndroidDependencyInspector::VersionCatalog &)> &readBack) {
    QString rewritten = text;
    rewritten.replace(spot.range.start, spot.range.length, spot.before + version + spot.after);
    const AndroidDependencyInspector::VersionCatalog after = AndroidDependencyInspector::parseVersionCatalog(rewritten, path);
    if (after.fault || readBack(after) != version)
        throw DependencyUpdateError::failed(GradleRewriteTexts::tr("바꾼 카탈로그를 다시 읽지 못해 쓰지 않았습니다"));
    return rewritten;
}

QString rewriteCatalogVersion(const QString &text, const GradleDeclarationSite::CatalogVersion &site,
                              const QString &version) {
    const AndroidDependencyInspector::VersionCatalog catalog = currentCatalog(text, site.toml);
    if (catalog.versions.isEmpty())
        throw DependencyUpdateError::siteChanged(QStringLiteral("[versions]"));
    const auto spot = catalog.versionSpots.constFind(site.key);
    if (spot == catalog.versionSpots.cend() || catalog.versions.value(site.key) != site.current)
        throw DependencyUpdateError::siteChanged(countText(QStringLiteral("[versions] ") + site.key, 0));
    return replacedAt(text, *spot, version, site.toml,
                      [&site](const AndroidDependencyInspector::VersionCatalog &after) { return after.versions.value(site.key); });
}

QString rewriteCatalogAlias(const QString &text, const GradleDeclarationSite::CatalogAlias &site,
                            const QString &version) {
    const AndroidDependencyInspector::VersionCatalog catalog = currentCatalog(text, site.toml);
    // The alias may name a library and a plugin at once; the site does not say which, so the
    // version is changed only where exactly one of them holds it.
    struct Place {
        AndroidDependencyInspector::CatalogValueSpot spot;
        std::function<QString(const AndroidDependencyInspector::VersionCatalog &)> readBack;
    };
    QList<Place> places;
    if (const auto spot = catalog.librarySpots.constFind(site.alias);
        spot != catalog.librarySpots.cend() && catalog.libraries.value(site.alias).version == site.current)
        places.append({*spot, [&site](const auto &after) { return after.libraries.value(site.alias).version; }});
    if (const auto spot = catalog.pluginSpots.constFind(site.alias);
        spot != catalog.pluginSpots.cend() && catalog.plugins.value(site.alias).version == site.current)
        places.append({*spot, [&site](const auto &after) { return after.plugins.value(site.alias).version; }});
    if (places.size() != 1)
        throw DependencyUpdateError::siteChanged(countText(site.alias, places.size()));
    return replacedAt(text, places.first().spot, version, site.toml, places.first().readBack);
}

QString rewriteProperty(const QString &text, const GradleDeclarationSite::Property &site, const QString &version) {
    QList<Span> spans;
    if (site.file.endsWith(QLatin1String(".properties"))) {
        // Read as Gradle reads the file; every entry of the key that holds the current version
        // counts, and only one written plainly is changed.
        const std::optional<QList<JavaProperties::Entry>> entries = JavaProperties::read(text);
        for (const JavaProperties::Entry &entry : entries ? *entries : QList<JavaProperties::Entry>()) {
            if (entry.key != site.key)
                continue;
            const AndroidDependencyInspector::PropertyVersion written = AndroidDependencyInspector::propertyVersion(entry);
            if (written.text == site.current && written.range)
                spans << Span{written.range->start, written.range->length};
        }
    } else {
        const QRegularExpression pattern = compiled(AndroidDependencyInspector::assignmentPattern(site.key), QString());
        for (const QRegularExpressionMatch &match : matchesIn(pattern, text))
            if (match.captured(3) == site.current)
                spans << groupSpan(match, 3, 0);
    }
    if (spans.size() != 1)
        throw DependencyUpdateError::siteChanged(countText(site.key, spans.size()));
    return replaced(text, spans, version);
}

QString rewritePlugin(const QString &text, const GradleDeclarationSite::Plugin &site, const QString &version) {
    const QRegularExpression pattern = compiled(
        QStringLiteral("(id[ \\t]*\\(?[ \\t]*[\"']") + escaped(site.id) +
            QStringLiteral("[\"'][ \\t]*\\)?[ \\t]*version[ \\t]*\\(?[ \\t]*[\"'])(") + escaped(site.current) +
            QStringLiteral(")([\"'])"),
        site.id);
    QList<Span> spans;
    for (const QRegularExpressionMatch &match : matchesIn(pattern, text))
        spans << groupSpan(match, 2, 0);
    if (spans.size() != 1)
        throw DependencyUpdateError::siteChanged(countText(site.id, spans.size()));
    return replaced(text, spans, version);
}

} // namespace

QString rewriteGradleVersion(const QString &text, const GradleDeclarationSite &site, const QString &version) {
    return std::visit(
        [&](const auto &value) -> QString {
            using Site = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Site, GradleDeclarationSite::Literal>)
                return rewriteLiteral(text, value, version);
            else if constexpr (std::is_same_v<Site, GradleDeclarationSite::CatalogVersion>)
                return rewriteCatalogVersion(text, value, version);
            else if constexpr (std::is_same_v<Site, GradleDeclarationSite::CatalogAlias>)
                return rewriteCatalogAlias(text, value, version);
            else if constexpr (std::is_same_v<Site, GradleDeclarationSite::Property>)
                return rewriteProperty(text, value, version);
            else
                return rewritePlugin(text, value, version);
        },
        site.value);
}

DependencyUpdateReport updateGradleDeclaration(const ProjectDependency &dependency, const LatestVersionInfo &target,
                                               const QString &projectRoot) {
    if (const std::optional<QString> reason = dependency.updateBlockReason())
        throw DependencyUpdateError::notUpdatable(*reason);
    if (!dependency.declarationSite)
        throw DependencyUpdateError::notUpdatable(GradleRewriteTexts::tr("선언 위치를 찾지 못했습니다"));
    // The target comes from a registry and goes into a build script: plain version characters only.
    if (!isSafeVersionText(target.version))
        throw DependencyUpdateError::invalidVersion(target.version);
    const GradleDeclarationSite &site = *dependency.declarationSite;
    const QString path = declarationSiteFile(site);
    const QString text = readText(path);
    const QString rewritten = rewriteGradleVersion(text, site, target.version);
    writeText(rewritten, path, projectRoot);

    qsizetype places = 1;
    if (const auto *literal = std::get_if<GradleDeclarationSite::Literal>(&site.value)) {
        const QRegularExpression pattern = GradleRegex::compile(QStringLiteral("[\"']") + escaped(literal->coordinate) +
                                                                QStringLiteral("[\"']"));
        places = pattern.isValid() ? matchesIn(pattern, text).size() : 0;
    }
    QString siteLine = GradleRewriteTexts::tr("%1 수정").arg(declarationSiteDisplayText(site));
    if (places >= 2)
        siteLine += GradleRewriteTexts::tr(" (같은 좌표 %1곳 — kapt · kaptTest 처럼 설정만 다른 선언)").arg(places);
    DependencyUpdateReport report;
    report.logLines << dependency.name + QStringLiteral(": ") + dependency.version + QStringLiteral(" → ") + target.version
                    << siteLine;
    report.changedFiles << path;
    return report;
}

} // namespace DependencyUpdater
