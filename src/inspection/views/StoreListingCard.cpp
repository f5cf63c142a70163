#include "inspection/views/StoreListingCard.h"

#include "inspection/InspectionExplanation.h"
#include "inspection/StoreListingCards.h"
#include "inspection/views/ExplainInfoButton.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/BoundedImageReader.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/WidgetBox.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
constexpr double iconSide = 68;

std::optional<QImage> iconImage(const std::optional<StoreListing> &listing) {
    if (!listing || !listing->iconPNG) return std::nullopt;
    // The 120-pixel PNG the listing reader rendered.
    return BoundedImageReader(*listing->iconPNG, 16).read();
}

VeskSurface *cardSurface(QWidget *owner) {
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *surface = new VeskSurface(QMargins(20, 18, 20, 18), 12);
    layout->addWidget(surface);
    return surface;
}

VeskLabel *wrapping(VeskLabel *label) {
    label->setWrap(true);
    return label;
}
} // namespace

StoreListingIcon::StoreListingIcon(std::optional<QImage> image, double cornerRadius, QWidget *parent)
    : QWidget(parent), m_image(std::move(image)), m_cornerRadius(cornerRadius) {
    setFixedSize(int(iconSide), int(iconSide));
    if (!m_image) setToolTip(tr("아이콘을 읽지 못했습니다"));
}

void StoreListingIcon::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(0, 0, iconSide, iconSide);
    const QPainterPath shape = VeskStyle::rounded(box.adjusted(0.5, 0.5, -0.5, -0.5), m_cornerRadius);
    if (m_image) {
        painter.save();
        painter.setClipPath(shape);
        painter.drawImage(box, *m_image);
        painter.restore();
        painter.setPen(QPen(VeskPalette::resolve(VeskColor::hairline), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
        return;
    }
    painter.fillPath(shape, VeskPalette::resolve(VeskColor::sunken));
    const double side = VeskSymbol::sideFor(24);
    VeskSymbol::paint(painter, QStringLiteral("app.dashed"),
                      QRectF((iconSide - side) / 2, (iconSide - side) / 2, side, side),
                      VeskPalette::resolve(VeskColor::inkTertiary));
}

StoreListingCard::StoreListingCard(const ArtifactInspection &inspection, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("storeListingCard"));
    const bool android = inspection.platform == AppPlatform::android;
    const std::optional<StoreListing> listing = StoreListingCards::listingOf(inspection);
    VeskSurface *surface = cardSurface(this);
    surface->addContent(new VeskSectionTitle(android ? tr("Google Play 표시 정보") : tr("App Store 표시 정보"),
                                             QStringLiteral("bag")));

    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(14);
    m_icon = new StoreListingIcon(iconImage(listing), android ? 18 : 15);
    headerRow->addWidget(m_icon, 0, Qt::AlignVCenter);
    QWidget *nameColumn = new QWidget;
    QLayout *names = WidgetBox::columnLayout(3, nameColumn);
    auto *name = wrapping(new VeskLabel(StoreListingCards::nameText(inspection), 16, QFont::DemiBold, VeskColor::ink));
    name->setObjectName(QStringLiteral("listingName"));
    names->addWidget(name);
    if (listing && listing->provider) {
        auto *provider = new VeskLabel(*listing->provider, 12.5, QFont::Normal, VeskColor::inkSecondary);
        provider->setObjectName(QStringLiteral("listingProvider"));
        names->addWidget(provider);
    }
    auto *version = new VeskLabel(StoreListingCards::versionLine(inspection), 11.5, QFont::Normal, VeskColor::inkTertiary);
    version->setObjectName(QStringLiteral("listingVersion"));
    names->addWidget(version);
    headerRow->addWidget(nameColumn, 1, Qt::AlignVCenter);
    surface->addContent(header);

    surface->addContent(wrapping(new VeskLabel(
        android ? tr("APK · AAB 에서 읽은 값입니다. 스토어 등록정보(이름 · 설명 · 스크린샷) · 콘텐츠 등급 · 데이터 보안은 "
                     "Play Console 에서 따로 입력합니다.")
                : tr("IPA 에서 읽은 값입니다. 스토어 이름 · 부제 · 설명 · 스크린샷 · 연령 등급 · 개인정보 라벨은 App Store "
                     "Connect 에서 따로 입력합니다."),
        11, QFont::Normal, VeskColor::inkTertiary)));

    QWidget *rowColumn = new QWidget;
    QLayout *rows = WidgetBox::columnLayout(0, rowColumn);
    rowColumn->setObjectName(QStringLiteral("listingRows"));
    for (const ArtifactInspection::Row &row : StoreListingCards::cardRows(inspection))
        rows->addWidget(explainedKeyValueRow(row.labelText(), row.valueText(),
                                             row.tone == FindingTone::neutral ? std::nullopt : std::optional(row.tone),
                                             row.mono, 150, InspectionExplanation::forRow(row.labelText(), android)));
    surface->addContent(rowColumn);
}

StoreListingPrivacyCard::StoreListingPrivacyCard(const StoreListing &listing, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("storeListingPrivacyCard"));
    VeskSurface *surface = cardSurface(this);
    surface->addContent(
        new VeskSectionTitle(tr("앱 개인정보 (프라이버시 매니페스트 기준)"), QStringLiteral("person.crop.circle")));
    QWidget *sectionColumn = new QWidget;
    QLayout *sections = WidgetBox::columnLayout(10, sectionColumn);
    for (const StoreListingCards::PrivacySection &section : StoreListingCards::privacySections(listing)) {
        if (section.items.isEmpty()) continue;
        QWidget *sectionView = new QWidget;
        QLayout *items = WidgetBox::columnLayout(4, sectionView);
        sectionView->setObjectName(QStringLiteral("privacySection"));
        auto *title = new QWidget;
        auto *titleRow = new QHBoxLayout(title);
        titleRow->setContentsMargins(0, 0, 0, 0);
        titleRow->setSpacing(6);
        titleRow->addWidget(new VeskSymbolView(section.symbol, 12, QFont::Medium, VeskColor::ink));
        titleRow->addWidget(new VeskLabel(section.title, 12, QFont::Medium, VeskColor::ink), 1);
        items->addWidget(title);
        for (const StoreListing::CollectedData &item : section.items) {
            auto *line = new QWidget;
            auto *lineRow = new QHBoxLayout(line);
            lineRow->setContentsMargins(22, 0, 0, 0);
            lineRow->setSpacing(8);
            auto *type = new VeskLabel(InspectionExplanation::collectedDataTypeLabel(item.type), 12, QFont::Normal, VeskColor::ink);
            // The type column stays in line across items, wider with larger text; a name longer
            // than it wraps instead of being cut.
            wrapping(type)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            VeskStyle::followTextSize(type, [type] { type->setFixedWidth(VeskTextScale::scaledHeight(150)); });
            // No alignment flag: an aligned item ignores the wrapped height of its label.
            lineRow->addWidget(type, 0);
            QWidget *textColumn = new QWidget;
            QLayout *texts = WidgetBox::columnLayout(1, textColumn);
            QStringList purposes;
            for (const QString &purpose : item.purposes) purposes << StoreListingCards::purposeLabel(purpose);
            auto *purposeText =
                purposes.isEmpty()
                    ? new VeskLabel(tr("목적 선언 없음"), 11.5, QFont::Normal, VeskColor::bad)
                    : new VeskLabel(purposes.join(QLatin1Char('\n')), 11.5, QFont::Normal, VeskColor::inkSecondary);
            purposeText->setObjectName(QStringLiteral("privacyPurposes"));
            texts->addWidget(wrapping(purposeText));
            auto *sources = new VeskLabel(tr("선언: %1").arg(item.sources.join(QStringLiteral(", "))), 11.5,
                                          QFont::Normal, VeskColor::inkTertiary);
            sources->setObjectName(QStringLiteral("privacySources"));
            texts->addWidget(wrapping(sources));
            lineRow->addWidget(textColumn, 1);
            items->addWidget(line);
        }
        sections->addWidget(sectionView);
    }
    surface->addContent(sectionColumn);
}
