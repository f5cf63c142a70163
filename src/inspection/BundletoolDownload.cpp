#include "inspection/Bundletool.h"

#include "base/TextRules.h"
#include "platform/CancellationToken.h"
#include "platform/FileDigest.h"
#include "platform/OffThreadTask.h"
#include "platform/StagedFile.h"
#include "platform/WebRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Bundletool {
namespace {

QString cut(const QString &text) { return text.size() > 200 ? text.left(200) + QStringLiteral("…") : text; }

// The transfer: streamed into the landing file, never held in memory. Code to be run comes over
// an encrypted channel; plain http only for a local test server.
QCoro::Task<void> fetch(QUrl url, QString landing, Progress progress, std::shared_ptr<CancellationToken> cancellation,
                        DownloadOptions options) {
    WebRequest::Request request;
    request.url = url;
    request.headers = {{QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Dovenrik")}};
    // Release files are served from another host than the one that names them.
    request.crossOriginRedirects = true;
    request.stateless = true;
    request.timeout = options.transferLimit;
    request.stallTimeout = options.silenceLimit;
    // The jar is about 30 MB; a server that keeps sending is cut off long before the disk fills.
    request.maxBodySize = 256LL * 1024 * 1024;
    const auto failWith = [](const QString &detail) {
        return BundletoolError(BundletoolError::Kind::downloadFailed, detail);
    };
    QElapsedTimer elapsed;
    elapsed.start();
    WebRequest::Response response;
    try {
        auto downloading = WebRequest::download(std::move(request), landing, std::move(progress), cancellation);
        response = co_await std::move(downloading);
    } catch (const WebRequest::WebError &error) {
        switch (error.kind()) {
        case WebRequest::WebError::Kind::cancelled: throw CancellationError();
        case WebRequest::WebError::Kind::insecureURL:
            throw failWith(QCoreApplication::translate("Bundletool", "https 주소가 아닙니다: %1").arg(url.toString()));
        case WebRequest::WebError::Kind::timedOut:
        {
            // Counted before the call: lupdate loses its way in a template argument inside one.
            const int minutes = int(std::chrono::duration_cast<std::chrono::minutes>(options.transferLimit).count());
            const int seconds = int(std::chrono::duration_cast<std::chrono::seconds>(options.silenceLimit).count());
            if (std::chrono::milliseconds(elapsed.elapsed()) >= options.transferLimit)
                throw failWith(QCoreApplication::translate("Bundletool", "%n분 안에 다 받지 못했습니다", nullptr, minutes));
            throw failWith(QCoreApplication::translate("Bundletool", "%n초 동안 받은 것이 없어 멈췄습니다", nullptr, seconds));
        }
        case WebRequest::WebError::Kind::redirectRefused:
        case WebRequest::WebError::Kind::tooLarge:
        case WebRequest::WebError::Kind::transport: throw failWith(error.message());
        }
        throw failWith(error.message());
    } catch (const DovenrikError &error) {
        throw failWith(error.message());
    }
    if (!response.isSuccess())
        throw failWith(QStringLiteral("HTTP %1").arg(response.status));
}

} // namespace

QCoro::Task<QString> download(QUrl url, QString folder, QString jdkHome, Progress progress,
                              std::shared_ptr<CancellationToken> cancellation, DownloadOptions options) {
    const QString target = folder + QLatin1Char('/') + QLatin1String(managedJarName);
    if (!QDir().mkpath(folder))
        throw DovenrikError(QCoreApplication::translate("Bundletool", "도구 폴더를 만들지 못했습니다: %1").arg(folder));

    // The download lands in a temporary beside the target, recorded before it is made: whatever
    // stops short of the rename takes it away, and after a kill the next start does. The last
    // step is then a rename on one volume.
    StoredText reason;
    std::optional<StagedFile> staged = StagedFile::beside(target, &reason);
    if (!staged)
        throw DovenrikError(QCoreApplication::translate("Bundletool", "받은 파일을 도구 폴더로 옮기지 못했습니다: %1").arg(folder));
    const QString part = staged->path();
    // Awaited through named objects: g++ 12 may destroy a temporary before its result is out.
    auto fetching = fetch(url, part, std::move(progress), cancellation, options);
    co_await std::move(fetching);
    if (!isZipFile(part))
        throw BundletoolError(BundletoolError::Kind::notAJar, part);
    // Nothing downloaded is started, or put where the program would start it, before it is
    // known to be the published file.
    const QString digest = FileDigest::sha256Hex(part).value_or(QString());
    if (digest.isEmpty() || digest.compare(options.expectedSHA256, Qt::CaseInsensitive) != 0)
        throw BundletoolError(BundletoolError::Kind::digestMismatch,
                              QCoreApplication::translate("Bundletool", "받은 파일 %1, 공개된 파일 %2")
                                  .arg(digest.isEmpty() ? QStringLiteral("?") : digest, options.expectedSHA256));
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
    auto trying = runOffThread(WorkQueue::waiting(), [part, jdkHome] { return runVersion(part, jdkHome); });
    const Outcome<QString> trial = co_await trying;
    if (!trial)
        throw BundletoolError(BundletoolError::Kind::verificationFailed, cut(trial.errorText()));
    if (!reportsVersion(*trial, QLatin1String(version)))
        throw BundletoolError(BundletoolError::Kind::verificationFailed,
                              QCoreApplication::translate("Bundletool", "출력: ") + cut(TextRules::trimmed(*trial)));
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
    // One rename replaces the older jar: a reader sees the old file or the new one, never half.
    if (!staged->commit(&reason))
        throw BundletoolError(BundletoolError::Kind::downloadFailed, reason.text());
    co_return target;
}

} // namespace Bundletool
