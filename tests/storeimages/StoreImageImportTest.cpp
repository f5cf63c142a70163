#include "platform/SyncWait.h"
#include "storeimages/ImageFitModel.h"
#include "storeimages/StoreImageImport.h"
#include "support/TestSupport.h"
#include "support/web/FakeWebServer.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QByteArray encoded(const QImage &image, const char *format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

QImage plainImage(int width, int height, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(QColor(30, 120, 200));
    return image;
}

QByteArray png(int width, int height) {
    return encoded(plainImage(width, height), "PNG");
}

QString sha256(const QByteArray &bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Answers by path from a table; anything else is a 404 page.
struct ImageHost {
    QMap<QString, FakeWebServer::Reply> replies;
    FakeWebServer server{[this](const FakeWebServer::Request &request) {
        return replies.value(request.url.path(),
                             FakeWebServer::Reply{404, "<html>Not Found</html>", "text/html", {}, false});
    }};
    void image(const QString &path, const QByteArray &bytes) {
        replies.insert(path, FakeWebServer::Reply{200, bytes, "image/png", {}, false});
    }
    QUrl url(const QString &path) const { return QUrl(server.url(path)); }
    int requestsTo(const QString &path) const {
        int n = 0;
        for (const FakeWebServer::Request &r : server.requests()) n += r.url.path() == path;
        return n;
    }
};

template <typename T> std::exception_ptr failureOf(QCoro::Task<T> task) {
    try {
        SyncWait::run(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

std::optional<StoreImageImportError::Kind> importErrorKind(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const StoreImageImportError &e) {
        return e.kind();
    } catch (...) {
    }
    return std::nullopt;
}
} // namespace

TEST(StoreImageImport, googleImagesAreAskedForAtFullSizeFirst) {
    const auto urls = [](const char *address) { return StoreImageImport::fullSizeGoogleImageURL(QUrl(QString::fromLatin1(address))); };
    EXPECT_EQ(urls("http://play-lh.googleusercontent.com/abc/def=w100-h200"),
              (QList<QUrl>{QUrl(QStringLiteral("https://play-lh.googleusercontent.com/abc/def=s0")),
                           QUrl(QStringLiteral("https://play-lh.googleusercontent.com/abc/def=w100-h200"))}));
    EXPECT_EQ(urls("https://lh3.googleusercontent.com/abc"),
              (QList<QUrl>{QUrl(QStringLiteral("https://lh3.googleusercontent.com/abc=s0")),
                           QUrl(QStringLiteral("https://lh3.googleusercontent.com/abc"))}));
    EXPECT_EQ(urls("http://play-lh.googleusercontent.com/abc=w100?x=1"),
              QList<QUrl>{QUrl(QStringLiteral("https://play-lh.googleusercontent.com/abc=w100?x=1"))});
    EXPECT_EQ(urls("https://play-lh.googleusercontent.com/abc=s0"),
              QList<QUrl>{QUrl(QStringLiteral("https://play-lh.googleusercontent.com/abc=s0"))});
    EXPECT_EQ(urls("http://example.com/abc=w100"), QList<QUrl>{QUrl(QStringLiteral("http://example.com/abc=w100"))});
    EXPECT_EQ(urls("https://notgoogleusercontent.com/abc"),
              QList<QUrl>{QUrl(QStringLiteral("https://notgoogleusercontent.com/abc"))});
}

TEST(StoreImageImport, localNamesKeepLettersOfAnyScriptAndNumberPastTakenNames) {
    QTemporaryDir dir;
    const auto stem = [&](const QString &name) { return QFileInfo(StoreImageImport::uniqueBaseURL(name, dir.path())).fileName(); };
    EXPECT_EQ(stem(QStringLiteral("앱 화면 (1).png")), QStringLiteral("앱-화면--1"));
    EXPECT_EQ(stem(QStringLiteral("--- (.) ---.jpg")), QStringLiteral("image"));
    EXPECT_EQ(stem(QStringLiteral("shot_2.v1.webp")), QStringLiteral("shot_2-v1"));
    EXPECT_EQ(stem(QString(80, QLatin1Char('a')) + QStringLiteral(".png")), QString(60, QLatin1Char('a')));
    TestSupport::writeFile(dir.filePath(QStringLiteral("Home.png")), "x");
    EXPECT_EQ(stem(QStringLiteral("Home.jpg")), QStringLiteral("Home-2"));
    TestSupport::writeFile(dir.filePath(QStringLiteral("Home-2.jpg")), "x");
    EXPECT_EQ(stem(QStringLiteral("Home.gif")), QStringLiteral("Home-3"));
}

TEST(StoreImageImport, writingFollowsTheContentAndDropsOnlyAnUnusedAlpha) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("shot"));
    QImage clear = plainImage(20, 10, QImage::Format_ARGB32);
    const QByteArray opaqueWithAlpha = encoded(clear, "PNG");
    clear.setPixelColor(3, 3, QColor(30, 120, 200, 254));
    const QByteArray translucent = encoded(clear, "PNG");
    const QByteArray jpeg = encoded(plainImage(20, 10), "JPEG");

    // JPEG bytes named as a PNG become a .jpg, as received.
    const QString jpg = StoreImageImport::write(jpeg, base, true);
    EXPECT_EQ(jpg, base + QStringLiteral(".jpg"));
    EXPECT_EQ(TestSupport::readFile(jpg), jpeg);

    const QString flat = StoreImageImport::write(opaqueWithAlpha, dir.filePath(QStringLiteral("flat")), true);
    EXPECT_EQ(flat, dir.filePath(QStringLiteral("flat.png")));
    const std::optional<ImageFitInfo> flatInfo = ImageFitInfo::read(flat);
    ASSERT_TRUE(flatInfo);
    EXPECT_FALSE(flatInfo->hasAlpha);
    EXPECT_EQ(flatInfo->size, (PixelSize{20, 10}));

    EXPECT_EQ(TestSupport::readFile(StoreImageImport::write(translucent, dir.filePath(QStringLiteral("clear")), true)),
              translucent);
    EXPECT_EQ(TestSupport::readFile(StoreImageImport::write(opaqueWithAlpha, dir.filePath(QStringLiteral("kept")), false)),
              opaqueWithAlpha);

    EXPECT_EQ(importErrorKind([&]() -> std::exception_ptr {
                  try {
                      StoreImageImport::write("<html>", dir.filePath(QStringLiteral("page")), false);
                  } catch (...) {
                      return std::current_exception();
                  }
                  return nullptr;
              }()),
              StoreImageImportError::Kind::cannotDecodeContentData);
}

TEST(StoreImageImport, otherFormatsAreWrittenAsPNG) {
    if (!QImageWriter::supportedImageFormats().contains("webp")) GTEST_SKIP() << "no WebP plugin";
    QTemporaryDir dir;
    const QString written = StoreImageImport::write(encoded(plainImage(12, 8), "WEBP"), dir.filePath(QStringLiteral("w")), false);
    EXPECT_EQ(written, dir.filePath(QStringLiteral("w.png")));
    const std::optional<ImageFitInfo> info = ImageFitInfo::read(written);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isPNG);
    EXPECT_EQ(info->size, (PixelSize{12, 8}));
}

TEST(StoreImageImport, aMatchingDigestEndsTheSearchInAnyLetterCase) {
    ImageHost host;
    host.image(QStringLiteral("/a.png"), png(10, 10));
    host.image(QStringLiteral("/b.png"), png(40, 40));
    const StoreImageImport::Download got = SyncWait::run(StoreImageImport::download(
        {host.url(QStringLiteral("/a.png")), host.url(QStringLiteral("/b.png"))}, sha256(png(10, 10)).toUpper()));
    EXPECT_TRUE(got.verified);
    EXPECT_EQ(got.bytes, png(10, 10));
    EXPECT_EQ(host.requestsTo(QStringLiteral("/b.png")), 0);
}

TEST(StoreImageImport, withoutAMatchTheLargestPictureWinsAndTheFirstOnATie) {
    ImageHost host;
    host.image(QStringLiteral("/small.png"), png(10, 10));
    host.image(QStringLiteral("/large.png"), png(40, 40));
    host.image(QStringLiteral("/same.png"), encoded(plainImage(10, 10, QImage::Format_ARGB32), "PNG"));
    const struct {
        const char *what;
        QStringList paths;
        std::optional<QString> digest;
        QByteArray expected;
        bool verified;
    } cases[] = {
        {"no digest: the larger", {QStringLiteral("/small.png"), QStringLiteral("/large.png")}, std::nullopt, png(40, 40), true},
        {"empty digest counts as none", {QStringLiteral("/large.png"), QStringLiteral("/small.png")}, QString(), png(40, 40), true},
        {"no match: the larger, unverified", {QStringLiteral("/small.png"), QStringLiteral("/large.png")},
         QString(64, QLatin1Char('0')), png(40, 40), false},
        {"tie: the first", {QStringLiteral("/small.png"), QStringLiteral("/same.png")}, std::nullopt, png(10, 10), true},
        {"a 404 page first", {QStringLiteral("/missing.png"), QStringLiteral("/small.png")}, std::nullopt, png(10, 10), true},
    };
    for (const auto &c : cases) {
        QList<QUrl> urls;
        for (const QString &path : c.paths) urls << host.url(path);
        const StoreImageImport::Download got = SyncWait::run(StoreImageImport::download(urls, c.digest));
        EXPECT_EQ(got.bytes, c.expected) << c.what;
        EXPECT_EQ(got.verified, c.verified) << c.what;
    }
    EXPECT_EQ(host.requestsTo(QStringLiteral("/large.png")), 3); // every candidate is asked without a match
}

TEST(StoreImageImport, aFailedDownloadSaysWhyTheLastCandidateFailed) {
    ImageHost host;
    host.replies.insert(QStringLiteral("/down"), FakeWebServer::Reply{500, "oops", "text/plain", {}, false});
    host.replies.insert(QStringLiteral("/page"), FakeWebServer::Reply{200, "<html>hi</html>", "text/html", {}, false});
    EXPECT_EQ(importErrorKind(failureOf(StoreImageImport::download({host.url(QStringLiteral("/down")), host.url(QStringLiteral("/down"))}, {}))),
              StoreImageImportError::Kind::badServerResponse);
    EXPECT_EQ(importErrorKind(failureOf(StoreImageImport::download({host.url(QStringLiteral("/page"))}, {}))),
              StoreImageImportError::Kind::cannotDecodeContentData);
    EXPECT_EQ(importErrorKind(failureOf(StoreImageImport::download({}, {}))),
              StoreImageImportError::Kind::cannotDecodeContentData);
}

TEST(StoreImageImport, anEmptyImportStillMakesItsPrivateFolder) {
    QList<std::pair<int, int>> calls;
    const StoreImageImport::Result result =
        SyncWait::run(StoreImageImport::fetch({}, [&](int done, int total) { calls.append({done, total}); }));
    EXPECT_EQ(calls, (QList<std::pair<int, int>>{{0, 0}}));
    EXPECT_TRUE(result.files.isEmpty());
    EXPECT_EQ(result.unverifiedCount, 0);
    const QFileInfo folder(result.directory);
    EXPECT_TRUE(folder.isDir());
    EXPECT_EQ(folder.permissions() & 0x0077, 0) << "not private to the user";
    EXPECT_TRUE(QDir(result.directory).isEmpty());
    QDir(result.directory).removeRecursively();
}

TEST(StoreImageImport, filesAndDownloadsKeepTheirOrder) {
    QTemporaryDir dir;
    ImageHost host;
    host.image(QStringLiteral("/Home.png"), encoded(plainImage(20, 20), "JPEG"));
    host.image(QStringLiteral("/Other.png"), png(10, 10));
    const QString first = dir.filePath(QStringLiteral("first.png"));
    const QString last = dir.filePath(QStringLiteral("last.png"));
    QList<std::pair<int, int>> calls;
    const StoreImageImport::Result result = SyncWait::run(StoreImageImport::fetch(
        {StoreImageImport::Source::file(first),
         StoreImageImport::Source::remote({host.url(QStringLiteral("/Home.png"))}, QStringLiteral("ab"), QStringLiteral("Home.png"), true),
         StoreImageImport::Source::remote({host.url(QStringLiteral("/Other.png"))}, {}, QStringLiteral("Home.jpg"), true),
         StoreImageImport::Source::file(last)},
        [&](int done, int total) { calls.append({done, total}); }));
    EXPECT_EQ(calls, (QList<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_EQ(result.files, (QStringList{first, QDir(result.directory).filePath(QStringLiteral("Home.jpg")),
                                         QDir(result.directory).filePath(QStringLiteral("Home-2.png")), last}));
    EXPECT_EQ(result.unverifiedCount, 1);
    QDir(result.directory).removeRecursively();
}

TEST(StoreImageImport, aFailureOrACancelLeavesNoFolderBehind) {
    ImageHost host;
    host.image(QStringLiteral("/ok.png"), png(10, 10));
    host.replies.insert(QStringLiteral("/down"), FakeWebServer::Reply{500, "oops", "text/plain", {}, false});
    // Other tests running at the same time make and remove import folders in the shared temporary
    // folder, so this one gets a temporary folder of its own.
    QTemporaryDir ownTemp;
    ASSERT_TRUE(ownTemp.isValid());
    const QByteArray sharedTemp = qgetenv("TMPDIR");
    const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(ownTemp.path()));
    const auto restoreTemp = qScopeGuard([&] {
        if (hadTemp)
            qputenv("TMPDIR", sharedTemp);
        else
            qunsetenv("TMPDIR");
    });
    ASSERT_EQ(QDir(QDir::tempPath()).canonicalPath(), QDir(ownTemp.path()).canonicalPath());
    const auto importFolders = [] {
        return QDir(QDir::tempPath()).entryList({QStringLiteral("Dovenrik-import-*")}, QDir::Dirs);
    };
    const QStringList before = importFolders();
    const std::exception_ptr failure = failureOf(StoreImageImport::fetch(
        {StoreImageImport::Source::remote({host.url(QStringLiteral("/ok.png"))}, {}, QStringLiteral("ok"), false),
         StoreImageImport::Source::remote({host.url(QStringLiteral("/down"))}, {}, QStringLiteral("down"), false)},
        {}));
    EXPECT_EQ(importErrorKind(failure), StoreImageImportError::Kind::badServerResponse);
    EXPECT_EQ(importFolders(), before);

    const auto cancellation = CancellationToken::create();
    cancellation->cancel();
    const std::exception_ptr cancelled = failureOf(StoreImageImport::fetch(
        {StoreImageImport::Source::remote({host.url(QStringLiteral("/ok.png"))}, {}, QStringLiteral("ok"), false)}, {},
        cancellation));
    ASSERT_TRUE(cancelled);
    bool wasCancel = false;
    try {
        std::rethrow_exception(cancelled);
    } catch (const CancellationError &) {
        wasCancel = true;
    } catch (...) {
    }
    EXPECT_TRUE(wasCancel);
    EXPECT_EQ(importFolders(), before);
    EXPECT_EQ(host.requestsTo(QStringLiteral("/ok.png")), 1);
}
