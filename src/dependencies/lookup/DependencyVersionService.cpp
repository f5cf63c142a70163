#include "dependencies/lookup/DependencyVersionService.h"

#include "dependencies/lookup/DependencyLookupError.h"
#include "dependencies/lookup/VersionSources.h"
#include "base/TextRules.h"
#include "platform/ByteCountText.h"
#include "platform/OffThreadTask.h"
#include "platform/ProcessRunner.h"
#include "platform/TextLines.h"
#include "platform/UrlCredentials.h"
#include "platform/WebRequest.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <memory>
#include <vector>

namespace {

// A base URL ending in "/" joined with a relative path; an invalid result is left out.
std::optional<QUrl> joined(const QUrl &base, const QString &path) {
    QString text = base.toString();
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    const QUrl url(text + path, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<SemanticVersion> currentVersion(const ProjectDependency &dependency) {
    const std::optional<QString> text = dependency.comparableVersion();
    if (!text)
        return std::nullopt;
    return SemanticVersion::parse(*text);
}

bool isCancelled(const std::shared_ptr<CancellationToken> &token) { return token && token->isCancelled(); }

const char *gitLabel = "git ls-remote";
// The most of git's answer kept for parsing: the tag list of a large repository is a few hundred
// kilobytes, and a host that sends without end must not fill the program's memory.
constexpr qint64 gitOutputLimit = 8LL * 1000 * 1000;

} // namespace

bool DependencyVersionService::Outcome::unreachable() const {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const DependencyLookupError &caught) {
        return caught.kind() == DependencyLookupError::Kind::unreachable;
    } catch (...) {
        return false;
    }
}

QString DependencyVersionService::Outcome::errorText() const {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &caught) {
        return DovenrikError::describe(caught);
    } catch (...) {
        return QCoreApplication::translate("DependencyVersionService", "알 수 없는 오류");
    }
}

DependencyVersionService::DependencyVersionService(Settings settings) : m_settings(std::move(settings)) {}

QCoro::Task<void> DependencyVersionService::lookupLatest(QList<QPair<QString, ProjectDependency>> items,
                                                         qint64 maxConcurrent, Report report,
                                                         std::shared_ptr<CancellationToken> cancellation) const {
    const qint64 workers = std::min<qint64>(std::max<qint64>(maxConcurrent, 0), items.size());
    // Each worker takes the next pair when its lookup ends, so the lookups start in list order
    // and never more than `workers` run at once.
    auto next = std::make_shared<qsizetype>(0);
    auto worker = [this, next, &items, &report, cancellation]() -> QCoro::Task<void> {
        while (!isCancelled(cancellation) && *next < items.size()) {
            const QPair<QString, ProjectDependency> item = items.at((*next)++);
            Outcome outcome;
            try {
                outcome.latest = co_await latestVersion(item.second, cancellation);
            } catch (...) {
                outcome.error = std::current_exception();
            }
            if (isCancelled(cancellation))
                co_return;
            if (report)
                report(item.first, outcome);
        }
    };
    std::vector<QCoro::Task<void>> running;
    for (qint64 i = 0; i < workers; ++i)
        running.push_back(worker());
    for (QCoro::Task<void> &task : running)
        co_await std::move(task);
}

QCoro::Task<std::optional<LatestVersionInfo>> DependencyVersionService::latestVersion(
    ProjectDependency dependency, std::shared_ptr<CancellationToken> cancellation) const {
    const std::optional<SemanticVersion> current = currentVersion(dependency);
    const std::optional<QString> key = dependency.lookupKey();
    const auto keyPieces = [&] { return key ? key->split(QLatin1Char(':'), Qt::SkipEmptyParts) : QStringList(); };
    const QString marker = QStringLiteral(".gradle.plugin");
    switch (dependency.kind) {
    case ProjectDependency::Kind::swiftPackage: {
        if (!key)
            co_return std::nullopt;
        QString url = dependency.detail;
        if (dependency.packageInfo && !dependency.packageInfo->repositoryLocation.isEmpty())
            url = dependency.packageInfo->repositoryLocation;
        co_return co_await latestGitTagVersion(url, current, cancellation);
    }
    case ProjectDependency::Kind::gradle:
    case ProjectDependency::Kind::transitive: {
        const QStringList pieces = keyPieces();
        if (pieces.size() != 2)
            co_return std::nullopt;
        co_return co_await latestMavenVersion(pieces[0], pieces[1], current, cancellation);
    }
    case ProjectDependency::Kind::gradlePlugin: {
        QString group;
        QString artifact;
        if (dependency.group && dependency.artifact) {
            group = *dependency.group;
            artifact = *dependency.artifact;
        } else {
            const QStringList pieces = keyPieces();
            if (pieces.size() != 2)
                co_return std::nullopt;
            group = pieces[0];
            artifact = pieces[1];
        }
        if (artifact.endsWith(marker))
            co_return co_await latestPluginVersion(group, current, cancellation);
        co_return co_await latestMavenVersion(group, artifact, current, cancellation);
    }
    default:
        co_return std::nullopt;
    }
}

QList<DependencyVersionService::MetadataSource> DependencyVersionService::metadataURLs(const QString &group,
                                                                                       const QString &artifact) const {
    const QString path = VersionSources::groupPath(group) + QLatin1Char('/') + artifact + QStringLiteral("/maven-metadata.xml");
    QList<QPair<QUrl, QString>> order{{m_settings.mavenCentral, QString::fromLatin1(VersionSources::mavenCentralLabel)},
                                      {m_settings.googleMaven, QString::fromLatin1(VersionSources::googleMavenLabel)}};
    if (VersionSources::prefersGoogleMaven(group))
        std::swap(order[0], order[1]);
    QList<MetadataSource> sources;
    for (const auto &[base, label] : order)
        if (const std::optional<QUrl> url = joined(base, path))
            sources.append({*url, label});
    return sources;
}

QCoro::Task<QString> DependencyVersionService::fetchText(QUrl url, std::shared_ptr<CancellationToken> cancellation) const {
    WebRequest::Request request;
    request.url = url;
    request.timeout = m_settings.downloadTimeout;
    request.stateless = true; // never an answer from a local cache
    request.headers.append({QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Dovenrik")});
    WebRequest::Response response;
    try {
        response = co_await WebRequest::send(std::move(request), cancellation);
    } catch (const WebRequest::WebError &error) {
        // A repository host out of reach is worded as the Git lookups word it, so one page-level
        // notice can say the computer seems offline.
        if (error.kind() == WebRequest::WebError::Kind::transport) {
            if (error.isNotConnected()) throw DependencyLookupError::unreachable(error.message());
            switch (error.networkError()) {
            case QNetworkReply::HostNotFoundError:
            case QNetworkReply::TemporaryNetworkFailureError:
            case QNetworkReply::NetworkSessionFailedError:
                throw DependencyLookupError::hostNotFound(url.host());
            case QNetworkReply::ConnectionRefusedError:
                throw DependencyLookupError::connectionFailed(url.host());
            default:
                break;
            }
        }
        throw;
    }
    if (!response.isSuccess())
        throw DependencyLookupError::httpStatus(response.status, url.toString(QUrl::FullyEncoded));
    co_return TextLines::decode(response.body, TextLines::Decoding::utf8WithReplacement);
}

QCoro::Task<std::optional<LatestVersionInfo>> DependencyVersionService::latestMavenVersion(
    QString group, QString artifact, std::optional<SemanticVersion> current,
    std::shared_ptr<CancellationToken> cancellation) const {
    if (group.isEmpty() || artifact.isEmpty())
        throw DependencyLookupError::invalidRequest(
            QCoreApplication::translate("DependencyVersionService", "group:artifact 가 비어 있습니다"));
    const QList<MetadataSource> sources = metadataURLs(group, artifact);
    bool answered = false;
    std::optional<DependencyLookupError> lastNotFound;
    for (const MetadataSource &source : sources) {
        std::optional<QString> text;
        try {
            text = co_await fetchText(source.url, cancellation);
        } catch (const DependencyLookupError &error) {
            if (error.kind() != DependencyLookupError::Kind::httpStatus || error.status() != 404)
                throw;
            lastNotFound = error;
        }
        if (!text)
            continue;
        answered = true;
        if (auto choice = VersionSources::pickLatest(VersionSources::parseMavenMetadata(*text), current, source.label))
            co_return choice;
    }
    if (answered || !lastNotFound)
        co_return std::nullopt;
    throw *lastNotFound;
}

QCoro::Task<std::optional<LatestVersionInfo>> DependencyVersionService::latestPluginVersion(
    QString id, std::optional<SemanticVersion> current, std::shared_ptr<CancellationToken> cancellation) const {
    if (id.isEmpty())
        throw DependencyLookupError::invalidRequest(
            QCoreApplication::translate("DependencyVersionService", "플러그인 id 가 비어 있습니다"));
    const QString marker = id + QStringLiteral(".gradle.plugin");
    const std::optional<QUrl> url = joined(m_settings.pluginPortal, VersionSources::groupPath(id) + QLatin1Char('/')
                                                                        + marker + QStringLiteral("/maven-metadata.xml"));
    if (!url)
        co_return std::nullopt;
    bool notFound = false;
    std::optional<QString> text;
    try {
        text = co_await fetchText(*url, cancellation);
    } catch (const DependencyLookupError &error) {
        if (error.kind() != DependencyLookupError::Kind::httpStatus || error.status() != 404)
            throw;
        notFound = true;
    }
    if (notFound)
        co_return co_await latestMavenVersion(id, marker, current, cancellation);
    co_return VersionSources::pickLatest(VersionSources::parseMavenMetadata(*text), current,
                                         QString::fromLatin1(VersionSources::pluginPortalLabel));
}

QStringList DependencyVersionService::gitArguments(const QString &repositoryURL) {
    // The address comes from a project file, so the host is anyone's: no credential helper may
    // hand it the user's stored passwords (an empty value clears the configured helpers), and
    // no prompt program may ask for new ones.
    return {QStringLiteral("-c"), QStringLiteral("credential.helper="), QStringLiteral("-c"),
            QStringLiteral("core.askPass="), QStringLiteral("-c"), QStringLiteral("http.lowSpeedLimit=1"),
            QStringLiteral("-c"), QStringLiteral("http.lowSpeedTime=20"), QStringLiteral("ls-remote"),
            QStringLiteral("--tags"), repositoryURL.trimmed()};
}

QList<QPair<QString, QString>> DependencyVersionService::gitEnvironment() {
    // Never a prompt for a password or a host key, and a stalled connection gives up on its own.
    // GIT_TERMINAL_PROMPT alone leaves an askpass program of the session free to ask (git takes
    // GIT_ASKPASS, then core.askPass, then SSH_ASKPASS); set but empty, git asks none of them.
    // The runner starts the tool in a session of its own, without a terminal to prompt on.
    return {{QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("0")},
            {QStringLiteral("GIT_ASKPASS"), QString()},
            {QStringLiteral("SSH_ASKPASS"), QString()},
            {QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("never")},
            {QStringLiteral("GCM_INTERACTIVE"), QStringLiteral("never")},
            {QStringLiteral("GIT_SSH_COMMAND"),
             QStringLiteral("ssh -oBatchMode=yes -oStrictHostKeyChecking=yes -oUpdateHostKeys=no -oConnectTimeout=15 "
                            "-oServerAliveInterval=5 -oServerAliveCountMax=2")},
            {QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")},
            {QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8")}};
}

QCoro::Task<std::optional<LatestVersionInfo>> DependencyVersionService::latestGitTagVersion(
    QString repositoryURL, std::optional<SemanticVersion> current, std::shared_ptr<CancellationToken> cancellation) const {
    const QString url = repositoryURL.trimmed();
    // Only a remote address: a local path or an "ext::" transport would let the project file
    // choose what git runs.
    if (!isRemoteRepositoryURL(url))
        throw DependencyLookupError::invalidRequest(
            QCoreApplication::translate("DependencyVersionService", "원격 저장소 URL 이 아닙니다: %1")
                .arg(UrlCredentials::masked(url)));
    const QString git = m_settings.gitExecutable ? *m_settings.gitExecutable
                                                 : QStandardPaths::findExecutable(QStringLiteral("git"));
    if (git.isEmpty())
        throw DependencyLookupError::gitNotFound();

    ProcessRunner::Options options;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : gitEnvironment())
        environment.insert(name, value);
    QMap<QString, QString> variables;
    for (const QString &name : environment.keys())
        variables.insert(name, environment.value(name));
    options.environment = variables;
    options.label = QString::fromLatin1(gitLabel);
    options.captureStdout = true;
    options.captureStderr = true;
    options.captureLimit = gitOutputLimit;
    options.timeout = m_settings.gitTimeout;
    options.killGrace = m_settings.killGrace;
    options.pipeWait = std::chrono::milliseconds(2000);
    options.logSignal = false;
    auto control = std::make_shared<ProcessRunner::RunControl>(cancellation);
    control->killGrace = m_settings.killGrace;

    ProcessRunner::Result result;
    bool timedOut = false;
    try {
        result = co_await ProcessRunner::runInBackground(git, gitArguments(url), options,
                                                         [](const QString &) {}, control);
    } catch (const ProcessRunner::ProcessTimeoutError &) {
        timedOut = true;
    }
    // A cancel wins over the time limit when both came.
    if (isCancelled(cancellation))
        throw CancellationError();
    if (timedOut)
        throw DependencyLookupError::timedOut(QString::fromLatin1(gitLabel));
    if (result.status != 0) throw VersionSources::gitFailure(result.standardError, result.status, url);
    // A cut list may lack the newest tag: no version is named from it.
    if (result.standardOutputCut)
        throw DependencyLookupError::commandFailed(
            QCoreApplication::translate("DependencyVersionService", "git ls-remote 의 답이 %1 넘어 끝까지 읽지 않았습니다 — 잘린 태그 목록으로는 최신 버전을 정하지 않습니다.")
                .arg(TextRules::withParticle(ByteCountText::file(gitOutputLimit), TextRules::Particle::object)));
    // Thousands of tags take a while to parse and compare: not on the GUI thread.
    auto picking = runOffThread([output = result.standardOutput, current] {
        return VersionSources::pickLatestTag(VersionSources::parseTagRefs(output), current);
    });
    co_return (co_await picking).value();
}
