// The explanations behind the iOS details view (usage descriptions, entitlements, background
// modes) and the Korean labels of the privacy manifest's data types and API categories.

#include "inspection/ExplanationCatalogues.h"

namespace ExplanationCatalogues {

namespace {

constexpr ExplanationRow sensorUsageRows[] = {
    {"NSCameraUsageDescription", "카메라", nullptr, "카메라로 사진 · 동영상을 찍거나 QR 코드를 읽을 때 필요한 문구입니다.", {}, nullptr},
    {"NSMicrophoneUsageDescription", "마이크", nullptr, "마이크로 소리를 녹음할 때 필요한 문구입니다.", {}, nullptr},
    {"NSPhotoLibraryUsageDescription", "사진 보관함", nullptr, "사진 보관함의 사진 · 동영상을 읽을 때 필요한 문구입니다.",
     {"iOS 14 부터 PHPickerViewController 로 고르게 하면 이 권한 없이 사진을 받을 수 있습니다."}, nullptr},
    {"NSPhotoLibraryAddUsageDescription", "사진 저장", nullptr, "사진 보관함에 사진 · 동영상을 저장할 때 필요한 문구입니다.",
     {"저장만 할 때는 전체 접근 대신 이 키로 추가 권한만 받습니다."}, nullptr},
    {"NSAppleMusicUsageDescription", "미디어 보관함", nullptr, "Apple Music · 기기의 미디어 보관함에 접근할 때 필요한 문구입니다.", {}, nullptr},
    {"NSSpeechRecognitionUsageDescription", "음성 인식", nullptr, "음성을 Apple 서버로 보내 글자로 바꿀 때 필요한 문구입니다.",
     {"마이크로 녹음하려면 NSMicrophoneUsageDescription 도 함께 있어야 합니다."}, nullptr},
    {"NSFaceIDUsageDescription", "Face ID", nullptr, "Face ID 로 인증할 때 필요한 문구입니다.",
     {"Touch ID 기기에서는 문구가 없어도 동작하지만, Face ID 기기에서는 없으면 인증이 실패합니다."}, nullptr},
    {"NSMotionUsageDescription", "동작 및 피트니스", nullptr, "걸음 수 · 이동 같은 동작 데이터를 읽을 때 필요한 문구입니다.", {}, nullptr},
    {"NSHealthShareUsageDescription", "건강 데이터 읽기", nullptr, "건강 앱의 데이터를 읽을 때 필요한 문구입니다.",
     {"HealthKit entitlement 도 함께 있어야 합니다."}, nullptr},
    {"NSHealthUpdateUsageDescription", "건강 데이터 쓰기", nullptr, "건강 앱에 데이터를 기록할 때 필요한 문구입니다.",
     {"HealthKit entitlement 도 함께 있어야 합니다."}, nullptr},
    {"NSSensorKitUsageDescription", "SensorKit", nullptr, "SensorKit 으로 연구용 센서 데이터를 읽을 때 필요한 문구입니다.",
     {"Apple 이 승인한 연구 앱에만 SensorKit entitlement 가 주어집니다."}, nullptr},
};

constexpr ExplanationRow dataUsageRows[] = {
    {"NSLocationWhenInUseUsageDescription", "위치 (사용 중)", nullptr, "앱을 쓰는 동안 위치를 읽을 때 필요한 문구입니다.",
     {"iOS 14 부터 사용자가 정확한 위치 대신 대략적인 위치만 허용할 수 있습니다."}, nullptr},
    {"NSLocationAlwaysAndWhenInUseUsageDescription", "위치 (항상)", nullptr, "앱을 쓰지 않을 때도 위치를 읽을 때 필요한 문구입니다.",
     {"NSLocationWhenInUseUsageDescription 도 함께 있어야 합니다.", "백그라운드 위치를 쓰려면 UIBackgroundModes 의 location 도 필요합니다."},
     "백그라운드 위치가 꼭 필요한 이유가 드러나지 않으면 App Review 에서 거절될 수 있습니다."},
    {"NSLocationAlwaysUsageDescription", "위치 (항상 · 구형)", nullptr, "iOS 10 이하에서 항상 위치를 읽을 때 필요한 문구입니다.",
     {"iOS 11 부터는 NSLocationAlwaysAndWhenInUseUsageDescription 을 씁니다."}, nullptr},
    {"NSLocationUsageDescription", "위치 (구형)", nullptr, "아주 오래된 iOS 에서 위치를 읽을 때 필요한 문구입니다.",
     {"지금 iOS 에서는 쓰이지 않아 지워도 됩니다."}, nullptr},
    {"NSContactsUsageDescription", "연락처", nullptr, "연락처를 읽거나 바꿀 때 필요한 문구입니다.",
     {"iOS 18 부터 사용자가 일부 연락처만 허용할 수 있습니다."}, nullptr},
    {"NSCalendarsUsageDescription", "캘린더 (구형)", nullptr, "iOS 16 이하에서 캘린더에 접근할 때 필요한 문구입니다.",
     {"iOS 17 부터는 NSCalendarsFullAccessUsageDescription 또는 NSCalendarsWriteOnlyAccessUsageDescription 을 씁니다."}, nullptr},
    {"NSCalendarsFullAccessUsageDescription", "캘린더 (전체 접근)", nullptr, "캘린더 일정을 읽고 쓸 때 필요한 문구입니다.", {}, nullptr},
    {"NSCalendarsWriteOnlyAccessUsageDescription", "캘린더 (추가만)", nullptr, "캘린더에 일정을 추가만 할 때 필요한 문구입니다.", {}, nullptr},
    {"NSRemindersUsageDescription", "미리 알림 (구형)", nullptr, "iOS 16 이하에서 미리 알림에 접근할 때 필요한 문구입니다.",
     {"iOS 17 부터는 NSRemindersFullAccessUsageDescription 을 씁니다."}, nullptr},
    {"NSRemindersFullAccessUsageDescription", "미리 알림 (전체 접근)", nullptr, "미리 알림을 읽고 쓸 때 필요한 문구입니다.", {}, nullptr},
    {"NSBluetoothAlwaysUsageDescription", "블루투스", nullptr, "블루투스 기기를 찾고 연결할 때 필요한 문구입니다.",
     {"iOS 13 부터 필요하며, 백그라운드에서 쓰려면 UIBackgroundModes 도 필요합니다."}, nullptr},
    {"NSBluetoothPeripheralUsageDescription", "블루투스 (구형)", nullptr, "iOS 12 이하에서 블루투스를 쓸 때 필요한 문구입니다.", {}, nullptr},
    {"NSUserTrackingUsageDescription", "추적 허용 (ATT)", nullptr,
     "App Tracking Transparency 로 다른 회사 앱 · 웹사이트에 걸친 추적을 허용받을 때 필요한 문구입니다.",
     {"허용을 받아야 광고 식별자(IDFA)를 읽을 수 있습니다.", "App Store Connect 의 앱 개인정보에서도 추적 여부를 맞게 선언해야 합니다."}, nullptr},
    {"NSLocalNetworkUsageDescription", "로컬 네트워크", nullptr, "같은 네트워크의 기기(프린터 · TV · 개발 서버)를 찾고 연결할 때 필요한 문구입니다.",
     {"Bonjour 로 찾는 서비스는 NSBonjourServices 에도 적어야 합니다."}, nullptr},
    {"NFCReaderUsageDescription", "NFC", nullptr, "NFC 태그를 읽을 때 필요한 문구입니다.", {"NFC 태그 읽기 entitlement 도 함께 있어야 합니다."},
     nullptr},
    {"NSHomeKitUsageDescription", "HomeKit", nullptr, "HomeKit 으로 집의 액세서리 데이터에 접근할 때 필요한 문구입니다.", {}, nullptr},
    {"NSSiriUsageDescription", "Siri", nullptr, "Siri 로 앱에 요청을 보낼 때 필요한 문구입니다.", {}, nullptr},
    {"NSNearbyInteractionUsageDescription", "근처 상호작용", nullptr, "UWB 로 근처 기기와의 거리 · 방향을 잴 때 필요한 문구입니다.", {}, nullptr},
    {"NSFocusStatusUsageDescription", "집중 모드 상태", nullptr, "사용자의 집중 모드 상태를 읽을 때 필요한 문구입니다.", {}, nullptr},
};

constexpr ExplanationRow entitlementRows[] = {
    {"application-identifier", "App ID", nullptr, "팀 ID 와 번들 ID 를 합친 앱 식별자입니다.", {"프로비저닝 프로파일의 App ID 와 맞아야 설치됩니다."},
     nullptr},
    {"com.apple.developer.team-identifier", "팀 ID", nullptr, "앱을 서명한 Apple 개발자 팀의 식별자입니다.", {}, nullptr},
    {"get-task-allow", "get-task-allow", nullptr, "디버거가 앱에 붙을 수 있게 허용합니다.",
     {"Development 서명에서는 true, 배포 서명에서는 false 가 정상입니다."}, "배포 빌드에 true 가 있으면 App Store 업로드가 거절될 수 있습니다."},
    {"aps-environment", "푸시 알림", nullptr, "푸시 알림(APNs)을 받을 수 있게 하고 서버 환경을 정합니다.",
     {"development 는 sandbox, production 은 운영 APNs 서버를 씁니다."}, nullptr},
    {"keychain-access-groups", "키체인 공유", nullptr, "같은 팀의 앱 · 확장끼리 키체인 항목을 함께 쓰는 그룹입니다.",
     {"그룹 이름 앞에는 팀 ID 가 붙습니다.", "로그인 정보를 앱과 확장이 함께 쓸 때 필요합니다."}, nullptr},
    {"com.apple.security.application-groups", "App Group", nullptr, "같은 팀의 앱 · 확장끼리 파일 · UserDefaults 를 함께 쓰는 공유 컨테이너입니다.",
     {"위젯 · 공유 확장이 앱과 데이터를 주고받을 때 필요합니다."}, nullptr},
    {"com.apple.developer.associated-domains", "Associated Domains", nullptr,
     "웹사이트와 앱을 연결합니다 (유니버설 링크 · 암호 자동 완성 · App Clip).",
     {"applinks: 유니버설 링크 — https 링크를 앱에서 바로 엽니다.", "webcredentials: 저장된 웹 암호를 앱 로그인에 자동 완성합니다.",
      "웹사이트의 /.well-known/apple-app-site-association 파일에 앱이 등록되어 있어야 동작합니다."},
     nullptr},
    {"com.apple.developer.applesignin", "Sign in with Apple", nullptr, "Apple ID 로 로그인(Sign in with Apple)을 쓸 수 있게 합니다.",
     {"다른 소셜 로그인을 제공하는 앱은 App Review 지침상 비슷한 개인정보 보호 로그인을 함께 제공해야 할 수 있습니다."}, nullptr},
    {"com.apple.developer.icloud-container-identifiers", "iCloud 컨테이너", nullptr, "CloudKit 으로 데이터를 저장하는 iCloud 컨테이너 목록입니다.", {},
     nullptr},
    {"com.apple.developer.icloud-services", "iCloud 서비스", nullptr, "앱이 쓰는 iCloud 서비스(CloudKit · iCloud Documents)입니다.", {}, nullptr},
    {"com.apple.developer.ubiquity-container-identifiers", "iCloud Drive 컨테이너", nullptr, "iCloud Drive 에 문서를 저장하는 컨테이너 목록입니다.",
     {}, nullptr},
    {"com.apple.developer.ubiquity-kvstore-identifier", "iCloud 키-값 저장소", nullptr,
     "설정 같은 작은 값을 기기 사이에 동기화하는 iCloud 키-값 저장소입니다.", {}, nullptr},
    {"com.apple.developer.in-app-payments", "Apple Pay", nullptr, "Apple Pay 로 실물 상품 · 서비스 결제를 받는 가맹점 ID 목록입니다.",
     {"디지털 상품 판매에 쓰는 인앱 구매(StoreKit)와는 다른 기능입니다. 인앱 구매는 entitlement 가 필요 없습니다."}, nullptr},
    {"com.apple.developer.healthkit", "HealthKit", nullptr, "건강 앱의 데이터를 읽고 쓸 수 있게 합니다.",
     {"NSHealthShareUsageDescription · NSHealthUpdateUsageDescription 문구도 함께 있어야 합니다.",
      "App Review 는 건강 데이터를 광고 · 데이터 판매에 쓰지 않는지 확인합니다."},
     nullptr},
    {"com.apple.developer.healthkit.access", "HealthKit 추가 접근", nullptr, "임상 기록 같은 추가 건강 데이터에 접근할 수 있게 합니다.", {}, nullptr},
    {"com.apple.developer.homekit", "HomeKit", nullptr, "HomeKit 액세서리를 제어할 수 있게 합니다.", {}, nullptr},
    {"com.apple.developer.networking.wifi-info", "Wi-Fi 정보 접근", nullptr, "연결된 Wi-Fi 의 이름(SSID)을 읽을 수 있게 합니다.",
     {"iOS 13 부터는 위치 권한도 함께 받아야 값을 읽을 수 있습니다."}, nullptr},
    {"com.apple.developer.nfc.readersession.formats", "NFC 태그 읽기", nullptr, "Core NFC 로 읽을 수 있는 태그 형식(NDEF · TAG)입니다.",
     {"Info.plist 의 NFCReaderUsageDescription 문구도 함께 있어야 합니다."}, nullptr},
    {"com.apple.developer.siri", "Siri", nullptr, "Siri · 단축어로 앱 기능을 부를 수 있게 합니다.", {}, nullptr},
};

constexpr ExplanationRow extraEntitlementRows[] = {
    {"com.apple.developer.usernotifications.time-sensitive", "긴급 알림", nullptr, "집중 모드 중에도 바로 표시되는 긴급 알림을 보낼 수 있게 합니다.",
     {"사용자가 설정에서 앱마다 긴급 알림을 끌 수 있습니다."}, nullptr},
    {"com.apple.developer.usernotifications.communication", "커뮤니케이션 알림", nullptr,
     "메시지 · 통화 알림에 보낸 사람의 사진을 표시할 수 있게 합니다.", {}, nullptr},
    {"com.apple.developer.devicecheck.appattest-environment", "App Attest", nullptr,
     "App Attest 로 요청이 정품 앱에서 왔는지 서버가 확인할 수 있게 합니다.", {}, nullptr},
    {"beta-reports-active", "TestFlight 베타 리포트", nullptr, "TestFlight 배포용 서명에 붙는 항목입니다.",
     {"App Store 배포 프로파일로 서명하면 자동으로 들어갑니다."}, nullptr},
    {"com.apple.developer.associated-appclip-app-identifiers", "App Clip 연결", nullptr, "이 앱과 함께 배포되는 App Clip 의 식별자입니다.", {},
     nullptr},
    {"com.apple.developer.networking.networkextension", "Network Extension", nullptr,
     "VPN · 콘텐츠 필터 · DNS 프록시 같은 네트워크 확장을 만들 수 있게 합니다.", {}, nullptr},
    {"com.apple.developer.networking.vpn.api", "Personal VPN", nullptr, "앱이 직접 VPN 연결을 설정할 수 있게 합니다.", {}, nullptr},
    {"com.apple.developer.default-data-protection", "데이터 보호", nullptr, "앱 파일의 기본 암호화 수준입니다.",
     {"NSFileProtectionComplete 이면 기기가 잠긴 동안 파일을 읽을 수 없습니다."}, nullptr},
    {"com.apple.developer.game-center", "Game Center", nullptr, "Game Center 리더보드 · 업적을 쓸 수 있게 합니다.", {}, nullptr},
    {"com.apple.developer.pass-type-identifiers", "Wallet", nullptr, "Wallet 에 패스(탑승권 · 쿠폰 · 티켓)를 추가할 수 있게 합니다.", {}, nullptr},
    {"com.apple.developer.weatherkit", "WeatherKit", nullptr, "WeatherKit 으로 날씨 데이터를 받을 수 있게 합니다.", {}, nullptr},
    {"com.apple.developer.family-controls", "Family Controls", nullptr, "스크린 타임 API 로 자녀 보호 기능을 만들 수 있게 합니다.",
     {"배포하려면 Apple 에 따로 신청해 승인받아야 합니다."}, nullptr},
    {"com.apple.developer.kernel.increased-memory-limit", "메모리 한도 증가", nullptr, "지원하는 기기에서 앱이 더 많은 메모리를 쓸 수 있게 합니다.", {},
     nullptr},
    {"com.apple.developer.authentication-services.autofill-credential-provider", "암호 자동 완성 제공", nullptr,
     "다른 앱의 로그인 화면에 저장된 암호를 채워 주는 암호 관리자 역할을 합니다.", {}, nullptr},
    {"com.apple.developer.contacts.notes", "연락처 메모", nullptr, "연락처의 메모 항목까지 읽을 수 있게 합니다.",
     {"Apple 에 따로 신청해 승인받아야 합니다."}, nullptr},
    {"com.apple.developer.push-to-talk", "Push to Talk", nullptr, "무전기 방식 음성 통신(Push to Talk) 기능을 쓸 수 있게 합니다.", {}, nullptr},
};

struct LabelRow {
    const char *key;
    const char *label;
};


struct BackgroundModeRow {
    const char *value;
    const char *title;
    const char *summary;
};

constexpr BackgroundModeRow backgroundModeTable[] = {
    {"audio", "오디오 · AirPlay", "앱이 백그라운드에서 소리를 재생 · 녹음합니다 (음악 · 팟캐스트 · 통화)."},
    {"location", "위치 업데이트", "앱이 백그라운드에서 계속 위치를 받습니다 (내비게이션 · 운동 기록)."},
    {"voip", "VoIP", "인터넷 전화 앱이 백그라운드에서 통화를 받습니다. 지금은 PushKit · CallKit 과 함께 씁니다."},
    {"fetch", "백그라운드 가져오기", "시스템이 정한 시점에 앱을 잠깐 깨워 새 데이터를 받게 합니다."},
    {"remote-notification", "원격 알림", "푸시 알림(content-available)을 받아 백그라운드에서 데이터를 준비합니다."},
    {"processing", "백그라운드 처리", "BGProcessingTask 로 충전 중 등 여유 있을 때 긴 작업을 합니다."},
    {"bluetooth-central", "블루투스 LE 연결", "백그라운드에서 블루투스 LE 기기와 통신합니다."},
    {"bluetooth-peripheral", "블루투스 LE 액세서리 역할", "백그라운드에서 이 기기가 블루투스 LE 신호를 내보냅니다."},
    {"external-accessory", "외부 액세서리", "MFi 외부 액세서리와 백그라운드에서 통신합니다."},
    {"nearby-interaction", "근처 상호작용", "백그라운드에서 근처 기기와의 거리 측정을 이어갑니다."},
    {"push-to-talk", "Push to Talk", "백그라운드에서 무전기 방식 음성 통신을 받습니다."},
    {"newsstand-content", "Newsstand (구형)", "예전 Newsstand 잡지 앱용이며 지금은 쓰이지 않습니다."},
};

constexpr LabelRow collectedDataTypeLabels[] = {
    {"Name", "이름"},
    {"EmailAddress", "이메일 주소"},
    {"PhoneNumber", "전화번호"},
    {"PhysicalAddress", "실제 주소"},
    {"OtherUserContactInfo", "기타 연락처 정보"},
    {"Health", "건강"},
    {"Fitness", "피트니스"},
    {"PaymentInfo", "결제 정보"},
    {"CreditInfo", "신용 정보"},
    {"OtherFinancialInfo", "기타 금융 정보"},
    {"PreciseLocation", "정확한 위치"},
    {"CoarseLocation", "대략적인 위치"},
    {"SensitiveInfo", "민감한 정보"},
    {"Contacts", "연락처"},
    {"EmailsOrTextMessages", "이메일 또는 문자 메시지"},
    {"PhotosorVideos", "사진 또는 동영상"},
    {"PhotosOrVideos", "사진 또는 동영상"},
    {"AudioData", "오디오 데이터"},
    {"GameplayContent", "게임 플레이 콘텐츠"},
    {"CustomerSupport", "고객 지원"},
    {"OtherUserContent", "기타 사용자 콘텐츠"},
    {"BrowsingHistory", "방문 기록"},
    {"SearchHistory", "검색 기록"},
    {"UserID", "사용자 ID"},
    {"DeviceID", "기기 ID"},
    {"PurchaseHistory", "구입 내역"},
    {"ProductInteraction", "제품 상호작용"},
    {"AdvertisingData", "광고 데이터"},
    {"OtherUsageData", "기타 사용 데이터"},
    {"CrashData", "충돌 데이터"},
    {"PerformanceData", "성능 데이터"},
    {"OtherDiagnosticData", "기타 진단 데이터"},
    {"EnvironmentScanning", "환경 스캔"},
    {"Hands", "손"},
    {"Head", "머리"},
    {"OtherDataTypes", "기타 데이터 유형"},
};

constexpr LabelRow accessedAPICategoryLabels[] = {
    {"UserDefaults", "UserDefaults"},
    {"FileTimestamp", "파일 타임스탬프"},
    {"SystemBootTime", "시스템 부팅 시간"},
    {"DiskSpace", "디스크 공간"},
    {"ActiveKeyboards", "활성 키보드"},
};

std::optional<QString> iosLabelFor(std::span<const LabelRow> table, const QString &key) {
    for (const LabelRow &row : table) {
        if (key == QLatin1StringView(row.key))
            return explanationText(row.label);
    }
    return std::nullopt;
}

} // namespace

const ExplanationCatalogue &usageDescriptionCatalogue() {
    static const ExplanationCatalogue catalogue =
        mergeCatalogue({explanationPiece(sensorUsageRows, explanationText), explanationPiece(dataUsageRows, explanationText)});
    return catalogue;
}

const ExplanationCatalogue &entitlementCatalogue() {
    static const ExplanationCatalogue catalogue = mergeCatalogue({explanationPiece(entitlementRows, explanationText)});
    return catalogue;
}

const ExplanationCatalogue &extraEntitlementCatalogue() {
    static const ExplanationCatalogue catalogue = mergeCatalogue({explanationPiece(extraEntitlementRows, explanationText)});
    return catalogue;
}

std::optional<std::pair<QString, QString>> backgroundMode(const QString &value) {
    for (const BackgroundModeRow &row : backgroundModeTable) {
        if (value == QLatin1StringView(row.value))
            return std::pair{explanationText(row.title), explanationText(row.summary)};
    }
    return std::nullopt;
}

std::optional<QString> collectedDataTypeLabel(const QString &shortType) { return iosLabelFor(collectedDataTypeLabels, shortType); }

std::optional<QString> accessedAPICategoryLabel(const QString &shortCategory) {
    return iosLabelFor(accessedAPICategoryLabels, shortCategory);
}

} // namespace ExplanationCatalogues
