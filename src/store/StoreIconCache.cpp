#include "store/StoreIconCache.h"

#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/BoundedImageReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QSet>
#include <QStandardPaths>

namespace {
// An app icon is small; a file claiming more than this is not one.
constexpr qint64 maximumIconFileBytes = 16LL * 1024 * 1024;
constexpr int decodeAllocationLimitMB = 64;

std::optional<QImage> decode(const QByteArray &bytes) {
    return BoundedImageReader(bytes, decodeAllocationLimitMB).read();
}
} // namespace

QJsonObject StoreIconCache::Entry::toJson() const {
    return {{QStringLiteral("buildID"), buildID}, {QStringLiteral("templateURL"), templateURL}};
}

std::optional<StoreIconCache::Entry> StoreIconCache::Entry::fromJson(const QJsonObject &json) {
    const QJsonValue build = json.value(QLatin1String("buildID"));
    const QJsonValue templateURL = json.value(QLatin1String("templateURL"));
    if (!build.isString() || !templateURL.isString()) return std::nullopt;
    return Entry{build.toString(), templateURL.toString()};
}

StoreIconCache::StoreIconCache(QString folder) : m_folder(folder.isEmpty() ? defaultFolder() : std::move(folder)) {
    QFile file(QDir(m_folder).filePath(QStringLiteral("index.json")));
    if (!file.open(QIODevice::ReadOnly) || file.size() > maximumIconFileBytes) return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) return;
    // One unreadable member makes the whole index unreadable, as a decoder of the whole file would.
    QHash<QString, Entry> index;
    const QJsonObject members = document.object();
    for (auto it = members.begin(); it != members.end(); ++it) {
        const std::optional<Entry> entry = it.value().isObject() ? Entry::fromJson(it.value().toObject()) : std::nullopt;
        if (!entry) return;
        index.insert(it.key(), *entry);
    }
    m_index = std::move(index);
}

QString StoreIconCache::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QString::fromLatin1(AppPaths::productName) + QStringLiteral("/StoreIcons"));
}

QString StoreIconCache::fileName(const QString &buildID) {
    return QString(buildID).replace(QLatin1Char('/'), QLatin1Char('_')) + QStringLiteral(".png");
}

std::optional<QImage> StoreIconCache::cachedImage(const QString &appID) {
    const auto entry = m_index.constFind(appID);
    if (entry == m_index.constEnd()) return std::nullopt;
    return buildImage(entry->buildID);
}

std::optional<QImage> StoreIconCache::buildImage(const QString &buildID) {
    if (const auto memo = m_memory.constFind(buildID); memo != m_memory.constEnd()) return *memo;
    QFile file(QDir(m_folder).filePath(fileName(buildID)));
    if (!file.open(QIODevice::ReadOnly) || file.size() > maximumIconFileBytes) return std::nullopt;
    std::optional<QImage> image = decode(file.readAll());
    if (image) m_memory.insert(buildID, *image);
    return image;
}

bool StoreIconCache::needsIcon(const QString &appID, const QString &buildID) {
    const auto entry = m_index.constFind(appID);
    if (entry == m_index.constEnd() || entry->buildID != buildID) return true;
    return !buildImage(buildID);
}

bool StoreIconCache::needsDownload(const QString &buildID, const QString &templateURL) {
    for (const Entry &entry : std::as_const(m_index)) {
        if (entry.buildID != buildID) continue;
        return entry.templateURL != templateURL || !buildImage(buildID);
    }
    return true;
}

std::optional<QImage> StoreIconCache::update(const QString &appID, const QString &buildID, const QString &templateURL,
                                             const QByteArray &bytes) {
    std::optional<QImage> image = decode(bytes);
    if (!image) return std::nullopt;
    QDir().mkpath(m_folder);
    AtomicFile::write(QDir(m_folder).filePath(fileName(buildID)), bytes);
    m_memory.insert(buildID, *image);
    m_index.insert(appID, {buildID, templateURL});
    saveIndex();
    prune();
    return image;
}

void StoreIconCache::saveIndex() {
    QDir().mkpath(m_folder);
    QJsonObject members;
    for (auto it = m_index.constBegin(); it != m_index.constEnd(); ++it) members.insert(it.key(), it->toJson());
    AtomicFile::write(QDir(m_folder).filePath(QStringLiteral("index.json")),
                      QJsonDocument(members).toJson(QJsonDocument::Compact));
}

void StoreIconCache::prune() {
    QSet<QString> named;
    for (const Entry &entry : std::as_const(m_index)) named.insert(fileName(entry.buildID));
    for (auto it = m_memory.begin(); it != m_memory.end();) {
        if (named.contains(fileName(it.key())))
            ++it;
        else
            it = m_memory.erase(it);
    }
    const QDir dir(m_folder);
    if (!dir.exists()) return;
    const QFileInfoList items = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &item : items) {
        if (item.suffix() != QLatin1String("png") || named.contains(item.fileName())) continue;
        // A link is removed as itself, never followed; a folder is nothing this cache wrote.
        if (item.isSymLink() || item.isFile()) QFile::remove(item.filePath());
    }
}
