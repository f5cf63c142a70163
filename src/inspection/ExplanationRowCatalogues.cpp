// The explanations behind the rows of an inspection and of the store-listing card, keyed by
// the exact label the row carries.

#include "inspection/ExplanationCatalogues.h"

#include <QCoreApplication>

namespace ExplanationCatalogues {

namespace {

// iOS rows: app and build facts, then the signature, then profile, entitlements and privacy.
constexpr ExplanationRow iosAppRows[] = {
    {"앱 이름", nullptr, "CFBundleDisplayName · CFBundleName", "홈 화면 아이콘 아래에 보이는 이름입니다.",
     {"CFBundleDisplayName 이 없으면 CFBundleName 을 씁니다.", "App Store 제품 페이지의 앱 이름은 App Store Connect 에서 따로 정합니다.",
      "InfoPlist.strings 로 언어마다 다르게 보일 수 있습니다."},
     nullptr},
    {"번들 ID", nullptr, "CFBundleIdentifier", "앱을 구분하는 고유 식별자입니다 (예: com.company.app).",
     {"Xcode 의 PRODUCT_BUNDLE_IDENTIFIER 에서 정해집니다.", "App Store Connect 에 등록한 앱의 번들 ID 와 같아야 업로드됩니다.",
      "출시한 뒤에는 바꿀 수 없습니다."},
     nullptr},
    {"버전", nullptr, "CFBundleShortVersionString", "사용자에게 보이는 마케팅 버전입니다 (예: 1.2.0).",
     {"Xcode 의 MARKETING_VERSION 에서 정해집니다.", "App Store 에 새 버전을 낼 때마다 이전 버전보다 커야 합니다."}, nullptr},
    {"빌드", nullptr, "CFBundleVersion", "같은 버전 안에서 빌드를 구분하는 번호입니다.",
     {"Xcode 의 CURRENT_PROJECT_VERSION 에서 정해집니다.", "같은 버전으로 App Store Connect 에 다시 올리려면 빌드 번호를 올려야 합니다."},
     nullptr},
    {"최소 iOS", nullptr, "MinimumOSVersion", "이 앱을 설치할 수 있는 가장 낮은 iOS 버전입니다.",
     {"Xcode 의 iOS Deployment Target 에서 정해집니다.", "이보다 낮은 iOS 기기는 App Store 에서 앱을 받을 수 없습니다."}, nullptr},
    {"기기", nullptr, "UIDeviceFamily", "앱이 지원하는 기기 종류입니다 (1 = iPhone, 2 = iPad).",
     {"Xcode 의 TARGETED_DEVICE_FAMILY 에서 정해집니다.", "iPhone 전용 앱도 iPad 에서 호환 모드로 실행될 수 있습니다.",
      "출시 후 지원 기기를 빼는 업데이트는 App Store Connect 에서 막힐 수 있습니다."},
     nullptr},
    {"아키텍처", nullptr, "lipo -archs", "실행 파일에 들어 있는 CPU 아키텍처입니다.",
     {"iOS 기기용 앱은 arm64 가 정상입니다.", "시뮬레이터용 x86_64 조각이 섞여 있으면 App Store 업로드가 거절됩니다."}, nullptr},
    {"빌드 도구", nullptr, "DTXcode · DTSDKName", "이 앱을 빌드한 Xcode 버전과 iOS SDK 입니다.",
     {"Info.plist 의 DTXcode · DTSDKName 값에서 읽습니다.",
      "App Store Connect 는 정해진 날짜부터 최신 Xcode · SDK 로 만든 빌드만 받습니다."},
     nullptr},
    {"프레임워크", nullptr, "Frameworks/", "앱 번들 안에 함께 들어간 동적 프레임워크 · dylib 목록입니다.",
     {"정적 라이브러리는 실행 파일에 합쳐져 여기에 보이지 않습니다.", "많을수록 앱 시작이 느려지고 크기가 커집니다."}, nullptr},
    {"앱 확장", nullptr, "PlugIns/*.appex", "위젯 · 알림 서비스 · 공유 확장처럼 앱과 함께 배포되는 확장입니다.",
     {"확장마다 번들 ID 와 프로비저닝 프로파일이 따로 필요합니다.", "확장의 번들 ID 는 앱의 번들 ID 로 시작해야 합니다."}, nullptr},
};

constexpr ExplanationRow iosSignatureRows[] = {
    {"서명 검증", nullptr, "codesign --verify --deep --strict", "앱 번들과 안의 모든 코드가 서명 이후 바뀌지 않았는지 확인한 결과입니다.",
     {"서명 뒤에 파일을 고치거나 추가하면 검증이 실패합니다.", "안에 든 프레임워크 · 확장도 각각 서명되어 있어야 합니다.",
      "「확인 불가」는 검증에 실패했다는 뜻이 아닙니다. codesign 은 macOS 에만 있어 Mac 이 아닌 컴퓨터에서는 확인할 수 "
      "없습니다."},
     "서명 검증에 실패한 앱은 기기에 설치되지 않고 App Store 업로드도 거절됩니다."},
    {"서명 ID", nullptr, "Authority", "앱을 서명한 인증서 이름입니다.",
     {"Apple Development 는 개발용, Apple Distribution (또는 iPhone Distribution) 은 배포용 인증서입니다.",
      "키체인에 인증서와 개인 키가 함께 있어야 이 ID 로 서명할 수 있습니다."},
     nullptr},
    {"팀 ID", nullptr, "TeamIdentifier", "Apple 개발자 계정(팀)을 나타내는 10자리 식별자입니다.",
     {"Apple Developer 웹사이트의 Membership 에서 확인할 수 있습니다.", "서명 인증서 · 프로파일 · App ID 가 모두 같은 팀이어야 합니다."},
     nullptr},
    {"Hardened Runtime", nullptr, "codesign flags=runtime", "코드 주입 · 메모리 변조를 막는 런타임 보호 옵션입니다.",
     {"macOS 앱의 공증(notarization)에 필요한 옵션입니다.", "iOS 앱은 시스템이 보호하므로 꺼져 있어도 괜찮습니다."}, nullptr},
    {"CDHash", nullptr, "Code Directory Hash", "서명된 실행 파일의 코드 디렉터리 해시입니다.",
     {"서명된 코드가 조금이라도 바뀌면 값이 달라집니다.", "두 빌드가 같은지 비교할 때 씁니다."}, nullptr},
};

constexpr ExplanationRow iosProfileRows[] = {
    {"프로파일", "프로비저닝 프로파일", "embedded.mobileprovision",
     "어떤 인증서로 서명한 앱을 어떤 기기에 설치할 수 있는지 Apple 이 허가한 파일입니다.",
     {"앱 번들 안의 embedded.mobileprovision 에 들어 있습니다.",
      "팀 · App ID · 인증서 · entitlements 와, Development · Ad Hoc 이면 기기 목록을 담습니다.",
      "Apple Developer 웹사이트나 Xcode 자동 서명이 만듭니다."},
     nullptr},
    {"프로파일 UUID", nullptr, nullptr, "프로비저닝 프로파일마다 붙는 고유 번호입니다.",
     {"같은 이름의 프로파일을 다시 만들면 UUID 가 바뀝니다.", "Mac 에 설치된 프로파일 파일을 이 UUID 로 찾을 수 있습니다."}, nullptr},
    {"프로파일 종류", nullptr, nullptr, "이 프로파일로 할 수 있는 배포 방식입니다.",
     {"Development: 등록된 기기에서 개발 · 디버깅용.", "Ad Hoc: 등록된 기기(UDID)에 직접 배포 · OTA 설치용.",
      "Enterprise (In-House): 기업 계정에서 사내 기기 전체에 배포용.", "App Store: App Store Connect · TestFlight 업로드용 (기기에 직접 설치 불가)."},
     "Export 방식과 프로파일 종류가 맞지 않으면 내보내기 · 설치 · 업로드가 실패합니다."},
    {"프로파일 만료", nullptr, "ExpirationDate", "프로비저닝 프로파일이 더 이상 유효하지 않게 되는 날짜입니다.",
     {"만료되면 이 프로파일로 서명한 Development · Ad Hoc · Enterprise 앱이 기기에서 실행되지 않습니다.",
      "만료 전에 프로파일을 다시 만들어 새로 서명해야 합니다.", "App Store 로 배포된 앱은 프로파일 만료와 상관없이 계속 실행됩니다."},
     nullptr},
    {"프로비저닝 기기", nullptr, "ProvisionedDevices", "이 프로파일로 설치할 수 있게 등록된 기기 수입니다.",
     {"Development · Ad Hoc 프로파일은 여기에 등록된 기기(UDID)에만 설치됩니다.",
      "새 기기를 추가하면 프로파일을 다시 만들고 앱을 다시 서명해야 합니다.", "Enterprise · App Store 프로파일에는 기기 목록이 없습니다."},
     nullptr},
    {"프로파일 App ID", nullptr, "application-identifier", "프로파일이 허가한 앱 식별자입니다 (팀 ID.번들 ID).",
     {"앱의 번들 ID 가 이 App ID 에 맞아야 설치됩니다.", "와일드카드(*) App ID 는 여러 앱에 쓸 수 있지만 푸시 같은 기능은 쓸 수 없습니다."},
     nullptr},
    {"get-task-allow", nullptr, nullptr, "디버거(Xcode)가 앱 프로세스에 붙을 수 있게 허용하는 entitlement 입니다.",
     {"Development 서명에서는 true, 배포 서명에서는 false 가 정상입니다.", "Development 프로파일로 서명하면 자동으로 true 가 됩니다."},
     "배포용 빌드에 true 가 들어가면 App Store 업로드가 거절될 수 있습니다."},
    {"aps-environment", nullptr, nullptr, "푸시 알림(APNs)이 어느 서버 환경을 쓰는지 나타냅니다.",
     {"development 는 APNs sandbox 서버, production 은 운영 서버를 씁니다.", "배포 프로파일로 서명하면 production 이 됩니다."},
     "배포용 빌드가 development 이면 실제 사용자 기기에 푸시 알림이 가지 않습니다."},
    {"Entitlements", nullptr, nullptr, "앱이 쓰도록 허가받은 시스템 기능 목록입니다 (푸시 · App Group · Associated Domains 등).",
     {"코드 서명에 들어 있으며, 프로비저닝 프로파일이 허가한 항목만 쓸 수 있습니다.",
      "Xcode 의 Signing & Capabilities 에서 켠 기능이 들어갑니다.", "Entitlements 카드에서 항목마다 설명을 볼 수 있습니다."},
     nullptr},
    {"프라이버시 매니페스트", nullptr, "PrivacyInfo.xcprivacy", "앱이 수집하는 데이터 · 추적 여부 · 필수 사유 API 사용 이유를 선언한 파일입니다.",
     {"앱 번들 최상위의 PrivacyInfo.xcprivacy 파일입니다.",
      "App Store Connect 는 앱과 SDK 의 매니페스트를 모아 개인정보 보고서를 만듭니다."},
     nullptr},
    {"프라이버시 매니페스트 없음", nullptr, "PrivacyInfo.xcprivacy", "앱 번들 최상위에 PrivacyInfo.xcprivacy 가 없습니다.",
     {"UserDefaults · 파일 타임스탬프 같은 필수 사유 API 를 쓰면 사용 이유를 선언해야 합니다.",
      "프레임워크 안에만 매니페스트가 있는 경우도 이 경고가 뜰 수 있습니다."},
     "필수 사유 API 를 쓰는데 선언이 없으면 App Store 제출 시 거절 메일을 받을 수 있습니다."},
};

// Android rows: app facts, signing, then build security and contents. Four rows of the last
// piece are the manifest and page-size explanations themselves.
constexpr ExplanationRow androidAppRows[] = {
    {"앱 이름", nullptr, "android:label", "런처(홈 화면)에 보이는 앱 이름입니다.",
     {"매니페스트 application 의 android:label 에서 읽습니다.", "strings.xml 로 언어마다 다르게 보일 수 있습니다.",
      "Play 스토어의 앱 이름은 Play Console 에서 따로 정합니다."},
     nullptr},
    {"패키지", "패키지 이름", "applicationId", "앱을 구분하는 고유 식별자입니다 (예: com.company.app).",
     {"build.gradle 의 applicationId 에서 정해집니다.", "Google Play 에 한 번 올린 뒤에는 바꿀 수 없습니다.",
      "같은 패키지 이름의 앱은 같은 서명 키로만 업데이트됩니다."},
     nullptr},
    {"versionName", nullptr, nullptr, "사용자에게 보이는 버전 문자열입니다 (예: 1.2.0).",
     {"build.gradle 의 versionName 에서 정해집니다.", "설치 · 업데이트 판단에는 쓰이지 않고 화면 표시용입니다."}, nullptr},
    {"versionCode", nullptr, nullptr, "업데이트 순서를 판단하는 정수 버전입니다.",
     {"Google Play 에 올릴 때마다 이전 빌드보다 커야 합니다.", "기기에 설치된 것보다 작은 versionCode 는 설치(다운그레이드)되지 않습니다.",
      "최댓값은 2100000000 입니다."},
     nullptr},
    {"minSdk", nullptr, "minSdkVersion", "이 앱을 설치할 수 있는 가장 낮은 Android API 레벨입니다.",
     {"build.gradle 의 minSdk 에서 정해집니다.", "이보다 낮은 Android 기기는 Google Play 에서 설치 대상에서 빠집니다.",
      "라이브러리가 요구하는 minSdk 보다 낮으면 빌드가 실패합니다."},
     nullptr},
    {"targetSdk", nullptr, "targetSdkVersion", "앱이 어느 Android 버전의 동작 방식에 맞춰 만들어졌는지 나타냅니다.",
     {"높을수록 새 Android 버전의 보안 · 개인정보 제한이 앱에 적용됩니다.",
      "Google Play 는 신규 앱 · 업데이트에 최근 API 레벨 이상의 targetSdk 를 요구합니다."},
     nullptr},
    {"compileSdk", nullptr, "compileSdkVersion", "앱을 컴파일할 때 쓴 Android SDK 버전입니다.",
     {"빌드에만 쓰이며 어느 기기에 설치되는지와는 관계없습니다.", "새 라이브러리는 더 높은 compileSdk 를 요구하기도 합니다."}, nullptr},
    {"ABI", nullptr, "lib/<abi>/", "네이티브 라이브러리(.so)가 들어 있는 CPU 종류입니다.",
     {"arm64-v8a: 대부분의 최신 Android 폰 (64비트 ARM).", "armeabi-v7a: 오래된 32비트 ARM 기기.", "x86 · x86_64: 에뮬레이터 · 일부 크롬북.",
      "없으면 Java · Kotlin 코드만 있는 앱이라 모든 기기에서 실행됩니다."},
     "Google Play 는 네이티브 코드가 있는 앱에 64비트(arm64-v8a) 라이브러리를 요구합니다."},
    {"DEX", nullptr, "classes*.dex", "Java · Kotlin 코드를 Android 실행 형식으로 바꾼 파일 수입니다.",
     {"메서드가 65,536개를 넘으면 classes2.dex … 로 나뉩니다 (멀티덱스).", "R8 축소를 켜면 쓰지 않는 코드가 빠져 줄어듭니다."}, nullptr},
    {"지원 언어", nullptr, "locales", "리소스에 번역이 들어 있는 언어 수입니다.",
     {"AndroidX · Google Play 서비스 같은 라이브러리의 번역까지 합쳐져 실제보다 많게 나올 수 있습니다.",
      "build.gradle 의 localeFilters (resourceConfigurations) 로 필요한 언어만 남길 수 있습니다."},
     nullptr},
    {"런처 액티비티", nullptr, "MAIN · LAUNCHER", "홈 화면 아이콘을 눌렀을 때 처음 열리는 화면입니다.",
     {"intent-filter 에 MAIN 액션과 LAUNCHER 카테고리가 있는 액티비티입니다.", "없으면 홈 화면에 아이콘이 생기지 않습니다."}, nullptr},
};

constexpr ExplanationRow androidSigningRows[] = {
    {"서명 검증", nullptr, "apksigner verify", "APK 서명이 올바르고 서명 이후 파일이 바뀌지 않았는지 확인한 결과입니다.",
     {"서명 스킴마다 서명과 파일 무결성을 확인합니다.", "서명한 뒤에 zipalign 을 하거나 파일을 고치면 검증이 실패합니다."},
     "서명 검증에 실패한 APK 는 기기에 설치되지 않고 Google Play 에 올릴 수도 없습니다."},
    {"서명 스킴", nullptr, "APK Signature Scheme", "APK 에 들어 있는 서명 방식입니다.",
     {"v1 (JAR 서명): Android 7.0 미만 기기에서 필요합니다.", "v2: Android 7.0+ · 파일 전체를 서명해 더 빠르고 안전합니다.",
      "v3: Android 9+ · 서명 키 교체(키 순환) 정보를 담습니다. v3.1 은 Android 13+ 에서 교체된 키를 쓰게 합니다.",
      "v4: Android 11+ · 증분 설치(adb install --incremental)용 .idsig 파일로 따로 만듭니다."},
     "minSdk 가 24 미만인데 v1 서명이 없으면 오래된 기기에 설치되지 않습니다."},
    {"JAR 서명", nullptr, "META-INF/*.SF · *.RSA", "AAB (또는 APK v1) 에 들어 있는 JAR 방식 서명 상태입니다.",
     {"AAB 는 JAR 방식으로만 서명되며, Google Play 가 받은 뒤 기기용 APK 를 다시 서명합니다.",
      "META-INF 의 *.SF · *.RSA (또는 *.EC) · MANIFEST.MF 로 이루어집니다."},
     "서명되지 않았거나 서명이 손상된 AAB 는 Play Console 에 업로드할 수 없습니다."},
    {"jarsigner 검증", nullptr, "jarsigner -verify", "JDK 의 jarsigner 로 JAR 서명을 다시 확인한 결과입니다.",
     {"서명 이후 파일이 바뀌지 않았는지 한 번 더 확인합니다."}, nullptr},
    {"서명자", nullptr, "Certificate DN", "서명 인증서의 소유자 정보입니다 (CN=이름, O=조직 …).",
     {"키스토어를 만들 때 입력한 이름 · 조직 · 국가가 들어 있습니다.", "CN=Android Debug 이면 Android Studio 가 만든 디버그 키입니다."},
     nullptr},
    {"서명 키", nullptr, nullptr, "서명에 쓴 키가 디버그 키인지, 알고리즘과 길이는 무엇인지 나타냅니다.",
     {"디버그 키는 Android Studio 가 PC 마다 자동으로 만든 키입니다.", "RSA 2048비트 이상이 일반적입니다."},
     "디버그 키로 서명한 앱은 Google Play 에 올릴 수 없습니다. 릴리스 키스토어로 다시 서명하세요."},
    {"인증서 만료", nullptr, nullptr, "서명 인증서의 유효 기간 끝 날짜입니다.",
     {"Android 는 설치할 때 인증서 만료일을 확인하지 않지만, 같은 키로 계속 업데이트해야 합니다.",
      "Google Play 는 업로드 키 · 앱 서명 키가 2033년 10월 22일 이후까지 유효해야 한다고 요구합니다.",
      "키스토어를 만들 때 유효 기간을 25년 이상으로 두는 것이 일반적입니다."},
     nullptr},
};

constexpr ExplanationRow androidBuildRows[] = {
    {"debuggable", nullptr, "android:debuggable", "디버거 연결과 run-as 로 앱 내부 데이터 접근을 허용하는 설정입니다.",
     {"debug 빌드 타입은 자동으로 켜집니다.", "릴리스 빌드에는 없어야 합니다."},
     "debuggable 앱은 Google Play 에 올릴 수 없고, 기기에서 앱 데이터가 쉽게 드러납니다."},
    {"testOnly", nullptr, "android:testOnly", "테스트 전용 APK 라는 표시입니다.",
     {"Android Studio 의 Run 으로 만든 APK 에 붙습니다.", "adb install -t 로만 설치할 수 있습니다."},
     "testOnly 앱은 Google Play 에 올릴 수 없습니다. Build › Generate Signed Bundle/APK 로 다시 만드세요."},
    {"난독화 매핑 포함", nullptr, "BUNDLE-METADATA/…/proguard.map",
     "R8 · ProGuard 로 바꾼 클래스 · 메서드 이름을 원래 이름으로 되돌리는 매핑 파일이 AAB 에 들어 있는지입니다.",
     {"들어 있으면 Play Console 이 크래시 · ANR 스택을 원래 이름으로 보여 줍니다.",
      "없으면 Play Console › App Bundle 탐색기에서 mapping.txt 를 직접 올릴 수 있습니다.", "난독화를 쓰지 않는 앱이면 없어도 됩니다."},
     nullptr},
    {"네이티브 디버그 심볼", nullptr, "BUNDLE-METADATA/…/debugsymbols",
     "네이티브(.so) 크래시 스택을 함수 이름으로 풀기 위한 심볼 파일이 들어 있는지입니다.",
     {"build.gradle 의 ndk.debugSymbolLevel (SYMBOL_TABLE · FULL) 을 설정하면 AAB 에 들어갑니다.",
      "들어 있으면 Play Console 이 네이티브 크래시 스택을 함수 이름으로 보여 줍니다.", "네이티브 코드가 없는 앱이면 없어도 됩니다."},
     nullptr},
};

constexpr ExplanationRow iosCardRows[] = {
    {"스토어 이름", nullptr, "CFBundleDisplayName", "IPA 에 들어 있는 이름은 홈 화면 아이콘 아래에 보이는 이름입니다.",
     {"App Store 에 보이는 앱 이름은 App Store Connect 에서 따로 정하며 30자까지입니다."}, nullptr},
    {"제공자", nullptr, nullptr, "서명 인증서 · 프로파일에 들어 있는 팀(개발자 계정) 이름입니다.",
     {"App Store 제품 페이지에 개발자 이름으로 표시됩니다.", "개인 계정은 본인 이름, 조직 계정은 등록한 법인 이름이 보입니다."}, nullptr},
    {"크기", nullptr, nullptr, "이 IPA 파일의 크기입니다.",
     {"App Store 는 앱 시닝(App Thinning)으로 기기에 맞는 리소스 · 아키텍처만 내려보내 실제 다운로드는 더 작습니다.",
      "제품 페이지의 크기는 기기마다 다르게 표시됩니다.",
      "App Store Connect › TestFlight 빌드의 'App Store 파일 크기' 에서 기기별 크기를 볼 수 있습니다."},
     nullptr},
    {"설치 후 크기", nullptr, nullptr, "IPA 를 풀었을 때 앱 번들(.app) 전체 크기입니다.",
     {"앱 시닝 때문에 기기에서 실제로 차지하는 공간은 이보다 작을 수 있습니다.", "앱이 실행 중에 만드는 데이터 · 캐시는 들어가지 않습니다."},
     nullptr},
    {"카테고리", nullptr, "LSApplicationCategoryType", "앱의 분류입니다.",
     {"App Store 의 카테고리는 App Store Connect 의 앱 정보에서 정합니다.", "Xcode 의 App Category 설정이 이 값이 됩니다."}, nullptr},
    {"호환성", nullptr, nullptr, "App Store 제품 페이지 '호환성' 에 표시될 기기 · 최소 OS 입니다.",
     {"UIDeviceFamily 와 MinimumOSVersion 으로 정해집니다.",
      "Apple Silicon Mac · Vision Pro 에서 iPad 앱을 쓸 수 있는지는 App Store Connect 에서 정합니다."},
     nullptr},
    {"언어", nullptr, "*.lproj", "앱 번들에 들어 있는 현지화 언어 목록입니다.",
     {"App Store 제품 페이지의 '언어' 는 앱 번들의 .lproj 폴더를 기준으로 표시됩니다.",
      "Base.lproj 는 언어가 아니라 기본 리소스라 목록에서 뺍니다.", "서드파티 SDK 의 번역 폴더가 섞여 실제보다 많게 표시될 수 있습니다."},
     nullptr},
    {"저작권", nullptr, "NSHumanReadableCopyright", "Info.plist 에 적힌 저작권 문구입니다.",
     {"App Store 제품 페이지의 저작권은 App Store Connect 의 '저작권' 항목에서 따로 정합니다."}, nullptr},
    {"필요 기기 기능", nullptr, "UIRequiredDeviceCapabilities",
     "이 앱을 설치하려면 기기에 반드시 있어야 하는 기능입니다 (예: arm64, nfc, arkit).",
     {"해당 기능이 없는 기기는 App Store 에서 앱을 받을 수 없습니다.", "대부분의 앱은 arm64 정도만 있으면 충분합니다."},
     "이미 출시한 앱의 업데이트에서 항목을 추가하면 기존 사용자 기기가 업데이트 대상에서 빠질 수 있어 App Store Connect 에서 거절될 수 있습니다."},
    {"추적", nullptr, "NSPrivacyTracking", "프라이버시 매니페스트에서 앱이 사용자를 '추적' 한다고 선언했는지입니다.",
     {"예이면 App Tracking Transparency 허용을 받은 뒤에만 추적해야 합니다.",
      "App Store Connect 의 앱 개인정보 '추적' 답변과 맞아야 합니다."},
     nullptr},
    {"추적 도메인", nullptr, "NSPrivacyTrackingDomains", "추적에 쓰는 인터넷 도메인 목록입니다.",
     {"사용자가 추적을 허용하지 않으면 iOS 가 이 도메인으로 가는 연결을 막습니다.", "추적에 쓰지 않는 도메인은 넣지 않습니다."}, nullptr},
    {"수집 데이터", nullptr, "NSPrivacyCollectedDataTypes", "앱과 포함된 SDK 의 프라이버시 매니페스트에 선언된 수집 데이터 유형입니다.",
     {"App Store 제품 페이지의 '앱 개인정보 보호' 는 App Store Connect 에서 답한 내용으로 표시됩니다.",
      "SDK 가 수집하는 데이터도 App Store Connect 에 함께 신고해야 합니다."},
     nullptr},
    {"필수 사유 API", nullptr, "NSPrivacyAccessedAPITypes", "사용 이유를 반드시 선언해야 하는 API(Required Reason API) 사용 선언입니다.",
     {"UserDefaults · 파일 타임스탬프 · 시스템 부팅 시간 · 디스크 공간 · 활성 키보드 API 가 해당합니다.",
      "Apple 이 정한 사유 코드 중 실제 사용 목적에 맞는 것을 골라야 합니다."},
     "해당 API 를 쓰는데 사유 선언이 없으면 App Store 제출 시 거절될 수 있습니다."},
    {"광고 추적 권한 요청", nullptr, "NSUserTrackingUsageDescription",
     "App Tracking Transparency 로 '앱이 다른 회사의 앱 및 웹사이트에 걸친 활동을 추적하도록 허용' 을 묻는지입니다.",
     {"사용자가 허용하지 않으면 광고 식별자(IDFA)가 0 으로 채워집니다.",
      "App Store Connect 의 앱 개인정보에서 추적 여부를 맞게 답해야 합니다."},
     nullptr},
};

constexpr ExplanationRow androidCardRows[] = {
    {"스토어 이름", nullptr, "android:label", "APK · AAB 에 들어 있는 이름은 런처(홈 화면)에 보이는 앱 이름입니다.",
     {"Play 스토어에 보이는 앱 이름은 Play Console 의 기본 스토어 등록정보에서 따로 정하며 30자까지입니다."}, nullptr},
    {"제공자", nullptr, nullptr, "서명 인증서에 들어 있는 소유자(조직 · 이름) 정보입니다.",
     {"Play 스토어의 개발자 이름은 Play Console 의 개발자 계정 설정에서 정합니다.", "인증서의 이름은 사용자에게 보이지 않습니다."},
     nullptr},
    {"다운로드 크기", nullptr, nullptr, "이 파일의 크기 또는 기기별 예상 다운로드 크기입니다.",
     {"APK 는 파일 크기가 거의 그대로 다운로드 크기입니다.", "AAB 는 Google Play 가 기기에 맞는 분할 APK 만 내려보내 파일 크기보다 작습니다.",
      "Play Console › App Bundle 탐색기에서 기기별 다운로드 크기를 볼 수 있습니다."},
     nullptr},
    {"필요한 Android 버전", nullptr, "minSdkVersion", "Play 스토어 앱 정보에 '필요한 Android 버전' 으로 표시되는 값입니다.",
     {"minSdk 의 API 레벨을 Android 버전 이름으로 바꾼 값입니다.", "이보다 낮은 기기에서는 Play 스토어에 앱이 보이지 않습니다."},
     nullptr},
    {"앱 권한", nullptr, "uses-permission", "매니페스트에 선언된 권한 수입니다.",
     {"Play 스토어 앱 정보의 '앱 권한' 에 표시됩니다.", "라이브러리가 선언한 권한도 병합되어 함께 들어갑니다."}, nullptr},
    {"인앱 구매", nullptr, "com.android.vending.BILLING", "Google Play 결제 라이브러리 권한이 있는지입니다.",
     {"Google Play Billing 라이브러리를 넣으면 자동으로 추가됩니다.", "Play 스토어에 '인앱 구매 포함' 으로 표시됩니다."}, nullptr},
    {"광고 ID", nullptr, "com.google.android.gms.permission.AD_ID", "광고 ID(GAID) 를 읽는 권한이 있는지입니다.",
     {"targetSdk 33 이상에서 광고 ID 를 읽으려면 이 권한이 필요합니다.",
      "광고 · 분석 SDK (AdMob · Firebase Analytics 등) 가 자동으로 추가하기도 합니다.",
      "Play Console › 앱 콘텐츠 › 광고 ID 선언을 이 권한 사용 여부와 맞게 작성해야 합니다."},
     nullptr},
    {"언어", nullptr, "locales", "리소스에 번역이 들어 있는 언어 목록입니다.",
     {"Play 스토어의 번역된 스토어 등록정보 언어와는 따로입니다.", "라이브러리의 번역까지 합쳐져 실제보다 많게 보일 수 있습니다."},
     nullptr},
    {"지원 기기", nullptr, nullptr, "필수 기기 기능 · ABI · 화면 설정으로 정해지는 설치 대상 기기입니다.",
     {"Play Console › 기기 카탈로그에서 설치할 수 있는 기기 목록을 볼 수 있습니다.",
      "uses-feature 를 required=false 로 두면 더 많은 기기에 설치됩니다."},
     nullptr},
};

// The manifest rows are the manifest-setting explanations themselves, so the row and the
// manifest card never drift apart.
ExplanationPiece androidBorrowedRows() {
    ExplanationPiece piece{
        {QCoreApplication::translate("ArtifactInspector", "16KB 페이지"), InspectionExplanation::pageSize16KB()}};
    const ExplanationCatalogue &manifest = manifestAttributeCatalogue();
    for (const char *key : {"allowBackup", "평문 HTTP", "외부 공개 컴포넌트"})
        piece.append({rowLabelText(key), manifest.value(detailsLabelText(key))});
    return piece;
}

} // namespace

const ExplanationCatalogue &iosRowCatalogue() {
    static const ExplanationCatalogue catalogue = mergeCatalogue({explanationPiece(iosAppRows, rowLabelText),
                                                                  explanationPiece(iosSignatureRows, rowLabelText),
                                                                  explanationPiece(iosProfileRows, rowLabelText)});
    return catalogue;
}

const ExplanationCatalogue &androidRowCatalogue() {
    static const ExplanationCatalogue catalogue = [] {
        ExplanationPiece build = explanationPiece(androidBuildRows, rowLabelText);
        build << androidBorrowedRows();
        return mergeCatalogue({explanationPiece(androidAppRows, rowLabelText), explanationPiece(androidSigningRows, rowLabelText), build});
    }();
    return catalogue;
}

const ExplanationCatalogue &iosCardCatalogue() {
    static const ExplanationCatalogue catalogue = mergeCatalogue({explanationPiece(iosCardRows, rowLabelText)});
    return catalogue;
}

const ExplanationCatalogue &androidCardCatalogue() {
    static const ExplanationCatalogue catalogue = mergeCatalogue({explanationPiece(androidCardRows, rowLabelText)});
    return catalogue;
}

} // namespace ExplanationCatalogues
