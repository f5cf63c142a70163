// libFuzzer target: what the store listing reads from a built app: the icon decoders (Apple's
// CgBI PNG and the raster formats of BoundedImageReader) and the square PNG made from an icon,
// aapt2's badging lines (locales, icon paths), a certificate subject, a privacy manifest and the
// device capabilities as property lists, and a stored listing read back from JSON. The first byte
// says which reader gets the rest.
#include "inspection/ListingIconImage.h"
#include "inspection/StoreListing.h"
#include "platform/BoundedImageReader.h"
#include "platform/PropertyList.h"

#include <QJsonDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    switch (data[0] % 5) {
    case 0: {
        // An icon: never larger than a listing's icon reader allows, and square once rendered.
        if (ListingIconImage::isCgBI(bytes))
            (void)ListingIconImage::decodeCgBI(bytes);
        const std::optional<QImage> image = ListingIconImage::decodeIconImage(bytes);
        if (image && image->width() <= 1024 && image->height() <= 1024) {
            const std::optional<QByteArray> png = ListingIconImage::renderSquarePNG(*image, 120);
            if (!png || BoundedImageReader(*png, 16).format() != "png")
                std::abort();
        }
        break;
    }
    case 1: {
        const QString badging = QString::fromUtf8(bytes);
        (void)StoreListing::parseBadgingLocales(badging);
        const QStringList paths = StoreListing::badgingIconPaths(badging);
        (void)StoreListing::scanLauncherIconEntries(paths, QStringLiteral("base/"));
        break;
    }
    case 2:
        (void)StoreListing::providerFromCertificateSubject(QString::fromUtf8(bytes));
        (void)StoreListing::providerFromSigningIdentity(QString::fromUtf8(bytes));
        break;
    case 3:
        if (const std::optional<QVariantMap> manifest = PropertyList::parseDictionary(bytes)) {
            StoreListing listing;
            StoreListing::mergePrivacyManifest(*manifest, QStringLiteral("앱"), listing);
            (void)StoreListing::capabilityList(manifest->value(QStringLiteral("UIRequiredDeviceCapabilities")));
            // What a listing keeps reads back as the same listing.
            if (StoreListing::fromJson(listing.toJson()) != listing)
                std::abort();
        }
        break;
    case 4: {
        const QJsonDocument json = QJsonDocument::fromJson(bytes);
        if (json.isObject()) {
            if (const std::optional<StoreListing> listing = StoreListing::fromJson(json.object());
                listing && StoreListing::fromJson(listing->toJson()) != *listing)
                std::abort();
        }
        break;
    }
    }
    return 0;
}
