#include "storeimages/StoreImageImport.h"

#include "platform/AppPaths.h"
#include "platform/BoundedImageReader.h"
#include "platform/OffThreadTask.h"
#include "platform/SafePath.h"
#include "platform/WebRequest.h"
#include "storeimages/ImageFit.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QImageReader>

namespace {
struct StoreImageImportTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreImageImport)
};

// Google's image servers (play-lh.…, lh3.…), which serve any size of a picture by a suffix.
const QLatin1String googleImageDomain("googleusercontent.com");

bool isGoogleImageHost(const QString &host) {
    const QString lower = host.toLower();
    return lower == googleImageDomain || lower.endsWith(QLatin1Char('.') + googleImageDomain);
}

void writeUnchanged(const QByteArray &bytes, const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw DovenrikError(StoreImageImportTexts::tr("가져온 이미지를 저장하지 못했습니다: %1")
                                .arg(QFileInfo(path).fileName()));
}

struct Measured {
    std::optional<qint64> pixels;
    QString digest; // lower-case hex; empty when nothing is to be checked
};
} // namespace

StoreImageImportError::StoreImageImportError(Kind kind)
    : DovenrikError(kind == Kind::badServerResponse
                        ? StoreImageImportTexts::tr("서버가 이미지를 내주지 않았습니다.")
                        : StoreImageImportTexts::tr("받은 내용이 이미지가 아닙니다.")),
      m_kind(kind) {}

size_t qHash(const StoreImportNotice &notice, size_t seed) noexcept {
    return qHashMulti(seed, notice.locale, notice.kind, notice.message);
}

namespace StoreImageImport {

QList<QUrl> fullSizeGoogleImageURL(const QUrl &url) {
    if (!url.isValid() || !isGoogleImageHost(url.host())) return {url};
    QUrl upgraded = url;
    if (url.scheme() == QLatin1String("http")) {
        upgraded.setScheme(QStringLiteral("https"));
        if (!upgraded.isValid()) upgraded = url;
    }
    if (upgraded.hasQuery()) return {upgraded};
    QString path = upgraded.path(QUrl::FullyEncoded);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A size suffix such as "=w526-h296" on the last segment asks for a smaller copy.
    if (slash >= 0) {
        const qsizetype equals = path.lastIndexOf(QLatin1Char('='));
        if (equals > slash) path.truncate(equals);
    }
    path += QStringLiteral("=s0");
    QUrl full = upgraded;
    full.setPath(path, QUrl::TolerantMode);
    if (!full.isValid() || full == upgraded) return {upgraded};
    return {full, upgraded};
}

std::optional<qint64> pixelCount(const QByteArray &bytes) {
    BoundedImageReader bounded(bytes, ImageFit::decodeAllocationLimitMB);
    const QSize size = bounded.reader().size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0) return std::nullopt;
    return qint64(size.width()) * size.height();
}

QCoro::Task<Download> download(QList<QUrl> candidates, std::optional<QString> sha256,
                               std::shared_ptr<CancellationToken> cancellation) {
    const QString expected = sha256 ? sha256->toLower() : QString();
    if (candidates.isEmpty()) throw StoreImageImportError(StoreImageImportError::Kind::cannotDecodeContentData);
    std::optional<QByteArray> best;
    qint64 bestPixels = 0;
    std::exception_ptr last;
    for (const QUrl &url : std::as_const(candidates)) {
        // A public picture: no credential goes with it, and the request layer refuses any
        // address that is not https (http only to this machine).
        WebRequest::Request request;
        request.url = url;
        request.stateless = true;
        request.crossOriginRedirects = true;
        request.maxBodySize = maximumDownloadBytes;
        request.timeout = std::chrono::seconds(60);
        WebRequest::Response response;
        try {
            response = co_await WebRequest::send(request, cancellation);
        } catch (const std::exception &) {
            last = std::current_exception();
            continue;
        }
        if (!response.isSuccess()) {
            last = std::make_exception_ptr(StoreImageImportError(StoreImageImportError::Kind::badServerResponse));
            continue;
        }
        auto measuring = runOffThread([body = response.body, check = !expected.isEmpty()] {
            Measured measured{pixelCount(body), {}};
            if (check && measured.pixels)
                measured.digest = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex());
            return measured;
        });
        const Measured measured = (co_await measuring).value();
        if (!measured.pixels) {
            last = std::make_exception_ptr(StoreImageImportError(StoreImageImportError::Kind::cannotDecodeContentData));
            continue;
        }
        if (!expected.isEmpty() && measured.digest == expected) co_return Download{response.body, true};
        if (!best || *measured.pixels > bestPixels) {
            best = response.body;
            bestPixels = *measured.pixels;
        }
    }
    if (best) co_return Download{*best, expected.isEmpty()};
    if (last) std::rethrow_exception(last);
    throw StoreImageImportError(StoreImageImportError::Kind::cannotDecodeContentData);
}

QString uniqueBaseURL(const QString &name, const QString &folder) {
    QString bare = name;
    const qsizetype dot = bare.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = bare.lastIndexOf(QLatin1Char('/'));
    if (dot > slash + 1) bare.truncate(dot);

    QList<uint> kept;
    for (const uint c : bare.toUcs4())
        kept.append(QChar::isLetterOrNumber(c) || c == '-' || c == '_' ? c : uint('-'));
    while (!kept.isEmpty() && kept.first() == '-') kept.removeFirst();
    while (!kept.isEmpty() && kept.last() == '-') kept.removeLast();
    const QString stem =
        kept.isEmpty() ? QStringLiteral("image") : QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), qMin<qsizetype>(kept.size(), 60));

    const QDir dir(folder);
    const auto taken = [&](const QString &base) {
        return QFileInfo::exists(dir.filePath(base + QStringLiteral(".png"))) ||
               QFileInfo::exists(dir.filePath(base + QStringLiteral(".jpg")));
    };
    QString base = stem;
    for (int n = 2; taken(base); ++n) base = stem + QLatin1Char('-') + QString::number(n);
    return dir.filePath(base);
}

QString write(const QByteArray &bytes, const QString &base, bool dropsOpaqueAlpha) {
    const auto undecodable = [] { return StoreImageImportError(StoreImageImportError::Kind::cannotDecodeContentData); };
    BoundedImageReader bounded(bytes, ImageFit::decodeAllocationLimitMB);
    QImageReader &reader = bounded.reader();
    const QByteArray type = bounded.format();
    if (type.isEmpty()) throw undecodable();
    // The extension follows the content, never the name: JPEG bytes named x.png become x.jpg.
    if (type == "jpeg" || type == "jpg") {
        const QString path = base + QStringLiteral(".jpg");
        writeUnchanged(bytes, path);
        return path;
    }
    const QString path = base + QStringLiteral(".png");
    const bool isPNG = type == "png";
    const QImage::Format format = reader.imageFormat();
    const bool alphaKnown = format != QImage::Format_Invalid && format != QImage::Format_Indexed8;
    std::optional<QImage> image;
    bool hasAlpha = false;
    if (alphaKnown) {
        hasAlpha = QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha;
    } else {
        // A palette picture says whether it has alpha only once it is decoded.
        image = ImageFit::decodeImage(bytes);
        if (!image) throw undecodable();
        hasAlpha = image->hasAlphaChannel();
    }
    if (isPNG && !(hasAlpha && dropsOpaqueAlpha)) {
        writeUnchanged(bytes, path);
        return path;
    }
    if (!image) image = ImageFit::decodeImage(bytes);
    if (!image) throw undecodable();
    if (hasAlpha && dropsOpaqueAlpha && !ImageFit::hasTranslucentPixels(*image)) {
        const ImageFitJob job{{image->width(), image->height()},
                              ImageFitMode::fill(),
                              ImageFitBackground::of(ImageFitBackground::Kind::white),
                              false,
                              ImageFitFormat::png};
        const std::optional<QImage> flat = ImageFit::render(*image, job);
        if (!flat) throw undecodable();
        ImageFit::write(*flat, ImageFitFormat::png, path);
    } else if (isPNG) {
        writeUnchanged(bytes, path); // its alpha is real: some pixel is translucent
    } else {
        ImageFit::write(*image, ImageFitFormat::png, path);
    }
    return path;
}

QCoro::Task<Result> fetch(QList<Source> sources, Progress progress, std::shared_ptr<CancellationToken> cancellation) {
    // Private to the user, and swept at the next start when a crash leaves it behind.
    const QString folder = AppPaths::makePrivateTemporaryFolder(QStringLiteral("import"));
    if (folder.isEmpty())
        throw DovenrikError(StoreImageImportTexts::tr("가져올 이미지를 둘 작업 폴더를 만들지 못했습니다."));
    Result result;
    result.directory = folder;
    const int total = int(sources.size());
    std::exception_ptr failure;
    try {
        for (int index = 0; index < total; ++index) {
            if (cancellation && cancellation->isCancelled()) throw CancellationError();
            if (progress) progress(index, total);
            const Source source = sources[index];
            if (source.kind == Source::Kind::file) {
                result.files.append(source.path);
                continue;
            }
            const Download got = co_await download(source.candidates, source.sha256, cancellation);
            if (!got.verified) ++result.unverifiedCount;
            auto writing = runOffThread([got, source, folder] {
                return write(got.bytes, uniqueBaseURL(source.name, folder), source.dropsOpaqueAlpha);
            });
            result.files.append((co_await writing).value());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        SafePath::removeTree(folder);
        std::rethrow_exception(failure);
    }
    if (progress) progress(total, total);
    co_return result;
}

QCoro::Task<Brought> bringOver(QList<Source> sources, Progress progress, ResultGuard target,
                               std::function<QCoro::Task<void>(QStringList files)> stage) {
    Brought brought;
    bool fetched = false;
    try {
        QCoro::Task<Result> fetching = fetch(std::move(sources), std::move(progress));
        brought.result = co_await std::move(fetching);
        fetched = true;
    } catch (...) {
    }
    if (!fetched) co_return brought;
    // Pictures fetched for a list no longer shown go with their folder: staged now, they would
    // join whatever list is shown instead.
    if (target.stillCurrent()) {
        QCoro::Task<void> staging = stage(brought.result.files);
        co_await std::move(staging);
        brought.kind = Brought::Kind::staged;
    } else {
        brought.kind = Brought::Kind::abandoned;
    }
    // The staged copies are made (or refused); the downloads' folder goes either way.
    if (!brought.result.directory.isEmpty()) SafePath::removeTree(brought.result.directory);
    co_return brought;
}

} // namespace StoreImageImport
