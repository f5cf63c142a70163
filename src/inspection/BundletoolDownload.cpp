#include "inspection/Bundletool.h"

#include "base/TextRules.h"
#include "platform/CancellationToken.h"
#include "platform/FileDigest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroNetworkReply>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Bundletool {
namespace {

QString uuidText() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

QString cut(const QString &text) { return text.size() > 200 ? text.left(200) + QStringLiteral("…") : text; }

void removeQuietly(const QString &path) {
    if (!path.isEmpty())
        QFile::remove(path);
}

bool isLoopback(const QUrl &url) {
    const QString host = url.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

// The transfer: streamed into a landing file in the temporary folder, never held in memory.
QCoro::Task<QString> fetch(QUrl url, Progress progress, std::shared_ptr<CancellationToken> cancellation,
                           DownloadOptions options) {
    // Code to be run comes over an encrypted channel; plain http only for a local test server.
    if (url.scheme() != QLatin1String("https") && !(url.scheme() == QLatin1String("http") && isLoopback(url)))
        throw BundletoolError(BundletoolError::Kind::downloadFailed,
                              QCoreApplication::translate("Bundletool", "https 주소가 아닙니다: %1").arg(url.toString()));
    const QString landing = QDir::tempPath() + QStringLiteral("/bundletool-") + uuidText() + QStringLiteral(".jar");
    QFile file(landing);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw BundletoolError(BundletoolError::Kind::downloadFailed, file.errorString());

    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Dovenrik"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(options.silenceLimit.count()));
    QNetworkReply *reply = network.get(request);
    // Set on the reply's thread only; shared so a late abort never writes into a finished frame.
    const auto cancelled = std::make_shared<bool>(false);
    bool tooLong = false;
    QString writeError;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        const QByteArray chunk = reply->readAll();
        if (writeError.isEmpty() && file.write(chunk) != chunk.size()) {
            writeError = file.errorString();
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64 total) {
        // Qt reports the received count as the total once a body without a length has ended;
        // only an announced length is a total.
        const bool announced = reply->header(QNetworkRequest::ContentLengthHeader).isValid();
        if (progress)
            progress(received, announced && total > 0 ? std::optional<qint64>(total) : std::nullopt);
    });
    QTimer whole;
    whole.setSingleShot(true);
    QObject::connect(&whole, &QTimer::timeout, reply, [&] {
        tooLong = true;
        reply->abort();
    });
    whole.start(options.transferLimit);
    // The token may be cancelled on any thread; the abort runs on the reply's.
    const QPointer<QNetworkReply> guarded(reply);
    CancellationRegistration registration(cancellation, [guarded, cancelled] {
        QMetaObject::invokeMethod(guarded, [guarded, cancelled] {
            if (guarded) {
                *cancelled = true;
                guarded->abort();
            }
        });
    });
    co_await qCoro(reply).waitForFinished();
    whole.stop();
    if (reply->bytesAvailable() > 0 && writeError.isEmpty())
        file.write(reply->readAll());
    file.close();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();

    const auto failWith = [&](const QString &detail) {
        removeQuietly(landing);
        return BundletoolError(BundletoolError::Kind::downloadFailed, detail);
    };
    if (*cancelled) {
        removeQuietly(landing);
        throw CancellationError();
    }
    if (!writeError.isEmpty())
        throw failWith(writeError);
    if (tooLong)
        throw failWith(QCoreApplication::translate("Bundletool", "%1분 안에 다 받지 못했습니다")
                           .arg(std::chrono::duration_cast<std::chrono::minutes>(options.transferLimit).count()));
    if (status != 0 && (status < 200 || status > 299))
        throw failWith(QStringLiteral("HTTP %1").arg(status));
    if (error == QNetworkReply::OperationCanceledError)
        throw failWith(QCoreApplication::translate("Bundletool", "%1초 동안 받은 것이 없어 멈췄습니다")
                           .arg(std::chrono::duration_cast<std::chrono::seconds>(options.silenceLimit).count()));
    if (error != QNetworkReply::NoError)
        throw failWith(errorText);
    if (status == 0)
        throw failWith(QCoreApplication::translate("Bundletool", "응답 없음"));
    co_return landing;
}

struct TrialRun {
    bool ok = false;
    QString text; // the output, or what went wrong
};

} // namespace

QCoro::Task<QString> download(QUrl url, QString folder, QString jdkHome, Progress progress,
                              std::shared_ptr<CancellationToken> cancellation, DownloadOptions options) {
    const QString target = folder + QLatin1Char('/') + QLatin1String(managedJarName);
    if (!QDir().mkpath(folder))
        throw DovenrikError(QCoreApplication::translate("Bundletool", "도구 폴더를 만들지 못했습니다: %1").arg(folder));

    // Awaited through named objects: g++ 12 may destroy a temporary before its result is out.
    auto fetching = fetch(url, std::move(progress), cancellation, options);
    const QString landing = co_await std::move(fetching);
    if (!isZipFile(landing)) {
        removeQuietly(landing);
        throw BundletoolError(BundletoolError::Kind::notAJar, landing);
    }
    // Nothing downloaded is started, or put where the program would start it, before it is
    // known to be the published file.
    const QString digest = FileDigest::sha256Hex(landing).value_or(QString());
    if (digest.isEmpty() || digest.compare(options.expectedSHA256, Qt::CaseInsensitive) != 0) {
        removeQuietly(landing);
        throw BundletoolError(BundletoolError::Kind::digestMismatch,
                              QCoreApplication::translate("Bundletool", "받은 파일 %1, 공개된 파일 %2")
                                  .arg(digest.isEmpty() ? QStringLiteral("?") : digest, options.expectedSHA256));
    }
    // The part file sits beside the target, so the last step is a rename on one volume.
    const QString part = folder + QStringLiteral("/.") + QLatin1String(managedJarName) + QLatin1Char('.') + uuidText() +
                         QStringLiteral(".part");
    if (!QFile::rename(landing, part)) {
        removeQuietly(landing);
        throw DovenrikError(QCoreApplication::translate("Bundletool", "받은 파일을 도구 폴더로 옮기지 못했습니다: %1").arg(part));
    }
    const auto abandon = [&] {
        removeQuietly(part);
        removeQuietly(landing);
    };
    if (cancellation && cancellation->isCancelled()) {
        abandon();
        throw CancellationError();
    }
    auto trying = QtConcurrent::run([part, jdkHome] {
        try {
            return TrialRun{true, runVersion(part, jdkHome)};
        } catch (const std::exception &error) {
            return TrialRun{false, DovenrikError::describe(error)};
        }
    });
    const TrialRun trial = co_await trying;
    if (!trial.ok) {
        abandon();
        throw BundletoolError(BundletoolError::Kind::verificationFailed, cut(trial.text));
    }
    if (!reportsVersion(trial.text, QLatin1String(version))) {
        abandon();
        throw BundletoolError(BundletoolError::Kind::verificationFailed,
                              QCoreApplication::translate("Bundletool", "출력: ") + cut(TextRules::trimmed(trial.text)));
    }
    if (cancellation && cancellation->isCancelled()) {
        abandon();
        throw CancellationError();
    }
    // One rename replaces the older jar: a reader sees the old file or the new one, never half.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        abandon();
        throw BundletoolError(BundletoolError::Kind::downloadFailed, reason);
    }
    co_return target;
}

} // namespace Bundletool
