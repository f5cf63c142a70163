#include "inspection/StoreListing.h"

#include "base/TextRules.h"
#include "inspection/AndroidBinaryXML.h"
#include "inspection/AndroidProtoResourceTable.h"
#include "inspection/AndroidResourceTable.h"
#include "inspection/BadgingParser.h"
#include "inspection/ListingIconImage.h"
#include "inspection/ListingIcons.h"
#include "platform/ZipArchive.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

using AndroidArtifactAnalyzer::ZipEntry;
using EntryMap = QHash<QString, ZipEntry>;

constexpr int iconSide = 120;
// Image entries this large or larger are never read: no launcher icon comes near it.
constexpr uint64_t largestIconEntry = 4'000'000;
// The icon XML and the resource table are read at most this far, whatever the archive claims.
constexpr qint64 largestIconXML = 1 << 20;
constexpr qint64 largestResourceTable = 64 << 20;

QString lowerExtension(const QString &path) {
    return QFileInfo(path).suffix().toLower();
}

// The whole entry, stored or deflated, when it is no larger than cap; what the archive claims is
// never allocated beyond that.
std::optional<QByteArray> readWholeEntry(QFile &file, const ZipEntry &entry, qint64 cap) {
    if ((entry.method != 0 && entry.method != 8) || entry.uncompressedSize > uint64_t(cap))
        return std::nullopt;
    try {
        std::optional<QByteArray> bytes = AndroidArtifactAnalyzer::readEntry(file, entry, qint64(entry.uncompressedSize));
        if (!bytes || uint64_t(bytes->size()) != entry.uncompressedSize)
            return std::nullopt;
        return bytes;
    } catch (const DovenrikError &) {
        return std::nullopt;
    }
}

std::optional<QImage> layerImage(const AndroidBinaryXML::Element &root, const QString &layer,
                                 const AndroidResourceLookup &table, const QString &prefix, const EntryMap &entries,
                                 QFile &file) {
    const QList<const AndroidBinaryXML::Element *> elements = root.children(layer);
    if (elements.isEmpty()) return std::nullopt;
    const AndroidBinaryXML::Attribute *drawable = elements.first()->attribute(QStringLiteral("drawable"));
    if (!drawable) return std::nullopt;
    std::optional<QString> path;
    if (drawable->value.kind == AndroidBinaryXML::Value::Kind::reference)
        path = table.resolveString(drawable->value.data);
    else if (drawable->value.kind == AndroidBinaryXML::Value::Kind::string)
        path = drawable->value.text;
    if (!path || lowerExtension(*path) == QLatin1String("xml")) return std::nullopt;
    if (!prefix.isEmpty() && !path->startsWith(prefix)) path = prefix + *path;
    const auto entry = entries.constFind(*path);
    if (entry == entries.cend() || entry->uncompressedSize >= largestIconEntry) return std::nullopt;
    const std::optional<QByteArray> bytes = readWholeEntry(file, *entry, qint64(largestIconEntry) - 1);
    return bytes ? ListingIconImage::decodeIconImage(*bytes) : std::nullopt;
}

std::optional<QByteArray> adaptiveIcon(const ZipEntry &xmlEntry, bool isAAB, const QString &prefix,
                                       const EntryMap &entries, QFile &file) {
    const std::optional<QByteArray> xml = readWholeEntry(file, xmlEntry, largestIconXML);
    if (!xml) return std::nullopt;
    std::optional<AndroidBinaryXML::Element> root;
    if (isAAB) {
        root = AndroidProtoResourceTable::parseXmlNode(*xml);
    } else {
        try {
            root = AndroidBinaryXML::parse(*xml);
        } catch (const DovenrikError &) {
            return std::nullopt;
        }
    }
    if (!root || root->name != QLatin1String("adaptive-icon")) return std::nullopt;

    const auto tableEntry =
        entries.constFind(isAAB ? QStringLiteral("base/resources.pb") : QStringLiteral("resources.arsc"));
    if (tableEntry == entries.cend()) return std::nullopt;
    const std::optional<QByteArray> tableBytes = readWholeEntry(file, *tableEntry, largestResourceTable);
    if (!tableBytes) return std::nullopt;
    std::unique_ptr<AndroidResourceLookup> table;
    try {
        if (isAAB)
            table = std::make_unique<AndroidProtoResourceTable>(*tableBytes);
        else
            table = std::make_unique<AndroidResourceTable>(*tableBytes);
    } catch (const DovenrikError &) {
        return std::nullopt;
    }

    const std::optional<QImage> foreground =
        layerImage(*root, QStringLiteral("foreground"), *table, prefix, entries, file);
    if (!foreground) return std::nullopt;
    const std::optional<QImage> background =
        layerImage(*root, QStringLiteral("background"), *table, prefix, entries, file);

    QImage canvas(iconSide, iconSide, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull()) return std::nullopt;
    {
        const QRect square(0, 0, iconSide, iconSide);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (background)
            painter.drawImage(square,
                              background->scaled(iconSide, iconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            painter.fillRect(square, Qt::white);
        painter.drawImage(square,
                          foreground->scaled(iconSide, iconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !canvas.save(&buffer, "PNG")) return std::nullopt;
    return png;
}

} // namespace

std::optional<QString> StoreListing::providerFromCertificateSubject(const QString &subject) {
    QHash<QString, QString> fields;
    for (const QString &piece : subject.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype equals = piece.indexOf(QLatin1Char('='));
        QStringList parts = equals < 0 ? QStringList{piece} : QStringList{piece.left(equals), piece.mid(equals + 1)};
        parts.removeAll(QString());
        if (parts.size() != 2) continue;
        const QString key = TextRules::trimmed(parts[0], TextRules::TrimSet::spacesAndTabs);
        if (!fields.contains(key)) fields.insert(key, TextRules::trimmed(parts[1], TextRules::TrimSet::spacesAndTabs));
    }
    for (const char *key : {"O", "CN"}) {
        const QString value = fields.value(QString::fromLatin1(key));
        if (!value.isEmpty() && value.toLower() != QLatin1String("unknown") && value != QLatin1String("Android Debug"))
            return value;
    }
    return std::nullopt;
}

QStringList StoreListing::parseBadgingLocales(const QString &badging) {
    for (const QString &line : badging.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("locales:"))) continue;
        QStringList codes;
        const QStringList pieces = line.split(QLatin1Char('\''), Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < pieces.size(); i += 2) {
            const QString &code = pieces[i];
            if (!code.isEmpty() && code != QLatin1String("--_--") && !ListingIcons::pseudoLocales().contains(code))
                codes.append(code);
        }
        return codes;
    }
    return {};
}

const QStringList &StoreListing::launcherDensities() {
    static const QStringList densities{QStringLiteral("xxxhdpi"), QStringLiteral("xxhdpi"), QStringLiteral("xhdpi"),
                                       QStringLiteral("hdpi"), QStringLiteral("mdpi")};
    return densities;
}

QStringList StoreListing::badgingIconPaths(const QString &badging) {
    QList<ListingIcons::DensityPath> icons;
    for (const QString &line : badging.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (std::optional<ListingIcons::DensityPath> icon = ListingIcons::parseBadgingIconLine(line))
            icons.append(std::move(*icon));
    }
    ListingIcons::sortByDensity(icons);
    QStringList paths;
    for (const ListingIcons::DensityPath &icon : std::as_const(icons))
        paths.append(icon.path);
    return paths;
}

QStringList StoreListing::scanLauncherIconEntries(const QStringList &names, const QString &prefix) {
    QStringList kept;
    for (const QString &name : names) {
        if (!name.startsWith(prefix + QLatin1String("res/mipmap")) &&
            !name.startsWith(prefix + QLatin1String("res/drawable")))
            continue;
        const QString file = name.section(QLatin1Char('/'), -1);
        if (file.startsWith(QLatin1String("ic_launcher")) && !file.contains(QLatin1String("foreground")) &&
            !file.contains(QLatin1String("background")) && !file.contains(QLatin1String("monochrome")))
            kept.append(name);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const QString &a, const QString &b) {
        return ListingIcons::iconCandidateKey(a, launcherDensities()) <
               ListingIcons::iconCandidateKey(b, launcherDensities());
    });
    return kept;
}

std::optional<QByteArray> StoreListing::launcherIcon(const QString &archive, bool isAAB,
                                                     const std::optional<QString> &badging) {
    QList<ZipEntry> entries;
    try {
        entries = AndroidArtifactAnalyzer::listEntries(archive);
    } catch (const DovenrikError &) {
        return std::nullopt;
    }
    QFile file(archive);
    try {
        AndroidArtifactAnalyzer::openArchive(file);
    } catch (const DovenrikError &) {
        return std::nullopt;
    }

    EntryMap byName;
    QStringList names;
    for (const ZipEntry &entry : std::as_const(entries)) {
        names.append(entry.name);
        if (!byName.contains(entry.name)) byName.insert(entry.name, entry);
    }
    const QString prefix = isAAB ? QStringLiteral("base/") : QString();
    QStringList candidates;
    if (badging) {
        for (const QString &path : badgingIconPaths(*badging))
            candidates.append(prefix + path);
    }
    candidates += scanLauncherIconEntries(names, prefix);

    for (const QString &candidate : std::as_const(candidates)) {
        const QString extension = lowerExtension(candidate);
        const auto entry = byName.constFind(candidate);
        if (entry == byName.cend()) continue;
        if (ListingIcons::iconFileExtensions().contains(extension)) {
            if (entry->uncompressedSize >= largestIconEntry) continue;
            const std::optional<QByteArray> bytes = readWholeEntry(file, *entry, qint64(largestIconEntry) - 1);
            const std::optional<QImage> image = bytes ? ListingIconImage::decodeIconImage(*bytes) : std::nullopt;
            if (!image) continue;
            return ListingIconImage::renderSquarePNG(*image, iconSide);
        }
        if (extension == QLatin1String("xml")) {
            if (std::optional<QByteArray> png = adaptiveIcon(*entry, isAAB, prefix, byName, file)) return png;
        }
    }
    return std::nullopt;
}
