<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>AboutBox</name>
    <message>
        <source>Dovenrik 정보</source>
        <translation>About Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>버전 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>APKBuildError</name>
    <message>
        <source>build/outputs 에서 .%1 산출물을 찾지 못했습니다. Gradle 로그를 확인하세요.</source>
        <translation>No .%1 output was found in build/outputs. Check the Gradle log.</translation>
    </message>
    <message>
        <source>Gradle 빌드 실패 (exit %1). 로그를 확인하세요.</source>
        <translation>Gradle build failed (exit %1). Check the log.</translation>
    </message>
    <message>
        <source>gradlew 또는 gradle 실행 파일을 찾지 못했습니다. 프로젝트 루트에 gradlew 가 있는지 확인하세요.</source>
        <translation>No gradlew or gradle executable was found. Check that gradlew is in the project root.</translation>
    </message>
    <message>
        <source>Android application 모듈을 찾지 못했습니다.</source>
        <translation>No Android application module was found.</translation>
    </message>
    <message>
        <source>사용할 JDK 를 선택하세요. 설치된 JDK 가 없으면 Android Studio 또는 Temurin 을 설치하세요.</source>
        <translation>Choose the JDK to use. If none is installed, install Android Studio or Temurin.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>시스템 언어 사용</source>
        <translation>Use System Language</translation>
    </message>
</context>
<context>
    <name>BuildPage</name>
    <message>
        <source>대기열</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>작업 대기열 · 실행 %1 · 대기 %2</source>
        <translation>Job queue · running %1 · waiting %2</translation>
    </message>
    <message>
        <source>작업 대기열 열기</source>
        <translation>Open Job Queue</translation>
    </message>
    <message>
        <source>작업 대기열</source>
        <translation>Job Queue</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation>History</translation>
    </message>
    <message>
        <source>대기열을 닫고 히스토리 탭에서 지난 빌드 기록을 봅니다</source>
        <translation>Close the queue and see past builds in the History tab</translation>
    </message>
</context>
<context>
    <name>DovenrikApp</name>
    <message>
        <source>업데이트 확인</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>지금 쓰는 버전이 최신입니다.</source>
        <translation>You are using the latest version.</translation>
    </message>
    <message>
        <source>새 버전 %1 을 받았습니다.</source>
        <translation>Version %1 has been downloaded.</translation>
    </message>
    <message>
        <source>서명을 확인했습니다. 앱을 종료한 뒤 받은 파일로 설치하세요.</source>
        <translation>Its signature is verified. Quit the app, then install from the downloaded file.</translation>
    </message>
    <message>
        <source>폴더에서 보기</source>
        <translation>Show in Folder</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Dovenrik 정보</source>
        <translation>About Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik %1</source>
        <translation>Dovenrik %1</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik 열기</source>
        <translation>Open Dovenrik</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>언어</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>표시 언어를 바꿉니다 (바꾸려면 다시 시작해야 합니다)</source>
        <translation>Change the display language (requires a restart)</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>지금 다시 시작</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>%1 로 바꾸고 앱을 다시 시작합니다. 지금 하던 작업은 그대로 남아 있습니다.</source>
        <translation>Switches to %1 and restarts the app. Your current work stays as it is.</translation>
    </message>
    <message>
        <source>언어를 바꾸려면 다시 시작해야 합니다</source>
        <translation>Changing the language requires a restart</translation>
    </message>
    <message>
        <source>다시 시작하지 못했습니다</source>
        <translation>Could not restart</translation>
    </message>
    <message>
        <source>새 창을 열지 못해 지금 창을 그대로 둡니다. 바꾼 언어는 다음에 앱을 열 때 적용됩니다.</source>
        <translation>A new instance could not be started, so this one stays open. The new language applies the next time you open the app.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>도구 막대 보기</source>
        <translation>Show Toolbar</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik 정보</source>
        <translation>About Dovenrik</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>설정…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Dovenrik 종료</source>
        <translation>Quit Dovenrik</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>File</translation>
    </message>
    <message>
        <source>창 닫기</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>보기</source>
        <translation>View</translation>
    </message>
    <message>
        <source>텍스트 크게</source>
        <translation>Larger Text</translation>
    </message>
    <message>
        <source>텍스트 작게</source>
        <translation>Smaller Text</translation>
    </message>
    <message>
        <source>기본 텍스트 크기 (%1)</source>
        <translation>Default Text Size (%1)</translation>
    </message>
    <message>
        <source>윈도우</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>문의 · 제안 보내기…</source>
        <translation>Send Feedback…</translation>
    </message>
</context>
<context>
    <name>PlatformPickerView</name>
    <message>
        <source>서명 · 프로파일 · 산출물 검사 · OTA 배포</source>
        <translation>Signing · Profiles · Artifact Check · OTA</translation>
    </message>
    <message>
        <source>모듈 · Flavor · JDK · 산출물 검사</source>
        <translation>Modules · Flavors · JDK · Artifact Check</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 → IPA</source>
        <translation>Xcode project → IPA</translation>
    </message>
    <message>
        <source>Gradle 프로젝트 → APK / AAB</source>
        <translation>Gradle project → APK / AAB</translation>
    </message>
    <message>
        <source>앱 빌드 · 업로드</source>
        <translation>Build · Upload</translation>
    </message>
    <message>
        <source>프로파일 · 산출물 검사</source>
        <translation>Profiles · Artifact Check</translation>
    </message>
    <message>
        <source>OTA 배포 · 히스토리</source>
        <translation>OTA · History</translation>
    </message>
    <message>
        <source>APK · AAB 내보내기 · 업로드</source>
        <translation>Export APK · AAB · Upload</translation>
    </message>
    <message>
        <source>Flavor 매트릭스 · 빌드 환경</source>
        <translation>Flavor Matrix · Build Environment</translation>
    </message>
    <message>
        <source>산출물 검사 · 히스토리</source>
        <translation>Artifact Check · History</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>작업할 플랫폼을 선택하세요. 배포 정보와 파일명·폴더 구조는 두 플랫폼이 같은 방식으로 씁니다.</source>
        <translation>Choose a platform to work on. Release details, file names and folders work the same way on both.</translation>
    </message>
    <message>
        <source>대기열에 실행 %1 · 대기 %2 작업이 있습니다. 플랫폼을 바꿔도 계속 진행됩니다.</source>
        <translation>The queue has %1 running · %2 waiting jobs. They go on when you switch platforms.</translation>
    </message>
</context>
<context>
    <name>PlatformSwitcher</name>
    <message>
        <source>소식</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Apple · Google 소식과 Dovenrik 업데이트 내역</source>
        <translation>Apple · Google news and Dovenrik updates</translation>
    </message>
    <message>
        <source>현재 %1 화면</source>
        <translation>Current %1 screen</translation>
    </message>
    <message>
        <source>%1 화면으로 전환</source>
        <translation>Switch to %1</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>Finder에서 보기</source>
        <translation>Show in Finder</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>Show in File Manager</translation>
    </message>
</context>
<context>
    <name>ProfileSection</name>
    <message>
        <source>프로파일 관리</source>
        <translation>Manage Profiles</translation>
    </message>
    <message>
        <source>프로파일 다운로드</source>
        <translation>Download Profiles</translation>
    </message>
</context>
<context>
    <name>QRCodeRenderer</name>
    <message>
        <source>QR 코드로 만들 내용이 비어 있습니다.</source>
        <translation>There is nothing to put into the QR code.</translation>
    </message>
    <message>
        <source>QR 코드 필터(CIQRCodeGenerator)를 만들 수 없습니다.</source>
        <translation>The QR code generator could not be created.</translation>
    </message>
    <message>
        <source>QR 코드 이미지를 만들지 못했습니다. 내용이 너무 길 수 있습니다.</source>
        <translation>The QR code image could not be made. The content may be too long.</translation>
    </message>
    <message>
        <source>QR 코드를 PNG 로 저장하지 못했습니다.</source>
        <translation>The QR code could not be saved as PNG.</translation>
    </message>
</context>
<context>
    <name>QueueStatusIcon</name>
    <message>
        <source>빌드 진행 중</source>
        <translation>Build in progress</translation>
    </message>
    <message>
        <source>작업 대기열</source>
        <translation>Job Queue</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>진행 중인 빌드가 있습니다</source>
        <translation>Builds are in progress</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2 작업이 멈춥니다. 그래도 종료할까요?</source>
        <translation>%1 running and %2 waiting jobs will stop. Quit anyway?</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RootView</name>
    <message>
        <source>소식</source>
        <translation>News</translation>
    </message>
    <message>
        <source>문의 · 제안 보내기</source>
        <translation>Send Feedback</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>앱 빌드</source>
        <translation>App Build</translation>
    </message>
    <message>
        <source>%1 · 빌드중</source>
        <translation>%1 · Building</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation>History</translation>
    </message>
    <message>
        <source>히스토리 %1</source>
        <translation>History %1</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>Artifact Check</translation>
    </message>
    <message>
        <source>OTA 배포</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>스토어 배포</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>API Keys</translation>
    </message>
    <message>
        <source>라이브러리</source>
        <translation>Libraries</translation>
    </message>
    <message>
        <source>IPA 정리</source>
        <translation>IPA Cleanup</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>Manage API Keys</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>General</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>텍스트 크기</source>
        <translation>Text Size</translation>
    </message>
    <message>
        <source>앱 화면의 글자 크기입니다. 보기 메뉴의 %1 · %2 · %3 으로도 바꿀 수 있습니다.</source>
        <translation>The size of text in the app. Also changed with %1 · %2 · %3 in the View menu.</translation>
    </message>
    <message>
        <source> (기본)</source>
        <translation> (Default)</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>Artifact Check</translation>
    </message>
    <message>
        <source>Android 산출물 검사에서 이보다 낮으면 경고합니다. 2026-08-31 부터 새 앱 · 업데이트는 36 (Wear OS · TV · Automotive · XR 은 더 낮음). 해마다 8월 말에 올라갑니다.</source>
        <translation>The Android artifact check warns below this. From 2026-08-31 new apps and updates need 36 (lower for Wear OS · TV · Automotive · XR). It rises every year at the end of August.</translation>
    </message>
    <message>
        <source>문의 · 제안</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>이슈 · 기능 요청을 정형화된 형식으로 보냅니다.</source>
        <translation>Sends issues and feature requests in a structured form.</translation>
    </message>
    <message>
        <source>메일 작성…</source>
        <translation>Write Mail…</translation>
    </message>
    <message>
        <source>앱 업데이트</source>
        <translation>App Update</translation>
    </message>
    <message>
        <source>자동으로 업데이트 확인</source>
        <translation>Check for Updates Automatically</translation>
    </message>
    <message>
        <source>새 버전이 나오면 앱이 스스로 확인합니다.</source>
        <translation>The app checks by itself when a new version is out.</translation>
    </message>
    <message>
        <source>업데이트 주소를 아직 정하지 않았습니다. appcast 주소와 EdDSA 공개 키를 채우면 켜집니다.</source>
        <translation>No update address is set yet. It turns on once the appcast address and the EdDSA public key are filled in.</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>Current Version</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>소식</source>
        <translation>News</translation>
    </message>
    <message>
        <source>소식 자동으로 받기</source>
        <translation>Fetch News Automatically</translation>
    </message>
    <message>
        <source>앱을 열 때 사이트에서 소식 목록을 받아 옵니다. 끄면 「소식」 탭에서 새로고침할 때만 받습니다.</source>
        <translation>Fetches the news list when the app opens. When off, news is fetched only when you refresh the News tab.</translation>
    </message>
    <message>
        <source>Google Play 최소 targetSdk: %1</source>
        <translation>Google Play minimum targetSdk: %1</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdater</name>
    <message>
        <source>업데이트 정보를 받지 못했습니다. %1</source>
        <translation>Could not fetch the update information. %1</translation>
    </message>
    <message>
        <source>업데이트 정보가 올바르지 않아 받지 않았습니다.</source>
        <translation>The update information is not valid, so nothing was downloaded.</translation>
    </message>
    <message>
        <source>새 버전을 받지 못했습니다. %1</source>
        <translation>Could not download the new version. %1</translation>
    </message>
    <message>
        <source>새 버전의 서명이 맞지 않아 버렸습니다.</source>
        <translation>The new version&apos;s signature does not match, so it was discarded.</translation>
    </message>
    <message>
        <source>새 버전을 저장할 폴더를 만들지 못했습니다.</source>
        <translation>Could not create the folder for the new version.</translation>
    </message>
    <message>
        <source>새 버전을 저장하지 못했습니다.</source>
        <translation>Could not save the new version.</translation>
    </message>
    <message>
        <source>주소가 https 가 아닙니다.</source>
        <translation>The address is not https.</translation>
    </message>
    <message>
        <source>받을 파일이 너무 큽니다.</source>
        <translation>The file to download is too large.</translation>
    </message>
    <message>
        <source>시간이 초과되었습니다.</source>
        <translation>The request timed out.</translation>
    </message>
</context>
</TS>
