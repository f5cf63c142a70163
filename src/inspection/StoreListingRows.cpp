#include "inspection/StoreListingRows.h"

#include "base/TextRules.h"
#include "inspection/AndroidVersionName.h"
#include "inspection/InspectionExplanation.h"
#include "inspection/ListingLocales.h"
#include "inspection/StoreListing.h"
#include "platform/ByteCountText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace {

// One context with the privacy row titles of StoreListing, so both look the same keys up.
struct StoreListingRowTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreListing)
};

using Row = ArtifactInspection::Row;
using Tone = ArtifactInspection::Tone;

const QString dash = QStringLiteral("\u2014");

Row row(const QString &label, const QString &value, Tone tone = Tone::neutral, bool mono = false) {
    return Row{label, value, tone, mono};
}

QString lines(const QStringList &texts) {
    return texts.join(QLatin1Char('\n'));
}

QString size(qint64 bytes) {
    return ByteCountText::file(bytes);
}

void appendIOSRows(const ArtifactInspection &inspection, const StoreListing &listing, QList<Row> &rows) {
    rows << row(StoreListingRowTexts::tr("크기"), size(inspection.fileSize) + QStringLiteral(" (IPA)"));
    if (listing.installBytes) rows << row(StoreListingRowTexts::tr("설치 후 크기"), size(*listing.installBytes));
    rows << row(StoreListingRowTexts::tr("카테고리"),
                listing.category ? StoreListingRows::categoryLabel(*listing.category)
                                 : StoreListingRowTexts::tr("없음 (App Store Connect 에서 설정)"));
    rows << row(StoreListingRowTexts::tr("호환성"), lines(StoreListingRows::compatibilityLines(inspection)));
    rows << row(StoreListingRowTexts::tr("언어"),
                StoreListingRows::languagesText(listing.languages, std::nullopt, true));
    rows << row(StoreListingRowTexts::tr("저작권"), listing.copyright.value_or(dash));
    if (!listing.requiredCapabilities.isEmpty())
        rows << row(StoreListingRowTexts::tr("필요 기기 기능"), lines(listing.requiredCapabilities), Tone::neutral,
                    true);
    rows << row(StoreListingRowTexts::tr("광고 추적 권한 요청"),
                inspection.usageDescriptions.contains(QStringLiteral("NSUserTrackingUsageDescription"))
                    ? StoreListingRowTexts::tr("예 (App Tracking Transparency 팝업)")
                    : StoreListingRowTexts::tr("아니오"));

    if (!listing.hasPrivacyManifest) {
        rows << row(StoreListingRowTexts::tr("수집 데이터"), StoreListingRowTexts::tr("PrivacyInfo.xcprivacy 없음"),
                    Tone::warn);
        return;
    }
    rows << row(StoreListingRowTexts::tr("추적"),
                listing.tracking ? StoreListingRowTexts::tr("예 (NSPrivacyTracking)")
                                 : StoreListingRowTexts::tr("아니오"),
                listing.tracking ? Tone::warn : Tone::neutral);
    if (!listing.trackingDomains.isEmpty())
        rows << row(StoreListingRowTexts::tr("추적 도메인"), lines(listing.trackingDomains), Tone::neutral, true);
    rows << row(StoreListingRowTexts::tr("수집 데이터"),
                listing.collectedData.isEmpty() ? StoreListingRowTexts::tr("선언 없음")
                                                : StoreListingRowTexts::tr("%n종", nullptr, int(listing.collectedData.size())));
    if (!listing.accessedAPIs.isEmpty()) {
        QStringList apiLines;
        bool missingReason = false;
        for (const StoreListing::AccessedAPI &api : listing.accessedAPIs) {
            const QString label = InspectionExplanation::accessedAPICategoryLabel(api.category);
            missingReason = missingReason || api.reasons.isEmpty();
            apiLines << (api.reasons.isEmpty()
                             ? StoreListingRowTexts::tr("%1 (사유 없음)").arg(label)
                             : label + QStringLiteral(" · ") + api.reasons.join(QStringLiteral(", ")));
        }
        rows << row(StoreListingRowTexts::tr("필수 사유 API"), lines(apiLines),
                    missingReason ? Tone::warn : Tone::neutral);
    }
}

QString downloadSizeText(const ArtifactInspection &inspection) {
    if (QFileInfo(inspection.artifactPath).suffix().toLower() != QLatin1String("aab"))
        return size(inspection.fileSize) + QStringLiteral(" (APK)");
    if (inspection.android && inspection.android->downloadSize)
        return StoreListingRowTexts::tr("%1 ~ %2 (기기별)")
            .arg(size(inspection.android->downloadSize->minBytes), size(inspection.android->downloadSize->maxBytes));
    return StoreListingRowTexts::tr("AAB %1 · 기기별 크기는 「구성 · 크기」에서 계산").arg(size(inspection.fileSize));
}

void appendAndroidRows(const ArtifactInspection &inspection, const StoreListing &listing, QList<Row> &rows) {
    const QStringList &permissions = inspection.permissions;
    rows << row(StoreListingRowTexts::tr("다운로드 크기"), downloadSizeText(inspection));
    rows << row(StoreListingRowTexts::tr("필요한 Android 버전"),
                StoreListingRows::androidVersionText(inspection.minSdk));
    rows << row(StoreListingRowTexts::tr("앱 권한"), StoreListingRowTexts::tr("%n개", nullptr, int(permissions.size())));
    rows << row(StoreListingRowTexts::tr("인앱 구매"),
                permissions.contains(QStringLiteral("com.android.vending.BILLING"))
                    ? StoreListingRowTexts::tr("예 (BILLING 권한)")
                    : StoreListingRowTexts::tr("아니오"));
    rows << row(StoreListingRowTexts::tr("광고 ID"),
                permissions.contains(QStringLiteral("com.google.android.gms.permission.AD_ID"))
                    ? StoreListingRowTexts::tr("사용 (AD_ID 권한)")
                    : StoreListingRowTexts::tr("선언 없음"));
    const std::optional<qint64> localeCount = inspection.android ? inspection.android->localeCount : std::nullopt;
    rows << row(StoreListingRowTexts::tr("언어"),
                StoreListingRows::languagesText(listing.languages, localeCount, !localeCount));

    QStringList devices;
    if (!inspection.abis.isEmpty()) devices << QStringLiteral("ABI ") + inspection.abis.join(QStringLiteral(", "));
    QStringList required;
    if (inspection.android) {
        for (const AndroidArtifactDetails::Feature &feature : inspection.android->features) {
            if (feature.required) required << feature.name;
        }
    }
    devices << (required.isEmpty()
                    ? StoreListingRowTexts::tr("필수 기기 기능 없음")
                    : StoreListingRowTexts::tr("필수 기기 기능 %1").arg(required.join(QStringLiteral(", "))));
    rows << row(StoreListingRowTexts::tr("지원 기기"), lines(devices));
}

} // namespace

namespace StoreListingRows {

QList<Row> infoRows(const ArtifactInspection &inspection) {
    const StoreListing listing =
        inspection.store ? StoreListing::fromJson(*inspection.store).value_or(StoreListing()) : StoreListing();
    QList<Row> rows;
    rows << row(StoreListingRowTexts::tr("스토어 이름"), inspection.appName.value_or(dash));
    rows << row(StoreListingRowTexts::tr("제공자"), listing.provider.value_or(dash));
    if (inspection.platform == AppPlatform::android)
        appendAndroidRows(inspection, listing, rows);
    else
        appendIOSRows(inspection, listing, rows);
    return rows;
}

QString categoryLabel(const QString &category) {
    static const struct {
        const char *key;
        const char *name;
    } names[] = {
        {"business", QT_TRANSLATE_NOOP("StoreListing", "비즈니스")},
        {"developer-tools", QT_TRANSLATE_NOOP("StoreListing", "개발자 도구")},
        {"education", QT_TRANSLATE_NOOP("StoreListing", "교육")},
        {"entertainment", QT_TRANSLATE_NOOP("StoreListing", "엔터테인먼트")},
        {"finance", QT_TRANSLATE_NOOP("StoreListing", "금융")},
        {"games", QT_TRANSLATE_NOOP("StoreListing", "게임")},
        {"graphics-design", QT_TRANSLATE_NOOP("StoreListing", "그래픽 및 디자인")},
        {"healthcare-fitness", QT_TRANSLATE_NOOP("StoreListing", "건강 및 피트니스")},
        {"lifestyle", QT_TRANSLATE_NOOP("StoreListing", "라이프스타일")},
        {"medical", QT_TRANSLATE_NOOP("StoreListing", "의료")},
        {"music", QT_TRANSLATE_NOOP("StoreListing", "음악")},
        {"news", QT_TRANSLATE_NOOP("StoreListing", "뉴스")},
        {"photography", QT_TRANSLATE_NOOP("StoreListing", "사진 및 비디오")},
        {"productivity", QT_TRANSLATE_NOOP("StoreListing", "생산성")},
        {"reference", QT_TRANSLATE_NOOP("StoreListing", "참고")},
        {"social-networking", QT_TRANSLATE_NOOP("StoreListing", "소셜 네트워킹")},
        {"sports", QT_TRANSLATE_NOOP("StoreListing", "스포츠")},
        {"travel", QT_TRANSLATE_NOOP("StoreListing", "여행")},
        {"utilities", QT_TRANSLATE_NOOP("StoreListing", "유틸리티")},
        {"video", QT_TRANSLATE_NOOP("StoreListing", "사진 및 비디오")},
        {"weather", QT_TRANSLATE_NOOP("StoreListing", "날씨")},
    };
    const QString key = QString(category).remove(QStringLiteral("public.app-category."));
    for (const auto &entry : names) {
        if (key == QLatin1String(entry.key))
            return QCoreApplication::translate("StoreListing", entry.name) + QStringLiteral(" (") + category +
                   QLatin1Char(')');
    }
    return category;
}

QStringList compatibilityLines(const ArtifactInspection &inspection) {
    const QString suffix = inspection.minOS ? StoreListingRowTexts::tr(" %1 이상").arg(*inspection.minOS) : QString();
    const QString deviceLabel = QCoreApplication::translate("ArtifactInspector", "기기");
    QStringList families;
    for (const Row &candidate : inspection.rows) {
        if (candidate.labelText() == deviceLabel) {
            families = candidate.valueText().split(QLatin1Char(','), Qt::SkipEmptyParts);
            break;
        }
    }
    QStringList result;
    for (const QString &piece : std::as_const(families)) {
        const QString family = TextRules::trimmed(piece, TextRules::TrimSet::whitespace);
        if (family == QLatin1String("iPhone"))
            result << QStringLiteral("iPhone · iOS") + suffix;
        else if (family == QLatin1String("iPad"))
            result << QStringLiteral("iPad · iPadOS") + suffix;
        else
            result << family;
    }
    if (result.isEmpty()) result << QStringLiteral("iOS") + suffix;
    return result;
}

QString languagesText(const QStringList &codes, std::optional<qint64> count, bool dashWhenNone) {
    QStringList names;
    for (const QString &code : codes)
        names << ListingLocales::localeDisplayName(code);
    if (names.isEmpty()) return dashWhenNone ? dash : StoreListingRowTexts::tr("%n개", nullptr, int(count.value_or(0)));
    if (names.size() <= 10) return lines(names);
    return StoreListingRowTexts::tr("%n개\n%1", nullptr, int(codes.size())).arg(names.join(QStringLiteral(", ")));
}

QString androidVersionText(const std::optional<QString> &minSdk) {
    if (!minSdk || minSdk->isEmpty()) return dash;
    const std::optional<qint64> whole = TextRules::strictInteger(*minSdk);
    if (!whole) return dash;
    const qint64 level = *whole;
    if (level >= std::numeric_limits<int>::min() && level <= std::numeric_limits<int>::max()) {
        if (const std::optional<QString> name = androidVersionName(int(level)))
            return StoreListingRowTexts::tr("%1 이상 (API %2)").arg(*name).arg(level);
    }
    return StoreListingRowTexts::tr("API %1 이상").arg(level);
}

} // namespace StoreListingRows
