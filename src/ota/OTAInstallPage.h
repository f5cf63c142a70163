#pragma once

#include "base/VeskWebPalette.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Every value from outside (names, versions, identifiers, addresses, notes) passes through here
// before it is placed into a generated page, so a name like "A&B <Beta>" is shown as text and can
// never open an element or leave an attribute.
namespace HTMLText {
QString escape(const QString &text);
} // namespace HTMLText

// Which web palette the install pages are written in. The colour-theme setting belongs to the
// kit, which this area may not include: the application plugs the kit's theme query in at start.
namespace OTAPageTheme {
void setBrandQuery(std::function<bool()> query);
// The plugged-in answer; the brand theme (the setting's default) while none is plugged in.
bool isBrand();
inline VeskWebPalette palette() { return VeskWebPalette::forBrandTheme(isBrand()); }
} // namespace OTAPageTheme

namespace OTADistribution {

// The small QR button that follows the install link, and the full-screen overlay it opens.
struct QRButtonHTML {
    QString inlineButton;
    QString overlay;
};
// imageAddress must already be percent-encoded and escaped; label is escaped here.
QRButtonHTML installButtonHTML(const QString &imageAddress, const QString &label);

// The style sheet of both install pages. The dark-mode block comes last: its selectors weigh as
// much as the light rules, so placed earlier it would lose and leave white text on white cards.
QString pageCSS(const VeskWebPalette &palette, const QString &fontStack);
QString iosFontStack();

struct InstallPage {
    QString displayName; // "App" when empty
    QString version;     // "-" when empty
    QString build;       // "-" when empty
    QString bundleID;
    QString installLink;
    std::optional<QString> qrFileName; // no QR elements when none or blank
    std::optional<QByteArray> appIconPNG;
    std::optional<QByteArray> brandIconPNG;
    QStringList changelog;
    QDateTime date;
};

// The self-contained iOS install page, in the current locale and colour theme.
QString installPageHTML(const InstallPage &page);

// This program's own icon drawn at 64 × 64 as PNG, or none. GUI thread only.
std::optional<QByteArray> appIconPNG();

} // namespace OTADistribution
