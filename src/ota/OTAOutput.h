#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace OTADistribution {

// What one write of the iOS over-the-air set produced: the files on disk and the addresses at
// which they are expected once uploaded. The job engine reads the install link, the manifest and
// page addresses and the QR image path.
struct OTAOutput {
    QString manifestPath;
    std::optional<QString> htmlPath;       // none when no install page was written
    std::optional<QString> qrPath;         // none when no QR image was written
    QString installLink;                   // itms-services://?action=download-manifest&url=…
    QString manifestURL;
    QString ipaURL;
    std::optional<QString> installPageURL; // none without a page, or when the IPA address has a query
    std::optional<QString> qrContent;      // the text the QR image encodes
    QStringList warnings;                  // problems that did not stop the write

    friend bool operator==(const OTAOutput &, const OTAOutput &) = default;
};

} // namespace OTADistribution
