#include "inspection/StoreListingCards.h"

#include "inspection/StoreListingRows.h"

#include <QCoreApplication>

namespace {
struct StoreListingCardTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreListingCard)
};
} // namespace

namespace StoreListingCards {

std::optional<StoreListing> listingOf(const ArtifactInspection &inspection) {
    if (!inspection.store) return std::nullopt;
    return StoreListing::fromJson(*inspection.store);
}

QList<ArtifactInspection::Row> cardRows(const ArtifactInspection &inspection) {
    QList<ArtifactInspection::Row> rows = StoreListingRows::infoRows(inspection);
    rows.removeIf([](const ArtifactInspection::Row &row) { return StoreListing::privacyRowTitles().contains(row.labelText()); });
    return rows;
}

QString nameText(const ArtifactInspection &inspection) {
    for (const std::optional<QString> &name : {inspection.appName, inspection.bundleID, inspection.packageName})
        if (name) return *name;
    return QStringLiteral("\u2014");
}

QString versionLine(const ArtifactInspection &inspection) {
    QStringList parts;
    if (inspection.version) parts << StoreListingCardTexts::tr("버전 %1").arg(*inspection.version);
    const std::optional<QString> &build =
        inspection.platform == AppPlatform::android ? inspection.versionCode : inspection.build;
    if (build) parts << QLatin1Char('(') + *build + QLatin1Char(')');
    if (parts.isEmpty()) return StoreListingCardTexts::tr("버전 —");
    return parts.join(QLatin1Char(' '));
}

QList<PrivacySection> privacySections(const StoreListing &listing) {
    QList<PrivacySection> sections{
        {StoreListingCardTexts::tr("사용자를 추적하는 데 사용되는 데이터"), QStringLiteral("hand.raised"), {}},
        {StoreListingCardTexts::tr("사용자에게 연결된 데이터"), QStringLiteral("person.crop.circle"), {}},
        {StoreListingCardTexts::tr("사용자에게 연결되지 않은 데이터"), QStringLiteral("person.crop.circle.badge.xmark"), {}},
    };
    for (const StoreListing::CollectedData &item : listing.collectedData) {
        if (item.tracking) sections[0].items << item;
        sections[item.linked ? 1 : 2].items << item;
    }
    return sections;
}

QString purposeLabel(const QString &purpose) {
    static const QLatin1String prefix("NSPrivacyCollectedDataTypePurpose");
    const struct {
        const char *suffix;
        QString label;
    } table[] = {
        {"ThirdPartyAdvertising", StoreListingCardTexts::tr("제3자 광고")},
        {"DeveloperAdvertising", StoreListingCardTexts::tr("개발자의 광고 또는 마케팅")},
        {"Analytics", StoreListingCardTexts::tr("분석")},
        {"ProductPersonalization", StoreListingCardTexts::tr("제품 개인화")},
        {"AppFunctionality", StoreListingCardTexts::tr("앱 기능")},
        {"Other", StoreListingCardTexts::tr("기타 목적")},
    };
    for (const auto &entry : table)
        if (purpose == QString(prefix) + QLatin1String(entry.suffix)) return entry.label;
    return QString(purpose).remove(prefix);
}

} // namespace StoreListingCards
