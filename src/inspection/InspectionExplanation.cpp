#include "inspection/InspectionExplanation.h"

#include <QCoreApplication>

namespace {
QString inspectionExplanationText(const char *text) { return QCoreApplication::translate("InspectionExplanation", text); }
} // namespace

InspectionExplanation InspectionExplanation::pageSize16KB() {
    return {
        inspectionExplanationText("16KB 페이지 크기"),
        std::nullopt,
        inspectionExplanationText("Android 15 부터 메모리 페이지가 4KB 가 아니라 16KB 인 기기가 나오며, 네이티브 라이브러리(.so)가 이에 맞게 "
           "정렬되어 있어야 합니다."),
        {
            inspectionExplanationText("ELF 정렬: .so 의 LOAD 세그먼트 정렬이 16KB 이상이어야 합니다. 4KB 로 빌드된 .so 는 16KB 기기에서 로드되지 "
               "않아 앱이 종료됩니다."),
            inspectionExplanationText("zip 정렬: 압축하지 않고 저장한 .so 는 APK 안에서 16KB 경계에 놓여야 합니다 (zipalign -P 16)."),
            inspectionExplanationText("NDK r28 이상은 기본으로 16KB 정렬로 빌드하고, AGP 8.5.1 이상은 zip 정렬을 맞춰 줍니다."),
            inspectionExplanationText("64비트(arm64-v8a · x86_64) 라이브러리만 검사합니다. 서드파티 SDK 의 .so 는 새 버전으로 올려야 해결됩니다."),
        },
        inspectionExplanationText("Google Play 는 Android 15 (targetSdk 35) 이상을 대상으로 하는 신규 앱 · 업데이트에 16KB 페이지 크기 지원을 "
           "요구합니다."),
    };
}
