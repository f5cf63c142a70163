#include "inspection/InspectionGroup.h"

#include "inspection/AndroidVersionName.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace {

struct InspectionGroupTexts {
    Q_DECLARE_TR_FUNCTIONS(InspectionGroup)
};
// Row labels go through the lookup the verdict rules write them with, so both sides match
// under any display language.
QString rowLabelText(const char *text) { return QCoreApplication::translate("ArtifactInspector", text); }
struct InspectionRowLabelTexts {
    Q_DECLARE_TR_FUNCTIONS(ArtifactInspector)
};

using Tone = ArtifactInspection::Tone;

// A label list of the placement tables: Korean labels go through the same lookup as the rows
// the verdict rules produce, so both sides match under any display language.
struct PlacementEntry {
    QStringList labels;
    InspectionGroup group;
    QString section;
};

QString localizedLabel(const char *label) {
    const QString text = QString::fromUtf8(label);
    const bool latinOnly = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    return latinOnly ? text : rowLabelText(label);
}

QStringList localizedLabels(std::initializer_list<const char *> labels) {
    QStringList out;
    for (const char *label : labels)
        out << localizedLabel(label);
    return out;
}

QList<PlacementEntry> iosPlacements() {
    const QString profile = InspectionGroupTexts::tr("프로파일");
    return {
        {localizedLabels({"앱 이름", "번들 ID", "버전", "빌드", "최소 iOS", "기기", "아키텍처"}), InspectionGroup::app,
         InspectionGroupTexts::tr("앱")},
        {localizedLabels({"서명 검증", "서명 ID", "팀 ID", "Hardened Runtime", "CDHash"}), InspectionGroup::signing,
         InspectionGroupTexts::tr("서명")},
        {localizedLabels({"프로파일", "프로파일 UUID", "프로파일 종류", "프로파일 만료", "프로비저닝 기기",
                          "프로파일 App ID", "get-task-allow", "aps-environment"}),
         InspectionGroup::signing, profile},
        {localizedLabels({"프라이버시 매니페스트", "프라이버시 매니페스트 없음"}), InspectionGroup::privacy,
         InspectionGroupTexts::tr("개인정보 · 추적")},
        {localizedLabels({"프레임워크", "앱 확장", "빌드 도구"}), InspectionGroup::build,
         InspectionGroupTexts::tr("구성")},
    };
}

QList<PlacementEntry> androidPlacements() {
    return {
        {localizedLabels({"앱 이름", "패키지", "versionName", "versionCode", "minSdk", "targetSdk", "compileSdk",
                          "지원 언어", "런처 액티비티"}),
         InspectionGroup::app, InspectionGroupTexts::tr("앱")},
        {localizedLabels({"서명 검증", "서명 스킴", "JAR 서명", "jarsigner 검증", "서명자", "서명 키", "인증서 만료"}),
         InspectionGroup::signing, InspectionGroupTexts::tr("서명")},
        {localizedLabels({"debuggable", "testOnly", "allowBackup", "평문 HTTP", "외부 공개 컴포넌트"}),
         InspectionGroup::privacy, InspectionGroupTexts::tr("빌드 보안 설정")},
        {localizedLabels({"16KB 페이지", "ABI", "DEX", "난독화 매핑 포함", "네이티브 디버그 심볼"}),
         InspectionGroup::build, InspectionGroupTexts::tr("빌드")},
    };
}

const QSet<QString> &groupHiddenLabels() {
    static const QSet<QString> labels{QStringLiteral("Entitlements"), InspectionRowLabelTexts::tr("앱 이름")};
    return labels;
}

const QSet<QString> &manifestHiddenLabels() {
    static const QSet<QString> labels{QStringLiteral("allowBackup"), InspectionRowLabelTexts::tr("평문 HTTP"),
                                      InspectionRowLabelTexts::tr("외부 공개 컴포넌트")};
    return labels;
}

const QSet<QString> &storePrivacyLabels() {
    static const QSet<QString> labels{InspectionRowLabelTexts::tr("광고 추적 권한 요청"),
                                      InspectionRowLabelTexts::tr("추적"), InspectionRowLabelTexts::tr("추적 도메인"),
                                      InspectionRowLabelTexts::tr("수집 데이터"),
                                      InspectionRowLabelTexts::tr("필수 사유 API")};
    return labels;
}

QString upTo(const QString &text, const QString &separator) {
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? text : text.left(at);
}

// An optional sign and digits only, as an API level is written.
std::optional<int> decimalInteger(const QString &text) {
    qsizetype start = 0;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')))
        start = 1;
    if (start == text.size())
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<QJsonArray> storeArray(const ArtifactInspection &inspection, const char *key) {
    if (!inspection.store)
        return std::nullopt;
    return inspection.store->value(QLatin1String(key)).toArray();
}

bool storeFlag(const ArtifactInspection &inspection, const char *key) {
    return inspection.store && inspection.store->value(QLatin1String(key)).toBool(false);
}

QStringList headlineFacts(InspectionGroup group, const ArtifactInspection &inspection) {
    const bool android = inspection.platform == AppPlatform::android;
    const auto row = [&](const char *label) { return InspectionGroupSummary::rowValue(inspection, rowLabelText(label)); };
    const auto rowTone = [&](const char *label) -> std::optional<Tone> {
        for (const ArtifactInspection::Row &r : inspection.rows)
            if (r.labelText() == rowLabelText(label)) return r.tone;
        return std::nullopt;
    };
    const auto count = [](qsizetype n) { return QString::number(n); };
    QStringList facts;
    switch (group) {
    case InspectionGroup::app:
        if (!android) {
            if (const auto devices = row("기기"))
                facts << *devices;
            if (inspection.minOS) facts << InspectionGroupTexts::tr("iOS %1 이상").arg(*inspection.minOS);
            if (const auto languages = storeArray(inspection, "languages"))
                facts << InspectionGroupTexts::tr("언어 %n개", nullptr, int(languages->size()));
        } else {
            if (const auto level = inspection.minSdk ? decimalInteger(*inspection.minSdk) : std::nullopt) {
                if (const auto name = androidVersionName(*level))
                    facts << InspectionGroupTexts::tr("%1 이상").arg(*name);
                else
                    facts << InspectionGroupTexts::tr("API %1 이상").arg(count(*level));
            }
            if (inspection.targetSdk)
                facts << QStringLiteral("targetSdk ") + *inspection.targetSdk;
            const auto languages = storeArray(inspection, "languages");
            if (languages && !languages->isEmpty())
                facts << InspectionGroupTexts::tr("언어 %n개", nullptr, int(languages->size()));
            else if (inspection.android && inspection.android->localeCount)
                facts << InspectionGroupTexts::tr("언어 %n개", nullptr, int(*inspection.android->localeCount));
        }
        break;
    case InspectionGroup::signing:
        if (!android) {
            if (inspection.signingIdentity)
                facts << upTo(*inspection.signingIdentity, QStringLiteral(":"));
            if (inspection.profileKind)
                facts << *inspection.profileKind;
            if (const auto expiry = row("프로파일 만료"))
                facts << upTo(*expiry, QStringLiteral(" ("));
        } else {
            QStringList schemes;
            for (auto it = inspection.signatureSchemes.begin(); it != inspection.signatureSchemes.end(); ++it)
                if (it.value())
                    schemes << it.key();
            schemes.sort();
            if (!schemes.isEmpty()) facts << InspectionGroupTexts::tr("스킴 %1").arg(schemes.join(QLatin1Char(' ')));
            // The verdict gives the signing key a row of its own only for a debug key.
            if (row("서명 키")) facts << InspectionGroupTexts::tr("디버그 키");
            if (const auto expiry = row("인증서 만료"))
                facts << InspectionGroupTexts::tr("만료 %1").arg(upTo(*expiry, QStringLiteral(" (")));
        }
        break;
    case InspectionGroup::privacy:
        if (!android) {
            facts << InspectionGroupTexts::tr("권한 요청 %1").arg(count(inspection.usageDescriptions.size()));
            if (storeFlag(inspection, "hasPrivacyManifest"))
                facts << (storeFlag(inspection, "tracking") ? InspectionGroupTexts::tr("추적 예")
                                                            : InspectionGroupTexts::tr("추적 아니오"));
            if (const auto collected = storeArray(inspection, "collectedData"); collected && !collected->isEmpty())
                facts << InspectionGroupTexts::tr("수집 데이터 %n종", nullptr, int(collected->size()));
        } else {
            facts << InspectionGroupTexts::tr("권한 %1").arg(count(inspection.permissions.size()));
            if (inspection.android && inspection.android->manifest)
                facts << InspectionGroupTexts::tr("외부 공개 %1")
                             .arg(count(inspection.android->manifest->exported.size()));
            if (inspection.debuggable.value_or(false))
                facts << QStringLiteral("debuggable");
        }
        break;
    case InspectionGroup::build:
        if (!android) {
            facts << InspectionGroupTexts::tr("프레임워크 %1").arg(count(inspection.embeddedFrameworks.size()));
            if (!inspection.appExtensions.isEmpty())
                facts << InspectionGroupTexts::tr("앱 확장 %1").arg(count(inspection.appExtensions.size()));
            if (const auto tools = row("빌드 도구"))
                facts << upTo(*tools, QStringLiteral(" · "));
        } else {
            if (inspection.android && inspection.android->dexCount)
                facts << QStringLiteral("DEX ") + count(*inspection.android->dexCount);
            if (!inspection.abis.isEmpty())
                facts << QStringLiteral("ABI ") + count(inspection.abis.size());
            if (const auto pageSize = row("16KB 페이지"))
                facts << (rowTone("16KB 페이지") == Tone::ok
                              ? InspectionGroupTexts::tr("16KB 지원")
                              : InspectionGroupTexts::tr("16KB %1").arg(*pageSize));
        }
        break;
    }
    facts.removeAll(QString());
    return facts;
}

} // namespace

namespace InspectionGroups {

QString rawValue(InspectionGroup group) {
    switch (group) {
    case InspectionGroup::app: return QStringLiteral("app");
    case InspectionGroup::signing: return QStringLiteral("signing");
    case InspectionGroup::privacy: return QStringLiteral("privacy");
    case InspectionGroup::build: return QStringLiteral("build");
    }
    return {};
}

std::optional<InspectionGroup> fromRawValue(const QString &raw) {
    for (InspectionGroup group : all)
        if (rawValue(group) == raw)
            return group;
    return std::nullopt;
}

QString title(InspectionGroup group, bool android) {
    switch (group) {
    case InspectionGroup::app:
        return InspectionGroupTexts::tr("앱 · 스토어");
    case InspectionGroup::signing:
        return android ? InspectionGroupTexts::tr("서명") : InspectionGroupTexts::tr("서명 · 프로파일");
    case InspectionGroup::privacy:
        return android ? InspectionGroupTexts::tr("권한 · 보안") : InspectionGroupTexts::tr("권한 · 개인정보");
    case InspectionGroup::build:
        return android ? InspectionGroupTexts::tr("빌드 · 구성") : InspectionGroupTexts::tr("구성");
    }
    return {};
}

Placement placement(const QString &label, AppPlatform platform) {
    // The tables are small and the labels few; they are rebuilt per call so a language switch
    // takes effect without a restart.
    const QList<PlacementEntry> entries = platform == AppPlatform::android ? androidPlacements() : iosPlacements();
    for (const PlacementEntry &entry : entries)
        if (entry.labels.contains(label))
            return {entry.group, entry.section};
    return {InspectionGroup::build, InspectionGroupTexts::tr("기타")};
}

} // namespace InspectionGroups

std::optional<QString> InspectionGroupSummary::rowValue(const ArtifactInspection &inspection, const QString &label) {
    for (const ArtifactInspection::Row &row : inspection.rows)
        if (row.labelText() == label)
            return row.valueText();
    return std::nullopt;
}

QString InspectionGroupSummary::headlineFor(InspectionGroup group, const ArtifactInspection &inspection) {
    return headlineFacts(group, inspection).join(QStringLiteral(" \u00b7 "));
}

QList<InspectionGroupSummary> InspectionGroupSummary::make(const ArtifactInspection &inspection,
                                                           const QList<ArtifactInspection::Row> &storeInfoRows) {
    QList<InspectionGroupSummary> summaries;
    for (InspectionGroup group : InspectionGroups::all) {
        InspectionGroupSummary summary;
        summary.group = group;
        summaries << summary;
    }
    const auto count = [&](InspectionGroup group, Tone tone) {
        InspectionGroupSummary &summary = summaries[int(group)];
        if (tone == Tone::bad)
            ++summary.badCount;
        else if (tone == Tone::warn)
            ++summary.warnCount;
        else if (tone == Tone::ok)
            ++summary.okCount;
    };
    const auto list = [&](InspectionGroup group, const QString &title, const ArtifactInspection::Row &row) {
        QList<Section> &sections = summaries[int(group)].sections;
        for (Section &section : sections)
            if (section.title == title) {
                section.rows << row;
                return;
            }
        sections << Section{title, {row}};
    };

    const bool android = inspection.platform == AppPlatform::android;
    QSet<QString> hidden = groupHiddenLabels();
    // With the manifest read, its settings have a section of their own in the details.
    if (android && inspection.android && inspection.android->manifest)
        hidden.unite(manifestHiddenLabels());
    for (const ArtifactInspection::Row &row : inspection.rows) {
        const InspectionGroups::Placement place = InspectionGroups::placement(row.labelText(), inspection.platform);
        count(place.group, row.tone);
        if (!hidden.contains(row.labelText()))
            list(place.group, place.sectionTitle, row);
    }
    if (!android && inspection.store) {
        const QString section = InspectionGroupTexts::tr("개인정보 · 추적");
        const bool hasPrivacyManifest = storeFlag(inspection, "hasPrivacyManifest");
        for (const ArtifactInspection::Row &row : storeInfoRows) {
            if (!storePrivacyLabels().contains(row.labelText()))
                continue;
            list(InspectionGroup::privacy, section, row);
            // Without a privacy manifest the collected-data row only says so; it is no finding.
            if (row.labelText() != InspectionRowLabelTexts::tr("수집 데이터") || hasPrivacyManifest)
                count(InspectionGroup::privacy, row.tone);
        }
    }
    if (!android)
        for (const QString &text : inspection.usageDescriptions)
            if (text.isEmpty())
                count(InspectionGroup::privacy, Tone::warn);
    for (InspectionGroupSummary &summary : summaries)
        summary.headline = headlineFor(summary.group, inspection);
    return summaries;
}
