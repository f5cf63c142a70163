// The explanations behind the Android details view: permissions, device features, manifest
// settings and the size groups of the archive.

#include "inspection/ExplanationCatalogues.h"

namespace ExplanationCatalogues {

namespace {

// Most permission rows open with the line that says how the permission is granted.
enum class GrantLine { own, dangerous, normal };

struct PermissionRow {
    const char *key;
    const char *title;
    GrantLine grant;
    const char *summary;
    std::array<const char *, 3> details;
    const char *caution;
};

constexpr const char *smsPolicyCaution =
    "Google Play 는 기본 SMS 앱 등 허용된 용도가 아니면 SMS 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.";
constexpr const char *mediaPolicyCaution =
    "Google Play 는 사진 · 동영상을 자주 다루는 앱이 아니면 이 권한 대신 사진 선택 도구(Photo Picker)를 쓰도록 요구합니다.";

constexpr PermissionRow personalDataPermissions[] = {
    {"CAMERA", "카메라", GrantLine::dangerous, "카메라로 사진 · 동영상을 찍는 권한입니다.",
     {"시스템 카메라 앱을 인텐트로 부르기만 할 때는 필요 없습니다.",
      "선언하면 카메라가 필수 기기 기능으로 자동 지정되어 카메라 없는 기기가 설치 대상에서 빠질 수 있습니다."},
     nullptr},
    {"RECORD_AUDIO", "마이크", GrantLine::dangerous, "마이크로 소리를 녹음하는 권한입니다.",
     {"음성 통화 · 녹음 · 음성 인식 SDK 가 추가하기도 합니다."}, nullptr},
    {"ACCESS_FINE_LOCATION", "정확한 위치", GrantLine::dangerous, "GPS 로 정확한 위치를 읽는 권한입니다.",
     {"Android 12 부터 사용자가 대략적인 위치만 허용할 수 있어 ACCESS_COARSE_LOCATION 도 함께 선언해야 합니다."}, nullptr},
    {"ACCESS_COARSE_LOCATION", "대략적인 위치", GrantLine::dangerous, "기지국 · Wi-Fi 로 대략적인 위치를 읽는 권한입니다.",
     {"도시 단위 정도의 정확도면 충분한 기능에 씁니다."}, nullptr},
    {"ACCESS_BACKGROUND_LOCATION", "백그라운드 위치", GrantLine::own, "앱을 쓰지 않을 때도 위치를 읽는 권한입니다.",
     {"Android 10 부터 따로 받아야 하며, Android 11 부터는 설정 화면에서 '항상 허용' 을 직접 골라야 합니다.",
      "먼저 포그라운드 위치 권한을 받은 뒤에 요청해야 합니다."},
     "Google Play 는 백그라운드 위치 사용 목적 신고와 심사를 요구합니다. 핵심 기능이 아니면 거절될 수 있습니다."},
    {"READ_CONTACTS", "연락처 읽기", GrantLine::dangerous, "기기의 연락처를 읽는 권한입니다.",
     {"연락처 하나만 고르게 할 때는 연락처 선택 인텐트로 권한 없이 할 수 있습니다."}, nullptr},
    {"WRITE_CONTACTS", "연락처 쓰기", GrantLine::dangerous, "기기의 연락처를 추가 · 수정하는 권한입니다.",
     {"연락처 추가 인텐트를 쓰면 권한 없이 사용자가 직접 저장하게 할 수 있습니다."}, nullptr},
    {"GET_ACCOUNTS", "계정 목록", GrantLine::own, "기기에 등록된 계정 목록을 읽는 권한입니다.",
     {"Android 8.0 부터는 이 권한만으로 다른 앱의 계정을 볼 수 없고 계정 선택 화면을 써야 합니다.",
      "Android 6.0 ~ 7.1 에서는 연락처 권한 그룹에 속한 위험 권한입니다."},
     nullptr},
    {"READ_CALENDAR", "캘린더 읽기", GrantLine::dangerous, "캘린더 일정을 읽는 권한입니다.",
     {"일정 추가만 할 때는 캘린더 인텐트로 권한 없이 할 수 있습니다."}, nullptr},
    {"WRITE_CALENDAR", "캘린더 쓰기", GrantLine::dangerous, "캘린더 일정을 추가 · 수정 · 삭제하는 권한입니다.", {}, nullptr},
    {"READ_PHONE_STATE", "전화 상태 읽기", GrantLine::dangerous, "통신사 · 통화 중 여부 같은 전화 상태를 읽는 권한입니다.",
     {"Android 10 부터 IMEI 같은 고유 기기 식별자는 이 권한으로도 읽을 수 없습니다."}, nullptr},
    {"READ_PHONE_NUMBERS", "전화번호 읽기", GrantLine::dangerous, "기기의 전화번호를 읽는 권한입니다.",
     {"전화번호 인증은 전화번호 힌트 API 로 권한 없이 할 수 있습니다."}, nullptr},
    {"CALL_PHONE", "전화 걸기", GrantLine::dangerous, "사용자 확인 없이 바로 전화를 거는 권한입니다.",
     {"다이얼 화면만 열 때(ACTION_DIAL)는 권한이 필요 없습니다."}, nullptr},
    {"READ_CALL_LOG", "통화 기록 읽기", GrantLine::dangerous, "통화 기록을 읽는 권한입니다.", {},
     "Google Play 는 기본 전화 앱 등 허용된 용도가 아니면 통화 기록 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다."},
    {"SEND_SMS", "SMS 보내기", GrantLine::dangerous, "사용자 확인 없이 문자 메시지를 보내는 권한입니다.",
     {"문자 앱을 열어 사용자가 직접 보내게 할 때(ACTION_SENDTO)는 권한이 필요 없습니다."}, smsPolicyCaution},
    {"READ_SMS", "SMS 읽기", GrantLine::dangerous, "받은 문자 메시지를 읽는 권한입니다.",
     {"인증번호 자동 입력은 SMS Retriever · SMS User Consent API 로 권한 없이 할 수 있습니다."}, smsPolicyCaution},
    {"RECEIVE_SMS", "SMS 수신", GrantLine::dangerous, "들어오는 문자 메시지를 받는 권한입니다.",
     {"인증번호 자동 입력은 SMS Retriever API 로 권한 없이 할 수 있습니다."}, smsPolicyCaution},
    {"ACTIVITY_RECOGNITION", "신체 활동", GrantLine::own, "걷기 · 달리기 같은 신체 활동과 걸음 수를 인식하는 권한입니다.",
     {"Android 10 부터 실행 중에 사용자에게 허용을 받아야 하는 위험 권한입니다.",
      "그 이전 기기에서는 Google Play 서비스의 ACTIVITY_RECOGNITION 권한을 씁니다."},
     nullptr},
    {"BODY_SENSORS", "신체 센서", GrantLine::dangerous, "심박수 같은 신체 센서 값을 읽는 권한입니다.",
     {"백그라운드에서 읽으려면 Android 13 부터 BODY_SENSORS_BACKGROUND 도 필요합니다."}, nullptr},
    {"POST_NOTIFICATIONS", "알림 표시", GrantLine::own, "알림을 표시하는 권한입니다.",
     {"Android 13 (targetSdk 33) 부터 실행 중에 사용자에게 허용을 받아야 합니다.", "그 이전 기기에서는 선언하지 않아도 알림이 표시됩니다."},
     nullptr},
    {"USE_BIOMETRIC", "생체 인증", GrantLine::normal, "지문 · 얼굴 같은 생체 인증을 쓰는 권한입니다.",
     {"AndroidX Biometric 라이브러리(BiometricPrompt)가 추가합니다."}, nullptr},
    {"USE_FINGERPRINT", "지문 인증 (구형)", GrantLine::normal, "예전 지문 인증 API(FingerprintManager)를 쓰는 권한입니다.",
     {"Android 9 부터는 USE_BIOMETRIC 으로 바뀌었습니다."}, nullptr},
};

constexpr PermissionRow storagePermissions[] = {
    {"READ_EXTERNAL_STORAGE", "저장소 읽기", GrantLine::dangerous, "공유 저장소의 파일을 읽는 권한입니다.",
     {"Android 13 (targetSdk 33) 부터는 효과가 없고 READ_MEDIA_IMAGES 같은 미디어별 권한을 씁니다."}, nullptr},
    {"WRITE_EXTERNAL_STORAGE", "저장소 쓰기", GrantLine::dangerous, "공유 저장소에 파일을 쓰는 권한입니다.",
     {"Android 10 부터 범위 지정 저장소가 적용되어 targetSdk 30 이상에서는 거의 효과가 없습니다."}, nullptr},
    {"MANAGE_EXTERNAL_STORAGE", "모든 파일 접근", GrantLine::own, "기기 저장소의 모든 파일에 접근하는 권한입니다.",
     {"사용자가 설정 화면에서 직접 켜야 합니다.", "파일 관리자 · 백업 앱이 아니면 저장소 액세스 프레임워크(SAF)로 충분합니다."},
     "Google Play 는 허용된 용도가 아니면 이 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다."},
    {"READ_MEDIA_IMAGES", "사진 읽기", GrantLine::dangerous, "기기의 사진을 읽는 권한입니다.",
     {"Android 13 부터 READ_EXTERNAL_STORAGE 대신 씁니다."}, mediaPolicyCaution},
    {"READ_MEDIA_VIDEO", "동영상 읽기", GrantLine::dangerous, "기기의 동영상을 읽는 권한입니다.",
     {"Android 13 부터 READ_EXTERNAL_STORAGE 대신 씁니다."}, mediaPolicyCaution},
    {"READ_MEDIA_AUDIO", "오디오 파일 읽기", GrantLine::dangerous, "기기의 음악 · 오디오 파일을 읽는 권한입니다.",
     {"Android 13 부터 READ_EXTERNAL_STORAGE 대신 씁니다."}, nullptr},
    {"READ_MEDIA_VISUAL_USER_SELECTED", "선택한 사진 · 동영상", GrantLine::dangerous, "사용자가 고른 사진 · 동영상만 읽는 권한입니다.",
     {"Android 14 부터 사용자가 일부만 허용하면 이 권한으로 고른 항목만 보입니다."}, nullptr},
};

constexpr PermissionRow connectivityPermissions[] = {
    {"INTERNET", "인터넷", GrantLine::normal, "인터넷에 연결하는 권한입니다.",
     {"거의 모든 앱이 선언하며 광고 · 분석 라이브러리도 필요로 합니다."}, nullptr},
    {"ACCESS_NETWORK_STATE", "네트워크 상태 확인", GrantLine::normal, "네트워크 연결 여부와 종류(Wi-Fi · 모바일 데이터)를 확인하는 권한입니다.",
     {}, nullptr},
    {"ACCESS_WIFI_STATE", "Wi-Fi 상태 확인", GrantLine::normal, "Wi-Fi 연결 정보를 확인하는 권한입니다.", {}, nullptr},
    {"CHANGE_WIFI_STATE", "Wi-Fi 상태 변경", GrantLine::normal, "Wi-Fi 연결을 바꾸는 권한입니다.",
     {"Android 10 부터 앱이 Wi-Fi 를 직접 켜고 끌 수 없습니다."}, nullptr},
    {"NEARBY_WIFI_DEVICES", "근처 Wi-Fi 기기", GrantLine::dangerous, "주변 Wi-Fi 기기를 찾고 연결하는 권한입니다.",
     {"Android 13 부터 이 용도에 위치 권한 대신 씁니다."}, nullptr},
    {"BLUETOOTH", "블루투스 (구형)", GrantLine::normal, "예전 블루투스 연결 권한입니다.",
     {"Android 12 부터는 BLUETOOTH_CONNECT 로 바뀌었습니다."}, nullptr},
    {"BLUETOOTH_ADMIN", "블루투스 관리 (구형)", GrantLine::normal, "예전 블루투스 검색 · 설정 권한입니다.",
     {"Android 12 부터는 BLUETOOTH_SCAN 으로 바뀌었습니다."}, nullptr},
    {"BLUETOOTH_SCAN", "블루투스 검색", GrantLine::dangerous, "주변 블루투스 기기를 검색하는 권한입니다.",
     {"위치를 알아내는 데 쓰지 않으면 neverForLocation 을 붙여 위치 권한 없이 쓸 수 있습니다."}, nullptr},
    {"BLUETOOTH_CONNECT", "블루투스 연결", GrantLine::dangerous, "페어링된 블루투스 기기와 연결하는 권한입니다.",
     {"Android 12 부터 필요합니다."}, nullptr},
    {"BLUETOOTH_ADVERTISE", "블루투스 광고", GrantLine::dangerous, "다른 블루투스 기기가 이 기기를 찾을 수 있게 신호를 내보내는 권한입니다.",
     {"Android 12 부터 필요합니다."}, nullptr},
    {"NFC", "NFC", GrantLine::normal, "NFC 태그를 읽고 쓰는 권한입니다.",
     {"NFC 가 없는 기기에도 설치되게 하려면 android.hardware.nfc 기능을 required=false 로 두세요."}, nullptr},
};

constexpr PermissionRow systemPermissions[] = {
    {"WAKE_LOCK", "절전 모드 방지", GrantLine::normal, "화면이 꺼져도 CPU 가 잠들지 않게 붙잡는 권한입니다.",
     {"WorkManager · 푸시 라이브러리가 자동으로 추가하는 경우가 많습니다."}, nullptr},
    {"VIBRATE", "진동", GrantLine::normal, "기기를 진동시키는 권한입니다.", {}, nullptr},
    {"RECEIVE_BOOT_COMPLETED", "부팅 완료 수신", GrantLine::normal, "기기 부팅이 끝났다는 알림을 받는 권한입니다.",
     {"알람 · 예약 작업을 부팅 후 다시 등록할 때 씁니다."}, nullptr},
    {"FOREGROUND_SERVICE", "포그라운드 서비스", GrantLine::normal, "알림을 띄운 채 계속 실행되는 포그라운드 서비스를 시작하는 권한입니다.",
     {"Android 14 부터는 서비스 종류별 권한(FOREGROUND_SERVICE_…)도 함께 필요합니다."}, nullptr},
    {"SYSTEM_ALERT_WINDOW", "다른 앱 위에 표시", GrantLine::own, "다른 앱 위에 창을 띄우는 권한입니다.",
     {"사용자가 설정 화면에서 직접 켜야 하는 특별 권한입니다.", "채팅 헤드 · 화면 녹화 도구 같은 기능에 씁니다."}, nullptr},
    {"REQUEST_INSTALL_PACKAGES", "앱 설치 요청", GrantLine::own, "다른 APK 를 설치하도록 요청하는 권한입니다.",
     {"사용자가 '출처를 알 수 없는 앱 설치' 를 이 앱에 허용해야 합니다."},
     "Google Play 는 APK 설치가 앱의 핵심 기능이 아니면 이 권한을 쓸 수 없게 합니다."},
    {"QUERY_ALL_PACKAGES", "모든 앱 목록 조회", GrantLine::own, "기기에 설치된 모든 앱 목록을 조회하는 권한입니다.",
     {"Android 11 부터는 필요한 앱만 매니페스트의 <queries> 에 적으면 권한 없이 조회할 수 있습니다."},
     "Google Play 는 허용된 용도가 아니면 이 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다."},
    {"SCHEDULE_EXACT_ALARM", "정확한 알람 예약", GrantLine::own, "정해진 시각에 정확히 울리는 알람을 예약하는 권한입니다.",
     {"Android 14 부터 새로 설치한 앱에는 기본으로 허용되지 않아 사용자가 설정에서 켜야 합니다.",
      "정확한 시각이 꼭 필요하지 않으면 WorkManager 같은 부정확한 예약으로 충분합니다."},
     nullptr},
    {"USE_EXACT_ALARM", "정확한 알람 (자동 허용)", GrantLine::normal, "알람 · 캘린더 앱이 정확한 알람을 예약하는 권한입니다.", {},
     "Google Play 는 알람 · 타이머 · 캘린더 앱처럼 정확한 알람이 핵심 기능인 앱만 이 권한을 쓸 수 있게 합니다."},
    {"USE_FULL_SCREEN_INTENT", "전체 화면 알림", GrantLine::own, "잠금 화면에서 전체 화면 알림(전화 수신 · 알람)을 띄우는 권한입니다.",
     {"Android 14 부터 통화 · 알람 앱이 아니면 기본으로 허용되지 않습니다."},
     "Google Play 는 통화 · 알람이 핵심 기능인 앱만 이 권한을 쓸 수 있게 하고 Play Console 에서 신고를 요구합니다."},
    {"REQUEST_IGNORE_BATTERY_OPTIMIZATIONS", "배터리 최적화 제외 요청", GrantLine::own,
     "배터리 최적화(잠자기) 대상에서 이 앱을 빼 달라고 요청하는 권한입니다.", {"사용자에게 시스템 확인 창을 띄웁니다."},
     "Google Play 는 배터리 최적화 때문에 핵심 기능이 동작하지 않는 앱에만 이 요청을 허용합니다."},
};

constexpr PermissionRow libraryPermissions[] = {
    {"com.google.android.gms.permission.AD_ID", "광고 ID", GrantLine::normal, "Google 광고 ID(GAID) 를 읽는 권한입니다.",
     {"targetSdk 33 이상에서 광고 ID 를 읽으려면 필요합니다.", "AdMob · Firebase Analytics 같은 SDK 가 자동으로 추가하기도 합니다."},
     "Play Console › 앱 콘텐츠 › 광고 ID 선언을 이 권한 사용 여부와 맞게 작성해야 합니다."},
    {"com.google.android.c2dm.permission.RECEIVE", "푸시 수신 (FCM)", GrantLine::normal,
     "Firebase Cloud Messaging(FCM) 으로 푸시 메시지를 받는 권한입니다.", {"Firebase Messaging 라이브러리가 자동으로 추가합니다."}, nullptr},
    {"com.android.vending.BILLING", "Google Play 결제", GrantLine::normal, "Google Play 결제로 인앱 상품 · 구독을 판매하는 권한입니다.",
     {"Google Play Billing 라이브러리가 자동으로 추가합니다."}, nullptr},
    {"com.android.vending.CHECK_LICENSE", "Play 라이선스 확인", GrantLine::normal,
     "Google Play 라이선스 확인(LVL)으로 정식 구매 여부를 확인하는 권한입니다.", {}, nullptr},
    {"com.google.android.finsky.permission.BIND_GET_INSTALL_REFERRER_SERVICE", "설치 경로 (Install Referrer)", GrantLine::normal,
     "Play 스토어에서 앱이 어떤 경로(광고 · 링크)로 설치됐는지 읽는 권한입니다.",
     {"Install Referrer 라이브러리 · 광고 분석 SDK 가 자동으로 추가합니다."}, nullptr},
};

ExplanationPiece permissionPiece(std::span<const PermissionRow> rows) {
    ExplanationPiece piece;
    for (const PermissionRow &row : rows) {
        InspectionExplanation explanation{explanationText(row.title), std::nullopt, explanationText(row.summary), {}, std::nullopt};
        if (row.grant == GrantLine::dangerous)
            explanation.details << dangerousPermissionLine();
        else if (row.grant == GrantLine::normal)
            explanation.details << normalPermissionLine();
        for (const char *line : row.details) {
            if (line)
                explanation.details << explanationText(line);
        }
        if (row.caution)
            explanation.caution = explanationText(row.caution);
        piece.append({QString::fromLatin1(row.key), explanation});
    }
    return piece;
}

constexpr ExplanationRow featureRows[] = {
    {"camera", "카메라", nullptr, "후면 카메라입니다.", {"CAMERA 권한을 선언하면 자동으로 필수가 됩니다."}, nullptr},
    {"camera.any", "카메라 (아무 방향)", nullptr, "전면 · 후면 중 어떤 카메라든 있으면 됩니다.", {}, nullptr},
    {"camera.front", "전면 카메라", nullptr, "전면 카메라입니다.", {}, nullptr},
    {"camera.autofocus", "카메라 자동 초점", nullptr, "자동 초점을 지원하는 카메라입니다.", {"CAMERA 권한을 선언하면 자동으로 필수가 됩니다."}, nullptr},
    {"camera.flash", "카메라 플래시", nullptr, "카메라 플래시입니다.", {}, nullptr},
    {"faketouch", "기본 터치 입력", nullptr, "탭 · 드래그 같은 기본 터치 입력(또는 이를 흉내 내는 입력 장치)입니다.",
     {"aapt 가 모든 앱에 기본으로 붙이는 기능이라 거의 모든 기기가 충족합니다."}, nullptr},
    {"touchscreen", "터치스크린", nullptr, "멀티터치 가능한 터치스크린입니다.", {"TV · 일부 크롬북은 터치스크린이 없습니다."}, nullptr},
    {"screen.portrait", "세로 화면", nullptr, "세로 방향 화면입니다.",
     {"액티비티를 세로 고정(screenOrientation=portrait)하면 자동으로 필수가 됩니다.", "TV 처럼 가로 전용 기기는 설치 대상에서 빠질 수 있습니다."},
     nullptr},
    {"screen.landscape", "가로 화면", nullptr, "가로 방향 화면입니다.", {"액티비티를 가로 고정하면 자동으로 필수가 됩니다."}, nullptr},
    {"location", "위치", nullptr, "위치를 알아내는 기능입니다.", {"위치 권한을 선언하면 자동으로 필수가 됩니다."}, nullptr},
    {"location.gps", "GPS", nullptr, "GPS 수신기입니다.", {"ACCESS_FINE_LOCATION 권한을 선언하면 자동으로 필수가 될 수 있습니다."}, nullptr},
    {"location.network", "네트워크 위치", nullptr, "기지국 · Wi-Fi 기반 위치입니다.", {"위치 권한을 선언하면 자동으로 필수가 될 수 있습니다."}, nullptr},
    {"microphone", "마이크", nullptr, "마이크입니다.", {"RECORD_AUDIO 권한을 선언하면 자동으로 필수가 됩니다."}, nullptr},
    {"telephony", "전화 기능", nullptr, "통화 · 문자가 가능한 통신 모듈입니다.",
     {"전화 · SMS 권한을 선언하면 자동으로 필수가 되어 Wi-Fi 전용 태블릿이 빠질 수 있습니다."}, nullptr},
    {"wifi", "Wi-Fi", nullptr, "Wi-Fi 모듈입니다.", {"Wi-Fi 상태 권한을 선언하면 자동으로 필수가 될 수 있습니다."}, nullptr},
    {"bluetooth", "블루투스", nullptr, "블루투스 모듈입니다.", {"블루투스 권한을 선언하면 자동으로 필수가 될 수 있습니다."}, nullptr},
    {"bluetooth_le", "저전력 블루투스 (BLE)", nullptr, "Bluetooth Low Energy 입니다.", {}, nullptr},
    {"nfc", "NFC", nullptr, "NFC 모듈입니다.", {}, nullptr},
    {"sensor.accelerometer", "가속도 센서", nullptr, "가속도 센서입니다.", {}, nullptr},
    {"sensor.gyroscope", "자이로 센서", nullptr, "자이로스코프입니다.", {}, nullptr},
    {"sensor.stepcounter", "걸음 수 센서", nullptr, "걸음 수 센서입니다.", {}, nullptr},
    {"fingerprint", "지문 센서", nullptr, "지문 센서입니다.", {}, nullptr},
    {"usb.host", "USB 호스트", nullptr, "기기에 USB 장치를 연결해 제어하는 기능입니다.", {}, nullptr},
};

// testOnly is kept apart: the manifest card and the build-security row share this one record.
constexpr ExplanationRow testOnlyRow = {"testOnly", "testOnly", "android:testOnly", "테스트 전용 APK 라는 표시입니다.",
                                        {"Android Studio 의 Run 으로 만든 APK 에 붙습니다.", "adb install -t 로만 설치할 수 있습니다."},
                                        "testOnly 앱은 Google Play 에 올릴 수 없습니다."};

constexpr ExplanationRow manifestRowsBeforeTestOnly[] = {
    {"allowBackup", "allowBackup", "android:allowBackup", "앱 데이터를 Google 클라우드 백업 · 기기 간 이전으로 복사할 수 있게 하는 설정입니다.",
     {"지정하지 않으면 기본값은 true 입니다.", "Android 12 부터는 dataExtractionRules 로 클라우드 백업 · 기기 이전 대상을 따로 고를 수 있습니다.",
      "adb backup 은 Android 12 부터 debuggable 앱에서만 동작합니다."},
     "로그인 토큰 · 암호화 키가 백업되어 다른 기기에 복원되면 오류나 보안 문제가 생길 수 있습니다. 민감한 파일은 백업 규칙에서 빼세요."},
    {"평문 HTTP", "평문 HTTP", "android:usesCleartextTraffic", "암호화하지 않은 http:// 통신을 허용하는지입니다.",
     {"targetSdk 28 (Android 9) 이상은 기본으로 차단됩니다.", "networkSecurityConfig 가 있으면 그 파일의 도메인별 설정이 우선합니다.",
      "개발 서버 때문에 열어 둔 설정이 운영 빌드에 남지 않았는지 확인하세요."},
     "평문 통신은 같은 네트워크의 공격자가 내용을 보거나 바꿀 수 있습니다."},
    {"requestLegacyExternalStorage", "requestLegacyExternalStorage", "android:requestLegacyExternalStorage",
     "Android 10 에서 범위 지정 저장소(scoped storage) 적용을 미루는 설정입니다.",
     {"targetSdk 29 앱이 Android 10 기기에서만 예전 저장소 방식을 쓰게 합니다.", "targetSdk 30 이상이면 Android 11 이상 기기에서 무시됩니다."},
     nullptr},
    {"extractNativeLibs", "extractNativeLibs", "android:extractNativeLibs",
     "설치할 때 네이티브 라이브러리(.so)를 APK 밖으로 풀어 둘지 정하는 설정입니다.",
     {"false 이면 .so 를 압축하지 않고 APK 안에 두고 바로 읽어 설치 공간이 줄어듭니다.",
      "대신 APK 파일 크기는 커질 수 있습니다 (Play 는 다운로드 시 따로 압축합니다).", "false 일 때 .so 는 zip 안에서 페이지 경계(16KB)에 정렬되어야 합니다."},
     nullptr},
};

constexpr ExplanationRow manifestRowsAfterTestOnly[] = {
    {"딥링크 스킴", "딥링크 스킴", "intent-filter <data android:scheme>", "다른 앱 · 웹에서 이 앱을 열 수 있는 URL 스킴 목록입니다.",
     {"https 는 App Links (웹사이트 소유 확인) 로 이 앱을 바로 열 때 씁니다.",
      "kakao<앱 키> · naver… 같은 스킴은 소셜 로그인 SDK 가 로그인 결과를 앱으로 돌려받을 때 씁니다.",
      "직접 만든 스킴(myapp://)은 다른 앱이 같은 스킴을 등록할 수 있습니다."},
     "커스텀 스킴으로 인증 코드 · 토큰을 받으면 가로챌 수 있으니, 받은 값은 앱에서 검증하세요."},
    {"외부 공개 컴포넌트", "외부 공개 컴포넌트", "android:exported", "다른 앱이 직접 실행 · 호출할 수 있는 액티비티 · 서비스 · 리시버 · 프로바이더입니다.",
     {"exported=true 이거나 intent-filter 가 있는 컴포넌트가 해당합니다.",
      "Android 12 (targetSdk 31) 부터 intent-filter 가 있으면 exported 를 반드시 명시해야 합니다.",
      "권한(android:permission)이 걸려 있으면 그 권한을 가진 앱만 부를 수 있습니다.",
      "라이브러리(카카오 · 네이버 로그인, Firebase 등)가 추가한 컴포넌트도 섞여 있습니다."},
     "권한 없이 공개된 컴포넌트는 다른 앱이 보낸 인텐트 값을 검증해야 합니다."},
};

constexpr ExplanationRow compositionRows[] = {
    {"DEX", "DEX", "classes*.dex", "Java · Kotlin 코드를 Android 실행 형식으로 바꾼 파일입니다.",
     {"보통 앱 크기에서 큰 비중을 차지합니다.", "R8 축소 · 난독화를 켜면 쓰지 않는 코드가 빠져 줄어듭니다."}, nullptr},
    {"리소스", "리소스", "res/ · resources.arsc", "이미지 · 레이아웃 · 문자열 같은 앱 리소스입니다.",
     {"shrinkResources 를 켜면 쓰지 않는 리소스가 빠집니다.", "큰 PNG 는 WebP 로 바꾸면 크기가 줄어듭니다.",
      "AAB 는 기기 화면 밀도 · 언어에 맞는 리소스만 내려보냅니다."},
     nullptr},
    {"에셋", "에셋", "assets/", "앱이 원본 그대로 읽는 파일입니다 (글꼴 · JSON · 웹 파일 등).", {"리소스와 달리 축소 · 기기별 분할 대상이 아닙니다."},
     nullptr},
    {"기타", "기타", nullptr, "위 분류에 들지 않는 파일입니다.", {"라이브러리가 넣은 속성 파일 · 라이선스 파일 등이 포함됩니다."}, nullptr},
    {"매니페스트", "매니페스트", "AndroidManifest.xml", "패키지 이름 · 권한 · 화면 · 서비스 선언이 담긴 앱 설명 파일입니다.",
     {"바이너리 XML 로 저장되어 있습니다."}, nullptr},
    {"META-INF (서명 · 버전 정보)", "META-INF", "META-INF/", "JAR 서명 파일과 라이브러리 버전 정보입니다.",
     {"*.SF · *.RSA · MANIFEST.MF 는 v1(JAR) 서명입니다.", "*.version 파일은 AndroidX · Kotlin 라이브러리 버전 기록입니다."}, nullptr},
    {"Kotlin 메타데이터", "Kotlin 메타데이터", "kotlin/", "Kotlin 리플렉션 · 표준 라이브러리가 쓰는 메타데이터 파일입니다.",
     {"리플렉션을 쓰지 않으면 packaging 설정으로 뺄 수 있습니다."}, nullptr},
    {"번들 메타데이터 (매핑 · 심볼)", "번들 메타데이터", "BUNDLE-METADATA/", "AAB 에만 있는 부가 파일입니다 (난독화 매핑 · 네이티브 디버그 심볼 등).",
     {"Play Console 이 크래시 스택을 풀 때 쓰며, 사용자 기기에는 내려가지 않습니다."}, nullptr},
};

} // namespace

const QString &dangerousPermissionLine() {
    static const QString line = explanationText("실행 중에 사용자에게 허용을 받아야 하는 위험 권한입니다.");
    return line;
}

const QString &normalPermissionLine() {
    static const QString line = explanationText("설치할 때 자동으로 허용되는 일반 권한입니다.");
    return line;
}

const ExplanationCatalogue &permissionCatalogue() {
    static const ExplanationCatalogue catalogue =
        mergeCatalogue({permissionPiece(personalDataPermissions), permissionPiece(storagePermissions), permissionPiece(connectivityPermissions),
                        permissionPiece(systemPermissions), permissionPiece(libraryPermissions)});
    return catalogue;
}

const ExplanationCatalogue &featureCatalogue() {
    static const ExplanationCatalogue catalogue = mergeCatalogue({explanationPiece(featureRows, explanationText)});
    return catalogue;
}

const InspectionExplanation &testOnlyExplanation() {
    static const InspectionExplanation explanation = explanationPiece({&testOnlyRow, 1}, explanationText).constFirst().second;
    return explanation;
}

const ExplanationCatalogue &manifestAttributeCatalogue() {
    static const ExplanationCatalogue catalogue = [] {
        ExplanationPiece piece = explanationPiece(manifestRowsBeforeTestOnly, detailsLabelText);
        piece.append({QStringLiteral("testOnly"), testOnlyExplanation()});
        piece << explanationPiece(manifestRowsAfterTestOnly, detailsLabelText);
        return mergeCatalogue({piece});
    }();
    return catalogue;
}

const ExplanationCatalogue &compositionCatalogue() {
    static const ExplanationCatalogue catalogue = mergeCatalogue({explanationPiece(compositionRows, compositionLabelText)});
    return catalogue;
}

} // namespace ExplanationCatalogues
