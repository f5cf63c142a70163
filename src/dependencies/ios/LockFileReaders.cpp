#include "dependencies/ios/LockFileReaders.h"

#include "dependencies/ios/IOSDependencyScan.h"
#include "platform/JsonReader.h"
#include "platform/TextLines.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace IOSDependencyInspector {

namespace {

// Package.resolved files are small; anything far larger is not one.
constexpr qint64 maxResolvedBytes = 16 * 1024 * 1024;

QList<QJsonObject> objectsOf(const QJsonValue &value) {
    QList<QJsonObject> objects;
    if (!value.isArray())
        return objects;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array)
        if (element.isObject())
            objects << element.toObject();
    // An array with anything but objects is not a pin list.
    return objects.size() == array.size() ? objects : QList<QJsonObject>();
}

std::optional<QString> nonEmpty(const JsonReader &reader, QStringView key) {
    std::optional<QString> text = reader.lenientString(key);
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

QString packageIdentity(const QString &location) {
    QString last = location.trimmed();
    while (last.endsWith(QLatin1Char('/')))
        last.chop(1);
    last = last.mid(last.lastIndexOf(QLatin1Char('/')) + 1);
    last = last.mid(last.lastIndexOf(QLatin1Char(':')) + 1);
    if (last.endsWith(QLatin1String(".git"), Qt::CaseInsensitive))
        last.chop(4);
    return last.toLower();
}

QList<ProjectDependency> readPackageResolved(const QString &path, QStringList *refusals) {
    const std::optional<QByteArray> bytes = readProjectFile(path, maxResolvedBytes, refusals);
    if (!bytes)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return {};
    const QJsonObject top = document.object();
    QList<QJsonObject> pins = objectsOf(top.value(QLatin1String("pins")));
    if (pins.isEmpty() && top.value(QLatin1String("object")).isObject())
        pins = objectsOf(top.value(QLatin1String("object")).toObject().value(QLatin1String("pins")));
    QList<ProjectDependency> dependencies;
    for (const QJsonObject &pin : pins)
        if (std::optional<ProjectDependency> dependency = pinDependency(pin, path))
            dependencies << *dependency;
    return dependencies;
}

std::optional<ProjectDependency> pinDependency(const QJsonObject &pin, const QString &path) {
    const JsonReader reader(pin);
    const QString location =
        reader.lenientString(u"location").value_or(reader.lenientString(u"repositoryURL").value_or(QString()));
    QString identity = reader.lenientString(u"identity").value_or(QString());
    if (identity.isEmpty()) {
        // Format 1 writes the package's display name, not its identity; Swift Package Manager
        // derives the identity from the location, so the same pin reads alike in every format.
        const QString package = reader.lenientString(u"package").value_or(QString());
        identity = !location.isEmpty() ? packageIdentity(location) : package.toLower();
    }
    if (identity.isEmpty())
        return std::nullopt;
    const JsonReader state = reader.nested(u"state");
    const std::optional<QString> version = nonEmpty(state, u"version");
    const std::optional<QString> branch = nonEmpty(state, u"branch");
    const std::optional<QString> revision = nonEmpty(state, u"revision");
    QString versionText = version.value_or(QString());
    if (versionText.isEmpty() && branch)
        versionText = QStringLiteral("branch: ") + *branch;
    if (versionText.isEmpty() && revision)
        versionText = QStringLiteral("rev: ") + revision->left(8);

    ProjectDependency dependency;
    dependency.name = identity;
    dependency.version = versionText;
    dependency.kind = ProjectDependency::Kind::swiftPackage;
    dependency.detail = location;
    if (reader.lenientString(u"kind") == QLatin1String("localSourceControl"))
        dependency.source = ProjectDependency::localPackageText();
    SPMPackageInfo info;
    info.repositoryLocation = location;
    info.identity = identity;
    info.resolvedVersion = version;
    info.resolvedRevision = revision;
    info.resolvedBranch = branch;
    info.resolvedFiles = {path};
    dependency.packageInfo = info;
    return dependency;
}

QList<ProjectDependency> readPodfileLock(const QString &text) {
    // CocoaPods quotes an entry whose name needs it as a whole ("RCT-Folly (2024.10.14.00)"), and
    // older files quote only the name: both are read.
    static const QRegularExpression podLine(QStringLiteral("^  - \"?([^\"(]+?)\"?\\s+\\(([^)]+)\\)\"?:?$"));
    const QStringList lines = TextLines::split(text, {TextLines::Ends::anyBreak, false, true});
    qsizetype index = 0;
    while (index < lines.size() && !lines[index].startsWith(QLatin1String("PODS:")))
        ++index;
    QList<ProjectDependency> pods;
    QSet<QString> seen;
    for (++index; index < lines.size(); ++index) {
        const QString &line = lines[index];
        if (line.startsWith(QLatin1String("PODS:")))
            continue;
        if (!line.isEmpty() && !line.startsWith(QLatin1Char(' ')))
            break;
        if (!line.startsWith(QLatin1String("  - ")))
            continue;
        const QRegularExpressionMatch m = podLine.match(line);
        if (!m.hasMatch())
            continue;
        // A subspec ("Firebase/Core") is part of its pod, which CocoaPods installs once at one
        // version: it is listed under the pod's own name.
        QString name = m.captured(1).trimmed();
        name = name.left(name.indexOf(QLatin1Char('/')) < 0 ? name.size() : name.indexOf(QLatin1Char('/')));
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        ProjectDependency pod;
        pod.name = name;
        pod.version = m.captured(2);
        pod.kind = ProjectDependency::Kind::cocoaPods;
        pod.detail = QStringLiteral("Podfile.lock");
        pods << pod;
    }
    return pods;
}

QList<ProjectDependency> readCartfileResolved(const QString &text) {
    QList<ProjectDependency> dependencies;
    for (const QString &line : TextLines::split(text, {TextLines::Ends::anyBreak, false, true}))
        if (std::optional<ProjectDependency> dependency = cartfileLine(line))
            dependencies << *dependency;
    return dependencies;
}

std::optional<ProjectDependency> cartfileLine(const QString &line) {
    static const QRegularExpression pattern(QStringLiteral("^(github|git|binary)\\s+\"([^\"]+)\"\\s+\"([^\"]+)\""));
    const QRegularExpressionMatch m = pattern.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    const QString source = m.captured(2);
    const QStringList pieces = source.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString name = pieces.isEmpty() ? source : pieces.last();
    name.remove(QLatin1String(".git"));
    ProjectDependency dependency;
    dependency.name = name;
    dependency.version = m.captured(3);
    dependency.kind = ProjectDependency::Kind::carthage;
    dependency.detail = source;
    dependency.source = m.captured(1);
    return dependency;
}

} // namespace IOSDependencyInspector
