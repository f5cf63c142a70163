#include "ios/IPAArchiveExporter.h"

#include "base/TextRules.h"
#include "platform/OffThreadTask.h"

#include <QCoreApplication>

namespace IPAArchiveExporter {
namespace {

// A log line kept as what it says: a job shows its last lines again after a restart, in the
// display language chosen since.
StoredText postExportText(const char *text) {
    return StoredText::translated("IPAArchiveExporter", text);
}

void throwIfCancelled(const HandOver &handOver) {
    if (handOver.cancellation && handOver.cancellation->isCancelled())
        throw CancellationError();
}

} // namespace

std::optional<OTADistribution::OTAOutput> writeOTAFiles(const Request &request, const QString &ipaPath,
                                                        const std::optional<ArchiveAppInfo> &info, const LogLine &log,
                                                        const OTAWriter &writer) {
    const OTAConfig &config = request.ota;
    if (config.enabled && writer.validateURLs)
        if (const auto problem = writer.validateURLs(config)) {
            log(postExportText("⚠️ OTA 건너뜀: %1").arg(*problem));
            return std::nullopt;
        }
    if (writer.consistencyWarnings)
        for (const StoredText &warning : writer.consistencyWarnings(config))
            log(StoredText::joined({QStringLiteral("※ "), warning}));
    const ManifestValues values = otaManifestValues(request, info);
    for (const StoredText &warning : otaValueWarnings(request, info))
        log(warning);
    const QString appName = TextRules::trimmed(request.appName);
    OTAWriteRequest write{ipaPath, request.ipaBaseName, values.bundleID, values.version, values.build,
                          appName.isEmpty() ? request.scheme : appName, {}, config};
    OTADistribution::OTAOutput output;
    try {
        if (!writer.write)
            throw DovenrikError(postExportText("이 빌드에는 OTA 설치 파일을 쓰는 기능이 연결되어 있지 않습니다"));
        output = writer.write(write);
    } catch (const std::exception &error) {
        log(postExportText("⚠️ OTA 파일 생성 실패: %1").arg(DovenrikError::storedDescription(error)));
        return std::nullopt;
    }
    for (const QString &file : otaFileURLs(output))
        log(postExportText("복사: %1").arg(StoredText::outside(file)));
    for (const QString &warning : output.warnings)
        log(QStringLiteral("⚠️ ") + warning);
    log(postExportText("· 설치 링크: %1").arg(StoredText::outside(output.installLink)));
    return output;
}

QCoro::Task<AppStoreUploader::Result> uploadToAppStore(AppStoreUploadOptions options, PostExportInput input,
                                                       HandOver handOver, Environment environment) {
    AppStoreUploader::UploadTools tools;
    tools.xcrunPath = environment.tools.xcrun;
    tools.keyBodies = environment.keyBodies;
    AppStoreUploader::Result result;
    bool cancelled = false;
    try {
        if (options.method == AppStoreUploader::Method::altool) {
            handOver.log(AppStoreUploader::altoolHeader(options.useLegacyAltool, options.validateFirst));
            handOver.log(QStringLiteral("· IPA: ") + input.ipaPath);
            auto uploading = AppStoreUploader::uploadWithAltool(
                input.ipaPath, options.credentials.value_or(AppStoreUploader::Credentials()), options.validateFirst,
                options.useLegacyAltool, handOver.log, handOver.run, input.environment, handOver.cancellation, tools);
            result = co_await std::move(uploading);
        } else {
            AppStoreUploader::XcodebuildUpload upload;
            upload.xcodebuildPath = environment.tools.xcodebuild;
            upload.archivePath = input.archivePath;
            upload.workDir = input.request.workDir;
            upload.teamID = input.teamID;
            upload.signingStyle = input.signing.signingStyle;
            upload.provisioningProfiles = input.signing.provisioningProfiles;
            upload.signingCertificate = input.signing.signingCertificate;
            upload.uploadSymbols = options.uploadSymbols;
            upload.credentials = options.credentials.value_or(AppStoreUploader::Credentials());
            auto uploading = AppStoreUploader::uploadWithXcodebuild(upload, handOver.log, handOver.run,
                                                                    handOver.cancellation, tools);
            result = co_await std::move(uploading);
        }
    } catch (const CancellationError &) {
        cancelled = true;
    }
    if (cancelled) {
        handOver.log(uploadCancelledText());
        throw CancellationError();
    }
    for (const auto &line : result.logLines())
        handOver.log(line);
    co_return result;
}

QCoro::Task<PostExportOutput> postExport(PostExportInput input, HandOver handOver, Environment environment) {
    PostExportOutput output;
    const Request &request = input.request;
    const std::optional<ArchiveAppInfo> info = archiveAppInfo(input.archivePath);

    if (request.keepDSYMs) {
        throwIfCancelled(handOver);
        auto zipping = zipDebugSymbols(input.archivePath, input.ipaPath, handOver, environment.tools.ditto);
        if (const std::optional<QString> zip = co_await std::move(zipping))
            output.extraArtifactPaths = {*zip};
    }

    if (request.ota.enabled) {
        if (request.exportMethod == IPAExportMethod::appStore) {
            handOver.log(postExportText("※ App Store 방식은 OTA 설치 파일을 만들지 않습니다"));
        } else {
            throwIfCancelled(handOver);
            std::optional<OTADistribution::OTAOutput> ota;
            // The writer hashes the IPA and writes files: off the thread that awaits the build.
            auto writingOTA = runOffThread([&] {
                ota = writeOTAFiles(request, input.ipaPath, info, handOver.log, environment.ota);
            });
            (co_await writingOTA).value();
            if (ota) {
                output.ota = ota;
                output.extraArtifactPaths += otaFileURLs(*ota);
            }
        }
    }

    throwIfCancelled(handOver);
    if (request.exportMethod == IPAExportMethod::appStore && request.appStoreUpload.enabled) {
        if (!request.appStoreUpload.credentials) {
            handOver.log(
                postExportText("⚠️ App Store 업로드 건너뜀: API 키가 선택되지 않았습니다"));
        } else {
            if (handOver.setPhase)
                handOver.setPhase(IPABuildPhase::appStoreUpload);
            auto uploading = uploadToAppStore(request.appStoreUpload, input, handOver, environment);
            output.upload = co_await std::move(uploading);
        }
    }
    co_return output;
}

} // namespace IPAArchiveExporter
