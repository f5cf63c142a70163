#include "inspection/InspectionRowLabels.h"

#include "base/StoredText.h"
#include "inspection/ExplanationCatalogues.h"

#include <algorithm>
#include <span>

namespace {

constexpr const char *iosRowLabels[] = {
    "앱 이름", "번들 ID", "버전", "빌드", "최소 iOS", "기기", "아키텍처", "서명 검증", "서명 ID", "팀 ID",
    "Hardened Runtime", "CDHash", "프로파일", "프로파일 UUID", "프로파일 종류", "프로파일 만료",
    "프로비저닝 기기", "프로파일 App ID", "get-task-allow", "aps-environment", "프라이버시 매니페스트",
    "프라이버시 매니페스트 없음", "프레임워크", "앱 확장", "Entitlements", "빌드 도구"};
constexpr const char *androidRowLabels[] = {
    "앱 이름", "패키지", "versionName", "versionCode", "minSdk", "targetSdk", "compileSdk", "JAR 서명",
    "jarsigner 검증", "서명 검증", "서명 스킴", "서명자", "서명 키", "인증서 만료", "debuggable",
    "난독화 매핑 포함", "네이티브 디버그 심볼", "ABI", "16KB 페이지", "testOnly", "allowBackup", "평문 HTTP",
    "외부 공개 컴포넌트", "지원 언어", "DEX", "런처 액티비티"};

std::span<const char *const> rowLabelSources(AppPlatform platform) {
    if (platform == AppPlatform::ios)
        return iosRowLabels;
    return androidRowLabels;
}

} // namespace

QStringList InspectionRowLabels::producible(AppPlatform platform) {
    QStringList labels;
    for (const char *text : rowLabelSources(platform))
        labels << ExplanationCatalogues::rowLabelText(text);
    return labels;
}

std::optional<StoredText> InspectionRowLabels::known(const QString &shown, AppPlatform platform) {
    for (const char *text : rowLabelSources(platform))
        if (shown == QString::fromUtf8(text) || shown == ExplanationCatalogues::rowLabelText(text)) {
            // The verdicts write an ASCII label ("targetSdk") as it is, in every language.
            const QString source = QString::fromUtf8(text);
            const bool ascii = std::all_of(source.begin(), source.end(), [](QChar c) { return c.unicode() < 0x80; });
            return ascii ? StoredText(source) : StoredText::translated("ArtifactInspector", text);
        }
    return std::nullopt;
}
