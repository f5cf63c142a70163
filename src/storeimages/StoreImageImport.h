#pragma once

#include "base/DovenrikError.h"
#include "platform/CancellationToken.h"
#include "platform/ResultGuard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

// Why a picture of another language could not be brought over. The callers show their own
// texts for a failed import.
class StoreImageImportError : public DovenrikError {
public:
    enum class Kind { badServerResponse, cannotDecodeContentData };
    explicit StoreImageImportError(Kind kind);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// Turns the pictures of another language of a listing (files staged earlier, pictures on the
// store's servers) into local files, in order, for the fit batch to take like files the user
// chose. Downloads try each address in turn, prefer the file whose digest the store reported,
// else the one with the most pixels.
namespace StoreImageImport {

struct Source {
    enum class Kind { file, remote };
    Kind kind = Kind::file;
    QString path;                   // `file`: used as it is, never copied or renamed
    QList<QUrl> candidates;         // `remote`: most preferred first
    std::optional<QString> sha256;  // `remote`: hexadecimal in either case; empty: nothing to check
    QString name;                   // `remote`: the local name is made from it (extension ignored)
    bool dropsOpaqueAlpha = false;  // `remote`: an alpha channel without a translucent pixel goes

    static Source file(QString path) { return {Kind::file, std::move(path), {}, {}, {}, false}; }
    static Source remote(QList<QUrl> candidates, std::optional<QString> sha256, QString name, bool dropsOpaqueAlpha) {
        return {Kind::remote, {}, std::move(candidates), std::move(sha256), std::move(name), dropsOpaqueAlpha};
    }
};

struct Result {
    QStringList files;       // one per source, in order
    int unverifiedCount = 0; // remote pictures with a digest none of their addresses matched
    QString directory;       // the downloads' folder: the caller deletes it once it has staged them
};

struct Download {
    QByteArray bytes;
    bool verified = false;
};

// done, total: called on the calling thread before each source and once at the end.
using Progress = std::function<void(int done, int total)>;

// Sources one after another, never two downloads at once. A failure or a cancel (asked before
// each source) deletes the folder and throws: the request layer's WebError,
// StoreImageImportError, DovenrikError for a folder or file that could not be written,
// CancellationError.
QCoro::Task<Result> fetch(QList<Source> sources, Progress progress,
                          std::shared_ptr<CancellationToken> cancellation = {});

// What became of an import into an editor's image list.
struct Brought {
    enum class Kind {
        staged,    // the files went to stage
        failed,    // the download failed; nothing was staged
        abandoned, // the list the import began for is no longer shown; nothing was staged
    };
    Kind kind = Kind::failed;
    Result result;
};
// The one way both store editors bring another language's pictures over: the sources fetched with
// their progress, then the files handed to stage (which fits them and places them) only while
// target still holds (the editor exists and shows the list the import began for), and the
// downloads' folder deleted whatever came of it. stage and target are used on the calling thread.
QCoro::Task<Brought> bringOver(QList<Source> sources, Progress progress, ResultGuard target,
                               std::function<QCoro::Task<void>(QStringList files)> stage);

// The addresses to try for a picture on Google's image host: its full-size form ("=s0") first,
// then the address itself, both over https. Any other address comes back alone and unchanged.
QList<QUrl> fullSizeGoogleImageURL(const QUrl &url);
QCoro::Task<Download> download(QList<QUrl> candidates, std::optional<QString> sha256,
                               std::shared_ptr<CancellationToken> cancellation = {});
// Width × height from the header; none when the bytes are no picture or have no pixels.
std::optional<qint64> pixelCount(const QByteArray &bytes);
// folder/stem without extension, the stem made from the name (letters, digits, "-" and "_",
// at most 60) and numbered ("-2", "-3"…) past a .png or .jpg already there.
QString uniqueBaseURL(const QString &name, const QString &folder);
// Writes base.jpg for JPEG bytes, as received; base.png for the rest, as received when nothing
// needs changing, else re-encoded. Returns the file written.
QString write(const QByteArray &bytes, const QString &base, bool dropsOpaqueAlpha);

// The most one downloaded picture may weigh.
inline constexpr qint64 maximumDownloadBytes = 64LL * 1024 * 1024;

} // namespace StoreImageImport

// What a controller says above an image list after an import: the list's locale and image kind
// (an App Store display type or a Google Play image type), and the text.
struct StoreImportNotice {
    QString locale;
    QString kind;
    QString message;

    friend bool operator==(const StoreImportNotice &, const StoreImportNotice &) = default;
};
size_t qHash(const StoreImportNotice &notice, size_t seed = 0) noexcept;
