#include "dependencies/lookup/VersionSources.h"

#include "base/TextRules.h"
#include "dependencymodel/ProjectDependency.h"
#include "platform/TextLines.h"
#include "platform/ToolFailureText.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace VersionSources {

namespace {

std::optional<QString> firstCapture(const QRegularExpression &pattern, const QString &text) {
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

QString qualifier(const SemanticVersion &version) { return version.preRelease().join(QLatin1Char('.')).toLower(); }

struct Candidate {
    QString text;
    SemanticVersion version;
};

} // namespace

MavenMetadata parseMavenMetadata(const QString &text) {
    // Read as XML, as Maven reads it: comments are not versions, CDATA and entities are text, and
    // a document that is not well-formed (a cut download, an error page) lists nothing.
    QXmlStreamReader reader(text);
    MavenMetadata metadata;
    QStringList path;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (!path.isEmpty())
                path.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        path << reader.name().toString();
        const bool inVersioning = path.size() == 3 && path[0] == QLatin1String("metadata") && path[1] == QLatin1String("versioning");
        const bool inVersions = path.size() == 4 && path[0] == QLatin1String("metadata") &&
                                path[1] == QLatin1String("versioning") && path[2] == QLatin1String("versions");
        if (!inVersioning && !inVersions)
            continue;
        const QString name = path.last();
        if (inVersioning && name != QLatin1String("release") && name != QLatin1String("latest"))
            continue;
        if (inVersions && name != QLatin1String("version"))
            continue;
        // Maven trims the element's text; a text with blanks or "<" inside is no version.
        const QString value = TextRules::trimmed(reader.readElementText(QXmlStreamReader::SkipChildElements),
                                                 TextRules::TrimSet::whitespaceAndNewlines);
        path.removeLast();
        if (value.isEmpty() || value.contains(QLatin1Char('<')) ||
            std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c.isSpace(); }))
            continue;
        if (name == QLatin1String("version"))
            metadata.versions << value;
        else if (name == QLatin1String("release") && !metadata.release)
            metadata.release = value;
        else if (name == QLatin1String("latest") && !metadata.latest)
            metadata.latest = value;
    }
    if (reader.hasError())
        return {};
    return metadata;
}

bool prefersGoogleMaven(const QString &group) {
    for (const char *prefix : {"androidx.", "com.android.", "com.google.android.", "com.google.firebase",
                               "com.google.gms", "com.google.mlkit", "com.google.ar"})
        if (group.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

QString groupPath(const QString &group) {
    return group.split(QLatin1Char('.'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

std::optional<LatestVersionInfo> pickLatest(const MavenMetadata &metadata, const std::optional<SemanticVersion> &current,
                                            const QString &source) {
    const bool allowPreRelease = current && current->isPreRelease();
    QList<Candidate> candidates;
    QStringList texts;
    if (metadata.release)
        texts << *metadata.release;
    if (metadata.latest)
        texts << *metadata.latest;
    texts << metadata.versions;
    for (const QString &text : texts) {
        // A repository's text ends up in a build script: only plain version characters pass.
        if (!isSafeVersionText(text))
            continue;
        if (std::optional<SemanticVersion> parsed = SemanticVersion::parse(text))
            candidates.append({text, *parsed});
    }

    const auto greatest = [&](auto accept) -> std::optional<Candidate> {
        std::optional<Candidate> best;
        for (const Candidate &candidate : candidates)
            if (accept(candidate) && (!best || SemanticVersion::compare(candidate.version, best->version) > 0))
                best = candidate;
        return best;
    };

    std::optional<Candidate> choice;
    if (current && SemanticVersion::platformQualifiers().contains(qualifier(*current))) {
        const QString flavour = qualifier(*current);
        choice = greatest([&](const Candidate &candidate) { return qualifier(candidate.version) == flavour; });
    }
    if (!choice)
        choice = greatest([&](const Candidate &candidate) { return allowPreRelease || !candidate.version.isPreRelease(); });
    if (!choice)
        return std::nullopt;

    QString reported = choice->text;
    if (metadata.release && isSafeVersionText(*metadata.release)) {
        const std::optional<SemanticVersion> release = SemanticVersion::parse(*metadata.release);
        if (release && SemanticVersion::compare(*release, choice->version) == 0
            && qualifier(*release) == qualifier(choice->version))
            reported = *metadata.release;
    }
    return LatestVersionInfo{reported, std::nullopt, source, choice->version.isPreRelease()};
}

QList<TagRef> parseTagRefs(const QString &output) {
    QStringList order;
    QHash<QString, QString> direct;
    QHash<QString, QString> peeled;
    static const QRegularExpression hexId(QStringLiteral("^[0-9A-Fa-f]{7,}$"));
    for (const QString &rawLine : TextLines::split(output)) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty())
            continue;
        qsizetype cut = -1;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line.at(i) == QLatin1Char('\t') || line.at(i) == QLatin1Char(' ')) {
                cut = i;
                break;
            }
        }
        if (cut < 0)
            continue;
        const QString id = line.left(cut);
        const QString ref = line.mid(cut + 1).trimmed();
        if (!hexId.match(id).hasMatch() || !ref.startsWith(QLatin1String("refs/tags/")))
            continue;
        QString name = ref.mid(10);
        if (name.endsWith(QLatin1String("^{}"))) {
            name.chop(3);
            peeled.insert(name, id);
            continue;
        }
        if (!direct.contains(name))
            order << name;
        direct.insert(name, id);
    }
    QList<TagRef> tags;
    for (const QString &name : order)
        tags.append({name, peeled.value(name, direct.value(name))});
    return tags;
}

bool isReleaseTagName(const QString &name) {
    static const QRegularExpression filter(
        QStringLiteral("^[vV]?\\d+\\.\\d+\\.\\d+(?:[-+][0-9A-Za-z.\\-+]*)?$"));
    return filter.match(name).hasMatch();
}

std::optional<LatestVersionInfo> pickLatestTag(const QList<TagRef> &tags, const std::optional<SemanticVersion> &current) {
    const bool allowUnstable = current && current->isUnstableQualifier();
    const TagRef *bestTag = nullptr;
    std::optional<SemanticVersion> best;
    for (const TagRef &tag : tags) {
        const std::optional<SemanticVersion> parsed = SemanticVersion::parse(tag.name);
        if (!parsed || !isReleaseTagName(tag.name) || (parsed->isUnstableQualifier() && !allowUnstable))
            continue;
        if (!best || SemanticVersion::compare(*parsed, *best, true) > 0) {
            best = parsed;
            bestTag = &tag;
        }
    }
    if (!bestTag)
        return std::nullopt;
    QString version = bestTag->name;
    if (version.startsWith(QLatin1Char('v')) || version.startsWith(QLatin1Char('V')))
        version.remove(0, 1);
    std::optional<QString> revision;
    if (!bestTag->commit.isEmpty())
        revision = bestTag->commit;
    return LatestVersionInfo{version, revision, QString::fromLatin1(gitTagLabel), best->isUnstableQualifier()};
}

DependencyLookupError gitFailure(const QString &standardError, int status, const QString &repositoryURL) {
    const auto tr = [](const char *text) { return QCoreApplication::translate("VersionSources", text); };
    QStringList lines;
    for (const QString &line : TextLines::split(standardError))
        if (const QString trimmed = line.trimmed(); !trimmed.isEmpty()) lines << trimmed;
    const QString all = lines.join(QLatin1Char('\n'));
    QString host = repositoryURL;
    if (const std::optional<QString> normalized = normalizedRepositoryURL(repositoryURL)) {
        const QUrl url(*normalized);
        if (url.isValid() && !url.host().isEmpty()) host = url.host();
    }
    const auto named = [&](const QRegularExpression &pattern) { return firstCapture(pattern, all).value_or(host); };
    // curl's words for https (behind git's "fatal: unable to access …:"), then ssh's.
    static const QRegularExpression unresolved(QStringLiteral("Could not resolve host(?:name)?:? ([^\\s:']+)"));
    static const QRegularExpression proxy(QStringLiteral("Could not resolve proxy:? ([^\\s:']+)"));
    static const QRegularExpression unconnected(QStringLiteral("(?:Failed to connect to|connect to host) ([^\\s:']+)"));
    if (all.contains(QLatin1String("Could not resolve proxy")))
        return DependencyLookupError::hostNotFound(named(proxy));
    if (all.contains(QLatin1String("Could not resolve host")) ||
        all.contains(QLatin1String("Temporary failure in name resolution")))
        return DependencyLookupError::hostNotFound(named(unresolved));
    if (all.contains(QLatin1String("Failed to connect to")) || all.contains(QLatin1String("connect to host")) ||
        all.contains(QLatin1String("Network is unreachable")) ||
        all.contains(QLatin1String("Couldn't connect to server")))
        return DependencyLookupError::connectionFailed(named(unconnected));
    if (all.contains(QLatin1String("host key"), Qt::CaseInsensitive))
        return DependencyLookupError::commandFailed(hostKeyHint(lines.first(), repositoryURL));
    if (all.contains(QLatin1String("Operation too slow")))
        return DependencyLookupError::commandFailed(tr("저장소의 응답이 너무 느려 중단했습니다."));
    // Git asks for a login where a host hides a private repository as well as a missing one.
    if (all.contains(QLatin1String("could not read Username")) ||
        all.contains(QLatin1String("Authentication failed")) || all.contains(QLatin1String("Permission denied")))
        return DependencyLookupError::commandFailed(
            tr("저장소가 로그인을 요구합니다 — 비공개 저장소이거나 주소가 틀렸습니다."));
    if (all.contains(QLatin1String("not found"), Qt::CaseInsensitive))
        return DependencyLookupError::commandFailed(tr("저장소를 찾지 못했습니다 — 주소를 확인하세요."));
    if (lines.isEmpty()) return DependencyLookupError::commandFailed(tr("git ls-remote 실패 (exit %1)").arg(status));
    return DependencyLookupError::commandFailed(
        tr("git ls-remote 실패: %1").arg(ToolFailureText::firstErrorLine(all).value_or(lines.first())));
}

QString hostKeyHint(const QString &message, const QString &repositoryURL) {
    if (!message.contains(QLatin1String("host key"), Qt::CaseInsensitive))
        return message;
    QString host = repositoryURL;
    if (const std::optional<QString> normalized = normalizedRepositoryURL(repositoryURL)) {
        const QUrl url(*normalized);
        if (url.isValid() && !url.host().isEmpty())
            host = url.host();
    }
    return QCoreApplication::translate("DependencyVersionService",
                                       "SSH 호스트 키를 확인하지 못했습니다 — 터미널에서 %1 에 한 번 접속해 "
                                       "known_hosts 에 등록한 뒤 다시 확인하세요 (%2)")
        .arg(host, message);
}

} // namespace VersionSources
