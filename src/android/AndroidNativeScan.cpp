#include "android/AndroidNativeScan.h"

#include "android/AndroidToolchain.h"
#include "android/GradleText.h"
#include "android/ToolVersions.h"
#include "base/TextRules.h"
#include "inspection/ElfHead.h"
#include "inspection/NativeLibraryAlignment.h"
#include "platform/ZipArchive.h"
#include "platform/ByteCountText.h"
#include "platform/JavaProperties.h"
#include "platform/SafePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace AndroidNativeScan {

namespace {

using TextRules::TrimSet;
using namespace AndroidArtifactAnalyzer;

constexpr qint64 firstRead = 65536;
constexpr qint64 largestRead = 8388608;
constexpr int readsPerEntry = 3;

struct AndroidNativeScanTexts {
    Q_DECLARE_TR_FUNCTIONS(AndroidNativeScan)
};

QString fileNameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// One library's facts: the head of the entry, read again (at most three times, at most 8 MB)
// only when the program headers or a note lie further in. Every read is paid from the scan's
// budget, so an archive whose entries all point at one huge stream cannot make it read forever.
std::optional<ELFFacts> libraryFacts(QFile &file, const ZipEntry &entry, qint64 &budget) {
    std::optional<ELFFacts> facts;
    qint64 limit = firstRead;
    for (int reads = 0; reads < readsPerEntry; ++reads) {
        if (budget < limit)
            break;
        budget -= limit;
        std::optional<QByteArray> bytes;
        try {
            bytes = readEntry(file, entry, limit);
        } catch (const DovenrikError &) {
            break;
        }
        if (!bytes)
            return std::nullopt; // a compression method the reader does not know
        facts = elfFacts(*bytes);
        if (!facts || !facts->neededBytes)
            break;
        const uint64_t needed = *facts->neededBytes;
        if (needed <= uint64_t(limit) || needed > uint64_t(largestRead) || bytes->size() < limit)
            break;
        limit = qint64(needed);
    }
    return facts;
}

} // namespace

QString ProjectInfo::ndkVersionText() const {
    return ndkVersion.isEmpty() ? AndroidNativeScanTexts::tr("선언 없음 (AGP 기본 NDK)") : ndkVersion;
}

void sortVersionsDescending(QStringList &versions) {
    std::stable_sort(versions.begin(), versions.end(),
                     [](const QString &a, const QString &b) { return AndroidToolchain::numericCompare(a, b) > 0; });
}

bool Library::isSixtyFourBit() const { return sixtyFourBitABIs().contains(abi); }

std::optional<bool> Result::pageSizeVerdict() const {
    bool judged = false;
    for (const Library &library : libraries) {
        if (!library.isSixtyFourBit() || !library.loadAlignment)
            continue;
        judged = true;
        if (*library.loadAlignment < pageSizeThreshold)
            return false;
    }
    if (!judged)
        return std::nullopt;
    return true;
}

QList<Library> Result::misalignedLibraries() const {
    QList<Library> misaligned;
    for (const Library &library : libraries)
        if (sixtyFourBitABIs().contains(library.abi) && library.loadAlignment &&
            *library.loadAlignment < pageSizeThreshold)
            misaligned << library;
    return misaligned;
}

QStringList Result::distinctValues() const {
    QStringList versions;
    for (const Library &library : libraries)
        if (library.ndkVersion && !versions.contains(*library.ndkVersion))
            versions << *library.ndkVersion;
    sortVersionsDescending(versions);
    return versions;
}

QString gradleModulesCache() {
    QString home = qEnvironmentVariable("GRADLE_USER_HOME");
    if (home.isEmpty())
        home = QDir::home().filePath(QStringLiteral(".gradle"));
    return QDir(home).filePath(QStringLiteral("caches/modules-2/files-2.1"));
}

std::optional<QString> resolveArtifactPath(const QString &key, const QString &cacheFolder) {
    if (key.startsWith(QLatin1Char('/'))) {
        const QFileInfo info(key);
        if (info.exists() || info.isSymLink())
            return key;
        return std::nullopt;
    }
    const QStringList pieces = key.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (pieces.size() != 3)
        return std::nullopt;
    // The pieces come from build scripts and become folder and file names.
    for (const QString &piece : pieces)
        if (!SafePath::isSingleComponent(piece))
            return std::nullopt;
    const QString &group = pieces[0], &name = pieces[1], &version = pieces[2];
    const QDir folder(QDir(cacheFolder).filePath(group + QLatin1Char('/') + name + QLatin1Char('/') + version));
    const QStringList checksums =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const char *extension : {"aar", "jar"}) {
        for (const QString &checksum : checksums) {
            const QString candidate =
                folder.filePath(checksum + QLatin1Char('/') + name + QLatin1Char('-') + version + QLatin1Char('.') +
                                QString::fromLatin1(extension));
            if (QFileInfo::exists(candidate) && SafePath::isStrictlyInside(candidate, cacheFolder))
                return candidate;
        }
    }
    return std::nullopt;
}

std::optional<QString> resolvedVersion(const QString &version) {
    QString text = version;
    if (const qsizetype arrow = text.indexOf(QLatin1String("->")); arrow >= 0)
        text = text.mid(arrow + 2);
    text = TextRules::trimmed(text, TrimSet::spacesAndTabs);
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : {QLatin1Char('$'), QLatin1Char('+'), QLatin1Char('['), QLatin1Char('(')})
        if (text.contains(c))
            return std::nullopt;
    return text;
}

std::optional<QString> dependencyFiles(const ProjectDependency &dependency) {
    switch (dependency.kind) {
    case ProjectDependency::Kind::gradle:
    case ProjectDependency::Kind::transitive: {
        const std::optional<QString> key = dependency.lookupKey();
        const std::optional<QString> version = resolvedVersion(dependency.version);
        if (!key || !version)
            return std::nullopt;
        return *key + QLatin1Char(':') + *version;
    }
    case ProjectDependency::Kind::localArchive: {
        const QString path = QDir::cleanPath(QDir(dependency.folder).absoluteFilePath(dependency.name));
        const QString extension = QFileInfo(path).suffix().toLower();
        if (extension != QLatin1String("aar") && extension != QLatin1String("jar"))
            return std::nullopt;
        return path;
    }
    default:
        return std::nullopt;
    }
}

std::optional<QString> abiOf(const QString &entryName) {
    if (!entryName.endsWith(QLatin1String(".so")))
        return std::nullopt;
    const QStringList pieces = entryName.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pieces.size() < 3)
        return std::nullopt;
    const QString &container = pieces[pieces.size() - 3];
    if (container != QLatin1String("lib") && container != QLatin1String("jni"))
        return std::nullopt;
    return pieces[pieces.size() - 2];
}

std::optional<ELFFacts> elfFacts(QByteArrayView bytes) {
    const std::optional<ElfHead> head = readElfHead(bytes);
    if (!head)
        return std::nullopt;
    return ELFFacts{head->loadAlignment, head->ndkVersion, head->ndkBuild, head->apiLevel, head->neededBytes};
}

Result scanArchive(const QString &archivePath) {
    QList<ZipEntry> entries;
    try {
        entries = listEntries(archivePath);
    } catch (const DovenrikError &error) {
        Result result;
        result.archivePath = archivePath;
        result.error = AndroidNativeScanTexts::tr("zip 을 읽지 못했습니다 · %1").arg(error.message());
        return result;
    }
    return scanArchive(archivePath, entries);
}

Result scanArchive(const QString &archivePath, const QList<ZipEntry> &entries) {
    Result result;
    result.archivePath = archivePath;
    QList<std::pair<const ZipEntry *, QString>> kept;
    for (const ZipEntry &entry : entries)
        if (const std::optional<QString> abi = abiOf(entry.name))
            kept.append({&entry, *abi});
    if (kept.isEmpty())
        return result;
    QFile file(archivePath);
    try {
        openArchive(file);
    } catch (const DovenrikError &error) {
        // It listed a moment ago: saying it holds no native libraries would be a wrong answer.
        result.error = AndroidNativeScanTexts::tr("zip 을 읽지 못했습니다 · %1").arg(error.message());
        return result;
    }
    // Real dependencies need 64 KB per library; the budget only stops archives made to count
    // the same compressed bytes again and again.
    qint64 budget = 64 * 1024 * 1024 + file.size();
    for (const auto &[entry, abi] : kept) {
        Library library;
        library.path = entry->name;
        library.abi = abi;
        if (const std::optional<ELFFacts> facts = libraryFacts(file, *entry, budget)) {
            library.loadAlignment = facts->loadAlignment;
            library.ndkVersion = facts->ndkVersion;
            library.ndkBuild = facts->ndkBuild;
            library.apiLevel = facts->apiLevel;
        }
        result.libraries << library;
    }
    std::stable_sort(result.libraries.begin(), result.libraries.end(), [](const Library &a, const Library &b) {
        const QString fa = fileNameOf(a.path), fb = fileNameOf(b.path);
        if (fa != fb)
            return GradleText::codePointLess(fa, fb);
        return GradleText::codePointLess(a.abi, b.abi);
    });
    return result;
}

QHash<QString, Result> scanKeys(const QStringList &keys, const QString &cacheFolder) {
    QHash<QString, Result> results;
    for (const QString &key : keys) {
        if (results.contains(key))
            continue;
        if (const std::optional<QString> archive = resolveArtifactPath(key, cacheFolder)) {
            results.insert(key, scanArchive(*archive));
        } else {
            Result missing;
            missing.missing = true;
            results.insert(key, missing);
        }
    }
    return results;
}

QStringList listInstalledNDKs(const QString &sdkPath) {
    const QDir sdk(sdkPath);
    QStringList installed;
    for (const QString &name : QDir(sdk.filePath(QStringLiteral("ndk")))
                                   .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::NoSort))
        if (!name.isEmpty() && name.front().isDigit())
            installed << name;
    if (const auto properties = GradleText::readUtf8(sdk.filePath(QStringLiteral("ndk-bundle/source.properties"))))
        if (const auto entries = JavaProperties::read(*properties))
            if (const JavaProperties::Entry *revision = JavaProperties::last(*entries, QStringLiteral("Pkg.Revision")))
                installed << TextRules::trimmed(revision->value, TrimSet::spacesAndTabs) + QStringLiteral(" (ndk-bundle)");
    sortVersionsDescending(installed);
    return installed;
}

std::optional<int> ndkMajor(const QString &version) {
    QString text = TextRules::trimmed(version, TrimSet::spacesAndTabs).toLower();
    if (text.startsWith(QLatin1Char('r')))
        text = text.mid(1);
    qsizetype digits = 0;
    while (digits < text.size() && text[digits] >= QLatin1Char('0') && text[digits] <= QLatin1Char('9'))
        ++digits;
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const int major = text.left(digits).toInt(&ok);
    return ok ? std::optional<int>(major) : std::nullopt;
}

ProjectInfo projectInfo(const QString &root, const QString &moduleName, const HostTools &host) {
    const ToolVersions tools = AndroidProjectInspector::toolVersions(root, moduleName);
    ProjectInfo info;
    info.ndkVersion = tools.ndk;
    info.agpVersion = tools.androidGradlePlugin;
    info.minSdk = tools.minSdk;
    info.targetSdk = tools.targetSdk;
    const AndroidToolchain::SDKInfo sdk = AndroidToolchain::discoverSDK(root, host);
    if (sdk.exists && !sdk.path.isEmpty()) {
        info.sdkPath = sdk.path;
        info.installedNDKs = listInstalledNDKs(sdk.path);
    }
    return info;
}

} // namespace AndroidNativeScan

std::optional<NativePageSizeBadge> nativePageSizeBadge(const QList<AndroidNativeScan::Library> &libraries) {
    using namespace AndroidNativeScan;
    if (libraries.isEmpty())
        return std::nullopt;
    Result result;
    result.libraries = libraries;
    NativePageSizeBadge badge;
    const std::optional<bool> verdict = result.pageSizeVerdict();
    if (!verdict) {
        const bool any64Bit = std::any_of(libraries.cbegin(), libraries.cend(), [](const Library &library) {
            return AndroidArtifactAnalyzer::sixtyFourBitABIs().contains(library.abi);
        });
        // 64-bit libraries whose ELF could not be read are not "32-bit only".
        badge.text = any64Bit ? QCoreApplication::translate("AndroidNativeScan", "확인 못함")
                              : QCoreApplication::translate("AndroidNativeScan", "32비트만");
        badge.tone = FindingTone::neutral;
    } else if (*verdict) {
        badge.text = QStringLiteral("16KB");
        badge.tone = FindingTone::ok;
    } else {
        std::optional<uint64_t> smallest;
        for (const Library &library : result.misalignedLibraries())
            if (library.loadAlignment && (!smallest || *library.loadAlignment < *smallest))
                smallest = library.loadAlignment;
        badge.text = smallest ? ByteCountText::alignment(*smallest)
                              : QCoreApplication::translate("AndroidNativeScan", "16KB 미만");
        badge.tone = FindingTone::warn;
    }
    const QStringList ndks = result.distinctValues();
    if (!ndks.isEmpty())
        badge.text += QStringLiteral(" · ") + ndks.first();
    return badge;
}
