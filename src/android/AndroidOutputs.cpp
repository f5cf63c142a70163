#include "android/APKArchiveExporter.h"

#include "base/APKBuildError.h"
#include "platform/OffThreadTask.h"
#include "platform/OutsideFile.h"
#include "platform/SafePath.h"
#include "platform/StagedFile.h"
#include "play/PlayPublisher.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace APKArchiveExporter {
namespace {

// A line of the job's log or an error, kept as what it says: the job's progress lines and a
// failed build's record read in the display language shown later.
StoredText outputsText(const char *text, const char *comment = nullptr, int n = -1) {
    return StoredText::translated("APKArchiveExporter", text, comment, n);
}

QString capitalized(const QString &s) { return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1); }

QDateTime modificationDate(const QString &path) {
    const QDateTime date = QFileInfo(path).lastModified();
    return date.isValid() ? date : QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2, Qt::UTC);
}

QString extensionFor(bool isAAB) { return isAAB ? QStringLiteral("aab") : QStringLiteral("apk"); }

// What the blocking half of the collection hands back to the Play decision.
struct CollectedFiles {
    QString artifact;
    CopiedDebugArtifacts debug;
};

CollectedFiles collectFiles(const Request &request, const LogLine &log,
                            const std::shared_ptr<CancellationToken> &cancellation) {
    const bool isAAB = request.product == APKBuildProduct::aab;
    const QString moduleDir = moduleDirectory(request.gradleRoot, request.module);
    const QString variantDir = variantOutputDirectory(request);

    std::optional<ArtifactLocation> location;
    if (!request.buildType.isEmpty())
        if (auto choice = chooseVariantArtifact(variantDir, isAAB))
            location = ArtifactLocation{choice->artifact, true, variantDir, choice->others, choice->isSplit};
    if (!location) {
        // Only files this run wrote: the build tree keeps older variants' outputs, and copying
        // one of those would hand the user (and Google Play) an artifact of another build.
        std::optional<QDateTime> notBefore;
        if (request.gradleStartedAt)
            notBefore = request.gradleStartedAt->addSecs(-2);
        if (auto found = searchOutputsTree(moduleDir, request.flavor, request.buildType, isAAB, notBefore))
            location = ArtifactLocation{*found, false, variantDir, {}, false};
    }
    if (!location)
        throw APKBuildError::artifactNotFound(extensionFor(isAAB));
    if (!location->foundInVariantDirectory) {
        log(outputsText("※ 변형 폴더에서 찾지 못해 전체 검색으로 찾았습니다"));
        log(outputsText("변형 폴더: %1").arg(StoredText::outside(variantDir)));
    }
    log(outputsText("산출물: %1").arg(StoredText::outside(location->artifact)));
    if (const auto warning = artifactChoiceWarning(*location))
        log(*warning);

    CollectedFiles files;
    files.artifact = copyMainArtifact(request, location->artifact, log);
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
    if (request.keepDebugArtifacts)
        files.debug = copyDebugArtifacts(request, log);
    else
        removeDebugArtifactCopies(request, log);
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
    return files;
}

// The text kept as what it says when it fits in a line of 90, else its words wrapped.
// What DovenrikError::describe says, kept as what it says: our own message, else the library's.
StoredText describedError(const std::exception &error) {
    if (const auto *own = dynamic_cast<const DovenrikError *>(&error))
        return own->storedMessage();
    return QString::fromUtf8(error.what());
}

bool isCancellation(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return isCancellationError(e);
    } catch (...) {
        return false;
    }
}

} // namespace

QString moduleDirectory(const QString &gradleRoot, const QString &module) {
    QString m = module;
    while (m.startsWith(QLatin1Char(':')))
        m.remove(0, 1);
    while (m.endsWith(QLatin1Char(':')))
        m.chop(1);
    m.replace(QLatin1Char(':'), QLatin1Char('/'));
    return QDir::cleanPath(gradleRoot + QLatin1Char('/') + m);
}

QString variantName(const QString &flavor, const QString &buildType) {
    return flavor.isEmpty() ? buildType : flavor + capitalized(buildType);
}

QString variantOutputDirectory(const Request &r) {
    const QString outputs = moduleDirectory(r.gradleRoot, r.module) + QStringLiteral("/build/outputs/");
    if (r.product == APKBuildProduct::aab)
        return outputs + QStringLiteral("bundle/") + variantName(r.flavor, r.buildType);
    return outputs + QStringLiteral("apk/") + (r.flavor.isEmpty() ? QString() : r.flavor + QLatin1Char('/')) +
           r.buildType;
}

std::optional<QList<OutputMetadataElement>> readOutputMetadata(const QByteArray &bytes) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue elements = doc.object().value(QStringLiteral("elements"));
    if (!elements.isArray())
        return std::nullopt;
    QList<OutputMetadataElement> result;
    for (const QJsonValue &value : elements.toArray()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject o = value.toObject();
        const QJsonValue file = o.value(QStringLiteral("outputFile"));
        if (!file.isString() || file.toString().isEmpty())
            continue;
        OutputMetadataElement e;
        e.outputFile = file.toString().section(QLatin1Char('/'), -1);
        const QJsonValue filters = o.value(QStringLiteral("filters"));
        e.hasFilters = filters.isArray() && !filters.toArray().isEmpty();
        const QJsonValue type = o.value(QStringLiteral("type"));
        e.type = type.isString() ? type.toString() : QString();
        result << e;
    }
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

int artifactNameScore(const QString &fileName) {
    const QString n = fileName.toLower();
    int score = 0;
    if (n.contains(QLatin1String("unaligned")))
        score -= 8;
    if (n.contains(QLatin1String("unsigned")))
        score -= 5;
    if (n.contains(QLatin1String("universal")))
        score += 1;
    return score;
}

bool artifactRankPrecedes(const QString &a, const QString &b) {
    const QString nameA = QFileInfo(a).fileName(), nameB = QFileInfo(b).fileName();
    const int scoreA = artifactNameScore(nameA), scoreB = artifactNameScore(nameB);
    if (scoreA != scoreB)
        return scoreA > scoreB;
    const QDateTime dateA = modificationDate(a), dateB = modificationDate(b);
    if (dateA != dateB)
        return dateA > dateB;
    return nameA < nameB;
}

void sortByArtifactRank(QStringList &paths) { std::stable_sort(paths.begin(), paths.end(), artifactRankPrecedes); }

std::optional<VariantDirectoryChoice> chooseVariantArtifact(const QString &variantDirectory, bool isAAB) {
    const QDir dir(variantDirectory);
    if (!dir.exists())
        return std::nullopt;
    const QString ext = extensionFor(isAAB);
    QStringList kept;
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        if (entry.suffix().toLower() == ext && !entry.isDir())
            kept << entry.filePath();
    }
    if (kept.isEmpty())
        return std::nullopt;

    if (!isAAB) {
        // What the build wrote beside its APKs: a few kilobytes.
        const OutsideFile::Result metadataFile =
            OutsideFile::read(dir.filePath(QStringLiteral("output-metadata.json")), 4 * 1024 * 1024);
        if (metadataFile.status == OutsideFile::Status::ok)
            if (const auto elements = readOutputMetadata(metadataFile.bytes)) {
                QMap<QString, QString> byName;
                for (const QString &path : kept)
                    byName.insert(QFileInfo(path).fileName(), path);
                QStringList whole, splits;
                for (const OutputMetadataElement &e : *elements) {
                    const auto it = byName.constFind(e.outputFile);
                    if (it == byName.constEnd())
                        continue;
                    const bool split = e.type.toUpper() == QLatin1String("ONE_OF_MANY") || e.hasFilters;
                    (split ? splits : whole) << it.value();
                }
                if (!whole.isEmpty()) {
                    sortByArtifactRank(whole);
                    return VariantDirectoryChoice{whole.first(), whole.mid(1), false};
                }
                if (!splits.isEmpty()) {
                    sortByArtifactRank(splits);
                    return VariantDirectoryChoice{splits.first(), splits.mid(1), true};
                }
            }
    }

    sortByArtifactRank(kept);
    VariantDirectoryChoice choice{kept.first(), {}, false};
    const int best = artifactNameScore(QFileInfo(kept.first()).fileName());
    for (qsizetype i = 1; i < kept.size(); ++i)
        if (artifactNameScore(QFileInfo(kept.at(i)).fileName()) == best)
            choice.others << kept.at(i);
    return choice;
}

bool matchesVariant(const QString &path, const QString &buildTypeLower, const QString &flavorLower) {
    const QString p = path.toLower();
    const bool typeMatches = p.contains(QLatin1Char('/') + buildTypeLower + QLatin1Char('/')) ||
                             QFileInfo(p).fileName().contains(buildTypeLower);
    return typeMatches && (flavorLower.isEmpty() || p.contains(flavorLower));
}

int fallbackScore(const QString &path, const QString &buildTypeLower, const QString &flavorLower) {
    const QString p = path.toLower();
    int score = 0;
    if (p.contains(QLatin1Char('/') + buildTypeLower + QLatin1Char('/')))
        score += 10;
    if (p.contains(buildTypeLower))
        score += 3;
    if (!flavorLower.isEmpty() && p.contains(QLatin1Char('/') + flavorLower + QLatin1Char('/')))
        score += 6;
    if (p.contains(QLatin1String("unsigned")))
        score -= 5;
    if (p.contains(QLatin1String("unaligned")))
        score -= 8;
    if (p.contains(QLatin1String("-signed")) || p.contains(QLatin1String("release")))
        score += 2;
    return score;
}

bool fallbackPrecedes(const QString &a, const QString &b, const QString &buildTypeLower, const QString &flavorLower) {
    const int scoreA = fallbackScore(a, buildTypeLower, flavorLower), scoreB = fallbackScore(b, buildTypeLower, flavorLower);
    if (scoreA != scoreB)
        return scoreA > scoreB;
    return modificationDate(a) > modificationDate(b);
}

std::optional<QString> searchOutputsTree(const QString &moduleDir, const QString &flavor, const QString &buildType,
                                         bool isAAB, const std::optional<QDateTime> &notBefore) {
    const QString ext = extensionFor(isAAB);
    const QString outputs = moduleDir + QStringLiteral("/build/outputs");
    QStringList found;
    for (const QString &root : {outputs + (isAAB ? QStringLiteral("/bundle") : QStringLiteral("/apk")), outputs}) {
        if (!QFileInfo(root).isDir())
            continue;
        QDirIterator it(root, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (QFileInfo(path).suffix().toLower() == ext)
                found << path;
        }
        if (!found.isEmpty())
            break;
    }
    if (notBefore)
        found.removeIf([&](const QString &path) {
            const QDateTime date = QFileInfo(path).lastModified();
            return !date.isValid() || date < *notBefore;
        });
    const QString type = buildType.toLower(), flav = flavor.toLower();
    QStringList candidates;
    for (const QString &path : found)
        if (matchesVariant(path, type, flav))
            candidates << path;
    if (candidates.isEmpty())
        candidates = found;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const QString &a, const QString &b) { return fallbackPrecedes(a, b, type, flav); });
    if (candidates.isEmpty())
        return std::nullopt;
    return candidates.first();
}

std::optional<StoredText> artifactChoiceWarning(const ArtifactLocation &location) {
    if (location.others.isEmpty())
        return std::nullopt;
    const qsizetype n = location.others.size() + 1;
    const StoredText name = StoredText::outside(QFileInfo(location.artifact).fileName());
    if (location.isSplit)
        return outputsText("⚠️ 분할 APK %n개 중 %1 만 복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 (splits 의 universalApk 를 켜세요)", nullptr, int(n)).arg(name);
    return outputsText("⚠️ 변형 폴더에 산출물이 %n개 있어 %1 만 복사했습니다", nullptr, int(n)).arg(name);
}

QString copyMainArtifact(const Request &request, const QString &artifact, const LogLine &log) {
    const QString ext = extensionFor(request.product == APKBuildProduct::aab);
    const QString fileName = request.artifactBaseName + QLatin1Char('.') + ext;
    // The name comes from a job file: a slash or ".." would put the copy outside the output folder.
    if (!SafePath::isSingleComponent(fileName))
        throw APKBuildError::failed(outputsText("산출물 파일 이름에 폴더 구분자나 '..' 를 쓸 수 없습니다: %1")
                                        .arg(StoredText::outside(request.artifactBaseName)));
    if (!QDir().mkpath(request.outputFolder))
        throw APKBuildError::failed(
            outputsText("산출물 폴더를 만들 수 없습니다: %1").arg(StoredText::outside(request.outputFolder)));
    const QString destination = QDir(request.outputFolder).filePath(fileName);
    // Copied under a temporary name first: the previous copy stays whole until the new one is.
    StoredText reason;
    if (!StagedFile::copyReplacing(artifact, destination, &reason))
        throw APKBuildError::failed(
            outputsText("산출물을 복사하지 못했습니다: %1 (%2)").arg(StoredText::outside(destination), reason));
    log(outputsText("%1 파일명: %2").arg(ext.toUpper(), StoredText::outside(fileName)));
    log(outputsText("복사: %1").arg(StoredText::outside(destination)));
    return destination;
}

QCoro::Task<ExportResult> collectOutputs(Request request, LogLine log, PhaseReport onPhase,
                                         std::shared_ptr<PlayPublishStep> playStep,
                                         std::shared_ptr<CancellationToken> cancellation) {
    if (onPhase)
        onPhase(IPABuildPhase::collectingArtifacts);
    // Copies of large bundles take a while; they run off the GUI thread.
    auto copying = runOffThread([request, log, cancellation] { return collectFiles(request, log, cancellation); });
    const CollectedFiles files = (co_await copying).value();

    ExportResult result;
    result.artifactPath = files.artifact;
    result.extraArtifactPaths = files.debug.urls();

    const PlayPublishConfig &play = request.play;
    if (request.product != APKBuildProduct::aab || !play.enabled)
        co_return result;
    if (onPhase)
        onPhase(IPABuildPhase::playUpload);
    if (play.uploadMapping && !request.keepDebugArtifacts)
        log(keepOffNote());
    const auto problem = playSettingsCheck(play);
    if (problem) {
        PlayPublisher::log(outputsText("⚠️ Play 업로드 건너뜀: %1").arg(*problem), log);
        if (cancellation && cancellation->isCancelled())
            throw CancellationError();
        result.playSkippedReason = *problem;
        co_return result;
    }
    const QString packageName = play.resolvedPackageName(request.applicationId);
    if (!playStep) {
        log(outputsText("⚠️ Google Play 업로드를 쓸 수 없습니다"));
        co_return result;
    }
    PlayPublisher::log(playUploadHeader(play.track, packageName), log);
    auto reporter = std::make_shared<PlayProgressReporter>(log);
    PlayPublishArguments arguments;
    arguments.artifact = files.artifact;
    arguments.mappingFile = files.debug.mappingCopy;
    arguments.nativeSymbolsFile = files.debug.nativeSymbolsCopy;
    arguments.packageName = packageName;
    arguments.config = play;
    arguments.releaseNotes = request.releaseNotes;
    arguments.log = log;
    arguments.progress = [reporter](qint64 sent, qint64 total) { reporter->report(sent, total); };

    std::exception_ptr failure;
    try {
        auto publishing = playStep->publishToPlay(arguments, cancellation);
        PlayPublisher::UploadResult uploaded = co_await std::move(publishing);
        result.playResult = uploaded;
        co_return result;
    } catch (...) {
        failure = std::current_exception();
    }
    if (isCancellation(failure) || (cancellation && cancellation->isCancelled()))
        throw CancellationError();
    try {
        std::rethrow_exception(failure);
    } catch (const PlayPublisher::InputError &e) {
        log(outputsText("⚠️ Play 업로드 실패: %1").arg(e.storedMessage()));
        if (e.kind() == PlayPublisher::InputError::Kind::message)
            result.playSkippedReason = DovenrikError::storedDescription(e);
    } catch (const std::exception &e) {
        log(outputsText("⚠️ Play 업로드 실패: %1").arg(describedError(e)));
    }
    co_return result;
}

} // namespace APKArchiveExporter
