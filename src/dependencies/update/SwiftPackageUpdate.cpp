#include "dependencies/update/SwiftPackageUpdate.h"

#include "dependencies/ios/LockFileReaders.h"
#include "hosttools/HostTools.h"
#include "ios/IPABuildError.h"
#include "ios/IPAToolPaths.h"
#include "platform/ProcessRunner.h"
#include "platform/ToolFailureText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace DependencyUpdater {

namespace {

struct SwiftUpdateTexts {
    Q_DECLARE_TR_FUNCTIONS(SwiftUpdateTexts)
};

QString tail(const QString &text, qsizetype count) { return text.size() > count ? text.right(count) : text; }

struct Found {
    QString value;
    bool found = false;
};

Found capture(const QString &pattern, const QString &text) {
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    if (!match.hasMatch())
        return {};
    return {match.captured(1), true};
}

const QString minimumPattern = QStringLiteral("(?<![A-Za-z])minimumVersion = \"?([^\";]+)\"?;");
const QString maximumPattern = QStringLiteral("(?<![A-Za-z])maximumVersion = \"?([^\";]+)\"?;");
const QString exactPattern = QStringLiteral("(?<![A-Za-z])version = \"?([^\";]+)\"?;");

SemanticVersion parsedOrThrow(const QString &pattern, const QString &body, const QString &what) {
    const Found found = capture(pattern, body);
    const std::optional<SemanticVersion> version = found.found ? SemanticVersion::parse(found.value) : std::nullopt;
    if (!version)
        throw DependencyUpdateError::siteChanged(what);
    return *version;
}

void replaceValue(QString &body, const QString &key, const QString &value) {
    const QRegularExpression pattern(QStringLiteral("((?<![A-Za-z])") + key + QStringLiteral(" = \"?)([^\";]+)(\"?;)"));
    const QRegularExpressionMatch match = pattern.match(body);
    if (!pattern.isValid() || !match.hasMatch())
        throw DependencyUpdateError::siteChanged(key);
    const QString written = match.captured(1).endsWith(QLatin1Char('"')) || (!value.isEmpty() && isBarePbxprojValue(value))
                                ? value
                                : QLatin1Char('"') + value + QLatin1Char('"');
    body.replace(match.capturedStart(2), match.capturedLength(2), written);
}

} // namespace

bool isBarePbxprojValue(const QString &value) {
    for (const QChar c : value) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("_$/:.-").contains(c);
        if (!plain)
            return false;
    }
    return true;
}

PbxprojRequirementEdit rewritePbxprojRequirement(const QString &text, const QString &objectID,
                                                 const SPMPackageInfo &package, const SemanticVersion &target,
                                                 const QString &targetText) {
    const QRegularExpression objectPattern(
        QStringLiteral("(?<![A-Fa-f0-9])") + QRegularExpression::escape(objectID) +
            QStringLiteral(" /\\* XCRemoteSwiftPackageReference \"[^\"]*\" \\*/ = \\{((?:[^{}]|\\{[^{}]*\\})*)\\}"),
        QRegularExpression::DotMatchesEverythingOption);
    if (!objectPattern.isValid())
        throw DependencyUpdateError::failed(SwiftUpdateTexts::tr("pbxproj 정규식 오류"));
    const QRegularExpressionMatch object = objectPattern.match(text);
    if (!object.hasMatch())
        throw DependencyUpdateError::siteChanged(SwiftUpdateTexts::tr("pbxproj 객체 ") + objectID);
    const QString objectBody = object.captured(1);
    const QRegularExpressionMatch requirement = QRegularExpression(QStringLiteral("requirement = \\{([^}]*)\\}")).match(objectBody);
    if (!requirement.hasMatch())
        throw DependencyUpdateError::siteChanged(QStringLiteral("pbxproj requirement"));
    const QString body = requirement.captured(1);
    const qsizetype bodyStart = object.capturedStart(1) + requirement.capturedStart(1);

    const Found kindFound = capture(QStringLiteral("(?<![A-Za-z])kind = \"?([^\";]+)\"?;"), body);
    const QString kind = kindFound.found ? kindFound.value : package.requirementKind.value_or(QString());
    const QString to = target.description();
    QList<std::pair<QString, QString>> changes;
    QString message;
    if (kind == QLatin1String("upToNextMajorVersion")) {
        const SemanticVersion minimum = parsedOrThrow(minimumPattern, body, QStringLiteral("minimumVersion"));
        if (target.components().value(0) > minimum.components().value(0)) {
            changes.append({QStringLiteral("minimumVersion"), to});
            message = SwiftUpdateTexts::tr("minimumVersion %1 → %2 (major 변경)").arg(minimum.description(), to);
        } else {
            message = SwiftUpdateTexts::tr("upToNextMajorVersion ≥ %1 범위 안이라 변경 없음").arg(minimum.description());
        }
    } else if (kind == QLatin1String("upToNextMinorVersion")) {
        const SemanticVersion minimum = parsedOrThrow(minimumPattern, body, QStringLiteral("minimumVersion"));
        if (SemanticVersion::isSameMinorUpgrade(minimum, target)) {
            message = SwiftUpdateTexts::tr("upToNextMinorVersion ≥ %1 범위 안이라 변경 없음").arg(minimum.description());
        } else {
            changes.append({QStringLiteral("minimumVersion"), to});
            message = SwiftUpdateTexts::tr("minimumVersion %1 → %2 (minor 변경)").arg(minimum.description(), to);
        }
    } else if (kind == QLatin1String("versionRange")) {
        const Found min = capture(minimumPattern, body);
        const Found max = capture(maximumPattern, body);
        const std::optional<SemanticVersion> minimum = min.found ? SemanticVersion::parse(min.value) : std::nullopt;
        const std::optional<SemanticVersion> maximum = max.found ? SemanticVersion::parse(max.value) : std::nullopt;
        if (!minimum || !maximum)
            throw DependencyUpdateError::siteChanged(QStringLiteral("minimumVersion/maximumVersion"));
        const QString range = minimum->description() + QStringLiteral("..<") + maximum->description();
        if (SemanticVersion::compare(target, *maximum, false) < 0) {
            message = SwiftUpdateTexts::tr("versionRange %1 범위 안이라 변경 없음").arg(range);
        } else {
            const std::optional<SemanticVersion> next = target.nextMajor();
            if (!next)
                throw DependencyUpdateError::invalidVersion(targetText);
            changes.append({QStringLiteral("minimumVersion"), to});
            changes.append({QStringLiteral("maximumVersion"), next->description()});
            message = QStringLiteral("versionRange %1 → %2..<%3").arg(range, to, next->description());
        }
    } else if (kind == QLatin1String("exactVersion")) {
        const QString current = capture(exactPattern, body).value;
        if (current == to || current == targetText) {
            message = SwiftUpdateTexts::tr("exactVersion 이미 %1").arg(current);
        } else {
            changes.append({QStringLiteral("version"), to});
            message = QStringLiteral("exactVersion %1 → %2").arg(current, to);
        }
    } else if (kind == QLatin1String("branch")) {
        throw DependencyUpdateError::notUpdatable(SwiftUpdateTexts::tr("브랜치 고정 패키지"));
    } else if (kind == QLatin1String("revision")) {
        throw DependencyUpdateError::notUpdatable(SwiftUpdateTexts::tr("리비전 고정 패키지"));
    } else {
        throw DependencyUpdateError::notUpdatable(SwiftUpdateTexts::tr("알 수 없는 requirement kind: %1").arg(kind));
    }
    if (changes.isEmpty())
        return {text, false, message};
    QString edited = body;
    for (const auto &[key, value] : changes)
        replaceValue(edited, key, value);
    QString result = text;
    result.replace(bodyStart, body.size(), edited);
    return {result, true, message};
}

bool replaceJSONStringValue(const QString &key, const QString &value, QString &text) {
    const QRegularExpression pattern(QStringLiteral("(\"") + key + QStringLiteral("\"\\s*:\\s*\")([^\"]*)(\")"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!pattern.isValid() || !match.hasMatch() || match.captured(2) == value)
        return false;
    text.replace(match.capturedStart(2), match.capturedLength(2), value);
    return true;
}

ResolvedPinEdit rewriteResolvedPin(const QString &text, const QString &identity, const QString &version,
                                   const std::optional<QString> &revision) {
    const QRegularExpression pin(QStringLiteral("\"(?:identity|package)\"\\s*:\\s*\"") + QRegularExpression::escape(identity) +
                                     QLatin1Char('"'),
                                 QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch first = pin.match(text);
    if (!pin.isValid() || !first.hasMatch())
        throw DependencyUpdateError::siteChanged(SwiftUpdateTexts::tr("Package.resolved 핀 ") + identity);
    // The pin's own state lies before the next pin of any package: a pin without one must never
    // take the state of the package after it.
    static const QRegularExpression anyPin(QStringLiteral("\"(?:identity|package)\"\\s*:\\s*\""),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch next = anyPin.match(text, first.capturedEnd());
    const qsizetype bound = next.hasMatch() ? next.capturedStart() : text.size();
    const QRegularExpressionMatch state =
        QRegularExpression(QStringLiteral("\"state\"\\s*:\\s*\\{([^{}]*)\\}")).match(text, first.capturedEnd());
    if (!state.hasMatch() || state.capturedStart() >= bound)
        throw DependencyUpdateError::siteChanged(QStringLiteral("Package.resolved state ") + identity);
    QString body = state.captured(1);
    if (!body.contains(QRegularExpression(QStringLiteral("\"version\"\\s*:\\s*\""))))
        throw DependencyUpdateError::notUpdatable(SwiftUpdateTexts::tr("브랜치 고정 패키지"));
    // A pin is a version at a revision: the new version over the old revision would build the old
    // code under the new number wherever the resolution does not run after it.
    if (!revision || revision->isEmpty())
        return {text, false};
    bool changed = replaceJSONStringValue(QStringLiteral("version"), version, body);
    changed = replaceJSONStringValue(QStringLiteral("revision"), *revision, body) || changed;
    if (!changed)
        return {text, false};
    QString result = text;
    result.replace(state.capturedStart(1), state.capturedLength(1), body);
    return {result, true};
}

QString resolvePackageDependencies(const QString &projectPath, bool isWorkspace, const QString &scheme,
                                   std::chrono::milliseconds limit, const QString &xcodebuild) {
    ProcessRunner::Options options;
    options.environment = HostToolRun::environment();
    options.workingDirectory = QFileInfo(projectPath).absolutePath();
    options.captureStdout = true;
    options.mergeStandardError = true;
    options.timeout = limit;
    options.killGrace = std::chrono::seconds(2);
    // A helper the tool leaves behind may hold the pipe open; the run ends regardless.
    options.pipeWait = std::chrono::seconds(2);
    const QStringList arguments{QStringLiteral("-resolvePackageDependencies"),
                                QStringLiteral("-scmProvider"),
                                QStringLiteral("system"),
                                isWorkspace ? QStringLiteral("-workspace") : QStringLiteral("-project"),
                                projectPath,
                                QStringLiteral("-scheme"),
                                scheme};
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
    ProcessRunner::Result result;
    try {
        result = ProcessRunner::runBlocking(xcodebuild.isEmpty() ? IPAToolPaths::xcodebuildPath() : xcodebuild, arguments,
                                            options, {}, std::make_shared<ProcessRunner::RunControl>());
    } catch (const ProcessRunner::ProcessTimeoutError &timeout) {
        // Kept as what it says, with what xcodebuild printed carried whole (a record bounds it).
        const StoredText head = StoredText::translated(
            "SwiftUpdateTexts", QT_TRANSLATE_NOOP("SwiftUpdateTexts", "resolvePackageDependencies 시간 초과 (%1초)"));
        throw IPABuildError::message(
            StoredText::joined({head.arg(seconds), tail(timeout.capturedOutput(), 1500)}, QStringLiteral("\n")));
    }
    if (result.status != 0) {
        const std::optional<QString> reason = ToolFailureText::firstErrorLine(result.standardOutput);
        const StoredText head = StoredText::translated(
            "SwiftUpdateTexts", QT_TRANSLATE_NOOP("SwiftUpdateTexts", "xcodebuild resolvePackageDependencies 실패 (exit %1)"));
        const QString printed = (reason ? QStringLiteral(" \u00b7 ") + *reason : QString()) + QLatin1Char('\n') +
                                tail(result.standardOutput, 2000);
        throw IPABuildError::message(StoredText::joined({head.arg(result.status), printed}));
    }
    return result.standardOutput;
}

QList<std::pair<QString, QString>> resolvedVersionMismatches(const SemanticVersion &target, const QString &identity,
                                                             const QStringList &paths) {
    QList<std::pair<QString, QString>> mismatches;
    for (const QString &path : paths) {
        for (const ProjectDependency &pin : IOSDependencyInspector::readPackageResolved(path)) {
            if (pin.name.toLower() != identity.toLower())
                continue;
            if (pin.packageInfo && pin.packageInfo->resolvedVersion) {
                const std::optional<SemanticVersion> pinned = SemanticVersion::parse(*pin.packageInfo->resolvedVersion);
                if (!pinned || SemanticVersion::compare(*pinned, target, true) != 0)
                    mismatches.append({path, *pin.packageInfo->resolvedVersion});
            }
            break;
        }
    }
    return mismatches;
}

QString containerName(const QString &path) {
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).fileName();
    return folder.isEmpty() ? QFileInfo(path).fileName() : folder;
}

QString shortPath(const QString &path) {
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString container;
    for (const QString &part : parts)
        if (part.endsWith(QLatin1String(".xcodeproj")))
            container = part;
    if (container.isEmpty())
        for (const QString &part : parts)
            if (part.endsWith(QLatin1String(".xcworkspace")))
                container = part;
    if (!container.isEmpty() && !parts.isEmpty() && container != parts.last())
        return container + QStringLiteral("/…/") + parts.last();
    return parts.mid(std::max<qsizetype>(0, parts.size() - 3)).join(QLatin1Char('/'));
}

DependencyUpdateReport updateSwiftPackage(const ProjectDependency &dependency, const LatestVersionInfo &target,
                                          const QString &projectRoot, const QString &projectPath, bool isWorkspace,
                                          const QString &scheme, bool resolve) {
    if (const std::optional<QString> reason = dependency.updateBlockReason())
        throw DependencyUpdateError::notUpdatable(*reason);
    if (!dependency.packageInfo)
        throw DependencyUpdateError::notUpdatable(SwiftUpdateTexts::tr("패키지 정보가 없습니다"));
    // Whatever reaches a project file must be a plain version.
    if (!isSafeVersionText(target.version))
        throw DependencyUpdateError::invalidVersion(target.version);
    const std::optional<SemanticVersion> version = SemanticVersion::parse(target.version);
    if (!version)
        throw DependencyUpdateError::invalidVersion(target.version);
    const SPMPackageInfo &package = *dependency.packageInfo;
    DependencyUpdateReport report;
    QString first = dependency.name + QStringLiteral(": ") + dependency.version + QStringLiteral(" → ") + target.version;
    if (target.revision)
        first += QStringLiteral(" (") + target.revision->left(8) + QLatin1Char(')');
    report.logLines.append(first);

    QList<SPMPackageReference> references = package.references;
    if (references.isEmpty() && package.pbxprojPath && package.referenceID)
        references.append({*package.pbxprojPath, *package.referenceID});
    if (references.isEmpty()) {
        report.logLines.append(SwiftUpdateTexts::tr("pbxproj: 패키지 참조를 찾지 못해 건너뜀"));
    } else {
        struct Planned {
            QString path;
            PbxprojRequirementEdit edit;
            QString label;
        };
        QList<Planned> plan;
        for (qsizetype index = 0; index < references.size(); ++index) {
            const SPMPackageReference &reference = references.at(index);
            const QString text = readText(reference.pbxprojPath);
            const QString label = references.size() < 2 ? QFileInfo(reference.pbxprojPath).fileName()
                                                        : containerName(reference.pbxprojPath);
            SPMPackageInfo facts = package;
            if (index > 0)
                facts.requirementKind.reset();
            try {
                plan.append({reference.pbxprojPath,
                             rewritePbxprojRequirement(text, reference.objectID, facts, *version, target.version), label});
            } catch (const DependencyUpdateError &error) {
                if (references.size() < 2)
                    throw;
                throw DependencyUpdateError::failed(error.message() + QStringLiteral(" · ") + label +
                                                    SwiftUpdateTexts::tr(" — 아무 파일도 고치지 않았습니다"));
            }
        }
        QStringList written;
        for (const Planned &step : plan) {
            if (!step.edit.changed) {
                report.logLines.append(QStringLiteral("pbxproj: ") + step.edit.message +
                                       (references.size() >= 2 ? QStringLiteral(" · ") + step.label : QString()));
                continue;
            }
            try {
                writeText(step.edit.text, step.path, projectRoot);
            } catch (const std::exception &error) {
                QString message = DovenrikError::describe(error);
                if (!written.isEmpty())
                    message += SwiftUpdateTexts::tr(" — 이미 고친 파일: ") + written.join(QStringLiteral(", "));
                throw DependencyUpdateError::failed(message);
            }
            written.append(containerName(step.path));
            report.changedFiles.append(step.path);
            report.logLines.append(QStringLiteral("pbxproj: ") + step.edit.message + QStringLiteral(" · ") + step.label);
        }
    }

    const QString identity = package.identity.isEmpty() ? dependency.name : package.identity;
    for (const QString &path : package.resolvedFiles) {
        if (!target.revision || target.revision->isEmpty()) {
            report.logLines.append(SwiftUpdateTexts::tr("Package.resolved: 새 버전의 revision 을 몰라 고치지 않았습니다 "
                                                        "(resolve 가 맞춥니다) · ") +
                                   shortPath(path));
            continue;
        }
        QString text;
        try {
            text = readText(path);
        } catch (const std::exception &) {
            report.logLines.append(SwiftUpdateTexts::tr("Package.resolved 읽기 실패: ") + path);
            continue;
        }
        try {
            const ResolvedPinEdit edit = rewriteResolvedPin(text, identity, target.version, target.revision);
            if (!edit.changed) {
                report.logLines.append(SwiftUpdateTexts::tr("Package.resolved: 바뀐 값 없음 · ") + shortPath(path));
                continue;
            }
            writeText(edit.text, path, projectRoot);
            report.changedFiles.append(path);
            report.logLines.append(QStringLiteral("Package.resolved: version → ") + target.version +
                                   QStringLiteral(", revision → ") + target.revision->left(8) + QStringLiteral(" · ") +
                                   shortPath(path));
        } catch (const std::exception &error) {
            report.logLines.append(QStringLiteral("Package.resolved: ") + DovenrikError::describe(error) +
                                   QStringLiteral(" · ") + shortPath(path));
        }
    }

    if (!resolve)
        return report;
    if (projectPath.isEmpty() || scheme.isEmpty()) {
        report.logLines.append(SwiftUpdateTexts::tr("resolve 건너뜀: 프로젝트 경로 또는 스킴이 비어 있습니다"));
        return report;
    }
    report.logLines.append(SwiftUpdateTexts::tr("xcodebuild -resolvePackageDependencies -scheme %1 실행").arg(scheme));
    try {
        const QString output = resolvePackageDependencies(projectPath, isWorkspace, scheme, resolveLimit);
        report.resolveSucceeded = true;
        report.resolveOutput = tail(output, 1500);
        report.logLines.append(SwiftUpdateTexts::tr("resolve 완료"));
        for (const auto &[path, pinned] : resolvedVersionMismatches(*version, identity, package.resolvedFiles)) {
            report.logLines.append(SwiftUpdateTexts::tr("resolve 후 Package.resolved 버전이 %1 입니다 (목표 %2) — 다른 패키지나 프로젝트의 "
                                      "요구 범위를 확인하세요 · %3")
                                       .arg(pinned, target.version, shortPath(path)));
            if (!report.unexpectedResolvedVersion)
                report.unexpectedResolvedVersion = pinned;
        }
    } catch (const std::exception &error) {
        report.resolveSucceeded = false;
        report.resolveOutput = tail(DovenrikError::describe(error), 2000);
        report.logLines.append(SwiftUpdateTexts::tr("resolve 실패 — 위 두 파일의 수정 내용을 확인하세요"));
    }
    return report;
}

} // namespace DependencyUpdater
