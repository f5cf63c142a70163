#include "git/GitService.h"

#include "base/TextRules.h"
#include "platform/OffThreadTask.h"
#include "platform/ProcessRunner.h"
#include "platform/TextLines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QProcessEnvironment>

#include <algorithm>
#include <atomic>

namespace {

using TextRules::TrimSet;
using Cancel = GitService::Cancel;

std::atomic<int> g_timeoutMs{60'000};
QMutex g_overrideLock;
std::optional<QString> g_override;

struct GitServiceTexts {
    Q_DECLARE_TR_FUNCTIONS(GitService)
};

const std::optional<QString> &detectedExecutable() {
    // Looked up once; PATH is not consulted, so a project cannot put its own "git" first.
    static const std::optional<QString> path = []() -> std::optional<QString> {
        const char *const candidates[] = {"/opt/homebrew/bin/git", "/usr/local/bin/git",
                                          "/Library/Developer/CommandLineTools/usr/bin/git",
                                          "/Applications/Xcode.app/Contents/Developer/usr/bin/git", "/usr/bin/git"};
        for (const char *candidate : candidates) {
            if (const QString path = QString::fromLatin1(candidate); ProcessRunner::isExecutableFile(path))
                return path;
        }
        return std::nullopt;
    }();
    return path;
}

std::optional<QString> gitExecutable() {
    {
        QMutexLocker locker(&g_overrideLock);
        if (g_override)
            return g_override->isEmpty() ? std::nullopt : g_override;
    }
    return detectedExecutable();
}

QStringList splitLines(const QString &text) { return TextLines::split(text); }

// Undecodable bytes count as no text at all in an error message. The runner decodes output with
// replacement characters, so a text holding one did not decode.
QString strictText(const QString &decoded) { return decoded.contains(QChar::ReplacementCharacter) ? QString() : decoded; }

QString canonicalFolder(const QString &path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical);
}

QMap<QString, QString> gitEnvironment() {
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    QMap<QString, QString> env;
    for (const QString &name : system.keys())
        env.insert(name, system.value(name));
    // Inherited repository overrides would point git at another repository than the project's.
    for (const char *name : {"GIT_DIR", "GIT_WORK_TREE", "GIT_INDEX_FILE", "GIT_OBJECT_DIRECTORY",
                             "GIT_ALTERNATE_OBJECT_DIRECTORIES", "GIT_COMMON_DIR", "GIT_NAMESPACE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("0"));
    env.insert(QStringLiteral("GIT_OPTIONAL_LOCKS"), QStringLiteral("0"));
    return env;
}

// Runs one git command in folder and returns its standard output.
QString run(const QStringList &arguments, const QString &folder, const Cancel &cancellation) {
    const std::optional<QString> git = gitExecutable();
    if (!git)
        throw GitService::GitError(GitService::GitError::Kind::gitNotFound);
    const QString workingFolder = canonicalFolder(folder);

    // A project's own config may name an fsmonitor program; reading its state must never run it.
    QStringList fullArguments{QStringLiteral("-c"), QStringLiteral("core.fsmonitor=false"), QStringLiteral("-C"),
                              workingFolder};
    fullArguments += arguments;

    ProcessRunner::Options options;
    options.environment = gitEnvironment();
    options.label = QStringLiteral("git");
    options.captureStdout = true;
    options.captureStderr = true;
    options.timeout = std::chrono::milliseconds(GitService::timeoutMs());
    options.workingDirectory = workingFolder;
    ProcessRunner::Result result;
    try {
        result = ProcessRunner::runBlocking(*git, fullArguments, options, {},
                                            std::make_shared<ProcessRunner::RunControl>(cancellation));
    } catch (const ProcessRunner::ProcessTimeoutError &) {
        throw GitService::GitError(GitService::GitError::Kind::timedOut);
    } catch (const ProcessRunner::ProcessLaunchError &e) {
        throw GitService::GitError(GitService::GitError::Kind::launchFailed, e.detail());
    }
    if (result.status == 0)
        return result.standardOutput; // invalid sequences become U+FFFD

    const QString trimmedErr = TextRules::trimmed(strictText(result.standardError));
    const QString detail = trimmedErr.isEmpty() ? TextRules::trimmed(strictText(result.standardOutput)) : trimmedErr;
    const QStringList lines = splitLines(detail);
    throw GitService::GitError(GitService::GitError::Kind::commandFailed, lines.isEmpty() ? QString() : lines.first());
}

// A cancel is not a failure: it ends the whole read.
QString runOrEmpty(const QStringList &arguments, const QString &folder, const Cancel &cancellation) {
    try {
        return run(arguments, folder, cancellation);
    } catch (const CancellationError &) {
        throw;
    } catch (const DovenrikError &) {
        return {};
    }
}

QStringList localBranches(const QString &folder, const Cancel &cancellation) {
    return GitService::refNames(
        run({QStringLiteral("for-each-ref"), QStringLiteral("--format=%(refname:short)"), QStringLiteral("refs/heads")},
            folder, cancellation));
}

QStringList remoteBranches(const QString &folder, const Cancel &cancellation) {
    QStringList names = GitService::refNames(run(
        {QStringLiteral("for-each-ref"), QStringLiteral("--format=%(refname:short)"), QStringLiteral("refs/remotes")},
        folder, cancellation));
    names.removeIf([](const QString &name) { return name.endsWith(QLatin1String("/HEAD")); });
    return names;
}

QStringList allBranches(const QString &folder, const Cancel &cancellation) {
    QStringList result = localBranches(folder, cancellation);
    for (const QString &name : remoteBranches(folder, cancellation)) {
        if (!result.contains(name))
            result.append(name);
    }
    return result;
}

// The branch named by a status header ("## main...origin/main [ahead 1]"), and whether the
// header says HEAD is detached. An unborn branch reads "No commits yet on main" (older git:
// "Initial commit on main"): the branch is the name after it, not the sentence.
struct Header {
    QString branch;
    bool detached = false;
};

Header parseHeader(const QString &header) {
    Header result;
    if (header.startsWith(QLatin1String("HEAD"))) {
        result.detached = true;
        return result;
    }
    QString text = header;
    for (const QLatin1String prefix : {QLatin1String("No commits yet on "), QLatin1String("Initial commit on ")}) {
        if (text.startsWith(prefix)) {
            text = text.mid(prefix.size());
            break;
        }
    }
    const qsizetype dots = text.indexOf(QLatin1String("..."));
    result.branch = dots >= 0 ? text.left(dots) : text;
    return result;
}

} // namespace

GitService::GitError::GitError(Kind kind, const QString &detail)
    : DovenrikError(describe(kind, detail)), m_kind(kind), m_detail(detail) {}

QString GitService::GitError::describe(Kind kind, const QString &detail) {
    switch (kind) {
    case Kind::gitNotFound:
        return GitServiceTexts::tr("git 명령을 찾을 수 없습니다. Xcode CLT 또는 Git 이 필요합니다.");
    case Kind::notARepository:
        return GitServiceTexts::tr("선택한 프로젝트에 Git 저장소가 없습니다.");
    case Kind::invalidBranchName:
        return GitServiceTexts::tr("바꿀 브랜치 이름이 올바르지 않습니다.");
    case Kind::commandFailed:
        return detail.isEmpty() ? GitServiceTexts::tr("Git 명령 실행에 실패했습니다.") : detail;
    case Kind::timedOut:
        return GitServiceTexts::tr("Git 명령이 제한 시간 안에 끝나지 않아 중단했습니다.");
    case Kind::launchFailed:
        return detail.isEmpty() ? GitServiceTexts::tr("Git 명령 실행에 실패했습니다.") : detail;
    }
    return {};
}

void GitService::setExecutableOverride(std::optional<QString> path) {
    QMutexLocker locker(&g_overrideLock);
    g_override = std::move(path);
}

void GitService::setTimeoutMs(int milliseconds) {
    g_timeoutMs = milliseconds;
}

int GitService::timeoutMs() {
    return g_timeoutMs;
}

std::optional<QString> GitService::repositoryRoot(const QString &path) {
    if (path.isEmpty())
        return std::nullopt;
    QString folder = canonicalFolder(path);
    const QFileInfo start(folder);
    if (start.exists() && !start.isDir())
        folder = start.absolutePath();
    for (int level = 0; level < 64; ++level) {
        if (QFileInfo::exists(folder + QStringLiteral("/.git")))
            return folder;
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder || folder == QLatin1String("/"))
            return std::nullopt;
        folder = parent;
    }
    return std::nullopt;
}

QStringList GitService::refNames(const QString &listing) {
    QStringList names;
    for (const QString &line : splitLines(listing)) {
        const QString name = TextRules::trimmed(line, TrimSet::spacesAndTabs);
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    // Plain code-point order: "Main" sorts before "develop".
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    return names;
}

GitService::Status GitService::status(const QString &path, bool includeRemoteBranches, Cancel cancellation) {
    const std::optional<QString> root = repositoryRoot(path);
    if (!root)
        throw GitError(GitError::Kind::notARepository);

    const QString output = runOrEmpty(
        {QStringLiteral("status"), QStringLiteral("-sb"), QStringLiteral("--porcelain=v1"), QStringLiteral("-uno")}, *root, cancellation);
    QStringList lines;
    for (const QString &piece : splitLines(output)) {
        const QString line = TextRules::trimmed(piece, TrimSet::spacesAndTabs);
        if (!line.isEmpty())
            lines.append(line);
    }

    Header header;
    if (!lines.isEmpty() && lines.first().startsWith(QLatin1String("## ")))
        header = parseHeader(lines.first().mid(3));
    QString branch = header.branch;
    bool detached = branch.isEmpty() || header.detached;

    if (branch.isEmpty() && !header.detached) {
        const QString fallback = TextRules::trimmed(
            runOrEmpty({QStringLiteral("rev-parse"), QStringLiteral("--abbrev-ref"), QStringLiteral("HEAD")}, *root, cancellation));
        if (!fallback.isEmpty() && fallback != QLatin1String("HEAD")) {
            branch = fallback;
            detached = false;
        }
    }

    const QString head = TextRules::trimmed(
        runOrEmpty({QStringLiteral("rev-parse"), QStringLiteral("--short"), QStringLiteral("HEAD")}, *root, cancellation));
    const bool dirty = std::any_of(lines.begin() + std::min<qsizetype>(1, lines.size()), lines.end(),
                                   [](const QString &line) { return !line.startsWith(QLatin1String("##")); });

    QStringList branches;
    try {
        branches = includeRemoteBranches ? allBranches(*root, cancellation) : localBranches(*root, cancellation);
    } catch (const CancellationError &) {
        throw;
    } catch (const DovenrikError &) {
        branches.clear();
    }

    if (detached)
        branch = head.isEmpty() ? QStringLiteral("HEAD") : head;
    if (!branch.isEmpty() && !branches.contains(branch))
        branches.prepend(branch);

    return Status{*root, branch, head, dirty, detached, branches};
}

void GitService::checkout(const QString &branchName, const QString &folder, Cancel cancellation) {
    const QString name = TextRules::trimmed(branchName);
    if (name.isEmpty() || name.startsWith(QLatin1Char('-')))
        throw GitError(GitError::Kind::invalidBranchName);

    const QStringList local = localBranches(folder, cancellation);
    // "--" ends the revision list: a branch named like a file must never be read as a path,
    // which would silently discard the user's uncommitted edits to that file.
    const QString separator = QStringLiteral("--");
    const QString checkoutCommand = QStringLiteral("checkout");
    if (local.contains(name)) {
        run({checkoutCommand, name, separator}, folder, cancellation);
        return;
    }
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    const QStringList pieces = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (slash < 0 || pieces.size() < 2) {
        run({checkoutCommand, name, separator}, folder, cancellation);
        return;
    }
    // Split at the first "/" only: "origin/feature/login" is remote "origin", branch "feature/login".
    const QString remote = name.left(slash);
    const QString branch = name.mid(slash + 1);
    if (remote.isEmpty() || branch.isEmpty() || branch.startsWith(QLatin1Char('/'))) {
        run({checkoutCommand, name, separator}, folder, cancellation);
        return;
    }
    if (local.contains(branch)) {
        run({checkoutCommand, branch, separator}, folder, cancellation);
        return;
    }
    run({checkoutCommand, QStringLiteral("--track"), name, separator}, folder, cancellation);
}

QCoro::Task<GitService::Status> GitService::statusAsync(QString path, bool includeRemoteBranches, Cancel cancellation) {
    // git runs as a child process: on the workers for waits, never a shared one.
    auto reading = runOffThread(WorkQueue::waiting(), [path, includeRemoteBranches, cancellation] {
        return status(path, includeRemoteBranches, cancellation);
    });
    co_return (co_await reading).value();
}

QCoro::Task<void> GitService::checkoutAsync(QString branchName, QString folder, Cancel cancellation) {
    auto checkingOut = runOffThread(WorkQueue::waiting(), [branchName, folder, cancellation] { checkout(branchName, folder, cancellation); });
    (co_await checkingOut).value();
}
