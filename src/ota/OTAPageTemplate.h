#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The skeleton both install pages share, filled from the template in the resources. Each part
// is finished markup whose outside values are already escaped.
namespace OTAPageTemplate {

struct Parts {
    QString title;
    QString css;
    QString appIcon;
    QString heading;
    QString org;
    QString sub;
    QString install;
    QString qrButton;
    QString hints;
    QString rows;
    QString changelog;
    QString brandIcon;
    QString qrOverlay;
};

QString render(const Parts &parts);
// A text file of the resources ("" when missing).
QString resourceText(const QString &path);

// Replaces every "{{name}}" of the template in one pass: a value that itself holds "{{…}}" is
// never expanded again.
QString fill(const QString &templateText, const QHash<QString, QString> &values);

// The current locale's language code, "en" when it has none; Chinese with its script
// ("zh-Hans", "zh-Hant"), so a browser draws the characters its readers write.
QString pageLanguage();
// The family of a device's own fonts that draws Han characters the way the page's language
// writes them (Korean, Japanese, Simplified or Traditional Chinese shapes differ); Korean's
// for any other language.
struct HanFamilies {
    QString korean, japanese, simplifiedChinese, traditionalChinese;
};
QString hanFamily(const HanFamilies &families);
QString pngDataURL(const QByteArray &png);
// "<tr><th>header</th><td>value</td></tr>" with both already escaped.
QString row(const QString &header, const QString &value);
// The change-notes card, or "" when no line is left after trimming.
QString changelogSection(const QStringList &lines);
// The footer mark's image, or "" without a brand icon.
QString brandIcon(const std::optional<QByteArray> &png);

} // namespace OTAPageTemplate
