<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="ko">
<context>
    <name></name>
    <message>
        <source>기본 언어 설정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스토어 설명이 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 언어에 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스트 트랙 배포</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 트랙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하지 않은 변경 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답하지 않은 리뷰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>올릴 버전을 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 중인 릴리스가 없어 중단할 것이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하면 Google Play 에 바로 반영되고, 커밋하면 검토로 나갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스토어 설명이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 는 앱 이름 · 설명을 언어별로 하나씩 갖습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문구 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘이 없는 언어가 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘은 언어마다 따로 올립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 는 휴대전화 스크린샷을 언어마다 따로 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>긴 설명을 채우세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비어 있는 언어가 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스트 트랙에 배포된 것이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 올려 먼저 써 보세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로덕션에 배포된 것이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스트에서 확인한 버전을 프로덕션에 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문제가 없으면 비율을 올리거나 100%로 마무리하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답하지 않은 리뷰 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리뷰에 답하면 사용자에게 알림이 갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리뷰 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포된 상태입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 것이 없으면 이렇게 유지됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시작하기 전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 콘텐츠 — 선언</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스토어에 보이는 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스트와 출시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기본 언어 등록정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 %1장 더</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들 %1개가 올라가 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱이 Google Play 에서 앱 정보를 읽었습니다 — 연결이 됐습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 이메일이 있습니다. 카테고리 · 태그는 API 로 읽을 수 없어 Play Console 에서 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>남은 것: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기본 언어의 앱 이름 · 설명, 아이콘, 그래픽 이미지, 스크린샷이 모두 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 릴리스가 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비공개 테스트 트랙(%1)에 릴리스가 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로덕션 트랙에서 배포 중인 릴리스가 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV 형식이 아닙니다. Play Console 「데이터 보안」 에서 내보낸 파일을 쓰세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>릴리스 반영하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 트랙 상태 변경</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계적 출시를 중단했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만드는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙을 만들었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 서비스 계정으로는 리뷰를 볼 수 없습니다. Play Console 의 사용자 및 권한에서 「답변 달기」 권한을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리뷰에 답변</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변을 보냈습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처를 읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처를 저장하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 변경</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처를 저장했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데이터 보안을 올리는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데이터 보안 CSV 올림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>올린 내용은 Play Console 「앱 콘텐츠 › 데이터 보안」 에서 확인하세요. Google Play 는 이 정보를 앱 검토 때 함께 검토합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데이터 보안을 올렸습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>홈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문구</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 설정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어별</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필드별</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장하고 검토에 보내는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 가 이 언어를 추가하지 않았습니다: %1. Play 가 지원하는 언어인지 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 검토에 보냈습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 저장했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 언어에는 스토어 설명이 없어 이미지를 붙일 수 없습니다. 먼저 문구를 만드세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 이미지가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 의 이 자리를 대신할 이미지를 고르세요 (Play 는 순서 변경 API 가 없어 지우고 다시 올립니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고른 파일을 이 종류에 쓸 수 없습니다. PNG 또는 JPEG 이미지를 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중… %2 / %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 의 이미지는 받을 주소가 없어 가져올 수 없습니다. 다시 읽은 뒤 해 보세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지를 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1장은 받을 주소가 없어 뺐습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작년</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내년</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1년 전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1년 후</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지난달</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개월 전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개월 후</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지난주</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다음 주</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1주 전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1주 후</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>어제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그저께</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모레</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1일 전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1일 후</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1시간 전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1시간 후</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1분 전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1분 후</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1초 전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1초 후</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지금</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계적 출시 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>중단할 수 있는 것은 지금 나가고 있는 versionCode %1 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계적 출시 %1 입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 최대 %2장까지입니다. 지금 %3장이라 %4장만 더 담을 수 있습니다</source>
        <extracomment>%1 is the image kind with its particle: &quot;휴대전화 스크린샷은&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 읽지 않음</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKArchiveExporter</name>
    <message>
        <source>※ Gradle 이 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· gradle 성공 (exit 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 업로드 진행 %1% (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(트랙 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(패키지 이름 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드: Google Play · %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ 변형 폴더에서 찾지 못해 전체 검색으로 찾았습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변형 폴더: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 분할 APK %1개 중 %2 만 복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 (splits 의 universalApk 를 켜세요)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 변형 폴더에 산출물이 %1개 있어 %2 만 복사했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 폴더를 만들 수 없습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물을 복사하지 못했습니다: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 파일명: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 건너뜀: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Google Play 업로드를 쓸 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ %1 없음: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 예전 %1 삭제 실패: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ %1 복사 실패: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ 「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt · 네이티브 심볼은 올리지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ Kotlin/Java target 강제 안 함 — 프로젝트 compileOptions/kotlinOptions 유지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ Kotlin/Java toolchain %1 강제 (init-script)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ JVM %1 init-script 생성 실패 — 프로젝트 기본 JVM 설정을 사용합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clean 선행</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 옵션: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기본</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 작업: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Gradle 이 시그널 %1 끝났습니다</source>
        <extracomment>%1 is the signal&apos;s number with its particle: &quot;9 로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ %1 이번 빌드에서 만들어지지 않아(예전 빌드 파일) 쓰지 않습니다: %2</source>
        <extracomment>%1 is the file with its particle: &quot;native-debug-symbols.zip 은&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ 예전 빌드의 %1 지웠습니다</source>
        <extracomment>%1 is the file with its particle: &quot;native-debug-symbols.zip 을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKBuildError</name>
    <message>
        <source>build/outputs 에서 .%1 산출물을 찾지 못했습니다. Gradle 로그를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 빌드 실패 (exit %1). 로그를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gradlew 또는 gradle 실행 파일을 찾지 못했습니다. 프로젝트 루트에 gradlew 가 있는지 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android application 모듈을 찾지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용할 JDK 를 선택하세요. 설치된 JDK 가 없으면 Android Studio 또는 Temurin 을 설치하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKEnvironmentCard</name>
    <message>
        <source>… 외 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB (bundle · Play 업로드)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 업로드는 AAB 만</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 업로드는 AAB 에서만 합니다. AAB 를 고르면 업로드 설정이 나타납니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검색 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치된 JDK 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android Studio 또는 Temurin 등 JDK 를 설치한 뒤 새로고침하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 값으로</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 설정에서 고른 JDK 로 되돌립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 JDK 로 toolchain·jvmTarget 강제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트의 compileOptions/kotlinOptions 를 init-script 로 덮어씁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 작업</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clean 먼저</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>assemble 전에 :모듈:clean 을 실행합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--offline · 의존성을 내려받지 않고 캐시만 씁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--no-daemon · 데몬 없이 1회성 프로세스로 빌드합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 값</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB · 비우면 gradle.properties 의 org.gradle.jvmargs 사용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JVM 최대 메모리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 옵션</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mapping.txt·심볼 보관</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mapping.txt · native-debug-symbols.zip 이 만들어지면 산출물 옆에 &lt;파일명&gt;.mapping.txt · &lt;파일명&gt;.native-debug-symbols.zip 으로 복사합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 후 검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 의 서명 · 패키지 · 버전을 확인해 &lt;파일명&gt;.inspection.json 으로 남깁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업이 끝나면 데스크톱 알림을 보냅니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 후</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>찾지 못함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 Gradle 설정(signingConfigs)을 그대로 사용합니다. Release 키스토어가 프로젝트에 구성돼 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>성공하면 %1 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKExportFormView</name>
    <message>
        <source>Gradle 프로젝트 설정, 빌드 환경, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 프로젝트 폴더 선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 생성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치된 JDK 다시 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 환경</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 업로드는 AAB 만 올릴 수 있습니다. 「빌드 환경」 단계에서 산출물을 AAB 로 바꾸세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정 JSON 키 선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 · 변형</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 정보 · 저장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle · 데몬 · 캐시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android SDK · bundletool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 정리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모듈 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변형 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 폴더 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 를 고르면 사용할 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데몬 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캐시 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build · .gradle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>도구</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2개 생성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변형 %1개가 작업 %2개로 대기열에 들어가 순서대로 하나씩 빌드됩니다 (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Return 으로도 실행할 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
빌드가 끝나면 Google Play ‘%1’ 트랙에 올립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 분석 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모듈 설정 읽는 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JDK 검색 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 %1개 진행 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>준비됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확인 필요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 변형 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모듈 목록을 읽고 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flavor · 버전 · applicationId 를 읽고 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치된 JDK 를 찾고 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · Play %1 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 %1개를 대기열에 추가했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택된 변형이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 변형 선택됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 변형 선택됨 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>불러온 트랙: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부 테스트 · 비공개 테스트 · 공개 테스트 · 프로덕션</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 에서 직접 검토 · 출시합니다. 아직 게시되지 않은 앱은 초안만 올릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙의 모든 사용자에게 출시합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 버전의 단계적 출시를 중단 상태로 올립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>일부 사용자에게만 출시하고 Play Console 에서 비율을 늘립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ 불러온 목록에 없는 트랙입니다. 이대로 올리면 업로드가 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 에서 트랙 %1개를 불러왔습니다 · 칸 오른쪽 ⌄ 에서 종류로 고릅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부 테스트 · 공개 테스트 · 프로덕션은 바로 고를 수 있습니다 · 비공개 테스트는 「트랙 목록 불러오기」 후 이름을 고릅니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool 확인 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool 확인 전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 %1개 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 둘 폴더 선택</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 내보낼 수 있습니다</source>
        <extracomment>%1 is the build button&apos;s title with its particle: &quot;APK 생성으로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKFormController</name>
    <message>
        <source>출력 폴더: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 %1개를 대기열에 추가했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>브랜치를 바꾸지 못했습니다. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… 외 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.mapping.txt (있을 때)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.native-debug-symbols.zip (있을 때)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변형 %1개 · 파일 이름 끝에 _&lt;변형&gt; 이 붙습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.mapping.txt · .native-debug-symbols.zip(있을 때)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 변형마다 같은 이름의 %1 도 함께 생깁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 앱 이름이 다른 변형은 {앱이름}_{버전} 폴더가 따로 생깁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 뒤 Google Play 에 업로드합니다 (트랙 %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미지정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 키가 보관함에 없습니다. 다시 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙 목록을 불러오는 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지명을 입력하거나 모듈을 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙 목록을 불러올 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙 목록 불러오기를 취소했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네트워크 오류: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 업로드(%1)가 편집 세션을 쓰는 중입니다. 끝난 뒤 트랙 목록을 불러올 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자 —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자 %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 변형 %1개를 각각 업로드합니다 (대기열 순서대로).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debug 빌드는 debuggable 이라 Play Console 이 거부합니다 — debug 변형은 업로드에 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt 를 올리지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings.gradle / gradlew 를 찾지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>org.gradle.java.home 경로에 JDK 가 없습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 지정하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local.properties 에 sdk.dir 이 없어 ANDROID_HOME 으로 전달합니다 (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 패키지명을 입력하세요. (프로젝트에서 applicationId 를 읽지 못했습니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 프로젝트 폴더를 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>브랜치를 바꾸고 프로젝트를 다시 읽는 중입니다. 끝난 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모듈을 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 타입을 하나 이상 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flavor를 하나 이상 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flavor(%1)를 하나 이상 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용할 JDK 를 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 폴더를 지정하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 정보의 앱 이름이 비어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 정보의 앱 버전이 비어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 정보의 패키지 ID 가 비어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트·모듈·JDK·저장 폴더를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 Git 저장소의 작업(%1 %2)이 빌드 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 바꾸세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 Git 저장소의 작업(%1 %2)이 대기 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 바꾸세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>브랜치를 %1 바꿨습니다.</source>
        <extracomment>%1 is the branch with its particle: &quot;main 으로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 패키지에 같은 versionCode %1 올리는 변형이 여럿입니다 (%2). Play 는 먼저 올린 하나만 받고 나머지 업로드는 실패합니다 — 올릴 변형만 선택하세요.</source>
        <extracomment>%1 is the version code with its particle: &quot;12 로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 변형을 패키지명 %1 올리므로 applicationId 가 다른 변형(%2)은 업로드에 실패합니다.</source>
        <extracomment>%1 is the package with its particle: &quot;com.example.app 으로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트가 요구하는 JDK %1 설치돼 있지 않아 대체 JDK 를 골랐습니다.</source>
        <extracomment>%1 is the JDK&apos;s version with its particle: &quot;17 이&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 이상이 필요합니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>컴파일 target 이 JDK %1 입니다. 선택한 JDK %2 에서는 빌드가 실패할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKFormPlayPanel</name>
    <message>
        <source>꺼짐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설정 필요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 목록에 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 후 Play Console에 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 빌드가 성공하면 Google Play Developer API 로 지정한 트랙에 올립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드에 실패해도 빌드는 성공으로 남고, 작업 대기열에서 「다시 업로드」할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>켜면 AAB 빌드가 끝난 뒤 서비스 계정으로 Play Console 트랙에 올립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고른 키는 시스템 키링에 넣어 둡니다. 원본 JSON 을 지워도·옮겨도 계속 쓸 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정 JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>릴리스 상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비우면 변형마다 applicationId 로 올립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비우면 Play 가 versionName 으로 정합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>릴리스 이름 (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>옵션</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mapping.txt 업로드 (AGP 4.1 이전 프로젝트만)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AGP 4.1 이상으로 만든 AAB 는 Play 가 매핑 파일을 자동으로 추출합니다. 「mapping.txt·심볼 보관」이 켜져 있어야 올립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 자동 제출 안 함 (changesNotSentForReview)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>커밋은 하지만 변경 사항을 심사에 보내지 않습니다. Play Console 에서 직접 「검토를 위해 전송」해야 합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Cloud 콘솔 &gt; 서비스 계정 &gt; 키에서 만든 JSON 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고르세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록된 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>옛 방식(경로만 저장됨): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정 JSON 파일 고르기…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON 파일에서 키 추가…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKMatrixChip</name>
    <message>
        <source>클릭: 선택 해제 · Alt(또는 Ctrl)+클릭: 이것만 선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>클릭: 선택 · Alt(또는 Ctrl)+클릭: 이것만 선택</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKProjectCard</name>
    <message>
        <source>종류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모듈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKReleaseStatusColumn</name>
    <message>
        <source>단계적 출시 비율 (0 초과 1 미만, 예: 0.1 = 10%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKTrackColumn</name>
    <message>
        <source>서비스 계정으로 Play 편집을 열어 트랙 이름을 받아 온 뒤 편집을 지웁니다 (아무것도 바꾸지 않습니다) · 패키지 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙 목록 불러오기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙 목록 불러오기를 멈춥니다 (Play 설정은 아무것도 바뀌지 않습니다)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>Dovenrik 정보</source>
        <translation>關於 Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>버전 %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>AndroidBinaryXML</name>
    <message>
        <source>바이너리 XML 이 아닙니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>바이너리 XML 이 잘려 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>바이너리 XML 에 최상위 요소가 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AndroidInspectionDetailsView</name>
    <message>
        <source>%1비트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>유효 ~ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase · Google 로그인 · App Links(assetlinks.json) 에 등록하는 값</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase · Google API 콘솔(OAuth 클라이언트)에 등록하는 값</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>옛 API 콘솔 · 일부 SDK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 해시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카카오 · 페이스북 SDK 의 키 해시 (SHA-1 을 Base64 로)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 의 인증서는 업로드 키입니다. Play 앱 서명을 쓰면 사용자가 받는 앱은 Play Console › 앱 무결성의 앱 서명 키로 서명됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 신고가 필요할 수 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 의 권한 선언 양식 · 데이터 보안 섹션에 사용 목적을 적어야 할 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위험 권한 (실행 중 사용자 허용)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 실행 중에 사용자에게 허용을 받아야 하는 권한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>일반</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되는 권한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 · 라이브러리 정의</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이나 라이브러리가 직접 정의한 권한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (자동)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지원 언어 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>화면 밀도 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>networkSecurityConfig 로 결정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>허용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>차단</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아니오</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예 (기본값)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백업 규칙 파일 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>networkSecurityConfig 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예 (설치 때 풀어 둠)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아니오 (APK 안에서 바로 읽음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예 — Play 업로드 불가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>딥링크 스킴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트 · %1 / 전체 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 없이 다른 앱이 부를 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>읽지 못함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한을 누르면 무엇을 하는 권한인지 · 사용자 허용이 필요한지 · Play 신고 대상인지 설명이 나옵니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 기능 · 리소스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수 기능 · %1 — 없는 기기는 Play 에서 설치 대상에서 빠집니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택 기능 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매니페스트 보안 설정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 페이지 크기 지원을 요구합니다. NDK r28+ · AGP 8.5.1+ 로 다시 빌드하거나 라이브러리를 새 버전으로 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELF 정렬 16KB 미만 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zip 안 16KB 경계 아님 (zipalign -P 16 필요) · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64비트 네이티브 라이브러리 %1개가 모두 16KB 정렬입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>읽지 못함 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>구성 · 크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>압축</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원본</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기별 예상 다운로드 크기 %1 ~ %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기별 예상 다운로드 크기는 bundletool 로 기기용 APK 를 만들어 계산합니다 (수십 초).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>계산 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다운로드 크기 계산</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool 이 없으면 먼저 내려받습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다운로드 크기 계산 실패 · </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AndroidNativeOverview</name>
    <message>
        <source>NDK r28 미만은 앱의 .so 를 기본 4KB 로 빌드합니다 (-Wl,-z,max-page-size=16384 필요)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음 (%1/ndk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치된 NDK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8.5.1 미만 · 압축하지 않은 .so 의 zip 16KB 정렬을 맞추지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 프로젝트 · 모듈을 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브 포함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 (확인한 aar/jar %2개 중)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB 지원</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB 미지원</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확인 못함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 · Gradle 캐시에 aar/jar 없음 (한 번 빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 NDK · AGP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>의존성 aar/jar 의 64비트 .so (arm64-v8a · x86_64) ELF LOAD 정렬을 읽습니다. 앱이 직접 빌드하는 .so 는 산출물 검사(APK · AAB)에서 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리 빌드 NDK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>각 .so 의 .note.android.ident 에 기록된 NDK 버전입니다. NDK r28 이상은 기본으로 16KB 정렬로 빌드하고, 그보다 낮은 NDK 는 빌드 옵션을 줬을 때만 16KB 입니다 — 실제 지원 여부는 위 16KB 판정을 보세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브 라이브러리 %1개</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AndroidNativeScan</name>
    <message>
        <source>선언 없음 (AGP 기본 NDK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zip 을 읽지 못했습니다 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확인 못함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32비트만</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB 미만</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AndroidOTADistribution</name>
    <message>
        <source>%1 이상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 파일만 기기에 바로 설치할 수 있습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK URL을 https 주소로 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK URL은 https:// 로 시작하는 올바른 주소여야 합니다. Chrome 은 http 다운로드를 막거나 경고합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>install.html 과 QR 코드 중 하나는 만들어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK URL이 폴더 주소라서 APK 파일 이름을 붙여 씁니다. APK · install.html · QR 을 모두 그 폴더에 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK URL이 .apk 로 끝나지 않습니다. 업로드한 APK 파일의 정확한 주소인지 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전 %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 내려받기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 페이지 QR — 다른 기기 카메라로 스캔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 기기의 Chrome 에서 버튼을 눌러 APK 를 내려받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다운로드가 끝나면 알림이나 「다운로드」 에서 파일을 엽니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「출처를 알 수 없는 앱」 허용을 묻으면 이 브라우저(또는 파일 앱)에 설치 권한을 허용합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미 설치된 앱과 서명 키가 다르거나, 설치된 버전보다 versionCode 가 낮으면 업데이트되지 않습니다. 이때는 기존 앱을 지운 뒤 설치하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 프로텍트가 경고를 띄우면 「세부정보 더보기 › 무시하고 설치」 를 누르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필요 버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>생성</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AndroidOTAView</name>
    <message>
        <source>OTA 배포 파일 생성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK로 설치 페이지(install.html)와 QR 코드를 만들어 APK 옆 「&lt;APK 이름&gt;_OTA」 폴더에 APK와 함께 둡니다. 폴더째 https 서버에 올리면 Android 기기 브라우저에서 내려받아 설치할 수 있습니다. AAB는 기기에 바로 설치할 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 파일을 끌어다 놓으세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 정보는 APK에서 자동으로 읽습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 선택…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 APK…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 정보를 읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK에서 읽음 · 고칠 수 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비우면 APK 파일 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://files.example.com/app/ 또는 …/&lt;파일&gt;.apk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제목</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조직 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA 설치 파일을 만들 APK 를 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK (*.apk *.APK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;파일&gt;.apk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라로 찍으면 브라우저에서 설치 페이지가 열립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라로 찍으면 APK 다운로드가 시작됩니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 페이지 주소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 주소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서버에 올릴 파일 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 옆 「&lt;APK 이름&gt;_OTA」 폴더에 APK와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AndroidOTAWriter</name>
    <message>
        <source>AAB 는 기기에 바로 설치할 수 없습니다. 같은 빌드의 APK(예: universal APK)를 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 파일만 받습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 정보를 읽지 못했습니다 (Android SDK build-tools 가 필요합니다) — 아래 값을 직접 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 파일을 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 정보를 읽는 중입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름을 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 주소 복사됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 검증에 실패한 APK 는 기기에 설치되지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>testOnly APK 는 브라우저로 내려받아 설치할 수 없습니다 (adb install -t 만 가능).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그 키로 서명돼 있습니다. 릴리스 키로 서명한 앱이 설치된 기기에는 업데이트로 설치되지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AndroidResourceTable</name>
    <message>
        <source>리소스 표(resources.arsc)가 잘려 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리소스 표(resources.arsc) 형식이 아닙니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AndroidToolchain</name>
    <message>
        <source>SDK 경로에 줄바꿈이 들어 있어 local.properties 에 쓰지 않았습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local.properties 가 UTF-8 텍스트가 아니라 바꾸지 않았습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>## Dovenrik 가 생성한 파일입니다. 버전 관리에 넣지 마세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local.properties 를 쓰지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 gradlew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrapper 배포판 (~/.gradle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기본 위치 (~/Library/Android/sdk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기본 위치 (~/Android/Sdk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>휴지통으로 옮겼습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정리했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %1개는 바로 삭제했습니다 (복구 불가): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debian 패키지 (/usr/lib/android-sdk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시간 초과 (%1초) — %2 종료했습니다
</source>
        <extracomment>%2 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AndroidToolsController</name>
    <message>
        <source>❌ 데몬 종료 실패: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ gradlew --stop 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 빌드가 실행 중이라 Gradle 캐시를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 캐시 정리 실패: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 정리할 Gradle 캐시가 없습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 이 프로젝트 빌드가 실행 중이라 빌드 폴더를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 저장 폴더(산출물)가 들어 있어 건너뛰었습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 빌드 폴더 정리 실패: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 빌드 폴더가 이미 없습니다 — 다시 읽습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 프로젝트 빌드 폴더 %1개를 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android SDK 폴더(platforms, build-tools 가 있는 곳)를 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 프로젝트를 먼저 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ local.properties 쓰기 실패: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ local.properties 에 sdk.dir=%1 기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· bundletool %1 내려받는 중… (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏹ bundletool 내려받기를 취소했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ bundletool 내려받기 실패: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ bundletool %1 내려받기 완료: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool-all-&lt;버전&gt;.jar 를 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· bundletool jar 지정: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· bundletool 직접 지정을 해제했습니다 — 기본 위치의 jar 를 씁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지정한 jar 가 없습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool jar 가 아닙니다 (Main-Class 없음): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전 확인 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 중…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AndroidToolsView</name>
    <message>
        <source>앱 빌드 탭에서 프로젝트를 선택하면 프로젝트별 정보가 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 폴더(산출물)가 들어 있어 건너뜁니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 Gradle · AGP · Kotlin · Java · SDK 버전을 표시합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모듈을 선택하면 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JDK (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gradlew 없음 (시스템 gradle 사용)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JDK %1~%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검색 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실행 중 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실행 중인 데몬 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 데몬을 종료할 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로젝트 Gradle 버전의 데몬을 모두 종료합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>계산 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 중에는 캐시를 지울 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>찾지 못함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출처: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local.properties 의 sdk.dir, ANDROID_HOME, ANDROID_SDK_ROOT, %1 순으로 찾습니다. Android Studio 로 SDK 를 설치하거나 폴더를 직접 지정하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 외 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local.properties 가 없습니다. Gradle 이 SDK 를 못 찾으면 빌드가 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local.properties 에 sdk.dir 이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sdk.dir 이 존재하지 않는 경로를 가리킵니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내려받는 중에는 다시 확인하지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확인하는 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool jar 다시 확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 산출물 검사와 기기 설치(universal APK 만들기)에 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내려받는 중입니다… 끝나면 다시 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 산출물 검사 일부와 AAB 기기 설치에 필요합니다. 내려받거나 bundletool-all jar 를 직접 지정하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 내려받기 (≈32 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내려받기 (≈32 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내려받는 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 받음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지정 안 함 · 기본 위치의 jar 를 씁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 기본 위치의 jar 를 대신 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 build · .gradle 폴더 용량을 표시합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build · .gradle 폴더를 찾는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정리할 build · .gradle 폴더가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 정리할 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새로고침이 끝난 뒤 정리할 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 폴더에 저장 폴더(산출물)가 들어 있어 정리할 폴더가 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>루트·모듈(중첩 모듈 포함)의 build 폴더와 .gradle 을 휴지통으로 옮깁니다 (저장 폴더가 든 폴더는 건너뜀)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 실행한 작업이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>경로 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 캐시를 휴지통으로 옮길까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>휴지통으로 이동</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 빌드 폴더를 휴지통으로 옮길까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용 중인 버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 정리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 환경</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그 외 플러그인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치된 Gradle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gradlew --stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데몬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캐시 휴지통으로</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캐시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK 경로</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sdk.dir 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>감지된 SDK 경로로 local.properties 의 sdk.dir 을 씁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK 폴더 직접 지정…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전 확인 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내려받기를 멈춥니다 (이미 받아 둔 jar 는 그대로 둡니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내려받기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>직접 지정…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내려받는 중에는 바꿀 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool-all jar 를 고릅니다 (복사하지 않습니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>직접 지정 해제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>직접 지정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 폴더 포함 · 건너뜀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드(iOS · Android)의 저장 폴더나 대기열 작업의 산출물 폴더가 이 안에 있어 휴지통으로 옮기지 않습니다 (산출물 · mapping.txt 는 다시 만들 수 없습니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 폴더 휴지통으로</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gradlew 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 daemon 로그 폴더(%2)를 휴지통으로 옮깁니다. 휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제). 다음 빌드에서 의존성을 다시 내려받아 시간이 오래 걸립니다.</source>
        <extracomment>%1 is a folder with its particle: &quot;~/.gradle/caches 와&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 이상이 필요합니다. 선택한 JDK 는 %3 입니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Java target %1 보다 낮은 JDK %2 선택돼 있습니다.</source>
        <extracomment>%2 is the JDK&apos;s version with its particle: &quot;17 이&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 daemon 로그를 휴지통으로 옮깁니다</source>
        <extracomment>%1 is a folder with its particle: &quot;~/.gradle/caches 와&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GitHub google/bundletool %1 릴리스의 %2 %3 에 받습니다</source>
        <extracomment>%2 is the file&apos;s name with its particle: &quot;bundletool-all.jar 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>산출물 검사 도구가 아직 연결되지 않았습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>시스템 언어 사용</source>
        <translation>使用系統語言</translation>
    </message>
</context>
<context>
    <name>AppStoreUploader</name>
    <message>
        <source>알 수 없는 altool 오류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altool 오류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정(Accounts)에 로그인된 Apple ID 가 API 키 업로드를 방해할 수 있습니다. 빌드용 Mac 에서는 계정을 비우고 API 키만 쓰세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect › 사용자 및 액세스 › 통합에서 만든 팀(Team) API 키인지 확인하세요 (개인 키는 실패로 보고됨). 키 역할이 Developer 로 안 되면 App Manager 로 바꿔 보세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 뒤 오류(무시): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altool 종료 코드 %1 (전송 완료 표시가 있어 업로드 완료로 봄)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altool 종료 코드 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altool 출력에 검증 성공 표시(No errors validating …)가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altool 출력에 성공 표시(Delivery UUID · UPLOAD SUCCEEDED · No errors …)가 없습니다. App Store Connect 에서 빌드를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전송 완료 표시가 있어 빌드가 이미 App Store Connect 에 올라갔을 수 있습니다. 다시 올리기 전에 TestFlight 에서 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xcodebuild 종료 코드 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xcodebuild 가 EXPORT FAILED 로 끝났습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드용 ExportOptions 를 만들지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect API 키 ID 형식을 확인하세요: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 키 파일(.p8)을 읽을 수 없습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 키 파일을 private_keys 폴더에 복사하지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect API 키 ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 API 키를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 업로드 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 업로드 완료 · Delivery %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 검증 통과</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검증 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 원인을 알 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altool 새 엔진(Xcode 26)의 알려진 버그일 수 있습니다 (409 &apos;bundle identifier cannot be changed&apos; · -19237 &apos;Failed to determine the appleID&apos;). 옛 엔진(--use-old-altool)으로 다시 올리거나 xcodebuild 방식으로 업로드하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드: 검증 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· App Store 검증 통과 · 업로드를 시작합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExportOptions-upload 를 쓰지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect Issuer ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 API 키를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altool (옛 엔진)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 검증 후 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드: App Store · %1%2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏹ App Store 업로드를 취소했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드할 IPA 파일이 없습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드: App Store · xcodebuild…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다 (%2). App Store 업로드에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppearanceMenu</name>
    <message>
        <source>테마</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메인 테마</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스템 설정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자동</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다크</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleAPIKeyGuide</name>
    <message>
        <source>App Store Connect 에 로그인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> → Account Holder 또는 Admin 계정으로 로그인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Holder 또는 Admin 역할의 계정이 필요합니다. 아래 「App Store Connect 열기」 로 키 화면에 바로 갈 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자 및 액세스 › 통합 › App Store Connect API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자 및 액세스 › 통합 › App Store Connect API → 「팀 키」 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위쪽 「통합(Integrations)」 탭에서 왼쪽 목록의 「App Store Connect API」 를 고르고 「팀 키(Team Keys)」 를 엽니다. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>처음이라면 Account Holder 가 「액세스 요청」 을 한 번 해야 키를 만들 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 키 화면 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 생성 (+ 또는 「API 키 생성」)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 키 › 「+」(API 키 생성) → 이름 입력 · 역할 「Admin」 → 「생성」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름은 알아보기 쉽게(예: Dovenrik) 적고, 액세스 역할은 「Admin」 을 고르세요. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 조회에는 보통 Admin 이 필요하고, App Store 업로드만 할 키라면 App Manager 도 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.p8 파일 내려받기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 키 줄 › 「API 키 다운로드」 → AuthKey_&lt;Key ID&gt;.p8 저장 (한 번만 받을 수 있음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>목록의 새 키 줄에서 「API 키 다운로드」 를 누르면 AuthKey_&lt;Key ID&gt;.p8 파일을 받습니다. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 파일은 **한 번만** 받을 수 있으니 안전한 곳에 보관하세요. 잃어버리면 키를 폐기하고 새로 만들어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issuer ID · Key ID 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 키 목록 위의 Issuer ID · 키 줄의 Key ID 복사 → 이 화면에 입력하고 .p8 고르기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issuer ID 는 팀 키 목록 **위쪽**에 있고(「복사」 버튼), Key ID 는 목록에서 키 이름 옆 열에 있습니다. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key ID 는 .p8 파일 이름(AuthKey_ 뒤)과 같아서, 파일을 고르면 자동으로 채워집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 키(.p8) 만드는 방법 · 값 위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계를 누르면 자세한 설명과 바로 가는 버튼이 펼쳐집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인 키(Individual Keys)가 아니라 팀 키(Team Keys)를 쓰세요. 개인 키로는 App Store 업로드(altool)를 할 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team ID (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Developer › 계정 › 멤버십 세부 사항의 「팀 ID」 (영문·숫자 10자리) 입니다. 비워 두면 키를 저장할 때 Apple 에서 읽어 채웁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team ID 확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1단계 중 %2단계 확인됨</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleAPIKeyManagerView</name>
    <message>
        <source>사용 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.p8 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect API .p8 키 파일을 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect API 키 (*.p8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 다운로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 ID · 인증서 · 기기를 골라 Apple 에 새 프로파일을 만듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 등록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스트 기기의 UDID 를 개발자 계정에 등록합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만든 IPA 를 App Store Connect 에 올립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 저장된 키가 없습니다. 「새 키」로 추가하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장된 키 정보를 제거합니다. .p8 파일은 지우지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 키 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키를 삭제했습니다 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · .p8 파일을 찾을 수 없어 이 키로 바꾸지 않았습니다. 키 관리에서 파일을 다시 지정하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 「편집」에서 팀을 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 키로 Apple 에 연결하지 못했습니다. 「편집」에서 키 정보를 확인하거나 팀을 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 키로 Apple 에 연결하지 못했습니다. Issuer ID · Key ID · .p8 파일이 맞는지 확인하거나, 팀을 고른 뒤 다시 저장하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키를 저장했습니다 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장된 키 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지금 쓰는 키입니다. 아래 기능이 이 키로 Apple 에 연결합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장만 해 둔 키입니다. 「이 키 사용」을 누르면 아래 기능이 이 키로 바뀝니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 에서 팀을 읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 모름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.p8 키 파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.p8 파일을 찾을 수 없어 이 키로 Apple 에 연결할 수 없습니다. 「편집」에서 파일을 다시 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key ID 와 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)이 다릅니다. 「편집」에서 맞춰 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀이 비어 있습니다. 「팀 읽기」로 Apple 에서 읽거나, 「편집」에서 팀을 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 키를 쓰는 기능</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 키 사용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.p8 파일을 찾을 수 없어 사용할 수 없습니다. 「편집」에서 파일을 한 번 다시 고르면 다음 실행부터 기억합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>편집</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dovenrik 는 Apple 계정 암호 대신 App Store Connect API 키로 개발자 계정에 연결합니다. 키가 있어야 아래 기능을 쓸 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 키 추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 편집</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect API 키로 개발자 계정의 프로파일을 받아 설치합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예: 회사 계정 · 개인 계정 (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>통합 › App Store Connect API › 팀 키 목록 위쪽 「Issuer ID」 (하이픈이 든 36자)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 키 목록의 「키 ID」 열 (10자). .p8 파일을 고르면 파일 이름에서 자동으로 채웁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AuthKey_….p8 파일을 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키를 만들 때 한 번만 받을 수 있는 AuthKey_&lt;Key ID&gt;.p8 파일. 보통 「다운로드」 폴더에 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 키 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key ID(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)와 .p8 파일(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)이 서로 다른 키입니다. 이대로면 Apple 이 401 로 거절합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>직접 입력 / 자동 감지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비워 두면 저장할 때 Apple 에서 팀을 읽어 채웁니다 (못 읽으면 팀을 골라 달라고 알려 드립니다). 프로젝트 팀과 같은 키는 자동으로 선택됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 확인 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issuer ID, Key ID, .p8 파일을 모두 지정하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 정보는 %1 저장되고, .p8 파일은 고른 자리에서 읽기만 합니다. 필요 없어지면 App Store Connect 에서 언제든 폐기할 수 있습니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에만&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 에 있는 프로파일을 불러와 %1 설치합니다. 만료된 프로파일도 같은 설정으로 갱신합니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀을 자동으로 읽지 못했습니다. %1 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀을 읽지 못했습니다. %1 「편집」에서 팀을 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleConnectClient</name>
    <message>
        <source>Apple API 오류 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple API 오류 (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

확인할 것: ① Key ID 가 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)과 같은지 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>② Issuer ID 가 그 키가 있는 팀 키 화면의 값인지 ③ 개인 키가 아니라 팀 키인지 ④ 키가 폐기되지 않았는지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 토큰을 만들지 못했습니다. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issuer ID, Key ID, .p8 키 파일을 모두 지정하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.p8 키 파일을 읽지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 데이터가 비어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>불러오기를 취소했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 서버가 응답하지 않습니다 (시간 초과). 네트워크 상태를 확인하거나 잠시 뒤 다시 불러오세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 서버 주소를 찾지 못했습니다. DNS · VPN 설정을 확인한 뒤 다시 불러오세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 서버에 연결하지 못했습니다. 방화벽 · 프록시 · VPN 설정을 확인한 뒤 다시 불러오세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>불러오는 중 네트워크 연결이 끊겼습니다. 연결을 확인한 뒤 다시 불러오세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인한 뒤 다시 불러오세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 서버와 보안 연결을 맺지 못했습니다. Mac 의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네트워크 오류: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>요청이 너무 많아 Apple 이 잠시 막았습니다 (429). 몇 분 뒤 다시 불러오세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 서버에 일시적인 문제가 있습니다 (%1). 잠시 뒤 다시 불러오세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 ID 가 비어 있어 요청을 보내지 않았습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>목록을 끝까지 받지 못해 보여 주지 않습니다 (%1). 잠시 뒤 다시 불러오세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다음 쪽 주소가 다른 서버를 가리킴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1쪽을 넘음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 서버와 보안 연결을 맺지 못했습니다. 이 컴퓨터의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleConnectCredentials</name>
    <message>
        <source>키 없음</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleDevicesController</name>
    <message numerus="yes">
        <source>%n대를 등록했습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미 등록된 %n대는 건너뜀 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppleDevicesView</name>
    <message>
        <source>방금 등록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비활성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>활성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDID 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 / %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름, UDID 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름 · UDID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 한도</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 개발자 계정은 멤버십 1년마다 기기 종류별로 %1대까지 등록할 수 있습니다. 비활성으로 바꾼 기기도 멤버십을 갱신할 때까지 자리를 차지합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 목록을 불러오는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록된 기기가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조건에 맞는 기기가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchiveComposition</name>
    <message>
        <source>번들 메타데이터 (매핑 · 심볼)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매니페스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리소스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>에셋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>META-INF (서명 · 버전 정보)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kotlin 메타데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zip 구조를 읽지 못해 구성 · 16KB 페이지 크기 검사를 건너뜁니다 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zip 목록의 여러 항목이 같은 데이터를 가리킵니다 · 도구마다 다른 파일을 읽을 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchiveJobSpec</name>
    <message>
        <source>Android 스펙이 JSON 객체가 아닙니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 스펙이 JSON 객체가 아닙니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 스펙이 JSON 객체가 아닙니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ipa · apk 스펙이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtifactCheckController</name>
    <message>
        <source> 산출물 검사는 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 파일만 받습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 검사 도구를 쓸 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원본 출력 복사됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다운로드 크기를 계산할 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtifactCheckView</name>
    <message>
        <source>산출물 검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 의 서명 인증서 · 프로비저닝 프로파일(종류 · 만료 · 기기 수) · 번들 ID · 버전 · 권한(entitlements)을 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK · AAB 의 서명(스킴 · 인증서 지문 · 만료) · 패키지명 · 버전 · SDK(Play 기준) · 권한 분류 · 기기 기능 · 매니페스트 보안 설정 · 16KB 페이지 크기 · 구성을 확인합니다. Android SDK build-tools 와 JDK 를 자동으로 찾습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 파일을 여기에 끌어다 놓으세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일은 읽기만 합니다. 검사 결과 파일(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)을 옆에 쓰지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만든 파일 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드로 만든 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일 선택…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사할 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 파일을 고릅니다 (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 파일을 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>남아 있는 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 산출물이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원본 출력 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사할 도구 원문이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 도구 원문 (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>) 을 복사합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>경고</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>통과</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 · 버전 · 권한을 확인하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 실패 · </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtifactInspection</name>
    <message>
        <source>
… (생략)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문제 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>경고 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문제 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문제 %1 · 경고 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 검사: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 검사 경고: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 결과 파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtifactInspector</name>
    <message>
        <source>임시 폴더를 만들지 못했습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base/manifest/AndroidManifest.xml 이 AAB 안에 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keytool -printcert 실패 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매니페스트에서 package 를 읽지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool 실행 실패 · aapt2 대체 경로로 읽음 (일부 정보 생략)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool 없음 · 일부 정보 생략</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build-tools/aapt2 없음 · bundletool 없이 AAB 매니페스트를 읽을 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base/resources.pb 를 읽지 못해 매니페스트만 읽었습니다 (앱 이름 생략)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 매니페스트 읽기 (aapt2 대체 경로)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool dump manifest 실패 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apksigner 실행 실패 · java 를 찾지 못했습니다 (JDK 선택을 확인하세요)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apksigner 검증 실패/APK 아님 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 실패 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (기대 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 불일치: 기대 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 실제 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 없음: 기대 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Play 기준 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 미만)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · Google Play 는 새 앱 · 업데이트에 targetSdk </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 이상을 요구합니다 (Wear OS · TV · Automotive · XR 은 기준이 다름)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAR 서명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 손상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAR 서명 손상 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확인 불가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 없음(JAR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 없음(JAR) · Play 업로드 전 서명이 필요합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK (keytool)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jarsigner 검증</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검증 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 검증</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검증 실패/APK 아님</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 검증 실패/APK 아님 · 서명을 확인하지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 스킴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v2/v3 서명이 없습니다 (v1 JAR 서명만) · Android 11+ 에서 설치되지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명자</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그 키 (CN=Android Debug)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그 키로 서명됐습니다 · Google Play 에 올릴 수 없고, 다른 키로 서명한 앱 위에 업데이트 설치되지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서 만료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료됨 (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서가 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 에 만료됐습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>년 남음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>release 빌드인데 android:debuggable 이 켜져 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아니오</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>난독화 매핑 포함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브 디버그 심볼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>포함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음 (네이티브 라이브러리 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB 페이지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>해당 없음 (64비트 네이티브 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미지원 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB 페이지 크기 미지원 라이브러리 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개 · Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 지원을 요구합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지원 (라이브러리 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>android:testOnly 가 켜져 있습니다 · Google Play 에 올릴 수 없고 adb install -t 로만 설치됩니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예 (기본값)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>평문(http) 통신이 허용돼 있습니다 · usesCleartextTraffic 을 끄거나 networkSecurityConfig 로 필요한 도메인만 여세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>networkSecurityConfig 로 결정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>허용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>차단</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개 (권한 없음 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>) / 전체 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지원 언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>런처 액티비티</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAR 서명 손상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 미확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAR 서명 OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAR 서명 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매핑 포함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매핑 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문제 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 파일이 없습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 압축 해제 실패: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payload/*.app 을 찾지 못했습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>압축 안의 경로가 폴더 밖을 가리킵니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>폴더를 만들지 못했습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>압축을 풀면 너무 큽니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>읽을 수 없는 항목입니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.plist 를 읽지 못했습니다 (PropertyListSerialization)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ad-hoc (인증서 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>codesign 정보 읽기 실패 (exit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>embedded.mobileprovision 파싱 실패 (IPASigningStore.parseProvisioningProfile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실행 파일이 없습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enterprise (사내 배포)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최소 iOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아키텍처</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>코드 서명을 확인하지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>유효</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>어긋남</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>코드 서명 검증 실패 (codesign --verify --deep --strict)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>코드 서명이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 ID 불일치: 기대 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>켜짐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 UUID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 종류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Export </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 종류(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)가 Export 방식(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)과 맞지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 만료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료됨 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 만료되었습니다 (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일 만료가 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>일 남았습니다 (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체 (Enterprise)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 App ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파싱 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>embedded.mobileprovision 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>embedded.mobileprovision 이 없습니다 (App Store 외 배포는 설치되지 않습니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 빌드에 get-task-allow 가 켜져 있습니다 (디버그 서명)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>릴리스 Export 인데 aps-environment 가 development 입니다 (푸시가 sandbox 로 갑니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프라이버시 매니페스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프라이버시 매니페스트 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들에 PrivacyInfo.xcprivacy 가 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프레임워크</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 확장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 도구</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 어긋남</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체 기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료 D-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 추적 권한 요청</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추적</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추적 도메인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수집 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수 사유 API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 안의 %1 너무 큽니다 (%2 바이트)</source>
        <extracomment>%1 is the entry with its particle: &quot;base/manifest/AndroidManifest.xml 이&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 안의 %1 읽을 수 없습니다</source>
        <extracomment>%1 is the entry with its particle: &quot;base/manifest/AndroidManifest.xml 을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 오류와 함께 끝났습니다 · </source>
        <extracomment>%1 is the tool&apos;s run with its particle: &quot;aapt2 dump badging 이&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. Android 빌드 화면의 「Android SDK · bundletool」 에서 SDK 폴더를 선택하거나 build-tools 설치를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;apksigner 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확인 불가 (Mac 필요)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>코드 서명은 macOS 의 codesign 으로 확인합니다. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildHistoryStore</name>
    <message>
        <source>로그 폴더를 만들지 못했습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>일반 파일이 아닙니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>히스토리 잠금 파일(%1)을 쓸 수 없어 히스토리 파일을 읽거나 저장하지 않았습니다: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>히스토리 파일(%1)을 저장하지 못했습니다. 파일은 그 전 내용 그대로입니다: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildHistoryTableModel</name>
    <message>
        <source>결과</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 · 대상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변형/방식</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전 (빌드)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시작 시각</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>소요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 파일명</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildHistoryView</name>
    <message>
        <source>기록과 로그 파일을 삭제할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기록을 삭제할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 파일은 지우지 않습니다. 저장된 전체 로그(logs/%1.log)만 함께 삭제됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물과 로그 파일은 그대로 두고 목록에서만 지웁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브(%1)도 지우려면 「아카이브도 삭제」를 누르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그와 함께 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기록 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브도 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 프로젝트·대상·변형·방식에서 크기가 있는 직전 빌드 대비</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그를 열지 않았습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>히스토리의 logs 폴더에 있는 로그 파일만 엽니다.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>읽음 처리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>탭 배지의 새 기록 표시를 지웁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 · 대상 · 버전 · 오류 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기록이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검색 조건에 맞는 항목이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 %1 빌드 기록이 없습니다.
빌드가 끝나면 여기에 쌓입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 빌드가 끝나면 여기에 기록됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1건 · 최근 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 기록 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>표에 보이는 %1건을 Markdown 표로 복사합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 필터 해제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 기록만 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 빌드 기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 트랙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초안</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>중단</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildPage</name>
    <message>
        <source>대기열</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 대기열 · 실행 %1 · 대기 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 대기열 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 대기열</source>
        <translation>工作佇列</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>대기열을 닫고 히스토리 탭에서 지난 빌드 기록을 봅니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildProgress</name>
    <message>
        <source>복사:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기열</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오류: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모듈:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 작업:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gradle 실행 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 데몬 시작 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 구성 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>의존성 다운로드 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kotlin 컴파일 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스킴:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExportOptions 작성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xcodebuild 실행 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 해석 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 해석 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>타깃 빌드 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>코드 서명 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>링킹 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들 생성 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키징 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA Export 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 준비 중…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildRecord</name>
    <message>
        <source>성공</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>총 %1건</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| 결과 | 프로젝트 · 대상 | 변형/방식 | 버전 (빌드) | 시작 시각 | 소요 | 크기 | 산출물 파일명 |</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bundletool</name>
    <message>
        <source>bundletool 다운로드 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다운로드한 파일이 jar(zip) 형식이 아닙니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool 실행 확인 실패 (java -jar … version): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool jar 를 찾지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다운로드한 bundletool jar 가 공개된 파일과 다릅니다 (SHA-256 불일치): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https 주소가 아닙니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1분 안에 다 받지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1초 동안 받은 것이 없어 멈췄습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>도구 폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받은 파일 %1, 공개된 파일 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받은 파일을 도구 폴더로 옮기지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출력: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BusyGate</name>
    <message>
        <source>다른 작업이 진행 중입니다 (%1). 끝난 뒤 다시 하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CancellationError</name>
    <message>
        <source>취소됨</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodeSignIdentity</name>
    <message>
        <source>만료됨</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DependencyController</name>
    <message>
        <source>종류별</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>폴더별</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gradlew :%1:dependencies --configuration %2 실행 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 실행 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료 · %1 · 직접 %2 · 전이 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 트리를 찾지 못했습니다. 구성 이름을 확인하세요.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (새 버전)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (비교 불가)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조회 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 항목을 업데이트하는 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미 최신 버전입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>현재 버전을 비교할 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최신 버전 조회에 실패했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최신 버전을 먼저 확인하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 → %3 업데이트 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경된 파일이 없습니다 — 로그를 확인하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 실패: %1 (변경된 파일 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xcodebuild -resolvePackageDependencies 실패 — 파일은 수정됐습니다. 로그를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 후 resolve 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 반영 안 됨: %1 → resolve 결과 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 완료: %1 %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 다른 프로젝트로 바뀌어 목록은 새로고침하지 않았습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>README 를 열지 않았습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>README 저장 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resolve 후 %1 %2 고정됐습니다 (목표 %3) — 다른 패키지나 프로젝트의 요구 범위를 확인하세요. 로그에 파일별 결과가 있습니다.</source>
        <extracomment>%1 is the package and %2 the version, each with its particle: &quot;Alamofire 가&quot;, &quot;5.8.1 로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swift 패키지 업데이트는 xcodebuild 로 패키지를 다시 맞춥니다. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트하지 않음: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 프로젝트 밖의 파일을 가리키는 링크입니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DependencyDetailPane</name>
    <message>
        <source>↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(비교 불가)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조회 실패 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  현재 버전이 최신</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  비교 불가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조회 대상 아님</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>— (「최신 버전 확인」으로 조회)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조회 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SemVer 태그/릴리스 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>좌표</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ·  선언 %1 → Gradle 이 맞춤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>요구 버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로컬 패키지 (pbxproj 요구 버전 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pbxproj 에서 패키지 참조를 찾지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선언 위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 실행 결과 항목 — 선언된 의존성 보기에서 업데이트할 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>찾지 못했습니다 (동적 버전 · 미해결 참조 · 카탈로그 항목 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>구성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비고</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최신 버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장소 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원격 저장소 URL 이 아닙니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 로그</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>진행 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기록 없음</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DependencyListView</name>
    <message>
        <source>네이티브</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 라이브러리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>텍스트 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최신 버전 확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 외부 라이브러리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미확인 항목만 조회 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전부 다시 조회 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조회 취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름 · 좌표 · 버전 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종류별 또는 폴더별로 묶어 봅니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원격 저장소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트를 먼저 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 라이브러리를 찾지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검색 조건에 맞는 항목이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>목록을 읽는 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트를 고르면 표시됩니다. 기본은 앱 빌드 탭에서 고른 프로젝트입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최신 버전 조회 중… %1/%2 · 클릭하면 조회를 취소합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조회할 원격 SPM · Gradle 항목이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리를 읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최신</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>끌어온 곳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비고</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전 %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 현재 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최신 %1 · %2 · 현재 버전이 최신입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비교 불가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최신 %1 · %2 · 브랜치/리비전 고정 또는 동적 버전이라 현재 버전과 비교할 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조회 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「최신 버전 확인」을 누르면 조회합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조회 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SemVer 형식의 태그/릴리스를 찾지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캐시 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>직접</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2: pbxproj 요구 버전 · Package.resolved 를 고치고 xcodebuild -resolvePackageDependencies 를 실행합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2: %3 의 버전을 고쳐 씁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선언 위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>README 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위 프로젝트 줄에서 스킴을 먼저 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 스킴을 먼저 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 외 %2개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원격 SPM · Gradle · 플러그인 %1개의 최신 버전을 조회합니다 (미확인 %2개). %3-클릭하면 캐시를 무시하고 전부 다시 조회합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>최신 버전 조회 %n개가 저장소에 닿지 못했습니다. 인터넷 연결을 확인한 뒤 「최신 버전 확인」으로 다시 조회하세요.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>README 편집</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DependencyLookupError</name>
    <message>
        <source>%1 시간 초과</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>git 명령을 찾을 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 의 주소를 찾지 못했습니다 — 인터넷 연결을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 에 연결하지 못했습니다 — 인터넷 연결을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DependencyRelationsPanel</name>
    <message>
        <source>끌어온 경로 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>딸려오는 라이브러리 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1곳에서 끌어옵니다. 빼거나 버전을 바꾸려면 모든 경로의 부모를 함께 봐야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build.gradle 에 직접 선언했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 경로의 부모 라이브러리를 올리거나 exclude 하면 바뀝니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>딸려오는 라이브러리가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 넣으면 함께 들어오는 라이브러리입니다.</source>
        <extracomment>%1 is the library with its particle: &quot;retrofit 을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DependencyReport</name>
    <message>
        <source>총 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 업체 | 용도 | 최근 변경 | 위치 |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 최신 | 위치 | 비고 |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 위치 | 비고 |</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DependencySidebar</name>
    <message>
        <source>새 버전 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 16KB 미지원 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브 라이브러리 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB 미지원 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ndkVersion 선언 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 외</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>딸려오는 라이브러리 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>직접 의존성별</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DependencyTree</name>
    <message>
        <source>직접</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전이 (depth %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선언 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DependencyTreeRows</name>
    <message>
        <source>(위에서 펼침)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DependencyUpdater</name>
    <message>
        <source>선언 위치가 바뀌어 수정하지 못했습니다 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전을 해석하지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>읽기 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>쓰기 실패: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정규식 오류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정규식 오류: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2곳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선언 위치를 찾지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 수정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (같은 좌표 %1곳 — kapt · kaptTest 처럼 설정만 다른 선언)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DependencyVersionService</name>
    <message>
        <source>알 수 없는 오류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group:artifact 가 비어 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>플러그인 id 가 비어 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원격 저장소 URL 이 아닙니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSH 호스트 키를 확인하지 못했습니다 — 터미널에서 %1 에 한 번 접속해 known_hosts 에 등록한 뒤 다시 확인하세요 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>git ls-remote 의 답이 %1 넘어 끝까지 읽지 않았습니다 — 잘린 태그 목록으로는 최신 버전을 정하지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceInstaller</name>
    <message>
        <source>파일이 없습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 안에서 Payload/*.app 을 찾지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>devicectl 오류: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 실행:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 목록을 %1초 안에 받지 못했습니다. Xcode · 기기 연결을 확인한 뒤 다시 시도하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xcrun devicectl (Xcode 15 이상 필요)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 목록 JSON 이 만들어지지 않았습니다 (exit %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 목록 JSON 형식을 읽지 못했습니다 (exit %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 목록 실패 (exit %1) · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adb devices 가 %1초 동안 응답하지 않아 중단했습니다. USB 연결을 확인하거나 `adb kill-server` 후 다시 시도하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adb devices 실패 (exit %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>에뮬레이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오프라인 (응답 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB 디버깅 허용 안 됨 (기기에서 승인)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB 접근 권한 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용 불가 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>페어링 안 됨 (기기에서 신뢰 허용)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치할 수 없는 기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>페어링됨 · 연결 끊김</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결 안 됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개발자 모드가 꺼져 있습니다. Development · Ad Hoc 빌드는 설정 &gt; 개인정보 보호 및 보안 &gt; 개발자 모드를 켜야 설치됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· IPA 압축 해제: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 압축 해제 실패 (exit %1). 파일이 손상되었는지 확인하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 설치: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 설치 완료: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 폴더에 쓰지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 서명: %1 (alias %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ 키스토어 미지정 · 디버그 키스토어(~/.android/debug.keystore)로 서명합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 키스토어가 없고 ~/.android/debug.keystore 도 없어 서명되지 않은 APK 가 만들어집니다. 설치에 실패하면 키스토어를 지정하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· bundletool build-apks (universal): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>universal.apk 를 .apks 에서 꺼내지 못했습니다 (exit %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 설치: universal.apk → %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (서명되지 않은 APK · 키스토어를 지정하세요)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 설치 완료: %1 (universal APK) → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치할 산출물이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 설치에는 bundletool.jar가 필요합니다 (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 파일을 찾을 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키스토어 파일이 없습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키스토어 키 별칭(alias)을 입력하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키스토어 비밀번호를 입력하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 결과 JSON 을 읽지 못했습니다 (exit %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에서 개발자 모드를 켜세요 (설정 &gt; 개인정보 보호 및 보안 &gt; 개발자 모드)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기를 찾지 못했습니다. USB · Wi-Fi 연결과 페어링(신뢰)을 확인하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>올바른 .app 번들이 아닙니다 (IPA 를 풀어 Payload/*.app 을 설치해야 합니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 잠금을 해제한 뒤 다시 시도하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명을 확인하세요: Development · Ad Hoc 프로파일에 이 기기 UDID 가 포함되어야 합니다 (App Store 서명 빌드는 설치할 수 없습니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기를 찾지 못했습니다 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 기기가 없습니다 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adb install 실패 (exit %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 패키지가 다른 키로 서명되어 설치되어 있습니다. 기기에서 기존 앱을 삭제한 뒤 다시 시도하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 저장 공간이 부족합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에 더 높은 versionCode 가 설치되어 있습니다 (다운그레이드 불가). 기존 앱을 삭제하거나 versionCode 를 올리세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>android:testOnly 로 표시된 APK 라 설치가 거부되었습니다. 테스트 전용 빌드인지 확인하세요 (adb install -t 로만 허용)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 Android 버전이 앱의 minSdk 보다 낮습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 CPU 아키텍처(ABI)에 맞는 네이티브 라이브러리가 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 가 서명되지 않았거나 손상되었습니다. 서명 설정을 확인하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에서 설치가 거부되었습니다 (USB 로 설치 허용을 확인하세요)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 앱 검증에 실패했습니다 (Play 프로텍트 · 검증 설정)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 기기를 읽을 도구(%1)가 없습니다. libimobiledevice-utils 패키지를 설치한 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 기기 목록을 읽지 못했습니다 (exit %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 정보를 읽지 못했습니다 (exit %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기가 이 컴퓨터를 아직 신뢰하지 않습니다. 기기의 잠금을 풀고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 읽으세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. 설치 경로를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2초 동안 응답하지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 가&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 시그널 %2 끝났습니다 (종료 코드 %3) · 도구가 비정상 종료됐거나 외부에서 종료됐습니다</source>
        <extracomment>%1 is the tool and %2 the signal&apos;s number, each with its particle: &quot;adb 가&quot;, &quot;9 로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 의 출력이 %2 KB 를 넘어 읽기를 멈췄습니다. 도구와 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone 과 통신하는 기기 서비스(usbmuxd)가 설치되어 있지 않습니다. 터미널에서 sudo apt-get install usbmuxd 로 설치한 뒤 기기를 다시 연결하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기가 USB 에 연결되어 있지만 기기 서비스(usbmuxd)가 실행 중이 아닙니다. 기기를 뽑았다가 다시 연결하거나 터미널에서 sudo systemctl restart usbmuxd 를 실행한 뒤 다시 읽으세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 기기를 %1초 안에 다 읽지 못했습니다. 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationForm</name>
    <message>
        <source>등록하는 중입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록할 줄이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름을 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDID 를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미 등록됨 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDID 형식이 아닙니다 (40자 · 8자-16자 · Mac UUID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>형식이 맞습니다 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n대 인식</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미 등록된 %n대는 건너뜀</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1번</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDID 없는 줄: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> 외 %n줄</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Apple 에 %n대 등록</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Apple 에 등록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미 %1 등록된 UDID 입니다.</source>
        <extracomment>%1 is the device&apos;s name in brackets with its particle: &quot;「Kim의 iPhone」으로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationPane</name>
    <message>
        <source>Mac 에 연결 → %1에서 기기 선택 → 기기 이름 아래 정보를 눌러 UDID 가 보이면 우클릭 › 복사. Xcode › Window › Devices and Simulators 의 Identifier 도 같습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예: QA iPhone 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>한 줄에 한 대 · 이름과 UDID (탭 · 쉼표로 구분, 순서 무관)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDID 찾는 법</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 기기에서 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록 후 이 기기를 넣을 프로파일 고르기</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>기기 %n대</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>API 키 역할이 Admin 이어야 등록할 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 기기가 없습니다. USB 로 연결하고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기를 USB 로 연결하고 「이 컴퓨터 신뢰」를 누른 뒤 아래 「연결된 기기에서 읽기」로 채우세요. 터미널의 idevice_id -l 이 보여 주는 UDID 를 붙여넣어도 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceUDID</name>
    <message>
        <source>예전 형식 (40자)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25자리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac 하드웨어 UUID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectDependencyTreeView</name>
    <message>
        <source>함께 사용: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 라이브러리에서만</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「이 라이브러리에서만」 딸려오는 라이브러리는 이것을 빼거나 버전을 올리면 함께 바뀝니다. 행을 누르면 상세로 이동합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상세 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>함께 들어오는 라이브러리 %1개 · 다른 직접 의존성과 겹치는 것 %2개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB 미지원인 %1 %2 에서만 들어옵니다 — 이 라이브러리를 올리거나 exclude 해야 해결됩니다.</source>
        <extracomment>%1 is the libraries with their particle: &quot;libfoo.so 는&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DovenrikApp</name>
    <message>
        <source>업데이트 확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지금 쓰는 버전이 최신입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전(%1)을 받았습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명을 확인했습니다. 앱을 종료한 뒤 받은 파일로 설치하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>폴더에서 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Dovenrik 정보</source>
        <translation type="vanished">關於 Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dovenrik 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종료</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>빌드 히스토리</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadSizeEstimate</name>
    <message>
        <source>bundletool 이 제한 시간 안에 끝나지 않았습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool jar 를 찾지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool get-size 결과를 읽지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EcdsaP256</name>
    <message>
        <source>P-256 개인 키를 읽지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ES256 서명을 만들지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpiryBadge</name>
    <message>
        <source>만료 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExplainInfoButton</name>
    <message>
        <source>설명 보기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExplainsModifier</name>
    <message>
        <source>눌러서 설명 보기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFormView</name>
    <message>
        <source>IPA URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manifest URL (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘 57px URL (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘 512px URL (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://cdn.example.com/app/ 또는 …/&lt;파일&gt;.ipa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비우면 IPA 와 같은 폴더의 &lt;파일&gt;.manifest.plist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://…/icon57.png  57×57 PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://…/icon512.png  512×512 PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 생성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 설정, 서명, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스킴 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추가 작업 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 폴더 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트·스킴·출력 폴더를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업을 대기열에 추가했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 프로젝트 · 워크스페이스 또는 폴더 선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 를 둘 폴더 선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Return 으로도 실행할 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Export 가 끝나면 App Store Connect 에 올립니다 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 분석 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>브랜치 전환 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 불러오는 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설정 불러오는 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 %1개 진행 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확인 필요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>준비됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · App Store 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스킴 목록을 읽고 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>브랜치를 바꾸고 프로젝트를 다시 읽습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로필을 읽고 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 ID · 버전을 읽고 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내보낼 수 있습니다 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 생성으로 내보낼 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체 스킴 보기 (%1개 숨김)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기본은 이 프로젝트의 앱(.app)을 빌드하는 스킴만 보입니다. 켜면 프레임워크 · Pods · 앱 확장 스킴까지 보입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스킴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로필 새로고침</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export 방식</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스킴을 선택하면 후보가 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매칭 프로필이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고급 서명 설정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로필 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택 안 됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치된 프로파일이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 프로파일은 %2 Export 에 쓸 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료된 프로파일입니다 (%1). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 프로파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 방식</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 목록을 읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치된 프로필에서 팀을 찾지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · (목록에 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료된 인증서입니다 (%1). 다른 인증서를 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;파일&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dSYM 보관 (%1.dSYMs.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브의 dSYMs 폴더를 IPA 옆에 %1.dSYMs.zip 으로 남깁니다. 크래시 로그를 심볼화할 때 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브는 항상 보관</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.xcarchive 는 서명 결과와 상관없이 %1/&lt;yyyy-MM-dd&gt;/ 에 남아 Xcode Organizer 에서도 보입니다. 서명에 실패하면 작업 대기열 · 히스토리에서 프로파일만 다시 골라 서명할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보관</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 후 산출물 검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 의 서명 · 프로파일 · 버전을 확인해 %1.inspection.json 으로 남깁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업이 끝나면 데스크톱 알림을 보냅니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료 시 파일 관리자에서 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>성공하면 IPA 를 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 후</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA 설치 파일 생성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manifest.plist · install.html · QR 을 IPA 옆에 만들어 설치 링크로 설치합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA 배포</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;파일&gt;.ipa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제목 (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 주소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 버튼 · 변경 사항이 있는 %1.install.html 을 만듭니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 페이지(없으면 설치 링크) QR 코드 %1.qr.png 를 만듭니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드가 끝나면 IPA 를 위 IPA URL 주소에 정확히 그 이름으로 올리고, manifest · install.html 도 같은 폴더에 올리세요. 폴더 주소(/로 끝남)를 쓰면 빌드마다 IPA 파일 이름을 붙입니다. 설치 링크(또는 QR)는 기기의 Safari 에서 열어야 설치됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘 57·512 URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export 후 App Store Connect 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 를 만든 뒤 같은 작업 안에서 업로드합니다. 실패해도 IPA 는 남습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xcodebuild (권장)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xcodebuild 는 아카이브에서 바로 올리고(dSYM 포함), altool 은 만든 IPA 를 올립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 전 검증 (--validate-app, altool만)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 전에 altool --validate-app 으로 먼저 검사합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altool 방식에서만 씁니다. xcodebuild 방식에서는 이 옵션을 넘기지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>방식</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team ID %1 에 맞춰 자동으로 고른 키입니다
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 탭 › 프로파일 다운로드에서 관리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 탭 › 프로파일 다운로드에서 등록 · 관리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1에 유효한 코드 서명 인증서가 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 컴퓨터의 %1에서 코드 서명 인증서를 찾지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>코드 서명 인증서는 macOS 에서만 읽을 수 있습니다. iOS 앱의 빌드와 서명은 Mac 에서 하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 %1개 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.xcarchive 는 Xcode 가 설치된 Mac 에서 빌드할 때 서명 결과와 상관없이 그 Mac 의 Xcode Archives 폴더에 남습니다. 이 컴퓨터에는 Xcode 가 없어 아카이브를 만들지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac 필요</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportNextStepButton</name>
    <message>
        <source>다음: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackClientChooser</name>
    <message>
        <source>어디서 메일을 쓸까요?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackEditorController</name>
    <message>
        <source>작게</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보통</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>크게</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>폭 맞춤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>넣을 이미지를 고르세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>넣기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackFormattingToolbar</name>
    <message>
        <source>굵게 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기울임 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>밑줄 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소선</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>글머리표 목록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번호 목록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 넣기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서식 지우기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 작게</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 크게</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1pt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackMail</name>
    <message>
        <source>이슈 · 버그</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기능 요청</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>무엇을 하려고 했는지, 어떻게 됐는지, 어떻게 됐어야 하는지 적어 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>어떤 상황에서 무엇이 있으면 좋을지 적어 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메일 앱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outlook (회사 · 학교)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기본 메일 앱으로 엽니다. macOS 메일이면 서식 · 이미지까지 그대로 넘어갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기본 메일 앱으로 엽니다. 본문은 글자만 넘어갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[이미지 %1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받는 사람: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제목: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>브라우저에서 받는 사람 · 제목이 채워진 새 메일을 엽니다. 본문은 서식 · 이미지째 복사해 두니 %1 붙여 넣으세요.</source>
        <extracomment>%1 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackMailView</name>
    <message>
        <source>메일 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문의 · 제안 보내기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지난번에 쓰던 내용입니다. 이미 보냈다면 「새로 쓰기」로 비워 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받는 사람</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>한 줄로 요약해 주세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제목</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전 · 운영체제 정보가 본문 아래에 자동으로 붙습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새로 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지금 종류의 제목 · 내용 · 이미지를 비웁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받는 주소 · 제목 · 내용을 서식 · 이미지째 복사합니다 (웹 메일 등 메일 앱 없이 보낼 때)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>본문을 클립보드에 복사합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기본 메일 앱에는 글만 넘어갔습니다. 이미지는 「복사」로 복사해 메일 본문에 붙여 넣어 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메일 앱을 열지 못했습니다. 「복사」로 받는 주소 · 제목 · 내용을 복사해 쓰시는 메일에 붙여 넣어 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받는 주소가 정해지지 않은 빌드입니다. 「복사」 로 내용을 옮겨 보내 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 새 메일 창에 받는 사람 · 제목이 채워져 열립니다. 본문은 서식 · 이미지째 클립보드에 복사해 두니, 창이 열리면 본문 칸을 누르고 %2 붙여 넣으세요.</source>
        <extracomment>%2 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 새 메일 창을 열었습니다. 본문은 클립보드에 복사해 두었으니 본문 칸을 누르고 %2 붙여 넣으세요.</source>
        <extracomment>%2 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷은 %1 붙여 넣거나 끌어다 놓으세요 · 최대 5장. 이미지를 누르면 크기를 바꾸거나 끌어 옮길 수 있습니다.</source>
        <extracomment>%1 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackTextView</name>
    <message>
        <source>이미지는 최대 5장까지 넣을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 파일만 넣을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileInputField</name>
    <message>
        <source>찾아보기…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ForcedRemoval</name>
    <message>
        <source>삭제하지 못했습니다: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormStatusBox</name>
    <message>
        <source>클릭하면 작업 대기열을 엽니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GitService</name>
    <message>
        <source>git 명령을 찾을 수 없습니다. Xcode CLT 또는 Git 이 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 프로젝트에 Git 저장소가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>바꿀 브랜치 이름이 올바르지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Git 명령 실행에 실패했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Git 명령이 제한 시간 안에 끝나지 않아 중단했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoogleOAuthTokenProvider</name>
    <message>
        <source>Mac 의 시계가 실제 시간과 어긋났거나(시스템 설정 &gt; 일반 &gt; 날짜와 시간에서 자동 설정 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google 토큰 발급 실패 (invalid_grant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google 토큰 발급 실패 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google 토큰 엔드포인트 오류 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google 토큰 응답을 해석하지 못했습니다 (access_token 없음).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 컴퓨터의 시계가 실제 시간과 어긋났거나(시스템의 날짜 · 시간 설정에서 자동 맞춤 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoogleServiceAccount</name>
    <message>
        <source>서비스 계정 키 파일을 읽지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정 키 파일이 아닙니다 (type: %1). Google Cloud 콘솔 &gt; 서비스 계정 &gt; 키에서 JSON 키를 만들어 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정 키 파일에 %1 항목이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정 키 파일이 JSON 형식이 아닙니다. Google Cloud 콘솔에서 내려받은 JSON 키 파일을 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GradleRunPanel</name>
    <message>
        <source>선언된 의존성 (build.gradle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 실행 결과 (전이 포함)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle로 전이 의존성 조회</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 실행 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 실행할 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>구성: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryDetailPane</name>
    <message>
        <source>산출물</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사이드카</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추가 파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 요약</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 요약</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 링크</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>결과</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시작</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>소요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>평균 소요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>크기 변화</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>직전 빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>섹션</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 파일이 없습니다 (삭제되었거나 실패한 빌드)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 탭에서 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그 열기 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장된 로그 파일이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 링크 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기록 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>목록에서만 지웁니다 (산출물 · 로그 파일 유지)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그와 함께 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기록과 저장된 전체 로그를 지웁니다 (산출물은 유지)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기록을 지웁니다 (저장된 로그 파일 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (지웠거나 옮김)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 골라 다시 서명…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브는 그대로 두고 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>— (저장된 로그 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>요약</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 대상의 성공 빌드 평균 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (크기가 있는 직전 빌드 대비)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IOSInspectionDetailsView</name>
    <message>
        <source>문구 없음 — App Review 에서 거절될 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 요청 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.plist 의 사용 목적 문구입니다. 앱이 권한을 처음 요청할 때 시스템 팝업에 이 문구가 나옵니다. 이름을 누르면 설명이 나옵니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명에 들어간 앱 권한(기능)입니다. 프로파일의 App ID 에 켜진 기능과 맞아야 설치 · 업로드됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드 모드 %1개</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IOSOTAWriter</name>
    <message>
        <source>IPA 파일만 받습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 파일을 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 정보를 읽는 중입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 ID 를 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 링크 복사됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 IPA 는 App Store 배포 프로파일로 서명돼 기기에 OTA 로 설치되지 않습니다. Ad Hoc · Enterprise · Development 로 서명한 IPA 를 쓰세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만들 때</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IOSVerdict</name>
    <message>
        <source>기기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPAArchiveExporter</name>
    <message>
        <source>폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 를 복사하지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 를 복사하지 못했습니다: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ 자동 서명 Export: App Store Connect API 키로 프로필을 받아옵니다 (-allowProvisioningUpdates)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ 자동 서명 Export: Xcode 계정으로 프로필을 받아옵니다 (-allowProvisioningUpdates)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브를 찾지 못했습니다. 지웠거나 옮겼다면 다시 빌드하세요. (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일을 복사하지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 아카이브 보관 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브를 찾지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 시각의 아카이브 이름을 모두 썼습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 빌드 파일 정리 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 파일 정리: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ dSYMs 폴더가 비어 있어 압축하지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ dSYM 압축 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 ID 를 프로파일 기준으로 맞춤: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export 프로필 매핑: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Export 프로필 매핑이 비어 있습니다. 프로필을 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Export 에 맞지 않는 프로파일이 선택돼 있습니다: %2. 서명 패널에서 프로파일을 다시 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExportOptions.plist 를 만들지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExportOptions.plist 를 쓰지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExportOptions manifest: OTA 주소 포함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ OTA 건너뜀: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 빌드에는 OTA 설치 파일을 쓰는 기능이 연결되어 있지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ OTA 파일 생성 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ App Store 방식은 OTA 설치 파일을 만들지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ App Store 업로드 건너뜀: API 키가 선택되지 않았습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ OTA manifest %1: 아카이브 값 %2 씁니다 (요청 값 %3 다름)</source>
        <extracomment>%2 and %3 are values with their particles: &quot;1.2 를&quot;, &quot;1.3 과&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPABuildError</name>
    <message>
        <source>export 폴더에서 IPA 를 찾지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xcodebuild %1 실패 (exit %2). 로그를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>결과 해석 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPABuildPhase</name>
    <message>
        <source>대기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기열</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export IPA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 수집</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPACleanupController</name>
    <message>
        <source>검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>휴지통으로 이동</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA/APK %1개와 동반 파일 %2개 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
동반 파일 종류: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
비게 되는 앱_버전 폴더도 함께 정리합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 산출물을 휴지통으로 옮길까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 찌꺼기를 휴지통으로 옮길까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DerivedData 를 휴지통으로 옮길까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 가 다음 빌드에서 다시 만듭니다. 첫 빌드가 오래 걸립니다.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Xcode 를 닫은 상태에서 지우는 것이 안전합니다.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

⚠️ Archives 를 지우면 Organizer 의 아카이브와 dSYM 이 사라집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 Xcode 폴더를 휴지통으로 옮길까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 · %2. 다음 빌드·설치 때 다시 만들어집니다 (node_modules · Pods 는 다시 받아야 합니다).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
저장 폴더를 품은 폴더는 제외합니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 프로젝트 캐시를 휴지통으로 옮길까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 아카이브를 휴지통으로 옮길까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 · %2. Organizer 에서 사라지고 dSYM 도 함께 없어집니다.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터를 삭제할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>휴지통이 없는 볼륨입니다. 바로 삭제할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다음 %1개는 휴지통을 쓸 수 없는 볼륨에 있어 옮기지 않고 그대로 두었습니다. 삭제하면 되돌릴 수 없습니다.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완전히 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마지막 정리: 오늘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마지막 정리: %1일 전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정리한 기록이 없습니다 · Xcode 폴더 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정리한 지 %1일 지났습니다 · Xcode 폴더 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 저장 폴더를 지정하면 산출물을 표시합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 폴더: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 실행 중인 작업이 쓰는 폴더라 지우지 않았습니다 — 작업이 끝난 뒤 다시 시도하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 삭제 실패: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 보호된 폴더라 %1개는 건너뛰었습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %1개는 그대로 두었습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 선택한 항목이 이미 없습니다 — 목록을 다시 읽습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ %1개는 이미 없어 건너뛰었습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 산출물 %1개와 동반 파일 %2개를 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 빈 폴더 %1개 정리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 빌드 폴더 %1개를 %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 프로젝트 캐시 %1개를 %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 아카이브 %1개를 %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Xcode 폴더 %1개를 %2 (%3): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 시뮬레이터 삭제 실패: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 사용 불가 시뮬레이터 삭제 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build/Dovenrik (비어 있음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DerivedData (전체)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 프로젝트의 빌드 중간 산출물 · 인덱스. 다음 빌드에서 다시 만듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode Organizer 의 .xcarchive. 지우면 Organizer 에서 사라지고 dSYM 도 함께 없어집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결했던 iOS 버전별 디버그 심볼. 기기를 다시 연결하면 필요한 것만 복사됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watchOS 기기 심볼.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tvOS 기기 심볼.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xcodebuild 가 남긴 산출물.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미리보기 캐시.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시뮬레이터 캐시 (시뮬레이터 기기 데이터는 포함하지 않음).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터. 여기서 지우지 말고 아래 「사용 불가 시뮬레이터 삭제」나 Xcode › Devices 를 쓰세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 캐시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 앱 캐시 (~/Library/Caches/com.apple.dt.Xcode).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwiftPM 캐시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swift Package 저장소 캐시. 지우면 다음 resolve 때 다시 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CocoaPods 캐시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pod install 이 내려받은 스펙·소스 캐시. 다음 pod install 때 다시 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CocoaPods 스펙 저장소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~/.cocoapods/repos 의 스펙 저장소 clone. 다음 pod install/repo update 때 다시 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carthage 캐시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carthage 가 내려받은 의존성 캐시. 다음 carthage update 때 다시 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>npm 캐시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>npm 패키지 캐시 (~/.npm/_cacache). 다음 npm install 때 다시 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yarn 캐시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pub 캐시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dart/Flutter 패키지 캐시 (~/.pub-cache). 다음 flutter pub get 때 다시 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android Studio 캐시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 캐시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>용량만 표시합니다. 정리는 Android › 앱 빌드 › 도구 › Gradle 의 「캐시 휴지통으로」에서 하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시간 초과 (%1초) — %2 종료했습니다</source>
        <extracomment>%2 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 목록을 읽은 뒤 경로가 링크로 바뀌어 %1개는 건너뛰었습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xcrun simctl delete unavailable 을 실행합니다. 런타임이 설치되지 않은(사용 불가) %1 지웁니다. 휴지통을 거치지 않고 바로 삭제됩니다.</source>
        <extracomment>%1 is what is deleted, with its particle: &quot;시뮬레이터 기기 데이터 3개를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

⚠️ Archives 를 지우면 그 안의 아카이브와 dSYM 이 사라집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 · %2. 아카이브 안의 dSYM 도 함께 없어집니다.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yarn 패키지 캐시 (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android Studio 인덱스·캐시 (%1, 가장 최신 버전).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPACleanupView</name>
    <message>
        <source>동반 파일: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>폴더</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>생성일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 폴더에 IPA · APK · AAB 가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 폴더가 지정되지 않았습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택 %1개 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택 항목 휴지통으로</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 중에는 정리할 수 없습니다 (이 프로젝트 또는 저장 폴더에 쓰는 빌드)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 산출물과 동반 파일(.txt, dSYM, OTA, QR …)을 휴지통으로 옮깁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체 선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>폴더별 최신 1개만 남기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 가장 최근 것만 남기고 선택합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>폴더별 최신 3개만 남기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 최근 3개만 남기고 선택합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30일 이전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소·강제 종료로 남은 build/Dovenrik 작업 폴더</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~/Library/Developer/Xcode/DerivedData 의 이 프로젝트 폴더</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정리할 항목이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>휴지통으로</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 정리할 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>합계 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>현재 프로젝트 폴더와 추가한 루트 아래(4단계까지)에서 build · .gradle · node_modules · Pods · .build · DerivedData · .dart_tool · .cxx · dist · .next · .expo 폴더를 찾습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>현재 프로젝트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제거</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 루트를 목록에서 뺍니다 (폴더는 지우지 않습니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>루트 추가…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캐시 폴더를 찾을 프로젝트 루트(여러 프로젝트를 담은 상위 폴더도 가능)를 추가합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>찾는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>찾은 캐시 폴더가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트를 선택하거나 루트를 추가하면 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 폴더 포함 · 선택 불가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA · APK 저장 폴더가 이 폴더 안에 있어 캐시로 지울 수 없습니다 (산출물과 dSYM · mapping 은 다시 만들 수 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 선택 %1개 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 폴더의 프로젝트를 빌드 중이라 정리할 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 캐시 폴더를 휴지통으로 옮깁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode Archives 폴더에서 이 앱(Bundle ID)의 .xcarchive 를 찾습니다. 앱 빌드 탭에서 프로젝트를 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode Archives 폴더의 %1 아카이브입니다. 지우면 Organizer 에서도 사라지고 dSYM 도 함께 없어집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organizer 는 이 폴더의 아카이브를 보여 줍니다 — Xcode 의 Window › Organizer › Archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 메뉴 막대의 Window › Organizer 를 열고 Archives 탭을 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archives 폴더 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다. Xcode 를 열지는 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱의 아카이브가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 중에는 정리할 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 .xcarchive 를 휴지통으로 옮깁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>용량 계산 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정리 가능 %1 · 전체 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정리 가능: 체크할 수 있는 폴더의 합 · 전체: 용량만 표시하는 Gradle 캐시 · 시뮬레이터 기기 포함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 는 Organizer 의 아카이브라 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 선택과 무관하게 항상 조회됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>여기서는 지울 수 없습니다 (용량만 표시)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 항목</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>용량만</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 중에는 실행할 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xcrun simctl delete unavailable — 런타임이 사라진 시뮬레이터 기기 데이터를 지웁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확인 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용 불가 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 폴더를 휴지통으로 옮깁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캐시 폴더(build · node_modules · Pods …)를 찾을 프로젝트 루트를 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그대로 두기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>폴더를 살펴보는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 정리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 폴더 %1 · 정리를 권장합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>생성된 IPA · APK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 빌드 찌꺼기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 캐시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱의 아카이브</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 기본 폴더</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 실행한 작업이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>삭제한 파일은 동반 파일과 함께 휴지통으로 이동합니다. 행을 클릭하거나 %1 여러 개를 고를 수 있습니다.</source>
        <extracomment>%1 is the modifier keys with their particle: &quot;Ctrl·Shift 로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode Archives 폴더의 %1 아카이브입니다. 지우면 아카이브 안의 dSYM 도 함께 없어집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 폴더의 아카이브는 Mac 의 Xcode 에서 Organizer 로 봅니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 에는 빌드한 아카이브가 있으니 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 선택과 무관하게 항상 조회됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPAExportMethod</name>
    <message>
        <source>Enterprise (사내 배포)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPAFormController</name>
    <message>
        <source>프로젝트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 · Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 옵션</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 정보 · 저장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트·스킴·출력 폴더를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 설정을 읽는 중입니다. 끝나면 다시 누르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 프로젝트를 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스킴을 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>구성(Configuration)을 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 폴더를 지정하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 정보를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team ID 를 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서를 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ 프로파일 만료 D-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ 인증서 만료 D-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 키 확인 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.xcarchive 는 저장 폴더가 아니라 Xcode Archives 폴더(날짜별)로 옮겨 Organizer 에 남깁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export 뒤 App Store Connect 에 업로드합니다 (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 미상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keyID 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.p8 파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — issuer ID · key ID · .p8 파일을 확인하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록된 키가 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect API 키를 프로파일 탭 › 프로파일 다운로드에서 등록하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.xcworkspace / .xcodeproj 를 찾지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출력 폴더: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>브랜치를 바꾸지 못했습니다. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오늘 만료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료 %1일 남음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (%3). 미리 갱신하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 만료됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 만료 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메인 앱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없습니다. 수동 서명(확장 프로파일 지정 포함)은 메인 앱 프로파일이 있어야 하니 프로파일 탭에서 새로 받으세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없어 자동 서명으로 내보냅니다. 서명 방식이 Automatic 이거나 App Store 업로드 API 키가 있으면 Export 가 프로파일을 받아오고, 아니면 프로파일 탭에서 새로 받으세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없어 비워 둡니다. 앱에 들어 있는 확장이면 프로파일 탭에서 새로 받으세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료된 프로파일밖에 없어 비워 둡니다. 앱에 들어 있는 확장이면 Export 가 실패하니 프로파일 탭에서 새로 받으세요 (지운 확장 · 다른 앱의 프로파일이면 무시해도 됩니다).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 프로파일이 만료되었습니다 (%2). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2 없습니다</source>
        <extracomment>%2 is what is missing with its particle: &quot;key ID, .p8 파일이&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 %1 의 키가 없습니다 (선택된 키 %2 팀 %3)</source>
        <extracomment>%2 is the key&apos;s ID with its particle: &quot;ABC123 은&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택된 API 키 %1 팀 %2 의 키라 팀 %3 앱을 올릴 수 없습니다. 프로파일 탭 › 프로파일 다운로드에서 팀 %4 의 키를 등록하세요.</source>
        <extracomment>%1 is the key&apos;s ID with its particle: &quot;ABC123 은&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스킴의 Archive 구성 %1 프로젝트에 없습니다. 만들 구성을 직접 선택하세요.</source>
        <extracomment>%1 is the configuration in brackets with its particle: &quot;「Release」 가&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스킴을 그대로 쓰면 기본 구성 %1 만들어집니다.</source>
        <extracomment>%1 is the configuration in brackets with its particle: &quot;「Release」 로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>브랜치를 %1 바꿨습니다.</source>
        <extracomment>%1 is the branch with its particle: &quot;main 으로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택하지 않아도 Export 가 맞는 프로파일 %1 넣습니다.</source>
        <extracomment>%1 is the profile&apos;s name with its particle: &quot;App Store 프로파일을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 프로파일이라 %3 Export 에 쓸 수 없습니다. 맞는 프로파일을 선택하세요.</source>
        <extracomment>%1 is the profile&apos;s name with its particle: &quot;App Store 프로파일은&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서 %1 만료되었습니다 (%2). 다른 인증서를 선택하세요.</source>
        <extracomment>%1 is the certificate&apos;s name with its particle: &quot;Apple Distribution: Example (TEAM1) 이&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 는 Xcode 가 설치된 Mac 에서만 만들어집니다. 그 Mac 에서 빌드하면 .xcarchive 는 그 Mac 의 Xcode Archives 폴더(날짜별)에 남습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPAJob</name>
    <message>
        <source>대기 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 파일 이름으로 나중에 만든 산출물이 이 작업의 파일을 덮어써서 이 작업의 빌드가 아닙니다. 이 빌드를 쓰려면 다시 빌드하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 산출물을 다시 빌드하는 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 산출물을 다시 빌드할 작업이 대기 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 다시 켜기 전에 끝난 작업입니다. 「로그 복사」는 저장된 전체 로그를 복사합니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPAJobQueue</name>
    <message>
        <source>대기열에 추가됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기열에 추가 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏹ 취소 요청…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기 중 취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 링크 복사됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원본 출력 복사됨</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPAProjectInspector</name>
    <message>
        <source>xcodebuild %1 실패 (exit %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPAProvisioningProfile</name>
    <message>
        <source>⚠ 만료됨 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스템</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPASigningStore</name>
    <message>
        <source>프로파일 파일을 읽지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 설치 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일을 찾지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 파일을 지우지 못했습니다: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPASigningStyle</name>
    <message>
        <source>프로젝트 설정 사용 (권장)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (Xcode 관리)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual (인증서·프로필 지정)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPAToolPaths</name>
    <message>
        <source>%1 찾지 못했습니다 (%2). iOS 빌드와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFit</name>
    <message>
        <source>이미지가 작아 %1 키워야 합니다. 흐려질 수 있어 보고 나서 맞춥니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지를 읽지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 이미지를 맞추지 못했습니다. 다른 파일로 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>투명 채널을 뗌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 로 바꿈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 저장해 용량을 줄임</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 규격(%3)과 비율이 다릅니다.</source>
        <extracomment>%1 is the picture&apos;s size with its particle: &quot;1000×1000 은&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 정사각형이어야 합니다 (지금 %2).</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 긴 변이 짧은 변의 %2배까지입니다 (지금 %3).</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;TV 배너는&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 짧은 변이 %2px 이상이어야 합니다. %3 키우면 흐려질 수 있어 보고 나서 맞춥니다.</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 맞춘 뒤에도 %2 넘습니다. 더 단순한 이미지를 고르세요.</source>
        <extracomment>%2 is the size limit with its particle: &quot;8 MB 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>투명한 부분이 있습니다. %1 투명을 받지 않아 배경색으로 채웁니다.</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFitBatch</name>
    <message>
        <source>%1: 작업 폴더를 만들지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 파일을 복사하지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>여백 채움</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>잘라냄</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFitCanvas</name>
    <message>
        <source>끌어서 보일 곳을 옮깁니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFitSheet</name>
    <message>
        <source>채우기 (잘라내기)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>맞추기 (여백)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가장자리 색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>흰색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>직접</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>투명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 키워서 흐려질 수 있습니다. 더 큰 원본이 있으면 그것을 쓰세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone 화면을 iPad 크기로 맞춘 스크린샷은 심사에서 거절된 사례가 많습니다(가이드라인 2.3.3). iPad 에서 찍은 화면을 쓰는 것이 안전합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>크기 맞추기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만들 크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>맞추는 방법</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확대</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배경색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>색 고르기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고른 원본은 그대로 두고, 맞춘 사본을 담습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>남은 %1장도 같은 설정으로</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>창에서 맞출 남은 장을 담지 않습니다 (이미 맞춘 장은 담습니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 장 건너뛰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>맞춰서 담기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원본</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만들 것</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배율</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 만듭니다 — 틀 밖은 잘려 나갑니다</source>
        <extracomment>%1 is the size with its particle: &quot;1024×500 으로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportMenuLabel</name>
    <message>
        <source>다른 언어에서 가져오기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InspectionExplanationView</name>
    <message>
        <source>이 산출물</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InspectionGroup</name>
    <message>
        <source>프로파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인정보 · 추적</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>구성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 보안 설정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS %1 이상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 이상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스킴 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 요청 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추적 예</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추적 아니오</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수집 데이터 %1종</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 공개 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프레임워크 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 확장 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지원</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB 지원</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 · 스토어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 · 프로파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 · 보안</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 · 개인정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 · 구성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InspectionGroupsLayout</name>
    <message>
        <source>밑줄 친 항목 이름을 누르면 자세한 설명이 나옵니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IsoDate</name>
    <message>
        <source>ISO 8601 날짜가 아닙니다: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JVMHint</name>
    <message>
        <source>컴파일 target %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobBuildRunner</name>
    <message>
        <source>Archive 진행 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>── IPA 빌드 시작 %1 ──</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스킴: %1 · 구성: %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 빌드 시작 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive 준비 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 폴더가 비었거나 절대 경로가 아니라 빌드 폴더를 만들 수 없습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export 선택: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 컴퓨터에서는 iOS 빌드 도구를 쓸 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 빌드 준비 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>── %1 빌드 시작 %2 ──</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모듈: %1 · 변형: %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명: 프로젝트 signingConfigs 사용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 빌드 시작 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 준비 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 빌드 엔진을 쓸 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>── 실패 %1 ──</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏹ 사용자가 빌드를 취소했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 종류와 빌드 결과가 맞지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ %1 생성: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>── 완료 %1 ──</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏹ 프로그램을 종료해 빌드를 취소했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobDeviceLists</name>
    <message>
        <source>기기 설치 도구를 쓸 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 목록을 %1초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobHistoryWriter</name>
    <message>
        <source>⚠️ 이력 로그 저장 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… (로그가 %1 넘어 나머지 출력은 이력에 남기지 않았습니다)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobInspectionRunner</name>
    <message>
        <source>검사: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 검사가 %1초 안에 끝나지 않아 중단했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 검사 도구를 쓸 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사할 수 있는 산출물이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 검사 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobInstallRunner</name>
    <message>
        <source>설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. 설치 경로를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;bundletool.jar (…) 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobPostProcessing</name>
    <message>
        <source>… (로그가 길어 앞부분이 생략됐습니다 · 마지막 %1자만 남아 있습니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ App Store 업로드 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play · 업로드 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play %1 · 업로드 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 업로드 건너뜀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 업로드 건너뜀 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 실패 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 검사 결과 저장 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versionCode 불일치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versionName 불일치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ %1하지 않았습니다: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ %1 업로드 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ %1 업로드 건너뜀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏹ 취소됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치할 산출물이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 파일을 찾을 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(로그 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

── 요약 ──
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 수집…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 완료 · 산출물 검색 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 업로드…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 중 · %1 · JDK %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive 완료 · IPA Export 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 업로드…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive 진행 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 업로드 건너뜀 · API 키 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 업로드 실패 · API 키 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ App Store API 키가 없습니다 · 프로파일 탭 › 프로파일 다운로드에서 팀 키를 추가하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ altool 새 엔진의 앱 조회 오류라 옛 엔진(--use-old-altool)으로 한 번 더 올립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드: App Store 업로드 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드: Google Play 업로드 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 설치 실패: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏹ 설치를 취소했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 도구가 예기치 않게 중단됐습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 배포용으로 서명한 IPA 는 기기에 직접 설치할 수 없습니다 (Development · Ad Hoc · Enterprise 빌드를 쓰세요)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ 프로젝트 build.gradle 이 버전을 직접 정해 주입한 값(-Pandroid.injected.version.*)이 반영되지 않았습니다 · 파일 이름 · 사이드카는 폼 값 기준입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 산출물의 검사 · 설치 · 업로드가 끝나면 시작합니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobQueueFormat</name>
    <message>
        <source>검사 결과가 없습니다. 「검사」로 서명 · 버전 · 권한을 확인할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 후 검사가 꺼져 있습니다. 「검사」로 지금 확인할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 검사 실패 · %1 (아래는 이전 검사 결과)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실행 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → 진행 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 시작</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2 · 소요 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>끝난 작업을 목록에서 지웁니다 (설치 · 업로드 중인 작업은 남깁니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>끝난 작업을 목록에서 지웁니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 · 업로드 중인 작업은 지우지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>끝난 작업이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초안</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>중단</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에 IPA 를 업로드합니다 (altool · 팀 API 키)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 AAB 를 업로드합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play %1 트랙에 AAB 를 업로드합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 안 함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브 심볼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 페이지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 결과</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메타데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에 설치하는 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 가능 여부를 확인하는 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 기기에 설치합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에서 USB 디버깅 허용 창을 승인한 뒤 새로고침하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB 케이블을 다시 연결하거나 adb 를 다시 시작한 뒤 새로고침하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기를 다시 연결한 뒤 새로고침하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 잠금을 풀고 「이 컴퓨터를 신뢰」를 허용한 뒤 새로고침하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 잠금을 풀고 USB 로 다시 연결한 뒤 새로고침하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB 디버깅을 켠 기기를 연결하고 기기에서 디버깅을 허용하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 17 이상 기기를 USB 로 연결하고 「이 컴퓨터를 신뢰」를 허용하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 는 bundletool 로 universal APK 를 만들어 디버그 키스토어로 서명한 뒤 설치합니다. 서명이 다른 앱이 이미 있으면 먼저 지워야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobQueueInspectionCard</name>
    <message>
        <source>산출물 검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사가 진행 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원본 출력 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사할 도구 원문이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 실패 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원인을 고친 뒤 「다시 검사」로 확인할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 · 버전 · 권한을 확인하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 시각 %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물의 서명 · 버전 · 권한을 다시 확인하고 %1 새로 씁니다</source>
        <extracomment>%1 is the file with its particle: &quot;inspection.json 을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 도구 원문(%1)을 복사합니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobQueueInstallPanel</name>
    <message>
        <source>설치 가능 여부를 확인하는 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치할 기기를 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 에 설치합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업이 대기열에서 사라졌습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에 설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 기기 목록을 다시 읽습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 기기가 모두 설치할 수 없는 상태입니다. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 목록을 불러오는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용 가능한 기기 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기를 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 중에는 기기를 바꿀 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치할 기기를 고르세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 실패 · 로그를 확인하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobQueueRowDelegate</name>
    <message>
        <source>%1 · 업로드 실패</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobQueueSuccessBox</name>
    <message>
        <source>빌드 성공</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 성공 · 파일 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 탭에서 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR 이미지 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA 설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 링크 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>진행 중인 %1 업로드를 취소합니다 (기기 설치는 계속됩니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에 설치…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 로그</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마지막 설치 로그를 봅니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물과 함께 남긴 파일을 모두 %1에서 선택합니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobQueueView</name>
    <message>
        <source>작업 대기열</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>끝난 작업 지우기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>성공</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실행 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA / APK 생성을 시작하면
여기에 작업이 쌓입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>진행 상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전 프로젝트값</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기열 추가 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시작 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종료 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상세 로그는 「로그 복사」로 확인할 수 있습니다. 끝난 작업의 전체 로그는 히스토리 탭에 저장됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 준비 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앞선 작업이 끝나면 시작됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>진행 기록이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>에러 로그 전체 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브가 없습니다 (지웠거나 옮김)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일을 바꿔 다시 서명하는 중입니다…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 서명 취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브는 끝났고 서명(Export)에서 멈췄습니다. 프로파일만 다시 골라 서명하면 아카이브부터 다시 하지 않아도 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 골라 다시 서명…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브 안의 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobResignRunner</name>
    <message>
        <source>아카이브가 없습니다. 지웠거나 옮겼다면 다시 빌드하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 IPA 를 만들 작업이 실행 · 대기 중입니다. 그 작업이 끝난 뒤 다시 서명하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 서명 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>── 다시 서명 %1 ──</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export 선택: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브로 다시 서명 · 프로파일 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ IPA 생성 (다시 서명): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 다시 서명 완료 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 서명 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 다시 서명 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏹ 다시 서명을 취소했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobUploadRunner</name>
    <message>
        <source>업로드</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>JSON 값을 읽지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 &quot;%1&quot; 의 값 형식이 맞지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 &quot;%1&quot; 의 값을 알 수 없습니다: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수 키 %1 없습니다</source>
        <extracomment>%1 is the key in quotes with its particle: &quot;&quot;name&quot; 이&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeySetupCheck</name>
    <message>
        <source>Issuer ID 와 Key ID 를 모두 넣으세요. Issuer ID 는 팀 키 목록 위쪽, Key ID 는 키 줄 옆에 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내려받은 .p8 파일을 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.p8 파일을 읽지 못했거나 올바른 키가 아닙니다. App Store Connect 에서 받은 AuthKey_&lt;Key ID&gt;.p8 를 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 역할이 모자라 앱 목록도 볼 수 없습니다. 「Admin」 또는 「App Manager」 역할로 키를 새로 만드세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 이 이 키를 받아 주지 않습니다. Issuer ID 가 이 키가 있는 팀의 값인지, Key ID 가 파일 이름과 같은지, 개인 키가 아니라 팀 키인지, 키가 폐기되지 않았는지 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증은 됐지만 이 팀에 앱이 아직 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 조회 · 업로드 모두 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 · TestFlight 는 되지만 프로파일 받기에는 「Admin」 역할이 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google 이 이 키를 받아 주지 않습니다. 키가 삭제 · 비활성화되었거나 Mac 시간이 틀렸을 수 있습니다. 서비스 계정 › 「키」 탭에서 확인하고 필요하면 새로 받으세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 키로 Google 인증을 받지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 새로 받아 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 키로 Google 인증을 받지 못했습니다. 키 파일이 서비스 계정 JSON 키가 맞는지 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 점검하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로젝트에서 Google Play Android Developer API 가 꺼져 있습니다. 「API 사용 설정 열기」 에서 켠 뒤 몇 분 기다렸다 다시 점검하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키로 받은 인증이 거절되었습니다. 서비스 계정 키를 새로 받아 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름을 넣으면 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 에서 이 패키지의 앱을 찾지 못했습니다. 앱을 먼저 만들고 첫 AAB 를 직접 올렸는지, 패키지 이름이 맞는지 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 확인된 뒤에 볼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름이 applicationId 와 정확히 같은지 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정(%1)이 이 앱에 권한이 없습니다. Play Console › 「사용자 및 권한」 에 초대하고 이 앱 권한을 주세요. 반영까지 최대 하루 이틀 걸릴 수 있고, 패키지가 다른 개발자 계정의 앱이어도 이렇게 나옵니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름(applicationId)을 넣으면 4 · 5단계까지 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON 키 파일을 읽지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 다시 받아 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 Google Play 작업(업로드 · 스토어 읽기)이 진행 중이라 확인하지 못했습니다. 끝난 뒤 다시 점검하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱의 정보를 읽을 권한이 있습니다. 출시 권한은 실제로 올릴 때 확인됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>올라간 빌드 목록을 읽지 못했습니다. 잠시 뒤 다시 점검하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱은 있지만 아직 올라간 빌드가 없습니다. Play Console 에서 첫 AAB 를 한 번 직접 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeySetupCheckBar</name>
    <message>
        <source>확인됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확인됨 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>점검으로는 알 수 없는 단계입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앞 단계를 먼저 마치면 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결 점검</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록한 키로 Google · Apple 에 실제로 요청해 보고 단계마다 끝났는지 표시합니다. 아무것도 바꾸지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계를 다 따라 했다면 눌러서 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>점검하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1단계 중 %2단계 확인됨</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyVault</name>
    <message>
        <source>서비스 계정 JSON 이 아닙니다 (`type` 이 `service_account` 가 아님).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON 에 `client_email` 이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON 에 `private_key` 가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일 이름에서 Key ID 를 읽지 못했습니다. `AuthKey_&lt;Key ID&gt;.p8` 모양이어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 파일을 읽지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개를 등록했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개는 이미 있어서 건너뛰었습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개를 넣지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록한 키가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1에 보관됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일 위치 사용 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 본문이 %1에 있습니다. 원본 파일을 지우거나 옮겨도 계속 쓸 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원본 파일도 %1에도 없습니다. 백업 파일이 없다면 이 키는 다시 쓸 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1에 없습니다 — 원본 파일을 직접 골라 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 목록을 설정 파일에 저장하지 못해 등록하지 않았습니다. 디스크 공간을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1에 키를 넣지 못해 등록하지 않았습니다. %2 쓸 수 있는지 확인한 뒤 다시 추가하세요.</source>
        <extracomment>%2 is the keyring again, with its particle: &quot;시스템 키링을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 %1 아니라 원본 파일 경로로 읽습니다. 원본을 옮기면 끊어집니다 — %2 옮겨 두세요.</source>
        <extracomment>%1 and %2 are the keyring with its particles: &quot;키링이&quot;, &quot;키링으로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyVaultEntry</name>
    <message>
        <source>App Store Connect (.p8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play (서비스 계정 JSON)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyVaultFolderImportView</name>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key ID %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>폴더에서 키 찾아 등록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 폴더의 **한 단계** 안에서 AuthKey_*.p8 와 서비스 계정 JSON 을 찾습니다. 등록하면 %1에 들어가고, 원본 파일은 그대로 둡니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>폴더를 고르지 않았습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>폴더 고르기…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 폴더에서 찾은 키가 없습니다. `AuthKey_&lt;Key ID&gt;.p8` 와 `type` 이 `service_account` 인 JSON 을 찾아 봅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issuer ID (.p8 공통)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미 등록된 키의 Issuer ID 로 채워 뒀습니다. 값이 다르면 고치세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미 있는 키를 덮어쓴다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>찾은 키 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>중복 %1개</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyVaultManagerView</name>
    <message>
        <source>서비스 계정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일에서 추가…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>폴더에서 찾아 등록…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백업 내보내기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록된 키가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 파일을 고르면 %1에 넣어 둡니다. 그 뒤에는 원본 파일을 지워도·옮겨도 계속 쓸 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>붙여 둔 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 본문을 %1에 넣어 둡니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원본 파일 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키를 등록했습니다. %1에 넣어 두었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미 같은 키가 등록돼 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비밀 파일을 만들까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백업 파일은 암호화되지 않았습니다. 메일이나 채팅으로 보내지 마세요. 키를 다룰 수 있는 사람이 읽을 수 있는 곳에 보관하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개의 키를 저장했습니다. 이 파일은 암호화되지 않았습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개는 건너뛰었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장할 키를 찾지 못했습니다. 원본 파일만 남은 키는 직접 골라 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 키를 지울까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보관함에서 지웠습니다. 원본 파일은 그대로입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보관함에서 지웠지만 %1에서 키 본문을 지우지 못했습니다. %2 접근을 확인한 뒤 %3에서 직접 지워 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 백업 저장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가져올 서비스 계정 JSON 키 파일을 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 파일을 찾을 폴더를 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 옮기기</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 옮겼습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1 옮기기」 를 눌러 %2에 넣어 두세요.</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 보관함에서 지웁니다. 원본 파일은 건드리지 않습니다. 지운 키는 백업 파일이 없으면 다시 쓸 수 없습니다.</source>
        <extracomment>%1 is the key&apos;s name in brackets with its particle: &quot;「AuthKey」 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 키 추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일이나 폴더에서 키를 추가하거나 백업을 내보냅니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyVaultMaterial</name>
    <message>
        <source>키 본문을 찾지 못했습니다. 원본 파일이 없고 보관함에도 없습니다 — 백업 파일이나 키를 다시 등록하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 파일을 읽지 못했습니다. 다른 앱이 옮겼거나 권한이 없을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1에 접근하지 못했습니다. 잠금 해제 후 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 임시 폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 파일을 쓰지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <source>macOS 키체인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스템 키링</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키체인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키링</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>언어</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>표시 언어를 바꿉니다 (바꾸려면 다시 시작해야 합니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>지금 다시 시작</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>%1 화면으로 바꾸고 앱을 다시 시작합니다. 지금 하던 작업은 그대로 남아 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어를 바꾸려면 다시 시작해야 합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 시작하지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 창을 열지 못해 지금 창을 그대로 둡니다. 바꾼 언어는 다음에 앱을 열 때 적용됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryChips</name>
    <message>
        <source>모든 팀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enterprise 계정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AppStore 계정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 프로파일만 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1일</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryInstalls</name>
    <message>
        <source>프로파일 목록이 닫혀 설치하지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryProjectBar</name>
    <message>
        <source>프로젝트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스킴 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 프로젝트를 고르거나 「찾아보기…」로 고르세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 앱 빌드 설정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JDK 를 찾지 못해 Gradle 조회를 할 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 조회에 쓰는 JDK: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드 프로젝트로</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 프로젝트를 다시 봅니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드와 같음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 프로젝트입니다. 「찾아보기…」로 고르면 라이브러리만 그 프로젝트를 봅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모듈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스킴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swift 패키지를 업데이트할 때 이 스킴으로 resolve 합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 설정으로 업데이트 · Gradle 조회를 합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 폴더 선택</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryProjectController</name>
    <message>
        <source>고른 곳에서 .xcworkspace · .xcodeproj 를 찾지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고른 폴더에서 settings.gradle · gradlew 를 찾지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고른 프로젝트 폴더가 없습니다 (연결되지 않은 볼륨일 수 있습니다): %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>도구 막대 보기</source>
        <translation>顯示工具列</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dovenrik 정보</source>
        <translation>關於 Dovenrik</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>설정…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Dovenrik 종료</source>
        <translation>結束 Dovenrik</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>창 닫기</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>보기</source>
        <translation>顯示方式</translation>
    </message>
    <message>
        <source>텍스트 크게</source>
        <translation>放大文字</translation>
    </message>
    <message>
        <source>텍스트 작게</source>
        <translation>縮小文字</translation>
    </message>
    <message>
        <source>기본 텍스트 크기 (%1)</source>
        <translation>預設文字大小 (%1)</translation>
    </message>
    <message>
        <source>윈도우</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>輔助說明</translation>
    </message>
    <message>
        <source>문의 · 제안 보내기…</source>
        <translation>傳送意見回饋…</translation>
    </message>
    <message>
        <source>파일 관리자를 열지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 컴퓨터에서 폴더를 열어 줄 파일 관리자를 찾지 못했습니다. 경로를 복사해 직접 여세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>경로 복사</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetaCell</name>
    <message>
        <source>— (필수)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NativeLibraryRows</name>
    <message>
        <source>64비트 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 캐시에서 aar/jar 를 찾지 못했습니다 (빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB 페이지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64비트 라이브러리 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지원</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미지원 · Android 15+ 16KB 기기에서 로드되지 않습니다. 16KB 정렬로 빌드된 새 버전으로 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알 수 없음 (Android 노트 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음 (.so 가 들어 있지 않음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewProfileController</name>
    <message>
        <source>%1 에는 %2 프로파일이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 ID 를 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름을 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 이름의 프로파일이 이미 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서를 하나 이상 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기를 하나 이상 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 ID · 인증서 목록을 받지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 포털의 프로파일 목록에서 내려받으세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>포털에 프로파일 %1 만들었지만 설치하지 못했습니다: %2</source>
        <extracomment>%1 is the profile&apos;s name in brackets with its particle: &quot;「App Store」 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewProfileSheet</name>
    <message>
        <source>번들 ID · 인증서를 불러오는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 · 기본</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS · iPadOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tvOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 ID · 이름 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 · 인증서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서 새로고침</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 · 기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모두 선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름, UDID 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비활성 기기는 목록에 나오지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만들었습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료 예상 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만들고 설치하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enterprise 는 Enterprise 계정의 키에서만 만들 수 있습니다. 아니면 Apple 이 거절합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS 에는 Ad Hoc · Enterprise 가 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 플랫폼의 번들 ID 가 없습니다. Apple Developer › Identifiers 에서 먼저 만드세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>와일드카드 · 푸시 등 일부 기능 안 됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 명시적</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 이름의 프로파일이 이미 있습니다. 다른 이름을 쓰거나 기존 것을 「다시 만들기」 하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 ID 와 종류로 자동 제안 · 고칠 수 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가장 최근</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 의 %1에 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 에 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기를 넣지 않는 종류입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 프로파일은 스토어 · TestFlight 업로드용이라 기기 목록이 없습니다. 기기에 바로 설치하려면 Ad Hoc 이나 Development 를 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enterprise 프로파일은 기기 제한 없이 조직 안에 배포합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고쳐서 다시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만들고 설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1 있음」 인증서만 %2 서명할 수 있습니다 (개인 키가 %3에 있음).</source>
        <extracomment>%1 and %2 are this computer with its particles: &quot;이 컴퓨터에&quot;, &quot;이 컴퓨터에서&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1 있음」 인증서만 %2 서명할 수 있습니다 (개인 키가 있음).</source>
        <extracomment>%1 and %2 are this computer with its particles: &quot;이 컴퓨터에&quot;, &quot;이 컴퓨터에서&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Provisioning Profiles 폴더</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터의&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 인증서만 넣을 수 있습니다</source>
        <extracomment>%1 is the kind of profile with its particle: &quot;App Store 는&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서 %1 새로 만든 뒤 「인증서 새로고침」 하세요.</source>
        <extracomment>%1 is the certificate&apos;s name in brackets with its particle: &quot;「Apple Distribution」 을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewsDownload</name>
    <message>
        <source>소식 주소는 https 여야 합니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>소식 서버가 다른 서버로 넘겨 따라가지 않았습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>소식 서버가 %1초 안에 답하지 않았습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>소식 서버의 응답이 올바르지 않습니다 (HTTP %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>소식 문서가 너무 큽니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewsPage</name>
    <message>
        <source>소식</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewsView</name>
    <message>
        <source>새 소식</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기한 지남</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오늘 마감</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dovenrik 업데이트 내역</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개발자 소식</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전마다 바뀐 점입니다. 지금 쓰는 버전은 %1 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple · Google 의 심사 · 정책 소식을 골라 짧게 정리했습니다. 자세한 내용은 원문에서 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받은 시각 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1건</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 소식을 받아 오지 못해 마지막으로 받은 목록을 보여 줍니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>소식을 받아 오지 못했습니다. 인터넷 연결을 확인한 뒤 「새로고침」 을 눌러 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 소식이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지금 버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경 사항 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원문 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기한 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>소식을 받아 올 주소가 정해지지 않은 빌드입니다. 받을 소식이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OTADistribution</name>
    <message>
        <source>파일을 읽을 수 없습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manifest 에 넣을 번들 ID 가 없습니다. 프로젝트 정보를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이전 복사본을 지우지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일을 복사하지 못했습니다: %1 → %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 계산을 시작하지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일을 읽는 중 오류가 났습니다: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소입니다. manifest 에는 IPA 파일 주소(…/&lt;파일&gt;.ipa)가 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manifest 를 만들지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘 57·512 URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드마다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경 사항</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 아이콘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전 %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 링크 QR — 다른 기기 카메라로 스캔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone·iPad 의 Safari 에서 이 페이지를 열고 버튼을 누르세요. 다른 앱의 웹 화면이나 메신저 미리보기에서는 설치가 시작되지 않을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad Hoc 빌드는 이 기기가 프로비저닝 프로파일에 등록돼 있어야 설치됩니다. 설치가 끝나지 않으면 기기 등록 여부를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사내(Enterprise) 빌드는 설치 뒤 앱이 열리지 않으면 설정 › 일반 › VPN 및 기기 관리에서 개발자를 신뢰하세요 (iOS 18 이상은 허용 후 재시동).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>생성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA IPA URL을 https 주소로 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA IPA URL은 https:// 로 시작하는 올바른 주소여야 합니다. iOS 는 http 주소로는 설치하지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manifest URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘 57 URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘 512 URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manifest URL의 호스트(%1)가 IPA 호스트(%2)와 다릅니다. 두 파일 모두 기기에서 열리는지 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manifest URL이 폴더 주소라서 빌드마다 manifest 파일 이름(&lt;파일&gt;.manifest.plist)을 붙여 씁니다. manifest 를 그 폴더에 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소라서 빌드마다 IPA 파일 이름을 붙여 씁니다. 결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA URL이 .ipa 로 끝나지 않습니다. 업로드한 IPA 파일의 정확한 주소인지 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘 57·512 URL이 모두 있어야 Xcode 도 manifest 를 만듭니다. 없으면 Dovenrik 가 만든 manifest 만 사용하고 설치 중 기본 아이콘이 보입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR 코드를 만들지 못해 건너뜁니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 이름의 폴더가 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OTAGeneratorCore</name>
    <message>
        <source>설치 파일을 만드는 중입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 파일을 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 페이지 주소 복사됨</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OTAGeneratorPage</name>
    <message>
        <source>앱 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경 사항 (선택 · 한 줄에 하나, install.html에 표시)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 주소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>install.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR 코드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OTAGeneratorView</name>
    <message>
        <source>OTA 배포 파일 생성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad Hoc · Enterprise · Development로 서명한 IPA로 manifest.plist · install.html · QR 코드를 만들어 IPA 옆 「&lt;IPA 이름&gt;_OTA」 폴더에 IPA와 함께 둡니다. 폴더째 https 서버에 올리면 기기의 Safari에서 설치할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 파일을 끌어다 놓으세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 정보는 IPA에서 자동으로 읽습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 선택…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 IPA…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 정보를 읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA에서 읽음 · 고칠 수 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비우면 IPA 파일 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://files.example.com/app/ 또는 …/&lt;파일&gt;.ipa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비우면 IPA와 같은 폴더</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://… 57×57 PNG (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://… 512×512 PNG (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조직 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제목</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘 57 URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘 512 URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manifest는 항상 만듭니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA 설치 파일을 만들 IPA 를 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA (*.ipa *.IPA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;파일&gt;.ipa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라로 찍으면 Safari에서 설치 페이지가 열립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라로 찍으면 설치 링크가 열립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 페이지 주소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 링크</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서버에 올릴 파일 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA와 같은 폴더</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 옆 「&lt;IPA 이름&gt;_OTA」 폴더에 IPA와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OTAMakeRow</name>
    <message>
        <source>설치 파일 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만드는 중…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OTAResolvedURLLabel</name>
    <message>
        <source>설치 파일 주소 복사</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OTAResultPanel</name>
    <message>
        <source>결과</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 파일을 만들면 QR 코드와 설치 주소가 여기에 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 파일을 만들었습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>주소 복사</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>알 수 없는 오류</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFolderCleanup</name>
    <message>
        <source>산출물 폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 폴더를 만들지 못했습니다: %1 (폴더 자리에 파일이 있습니다: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빈 산출물 폴더 정리: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputPanel</name>
    <message>
        <source>저장 폴더</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일명 규칙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS · Android 공통 고정 규칙입니다. 작업명은 프로젝트 폴더 이름을 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>생성 구조</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 둘 폴더…</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutsideFile</name>
    <message>
        <source>%1 읽지 못했습니다: 일반 파일이 아니거나 읽을 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 보다 커서 읽지 않았습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 UTF-8 텍스트가 아니어서 읽지 않았습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformPickerView</name>
    <message>
        <source>서명 · 프로파일 · 산출물 검사 · OTA 배포</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모듈 · Flavor · JDK · 산출물 검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 프로젝트 → IPA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 프로젝트 → APK / AAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드 · 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 · 산출물 검사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA 배포 · 히스토리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK · AAB 내보내기 · 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flavor 매트릭스 · 빌드 환경</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 검사 · 히스토리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시작</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업할 플랫폼을 선택하세요. 배포 정보와 파일명·폴더 구조는 두 플랫폼이 같은 방식으로 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기열에 실행 %1 · 대기 %2 작업이 있습니다. 플랫폼을 바꿔도 계속 진행됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformSwitcher</name>
    <message>
        <source>소식</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Apple · Google 소식과 Dovenrik 업데이트 내역</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>현재 %1 화면</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 화면으로 전환</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>Finder에서 보기</source>
        <translation>在 Finder 中顯示</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>파일 관리자</source>
        <translation>檔案管理員</translation>
    </message>
    <message>
        <source>이 Mac</source>
        <translation>這台 Mac</translation>
    </message>
    <message>
        <source>이 컴퓨터</source>
        <translation>這台電腦</translation>
    </message>
    <message>
        <source>brew install gradle 로 설치하세요</source>
        <translation>請用 brew install gradle 安裝</translation>
    </message>
    <message>
        <source>gradle.org 에서 내려받아 PATH 에 두세요</source>
        <translation>請從 gradle.org 下載並放入 PATH</translation>
    </message>
    <message>
        <source>이 Mac 에</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 컴퓨터에</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 Mac 에만</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 컴퓨터에만</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 Mac 에서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 컴퓨터에서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 Mac 의</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 컴퓨터의</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 가 설치된 Mac 이 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayAPI</name>
    <message>
        <source>아직 게시되지 않은 앱은 draft 상태의 릴리스만 만들 수 있습니다. 출시 상태를 ‘초안 (draft)’으로 바꿔 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미 사용된 versionCode 입니다. 모듈의 versionCode 를 올려 다시 빌드한 뒤 업로드하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 업로드에는 Play 앱 서명(Play App Signing) 등록이 필요합니다. Play Console &gt; 앱 무결성에서 등록하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 가 업로드 키로 서명되지 않았습니다. Play Console 에 등록된 업로드 인증서와 서명 키스토어를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그 키로 서명된 AAB 입니다. 출시용 키스토어로 서명한 빌드를 업로드하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>편집 세션이 무효화되었습니다 (다른 사용자의 커밋 또는 Play Console 변경). 잠시 후 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙 이름을 확인하세요. 오류 메시지에 사용 가능한 트랙이 나열됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changesNotSentForReview 를 true·false 로 모두 커밋해 봤지만 받아들여지지 않았습니다. Play Console 에서 앱의 검토 상태(거부된 업데이트·검토 중인 변경 사항)를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지를 Play Console 에서 찾을 수 없습니다. 앱을 먼저 만들고 Play Console 에서 최소 1회 수동으로 AAB 를 업로드해야 API 업로드가 가능합니다. 패키지 이름도 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정을 Play Console &gt; 사용자 및 권한에 초대해 이 앱의 출시 권한(테스트 트랙/프로덕션)을 주고, Cloud 프로젝트에서 Google Play Android Developer API 를 사용 설정했는지 확인하세요. 새 권한은 반영까지 최대 24~48시간 걸릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>편집 세션을 찾을 수 없습니다 (만료되었거나 다른 편집·Play Console 변경으로 무효화됨). 처음부터 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>요청한 항목(업로드 세션 등)을 찾을 수 없습니다. 세션이 만료되었을 수 있으니 처음부터 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>액세스 토큰이 만료되었거나 유효하지 않습니다. 서비스 계정 키를 확인하고 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>편집 세션이 다른 작업으로 무효화되었습니다. 다시 읽은 뒤 고친 내용을 적용하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 작업을 마치지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 에서 적용하지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 편집 세션이 만료되었습니다 (만료 %1). 처음부터 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 Play 작업이 편집 세션을 쓰는 중입니다. 끝난 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 트랙을 찾지 못했습니다. Play Console 에서 트랙 이름을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 트랙을 찾지 못했습니다. Play 에 있는 트랙 중에서 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 작업을 취소했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 가 이 앱의 변경은 바로 검토로 보내므로, 검토에 보내지 않는 커밋은 받지 않습니다. Play 설정의 「심사 자동 제출 안 함」 을 끄고 다시 하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 가 지금은 검토로 자동으로 보내지 않습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 받지 않았습니다. 값의 형식과 글자 수를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱에 대한 권한이 없습니다. Play Console 의 사용자 및 권한에서 서비스 계정을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>요청한 항목을 Play 에서 찾을 수 없습니다. 패키지 이름과 편집 세션을 다시 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 서버에 문제가 있습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 가 이 작업을 거절했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 커밋 결과를 확인하지 못했습니다. 반영되었을 수 있으니 Play Console 에서 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 응답이 늦습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인터넷에 연결할 수 없습니다. 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네트워크 오류가 발생했습니다. 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google 계정 인증에 실패했습니다. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google 계정 인증에 실패했습니다. 서비스 계정 키를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2: %3 / %4 자로 한도를 넘었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변은 %1자까지 쓸 수 있습니다 (지금 %2자).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>편집에 보낸 언어: %1 · 실패: %2 · 커밋하지 않아 Google Play 에는 아무것도 반영되지 않았습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2: 새 순서에 Google Play 에만 있는 이미지가 있어 적용하지 않았습니다. 순서를 바꾸면 이 종류의 이미지를 모두 지우고 다시 올리므로 그 이미지가 사라집니다. 이미지를 다시 담은 뒤 적용하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 리뷰가 그사이 바뀌었습니다. 리뷰를 다시 불러온 뒤 답하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데이터 보안 정보를 다른 작업이 바꾸는 중입니다. 잠시 뒤 다시 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayAPIError</name>
    <message>
        <source>설정한 트랙을 찾지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설정한 트랙을 찾지 못했습니다. 사용 가능한 트랙: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 업로드가 취소되었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play API 오류 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play API 응답을 해석하지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayImageTypeTile</name>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayPackageNameField</name>
    <message>
        <source>패키지 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름 형식을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayPlanImageRow</name>
    <message>
        <source>새로</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 이 종류를 통째로 지우고 목표 순서대로 다시 올립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(이미지 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayPublishConfig</name>
    <message>
        <source>초안</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계적</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>중단</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 파일을 선택하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 파일을 찾을 수 없습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 트랙을 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다. (현재 %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 패키지 이름 형식을 확인하세요. (예: com.example.app)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changesInReviewBehavior 값을 확인하세요. (ERROR_IF_IN_REVIEW 또는 CANCEL_IN_REVIEW_AND_SUBMIT)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayPublisher</name>
    <message>
        <source>· 편집 세션 삭제 중… (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ 토큰을 새로 받아야 해서 편집 삭제를 건너뜁니다 (편집은 시간이 지나면 만료됩니다).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· Google 액세스 토큰 발급 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· Play 편집 세션 생성 중… (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>편집 ID(id)가 응답에 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 편집 ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 만료까지 약 %1분</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네트워크 오류 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>토큰 갱신 실패 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서버 오류 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>재개 가능 업로드 세션 URI(Location)가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>재개 가능 업로드가 진행되지 않습니다. (오프셋 %1 / %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 서버가 청크를 저장하지 않았습니다 — %1 지점부터 다시 보냅니다. (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 청크 %1/%2 전송 (%3 / %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ %1 — 업로드 상태를 조회해 이어서 올립니다. (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ 업로드 상태 조회 실패 (%1) — 다시 시도합니다. (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>재개 가능 업로드가 완료 응답(200/201) 없이 끝났습니다. (다음 오프셋 %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 패키지 이름 형식을 확인하세요. (예: com.example.app)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 트랙 이름에 쓸 수 없는 문자가 있습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 다른 Play 편집 세션(업로드·트랙 목록)이 끝나기를 기다리는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 트랙 목록 확인 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 사용 가능한 트랙: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· AAB 업로드 중… (%1, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단순 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>재개 가능 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundles.upload 응답에 versionCode 가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ AAB 업로드 완료 · versionCode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ %1 파일이 없어 건너뜁니다: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· %1 업로드 중… (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· %1 업로드 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ ‘변경 사항을 릴리스 노트로 사용’이 꺼져 있어 릴리스 노트 없이 배정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 트랙 ‘%1’에 릴리스 배정 중… (상태: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 편집 커밋 중… (changesInReviewBehavior=%1%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ 커밋했지만 변경 사항을 검토에 보내지 않았습니다 (changesNotSentForReview=true). Play Console 에서 「검토를 위해 전송」하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Google Play 업로드 완료 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 사용 가능한 트랙: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드할 파일을 찾을 수 없습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. Play 설정의 패키지 이름 또는 모듈의 applicationId 를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 트랙을 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 편집 세션이 만료되었습니다 (만료 %1). 업로드를 처음부터 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 커밋 결과를 확인하지 못했습니다 (%1). 릴리스가 이미 반영되었을 수 있으니 Play Console 에서 확인한 뒤 필요할 때만 다시 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 중입니다. Google 은 계정당 편집 세션을 하나만 허용하니 끝난 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Google Play API 오류 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Google Play API 응답을 해석하지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 설정한 트랙을 찾지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ 사용 가능한 트랙: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏹ Google Play 업로드를 취소했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏹ 트랙 목록 불러오기를 취소했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Google Play 커밋 결과를 확인하지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ 릴리스가 이미 반영되었을 수 있습니다. Play Console 에서 확인한 뒤 필요할 때만 다시 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 중입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ Google 은 계정당 편집 세션을 하나만 허용합니다. 끝난 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Play 편집 세션이 만료되었습니다 (만료 %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ 업로드를 처음부터 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설정대로 changesNotSentForReview=true 로 커밋했지만 받아들여지지 않았습니다 (검토에 보내는 커밋은 동의 없이 시도하지 않습니다). Play Console 에서 앱의 검토 상태(거부된 업데이트·검토 중인 변경 사항)를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱). 설정한 트랙 %1 그대로 사용합니다.</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ changesNotSentForReview=true 로 커밋을 다시 시도합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changesNotSentForReview=true 로 커밋됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 트랙 %1 찾지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙 %1 찾지 못했습니다 · 사용 가능: %2</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙 %1 찾지 못했습니다.</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayServiceAccountKeyGuide</name>
    <message>
        <source>앱 정보 보기(읽기 전용)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 정보 관리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 테스트 트랙으로 출시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로덕션으로 출시, 기기 제외, Play 앱 서명 사용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리뷰에 답하기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Cloud 프로젝트 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Cloud 콘솔 › 「프로젝트 만들기」 → 이름 정하고 「만들기」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>계정은 Google Workspace 가 아니라 개인 Gmail 로 해도 됩니다. 「프로젝트 만들기」 화면에서 이름(예: vesk-play)을 정하고 만들면 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 만들기 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play Android Developer API 사용 설정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud 콘솔 › API 라이브러리 › Google Play Android Developer API → 「사용」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위에서 만든 프로젝트를 고른 뒤, Google Play Android Developer API 를 「사용 설정」 으로 바꿉니다. 이게 켜져 있어야 뒤 단계가 먹힙니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 사용 설정 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정 만들기 → 키 형식 JSON 으로 받기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud 콘솔 › IAM 및 관리자 › 서비스 계정 → 계정 만들기 → 「키」 탭 › 키 추가 › JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「서비스 계정」 에서 하나 만들고(설명: Dovenrik Play), 그 계정을 열면 「키」 탭에서 「키 추가 › JSON」 을 누릅니다. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2024-05-03 이후 만들어진 Workspace 조직은 `iam.disableServiceAccountKeyCreation` 정책 때문에 키 생성이 막혀 있을 수 있습니다 — 조직 관리자에게 정책부터 풀어 달라고 해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 에 초대하고 권한 주기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 사용자 및 권한 › 새 사용자 초대 → 서비스 계정 이메일 + 앱 권한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 「사용자 및 권한」 › 「새 사용자 초대」 에 서비스 계정의 이메일을 초대합니다. 이메일이 아니라 **계정 이름** 을 넣어도 됩니다. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 단위 권한(Scope)으로는 쓰는 기능에 맞는 것만 고릅니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자 및 권한 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱은 Play Console 에서 먼저 만들고 첫 AAB 를 직접 올리기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 앱 만들기 → 첫 AAB 를 직접 업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 API 는 앱이 Play 에 **이미 한 번** 올라간 상태여야 다룰 수 있습니다. 패키지 이름을 이 화면에서 새로 만들 수는 없으니, Play Console 에서 앱을 만들고 첫 AAB 를 직접 한 번 올린 뒤에 여기로 옵니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>여기서 패키지 이름을 넣고 JSON 키 고르기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 화면 → 패키지 이름 입력 · 받은 JSON 키 고르기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름은 「앱 빌드」 의 applicationId 와 같아야 합니다(예: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>). 그 아래에서 내려받은 .json 파일을 고르면 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공식 안내 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정 키 만드는 방법 · 권한 위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계를 누르면 자세한 설명과 바로 가는 버튼이 펼쳐집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2023-11-13 이후 만든 개인 계정은 프로덕션에 올리기 전에 닫힌 테스트를 12명 이상에게 14일 연속 공개해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 과 Cloud 프로젝트를 서로 연결하는 단계는 이제 필요 없습니다. 위 순서만 따라가면 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 파일은 비밀입니다. 팀에 공유하거나 저장소에 커밋하지 마세요 — 잃어버리면 폐기하고 새로 만들어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계 중 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계 확인됨</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreFieldEditor</name>
    <message>
        <source>되돌리기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에서도 바뀌었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 값 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreHistoryEntry</name>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴 · %1개 언어 · 이미지 %2장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 저장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검토 요청 (변경 없이)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 적용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리뷰에 답변 · ★%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 트랙 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 업로드 · %1 · versionCode %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 %1장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문구 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 가 자동 검토를 막아 저장만 함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검토에 보내지 않음</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreHomeSection</name>
    <message>
        <source>다음 할 일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 전 점검</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱에 트랙이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreImageGallery</name>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추가 예정 (적용할 때 올림)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원본 파일로 다시 올림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>맞춤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 파일로 다시 올리기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 에는 스크린샷 순서 변경 API 가 없습니다. 순서를 바꾸려면 이 자리를 이 파일로 지우고 다시 올려야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreImagesSource</name>
    <message>
        <source>%1 · %2 에 담을 이미지를 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 이미지 %3장을 모두 뺄까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「적용」을 누르기 전까지는 Google Play 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없거나 최대 장수입니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빼기 (적용할 때 Google Play 에서 지웁니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지 변경만 Google Play 상태로 되돌립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지를 모두 뺍니다. 「적용」을 누를 때 Google Play 에서 지웁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 지운 뒤 파일로 다시 올려야 합니다. 옮길 자리는 「이 파일로 다시 올리기」를 눌러 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 언어 · 종류에는 이미지가 없습니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 패키지에는 스토어 설명(언어)이 없습니다. 이미지는 언어가 있어야 붙일 수 있습니다 — Play Console 에서 먼저 만들어 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 언어의 이미지 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 Google Play 에 반영됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 파일만 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종류</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreModel</name>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV 스크린샷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear OS 스크린샷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV 배너</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>짧은 설명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>긴 설명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>홍보 영상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7인치 스크린샷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10인치 스크린샷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1 · 384px 이상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24비트 PNG 또는 JPEG · 짧은 변 320px 이상 · 긴 변 3840px 이하 · 긴 변은 짧은 변의 2배까지 · 최대 %1장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 또는 JPEG · 정사각형 384×384 이상 · 최대 %1장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 512×512 · 투명 가능 · 1MB 까지 · 한 장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 1024×500 · 알파 없음 · 한 장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 1280×720 · 알파 없음 · 한 장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초안</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>중단</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 이메일은 꼭 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이메일 주소 형식이 아닙니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>웹사이트는 https:// 로 시작하는 주소로 적어 주세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStorePlan</name>
    <message>
        <source>(비어 있음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 Google Play 와 같습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>접기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 지움 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 올림 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이후</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 바로 검토에 보냅니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보냅니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「저장 및 검토」 는 Google Play 에 저장하고 바로 검토에 보냅니다. 거부된 업데이트가 있을 때처럼 Play 가 자동 검토를 막으면 저장만 하고 알려 드립니다. Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보내세요 — Google Play API 로는 검토만 따로 보낼 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreProgressBar</name>
    <message>
        <source>%1 배포 상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스트 배포</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreReleasePrompts</name>
    <message>
        <source>새 언어 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문구 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 변경 %1종류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. 저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 트랙 · versionCode %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. 이 작업은 되돌릴 수 없으며 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장하고 검토에 보낼까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 릴리스로 진행할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>진행</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 것을 모두 취소할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문구 · 이미지 · 새 언어의 고친 내용이 Google Play 값으로 돌아갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>계속 고치기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용할 변경 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용을 모아 보고 적용합니다 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreReleaseView</name>
    <message>
        <source>이미지 올리는 중 %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에서 다시 읽기 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에서 다시 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>안내 닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용을 모두 버리고 Google Play 값으로 되돌립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>처음 등록하는 앱이면 「앱 설정」 순서 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 에서 새 앱을 처음 설정하는 순서를 쉬운 말로 안내합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름을 입력하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 앱 이름이 아니라 패키지 이름으로 앱을 구분합니다. 「앱 빌드」의 applicationId 와 같은 이름입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 키를 추가하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스토어 정보를 읽고 고치려면 Google Play 사용자 및 권한에 초대된 서비스 계정이 필요합니다. 「앱 빌드」의 Google Play 업로드 패널에서 같은 키를 고를 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 Google Play 에서 %1 정보를 읽지 않았습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에서 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 앱으로 바꿀까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용 %1개가 저장되지 않은 채 사라집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버리고 바꾸기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그 밖의 동작</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이번에 고친 것 버리기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 설정 방법</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어 고르기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>툴바의 ↻ 버튼이나 %1 같습니다</source>
        <extracomment>%1 is the shortcut with its particle: &quot;Ctrl+R 과&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewDetail</name>
    <message>
        <source>답변함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고치면 그 자리에서 다시 게시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변은 사용자에게 보입니다. Google Play 는 350자 안팍만 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>좋아요 %1 · 별로 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewFilter</name>
    <message>
        <source>전체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변 안 함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최신순</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오래된순</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>별점 낮은순</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>별점 높은순</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewsSection</name>
    <message>
        <source>(이름 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최근 1주 동안 글이 달린 리뷰가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play API 는 최근 1주 리뷰만, 그리고 글이 있는 리뷰만 보여 줍니다. 별점만 찍은 평가는 API 에 나오지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 프로덕션 버전의 리뷰만, 최근 1주 것만, 글이 있는 것만 보여 줍니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리뷰 다시 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>본문 · 닉네임 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 언어 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreSetup</name>
    <message>
        <source>개발자 계정 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 앱을 올리려면 먼저 Play Console 개발자 계정이 있어야 합니다. 등록비를 한 번 내고, 본인 또는 조직의 신원을 확인받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인 계정 · 조직 계정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인은 본인 이름으로, 회사는 조직 이름으로 만듭니다. 조직 계정은 D-U-N-S 번호가 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-U-N-S 번호</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dun &amp; Bradstreet 가 회사마다 주는 9자리 번호입니다. 받는 데 며칠에서 몇 주가 걸립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google 계정 (개발용으로 따로 두기를 권장)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록비를 낼 카드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신분증 (개인 계정)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-U-N-S 번호 (조직 계정)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개할 개발자 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락받을 이메일과 전화번호</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조직의 웹사이트 (조직 계정)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신원 확인이 끝나야 앱을 만들 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개발자 이름은 스토어에 공개됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 개인 계정은 프로덕션 전에 비공개 테스트를 거쳐야 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>계정 유형은 나중에 바꾸기 어렵습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>계정 정보가 실제와 다르면 계정이 정지될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>여러 사람이 쓸 때는 계정을 나누지 말고 사용자로 초대하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play.google.com/console › 개발자 계정 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 에서 새 앱 항목을 만듭니다. 앱 이름, 기본 언어, 앱 · 게임 구분, 무료 · 유료를 정하고 정책에 동의합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기본 언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱인지 게임인지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>무료인지 유료인지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개발자 프로그램 정책과 미국 수출 법규 동의</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>무료로 낸 앱은 나중에 유료로 바꿀 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 이름은 나중에 스토어 등록정보에서 바꿀 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름은 첫 번들을 올릴 때 정해지고 다시 바꿀 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만든 앱은 지울 수 없고 보관만 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 홈 › 앱 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 앱 서명 · 업로드 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 앱을 자기 앱 서명 키로 서명해 사용자에게 보냅니다. 개발자는 업로드 키로 서명한 번들을 올립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개발자가 번들에 서명할 때 쓰는 키입니다. 잃어버리면 Play Console 에서 바꿀 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 서명 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 가 사용자에게 보낼 앱에 서명하는 키입니다. Google 이 보관합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keystore (.jks · .keystore)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키와 인증서를 담은 파일입니다. 비밀번호로 잠겨 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지문 (SHA-1 · SHA-256)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서를 짧게 나타낸 값입니다. API 키나 로그인 설정에 등록합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 키가 든 keystore 와 비밀번호</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미 다른 스토어에 낸 앱이면 그 앱 서명 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 앱은 Play 앱 서명을 꼭 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 키와 비밀번호를 안전한 곳에 따로 보관하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keystore 를 저장소에 올리지 마세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google 로그인 · 지도 API 에는 앱 서명 키의 지문을 등록해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 키를 잃으면 Play Console 에서 재설정을 요청합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 서명 키는 한 번 정하면 바꾸기 어렵습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 앱 무결성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>첫 앱 번들 올리기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>첫 AAB 를 내부 테스트 트랙에 올리면 패키지 이름이 정해지고, 그 뒤로 API 가 앱을 찾을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB (Android App Bundle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 올리는 앱 파일 형식입니다. Play 가 기기마다 맞는 APK 를 만듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름 (applicationId)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 구별하는 이름입니다. 첫 번들로 정해지고 바꿀 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versionCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>올릴 때마다 커져야 하는 정수입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 맞춘 Android 버전입니다. Google Play 가 요구하는 최소값이 해마다 오릅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 키로 서명한 AAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정해 둔 패키지 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versionCode 1 이상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>요구를 채우는 targetSdk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>첫 번들은 Play Console 에서 직접 올려야 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 versionCode 는 다시 올릴 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그 서명 번들은 받지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk 가 낮으면 올리기가 거부됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들은 150MB 를 넘을 수 없습니다 (자산 팩 제외).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부 테스트는 검토 없이 바로 배포됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 내부 테스트 › 새 버전 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱과 Play 연결</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dovenrik 가 문구 · 이미지 · 릴리스를 Play 에 올리려면 Google Cloud 의 서비스 계정 키(JSON)를 Play Console 사용자로 초대해 두어야 합니다. 패키지 이름과 키를 넣고 「Google Play 에서 읽기」 가 되면 연결된 것입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사람이 아니라 프로그램이 쓰는 Google 계정입니다. 비밀번호 대신 키 파일(JSON)로 로그인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Cloud 프로젝트에서 Google Play Android Developer API 사용 설정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정과 그 JSON 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 「사용자 및 권한」 에서 서비스 계정 초대와 이 앱 권한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>첫 앱 번들을 올리기 전에는 API 가 앱을 찾지 못해 읽기가 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱이 고치는 동안 Play Console 에서도 바꾸면 이 앱이 열어 둔 편집이 버려집니다 — 한쪽에서만 고치세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 사용자 및 권한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인정보처리방침</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 개인정보를 어떻게 모으고 쓰는지 적은 공개 웹페이지의 주소를 등록합니다. 모든 앱에 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>누구나 열 수 있는 웹 주소 (PDF 가 아닌 페이지)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱과 SDK 가 모으는 데이터 목록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문의 연락처</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데이터를 모으지 않는 앱도 방침이 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그인 없이 열려야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데이터 보안 답과 내용이 맞아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 안에서도 방침을 볼 수 있게 하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 액세스 권한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그인이 필요하거나 일부 기능이 잠긴 앱이면 검토자가 들어갈 방법을 적습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검토용 계정과 비밀번호</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>잠긴 기능에 들어가는 방법</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>계정은 만료되지 않게 두세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2단계 인증이 걸린 계정은 쓸 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 · 구독 제한이 있으면 적어 두세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>들어갈 수 없으면 검토가 거부됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 기능이 열려 있으면 그렇다고 답합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱에 광고가 있는지 답합니다. 스토어에 「광고 포함」 표시가 붙습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱과 SDK 가 광고를 보여 주는지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자체 홍보 배너도 광고입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 SDK 가 들어 있으면 「예」 로 답합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답이 틀리면 정책 위반이 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>어린이 대상 앱은 인증된 광고 SDK 만 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>콘텐츠 등급</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설문에 답하면 나라별 연령 등급이 매겨집니다. 등급이 없으면 출시할 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IARC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>여러 나라의 등급 기관이 함께 쓰는 설문 방식입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>한국의 게임물관리위원회입니다. 한국 등급은 IARC 설문으로 함께 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락받을 이메일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱의 폭력 · 언어 · 도박 등 내용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자끼리 소통하는 기능이 있는지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 기능이 답을 바꾸면 설문을 다시 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>틀린 답은 앱 삭제로 이어질 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등급 결과는 이메일로도 옵니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>게임은 더 자세한 질문을 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>타겟층 및 콘텐츠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 어느 연령대를 위한 것인지 고릅니다. 어린이가 포함되면 Families 정책이 적용됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Families 정책</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13세 미만이 대상에 들면 지켜야 하는 규칙입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>중립 연령 확인 화면</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>나이를 유도하지 않고 묻는 화면입니다. 어린이와 어른이 함께 쓰는 앱에 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대상 연령대</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>어린이에게 매력적으로 보일 수 있는지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 · 데이터 수집 방식</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>어린이가 포함되면 광고 SDK 와 데이터 수집이 제한됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스토어 이미지도 대상과 맞아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답을 바꾸면 검토를 다시 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>어린이 대상이 아니면 그렇게 보이지 않게 하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>교사 추천 프로그램은 따로 신청합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>뉴스 앱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 뉴스 앱인지 답합니다. 뉴스 앱이면 발행처 정보를 더 적습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>발행처 이름과 연락처</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>편집 책임자 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「뉴스 및 잡지」 카테고리 앱은 신고해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>발행처 정보는 공개됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>뉴스가 아니면 「아니요」 로 답합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정보가 틀리면 앱이 삭제될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데이터 보안</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 어떤 사용자 데이터를 기기 밖으로 보내고 누구와 나누는지 답하는 양식입니다. 답은 스토어의 「데이터 보안」 칸에 공개됩니다. 이 단계는 이 앱에서 CSV 로 올릴 수도 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수집</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데이터가 기기 밖(서버 등)으로 나가는 것입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공유</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모은 데이터를 다른 회사로 넘기는 것입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인정보처리방침 주소 (먼저 있어야 함)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱과 모든 SDK · 라이브러리가 모으고 나누는 데이터의 종류와 목적</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보낼 때 암호화하는지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>계정을 만들 수 있는 앱: 앱 안의 계정 삭제 경로와 웹에서 삭제를 요청하는 링크</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비공개 · 공개 테스트와 프로덕션에 있는 앱은 데이터를 모으지 않아도 꼭 채웁니다. 내부 테스트에만 있으면 채우지 않아도 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 SDK 가 모으는 데이터도 내가 답합니다. 광고 ID 는 「기기 또는 기타 ID」 로 답합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인정보처리방침과 내용이 맞아야 합니다. 틀린 답은 업데이트 차단이나 삭제로 이어질 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV 를 올리면 이미 적은 답이 모두 덮어써집니다. Play Console 「데이터 보안」 의 CSV 내보내기로 받은 파일을 고쳐서 쓰세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 로는 쓰기만 되고 읽을 수는 없어, 올린 결과는 Play Console 에서 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정부 앱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정부 기관이 만들었거나 정부를 대신하는 앱인지 답합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정부 기관 여부</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기관의 승인 문서 (해당할 때)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정부 앱이면 승인 증빙을 요구받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>해당하지 않으면 「아니요」 로 답합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>금융 기능</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대출 · 송금 · 투자 같은 금융 기능이 있는지 답합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 제공하는 금융 기능 목록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필요한 인허가 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>나라마다 요구하는 허가가 다릅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>금융 기능이 없으면 그렇다고 답합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 앱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 · 피트니스 · 의료 기능이 있는지 답합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱의 건강 관련 기능 목록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>의료 기기에 해당하면 허가 정보가 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 데이터는 데이터 보안에도 답합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>해당하지 않으면 그렇다고 답합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 광고 ID 를 쓰는지 답합니다. targetSdk 33 이상에서 쓰면 AD_ID 권한을 선언해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AD_ID 권한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 ID 를 읽을 때 매니페스트에 선언하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱과 SDK 가 광고 ID 를 쓰는지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매니페스트의 권한 목록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 · 분석 SDK 가 권한을 자동으로 넣을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 선언과 답이 맞아야 업로드가 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>어린이 대상 앱은 광고 ID 를 보내면 안 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데이터 보안 답에도 반영합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그 밖의 권한 선언</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>민감한 권한을 쓰는 앱은 왜 필요한지 양식으로 설명합니다. 해당하는 권한이 없으면 건너뜁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 선언 양식</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>민감한 권한을 쓰는 이유를 적는 Play Console 양식입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 · 동영상 권한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 사진과 동영상 전체를 읽는 권한입니다. 대부분은 사진 선택 도구로 충분합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 권한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>주소록을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>포그라운드 서비스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 화면 밖에서도 눈에 띄게 일하는 기능입니다. 종류마다 선언합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체 화면 인텐트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>잠금 화면 위에 화면을 띄우는 기능입니다. 전화 · 알람 앱에만 허용됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정확한 알람</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정해진 시각에 정확히 울리는 알람 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매니페스트의 민감한 권한 목록과 쓰는 이유</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한을 쓰는 모습을 담은 동영상을 요구받을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필요 없는 권한은 빼는 편이 빠릅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK 가 넣은 권한도 선언 대상입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선언이 거부되면 업데이트가 막힙니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카테고리 · 연락처</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스토어에서 앱이 들어갈 카테고리와 태그를 고르고, 사용자에게 공개할 연락처를 적습니다. 연락처는 이 앱에서도 바꿀 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 · 게임 구분과 카테고리 1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>태그 최대 5개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지원 이메일 (꼭), 전화번호 (선택), 웹사이트 (선택 — 강력 권장)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카테고리 · 태그는 API 가 없어 Play Console 에서만 고릅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처는 스토어에 공개됩니다 — 개인 메일보다 지원용 메일을 쓰세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>바꾼 내용이 Google Play 에 보이기까지 최대 24시간 걸립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「뉴스 및 잡지」 카테고리를 고르면 뉴스 앱 신고도 해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>태그는 앱과 분명히 관련된 것만 고릅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 사용자 늘리기 › 앱 정보 › 스토어 설정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기본 스토어 등록정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스토어 페이지에 보일 앱 이름 · 설명 · 아이콘 · 그래픽 이미지 · 스크린샷을 채웁니다. 이 앱의 「문구」 · 「이미지」 에서 채울 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 이름 (30자)과 짧은 설명 (80자)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>긴 설명 (4,000자)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘 512 × 512 PNG 와 그래픽 이미지 1024 × 500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>휴대전화 스크린샷 2장 이상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름과 설명에 순위 · 가격 홍보 문구를 넣지 마세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이콘은 32비트 PNG, 1MB 이하입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷은 실제 앱 화면이어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 언어는 번역을 따로 추가합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>바꾼 내용은 검토 뒤에 보입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그래픽 이미지에 중요한 글자를 가장자리에 두지 마세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 사용자 늘리기 › 앱 정보 › 기본 스토어 등록정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최대 100명의 테스터에게 검토 없이 바로 앱을 나눠 줍니다. 이 앱의 「트랙」 에서 릴리스를 올릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터 이메일 목록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>올릴 번들</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부 테스트는 몇 분 안에 배포됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터는 초대 링크로 참여합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>유료 앱도 내부 테스터에게는 무료입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 내부 테스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비공개 테스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정한 테스터에게만 검토를 거친 앱을 배포합니다. 새 개인 계정은 프로덕션 전에 이 테스트를 거쳐야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터 목록 또는 Google 그룹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>피드백 받을 방법</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 개인 계정은 테스터 12명이 14일 동안 참여해야 프로덕션을 신청할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비공개 테스트는 검토를 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙을 여러 개 만들 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터는 스토어 페이지에 리뷰를 남길 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 비공개 테스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로덕션 출시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 사용자에게 앱을 출시합니다. 단계적 출시로 일부 사용자부터 내보낼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>관리형 게시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검토를 통과한 변경을 바로 공개하지 않고, 원할 때 게시하는 설정입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전을 사용자 일부에게 먼저 내보내고 비율을 늘려 가는 방식입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 콘텐츠 선언을 모두 마친 상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출시 국가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출시 노트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>첫 출시는 검토에 며칠 걸릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계적 출시는 언제든 멈출 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>멈춘 출시를 다시 이어 갈 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>되돌리려면 더 높은 versionCode 로 새 버전을 냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>관리형 게시를 켜면 검토가 끝나도 직접 게시해야 보입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 프로덕션</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 파일은 비밀번호와 같습니다. 다른 사람과 나누거나 저장소에 올리지 마세요 — 이 앱은 키 내용을 %1에만 둡니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupDetail</name>
    <message>
        <source>해당할 때만</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>무엇인가요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>어려운 말 풀이</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>준비할 것</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>유의사항 · 알아둘 것</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 단계는 Play Console 의 위 위치에서 합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료로 표시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다음 단계</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출처 (Google 공식 도움말)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 가 이 단계의 상태를 알려 주지 않아 직접 표시합니다 (앱마다 따로 기억)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름을 넣으면 앱마다 완료 표시를 기억합니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupInApp</name>
    <message>
        <source>이 앱에서 하기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에서 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「이 앱과 Play 연결」 단계에서 패키지 이름과 키를 먼저 넣으세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지금 연락처 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이메일 (꼭)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화번호 (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>웹사이트 (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 「데이터 보안」 에서 내보낸 CSV(또는 그 형식으로 고친 파일)를 올리면 양식 전체가 그 내용으로 바뀝니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV 파일 고르기…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV 또는 텍스트 (*.csv *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1줄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 올리기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문구 고치기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 담기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에서 앱을 읽은 뒤에 열 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처를 저장하고 검토에 보낼까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데이터 보안을 이 CSV 로 바꿀까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 의 데이터 보안 답변 전체가 이 파일 내용으로 바뀝니다. 되돌릴 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>올리기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 스토어에 보이는 개발자 연락처가 바뀝니다. Play Console 에 쌓여 있던 변경이 함께 검토로 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupSection</name>
    <message>
        <source>Play Console 이 새 앱에 안내하는 순서입니다. 대부분은 Google Play API 가 없어 Play Console 에서 하고, 끝나면 여기서 완료로 표시합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>쓸 패키지 이름을 넣으면 앱마다 진행을 기억합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료 %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>해당할 때만</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱에서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 단계는 이 앱에서도 할 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreSync</name>
    <message>
        <source>%1 · %2: Google Play 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2: 최대 %3장까지입니다 (지금 %4장).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2: 순서를 바꾸려면 그 자리를 지우고 파일로 다시 올려야 합니다. 순서를 그대로 두거나 지우고 다시 추가하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 언어 %1: %2 채워야 추가할 수 있습니다.</source>
        <extracomment>%2 is the missing fields with their particle: &quot;제목 · 간단한 설명을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreTextSection</name>
    <message>
        <source>충돌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초과</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수정함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 의 스토어 설명은 버전과 무관하게 앱 단위로 하나씩 관리됩니다. 앱 이름 · 짧은 설명 · 긴 설명 · 홍보 영상 네 가지만 고칠 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추가를 취소합니다 (아직 Play 에 적용하지 않은 언어)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고른 언어의 등록정보(앱 이름 · 짧은 설명 · 긴 설명)를 채운 뒤 「적용」 하면 Google Play 에 그 언어가 생깁니다. 이미지는 언어가 생긴 뒤 그 언어로 올릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreTrackChoice</name>
    <message>
        <source>내부 테스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개 테스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로덕션</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫힌 테스트</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreTrackReleasePane</name>
    <message>
        <source>트랙을 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>릴리스 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>여기서 고른 값은 실제 사용자에게 나갑니다. 반영하면 되돌릴 수 없으니 Play Console 을 먼저 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>릴리스를 만들 트랙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고르세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versionCode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱에 올라간 번들이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>단계적 출시 비율</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0보다 크고 1보다 작아야 합니다. 비율은 Play Console 에서도 늘릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비우면 Play 가 정합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>릴리스 이름 (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 릴리스 반영</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>릴리스 노트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 의 「이 버전의 새로운 기능」에 해당합니다. Google Play 에는 버전이 없어 트랙의 릴리스에 붙습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>릴리스 노트의 언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지금 나가고 있는 버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비율</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>중단 상태로 올리면 새 사용자에게 더 이상 배포되지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙을 불러오면 종류별로 고를 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 트랙에 릴리스를 만듭니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>편집 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자에게 배포되지 않습니다. Play Console 에서 검토 후 배포합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비율만큼의 사용자에게만 배포하고, 나머지는 다음 단계로 넘어갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙의 모든 사용자에게 배포합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>더 이상 배포하지 않습니다. 이미 받은 사용자는 그대로입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayStoreTracksSection</name>
    <message>
        <source>트랙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱에 트랙이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 에서 트랙을 만들면 여기에 나타납니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 트랙의 릴리스 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>왼쪽에서 트랙을 고르세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙에 릴리스를 만들면 그 트랙의 사용자에게 버전이 전달됩니다. Google Play 는 심사에 내는 화면이 따로 없고, 변경을 커밋하면 검토로 나갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 화면에서 할 수 없는 것</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>국가 지정(countryTargeting) — 프로덕션 트랙의 단계적 출시에서만 쓸 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미지 · 스크린샷 순서 변경 — 지운 뒤 파일로 다시 올려야 합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>트랙을 지우는 것 — 비활성(inactive)으로 낮출 수는 있어도 되돌릴 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>콘텐츠 등급 · 데이터 안전 · 앱 보호 — 전부 Play Console 전용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱에 올라간 번들</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱에 AAB 가 한 번도 올라간 적이 없습니다. Play 는 최소 1회 업로드된 앱만 API 로 다룰 수 있습니다 — 먼저 Play Console 에서 직접 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versionCode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외 %1개 더 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비공개 테스트 트랙은 이 화면에서 바로 만들 수 있습니다. 공개 테스트 · 프로덕션은 Play 가 자동으로 만듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 트랙 이름 (예: QA 서버)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 트랙 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만들면 되돌릴 수 없습니다. 커밋할 때 Play Console 에 쌓여 있던 검토 대기 변경까지 함께 검토로 나갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비공개 테스트 트랙을 만들까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」 비공개 테스트 트랙을 만듭니다. 되돌릴 수 없으며, 커밋할 때 Play Console 에 쌓여 있던 검토 대기 변경까지 함께 검토로 나갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortalActivityEntries</name>
    <message>
        <source>만료 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>인증서 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>기기 %n대</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>새 프로파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 에서 예전 프로파일 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치한 항목이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개를 설치했습니다: %1%2 · 전체는 「기록」 탭</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> · 무엇을 받았는지는 「기록」 탭에서 볼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortalDeviceList</name>
    <message>
        <source>전체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비활성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>한 대</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>여러 대 붙여넣기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortalProfileBrowser</name>
    <message>
        <source>팀 %1의 키를 사용 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기록 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받을 항목 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없는 항목 %1개 설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 키로 조회된 프로파일이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n개 프로파일을 불러왔습니다.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>새 기기 %n대를 등록했습니다. 넣을 개발 · Ad Hoc 프로파일을 고른 뒤 「다시 만들기」를 누르세요.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>프로파일 설치 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 다시 만들기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortalProfileDetail</name>
    <message>
        <source>상세</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>왼쪽에서 프로파일을 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로컬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로파일 설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 만들기 (기기 넣기 · 빼기)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>갱신</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 에서 지우고 같은 이름 · 번들 ID · 인증서로 새로 만듭니다 (UUID 가 바뀝니다)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortalProfileList</name>
    <message>
        <source>설치됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>갱신</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 설정으로 새로 만들어 만료일을 늘립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미 설치된 항목 숨기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름, 번들 ID, UUID 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원격 %1 · 없음 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>불러온 프로파일이 없습니다.
불러오기를 눌러 Apple에서 목록을 가져오세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortalProfilePage</name>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일을 받거나 만들려면 API 키가 필요합니다. 아래 메뉴의 「API 키」에서 키를 추가하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 프로파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름 · 종류 · 번들 ID · 인증서 · 기기를 골라 새 프로파일을 만듭니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>불러오기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortalSheet</name>
    <message>
        <source>만료일 모름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 만료 · 고를 수 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ 추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>− 빠짐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>− 빼기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 있음</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>· 실행: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>※ 프로세스가 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ %1 시그널 %2 끝났습니다 (종료 코드 %3)</source>
        <extracomment>%1 is the tool and %2 the signal&apos;s number, each with its particle: &quot;gradle 이&quot;, &quot;9 로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2초 안에 끝나지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcodebuild 가&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileCertKind</name>
    <message>
        <source>와일드카드</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileCompareView</name>
    <message>
        <source>차이 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 항목 %1 · 기기 ±%2 · 인증서 ±%3 · 엔타이틀먼트 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 비교</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상세를 읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>두 프로파일의 상세를 읽지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>항목</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 UDID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>양쪽 모두 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>양쪽 동일 · %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 에만</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>둘 다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B 에만</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개를 줄바꿈으로 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>엔타이틀먼트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>동일</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileDetailPane</name>
    <message>
        <source>예</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아니오</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>유효</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비교 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비교 대상 %1 에서 빼기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비교</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 파일만 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비교 대상으로 고르기 (먼저 고른 A 가 빠집니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비교 대상으로 고르기 (최대 2개)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상세</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모두</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 %1 · 인증서 %2 · 엔타이틀먼트 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상세를 읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상세를 읽지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>생성일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 관리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DER 포함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 · 모든 기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDID 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDID %1개를 줄바꿈으로 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 목록 없이 모든 기기에서 동작합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록된 기기가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서를 읽지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(이름 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
일련번호 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-1 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>엔타이틀먼트 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>엔타이틀먼트가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileDiff</name>
    <message>
        <source>모든 기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아니오</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>생성일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 수</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서 수</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 관리</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileLibrary</name>
    <message>
        <source>전체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신규</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>유효</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>곧 만료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>중복</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileLibraryController</name>
    <message>
        <source>상세 %1개를 읽었습니다 · 읽지 못한 파일 %2개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상세 %1개를 읽었습니다. 기기 UDID 로도 검색할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일에서 추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고른 폴더에 프로파일(.mobileprovision)이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추가됨 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추가됨 · %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>삭제됨 · 1개 프로파일 (%1개 파일)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>삭제됨 · %1개 프로파일 (%2개 파일)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 파일을 읽지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일 %1개를 추가하지 못했습니다: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileLibraryView</name>
    <message>
        <source>프로파일 폴더 선택…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신규: 최근 %1일 안에 만든 프로파일 (생성일 기준)
중복: 같은 팀 · 같은 앱 ID · 같은 종류의 프로파일이 2개 이상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름, 번들 ID, Team, UUID, 기기 UDID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서 종류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체 선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택된 패키지를 모두 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>유효</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>곧 만료 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신규</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 %1 · 프로파일 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치된 프로파일이 없습니다.
추가하거나 파일을 끌어다 놓으세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.
기기 UDID 는 상세를 읽은 프로파일에서만 찾습니다.
상세를 읽는 중입니다. 잠시 뒤 다시 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2

설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 %1개 프로파일을 설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 %1개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>삭제</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfilePackageDelegate</name>
    <message>
        <source>가장 빠른 만료 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfilePackageList</name>
    <message>
        <source>패키지 삭제…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>목록 전체 선택</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfilePackagePane</name>
    <message>
        <source>상세</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상세를 읽는 중입니다 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 패키지 선택됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 패키지 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가장 빠른 만료까지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모두 만료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>유효</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가장 빠른 만료 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>계정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>유효 프로파일 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 패키지 전체 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1에 코드 서명 인증서가 없습니다. 새로고침으로 다시 읽을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료일 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-1 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>왼쪽에서 프로파일을 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비교 대상 %1 에서 빼기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비교할 프로파일 B 를 하나 더 고르세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비교</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>코드 서명 인증서 목록은 macOS 의 security 도구로 읽습니다. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 %1개 · %2 여러 개를 고를 수 있습니다.</source>
        <extracomment>%2 is the clicks with their particle: &quot;Ctrl+클릭 · Shift+클릭으로&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 읽는 중…</source>
        <extracomment>%1 is the keychain with its particle: &quot;키체인을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfilePicker</name>
    <message>
        <source>프로파일 폴더 선택…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일 (*.mobileprovision *.provisionprofile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 파일 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일이 든 폴더나 프로파일 파일(.mobileprovision)을 선택하세요. 폴더를 고르면 그 안의 프로파일을 모두 추가합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추가</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileRegenerateController</name>
    <message>
        <source>예전 프로파일 지우기 (Apple)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내려받아 설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 파일 정리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드 폼 반영</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 정보를 읽지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로파일의 번들 ID 를 찾지 못해 다시 만들 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀의 인증서 목록을 받지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다. 이 프로파일의 인증서가 모두 만료됐고 팀에도 유효한 것이 없습니다. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서 새 인증서를 만든 뒤 다시 시도하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서를 하나 이상 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기를 하나 이상 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 프로파일을 지우지 못했습니다. 아무것도 바뀌지 않았습니다. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 프로파일은 지웠지만 새로 만들지 못했습니다. 「다시 시도」로 만들기부터 이어 갈 수 있습니다. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provisioning Profiles 폴더</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건너뜀</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n개 삭제</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>새 프로파일로 바꿈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>쓰고 있지 않음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 없음</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 파일이 남아 있습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileRegenerateSheet</name>
    <message>
        <source>%1 / %2 선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 · 만료 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일의 인증서 · 기기를 읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 만드는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 만들었습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 다시 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 갱신</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 인증서만 보입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 프로파일의 인증서가 모두 만료됐습니다. 유효한 인증서를 골라 이어서 만드세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>넣을 기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모두 선택</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ 추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>− 빼기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 목록이 없는 종류입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 프로파일은 기기를 넣지 않습니다. 같은 이름 · 번들 ID 로 새로 만들어 만료일을 늘립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>바뀌는 점</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그대로</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료일은 1년 뒤와, 고른 인증서 중 가장 먼저 만료되는 날 가운데 이른 쪽입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새로 바뀜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 에서 지금 프로파일을 지우고 같은 이름으로 새로 만듭니다. 되돌릴 수 없습니다. UUID 로 지정해 둔 빌드 설정은 새 프로파일로 다시 골라야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받은 뒤 예전 프로파일 파일 정리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UUID 가 바뀌었습니다. 앱 빌드 폼이 예전 프로파일을 쓰고 있어 새 것으로 바꿔 두었습니다. Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UUID 가 바뀌었습니다 (%1). Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 키 역할: Admin 필요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지우고 다시 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지우고 새로 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>창을 닫지 마세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileSection</name>
    <message>
        <source>프로파일 관리</source>
        <translation>管理描述檔</translation>
    </message>
    <message>
        <source>프로파일 다운로드</source>
        <translation>下載描述檔</translation>
    </message>
</context>
<context>
    <name>ProfilesTabPage</name>
    <message>
        <source>개발자 포털의 프로파일 목록과 다운로드, 기기 관리가 여기에 들어옵니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectDependency</name>
    <message>
        <source>카탈로그 항목 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프레임워크</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정적 라이브러리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로컬 aar/jar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle 플러그인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부 모듈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전이 의존성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로컬 패키지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선언 위치를 찾지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 정보가 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>브랜치 고정 패키지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리비전 고정 패키지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전이 의존성은 직접 참조하는 패키지에서 바꿉니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전이 의존성은 직접 선언한 항목에서 바꿉니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트를 지원하지 않는 종류입니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectGitBar</name>
    <message>
        <source>프로젝트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 브랜치를 표시합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Git 정보를 읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>커밋되지 않은 변경이 있으면 브랜치 전환이 실패할 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Git 정보 새로고침</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Git 저장소가 아닙니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 브랜치를 바꿀 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>브랜치를 바꾸면 프로젝트 설정을 다시 읽습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectGuideCard</name>
    <message>
        <source>먼저 프로젝트를 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 Xcode 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 IPA 를 만들 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 Android 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 APK 를 만들 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 프로젝트(.xcodeproj / .xcworkspace)를 선택합니다. 스킴·버전·서명 정보가 자동으로 채워집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration 과 Export 프로파일을 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「IPA 생성」을 누릅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 프로젝트 폴더(settings.gradle / gradlew 가 있는 곳)를 선택합니다. 모듈·Flavor·버전이 자동으로 채워집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Type 과 JDK 를 확인합니다. JDK 는 프로젝트 설정에 맞춰 자동 선택됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「APK 생성」을 누릅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 프로젝트 선택…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트 폴더 선택…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectPathButton</name>
    <message>
        <source>찾아보기…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProvisioningActivity</name>
    <message>
        <source>다운로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일 추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>생성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 등록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProvisioningHistoryView</name>
    <message>
        <source>%1 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내용 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름, 번들 ID, UUID, UDID 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기록 지우기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오늘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>어제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.
프로파일을 받거나 만들고 지우면 여기에 남습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조건에 맞는 기록이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 남긴 작업 기록만 지웁니다. 프로파일 · 기기는 그대로입니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Cannot open %1 for input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>전체 목록에서 이 라이브러리 보기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QRCodeRenderer</name>
    <message>
        <source>QR 코드로 만들 내용이 비어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR 코드 필터(CIQRCodeGenerator)를 만들 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR 코드 이미지를 만들지 못했습니다. 내용이 너무 길 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR 코드를 PNG 로 저장하지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueStatusIcon</name>
    <message>
        <source>빌드 진행 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>작업 대기열</source>
        <translation>工作佇列</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>Dovenrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>진행 중인 빌드가 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2 작업이 멈춥니다. 그래도 종료할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>종료</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RS256</name>
    <message>
        <source>개인 키의 DER 구조가 올바르지 않습니다 (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인 키를 불러오지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인 키 PEM을 해석하지 못했습니다. 서비스 계정 JSON 키 파일의 private_key 값을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSA 키가 아닙니다. Google 서비스 계정 키는 rsaEncryption 키여야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 키는 RS256 서명을 지원하지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알 수 없는 Security 오류</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadmeEditorSheet</name>
    <message>
        <source>README.md 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>README.md 편집</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>편집</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>형식: `# 제목` · `## 업체` · `## Framework 정보` · `## 변경 내역` (한 줄에 `- 날짜 : 버전/내용`). 변경 내역은 날짜 기준 최신순으로 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인식할 수 있는 섹션이 없습니다. `## 업체`, `## Framework 정보`, `## 변경 내역` 중 하나 이상이 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(제목 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framework 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경 내역 (최신순)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReleaseFormModel</name>
    <message>
        <source>배포 정보의 앱 이름이 비어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 정보의 앱 버전이 비어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 정보의 패키지 ID 가 비어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReleaseMetaPanel</name>
    <message>
        <source>프로젝트(Gradle)에서 자동으로 채운 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로젝트에서 자동으로 채운 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 이름 · appName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 버전 · version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 ID · packageId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 번호 · buildNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 정보</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteDevice</name>
    <message>
        <source>기타</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResignSheet</name>
    <message>
        <source>프로파일 골라 다시 서명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 서명했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 서명하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고른 프로파일로 IPA 를 다시 만듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 작업을 대기열에서 찾지 못했습니다. 창을 닫고 다시 여세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브의 앱 · 확장을 읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브에서 앱을 찾지 못했습니다. 아카이브를 지웠거나 옮겼다면 다시 빌드하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 를 만들었습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고른 프로파일은 기억해 두었습니다. 같은 번들 ID · 방식으로 다시 만들면 먼저 골라집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 서명하지 못했습니다: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브는 그대로 두고 서명(Export)만 다시 합니다. 앱 · 확장마다 %1 프로파일을 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 번들 ID 에 맞는 %1 프로파일이 없습니다. 프로파일 탭에서 받거나 만든 뒤 다시 여세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>창을 닫아도 대기열에서 이어집니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 서명 취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResignSheetModel</name>
    <message>
        <source>메인 앱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브를 읽는 중입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아카이브에서 앱을 찾지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일을 고르지 않은 앱 · 확장이 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 작업은 지금 다시 서명할 수 없습니다. 실패하거나 취소된 iOS 작업만 다시 서명합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기열이 다시 서명을 시작하지 못했습니다. 이 컴퓨터에서 iOS 빌드 도구를 쓸 수 없거나 이미 다시 서명하는 중입니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewDetail</name>
    <message>
        <source>개발자 답변</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewsSection</name>
    <message>
        <source>다시 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>별점</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정렬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RootView</name>
    <message>
        <source>앱 빌드</source>
        <translation>App 建置</translation>
    </message>
    <message>
        <source>%1 · 빌드중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>히스토리 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>描述檔</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>產出檢查</translation>
    </message>
    <message>
        <source>OTA 배포</source>
        <translation>OTA 發佈</translation>
    </message>
    <message>
        <source>스토어 배포</source>
        <translation>商店發佈</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>API 金鑰</translation>
    </message>
    <message>
        <source>라이브러리</source>
        <translation>程式庫</translation>
    </message>
    <message>
        <source>IPA 정리</source>
        <translation>IPA 清理</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>建置</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>管理 API 金鑰</translation>
    </message>
    <message>
        <source>소식</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="vanished">關閉</translation>
    </message>
</context>
<context>
    <name>ServiceAccountPicker</name>
    <message>
        <source>JSON (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Cloud 콘솔에서 내려받은 서비스 계정 JSON 키를 선택하세요 (%1에 넣어 두며 원본 파일은 그대로 둡니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록된 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원본 파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1에 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>등록 필요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON 파일에서 키 추가…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서비스 계정 JSON 파일 고르기…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 보관함의 키 %1개 중에서 고르세요</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>설정</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>텍스트 크기</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>앱 화면의 글자 크기입니다. 보기 메뉴의 단축키(%1 · %2 · %3)로도 바꿀 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (기본)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>產出檢查</translation>
    </message>
    <message>
        <source>Android 산출물 검사에서 이보다 낮으면 경고합니다. 2026-08-31 부터 새 앱 · 업데이트는 36 (Wear OS · TV · Automotive · XR 은 더 낮음). 해마다 8월 말에 올라갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문의 · 제안</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이슈 · 기능 요청을 정형화된 형식으로 보냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메일 작성…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 업데이트</source>
        <translation>App 更新</translation>
    </message>
    <message>
        <source>자동으로 업데이트 확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전이 나오면 앱이 스스로 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 주소를 아직 정하지 않았습니다. appcast 주소와 EdDSA 공개 키를 채우면 켜집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>目前版本</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>소식</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>소식 자동으로 받기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 열 때 사이트에서 소식 목록을 받아 옵니다. 끄면 「소식」 탭에서 새로고침할 때만 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 최소 targetSdk: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftwareUpdater</name>
    <message>
        <source>업데이트 정보를 받지 못했습니다. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 정보가 올바르지 않아 받지 않았습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전을 받지 못했습니다. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전의 서명이 맞지 않아 버렸습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전을 저장할 폴더를 만들지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전을 저장하지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>주소가 https 가 아닙니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받을 파일이 너무 큽니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시간이 초과되었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 정보의 서명이 맞지 않아 받지 않았습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreAddLanguageSheet</name>
    <message>
        <source>언어 추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어 이름 또는 코드로 찾기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>더 추가할 수 있는 언어가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>처음 문구</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빈 칸으로 시작</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 문구 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추가</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreAppPicker</name>
    <message>
        <source>어느 앱을 배포할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 API 키로 볼 수 있는 앱 %1개 중 하나를 고르세요. 위쪽 제목에서도 바꿀 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreConnectAPI</name>
    <message>
        <source>%1 에서 적용하지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일을 내려받지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 파일을 읽지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 파일이 너무 큽니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 조각의 위치가 파일과 맞지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 조각을 올리지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 세트를 만들지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드 자리를 받지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 제출을 만들지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전을 만들지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 적용했고, %2 에서 멈췄습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreCustomerReview</name>
    <message>
        <source>최신순</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오래된순</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>별점 낮은순</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>별점 높은순</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변 안 함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변함</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreCustomerReviewDetail</name>
    <message>
        <source>고치면 다시 Apple 검토를 거쳐 게시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 답변은 Apple 검토 후 App Store 에 리뷰와 함께 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>게시됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 검토 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 답변을 지울까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 에서 이 리뷰의 답변이 사라집니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreEditing</name>
    <message>
        <source>%1 · %2: %3 / %4 자로 한도를 넘었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2: 담아 둔 파일이 없습니다. 지우고 다시 추가하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreFieldEditor</name>
    <message>
        <source>잠김</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 값 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>충돌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초과</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수정함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에서도 바뀌었습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름 · 부제와 겹침: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreFitNotice</name>
    <message>
        <source>규격에 맞춰 담았습니다 — %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1장을 규격에 맞춰 담았습니다. 썸네일의 「맞춤」 표시에 내용이 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앞서 담은 그림을 규격에 맞추는 중입니다. 끝난 뒤 다시 담으세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreHistoryEntry</name>
    <message>
        <source>App Store Connect 에서 가져옴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에 적용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 %1 연결</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사에 다시 제출</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>거부 메시지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 만듦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 변경 적용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 빌드 만료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수출 규정 답변</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 그룹 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 그룹 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2개 언어 · 스크린샷 %3장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>텍스트 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 빌드 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이전 버전의 문구 · 스크린샷을 이어받음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경 %1개</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreHomePage</name>
    <message>
        <source>활동</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreHomeSection</name>
    <message>
        <source>다음 할 일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제출 전 점검</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로모션 텍스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언제든 바꿀 수 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 언어 한 번에 고치기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5분마다 확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/170</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreImageImport</name>
    <message>
        <source>가져온 이미지를 저장하지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서버가 이미지를 내주지 않았습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받은 내용이 이미지가 아닙니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가져올 이미지를 둘 작업 폴더를 만들지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreImageImportMenu</name>
    <message>
        <source>이 종류의 이미지가 있는 다른 언어가 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 언어에 있는 이미지를 이 언어에 그대로 담습니다. 크기가 다르면 맞춰서 담습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 의 이미지 %2장을 %3 에 가져올까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 에는 이미 %2장이 있습니다. 「바꾸기」는 지금 있는 것을 빼고 가져온 것으로 채우고, 「뒤에 붙이기」는 지금 있는 것 뒤에 담습니다. 보내기 전까지는 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>뒤에 붙이면 %1장을 넘어 「바꾸기」만 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>뒤에 붙이기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreImageImportSuggestion</name>
    <message>
        <source>다른 언어에 이미 있는 이미지를 그대로 가져올 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 에서 %2장 가져오기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreImageStaging</name>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreImageTemplate</name>
    <message>
        <source>눌러서 파일 고르기 — %1에서 끌어다 놓아도 됩니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreImagesPage</name>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreImportNoticeView</name>
    <message>
        <source>안내 닫기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreLanguageRow</name>
    <message>
        <source>원문</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수정함 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreLanguageSidebar</name>
    <message>
        <source>언어 추가…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>누르면 그 언어의 모든 필드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고칠 언어</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreListing</name>
    <message>
        <source>광고 추적 권한 요청</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추적</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추적 도메인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수집 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수 사유 API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 후 크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음 (App Store Connect 에서 설정)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>호환성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저작권</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필요 기기 기능</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예 (App Tracking Transparency 팝업)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아니오</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PrivacyInfo.xcprivacy 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예 (NSPrivacyTracking)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선언 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1종</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (사유 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ~ %2 (기기별)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB %1 · 기기별 크기는 「구성 · 크기」에서 계산</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다운로드 크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필요한 Android 버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 권한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인앱 구매</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예 (BILLING 권한)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용 (AD_ID 권한)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수 기기 기능 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수 기기 기능 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지원 기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스토어 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제공자</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비즈니스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개발자 도구</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>교육</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>엔터테인먼트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>금융</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>게임</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그래픽 및 디자인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 및 피트니스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이프스타일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>의료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>음악</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 및 비디오</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>생산성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>참고</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>소셜 네트워킹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>여행</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>유틸리티</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>날씨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 이상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 이상 (API %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제출 준비 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 준비 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 대기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>승인 · 출시 대기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출시 처리 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>판매 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>거부됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메타데이터 거부</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제출 취소함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>판매 중지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>부제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로모션 텍스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키워드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 버전의 새로운 기능</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지원 URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마케팅 URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreListingCard</name>
    <message>
        <source>버전 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전 —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자를 추적하는 데 사용되는 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자에게 연결된 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자에게 연결되지 않은 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제3자 광고</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개발자의 광고 또는 마케팅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>분석</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제품 개인화</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 기능</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타 목적</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 표시 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 표시 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK · AAB 에서 읽은 값입니다. 스토어 등록정보(이름 · 설명 · 스크린샷) · 콘텐츠 등급 · 데이터 보안은 Play Console 에서 따로 입력합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 에서 읽은 값입니다. 스토어 이름 · 부제 · 설명 · 스크린샷 · 연령 등급 · 개인정보 라벨은 App Store Connect 에서 따로 입력합니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreListingIcon</name>
    <message>
        <source>아이콘을 읽지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreListingPrivacyCard</name>
    <message>
        <source>앱 개인정보 (프라이버시 매니페스트 기준)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>목적 선언 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선언: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreMarkedText</name>
    <message>
        <source>(비어 있음)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreNewVersionSheet</name>
    <message>
        <source>새 버전 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이전 버전의 언어별 문구와 스크린샷을 그대로 이어받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「새로운 기능」은 비어 있습니다. 만든 뒤 바로 채우는 화면으로 갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드는 Xcode 에서 올린 뒤 연결합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드는 Xcode 가 설치된 Mac 의 「IPA 생성」에서 App Store Connect 로 올린 뒤 연결합니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorePlanComparisonRow</name>
    <message>
        <source>되돌리기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>바뀐 곳 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>접기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이후</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorePlanInfoList</name>
    <message>
        <source>되돌리기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorePlanPanel</name>
    <message>
        <source>적용할 변경</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorePlanThumbView</name>
    <message>
        <source>새로</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreProgressBar</name>
    <message>
        <source>제출 준비</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 대기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>승인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>판매 중</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreReleaseController</name>
    <message>
        <source>

메타데이터를 고치거나 제출하려면 App Manager 이상 역할의 키가 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>텍스트 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에 적용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에 이 언어가 생기지 않았습니다: %1. 다시 읽은 뒤 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에 적용했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 연결하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 %1 연결</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하지 않은 변경이 있습니다. 메타데이터를 먼저 적용하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제출하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사에 다시 제출</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 빌드 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사에 제출했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출시하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전 만드는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 만듦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이전 버전의 문구 · 스크린샷을 이어받음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>거부 메시지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이력에 남겼습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>홈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문구</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 제출</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에서 가져옴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2개 언어 · 스크린샷 %3장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>거부 사유는 App Store Connect 의 심사 페이지에서 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 키로는 리뷰를 볼 수 없습니다. Admin · App Manager · Customer Support 역할의 키가 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 리뷰 %1개가 들어왔습니다 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 새 리뷰 %2개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변을 보냈습니다. Apple 검토 후 App Store 에 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변을 지우는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변을 지웠습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 스크린샷이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 스크린샷을 받는 중… %2 / %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 의 스크린샷은 App Store Connect 에서 아직 처리 중이라 가져올 수 없습니다. 처리가 끝난 뒤 다시 해 보세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다 — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 스크린샷을 받는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. %3장은 App Store Connect 에서 아직 처리 중이라 뺐습니다 — 처리가 끝나면 다시 가져오세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「적용」을 누를 때 올립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 의 부제는 보내지 못했습니다. App Store Connect 에 이 언어의 앱 정보가 없어 부제를 쓸 곳이 없습니다. 부제는 초안에 남겨 두었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷을 맞추는 중입니다. 끝나면 적용합니다…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreReleasePlan</name>
    <message>
        <source>고친 것이 없습니다. 지금 값이 App Store Connect 와 같습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 지움 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 올림 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빈 언어로 만듭니다 — 문구는 나중에 채울 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(스크린샷 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>항목마다 「되돌리기」로 하나씩 뺄 수도 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 필드와 스크린샷 변경만 보냅니다. 스크린샷은 지우기 → 올리기 → 순서 맞추기 순으로 반영합니다. 적용 내역은 홈의 활동에 남습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreReleaseView</name>
    <message>
        <source>스크린샷 올리는 중 %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>계속 고치기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 것을 모두 취소할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문구 · 심사 노트 · 스크린샷 · TestFlight 의 고친 내용이 App Store Connect 값으로 돌아갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 · 빌드 %3 · %4개 언어 · 스크린샷 %5장. 제출하면 심사가 끝날 때까지 문구를 고칠 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>해결됨으로 표시하고 재제출</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사에 제출할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지금 출시할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 키로 볼 수 있는 앱이 없습니다. 키의 팀과 역할을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스토어 정보를 고치고 심사에 제출하려면 App Manager 이상 역할의 API 키가 필요합니다. 아래 메뉴의 「API 키」에서 키를 추가하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 고르기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용을 모두 버리고 App Store Connect 값으로 되돌립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용을 모아 보고 적용합니다 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API 키</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에서 다시 읽기 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자동 확인 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>읽음 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용할 변경 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 추가…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 바로 판매합니다. 되돌릴 수 없습니다.</source>
        <extracomment>%2 is the version with its particle: &quot;1.2 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreReviewsSection</name>
    <message>
        <source>(제목 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>별점 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>답변함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검토 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 글이 있는 리뷰가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>국가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리뷰 다시 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제목 · 내용 · 닉네임 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 국가 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreRules</name>
    <message>
        <source>고칠 수 있는 버전이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전을 만들면 이전 버전의 문구와 스크린샷을 이어받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 버전 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다음 버전을 만들면 지금 문구와 스크린샷을 이어받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제출한 지 %1시간. 기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사를 기다리는 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>승인됐습니다. 출시만 남았습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수동 출시로 설정돼 있습니다. 누르면 바로 판매를 시작합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하면 App Store Connect 에 바로 반영됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>거부됐습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>거부 사유는 App Store Connect 심사 페이지에서 확인하세요. 고친 뒤 다시 제출합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>재제출로</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「새로운 기능」을 채우세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 언어가 비어 있습니다: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새로운 기능 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사에 제출할 수 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 빌드 %2 · %3개 언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제출 확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드를 연결하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>처리가 끝난 빌드가 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 고르기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드를 기다리는 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 상태에서는 제출할 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하지 않은 변경이 있습니다. 먼저 적용하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 빌드가 없습니다. 위에서 빌드를 연결하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 상태에서는 빌드를 바꿀 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료된 빌드입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 처리 중입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>숫자와 점으로 쓰세요 (예: 2.0.1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 보다 높아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 연결</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 빌드 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 언어에 설명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1개 언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어마다 스크린샷 1장 이상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 처리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실패 %1장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실패 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비어 있음 (선택)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 자</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하지 않은 변경 %1개</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac 의 Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 판매 중입니다</source>
        <extracomment>%1 is the version with its particle: &quot;1.2 가&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 %1 아직 처리 중입니다.</source>
        <extracomment>%1 is the build number with its particle: &quot;45 가&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 버전(%2)이 끝나야 새 버전을 만들 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreScreenshotsSource</name>
    <message>
        <source>%1 · %2 에 담을 스크린샷을 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 스크린샷 %3장을 모두 뺄까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「적용」을 누르기 전까지는 App Store Connect 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없는 상태이거나 10장입니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빼기 (적용할 때 App Store Connect 에서 지웁니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷 변경만 App Store Connect 상태로 되돌립니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷을 모두 뺍니다. 「적용」을 누를 때 App Store Connect 에서 지웁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하지 않은 스크린샷 변경이 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 언어 · 규격에는 스크린샷이 없습니다. 제출하려면 필요한 규격마다 1장 이상 있어야 합니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 상태에서는 스크린샷을 바꿀 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 언어의 스크린샷 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 App Store Connect 에 반영됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 규격으로 담습니다 — 크기가 다르면 맞춰서 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대상 OS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱은 %1 버전만 있습니다. 다른 OS 는 App Store Connect 에서 플랫폼을 추가한 뒤 새 버전을 만드세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고르면 그 OS 의 최신 버전으로 바뀝니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 알파 없음 · 10장까지</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreShotCaption</name>
    <message>
        <source>맞춤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추가 예정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다시 올림</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreShotCompareWindow</name>
    <message>
        <source>언어별 스크린샷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 언어 편집하기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기 (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 · 모든 언어의 같은 순서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>순서 바꾸기 · 누르거나 Esc 로 격자로 돌아가기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>순서 바꾸기 · 한 장을 누르면 크게 · Esc 닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 순서에 스크린샷 없음</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreShotControls</name>
    <message>
        <source>전체 삭제</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreShotDropArea</name>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreShotGallery</name>
    <message>
        <source>전체 화면</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체 화면에서 언어별로 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 언어의 같은 순서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추가 예정 (적용할 때 올림)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>맞춤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다음</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreShotListBar</name>
    <message>
        <source>격자</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreShotRemoveButton</name>
    <message>
        <source>빼기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreSubmitSection</name>
    <message>
        <source>빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / 4000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>노트를 고치면 머리글의 「적용할 변경」에 함께 모입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제출</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>거부된 제출이 있습니다. 제출하면 그 항목을 「해결됨」으로 표시하고 같은 제출로 다시 냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>거부 메시지 기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>거부 사유는 API 로 받을 수 없습니다. App Store Connect 에서 복사해 붙여 넣으면 활동에 남깁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>활동에 남기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 플랫폼에 올린 빌드가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>해결됨으로 표시하고 재제출</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreSync</name>
    <message>
        <source>%1 · %2: 스크린샷은 10장까지입니다 (지금 %3장).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2: App Store Connect 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 노트: %1 / %2 자로 한도를 넘었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreTestFlightSection</name>
    <message>
        <source>TestFlight 읽는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 피드백 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>세션</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>충돌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>피드백</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초대</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업로드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>처리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 심사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 테스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그룹 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포한 그룹 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료 D-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하지 않은 변경</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreTextParts</name>
    <message>
        <source>내가 고친 값 유지</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreTextSection</name>
    <message>
        <source>언어별</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필드별</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 버전 상태에서는 언어를 추가할 수 없습니다. 새 버전을 만든 뒤 추가하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 문구를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고른 언어를 채운 뒤 「적용」 하면 App Store Connect 에 그 언어가 생깁니다. 언어별 앱 이름은 지금 앱 이름(%1)으로 만들고, App Store Connect 에서 바꿀 수 있습니다. 「이 버전의 새로운 기능」은 복사하지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추가를 취소합니다 (아직 App Store Connect 에 적용하지 않은 언어)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreUpload</name>
    <message>
        <source>이 버전의 Dovenrik 에는 altool 업로드가 없어 App Store 에 올릴 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏹ App Store 업로드를 취소했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알 수 없는 오류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ App Store 업로드 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 건너뜀: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreVersionMenu</name>
    <message>
        <source>버전 고르기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwiftUpdateTexts</name>
    <message>
        <source>pbxproj 정규식 오류</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pbxproj 객체 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minimumVersion %1 → %2 (major 변경)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upToNextMajorVersion ≥ %1 범위 안이라 변경 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upToNextMinorVersion ≥ %1 범위 안이라 변경 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minimumVersion %1 → %2 (minor 변경)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versionRange %1 범위 안이라 변경 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exactVersion 이미 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>브랜치 고정 패키지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리비전 고정 패키지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알 수 없는 requirement kind: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package.resolved 핀 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resolvePackageDependencies 시간 초과 (%1초)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xcodebuild resolvePackageDependencies 실패 (exit %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 정보가 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pbxproj: 패키지 참조를 찾지 못해 건너뜀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — 아무 파일도 고치지 않았습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — 이미 고친 파일: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package.resolved 읽기 실패: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package.resolved: 바뀐 값 없음 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resolve 건너뜀: 프로젝트 경로 또는 스킴이 비어 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xcodebuild -resolvePackageDependencies -scheme %1 실행</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resolve 완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resolve 후 Package.resolved 버전이 %1 입니다 (목표 %2) — 다른 패키지나 프로젝트의 요구 범위를 확인하세요 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resolve 실패 — 위 두 파일의 수정 내용을 확인하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package.resolved: 새 버전의 revision 을 몰라 고치지 않았습니다 (resolve 가 맞춥니다) · </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>시스템 오류 (errno %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFBuildDetail</name>
    <message>
        <source>왼쪽에서 빌드를 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 처리가 끝나면 낼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>처리에 실패한 빌드는 낼 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료된 빌드입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수출 규정에 먼저 답해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 그룹에 배포하려면 베타 앱 심사를 통과해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부 테스터는 심사 없이 바로 씁니다. 외부 그룹에 추가하면 심사에 낼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제출함 · %1. 심사를 기다리는 중입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 이 심사하고 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>거절되었습니다. App Store Connect 에서 사유를 확인하고 고친 뒤 다시 제출하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>통과했습니다. 외부 그룹의 테스터가 설치할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 만료시키기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수출 규정 답이 없어 테스터에게 배포되지 않습니다. 앱이 HTTPS 처럼 OS 가 제공하는 암호화만 쓴다면 「암호화 안 씀」으로 답하면 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>암호화 안 씀으로 답하기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포한 그룹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그룹에 추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 어느 그룹에도 배포하지 않았습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 그룹에서 빌드 빼기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 에서 빼기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 앱 심사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 정보…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 심사에 제출</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터가 더 이상 이 빌드를 설치하거나 열 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>암호화를 쓰지 않는다고 답할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 만료시킬까요?</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 면제되지 않는 암호화를 쓰지 않는다고 App Store Connect 에 바로 답합니다. 답하면 테스터에게 배포할 수 있습니다.</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 는&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 외부 테스트용 베타 앱 심사에 냅니다. 심사 정보(연락처 · 데모 계정 · 노트)가 함께 쓰입니다.</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFBuildList</name>
    <message>
        <source>만료 숨기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>버전 모름</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFBuildsPage</name>
    <message>
        <source>아직 올린 빌드가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 나 「빌드 › 내보내기」에서 App Store Connect 로 올리면 여기 나타납니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 가 설치된 Mac 에서 「IPA 생성」의 「Export 후 App Store Connect 업로드」를 켜고 빌드하면 여기 나타납니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFExternalTesterFields</name>
    <message>
        <source>이메일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV 가져오기…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>한 줄에 한 명: 이메일, 이름, 성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초대할 테스터로 담기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용할 때 초대 메일이 갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV · 텍스트 (*.csv *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFExternalTesterForm</name>
    <message>
        <source>테스터 추가</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFFeedbackDetail</name>
    <message>
        <source>왼쪽에서 피드백을 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(의견 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>피드백 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>언어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>화면</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>충돌 로그</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.crash 로 저장…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(로그가 비어 있습니다)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷 저장…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 이미지 (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>충돌 로그 (*.crash)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일을 저장하지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 피드백을 지울까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에서도 사라집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>충돌 로그를 불러오지 못했습니다. 이 항목을 다시 고르면 다시 읽습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFFeedbackPage</name>
    <message>
        <source>전체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>피드백 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 받은 피드백이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조건에 맞는 피드백이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFFeedbackPicture</name>
    <message>
        <source>이미지를 불러오지 못했습니다 (링크가 만료되었을 수 있습니다 — 다시 읽기).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFGroupDetail</name>
    <message>
        <source>공개 링크</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개 링크 켜기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그룹 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받은 빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 빌드 자동 배포</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>켜면 링크를 받은 누구나 이 그룹의 테스터가 될 수 있습니다. 베타 심사를 통과한 빌드가 있어야 설치할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하면 링크가 만들어집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개 링크를 복사했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인원 제한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그룹 이름 바꾸기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용할 때 App Store Connect 에 반영됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」 그룹을 지울까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에서 바로 지웁니다. 이 그룹의 테스터는 그룹을 통해 받은 빌드를 더 이상 받지 못합니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFGroupTesters</name>
    <message>
        <source>공개 링크</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이메일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름 · 이메일 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터 다시 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>조건에 맞는 테스터가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아직 테스터가 없습니다. 오른쪽에서 초대하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초대 방식</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초대 예정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초대 취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 초대 취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>뺄 예정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 더 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초대 다시 보내기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이메일 복사</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빼기 취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그룹에서 빼기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFGroupsPage</name>
    <message>
        <source>내부 · 외부 그룹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 팀의 App Store Connect 사용자만 넣을 수 있습니다. 베타 앱 심사 없이 바로 빌드를 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>누구나 이메일로 초대하거나 공개 링크로 받을 수 있습니다. 베타 앱 심사를 통과한 빌드만 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그룹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 그룹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 그룹이 없습니다. 왼쪽에서 새 그룹을 만드세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>왼쪽에서 그룹을 고르세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFInternalTesterPicker</name>
    <message>
        <source>사용자에서 추가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부 그룹에는 이 팀의 App Store Connect 사용자만 넣을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름 · 이메일 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초대할 테스터로 담기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추가할 수 있는 사용자가 없습니다. 모두 이 그룹에 있거나 담아 두었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1명 선택</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFNewGroupSheet</name>
    <message>
        <source>새 베타 그룹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그룹 이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 — 이메일 · 공개 링크로 누구나</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부 — App Store Connect 사용자만</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만들기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFReviewDetailSheet</name>
    <message>
        <source>베타 앱 심사 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 테스트 빌드를 심사할 때 Apple 이 연락하거나 로그인할 때 씁니다. 앱마다 하나입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심사 정보를 읽지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료하면 위쪽 「적용할 변경」에 담깁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>완료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이메일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데모 계정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그인이 필요합니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이디</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비밀번호</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>노트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 의 심사 정보를 읽지 못해 고친 내용을 담을 수 없습니다. 창을 닫고 다시 열어 읽은 뒤 고치세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFWhatsNewCard</name>
    <message>
        <source>테스트할 내용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이전 빌드에서 가져오기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터에게 자동 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 빌드가 그룹에 배포되면 테스터에게 알림을 보냅니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용은 위쪽 「적용할 변경」에 모였다가 다른 변경과 함께 적용됩니다 (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스트할 내용 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하지 않은 변경</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>비어 있음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가져올 이전 내용이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestFlightController</name>
    <message>
        <source>TestFlight 변경 적용 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 변경을 적용했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 변경 적용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 빌드 만료</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 만료시키는 중…</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수출 규정 답변</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수출 규정 답하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수출 규정에 답했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하지 않은 TestFlight 변경이 있습니다. 먼저 적용하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 심사에 제출하는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 의 내용을 가져왔습니다. 적용해야 반영됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그룹 · 테스터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>피드백</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>피드백 지우는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>피드백을 지웠습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 그룹 만들기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그룹 만드는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」 그룹을 만들었습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 그룹 삭제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그룹 지우는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」 그룹을 지웠습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>끔 → 켬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>켬 → 끔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제한 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터에게 자동 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스트할 내용 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 빌드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 빌드 자동 배포</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개 링크</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인원 제한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 배포</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드 빼기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터 빼기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터 초대</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 그룹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데모 계정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>노트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 앱 심사 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: 「테스트할 내용」은 %1자까지 쓸 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데모 계정 암호를 %1에서 다시 읽지 못했습니다. 베타 앱 심사 정보에서 암호를 다시 입력하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초대 다시 보내는 중…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 에 초대를 다시 보냈습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 사용자 목록을 읽지 못했습니다. 사용자 목록은 Admin 역할 키로 읽을 수 있습니다 — 이메일을 직접 입력해도 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이메일 주소를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV 에서 이메일을 찾지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터 %1명을 담았습니다. 적용하면 초대합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 만료시켰습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 이미 이 그룹에 있습니다.</source>
        <extracomment>%1 is the address with its particle: &quot;kim@example.com 은&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그룹 설정</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자동 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스트할 내용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 변경 일부 적용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이나 키를 바꿔 적용을 멈췄습니다. 보내지 않은 %1 변경은 적용을 시작한 앱의 초안에 남아 있어, 그 앱에서 다시 적용할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestFlightTexts</name>
    <message>
        <source>처리 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수출 규정 필요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 심사 전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 심사 대기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 심사 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 심사 거절</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>베타 심사 통과</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 테스트 중</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(이름 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수락함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초대됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>초대 전</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>충돌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그인 필요 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받은 내용이 이미지가 아닙니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolVersions</name>
    <message>
        <source> (AGP 내장)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>휴지통을 쓸 수 없는 볼륨입니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>휴지통으로 옮기지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>휴지통으로 옮기지 못했습니다: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VendorNote</name>
    <message>
        <source>업체</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framework정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설명</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>용도</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy년 MM월 dd일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framework 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용 Framework</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경 내역</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VendorNotePane</name>
    <message>
        <source>용도</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>README 열기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>변경 내역</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기록 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package.resolved · Gradle 원격 의존성</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· 최근 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>README.md 없음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>README 가 있지만 업체 메모로 읽지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionSources</name>
    <message>
        <source>저장소의 응답이 너무 느려 중단했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장소가 로그인을 요구합니다 — 비공개 저장소이거나 주소가 틀렸습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장소를 찾지 못했습니다 — 주소를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>git ls-remote 실패 (exit %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>git ls-remote 실패: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeskColorTheme</name>
    <message>
        <source>Black &amp; White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeskDialog</name>
    <message>
        <source>취소</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeskLoadingIndicator</name>
    <message>
        <source>불러오는 중</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeskLoadingOverlay</name>
    <message>
        <source>불러오는 중…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeskSubMenuStyle</name>
    <message>
        <source>탭 바 안에 펼치기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>탭 바 위에 띄우기</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeskSubMenuStyleMenu</name>
    <message>
        <source>하위 메뉴 모양 바꾸기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>하위 메뉴 모양</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebRequest</name>
    <message>
        <source>서버가 응답하지 않습니다 (시간 초과).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>요청을 취소했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>안전한 주소(https)가 아니라 보내지 않았습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 서버로 넘기는 응답이라 따라가지 않았습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네트워크 오류: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받은 내용을 파일에 쓰지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받을 파일을 만들지 못했습니다: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서버가 보낸 내용이 너무 커서 받다가 멈췄습니다 (%1 바이트 넘음).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriteBehind</name>
    <message>
        <source>읽을 수 없는 파일을 옆에 남겨 두지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZipError</name>
    <message>
        <source>zip 형식이 아닙니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zip 파일이 잘렸습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zip 목록과 실제 항목이 서로 다릅니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일을 열지 못했습니다: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
