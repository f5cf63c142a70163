#pragma once

#include <QString>

#include <optional>

namespace OTADistribution {

// What writing an OTA set next to an IPA produced. The job engine reads the install link, the
// manifest and page addresses and the QR image path.
struct OTAOutput {
    QString manifestPath;
    QString htmlPath;
    std::optional<QString> qrPath;
    QString installLink;
    QString manifestURL;
    QString ipaURL;
    std::optional<QString> installPageURL;
    QString baseName;
    QString warning;

    friend bool operator==(const OTAOutput &, const OTAOutput &) = default;
};

} // namespace OTADistribution
