<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name></name>
    <message>
        <source>기본 언어 설정</source>
        <translation type="vanished">Default language</translation>
    </message>
    <message>
        <source>스토어 설명이 없음</source>
        <translation type="vanished">No store listing</translation>
    </message>
    <message>
        <source>모든 언어에 %1</source>
        <translation type="vanished">%1 in every language</translation>
    </message>
    <message>
        <source>언어 없음</source>
        <translation type="vanished">No languages</translation>
    </message>
    <message>
        <source>%1개 언어</source>
        <translation type="vanished">Languages: %1</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation type="vanished">Icon</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation type="vanished">Feature graphic</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation type="vanished">Phone screenshots</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation type="vanished">All languages</translation>
    </message>
    <message>
        <source>테스트 트랙 배포</source>
        <translation type="vanished">Testing track release</translation>
    </message>
    <message>
        <source>%1개 트랙</source>
        <translation type="vanished">Tracks: %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="vanished">None</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation type="vanished">Production release</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation type="vanished">Rollout complete</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation type="vanished">Apply changes</translation>
    </message>
    <message>
        <source>적용하지 않은 변경 %1개</source>
        <translation type="vanished">Unapplied changes: %1</translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation type="vanished">No pending changes</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰</source>
        <translation type="vanished">Unanswered reviews</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>올릴 버전을 고르세요.</source>
        <translation type="vanished">Choose a version to release.</translation>
    </message>
    <message>
        <source>이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요.</source>
        <translation type="vanished">This bundle isn&apos;t uploaded to this app yet. Upload the AAB first.</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다.</source>
        <translation type="vanished">The staged rollout fraction must be more than 0 and less than 1.</translation>
    </message>
    <message>
        <source>배포 중인 릴리스가 없어 중단할 것이 없습니다.</source>
        <translation type="vanished">No release is rolling out, so there is nothing to halt.</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation type="vanished">Apply changes (%1)</translation>
    </message>
    <message>
        <source>적용하면 Google Play 에 바로 반영되고, 커밋하면 검토로 나갑니다.</source>
        <translation type="vanished">Applying updates Google Play right away; committing sends it for review.</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation type="vanished">View changes to apply</translation>
    </message>
    <message>
        <source>스토어 설명이 없습니다</source>
        <translation type="vanished">No store listing</translation>
    </message>
    <message>
        <source>Play 는 앱 이름 · 설명을 언어별로 하나씩 갖습니다.</source>
        <translation type="vanished">Play keeps one app name and description per language.</translation>
    </message>
    <message>
        <source>문구 쓰기</source>
        <translation type="vanished">Write text</translation>
    </message>
    <message>
        <source>아이콘이 없는 언어가 있습니다</source>
        <translation type="vanished">Some languages have no icon</translation>
    </message>
    <message>
        <source>아이콘은 언어마다 따로 올립니다.</source>
        <translation type="vanished">Icons are uploaded per language.</translation>
    </message>
    <message>
        <source>이미지 보기</source>
        <translation type="vanished">View images</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다</source>
        <translation type="vanished">Some languages have no screenshots</translation>
    </message>
    <message>
        <source>Play 는 휴대전화 스크린샷을 언어마다 따로 받습니다.</source>
        <translation type="vanished">Play takes phone screenshots per language.</translation>
    </message>
    <message>
        <source>긴 설명을 채우세요</source>
        <translation type="vanished">Fill in the full description</translation>
    </message>
    <message>
        <source>비어 있는 언어가 있습니다.</source>
        <translation type="vanished">Some languages are empty.</translation>
    </message>
    <message>
        <source>테스트 트랙에 배포된 것이 없습니다</source>
        <translation type="vanished">Nothing released on a testing track</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 올려 먼저 써 보세요.</source>
        <translation type="vanished">Release to the internal testing track to try it first.</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation type="vanished">View tracks</translation>
    </message>
    <message>
        <source>프로덕션에 배포된 것이 없습니다</source>
        <translation type="vanished">Nothing released to production</translation>
    </message>
    <message>
        <source>테스트에서 확인한 버전을 프로덕션에 올리세요.</source>
        <translation type="vanished">Promote a tested version to production.</translation>
    </message>
    <message>
        <source>문제가 없으면 비율을 올리거나 100%로 마무리하세요.</source>
        <translation type="vanished">If all is well, raise the percentage or finish at 100%.</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰 %1개</source>
        <translation type="vanished">Unanswered reviews: %1</translation>
    </message>
    <message>
        <source>리뷰에 답하면 사용자에게 알림이 갑니다.</source>
        <translation type="vanished">Users are notified when you reply to a review.</translation>
    </message>
    <message>
        <source>리뷰 보기</source>
        <translation type="vanished">View reviews</translation>
    </message>
    <message>
        <source>배포된 상태입니다</source>
        <translation type="vanished">Released</translation>
    </message>
    <message>
        <source>고친 것이 없으면 이렇게 유지됩니다.</source>
        <translation type="vanished">It stays this way unless you change something.</translation>
    </message>
    <message>
        <source>시작하기 전</source>
        <translation type="vanished">Before you start</translation>
    </message>
    <message>
        <source>앱 콘텐츠 — 선언</source>
        <translation type="vanished">App content — declarations</translation>
    </message>
    <message>
        <source>스토어에 보이는 정보</source>
        <translation type="vanished">What the store shows</translation>
    </message>
    <message>
        <source>테스트와 출시</source>
        <translation type="vanished">Testing and release</translation>
    </message>
    <message>
        <source>기본 언어 등록정보</source>
        <translation type="vanished">Main store listing</translation>
    </message>
    <message>
        <source>스크린샷 %1장 더</source>
        <translation type="vanished">Screenshots: %1 more</translation>
    </message>
    <message>
        <source>앱 번들 %1개가 올라가 있습니다.</source>
        <translation type="vanished">App bundles uploaded: %1.</translation>
    </message>
    <message>
        <source>이 앱이 Google Play 에서 앱 정보를 읽었습니다 — 연결이 됐습니다.</source>
        <translation type="vanished">Read the app details from Google Play — the connection works.</translation>
    </message>
    <message>
        <source>연락처 이메일이 있습니다. 카테고리 · 태그는 API 로 읽을 수 없어 Play Console 에서 확인하세요.</source>
        <translation type="vanished">A contact email is set. Categories and tags can&apos;t be read through the API: check them in Play Console.</translation>
    </message>
    <message>
        <source>남은 것: %1</source>
        <translation type="vanished">Missing: %1</translation>
    </message>
    <message>
        <source>기본 언어의 앱 이름 · 설명, 아이콘, 그래픽 이미지, 스크린샷이 모두 있습니다.</source>
        <translation type="vanished">The default language has its app name, descriptions, icon, graphics and screenshots.</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 릴리스가 있습니다.</source>
        <translation type="vanished">The internal testing track has a release.</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙(%1)에 릴리스가 있습니다.</source>
        <translation type="vanished">A closed testing track (%1) has a release.</translation>
    </message>
    <message>
        <source>프로덕션 트랙에서 배포 중인 릴리스가 있습니다.</source>
        <translation type="vanished">A release is rolling out on the production track.</translation>
    </message>
    <message>
        <source>CSV 형식이 아닙니다. Play Console 「데이터 보안」 에서 내보낸 파일을 쓰세요.</source>
        <translation type="vanished">Not a CSV file. Use the file exported from “Data safety” in Play Console.</translation>
    </message>
    <message>
        <source>릴리스 반영하는 중…</source>
        <translation type="vanished">Updating the release…</translation>
    </message>
    <message>
        <source>%1 트랙 상태 변경</source>
        <translation type="vanished">Change %1 track status</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation type="vanished">Release on %1 track</translation>
    </message>
    <message>
        <source>단계적 출시를 중단했습니다.</source>
        <translation type="vanished">Halted the staged rollout.</translation>
    </message>
    <message>
        <source>%1 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation type="vanished">Applied to the %1 track. It may take a few hours to go live.</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation type="vanished">The package name is empty. Fill in the package name field at the top.</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation type="vanished">Enter a name for the new closed testing track.</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요.</source>
        <translation type="vanished">A track with this name already exists. Use another name or choose the existing track.</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만드는 중…</source>
        <translation type="vanished">Creating the closed testing track…</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation type="vanished">Create closed testing track %1</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙을 만들었습니다.</source>
        <translation type="vanished">Created closed testing track %1.</translation>
    </message>
    <message>
        <source>이 서비스 계정으로는 리뷰를 볼 수 없습니다. Play Console 의 사용자 및 권한에서 「답변 달기」 권한을 확인하세요.</source>
        <translation type="vanished">This service account can&apos;t see reviews. In Play Console, check its “Reply to reviews” permission under Users and permissions.</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation type="vanished">Posting the reply…</translation>
    </message>
    <message>
        <source>리뷰에 답변</source>
        <translation type="vanished">Reply to review</translation>
    </message>
    <message>
        <source>답변을 보냈습니다.</source>
        <translation type="vanished">Reply sent.</translation>
    </message>
    <message>
        <source>연락처를 읽는 중…</source>
        <translation type="vanished">Reading contact details…</translation>
    </message>
    <message>
        <source>연락처를 저장하는 중…</source>
        <translation type="vanished">Saving contact details…</translation>
    </message>
    <message>
        <source>연락처 변경</source>
        <translation type="vanished">Change contact details</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation type="vanished">Google Play doesn&apos;t send this change for review automatically, so it was only saved. In Play Console, click “Send changes for review” on the “Publishing overview” page (e.g. when an update was rejected).</translation>
    </message>
    <message>
        <source>연락처를 저장했습니다.</source>
        <translation type="vanished">Contact details saved.</translation>
    </message>
    <message>
        <source>데이터 보안을 올리는 중…</source>
        <translation type="vanished">Uploading Data safety…</translation>
    </message>
    <message>
        <source>데이터 보안 CSV 올림</source>
        <translation type="vanished">Upload Data safety CSV</translation>
    </message>
    <message>
        <source>올린 내용은 Play Console 「앱 콘텐츠 › 데이터 보안」 에서 확인하세요. Google Play 는 이 정보를 앱 검토 때 함께 검토합니다.</source>
        <translation type="vanished">Check what you uploaded in Play Console under “App content › Data safety”. Google Play reviews it along with the app.</translation>
    </message>
    <message>
        <source>데이터 보안을 올렸습니다.</source>
        <translation type="vanished">Data safety uploaded.</translation>
    </message>
    <message>
        <source>홈</source>
        <translation type="vanished">Home</translation>
    </message>
    <message>
        <source>문구</source>
        <translation type="vanished">Text</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation type="vanished">Images</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation type="vanished">Tracks</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation type="vanished">Reviews</translation>
    </message>
    <message>
        <source>앱 설정</source>
        <translation type="vanished">App settings</translation>
    </message>
    <message>
        <source>언어별</source>
        <translation type="vanished">By language</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation type="vanished">By field</translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴</source>
        <translation type="vanished">From Google Play</translation>
    </message>
    <message>
        <source>저장하고 검토에 보내는 중…</source>
        <translation type="vanished">Saving and sending for review…</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation type="vanished">Save and review on Google Play</translation>
    </message>
    <message>
        <source>Google Play 가 이 언어를 추가하지 않았습니다: %1. Play 가 지원하는 언어인지 확인하세요.</source>
        <translation type="vanished">Google Play didn&apos;t add this language: %1. Check that Play supports it.</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 검토에 보냈습니다.</source>
        <translation type="vanished">Saved to Google Play and sent for review.</translation>
    </message>
    <message>
        <source>Google Play 에 저장했습니다.</source>
        <translation type="vanished">Saved to Google Play.</translation>
    </message>
    <message>
        <source>이 언어에는 스토어 설명이 없어 이미지를 붙일 수 없습니다. 먼저 문구를 만드세요.</source>
        <translation type="vanished">This language has no store listing, so images can&apos;t be added. Write its text first.</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation type="vanished">Only PNG or JPEG can be uploaded.</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation type="vanished">Only PNG or JPEG can be added: %1</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 이미지가 없습니다.</source>
        <translation type="vanished">The dropped items contain no PNG or JPEG images.</translation>
    </message>
    <message>
        <source>%1 의 이 자리를 대신할 이미지를 고르세요 (Play 는 순서 변경 API 가 없어 지우고 다시 올립니다)</source>
        <translation type="vanished">Choose an image to replace this one in %1 (Play has no API to reorder, so it deletes and uploads again)</translation>
    </message>
    <message>
        <source>고른 파일을 이 종류에 쓸 수 없습니다. PNG 또는 JPEG 이미지를 고르세요.</source>
        <translation type="vanished">The chosen file can&apos;t be used for this kind. Choose a PNG or JPEG image.</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중… %2 / %3</source>
        <translation type="vanished">Downloading %1 images… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 이미지는 받을 주소가 없어 가져올 수 없습니다. 다시 읽은 뒤 해 보세요.</source>
        <translation type="vanished">The %1 images have no download address and can&apos;t be imported. Reload and try again.</translation>
    </message>
    <message>
        <source> — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation type="vanished"> — import with “Replace” or remove a few.</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중…</source>
        <translation type="vanished">Downloading %1 images…</translation>
    </message>
    <message>
        <source>이미지를 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation type="vanished">Couldn&apos;t download the images. Check your internet connection and try again.</translation>
    </message>
    <message>
        <source>%1장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요.</source>
        <translation type="vanished">%1 images couldn&apos;t be verified as the same files as the originals on Google Play. They may be smaller than the originals; if you have the original files, use those instead.</translation>
    </message>
    <message>
        <source>%1장은 받을 주소가 없어 뺐습니다.</source>
        <translation type="vanished">Left out %1 images with no download address.</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다.</source>
        <translation type="vanished">Imported %2 images from %1.</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.</source>
        <translation type="vanished">Imported %2 images from %1. They are uploaded when you click “Save and review”.</translation>
    </message>
    <message>
        <source>작년</source>
        <translation type="vanished">Last year</translation>
    </message>
    <message>
        <source>내년</source>
        <translation type="vanished">Next year</translation>
    </message>
    <message>
        <source>%1년 전</source>
        <translation type="vanished">%1 years ago</translation>
    </message>
    <message>
        <source>%1년 후</source>
        <translation type="vanished">In %1 years</translation>
    </message>
    <message>
        <source>지난달</source>
        <translation type="vanished">Last month</translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation type="vanished">Next month</translation>
    </message>
    <message>
        <source>%1개월 전</source>
        <translation type="vanished">%1 months ago</translation>
    </message>
    <message>
        <source>%1개월 후</source>
        <translation type="vanished">In %1 months</translation>
    </message>
    <message>
        <source>지난주</source>
        <translation type="vanished">Last week</translation>
    </message>
    <message>
        <source>다음 주</source>
        <translation type="vanished">Next week</translation>
    </message>
    <message>
        <source>%1주 전</source>
        <translation type="vanished">%1 weeks ago</translation>
    </message>
    <message>
        <source>%1주 후</source>
        <translation type="vanished">In %1 weeks</translation>
    </message>
    <message>
        <source>어제</source>
        <translation type="vanished">Yesterday</translation>
    </message>
    <message>
        <source>내일</source>
        <translation type="vanished">Tomorrow</translation>
    </message>
    <message>
        <source>그저께</source>
        <translation type="vanished">2 days ago</translation>
    </message>
    <message>
        <source>모레</source>
        <translation type="vanished">In 2 days</translation>
    </message>
    <message>
        <source>%1일 전</source>
        <translation type="vanished">%1 days ago</translation>
    </message>
    <message>
        <source>%1일 후</source>
        <translation type="vanished">In %1 days</translation>
    </message>
    <message>
        <source>%1시간 전</source>
        <translation type="vanished">%1 hr ago</translation>
    </message>
    <message>
        <source>%1시간 후</source>
        <translation type="vanished">In %1 hr</translation>
    </message>
    <message>
        <source>%1분 전</source>
        <translation type="vanished">%1 min ago</translation>
    </message>
    <message>
        <source>%1분 후</source>
        <translation type="vanished">In %1 min</translation>
    </message>
    <message>
        <source>%1초 전</source>
        <translation type="vanished">%1 sec ago</translation>
    </message>
    <message>
        <source>%1초 후</source>
        <translation type="vanished">In %1 sec</translation>
    </message>
    <message>
        <source>지금</source>
        <translation type="vanished">Now</translation>
    </message>
    <message>
        <source>단계적 출시 %1</source>
        <translation type="vanished">Staged rollout %1</translation>
    </message>
    <message>
        <source>중단할 수 있는 것은 지금 나가고 있는 versionCode %1 입니다.</source>
        <translation type="vanished">Only versionCode %1, which is rolling out now, can be halted.</translation>
    </message>
    <message>
        <source>단계적 출시 %1 입니다</source>
        <translation type="vanished">Staged rollout at %1</translation>
    </message>
    <message>
        <source>%1 최대 %2장까지입니다. 지금 %3장이라 %4장만 더 담을 수 있습니다</source>
        <extracomment>%1 is the image kind with its particle: &quot;휴대전화 스크린샷은&quot;.</extracomment>
        <translation type="vanished">%1: up to %2. With %3 now, only %4 more can be added</translation>
    </message>
    <message>
        <source>아직 읽지 않음</source>
        <translation type="vanished">Not loaded yet</translation>
    </message>
</context>
<context>
    <name>APKArchiveExporter</name>
    <message>
        <source>※ Gradle 이 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다</source>
        <translation>※ Gradle finished but its output pipe stayed open; not waiting for the rest of the output</translation>
    </message>
    <message>
        <source>· gradle 성공 (exit 0)</source>
        <translation>· gradle succeeded (exit 0)</translation>
    </message>
    <message>
        <source>· 업로드 진행 %1% (%2/%3)</source>
        <translation>· Upload progress %1% (%2/%3)</translation>
    </message>
    <message>
        <source>(트랙 없음)</source>
        <translation>(no track)</translation>
    </message>
    <message>
        <source>(패키지 이름 없음)</source>
        <translation>(no package name)</translation>
    </message>
    <message>
        <source>업로드: Google Play · %1 · %2</source>
        <translation>Upload: Google Play · %1 · %2</translation>
    </message>
    <message>
        <source>※ 변형 폴더에서 찾지 못해 전체 검색으로 찾았습니다</source>
        <translation>※ Not in the variant folder; found by a full search</translation>
    </message>
    <message>
        <source>변형 폴더: %1</source>
        <translation>Variant folder: %1</translation>
    </message>
    <message>
        <source>산출물: %1</source>
        <translation>Artifact: %1</translation>
    </message>
    <message>
        <source>⚠️ 분할 APK %1개 중 %2 만 복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 (splits 의 universalApk 를 켜세요)</source>
        <translation type="vanished">⚠️ Copied only %2 of %1 split APKs · it won&apos;t install on devices with other ABIs (turn on universalApk in splits)</translation>
    </message>
    <message>
        <source>⚠️ 변형 폴더에 산출물이 %1개 있어 %2 만 복사했습니다</source>
        <translation type="vanished">⚠️ The variant folder has %1 artifacts; copied only %2</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>An artifact file name can&apos;t contain folder separators or &apos;..&apos;: %1</translation>
    </message>
    <message>
        <source>산출물 폴더를 만들 수 없습니다: %1</source>
        <translation>Can&apos;t create the artifact folder: %1</translation>
    </message>
    <message>
        <source>산출물을 복사하지 못했습니다: %1 (%2)</source>
        <translation>Couldn&apos;t copy the artifact: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 파일명: %2</source>
        <translation>%1 file name: %2</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>Copied: %1</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 건너뜀: %1</source>
        <translation>⚠️ Play upload skipped: %1</translation>
    </message>
    <message>
        <source>⚠️ Google Play 업로드를 쓸 수 없습니다</source>
        <translation>⚠️ Google Play upload is unavailable</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 실패: %1</source>
        <translation>⚠️ Play upload failed: %1</translation>
    </message>
    <message>
        <source>※ %1 없음: %2</source>
        <translation>※ No %1: %2</translation>
    </message>
    <message>
        <source>⚠️ 예전 %1 삭제 실패: %2</source>
        <translation>⚠️ Deleting the old %1 failed: %2</translation>
    </message>
    <message>
        <source>⚠️ %1 복사 실패: %2</source>
        <translation>⚠️ Copying %1 failed: %2</translation>
    </message>
    <message>
        <source>※ 「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt · 네이티브 심볼은 올리지 않습니다</source>
        <translation>※ “Keep mapping.txt·symbols” is off; mapping.txt and native symbols are not uploaded</translation>
    </message>
    <message>
        <source>※ Kotlin/Java target 강제 안 함 — 프로젝트 compileOptions/kotlinOptions 유지</source>
        <translation>※ Kotlin/Java target not forced — project compileOptions/kotlinOptions kept</translation>
    </message>
    <message>
        <source>※ Kotlin/Java toolchain %1 강제 (init-script)</source>
        <translation>※ Kotlin/Java toolchain %1 forced (init-script)</translation>
    </message>
    <message>
        <source>⚠️ JVM %1 init-script 생성 실패 — 프로젝트 기본 JVM 설정을 사용합니다.</source>
        <translation>⚠️ Creating the JVM %1 init-script failed — using the project&apos;s JVM settings.</translation>
    </message>
    <message>
        <source>clean 선행</source>
        <translation>clean first</translation>
    </message>
    <message>
        <source>빌드 옵션: %1</source>
        <translation>Build options: %1</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Gradle 작업: %1</source>
        <translation>Gradle tasks: %1</translation>
    </message>
    <message>
        <source>⚠️ Gradle 이 시그널 %1 끝났습니다</source>
        <extracomment>%1 is the signal&apos;s number with its particle: &quot;9 로&quot;.</extracomment>
        <translation>⚠️ Gradle ended with signal %1</translation>
    </message>
    <message>
        <source>※ %1 이번 빌드에서 만들어지지 않아(예전 빌드 파일) 쓰지 않습니다: %2</source>
        <extracomment>%1 is the file with its particle: &quot;native-debug-symbols.zip 은&quot;.</extracomment>
        <translation>※ %1 wasn&apos;t made by this build (old build file), not used: %2</translation>
    </message>
    <message>
        <source>※ 예전 빌드의 %1 지웠습니다</source>
        <extracomment>%1 is the file with its particle: &quot;native-debug-symbols.zip 을&quot;.</extracomment>
        <translation>※ Deleted %1 of an old build</translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 분할 APK %n개 중 %1 만 복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 (splits 의 universalApk 를 켜세요)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 변형 폴더에 산출물이 %n개 있어 %1 만 복사했습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKBuildError</name>
    <message>
        <source>build/outputs 에서 .%1 산출물을 찾지 못했습니다. Gradle 로그를 확인하세요.</source>
        <translation>No .%1 output found in build/outputs. Check the Gradle log.</translation>
    </message>
    <message>
        <source>Gradle 빌드 실패 (exit %1). 로그를 확인하세요.</source>
        <translation>Gradle build failed (exit %1). Check the log.</translation>
    </message>
    <message>
        <source>gradlew 또는 gradle 실행 파일을 찾지 못했습니다. 프로젝트 루트에 gradlew 가 있는지 확인하세요.</source>
        <translation>No gradlew or gradle executable found. Check that gradlew is in the project root.</translation>
    </message>
    <message>
        <source>Android application 모듈을 찾지 못했습니다.</source>
        <translation>No Android application module found.</translation>
    </message>
    <message>
        <source>사용할 JDK 를 선택하세요. 설치된 JDK 가 없으면 Android Studio 또는 Temurin 을 설치하세요.</source>
        <translation>Choose the JDK to use. If none is installed, install Android Studio or Temurin.</translation>
    </message>
    <message>
        <source>Gradle 빌드 실패 (exit %1): %2 · 로그를 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKEnvironmentCard</name>
    <message>
        <source>… 외 %1개</source>
        <translation type="vanished">… and %1 more</translation>
    </message>
    <message>
        <source>AAB (bundle · Play 업로드)</source>
        <translation>AAB (bundle · Play upload)</translation>
    </message>
    <message>
        <source>Play 업로드는 AAB 만</source>
        <translation>Play uploads: AAB only</translation>
    </message>
    <message>
        <source>Google Play 업로드는 AAB 에서만 합니다. AAB 를 고르면 업로드 설정이 나타납니다</source>
        <translation>Google Play uploads take an AAB only. Choose AAB to show the upload settings</translation>
    </message>
    <message>
        <source>산출물</source>
        <translation>Artifact</translation>
    </message>
    <message>
        <source>검색 중…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>설치된 JDK 없음</source>
        <translation>No JDK installed</translation>
    </message>
    <message>
        <source>Android Studio 또는 Temurin 등 JDK 를 설치한 뒤 새로고침하세요.</source>
        <translation>Install a JDK such as Android Studio or Temurin, then refresh.</translation>
    </message>
    <message>
        <source>프로젝트: </source>
        <translation>Project: </translation>
    </message>
    <message>
        <source>프로젝트 값으로</source>
        <translation>Use project value</translation>
    </message>
    <message>
        <source>프로젝트 설정에서 고른 JDK 로 되돌립니다</source>
        <translation>Go back to the JDK chosen in the project settings</translation>
    </message>
    <message>
        <source>선택한 JDK 로 toolchain·jvmTarget 강제</source>
        <translation>Force toolchain·jvmTarget to the selected JDK</translation>
    </message>
    <message>
        <source>프로젝트의 compileOptions/kotlinOptions 를 init-script 로 덮어씁니다</source>
        <translation>Overrides the project&apos;s compileOptions/kotlinOptions with an init-script</translation>
    </message>
    <message>
        <source>Gradle 작업</source>
        <translation>Gradle tasks</translation>
    </message>
    <message>
        <source>clean 먼저</source>
        <translation>clean first</translation>
    </message>
    <message>
        <source>assemble 전에 :모듈:clean 을 실행합니다</source>
        <translation>Runs :module:clean before assemble</translation>
    </message>
    <message>
        <source>--offline · 의존성을 내려받지 않고 캐시만 씁니다</source>
        <translation>--offline · uses the cache only, downloads no dependencies</translation>
    </message>
    <message>
        <source>--no-daemon · 데몬 없이 1회성 프로세스로 빌드합니다</source>
        <translation>--no-daemon · builds in a one-off process without a daemon</translation>
    </message>
    <message>
        <source>프로젝트 값</source>
        <translation>Project value</translation>
    </message>
    <message>
        <source>MB · 비우면 gradle.properties 의 org.gradle.jvmargs 사용</source>
        <translation>MB · empty uses org.gradle.jvmargs from gradle.properties</translation>
    </message>
    <message>
        <source>JVM 최대 메모리</source>
        <translation>JVM max memory</translation>
    </message>
    <message>
        <source>빌드 옵션</source>
        <translation>Build options</translation>
    </message>
    <message>
        <source>mapping.txt·심볼 보관</source>
        <translation>Keep mapping.txt·symbols</translation>
    </message>
    <message>
        <source>mapping.txt · native-debug-symbols.zip 이 만들어지면 산출물 옆에 &lt;파일명&gt;.mapping.txt · &lt;파일명&gt;.native-debug-symbols.zip 으로 복사합니다</source>
        <translation>When mapping.txt · native-debug-symbols.zip are made, copies them next to the artifact as &lt;name&gt;.mapping.txt · &lt;name&gt;.native-debug-symbols.zip</translation>
    </message>
    <message>
        <source>빌드 후 검사</source>
        <translation>Check after build</translation>
    </message>
    <message>
        <source>%1 의 서명 · 패키지 · 버전을 확인해 &lt;파일명&gt;.inspection.json 으로 남깁니다</source>
        <translation>Checks the signature · package · version of %1 and saves &lt;name&gt;.inspection.json</translation>
    </message>
    <message>
        <source>완료 알림</source>
        <translation>Notify when done</translation>
    </message>
    <message>
        <source>작업이 끝나면 데스크톱 알림을 보냅니다</source>
        <translation>Sends a desktop notification when the job ends</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>Show in file manager</translation>
    </message>
    <message>
        <source>빌드 후</source>
        <translation>After build</translation>
    </message>
    <message>
        <source>찾지 못함</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>프로젝트 Gradle 설정(signingConfigs)을 그대로 사용합니다. Release 키스토어가 프로젝트에 구성돼 있어야 합니다.</source>
        <translation>Uses the project&apos;s Gradle settings (signingConfigs) as they are. The project must have a release keystore set up.</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>Signing</translation>
    </message>
    <message>
        <source>성공하면 %1 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>On success, shows %1 selected in the file manager (when the app is in front and no jobs are waiting)</translation>
    </message>
    <message numerus="yes">
        <source>… 외 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKExportFormView</name>
    <message>
        <source>Gradle 프로젝트 설정, 빌드 환경, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다.</source>
        <translation>Set up the Gradle project, build environment and release details on one screen, then export.</translation>
    </message>
    <message>
        <source>Gradle 프로젝트 폴더 선택</source>
        <translation>Choose Gradle project folder</translation>
    </message>
    <message>
        <source>%1 생성</source>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>프로젝트</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>설치된 JDK 다시 검색</source>
        <translation>Search installed JDKs again</translation>
    </message>
    <message>
        <source>빌드 환경</source>
        <translation>Build environment</translation>
    </message>
    <message>
        <source>Google Play 업로드는 AAB 만 올릴 수 있습니다. 「빌드 환경」 단계에서 산출물을 AAB 로 바꾸세요.</source>
        <translation>Google Play uploads take an AAB only. Switch the artifact to AAB in the “Build environment” step.</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 키 선택</source>
        <translation>Choose service account JSON key</translation>
    </message>
    <message>
        <source>프로젝트 · 변형</source>
        <translation>Project · variants</translation>
    </message>
    <message>
        <source>배포 정보 · 저장</source>
        <translation>Release details · output</translation>
    </message>
    <message>
        <source>Google Play 업로드</source>
        <translation>Google Play upload</translation>
    </message>
    <message>
        <source>Gradle · 데몬 · 캐시</source>
        <translation>Gradle · daemons · caches</translation>
    </message>
    <message>
        <source>Android SDK · bundletool</source>
        <translation>Android SDK · bundletool</translation>
    </message>
    <message>
        <source>프로젝트 정리</source>
        <translation>Project cleanup</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>Choose a project</translation>
    </message>
    <message>
        <source>모듈 없음</source>
        <translation>No module</translation>
    </message>
    <message>
        <source>변형 %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>저장 폴더 없음</source>
        <translation>No output folder</translation>
    </message>
    <message>
        <source>AAB 를 고르면 사용할 수 있습니다</source>
        <translation>Available when AAB is chosen</translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation>%1 track</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>데몬 %1개</source>
        <translation type="vanished">Daemons: %1</translation>
    </message>
    <message>
        <source>캐시 %1</source>
        <translation>Cache %1</translation>
    </message>
    <message>
        <source>SDK 없음</source>
        <translation>No SDK</translation>
    </message>
    <message>
        <source>build · .gradle %1</source>
        <translation>build · .gradle %1</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>도구</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>%1 %2개 생성</source>
        <translation type="vanished">Build %2 %1s</translation>
    </message>
    <message>
        <source>변형 %1개가 작업 %2개로 대기열에 들어가 순서대로 하나씩 빌드됩니다 (Ctrl+Return)</source>
        <translation>%1 variants go into the queue as %2 jobs and build one at a time (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Ctrl+Return 으로도 실행할 수 있습니다</source>
        <translation>You can also run it with Ctrl+Return</translation>
    </message>
    <message>
        <source>
빌드가 끝나면 Google Play ‘%1’ 트랙에 올립니다</source>
        <translation>
Uploads to the Google Play ‘%1’ track after the build</translation>
    </message>
    <message>
        <source>프로젝트 분석 실패</source>
        <translation>Project analysis failed</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>Project analysis</translation>
    </message>
    <message>
        <source>모듈 설정 읽는 중</source>
        <translation>Reading module settings</translation>
    </message>
    <message>
        <source>JDK 검색 중</source>
        <translation>Searching for JDKs</translation>
    </message>
    <message>
        <source>빌드 %1개 진행 중</source>
        <translation type="vanished">Builds running: %1</translation>
    </message>
    <message>
        <source>대기 %1개</source>
        <translation type="vanished">%1 waiting</translation>
    </message>
    <message>
        <source>준비됨</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>확인 필요</source>
        <translation>Needs attention</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>%1개 변형 · </source>
        <translation type="vanished">%1 variants · </translation>
    </message>
    <message>
        <source>모듈 목록을 읽고 있습니다</source>
        <translation>Reading the module list</translation>
    </message>
    <message>
        <source>flavor · 버전 · applicationId 를 읽고 있습니다</source>
        <translation>Reading flavors · versions · applicationId</translation>
    </message>
    <message>
        <source>설치된 JDK 를 찾고 있습니다</source>
        <translation>Looking for installed JDKs</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2</source>
        <translation>Running %1 · waiting %2</translation>
    </message>
    <message>
        <source> · Play %1 업로드</source>
        <translation> · Play %1 upload</translation>
    </message>
    <message>
        <source>작업 %1개를 대기열에 추가했습니다.</source>
        <translation>Jobs added to the queue: %1.</translation>
    </message>
    <message>
        <source>선택된 변형이 없습니다</source>
        <translation>No variant selected</translation>
    </message>
    <message>
        <source>%1개 변형 선택됨</source>
        <translation type="vanished">Variants selected: %1</translation>
    </message>
    <message>
        <source>%1개 변형 선택됨 · </source>
        <translation type="vanished">Variants selected: %1 · </translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation type="vanished"> and %1 more</translation>
    </message>
    <message>
        <source>불러온 트랙: %1</source>
        <translation>Loaded tracks: %1</translation>
    </message>
    <message>
        <source>내부 테스트 · 비공개 테스트 · 공개 테스트 · 프로덕션</source>
        <translation>Internal testing · closed testing · open testing · production</translation>
    </message>
    <message>
        <source>Play Console 에서 직접 검토 · 출시합니다. 아직 게시되지 않은 앱은 초안만 올릴 수 있습니다.</source>
        <translation>You review and release in Play Console yourself. An app not yet published can only take drafts.</translation>
    </message>
    <message>
        <source>트랙의 모든 사용자에게 출시합니다.</source>
        <translation>Releases to all users of the track.</translation>
    </message>
    <message>
        <source>이 버전의 단계적 출시를 중단 상태로 올립니다.</source>
        <translation>Uploads this version with its staged rollout halted.</translation>
    </message>
    <message>
        <source>일부 사용자에게만 출시하고 Play Console 에서 비율을 늘립니다.</source>
        <translation>Releases to some users only; raise the percentage in Play Console.</translation>
    </message>
    <message>
        <source>⚠ 불러온 목록에 없는 트랙입니다. 이대로 올리면 업로드가 실패합니다.</source>
        <translation>⚠ This track isn&apos;t in the loaded list. Uploading as is will fail.</translation>
    </message>
    <message>
        <source>Play 에서 트랙 %1개를 불러왔습니다 · 칸 오른쪽 ⌄ 에서 종류로 고릅니다.</source>
        <translation>Loaded %1 tracks from Play · choose one by kind from ⌄ at the right of the field.</translation>
    </message>
    <message>
        <source>내부 테스트 · 공개 테스트 · 프로덕션은 바로 고를 수 있습니다 · 비공개 테스트는 「트랙 목록 불러오기」 후 이름을 고릅니다</source>
        <translation>Internal testing · open testing · production can be chosen right away · for closed testing, choose a name after “Load tracks”</translation>
    </message>
    <message>
        <source>bundletool 확인 중</source>
        <translation>Checking bundletool</translation>
    </message>
    <message>
        <source>bundletool 있음</source>
        <translation>bundletool found</translation>
    </message>
    <message>
        <source>bundletool 없음</source>
        <translation>No bundletool</translation>
    </message>
    <message>
        <source>bundletool 확인 전</source>
        <translation>bundletool not checked</translation>
    </message>
    <message>
        <source>SDK 있음</source>
        <translation>SDK found</translation>
    </message>
    <message>
        <source>작업 %1개 실패</source>
        <translation type="vanished">Jobs failed: %1</translation>
    </message>
    <message>
        <source>이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.</source>
        <translation>Jobs started here that failed: %1. Click here to see their logs in the queue.</translation>
    </message>
    <message>
        <source>%1 둘 폴더 선택</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>Choose folder for %1</translation>
    </message>
    <message>
        <source>%1 내보낼 수 있습니다</source>
        <extracomment>%1 is the build button&apos;s title with its particle: &quot;APK 생성으로&quot;.</extracomment>
        <translation>Export with %1</translation>
    </message>
    <message numerus="yes">
        <source>데몬 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n개 생성</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n개 진행 중</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>대기 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>작업 %n개 실패</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 · </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 선택됨</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 선택됨 · </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKFormController</name>
    <message>
        <source>출력 폴더: %1</source>
        <translation>Output folder: %1</translation>
    </message>
    <message>
        <source>작업 %1개를 대기열에 추가했습니다.</source>
        <translation>Jobs added to the queue: %1.</translation>
    </message>
    <message>
        <source>브랜치를 바꾸지 못했습니다. %1</source>
        <translation>Couldn&apos;t switch branches. %1</translation>
    </message>
    <message>
        <source>… 외 %1개</source>
        <translation type="vanished">… and %1 more</translation>
    </message>
    <message>
        <source>.mapping.txt (있을 때)</source>
        <translation>.mapping.txt (if any)</translation>
    </message>
    <message>
        <source>.native-debug-symbols.zip (있을 때)</source>
        <translation>.native-debug-symbols.zip (if any)</translation>
    </message>
    <message>
        <source>변형 %1개 · 파일 이름 끝에 _&lt;변형&gt; 이 붙습니다.</source>
        <translation type="vanished">%1 variants · file names end in _&lt;variant&gt;.</translation>
    </message>
    <message>
        <source>.mapping.txt · .native-debug-symbols.zip(있을 때)</source>
        <translation>.mapping.txt · .native-debug-symbols.zip (if any)</translation>
    </message>
    <message>
        <source> 변형마다 같은 이름의 %1 도 함께 생깁니다.</source>
        <translation> Each variant also gets a %1 of the same name.</translation>
    </message>
    <message>
        <source> 앱 이름이 다른 변형은 {앱이름}_{버전} 폴더가 따로 생깁니다.</source>
        <translation> Variants with another app name get their own {app name}_{version} folder.</translation>
    </message>
    <message>
        <source>빌드 뒤 Google Play 에 업로드합니다 (트랙 %1).</source>
        <translation>Uploads to Google Play after the build (track %1).</translation>
    </message>
    <message>
        <source>미지정</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>선택한 키가 보관함에 없습니다. 다시 고르세요.</source>
        <translation>The chosen key isn&apos;t in the vault. Choose again.</translation>
    </message>
    <message>
        <source>트랙 목록을 불러오는 중입니다</source>
        <translation>Loading tracks</translation>
    </message>
    <message>
        <source>패키지명을 입력하거나 모듈을 선택하세요.</source>
        <translation>Enter a package name or choose a module.</translation>
    </message>
    <message>
        <source>트랙 목록을 불러올 수 없습니다.</source>
        <translation>Can&apos;t load tracks.</translation>
    </message>
    <message>
        <source>트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).</source>
        <translation>No tracks (the app isn&apos;t published yet).</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기를 취소했습니다.</source>
        <translation>Loading tracks canceled.</translation>
    </message>
    <message>
        <source>네트워크 오류: %1</source>
        <translation>Network error: %1</translation>
    </message>
    <message>
        <source>Play 업로드(%1)가 편집 세션을 쓰는 중입니다. 끝난 뒤 트랙 목록을 불러올 수 있습니다.</source>
        <translation>A Play upload (%1) is using the edit session. Tracks can be loaded when it ends.</translation>
    </message>
    <message>
        <source>사용자 —</source>
        <translation>Users —</translation>
    </message>
    <message>
        <source>사용자 %1%</source>
        <translation>%1% of users</translation>
    </message>
    <message>
        <source>선택한 변형 %1개를 각각 업로드합니다 (대기열 순서대로).</source>
        <translation>Uploads each of the %1 selected variants (in queue order).</translation>
    </message>
    <message>
        <source>debug 빌드는 debuggable 이라 Play Console 이 거부합니다 — debug 변형은 업로드에 실패합니다.</source>
        <translation>Play Console rejects debug builds as debuggable — debug variants will fail to upload.</translation>
    </message>
    <message>
        <source>「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt 를 올리지 않습니다.</source>
        <translation>“Keep mapping.txt·symbols” is off, so mapping.txt isn&apos;t uploaded.</translation>
    </message>
    <message>
        <source>settings.gradle / gradlew 를 찾지 못했습니다.</source>
        <translation>No settings.gradle / gradlew found.</translation>
    </message>
    <message>
        <source>org.gradle.java.home 경로에 JDK 가 없습니다: %1</source>
        <translation>No JDK at the org.gradle.java.home path: %1</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 지정하세요.</source>
        <translation>No Android SDK found. Set the SDK path in App build › Tools › Android SDK.</translation>
    </message>
    <message>
        <source>local.properties 에 sdk.dir 이 없어 ANDROID_HOME 으로 전달합니다 (%1).</source>
        <translation>local.properties has no sdk.dir, so it is passed as ANDROID_HOME (%1).</translation>
    </message>
    <message>
        <source>Play 패키지명을 입력하세요. (프로젝트에서 applicationId 를 읽지 못했습니다)</source>
        <translation>Enter the Play package name. (Couldn&apos;t read applicationId from the project)</translation>
    </message>
    <message>
        <source>Android 프로젝트 폴더를 선택하세요.</source>
        <translation>Choose an Android project folder.</translation>
    </message>
    <message>
        <source>브랜치를 바꾸고 프로젝트를 다시 읽는 중입니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>Switching branches and rereading the project. Try again when it&apos;s done.</translation>
    </message>
    <message>
        <source>모듈을 선택하세요.</source>
        <translation>Choose a module.</translation>
    </message>
    <message>
        <source>빌드 타입을 하나 이상 선택하세요.</source>
        <translation>Choose at least one build type.</translation>
    </message>
    <message>
        <source>Flavor를 하나 이상 선택하세요.</source>
        <translation>Choose at least one flavor.</translation>
    </message>
    <message>
        <source>Flavor(%1)를 하나 이상 선택하세요.</source>
        <translation>Choose at least one flavor (%1).</translation>
    </message>
    <message>
        <source>사용할 JDK 를 선택하세요.</source>
        <translation>Choose the JDK to use.</translation>
    </message>
    <message>
        <source>저장 폴더를 지정하세요.</source>
        <translation>Set the output folder.</translation>
    </message>
    <message>
        <source>배포 정보의 앱 이름이 비어 있습니다.</source>
        <translation>The app name in the release details is empty.</translation>
    </message>
    <message>
        <source>배포 정보의 앱 버전이 비어 있습니다.</source>
        <translation>The app version in the release details is empty.</translation>
    </message>
    <message>
        <source>배포 정보의 패키지 ID 가 비어 있습니다.</source>
        <translation>The package ID in the release details is empty.</translation>
    </message>
    <message>
        <source>프로젝트·모듈·JDK·저장 폴더를 확인하세요.</source>
        <translation>Check the project, module, JDK and output folder.</translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 %1.</source>
        <translation type="vanished">This project has no gradlew, and no installed Gradle was found. Add the Gradle wrapper to the project, or %1.</translation>
    </message>
    <message>
        <source>같은 Git 저장소의 작업(%1 %2)이 빌드 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 바꾸세요.</source>
        <translation>A job in the same Git repository (%1 %2) is building, so the branch wasn&apos;t switched. Switch after it ends or is canceled.</translation>
    </message>
    <message>
        <source>같은 Git 저장소의 작업(%1 %2)이 대기 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 바꾸세요.</source>
        <translation>A job in the same Git repository (%1 %2) is waiting, so the branch wasn&apos;t switched. Switch after it ends or is canceled.</translation>
    </message>
    <message>
        <source>브랜치를 %1 바꿨습니다.</source>
        <extracomment>%1 is the branch with its particle: &quot;main 으로&quot;.</extracomment>
        <translation>Switched the branch to %1.</translation>
    </message>
    <message>
        <source>같은 패키지에 같은 versionCode %1 올리는 변형이 여럿입니다 (%2). Play 는 먼저 올린 하나만 받고 나머지 업로드는 실패합니다 — 올릴 변형만 선택하세요.</source>
        <extracomment>%1 is the version code with its particle: &quot;12 로&quot;.</extracomment>
        <translation>Several variants upload versionCode %1 to the same package (%2). Play takes only the first; the other uploads fail — select only the variants to upload.</translation>
    </message>
    <message>
        <source>모든 변형을 패키지명 %1 올리므로 applicationId 가 다른 변형(%2)은 업로드에 실패합니다.</source>
        <extracomment>%1 is the package with its particle: &quot;com.example.app 으로&quot;.</extracomment>
        <translation>All variants upload to package name %1, so variants with another applicationId (%2) will fail to upload.</translation>
    </message>
    <message>
        <source>프로젝트가 요구하는 JDK %1 설치돼 있지 않아 대체 JDK 를 골랐습니다.</source>
        <extracomment>%1 is the JDK&apos;s version with its particle: &quot;17 이&quot;.</extracomment>
        <translation>JDK %1 required by the project isn&apos;t installed, so another JDK was chosen.</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 이상이 필요합니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 needs JDK %2 or later.</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 supports up to JDK %2. It may fail with the selected JDK %3.</translation>
    </message>
    <message>
        <source>컴파일 target 이 JDK %1 입니다. 선택한 JDK %2 에서는 빌드가 실패할 수 있습니다.</source>
        <translation>The compile target is JDK %1. The build may fail with the selected JDK %2.</translation>
    </message>
    <message numerus="yes">
        <source>… 외 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>변형 %n개 · 파일 이름 끝에 _&lt;변형&gt; 이 붙습니다.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKFormPlayPanel</name>
    <message>
        <source>꺼짐</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>설정 필요</source>
        <translation>Needs setup</translation>
    </message>
    <message>
        <source>%1 · 목록에 없음</source>
        <translation>%1 · not in the list</translation>
    </message>
    <message>
        <source>Google Play 업로드</source>
        <translation>Google Play upload</translation>
    </message>
    <message>
        <source>빌드 후 Play Console에 업로드</source>
        <translation>Upload to Play Console after the build</translation>
    </message>
    <message>
        <source>AAB 빌드가 성공하면 Google Play Developer API 로 지정한 트랙에 올립니다</source>
        <translation>After a successful AAB build, uploads it to the chosen track with the Google Play Developer API</translation>
    </message>
    <message>
        <source>업로드에 실패해도 빌드는 성공으로 남고, 작업 대기열에서 「다시 업로드」할 수 있습니다.</source>
        <translation>If the upload fails, the build still counts as successful, and you can “Upload again” from the job queue.</translation>
    </message>
    <message>
        <source>켜면 AAB 빌드가 끝난 뒤 서비스 계정으로 Play Console 트랙에 올립니다.</source>
        <translation>When on, uploads the AAB to a Play Console track with the service account after the build.</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>고른 키는 시스템 키링에 넣어 둡니다. 원본 JSON 을 지워도·옮겨도 계속 쓸 수 있습니다.</source>
        <translation>The chosen key is kept in the system keyring. It keeps working even if the original JSON is deleted or moved.</translation>
    </message>
    <message>
        <source>서비스 계정 JSON</source>
        <translation>Service account JSON</translation>
    </message>
    <message>
        <source>릴리스 상태</source>
        <translation>Release status</translation>
    </message>
    <message>
        <source>비우면 변형마다 applicationId 로 올립니다.</source>
        <translation>Empty uploads each variant under its applicationId.</translation>
    </message>
    <message>
        <source>비우면 Play 가 versionName 으로 정합니다</source>
        <translation>Empty lets Play use the versionName</translation>
    </message>
    <message>
        <source>패키지명</source>
        <translation>Package name</translation>
    </message>
    <message>
        <source>릴리스 이름 (선택)</source>
        <translation>Release name (optional)</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>mapping.txt 업로드 (AGP 4.1 이전 프로젝트만)</source>
        <translation>Upload mapping.txt (projects before AGP 4.1 only)</translation>
    </message>
    <message>
        <source>AGP 4.1 이상으로 만든 AAB 는 Play 가 매핑 파일을 자동으로 추출합니다. 「mapping.txt·심볼 보관」이 켜져 있어야 올립니다</source>
        <translation>For AABs made with AGP 4.1 or later, Play extracts the mapping file itself. Uploaded only when “Keep mapping.txt·symbols” is on</translation>
    </message>
    <message>
        <source>심사 자동 제출 안 함 (changesNotSentForReview)</source>
        <translation>Don&apos;t send for review (changesNotSentForReview)</translation>
    </message>
    <message>
        <source>커밋은 하지만 변경 사항을 심사에 보내지 않습니다. Play Console 에서 직접 「검토를 위해 전송」해야 합니다</source>
        <translation>Commits, but doesn&apos;t send the changes for review. You must “Send changes for review” in Play Console yourself</translation>
    </message>
    <message>
        <source>Google Cloud 콘솔 &gt; 서비스 계정 &gt; 키에서 만든 JSON 키</source>
        <translation>JSON key made in Google Cloud console &gt; Service accounts &gt; Keys</translation>
    </message>
    <message>
        <source>고르세요</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>등록된 키</source>
        <translation>Saved keys</translation>
    </message>
    <message>
        <source>옛 방식(경로만 저장됨): %1</source>
        <translation>Old style (path only): %1</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 파일 고르기…</source>
        <translation>Choose service account JSON file…</translation>
    </message>
    <message>
        <source>JSON 파일에서 키 추가…</source>
        <translation>Add key from JSON file…</translation>
    </message>
</context>
<context>
    <name>APKMatrixChip</name>
    <message>
        <source>클릭: 선택 해제 · Alt(또는 Ctrl)+클릭: 이것만 선택</source>
        <translation>Click: deselect · Alt (or Ctrl)+click: select only this</translation>
    </message>
    <message>
        <source>클릭: 선택 · Alt(또는 Ctrl)+클릭: 이것만 선택</source>
        <translation>Click: select · Alt (or Ctrl)+click: select only this</translation>
    </message>
</context>
<context>
    <name>APKProjectCard</name>
    <message>
        <source>종류</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>모듈</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>Build Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>APKReleaseStatusColumn</name>
    <message>
        <source>단계적 출시 비율 (0 초과 1 미만, 예: 0.1 = 10%)</source>
        <translation>Staged rollout fraction (over 0, under 1, e.g. 0.1 = 10%)</translation>
    </message>
</context>
<context>
    <name>APKTrackColumn</name>
    <message>
        <source>서비스 계정으로 Play 편집을 열어 트랙 이름을 받아 온 뒤 편집을 지웁니다 (아무것도 바꾸지 않습니다) · 패키지 %1</source>
        <translation>Opens a Play edit with the service account to fetch the track names, then deletes the edit (changes nothing) · package %1</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기</source>
        <translation>Load tracks</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기를 멈춥니다 (Play 설정은 아무것도 바뀌지 않습니다)</source>
        <translation>Stops loading tracks (nothing changes in Play)</translation>
    </message>
</context>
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
    <name>AndroidBinaryXML</name>
    <message>
        <source>바이너리 XML 이 아닙니다</source>
        <translation>Not binary XML</translation>
    </message>
    <message>
        <source>바이너리 XML 이 잘려 있습니다</source>
        <translation>The binary XML is truncated</translation>
    </message>
    <message>
        <source>바이너리 XML 에 최상위 요소가 없습니다</source>
        <translation>The binary XML has no root element</translation>
    </message>
</context>
<context>
    <name>AndroidInspectionDetailsView</name>
    <message>
        <source>%1비트</source>
        <translation>%1-bit</translation>
    </message>
    <message>
        <source>유효 ~ %1</source>
        <translation>Valid until %1</translation>
    </message>
    <message>
        <source>Firebase · Google 로그인 · App Links(assetlinks.json) 에 등록하는 값</source>
        <translation>Value to register with Firebase · Google Sign-In · App Links (assetlinks.json)</translation>
    </message>
    <message>
        <source>Firebase · Google API 콘솔(OAuth 클라이언트)에 등록하는 값</source>
        <translation>Value to register with Firebase · Google API Console (OAuth client)</translation>
    </message>
    <message>
        <source>옛 API 콘솔 · 일부 SDK</source>
        <translation>Old API console · some SDKs</translation>
    </message>
    <message>
        <source>키 해시</source>
        <translation>Key hash</translation>
    </message>
    <message>
        <source>카카오 · 페이스북 SDK 의 키 해시 (SHA-1 을 Base64 로)</source>
        <translation>Key hash for Kakao · Facebook SDKs (SHA-1 in Base64)</translation>
    </message>
    <message>
        <source>AAB 의 인증서는 업로드 키입니다. Play 앱 서명을 쓰면 사용자가 받는 앱은 Play Console › 앱 무결성의 앱 서명 키로 서명됩니다.</source>
        <translation>An AAB&apos;s certificate is the upload key. With Play App Signing, the app users get is signed with the app signing key in Play Console › App integrity.</translation>
    </message>
    <message>
        <source>Play 신고가 필요할 수 있음</source>
        <translation>May need a Play declaration</translation>
    </message>
    <message>
        <source>Play Console 의 권한 선언 양식 · 데이터 보안 섹션에 사용 목적을 적어야 할 수 있습니다</source>
        <translation>You may need to state the purpose in Play Console&apos;s permissions declaration form · Data safety section</translation>
    </message>
    <message>
        <source>위험 권한 (실행 중 사용자 허용)</source>
        <translation>Dangerous permissions (granted at runtime)</translation>
    </message>
    <message>
        <source>앱이 실행 중에 사용자에게 허용을 받아야 하는 권한</source>
        <translation>Permissions the app must ask the user for while running</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되는 권한</source>
        <translation>Permissions granted automatically on install</translation>
    </message>
    <message>
        <source>앱 · 라이브러리 정의</source>
        <translation>Defined by app · libraries</translation>
    </message>
    <message>
        <source>앱이나 라이브러리가 직접 정의한 권한</source>
        <translation>Permissions the app or a library defines itself</translation>
    </message>
    <message>
        <source> (자동)</source>
        <translation> (auto)</translation>
    </message>
    <message>
        <source>지원 언어 %1개</source>
        <translation type="vanished">Languages supported: %1</translation>
    </message>
    <message>
        <source>화면 밀도 </source>
        <translation type="vanished">Densities </translation>
    </message>
    <message>
        <source>networkSecurityConfig 로 결정</source>
        <translation>Set by networkSecurityConfig</translation>
    </message>
    <message>
        <source>허용</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>차단</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>No</translation>
    </message>
    <message>
        <source>예 (기본값)</source>
        <translation>Yes (default)</translation>
    </message>
    <message>
        <source>백업 규칙 파일 있음</source>
        <translation>Backup rules file present</translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>Cleartext HTTP</translation>
    </message>
    <message>
        <source>networkSecurityConfig 있음</source>
        <translation>networkSecurityConfig present</translation>
    </message>
    <message>
        <source>예 (설치 때 풀어 둠)</source>
        <translation>Yes (extracted on install)</translation>
    </message>
    <message>
        <source>아니오 (APK 안에서 바로 읽음)</source>
        <translation>No (read straight from the APK)</translation>
    </message>
    <message>
        <source>예 — Play 업로드 불가</source>
        <translation>Yes — can&apos;t upload to Play</translation>
    </message>
    <message>
        <source>딥링크 스킴</source>
        <translation>Deep link schemes</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트 · %1 / 전체 %2</source>
        <translation>Exported components · %1 / %2 total</translation>
    </message>
    <message>
        <source>권한 없음</source>
        <translation>No permission</translation>
    </message>
    <message>
        <source>권한 없이 다른 앱이 부를 수 있습니다</source>
        <translation>Other apps can call it without a permission</translation>
    </message>
    <message>
        <source>읽지 못함</source>
        <translation>Couldn&apos;t read</translation>
    </message>
    <message>
        <source>서명 인증서</source>
        <translation>Signing certificate</translation>
    </message>
    <message>
        <source>디버그 키</source>
        <translation>Debug key</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>권한을 누르면 무엇을 하는 권한인지 · 사용자 허용이 필요한지 · Play 신고 대상인지 설명이 나옵니다.</source>
        <translation>Click a permission to see what it does · whether the user must allow it · whether Play needs a declaration.</translation>
    </message>
    <message>
        <source>권한 %1개</source>
        <translation type="vanished">Permissions: %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>기기 기능 · 리소스</source>
        <translation>Device features · resources</translation>
    </message>
    <message>
        <source>필수 기능 · %1 — 없는 기기는 Play 에서 설치 대상에서 빠집니다</source>
        <translation>Required features · %1 — devices without them can&apos;t install it from Play</translation>
    </message>
    <message>
        <source>선택 기능 · %1</source>
        <translation>Optional features · %1</translation>
    </message>
    <message>
        <source>매니페스트 보안 설정</source>
        <translation>Manifest security settings</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>Exported components</translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>16KB page size</translation>
    </message>
    <message>
        <source>Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 페이지 크기 지원을 요구합니다. NDK r28+ · AGP 8.5.1+ 로 다시 빌드하거나 라이브러리를 새 버전으로 올리세요.</source>
        <translation>Google Play requires 16KB page size support for apps targeting Android 15 (targetSdk 35) or higher. Rebuild with NDK r28+ · AGP 8.5.1+ or update the libraries.</translation>
    </message>
    <message>
        <source>ELF 정렬 16KB 미만 · </source>
        <translation>ELF alignment under 16KB · </translation>
    </message>
    <message>
        <source>zip 안 16KB 경계 아님 (zipalign -P 16 필요) · </source>
        <translation>Not on a 16KB boundary in the zip (needs zipalign -P 16) · </translation>
    </message>
    <message>
        <source>64비트 네이티브 라이브러리 %1개가 모두 16KB 정렬입니다.</source>
        <translation>All %1 64-bit native libraries are 16KB aligned.</translation>
    </message>
    <message>
        <source>읽지 못함 · </source>
        <translation>Couldn&apos;t read · </translation>
    </message>
    <message>
        <source>라이브러리 · %1</source>
        <translation>Libraries · %1</translation>
    </message>
    <message>
        <source>구성 · 크기</source>
        <translation>Contents · size</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>File</translation>
    </message>
    <message>
        <source>압축</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>기기별 예상 다운로드 크기 %1 ~ %2</source>
        <translation>Estimated download size per device %1 – %2</translation>
    </message>
    <message>
        <source>기기별 예상 다운로드 크기는 bundletool 로 기기용 APK 를 만들어 계산합니다 (수십 초).</source>
        <translation>The estimated download size per device is computed by building device APKs with bundletool (takes tens of seconds).</translation>
    </message>
    <message>
        <source>계산 중…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>다운로드 크기 계산</source>
        <translation>Compute download size</translation>
    </message>
    <message>
        <source>bundletool 이 없으면 먼저 내려받습니다</source>
        <translation>Downloads bundletool first if it&apos;s missing</translation>
    </message>
    <message>
        <source>다운로드 크기 계산 실패 · </source>
        <translation>Computing the download size failed · </translation>
    </message>
    <message numerus="yes">
        <source>지원 언어 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>화면 밀도 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>권한 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidNativeOverview</name>
    <message>
        <source>NDK r28 미만은 앱의 .so 를 기본 4KB 로 빌드합니다 (-Wl,-z,max-page-size=16384 필요)</source>
        <translation>Below NDK r28, the app&apos;s .so files are built with 4KB pages by default (needs -Wl,-z,max-page-size=16384)</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못함</source>
        <translation>Android SDK not found</translation>
    </message>
    <message>
        <source>없음 (%1/ndk)</source>
        <translation>None (%1/ndk)</translation>
    </message>
    <message>
        <source>설치된 NDK</source>
        <translation>Installed NDK</translation>
    </message>
    <message>
        <source>8.5.1 미만 · 압축하지 않은 .so 의 zip 16KB 정렬을 맞추지 않습니다</source>
        <translation>Below 8.5.1 · doesn&apos;t 16KB-align uncompressed .so files in the zip</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 프로젝트 · 모듈을 선택하세요.</source>
        <translation>Choose a project · module in the App build tab.</translation>
    </message>
    <message>
        <source>네이티브 포함</source>
        <translation>With native code</translation>
    </message>
    <message>
        <source>%1개 (확인한 aar/jar %2개 중)</source>
        <translation type="vanished">%1 (of %2 aar/jar checked)</translation>
    </message>
    <message>
        <source>16KB 지원</source>
        <translation>16KB support</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>16KB 미지원</source>
        <translation>No 16KB support</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>확인 못함</source>
        <translation>Couldn&apos;t check</translation>
    </message>
    <message>
        <source>%1개 · Gradle 캐시에 aar/jar 없음 (한 번 빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation type="vanished">%1 · no aar/jar in the Gradle cache (build once or use “Resolve dependencies with Gradle”, then check again)</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>프로젝트 NDK · AGP</source>
        <translation>Project NDK · AGP</translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>16KB page size</translation>
    </message>
    <message>
        <source>의존성 aar/jar 의 64비트 .so (arm64-v8a · x86_64) ELF LOAD 정렬을 읽습니다. 앱이 직접 빌드하는 .so 는 산출물 검사(APK · AAB)에서 확인하세요.</source>
        <translation>Reads the ELF LOAD alignment of 64-bit .so files (arm64-v8a · x86_64) in dependency aar/jar files. Check the .so files the app builds itself in Artifact check (APK · AAB).</translation>
    </message>
    <message>
        <source>라이브러리 빌드 NDK</source>
        <translation>Library build NDK</translation>
    </message>
    <message>
        <source>각 .so 의 .note.android.ident 에 기록된 NDK 버전입니다. NDK r28 이상은 기본으로 16KB 정렬로 빌드하고, 그보다 낮은 NDK 는 빌드 옵션을 줬을 때만 16KB 입니다 — 실제 지원 여부는 위 16KB 판정을 보세요.</source>
        <translation>The NDK version recorded in each .so&apos;s .note.android.ident. NDK r28 and later build 16KB-aligned by default; older NDKs only with a build option — see the 16KB verdict above for actual support.</translation>
    </message>
    <message>
        <source>네이티브 라이브러리 %1개</source>
        <translation type="vanished">Native libraries: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n개 (확인한 aar/jar %1개 중)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · Gradle 캐시에 aar/jar 없음 (한 번 빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>네이티브 라이브러리 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidNativeScan</name>
    <message>
        <source>선언 없음 (AGP 기본 NDK)</source>
        <translation>Not declared (AGP default NDK)</translation>
    </message>
    <message>
        <source>zip 을 읽지 못했습니다 · %1</source>
        <translation>Couldn&apos;t read the zip · %1</translation>
    </message>
    <message>
        <source>확인 못함</source>
        <translation>Couldn&apos;t check</translation>
    </message>
    <message>
        <source>32비트만</source>
        <translation>32-bit only</translation>
    </message>
    <message>
        <source>16KB 미만</source>
        <translation>Under 16KB</translation>
    </message>
</context>
<context>
    <name>AndroidOTADistribution</name>
    <message>
        <source>%1 이상</source>
        <translation>%1 or later</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1 or later</translation>
    </message>
    <message>
        <source>APK 파일만 기기에 바로 설치할 수 있습니다: %1</source>
        <translation>Only APK files can be installed on devices directly: %1</translation>
    </message>
    <message>
        <source>APK URL을 https 주소로 입력하세요.</source>
        <translation>Enter the APK URL as an https address.</translation>
    </message>
    <message>
        <source>APK URL은 https:// 로 시작하는 올바른 주소여야 합니다. Chrome 은 http 다운로드를 막거나 경고합니다.</source>
        <translation>The APK URL must be a valid address starting with https://. Chrome blocks or warns about http downloads.</translation>
    </message>
    <message>
        <source>install.html 과 QR 코드 중 하나는 만들어야 합니다.</source>
        <translation>Make at least one of install.html and the QR code.</translation>
    </message>
    <message>
        <source>APK URL이 폴더 주소라서 APK 파일 이름을 붙여 씁니다. APK · install.html · QR 을 모두 그 폴더에 올리세요.</source>
        <translation>The APK URL is a folder, so the APK file name is added to it. Upload the APK · install.html · QR all to that folder.</translation>
    </message>
    <message>
        <source>APK URL이 .apk 로 끝나지 않습니다. 업로드한 APK 파일의 정확한 주소인지 확인하세요.</source>
        <translation>The APK URL doesn&apos;t end in .apk. Check that it is the exact address of the uploaded APK.</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>버전 %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>APK 내려받기</source>
        <translation>Download APK</translation>
    </message>
    <message>
        <source>설치 페이지 QR — 다른 기기 카메라로 스캔</source>
        <translation>Install page QR — scan with another device&apos;s camera</translation>
    </message>
    <message>
        <source>Android 기기의 Chrome 에서 버튼을 눌러 APK 를 내려받습니다.</source>
        <translation>Tap the button in Chrome on an Android device to download the APK.</translation>
    </message>
    <message>
        <source>다운로드가 끝나면 알림이나 「다운로드」 에서 파일을 엽니다.</source>
        <translation>When the download ends, open the file from the notification or “Downloads”.</translation>
    </message>
    <message>
        <source>「출처를 알 수 없는 앱」 허용을 묻으면 이 브라우저(또는 파일 앱)에 설치 권한을 허용합니다.</source>
        <translation>If asked about “Install unknown apps”, allow this browser (or the Files app) to install.</translation>
    </message>
    <message>
        <source>이미 설치된 앱과 서명 키가 다르거나, 설치된 버전보다 versionCode 가 낮으면 업데이트되지 않습니다. 이때는 기존 앱을 지운 뒤 설치하세요.</source>
        <translation>It won&apos;t update an installed app signed with a different key, or one with a higher versionCode. Uninstall the existing app first, then install.</translation>
    </message>
    <message>
        <source>Play 프로텍트가 경고를 띄우면 「세부정보 더보기 › 무시하고 설치」 를 누르세요.</source>
        <translation>If Play Protect warns you, tap “More details › Install anyway”.</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>필요 버전</source>
        <translation>Requires</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>Created</translation>
    </message>
</context>
<context>
    <name>AndroidOTAView</name>
    <message>
        <source>OTA 배포 파일 생성</source>
        <translation>Create OTA distribution files</translation>
    </message>
    <message>
        <source>APK로 설치 페이지(install.html)와 QR 코드를 만들어 APK 옆 「&lt;APK 이름&gt;_OTA」 폴더에 APK와 함께 둡니다. 폴더째 https 서버에 올리면 Android 기기 브라우저에서 내려받아 설치할 수 있습니다. AAB는 기기에 바로 설치할 수 없습니다.</source>
        <translation>Makes an install page (install.html) and a QR code from an APK and puts them with the APK in a “&lt;APK name&gt;_OTA” folder next to it. Upload the whole folder to an https server to download and install it from an Android device&apos;s browser. An AAB can&apos;t be installed on devices directly.</translation>
    </message>
    <message>
        <source>APK 파일을 끌어다 놓으세요</source>
        <translation>Drop an APK file here</translation>
    </message>
    <message>
        <source>앱 정보는 APK에서 자동으로 읽습니다</source>
        <translation>App details are read from the APK</translation>
    </message>
    <message>
        <source>APK 선택…</source>
        <translation>Choose APK…</translation>
    </message>
    <message>
        <source>다른 APK…</source>
        <translation>Another APK…</translation>
    </message>
    <message>
        <source>APK 정보를 읽는 중…</source>
        <translation>Reading APK details…</translation>
    </message>
    <message>
        <source>APK에서 읽음 · 고칠 수 있음</source>
        <translation>Read from the APK · editable</translation>
    </message>
    <message>
        <source>비우면 APK 파일 이름</source>
        <translation>Empty uses the APK file name</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>https://files.example.com/app/ 또는 …/&lt;파일&gt;.apk</source>
        <translation>https://files.example.com/app/ or …/&lt;file&gt;.apk</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>Empty uses the app name</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>조직 이름</source>
        <translation>Organization name</translation>
    </message>
    <message>
        <source>OTA 설치 파일을 만들 APK 를 선택하세요</source>
        <translation>Choose the APK to make OTA install files for</translation>
    </message>
    <message>
        <source>APK (*.apk *.APK)</source>
        <translation>APK (*.apk *.APK)</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.apk</source>
        <translation>&lt;file&gt;.apk</translation>
    </message>
    <message>
        <source>카메라로 찍으면 브라우저에서 설치 페이지가 열립니다</source>
        <translation>Scan with a camera to open the install page in a browser</translation>
    </message>
    <message>
        <source>카메라로 찍으면 APK 다운로드가 시작됩니다</source>
        <translation>Scan with a camera to start the APK download</translation>
    </message>
    <message>
        <source>설치 페이지 주소</source>
        <translation>Install page address</translation>
    </message>
    <message>
        <source>APK 주소</source>
        <translation>APK address</translation>
    </message>
    <message>
        <source>서버에 올릴 파일 · %1</source>
        <translation>Files to upload to the server · %1</translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>APK 옆 「&lt;APK 이름&gt;_OTA」 폴더에 APK와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.</source>
        <translation>Creates the APK and install files in a “&lt;APK name&gt;_OTA” folder next to the APK (%1). Files of the same name are overwritten.</translation>
    </message>
</context>
<context>
    <name>AndroidOTAWriter</name>
    <message>
        <source>AAB 는 기기에 바로 설치할 수 없습니다. 같은 빌드의 APK(예: universal APK)를 선택하세요.</source>
        <translation>An AAB can&apos;t be installed on devices directly. Choose an APK of the same build (e.g. a universal APK).</translation>
    </message>
    <message>
        <source>APK 파일만 받습니다: %1</source>
        <translation>Only APK files are accepted: %1</translation>
    </message>
    <message>
        <source>APK 정보를 읽지 못했습니다 (Android SDK build-tools 가 필요합니다) — 아래 값을 직접 입력하세요.</source>
        <translation>Couldn&apos;t read the APK details (Android SDK build-tools needed) — enter the values below yourself.</translation>
    </message>
    <message>
        <source>APK 파일을 선택하세요.</source>
        <translation>Choose an APK file.</translation>
    </message>
    <message>
        <source>APK 정보를 읽는 중입니다.</source>
        <translation>Reading the APK details.</translation>
    </message>
    <message>
        <source>APK 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.</source>
        <translation>Couldn&apos;t read the APK details: %1 — enter the values below yourself.</translation>
    </message>
    <message>
        <source>패키지 이름을 입력하세요.</source>
        <translation>Enter the package name.</translation>
    </message>
    <message>
        <source>APK 주소 복사됨</source>
        <translation>APK address copied</translation>
    </message>
    <message>
        <source>서명 검증에 실패한 APK 는 기기에 설치되지 않습니다.</source>
        <translation>An APK that fails signature verification won&apos;t install on devices.</translation>
    </message>
    <message>
        <source>testOnly APK 는 브라우저로 내려받아 설치할 수 없습니다 (adb install -t 만 가능).</source>
        <translation>A testOnly APK can&apos;t be downloaded and installed from a browser (only with adb install -t).</translation>
    </message>
    <message>
        <source>디버그 키로 서명돼 있습니다. 릴리스 키로 서명한 앱이 설치된 기기에는 업데이트로 설치되지 않습니다.</source>
        <translation>Signed with a debug key. It won&apos;t install as an update on devices that have the app signed with a release key.</translation>
    </message>
</context>
<context>
    <name>AndroidResourceTable</name>
    <message>
        <source>리소스 표(resources.arsc)가 잘려 있습니다</source>
        <translation>The resource table (resources.arsc) is truncated</translation>
    </message>
    <message>
        <source>리소스 표(resources.arsc) 형식이 아닙니다</source>
        <translation>Not a resource table (resources.arsc)</translation>
    </message>
</context>
<context>
    <name>AndroidToolchain</name>
    <message>
        <source>SDK 경로에 줄바꿈이 들어 있어 local.properties 에 쓰지 않았습니다</source>
        <translation>The SDK path contains a line break, so it wasn&apos;t written to local.properties</translation>
    </message>
    <message>
        <source>local.properties 가 UTF-8 텍스트가 아니라 바꾸지 않았습니다: %1</source>
        <translation>local.properties isn&apos;t UTF-8 text, so it wasn&apos;t changed: %1</translation>
    </message>
    <message>
        <source>## Dovenrik 가 생성한 파일입니다. 버전 관리에 넣지 마세요.</source>
        <translation>## Generated by Dovenrik. Don&apos;t add it to version control.</translation>
    </message>
    <message>
        <source>local.properties 를 쓰지 못했습니다: %1</source>
        <translation>Couldn&apos;t write local.properties: %1</translation>
    </message>
    <message>
        <source>프로젝트 gradlew</source>
        <translation>Project gradlew</translation>
    </message>
    <message>
        <source>Wrapper 배포판 (~/.gradle)</source>
        <translation>Wrapper distribution (~/.gradle)</translation>
    </message>
    <message>
        <source>기본 위치 (~/Library/Android/sdk)</source>
        <translation>Default location (~/Library/Android/sdk)</translation>
    </message>
    <message>
        <source>기본 위치 (~/Android/Sdk)</source>
        <translation>Default location (~/Android/Sdk)</translation>
    </message>
    <message>
        <source>휴지통으로 옮겼습니다</source>
        <translation type="vanished">moved to the Trash</translation>
    </message>
    <message>
        <source>정리했습니다</source>
        <translation type="vanished">cleaned up</translation>
    </message>
    <message>
        <source>외 %1개</source>
        <translation type="vanished">%1 more</translation>
    </message>
    <message>
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %1개는 바로 삭제했습니다 (복구 불가): </source>
        <translation type="vanished">⚠️ On a volume without a Trash, %1 items were deleted right away (can&apos;t be recovered): </translation>
    </message>
    <message>
        <source>Debian 패키지 (/usr/lib/android-sdk)</source>
        <translation>Debian package (/usr/lib/android-sdk)</translation>
    </message>
    <message>
        <source>시간 초과 (%1초) — %2 종료했습니다
</source>
        <extracomment>%2 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="vanished">Timed out (%1 s) — stopped %2
</translation>
    </message>
    <message numerus="yes">
        <source>시간 초과 (%n초) — %1 종료했습니다
</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>외 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %n개는 바로 삭제했습니다 (복구 불가): %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidToolsController</name>
    <message>
        <source>❌ 데몬 종료 실패: </source>
        <translation>❌ Stopping daemons failed: </translation>
    </message>
    <message>
        <source>✅ gradlew --stop 완료</source>
        <translation>✅ gradlew --stop done</translation>
    </message>
    <message>
        <source>⚠️ 빌드가 실행 중이라 Gradle 캐시를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ A build is running, so the Gradle caches weren&apos;t cleaned — try again after the build</translation>
    </message>
    <message>
        <source>❌ 캐시 정리 실패: </source>
        <translation>❌ Cleaning the caches failed: </translation>
    </message>
    <message>
        <source>⚠️ 정리할 Gradle 캐시가 없습니다: </source>
        <translation>⚠️ No Gradle cache to clean: </translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 %1: %2</source>
        <translation type="vanished">✅ Gradle caches %1: %2</translation>
    </message>
    <message>
        <source>⚠️ 이 프로젝트 빌드가 실행 중이라 빌드 폴더를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ A build of this project is running, so the build folders weren&apos;t cleaned — try again after the build</translation>
    </message>
    <message>
        <source>⚠️ 저장 폴더(산출물)가 들어 있어 건너뛰었습니다: </source>
        <translation>⚠️ Skipped, as it holds an output folder (artifacts): </translation>
    </message>
    <message>
        <source>❌ 빌드 폴더 정리 실패: </source>
        <translation>❌ Cleaning the build folders failed: </translation>
    </message>
    <message>
        <source>⚠️ 빌드 폴더가 이미 없습니다 — 다시 읽습니다</source>
        <translation>⚠️ The build folders are already gone — reading again</translation>
    </message>
    <message>
        <source>✅ 프로젝트 빌드 폴더 %1개를 %2</source>
        <translation type="vanished">✅ %1 project build folders %2</translation>
    </message>
    <message>
        <source>Android SDK 폴더(platforms, build-tools 가 있는 곳)를 선택하세요</source>
        <translation>Choose the Android SDK folder (the one with platforms and build-tools)</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>⚠️ 프로젝트를 먼저 선택하세요.</source>
        <translation>⚠️ Choose a project first.</translation>
    </message>
    <message>
        <source>❌ local.properties 쓰기 실패: </source>
        <translation>❌ Writing local.properties failed: </translation>
    </message>
    <message>
        <source>✅ local.properties 에 sdk.dir=%1 기록</source>
        <translation>✅ Wrote sdk.dir=%1 to local.properties</translation>
    </message>
    <message>
        <source>· bundletool %1 내려받는 중… (%2)</source>
        <translation>· Downloading bundletool %1… (%2)</translation>
    </message>
    <message>
        <source>⏹ bundletool 내려받기를 취소했습니다</source>
        <translation>⏹ bundletool download canceled</translation>
    </message>
    <message>
        <source>❌ bundletool 내려받기 실패: </source>
        <translation>❌ bundletool download failed: </translation>
    </message>
    <message>
        <source>✅ bundletool %1 내려받기 완료: %2</source>
        <translation>✅ bundletool %1 downloaded: %2</translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool-all-&lt;버전&gt;.jar 를 선택하세요</source>
        <translation>Choose the bundletool-all-&lt;version&gt;.jar that runs with java -jar</translation>
    </message>
    <message>
        <source>· bundletool jar 지정: </source>
        <translation>· bundletool jar set: </translation>
    </message>
    <message>
        <source>· bundletool 직접 지정을 해제했습니다 — 기본 위치의 jar 를 씁니다</source>
        <translation>· Custom bundletool cleared — using the jar in the default location</translation>
    </message>
    <message>
        <source>지정한 jar 가 없습니다: </source>
        <translation>The chosen jar doesn&apos;t exist: </translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool jar 가 아닙니다 (Main-Class 없음): </source>
        <translation>Not a bundletool jar that runs with java -jar (no Main-Class): </translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>버전 확인 실패</source>
        <translation>Version check failed</translation>
    </message>
    <message>
        <source>작업 중…</source>
        <translation>Working…</translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 휴지통으로 옮겼습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 정리했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 빌드 폴더 %n개를 휴지통으로 옮겼습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 빌드 폴더 %n개를 정리했습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidToolsView</name>
    <message>
        <source>앱 빌드 탭에서 프로젝트를 선택하면 프로젝트별 정보가 표시됩니다.</source>
        <translation>Choose a project in the App build tab to see its details.</translation>
    </message>
    <message>
        <source>휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제).</source>
        <translation>Recoverable until you empty the Trash (deleted right away on volumes without a Trash).</translation>
    </message>
    <message>
        <source>저장 폴더(산출물)가 들어 있어 건너뜁니다: </source>
        <translation>Skipped, as it holds an output folder (artifacts): </translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 Gradle · AGP · Kotlin · Java · SDK 버전을 표시합니다.</source>
        <translation>Choose a project to see its Gradle · AGP · Kotlin · Java · SDK versions.</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>모듈을 선택하면 표시됩니다.</source>
        <translation>Shown when a module is chosen.</translation>
    </message>
    <message>
        <source>설치됨</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>JDK (선택)</source>
        <translation>JDK (selected)</translation>
    </message>
    <message>
        <source>프로젝트 없음</source>
        <translation>No project</translation>
    </message>
    <message>
        <source>gradlew 없음 (시스템 gradle 사용)</source>
        <translation>No gradlew (uses the system gradle)</translation>
    </message>
    <message>
        <source>JDK %1~%2</source>
        <translation>JDK %1–%2</translation>
    </message>
    <message>
        <source>검색 중…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>실행 중 %1개</source>
        <translation type="vanished">%1 running</translation>
    </message>
    <message>
        <source>실행 중인 데몬 없음</source>
        <translation>No daemons running</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 데몬을 종료할 수 없습니다</source>
        <translation>Can&apos;t stop daemons while this project builds</translation>
    </message>
    <message>
        <source>이 프로젝트 Gradle 버전의 데몬을 모두 종료합니다</source>
        <translation>Stops all daemons of this project&apos;s Gradle version</translation>
    </message>
    <message>
        <source>계산 중…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>빌드 중에는 캐시를 지울 수 없습니다</source>
        <translation>Can&apos;t delete caches during a build</translation>
    </message>
    <message>
        <source>찾지 못함</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>출처: </source>
        <translation>Source: </translation>
    </message>
    <message>
        <source>local.properties 의 sdk.dir, ANDROID_HOME, ANDROID_SDK_ROOT, %1 순으로 찾습니다. Android Studio 로 SDK 를 설치하거나 폴더를 직접 지정하세요.</source>
        <translation>Looks in local.properties sdk.dir, ANDROID_HOME, ANDROID_SDK_ROOT, then %1. Install the SDK with Android Studio or choose the folder yourself.</translation>
    </message>
    <message>
        <source> 외 </source>
        <translation type="vanished"> +</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 확인합니다.</source>
        <translation>Checked when a project is chosen.</translation>
    </message>
    <message>
        <source>local.properties 가 없습니다. Gradle 이 SDK 를 못 찾으면 빌드가 실패합니다.</source>
        <translation>No local.properties. If Gradle can&apos;t find the SDK, the build fails.</translation>
    </message>
    <message>
        <source>local.properties 에 sdk.dir 이 없습니다.</source>
        <translation>local.properties has no sdk.dir.</translation>
    </message>
    <message>
        <source>sdk.dir 이 존재하지 않는 경로를 가리킵니다: </source>
        <translation>sdk.dir points to a path that doesn&apos;t exist: </translation>
    </message>
    <message>
        <source>내려받는 중에는 다시 확인하지 않습니다</source>
        <translation>Not checked again while downloading</translation>
    </message>
    <message>
        <source>확인하는 중입니다</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>bundletool jar 다시 확인</source>
        <translation>Check bundletool jar again</translation>
    </message>
    <message>
        <source>AAB 산출물 검사와 기기 설치(universal APK 만들기)에 씁니다.</source>
        <translation>Used for AAB artifact checks and device installs (making universal APKs).</translation>
    </message>
    <message>
        <source>내려받는 중입니다… 끝나면 다시 확인합니다.</source>
        <translation>Downloading… checks again when done.</translation>
    </message>
    <message>
        <source>AAB 산출물 검사 일부와 AAB 기기 설치에 필요합니다. 내려받거나 bundletool-all jar 를 직접 지정하세요.</source>
        <translation>Needed for some AAB artifact checks and AAB device installs. Download it or choose a bundletool-all jar yourself.</translation>
    </message>
    <message>
        <source>다시 내려받기 (≈32 MB)</source>
        <translation>Download again (≈32 MB)</translation>
    </message>
    <message>
        <source>내려받기 (≈32 MB)</source>
        <translation>Download (≈32 MB)</translation>
    </message>
    <message>
        <source>내려받는 중입니다</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation>Checked with java -jar … version after download, then replaced.</translation>
    </message>
    <message>
        <source> · 받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation type="vanished"> · checked with java -jar … version after download, then replaced.</translation>
    </message>
    <message>
        <source> 받음</source>
        <translation type="vanished"> downloaded</translation>
    </message>
    <message>
        <source>지정 안 함 · 기본 위치의 jar 를 씁니다</source>
        <translation>Not set · uses the jar in the default location</translation>
    </message>
    <message>
        <source> · 기본 위치의 jar 를 대신 씁니다.</source>
        <translation type="vanished"> · uses the jar in the default location instead.</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 build · .gradle 폴더 용량을 표시합니다.</source>
        <translation>Choose a project to see the size of its build · .gradle folders.</translation>
    </message>
    <message>
        <source>build · .gradle 폴더를 찾는 중…</source>
        <translation>Looking for build · .gradle folders…</translation>
    </message>
    <message>
        <source>정리할 build · .gradle 폴더가 없습니다.</source>
        <translation>No build · .gradle folders to clean.</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 정리할 수 없습니다</source>
        <translation>Can&apos;t clean while this project builds</translation>
    </message>
    <message>
        <source>새로고침이 끝난 뒤 정리할 수 있습니다</source>
        <translation>You can clean after the refresh</translation>
    </message>
    <message>
        <source>모든 폴더에 저장 폴더(산출물)가 들어 있어 정리할 폴더가 없습니다</source>
        <translation>Every folder holds an output folder (artifacts); nothing to clean</translation>
    </message>
    <message>
        <source>루트·모듈(중첩 모듈 포함)의 build 폴더와 .gradle 을 휴지통으로 옮깁니다 (저장 폴더가 든 폴더는 건너뜀)</source>
        <translation>Moves the build folders of the root and modules (nested too) and .gradle to the Trash (skips folders holding an output folder)</translation>
    </message>
    <message>
        <source>아직 실행한 작업이 없습니다.</source>
        <translation>No jobs run yet.</translation>
    </message>
    <message>
        <source>경로 복사</source>
        <translation>Copy path</translation>
    </message>
    <message>
        <source>Gradle 캐시를 휴지통으로 옮길까요?</source>
        <translation>Move the Gradle caches to the Trash?</translation>
    </message>
    <message>
        <source>휴지통으로 이동</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>프로젝트 빌드 폴더를 휴지통으로 옮길까요?</source>
        <translation>Move the project build folders to the Trash?</translation>
    </message>
    <message>
        <source>사용 중인 버전</source>
        <translation>Version in use</translation>
    </message>
    <message>
        <source>프로젝트 정리</source>
        <translation>Project cleanup</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>빌드 환경</source>
        <translation>Build environment</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>그 외 플러그인</source>
        <translation>Other plugins</translation>
    </message>
    <message>
        <source>설치된 Gradle</source>
        <translation>Installed Gradle</translation>
    </message>
    <message>
        <source>gradlew --stop</source>
        <translation>gradlew --stop</translation>
    </message>
    <message>
        <source>데몬</source>
        <translation>Daemons</translation>
    </message>
    <message>
        <source>캐시 휴지통으로</source>
        <translation>Caches to Trash</translation>
    </message>
    <message>
        <source>캐시</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>SDK 경로</source>
        <translation>SDK path</translation>
    </message>
    <message>
        <source>sdk.dir 쓰기</source>
        <translation>Write sdk.dir</translation>
    </message>
    <message>
        <source>감지된 SDK 경로로 local.properties 의 sdk.dir 을 씁니다</source>
        <translation>Writes the detected SDK path to sdk.dir in local.properties</translation>
    </message>
    <message>
        <source>SDK 폴더 직접 지정…</source>
        <translation>Choose SDK folder…</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>버전 확인 실패</source>
        <translation>Version check failed</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>내려받기를 멈춥니다 (이미 받아 둔 jar 는 그대로 둡니다)</source>
        <translation>Stops the download (keeps any jar already downloaded)</translation>
    </message>
    <message>
        <source>내려받기</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>직접 지정…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>내려받는 중에는 바꿀 수 없습니다</source>
        <translation>Can&apos;t change while downloading</translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool-all jar 를 고릅니다 (복사하지 않습니다)</source>
        <translation>Chooses a bundletool-all jar that runs with java -jar (not copied)</translation>
    </message>
    <message>
        <source>직접 지정 해제</source>
        <translation>Clear custom jar</translation>
    </message>
    <message>
        <source>직접 지정</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>저장 폴더 포함 · 건너뜀</source>
        <translation>Holds an output folder · skipped</translation>
    </message>
    <message>
        <source>앱 빌드(iOS · Android)의 저장 폴더나 대기열 작업의 산출물 폴더가 이 안에 있어 휴지통으로 옮기지 않습니다 (산출물 · mapping.txt 는 다시 만들 수 없습니다)</source>
        <translation>An output folder of App build (iOS · Android) or a queued job&apos;s artifact folder is inside, so it isn&apos;t moved to the Trash (artifacts · mapping.txt can&apos;t be made again)</translation>
    </message>
    <message>
        <source>빌드 폴더 휴지통으로</source>
        <translation>Build folders to Trash</translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 %1.</source>
        <translation type="vanished">No Gradle found. Use the project&apos;s gradlew or %1.</translation>
    </message>
    <message>
        <source>gradlew 없음</source>
        <translation>No gradlew</translation>
    </message>
    <message>
        <source>%1 daemon 로그 폴더(%2)를 휴지통으로 옮깁니다. 휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제). 다음 빌드에서 의존성을 다시 내려받아 시간이 오래 걸립니다.</source>
        <extracomment>%1 is a folder with its particle: &quot;~/.gradle/caches 와&quot;.</extracomment>
        <translation>Moves %1 and the daemon log folder (%2) to the Trash. Recoverable until you empty the Trash (deleted right away on volumes without a Trash). The next build downloads the dependencies again and takes longer.</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 이상이 필요합니다. 선택한 JDK 는 %3 입니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 needs JDK %2 or later. The selected JDK is %3.</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 supports up to JDK %2. It may fail with the selected JDK %3.</translation>
    </message>
    <message>
        <source>Java target %1 보다 낮은 JDK %2 선택돼 있습니다.</source>
        <extracomment>%2 is the JDK&apos;s version with its particle: &quot;17 이&quot;.</extracomment>
        <translation>JDK %2 is selected, lower than Java target %1.</translation>
    </message>
    <message>
        <source>%1 daemon 로그를 휴지통으로 옮깁니다</source>
        <extracomment>%1 is a folder with its particle: &quot;~/.gradle/caches 와&quot;.</extracomment>
        <translation>Moves %1 and the daemon logs to the Trash</translation>
    </message>
    <message>
        <source>GitHub google/bundletool %1 릴리스의 %2 %3 에 받습니다</source>
        <extracomment>%2 is the file&apos;s name with its particle: &quot;bundletool-all.jar 를&quot;.</extracomment>
        <translation>Downloads %2 of GitHub google/bundletool release %1 to %3</translation>
    </message>
    <message numerus="yes">
        <source>실행 중 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> 외 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 받음</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · 기본 위치의 jar 를 대신 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>산출물 검사 도구가 아직 연결되지 않았습니다</source>
        <translation>The artifact check tool isn&apos;t connected yet</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>시스템 언어 사용</source>
        <translation>Use system language</translation>
    </message>
</context>
<context>
    <name>AppStoreUploader</name>
    <message>
        <source>알 수 없는 altool 오류</source>
        <translation>Unknown altool error</translation>
    </message>
    <message>
        <source>altool 오류</source>
        <translation>altool error</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정(Accounts)에 로그인된 Apple ID 가 API 키 업로드를 방해할 수 있습니다. 빌드용 Mac 에서는 계정을 비우고 API 키만 쓰세요.</source>
        <translation>An Apple ID signed in under Xcode › Settings › Accounts can interfere with API key uploads. On a build Mac, remove the accounts and use only the API key.</translation>
    </message>
    <message>
        <source>App Store Connect › 사용자 및 액세스 › 통합에서 만든 팀(Team) API 키인지 확인하세요 (개인 키는 실패로 보고됨). 키 역할이 Developer 로 안 되면 App Manager 로 바꿔 보세요.</source>
        <translation>Check that it is a team API key made in App Store Connect › Users and Access › Integrations (individual keys are reported as failures). If the Developer role doesn&apos;t work, try App Manager.</translation>
    </message>
    <message>
        <source>업로드 뒤 오류(무시): %1</source>
        <translation>Error after upload (ignored): %1</translation>
    </message>
    <message>
        <source>altool 종료 코드 %1 (전송 완료 표시가 있어 업로드 완료로 봄)</source>
        <translation>altool exit code %1 (treated as uploaded: the output shows the transfer finished)</translation>
    </message>
    <message>
        <source>altool 종료 코드 %1</source>
        <translation>altool exit code %1</translation>
    </message>
    <message>
        <source>altool 출력에 검증 성공 표시(No errors validating …)가 없습니다.</source>
        <translation>The altool output has no validation success line (No errors validating …).</translation>
    </message>
    <message>
        <source>altool 출력에 성공 표시(Delivery UUID · UPLOAD SUCCEEDED · No errors …)가 없습니다. App Store Connect 에서 빌드를 확인하세요.</source>
        <translation>The altool output has no success line (Delivery UUID · UPLOAD SUCCEEDED · No errors …). Check the build in App Store Connect.</translation>
    </message>
    <message>
        <source>전송 완료 표시가 있어 빌드가 이미 App Store Connect 에 올라갔을 수 있습니다. 다시 올리기 전에 TestFlight 에서 확인하세요.</source>
        <translation>The output shows the transfer finished, so the build may already be in App Store Connect. Check TestFlight before uploading again.</translation>
    </message>
    <message>
        <source>xcodebuild 종료 코드 %1</source>
        <translation>xcodebuild exit code %1</translation>
    </message>
    <message>
        <source>xcodebuild 가 EXPORT FAILED 로 끝났습니다</source>
        <translation>xcodebuild ended with EXPORT FAILED</translation>
    </message>
    <message>
        <source>업로드용 ExportOptions 를 만들지 못했습니다</source>
        <translation>Couldn&apos;t create the ExportOptions for the upload</translation>
    </message>
    <message>
        <source>App Store Connect API 키 ID 형식을 확인하세요: %1</source>
        <translation>Check the format of the App Store Connect API key ID: %1</translation>
    </message>
    <message>
        <source>API 키 파일(.p8)을 읽을 수 없습니다: %1</source>
        <translation>Can&apos;t read the API key file (.p8): %1</translation>
    </message>
    <message>
        <source>API 키 파일을 private_keys 폴더에 복사하지 못했습니다: %1</source>
        <translation>Couldn&apos;t copy the API key file to the private_keys folder: %1</translation>
    </message>
    <message>
        <source>App Store Connect API 키 ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 API 키를 확인하세요.</source>
        <translation>The App Store Connect API key ID is empty. Check the API key in Profiles tab › Download profiles.</translation>
    </message>
    <message>
        <source>App Store 업로드 완료</source>
        <translation>App Store upload complete</translation>
    </message>
    <message>
        <source>App Store 업로드 완료 · Delivery %1</source>
        <translation>App Store upload complete · Delivery %1</translation>
    </message>
    <message>
        <source>App Store 검증 통과</source>
        <translation>App Store validation passed</translation>
    </message>
    <message>
        <source>검증 실패</source>
        <translation>Validation failed</translation>
    </message>
    <message>
        <source>업로드 실패</source>
        <translation>Upload failed</translation>
    </message>
    <message>
        <source> · 원인을 알 수 없습니다</source>
        <translation type="vanished"> · cause unknown</translation>
    </message>
    <message>
        <source>altool 새 엔진(Xcode 26)의 알려진 버그일 수 있습니다 (409 &apos;bundle identifier cannot be changed&apos; · -19237 &apos;Failed to determine the appleID&apos;). 옛 엔진(--use-old-altool)으로 다시 올리거나 xcodebuild 방식으로 업로드하세요.</source>
        <translation>This may be a known bug of the new altool engine (Xcode 26) (409 &apos;bundle identifier cannot be changed&apos; · -19237 &apos;Failed to determine the appleID&apos;). Upload again with the old engine (--use-old-altool) or with xcodebuild.</translation>
    </message>
    <message>
        <source>업로드: 검증 중…</source>
        <translation>Upload: validating…</translation>
    </message>
    <message>
        <source>· App Store 검증 통과 · 업로드를 시작합니다</source>
        <translation>· App Store validation passed · starting the upload</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>Couldn&apos;t create the work folder: %1</translation>
    </message>
    <message>
        <source>ExportOptions-upload 를 쓰지 못했습니다: %1</source>
        <translation>Couldn&apos;t write ExportOptions-upload: %1</translation>
    </message>
    <message>
        <source>업로드 폴더를 만들지 못했습니다: %1</source>
        <translation>Couldn&apos;t create the upload folder: %1</translation>
    </message>
    <message>
        <source>App Store Connect Issuer ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 API 키를 확인하세요.</source>
        <translation>The App Store Connect Issuer ID is empty. Check the API key in Profiles tab › Download profiles.</translation>
    </message>
    <message>
        <source>altool (옛 엔진)</source>
        <translation>altool (old engine)</translation>
    </message>
    <message>
        <source> · 검증 후 업로드</source>
        <translation> · validate, then upload</translation>
    </message>
    <message>
        <source>업로드: App Store · %1%2…</source>
        <translation>Upload: App Store · %1%2…</translation>
    </message>
    <message>
        <source>⏹ App Store 업로드를 취소했습니다.</source>
        <translation>⏹ App Store upload canceled.</translation>
    </message>
    <message>
        <source>업로드할 IPA 파일이 없습니다: %1</source>
        <translation>No IPA file to upload: %1</translation>
    </message>
    <message>
        <source>업로드: App Store · xcodebuild…</source>
        <translation>Upload: App Store · xcodebuild…</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다 (%2). App Store 업로드에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>%1 not found (%2). App Store uploads need a Mac with Xcode installed.</translation>
    </message>
    <message>
        <source>%1 · 원인을 알 수 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppearanceMenu</name>
    <message>
        <source>테마</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>메인 테마</source>
        <translation>Main theme</translation>
    </message>
    <message>
        <source>시스템 설정</source>
        <translation>System setting</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>라이트</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>다크</source>
        <translation>Dark</translation>
    </message>
</context>
<context>
    <name>AppleAPIKeyGuide</name>
    <message>
        <source>App Store Connect 에 로그인</source>
        <translation>Sign in to App Store Connect</translation>
    </message>
    <message>
        <source> → Account Holder 또는 Admin 계정으로 로그인</source>
        <translation type="vanished"> → Sign in with an Account Holder or Admin account</translation>
    </message>
    <message>
        <source>Account Holder 또는 Admin 역할의 계정이 필요합니다. 아래 「App Store Connect 열기」 로 키 화면에 바로 갈 수 있습니다.</source>
        <translation>You need an account with the Account Holder or Admin role. “Open App Store Connect” below goes straight to the keys page.</translation>
    </message>
    <message>
        <source>App Store Connect 열기</source>
        <translation>Open App Store Connect</translation>
    </message>
    <message>
        <source>사용자 및 액세스 › 통합 › App Store Connect API</source>
        <translation>Users and Access › Integrations › App Store Connect API</translation>
    </message>
    <message>
        <source>사용자 및 액세스 › 통합 › App Store Connect API → 「팀 키」 열기</source>
        <translation>Users and Access › Integrations › App Store Connect API → open “Team Keys”</translation>
    </message>
    <message>
        <source>위쪽 「통합(Integrations)」 탭에서 왼쪽 목록의 「App Store Connect API」 를 고르고 「팀 키(Team Keys)」 를 엽니다. </source>
        <translation>In the “Integrations” tab at the top, choose “App Store Connect API” in the list on the left and open “Team Keys”. </translation>
    </message>
    <message>
        <source>처음이라면 Account Holder 가 「액세스 요청」 을 한 번 해야 키를 만들 수 있습니다.</source>
        <translation>The first time, the Account Holder must “Request Access” once before keys can be made.</translation>
    </message>
    <message>
        <source>API 키 화면 열기</source>
        <translation>Open API keys page</translation>
    </message>
    <message>
        <source>키 생성 (+ 또는 「API 키 생성」)</source>
        <translation>Generate a key (+ or “Generate API Key”)</translation>
    </message>
    <message>
        <source>팀 키 › 「+」(API 키 생성) → 이름 입력 · 역할 「Admin」 → 「생성」</source>
        <translation>Team Keys › “+” (Generate API Key) → enter a name · role “Admin” → “Generate”</translation>
    </message>
    <message>
        <source>이름은 알아보기 쉽게(예: Dovenrik) 적고, 액세스 역할은 「Admin」 을 고르세요. </source>
        <translation>Give it a name you will recognize (e.g. Dovenrik) and choose the “Admin” access role. </translation>
    </message>
    <message>
        <source>프로파일 조회에는 보통 Admin 이 필요하고, App Store 업로드만 할 키라면 App Manager 도 됩니다.</source>
        <translation>Reading profiles usually needs Admin; for a key that only uploads to the App Store, App Manager is enough.</translation>
    </message>
    <message>
        <source>.p8 파일 내려받기</source>
        <translation>Download the .p8 file</translation>
    </message>
    <message>
        <source>새 키 줄 › 「API 키 다운로드」 → AuthKey_&lt;Key ID&gt;.p8 저장 (한 번만 받을 수 있음)</source>
        <translation>New key row › “Download API Key” → save AuthKey_&lt;Key ID&gt;.p8 (can be downloaded only once)</translation>
    </message>
    <message>
        <source>목록의 새 키 줄에서 「API 키 다운로드」 를 누르면 AuthKey_&lt;Key ID&gt;.p8 파일을 받습니다. </source>
        <translation>Click “Download API Key” on the new key&apos;s row to get the AuthKey_&lt;Key ID&gt;.p8 file. </translation>
    </message>
    <message>
        <source>이 파일은 **한 번만** 받을 수 있으니 안전한 곳에 보관하세요. 잃어버리면 키를 폐기하고 새로 만들어야 합니다.</source>
        <translation>This file can be downloaded **only once**: keep it somewhere safe. If you lose it, you must revoke the key and make a new one.</translation>
    </message>
    <message>
        <source>Issuer ID · Key ID 복사</source>
        <translation>Copy the Issuer ID · Key ID</translation>
    </message>
    <message>
        <source>팀 키 목록 위의 Issuer ID · 키 줄의 Key ID 복사 → 이 화면에 입력하고 .p8 고르기</source>
        <translation>Copy the Issuer ID above the Team Keys list · the Key ID in the key&apos;s row → enter them here and choose the .p8</translation>
    </message>
    <message>
        <source>Issuer ID 는 팀 키 목록 **위쪽**에 있고(「복사」 버튼), Key ID 는 목록에서 키 이름 옆 열에 있습니다. </source>
        <translation>The Issuer ID is **above** the Team Keys list (“Copy” button); the Key ID is in the column next to the key name. </translation>
    </message>
    <message>
        <source>Key ID 는 .p8 파일 이름(AuthKey_ 뒤)과 같아서, 파일을 고르면 자동으로 채워집니다.</source>
        <translation>The Key ID is the same as in the .p8 file name (after AuthKey_), so it fills in when you choose the file.</translation>
    </message>
    <message>
        <source>API 키(.p8) 만드는 방법 · 값 위치</source>
        <translation>How to make an API key (.p8) · where the values are</translation>
    </message>
    <message>
        <source>단계를 누르면 자세한 설명과 바로 가는 버튼이 펼쳐집니다.</source>
        <translation>Click a step to expand its details and a button that goes there.</translation>
    </message>
    <message>
        <source>개인 키(Individual Keys)가 아니라 팀 키(Team Keys)를 쓰세요. 개인 키로는 App Store 업로드(altool)를 할 수 없습니다.</source>
        <translation>Use a team key (Team Keys), not an individual key (Individual Keys). Individual keys can&apos;t upload to the App Store (altool).</translation>
    </message>
    <message>
        <source>Team ID (선택)</source>
        <translation>Team ID (optional)</translation>
    </message>
    <message>
        <source>Apple Developer › 계정 › 멤버십 세부 사항의 「팀 ID」 (영문·숫자 10자리) 입니다. 비워 두면 키를 저장할 때 Apple 에서 읽어 채웁니다.</source>
        <translation>The “Team ID” (10 letters and digits) in Apple Developer › Account › Membership details. If empty, it is read from Apple when the key is saved.</translation>
    </message>
    <message>
        <source>Team ID 확인</source>
        <translation>Find Team ID</translation>
    </message>
    <message>
        <source>%1단계 중 %2단계 확인됨</source>
        <translation type="vanished">%2 of %1 steps verified</translation>
    </message>
    <message>
        <source>%1 → Account Holder 또는 Admin 계정으로 로그인</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppleAPIKeyManagerView</name>
    <message>
        <source>사용 중</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>.p8 없음</source>
        <translation>No .p8</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>App Store Connect API .p8 키 파일을 선택하세요</source>
        <translation>Choose the App Store Connect API .p8 key file</translation>
    </message>
    <message>
        <source>App Store Connect API 키 (*.p8)</source>
        <translation>App Store Connect API key (*.p8)</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>프로파일 다운로드</source>
        <translation>Download profiles</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>Create new profile</translation>
    </message>
    <message>
        <source>번들 ID · 인증서 · 기기를 골라 Apple 에 새 프로파일을 만듭니다.</source>
        <translation>Choose a bundle ID · certificates · devices to create a new profile at Apple.</translation>
    </message>
    <message>
        <source>기기 등록</source>
        <translation>Register devices</translation>
    </message>
    <message>
        <source>테스트 기기의 UDID 를 개발자 계정에 등록합니다.</source>
        <translation>Registers test devices&apos; UDIDs with the developer account.</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>App Store upload</translation>
    </message>
    <message>
        <source>만든 IPA 를 App Store Connect 에 올립니다.</source>
        <translation>Uploads the built IPA to App Store Connect.</translation>
    </message>
    <message>
        <source>새 키</source>
        <translation>New key</translation>
    </message>
    <message>
        <source>아직 저장된 키가 없습니다. 「새 키」로 추가하세요.</source>
        <translation>No saved keys yet. Add one with “New key”.</translation>
    </message>
    <message>
        <source>저장된 키 정보를 제거합니다. .p8 파일은 지우지 않습니다.</source>
        <translation>Removes the saved key details. The .p8 file is not deleted.</translation>
    </message>
    <message>
        <source>API 키 삭제</source>
        <translation>Delete API key</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>키를 삭제했습니다 · %1</source>
        <translation>Key deleted · %1</translation>
    </message>
    <message>
        <source>%1 · .p8 파일을 찾을 수 없어 이 키로 바꾸지 않았습니다. 키 관리에서 파일을 다시 지정하세요.</source>
        <translation>%1 · the .p8 file can&apos;t be found, so this key wasn&apos;t switched to. Choose the file again in key management.</translation>
    </message>
    <message>
        <source>이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 「편집」에서 팀을 고르세요.</source>
        <translation>No profile or certificate in this account tells the team. Choose the team in “Edit”.</translation>
    </message>
    <message>
        <source>이 키로 Apple 에 연결하지 못했습니다. 「편집」에서 키 정보를 확인하거나 팀을 고르세요.</source>
        <translation>Couldn&apos;t connect to Apple with this key. Check the key details in “Edit” or choose the team.</translation>
    </message>
    <message>
        <source>이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.</source>
        <translation>No profile or certificate in this account tells the team. Choose a team or enter the Team ID, then save again.</translation>
    </message>
    <message>
        <source>이 키로 Apple 에 연결하지 못했습니다. Issuer ID · Key ID · .p8 파일이 맞는지 확인하거나, 팀을 고른 뒤 다시 저장하세요.</source>
        <translation>Couldn&apos;t connect to Apple with this key. Check the Issuer ID · Key ID · .p8 file, or choose the team, then save again.</translation>
    </message>
    <message>
        <source>키를 저장했습니다 · </source>
        <translation>Key saved · </translation>
    </message>
    <message>
        <source>저장된 키 %1</source>
        <translation>Saved keys %1</translation>
    </message>
    <message>
        <source>지금 쓰는 키입니다. 아래 기능이 이 키로 Apple 에 연결합니다.</source>
        <translation>This key is in use. The features below connect to Apple with it.</translation>
    </message>
    <message>
        <source>저장만 해 둔 키입니다. 「이 키 사용」을 누르면 아래 기능이 이 키로 바뀝니다.</source>
        <translation>This key is only saved. Click “Use this key” to switch the features below to it.</translation>
    </message>
    <message>
        <source>Apple 에서 팀을 읽는 중…</source>
        <translation>Reading the team from Apple…</translation>
    </message>
    <message>
        <source>아직 모름</source>
        <translation>Not known yet</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>.p8 키 파일</source>
        <translation>.p8 key file</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>.p8 파일을 찾을 수 없어 이 키로 Apple 에 연결할 수 없습니다. 「편집」에서 파일을 다시 고르세요.</source>
        <translation>The .p8 file can&apos;t be found, so this key can&apos;t connect to Apple. Choose the file again in “Edit”.</translation>
    </message>
    <message>
        <source>Key ID 와 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)이 다릅니다. 「편집」에서 맞춰 주세요.</source>
        <translation>The Key ID and the .p8 file name (AuthKey_&lt;Key ID&gt;.p8) differ. Make them match in “Edit”.</translation>
    </message>
    <message>
        <source>팀이 비어 있습니다. 「팀 읽기」로 Apple 에서 읽거나, 「편집」에서 팀을 고르세요.</source>
        <translation>The team is empty. Read it from Apple with “Read team” or choose it in “Edit”.</translation>
    </message>
    <message>
        <source>팀 읽기</source>
        <translation>Read team</translation>
    </message>
    <message>
        <source>이 키를 쓰는 기능</source>
        <translation>Features using this key</translation>
    </message>
    <message>
        <source>이 키 사용</source>
        <translation>Use this key</translation>
    </message>
    <message>
        <source>.p8 파일을 찾을 수 없어 사용할 수 없습니다. 「편집」에서 파일을 한 번 다시 고르면 다음 실행부터 기억합니다.</source>
        <translation>The .p8 file can&apos;t be found, so it can&apos;t be used. Choose the file once more in “Edit” and it is remembered from the next launch.</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>Add an App Store Connect API key</translation>
    </message>
    <message>
        <source>Dovenrik 는 Apple 계정 암호 대신 App Store Connect API 키로 개발자 계정에 연결합니다. 키가 있어야 아래 기능을 쓸 수 있습니다.</source>
        <translation>Dovenrik connects to your developer account with an App Store Connect API key instead of your Apple account password. The features below need a key.</translation>
    </message>
    <message>
        <source>새 키 추가</source>
        <translation>Add new key</translation>
    </message>
    <message>
        <source>키 추가</source>
        <translation>Add key</translation>
    </message>
    <message>
        <source>키 편집</source>
        <translation>Edit key</translation>
    </message>
    <message>
        <source>App Store Connect API 키로 개발자 계정의 프로파일을 받아 설치합니다.</source>
        <translation>Downloads and installs the developer account&apos;s profiles with an App Store Connect API key.</translation>
    </message>
    <message>
        <source>예: 회사 계정 · 개인 계정 (선택)</source>
        <translation>E.g. company account · personal account (optional)</translation>
    </message>
    <message>
        <source>통합 › App Store Connect API › 팀 키 목록 위쪽 「Issuer ID」 (하이픈이 든 36자)</source>
        <translation>“Issuer ID” above the Team Keys list in Integrations › App Store Connect API (36 characters with hyphens)</translation>
    </message>
    <message>
        <source>팀 키 목록의 「키 ID」 열 (10자). .p8 파일을 고르면 파일 이름에서 자동으로 채웁니다.</source>
        <translation>The “Key ID” column of the Team Keys list (10 characters). Filled in from the file name when you choose the .p8 file.</translation>
    </message>
    <message>
        <source>AuthKey_….p8 파일을 선택하세요</source>
        <translation>Choose the AuthKey_….p8 file</translation>
    </message>
    <message>
        <source>키를 만들 때 한 번만 받을 수 있는 AuthKey_&lt;Key ID&gt;.p8 파일. 보통 「다운로드」 폴더에 있습니다.</source>
        <translation>The AuthKey_&lt;Key ID&gt;.p8 file you can download only once when the key is made. Usually in the “Downloads” folder.</translation>
    </message>
    <message>
        <source>팀 (선택)</source>
        <translation>Team (optional)</translation>
    </message>
    <message>
        <source>팀 이름</source>
        <translation>Team name</translation>
    </message>
    <message>
        <source>이 키 삭제</source>
        <translation>Delete this key</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Key ID(</source>
        <translation type="vanished">The Key ID (</translation>
    </message>
    <message>
        <source>)와 .p8 파일(</source>
        <translation type="vanished">) and the .p8 file (</translation>
    </message>
    <message>
        <source>)이 서로 다른 키입니다. 이대로면 Apple 이 401 로 거절합니다.</source>
        <translation type="vanished">) are different keys. As is, Apple will refuse them with 401.</translation>
    </message>
    <message>
        <source>직접 입력 / 자동 감지</source>
        <translation>Enter / detect automatically</translation>
    </message>
    <message>
        <source>비워 두면 저장할 때 Apple 에서 팀을 읽어 채웁니다 (못 읽으면 팀을 골라 달라고 알려 드립니다). 프로젝트 팀과 같은 키는 자동으로 선택됩니다.</source>
        <translation>If empty, the team is read from Apple on save (you are asked to choose one if it can&apos;t be read). A key with the project&apos;s team is chosen automatically.</translation>
    </message>
    <message>
        <source>팀 확인 중…</source>
        <translation>Checking the team…</translation>
    </message>
    <message>
        <source>Issuer ID, Key ID, .p8 파일을 모두 지정하세요</source>
        <translation>Set the Issuer ID, Key ID and .p8 file</translation>
    </message>
    <message>
        <source>키 정보는 %1 저장되고, .p8 파일은 고른 자리에서 읽기만 합니다. 필요 없어지면 App Store Connect 에서 언제든 폐기할 수 있습니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에만&quot;.</extracomment>
        <translation>The key details are saved %1, and the .p8 file is only read where you chose it. You can revoke the key in App Store Connect whenever it&apos;s no longer needed.</translation>
    </message>
    <message>
        <source>Apple 에 있는 프로파일을 불러와 %1 설치합니다. 만료된 프로파일도 같은 설정으로 갱신합니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>Downloads your profiles from Apple and installs them %1. Expired profiles are renewed with the same settings.</translation>
    </message>
    <message>
        <source>팀을 자동으로 읽지 못했습니다. %1 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.</source>
        <translation>Couldn&apos;t read the team automatically. %1 Choose a team or enter the Team ID, then save again.</translation>
    </message>
    <message>
        <source>팀을 읽지 못했습니다. %1 「편집」에서 팀을 고르세요.</source>
        <translation>Couldn&apos;t read the team. %1 Choose the team in “Edit”.</translation>
    </message>
    <message>
        <source>Key ID(%1)와 .p8 파일(%2)이 서로 다른 키입니다. 이대로면 Apple 이 401 로 거절합니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleConnectClient</name>
    <message>
        <source>Apple API 오류 (%1)</source>
        <translation>Apple API error (%1)</translation>
    </message>
    <message>
        <source>Apple API 오류 (%1): %2</source>
        <translation>Apple API error (%1): %2</translation>
    </message>
    <message>
        <source>

확인할 것: ① Key ID 가 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)과 같은지 </source>
        <translation type="vanished">

Check: ① the Key ID matches the .p8 file name (AuthKey_&lt;Key ID&gt;.p8) </translation>
    </message>
    <message>
        <source>② Issuer ID 가 그 키가 있는 팀 키 화면의 값인지 ③ 개인 키가 아니라 팀 키인지 ④ 키가 폐기되지 않았는지</source>
        <translation type="vanished">② the Issuer ID is from the Team Keys page with that key ③ it&apos;s a team key, not an individual key ④ the key isn&apos;t revoked</translation>
    </message>
    <message>
        <source>API 토큰을 만들지 못했습니다. </source>
        <translation>Couldn&apos;t create the API token. </translation>
    </message>
    <message>
        <source>Issuer ID, Key ID, .p8 키 파일을 모두 지정하세요.</source>
        <translation>Set the Issuer ID, Key ID and .p8 key file.</translation>
    </message>
    <message>
        <source>.p8 키 파일을 읽지 못했습니다.</source>
        <translation>Couldn&apos;t read the .p8 key file.</translation>
    </message>
    <message>
        <source>프로파일 데이터가 비어 있습니다.</source>
        <translation>The profile data is empty.</translation>
    </message>
    <message>
        <source>불러오기를 취소했습니다.</source>
        <translation>Loading canceled.</translation>
    </message>
    <message>
        <source>Apple 서버가 응답하지 않습니다 (시간 초과). 네트워크 상태를 확인하거나 잠시 뒤 다시 불러오세요.</source>
        <translation>Apple&apos;s server isn&apos;t responding (timed out). Check your network or load again in a moment.</translation>
    </message>
    <message>
        <source>Apple 서버 주소를 찾지 못했습니다. DNS · VPN 설정을 확인한 뒤 다시 불러오세요.</source>
        <translation>Couldn&apos;t find Apple&apos;s server address. Check your DNS · VPN settings, then load again.</translation>
    </message>
    <message>
        <source>Apple 서버에 연결하지 못했습니다. 방화벽 · 프록시 · VPN 설정을 확인한 뒤 다시 불러오세요.</source>
        <translation>Couldn&apos;t connect to Apple&apos;s server. Check your firewall · proxy · VPN settings, then load again.</translation>
    </message>
    <message>
        <source>불러오는 중 네트워크 연결이 끊겼습니다. 연결을 확인한 뒤 다시 불러오세요.</source>
        <translation>The network connection dropped while loading. Check the connection, then load again.</translation>
    </message>
    <message>
        <source>인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인한 뒤 다시 불러오세요.</source>
        <translation>You&apos;re not connected to the internet. Check your network connection, then load again.</translation>
    </message>
    <message>
        <source>Apple 서버와 보안 연결을 맺지 못했습니다. Mac 의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 확인하세요.</source>
        <translation>Couldn&apos;t make a secure connection to Apple&apos;s server. Check the Mac&apos;s date · time and proxy · security software settings.</translation>
    </message>
    <message>
        <source>네트워크 오류: </source>
        <translation>Network error: </translation>
    </message>
    <message>
        <source>요청이 너무 많아 Apple 이 잠시 막았습니다 (429). 몇 분 뒤 다시 불러오세요.</source>
        <translation>Apple is blocking for a while after too many requests (429). Load again in a few minutes.</translation>
    </message>
    <message>
        <source>Apple 서버에 일시적인 문제가 있습니다 (%1). 잠시 뒤 다시 불러오세요.</source>
        <translation>Apple&apos;s server has a temporary problem (%1). Load again in a moment.</translation>
    </message>
    <message>
        <source>프로파일 ID 가 비어 있어 요청을 보내지 않았습니다.</source>
        <translation>The profile ID is empty, so no request was sent.</translation>
    </message>
    <message>
        <source>목록을 끝까지 받지 못해 보여 주지 않습니다 (%1). 잠시 뒤 다시 불러오세요.</source>
        <translation>The list couldn&apos;t be received to the end, so it isn&apos;t shown (%1). Load again in a moment.</translation>
    </message>
    <message>
        <source>다음 쪽 주소가 다른 서버를 가리킴</source>
        <translation>the next page&apos;s address points to another server</translation>
    </message>
    <message>
        <source>%1쪽을 넘음</source>
        <translation>over %1 pages</translation>
    </message>
    <message>
        <source>Apple 서버와 보안 연결을 맺지 못했습니다. 이 컴퓨터의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 확인하세요.</source>
        <translation>Couldn&apos;t make a secure connection to Apple&apos;s server. Check this computer&apos;s date · time and proxy · security software settings.</translation>
    </message>
    <message>
        <source>

확인할 것: ① Key ID 가 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)과 같은지 ② Issuer ID 가 그 키가 있는 팀 키 화면의 값인지 ③ 개인 키가 아니라 팀 키인지 ④ 키가 폐기되지 않았는지</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleConnectCredentials</name>
    <message>
        <source>키 없음</source>
        <translation>No key</translation>
    </message>
</context>
<context>
    <name>AppleDevicesController</name>
    <message numerus="yes">
        <source>%n대를 등록했습니다</source>
        <translation>
            <numerusform>Registered %n device</numerusform>
            <numerusform>Registered %n devices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미 등록된 %n대는 건너뜀 (%1)</source>
        <translation>
            <numerusform>Skipped %n already registered device (%1)</numerusform>
            <numerusform>Skipped %n already registered devices (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppleDevicesView</name>
    <message>
        <source>방금 등록</source>
        <translation>Just registered</translation>
    </message>
    <message>
        <source>비활성</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>활성</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>UDID 복사</source>
        <translation>Copy UDID</translation>
    </message>
    <message>
        <source>%1 %2 / %3</source>
        <translation>%1 %2 / %3</translation>
    </message>
    <message>
        <source>이름, UDID 검색</source>
        <translation>Search name, UDID</translation>
    </message>
    <message>
        <source>이름 · UDID</source>
        <translation>Name · UDID</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>등록일</source>
        <translation>Registered</translation>
    </message>
    <message>
        <source>기기 한도</source>
        <translation>Device limit</translation>
    </message>
    <message>
        <source>Apple 개발자 계정은 멤버십 1년마다 기기 종류별로 %1대까지 등록할 수 있습니다. 비활성으로 바꾼 기기도 멤버십을 갱신할 때까지 자리를 차지합니다.</source>
        <translation>An Apple Developer account can register up to %1 devices of each type per membership year. Disabled devices keep their place until the membership renews.</translation>
    </message>
    <message>
        <source>기기 목록을 불러오는 중…</source>
        <translation>Loading devices…</translation>
    </message>
    <message>
        <source>등록된 기기가 없습니다.</source>
        <translation>No registered devices.</translation>
    </message>
    <message>
        <source>조건에 맞는 기기가 없습니다.</source>
        <translation>No devices match.</translation>
    </message>
</context>
<context>
    <name>ArchiveComposition</name>
    <message>
        <source>번들 메타데이터 (매핑 · 심볼)</source>
        <translation>Bundle metadata (mapping · symbols)</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>매니페스트</source>
        <translation>Manifest</translation>
    </message>
    <message>
        <source>네이티브</source>
        <translation>Native</translation>
    </message>
    <message>
        <source>네이티브 (%1)</source>
        <translation>Native (%1)</translation>
    </message>
    <message>
        <source>리소스</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>에셋</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>META-INF (서명 · 버전 정보)</source>
        <translation>META-INF (signature · version info)</translation>
    </message>
    <message>
        <source>Kotlin 메타데이터</source>
        <translation>Kotlin metadata</translation>
    </message>
    <message>
        <source>zip 구조를 읽지 못해 구성 · 16KB 페이지 크기 검사를 건너뜁니다 · %1</source>
        <translation>Couldn&apos;t read the zip structure; skipping the contents · 16KB page size checks · %1</translation>
    </message>
    <message>
        <source>zip 목록의 여러 항목이 같은 데이터를 가리킵니다 · 도구마다 다른 파일을 읽을 수 있습니다</source>
        <translation>Several zip entries point to the same data · tools may read different files</translation>
    </message>
</context>
<context>
    <name>ArchiveJobSpec</name>
    <message>
        <source>Android 스펙이 JSON 객체가 아닙니다</source>
        <translation>The Android spec isn&apos;t a JSON object</translation>
    </message>
    <message>
        <source>iOS 스펙이 JSON 객체가 아닙니다</source>
        <translation>The iOS spec isn&apos;t a JSON object</translation>
    </message>
    <message>
        <source>작업 스펙이 JSON 객체가 아닙니다</source>
        <translation>The job spec isn&apos;t a JSON object</translation>
    </message>
    <message>
        <source>ipa · apk 스펙이 없습니다</source>
        <translation>No ipa · apk spec</translation>
    </message>
</context>
<context>
    <name>ArtifactCheckController</name>
    <message>
        <source> 산출물 검사는 </source>
        <translation type="vanished"> artifact check takes only </translation>
    </message>
    <message>
        <source> 파일만 받습니다: </source>
        <translation type="vanished"> files: </translation>
    </message>
    <message>
        <source>산출물 검사 도구를 쓸 수 없습니다</source>
        <translation>The artifact check tool isn&apos;t available</translation>
    </message>
    <message>
        <source>원본 출력 복사됨</source>
        <translation>Raw output copied</translation>
    </message>
    <message>
        <source>다운로드 크기를 계산할 수 없습니다</source>
        <translation>Can&apos;t compute the download size</translation>
    </message>
    <message>
        <source>%1 산출물 검사는 %2 파일만 받습니다: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtifactCheckView</name>
    <message>
        <source>산출물 검사</source>
        <translation>Artifact check</translation>
    </message>
    <message>
        <source>IPA 의 서명 인증서 · 프로비저닝 프로파일(종류 · 만료 · 기기 수) · 번들 ID · 버전 · 권한(entitlements)을 확인합니다.</source>
        <translation>Checks an IPA&apos;s signing certificate · provisioning profile (type · expiry · device count) · bundle ID · version · entitlements.</translation>
    </message>
    <message>
        <source>APK · AAB 의 서명(스킴 · 인증서 지문 · 만료) · 패키지명 · 버전 · SDK(Play 기준) · 권한 분류 · 기기 기능 · 매니페스트 보안 설정 · 16KB 페이지 크기 · 구성을 확인합니다. Android SDK build-tools 와 JDK 를 자동으로 찾습니다.</source>
        <translation>Checks an APK · AAB&apos;s signature (schemes · certificate fingerprint · expiry) · package name · version · SDK (Play rules) · permission classes · device features · manifest security settings · 16KB page size · contents. Finds Android SDK build-tools and the JDK automatically.</translation>
    </message>
    <message>
        <source> 파일을 여기에 끌어다 놓으세요</source>
        <translation type="vanished"> file: drop it here</translation>
    </message>
    <message>
        <source>파일은 읽기만 합니다. 검사 결과 파일(</source>
        <translation type="vanished">Files are only read. No result file (</translation>
    </message>
    <message>
        <source>)을 옆에 쓰지 않습니다.</source>
        <translation type="vanished">) is written next to them.</translation>
    </message>
    <message>
        <source>만든 파일 열기</source>
        <translation>Open built file</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 </source>
        <translation type="vanished">Check </translation>
    </message>
    <message>
        <source> 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation type="vanished"> files made in App build (successful builds in the history)</translation>
    </message>
    <message>
        <source>파일 선택…</source>
        <translation>Choose file…</translation>
    </message>
    <message>
        <source>검사할 </source>
        <translation type="vanished">Choose </translation>
    </message>
    <message>
        <source> 파일을 고릅니다 (</source>
        <translation type="vanished"> file to check (</translation>
    </message>
    <message>
        <source> 파일을 선택하세요</source>
        <translation type="vanished"> file to check</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>남아 있는 </source>
        <translation type="vanished">No </translation>
    </message>
    <message>
        <source> 산출물이 없습니다</source>
        <translation type="vanished"> artifacts left</translation>
    </message>
    <message>
        <source>원본 출력 복사</source>
        <translation>Copy raw output</translation>
    </message>
    <message>
        <source>복사할 도구 원문이 없습니다</source>
        <translation>No raw tool output to copy</translation>
    </message>
    <message>
        <source>검사 도구 원문 (</source>
        <translation type="vanished">Copies the raw tool output (</translation>
    </message>
    <message>
        <source>) 을 복사합니다</source>
        <translation type="vanished">)</translation>
    </message>
    <message>
        <source>다시 검사</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>문제</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>경고</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>통과</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>서명 · 버전 · 권한을 확인하는 중…</source>
        <translation>Checking signature · version · permissions…</translation>
    </message>
    <message>
        <source>검사 실패 · </source>
        <translation>Check failed · </translation>
    </message>
    <message>
        <source>%1 파일을 여기에 끌어다 놓으세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일은 읽기만 합니다. 검사 결과 파일(%1)을 옆에 쓰지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 빌드로 만든 %1 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사할 %1 파일을 고릅니다 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사할 %1 파일을 선택하세요</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>남아 있는 %1 산출물이 없습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검사 도구 원문 (%1) 을 복사합니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtifactInspection</name>
    <message>
        <source>
… (생략)</source>
        <translation>
… (omitted)</translation>
    </message>
    <message>
        <source>문제 없음</source>
        <translation>No problems</translation>
    </message>
    <message>
        <source>경고 %1</source>
        <translation>Warnings: %1</translation>
    </message>
    <message>
        <source>문제 %1</source>
        <translation>Problems: %1</translation>
    </message>
    <message>
        <source>문제 %1 · 경고 %2</source>
        <translation>Problems: %1 · warnings: %2</translation>
    </message>
    <message>
        <source>✅ 검사: %1</source>
        <translation>✅ Check: %1</translation>
    </message>
    <message>
        <source>⚠️ 검사 경고: %1</source>
        <translation>⚠️ Check warnings: %1</translation>
    </message>
    <message>
        <source>검사 결과 파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>Couldn&apos;t write the check result file: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ArtifactInspector</name>
    <message>
        <source>임시 폴더를 만들지 못했습니다: </source>
        <translation>Couldn&apos;t create a temporary folder: </translation>
    </message>
    <message>
        <source>base/manifest/AndroidManifest.xml 이 AAB 안에 없습니다</source>
        <translation>base/manifest/AndroidManifest.xml isn&apos;t in the AAB</translation>
    </message>
    <message>
        <source>keytool -printcert 실패 · </source>
        <translation>keytool -printcert failed · </translation>
    </message>
    <message>
        <source>매니페스트에서 package 를 읽지 못했습니다</source>
        <translation>Couldn&apos;t read package from the manifest</translation>
    </message>
    <message>
        <source>bundletool 실행 실패 · aapt2 대체 경로로 읽음 (일부 정보 생략)</source>
        <translation>bundletool failed · read via aapt2 instead (some details left out)</translation>
    </message>
    <message>
        <source>bundletool 없음 · 일부 정보 생략</source>
        <translation>No bundletool · some details left out</translation>
    </message>
    <message>
        <source>build-tools/aapt2 없음 · bundletool 없이 AAB 매니페스트를 읽을 수 없습니다</source>
        <translation>No build-tools/aapt2 · can&apos;t read the AAB manifest without bundletool</translation>
    </message>
    <message>
        <source>base/resources.pb 를 읽지 못해 매니페스트만 읽었습니다 (앱 이름 생략)</source>
        <translation>Couldn&apos;t read base/resources.pb, so only the manifest was read (no app name)</translation>
    </message>
    <message>
        <source>AAB 매니페스트 읽기 (aapt2 대체 경로)</source>
        <translation>Reading the AAB manifest (via aapt2)</translation>
    </message>
    <message>
        <source>bundletool dump manifest 실패 · </source>
        <translation>bundletool dump manifest failed · </translation>
    </message>
    <message>
        <source>apksigner 실행 실패 · java 를 찾지 못했습니다 (JDK 선택을 확인하세요)</source>
        <translation>apksigner failed · java not found (check the JDK choice)</translation>
    </message>
    <message>
        <source>apksigner 검증 실패/APK 아님 · </source>
        <translation>apksigner verification failed/not an APK · </translation>
    </message>
    <message>
        <source> 실패 · </source>
        <translation type="vanished"> failed · </translation>
    </message>
    <message>
        <source> (기대 </source>
        <translation type="vanished"> (expected </translation>
    </message>
    <message>
        <source> 불일치: 기대 </source>
        <translation type="vanished"> mismatch: expected </translation>
    </message>
    <message>
        <source> · 실제 </source>
        <translation type="vanished"> · actual </translation>
    </message>
    <message>
        <source> 없음: 기대 </source>
        <translation type="vanished"> missing: expected </translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>App name</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>Package</translation>
    </message>
    <message>
        <source> (Play 기준 </source>
        <translation type="vanished"> (Play minimum </translation>
    </message>
    <message>
        <source> 미만)</source>
        <translation type="vanished"> not met)</translation>
    </message>
    <message>
        <source> · Google Play 는 새 앱 · 업데이트에 targetSdk </source>
        <translation type="vanished"> · Google Play requires targetSdk </translation>
    </message>
    <message>
        <source> 이상을 요구합니다 (Wear OS · TV · Automotive · XR 은 기준이 다름)</source>
        <translation type="vanished"> or higher for new apps and updates (Wear OS · TV · Automotive · XR differ)</translation>
    </message>
    <message>
        <source>JAR 서명</source>
        <translation>JAR signature</translation>
    </message>
    <message>
        <source>서명 손상</source>
        <translation>Signature damaged</translation>
    </message>
    <message>
        <source>JAR 서명 손상 · </source>
        <translation type="vanished">JAR signature damaged · </translation>
    </message>
    <message>
        <source>확인 불가</source>
        <translation>Can&apos;t check</translation>
    </message>
    <message>
        <source>서명 없음(JAR)</source>
        <translation>Unsigned (JAR)</translation>
    </message>
    <message>
        <source>서명 없음(JAR) · Play 업로드 전 서명이 필요합니다</source>
        <translation>Unsigned (JAR) · must be signed before a Play upload</translation>
    </message>
    <message>
        <source>OK (keytool)</source>
        <translation>OK (keytool)</translation>
    </message>
    <message>
        <source>jarsigner 검증</source>
        <translation>jarsigner verification</translation>
    </message>
    <message>
        <source>검증 실패</source>
        <translation>Verification failed</translation>
    </message>
    <message>
        <source>서명 검증</source>
        <translation>Signature verification</translation>
    </message>
    <message>
        <source>검증 실패/APK 아님</source>
        <translation>Verification failed/not an APK</translation>
    </message>
    <message>
        <source> 검증 실패/APK 아님 · 서명을 확인하지 못했습니다</source>
        <translation type="vanished"> verification failed/not an APK · couldn&apos;t check the signature</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>서명 스킴</source>
        <translation>Signature schemes</translation>
    </message>
    <message>
        <source>v2/v3 서명이 없습니다 (v1 JAR 서명만) · Android 11+ 에서 설치되지 않습니다</source>
        <translation>No v2/v3 signature (v1 JAR signature only) · won&apos;t install on Android 11+</translation>
    </message>
    <message>
        <source>서명자</source>
        <translation>Signer</translation>
    </message>
    <message>
        <source>서명 키</source>
        <translation>Signing key</translation>
    </message>
    <message>
        <source>디버그 키 (CN=Android Debug)</source>
        <translation>Debug key (CN=Android Debug)</translation>
    </message>
    <message>
        <source>디버그 키로 서명됐습니다 · Google Play 에 올릴 수 없고, 다른 키로 서명한 앱 위에 업데이트 설치되지 않습니다</source>
        <translation>Signed with a debug key · can&apos;t be uploaded to Google Play and won&apos;t install as an update over an app signed with another key</translation>
    </message>
    <message>
        <source>인증서 만료</source>
        <translation>Certificate expiry</translation>
    </message>
    <message>
        <source>만료됨 (</source>
        <translation type="vanished">Expired (</translation>
    </message>
    <message>
        <source>서명 인증서가 </source>
        <translation type="vanished">The signing certificate expired (</translation>
    </message>
    <message>
        <source> 에 만료됐습니다</source>
        <translation type="vanished">)</translation>
    </message>
    <message>
        <source>년 남음)</source>
        <translation type="vanished"> years left)</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>release 빌드인데 android:debuggable 이 켜져 있습니다</source>
        <translation>A release build with android:debuggable on</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>No</translation>
    </message>
    <message>
        <source>난독화 매핑 포함</source>
        <translation>Obfuscation mapping included</translation>
    </message>
    <message>
        <source>네이티브 디버그 심볼</source>
        <translation>Native debug symbols</translation>
    </message>
    <message>
        <source>포함</source>
        <translation>Included</translation>
    </message>
    <message>
        <source>없음 (네이티브 라이브러리 없음)</source>
        <translation>None (no native libraries)</translation>
    </message>
    <message>
        <source>16KB 페이지</source>
        <translation>16KB pages</translation>
    </message>
    <message>
        <source>해당 없음 (64비트 네이티브 없음)</source>
        <translation>Not applicable (no 64-bit native code)</translation>
    </message>
    <message>
        <source>미지원 </source>
        <translation type="vanished">Unsupported: </translation>
    </message>
    <message>
        <source>개</source>
        <translation type="vanished"> total</translation>
    </message>
    <message>
        <source>16KB 페이지 크기 미지원 라이브러리 </source>
        <translation type="vanished">Libraries without 16KB page size support: </translation>
    </message>
    <message>
        <source>개 · Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 지원을 요구합니다</source>
        <translation type="vanished"> · Google Play requires 16KB support for apps targeting Android 15 (targetSdk 35) or higher</translation>
    </message>
    <message>
        <source>지원 (라이브러리 </source>
        <translation type="vanished">Supported (libraries: </translation>
    </message>
    <message>
        <source>개)</source>
        <translation type="vanished">)</translation>
    </message>
    <message>
        <source>android:testOnly 가 켜져 있습니다 · Google Play 에 올릴 수 없고 adb install -t 로만 설치됩니다</source>
        <translation>android:testOnly is on · can&apos;t be uploaded to Google Play; installs only with adb install -t</translation>
    </message>
    <message>
        <source>예 (기본값)</source>
        <translation>Yes (default)</translation>
    </message>
    <message>
        <source>평문(http) 통신이 허용돼 있습니다 · usesCleartextTraffic 을 끄거나 networkSecurityConfig 로 필요한 도메인만 여세요</source>
        <translation>Cleartext (http) traffic is allowed · turn off usesCleartextTraffic or open only the needed domains with networkSecurityConfig</translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>Cleartext HTTP</translation>
    </message>
    <message>
        <source>networkSecurityConfig 로 결정</source>
        <translation>Set by networkSecurityConfig</translation>
    </message>
    <message>
        <source>허용</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>차단</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>Exported components</translation>
    </message>
    <message>
        <source>개 (권한 없음 </source>
        <translation type="vanished"> (without permission: </translation>
    </message>
    <message>
        <source>) / 전체 </source>
        <translation type="vanished">) / total </translation>
    </message>
    <message>
        <source>지원 언어</source>
        <translation>Supported languages</translation>
    </message>
    <message>
        <source>런처 액티비티</source>
        <translation>Launcher activity</translation>
    </message>
    <message>
        <source>JAR 서명 손상</source>
        <translation>JAR signature damaged</translation>
    </message>
    <message>
        <source>서명 미확인</source>
        <translation>Signature not checked</translation>
    </message>
    <message>
        <source>JAR 서명 OK</source>
        <translation>JAR signature OK</translation>
    </message>
    <message>
        <source>JAR 서명 없음</source>
        <translation>No JAR signature</translation>
    </message>
    <message>
        <source>매핑 포함</source>
        <translation>Mapping included</translation>
    </message>
    <message>
        <source>매핑 없음</source>
        <translation>No mapping</translation>
    </message>
    <message>
        <source>권한 </source>
        <translation type="vanished">Permissions </translation>
    </message>
    <message>
        <source>문제 </source>
        <translation type="vanished">Problems (</translation>
    </message>
    <message>
        <source>건</source>
        <translation type="vanished">)</translation>
    </message>
    <message>
        <source>산출물 파일이 없습니다: </source>
        <translation>Artifact file not found: </translation>
    </message>
    <message>
        <source>IPA 압축 해제 실패: </source>
        <translation>Unzipping the IPA failed: </translation>
    </message>
    <message>
        <source>Payload/*.app 을 찾지 못했습니다: </source>
        <translation>Payload/*.app not found: </translation>
    </message>
    <message>
        <source>압축 안의 경로가 폴더 밖을 가리킵니다: </source>
        <translation>A path in the archive points outside the folder: </translation>
    </message>
    <message>
        <source>폴더를 만들지 못했습니다: </source>
        <translation>Couldn&apos;t create the folder: </translation>
    </message>
    <message>
        <source>압축을 풀면 너무 큽니다: </source>
        <translation>Too large when unzipped: </translation>
    </message>
    <message>
        <source>읽을 수 없는 항목입니다: </source>
        <translation>Unreadable entry: </translation>
    </message>
    <message>
        <source>Info.plist 를 읽지 못했습니다 (PropertyListSerialization)</source>
        <translation>Couldn&apos;t read Info.plist (PropertyListSerialization)</translation>
    </message>
    <message>
        <source>ad-hoc (인증서 없음)</source>
        <translation>ad-hoc (no certificate)</translation>
    </message>
    <message>
        <source>codesign 정보 읽기 실패 (exit </source>
        <translation>Reading codesign info failed (exit </translation>
    </message>
    <message>
        <source>embedded.mobileprovision 파싱 실패 (IPASigningStore.parseProvisioningProfile)</source>
        <translation>Parsing embedded.mobileprovision failed (IPASigningStore.parseProvisioningProfile)</translation>
    </message>
    <message>
        <source>실행 파일이 없습니다: </source>
        <translation>Executable missing: </translation>
    </message>
    <message>
        <source>Enterprise (사내 배포)</source>
        <translation>Enterprise (in-house)</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>Bundle ID</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>최소 iOS</source>
        <translation>Minimum iOS</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>아키텍처</source>
        <translation>Architectures</translation>
    </message>
    <message>
        <source>코드 서명을 확인하지 못했습니다</source>
        <translation>Couldn&apos;t check the code signature</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>어긋남</source>
        <translation>Mismatch</translation>
    </message>
    <message>
        <source>코드 서명 검증 실패 (codesign --verify --deep --strict)</source>
        <translation>Code signature verification failed (codesign --verify --deep --strict)</translation>
    </message>
    <message>
        <source>서명 없음</source>
        <translation>Unsigned</translation>
    </message>
    <message>
        <source>코드 서명이 없습니다</source>
        <translation>No code signature</translation>
    </message>
    <message>
        <source>서명 ID</source>
        <translation>Signing identity</translation>
    </message>
    <message>
        <source>팀 ID</source>
        <translation>Team ID</translation>
    </message>
    <message>
        <source>팀 ID 불일치: 기대 </source>
        <translation type="vanished">Team ID mismatch: expected </translation>
    </message>
    <message>
        <source>켜짐</source>
        <translation>On</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>프로파일 UUID</source>
        <translation>Profile UUID</translation>
    </message>
    <message>
        <source>프로파일 종류</source>
        <translation>Profile type</translation>
    </message>
    <message>
        <source> (Export </source>
        <translation type="vanished"> (export </translation>
    </message>
    <message>
        <source>프로파일 종류(</source>
        <translation type="vanished">Profile type (</translation>
    </message>
    <message>
        <source>)가 Export 방식(</source>
        <translation type="vanished">) doesn&apos;t match the export method (</translation>
    </message>
    <message>
        <source>)과 맞지 않습니다</source>
        <translation type="vanished">)</translation>
    </message>
    <message>
        <source>프로파일 만료</source>
        <translation>Profile expiry</translation>
    </message>
    <message>
        <source>만료됨 </source>
        <translation type="vanished">Expired </translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 만료되었습니다 (</source>
        <translation type="vanished">The provisioning profile has expired (</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일 만료가 </source>
        <translation type="vanished">The provisioning profile expires in </translation>
    </message>
    <message>
        <source>일 남았습니다 (</source>
        <translation type="vanished"> days (</translation>
    </message>
    <message>
        <source>프로비저닝 기기</source>
        <translation>Provisioned devices</translation>
    </message>
    <message>
        <source>전체 (Enterprise)</source>
        <translation>All (Enterprise)</translation>
    </message>
    <message>
        <source>대</source>
        <translation type="vanished"> devices</translation>
    </message>
    <message>
        <source>프로파일 App ID</source>
        <translation>Profile App ID</translation>
    </message>
    <message>
        <source>파싱 실패</source>
        <translation>Parsing failed</translation>
    </message>
    <message>
        <source>embedded.mobileprovision 없음</source>
        <translation>No embedded.mobileprovision</translation>
    </message>
    <message>
        <source>embedded.mobileprovision 이 없습니다 (App Store 외 배포는 설치되지 않습니다)</source>
        <translation>No embedded.mobileprovision (won&apos;t install outside the App Store)</translation>
    </message>
    <message>
        <source>배포 빌드에 get-task-allow 가 켜져 있습니다 (디버그 서명)</source>
        <translation>get-task-allow is on in a distribution build (debug signing)</translation>
    </message>
    <message>
        <source>릴리스 Export 인데 aps-environment 가 development 입니다 (푸시가 sandbox 로 갑니다)</source>
        <translation>A release export with aps-environment development (push goes to the sandbox)</translation>
    </message>
    <message>
        <source>프라이버시 매니페스트</source>
        <translation>Privacy manifest</translation>
    </message>
    <message>
        <source>프라이버시 매니페스트 없음</source>
        <translation>No privacy manifest</translation>
    </message>
    <message>
        <source>앱 번들에 PrivacyInfo.xcprivacy 가 없습니다</source>
        <translation>The app bundle has no PrivacyInfo.xcprivacy</translation>
    </message>
    <message>
        <source>프레임워크</source>
        <translation>Frameworks</translation>
    </message>
    <message>
        <source>앱 확장</source>
        <translation>App extensions</translation>
    </message>
    <message>
        <source>빌드 도구</source>
        <translation>Build tools</translation>
    </message>
    <message>
        <source>서명 OK</source>
        <translation>Signature OK</translation>
    </message>
    <message>
        <source>서명 어긋남</source>
        <translation>Signature mismatch</translation>
    </message>
    <message>
        <source>전체 기기</source>
        <translation>All devices</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>만료 D-</source>
        <translation type="vanished">Days left: </translation>
    </message>
    <message>
        <source>광고 추적 권한 요청</source>
        <translation>Ad tracking permission request</translation>
    </message>
    <message>
        <source>추적</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>추적 도메인</source>
        <translation>Tracking domains</translation>
    </message>
    <message>
        <source>수집 데이터</source>
        <translation>Collected data</translation>
    </message>
    <message>
        <source>필수 사유 API</source>
        <translation>Required reason APIs</translation>
    </message>
    <message>
        <source>디버그</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>AAB 안의 %1 너무 큽니다 (%2 바이트)</source>
        <extracomment>%1 is the entry with its particle: &quot;base/manifest/AndroidManifest.xml 이&quot;.</extracomment>
        <translation>%1 in the AAB is too large (%2 bytes)</translation>
    </message>
    <message>
        <source>AAB 안의 %1 읽을 수 없습니다</source>
        <extracomment>%1 is the entry with its particle: &quot;base/manifest/AndroidManifest.xml 을&quot;.</extracomment>
        <translation>Can&apos;t read %1 in the AAB</translation>
    </message>
    <message>
        <source>%1 오류와 함께 끝났습니다 · </source>
        <extracomment>%1 is the tool&apos;s run with its particle: &quot;aapt2 dump badging 이&quot;.</extracomment>
        <translation type="vanished">%1 ended with an error · </translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. Android 빌드 화면의 「Android SDK · bundletool」 에서 SDK 폴더를 선택하거나 build-tools 설치를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;apksigner 를&quot;.</extracomment>
        <translation>%1 not found. Choose the SDK folder in “Android SDK · bundletool” on the Android build screen, or check the build-tools install.</translation>
    </message>
    <message>
        <source>확인 불가 (Mac 필요)</source>
        <translation>Can&apos;t check (needs a Mac)</translation>
    </message>
    <message>
        <source>코드 서명은 macOS 의 codesign 으로 확인합니다. %1</source>
        <translation>Code signatures are checked with macOS codesign. %1</translation>
    </message>
    <message>
        <source>%1 오류와 함께 끝났습니다 · %2</source>
        <extracomment>%1 is the tool&apos;s run with its particle: &quot;aapt2 dump badging 이&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 실패 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (기대 %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 불일치: 기대 %2 · 실제 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 없음: 기대 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Play 기준 %2 미만)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk %1 · Google Play 는 새 앱 · 업데이트에 targetSdk %2 이상을 요구합니다 (Wear OS · TV · Automotive · XR 은 기준이 다름)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAR 서명 손상 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 검증 실패/APK 아님 · 서명을 확인하지 못했습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서가 %1 에 만료됐습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n년 남음</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>미지원 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>16KB 페이지 크기 미지원 라이브러리 %n개 · Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 지원을 요구합니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>지원 (라이브러리 %n개)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 (권한 없음 %1) / 전체 %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>권한 %1</source>
        <translation>Permissions %1</translation>
    </message>
    <message numerus="yes">
        <source>문제 %n건</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>스토어 이름</source>
        <translation>Store name</translation>
    </message>
    <message>
        <source>제공자</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>설치 후 크기</source>
        <translation>Installed size</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>호환성</source>
        <translation>Compatibility</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>저작권</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>필요 기기 기능</source>
        <translation>Required device capabilities</translation>
    </message>
    <message>
        <source>다운로드 크기</source>
        <translation>Download size</translation>
    </message>
    <message>
        <source>필요한 Android 버전</source>
        <translation>Required Android version</translation>
    </message>
    <message>
        <source>앱 권한</source>
        <translation>App permissions</translation>
    </message>
    <message>
        <source>인앱 구매</source>
        <translation>In-app purchases</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>Advertising ID</translation>
    </message>
    <message>
        <source>지원 기기</source>
        <translation>Supported devices</translation>
    </message>
    <message>
        <source>팀 ID 불일치: 기대 %1 · 실제 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Export %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일 종류(%1)가 Export 방식(%2)과 맞지 않습니다</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료됨 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 만료되었습니다 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>D-%n</source>
        <comment>days left until the profile expires</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>프로비저닝 프로파일 만료가 %n일 남았습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n대</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>만료 D-%n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildHistoryStore</name>
    <message>
        <source>로그 폴더를 만들지 못했습니다: </source>
        <translation type="vanished">Couldn&apos;t create the log folder: </translation>
    </message>
    <message>
        <source>일반 파일이 아닙니다</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>히스토리 잠금 파일(%1)을 쓸 수 없어 히스토리 파일을 읽거나 저장하지 않았습니다: %2</source>
        <translation>Can&apos;t write the history lock file (%1), so the history file wasn&apos;t read or saved: %2</translation>
    </message>
    <message>
        <source>히스토리 파일(%1)을 저장하지 못했습니다. 파일은 그 전 내용 그대로입니다: %2</source>
        <translation>Couldn&apos;t save the history file (%1). It keeps its previous content: %2</translation>
    </message>
    <message>
        <source>로그 폴더를 만들지 못했습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildHistoryTableModel</name>
    <message>
        <source>결과</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>프로젝트 · 대상</source>
        <translation>Project · target</translation>
    </message>
    <message>
        <source>변형/방식</source>
        <translation>Variant/method</translation>
    </message>
    <message>
        <source>버전 (빌드)</source>
        <translation>Version (build)</translation>
    </message>
    <message>
        <source>시작 시각</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>소요</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>산출물 파일명</source>
        <translation>Artifact file name</translation>
    </message>
</context>
<context>
    <name>BuildHistoryView</name>
    <message>
        <source>기록과 로그 파일을 삭제할까요?</source>
        <translation>Delete the record and its log file?</translation>
    </message>
    <message>
        <source>기록을 삭제할까요?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>산출물 파일은 지우지 않습니다. 저장된 전체 로그(logs/%1.log)만 함께 삭제됩니다.</source>
        <translation>Artifact files are not deleted. Only the saved full log (logs/%1.log) is deleted with it.</translation>
    </message>
    <message>
        <source>산출물과 로그 파일은 그대로 두고 목록에서만 지웁니다.</source>
        <translation>Removes it from the list only; the artifact and log files stay.</translation>
    </message>
    <message>
        <source>아카이브(%1)도 지우려면 「아카이브도 삭제」를 누르세요.</source>
        <translation>To delete the archive (%1) too, click “Delete archive too”.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>로그와 함께 삭제</source>
        <translation>Delete with log</translation>
    </message>
    <message>
        <source>기록 삭제</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>아카이브도 삭제</source>
        <translation>Delete archive too</translation>
    </message>
    <message>
        <source>같은 프로젝트·대상·변형·방식에서 크기가 있는 직전 빌드 대비</source>
        <translation>Compared with the previous build of the same project·target·variant·method that has a size</translation>
    </message>
    <message>
        <source>로그를 열지 않았습니다</source>
        <translation>The log wasn&apos;t opened</translation>
    </message>
    <message>
        <source>히스토리의 logs 폴더에 있는 로그 파일만 엽니다.
%1</source>
        <translation>Only log files in the history&apos;s logs folder are opened.
%1</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Markdown 복사</source>
        <translation>Copy Markdown</translation>
    </message>
    <message>
        <source>읽음 처리</source>
        <translation>Mark as read</translation>
    </message>
    <message>
        <source>탭 배지의 새 기록 표시를 지웁니다</source>
        <translation>Clears the new-records mark on the tab badge</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>프로젝트 · 대상 · 버전 · 오류 검색</source>
        <translation>Search project · target · version · error</translation>
    </message>
    <message>
        <source>빌드 기록</source>
        <translation>Build history</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>기록이 없습니다.</source>
        <translation>No records.</translation>
    </message>
    <message>
        <source>검색 조건에 맞는 항목이 없습니다.</source>
        <translation>No items match the search.</translation>
    </message>
    <message>
        <source>아직 %1 빌드 기록이 없습니다.
빌드가 끝나면 여기에 쌓입니다.</source>
        <translation>No %1 builds yet.
They appear here when builds finish.</translation>
    </message>
    <message>
        <source> 빌드가 끝나면 여기에 기록됩니다.</source>
        <translation type="vanished"> builds are recorded here when they finish.</translation>
    </message>
    <message>
        <source>%1건 · 최근 %2</source>
        <translation type="vanished">Records: %1 · latest %2</translation>
    </message>
    <message>
        <source>새 기록 %1</source>
        <translation>%1 new</translation>
    </message>
    <message>
        <source>표에 보이는 %1건을 Markdown 표로 복사합니다</source>
        <translation>Copies the %1 rows shown as a Markdown table</translation>
    </message>
    <message>
        <source>프로젝트 필터 해제</source>
        <translation>Clear project filter</translation>
    </message>
    <message>
        <source> 기록만 보기</source>
        <translation type="vanished"> builds only</translation>
    </message>
    <message>
        <source> 빌드 기록</source>
        <translation type="vanished"> build history</translation>
    </message>
    <message>
        <source> 트랙</source>
        <translation type="vanished"> track</translation>
    </message>
    <message>
        <source>초안</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>Staged rollout</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>Halted</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source>성공</source>
        <translation>Succeeded</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>취소</source>
        <comment>the builds that were cancelled</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 빌드가 끝나면 여기에 기록됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n건 · 최근 %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 기록만 보기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 빌드 기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation>%1 track</translation>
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
        <translation>Open job queue</translation>
    </message>
    <message>
        <source>작업 대기열</source>
        <translation>Job queue</translation>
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
    <name>BuildProgress</name>
    <message>
        <source>복사:</source>
        <translation>Copy:</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>오류: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>모듈:</source>
        <translation>Module:</translation>
    </message>
    <message>
        <source>서명:</source>
        <translation>Signing:</translation>
    </message>
    <message>
        <source>Gradle 작업:</source>
        <translation>Gradle tasks:</translation>
    </message>
    <message>
        <source>산출물:</source>
        <translation>Artifact:</translation>
    </message>
    <message>
        <source>gradle 실행 중…</source>
        <translation>Running gradle…</translation>
    </message>
    <message>
        <source>작업: </source>
        <translation>Task: </translation>
    </message>
    <message>
        <source>Gradle 데몬 시작 중…</source>
        <translation>Starting the Gradle daemon…</translation>
    </message>
    <message>
        <source>프로젝트 구성 중…</source>
        <translation>Configuring the project…</translation>
    </message>
    <message>
        <source>의존성 다운로드 중…</source>
        <translation>Downloading dependencies…</translation>
    </message>
    <message>
        <source>Kotlin 컴파일 중…</source>
        <translation>Compiling Kotlin…</translation>
    </message>
    <message>
        <source>스킴:</source>
        <translation>Scheme:</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>Bundle ID</translation>
    </message>
    <message>
        <source>프로비저닝</source>
        <translation>Provisioning</translation>
    </message>
    <message>
        <source>ExportOptions 작성</source>
        <translation>Writing ExportOptions</translation>
    </message>
    <message>
        <source>xcodebuild 실행 중…</source>
        <translation>Running xcodebuild…</translation>
    </message>
    <message>
        <source>Archive 실패</source>
        <translation>Archive failed</translation>
    </message>
    <message>
        <source>Export 실패</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>패키지 해석 중…</source>
        <translation>Resolving packages…</translation>
    </message>
    <message>
        <source>패키지 해석 완료</source>
        <translation>Packages resolved</translation>
    </message>
    <message>
        <source>타깃 빌드 중…</source>
        <translation>Building targets…</translation>
    </message>
    <message>
        <source>코드 서명 중…</source>
        <translation>Code signing…</translation>
    </message>
    <message>
        <source>링킹 중…</source>
        <translation>Linking…</translation>
    </message>
    <message>
        <source>앱 번들 생성 중…</source>
        <translation>Creating the app bundle…</translation>
    </message>
    <message>
        <source>패키징 중…</source>
        <translation>Packaging…</translation>
    </message>
    <message>
        <source>IPA Export 중…</source>
        <translation>Exporting IPA…</translation>
    </message>
    <message>
        <source>빌드 준비 중…</source>
        <translation>Preparing the build…</translation>
    </message>
</context>
<context>
    <name>BuildRecord</name>
    <message>
        <source>성공</source>
        <translation>Succeeded</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>총 %1건</source>
        <translation type="vanished">%1 in total</translation>
    </message>
    <message>
        <source>| 결과 | 프로젝트 · 대상 | 변형/방식 | 버전 (빌드) | 시작 시각 | 소요 | 크기 | 산출물 파일명 |</source>
        <translation>| Result | Project · target | Variant/method | Version (build) | Started | Duration | Size | Artifact file name |</translation>
    </message>
    <message numerus="yes">
        <source>총 %n건</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Bundletool</name>
    <message>
        <source>bundletool 다운로드 실패: %1</source>
        <translation>bundletool download failed: %1</translation>
    </message>
    <message>
        <source>다운로드한 파일이 jar(zip) 형식이 아닙니다: %1</source>
        <translation>The downloaded file isn&apos;t a jar (zip): %1</translation>
    </message>
    <message>
        <source>bundletool 실행 확인 실패 (java -jar … version): %1</source>
        <translation>Checking that bundletool runs failed (java -jar … version): %1</translation>
    </message>
    <message>
        <source>bundletool jar 를 찾지 못했습니다: %1</source>
        <translation>bundletool jar not found: %1</translation>
    </message>
    <message>
        <source>다운로드한 bundletool jar 가 공개된 파일과 다릅니다 (SHA-256 불일치): %1</source>
        <translation>The downloaded bundletool jar differs from the published file (SHA-256 mismatch): %1</translation>
    </message>
    <message>
        <source>https 주소가 아닙니다: %1</source>
        <translation>Not an https address: %1</translation>
    </message>
    <message>
        <source>%1분 안에 다 받지 못했습니다</source>
        <translation type="vanished">Not fully downloaded within %1 min</translation>
    </message>
    <message>
        <source>%1초 동안 받은 것이 없어 멈췄습니다</source>
        <translation type="vanished">Stopped: nothing received for %1 s</translation>
    </message>
    <message>
        <source>도구 폴더를 만들지 못했습니다: %1</source>
        <translation>Couldn&apos;t create the tools folder: %1</translation>
    </message>
    <message>
        <source>받은 파일 %1, 공개된 파일 %2</source>
        <translation>Downloaded file %1, published file %2</translation>
    </message>
    <message>
        <source>받은 파일을 도구 폴더로 옮기지 못했습니다: %1</source>
        <translation>Couldn&apos;t move the downloaded file to the tools folder: %1</translation>
    </message>
    <message>
        <source>출력: </source>
        <translation>Output: </translation>
    </message>
    <message numerus="yes">
        <source>%n분 안에 다 받지 못했습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n초 동안 받은 것이 없어 멈췄습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyGate</name>
    <message>
        <source>다른 작업이 진행 중입니다 (%1). 끝난 뒤 다시 하세요.</source>
        <translation>Another job is in progress (%1). Try again when it&apos;s done.</translation>
    </message>
</context>
<context>
    <name>CancellationError</name>
    <message>
        <source>취소됨</source>
        <translation>Canceled</translation>
    </message>
</context>
<context>
    <name>CodeSignIdentity</name>
    <message>
        <source>만료됨</source>
        <translation>Expired</translation>
    </message>
</context>
<context>
    <name>DependencyController</name>
    <message>
        <source>종류별</source>
        <translation>By type</translation>
    </message>
    <message>
        <source>폴더별</source>
        <translation>By folder</translation>
    </message>
    <message>
        <source>gradlew :%1:dependencies --configuration %2 실행 중…</source>
        <translation>Running gradlew :%1:dependencies --configuration %2…</translation>
    </message>
    <message>
        <source>Gradle 실행 실패: %1</source>
        <translation>Running Gradle failed: %1</translation>
    </message>
    <message>
        <source>완료 · %1 · 직접 %2 · 전이 %3</source>
        <translation>Done · %1 · direct %2 · transitive %3</translation>
    </message>
    <message>
        <source> · 트리를 찾지 못했습니다. 구성 이름을 확인하세요.
</source>
        <translation> · no tree found. Check the configuration name.
</translation>
    </message>
    <message>
        <source>%1 (새 버전)</source>
        <translation>%1 (new version)</translation>
    </message>
    <message>
        <source>%1 (비교 불가)</source>
        <translation>%1 (can&apos;t compare)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>조회 실패</source>
        <translation>Lookup failed</translation>
    </message>
    <message>
        <source>업데이트 중</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>다른 항목을 업데이트하는 중입니다</source>
        <translation>Updating another item</translation>
    </message>
    <message>
        <source>빌드 중</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>이미 최신 버전입니다</source>
        <translation>Already the latest version</translation>
    </message>
    <message>
        <source>현재 버전을 비교할 수 없습니다</source>
        <translation>Can&apos;t compare the current version</translation>
    </message>
    <message>
        <source>최신 버전 조회에 실패했습니다</source>
        <translation>Looking up the latest version failed</translation>
    </message>
    <message>
        <source>최신 버전을 먼저 확인하세요</source>
        <translation>Check the latest versions first</translation>
    </message>
    <message>
        <source>%1 %2 → %3 업데이트 중…</source>
        <translation>Updating %1 %2 → %3…</translation>
    </message>
    <message>
        <source>업데이트 실패: %1</source>
        <translation>Update failed: %1</translation>
    </message>
    <message>
        <source>변경된 파일이 없습니다 — 로그를 확인하세요</source>
        <translation>No files changed — check the log</translation>
    </message>
    <message>
        <source>업데이트 실패: %1 (변경된 파일 없음)</source>
        <translation>Update failed: %1 (no files changed)</translation>
    </message>
    <message>
        <source>xcodebuild -resolvePackageDependencies 실패 — 파일은 수정됐습니다. 로그를 확인하세요.</source>
        <translation>xcodebuild -resolvePackageDependencies failed — the files were changed. Check the log.</translation>
    </message>
    <message>
        <source>업데이트 후 resolve 실패: %1</source>
        <translation>Resolve failed after the update: %1</translation>
    </message>
    <message>
        <source>업데이트 반영 안 됨: %1 → resolve 결과 %2</source>
        <translation>Update not applied: %1 → resolved to %2</translation>
    </message>
    <message>
        <source>업데이트 완료: %1 %2 → %3</source>
        <translation>Updated: %1 %2 → %3</translation>
    </message>
    <message>
        <source> · 다른 프로젝트로 바뀌어 목록은 새로고침하지 않았습니다</source>
        <translation> · the project changed, so the list wasn&apos;t refreshed</translation>
    </message>
    <message>
        <source>README 를 열지 않았습니다: %1</source>
        <translation>The README wasn&apos;t opened: %1</translation>
    </message>
    <message>
        <source>저장 실패: %1</source>
        <translation>Save failed: %1</translation>
    </message>
    <message>
        <source>README 저장 중</source>
        <translation>Saving README</translation>
    </message>
    <message>
        <source>resolve 후 %1 %2 고정됐습니다 (목표 %3) — 다른 패키지나 프로젝트의 요구 범위를 확인하세요. 로그에 파일별 결과가 있습니다.</source>
        <extracomment>%1 is the package and %2 the version, each with its particle: &quot;Alamofire 가&quot;, &quot;5.8.1 로&quot;.</extracomment>
        <translation>After resolve, %1 is pinned to %2 (target %3) — check the ranges other packages or the project require. The log has the result per file.</translation>
    </message>
    <message>
        <source>Swift 패키지 업데이트는 xcodebuild 로 패키지를 다시 맞춥니다. %1</source>
        <translation>A Swift package update realigns the packages with xcodebuild. %1</translation>
    </message>
    <message>
        <source>업데이트하지 않음: %1</source>
        <translation>Not updated: %1</translation>
    </message>
    <message>
        <source>%1 프로젝트 밖의 파일을 가리키는 링크입니다</source>
        <translation type="vanished">%1 is a link to a file outside the project</translation>
    </message>
</context>
<context>
    <name>DependencyDetailPane</name>
    <message>
        <source>↗</source>
        <translation>↗</translation>
    </message>
    <message>
        <source>(비교 불가)</source>
        <translation>(can&apos;t compare)</translation>
    </message>
    <message>
        <source>조회 실패 · %1</source>
        <translation>Lookup failed · %1</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  현재 버전이 최신</source>
        <translation>%1  ·  %2  ·  current version is the latest</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  비교 불가</source>
        <translation>%1  ·  %2  ·  can&apos;t compare</translation>
    </message>
    <message>
        <source>조회 대상 아님</source>
        <translation>Not looked up</translation>
    </message>
    <message>
        <source>— (「최신 버전 확인」으로 조회)</source>
        <translation>— (look up with “Check latest versions”)</translation>
    </message>
    <message>
        <source>조회 중…</source>
        <translation>Looking up…</translation>
    </message>
    <message>
        <source>SemVer 태그/릴리스 없음</source>
        <translation>No SemVer tags/releases</translation>
    </message>
    <message>
        <source>저장소</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>좌표</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>  ·  선언 %1 → Gradle 이 맞춤</source>
        <translation>  ·  declared %1 → aligned by Gradle</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>요구 버전</source>
        <translation>Required version</translation>
    </message>
    <message>
        <source>로컬 패키지 (pbxproj 요구 버전 없음)</source>
        <translation>Local package (no required version in pbxproj)</translation>
    </message>
    <message>
        <source>pbxproj 에서 패키지 참조를 찾지 못했습니다</source>
        <translation>No package reference found in pbxproj</translation>
    </message>
    <message>
        <source>선언 위치</source>
        <translation>Declared in</translation>
    </message>
    <message>
        <source>Gradle 실행 결과 항목 — 선언된 의존성 보기에서 업데이트할 수 있습니다</source>
        <translation>An item from the Gradle run — update it from the declared dependencies view</translation>
    </message>
    <message>
        <source>찾지 못했습니다 (동적 버전 · 미해결 참조 · 카탈로그 항목 없음)</source>
        <translation>Not found (dynamic version · unresolved reference · no catalog entry)</translation>
    </message>
    <message>
        <source>구성</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>비고</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>최신 버전</source>
        <translation>Latest version</translation>
    </message>
    <message>
        <source>새 버전</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>저장소 열기</source>
        <translation>Open repository</translation>
    </message>
    <message>
        <source>원격 저장소 URL 이 아닙니다</source>
        <translation>Not a remote repository URL</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>업데이트 로그</source>
        <translation>Update log</translation>
    </message>
    <message>
        <source>진행 중…</source>
        <translation>In progress…</translation>
    </message>
    <message>
        <source>기록 없음</source>
        <translation>No records</translation>
    </message>
</context>
<context>
    <name>DependencyListView</name>
    <message>
        <source>네이티브</source>
        <translation>Native</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>외부 라이브러리</source>
        <translation>External libraries</translation>
    </message>
    <message>
        <source>Markdown 복사</source>
        <translation>Copy Markdown</translation>
    </message>
    <message>
        <source>텍스트 복사</source>
        <translation>Copy text</translation>
    </message>
    <message>
        <source>최신 버전 확인</source>
        <translation>Check latest versions</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source> 외부 라이브러리</source>
        <translation type="vanished"> external libraries</translation>
    </message>
    <message>
        <source>미확인 항목만 조회 (%1)</source>
        <translation>Look up unchecked only (%1)</translation>
    </message>
    <message>
        <source>전부 다시 조회 (%1)</source>
        <translation>Look up all again (%1)</translation>
    </message>
    <message>
        <source>조회 취소</source>
        <translation>Cancel lookup</translation>
    </message>
    <message>
        <source>이름 · 좌표 · 버전 검색</source>
        <translation>Search name · coordinates · version</translation>
    </message>
    <message>
        <source>종류별 또는 폴더별로 묶어 봅니다</source>
        <translation>Group by type or by folder</translation>
    </message>
    <message>
        <source>원격 저장소</source>
        <translation>Remote repository</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>프로젝트를 먼저 선택하세요.</source>
        <translation>Choose a project first.</translation>
    </message>
    <message>
        <source>외부 라이브러리를 찾지 못했습니다.</source>
        <translation>No external libraries found.</translation>
    </message>
    <message>
        <source>검색 조건에 맞는 항목이 없습니다.</source>
        <translation>No items match the search.</translation>
    </message>
    <message>
        <source>목록을 읽는 중입니다</source>
        <translation>Reading the list</translation>
    </message>
    <message>
        <source>프로젝트를 고르면 표시됩니다. 기본은 앱 빌드 탭에서 고른 프로젝트입니다.</source>
        <translation>Shown when a project is chosen. By default, the project chosen in the App build tab.</translation>
    </message>
    <message>
        <source>%1 · %2개</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>%1/%2 취소</source>
        <translation>%1/%2 Cancel</translation>
    </message>
    <message>
        <source>최신 버전 조회 중… %1/%2 · 클릭하면 조회를 취소합니다</source>
        <translation>Looking up latest versions… %1/%2 · click to cancel</translation>
    </message>
    <message>
        <source>조회할 원격 SPM · Gradle 항목이 없습니다</source>
        <translation>No remote SPM · Gradle items to look up</translation>
    </message>
    <message>
        <source>라이브러리를 읽는 중…</source>
        <translation>Reading libraries…</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>최신</source>
        <translation>Latest</translation>
    </message>
    <message>
        <source>업체</source>
        <translation>Vendor</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>끌어온 곳</source>
        <translation>Pulled in by</translation>
    </message>
    <message>
        <source>비고</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>새 버전 %1 · %2</source>
        <translation>New version %1 · %2</translation>
    </message>
    <message>
        <source> · 현재 %1</source>
        <translation> · current %1</translation>
    </message>
    <message>
        <source>최신 %1 · %2 · 현재 버전이 최신입니다</source>
        <translation>Latest %1 · %2 · the current version is the latest</translation>
    </message>
    <message>
        <source>비교 불가</source>
        <translation>Can&apos;t compare</translation>
    </message>
    <message>
        <source>최신 %1 · %2 · 브랜치/리비전 고정 또는 동적 버전이라 현재 버전과 비교할 수 없습니다</source>
        <translation>Latest %1 · %2 · pinned to a branch/revision or a dynamic version, so it can&apos;t be compared with the current version</translation>
    </message>
    <message>
        <source>조회 실패</source>
        <translation>Lookup failed</translation>
    </message>
    <message>
        <source>「최신 버전 확인」을 누르면 조회합니다</source>
        <translation>Click “Check latest versions” to look up</translation>
    </message>
    <message>
        <source>조회 중…</source>
        <translation>Looking up…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>SemVer 형식의 태그/릴리스를 찾지 못했습니다</source>
        <translation>No SemVer tags/releases found</translation>
    </message>
    <message>
        <source>캐시 없음</source>
        <translation>No cache</translation>
    </message>
    <message>
        <source>직접</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>%1 → %2: pbxproj 요구 버전 · Package.resolved 를 고치고 xcodebuild -resolvePackageDependencies 를 실행합니다</source>
        <translation>%1 → %2: edits the pbxproj required version · Package.resolved and runs xcodebuild -resolvePackageDependencies</translation>
    </message>
    <message>
        <source>%1 → %2: %3 의 버전을 고쳐 씁니다</source>
        <translation>%1 → %2: rewrites the version in %3</translation>
    </message>
    <message>
        <source>선언 위치</source>
        <translation>Declared in</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>README 만들기</source>
        <translation>Create README</translation>
    </message>
    <message>
        <source>위 프로젝트 줄에서 스킴을 먼저 선택하세요</source>
        <translation>Choose a scheme in the project row above first</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 스킴을 먼저 선택하세요</source>
        <translation>Choose a scheme in the App build tab first</translation>
    </message>
    <message>
        <source>%1 외 %2개</source>
        <translation type="vanished">%1 and %2 more</translation>
    </message>
    <message>
        <source>원격 SPM · Gradle · 플러그인 %1개의 최신 버전을 조회합니다 (미확인 %2개). %3-클릭하면 캐시를 무시하고 전부 다시 조회합니다.</source>
        <translation>Looks up the latest versions of %1 remote SPM · Gradle · plugin items (%2 unchecked). %3-click to ignore the cache and look up all again.</translation>
    </message>
    <message numerus="yes">
        <source>최신 버전 조회 %n개가 저장소에 닿지 못했습니다. 인터넷 연결을 확인한 뒤 「최신 버전 확인」으로 다시 조회하세요.</source>
        <translation>
            <numerusform>%n latest-version lookup couldn&apos;t reach its repository. Check your internet connection, then look up again with “Check latest versions”.</numerusform>
            <numerusform>%n latest-version lookups couldn&apos;t reach their repositories. Check your internet connection, then look up again with “Check latest versions”.</numerusform>
        </translation>
    </message>
    <message>
        <source>README 편집</source>
        <translation>Edit README</translation>
    </message>
    <message>
        <source>%1 외부 라이브러리</source>
        <extracomment>%1 is the project&apos;s name: &quot;App&quot;.</extracomment>
        <translation>%1 external libraries</translation>
    </message>
    <message numerus="yes">
        <source>%1 외 %n개</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DependencyLookupError</name>
    <message>
        <source>%1 시간 초과</source>
        <translation>%1 timed out</translation>
    </message>
    <message>
        <source>git 명령을 찾을 수 없습니다.</source>
        <translation>git command not found.</translation>
    </message>
    <message>
        <source>%1 의 주소를 찾지 못했습니다 — 인터넷 연결을 확인하세요.</source>
        <translation>Couldn&apos;t find the address of %1 — check your internet connection.</translation>
    </message>
    <message>
        <source>%1 에 연결하지 못했습니다 — 인터넷 연결을 확인하세요.</source>
        <translation>Couldn&apos;t connect to %1 — check your internet connection.</translation>
    </message>
</context>
<context>
    <name>DependencyRelationsPanel</name>
    <message>
        <source>끌어온 경로 %1</source>
        <translation>Pulled in via %1 paths</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리 %1</source>
        <translation>Brings in %1 libraries</translation>
    </message>
    <message>
        <source>%1곳에서 끌어옵니다. 빼거나 버전을 바꾸려면 모든 경로의 부모를 함께 봐야 합니다.</source>
        <translation>Pulled in from %1 places. To drop it or change its version, look at the parents of every path.</translation>
    </message>
    <message>
        <source>build.gradle 에 직접 선언했습니다.</source>
        <translation>Declared directly in build.gradle.</translation>
    </message>
    <message>
        <source>이 경로의 부모 라이브러리를 올리거나 exclude 하면 바뀝니다.</source>
        <translation>Changes if you upgrade or exclude the parent library on this path.</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리가 없습니다.</source>
        <translation>Brings in no libraries.</translation>
    </message>
    <message>
        <source>%1 넣으면 함께 들어오는 라이브러리입니다.</source>
        <extracomment>%1 is the library with its particle: &quot;retrofit 을&quot;.</extracomment>
        <translation>Libraries that come in when you add %1.</translation>
    </message>
</context>
<context>
    <name>DependencyReport</name>
    <message>
        <source>총 %1개</source>
        <translation>%1 in total</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 업체 | 용도 | 최근 변경 | 위치 |</source>
        <translation>| Name | Version | Vendor | Use | Last changed | Location |</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 최신 | 위치 | 비고 |</source>
        <translation>| Name | Version | Latest | Location | Notes |</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 위치 | 비고 |</source>
        <translation>| Name | Version | Location | Notes |</translation>
    </message>
</context>
<context>
    <name>DependencySidebar</name>
    <message>
        <source>새 버전 %1</source>
        <translation>New version %1</translation>
    </message>
    <message>
        <source>네이티브 %1</source>
        <translation>Native %1</translation>
    </message>
    <message>
        <source> · 16KB 미지원 %1</source>
        <translation> · no 16KB support %1</translation>
    </message>
    <message>
        <source>네이티브 라이브러리 없음</source>
        <translation>No native libraries</translation>
    </message>
    <message>
        <source>16KB 미지원 %1</source>
        <translation>No 16KB support %1</translation>
    </message>
    <message>
        <source>ndkVersion 선언 없음</source>
        <translation>No ndkVersion declared</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source> 외</source>
        <translation type="vanished"> and more</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리 없음</source>
        <translation>Brings in no libraries</translation>
    </message>
    <message>
        <source>직접 의존성별</source>
        <translation>By direct dependency</translation>
    </message>
    <message>
        <source>%1 외</source>
        <extracomment>%1 is the first three libraries, joined by &quot; · &quot;: &quot;jni · ok · :core&quot;.</extracomment>
        <translation>%1 and more</translation>
    </message>
</context>
<context>
    <name>DependencyTree</name>
    <message>
        <source>직접</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>전이 (depth %1)</source>
        <translation>Transitive (depth %1)</translation>
    </message>
    <message>
        <source>선언 %1</source>
        <translation>Declared %1</translation>
    </message>
</context>
<context>
    <name>DependencyTreeRows</name>
    <message>
        <source>(위에서 펼침)</source>
        <translation>(expanded above)</translation>
    </message>
</context>
<context>
    <name>DependencyUpdater</name>
    <message>
        <source>선언 위치가 바뀌어 수정하지 못했습니다 (%1)</source>
        <translation>The declaration moved, so it couldn&apos;t be edited (%1)</translation>
    </message>
    <message>
        <source>버전을 해석하지 못했습니다: %1</source>
        <translation>Couldn&apos;t resolve the version: %1</translation>
    </message>
    <message>
        <source>읽기 실패: %1</source>
        <translation>Read failed: %1</translation>
    </message>
    <message>
        <source>쓰기 실패: %1 · %2</source>
        <translation>Write failed: %1 · %2</translation>
    </message>
    <message>
        <source>정규식 오류</source>
        <translation>Regular expression error</translation>
    </message>
    <message>
        <source>정규식 오류: %1</source>
        <translation>Regular expression error: %1</translation>
    </message>
    <message>
        <source>%1 · %2곳</source>
        <translation>%1 · %2 places</translation>
    </message>
    <message>
        <source>선언 위치를 찾지 못했습니다</source>
        <translation>Declaration not found</translation>
    </message>
    <message>
        <source>%1 수정</source>
        <translation>Edit %1</translation>
    </message>
    <message>
        <source> (같은 좌표 %1곳 — kapt · kaptTest 처럼 설정만 다른 선언)</source>
        <translation> (%1 places with the same coordinates — declarations that differ only in configuration, like kapt · kaptTest)</translation>
    </message>
</context>
<context>
    <name>DependencyVersionService</name>
    <message>
        <source>알 수 없는 오류</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>group:artifact 가 비어 있습니다</source>
        <translation>group:artifact is empty</translation>
    </message>
    <message>
        <source>플러그인 id 가 비어 있습니다</source>
        <translation>The plugin id is empty</translation>
    </message>
    <message>
        <source>원격 저장소 URL 이 아닙니다: %1</source>
        <translation>Not a remote repository URL: %1</translation>
    </message>
    <message>
        <source>SSH 호스트 키를 확인하지 못했습니다 — 터미널에서 %1 에 한 번 접속해 known_hosts 에 등록한 뒤 다시 확인하세요 (%2)</source>
        <translation>Couldn&apos;t verify the SSH host key — connect to %1 once in a terminal to add it to known_hosts, then check again (%2)</translation>
    </message>
    <message>
        <source>git ls-remote 의 답이 %1 넘어 끝까지 읽지 않았습니다 — 잘린 태그 목록으로는 최신 버전을 정하지 않습니다.</source>
        <translation>The git ls-remote answer went over %1, so it wasn&apos;t read to the end — the latest version isn&apos;t decided from a cut-off tag list.</translation>
    </message>
</context>
<context>
    <name>DeviceInstaller</name>
    <message>
        <source>파일이 없습니다: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>IPA 안에서 Payload/*.app 을 찾지 못했습니다: %1</source>
        <translation>No Payload/*.app found in the IPA: %1</translation>
    </message>
    <message>
        <source>devicectl 오류: %1</source>
        <translation>devicectl error: %1</translation>
    </message>
    <message>
        <source>bundletool 실패: %1</source>
        <translation>bundletool failed: %1</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>Running the process failed: %1</translation>
    </message>
    <message>
        <source>· 실행:</source>
        <translation>· Run:</translation>
    </message>
    <message>
        <source>기기 목록을 %1초 안에 받지 못했습니다. Xcode · 기기 연결을 확인한 뒤 다시 시도하세요</source>
        <translation type="vanished">The device list didn&apos;t arrive within %1 s. Check Xcode · the device connection, then try again</translation>
    </message>
    <message>
        <source>xcrun devicectl (Xcode 15 이상 필요)</source>
        <translation>xcrun devicectl (needs Xcode 15 or later)</translation>
    </message>
    <message>
        <source>기기 목록 JSON 이 만들어지지 않았습니다 (exit %1)</source>
        <translation>No device list JSON was made (exit %1)</translation>
    </message>
    <message>
        <source>기기 목록 JSON 형식을 읽지 못했습니다 (exit %1)</source>
        <translation>Couldn&apos;t read the device list JSON (exit %1)</translation>
    </message>
    <message>
        <source>기기 목록 실패 (exit %1) · %2</source>
        <translation>Device list failed (exit %1) · %2</translation>
    </message>
    <message>
        <source>adb devices 가 %1초 동안 응답하지 않아 중단했습니다. USB 연결을 확인하거나 `adb kill-server` 후 다시 시도하세요</source>
        <translation type="vanished">adb devices didn&apos;t respond for %1 s and was stopped. Check the USB connection or run `adb kill-server`, then try again</translation>
    </message>
    <message>
        <source>adb devices 실패 (exit %1)</source>
        <translation>adb devices failed (exit %1)</translation>
    </message>
    <message>
        <source>에뮬레이터</source>
        <translation>Emulator</translation>
    </message>
    <message>
        <source>오프라인 (응답 없음)</source>
        <translation>Offline (no response)</translation>
    </message>
    <message>
        <source>USB 디버깅 허용 안 됨 (기기에서 승인)</source>
        <translation>USB debugging not allowed (approve on the device)</translation>
    </message>
    <message>
        <source>USB 접근 권한 없음</source>
        <translation>No USB access permission</translation>
    </message>
    <message>
        <source>사용 불가 (%1)</source>
        <translation>Unavailable (%1)</translation>
    </message>
    <message>
        <source>페어링 안 됨 (기기에서 신뢰 허용)</source>
        <translation>Not paired (trust on the device)</translation>
    </message>
    <message>
        <source>설치할 수 없는 기기</source>
        <translation>Device can&apos;t install</translation>
    </message>
    <message>
        <source>페어링됨 · 연결 끊김</source>
        <translation>Paired · disconnected</translation>
    </message>
    <message>
        <source>연결 안 됨</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>개발자 모드가 꺼져 있습니다. Development · Ad Hoc 빌드는 설정 &gt; 개인정보 보호 및 보안 &gt; 개발자 모드를 켜야 설치됩니다.</source>
        <translation>Developer Mode is off. Development · Ad Hoc builds install only with Settings &gt; Privacy &amp; Security &gt; Developer Mode on.</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>Couldn&apos;t create the work folder: %1</translation>
    </message>
    <message>
        <source>· IPA 압축 해제: %1</source>
        <translation>· Unzipping IPA: %1</translation>
    </message>
    <message>
        <source>IPA 압축 해제 실패 (exit %1). 파일이 손상되었는지 확인하세요</source>
        <translation>Unzipping the IPA failed (exit %1). Check whether the file is damaged</translation>
    </message>
    <message>
        <source>· 설치: %1 → %2</source>
        <translation>· Installing: %1 → %2</translation>
    </message>
    <message>
        <source>✅ 설치 완료: %1 → %2</source>
        <translation>✅ Installed: %1 → %2</translation>
    </message>
    <message>
        <source>작업 폴더에 쓰지 못했습니다: %1</source>
        <translation>Couldn&apos;t write to the work folder: %1</translation>
    </message>
    <message>
        <source>· 서명: %1 (alias %2)</source>
        <translation>· Signing: %1 (alias %2)</translation>
    </message>
    <message>
        <source>※ 키스토어 미지정 · 디버그 키스토어(~/.android/debug.keystore)로 서명합니다</source>
        <translation>※ No keystore set · signing with the debug keystore (~/.android/debug.keystore)</translation>
    </message>
    <message>
        <source>⚠️ 키스토어가 없고 ~/.android/debug.keystore 도 없어 서명되지 않은 APK 가 만들어집니다. 설치에 실패하면 키스토어를 지정하세요</source>
        <translation>⚠️ No keystore and no ~/.android/debug.keystore, so an unsigned APK is made. If the install fails, set a keystore</translation>
    </message>
    <message>
        <source>· bundletool build-apks (universal): %1</source>
        <translation>· bundletool build-apks (universal): %1</translation>
    </message>
    <message>
        <source>universal.apk 를 .apks 에서 꺼내지 못했습니다 (exit %1)</source>
        <translation>Couldn&apos;t extract universal.apk from the .apks (exit %1)</translation>
    </message>
    <message>
        <source>· 설치: universal.apk → %1</source>
        <translation>· Installing: universal.apk → %1</translation>
    </message>
    <message>
        <source> (서명되지 않은 APK · 키스토어를 지정하세요)</source>
        <translation> (unsigned APK · set a keystore)</translation>
    </message>
    <message>
        <source>✅ 설치 완료: %1 (universal APK) → %2</source>
        <translation>✅ Installed: %1 (universal APK) → %2</translation>
    </message>
    <message>
        <source>설치할 산출물이 없습니다</source>
        <translation>No artifact to install</translation>
    </message>
    <message>
        <source>AAB 설치에는 bundletool.jar가 필요합니다 (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>Installing an AAB needs bundletool.jar (download it in App build › Tools › Android SDK · bundletool)</translation>
    </message>
    <message>
        <source>설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>Not an installable file (.ipa · .apk · .aab)</translation>
    </message>
    <message>
        <source>산출물 파일을 찾을 수 없습니다</source>
        <translation>Artifact file not found</translation>
    </message>
    <message>
        <source>키스토어 파일이 없습니다: %1</source>
        <translation>Keystore file not found: %1</translation>
    </message>
    <message>
        <source>키스토어 키 별칭(alias)을 입력하세요</source>
        <translation>Enter the keystore key alias</translation>
    </message>
    <message>
        <source>키스토어 비밀번호를 입력하세요</source>
        <translation>Enter the keystore password</translation>
    </message>
    <message>
        <source>설치 결과 JSON 을 읽지 못했습니다 (exit %1)</source>
        <translation>Couldn&apos;t read the install result JSON (exit %1)</translation>
    </message>
    <message>
        <source>기기에서 개발자 모드를 켜세요 (설정 &gt; 개인정보 보호 및 보안 &gt; 개발자 모드)</source>
        <translation>Turn on Developer Mode on the device (Settings &gt; Privacy &amp; Security &gt; Developer Mode)</translation>
    </message>
    <message>
        <source>기기를 찾지 못했습니다. USB · Wi-Fi 연결과 페어링(신뢰)을 확인하세요</source>
        <translation>Device not found. Check the USB · Wi-Fi connection and pairing (trust)</translation>
    </message>
    <message>
        <source>올바른 .app 번들이 아닙니다 (IPA 를 풀어 Payload/*.app 을 설치해야 합니다)</source>
        <translation>Not a valid .app bundle (the IPA must be unzipped to install Payload/*.app)</translation>
    </message>
    <message>
        <source>기기 잠금을 해제한 뒤 다시 시도하세요</source>
        <translation>Unlock the device, then try again</translation>
    </message>
    <message>
        <source>서명을 확인하세요: Development · Ad Hoc 프로파일에 이 기기 UDID 가 포함되어야 합니다 (App Store 서명 빌드는 설치할 수 없습니다)</source>
        <translation>Check the signing: the Development · Ad Hoc profile must include this device&apos;s UDID (App Store-signed builds can&apos;t be installed)</translation>
    </message>
    <message>
        <source>기기를 찾지 못했습니다 · %1</source>
        <translation>Device not found · %1</translation>
    </message>
    <message>
        <source>연결된 기기가 없습니다 · %1</source>
        <translation>No devices connected · %1</translation>
    </message>
    <message>
        <source>adb install 실패 (exit %1)</source>
        <translation>adb install failed (exit %1)</translation>
    </message>
    <message>
        <source>같은 패키지가 다른 키로 서명되어 설치되어 있습니다. 기기에서 기존 앱을 삭제한 뒤 다시 시도하세요</source>
        <translation>The same package is installed signed with another key. Delete the existing app on the device, then try again</translation>
    </message>
    <message>
        <source>기기 저장 공간이 부족합니다</source>
        <translation>Not enough storage on the device</translation>
    </message>
    <message>
        <source>기기에 더 높은 versionCode 가 설치되어 있습니다 (다운그레이드 불가). 기존 앱을 삭제하거나 versionCode 를 올리세요</source>
        <translation>A higher versionCode is installed on the device (no downgrades). Delete the existing app or raise the versionCode</translation>
    </message>
    <message>
        <source>android:testOnly 로 표시된 APK 라 설치가 거부되었습니다. 테스트 전용 빌드인지 확인하세요 (adb install -t 로만 허용)</source>
        <translation>Install refused: the APK is marked android:testOnly. Check whether it&apos;s a test-only build (allowed only with adb install -t)</translation>
    </message>
    <message>
        <source>기기의 Android 버전이 앱의 minSdk 보다 낮습니다</source>
        <translation>The device&apos;s Android version is below the app&apos;s minSdk</translation>
    </message>
    <message>
        <source>기기 CPU 아키텍처(ABI)에 맞는 네이티브 라이브러리가 없습니다</source>
        <translation>No native libraries for the device&apos;s CPU architecture (ABI)</translation>
    </message>
    <message>
        <source>APK 가 서명되지 않았거나 손상되었습니다. 서명 설정을 확인하세요</source>
        <translation>The APK is unsigned or damaged. Check the signing settings</translation>
    </message>
    <message>
        <source>기기에서 설치가 거부되었습니다 (USB 로 설치 허용을 확인하세요)</source>
        <translation>The device refused the install (check that installs over USB are allowed)</translation>
    </message>
    <message>
        <source>기기의 앱 검증에 실패했습니다 (Play 프로텍트 · 검증 설정)</source>
        <translation>App verification on the device failed (Play Protect · verification settings)</translation>
    </message>
    <message>
        <source>bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>bundletool.jar (download it in App build › Tools › Android SDK · bundletool)</translation>
    </message>
    <message>
        <source>연결된 기기를 읽을 도구(%1)가 없습니다. libimobiledevice-utils 패키지를 설치한 뒤 다시 시도하세요.</source>
        <translation>No tool (%1) to read connected devices. Install the libimobiledevice-utils package, then try again.</translation>
    </message>
    <message>
        <source>연결된 기기 목록을 읽지 못했습니다 (exit %1)</source>
        <translation>Couldn&apos;t read the list of connected devices (exit %1)</translation>
    </message>
    <message>
        <source>기기 정보를 읽지 못했습니다 (exit %1)</source>
        <translation>Couldn&apos;t read the device details (exit %1)</translation>
    </message>
    <message>
        <source>기기가 이 컴퓨터를 아직 신뢰하지 않습니다. 기기의 잠금을 풀고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 읽으세요.</source>
        <translation>The device doesn&apos;t trust this computer yet. Unlock the device, tap “Trust”, then read again.</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. 설치 경로를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 를&quot;.</extracomment>
        <translation>%1 not found. Check the install path.</translation>
    </message>
    <message>
        <source>%1 %2초 동안 응답하지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 가&quot;.</extracomment>
        <translation type="vanished">%1 didn&apos;t respond for %2 s and was stopped</translation>
    </message>
    <message>
        <source>%1 시그널 %2 끝났습니다 (종료 코드 %3) · 도구가 비정상 종료됐거나 외부에서 종료됐습니다</source>
        <extracomment>%1 is the tool and %2 the signal&apos;s number, each with its particle: &quot;adb 가&quot;, &quot;9 로&quot;.</extracomment>
        <translation>%1 ended by signal %2 (exit code %3) · the tool crashed or was stopped from outside</translation>
    </message>
    <message>
        <source>%1 의 출력이 %2 KB 를 넘어 읽기를 멈췄습니다. 도구와 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation>%1&apos;s output went over %2 KB, so reading stopped. Check the tool and the device connection, then try again.</translation>
    </message>
    <message>
        <source>iPhone 과 통신하는 기기 서비스(usbmuxd)가 설치되어 있지 않습니다. 터미널에서 sudo apt-get install usbmuxd 로 설치한 뒤 기기를 다시 연결하세요.</source>
        <translation>The device service that talks to iPhones (usbmuxd) isn&apos;t installed. Install it in a terminal with sudo apt-get install usbmuxd, then reconnect the device.</translation>
    </message>
    <message>
        <source>기기가 USB 에 연결되어 있지만 기기 서비스(usbmuxd)가 실행 중이 아닙니다. 기기를 뽑았다가 다시 연결하거나 터미널에서 sudo systemctl restart usbmuxd 를 실행한 뒤 다시 읽으세요.</source>
        <translation>The device is on USB, but the device service (usbmuxd) isn&apos;t running. Unplug and reconnect the device, or run sudo systemctl restart usbmuxd in a terminal, then read again.</translation>
    </message>
    <message>
        <source>연결된 기기를 %1초 안에 다 읽지 못했습니다. 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation type="vanished">Couldn&apos;t read all connected devices within %1 s. Check the device connection, then try again.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n초 동안 응답하지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 가&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>기기 목록을 %n초 안에 받지 못했습니다. Xcode · 기기 연결을 확인한 뒤 다시 시도하세요</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>연결된 기기를 %n초 안에 다 읽지 못했습니다. 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>adb devices 가 %n초 동안 응답하지 않아 중단했습니다. USB 연결을 확인하거나 `adb kill-server` 후 다시 시도하세요</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationForm</name>
    <message>
        <source>등록하는 중입니다.</source>
        <translation>Registering.</translation>
    </message>
    <message>
        <source>등록할 줄이 없습니다.</source>
        <translation>No lines to register.</translation>
    </message>
    <message>
        <source>이름을 입력하세요.</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>UDID 를 확인하세요.</source>
        <translation>Check the UDID.</translation>
    </message>
    <message>
        <source>이미 등록됨 · %1</source>
        <translation>Already registered · %1</translation>
    </message>
    <message>
        <source>UDID 형식이 아닙니다 (40자 · 8자-16자 · Mac UUID)</source>
        <translation>Not a UDID format (40 chars · 8-16 chars · Mac UUID)</translation>
    </message>
    <message>
        <source>형식이 맞습니다 · %1</source>
        <translation>Format OK · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n대 인식</source>
        <translation>
            <numerusform>%n device recognized</numerusform>
            <numerusform>%n devices recognized</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미 등록된 %n대는 건너뜀</source>
        <translation>
            <numerusform>Skipped %n already registered device</numerusform>
            <numerusform>Skipped %n already registered devices</numerusform>
        </translation>
    </message>
    <message>
        <source>%1번</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>UDID 없는 줄: %1</source>
        <translation>Line without UDID: %1</translation>
    </message>
    <message numerus="yes">
        <source> 외 %n줄</source>
        <translation>
            <numerusform> and %n more line</numerusform>
            <numerusform> and %n more lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Apple 에 %n대 등록</source>
        <translation>
            <numerusform>Register %n device with Apple</numerusform>
            <numerusform>Register %n devices with Apple</numerusform>
        </translation>
    </message>
    <message>
        <source>Apple 에 등록</source>
        <translation>Register with Apple</translation>
    </message>
    <message>
        <source>이미 %1 등록된 UDID 입니다.</source>
        <extracomment>%1 is the device&apos;s name in brackets with its particle: &quot;「Kim의 iPhone」으로&quot;.</extracomment>
        <translation>This UDID is already registered as %1.</translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationPane</name>
    <message>
        <source>Mac 에 연결 → %1에서 기기 선택 → 기기 이름 아래 정보를 눌러 UDID 가 보이면 우클릭 › 복사. Xcode › Window › Devices and Simulators 의 Identifier 도 같습니다.</source>
        <translation>Connect it to a Mac → choose the device in %1 → click the info under the device name until the UDID shows, then right-click › Copy. The Identifier in Xcode › Window › Devices and Simulators is the same.</translation>
    </message>
    <message>
        <source>기기 추가</source>
        <translation>Add devices</translation>
    </message>
    <message>
        <source>예: QA iPhone 15</source>
        <translation>E.g. QA iPhone 15</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>한 줄에 한 대 · 이름과 UDID (탭 · 쉼표로 구분, 순서 무관)</source>
        <translation>One device a line · name and UDID (tab or comma separated, any order)</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>UDID 찾는 법</source>
        <translation>How to find the UDID</translation>
    </message>
    <message>
        <source>연결된 기기에서 읽기</source>
        <translation>Read from connected devices</translation>
    </message>
    <message>
        <source>등록 후 이 기기를 넣을 프로파일 고르기</source>
        <translation>Choose profiles to add the devices to after registering</translation>
    </message>
    <message numerus="yes">
        <source>기기 %n대</source>
        <translation>
            <numerusform>%n device</numerusform>
            <numerusform>%n devices</numerusform>
        </translation>
    </message>
    <message>
        <source>API 키 역할이 Admin 이어야 등록할 수 있습니다</source>
        <translation>Registering needs an API key with the Admin role</translation>
    </message>
    <message>
        <source>연결된 기기가 없습니다. USB 로 연결하고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 시도하세요.</source>
        <translation>No devices connected. Connect one over USB, tap “Trust”, then try again.</translation>
    </message>
    <message>
        <source>기기를 USB 로 연결하고 「이 컴퓨터 신뢰」를 누른 뒤 아래 「연결된 기기에서 읽기」로 채우세요. 터미널의 idevice_id -l 이 보여 주는 UDID 를 붙여넣어도 됩니다.</source>
        <translation>Connect the device over USB, tap “Trust”, then fill in with “Read from connected devices” below. You can also paste the UDID that idevice_id -l shows in a terminal.</translation>
    </message>
</context>
<context>
    <name>DeviceUDID</name>
    <message>
        <source>예전 형식 (40자)</source>
        <translation>Old format (40 chars)</translation>
    </message>
    <message>
        <source>25자리</source>
        <translation>25 digits</translation>
    </message>
    <message>
        <source>Mac 하드웨어 UUID</source>
        <translation>Mac hardware UUID</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>Device %1</translation>
    </message>
</context>
<context>
    <name>DirectDependencyTreeView</name>
    <message>
        <source>함께 사용: </source>
        <translation>Also used by: </translation>
    </message>
    <message>
        <source>이 라이브러리에서만</source>
        <translation>Only from this library</translation>
    </message>
    <message>
        <source>「이 라이브러리에서만」 딸려오는 라이브러리는 이것을 빼거나 버전을 올리면 함께 바뀝니다. 행을 누르면 상세로 이동합니다.</source>
        <translation>Libraries that come “Only from this library” change when you remove it or upgrade it. Click a row to see its details.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>상세 보기</source>
        <translation>View details</translation>
    </message>
    <message>
        <source>함께 들어오는 라이브러리 %1개 · 다른 직접 의존성과 겹치는 것 %2개</source>
        <translation>%1 libraries come with it · %2 shared with other direct dependencies</translation>
    </message>
    <message>
        <source>16KB 미지원인 %1 %2 에서만 들어옵니다 — 이 라이브러리를 올리거나 exclude 해야 해결됩니다.</source>
        <extracomment>%1 is the libraries with their particle: &quot;libfoo.so 는&quot;.</extracomment>
        <translation>The libraries without 16KB support (%1) come only from %2 — upgrade or exclude this library to fix it.</translation>
    </message>
</context>
<context>
    <name>DovenrikApp</name>
    <message>
        <source>업데이트 확인</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>지금 쓰는 버전이 최신입니다.</source>
        <translation>You&apos;re using the latest version.</translation>
    </message>
    <message>
        <source>새 버전(%1)을 받았습니다.</source>
        <translation>Downloaded version %1.</translation>
    </message>
    <message>
        <source>서명을 확인했습니다. 앱을 종료한 뒤 받은 파일로 설치하세요.</source>
        <translation>Signature verified. Quit the app, then install from the downloaded file.</translation>
    </message>
    <message>
        <source>폴더에서 보기</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Dovenrik 정보</source>
        <translation type="vanished">About Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik %1</source>
        <translation type="vanished">Dovenrik %1</translation>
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
    <message>
        <source>빌드 히스토리</source>
        <translation>Build history</translation>
    </message>
</context>
<context>
    <name>DownloadSizeEstimate</name>
    <message>
        <source>bundletool 이 제한 시간 안에 끝나지 않았습니다</source>
        <translation>bundletool didn&apos;t finish within the time limit</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다: %1</source>
        <translation>Couldn&apos;t create a temporary folder: %1</translation>
    </message>
    <message>
        <source>bundletool jar 를 찾지 못했습니다: %1</source>
        <translation>bundletool jar not found: %1</translation>
    </message>
    <message>
        <source>bundletool get-size 결과를 읽지 못했습니다: %1</source>
        <translation>Couldn&apos;t read the bundletool get-size result: %1</translation>
    </message>
</context>
<context>
    <name>EcdsaP256</name>
    <message>
        <source>P-256 개인 키를 읽지 못했습니다.</source>
        <translation>Couldn&apos;t read the P-256 private key.</translation>
    </message>
    <message>
        <source>ES256 서명을 만들지 못했습니다.</source>
        <translation>Couldn&apos;t make the ES256 signature.</translation>
    </message>
</context>
<context>
    <name>ExpiryBadge</name>
    <message>
        <source>만료 %1</source>
        <translation>Expires %1</translation>
    </message>
</context>
<context>
    <name>ExplainInfoButton</name>
    <message>
        <source>설명 보기</source>
        <translation>Show explanation</translation>
    </message>
</context>
<context>
    <name>ExplainsModifier</name>
    <message>
        <source>눌러서 설명 보기</source>
        <translation>Click for an explanation</translation>
    </message>
</context>
<context>
    <name>ExportFormView</name>
    <message>
        <source>IPA URL</source>
        <translation>IPA URL</translation>
    </message>
    <message>
        <source>manifest URL (선택)</source>
        <translation>manifest URL (optional)</translation>
    </message>
    <message>
        <source>아이콘 57px URL (선택)</source>
        <translation>Icon 57px URL (optional)</translation>
    </message>
    <message>
        <source>아이콘 512px URL (선택)</source>
        <translation>Icon 512px URL (optional)</translation>
    </message>
    <message>
        <source>https://cdn.example.com/app/ 또는 …/&lt;파일&gt;.ipa</source>
        <translation>https://cdn.example.com/app/ or …/&lt;file&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 IPA 와 같은 폴더의 &lt;파일&gt;.manifest.plist</source>
        <translation>Empty uses &lt;file&gt;.manifest.plist in the IPA&apos;s folder</translation>
    </message>
    <message>
        <source>https://…/icon57.png  57×57 PNG</source>
        <translation>https://…/icon57.png  57×57 PNG</translation>
    </message>
    <message>
        <source>https://…/icon512.png  512×512 PNG</source>
        <translation>https://…/icon512.png  512×512 PNG</translation>
    </message>
    <message>
        <source>IPA 생성</source>
        <translation>Build IPA</translation>
    </message>
    <message>
        <source>프로젝트 설정, 서명, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다.</source>
        <translation>Set up the project, signing and release details on one screen, then export.</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>Choose a project</translation>
    </message>
    <message>
        <source>스킴 없음</source>
        <translation>No scheme</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>App Store upload</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>추가 작업 없음</source>
        <translation>No extra steps</translation>
    </message>
    <message>
        <source>저장 폴더 없음</source>
        <translation>No output folder</translation>
    </message>
    <message>
        <source>프로젝트·스킴·출력 폴더를 확인하세요.</source>
        <translation>Check the project, scheme and output folder.</translation>
    </message>
    <message>
        <source>작업을 대기열에 추가했습니다.</source>
        <translation>Added the job to the queue.</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 · 워크스페이스 또는 폴더 선택</source>
        <translation>Choose Xcode project · workspace or folder</translation>
    </message>
    <message>
        <source>IPA 를 둘 폴더 선택</source>
        <translation>Choose folder for the IPA</translation>
    </message>
    <message>
        <source>Ctrl+Return 으로도 실행할 수 있습니다</source>
        <translation>You can also run it with Ctrl+Return</translation>
    </message>
    <message>
        <source>
Export 가 끝나면 App Store Connect 에 올립니다 (%1)</source>
        <translation>
Uploads to App Store Connect after the export (%1)</translation>
    </message>
    <message>
        <source>프로젝트 분석 실패</source>
        <translation>Project analysis failed</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>Project analysis</translation>
    </message>
    <message>
        <source>브랜치 전환 중</source>
        <translation>Switching branches</translation>
    </message>
    <message>
        <source>프로비저닝 불러오는 중</source>
        <translation>Loading provisioning</translation>
    </message>
    <message>
        <source>설정 불러오는 중</source>
        <translation>Loading settings</translation>
    </message>
    <message>
        <source>빌드 %1개 진행 중</source>
        <translation type="vanished">Builds running: %1</translation>
    </message>
    <message>
        <source>대기 %1개</source>
        <translation type="vanished">%1 waiting</translation>
    </message>
    <message>
        <source>확인 필요</source>
        <translation>Needs attention</translation>
    </message>
    <message>
        <source>준비됨</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source> · App Store 업로드</source>
        <translation> · App Store upload</translation>
    </message>
    <message>
        <source>스킴 목록을 읽고 있습니다</source>
        <translation>Reading the scheme list</translation>
    </message>
    <message>
        <source>브랜치를 바꾸고 프로젝트를 다시 읽습니다</source>
        <translation>Switching branches and rereading the project</translation>
    </message>
    <message>
        <source>프로필을 읽고 있습니다</source>
        <translation>Reading profiles</translation>
    </message>
    <message>
        <source>번들 ID · 버전을 읽고 있습니다</source>
        <translation>Reading bundle ID · version</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2</source>
        <translation>Running %1 · waiting %2</translation>
    </message>
    <message>
        <source>내보낼 수 있습니다 · %1</source>
        <translation>Ready to export · %1</translation>
    </message>
    <message>
        <source>IPA 생성으로 내보낼 수 있습니다</source>
        <translation>Ready to export with Build IPA</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>전체 스킴 보기 (%1개 숨김)</source>
        <translation type="vanished">Show all schemes (%1 hidden)</translation>
    </message>
    <message>
        <source>기본은 이 프로젝트의 앱(.app)을 빌드하는 스킴만 보입니다. 켜면 프레임워크 · Pods · 앱 확장 스킴까지 보입니다.</source>
        <translation>By default only the schemes that build this project&apos;s app (.app) are shown. When on, framework · Pods · app extension schemes show too.</translation>
    </message>
    <message>
        <source>스킴</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요.</source>
        <translation>Couldn&apos;t read the configurations. Choose the project again.</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>프로필 새로고침</source>
        <translation>Refresh profiles</translation>
    </message>
    <message>
        <source>Export 방식</source>
        <translation>Export method</translation>
    </message>
    <message>
        <source>스킴을 선택하면 후보가 표시됩니다.</source>
        <translation>Choose a scheme to see candidates.</translation>
    </message>
    <message>
        <source>매칭 프로필이 없습니다.</source>
        <translation>No matching profiles.</translation>
    </message>
    <message>
        <source>프로비저닝</source>
        <translation>Provisioning</translation>
    </message>
    <message>
        <source>고급 서명 설정</source>
        <translation>Advanced signing settings</translation>
    </message>
    <message>
        <source>프로필 없음</source>
        <translation>No profile</translation>
    </message>
    <message>
        <source>선택 안 됨</source>
        <translation>Not selected</translation>
    </message>
    <message>
        <source>설치된 프로파일이 없습니다</source>
        <translation>No profiles installed</translation>
    </message>
    <message>
        <source>%1 프로파일은 %2 Export 에 쓸 수 없습니다.</source>
        <translation>A %1 profile can&apos;t be used for a %2 export.</translation>
    </message>
    <message>
        <source>만료된 프로파일입니다 (%1). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.</source>
        <translation>The profile has expired (%1). Choose another profile or download a new one in the Profiles tab.</translation>
    </message>
    <message>
        <source> 프로파일</source>
        <translation type="vanished"> profile</translation>
    </message>
    <message>
        <source>서명 방식</source>
        <translation>Signing method</translation>
    </message>
    <message>
        <source>팀 목록을 읽는 중…</source>
        <translation>Reading teams…</translation>
    </message>
    <message>
        <source>설치된 프로필에서 팀을 찾지 못했습니다.</source>
        <translation>No team found in the installed profiles.</translation>
    </message>
    <message>
        <source>선택하세요</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source> · (목록에 없음)</source>
        <translation type="vanished"> · (not in the list)</translation>
    </message>
    <message>
        <source>인증서 없음</source>
        <translation>No certificate</translation>
    </message>
    <message>
        <source>만료된 인증서입니다 (%1). 다른 인증서를 선택하세요.</source>
        <translation>The certificate has expired (%1). Choose another certificate.</translation>
    </message>
    <message>
        <source>서명 인증서</source>
        <translation>Signing certificate</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>&lt;파일&gt;</source>
        <translation>&lt;file&gt;</translation>
    </message>
    <message>
        <source>dSYM 보관 (%1.dSYMs.zip)</source>
        <translation>Keep dSYMs (%1.dSYMs.zip)</translation>
    </message>
    <message>
        <source>아카이브의 dSYMs 폴더를 IPA 옆에 %1.dSYMs.zip 으로 남깁니다. 크래시 로그를 심볼화할 때 씁니다.</source>
        <translation>Saves the archive&apos;s dSYMs folder next to the IPA as %1.dSYMs.zip. Used to symbolicate crash logs.</translation>
    </message>
    <message>
        <source>아카이브는 항상 보관</source>
        <translation>Always keep the archive</translation>
    </message>
    <message>
        <source>.xcarchive 는 서명 결과와 상관없이 %1/&lt;yyyy-MM-dd&gt;/ 에 남아 Xcode Organizer 에서도 보입니다. 서명에 실패하면 작업 대기열 · 히스토리에서 프로파일만 다시 골라 서명할 수 있습니다.</source>
        <translation>The .xcarchive stays in %1/&lt;yyyy-MM-dd&gt;/ whatever the signing result, and shows in Xcode Organizer too. If signing fails, you can choose a profile again and re-sign from the job queue · history.</translation>
    </message>
    <message>
        <source>보관</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>빌드 후 산출물 검사</source>
        <translation>Artifact check after build</translation>
    </message>
    <message>
        <source>IPA 의 서명 · 프로파일 · 버전을 확인해 %1.inspection.json 으로 남깁니다</source>
        <translation>Checks the IPA&apos;s signature · profile · version and saves %1.inspection.json</translation>
    </message>
    <message>
        <source>완료 알림</source>
        <translation>Notify when done</translation>
    </message>
    <message>
        <source>작업이 끝나면 데스크톱 알림을 보냅니다</source>
        <translation>Sends a desktop notification when the job ends</translation>
    </message>
    <message>
        <source>완료 시 파일 관리자에서 보기</source>
        <translation>Show in file manager when done</translation>
    </message>
    <message>
        <source>성공하면 IPA 를 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)</source>
        <translation>On success, shows the IPA selected in the file manager (when the app is in front and no jobs are waiting)</translation>
    </message>
    <message>
        <source>빌드 후</source>
        <translation>After build</translation>
    </message>
    <message>
        <source>OTA 설치 파일 생성</source>
        <translation>Create OTA install files</translation>
    </message>
    <message>
        <source>manifest.plist · install.html · QR 을 IPA 옆에 만들어 설치 링크로 설치합니다.</source>
        <translation>Makes manifest.plist · install.html · QR next to the IPA for installing from a link.</translation>
    </message>
    <message>
        <source>OTA 배포</source>
        <translation>OTA distribution</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.ipa</source>
        <translation>&lt;file&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>Empty uses the app name</translation>
    </message>
    <message>
        <source>제목 (선택)</source>
        <translation>Title (optional)</translation>
    </message>
    <message>
        <source>설치 주소</source>
        <translation>Install address</translation>
    </message>
    <message>
        <source>설치 버튼 · 변경 사항이 있는 %1.install.html 을 만듭니다</source>
        <translation>Creates %1.install.html with an install button · changes</translation>
    </message>
    <message>
        <source>설치 페이지(없으면 설치 링크) QR 코드 %1.qr.png 를 만듭니다</source>
        <translation>Creates the QR code %1.qr.png of the install page (or the install link if there is none)</translation>
    </message>
    <message>
        <source>빌드가 끝나면 IPA 를 위 IPA URL 주소에 정확히 그 이름으로 올리고, manifest · install.html 도 같은 폴더에 올리세요. 폴더 주소(/로 끝남)를 쓰면 빌드마다 IPA 파일 이름을 붙입니다. 설치 링크(또는 QR)는 기기의 Safari 에서 열어야 설치됩니다.</source>
        <translation>After the build, upload the IPA to the IPA URL above under exactly that name, and put the manifest · install.html in the same folder. With a folder address (ending in /), the IPA file name is added for each build. The install link (or QR) installs only when opened in Safari on the device.</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL</source>
        <translation type="vanished">Icon 57·512 URL</translation>
    </message>
    <message>
        <source>설치 파일</source>
        <translation>Install files</translation>
    </message>
    <message>
        <source>Export 후 App Store Connect 업로드</source>
        <translation>Upload to App Store Connect after export</translation>
    </message>
    <message>
        <source>IPA 를 만든 뒤 같은 작업 안에서 업로드합니다. 실패해도 IPA 는 남습니다.</source>
        <translation>Uploads in the same job after the IPA is made. The IPA stays even if the upload fails.</translation>
    </message>
    <message>
        <source>xcodebuild (권장)</source>
        <translation>xcodebuild (recommended)</translation>
    </message>
    <message>
        <source>xcodebuild 는 아카이브에서 바로 올리고(dSYM 포함), altool 은 만든 IPA 를 올립니다</source>
        <translation>xcodebuild uploads straight from the archive (with dSYMs); altool uploads the built IPA</translation>
    </message>
    <message>
        <source>업로드 전 검증 (--validate-app, altool만)</source>
        <translation>Validate before upload (--validate-app, altool only)</translation>
    </message>
    <message>
        <source>업로드 전에 altool --validate-app 으로 먼저 검사합니다</source>
        <translation>Checks with altool --validate-app before uploading</translation>
    </message>
    <message>
        <source>altool 방식에서만 씁니다. xcodebuild 방식에서는 이 옵션을 넘기지 않습니다</source>
        <translation>Used with altool only. Not passed with xcodebuild</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>API key</translation>
    </message>
    <message>
        <source>Team ID %1 에 맞춰 자동으로 고른 키입니다
%2</source>
        <translation>Key chosen automatically for Team ID %1
%2</translation>
    </message>
    <message>
        <source>미상</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>프로파일 탭 › 프로파일 다운로드에서 관리</source>
        <translation>Managed in Profiles tab › Download profiles</translation>
    </message>
    <message>
        <source>프로파일 탭 › 프로파일 다운로드에서 등록 · 관리</source>
        <translation>Added · managed in Profiles tab › Download profiles</translation>
    </message>
    <message>
        <source>%1에 유효한 코드 서명 인증서가 없습니다</source>
        <translation>No valid code signing certificate in %1</translation>
    </message>
    <message>
        <source>이 컴퓨터의 %1에서 코드 서명 인증서를 찾지 못했습니다.</source>
        <translation>No code signing certificate found in this computer&apos;s %1.</translation>
    </message>
    <message>
        <source>코드 서명 인증서는 macOS 에서만 읽을 수 있습니다. iOS 앱의 빌드와 서명은 Mac 에서 하세요.</source>
        <translation>Code signing certificates can be read only on macOS. Build and sign iOS apps on a Mac.</translation>
    </message>
    <message>
        <source>작업 %1개 실패</source>
        <translation type="vanished">Jobs failed: %1</translation>
    </message>
    <message>
        <source>이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.</source>
        <translation>Jobs started here that failed: %1. Click here to see their logs in the queue.</translation>
    </message>
    <message>
        <source>.xcarchive 는 Xcode 가 설치된 Mac 에서 빌드할 때 서명 결과와 상관없이 그 Mac 의 Xcode Archives 폴더에 남습니다. 이 컴퓨터에는 Xcode 가 없어 아카이브를 만들지 않습니다.</source>
        <translation>When built on a Mac with Xcode, the .xcarchive stays in that Mac&apos;s Xcode Archives folder whatever the signing result. This computer has no Xcode, so no archive is made.</translation>
    </message>
    <message>
        <source>아카이브와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <translation>Archiving and signing need a Mac with Xcode installed.</translation>
    </message>
    <message>
        <source>Mac 필요</source>
        <translation>Needs a Mac</translation>
    </message>
    <message numerus="yes">
        <source>전체 스킴 보기 (%n개 숨김)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation>%1 profile</translation>
    </message>
    <message>
        <source>%1 · (목록에 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n개 진행 중</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>대기 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>작업 %n개 실패</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportNextStepButton</name>
    <message>
        <source>다음: %1</source>
        <translation>Next: %1</translation>
    </message>
</context>
<context>
    <name>FeedbackClientChooser</name>
    <message>
        <source>어디서 메일을 쓸까요?</source>
        <translation>Where do you want to write the mail?</translation>
    </message>
</context>
<context>
    <name>FeedbackEditorController</name>
    <message>
        <source>작게</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>보통</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>크게</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>폭 맞춤</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <source>넣을 이미지를 고르세요</source>
        <translation>Choose an image to insert</translation>
    </message>
    <message>
        <source>이미지 (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>넣기</source>
        <translation>Insert</translation>
    </message>
</context>
<context>
    <name>FeedbackFormattingToolbar</name>
    <message>
        <source>굵게 (%1)</source>
        <translation>Bold (%1)</translation>
    </message>
    <message>
        <source>기울임 (%1)</source>
        <translation>Italic (%1)</translation>
    </message>
    <message>
        <source>밑줄 (%1)</source>
        <translation>Underline (%1)</translation>
    </message>
    <message>
        <source>취소선</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>글머리표 목록</source>
        <translation>Bulleted list</translation>
    </message>
    <message>
        <source>번호 목록</source>
        <translation>Numbered list</translation>
    </message>
    <message>
        <source>이미지 넣기</source>
        <translation>Insert image</translation>
    </message>
    <message>
        <source>서식 지우기</source>
        <translation>Clear formatting</translation>
    </message>
    <message>
        <source>이미지 작게</source>
        <translation>Smaller image</translation>
    </message>
    <message>
        <source>이미지 크게</source>
        <translation>Larger image</translation>
    </message>
    <message>
        <source>%1pt</source>
        <translation>%1 pt</translation>
    </message>
</context>
<context>
    <name>FeedbackMail</name>
    <message>
        <source>이슈 · 버그</source>
        <translation>Issue · bug</translation>
    </message>
    <message>
        <source>기능 요청</source>
        <translation>Feature request</translation>
    </message>
    <message>
        <source>무엇을 하려고 했는지, 어떻게 됐는지, 어떻게 됐어야 하는지 적어 주세요.</source>
        <translation>Describe what you tried to do, what happened and what should have happened.</translation>
    </message>
    <message>
        <source>어떤 상황에서 무엇이 있으면 좋을지 적어 주세요.</source>
        <translation>Describe the situation and what would help.</translation>
    </message>
    <message>
        <source>메일 앱</source>
        <translation>Mail app</translation>
    </message>
    <message>
        <source>Outlook (회사 · 학교)</source>
        <translation>Outlook (work · school)</translation>
    </message>
    <message>
        <source>기본 메일 앱으로 엽니다. macOS 메일이면 서식 · 이미지까지 그대로 넘어갑니다.</source>
        <translation>Opens in the default mail app. With macOS Mail, formatting · images come along as they are.</translation>
    </message>
    <message>
        <source>기본 메일 앱으로 엽니다. 본문은 글자만 넘어갑니다.</source>
        <translation>Opens in the default mail app. Only the text of the body comes along.</translation>
    </message>
    <message>
        <source>[이미지 %1]</source>
        <translation>[Image %1]</translation>
    </message>
    <message>
        <source>받는 사람: %1</source>
        <translation>To: %1</translation>
    </message>
    <message>
        <source>제목: %1</source>
        <translation>Subject: %1</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>브라우저에서 받는 사람 · 제목이 채워진 새 메일을 엽니다. 본문은 서식 · 이미지째 복사해 두니 %1 붙여 넣으세요.</source>
        <extracomment>%1 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>Opens a new mail in the browser with the recipient · subject filled in. The body is copied with its formatting · images, so paste it with %1.</translation>
    </message>
</context>
<context>
    <name>FeedbackMailView</name>
    <message>
        <source>메일 열기</source>
        <translation>Open mail</translation>
    </message>
    <message>
        <source>문의 · 제안 보내기</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>지난번에 쓰던 내용입니다. 이미 보냈다면 「새로 쓰기」로 비워 주세요.</source>
        <translation>This is what you wrote last time. If you already sent it, clear it with “New message”.</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>받는 사람</source>
        <translation>To</translation>
    </message>
    <message>
        <source>한 줄로 요약해 주세요</source>
        <translation>Sum it up in one line</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>버전 · 운영체제 정보가 본문 아래에 자동으로 붙습니다.</source>
        <translation>Version · OS details are added below the body automatically.</translation>
    </message>
    <message>
        <source>새로 쓰기</source>
        <translation>New message</translation>
    </message>
    <message>
        <source>지금 종류의 제목 · 내용 · 이미지를 비웁니다</source>
        <translation>Clears the subject · text · images of this kind</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>받는 주소 · 제목 · 내용을 서식 · 이미지째 복사합니다 (웹 메일 등 메일 앱 없이 보낼 때)</source>
        <translation>Copies the address · subject · body with formatting · images (to send without a mail app, e.g. web mail)</translation>
    </message>
    <message>
        <source>%1 열기</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <source>본문을 클립보드에 복사합니다</source>
        <translation>Copy the body to the clipboard</translation>
    </message>
    <message>
        <source>기본 메일 앱에는 글만 넘어갔습니다. 이미지는 「복사」로 복사해 메일 본문에 붙여 넣어 주세요.</source>
        <translation>Only the text went to the default mail app. Copy the images with “Copy” and paste them into the mail body.</translation>
    </message>
    <message>
        <source>메일 앱을 열지 못했습니다. 「복사」로 받는 주소 · 제목 · 내용을 복사해 쓰시는 메일에 붙여 넣어 주세요.</source>
        <translation>Couldn&apos;t open the mail app. Copy the address · subject · body with “Copy” and paste them into your mail.</translation>
    </message>
    <message>
        <source>복사했습니다</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>받는 주소가 정해지지 않은 빌드입니다. 「복사」 로 내용을 옮겨 보내 주세요.</source>
        <translation>This build has no recipient address set. Move the content with “Copy” and send it.</translation>
    </message>
    <message>
        <source>%1 새 메일 창에 받는 사람 · 제목이 채워져 열립니다. 본문은 서식 · 이미지째 클립보드에 복사해 두니, 창이 열리면 본문 칸을 누르고 %2 붙여 넣으세요.</source>
        <extracomment>%2 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>A new %1 mail window opens with the recipient · subject filled in. The body is copied to the clipboard with its formatting · images: when the window opens, click the body field and paste with %2.</translation>
    </message>
    <message>
        <source>%1 새 메일 창을 열었습니다. 본문은 클립보드에 복사해 두었으니 본문 칸을 누르고 %2 붙여 넣으세요.</source>
        <extracomment>%2 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>Opened a new %1 mail window. The body is on the clipboard: click the body field and paste with %2.</translation>
    </message>
    <message>
        <source>스크린샷은 %1 붙여 넣거나 끌어다 놓으세요 · 최대 5장. 이미지를 누르면 크기를 바꾸거나 끌어 옮길 수 있습니다.</source>
        <extracomment>%1 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>Paste screenshots with %1 or drop them here · up to 5. Click an image to resize or drag it.</translation>
    </message>
</context>
<context>
    <name>FeedbackTextView</name>
    <message>
        <source>이미지는 최대 5장까지 넣을 수 있습니다.</source>
        <translation>You can insert up to 5 images.</translation>
    </message>
    <message>
        <source>이미지 파일만 넣을 수 있습니다.</source>
        <translation>Only image files can be inserted.</translation>
    </message>
</context>
<context>
    <name>FileInputField</name>
    <message>
        <source>찾아보기…</source>
        <translation>Browse…</translation>
    </message>
</context>
<context>
    <name>ForcedRemoval</name>
    <message>
        <source>삭제하지 못했습니다: </source>
        <translation>Couldn&apos;t delete: </translation>
    </message>
</context>
<context>
    <name>FormStatusBox</name>
    <message>
        <source>클릭하면 작업 대기열을 엽니다</source>
        <translation>Click to open the job queue</translation>
    </message>
</context>
<context>
    <name>GitService</name>
    <message>
        <source>git 명령을 찾을 수 없습니다. Xcode CLT 또는 Git 이 필요합니다.</source>
        <translation>git command not found. Xcode CLT or Git is needed.</translation>
    </message>
    <message>
        <source>선택한 프로젝트에 Git 저장소가 없습니다.</source>
        <translation>The chosen project has no Git repository.</translation>
    </message>
    <message>
        <source>바꿀 브랜치 이름이 올바르지 않습니다.</source>
        <translation>The branch name to switch to isn&apos;t valid.</translation>
    </message>
    <message>
        <source>Git 명령 실행에 실패했습니다.</source>
        <translation>Running the Git command failed.</translation>
    </message>
    <message>
        <source>Git 명령이 제한 시간 안에 끝나지 않아 중단했습니다.</source>
        <translation>The Git command didn&apos;t finish within the time limit and was stopped.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuthTokenProvider</name>
    <message>
        <source>Mac 의 시계가 실제 시간과 어긋났거나(시스템 설정 &gt; 일반 &gt; 날짜와 시간에서 자동 설정 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.</source>
        <translation>The Mac&apos;s clock is off from the real time (check automatic setting in System Settings &gt; General &gt; Date &amp; Time), or the service account key is wrong or revoked. Try issuing a new JSON key file.</translation>
    </message>
    <message>
        <source>Google 토큰 발급 실패 (invalid_grant)</source>
        <translation>Google token request failed (invalid_grant)</translation>
    </message>
    <message>
        <source>Google 토큰 발급 실패 (%1)</source>
        <translation>Google token request failed (%1)</translation>
    </message>
    <message>
        <source>Google 토큰 엔드포인트 오류 (%1)</source>
        <translation>Google token endpoint error (%1)</translation>
    </message>
    <message>
        <source>Google 토큰 응답을 해석하지 못했습니다 (access_token 없음).</source>
        <translation>Couldn&apos;t parse the Google token response (no access_token).</translation>
    </message>
    <message>
        <source>이 컴퓨터의 시계가 실제 시간과 어긋났거나(시스템의 날짜 · 시간 설정에서 자동 맞춤 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.</source>
        <translation>This computer&apos;s clock is off from the real time (check automatic setting in the system&apos;s date · time settings), or the service account key is wrong or revoked. Try issuing a new JSON key file.</translation>
    </message>
</context>
<context>
    <name>GoogleServiceAccount</name>
    <message>
        <source>서비스 계정 키 파일을 읽지 못했습니다: %1</source>
        <translation>Couldn&apos;t read the service account key file: %1</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일이 아닙니다 (type: %1). Google Cloud 콘솔 &gt; 서비스 계정 &gt; 키에서 JSON 키를 만들어 선택하세요.</source>
        <translation>Not a service account key file (type: %1). Create a JSON key in Google Cloud console &gt; Service accounts &gt; Keys and choose it.</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일에 %1 항목이 없습니다.</source>
        <translation>The service account key file has no %1 entry.</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일이 JSON 형식이 아닙니다. Google Cloud 콘솔에서 내려받은 JSON 키 파일을 선택하세요.</source>
        <translation>The service account key file isn&apos;t JSON. Choose the JSON key file downloaded from the Google Cloud console.</translation>
    </message>
</context>
<context>
    <name>GradleFailure</name>
    <message>
        <source>이 Gradle %1 프로젝트의 Android Gradle 플러그인이 요구하는 Gradle %2 보다 오래되었습니다. gradle/wrapper/gradle-wrapper.properties 의 distributionUrl 을 Gradle %2 이상으로 올리세요.</source>
        <extracomment>%1 is the version of the Gradle that ran with its particle (&quot;7.5 는&quot;), %2 the version the project&apos;s Android Gradle plugin needs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 Gradle %1 프로젝트가 요구하는 Gradle %2 보다 오래되었습니다 (gradle-wrapper.properties). 프로젝트의 gradlew 로 실행하거나 Gradle %2 이상을 설치하세요.</source>
        <extracomment>%1 is the version of the installed Gradle that ran with its particle (&quot;4.4.1 은&quot;), %2 the version the project&apos;s wrapper names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 Gradle %1 프로젝트의 빌드 스크립트를 읽지 못했습니다. 프로젝트가 요구하는 것보다 오래된 Gradle 일 수 있습니다: 프로젝트의 Gradle wrapper(gradlew)로 실행하세요.</source>
        <extracomment>%1 is the version of the installed Gradle that ran with its particle (&quot;4.4.1 이&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치된 Gradle 이 프로젝트의 빌드 스크립트를 읽지 못했습니다. 프로젝트가 요구하는 것보다 오래된 Gradle 일 수 있습니다: 프로젝트의 Gradle wrapper(gradlew)로 실행하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GradleRunPanel</name>
    <message>
        <source>선언된 의존성 (build.gradle)</source>
        <translation>Declared dependencies (build.gradle)</translation>
    </message>
    <message>
        <source>Gradle 실행 결과 (전이 포함)</source>
        <translation>Gradle run result (with transitive)</translation>
    </message>
    <message>
        <source>Gradle로 전이 의존성 조회</source>
        <translation>Resolve dependencies with Gradle</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Gradle 실행 중…</source>
        <translation>Running Gradle…</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 실행할 수 없습니다</source>
        <translation>Can&apos;t run while this project builds</translation>
    </message>
    <message>
        <source>구성: %1</source>
        <translation>Configuration: %1</translation>
    </message>
</context>
<context>
    <name>HistoryDetailPane</name>
    <message>
        <source>산출물</source>
        <translation>Artifact</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>사이드카</source>
        <translation>Sidecars</translation>
    </message>
    <message>
        <source>추가 파일</source>
        <translation>Extra files</translation>
    </message>
    <message>
        <source>로그</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>업로드 요약</source>
        <translation>Upload summary</translation>
    </message>
    <message>
        <source>검사 요약</source>
        <translation>Check summary</translation>
    </message>
    <message>
        <source>설치 링크</source>
        <translation>Install link</translation>
    </message>
    <message>
        <source>결과</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>소요</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>평균 소요</source>
        <translation>Average duration</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>크기 변화</source>
        <translation>Size change</translation>
    </message>
    <message>
        <source>직전 빌드</source>
        <translation>Previous build</translation>
    </message>
    <message>
        <source>섹션</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>프로젝트</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>산출물 파일이 없습니다 (삭제되었거나 실패한 빌드)</source>
        <translation>No artifact file (deleted, or the build failed)</translation>
    </message>
    <message>
        <source>검사 탭에서 열기</source>
        <translation>Open in Artifact check</translation>
    </message>
    <message>
        <source>이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)</source>
        <translation>Opens this artifact in the “Artifact check” tab (signature · permissions · settings in detail)</translation>
    </message>
    <message>
        <source>로그 열기</source>
        <translation>Open log</translation>
    </message>
    <message>
        <source>로그 열기 · </source>
        <translation type="vanished">Open log · </translation>
    </message>
    <message>
        <source>저장된 로그 파일이 없습니다</source>
        <translation>No saved log file</translation>
    </message>
    <message>
        <source>설치 링크 복사</source>
        <translation>Copy install link</translation>
    </message>
    <message>
        <source>기록 삭제</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>목록에서만 지웁니다 (산출물 · 로그 파일 유지)</source>
        <translation>Removes it from the list only (artifact · log files stay)</translation>
    </message>
    <message>
        <source>로그와 함께 삭제</source>
        <translation>Delete with log</translation>
    </message>
    <message>
        <source>기록과 저장된 전체 로그를 지웁니다 (산출물은 유지)</source>
        <translation>Deletes the record and its saved full log (the artifact stays)</translation>
    </message>
    <message>
        <source>기록을 지웁니다 (저장된 로그 파일 없음)</source>
        <translation>Deletes the record (no saved log file)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> (지웠거나 옮김)</source>
        <translation type="vanished"> (deleted or moved)</translation>
    </message>
    <message>
        <source>아카이브 보기</source>
        <translation>Show archive</translation>
    </message>
    <message>
        <source>프로파일 골라 다시 서명…</source>
        <translation>Re-sign with other profiles…</translation>
    </message>
    <message>
        <source>아카이브는 그대로 두고 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다.</source>
        <translation>Makes the IPA again with a profile chosen per app · extension, leaving the archive as it is.</translation>
    </message>
    <message>
        <source>— (저장된 로그 없음)</source>
        <translation>— (no saved log)</translation>
    </message>
    <message>
        <source>요약</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>이 대상의 성공 빌드 평균 </source>
        <translation type="vanished">Average of this target&apos;s successful builds </translation>
    </message>
    <message>
        <source> (크기가 있는 직전 빌드 대비)</source>
        <translation type="vanished"> (vs. the previous build with a size)</translation>
    </message>
    <message>
        <source>로그 열기 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (지웠거나 옮김)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 대상의 성공 빌드 평균 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (크기가 있는 직전 빌드 대비)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IOSInspectionDetailsView</name>
    <message>
        <source>문구 없음 — App Review 에서 거절될 수 있습니다</source>
        <translation>No text — may be rejected in App Review</translation>
    </message>
    <message>
        <source>권한 요청 %1개</source>
        <translation type="vanished">Permission requests: %1</translation>
    </message>
    <message>
        <source>Info.plist 의 사용 목적 문구입니다. 앱이 권한을 처음 요청할 때 시스템 팝업에 이 문구가 나옵니다. 이름을 누르면 설명이 나옵니다.</source>
        <translation>Usage description strings from Info.plist. The system shows this text when the app first asks for a permission. Click a name for an explanation.</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>서명에 들어간 앱 권한(기능)입니다. 프로파일의 App ID 에 켜진 기능과 맞아야 설치 · 업로드됩니다.</source>
        <translation>App entitlements (capabilities) in the signature. They must match the capabilities on in the profile&apos;s App ID to install · upload.</translation>
    </message>
    <message>
        <source>백그라운드 모드 %1개</source>
        <translation type="vanished">Background modes: %1</translation>
    </message>
    <message numerus="yes">
        <source>권한 요청 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>백그라운드 모드 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IOSOTAWriter</name>
    <message>
        <source>IPA 파일만 받습니다: %1</source>
        <translation>Only IPA files are accepted: %1</translation>
    </message>
    <message>
        <source>IPA 파일을 선택하세요.</source>
        <translation>Choose an IPA file.</translation>
    </message>
    <message>
        <source>IPA 정보를 읽는 중입니다.</source>
        <translation>Reading the IPA details.</translation>
    </message>
    <message>
        <source>IPA 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.</source>
        <translation>Couldn&apos;t read the IPA details: %1 — enter the values below yourself.</translation>
    </message>
    <message>
        <source>번들 ID 를 입력하세요.</source>
        <translation>Enter the bundle ID.</translation>
    </message>
    <message>
        <source>설치 링크 복사됨</source>
        <translation>Install link copied</translation>
    </message>
    <message>
        <source>이 IPA 는 App Store 배포 프로파일로 서명돼 기기에 OTA 로 설치되지 않습니다. Ad Hoc · Enterprise · Development 로 서명한 IPA 를 쓰세요.</source>
        <translation>This IPA is signed with an App Store distribution profile and won&apos;t install over OTA. Use an IPA signed for Ad Hoc · Enterprise · Development.</translation>
    </message>
    <message>
        <source>만들 때</source>
        <translation type="vanished">when made</translation>
    </message>
</context>
<context>
    <name>IOSVerdict</name>
    <message>
        <source>기기</source>
        <translation>Devices</translation>
    </message>
</context>
<context>
    <name>IPAArchiveExporter</name>
    <message>
        <source>폴더를 만들지 못했습니다: %1</source>
        <translation>Couldn&apos;t create the folder: %1</translation>
    </message>
    <message>
        <source>IPA 를 복사하지 못했습니다: %1</source>
        <translation>Couldn&apos;t copy the IPA: %1</translation>
    </message>
    <message>
        <source>IPA 를 복사하지 못했습니다: %1 (%2)</source>
        <translation>Couldn&apos;t copy the IPA: %1 (%2)</translation>
    </message>
    <message>
        <source>※ 자동 서명 Export: App Store Connect API 키로 프로필을 받아옵니다 (-allowProvisioningUpdates)</source>
        <translation>※ Automatic signing export: profiles are fetched with the App Store Connect API key (-allowProvisioningUpdates)</translation>
    </message>
    <message>
        <source>※ 자동 서명 Export: Xcode 계정으로 프로필을 받아옵니다 (-allowProvisioningUpdates)</source>
        <translation>※ Automatic signing export: profiles are fetched with the Xcode account (-allowProvisioningUpdates)</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>An artifact file name can&apos;t contain folder separators or &apos;..&apos;: %1</translation>
    </message>
    <message>
        <source>아카이브를 찾지 못했습니다. 지웠거나 옮겼다면 다시 빌드하세요. (%1)</source>
        <translation>Archive not found. If you deleted or moved it, build again. (%1)</translation>
    </message>
    <message>
        <source>아카이브: %1</source>
        <translation>Archive: %1</translation>
    </message>
    <message>
        <source>파일을 복사하지 못했습니다: %1</source>
        <translation>Couldn&apos;t copy the file: %1</translation>
    </message>
    <message>
        <source>⚠️ 아카이브 보관 실패: %1</source>
        <translation>⚠️ Keeping the archive failed: %1</translation>
    </message>
    <message>
        <source>아카이브를 찾지 못했습니다: %1</source>
        <translation>Archive not found: %1</translation>
    </message>
    <message>
        <source>같은 시각의 아카이브 이름을 모두 썼습니다: %1</source>
        <translation>All archive names for this time are taken: %1</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>Bundle ID</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>⚠️ 빌드 파일 정리 실패: %1</source>
        <translation>⚠️ Cleaning up build files failed: %1</translation>
    </message>
    <message>
        <source>빌드 파일 정리: %1</source>
        <translation>Build files cleaned up: %1</translation>
    </message>
    <message>
        <source>※ dSYMs 폴더가 비어 있어 압축하지 않습니다</source>
        <translation>※ The dSYMs folder is empty, so it isn&apos;t zipped</translation>
    </message>
    <message>
        <source>⚠️ dSYM 압축 실패: %1</source>
        <translation>⚠️ Zipping dSYMs failed: %1</translation>
    </message>
    <message>
        <source>팀 ID 를 프로파일 기준으로 맞춤: %1 → %2</source>
        <translation>Team ID matched to the profile: %1 → %2</translation>
    </message>
    <message>
        <source>Export 프로필 매핑: %1 → %2</source>
        <translation>Export profile mapping: %1 → %2</translation>
    </message>
    <message>
        <source>⚠️ Export 프로필 매핑이 비어 있습니다. 프로필을 선택하세요.</source>
        <translation>⚠️ The export profile mapping is empty. Choose profiles.</translation>
    </message>
    <message>
        <source>%1 Export 에 맞지 않는 프로파일이 선택돼 있습니다: %2. 서명 패널에서 프로파일을 다시 고르세요.</source>
        <translation>A profile that doesn&apos;t fit a %1 export is selected: %2. Choose the profile again in the signing panel.</translation>
    </message>
    <message>
        <source>ExportOptions.plist 를 만들지 못했습니다</source>
        <translation>Couldn&apos;t create ExportOptions.plist</translation>
    </message>
    <message>
        <source>ExportOptions.plist 를 쓰지 못했습니다: %1</source>
        <translation>Couldn&apos;t write ExportOptions.plist: %1</translation>
    </message>
    <message>
        <source>ExportOptions manifest: OTA 주소 포함</source>
        <translation>ExportOptions manifest: OTA addresses included</translation>
    </message>
    <message>
        <source>⚠️ OTA 건너뜀: %1</source>
        <translation>⚠️ OTA skipped: %1</translation>
    </message>
    <message>
        <source>이 빌드에는 OTA 설치 파일을 쓰는 기능이 연결되어 있지 않습니다</source>
        <translation>This build has no feature connected to write OTA install files</translation>
    </message>
    <message>
        <source>⚠️ OTA 파일 생성 실패: %1</source>
        <translation>⚠️ Creating OTA files failed: %1</translation>
    </message>
    <message>
        <source>※ App Store 방식은 OTA 설치 파일을 만들지 않습니다</source>
        <translation>※ The App Store method makes no OTA install files</translation>
    </message>
    <message>
        <source>⚠️ App Store 업로드 건너뜀: API 키가 선택되지 않았습니다</source>
        <translation>⚠️ App Store upload skipped: no API key selected</translation>
    </message>
    <message>
        <source>⚠️ OTA manifest %1: 아카이브 값 %2 씁니다 (요청 값 %3 다름)</source>
        <extracomment>%2 and %3 are values with their particles: &quot;1.2 를&quot;, &quot;1.3 과&quot;.</extracomment>
        <translation>⚠️ OTA manifest %1: using the archive&apos;s value %2 (differs from the requested %3)</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>Copied: %1</translation>
    </message>
</context>
<context>
    <name>IPABuildError</name>
    <message>
        <source>export 폴더에서 IPA 를 찾지 못했습니다: %1</source>
        <translation>No IPA found in the export folder: %1</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>Running the process failed: %1</translation>
    </message>
    <message>
        <source>xcodebuild %1 실패 (exit %2). 로그를 확인하세요.</source>
        <translation>xcodebuild %1 failed (exit %2). Check the log.</translation>
    </message>
    <message>
        <source>결과 해석 실패: %1</source>
        <translation>Couldn&apos;t parse the result: %1</translation>
    </message>
</context>
<context>
    <name>IPABuildPhase</name>
    <message>
        <source>대기</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>Project analysis</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Export IPA</source>
        <translation>Export IPA</translation>
    </message>
    <message>
        <source>Gradle 빌드</source>
        <translation>Gradle build</translation>
    </message>
    <message>
        <source>산출물 수집</source>
        <translation>Collecting artifacts</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>App Store upload</translation>
    </message>
    <message>
        <source>Play 업로드</source>
        <translation>Play upload</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>Artifact check</translation>
    </message>
    <message>
        <source>기기 설치</source>
        <translation>Device install</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>Canceled</translation>
    </message>
</context>
<context>
    <name>IPACleanupController</name>
    <message>
        <source>검사</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>휴지통으로 이동</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>IPA/APK %1개와 동반 파일 %2개 (%3).</source>
        <translation type="vanished">%1 IPA/APK files and %2 companion files (%3).</translation>
    </message>
    <message>
        <source>
동반 파일 종류: </source>
        <translation>
Companion file types: </translation>
    </message>
    <message>
        <source>
비게 되는 앱_버전 폴더도 함께 정리합니다.</source>
        <translation>
App_version folders left empty are removed too.</translation>
    </message>
    <message>
        <source>선택한 산출물을 휴지통으로 옮길까요?</source>
        <translation>Move the selected artifacts to the Trash?</translation>
    </message>
    <message>
        <source>빌드 찌꺼기를 휴지통으로 옮길까요?</source>
        <translation>Move the build leftovers to the Trash?</translation>
    </message>
    <message>
        <source>DerivedData 를 휴지통으로 옮길까요?</source>
        <translation>Move DerivedData to the Trash?</translation>
    </message>
    <message>
        <source>Xcode 가 다음 빌드에서 다시 만듭니다. 첫 빌드가 오래 걸립니다.
</source>
        <translation>Xcode makes it again at the next build. The first build takes longer.
</translation>
    </message>
    <message>
        <source>%1 · Xcode 를 닫은 상태에서 지우는 것이 안전합니다.
</source>
        <translation>%1 · it&apos;s safest to delete with Xcode closed.
</translation>
    </message>
    <message>
        <source>

⚠️ Archives 를 지우면 Organizer 의 아카이브와 dSYM 이 사라집니다.</source>
        <translation>

⚠️ Deleting Archives removes the archives and dSYMs from Organizer.</translation>
    </message>
    <message>
        <source>선택한 Xcode 폴더를 휴지통으로 옮길까요?</source>
        <translation>Move the selected Xcode folders to the Trash?</translation>
    </message>
    <message>
        <source>%1개 · %2. 다음 빌드·설치 때 다시 만들어집니다 (node_modules · Pods 는 다시 받아야 합니다).</source>
        <translation type="vanished">%1 items · %2. They are made again at the next build·install (node_modules · Pods must be downloaded again).</translation>
    </message>
    <message>
        <source>
저장 폴더를 품은 폴더는 제외합니다: </source>
        <translation>
Folders holding an output folder are left out: </translation>
    </message>
    <message>
        <source>선택한 프로젝트 캐시를 휴지통으로 옮길까요?</source>
        <translation>Move the selected project caches to the Trash?</translation>
    </message>
    <message>
        <source>선택한 아카이브를 휴지통으로 옮길까요?</source>
        <translation>Move the selected archives to the Trash?</translation>
    </message>
    <message>
        <source>%1개 · %2. Organizer 에서 사라지고 dSYM 도 함께 없어집니다.
</source>
        <translation type="vanished">%1 items · %2. They disappear from Organizer, and their dSYMs go too.
</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터를 삭제할까요?</source>
        <translation>Delete unavailable simulators?</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>휴지통이 없는 볼륨입니다. 바로 삭제할까요?</source>
        <translation>This volume has no Trash. Delete right away?</translation>
    </message>
    <message>
        <source>다음 %1개는 휴지통을 쓸 수 없는 볼륨에 있어 옮기지 않고 그대로 두었습니다. 삭제하면 되돌릴 수 없습니다.
</source>
        <translation>These %1 items are on a volume without a Trash, so they were left in place. Deleting them can&apos;t be undone.
</translation>
    </message>
    <message>
        <source>완전히 삭제</source>
        <translation>Delete permanently</translation>
    </message>
    <message>
        <source>마지막 정리: 오늘</source>
        <translation>Last cleanup: today</translation>
    </message>
    <message>
        <source>마지막 정리: %1일 전</source>
        <translation type="vanished">Last cleanup: %1 days ago</translation>
    </message>
    <message>
        <source>정리한 기록이 없습니다 · Xcode 폴더 %1</source>
        <translation>Never cleaned up · Xcode folders %1</translation>
    </message>
    <message>
        <source>정리한 지 %1일 지났습니다 · Xcode 폴더 %2</source>
        <translation type="vanished">%1 days since the last cleanup · Xcode folders %2</translation>
    </message>
    <message>
        <source>%1개 · %2</source>
        <translation type="vanished">%1 items · %2</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 저장 폴더를 지정하면 산출물을 표시합니다.</source>
        <translation>Set an output folder in the App build tab to see its artifacts.</translation>
    </message>
    <message>
        <source>저장 폴더: </source>
        <translation>Output folder: </translation>
    </message>
    <message>
        <source>⚠️ 실행 중인 작업이 쓰는 폴더라 지우지 않았습니다 — 작업이 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ A running job uses this folder, so it wasn&apos;t deleted — try again after the job ends</translation>
    </message>
    <message>
        <source>❌ 삭제 실패: </source>
        <translation>❌ Delete failed: </translation>
    </message>
    <message>
        <source>⚠️ 보호된 폴더라 %1개는 건너뛰었습니다: </source>
        <translation>⚠️ Skipped %1 protected folders: </translation>
    </message>
    <message>
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %1개는 그대로 두었습니다: </source>
        <translation>⚠️ Left %1 items in place on a volume without a Trash: </translation>
    </message>
    <message>
        <source>⚠️ 선택한 항목이 이미 없습니다 — 목록을 다시 읽습니다</source>
        <translation>⚠️ The selected items are already gone — reading the list again</translation>
    </message>
    <message>
        <source>⚠️ %1개는 이미 없어 건너뛰었습니다</source>
        <translation>⚠️ Skipped %1 items already gone</translation>
    </message>
    <message>
        <source>✅ 산출물 %1개와 동반 파일 %2개를 %3</source>
        <translation type="vanished">✅ %1 artifacts and %2 companion files %3</translation>
    </message>
    <message>
        <source>· 빈 폴더 %1개 정리</source>
        <translation type="vanished">· %1 empty folders removed</translation>
    </message>
    <message>
        <source>✅ 빌드 폴더 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ %1 build folders %2 (%3)</translation>
    </message>
    <message>
        <source>✅ 프로젝트 캐시 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ %1 project caches %2 (%3)</translation>
    </message>
    <message>
        <source>✅ 아카이브 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ %1 archives %2 (%3)</translation>
    </message>
    <message>
        <source>✅ Xcode 폴더 %1개를 %2 (%3): </source>
        <translation type="vanished">✅ %1 Xcode folders %2 (%3): </translation>
    </message>
    <message>
        <source>❌ 시뮬레이터 삭제 실패: </source>
        <translation>❌ Deleting simulators failed: </translation>
    </message>
    <message>
        <source>✅ 사용 불가 시뮬레이터 삭제 완료</source>
        <translation>✅ Unavailable simulators deleted</translation>
    </message>
    <message>
        <source>build/Dovenrik (비어 있음)</source>
        <translation>build/Dovenrik (empty)</translation>
    </message>
    <message>
        <source>DerivedData (전체)</source>
        <translation>DerivedData (all)</translation>
    </message>
    <message>
        <source>모든 프로젝트의 빌드 중간 산출물 · 인덱스. 다음 빌드에서 다시 만듭니다.</source>
        <translation>Intermediate build products · indexes of all projects. Made again at the next build.</translation>
    </message>
    <message>
        <source>Xcode Organizer 의 .xcarchive. 지우면 Organizer 에서 사라지고 dSYM 도 함께 없어집니다.</source>
        <translation>Xcode Organizer&apos;s .xcarchive files. Deleting removes them from Organizer, and their dSYMs go too.</translation>
    </message>
    <message>
        <source>연결했던 iOS 버전별 디버그 심볼. 기기를 다시 연결하면 필요한 것만 복사됩니다.</source>
        <translation>Debug symbols per iOS version of devices you connected. Reconnecting a device copies only what&apos;s needed.</translation>
    </message>
    <message>
        <source>watchOS 기기 심볼.</source>
        <translation>watchOS device symbols.</translation>
    </message>
    <message>
        <source>tvOS 기기 심볼.</source>
        <translation>tvOS device symbols.</translation>
    </message>
    <message>
        <source>xcodebuild 가 남긴 산출물.</source>
        <translation>Products left by xcodebuild.</translation>
    </message>
    <message>
        <source>미리보기 캐시.</source>
        <translation>Preview cache.</translation>
    </message>
    <message>
        <source>시뮬레이터 캐시 (시뮬레이터 기기 데이터는 포함하지 않음).</source>
        <translation>Simulator caches (not the simulator device data).</translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터. 여기서 지우지 말고 아래 「사용 불가 시뮬레이터 삭제」나 Xcode › Devices 를 쓰세요.</source>
        <translation>Simulator device data. Don&apos;t delete it here: use “Delete unavailable simulators” below or Xcode › Devices.</translation>
    </message>
    <message>
        <source>Xcode 캐시</source>
        <translation>Xcode cache</translation>
    </message>
    <message>
        <source>Xcode 앱 캐시 (~/Library/Caches/com.apple.dt.Xcode).</source>
        <translation>Xcode app cache (~/Library/Caches/com.apple.dt.Xcode).</translation>
    </message>
    <message>
        <source>SwiftPM 캐시</source>
        <translation>SwiftPM cache</translation>
    </message>
    <message>
        <source>Swift Package 저장소 캐시. 지우면 다음 resolve 때 다시 받습니다.</source>
        <translation>Swift Package repository cache. Downloaded again at the next resolve if deleted.</translation>
    </message>
    <message>
        <source>CocoaPods 캐시</source>
        <translation>CocoaPods cache</translation>
    </message>
    <message>
        <source>pod install 이 내려받은 스펙·소스 캐시. 다음 pod install 때 다시 받습니다.</source>
        <translation>Spec·source cache downloaded by pod install. Downloaded again at the next pod install.</translation>
    </message>
    <message>
        <source>CocoaPods 스펙 저장소</source>
        <translation>CocoaPods spec repos</translation>
    </message>
    <message>
        <source>~/.cocoapods/repos 의 스펙 저장소 clone. 다음 pod install/repo update 때 다시 받습니다.</source>
        <translation>Spec repo clones in ~/.cocoapods/repos. Downloaded again at the next pod install/repo update.</translation>
    </message>
    <message>
        <source>Carthage 캐시</source>
        <translation>Carthage cache</translation>
    </message>
    <message>
        <source>Carthage 가 내려받은 의존성 캐시. 다음 carthage update 때 다시 받습니다.</source>
        <translation>Dependency cache downloaded by Carthage. Downloaded again at the next carthage update.</translation>
    </message>
    <message>
        <source>npm 캐시</source>
        <translation>npm cache</translation>
    </message>
    <message>
        <source>npm 패키지 캐시 (~/.npm/_cacache). 다음 npm install 때 다시 받습니다.</source>
        <translation>npm package cache (~/.npm/_cacache). Downloaded again at the next npm install.</translation>
    </message>
    <message>
        <source>Yarn 캐시</source>
        <translation>Yarn cache</translation>
    </message>
    <message>
        <source>pub 캐시</source>
        <translation>pub cache</translation>
    </message>
    <message>
        <source>Dart/Flutter 패키지 캐시 (~/.pub-cache). 다음 flutter pub get 때 다시 받습니다.</source>
        <translation>Dart/Flutter package cache (~/.pub-cache). Downloaded again at the next flutter pub get.</translation>
    </message>
    <message>
        <source>Android Studio 캐시</source>
        <translation>Android Studio cache</translation>
    </message>
    <message>
        <source>Gradle 캐시</source>
        <translation>Gradle cache</translation>
    </message>
    <message>
        <source>용량만 표시합니다. 정리는 Android › 앱 빌드 › 도구 › Gradle 의 「캐시 휴지통으로」에서 하세요.</source>
        <translation>Size only. Clean it with “Caches to Trash” in Android › App build › Tools › Gradle.</translation>
    </message>
    <message>
        <source>시간 초과 (%1초) — %2 종료했습니다</source>
        <extracomment>%2 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="vanished">Timed out (%1 s) — stopped %2</translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation>Deleting…</translation>
    </message>
    <message>
        <source>⚠️ 목록을 읽은 뒤 경로가 링크로 바뀌어 %1개는 건너뛰었습니다: </source>
        <translation>⚠️ Skipped %1 items whose paths turned into links after the list was read: </translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터 %1개</source>
        <translation type="vanished">%1 simulator devices&apos; data</translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터</source>
        <translation>Simulator device data</translation>
    </message>
    <message>
        <source>xcrun simctl delete unavailable 을 실행합니다. 런타임이 설치되지 않은(사용 불가) %1 지웁니다. 휴지통을 거치지 않고 바로 삭제됩니다.</source>
        <extracomment>%1 is what is deleted, with its particle: &quot;시뮬레이터 기기 데이터 3개를&quot;.</extracomment>
        <translation>Runs xcrun simctl delete unavailable. Deletes %1 whose runtime isn&apos;t installed (unavailable). Deleted right away, without the Trash.</translation>
    </message>
    <message>
        <source>

⚠️ Archives 를 지우면 그 안의 아카이브와 dSYM 이 사라집니다.</source>
        <translation>

⚠️ Deleting Archives removes the archives and dSYMs in them.</translation>
    </message>
    <message>
        <source>%1개 · %2. 아카이브 안의 dSYM 도 함께 없어집니다.
</source>
        <translation type="vanished">%1 items · %2. The dSYMs in the archives go too.
</translation>
    </message>
    <message>
        <source>Yarn 패키지 캐시 (%1).</source>
        <translation>Yarn package cache (%1).</translation>
    </message>
    <message>
        <source>Android Studio 인덱스·캐시 (%1, 가장 최신 버전).</source>
        <translation>Android Studio indexes·caches (%1, latest version).</translation>
    </message>
    <message numerus="yes">
        <source>IPA/APK %1개와 동반 파일 %n개 (%2).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. 다음 빌드·설치 때 다시 만들어집니다 (node_modules · Pods 는 다시 받아야 합니다).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. Organizer 에서 사라지고 dSYM 도 함께 없어집니다.
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. 아카이브 안의 dSYM 도 함께 없어집니다.
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>시뮬레이터 기기 데이터 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>마지막 정리: %n일 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>정리한 지 %n일 지났습니다 · Xcode 폴더 %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>시간 초과 (%n초) — %1 종료했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>동반 파일 %n개</source>
        <extracomment>%1 is the companion files with their particle: &quot;동반 파일 2개를&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 산출물 %n개와 %1 휴지통으로 옮겼습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 산출물 %n개와 %1 정리했습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>· 빈 폴더 %n개 정리</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 빌드 폴더 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 빌드 폴더 %n개를 정리했습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 캐시 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 캐시 %n개를 정리했습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 아카이브 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 아카이브 %n개를 정리했습니다 (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ Xcode 폴더 %n개를 휴지통으로 옮겼습니다 (%1): %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ Xcode 폴더 %n개를 정리했습니다 (%1): %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPACleanupView</name>
    <message>
        <source>동반 파일: </source>
        <translation>Companion files: </translation>
    </message>
    <message>
        <source>파일</source>
        <translation>File</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>저장 폴더에 IPA · APK · AAB 가 없습니다.</source>
        <translation>No IPA · APK · AAB in the output folder.</translation>
    </message>
    <message>
        <source>저장 폴더가 지정되지 않았습니다.</source>
        <translation>No output folder set.</translation>
    </message>
    <message>
        <source>선택 %1개 · %2</source>
        <translation type="vanished">%1 selected · %2</translation>
    </message>
    <message>
        <source>선택 항목 휴지통으로</source>
        <translation>Move selected to Trash</translation>
    </message>
    <message>
        <source>빌드 중에는 정리할 수 없습니다 (이 프로젝트 또는 저장 폴더에 쓰는 빌드)</source>
        <translation>Can&apos;t clean during a build (one of this project, or writing to the output folder)</translation>
    </message>
    <message>
        <source>선택한 산출물과 동반 파일(.txt, dSYM, OTA, QR …)을 휴지통으로 옮깁니다</source>
        <translation>Moves the selected artifacts and companion files (.txt, dSYM, OTA, QR …) to the Trash</translation>
    </message>
    <message>
        <source>전체 선택</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>폴더별 최신 1개만 남기기</source>
        <translation>Keep newest 1 per folder</translation>
    </message>
    <message>
        <source>같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 가장 최근 것만 남기고 선택합니다</source>
        <translation>Selects all but the most recent of each kind (IPA · APK · AAB) in each app_version folder</translation>
    </message>
    <message>
        <source>폴더별 최신 3개만 남기기</source>
        <translation>Keep newest 3 per folder</translation>
    </message>
    <message>
        <source>같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 최근 3개만 남기고 선택합니다</source>
        <translation>Selects all but the 3 most recent of each kind (IPA · APK · AAB) in each app_version folder</translation>
    </message>
    <message>
        <source>30일 이전</source>
        <translation>Older than 30 days</translation>
    </message>
    <message>
        <source>취소·강제 종료로 남은 build/Dovenrik 작업 폴더</source>
        <translation>build/Dovenrik work folders left by cancels·force quits</translation>
    </message>
    <message>
        <source>~/Library/Developer/Xcode/DerivedData 의 이 프로젝트 폴더</source>
        <translation>This project&apos;s folder in ~/Library/Developer/Xcode/DerivedData</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 확인합니다.</source>
        <translation>Checked when a project is chosen.</translation>
    </message>
    <message>
        <source>정리할 항목이 없습니다.</source>
        <translation>Nothing to clean.</translation>
    </message>
    <message>
        <source>휴지통으로</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 정리할 수 없습니다</source>
        <translation>Can&apos;t clean while this project builds</translation>
    </message>
    <message>
        <source>합계 %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>현재 프로젝트 폴더와 추가한 루트 아래(4단계까지)에서 build · .gradle · node_modules · Pods · .build · DerivedData · .dart_tool · .cxx · dist · .next · .expo 폴더를 찾습니다.</source>
        <translation>Looks for build · .gradle · node_modules · Pods · .build · DerivedData · .dart_tool · .cxx · dist · .next · .expo folders in the current project folder and under added roots (4 levels deep).</translation>
    </message>
    <message>
        <source>현재 프로젝트</source>
        <translation>Current project</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>이 루트를 목록에서 뺍니다 (폴더는 지우지 않습니다)</source>
        <translation>Removes this root from the list (the folder is not deleted)</translation>
    </message>
    <message>
        <source>루트 추가…</source>
        <translation>Add root…</translation>
    </message>
    <message>
        <source>캐시 폴더를 찾을 프로젝트 루트(여러 프로젝트를 담은 상위 폴더도 가능)를 추가합니다</source>
        <translation>Adds a project root to look for cache folders in (a parent folder of several projects works too)</translation>
    </message>
    <message>
        <source>찾는 중…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>찾은 캐시 폴더가 없습니다.</source>
        <translation>No cache folders found.</translation>
    </message>
    <message>
        <source>프로젝트를 선택하거나 루트를 추가하면 확인합니다.</source>
        <translation>Checked when a project is chosen or a root is added.</translation>
    </message>
    <message>
        <source>저장 폴더 포함 · 선택 불가</source>
        <translation>Holds an output folder · can&apos;t select</translation>
    </message>
    <message>
        <source>IPA · APK 저장 폴더가 이 폴더 안에 있어 캐시로 지울 수 없습니다 (산출물과 dSYM · mapping 은 다시 만들 수 없음)</source>
        <translation>An IPA · APK output folder is inside, so it can&apos;t be deleted as a cache (artifacts and dSYM · mapping can&apos;t be made again)</translation>
    </message>
    <message>
        <source> · 선택 %1개 %2</source>
        <translation type="vanished"> · %1 selected %2</translation>
    </message>
    <message>
        <source>선택한 폴더의 프로젝트를 빌드 중이라 정리할 수 없습니다</source>
        <translation>A project in the selected folders is building, so they can&apos;t be cleaned</translation>
    </message>
    <message>
        <source>선택한 캐시 폴더를 휴지통으로 옮깁니다</source>
        <translation>Moves the selected cache folders to the Trash</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더에서 이 앱(Bundle ID)의 .xcarchive 를 찾습니다. 앱 빌드 탭에서 프로젝트를 선택하세요.</source>
        <translation>Looks for this app&apos;s (bundle ID) .xcarchive files in the Xcode Archives folder. Choose a project in the App build tab.</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더의 %1 아카이브입니다. 지우면 Organizer 에서도 사라지고 dSYM 도 함께 없어집니다.</source>
        <translation>%1 archives in the Xcode Archives folder. Deleting removes them from Organizer too, and their dSYMs go as well.</translation>
    </message>
    <message>
        <source>Organizer 는 이 폴더의 아카이브를 보여 줍니다 — Xcode 의 Window › Organizer › Archives</source>
        <translation>Organizer shows the archives of this folder — Xcode&apos;s Window › Organizer › Archives</translation>
    </message>
    <message>
        <source>Xcode 메뉴 막대의 Window › Organizer 를 열고 Archives 탭을 고르세요.</source>
        <translation>Open Window › Organizer from Xcode&apos;s menu bar and choose the Archives tab.</translation>
    </message>
    <message>
        <source>Archives 폴더 보기</source>
        <translation>Show Archives folder</translation>
    </message>
    <message>
        <source>선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다. Xcode 를 열지는 않습니다.</source>
        <translation>Shows the selected .xcarchive (or the Archives folder) in %1. Doesn&apos;t open Xcode.</translation>
    </message>
    <message>
        <source>이 앱의 아카이브가 없습니다.</source>
        <translation>No archives of this app.</translation>
    </message>
    <message>
        <source>빌드 중에는 정리할 수 없습니다</source>
        <translation>Can&apos;t clean during a build</translation>
    </message>
    <message>
        <source>선택한 .xcarchive 를 휴지통으로 옮깁니다</source>
        <translation>Moves the selected .xcarchive files to the Trash</translation>
    </message>
    <message>
        <source>용량 계산 중…</source>
        <translation>Computing sizes…</translation>
    </message>
    <message>
        <source>정리 가능 %1 · 전체 %2</source>
        <translation>Can clean %1 · total %2</translation>
    </message>
    <message>
        <source>정리 가능: 체크할 수 있는 폴더의 합 · 전체: 용량만 표시하는 Gradle 캐시 · 시뮬레이터 기기 포함</source>
        <translation>Can clean: sum of the folders you can check · Total: includes the size-only Gradle cache · simulator devices</translation>
    </message>
    <message>
        <source>Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 는 Organizer 의 아카이브라 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 선택과 무관하게 항상 조회됩니다.</source>
        <translation>Folders Xcode·package managers make by themselves. They are made again at the next build·connection, but Archives holds Organizer&apos;s archives, so delete them with care. Gray items only show their size and are cleaned elsewhere. Always checked, whichever project is chosen.</translation>
    </message>
    <message>
        <source>여기서는 지울 수 없습니다 (용량만 표시)</source>
        <translation>Can&apos;t be deleted here (size only)</translation>
    </message>
    <message>
        <source>%1개 항목</source>
        <translation type="vanished">Items: %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>용량만</source>
        <translation>Size only</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터 삭제</source>
        <translation>Delete unavailable simulators</translation>
    </message>
    <message>
        <source>빌드 중에는 실행할 수 없습니다</source>
        <translation>Can&apos;t run during a build</translation>
    </message>
    <message>
        <source>xcrun simctl delete unavailable — 런타임이 사라진 시뮬레이터 기기 데이터를 지웁니다</source>
        <translation>xcrun simctl delete unavailable — deletes simulator device data whose runtimes are gone</translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation>Deleting…</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>확인 실패</source>
        <translation>Check failed</translation>
    </message>
    <message>
        <source>사용 불가 %1개</source>
        <translation type="vanished">%1 unavailable</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터 없음</source>
        <translation>No unavailable simulators</translation>
    </message>
    <message>
        <source>선택한 폴더를 휴지통으로 옮깁니다</source>
        <translation>Moves the selected folders to the Trash</translation>
    </message>
    <message>
        <source>캐시 폴더(build · node_modules · Pods …)를 찾을 프로젝트 루트를 선택하세요</source>
        <translation>Choose a project root to look for cache folders (build · node_modules · Pods …) in</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>그대로 두기</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>폴더를 살펴보는 중…</source>
        <translation>Looking through folders…</translation>
    </message>
    <message>
        <source>IPA 정리</source>
        <translation>IPA cleanup</translation>
    </message>
    <message>
        <source>Xcode 폴더 %1 · 정리를 권장합니다</source>
        <translation>Xcode folders %1 · cleanup recommended</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>생성된 IPA · APK</source>
        <translation>Built IPA · APK</translation>
    </message>
    <message>
        <source>프로젝트 빌드 찌꺼기</source>
        <translation>Project build leftovers</translation>
    </message>
    <message>
        <source>프로젝트 캐시</source>
        <translation>Project caches</translation>
    </message>
    <message>
        <source>이 앱의 아카이브</source>
        <translation>This app&apos;s archives</translation>
    </message>
    <message>
        <source>Xcode 기본 폴더</source>
        <translation>Xcode default folders</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>아직 실행한 작업이 없습니다.</source>
        <translation>No jobs run yet.</translation>
    </message>
    <message>
        <source>삭제한 파일은 동반 파일과 함께 휴지통으로 이동합니다. 행을 클릭하거나 %1 여러 개를 고를 수 있습니다.</source>
        <extracomment>%1 is the modifier keys with their particle: &quot;Ctrl·Shift 로&quot;.</extracomment>
        <translation>Deleted files go to the Trash with their companion files. Click a row, or pick several with %1.</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더의 %1 아카이브입니다. 지우면 아카이브 안의 dSYM 도 함께 없어집니다.</source>
        <translation>%1 archives in the Xcode Archives folder. Deleting them removes the dSYMs in them too.</translation>
    </message>
    <message>
        <source>이 폴더의 아카이브는 Mac 의 Xcode 에서 Organizer 로 봅니다</source>
        <translation>Archives in this folder are viewed in Organizer in Xcode on a Mac</translation>
    </message>
    <message>
        <source>선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다.</source>
        <translation>Shows the selected .xcarchive (or the Archives folder) in %1.</translation>
    </message>
    <message>
        <source>Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 에는 빌드한 아카이브가 있으니 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 선택과 무관하게 항상 조회됩니다.</source>
        <translation>Folders Xcode·package managers make by themselves. They are made again at the next build·connection, but Archives holds your built archives, so delete them with care. Gray items only show their size and are cleaned elsewhere. Always checked, whichever project is chosen.</translation>
    </message>
    <message numerus="yes">
        <source>선택 %n개 · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · 선택 %n개 %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 항목</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>사용 불가 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPAExportMethod</name>
    <message>
        <source>Enterprise (사내 배포)</source>
        <translation>Enterprise (in-house)</translation>
    </message>
</context>
<context>
    <name>IPAFormController</name>
    <message>
        <source>프로젝트</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>서명 · Export</source>
        <translation>Signing · export</translation>
    </message>
    <message>
        <source>산출물 옵션</source>
        <translation>Artifact options</translation>
    </message>
    <message>
        <source>배포 정보 · 저장</source>
        <translation>Release details · output</translation>
    </message>
    <message>
        <source>프로젝트·스킴·출력 폴더를 확인하세요.</source>
        <translation>Check the project, scheme and output folder.</translation>
    </message>
    <message>
        <source>프로젝트 설정을 읽는 중입니다. 끝나면 다시 누르세요.</source>
        <translation>Reading the project settings. Click again when it&apos;s done.</translation>
    </message>
    <message>
        <source>Xcode 프로젝트를 선택하세요.</source>
        <translation>Choose an Xcode project.</translation>
    </message>
    <message>
        <source>스킴을 선택하세요.</source>
        <translation>Choose a scheme.</translation>
    </message>
    <message>
        <source>구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요.</source>
        <translation>Couldn&apos;t read the configurations. Choose the project again.</translation>
    </message>
    <message>
        <source>구성(Configuration)을 선택하세요.</source>
        <translation>Choose a configuration.</translation>
    </message>
    <message>
        <source>저장 폴더를 지정하세요.</source>
        <translation>Set the output folder.</translation>
    </message>
    <message>
        <source>배포 정보를 확인하세요.</source>
        <translation>Check the release details.</translation>
    </message>
    <message>
        <source>Team ID 를 선택하세요.</source>
        <translation>Choose a Team ID.</translation>
    </message>
    <message>
        <source>서명 인증서를 선택하세요.</source>
        <translation>Choose a signing certificate.</translation>
    </message>
    <message>
        <source>⚠ 프로파일 만료 D-%1</source>
        <translation>⚠ Profile expires in %1 days</translation>
    </message>
    <message>
        <source>⚠ 인증서 만료 D-%1</source>
        <translation>⚠ Certificate expires in %1 days</translation>
    </message>
    <message>
        <source>API 키 확인 중…</source>
        <translation>Checking the API key…</translation>
    </message>
    <message>
        <source>.xcarchive 는 저장 폴더가 아니라 Xcode Archives 폴더(날짜별)로 옮겨 Organizer 에 남깁니다.</source>
        <translation>The .xcarchive is moved not to the output folder but to the Xcode Archives folder (by date) and stays in Organizer.</translation>
    </message>
    <message>
        <source>Export 뒤 App Store Connect 에 업로드합니다 (%1).</source>
        <translation>Uploads to App Store Connect after the export (%1).</translation>
    </message>
    <message>
        <source>팀 미상</source>
        <translation>Team unknown</translation>
    </message>
    <message>
        <source>keyID 없음</source>
        <translation>No keyID</translation>
    </message>
    <message>
        <source>.p8 파일</source>
        <translation>.p8 file</translation>
    </message>
    <message>
        <source>%1 — issuer ID · key ID · .p8 파일을 확인하세요</source>
        <translation>%1 — check the issuer ID · key ID · .p8 file</translation>
    </message>
    <message>
        <source>등록된 키가 없습니다</source>
        <translation>No saved keys</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 프로파일 탭 › 프로파일 다운로드에서 등록하세요.</source>
        <translation>Add an App Store Connect API key in Profiles tab › Download profiles.</translation>
    </message>
    <message>
        <source>.xcworkspace / .xcodeproj 를 찾지 못했습니다.</source>
        <translation>No .xcworkspace / .xcodeproj found.</translation>
    </message>
    <message>
        <source>출력 폴더: </source>
        <translation>Output folder: </translation>
    </message>
    <message>
        <source>브랜치를 바꾸지 못했습니다. </source>
        <translation>Couldn&apos;t switch branches. </translation>
    </message>
    <message>
        <source>오늘 만료</source>
        <translation>expires today</translation>
    </message>
    <message>
        <source>만료 %1일 남음</source>
        <translation type="vanished">expires in %1 days</translation>
    </message>
    <message>
        <source>%1 %2 (%3). 미리 갱신하세요.</source>
        <translation>%1 %2 (%3). Renew it early.</translation>
    </message>
    <message>
        <source>%1 · 만료됨</source>
        <translation>%1 · expired</translation>
    </message>
    <message>
        <source>%1 · 만료 %2</source>
        <translation>%1 · expires %2</translation>
    </message>
    <message>
        <source>메인 앱</source>
        <translation>Main app</translation>
    </message>
    <message>
        <source>확장</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없습니다. 수동 서명(확장 프로파일 지정 포함)은 메인 앱 프로파일이 있어야 하니 프로파일 탭에서 새로 받으세요.</source>
        <translation>No profile of the right type. Manual signing (including extension profiles) needs a main app profile: download a new one in the Profiles tab.</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없어 자동 서명으로 내보냅니다. 서명 방식이 Automatic 이거나 App Store 업로드 API 키가 있으면 Export 가 프로파일을 받아오고, 아니면 프로파일 탭에서 새로 받으세요.</source>
        <translation>No profile of the right type, so it exports with automatic signing. With the Automatic signing method or an App Store upload API key, the export fetches profiles; otherwise download new ones in the Profiles tab.</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없어 비워 둡니다. 앱에 들어 있는 확장이면 프로파일 탭에서 새로 받으세요.</source>
        <translation>No profile of the right type, so it&apos;s left empty. If the extension is in the app, download a new one in the Profiles tab.</translation>
    </message>
    <message>
        <source>만료된 프로파일밖에 없어 비워 둡니다. 앱에 들어 있는 확장이면 Export 가 실패하니 프로파일 탭에서 새로 받으세요 (지운 확장 · 다른 앱의 프로파일이면 무시해도 됩니다).</source>
        <translation>Only expired profiles, so it&apos;s left empty. If the extension is in the app, the export fails: download a new one in the Profiles tab (ignore this for a removed extension · another app&apos;s profile).</translation>
    </message>
    <message>
        <source>%1 프로파일이 만료되었습니다 (%2). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.</source>
        <translation>The %1 profile has expired (%2). Choose another profile or download a new one in the Profiles tab.</translation>
    </message>
    <message>
        <source>%1 — %2 없습니다</source>
        <extracomment>%2 is what is missing with its particle: &quot;key ID, .p8 파일이&quot;.</extracomment>
        <translation>%1 — %2 missing</translation>
    </message>
    <message>
        <source>팀 %1 의 키가 없습니다 (선택된 키 %2 팀 %3)</source>
        <extracomment>%2 is the key&apos;s ID with its particle: &quot;ABC123 은&quot;.</extracomment>
        <translation>No key for team %1 (the selected key %2 is team %3&apos;s)</translation>
    </message>
    <message>
        <source>선택된 API 키 %1 팀 %2 의 키라 팀 %3 앱을 올릴 수 없습니다. 프로파일 탭 › 프로파일 다운로드에서 팀 %4 의 키를 등록하세요.</source>
        <extracomment>%1 is the key&apos;s ID with its particle: &quot;ABC123 은&quot;.</extracomment>
        <translation>The selected API key %1 belongs to team %2, so it can&apos;t upload team %3&apos;s app. Add a key of team %4 in Profiles tab › Download profiles.</translation>
    </message>
    <message>
        <source>스킴의 Archive 구성 %1 프로젝트에 없습니다. 만들 구성을 직접 선택하세요.</source>
        <extracomment>%1 is the configuration in brackets with its particle: &quot;「Release」 가&quot;.</extracomment>
        <translation>The scheme&apos;s Archive configuration %1 isn&apos;t in the project. Choose the configuration to build yourself.</translation>
    </message>
    <message>
        <source>스킴을 그대로 쓰면 기본 구성 %1 만들어집니다.</source>
        <extracomment>%1 is the configuration in brackets with its particle: &quot;「Release」 로&quot;.</extracomment>
        <translation>Using the scheme as is builds the default configuration %1.</translation>
    </message>
    <message>
        <source>브랜치를 %1 바꿨습니다.</source>
        <extracomment>%1 is the branch with its particle: &quot;main 으로&quot;.</extracomment>
        <translation>Switched the branch to %1.</translation>
    </message>
    <message>
        <source>선택하지 않아도 Export 가 맞는 프로파일 %1 넣습니다.</source>
        <extracomment>%1 is the profile&apos;s name with its particle: &quot;App Store 프로파일을&quot;.</extracomment>
        <translation>Even if you choose none, the export puts in the matching profile %1.</translation>
    </message>
    <message>
        <source>%1 %2 프로파일이라 %3 Export 에 쓸 수 없습니다. 맞는 프로파일을 선택하세요.</source>
        <extracomment>%1 is the profile&apos;s name with its particle: &quot;App Store 프로파일은&quot;.</extracomment>
        <translation>%1 is a %2 profile, so it can&apos;t be used for a %3 export. Choose a matching profile.</translation>
    </message>
    <message>
        <source>서명 인증서 %1 만료되었습니다 (%2). 다른 인증서를 선택하세요.</source>
        <extracomment>%1 is the certificate&apos;s name with its particle: &quot;Apple Distribution: Example (TEAM1) 이&quot;.</extracomment>
        <translation>The signing certificate %1 has expired (%2). Choose another certificate.</translation>
    </message>
    <message>
        <source>IPA 는 Xcode 가 설치된 Mac 에서만 만들어집니다. 그 Mac 에서 빌드하면 .xcarchive 는 그 Mac 의 Xcode Archives 폴더(날짜별)에 남습니다.</source>
        <translation>IPAs are made only on a Mac with Xcode installed. Built on that Mac, the .xcarchive stays in that Mac&apos;s Xcode Archives folder (by date).</translation>
    </message>
    <message numerus="yes">
        <source>만료 %n일 남음</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPAJob</name>
    <message>
        <source>대기 중</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>같은 파일 이름으로 나중에 만든 산출물이 이 작업의 파일을 덮어써서 이 작업의 빌드가 아닙니다. 이 빌드를 쓰려면 다시 빌드하세요.</source>
        <translation>An artifact made later with the same file name overwrote this job&apos;s file, so it&apos;s no longer this job&apos;s build. Build again to use this build.</translation>
    </message>
    <message>
        <source>같은 산출물을 다시 빌드하는 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.</source>
        <translation>The same artifact is being built again, so the file may change. Use it after the build ends.</translation>
    </message>
    <message>
        <source>같은 산출물을 다시 빌드할 작업이 대기 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.</source>
        <translation>A job to build the same artifact again is waiting, so the file may change. Use it after the build ends.</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>앱을 다시 켜기 전에 끝난 작업입니다. 「로그 복사」는 저장된 전체 로그를 복사합니다.</source>
        <translation>This job ended before the app was restarted. “Copy log” copies the saved full log.</translation>
    </message>
</context>
<context>
    <name>IPAJobQueue</name>
    <message>
        <source>대기열에 추가됨</source>
        <translation>Added to the queue</translation>
    </message>
    <message>
        <source>대기열에 추가 · %1</source>
        <translation>Added to the queue · %1</translation>
    </message>
    <message>
        <source>대기 중</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>⏹ 취소 요청…</source>
        <translation>⏹ Cancel requested…</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>대기 중 취소</source>
        <translation>Canceled while waiting</translation>
    </message>
    <message>
        <source>설치 링크 복사됨</source>
        <translation>Install link copied</translation>
    </message>
    <message>
        <source>원본 출력 복사됨</source>
        <translation>Raw output copied</translation>
    </message>
</context>
<context>
    <name>IPAProjectInspector</name>
    <message>
        <source>xcodebuild %1 실패 (exit %2)</source>
        <translation>xcodebuild %1 failed (exit %2)</translation>
    </message>
</context>
<context>
    <name>IPAProvisioningProfile</name>
    <message>
        <source>⚠ 만료됨 %1</source>
        <translation>⚠ Expired %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Expires %1</translation>
    </message>
    <message>
        <source>시스템</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>IPASigningStore</name>
    <message>
        <source>프로파일 파일을 읽지 못했습니다: %1</source>
        <translation>Couldn&apos;t read the profile file: %1</translation>
    </message>
    <message>
        <source>프로파일 설치 실패: %1</source>
        <translation>Installing the profile failed: %1</translation>
    </message>
    <message>
        <source>프로파일을 찾지 못했습니다: %1</source>
        <translation>Profile not found: %1</translation>
    </message>
    <message>
        <source>프로파일 폴더를 만들지 못했습니다: %1</source>
        <translation>Couldn&apos;t create the profile folder: %1</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다: %1</source>
        <translation>Couldn&apos;t create a temporary folder: %1</translation>
    </message>
    <message>
        <source>프로파일 파일을 지우지 못했습니다: %1 (%2)</source>
        <translation>Couldn&apos;t delete the profile file: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>IPASigningStyle</name>
    <message>
        <source>프로젝트 설정 사용 (권장)</source>
        <translation>Use project settings (recommended)</translation>
    </message>
    <message>
        <source>Automatic (Xcode 관리)</source>
        <translation>Automatic (managed by Xcode)</translation>
    </message>
    <message>
        <source>Manual (인증서·프로필 지정)</source>
        <translation>Manual (choose certificate·profile)</translation>
    </message>
</context>
<context>
    <name>IPAToolPaths</name>
    <message>
        <source>%1 찾지 못했습니다 (%2). iOS 빌드와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>%1 not found (%2). Building and signing for iOS need a Mac with Xcode installed.</translation>
    </message>
</context>
<context>
    <name>ImageFit</name>
    <message>
        <source>이미지가 작아 %1 키워야 합니다. 흐려질 수 있어 보고 나서 맞춥니다.</source>
        <translation>The image is small and must be enlarged %1. It may blur, so it&apos;s fitted after you look at it.</translation>
    </message>
    <message>
        <source>이미지를 읽지 못했습니다: %1</source>
        <translation>Couldn&apos;t read the image: %1</translation>
    </message>
    <message>
        <source>%1: 이미지를 맞추지 못했습니다. 다른 파일로 다시 시도하세요.</source>
        <translation>%1: couldn&apos;t fit the image. Try again with another file.</translation>
    </message>
    <message>
        <source>투명 채널을 뗌</source>
        <translation>Removed the alpha channel</translation>
    </message>
    <message>
        <source>PNG 로 바꿈</source>
        <translation>Converted to PNG</translation>
    </message>
    <message>
        <source>다시 저장해 용량을 줄임</source>
        <translation>Saved again to reduce the size</translation>
    </message>
    <message>
        <source>%1 %2 규격(%3)과 비율이 다릅니다.</source>
        <extracomment>%1 is the picture&apos;s size with its particle: &quot;1000×1000 은&quot;.</extracomment>
        <translation>%1 has a different aspect ratio from the %2 spec (%3).</translation>
    </message>
    <message>
        <source>%1 정사각형이어야 합니다 (지금 %2).</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>%1 must be square (now %2).</translation>
    </message>
    <message>
        <source>%1 긴 변이 짧은 변의 %2배까지입니다 (지금 %3).</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;TV 배너는&quot;.</extracomment>
        <translation>%1: the long side may be at most %2 times the short side (now %3).</translation>
    </message>
    <message>
        <source>%1 짧은 변이 %2px 이상이어야 합니다. %3 키우면 흐려질 수 있어 보고 나서 맞춥니다.</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>%1: the short side must be at least %2px. Enlarging %3 may blur it, so it&apos;s fitted after you look at it.</translation>
    </message>
    <message>
        <source>%1: 맞춘 뒤에도 %2 넘습니다. 더 단순한 이미지를 고르세요.</source>
        <extracomment>%2 is the size limit with its particle: &quot;8 MB 를&quot;.</extracomment>
        <translation>%1: still over %2 after fitting. Choose a simpler image.</translation>
    </message>
    <message>
        <source>투명한 부분이 있습니다. %1 투명을 받지 않아 배경색으로 채웁니다.</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>It has transparent areas. %1 can&apos;t be transparent, so they are filled with the background color.</translation>
    </message>
</context>
<context>
    <name>ImageFitBatch</name>
    <message>
        <source>%1: 작업 폴더를 만들지 못했습니다.</source>
        <translation>%1: couldn&apos;t create the work folder.</translation>
    </message>
    <message>
        <source>%1: 파일을 복사하지 못했습니다.</source>
        <translation>%1: couldn&apos;t copy the file.</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>Couldn&apos;t create the work folder: %1</translation>
    </message>
    <message>
        <source>여백 채움</source>
        <translation>Padded</translation>
    </message>
    <message>
        <source>잘라냄</source>
        <translation>Cropped</translation>
    </message>
</context>
<context>
    <name>ImageFitCanvas</name>
    <message>
        <source>끌어서 보일 곳을 옮깁니다</source>
        <translation>Drag to move the visible area</translation>
    </message>
</context>
<context>
    <name>ImageFitSheet</name>
    <message>
        <source>채우기 (잘라내기)</source>
        <translation>Fill (crop)</translation>
    </message>
    <message>
        <source>맞추기 (여백)</source>
        <translation>Fit (pad)</translation>
    </message>
    <message>
        <source>가장자리 색</source>
        <translation>Edge color</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>White</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>직접</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>투명</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source> 키워서 흐려질 수 있습니다. 더 큰 원본이 있으면 그것을 쓰세요.</source>
        <translation type="vanished"> enlargement may blur it. Use a larger original if you have one.</translation>
    </message>
    <message>
        <source>iPhone 화면을 iPad 크기로 맞춘 스크린샷은 심사에서 거절된 사례가 많습니다(가이드라인 2.3.3). iPad 에서 찍은 화면을 쓰는 것이 안전합니다.</source>
        <translation>Screenshots of an iPhone screen fitted to iPad size are often rejected in review (guideline 2.3.3). Screens taken on an iPad are safer.</translation>
    </message>
    <message>
        <source>크기 맞추기</source>
        <translation>Fit size</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>만들 크기</source>
        <translation>Output size</translation>
    </message>
    <message>
        <source>맞추는 방법</source>
        <translation>How to fit</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>배경색</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>색 고르기</source>
        <translation>Choose color</translation>
    </message>
    <message>
        <source>고른 원본은 그대로 두고, 맞춘 사본을 담습니다.</source>
        <translation>The chosen original stays as it is; a fitted copy is added.</translation>
    </message>
    <message>
        <source>남은 %1장도 같은 설정으로</source>
        <translation>Same settings for the other %1</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>창에서 맞출 남은 장을 담지 않습니다 (이미 맞춘 장은 담습니다)</source>
        <translation>Doesn&apos;t add the rest still to be fitted in this window (ones already fitted are added)</translation>
    </message>
    <message>
        <source>이 장 건너뛰기</source>
        <translation>Skip this one</translation>
    </message>
    <message>
        <source>맞춰서 담기</source>
        <translation>Fit and add</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>만들 것</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>배율</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>%1 만듭니다 — 틀 밖은 잘려 나갑니다</source>
        <extracomment>%1 is the size with its particle: &quot;1024×500 으로&quot;.</extracomment>
        <translation>Makes it %1 — the area outside the frame is cut off</translation>
    </message>
    <message>
        <source>%1 키워서 흐려질 수 있습니다. 더 큰 원본이 있으면 그것을 쓰세요.</source>
        <extracomment>%1 is how many times the original grows: &quot;×2.5&quot;.</extracomment>
        <translation>Enlarging %1 may blur it. Use a larger original if you have one.</translation>
    </message>
</context>
<context>
    <name>ImportMenuLabel</name>
    <message>
        <source>다른 언어에서 가져오기</source>
        <translation>Import from another language</translation>
    </message>
</context>
<context>
    <name>InspectionExplanation</name>
    <message>
        <source>Google Play 는 기본 SMS 앱 등 허용된 용도가 아니면 SMS 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 사진 · 동영상을 자주 다루는 앱이 아니면 이 권한 대신 사진 선택 도구(Photo Picker)를 쓰도록 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라로 사진 · 동영상을 찍는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스템 카메라 앱을 인텐트로 부르기만 할 때는 필요 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선언하면 카메라가 필수 기기 기능으로 자동 지정되어 카메라 없는 기기가 설치 대상에서 빠질 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마이크</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마이크로 소리를 녹음하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>음성 통화 · 녹음 · 음성 인식 SDK 가 추가하기도 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정확한 위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS 로 정확한 위치를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 12 부터 사용자가 대략적인 위치만 허용할 수 있어 ACCESS_COARSE_LOCATION 도 함께 선언해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대략적인 위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기지국 · Wi-Fi 로 대략적인 위치를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>도시 단위 정도의 정확도면 충분한 기능에 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드 위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 쓰지 않을 때도 위치를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 10 부터 따로 받아야 하며, Android 11 부터는 설정 화면에서 &apos;항상 허용&apos; 을 직접 골라야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>먼저 포그라운드 위치 권한을 받은 뒤에 요청해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 백그라운드 위치 사용 목적 신고와 심사를 요구합니다. 핵심 기능이 아니면 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 연락처를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 하나만 고르게 할 때는 연락처 선택 인텐트로 권한 없이 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 연락처를 추가 · 수정하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 추가 인텐트를 쓰면 권한 없이 사용자가 직접 저장하게 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>계정 목록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에 등록된 계정 목록을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 8.0 부터는 이 권한만으로 다른 앱의 계정을 볼 수 없고 계정 선택 화면을 써야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 6.0 ~ 7.1 에서는 연락처 권한 그룹에 속한 위험 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 일정을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>일정 추가만 할 때는 캘린더 인텐트로 권한 없이 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 일정을 추가 · 수정 · 삭제하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화 상태 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>통신사 · 통화 중 여부 같은 전화 상태를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 10 부터 IMEI 같은 고유 기기 식별자는 이 권한으로도 읽을 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화번호 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 전화번호를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화번호 인증은 전화번호 힌트 API 로 권한 없이 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화 걸기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자 확인 없이 바로 전화를 거는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다이얼 화면만 열 때(ACTION_DIAL)는 권한이 필요 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>통화 기록 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>통화 기록을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 9 부터 전화 권한과 따로 통화 기록 권한 그룹으로 묶였습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 기본 전화 앱 등 허용된 용도가 아니면 통화 기록 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS 보내기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자 확인 없이 문자 메시지를 보내는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문자 앱을 열어 사용자가 직접 보내게 할 때(ACTION_SENDTO)는 권한이 필요 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>받은 문자 메시지를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증번호 자동 입력은 SMS Retriever · SMS User Consent API 로 권한 없이 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS 수신</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>들어오는 문자 메시지를 받는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증번호 자동 입력은 SMS Retriever API 로 권한 없이 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신체 활동</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>걷기 · 달리기 같은 신체 활동과 걸음 수를 인식하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 10 부터 실행 중에 사용자에게 허용을 받아야 하는 위험 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그 이전 기기에서는 Google Play 서비스의 ACTIVITY_RECOGNITION 권한을 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신체 센서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>심박수 같은 신체 센서 값을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드에서 읽으려면 Android 13 부터 BODY_SENSORS_BACKGROUND 도 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알림 표시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알림을 표시하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 13 (targetSdk 33) 부터 실행 중에 사용자에게 허용을 받아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그 이전 기기에서는 선언하지 않아도 알림이 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>생체 인증</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지문 · 얼굴 같은 생체 인증을 쓰는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AndroidX Biometric 라이브러리(BiometricPrompt)가 추가합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지문 인증 (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 지문 인증 API(FingerprintManager)를 쓰는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 9 부터는 USE_BIOMETRIC 으로 바뀌었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장소 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공유 저장소의 파일을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 13 (targetSdk 33) 부터는 효과가 없고 READ_MEDIA_IMAGES 같은 미디어별 권한을 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장소 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공유 저장소에 파일을 쓰는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 10 부터 범위 지정 저장소가 적용되어 targetSdk 30 이상에서는 거의 효과가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 파일 접근</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 저장소의 모든 파일에 접근하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 설정 화면에서 직접 켜야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일 관리자 · 백업 앱이 아니면 저장소 액세스 프레임워크(SAF)로 충분합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 허용된 용도가 아니면 이 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 사진을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 13 부터 READ_EXTERNAL_STORAGE 대신 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>동영상 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 동영상을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오디오 파일 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기의 음악 · 오디오 파일을 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택한 사진 · 동영상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 고른 사진 · 동영상만 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 14 부터 사용자가 일부만 허용하면 이 권한으로 고른 항목만 보입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인터넷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인터넷에 연결하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>거의 모든 앱이 선언하며 광고 · 분석 라이브러리도 필요로 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네트워크 상태 확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네트워크 연결 여부와 종류(Wi-Fi · 모바일 데이터)를 확인하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 · 분석 · 네트워크 라이브러리가 자동으로 추가하는 경우가 많습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 상태 확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 연결 정보를 확인하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 Wi-Fi 이름(SSID)을 읽으려면 Android 8.1 부터 위치 권한도 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 상태 변경</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 연결을 바꾸는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 10 부터 앱이 Wi-Fi 를 직접 켜고 끌 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>근처 Wi-Fi 기기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>주변 Wi-Fi 기기를 찾고 연결하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 13 부터 이 용도에 위치 권한 대신 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 블루투스 연결 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 12 부터는 BLUETOOTH_CONNECT 로 바뀌었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 관리 (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 블루투스 검색 · 설정 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 12 부터는 BLUETOOTH_SCAN 으로 바뀌었습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 검색</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>주변 블루투스 기기를 검색하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치를 알아내는 데 쓰지 않으면 neverForLocation 을 붙여 위치 권한 없이 쓸 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 연결</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>페어링된 블루투스 기기와 연결하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 12 부터 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 광고</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 블루투스 기기가 이 기기를 찾을 수 있게 신호를 내보내는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC 태그를 읽고 쓰는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC 가 없는 기기에도 설치되게 하려면 android.hardware.nfc 기능을 required=false 로 두세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>절전 모드 방지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>화면이 꺼져도 CPU 가 잠들지 않게 붙잡는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WorkManager · 푸시 라이브러리가 자동으로 추가하는 경우가 많습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>진동</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기를 진동시키는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알림 채널에 정한 진동은 이 권한 없이도 동작합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>부팅 완료 수신</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 부팅이 끝났다는 알림을 받는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알람 · 예약 작업을 부팅 후 다시 등록할 때 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>포그라운드 서비스</source>
        <translation>Foreground services</translation>
    </message>
    <message>
        <source>알림을 띄운 채 계속 실행되는 포그라운드 서비스를 시작하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 14 부터는 서비스 종류별 권한(FOREGROUND_SERVICE_…)도 함께 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 앱 위에 표시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 앱 위에 창을 띄우는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 설정 화면에서 직접 켜야 하는 특별 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>채팅 헤드 · 화면 녹화 도구 같은 기능에 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 설치 요청</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 APK 를 설치하도록 요청하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 &apos;출처를 알 수 없는 앱 설치&apos; 를 이 앱에 허용해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 APK 설치가 앱의 핵심 기능이 아니면 이 권한을 쓸 수 없게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>모든 앱 목록 조회</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에 설치된 모든 앱 목록을 조회하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 11 부터는 필요한 앱만 매니페스트의 &lt;queries&gt; 에 적으면 권한 없이 조회할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정확한 알람 예약</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정해진 시각에 정확히 울리는 알람을 예약하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 14 부터 새로 설치한 앱에는 기본으로 허용되지 않아 사용자가 설정에서 켜야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정확한 시각이 꼭 필요하지 않으면 WorkManager 같은 부정확한 예약으로 충분합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정확한 알람 (자동 허용)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>알람 · 캘린더 앱이 정확한 알람을 예약하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 13 부터 있으며 SCHEDULE_EXACT_ALARM 과 달리 사용자가 끌 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 알람 · 타이머 · 캘린더 앱처럼 정확한 알람이 핵심 기능인 앱만 이 권한을 쓸 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전체 화면 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>잠금 화면에서 전체 화면 알림(전화 수신 · 알람)을 띄우는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 14 부터 통화 · 알람 앱이 아니면 기본으로 허용되지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 통화 · 알람이 핵심 기능인 앱만 이 권한을 쓸 수 있게 하고 Play Console 에서 신고를 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배터리 최적화 제외 요청</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배터리 최적화(잠자기) 대상에서 이 앱을 빼 달라고 요청하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자에게 시스템 확인 창을 띄웁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 배터리 최적화 때문에 핵심 기능이 동작하지 않는 앱에만 이 요청을 허용합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>Advertising ID</translation>
    </message>
    <message>
        <source>Google 광고 ID(GAID) 를 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk 33 이상에서 광고 ID 를 읽으려면 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AdMob · Firebase Analytics 같은 SDK 가 자동으로 추가하기도 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 앱 콘텐츠 › 광고 ID 선언을 이 권한 사용 여부와 맞게 작성해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>푸시 수신 (FCM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Cloud Messaging(FCM) 으로 푸시 메시지를 받는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Messaging 라이브러리가 자동으로 추가합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 결제</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 결제로 인앱 상품 · 구독을 판매하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play Billing 라이브러리가 자동으로 추가합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 라이선스 확인</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 라이선스 확인(LVL)으로 정식 구매 여부를 확인하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>유료 앱의 불법 복제를 막는 데 쓰며, 요즘은 Play Integrity API 로 대신하는 추세입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 경로 (Install Referrer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어에서 앱이 어떤 경로(광고 · 링크)로 설치됐는지 읽는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Referrer 라이브러리 · 광고 분석 SDK 가 자동으로 추가합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>후면 카메라입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAMERA 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라 (아무 방향)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전면 · 후면 중 어떤 카메라든 있으면 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전면 카메라</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전면 카메라입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라 자동 초점</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자동 초점을 지원하는 카메라입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라 플래시</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라 플래시입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기본 터치 입력</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>탭 · 드래그 같은 기본 터치 입력(또는 이를 흉내 내는 입력 장치)입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aapt 가 모든 앱에 기본으로 붙이는 기능이라 거의 모든 기기가 충족합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>터치스크린</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>멀티터치 가능한 터치스크린입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV · 일부 크롬북은 터치스크린이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>세로 화면</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>세로 방향 화면입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>액티비티를 세로 고정(screenOrientation=portrait)하면 자동으로 필수가 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV 처럼 가로 전용 기기는 설치 대상에서 빠질 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가로 화면</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가로 방향 화면입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>액티비티를 가로 고정하면 자동으로 필수가 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>위치를 알아내는 기능입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS 수신기입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCESS_FINE_LOCATION 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네트워크 위치</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기지국 · Wi-Fi 기반 위치입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마이크입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECORD_AUDIO 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화 기능</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>통화 · 문자가 가능한 통신 모듈입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화 · SMS 권한을 선언하면 자동으로 필수가 되어 Wi-Fi 전용 태블릿이 빠질 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 모듈입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 상태 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 모듈입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저전력 블루투스 (BLE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth Low Energy 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC 모듈입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가속도 센서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>가속도 센서입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자이로 센서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자이로스코프입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>걸음 수 센서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>걸음 수 센서입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지문 센서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지문 센서입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB 호스트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에 USB 장치를 연결해 제어하는 기능입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>테스트 전용 APK 라는 표시입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android Studio 의 Run 으로 만든 APK 에 붙습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adb install -t 로만 설치할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>testOnly 앱은 Google Play 에 올릴 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 데이터를 Google 클라우드 백업 · 기기 간 이전으로 복사할 수 있게 하는 설정입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지정하지 않으면 기본값은 true 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 12 부터는 dataExtractionRules 로 클라우드 백업 · 기기 이전 대상을 따로 고를 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adb backup 은 Android 12 부터 debuggable 앱에서만 동작합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그인 토큰 · 암호화 키가 백업되어 다른 기기에 복원되면 오류나 보안 문제가 생길 수 있습니다. 민감한 파일은 백업 규칙에서 빼세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>Cleartext HTTP</translation>
    </message>
    <message>
        <source>암호화하지 않은 http:// 통신을 허용하는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk 28 (Android 9) 이상은 기본으로 차단됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>networkSecurityConfig 가 있으면 그 파일의 도메인별 설정이 우선합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개발 서버 때문에 열어 둔 설정이 운영 빌드에 남지 않았는지 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>평문 통신은 같은 네트워크의 공격자가 내용을 보거나 바꿀 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 10 에서 범위 지정 저장소(scoped storage) 적용을 미루는 설정입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk 29 앱이 Android 10 기기에서만 예전 저장소 방식을 쓰게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk 30 이상이면 Android 11 이상 기기에서 무시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치할 때 네이티브 라이브러리(.so)를 APK 밖으로 풀어 둘지 정하는 설정입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false 이면 .so 를 압축하지 않고 APK 안에 두고 바로 읽어 설치 공간이 줄어듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대신 APK 파일 크기는 커질 수 있습니다 (Play 는 다운로드 시 따로 압축합니다).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false 일 때 .so 는 zip 안에서 페이지 경계(16KB)에 정렬되어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>딥링크 스킴</source>
        <translation>Deep link schemes</translation>
    </message>
    <message>
        <source>다른 앱 · 웹에서 이 앱을 열 수 있는 URL 스킴 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https 는 App Links (웹사이트 소유 확인) 로 이 앱을 바로 열 때 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kakao&lt;앱 키&gt; · naver… 같은 스킴은 소셜 로그인 SDK 가 로그인 결과를 앱으로 돌려받을 때 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>직접 만든 스킴(myapp://)은 다른 앱이 같은 스킴을 등록할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>커스텀 스킴으로 인증 코드 · 토큰을 받으면 가로챌 수 있으니, 받은 값은 앱에서 검증하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>Exported components</translation>
    </message>
    <message>
        <source>다른 앱이 직접 실행 · 호출할 수 있는 액티비티 · 서비스 · 리시버 · 프로바이더입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exported=true 이거나 intent-filter 가 있는 컴포넌트가 해당합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 12 (targetSdk 31) 부터 intent-filter 가 있으면 exported 를 반드시 명시해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한(android:permission)이 걸려 있으면 그 권한을 가진 앱만 부를 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리(카카오 · 네이버 로그인, Firebase 등)가 추가한 컴포넌트도 섞여 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 없이 공개된 컴포넌트는 다른 앱이 보낸 인텐트 값을 검증해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Java · Kotlin 코드를 Android 실행 형식으로 바꾼 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보통 앱 크기에서 큰 비중을 차지합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R8 축소 · 난독화를 켜면 쓰지 않는 코드가 빠져 줄어듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리소스</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>이미지 · 레이아웃 · 문자열 같은 앱 리소스입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shrinkResources 를 켜면 쓰지 않는 리소스가 빠집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>큰 PNG 는 WebP 로 바꾸면 크기가 줄어듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 는 기기 화면 밀도 · 언어에 맞는 리소스만 내려보냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>에셋</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>앱이 원본 그대로 읽는 파일입니다 (글꼴 · JSON · 웹 파일 등).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리소스와 달리 축소 · 기기별 분할 대상이 아닙니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>위 분류에 들지 않는 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리가 넣은 속성 파일 · 라이선스 파일 등이 포함됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매니페스트</source>
        <translation>Manifest</translation>
    </message>
    <message>
        <source>패키지 이름 · 권한 · 화면 · 서비스 선언이 담긴 앱 설명 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>바이너리 XML 로 저장되어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JAR 서명 파일과 라이브러리 버전 정보입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.SF · *.RSA · MANIFEST.MF 는 v1(JAR) 서명입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.version 파일은 AndroidX · Kotlin 라이브러리 버전 기록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kotlin 메타데이터</source>
        <translation>Kotlin metadata</translation>
    </message>
    <message>
        <source>Kotlin 리플렉션 · 표준 라이브러리가 쓰는 메타데이터 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리플렉션을 쓰지 않으면 packaging 설정으로 뺄 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>번들 메타데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 에만 있는 부가 파일입니다 (난독화 매핑 · 네이티브 디버그 심볼 등).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 이 크래시 스택을 풀 때 쓰며, 사용자 기기에는 내려가지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실행 중에 사용자에게 허용을 받아야 하는 위험 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되는 일반 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카메라로 사진 · 동영상을 찍거나 QR 코드를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마이크로 소리를 녹음할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 보관함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 보관함의 사진 · 동영상을 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 14 부터 PHPickerViewController 로 고르게 하면 이 권한 없이 사진을 받을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 저장</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 보관함에 사진 · 동영상을 저장할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장만 할 때는 전체 접근 대신 이 키로 추가 권한만 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미디어 보관함</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Music · 기기의 미디어 보관함에 접근할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>음성 인식</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>음성을 Apple 서버로 보내 글자로 바꿀 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마이크로 녹음하려면 NSMicrophoneUsageDescription 도 함께 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face ID 로 인증할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch ID 기기에서는 문구가 없어도 동작하지만, Face ID 기기에서는 없으면 인증이 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>동작 및 피트니스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>걸음 수 · 이동 같은 동작 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 데이터 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 앱의 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HealthKit entitlement 도 함께 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 데이터 쓰기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 앱에 데이터를 기록할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SensorKit 으로 연구용 센서 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 이 승인한 연구 앱에만 SensorKit entitlement 가 주어집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 (사용 중)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 쓰는 동안 위치를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 14 부터 사용자가 정확한 위치 대신 대략적인 위치만 허용할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 (항상)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 쓰지 않을 때도 위치를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NSLocationWhenInUseUsageDescription 도 함께 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드 위치를 쓰려면 UIBackgroundModes 의 location 도 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드 위치가 꼭 필요한 이유가 드러나지 않으면 App Review 에서 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 (항상 · 구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 10 이하에서 항상 위치를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 11 부터는 NSLocationAlwaysAndWhenInUseUsageDescription 을 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아주 오래된 iOS 에서 위치를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지금 iOS 에서는 쓰이지 않아 지워도 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>연락처를 읽거나 바꿀 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 18 부터 사용자가 일부 연락처만 허용할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 16 이하에서 캘린더에 접근할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 17 부터는 NSCalendarsFullAccessUsageDescription 또는 NSCalendarsWriteOnlyAccessUsageDescription 을 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 (전체 접근)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 일정을 읽고 쓸 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더 (추가만)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>캘린더에 일정을 추가만 할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미리 알림 (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 16 이하에서 미리 알림에 접근할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 17 부터는 NSRemindersFullAccessUsageDescription 을 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미리 알림 (전체 접근)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>미리 알림을 읽고 쓸 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 기기를 찾고 연결할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 13 부터 필요하며, 백그라운드에서 쓰려면 UIBackgroundModes 도 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 12 이하에서 블루투스를 쓸 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추적 허용 (ATT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Tracking Transparency 로 다른 회사 앱 · 웹사이트에 걸친 추적을 허용받을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>허용을 받아야 광고 식별자(IDFA)를 읽을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보에서도 추적 여부를 맞게 선언해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로컬 네트워크</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 네트워크의 기기(프린터 · TV · 개발 서버)를 찾고 연결할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonjour 로 찾는 서비스는 NSBonjourServices 에도 적어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC 태그를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC 태그 읽기 entitlement 도 함께 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeKit 으로 집의 액세서리 데이터에 접근할 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siri 로 앱에 요청을 보낼 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>근처 상호작용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UWB 로 근처 기기와의 거리 · 방향을 잴 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>집중 모드 상태</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자의 집중 모드 상태를 읽을 때 필요한 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 ID 와 번들 ID 를 합친 앱 식별자입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일의 App ID 와 맞아야 설치됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 ID</source>
        <translation>Team ID</translation>
    </message>
    <message>
        <source>앱을 서명한 Apple 개발자 팀의 식별자입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버거가 앱에 붙을 수 있게 허용합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Development 서명에서는 true, 배포 서명에서는 false 가 정상입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 빌드에 true 가 있으면 App Store 업로드가 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>푸시 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>푸시 알림(APNs)을 받을 수 있게 하고 서버 환경을 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>development 는 sandbox, production 은 운영 APNs 서버를 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키체인 공유</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 팀의 앱 · 확장끼리 키체인 항목을 함께 쓰는 그룹입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>그룹 이름 앞에는 팀 ID 가 붙습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>로그인 정보를 앱과 확장이 함께 쓸 때 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 팀의 앱 · 확장끼리 파일 · UserDefaults 를 함께 쓰는 공유 컨테이너입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위젯 · 공유 확장이 앱과 데이터를 주고받을 때 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>웹사이트와 앱을 연결합니다 (유니버설 링크 · 암호 자동 완성 · App Clip).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>applinks: 유니버설 링크 — https 링크를 앱에서 바로 엽니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>webcredentials: 저장된 웹 암호를 앱 로그인에 자동 완성합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>웹사이트의 /.well-known/apple-app-site-association 파일에 앱이 등록되어 있어야 동작합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple ID 로 로그인(Sign in with Apple)을 쓸 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 소셜 로그인을 제공하는 앱은 App Review 지침상 비슷한 개인정보 보호 로그인을 함께 제공해야 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCloud 컨테이너</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CloudKit 으로 데이터를 저장하는 iCloud 컨테이너 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCloud 서비스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 쓰는 iCloud 서비스(CloudKit · iCloud Documents)입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCloud Drive 컨테이너</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCloud Drive 에 문서를 저장하는 컨테이너 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCloud 키-값 저장소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설정 같은 작은 값을 기기 사이에 동기화하는 iCloud 키-값 저장소입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Pay 로 실물 상품 · 서비스 결제를 받는 가맹점 ID 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디지털 상품 판매에 쓰는 인앱 구매(StoreKit)와는 다른 기능입니다. 인앱 구매는 entitlement 가 필요 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강 앱의 데이터를 읽고 쓸 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NSHealthShareUsageDescription · NSHealthUpdateUsageDescription 문구도 함께 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Review 는 건강 데이터를 광고 · 데이터 판매에 쓰지 않는지 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HealthKit 추가 접근</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>임상 기록 같은 추가 건강 데이터에 접근할 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomeKit 액세서리를 제어할 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi 정보 접근</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연결된 Wi-Fi 의 이름(SSID)을 읽을 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 13 부터는 위치 권한도 함께 받아야 값을 읽을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC 태그 읽기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core NFC 로 읽을 수 있는 태그 형식(NDEF · TAG)입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.plist 의 NFCReaderUsageDescription 문구도 함께 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siri · 단축어로 앱 기능을 부를 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>긴급 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>집중 모드 중에도 바로 표시되는 긴급 알림을 보낼 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 설정에서 앱마다 긴급 알림을 끌 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>커뮤니케이션 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메시지 · 통화 알림에 보낸 사람의 사진을 표시할 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Attest 로 요청이 정품 앱에서 왔는지 서버가 확인할 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 베타 리포트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestFlight 배포용 서명에 붙는 항목입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 배포 프로파일로 서명하면 자동으로 들어갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Clip 연결</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱과 함께 배포되는 App Clip 의 식별자입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VPN · 콘텐츠 필터 · DNS 프록시 같은 네트워크 확장을 만들 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 직접 VPN 연결을 설정할 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>데이터 보호</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 파일의 기본 암호화 수준입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NSFileProtectionComplete 이면 기기가 잠긴 동안 파일을 읽을 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Center 리더보드 · 업적을 쓸 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet 에 패스(탑승권 · 쿠폰 · 티켓)를 추가할 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeatherKit 으로 날씨 데이터를 받을 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스크린 타임 API 로 자녀 보호 기능을 만들 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포하려면 Apple 에 따로 신청해 승인받아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메모리 한도 증가</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>지원하는 기기에서 앱이 더 많은 메모리를 쓸 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>암호 자동 완성 제공</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 앱의 로그인 화면에 저장된 암호를 채워 주는 암호 관리자 역할을 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처 메모</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>연락처의 메모 항목까지 읽을 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 에 따로 신청해 승인받아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>무전기 방식 음성 통신(Push to Talk) 기능을 쓸 수 있게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오디오 · AirPlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 소리를 재생 · 녹음합니다 (음악 · 팟캐스트 · 통화).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위치 업데이트</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 계속 위치를 받습니다 (내비게이션 · 운동 기록).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인터넷 전화 앱이 백그라운드에서 통화를 받습니다. 지금은 PushKit · CallKit 과 함께 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드 가져오기</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스템이 정한 시점에 앱을 잠깐 깨워 새 데이터를 받게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>원격 알림</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>푸시 알림(content-available)을 받아 백그라운드에서 데이터를 준비합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드 처리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BGProcessingTask 로 충전 중 등 여유 있을 때 긴 작업을 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 LE 연결</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드에서 블루투스 LE 기기와 통신합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>블루투스 LE 액세서리 역할</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드에서 이 기기가 블루투스 LE 신호를 내보냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외부 액세서리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MFi 외부 액세서리와 백그라운드에서 통신합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드에서 근처 기기와의 거리 측정을 이어갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>백그라운드에서 무전기 방식 음성 통신을 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newsstand (구형)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 Newsstand 잡지 앱용이며 지금은 쓰이지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>이메일 주소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>실제 주소</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타 연락처 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>건강</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>피트니스</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>결제 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신용 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타 금융 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>민감한 정보</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이메일 또는 문자 메시지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사진 또는 동영상</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오디오 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>게임 플레이 콘텐츠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고객 지원</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타 사용자 콘텐츠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>방문 기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>검색 기록</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>구입 내역</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제품 상호작용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타 사용 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>충돌 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>성능 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타 진단 데이터</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>환경 스캔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>손</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>머리</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기타 데이터 유형</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>파일 타임스탬프</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스템 부팅 시간</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디스크 공간</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>활성 키보드</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>홈 화면 아이콘 아래에 보이는 이름입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CFBundleDisplayName 이 없으면 CFBundleName 을 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 앱 이름은 App Store Connect 에서 따로 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InfoPlist.strings 로 언어마다 다르게 보일 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 구분하는 고유 식별자입니다 (예: com.company.app).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 PRODUCT_BUNDLE_IDENTIFIER 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에 등록한 앱의 번들 ID 와 같아야 업로드됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출시한 뒤에는 바꿀 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자에게 보이는 마케팅 버전입니다 (예: 1.2.0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 MARKETING_VERSION 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 에 새 버전을 낼 때마다 이전 버전보다 커야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 버전 안에서 빌드를 구분하는 번호입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 CURRENT_PROJECT_VERSION 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 버전으로 App Store Connect 에 다시 올리려면 빌드 번호를 올려야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱을 설치할 수 있는 가장 낮은 iOS 버전입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 iOS Deployment Target 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이보다 낮은 iOS 기기는 App Store 에서 앱을 받을 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 지원하는 기기 종류입니다 (1 = iPhone, 2 = iPad).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 TARGETED_DEVICE_FAMILY 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone 전용 앱도 iPad 에서 호환 모드로 실행될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출시 후 지원 기기를 빼는 업데이트는 App Store Connect 에서 막힐 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>실행 파일에 들어 있는 CPU 아키텍처입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 기기용 앱은 arm64 가 정상입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시뮬레이터용 x86_64 조각이 섞여 있으면 App Store 업로드가 거절됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱을 빌드한 Xcode 버전과 iOS SDK 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.plist 의 DTXcode · DTSDKName 값에서 읽습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 는 정해진 날짜부터 최신 Xcode · SDK 로 만든 빌드만 받습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들 안에 함께 들어간 동적 프레임워크 · dylib 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>정적 라이브러리는 실행 파일에 합쳐져 여기에 보이지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>많을수록 앱 시작이 느려지고 크기가 커집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>위젯 · 알림 서비스 · 공유 확장처럼 앱과 함께 배포되는 확장입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확장마다 번들 ID 와 프로비저닝 프로파일이 따로 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>확장의 번들 ID 는 앱의 번들 ID 로 시작해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들과 안의 모든 코드가 서명 이후 바뀌지 않았는지 확인한 결과입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 뒤에 파일을 고치거나 추가하면 검증이 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>안에 든 프레임워크 · 확장도 각각 서명되어 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「확인 불가」는 검증에 실패했다는 뜻이 아닙니다. codesign 은 macOS 에만 있어 Mac 이 아닌 컴퓨터에서는 확인할 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 검증에 실패한 앱은 기기에 설치되지 않고 App Store 업로드도 거절됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 서명한 인증서 이름입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Development 는 개발용, Apple Distribution (또는 iPhone Distribution) 은 배포용 인증서입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키체인에 인증서와 개인 키가 함께 있어야 이 ID 로 서명할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 개발자 계정(팀)을 나타내는 10자리 식별자입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트의 Membership 에서 확인할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서 · 프로파일 · App ID 가 모두 같은 팀이어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>코드 주입 · 메모리 변조를 막는 런타임 보호 옵션입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS 앱의 공증(notarization)에 필요한 옵션입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS 앱은 시스템이 보호하므로 꺼져 있어도 괜찮습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명된 실행 파일의 코드 디렉터리 해시입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명된 코드가 조금이라도 바뀌면 값이 달라집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>두 빌드가 같은지 비교할 때 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>어떤 인증서로 서명한 앱을 어떤 기기에 설치할 수 있는지 Apple 이 허가한 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들 안의 embedded.mobileprovision 에 들어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>팀 · App ID · 인증서 · entitlements 와, Development · Ad Hoc 이면 기기 목록을 담습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트나 Xcode 자동 서명이 만듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일마다 붙는 고유 번호입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 이름의 프로파일을 다시 만들면 UUID 가 바뀝니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac 에 설치된 프로파일 파일을 이 UUID 로 찾을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로파일로 할 수 있는 배포 방식입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Development: 등록된 기기에서 개발 · 디버깅용.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad Hoc: 등록된 기기(UDID)에 직접 배포 · OTA 설치용.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enterprise (In-House): 기업 계정에서 사내 기기 전체에 배포용.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store: App Store Connect · TestFlight 업로드용 (기기에 직접 설치 불가).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export 방식과 프로파일 종류가 맞지 않으면 내보내기 · 설치 · 업로드가 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 더 이상 유효하지 않게 되는 날짜입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료되면 이 프로파일로 서명한 Development · Ad Hoc · Enterprise 앱이 기기에서 실행되지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>만료 전에 프로파일을 다시 만들어 새로 서명해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 로 배포된 앱은 프로파일 만료와 상관없이 계속 실행됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로파일로 설치할 수 있게 등록된 기기 수입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Development · Ad Hoc 프로파일은 여기에 등록된 기기(UDID)에만 설치됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 기기를 추가하면 프로파일을 다시 만들고 앱을 다시 서명해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enterprise · App Store 프로파일에는 기기 목록이 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로파일이 허가한 앱 식별자입니다 (팀 ID.번들 ID).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱의 번들 ID 가 이 App ID 에 맞아야 설치됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>와일드카드(*) App ID 는 여러 앱에 쓸 수 있지만 푸시 같은 기능은 쓸 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버거(Xcode)가 앱 프로세스에 붙을 수 있게 허용하는 entitlement 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Development 프로파일로 서명하면 자동으로 true 가 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포용 빌드에 true 가 들어가면 App Store 업로드가 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>푸시 알림(APNs)이 어느 서버 환경을 쓰는지 나타냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>development 는 APNs sandbox 서버, production 은 운영 서버를 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포 프로파일로 서명하면 production 이 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>배포용 빌드가 development 이면 실제 사용자 기기에 푸시 알림이 가지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 쓰도록 허가받은 시스템 기능 목록입니다 (푸시 · App Group · Associated Domains 등).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>코드 서명에 들어 있으며, 프로비저닝 프로파일이 허가한 항목만 쓸 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 Signing &amp; Capabilities 에서 켠 기능이 들어갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entitlements 카드에서 항목마다 설명을 볼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 수집하는 데이터 · 추적 여부 · 필수 사유 API 사용 이유를 선언한 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들 최상위의 PrivacyInfo.xcprivacy 파일입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 는 앱과 SDK 의 매니페스트를 모아 개인정보 보고서를 만듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들 최상위에 PrivacyInfo.xcprivacy 가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserDefaults · 파일 타임스탬프 같은 필수 사유 API 를 쓰면 사용 이유를 선언해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프레임워크 안에만 매니페스트가 있는 경우도 이 경고가 뜰 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수 사유 API 를 쓰는데 선언이 없으면 App Store 제출 시 거절 메일을 받을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>런처(홈 화면)에 보이는 앱 이름입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매니페스트 application 의 android:label 에서 읽습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strings.xml 로 언어마다 다르게 보일 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어의 앱 이름은 Play Console 에서 따로 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>Package name</translation>
    </message>
    <message>
        <source>build.gradle 의 applicationId 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 한 번 올린 뒤에는 바꿀 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>같은 패키지 이름의 앱은 같은 서명 키로만 업데이트됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자에게 보이는 버전 문자열입니다 (예: 1.2.0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build.gradle 의 versionName 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 · 업데이트 판단에는 쓰이지 않고 화면 표시용입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업데이트 순서를 판단하는 정수 버전입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에 올릴 때마다 이전 빌드보다 커야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>기기에 설치된 것보다 작은 versionCode 는 설치(다운그레이드)되지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>최댓값은 2100000000 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱을 설치할 수 있는 가장 낮은 Android API 레벨입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build.gradle 의 minSdk 에서 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이보다 낮은 Android 기기는 Google Play 에서 설치 대상에서 빠집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리가 요구하는 minSdk 보다 낮으면 빌드가 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 어느 Android 버전의 동작 방식에 맞춰 만들어졌는지 나타냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>높을수록 새 Android 버전의 보안 · 개인정보 제한이 앱에 적용됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 신규 앱 · 업데이트에 최근 API 레벨 이상의 targetSdk 를 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱을 컴파일할 때 쓴 Android SDK 버전입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빌드에만 쓰이며 어느 기기에 설치되는지와는 관계없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>새 라이브러리는 더 높은 compileSdk 를 요구하기도 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브 라이브러리(.so)가 들어 있는 CPU 종류입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arm64-v8a: 대부분의 최신 Android 폰 (64비트 ARM).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>armeabi-v7a: 오래된 32비트 ARM 기기.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x86 · x86_64: 에뮬레이터 · 일부 크롬북.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없으면 Java · Kotlin 코드만 있는 앱이라 모든 기기에서 실행됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 네이티브 코드가 있는 앱에 64비트(arm64-v8a) 라이브러리를 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Java · Kotlin 코드를 Android 실행 형식으로 바꾼 파일 수입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메서드가 65,536개를 넘으면 classes2.dex … 로 나뉩니다 (멀티덱스).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R8 축소를 켜면 쓰지 않는 코드가 빠져 줄어듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리소스에 번역이 들어 있는 언어 수입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AndroidX · Google Play 서비스 같은 라이브러리의 번역까지 합쳐져 실제보다 많게 나올 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build.gradle 의 localeFilters (resourceConfigurations) 로 필요한 언어만 남길 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>홈 화면 아이콘을 눌렀을 때 처음 열리는 화면입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intent-filter 에 MAIN 액션과 LAUNCHER 카테고리가 있는 액티비티입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없으면 홈 화면에 아이콘이 생기지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 서명이 올바르고 서명 이후 파일이 바뀌지 않았는지 확인한 결과입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 스킴마다 서명과 파일 무결성을 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명한 뒤에 zipalign 을 하거나 파일을 고치면 검증이 실패합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 검증에 실패한 APK 는 기기에 설치되지 않고 Google Play 에 올릴 수도 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 에 들어 있는 서명 방식입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v1 (JAR 서명): Android 7.0 미만 기기에서 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v2: Android 7.0+ · 파일 전체를 서명해 더 빠르고 안전합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v3: Android 9+ · 서명 키 교체(키 순환) 정보를 담습니다. v3.1 은 Android 13+ 에서 교체된 키를 쓰게 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v4: Android 11+ · 증분 설치(adb install --incremental)용 .idsig 파일로 따로 만듭니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minSdk 가 24 미만인데 v1 서명이 없으면 오래된 기기에 설치되지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB (또는 APK v1) 에 들어 있는 JAR 방식 서명 상태입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 는 JAR 방식으로만 서명되며, Google Play 가 받은 뒤 기기용 APK 를 다시 서명합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>META-INF 의 *.SF · *.RSA (또는 *.EC) · MANIFEST.MF 로 이루어집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명되지 않았거나 서명이 손상된 AAB 는 Play Console 에 업로드할 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JDK 의 jarsigner 로 JAR 서명을 다시 확인한 결과입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 이후 파일이 바뀌지 않았는지 한 번 더 확인합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서의 소유자 정보입니다 (CN=이름, O=조직 …).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키스토어를 만들 때 입력한 이름 · 조직 · 국가가 들어 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CN=Android Debug 이면 Android Studio 가 만든 디버그 키입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명에 쓴 키가 디버그 키인지, 알고리즘과 길이는 무엇인지 나타냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그 키는 Android Studio 가 PC 마다 자동으로 만든 키입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSA 2048비트 이상이 일반적입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그 키로 서명한 앱은 Google Play 에 올릴 수 없습니다. 릴리스 키스토어로 다시 서명하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서의 유효 기간 끝 날짜입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 는 설치할 때 인증서 만료일을 확인하지 않지만, 같은 키로 계속 업데이트해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 업로드 키 · 앱 서명 키가 2033년 10월 22일 이후까지 유효해야 한다고 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키스토어를 만들 때 유효 기간을 25년 이상으로 두는 것이 일반적입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버거 연결과 run-as 로 앱 내부 데이터 접근을 허용하는 설정입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debug 빌드 타입은 자동으로 켜집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>릴리스 빌드에는 없어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debuggable 앱은 Google Play 에 올릴 수 없고, 기기에서 앱 데이터가 쉽게 드러납니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>testOnly 앱은 Google Play 에 올릴 수 없습니다. Build › Generate Signed Bundle/APK 로 다시 만드세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R8 · ProGuard 로 바꾼 클래스 · 메서드 이름을 원래 이름으로 되돌리는 매핑 파일이 AAB 에 들어 있는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>들어 있으면 Play Console 이 크래시 · ANR 스택을 원래 이름으로 보여 줍니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없으면 Play Console › App Bundle 탐색기에서 mapping.txt 를 직접 올릴 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>난독화를 쓰지 않는 앱이면 없어도 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브(.so) 크래시 스택을 함수 이름으로 풀기 위한 심볼 파일이 들어 있는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build.gradle 의 ndk.debugSymbolLevel (SYMBOL_TABLE · FULL) 을 설정하면 AAB 에 들어갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>들어 있으면 Play Console 이 네이티브 크래시 스택을 함수 이름으로 보여 줍니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>네이티브 코드가 없는 앱이면 없어도 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 에 들어 있는 이름은 홈 화면 아이콘 아래에 보이는 이름입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 에 보이는 앱 이름은 App Store Connect 에서 따로 정하며 30자까지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서 · 프로파일에 들어 있는 팀(개발자 계정) 이름입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 제품 페이지에 개발자 이름으로 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인 계정은 본인 이름, 조직 계정은 등록한 법인 이름이 보입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 IPA 파일의 크기입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 는 앱 시닝(App Thinning)으로 기기에 맞는 리소스 · 아키텍처만 내려보내 실제 다운로드는 더 작습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제품 페이지의 크기는 기기마다 다르게 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect › TestFlight 빌드의 &apos;App Store 파일 크기&apos; 에서 기기별 크기를 볼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA 를 풀었을 때 앱 번들(.app) 전체 크기입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 시닝 때문에 기기에서 실제로 차지하는 공간은 이보다 작을 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 실행 중에 만드는 데이터 · 캐시는 들어가지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱의 분류입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 의 카테고리는 App Store Connect 의 앱 정보에서 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode 의 App Category 설정이 이 값이 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 제품 페이지 &apos;호환성&apos; 에 표시될 기기 · 최소 OS 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UIDeviceFamily 와 MinimumOSVersion 으로 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Silicon Mac · Vision Pro 에서 iPad 앱을 쓸 수 있는지는 App Store Connect 에서 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 번들에 들어 있는 현지화 언어 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 &apos;언어&apos; 는 앱 번들의 .lproj 폴더를 기준으로 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base.lproj 는 언어가 아니라 기본 리소스라 목록에서 뺍니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서드파티 SDK 의 번역 폴더가 섞여 실제보다 많게 표시될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.plist 에 적힌 저작권 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 저작권은 App Store Connect 의 &apos;저작권&apos; 항목에서 따로 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 앱을 설치하려면 기기에 반드시 있어야 하는 기능입니다 (예: arm64, nfc, arkit).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>해당 기능이 없는 기기는 App Store 에서 앱을 받을 수 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대부분의 앱은 arm64 정도만 있으면 충분합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이미 출시한 앱의 업데이트에서 항목을 추가하면 기존 사용자 기기가 업데이트 대상에서 빠질 수 있어 App Store Connect 에서 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프라이버시 매니페스트에서 앱이 사용자를 &apos;추적&apos; 한다고 선언했는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예이면 App Tracking Transparency 허용을 받은 뒤에만 추적해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보 &apos;추적&apos; 답변과 맞아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추적에 쓰는 인터넷 도메인 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 추적을 허용하지 않으면 iOS 가 이 도메인으로 가는 연결을 막습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>추적에 쓰지 않는 도메인은 넣지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱과 포함된 SDK 의 프라이버시 매니페스트에 선언된 수집 데이터 유형입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 &apos;앱 개인정보 보호&apos; 는 App Store Connect 에서 답한 내용으로 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK 가 수집하는 데이터도 App Store Connect 에 함께 신고해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용 이유를 반드시 선언해야 하는 API(Required Reason API) 사용 선언입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserDefaults · 파일 타임스탬프 · 시스템 부팅 시간 · 디스크 공간 · 활성 키보드 API 가 해당합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple 이 정한 사유 코드 중 실제 사용 목적에 맞는 것을 골라야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>해당 API 를 쓰는데 사유 선언이 없으면 App Store 제출 시 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Tracking Transparency 로 &apos;앱이 다른 회사의 앱 및 웹사이트에 걸친 활동을 추적하도록 허용&apos; 을 묻는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 허용하지 않으면 광고 식별자(IDFA)가 0 으로 채워집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보에서 추적 여부를 맞게 답해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK · AAB 에 들어 있는 이름은 런처(홈 화면)에 보이는 앱 이름입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어에 보이는 앱 이름은 Play Console 의 기본 스토어 등록정보에서 따로 정하며 30자까지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서에 들어 있는 소유자(조직 · 이름) 정보입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어의 개발자 이름은 Play Console 의 개발자 계정 설정에서 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서의 이름은 사용자에게 보이지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 파일의 크기 또는 기기별 예상 다운로드 크기입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 는 파일 크기가 거의 그대로 다운로드 크기입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAB 는 Google Play 가 기기에 맞는 분할 APK 만 내려보내 파일 크기보다 작습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › App Bundle 탐색기에서 기기별 다운로드 크기를 볼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어 앱 정보에 &apos;필요한 Android 버전&apos; 으로 표시되는 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minSdk 의 API 레벨을 Android 버전 이름으로 바꾼 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이보다 낮은 기기에서는 Play 스토어에 앱이 보이지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매니페스트에 선언된 권한 수입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어 앱 정보의 &apos;앱 권한&apos; 에 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리가 선언한 권한도 병합되어 함께 들어갑니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 결제 라이브러리 권한이 있는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play Billing 라이브러리를 넣으면 자동으로 추가됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어에 &apos;인앱 구매 포함&apos; 으로 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 ID(GAID) 를 읽는 권한이 있는지입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>targetSdk 33 이상에서 광고 ID 를 읽으려면 이 권한이 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>광고 · 분석 SDK (AdMob · Firebase Analytics 등) 가 자동으로 추가하기도 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>리소스에 번역이 들어 있는 언어 목록입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 스토어의 번역된 스토어 등록정보 언어와는 따로입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리의 번역까지 합쳐져 실제보다 많게 보일 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수 기기 기능 · ABI · 화면 설정으로 정해지는 설치 대상 기기입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console › 기기 카탈로그에서 설치할 수 있는 기기 목록을 볼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uses-feature 를 required=false 로 두면 더 많은 기기에 설치됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>포그라운드 서비스 · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>특정 종류(%1)의 포그라운드 서비스를 실행하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 14 (targetSdk 34) 부터 포그라운드 서비스마다 종류를 선언하고 종류별 권한을 받아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 시 자동으로 허용되지만, 종류에 따라 위치 · 카메라 같은 실행 중 권한도 함께 필요합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 포그라운드 서비스 사용 목적을 Play Console 에서 신고하도록 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱 내부 리시버 보호 권한</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AndroidX Core 라이브러리가 자동으로 추가하는 앱 전용 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>코드로 등록한 브로드캐스트 리시버를 다른 앱이 부르지 못하게 막는 데 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자에게 보이지 않고 신경 쓸 필요가 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>런처 아이콘 배지</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>제조사 런처(홈 화면)의 앱 아이콘에 읽지 않은 개수 숫자를 표시하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShortcutBadger 같은 배지 라이브러리가 제조사별 권한을 한꺼번에 추가합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치 시 자동으로 허용되며 사용자에게 묻지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 8.0 부터는 알림 채널의 기본 배지(점)로 대신할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 정책상 사용 목적 신고가 필요할 수 있는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Console 의 권한 선언 양식 · 데이터 보안 섹션에 사용 목적을 적어야 할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>핵심 기능에 꼭 필요한 경우가 아니면 빼는 것이 좋습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신고 없이 올리거나 목적이 정책에 맞지 않으면 업데이트가 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인정보 · 기기 기능에 접근하는 위험 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android 6.0 이상에서는 앱이 실행 중에 사용자에게 허용을 받아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자가 거부해도 앱이 동작하도록 만들어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개인정보 위험이 낮은 일반 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되고 사용자에게 묻지 않습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>라이브러리가 선언한 권한이 병합되어 들어왔을 수도 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이나 포함된 라이브러리가 직접 정의한 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보통 앱 사이 통신 · SDK 내부 기능을 보호하는 데 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보호 수준은 이 권한을 정의한 쪽(&lt;permission&gt; 선언)이 정합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한 이름의 앞부분(패키지)을 보면 어느 라이브러리가 추가했는지 짐작할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 사용하는 기기 하드웨어 · 소프트웨어 기능입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수 기능이라 이 기능이 없는 기기는 Google Play 에서 설치 대상에서 빠집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>선택 기능이라 없는 기기에도 설치됩니다. 앱이 기능 유무를 확인하고 동작해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「(자동)」 은 매니페스트에 직접 선언하지 않았지만 권한 · 설정 때문에 자동으로 필수가 되었다는 뜻입니다 · 이유: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>필수로 두지 않으려면 &lt;uses-feature android:name=&quot;%1&quot; android:required=&quot;false&quot; /&gt; 를 선언하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>화면 하나를 나타내는 컴포넌트입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 이 화면을 직접 열 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>딥링크 · 로그인 콜백 화면이 대표적입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 액티비티를 가리키는 별칭입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>런처 아이콘 바꾸기 · 예전 이름 호환에 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개 여부는 별칭마다 따로 정해집니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>화면 없이 백그라운드에서 동작하는 컴포넌트입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 바인드 · 시작할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스템 바인드 권한(BIND_…)이 걸린 서비스는 시스템만 부를 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스템 · 다른 앱이 보내는 브로드캐스트를 받는 컴포넌트입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 임의의 브로드캐스트를 보낼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>권한이 걸려 있으면 그 권한을 가진 쪽만 보낼 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다른 앱과 데이터 · 파일을 주고받는 컴포넌트입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileProvider 처럼 grantUriPermissions 로 필요한 파일만 잠깐 공유하는 것이 안전합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>공개된 프로바이더는 읽기 · 쓰기 권한을 반드시 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arm64-v8a: 대부분의 최신 Android 폰 (64비트 ARM) 용입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>armeabi-v7a: 오래된 32비트 ARM 기기용입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x86: 32비트 에뮬레이터 · 일부 오래된 인텔 기기용입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x86_64: 64비트 에뮬레이터 · 일부 크롬북용입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABI 는 네이티브 코드가 동작하는 CPU 종류입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C · C++ 로 만든 네이티브 라이브러리(.so) 입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APK 에는 모든 ABI 가 들어가지만, AAB 로 올리면 Play 가 기기에 맞는 ABI 만 내려보냅니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>에뮬레이터용 x86 · x86_64 는 실제 폰 사용자에게는 필요 없습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play 앱 서명을 쓰면 사용자가 받는 앱은 Google 의 앱 서명 키로 서명되므로, Play Console › 앱 무결성의 &apos;앱 서명 키 인증서&apos; 지문도 함께 등록해야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 지문</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서를 SHA-256 으로 해시한 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Links 의 assetlinks.json · Firebase · Google 로그인에 등록합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>인증서가 같으면 항상 같은 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-1 지문</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서를 SHA-1 로 해시한 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase · Google API 콘솔의 Android OAuth 클라이언트에 등록합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MD5 지문</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>서명 인증서를 MD5 로 해시한 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예전 API 콘솔 · 일부 오래된 SDK 에서만 씁니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보안상 약한 해시라 새로 등록할 곳에는 SHA-256 을 쓰세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>키 해시</source>
        <translation>Key hash</translation>
    </message>
    <message>
        <source>인증서 SHA-1 값을 Base64 로 바꾼 값입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카카오 · 페이스북 SDK 의 앱 설정에 등록합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>디버그 키 · 릴리스 키 · Play 앱 서명 키 해시를 모두 등록해야 각 빌드에서 로그인이 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>16KB page size</translation>
    </message>
    <message>
        <source>Android 15 부터 메모리 페이지가 4KB 가 아니라 16KB 인 기기가 나오며, 네이티브 라이브러리(.so)가 이에 맞게 정렬되어 있어야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELF 정렬: .so 의 LOAD 세그먼트 정렬이 16KB 이상이어야 합니다. 4KB 로 빌드된 .so 는 16KB 기기에서 로드되지 않아 앱이 종료됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zip 정렬: 압축하지 않고 저장한 .so 는 APK 안에서 16KB 경계에 놓여야 합니다 (zipalign -P 16).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDK r28 이상은 기본으로 16KB 정렬로 빌드하고, AGP 8.5.1 이상은 zip 정렬을 맞춰 줍니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64비트(arm64-v8a · x86_64) 라이브러리만 검사합니다. 서드파티 SDK 의 .so 는 새 버전으로 올려야 해결됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 는 Android 15 (targetSdk 35) 이상을 대상으로 하는 신규 앱 · 업데이트에 16KB 페이지 크기 지원을 요구합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>사용자에게 권한을 물을 때 이 문구가 시스템 팝업에 표시됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>해당 기능을 쓰는데 키가 없으면 앱이 그 순간 강제 종료됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>문구가 비었거나 사용 목적이 모호하면 App Review 에서 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 개인정보 · 기기 기능에 접근할 때 사용자에게 보여 줄 사용 목적 문구입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CarPlay 화면에 앱을 표시하는 권한입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오디오 · 내비게이션 · 충전 · 주차 같은 앱 종류별로 Apple 에 신청해 승인받아야 합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 쓰도록 허가받은 시스템 기능(capability)입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 같은 항목을 허가해야 설치 · 업로드됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 계속 실행되도록 선언한 모드입니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.plist 의 UIBackgroundModes 에 선언됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Review 는 선언한 백그라운드 모드를 실제로 쓰는지 확인하며, 쓰지 않는 모드가 있으면 거절될 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InspectionExplanationView</name>
    <message>
        <source>이 산출물</source>
        <translation>This artifact</translation>
    </message>
</context>
<context>
    <name>InspectionGroup</name>
    <message>
        <source>프로파일</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>App</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>Signing</translation>
    </message>
    <message>
        <source>개인정보 · 추적</source>
        <translation>Privacy · tracking</translation>
    </message>
    <message>
        <source>구성</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>빌드 보안 설정</source>
        <translation>Build security settings</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>iOS %1 이상</source>
        <translation>iOS %1 or later</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="vanished">Languages %1</translation>
    </message>
    <message>
        <source>%1 이상</source>
        <translation>%1 or later</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1 or later</translation>
    </message>
    <message>
        <source>스킴 %1</source>
        <translation>Scheme %1</translation>
    </message>
    <message>
        <source>디버그</source>
        <translation type="vanished">Debug</translation>
    </message>
    <message>
        <source>디버그 키</source>
        <translation>Debug key</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Expires %1</translation>
    </message>
    <message>
        <source>권한 요청 %1</source>
        <translation>Permission requests %1</translation>
    </message>
    <message>
        <source>추적 예</source>
        <translation>Tracking yes</translation>
    </message>
    <message>
        <source>추적 아니오</source>
        <translation>Tracking no</translation>
    </message>
    <message>
        <source>수집 데이터 %1종</source>
        <translation type="vanished">Collected data types %1</translation>
    </message>
    <message>
        <source>권한 %1</source>
        <translation>Permissions %1</translation>
    </message>
    <message>
        <source>외부 공개 %1</source>
        <translation>Exported %1</translation>
    </message>
    <message>
        <source>프레임워크 %1</source>
        <translation>Frameworks %1</translation>
    </message>
    <message>
        <source>앱 확장 %1</source>
        <translation>App extensions %1</translation>
    </message>
    <message>
        <source>지원</source>
        <translation type="vanished">Supported</translation>
    </message>
    <message>
        <source>16KB 지원</source>
        <translation>16KB supported</translation>
    </message>
    <message>
        <source>16KB %1</source>
        <translation>16KB %1</translation>
    </message>
    <message>
        <source>앱 · 스토어</source>
        <translation>App · store</translation>
    </message>
    <message>
        <source>서명 · 프로파일</source>
        <translation>Signing · profile</translation>
    </message>
    <message>
        <source>권한 · 보안</source>
        <translation>Permissions · security</translation>
    </message>
    <message>
        <source>권한 · 개인정보</source>
        <translation>Permissions · privacy</translation>
    </message>
    <message>
        <source>빌드 · 구성</source>
        <translation>Build · contents</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Other</translation>
    </message>
    <message numerus="yes">
        <source>언어 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>수집 데이터 %n종</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InspectionGroupsLayout</name>
    <message>
        <source>밑줄 친 항목 이름을 누르면 자세한 설명이 나옵니다.</source>
        <translation>Click an underlined item name for a detailed explanation.</translation>
    </message>
</context>
<context>
    <name>IsoDate</name>
    <message>
        <source>ISO 8601 날짜가 아닙니다: </source>
        <translation>Not an ISO 8601 date: </translation>
    </message>
</context>
<context>
    <name>JVMHint</name>
    <message>
        <source>컴파일 target %1</source>
        <translation>Compile target %1</translation>
    </message>
</context>
<context>
    <name>JobBuildRunner</name>
    <message>
        <source>Archive 진행 중…</source>
        <translation>Archiving…</translation>
    </message>
    <message>
        <source>── IPA 빌드 시작 %1 ──</source>
        <translation>── IPA build started %1 ──</translation>
    </message>
    <message>
        <source>스킴: %1 · 구성: %2 · %3</source>
        <translation>Scheme: %1 · configuration: %2 · %3</translation>
    </message>
    <message>
        <source>서명: %1</source>
        <translation>Signing: %1</translation>
    </message>
    <message>
        <source>IPA 빌드 시작 · %1</source>
        <translation>IPA build started · %1</translation>
    </message>
    <message>
        <source>Archive 준비 중…</source>
        <translation>Preparing the archive…</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>An artifact file name can&apos;t contain folder separators or &apos;..&apos;: %1</translation>
    </message>
    <message>
        <source>프로젝트 폴더가 비었거나 절대 경로가 아니라 빌드 폴더를 만들 수 없습니다: %1</source>
        <translation>The project folder is empty or not an absolute path, so the build folder can&apos;t be made: %1</translation>
    </message>
    <message>
        <source>Export 선택: %1 → %2</source>
        <translation>Export choice: %1 → %2</translation>
    </message>
    <message>
        <source>이 컴퓨터에서는 iOS 빌드 도구를 쓸 수 없습니다</source>
        <translation>iOS build tools aren&apos;t available on this computer</translation>
    </message>
    <message>
        <source>Gradle 빌드 준비 중…</source>
        <translation>Preparing the Gradle build…</translation>
    </message>
    <message>
        <source>── %1 빌드 시작 %2 ──</source>
        <translation>── %1 build started %2 ──</translation>
    </message>
    <message>
        <source>모듈: %1 · 변형: %2 · %3</source>
        <translation>Module: %1 · variant: %2 · %3</translation>
    </message>
    <message>
        <source>서명: 프로젝트 signingConfigs 사용</source>
        <translation>Signing: project signingConfigs</translation>
    </message>
    <message>
        <source>%1 빌드 시작 · %2</source>
        <translation>%1 build started · %2</translation>
    </message>
    <message>
        <source>Gradle 준비 중…</source>
        <translation>Preparing Gradle…</translation>
    </message>
    <message>
        <source>Android 빌드 엔진을 쓸 수 없습니다</source>
        <translation>The Android build engine isn&apos;t available</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>── 실패 %1 ──</source>
        <translation>── Failed %1 ──</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>⏹ 사용자가 빌드를 취소했습니다.</source>
        <translation>⏹ You canceled the build.</translation>
    </message>
    <message>
        <source>작업 종류와 빌드 결과가 맞지 않습니다</source>
        <translation>The job type doesn&apos;t match the build result</translation>
    </message>
    <message>
        <source>✅ %1 생성: %2</source>
        <translation>✅ %1 built: %2</translation>
    </message>
    <message>
        <source>── 완료 %1 ──</source>
        <translation>── Done %1 ──</translation>
    </message>
    <message>
        <source>⏹ 프로그램을 종료해 빌드를 취소했습니다.</source>
        <translation>⏹ The build was canceled because the program quit.</translation>
    </message>
</context>
<context>
    <name>JobDeviceLists</name>
    <message>
        <source>기기 설치 도구를 쓸 수 없습니다</source>
        <translation>The device install tool isn&apos;t available</translation>
    </message>
    <message>
        <source>기기 목록을 %1초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.</source>
        <translation type="vanished">The device list didn&apos;t arrive within %1 s. Check the connection and try again.</translation>
    </message>
    <message numerus="yes">
        <source>기기 목록을 %n초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobHistoryWriter</name>
    <message>
        <source>⚠️ 이력 로그 저장 실패: %1</source>
        <translation>⚠️ Saving the history log failed: %1</translation>
    </message>
    <message>
        <source>… (로그가 %1 넘어 나머지 출력은 이력에 남기지 않았습니다)</source>
        <translation>… (the log went over %1, so the rest of the output isn&apos;t kept in the history)</translation>
    </message>
</context>
<context>
    <name>JobInspectionRunner</name>
    <message>
        <source>검사: %1</source>
        <translation>Check: %1</translation>
    </message>
    <message>
        <source>산출물 검사가 %1초 안에 끝나지 않아 중단했습니다</source>
        <translation type="vanished">The artifact check didn&apos;t finish within %1 s and was stopped</translation>
    </message>
    <message>
        <source>산출물 검사 도구를 쓸 수 없습니다</source>
        <translation>The artifact check tool isn&apos;t available</translation>
    </message>
    <message>
        <source>검사할 수 있는 산출물이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>Not an artifact that can be checked (.ipa · .apk · .aab)</translation>
    </message>
    <message>
        <source>검사</source>
        <translation type="vanished">Check</translation>
    </message>
    <message>
        <source>⚠️ 검사 실패: %1</source>
        <translation>⚠️ Check failed: %1</translation>
    </message>
    <message numerus="yes">
        <source>산출물 검사가 %n초 안에 끝나지 않아 중단했습니다</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobInstallRunner</name>
    <message>
        <source>설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>Not an installable file (.ipa · .apk · .aab)</translation>
    </message>
    <message>
        <source>bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>bundletool.jar (download it in App build › Tools › Android SDK · bundletool)</translation>
    </message>
    <message>
        <source>설치: %1</source>
        <translation>Install: %1</translation>
    </message>
    <message>
        <source>설치</source>
        <translation type="vanished">Install</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. 설치 경로를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;bundletool.jar (…) 를&quot;.</extracomment>
        <translation>%1 not found. Check the install path.</translation>
    </message>
</context>
<context>
    <name>JobPostProcessing</name>
    <message>
        <source>… (로그가 길어 앞부분이 생략됐습니다 · 마지막 %1자만 남아 있습니다)</source>
        <translation>… (the log was long, so its beginning was left out · only the last %1 characters remain)</translation>
    </message>
    <message>
        <source>⚠️ App Store 업로드 실패</source>
        <translation>⚠️ App Store upload failed</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 실패</source>
        <translation>⚠️ Play upload failed</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Play · 업로드 실패</source>
        <translation>Play · upload failed</translation>
    </message>
    <message>
        <source>Play %1 · 업로드 실패</source>
        <translation>Play %1 · upload failed</translation>
    </message>
    <message>
        <source>Play 업로드 건너뜀</source>
        <translation>Play upload skipped</translation>
    </message>
    <message>
        <source>Play 업로드 건너뜀 · %1</source>
        <translation>Play upload skipped · %1</translation>
    </message>
    <message>
        <source>검사 실패 · %1</source>
        <translation>Check failed · %1</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>Copied: %1</translation>
    </message>
    <message>
        <source>⚠️ 검사 결과 저장 실패: %1</source>
        <translation>⚠️ Saving the check result failed: %1</translation>
    </message>
    <message>
        <source>versionCode 불일치</source>
        <translation>versionCode mismatch</translation>
    </message>
    <message>
        <source>versionName 불일치</source>
        <translation>versionName mismatch</translation>
    </message>
    <message>
        <source>❌ %1하지 않았습니다: %2</source>
        <translation type="vanished">❌ %1 not done: %2</translation>
    </message>
    <message>
        <source>⚠️ %1 업로드 실패</source>
        <translation>⚠️ %1 upload failed</translation>
    </message>
    <message>
        <source>⚠️ %1 업로드 건너뜀</source>
        <translation>⚠️ %1 upload skipped</translation>
    </message>
    <message>
        <source>빌드 실패</source>
        <translation>Build failed</translation>
    </message>
    <message>
        <source>⏹ 취소됨</source>
        <translation>⏹ Canceled</translation>
    </message>
    <message>
        <source>설치할 산출물이 없습니다</source>
        <translation>No artifact to install</translation>
    </message>
    <message>
        <source>산출물 파일을 찾을 수 없습니다</source>
        <translation>Artifact file not found</translation>
    </message>
    <message>
        <source>(로그 없음)</source>
        <translation>(no log)</translation>
    </message>
    <message>
        <source>

── 요약 ──
</source>
        <translation>

── Summary ──
</translation>
    </message>
    <message>
        <source>산출물 수집…</source>
        <translation>Collecting artifacts…</translation>
    </message>
    <message>
        <source>Gradle 완료 · 산출물 검색 중…</source>
        <translation>Gradle done · looking for artifacts…</translation>
    </message>
    <message>
        <source>Play 업로드…</source>
        <translation>Play upload…</translation>
    </message>
    <message>
        <source>빌드 중 · %1 · JDK %2</source>
        <translation>Building · %1 · JDK %2</translation>
    </message>
    <message>
        <source>Archive 완료 · IPA Export 중…</source>
        <translation>Archive done · exporting IPA…</translation>
    </message>
    <message>
        <source>App Store 업로드…</source>
        <translation>App Store upload…</translation>
    </message>
    <message>
        <source>Archive 진행 중…</source>
        <translation>Archiving…</translation>
    </message>
    <message>
        <source>App Store 업로드 건너뜀 · API 키 없음</source>
        <translation>App Store upload skipped · no API key</translation>
    </message>
    <message>
        <source>App Store 업로드 실패 · API 키 없음</source>
        <translation>App Store upload failed · no API key</translation>
    </message>
    <message>
        <source>❌ App Store API 키가 없습니다 · 프로파일 탭 › 프로파일 다운로드에서 팀 키를 추가하세요</source>
        <translation>❌ No App Store API key · add a team key in Profiles tab › Download profiles</translation>
    </message>
    <message>
        <source>※ altool 새 엔진의 앱 조회 오류라 옛 엔진(--use-old-altool)으로 한 번 더 올립니다</source>
        <translation>※ An app lookup error of the new altool engine, so uploading once more with the old engine (--use-old-altool)</translation>
    </message>
    <message>
        <source>업로드: App Store 업로드 중…</source>
        <translation>Upload: uploading to the App Store…</translation>
    </message>
    <message>
        <source>업로드: Google Play 업로드 중…</source>
        <translation>Upload: uploading to Google Play…</translation>
    </message>
    <message>
        <source>❌ 설치 실패: </source>
        <translation>❌ Install failed: </translation>
    </message>
    <message>
        <source>⏹ 설치를 취소했습니다.</source>
        <translation>⏹ Install canceled.</translation>
    </message>
    <message>
        <source>설치 도구가 예기치 않게 중단됐습니다</source>
        <translation>The install tool stopped unexpectedly</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 확인하세요.</source>
        <translation>No Android SDK found. Check the SDK path in App build › Tools › Android SDK.</translation>
    </message>
    <message>
        <source>App Store 배포용으로 서명한 IPA 는 기기에 직접 설치할 수 없습니다 (Development · Ad Hoc · Enterprise 빌드를 쓰세요)</source>
        <translation>An IPA signed for App Store distribution can&apos;t be installed on devices directly (use a Development · Ad Hoc · Enterprise build)</translation>
    </message>
    <message>
        <source>※ 프로젝트 build.gradle 이 버전을 직접 정해 주입한 값(-Pandroid.injected.version.*)이 반영되지 않았습니다 · 파일 이름 · 사이드카는 폼 값 기준입니다</source>
        <translation>※ The values injected by the project&apos;s build.gradle setting the version itself (-Pandroid.injected.version.*) weren&apos;t applied · file names · sidecars follow the form values</translation>
    </message>
    <message>
        <source>같은 산출물의 검사 · 설치 · 업로드가 끝나면 시작합니다</source>
        <translation>Starts when the check · install · upload of the same artifact ends</translation>
    </message>
    <message>
        <source>❌ 검사하지 않았습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 업로드하지 않았습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 설치하지 않았습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobQueueFormat</name>
    <message>
        <source>검사 결과가 없습니다. 「검사」로 서명 · 버전 · 권한을 확인할 수 있습니다.</source>
        <translation>No check result. “Check” verifies the signature · version · permissions.</translation>
    </message>
    <message>
        <source>빌드 후 검사가 꺼져 있습니다. 「검사」로 지금 확인할 수 있습니다.</source>
        <translation>Check after build is off. “Check” verifies it now.</translation>
    </message>
    <message>
        <source>다시 검사 실패 · %1 (아래는 이전 검사 결과)</source>
        <translation>Checking again failed · %1 (below is the previous result)</translation>
    </message>
    <message>
        <source>실행 중</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>설치 중</source>
        <translation>Installing</translation>
    </message>
    <message>
        <source>업로드 중</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <source>검사 중</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>%1 → 진행 중</source>
        <translation>%1 → in progress</translation>
    </message>
    <message>
        <source>%1 시작</source>
        <translation>Started %1</translation>
    </message>
    <message>
        <source>%1 → %2 · 소요 %3</source>
        <translation>%1 → %2 · took %3</translation>
    </message>
    <message>
        <source>끝난 작업을 목록에서 지웁니다 (설치 · 업로드 중인 작업은 남깁니다)</source>
        <translation>Removes finished jobs from the list (keeps jobs that are installing · uploading)</translation>
    </message>
    <message>
        <source>끝난 작업을 목록에서 지웁니다</source>
        <translation>Removes finished jobs from the list</translation>
    </message>
    <message>
        <source>설치 · 업로드 중인 작업은 지우지 않습니다</source>
        <translation>Jobs that are installing · uploading are not removed</translation>
    </message>
    <message>
        <source>끝난 작업이 없습니다</source>
        <translation>No finished jobs</translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation>%1 track</translation>
    </message>
    <message>
        <source>초안</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>Staged rollout</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>Halted</translation>
    </message>
    <message>
        <source>App Store Connect 에 IPA 를 업로드합니다 (altool · 팀 API 키)</source>
        <translation>Uploads the IPA to App Store Connect (altool · team API key)</translation>
    </message>
    <message>
        <source>Google Play 에 AAB 를 업로드합니다</source>
        <translation>Uploads the AAB to Google Play</translation>
    </message>
    <message>
        <source>Google Play %1 트랙에 AAB 를 업로드합니다</source>
        <translation>Uploads the AAB to the Google Play %1 track</translation>
    </message>
    <message>
        <source>업로드 중…</source>
        <translation>Uploading…</translation>
    </message>
    <message>
        <source>업로드 안 함</source>
        <translation>No upload</translation>
    </message>
    <message>
        <source>다시 업로드</source>
        <translation>Upload again</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>네이티브 심볼</source>
        <translation>Native symbols</translation>
    </message>
    <message>
        <source>설치 페이지</source>
        <translation>Install page</translation>
    </message>
    <message>
        <source>검사 결과</source>
        <translation>Check result</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>메타데이터</source>
        <translation>Metadata</translation>
    </message>
    <message>
        <source>기기에 설치하는 중입니다</source>
        <translation>Installing on the device</translation>
    </message>
    <message>
        <source>설치 가능 여부를 확인하는 중입니다</source>
        <translation>Checking whether it can be installed</translation>
    </message>
    <message>
        <source>연결된 기기에 설치합니다</source>
        <translation>Installs on a connected device</translation>
    </message>
    <message>
        <source>기기에서 USB 디버깅 허용 창을 승인한 뒤 새로고침하세요.</source>
        <translation>Approve the USB debugging prompt on the device, then refresh.</translation>
    </message>
    <message>
        <source>USB 케이블을 다시 연결하거나 adb 를 다시 시작한 뒤 새로고침하세요.</source>
        <translation>Reconnect the USB cable or restart adb, then refresh.</translation>
    </message>
    <message>
        <source>기기를 다시 연결한 뒤 새로고침하세요.</source>
        <translation>Reconnect the device, then refresh.</translation>
    </message>
    <message>
        <source>기기 잠금을 풀고 「이 컴퓨터를 신뢰」를 허용한 뒤 새로고침하세요.</source>
        <translation>Unlock the device, allow “Trust”, then refresh.</translation>
    </message>
    <message>
        <source>기기 잠금을 풀고 USB 로 다시 연결한 뒤 새로고침하세요.</source>
        <translation>Unlock the device, reconnect it over USB, then refresh.</translation>
    </message>
    <message>
        <source>USB 디버깅을 켠 기기를 연결하고 기기에서 디버깅을 허용하세요.</source>
        <translation>Connect a device with USB debugging on and allow debugging on the device.</translation>
    </message>
    <message>
        <source>iOS 17 이상 기기를 USB 로 연결하고 「이 컴퓨터를 신뢰」를 허용하세요.</source>
        <translation>Connect a device with iOS 17 or later over USB and allow “Trust”.</translation>
    </message>
    <message>
        <source>AAB 는 bundletool 로 universal APK 를 만들어 디버그 키스토어로 서명한 뒤 설치합니다. 서명이 다른 앱이 이미 있으면 먼저 지워야 합니다.</source>
        <translation>For an AAB, bundletool makes a universal APK signed with the debug keystore, then installs it. An app with another signature must be removed first.</translation>
    </message>
</context>
<context>
    <name>JobQueueInspectionCard</name>
    <message>
        <source>산출물 검사</source>
        <translation>Artifact check</translation>
    </message>
    <message>
        <source>검사 중…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>검사가 진행 중입니다</source>
        <translation>A check is in progress</translation>
    </message>
    <message>
        <source>원본 출력 복사</source>
        <translation>Copy raw output</translation>
    </message>
    <message>
        <source>복사할 도구 원문이 없습니다</source>
        <translation>No raw tool output to copy</translation>
    </message>
    <message>
        <source>다시 검사</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>검사 실패 · %1</source>
        <translation>Check failed · %1</translation>
    </message>
    <message>
        <source>원인을 고친 뒤 「다시 검사」로 확인할 수 있습니다.</source>
        <translation>Fix the cause, then verify with “Check again”.</translation>
    </message>
    <message>
        <source>서명 · 버전 · 권한을 확인하는 중…</source>
        <translation>Checking signature · version · permissions…</translation>
    </message>
    <message>
        <source>검사 시각 %1 · %2</source>
        <translation>Checked %1 · %2</translation>
    </message>
    <message>
        <source>산출물의 서명 · 버전 · 권한을 다시 확인하고 %1 새로 씁니다</source>
        <extracomment>%1 is the file with its particle: &quot;inspection.json 을&quot;.</extracomment>
        <translation>Checks the artifact&apos;s signature · version · permissions again and rewrites %1</translation>
    </message>
    <message>
        <source>검사 도구 원문(%1)을 복사합니다</source>
        <translation>Copies the raw tool output (%1)</translation>
    </message>
</context>
<context>
    <name>JobQueueInstallPanel</name>
    <message>
        <source>설치 가능 여부를 확인하는 중입니다</source>
        <translation>Checking whether it can be installed</translation>
    </message>
    <message>
        <source>설치할 기기를 선택하세요</source>
        <translation>Choose a device to install on</translation>
    </message>
    <message>
        <source>%1 에 설치합니다</source>
        <translation>Installs on %1</translation>
    </message>
    <message>
        <source>작업이 대기열에서 사라졌습니다.</source>
        <translation>The job is gone from the queue.</translation>
    </message>
    <message>
        <source>기기에 설치</source>
        <translation>Install on device</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>연결된 기기 목록을 다시 읽습니다</source>
        <translation>Reads the connected devices again</translation>
    </message>
    <message>
        <source>연결된 기기가 모두 설치할 수 없는 상태입니다. %1</source>
        <translation>None of the connected devices can install it. %1</translation>
    </message>
    <message>
        <source>기기 목록을 불러오는 중…</source>
        <translation>Loading devices…</translation>
    </message>
    <message>
        <source>사용 가능한 기기 없음</source>
        <translation>No devices available</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>기기를 선택하세요</source>
        <translation>Choose a device</translation>
    </message>
    <message>
        <source>설치 중에는 기기를 바꿀 수 없습니다</source>
        <translation>Can&apos;t change the device while installing</translation>
    </message>
    <message>
        <source>설치할 기기를 고르세요</source>
        <translation>Choose a device to install on</translation>
    </message>
    <message>
        <source>설치 중…</source>
        <translation>Installing…</translation>
    </message>
    <message>
        <source>설치 완료</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>설치 실패 · 로그를 확인하세요</source>
        <translation>Install failed · check the log</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)</source>
        <translation>Cancels the device install in progress (the upload goes on)</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>Install</translation>
    </message>
</context>
<context>
    <name>JobQueueRowDelegate</name>
    <message>
        <source>%1 · 업로드 실패</source>
        <translation>%1 · upload failed</translation>
    </message>
</context>
<context>
    <name>JobQueueSuccessBox</name>
    <message>
        <source>빌드 성공</source>
        <translation>Build succeeded</translation>
    </message>
    <message>
        <source>빌드 성공 · 파일 %1개</source>
        <translation type="vanished">Build succeeded · files: %1</translation>
    </message>
    <message>
        <source>검사 탭에서 열기</source>
        <translation>Open in Artifact check</translation>
    </message>
    <message>
        <source>이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)</source>
        <translation>Opens this artifact in the “Artifact check” tab (signature · permissions · settings in detail)</translation>
    </message>
    <message>
        <source>QR 이미지 · %1</source>
        <translation>QR image · %1</translation>
    </message>
    <message>
        <source>OTA 설치</source>
        <translation>OTA install</translation>
    </message>
    <message>
        <source>설치 링크 복사</source>
        <translation>Copy install link</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>진행 중인 %1 업로드를 취소합니다 (기기 설치는 계속됩니다)</source>
        <translation>Cancels the %1 upload in progress (the device install goes on)</translation>
    </message>
    <message>
        <source>기기에 설치…</source>
        <translation>Install on device…</translation>
    </message>
    <message>
        <source>설치 중…</source>
        <translation>Installing…</translation>
    </message>
    <message>
        <source>설치 완료</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>설치 실패</source>
        <translation>Install failed</translation>
    </message>
    <message>
        <source>설치 로그</source>
        <translation>Install log</translation>
    </message>
    <message>
        <source>마지막 설치 로그를 봅니다</source>
        <translation>Shows the last install log</translation>
    </message>
    <message>
        <source>진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)</source>
        <translation>Cancels the device install in progress (the upload goes on)</translation>
    </message>
    <message>
        <source>산출물과 함께 남긴 파일을 모두 %1에서 선택합니다</source>
        <translation>Selects all files kept with the artifact in %1</translation>
    </message>
    <message numerus="yes">
        <source>빌드 성공 · 파일 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobQueueView</name>
    <message>
        <source>작업 대기열</source>
        <translation>Job queue</translation>
    </message>
    <message>
        <source>끝난 작업 지우기</source>
        <translation>Clear finished jobs</translation>
    </message>
    <message>
        <source>성공</source>
        <translation>Succeeded</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>실행 %1</source>
        <translation>Running %1</translation>
    </message>
    <message>
        <source>대기 %1</source>
        <translation>Waiting %1</translation>
    </message>
    <message>
        <source>IPA / APK 생성을 시작하면
여기에 작업이 쌓입니다.</source>
        <translation>Jobs appear here when you
start building an IPA / APK.</translation>
    </message>
    <message>
        <source>진행 상태</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>로그 복사</source>
        <translation>Copy log</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>버전 프로젝트값</source>
        <translation>Version from project</translation>
    </message>
    <message>
        <source>대기열 추가 %1</source>
        <translation>Queued %1</translation>
    </message>
    <message>
        <source>시작 %1</source>
        <translation>Started %1</translation>
    </message>
    <message>
        <source>종료 %1</source>
        <translation>Ended %1</translation>
    </message>
    <message>
        <source>상세 로그는 「로그 복사」로 확인할 수 있습니다. 끝난 작업의 전체 로그는 히스토리 탭에 저장됩니다.</source>
        <translation>See the detailed log with “Copy log”. The full log of finished jobs is saved in the History tab.</translation>
    </message>
    <message>
        <source>빌드 준비 중…</source>
        <translation>Preparing the build…</translation>
    </message>
    <message>
        <source>앞선 작업이 끝나면 시작됩니다.</source>
        <translation>Starts when the jobs ahead finish.</translation>
    </message>
    <message>
        <source>진행 기록이 없습니다.</source>
        <translation>No progress yet.</translation>
    </message>
    <message>
        <source>빌드 실패</source>
        <translation>Build failed</translation>
    </message>
    <message>
        <source>에러 로그 전체 복사</source>
        <translation>Copy full error log</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>아카이브가 없습니다 (지웠거나 옮김)</source>
        <translation>No archive (deleted or moved)</translation>
    </message>
    <message>
        <source>프로파일을 바꿔 다시 서명하는 중입니다…</source>
        <translation>Re-signing with other profiles…</translation>
    </message>
    <message>
        <source>다시 서명 취소</source>
        <translation>Cancel re-signing</translation>
    </message>
    <message>
        <source>아카이브는 끝났고 서명(Export)에서 멈췄습니다. 프로파일만 다시 골라 서명하면 아카이브부터 다시 하지 않아도 됩니다.</source>
        <translation>The archive finished; signing (export) stopped. Choose profiles again and re-sign, without archiving again.</translation>
    </message>
    <message>
        <source>프로파일 골라 다시 서명…</source>
        <translation>Re-sign with other profiles…</translation>
    </message>
    <message>
        <source>아카이브 안의 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다.</source>
        <translation>Makes the IPA again with a profile chosen per app · extension in the archive.</translation>
    </message>
</context>
<context>
    <name>JobResignRunner</name>
    <message>
        <source>아카이브가 없습니다. 지웠거나 옮겼다면 다시 빌드하세요.</source>
        <translation>No archive. If you deleted or moved it, build again.</translation>
    </message>
    <message>
        <source>같은 IPA 를 만들 작업이 실행 · 대기 중입니다. 그 작업이 끝난 뒤 다시 서명하세요.</source>
        <translation>A job making the same IPA is running · waiting. Re-sign after it ends.</translation>
    </message>
    <message>
        <source>다시 서명 중…</source>
        <translation>Re-signing…</translation>
    </message>
    <message>
        <source>── 다시 서명 %1 ──</source>
        <translation>── Re-sign %1 ──</translation>
    </message>
    <message>
        <source>Export 선택: %1 → %2</source>
        <translation>Export choice: %1 → %2</translation>
    </message>
    <message>
        <source>아카이브로 다시 서명 · 프로파일 %1개</source>
        <translation type="vanished">Re-sign from the archive · %1 profiles</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다</source>
        <translation>Couldn&apos;t create a temporary folder</translation>
    </message>
    <message>
        <source>✅ IPA 생성 (다시 서명): %1</source>
        <translation>✅ IPA built (re-signed): %1</translation>
    </message>
    <message>
        <source>✅ 다시 서명 완료 · %1</source>
        <translation>✅ Re-signed · %1</translation>
    </message>
    <message>
        <source>다시 서명 실패</source>
        <translation>Re-signing failed</translation>
    </message>
    <message>
        <source>❌ 다시 서명 실패</source>
        <translation>❌ Re-signing failed</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>⏹ 다시 서명을 취소했습니다.</source>
        <translation>⏹ Re-signing canceled.</translation>
    </message>
    <message numerus="yes">
        <source>아카이브로 다시 서명 · 프로파일 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobUploadRunner</name>
    <message>
        <source>업로드</source>
        <translation type="vanished">Upload</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>JSON 값을 읽지 못했습니다</source>
        <translation>Couldn&apos;t read the JSON value</translation>
    </message>
    <message>
        <source>키 &quot;%1&quot; 의 값 형식이 맞지 않습니다</source>
        <translation>The value of key &quot;%1&quot; has the wrong type</translation>
    </message>
    <message>
        <source>키 &quot;%1&quot; 의 값을 알 수 없습니다: %2</source>
        <translation>Unknown value for key &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>필수 키 %1 없습니다</source>
        <extracomment>%1 is the key in quotes with its particle: &quot;&quot;name&quot; 이&quot;.</extracomment>
        <translation>Required key %1 is missing</translation>
    </message>
</context>
<context>
    <name>KeySetupCheck</name>
    <message>
        <source>Issuer ID 와 Key ID 를 모두 넣으세요. Issuer ID 는 팀 키 목록 위쪽, Key ID 는 키 줄 옆에 있습니다.</source>
        <translation>Enter both the Issuer ID and the Key ID. The Issuer ID is above the Team Keys list; the Key ID is beside the key&apos;s row.</translation>
    </message>
    <message>
        <source>내려받은 .p8 파일을 고르세요.</source>
        <translation>Choose the downloaded .p8 file.</translation>
    </message>
    <message>
        <source>.p8 파일을 읽지 못했거나 올바른 키가 아닙니다. App Store Connect 에서 받은 AuthKey_&lt;Key ID&gt;.p8 를 고르세요.</source>
        <translation>Couldn&apos;t read the .p8 file, or it isn&apos;t a valid key. Choose the AuthKey_&lt;Key ID&gt;.p8 downloaded from App Store Connect.</translation>
    </message>
    <message>
        <source>키 역할이 모자라 앱 목록도 볼 수 없습니다. 「Admin」 또는 「App Manager」 역할로 키를 새로 만드세요.</source>
        <translation>The key&apos;s role is too low to even see the app list. Make a new key with the “Admin” or “App Manager” role.</translation>
    </message>
    <message>
        <source>Apple 이 이 키를 받아 주지 않습니다. Issuer ID 가 이 키가 있는 팀의 값인지, Key ID 가 파일 이름과 같은지, 개인 키가 아니라 팀 키인지, 키가 폐기되지 않았는지 확인하세요.</source>
        <translation>Apple doesn&apos;t accept this key. Check that the Issuer ID is that of the key&apos;s team, the Key ID matches the file name, it&apos;s a team key rather than an individual key, and the key isn&apos;t revoked.</translation>
    </message>
    <message>
        <source>인증은 됐지만 이 팀에 앱이 아직 없습니다.</source>
        <translation>Authenticated, but this team has no apps yet.</translation>
    </message>
    <message>
        <source>프로파일 조회 · 업로드 모두 됩니다.</source>
        <translation>Reading profiles · uploads both work.</translation>
    </message>
    <message>
        <source>업로드 · TestFlight 는 되지만 프로파일 받기에는 「Admin」 역할이 필요합니다.</source>
        <translation>Uploads · TestFlight work, but downloading profiles needs the “Admin” role.</translation>
    </message>
    <message>
        <source>Google 이 이 키를 받아 주지 않습니다. 키가 삭제 · 비활성화되었거나 Mac 시간이 틀렸을 수 있습니다. 서비스 계정 › 「키」 탭에서 확인하고 필요하면 새로 받으세요.</source>
        <translation>Google doesn&apos;t accept this key. The key may be deleted · disabled, or the Mac&apos;s clock may be wrong. Check it on the service account&apos;s “Keys” tab and download a new one if needed.</translation>
    </message>
    <message>
        <source>이 키로 Google 인증을 받지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 새로 받아 고르세요.</source>
        <translation>Couldn&apos;t authenticate with Google using this key. Download a new JSON key on the service account&apos;s “Keys” tab and choose it.</translation>
    </message>
    <message>
        <source>이 키로 Google 인증을 받지 못했습니다. 키 파일이 서비스 계정 JSON 키가 맞는지 확인하세요.</source>
        <translation>Couldn&apos;t authenticate with Google using this key. Check that the key file is a service account JSON key.</translation>
    </message>
    <message>
        <source>Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 점검하세요.</source>
        <translation>Couldn&apos;t parse the Google Play response. Check again in a moment.</translation>
    </message>
    <message>
        <source>이 프로젝트에서 Google Play Android Developer API 가 꺼져 있습니다. 「API 사용 설정 열기」 에서 켠 뒤 몇 분 기다렸다 다시 점검하세요.</source>
        <translation>The Google Play Android Developer API is off in this project. Turn it on in “Open API settings”, wait a few minutes, then check again.</translation>
    </message>
    <message>
        <source>키로 받은 인증이 거절되었습니다. 서비스 계정 키를 새로 받아 고르세요.</source>
        <translation>The authentication from the key was refused. Download a new service account key and choose it.</translation>
    </message>
    <message>
        <source>패키지 이름을 넣으면 확인합니다.</source>
        <translation>Checked once you enter a package name.</translation>
    </message>
    <message>
        <source>Play Console 에서 이 패키지의 앱을 찾지 못했습니다. 앱을 먼저 만들고 첫 AAB 를 직접 올렸는지, 패키지 이름이 맞는지 확인하세요.</source>
        <translation>No app with this package found in Play Console. Check that you created the app and uploaded its first AAB yourself, and that the package name is right.</translation>
    </message>
    <message>
        <source>앱이 확인된 뒤에 볼 수 있습니다.</source>
        <translation>Shown after the app is verified.</translation>
    </message>
    <message>
        <source>패키지 이름이 applicationId 와 정확히 같은지 확인하세요.</source>
        <translation>Check that the package name is exactly the applicationId.</translation>
    </message>
    <message>
        <source>서비스 계정(%1)이 이 앱에 권한이 없습니다. Play Console › 「사용자 및 권한」 에 초대하고 이 앱 권한을 주세요. 반영까지 최대 하루 이틀 걸릴 수 있고, 패키지가 다른 개발자 계정의 앱이어도 이렇게 나옵니다.</source>
        <translation>The service account (%1) has no access to this app. Invite it in Play Console › “Users and permissions” and give it access to this app. This can take up to a day or two, and also shows when the package belongs to another developer account.</translation>
    </message>
    <message>
        <source>패키지 이름(applicationId)을 넣으면 4 · 5단계까지 확인합니다.</source>
        <translation>Enter the package name (applicationId) to check steps 4 · 5 too.</translation>
    </message>
    <message>
        <source>JSON 키 파일을 읽지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 다시 받아 고르세요.</source>
        <translation>Couldn&apos;t read the JSON key file. Download the JSON key again on the service account&apos;s “Keys” tab and choose it.</translation>
    </message>
    <message>
        <source>다른 Google Play 작업(업로드 · 스토어 읽기)이 진행 중이라 확인하지 못했습니다. 끝난 뒤 다시 점검하세요.</source>
        <translation>Another Google Play task (upload · store read) is in progress, so it wasn&apos;t checked. Check again when it ends.</translation>
    </message>
    <message>
        <source>이 앱의 정보를 읽을 권한이 있습니다. 출시 권한은 실제로 올릴 때 확인됩니다.</source>
        <translation>It can read this app&apos;s details. Release permission is checked when you actually upload.</translation>
    </message>
    <message>
        <source>올라간 빌드 목록을 읽지 못했습니다. 잠시 뒤 다시 점검하세요.</source>
        <translation>Couldn&apos;t read the list of uploaded builds. Check again in a moment.</translation>
    </message>
    <message>
        <source>앱은 있지만 아직 올라간 빌드가 없습니다. Play Console 에서 첫 AAB 를 한 번 직접 올리세요.</source>
        <translation>The app exists but has no uploaded builds yet. Upload the first AAB yourself once in Play Console.</translation>
    </message>
</context>
<context>
    <name>KeySetupCheckBar</name>
    <message>
        <source>확인됨</source>
        <translation>Verified</translation>
    </message>
    <message>
        <source>확인됨 · %1</source>
        <translation>Verified · %1</translation>
    </message>
    <message>
        <source>점검으로는 알 수 없는 단계입니다.</source>
        <translation>The check can&apos;t tell about this step.</translation>
    </message>
    <message>
        <source>앞 단계를 먼저 마치면 확인합니다.</source>
        <translation>Checked after the steps before it are done.</translation>
    </message>
    <message>
        <source>연결 점검</source>
        <translation>Check connection</translation>
    </message>
    <message>
        <source>등록한 키로 Google · Apple 에 실제로 요청해 보고 단계마다 끝났는지 표시합니다. 아무것도 바꾸지 않습니다.</source>
        <translation>Sends real requests to Google · Apple with the saved keys and marks each step done. Changes nothing.</translation>
    </message>
    <message>
        <source>단계를 다 따라 했다면 눌러서 확인하세요.</source>
        <translation>Click to check once you&apos;ve followed all the steps.</translation>
    </message>
    <message>
        <source>점검하는 중…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>%1단계 중 %2단계 확인됨</source>
        <translation type="vanished">%2 of %1 steps verified</translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyVault</name>
    <message>
        <source>서비스 계정 JSON 이 아닙니다 (`type` 이 `service_account` 가 아님).</source>
        <translation>Not a service account JSON (`type` isn&apos;t `service_account`).</translation>
    </message>
    <message>
        <source>JSON 에 `client_email` 이 없습니다.</source>
        <translation>The JSON has no `client_email`.</translation>
    </message>
    <message>
        <source>JSON 에 `private_key` 가 없습니다.</source>
        <translation>The JSON has no `private_key`.</translation>
    </message>
    <message>
        <source>파일 이름에서 Key ID 를 읽지 못했습니다. `AuthKey_&lt;Key ID&gt;.p8` 모양이어야 합니다.</source>
        <translation>Couldn&apos;t read the Key ID from the file name. It must look like `AuthKey_&lt;Key ID&gt;.p8`.</translation>
    </message>
    <message>
        <source>키 파일을 읽지 못했습니다.</source>
        <translation>Couldn&apos;t read the key file.</translation>
    </message>
    <message>
        <source>%1개를 등록했습니다</source>
        <translation>Added %1</translation>
    </message>
    <message>
        <source>%1개는 이미 있어서 건너뛰었습니다</source>
        <translation>Skipped %1 already there</translation>
    </message>
    <message>
        <source>%1개를 넣지 못했습니다</source>
        <translation>Couldn&apos;t add %1</translation>
    </message>
    <message>
        <source>등록한 키가 없습니다.</source>
        <translation>No keys added.</translation>
    </message>
    <message>
        <source>%1에 보관됨</source>
        <translation>Stored in %1</translation>
    </message>
    <message>
        <source>파일 위치 사용 중</source>
        <translation>Using the file location</translation>
    </message>
    <message>
        <source>키 없음</source>
        <translation>No key</translation>
    </message>
    <message>
        <source>키 본문이 %1에 있습니다. 원본 파일을 지우거나 옮겨도 계속 쓸 수 있습니다.</source>
        <translation>The key body is in %1. It keeps working even if you delete or move the original file.</translation>
    </message>
    <message>
        <source>원본 파일도 %1에도 없습니다. 백업 파일이 없다면 이 키는 다시 쓸 수 없습니다.</source>
        <translation>Neither the original file nor %1 has it. Without a backup file, this key can&apos;t be used again.</translation>
    </message>
    <message>
        <source>%1에 없습니다 — 원본 파일을 직접 골라 주세요.</source>
        <translation>Not in %1 — choose the original file yourself.</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다.</source>
        <translation>Couldn&apos;t write the file.</translation>
    </message>
    <message>
        <source>키 목록을 설정 파일에 저장하지 못해 등록하지 않았습니다. 디스크 공간을 확인하세요.</source>
        <translation>Couldn&apos;t save the key list to the settings file, so it wasn&apos;t added. Check the disk space.</translation>
    </message>
    <message>
        <source>%1에 키를 넣지 못해 등록하지 않았습니다. %2 쓸 수 있는지 확인한 뒤 다시 추가하세요.</source>
        <extracomment>%2 is the keyring again, with its particle: &quot;시스템 키링을&quot;.</extracomment>
        <translation>Couldn&apos;t put the key in %1, so it wasn&apos;t added. Check that %2 can be written, then add it again.</translation>
    </message>
    <message>
        <source>아직 %1 아니라 원본 파일 경로로 읽습니다. 원본을 옮기면 끊어집니다 — %2 옮겨 두세요.</source>
        <extracomment>%1 and %2 are the keyring with its particles: &quot;키링이&quot;, &quot;키링으로&quot;.</extracomment>
        <translation>Not in %1 yet: read from the original file&apos;s path. Moving the original breaks it — move it to %2.</translation>
    </message>
</context>
<context>
    <name>KeyVaultEntry</name>
    <message>
        <source>App Store Connect (.p8)</source>
        <translation>App Store Connect (.p8)</translation>
    </message>
    <message>
        <source>Google Play (서비스 계정 JSON)</source>
        <translation>Google Play (service account JSON)</translation>
    </message>
</context>
<context>
    <name>KeyVaultFolderImportView</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Key ID %1</source>
        <translation>Key ID %1</translation>
    </message>
    <message>
        <source>이미 있음</source>
        <translation>Already there</translation>
    </message>
    <message>
        <source>폴더에서 키 찾아 등록</source>
        <translation>Find keys in a folder and add them</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>선택한 폴더의 **한 단계** 안에서 AuthKey_*.p8 와 서비스 계정 JSON 을 찾습니다. 등록하면 %1에 들어가고, 원본 파일은 그대로 둡니다.</source>
        <translation>Looks for AuthKey_*.p8 and service account JSON files **one level** inside the chosen folder. Added keys go into %1; the original files stay as they are.</translation>
    </message>
    <message>
        <source>폴더를 고르지 않았습니다</source>
        <translation>No folder chosen</translation>
    </message>
    <message>
        <source>폴더 고르기…</source>
        <translation>Choose folder…</translation>
    </message>
    <message>
        <source>이 폴더에서 찾은 키가 없습니다. `AuthKey_&lt;Key ID&gt;.p8` 와 `type` 이 `service_account` 인 JSON 을 찾아 봅니다.</source>
        <translation>No keys found in this folder. It looks for `AuthKey_&lt;Key ID&gt;.p8` and JSON files whose `type` is `service_account`.</translation>
    </message>
    <message>
        <source>Issuer ID (.p8 공통)</source>
        <translation>Issuer ID (for all .p8)</translation>
    </message>
    <message>
        <source>이미 등록된 키의 Issuer ID 로 채워 뒀습니다. 값이 다르면 고치세요.</source>
        <translation>Filled in with the Issuer ID of a key already added. Change it if it differs.</translation>
    </message>
    <message>
        <source>이미 있는 키를 덮어쓴다</source>
        <translation>Overwrite keys already there</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>등록</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>찾은 키 %1개</source>
        <translation type="vanished">Keys found: %1</translation>
    </message>
    <message>
        <source>중복 %1개</source>
        <translation type="vanished">Duplicates: %1</translation>
    </message>
    <message numerus="yes">
        <source>찾은 키 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>중복 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyVaultManagerView</name>
    <message>
        <source>서비스 계정</source>
        <translation>Service accounts</translation>
    </message>
    <message>
        <source>키</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>파일에서 추가…</source>
        <translation>Add from file…</translation>
    </message>
    <message>
        <source>폴더에서 찾아 등록…</source>
        <translation>Find in folder and add…</translation>
    </message>
    <message>
        <source>백업 내보내기</source>
        <translation>Export backup</translation>
    </message>
    <message>
        <source>등록된 키가 없습니다.</source>
        <translation>No keys added.</translation>
    </message>
    <message>
        <source>키 파일을 고르면 %1에 넣어 둡니다. 그 뒤에는 원본 파일을 지워도·옮겨도 계속 쓸 수 있습니다.</source>
        <translation>A key file you choose is put into %1. After that it keeps working even if you delete or move the original file.</translation>
    </message>
    <message>
        <source>프로젝트 ID</source>
        <translation>Project ID</translation>
    </message>
    <message>
        <source>붙여 둔 이름</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>등록일</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>키 본문을 %1에 넣어 둡니다</source>
        <translation>Keeps the key body in %1</translation>
    </message>
    <message>
        <source>원본 파일 열기</source>
        <translation>Open original file</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>키를 등록했습니다. %1에 넣어 두었습니다.</source>
        <translation>Key added. It was put into %1.</translation>
    </message>
    <message>
        <source>이미 같은 키가 등록돼 있습니다.</source>
        <translation>The same key is already added.</translation>
    </message>
    <message>
        <source>비밀 파일을 만들까요?</source>
        <translation>Create a secret file?</translation>
    </message>
    <message>
        <source>백업 파일은 암호화되지 않았습니다. 메일이나 채팅으로 보내지 마세요. 키를 다룰 수 있는 사람이 읽을 수 있는 곳에 보관하세요.</source>
        <translation>The backup file is not encrypted. Don&apos;t send it by mail or chat. Keep it where only people allowed to handle the keys can read it.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>%1개의 키를 저장했습니다. 이 파일은 암호화되지 않았습니다.</source>
        <translation>Saved %1 keys. This file is not encrypted.</translation>
    </message>
    <message>
        <source>%1개는 건너뛰었습니다.</source>
        <translation>Skipped %1.</translation>
    </message>
    <message>
        <source>저장할 키를 찾지 못했습니다. 원본 파일만 남은 키는 직접 골라 주세요.</source>
        <translation>No keys to save found. Choose keys left only as original files yourself.</translation>
    </message>
    <message>
        <source>이 키를 지울까요?</source>
        <translation>Delete this key?</translation>
    </message>
    <message>
        <source>보관함에서 지웠습니다. 원본 파일은 그대로입니다.</source>
        <translation>Deleted from the vault. The original file stays as it is.</translation>
    </message>
    <message>
        <source>보관함에서 지웠지만 %1에서 키 본문을 지우지 못했습니다. %2 접근을 확인한 뒤 %3에서 직접 지워 주세요.</source>
        <translation>Deleted from the vault, but the key body couldn&apos;t be deleted from %1. Check access to %2, then delete it in %3 yourself.</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>키 백업 저장</source>
        <translation>Save key backup</translation>
    </message>
    <message>
        <source>가져올 서비스 계정 JSON 키 파일을 선택하세요</source>
        <translation>Choose the service account JSON key file to import</translation>
    </message>
    <message>
        <source>키 파일을 찾을 폴더를 선택하세요</source>
        <translation>Choose the folder to look for key files in</translation>
    </message>
    <message>
        <source>%1 옮기기</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation>Move to %1</translation>
    </message>
    <message>
        <source>%1 옮겼습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation>Moved to %1.</translation>
    </message>
    <message>
        <source>「%1 옮기기」 를 눌러 %2에 넣어 두세요.</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation>Click “Move to %1” to keep it in %2.</translation>
    </message>
    <message>
        <source>%1 보관함에서 지웁니다. 원본 파일은 건드리지 않습니다. 지운 키는 백업 파일이 없으면 다시 쓸 수 없습니다.</source>
        <extracomment>%1 is the key&apos;s name in brackets with its particle: &quot;「AuthKey」 를&quot;.</extracomment>
        <translation>Deletes %1 from the vault. The original file isn&apos;t touched. A deleted key can&apos;t be used again without a backup file.</translation>
    </message>
    <message>
        <source>새 키 추가</source>
        <translation>Add new key</translation>
    </message>
    <message>
        <source>파일이나 폴더에서 키를 추가하거나 백업을 내보냅니다</source>
        <translation>Add keys from a file or folder, or export a backup</translation>
    </message>
</context>
<context>
    <name>KeyVaultMaterial</name>
    <message>
        <source>키 본문을 찾지 못했습니다. 원본 파일이 없고 보관함에도 없습니다 — 백업 파일이나 키를 다시 등록하세요.</source>
        <translation>Key body not found. There&apos;s no original file and it isn&apos;t in the vault — add a backup file or the key again.</translation>
    </message>
    <message>
        <source>키 파일을 읽지 못했습니다. 다른 앱이 옮겼거나 권한이 없을 수 있습니다.</source>
        <translation>Couldn&apos;t read the key file. Another app may have moved it, or there&apos;s no permission.</translation>
    </message>
    <message>
        <source>%1에 접근하지 못했습니다. 잠금 해제 후 다시 시도하세요.</source>
        <translation>Couldn&apos;t access %1. Unlock it and try again.</translation>
    </message>
    <message>
        <source>키 임시 폴더를 만들지 못했습니다: %1</source>
        <translation>Couldn&apos;t create the key&apos;s temporary folder: %1</translation>
    </message>
    <message>
        <source>키 파일을 쓰지 못했습니다: %1</source>
        <translation>Couldn&apos;t write the key file: %1</translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <source>macOS 키체인</source>
        <translation>macOS Keychain</translation>
    </message>
    <message>
        <source>시스템 키링</source>
        <translation>system keyring</translation>
    </message>
    <message>
        <source>키체인</source>
        <translation>Keychain</translation>
    </message>
    <message>
        <source>키링</source>
        <translation>keyring</translation>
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
        <translation>Restart now</translation>
    </message>
    <message>
        <source>%1 화면으로 바꾸고 앱을 다시 시작합니다. 지금 하던 작업은 그대로 남아 있습니다.</source>
        <translation>Switches to %1 and restarts the app. Your current work stays as it is.</translation>
    </message>
    <message>
        <source>언어를 바꾸려면 다시 시작해야 합니다</source>
        <translation>Changing the language requires a restart</translation>
    </message>
    <message>
        <source>다시 시작하지 못했습니다</source>
        <translation>Couldn&apos;t restart</translation>
    </message>
    <message>
        <source>새 창을 열지 못해 지금 창을 그대로 둡니다. 바꾼 언어는 다음에 앱을 열 때 적용됩니다.</source>
        <translation>Couldn&apos;t open a new window, so this one stays open. The new language applies the next time you open the app.</translation>
    </message>
</context>
<context>
    <name>LibraryChips</name>
    <message>
        <source>모든 팀</source>
        <translation>All teams</translation>
    </message>
    <message>
        <source>Enterprise 계정</source>
        <translation>Enterprise account</translation>
    </message>
    <message>
        <source>AppStore 계정</source>
        <translation>App Store account</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source>%1 프로파일만 보기</source>
        <translation>Show %1 profiles only</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>%1일</source>
        <translation type="vanished">%1 days</translation>
    </message>
    <message numerus="yes">
        <source>%n일</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryInstalls</name>
    <message>
        <source>프로파일 목록이 닫혀 설치하지 못했습니다.</source>
        <translation>The profile list was closed, so it wasn&apos;t installed.</translation>
    </message>
</context>
<context>
    <name>LibraryProjectBar</name>
    <message>
        <source>프로젝트</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>Choose a project</translation>
    </message>
    <message>
        <source>스킴 </source>
        <translation>Scheme </translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 프로젝트를 고르거나 「찾아보기…」로 고르세요</source>
        <translation>Choose a project in the App build tab, or with “Browse…”</translation>
    </message>
    <message>
        <source> · 앱 빌드 설정</source>
        <translation> · App build settings</translation>
    </message>
    <message>
        <source>JDK 를 찾지 못해 Gradle 조회를 할 수 없습니다</source>
        <translation>No JDK found, so Gradle lookups can&apos;t run</translation>
    </message>
    <message>
        <source>Gradle 조회에 쓰는 JDK: </source>
        <translation>JDK for Gradle lookups: </translation>
    </message>
    <message>
        <source>앱 빌드 프로젝트로</source>
        <translation>Back to App build project</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 프로젝트를 다시 봅니다</source>
        <translation>Shows the project chosen in the App build tab again</translation>
    </message>
    <message>
        <source>앱 빌드와 같음</source>
        <translation>Same as App build</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 프로젝트입니다. 「찾아보기…」로 고르면 라이브러리만 그 프로젝트를 봅니다.</source>
        <translation>The project chosen in the App build tab. Choose one with “Browse…” to show that project in Libraries only.</translation>
    </message>
    <message>
        <source>모듈</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>스킴</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Swift 패키지를 업데이트할 때 이 스킴으로 resolve 합니다</source>
        <translation>Swift package updates resolve with this scheme</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 설정으로 업데이트 · Gradle 조회를 합니다</source>
        <translation>Updates · Gradle lookups use the settings chosen in the App build tab</translation>
    </message>
    <message>
        <source>프로젝트 폴더 선택</source>
        <translation>Choose project folder</translation>
    </message>
</context>
<context>
    <name>LibraryProjectController</name>
    <message>
        <source>고른 곳에서 .xcworkspace · .xcodeproj 를 찾지 못했습니다.</source>
        <translation>No .xcworkspace · .xcodeproj found where you chose.</translation>
    </message>
    <message>
        <source>고른 폴더에서 settings.gradle · gradlew 를 찾지 못했습니다.</source>
        <translation>No settings.gradle · gradlew found in the chosen folder.</translation>
    </message>
    <message>
        <source>고른 프로젝트 폴더가 없습니다 (연결되지 않은 볼륨일 수 있습니다): %1</source>
        <translation>The chosen project folder doesn&apos;t exist (the volume may not be connected): %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>도구 막대 보기</source>
        <translation>Show toolbar</translation>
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
        <translation>Check for updates…</translation>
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
        <translation>Close window</translation>
    </message>
    <message>
        <source>보기</source>
        <translation>View</translation>
    </message>
    <message>
        <source>텍스트 크게</source>
        <translation>Larger text</translation>
    </message>
    <message>
        <source>텍스트 작게</source>
        <translation>Smaller text</translation>
    </message>
    <message>
        <source>기본 텍스트 크기 (%1)</source>
        <translation>Default text size (%1)</translation>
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
        <translation>Send feedback…</translation>
    </message>
    <message>
        <source>파일 관리자를 열지 못했습니다</source>
        <translation>Couldn&apos;t open the file manager</translation>
    </message>
    <message>
        <source>이 컴퓨터에서 폴더를 열어 줄 파일 관리자를 찾지 못했습니다. 경로를 복사해 직접 여세요.</source>
        <translation>No file manager was found on this computer to open the folder. Copy the path and open it yourself.</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>경로 복사</source>
        <translation>Copy path</translation>
    </message>
</context>
<context>
    <name>MetaCell</name>
    <message>
        <source>— (필수)</source>
        <translation>— (required)</translation>
    </message>
</context>
<context>
    <name>NativeLibraryRows</name>
    <message>
        <source>64비트 없음</source>
        <translation>No 64-bit</translation>
    </message>
    <message>
        <source>네이티브</source>
        <translation>Native</translation>
    </message>
    <message>
        <source>Gradle 캐시에서 aar/jar 를 찾지 못했습니다 (빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation>No aar/jar found in the Gradle cache (build, or use “Resolve dependencies with Gradle”, then check again)</translation>
    </message>
    <message>
        <source>16KB 페이지</source>
        <translation>16KB pages</translation>
    </message>
    <message>
        <source>64비트 라이브러리 없음</source>
        <translation>No 64-bit libraries</translation>
    </message>
    <message>
        <source>지원</source>
        <translation>Supported</translation>
    </message>
    <message>
        <source>미지원 · Android 15+ 16KB 기기에서 로드되지 않습니다. 16KB 정렬로 빌드된 새 버전으로 올리세요.</source>
        <translation>Not supported · won&apos;t load on Android 15+ 16KB devices. Upgrade to a new version built with 16KB alignment.</translation>
    </message>
    <message>
        <source>알 수 없음 (Android 노트 없음)</source>
        <translation>Unknown (no Android note)</translation>
    </message>
    <message>
        <source>라이브러리</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>없음 (.so 가 들어 있지 않음)</source>
        <translation>None (no .so inside)</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>NewProfileController</name>
    <message>
        <source>%1 에는 %2 프로파일이 없습니다.</source>
        <translation>%1 has no %2 profiles.</translation>
    </message>
    <message>
        <source>번들 ID 를 고르세요.</source>
        <translation>Choose a bundle ID.</translation>
    </message>
    <message>
        <source>이름을 입력하세요.</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>같은 이름의 프로파일이 이미 있습니다.</source>
        <translation>A profile with this name already exists.</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다.</source>
        <translation>No usable %1 certificate.</translation>
    </message>
    <message>
        <source>인증서를 하나 이상 고르세요.</source>
        <translation>Choose at least one certificate.</translation>
    </message>
    <message>
        <source>기기를 하나 이상 고르세요.</source>
        <translation>Choose at least one device.</translation>
    </message>
    <message>
        <source>번들 ID · 인증서 목록을 받지 못했습니다: %1</source>
        <translation>Couldn&apos;t get the bundle ID · certificate lists: %1</translation>
    </message>
    <message>
        <source> 포털의 프로파일 목록에서 내려받으세요.</source>
        <translation> Download it from the portal&apos;s profile list.</translation>
    </message>
    <message>
        <source>포털에 프로파일 %1 만들었지만 설치하지 못했습니다: %2</source>
        <extracomment>%1 is the profile&apos;s name in brackets with its particle: &quot;「App Store」 를&quot;.</extracomment>
        <translation>Created profile %1 on the portal but couldn&apos;t install it: %2</translation>
    </message>
</context>
<context>
    <name>NewProfileSheet</name>
    <message>
        <source>번들 ID · 인증서를 불러오는 중…</source>
        <translation>Loading bundle IDs · certificates…</translation>
    </message>
    <message>
        <source>1 · 기본</source>
        <translation>1 · Basics</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>iOS · iPadOS</source>
        <translation>iOS · iPadOS</translation>
    </message>
    <message>
        <source>macOS</source>
        <translation>macOS</translation>
    </message>
    <message>
        <source>tvOS</source>
        <translation>tvOS</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>번들 ID · 이름 검색</source>
        <translation>Search bundle ID · name</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>Bundle ID</translation>
    </message>
    <message>
        <source>프로파일 이름</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>2 · 인증서</source>
        <translation>2 · Certificates</translation>
    </message>
    <message>
        <source>인증서 새로고침</source>
        <translation>Refresh certificates</translation>
    </message>
    <message>
        <source>3 · 기기</source>
        <translation>3 · Devices</translation>
    </message>
    <message>
        <source>모두 선택</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>이름, UDID 검색</source>
        <translation>Search name, UDID</translation>
    </message>
    <message>
        <source>이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요.</source>
        <translation>No devices registered for this platform. Register them in the Devices tab first.</translation>
    </message>
    <message>
        <source>비활성 기기는 목록에 나오지 않습니다</source>
        <translation>Disabled devices aren&apos;t listed</translation>
    </message>
    <message>
        <source>만들었습니다</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>Create new profile</translation>
    </message>
    <message>
        <source>인증서 %1</source>
        <translation>Certificates %1</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>Devices %1</translation>
    </message>
    <message>
        <source>만료 예상 %1</source>
        <translation>Expected expiry %1</translation>
    </message>
    <message>
        <source>만들고 설치하는 중…</source>
        <translation>Creating and installing…</translation>
    </message>
    <message>
        <source>Enterprise 는 Enterprise 계정의 키에서만 만들 수 있습니다. 아니면 Apple 이 거절합니다.</source>
        <translation>Enterprise profiles can be made only with an Enterprise account&apos;s key. Otherwise Apple refuses.</translation>
    </message>
    <message>
        <source>macOS 에는 Ad Hoc · Enterprise 가 없습니다</source>
        <translation>macOS has no Ad Hoc · Enterprise</translation>
    </message>
    <message>
        <source>이 플랫폼의 번들 ID 가 없습니다. Apple Developer › Identifiers 에서 먼저 만드세요.</source>
        <translation>No bundle IDs for this platform. Create one first in Apple Developer › Identifiers.</translation>
    </message>
    <message>
        <source>와일드카드 · 푸시 등 일부 기능 안 됨</source>
        <translation>Some capabilities, like wildcards · push, don&apos;t work</translation>
    </message>
    <message>
        <source>%1 · 명시적</source>
        <translation>%1 · explicit</translation>
    </message>
    <message>
        <source>같은 이름의 프로파일이 이미 있습니다. 다른 이름을 쓰거나 기존 것을 「다시 만들기」 하세요.</source>
        <translation>A profile with this name already exists. Use another name or “Regenerate” the existing one.</translation>
    </message>
    <message>
        <source>번들 ID 와 종류로 자동 제안 · 고칠 수 있음</source>
        <translation>Suggested from the bundle ID and type · editable</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다</source>
        <translation>No usable %1 certificate</translation>
    </message>
    <message>
        <source>가장 최근</source>
        <translation>Most recent</translation>
    </message>
    <message>
        <source>이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 의 %1에 있어야 합니다.</source>
        <translation>To sign with this profile, the certificate&apos;s private key must be in %1 of the Mac that signs.</translation>
    </message>
    <message>
        <source>이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 에 있어야 합니다.</source>
        <translation>To sign with this profile, the certificate&apos;s private key must be on the Mac that signs.</translation>
    </message>
    <message>
        <source>기기를 넣지 않는 종류입니다</source>
        <translation>This type has no devices</translation>
    </message>
    <message>
        <source>App Store 프로파일은 스토어 · TestFlight 업로드용이라 기기 목록이 없습니다. 기기에 바로 설치하려면 Ad Hoc 이나 Development 를 고르세요.</source>
        <translation>App Store profiles are for store · TestFlight uploads and have no device list. To install on devices directly, choose Ad Hoc or Development.</translation>
    </message>
    <message>
        <source>Enterprise 프로파일은 기기 제한 없이 조직 안에 배포합니다.</source>
        <translation>Enterprise profiles distribute within the organization with no device limit.</translation>
    </message>
    <message>
        <source>%1 / %2 선택</source>
        <translation>%1 / %2 selected</translation>
    </message>
    <message>
        <source>만료</source>
        <translation>Expires</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>고쳐서 다시</source>
        <translation>Fix and retry</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>만들고 설치</source>
        <translation>Create and install</translation>
    </message>
    <message>
        <source>「%1 있음」 인증서만 %2 서명할 수 있습니다 (개인 키가 %3에 있음).</source>
        <extracomment>%1 and %2 are this computer with its particles: &quot;이 컴퓨터에&quot;, &quot;이 컴퓨터에서&quot;.</extracomment>
        <translation type="vanished">Only certificates marked “Key %1” can sign %2 (their private key is in %3).</translation>
    </message>
    <message>
        <source>「%1 있음」 인증서만 %2 서명할 수 있습니다 (개인 키가 있음).</source>
        <extracomment>%1 and %2 are this computer with its particles: &quot;이 컴퓨터에&quot;, &quot;이 컴퓨터에서&quot;.</extracomment>
        <translation type="vanished">Only certificates marked “Key %1” can sign %2 (they have their private key).</translation>
    </message>
    <message>
        <source>%1 Provisioning Profiles 폴더</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터의&quot;.</extracomment>
        <translation>%1 Provisioning Profiles folder</translation>
    </message>
    <message>
        <source>다시 설치</source>
        <translation>Reinstall</translation>
    </message>
    <message>
        <source>%1 %2 인증서만 넣을 수 있습니다</source>
        <extracomment>%1 is the kind of profile with its particle: &quot;App Store 는&quot;.</extracomment>
        <translation>%1 can take only %2 certificates</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서 %1 새로 만든 뒤 「인증서 새로고침」 하세요.</source>
        <extracomment>%1 is the certificate&apos;s name in brackets with its particle: &quot;「Apple Distribution」 을&quot;.</extracomment>
        <translation type="vanished">Create %1 in Xcode › Settings › Accounts › Manage Certificates, then “Refresh certificates”.</translation>
    </message>
    <message>
        <source>%1 %2 새로 만든 뒤 「인증서 새로고침」 하세요.</source>
        <extracomment>%1 is where certificates are made, with its particle: &quot;Xcode › 설정 › 계정 › 인증서 관리에서&quot;; %2 is the certificate&apos;s name in brackets with its particle: &quot;「Apple Distribution」 을&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「Apple %1」</source>
        <extracomment>the certificate&apos;s name as the sentence quotes it; %1 is &quot;Distribution&quot; or &quot;Development&quot;.</extracomment>
        <translation>“Apple %1”</translation>
    </message>
</context>
<context>
    <name>NewsDownload</name>
    <message>
        <source>소식 주소는 https 여야 합니다: %1</source>
        <translation>The news address must be https: %1</translation>
    </message>
    <message>
        <source>소식 서버가 다른 서버로 넘겨 따라가지 않았습니다.</source>
        <translation>The news server redirected to another server; not followed.</translation>
    </message>
    <message>
        <source>소식 서버가 %1초 안에 답하지 않았습니다.</source>
        <translation type="vanished">The news server didn&apos;t answer within %1 s.</translation>
    </message>
    <message>
        <source>소식 서버의 응답이 올바르지 않습니다 (HTTP %1).</source>
        <translation>The news server&apos;s response isn&apos;t valid (HTTP %1).</translation>
    </message>
    <message>
        <source>소식 문서가 너무 큽니다.</source>
        <translation>The news document is too large.</translation>
    </message>
    <message numerus="yes">
        <source>소식 서버가 %n초 안에 답하지 않았습니다.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewsPage</name>
    <message>
        <source>소식</source>
        <translation>News</translation>
    </message>
</context>
<context>
    <name>NewsView</name>
    <message>
        <source>새 소식</source>
        <translation>New</translation>
    </message>
    <message>
        <source>기한 지남</source>
        <translation>Past due</translation>
    </message>
    <message>
        <source>오늘 마감</source>
        <translation>Due today</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation>D-%1</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Dovenrik 업데이트 내역</source>
        <translation>Dovenrik release notes</translation>
    </message>
    <message>
        <source>개발자 소식</source>
        <translation>Developer news</translation>
    </message>
    <message>
        <source>버전마다 바뀐 점입니다. 지금 쓰는 버전은 %1 입니다.</source>
        <translation>What changed in each version. You&apos;re using version %1.</translation>
    </message>
    <message>
        <source>Apple · Google 의 심사 · 정책 소식을 골라 짧게 정리했습니다. 자세한 내용은 원문에서 확인하세요.</source>
        <translation>Selected App Review · policy news from Apple · Google, in short. See the original for details.</translation>
    </message>
    <message>
        <source>받은 시각 %1</source>
        <translation>Fetched %1</translation>
    </message>
    <message>
        <source>%1건</source>
        <translation type="vanished">Items: %1</translation>
    </message>
    <message>
        <source>새 소식을 받아 오지 못해 마지막으로 받은 목록을 보여 줍니다.</source>
        <translation>Couldn&apos;t fetch new news, so the last fetched list is shown.</translation>
    </message>
    <message>
        <source>소식을 받아 오지 못했습니다. 인터넷 연결을 확인한 뒤 「새로고침」 을 눌러 주세요.</source>
        <translation>Couldn&apos;t fetch the news. Check your internet connection and click “Refresh”.</translation>
    </message>
    <message>
        <source>아직 소식이 없습니다.</source>
        <translation>No news yet.</translation>
    </message>
    <message>
        <source>지금 버전</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>새 버전</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>Check for updates…</translation>
    </message>
    <message>
        <source>변경 사항 보기</source>
        <translation>View changes</translation>
    </message>
    <message>
        <source>원문 보기</source>
        <translation>View original</translation>
    </message>
    <message>
        <source>기한 %1</source>
        <translation>Due %1</translation>
    </message>
    <message>
        <source>소식을 받아 올 주소가 정해지지 않은 빌드입니다. 받을 소식이 없습니다.</source>
        <translation>This build has no address to fetch news from. There&apos;s no news to get.</translation>
    </message>
    <message numerus="yes">
        <source>%n건</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OTADistribution</name>
    <message>
        <source>파일을 읽을 수 없습니다: %1</source>
        <translation>Can&apos;t read the file: %1</translation>
    </message>
    <message>
        <source>manifest 에 넣을 번들 ID 가 없습니다. 프로젝트 정보를 확인하세요.</source>
        <translation>No bundle ID to put in the manifest. Check the project details.</translation>
    </message>
    <message>
        <source>폴더를 만들지 못했습니다: %1</source>
        <translation>Couldn&apos;t create the folder: %1</translation>
    </message>
    <message>
        <source>이전 복사본을 지우지 못했습니다: %1</source>
        <translation>Couldn&apos;t delete the previous copy: %1</translation>
    </message>
    <message>
        <source>파일을 복사하지 못했습니다: %1 → %2 (%3)</source>
        <translation>Couldn&apos;t copy the file: %1 → %2 (%3)</translation>
    </message>
    <message>
        <source>SHA-256 계산을 시작하지 못했습니다: %1</source>
        <translation>Couldn&apos;t start the SHA-256 computation: %1</translation>
    </message>
    <message>
        <source>파일을 읽는 중 오류가 났습니다: %1 (%2)</source>
        <translation>Error while reading the file: %1 (%2)</translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소입니다. manifest 에는 IPA 파일 주소(…/&lt;파일&gt;.ipa)가 필요합니다.</source>
        <translation>The IPA URL is a folder address. The manifest needs the IPA file&apos;s address (…/&lt;file&gt;.ipa).</translation>
    </message>
    <message>
        <source>manifest 를 만들지 못했습니다.</source>
        <translation>Couldn&apos;t create the manifest.</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL</source>
        <translation type="vanished">Icon 57·512 URL</translation>
    </message>
    <message>
        <source>빌드마다</source>
        <translation type="vanished">for each build</translation>
    </message>
    <message>
        <source>변경 사항</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>%1 아이콘</source>
        <translation>%1 icon</translation>
    </message>
    <message>
        <source>버전 %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>%1 설치</source>
        <translation>Install %1</translation>
    </message>
    <message>
        <source>설치 링크 QR — 다른 기기 카메라로 스캔</source>
        <translation>Install link QR — scan with another device&apos;s camera</translation>
    </message>
    <message>
        <source>iPhone·iPad 의 Safari 에서 이 페이지를 열고 버튼을 누르세요. 다른 앱의 웹 화면이나 메신저 미리보기에서는 설치가 시작되지 않을 수 있습니다.</source>
        <translation>Open this page in Safari on an iPhone·iPad and tap the button. Installing may not start from another app&apos;s web view or a messenger preview.</translation>
    </message>
    <message>
        <source>Ad Hoc 빌드는 이 기기가 프로비저닝 프로파일에 등록돼 있어야 설치됩니다. 설치가 끝나지 않으면 기기 등록 여부를 확인하세요.</source>
        <translation>An Ad Hoc build installs only if this device is registered in the provisioning profile. If the install doesn&apos;t finish, check the device registration.</translation>
    </message>
    <message>
        <source>사내(Enterprise) 빌드는 설치 뒤 앱이 열리지 않으면 설정 › 일반 › VPN 및 기기 관리에서 개발자를 신뢰하세요 (iOS 18 이상은 허용 후 재시동).</source>
        <translation>If an in-house (Enterprise) build doesn&apos;t open after installing, trust the developer in Settings › General › VPN &amp; Device Management (on iOS 18 or later, restart after allowing).</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>Bundle ID</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>OTA IPA URL을 https 주소로 입력하세요.</source>
        <translation>Enter the OTA IPA URL as an https address.</translation>
    </message>
    <message>
        <source>OTA IPA URL은 https:// 로 시작하는 올바른 주소여야 합니다. iOS 는 http 주소로는 설치하지 않습니다.</source>
        <translation>The OTA IPA URL must be a valid address starting with https://. iOS doesn&apos;t install from http addresses.</translation>
    </message>
    <message>
        <source>manifest URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>The manifest URL must be a valid address starting with https://.</translation>
    </message>
    <message>
        <source>아이콘 57 URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>The icon 57 URL must be a valid address starting with https://.</translation>
    </message>
    <message>
        <source>아이콘 512 URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>The icon 512 URL must be a valid address starting with https://.</translation>
    </message>
    <message>
        <source>manifest URL의 호스트(%1)가 IPA 호스트(%2)와 다릅니다. 두 파일 모두 기기에서 열리는지 확인하세요.</source>
        <translation>The manifest URL&apos;s host (%1) differs from the IPA&apos;s host (%2). Check that both files open on the device.</translation>
    </message>
    <message>
        <source>manifest URL이 폴더 주소라서 빌드마다 manifest 파일 이름(&lt;파일&gt;.manifest.plist)을 붙여 씁니다. manifest 를 그 폴더에 올리세요.</source>
        <translation>The manifest URL is a folder, so the manifest file name (&lt;file&gt;.manifest.plist) is added for each build. Upload the manifest to that folder.</translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소라서 빌드마다 IPA 파일 이름을 붙여 씁니다. 결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.</source>
        <translation>The IPA URL is a folder, so the IPA file name is added for each build. Upload the IPA·manifest·install.html of the result folder all to that folder.</translation>
    </message>
    <message>
        <source>IPA URL이 .ipa 로 끝나지 않습니다. 업로드한 IPA 파일의 정확한 주소인지 확인하세요.</source>
        <translation>The IPA URL doesn&apos;t end in .ipa. Check that it is the exact address of the uploaded IPA.</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL이 모두 있어야 Xcode 도 manifest 를 만듭니다. 없으면 Dovenrik 가 만든 manifest 만 사용하고 설치 중 기본 아이콘이 보입니다.</source>
        <translation>Icon 57·512 URL must both be set for Xcode to make the manifest too. Without them, only the manifest Dovenrik makes is used, and a default icon shows while installing.</translation>
    </message>
    <message>
        <source>QR 코드를 만들지 못해 건너뜁니다: %1</source>
        <translation>Couldn&apos;t create the QR code; skipped: %1</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>Couldn&apos;t write the file: %1 (%2)</translation>
    </message>
    <message>
        <source>같은 이름의 폴더가 있습니다</source>
        <translation>A folder with the same name exists</translation>
    </message>
    <message>
        <source>manifest URL이 폴더 주소라서 만들 때 manifest 파일 이름(&lt;파일&gt;.manifest.plist)을 붙여 씁니다. manifest 를 그 폴더에 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소라서 만들 때 IPA 파일 이름을 붙여 씁니다. 결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OTAGeneratorCore</name>
    <message>
        <source>설치 파일을 만드는 중입니다.</source>
        <translation>Creating the install files.</translation>
    </message>
    <message>
        <source>설치 파일을 만들지 못했습니다: %1</source>
        <translation>Couldn&apos;t create the install files: %1</translation>
    </message>
    <message>
        <source>설치 페이지 주소 복사됨</source>
        <translation>Install page address copied</translation>
    </message>
</context>
<context>
    <name>OTAGeneratorPage</name>
    <message>
        <source>앱 정보</source>
        <translation>App details</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>App name</translation>
    </message>
    <message>
        <source>변경 사항 (선택 · 한 줄에 하나, install.html에 표시)</source>
        <translation>Changes (optional · one a line, shown in install.html)</translation>
    </message>
    <message>
        <source>설치 주소</source>
        <translation>Install address</translation>
    </message>
    <message>
        <source>install.html</source>
        <translation>install.html</translation>
    </message>
    <message>
        <source>QR 코드</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation>%1 profile</translation>
    </message>
</context>
<context>
    <name>OTAGeneratorView</name>
    <message>
        <source>OTA 배포 파일 생성</source>
        <translation>Create OTA distribution files</translation>
    </message>
    <message>
        <source>Ad Hoc · Enterprise · Development로 서명한 IPA로 manifest.plist · install.html · QR 코드를 만들어 IPA 옆 「&lt;IPA 이름&gt;_OTA」 폴더에 IPA와 함께 둡니다. 폴더째 https 서버에 올리면 기기의 Safari에서 설치할 수 있습니다.</source>
        <translation>Makes manifest.plist · install.html · a QR code from an IPA signed for Ad Hoc · Enterprise · Development, and puts them with the IPA in a “&lt;IPA name&gt;_OTA” folder next to it. Upload the whole folder to an https server to install from Safari on the device.</translation>
    </message>
    <message>
        <source>IPA 파일을 끌어다 놓으세요</source>
        <translation>Drop an IPA file here</translation>
    </message>
    <message>
        <source>앱 정보는 IPA에서 자동으로 읽습니다</source>
        <translation>App details are read from the IPA</translation>
    </message>
    <message>
        <source>IPA 선택…</source>
        <translation>Choose IPA…</translation>
    </message>
    <message>
        <source>다른 IPA…</source>
        <translation>Another IPA…</translation>
    </message>
    <message>
        <source>IPA 정보를 읽는 중…</source>
        <translation>Reading IPA details…</translation>
    </message>
    <message>
        <source>IPA에서 읽음 · 고칠 수 있음</source>
        <translation>Read from the IPA · editable</translation>
    </message>
    <message>
        <source>비우면 IPA 파일 이름</source>
        <translation>Empty uses the IPA file name</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>Bundle ID</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>https://files.example.com/app/ 또는 …/&lt;파일&gt;.ipa</source>
        <translation>https://files.example.com/app/ or …/&lt;file&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 IPA와 같은 폴더</source>
        <translation>Empty uses the IPA&apos;s folder</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>Empty uses the app name</translation>
    </message>
    <message>
        <source>https://… 57×57 PNG (선택)</source>
        <translation>https://… 57×57 PNG (optional)</translation>
    </message>
    <message>
        <source>https://… 512×512 PNG (선택)</source>
        <translation>https://… 512×512 PNG (optional)</translation>
    </message>
    <message>
        <source>조직 이름</source>
        <translation>Organization name</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>아이콘 57 URL</source>
        <translation>Icon 57 URL</translation>
    </message>
    <message>
        <source>아이콘 512 URL</source>
        <translation>Icon 512 URL</translation>
    </message>
    <message>
        <source>manifest는 항상 만듭니다</source>
        <translation>The manifest is always made</translation>
    </message>
    <message>
        <source>OTA 설치 파일을 만들 IPA 를 선택하세요</source>
        <translation>Choose the IPA to make OTA install files for</translation>
    </message>
    <message>
        <source>IPA (*.ipa *.IPA)</source>
        <translation>IPA (*.ipa *.IPA)</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.ipa</source>
        <translation>&lt;file&gt;.ipa</translation>
    </message>
    <message>
        <source>카메라로 찍으면 Safari에서 설치 페이지가 열립니다</source>
        <translation>Scan with a camera to open the install page in Safari</translation>
    </message>
    <message>
        <source>카메라로 찍으면 설치 링크가 열립니다</source>
        <translation>Scan with a camera to open the install link</translation>
    </message>
    <message>
        <source>설치 페이지 주소</source>
        <translation>Install page address</translation>
    </message>
    <message>
        <source>설치 링크</source>
        <translation>Install link</translation>
    </message>
    <message>
        <source>서버에 올릴 파일 · %1</source>
        <translation>Files to upload to the server · %1</translation>
    </message>
    <message>
        <source>IPA와 같은 폴더</source>
        <translation>The IPA&apos;s folder</translation>
    </message>
    <message>
        <source>IPA 옆 「&lt;IPA 이름&gt;_OTA」 폴더에 IPA와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.</source>
        <translation>Creates the IPA and install files in an “&lt;IPA name&gt;_OTA” folder next to the IPA (%1). Files of the same name are overwritten.</translation>
    </message>
</context>
<context>
    <name>OTAMakeRow</name>
    <message>
        <source>설치 파일 만들기</source>
        <translation>Create install files</translation>
    </message>
    <message>
        <source>만드는 중…</source>
        <translation>Creating…</translation>
    </message>
</context>
<context>
    <name>OTAResolvedURLLabel</name>
    <message>
        <source>설치 파일 주소 복사</source>
        <translation>Copy install file address</translation>
    </message>
</context>
<context>
    <name>OTAResultPanel</name>
    <message>
        <source>결과</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>설치 파일을 만들면 QR 코드와 설치 주소가 여기에 표시됩니다.</source>
        <translation>The QR code and install address show here once the install files are made.</translation>
    </message>
    <message>
        <source>설치 파일을 만들었습니다</source>
        <translation>Install files created</translation>
    </message>
    <message>
        <source>주소 복사</source>
        <translation>Copy address</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>알 수 없는 오류</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>OutputFolderCleanup</name>
    <message>
        <source>산출물 폴더를 만들지 못했습니다: %1</source>
        <translation>Couldn&apos;t create the artifact folder: %1</translation>
    </message>
    <message>
        <source>산출물 폴더를 만들지 못했습니다: %1 (폴더 자리에 파일이 있습니다: %2)</source>
        <translation>Couldn&apos;t create the artifact folder: %1 (a file is where the folder should be: %2)</translation>
    </message>
    <message>
        <source>빈 산출물 폴더 정리: %1</source>
        <translation>Empty artifact folder removed: %1</translation>
    </message>
</context>
<context>
    <name>OutputPanel</name>
    <message>
        <source>저장 폴더</source>
        <translation>Output folder</translation>
    </message>
    <message>
        <source>파일명 규칙</source>
        <translation>File name rules</translation>
    </message>
    <message>
        <source>iOS · Android 공통 고정 규칙입니다. 작업명은 프로젝트 폴더 이름을 씁니다.</source>
        <translation>Fixed rules shared by iOS · Android. The job name is the project folder&apos;s name.</translation>
    </message>
    <message>
        <source>생성 구조</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>%1 둘 폴더…</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>Folder for %1…</translation>
    </message>
    <message>
        <source>작업명_버전_versionCode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutsideFile</name>
    <message>
        <source>%1 읽지 못했습니다: 일반 파일이 아니거나 읽을 수 없습니다</source>
        <translation>Couldn&apos;t read %1: not a regular file, or unreadable</translation>
    </message>
    <message>
        <source>%1 %2 보다 커서 읽지 않았습니다</source>
        <translation>%1 is larger than %2, so it wasn&apos;t read</translation>
    </message>
    <message>
        <source>%1 UTF-8 텍스트가 아니어서 읽지 않았습니다</source>
        <translation>%1 isn&apos;t UTF-8 text, so it wasn&apos;t read</translation>
    </message>
</context>
<context>
    <name>PlatformPickerView</name>
    <message>
        <source>서명 · 프로파일 · 산출물 검사 · OTA 배포</source>
        <translation>Signing · profiles · artifact check · OTA</translation>
    </message>
    <message>
        <source>모듈 · Flavor · JDK · 산출물 검사</source>
        <translation>Modules · flavors · JDK · artifact check</translation>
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
        <translation>Build · upload</translation>
    </message>
    <message>
        <source>프로파일 · 산출물 검사</source>
        <translation>Profiles · artifact check</translation>
    </message>
    <message>
        <source>OTA 배포 · 히스토리</source>
        <translation>OTA · history</translation>
    </message>
    <message>
        <source>APK · AAB 내보내기 · 업로드</source>
        <translation>Export APK · AAB · upload</translation>
    </message>
    <message>
        <source>Flavor 매트릭스 · 빌드 환경</source>
        <translation>Flavor matrix · build environment</translation>
    </message>
    <message>
        <source>산출물 검사 · 히스토리</source>
        <translation>Artifact check · history</translation>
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
        <translation>Show in file manager</translation>
    </message>
    <message>
        <source>파일 관리자</source>
        <translation>File manager</translation>
    </message>
    <message>
        <source>이 Mac</source>
        <translation>this Mac</translation>
    </message>
    <message>
        <source>이 컴퓨터</source>
        <translation>this computer</translation>
    </message>
    <message>
        <source>brew install gradle 로 설치하세요</source>
        <translation type="vanished">install it with brew install gradle</translation>
    </message>
    <message>
        <source>gradle.org 에서 내려받아 PATH 에 두세요</source>
        <translation type="vanished">download it from gradle.org and put it on your PATH</translation>
    </message>
    <message>
        <source>이 Mac 에</source>
        <translation>on this Mac</translation>
    </message>
    <message>
        <source>이 컴퓨터에</source>
        <translation>on this computer</translation>
    </message>
    <message>
        <source>이 Mac 에만</source>
        <translation>only on this Mac</translation>
    </message>
    <message>
        <source>이 컴퓨터에만</source>
        <translation>only on this computer</translation>
    </message>
    <message>
        <source>이 Mac 에서</source>
        <translation>on this Mac</translation>
    </message>
    <message>
        <source>이 컴퓨터에서</source>
        <translation>on this computer</translation>
    </message>
    <message>
        <source>이 Mac 의</source>
        <translation>this Mac&apos;s</translation>
    </message>
    <message>
        <source>이 컴퓨터의</source>
        <translation>this computer&apos;s</translation>
    </message>
    <message>
        <source>Xcode 가 설치된 Mac 이 필요합니다.</source>
        <translation>Needs a Mac with Xcode installed.</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트의 인증서 페이지에서</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 brew install gradle 로 설치하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 gradle.org 에서 내려받아 PATH 에 두세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 brew install gradle 로 설치하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 gradle.org 에서 내려받아 PATH 에 두세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⌘클릭 · ⇧클릭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+클릭 · Shift+클릭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 Mac 에 있음</source>
        <translation>Key on this Mac</translation>
    </message>
    <message>
        <source>이 컴퓨터에 있음</source>
        <translation>Key on this computer</translation>
    </message>
    <message>
        <source>「이 Mac 에 있음」 인증서만 이 Mac 에서 서명할 수 있습니다 (개인 키가 %1에 있음).</source>
        <extracomment>%1 is the keychain&apos;s short name: &quot;키체인&quot;.</extracomment>
        <translation>Only certificates marked “Key on this Mac” can sign on this Mac (their private key is in %1).</translation>
    </message>
    <message>
        <source>「이 컴퓨터에 있음」 인증서만 이 컴퓨터에서 서명할 수 있습니다 (개인 키가 있음).</source>
        <translation>Only certificates marked “Key on this computer” can sign on this computer (they have their private key).</translation>
    </message>
</context>
<context>
    <name>PlayAPI</name>
    <message>
        <source>아직 게시되지 않은 앱은 draft 상태의 릴리스만 만들 수 있습니다. 출시 상태를 ‘초안 (draft)’으로 바꿔 다시 시도하세요.</source>
        <translation>An app not yet published can only have draft releases. Change the release status to ‘Draft’ and try again.</translation>
    </message>
    <message>
        <source>이미 사용된 versionCode 입니다. 모듈의 versionCode 를 올려 다시 빌드한 뒤 업로드하세요.</source>
        <translation>This versionCode is already used. Raise the module&apos;s versionCode, build again, then upload.</translation>
    </message>
    <message>
        <source>AAB 업로드에는 Play 앱 서명(Play App Signing) 등록이 필요합니다. Play Console &gt; 앱 무결성에서 등록하세요.</source>
        <translation>AAB uploads need Play App Signing. Enroll in Play Console &gt; App integrity.</translation>
    </message>
    <message>
        <source>AAB 가 업로드 키로 서명되지 않았습니다. Play Console 에 등록된 업로드 인증서와 서명 키스토어를 확인하세요.</source>
        <translation>The AAB isn&apos;t signed with the upload key. Check the upload certificate registered in Play Console and the signing keystore.</translation>
    </message>
    <message>
        <source>디버그 키로 서명된 AAB 입니다. 출시용 키스토어로 서명한 빌드를 업로드하세요.</source>
        <translation>The AAB is signed with a debug key. Upload a build signed with a release keystore.</translation>
    </message>
    <message>
        <source>편집 세션이 무효화되었습니다 (다른 사용자의 커밋 또는 Play Console 변경). 잠시 후 다시 시도하세요.</source>
        <translation>The edit session was invalidated (another user&apos;s commit or a Play Console change). Try again in a moment.</translation>
    </message>
    <message>
        <source>트랙 이름을 확인하세요. 오류 메시지에 사용 가능한 트랙이 나열됩니다.</source>
        <translation>Check the track name. The error message lists the available tracks.</translation>
    </message>
    <message>
        <source>changesNotSentForReview 를 true·false 로 모두 커밋해 봤지만 받아들여지지 않았습니다. Play Console 에서 앱의 검토 상태(거부된 업데이트·검토 중인 변경 사항)를 확인하세요.</source>
        <translation>Committing with changesNotSentForReview both true and false was refused. Check the app&apos;s review status in Play Console (rejected updates · changes in review).</translation>
    </message>
    <message>
        <source>패키지를 Play Console 에서 찾을 수 없습니다. 앱을 먼저 만들고 Play Console 에서 최소 1회 수동으로 AAB 를 업로드해야 API 업로드가 가능합니다. 패키지 이름도 확인하세요.</source>
        <translation>The package can&apos;t be found in Play Console. Create the app first and upload an AAB by hand in Play Console at least once before API uploads work. Check the package name too.</translation>
    </message>
    <message>
        <source>서비스 계정을 Play Console &gt; 사용자 및 권한에 초대해 이 앱의 출시 권한(테스트 트랙/프로덕션)을 주고, Cloud 프로젝트에서 Google Play Android Developer API 를 사용 설정했는지 확인하세요. 새 권한은 반영까지 최대 24~48시간 걸릴 수 있습니다.</source>
        <translation>Invite the service account in Play Console &gt; Users and permissions with release permission for this app (testing tracks/production), and check that the Google Play Android Developer API is enabled in the Cloud project. New permissions can take up to 24–48 hours.</translation>
    </message>
    <message>
        <source>편집 세션을 찾을 수 없습니다 (만료되었거나 다른 편집·Play Console 변경으로 무효화됨). 처음부터 다시 시도하세요.</source>
        <translation>The edit session can&apos;t be found (expired, or invalidated by another edit·a Play Console change). Try again from the start.</translation>
    </message>
    <message>
        <source>요청한 항목(업로드 세션 등)을 찾을 수 없습니다. 세션이 만료되었을 수 있으니 처음부터 다시 시도하세요.</source>
        <translation>The requested item (an upload session etc.) can&apos;t be found. The session may have expired: try again from the start.</translation>
    </message>
    <message>
        <source>액세스 토큰이 만료되었거나 유효하지 않습니다. 서비스 계정 키를 확인하고 다시 시도하세요.</source>
        <translation>The access token has expired or is invalid. Check the service account key and try again.</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Too many requests. Try again in a moment.</translation>
    </message>
    <message>
        <source>편집 세션이 다른 작업으로 무효화되었습니다. 다시 읽은 뒤 고친 내용을 적용하세요.</source>
        <translation>Another task invalidated the edit session. Reload, then apply your changes.</translation>
    </message>
    <message>
        <source>: Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation type="vanished">: Google Play didn&apos;t accept this image. Check the spec of its kind (size · ratio · format · file size).</translation>
    </message>
    <message>
        <source>Google Play 작업을 마치지 못했습니다.</source>
        <translation>Couldn&apos;t finish the Google Play task.</translation>
    </message>
    <message>
        <source>%1 에서 적용하지 못했습니다.</source>
        <translation type="vanished">Couldn&apos;t apply at %1.</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation>The package name is empty. Fill in the package name field at the top.</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation>Enter a name for the new closed testing track.</translation>
    </message>
    <message>
        <source>Play 편집 세션이 만료되었습니다 (만료 %1). 처음부터 다시 시도하세요.</source>
        <translation>The Play edit session has expired (expired %1). Try again from the start.</translation>
    </message>
    <message>
        <source>다른 Play 작업이 편집 세션을 쓰는 중입니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>Another Play task is using the edit session. Try again when it ends.</translation>
    </message>
    <message>
        <source>Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Couldn&apos;t parse the Google Play response. Try again in a moment.</translation>
    </message>
    <message>
        <source>이 트랙을 찾지 못했습니다. Play Console 에서 트랙 이름을 확인하세요.</source>
        <translation>This track wasn&apos;t found. Check the track name in Play Console.</translation>
    </message>
    <message>
        <source>이 트랙을 찾지 못했습니다. Play 에 있는 트랙 중에서 고르세요.</source>
        <translation>This track wasn&apos;t found. Choose one of the tracks on Play.</translation>
    </message>
    <message>
        <source>Google Play 작업을 취소했습니다.</source>
        <translation>Google Play task canceled.</translation>
    </message>
    <message>
        <source>Google Play 가 이 앱의 변경은 바로 검토로 보내므로, 검토에 보내지 않는 커밋은 받지 않습니다. Play 설정의 「심사 자동 제출 안 함」 을 끄고 다시 하세요.</source>
        <translation>Google Play sends this app&apos;s changes for review right away, so it doesn&apos;t accept commits that aren&apos;t sent for review. Turn off “Don&apos;t send for review” in the Play settings and try again.</translation>
    </message>
    <message>
        <source>Google Play 가 지금은 검토로 자동으로 보내지 않습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation>Google Play doesn&apos;t send for review automatically right now. In Play Console, click “Send changes for review” on the “Publishing overview” page (e.g. when an update was rejected).</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 받지 않았습니다. 값의 형식과 글자 수를 확인하세요.</source>
        <translation>Google Play didn&apos;t accept this change. Check the value&apos;s format and length.</translation>
    </message>
    <message>
        <source>이 앱에 대한 권한이 없습니다. Play Console 의 사용자 및 권한에서 서비스 계정을 확인하세요.</source>
        <translation>No permission for this app. Check the service account in Play Console&apos;s Users and permissions.</translation>
    </message>
    <message>
        <source>요청한 항목을 Play 에서 찾을 수 없습니다. 패키지 이름과 편집 세션을 다시 확인하세요.</source>
        <translation>The requested item can&apos;t be found on Play. Check the package name and the edit session again.</translation>
    </message>
    <message>
        <source>Google Play 서버에 문제가 있습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Google Play&apos;s server has a problem. Try again in a moment.</translation>
    </message>
    <message>
        <source>Google Play 가 이 작업을 거절했습니다.</source>
        <translation>Google Play refused this task.</translation>
    </message>
    <message>
        <source>Google Play 커밋 결과를 확인하지 못했습니다. 반영되었을 수 있으니 Play Console 에서 확인하세요.</source>
        <translation>Couldn&apos;t confirm the Google Play commit result. It may have been applied: check in Play Console.</translation>
    </message>
    <message>
        <source>Google Play 응답이 늦습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Google Play is slow to respond. Try again in a moment.</translation>
    </message>
    <message>
        <source>인터넷에 연결할 수 없습니다. 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation>Can&apos;t connect to the internet. Check your connection and try again.</translation>
    </message>
    <message>
        <source>네트워크 오류가 발생했습니다. 다시 시도하세요.</source>
        <translation>A network error occurred. Try again.</translation>
    </message>
    <message>
        <source>Google 계정 인증에 실패했습니다. </source>
        <translation>Google account authentication failed. </translation>
    </message>
    <message>
        <source>Google 계정 인증에 실패했습니다. 서비스 계정 키를 확인하세요.</source>
        <translation>Google account authentication failed. Check the service account key.</translation>
    </message>
    <message>
        <source>%1 · %2: %3 / %4 자로 한도를 넘었습니다.</source>
        <translation>%1 · %2: %3 / %4 characters, over the limit.</translation>
    </message>
    <message>
        <source>답변은 %1자까지 쓸 수 있습니다 (지금 %2자).</source>
        <translation>Replies can be up to %1 characters (now %2).</translation>
    </message>
    <message>
        <source>편집에 보낸 언어: %1 · 실패: %2 · 커밋하지 않아 Google Play 에는 아무것도 반영되지 않았습니다.</source>
        <translation>Languages sent in the edit: %1 · failed: %2 · not committed, so nothing changed on Google Play.</translation>
    </message>
    <message>
        <source>%1 · %2: 새 순서에 Google Play 에만 있는 이미지가 있어 적용하지 않았습니다. 순서를 바꾸면 이 종류의 이미지를 모두 지우고 다시 올리므로 그 이미지가 사라집니다. 이미지를 다시 담은 뒤 적용하세요.</source>
        <translation>%1 · %2: the new order has images that are only on Google Play, so it wasn&apos;t applied. Reordering deletes all images of this kind and uploads them again, so those images would be lost. Add the images again, then apply.</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 입력하세요.</source>
        <translation>A track with this name already exists. Enter another name.</translation>
    </message>
    <message>
        <source>이 리뷰가 그사이 바뀌었습니다. 리뷰를 다시 불러온 뒤 답하세요.</source>
        <translation>This review changed in the meantime. Reload the reviews, then reply.</translation>
    </message>
    <message>
        <source>데이터 보안 정보를 다른 작업이 바꾸는 중입니다. 잠시 뒤 다시 올리세요.</source>
        <translation>Another task is changing the Data safety info. Upload again in a moment.</translation>
    </message>
    <message>
        <source>Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 적용하지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>이 리뷰를 Google Play 에서 찾을 수 없습니다. 그사이 지워졌을 수 있으니 리뷰를 다시 읽으세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayAPIError</name>
    <message>
        <source>설정한 트랙을 찾지 못했습니다.</source>
        <translation>The configured track wasn&apos;t found.</translation>
    </message>
    <message>
        <source>설정한 트랙을 찾지 못했습니다. 사용 가능한 트랙: %1</source>
        <translation>The configured track wasn&apos;t found. Available tracks: %1</translation>
    </message>
    <message>
        <source>Google Play 업로드가 취소되었습니다.</source>
        <translation>Google Play upload canceled.</translation>
    </message>
    <message>
        <source>Google Play API 오류 (%1)</source>
        <translation>Google Play API error (%1)</translation>
    </message>
    <message>
        <source>Google Play API 응답을 해석하지 못했습니다: %1</source>
        <translation>Couldn&apos;t parse the Google Play API response: %1</translation>
    </message>
</context>
<context>
    <name>PlayImageTypeTile</name>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation>Image changes not applied</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>PlayPackageNameField</name>
    <message>
        <source>패키지 이름</source>
        <translation>Package name</translation>
    </message>
    <message>
        <source>패키지 이름 형식을 확인하세요.</source>
        <translation>Check the package name format.</translation>
    </message>
    <message>
        <source>예: </source>
        <translation>E.g. </translation>
    </message>
</context>
<context>
    <name>PlayPlanImageRow</name>
    <message>
        <source>되돌리기</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation>Undo only this change</translation>
    </message>
    <message>
        <source>새로</source>
        <translation>New</translation>
    </message>
    <message>
        <source>다시</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>이미지 · %1</source>
        <translation>Images · %1</translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>Upload %1</translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation>Reorder</translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation>%1 → %2 images</translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 이 종류를 통째로 지우고 목표 순서대로 다시 올립니다.</source>
        <translation>Play has no API to reorder, so all images of this kind are deleted and uploaded again in the target order.</translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation>Order after applying</translation>
    </message>
    <message>
        <source>(이미지 없음)</source>
        <translation>(no images)</translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation>To delete</translation>
    </message>
</context>
<context>
    <name>PlayPublishConfig</name>
    <message>
        <source>초안</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>단계적</source>
        <translation>Staged</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>Halted</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 파일을 선택하세요.</source>
        <translation>Choose the Play service account JSON file.</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 파일을 찾을 수 없습니다: </source>
        <translation>Play service account JSON file not found: </translation>
    </message>
    <message>
        <source>Play 트랙을 입력하세요.</source>
        <translation>Enter the Play track.</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다. (현재 %1)</source>
        <translation>The staged rollout fraction must be more than 0 and less than 1. (now %1)</translation>
    </message>
    <message>
        <source>Play 패키지 이름 형식을 확인하세요. (예: com.example.app)</source>
        <translation>Check the Play package name format. (e.g. com.example.app)</translation>
    </message>
    <message>
        <source>changesInReviewBehavior 값을 확인하세요. (ERROR_IF_IN_REVIEW 또는 CANCEL_IN_REVIEW_AND_SUBMIT)</source>
        <translation>Check the changesInReviewBehavior value. (ERROR_IF_IN_REVIEW or CANCEL_IN_REVIEW_AND_SUBMIT)</translation>
    </message>
</context>
<context>
    <name>PlayPublisher</name>
    <message>
        <source>· 편집 세션 삭제 중… (%1)</source>
        <translation>· Deleting the edit session… (%1)</translation>
    </message>
    <message>
        <source>※ 토큰을 새로 받아야 해서 편집 삭제를 건너뜁니다 (편집은 시간이 지나면 만료됩니다).</source>
        <translation>※ A new token is needed, so deleting the edit is skipped (edits expire over time).</translation>
    </message>
    <message>
        <source>· Google 액세스 토큰 발급 중…</source>
        <translation>· Getting a Google access token…</translation>
    </message>
    <message>
        <source>· Play 편집 세션 생성 중… (%1)</source>
        <translation>· Creating a Play edit session… (%1)</translation>
    </message>
    <message>
        <source>편집 ID(id)가 응답에 없습니다.</source>
        <translation>The response has no edit ID (id).</translation>
    </message>
    <message>
        <source>· 편집 ID: %1</source>
        <translation>· Edit ID: %1</translation>
    </message>
    <message>
        <source> · 만료까지 약 %1분</source>
        <translation type="vanished"> · about %1 min until it expires</translation>
    </message>
    <message>
        <source>네트워크 오류 (%1)</source>
        <translation>Network error (%1)</translation>
    </message>
    <message>
        <source>토큰 갱신 실패 (%1)</source>
        <translation>Token refresh failed (%1)</translation>
    </message>
    <message>
        <source>서버 오류 (%1)</source>
        <translation>Server error (%1)</translation>
    </message>
    <message>
        <source>재개 가능 업로드 세션 URI(Location)가 없습니다.</source>
        <translation>No resumable upload session URI (Location).</translation>
    </message>
    <message>
        <source>재개 가능 업로드가 진행되지 않습니다. (오프셋 %1 / %2)</source>
        <translation>The resumable upload isn&apos;t progressing. (offset %1 / %2)</translation>
    </message>
    <message>
        <source>⚠️ 서버가 청크를 저장하지 않았습니다 — %1 지점부터 다시 보냅니다. (%2/%3)</source>
        <translation>⚠️ The server didn&apos;t store the chunk — sending again from %1. (%2/%3)</translation>
    </message>
    <message>
        <source>· 청크 %1/%2 전송 (%3 / %4)</source>
        <translation>· Sending chunk %1/%2 (%3 / %4)</translation>
    </message>
    <message>
        <source>⚠️ %1 — 업로드 상태를 조회해 이어서 올립니다. (%2/%3)</source>
        <translation>⚠️ %1 — checking the upload status to continue. (%2/%3)</translation>
    </message>
    <message>
        <source>⚠️ 업로드 상태 조회 실패 (%1) — 다시 시도합니다. (%2/%3)</source>
        <translation>⚠️ Checking the upload status failed (%1) — trying again. (%2/%3)</translation>
    </message>
    <message>
        <source>재개 가능 업로드가 완료 응답(200/201) 없이 끝났습니다. (다음 오프셋 %1)</source>
        <translation>The resumable upload ended without a completion response (200/201). (next offset %1)</translation>
    </message>
    <message>
        <source>Play 패키지 이름 형식을 확인하세요. (예: com.example.app)</source>
        <translation>Check the Play package name format. (e.g. com.example.app)</translation>
    </message>
    <message>
        <source>Play 트랙 이름에 쓸 수 없는 문자가 있습니다: %1</source>
        <translation>The Play track name has characters that can&apos;t be used: %1</translation>
    </message>
    <message>
        <source>· 다른 Play 편집 세션(업로드·트랙 목록)이 끝나기를 기다리는 중…</source>
        <translation>· Waiting for another Play edit session (upload·track list) to end…</translation>
    </message>
    <message>
        <source>· 트랙 목록 확인 중…</source>
        <translation>· Checking the track list…</translation>
    </message>
    <message>
        <source>· 사용 가능한 트랙: %1</source>
        <translation>· Available tracks: %1</translation>
    </message>
    <message>
        <source>· AAB 업로드 중… (%1, %2)</source>
        <translation>· Uploading the AAB… (%1, %2)</translation>
    </message>
    <message>
        <source>단순 업로드</source>
        <translation>simple upload</translation>
    </message>
    <message>
        <source>재개 가능 업로드</source>
        <translation>resumable upload</translation>
    </message>
    <message>
        <source>bundles.upload 응답에 versionCode 가 없습니다.</source>
        <translation>The bundles.upload response has no versionCode.</translation>
    </message>
    <message>
        <source>✅ AAB 업로드 완료 · versionCode %1</source>
        <translation>✅ AAB uploaded · versionCode %1</translation>
    </message>
    <message>
        <source>※ %1 파일이 없어 건너뜁니다: %2</source>
        <translation>※ No %1 file, skipped: %2</translation>
    </message>
    <message>
        <source>· %1 업로드 중… (%2)</source>
        <translation>· Uploading %1… (%2)</translation>
    </message>
    <message>
        <source>· %1 업로드 완료</source>
        <translation>· %1 uploaded</translation>
    </message>
    <message>
        <source>%1 업로드</source>
        <translation>%1 upload</translation>
    </message>
    <message>
        <source>※ ‘변경 사항을 릴리스 노트로 사용’이 꺼져 있어 릴리스 노트 없이 배정합니다.</source>
        <translation>※ “Use changes as release notes” is off, so the release is assigned without release notes.</translation>
    </message>
    <message>
        <source>· 트랙 ‘%1’에 릴리스 배정 중… (상태: %2)</source>
        <translation>· Assigning the release to track ‘%1’… (status: %2)</translation>
    </message>
    <message>
        <source>· 편집 커밋 중… (changesInReviewBehavior=%1%2)</source>
        <translation>· Committing the edit… (changesInReviewBehavior=%1%2)</translation>
    </message>
    <message>
        <source>※ 커밋했지만 변경 사항을 검토에 보내지 않았습니다 (changesNotSentForReview=true). Play Console 에서 「검토를 위해 전송」하세요.</source>
        <translation>※ Committed, but the changes weren&apos;t sent for review (changesNotSentForReview=true). “Send changes for review” in Play Console.</translation>
    </message>
    <message>
        <source>✅ Google Play 업로드 완료 · %1</source>
        <translation>✅ Google Play upload complete · %1</translation>
    </message>
    <message>
        <source>· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).</source>
        <translation>· The track list is empty (the app isn&apos;t published yet).</translation>
    </message>
    <message>
        <source>✅ 사용 가능한 트랙: %1</source>
        <translation>✅ Available tracks: %1</translation>
    </message>
    <message>
        <source>복사: </source>
        <translation>Copy: </translation>
    </message>
    <message>
        <source>업로드할 파일을 찾을 수 없습니다: </source>
        <translation>File to upload not found: </translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다: </source>
        <translation>Couldn&apos;t read the file: </translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. Play 설정의 패키지 이름 또는 모듈의 applicationId 를 확인하세요.</source>
        <translation>The package name is empty. Check the package name in the Play settings or the module&apos;s applicationId.</translation>
    </message>
    <message>
        <source>Play 트랙을 입력하세요.</source>
        <translation>Enter the Play track.</translation>
    </message>
    <message>
        <source>Play 편집 세션이 만료되었습니다 (만료 %1). 업로드를 처음부터 다시 시도하세요.</source>
        <translation>The Play edit session has expired (expired %1). Try the upload again from the start.</translation>
    </message>
    <message>
        <source>Google Play 커밋 결과를 확인하지 못했습니다 (%1). 릴리스가 이미 반영되었을 수 있으니 Play Console 에서 확인한 뒤 필요할 때만 다시 올리세요.</source>
        <translation>Couldn&apos;t confirm the Google Play commit result (%1). The release may already be applied: check in Play Console and upload again only if needed.</translation>
    </message>
    <message>
        <source>다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 중입니다. Google 은 계정당 편집 세션을 하나만 허용하니 끝난 뒤 다시 시도하세요.</source>
        <translation>Another Play upload (or track list load) is using the edit session. Google allows only one edit session per account: try again when it ends.</translation>
    </message>
    <message>
        <source>❌ Google Play API 오류 %1</source>
        <translation>❌ Google Play API error %1</translation>
    </message>
    <message>
        <source>❌ Google Play API 응답을 해석하지 못했습니다.</source>
        <translation>❌ Couldn&apos;t parse the Google Play API response.</translation>
    </message>
    <message>
        <source>❌ 설정한 트랙을 찾지 못했습니다.</source>
        <translation>❌ The configured track wasn&apos;t found.</translation>
    </message>
    <message>
        <source>※ 사용 가능한 트랙: %1</source>
        <translation>※ Available tracks: %1</translation>
    </message>
    <message>
        <source>⏹ Google Play 업로드를 취소했습니다.</source>
        <translation>⏹ Google Play upload canceled.</translation>
    </message>
    <message>
        <source>⏹ 트랙 목록 불러오기를 취소했습니다.</source>
        <translation>⏹ Loading tracks canceled.</translation>
    </message>
    <message>
        <source>⚠️ Google Play 커밋 결과를 확인하지 못했습니다.</source>
        <translation>⚠️ Couldn&apos;t confirm the Google Play commit result.</translation>
    </message>
    <message>
        <source>※ 릴리스가 이미 반영되었을 수 있습니다. Play Console 에서 확인한 뒤 필요할 때만 다시 올리세요.</source>
        <translation>※ The release may already be applied. Check in Play Console and upload again only if needed.</translation>
    </message>
    <message>
        <source>❌ 다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 중입니다.</source>
        <translation>❌ Another Play upload (or track list load) is using the edit session.</translation>
    </message>
    <message>
        <source>※ Google 은 계정당 편집 세션을 하나만 허용합니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>※ Google allows only one edit session per account. Try again when it ends.</translation>
    </message>
    <message>
        <source>❌ Play 편집 세션이 만료되었습니다 (만료 %1).</source>
        <translation>❌ The Play edit session has expired (expired %1).</translation>
    </message>
    <message>
        <source>※ 업로드를 처음부터 다시 시도하세요.</source>
        <translation>※ Try the upload again from the start.</translation>
    </message>
    <message>
        <source>설정대로 changesNotSentForReview=true 로 커밋했지만 받아들여지지 않았습니다 (검토에 보내는 커밋은 동의 없이 시도하지 않습니다). Play Console 에서 앱의 검토 상태(거부된 업데이트·검토 중인 변경 사항)를 확인하세요.</source>
        <translation>Committed with changesNotSentForReview=true as configured, but it was refused (a commit that sends for review isn&apos;t tried without your consent). Check the app&apos;s review status in Play Console (rejected updates · changes in review).</translation>
    </message>
    <message>
        <source>· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱). 설정한 트랙 %1 그대로 사용합니다.</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>· The track list is empty (the app isn&apos;t published yet). Using the configured track %1 as is.</translation>
    </message>
    <message>
        <source>⚠️ changesNotSentForReview=true 로 커밋을 다시 시도합니다.</source>
        <translation>⚠️ Retrying the commit with changesNotSentForReview=true.</translation>
    </message>
    <message>
        <source>changesNotSentForReview=true 로 커밋됨</source>
        <translation>Committed with changesNotSentForReview=true</translation>
    </message>
    <message>
        <source>❌ 트랙 %1 찾지 못했습니다.</source>
        <translation>❌ Track %1 not found.</translation>
    </message>
    <message>
        <source>트랙 %1 찾지 못했습니다 · 사용 가능: %2</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>Track %1 not found · available: %2</translation>
    </message>
    <message>
        <source>트랙 %1 찾지 못했습니다.</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>Track %1 not found.</translation>
    </message>
    <message numerus="yes">
        <source> · 만료까지 약 %n분</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayServiceAccountKeyGuide</name>
    <message>
        <source>앱 정보 보기(읽기 전용)</source>
        <translation>View app information (read-only)</translation>
    </message>
    <message>
        <source>앱 정보 관리</source>
        <translation>Manage store presence</translation>
    </message>
    <message>
        <source>앱을 테스트 트랙으로 출시</source>
        <translation>Release apps to testing tracks</translation>
    </message>
    <message>
        <source>프로덕션으로 출시, 기기 제외, Play 앱 서명 사용</source>
        <translation>Release to production, exclude devices, and use Play App Signing</translation>
    </message>
    <message>
        <source>리뷰에 답하기</source>
        <translation>Reply to reviews</translation>
    </message>
    <message>
        <source>Google Cloud 프로젝트 만들기</source>
        <translation>Create a Google Cloud project</translation>
    </message>
    <message>
        <source>Google Cloud 콘솔 › 「프로젝트 만들기」 → 이름 정하고 「만들기」</source>
        <translation>Google Cloud console › “Create project” → name it and “Create”</translation>
    </message>
    <message>
        <source>계정은 Google Workspace 가 아니라 개인 Gmail 로 해도 됩니다. 「프로젝트 만들기」 화면에서 이름(예: vesk-play)을 정하고 만들면 됩니다.</source>
        <translation>A personal Gmail account works; it needn&apos;t be Google Workspace. Name it (e.g. vesk-play) on the “Create project” page and create it.</translation>
    </message>
    <message>
        <source>프로젝트 만들기 열기</source>
        <translation>Open Create project</translation>
    </message>
    <message>
        <source>Google Play Android Developer API 사용 설정</source>
        <translation>Enable the Google Play Android Developer API</translation>
    </message>
    <message>
        <source>Cloud 콘솔 › API 라이브러리 › Google Play Android Developer API → 「사용」</source>
        <translation>Cloud console › API Library › Google Play Android Developer API → “Enable”</translation>
    </message>
    <message>
        <source>위에서 만든 프로젝트를 고른 뒤, Google Play Android Developer API 를 「사용 설정」 으로 바꿉니다. 이게 켜져 있어야 뒤 단계가 먹힙니다.</source>
        <translation>Choose the project made above, then “Enable” the Google Play Android Developer API. The later steps work only when it&apos;s on.</translation>
    </message>
    <message>
        <source>API 사용 설정 열기</source>
        <translation>Open API settings</translation>
    </message>
    <message>
        <source>서비스 계정 만들기 → 키 형식 JSON 으로 받기</source>
        <translation>Create a service account → download a JSON key</translation>
    </message>
    <message>
        <source>Cloud 콘솔 › IAM 및 관리자 › 서비스 계정 → 계정 만들기 → 「키」 탭 › 키 추가 › JSON</source>
        <translation>Cloud console › IAM &amp; Admin › Service accounts → Create service account → “Keys” tab › Add key › JSON</translation>
    </message>
    <message>
        <source>「서비스 계정」 에서 하나 만들고(설명: Dovenrik Play), 그 계정을 열면 「키」 탭에서 「키 추가 › JSON」 을 누릅니다. </source>
        <translation>Create one under “Service accounts” (description: Dovenrik Play), open it, and click “Add key › JSON” on the “Keys” tab. </translation>
    </message>
    <message>
        <source>2024-05-03 이후 만들어진 Workspace 조직은 `iam.disableServiceAccountKeyCreation` 정책 때문에 키 생성이 막혀 있을 수 있습니다 — 조직 관리자에게 정책부터 풀어 달라고 해야 합니다.</source>
        <translation>Workspace organizations created after 2024-05-03 may block key creation with the `iam.disableServiceAccountKeyCreation` policy — ask the organization admin to lift the policy first.</translation>
    </message>
    <message>
        <source>서비스 계정 열기</source>
        <translation>Open Service accounts</translation>
    </message>
    <message>
        <source>Play Console 에 초대하고 권한 주기</source>
        <translation>Invite it in Play Console and grant access</translation>
    </message>
    <message>
        <source>Play Console › 사용자 및 권한 › 새 사용자 초대 → 서비스 계정 이메일 + 앱 권한</source>
        <translation>Play Console › Users and permissions › Invite new users → service account email + app permissions</translation>
    </message>
    <message>
        <source>Play Console › 「사용자 및 권한」 › 「새 사용자 초대」 에 서비스 계정의 이메일을 초대합니다. 이메일이 아니라 **계정 이름** 을 넣어도 됩니다. </source>
        <translation>Invite the service account&apos;s email in Play Console › “Users and permissions” › “Invite new users”. You can enter the **account name** instead of the email. </translation>
    </message>
    <message>
        <source>앱 단위 권한(Scope)으로는 쓰는 기능에 맞는 것만 고릅니다: </source>
        <translation>For app permissions (scope), choose only what the features you use need: </translation>
    </message>
    <message>
        <source>사용자 및 권한 열기</source>
        <translation>Open Users and permissions</translation>
    </message>
    <message>
        <source>앱은 Play Console 에서 먼저 만들고 첫 AAB 를 직접 올리기</source>
        <translation>Create the app in Play Console first and upload its first AAB yourself</translation>
    </message>
    <message>
        <source>Play Console › 앱 만들기 → 첫 AAB 를 직접 업로드</source>
        <translation>Play Console › Create app → upload the first AAB yourself</translation>
    </message>
    <message>
        <source>이 API 는 앱이 Play 에 **이미 한 번** 올라간 상태여야 다룰 수 있습니다. 패키지 이름을 이 화면에서 새로 만들 수는 없으니, Play Console 에서 앱을 만들고 첫 AAB 를 직접 한 번 올린 뒤에 여기로 옵니다.</source>
        <translation>This API works only with an app that is **already** on Play once. The package name can&apos;t be created here: create the app in Play Console, upload the first AAB yourself once, then come back here.</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>Open Play Console</translation>
    </message>
    <message>
        <source>여기서 패키지 이름을 넣고 JSON 키 고르기</source>
        <translation>Enter the package name here and choose the JSON key</translation>
    </message>
    <message>
        <source>이 화면 → 패키지 이름 입력 · 받은 JSON 키 고르기</source>
        <translation>This screen → enter the package name · choose the downloaded JSON key</translation>
    </message>
    <message>
        <source>패키지 이름은 「앱 빌드」 의 applicationId 와 같아야 합니다(예: </source>
        <translation type="vanished">The package name must match the applicationId in “App build” (e.g. </translation>
    </message>
    <message>
        <source>). 그 아래에서 내려받은 .json 파일을 고르면 됩니다.</source>
        <translation type="vanished">). Then choose the downloaded .json file below it.</translation>
    </message>
    <message>
        <source>공식 안내 보기</source>
        <translation>View the official guide</translation>
    </message>
    <message>
        <source>서비스 계정 키 만드는 방법 · 권한 위치</source>
        <translation>How to make a service account key · where the permissions are</translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>Package name</translation>
    </message>
    <message>
        <source>단계를 누르면 자세한 설명과 바로 가는 버튼이 펼쳐집니다.</source>
        <translation>Click a step to expand its details and a button that goes there.</translation>
    </message>
    <message>
        <source>2023-11-13 이후 만든 개인 계정은 프로덕션에 올리기 전에 닫힌 테스트를 12명 이상에게 14일 연속 공개해야 합니다.</source>
        <translation>Personal accounts created after 2023-11-13 must run a closed test with 12 or more testers for 14 days in a row before publishing to production.</translation>
    </message>
    <message>
        <source>Play Console 과 Cloud 프로젝트를 서로 연결하는 단계는 이제 필요 없습니다. 위 순서만 따라가면 됩니다.</source>
        <translation>Linking Play Console and the Cloud project is no longer needed. Just follow the steps above.</translation>
    </message>
    <message>
        <source>키 파일은 비밀입니다. 팀에 공유하거나 저장소에 커밋하지 마세요 — 잃어버리면 폐기하고 새로 만들어야 합니다.</source>
        <translation>The key file is a secret. Don&apos;t share it with the team or commit it to a repository — if you lose it, revoke it and make a new one.</translation>
    </message>
    <message>
        <source>단계 중 </source>
        <translation type="vanished"> steps, </translation>
    </message>
    <message>
        <source>단계 확인됨</source>
        <translation type="vanished"> verified</translation>
    </message>
    <message>
        <source>패키지 이름은 「앱 빌드」 의 applicationId 와 같아야 합니다(예: %1). 그 아래에서 내려받은 .json 파일을 고르면 됩니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreFieldEditor</name>
    <message>
        <source>되돌리기</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>Google Play 에서도 바뀌었습니다.</source>
        <translation>It changed on Google Play too.</translation>
    </message>
    <message>
        <source>Google Play 값 쓰기</source>
        <translation>Use Google Play value</translation>
    </message>
    <message>
        <source>내가 고친 값 유지</source>
        <translation type="vanished">Keep my value</translation>
    </message>
</context>
<context>
    <name>PlayStoreHistoryEntry</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴 · %1개 언어 · 이미지 %2장</source>
        <translation type="vanished">Imported from Google Play · languages: %1 · images: %2</translation>
    </message>
    <message>
        <source>Google Play 에 저장</source>
        <translation>Save to Google Play</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation>Save and review on Google Play</translation>
    </message>
    <message>
        <source>검토 요청 (변경 없이)</source>
        <translation>Request review (no changes)</translation>
    </message>
    <message>
        <source>Google Play 에 적용</source>
        <translation>Apply to Google Play</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation>Release on %1 track</translation>
    </message>
    <message>
        <source>리뷰에 답변 · ★%1</source>
        <translation>Reply to review · ★%1</translation>
    </message>
    <message>
        <source>%1 트랙 · %2</source>
        <translation>%1 track · %2</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation>Create closed testing track %1</translation>
    </message>
    <message>
        <source>AAB 업로드 · %1 · versionCode %2</source>
        <translation>AAB upload · %1 · versionCode %2</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="vanished">Languages: %1</translation>
    </message>
    <message>
        <source>트랙 %1개</source>
        <translation type="vanished">Tracks: %1</translation>
    </message>
    <message>
        <source>이미지 %1장</source>
        <translation type="vanished">Images: %1</translation>
    </message>
    <message>
        <source>문구 %1개</source>
        <translation type="vanished">Texts: %1</translation>
    </message>
    <message>
        <source>이미지 %1개</source>
        <translation type="vanished">Images: %1</translation>
    </message>
    <message>
        <source>Play 가 자동 검토를 막아 저장만 함</source>
        <translation>Only saved: Play blocked automatic review</translation>
    </message>
    <message>
        <source>검토에 보내지 않음</source>
        <translation>Not sent for review</translation>
    </message>
    <message numerus="yes">
        <source>Google Play 에서 가져옴 · %n개 언어 · 이미지 %1장</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>언어 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>트랙 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 %n장</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>문구 %n개</source>
        <translation>
            <numerusform>%n text</numerusform>
            <numerusform>%n texts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreHomeSection</name>
    <message>
        <source>다음 할 일</source>
        <translation>Next steps</translation>
    </message>
    <message>
        <source>배포 전 점검</source>
        <translation>Pre-release check</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation>View tracks</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>활동</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>배포 없음</source>
        <translation>Nothing released</translation>
    </message>
    <message>
        <source>이 앱에 트랙이 없습니다.</source>
        <translation>This app has no tracks.</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation>No records yet.</translation>
    </message>
</context>
<context>
    <name>PlayStoreImageGallery</name>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>새 파일</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Google Play 에 있음</source>
        <translation>On Google Play</translation>
    </message>
    <message>
        <source>추가 예정 (적용할 때 올림)</source>
        <translation>To be added (uploaded on apply)</translation>
    </message>
    <message>
        <source>원본 파일로 다시 올림</source>
        <translation>Uploaded again from the original file</translation>
    </message>
    <message>
        <source>맞춤</source>
        <translation>Fitted</translation>
    </message>
    <message>
        <source>이 파일로 다시 올리기</source>
        <translation>Upload again with this file</translation>
    </message>
    <message>
        <source>Play 에는 스크린샷 순서 변경 API 가 없습니다. 순서를 바꾸려면 이 자리를 이 파일로 지우고 다시 올려야 합니다.</source>
        <translation>Play has no API to reorder screenshots. To reorder, this slot must be deleted and uploaded again with this file.</translation>
    </message>
</context>
<context>
    <name>PlayStoreImagesSection</name>
    <message>
        <source>빼기 (적용할 때 Google Play 에서 지웁니다)</source>
        <translation>Remove (deleted from Google Play on apply)</translation>
    </message>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation>Remove added file</translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없거나 최대 장수입니다)</source>
        <translation>Can&apos;t add more (not editable, or at the maximum count)</translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation>Drop here to add to %1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 이미지 %3장을 모두 뺄까요?</source>
        <translation>Remove all %3 images of %1 · %2?</translation>
    </message>
    <message>
        <source>%1 · %2 에 담을 이미지를 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation>Choose images to add to %1 · %2 (added in file name order)</translation>
    </message>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation type="vanished">PNG · JPEG images (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>「적용」을 누르기 전까지는 Google Play 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>They stay on Google Play until you click “Apply”, and “Revert this language” brings them back.</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation>Revert this language</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지 변경만 Google Play 상태로 되돌립니다</source>
        <translation>Reverts only the image changes of this language · kind to the Google Play state</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지를 모두 뺍니다. 「적용」을 누를 때 Google Play 에서 지웁니다.</source>
        <translation>Removes all images of this language · kind. They are deleted from Google Play when you click “Apply”.</translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation>Add files…</translation>
    </message>
    <message>
        <source>격자</source>
        <translation type="vanished">Grid</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation type="vanished">Gallery</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation type="vanished">Thumbnail size</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation type="vanished">Drag to reorder</translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 지운 뒤 파일로 다시 올려야 합니다. 옮길 자리는 「이 파일로 다시 올리기」를 눌러 주세요.</source>
        <translation>Play has no API to reorder, so images must be deleted and uploaded again from files. For the slot to move, click “Upload again with this file”.</translation>
    </message>
    <message>
        <source>%1 파일만 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation>Adds %1 files only. You can also drag them from %2. Uploaded when you click “Apply”.</translation>
    </message>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation>Image changes not applied</translation>
    </message>
    <message>
        <source>이 패키지에는 스토어 설명(언어)이 없습니다. 이미지는 언어가 있어야 붙일 수 있습니다 — Play Console 에서 먼저 만들어 주세요.</source>
        <translation>This package has no store listing (language). Images need a language: create one in Play Console first.</translation>
    </message>
    <message>
        <source>이 언어의 이미지 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 Google Play 에 반영됩니다.</source>
        <translation>This language&apos;s image changes aren&apos;t sent yet. Click “Apply” at the top right to put them on Google Play along with the text.</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>Screenshots %1</translation>
    </message>
    <message>
        <source>이 언어 · 종류에는 이미지가 없습니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation>No images for this language · kind. Click the frame or drag files · folders from %1 to add them — they are fitted if their size differs.</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation>Click to enlarge · drag to reorder</translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation>Enlarge</translation>
    </message>
</context>
<context>
    <name>PlayStoreModel</name>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation>Phone screenshots</translation>
    </message>
    <message>
        <source>TV 스크린샷</source>
        <translation>TV screenshots</translation>
    </message>
    <message>
        <source>Wear OS 스크린샷</source>
        <translation>Wear OS screenshots</translation>
    </message>
    <message>
        <source>TV 배너</source>
        <translation>TV banner</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>App name</translation>
    </message>
    <message>
        <source>짧은 설명</source>
        <translation>Short description</translation>
    </message>
    <message>
        <source>긴 설명</source>
        <translation>Full description</translation>
    </message>
    <message>
        <source>홍보 영상</source>
        <translation>Promo video</translation>
    </message>
    <message>
        <source>7인치 스크린샷</source>
        <translation>7-inch tablet screenshots</translation>
    </message>
    <message>
        <source>10인치 스크린샷</source>
        <translation>10-inch tablet screenshots</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>Feature graphic</translation>
    </message>
    <message>
        <source>1:1 · 384px 이상</source>
        <translation>1:1 · 384px or more</translation>
    </message>
    <message>
        <source>24비트 PNG 또는 JPEG · 짧은 변 320px 이상 · 긴 변 3840px 이하 · 긴 변은 짧은 변의 2배까지 · 최대 %1장</source>
        <translation type="vanished">24-bit PNG or JPEG · short side 320px or more · long side 3840px or less · long side up to twice the short side · up to %1</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG · 정사각형 384×384 이상 · 최대 %1장</source>
        <translation type="vanished">PNG or JPEG · square, 384×384 or more · up to %1</translation>
    </message>
    <message>
        <source>PNG 512×512 · 투명 가능 · 1MB 까지 · 한 장</source>
        <translation>PNG 512×512 · transparency allowed · up to 1MB · one image</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 1024×500 · 알파 없음 · 한 장</source>
        <translation>PNG or JPEG 1024×500 · no alpha · one image</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 1280×720 · 알파 없음 · 한 장</source>
        <translation>PNG or JPEG 1280×720 · no alpha · one image</translation>
    </message>
    <message>
        <source>초안</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>Staged rollout</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>Halted</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>버전 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>연락처 이메일은 꼭 있어야 합니다.</source>
        <translation>A contact email is required.</translation>
    </message>
    <message>
        <source>이메일 주소 형식이 아닙니다.</source>
        <translation>Not an email address.</translation>
    </message>
    <message>
        <source>웹사이트는 https:// 로 시작하는 주소로 적어 주세요.</source>
        <translation>Enter the website as an address starting with https://.</translation>
    </message>
    <message numerus="yes">
        <source>24비트 PNG 또는 JPEG · 짧은 변 320px 이상 · 긴 변 3840px 이하 · 긴 변은 짧은 변의 2배까지 · 최대 %n장</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PNG 또는 JPEG · 정사각형 384×384 이상 · 최대 %n장</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStorePlanPanel</name>
    <message>
        <source>(비어 있음)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation>%1 · newly added</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>접기</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>적용할 변경</source>
        <translation>Changes to apply</translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 Google Play 와 같습니다.</source>
        <translation>Nothing changed. The current values match Google Play.</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>Save and review</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 바로 검토에 보냅니다</source>
        <translation>Saves to Google Play and sends for review right away</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>Open Play Console</translation>
    </message>
    <message>
        <source>Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보냅니다</source>
        <translation>Changes piled up in Play Console are sent for review from “Publishing overview” in Play Console</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>Discard all</translation>
    </message>
    <message>
        <source>「저장 및 검토」 는 Google Play 에 저장하고 바로 검토에 보냅니다. 거부된 업데이트가 있을 때처럼 Play 가 자동 검토를 막으면 저장만 하고 알려 드립니다. Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보내세요 — Google Play API 로는 검토만 따로 보낼 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation>“Save and review” saves to Google Play and sends for review right away. If Play blocks automatic review, as when an update was rejected, it only saves and tells you. Send changes piled up in Play Console for review from “Publishing overview” in Play Console — the Google Play API can&apos;t send a review on its own. This can&apos;t be undone.</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>New language %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation>Text %1</translation>
    </message>
    <message>
        <source>이미지 지움 %1</source>
        <translation>Images deleted %1</translation>
    </message>
    <message>
        <source>이미지 올림 %1</source>
        <translation>Images uploaded %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation>Reordered %1</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation>Languages: %1</translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation>%1 → %2 characters</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>이후</source>
        <translation>After</translation>
    </message>
</context>
<context>
    <name>PlayStoreProgressBar</name>
    <message>
        <source>%1 배포 상태</source>
        <translation>%1 release status</translation>
    </message>
    <message>
        <source>테스트 배포</source>
        <translation>Testing release</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation>Production release</translation>
    </message>
</context>
<context>
    <name>PlayStoreReadiness</name>
    <message>
        <source>기본 언어 설정</source>
        <translation>Default language</translation>
    </message>
    <message>
        <source>스토어 설명이 없음</source>
        <translation>No store listing</translation>
    </message>
    <message>
        <source>모든 언어에 %1</source>
        <translation>%1 in every language</translation>
    </message>
    <message>
        <source>언어 없음</source>
        <translation>No languages</translation>
    </message>
    <message numerus="yes">
        <source>%n개 언어</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>Feature graphic</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation>Phone screenshots</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation>All languages</translation>
    </message>
    <message>
        <source>테스트 트랙 배포</source>
        <translation>Testing track release</translation>
    </message>
    <message numerus="yes">
        <source>%n개 트랙</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation>Production release</translation>
    </message>
    <message>
        <source>단계적 출시 %1</source>
        <translation>Staged rollout %1</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation>Apply changes</translation>
    </message>
    <message numerus="yes">
        <source>적용하지 않은 변경 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation>No pending changes</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰</source>
        <translation>Unanswered reviews</translation>
    </message>
    <message>
        <source>아직 읽지 않음</source>
        <translation>Not loaded yet</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>올릴 버전을 고르세요.</source>
        <translation>Choose a version to release.</translation>
    </message>
    <message>
        <source>이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요.</source>
        <translation>This bundle isn&apos;t uploaded to this app yet. Upload the AAB first.</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다.</source>
        <translation>The staged rollout fraction must be more than 0 and less than 1.</translation>
    </message>
    <message>
        <source>배포 중인 릴리스가 없어 중단할 것이 없습니다.</source>
        <translation>No release is rolling out, so there is nothing to halt.</translation>
    </message>
    <message>
        <source>중단할 수 있는 것은 지금 나가고 있는 versionCode %1 입니다.</source>
        <translation>Only versionCode %1, which is rolling out now, can be halted.</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation>Apply changes (%1)</translation>
    </message>
    <message>
        <source>적용하면 Google Play 에 바로 반영되고, 커밋하면 검토로 나갑니다.</source>
        <translation>Applying updates Google Play right away; committing sends it for review.</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation>View changes to apply</translation>
    </message>
    <message>
        <source>스토어 설명이 없습니다</source>
        <translation>No store listing</translation>
    </message>
    <message>
        <source>Play 는 앱 이름 · 설명을 언어별로 하나씩 갖습니다.</source>
        <translation>Play keeps one app name and description per language.</translation>
    </message>
    <message>
        <source>문구 쓰기</source>
        <translation>Write text</translation>
    </message>
    <message>
        <source>아이콘이 없는 언어가 있습니다</source>
        <translation>Some languages have no icon</translation>
    </message>
    <message>
        <source>아이콘은 언어마다 따로 올립니다.</source>
        <translation>Icons are uploaded per language.</translation>
    </message>
    <message>
        <source>이미지 보기</source>
        <translation>View images</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다</source>
        <translation>Some languages have no screenshots</translation>
    </message>
    <message>
        <source>Play 는 휴대전화 스크린샷을 언어마다 따로 받습니다.</source>
        <translation>Play takes phone screenshots per language.</translation>
    </message>
    <message>
        <source>긴 설명을 채우세요</source>
        <translation>Fill in the full description</translation>
    </message>
    <message>
        <source>비어 있는 언어가 있습니다.</source>
        <translation>Some languages are empty.</translation>
    </message>
    <message>
        <source>테스트 트랙에 배포된 것이 없습니다</source>
        <translation>Nothing released on a testing track</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 올려 먼저 써 보세요.</source>
        <translation>Release to the internal testing track to try it first.</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation>View tracks</translation>
    </message>
    <message>
        <source>프로덕션에 배포된 것이 없습니다</source>
        <translation>Nothing released to production</translation>
    </message>
    <message>
        <source>테스트에서 확인한 버전을 프로덕션에 올리세요.</source>
        <translation>Promote a tested version to production.</translation>
    </message>
    <message>
        <source>단계적 출시 %1 입니다</source>
        <translation>Staged rollout at %1</translation>
    </message>
    <message>
        <source>문제가 없으면 비율을 올리거나 100%로 마무리하세요.</source>
        <translation>If all is well, raise the percentage or finish at 100%.</translation>
    </message>
    <message numerus="yes">
        <source>답하지 않은 리뷰 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>리뷰에 답하면 사용자에게 알림이 갑니다.</source>
        <translation>Users are notified when you reply to a review.</translation>
    </message>
    <message>
        <source>리뷰 보기</source>
        <translation>View reviews</translation>
    </message>
    <message>
        <source>배포된 상태입니다</source>
        <translation>Released</translation>
    </message>
    <message>
        <source>고친 것이 없으면 이렇게 유지됩니다.</source>
        <translation>It stays this way unless you change something.</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleaseController</name>
    <message>
        <source>릴리스 반영하는 중…</source>
        <translation>Updating the release…</translation>
    </message>
    <message>
        <source>%1 트랙 상태 변경</source>
        <translation>Change %1 track status</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation>Release on %1 track</translation>
    </message>
    <message>
        <source>단계적 출시를 중단했습니다.</source>
        <translation>Halted the staged rollout.</translation>
    </message>
    <message>
        <source>%1 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation>Applied to the %1 track. It may take a few hours to go live.</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation>The package name is empty. Fill in the package name field at the top.</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation>Enter a name for the new closed testing track.</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요.</source>
        <translation>A track with this name already exists. Use another name or choose the existing track.</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만드는 중…</source>
        <translation>Creating the closed testing track…</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation>Create closed testing track %1</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙을 만들었습니다.</source>
        <translation>Created closed testing track %1.</translation>
    </message>
    <message>
        <source>이 서비스 계정으로는 리뷰를 볼 수 없습니다. Play Console 의 사용자 및 권한에서 「답변 달기」 권한을 확인하세요.</source>
        <translation>This service account can&apos;t see reviews. In Play Console, check its “Reply to reviews” permission under Users and permissions.</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation>Posting the response…</translation>
    </message>
    <message>
        <source>리뷰에 답변</source>
        <translation>Reply to review</translation>
    </message>
    <message>
        <source>답변을 보냈습니다.</source>
        <translation>Reply sent.</translation>
    </message>
    <message>
        <source>연락처를 읽는 중…</source>
        <translation>Reading contact details…</translation>
    </message>
    <message>
        <source>연락처를 저장하는 중…</source>
        <translation>Saving contact details…</translation>
    </message>
    <message>
        <source>연락처 변경</source>
        <translation>Change contact details</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation>Google Play doesn&apos;t send this change for review automatically, so it was only saved. In Play Console, click “Send changes for review” on the “Publishing overview” page (e.g. when an update was rejected).</translation>
    </message>
    <message>
        <source>연락처를 저장했습니다.</source>
        <translation>Contact details saved.</translation>
    </message>
    <message>
        <source>데이터 보안을 올리는 중…</source>
        <translation>Uploading Data safety…</translation>
    </message>
    <message>
        <source>데이터 보안 CSV 올림</source>
        <translation>Upload Data safety CSV</translation>
    </message>
    <message>
        <source>올린 내용은 Play Console 「앱 콘텐츠 › 데이터 보안」 에서 확인하세요. Google Play 는 이 정보를 앱 검토 때 함께 검토합니다.</source>
        <translation>Check what you uploaded in Play Console under “App content › Data safety”. Google Play reviews it along with the app.</translation>
    </message>
    <message>
        <source>데이터 보안을 올렸습니다.</source>
        <translation>Data safety uploaded.</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>문구</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation>Reviews</translation>
    </message>
    <message>
        <source>앱 설정</source>
        <translation>App settings</translation>
    </message>
    <message>
        <source>언어별</source>
        <translation>By language</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation>By field</translation>
    </message>
    <message>
        <source>「%1」에서: %2</source>
        <extracomment>%1 is the section whose action failed, as the section bar names it: &quot;이미지&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴</source>
        <translation>From Google Play</translation>
    </message>
    <message>
        <source>저장하고 검토에 보내는 중…</source>
        <translation>Saving and sending for review…</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation>Save and review on Google Play</translation>
    </message>
    <message>
        <source>Google Play 가 이 언어를 추가하지 않았습니다: %1. Play 가 지원하는 언어인지 확인하세요.</source>
        <translation>Google Play didn&apos;t add this language: %1. Check that Play supports it.</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 검토에 보냈습니다.</source>
        <translation>Saved to Google Play and sent for review.</translation>
    </message>
    <message>
        <source>Google Play 에 저장했습니다.</source>
        <translation>Saved to Google Play.</translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서 지우지 못해 남아 있습니다. Play Console 에서 지우세요.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서도 지웠습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 최대 %2장까지입니다. 지금 %3장이라 %4장만 더 담을 수 있습니다</source>
        <extracomment>%1 is the image kind with its particle: &quot;휴대전화 스크린샷은&quot;.</extracomment>
        <translation>%1: up to %2. With %3 now, only %4 more can be added</translation>
    </message>
    <message>
        <source>이 언어에는 스토어 설명이 없어 이미지를 붙일 수 없습니다. 먼저 문구를 만드세요.</source>
        <translation>This language has no store listing, so images can&apos;t be added. Write its text first.</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 이미지가 없습니다.</source>
        <translation>The dropped items contain no PNG or JPEG images.</translation>
    </message>
    <message>
        <source>%1 의 이 자리를 대신할 이미지를 고르세요 (Play 는 순서 변경 API 가 없어 지우고 다시 올립니다)</source>
        <translation>Choose an image to replace this one in %1 (Play has no API to reorder, so it deletes and uploads again)</translation>
    </message>
    <message>
        <source>고른 파일을 이 종류에 쓸 수 없습니다. PNG 또는 JPEG 이미지를 고르세요.</source>
        <translation>The chosen file can&apos;t be used for this kind. Choose a PNG or JPEG image.</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중… %2 / %3</source>
        <translation>Downloading %1 images… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 이미지는 받을 주소가 없어 가져올 수 없습니다. 다시 읽은 뒤 해 보세요.</source>
        <translation>The %1 images have no download address and can&apos;t be imported. Reload and try again.</translation>
    </message>
    <message>
        <source> — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation> — import with “Replace” or remove a few.</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중…</source>
        <translation>Downloading %1 images…</translation>
    </message>
    <message>
        <source>이미지를 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation>Couldn&apos;t download the images. Check your internet connection and try again.</translation>
    </message>
    <message>
        <source>%1장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요.</source>
        <translation>%1 images couldn&apos;t be verified as the same files as the originals on Google Play. They may be smaller than the originals; if you have the original files, use those instead.</translation>
    </message>
    <message>
        <source>%1장은 받을 주소가 없어 뺐습니다.</source>
        <translation>Left out %1 images with no download address.</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다.</source>
        <translation>Imported %2 images from %1.</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.</source>
        <translation>Imported %2 images from %1. They are uploaded when you click “Save and review”.</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleasePrompts</name>
    <message>
        <source>새 언어 %1</source>
        <translation>New language %1</translation>
    </message>
    <message>
        <source>문구 %1개</source>
        <translation type="vanished">Texts: %1</translation>
    </message>
    <message>
        <source>이미지 변경 %1종류</source>
        <translation type="vanished">Image changes in %1 kinds</translation>
    </message>
    <message>
        <source>. 저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation type="vanished">. Saves and sends for review right away. Changes piled up in Play Console may go out too, so check “Publishing overview” first. This can&apos;t be undone.</translation>
    </message>
    <message>
        <source>%1 트랙 · versionCode %2</source>
        <translation>%1 track · versionCode %2</translation>
    </message>
    <message>
        <source>. 이 작업은 되돌릴 수 없으며 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation type="vanished">. This can&apos;t be undone and may take a few hours to go live.</translation>
    </message>
    <message>
        <source>저장하고 검토에 보낼까요?</source>
        <translation>Save and send for review?</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>Save and review</translation>
    </message>
    <message>
        <source>이 릴리스로 진행할까요?</source>
        <translation>Go ahead with this release?</translation>
    </message>
    <message>
        <source>진행</source>
        <translation>Go ahead</translation>
    </message>
    <message>
        <source>고친 것을 모두 취소할까요?</source>
        <translation>Discard all changes?</translation>
    </message>
    <message>
        <source>문구 · 이미지 · 새 언어의 고친 내용이 Google Play 값으로 돌아갑니다.</source>
        <translation>Changes to text · images · new languages go back to the Google Play values.</translation>
    </message>
    <message>
        <source>계속 고치기</source>
        <translation>Keep editing</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>Discard all</translation>
    </message>
    <message>
        <source>변경 없음</source>
        <translation>No changes</translation>
    </message>
    <message>
        <source>적용할 변경 %1</source>
        <translation>Changes to apply %1</translation>
    </message>
    <message>
        <source>고친 내용을 모아 보고 적용합니다 (%1)</source>
        <translation>Review and apply your changes (%1)</translation>
    </message>
    <message numerus="yes">
        <source>문구 %n개</source>
        <translation>
            <numerusform>%n text</numerusform>
            <numerusform>%n texts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 변경 %n종류</source>
        <translation>
            <numerusform>Image changes in %n kind</numerusform>
            <numerusform>Image changes in %n kinds</numerusform>
        </translation>
    </message>
    <message>
        <source>저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation>Saves and sends for review right away. Changes piled up in Play Console may go out too, so check “Publishing overview” first. This can&apos;t be undone.</translation>
    </message>
    <message>
        <source>%1. 저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <extracomment>%1 is the list of changes, joined by &quot; · &quot;: &quot;새 언어 zz-ZZ · 문구 2개&quot;.</extracomment>
        <translation>%1. Saves and sends for review right away. Changes piled up in Play Console may go out too, so check “Publishing overview” first. This can&apos;t be undone.</translation>
    </message>
    <message>
        <source>%1. 이 작업은 되돌릴 수 없으며 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <extracomment>%1 is the release, joined by &quot; · &quot;: &quot;qa 트랙 · versionCode 13 · 중단&quot;.</extracomment>
        <translation>%1. This can&apos;t be undone and may take a few hours to go live.</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleaseView</name>
    <message>
        <source>이미지 올리는 중 %1 / %2</source>
        <translation>Uploading images %1 / %2</translation>
    </message>
    <message>
        <source>Google Play 에서 다시 읽기 (%1)</source>
        <translation>Reload from Google Play (%1)</translation>
    </message>
    <message>
        <source>Google Play 에서 다시 읽기</source>
        <translation>Reload from Google Play</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>Open Play Console</translation>
    </message>
    <message>
        <source>안내 닫기</source>
        <translation>Close guide</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>고친 내용을 모두 버리고 Google Play 값으로 되돌립니다</source>
        <translation>Discards all changes and goes back to the Google Play values</translation>
    </message>
    <message>
        <source>처음 등록하는 앱이면 「앱 설정」 순서 보기</source>
        <translation>New app? See the “App settings” steps</translation>
    </message>
    <message>
        <source>Play Console 에서 새 앱을 처음 설정하는 순서를 쉬운 말로 안내합니다</source>
        <translation>A plain-language guide to setting up a new app in Play Console for the first time</translation>
    </message>
    <message>
        <source>패키지 이름을 입력하세요</source>
        <translation>Enter the package name</translation>
    </message>
    <message>
        <source>Google Play 는 앱 이름이 아니라 패키지 이름으로 앱을 구분합니다. 「앱 빌드」의 applicationId 와 같은 이름입니다.</source>
        <translation>Google Play tells apps apart by package name, not app name. It&apos;s the same as the applicationId in “App build”.</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 키를 추가하세요</source>
        <translation>Add a Play service account JSON key</translation>
    </message>
    <message>
        <source>스토어 정보를 읽고 고치려면 Google Play 사용자 및 권한에 초대된 서비스 계정이 필요합니다. 「앱 빌드」의 Google Play 업로드 패널에서 같은 키를 고를 수 있습니다.</source>
        <translation>Reading and editing store details needs a service account invited in Google Play&apos;s Users and permissions. You can choose the same key in the Google Play upload panel of “App build”.</translation>
    </message>
    <message>
        <source>아직 Google Play 에서 %1 정보를 읽지 않았습니다.</source>
        <translation>%1&apos;s details haven&apos;t been read from Google Play yet.</translation>
    </message>
    <message>
        <source>Google Play 에서 읽기</source>
        <translation>Read from Google Play</translation>
    </message>
    <message>
        <source>다른 앱으로 바꿀까요?</source>
        <translation>Switch to another app?</translation>
    </message>
    <message>
        <source>고친 내용 %1개가 저장되지 않은 채 사라집니다.</source>
        <translation>Unsaved changes that will be lost: %1.</translation>
    </message>
    <message>
        <source>버리고 바꾸기</source>
        <translation>Discard and switch</translation>
    </message>
    <message>
        <source>그 밖의 동작</source>
        <translation>More actions</translation>
    </message>
    <message>
        <source>이번에 고친 것 버리기</source>
        <translation>Discard these changes</translation>
    </message>
    <message>
        <source>키 설정 방법</source>
        <translation>How to set up the key</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>언어 고르기</source>
        <translation>Choose languages</translation>
    </message>
    <message>
        <source>툴바의 ↻ 버튼이나 %1 같습니다</source>
        <extracomment>%1 is the shortcut with its particle: &quot;Ctrl+R 과&quot;.</extracomment>
        <translation>Same as the toolbar&apos;s ↻ button or %1</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewDetail</name>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation type="vanished">Choose a review on the left.</translation>
    </message>
    <message>
        <source>개발자 답변</source>
        <translation type="vanished">Developer reply</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>Replied</translation>
    </message>
    <message>
        <source>고치면 그 자리에서 다시 게시됩니다.</source>
        <translation>Editing reposts it in place.</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation type="vanished">Edit reply</translation>
    </message>
    <message>
        <source>답변은 사용자에게 보입니다. Google Play 는 350자 안팍만 받습니다.</source>
        <translation>Replies are visible to users. Google Play takes about 350 characters.</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation type="vanished">Your draft reply is saved automatically.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">Cancel</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation type="vanished">Post reply</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation type="vanished">New review</translation>
    </message>
    <message>
        <source>좋아요 %1 · 별로 %2</source>
        <translation>%1 helpful · %2 not helpful</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation type="vanished">No reply yet</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation type="vanished">Post edited reply</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation type="vanished">%1 / %2 characters</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewFilter</name>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source>답변 안 함</source>
        <translation>Not replied</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>Replied</translation>
    </message>
    <message>
        <source>최신순</source>
        <translation>Newest first</translation>
    </message>
    <message>
        <source>오래된순</source>
        <translation>Oldest first</translation>
    </message>
    <message>
        <source>별점 낮은순</source>
        <translation>Lowest rating</translation>
    </message>
    <message>
        <source>별점 높은순</source>
        <translation>Highest rating</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewsSection</name>
    <message>
        <source>(이름 없음)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>Replied</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation type="vanished">Reload</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation type="vanished">Reading reviews…</translation>
    </message>
    <message>
        <source>최근 1주 동안 글이 달린 리뷰가 없습니다.</source>
        <translation>No reviews with text in the last week.</translation>
    </message>
    <message>
        <source>Google Play API 는 최근 1주 리뷰만, 그리고 글이 있는 리뷰만 보여 줍니다. 별점만 찍은 평가는 API 에 나오지 않습니다.</source>
        <translation>The Google Play API shows only reviews from the last week, and only those with text. Star-only ratings don&apos;t appear in the API.</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation type="vanished">Average rating</translation>
    </message>
    <message>
        <source>별점</source>
        <translation type="vanished">Rating</translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="vanished">All</translation>
    </message>
    <message>
        <source>답변</source>
        <translation type="vanished">Reply</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation type="vanished">Sort</translation>
    </message>
    <message>
        <source>Google Play 는 프로덕션 버전의 리뷰만, 최근 1주 것만, 글이 있는 것만 보여 줍니다.</source>
        <translation>Google Play shows only reviews of the production version, from the last week, with text.</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>Mark all read</translation>
    </message>
    <message>
        <source>리뷰 다시 읽기</source>
        <translation>Reload reviews</translation>
    </message>
    <message>
        <source>본문 · 닉네임 검색</source>
        <translation>Search text · nickname</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation type="vanished">No reviews match.</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">Reviews with text: %1</translation>
    </message>
    <message>
        <source>모든 언어 (%1)</source>
        <translation>All languages (%1)</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation type="vanished">Reviews %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation type="vanished">New reviews %1</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetup</name>
    <message>
        <source>개발자 계정 만들기</source>
        <translation>Create a developer account</translation>
    </message>
    <message>
        <source>Google Play 에 앱을 올리려면 먼저 Play Console 개발자 계정이 있어야 합니다. 등록비를 한 번 내고, 본인 또는 조직의 신원을 확인받습니다.</source>
        <translation>To publish apps on Google Play, you first need a Play Console developer account. You pay a one-time fee and verify your own or your organization&apos;s identity.</translation>
    </message>
    <message>
        <source>개인 계정 · 조직 계정</source>
        <translation>Personal or organization account</translation>
    </message>
    <message>
        <source>개인은 본인 이름으로, 회사는 조직 이름으로 만듭니다. 조직 계정은 D-U-N-S 번호가 필요합니다.</source>
        <translation>Individuals use their own name; companies use the organization&apos;s name. Organization accounts need a D-U-N-S number.</translation>
    </message>
    <message>
        <source>D-U-N-S 번호</source>
        <translation>D-U-N-S number</translation>
    </message>
    <message>
        <source>Dun &amp; Bradstreet 가 회사마다 주는 9자리 번호입니다. 받는 데 며칠에서 몇 주가 걸립니다.</source>
        <translation>A 9-digit number Dun &amp; Bradstreet gives each company. Getting one takes days to weeks.</translation>
    </message>
    <message>
        <source>Google 계정 (개발용으로 따로 두기를 권장)</source>
        <translation>Google account (a separate one for development is recommended)</translation>
    </message>
    <message>
        <source>등록비를 낼 카드</source>
        <translation>A card to pay the fee</translation>
    </message>
    <message>
        <source>신분증 (개인 계정)</source>
        <translation>ID document (personal account)</translation>
    </message>
    <message>
        <source>D-U-N-S 번호 (조직 계정)</source>
        <translation>D-U-N-S number (organization account)</translation>
    </message>
    <message>
        <source>공개할 개발자 이름</source>
        <translation>Public developer name</translation>
    </message>
    <message>
        <source>연락받을 이메일과 전화번호</source>
        <translation>Contact email and phone number</translation>
    </message>
    <message>
        <source>조직의 웹사이트 (조직 계정)</source>
        <translation>Organization website (organization account)</translation>
    </message>
    <message>
        <source>신원 확인이 끝나야 앱을 만들 수 있습니다.</source>
        <translation>Apps can be created only after identity verification.</translation>
    </message>
    <message>
        <source>개발자 이름은 스토어에 공개됩니다.</source>
        <translation>The developer name is public on the store.</translation>
    </message>
    <message>
        <source>새 개인 계정은 프로덕션 전에 비공개 테스트를 거쳐야 할 수 있습니다.</source>
        <translation>New personal accounts may need a closed test before production.</translation>
    </message>
    <message>
        <source>계정 유형은 나중에 바꾸기 어렵습니다.</source>
        <translation>The account type is hard to change later.</translation>
    </message>
    <message>
        <source>계정 정보가 실제와 다르면 계정이 정지될 수 있습니다.</source>
        <translation>The account may be suspended if its details aren&apos;t real.</translation>
    </message>
    <message>
        <source>여러 사람이 쓸 때는 계정을 나누지 말고 사용자로 초대하세요.</source>
        <translation>When several people work on it, invite them as users instead of sharing the account.</translation>
    </message>
    <message>
        <source>play.google.com/console › 개발자 계정 만들기</source>
        <translation>play.google.com/console › Create a developer account</translation>
    </message>
    <message>
        <source>앱 만들기</source>
        <translation>Create the app</translation>
    </message>
    <message>
        <source>Play Console 에서 새 앱 항목을 만듭니다. 앱 이름, 기본 언어, 앱 · 게임 구분, 무료 · 유료를 정하고 정책에 동의합니다.</source>
        <translation>Create a new app entry in Play Console. Set the app name, default language, app or game, free or paid, and accept the policies.</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>App name</translation>
    </message>
    <message>
        <source>기본 언어</source>
        <translation>Default language</translation>
    </message>
    <message>
        <source>앱인지 게임인지</source>
        <translation>App or game</translation>
    </message>
    <message>
        <source>무료인지 유료인지</source>
        <translation>Free or paid</translation>
    </message>
    <message>
        <source>개발자 프로그램 정책과 미국 수출 법규 동의</source>
        <translation>Agree to the Developer Program Policies and US export laws</translation>
    </message>
    <message>
        <source>무료로 낸 앱은 나중에 유료로 바꿀 수 없습니다.</source>
        <translation>A free app can&apos;t be changed to paid later.</translation>
    </message>
    <message>
        <source>앱 이름은 나중에 스토어 등록정보에서 바꿀 수 있습니다.</source>
        <translation>The app name can be changed later in the store listing.</translation>
    </message>
    <message>
        <source>패키지 이름은 첫 번들을 올릴 때 정해지고 다시 바꿀 수 없습니다.</source>
        <translation>The package name is set when the first bundle is uploaded and can&apos;t be changed.</translation>
    </message>
    <message>
        <source>만든 앱은 지울 수 없고 보관만 할 수 있습니다.</source>
        <translation>A created app can&apos;t be deleted, only archived.</translation>
    </message>
    <message>
        <source>Play Console › 홈 › 앱 만들기</source>
        <translation>Play Console › Home › Create app</translation>
    </message>
    <message>
        <source>Play 앱 서명 · 업로드 키</source>
        <translation>Play App Signing · upload key</translation>
    </message>
    <message>
        <source>Google Play 는 앱을 자기 앱 서명 키로 서명해 사용자에게 보냅니다. 개발자는 업로드 키로 서명한 번들을 올립니다.</source>
        <translation>Google Play signs the app with its own app signing key before sending it to users. You upload bundles signed with your upload key.</translation>
    </message>
    <message>
        <source>업로드 키</source>
        <translation>Upload key</translation>
    </message>
    <message>
        <source>개발자가 번들에 서명할 때 쓰는 키입니다. 잃어버리면 Play Console 에서 바꿀 수 있습니다.</source>
        <translation>The key you sign bundles with. If lost, it can be replaced in Play Console.</translation>
    </message>
    <message>
        <source>앱 서명 키</source>
        <translation>App signing key</translation>
    </message>
    <message>
        <source>Google Play 가 사용자에게 보낼 앱에 서명하는 키입니다. Google 이 보관합니다.</source>
        <translation>The key Google Play signs the app users get with. Google keeps it.</translation>
    </message>
    <message>
        <source>keystore (.jks · .keystore)</source>
        <translation>keystore (.jks · .keystore)</translation>
    </message>
    <message>
        <source>키와 인증서를 담은 파일입니다. 비밀번호로 잠겨 있습니다.</source>
        <translation>A password-protected file holding keys and certificates.</translation>
    </message>
    <message>
        <source>지문 (SHA-1 · SHA-256)</source>
        <translation>Fingerprint (SHA-1 · SHA-256)</translation>
    </message>
    <message>
        <source>인증서를 짧게 나타낸 값입니다. API 키나 로그인 설정에 등록합니다.</source>
        <translation>A short value standing for a certificate. Registered with API keys and sign-in settings.</translation>
    </message>
    <message>
        <source>업로드 키가 든 keystore 와 비밀번호</source>
        <translation>The keystore with the upload key, and its password</translation>
    </message>
    <message>
        <source>이미 다른 스토어에 낸 앱이면 그 앱 서명 키</source>
        <translation>For an app already on another store, its app signing key</translation>
    </message>
    <message>
        <source>새 앱은 Play 앱 서명을 꼭 씁니다.</source>
        <translation>New apps must use Play App Signing.</translation>
    </message>
    <message>
        <source>업로드 키와 비밀번호를 안전한 곳에 따로 보관하세요.</source>
        <translation>Keep the upload key and its password somewhere safe and separate.</translation>
    </message>
    <message>
        <source>keystore 를 저장소에 올리지 마세요.</source>
        <translation>Don&apos;t commit the keystore to a repository.</translation>
    </message>
    <message>
        <source>Google 로그인 · 지도 API 에는 앱 서명 키의 지문을 등록해야 합니다.</source>
        <translation>Google Sign-In · Maps APIs need the app signing key&apos;s fingerprint.</translation>
    </message>
    <message>
        <source>업로드 키를 잃으면 Play Console 에서 재설정을 요청합니다.</source>
        <translation>If you lose the upload key, request a reset in Play Console.</translation>
    </message>
    <message>
        <source>앱 서명 키는 한 번 정하면 바꾸기 어렵습니다.</source>
        <translation>The app signing key is hard to change once set.</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 앱 무결성</source>
        <translation>Play Console › Test and release › App integrity</translation>
    </message>
    <message>
        <source>첫 앱 번들 올리기</source>
        <translation>Upload the first app bundle</translation>
    </message>
    <message>
        <source>첫 AAB 를 내부 테스트 트랙에 올리면 패키지 이름이 정해지고, 그 뒤로 API 가 앱을 찾을 수 있습니다.</source>
        <translation>Uploading the first AAB to the internal testing track sets the package name; after that, the API can find the app.</translation>
    </message>
    <message>
        <source>AAB (Android App Bundle)</source>
        <translation>AAB (Android App Bundle)</translation>
    </message>
    <message>
        <source>Google Play 에 올리는 앱 파일 형식입니다. Play 가 기기마다 맞는 APK 를 만듭니다.</source>
        <translation>The app file format uploaded to Google Play. Play builds the right APK for each device.</translation>
    </message>
    <message>
        <source>패키지 이름 (applicationId)</source>
        <translation>Package name (applicationId)</translation>
    </message>
    <message>
        <source>앱을 구별하는 이름입니다. 첫 번들로 정해지고 바꿀 수 없습니다.</source>
        <translation>The name that tells the app apart. Set by the first bundle; can&apos;t be changed.</translation>
    </message>
    <message>
        <source>versionCode</source>
        <translation>versionCode</translation>
    </message>
    <message>
        <source>올릴 때마다 커져야 하는 정수입니다.</source>
        <translation>An integer that must grow with every upload.</translation>
    </message>
    <message>
        <source>targetSdk</source>
        <translation>targetSdk</translation>
    </message>
    <message>
        <source>앱이 맞춘 Android 버전입니다. Google Play 가 요구하는 최소값이 해마다 오릅니다.</source>
        <translation>The Android version the app targets. Google Play&apos;s minimum rises every year.</translation>
    </message>
    <message>
        <source>업로드 키로 서명한 AAB</source>
        <translation>An AAB signed with the upload key</translation>
    </message>
    <message>
        <source>정해 둔 패키지 이름</source>
        <translation>The chosen package name</translation>
    </message>
    <message>
        <source>versionCode 1 이상</source>
        <translation>versionCode 1 or higher</translation>
    </message>
    <message>
        <source>요구를 채우는 targetSdk</source>
        <translation>A targetSdk that meets the requirement</translation>
    </message>
    <message>
        <source>첫 번들은 Play Console 에서 직접 올려야 할 수 있습니다.</source>
        <translation>The first bundle may have to be uploaded in Play Console by hand.</translation>
    </message>
    <message>
        <source>같은 versionCode 는 다시 올릴 수 없습니다.</source>
        <translation>The same versionCode can&apos;t be uploaded again.</translation>
    </message>
    <message>
        <source>디버그 서명 번들은 받지 않습니다.</source>
        <translation>Debug-signed bundles aren&apos;t accepted.</translation>
    </message>
    <message>
        <source>targetSdk 가 낮으면 올리기가 거부됩니다.</source>
        <translation>Uploads with too low a targetSdk are refused.</translation>
    </message>
    <message>
        <source>번들은 150MB 를 넘을 수 없습니다 (자산 팩 제외).</source>
        <translation>Bundles can&apos;t exceed 150MB (asset packs excluded).</translation>
    </message>
    <message>
        <source>내부 테스트는 검토 없이 바로 배포됩니다.</source>
        <translation>Internal testing releases right away, without review.</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 내부 테스트 › 새 버전 만들기</source>
        <translation>Play Console › Test and release › Testing › Internal testing › Create new release</translation>
    </message>
    <message>
        <source>이 앱과 Play 연결</source>
        <translation>Connect this app to Play</translation>
    </message>
    <message>
        <source>Dovenrik 가 문구 · 이미지 · 릴리스를 Play 에 올리려면 Google Cloud 의 서비스 계정 키(JSON)를 Play Console 사용자로 초대해 두어야 합니다. 패키지 이름과 키를 넣고 「Google Play 에서 읽기」 가 되면 연결된 것입니다.</source>
        <translation>For Dovenrik to upload text · images · releases to Play, a Google Cloud service account key (JSON) must be invited as a Play Console user. Once “Read from Google Play” works with the package name and key, it&apos;s connected.</translation>
    </message>
    <message>
        <source>서비스 계정</source>
        <translation>Service account</translation>
    </message>
    <message>
        <source>사람이 아니라 프로그램이 쓰는 Google 계정입니다. 비밀번호 대신 키 파일(JSON)로 로그인합니다.</source>
        <translation>A Google account used by programs, not people. It signs in with a key file (JSON) instead of a password.</translation>
    </message>
    <message>
        <source>Google Cloud 프로젝트에서 Google Play Android Developer API 사용 설정</source>
        <translation>Enable the Google Play Android Developer API in a Google Cloud project</translation>
    </message>
    <message>
        <source>서비스 계정과 그 JSON 키</source>
        <translation>A service account and its JSON key</translation>
    </message>
    <message>
        <source>Play Console 「사용자 및 권한」 에서 서비스 계정 초대와 이 앱 권한</source>
        <translation>The service account invited in Play Console “Users and permissions” with access to this app</translation>
    </message>
    <message>
        <source>첫 앱 번들을 올리기 전에는 API 가 앱을 찾지 못해 읽기가 실패합니다.</source>
        <translation>Before the first app bundle is uploaded, the API can&apos;t find the app and reading fails.</translation>
    </message>
    <message>
        <source>이 앱이 고치는 동안 Play Console 에서도 바꾸면 이 앱이 열어 둔 편집이 버려집니다 — 한쪽에서만 고치세요.</source>
        <translation>If you change things in Play Console while this app is editing, the edit this app has open is discarded — edit in one place only.</translation>
    </message>
    <message>
        <source>Play Console › 사용자 및 권한</source>
        <translation>Play Console › Users and permissions</translation>
    </message>
    <message>
        <source>개인정보처리방침</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>앱이 개인정보를 어떻게 모으고 쓰는지 적은 공개 웹페이지의 주소를 등록합니다. 모든 앱에 필요합니다.</source>
        <translation>Register the address of a public web page saying how the app collects and uses personal data. Every app needs one.</translation>
    </message>
    <message>
        <source>누구나 열 수 있는 웹 주소 (PDF 가 아닌 페이지)</source>
        <translation>A web address anyone can open (a page, not a PDF)</translation>
    </message>
    <message>
        <source>앱과 SDK 가 모으는 데이터 목록</source>
        <translation>The data the app and its SDKs collect</translation>
    </message>
    <message>
        <source>문의 연락처</source>
        <translation>Contact details</translation>
    </message>
    <message>
        <source>데이터를 모으지 않는 앱도 방침이 있어야 합니다.</source>
        <translation>Apps that collect no data need a policy too.</translation>
    </message>
    <message>
        <source>로그인 없이 열려야 합니다.</source>
        <translation>It must open without signing in.</translation>
    </message>
    <message>
        <source>데이터 보안 답과 내용이 맞아야 합니다.</source>
        <translation>It must match your Data safety answers.</translation>
    </message>
    <message>
        <source>앱 안에서도 방침을 볼 수 있게 하세요.</source>
        <translation>Make the policy viewable inside the app too.</translation>
    </message>
    <message>
        <source>앱 액세스 권한</source>
        <translation>App access</translation>
    </message>
    <message>
        <source>로그인이 필요하거나 일부 기능이 잠긴 앱이면 검토자가 들어갈 방법을 적습니다.</source>
        <translation>If the app needs sign-in or has locked features, describe how reviewers get in.</translation>
    </message>
    <message>
        <source>검토용 계정과 비밀번호</source>
        <translation>A review account and password</translation>
    </message>
    <message>
        <source>잠긴 기능에 들어가는 방법</source>
        <translation>How to reach locked features</translation>
    </message>
    <message>
        <source>계정은 만료되지 않게 두세요.</source>
        <translation>Keep the account from expiring.</translation>
    </message>
    <message>
        <source>2단계 인증이 걸린 계정은 쓸 수 없습니다.</source>
        <translation>Accounts with 2-step verification can&apos;t be used.</translation>
    </message>
    <message>
        <source>위치 · 구독 제한이 있으면 적어 두세요.</source>
        <translation>Note any location · subscription limits.</translation>
    </message>
    <message>
        <source>들어갈 수 없으면 검토가 거부됩니다.</source>
        <translation>If reviewers can&apos;t get in, the review is rejected.</translation>
    </message>
    <message>
        <source>모든 기능이 열려 있으면 그렇다고 답합니다.</source>
        <translation>If every feature is open, say so.</translation>
    </message>
    <message>
        <source>광고</source>
        <translation>Ads</translation>
    </message>
    <message>
        <source>앱에 광고가 있는지 답합니다. 스토어에 「광고 포함」 표시가 붙습니다.</source>
        <translation>Say whether the app has ads. The store shows a “Contains ads” label.</translation>
    </message>
    <message>
        <source>앱과 SDK 가 광고를 보여 주는지</source>
        <translation>Whether the app and SDKs show ads</translation>
    </message>
    <message>
        <source>자체 홍보 배너도 광고입니다.</source>
        <translation>Self-promotion banners count as ads too.</translation>
    </message>
    <message>
        <source>광고 SDK 가 들어 있으면 「예」 로 답합니다.</source>
        <translation>If an ad SDK is included, answer “Yes”.</translation>
    </message>
    <message>
        <source>답이 틀리면 정책 위반이 됩니다.</source>
        <translation>A wrong answer is a policy violation.</translation>
    </message>
    <message>
        <source>어린이 대상 앱은 인증된 광고 SDK 만 씁니다.</source>
        <translation>Apps for children use only certified ad SDKs.</translation>
    </message>
    <message>
        <source>콘텐츠 등급</source>
        <translation>Content ratings</translation>
    </message>
    <message>
        <source>설문에 답하면 나라별 연령 등급이 매겨집니다. 등급이 없으면 출시할 수 없습니다.</source>
        <translation>Answering a questionnaire gives age ratings per country. Without a rating, the app can&apos;t be released.</translation>
    </message>
    <message>
        <source>IARC</source>
        <translation>IARC</translation>
    </message>
    <message>
        <source>여러 나라의 등급 기관이 함께 쓰는 설문 방식입니다.</source>
        <translation>A questionnaire shared by rating authorities of many countries.</translation>
    </message>
    <message>
        <source>GRAC</source>
        <translation>GRAC</translation>
    </message>
    <message>
        <source>한국의 게임물관리위원회입니다. 한국 등급은 IARC 설문으로 함께 받습니다.</source>
        <translation>Korea&apos;s Game Rating and Administration Committee. The Korean rating comes with the IARC questionnaire.</translation>
    </message>
    <message>
        <source>연락받을 이메일</source>
        <translation>Contact email</translation>
    </message>
    <message>
        <source>앱의 폭력 · 언어 · 도박 등 내용</source>
        <translation>The app&apos;s violence · language · gambling etc.</translation>
    </message>
    <message>
        <source>사용자끼리 소통하는 기능이 있는지</source>
        <translation>Whether users can interact with each other</translation>
    </message>
    <message>
        <source>새 기능이 답을 바꾸면 설문을 다시 합니다.</source>
        <translation>Retake the questionnaire when a new feature changes the answers.</translation>
    </message>
    <message>
        <source>틀린 답은 앱 삭제로 이어질 수 있습니다.</source>
        <translation>Wrong answers can lead to the app&apos;s removal.</translation>
    </message>
    <message>
        <source>등급 결과는 이메일로도 옵니다.</source>
        <translation>Rating results also arrive by email.</translation>
    </message>
    <message>
        <source>게임은 더 자세한 질문을 받습니다.</source>
        <translation>Games get more detailed questions.</translation>
    </message>
    <message>
        <source>타겟층 및 콘텐츠</source>
        <translation>Target audience and content</translation>
    </message>
    <message>
        <source>앱이 어느 연령대를 위한 것인지 고릅니다. 어린이가 포함되면 Families 정책이 적용됩니다.</source>
        <translation>Choose the age groups the app is for. If children are included, the Families policy applies.</translation>
    </message>
    <message>
        <source>Families 정책</source>
        <translation>Families policy</translation>
    </message>
    <message>
        <source>13세 미만이 대상에 들면 지켜야 하는 규칙입니다.</source>
        <translation>Rules to follow when under-13s are in the audience.</translation>
    </message>
    <message>
        <source>중립 연령 확인 화면</source>
        <translation>Neutral age screen</translation>
    </message>
    <message>
        <source>나이를 유도하지 않고 묻는 화면입니다. 어린이와 어른이 함께 쓰는 앱에 씁니다.</source>
        <translation>A screen that asks age without nudging the answer. Used by apps for both children and adults.</translation>
    </message>
    <message>
        <source>대상 연령대</source>
        <translation>Target age groups</translation>
    </message>
    <message>
        <source>어린이에게 매력적으로 보일 수 있는지</source>
        <translation>Whether it may look appealing to children</translation>
    </message>
    <message>
        <source>광고 · 데이터 수집 방식</source>
        <translation>How ads · data collection work</translation>
    </message>
    <message>
        <source>어린이가 포함되면 광고 SDK 와 데이터 수집이 제한됩니다.</source>
        <translation>If children are included, ad SDKs and data collection are limited.</translation>
    </message>
    <message>
        <source>스토어 이미지도 대상과 맞아야 합니다.</source>
        <translation>Store images must suit the audience too.</translation>
    </message>
    <message>
        <source>답을 바꾸면 검토를 다시 받습니다.</source>
        <translation>Changing the answers means another review.</translation>
    </message>
    <message>
        <source>어린이 대상이 아니면 그렇게 보이지 않게 하세요.</source>
        <translation>If it isn&apos;t for children, don&apos;t make it look so.</translation>
    </message>
    <message>
        <source>교사 추천 프로그램은 따로 신청합니다.</source>
        <translation>Apply for the Teacher Approved program separately.</translation>
    </message>
    <message>
        <source>뉴스 앱</source>
        <translation>News apps</translation>
    </message>
    <message>
        <source>앱이 뉴스 앱인지 답합니다. 뉴스 앱이면 발행처 정보를 더 적습니다.</source>
        <translation>Say whether the app is a news app. News apps add publisher details.</translation>
    </message>
    <message>
        <source>발행처 이름과 연락처</source>
        <translation>Publisher name and contact details</translation>
    </message>
    <message>
        <source>편집 책임자 정보</source>
        <translation>Editor-in-charge details</translation>
    </message>
    <message>
        <source>「뉴스 및 잡지」 카테고리 앱은 신고해야 합니다.</source>
        <translation>Apps in the “News &amp; Magazines” category must declare.</translation>
    </message>
    <message>
        <source>발행처 정보는 공개됩니다.</source>
        <translation>Publisher details are public.</translation>
    </message>
    <message>
        <source>뉴스가 아니면 「아니요」 로 답합니다.</source>
        <translation>If it isn&apos;t news, answer “No”.</translation>
    </message>
    <message>
        <source>정보가 틀리면 앱이 삭제될 수 있습니다.</source>
        <translation>Wrong details can get the app removed.</translation>
    </message>
    <message>
        <source>데이터 보안</source>
        <translation>Data safety</translation>
    </message>
    <message>
        <source>앱이 어떤 사용자 데이터를 기기 밖으로 보내고 누구와 나누는지 답하는 양식입니다. 답은 스토어의 「데이터 보안」 칸에 공개됩니다. 이 단계는 이 앱에서 CSV 로 올릴 수도 있습니다.</source>
        <translation>A form saying which user data the app sends off the device and who it shares it with. The answers are public in the store&apos;s “Data safety” section. This step can also be uploaded as a CSV from this app.</translation>
    </message>
    <message>
        <source>수집</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>데이터가 기기 밖(서버 등)으로 나가는 것입니다.</source>
        <translation>Data leaving the device (for a server, etc.).</translation>
    </message>
    <message>
        <source>공유</source>
        <translation>Sharing</translation>
    </message>
    <message>
        <source>모은 데이터를 다른 회사로 넘기는 것입니다.</source>
        <translation>Passing collected data to another company.</translation>
    </message>
    <message>
        <source>개인정보처리방침 주소 (먼저 있어야 함)</source>
        <translation>Privacy policy address (needed first)</translation>
    </message>
    <message>
        <source>앱과 모든 SDK · 라이브러리가 모으고 나누는 데이터의 종류와 목적</source>
        <translation>The types and purposes of data the app and all SDKs · libraries collect and share</translation>
    </message>
    <message>
        <source>보낼 때 암호화하는지</source>
        <translation>Whether it&apos;s encrypted in transit</translation>
    </message>
    <message>
        <source>계정을 만들 수 있는 앱: 앱 안의 계정 삭제 경로와 웹에서 삭제를 요청하는 링크</source>
        <translation>Apps where accounts can be created: an in-app account deletion path and a web link to request deletion</translation>
    </message>
    <message>
        <source>비공개 · 공개 테스트와 프로덕션에 있는 앱은 데이터를 모으지 않아도 꼭 채웁니다. 내부 테스트에만 있으면 채우지 않아도 됩니다.</source>
        <translation>Apps on closed · open testing or production must fill it in even if they collect no data. Apps only on internal testing needn&apos;t.</translation>
    </message>
    <message>
        <source>외부 SDK 가 모으는 데이터도 내가 답합니다. 광고 ID 는 「기기 또는 기타 ID」 로 답합니다.</source>
        <translation>You also answer for data external SDKs collect. The advertising ID counts as “Device or other IDs”.</translation>
    </message>
    <message>
        <source>개인정보처리방침과 내용이 맞아야 합니다. 틀린 답은 업데이트 차단이나 삭제로 이어질 수 있습니다.</source>
        <translation>It must match the privacy policy. Wrong answers can lead to blocked updates or removal.</translation>
    </message>
    <message>
        <source>CSV 를 올리면 이미 적은 답이 모두 덮어써집니다. Play Console 「데이터 보안」 의 CSV 내보내기로 받은 파일을 고쳐서 쓰세요.</source>
        <translation>Uploading a CSV overwrites all answers already given. Edit the file from the CSV export in Play Console “Data safety” and use that.</translation>
    </message>
    <message>
        <source>API 로는 쓰기만 되고 읽을 수는 없어, 올린 결과는 Play Console 에서 확인합니다.</source>
        <translation>The API can only write, not read, so check the result in Play Console.</translation>
    </message>
    <message>
        <source>정부 앱</source>
        <translation>Government apps</translation>
    </message>
    <message>
        <source>정부 기관이 만들었거나 정부를 대신하는 앱인지 답합니다.</source>
        <translation>Say whether a government body made the app or it acts for a government.</translation>
    </message>
    <message>
        <source>정부 기관 여부</source>
        <translation>Whether it&apos;s a government body</translation>
    </message>
    <message>
        <source>기관의 승인 문서 (해당할 때)</source>
        <translation>The body&apos;s authorization document (if applicable)</translation>
    </message>
    <message>
        <source>정부 앱이면 승인 증빙을 요구받습니다.</source>
        <translation>Government apps are asked for proof of authorization.</translation>
    </message>
    <message>
        <source>해당하지 않으면 「아니요」 로 답합니다.</source>
        <translation>If it doesn&apos;t apply, answer “No”.</translation>
    </message>
    <message>
        <source>금융 기능</source>
        <translation>Financial features</translation>
    </message>
    <message>
        <source>대출 · 송금 · 투자 같은 금융 기능이 있는지 답합니다.</source>
        <translation>Say whether it has financial features like loans · transfers · investing.</translation>
    </message>
    <message>
        <source>앱이 제공하는 금융 기능 목록</source>
        <translation>The financial features the app offers</translation>
    </message>
    <message>
        <source>필요한 인허가 정보</source>
        <translation>The licenses needed</translation>
    </message>
    <message>
        <source>나라마다 요구하는 허가가 다릅니다.</source>
        <translation>Each country requires different licenses.</translation>
    </message>
    <message>
        <source>금융 기능이 없으면 그렇다고 답합니다.</source>
        <translation>If it has no financial features, say so.</translation>
    </message>
    <message>
        <source>건강 앱</source>
        <translation>Health apps</translation>
    </message>
    <message>
        <source>건강 · 피트니스 · 의료 기능이 있는지 답합니다.</source>
        <translation>Say whether it has health · fitness · medical features.</translation>
    </message>
    <message>
        <source>앱의 건강 관련 기능 목록</source>
        <translation>The app&apos;s health features</translation>
    </message>
    <message>
        <source>의료 기기에 해당하면 허가 정보가 필요합니다.</source>
        <translation>If it&apos;s a medical device, license details are needed.</translation>
    </message>
    <message>
        <source>건강 데이터는 데이터 보안에도 답합니다.</source>
        <translation>Health data is also answered in Data safety.</translation>
    </message>
    <message>
        <source>해당하지 않으면 그렇다고 답합니다.</source>
        <translation>If it doesn&apos;t apply, say so.</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>Advertising ID</translation>
    </message>
    <message>
        <source>앱이 광고 ID 를 쓰는지 답합니다. targetSdk 33 이상에서 쓰면 AD_ID 권한을 선언해야 합니다.</source>
        <translation>Say whether the app uses the advertising ID. Apps targeting SDK 33 or higher that use it must declare the AD_ID permission.</translation>
    </message>
    <message>
        <source>AD_ID 권한</source>
        <translation>AD_ID permission</translation>
    </message>
    <message>
        <source>광고 ID 를 읽을 때 매니페스트에 선언하는 권한입니다.</source>
        <translation>The permission declared in the manifest to read the advertising ID.</translation>
    </message>
    <message>
        <source>앱과 SDK 가 광고 ID 를 쓰는지</source>
        <translation>Whether the app and SDKs use the advertising ID</translation>
    </message>
    <message>
        <source>매니페스트의 권한 목록</source>
        <translation>The manifest&apos;s permission list</translation>
    </message>
    <message>
        <source>광고 · 분석 SDK 가 권한을 자동으로 넣을 수 있습니다.</source>
        <translation>Ad · analytics SDKs may add the permission automatically.</translation>
    </message>
    <message>
        <source>권한 선언과 답이 맞아야 업로드가 됩니다.</source>
        <translation>Uploads work only when the permission declaration matches the answer.</translation>
    </message>
    <message>
        <source>어린이 대상 앱은 광고 ID 를 보내면 안 됩니다.</source>
        <translation>Apps for children must not send the advertising ID.</translation>
    </message>
    <message>
        <source>데이터 보안 답에도 반영합니다.</source>
        <translation>Reflect it in the Data safety answers too.</translation>
    </message>
    <message>
        <source>그 밖의 권한 선언</source>
        <translation>Other permission declarations</translation>
    </message>
    <message>
        <source>민감한 권한을 쓰는 앱은 왜 필요한지 양식으로 설명합니다. 해당하는 권한이 없으면 건너뜁니다.</source>
        <translation>Apps using sensitive permissions explain why in a form. Skip it if no such permission applies.</translation>
    </message>
    <message>
        <source>권한 선언 양식</source>
        <translation>Permissions declaration form</translation>
    </message>
    <message>
        <source>민감한 권한을 쓰는 이유를 적는 Play Console 양식입니다.</source>
        <translation>A Play Console form for the reasons behind sensitive permissions.</translation>
    </message>
    <message>
        <source>사진 · 동영상 권한</source>
        <translation>Photo · video permissions</translation>
    </message>
    <message>
        <source>기기의 사진과 동영상 전체를 읽는 권한입니다. 대부분은 사진 선택 도구로 충분합니다.</source>
        <translation>Permissions to read all photos and videos on the device. The photo picker is enough for most apps.</translation>
    </message>
    <message>
        <source>연락처 권한</source>
        <translation>Contacts permission</translation>
    </message>
    <message>
        <source>주소록을 읽는 권한입니다.</source>
        <translation>The permission to read the address book.</translation>
    </message>
    <message>
        <source>포그라운드 서비스</source>
        <translation>Foreground services</translation>
    </message>
    <message>
        <source>앱이 화면 밖에서도 눈에 띄게 일하는 기능입니다. 종류마다 선언합니다.</source>
        <translation>Work the app does visibly even when off screen. Declared per type.</translation>
    </message>
    <message>
        <source>전체 화면 인텐트</source>
        <translation>Full-screen intent</translation>
    </message>
    <message>
        <source>잠금 화면 위에 화면을 띄우는 기능입니다. 전화 · 알람 앱에만 허용됩니다.</source>
        <translation>Shows a screen over the lock screen. Allowed only for calling · alarm apps.</translation>
    </message>
    <message>
        <source>정확한 알람</source>
        <translation>Exact alarms</translation>
    </message>
    <message>
        <source>정해진 시각에 정확히 울리는 알람 권한입니다.</source>
        <translation>The permission for alarms that fire at an exact time.</translation>
    </message>
    <message>
        <source>매니페스트의 민감한 권한 목록과 쓰는 이유</source>
        <translation>The sensitive permissions in the manifest and why they&apos;re used</translation>
    </message>
    <message>
        <source>권한을 쓰는 모습을 담은 동영상을 요구받을 수 있습니다.</source>
        <translation>You may be asked for a video showing the permission in use.</translation>
    </message>
    <message>
        <source>필요 없는 권한은 빼는 편이 빠릅니다.</source>
        <translation>Dropping unneeded permissions is quicker.</translation>
    </message>
    <message>
        <source>SDK 가 넣은 권한도 선언 대상입니다.</source>
        <translation>Permissions SDKs add must be declared too.</translation>
    </message>
    <message>
        <source>선언이 거부되면 업데이트가 막힙니다.</source>
        <translation>A rejected declaration blocks updates.</translation>
    </message>
    <message>
        <source>카테고리 · 연락처</source>
        <translation>Category · contact details</translation>
    </message>
    <message>
        <source>스토어에서 앱이 들어갈 카테고리와 태그를 고르고, 사용자에게 공개할 연락처를 적습니다. 연락처는 이 앱에서도 바꿀 수 있습니다.</source>
        <translation>Choose the store category and tags for the app and enter contact details shown to users. Contact details can also be changed in this app.</translation>
    </message>
    <message>
        <source>앱 · 게임 구분과 카테고리 1개</source>
        <translation>App or game, and one category</translation>
    </message>
    <message>
        <source>태그 최대 5개</source>
        <translation>Up to 5 tags</translation>
    </message>
    <message>
        <source>지원 이메일 (꼭), 전화번호 (선택), 웹사이트 (선택 — 강력 권장)</source>
        <translation>Support email (required), phone (optional), website (optional — strongly recommended)</translation>
    </message>
    <message>
        <source>카테고리 · 태그는 API 가 없어 Play Console 에서만 고릅니다.</source>
        <translation>Categories · tags have no API, so choose them in Play Console only.</translation>
    </message>
    <message>
        <source>연락처는 스토어에 공개됩니다 — 개인 메일보다 지원용 메일을 쓰세요.</source>
        <translation>Contact details are public on the store — use a support address rather than a personal one.</translation>
    </message>
    <message>
        <source>바꾼 내용이 Google Play 에 보이기까지 최대 24시간 걸립니다.</source>
        <translation>Changes can take up to 24 hours to show on Google Play.</translation>
    </message>
    <message>
        <source>「뉴스 및 잡지」 카테고리를 고르면 뉴스 앱 신고도 해야 합니다.</source>
        <translation>Choosing the “News &amp; Magazines” category also needs a news app declaration.</translation>
    </message>
    <message>
        <source>태그는 앱과 분명히 관련된 것만 고릅니다.</source>
        <translation>Choose only tags clearly related to the app.</translation>
    </message>
    <message>
        <source>Play Console › 사용자 늘리기 › 앱 정보 › 스토어 설정</source>
        <translation>Play Console › Grow users › Store presence › Store settings</translation>
    </message>
    <message>
        <source>기본 스토어 등록정보</source>
        <translation>Main store listing</translation>
    </message>
    <message>
        <source>스토어 페이지에 보일 앱 이름 · 설명 · 아이콘 · 그래픽 이미지 · 스크린샷을 채웁니다. 이 앱의 「문구」 · 「이미지」 에서 채울 수 있습니다.</source>
        <translation>Fill in the app name · descriptions · icon · graphic · screenshots shown on the store page. You can fill them in this app&apos;s “Text” · “Images”.</translation>
    </message>
    <message>
        <source>앱 이름 (30자)과 짧은 설명 (80자)</source>
        <translation>App name (30 chars) and short description (80 chars)</translation>
    </message>
    <message>
        <source>긴 설명 (4,000자)</source>
        <translation>Full description (4,000 chars)</translation>
    </message>
    <message>
        <source>아이콘 512 × 512 PNG 와 그래픽 이미지 1024 × 500</source>
        <translation>Icon 512 × 512 PNG and feature graphic 1024 × 500</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷 2장 이상</source>
        <translation>2 or more phone screenshots</translation>
    </message>
    <message>
        <source>이름과 설명에 순위 · 가격 홍보 문구를 넣지 마세요.</source>
        <translation>Don&apos;t put rankings · price promotions in the name and descriptions.</translation>
    </message>
    <message>
        <source>아이콘은 32비트 PNG, 1MB 이하입니다.</source>
        <translation>Icons are 32-bit PNG, 1MB or less.</translation>
    </message>
    <message>
        <source>스크린샷은 실제 앱 화면이어야 합니다.</source>
        <translation>Screenshots must show the real app.</translation>
    </message>
    <message>
        <source>다른 언어는 번역을 따로 추가합니다.</source>
        <translation>Add translations for other languages separately.</translation>
    </message>
    <message>
        <source>바꾼 내용은 검토 뒤에 보입니다.</source>
        <translation>Changes show after review.</translation>
    </message>
    <message>
        <source>그래픽 이미지에 중요한 글자를 가장자리에 두지 마세요.</source>
        <translation>Don&apos;t put important text at the edges of the feature graphic.</translation>
    </message>
    <message>
        <source>Play Console › 사용자 늘리기 › 앱 정보 › 기본 스토어 등록정보</source>
        <translation>Play Console › Grow users › Store presence › Main store listing</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>Internal testing</translation>
    </message>
    <message>
        <source>최대 100명의 테스터에게 검토 없이 바로 앱을 나눠 줍니다. 이 앱의 「트랙」 에서 릴리스를 올릴 수 있습니다.</source>
        <translation>Shares the app with up to 100 testers right away, without review. You can release from this app&apos;s “Tracks”.</translation>
    </message>
    <message>
        <source>테스터 이메일 목록</source>
        <translation>Tester email list</translation>
    </message>
    <message>
        <source>올릴 번들</source>
        <translation>The bundle to upload</translation>
    </message>
    <message>
        <source>내부 테스트는 몇 분 안에 배포됩니다.</source>
        <translation>Internal testing rolls out within minutes.</translation>
    </message>
    <message>
        <source>테스터는 초대 링크로 참여합니다.</source>
        <translation>Testers join with an invite link.</translation>
    </message>
    <message>
        <source>유료 앱도 내부 테스터에게는 무료입니다.</source>
        <translation>Paid apps are free for internal testers.</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 내부 테스트</source>
        <translation>Play Console › Test and release › Testing › Internal testing</translation>
    </message>
    <message>
        <source>비공개 테스트</source>
        <translation>Closed testing</translation>
    </message>
    <message>
        <source>정한 테스터에게만 검토를 거친 앱을 배포합니다. 새 개인 계정은 프로덕션 전에 이 테스트를 거쳐야 합니다.</source>
        <translation>Releases a reviewed app to chosen testers only. New personal accounts must run this test before production.</translation>
    </message>
    <message>
        <source>테스터 목록 또는 Google 그룹</source>
        <translation>Tester list or Google Group</translation>
    </message>
    <message>
        <source>피드백 받을 방법</source>
        <translation>A way to get feedback</translation>
    </message>
    <message>
        <source>새 개인 계정은 테스터 12명이 14일 동안 참여해야 프로덕션을 신청할 수 있습니다.</source>
        <translation>New personal accounts can apply for production after 12 testers take part for 14 days.</translation>
    </message>
    <message>
        <source>비공개 테스트는 검토를 받습니다.</source>
        <translation>Closed tests are reviewed.</translation>
    </message>
    <message>
        <source>트랙을 여러 개 만들 수 있습니다.</source>
        <translation>You can create several tracks.</translation>
    </message>
    <message>
        <source>테스터는 스토어 페이지에 리뷰를 남길 수 없습니다.</source>
        <translation>Testers can&apos;t leave reviews on the store page.</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 비공개 테스트</source>
        <translation>Play Console › Test and release › Testing › Closed testing</translation>
    </message>
    <message>
        <source>프로덕션 출시</source>
        <translation>Production release</translation>
    </message>
    <message>
        <source>모든 사용자에게 앱을 출시합니다. 단계적 출시로 일부 사용자부터 내보낼 수 있습니다.</source>
        <translation>Releases the app to all users. A staged rollout can start with some users.</translation>
    </message>
    <message>
        <source>관리형 게시</source>
        <translation>Managed publishing</translation>
    </message>
    <message>
        <source>검토를 통과한 변경을 바로 공개하지 않고, 원할 때 게시하는 설정입니다.</source>
        <translation>A setting to publish reviewed changes when you choose instead of right away.</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>Staged rollout</translation>
    </message>
    <message>
        <source>새 버전을 사용자 일부에게 먼저 내보내고 비율을 늘려 가는 방식입니다.</source>
        <translation>Releasing a new version to some users first and raising the percentage.</translation>
    </message>
    <message>
        <source>앱 콘텐츠 선언을 모두 마친 상태</source>
        <translation>All app content declarations done</translation>
    </message>
    <message>
        <source>출시 국가</source>
        <translation>Countries to release in</translation>
    </message>
    <message>
        <source>출시 노트</source>
        <translation>Release notes</translation>
    </message>
    <message>
        <source>첫 출시는 검토에 며칠 걸릴 수 있습니다.</source>
        <translation>The first release&apos;s review can take days.</translation>
    </message>
    <message>
        <source>단계적 출시는 언제든 멈출 수 있습니다.</source>
        <translation>A staged rollout can be halted at any time.</translation>
    </message>
    <message>
        <source>멈춘 출시를 다시 이어 갈 수 있습니다.</source>
        <translation>A halted rollout can be resumed.</translation>
    </message>
    <message>
        <source>되돌리려면 더 높은 versionCode 로 새 버전을 냅니다.</source>
        <translation>To roll back, release a new version with a higher versionCode.</translation>
    </message>
    <message>
        <source>관리형 게시를 켜면 검토가 끝나도 직접 게시해야 보입니다.</source>
        <translation>With managed publishing on, reviewed changes show only after you publish them.</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 프로덕션</source>
        <translation>Play Console › Test and release › Production</translation>
    </message>
    <message>
        <source>키 파일은 비밀번호와 같습니다. 다른 사람과 나누거나 저장소에 올리지 마세요 — 이 앱은 키 내용을 %1에만 둡니다.</source>
        <translation>The key file is like a password. Don&apos;t share it or commit it to a repository — this app keeps the key contents only in %1.</translation>
    </message>
    <message>
        <source>시작하기 전</source>
        <translation>Before you start</translation>
    </message>
    <message>
        <source>앱 콘텐츠 — 선언</source>
        <translation>App content — declarations</translation>
    </message>
    <message>
        <source>스토어에 보이는 정보</source>
        <translation>What the store shows</translation>
    </message>
    <message>
        <source>테스트와 출시</source>
        <translation>Testing and release</translation>
    </message>
    <message>
        <source>기본 언어 등록정보</source>
        <translation>Main store listing</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>Feature graphic</translation>
    </message>
    <message numerus="yes">
        <source>스크린샷 %n장 더</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>앱 번들 %1개가 올라가 있습니다.</source>
        <translation>App bundles uploaded: %1.</translation>
    </message>
    <message>
        <source>이 앱이 Google Play 에서 앱 정보를 읽었습니다 — 연결이 됐습니다.</source>
        <translation>Read the app details from Google Play — the connection works.</translation>
    </message>
    <message>
        <source>연락처 이메일이 있습니다. 카테고리 · 태그는 API 로 읽을 수 없어 Play Console 에서 확인하세요.</source>
        <translation>A contact email is set. Categories and tags can&apos;t be read through the API: check them in Play Console.</translation>
    </message>
    <message>
        <source>남은 것: %1</source>
        <translation>Missing: %1</translation>
    </message>
    <message>
        <source>기본 언어의 앱 이름 · 설명, 아이콘, 그래픽 이미지, 스크린샷이 모두 있습니다.</source>
        <translation>The default language has its app name, descriptions, icon, graphics and screenshots.</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 릴리스가 있습니다.</source>
        <translation>The internal testing track has a release.</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙(%1)에 릴리스가 있습니다.</source>
        <translation>A closed testing track (%1) has a release.</translation>
    </message>
    <message>
        <source>프로덕션 트랙에서 배포 중인 릴리스가 있습니다.</source>
        <translation>A release is rolling out on the production track.</translation>
    </message>
    <message>
        <source>CSV 형식이 아닙니다. Play Console 「데이터 보안」 에서 내보낸 파일을 쓰세요.</source>
        <translation>Not a CSV file. Use the file exported from “Data safety” in Play Console.</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupDetail</name>
    <message>
        <source>해당할 때만</source>
        <translation>Only if it applies</translation>
    </message>
    <message>
        <source>무엇인가요</source>
        <translation>What is it</translation>
    </message>
    <message>
        <source>어려운 말 풀이</source>
        <translation>Terms explained</translation>
    </message>
    <message>
        <source>준비할 것</source>
        <translation>What you need</translation>
    </message>
    <message>
        <source>유의사항 · 알아둘 것</source>
        <translation>Notes · good to know</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>Open Play Console</translation>
    </message>
    <message>
        <source>이 단계는 Play Console 의 위 위치에서 합니다</source>
        <translation>This step is done at the location above in Play Console</translation>
    </message>
    <message>
        <source>완료로 표시</source>
        <translation>Mark as done</translation>
    </message>
    <message>
        <source>다음 단계</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>출처 (Google 공식 도움말)</source>
        <translation>Source (Google&apos;s official help)</translation>
    </message>
    <message>
        <source>Play 가 이 단계의 상태를 알려 주지 않아 직접 표시합니다 (앱마다 따로 기억)</source>
        <translation>Play doesn&apos;t report this step&apos;s status, so you mark it yourself (remembered per app)</translation>
    </message>
    <message>
        <source>패키지 이름을 넣으면 앱마다 완료 표시를 기억합니다</source>
        <translation>Enter a package name to remember done marks per app</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupInApp</name>
    <message>
        <source>이 앱에서 하기</source>
        <translation>Do it in this app</translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>Package name</translation>
    </message>
    <message>
        <source>Google Play 에서 읽기</source>
        <translation>Read from Google Play</translation>
    </message>
    <message>
        <source>「이 앱과 Play 연결」 단계에서 패키지 이름과 키를 먼저 넣으세요.</source>
        <translation>Enter the package name and key first in the “Connect this app to Play” step.</translation>
    </message>
    <message>
        <source>지금 연락처 읽기</source>
        <translation>Read contact details now</translation>
    </message>
    <message>
        <source>이메일 (꼭)</source>
        <translation>Email (required)</translation>
    </message>
    <message>
        <source>전화번호 (선택)</source>
        <translation>Phone (optional)</translation>
    </message>
    <message>
        <source>웹사이트 (선택)</source>
        <translation>Website (optional)</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>Save and review</translation>
    </message>
    <message>
        <source>Play Console 「데이터 보안」 에서 내보낸 CSV(또는 그 형식으로 고친 파일)를 올리면 양식 전체가 그 내용으로 바뀝니다.</source>
        <translation>Uploading the CSV exported from Play Console “Data safety” (or a file edited in that format) replaces the whole form with its contents.</translation>
    </message>
    <message>
        <source>CSV 파일 고르기…</source>
        <translation>Choose CSV file…</translation>
    </message>
    <message>
        <source>CSV 또는 텍스트 (*.csv *.txt)</source>
        <translation>CSV or text (*.csv *.txt)</translation>
    </message>
    <message>
        <source>%1줄</source>
        <translation type="vanished">Lines: %1</translation>
    </message>
    <message>
        <source>Google Play 에 올리기</source>
        <translation>Upload to Google Play</translation>
    </message>
    <message>
        <source>문구 고치기</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>이미지 담기</source>
        <translation>Add images</translation>
    </message>
    <message>
        <source>트랙 열기</source>
        <translation>Open tracks</translation>
    </message>
    <message>
        <source>Google Play 에서 앱을 읽은 뒤에 열 수 있습니다.</source>
        <translation>Available after the app is read from Google Play.</translation>
    </message>
    <message>
        <source>연락처를 저장하고 검토에 보낼까요?</source>
        <translation>Save the contact details and send for review?</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>데이터 보안을 이 CSV 로 바꿀까요?</source>
        <translation>Replace Data safety with this CSV?</translation>
    </message>
    <message>
        <source>Play Console 의 데이터 보안 답변 전체가 이 파일 내용으로 바뀝니다. 되돌릴 수 없습니다.</source>
        <translation>All Data safety answers in Play Console are replaced with this file&apos;s contents. This can&apos;t be undone.</translation>
    </message>
    <message>
        <source>올리기</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>서비스 계정 키</source>
        <translation>Service account key</translation>
    </message>
    <message>
        <source>Google Play 스토어에 보이는 개발자 연락처가 바뀝니다. Play Console 에 쌓여 있던 변경이 함께 검토로 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation>The developer contact details shown on the Google Play store change. Changes piled up in Play Console may go for review too, so check “Publishing overview” first. This can&apos;t be undone.</translation>
    </message>
    <message numerus="yes">
        <source>%n줄</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupSection</name>
    <message>
        <source>Play Console 이 새 앱에 안내하는 순서입니다. 대부분은 Google Play API 가 없어 Play Console 에서 하고, 끝나면 여기서 완료로 표시합니다.</source>
        <translation>The steps Play Console suggests for a new app. Most have no Google Play API, so do them in Play Console and mark them done here.</translation>
    </message>
    <message>
        <source>쓸 패키지 이름을 넣으면 앱마다 진행을 기억합니다.</source>
        <translation>Enter the package name to use to remember progress per app.</translation>
    </message>
    <message>
        <source>완료 %1 / %2</source>
        <translation>Done %1 / %2</translation>
    </message>
    <message>
        <source>해당할 때만</source>
        <translation>Only if it applies</translation>
    </message>
    <message>
        <source>앱에서</source>
        <translation>In app</translation>
    </message>
    <message>
        <source>이 단계는 이 앱에서도 할 수 있습니다</source>
        <translation>This step can also be done in this app</translation>
    </message>
</context>
<context>
    <name>PlayStoreSync</name>
    <message>
        <source>%1 · %2: Google Play 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.</source>
        <translation>%1 · %2: it changed on Google Play too. Choose which to use.</translation>
    </message>
    <message>
        <source>%1 · %2: 최대 %3장까지입니다 (지금 %4장).</source>
        <translation type="vanished">%1 · %2: up to %3 images (now %4).</translation>
    </message>
    <message>
        <source>%1 · %2: 순서를 바꾸려면 그 자리를 지우고 파일로 다시 올려야 합니다. 순서를 그대로 두거나 지우고 다시 추가하세요.</source>
        <translation>%1 · %2: to reorder, the slot must be deleted and uploaded again from a file. Keep the order, or delete and add again.</translation>
    </message>
    <message>
        <source>새 언어 %1: %2 채워야 추가할 수 있습니다.</source>
        <extracomment>%2 is the missing fields with their particle: &quot;제목 · 간단한 설명을&quot;.</extracomment>
        <translation>New language %1: fill in %2 to add it.</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2: 최대 %n장까지입니다 (지금 %3장).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreTextSection</name>
    <message>
        <source>충돌</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>초과</source>
        <translation>Too long</translation>
    </message>
    <message>
        <source>수정함</source>
        <translation>Edited</translation>
    </message>
    <message>
        <source>Google Play 의 스토어 설명은 버전과 무관하게 앱 단위로 하나씩 관리됩니다. 앱 이름 · 짧은 설명 · 긴 설명 · 홍보 영상 네 가지만 고칠 수 있습니다.</source>
        <translation>Google Play&apos;s store listing is one per app, not per version. Only the app name · short description · full description · promo video can be edited.</translation>
    </message>
    <message>
        <source>추가를 취소합니다 (아직 Play 에 적용하지 않은 언어)</source>
        <translation>Cancels the addition (a language not yet applied to Play)</translation>
    </message>
    <message>
        <source>고른 언어의 등록정보(앱 이름 · 짧은 설명 · 긴 설명)를 채운 뒤 「적용」 하면 Google Play 에 그 언어가 생깁니다. 이미지는 언어가 생긴 뒤 그 언어로 올릴 수 있습니다.</source>
        <translation>Fill in the chosen language&apos;s listing (app name · short description · full description) and “Apply” to create the language on Google Play. Images can be uploaded in a language once it exists.</translation>
    </message>
</context>
<context>
    <name>PlayStoreTrackChoice</name>
    <message>
        <source>내부 테스트</source>
        <translation>Internal testing</translation>
    </message>
    <message>
        <source>공개 테스트</source>
        <translation>Open testing</translation>
    </message>
    <message>
        <source>프로덕션</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>닫힌 테스트</source>
        <translation>Closed testing</translation>
    </message>
</context>
<context>
    <name>PlayStoreTrackReleasePane</name>
    <message>
        <source>트랙을 고르세요.</source>
        <translation>Choose a track.</translation>
    </message>
    <message>
        <source>릴리스 만들기</source>
        <translation>Create release</translation>
    </message>
    <message>
        <source>여기서 고른 값은 실제 사용자에게 나갑니다. 반영하면 되돌릴 수 없으니 Play Console 을 먼저 확인하세요.</source>
        <translation>What you choose here goes out to real users. It can&apos;t be undone once applied, so check Play Console first.</translation>
    </message>
    <message>
        <source>릴리스를 만들 트랙</source>
        <translation>Track for the release</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>고르세요</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>versionCode %1</source>
        <translation>versionCode %1</translation>
    </message>
    <message>
        <source>이 앱에 올라간 번들이 없습니다.</source>
        <translation>No bundles uploaded to this app.</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>단계적 출시 비율</source>
        <translation>Staged rollout fraction</translation>
    </message>
    <message>
        <source>0보다 크고 1보다 작아야 합니다. 비율은 Play Console 에서도 늘릴 수 있습니다.</source>
        <translation>Must be more than 0 and less than 1. The percentage can also be raised in Play Console.</translation>
    </message>
    <message>
        <source>비우면 Play 가 정합니다</source>
        <translation>Empty lets Play decide</translation>
    </message>
    <message>
        <source>릴리스 이름 (선택)</source>
        <translation>Release name (optional)</translation>
    </message>
    <message>
        <source>이 릴리스 반영</source>
        <translation>Apply this release</translation>
    </message>
    <message>
        <source>릴리스 노트</source>
        <translation>Release notes</translation>
    </message>
    <message>
        <source>iOS 의 「이 버전의 새로운 기능」에 해당합니다. Google Play 에는 버전이 없어 트랙의 릴리스에 붙습니다.</source>
        <translation>The counterpart of iOS “What&apos;s New in This Version”. Google Play has no versions, so they go with the track&apos;s release.</translation>
    </message>
    <message>
        <source>릴리스 노트의 언어</source>
        <translation>Release notes language</translation>
    </message>
    <message>
        <source>지금 나가고 있는 버전</source>
        <translation>Version rolling out now</translation>
    </message>
    <message>
        <source>비율</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>중단 상태로 올리면 새 사용자에게 더 이상 배포되지 않습니다.</source>
        <translation>Setting it halted stops rolling out to new users.</translation>
    </message>
    <message>
        <source>트랙을 불러오면 종류별로 고를 수 있습니다.</source>
        <translation>Load the tracks to choose by kind.</translation>
    </message>
    <message>
        <source>이 트랙에 릴리스를 만듭니다</source>
        <translation>Creates a release on this track</translation>
    </message>
    <message>
        <source>편집 중</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>사용자에게 배포되지 않습니다. Play Console 에서 검토 후 배포합니다.</source>
        <translation>Not rolled out to users. You review and roll it out in Play Console.</translation>
    </message>
    <message>
        <source>비율만큼의 사용자에게만 배포하고, 나머지는 다음 단계로 넘어갑니다.</source>
        <translation>Rolls out only to the percentage of users; the rest come in later steps.</translation>
    </message>
    <message>
        <source>트랙의 모든 사용자에게 배포합니다.</source>
        <translation>Rolls out to all users of the track.</translation>
    </message>
    <message>
        <source>더 이상 배포하지 않습니다. 이미 받은 사용자는 그대로입니다.</source>
        <translation>Stops rolling out. Users who already have it keep it.</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>PlayStoreTracksSection</name>
    <message>
        <source>트랙</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>이 앱에 트랙이 없습니다.</source>
        <translation>This app has no tracks.</translation>
    </message>
    <message>
        <source>Play Console 에서 트랙을 만들면 여기에 나타납니다.</source>
        <translation>Tracks you create in Play Console show up here.</translation>
    </message>
    <message>
        <source>이 트랙의 릴리스 만들기</source>
        <translation>Create a release on this track</translation>
    </message>
    <message>
        <source>배포 없음</source>
        <translation>Nothing released</translation>
    </message>
    <message>
        <source>왼쪽에서 트랙을 고르세요</source>
        <translation>Choose a track on the left</translation>
    </message>
    <message>
        <source>트랙에 릴리스를 만들면 그 트랙의 사용자에게 버전이 전달됩니다. Google Play 는 심사에 내는 화면이 따로 없고, 변경을 커밋하면 검토로 나갑니다.</source>
        <translation>A release on a track delivers the version to that track&apos;s users. Google Play has no separate submit-for-review screen: committing changes sends them for review.</translation>
    </message>
    <message>
        <source>이 화면에서 할 수 없는 것</source>
        <translation>What this screen can&apos;t do</translation>
    </message>
    <message>
        <source>국가 지정(countryTargeting) — 프로덕션 트랙의 단계적 출시에서만 쓸 수 있습니다</source>
        <translation>Country targeting (countryTargeting) — only for staged rollouts on the production track</translation>
    </message>
    <message>
        <source>이미지 · 스크린샷 순서 변경 — 지운 뒤 파일로 다시 올려야 합니다</source>
        <translation>Reordering images · screenshots — they must be deleted and uploaded again from files</translation>
    </message>
    <message>
        <source>트랙을 지우는 것 — 비활성(inactive)으로 낮출 수는 있어도 되돌릴 수 없습니다</source>
        <translation>Deleting tracks — they can be set inactive, but that can&apos;t be undone</translation>
    </message>
    <message>
        <source>콘텐츠 등급 · 데이터 안전 · 앱 보호 — 전부 Play Console 전용</source>
        <translation>Content ratings · Data safety · app integrity — all in Play Console only</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>이 앱에 올라간 번들</source>
        <translation>Bundles uploaded to this app</translation>
    </message>
    <message>
        <source>이 앱에 AAB 가 한 번도 올라간 적이 없습니다. Play 는 최소 1회 업로드된 앱만 API 로 다룰 수 있습니다 — 먼저 Play Console 에서 직접 올리세요.</source>
        <translation>No AAB has ever been uploaded to this app. Play&apos;s API works only with apps uploaded at least once — upload one in Play Console yourself first.</translation>
    </message>
    <message>
        <source>versionCode %1</source>
        <translation>versionCode %1</translation>
    </message>
    <message>
        <source>외 %1개 더 있음</source>
        <translation>%1 more</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만들기</source>
        <translation>Create closed testing track</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙은 이 화면에서 바로 만들 수 있습니다. 공개 테스트 · 프로덕션은 Play 가 자동으로 만듭니다.</source>
        <translation>Closed testing tracks can be created right here. Open testing · production are created by Play.</translation>
    </message>
    <message>
        <source>새 트랙 이름 (예: QA 서버)</source>
        <translation>New track name (e.g. QA server)</translation>
    </message>
    <message>
        <source>새 트랙 이름</source>
        <translation>New track name</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>만들면 되돌릴 수 없습니다. 커밋할 때 Play Console 에 쌓여 있던 검토 대기 변경까지 함께 검토로 나갑니다.</source>
        <translation>This can&apos;t be undone. On commit, review-pending changes piled up in Play Console go for review too.</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙을 만들까요?</source>
        <translation>Create a closed testing track?</translation>
    </message>
    <message>
        <source>「%1」 비공개 테스트 트랙을 만듭니다. 되돌릴 수 없으며, 커밋할 때 Play Console 에 쌓여 있던 검토 대기 변경까지 함께 검토로 나갑니다.</source>
        <translation>Creates the closed testing track “%1”. This can&apos;t be undone, and on commit, review-pending changes piled up in Play Console go for review too.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n bundle</numerusform>
            <numerusform>%n bundles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalActivityEntries</name>
    <message>
        <source>만료 %1</source>
        <translation>Expires %1</translation>
    </message>
    <message numerus="yes">
        <source>인증서 %n개</source>
        <translation>
            <numerusform>%n certificate</numerusform>
            <numerusform>%n certificates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>기기 %n대</source>
        <translation>
            <numerusform>%n device</numerusform>
            <numerusform>%n devices</numerusform>
        </translation>
    </message>
    <message>
        <source>새 프로파일</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>Apple 에서 예전 프로파일 삭제</source>
        <translation>Delete old profile at Apple</translation>
    </message>
    <message>
        <source>설치한 항목이 없습니다.</source>
        <translation>Nothing installed.</translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개를 설치했습니다: %1%2 · 전체는 「기록」 탭</source>
        <translation>
            <numerusform>Installed %n item: %1%2 · see the “Activity” tab for all</numerusform>
            <numerusform>Installed %n items: %1%2 · see the “Activity” tab for all</numerusform>
        </translation>
    </message>
    <message>
        <source> · 무엇을 받았는지는 「기록」 탭에서 볼 수 있습니다.</source>
        <translation> · See what was downloaded in the “Activity” tab.</translation>
    </message>
</context>
<context>
    <name>PortalDeviceList</name>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source>비활성</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>한 대</source>
        <translation>One device</translation>
    </message>
    <message>
        <source>여러 대 붙여넣기</source>
        <translation>Paste several</translation>
    </message>
</context>
<context>
    <name>PortalProfileBrowser</name>
    <message>
        <source>팀 %1의 키를 사용 중</source>
        <translation>Using team %1&apos;s key</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>기록</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>Devices %1</translation>
    </message>
    <message>
        <source>기록 %1</source>
        <translation>Activity %1</translation>
    </message>
    <message>
        <source>프로파일 %1</source>
        <translation>Profiles %1</translation>
    </message>
    <message>
        <source>받을 항목 없음</source>
        <translation>Nothing to download</translation>
    </message>
    <message>
        <source>없는 항목 %1개 설치</source>
        <translation>Install %1 missing</translation>
    </message>
    <message>
        <source>이 키로 조회된 프로파일이 없습니다.</source>
        <translation>No profiles found with this key.</translation>
    </message>
    <message numerus="yes">
        <source>%n개 프로파일을 불러왔습니다.</source>
        <translation>
            <numerusform>Loaded %n profile.</numerusform>
            <numerusform>Loaded %n profiles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>새 기기 %n대를 등록했습니다. 넣을 개발 · Ad Hoc 프로파일을 고른 뒤 「다시 만들기」를 누르세요.</source>
        <translation>
            <numerusform>Registered %n new device. Choose the development · Ad Hoc profiles to add it to, then click “Regenerate”.</numerusform>
            <numerusform>Registered %n new devices. Choose the development · Ad Hoc profiles to add them to, then click “Regenerate”.</numerusform>
        </translation>
    </message>
    <message>
        <source>프로파일 설치 중</source>
        <translation>Installing profiles</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>Create new profile</translation>
    </message>
    <message>
        <source>프로파일 다시 만들기</source>
        <translation>Regenerate profile</translation>
    </message>
    <message>
        <source>방금 설치했습니다. 다시 설치하려면 잠시 뒤에 누르세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortalProfileDetail</name>
    <message>
        <source>상세</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>왼쪽에서 프로파일을 선택하세요</source>
        <translation>Choose a profile on the left</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>Expires</translation>
    </message>
    <message>
        <source>로컬</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>설치됨</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>다시 설치</source>
        <translation>Reinstall</translation>
    </message>
    <message>
        <source>이 프로파일 설치</source>
        <translation>Install this profile</translation>
    </message>
    <message>
        <source>다시 만들기 (기기 넣기 · 빼기)</source>
        <translation>Regenerate (add · remove devices)</translation>
    </message>
    <message>
        <source>갱신</source>
        <translation>Renew</translation>
    </message>
    <message>
        <source>Apple 에서 지우고 같은 이름 · 번들 ID · 인증서로 새로 만듭니다 (UUID 가 바뀝니다)</source>
        <translation>Deletes it at Apple and makes a new one with the same name · bundle ID · certificates (the UUID changes)</translation>
    </message>
</context>
<context>
    <name>PortalProfileList</name>
    <message>
        <source>설치됨</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Expires %1</translation>
    </message>
    <message>
        <source>갱신</source>
        <translation>Renew</translation>
    </message>
    <message>
        <source>같은 설정으로 새로 만들어 만료일을 늘립니다</source>
        <translation>Makes a new one with the same settings to extend the expiry</translation>
    </message>
    <message>
        <source>이미 설치된 항목 숨기기</source>
        <translation>Hide installed items</translation>
    </message>
    <message>
        <source>이름, 번들 ID, UUID 검색</source>
        <translation>Search name, bundle ID, UUID</translation>
    </message>
    <message>
        <source>원격 %1 · 없음 %2</source>
        <translation>Remote %1 · missing %2</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>불러온 프로파일이 없습니다.
불러오기를 눌러 Apple에서 목록을 가져오세요.</source>
        <translation>No profiles loaded.
Click Load to get the list from Apple.</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.</source>
        <translation>No results.</translation>
    </message>
</context>
<context>
    <name>PortalProfilePage</name>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>Add an App Store Connect API key</translation>
    </message>
    <message>
        <source>프로파일을 받거나 만들려면 API 키가 필요합니다. 아래 메뉴의 「API 키」에서 키를 추가하세요.</source>
        <translation>Downloading or creating profiles needs an API key. Add a key under “API keys” in the menu below.</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>Manage API keys</translation>
    </message>
    <message>
        <source>새 프로파일</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>이름 · 종류 · 번들 ID · 인증서 · 기기를 골라 새 프로파일을 만듭니다</source>
        <translation>Choose a name · type · bundle ID · certificates · devices to create a new profile</translation>
    </message>
    <message>
        <source>불러오기</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Loading…</translation>
    </message>
</context>
<context>
    <name>PortalSheet</name>
    <message>
        <source>만료일 모름</source>
        <translation>Expiry unknown</translation>
    </message>
    <message>
        <source>%1 만료 · 고를 수 없음</source>
        <translation>Expires %1 · can&apos;t choose</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Expires %1</translation>
    </message>
    <message>
        <source>+ 추가</source>
        <translation>+ Added</translation>
    </message>
    <message>
        <source>− 빠짐</source>
        <translation>− Removed</translation>
    </message>
    <message>
        <source>− 빼기</source>
        <translation>− Remove</translation>
    </message>
    <message>
        <source>%1 있음</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation type="vanished">Key %1</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>· 실행: %1</source>
        <translation>· Run: %1</translation>
    </message>
    <message>
        <source>※ 프로세스가 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다</source>
        <translation>※ The process ended but its output pipe stayed open; not waiting for the rest of the output</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>Running the process failed: %1</translation>
    </message>
    <message>
        <source>⚠️ %1 시그널 %2 끝났습니다 (종료 코드 %3)</source>
        <extracomment>%1 is the tool and %2 the signal&apos;s number, each with its particle: &quot;gradle 이&quot;, &quot;9 로&quot;.</extracomment>
        <translation>⚠️ %1 ended by signal %2 (exit code %3)</translation>
    </message>
    <message>
        <source>%1 %2초 안에 끝나지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcodebuild 가&quot;.</extracomment>
        <translation type="vanished">%1 didn&apos;t finish within %2 s and was stopped</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n초 안에 끝나지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcodebuild 가&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileCertKind</name>
    <message>
        <source>와일드카드</source>
        <translation>Wildcard</translation>
    </message>
</context>
<context>
    <name>ProfileCompareView</name>
    <message>
        <source>차이 없음</source>
        <translation>No differences</translation>
    </message>
    <message>
        <source>다른 항목 %1 · 기기 ±%2 · 인증서 ±%3 · 엔타이틀먼트 %4</source>
        <translation>%1 differences · devices ±%2 · certificates ±%3 · entitlements %4</translation>
    </message>
    <message>
        <source>프로파일 비교</source>
        <translation>Compare profiles</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>상세를 읽는 중…</source>
        <translation>Reading details…</translation>
    </message>
    <message>
        <source>두 프로파일의 상세를 읽지 못했습니다.</source>
        <translation>Couldn&apos;t read the details of the two profiles.</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>항목</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>기기 UDID</source>
        <translation>Device UDIDs</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>Certificates</translation>
    </message>
    <message>
        <source>양쪽 모두 없음</source>
        <translation>Neither has any</translation>
    </message>
    <message>
        <source>양쪽 동일 · %1개</source>
        <translation type="vanished">Same on both · %1</translation>
    </message>
    <message>
        <source>A 에만</source>
        <translation>Only in A</translation>
    </message>
    <message>
        <source>둘 다</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>B 에만</source>
        <translation>Only in B</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>%1개를 줄바꿈으로 복사</source>
        <translation>Copy %1, one a line</translation>
    </message>
    <message>
        <source>엔타이틀먼트</source>
        <translation>Entitlements</translation>
    </message>
    <message>
        <source>변경됨</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>동일</source>
        <translation>Same</translation>
    </message>
    <message numerus="yes">
        <source>양쪽 동일 · %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileDetailPane</name>
    <message>
        <source>예</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>No</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="vanished">Expired</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>비교 %1</source>
        <translation>Compare %1</translation>
    </message>
    <message>
        <source>비교 대상 %1 에서 빼기</source>
        <translation>Remove from comparison %1</translation>
    </message>
    <message>
        <source>비교</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>Expires</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>이 파일만 삭제</source>
        <translation>Delete this file only</translation>
    </message>
    <message>
        <source>비교 대상으로 고르기 (먼저 고른 A 가 빠집니다)</source>
        <translation>Choose for comparison (A, chosen first, is dropped)</translation>
    </message>
    <message>
        <source>비교 대상으로 고르기 (최대 2개)</source>
        <translation>Choose for comparison (up to 2)</translation>
    </message>
    <message>
        <source>상세</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>모두</source>
        <translation>All</translation>
    </message>
    <message>
        <source>기기 %1 · 인증서 %2 · 엔타이틀먼트 %3</source>
        <translation>Devices %1 · certificates %2 · entitlements %3</translation>
    </message>
    <message>
        <source>상세를 읽는 중…</source>
        <translation>Reading details…</translation>
    </message>
    <message>
        <source>상세를 읽지 못했습니다.</source>
        <translation>Couldn&apos;t read the details.</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>%1일</source>
        <translation type="vanished">%1 days</translation>
    </message>
    <message>
        <source>Xcode 관리</source>
        <translation>Xcode managed</translation>
    </message>
    <message>
        <source>DER 포함</source>
        <translation>Includes DER</translation>
    </message>
    <message>
        <source>기기 · 모든 기기</source>
        <translation>Devices · all devices</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>Devices %1</translation>
    </message>
    <message>
        <source>UDID 복사</source>
        <translation>Copy UDID</translation>
    </message>
    <message>
        <source>UDID %1개를 줄바꿈으로 복사</source>
        <translation>Copy %1 UDIDs, one a line</translation>
    </message>
    <message>
        <source>기기 목록 없이 모든 기기에서 동작합니다.</source>
        <translation>Works on all devices, without a device list.</translation>
    </message>
    <message>
        <source>등록된 기기가 없습니다.</source>
        <translation>No registered devices.</translation>
    </message>
    <message>
        <source>인증서 %1</source>
        <translation>Certificates %1</translation>
    </message>
    <message>
        <source>인증서를 읽지 못했습니다.</source>
        <translation>Couldn&apos;t read the certificates.</translation>
    </message>
    <message>
        <source>(이름 없음)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>
일련번호 </source>
        <translation>
Serial number </translation>
    </message>
    <message>
        <source>SHA-1 복사</source>
        <translation>Copy SHA-1</translation>
    </message>
    <message>
        <source>SHA-256 복사</source>
        <translation>Copy SHA-256</translation>
    </message>
    <message>
        <source>엔타이틀먼트 %1</source>
        <translation>Entitlements %1</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>엔타이틀먼트가 없습니다.</source>
        <translation>No entitlements.</translation>
    </message>
    <message numerus="yes">
        <source>%n일</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileDiff</name>
    <message>
        <source>모든 기기</source>
        <translation>All devices</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>No</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>Expires</translation>
    </message>
    <message>
        <source>기기 수</source>
        <translation>Device count</translation>
    </message>
    <message>
        <source>인증서 수</source>
        <translation>Certificate count</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Xcode 관리</source>
        <translation>Xcode managed</translation>
    </message>
</context>
<context>
    <name>ProfileLibrary</name>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source>신규</source>
        <translation>New</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>곧 만료</source>
        <translation>Expiring soon</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>중복</source>
        <translation>Duplicates</translation>
    </message>
</context>
<context>
    <name>ProfileLibraryController</name>
    <message>
        <source>상세 %1개를 읽었습니다 · 읽지 못한 파일 %2개</source>
        <translation type="vanished">Read %1 details · %2 files couldn&apos;t be read</translation>
    </message>
    <message>
        <source>상세 %1개를 읽었습니다. 기기 UDID 로도 검색할 수 있습니다.</source>
        <translation>Read %1 details. You can search by device UDID too.</translation>
    </message>
    <message>
        <source>파일에서 추가</source>
        <translation>Add from file</translation>
    </message>
    <message>
        <source>고른 폴더에 프로파일(.mobileprovision)이 없습니다.</source>
        <translation>No profiles (.mobileprovision) in the chosen folder.</translation>
    </message>
    <message>
        <source>추가됨 · %1</source>
        <translation>Added · %1</translation>
    </message>
    <message>
        <source>추가됨 · %1개</source>
        <translation type="vanished">Added · %1 profiles</translation>
    </message>
    <message>
        <source>삭제됨 · 1개 프로파일 (%1개 파일)</source>
        <translation type="vanished">Deleted · 1 profile (files: %1)</translation>
    </message>
    <message>
        <source>삭제됨 · %1개 프로파일 (%2개 파일)</source>
        <translation type="vanished">Deleted · %1 profiles (files: %2)</translation>
    </message>
    <message>
        <source>프로파일 파일을 읽지 못했습니다: %1</source>
        <translation>Couldn&apos;t read the profile file: %1</translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation type="vanished"> and %1 more</translation>
    </message>
    <message>
        <source>파일 %1개를 추가하지 못했습니다: %2</source>
        <translation>Couldn&apos;t add %1 files: %2</translation>
    </message>
    <message numerus="yes">
        <source>상세 %1개를 읽었습니다 · 읽지 못한 파일 %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>추가됨 · %n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>삭제됨 · 1개 프로파일 (%n개 파일)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>삭제됨 · %n개 프로파일 (%1개 파일)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileLibraryView</name>
    <message>
        <source>프로파일 폴더 선택…</source>
        <translation>Choose profile folder…</translation>
    </message>
    <message>
        <source>신규: 최근 %1일 안에 만든 프로파일 (생성일 기준)
중복: 같은 팀 · 같은 앱 ID · 같은 종류의 프로파일이 2개 이상</source>
        <translation type="vanished">New: profiles made in the last %1 days (by creation date)
Duplicates: 2 or more profiles of the same team · app ID · type</translation>
    </message>
    <message>
        <source>이름, 번들 ID, Team, UUID, 기기 UDID</source>
        <translation>Name, bundle ID, Team, UUID, device UDID</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>인증서 종류</source>
        <translation>Certificate type</translation>
    </message>
    <message>
        <source>전체 선택</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>선택된 패키지를 모두 삭제</source>
        <translation>Delete all selected packages</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>곧 만료 %1</source>
        <translation>Expiring soon %1</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>신규</source>
        <translation>New</translation>
    </message>
    <message>
        <source>패키지 %1 · 프로파일 %2</source>
        <translation>Packages %1 · profiles %2</translation>
    </message>
    <message>
        <source>설치된 프로파일이 없습니다.
추가하거나 파일을 끌어다 놓으세요.</source>
        <translation>No profiles installed.
Add some, or drop files here.</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.
기기 UDID 는 상세를 읽은 프로파일에서만 찾습니다.
상세를 읽는 중입니다. 잠시 뒤 다시 확인하세요.</source>
        <translation>No results.
Device UDIDs are searched only in profiles whose details were read.
Reading details now. Check again in a moment.</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.</source>
        <translation>No results.</translation>
    </message>
    <message>
        <source>%1
%2

설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation>%1
%2

Removes it from the installed files. This can&apos;t be undone.</translation>
    </message>
    <message>
        <source>선택한 %1개 프로파일을 설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="vanished">Removes the %1 selected profiles from the installed files. This can&apos;t be undone.</translation>
    </message>
    <message>
        <source>선택한 %1개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="vanished">Removes the %1 selected profile files. This can&apos;t be undone.</translation>
    </message>
    <message>
        <source>프로파일 삭제</source>
        <translation>Delete profiles</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message numerus="yes">
        <source>신규: 최근 %n일 안에 만든 프로파일 (생성일 기준)
중복: 같은 팀 · 같은 앱 ID · 같은 종류의 프로파일이 2개 이상</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>선택한 %n개 프로파일을 설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>선택한 %n개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfilePackageDelegate</name>
    <message>
        <source>가장 빠른 만료 %1</source>
        <translation>Earliest expiry %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Expires %1</translation>
    </message>
</context>
<context>
    <name>ProfilePackageList</name>
    <message>
        <source>패키지 삭제…</source>
        <translation>Delete package…</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>목록 전체 선택</source>
        <translation>Select all in list</translation>
    </message>
</context>
<context>
    <name>ProfilePackagePane</name>
    <message>
        <source>상세</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>상세를 읽는 중입니다 (%1)</source>
        <translation>Reading details (%1)</translation>
    </message>
    <message>
        <source>%1개 패키지 선택됨</source>
        <translation type="vanished">Packages selected: %1</translation>
    </message>
    <message>
        <source>선택한 패키지 삭제</source>
        <translation>Delete selected packages</translation>
    </message>
    <message>
        <source>가장 빠른 만료까지</source>
        <translation>Until earliest expiry</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>모두 만료</source>
        <translation>All expired</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>가장 빠른 만료 %1</source>
        <translation>Earliest expiry %1</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>계정</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>유효 프로파일 있음</source>
        <translation>Has valid profiles</translation>
    </message>
    <message>
        <source>이 패키지 전체 삭제</source>
        <translation>Delete this whole package</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>Certificates</translation>
    </message>
    <message>
        <source>%1에 코드 서명 인증서가 없습니다. 새로고침으로 다시 읽을 수 있습니다.</source>
        <translation>No code signing certificates in %1. Refresh to read again.</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Expires %1</translation>
    </message>
    <message>
        <source>만료일 없음</source>
        <translation>No expiry date</translation>
    </message>
    <message>
        <source>SHA-1 복사</source>
        <translation>Copy SHA-1</translation>
    </message>
    <message>
        <source>이름 복사</source>
        <translation>Copy name</translation>
    </message>
    <message>
        <source>왼쪽에서 프로파일을 선택하세요</source>
        <translation>Choose a profile on the left</translation>
    </message>
    <message>
        <source>비교 대상 %1 에서 빼기</source>
        <translation>Remove from comparison %1</translation>
    </message>
    <message>
        <source>비교할 프로파일 B 를 하나 더 고르세요</source>
        <translation>Choose one more profile B to compare</translation>
    </message>
    <message>
        <source>비교</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>코드 서명 인증서 목록은 macOS 의 security 도구로 읽습니다. %1</source>
        <translation>The code signing certificate list is read with the macOS security tool. %1</translation>
    </message>
    <message>
        <source>프로파일 %1개 · %2 여러 개를 고를 수 있습니다.</source>
        <extracomment>%2 is the clicks with their particle: &quot;Ctrl+클릭 · Shift+클릭으로&quot;.</extracomment>
        <translation type="vanished">%1 profiles · select several with %2.</translation>
    </message>
    <message>
        <source>%1 읽는 중…</source>
        <extracomment>%1 is the keychain with its particle: &quot;키체인을&quot;.</extracomment>
        <translation>Reading %1…</translation>
    </message>
    <message numerus="yes">
        <source>%n개 패키지 선택됨</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>프로파일 %n개 · %1 여러 개를 고를 수 있습니다.</source>
        <extracomment>%1 is the clicks with their particle: &quot;Ctrl+클릭 · Shift+클릭으로&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfilePicker</name>
    <message>
        <source>프로파일 폴더 선택…</source>
        <translation>Choose profile folder…</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일 (*.mobileprovision *.provisionprofile)</source>
        <translation>Provisioning profiles (*.mobileprovision *.provisionprofile)</translation>
    </message>
    <message>
        <source>모든 파일 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>프로파일이 든 폴더나 프로파일 파일(.mobileprovision)을 선택하세요. 폴더를 고르면 그 안의 프로파일을 모두 추가합니다.</source>
        <translation>Choose a folder with profiles or a profile file (.mobileprovision). Choosing a folder adds all profiles in it.</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>ProfileRegenerateController</name>
    <message>
        <source>예전 프로파일 지우기 (Apple)</source>
        <translation>Delete old profile (Apple)</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>Create new profile</translation>
    </message>
    <message>
        <source>내려받아 설치</source>
        <translation>Download and install</translation>
    </message>
    <message>
        <source>예전 파일 정리</source>
        <translation>Clean up old files</translation>
    </message>
    <message>
        <source>앱 빌드 폼 반영</source>
        <translation>Update App build form</translation>
    </message>
    <message>
        <source>프로파일 정보를 읽지 못했습니다: %1</source>
        <translation>Couldn&apos;t read the profile details: %1</translation>
    </message>
    <message>
        <source>이 프로파일의 번들 ID 를 찾지 못해 다시 만들 수 없습니다.</source>
        <translation>This profile&apos;s bundle ID wasn&apos;t found, so it can&apos;t be regenerated.</translation>
    </message>
    <message>
        <source>팀의 인증서 목록을 받지 못했습니다: %1</source>
        <translation>Couldn&apos;t get the team&apos;s certificate list: %1</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다. 이 프로파일의 인증서가 모두 만료됐고 팀에도 유효한 것이 없습니다. </source>
        <translation>No usable %1 certificate. All of this profile&apos;s certificates have expired and the team has no valid one. </translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서 새 인증서를 만든 뒤 다시 시도하세요.</source>
        <translation type="vanished">Create a new certificate in Xcode › Settings › Accounts › Manage Certificates, then try again.</translation>
    </message>
    <message>
        <source>인증서를 하나 이상 고르세요.</source>
        <translation>Choose at least one certificate.</translation>
    </message>
    <message>
        <source>기기를 하나 이상 고르세요.</source>
        <translation>Choose at least one device.</translation>
    </message>
    <message>
        <source>예전 프로파일을 지우지 못했습니다. 아무것도 바뀌지 않았습니다. %1</source>
        <translation>Couldn&apos;t delete the old profile. Nothing changed. %1</translation>
    </message>
    <message>
        <source>예전 프로파일은 지웠지만 새로 만들지 못했습니다. 「다시 시도」로 만들기부터 이어 갈 수 있습니다. %1</source>
        <translation>The old profile was deleted, but the new one couldn&apos;t be made. “Try again” continues from creating it. %1</translation>
    </message>
    <message>
        <source>Provisioning Profiles 폴더</source>
        <translation>Provisioning Profiles folder</translation>
    </message>
    <message>
        <source>건너뜀</source>
        <translation>Skipped</translation>
    </message>
    <message numerus="yes">
        <source>%n개 삭제</source>
        <translation>
            <numerusform>%n deleted</numerusform>
            <numerusform>%n deleted</numerusform>
        </translation>
    </message>
    <message>
        <source>새 프로파일로 바꿈</source>
        <translation>Switched to the new profile</translation>
    </message>
    <message>
        <source>쓰고 있지 않음</source>
        <translation>Not in use</translation>
    </message>
    <message>
        <source>%1 없음</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>Not %1</translation>
    </message>
    <message>
        <source>예전 파일이 남아 있습니다: %1</source>
        <translation>Old files remain: %1</translation>
    </message>
    <message>
        <source>%1 새 인증서를 만든 뒤 다시 시도하세요.</source>
        <extracomment>%1 is where certificates are made, with its particle: &quot;Xcode › 설정 › 계정 › 인증서 관리에서&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileRegenerateSheet</name>
    <message>
        <source>%1 / %2 선택</source>
        <translation>%1 / %2 selected</translation>
    </message>
    <message>
        <source>%1 · %2 · 만료 %3</source>
        <translation>%1 · %2 · expires %3</translation>
    </message>
    <message>
        <source>프로파일의 인증서 · 기기를 읽는 중…</source>
        <translation>Reading the profile&apos;s certificates · devices…</translation>
    </message>
    <message>
        <source>다시 만드는 중…</source>
        <translation>Regenerating…</translation>
    </message>
    <message>
        <source>다시 만들었습니다</source>
        <translation>Regenerated</translation>
    </message>
    <message>
        <source>프로파일 다시 만들기</source>
        <translation>Regenerate profile</translation>
    </message>
    <message>
        <source>프로파일 갱신</source>
        <translation>Renew profile</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>Certificates</translation>
    </message>
    <message>
        <source>%1 인증서만 보입니다</source>
        <translation>Only %1 certificates are shown</translation>
    </message>
    <message>
        <source>예전 프로파일의 인증서가 모두 만료됐습니다. 유효한 인증서를 골라 이어서 만드세요.</source>
        <translation>All certificates of the old profile have expired. Choose a valid certificate to continue.</translation>
    </message>
    <message>
        <source>넣을 기기</source>
        <translation>Devices to include</translation>
    </message>
    <message>
        <source>모두 선택</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요.</source>
        <translation>No devices registered for this platform. Register them in the Devices tab first.</translation>
    </message>
    <message>
        <source>+ 추가</source>
        <translation>+ Add</translation>
    </message>
    <message>
        <source>− 빼기</source>
        <translation>− Remove</translation>
    </message>
    <message>
        <source>기기 목록이 없는 종류입니다</source>
        <translation>This type has no device list</translation>
    </message>
    <message>
        <source>%1 프로파일은 기기를 넣지 않습니다. 같은 이름 · 번들 ID 로 새로 만들어 만료일을 늘립니다.</source>
        <translation>%1 profiles include no devices. A new one with the same name · bundle ID is made to extend the expiry.</translation>
    </message>
    <message>
        <source>바뀌는 점</source>
        <translation>What changes</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>만료</source>
        <translation>Expires</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>그대로</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>만료일은 1년 뒤와, 고른 인증서 중 가장 먼저 만료되는 날 가운데 이른 쪽입니다.</source>
        <translation>The expiry is the earlier of one year from now and the first expiry among the chosen certificates.</translation>
    </message>
    <message>
        <source>새로 바뀜</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Apple 에서 지금 프로파일을 지우고 같은 이름으로 새로 만듭니다. 되돌릴 수 없습니다. UUID 로 지정해 둔 빌드 설정은 새 프로파일로 다시 골라야 합니다.</source>
        <translation>Deletes the current profile at Apple and makes a new one with the same name. This can&apos;t be undone. Build settings that name it by UUID must choose the new profile again.</translation>
    </message>
    <message>
        <source>받은 뒤 예전 프로파일 파일 정리</source>
        <translation>Clean up old profile files after download</translation>
    </message>
    <message>
        <source>UUID 가 바뀌었습니다. 앱 빌드 폼이 예전 프로파일을 쓰고 있어 새 것으로 바꿔 두었습니다. Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.</source>
        <translation>The UUID changed. The App build form was using the old profile, so it was switched to the new one. Places in the Xcode project that name it by UUID must be changed by hand.</translation>
    </message>
    <message>
        <source>UUID 가 바뀌었습니다 (%1). Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.</source>
        <translation>The UUID changed (%1). Places in the Xcode project that name it by UUID must be changed by hand.</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>API 키 역할: Admin 필요</source>
        <translation>API key role: Admin needed</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>지우고 다시 만들기</source>
        <translation>Delete and regenerate</translation>
    </message>
    <message>
        <source>지우고 새로 만들기</source>
        <translation>Delete and create new</translation>
    </message>
    <message>
        <source>창을 닫지 마세요</source>
        <translation>Don&apos;t close the window</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>ProfileSection</name>
    <message>
        <source>프로파일 관리</source>
        <translation>Manage profiles</translation>
    </message>
    <message>
        <source>프로파일 다운로드</source>
        <translation>Download profiles</translation>
    </message>
</context>
<context>
    <name>ProfilesTabPage</name>
    <message>
        <source>개발자 포털의 프로파일 목록과 다운로드, 기기 관리가 여기에 들어옵니다.</source>
        <translation>The developer portal&apos;s profile list, downloads and device management go here.</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>ProjectDependency</name>
    <message>
        <source>카탈로그 항목 없음</source>
        <translation>No catalog entry</translation>
    </message>
    <message>
        <source>프레임워크</source>
        <translation>Framework</translation>
    </message>
    <message>
        <source>정적 라이브러리</source>
        <translation>Static library</translation>
    </message>
    <message>
        <source>로컬 aar/jar</source>
        <translation>Local aar/jar</translation>
    </message>
    <message>
        <source>Gradle 플러그인</source>
        <translation>Gradle plugin</translation>
    </message>
    <message>
        <source>내부 모듈</source>
        <translation>Internal module</translation>
    </message>
    <message>
        <source>전이 의존성</source>
        <translation>Transitive dependency</translation>
    </message>
    <message>
        <source>로컬 패키지</source>
        <translation>Local package</translation>
    </message>
    <message>
        <source>선언 위치를 찾지 못했습니다</source>
        <translation>Declaration not found</translation>
    </message>
    <message>
        <source>패키지 정보가 없습니다</source>
        <translation>No package details</translation>
    </message>
    <message>
        <source>브랜치 고정 패키지</source>
        <translation>Branch-pinned package</translation>
    </message>
    <message>
        <source>리비전 고정 패키지</source>
        <translation>Revision-pinned package</translation>
    </message>
    <message>
        <source>전이 의존성은 직접 참조하는 패키지에서 바꿉니다</source>
        <translation>Transitive dependencies change in the package that references them directly</translation>
    </message>
    <message>
        <source>전이 의존성은 직접 선언한 항목에서 바꿉니다</source>
        <translation>Transitive dependencies change in the item that declares them directly</translation>
    </message>
    <message>
        <source>업데이트를 지원하지 않는 종류입니다</source>
        <translation>This kind doesn&apos;t support updates</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 프로젝트 밖의 파일을 가리키는 링크입니다</source>
        <translation>%1 is a link to a file outside the project</translation>
    </message>
    <message>
        <source>프로젝트 폴더가 없습니다: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 프로젝트 폴더 밖에 있습니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectGitBar</name>
    <message>
        <source>프로젝트</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>Choose a project</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 브랜치를 표시합니다.</source>
        <translation>Choose a project to see its branch.</translation>
    </message>
    <message>
        <source>Git 정보를 읽는 중…</source>
        <translation>Reading Git details…</translation>
    </message>
    <message>
        <source>변경됨</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>커밋되지 않은 변경이 있으면 브랜치 전환이 실패할 수 있습니다</source>
        <translation>Switching branches may fail with uncommitted changes</translation>
    </message>
    <message>
        <source>Git 정보 새로고침</source>
        <translation>Refresh Git details</translation>
    </message>
    <message>
        <source>Git 저장소가 아닙니다.</source>
        <translation>Not a Git repository.</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 브랜치를 바꿀 수 없습니다</source>
        <translation>Can&apos;t switch branches while this project builds</translation>
    </message>
    <message>
        <source>브랜치를 바꾸면 프로젝트 설정을 다시 읽습니다</source>
        <translation>Switching branches rereads the project settings</translation>
    </message>
</context>
<context>
    <name>ProjectGuideCard</name>
    <message>
        <source>먼저 프로젝트를 선택하세요</source>
        <translation>Choose a project first</translation>
    </message>
    <message>
        <source>아직 Xcode 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 IPA 를 만들 수 있습니다.</source>
        <translation>No Xcode project is set yet. Follow the steps below to build an IPA.</translation>
    </message>
    <message>
        <source>아직 Android 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 APK 를 만들 수 있습니다.</source>
        <translation>No Android project is set yet. Follow the steps below to build an APK.</translation>
    </message>
    <message>
        <source>Xcode 프로젝트(.xcodeproj / .xcworkspace)를 선택합니다. 스킴·버전·서명 정보가 자동으로 채워집니다.</source>
        <translation>Choose the Xcode project (.xcodeproj / .xcworkspace). Scheme·version·signing details fill in automatically.</translation>
    </message>
    <message>
        <source>Configuration 과 Export 프로파일을 확인합니다.</source>
        <translation>Check the configuration and the export profile.</translation>
    </message>
    <message>
        <source>업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「IPA 생성」을 누릅니다.</source>
        <translation>Write at least one line of update changes, choose the output folder, then click “Build IPA”.</translation>
    </message>
    <message>
        <source>Android 프로젝트 폴더(settings.gradle / gradlew 가 있는 곳)를 선택합니다. 모듈·Flavor·버전이 자동으로 채워집니다.</source>
        <translation>Choose the Android project folder (the one with settings.gradle / gradlew). Module·flavor·version fill in automatically.</translation>
    </message>
    <message>
        <source>Build Type 과 JDK 를 확인합니다. JDK 는 프로젝트 설정에 맞춰 자동 선택됩니다.</source>
        <translation>Check the build type and JDK. The JDK is chosen automatically to fit the project settings.</translation>
    </message>
    <message>
        <source>업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「APK 생성」을 누릅니다.</source>
        <translation>Write at least one line of update changes, choose the output folder, then click “Build APK”.</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 선택…</source>
        <translation>Choose Xcode project…</translation>
    </message>
    <message>
        <source>프로젝트 폴더 선택…</source>
        <translation>Choose project folder…</translation>
    </message>
</context>
<context>
    <name>ProjectPathButton</name>
    <message>
        <source>찾아보기…</source>
        <translation>Browse…</translation>
    </message>
</context>
<context>
    <name>ProvisioningActivity</name>
    <message>
        <source>다운로드</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>파일 추가</source>
        <translation>Add file</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>다시 만들기</source>
        <translation>Regenerate</translation>
    </message>
    <message>
        <source>기기 등록</source>
        <translation>Register devices</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Devices</translation>
    </message>
</context>
<context>
    <name>ProvisioningHistoryView</name>
    <message>
        <source>%1 실패</source>
        <translation>%1 failed</translation>
    </message>
    <message>
        <source>내용 복사</source>
        <translation>Copy contents</translation>
    </message>
    <message>
        <source>이름, 번들 ID, UUID, UDID 검색</source>
        <translation>Search name, bundle ID, UUID, UDID</translation>
    </message>
    <message>
        <source>기록 지우기</source>
        <translation>Clear activity</translation>
    </message>
    <message>
        <source>오늘</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>어제</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.
프로파일을 받거나 만들고 지우면 여기에 남습니다.</source>
        <translation>No activity yet.
Downloading, creating and deleting profiles is recorded here.</translation>
    </message>
    <message>
        <source>조건에 맞는 기록이 없습니다.</source>
        <translation>No records match.</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>%1 남긴 작업 기록만 지웁니다. 프로파일 · 기기는 그대로입니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>Deletes only the activity records kept %1. Profiles · devices stay.</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Cannot open %1 for input</source>
        <translation>Cannot open %1 for input</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>전체 목록에서 이 라이브러리 보기</source>
        <translation>Show this library in the full list</translation>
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
        <translation>Couldn&apos;t create the QR code filter (CIQRCodeGenerator).</translation>
    </message>
    <message>
        <source>QR 코드 이미지를 만들지 못했습니다. 내용이 너무 길 수 있습니다.</source>
        <translation>Couldn&apos;t make the QR code image. The content may be too long.</translation>
    </message>
    <message>
        <source>QR 코드를 PNG 로 저장하지 못했습니다.</source>
        <translation>Couldn&apos;t save the QR code as PNG.</translation>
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
        <translation>Job queue</translation>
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
    <message>
        <source>실행 %1 · 대기 %2 작업이 멈춥니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스토어에 보내던 것은 일부만 보내집니다:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>다음에 적용할 때 남은 것만 보냅니다. 그래도 종료할까요?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스토어에 보내는 중입니다</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RS256</name>
    <message>
        <source>개인 키의 DER 구조가 올바르지 않습니다 (%1).</source>
        <translation>The private key&apos;s DER structure is invalid (%1).</translation>
    </message>
    <message>
        <source>개인 키를 불러오지 못했습니다: %1</source>
        <translation>Couldn&apos;t load the private key: %1</translation>
    </message>
    <message>
        <source>개인 키 PEM을 해석하지 못했습니다. 서비스 계정 JSON 키 파일의 private_key 값을 확인하세요.</source>
        <translation>Couldn&apos;t parse the private key PEM. Check the private_key value in the service account JSON key file.</translation>
    </message>
    <message>
        <source>RSA 키가 아닙니다. Google 서비스 계정 키는 rsaEncryption 키여야 합니다.</source>
        <translation>Not an RSA key. Google service account keys must be rsaEncryption keys.</translation>
    </message>
    <message>
        <source>이 키는 RS256 서명을 지원하지 않습니다.</source>
        <translation>This key doesn&apos;t support RS256 signing.</translation>
    </message>
    <message>
        <source>알 수 없는 Security 오류</source>
        <translation>Unknown Security error</translation>
    </message>
</context>
<context>
    <name>ReadmeEditorSheet</name>
    <message>
        <source>README.md 만들기</source>
        <translation>Create README.md</translation>
    </message>
    <message>
        <source>README.md 편집</source>
        <translation>Edit README.md</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>형식: `# 제목` · `## 업체` · `## Framework 정보` · `## 변경 내역` (한 줄에 `- 날짜 : 버전/내용`). 변경 내역은 날짜 기준 최신순으로 표시됩니다.</source>
        <translation>Format: `# Title` · `## Vendor` · `## Framework info` · `## Changes` (one `- date : version/text` a line). Changes are shown newest first by date.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>인식할 수 있는 섹션이 없습니다. `## 업체`, `## Framework 정보`, `## 변경 내역` 중 하나 이상이 필요합니다.</source>
        <translation>No recognizable section. At least one of `## Vendor`, `## Framework info`, `## Changes` is needed.</translation>
    </message>
    <message>
        <source>(제목 없음)</source>
        <translation>(no title)</translation>
    </message>
    <message>
        <source>업체</source>
        <translation>Vendor</translation>
    </message>
    <message>
        <source>Framework 정보</source>
        <translation>Framework info</translation>
    </message>
    <message>
        <source>변경 내역 (최신순)</source>
        <translation>Changes (newest first)</translation>
    </message>
</context>
<context>
    <name>ReleaseFormModel</name>
    <message>
        <source>배포 정보의 앱 이름이 비어 있습니다.</source>
        <translation>The app name in the release details is empty.</translation>
    </message>
    <message>
        <source>배포 정보의 앱 버전이 비어 있습니다.</source>
        <translation>The app version in the release details is empty.</translation>
    </message>
    <message>
        <source>배포 정보의 패키지 ID 가 비어 있습니다.</source>
        <translation>The package ID in the release details is empty.</translation>
    </message>
</context>
<context>
    <name>ReleaseMetaPanel</name>
    <message>
        <source>프로젝트(Gradle)에서 자동으로 채운 값입니다.</source>
        <translation>Filled in automatically from the project (Gradle).</translation>
    </message>
    <message>
        <source>프로젝트에서 자동으로 채운 값입니다.</source>
        <translation>Filled in automatically from the project.</translation>
    </message>
    <message>
        <source>앱 이름 · appName</source>
        <translation>App name · appName</translation>
    </message>
    <message>
        <source>앱 버전 · version</source>
        <translation>App version · version</translation>
    </message>
    <message>
        <source>패키지 ID · packageId</source>
        <translation>Package ID · packageId</translation>
    </message>
    <message>
        <source>빌드 번호 · buildNumber</source>
        <translation>Build number · buildNumber</translation>
    </message>
    <message>
        <source>배포 정보</source>
        <translation>Release details</translation>
    </message>
</context>
<context>
    <name>RemoteDevice</name>
    <message>
        <source>기타</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>ResignSheet</name>
    <message>
        <source>프로파일 골라 다시 서명</source>
        <translation>Re-sign with other profiles</translation>
    </message>
    <message>
        <source>다시 서명했습니다</source>
        <translation>Re-signed</translation>
    </message>
    <message>
        <source>다시 서명하는 중…</source>
        <translation>Re-signing…</translation>
    </message>
    <message>
        <source>고른 프로파일로 IPA 를 다시 만듭니다.</source>
        <translation>Makes the IPA again with the chosen profiles.</translation>
    </message>
    <message>
        <source>이 작업을 대기열에서 찾지 못했습니다. 창을 닫고 다시 여세요.</source>
        <translation>This job wasn&apos;t found in the queue. Close the window and open it again.</translation>
    </message>
    <message>
        <source>아카이브의 앱 · 확장을 읽는 중…</source>
        <translation>Reading the archive&apos;s app · extensions…</translation>
    </message>
    <message>
        <source>아카이브에서 앱을 찾지 못했습니다. 아카이브를 지웠거나 옮겼다면 다시 빌드하세요.</source>
        <translation>No app found in the archive. If you deleted or moved the archive, build again.</translation>
    </message>
    <message>
        <source>IPA 를 만들었습니다: </source>
        <translation>IPA built: </translation>
    </message>
    <message>
        <source>고른 프로파일은 기억해 두었습니다. 같은 번들 ID · 방식으로 다시 만들면 먼저 골라집니다.</source>
        <translation>The chosen profiles are remembered. They&apos;re chosen first when you rebuild with the same bundle ID · method.</translation>
    </message>
    <message>
        <source>다시 서명하지 못했습니다: </source>
        <translation>Couldn&apos;t re-sign: </translation>
    </message>
    <message>
        <source>아카이브는 그대로 두고 서명(Export)만 다시 합니다. 앱 · 확장마다 %1 프로파일을 고르세요.</source>
        <translation>Only the signing (export) is redone; the archive stays as it is. Choose a %1 profile for each app · extension.</translation>
    </message>
    <message>
        <source>이 번들 ID 에 맞는 %1 프로파일이 없습니다. 프로파일 탭에서 받거나 만든 뒤 다시 여세요.</source>
        <translation>No %1 profile fits this bundle ID. Download or create one in the Profiles tab, then open this again.</translation>
    </message>
    <message>
        <source>창을 닫아도 대기열에서 이어집니다</source>
        <translation>It goes on in the queue even if you close the window</translation>
    </message>
    <message>
        <source>다시 서명 취소</source>
        <translation>Cancel re-signing</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>Sign</translation>
    </message>
</context>
<context>
    <name>ResignSheetModel</name>
    <message>
        <source>메인 앱</source>
        <translation>Main app</translation>
    </message>
    <message>
        <source>확장</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>아카이브를 읽는 중입니다.</source>
        <translation>Reading the archive.</translation>
    </message>
    <message>
        <source>아카이브에서 앱을 찾지 못했습니다.</source>
        <translation>No app found in the archive.</translation>
    </message>
    <message>
        <source>프로파일을 고르지 않은 앱 · 확장이 있습니다.</source>
        <translation>Some app · extensions have no profile chosen.</translation>
    </message>
    <message>
        <source>이 작업은 지금 다시 서명할 수 없습니다. 실패하거나 취소된 iOS 작업만 다시 서명합니다.</source>
        <translation>This job can&apos;t be re-signed now. Only failed or canceled iOS jobs can be re-signed.</translation>
    </message>
    <message>
        <source>대기열이 다시 서명을 시작하지 못했습니다. 이 컴퓨터에서 iOS 빌드 도구를 쓸 수 없거나 이미 다시 서명하는 중입니다.</source>
        <translation>The queue couldn&apos;t start re-signing. iOS build tools aren&apos;t available on this computer, or it&apos;s already re-signing.</translation>
    </message>
</context>
<context>
    <name>ReviewDesk</name>
    <message>
        <source>쓰던 답변을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>읽은 리뷰 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewDetail</name>
    <message>
        <source>개발자 답변</source>
        <translation>Developer reply</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation>Edit reply</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation>Your draft reply is saved automatically.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation>Post reply</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation>New review</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation>No reply yet</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation>Post edited reply</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation>%1 / %2 characters</translation>
    </message>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation>Choose a review on the left.</translation>
    </message>
</context>
<context>
    <name>ReviewsSection</name>
    <message>
        <source>다시 읽기</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation>Reading reviews…</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation>Reviews %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation>New reviews %1</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation>Average rating</translation>
    </message>
    <message>
        <source>별점</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source>답변</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation>No reviews match.</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">Reviews with text: %1</translation>
    </message>
    <message numerus="yes">
        <source>글이 있는 리뷰 %n개 기준</source>
        <translation>
            <numerusform>Based on %n review with text</numerusform>
            <numerusform>Based on %n reviews with text</numerusform>
        </translation>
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
        <translation type="vanished">Send Feedback</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="vanished">Close</translation>
    </message>
    <message>
        <source>앱 빌드</source>
        <translation>App build</translation>
    </message>
    <message>
        <source>%1 · 빌드중</source>
        <translation>%1 · building</translation>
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
        <translation>Artifact check</translation>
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
        <translation>API keys</translation>
    </message>
    <message>
        <source>라이브러리</source>
        <translation>Libraries</translation>
    </message>
    <message>
        <source>IPA 정리</source>
        <translation>IPA cleanup</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>Manage API keys</translation>
    </message>
</context>
<context>
    <name>ServiceAccountPicker</name>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Google Cloud 콘솔에서 내려받은 서비스 계정 JSON 키를 선택하세요 (%1에 넣어 두며 원본 파일은 그대로 둡니다)</source>
        <translation>Choose the service account JSON key downloaded from the Google Cloud console (it&apos;s put into %1; the original file stays as it is)</translation>
    </message>
    <message>
        <source>등록된 키</source>
        <translation>Saved keys</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>원본 파일</source>
        <translation>Original file</translation>
    </message>
    <message>
        <source>%1에 있음</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>키 없음</source>
        <translation>No key</translation>
    </message>
    <message>
        <source>등록 필요</source>
        <translation>Needs adding</translation>
    </message>
    <message>
        <source>서비스 계정</source>
        <translation>Service account</translation>
    </message>
    <message>
        <source>JSON 파일에서 키 추가…</source>
        <translation>Add key from JSON file…</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 파일 고르기…</source>
        <translation>Choose service account JSON file…</translation>
    </message>
    <message>
        <source>키 보관함의 키 %1개 중에서 고르세요</source>
        <translation>Choose one of the %1 keys in the key vault</translation>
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
        <translation>Text size</translation>
    </message>
    <message>
        <source>앱 화면의 글자 크기입니다. 보기 메뉴의 단축키(%1 · %2 · %3)로도 바꿀 수 있습니다.</source>
        <translation>The size of text in the app. You can also change it with %1 · %2 · %3 in the View menu.</translation>
    </message>
    <message>
        <source> (기본)</source>
        <translation> (default)</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>Artifact check</translation>
    </message>
    <message>
        <source>Android 산출물 검사에서 이보다 낮으면 경고합니다. 2026-08-31 부터 새 앱 · 업데이트는 36 (Wear OS · TV · Automotive · XR 은 더 낮음). 해마다 8월 말에 올라갑니다.</source>
        <translation>The Android artifact check warns below this. From 2026-08-31, new apps · updates need 36 (lower for Wear OS · TV · Automotive · XR). It rises at the end of August every year.</translation>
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
        <translation>Write mail…</translation>
    </message>
    <message>
        <source>앱 업데이트</source>
        <translation>App updates</translation>
    </message>
    <message>
        <source>자동으로 업데이트 확인</source>
        <translation>Check for updates automatically</translation>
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
        <translation>Current version</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>Check for updates…</translation>
    </message>
    <message>
        <source>소식</source>
        <translation>News</translation>
    </message>
    <message>
        <source>소식 자동으로 받기</source>
        <translation>Fetch news automatically</translation>
    </message>
    <message>
        <source>앱을 열 때 사이트에서 소식 목록을 받아 옵니다. 끄면 「소식」 탭에서 새로고침할 때만 받습니다.</source>
        <translation>Fetches the news list from the site when the app opens. When off, news is fetched only when you refresh the “News” tab.</translation>
    </message>
    <message>
        <source>Google Play 최소 targetSdk: %1</source>
        <translation>Google Play minimum targetSdk: %1</translation>
    </message>
    <message>
        <source>설정을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftwareUpdater</name>
    <message>
        <source>업데이트 정보를 받지 못했습니다. %1</source>
        <translation>Couldn&apos;t fetch the update information. %1</translation>
    </message>
    <message>
        <source>업데이트 정보가 올바르지 않아 받지 않았습니다.</source>
        <translation>The update information isn&apos;t valid, so nothing was downloaded.</translation>
    </message>
    <message>
        <source>새 버전을 받지 못했습니다. %1</source>
        <translation>Couldn&apos;t download the new version. %1</translation>
    </message>
    <message>
        <source>새 버전의 서명이 맞지 않아 버렸습니다.</source>
        <translation>The new version&apos;s signature doesn&apos;t match, so it was discarded.</translation>
    </message>
    <message>
        <source>새 버전을 저장할 폴더를 만들지 못했습니다.</source>
        <translation>Couldn&apos;t create the folder for the new version.</translation>
    </message>
    <message>
        <source>새 버전을 저장하지 못했습니다.</source>
        <translation>Couldn&apos;t save the new version.</translation>
    </message>
    <message>
        <source>주소가 https 가 아닙니다.</source>
        <translation>The address isn&apos;t https.</translation>
    </message>
    <message>
        <source>받을 파일이 너무 큽니다.</source>
        <translation>The file to download is too large.</translation>
    </message>
    <message>
        <source>시간이 초과되었습니다.</source>
        <translation>Timed out.</translation>
    </message>
    <message>
        <source>업데이트 정보의 서명이 맞지 않아 받지 않았습니다.</source>
        <translation>The update information&apos;s signature doesn&apos;t match, so nothing was downloaded.</translation>
    </message>
</context>
<context>
    <name>StoreAddLanguageSheet</name>
    <message>
        <source>언어 추가</source>
        <translation>Add language</translation>
    </message>
    <message>
        <source>언어 이름 또는 코드로 찾기</source>
        <translation>Find by language name or code</translation>
    </message>
    <message>
        <source>더 추가할 수 있는 언어가 없습니다.</source>
        <translation>No more languages to add.</translation>
    </message>
    <message>
        <source>처음 문구</source>
        <translation>Starting text</translation>
    </message>
    <message>
        <source>빈 칸으로 시작</source>
        <translation>Start empty</translation>
    </message>
    <message>
        <source>%1 문구 복사</source>
        <translation>Copy %1 text</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>StoreAppPicker</name>
    <message>
        <source>어느 앱을 배포할까요?</source>
        <translation>Which app do you want to release?</translation>
    </message>
    <message>
        <source>이 API 키로 볼 수 있는 앱 %1개 중 하나를 고르세요. 위쪽 제목에서도 바꿀 수 있습니다.</source>
        <translation>Choose one of the %1 apps this API key can see. You can also switch it in the title above.</translation>
    </message>
</context>
<context>
    <name>StoreConnectAPI</name>
    <message>
        <source>%1 에서 적용하지 못했습니다.</source>
        <translation type="vanished">Couldn&apos;t apply at %1.</translation>
    </message>
    <message>
        <source>파일을 내려받지 못했습니다.</source>
        <translation>Couldn&apos;t download the file.</translation>
    </message>
    <message>
        <source>스크린샷 파일을 읽지 못했습니다: %1</source>
        <translation>Couldn&apos;t read the screenshot file: %1</translation>
    </message>
    <message>
        <source>스크린샷 파일이 너무 큽니다.</source>
        <translation>The screenshot file is too large.</translation>
    </message>
    <message>
        <source>업로드 조각의 위치가 파일과 맞지 않습니다.</source>
        <translation>The upload part&apos;s position doesn&apos;t match the file.</translation>
    </message>
    <message>
        <source>스크린샷 조각을 올리지 못했습니다.</source>
        <translation>Couldn&apos;t upload a screenshot part.</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>Review notes</translation>
    </message>
    <message>
        <source>스크린샷 세트를 만들지 못했습니다.</source>
        <translation>Couldn&apos;t create the screenshot set.</translation>
    </message>
    <message>
        <source>업로드 자리를 받지 못했습니다.</source>
        <translation>Couldn&apos;t get an upload slot.</translation>
    </message>
    <message>
        <source>심사 제출을 만들지 못했습니다.</source>
        <translation>Couldn&apos;t create the review submission.</translation>
    </message>
    <message>
        <source>새 버전을 만들지 못했습니다.</source>
        <translation>Couldn&apos;t create the new version.</translation>
    </message>
    <message>
        <source>%1 적용했고, %2 에서 멈췄습니다.</source>
        <translation type="vanished">Applied %1, stopped at %2.</translation>
    </message>
    <message>
        <source>%1 적용하지 못했습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 적용했고, %2 멈췄습니다.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreCustomerReview</name>
    <message>
        <source>최신순</source>
        <translation>Newest first</translation>
    </message>
    <message>
        <source>오래된순</source>
        <translation>Oldest first</translation>
    </message>
    <message>
        <source>별점 낮은순</source>
        <translation>Lowest rating</translation>
    </message>
    <message>
        <source>별점 높은순</source>
        <translation>Highest rating</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source>답변 안 함</source>
        <translation>Not replied</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>Replied</translation>
    </message>
</context>
<context>
    <name>StoreCustomerReviewDetail</name>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation type="vanished">Choose a review on the left.</translation>
    </message>
    <message>
        <source>개발자 답변</source>
        <translation type="vanished">Developer response</translation>
    </message>
    <message>
        <source>고치면 다시 Apple 검토를 거쳐 게시됩니다.</source>
        <translation>Edits go through Apple&apos;s review again before posting.</translation>
    </message>
    <message>
        <source>답변 삭제</source>
        <translation>Delete response</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation type="vanished">Edit response</translation>
    </message>
    <message>
        <source>이 답변은 Apple 검토 후 App Store 에 리뷰와 함께 표시됩니다.</source>
        <translation>This response shows with the review on the App Store after Apple&apos;s review.</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation type="vanished">Your draft response is saved automatically.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">Cancel</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation type="vanished">Post response</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation type="vanished">New review</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation type="vanished">No response yet</translation>
    </message>
    <message>
        <source>게시됨</source>
        <translation>Published</translation>
    </message>
    <message>
        <source>Apple 검토 중</source>
        <translation>In Apple review</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation type="vanished">Post edited response</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation type="vanished">%1 / %2 characters</translation>
    </message>
    <message>
        <source>이 답변을 지울까요?</source>
        <translation>Delete this response?</translation>
    </message>
    <message>
        <source>App Store 에서 이 리뷰의 답변이 사라집니다.</source>
        <translation>The response to this review disappears from the App Store.</translation>
    </message>
</context>
<context>
    <name>StoreEditing</name>
    <message>
        <source>%1 · %2: %3 / %4 자로 한도를 넘었습니다.</source>
        <translation>%1 · %2: %3 / %4 characters, over the limit.</translation>
    </message>
    <message>
        <source>%1 · %2: 담아 둔 파일이 없습니다. 지우고 다시 추가하세요.</source>
        <translation>%1 · %2: no file added. Remove it and add it again.</translation>
    </message>
</context>
<context>
    <name>StoreFieldEditor</name>
    <message>
        <source>잠김</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>App Store Connect 값 쓰기</source>
        <translation>Use App Store Connect value</translation>
    </message>
    <message>
        <source>내가 고친 값 유지</source>
        <translation type="vanished">Keep my value</translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation>In the %1 state, App Store Connect locks this field. Only the promotional text can be changed at any time.</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>초과</source>
        <translation>Too long</translation>
    </message>
    <message>
        <source>수정함</source>
        <translation>Edited</translation>
    </message>
    <message>
        <source>App Store Connect 에서도 바뀌었습니다: %1</source>
        <translation>It changed in App Store Connect too: %1</translation>
    </message>
    <message>
        <source>이름 · 부제와 겹침: %1</source>
        <translation>Overlaps the name · subtitle: %1</translation>
    </message>
</context>
<context>
    <name>StoreFitNotice</name>
    <message>
        <source>규격에 맞춰 담았습니다 — %1: %2</source>
        <translation>Fitted to the spec — %1: %2</translation>
    </message>
    <message>
        <source>%1장을 규격에 맞춰 담았습니다. 썸네일의 「맞춤」 표시에 내용이 있습니다.</source>
        <translation>Fitted %1 images to the spec. The thumbnails&apos; “Fitted” mark has the details.</translation>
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
        <translation>Imported from App Store Connect</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용</source>
        <translation>Apply to App Store Connect</translation>
    </message>
    <message>
        <source>빌드 %1 연결</source>
        <translation>Attach build %1</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>Submit for review</translation>
    </message>
    <message>
        <source>심사에 다시 제출</source>
        <translation>Resubmit for review</translation>
    </message>
    <message>
        <source>출시</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>거부 메시지</source>
        <translation>Rejection message</translation>
    </message>
    <message>
        <source>%1 만듦</source>
        <translation>Created %1</translation>
    </message>
    <message>
        <source>TestFlight 변경 적용</source>
        <translation>Apply TestFlight changes</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출</source>
        <translation>Submit for beta app review</translation>
    </message>
    <message>
        <source>TestFlight 빌드 만료</source>
        <translation>Expire TestFlight build</translation>
    </message>
    <message>
        <source>수출 규정 답변</source>
        <translation>Export compliance answers</translation>
    </message>
    <message>
        <source>TestFlight 그룹 만들기</source>
        <translation>Create TestFlight group</translation>
    </message>
    <message>
        <source>TestFlight 그룹 삭제</source>
        <translation>Delete TestFlight group</translation>
    </message>
    <message>
        <source>%1 · %2개 언어 · 스크린샷 %3장</source>
        <translation>%1 · languages: %2 · screenshots: %3</translation>
    </message>
    <message>
        <source>텍스트 %1개</source>
        <translation>Texts: %1</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>Review notes</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>Screenshots %1</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2</source>
        <translation>%1 · build %2</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>이전 버전의 문구 · 스크린샷을 이어받음</source>
        <translation>Carried over the previous version&apos;s text · screenshots</translation>
    </message>
    <message>
        <source>변경 %1개</source>
        <translation>Changes: %1</translation>
    </message>
</context>
<context>
    <name>StoreHomeSection</name>
    <message>
        <source>다음 할 일</source>
        <translation>Next steps</translation>
    </message>
    <message>
        <source>제출 전 점검</source>
        <translation>Pre-submission check</translation>
    </message>
    <message>
        <source>프로모션 텍스트</source>
        <translation>Promotional Text</translation>
    </message>
    <message>
        <source>언제든 바꿀 수 있음</source>
        <translation>Can be changed any time</translation>
    </message>
    <message>
        <source>모든 언어 한 번에 고치기</source>
        <translation>Edit all languages at once</translation>
    </message>
    <message>
        <source>활동</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>5분마다 확인</source>
        <translation>Checked every 5 minutes</translation>
    </message>
    <message>
        <source>%1/170</source>
        <translation>%1/170</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation>No records yet.</translation>
    </message>
</context>
<context>
    <name>StoreImageImport</name>
    <message>
        <source>가져온 이미지를 저장하지 못했습니다: %1</source>
        <translation>Couldn&apos;t save the imported image: %1</translation>
    </message>
    <message>
        <source>서버가 이미지를 내주지 않았습니다.</source>
        <translation>The server didn&apos;t return the image.</translation>
    </message>
    <message>
        <source>받은 내용이 이미지가 아닙니다.</source>
        <translation>What was received isn&apos;t an image.</translation>
    </message>
    <message>
        <source>가져올 이미지를 둘 작업 폴더를 만들지 못했습니다.</source>
        <translation>Couldn&apos;t create the work folder for imported images.</translation>
    </message>
</context>
<context>
    <name>StoreImageImportMenu</name>
    <message>
        <source>이 종류의 이미지가 있는 다른 언어가 없습니다</source>
        <translation>No other language has images of this kind</translation>
    </message>
    <message>
        <source>다른 언어에 있는 이미지를 이 언어에 그대로 담습니다. 크기가 다르면 맞춰서 담습니다.</source>
        <translation>Adds the images of another language to this language as they are. They are fitted if their size differs.</translation>
    </message>
    <message>
        <source>%1 · %2장</source>
        <translation>%1 · images: %2</translation>
    </message>
    <message>
        <source>%1 의 이미지 %2장을 %3 에 가져올까요?</source>
        <translation>Import %2 images from %1 into %3?</translation>
    </message>
    <message>
        <source>%1 에는 이미 %2장이 있습니다. 「바꾸기」는 지금 있는 것을 빼고 가져온 것으로 채우고, 「뒤에 붙이기」는 지금 있는 것 뒤에 담습니다. 보내기 전까지는 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>%1 already has %2 images. “Replace” removes the current ones and fills in the imported ones; “Append” adds them after the current ones. Until you send, “Revert this language” brings them back.</translation>
    </message>
    <message>
        <source>뒤에 붙이면 %1장을 넘어 「바꾸기」만 할 수 있습니다.</source>
        <translation>Appending would go over %1 images, so only “Replace” is possible.</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>뒤에 붙이기</source>
        <translation>Append</translation>
    </message>
</context>
<context>
    <name>StoreImageImportSuggestion</name>
    <message>
        <source>다른 언어에 이미 있는 이미지를 그대로 가져올 수 있습니다</source>
        <translation>You can import the images another language already has</translation>
    </message>
    <message>
        <source>%1 에서 %2장 가져오기</source>
        <translation>Import %2 images from %1</translation>
    </message>
</context>
<context>
    <name>StoreImageStaging</name>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation>Only PNG or JPEG can be uploaded.</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation>Only PNG or JPEG can be added: %1</translation>
    </message>
</context>
<context>
    <name>StoreImageTemplate</name>
    <message>
        <source>눌러서 파일 고르기 — %1에서 끌어다 놓아도 됩니다</source>
        <translation>Click to choose files — or drag them from %1</translation>
    </message>
</context>
<context>
    <name>StoreImportNoticeView</name>
    <message>
        <source>안내 닫기</source>
        <translation>Close guide</translation>
    </message>
</context>
<context>
    <name>StoreLanguageRow</name>
    <message>
        <source>원문</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>새 언어</source>
        <translation>New language</translation>
    </message>
    <message>
        <source>수정함 %1</source>
        <translation>Edited %1</translation>
    </message>
</context>
<context>
    <name>StoreLanguageSidebar</name>
    <message>
        <source>언어 추가…</source>
        <translation>Add language…</translation>
    </message>
    <message>
        <source>누르면 그 언어의 모든 필드</source>
        <translation>Click for all fields of that language</translation>
    </message>
    <message>
        <source>고칠 언어</source>
        <translation>Language to edit</translation>
    </message>
</context>
<context>
    <name>StoreListing</name>
    <message>
        <source>광고 추적 권한 요청</source>
        <translation>Ad tracking permission request</translation>
    </message>
    <message>
        <source>추적</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>추적 도메인</source>
        <translation>Tracking domains</translation>
    </message>
    <message>
        <source>수집 데이터</source>
        <translation>Collected data</translation>
    </message>
    <message>
        <source>필수 사유 API</source>
        <translation>Required reason APIs</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>App</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>설치 후 크기</source>
        <translation>Installed size</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>없음 (App Store Connect 에서 설정)</source>
        <translation>None (set in App Store Connect)</translation>
    </message>
    <message>
        <source>호환성</source>
        <translation>Compatibility</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>저작권</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>필요 기기 기능</source>
        <translation>Required device capabilities</translation>
    </message>
    <message>
        <source>예 (App Tracking Transparency 팝업)</source>
        <translation>Yes (App Tracking Transparency prompt)</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>No</translation>
    </message>
    <message>
        <source>PrivacyInfo.xcprivacy 없음</source>
        <translation>No PrivacyInfo.xcprivacy</translation>
    </message>
    <message>
        <source>예 (NSPrivacyTracking)</source>
        <translation>Yes (NSPrivacyTracking)</translation>
    </message>
    <message>
        <source>선언 없음</source>
        <translation>Not declared</translation>
    </message>
    <message>
        <source>%1종</source>
        <translation type="vanished">Kinds: %1</translation>
    </message>
    <message>
        <source> (사유 없음)</source>
        <translation type="vanished"> (no reason)</translation>
    </message>
    <message>
        <source>%1 ~ %2 (기기별)</source>
        <translation>%1–%2 (per device)</translation>
    </message>
    <message>
        <source>AAB %1 · 기기별 크기는 「구성 · 크기」에서 계산</source>
        <translation>AAB %1 · per-device size is computed in “Contents · size”</translation>
    </message>
    <message>
        <source>다운로드 크기</source>
        <translation>Download size</translation>
    </message>
    <message>
        <source>필요한 Android 버전</source>
        <translation>Required Android version</translation>
    </message>
    <message>
        <source>앱 권한</source>
        <translation>App permissions</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1</translation>
    </message>
    <message>
        <source>인앱 구매</source>
        <translation>In-app purchases</translation>
    </message>
    <message>
        <source>예 (BILLING 권한)</source>
        <translation>Yes (BILLING permission)</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>Advertising ID</translation>
    </message>
    <message>
        <source>사용 (AD_ID 권한)</source>
        <translation>Used (AD_ID permission)</translation>
    </message>
    <message>
        <source>필수 기기 기능 없음</source>
        <translation>No required device features</translation>
    </message>
    <message>
        <source>필수 기기 기능 %1</source>
        <translation>Required device features %1</translation>
    </message>
    <message>
        <source>지원 기기</source>
        <translation>Supported devices</translation>
    </message>
    <message>
        <source>스토어 이름</source>
        <translation>Store name</translation>
    </message>
    <message>
        <source>제공자</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>비즈니스</source>
        <translation>Business</translation>
    </message>
    <message>
        <source>개발자 도구</source>
        <translation>Developer Tools</translation>
    </message>
    <message>
        <source>교육</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>엔터테인먼트</source>
        <translation>Entertainment</translation>
    </message>
    <message>
        <source>금융</source>
        <translation>Finance</translation>
    </message>
    <message>
        <source>게임</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>그래픽 및 디자인</source>
        <translation>Graphics &amp; Design</translation>
    </message>
    <message>
        <source>건강 및 피트니스</source>
        <translation>Health &amp; Fitness</translation>
    </message>
    <message>
        <source>라이프스타일</source>
        <translation>Lifestyle</translation>
    </message>
    <message>
        <source>의료</source>
        <translation>Medical</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>News</translation>
    </message>
    <message>
        <source>사진 및 비디오</source>
        <translation>Photo &amp; Video</translation>
    </message>
    <message>
        <source>생산성</source>
        <translation>Productivity</translation>
    </message>
    <message>
        <source>참고</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>소셜 네트워킹</source>
        <translation>Social Networking</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>Sports</translation>
    </message>
    <message>
        <source>여행</source>
        <translation>Travel</translation>
    </message>
    <message>
        <source>유틸리티</source>
        <translation>Utilities</translation>
    </message>
    <message>
        <source>날씨</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source> %1 이상</source>
        <translation> %1 or later</translation>
    </message>
    <message>
        <source>%1개
</source>
        <translation type="vanished">Languages: %1
</translation>
    </message>
    <message>
        <source>%1 이상 (API %2)</source>
        <translation>%1 or later (API %2)</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1 or later</translation>
    </message>
    <message>
        <source>제출 준비 중</source>
        <translation>Prepare for Submission</translation>
    </message>
    <message>
        <source>심사 준비 완료</source>
        <translation>Ready for Review</translation>
    </message>
    <message>
        <source>심사 대기</source>
        <translation>Waiting for Review</translation>
    </message>
    <message>
        <source>심사 중</source>
        <translation>In Review</translation>
    </message>
    <message>
        <source>승인 · 출시 대기</source>
        <translation>Pending Developer Release</translation>
    </message>
    <message>
        <source>출시 처리 중</source>
        <translation>Processing for Distribution</translation>
    </message>
    <message>
        <source>판매 중</source>
        <translation>Ready for Distribution</translation>
    </message>
    <message>
        <source>거부됨</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>메타데이터 거부</source>
        <translation>Metadata Rejected</translation>
    </message>
    <message>
        <source>제출 취소함</source>
        <translation>Developer Rejected</translation>
    </message>
    <message>
        <source>판매 중지</source>
        <translation>Removed from Sale</translation>
    </message>
    <message>
        <source>부제</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>프로모션 텍스트</source>
        <translation>Promotional Text</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>키워드</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>이 버전의 새로운 기능</source>
        <translation>What&apos;s New in This Version</translation>
    </message>
    <message>
        <source>지원 URL</source>
        <translation>Support URL</translation>
    </message>
    <message>
        <source>마케팅 URL</source>
        <translation>Marketing URL</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>Processed</translation>
    </message>
    <message numerus="yes">
        <source>%n종</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (사유 없음)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개
%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreListingCard</name>
    <message>
        <source>버전 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>버전 —</source>
        <translation>Version —</translation>
    </message>
    <message>
        <source>사용자를 추적하는 데 사용되는 데이터</source>
        <translation>Data Used to Track You</translation>
    </message>
    <message>
        <source>사용자에게 연결된 데이터</source>
        <translation>Data Linked to You</translation>
    </message>
    <message>
        <source>사용자에게 연결되지 않은 데이터</source>
        <translation>Data Not Linked to You</translation>
    </message>
    <message>
        <source>제3자 광고</source>
        <translation>Third-Party Advertising</translation>
    </message>
    <message>
        <source>개발자의 광고 또는 마케팅</source>
        <translation>Developer&apos;s Advertising or Marketing</translation>
    </message>
    <message>
        <source>분석</source>
        <translation>Analytics</translation>
    </message>
    <message>
        <source>제품 개인화</source>
        <translation>Product Personalization</translation>
    </message>
    <message>
        <source>앱 기능</source>
        <translation>App Functionality</translation>
    </message>
    <message>
        <source>기타 목적</source>
        <translation>Other Purposes</translation>
    </message>
    <message>
        <source>Google Play 표시 정보</source>
        <translation>Google Play listing details</translation>
    </message>
    <message>
        <source>App Store 표시 정보</source>
        <translation>App Store listing details</translation>
    </message>
    <message>
        <source>APK · AAB 에서 읽은 값입니다. 스토어 등록정보(이름 · 설명 · 스크린샷) · 콘텐츠 등급 · 데이터 보안은 Play Console 에서 따로 입력합니다.</source>
        <translation>Values read from the APK · AAB. The store listing (name · descriptions · screenshots) · content rating · Data safety are entered separately in Play Console.</translation>
    </message>
    <message>
        <source>IPA 에서 읽은 값입니다. 스토어 이름 · 부제 · 설명 · 스크린샷 · 연령 등급 · 개인정보 라벨은 App Store Connect 에서 따로 입력합니다.</source>
        <translation>Values read from the IPA. The store name · subtitle · description · screenshots · age rating · privacy labels are entered separately in App Store Connect.</translation>
    </message>
</context>
<context>
    <name>StoreListingIcon</name>
    <message>
        <source>아이콘을 읽지 못했습니다</source>
        <translation>Couldn&apos;t read the icon</translation>
    </message>
</context>
<context>
    <name>StoreListingPrivacyCard</name>
    <message>
        <source>앱 개인정보 (프라이버시 매니페스트 기준)</source>
        <translation>App privacy (from the privacy manifest)</translation>
    </message>
    <message>
        <source>목적 선언 없음</source>
        <translation>No purposes declared</translation>
    </message>
    <message>
        <source>선언: %1</source>
        <translation>Declared: %1</translation>
    </message>
</context>
<context>
    <name>StoreMarkedText</name>
    <message>
        <source>(비어 있음)</source>
        <translation>(empty)</translation>
    </message>
</context>
<context>
    <name>StoreNewVersionSheet</name>
    <message>
        <source>새 버전 만들기</source>
        <translation>Create new version</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>이전 버전의 언어별 문구와 스크린샷을 그대로 이어받습니다.</source>
        <translation>Carries over the previous version&apos;s text and screenshots per language.</translation>
    </message>
    <message>
        <source>「새로운 기능」은 비어 있습니다. 만든 뒤 바로 채우는 화면으로 갑니다.</source>
        <translation>“What&apos;s New” starts empty. After creating, you go straight to the screen to fill it in.</translation>
    </message>
    <message>
        <source>빌드는 Xcode 에서 올린 뒤 연결합니다.</source>
        <translation>Attach the build after uploading it from Xcode.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>빌드는 Xcode 가 설치된 Mac 의 「IPA 생성」에서 App Store Connect 로 올린 뒤 연결합니다.</source>
        <translation>Attach the build after uploading it to App Store Connect with “Build IPA” on a Mac with Xcode.</translation>
    </message>
</context>
<context>
    <name>StorePlanComparisonRow</name>
    <message>
        <source>되돌리기</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation>Undo only this change</translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation>%1 → %2 characters</translation>
    </message>
    <message>
        <source>바뀐 곳 %1</source>
        <translation>Changes: %1</translation>
    </message>
    <message>
        <source>접기</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>이후</source>
        <translation>After</translation>
    </message>
</context>
<context>
    <name>StorePlanInfoList</name>
    <message>
        <source>되돌리기</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation>Undo only this change</translation>
    </message>
</context>
<context>
    <name>StorePlanPanel</name>
    <message>
        <source>적용할 변경</source>
        <translation>Changes to apply</translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 App Store Connect 와 같습니다.</source>
        <translation>Nothing changed. The current values match App Store Connect.</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>Review notes</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>Discard all</translation>
    </message>
    <message>
        <source>항목마다 「되돌리기」로 하나씩 뺄 수도 있습니다.</source>
        <translation>You can also drop them one by one with “Revert” on each item.</translation>
    </message>
    <message>
        <source>고친 필드와 스크린샷 변경만 보냅니다. 스크린샷은 지우기 → 올리기 → 순서 맞추기 순으로 반영합니다. 적용 내역은 홈의 활동에 남습니다.</source>
        <translation>Sends only the edited fields and screenshot changes. Screenshots go in the order delete → upload → reorder. What was applied is kept in Activity on Home.</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>New language %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation>Text %1</translation>
    </message>
    <message>
        <source>스크린샷 지움 %1</source>
        <translation>Screenshots deleted %1</translation>
    </message>
    <message>
        <source>스크린샷 올림 %1</source>
        <translation>Screenshots uploaded %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation>Reordered %1</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation>Languages: %1</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation>%1 · newly added</translation>
    </message>
    <message>
        <source>빈 언어로 만듭니다 — 문구는 나중에 채울 수 있습니다.</source>
        <translation>Created as an empty language — the text can be filled in later.</translation>
    </message>
    <message>
        <source>스크린샷 · %1</source>
        <translation>Screenshots · %1</translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>Upload %1</translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation>Reorder</translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation>%1 → %2 screenshots</translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation>Order after applying</translation>
    </message>
    <message>
        <source>(스크린샷 없음)</source>
        <translation>(no screenshots)</translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation>To delete</translation>
    </message>
</context>
<context>
    <name>StorePlanThumbView</name>
    <message>
        <source>새로</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>StoreProgressBar</name>
    <message>
        <source>제출 준비</source>
        <translation>Prepare</translation>
    </message>
    <message>
        <source>심사 대기</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>심사 중</source>
        <translation>In review</translation>
    </message>
    <message>
        <source>승인</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>판매 중</source>
        <translation>On sale</translation>
    </message>
</context>
<context>
    <name>StoreReleaseController</name>
    <message>
        <source>

메타데이터를 고치거나 제출하려면 App Manager 이상 역할의 키가 필요합니다.</source>
        <translation>

Editing or submitting metadata needs a key with the App Manager role or higher.</translation>
    </message>
    <message>
        <source>적용하는 중…</source>
        <translation>Applying…</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>New language %1</translation>
    </message>
    <message>
        <source>텍스트 %1개</source>
        <translation>Texts: %1</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>Review notes</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>Screenshots %1</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용</source>
        <translation>Apply to App Store Connect</translation>
    </message>
    <message>
        <source>App Store Connect 에 이 언어가 생기지 않았습니다: %1. 다시 읽은 뒤 확인하세요.</source>
        <translation>This language wasn&apos;t created in App Store Connect: %1. Reload and check.</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용했습니다.</source>
        <translation>Applied to App Store Connect.</translation>
    </message>
    <message>
        <source>빌드 연결하는 중…</source>
        <translation>Attaching the build…</translation>
    </message>
    <message>
        <source>빌드 %1 연결</source>
        <translation>Attach build %1</translation>
    </message>
    <message>
        <source>적용하지 않은 변경이 있습니다. 메타데이터를 먼저 적용하세요.</source>
        <translation>There are unapplied changes. Apply the metadata first.</translation>
    </message>
    <message>
        <source>제출하는 중…</source>
        <translation>Submitting…</translation>
    </message>
    <message>
        <source>심사에 다시 제출</source>
        <translation>Resubmit for review</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>Submit for review</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2</source>
        <translation>%1 · build %2</translation>
    </message>
    <message>
        <source>심사에 제출했습니다.</source>
        <translation>Submitted for review.</translation>
    </message>
    <message>
        <source>출시하는 중…</source>
        <translation>Releasing…</translation>
    </message>
    <message>
        <source>출시</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>새 버전 만드는 중…</source>
        <translation>Creating the new version…</translation>
    </message>
    <message>
        <source>%1 만듦</source>
        <translation>Created %1</translation>
    </message>
    <message>
        <source>이전 버전의 문구 · 스크린샷을 이어받음</source>
        <translation>Carried over the previous version&apos;s text · screenshots</translation>
    </message>
    <message>
        <source>거부 메시지</source>
        <translation>Rejection message</translation>
    </message>
    <message>
        <source>이력에 남겼습니다.</source>
        <translation>Saved in the history.</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>문구</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>Screenshots</translation>
    </message>
    <message>
        <source>심사 제출</source>
        <translation>Submit for review</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation>Reviews</translation>
    </message>
    <message>
        <source>App Store Connect 에서 가져옴</source>
        <translation>Imported from App Store Connect</translation>
    </message>
    <message>
        <source>%1 · %2개 언어 · 스크린샷 %3장</source>
        <translation>%1 · languages: %2 · screenshots: %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>거부 사유는 App Store Connect 의 심사 페이지에서 확인하세요.</source>
        <translation>See the rejection reason on the review page in App Store Connect.</translation>
    </message>
    <message>
        <source>이 키로는 리뷰를 볼 수 없습니다. Admin · App Manager · Customer Support 역할의 키가 필요합니다.</source>
        <translation>This key can&apos;t see reviews. It needs the Admin · App Manager · Customer Support role.</translation>
    </message>
    <message>
        <source>새 리뷰 %1개가 들어왔습니다 · %2</source>
        <translation>New reviews: %1 · %2</translation>
    </message>
    <message>
        <source>%1: 새 리뷰 %2개</source>
        <translation>%1: new reviews %2</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation>Posting the response…</translation>
    </message>
    <message>
        <source>답변을 보냈습니다. Apple 검토 후 App Store 에 표시됩니다.</source>
        <translation>Response sent. It shows on the App Store after Apple&apos;s review.</translation>
    </message>
    <message>
        <source>답변을 지우는 중…</source>
        <translation>Deleting the response…</translation>
    </message>
    <message>
        <source>답변을 지웠습니다.</source>
        <translation>Response deleted.</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation type="vanished">Only PNG or JPEG can be added: %1</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 스크린샷이 없습니다.</source>
        <translation>The dropped items contain no PNG or JPEG screenshots.</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation type="vanished">Only PNG or JPEG can be uploaded.</translation>
    </message>
    <message>
        <source>규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다.</source>
        <translation>Each size takes up to 10 screenshots. With %1 now, only %2 more can be added.</translation>
    </message>
    <message>
        <source>%1 스크린샷을 받는 중… %2 / %3</source>
        <translation>Downloading %1 screenshots… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 스크린샷은 App Store Connect 에서 아직 처리 중이라 가져올 수 없습니다. 처리가 끝난 뒤 다시 해 보세요.</source>
        <translation>%1&apos;s screenshots are still processing in App Store Connect and can&apos;t be imported. Try again when processing ends.</translation>
    </message>
    <message>
        <source>규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다 — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation>Each size takes up to 10 screenshots. With %1 now, only %2 more can be added — import with “Replace” or remove a few.</translation>
    </message>
    <message>
        <source>%1 스크린샷을 받는 중…</source>
        <translation>Downloading %1 screenshots…</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation>Couldn&apos;t download the screenshots. Check your internet connection and try again.</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. %3장은 App Store Connect 에서 아직 처리 중이라 뺐습니다 — 처리가 끝나면 다시 가져오세요.</source>
        <translation>Imported %2 screenshots from %1. %3 still processing in App Store Connect were left out — import them again when processing ends.</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「적용」을 누를 때 올립니다.</source>
        <translation>Imported %2 screenshots from %1. They are uploaded when you click “Apply”.</translation>
    </message>
    <message>
        <source>스크린샷 %1 · %2</source>
        <translation>Screenshots %1 · %2</translation>
    </message>
    <message>
        <source>%1 의 부제는 보내지 못했습니다. App Store Connect 에 이 언어의 앱 정보가 없어 부제를 쓸 곳이 없습니다. 부제는 초안에 남겨 두었습니다.</source>
        <translation>%1&apos;s subtitle wasn&apos;t sent. App Store Connect has no app info for this language, so there&apos;s nowhere to write the subtitle. It stays in the draft.</translation>
    </message>
    <message>
        <source>고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation>Couldn&apos;t save your changes to disk. Check the free space. They&apos;re saved again at your next edit.</translation>
    </message>
    <message>
        <source>스크린샷을 맞추는 중입니다. 끝나면 적용합니다…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하는 동안 뺀 언어 %1 App Store Connect 에서도 지웠습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용하는 동안 뺀 언어 %1 App Store Connect 에서 지우지 못해 남아 있습니다. App Store Connect 에서 지우세요.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Store Connect 에 일부 적용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용이 끝나기 전에 멈췄습니다. 보낸 것: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>StoreReleaseView</name>
    <message>
        <source>스크린샷 올리는 중 %1 / %2</source>
        <translation>Uploading screenshots %1 / %2</translation>
    </message>
    <message>
        <source>변경 %1개</source>
        <translation>Changes: %1</translation>
    </message>
    <message>
        <source>계속 고치기</source>
        <translation>Keep editing</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>Discard all</translation>
    </message>
    <message>
        <source>고친 것을 모두 취소할까요?</source>
        <translation>Discard all changes?</translation>
    </message>
    <message>
        <source>문구 · 심사 노트 · 스크린샷 · TestFlight 의 고친 내용이 App Store Connect 값으로 돌아갑니다.</source>
        <translation>Changes to text · review notes · screenshots · TestFlight go back to the App Store Connect values.</translation>
    </message>
    <message>
        <source>%1 %2 · 빌드 %3 · %4개 언어 · 스크린샷 %5장. 제출하면 심사가 끝날 때까지 문구를 고칠 수 없습니다.</source>
        <translation>%1 %2 · build %3 · languages: %4 · screenshots: %5. After submitting, the text can&apos;t be edited until the review ends.</translation>
    </message>
    <message>
        <source>해결됨으로 표시하고 재제출</source>
        <translation>Mark as resolved and resubmit</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>Submit for review</translation>
    </message>
    <message>
        <source>심사에 제출할까요?</source>
        <translation>Submit for review?</translation>
    </message>
    <message>
        <source>지금 출시할까요?</source>
        <translation>Release now?</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>Release now</translation>
    </message>
    <message>
        <source>이 키로 볼 수 있는 앱이 없습니다. 키의 팀과 역할을 확인하세요.</source>
        <translation>This key sees no apps. Check the key&apos;s team and role.</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>Add an App Store Connect API key</translation>
    </message>
    <message>
        <source>스토어 정보를 고치고 심사에 제출하려면 App Manager 이상 역할의 API 키가 필요합니다. 아래 메뉴의 「API 키」에서 키를 추가하세요.</source>
        <translation>Editing store details and submitting for review needs an API key with the App Manager role or higher. Add a key under “API keys” in the menu below.</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>Manage API keys</translation>
    </message>
    <message>
        <source>앱 고르기</source>
        <translation>Choose app</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>고친 내용을 모두 버리고 App Store Connect 값으로 되돌립니다</source>
        <translation>Discards all changes and goes back to the App Store Connect values</translation>
    </message>
    <message>
        <source>고친 내용을 모아 보고 적용합니다 (%1)</source>
        <translation>Review and apply your changes (%1)</translation>
    </message>
    <message>
        <source>변경 없음</source>
        <translation>No changes</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>API key</translation>
    </message>
    <message>
        <source>App Store Connect 에서 다시 읽기 (%1)</source>
        <translation>Reload from App Store Connect (%1)</translation>
    </message>
    <message>
        <source>앱: </source>
        <translation>App: </translation>
    </message>
    <message>
        <source>자동 확인 · </source>
        <translation>Auto check · </translation>
    </message>
    <message>
        <source>읽음 </source>
        <translation>Read at </translation>
    </message>
    <message>
        <source>적용할 변경 %1</source>
        <translation>Changes to apply %1</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>키 추가…</source>
        <translation>Add key…</translation>
    </message>
    <message>
        <source>%1 %2 바로 판매합니다. 되돌릴 수 없습니다.</source>
        <extracomment>%2 is the version with its particle: &quot;1.2 를&quot;.</extracomment>
        <translation>Puts %1 %2 on sale right away. This can&apos;t be undone.</translation>
    </message>
</context>
<context>
    <name>StoreReviewsSection</name>
    <message>
        <source>(제목 없음)</source>
        <translation>(no title)</translation>
    </message>
    <message>
        <source>별점 %1</source>
        <translation>Rating %1</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation>New review</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>Replied</translation>
    </message>
    <message>
        <source>검토 중</source>
        <translation>In review</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation type="vanished">Reload</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation type="vanished">Reading reviews…</translation>
    </message>
    <message>
        <source>아직 글이 있는 리뷰가 없습니다.</source>
        <translation>No reviews with text yet.</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation type="vanished">Average rating</translation>
    </message>
    <message>
        <source>별점</source>
        <translation type="vanished">Rating</translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="vanished">All</translation>
    </message>
    <message>
        <source>답변</source>
        <translation type="vanished">Response</translation>
    </message>
    <message>
        <source>국가</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation type="vanished">Sort</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>Mark all read</translation>
    </message>
    <message>
        <source>리뷰 다시 읽기</source>
        <translation>Reload reviews</translation>
    </message>
    <message>
        <source>제목 · 내용 · 닉네임 검색</source>
        <translation>Search title · text · nickname</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation type="vanished">No reviews match.</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">Reviews with text: %1</translation>
    </message>
    <message>
        <source>모든 국가 (%1)</source>
        <translation>All countries (%1)</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation type="vanished">Reviews %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation type="vanished">New reviews %1</translation>
    </message>
</context>
<context>
    <name>StoreRules</name>
    <message>
        <source>고칠 수 있는 버전이 없습니다</source>
        <translation>No version to edit</translation>
    </message>
    <message>
        <source>새 버전을 만들면 이전 버전의 문구와 스크린샷을 이어받습니다.</source>
        <translation>A new version carries over the previous version&apos;s text and screenshots.</translation>
    </message>
    <message>
        <source>새 버전 만들기</source>
        <translation>Create new version</translation>
    </message>
    <message>
        <source>다음 버전을 만들면 지금 문구와 스크린샷을 이어받습니다.</source>
        <translation>The next version carries over the current text and screenshots.</translation>
    </message>
    <message>
        <source>기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.</source>
        <translation>You can still edit the promotional text while waiting.</translation>
    </message>
    <message>
        <source>제출한 지 %1시간. 기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.</source>
        <translation>Submitted %1 hr ago. You can still edit the promotional text while waiting.</translation>
    </message>
    <message>
        <source>심사 중입니다</source>
        <translation>In review</translation>
    </message>
    <message>
        <source>심사를 기다리는 중입니다</source>
        <translation>Waiting for review</translation>
    </message>
    <message>
        <source>승인됐습니다. 출시만 남았습니다</source>
        <translation>Approved. Only the release is left</translation>
    </message>
    <message>
        <source>수동 출시로 설정돼 있습니다. 누르면 바로 판매를 시작합니다.</source>
        <translation>Set to manual release. Click to put it on sale right away.</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>Release now</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation>Apply changes (%1)</translation>
    </message>
    <message>
        <source>적용하면 App Store Connect 에 바로 반영됩니다.</source>
        <translation>Applying updates App Store Connect right away.</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation>View changes to apply</translation>
    </message>
    <message>
        <source>거부됐습니다</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>거부 사유는 App Store Connect 심사 페이지에서 확인하세요. 고친 뒤 다시 제출합니다.</source>
        <translation>See the rejection reason on the review page in App Store Connect. Fix it, then resubmit.</translation>
    </message>
    <message>
        <source>재제출로</source>
        <translation>To resubmission</translation>
    </message>
    <message>
        <source>「새로운 기능」을 채우세요</source>
        <translation>Fill in “What&apos;s New”</translation>
    </message>
    <message>
        <source>%1개 언어가 비어 있습니다: %2</source>
        <translation>%1 languages are empty: %2</translation>
    </message>
    <message>
        <source>새로운 기능 쓰기</source>
        <translation>Write “What&apos;s New”</translation>
    </message>
    <message>
        <source>심사에 제출할 수 있습니다</source>
        <translation>Ready to submit for review</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2 · %3개 언어</source>
        <translation>%1 · build %2 · languages: %3</translation>
    </message>
    <message>
        <source>제출 확인</source>
        <translation>Check submission</translation>
    </message>
    <message>
        <source>빌드를 연결하세요</source>
        <translation>Attach a build</translation>
    </message>
    <message>
        <source>처리가 끝난 빌드가 있습니다.</source>
        <translation>A processed build is available.</translation>
    </message>
    <message>
        <source>빌드 고르기</source>
        <translation>Choose build</translation>
    </message>
    <message>
        <source>빌드를 기다리는 중입니다</source>
        <translation>Waiting for a build</translation>
    </message>
    <message>
        <source>Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다.</source>
        <translation>Upload this version&apos;s build from Xcode; you&apos;ll be told as soon as processing ends.</translation>
    </message>
    <message>
        <source>%1 상태에서는 제출할 수 없습니다.</source>
        <translation>Can&apos;t submit in the %1 state.</translation>
    </message>
    <message>
        <source>적용하지 않은 변경이 있습니다. 먼저 적용하세요.</source>
        <translation>There are unapplied changes. Apply them first.</translation>
    </message>
    <message>
        <source>연결된 빌드가 없습니다. 위에서 빌드를 연결하세요.</source>
        <translation>No build attached. Attach one above.</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다: %1</source>
        <translation>Some languages have no screenshots: %1</translation>
    </message>
    <message>
        <source>%1 상태에서는 빌드를 바꿀 수 없습니다.</source>
        <translation>Can&apos;t change the build in the %1 state.</translation>
    </message>
    <message>
        <source>만료된 빌드입니다.</source>
        <translation>This build has expired.</translation>
    </message>
    <message>
        <source>아직 처리 중입니다.</source>
        <translation>Still processing.</translation>
    </message>
    <message>
        <source>숫자와 점으로 쓰세요 (예: 2.0.1).</source>
        <translation>Use digits and dots (e.g. 2.0.1).</translation>
    </message>
    <message>
        <source>%1 보다 높아야 합니다.</source>
        <translation>Must be higher than %1.</translation>
    </message>
    <message>
        <source>빌드 연결</source>
        <translation>Attach build</translation>
    </message>
    <message>
        <source>연결된 빌드 없음</source>
        <translation>No build attached</translation>
    </message>
    <message>
        <source>모든 언어에 설명</source>
        <translation>Description in every language</translation>
    </message>
    <message>
        <source>%1개 언어</source>
        <translation>Languages: %1</translation>
    </message>
    <message>
        <source>언어마다 스크린샷 1장 이상</source>
        <translation>At least 1 screenshot per language</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation>All languages</translation>
    </message>
    <message>
        <source>스크린샷 처리</source>
        <translation>Screenshot processing</translation>
    </message>
    <message>
        <source>실패 %1장</source>
        <translation>%1 failed</translation>
    </message>
    <message>
        <source>실패 없음</source>
        <translation>None failed</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>Review notes</translation>
    </message>
    <message>
        <source>비어 있음 (선택)</source>
        <translation>Empty (optional)</translation>
    </message>
    <message>
        <source>%1 자</source>
        <translation>%1 characters</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation>Apply changes</translation>
    </message>
    <message>
        <source>적용하지 않은 변경 %1개</source>
        <translation>Unapplied changes: %1</translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation>No pending changes</translation>
    </message>
    <message>
        <source>Mac 의 Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다.</source>
        <translation>Upload this version&apos;s build from Xcode on a Mac; you&apos;ll be told as soon as processing ends.</translation>
    </message>
    <message>
        <source>%1 판매 중입니다</source>
        <extracomment>%1 is the version with its particle: &quot;1.2 가&quot;.</extracomment>
        <translation>%1 is on sale</translation>
    </message>
    <message>
        <source>빌드 %1 아직 처리 중입니다.</source>
        <extracomment>%1 is the build number with its particle: &quot;45 가&quot;.</extracomment>
        <translation>Build %1 is still processing.</translation>
    </message>
    <message>
        <source>%1 버전(%2)이 끝나야 새 버전을 만들 수 있습니다.</source>
        <translation>The %1 version (%2) must finish before a new version can be made.</translation>
    </message>
</context>
<context>
    <name>StoreScreenshotsSection</name>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation>Remove added file</translation>
    </message>
    <message>
        <source>빼기 (적용할 때 App Store Connect 에서 지웁니다)</source>
        <translation>Remove (deleted from App Store Connect on apply)</translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없는 상태이거나 10장입니다)</source>
        <translation>Can&apos;t add more (not editable in this state, or already 10)</translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation>Drop here to add to %1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 에 담을 스크린샷을 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation>Choose screenshots to add to %1 · %2 (added in file name order)</translation>
    </message>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation type="vanished">PNG · JPEG images (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>%1 · %2 스크린샷 %3장을 모두 뺄까요?</source>
        <translation>Remove all %3 screenshots of %1 · %2?</translation>
    </message>
    <message>
        <source>「적용」을 누르기 전까지는 App Store Connect 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>They stay in App Store Connect until you click “Apply”, and “Revert this language” brings them back.</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>대상 OS</source>
        <translation>Target OS</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation>Revert this language</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷 변경만 App Store Connect 상태로 되돌립니다</source>
        <translation>Reverts only the screenshot changes of this language · size to the App Store Connect state</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷을 모두 뺍니다. 「적용」을 누를 때 App Store Connect 에서 지웁니다.</source>
        <translation>Removes all screenshots of this language · size. They are deleted from App Store Connect when you click “Apply”.</translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation>Add files…</translation>
    </message>
    <message>
        <source>격자</source>
        <translation type="vanished">Grid</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation type="vanished">Gallery</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation type="vanished">Thumbnail size</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation type="vanished">Drag to reorder</translation>
    </message>
    <message>
        <source>이 앱은 %1 버전만 있습니다. 다른 OS 는 App Store Connect 에서 플랫폼을 추가한 뒤 새 버전을 만드세요.</source>
        <translation>This app only has a %1 version. For other OSes, add the platform in App Store Connect, then create a new version.</translation>
    </message>
    <message>
        <source>고르면 그 OS 의 최신 버전으로 바뀝니다</source>
        <translation>Choosing one switches to that OS&apos;s latest version</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · 알파 없음 · 10장까지</source>
        <translation>%1 · no alpha · up to 10</translation>
    </message>
    <message>
        <source>%1 규격으로 담습니다 — 크기가 다르면 맞춰서 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation>Added at the %1 size — fitted if their size differs. You can also drag them from %2. Uploaded when you click “Apply”.</translation>
    </message>
    <message>
        <source>적용하지 않은 스크린샷 변경이 있습니다</source>
        <translation>Screenshot changes not applied</translation>
    </message>
    <message>
        <source>%1 상태에서는 스크린샷을 바꿀 수 없습니다.</source>
        <translation>Screenshots can&apos;t be changed in the %1 state.</translation>
    </message>
    <message>
        <source>이 언어의 스크린샷 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 App Store Connect 에 반영됩니다.</source>
        <translation>This language&apos;s screenshot changes aren&apos;t sent yet. Click “Apply” at the top right to put them in App Store Connect along with the text.</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>Screenshots %1</translation>
    </message>
    <message>
        <source>이 언어 · 규격에는 스크린샷이 없습니다. 제출하려면 필요한 규격마다 1장 이상 있어야 합니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation>No screenshots for this language · size. Submitting needs at least 1 for each required size. Click the frame or drag files · folders from %1 to add them — they are fitted if their size differs.</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation>Click to enlarge · drag to reorder</translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation>Enlarge</translation>
    </message>
</context>
<context>
    <name>StoreShotCaption</name>
    <message>
        <source>맞춤</source>
        <translation>Fitted</translation>
    </message>
    <message>
        <source>적용 완료</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>Processing failed</translation>
    </message>
    <message>
        <source>추가 예정</source>
        <translation>To be added</translation>
    </message>
    <message>
        <source>다시 올림</source>
        <translation>Re-uploaded</translation>
    </message>
</context>
<context>
    <name>StoreShotCompareWindow</name>
    <message>
        <source>언어별 스크린샷</source>
        <translation>Screenshots by language</translation>
    </message>
    <message>
        <source>이 언어 편집하기</source>
        <translation>Edit this language</translation>
    </message>
    <message>
        <source>닫기 (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>%1 / %2 · 모든 언어의 같은 순서</source>
        <translation>%1 / %2 · the same position in every language</translation>
    </message>
    <message>
        <source>순서 바꾸기 · 누르거나 Esc 로 격자로 돌아가기</source>
        <translation>Reorder · click or press Esc to go back to the grid</translation>
    </message>
    <message>
        <source>순서 바꾸기 · 한 장을 누르면 크게 · Esc 닫기</source>
        <translation>Reorder · click one to enlarge · Esc closes</translation>
    </message>
    <message>
        <source>이 순서에 스크린샷 없음</source>
        <translation>No screenshot at this position</translation>
    </message>
</context>
<context>
    <name>StoreShotControls</name>
    <message>
        <source>전체 삭제</source>
        <translation>Delete all</translation>
    </message>
</context>
<context>
    <name>StoreShotDropArea</name>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation>PNG · JPEG images (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>StoreShotGallery</name>
    <message>
        <source>전체 화면</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>전체 화면에서 언어별로 보기</source>
        <translation>View by language in full screen</translation>
    </message>
    <message>
        <source>다른 언어의 같은 순서</source>
        <translation>The same position in other languages</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation>Click to enlarge · drag to reorder</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>추가 예정 (적용할 때 올림)</source>
        <translation>To be added (uploaded on apply)</translation>
    </message>
    <message>
        <source>적용 완료</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>Processing failed</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>맞춤</source>
        <translation>Fitted</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>StoreShotListBar</name>
    <message>
        <source>격자</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation>Thumbnail size</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation>Drag to reorder</translation>
    </message>
</context>
<context>
    <name>StoreShotRemoveButton</name>
    <message>
        <source>빼기</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>StoreSubmitSection</name>
    <message>
        <source>빌드</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>Review notes</translation>
    </message>
    <message>
        <source>%1 / 4000</source>
        <translation>%1 / 4000</translation>
    </message>
    <message>
        <source>노트를 고치면 머리글의 「적용할 변경」에 함께 모입니다.</source>
        <translation>Edited notes are gathered in “Changes to apply” in the header too.</translation>
    </message>
    <message>
        <source>제출</source>
        <translation>Submission</translation>
    </message>
    <message>
        <source>거부된 제출이 있습니다. 제출하면 그 항목을 「해결됨」으로 표시하고 같은 제출로 다시 냅니다.</source>
        <translation>There&apos;s a rejected submission. Submitting marks its items “Resolved” and sends the same submission again.</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>Submit for review</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>Release now</translation>
    </message>
    <message>
        <source>거부 메시지 기록</source>
        <translation>Record rejection message</translation>
    </message>
    <message>
        <source>거부 사유는 API 로 받을 수 없습니다. App Store Connect 에서 복사해 붙여 넣으면 활동에 남깁니다.</source>
        <translation>The rejection reason can&apos;t be fetched through the API. Copy it from App Store Connect and paste it here to keep it in Activity.</translation>
    </message>
    <message>
        <source>활동에 남기기</source>
        <translation>Keep in Activity</translation>
    </message>
    <message>
        <source>App Store Connect 열기</source>
        <translation>Open App Store Connect</translation>
    </message>
    <message>
        <source>이 플랫폼에 올린 빌드가 없습니다.</source>
        <translation>No builds uploaded for this platform.</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Attached</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source> 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation type="vanished"> — App Store Connect locks this field in this state. Only the promotional text can be changed at any time.</translation>
    </message>
    <message>
        <source>연락처: </source>
        <translation>Contact: </translation>
    </message>
    <message>
        <source>해결됨으로 표시하고 재제출</source>
        <translation>Mark as resolved and resubmit</translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <extracomment>%1 is the version&apos;s state: &quot;심사 대기&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreSync</name>
    <message>
        <source>%1 · %2: 스크린샷은 10장까지입니다 (지금 %3장).</source>
        <translation>%1 · %2: up to 10 screenshots (now %3).</translation>
    </message>
    <message>
        <source>%1 · %2: App Store Connect 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.</source>
        <translation>%1 · %2: it changed in App Store Connect too. Choose which to use.</translation>
    </message>
    <message>
        <source>심사 노트: %1 / %2 자로 한도를 넘었습니다.</source>
        <translation>Review notes: %1 / %2 characters, over the limit.</translation>
    </message>
</context>
<context>
    <name>StoreTestFlightSection</name>
    <message>
        <source>TestFlight 읽는 중…</source>
        <translation>Reading TestFlight…</translation>
    </message>
    <message>
        <source>새 피드백 %1</source>
        <translation>New feedback %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>Installs</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>Crashes</translation>
    </message>
    <message>
        <source>피드백</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>초대</source>
        <translation>Invites</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>처리</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>Internal testing</translation>
    </message>
    <message>
        <source>베타 심사</source>
        <translation>Beta review</translation>
    </message>
    <message>
        <source>외부 테스트</source>
        <translation>External testing</translation>
    </message>
    <message>
        <source>그룹 %1</source>
        <translation>Groups %1</translation>
    </message>
    <message>
        <source>배포한 그룹 없음</source>
        <translation>Not distributed to any group</translation>
    </message>
    <message>
        <source>만료 D-%1</source>
        <translation>Expires in %1 days</translation>
    </message>
    <message>
        <source>적용하지 않은 변경</source>
        <translation>Changes not applied</translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation>Reload TestFlight</translation>
    </message>
    <message>
        <source>내부</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>외부</source>
        <translation>External</translation>
    </message>
    <message>
        <source>작년</source>
        <translation>Last year</translation>
    </message>
    <message>
        <source>내년</source>
        <translation>Next year</translation>
    </message>
    <message numerus="yes">
        <source>%n년 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n년 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>지난달</source>
        <translation>Last month</translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation>Next month</translation>
    </message>
    <message numerus="yes">
        <source>%n개월 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개월 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>지난주</source>
        <translation>Last week</translation>
    </message>
    <message>
        <source>다음 주</source>
        <translation>Next week</translation>
    </message>
    <message numerus="yes">
        <source>%n주 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n주 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>어제</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>내일</source>
        <translation>Tomorrow</translation>
    </message>
    <message>
        <source>그저께</source>
        <translation>2 days ago</translation>
    </message>
    <message>
        <source>모레</source>
        <translation>In 2 days</translation>
    </message>
    <message numerus="yes">
        <source>%n일 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n일 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n시간 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n시간 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n분 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n분 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n초 전</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n초 후</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>지금</source>
        <translation>Now</translation>
    </message>
</context>
<context>
    <name>StoreTextParts</name>
    <message>
        <source>내가 고친 값 유지</source>
        <translation>Keep my value</translation>
    </message>
</context>
<context>
    <name>StoreTextSection</name>
    <message>
        <source>언어별</source>
        <translation>By language</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation>By field</translation>
    </message>
    <message>
        <source>이 버전 상태에서는 언어를 추가할 수 없습니다. 새 버전을 만든 뒤 추가하세요.</source>
        <translation>Languages can&apos;t be added in this version&apos;s state. Create a new version, then add them.</translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 문구를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation>In the %1 state, App Store Connect locks the text. Only the promotional text can be changed at any time.</translation>
    </message>
    <message>
        <source>고른 언어를 채운 뒤 「적용」 하면 App Store Connect 에 그 언어가 생깁니다. 언어별 앱 이름은 지금 앱 이름(%1)으로 만들고, App Store Connect 에서 바꿀 수 있습니다. 「이 버전의 새로운 기능」은 복사하지 않습니다.</source>
        <translation>Fill in the chosen language and “Apply” to create it in App Store Connect. The language&apos;s app name starts as the current app name (%1) and can be changed in App Store Connect. “What&apos;s New in This Version” isn&apos;t copied.</translation>
    </message>
    <message>
        <source>추가를 취소합니다 (아직 App Store Connect 에 적용하지 않은 언어)</source>
        <translation>Cancels the addition (a language not yet applied to App Store Connect)</translation>
    </message>
</context>
<context>
    <name>StoreUpload</name>
    <message>
        <source>이 버전의 Dovenrik 에는 altool 업로드가 없어 App Store 에 올릴 수 없습니다</source>
        <translation>This version of Dovenrik has no altool upload, so it can&apos;t upload to the App Store</translation>
    </message>
    <message>
        <source>⏹ App Store 업로드를 취소했습니다.</source>
        <translation>⏹ App Store upload canceled.</translation>
    </message>
    <message>
        <source>알 수 없는 오류</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>❌ App Store 업로드 실패: %1</source>
        <translation>❌ App Store upload failed: %1</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 건너뜀: %1</source>
        <translation>⚠️ Play upload skipped: %1</translation>
    </message>
</context>
<context>
    <name>StoreVersionMenu</name>
    <message>
        <source>버전 고르기</source>
        <translation>Choose version</translation>
    </message>
</context>
<context>
    <name>SwiftUpdateTexts</name>
    <message>
        <source>pbxproj 정규식 오류</source>
        <translation>pbxproj regular expression error</translation>
    </message>
    <message>
        <source>pbxproj 객체 </source>
        <translation>pbxproj object </translation>
    </message>
    <message>
        <source>minimumVersion %1 → %2 (major 변경)</source>
        <translation>minimumVersion %1 → %2 (major change)</translation>
    </message>
    <message>
        <source>upToNextMajorVersion ≥ %1 범위 안이라 변경 없음</source>
        <translation>Within the upToNextMajorVersion ≥ %1 range; no change</translation>
    </message>
    <message>
        <source>upToNextMinorVersion ≥ %1 범위 안이라 변경 없음</source>
        <translation>Within the upToNextMinorVersion ≥ %1 range; no change</translation>
    </message>
    <message>
        <source>minimumVersion %1 → %2 (minor 변경)</source>
        <translation>minimumVersion %1 → %2 (minor change)</translation>
    </message>
    <message>
        <source>versionRange %1 범위 안이라 변경 없음</source>
        <translation>Within the versionRange %1; no change</translation>
    </message>
    <message>
        <source>exactVersion 이미 %1</source>
        <translation>exactVersion already %1</translation>
    </message>
    <message>
        <source>브랜치 고정 패키지</source>
        <translation>Branch-pinned package</translation>
    </message>
    <message>
        <source>리비전 고정 패키지</source>
        <translation>Revision-pinned package</translation>
    </message>
    <message>
        <source>알 수 없는 requirement kind: %1</source>
        <translation>Unknown requirement kind: %1</translation>
    </message>
    <message>
        <source>Package.resolved 핀 </source>
        <translation>Package.resolved pin </translation>
    </message>
    <message>
        <source>resolvePackageDependencies 시간 초과 (%1초)</source>
        <translation>resolvePackageDependencies timed out (%1 s)</translation>
    </message>
    <message>
        <source>xcodebuild resolvePackageDependencies 실패 (exit %1)</source>
        <translation>xcodebuild resolvePackageDependencies failed (exit %1)</translation>
    </message>
    <message>
        <source>패키지 정보가 없습니다</source>
        <translation>No package details</translation>
    </message>
    <message>
        <source>pbxproj: 패키지 참조를 찾지 못해 건너뜀</source>
        <translation>pbxproj: package reference not found; skipped</translation>
    </message>
    <message>
        <source> — 아무 파일도 고치지 않았습니다</source>
        <translation> — no files changed</translation>
    </message>
    <message>
        <source> — 이미 고친 파일: </source>
        <translation> — files already changed: </translation>
    </message>
    <message>
        <source>Package.resolved 읽기 실패: </source>
        <translation>Reading Package.resolved failed: </translation>
    </message>
    <message>
        <source>Package.resolved: 바뀐 값 없음 · </source>
        <translation>Package.resolved: no values changed · </translation>
    </message>
    <message>
        <source>resolve 건너뜀: 프로젝트 경로 또는 스킴이 비어 있습니다</source>
        <translation>Resolve skipped: the project path or scheme is empty</translation>
    </message>
    <message>
        <source>xcodebuild -resolvePackageDependencies -scheme %1 실행</source>
        <translation>Running xcodebuild -resolvePackageDependencies -scheme %1</translation>
    </message>
    <message>
        <source>resolve 완료</source>
        <translation>Resolve done</translation>
    </message>
    <message>
        <source>resolve 후 Package.resolved 버전이 %1 입니다 (목표 %2) — 다른 패키지나 프로젝트의 요구 범위를 확인하세요 · %3</source>
        <translation>After resolve, Package.resolved has version %1 (target %2) — check the ranges other packages or the project require · %3</translation>
    </message>
    <message>
        <source>resolve 실패 — 위 두 파일의 수정 내용을 확인하세요</source>
        <translation>Resolve failed — check the changes to the two files above</translation>
    </message>
    <message>
        <source>Package.resolved: 새 버전의 revision 을 몰라 고치지 않았습니다 (resolve 가 맞춥니다) · </source>
        <translation>Package.resolved: the new version&apos;s revision is unknown, so it wasn&apos;t changed (resolve sets it) · </translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>시스템 오류 (errno %1)</source>
        <translation>System error (errno %1)</translation>
    </message>
</context>
<context>
    <name>TFBuildDetail</name>
    <message>
        <source>왼쪽에서 빌드를 고르세요.</source>
        <translation>Choose a build on the left.</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>Uploaded %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>Expires %1</translation>
    </message>
    <message>
        <source>빌드 처리가 끝나면 낼 수 있습니다.</source>
        <translation>Can be submitted once the build finishes processing.</translation>
    </message>
    <message>
        <source>처리에 실패한 빌드는 낼 수 없습니다.</source>
        <translation>A build that failed processing can&apos;t be submitted.</translation>
    </message>
    <message>
        <source>만료된 빌드입니다.</source>
        <translation>This build has expired.</translation>
    </message>
    <message>
        <source>수출 규정에 먼저 답해야 합니다.</source>
        <translation>Answer export compliance first.</translation>
    </message>
    <message>
        <source>외부 그룹에 배포하려면 베타 앱 심사를 통과해야 합니다.</source>
        <translation>Distributing to external groups needs Beta App Review approval.</translation>
    </message>
    <message>
        <source>내부 테스터는 심사 없이 바로 씁니다. 외부 그룹에 추가하면 심사에 낼 수 있습니다.</source>
        <translation>Internal testers use it right away without review. Add it to an external group to submit it for review.</translation>
    </message>
    <message>
        <source>제출함 · %1. 심사를 기다리는 중입니다.</source>
        <translation>Submitted · %1. Waiting for review.</translation>
    </message>
    <message>
        <source>Apple 이 심사하고 있습니다.</source>
        <translation>Apple is reviewing it.</translation>
    </message>
    <message>
        <source>거절되었습니다. App Store Connect 에서 사유를 확인하고 고친 뒤 다시 제출하세요.</source>
        <translation>Rejected. See the reason in App Store Connect, fix it and submit again.</translation>
    </message>
    <message>
        <source>통과했습니다. 외부 그룹의 테스터가 설치할 수 있습니다.</source>
        <translation>Approved. Testers in external groups can install it.</translation>
    </message>
    <message>
        <source>빌드 만료시키기</source>
        <translation>Expire build</translation>
    </message>
    <message>
        <source>수출 규정 답이 없어 테스터에게 배포되지 않습니다. 앱이 HTTPS 처럼 OS 가 제공하는 암호화만 쓴다면 「암호화 안 씀」으로 답하면 됩니다.</source>
        <translation>With no export compliance answer, it isn&apos;t distributed to testers. If the app only uses encryption the OS provides, like HTTPS, answer “No encryption”.</translation>
    </message>
    <message>
        <source>암호화 안 씀으로 답하기</source>
        <translation>Answer no encryption</translation>
    </message>
    <message>
        <source>배포한 그룹</source>
        <translation>Distributed to groups</translation>
    </message>
    <message>
        <source>그룹에 추가</source>
        <translation>Add to group</translation>
    </message>
    <message>
        <source>내부</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>외부</source>
        <translation>External</translation>
    </message>
    <message>
        <source>아직 어느 그룹에도 배포하지 않았습니다.</source>
        <translation>Not distributed to any group yet.</translation>
    </message>
    <message>
        <source>이 그룹에서 빌드 빼기</source>
        <translation>Remove the build from this group</translation>
    </message>
    <message>
        <source>%1 에서 빼기</source>
        <translation>Remove from %1</translation>
    </message>
    <message>
        <source>베타 앱 심사</source>
        <translation>Beta App Review</translation>
    </message>
    <message>
        <source>심사 정보…</source>
        <translation>Review information…</translation>
    </message>
    <message>
        <source>베타 심사에 제출</source>
        <translation>Submit for beta review</translation>
    </message>
    <message>
        <source>테스터가 더 이상 이 빌드를 설치하거나 열 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation>Testers can no longer install or open this build. This can&apos;t be undone.</translation>
    </message>
    <message>
        <source>암호화를 쓰지 않는다고 답할까요?</source>
        <translation>Answer that it uses no encryption?</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출할까요?</source>
        <translation>Submit for Beta App Review?</translation>
    </message>
    <message>
        <source>%1 만료시킬까요?</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>Expire %1?</translation>
    </message>
    <message>
        <source>%1 면제되지 않는 암호화를 쓰지 않는다고 App Store Connect 에 바로 답합니다. 답하면 테스터에게 배포할 수 있습니다.</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 는&quot;.</extracomment>
        <translation>Answers App Store Connect right away that %1 uses no non-exempt encryption. Once answered, it can be distributed to testers.</translation>
    </message>
    <message>
        <source>%1 외부 테스트용 베타 앱 심사에 냅니다. 심사 정보(연락처 · 데모 계정 · 노트)가 함께 쓰입니다.</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>Submits %1 to Beta App Review for external testing. The review information (contact · demo account · notes) goes with it.</translation>
    </message>
</context>
<context>
    <name>TFBuildList</name>
    <message>
        <source>만료 숨기기</source>
        <translation>Hide expired</translation>
    </message>
    <message>
        <source>빌드 %1</source>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>버전 모름</source>
        <translation>Version unknown</translation>
    </message>
</context>
<context>
    <name>TFBuildsPage</name>
    <message>
        <source>아직 올린 빌드가 없습니다.</source>
        <translation>No builds uploaded yet.</translation>
    </message>
    <message>
        <source>Xcode 나 「빌드 › 내보내기」에서 App Store Connect 로 올리면 여기 나타납니다.</source>
        <translation>Builds uploaded to App Store Connect from Xcode or “Build › Export” show up here.</translation>
    </message>
    <message>
        <source>Xcode 가 설치된 Mac 에서 「IPA 생성」의 「Export 후 App Store Connect 업로드」를 켜고 빌드하면 여기 나타납니다.</source>
        <translation>Builds show up here when you build on a Mac with Xcode with “Upload to App Store Connect after export” on in “Build IPA”.</translation>
    </message>
</context>
<context>
    <name>TFExternalTesterFields</name>
    <message>
        <source>이메일</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>성</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>CSV 가져오기…</source>
        <translation>Import CSV…</translation>
    </message>
    <message>
        <source>한 줄에 한 명: 이메일, 이름, 성</source>
        <translation>One a line: email, first name, last name</translation>
    </message>
    <message>
        <source>초대할 테스터로 담기</source>
        <translation>Add as testers to invite</translation>
    </message>
    <message>
        <source>적용할 때 초대 메일이 갑니다.</source>
        <translation>Invitations are sent on apply.</translation>
    </message>
    <message>
        <source>CSV · 텍스트 (*.csv *.txt)</source>
        <translation>CSV · text (*.csv *.txt)</translation>
    </message>
</context>
<context>
    <name>TFExternalTesterForm</name>
    <message>
        <source>테스터 추가</source>
        <translation>Add testers</translation>
    </message>
</context>
<context>
    <name>TFFeedbackDetail</name>
    <message>
        <source>왼쪽에서 피드백을 고르세요.</source>
        <translation>Choose feedback on the left.</translation>
    </message>
    <message>
        <source>(의견 없음)</source>
        <translation>(no comment)</translation>
    </message>
    <message>
        <source>피드백 삭제</source>
        <translation>Delete feedback</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>충돌 로그</source>
        <translation>Crash log</translation>
    </message>
    <message>
        <source>.crash 로 저장…</source>
        <translation>Save as .crash…</translation>
    </message>
    <message>
        <source>(로그가 비어 있습니다)</source>
        <translation>(the log is empty)</translation>
    </message>
    <message>
        <source>스크린샷이 없습니다.</source>
        <translation>No screenshot.</translation>
    </message>
    <message>
        <source>스크린샷 저장…</source>
        <translation>Save screenshot…</translation>
    </message>
    <message>
        <source>PNG 이미지 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>충돌 로그 (*.crash)</source>
        <translation>Crash log (*.crash)</translation>
    </message>
    <message>
        <source>파일을 저장하지 못했습니다: %1</source>
        <translation>Couldn&apos;t save the file: %1</translation>
    </message>
    <message>
        <source>이 피드백을 지울까요?</source>
        <translation>Delete this feedback?</translation>
    </message>
    <message>
        <source>App Store Connect 에서도 사라집니다.</source>
        <translation>It disappears from App Store Connect too.</translation>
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
        <translation>All</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>피드백 %1</source>
        <translation>Feedback %1</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>Mark all read</translation>
    </message>
    <message>
        <source>모든 빌드</source>
        <translation>All builds</translation>
    </message>
    <message>
        <source>아직 받은 피드백이 없습니다.</source>
        <translation>No feedback yet.</translation>
    </message>
    <message>
        <source>조건에 맞는 피드백이 없습니다.</source>
        <translation>No feedback matches.</translation>
    </message>
</context>
<context>
    <name>TFFeedbackPicture</name>
    <message>
        <source>이미지를 불러오지 못했습니다 (링크가 만료되었을 수 있습니다 — 다시 읽기).</source>
        <translation>Couldn&apos;t load the image (the link may have expired — reload).</translation>
    </message>
</context>
<context>
    <name>TFGroupDetail</name>
    <message>
        <source>공개 링크</source>
        <translation>Public link</translation>
    </message>
    <message>
        <source>공개 링크 켜기</source>
        <translation>Enable public link</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>그룹 삭제</source>
        <translation>Delete group</translation>
    </message>
    <message>
        <source>받은 빌드</source>
        <translation>Builds</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>새 빌드 자동 배포</source>
        <translation>Distribute new builds automatically</translation>
    </message>
    <message>
        <source>켜면 링크를 받은 누구나 이 그룹의 테스터가 될 수 있습니다. 베타 심사를 통과한 빌드가 있어야 설치할 수 있습니다.</source>
        <translation>When on, anyone with the link can become a tester in this group. Installing needs a build that passed beta review.</translation>
    </message>
    <message>
        <source>적용하면 링크가 만들어집니다.</source>
        <translation>The link is made on apply.</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>공개 링크를 복사했습니다</source>
        <translation>Public link copied</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>인원 제한</source>
        <translation>Tester limit</translation>
    </message>
    <message>
        <source>명</source>
        <translation>testers</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>그룹 이름 바꾸기</source>
        <translation>Rename group</translation>
    </message>
    <message>
        <source>적용할 때 App Store Connect 에 반영됩니다.</source>
        <translation>Applied to App Store Connect on apply.</translation>
    </message>
    <message>
        <source>「%1」 그룹을 지울까요?</source>
        <translation>Delete group “%1”?</translation>
    </message>
    <message>
        <source>App Store Connect 에서 바로 지웁니다. 이 그룹의 테스터는 그룹을 통해 받은 빌드를 더 이상 받지 못합니다.</source>
        <translation>Deletes it in App Store Connect right away. This group&apos;s testers no longer get the builds they got through it.</translation>
    </message>
</context>
<context>
    <name>TFGroupTesters</name>
    <message>
        <source>공개 링크</source>
        <translation>Public link</translation>
    </message>
    <message>
        <source>이메일</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>이름 · 이메일 검색</source>
        <translation>Search name · email</translation>
    </message>
    <message>
        <source>테스터 다시 읽기</source>
        <translation>Reload testers</translation>
    </message>
    <message>
        <source>테스터 %1</source>
        <translation>Testers %1</translation>
    </message>
    <message>
        <source>조건에 맞는 테스터가 없습니다.</source>
        <translation>No testers match.</translation>
    </message>
    <message>
        <source>아직 테스터가 없습니다. 오른쪽에서 초대하세요.</source>
        <translation>No testers yet. Invite them on the right.</translation>
    </message>
    <message>
        <source>테스터</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>초대 방식</source>
        <translation>Invited via</translation>
    </message>
    <message>
        <source>초대 예정</source>
        <translation>To be invited</translation>
    </message>
    <message>
        <source>초대 취소</source>
        <translation>Cancel invite</translation>
    </message>
    <message>
        <source>%1 초대 취소</source>
        <translation>Cancel invite of %1</translation>
    </message>
    <message>
        <source>뺄 예정</source>
        <translation>To be removed</translation>
    </message>
    <message>
        <source>%1 더 보기</source>
        <translation>Show %1 more</translation>
    </message>
    <message>
        <source>초대 다시 보내기</source>
        <translation>Resend invite</translation>
    </message>
    <message>
        <source>이메일 복사</source>
        <translation>Copy email</translation>
    </message>
    <message>
        <source>빼기 취소</source>
        <translation>Cancel removal</translation>
    </message>
    <message>
        <source>그룹에서 빼기</source>
        <translation>Remove from group</translation>
    </message>
</context>
<context>
    <name>TFGroupsPage</name>
    <message>
        <source>내부 · 외부 그룹</source>
        <translation>Internal · external groups</translation>
    </message>
    <message>
        <source>이 팀의 App Store Connect 사용자만 넣을 수 있습니다. 베타 앱 심사 없이 바로 빌드를 받습니다.</source>
        <translation>Only this team&apos;s App Store Connect users can be added. They get builds right away without Beta App Review.</translation>
    </message>
    <message>
        <source>누구나 이메일로 초대하거나 공개 링크로 받을 수 있습니다. 베타 앱 심사를 통과한 빌드만 받습니다.</source>
        <translation>Anyone can be invited by email or join with a public link. Only builds that passed Beta App Review are delivered.</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation>Testers: %1</translation>
    </message>
    <message>
        <source>그룹</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>새 그룹</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation>Reload TestFlight</translation>
    </message>
    <message>
        <source>베타 그룹이 없습니다. 왼쪽에서 새 그룹을 만드세요.</source>
        <translation>No beta groups. Create a new group on the left.</translation>
    </message>
    <message>
        <source>왼쪽에서 그룹을 고르세요.</source>
        <translation>Choose a group on the left.</translation>
    </message>
    <message>
        <source>내부</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>외부</source>
        <translation>External</translation>
    </message>
</context>
<context>
    <name>TFInternalTesterPicker</name>
    <message>
        <source>사용자에서 추가</source>
        <translation>Add from users</translation>
    </message>
    <message>
        <source>내부 그룹에는 이 팀의 App Store Connect 사용자만 넣을 수 있습니다.</source>
        <translation>Only this team&apos;s App Store Connect users can be added to internal groups.</translation>
    </message>
    <message>
        <source>이름 · 이메일 검색</source>
        <translation>Search name · email</translation>
    </message>
    <message>
        <source>초대할 테스터로 담기</source>
        <translation>Add as testers to invite</translation>
    </message>
    <message>
        <source>추가할 수 있는 사용자가 없습니다. 모두 이 그룹에 있거나 담아 두었습니다.</source>
        <translation>No users to add. They&apos;re all in this group or already added.</translation>
    </message>
    <message>
        <source>%1명 선택</source>
        <translation>%1 selected</translation>
    </message>
</context>
<context>
    <name>TFNewGroupSheet</name>
    <message>
        <source>새 베타 그룹</source>
        <translation>New beta group</translation>
    </message>
    <message>
        <source>그룹 이름</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>외부 — 이메일 · 공개 링크로 누구나</source>
        <translation>External — anyone, by email · public link</translation>
    </message>
    <message>
        <source>내부 — App Store Connect 사용자만</source>
        <translation>Internal — App Store Connect users only</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>TFReviewDetailSheet</name>
    <message>
        <source>베타 앱 심사 정보</source>
        <translation>Beta App Review information</translation>
    </message>
    <message>
        <source>외부 테스트 빌드를 심사할 때 Apple 이 연락하거나 로그인할 때 씁니다. 앱마다 하나입니다.</source>
        <translation>Used by Apple to contact you or sign in when reviewing external testing builds. One per app.</translation>
    </message>
    <message>
        <source>심사 정보를 읽지 못했습니다.</source>
        <translation>Couldn&apos;t read the review information.</translation>
    </message>
    <message>
        <source>완료하면 위쪽 「적용할 변경」에 담깁니다.</source>
        <translation>Done adds it to “Changes to apply” at the top.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>성</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>이메일</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>데모 계정</source>
        <translation>Demo account</translation>
    </message>
    <message>
        <source>로그인이 필요합니다</source>
        <translation>Sign-in required</translation>
    </message>
    <message>
        <source>아이디</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>비밀번호</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>노트</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>App Store Connect 의 심사 정보를 읽지 못해 고친 내용을 담을 수 없습니다. 창을 닫고 다시 열어 읽은 뒤 고치세요.</source>
        <translation>Couldn&apos;t read the review information from App Store Connect, so the changes can&apos;t be kept. Close the window, open it again to read it, then edit.</translation>
    </message>
</context>
<context>
    <name>TFWhatsNewCard</name>
    <message>
        <source>테스트할 내용</source>
        <translation>What to Test</translation>
    </message>
    <message>
        <source>이전 빌드에서 가져오기</source>
        <translation>Import from previous build</translation>
    </message>
    <message>
        <source>테스터에게 자동 알림</source>
        <translation>Notify testers automatically</translation>
    </message>
    <message>
        <source>새 빌드가 그룹에 배포되면 테스터에게 알림을 보냅니다</source>
        <translation>Notifies testers when a new build is distributed to the group</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>고친 내용은 위쪽 「적용할 변경」에 모였다가 다른 변경과 함께 적용됩니다 (%1).</source>
        <translation>Changes gather in “Changes to apply” at the top and are applied with the other changes (%1).</translation>
    </message>
    <message>
        <source>테스트할 내용 (%1)</source>
        <translation>What to Test (%1)</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>적용하지 않은 변경</source>
        <translation>Changes not applied</translation>
    </message>
    <message>
        <source>비어 있음</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>가져올 이전 내용이 없습니다</source>
        <translation>No previous text to import</translation>
    </message>
</context>
<context>
    <name>TestFlightController</name>
    <message>
        <source>TestFlight 변경 적용 중…</source>
        <translation>Applying TestFlight changes…</translation>
    </message>
    <message>
        <source>TestFlight 변경을 적용했습니다</source>
        <translation>TestFlight changes applied</translation>
    </message>
    <message>
        <source>TestFlight 변경 적용</source>
        <translation>Apply TestFlight changes</translation>
    </message>
    <message>
        <source>TestFlight 빌드 만료</source>
        <translation>Expire TestFlight build</translation>
    </message>
    <message>
        <source>빌드 만료시키는 중…</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>Expiring the build…</translation>
    </message>
    <message>
        <source>수출 규정 답변</source>
        <translation>Export compliance answers</translation>
    </message>
    <message>
        <source>수출 규정 답하는 중…</source>
        <translation>Answering export compliance…</translation>
    </message>
    <message>
        <source>수출 규정에 답했습니다</source>
        <translation>Export compliance answered</translation>
    </message>
    <message>
        <source>적용하지 않은 TestFlight 변경이 있습니다. 먼저 적용하세요.</source>
        <translation>There are unapplied TestFlight changes. Apply them first.</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출</source>
        <translation>Submit for beta app review</translation>
    </message>
    <message>
        <source>베타 심사에 제출하는 중…</source>
        <translation>Submitting for beta review…</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출했습니다</source>
        <translation>Submitted for beta app review</translation>
    </message>
    <message>
        <source> 의 내용을 가져왔습니다. 적용해야 반영됩니다.</source>
        <translation>&apos;s text was imported. Apply it to take effect.</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>Builds</translation>
    </message>
    <message>
        <source>그룹 · 테스터</source>
        <translation>Groups · testers</translation>
    </message>
    <message>
        <source>피드백</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>피드백 지우는 중…</source>
        <translation>Deleting feedback…</translation>
    </message>
    <message>
        <source>피드백을 지웠습니다</source>
        <translation>Feedback deleted</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다</source>
        <translation>Couldn&apos;t download the screenshot</translation>
    </message>
    <message>
        <source>TestFlight 그룹 만들기</source>
        <translation>Create TestFlight group</translation>
    </message>
    <message>
        <source>그룹 만드는 중…</source>
        <translation>Creating the group…</translation>
    </message>
    <message>
        <source>「%1」 그룹을 만들었습니다</source>
        <translation>Created group “%1”</translation>
    </message>
    <message>
        <source>TestFlight 그룹 삭제</source>
        <translation>Delete TestFlight group</translation>
    </message>
    <message>
        <source>그룹 지우는 중…</source>
        <translation>Deleting the group…</translation>
    </message>
    <message>
        <source>「%1」 그룹을 지웠습니다</source>
        <translation>Deleted group “%1”</translation>
    </message>
    <message>
        <source>끔 → 켬</source>
        <translation>Off → on</translation>
    </message>
    <message>
        <source>켬 → 끔</source>
        <translation>On → off</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation>Testers: %1</translation>
    </message>
    <message>
        <source>제한 없음</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>테스터에게 자동 알림</source>
        <translation>Notify testers automatically</translation>
    </message>
    <message>
        <source>테스트할 내용 · %1</source>
        <translation>What to Test · %1</translation>
    </message>
    <message>
        <source>TestFlight 빌드</source>
        <translation>TestFlight build</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>새 빌드 자동 배포</source>
        <translation>Distribute new builds automatically</translation>
    </message>
    <message>
        <source>공개 링크</source>
        <translation>Public link</translation>
    </message>
    <message>
        <source>인원 제한</source>
        <translation>Tester limit</translation>
    </message>
    <message>
        <source>빌드 배포</source>
        <translation>Distribute build</translation>
    </message>
    <message>
        <source>빌드 빼기</source>
        <translation>Remove build</translation>
    </message>
    <message>
        <source>테스터 빼기</source>
        <translation>Remove testers</translation>
    </message>
    <message>
        <source>테스터 초대</source>
        <translation>Invite testers</translation>
    </message>
    <message>
        <source>TestFlight 그룹</source>
        <translation>TestFlight group</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>데모 계정</source>
        <translation>Demo account</translation>
    </message>
    <message>
        <source>노트</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>베타 앱 심사 정보</source>
        <translation>Beta App Review information</translation>
    </message>
    <message>
        <source>: 「테스트할 내용」은 %1자까지 쓸 수 있습니다.</source>
        <translation>: “What to Test” can be up to %1 characters.</translation>
    </message>
    <message>
        <source>데모 계정 암호를 %1에서 다시 읽지 못했습니다. 베타 앱 심사 정보에서 암호를 다시 입력하세요.</source>
        <translation>Couldn&apos;t read the demo account password from %1 again. Enter the password again in the Beta App Review information.</translation>
    </message>
    <message>
        <source>초대 다시 보내는 중…</source>
        <translation>Resending the invite…</translation>
    </message>
    <message>
        <source>%1 에 초대를 다시 보냈습니다</source>
        <translation>Invite resent to %1</translation>
    </message>
    <message>
        <source>App Store Connect 사용자 목록을 읽지 못했습니다. 사용자 목록은 Admin 역할 키로 읽을 수 있습니다 — 이메일을 직접 입력해도 됩니다.</source>
        <translation>Couldn&apos;t read the App Store Connect user list. It can be read with an Admin role key — you can also enter the email yourself.</translation>
    </message>
    <message>
        <source>이메일 주소를 확인하세요.</source>
        <translation>Check the email address.</translation>
    </message>
    <message>
        <source>CSV 에서 이메일을 찾지 못했습니다.</source>
        <translation>No emails found in the CSV.</translation>
    </message>
    <message>
        <source>테스터 %1명을 담았습니다. 적용하면 초대합니다.</source>
        <translation>Testers added: %1. They&apos;re invited on apply.</translation>
    </message>
    <message>
        <source>%1 만료시켰습니다</source>
        <translation>Expired %1</translation>
    </message>
    <message>
        <source>%1 이미 이 그룹에 있습니다.</source>
        <extracomment>%1 is the address with its particle: &quot;kim@example.com 은&quot;.</extracomment>
        <translation>%1 is already in this group.</translation>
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
        <translation>What to Test</translation>
    </message>
    <message>
        <source>TestFlight 변경 일부 적용</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>앱이나 키를 바꿔 적용을 멈췄습니다. 보내지 않은 %1 변경은 적용을 시작한 앱의 초안에 남아 있어, 그 앱에서 다시 적용할 수 있습니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation>Couldn&apos;t save your changes to disk. Check the free space. They&apos;re saved again at your next edit.</translation>
    </message>
    <message>
        <source>읽은 피드백 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>끝나기 전에 멈춘 적용</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestFlightTexts</name>
    <message>
        <source>처리 중</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>Processing failed</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>수출 규정 필요</source>
        <translation>Export compliance needed</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>Internal testing</translation>
    </message>
    <message>
        <source>베타 심사 전</source>
        <translation>Before beta review</translation>
    </message>
    <message>
        <source>베타 심사 대기</source>
        <translation>Waiting for beta review</translation>
    </message>
    <message>
        <source>베타 심사 중</source>
        <translation>In beta review</translation>
    </message>
    <message>
        <source>베타 심사 거절</source>
        <translation>Beta review rejected</translation>
    </message>
    <message>
        <source>베타 심사 통과</source>
        <translation>Beta review approved</translation>
    </message>
    <message>
        <source>외부 테스트 중</source>
        <translation>In external testing</translation>
    </message>
    <message>
        <source>(이름 없음)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>설치함</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>수락함</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>초대됨</source>
        <translation>Invited</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>초대 전</source>
        <translation>Not invited yet</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>Crash</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>테스터</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>로그인 필요 없음</source>
        <translation>No sign-in required</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다</source>
        <translation>Couldn&apos;t download the screenshot</translation>
    </message>
    <message>
        <source>받은 내용이 이미지가 아닙니다.</source>
        <translation>What was received isn&apos;t an image.</translation>
    </message>
</context>
<context>
    <name>ToolVersions</name>
    <message>
        <source> (AGP 내장)</source>
        <translation> (built into AGP)</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>휴지통을 쓸 수 없는 볼륨입니다: %1</source>
        <translation>This volume has no Trash: %1</translation>
    </message>
    <message>
        <source>휴지통으로 옮기지 못했습니다: %1</source>
        <translation>Couldn&apos;t move to the Trash: %1</translation>
    </message>
    <message>
        <source>휴지통으로 옮기지 못했습니다: %1 (%2)</source>
        <translation>Couldn&apos;t move to the Trash: %1 (%2)</translation>
    </message>
    <message>
        <source>바로 삭제하지 못했습니다: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VendorNote</name>
    <message>
        <source>업체</source>
        <translation type="vanished">Vendor</translation>
    </message>
    <message>
        <source>Framework정보</source>
        <translation type="vanished">Framework info</translation>
    </message>
    <message>
        <source>설명</source>
        <translation type="vanished">Description</translation>
    </message>
    <message>
        <source>용도</source>
        <translation type="vanished">Purpose</translation>
    </message>
    <message>
        <source>변경</source>
        <translation type="vanished">Change</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation type="vanished">History</translation>
    </message>
    <message>
        <source>yyyy년 MM월 dd일</source>
        <translation type="vanished">yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Framework 정보</source>
        <translation type="vanished">Framework info</translation>
    </message>
    <message>
        <source>사용 Framework</source>
        <translation type="vanished">Frameworks used</translation>
    </message>
    <message>
        <source>변경 내역</source>
        <translation type="vanished">Changes</translation>
    </message>
</context>
<context>
    <name>VendorNotePane</name>
    <message>
        <source>용도</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>README 열기</source>
        <translation>Open README</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>Show in file manager</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>변경 내역</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>기록 없음</source>
        <translation>No records</translation>
    </message>
    <message>
        <source>Package.resolved · Gradle 원격 의존성</source>
        <translation>Package.resolved · Gradle remote dependencies</translation>
    </message>
    <message>
        <source>· 최근 %1</source>
        <translation>· latest %1</translation>
    </message>
    <message>
        <source>README.md 없음</source>
        <translation>No README.md</translation>
    </message>
    <message>
        <source>README 가 있지만 업체 메모로 읽지 못했습니다</source>
        <translation>There&apos;s a README, but it couldn&apos;t be read as a vendor note</translation>
    </message>
</context>
<context>
    <name>VersionSources</name>
    <message>
        <source>저장소의 응답이 너무 느려 중단했습니다.</source>
        <translation>The repository responded too slowly, so it was stopped.</translation>
    </message>
    <message>
        <source>저장소가 로그인을 요구합니다 — 비공개 저장소이거나 주소가 틀렸습니다.</source>
        <translation>The repository requires sign-in — it&apos;s private or the address is wrong.</translation>
    </message>
    <message>
        <source>저장소를 찾지 못했습니다 — 주소를 확인하세요.</source>
        <translation>Repository not found — check the address.</translation>
    </message>
    <message>
        <source>git ls-remote 실패 (exit %1)</source>
        <translation>git ls-remote failed (exit %1)</translation>
    </message>
    <message>
        <source>git ls-remote 실패: %1</source>
        <translation>git ls-remote failed: %1</translation>
    </message>
</context>
<context>
    <name>VeskColorTheme</name>
    <message>
        <source>Black &amp; White</source>
        <translation>Black &amp; White</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
</context>
<context>
    <name>VeskDialog</name>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>VeskLoadingIndicator</name>
    <message>
        <source>불러오는 중</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>VeskLoadingOverlay</name>
    <message>
        <source>불러오는 중…</source>
        <translation>Loading…</translation>
    </message>
</context>
<context>
    <name>VeskSubMenuStyle</name>
    <message>
        <source>탭 바 안에 펼치기</source>
        <translation>Expand inside the tab bar</translation>
    </message>
    <message>
        <source>탭 바 위에 띄우기</source>
        <translation>Float above the tab bar</translation>
    </message>
</context>
<context>
    <name>VeskSubMenuStyleMenu</name>
    <message>
        <source>하위 메뉴 모양 바꾸기</source>
        <translation>Change submenu style</translation>
    </message>
    <message>
        <source>하위 메뉴 모양</source>
        <translation>Submenu style</translation>
    </message>
</context>
<context>
    <name>WebRequest</name>
    <message>
        <source>서버가 응답하지 않습니다 (시간 초과).</source>
        <translation>The server isn&apos;t responding (timed out).</translation>
    </message>
    <message>
        <source>요청을 취소했습니다.</source>
        <translation>Request canceled.</translation>
    </message>
    <message>
        <source>안전한 주소(https)가 아니라 보내지 않았습니다: %1</source>
        <translation>Not a secure address (https), so nothing was sent: %1</translation>
    </message>
    <message>
        <source>다른 서버로 넘기는 응답이라 따라가지 않았습니다.</source>
        <translation>The response redirects to another server; not followed.</translation>
    </message>
    <message>
        <source>네트워크 오류: %1</source>
        <translation>Network error: %1</translation>
    </message>
    <message>
        <source>받은 내용을 파일에 쓰지 못했습니다: %1</source>
        <translation>Couldn&apos;t write what was received to the file: %1</translation>
    </message>
    <message>
        <source>받을 파일을 만들지 못했습니다: %1 (%2)</source>
        <translation>Couldn&apos;t create the download file: %1 (%2)</translation>
    </message>
    <message>
        <source>서버가 보낸 내용이 너무 커서 받다가 멈췄습니다 (%1 바이트 넘음).</source>
        <translation>The server sent too much, so the download stopped (over %1 bytes).</translation>
    </message>
    <message>
        <source>인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인하세요.</source>
        <translation>You&apos;re not connected to the internet. Check your network connection.</translation>
    </message>
</context>
<context>
    <name>WriteBehind</name>
    <message>
        <source>읽을 수 없는 파일을 옆에 남겨 두지 못했습니다</source>
        <translation>Couldn&apos;t keep the unreadable file beside it</translation>
    </message>
</context>
<context>
    <name>ZipError</name>
    <message>
        <source>zip 형식이 아닙니다</source>
        <translation>Not a zip file</translation>
    </message>
    <message>
        <source>zip 파일이 잘렸습니다</source>
        <translation>The zip file is truncated</translation>
    </message>
    <message>
        <source>zip 목록과 실제 항목이 서로 다릅니다</source>
        <translation>The zip directory and the actual entries differ</translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다: %1 (%2)</source>
        <translation>Couldn&apos;t read the file: %1 (%2)</translation>
    </message>
    <message>
        <source>파일을 열지 못했습니다: %1 (%2)</source>
        <translation>Couldn&apos;t open the file: %1 (%2)</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>Couldn&apos;t write the file: %1 (%2)</translation>
    </message>
</context>
</TS>
