#include "platform/SoftwareUpdater.h"

#include "platform/AppPaths.h"
#include "platform/Defaults.h"
#include "platform/ResultGuard.h"
#include "platform/StagedFile.h"
#include "platform/WebRequest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTimer>
#include <QXmlStreamReader>

#include <openssl/evp.h>


namespace {
const QString automaticChecksKey = QStringLiteral("SUEnableAutomaticChecks");
const QString sparkleNamespace = QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");
constexpr int scheduledCheckIntervalMs = 24 * 60 * 60 * 1000;
// No byte for this long ends a transfer; a slow but moving download of the archive may take
// as long as it needs.
constexpr std::chrono::seconds silenceLimit{120};

QString safeFileName(const QUrl &url) {
    QString name = url.fileName();
    // The archive keeps its own name when that is one plain component; anything odd is replaced.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')))
        name = QStringLiteral("update.bin");
    return name;
}
} // namespace

SoftwareUpdater::SoftwareUpdater(QUrl feedUrl, QByteArray publicKey, QString currentVersion, Defaults &defaults,
                                 QObject *parent)
    : QObject(parent), m_feedUrl(std::move(feedUrl)), m_publicKey(std::move(publicKey)),
      m_currentVersion(std::move(currentVersion)), m_defaults(defaults) {}

SoftwareUpdater::~SoftwareUpdater() = default;

void SoftwareUpdater::start() {
    if (m_started)
        return;
    m_started = true;
    m_schedule = new QTimer(this);
    m_schedule->setInterval(scheduledCheckIntervalMs);
    connect(m_schedule, &QTimer::timeout, this, [this] {
        if (automaticallyChecksForUpdates() && !m_checking)
            checkForUpdates();
    });
    m_schedule->start();
    emit canCheckForUpdatesChanged(canCheckForUpdates());
}

bool SoftwareUpdater::automaticallyChecksForUpdates() const {
    return m_defaults.boolean(automaticChecksKey, true);
}

bool SoftwareUpdater::setAutomaticallyChecksForUpdates(bool on) {
    return m_defaults.setBoolean(automaticChecksKey, on, Defaults::Write::Behind);
}

QString SoftwareUpdater::automaticChecksSetting() { return automaticChecksKey; }

void SoftwareUpdater::setChecking(bool checking) {
    const bool before = canCheckForUpdates();
    m_checking = checking;
    if (before != canCheckForUpdates())
        emit canCheckForUpdatesChanged(canCheckForUpdates());
}

void SoftwareUpdater::checkForUpdates() {
    if (!canCheckForUpdates())
        return;
    [](SoftwareUpdater *updater, ResultGuard guard) -> QCoro::Task<void> {
        Result result = co_await updater->check();
        if (guard.stillCurrent())
            emit updater->checkFinished(result);
    }(this, ResultGuard(this));
}

QCoro::Task<SoftwareUpdater::Result> SoftwareUpdater::check() {
    const ResultGuard guard(this);
    setChecking(true);
    Result result;
    QString error;
    const std::optional<QByteArray> feed = co_await fetchFeed(&error);
    if (!guard.stillCurrent())
        co_return result;
    if (!feed) {
        setChecking(false);
        result.message = tr("업데이트 정보를 받지 못했습니다. %1").arg(error);
        co_return result;
    }
    // The archive signature covers only the archive's bytes; the version, address and length that
    // say what those bytes are come from the feed. Only a feed signed as a whole binds them, so
    // an earlier signed archive cannot be served under a higher version number.
    const std::optional<QByteArray> signedFeed = signedFeedContent(*feed, m_publicKey);
    if (!signedFeed) {
        setChecking(false);
        result.message = tr("업데이트 정보의 서명이 맞지 않아 받지 않았습니다.");
        co_return result;
    }
    std::optional<FeedItem> newest;
    for (const FeedItem &item : parseFeed(*signedFeed)) {
        if (compareVersions(item.version, m_currentVersion) <= 0)
            continue;
        if (!newest || compareVersions(item.version, newest->version) > 0)
            newest = item;
    }
    if (!newest) {
        setChecking(false);
        result.outcome = Outcome::upToDate;
        co_return result;
    }
    if (!isAllowedUrl(newest->url) || newest->signature.size() != 64 || newest->length > m_archiveLimit) {
        setChecking(false);
        result.message = tr("업데이트 정보가 올바르지 않아 받지 않았습니다.");
        co_return result;
    }
    QString folder = m_downloadFolder;
    if (folder.isEmpty())
        folder = QDir(AppPaths::applicationSupport()).filePath(QStringLiteral("updates"));
    if (!AppPaths::makePrivateFolder(folder)) {
        setChecking(false);
        result.message = tr("새 버전을 저장할 폴더를 만들지 못했습니다.");
        co_return result;
    }
    // The archive lands under a temporary name and takes its own only once it has proved itself.
    // The temporary is recorded before it is made: whatever stops short of the rename takes it
    // away, and after a kill the next start does.
    const QString path = QDir(folder).filePath(safeFileName(newest->url));
    std::optional<StagedFile> staged = StagedFile::beside(path);
    if (!staged) {
        setChecking(false);
        result.message = tr("새 버전을 저장하지 못했습니다.");
        co_return result;
    }
    const QString landing = staged->path();
    const bool fetched = co_await fetchArchive(newest->url, landing, &error);
    if (!guard.stillCurrent())
        co_return result;
    setChecking(false);
    if (!fetched) {
        result.message = tr("새 버전을 받지 못했습니다. %1").arg(error);
        co_return result;
    }
    if ((newest->length >= 0 && QFileInfo(landing).size() != newest->length) ||
        !verifyFileSignature(landing, newest->signature, m_publicKey)) {
        result.message = tr("새 버전의 서명이 맞지 않아 버렸습니다.");
        co_return result;
    }
    // Downloads are data, never programs: no execute bit, whatever the server sent.
    QFile::setPermissions(landing, QFile::ReadOwner | QFile::WriteOwner);
    if (!staged->commit()) {
        result.message = tr("새 버전을 저장하지 못했습니다.");
        co_return result;
    }
    result.outcome = Outcome::offered;
    result.offer = Offer{newest->version, newest->shortVersion.isEmpty() ? newest->version : newest->shortVersion, path};
    co_return result;
}

namespace {

// The updater's own wording of a transfer that failed.
QString updaterTransferError(const std::exception &failure) {
    const auto *web = dynamic_cast<const WebRequest::WebError *>(&failure);
    if (!web)
        return DovenrikError::describe(failure);
    switch (web->kind()) {
    case WebRequest::WebError::Kind::tooLarge: return SoftwareUpdater::tr("받을 파일이 너무 큽니다.");
    case WebRequest::WebError::Kind::timedOut: return SoftwareUpdater::tr("시간이 초과되었습니다.");
    case WebRequest::WebError::Kind::insecureURL:
    case WebRequest::WebError::Kind::redirectRefused: return SoftwareUpdater::tr("주소가 https 가 아닙니다.");
    case WebRequest::WebError::Kind::cancelled:
    case WebRequest::WebError::Kind::transport: break;
    }
    return web->message();
}

WebRequest::Request updaterRequest(const QUrl &url, qint64 limit) {
    WebRequest::Request request;
    request.url = url;
    // A release may be served from another https host than the feed names.
    request.crossOriginRedirects = true;
    request.stateless = true;
    request.timeout = std::chrono::milliseconds(0);
    request.stallTimeout = silenceLimit;
    request.maxBodySize = limit;
    return request;
}

} // namespace

QCoro::Task<std::optional<QByteArray>> SoftwareUpdater::fetchFeed(QString *error) {
    if (!isAllowedUrl(m_feedUrl)) {
        *error = tr("주소가 https 가 아닙니다.");
        co_return std::nullopt;
    }
    std::optional<WebRequest::Response> response;
    try {
        response = co_await WebRequest::send(updaterRequest(m_feedUrl, maximumFeedSize));
    } catch (const std::exception &failure) {
        *error = updaterTransferError(failure);
    }
    if (!response)
        co_return std::nullopt;
    if (!response->isSuccess()) {
        *error = QStringLiteral("HTTP %1").arg(response->status);
        co_return std::nullopt;
    }
    co_return response->body;
}

QCoro::Task<bool> SoftwareUpdater::fetchArchive(QUrl url, QString path, QString *error) {
    if (!isAllowedUrl(url)) {
        *error = tr("주소가 https 가 아닙니다.");
        co_return false;
    }
    std::optional<WebRequest::Response> response;
    try {
        response = co_await WebRequest::download(updaterRequest(url, m_archiveLimit), path, {});
    } catch (const std::exception &failure) {
        *error = updaterTransferError(failure);
    }
    if (!response)
        co_return false;
    if (!response->isSuccess()) {
        *error = QStringLiteral("HTTP %1").arg(response->status);
        co_return false;
    }
    co_return true;
}

QList<SoftwareUpdater::FeedItem> SoftwareUpdater::parseFeed(const QByteArray &xml) {
    QList<FeedItem> items;
    QXmlStreamReader reader(xml);
    std::optional<FeedItem> current;
    QString itemVersion;
    QString itemShortVersion;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("item") && reader.namespaceUri().isEmpty()) {
                current = FeedItem{};
                itemVersion.clear();
                itemShortVersion.clear();
            } else if (current && reader.namespaceUri() == sparkleNamespace && name == QLatin1String("version")) {
                itemVersion = reader.readElementText().trimmed();
            } else if (current && reader.namespaceUri() == sparkleNamespace && name == QLatin1String("shortVersionString")) {
                itemShortVersion = reader.readElementText().trimmed();
            } else if (current && name == QLatin1String("enclosure")) {
                const QXmlStreamAttributes attrs = reader.attributes();
                current->url = QUrl(attrs.value(QLatin1String("url")).toString().trimmed());
                current->version = attrs.value(sparkleNamespace, QLatin1String("version")).toString().trimmed();
                current->shortVersion = attrs.value(sparkleNamespace, QLatin1String("shortVersionString")).toString().trimmed();
                current->signature = QByteArray::fromBase64(
                    attrs.value(sparkleNamespace, QLatin1String("edSignature")).toString().trimmed().toLatin1());
                bool ok = false;
                const qint64 length = attrs.value(QLatin1String("length")).toLongLong(&ok);
                current->length = ok ? length : -1;
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("item") && current) {
            if (current->version.isEmpty())
                current->version = itemVersion;
            if (current->shortVersion.isEmpty())
                current->shortVersion = itemShortVersion;
            if (!current->version.isEmpty() && current->url.isValid())
                items << *current;
            current.reset();
        }
    }
    // A malformed document yields what was read before the fault, which the checks still gate.
    return items;
}

int SoftwareUpdater::compareVersions(const QString &a, const QString &b) {
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const QString l = i < left.size() ? left[i] : QStringLiteral("0");
        const QString r = i < right.size() ? right[i] : QStringLiteral("0");
        bool lok = false, rok = false;
        const qulonglong ln = l.toULongLong(&lok);
        const qulonglong rn = r.toULongLong(&rok);
        if (lok && rok) {
            if (ln != rn)
                return ln < rn ? -1 : 1;
        } else if (const int c = l.compare(r); c != 0) {
            return c < 0 ? -1 : 1;
        }
    }
    return 0;
}

bool SoftwareUpdater::verifySignature(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey) {
    if (publicKey.size() != 32 || signature.size() != 64)
        return false;
    EVP_PKEY *key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                reinterpret_cast<const unsigned char *>(publicKey.constData()), 32);
    if (!key)
        return false;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    bool ok = ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1
              && EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char *>(signature.constData()), 64,
                                  reinterpret_cast<const unsigned char *>(data.constData()),
                                  static_cast<size_t>(data.size())) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}

bool SoftwareUpdater::verifyFileSignature(const QString &path, const QByteArray &signature, const QByteArray &publicKey) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size == 0)
        return verifySignature(QByteArray(), signature, publicKey);
    const uchar *bytes = file.map(0, size);
    if (!bytes)
        return false;
    const bool ok = verifySignature(QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), size), signature, publicKey);
    file.unmap(const_cast<uchar *>(bytes));
    return ok;
}

std::optional<QByteArray> SoftwareUpdater::signedFeedContent(const QByteArray &feed, const QByteArray &publicKey) {
    // The feed ends with one comment block: "<!-- sparkle-signatures:", then lines "edSignature: <base64>"
    // and "length: <bytes>", then "-->". The signature covers every byte before the block.
    static const QByteArray opening = QByteArrayLiteral("<!-- sparkle-signatures:");
    const qsizetype start = feed.lastIndexOf(opening);
    if (start < 0)
        return std::nullopt;
    const qsizetype close = feed.indexOf("-->", start);
    if (close < 0 || !feed.mid(close + 3).trimmed().isEmpty())
        return std::nullopt;
    QByteArray signature;
    std::optional<qint64> length;
    for (const QByteArray &raw : feed.mid(start + opening.size(), close - start - opening.size()).split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype colon = line.indexOf(':');
        if (line.isEmpty() || colon < 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (key == "edSignature") {
            signature = QByteArray::fromBase64(value);
        } else if (key == "length") {
            bool ok = false;
            length = value.toLongLong(&ok);
            if (!ok)
                return std::nullopt;
        }
    }
    const QByteArray content = feed.left(start);
    if ((length && *length != content.size()) || !verifySignature(content, signature, publicKey))
        return std::nullopt;
    return content;
}

bool SoftwareUpdater::isAllowedUrl(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("http")) {
        const QHostAddress host(url.host());
        return !host.isNull() && host.isLoopback();
    }
    return false;
}
