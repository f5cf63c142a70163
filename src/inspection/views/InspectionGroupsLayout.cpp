#include "inspection/views/InspectionGroupsLayout.h"

#include "inspection/InspectionExplanation.h"
#include "inspection/StoreListingCards.h"
#include "inspection/views/AndroidInspectionDetailsView.h"
#include "inspection/views/ExplainInfoButton.h"
#include "inspection/views/IOSInspectionDetailsView.h"
#include "inspection/views/StoreListingCard.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/Defaults.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

using Tone = ArtifactInspection::Tone;

namespace {

QString groupTabSymbol(InspectionGroup group) {
    switch (group) {
    case InspectionGroup::app: return QStringLiteral("app.badge");
    case InspectionGroup::signing: return QStringLiteral("signature");
    case InspectionGroup::privacy: return QStringLiteral("lock.shield");
    case InspectionGroup::build: return QStringLiteral("shippingbox");
    }
    return {};
}

std::optional<Tone> groupTone(const InspectionGroupSummary &summary) {
    if (summary.badCount > 0)
        return Tone::bad;
    if (summary.warnCount > 0)
        return Tone::warn;
    if (summary.okCount > 0)
        return Tone::ok;
    return std::nullopt;
}

// The surface under the group tabs.
class GroupColumnSurface : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()), 12), VeskPalette::surface(),
                                 VeskPalette::hairline());
    }
};

std::optional<InspectionExplanation> groupRowExplanation(const QString &label, bool android) {
    if (auto explanation = InspectionExplanation::forInspectionRow(label, android))
        return explanation;
    return InspectionExplanation::forRow(label, android);
}

} // namespace

// ---- InspectionGroupTab

InspectionGroupTab::InspectionGroupTab(const InspectionGroupSummary &summary, bool android, bool selected, QWidget *parent)
    : QAbstractButton(parent), m_group(summary.group), m_selected(selected) {
    setObjectName(QStringLiteral("groupTab-") + InspectionGroups::rawValue(summary.group));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    const QString title = InspectionGroups::title(summary.group, android);
    setToolTip(title);
    setAccessibleName(title);
    // The line under the title is what a screen reader says after it, as the eye reads it.
    setAccessibleDescription(summary.headline);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(4);
    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    auto *symbol = new VeskSymbolView(groupTabSymbol(summary.group), 13, QFont::Medium, VeskColor::ink, true, 1.0);
    line->addWidget(symbol, 0, Qt::AlignVCenter);
    m_title = new VeskLabel(title, 13, selected ? QFont::DemiBold : QFont::Medium, VeskColor::ink);
    // The column's width follows the text scale, not the language: a longer title wraps.
    m_title->setWrap(true);
    line->addWidget(m_title, 1, Qt::AlignVCenter);
    line->addSpacing(4);
    const int flagged = summary.badCount + summary.warnCount;
    if (flagged >= 1) {
        m_count = new VeskLabel(QString::number(flagged), 11, QFont::DemiBold,
                                summary.badCount >= 1 ? VeskColor::bad : VeskColor::warn);
        line->addWidget(m_count, 0, Qt::AlignVCenter);
    }
    if (const auto tone = groupTone(summary)) {
        m_icon = new VeskStatusIcon(*tone, 16);
        line->addWidget(m_icon, 0, Qt::AlignVCenter);
    }
    column->addLayout(line);
    if (!summary.headline.isEmpty()) {
        m_headline = new VeskLabel(summary.headline, 11.5, QFont::Normal, VeskColor::inkSecondary);
        m_headline->setWrap(true);
        column->addWidget(m_headline);
    }
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The symbol keeps a 16-point column (wider only where the text scale outgrows it), and the
    // headline starts under the title past it.
    VeskStyle::follow(this, [this, symbol] {
        const int side = std::max(16, int(std::ceil(13 * VeskTextScale::factor())));
        symbol->setFixedWidth(side);
        if (m_headline)
            m_headline->setContentsMargins(side + 8, 0, 0, 0);
    });
}

// The ring marks a tab reached with the keyboard only; a window's first focus is no choice.
void InspectionGroupTab::focusInEvent(QFocusEvent *event) {
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void InspectionGroupTab::focusOutEvent(QFocusEvent *event) {
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}

void InspectionGroupTab::paintEvent(QPaintEvent *) {
    const bool ring = hasFocus() && m_keyboardFocus;
    if (!m_selected && !ring)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = VeskStyle::rounded(QRectF(rect()), 9);
    if (m_selected)
        painter.fillPath(shape, VeskPalette::sunken());
    if (ring) {
        painter.setPen(QPen(VeskPalette::accent(), 1.5));
        painter.drawPath(VeskStyle::rounded(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 9));
    }
}

// ---- InspectionGroupsLayout

QString InspectionGroupsLayout::storedGroupKey(AppPlatform platform) {
    return QStringLiteral("Dovenrik.inspect.group.") + AppPlatforms::rawValue(platform);
}

InspectionGroup InspectionGroupsLayout::selectedGroup(const QString &storedGroup,
                                                      const QList<InspectionGroupSummary> &summaries) {
    if (const auto stored = InspectionGroups::fromRawValue(storedGroup))
        return *stored;
    for (const InspectionGroupSummary &summary : summaries)
        if (summary.badCount > 0)
            return summary.group;
    for (const InspectionGroupSummary &summary : summaries)
        if (summary.warnCount > 0)
            return summary.group;
    return InspectionGroup::app;
}

int InspectionGroupsLayout::groupColumnWidth(double textScale) { return int(std::lround(260 * textScale)); }

InspectionGroupsLayout::InspectionGroupsLayout(ArtifactInspection inspection, std::optional<DownloadSizeState> downloadSizeState,
                                               std::function<void()> onEstimateDownloadSize, Defaults &defaults,
                                               QList<ArtifactInspection::Row> storeInfoRows, QWidget *parent)
    : QWidget(parent), m_inspection(std::move(inspection)), m_downloadSizeState(std::move(downloadSizeState)),
      m_onEstimateDownloadSize(std::move(onEstimateDownloadSize)), m_defaults(defaults),
      m_storeInfoRows(std::move(storeInfoRows)) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    m_groupColumn = new GroupColumnSurface;
    m_groupColumn->setObjectName(QStringLiteral("groupColumn"));
    m_tabsLayout = new QVBoxLayout(m_groupColumn);
    m_tabsLayout->setContentsMargins(8, 8, 8, 8);
    m_tabsLayout->setSpacing(4);
    row->addWidget(m_groupColumn, 0, Qt::AlignTop);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("groupContent"));
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(16);
    row->addWidget(m_content, 1, Qt::AlignTop);
    // The Android sections come from one details view; it stays hidden and owns what its
    // sections connect to (the copy state, the estimate action).
    if (m_inspection.platform == AppPlatform::android && m_inspection.android) {
        m_androidDetails = new AndroidInspectionDetailsView(m_inspection, *m_inspection.android, m_downloadSizeState,
                                                            m_onEstimateDownloadSize, true, this);
        LayoutEmptying::empty(m_androidDetails->layout(), LayoutEmptying::Disposal::detached);
        m_androidDetails->hide();
    }
    VeskStyle::follow(this, [this] {
        m_groupColumn->setFixedWidth(groupColumnWidth(VeskTextScale::factor()));
    });
    rebuild();
}

QList<InspectionGroupSummary> InspectionGroupsLayout::summaries() const {
    return InspectionGroupSummary::make(m_inspection, m_storeInfoRows);
}

InspectionGroup InspectionGroupsLayout::selectedGroup() const {
    return selectedGroup(m_defaults.string(storedGroupKey(m_inspection.platform)), summaries());
}

QList<InspectionGroupTab *> InspectionGroupsLayout::tabs() const {
    return m_groupColumn->findChildren<InspectionGroupTab *>(Qt::FindDirectChildrenOnly);
}

InspectionGroupTab *InspectionGroupsLayout::tab(InspectionGroup group) const {
    for (InspectionGroupTab *tab : tabs())
        if (tab->group() == group)
            return tab;
    return nullptr;
}

void InspectionGroupsLayout::chooseGroup(InspectionGroup group) {
    m_defaults.setString(storedGroupKey(m_inspection.platform), InspectionGroups::rawValue(group));
    rebuild();
}

void InspectionGroupsLayout::rebuild() {
    // A tab chosen by the keys goes with the old tabs, and Qt would hand the keys on through each
    // tab as it hides, to the window's bars, and a screen reader would say each: the keys leave
    // first and go to the new tab of the same group.
    QWidget *focus = window()->focusWidget();
    const QString keysOn = focus && m_groupColumn->isAncestorOf(focus) ? focus->objectName() : QString();
    if (!keysOn.isEmpty())
        focus->clearFocus();
    LayoutEmptying::empty(m_tabsLayout, LayoutEmptying::Disposal::detached);
    LayoutEmptying::empty(m_contentLayout, LayoutEmptying::Disposal::detached);
    const QList<InspectionGroupSummary> all = summaries();
    const InspectionGroup selected = selectedGroup(m_defaults.string(storedGroupKey(m_inspection.platform)), all);
    const bool android = m_inspection.platform == AppPlatform::android;
    for (const InspectionGroupSummary &summary : all) {
        auto *tab = new InspectionGroupTab(summary, android, summary.group == selected, m_groupColumn);
        const InspectionGroup group = summary.group;
        connect(tab, &QAbstractButton::clicked, this, [this, group] { chooseGroup(group); });
        m_tabsLayout->addWidget(tab);
    }
    auto *hint = new VeskLabel(tr("밑줄 친 항목 이름을 누르면 자세한 설명이 나옵니다."), 11, QFont::Normal, VeskColor::inkTertiary);
    hint->setWrap(true);
    hint->setContentsMargins(12, 6, 12, 4);
    m_tabsLayout->addWidget(hint);

    const InspectionGroupSummary &summary = all[int(selected)];
    if (android)
        addAndroidContent(summary);
    else
        addIOSContent(summary);
    emit rebuilt();
    if (!keysOn.isEmpty())
        if (auto *tab = m_groupColumn->findChild<QWidget *>(keysOn, Qt::FindDirectChildrenOnly)) {
            // Shown now, not at the layout's next turn: a hidden control takes no keys.
            tab->show();
            tab->setFocus(Qt::OtherFocusReason);
        }
}

QWidget *InspectionGroupsLayout::sectionCard(const InspectionGroupSummary::Section &section) const {
    auto *card = new VeskSurface(QMargins(20, 18, 20, 18), 10);
    card->setObjectName(QStringLiteral("sectionCard"));
    card->addContent(new VeskSectionTitle(section.title));
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const bool android = m_inspection.platform == AppPlatform::android;
    for (const ArtifactInspection::Row &row : section.rows)
        column->addWidget(explainedKeyValueRow(row.labelText(), row.value.isEmpty() ? QStringLiteral("\u2014") : row.valueText(),
                                               row.tone == Tone::neutral ? std::nullopt : std::optional(row.tone),
                                               row.mono, 150, groupRowExplanation(row.labelText(), android)));
    card->addContent(rows);
    return card;
}

void InspectionGroupsLayout::addSectionCards(const InspectionGroupSummary &summary) {
    for (const InspectionGroupSummary::Section &section : summary.sections)
        m_contentLayout->addWidget(sectionCard(section));
}

void InspectionGroupsLayout::addIOSContent(const InspectionGroupSummary &summary) {
    const IOSInspectionDetailsView details(m_inspection);
    const auto detailSurface = [this](QWidget *section, const char *name) {
        auto *surface = new VeskSurface(QMargins(20, 18, 20, 18), 12);
        surface->setObjectName(QLatin1String(name));
        surface->addContent(section);
        m_contentLayout->addWidget(surface);
    };
    switch (summary.group) {
    case InspectionGroup::app:
        addSectionCards(summary);
        m_contentLayout->addWidget(new StoreListingCard(m_inspection));
        break;
    case InspectionGroup::build:
        addSectionCards(summary);
        break;
    case InspectionGroup::signing:
        addSectionCards(summary);
        // QMap keys come in ascending order.
        if (!m_inspection.entitlements.isEmpty())
            detailSurface(details.entitlementsSection(m_inspection.entitlements.keys()), "entitlementsSurface");
        break;
    case InspectionGroup::privacy:
        if (!m_inspection.usageDescriptions.isEmpty())
            detailSurface(details.usageDescriptionsSection(
                              IOSInspectionDetailsView::sortedUsageDescriptionKeys(m_inspection.usageDescriptions.keys())),
                          "usageDescriptionsSurface");
        addSectionCards(summary);
        if (const std::optional<StoreListing> listing = StoreListingCards::listingOf(m_inspection);
            listing && listing->hasPrivacyManifest)
            m_contentLayout->addWidget(new StoreListingPrivacyCard(*listing));
        if (!m_inspection.backgroundModes.isEmpty())
            detailSurface(details.backgroundModesSection(), "backgroundModesSurface");
        break;
    }
}

void InspectionGroupsLayout::addAndroidContent(const InspectionGroupSummary &summary) {
    if (!m_androidDetails) {
        addSectionCards(summary);
        if (summary.group == InspectionGroup::app) m_contentLayout->addWidget(new StoreListingCard(m_inspection));
        return;
    }
    const auto show = AndroidDetailsPresentation::sectionConditions(m_inspection, *m_inspection.android);
    AndroidInspectionDetailsView &details = *m_androidDetails;
    switch (summary.group) {
    case InspectionGroup::app:
        addSectionCards(summary);
        m_contentLayout->addWidget(new StoreListingCard(m_inspection));
        if (show.features)
            m_contentLayout->addWidget(details.featuresSection());
        break;
    case InspectionGroup::signing:
        addSectionCards(summary);
        if (show.certificates)
            m_contentLayout->addWidget(details.certificatesSection());
        break;
    case InspectionGroup::privacy:
        if (show.permissions)
            m_contentLayout->addWidget(details.permissionsSection());
        addSectionCards(summary);
        if (show.manifest)
            m_contentLayout->addWidget(details.manifestSecuritySection());
        break;
    case InspectionGroup::build:
        addSectionCards(summary);
        if (show.pageSize)
            m_contentLayout->addWidget(details.pageSizeSection());
        if (show.composition)
            m_contentLayout->addWidget(details.compositionSection());
        break;
    }
}
