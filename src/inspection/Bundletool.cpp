#include "inspection/Bundletool.h"

#include "base/APKBuildError.h"
#include "base/TextRules.h"
#include "hosttools/JDKDiscovery.h"
#include "platform/ZipArchive.h"
#include "platform/AppPaths.h"
#include "platform/FileDigest.h"
#include "platform/OutsideFile.h"
#include "platform/ProcessRunner.h"
#include "platform/TextLines.h"

#include <limits>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

QString prefixFor(BundletoolError::Kind kind) {
    switch (kind) {
    case BundletoolError::Kind::downloadFailed:
        return QCoreApplication::translate("Bundletool", "bundletool 다운로드 실패: %1");
    case BundletoolError::Kind::notAJar:
        return QCoreApplication::translate("Bundletool", "다운로드한 파일이 jar(zip) 형식이 아닙니다: %1");
    case BundletoolError::Kind::verificationFailed:
        return QCoreApplication::translate("Bundletool", "bundletool 실행 확인 실패 (java -jar … version): %1");
    case BundletoolError::Kind::jarNotFound:
        return QCoreApplication::translate("Bundletool", "bundletool jar 를 찾지 못했습니다: %1");
    case BundletoolError::Kind::digestMismatch:
        return QCoreApplication::translate("Bundletool",
                                           "다운로드한 bundletool jar 가 공개된 파일과 다릅니다 (SHA-256 불일치): %1");
    }
    return QStringLiteral("%1");
}

} // namespace

BundletoolError::BundletoolError(Kind kind, QString detail)
    : DovenrikError(prefixFor(kind).arg(detail)), m_kind(kind), m_detail(std::move(detail)) {}

namespace Bundletool {
namespace {

bool isHorizontalBlank(QChar c) { return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space; }

struct FileStamp {
    qint64 size = -1;
    std::optional<QDateTime> modified;
};

FileStamp stampOf(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    const QDateTime modified = info.lastModified();
    return {info.size(), modified.isValid() ? std::optional<QDateTime>(modified) : std::nullopt};
}

bool isRegularItem(const QString &path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

} // namespace

QString toolsDirectory() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share/") + QLatin1String(AppPaths::productName);
    return base + QStringLiteral("/tools");
}

QString managedJarPath() { return toolsDirectory() + QLatin1Char('/') + QLatin1String(managedJarName); }

QUrl downloadURL() {
    return QUrl(QStringLiteral("https://github.com/google/bundletool/releases/download/%1/bundletool-all-%1.jar")
                    .arg(QLatin1String(version)));
}

JarCheckCache &JarCheckCache::shared() {
    static JarCheckCache cache;
    return cache;
}

std::optional<JarCheckCache::Entry> JarCheckCache::lookup(const QString &path, qint64 size,
                                                          const std::optional<QDateTime> &modified) const {
    std::lock_guard lock(m_lock);
    const auto it = m_entries.constFind(path);
    if (it == m_entries.constEnd() || it->size != size || it->modified != modified)
        return std::nullopt;
    return *it;
}

void JarCheckCache::store(const QString &path, const Entry &entry) {
    std::lock_guard lock(m_lock);
    m_entries.insert(path, entry);
}

bool isZipFile(const QString &path) {
    // A file the user chose: a FIFO named .aab must not hold the check.
    const OutsideFile::Opened file = OutsideFile::open(path, std::numeric_limits<qint64>::max());
    return file.file && file.file->read(2) == QByteArray("PK");
}

std::optional<QString> readManifest(const QString &jarPath) {
    using namespace AndroidArtifactAnalyzer;
    try {
        const QList<ZipEntry> entries = listEntries(jarPath);
        const auto entry = std::find_if(entries.begin(), entries.end(), [](const ZipEntry &e) {
            return e.name.compare(QLatin1String("META-INF/MANIFEST.MF"), Qt::CaseInsensitive) == 0;
        });
        if (entry == entries.end())
            return std::nullopt;
        QFile file(jarPath);
        openArchive(file);
        // A manifest is a few hundred bytes; a megabyte is far beyond any real one.
        const auto bytes = readEntry(file, *entry, 1 << 20);
        if (!bytes || bytes->isEmpty())
            return std::nullopt;
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(*bytes);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QStringList manifestLines(const QString &text) {
    return TextLines::split(text, {TextLines::Ends::lfCr, true, true});
}

std::optional<QString> mainClass(const QString &manifest) {
    QStringList logical;
    for (const QString &line : manifestLines(manifest)) {
        // A line that starts with one blank continues the one before it.
        if (line.startsWith(u' ') && !logical.isEmpty() && !logical.last().isEmpty())
            logical.last() += line.mid(1);
        else
            logical << line;
    }
    for (const QString &line : logical) {
        if (line.isEmpty())
            break; // the main section ends here; per-entry sections are never read
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        if (TextRules::trimmed(line.left(colon), TextRules::TrimSet::whitespace)
                .compare(QLatin1String("Main-Class"), Qt::CaseInsensitive) != 0)
            continue;
        const QString value = TextRules::trimmed(line.mid(colon + 1), TextRules::TrimSet::whitespace);
        return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
    }
    return std::nullopt;
}

bool verifyJar(const QString &jarPath) {
    if (!isRegularItem(jarPath))
        return false;
    const FileStamp stamp = stampOf(jarPath);
    if (const auto cached = JarCheckCache::shared().lookup(jarPath, stamp.size, stamp.modified))
        return cached->isBundletool;
    bool isBundletool = false;
    if (isZipFile(jarPath))
        if (const auto manifest = readManifest(jarPath))
            isBundletool = mainClass(*manifest) == QLatin1String(mainClassName);
    JarCheckCache::shared().store(jarPath, {stamp.size, stamp.modified, isBundletool, std::nullopt});
    return isBundletool;
}

bool verifyManagedJar(const QString &jarPath, const QString &expectedSHA256) {
    if (!verifyJar(jarPath))
        return false;
    const FileStamp stamp = stampOf(jarPath);
    auto entry = JarCheckCache::shared().lookup(jarPath, stamp.size, stamp.modified);
    if (!entry)
        return false; // changed since the check a moment ago; the next resolution looks again
    if (!entry->sha256) {
        entry->sha256 = FileDigest::sha256Hex(jarPath).value_or(QString());
        JarCheckCache::shared().store(jarPath, *entry);
    }
    return !entry->sha256->isEmpty() && entry->sha256->compare(expectedSHA256, Qt::CaseInsensitive) == 0;
}

std::optional<QString> resolveJar(const QString &customPath, const QString &managedJar, const QString &expectedSHA256) {
    const QString trimmed = TextRules::trimmed(customPath);
    if (!trimmed.isEmpty()) {
        const QString expanded = AppPaths::expandTilde(trimmed);
        if (verifyJar(expanded))
            return expanded;
    }
    if (verifyManagedJar(managedJar, expectedSHA256))
        return managedJar;
    return std::nullopt;
}

bool hasExecutableJava(const QString &home) {
    if (home.isEmpty())
        return false;
    return ProcessRunner::isExecutableFile(home + QStringLiteral("/bin/java"));
}

QString javaExecutable(const QString &home) {
    const QString trimmed = TextRules::trimmed(home);
    return trimmed.isEmpty() ? QStringLiteral("/usr/bin/java") : trimmed + QStringLiteral("/bin/java");
}

QString javaHome(const QString &preferred) {
    const QString trimmed = TextRules::trimmed(preferred);
    if (!trimmed.isEmpty())
        return trimmed;
    const QString fromEnvironment = QProcessEnvironment::systemEnvironment().value(QStringLiteral("JAVA_HOME"));
    if (hasExecutableJava(fromEnvironment))
        return fromEnvironment;
    const HostTools host = HostTools::current();
    if (ProcessRunner::isExecutableFile(host.javaHomeTool)) {
        if (const auto output = HostToolRun::run(host.javaHomeTool, {}); output && output->status == 0) {
            QString candidate;
            for (const QString &line : TextLines::split(output->standardOutput, {TextLines::Ends::lfCr}))
                if (const QString home = TextRules::trimmed(line, TextRules::TrimSet::whitespace);
                    home.startsWith(u'/'))
                    candidate = home;
            if (hasExecutableJava(candidate))
                return candidate;
        }
    }
    if (const auto chosen = JDKDiscovery::preferred(JDKDiscovery::installedJVMs(host)))
        return chosen->home;
    return {};
}

QString run(const QString &jarPath, const QString &preferredHome, const QStringList &arguments,
            const QString &workingFolder, std::chrono::milliseconds limit) {
    if (!QFileInfo::exists(jarPath))
        throw BundletoolError(BundletoolError::Kind::jarNotFound, jarPath);
    const QString home = javaHome(preferredHome);
    const QString java = javaExecutable(home);
    QStringList command{QStringLiteral("-Duser.language=en"), QStringLiteral("-jar"), jarPath};
    command += arguments;
    ProcessRunner::Options options;
    options.environment = HostToolRun::environment(home);
    options.workingDirectory = workingFolder.isEmpty() ? QDir::tempPath() : workingFolder;
    options.captureStdout = true;
    options.captureStderr = true;
    options.timeout = limit;
    int status = 0;
    QString out, err;
    try {
        const ProcessRunner::Result result =
            ProcessRunner::runBlocking(java, command, options, {}, std::make_shared<ProcessRunner::RunControl>());
        status = result.status;
        out = result.standardOutput.contains(QChar::ReplacementCharacter) ? QString() : result.standardOutput;
        err = result.standardError;
    } catch (const ProcessRunner::ProcessLaunchError &error) {
        throw BundletoolLaunchError(error.storedDetail());
    } catch (const ProcessRunner::ProcessTimeoutError &error) {
        throw APKBuildError::failed(error.storedMessage());
    }
    if (status == 0)
        return out;
    QStringList parts;
    for (const QString &text : {out, err})
        if (const QString trimmed = TextRules::trimmed(text); !trimmed.isEmpty())
            parts << trimmed;
    throw APKBuildError::failed(QStringLiteral("exit %1\n").arg(status) + parts.join(QLatin1Char('\n')));
}

QString filterJavaNoise(const QString &output) {
    QString last;
    for (const QString &raw : TextLines::split(output)) {
        const QString line = TextRules::trimmed(raw, TextRules::TrimSet::whitespace);
        if (line.isEmpty() || line.startsWith(QLatin1String("WARNING:")) || line.startsWith(QLatin1String("Picked up "))
            || line.startsWith(QLatin1String("NOTE: Picked up ")) || line.contains(QLatin1String(" VM warning: ")))
            continue;
        last = line;
    }
    return last;
}

QString runVersion(const QString &jarPath, const QString &jdkHome) {
    if (!QFileInfo::exists(jarPath))
        throw BundletoolError(BundletoolError::Kind::jarNotFound, jarPath);
    const QString home = javaHome(jdkHome);
    ProcessRunner::Options options;
    options.environment = HostToolRun::environment(home);
    options.workingDirectory = QDir::tempPath();
    options.captureStdout = true;
    options.mergeStandardError = true;
    // Printing a version takes a JVM start; a jar that does more than that is not bundletool.
    options.timeout = std::chrono::minutes(2);
    try {
        const ProcessRunner::Result result = ProcessRunner::runBlocking(
            javaExecutable(home),
            {QStringLiteral("-Duser.language=en"), QStringLiteral("-jar"), jarPath, QStringLiteral("version")}, options,
            {}, std::make_shared<ProcessRunner::RunControl>());
        const QString text = result.standardOutput.contains(QChar::ReplacementCharacter) ? QString() : result.standardOutput;
        if (result.status != 0)
            throw APKBuildError::failed(QStringLiteral("exit %1\n").arg(result.status) + text);
        return text;
    } catch (const ProcessRunner::ProcessTimeoutError &error) {
        throw APKBuildError::failed(error.storedMessage());
    }
}

bool reportsVersion(const QString &output, const QString &expected) {
    for (const QString &raw : TextLines::split(output, {TextLines::Ends::lfCr})) {
        const QString line = TextRules::trimmed(raw, TextRules::TrimSet::whitespace);
        if (line == expected)
            return true;
        if (line.size() > expected.size() && line.endsWith(expected) && isHorizontalBlank(line.at(line.size() - expected.size() - 1)))
            return true;
    }
    return false;
}

} // namespace Bundletool
