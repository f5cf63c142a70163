#include "inspection/views/InspectionMessageLine.h"

#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The tone marks the callers use. Desktops often lack a colour emoji font, so these are drawn
// as the kit's own tone marks; any other marker is shown as text.
std::optional<FindingTone> messageMarkerTone(const QString &marker) {
    if (marker == QStringLiteral("❌"))
        return FindingTone::bad;
    if (marker == QStringLiteral("⚠️") || marker == QStringLiteral("⚠"))
        return FindingTone::warn;
    if (marker == QStringLiteral("✅"))
        return FindingTone::ok;
    return std::nullopt;
}

constexpr double messageMarkerPoints = 11;
constexpr double messageTextPoints = 12;

} // namespace

InspectionMessageLine::InspectionMessageLine(const QString &marker, const QString &text, VeskTint color, QWidget *parent)
    : QWidget(parent), m_marker(marker) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_markerCell = new QWidget(this);
    auto *cell = new QVBoxLayout(m_markerCell);
    cell->setContentsMargins(0, 0, 0, 0);
    cell->setSpacing(0);
    if (const auto tone = messageMarkerTone(marker))
        cell->addWidget(new VeskStatusIcon(*tone, 13, m_markerCell));
    else
        cell->addWidget(new VeskLabel(marker, messageMarkerPoints, QFont::Normal, VeskColor::ink, m_markerCell));
    cell->addStretch(1);
    row->addWidget(m_markerCell, 0);
    m_text = new VeskSelectableText(text, messageTextPoints, QFont::Normal, color, this);
    m_text->setWordWrap(true);
    row->addWidget(m_text, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskStyle::follow(this, [this] { restyle(); });
}

void InspectionMessageLine::restyle() {
    // The marker sits on the first line of the message: a text marker on its baseline, a drawn
    // mark centred a little above it.
    const double textAscent = QFontMetricsF(VeskFont::scaled(messageTextPoints)).ascent();
    int top = 0;
    if (messageMarkerTone(m_marker))
        top = int(std::round(textAscent - 4 - 13.0 / 2));
    else
        top = int(std::round(textAscent - QFontMetricsF(VeskFont::scaled(messageMarkerPoints)).ascent()));
    m_markerCell->setContentsMargins(0, std::max(0, top), 0, 0);
}
