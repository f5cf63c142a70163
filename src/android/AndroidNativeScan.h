#pragma once

#include "base/FindingTone.h"
#include "dependencymodel/ProjectDependency.h"
#include "hosttools/HostTools.h"
#include "platform/ZipArchive.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Whether the 64-bit native libraries inside a module's dependencies (their aar and jar files in
// Gradle's module cache, or local libraries) are aligned for 16 KB memory pages, which NDK built
// them, and what the project declares and has installed. Reads archives with the program's own
// ZIP and ELF readers; runs no tool, extracts nothing to disk, keeps no state.
namespace AndroidNativeScan {

inline constexpr uint64_t pageSizeThreshold = 16384;

struct ProjectInfo {
    QString ndkVersion; // declared by the module; empty when none is
    QStringList installedNDKs; // highest first
    QString agpVersion;
    QString minSdk;
    QString targetSdk;
    QString sdkPath; // empty without an SDK
    bool operator==(const ProjectInfo &) const = default;

    // The declared NDK, or the text saying the plugin's default applies.
    QString ndkVersionText() const;
};

struct Library {
    QString path; // the entry's name inside the archive
    QString abi;
    std::optional<uint64_t> loadAlignment; // smallest LOAD p_align; absent when the ELF is unreadable
    std::optional<QString> ndkVersion;
    std::optional<QString> ndkBuild;
    std::optional<int64_t> apiLevel;
    bool operator==(const Library &) const = default;

    // arm64-v8a or x86_64, the ABIs whose page alignment decides whether the library loads.
    bool isSixtyFourBit() const;
};

struct ELFFacts {
    std::optional<uint64_t> loadAlignment;
    std::optional<QString> ndkVersion;
    std::optional<QString> ndkBuild;
    std::optional<int64_t> apiLevel;
    std::optional<uint64_t> neededBytes;
    bool operator==(const ELFFacts &) const = default;
};

struct Result {
    QString archivePath; // empty when missing
    QList<Library> libraries; // by file name, then ABI
    bool missing = false; // no aar or jar for the key in the cache
    std::optional<QString> error; // the archive could not be read
    bool operator==(const Result &) const = default;

    // None when no 64-bit library with a readable ELF exists; true when all of those are aligned.
    std::optional<bool> pageSizeVerdict() const;
    QList<Library> misalignedLibraries() const;
    // The NDK versions named by the libraries, highest first.
    QStringList distinctValues() const;
};

// The folder of Gradle's module cache: $GRADLE_USER_HOME (else ~/.gradle) + caches/modules-2/files-2.1.
QString gradleModulesCache();
// The archive for a scan key ("group:name:version", or an absolute path of a local library).
// Key pieces come from build scripts: one that is not a single path component gives nothing, and
// the archive found must lie inside the cache folder.
std::optional<QString> resolveArtifactPath(const QString &key, const QString &cacheFolder);
// The scan key of a dependency, or nullopt when it has nothing to scan.
std::optional<QString> dependencyFiles(const ProjectDependency &dependency);
// Never fails: problems are recorded in the result.
Result scanArchive(const QString &archivePath);
// The same for an archive whose central directory the caller has listed already.
Result scanArchive(const QString &archivePath, const QList<AndroidArtifactAnalyzer::ZipEntry> &entries);
// Locates and scans each key; a key without an archive is recorded as missing.
QHash<QString, Result> scanKeys(const QStringList &keys, const QString &cacheFolder);
// The SDK (and the NDKs in it) is looked for where host says.
ProjectInfo projectInfo(const QString &root, const QString &moduleName, const HostTools &host = HostTools::current());

std::optional<int> ndkMajor(const QString &version);
// A dependency's usable version: the resolved one after "->"; nullopt for dynamic versions,
// ranges, variables and report markers.
std::optional<QString> resolvedVersion(const QString &version);
// "lib/arm64-v8a/libfoo.so" → "arm64-v8a"; the folder above the ABI must be "lib" or "jni".
std::optional<QString> abiOf(const QString &entryName);
std::optional<ELFFacts> elfFacts(QByteArrayView bytes);
QStringList listInstalledNDKs(const QString &sdkPath);

// Highest first, runs of digits compared by value.
void sortVersionsDescending(QStringList &versions);

} // namespace AndroidNativeScan

// The short verdict shown beside a dependency: "16KB", the smallest misaligned alignment, or
// "32비트만", followed by the highest NDK the libraries name.
struct NativePageSizeBadge {
    QString text;
    FindingTone tone = FindingTone::neutral;
    bool operator==(const NativePageSizeBadge &) const = default;
};
std::optional<NativePageSizeBadge> nativePageSizeBadge(const QList<AndroidNativeScan::Library> &libraries);
