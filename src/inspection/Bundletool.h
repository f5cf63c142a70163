#pragma once

#include "base/APKBuildError.h"
#include "base/DovenrikError.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class CancellationToken;

// A bundletool run whose java could not start: worded as the other failed runs ("exit -1" and
// the reason), with the system's reason kept as what it says for the finding a record keeps.
class BundletoolLaunchError : public APKBuildError {
public:
    explicit BundletoolLaunchError(const StoredText &reason)
        : APKBuildError(APKBuildError::failed(StoredText::joined({StoredText(QStringLiteral("exit -1\n")), reason}))),
          m_reason(reason) {}
    const StoredText &reason() const { return m_reason; }

private:
    StoredText m_reason;
};

// The error of every bundletool operation: a fixed Korean prefix and a detail.
class BundletoolError : public DovenrikError {
public:
    enum class Kind { downloadFailed, notAJar, verificationFailed, jarNotFound, digestMismatch };
    BundletoolError(Kind kind, QString detail);
    Kind kind() const { return m_kind; }
    const QString &detail() const { return m_detail; }

private:
    Kind m_kind;
    QString m_detail;
};

// The bundletool jar the program manages (one version in its own tools folder), the user's own
// jar when it is a runnable bundletool, and the runs of either with a JDK.
//
// A downloaded jar is code this program will run, so it has to be the very file that was
// published: its SHA-256 is pinned, checked before the file may replace the managed jar and
// before it is ever started, and checked again whenever the managed jar is chosen for a run.
namespace Bundletool {

inline constexpr const char *version = "1.18.3";
inline constexpr const char *managedJarName = "bundletool-all-1.18.3.jar";
inline constexpr const char *mainClassName = "com.android.tools.build.bundletool.BundleToolMain";
// SHA-256 of bundletool-all-1.18.3.jar as published on google/bundletool's release page
// (32 520 401 bytes).
inline constexpr const char *pinnedSHA256 = "a099cfa1543f55593bc2ed16a70a7c67fe54b1747bb7301f37fdfd6d91028e29";

// "Dovenrik/tools" in the application's data folder; not created here.
QString toolsDirectory();
QString managedJarPath();
QUrl downloadURL();

// Cached jar checks by path, valid while the file keeps its size and modification time. The
// lock guards the table only, never a check.
class JarCheckCache {
public:
    struct Entry {
        qint64 size = -1;
        std::optional<QDateTime> modified;
        bool isBundletool = false;
        std::optional<QString> sha256; // measured when the managed jar was checked
    };
    static JarCheckCache &shared();
    std::optional<Entry> lookup(const QString &path, qint64 size, const std::optional<QDateTime> &modified) const;
    void store(const QString &path, const Entry &entry);

private:
    mutable std::mutex m_lock;
    QHash<QString, Entry> m_entries;
};

// The first two bytes are "PK".
bool isZipFile(const QString &path);
// META-INF/MANIFEST.MF (name matched ignoring case), read with the program's own ZIP reader.
std::optional<QString> readManifest(const QString &jarPath);
// Lines split at LF, CR LF and CR, empty ones kept.
QStringList manifestLines(const QString &text);
// The Main-Class of the manifest's main section (continuation lines joined).
std::optional<QString> mainClass(const QString &manifest);
// A file whose manifest names bundletool's main class; false for anything else, never throws.
bool verifyJar(const QString &jarPath);
// verifyJar, and the file's SHA-256 is expectedSHA256.
bool verifyManagedJar(const QString &jarPath, const QString &expectedSHA256 = QString::fromLatin1(pinnedSHA256));
// The custom jar (trimmed, "~" expanded) when it is a bundletool jar, else the managed jar when
// it is the pinned one, else none.
std::optional<QString> resolveJar(const QString &customPath, const QString &managedJar,
                                  const QString &expectedSHA256 = QString::fromLatin1(pinnedSHA256));

// The JDK home to run with: the preferred one (trimmed) when given, else JAVA_HOME when it has
// a java, else the system's default JDK, else the discovered preferred JDK; "" when none.
QString javaHome(const QString &preferred);
bool hasExecutableJava(const QString &home);
// home/bin/java, or /usr/bin/java without a home.
QString javaExecutable(const QString &home);

inline constexpr std::chrono::minutes runLimit{10};

// java -Duser.language=en -jar jar arguments…, in workingFolder (the temporary folder when
// empty); standard output on success. Throws BundletoolError (jarNotFound), APKBuildError
// ("exit <status>" and the trimmed outputs) or, when java cannot start, BundletoolLaunchError.
QString run(const QString &jarPath, const QString &preferredHome, const QStringList &arguments,
            const QString &workingFolder = {}, std::chrono::milliseconds limit = runLimit);
// The last line of tool output that is not a JVM notice; "" when none is.
QString filterJavaNoise(const QString &output);
// bundletool's own "version" command, output merged.
QString runVersion(const QString &jarPath, const QString &jdkHome);
// Some line is the version, or ends with a blank and the version.
bool reportsVersion(const QString &output, const QString &version);

// received, total when the server said.
using Progress = std::function<void(qint64 received, std::optional<qint64> total)>;

struct DownloadOptions {
    QString expectedSHA256 = QString::fromLatin1(pinnedSHA256);
    std::chrono::milliseconds silenceLimit{60000};  // no bytes for this long ends the transfer
    std::chrono::milliseconds transferLimit{1800000}; // the whole transfer
};

// Fetches the jar, checks that it is a zip with the pinned digest, proves that it runs and says
// its version, and only then puts it in place of the managed jar in one rename. Nothing is left
// behind on any failure and the older jar stays as it was. Throws CancellationError when the
// token is cancelled, BundletoolError otherwise (DovenrikError when the folder cannot be made).
QCoro::Task<QString> download(QUrl url, QString folder, QString jdkHome, Progress progress,
                              std::shared_ptr<CancellationToken> cancellation, DownloadOptions options = {});

} // namespace Bundletool
