#include "inspection/ListingIconImage.h"
#include "inspection/ListingLocales.h"
#include "inspection/StoreListing.h"

#include "base/TextRules.h"
#include "platform/FolderSize.h"
#include "platform/OutsideFile.h"
#include "platform/PropertyList.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {

struct StoreListingIPATexts {
    Q_DECLARE_TR_FUNCTIONS(StoreListing)
};

// Icon files from outside are read only up to this size; no app icon comes near it.
constexpr qint64 largestIconFile = 4'000'000;

std::optional<QString> nonEmptyText(const QVariantMap &info, const QString &key) {
    const QVariant value = info.value(key);
    if (value.typeId() != QMetaType::QString || value.toString().isEmpty()) return std::nullopt;
    return value.toString();
}

// A list whose every element is text; nullopt for anything else.
std::optional<QStringList> textList(const QVariant &value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    if (value.typeId() != QMetaType::QVariantList) return std::nullopt;
    QStringList texts;
    for (const QVariant &element : value.toList()) {
        if (element.typeId() != QMetaType::QString) return std::nullopt;
        texts.append(element.toString());
    }
    return texts;
}

QList<QVariantMap> dictionaryList(const QVariant &value) {
    QList<QVariantMap> dictionaries;
    if (value.typeId() != QMetaType::QVariantList) return dictionaries;
    for (const QVariant &element : value.toList()) {
        if (element.typeId() != QMetaType::QVariantMap) return {};
        dictionaries.append(element.toMap());
    }
    return dictionaries;
}

void appendMissing(QStringList &into, const QStringList &items) {
    for (const QString &item : items) {
        if (!into.contains(item)) into.append(item);
    }
}

// Every item below the bundle, hidden ones included, without following symbolic links.
QDirIterator walk(const QString &bundle) {
    return QDirIterator(bundle, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
}

// A link in a bundle may lead out of it, and a file there may be a FIFO put in its place: neither
// is read.
std::optional<QByteArray> readCapped(const QString &path, qint64 cap) {
    if (QFileInfo(path).isSymLink()) return std::nullopt;
    OutsideFile::Result file = OutsideFile::read(path, cap);
    if (file.status != OutsideFile::Status::ok) return std::nullopt;
    return std::move(file.bytes);
}

} // namespace

StoreListing StoreListing::fromIPA(const QString &bundle, const QVariantMap &info,
                                   const std::optional<QString> &providerHint,
                                   const std::optional<QString> &signingIdentity) {
    StoreListing listing;
    listing.iconPNG = bundleIcon(bundle, info);
    listing.provider =
        providerHint && !providerHint->isEmpty() ? providerHint : providerFromSigningIdentity(signingIdentity);
    listing.category = nonEmptyText(info, QStringLiteral("LSApplicationCategoryType"));
    listing.languages = infoPlistLocales(bundle, info);
    listing.copyright = nonEmptyText(info, QStringLiteral("NSHumanReadableCopyright"));
    listing.installBytes = bundleFileBytes(bundle);
    listing.requiredCapabilities = capabilityList(info.value(QStringLiteral("UIRequiredDeviceCapabilities")));
    privacyManifestFromIPA(bundle, listing);
    return listing;
}

std::optional<QString> StoreListing::providerFromSigningIdentity(const std::optional<QString> &identity) {
    if (!identity || identity->isEmpty() || identity->startsWith(QLatin1String("ad-hoc"))) return std::nullopt;
    QString text = *identity;
    const qsizetype colon = text.indexOf(QLatin1String(": "));
    if (colon >= 0) text = text.mid(colon + 2);
    if (text.endsWith(QLatin1Char(')'))) {
        const qsizetype team = text.lastIndexOf(QLatin1String(" ("));
        if (team >= 0) text = text.left(team);
    }
    text = TextRules::trimmed(text, TextRules::TrimSet::spacesAndTabs);
    if (text.isEmpty()) return std::nullopt;
    return text;
}

QStringList StoreListing::infoPlistLocales(const QString &bundle, const QVariantMap &info) {
    QStringList codes;
    for (const QString &name :
         QDir(bundle).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (name.endsWith(QLatin1String(".lproj"))) codes.append(name.chopped(6));
    }
    if (const std::optional<QStringList> declared = textList(info.value(QStringLiteral("CFBundleLocalizations"))))
        codes += *declared;
    codes.removeDuplicates();
    codes.removeAll(QStringLiteral("Base"));
    if (codes.isEmpty()) {
        const QVariant region = info.value(QStringLiteral("CFBundleDevelopmentRegion"));
        if (region.typeId() == QMetaType::QString) codes.append(region.toString());
    }
    ListingLocales::sortLocales(codes);
    return codes;
}

std::optional<qint64> StoreListing::bundleFileBytes(const QString &bundle) {
    const QFileInfo root(bundle);
    if (!root.isDir() || root.isSymLink() || !root.isReadable()) return std::nullopt;
    return FolderSize::regularFileBytes(bundle);
}

QStringList StoreListing::capabilityList(const QVariant &value) {
    if (const std::optional<QStringList> list = textList(value)) return *list;
    if (value.typeId() != QMetaType::QVariantMap) return {};
    QStringList names;
    const QVariantMap dictionary = value.toMap();
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        if (it.value().typeId() == QMetaType::Bool && it.value().toBool()) names.append(it.key());
    }
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return ListingLocales::compareTexts(a, b) < 0; });
    return names;
}

void StoreListing::privacyManifestFromIPA(const QString &bundle, StoreListing &listing) {
    struct Manifest {
        QString label;
        QVariantMap dictionary;
    };
    QList<Manifest> manifests;
    QDirIterator items = walk(bundle);
    while (items.hasNext()) {
        const QString path = items.next();
        if (QFileInfo(path).fileName() != QLatin1String("PrivacyInfo.xcprivacy")) continue;
        const std::optional<QByteArray> bytes = readCapped(path, PropertyList::maximumSize);
        if (!bytes) continue;
        if (std::optional<QVariantMap> dictionary = PropertyList::parseDictionary(*bytes))
            manifests.append({manifestLabel(path, bundle), std::move(*dictionary)});
    }
    std::stable_sort(manifests.begin(), manifests.end(),
                     [](const Manifest &a, const Manifest &b) { return manifestOrder(a.label, b.label); });
    for (const Manifest &manifest : std::as_const(manifests))
        mergePrivacyManifest(manifest.dictionary, manifest.label, listing);
}

QString StoreListing::manifestLabel(const QString &manifest, const QString &bundle) {
    const QString folder = QFileInfo(QFileInfo(manifest).absolutePath()).canonicalFilePath();
    const QString root = QFileInfo(bundle).canonicalFilePath();
    if (!folder.isEmpty() && !root.isEmpty() && (folder == root || folder.startsWith(root + QLatin1Char('/')))) {
        const QStringList inside = folder.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (auto it = inside.crbegin(); it != inside.crend(); ++it) {
            const QString extension = QFileInfo(*it).suffix();
            if (extension == QLatin1String("framework") || extension == QLatin1String("bundle") ||
                extension == QLatin1String("appex"))
                return *it;
        }
    }
    return StoreListingIPATexts::tr("앱");
}

bool StoreListing::manifestOrder(const QString &a, const QString &b) {
    const QString app = StoreListingIPATexts::tr("앱");
    if ((a == app) != (b == app)) return a == app;
    return ListingLocales::compareTexts(a, b) < 0;
}

void StoreListing::mergePrivacyManifest(const QVariantMap &manifest, const QString &label, StoreListing &listing) {
    listing.hasPrivacyManifest = true;
    const QVariant tracking = manifest.value(QStringLiteral("NSPrivacyTracking"));
    if (tracking.typeId() == QMetaType::Bool && tracking.toBool()) listing.tracking = true;
    appendMissing(listing.trackingDomains,
                  textList(manifest.value(QStringLiteral("NSPrivacyTrackingDomains"))).value_or(QStringList()));

    const auto flag = [](const QVariantMap &entry, const QString &key) {
        const QVariant value = entry.value(key);
        return value.typeId() == QMetaType::Bool && value.toBool();
    };
    for (const QVariantMap &entry : dictionaryList(manifest.value(QStringLiteral("NSPrivacyCollectedDataTypes")))) {
        const std::optional<QString> type = PropertyList::string(entry, QStringLiteral("NSPrivacyCollectedDataType"));
        if (!type) continue;
        const bool linked = flag(entry, QStringLiteral("NSPrivacyCollectedDataTypeLinked"));
        const bool tracked = flag(entry, QStringLiteral("NSPrivacyCollectedDataTypeTracking"));
        const QStringList purposes =
            textList(entry.value(QStringLiteral("NSPrivacyCollectedDataTypePurposes"))).value_or(QStringList());
        const auto known = std::find_if(listing.collectedData.begin(), listing.collectedData.end(),
                                        [&](const CollectedData &data) { return data.type == *type; });
        if (known == listing.collectedData.end()) {
            listing.collectedData.append({*type, linked, tracked, purposes, {label}});
            continue;
        }
        known->linked = known->linked || linked;
        known->tracking = known->tracking || tracked;
        appendMissing(known->purposes, purposes);
        appendMissing(known->sources, {label});
    }

    for (const QVariantMap &entry : dictionaryList(manifest.value(QStringLiteral("NSPrivacyAccessedAPITypes")))) {
        const std::optional<QString> category = PropertyList::string(entry, QStringLiteral("NSPrivacyAccessedAPIType"));
        if (!category) continue;
        const QStringList reasons =
            textList(entry.value(QStringLiteral("NSPrivacyAccessedAPITypeReasons"))).value_or(QStringList());
        const auto known = std::find_if(listing.accessedAPIs.begin(), listing.accessedAPIs.end(),
                                        [&](const AccessedAPI &api) { return api.category == *category; });
        if (known == listing.accessedAPIs.end()) {
            listing.accessedAPIs.append({*category, reasons, {label}});
            continue;
        }
        appendMissing(known->reasons, reasons);
        appendMissing(known->sources, {label});
    }
}

std::optional<QByteArray> StoreListing::bundleIcon(const QString &bundle, const QVariantMap &info) {
    QStringList names;
    for (const char *key : {"CFBundleIcons", "CFBundleIcons~ipad"}) {
        const std::optional<QVariantMap> icons = PropertyList::dictionary(info, QString::fromLatin1(key));
        const std::optional<QVariantMap> primary =
            icons ? PropertyList::dictionary(*icons, QStringLiteral("CFBundlePrimaryIcon")) : std::nullopt;
        if (primary) names += textList(primary->value(QStringLiteral("CFBundleIconFiles"))).value_or(QStringList());
    }
    names += textList(info.value(QStringLiteral("CFBundleIconFiles"))).value_or(QStringList());
    if (const std::optional<QString> file = PropertyList::string(info, QStringLiteral("CFBundleIconFile")))
        names.append(*file);

    QStringList stems;
    for (const QString &name : std::as_const(names)) {
        // Only the last extension goes, as the platform's path handling does.
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
        const QString stem = dot > slash && dot > 0 ? name.left(dot) : name;
        if (!stem.isEmpty()) stems.append(stem);
    }
    if (stems.isEmpty()) return std::nullopt;

    std::optional<QImage> best;
    const QStringList files =
        QDir(bundle).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &file : files) {
        if (!file.endsWith(QLatin1String(".png")) ||
            std::none_of(stems.cbegin(), stems.cend(), [&](const QString &stem) { return file.startsWith(stem); }))
            continue;
        const std::optional<QByteArray> bytes = readCapped(QDir(bundle).filePath(file), largestIconFile);
        if (!bytes) continue;
        const std::optional<QImage> image = ListingIconImage::decodeIconImage(*bytes);
        if (!image) continue;
        if ((!best && image->width() >= 1) || (best && image->width() > best->width())) best = image;
    }
    if (!best) return std::nullopt;
    return ListingIconImage::renderSquarePNG(*best, 120);
}
