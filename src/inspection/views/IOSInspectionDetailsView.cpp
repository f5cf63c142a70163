#include "inspection/views/IOSInspectionDetailsView.h"

#include "inspection/InspectionExplanation.h"
#include "inspection/views/ExplainInfoButton.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskTextSelection.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QVBoxLayout *iosDetailsColumn(QWidget *owner, int spacing) {
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

VeskLabel *iosDetailsCaption(const QString &text) {
    auto *caption = new VeskLabel(text, 11, QFont::Normal, VeskColor::inkTertiary);
    caption->setWrap(true);
    return caption;
}

// A section as a stack of its parts: title, caption, items. The host gives it its surface.
QWidget *iosDetailsSection(const QString &title, const QString &symbol, VeskLabel *caption, QWidget *items) {
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("iosDetailsSection"));
    auto *layout = iosDetailsColumn(section, 12);
    layout->addWidget(new VeskSectionTitle(title, symbol));
    if (caption)
        layout->addWidget(caption);
    layout->addWidget(items);
    return section;
}

} // namespace

IOSInspectionDetailsView::IOSInspectionDetailsView(ArtifactInspection inspection, QObject *parent)
    : QObject(parent), m_inspection(std::move(inspection)) {}

QStringList IOSInspectionDetailsView::sortedUsageDescriptionKeys(QStringList keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
        return InspectionExplanation::usageDescriptionTitle(a) < InspectionExplanation::usageDescriptionTitle(b);
    });
    return keys;
}

QString IOSInspectionDetailsView::entitlementValueText(const QString &value) {
    QString text = value;
    return text.replace(QStringLiteral(", "), QStringLiteral("\n"));
}

QWidget *IOSInspectionDetailsView::usageDescriptionsSection(const QStringList &keys) const {
    auto *items = new QWidget;
    auto *layout = iosDetailsColumn(items, 0);
    for (const QString &key : keys) {
        const QString text = m_inspection.usageDescriptions.value(key);
        const bool missing = text.isEmpty();
        layout->addWidget(explainedKeyValueRow(
            InspectionExplanation::usageDescriptionTitle(key),
            missing ? tr("문구 없음 — App Review 에서 거절될 수 있습니다") : text,
            missing ? std::optional(FindingTone::warn) : std::nullopt, false, 130,
            InspectionExplanation::forUsageDescription(key)));
    }
    return iosDetailsSection(tr("권한 요청 %n개", nullptr, int(keys.size())), QStringLiteral("hand.raised"),
                             iosDetailsCaption(tr("Info.plist 의 사용 목적 문구입니다. 앱이 권한을 처음 요청할 때 시스템 팝업에 "
                                                  "이 문구가 나옵니다. 이름을 누르면 설명이 나옵니다.")),
                             items);
}

QWidget *IOSInspectionDetailsView::entitlementsSection(const QStringList &keys) const {
    auto *items = new QWidget;
    auto *layout = iosDetailsColumn(items, 8);
    for (const QString &key : keys) {
        auto *item = new QWidget;
        auto *pair = iosDetailsColumn(item, 2);
        pair->addWidget(new ExplainableLabel(key, InspectionExplanation::forEntitlement(key), std::nullopt, 11.5,
                                             QFont::Medium, VeskColor::ink, true));
        auto *value = new VeskSelectableText(entitlementValueText(m_inspection.entitlements.value(key)), 11.5,
                                             QFont::Normal, VeskColor::inkSecondary);
        value->setFontSpec(11.5, QFont::Normal, true);
        value->setWordWrap(true);
        value->setContentsMargins(12, 0, 0, 0);
        value->setObjectName(QStringLiteral("entitlementValue"));
        pair->addWidget(value);
        layout->addWidget(item);
    }
    return iosDetailsSection(QStringLiteral("Entitlements ") + tr("%n개", nullptr, int(keys.size())), QStringLiteral("key"),
                             iosDetailsCaption(tr("서명에 들어간 앱 권한(기능)입니다. 프로파일의 App ID 에 켜진 기능과 맞아야 "
                                                  "설치 · 업로드됩니다.")),
                             items);
}

QWidget *IOSInspectionDetailsView::backgroundModesSection() const {
    auto *items = new QWidget;
    auto *layout = iosDetailsColumn(items, 6);
    for (const QString &mode : m_inspection.backgroundModes) {
        const InspectionExplanation explanation = InspectionExplanation::forBackgroundMode(mode);
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        auto *name = new ExplainableLabel(mode, explanation, std::nullopt, 11.5, QFont::Normal, VeskColor::ink, true);
        name->setFixedWidth(170);
        line->addWidget(name, 0, Qt::AlignTop);
        auto *title = new VeskLabel(explanation.title, 11.5, QFont::Normal, VeskColor::inkSecondary);
        title->setWrap(true);
        line->addWidget(title, 1, Qt::AlignTop);
        layout->addWidget(row);
    }
    return iosDetailsSection(tr("백그라운드 모드 %n개", nullptr, int(m_inspection.backgroundModes.size())), QStringLiteral("moon.zzz"),
                             nullptr, items);
}
