// libFuzzer target: a provisioning profile's bytes as the profile library, the developer portal
// download and the inspection read them: the CMS envelope, the property list inside it (XML or
// binary), the profile's summary and its full details with their certificates. Whatever the
// bytes, nothing crashes or aborts, and a list that reads once reads again after it is written
// back as a binary list.
#include "platform/CmsEnvelope.h"
#include "platform/PropertyList.h"
#include "platform/ProvisioningProfileReader.h"
#include "provisioning/ProvisioningProfileDetails.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    (void)CmsEnvelope::signedContent(bytes);
    (void)ProvisioningProfileReader::parseProvisioningProfile(bytes, QStringLiteral("fuzz.mobileprovision"),
                                                              QStringLiteral("fuzz"));
    const std::optional<QByteArray> plist = ProvisioningProfileReader::plistFromProfileBytes(bytes);
    if (!plist)
        return 0;
    const std::optional<QVariantMap> dict = PropertyList::parseDictionary(*plist);
    if (!dict)
        return 0;
    const ProvisioningProfileDetails details = ProvisioningProfileDetails::parse(*dict, QStringLiteral("fuzz"));
    (void)details.kindLabel();
    if (const std::optional<QByteArray> again = PropertyList::toBinary(*dict); again && !PropertyList::parseDictionary(*again))
        std::abort();
    return 0;
}
