#include "dependencies/views/DependencySidebarRow.h"

#include "dependencies/views/PaneFill.h"
#include "kit/KitText.h"
#include "kit/VeskPalette.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A faint line with 4 points of air above and below.
class SidebarDivider : public QWidget {
public:
    explicit SidebarDivider(QWidget *parent) : QWidget(parent) { setFixedHeight(9); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter(this).fillRect(QRect(0, 4, width(), 1), VeskPalette::resolve(VeskColor::hairline));
    }
};

} // namespace

std::optional<qint64> DependencySidebarRow::shownCount(const DependencySidebarEntry &entry) {
    if (entry.tone != FindingTone::neutral || entry.selection.which == DependencySidebarSelection::Case::native)
        return std::nullopt;
    return entry.count;
}

bool DependencySidebarRow::closesTopEntries(const DependencySidebarEntry &entry, AppPlatform platform) {
    using Case = DependencySidebarSelection::Case;
    return entry.selection.which == Case::native || (entry.selection.which == Case::all && platform == AppPlatform::ios);
}

DependencySidebarRow::DependencySidebarRow(const DependencySidebarEntry &entry, bool selected, bool closesTop,
                                           QWidget *parent)
    : QWidget(parent), m_selected(selected) {
    setObjectName(QStringLiteral("sidebarRow"));
    setToolTip(KitText::toolTipText(entry.title));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 0, 10, 0);
    column->setSpacing(0);
    if (entry.sectionTitle) {
        column->addWidget(new SidebarDivider(this));
        auto *heading = new VeskLabel(*entry.sectionTitle, 11, QFont::DemiBold, VeskColor::inkTertiary, this);
        heading->setObjectName(QStringLiteral("sidebarSection"));
        heading->setContentsMargins(10, 0, 10, 2);
        column->addWidget(heading);
    }

    // The clickable part, with the sunken fill of the chosen entry.
    auto *fill = new PaneFill(VeskColor::sunken, 8, this);
    fill->setShown(selected);
    m_main = fill;
    auto *stack = new QVBoxLayout(m_main);
    stack->setContentsMargins(10, 8, 10, 8);
    stack->setSpacing(3);
    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    auto *icon = new VeskSymbolView(entry.icon, 12.5, QFont::Medium, VeskColor::ink, true, 1.15, m_main);
    icon->setFixedWidth(16);
    line->addWidget(icon);
    m_title = new VeskLabel(entry.title, 13, selected ? QFont::DemiBold : QFont::Medium, VeskColor::ink, m_main);
    m_title->setElide(Qt::ElideMiddle);
    m_title->setObjectName(QStringLiteral("sidebarTitle"));
    line->addWidget(m_title, 1);
    line->addSpacing(4);
    if (entry.warningCount >= 1) {
        auto *alerts = new VeskLabel(QString::number(entry.warningCount), 11, QFont::DemiBold, VeskColor::warn, m_main);
        alerts->setObjectName(QStringLiteral("sidebarAlerts"));
        line->addWidget(alerts);
    }
    if (entry.tone != FindingTone::neutral) {
        auto *status = new VeskStatusIcon(entry.tone, 16, m_main);
        status->setObjectName(QStringLiteral("sidebarStatus"));
        line->addWidget(status);
    } else if (const auto count = shownCount(entry)) {
        auto *number = new VeskLabel(QString::number(*count), 11, QFont::Medium, VeskColor::inkTertiary, m_main);
        number->setFontSpec(11, QFont::Medium, true);
        number->setObjectName(QStringLiteral("sidebarCount"));
        line->addWidget(number);
    }
    stack->addLayout(line);
    if (!entry.subtitle.isEmpty()) {
        auto *subtitle = new VeskLabel(entry.subtitle, 11, QFont::Normal, VeskColor::inkSecondary, m_main);
        subtitle->setWrap(true);
        subtitle->setContentsMargins(24, 0, 0, 0);
        subtitle->setObjectName(QStringLiteral("sidebarSubtitle"));
        stack->addWidget(subtitle);
    }
    column->addWidget(m_main);
    if (closesTop)
        column->addWidget(new SidebarDivider(this));
    // Mouse presses reach the list under the row, which makes the choice.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int DependencySidebarRow::heightForWidth(int width) const {
    // Without a wrapping subtitle the layout has no height-for-width of its own.
    return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalSizeHint().height();
}

QSize DependencySidebarRow::sizeHint() const {
    const QSize hint = layout()->totalSizeHint();
    return {hint.width(), heightForWidth(std::max(hint.width(), width()))};
}
