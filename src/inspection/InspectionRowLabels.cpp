#include "inspection/InspectionRowLabels.h"

#include "inspection/ExplanationCatalogues.h"

namespace {
QStringList rowLabelListTexts(std::initializer_list<const char *> texts) {
    QStringList labels;
    for (const char *text : texts)
        labels << ExplanationCatalogues::rowLabelText(text);
    return labels;
}
} // namespace

QStringList InspectionRowLabels::producible(AppPlatform platform) {
    if (platform == AppPlatform::ios) {
        return rowLabelListTexts({"앱 이름", "번들 ID", "버전", "빌드", "최소 iOS", "기기", "아키텍처", "서명 검증", "서명 ID", "팀 ID",
                                  "Hardened Runtime", "CDHash", "프로파일", "프로파일 UUID", "프로파일 종류", "프로파일 만료",
                                  "프로비저닝 기기", "프로파일 App ID", "get-task-allow", "aps-environment", "프라이버시 매니페스트",
                                  "프라이버시 매니페스트 없음", "프레임워크", "앱 확장", "Entitlements", "빌드 도구"});
    }
    return rowLabelListTexts({"앱 이름", "패키지", "versionName", "versionCode", "minSdk", "targetSdk", "compileSdk", "JAR 서명",
                              "jarsigner 검증", "서명 검증", "서명 스킴", "서명자", "서명 키", "인증서 만료", "debuggable",
                              "난독화 매핑 포함", "네이티브 디버그 심볼", "ABI", "16KB 페이지", "testOnly", "allowBackup", "평문 HTTP",
                              "외부 공개 컴포넌트", "지원 언어", "DEX", "런처 액티비티"});
}
