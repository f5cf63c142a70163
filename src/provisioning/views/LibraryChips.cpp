#include "provisioning/views/LibraryChips.h"

#include "ui/TextCut.h"

#include "base/CodeSignIdentity.h"
#include "base/DateText.h"
#include "kit/VeskKindColor.h"
#include "kit/VeskTextScale.h"
#include "provisioning/ProfileLibraryController.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QMutexLocker>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

struct LibraryChipTexts {
    Q_DECLARE_TR_FUNCTIONS(LibraryChips)
};

QFont chipTitleFont() { return VeskFont::scaled(11, QFont::DemiBold); }
QFont chipSubtitleFont() { return VeskFont::scaled(9, QFont::DemiBold); }
QFont chipCountFont() { return VeskFont::withTabularDigits(VeskFont::scaled(10, QFont::Medium)); }

// One line that shrinks to at most 55 % of its size before it is cut at the end.
void drawShrinkingLine(QPainter &painter, const QRectF &rect, const QString &text, QFont font) {
    const double full = font.pointSizeF();
    for (double scale = 1.0; scale >= 0.55; scale -= 0.05) {
        font.setPointSizeF(full * scale);
        if (TextCut::lineAdvance(text, QFontMetricsF(font), rect.width()) <= rect.width())
            break;
    }
    if (font.pointSizeF() < full * 0.55)
        font.setPointSizeF(full * 0.55);
    painter.setFont(font);
    const QString shown = TextCut::elidedLine(text, QFontMetricsF(font), rect.width(), Qt::ElideRight);
    painter.drawText(rect, Qt::AlignCenter, shown);
}

} // namespace

// ---- FilterChip ----------------------------------------------------------------------------------

FilterChip::FilterChip(Look look, QWidget *parent) : QAbstractButton(parent), m_look(std::move(look)) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A long title shrinks and then is cut on purpose; its full text is the accessible name.
    setAccessibleName(m_look.title);
    VeskStyle::follow(this, [this] { updateGeometry(); });
}

QSize FilterChip::sizeHint() const {
    const double title = QFontMetricsF(chipTitleFont()).height();
    const double count = QFontMetricsF(chipCountFont()).height();
    double height = 6 + title + 2 + count + 6;
    if (showsSubtitle())
        height += QFontMetricsF(chipSubtitleFont()).height() + 2;
    const double width = QFontMetricsF(chipTitleFont()).horizontalAdvance(m_look.title) + 2 * m_look.horizontalPadding;
    return QSizeF(width, height).toSize() + QSize(1, 1);
}

QSize FilterChip::minimumSizeHint() const { return {10, sizeHint().height()}; }

double FilterChip::naturalWidth() const {
    double text = QFontMetricsF(chipTitleFont()).horizontalAdvance(m_look.title);
    if (showsSubtitle()) text = std::max(text, QFontMetricsF(chipSubtitleFont()).horizontalAdvance(*m_look.subtitle));
    return std::ceil(text) + 2 * m_look.horizontalPadding + 1;
}

void FilterChip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tint = m_look.tint.resolve();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = VeskStyle::rounded(box, 8);
    if (m_look.isSelected) {
        painter.fillPath(shape, tint);
    } else {
        QColor fill = tint;
        fill.setAlphaF(0.12);
        QColor stroke = tint;
        stroke.setAlphaF(0.35);
        VeskStyle::fillAndStroke(painter, shape, fill, stroke, 1);
    }
    const QColor ink = m_look.isSelected ? VeskPalette::onAccent() : tint;
    const QRectF inner = box.adjusted(m_look.horizontalPadding, 6, -m_look.horizontalPadding, -6);
    const double titleHeight = QFontMetricsF(chipTitleFont()).height();
    const double subtitleHeight = showsSubtitle() ? QFontMetricsF(chipSubtitleFont()).height() + 2 : 0;
    const double countHeight = QFontMetricsF(chipCountFont()).height();
    const double used = titleHeight + 2 + subtitleHeight + countHeight;
    double y = inner.top() + std::max(0.0, (inner.height() - used) / 2);
    painter.setPen(ink);
    drawShrinkingLine(painter, QRectF(inner.left(), y, inner.width(), titleHeight), m_look.title, chipTitleFont());
    y += titleHeight + 2;
    if (showsSubtitle()) {
        QColor subtitle = m_look.subtitleColor ? m_look.subtitleColor->resolve() : tint;
        painter.setPen(m_look.isSelected ? VeskPalette::onAccent() : subtitle);
        drawShrinkingLine(painter, QRectF(inner.left(), y, inner.width(), subtitleHeight - 2), *m_look.subtitle,
                          chipSubtitleFont());
        y += subtitleHeight;
    }
    painter.setPen(ink);
    painter.setFont(chipCountFont());
    painter.drawText(QRectF(inner.left(), y, inner.width(), countHeight), Qt::AlignCenter, QString::number(m_look.count));
    if (hasFocus()) {
        // Where the keys are: a ring inside the chip, in its ink, which shows on the chosen fill too.
        painter.setPen(QPen(ink, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(VeskStyle::rounded(box.adjusted(2.5, 2.5, -2.5, -2.5), 6));
    }
}

// ---- FilterChipGrid ---------------------------------------------------------------------------------

FilterChipGrid::FilterChipGrid(QWidget *parent, int mostColumns)
    : QWidget(parent), m_grid(new QGridLayout(this)), m_mostColumns(std::max(1, mostColumns)), m_columns(m_mostColumns) {
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(6);
    arrange(m_columns);
    // Another text size widens the titles, not the grid.
    VeskStyle::followTextSize(this, [this] {
        if (width() > 0) arrange(columnsFor(width()));
    });
}

void FilterChipGrid::setChips(const QList<QWidget *> &chips) {
    for (QWidget *chip : std::as_const(m_chips))
        delete chip;
    m_chips = chips;
    for (QWidget *chip : std::as_const(m_chips))
        chip->setParent(this);
    arrange(width() > 0 ? columnsFor(width()) : m_columns);
    for (QWidget *chip : std::as_const(m_chips))
        chip->show();
}

void FilterChipGrid::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Fewer columns make the grid taller, never narrower: the width that chose them stays.
    if (const int columns = columnsFor(width()); columns != m_columns) arrange(columns);
}

int FilterChipGrid::columnsFor(int width) const {
    double widest = 0;
    for (QWidget *chip : m_chips) {
        const auto *filter = qobject_cast<const FilterChip *>(chip);
        widest = std::max(widest, filter ? filter->naturalWidth() : double(chip->sizeHint().width()));
    }
    const double spacing = m_grid->horizontalSpacing();
    for (int columns = m_mostColumns; columns > 1; --columns)
        if ((width - (columns - 1) * spacing) / columns >= widest) return columns;
    return 1;
}

void FilterChipGrid::arrange(int columns) {
    for (QWidget *chip : std::as_const(m_chips))
        m_grid->removeWidget(chip);
    for (int column = 0; column < m_mostColumns; ++column) {
        m_grid->setColumnStretch(column, column < columns ? 1 : 0);
        m_grid->setColumnMinimumWidth(column, column < columns ? 10 : 0);
    }
    for (int i = 0; i < m_chips.size(); ++i)
        m_grid->addWidget(m_chips[i], i / columns, i % columns);
    m_columns = columns;
}

// ---- TeamTabBar and CertKindTabBar -------------------------------------------------------------------

namespace {
QList<FilterChip *> filterChips(const FilterChipGrid *grid) {
    QList<FilterChip *> chips;
    for (QWidget *widget : grid->chips())
        chips << static_cast<FilterChip *>(widget);
    return chips;
}

FilterChipGrid *singleGrid(QWidget *owner) {
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = new FilterChipGrid(owner);
    layout->addWidget(grid);
    return grid;
}
} // namespace

TeamTabBar::TeamTabBar(ProfileLibraryController &library, QWidget *parent)
    : QWidget(parent), m_library(library), m_grid(singleGrid(this)) {
    refresh();
}

QList<FilterChip *> TeamTabBar::chips() const { return filterChips(m_grid); }

void TeamTabBar::refresh() {
    // Every change of the library comes here; the chips change only with the profiles or the
    // choice, and counting them goes over every profile.
    const std::pair<qint64, QString> shown{m_library.profilesRevision(), m_library.selectedTeamID()};
    if (m_shown == shown)
        return;
    m_shown = shown;
    QList<QWidget *> chips;
    for (const TeamSummary &summary : m_library.teamSummaries()) {
        FilterChip::Look look;
        look.title = summary.title();
        look.count = summary.count;
        look.isSelected = m_library.selectedTeamID() == summary.id;
        if (!summary.id.isEmpty())
            look.subtitle = summary.isEnterprise ? QStringLiteral("Enterprise") : QStringLiteral("AppStore");
        look.subtitleColor = VeskTint(VeskColor::inkSecondary);
        auto *chip = new FilterChip(look);
        chip->setToolTip(helpText(summary).toHtmlEscaped());
        connect(chip, &QAbstractButton::clicked, this, [this, id = summary.id] { m_library.setSelectedTeamID(id); });
        chips << chip;
    }
    m_grid->setChips(chips);
}

QString TeamTabBar::helpText(const TeamSummary &summary) {
    if (summary.id.isEmpty())
        return LibraryChipTexts::tr("모든 팀");
    const QString account =
        summary.isEnterprise ? LibraryChipTexts::tr("Enterprise 계정") : LibraryChipTexts::tr("AppStore 계정");
    if (!summary.name.isEmpty())
        return summary.name + QStringLiteral(" (") + summary.id + QStringLiteral(") · ") + account;
    return summary.id + QStringLiteral(" · ") + account;
}

CertKindTabBar::CertKindTabBar(ProfileLibraryController &library, QWidget *parent)
    : QWidget(parent), m_library(library), m_grid(singleGrid(this)) {
    refresh();
}

QList<FilterChip *> CertKindTabBar::chips() const { return filterChips(m_grid); }

QList<CertKindChipItem> CertKindTabBar::items() {
    QList<CertKindChipItem> items{{QString(), LibraryChipTexts::tr("전체"), std::nullopt}};
    for (ProfileCertKind kind : {ProfileCertKind::development, ProfileCertKind::enterprise, ProfileCertKind::adHoc,
                                 ProfileCertKind::distribution})
        items << CertKindChipItem{ProfileCertKinds::rawValue(kind), ProfileCertKinds::displayName(kind), kind};
    return items;
}

void CertKindTabBar::refresh() {
    const std::tuple<qint64, QString, QString> shown{m_library.profilesRevision(), m_library.selectedTeamID(),
                                                     m_library.selectedCertKindRaw()};
    if (m_shown == shown)
        return;
    m_shown = shown;
    QList<QWidget *> chips;
    for (const CertKindChipItem &item : items()) {
        FilterChip::Look look;
        look.title = item.label;
        look.count = m_library.profileCount(item.id);
        look.isSelected = m_library.selectedCertKindRaw() == item.id;
        look.tint = certKindTint(item.kind);
        auto *chip = new FilterChip(look);
        chip->setToolTip(LibraryChipTexts::tr("%1 프로파일만 보기").arg(item.label).toHtmlEscaped());
        connect(chip, &QAbstractButton::clicked, this, [this, id = item.id] { m_library.setSelectedCertKindRaw(id); });
        chips << chip;
    }
    m_grid->setChips(chips);
}

VeskColor certKindTint(std::optional<ProfileCertKind> kind) {
    return kind ? VeskPalette::kindColor(*kind, 1) : VeskColor::accent;
}

// ---- StatusFilterButton -----------------------------------------------------------------------------

StatusFilterButton::StatusFilterButton(const QString &title, VeskTint tint, QWidget *parent)
    : QAbstractButton(parent), m_tint(tint) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    VeskStyle::follow(this, [this] { updateGeometry(); });
}

void StatusFilterButton::setSelected(bool selected) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    VeskAccessible::chosenChanged(this);
    update();
}

QSize StatusFilterButton::sizeHint() const {
    const QFont font = VeskFont::scaled(12, QFont::DemiBold);
    return {int(std::ceil(QFontMetricsF(font).horizontalAdvance(text()))) + 12, minimumSizeHint().height()};
}

// 28 high as drawn, taller where the font's lines need more.
QSize StatusFilterButton::minimumSizeHint() const {
    return {10, std::max(VeskTextScale::scaledHeight(28), VeskStyle::textHeight(VeskFont::scaled(12, QFont::DemiBold), 8))};
}

void StatusFilterButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isDown() ? 0.85 : 1.0);
    const QPainterPath shape = VeskStyle::rounded(QRectF(rect()), 7);
    painter.fillPath(shape, m_selected ? m_tint.resolve() : VeskPalette::sunken());
    const QFont font = VeskFont::scaled(12, m_selected ? QFont::DemiBold : QFont::Normal);
    painter.setFont(font);
    painter.setPen(m_selected ? VeskPalette::onAccent() : VeskPalette::ink());
    painter.drawText(rect(), Qt::AlignCenter, QFontMetricsF(font).elidedText(text(), Qt::ElideRight, width() - 4));
    if (hasFocus()) {
        painter.setPen(QPen(m_selected ? VeskPalette::onAccent() : VeskPalette::accent(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(VeskStyle::rounded(QRectF(rect()).adjusted(2, 2, -2, -2), 5));
    }
}

// ---- DroppedProfileURLs ------------------------------------------------------------------------------

void DroppedProfileURLs::append(const QString &path) {
    const QMutexLocker locker(&m_lock);
    if (!m_storage.contains(path))
        m_storage << path;
}

QStringList DroppedProfileURLs::snapshot() const {
    const QMutexLocker locker(&m_lock);
    return m_storage;
}

// ---- texts -------------------------------------------------------------------------------------------

namespace LibraryTexts {

std::pair<QString, VeskColor> daysLeftText(int days, bool noExpiry, const QList<IPAProvisioningProfile> &profiles,
                                           const QDateTime &now) {
    if (noExpiry)
        return {QStringLiteral("—"), VeskColor::ink};
    if (days < 0)
        return {LibraryChipTexts::tr("만료됨"), VeskColor::bad};
    const bool soon = std::any_of(profiles.cbegin(), profiles.cend(), [&](const IPAProvisioningProfile &p) {
        return CodeSignIdentity::isExpiringSoon(p.expirationDate, now);
    });
    return {LibraryChipTexts::tr("%n일", nullptr, int(days)), soon ? VeskColor::warn : VeskColor::ink};
}

QString dateText(const std::optional<QDateTime> &date) { return date ? DateText::day(*date) : QStringLiteral("—"); }

int daysBetween(const QDateTime &now, const QDateTime &date) { return CodeSignIdentity::daysUntilExpiry(date, now); }

} // namespace LibraryTexts
