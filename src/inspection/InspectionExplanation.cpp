#include "inspection/InspectionExplanation.h"

#include "inspection/BadgingParser.h"
#include "inspection/ExplanationCatalogues.h"

#include <QCoreApplication>

using namespace ExplanationCatalogues;

namespace {

QString lookupExplanationText(const char *text) {
    return explanationText(text);
}

std::optional<InspectionExplanation> explanationEntry(const ExplanationCatalogue &catalogue, const QString &key) {
    const auto it = catalogue.constFind(key);
    if (it == catalogue.constEnd()) return std::nullopt;
    return *it;
}

InspectionExplanation explanationWithCode(InspectionExplanation explanation, const QString &code) {
    explanation.code = code;
    return explanation;
}

// The name without the first of the prefixes it begins with; the name itself when none does.
QString explanationWithoutPrefix(const QString &name, std::initializer_list<QLatin1StringView> prefixes,
                                 bool *removed = nullptr) {
    for (const QLatin1StringView prefix : prefixes) {
        if (name.startsWith(prefix)) {
            if (removed) *removed = true;
            return name.mid(prefix.size());
        }
    }
    if (removed) *removed = false;
    return name;
}

} // namespace

ExplanationCatalogue mergeCatalogue(const QList<ExplanationPiece> &pieces) {
    ExplanationCatalogue catalogue;
    for (const ExplanationPiece &piece : pieces) {
        for (const auto &[key, explanation] : piece) {
            if (!catalogue.contains(key)) catalogue.insert(key, explanation);
        }
    }
    return catalogue;
}

std::optional<InspectionExplanation> InspectionExplanation::forInspectionRow(const QString &label, bool android) {
    return explanationEntry(android ? androidRowCatalogue() : iosRowCatalogue(), label);
}

std::optional<InspectionExplanation> InspectionExplanation::forRow(const QString &label, bool android) {
    return explanationEntry(android ? androidCardCatalogue() : iosCardCatalogue(), label);
}

InspectionExplanation InspectionExplanation::forPermission(const QString &name) {
    const ExplanationCatalogue &catalogue = permissionCatalogue();
    if (const auto entry = explanationEntry(catalogue, name)) return explanationWithCode(*entry, name);
    bool removed = false;
    const QString shortName = explanationWithoutPrefix(name,
                                                       {QLatin1StringView("android.permission."),
                                                        QLatin1StringView("com.google.android.gms.permission."),
                                                        QLatin1StringView("com.google.android.c2dm.permission.")},
                                                       &removed);
    if (removed) {
        if (const auto entry = explanationEntry(catalogue, shortName)) return explanationWithCode(*entry, name);
    }

    // Android 14 asks a permission per foreground-service type; whatever follows the prefix is
    // the type, so a type added by a later Android needs no change here.
    static const QLatin1StringView foregroundPrefix("android.permission.FOREGROUND_SERVICE_");
    if (name.startsWith(foregroundPrefix)) {
        const QString type = name.mid(foregroundPrefix.size());
        return {
            QCoreApplication::translate("InspectionExplanation", "포그라운드 서비스 · %1").arg(type),
            name,
            QCoreApplication::translate("InspectionExplanation",
                                        "특정 종류(%1)의 포그라운드 서비스를 실행하는 권한입니다.")
                .arg(type),
            {QCoreApplication::translate(
                 "InspectionExplanation",
                 "Android 14 (targetSdk 34) 부터 포그라운드 서비스마다 종류를 선언하고 종류별 권한을 받아야 합니다."),
             QCoreApplication::translate(
                 "InspectionExplanation",
                 "설치 시 자동으로 허용되지만, 종류에 따라 위치 · 카메라 같은 실행 중 권한도 함께 필요합니다."),
             QCoreApplication::translate(
                 "InspectionExplanation",
                 "Google Play 는 포그라운드 서비스 사용 목적을 Play Console 에서 신고하도록 요구합니다.")},
            std::nullopt};
    }
    if (name.endsWith(QLatin1StringView(".DYNAMIC_RECEIVER_NOT_EXPORTED_PERMISSION"))) {
        return {
            QCoreApplication::translate("InspectionExplanation", "앱 내부 리시버 보호 권한"),
            name,
            QCoreApplication::translate("InspectionExplanation",
                                        "AndroidX Core 라이브러리가 자동으로 추가하는 앱 전용 권한입니다."),
            {QCoreApplication::translate("InspectionExplanation",
                                         "코드로 등록한 브로드캐스트 리시버를 다른 앱이 부르지 못하게 막는 데 씁니다."),
             QCoreApplication::translate("InspectionExplanation", "사용자에게 보이지 않고 신경 쓸 필요가 없습니다.")},
            std::nullopt};
    }
    static constexpr QLatin1StringView badgePrefixes[] = {
        QLatin1StringView("com.sec.android.provider.badge.permission."),
        QLatin1StringView("com.htc.launcher.permission."),
        QLatin1StringView("com.sonyericsson.home.permission."),
        QLatin1StringView("com.sonymobile.home.permission."),
        QLatin1StringView("me.everything.badger.permission."),
        QLatin1StringView("com.huawei.android.launcher.permission."),
        QLatin1StringView("com.oppo.launcher.permission."),
        QLatin1StringView("com.anddoes.launcher.permission."),
        QLatin1StringView("com.majeur.launcher.permission."),
        QLatin1StringView("com.hihonor.android.launcher.permission."),
        QLatin1StringView("android.permission.READ_APP_BADGE"),
    };
    for (const QLatin1StringView prefix : badgePrefixes) {
        if (name.startsWith(prefix)) {
            return {QCoreApplication::translate("InspectionExplanation", "런처 아이콘 배지"),
                    name,
                    QCoreApplication::translate(
                        "InspectionExplanation",
                        "제조사 런처(홈 화면)의 앱 아이콘에 읽지 않은 개수 숫자를 표시하는 권한입니다."),
                    {QCoreApplication::translate(
                         "InspectionExplanation",
                         "ShortcutBadger 같은 배지 라이브러리가 제조사별 권한을 한꺼번에 추가합니다."),
                     QCoreApplication::translate("InspectionExplanation",
                                                 "설치 시 자동으로 허용되며 사용자에게 묻지 않습니다."),
                     QCoreApplication::translate("InspectionExplanation",
                                                 "Android 8.0 부터는 알림 채널의 기본 배지(점)로 대신할 수 있습니다.")},
                    std::nullopt};
        }
    }

    using Kind = AndroidArtifactDetails::PermissionKind;
    switch (AndroidArtifactAnalyzer::permissionKind(name)) {
    case Kind::playPolicy:
        return {
            shortName,
            name,
            QCoreApplication::translate("InspectionExplanation",
                                        "Google Play 정책상 사용 목적 신고가 필요할 수 있는 권한입니다."),
            {QCoreApplication::translate(
                 "InspectionExplanation",
                 "Play Console 의 권한 선언 양식 · 데이터 보안 섹션에 사용 목적을 적어야 할 수 있습니다."),
             QCoreApplication::translate("InspectionExplanation",
                                         "핵심 기능에 꼭 필요한 경우가 아니면 빼는 것이 좋습니다.")},
            QCoreApplication::translate("InspectionExplanation",
                                        "신고 없이 올리거나 목적이 정책에 맞지 않으면 업데이트가 거절될 수 있습니다.")};
    case Kind::dangerous:
        return {
            shortName,
            name,
            QCoreApplication::translate("InspectionExplanation", "개인정보 · 기기 기능에 접근하는 위험 권한입니다."),
            {QCoreApplication::translate("InspectionExplanation",
                                         "Android 6.0 이상에서는 앱이 실행 중에 사용자에게 허용을 받아야 합니다."),
             QCoreApplication::translate("InspectionExplanation",
                                         "사용자가 거부해도 앱이 동작하도록 만들어야 합니다.")},
            std::nullopt};
    case Kind::normal:
        return {shortName,
                name,
                QCoreApplication::translate("InspectionExplanation", "개인정보 위험이 낮은 일반 권한입니다."),
                {QCoreApplication::translate("InspectionExplanation",
                                             "설치할 때 자동으로 허용되고 사용자에게 묻지 않습니다."),
                 QCoreApplication::translate("InspectionExplanation",
                                             "라이브러리가 선언한 권한이 병합되어 들어왔을 수도 있습니다.")},
                std::nullopt};
    case Kind::custom:
        break;
    }
    return {shortName,
            name,
            QCoreApplication::translate("InspectionExplanation", "앱이나 포함된 라이브러리가 직접 정의한 권한입니다."),
            {QCoreApplication::translate("InspectionExplanation",
                                         "보통 앱 사이 통신 · SDK 내부 기능을 보호하는 데 씁니다."),
             QCoreApplication::translate("InspectionExplanation",
                                         "보호 수준은 이 권한을 정의한 쪽(<permission> 선언)이 정합니다."),
             QCoreApplication::translate(
                 "InspectionExplanation",
                 "권한 이름의 앞부분(패키지)을 보면 어느 라이브러리가 추가했는지 짐작할 수 있습니다.")},
            std::nullopt};
}

InspectionExplanation InspectionExplanation::forFeature(const QString &name, bool required,
                                                        const std::optional<QString> &reason) {
    const QString shortName = explanationWithoutPrefix(name, {QLatin1StringView("android.hardware.")});
    InspectionExplanation explanation =
        explanationEntry(featureCatalogue(), shortName)
            .value_or(InspectionExplanation{
                shortName,
                std::nullopt,
                QCoreApplication::translate("InspectionExplanation",
                                            "앱이 사용하는 기기 하드웨어 · 소프트웨어 기능입니다."),
                {},
                std::nullopt});
    explanation.code = name;
    explanation.details
        << (required ? QCoreApplication::translate(
                           "InspectionExplanation",
                           "필수 기능이라 이 기능이 없는 기기는 Google Play 에서 설치 대상에서 빠집니다.")
                     : QCoreApplication::translate(
                           "InspectionExplanation",
                           "선택 기능이라 없는 기기에도 설치됩니다. 앱이 기능 유무를 확인하고 동작해야 합니다."));
    if (reason && !reason->isEmpty()) {
        explanation.details << QCoreApplication::translate("InspectionExplanation",
                                                           "「(자동)」 은 매니페스트에 직접 선언하지 않았지만 권한 · "
                                                           "설정 때문에 자동으로 필수가 되었다는 뜻입니다 · 이유: %1")
                                   .arg(*reason)
                            << QCoreApplication::translate("InspectionExplanation",
                                                           "필수로 두지 않으려면 <uses-feature android:name=\"%1\" "
                                                           "android:required=\"false\" /> 를 선언하세요.")
                                   .arg(name);
    }
    return explanation;
}

std::optional<InspectionExplanation> InspectionExplanation::forManifestAttribute(const QString &key) {
    return explanationEntry(manifestAttributeCatalogue(), key);
}

std::optional<InspectionExplanation> InspectionExplanation::forComponent(const QString &kind) {
    struct ComponentText {
        QLatin1StringView kind;
        const char *summary;
        const char *details[2];
    };
    static constexpr ComponentText components[] = {
        {QLatin1StringView("activity"),
         QT_TRANSLATE_NOOP("InspectionExplanation", "화면 하나를 나타내는 컴포넌트입니다."),
         {QT_TRANSLATE_NOOP("InspectionExplanation", "공개되어 있으면 다른 앱이 이 화면을 직접 열 수 있습니다."),
          QT_TRANSLATE_NOOP("InspectionExplanation", "딥링크 · 로그인 콜백 화면이 대표적입니다.")}},
        {QLatin1StringView("activity-alias"),
         QT_TRANSLATE_NOOP("InspectionExplanation", "다른 액티비티를 가리키는 별칭입니다."),
         {QT_TRANSLATE_NOOP("InspectionExplanation", "런처 아이콘 바꾸기 · 예전 이름 호환에 씁니다."),
          QT_TRANSLATE_NOOP("InspectionExplanation", "공개 여부는 별칭마다 따로 정해집니다.")}},
        {QLatin1StringView("service"),
         QT_TRANSLATE_NOOP("InspectionExplanation", "화면 없이 백그라운드에서 동작하는 컴포넌트입니다."),
         {QT_TRANSLATE_NOOP("InspectionExplanation", "공개되어 있으면 다른 앱이 바인드 · 시작할 수 있습니다."),
          QT_TRANSLATE_NOOP("InspectionExplanation",
                            "시스템 바인드 권한(BIND_…)이 걸린 서비스는 시스템만 부를 수 있습니다.")}},
        {QLatin1StringView("receiver"),
         QT_TRANSLATE_NOOP("InspectionExplanation", "시스템 · 다른 앱이 보내는 브로드캐스트를 받는 컴포넌트입니다."),
         {QT_TRANSLATE_NOOP("InspectionExplanation",
                            "공개되어 있으면 다른 앱이 임의의 브로드캐스트를 보낼 수 있습니다."),
          QT_TRANSLATE_NOOP("InspectionExplanation", "권한이 걸려 있으면 그 권한을 가진 쪽만 보낼 수 있습니다.")}},
        {QLatin1StringView("provider"),
         QT_TRANSLATE_NOOP("InspectionExplanation", "다른 앱과 데이터 · 파일을 주고받는 컴포넌트입니다."),
         {QT_TRANSLATE_NOOP("InspectionExplanation",
                            "FileProvider 처럼 grantUriPermissions 로 필요한 파일만 잠깐 공유하는 것이 안전합니다."),
          QT_TRANSLATE_NOOP("InspectionExplanation", "공개된 프로바이더는 읽기 · 쓰기 권한을 반드시 확인하세요.")}},
    };
    for (const ComponentText &component : components) {
        if (kind == component.kind) {
            return InspectionExplanation{
                kind,
                QLatin1Char('<') + kind + QLatin1Char('>'),
                lookupExplanationText(component.summary),
                {lookupExplanationText(component.details[0]), lookupExplanationText(component.details[1])},
                std::nullopt};
        }
    }
    return std::nullopt;
}

std::optional<InspectionExplanation> InspectionExplanation::forComposition(const QString &label) {
    if (!label.startsWith(compositionLabelText("네이티브"))) return explanationEntry(compositionCatalogue(), label);
    // "네이티브 (arm64-v8a)" → arm64-v8a; "네이티브" alone names no ABI.
    const QStringList pieces = label.split(QLatin1Char('('), Qt::SkipEmptyParts);
    const QString abi = pieces.size() >= 2 ? pieces.at(1).chopped(1).trimmed() : QString();
    QString abiLine;
    if (abi == QLatin1StringView("arm64-v8a"))
        abiLine = QCoreApplication::translate("InspectionExplanation",
                                              "arm64-v8a: 대부분의 최신 Android 폰 (64비트 ARM) 용입니다.");
    else if (abi == QLatin1StringView("armeabi-v7a"))
        abiLine = QCoreApplication::translate("InspectionExplanation", "armeabi-v7a: 오래된 32비트 ARM 기기용입니다.");
    else if (abi == QLatin1StringView("x86"))
        abiLine = QCoreApplication::translate("InspectionExplanation",
                                              "x86: 32비트 에뮬레이터 · 일부 오래된 인텔 기기용입니다.");
    else if (abi == QLatin1StringView("x86_64"))
        abiLine =
            QCoreApplication::translate("InspectionExplanation", "x86_64: 64비트 에뮬레이터 · 일부 크롬북용입니다.");
    else
        abiLine =
            QCoreApplication::translate("InspectionExplanation", "ABI 는 네이티브 코드가 동작하는 CPU 종류입니다.");
    return InspectionExplanation{
        label,
        QStringLiteral("lib/") + (abi.isEmpty() ? QStringLiteral("<abi>") : abi) + QStringLiteral("/*.so"),
        QCoreApplication::translate("InspectionExplanation", "C · C++ 로 만든 네이티브 라이브러리(.so) 입니다."),
        {abiLine,
         QCoreApplication::translate(
             "InspectionExplanation",
             "APK 에는 모든 ABI 가 들어가지만, AAB 로 올리면 Play 가 기기에 맞는 ABI 만 내려보냅니다."),
         QCoreApplication::translate("InspectionExplanation",
                                     "에뮬레이터용 x86 · x86_64 는 실제 폰 사용자에게는 필요 없습니다.")},
        std::nullopt};
}

std::optional<InspectionExplanation> InspectionExplanation::forFingerprint(const QString &kind) {
    const QString playLine = QCoreApplication::translate(
        "InspectionExplanation", "Play 앱 서명을 쓰면 사용자가 받는 앱은 Google 의 앱 서명 키로 서명되므로, Play "
                                 "Console › 앱 무결성의 '앱 서명 키 인증서' 지문도 함께 "
                                 "등록해야 합니다.");
    if (kind == QLatin1StringView("SHA-256")) {
        return InspectionExplanation{
            QCoreApplication::translate("InspectionExplanation", "SHA-256 지문"),
            std::nullopt,
            QCoreApplication::translate("InspectionExplanation", "서명 인증서를 SHA-256 으로 해시한 값입니다."),
            {QCoreApplication::translate("InspectionExplanation",
                                         "App Links 의 assetlinks.json · Firebase · Google 로그인에 등록합니다."),
             QCoreApplication::translate("InspectionExplanation", "인증서가 같으면 항상 같은 값입니다."), playLine},
            std::nullopt};
    }
    if (kind == QLatin1StringView("SHA-1")) {
        return InspectionExplanation{
            QCoreApplication::translate("InspectionExplanation", "SHA-1 지문"),
            std::nullopt,
            QCoreApplication::translate("InspectionExplanation", "서명 인증서를 SHA-1 로 해시한 값입니다."),
            {QCoreApplication::translate("InspectionExplanation",
                                         "Firebase · Google API 콘솔의 Android OAuth 클라이언트에 등록합니다."),
             playLine},
            std::nullopt};
    }
    if (kind == QLatin1StringView("MD5")) {
        return InspectionExplanation{
            QCoreApplication::translate("InspectionExplanation", "MD5 지문"),
            std::nullopt,
            QCoreApplication::translate("InspectionExplanation", "서명 인증서를 MD5 로 해시한 값입니다."),
            {QCoreApplication::translate("InspectionExplanation", "예전 API 콘솔 · 일부 오래된 SDK 에서만 씁니다."),
             QCoreApplication::translate("InspectionExplanation",
                                         "보안상 약한 해시라 새로 등록할 곳에는 SHA-256 을 쓰세요.")},
            std::nullopt};
    }
    if (kind == detailsLabelText("키 해시")) {
        return InspectionExplanation{
            QCoreApplication::translate("InspectionExplanation", "키 해시"),
            std::nullopt,
            QCoreApplication::translate("InspectionExplanation", "인증서 SHA-1 값을 Base64 로 바꾼 값입니다."),
            {QCoreApplication::translate("InspectionExplanation", "카카오 · 페이스북 SDK 의 앱 설정에 등록합니다."),
             QCoreApplication::translate(
                 "InspectionExplanation",
                 "디버그 키 · 릴리스 키 · Play 앱 서명 키 해시를 모두 등록해야 각 빌드에서 로그인이 됩니다."),
             playLine},
            std::nullopt};
    }
    return std::nullopt;
}

InspectionExplanation InspectionExplanation::pageSize16KB() {
    return {
        QCoreApplication::translate("InspectionExplanation", "16KB 페이지 크기"),
        std::nullopt,
        QCoreApplication::translate(
            "InspectionExplanation",
            "Android 15 부터 메모리 페이지가 4KB 가 아니라 16KB 인 기기가 나오며, 네이티브 라이브러리(.so)가 이에 맞게 "
            "정렬되어 있어야 합니다."),
        {
            QCoreApplication::translate("InspectionExplanation",
                                        "ELF 정렬: .so 의 LOAD 세그먼트 정렬이 16KB 이상이어야 합니다. 4KB 로 빌드된 "
                                        ".so 는 16KB 기기에서 로드되지 "
                                        "않아 앱이 종료됩니다."),
            QCoreApplication::translate(
                "InspectionExplanation",
                "zip 정렬: 압축하지 않고 저장한 .so 는 APK 안에서 16KB 경계에 놓여야 합니다 (zipalign -P 16)."),
            QCoreApplication::translate(
                "InspectionExplanation",
                "NDK r28 이상은 기본으로 16KB 정렬로 빌드하고, AGP 8.5.1 이상은 zip 정렬을 맞춰 줍니다."),
            QCoreApplication::translate("InspectionExplanation",
                                        "64비트(arm64-v8a · x86_64) 라이브러리만 검사합니다. 서드파티 SDK 의 .so 는 새 "
                                        "버전으로 올려야 해결됩니다."),
        },
        QCoreApplication::translate("InspectionExplanation", "Google Play 는 Android 15 (targetSdk 35) 이상을 대상으로 "
                                                             "하는 신규 앱 · 업데이트에 16KB 페이지 크기 지원을 "
                                                             "요구합니다."),
    };
}

InspectionExplanation InspectionExplanation::forUsageDescription(const QString &key) {
    const QStringList commonLines{
        QCoreApplication::translate("InspectionExplanation",
                                    "사용자에게 권한을 물을 때 이 문구가 시스템 팝업에 표시됩니다."),
        QCoreApplication::translate("InspectionExplanation",
                                    "해당 기능을 쓰는데 키가 없으면 앱이 그 순간 강제 종료됩니다.")};
    const QString defaultCaution = QCoreApplication::translate(
        "InspectionExplanation", "문구가 비었거나 사용 목적이 모호하면 App Review 에서 거절될 수 있습니다.");
    if (auto entry = explanationEntry(usageDescriptionCatalogue(), key)) {
        entry->code = key;
        entry->details << commonLines;
        if (!entry->caution) entry->caution = defaultCaution;
        return *entry;
    }
    return {
        usageDescriptionTitle(key), key,
        QCoreApplication::translate("InspectionExplanation",
                                    "앱이 개인정보 · 기기 기능에 접근할 때 사용자에게 보여 줄 사용 목적 문구입니다."),
        commonLines, defaultCaution};
}

QString InspectionExplanation::usageDescriptionTitle(const QString &key) {
    if (const auto entry = explanationEntry(usageDescriptionCatalogue(), key)) return entry->title;
    QString rest = key;
    if (rest.startsWith(QLatin1StringView("NS"))) rest.remove(0, 2);
    if (rest.endsWith(QLatin1StringView("UsageDescription")))
        rest.chop(int(QLatin1StringView("UsageDescription").size()));
    return rest.isEmpty() ? key : rest;
}

InspectionExplanation InspectionExplanation::forEntitlement(const QString &key) {
    if (const auto entry = explanationEntry(entitlementCatalogue(), key)) return explanationWithCode(*entry, key);
    if (const auto entry = explanationEntry(extraEntitlementCatalogue(), key)) return explanationWithCode(*entry, key);
    if (key.startsWith(QLatin1StringView("com.apple.developer.carplay-"))) {
        return {QStringLiteral("CarPlay"),
                key,
                QCoreApplication::translate("InspectionExplanation", "CarPlay 화면에 앱을 표시하는 권한입니다."),
                {QCoreApplication::translate(
                    "InspectionExplanation",
                    "오디오 · 내비게이션 · 충전 · 주차 같은 앱 종류별로 Apple 에 신청해 승인받아야 합니다.")},
                std::nullopt};
    }
    return {key,
            key,
            QCoreApplication::translate("InspectionExplanation", "앱이 쓰도록 허가받은 시스템 기능(capability)입니다."),
            {QCoreApplication::translate("InspectionExplanation",
                                         "Xcode 의 Signing & Capabilities 에서 켠 기능이 들어갑니다."),
             QCoreApplication::translate("InspectionExplanation",
                                         "프로비저닝 프로파일이 같은 항목을 허가해야 설치 · 업로드됩니다.")},
            std::nullopt};
}

InspectionExplanation InspectionExplanation::forBackgroundMode(const QString &value) {
    const auto known = backgroundMode(value);
    return {known ? known->first : value,
            value,
            known ? known->second
                  : QCoreApplication::translate("InspectionExplanation",
                                                "앱이 백그라운드에서 계속 실행되도록 선언한 모드입니다."),
            {QCoreApplication::translate("InspectionExplanation", "Info.plist 의 UIBackgroundModes 에 선언됩니다.")},
            QCoreApplication::translate("InspectionExplanation",
                                        "App Review 는 선언한 백그라운드 모드를 실제로 쓰는지 "
                                        "확인하며, 쓰지 않는 모드가 있으면 거절될 수 있습니다.")};
}

QString InspectionExplanation::collectedDataTypeLabel(const QString &type) {
    const QString shortType = explanationWithoutPrefix(type, {QLatin1StringView("NSPrivacyCollectedDataType")});
    if (const auto label = ExplanationCatalogues::collectedDataTypeLabel(shortType)) return *label;
    return shortType.isEmpty() ? type : shortType;
}

QString InspectionExplanation::accessedAPICategoryLabel(const QString &category) {
    const QString shortCategory =
        explanationWithoutPrefix(category, {QLatin1StringView("NSPrivacyAccessedAPICategory")});
    if (const auto label = ExplanationCatalogues::accessedAPICategoryLabel(shortCategory)) return *label;
    return shortCategory.isEmpty() ? category : shortCategory;
}
