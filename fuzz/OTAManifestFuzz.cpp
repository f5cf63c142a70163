// libFuzzer target: an app's identity as the OTA page reads it from an IPA's Info.plist (the
// property-list reader), written into the install manifest, and the manifest read back. Whatever
// the Info.plist holds, the manifest is a property list the reader accepts and names a bundle.
#include "jobspec/OTAConfig.h"
#include "ota/OTADistribution.h"
#include "platform/PropertyList.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<QVariantMap> info = PropertyList::parseDictionary(bytes);
    if (!info)
        return 0;
    const auto text = [&](const char *key) { return PropertyList::string(*info, QString::fromLatin1(key)).value_or(QString()); };
    OTAConfig config;
    config.enabled = true;
    config.ipaURL = QStringLiteral("https://example.com/dl/App.ipa");
    QByteArray manifest;
    try {
        manifest = OTADistribution::manifestPlist(text("CFBundleIdentifier"), text("CFBundleShortVersionString"),
                                                  text("CFBundleDisplayName"), text("CFBundleName"), config, std::nullopt,
                                                  QStringLiteral("com.apple.platform.iphoneos"));
    } catch (const DovenrikError &) {
        return 0;
    }
    const std::optional<QVariantMap> root = PropertyList::parseDictionary(manifest);
    if (!root)
        std::abort();
    const std::optional<QVariantList> items = PropertyList::array(*root, QStringLiteral("items"));
    if (!items || items->isEmpty())
        std::abort();
    const std::optional<QVariantMap> metadata =
        PropertyList::dictionary(items->first().toMap(), QStringLiteral("metadata"));
    if (!metadata || !PropertyList::string(*metadata, QStringLiteral("bundle-identifier")))
        std::abort();
    return 0;
}
