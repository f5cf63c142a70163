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

// The current locale's language code, "en" when it has none.
QString pageLanguage();
QString pngDataURL(const QByteArray &png);
// "<tr><th>header</th><td>value</td></tr>" with both already escaped.
QString row(const QString &header, const QString &value);
// The change-notes card, or "" when no line is left after trimming.
QString changelogSection(const QStringList &lines);
// The footer mark's image, or "" without a brand icon.
QString brandIcon(const std::optional<QByteArray> &png);

} // namespace OTAPageTemplate
