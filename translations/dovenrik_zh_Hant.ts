<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="ko">
<context>
    <name></name>
    <message>
        <source>기본 언어 설정</source>
        <translation type="vanished">預設語言設定</translation>
    </message>
    <message>
        <source>스토어 설명이 없음</source>
        <translation type="vanished">沒有商店資訊</translation>
    </message>
    <message>
        <source>모든 언어에 %1</source>
        <translation type="vanished">所有語言的%1</translation>
    </message>
    <message>
        <source>언어 없음</source>
        <translation type="vanished">沒有語言</translation>
    </message>
    <message>
        <source>%1개 언어</source>
        <translation type="vanished">%1 種語言</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation type="vanished">圖示</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation type="vanished">主要宣傳圖片</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation type="vanished">手機螢幕截圖</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation type="vanished">所有語言</translation>
    </message>
    <message>
        <source>테스트 트랙 배포</source>
        <translation type="vanished">測試群組發布</translation>
    </message>
    <message>
        <source>%1개 트랙</source>
        <translation type="vanished">%1 個測試群組</translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="vanished">無</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation type="vanished">正式版發布</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation type="vanished">發布完成</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation type="vanished">套用修改內容</translation>
    </message>
    <message>
        <source>적용하지 않은 변경 %1개</source>
        <translation type="vanished">未套用的變更：%1 項</translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation type="vanished">沒有剩餘的變更</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰</source>
        <translation type="vanished">未回覆的評論</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1 個</translation>
    </message>
    <message>
        <source>올릴 버전을 고르세요.</source>
        <translation type="vanished">請選擇要上傳的版本。</translation>
    </message>
    <message>
        <source>이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요.</source>
        <translation type="vanished">此套件尚未上傳至這個應用程式。請先上傳 AAB。</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다.</source>
        <translation type="vanished">分階段發布的比例必須大於 0 且小於 1。</translation>
    </message>
    <message>
        <source>배포 중인 릴리스가 없어 중단할 것이 없습니다.</source>
        <translation type="vanished">沒有發布中的版本，無須暫停。</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation type="vanished">請套用 %1 項修改</translation>
    </message>
    <message>
        <source>적용하면 Google Play 에 바로 반영되고, 커밋하면 검토로 나갑니다.</source>
        <translation type="vanished">套用後會立即反映到 Google Play，提交後會送交審查。</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation type="vanished">查看要套用的變更</translation>
    </message>
    <message>
        <source>스토어 설명이 없습니다</source>
        <translation type="vanished">沒有商店資訊</translation>
    </message>
    <message>
        <source>Play 는 앱 이름 · 설명을 언어별로 하나씩 갖습니다.</source>
        <translation type="vanished">Play 的應用程式名稱 · 說明每種語言各有一份。</translation>
    </message>
    <message>
        <source>문구 쓰기</source>
        <translation type="vanished">撰寫文字</translation>
    </message>
    <message>
        <source>아이콘이 없는 언어가 있습니다</source>
        <translation type="vanished">有語言缺少圖示</translation>
    </message>
    <message>
        <source>아이콘은 언어마다 따로 올립니다.</source>
        <translation type="vanished">圖示需依語言分別上傳。</translation>
    </message>
    <message>
        <source>이미지 보기</source>
        <translation type="vanished">查看圖片</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다</source>
        <translation type="vanished">有語言缺少螢幕截圖</translation>
    </message>
    <message>
        <source>Play 는 휴대전화 스크린샷을 언어마다 따로 받습니다.</source>
        <translation type="vanished">Play 的手機螢幕截圖需依語言分別上傳。</translation>
    </message>
    <message>
        <source>긴 설명을 채우세요</source>
        <translation type="vanished">請填寫完整說明</translation>
    </message>
    <message>
        <source>비어 있는 언어가 있습니다.</source>
        <translation type="vanished">有語言尚未填寫。</translation>
    </message>
    <message>
        <source>테스트 트랙에 배포된 것이 없습니다</source>
        <translation type="vanished">測試群組中沒有已發布的版本</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 올려 먼저 써 보세요.</source>
        <translation type="vanished">請先上傳到內部測試群組試用。</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation type="vanished">查看測試群組</translation>
    </message>
    <message>
        <source>프로덕션에 배포된 것이 없습니다</source>
        <translation type="vanished">正式版中沒有已發布的版本</translation>
    </message>
    <message>
        <source>테스트에서 확인한 버전을 프로덕션에 올리세요.</source>
        <translation type="vanished">請將測試過的版本發布到正式版。</translation>
    </message>
    <message>
        <source>문제가 없으면 비율을 올리거나 100%로 마무리하세요.</source>
        <translation type="vanished">如果沒有問題，請提高比例，或以 100% 完成發布。</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰 %1개</source>
        <translation type="vanished">未回覆的評論：%1 則</translation>
    </message>
    <message>
        <source>리뷰에 답하면 사용자에게 알림이 갑니다.</source>
        <translation type="vanished">回覆評論後，使用者會收到通知。</translation>
    </message>
    <message>
        <source>리뷰 보기</source>
        <translation type="vanished">查看評論</translation>
    </message>
    <message>
        <source>배포된 상태입니다</source>
        <translation type="vanished">已發布</translation>
    </message>
    <message>
        <source>고친 것이 없으면 이렇게 유지됩니다.</source>
        <translation type="vanished">若沒有修改，會維持現狀。</translation>
    </message>
    <message>
        <source>시작하기 전</source>
        <translation type="vanished">開始之前</translation>
    </message>
    <message>
        <source>앱 콘텐츠 — 선언</source>
        <translation type="vanished">應用程式內容 — 聲明</translation>
    </message>
    <message>
        <source>스토어에 보이는 정보</source>
        <translation type="vanished">商店顯示的資訊</translation>
    </message>
    <message>
        <source>테스트와 출시</source>
        <translation type="vanished">測試及發布</translation>
    </message>
    <message>
        <source>기본 언어 등록정보</source>
        <translation type="vanished">預設語言的商店資訊</translation>
    </message>
    <message>
        <source>스크린샷 %1장 더</source>
        <translation type="vanished">還需 %1 張螢幕截圖</translation>
    </message>
    <message>
        <source>앱 번들 %1개가 올라가 있습니다.</source>
        <translation type="vanished">已上傳 %1 個應用程式套件。</translation>
    </message>
    <message>
        <source>이 앱이 Google Play 에서 앱 정보를 읽었습니다 — 연결이 됐습니다.</source>
        <translation type="vanished">已從 Google Play 讀取此應用程式的資訊 — 連線成功。</translation>
    </message>
    <message>
        <source>연락처 이메일이 있습니다. 카테고리 · 태그는 API 로 읽을 수 없어 Play Console 에서 확인하세요.</source>
        <translation type="vanished">已有聯絡電子郵件。類別 · 標記無法透過 API 讀取，請在 Play 管理中心確認。</translation>
    </message>
    <message>
        <source>남은 것: %1</source>
        <translation type="vanished">尚缺：%1</translation>
    </message>
    <message>
        <source>기본 언어의 앱 이름 · 설명, 아이콘, 그래픽 이미지, 스크린샷이 모두 있습니다.</source>
        <translation type="vanished">預設語言的應用程式名稱 · 說明、圖示、宣傳圖片、螢幕截圖皆已齊備。</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 릴리스가 있습니다.</source>
        <translation type="vanished">內部測試群組中有版本。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙(%1)에 릴리스가 있습니다.</source>
        <translation type="vanished">封閉測試群組（%1）中有版本。</translation>
    </message>
    <message>
        <source>프로덕션 트랙에서 배포 중인 릴리스가 있습니다.</source>
        <translation type="vanished">正式版測試群組中有發布中的版本。</translation>
    </message>
    <message>
        <source>CSV 형식이 아닙니다. Play Console 「데이터 보안」 에서 내보낸 파일을 쓰세요.</source>
        <translation type="vanished">不是 CSV 格式。請使用從 Play 管理中心「資料安全性」匯出的檔案。</translation>
    </message>
    <message>
        <source>릴리스 반영하는 중…</source>
        <translation type="vanished">正在套用版本…</translation>
    </message>
    <message>
        <source>%1 트랙 상태 변경</source>
        <translation type="vanished">變更 %1 測試群組的狀態</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation type="vanished">發布至 %1 測試群組</translation>
    </message>
    <message>
        <source>단계적 출시를 중단했습니다.</source>
        <translation type="vanished">已暫停分階段發布。</translation>
    </message>
    <message>
        <source>%1 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation type="vanished">已套用至 %1 測試群組。可能需要幾小時才會生效。</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation type="vanished">套件名稱是空白的。請填寫畫面上方的套件名稱欄位。</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation type="vanished">請輸入新封閉測試群組的名稱。</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요.</source>
        <translation type="vanished">已有同名的測試群組。請使用其他名稱，或選擇現有的測試群組。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만드는 중…</source>
        <translation type="vanished">正在建立封閉測試群組…</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation type="vanished">建立封閉測試群組 %1</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙을 만들었습니다.</source>
        <translation type="vanished">已建立封閉測試群組 %1。</translation>
    </message>
    <message>
        <source>이 서비스 계정으로는 리뷰를 볼 수 없습니다. Play Console 의 사용자 및 권한에서 「답변 달기」 권한을 확인하세요.</source>
        <translation type="vanished">此服務帳戶無法查看評論。請在 Play 管理中心的「使用者和權限」確認「回覆評論」權限。</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation type="vanished">正在發布回覆…</translation>
    </message>
    <message>
        <source>리뷰에 답변</source>
        <translation type="vanished">回覆評論</translation>
    </message>
    <message>
        <source>답변을 보냈습니다.</source>
        <translation type="vanished">已送出回覆。</translation>
    </message>
    <message>
        <source>연락처를 읽는 중…</source>
        <translation type="vanished">正在讀取聯絡資訊…</translation>
    </message>
    <message>
        <source>연락처를 저장하는 중…</source>
        <translation type="vanished">正在儲存聯絡資訊…</translation>
    </message>
    <message>
        <source>연락처 변경</source>
        <translation type="vanished">變更聯絡資訊</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation type="vanished">Google Play 未自動將此變更送交審查，因此只先儲存。請在 Play 管理中心的「發布總覽」按下「傳送變更以供審查」（例如有遭拒的更新時）。</translation>
    </message>
    <message>
        <source>연락처를 저장했습니다.</source>
        <translation type="vanished">已儲存聯絡資訊。</translation>
    </message>
    <message>
        <source>데이터 보안을 올리는 중…</source>
        <translation type="vanished">正在上傳資料安全性…</translation>
    </message>
    <message>
        <source>데이터 보안 CSV 올림</source>
        <translation type="vanished">上傳資料安全性 CSV</translation>
    </message>
    <message>
        <source>올린 내용은 Play Console 「앱 콘텐츠 › 데이터 보안」 에서 확인하세요. Google Play 는 이 정보를 앱 검토 때 함께 검토합니다.</source>
        <translation type="vanished">請在 Play 管理中心的「應用程式內容 › 資料安全性」確認上傳的內容。Google Play 會在審查應用程式時一併審查這些資訊。</translation>
    </message>
    <message>
        <source>데이터 보안을 올렸습니다.</source>
        <translation type="vanished">已上傳資料安全性。</translation>
    </message>
    <message>
        <source>홈</source>
        <translation type="vanished">首頁</translation>
    </message>
    <message>
        <source>문구</source>
        <translation type="vanished">文字</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation type="vanished">圖片</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation type="vanished">測試群組</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation type="vanished">評論</translation>
    </message>
    <message>
        <source>앱 설정</source>
        <translation type="vanished">應用程式設定</translation>
    </message>
    <message>
        <source>언어별</source>
        <translation type="vanished">依語言</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation type="vanished">依欄位</translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴</source>
        <translation type="vanished">已從 Google Play 匯入</translation>
    </message>
    <message>
        <source>저장하고 검토에 보내는 중…</source>
        <translation type="vanished">正在儲存並送交審查…</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation type="vanished">儲存至 Google Play 並送審</translation>
    </message>
    <message>
        <source>Google Play 가 이 언어를 추가하지 않았습니다: %1. Play 가 지원하는 언어인지 확인하세요.</source>
        <translation type="vanished">Google Play 未新增此語言：%1。請確認是否為 Play 支援的語言。</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 검토에 보냈습니다.</source>
        <translation type="vanished">已儲存至 Google Play 並送交審查。</translation>
    </message>
    <message>
        <source>Google Play 에 저장했습니다.</source>
        <translation type="vanished">已儲存至 Google Play。</translation>
    </message>
    <message>
        <source>이 언어에는 스토어 설명이 없어 이미지를 붙일 수 없습니다. 먼저 문구를 만드세요.</source>
        <translation type="vanished">此語言沒有商店資訊，無法加入圖片。請先建立文字。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation type="vanished">只能上傳 PNG 或 JPEG。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation type="vanished">只能加入 PNG 或 JPEG：%1</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 이미지가 없습니다.</source>
        <translation type="vanished">拖放的項目中沒有 PNG · JPEG 圖片。</translation>
    </message>
    <message>
        <source>%1 의 이 자리를 대신할 이미지를 고르세요 (Play 는 순서 변경 API 가 없어 지우고 다시 올립니다)</source>
        <translation type="vanished">請選擇圖片以取代 %1 的這個位置（Play 沒有變更順序的 API，會先刪除再重新上傳）</translation>
    </message>
    <message>
        <source>고른 파일을 이 종류에 쓸 수 없습니다. PNG 또는 JPEG 이미지를 고르세요.</source>
        <translation type="vanished">所選檔案無法用於此類型。請選擇 PNG 或 JPEG 圖片。</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중… %2 / %3</source>
        <translation type="vanished">正在下載 %1 圖片… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 이미지는 받을 주소가 없어 가져올 수 없습니다. 다시 읽은 뒤 해 보세요.</source>
        <translation type="vanished">%1 的圖片沒有下載位址，無法匯入。請重新讀取後再試一次。</translation>
    </message>
    <message>
        <source> — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation type="vanished"> — 請用「取代」匯入，或移除幾張。</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중…</source>
        <translation type="vanished">正在下載 %1 圖片…</translation>
    </message>
    <message>
        <source>이미지를 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation type="vanished">無法下載圖片。請檢查網際網路連線後再試一次。</translation>
    </message>
    <message>
        <source>%1장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요.</source>
        <translation type="vanished">有 %1 張無法確認是否與 Google Play 上的原始檔相同。下載的檔案可能比原始檔小，若有原始檔，請改用原始檔。</translation>
    </message>
    <message>
        <source>%1장은 받을 주소가 없어 뺐습니다.</source>
        <translation type="vanished">有 %1 張沒有下載位址，已略過。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다.</source>
        <translation type="vanished">已從 %1 匯入 %2 張。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.</source>
        <translation type="vanished">已從 %1 匯入 %2 張。會在按下「儲存並送審」時上傳。</translation>
    </message>
    <message>
        <source>작년</source>
        <translation type="vanished">去年</translation>
    </message>
    <message>
        <source>내년</source>
        <translation type="vanished">明年</translation>
    </message>
    <message>
        <source>%1년 전</source>
        <translation type="vanished">%1 年前</translation>
    </message>
    <message>
        <source>%1년 후</source>
        <translation type="vanished">%1 年後</translation>
    </message>
    <message>
        <source>지난달</source>
        <translation type="vanished">上個月</translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation type="vanished">下個月</translation>
    </message>
    <message>
        <source>%1개월 전</source>
        <translation type="vanished">%1 個月前</translation>
    </message>
    <message>
        <source>%1개월 후</source>
        <translation type="vanished">%1 個月後</translation>
    </message>
    <message>
        <source>지난주</source>
        <translation type="vanished">上週</translation>
    </message>
    <message>
        <source>다음 주</source>
        <translation type="vanished">下週</translation>
    </message>
    <message>
        <source>%1주 전</source>
        <translation type="vanished">%1 週前</translation>
    </message>
    <message>
        <source>%1주 후</source>
        <translation type="vanished">%1 週後</translation>
    </message>
    <message>
        <source>어제</source>
        <translation type="vanished">昨天</translation>
    </message>
    <message>
        <source>내일</source>
        <translation type="vanished">明天</translation>
    </message>
    <message>
        <source>그저께</source>
        <translation type="vanished">前天</translation>
    </message>
    <message>
        <source>모레</source>
        <translation type="vanished">後天</translation>
    </message>
    <message>
        <source>%1일 전</source>
        <translation type="vanished">%1 天前</translation>
    </message>
    <message>
        <source>%1일 후</source>
        <translation type="vanished">%1 天後</translation>
    </message>
    <message>
        <source>%1시간 전</source>
        <translation type="vanished">%1 小時前</translation>
    </message>
    <message>
        <source>%1시간 후</source>
        <translation type="vanished">%1 小時後</translation>
    </message>
    <message>
        <source>%1분 전</source>
        <translation type="vanished">%1 分鐘前</translation>
    </message>
    <message>
        <source>%1분 후</source>
        <translation type="vanished">%1 分鐘後</translation>
    </message>
    <message>
        <source>%1초 전</source>
        <translation type="vanished">%1 秒前</translation>
    </message>
    <message>
        <source>%1초 후</source>
        <translation type="vanished">%1 秒後</translation>
    </message>
    <message>
        <source>지금</source>
        <translation type="vanished">現在</translation>
    </message>
    <message>
        <source>단계적 출시 %1</source>
        <translation type="vanished">分階段發布 %1</translation>
    </message>
    <message>
        <source>중단할 수 있는 것은 지금 나가고 있는 versionCode %1 입니다.</source>
        <translation type="vanished">可暫停的是目前正在發布的 versionCode %1。</translation>
    </message>
    <message>
        <source>단계적 출시 %1 입니다</source>
        <translation type="vanished">分階段發布中：%1</translation>
    </message>
    <message>
        <source>%1 최대 %2장까지입니다. 지금 %3장이라 %4장만 더 담을 수 있습니다</source>
        <extracomment>%1 is the image kind with its particle: &quot;휴대전화 스크린샷은&quot;.</extracomment>
        <translation type="vanished">%1 最多 %2 張。目前已有 %3 張，只能再加入 %4 張</translation>
    </message>
    <message>
        <source>아직 읽지 않음</source>
        <translation type="vanished">尚未讀取</translation>
    </message>
    <message>
        <source>「%1」에서: %2</source>
        <extracomment>%1 is the section whose action failed, as the section bar names it: &quot;이미지&quot;.</extracomment>
        <translation type="vanished">「%1」：%2</translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서 지우지 못해 남아 있습니다. Play Console 에서 지우세요.
%2</source>
        <translation type="vanished">儲存期間移除的語言 %1 無法從 Google Play 刪除，仍然保留。請在 Play 管理中心刪除。
%2</translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서도 지웠습니다.</source>
        <translation type="vanished">儲存期間移除的語言 %1 也已從 Google Play 刪除。</translation>
    </message>
</context>
<context>
    <name>APKArchiveExporter</name>
    <message>
        <source>※ Gradle 이 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다</source>
        <translation>※ Gradle 已結束，但輸出管道未關閉，不再等待剩餘的輸出</translation>
    </message>
    <message>
        <source>· gradle 성공 (exit 0)</source>
        <translation>· gradle 成功 (exit 0)</translation>
    </message>
    <message>
        <source>· 업로드 진행 %1% (%2/%3)</source>
        <translation>· 上傳進度 %1% (%2/%3)</translation>
    </message>
    <message>
        <source>(트랙 없음)</source>
        <translation>（無測試群組）</translation>
    </message>
    <message>
        <source>(패키지 이름 없음)</source>
        <translation>（無套件名稱）</translation>
    </message>
    <message>
        <source>업로드: Google Play · %1 · %2</source>
        <translation>上傳：Google Play · %1 · %2</translation>
    </message>
    <message>
        <source>※ 변형 폴더에서 찾지 못해 전체 검색으로 찾았습니다</source>
        <translation>※ 在變化版本資料夾中找不到，已透過全面搜尋找到</translation>
    </message>
    <message>
        <source>변형 폴더: %1</source>
        <translation>變化版本資料夾：%1</translation>
    </message>
    <message>
        <source>산출물: %1</source>
        <translation>產出檔：%1</translation>
    </message>
    <message>
        <source>⚠️ 분할 APK %1개 중 %2 만 복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 (splits 의 universalApk 를 켜세요)</source>
        <translation type="vanished">⚠️ %1 個分割 APK 中只拷貝了 %2 · 無法安裝在其他 ABI 的裝置上（請開啟 splits 的 universalApk）</translation>
    </message>
    <message>
        <source>⚠️ 변형 폴더에 산출물이 %1개 있어 %2 만 복사했습니다</source>
        <translation type="vanished">⚠️ 變化版本資料夾中有 %1 個產出檔，只拷貝了 %2</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>產出檔的檔名不能包含資料夾分隔符號或 &apos;..&apos;：%1</translation>
    </message>
    <message>
        <source>산출물 폴더를 만들 수 없습니다: %1</source>
        <translation>無法建立產出檔資料夾：%1</translation>
    </message>
    <message>
        <source>산출물을 복사하지 못했습니다: %1 (%2)</source>
        <translation>無法拷貝產出檔：%1（%2）</translation>
    </message>
    <message>
        <source>%1 파일명: %2</source>
        <translation>%1 檔名：%2</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>拷貝：%1</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 건너뜀: %1</source>
        <translation>⚠️ 已略過 Play 上傳：%1</translation>
    </message>
    <message>
        <source>⚠️ Google Play 업로드를 쓸 수 없습니다</source>
        <translation>⚠️ 無法使用 Google Play 上傳</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 실패: %1</source>
        <translation>⚠️ Play 上傳失敗：%1</translation>
    </message>
    <message>
        <source>※ %1 없음: %2</source>
        <translation>※ 沒有 %1：%2</translation>
    </message>
    <message>
        <source>⚠️ 예전 %1 삭제 실패: %2</source>
        <translation>⚠️ 刪除舊的 %1 失敗：%2</translation>
    </message>
    <message>
        <source>⚠️ %1 복사 실패: %2</source>
        <translation>⚠️ 拷貝 %1 失敗：%2</translation>
    </message>
    <message>
        <source>※ 「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt · 네이티브 심볼은 올리지 않습니다</source>
        <translation>※「保留 mapping.txt 和符號」已關閉，不會上傳 mapping.txt 和原生符號</translation>
    </message>
    <message>
        <source>※ Kotlin/Java target 강제 안 함 — 프로젝트 compileOptions/kotlinOptions 유지</source>
        <translation>※ 不強制 Kotlin/Java target — 保留專案的 compileOptions/kotlinOptions</translation>
    </message>
    <message>
        <source>※ Kotlin/Java toolchain %1 강제 (init-script)</source>
        <translation>※ 強制使用 Kotlin/Java toolchain %1 (init-script)</translation>
    </message>
    <message>
        <source>⚠️ JVM %1 init-script 생성 실패 — 프로젝트 기본 JVM 설정을 사용합니다.</source>
        <translation>⚠️ 產生 JVM %1 init-script 失敗 — 使用專案預設的 JVM 設定。</translation>
    </message>
    <message>
        <source>clean 선행</source>
        <translation>先執行 clean</translation>
    </message>
    <message>
        <source>빌드 옵션: %1</source>
        <translation>建置選項：%1</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Gradle 작업: %1</source>
        <translation>Gradle 任務：%1</translation>
    </message>
    <message>
        <source>⚠️ Gradle 이 시그널 %1 끝났습니다</source>
        <extracomment>%1 is the signal&apos;s number with its particle: &quot;9 로&quot;.</extracomment>
        <translation>⚠️ Gradle 因訊號 %1 結束</translation>
    </message>
    <message>
        <source>※ %1 이번 빌드에서 만들어지지 않아(예전 빌드 파일) 쓰지 않습니다: %2</source>
        <extracomment>%1 is the file with its particle: &quot;native-debug-symbols.zip 은&quot;.</extracomment>
        <translation>※ %1 不是這次建置產生的（舊建置的檔案），不予使用：%2</translation>
    </message>
    <message>
        <source>※ 예전 빌드의 %1 지웠습니다</source>
        <extracomment>%1 is the file with its particle: &quot;native-debug-symbols.zip 을&quot;.</extracomment>
        <translation>※ 已刪除舊建置的 %1</translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 분할 APK %n개 중 %1 만 복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 (splits 의 universalApk 를 켜세요)</source>
        <translation>
            <numerusform>⚠️ %n 個分割 APK 中只拷貝了 %1，無法安裝到其他 ABI 的裝置（請開啟 splits 的 universalApk）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 변형 폴더에 산출물이 %n개 있어 %1 만 복사했습니다</source>
        <translation>
            <numerusform>⚠️ 變化版本資料夾中有 %n 個產出檔，只拷貝了 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKBuildError</name>
    <message>
        <source>build/outputs 에서 .%1 산출물을 찾지 못했습니다. Gradle 로그를 확인하세요.</source>
        <translation>在 build/outputs 中找不到 .%1 產出檔。請檢查 Gradle 日誌。</translation>
    </message>
    <message>
        <source>Gradle 빌드 실패 (exit %1). 로그를 확인하세요.</source>
        <translation>Gradle 建置失敗（exit %1）。請檢查日誌。</translation>
    </message>
    <message>
        <source>gradlew 또는 gradle 실행 파일을 찾지 못했습니다. 프로젝트 루트에 gradlew 가 있는지 확인하세요.</source>
        <translation>找不到 gradlew 或 gradle 執行檔。請確認專案根目錄中有 gradlew。</translation>
    </message>
    <message>
        <source>Android application 모듈을 찾지 못했습니다.</source>
        <translation>找不到 Android application 模組。</translation>
    </message>
    <message>
        <source>사용할 JDK 를 선택하세요. 설치된 JDK 가 없으면 Android Studio 또는 Temurin 을 설치하세요.</source>
        <translation>請選擇要使用的 JDK。若尚未安裝任何 JDK，請安裝 Android Studio 或 Temurin。</translation>
    </message>
    <message>
        <source>Gradle 빌드 실패 (exit %1): %2 · 로그를 확인하세요.</source>
        <translation>Gradle 建置失敗（exit %1，詳見日誌）：%2</translation>
    </message>
</context>
<context>
    <name>APKEnvironmentCard</name>
    <message>
        <source>… 외 %1개</source>
        <translation type="vanished">…及其他 %1 個</translation>
    </message>
    <message>
        <source>AAB (bundle · Play 업로드)</source>
        <translation>AAB（用於上傳到 Play 的 bundle）</translation>
    </message>
    <message>
        <source>Play 업로드는 AAB 만</source>
        <translation>Play 上傳僅限 AAB</translation>
    </message>
    <message>
        <source>Google Play 업로드는 AAB 에서만 합니다. AAB 를 고르면 업로드 설정이 나타납니다</source>
        <translation>只有 AAB 可上傳至 Google Play。選擇 AAB 後會顯示上傳設定</translation>
    </message>
    <message>
        <source>산출물</source>
        <translation>產出檔</translation>
    </message>
    <message>
        <source>검색 중…</source>
        <translation>正在搜尋…</translation>
    </message>
    <message>
        <source>설치된 JDK 없음</source>
        <translation>沒有已安裝的 JDK</translation>
    </message>
    <message>
        <source>Android Studio 또는 Temurin 등 JDK 를 설치한 뒤 새로고침하세요.</source>
        <translation>請安裝 Android Studio 或 Temurin 等 JDK 後重新整理。</translation>
    </message>
    <message>
        <source>프로젝트: </source>
        <translation>專案： </translation>
    </message>
    <message>
        <source>프로젝트 값으로</source>
        <translation>改用專案值</translation>
    </message>
    <message>
        <source>프로젝트 설정에서 고른 JDK 로 되돌립니다</source>
        <translation>還原為專案設定中選擇的 JDK</translation>
    </message>
    <message>
        <source>선택한 JDK 로 toolchain·jvmTarget 강제</source>
        <translation>以所選 JDK 強制設定 toolchain 和 jvmTarget</translation>
    </message>
    <message>
        <source>프로젝트의 compileOptions/kotlinOptions 를 init-script 로 덮어씁니다</source>
        <translation>以 init-script 覆寫專案的 compileOptions/kotlinOptions</translation>
    </message>
    <message>
        <source>Gradle 작업</source>
        <translation>Gradle 任務</translation>
    </message>
    <message>
        <source>clean 먼저</source>
        <translation>先執行 clean</translation>
    </message>
    <message>
        <source>assemble 전에 :모듈:clean 을 실행합니다</source>
        <translation>在 assemble 前執行 :模組:clean</translation>
    </message>
    <message>
        <source>--offline · 의존성을 내려받지 않고 캐시만 씁니다</source>
        <translation>--offline · 不下載相依項目，只使用快取</translation>
    </message>
    <message>
        <source>--no-daemon · 데몬 없이 1회성 프로세스로 빌드합니다</source>
        <translation>--no-daemon · 不使用 daemon，以一次性程序建置</translation>
    </message>
    <message>
        <source>프로젝트 값</source>
        <translation>專案值</translation>
    </message>
    <message>
        <source>MB · 비우면 gradle.properties 의 org.gradle.jvmargs 사용</source>
        <translation>MB · 留空則使用 gradle.properties 的 org.gradle.jvmargs</translation>
    </message>
    <message>
        <source>JVM 최대 메모리</source>
        <translation>JVM 最大記憶體</translation>
    </message>
    <message>
        <source>빌드 옵션</source>
        <translation>建置選項</translation>
    </message>
    <message>
        <source>mapping.txt·심볼 보관</source>
        <translation>保留 mapping.txt 和符號</translation>
    </message>
    <message>
        <source>mapping.txt · native-debug-symbols.zip 이 만들어지면 산출물 옆에 &lt;파일명&gt;.mapping.txt · &lt;파일명&gt;.native-debug-symbols.zip 으로 복사합니다</source>
        <translation>產生 mapping.txt 或 native-debug-symbols.zip 時，分別以 &lt;檔名&gt;.mapping.txt 和 &lt;檔名&gt;.native-debug-symbols.zip 拷貝到產出檔旁</translation>
    </message>
    <message>
        <source>빌드 후 검사</source>
        <translation>建置後檢查</translation>
    </message>
    <message>
        <source>%1 의 서명 · 패키지 · 버전을 확인해 &lt;파일명&gt;.inspection.json 으로 남깁니다</source>
        <translation>檢查 %1 的簽署、套件和版本，並存成 &lt;檔名&gt;.inspection.json</translation>
    </message>
    <message>
        <source>완료 알림</source>
        <translation>完成通知</translation>
    </message>
    <message>
        <source>작업이 끝나면 데스크톱 알림을 보냅니다</source>
        <translation>工作完成後傳送桌面通知</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>빌드 후</source>
        <translation>建置後</translation>
    </message>
    <message>
        <source>찾지 못함</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>프로젝트 Gradle 설정(signingConfigs)을 그대로 사용합니다. Release 키스토어가 프로젝트에 구성돼 있어야 합니다.</source>
        <translation>直接使用專案的 Gradle 設定（signingConfigs）。專案中必須已設定 Release 金鑰庫。</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>簽署</translation>
    </message>
    <message>
        <source>성공하면 %1 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>成功後會在檔案管理員中選取並顯示 %1（App 在前景且沒有等待中的工作時）</translation>
    </message>
    <message numerus="yes">
        <source>… 외 %n개</source>
        <translation>
            <numerusform>… 及其他 %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKExportFormView</name>
    <message>
        <source>Gradle 프로젝트 설정, 빌드 환경, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다.</source>
        <translation>在同一個畫面調整 Gradle 專案設定、建置環境和發佈資訊後匯出。</translation>
    </message>
    <message>
        <source>Gradle 프로젝트 폴더 선택</source>
        <translation>選擇 Gradle 專案資料夾</translation>
    </message>
    <message>
        <source>%1 생성</source>
        <translation>產生 %1</translation>
    </message>
    <message>
        <source>프로젝트</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>설치된 JDK 다시 검색</source>
        <translation>重新搜尋已安裝的 JDK</translation>
    </message>
    <message>
        <source>빌드 환경</source>
        <translation>建置環境</translation>
    </message>
    <message>
        <source>Google Play 업로드는 AAB 만 올릴 수 있습니다. 「빌드 환경」 단계에서 산출물을 AAB 로 바꾸세요.</source>
        <translation>只有 AAB 能上傳至 Google Play。請在「建置環境」步驟將產出檔改為 AAB。</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 키 선택</source>
        <translation>選擇服務帳戶 JSON 金鑰</translation>
    </message>
    <message>
        <source>프로젝트 · 변형</source>
        <translation>專案 · 變化版本</translation>
    </message>
    <message>
        <source>배포 정보 · 저장</source>
        <translation>發佈資訊 · 儲存</translation>
    </message>
    <message>
        <source>Google Play 업로드</source>
        <translation>Google Play 上傳</translation>
    </message>
    <message>
        <source>Gradle · 데몬 · 캐시</source>
        <translation>Gradle · daemon · 快取</translation>
    </message>
    <message>
        <source>Android SDK · bundletool</source>
        <translation>Android SDK · bundletool</translation>
    </message>
    <message>
        <source>프로젝트 정리</source>
        <translation>清理專案</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>工作記錄</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>請選擇專案</translation>
    </message>
    <message>
        <source>모듈 없음</source>
        <translation>沒有模組</translation>
    </message>
    <message>
        <source>변형 %1</source>
        <translation type="vanished">變化版本 %1</translation>
    </message>
    <message>
        <source>저장 폴더 없음</source>
        <translation>沒有儲存資料夾</translation>
    </message>
    <message>
        <source>AAB 를 고르면 사용할 수 있습니다</source>
        <translation>選擇 AAB 後即可使用</translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation>%1 測試群組</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>데몬 %1개</source>
        <translation type="vanished">daemon：%1 個</translation>
    </message>
    <message>
        <source>캐시 %1</source>
        <translation>快取 %1</translation>
    </message>
    <message>
        <source>SDK 없음</source>
        <translation>沒有 SDK</translation>
    </message>
    <message>
        <source>build · .gradle %1</source>
        <translation>build · .gradle %1</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>도구</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>%1 %2개 생성</source>
        <translation type="vanished">產生 %2 個 %1</translation>
    </message>
    <message>
        <source>변형 %1개가 작업 %2개로 대기열에 들어가 순서대로 하나씩 빌드됩니다 (Ctrl+Return)</source>
        <translation>%1 個變化版本會以 %2 個工作加入佇列，依序逐一建置（Ctrl+Return）</translation>
    </message>
    <message>
        <source>Ctrl+Return 으로도 실행할 수 있습니다</source>
        <translation>也可以用 Ctrl+Return 執行</translation>
    </message>
    <message>
        <source>
빌드가 끝나면 Google Play ‘%1’ 트랙에 올립니다</source>
        <translation>
建置完成後上傳至 Google Play 的 ‘%1’ 測試群組</translation>
    </message>
    <message>
        <source>프로젝트 분석 실패</source>
        <translation>專案分析失敗</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>分析專案</translation>
    </message>
    <message>
        <source>모듈 설정 읽는 중</source>
        <translation>正在讀取模組設定</translation>
    </message>
    <message>
        <source>JDK 검색 중</source>
        <translation>正在搜尋 JDK</translation>
    </message>
    <message>
        <source>빌드 %1개 진행 중</source>
        <translation type="vanished">%1 個建置進行中</translation>
    </message>
    <message>
        <source>대기 %1개</source>
        <translation type="vanished">等待中 %1 個</translation>
    </message>
    <message>
        <source>준비됨</source>
        <translation>準備就緒</translation>
    </message>
    <message>
        <source>확인 필요</source>
        <translation>需要確認</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>%1개 변형 · </source>
        <translation type="vanished">%1 個變化版本 · </translation>
    </message>
    <message>
        <source>모듈 목록을 읽고 있습니다</source>
        <translation>正在讀取模組列表</translation>
    </message>
    <message>
        <source>flavor · 버전 · applicationId 를 읽고 있습니다</source>
        <translation>正在讀取 flavor、版本和 applicationId</translation>
    </message>
    <message>
        <source>설치된 JDK 를 찾고 있습니다</source>
        <translation>正在尋找已安裝的 JDK</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2</source>
        <translation>執行中 %1 · 等待中 %2</translation>
    </message>
    <message>
        <source> · Play %1 업로드</source>
        <translation type="vanished"> · Play %1 上傳</translation>
    </message>
    <message>
        <source>작업 %1개를 대기열에 추가했습니다.</source>
        <translation>已將 %1 個工作加入佇列。</translation>
    </message>
    <message>
        <source>선택된 변형이 없습니다</source>
        <translation>未選擇變化版本</translation>
    </message>
    <message>
        <source>%1개 변형 선택됨</source>
        <translation type="vanished">已選擇 %1 個變化版本</translation>
    </message>
    <message>
        <source>%1개 변형 선택됨 · </source>
        <translation type="vanished">已選擇 %1 個變化版本 · </translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation type="vanished"> 及其他 %1 個</translation>
    </message>
    <message>
        <source>불러온 트랙: %1</source>
        <translation>已載入的測試群組：%1</translation>
    </message>
    <message>
        <source>내부 테스트 · 비공개 테스트 · 공개 테스트 · 프로덕션</source>
        <translation>內部測試、封閉測試、開放測試、正式版</translation>
    </message>
    <message>
        <source>Play Console 에서 직접 검토 · 출시합니다. 아직 게시되지 않은 앱은 초안만 올릴 수 있습니다.</source>
        <translation>請在 Play 管理中心自行檢查並發布。尚未發布的應用程式只能上傳草稿。</translation>
    </message>
    <message>
        <source>트랙의 모든 사용자에게 출시합니다.</source>
        <translation>發布給測試群組的所有使用者。</translation>
    </message>
    <message>
        <source>이 버전의 단계적 출시를 중단 상태로 올립니다.</source>
        <translation>以暫停狀態上傳此版本的分階段發布。</translation>
    </message>
    <message>
        <source>일부 사용자에게만 출시하고 Play Console 에서 비율을 늘립니다.</source>
        <translation>只發布給部分使用者，再於 Play 管理中心提高比例。</translation>
    </message>
    <message>
        <source>⚠ 불러온 목록에 없는 트랙입니다. 이대로 올리면 업로드가 실패합니다.</source>
        <translation>⚠ 此測試群組不在已載入的列表中。直接上傳會失敗。</translation>
    </message>
    <message>
        <source>Play 에서 트랙 %1개를 불러왔습니다 · 칸 오른쪽 ⌄ 에서 종류로 고릅니다.</source>
        <translation type="vanished">已從 Play 載入 %1 個測試群組 · 可在欄位右側的 ⌄ 依類型選擇。</translation>
    </message>
    <message>
        <source>내부 테스트 · 공개 테스트 · 프로덕션은 바로 고를 수 있습니다 · 비공개 테스트는 「트랙 목록 불러오기」 후 이름을 고릅니다</source>
        <translation>內部測試、開放測試和正式版可直接選擇；封閉測試需先「載入測試群組列表」再選擇名稱</translation>
    </message>
    <message>
        <source>bundletool 확인 중</source>
        <translation>正在檢查 bundletool</translation>
    </message>
    <message>
        <source>bundletool 있음</source>
        <translation>已有 bundletool</translation>
    </message>
    <message>
        <source>bundletool 없음</source>
        <translation>沒有 bundletool</translation>
    </message>
    <message>
        <source>bundletool 확인 전</source>
        <translation>尚未檢查 bundletool</translation>
    </message>
    <message>
        <source>SDK 있음</source>
        <translation>已有 SDK</translation>
    </message>
    <message>
        <source>작업 %1개 실패</source>
        <translation type="vanished">%1 個工作失敗</translation>
    </message>
    <message>
        <source>이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.</source>
        <translation>在此畫面啟動的 %1 個工作失敗。按一下這裡，在佇列中查看日誌。</translation>
    </message>
    <message>
        <source>%1 둘 폴더 선택</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>選擇存放 %1 的資料夾</translation>
    </message>
    <message>
        <source>%1 내보낼 수 있습니다</source>
        <extracomment>%1 is the build button&apos;s title with its particle: &quot;APK 생성으로&quot;.</extracomment>
        <translation>可用「%1」匯出</translation>
    </message>
    <message numerus="yes">
        <source>데몬 %n개</source>
        <translation>
            <numerusform>%n 個 daemon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n개 생성</source>
        <translation>
            <numerusform>產生 %n 個 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n개 진행 중</source>
        <translation>
            <numerusform>%n 個建置進行中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>대기 %n개</source>
        <translation>
            <numerusform>%n 個等待中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>작업 %n개 실패</source>
        <translation>
            <numerusform>%n 個工作失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 · </source>
        <translation>
            <numerusform>%n 個變化版本 · </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 선택됨</source>
        <translation>
            <numerusform>已選擇 %n 個變化版本</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 선택됨 · </source>
        <translation>
            <numerusform>已選擇 %n 個變化版本 · </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> 及其他 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play 에서 트랙 %n개를 불러왔습니다 · 칸 오른쪽 ⌄ 에서 종류로 고릅니다.</source>
        <translation>
            <numerusform>已從 Play 載入 %n 個測試群組，可在欄位右側的 ⌄ 依類型選擇。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>변형 %n개</source>
        <translation>
            <numerusform>%n 個變化版本</numerusform>
        </translation>
    </message>
    <message>
        <source>캐시 크기 알 수 없음</source>
        <translation>快取大小未知</translation>
    </message>
    <message>
        <source>build · .gradle 크기 알 수 없음</source>
        <translation>build · .gradle 大小未知</translation>
    </message>
    <message>
        <source>%1 내보내고 Google Play ‘%2’ 트랙에 올릴 수 있습니다</source>
        <extracomment>%1 is the build button&apos;s title with its particle: &quot;APK 생성으로&quot;; %2 the Play track.</extracomment>
        <translation>可用「%1」匯出，並上傳至 Google Play 的 ‘%2’ 測試群組</translation>
    </message>
</context>
<context>
    <name>APKFormController</name>
    <message>
        <source>출력 폴더: %1</source>
        <translation>輸出資料夾：%1</translation>
    </message>
    <message>
        <source>작업 %1개를 대기열에 추가했습니다.</source>
        <translation>已將 %1 個工作加入佇列。</translation>
    </message>
    <message>
        <source>브랜치를 바꾸지 못했습니다. %1</source>
        <translation>無法切換分支。%1</translation>
    </message>
    <message>
        <source>… 외 %1개</source>
        <translation type="vanished">…及其他 %1 個</translation>
    </message>
    <message>
        <source>.mapping.txt (있을 때)</source>
        <translation type="vanished">.mapping.txt（若有）</translation>
    </message>
    <message>
        <source>.native-debug-symbols.zip (있을 때)</source>
        <translation type="vanished">.native-debug-symbols.zip（若有）</translation>
    </message>
    <message>
        <source>변형 %1개 · 파일 이름 끝에 _&lt;변형&gt; 이 붙습니다.</source>
        <translation type="vanished">%1 個變化版本 · 檔名結尾會加上 _&lt;變化版本&gt;。</translation>
    </message>
    <message>
        <source>.mapping.txt · .native-debug-symbols.zip(있을 때)</source>
        <translation>.mapping.txt 和 .native-debug-symbols.zip（若有）</translation>
    </message>
    <message>
        <source> 변형마다 같은 이름의 %1 도 함께 생깁니다.</source>
        <translation> 每個變化版本也會一併產生同名的 %1。</translation>
    </message>
    <message>
        <source> 앱 이름이 다른 변형은 {앱이름}_{버전} 폴더가 따로 생깁니다.</source>
        <translation> 應用程式名稱不同的變化版本會另外建立 {應用程式名稱}_{版本} 資料夾。</translation>
    </message>
    <message>
        <source>빌드 뒤 Google Play 에 업로드합니다 (트랙 %1).</source>
        <translation>建置後上傳至 Google Play（測試群組 %1）。</translation>
    </message>
    <message>
        <source>미지정</source>
        <translation>未指定</translation>
    </message>
    <message>
        <source>선택한 키가 보관함에 없습니다. 다시 고르세요.</source>
        <translation>所選的金鑰不在保管庫中。請重新選擇。</translation>
    </message>
    <message>
        <source>트랙 목록을 불러오는 중입니다</source>
        <translation>正在載入測試群組列表</translation>
    </message>
    <message>
        <source>패키지명을 입력하거나 모듈을 선택하세요.</source>
        <translation>請輸入套件名稱或選擇模組。</translation>
    </message>
    <message>
        <source>트랙 목록을 불러올 수 없습니다.</source>
        <translation>無法載入測試群組列表。</translation>
    </message>
    <message>
        <source>트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).</source>
        <translation>測試群組列表是空的（尚未發布的應用程式）。</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기를 취소했습니다.</source>
        <translation>已取消載入測試群組列表。</translation>
    </message>
    <message>
        <source>네트워크 오류: %1</source>
        <translation>網路錯誤：%1</translation>
    </message>
    <message>
        <source>Play 업로드(%1)가 편집 세션을 쓰는 중입니다. 끝난 뒤 트랙 목록을 불러올 수 있습니다.</source>
        <translation>Play 上傳（%1）正在使用編輯工作階段。完成後才能載入測試群組列表。</translation>
    </message>
    <message>
        <source>사용자 —</source>
        <translation>使用者 —</translation>
    </message>
    <message>
        <source>사용자 %1%</source>
        <translation>使用者 %1%</translation>
    </message>
    <message>
        <source>선택한 변형 %1개를 각각 업로드합니다 (대기열 순서대로).</source>
        <translation>將所選的 %1 個變化版本分別上傳（依佇列順序）。</translation>
    </message>
    <message>
        <source>debug 빌드는 debuggable 이라 Play Console 이 거부합니다 — debug 변형은 업로드에 실패합니다.</source>
        <translation>debug 建置為 debuggable，會遭 Play 管理中心拒絕 — debug 變化版本會上傳失敗。</translation>
    </message>
    <message>
        <source>「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt 를 올리지 않습니다.</source>
        <translation>「保留 mapping.txt 和符號」已關閉，不會上傳 mapping.txt。</translation>
    </message>
    <message>
        <source>settings.gradle / gradlew 를 찾지 못했습니다.</source>
        <translation>找不到 settings.gradle / gradlew。</translation>
    </message>
    <message>
        <source>org.gradle.java.home 경로에 JDK 가 없습니다: %1</source>
        <translation>org.gradle.java.home 路徑中沒有 JDK：%1</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 지정하세요.</source>
        <translation>找不到 Android SDK。請在 App 建置 › 工具 › Android SDK 中指定 SDK 路徑。</translation>
    </message>
    <message>
        <source>local.properties 에 sdk.dir 이 없어 ANDROID_HOME 으로 전달합니다 (%1).</source>
        <translation>local.properties 中沒有 sdk.dir，改以 ANDROID_HOME 傳遞（%1）。</translation>
    </message>
    <message>
        <source>Play 패키지명을 입력하세요. (프로젝트에서 applicationId 를 읽지 못했습니다)</source>
        <translation>請輸入 Play 套件名稱。（無法從專案讀取 applicationId）</translation>
    </message>
    <message>
        <source>Android 프로젝트 폴더를 선택하세요.</source>
        <translation>請選擇 Android 專案資料夾。</translation>
    </message>
    <message>
        <source>브랜치를 바꾸고 프로젝트를 다시 읽는 중입니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>正在切換分支並重新讀取專案。完成後請再試一次。</translation>
    </message>
    <message>
        <source>모듈을 선택하세요.</source>
        <translation>請選擇模組。</translation>
    </message>
    <message>
        <source>빌드 타입을 하나 이상 선택하세요.</source>
        <translation>請至少選擇一個建置類型。</translation>
    </message>
    <message>
        <source>Flavor를 하나 이상 선택하세요.</source>
        <translation>請至少選擇一個 Flavor。</translation>
    </message>
    <message>
        <source>Flavor(%1)를 하나 이상 선택하세요.</source>
        <translation>請至少選擇一個 Flavor（%1）。</translation>
    </message>
    <message>
        <source>사용할 JDK 를 선택하세요.</source>
        <translation>請選擇要使用的 JDK。</translation>
    </message>
    <message>
        <source>저장 폴더를 지정하세요.</source>
        <translation>請指定儲存資料夾。</translation>
    </message>
    <message>
        <source>배포 정보의 앱 이름이 비어 있습니다.</source>
        <translation>發佈資訊的應用程式名稱是空白的。</translation>
    </message>
    <message>
        <source>배포 정보의 앱 버전이 비어 있습니다.</source>
        <translation>發佈資訊的應用程式版本是空白的。</translation>
    </message>
    <message>
        <source>배포 정보의 패키지 ID 가 비어 있습니다.</source>
        <translation>發佈資訊的套件 ID 是空白的。</translation>
    </message>
    <message>
        <source>프로젝트·모듈·JDK·저장 폴더를 확인하세요.</source>
        <translation>請確認專案、模組、JDK、儲存資料夾。</translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 %1.</source>
        <translation type="vanished">此專案沒有 gradlew，也找不到已安裝的 Gradle。請在專案中加入 Gradle wrapper，或%1。</translation>
    </message>
    <message>
        <source>같은 Git 저장소의 작업(%1 %2)이 빌드 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 바꾸세요.</source>
        <translation>同一個 Git 存放庫的工作（%1 %2）正在建置，因此未切換分支。請等工作完成或取消後再切換。</translation>
    </message>
    <message>
        <source>같은 Git 저장소의 작업(%1 %2)이 대기 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 바꾸세요.</source>
        <translation>同一個 Git 存放庫的工作（%1 %2）正在等待執行，因此未切換分支。請等工作完成或取消後再切換。</translation>
    </message>
    <message>
        <source>브랜치를 %1 바꿨습니다.</source>
        <extracomment>%1 is the branch with its particle: &quot;main 으로&quot;.</extracomment>
        <translation>已將分支切換為 %1。</translation>
    </message>
    <message>
        <source>같은 패키지에 같은 versionCode %1 올리는 변형이 여럿입니다 (%2). Play 는 먼저 올린 하나만 받고 나머지 업로드는 실패합니다 — 올릴 변형만 선택하세요.</source>
        <extracomment>%1 is the version code with its particle: &quot;12 로&quot;.</extracomment>
        <translation>有多個變化版本以相同的 versionCode %1 上傳至同一個套件（%2）。Play 只接受最先上傳的一個，其餘上傳都會失敗 — 請只選擇要上傳的變化版本。</translation>
    </message>
    <message>
        <source>모든 변형을 패키지명 %1 올리므로 applicationId 가 다른 변형(%2)은 업로드에 실패합니다.</source>
        <extracomment>%1 is the package with its particle: &quot;com.example.app 으로&quot;.</extracomment>
        <translation>所有變化版本都以套件名稱 %1 上傳，因此 applicationId 不同的變化版本（%2）會上傳失敗。</translation>
    </message>
    <message>
        <source>프로젝트가 요구하는 JDK %1 설치돼 있지 않아 대체 JDK 를 골랐습니다.</source>
        <extracomment>%1 is the JDK&apos;s version with its particle: &quot;17 이&quot;.</extracomment>
        <translation>未安裝專案要求的 JDK %1，已改選替代的 JDK。</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 이상이 필요합니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 需要 JDK %2 以上版本。</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 最高支援 JDK %2。使用所選的 JDK %3 可能會失敗。</translation>
    </message>
    <message>
        <source>컴파일 target 이 JDK %1 입니다. 선택한 JDK %2 에서는 빌드가 실패할 수 있습니다.</source>
        <translation>編譯 target 為 JDK %1。使用所選的 JDK %2 建置可能會失敗。</translation>
    </message>
    <message numerus="yes">
        <source>… 외 %n개</source>
        <translation>
            <numerusform>… 及其他 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>변형 %n개 · 파일 이름 끝에 _&lt;변형&gt; 이 붙습니다.</source>
        <translation>
            <numerusform>%n 個變化版本，檔案名稱結尾會加上 _&lt;變化版本&gt;。</numerusform>
        </translation>
    </message>
    <message>
        <source>(있을 때)</source>
        <translation>（若有）</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>two file names inside a sentence</comment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>APKFormPlayPanel</name>
    <message>
        <source>꺼짐</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>설정 필요</source>
        <translation>需要設定</translation>
    </message>
    <message>
        <source>%1 · 목록에 없음</source>
        <translation>%1 · 不在列表中</translation>
    </message>
    <message>
        <source>Google Play 업로드</source>
        <translation>Google Play 上傳</translation>
    </message>
    <message>
        <source>빌드 후 Play Console에 업로드</source>
        <translation>建置後上傳至 Play 管理中心</translation>
    </message>
    <message>
        <source>AAB 빌드가 성공하면 Google Play Developer API 로 지정한 트랙에 올립니다</source>
        <translation>AAB 建置成功後，透過 Google Play Developer API 上傳至指定的測試群組</translation>
    </message>
    <message>
        <source>업로드에 실패해도 빌드는 성공으로 남고, 작업 대기열에서 「다시 업로드」할 수 있습니다.</source>
        <translation>即使上傳失敗，建置仍視為成功，可在工作佇列中「重新上傳」。</translation>
    </message>
    <message>
        <source>켜면 AAB 빌드가 끝난 뒤 서비스 계정으로 Play Console 트랙에 올립니다.</source>
        <translation>開啟後，AAB 建置完成時會以服務帳戶上傳至 Play 管理中心的測試群組。</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>고른 키는 시스템 키링에 넣어 둡니다. 원본 JSON 을 지워도·옮겨도 계속 쓸 수 있습니다.</source>
        <translation>所選的金鑰會存入系統金鑰圈。即使刪除或移動原始 JSON，仍可繼續使用。</translation>
    </message>
    <message>
        <source>서비스 계정 JSON</source>
        <translation>服務帳戶 JSON</translation>
    </message>
    <message>
        <source>릴리스 상태</source>
        <translation>版本狀態</translation>
    </message>
    <message>
        <source>비우면 변형마다 applicationId 로 올립니다.</source>
        <translation>留空則各變化版本以其 applicationId 上傳。</translation>
    </message>
    <message>
        <source>비우면 Play 가 versionName 으로 정합니다</source>
        <translation>留空則由 Play 以 versionName 命名</translation>
    </message>
    <message>
        <source>패키지명</source>
        <translation>套件名稱</translation>
    </message>
    <message>
        <source>릴리스 이름 (선택)</source>
        <translation>版本名稱（選填）</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>測試群組</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>mapping.txt 업로드 (AGP 4.1 이전 프로젝트만)</source>
        <translation>上傳 mapping.txt（僅限 AGP 4.1 之前的專案）</translation>
    </message>
    <message>
        <source>AGP 4.1 이상으로 만든 AAB 는 Play 가 매핑 파일을 자동으로 추출합니다. 「mapping.txt·심볼 보관」이 켜져 있어야 올립니다</source>
        <translation>以 AGP 4.1 以上版本建置的 AAB，Play 會自動擷取對應檔。必須開啟「保留 mapping.txt 和符號」才會上傳</translation>
    </message>
    <message>
        <source>심사 자동 제출 안 함 (changesNotSentForReview)</source>
        <translation>不自動送審 (changesNotSentForReview)</translation>
    </message>
    <message>
        <source>커밋은 하지만 변경 사항을 심사에 보내지 않습니다. Play Console 에서 직접 「검토를 위해 전송」해야 합니다</source>
        <translation>會提交，但不將變更送交審查。必須在 Play 管理中心自行按下「傳送變更以供審查」</translation>
    </message>
    <message>
        <source>Google Cloud 콘솔 &gt; 서비스 계정 &gt; 키에서 만든 JSON 키</source>
        <translation>在 Google Cloud 控制台 &gt; 服務帳戶 &gt; 金鑰 中建立的 JSON 金鑰</translation>
    </message>
    <message>
        <source>고르세요</source>
        <translation>請選擇</translation>
    </message>
    <message>
        <source>등록된 키</source>
        <translation>已登錄的金鑰</translation>
    </message>
    <message>
        <source>옛 방식(경로만 저장됨): %1</source>
        <translation>舊方式（只儲存路徑）：%1</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>取消選擇</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 파일 고르기…</source>
        <translation>選擇服務帳戶 JSON 檔案…</translation>
    </message>
    <message>
        <source>JSON 파일에서 키 추가…</source>
        <translation>從 JSON 檔案加入金鑰…</translation>
    </message>
</context>
<context>
    <name>APKMatrixChip</name>
    <message>
        <source>클릭: 선택 해제 · Alt(또는 Ctrl)+클릭: 이것만 선택</source>
        <translation>按一下：取消選擇 · Alt（或 Ctrl）+按一下：只選這個</translation>
    </message>
    <message>
        <source>클릭: 선택 · Alt(또는 Ctrl)+클릭: 이것만 선택</source>
        <translation>按一下：選擇 · Alt（或 Ctrl）+按一下：只選這個</translation>
    </message>
</context>
<context>
    <name>APKProjectCard</name>
    <message>
        <source>종류</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>無</translation>
    </message>
    <message>
        <source>모듈</source>
        <translation>模組</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Build Type</source>
        <translation>Build Type</translation>
    </message>
    <message>
        <source>Version Name</source>
        <translation>Version Name</translation>
    </message>
    <message>
        <source>Version Code</source>
        <translation>Version Code</translation>
    </message>
    <message>
        <source>예: </source>
        <translation>例如： </translation>
    </message>
</context>
<context>
    <name>APKReleaseStatusColumn</name>
    <message>
        <source>단계적 출시 비율 (0 초과 1 미만, 예: 0.1 = 10%)</source>
        <translation>分階段發布比例（大於 0、小於 1，例如 0.1 = 10%）</translation>
    </message>
    <message>
        <source>릴리스 상태</source>
        <translation>版本狀態</translation>
    </message>
</context>
<context>
    <name>APKTrackColumn</name>
    <message>
        <source>서비스 계정으로 Play 편집을 열어 트랙 이름을 받아 온 뒤 편집을 지웁니다 (아무것도 바꾸지 않습니다) · 패키지 %1</source>
        <translation>以服務帳戶開啟 Play 編輯內容，取得測試群組名稱後即刪除該編輯內容（不會變更任何內容）· 套件 %1</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기</source>
        <translation>載入測試群組列表</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기를 멈춥니다 (Play 설정은 아무것도 바뀌지 않습니다)</source>
        <translation>停止載入測試群組列表（Play 設定不會有任何變更）</translation>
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
        <translation>不是二進位 XML</translation>
    </message>
    <message>
        <source>바이너리 XML 이 잘려 있습니다</source>
        <translation>二進位 XML 已截斷</translation>
    </message>
    <message>
        <source>바이너리 XML 에 최상위 요소가 없습니다</source>
        <translation>二進位 XML 沒有最上層元素</translation>
    </message>
</context>
<context>
    <name>AndroidInspectionDetailsView</name>
    <message>
        <source>%1비트</source>
        <translation>%1 位元</translation>
    </message>
    <message>
        <source>유효 ~ %1</source>
        <translation>有效期限至 %1</translation>
    </message>
    <message>
        <source>Firebase · Google 로그인 · App Links(assetlinks.json) 에 등록하는 값</source>
        <translation>要登錄到 Firebase、Google 登入和 App Links（assetlinks.json）的值</translation>
    </message>
    <message>
        <source>Firebase · Google API 콘솔(OAuth 클라이언트)에 등록하는 값</source>
        <translation>要登錄到 Firebase 和 Google API 控制台（OAuth 用戶端）的值</translation>
    </message>
    <message>
        <source>옛 API 콘솔 · 일부 SDK</source>
        <translation>舊版 API 控制台及部分 SDK</translation>
    </message>
    <message>
        <source>키 해시</source>
        <translation>金鑰雜湊</translation>
    </message>
    <message>
        <source>카카오 · 페이스북 SDK 의 키 해시 (SHA-1 을 Base64 로)</source>
        <translation>Kakao 與 Facebook SDK 的金鑰雜湊（SHA-1 以 Base64 編碼）</translation>
    </message>
    <message>
        <source>AAB 의 인증서는 업로드 키입니다. Play 앱 서명을 쓰면 사용자가 받는 앱은 Play Console › 앱 무결성의 앱 서명 키로 서명됩니다.</source>
        <translation>AAB 的憑證是上傳金鑰。若使用 Play 應用程式簽署，使用者下載的應用程式會以 Play 管理中心 › 應用程式完整性中的應用程式簽署金鑰簽署。</translation>
    </message>
    <message>
        <source>Play 신고가 필요할 수 있음</source>
        <translation>可能需要向 Play 申報</translation>
    </message>
    <message>
        <source>Play Console 의 권한 선언 양식 · 데이터 보안 섹션에 사용 목적을 적어야 할 수 있습니다</source>
        <translation>可能需要在 Play 管理中心的權限聲明表單及資料安全性部分填寫使用目的</translation>
    </message>
    <message>
        <source>위험 권한 (실행 중 사용자 허용)</source>
        <translation>危險權限（執行時由使用者允許）</translation>
    </message>
    <message>
        <source>앱이 실행 중에 사용자에게 허용을 받아야 하는 권한</source>
        <translation>應用程式執行時必須取得使用者允許的權限</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되는 권한</source>
        <translation>安裝時自動允許的權限</translation>
    </message>
    <message>
        <source>앱 · 라이브러리 정의</source>
        <translation>應用程式或程式庫定義</translation>
    </message>
    <message>
        <source>앱이나 라이브러리가 직접 정의한 권한</source>
        <translation>應用程式或程式庫自行定義的權限</translation>
    </message>
    <message>
        <source> (자동)</source>
        <translation> (自動)</translation>
    </message>
    <message>
        <source>지원 언어 %1개</source>
        <translation type="vanished">支援語言：%1 種</translation>
    </message>
    <message>
        <source>화면 밀도 </source>
        <translation type="vanished">螢幕密度 </translation>
    </message>
    <message>
        <source>networkSecurityConfig 로 결정</source>
        <translation>由 networkSecurityConfig 決定</translation>
    </message>
    <message>
        <source>허용</source>
        <translation>允許</translation>
    </message>
    <message>
        <source>차단</source>
        <translation>封鎖</translation>
    </message>
    <message>
        <source>예</source>
        <translation>是</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>否</translation>
    </message>
    <message>
        <source>예 (기본값)</source>
        <translation>是（預設值）</translation>
    </message>
    <message>
        <source>백업 규칙 파일 있음</source>
        <translation>有備份規則檔案</translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>明文 HTTP</translation>
    </message>
    <message>
        <source>networkSecurityConfig 있음</source>
        <translation>有 networkSecurityConfig</translation>
    </message>
    <message>
        <source>예 (설치 때 풀어 둠)</source>
        <translation>是（安裝時解壓縮）</translation>
    </message>
    <message>
        <source>아니오 (APK 안에서 바로 읽음)</source>
        <translation>否（直接從 APK 內讀取）</translation>
    </message>
    <message>
        <source>예 — Play 업로드 불가</source>
        <translation>是 — 無法上傳至 Play</translation>
    </message>
    <message>
        <source>딥링크 스킴</source>
        <translation>深層連結 scheme</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트 · %1 / 전체 %2</source>
        <translation>匯出的元件 · %1 / 共 %2</translation>
    </message>
    <message>
        <source>권한 없음</source>
        <translation>無權限</translation>
    </message>
    <message>
        <source>권한 없이 다른 앱이 부를 수 있습니다</source>
        <translation>其他應用程式不需權限即可呼叫</translation>
    </message>
    <message>
        <source>읽지 못함</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>서명 인증서</source>
        <translation>簽署憑證</translation>
    </message>
    <message>
        <source>디버그 키</source>
        <translation>偵錯金鑰</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>已拷貝</translation>
    </message>
    <message>
        <source>권한을 누르면 무엇을 하는 권한인지 · 사용자 허용이 필요한지 · Play 신고 대상인지 설명이 나옵니다.</source>
        <translation>按一下權限，即可查看該權限的用途、是否需要使用者允許，以及是否需向 Play 申報。</translation>
    </message>
    <message>
        <source>권한 %1개</source>
        <translation type="vanished">權限：%1 個</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>기기 기능 · 리소스</source>
        <translation>裝置功能 · 資源</translation>
    </message>
    <message>
        <source>필수 기능 · %1 — 없는 기기는 Play 에서 설치 대상에서 빠집니다</source>
        <translation>必要功能 · %1 — 不具備的裝置會被 Play 排除在安裝對象之外</translation>
    </message>
    <message>
        <source>선택 기능 · %1</source>
        <translation>選用功能 · %1</translation>
    </message>
    <message>
        <source>매니페스트 보안 설정</source>
        <translation>資訊清單安全性設定</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>匯出的元件</translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>16KB 頁面大小</translation>
    </message>
    <message>
        <source>Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 페이지 크기 지원을 요구합니다. NDK r28+ · AGP 8.5.1+ 로 다시 빌드하거나 라이브러리를 새 버전으로 올리세요.</source>
        <translation>Google Play 要求目標版本為 Android 15（targetSdk 35）以上的應用程式支援 16KB 頁面大小。請以 NDK r28+ 和 AGP 8.5.1+ 重新建置，或將程式庫升級到新版本。</translation>
    </message>
    <message>
        <source>ELF 정렬 16KB 미만 · </source>
        <translation>ELF 對齊小於 16KB · </translation>
    </message>
    <message>
        <source>zip 안 16KB 경계 아님 (zipalign -P 16 필요) · </source>
        <translation>zip 內未對齊 16KB 邊界（需要 zipalign -P 16）· </translation>
    </message>
    <message>
        <source>64비트 네이티브 라이브러리 %1개가 모두 16KB 정렬입니다.</source>
        <translation type="vanished">%1 個 64 位元原生程式庫皆已 16KB 對齊。</translation>
    </message>
    <message>
        <source>읽지 못함 · </source>
        <translation>無法讀取 · </translation>
    </message>
    <message>
        <source>라이브러리 · %1</source>
        <translation>程式庫 · %1</translation>
    </message>
    <message>
        <source>구성 · 크기</source>
        <translation>組成 · 大小</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>압축</source>
        <translation>壓縮後</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>기기별 예상 다운로드 크기 %1 ~ %2</source>
        <translation>各裝置的預估下載大小 %1 ~ %2</translation>
    </message>
    <message>
        <source>기기별 예상 다운로드 크기는 bundletool 로 기기용 APK 를 만들어 계산합니다 (수십 초).</source>
        <translation>各裝置的預估下載大小，是以 bundletool 產生裝置用 APK 計算而得（需數十秒）。</translation>
    </message>
    <message>
        <source>계산 중…</source>
        <translation>正在計算…</translation>
    </message>
    <message>
        <source>다운로드 크기 계산</source>
        <translation>計算下載大小</translation>
    </message>
    <message>
        <source>bundletool 이 없으면 먼저 내려받습니다</source>
        <translation>若沒有 bundletool，會先下載</translation>
    </message>
    <message>
        <source>다운로드 크기 계산 실패 · </source>
        <translation>計算下載大小失敗 · </translation>
    </message>
    <message numerus="yes">
        <source>지원 언어 %n개</source>
        <translation>
            <numerusform>支援 %n 種語言</numerusform>
        </translation>
    </message>
    <message>
        <source>화면 밀도 %1</source>
        <translation>螢幕密度 %1</translation>
    </message>
    <message numerus="yes">
        <source>권한 %n개</source>
        <translation>
            <numerusform>%n 項權限</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>64비트 네이티브 라이브러리 %n개가 모두 16KB 정렬입니다.</source>
        <translation>
            <numerusform>%n 個 64 位元原生程式庫皆已 16KB 對齊。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidNativeOverview</name>
    <message>
        <source>NDK r28 미만은 앱의 .so 를 기본 4KB 로 빌드합니다 (-Wl,-z,max-page-size=16384 필요)</source>
        <translation>低於 r28 的 NDK 預設以 4KB 頁面對齊建置應用程式的 .so（需要 -Wl,-z,max-page-size=16384）</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못함</source>
        <translation>找不到 Android SDK</translation>
    </message>
    <message>
        <source>없음 (%1/ndk)</source>
        <translation>無（%1/ndk）</translation>
    </message>
    <message>
        <source>설치된 NDK</source>
        <translation>已安裝的 NDK</translation>
    </message>
    <message>
        <source>8.5.1 미만 · 압축하지 않은 .so 의 zip 16KB 정렬을 맞추지 않습니다</source>
        <translation>低於 8.5.1 · 不會將未壓縮的 .so 在 zip 中對齊 16KB</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>正在讀取…</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 프로젝트 · 모듈을 선택하세요.</source>
        <translation>請在 App 建置分頁選擇專案和模組。</translation>
    </message>
    <message>
        <source>네이티브 포함</source>
        <translation>含原生程式碼</translation>
    </message>
    <message>
        <source>%1개 (확인한 aar/jar %2개 중)</source>
        <translation type="vanished">%1 個（已檢查的 %2 個 aar/jar 中）</translation>
    </message>
    <message>
        <source>16KB 지원</source>
        <translation>支援 16KB</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1 個</translation>
    </message>
    <message>
        <source>16KB 미지원</source>
        <translation>不支援 16KB</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>無</translation>
    </message>
    <message>
        <source>확인 못함</source>
        <translation>無法確認</translation>
    </message>
    <message>
        <source>%1개 · Gradle 캐시에 aar/jar 없음 (한 번 빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation type="vanished">%1 個 · Gradle 快取中沒有 aar/jar（請建置一次，或在「以 Gradle 查詢遞移相依項目」後再確認）</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>프로젝트 NDK · AGP</source>
        <translation>專案 NDK · AGP</translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>16KB 頁面大小</translation>
    </message>
    <message>
        <source>의존성 aar/jar 의 64비트 .so (arm64-v8a · x86_64) ELF LOAD 정렬을 읽습니다. 앱이 직접 빌드하는 .so 는 산출물 검사(APK · AAB)에서 확인하세요.</source>
        <translation>讀取相依 aar/jar 中 64 位元 .so（arm64-v8a、x86_64）的 ELF LOAD 對齊。應用程式自行建置的 .so 請在產出檢查（APK、AAB）中確認。</translation>
    </message>
    <message>
        <source>라이브러리 빌드 NDK</source>
        <translation>程式庫建置用的 NDK</translation>
    </message>
    <message>
        <source>각 .so 의 .note.android.ident 에 기록된 NDK 버전입니다. NDK r28 이상은 기본으로 16KB 정렬로 빌드하고, 그보다 낮은 NDK 는 빌드 옵션을 줬을 때만 16KB 입니다 — 실제 지원 여부는 위 16KB 판정을 보세요.</source>
        <translation>各 .so 的 .note.android.ident 中記錄的 NDK 版本。NDK r28 以上預設以 16KB 對齊建置，較低版本的 NDK 只有在指定建置選項時才是 16KB — 實際是否支援請看上方的 16KB 判定。</translation>
    </message>
    <message>
        <source>네이티브 라이브러리 %1개</source>
        <translation type="vanished">原生程式庫：%1 個</translation>
    </message>
    <message numerus="yes">
        <source>%n개 (확인한 aar/jar %1개 중)</source>
        <translation>
            <numerusform>%n 個（已檢查的 %1 個 aar/jar 中）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · Gradle 캐시에 aar/jar 없음 (한 번 빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation>
            <numerusform>%n 個 · Gradle 快取中沒有 aar/jar（請先建置一次，或「以 Gradle 查詢遞移相依項目」後再確認）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>네이티브 라이브러리 %n개</source>
        <translation>
            <numerusform>%n 個原生程式庫</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidNativeScan</name>
    <message>
        <source>선언 없음 (AGP 기본 NDK)</source>
        <translation>未宣告（AGP 預設 NDK）</translation>
    </message>
    <message>
        <source>zip 을 읽지 못했습니다 · %1</source>
        <translation>無法讀取 zip：%1</translation>
    </message>
    <message>
        <source>확인 못함</source>
        <translation>無法確認</translation>
    </message>
    <message>
        <source>32비트만</source>
        <translation>僅 32 位元</translation>
    </message>
    <message>
        <source>16KB 미만</source>
        <translation>小於 16KB</translation>
    </message>
</context>
<context>
    <name>AndroidOTADistribution</name>
    <message>
        <source>%1 이상</source>
        <translation>%1 以上</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1 以上</translation>
    </message>
    <message>
        <source>APK 파일만 기기에 바로 설치할 수 있습니다: %1</source>
        <translation>只有 APK 檔案能直接安裝到裝置：%1</translation>
    </message>
    <message>
        <source>APK URL을 https 주소로 입력하세요.</source>
        <translation>請以 https 位址輸入 APK URL。</translation>
    </message>
    <message>
        <source>APK URL은 https:// 로 시작하는 올바른 주소여야 합니다. Chrome 은 http 다운로드를 막거나 경고합니다.</source>
        <translation>APK URL 必須是以 https:// 開頭的正確位址。Chrome 會封鎖 http 下載或顯示警告。</translation>
    </message>
    <message>
        <source>install.html 과 QR 코드 중 하나는 만들어야 합니다.</source>
        <translation>install.html 和 QR 碼至少要製作一種。</translation>
    </message>
    <message>
        <source>APK URL이 폴더 주소라서 APK 파일 이름을 붙여 씁니다. APK · install.html · QR 을 모두 그 폴더에 올리세요.</source>
        <translation>APK URL 是資料夾位址，因此會附加 APK 檔名。請將 APK、install.html 和 QR 碼全部上傳到該資料夾。</translation>
    </message>
    <message>
        <source>APK URL이 .apk 로 끝나지 않습니다. 업로드한 APK 파일의 정확한 주소인지 확인하세요.</source>
        <translation>APK URL 不是以 .apk 結尾。請確認是否為所上傳 APK 檔案的正確位址。</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>버전 %1 (%2)</source>
        <translation>版本 %1 (%2)</translation>
    </message>
    <message>
        <source>APK 내려받기</source>
        <translation>下載 APK</translation>
    </message>
    <message>
        <source>설치 페이지 QR — 다른 기기 카메라로 스캔</source>
        <translation>安裝頁面 QR — 用其他裝置的相機掃描</translation>
    </message>
    <message>
        <source>Android 기기의 Chrome 에서 버튼을 눌러 APK 를 내려받습니다.</source>
        <translation>在 Android 裝置的 Chrome 中按下按鈕下載 APK。</translation>
    </message>
    <message>
        <source>다운로드가 끝나면 알림이나 「다운로드」 에서 파일을 엽니다.</source>
        <translation>下載完成後，從通知或「下載」中打開檔案。</translation>
    </message>
    <message>
        <source>「출처를 알 수 없는 앱」 허용을 묻으면 이 브라우저(또는 파일 앱)에 설치 권한을 허용합니다.</source>
        <translation>若詢問是否允許「安裝不明應用程式」，請允許此瀏覽器（或檔案應用程式）的安裝權限。</translation>
    </message>
    <message>
        <source>이미 설치된 앱과 서명 키가 다르거나, 설치된 버전보다 versionCode 가 낮으면 업데이트되지 않습니다. 이때는 기존 앱을 지운 뒤 설치하세요.</source>
        <translation>若與已安裝應用程式的簽署金鑰不同，或 versionCode 低於已安裝的版本，就無法更新。此時請先解除安裝現有的應用程式再安裝。</translation>
    </message>
    <message>
        <source>Play 프로텍트가 경고를 띄우면 「세부정보 더보기 › 무시하고 설치」 를 누르세요.</source>
        <translation>若 Play 安全防護顯示警告，請按「更多詳細資料 › 仍要安裝」。</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>套件</translation>
    </message>
    <message>
        <source>필요 버전</source>
        <translation>需求版本</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>產生時間</translation>
    </message>
</context>
<context>
    <name>AndroidOTAView</name>
    <message>
        <source>OTA 배포 파일 생성</source>
        <translation>產生 OTA 發布檔案</translation>
    </message>
    <message>
        <source>APK로 설치 페이지(install.html)와 QR 코드를 만들어 APK 옆 「&lt;APK 이름&gt;_OTA」 폴더에 APK와 함께 둡니다. 폴더째 https 서버에 올리면 Android 기기 브라우저에서 내려받아 설치할 수 있습니다. AAB는 기기에 바로 설치할 수 없습니다.</source>
        <translation>以 APK 製作安裝頁面（install.html）和 QR 碼，並與 APK 一起放在 APK 旁的「&lt;APK 名稱&gt;_OTA」資料夾中。將整個資料夾上傳到 https 伺服器後，即可在 Android 裝置的瀏覽器下載並安裝。AAB 無法直接安裝到裝置。</translation>
    </message>
    <message>
        <source>APK 파일을 끌어다 놓으세요</source>
        <translation>請將 APK 檔案拖放到這裡</translation>
    </message>
    <message>
        <source>앱 정보는 APK에서 자동으로 읽습니다</source>
        <translation>應用程式資訊會自動從 APK 讀取</translation>
    </message>
    <message>
        <source>APK 선택…</source>
        <translation>選擇 APK…</translation>
    </message>
    <message>
        <source>다른 APK…</source>
        <translation>其他 APK…</translation>
    </message>
    <message>
        <source>APK 정보를 읽는 중…</source>
        <translation>正在讀取 APK 資訊…</translation>
    </message>
    <message>
        <source>APK에서 읽음 · 고칠 수 있음</source>
        <translation>從 APK 讀取 · 可修改</translation>
    </message>
    <message>
        <source>비우면 APK 파일 이름</source>
        <translation>留空則使用 APK 檔名</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>套件</translation>
    </message>
    <message>
        <source>https://files.example.com/app/ 또는 …/&lt;파일&gt;.apk</source>
        <translation>https://files.example.com/app/ 或 …/&lt;檔案&gt;.apk</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>留空則使用應用程式名稱</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>조직 이름</source>
        <translation>組織名稱</translation>
    </message>
    <message>
        <source>OTA 설치 파일을 만들 APK 를 선택하세요</source>
        <translation>請選擇要製作 OTA 安裝檔案的 APK</translation>
    </message>
    <message>
        <source>APK (*.apk *.APK)</source>
        <translation>APK (*.apk *.APK)</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.apk</source>
        <translation>&lt;檔案&gt;.apk</translation>
    </message>
    <message>
        <source>카메라로 찍으면 브라우저에서 설치 페이지가 열립니다</source>
        <translation>用相機拍攝後，會在瀏覽器中打開安裝頁面</translation>
    </message>
    <message>
        <source>카메라로 찍으면 APK 다운로드가 시작됩니다</source>
        <translation>用相機拍攝後，會開始下載 APK</translation>
    </message>
    <message>
        <source>설치 페이지 주소</source>
        <translation>安裝頁面位址</translation>
    </message>
    <message>
        <source>APK 주소</source>
        <translation>APK 位址</translation>
    </message>
    <message>
        <source>서버에 올릴 파일 · %1</source>
        <translation>要上傳到伺服器的檔案 · %1</translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>APK 옆 「&lt;APK 이름&gt;_OTA」 폴더에 APK와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.</source>
        <translation>在 APK 旁的「&lt;APK 名稱&gt;_OTA」資料夾中建立 APK 和安裝檔案（%1）。若有同名檔案會覆寫。</translation>
    </message>
</context>
<context>
    <name>AndroidOTAWriter</name>
    <message>
        <source>AAB 는 기기에 바로 설치할 수 없습니다. 같은 빌드의 APK(예: universal APK)를 선택하세요.</source>
        <translation>AAB 無法直接安裝到裝置。請選擇同一建置的 APK（例如 universal APK）。</translation>
    </message>
    <message>
        <source>APK 파일만 받습니다: %1</source>
        <translation>只接受 APK 檔案：%1</translation>
    </message>
    <message>
        <source>APK 정보를 읽지 못했습니다 (Android SDK build-tools 가 필요합니다) — 아래 값을 직접 입력하세요.</source>
        <translation>無法讀取 APK 資訊（需要 Android SDK build-tools）— 請直接輸入下方的值。</translation>
    </message>
    <message>
        <source>APK 파일을 선택하세요.</source>
        <translation>請選擇 APK 檔案。</translation>
    </message>
    <message>
        <source>APK 정보를 읽는 중입니다.</source>
        <translation>正在讀取 APK 資訊。</translation>
    </message>
    <message>
        <source>APK 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.</source>
        <translation>無法讀取 APK 資訊：%1 — 請直接輸入下方的值。</translation>
    </message>
    <message>
        <source>패키지 이름을 입력하세요.</source>
        <translation>請輸入套件名稱。</translation>
    </message>
    <message>
        <source>APK 주소 복사됨</source>
        <translation>已拷貝 APK 位址</translation>
    </message>
    <message>
        <source>서명 검증에 실패한 APK 는 기기에 설치되지 않습니다.</source>
        <translation>簽署驗證失敗的 APK 無法安裝到裝置。</translation>
    </message>
    <message>
        <source>testOnly APK 는 브라우저로 내려받아 설치할 수 없습니다 (adb install -t 만 가능).</source>
        <translation>testOnly APK 無法透過瀏覽器下載安裝（只能用 adb install -t）。</translation>
    </message>
    <message>
        <source>디버그 키로 서명돼 있습니다. 릴리스 키로 서명한 앱이 설치된 기기에는 업데이트로 설치되지 않습니다.</source>
        <translation>此 APK 以偵錯金鑰簽署。已安裝以發布金鑰簽署之應用程式的裝置，無法以更新方式安裝。</translation>
    </message>
</context>
<context>
    <name>AndroidResourceTable</name>
    <message>
        <source>리소스 표(resources.arsc)가 잘려 있습니다</source>
        <translation>資源表（resources.arsc）已截斷</translation>
    </message>
    <message>
        <source>리소스 표(resources.arsc) 형식이 아닙니다</source>
        <translation>不是資源表（resources.arsc）格式</translation>
    </message>
</context>
<context>
    <name>AndroidToolchain</name>
    <message>
        <source>SDK 경로에 줄바꿈이 들어 있어 local.properties 에 쓰지 않았습니다</source>
        <translation>SDK 路徑含有換行，未寫入 local.properties</translation>
    </message>
    <message>
        <source>local.properties 가 UTF-8 텍스트가 아니라 바꾸지 않았습니다: %1</source>
        <translation>local.properties 不是 UTF-8 文字，未變更：%1</translation>
    </message>
    <message>
        <source>## Dovenrik 가 생성한 파일입니다. 버전 관리에 넣지 마세요.</source>
        <translation>## 此檔案由 Dovenrik 產生。請勿加入版本控制。</translation>
    </message>
    <message>
        <source>local.properties 를 쓰지 못했습니다: %1</source>
        <translation>無法寫入 local.properties：%1</translation>
    </message>
    <message>
        <source>프로젝트 gradlew</source>
        <translation>專案 gradlew</translation>
    </message>
    <message>
        <source>Wrapper 배포판 (~/.gradle)</source>
        <translation>Wrapper 發行版（~/.gradle）</translation>
    </message>
    <message>
        <source>기본 위치 (~/Library/Android/sdk)</source>
        <translation>預設位置（~/Library/Android/sdk）</translation>
    </message>
    <message>
        <source>기본 위치 (~/Android/Sdk)</source>
        <translation>預設位置（~/Android/Sdk）</translation>
    </message>
    <message>
        <source>휴지통으로 옮겼습니다</source>
        <translation type="vanished">移到垃圾桶</translation>
    </message>
    <message>
        <source>정리했습니다</source>
        <translation type="vanished">清理</translation>
    </message>
    <message>
        <source>외 %1개</source>
        <translation type="vanished">及其他 %1 個</translation>
    </message>
    <message>
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %1개는 바로 삭제했습니다 (복구 불가): </source>
        <translation type="vanished">⚠️ 此卷宗無法使用垃圾桶，已直接刪除 %1 個（無法復原）： </translation>
    </message>
    <message>
        <source>Debian 패키지 (/usr/lib/android-sdk)</source>
        <translation>Debian 套件（/usr/lib/android-sdk）</translation>
    </message>
    <message>
        <source>시간 초과 (%1초) — %2 종료했습니다
</source>
        <extracomment>%2 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="vanished">逾時（%1 秒）— 已結束 %2
</translation>
    </message>
    <message numerus="yes">
        <source>시간 초과 (%n초) — %1 종료했습니다
</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>
            <numerusform>逾時（%n 秒）— 已結束 %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>외 %n개</source>
        <translation>
            <numerusform>及其他 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %n개는 바로 삭제했습니다 (복구 불가): %1</source>
        <translation>
            <numerusform>⚠️ 卷宗無法使用垃圾桶，已直接刪除 %n 個（無法復原）：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 멈춘 뒤의 %n개는 옮기지 않고 그대로 두었습니다: %1</source>
        <translation>
            <numerusform>⚠️ 已中途停止，其餘 %n 個未移動，保持原樣：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidToolsController</name>
    <message>
        <source>❌ 데몬 종료 실패: </source>
        <translation>❌ 結束 daemon 失敗： </translation>
    </message>
    <message>
        <source>✅ gradlew --stop 완료</source>
        <translation>✅ gradlew --stop 完成</translation>
    </message>
    <message>
        <source>⚠️ 빌드가 실행 중이라 Gradle 캐시를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ 有建置正在執行，未清理 Gradle 快取 — 請在建置完成後再試一次</translation>
    </message>
    <message>
        <source>❌ 캐시 정리 실패: </source>
        <translation>❌ 清理快取失敗： </translation>
    </message>
    <message>
        <source>⚠️ 정리할 Gradle 캐시가 없습니다: </source>
        <translation>⚠️ 沒有可清理的 Gradle 快取： </translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 %1: %2</source>
        <translation type="vanished">✅ Gradle 快取已%1：%2</translation>
    </message>
    <message>
        <source>⚠️ 이 프로젝트 빌드가 실행 중이라 빌드 폴더를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ 此專案的建置正在執行，未清理建置資料夾 — 請在建置完成後再試一次</translation>
    </message>
    <message>
        <source>⚠️ 저장 폴더(산출물)가 들어 있어 건너뛰었습니다: </source>
        <translation>⚠️ 內含儲存資料夾（產出檔），已略過： </translation>
    </message>
    <message>
        <source>❌ 빌드 폴더 정리 실패: </source>
        <translation>❌ 清理建置資料夾失敗： </translation>
    </message>
    <message>
        <source>⚠️ 빌드 폴더가 이미 없습니다 — 다시 읽습니다</source>
        <translation>⚠️ 建置資料夾已不存在 — 重新讀取</translation>
    </message>
    <message>
        <source>✅ 프로젝트 빌드 폴더 %1개를 %2</source>
        <translation type="vanished">✅ %1 個專案建置資料夾已%2</translation>
    </message>
    <message>
        <source>Android SDK 폴더(platforms, build-tools 가 있는 곳)를 선택하세요</source>
        <translation>請選擇 Android SDK 資料夾（含有 platforms 和 build-tools 的資料夾）</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>⚠️ 프로젝트를 먼저 선택하세요.</source>
        <translation>⚠️ 請先選擇專案。</translation>
    </message>
    <message>
        <source>❌ local.properties 쓰기 실패: </source>
        <translation>❌ 寫入 local.properties 失敗： </translation>
    </message>
    <message>
        <source>✅ local.properties 에 sdk.dir=%1 기록</source>
        <translation>✅ 已在 local.properties 寫入 sdk.dir=%1</translation>
    </message>
    <message>
        <source>· bundletool %1 내려받는 중… (%2)</source>
        <translation>· 正在下載 bundletool %1…（%2）</translation>
    </message>
    <message>
        <source>⏹ bundletool 내려받기를 취소했습니다</source>
        <translation>⏹ 已取消下載 bundletool</translation>
    </message>
    <message>
        <source>❌ bundletool 내려받기 실패: </source>
        <translation>❌ 下載 bundletool 失敗： </translation>
    </message>
    <message>
        <source>✅ bundletool %1 내려받기 완료: %2</source>
        <translation>✅ bundletool %1 下載完成：%2</translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool-all-&lt;버전&gt;.jar 를 선택하세요</source>
        <translation>請選擇以 java -jar 執行的 bundletool-all-&lt;版本&gt;.jar</translation>
    </message>
    <message>
        <source>· bundletool jar 지정: </source>
        <translation>· 指定 bundletool jar： </translation>
    </message>
    <message>
        <source>· bundletool 직접 지정을 해제했습니다 — 기본 위치의 jar 를 씁니다</source>
        <translation>· 已取消直接指定 bundletool — 使用預設位置的 jar</translation>
    </message>
    <message>
        <source>지정한 jar 가 없습니다: </source>
        <translation>指定的 jar 不存在： </translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool jar 가 아닙니다 (Main-Class 없음): </source>
        <translation>不是以 java -jar 執行的 bundletool jar（沒有 Main-Class）： </translation>
    </message>
    <message>
        <source>없음</source>
        <translation>無</translation>
    </message>
    <message>
        <source>버전 확인 실패</source>
        <translation>版本確認失敗</translation>
    </message>
    <message>
        <source>작업 중…</source>
        <translation>處理中…</translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 휴지통으로 옮겼습니다: %1</source>
        <translation>✅ Gradle 快取已移到垃圾桶：%1</translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 정리했습니다: %1</source>
        <translation>✅ Gradle 快取已清理：%1</translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 빌드 폴더 %n개를 휴지통으로 옮겼습니다</source>
        <translation>
            <numerusform>✅ 已將 %n 個專案建置資料夾移到垃圾桶</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 빌드 폴더 %n개를 정리했습니다</source>
        <translation>
            <numerusform>✅ 已清理 %n 個專案建置資料夾</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidToolsView</name>
    <message>
        <source>앱 빌드 탭에서 프로젝트를 선택하면 프로젝트별 정보가 표시됩니다.</source>
        <translation>在 App 建置分頁選擇專案後，會顯示各專案的資訊。</translation>
    </message>
    <message>
        <source>휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제).</source>
        <translation>在清空垃圾桶之前都可以復原（若卷宗無法使用垃圾桶則直接刪除）。</translation>
    </message>
    <message>
        <source>저장 폴더(산출물)가 들어 있어 건너뜁니다: </source>
        <translation>內含儲存資料夾（產出檔），將略過： </translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 Gradle · AGP · Kotlin · Java · SDK 버전을 표시합니다.</source>
        <translation>選擇專案後會顯示 Gradle、AGP、Kotlin、Java 和 SDK 版本。</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>正在讀取…</translation>
    </message>
    <message>
        <source>모듈을 선택하면 표시됩니다.</source>
        <translation>選擇模組後即會顯示。</translation>
    </message>
    <message>
        <source>설치됨</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>JDK (선택)</source>
        <translation>JDK（所選）</translation>
    </message>
    <message>
        <source>프로젝트 없음</source>
        <translation>沒有專案</translation>
    </message>
    <message>
        <source>gradlew 없음 (시스템 gradle 사용)</source>
        <translation>沒有 gradlew（使用系統 gradle）</translation>
    </message>
    <message>
        <source>JDK %1~%2</source>
        <translation>JDK %1~%2</translation>
    </message>
    <message>
        <source>검색 중…</source>
        <translation>正在搜尋…</translation>
    </message>
    <message>
        <source>실행 중 %1개</source>
        <translation type="vanished">執行中 %1 個</translation>
    </message>
    <message>
        <source>실행 중인 데몬 없음</source>
        <translation>沒有執行中的 daemon</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 데몬을 종료할 수 없습니다</source>
        <translation>此專案建置期間無法結束 daemon</translation>
    </message>
    <message>
        <source>이 프로젝트 Gradle 버전의 데몬을 모두 종료합니다</source>
        <translation>結束此專案 Gradle 版本的所有 daemon</translation>
    </message>
    <message>
        <source>계산 중…</source>
        <translation>正在計算…</translation>
    </message>
    <message>
        <source>빌드 중에는 캐시를 지울 수 없습니다</source>
        <translation>建置期間無法清除快取</translation>
    </message>
    <message>
        <source>찾지 못함</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>출처: </source>
        <translation>來源： </translation>
    </message>
    <message>
        <source>local.properties 의 sdk.dir, ANDROID_HOME, ANDROID_SDK_ROOT, %1 순으로 찾습니다. Android Studio 로 SDK 를 설치하거나 폴더를 직접 지정하세요.</source>
        <translation>依 local.properties 的 sdk.dir、ANDROID_HOME、ANDROID_SDK_ROOT、%1 的順序尋找。請用 Android Studio 安裝 SDK，或直接指定資料夾。</translation>
    </message>
    <message>
        <source> 외 </source>
        <translation type="vanished"> + </translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 확인합니다.</source>
        <translation>選擇專案後即會檢查。</translation>
    </message>
    <message>
        <source>local.properties 가 없습니다. Gradle 이 SDK 를 못 찾으면 빌드가 실패합니다.</source>
        <translation>沒有 local.properties。若 Gradle 找不到 SDK，建置會失敗。</translation>
    </message>
    <message>
        <source>local.properties 에 sdk.dir 이 없습니다.</source>
        <translation>local.properties 中沒有 sdk.dir。</translation>
    </message>
    <message>
        <source>sdk.dir 이 존재하지 않는 경로를 가리킵니다: </source>
        <translation>sdk.dir 指向不存在的路徑： </translation>
    </message>
    <message>
        <source>내려받는 중에는 다시 확인하지 않습니다</source>
        <translation>下載期間不會重新檢查</translation>
    </message>
    <message>
        <source>확인하는 중입니다</source>
        <translation>正在檢查</translation>
    </message>
    <message>
        <source>bundletool jar 다시 확인</source>
        <translation>重新檢查 bundletool jar</translation>
    </message>
    <message>
        <source>AAB 산출물 검사와 기기 설치(universal APK 만들기)에 씁니다.</source>
        <translation>用於 AAB 產出檢查和裝置安裝（製作 universal APK）。</translation>
    </message>
    <message>
        <source>내려받는 중입니다… 끝나면 다시 확인합니다.</source>
        <translation>正在下載… 完成後會重新檢查。</translation>
    </message>
    <message>
        <source>AAB 산출물 검사 일부와 AAB 기기 설치에 필요합니다. 내려받거나 bundletool-all jar 를 직접 지정하세요.</source>
        <translation>部分 AAB 產出檢查和 AAB 裝置安裝需要此工具。請下載，或直接指定 bundletool-all jar。</translation>
    </message>
    <message>
        <source>다시 내려받기 (≈32 MB)</source>
        <translation>重新下載（≈32 MB）</translation>
    </message>
    <message>
        <source>내려받기 (≈32 MB)</source>
        <translation>下載（≈32 MB）</translation>
    </message>
    <message>
        <source>내려받는 중입니다</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation>下載後以 java -jar … version 確認並替換。</translation>
    </message>
    <message>
        <source> · 받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation type="vanished"> · 下載後以 java -jar … version 確認並替換。</translation>
    </message>
    <message>
        <source> 받음</source>
        <translation type="vanished"> 已下載</translation>
    </message>
    <message>
        <source>지정 안 함 · 기본 위치의 jar 를 씁니다</source>
        <translation>未指定（使用預設位置的 jar）</translation>
    </message>
    <message>
        <source> · 기본 위치의 jar 를 대신 씁니다.</source>
        <translation type="vanished"> · 改用預設位置的 jar。</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 build · .gradle 폴더 용량을 표시합니다.</source>
        <translation>選擇專案後會顯示 build 和 .gradle 資料夾的大小。</translation>
    </message>
    <message>
        <source>build · .gradle 폴더를 찾는 중…</source>
        <translation>正在尋找 build 和 .gradle 資料夾…</translation>
    </message>
    <message>
        <source>정리할 build · .gradle 폴더가 없습니다.</source>
        <translation>沒有可清理的 build 或 .gradle 資料夾。</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 정리할 수 없습니다</source>
        <translation>此專案建置期間無法清理</translation>
    </message>
    <message>
        <source>새로고침이 끝난 뒤 정리할 수 있습니다</source>
        <translation>重新整理完成後即可清理</translation>
    </message>
    <message>
        <source>모든 폴더에 저장 폴더(산출물)가 들어 있어 정리할 폴더가 없습니다</source>
        <translation>所有資料夾都含有儲存資料夾（產出檔），沒有可清理的資料夾</translation>
    </message>
    <message>
        <source>루트·모듈(중첩 모듈 포함)의 build 폴더와 .gradle 을 휴지통으로 옮깁니다 (저장 폴더가 든 폴더는 건너뜀)</source>
        <translation>將根專案和各模組（含巢狀模組）的 build 資料夾及 .gradle 移到垃圾桶（略過含有儲存資料夾的資料夾）</translation>
    </message>
    <message>
        <source>아직 실행한 작업이 없습니다.</source>
        <translation>尚未執行任何工作。</translation>
    </message>
    <message>
        <source>경로 복사</source>
        <translation>拷貝路徑</translation>
    </message>
    <message>
        <source>Gradle 캐시를 휴지통으로 옮길까요?</source>
        <translation>要將 Gradle 快取移到垃圾桶嗎？</translation>
    </message>
    <message>
        <source>휴지통으로 이동</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>프로젝트 빌드 폴더를 휴지통으로 옮길까요?</source>
        <translation>要將專案建置資料夾移到垃圾桶嗎？</translation>
    </message>
    <message>
        <source>사용 중인 버전</source>
        <translation>使用中的版本</translation>
    </message>
    <message>
        <source>프로젝트 정리</source>
        <translation>清理專案</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>工作記錄</translation>
    </message>
    <message>
        <source>빌드 환경</source>
        <translation>建置環境</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>그 외 플러그인</source>
        <translation>其他外掛程式</translation>
    </message>
    <message>
        <source>설치된 Gradle</source>
        <translation>已安裝的 Gradle</translation>
    </message>
    <message>
        <source>gradlew --stop</source>
        <translation>gradlew --stop</translation>
    </message>
    <message>
        <source>데몬</source>
        <translation>daemon</translation>
    </message>
    <message>
        <source>캐시 휴지통으로</source>
        <translation>快取移到垃圾桶</translation>
    </message>
    <message>
        <source>캐시</source>
        <translation>快取</translation>
    </message>
    <message>
        <source>SDK 경로</source>
        <translation>SDK 路徑</translation>
    </message>
    <message>
        <source>sdk.dir 쓰기</source>
        <translation>寫入 sdk.dir</translation>
    </message>
    <message>
        <source>감지된 SDK 경로로 local.properties 의 sdk.dir 을 씁니다</source>
        <translation>以偵測到的 SDK 路徑寫入 local.properties 的 sdk.dir</translation>
    </message>
    <message>
        <source>SDK 폴더 직접 지정…</source>
        <translation>直接指定 SDK 資料夾…</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>正在檢查…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>無</translation>
    </message>
    <message>
        <source>버전 확인 실패</source>
        <translation>版本確認失敗</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>내려받기를 멈춥니다 (이미 받아 둔 jar 는 그대로 둡니다)</source>
        <translation>停止下載（已下載的 jar 會保留）</translation>
    </message>
    <message>
        <source>내려받기</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>직접 지정…</source>
        <translation>直接指定…</translation>
    </message>
    <message>
        <source>내려받는 중에는 바꿀 수 없습니다</source>
        <translation>下載期間無法變更</translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool-all jar 를 고릅니다 (복사하지 않습니다)</source>
        <translation>選擇以 java -jar 執行的 bundletool-all jar（不會拷貝）</translation>
    </message>
    <message>
        <source>직접 지정 해제</source>
        <translation>取消直接指定</translation>
    </message>
    <message>
        <source>직접 지정</source>
        <translation>直接指定</translation>
    </message>
    <message>
        <source>저장 폴더 포함 · 건너뜀</source>
        <translation>含儲存資料夾 · 略過</translation>
    </message>
    <message>
        <source>앱 빌드(iOS · Android)의 저장 폴더나 대기열 작업의 산출물 폴더가 이 안에 있어 휴지통으로 옮기지 않습니다 (산출물 · mapping.txt 는 다시 만들 수 없습니다)</source>
        <translation>此資料夾內含 App 建置（iOS 或 Android）的儲存資料夾或佇列工作的產出檔資料夾，因此不會移到垃圾桶（產出檔和 mapping.txt 無法重新產生）</translation>
    </message>
    <message>
        <source>빌드 폴더 휴지통으로</source>
        <translation>建置資料夾移到垃圾桶</translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 %1.</source>
        <translation type="vanished">找不到 Gradle。請使用專案的 gradlew，或%1。</translation>
    </message>
    <message>
        <source>gradlew 없음</source>
        <translation>沒有 gradlew</translation>
    </message>
    <message>
        <source>%1 daemon 로그 폴더(%2)를 휴지통으로 옮깁니다. 휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제). 다음 빌드에서 의존성을 다시 내려받아 시간이 오래 걸립니다.</source>
        <extracomment>%1 is a folder with its particle: &quot;~/.gradle/caches 와&quot;.</extracomment>
        <translation>將 %1 和 daemon 日誌資料夾（%2）移到垃圾桶。在清空垃圾桶前都可以復原（若卷宗無法使用垃圾桶則直接刪除）。下次建置時會重新下載相依項目，需要較長時間。</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 이상이 필요합니다. 선택한 JDK 는 %3 입니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 需要 JDK %2 以上版本。所選的 JDK 為 %3。</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 最高支援 JDK %2。使用所選的 JDK %3 可能會失敗。</translation>
    </message>
    <message>
        <source>Java target %1 보다 낮은 JDK %2 선택돼 있습니다.</source>
        <extracomment>%2 is the JDK&apos;s version with its particle: &quot;17 이&quot;.</extracomment>
        <translation>所選的 JDK %2 低於 Java target %1。</translation>
    </message>
    <message>
        <source>%1 daemon 로그를 휴지통으로 옮깁니다</source>
        <extracomment>%1 is a folder with its particle: &quot;~/.gradle/caches 와&quot;.</extracomment>
        <translation>將 %1 和 daemon 日誌移到垃圾桶</translation>
    </message>
    <message>
        <source>GitHub google/bundletool %1 릴리스의 %2 %3 에 받습니다</source>
        <extracomment>%2 is the file&apos;s name with its particle: &quot;bundletool-all.jar 를&quot;.</extracomment>
        <translation>將 GitHub google/bundletool %1 版本的 %2 下載到 %3</translation>
    </message>
    <message numerus="yes">
        <source>실행 중 %n개</source>
        <translation>
            <numerusform>%n 個執行中</numerusform>
        </translation>
    </message>
    <message>
        <source> 외 %1</source>
        <translation> 及其他 %1 個</translation>
    </message>
    <message>
        <source>%1 · 받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation>將下載至 %1，以 java -jar … version 確認後再替換。</translation>
    </message>
    <message>
        <source>%1 받음</source>
        <translation>已下載 %1</translation>
    </message>
    <message>
        <source>%1 · 기본 위치의 jar 를 대신 씁니다.</source>
        <translation>%1（改用預設位置的 jar）</translation>
    </message>
    <message>
        <source>알 수 없음 · 읽을 수 없는 폴더가 있습니다</source>
        <translation>未知（有無法讀取的資料夾）</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>산출물 검사 도구가 아직 연결되지 않았습니다</source>
        <translation>產出檢查工具尚未連接</translation>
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
        <translation>不明的 altool 錯誤</translation>
    </message>
    <message>
        <source>altool 오류</source>
        <translation>altool 錯誤</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정(Accounts)에 로그인된 Apple ID 가 API 키 업로드를 방해할 수 있습니다. 빌드용 Mac 에서는 계정을 비우고 API 키만 쓰세요.</source>
        <translation>登入 Xcode › 設定 › 帳號（Accounts）的 Apple ID 可能會妨礙以 API 金鑰上傳。在建置用的 Mac 上，請移除所有帳號，只使用 API 金鑰。</translation>
    </message>
    <message>
        <source>App Store Connect › 사용자 및 액세스 › 통합에서 만든 팀(Team) API 키인지 확인하세요 (개인 키는 실패로 보고됨). 키 역할이 Developer 로 안 되면 App Manager 로 바꿔 보세요.</source>
        <translation>請確認是在 App Store Connect › 使用者與存取權限 › 整合中建立的團隊（Team）API 金鑰（個人金鑰會被回報為失敗）。若金鑰角色設為 Developer 無法使用，請試著改為 App Manager。</translation>
    </message>
    <message>
        <source>업로드 뒤 오류(무시): %1</source>
        <translation>上傳後的錯誤（已忽略）：%1</translation>
    </message>
    <message>
        <source>altool 종료 코드 %1 (전송 완료 표시가 있어 업로드 완료로 봄)</source>
        <translation>altool 結束代碼 %1（有傳送完成標示，視為上傳完成）</translation>
    </message>
    <message>
        <source>altool 종료 코드 %1</source>
        <translation>altool 結束代碼 %1</translation>
    </message>
    <message>
        <source>altool 출력에 검증 성공 표시(No errors validating …)가 없습니다.</source>
        <translation>altool 輸出中沒有驗證成功標示（No errors validating …）。</translation>
    </message>
    <message>
        <source>altool 출력에 성공 표시(Delivery UUID · UPLOAD SUCCEEDED · No errors …)가 없습니다. App Store Connect 에서 빌드를 확인하세요.</source>
        <translation>altool 輸出中沒有成功標示（Delivery UUID、UPLOAD SUCCEEDED、No errors …）。請在 App Store Connect 確認建置版本。</translation>
    </message>
    <message>
        <source>전송 완료 표시가 있어 빌드가 이미 App Store Connect 에 올라갔을 수 있습니다. 다시 올리기 전에 TestFlight 에서 확인하세요.</source>
        <translation>輸出中有傳送完成的標示，建置版本可能已上傳到 App Store Connect。重新上傳前請先在 TestFlight 確認。</translation>
    </message>
    <message>
        <source>xcodebuild 종료 코드 %1</source>
        <translation>xcodebuild 結束代碼 %1</translation>
    </message>
    <message>
        <source>xcodebuild 가 EXPORT FAILED 로 끝났습니다</source>
        <translation>xcodebuild 以 EXPORT FAILED 結束</translation>
    </message>
    <message>
        <source>업로드용 ExportOptions 를 만들지 못했습니다</source>
        <translation>無法建立上傳用的 ExportOptions</translation>
    </message>
    <message>
        <source>App Store Connect API 키 ID 형식을 확인하세요: %1</source>
        <translation>請確認 App Store Connect API 金鑰 ID 的格式：%1</translation>
    </message>
    <message>
        <source>API 키 파일(.p8)을 읽을 수 없습니다: %1</source>
        <translation>無法讀取 API 金鑰檔案（.p8）：%1</translation>
    </message>
    <message>
        <source>API 키 파일을 private_keys 폴더에 복사하지 못했습니다: %1</source>
        <translation>無法將 API 金鑰檔案拷貝到 private_keys 資料夾：%1</translation>
    </message>
    <message>
        <source>App Store Connect API 키 ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 API 키를 확인하세요.</source>
        <translation>App Store Connect API 金鑰 ID 是空白的。請在描述檔分頁 › 下載描述檔中確認 API 金鑰。</translation>
    </message>
    <message>
        <source>App Store 업로드 완료</source>
        <translation>App Store 上傳完成</translation>
    </message>
    <message>
        <source>App Store 업로드 완료 · Delivery %1</source>
        <translation>App Store 上傳完成 · Delivery %1</translation>
    </message>
    <message>
        <source>App Store 검증 통과</source>
        <translation>App Store 驗證通過</translation>
    </message>
    <message>
        <source>검증 실패</source>
        <translation>驗證失敗</translation>
    </message>
    <message>
        <source>업로드 실패</source>
        <translation>上傳失敗</translation>
    </message>
    <message>
        <source> · 원인을 알 수 없습니다</source>
        <translation type="vanished"> · 原因不明</translation>
    </message>
    <message>
        <source>altool 새 엔진(Xcode 26)의 알려진 버그일 수 있습니다 (409 &apos;bundle identifier cannot be changed&apos; · -19237 &apos;Failed to determine the appleID&apos;). 옛 엔진(--use-old-altool)으로 다시 올리거나 xcodebuild 방식으로 업로드하세요.</source>
        <translation>可能是 altool 新引擎（Xcode 26）的已知錯誤（409 &apos;bundle identifier cannot be changed&apos; 或 -19237 &apos;Failed to determine the appleID&apos;）。請以舊引擎（--use-old-altool）重新上傳，或改用 xcodebuild 方式上傳。</translation>
    </message>
    <message>
        <source>업로드: 검증 중…</source>
        <translation>上傳：正在驗證…</translation>
    </message>
    <message>
        <source>· App Store 검증 통과 · 업로드를 시작합니다</source>
        <translation>· App Store 驗證通過 · 開始上傳</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>無法建立工作資料夾：%1</translation>
    </message>
    <message>
        <source>ExportOptions-upload 를 쓰지 못했습니다: %1</source>
        <translation>無法寫入 ExportOptions-upload：%1</translation>
    </message>
    <message>
        <source>업로드 폴더를 만들지 못했습니다: %1</source>
        <translation>無法建立上傳資料夾：%1</translation>
    </message>
    <message>
        <source>App Store Connect Issuer ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 API 키를 확인하세요.</source>
        <translation>App Store Connect Issuer ID 是空白的。請在描述檔分頁 › 下載描述檔中確認 API 金鑰。</translation>
    </message>
    <message>
        <source>altool (옛 엔진)</source>
        <translation>altool（舊引擎）</translation>
    </message>
    <message>
        <source> · 검증 후 업로드</source>
        <translation> · 驗證後上傳</translation>
    </message>
    <message>
        <source>업로드: App Store · %1%2…</source>
        <translation>上傳：App Store · %1%2…</translation>
    </message>
    <message>
        <source>⏹ App Store 업로드를 취소했습니다.</source>
        <translation>⏹ 已取消 App Store 上傳。</translation>
    </message>
    <message>
        <source>업로드할 IPA 파일이 없습니다: %1</source>
        <translation>沒有要上傳的 IPA 檔案：%1</translation>
    </message>
    <message>
        <source>업로드: App Store · xcodebuild…</source>
        <translation>上傳：App Store · xcodebuild…</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다 (%2). App Store 업로드에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>找不到 %1（%2）。上傳至 App Store 需要安裝了 Xcode 的 Mac。</translation>
    </message>
    <message>
        <source>%1 · 원인을 알 수 없습니다</source>
        <translation>%1 · 原因不明</translation>
    </message>
    <message>
        <source>검증 실패 · %1</source>
        <translation>驗證失敗：%1</translation>
    </message>
    <message>
        <source>업로드 실패 · %1</source>
        <translation>上傳失敗：%1</translation>
    </message>
</context>
<context>
    <name>AppearanceMenu</name>
    <message>
        <source>테마</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>메인 테마</source>
        <translation>主要主題</translation>
    </message>
    <message>
        <source>시스템 설정</source>
        <translation>系統設定</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>라이트</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>다크</source>
        <translation>深色</translation>
    </message>
</context>
<context>
    <name>AppleAPIKeyGuide</name>
    <message>
        <source>App Store Connect 에 로그인</source>
        <translation>登入 App Store Connect</translation>
    </message>
    <message>
        <source> → Account Holder 또는 Admin 계정으로 로그인</source>
        <translation type="vanished"> → 以 Account Holder 或 Admin 帳號登入</translation>
    </message>
    <message>
        <source>Account Holder 또는 Admin 역할의 계정이 필요합니다. 아래 「App Store Connect 열기」 로 키 화면에 바로 갈 수 있습니다.</source>
        <translation>需要具備 Account Holder 或 Admin 角色的帳號。可用下方的「打開 App Store Connect」直接前往金鑰畫面。</translation>
    </message>
    <message>
        <source>App Store Connect 열기</source>
        <translation>打開 App Store Connect</translation>
    </message>
    <message>
        <source>사용자 및 액세스 › 통합 › App Store Connect API</source>
        <translation>使用者與存取權限 › 整合 › App Store Connect API</translation>
    </message>
    <message>
        <source>사용자 및 액세스 › 통합 › App Store Connect API → 「팀 키」 열기</source>
        <translation>使用者與存取權限 › 整合 › App Store Connect API → 打開「團隊金鑰」</translation>
    </message>
    <message>
        <source>위쪽 「통합(Integrations)」 탭에서 왼쪽 목록의 「App Store Connect API」 를 고르고 「팀 키(Team Keys)」 를 엽니다. </source>
        <translation>在上方的「整合（Integrations）」分頁中，從左側列表選擇「App Store Connect API」，再打開「團隊金鑰（Team Keys）」。 </translation>
    </message>
    <message>
        <source>처음이라면 Account Holder 가 「액세스 요청」 을 한 번 해야 키를 만들 수 있습니다.</source>
        <translation>若是第一次，Account Holder 必須先「要求存取權」一次，才能建立金鑰。</translation>
    </message>
    <message>
        <source>API 키 화면 열기</source>
        <translation>打開 API 金鑰畫面</translation>
    </message>
    <message>
        <source>키 생성 (+ 또는 「API 키 생성」)</source>
        <translation>產生金鑰（+ 或「產生 API 金鑰」）</translation>
    </message>
    <message>
        <source>팀 키 › 「+」(API 키 생성) → 이름 입력 · 역할 「Admin」 → 「생성」</source>
        <translation>團隊金鑰 ›「+」（產生 API 金鑰）→ 輸入名稱，角色選「Admin」→「產生」</translation>
    </message>
    <message>
        <source>이름은 알아보기 쉽게(예: Dovenrik) 적고, 액세스 역할은 「Admin」 을 고르세요. </source>
        <translation>名稱請取容易辨識的（例如 Dovenrik），存取角色請選擇「Admin」。 </translation>
    </message>
    <message>
        <source>프로파일 조회에는 보통 Admin 이 필요하고, App Store 업로드만 할 키라면 App Manager 도 됩니다.</source>
        <translation>查詢描述檔通常需要 Admin；若金鑰只用於上傳至 App Store，App Manager 也可以。</translation>
    </message>
    <message>
        <source>.p8 파일 내려받기</source>
        <translation>下載 .p8 檔案</translation>
    </message>
    <message>
        <source>새 키 줄 › 「API 키 다운로드」 → AuthKey_&lt;Key ID&gt;.p8 저장 (한 번만 받을 수 있음)</source>
        <translation>新金鑰列 ›「下載 API 金鑰」→ 儲存 AuthKey_&lt;Key ID&gt;.p8（只能下載一次）</translation>
    </message>
    <message>
        <source>목록의 새 키 줄에서 「API 키 다운로드」 를 누르면 AuthKey_&lt;Key ID&gt;.p8 파일을 받습니다. </source>
        <translation>在列表的新金鑰列按下「下載 API 金鑰」，即可下載 AuthKey_&lt;Key ID&gt;.p8 檔案。 </translation>
    </message>
    <message>
        <source>이 파일은 **한 번만** 받을 수 있으니 안전한 곳에 보관하세요. 잃어버리면 키를 폐기하고 새로 만들어야 합니다.</source>
        <translation>此檔案**只能下載一次**，請存放在安全的地方。若遺失，必須撤銷金鑰並重新建立。</translation>
    </message>
    <message>
        <source>Issuer ID · Key ID 복사</source>
        <translation>拷貝 Issuer ID 和 Key ID</translation>
    </message>
    <message>
        <source>팀 키 목록 위의 Issuer ID · 키 줄의 Key ID 복사 → 이 화면에 입력하고 .p8 고르기</source>
        <translation>拷貝團隊金鑰列表上方的 Issuer ID 和金鑰列的 Key ID → 在此畫面輸入並選擇 .p8</translation>
    </message>
    <message>
        <source>Issuer ID 는 팀 키 목록 **위쪽**에 있고(「복사」 버튼), Key ID 는 목록에서 키 이름 옆 열에 있습니다. </source>
        <translation>Issuer ID 位於團隊金鑰列表的**上方**（「拷貝」按鈕），Key ID 位於列表中金鑰名稱旁的欄位。 </translation>
    </message>
    <message>
        <source>Key ID 는 .p8 파일 이름(AuthKey_ 뒤)과 같아서, 파일을 고르면 자동으로 채워집니다.</source>
        <translation>Key ID 與 .p8 檔名（AuthKey_ 之後）相同，選擇檔案後會自動填入。</translation>
    </message>
    <message>
        <source>API 키(.p8) 만드는 방법 · 값 위치</source>
        <translation>API 金鑰（.p8）的建立方法及各項值的位置</translation>
    </message>
    <message>
        <source>개인 키(Individual Keys)가 아니라 팀 키(Team Keys)를 쓰세요. 개인 키로는 App Store 업로드(altool)를 할 수 없습니다.</source>
        <translation>請使用團隊金鑰（Team Keys），而非個人金鑰（Individual Keys）。個人金鑰無法上傳至 App Store（altool）。</translation>
    </message>
    <message>
        <source>Team ID (선택)</source>
        <translation>Team ID（選填）</translation>
    </message>
    <message>
        <source>Apple Developer › 계정 › 멤버십 세부 사항의 「팀 ID」 (영문·숫자 10자리) 입니다. 비워 두면 키를 저장할 때 Apple 에서 읽어 채웁니다.</source>
        <translation>Apple Developer › 帳號 › 會員資格詳細資訊中的「團隊 ID」（10 位英數字）。若留空，儲存金鑰時會從 Apple 讀取並填入。</translation>
    </message>
    <message>
        <source>Team ID 확인</source>
        <translation>確認 Team ID</translation>
    </message>
    <message>
        <source>%1단계 중 %2단계 확인됨</source>
        <translation type="vanished">%1 個步驟中已確認 %2 個</translation>
    </message>
    <message>
        <source>%1 → Account Holder 또는 Admin 계정으로 로그인</source>
        <translation>%1 → 以 Account Holder 或 Admin 帳號登入</translation>
    </message>
</context>
<context>
    <name>AppleAPIKeyManagerParts</name>
    <message>
        <source>.</source>
        <extracomment>The mark that closes a sentence in the language shown.</extracomment>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>AppleAPIKeyManagerView</name>
    <message>
        <source>사용 중</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>.p8 없음</source>
        <translation>沒有 .p8</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>App Store Connect API .p8 키 파일을 선택하세요</source>
        <translation>請選擇 App Store Connect API .p8 金鑰檔案</translation>
    </message>
    <message>
        <source>App Store Connect API 키 (*.p8)</source>
        <translation>App Store Connect API 金鑰 (*.p8)</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>프로파일 다운로드</source>
        <translation>下載描述檔</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>建立新描述檔</translation>
    </message>
    <message>
        <source>번들 ID · 인증서 · 기기를 골라 Apple 에 새 프로파일을 만듭니다.</source>
        <translation>選擇套件 ID、憑證和裝置，在 Apple 建立新描述檔。</translation>
    </message>
    <message>
        <source>기기 등록</source>
        <translation>註冊裝置</translation>
    </message>
    <message>
        <source>테스트 기기의 UDID 를 개발자 계정에 등록합니다.</source>
        <translation>將測試裝置的 UDID 註冊到開發者帳號。</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>App Store 上傳</translation>
    </message>
    <message>
        <source>만든 IPA 를 App Store Connect 에 올립니다.</source>
        <translation>將製作的 IPA 上傳至 App Store Connect。</translation>
    </message>
    <message>
        <source>새 키</source>
        <translation>新金鑰</translation>
    </message>
    <message>
        <source>아직 저장된 키가 없습니다. 「새 키」로 추가하세요.</source>
        <translation>尚未儲存任何金鑰。請用「新金鑰」加入。</translation>
    </message>
    <message>
        <source>저장된 키 정보를 제거합니다. .p8 파일은 지우지 않습니다.</source>
        <translation>移除已儲存的金鑰資訊。不會刪除 .p8 檔案。</translation>
    </message>
    <message>
        <source>API 키 삭제</source>
        <translation>刪除 API 金鑰</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>키를 삭제했습니다 · %1</source>
        <translation>已刪除金鑰 · %1</translation>
    </message>
    <message>
        <source>%1 · .p8 파일을 찾을 수 없어 이 키로 바꾸지 않았습니다. 키 관리에서 파일을 다시 지정하세요.</source>
        <translation>找不到 %1 的 .p8 檔案，因此未切換為此金鑰。請在金鑰管理中重新指定檔案。</translation>
    </message>
    <message>
        <source>이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 「편집」에서 팀을 고르세요.</source>
        <translation>在此帳號中找不到可辨識團隊的描述檔或憑證。請在「編輯」中選擇團隊。</translation>
    </message>
    <message>
        <source>이 키로 Apple 에 연결하지 못했습니다. 「편집」에서 키 정보를 확인하거나 팀을 고르세요.</source>
        <translation>無法以此金鑰連線至 Apple。請在「編輯」中確認金鑰資訊或選擇團隊。</translation>
    </message>
    <message>
        <source>이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.</source>
        <translation>在此帳號中找不到可辨識團隊的描述檔或憑證。請選擇團隊或輸入 Team ID 後再儲存。</translation>
    </message>
    <message>
        <source>이 키로 Apple 에 연결하지 못했습니다. Issuer ID · Key ID · .p8 파일이 맞는지 확인하거나, 팀을 고른 뒤 다시 저장하세요.</source>
        <translation>無法以此金鑰連線至 Apple。請確認 Issuer ID、Key ID 和 .p8 檔案是否正確，或選擇團隊後再儲存。</translation>
    </message>
    <message>
        <source>키를 저장했습니다 · </source>
        <translation>已儲存金鑰 · </translation>
    </message>
    <message>
        <source>저장된 키 %1</source>
        <translation>已儲存的金鑰：%1</translation>
    </message>
    <message>
        <source>지금 쓰는 키입니다. 아래 기능이 이 키로 Apple 에 연결합니다.</source>
        <translation>這是目前使用的金鑰。下列功能會以此金鑰連線至 Apple。</translation>
    </message>
    <message>
        <source>저장만 해 둔 키입니다. 「이 키 사용」을 누르면 아래 기능이 이 키로 바뀝니다.</source>
        <translation>這是只儲存起來的金鑰。按下「使用此金鑰」，下列功能就會改用此金鑰。</translation>
    </message>
    <message>
        <source>Apple 에서 팀을 읽는 중…</source>
        <translation>正在從 Apple 讀取團隊…</translation>
    </message>
    <message>
        <source>아직 모름</source>
        <translation>尚不明</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>.p8 키 파일</source>
        <translation>.p8 金鑰檔案</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>團隊</translation>
    </message>
    <message>
        <source>.p8 파일을 찾을 수 없어 이 키로 Apple 에 연결할 수 없습니다. 「편집」에서 파일을 다시 고르세요.</source>
        <translation>找不到 .p8 檔案，無法以此金鑰連線至 Apple。請在「編輯」中重新選擇檔案。</translation>
    </message>
    <message>
        <source>Key ID 와 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)이 다릅니다. 「편집」에서 맞춰 주세요.</source>
        <translation>Key ID 與 .p8 檔名（AuthKey_&lt;Key ID&gt;.p8）不同。請在「編輯」中修正。</translation>
    </message>
    <message>
        <source>팀이 비어 있습니다. 「팀 읽기」로 Apple 에서 읽거나, 「편집」에서 팀을 고르세요.</source>
        <translation>團隊是空白的。請用「讀取團隊」從 Apple 讀取，或在「編輯」中選擇團隊。</translation>
    </message>
    <message>
        <source>팀 읽기</source>
        <translation>讀取團隊</translation>
    </message>
    <message>
        <source>이 키를 쓰는 기능</source>
        <translation>使用此金鑰的功能</translation>
    </message>
    <message>
        <source>이 키 사용</source>
        <translation>使用此金鑰</translation>
    </message>
    <message>
        <source>.p8 파일을 찾을 수 없어 사용할 수 없습니다. 「편집」에서 파일을 한 번 다시 고르면 다음 실행부터 기억합니다.</source>
        <translation>找不到 .p8 檔案，無法使用。在「編輯」中重新選擇一次檔案後，下次執行時就會記住。</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>請加入 App Store Connect API 金鑰</translation>
    </message>
    <message>
        <source>Dovenrik 는 Apple 계정 암호 대신 App Store Connect API 키로 개발자 계정에 연결합니다. 키가 있어야 아래 기능을 쓸 수 있습니다.</source>
        <translation>Dovenrik 以 App Store Connect API 金鑰代替 Apple 帳號密碼連線至開發者帳號。必須有金鑰才能使用下列功能。</translation>
    </message>
    <message>
        <source>새 키 추가</source>
        <translation>加入新金鑰</translation>
    </message>
    <message>
        <source>키 추가</source>
        <translation>加入金鑰</translation>
    </message>
    <message>
        <source>키 편집</source>
        <translation>編輯金鑰</translation>
    </message>
    <message>
        <source>App Store Connect API 키로 개발자 계정의 프로파일을 받아 설치합니다.</source>
        <translation>以 App Store Connect API 金鑰下載並安裝開發者帳號的描述檔。</translation>
    </message>
    <message>
        <source>예: 회사 계정 · 개인 계정 (선택)</source>
        <translation>例如：公司帳號、個人帳號（選填）</translation>
    </message>
    <message>
        <source>통합 › App Store Connect API › 팀 키 목록 위쪽 「Issuer ID」 (하이픈이 든 36자)</source>
        <translation>整合 › App Store Connect API › 團隊金鑰列表上方的「Issuer ID」（含連字號的 36 個字元）</translation>
    </message>
    <message>
        <source>팀 키 목록의 「키 ID」 열 (10자). .p8 파일을 고르면 파일 이름에서 자동으로 채웁니다.</source>
        <translation>團隊金鑰列表的「金鑰 ID」欄（10 個字元）。選擇 .p8 檔案後會從檔名自動填入。</translation>
    </message>
    <message>
        <source>AuthKey_….p8 파일을 선택하세요</source>
        <translation>請選擇 AuthKey_….p8 檔案</translation>
    </message>
    <message>
        <source>키를 만들 때 한 번만 받을 수 있는 AuthKey_&lt;Key ID&gt;.p8 파일. 보통 「다운로드」 폴더에 있습니다.</source>
        <translation>建立金鑰時只能下載一次的 AuthKey_&lt;Key ID&gt;.p8 檔案。通常位於「下載項目」資料夾。</translation>
    </message>
    <message>
        <source>팀 (선택)</source>
        <translation>團隊（選填）</translation>
    </message>
    <message>
        <source>팀 이름</source>
        <translation>團隊名稱</translation>
    </message>
    <message>
        <source>이 키 삭제</source>
        <translation>刪除此金鑰</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Key ID(</source>
        <translation type="vanished">Key ID（</translation>
    </message>
    <message>
        <source>)와 .p8 파일(</source>
        <translation type="vanished">）與 .p8 檔案（</translation>
    </message>
    <message>
        <source>)이 서로 다른 키입니다. 이대로면 Apple 이 401 로 거절합니다.</source>
        <translation type="vanished">）是不同的金鑰。維持這樣的話，Apple 會以 401 拒絕。</translation>
    </message>
    <message>
        <source>직접 입력 / 자동 감지</source>
        <translation>手動輸入 / 自動偵測</translation>
    </message>
    <message>
        <source>비워 두면 저장할 때 Apple 에서 팀을 읽어 채웁니다 (못 읽으면 팀을 골라 달라고 알려 드립니다). 프로젝트 팀과 같은 키는 자동으로 선택됩니다.</source>
        <translation>若留空，儲存時會從 Apple 讀取團隊並填入（若無法讀取，會請你選擇團隊）。與專案團隊相同的金鑰會自動選取。</translation>
    </message>
    <message>
        <source>팀 확인 중…</source>
        <translation>正在確認團隊…</translation>
    </message>
    <message>
        <source>Issuer ID, Key ID, .p8 파일을 모두 지정하세요</source>
        <translation>請指定 Issuer ID、Key ID 和 .p8 檔案</translation>
    </message>
    <message>
        <source>키 정보는 %1 저장되고, .p8 파일은 고른 자리에서 읽기만 합니다. 필요 없어지면 App Store Connect 에서 언제든 폐기할 수 있습니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에만&quot;.</extracomment>
        <translation>金鑰資訊%1儲存，.p8 檔案只會從所選位置讀取。不再需要時，隨時可在 App Store Connect 撤銷。</translation>
    </message>
    <message>
        <source>Apple 에 있는 프로파일을 불러와 %1 설치합니다. 만료된 프로파일도 같은 설정으로 갱신합니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>從 Apple 載入描述檔並%1安裝。過期的描述檔也會以相同設定更新。</translation>
    </message>
    <message>
        <source>팀을 자동으로 읽지 못했습니다. %1 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.</source>
        <translation>無法自動讀取團隊。%1 請選擇團隊或輸入 Team ID 後再儲存。</translation>
    </message>
    <message>
        <source>팀을 읽지 못했습니다. %1 「편집」에서 팀을 고르세요.</source>
        <translation>無法讀取團隊。%1 請在「編輯」中選擇團隊。</translation>
    </message>
    <message>
        <source>Key ID(%1)와 .p8 파일(%2)이 서로 다른 키입니다. 이대로면 Apple 이 401 로 거절합니다.</source>
        <translation>Key ID（%1）和 .p8 檔案（%2）是不同的金鑰。若不修正，Apple 會以 401 拒絕。</translation>
    </message>
    <message>
        <source>키를 저장하지 못했습니다 · %1</source>
        <translation>無法儲存金鑰 · %1</translation>
    </message>
    <message>
        <source>%1 · 키를 삭제하지 못했습니다 · %2</source>
        <translation>無法刪除金鑰「%1」：%2</translation>
    </message>
    <message>
        <source>%1 · 이 키로 바꾸지 못했습니다 · %2</source>
        <translation>無法切換至金鑰「%1」：%2</translation>
    </message>
    <message>
        <source>팀 %1 · Apple 에서 읽었지만 저장하지 못했습니다 · %2</source>
        <extracomment>%1 is the team read from Apple (&quot;Acme · ABCDE12345&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>已從 Apple 讀取團隊「%1」，但無法儲存：%2</translation>
    </message>
</context>
<context>
    <name>AppleConnectClient</name>
    <message>
        <source>Apple API 오류 (%1)</source>
        <translation>Apple API 錯誤（%1）</translation>
    </message>
    <message>
        <source>Apple API 오류 (%1): %2</source>
        <translation>Apple API 錯誤（%1）：%2</translation>
    </message>
    <message>
        <source>

확인할 것: ① Key ID 가 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)과 같은지 </source>
        <translation type="vanished">

請確認：① Key ID 是否與 .p8 檔名（AuthKey_&lt;Key ID&gt;.p8）相同 </translation>
    </message>
    <message>
        <source>② Issuer ID 가 그 키가 있는 팀 키 화면의 값인지 ③ 개인 키가 아니라 팀 키인지 ④ 키가 폐기되지 않았는지</source>
        <translation type="vanished">② Issuer ID 是否為該金鑰所在團隊金鑰畫面上的值 ③ 是否為團隊金鑰而非個人金鑰 ④ 金鑰是否未被撤銷</translation>
    </message>
    <message>
        <source>API 토큰을 만들지 못했습니다. </source>
        <translation>無法產生 API 權杖。 </translation>
    </message>
    <message>
        <source>Issuer ID, Key ID, .p8 키 파일을 모두 지정하세요.</source>
        <translation>請指定 Issuer ID、Key ID 和 .p8 金鑰檔案。</translation>
    </message>
    <message>
        <source>.p8 키 파일을 읽지 못했습니다.</source>
        <translation>無法讀取 .p8 金鑰檔案。</translation>
    </message>
    <message>
        <source>프로파일 데이터가 비어 있습니다.</source>
        <translation>描述檔資料是空的。</translation>
    </message>
    <message>
        <source>불러오기를 취소했습니다.</source>
        <translation>已取消載入。</translation>
    </message>
    <message>
        <source>Apple 서버가 응답하지 않습니다 (시간 초과). 네트워크 상태를 확인하거나 잠시 뒤 다시 불러오세요.</source>
        <translation>Apple 伺服器沒有回應（逾時）。請檢查網路狀態，或稍後再重新載入。</translation>
    </message>
    <message>
        <source>Apple 서버 주소를 찾지 못했습니다. DNS · VPN 설정을 확인한 뒤 다시 불러오세요.</source>
        <translation>找不到 Apple 伺服器位址。請確認 DNS 和 VPN 設定後再重新載入。</translation>
    </message>
    <message>
        <source>Apple 서버에 연결하지 못했습니다. 방화벽 · 프록시 · VPN 설정을 확인한 뒤 다시 불러오세요.</source>
        <translation>無法連線至 Apple 伺服器。請確認防火牆、代理伺服器和 VPN 設定後再重新載入。</translation>
    </message>
    <message>
        <source>불러오는 중 네트워크 연결이 끊겼습니다. 연결을 확인한 뒤 다시 불러오세요.</source>
        <translation>載入時網路連線中斷。請確認連線後再重新載入。</translation>
    </message>
    <message>
        <source>인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인한 뒤 다시 불러오세요.</source>
        <translation>未連上網際網路。請確認網路連線後再重新載入。</translation>
    </message>
    <message>
        <source>Apple 서버와 보안 연결을 맺지 못했습니다. Mac 의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 확인하세요.</source>
        <translation>無法與 Apple 伺服器建立安全連線。請確認 Mac 的日期和時間，以及代理伺服器和安全性軟體的設定。</translation>
    </message>
    <message>
        <source>네트워크 오류: </source>
        <translation>網路錯誤： </translation>
    </message>
    <message>
        <source>요청이 너무 많아 Apple 이 잠시 막았습니다 (429). 몇 분 뒤 다시 불러오세요.</source>
        <translation>要求過多，Apple 暫時封鎖了連線（429）。請過幾分鐘再重新載入。</translation>
    </message>
    <message>
        <source>Apple 서버에 일시적인 문제가 있습니다 (%1). 잠시 뒤 다시 불러오세요.</source>
        <translation>Apple 伺服器暫時發生問題（%1）。請稍後再重新載入。</translation>
    </message>
    <message>
        <source>프로파일 ID 가 비어 있어 요청을 보내지 않았습니다.</source>
        <translation>描述檔 ID 是空白的，未傳送要求。</translation>
    </message>
    <message>
        <source>목록을 끝까지 받지 못해 보여 주지 않습니다 (%1). 잠시 뒤 다시 불러오세요.</source>
        <translation>未能取得完整列表，因此不顯示（%1）。請稍後再重新載入。</translation>
    </message>
    <message>
        <source>다음 쪽 주소가 다른 서버를 가리킴</source>
        <translation>下一頁的位址指向其他伺服器</translation>
    </message>
    <message>
        <source>%1쪽을 넘음</source>
        <translation>超過 %1 頁</translation>
    </message>
    <message>
        <source>Apple 서버와 보안 연결을 맺지 못했습니다. 이 컴퓨터의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 확인하세요.</source>
        <translation>無法與 Apple 伺服器建立安全連線。請確認這台電腦的日期和時間，以及代理伺服器和安全性軟體的設定。</translation>
    </message>
    <message>
        <source>

확인할 것: ① Key ID 가 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)과 같은지 ② Issuer ID 가 그 키가 있는 팀 키 화면의 값인지 ③ 개인 키가 아니라 팀 키인지 ④ 키가 폐기되지 않았는지</source>
        <translation>

請確認：① Key ID 是否與 .p8 檔案名稱（AuthKey_&lt;Key ID&gt;.p8）相同 ② Issuer ID 是否為該金鑰所在團隊金鑰畫面上的值 ③ 是否為團隊金鑰而非個人金鑰 ④ 金鑰是否未被撤銷</translation>
    </message>
</context>
<context>
    <name>AppleConnectCredentials</name>
    <message>
        <source>키 없음</source>
        <translation>沒有金鑰</translation>
    </message>
</context>
<context>
    <name>AppleDevicesController</name>
    <message numerus="yes">
        <source>%n대를 등록했습니다</source>
        <translation>
            <numerusform>已註冊 %n 台</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미 등록된 %n대는 건너뜀 (%1)</source>
        <translation>
            <numerusform>已略過 %n 台已註冊的裝置（%1）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppleDevicesView</name>
    <message>
        <source>방금 등록</source>
        <translation>剛註冊</translation>
    </message>
    <message>
        <source>비활성</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>활성</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>UDID 복사</source>
        <translation>拷貝 UDID</translation>
    </message>
    <message>
        <source>%1 %2 / %3</source>
        <translation>%1 %2 / %3</translation>
    </message>
    <message>
        <source>이름, UDID 검색</source>
        <translation>搜尋名稱、UDID</translation>
    </message>
    <message>
        <source>이름 · UDID</source>
        <translation>名稱 · UDID</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>등록일</source>
        <translation>註冊日期</translation>
    </message>
    <message>
        <source>기기 한도</source>
        <translation>裝置上限</translation>
    </message>
    <message>
        <source>Apple 개발자 계정은 멤버십 1년마다 기기 종류별로 %1대까지 등록할 수 있습니다. 비활성으로 바꾼 기기도 멤버십을 갱신할 때까지 자리를 차지합니다.</source>
        <translation>Apple 開發者帳號在每個會員年度中，每種裝置類型最多可註冊 %1 台。停用的裝置在續訂會員資格之前仍會佔用名額。</translation>
    </message>
    <message>
        <source>기기 목록을 불러오는 중…</source>
        <translation>正在載入裝置列表…</translation>
    </message>
    <message>
        <source>등록된 기기가 없습니다.</source>
        <translation>沒有已註冊的裝置。</translation>
    </message>
    <message>
        <source>조건에 맞는 기기가 없습니다.</source>
        <translation>沒有符合條件的裝置。</translation>
    </message>
    <message>
        <source>기기 필터</source>
        <translation>裝置篩選</translation>
    </message>
</context>
<context>
    <name>ApplyJournalFiles</name>
    <message>
        <source>적용 기록을 디스크에 쓰지 못해, 다음 요청을 보내기 전에 적용을 멈췄습니다. 디스크 공간과 데이터 폴더의 권한을 확인한 뒤 다시 적용하세요.</source>
        <translation>無法將套用記錄寫入磁碟，因此在傳送下一個請求之前已停止套用。請檢查磁碟可用空間和資料所在資料夾的權限，然後重新套用。</translation>
    </message>
    <message>
        <source>적용 기록을 읽지 못해 %1 에 따로 두었습니다. 끝나지 않은 적용이 있었을 수 있어, 스토어에 있는 것으로 확인했습니다.</source>
        <translation>無法讀取套用記錄，已另存為 %1。可能有尚未完成的套用，因此已依商店上的內容確認。</translation>
    </message>
</context>
<context>
    <name>ArchiveComposition</name>
    <message>
        <source>번들 메타데이터 (매핑 · 심볼)</source>
        <translation>套件後設資料（對應、符號）</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>매니페스트</source>
        <translation>資訊清單</translation>
    </message>
    <message>
        <source>네이티브</source>
        <translation>原生</translation>
    </message>
    <message>
        <source>네이티브 (%1)</source>
        <translation>原生（%1）</translation>
    </message>
    <message>
        <source>리소스</source>
        <translation>資源</translation>
    </message>
    <message>
        <source>에셋</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>META-INF (서명 · 버전 정보)</source>
        <translation>META-INF（簽署、版本資訊）</translation>
    </message>
    <message>
        <source>Kotlin 메타데이터</source>
        <translation>Kotlin 後設資料</translation>
    </message>
    <message>
        <source>zip 구조를 읽지 못해 구성 · 16KB 페이지 크기 검사를 건너뜁니다 · %1</source>
        <translation>無法讀取 zip 結構，略過組成和 16KB 頁面大小檢查：%1</translation>
    </message>
    <message>
        <source>zip 목록의 여러 항목이 같은 데이터를 가리킵니다 · 도구마다 다른 파일을 읽을 수 있습니다</source>
        <translation>zip 目錄中有多個項目指向相同資料，不同工具可能會讀到不同的檔案</translation>
    </message>
</context>
<context>
    <name>ArchiveJobSpec</name>
    <message>
        <source>Android 스펙이 JSON 객체가 아닙니다</source>
        <translation>Android 規格不是 JSON 物件</translation>
    </message>
    <message>
        <source>iOS 스펙이 JSON 객체가 아닙니다</source>
        <translation>iOS 規格不是 JSON 物件</translation>
    </message>
    <message>
        <source>작업 스펙이 JSON 객체가 아닙니다</source>
        <translation>工作規格不是 JSON 物件</translation>
    </message>
    <message>
        <source>ipa · apk 스펙이 없습니다</source>
        <translation>沒有 ipa 或 apk 規格</translation>
    </message>
</context>
<context>
    <name>ArtifactCheckController</name>
    <message>
        <source> 산출물 검사는 </source>
        <translation type="vanished"> 產出檢查只接受 </translation>
    </message>
    <message>
        <source> 파일만 받습니다: </source>
        <translation type="vanished"> 檔案： </translation>
    </message>
    <message>
        <source>산출물 검사 도구를 쓸 수 없습니다</source>
        <translation>無法使用產出檢查工具</translation>
    </message>
    <message>
        <source>원본 출력 복사됨</source>
        <translation>已拷貝原始輸出</translation>
    </message>
    <message>
        <source>다운로드 크기를 계산할 수 없습니다</source>
        <translation>無法計算下載大小</translation>
    </message>
    <message>
        <source>%1 산출물 검사는 %2 파일만 받습니다: %3</source>
        <translation>%1 產出檢查只接受 %2 檔案：%3</translation>
    </message>
</context>
<context>
    <name>ArtifactCheckView</name>
    <message>
        <source>산출물 검사</source>
        <translation>產出檢查</translation>
    </message>
    <message>
        <source>IPA 의 서명 인증서 · 프로비저닝 프로파일(종류 · 만료 · 기기 수) · 번들 ID · 버전 · 권한(entitlements)을 확인합니다.</source>
        <translation>檢查 IPA 的簽署憑證、佈建描述檔（類型、到期日、裝置數量）、套件 ID、版本和權利（entitlements）。</translation>
    </message>
    <message>
        <source>APK · AAB 의 서명(스킴 · 인증서 지문 · 만료) · 패키지명 · 버전 · SDK(Play 기준) · 권한 분류 · 기기 기능 · 매니페스트 보안 설정 · 16KB 페이지 크기 · 구성을 확인합니다. Android SDK build-tools 와 JDK 를 자동으로 찾습니다.</source>
        <translation>檢查 APK 或 AAB 的簽署（scheme、憑證指紋、到期日）、套件名稱、版本、SDK（Play 規定）、權限分類、裝置功能、資訊清單安全性設定、16KB 頁面大小和組成。會自動尋找 Android SDK build-tools 和 JDK。</translation>
    </message>
    <message>
        <source> 파일을 여기에 끌어다 놓으세요</source>
        <translation type="vanished"> 檔案請拖放到這裡</translation>
    </message>
    <message>
        <source>파일은 읽기만 합니다. 검사 결과 파일(</source>
        <translation type="vanished">只會讀取檔案。不會在旁邊寫入檢查結果檔案（</translation>
    </message>
    <message>
        <source>)을 옆에 쓰지 않습니다.</source>
        <translation type="vanished">）。</translation>
    </message>
    <message>
        <source>만든 파일 열기</source>
        <translation>打開產生的檔案</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 </source>
        <translation type="vanished">選擇以 App 建置製作的 </translation>
    </message>
    <message>
        <source> 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation type="vanished"> 檔案進行檢查（歷史記錄中成功的建置）</translation>
    </message>
    <message>
        <source>파일 선택…</source>
        <translation>選擇檔案…</translation>
    </message>
    <message>
        <source>검사할 </source>
        <translation type="vanished">選擇要檢查的 </translation>
    </message>
    <message>
        <source> 파일을 고릅니다 (</source>
        <translation type="vanished"> 檔案 (</translation>
    </message>
    <message>
        <source> 파일을 선택하세요</source>
        <translation type="vanished"> 檔案</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>남아 있는 </source>
        <translation type="vanished">沒有剩餘的 </translation>
    </message>
    <message>
        <source> 산출물이 없습니다</source>
        <translation type="vanished"> 產出檔</translation>
    </message>
    <message>
        <source>원본 출력 복사</source>
        <translation>拷貝原始輸出</translation>
    </message>
    <message>
        <source>복사할 도구 원문이 없습니다</source>
        <translation>沒有可拷貝的工具原始輸出</translation>
    </message>
    <message>
        <source>검사 도구 원문 (</source>
        <translation type="vanished">拷貝檢查工具的原始輸出 (</translation>
    </message>
    <message>
        <source>) 을 복사합니다</source>
        <translation type="vanished">)</translation>
    </message>
    <message>
        <source>다시 검사</source>
        <translation>重新檢查</translation>
    </message>
    <message>
        <source>문제</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>경고</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>통과</source>
        <translation>通過</translation>
    </message>
    <message>
        <source>서명 · 버전 · 권한을 확인하는 중…</source>
        <translation>正在檢查簽署、版本和權限…</translation>
    </message>
    <message>
        <source>검사 실패 · </source>
        <translation>檢查失敗 · </translation>
    </message>
    <message>
        <source>%1 파일을 여기에 끌어다 놓으세요</source>
        <translation type="vanished">請將 %1 檔案拖放到這裡</translation>
    </message>
    <message>
        <source>파일은 읽기만 합니다. 검사 결과 파일(%1)을 옆에 쓰지 않습니다.</source>
        <translation>只會讀取檔案，不會在旁邊寫入檢查結果檔案（%1）。</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 %1 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation type="vanished">選擇以 App 建置產生的 %1 檔案進行檢查（歷史記錄中成功的建置）</translation>
    </message>
    <message>
        <source>검사할 %1 파일을 고릅니다 (%2)</source>
        <translation type="vanished">選擇要檢查的 %1 檔案（%2）</translation>
    </message>
    <message>
        <source>검사할 %1 파일을 선택하세요</source>
        <translation type="vanished">請選擇要檢查的 %1 檔案</translation>
    </message>
    <message>
        <source>남아 있는 %1 산출물이 없습니다</source>
        <translation>沒有剩下的 %1 產出檔</translation>
    </message>
    <message>
        <source>검사 도구 원문 (%1) 을 복사합니다</source>
        <translation>拷貝檢查工具的原始輸出（%1）</translation>
    </message>
    <message>
        <source>IPA 파일을 여기에 끌어다 놓으세요</source>
        <translation>請將 IPA 檔案拖放到這裡</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 IPA 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation>選擇以 App 建置產生的 IPA 檔案進行檢查（歷史記錄中成功的建置）</translation>
    </message>
    <message>
        <source>검사할 IPA 파일을 고릅니다 (%1)</source>
        <translation>選擇要檢查的 IPA 檔案（%1）</translation>
    </message>
    <message>
        <source>검사할 IPA 파일을 선택하세요</source>
        <translation>請選擇要檢查的 IPA 檔案</translation>
    </message>
    <message>
        <source>APK · AAB 파일을 여기에 끌어다 놓으세요</source>
        <translation>請將 APK 或 AAB 檔案拖放到這裡</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 APK · AAB 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation>選擇以 App 建置產生的 APK 或 AAB 檔案進行檢查（歷史記錄中成功的建置）</translation>
    </message>
    <message>
        <source>검사할 APK · AAB 파일을 고릅니다 (%1)</source>
        <translation>選擇要檢查的 APK 或 AAB 檔案（%1）</translation>
    </message>
    <message>
        <source>검사할 APK · AAB 파일을 선택하세요</source>
        <translation>請選擇要檢查的 APK 或 AAB 檔案</translation>
    </message>
    <message>
        <source>%1 검사 완료</source>
        <translation>%1 檢查完成</translation>
    </message>
    <message numerus="yes">
        <source>오류 %n개</source>
        <translation>
            <numerusform>%n 個錯誤</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>경고 %n개</source>
        <translation>
            <numerusform>%n 個警告</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArtifactInspection</name>
    <message>
        <source>
… (생략)</source>
        <translation>
…（已省略）</translation>
    </message>
    <message>
        <source>문제 없음</source>
        <translation>沒有問題</translation>
    </message>
    <message>
        <source>경고 %1</source>
        <translation>警告 %1</translation>
    </message>
    <message>
        <source>문제 %1</source>
        <translation>問題 %1</translation>
    </message>
    <message>
        <source>문제 %1 · 경고 %2</source>
        <translation>問題 %1 · 警告 %2</translation>
    </message>
    <message>
        <source>✅ 검사: %1</source>
        <translation>✅ 檢查：%1</translation>
    </message>
    <message>
        <source>⚠️ 검사 경고: %1</source>
        <translation>⚠️ 檢查警告：%1</translation>
    </message>
    <message>
        <source>검사 결과 파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>無法寫入檢查結果檔案：%1（%2）</translation>
    </message>
</context>
<context>
    <name>ArtifactInspector</name>
    <message>
        <source>임시 폴더를 만들지 못했습니다: </source>
        <translation>無法建立暫存資料夾： </translation>
    </message>
    <message>
        <source>base/manifest/AndroidManifest.xml 이 AAB 안에 없습니다</source>
        <translation>AAB 中沒有 base/manifest/AndroidManifest.xml</translation>
    </message>
    <message>
        <source>keytool -printcert 실패 · </source>
        <translation>keytool -printcert 失敗 · </translation>
    </message>
    <message>
        <source>매니페스트에서 package 를 읽지 못했습니다</source>
        <translation>無法從資訊清單讀取 package</translation>
    </message>
    <message>
        <source>bundletool 실행 실패 · aapt2 대체 경로로 읽음 (일부 정보 생략)</source>
        <translation>bundletool 執行失敗 · 改以 aapt2 替代路徑讀取（省略部分資訊）</translation>
    </message>
    <message>
        <source>bundletool 없음 · 일부 정보 생략</source>
        <translation>沒有 bundletool · 省略部分資訊</translation>
    </message>
    <message>
        <source>build-tools/aapt2 없음 · bundletool 없이 AAB 매니페스트를 읽을 수 없습니다</source>
        <translation>沒有 build-tools/aapt2：沒有 bundletool 就無法讀取 AAB 資訊清單</translation>
    </message>
    <message>
        <source>base/resources.pb 를 읽지 못해 매니페스트만 읽었습니다 (앱 이름 생략)</source>
        <translation>無法讀取 base/resources.pb，只讀取了資訊清單（省略應用程式名稱）</translation>
    </message>
    <message>
        <source>AAB 매니페스트 읽기 (aapt2 대체 경로)</source>
        <translation>讀取 AAB 資訊清單（aapt2 替代路徑）</translation>
    </message>
    <message>
        <source>bundletool dump manifest 실패 · </source>
        <translation>bundletool dump manifest 失敗 · </translation>
    </message>
    <message>
        <source>apksigner 실행 실패 · java 를 찾지 못했습니다 (JDK 선택을 확인하세요)</source>
        <translation>apksigner 執行失敗：找不到 java（請確認 JDK 選擇）</translation>
    </message>
    <message>
        <source>apksigner 검증 실패/APK 아님 · </source>
        <translation>apksigner 驗證失敗/不是 APK · </translation>
    </message>
    <message>
        <source> 실패 · </source>
        <translation type="vanished"> 失敗 · </translation>
    </message>
    <message>
        <source> (기대 </source>
        <translation type="vanished"> (應為 </translation>
    </message>
    <message>
        <source> 불일치: 기대 </source>
        <translation type="vanished"> 不符：應為 </translation>
    </message>
    <message>
        <source> · 실제 </source>
        <translation type="vanished"> · 實際 </translation>
    </message>
    <message>
        <source> 없음: 기대 </source>
        <translation type="vanished"> 缺少：應為 </translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>應用程式名稱</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>套件</translation>
    </message>
    <message>
        <source> (Play 기준 </source>
        <translation type="vanished"> (Play 標準為 </translation>
    </message>
    <message>
        <source> 미만)</source>
        <translation type="vanished"> 以上)</translation>
    </message>
    <message>
        <source> · Google Play 는 새 앱 · 업데이트에 targetSdk </source>
        <translation type="vanished"> · Google Play 要求新應用程式 · 更新的 targetSdk 須為 </translation>
    </message>
    <message>
        <source> 이상을 요구합니다 (Wear OS · TV · Automotive · XR 은 기준이 다름)</source>
        <translation type="vanished"> 以上（Wear OS · TV · Automotive · XR 的標準不同）</translation>
    </message>
    <message>
        <source>JAR 서명</source>
        <translation>JAR 簽署</translation>
    </message>
    <message>
        <source>서명 손상</source>
        <translation>簽署已損毀</translation>
    </message>
    <message>
        <source>JAR 서명 손상 · </source>
        <translation type="vanished">JAR 簽署已損毀 · </translation>
    </message>
    <message>
        <source>확인 불가</source>
        <translation>無法確認</translation>
    </message>
    <message>
        <source>서명 없음(JAR)</source>
        <translation>無簽署（JAR）</translation>
    </message>
    <message>
        <source>서명 없음(JAR) · Play 업로드 전 서명이 필요합니다</source>
        <translation>無簽署（JAR）· 上傳至 Play 前必須簽署</translation>
    </message>
    <message>
        <source>OK (keytool)</source>
        <translation>OK (keytool)</translation>
    </message>
    <message>
        <source>jarsigner 검증</source>
        <translation>jarsigner 驗證</translation>
    </message>
    <message>
        <source>검증 실패</source>
        <translation>驗證失敗</translation>
    </message>
    <message>
        <source>서명 검증</source>
        <translation>簽署驗證</translation>
    </message>
    <message>
        <source>검증 실패/APK 아님</source>
        <translation>驗證失敗/不是 APK</translation>
    </message>
    <message>
        <source> 검증 실패/APK 아님 · 서명을 확인하지 못했습니다</source>
        <translation type="vanished"> 驗證失敗/不是 APK · 無法確認簽署</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>無</translation>
    </message>
    <message>
        <source>서명 스킴</source>
        <translation>簽署配置</translation>
    </message>
    <message>
        <source>v2/v3 서명이 없습니다 (v1 JAR 서명만) · Android 11+ 에서 설치되지 않습니다</source>
        <translation>沒有 v2/v3 簽署（只有 v1 JAR 簽署）· 無法在 Android 11+ 上安裝</translation>
    </message>
    <message>
        <source>서명자</source>
        <translation>簽署者</translation>
    </message>
    <message>
        <source>서명 키</source>
        <translation>簽署金鑰</translation>
    </message>
    <message>
        <source>디버그 키 (CN=Android Debug)</source>
        <translation>偵錯金鑰 (CN=Android Debug)</translation>
    </message>
    <message>
        <source>디버그 키로 서명됐습니다 · Google Play 에 올릴 수 없고, 다른 키로 서명한 앱 위에 업데이트 설치되지 않습니다</source>
        <translation>以偵錯金鑰簽署：無法上傳至 Google Play，也無法以更新方式安裝在以其他金鑰簽署的應用程式上</translation>
    </message>
    <message>
        <source>인증서 만료</source>
        <translation>憑證到期</translation>
    </message>
    <message>
        <source>만료됨 (</source>
        <translation type="vanished">已過期 (</translation>
    </message>
    <message>
        <source>서명 인증서가 </source>
        <translation type="vanished">簽署憑證已於 </translation>
    </message>
    <message>
        <source> 에 만료됐습니다</source>
        <translation type="vanished"> 到期</translation>
    </message>
    <message>
        <source>년 남음)</source>
        <translation type="vanished">年後到期)</translation>
    </message>
    <message>
        <source>예</source>
        <translation>是</translation>
    </message>
    <message>
        <source>release 빌드인데 android:debuggable 이 켜져 있습니다</source>
        <translation>release 建置卻開啟了 android:debuggable</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>否</translation>
    </message>
    <message>
        <source>난독화 매핑 포함</source>
        <translation>含模糊處理對應檔</translation>
    </message>
    <message>
        <source>네이티브 디버그 심볼</source>
        <translation>原生偵錯符號</translation>
    </message>
    <message>
        <source>포함</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>없음 (네이티브 라이브러리 없음)</source>
        <translation>無（沒有原生程式庫）</translation>
    </message>
    <message>
        <source>16KB 페이지</source>
        <translation>16KB 頁面</translation>
    </message>
    <message>
        <source>해당 없음 (64비트 네이티브 없음)</source>
        <translation>不適用（沒有 64 位元原生程式碼）</translation>
    </message>
    <message>
        <source>미지원 </source>
        <translation type="vanished">不支援 </translation>
    </message>
    <message>
        <source>개</source>
        <translation type="vanished">個</translation>
    </message>
    <message>
        <source>16KB 페이지 크기 미지원 라이브러리 </source>
        <translation type="vanished">不支援 16KB 頁面大小的程式庫 </translation>
    </message>
    <message>
        <source>개 · Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 지원을 요구합니다</source>
        <translation type="vanished">個 · Google Play 要求指定 Android 15（targetSdk 35）以上的應用程式支援 16KB</translation>
    </message>
    <message>
        <source>지원 (라이브러리 </source>
        <translation type="vanished">支援（程式庫 </translation>
    </message>
    <message>
        <source>개)</source>
        <translation type="vanished">個）</translation>
    </message>
    <message>
        <source>android:testOnly 가 켜져 있습니다 · Google Play 에 올릴 수 없고 adb install -t 로만 설치됩니다</source>
        <translation>開啟了 android:testOnly：無法上傳至 Google Play，只能用 adb install -t 安裝</translation>
    </message>
    <message>
        <source>예 (기본값)</source>
        <translation>是（預設值）</translation>
    </message>
    <message>
        <source>평문(http) 통신이 허용돼 있습니다 · usesCleartextTraffic 을 끄거나 networkSecurityConfig 로 필요한 도메인만 여세요</source>
        <translation>允許明文（http）通訊：請關閉 usesCleartextTraffic，或以 networkSecurityConfig 只開放必要的網域</translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>明文 HTTP</translation>
    </message>
    <message>
        <source>networkSecurityConfig 로 결정</source>
        <translation>由 networkSecurityConfig 決定</translation>
    </message>
    <message>
        <source>허용</source>
        <translation>允許</translation>
    </message>
    <message>
        <source>차단</source>
        <translation>封鎖</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>匯出的元件</translation>
    </message>
    <message>
        <source>개 (권한 없음 </source>
        <translation type="vanished">個（無權限 </translation>
    </message>
    <message>
        <source>) / 전체 </source>
        <translation type="vanished">）/ 共 </translation>
    </message>
    <message>
        <source>지원 언어</source>
        <translation>支援語言</translation>
    </message>
    <message>
        <source>런처 액티비티</source>
        <translation>啟動器 Activity</translation>
    </message>
    <message>
        <source>JAR 서명 손상</source>
        <translation>JAR 簽署已損毀</translation>
    </message>
    <message>
        <source>서명 미확인</source>
        <translation>未確認簽署</translation>
    </message>
    <message>
        <source>JAR 서명 OK</source>
        <translation>JAR 簽署 OK</translation>
    </message>
    <message>
        <source>JAR 서명 없음</source>
        <translation>無 JAR 簽署</translation>
    </message>
    <message>
        <source>매핑 포함</source>
        <translation>含對應檔</translation>
    </message>
    <message>
        <source>매핑 없음</source>
        <translation>無對應檔</translation>
    </message>
    <message>
        <source>권한 </source>
        <translation type="vanished">權限 </translation>
    </message>
    <message>
        <source>문제 </source>
        <translation type="vanished">問題 </translation>
    </message>
    <message>
        <source>건</source>
        <translation type="vanished">項</translation>
    </message>
    <message>
        <source>산출물 파일이 없습니다: </source>
        <translation>產出檔不存在： </translation>
    </message>
    <message>
        <source>IPA 압축 해제 실패: </source>
        <translation>IPA 解壓縮失敗： </translation>
    </message>
    <message>
        <source>Payload/*.app 을 찾지 못했습니다: </source>
        <translation>找不到 Payload/*.app： </translation>
    </message>
    <message>
        <source>압축 안의 경로가 폴더 밖을 가리킵니다: </source>
        <translation>壓縮檔內的路徑指向資料夾外： </translation>
    </message>
    <message>
        <source>폴더를 만들지 못했습니다: </source>
        <translation>無法建立資料夾： </translation>
    </message>
    <message>
        <source>압축을 풀면 너무 큽니다: </source>
        <translation>解壓縮後太大： </translation>
    </message>
    <message>
        <source>읽을 수 없는 항목입니다: </source>
        <translation>無法讀取的項目： </translation>
    </message>
    <message>
        <source>Info.plist 를 읽지 못했습니다 (PropertyListSerialization)</source>
        <translation>無法讀取 Info.plist（PropertyListSerialization）</translation>
    </message>
    <message>
        <source>ad-hoc (인증서 없음)</source>
        <translation>ad-hoc（無憑證）</translation>
    </message>
    <message>
        <source>codesign 정보 읽기 실패 (exit </source>
        <translation>讀取 codesign 資訊失敗 (exit </translation>
    </message>
    <message>
        <source>embedded.mobileprovision 파싱 실패 (IPASigningStore.parseProvisioningProfile)</source>
        <translation>無法解析 embedded.mobileprovision（IPASigningStore.parseProvisioningProfile）</translation>
    </message>
    <message>
        <source>실행 파일이 없습니다: </source>
        <translation>沒有執行檔： </translation>
    </message>
    <message>
        <source>Enterprise (사내 배포)</source>
        <translation>Enterprise（企業內部發佈）</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>套件 ID</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>建置版本</translation>
    </message>
    <message>
        <source>최소 iOS</source>
        <translation>最低 iOS</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>아키텍처</source>
        <translation>架構</translation>
    </message>
    <message>
        <source>코드 서명을 확인하지 못했습니다</source>
        <translation>無法確認程式碼簽署</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>어긋남</source>
        <translation>不符</translation>
    </message>
    <message>
        <source>코드 서명 검증 실패 (codesign --verify --deep --strict)</source>
        <translation>程式碼簽署驗證失敗（codesign --verify --deep --strict）</translation>
    </message>
    <message>
        <source>서명 없음</source>
        <translation>無簽署</translation>
    </message>
    <message>
        <source>코드 서명이 없습니다</source>
        <translation>沒有程式碼簽署</translation>
    </message>
    <message>
        <source>서명 ID</source>
        <translation>簽署身分</translation>
    </message>
    <message>
        <source>팀 ID</source>
        <translation>團隊 ID</translation>
    </message>
    <message>
        <source>팀 ID 불일치: 기대 </source>
        <translation type="vanished">團隊 ID 不符：應為 </translation>
    </message>
    <message>
        <source>켜짐</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>描述檔</translation>
    </message>
    <message>
        <source>프로파일 UUID</source>
        <translation>描述檔 UUID</translation>
    </message>
    <message>
        <source>프로파일 종류</source>
        <translation>描述檔類型</translation>
    </message>
    <message>
        <source> (Export </source>
        <translation type="vanished"> (Export </translation>
    </message>
    <message>
        <source>프로파일 종류(</source>
        <translation type="vanished">描述檔類型（</translation>
    </message>
    <message>
        <source>)가 Export 방식(</source>
        <translation type="vanished">）與 Export 方式（</translation>
    </message>
    <message>
        <source>)과 맞지 않습니다</source>
        <translation type="vanished">）不符</translation>
    </message>
    <message>
        <source>프로파일 만료</source>
        <translation>描述檔到期</translation>
    </message>
    <message>
        <source>만료됨 </source>
        <translation type="vanished">已過期 </translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 만료되었습니다 (</source>
        <translation type="vanished">佈建描述檔已過期 (</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일 만료가 </source>
        <translation type="vanished">佈建描述檔距離到期剩 </translation>
    </message>
    <message>
        <source>일 남았습니다 (</source>
        <translation type="vanished">天 (</translation>
    </message>
    <message>
        <source>프로비저닝 기기</source>
        <translation>佈建裝置</translation>
    </message>
    <message>
        <source>전체 (Enterprise)</source>
        <translation>全部（Enterprise）</translation>
    </message>
    <message>
        <source>대</source>
        <translation type="vanished">台</translation>
    </message>
    <message>
        <source>프로파일 App ID</source>
        <translation>描述檔 App ID</translation>
    </message>
    <message>
        <source>파싱 실패</source>
        <translation>解析失敗</translation>
    </message>
    <message>
        <source>embedded.mobileprovision 없음</source>
        <translation>沒有 embedded.mobileprovision</translation>
    </message>
    <message>
        <source>embedded.mobileprovision 이 없습니다 (App Store 외 배포는 설치되지 않습니다)</source>
        <translation>沒有 embedded.mobileprovision（App Store 以外的發佈方式無法安裝）</translation>
    </message>
    <message>
        <source>배포 빌드에 get-task-allow 가 켜져 있습니다 (디버그 서명)</source>
        <translation>發佈用建置開啟了 get-task-allow（偵錯簽署）</translation>
    </message>
    <message>
        <source>릴리스 Export 인데 aps-environment 가 development 입니다 (푸시가 sandbox 로 갑니다)</source>
        <translation>發行用 Export 的 aps-environment 卻是 development（推播會送到 sandbox）</translation>
    </message>
    <message>
        <source>프라이버시 매니페스트</source>
        <translation>隱私權資訊清單</translation>
    </message>
    <message>
        <source>프라이버시 매니페스트 없음</source>
        <translation>沒有隱私權資訊清單</translation>
    </message>
    <message>
        <source>앱 번들에 PrivacyInfo.xcprivacy 가 없습니다</source>
        <translation>App 套件中沒有 PrivacyInfo.xcprivacy</translation>
    </message>
    <message>
        <source>프레임워크</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>앱 확장</source>
        <translation>App 延伸功能</translation>
    </message>
    <message>
        <source>빌드 도구</source>
        <translation>建置工具</translation>
    </message>
    <message>
        <source>서명 OK</source>
        <translation>簽署 OK</translation>
    </message>
    <message>
        <source>서명 어긋남</source>
        <translation>簽署不符</translation>
    </message>
    <message>
        <source>전체 기기</source>
        <translation>所有裝置</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>已過期</translation>
    </message>
    <message>
        <source>만료 D-</source>
        <translation type="vanished">剩餘天數：</translation>
    </message>
    <message>
        <source>광고 추적 권한 요청</source>
        <translation>要求廣告追蹤權限</translation>
    </message>
    <message>
        <source>추적</source>
        <translation>追蹤</translation>
    </message>
    <message>
        <source>추적 도메인</source>
        <translation>追蹤網域</translation>
    </message>
    <message>
        <source>수집 데이터</source>
        <translation>收集的資料</translation>
    </message>
    <message>
        <source>필수 사유 API</source>
        <translation>必要理由 API</translation>
    </message>
    <message>
        <source>디버그</source>
        <translation>偵錯</translation>
    </message>
    <message>
        <source>AAB 안의 %1 너무 큽니다 (%2 바이트)</source>
        <extracomment>%1 is the entry with its particle: &quot;base/manifest/AndroidManifest.xml 이&quot;.</extracomment>
        <translation>AAB 中的 %1 太大（%2 位元組）</translation>
    </message>
    <message>
        <source>AAB 안의 %1 읽을 수 없습니다</source>
        <extracomment>%1 is the entry with its particle: &quot;base/manifest/AndroidManifest.xml 을&quot;.</extracomment>
        <translation>無法讀取 AAB 中的 %1</translation>
    </message>
    <message>
        <source>%1 오류와 함께 끝났습니다 · </source>
        <extracomment>%1 is the tool&apos;s run with its particle: &quot;aapt2 dump badging 이&quot;.</extracomment>
        <translation type="vanished">%1 以錯誤結束 · </translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. Android 빌드 화면의 「Android SDK · bundletool」 에서 SDK 폴더를 선택하거나 build-tools 설치를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;apksigner 를&quot;.</extracomment>
        <translation>找不到 %1。請在 Android 建置畫面的「Android SDK · bundletool」中選擇 SDK 資料夾，或確認已安裝 build-tools。</translation>
    </message>
    <message>
        <source>확인 불가 (Mac 필요)</source>
        <translation>無法確認（需要 Mac）</translation>
    </message>
    <message>
        <source>코드 서명은 macOS 의 codesign 으로 확인합니다. %1</source>
        <translation>程式碼簽署是以 macOS 的 codesign 確認。%1</translation>
    </message>
    <message>
        <source>%1 오류와 함께 끝났습니다 · %2</source>
        <extracomment>%1 is the tool&apos;s run with its particle: &quot;aapt2 dump badging 이&quot;.</extracomment>
        <translation>%1 結束時發生錯誤：%2</translation>
    </message>
    <message>
        <source>%1 실패 · %2</source>
        <translation>%1 失敗：%2</translation>
    </message>
    <message>
        <source>%1 (기대 %2)</source>
        <translation>%1（預期 %2）</translation>
    </message>
    <message>
        <source>%1 불일치: 기대 %2 · 실제 %3</source>
        <translation>%1 不符：預期 %2 · 實際 %3</translation>
    </message>
    <message>
        <source>%1 없음: 기대 %2</source>
        <translation>缺少 %1：預期 %2</translation>
    </message>
    <message>
        <source>%1 (Play 기준 %2 미만)</source>
        <translation>%1（低於 Play 標準 %2）</translation>
    </message>
    <message>
        <source>targetSdk %1 · Google Play 는 새 앱 · 업데이트에 targetSdk %2 이상을 요구합니다 (Wear OS · TV · Automotive · XR 은 기준이 다름)</source>
        <translation>targetSdk %1 · Google Play 要求新應用程式和更新的 targetSdk 為 %2 以上（Wear OS、TV、Automotive 和 XR 的標準不同）</translation>
    </message>
    <message>
        <source>JAR 서명 손상 · %1</source>
        <translation>JAR 簽署損毀：%1</translation>
    </message>
    <message>
        <source>%1 검증 실패/APK 아님 · 서명을 확인하지 못했습니다</source>
        <translation>%1 驗證失敗或不是 APK，無法確認簽署</translation>
    </message>
    <message>
        <source>서명 인증서가 %1 에 만료됐습니다</source>
        <translation>簽署憑證已於 %1 到期</translation>
    </message>
    <message numerus="yes">
        <source>%n년 남음</source>
        <translation>
            <numerusform>剩 %n 年</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>미지원 %n개</source>
        <translation>
            <numerusform>%n 個不支援</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>16KB 페이지 크기 미지원 라이브러리 %n개 · Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 지원을 요구합니다</source>
        <translation>
            <numerusform>%n 個程式庫不支援 16KB 頁面大小 · Google Play 要求以 Android 15（targetSdk 35）以上為目標的應用程式支援 16KB</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>지원 (라이브러리 %n개)</source>
        <translation>
            <numerusform>支援（%n 個程式庫）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 (권한 없음 %1) / 전체 %2</source>
        <translation>
            <numerusform>%n 個（無權限 %1）/ 共 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>권한 %1</source>
        <translation>權限 %1</translation>
    </message>
    <message numerus="yes">
        <source>문제 %n건</source>
        <translation>
            <numerusform>%n 個問題</numerusform>
        </translation>
    </message>
    <message>
        <source>스토어 이름</source>
        <translation>商店名稱</translation>
    </message>
    <message>
        <source>제공자</source>
        <translation>提供者</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>설치 후 크기</source>
        <translation>安裝後大小</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>호환성</source>
        <translation>相容性</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>저작권</source>
        <translation>版權</translation>
    </message>
    <message>
        <source>필요 기기 기능</source>
        <translation>需要的裝置功能</translation>
    </message>
    <message>
        <source>다운로드 크기</source>
        <translation>下載大小</translation>
    </message>
    <message>
        <source>필요한 Android 버전</source>
        <translation>需要的 Android 版本</translation>
    </message>
    <message>
        <source>앱 권한</source>
        <translation>應用程式權限</translation>
    </message>
    <message>
        <source>인앱 구매</source>
        <translation>應用程式內購買</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>廣告 ID</translation>
    </message>
    <message>
        <source>지원 기기</source>
        <translation>支援的裝置</translation>
    </message>
    <message>
        <source>팀 ID 불일치: 기대 %1 · 실제 %2</source>
        <translation>團隊 ID 不符：預期 %1 · 實際 %2</translation>
    </message>
    <message>
        <source>%1 (Export %2)</source>
        <translation>%1（Export %2）</translation>
    </message>
    <message>
        <source>프로파일 종류(%1)가 Export 방식(%2)과 맞지 않습니다</source>
        <translation>描述檔類型（%1）與 Export 方式（%2）不符</translation>
    </message>
    <message>
        <source>만료됨 %1</source>
        <translation>%1 已過期</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 만료되었습니다 (%1)</source>
        <translation>佈建描述檔已過期（%1）</translation>
    </message>
    <message numerus="yes">
        <source>D-%n</source>
        <comment>days left until the profile expires</comment>
        <translation>
            <numerusform>剩 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>프로비저닝 프로파일 만료가 %n일 남았습니다 (%1)</source>
        <translation>
            <numerusform>佈建描述檔剩 %n 天到期（%1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n대</source>
        <translation>
            <numerusform>%n 台</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>만료 D-%n</source>
        <translation>
            <numerusform>剩 %n 天到期</numerusform>
        </translation>
    </message>
    <message>
        <source>bundletool 실행 실패 · aapt2 대체 경로로 읽음 (일부 정보 생략) · %1</source>
        <translation>bundletool 執行失敗，已改以 aapt2 替代路徑讀取（省略部分資訊）：%1</translation>
    </message>
    <message>
        <source>bundletool dump manifest 실패 · %1</source>
        <translation>bundletool dump manifest 失敗：%1</translation>
    </message>
    <message>
        <source>apksigner 검증 실패/APK 아님 · %1</source>
        <translation>apksigner 驗證失敗或不是 APK：%1</translation>
    </message>
</context>
<context>
    <name>BuildHistoryStore</name>
    <message>
        <source>로그 폴더를 만들지 못했습니다: </source>
        <translation type="vanished">無法建立日誌資料夾： </translation>
    </message>
    <message>
        <source>일반 파일이 아닙니다</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>히스토리 잠금 파일(%1)을 쓸 수 없어 히스토리 파일을 읽거나 저장하지 않았습니다: %2</source>
        <translation>無法寫入歷史記錄鎖定檔（%1），因此未讀取或儲存歷史記錄檔：%2</translation>
    </message>
    <message>
        <source>히스토리 파일(%1)을 저장하지 못했습니다. 파일은 그 전 내용 그대로입니다: %2</source>
        <translation>無法儲存歷史記錄檔（%1）。檔案維持先前的內容：%2</translation>
    </message>
    <message>
        <source>로그 폴더를 만들지 못했습니다: %1</source>
        <translation>無法建立日誌資料夾：%1</translation>
    </message>
    <message>
        <source>빌드 히스토리</source>
        <translation>建置歷史記錄</translation>
    </message>
    <message>
        <source>빌드 로그 목록</source>
        <translation>建置日誌列表</translation>
    </message>
</context>
<context>
    <name>BuildHistoryTableModel</name>
    <message>
        <source>결과</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>프로젝트 · 대상</source>
        <translation>專案 · 目標</translation>
    </message>
    <message>
        <source>변형/방식</source>
        <translation>變化版本/方式</translation>
    </message>
    <message>
        <source>버전 (빌드)</source>
        <translation>版本（建置版本）</translation>
    </message>
    <message>
        <source>시작 시각</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>소요</source>
        <translation>耗時</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>산출물 파일명</source>
        <translation>產出檔名稱</translation>
    </message>
</context>
<context>
    <name>BuildHistoryView</name>
    <message>
        <source>기록과 로그 파일을 삭제할까요?</source>
        <translation>要刪除記錄和日誌檔嗎？</translation>
    </message>
    <message>
        <source>기록을 삭제할까요?</source>
        <translation>要刪除記錄嗎？</translation>
    </message>
    <message>
        <source>산출물 파일은 지우지 않습니다. 저장된 전체 로그(logs/%1.log)만 함께 삭제됩니다.</source>
        <translation>不會刪除產出檔。只會一併刪除已儲存的完整日誌（logs/%1.log）。</translation>
    </message>
    <message>
        <source>산출물과 로그 파일은 그대로 두고 목록에서만 지웁니다.</source>
        <translation>保留產出檔和日誌檔，只從列表中刪除。</translation>
    </message>
    <message>
        <source>아카이브(%1)도 지우려면 「아카이브도 삭제」를 누르세요.</source>
        <translation>若也要刪除封存（%1），請按「也刪除封存」。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>로그와 함께 삭제</source>
        <translation>連同日誌一起刪除</translation>
    </message>
    <message>
        <source>기록 삭제</source>
        <translation>刪除記錄</translation>
    </message>
    <message>
        <source>아카이브도 삭제</source>
        <translation>也刪除封存</translation>
    </message>
    <message>
        <source>같은 프로젝트·대상·변형·방식에서 크기가 있는 직전 빌드 대비</source>
        <translation>與相同專案、目標、變化版本、方式中有大小資訊的上一個建置比較</translation>
    </message>
    <message>
        <source>로그를 열지 않았습니다</source>
        <translation>未打開日誌</translation>
    </message>
    <message>
        <source>히스토리의 logs 폴더에 있는 로그 파일만 엽니다.
%1</source>
        <translation>只會打開歷史記錄 logs 資料夾中的日誌檔。
%1</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Markdown 복사</source>
        <translation>拷貝 Markdown</translation>
    </message>
    <message>
        <source>읽음 처리</source>
        <translation>標示為已讀</translation>
    </message>
    <message>
        <source>탭 배지의 새 기록 표시를 지웁니다</source>
        <translation>清除分頁標記上的新記錄標示</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>프로젝트 · 대상 · 버전 · 오류 검색</source>
        <translation>搜尋專案、目標、版本或錯誤</translation>
    </message>
    <message>
        <source>빌드 기록</source>
        <translation>建置記錄</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>已拷貝</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>正在讀取…</translation>
    </message>
    <message>
        <source>기록이 없습니다.</source>
        <translation>沒有記錄。</translation>
    </message>
    <message>
        <source>검색 조건에 맞는 항목이 없습니다.</source>
        <translation>沒有符合搜尋條件的項目。</translation>
    </message>
    <message>
        <source>아직 %1 빌드 기록이 없습니다.
빌드가 끝나면 여기에 쌓입니다.</source>
        <translation>尚無 %1 建置記錄。
建置完成後會累積在這裡。</translation>
    </message>
    <message>
        <source> 빌드가 끝나면 여기에 기록됩니다.</source>
        <translation type="vanished"> 建置完成後會記錄在這裡。</translation>
    </message>
    <message>
        <source>%1건 · 최근 %2</source>
        <translation type="vanished">%1 筆 · 最近 %2</translation>
    </message>
    <message>
        <source>새 기록 %1</source>
        <translation>新記錄 %1</translation>
    </message>
    <message>
        <source>표에 보이는 %1건을 Markdown 표로 복사합니다</source>
        <translation type="vanished">將表格中顯示的 %1 筆拷貝為 Markdown 表格</translation>
    </message>
    <message>
        <source>프로젝트 필터 해제</source>
        <translation>清除專案篩選</translation>
    </message>
    <message>
        <source> 기록만 보기</source>
        <translation type="vanished"> · 只顯示此專案的記錄</translation>
    </message>
    <message>
        <source> 빌드 기록</source>
        <translation type="vanished"> 建置記錄</translation>
    </message>
    <message>
        <source> 트랙</source>
        <translation type="vanished"> 測試群組</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>성공</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>취소</source>
        <comment>the builds that were cancelled</comment>
        <translation>已取消</translation>
    </message>
    <message>
        <source>%1 빌드가 끝나면 여기에 기록됩니다.</source>
        <translation>%1 建置完成後會記錄在這裡。</translation>
    </message>
    <message numerus="yes">
        <source>%n건 · 최근 %1</source>
        <translation>
            <numerusform>%n 筆 · 最近 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 기록만 보기</source>
        <translation>只顯示 %1 記錄</translation>
    </message>
    <message>
        <source>%1 빌드 기록</source>
        <translation>%1 建置記錄</translation>
    </message>
    <message numerus="yes">
        <source>표에 보이는 %n건을 Markdown 표로 복사합니다</source>
        <translation>
            <numerusform>將表格中顯示的 %n 筆拷貝為 Markdown 表格</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildPage</name>
    <message>
        <source>대기열</source>
        <translation>佇列</translation>
    </message>
    <message>
        <source>작업 대기열 · 실행 %1 · 대기 %2</source>
        <translation>工作佇列 · 執行中 %1 · 等待中 %2</translation>
    </message>
    <message>
        <source>작업 대기열 열기</source>
        <translation>打開工作佇列</translation>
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
        <translation>關閉佇列，在歷史記錄分頁查看以往的建置記錄</translation>
    </message>
</context>
<context>
    <name>BuildProgress</name>
    <message>
        <source>복사:</source>
        <translation>拷貝：</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>佇列</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>오류: </source>
        <translation>錯誤： </translation>
    </message>
    <message>
        <source>모듈:</source>
        <translation>模組：</translation>
    </message>
    <message>
        <source>서명:</source>
        <translation>簽署：</translation>
    </message>
    <message>
        <source>Gradle 작업:</source>
        <translation>Gradle 任務：</translation>
    </message>
    <message>
        <source>산출물:</source>
        <translation>產出檔：</translation>
    </message>
    <message>
        <source>gradle 실행 중…</source>
        <translation>正在執行 gradle…</translation>
    </message>
    <message>
        <source>작업: </source>
        <translation>任務： </translation>
    </message>
    <message>
        <source>Gradle 데몬 시작 중…</source>
        <translation>正在啟動 Gradle daemon…</translation>
    </message>
    <message>
        <source>프로젝트 구성 중…</source>
        <translation>正在設定專案…</translation>
    </message>
    <message>
        <source>의존성 다운로드 중…</source>
        <translation>正在下載相依項目…</translation>
    </message>
    <message>
        <source>Kotlin 컴파일 중…</source>
        <translation>正在編譯 Kotlin…</translation>
    </message>
    <message>
        <source>스킴:</source>
        <translation>Scheme：</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>套件 ID</translation>
    </message>
    <message>
        <source>프로비저닝</source>
        <translation>佈建</translation>
    </message>
    <message>
        <source>ExportOptions 작성</source>
        <translation>寫入 ExportOptions</translation>
    </message>
    <message>
        <source>xcodebuild 실행 중…</source>
        <translation>正在執行 xcodebuild…</translation>
    </message>
    <message>
        <source>Archive 실패</source>
        <translation>Archive 失敗</translation>
    </message>
    <message>
        <source>Export 실패</source>
        <translation>Export 失敗</translation>
    </message>
    <message>
        <source>패키지 해석 중…</source>
        <translation>正在解析套件…</translation>
    </message>
    <message>
        <source>패키지 해석 완료</source>
        <translation>套件解析完成</translation>
    </message>
    <message>
        <source>타깃 빌드 중…</source>
        <translation>正在建置 Target…</translation>
    </message>
    <message>
        <source>코드 서명 중…</source>
        <translation>正在進行程式碼簽署…</translation>
    </message>
    <message>
        <source>링킹 중…</source>
        <translation>正在連結…</translation>
    </message>
    <message>
        <source>앱 번들 생성 중…</source>
        <translation>正在產生 App 套件…</translation>
    </message>
    <message>
        <source>패키징 중…</source>
        <translation>正在封裝…</translation>
    </message>
    <message>
        <source>IPA Export 중…</source>
        <translation>正在 Export IPA…</translation>
    </message>
    <message>
        <source>빌드 준비 중…</source>
        <translation>正在準備建置…</translation>
    </message>
</context>
<context>
    <name>BuildRecord</name>
    <message>
        <source>성공</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>총 %1건</source>
        <translation type="vanished">共 %1 筆</translation>
    </message>
    <message>
        <source>| 결과 | 프로젝트 · 대상 | 변형/방식 | 버전 (빌드) | 시작 시각 | 소요 | 크기 | 산출물 파일명 |</source>
        <translation>| 結果 | 專案 · 目標 | 變化版本/方式 | 版本（建置版本） | 開始時間 | 耗時 | 大小 | 產出檔名稱 |</translation>
    </message>
    <message numerus="yes">
        <source>총 %n건</source>
        <translation>
            <numerusform>共 %n 筆</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation>%1 測試群組</translation>
    </message>
    <message>
        <source>초안</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>分階段發布</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>暫停</translation>
    </message>
</context>
<context>
    <name>Bundletool</name>
    <message>
        <source>bundletool 다운로드 실패: %1</source>
        <translation>下載 bundletool 失敗：%1</translation>
    </message>
    <message>
        <source>다운로드한 파일이 jar(zip) 형식이 아닙니다: %1</source>
        <translation>下載的檔案不是 jar（zip）格式：%1</translation>
    </message>
    <message>
        <source>bundletool 실행 확인 실패 (java -jar … version): %1</source>
        <translation>bundletool 執行確認失敗（java -jar … version）：%1</translation>
    </message>
    <message>
        <source>bundletool jar 를 찾지 못했습니다: %1</source>
        <translation>找不到 bundletool jar：%1</translation>
    </message>
    <message>
        <source>다운로드한 bundletool jar 가 공개된 파일과 다릅니다 (SHA-256 불일치): %1</source>
        <translation>下載的 bundletool jar 與公開的檔案不同（SHA-256 不符）：%1</translation>
    </message>
    <message>
        <source>https 주소가 아닙니다: %1</source>
        <translation>不是 https 位址：%1</translation>
    </message>
    <message>
        <source>%1분 안에 다 받지 못했습니다</source>
        <translation type="vanished">未能在 %1 分鐘內下載完成</translation>
    </message>
    <message>
        <source>%1초 동안 받은 것이 없어 멈췄습니다</source>
        <translation type="vanished">%1 秒內沒有收到任何資料，已停止</translation>
    </message>
    <message>
        <source>도구 폴더를 만들지 못했습니다: %1</source>
        <translation>無法建立工具資料夾：%1</translation>
    </message>
    <message>
        <source>받은 파일 %1, 공개된 파일 %2</source>
        <translation>下載的檔案 %1，公開的檔案 %2</translation>
    </message>
    <message>
        <source>받은 파일을 도구 폴더로 옮기지 못했습니다: %1</source>
        <translation>無法將下載的檔案移至工具資料夾：%1</translation>
    </message>
    <message>
        <source>출력: </source>
        <translation>輸出： </translation>
    </message>
    <message numerus="yes">
        <source>%n분 안에 다 받지 못했습니다</source>
        <translation>
            <numerusform>無法在 %n 分鐘內下載完成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n초 동안 받은 것이 없어 멈췄습니다</source>
        <translation>
            <numerusform>%n 秒內沒有收到任何資料，已停止</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyGate</name>
    <message>
        <source>다른 작업이 진행 중입니다 (%1). 끝난 뒤 다시 하세요.</source>
        <translation>有其他工作正在進行（%1）。請在完成後再試一次。</translation>
    </message>
</context>
<context>
    <name>ByteCountText</name>
    <message numerus="yes">
        <source>%n 바이트</source>
        <translation>
            <numerusform>%n 位元組</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CancellationError</name>
    <message>
        <source>취소됨</source>
        <translation>已取消</translation>
    </message>
</context>
<context>
    <name>CodeSignIdentity</name>
    <message>
        <source>만료됨</source>
        <translation>已過期</translation>
    </message>
    <message numerus="yes">
        <source>D-%n</source>
        <comment>days left until it expires, on a small badge</comment>
        <translation>
            <numerusform>剩 %n 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Defaults</name>
    <message>
        <source>설정</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>설정 파일을 읽을 수 없습니다: %1</source>
        <translation>無法讀取設定檔：%1</translation>
    </message>
</context>
<context>
    <name>DependencyController</name>
    <message>
        <source>종류별</source>
        <translation>依類型</translation>
    </message>
    <message>
        <source>폴더별</source>
        <translation>依資料夾</translation>
    </message>
    <message>
        <source>gradlew :%1:dependencies --configuration %2 실행 중…</source>
        <translation>正在執行 gradlew :%1:dependencies --configuration %2…</translation>
    </message>
    <message>
        <source>Gradle 실행 실패: %1</source>
        <translation>Gradle 執行失敗：%1</translation>
    </message>
    <message>
        <source>완료 · %1 · 직접 %2 · 전이 %3</source>
        <translation>完成 · %1 · 直接 %2 · 遞移 %3</translation>
    </message>
    <message>
        <source> · 트리를 찾지 못했습니다. 구성 이름을 확인하세요.
</source>
        <translation>
找不到樹狀結構。請確認配置名稱。
</translation>
    </message>
    <message>
        <source>%1 (새 버전)</source>
        <translation>%1（新版本）</translation>
    </message>
    <message>
        <source>%1 (비교 불가)</source>
        <translation>%1（無法比較）</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>無</translation>
    </message>
    <message>
        <source>조회 실패</source>
        <translation>查詢失敗</translation>
    </message>
    <message>
        <source>업데이트 중</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>다른 항목을 업데이트하는 중입니다</source>
        <translation>正在更新其他項目</translation>
    </message>
    <message>
        <source>빌드 중</source>
        <translation>正在建置</translation>
    </message>
    <message>
        <source>이미 최신 버전입니다</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>현재 버전을 비교할 수 없습니다</source>
        <translation>無法比較目前版本</translation>
    </message>
    <message>
        <source>최신 버전 조회에 실패했습니다</source>
        <translation>查詢最新版本失敗</translation>
    </message>
    <message>
        <source>최신 버전을 먼저 확인하세요</source>
        <translation>請先確認最新版本</translation>
    </message>
    <message>
        <source>%1 %2 → %3 업데이트 중…</source>
        <translation>正在將 %1 %2 更新為 %3…</translation>
    </message>
    <message>
        <source>업데이트 실패: %1</source>
        <translation>更新失敗：%1</translation>
    </message>
    <message>
        <source>변경된 파일이 없습니다 — 로그를 확인하세요</source>
        <translation>沒有變更的檔案 — 請檢查日誌</translation>
    </message>
    <message>
        <source>업데이트 실패: %1 (변경된 파일 없음)</source>
        <translation>更新失敗：%1（沒有變更的檔案）</translation>
    </message>
    <message>
        <source>xcodebuild -resolvePackageDependencies 실패 — 파일은 수정됐습니다. 로그를 확인하세요.</source>
        <translation>xcodebuild -resolvePackageDependencies 失敗 — 檔案已修改。請檢查日誌。</translation>
    </message>
    <message>
        <source>업데이트 후 resolve 실패: %1</source>
        <translation>更新後 resolve 失敗：%1</translation>
    </message>
    <message>
        <source>업데이트 반영 안 됨: %1 → resolve 결과 %2</source>
        <translation>更新未生效：%1 → resolve 結果 %2</translation>
    </message>
    <message>
        <source>업데이트 완료: %1 %2 → %3</source>
        <translation>更新完成：%1 %2 → %3</translation>
    </message>
    <message>
        <source> · 다른 프로젝트로 바뀌어 목록은 새로고침하지 않았습니다</source>
        <translation>（已切換到其他專案，未重新整理列表）</translation>
    </message>
    <message>
        <source>README 를 열지 않았습니다: %1</source>
        <translation>未打開 README：%1</translation>
    </message>
    <message>
        <source>저장 실패: %1</source>
        <translation>儲存失敗：%1</translation>
    </message>
    <message>
        <source>README 저장 중</source>
        <translation>正在儲存 README</translation>
    </message>
    <message>
        <source>resolve 후 %1 %2 고정됐습니다 (목표 %3) — 다른 패키지나 프로젝트의 요구 범위를 확인하세요. 로그에 파일별 결과가 있습니다.</source>
        <extracomment>%1 is the package and %2 the version, each with its particle: &quot;Alamofire 가&quot;, &quot;5.8.1 로&quot;.</extracomment>
        <translation>resolve 後 %1 固定為 %2（目標 %3）— 請確認其他套件或專案要求的範圍。日誌中有各檔案的結果。</translation>
    </message>
    <message>
        <source>Swift 패키지 업데이트는 xcodebuild 로 패키지를 다시 맞춥니다. %1</source>
        <translation>Swift 套件更新會以 xcodebuild 重新調整套件。%1</translation>
    </message>
    <message>
        <source>업데이트하지 않음: %1</source>
        <translation>未更新：%1</translation>
    </message>
    <message>
        <source>%1 프로젝트 밖의 파일을 가리키는 링크입니다</source>
        <translation type="vanished">%1 是指向專案外檔案的連結</translation>
    </message>
    <message>
        <source>생성: %1</source>
        <translation>已建立：%1</translation>
    </message>
    <message>
        <source>저장: %1</source>
        <translation>已儲存：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 외 %n개</source>
        <extracomment>%1 is the first libraries, joined by &quot;, &quot;.</extracomment>
        <translation>
            <numerusform>%1 及其他 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>해석 실패 · %1 · Gradle 이 %n개를 받지 못했습니다: %2 · 프로젝트의 저장소(repositories)와 네트워크를 확인하세요 · 직접 %3 · 전이 %4</source>
        <extracomment>%1 is the configuration, %2 the libraries Gradle could not resolve, %3 and %4 the counts of the rest.</extracomment>
        <translation>
            <numerusform>%1 解析失敗。Gradle 無法取得 %n 個程式庫（%2）。請檢查專案的存放庫（repositories）與網路。直接：%3，遞移：%4</numerusform>
        </translation>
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
        <translation>（無法比較）</translation>
    </message>
    <message>
        <source>조회 실패 · %1</source>
        <translation>查詢失敗：%1</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  현재 버전이 최신</source>
        <translation>%1  ·  %2  ·  目前版本為最新</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  비교 불가</source>
        <translation>%1  ·  %2  ·  無法比較</translation>
    </message>
    <message>
        <source>조회 대상 아님</source>
        <translation>非查詢對象</translation>
    </message>
    <message>
        <source>— (「최신 버전 확인」으로 조회)</source>
        <translation>—（以「確認最新版本」查詢）</translation>
    </message>
    <message>
        <source>조회 중…</source>
        <translation>正在查詢…</translation>
    </message>
    <message>
        <source>SemVer 태그/릴리스 없음</source>
        <translation>沒有 SemVer 標籤/版本</translation>
    </message>
    <message>
        <source>저장소</source>
        <translation>存放庫</translation>
    </message>
    <message>
        <source>좌표</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>  ·  선언 %1 → Gradle 이 맞춤</source>
        <translation>  ·  宣告 %1 → 由 Gradle 調整</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>目前版本</translation>
    </message>
    <message>
        <source>요구 버전</source>
        <translation>要求版本</translation>
    </message>
    <message>
        <source>로컬 패키지 (pbxproj 요구 버전 없음)</source>
        <translation>本機套件（pbxproj 中沒有要求版本）</translation>
    </message>
    <message>
        <source>pbxproj 에서 패키지 참조를 찾지 못했습니다</source>
        <translation>在 pbxproj 中找不到套件參照</translation>
    </message>
    <message>
        <source>선언 위치</source>
        <translation>宣告位置</translation>
    </message>
    <message>
        <source>Gradle 실행 결과 항목 — 선언된 의존성 보기에서 업데이트할 수 있습니다</source>
        <translation>Gradle 執行結果項目 — 可在宣告的相依項目檢視中更新</translation>
    </message>
    <message>
        <source>찾지 못했습니다 (동적 버전 · 미해결 참조 · 카탈로그 항목 없음)</source>
        <translation>找不到（動態版本、未解析的參照或沒有目錄項目）</translation>
    </message>
    <message>
        <source>구성</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>비고</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>최신 버전</source>
        <translation>最新版本</translation>
    </message>
    <message>
        <source>새 버전</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>저장소 열기</source>
        <translation>打開存放庫</translation>
    </message>
    <message>
        <source>원격 저장소 URL 이 아닙니다</source>
        <translation>不是遠端存放庫 URL</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>업데이트 로그</source>
        <translation>更新日誌</translation>
    </message>
    <message>
        <source>진행 중…</source>
        <translation>進行中…</translation>
    </message>
    <message>
        <source>기록 없음</source>
        <translation>沒有記錄</translation>
    </message>
</context>
<context>
    <name>DependencyListView</name>
    <message>
        <source>네이티브</source>
        <translation>原生</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>正在檢查…</translation>
    </message>
    <message>
        <source>외부 라이브러리</source>
        <translation>外部程式庫</translation>
    </message>
    <message>
        <source>Markdown 복사</source>
        <translation>拷貝 Markdown</translation>
    </message>
    <message>
        <source>텍스트 복사</source>
        <translation>拷貝文字</translation>
    </message>
    <message>
        <source>최신 버전 확인</source>
        <translation>確認最新版本</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source> 외부 라이브러리</source>
        <translation type="vanished"> 外部程式庫</translation>
    </message>
    <message>
        <source>미확인 항목만 조회 (%1)</source>
        <translation>只查詢未確認的項目（%1）</translation>
    </message>
    <message>
        <source>전부 다시 조회 (%1)</source>
        <translation>全部重新查詢（%1）</translation>
    </message>
    <message>
        <source>조회 취소</source>
        <translation>取消查詢</translation>
    </message>
    <message>
        <source>이름 · 좌표 · 버전 검색</source>
        <translation>搜尋名稱、座標或版本</translation>
    </message>
    <message>
        <source>종류별 또는 폴더별로 묶어 봅니다</source>
        <translation>依類型或資料夾分組檢視</translation>
    </message>
    <message>
        <source>원격 저장소</source>
        <translation>遠端存放庫</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>正在讀取…</translation>
    </message>
    <message>
        <source>프로젝트를 먼저 선택하세요.</source>
        <translation>請先選擇專案。</translation>
    </message>
    <message>
        <source>외부 라이브러리를 찾지 못했습니다.</source>
        <translation>找不到外部程式庫。</translation>
    </message>
    <message>
        <source>검색 조건에 맞는 항목이 없습니다.</source>
        <translation>沒有符合搜尋條件的項目。</translation>
    </message>
    <message>
        <source>목록을 읽는 중입니다</source>
        <translation>正在讀取列表</translation>
    </message>
    <message>
        <source>프로젝트를 고르면 표시됩니다. 기본은 앱 빌드 탭에서 고른 프로젝트입니다.</source>
        <translation>選擇專案後即會顯示。預設為在 App 建置分頁選擇的專案。</translation>
    </message>
    <message>
        <source>%1 · %2개</source>
        <translation>%1 · %2 個</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>已拷貝</translation>
    </message>
    <message>
        <source>%1/%2 취소</source>
        <translation>取消 %1/%2</translation>
    </message>
    <message>
        <source>최신 버전 조회 중… %1/%2 · 클릭하면 조회를 취소합니다</source>
        <translation>正在查詢最新版本… %1/%2 · 按一下即可取消查詢</translation>
    </message>
    <message>
        <source>조회할 원격 SPM · Gradle 항목이 없습니다</source>
        <translation>沒有可查詢的遠端 SPM 或 Gradle 項目</translation>
    </message>
    <message>
        <source>라이브러리를 읽는 중…</source>
        <translation>正在讀取程式庫…</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>최신</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>업체</source>
        <translation>供應商</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>끌어온 곳</source>
        <translation>引入來源</translation>
    </message>
    <message>
        <source>비고</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>새 버전 %1 · %2</source>
        <translation>新版本 %1 · %2</translation>
    </message>
    <message>
        <source> · 현재 %1</source>
        <translation> · 目前 %1</translation>
    </message>
    <message>
        <source>최신 %1 · %2 · 현재 버전이 최신입니다</source>
        <translation>最新 %1 · %2 · 目前版本已是最新</translation>
    </message>
    <message>
        <source>비교 불가</source>
        <translation>無法比較</translation>
    </message>
    <message>
        <source>최신 %1 · %2 · 브랜치/리비전 고정 또는 동적 버전이라 현재 버전과 비교할 수 없습니다</source>
        <translation>最新 %1 · %2 · 因固定分支/修訂版本或為動態版本，無法與目前版本比較</translation>
    </message>
    <message>
        <source>조회 실패</source>
        <translation>查詢失敗</translation>
    </message>
    <message>
        <source>「최신 버전 확인」을 누르면 조회합니다</source>
        <translation>按下「確認最新版本」即可查詢</translation>
    </message>
    <message>
        <source>조회 중…</source>
        <translation>正在查詢…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>無</translation>
    </message>
    <message>
        <source>SemVer 형식의 태그/릴리스를 찾지 못했습니다</source>
        <translation>找不到 SemVer 格式的標籤/版本</translation>
    </message>
    <message>
        <source>캐시 없음</source>
        <translation>無快取</translation>
    </message>
    <message>
        <source>직접</source>
        <translation>直接</translation>
    </message>
    <message>
        <source>%1 → %2: pbxproj 요구 버전 · Package.resolved 를 고치고 xcodebuild -resolvePackageDependencies 를 실행합니다</source>
        <translation>%1 → %2：修改 pbxproj 要求版本和 Package.resolved，並執行 xcodebuild -resolvePackageDependencies</translation>
    </message>
    <message>
        <source>%1 → %2: %3 의 버전을 고쳐 씁니다</source>
        <translation>%1 → %2：改寫 %3 中的版本</translation>
    </message>
    <message>
        <source>선언 위치</source>
        <translation>宣告位置</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>README 만들기</source>
        <translation>建立 README</translation>
    </message>
    <message>
        <source>위 프로젝트 줄에서 스킴을 먼저 선택하세요</source>
        <translation>請先在上方專案列中選擇 Scheme</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 스킴을 먼저 선택하세요</source>
        <translation>請先在 App 建置分頁選擇 Scheme</translation>
    </message>
    <message>
        <source>%1 외 %2개</source>
        <translation type="vanished">%1 及其他 %2 個</translation>
    </message>
    <message>
        <source>원격 SPM · Gradle · 플러그인 %1개의 최신 버전을 조회합니다 (미확인 %2개). %3-클릭하면 캐시를 무시하고 전부 다시 조회합니다.</source>
        <translation type="vanished">查詢 %1 個遠端 SPM · Gradle · 外掛程式的最新版本（未確認 %2 個）。%3-按一下可忽略快取，全部重新查詢。</translation>
    </message>
    <message numerus="yes">
        <source>최신 버전 조회 %n개가 저장소에 닿지 못했습니다. 인터넷 연결을 확인한 뒤 「최신 버전 확인」으로 다시 조회하세요.</source>
        <translation>
            <numerusform>有 %n 個最新版本查詢無法連上存放庫。請檢查網際網路連線後，以「確認最新版本」重新查詢。</numerusform>
        </translation>
    </message>
    <message>
        <source>README 편집</source>
        <translation>編輯 README</translation>
    </message>
    <message>
        <source>%1 외부 라이브러리</source>
        <extracomment>%1 is the project&apos;s name: &quot;App&quot;.</extracomment>
        <translation>%1 外部程式庫</translation>
    </message>
    <message numerus="yes">
        <source>%1 외 %n개</source>
        <translation>
            <numerusform>%1 及其他 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>원격 SPM · Gradle · 플러그인 %n개의 최신 버전을 조회합니다 (미확인 %2개). %3-클릭하면 캐시를 무시하고 전부 다시 조회합니다.</source>
        <translation>
            <numerusform>查詢 %n 個遠端 SPM、Gradle 和外掛程式的最新版本（未確認 %2 個）。%3-按一下可忽略快取，全部重新查詢。</numerusform>
        </translation>
    </message>
    <message>
        <source>묶는 방식</source>
        <translation>分組方式</translation>
    </message>
</context>
<context>
    <name>DependencyLookupError</name>
    <message>
        <source>%1 시간 초과</source>
        <translation>%1 逾時</translation>
    </message>
    <message>
        <source>git 명령을 찾을 수 없습니다.</source>
        <translation>找不到 git 指令。</translation>
    </message>
    <message>
        <source>%1 의 주소를 찾지 못했습니다 — 인터넷 연결을 확인하세요.</source>
        <translation>找不到 %1 的位址 — 請檢查網際網路連線。</translation>
    </message>
    <message>
        <source>%1 에 연결하지 못했습니다 — 인터넷 연결을 확인하세요.</source>
        <translation>無法連線至 %1 — 請檢查網際網路連線。</translation>
    </message>
</context>
<context>
    <name>DependencyRelationsPanel</name>
    <message>
        <source>끌어온 경로 %1</source>
        <translation>引入路徑 %1</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리 %1</source>
        <translation>連帶引入的程式庫 %1</translation>
    </message>
    <message>
        <source>%1곳에서 끌어옵니다. 빼거나 버전을 바꾸려면 모든 경로의 부모를 함께 봐야 합니다.</source>
        <translation type="vanished">從 %1 處引入。若要移除或變更版本，必須一併查看所有路徑的上層程式庫。</translation>
    </message>
    <message>
        <source>build.gradle 에 직접 선언했습니다.</source>
        <translation>直接宣告於 build.gradle。</translation>
    </message>
    <message>
        <source>이 경로의 부모 라이브러리를 올리거나 exclude 하면 바뀝니다.</source>
        <translation>升級此路徑的上層程式庫或 exclude 後即會改變。</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리가 없습니다.</source>
        <translation>沒有連帶引入的程式庫。</translation>
    </message>
    <message>
        <source>%1 넣으면 함께 들어오는 라이브러리입니다.</source>
        <extracomment>%1 is the library with its particle: &quot;retrofit 을&quot;.</extracomment>
        <translation>加入 %1 時會一併引入的程式庫。</translation>
    </message>
    <message numerus="yes">
        <source>%n곳에서 끌어옵니다. 빼거나 버전을 바꾸려면 모든 경로의 부모를 함께 봐야 합니다.</source>
        <translation>
            <numerusform>從 %n 處引入。若要移除或變更版本，必須一併查看所有路徑的上層程式庫。</numerusform>
        </translation>
    </message>
    <message>
        <source>보기 방식</source>
        <translation>顯示方式</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리</source>
        <translation>連帶引入的程式庫</translation>
    </message>
</context>
<context>
    <name>DependencyReport</name>
    <message>
        <source>총 %1개</source>
        <translation>共 %1 個</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 업체 | 용도 | 최근 변경 | 위치 |</source>
        <translation>| 名稱 | 版本 | 供應商 | 用途 | 最近變更 | 位置 |</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 최신 | 위치 | 비고 |</source>
        <translation>| 名稱 | 版本 | 最新 | 位置 | 備註 |</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 위치 | 비고 |</source>
        <translation>| 名稱 | 版本 | 位置 | 備註 |</translation>
    </message>
</context>
<context>
    <name>DependencySidebar</name>
    <message>
        <source>새 버전 %1</source>
        <translation>新版本 %1</translation>
    </message>
    <message>
        <source>네이티브 %1</source>
        <translation>原生 %1</translation>
    </message>
    <message>
        <source> · 16KB 미지원 %1</source>
        <translation> · 不支援 16KB %1</translation>
    </message>
    <message>
        <source>네이티브 라이브러리 없음</source>
        <translation>沒有原生程式庫</translation>
    </message>
    <message>
        <source>16KB 미지원 %1</source>
        <translation>不支援 16KB %1</translation>
    </message>
    <message>
        <source>ndkVersion 선언 없음</source>
        <translation>未宣告 ndkVersion</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source> 외</source>
        <translation type="vanished"> 等</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리 없음</source>
        <translation>沒有連帶引入的程式庫</translation>
    </message>
    <message>
        <source>직접 의존성별</source>
        <translation>依直接相依項目</translation>
    </message>
    <message>
        <source>%1 외</source>
        <extracomment>%1 is the first three libraries, joined by &quot; · &quot;: &quot;jni · ok · :core&quot;.</extracomment>
        <translation>%1 等</translation>
    </message>
    <message>
        <source>Gradle 이 받지 못해 딸려오는 라이브러리를 알 수 없습니다</source>
        <translation>Gradle 無法取得，連帶引入的程式庫不明</translation>
    </message>
</context>
<context>
    <name>DependencyTree</name>
    <message>
        <source>직접</source>
        <translation>直接</translation>
    </message>
    <message>
        <source>전이 (depth %1)</source>
        <translation>遞移（depth %1）</translation>
    </message>
    <message>
        <source>선언 %1</source>
        <translation>宣告 %1</translation>
    </message>
    <message>
        <source>해석 실패</source>
        <translation>解析失敗</translation>
    </message>
</context>
<context>
    <name>DependencyTreeRows</name>
    <message>
        <source>(위에서 펼침)</source>
        <translation>（已在上方展開）</translation>
    </message>
</context>
<context>
    <name>DependencyUpdater</name>
    <message>
        <source>선언 위치가 바뀌어 수정하지 못했습니다 (%1)</source>
        <translation>宣告位置已變更，無法修改（%1）</translation>
    </message>
    <message>
        <source>버전을 해석하지 못했습니다: %1</source>
        <translation>無法解析版本：%1</translation>
    </message>
    <message>
        <source>읽기 실패: %1</source>
        <translation>讀取失敗：%1</translation>
    </message>
    <message>
        <source>쓰기 실패: %1 · %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>정규식 오류</source>
        <translation>正規表示式錯誤</translation>
    </message>
    <message>
        <source>정규식 오류: %1</source>
        <translation>正規表示式錯誤：%1</translation>
    </message>
    <message>
        <source>%1 · %2곳</source>
        <translation type="vanished">%1 · %2 處</translation>
    </message>
    <message>
        <source>선언 위치를 찾지 못했습니다</source>
        <translation>找不到宣告位置</translation>
    </message>
    <message>
        <source>%1 수정</source>
        <translation>修改 %1</translation>
    </message>
    <message>
        <source> (같은 좌표 %1곳 — kapt · kaptTest 처럼 설정만 다른 선언)</source>
        <translation> (相同座標 %1 處 — 如 kapt 和 kaptTest 等只有配置不同的宣告)</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n곳</source>
        <translation>
            <numerusform>%1 · %n 處</numerusform>
        </translation>
    </message>
    <message>
        <source>바꾼 카탈로그를 다시 읽지 못해 쓰지 않았습니다</source>
        <translation>修改後的目錄無法重新讀取，因此未寫入</translation>
    </message>
</context>
<context>
    <name>DependencyVersionService</name>
    <message>
        <source>알 수 없는 오류</source>
        <translation>不明錯誤</translation>
    </message>
    <message>
        <source>group:artifact 가 비어 있습니다</source>
        <translation>group:artifact 是空白的</translation>
    </message>
    <message>
        <source>플러그인 id 가 비어 있습니다</source>
        <translation>外掛程式 id 是空白的</translation>
    </message>
    <message>
        <source>원격 저장소 URL 이 아닙니다: %1</source>
        <translation>不是遠端存放庫 URL：%1</translation>
    </message>
    <message>
        <source>SSH 호스트 키를 확인하지 못했습니다 — 터미널에서 %1 에 한 번 접속해 known_hosts 에 등록한 뒤 다시 확인하세요 (%2)</source>
        <translation>無法驗證 SSH 主機金鑰 — 請先在終端機連線至 %1 一次，將主機金鑰加入 known_hosts 後再確認（%2）</translation>
    </message>
    <message>
        <source>git ls-remote 의 답이 %1 넘어 끝까지 읽지 않았습니다 — 잘린 태그 목록으로는 최신 버전을 정하지 않습니다.</source>
        <translation>git ls-remote 的回應超過 %1，因此未完整讀取 — 不會以截斷的標籤列表決定最新版本。</translation>
    </message>
</context>
<context>
    <name>DeviceInstaller</name>
    <message>
        <source>파일이 없습니다: %1</source>
        <translation>檔案不存在：%1</translation>
    </message>
    <message>
        <source>IPA 안에서 Payload/*.app 을 찾지 못했습니다: %1</source>
        <translation>在 IPA 中找不到 Payload/*.app：%1</translation>
    </message>
    <message>
        <source>devicectl 오류: %1</source>
        <translation>devicectl 錯誤：%1</translation>
    </message>
    <message>
        <source>bundletool 실패: %1</source>
        <translation>bundletool 失敗：%1</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>程序執行失敗：%1</translation>
    </message>
    <message>
        <source>· 실행:</source>
        <translation>· 執行：</translation>
    </message>
    <message>
        <source>기기 목록을 %1초 안에 받지 못했습니다. Xcode · 기기 연결을 확인한 뒤 다시 시도하세요</source>
        <translation type="vanished">未能在 %1 秒內取得裝置列表。請確認 Xcode · 裝置連接後再試一次</translation>
    </message>
    <message>
        <source>xcrun devicectl (Xcode 15 이상 필요)</source>
        <translation>xcrun devicectl（需要 Xcode 15 以上版本）</translation>
    </message>
    <message>
        <source>기기 목록 JSON 이 만들어지지 않았습니다 (exit %1)</source>
        <translation>未產生裝置列表 JSON（exit %1）</translation>
    </message>
    <message>
        <source>기기 목록 JSON 형식을 읽지 못했습니다 (exit %1)</source>
        <translation>無法讀取裝置列表 JSON 格式（exit %1）</translation>
    </message>
    <message>
        <source>기기 목록 실패 (exit %1) · %2</source>
        <translation>無法取得裝置列表（exit %1）：%2</translation>
    </message>
    <message>
        <source>adb devices 가 %1초 동안 응답하지 않아 중단했습니다. USB 연결을 확인하거나 `adb kill-server` 후 다시 시도하세요</source>
        <translation type="vanished">adb devices 在 %1 秒內沒有回應，已中止。請檢查 USB 連接，或執行 `adb kill-server` 後再試一次</translation>
    </message>
    <message>
        <source>adb devices 실패 (exit %1)</source>
        <translation>adb devices 失敗（exit %1）</translation>
    </message>
    <message>
        <source>에뮬레이터</source>
        <translation>模擬器</translation>
    </message>
    <message>
        <source>오프라인 (응답 없음)</source>
        <translation>離線（沒有回應）</translation>
    </message>
    <message>
        <source>USB 디버깅 허용 안 됨 (기기에서 승인)</source>
        <translation>未允許 USB 偵錯（請在裝置上核准）</translation>
    </message>
    <message>
        <source>USB 접근 권한 없음</source>
        <translation>沒有 USB 存取權限</translation>
    </message>
    <message>
        <source>사용 불가 (%1)</source>
        <translation>無法使用（%1）</translation>
    </message>
    <message>
        <source>페어링 안 됨 (기기에서 신뢰 허용)</source>
        <translation>未配對（請在裝置上允許信任）</translation>
    </message>
    <message>
        <source>설치할 수 없는 기기</source>
        <translation>無法安裝的裝置</translation>
    </message>
    <message>
        <source>페어링됨 · 연결 끊김</source>
        <translation>已配對 · 已中斷連線</translation>
    </message>
    <message>
        <source>연결 안 됨</source>
        <translation>未連接</translation>
    </message>
    <message>
        <source>개발자 모드가 꺼져 있습니다. Development · Ad Hoc 빌드는 설정 &gt; 개인정보 보호 및 보안 &gt; 개발자 모드를 켜야 설치됩니다.</source>
        <translation>開發者模式已關閉。Development 或 Ad Hoc 建置必須開啟開發者模式（設定 &gt; 隱私權與安全性 &gt; 開發者模式）才能安裝。</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>無法建立工作資料夾：%1</translation>
    </message>
    <message>
        <source>· IPA 압축 해제: %1</source>
        <translation>· IPA 解壓縮：%1</translation>
    </message>
    <message>
        <source>IPA 압축 해제 실패 (exit %1). 파일이 손상되었는지 확인하세요</source>
        <translation>IPA 解壓縮失敗（exit %1）。請確認檔案是否損毀</translation>
    </message>
    <message>
        <source>· 설치: %1 → %2</source>
        <translation>· 安裝：%1 → %2</translation>
    </message>
    <message>
        <source>✅ 설치 완료: %1 → %2</source>
        <translation>✅ 安裝完成：%1 → %2</translation>
    </message>
    <message>
        <source>작업 폴더에 쓰지 못했습니다: %1</source>
        <translation>無法寫入工作資料夾：%1</translation>
    </message>
    <message>
        <source>· 서명: %1 (alias %2)</source>
        <translation>· 簽署：%1（alias %2）</translation>
    </message>
    <message>
        <source>※ 키스토어 미지정 · 디버그 키스토어(~/.android/debug.keystore)로 서명합니다</source>
        <translation>※ 未指定金鑰庫 · 以偵錯金鑰庫（~/.android/debug.keystore）簽署</translation>
    </message>
    <message>
        <source>⚠️ 키스토어가 없고 ~/.android/debug.keystore 도 없어 서명되지 않은 APK 가 만들어집니다. 설치에 실패하면 키스토어를 지정하세요</source>
        <translation>⚠️ 沒有金鑰庫，也沒有 ~/.android/debug.keystore，將產生未簽署的 APK。若安裝失敗，請指定金鑰庫</translation>
    </message>
    <message>
        <source>· bundletool build-apks (universal): %1</source>
        <translation>· bundletool build-apks (universal)：%1</translation>
    </message>
    <message>
        <source>universal.apk 를 .apks 에서 꺼내지 못했습니다 (exit %1)</source>
        <translation>無法從 .apks 取出 universal.apk（exit %1）</translation>
    </message>
    <message>
        <source>· 설치: universal.apk → %1</source>
        <translation>· 安裝：universal.apk → %1</translation>
    </message>
    <message>
        <source> (서명되지 않은 APK · 키스토어를 지정하세요)</source>
        <translation> (未簽署的 APK，請指定金鑰庫)</translation>
    </message>
    <message>
        <source>✅ 설치 완료: %1 (universal APK) → %2</source>
        <translation>✅ 安裝完成：%1（universal APK）→ %2</translation>
    </message>
    <message>
        <source>설치할 산출물이 없습니다</source>
        <translation>沒有要安裝的產出檔</translation>
    </message>
    <message>
        <source>AAB 설치에는 bundletool.jar가 필요합니다 (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>安裝 AAB 需要 bundletool.jar（可在 App 建置 › 工具 › Android SDK · bundletool 中下載）</translation>
    </message>
    <message>
        <source>설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>不是可安裝的檔案（.ipa、.apk 或 .aab）</translation>
    </message>
    <message>
        <source>산출물 파일을 찾을 수 없습니다</source>
        <translation>找不到產出檔</translation>
    </message>
    <message>
        <source>키스토어 파일이 없습니다: %1</source>
        <translation>金鑰庫檔案不存在：%1</translation>
    </message>
    <message>
        <source>키스토어 키 별칭(alias)을 입력하세요</source>
        <translation>請輸入金鑰庫的金鑰別名（alias）</translation>
    </message>
    <message>
        <source>키스토어 비밀번호를 입력하세요</source>
        <translation>請輸入金鑰庫密碼</translation>
    </message>
    <message>
        <source>설치 결과 JSON 을 읽지 못했습니다 (exit %1)</source>
        <translation>無法讀取安裝結果 JSON（exit %1）</translation>
    </message>
    <message>
        <source>기기에서 개발자 모드를 켜세요 (설정 &gt; 개인정보 보호 및 보안 &gt; 개발자 모드)</source>
        <translation>請在裝置上開啟開發者模式（設定 &gt; 隱私權與安全性 &gt; 開發者模式）</translation>
    </message>
    <message>
        <source>기기를 찾지 못했습니다. USB · Wi-Fi 연결과 페어링(신뢰)을 확인하세요</source>
        <translation>找不到裝置。請確認 USB 或 Wi-Fi 連線及配對（信任）</translation>
    </message>
    <message>
        <source>올바른 .app 번들이 아닙니다 (IPA 를 풀어 Payload/*.app 을 설치해야 합니다)</source>
        <translation>不是正確的 .app 套件（必須解開 IPA，安裝 Payload/*.app）</translation>
    </message>
    <message>
        <source>기기 잠금을 해제한 뒤 다시 시도하세요</source>
        <translation>請解鎖裝置後再試一次</translation>
    </message>
    <message>
        <source>서명을 확인하세요: Development · Ad Hoc 프로파일에 이 기기 UDID 가 포함되어야 합니다 (App Store 서명 빌드는 설치할 수 없습니다)</source>
        <translation>請確認簽署：Development 或 Ad Hoc 描述檔必須包含此裝置的 UDID（以 App Store 簽署的建置無法安裝）</translation>
    </message>
    <message>
        <source>기기를 찾지 못했습니다 · %1</source>
        <translation>找不到裝置：%1</translation>
    </message>
    <message>
        <source>연결된 기기가 없습니다 · %1</source>
        <translation>沒有已連接的裝置：%1</translation>
    </message>
    <message>
        <source>adb install 실패 (exit %1)</source>
        <translation>adb install 失敗（exit %1）</translation>
    </message>
    <message>
        <source>같은 패키지가 다른 키로 서명되어 설치되어 있습니다. 기기에서 기존 앱을 삭제한 뒤 다시 시도하세요</source>
        <translation>裝置上已安裝以其他金鑰簽署的相同套件。請從裝置解除安裝現有的應用程式後再試一次</translation>
    </message>
    <message>
        <source>기기 저장 공간이 부족합니다</source>
        <translation>裝置儲存空間不足</translation>
    </message>
    <message>
        <source>기기에 더 높은 versionCode 가 설치되어 있습니다 (다운그레이드 불가). 기존 앱을 삭제하거나 versionCode 를 올리세요</source>
        <translation>裝置上已安裝更高的 versionCode（無法降級）。請解除安裝現有的應用程式或提高 versionCode</translation>
    </message>
    <message>
        <source>android:testOnly 로 표시된 APK 라 설치가 거부되었습니다. 테스트 전용 빌드인지 확인하세요 (adb install -t 로만 허용)</source>
        <translation>此 APK 標示為 android:testOnly，安裝遭拒。請確認是否為測試專用建置（只允許 adb install -t）</translation>
    </message>
    <message>
        <source>기기의 Android 버전이 앱의 minSdk 보다 낮습니다</source>
        <translation>裝置的 Android 版本低於應用程式的 minSdk</translation>
    </message>
    <message>
        <source>기기 CPU 아키텍처(ABI)에 맞는 네이티브 라이브러리가 없습니다</source>
        <translation>沒有符合裝置 CPU 架構（ABI）的原生程式庫</translation>
    </message>
    <message>
        <source>APK 가 서명되지 않았거나 손상되었습니다. 서명 설정을 확인하세요</source>
        <translation>APK 未簽署或已損毀。請確認簽署設定</translation>
    </message>
    <message>
        <source>기기에서 설치가 거부되었습니다 (USB 로 설치 허용을 확인하세요)</source>
        <translation>裝置拒絕了安裝（請確認是否允許透過 USB 安裝）</translation>
    </message>
    <message>
        <source>기기의 앱 검증에 실패했습니다 (Play 프로텍트 · 검증 설정)</source>
        <translation>裝置上的應用程式驗證失敗（Play 安全防護或驗證設定）</translation>
    </message>
    <message>
        <source>bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>bundletool.jar（可在 App 建置 › 工具 › Android SDK · bundletool 中下載）</translation>
    </message>
    <message>
        <source>연결된 기기를 읽을 도구(%1)가 없습니다. libimobiledevice-utils 패키지를 설치한 뒤 다시 시도하세요.</source>
        <translation>沒有可讀取已連接裝置的工具（%1）。請安裝 libimobiledevice-utils 套件後再試一次。</translation>
    </message>
    <message>
        <source>연결된 기기 목록을 읽지 못했습니다 (exit %1)</source>
        <translation>無法讀取已連接的裝置列表（exit %1）</translation>
    </message>
    <message>
        <source>기기 정보를 읽지 못했습니다 (exit %1)</source>
        <translation>無法讀取裝置資訊（exit %1）</translation>
    </message>
    <message>
        <source>기기가 이 컴퓨터를 아직 신뢰하지 않습니다. 기기의 잠금을 풀고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 읽으세요.</source>
        <translation>裝置尚未信任這台電腦。請解鎖裝置並點一下「信任」，再重新讀取。</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. 설치 경로를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 를&quot;.</extracomment>
        <translation>找不到 %1。請確認安裝路徑。</translation>
    </message>
    <message>
        <source>%1 %2초 동안 응답하지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 가&quot;.</extracomment>
        <translation type="vanished">%1 在 %2 秒內沒有回應，已中止</translation>
    </message>
    <message>
        <source>%1 시그널 %2 끝났습니다 (종료 코드 %3) · 도구가 비정상 종료됐거나 외부에서 종료됐습니다</source>
        <extracomment>%1 is the tool and %2 the signal&apos;s number, each with its particle: &quot;adb 가&quot;, &quot;9 로&quot;.</extracomment>
        <translation>%1 因訊號 %2 結束（結束代碼 %3）· 工具異常結束或被外部結束</translation>
    </message>
    <message>
        <source>%1 의 출력이 %2 KB 를 넘어 읽기를 멈췄습니다. 도구와 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation>%1 的輸出超過 %2 KB，已停止讀取。請確認工具和裝置連接後再試一次。</translation>
    </message>
    <message>
        <source>iPhone 과 통신하는 기기 서비스(usbmuxd)가 설치되어 있지 않습니다. 터미널에서 sudo apt-get install usbmuxd 로 설치한 뒤 기기를 다시 연결하세요.</source>
        <translation>未安裝與 iPhone 通訊的裝置服務（usbmuxd）。請在終端機以 sudo apt-get install usbmuxd 安裝後，重新連接裝置。</translation>
    </message>
    <message>
        <source>기기가 USB 에 연결되어 있지만 기기 서비스(usbmuxd)가 실행 중이 아닙니다. 기기를 뽑았다가 다시 연결하거나 터미널에서 sudo systemctl restart usbmuxd 를 실행한 뒤 다시 읽으세요.</source>
        <translation>裝置已連接 USB，但裝置服務（usbmuxd）未執行。請拔除裝置後重新連接，或在終端機執行 sudo systemctl restart usbmuxd 後重新讀取。</translation>
    </message>
    <message>
        <source>연결된 기기를 %1초 안에 다 읽지 못했습니다. 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation type="vanished">未能在 %1 秒內讀取所有已連接的裝置。請確認裝置連接後再試一次。</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n초 동안 응답하지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 가&quot;.</extracomment>
        <translation>
            <numerusform>%1 %n 秒沒有回應，已中止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>기기 목록을 %n초 안에 받지 못했습니다. Xcode · 기기 연결을 확인한 뒤 다시 시도하세요</source>
        <translation>
            <numerusform>無法在 %n 秒內取得裝置列表。請確認 Xcode 和裝置連線後再試一次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>연결된 기기를 %n초 안에 다 읽지 못했습니다. 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation>
            <numerusform>無法在 %n 秒內讀完已連接的裝置。請確認裝置連線後再試一次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>adb devices 가 %n초 동안 응답하지 않아 중단했습니다. USB 연결을 확인하거나 `adb kill-server` 후 다시 시도하세요</source>
        <translation>
            <numerusform>adb devices %n 秒沒有回應，已中止。請確認 USB 連線，或執行 `adb kill-server` 後再試一次</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationForm</name>
    <message>
        <source>등록하는 중입니다.</source>
        <translation>正在註冊。</translation>
    </message>
    <message>
        <source>등록할 줄이 없습니다.</source>
        <translation>沒有要註冊的列。</translation>
    </message>
    <message>
        <source>이름을 입력하세요.</source>
        <translation>請輸入名稱。</translation>
    </message>
    <message>
        <source>UDID 를 확인하세요.</source>
        <translation>請確認 UDID。</translation>
    </message>
    <message>
        <source>이미 등록됨 · %1</source>
        <translation>已註冊 · %1</translation>
    </message>
    <message>
        <source>UDID 형식이 아닙니다 (40자 · 8자-16자 · Mac UUID)</source>
        <translation>不是 UDID 格式（40 個字元、8 個字元-16 個字元或 Mac UUID）</translation>
    </message>
    <message>
        <source>형식이 맞습니다 · %1</source>
        <translation>格式正確 · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n대 인식</source>
        <translation>
            <numerusform>已辨識 %n 台</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미 등록된 %n대는 건너뜀</source>
        <translation>
            <numerusform>已略過 %n 台已註冊的裝置</numerusform>
        </translation>
    </message>
    <message>
        <source>%1번</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>UDID 없는 줄: %1</source>
        <translation>沒有 UDID 的列：%1</translation>
    </message>
    <message numerus="yes">
        <source> 외 %n줄</source>
        <translation>
            <numerusform> 及其他 %n 列</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Apple 에 %n대 등록</source>
        <translation>
            <numerusform>向 Apple 註冊 %n 台</numerusform>
        </translation>
    </message>
    <message>
        <source>Apple 에 등록</source>
        <translation>向 Apple 註冊</translation>
    </message>
    <message>
        <source>이미 %1 등록된 UDID 입니다.</source>
        <extracomment>%1 is the device&apos;s name in brackets with its particle: &quot;「Kim의 iPhone」으로&quot;.</extracomment>
        <translation>此 UDID 已以 %1 註冊。</translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationPane</name>
    <message>
        <source>Mac 에 연결 → %1에서 기기 선택 → 기기 이름 아래 정보를 눌러 UDID 가 보이면 우클릭 › 복사. Xcode › Window › Devices and Simulators 의 Identifier 도 같습니다.</source>
        <translation>連接到 Mac → 在 %1 中選擇裝置 → 按一下裝置名稱下方的資訊，顯示 UDID 後按右鍵 › 拷貝。Xcode › Window › Devices and Simulators 中的 Identifier 也相同。</translation>
    </message>
    <message>
        <source>기기 추가</source>
        <translation>加入裝置</translation>
    </message>
    <message>
        <source>예: QA iPhone 15</source>
        <translation>例如：QA iPhone 15</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>한 줄에 한 대 · 이름과 UDID (탭 · 쉼표로 구분, 순서 무관)</source>
        <translation>每列一台 · 名稱和 UDID（以定位鍵或逗號分隔，順序不拘）</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>UDID 찾는 법</source>
        <translation>如何找到 UDID</translation>
    </message>
    <message>
        <source>연결된 기기에서 읽기</source>
        <translation>從已連接的裝置讀取</translation>
    </message>
    <message>
        <source>등록 후 이 기기를 넣을 프로파일 고르기</source>
        <translation>註冊後選擇要加入此裝置的描述檔</translation>
    </message>
    <message numerus="yes">
        <source>기기 %n대</source>
        <translation>
            <numerusform>%n 台裝置</numerusform>
        </translation>
    </message>
    <message>
        <source>API 키 역할이 Admin 이어야 등록할 수 있습니다</source>
        <translation>API 金鑰角色必須為 Admin 才能註冊</translation>
    </message>
    <message>
        <source>연결된 기기가 없습니다. USB 로 연결하고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 시도하세요.</source>
        <translation>沒有已連接的裝置。請以 USB 連接並點一下「信任」後再試一次。</translation>
    </message>
    <message>
        <source>기기를 USB 로 연결하고 「이 컴퓨터 신뢰」를 누른 뒤 아래 「연결된 기기에서 읽기」로 채우세요. 터미널의 idevice_id -l 이 보여 주는 UDID 를 붙여넣어도 됩니다.</source>
        <translation>請以 USB 連接裝置並點一下「信任」，再用下方的「從已連接的裝置讀取」填入。也可以貼上終端機中 idevice_id -l 顯示的 UDID。</translation>
    </message>
    <message>
        <source>추가 방법</source>
        <translation>新增方式</translation>
    </message>
</context>
<context>
    <name>DeviceUDID</name>
    <message>
        <source>예전 형식 (40자)</source>
        <translation>舊格式（40 個字元）</translation>
    </message>
    <message>
        <source>25자리</source>
        <translation>25 位</translation>
    </message>
    <message>
        <source>Mac 하드웨어 UUID</source>
        <translation>Mac 硬體 UUID</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>裝置 %1</translation>
    </message>
</context>
<context>
    <name>DirectDependencyTreeView</name>
    <message>
        <source>함께 사용: </source>
        <translation>一併使用： </translation>
    </message>
    <message>
        <source>이 라이브러리에서만</source>
        <translation>僅來自此程式庫</translation>
    </message>
    <message>
        <source>「이 라이브러리에서만」 딸려오는 라이브러리는 이것을 빼거나 버전을 올리면 함께 바뀝니다. 행을 누르면 상세로 이동합니다.</source>
        <translation>「僅來自此程式庫」的連帶程式庫，會在移除此程式庫或升級其版本時一併改變。按一下任一列即可查看詳細資訊。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>상세 보기</source>
        <translation>查看詳細資訊</translation>
    </message>
    <message>
        <source>함께 들어오는 라이브러리 %1개 · 다른 직접 의존성과 겹치는 것 %2개</source>
        <translation type="vanished">連帶引入的程式庫 %1 個 · 與其他直接相依項目重疊 %2 個</translation>
    </message>
    <message>
        <source>16KB 미지원인 %1 %2 에서만 들어옵니다 — 이 라이브러리를 올리거나 exclude 해야 해결됩니다.</source>
        <extracomment>%1 is the libraries with their particle: &quot;libfoo.so 는&quot;.</extracomment>
        <translation>不支援 16KB 的 %1 只從 %2 引入 — 必須升級此程式庫或將其 exclude 才能解決。</translation>
    </message>
    <message numerus="yes">
        <source>함께 들어오는 라이브러리 %n개 · 다른 직접 의존성과 겹치는 것 %1개</source>
        <translation>
            <numerusform>連帶引入的程式庫 %n 個 · 與其他直接相依項目重疊 %1 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Gradle 이 받지 못해 딸려오는 라이브러리를 알 수 없습니다.</source>
        <translation>Gradle 無法取得此程式庫，因此不知道它會連帶引入哪些程式庫。</translation>
    </message>
</context>
<context>
    <name>DovenrikApp</name>
    <message>
        <source>업데이트 확인</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>지금 쓰는 버전이 최신입니다.</source>
        <translation>目前使用的版本已是最新版本。</translation>
    </message>
    <message>
        <source>새 버전(%1)을 받았습니다.</source>
        <translation>已下載新版本（%1）。</translation>
    </message>
    <message>
        <source>서명을 확인했습니다. 앱을 종료한 뒤 받은 파일로 설치하세요.</source>
        <translation>已確認簽署。請結束 App 後以下載的檔案安裝。</translation>
    </message>
    <message>
        <source>폴더에서 보기</source>
        <translation>在資料夾中顯示</translation>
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
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik 열기</source>
        <translation>打開 Dovenrik</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>빌드 히스토리</source>
        <translation>建置歷史記錄</translation>
    </message>
    <message>
        <source>읽을 수 없는 파일</source>
        <translation>無法讀取的檔案</translation>
    </message>
</context>
<context>
    <name>DownloadSizeEstimate</name>
    <message>
        <source>bundletool 이 제한 시간 안에 끝나지 않았습니다</source>
        <translation>bundletool 未在時限內完成</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다: %1</source>
        <translation>無法建立暫存資料夾：%1</translation>
    </message>
    <message>
        <source>bundletool jar 를 찾지 못했습니다: %1</source>
        <translation>找不到 bundletool jar：%1</translation>
    </message>
    <message>
        <source>bundletool get-size 결과를 읽지 못했습니다: %1</source>
        <translation>無法讀取 bundletool get-size 的結果：%1</translation>
    </message>
</context>
<context>
    <name>DraftFolder</name>
    <message>
        <source>초안</source>
        <translation>草稿</translation>
    </message>
</context>
<context>
    <name>EcdsaP256</name>
    <message>
        <source>P-256 개인 키를 읽지 못했습니다.</source>
        <translation>無法讀取 P-256 私密金鑰。</translation>
    </message>
    <message>
        <source>ES256 서명을 만들지 못했습니다.</source>
        <translation>無法產生 ES256 簽章。</translation>
    </message>
</context>
<context>
    <name>ExpiryBadge</name>
    <message>
        <source>만료 %1</source>
        <translation>到期 %1</translation>
    </message>
</context>
<context>
    <name>ExplainInfoButton</name>
    <message>
        <source>설명 보기</source>
        <translation>查看說明</translation>
    </message>
</context>
<context>
    <name>ExplainsModifier</name>
    <message>
        <source>눌러서 설명 보기</source>
        <translation>按一下查看說明</translation>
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
        <translation>manifest URL（選填）</translation>
    </message>
    <message>
        <source>아이콘 57px URL (선택)</source>
        <translation>圖像 57px URL（選填）</translation>
    </message>
    <message>
        <source>아이콘 512px URL (선택)</source>
        <translation>圖像 512px URL（選填）</translation>
    </message>
    <message>
        <source>https://cdn.example.com/app/ 또는 …/&lt;파일&gt;.ipa</source>
        <translation>https://cdn.example.com/app/ 或 …/&lt;檔案&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 IPA 와 같은 폴더의 &lt;파일&gt;.manifest.plist</source>
        <translation>留空則為與 IPA 相同資料夾中的 &lt;檔案&gt;.manifest.plist</translation>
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
        <translation>產生 IPA</translation>
    </message>
    <message>
        <source>프로젝트 설정, 서명, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다.</source>
        <translation>在同一個畫面調整專案設定、簽署和發佈資訊後匯出。</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>請選擇專案</translation>
    </message>
    <message>
        <source>스킴 없음</source>
        <translation>沒有 Scheme</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>App Store 上傳</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>추가 작업 없음</source>
        <translation>沒有額外工作</translation>
    </message>
    <message>
        <source>저장 폴더 없음</source>
        <translation>沒有儲存資料夾</translation>
    </message>
    <message>
        <source>프로젝트·스킴·출력 폴더를 확인하세요.</source>
        <translation>請確認專案、Scheme、輸出資料夾。</translation>
    </message>
    <message>
        <source>작업을 대기열에 추가했습니다.</source>
        <translation>已將工作加入佇列。</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 · 워크스페이스 또는 폴더 선택</source>
        <translation>選擇 Xcode 專案、工作區或資料夾</translation>
    </message>
    <message>
        <source>IPA 를 둘 폴더 선택</source>
        <translation>選擇存放 IPA 的資料夾</translation>
    </message>
    <message>
        <source>Ctrl+Return 으로도 실행할 수 있습니다</source>
        <translation>也可以用 Ctrl+Return 執行</translation>
    </message>
    <message>
        <source>
Export 가 끝나면 App Store Connect 에 올립니다 (%1)</source>
        <translation>
Export 完成後上傳至 App Store Connect（%1）</translation>
    </message>
    <message>
        <source>프로젝트 분석 실패</source>
        <translation>專案分析失敗</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>分析專案</translation>
    </message>
    <message>
        <source>브랜치 전환 중</source>
        <translation>正在切換分支</translation>
    </message>
    <message>
        <source>프로비저닝 불러오는 중</source>
        <translation>正在載入佈建設定</translation>
    </message>
    <message>
        <source>설정 불러오는 중</source>
        <translation>正在載入設定</translation>
    </message>
    <message>
        <source>빌드 %1개 진행 중</source>
        <translation type="vanished">%1 個建置進行中</translation>
    </message>
    <message>
        <source>대기 %1개</source>
        <translation type="vanished">等待中 %1 個</translation>
    </message>
    <message>
        <source>확인 필요</source>
        <translation>需要確認</translation>
    </message>
    <message>
        <source>준비됨</source>
        <translation>準備就緒</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source> · App Store 업로드</source>
        <translation> · App Store 上傳</translation>
    </message>
    <message>
        <source>스킴 목록을 읽고 있습니다</source>
        <translation>正在讀取 Scheme 列表</translation>
    </message>
    <message>
        <source>브랜치를 바꾸고 프로젝트를 다시 읽습니다</source>
        <translation>切換分支並重新讀取專案</translation>
    </message>
    <message>
        <source>프로필을 읽고 있습니다</source>
        <translation>正在讀取描述檔</translation>
    </message>
    <message>
        <source>번들 ID · 버전을 읽고 있습니다</source>
        <translation>正在讀取套件 ID 和版本</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2</source>
        <translation>執行中 %1 · 等待中 %2</translation>
    </message>
    <message>
        <source>내보낼 수 있습니다 · %1</source>
        <translation>可以匯出 · %1</translation>
    </message>
    <message>
        <source>IPA 생성으로 내보낼 수 있습니다</source>
        <translation>可用「產生 IPA」匯出</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>無</translation>
    </message>
    <message>
        <source>전체 스킴 보기 (%1개 숨김)</source>
        <translation type="vanished">顯示所有 Scheme（已隱藏 %1 個）</translation>
    </message>
    <message>
        <source>기본은 이 프로젝트의 앱(.app)을 빌드하는 스킴만 보입니다. 켜면 프레임워크 · Pods · 앱 확장 스킴까지 보입니다.</source>
        <translation>預設只顯示建置此專案 App（.app）的 Scheme。開啟後也會顯示框架、Pods 和 App 延伸功能的 Scheme。</translation>
    </message>
    <message>
        <source>스킴</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요.</source>
        <translation>無法讀取配置列表。請重新選擇專案。</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>프로필 새로고침</source>
        <translation>重新整理描述檔</translation>
    </message>
    <message>
        <source>Export 방식</source>
        <translation>Export 方式</translation>
    </message>
    <message>
        <source>스킴을 선택하면 후보가 표시됩니다.</source>
        <translation>選擇 Scheme 後會顯示候選項目。</translation>
    </message>
    <message>
        <source>매칭 프로필이 없습니다.</source>
        <translation>沒有相符的描述檔。</translation>
    </message>
    <message>
        <source>프로비저닝</source>
        <translation>佈建</translation>
    </message>
    <message>
        <source>고급 서명 설정</source>
        <translation>進階簽署設定</translation>
    </message>
    <message>
        <source>프로필 없음</source>
        <translation>沒有描述檔</translation>
    </message>
    <message>
        <source>선택 안 됨</source>
        <translation>未選擇</translation>
    </message>
    <message>
        <source>설치된 프로파일이 없습니다</source>
        <translation>沒有已安裝的描述檔</translation>
    </message>
    <message>
        <source>%1 프로파일은 %2 Export 에 쓸 수 없습니다.</source>
        <translation>%1 描述檔無法用於 %2 Export。</translation>
    </message>
    <message>
        <source>만료된 프로파일입니다 (%1). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.</source>
        <translation>這是已過期的描述檔（%1）。請選擇其他描述檔，或在描述檔分頁重新下載。</translation>
    </message>
    <message>
        <source> 프로파일</source>
        <translation type="vanished"> 描述檔</translation>
    </message>
    <message>
        <source>서명 방식</source>
        <translation>簽署方式</translation>
    </message>
    <message>
        <source>팀 목록을 읽는 중…</source>
        <translation>正在讀取團隊列表…</translation>
    </message>
    <message>
        <source>설치된 프로필에서 팀을 찾지 못했습니다.</source>
        <translation>在已安裝的描述檔中找不到團隊。</translation>
    </message>
    <message>
        <source>선택하세요</source>
        <translation>請選擇</translation>
    </message>
    <message>
        <source> · (목록에 없음)</source>
        <translation type="vanished"> · (不在列表中)</translation>
    </message>
    <message>
        <source>인증서 없음</source>
        <translation>沒有憑證</translation>
    </message>
    <message>
        <source>만료된 인증서입니다 (%1). 다른 인증서를 선택하세요.</source>
        <translation>這是已過期的憑證（%1）。請選擇其他憑證。</translation>
    </message>
    <message>
        <source>서명 인증서</source>
        <translation>簽署憑證</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>憑證</translation>
    </message>
    <message>
        <source>&lt;파일&gt;</source>
        <translation>&lt;檔案&gt;</translation>
    </message>
    <message>
        <source>dSYM 보관 (%1.dSYMs.zip)</source>
        <translation>保留 dSYM（%1.dSYMs.zip）</translation>
    </message>
    <message>
        <source>아카이브의 dSYMs 폴더를 IPA 옆에 %1.dSYMs.zip 으로 남깁니다. 크래시 로그를 심볼화할 때 씁니다.</source>
        <translation>將封存的 dSYMs 資料夾以 %1.dSYMs.zip 保留在 IPA 旁。用於將當機日誌符號化。</translation>
    </message>
    <message>
        <source>아카이브는 항상 보관</source>
        <translation>一律保留封存</translation>
    </message>
    <message>
        <source>.xcarchive 는 서명 결과와 상관없이 %1/&lt;yyyy-MM-dd&gt;/ 에 남아 Xcode Organizer 에서도 보입니다. 서명에 실패하면 작업 대기열 · 히스토리에서 프로파일만 다시 골라 서명할 수 있습니다.</source>
        <translation>無論簽署結果如何，.xcarchive 都會保留在 %1/&lt;yyyy-MM-dd&gt;/，也會顯示在 Xcode Organizer 中。若簽署失敗，可在工作佇列或歷史記錄中只重新選擇描述檔再簽署。</translation>
    </message>
    <message>
        <source>보관</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>빌드 후 산출물 검사</source>
        <translation>建置後產出檢查</translation>
    </message>
    <message>
        <source>IPA 의 서명 · 프로파일 · 버전을 확인해 %1.inspection.json 으로 남깁니다</source>
        <translation>檢查 IPA 的簽署、描述檔和版本，並存成 %1.inspection.json</translation>
    </message>
    <message>
        <source>완료 알림</source>
        <translation>完成通知</translation>
    </message>
    <message>
        <source>작업이 끝나면 데스크톱 알림을 보냅니다</source>
        <translation>工作完成後傳送桌面通知</translation>
    </message>
    <message>
        <source>완료 시 파일 관리자에서 보기</source>
        <translation>完成時在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>성공하면 IPA 를 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)</source>
        <translation>成功後會在檔案管理員中選取並顯示 IPA（App 在前景且沒有等待中的工作時）</translation>
    </message>
    <message>
        <source>빌드 후</source>
        <translation>建置後</translation>
    </message>
    <message>
        <source>OTA 설치 파일 생성</source>
        <translation>產生 OTA 安裝檔案</translation>
    </message>
    <message>
        <source>manifest.plist · install.html · QR 을 IPA 옆에 만들어 설치 링크로 설치합니다.</source>
        <translation>在 IPA 旁製作 manifest.plist、install.html 和 QR 碼，透過安裝連結安裝。</translation>
    </message>
    <message>
        <source>OTA 배포</source>
        <translation>OTA 發佈</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.ipa</source>
        <translation>&lt;檔案&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>留空則使用 App 名稱</translation>
    </message>
    <message>
        <source>제목 (선택)</source>
        <translation>標題（選填）</translation>
    </message>
    <message>
        <source>설치 주소</source>
        <translation>安裝位址</translation>
    </message>
    <message>
        <source>설치 버튼 · 변경 사항이 있는 %1.install.html 을 만듭니다</source>
        <translation>製作含安裝按鈕和變更內容的 %1.install.html</translation>
    </message>
    <message>
        <source>설치 페이지(없으면 설치 링크) QR 코드 %1.qr.png 를 만듭니다</source>
        <translation>製作安裝頁面（若無則為安裝連結）的 QR 碼 %1.qr.png</translation>
    </message>
    <message>
        <source>빌드가 끝나면 IPA 를 위 IPA URL 주소에 정확히 그 이름으로 올리고, manifest · install.html 도 같은 폴더에 올리세요. 폴더 주소(/로 끝남)를 쓰면 빌드마다 IPA 파일 이름을 붙입니다. 설치 링크(또는 QR)는 기기의 Safari 에서 열어야 설치됩니다.</source>
        <translation>建置完成後，請將 IPA 以完全相同的名稱上傳到上方 IPA URL 的位址，並將 manifest 和 install.html 也上傳到同一個資料夾。若使用資料夾位址（以 / 結尾），每次建置時會附上 IPA 檔名。安裝連結（或 QR 碼）必須在裝置的 Safari 中打開才能安裝。</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL</source>
        <translation type="vanished">圖像 57·512 URL</translation>
    </message>
    <message>
        <source>설치 파일</source>
        <translation>安裝檔案</translation>
    </message>
    <message>
        <source>Export 후 App Store Connect 업로드</source>
        <translation>Export 後上傳至 App Store Connect</translation>
    </message>
    <message>
        <source>IPA 를 만든 뒤 같은 작업 안에서 업로드합니다. 실패해도 IPA 는 남습니다.</source>
        <translation>產生 IPA 後在同一個工作中上傳。即使失敗，IPA 也會保留。</translation>
    </message>
    <message>
        <source>xcodebuild (권장)</source>
        <translation>xcodebuild（建議）</translation>
    </message>
    <message>
        <source>xcodebuild 는 아카이브에서 바로 올리고(dSYM 포함), altool 은 만든 IPA 를 올립니다</source>
        <translation>xcodebuild 會直接從封存上傳（含 dSYM），altool 則上傳製作好的 IPA</translation>
    </message>
    <message>
        <source>업로드 전 검증 (--validate-app, altool만)</source>
        <translation>上傳前驗證（--validate-app，僅限 altool）</translation>
    </message>
    <message>
        <source>업로드 전에 altool --validate-app 으로 먼저 검사합니다</source>
        <translation>上傳前先以 altool --validate-app 檢查</translation>
    </message>
    <message>
        <source>altool 방식에서만 씁니다. xcodebuild 방식에서는 이 옵션을 넘기지 않습니다</source>
        <translation>僅用於 altool 方式。xcodebuild 方式不會傳遞此選項</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>API 金鑰</translation>
    </message>
    <message>
        <source>Team ID %1 에 맞춰 자동으로 고른 키입니다
%2</source>
        <translation>依 Team ID %1 自動選擇的金鑰
%2</translation>
    </message>
    <message>
        <source>미상</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>프로파일 탭 › 프로파일 다운로드에서 관리</source>
        <translation>在描述檔分頁 › 下載描述檔中管理</translation>
    </message>
    <message>
        <source>프로파일 탭 › 프로파일 다운로드에서 등록 · 관리</source>
        <translation>在描述檔分頁 › 下載描述檔中登錄和管理</translation>
    </message>
    <message>
        <source>%1에 유효한 코드 서명 인증서가 없습니다</source>
        <translation>%1 中沒有有效的程式碼簽署憑證</translation>
    </message>
    <message>
        <source>이 컴퓨터의 %1에서 코드 서명 인증서를 찾지 못했습니다.</source>
        <translation>在這台電腦的 %1 中找不到程式碼簽署憑證。</translation>
    </message>
    <message>
        <source>코드 서명 인증서는 macOS 에서만 읽을 수 있습니다. iOS 앱의 빌드와 서명은 Mac 에서 하세요.</source>
        <translation>程式碼簽署憑證只能在 macOS 上讀取。iOS App 的建置和簽署請在 Mac 上進行。</translation>
    </message>
    <message>
        <source>작업 %1개 실패</source>
        <translation type="vanished">%1 個工作失敗</translation>
    </message>
    <message>
        <source>이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.</source>
        <translation>在此畫面啟動的 %1 個工作失敗。按一下這裡，在佇列中查看日誌。</translation>
    </message>
    <message>
        <source>.xcarchive 는 Xcode 가 설치된 Mac 에서 빌드할 때 서명 결과와 상관없이 그 Mac 의 Xcode Archives 폴더에 남습니다. 이 컴퓨터에는 Xcode 가 없어 아카이브를 만들지 않습니다.</source>
        <translation>在安裝了 Xcode 的 Mac 上建置時，無論簽署結果如何，.xcarchive 都會保留在該 Mac 的 Xcode Archives 資料夾中。這台電腦沒有 Xcode，因此不會製作封存。</translation>
    </message>
    <message>
        <source>아카이브와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <translation>封存和簽署需要安裝了 Xcode 的 Mac。</translation>
    </message>
    <message>
        <source>Mac 필요</source>
        <translation>需要 Mac</translation>
    </message>
    <message numerus="yes">
        <source>전체 스킴 보기 (%n개 숨김)</source>
        <translation>
            <numerusform>顯示所有 Scheme（隱藏 %n 個）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation>%1 描述檔</translation>
    </message>
    <message>
        <source>%1 · (목록에 없음)</source>
        <translation>%1 ·（不在列表中）</translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n개 진행 중</source>
        <translation>
            <numerusform>%n 個建置進行中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>대기 %n개</source>
        <translation>
            <numerusform>%n 個等待中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>작업 %n개 실패</source>
        <translation>
            <numerusform>%n 個工作失敗</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>an expiry warning before a notice</comment>
        <extracomment>%1 is the expiry warning (&quot;⚠ 프로파일 만료 D-3&quot;), %2 the form&apos;s notice.</extracomment>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>ExportNextStepButton</name>
    <message>
        <source>다음: %1</source>
        <translation>下一步：%1</translation>
    </message>
</context>
<context>
    <name>FeedbackClientChooser</name>
    <message>
        <source>어디서 메일을 쓸까요?</source>
        <translation>要用什麼撰寫郵件？</translation>
    </message>
</context>
<context>
    <name>FeedbackEditorController</name>
    <message>
        <source>작게</source>
        <translation>小</translation>
    </message>
    <message>
        <source>보통</source>
        <translation>中</translation>
    </message>
    <message>
        <source>크게</source>
        <translation>大</translation>
    </message>
    <message>
        <source>폭 맞춤</source>
        <translation>符合寬度</translation>
    </message>
    <message>
        <source>넣을 이미지를 고르세요</source>
        <translation>請選擇要插入的圖片</translation>
    </message>
    <message>
        <source>이미지 (%1)</source>
        <translation>圖片（%1）</translation>
    </message>
    <message>
        <source>넣기</source>
        <translation>插入</translation>
    </message>
</context>
<context>
    <name>FeedbackFormattingToolbar</name>
    <message>
        <source>굵게 (%1)</source>
        <translation>粗體（%1）</translation>
    </message>
    <message>
        <source>기울임 (%1)</source>
        <translation>斜體（%1）</translation>
    </message>
    <message>
        <source>밑줄 (%1)</source>
        <translation>底線（%1）</translation>
    </message>
    <message>
        <source>취소선</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>글머리표 목록</source>
        <translation>項目符號列表</translation>
    </message>
    <message>
        <source>번호 목록</source>
        <translation>編號列表</translation>
    </message>
    <message>
        <source>이미지 넣기</source>
        <translation>插入圖片</translation>
    </message>
    <message>
        <source>서식 지우기</source>
        <translation>清除格式</translation>
    </message>
    <message>
        <source>이미지 작게</source>
        <translation>縮小圖片</translation>
    </message>
    <message>
        <source>이미지 크게</source>
        <translation>放大圖片</translation>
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
        <translation>問題 · 錯誤</translation>
    </message>
    <message>
        <source>기능 요청</source>
        <translation>功能要求</translation>
    </message>
    <message>
        <source>무엇을 하려고 했는지, 어떻게 됐는지, 어떻게 됐어야 하는지 적어 주세요.</source>
        <translation>請寫下你想做什麼、結果如何，以及應該要如何。</translation>
    </message>
    <message>
        <source>어떤 상황에서 무엇이 있으면 좋을지 적어 주세요.</source>
        <translation>請寫下在什麼情況下希望有什麼功能。</translation>
    </message>
    <message>
        <source>메일 앱</source>
        <translation>郵件 App</translation>
    </message>
    <message>
        <source>Outlook (회사 · 학교)</source>
        <translation>Outlook（公司或學校）</translation>
    </message>
    <message>
        <source>기본 메일 앱으로 엽니다. macOS 메일이면 서식 · 이미지까지 그대로 넘어갑니다.</source>
        <translation>以預設郵件 App 打開。若為 macOS「郵件」，格式和圖片也會一併帶入。</translation>
    </message>
    <message>
        <source>기본 메일 앱으로 엽니다. 본문은 글자만 넘어갑니다.</source>
        <translation>以預設郵件 App 打開。內文只會帶入文字。</translation>
    </message>
    <message>
        <source>[이미지 %1]</source>
        <translation>[圖片 %1]</translation>
    </message>
    <message>
        <source>받는 사람: %1</source>
        <translation>收件人：%1</translation>
    </message>
    <message>
        <source>제목: %1</source>
        <translation>主旨：%1</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>브라우저에서 받는 사람 · 제목이 채워진 새 메일을 엽니다. 본문은 서식 · 이미지째 복사해 두니 %1 붙여 넣으세요.</source>
        <extracomment>%1 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>在瀏覽器中打開已填好收件人和主旨的新郵件。內文已連同格式和圖片一起拷貝，請按 %1 貼上。</translation>
    </message>
    <message>
        <source>문의 초안</source>
        <translation>意見回饋草稿</translation>
    </message>
</context>
<context>
    <name>FeedbackMailView</name>
    <message>
        <source>메일 열기</source>
        <translation>打開郵件</translation>
    </message>
    <message>
        <source>문의 · 제안 보내기</source>
        <translation>傳送意見回饋</translation>
    </message>
    <message>
        <source>지난번에 쓰던 내용입니다. 이미 보냈다면 「새로 쓰기」로 비워 주세요.</source>
        <translation>這是上次撰寫的內容。若已傳送，請用「新郵件」清空。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>받는 사람</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>한 줄로 요약해 주세요</source>
        <translation>請以一句話摘要</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>主旨</translation>
    </message>
    <message>
        <source>버전 · 운영체제 정보가 본문 아래에 자동으로 붙습니다.</source>
        <translation>版本和作業系統資訊會自動附加在內文下方。</translation>
    </message>
    <message>
        <source>새로 쓰기</source>
        <translation>新郵件</translation>
    </message>
    <message>
        <source>지금 종류의 제목 · 내용 · 이미지를 비웁니다</source>
        <translation>清空目前類型的主旨、內容和圖片</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>받는 주소 · 제목 · 내용을 서식 · 이미지째 복사합니다 (웹 메일 등 메일 앱 없이 보낼 때)</source>
        <translation>連同格式和圖片拷貝收件地址、主旨和內容（在沒有郵件 App 的情況下傳送時，例如網頁郵件）</translation>
    </message>
    <message>
        <source>%1 열기</source>
        <translation>打開 %1</translation>
    </message>
    <message>
        <source>본문을 클립보드에 복사합니다</source>
        <translation>將內文拷貝到剪貼板</translation>
    </message>
    <message>
        <source>기본 메일 앱에는 글만 넘어갔습니다. 이미지는 「복사」로 복사해 메일 본문에 붙여 넣어 주세요.</source>
        <translation>預設郵件 App 只帶入了文字。圖片請用「拷貝」拷貝後貼到郵件內文中。</translation>
    </message>
    <message>
        <source>메일 앱을 열지 못했습니다. 「복사」로 받는 주소 · 제목 · 내용을 복사해 쓰시는 메일에 붙여 넣어 주세요.</source>
        <translation>無法打開郵件 App。請用「拷貝」拷貝收件地址、主旨和內容，再貼到郵件中。</translation>
    </message>
    <message>
        <source>복사했습니다</source>
        <translation>已拷貝</translation>
    </message>
    <message>
        <source>받는 주소가 정해지지 않은 빌드입니다. 「복사」 로 내용을 옮겨 보내 주세요.</source>
        <translation>此建置未設定收件地址。請用「拷貝」將內容移過去傳送。</translation>
    </message>
    <message>
        <source>%1 새 메일 창에 받는 사람 · 제목이 채워져 열립니다. 본문은 서식 · 이미지째 클립보드에 복사해 두니, 창이 열리면 본문 칸을 누르고 %2 붙여 넣으세요.</source>
        <extracomment>%2 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>會打開 %1 的新郵件視窗，並填好收件人和主旨。內文已連同格式和圖片拷貝到剪貼板，視窗打開後請按一下內文欄位，再按 %2 貼上。</translation>
    </message>
    <message>
        <source>%1 새 메일 창을 열었습니다. 본문은 클립보드에 복사해 두었으니 본문 칸을 누르고 %2 붙여 넣으세요.</source>
        <extracomment>%2 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>已打開 %1 的新郵件視窗。內文已拷貝到剪貼板，請按一下內文欄位，再按 %2 貼上。</translation>
    </message>
    <message>
        <source>스크린샷은 %1 붙여 넣거나 끌어다 놓으세요 · 최대 5장. 이미지를 누르면 크기를 바꾸거나 끌어 옮길 수 있습니다.</source>
        <extracomment>%1 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>螢幕截圖請按 %1 貼上或拖放，最多 5 張。按一下圖片即可調整大小或拖移。</translation>
    </message>
    <message>
        <source>메일 종류</source>
        <translation>郵件類型</translation>
    </message>
</context>
<context>
    <name>FeedbackRichTextEditor</name>
    <message>
        <source>본문</source>
        <translation>內文</translation>
    </message>
</context>
<context>
    <name>FeedbackTextView</name>
    <message>
        <source>이미지는 최대 5장까지 넣을 수 있습니다.</source>
        <translation>最多只能插入 5 張圖片。</translation>
    </message>
    <message>
        <source>이미지 파일만 넣을 수 있습니다.</source>
        <translation>只能插入圖片檔案。</translation>
    </message>
</context>
<context>
    <name>FileInputField</name>
    <message>
        <source>찾아보기…</source>
        <translation>瀏覽…</translation>
    </message>
</context>
<context>
    <name>FloatingTabBar</name>
    <message>
        <source>탭</source>
        <translation>分頁</translation>
    </message>
</context>
<context>
    <name>ForcedRemoval</name>
    <message>
        <source>삭제하지 못했습니다: </source>
        <translation>無法刪除： </translation>
    </message>
</context>
<context>
    <name>FormStatusBox</name>
    <message>
        <source>클릭하면 작업 대기열을 엽니다</source>
        <translation>按一下即可打開工作佇列</translation>
    </message>
</context>
<context>
    <name>GitService</name>
    <message>
        <source>git 명령을 찾을 수 없습니다. Xcode CLT 또는 Git 이 필요합니다.</source>
        <translation>找不到 git 指令。需要 Xcode CLT 或 Git。</translation>
    </message>
    <message>
        <source>선택한 프로젝트에 Git 저장소가 없습니다.</source>
        <translation>所選的專案沒有 Git 存放庫。</translation>
    </message>
    <message>
        <source>바꿀 브랜치 이름이 올바르지 않습니다.</source>
        <translation>要切換的分支名稱不正確。</translation>
    </message>
    <message>
        <source>Git 명령 실행에 실패했습니다.</source>
        <translation>Git 指令執行失敗。</translation>
    </message>
    <message>
        <source>Git 명령이 제한 시간 안에 끝나지 않아 중단했습니다.</source>
        <translation>Git 指令未在時限內完成，已中止。</translation>
    </message>
</context>
<context>
    <name>GoogleOAuthTokenProvider</name>
    <message>
        <source>Mac 의 시계가 실제 시간과 어긋났거나(시스템 설정 &gt; 일반 &gt; 날짜와 시간에서 자동 설정 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.</source>
        <translation>Mac 的時鐘與實際時間不符（請在「系統設定 &gt; 一般 &gt; 日期與時間」中確認已開啟自動設定），或服務帳戶金鑰錯誤或已撤銷。請試著重新建立 JSON 金鑰檔案。</translation>
    </message>
    <message>
        <source>Google 토큰 발급 실패 (invalid_grant)</source>
        <translation>Google 權杖核發失敗（invalid_grant）</translation>
    </message>
    <message>
        <source>Google 토큰 발급 실패 (%1)</source>
        <translation>Google 權杖核發失敗（%1）</translation>
    </message>
    <message>
        <source>Google 토큰 엔드포인트 오류 (%1)</source>
        <translation>Google 權杖端點錯誤（%1）</translation>
    </message>
    <message>
        <source>Google 토큰 응답을 해석하지 못했습니다 (access_token 없음).</source>
        <translation>無法解析 Google 權杖回應（沒有 access_token）。</translation>
    </message>
    <message>
        <source>이 컴퓨터의 시계가 실제 시간과 어긋났거나(시스템의 날짜 · 시간 설정에서 자동 맞춤 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.</source>
        <translation>這台電腦的時鐘與實際時間不符（請確認系統日期和時間設定中的自動校時），或服務帳戶金鑰錯誤或已撤銷。請試著重新建立 JSON 金鑰檔案。</translation>
    </message>
</context>
<context>
    <name>GoogleServiceAccount</name>
    <message>
        <source>서비스 계정 키 파일을 읽지 못했습니다: %1</source>
        <translation>無法讀取服務帳戶金鑰檔案：%1</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일이 아닙니다 (type: %1). Google Cloud 콘솔 &gt; 서비스 계정 &gt; 키에서 JSON 키를 만들어 선택하세요.</source>
        <translation>不是服務帳戶金鑰檔案（type：%1）。請在 Google Cloud 控制台 &gt; 服務帳戶 &gt; 金鑰中建立 JSON 金鑰後選擇。</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일에 %1 항목이 없습니다.</source>
        <translation>服務帳戶金鑰檔案中沒有 %1 項目。</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일이 JSON 형식이 아닙니다. Google Cloud 콘솔에서 내려받은 JSON 키 파일을 선택하세요.</source>
        <translation>服務帳戶金鑰檔案不是 JSON 格式。請選擇從 Google Cloud 控制台下載的 JSON 金鑰檔案。</translation>
    </message>
</context>
<context>
    <name>GradleFailure</name>
    <message>
        <source>이 Gradle %1 프로젝트의 Android Gradle 플러그인이 요구하는 Gradle %2 보다 오래되었습니다. gradle/wrapper/gradle-wrapper.properties 의 distributionUrl 을 Gradle %2 이상으로 올리세요.</source>
        <extracomment>%1 is the version of the Gradle that ran with its particle (&quot;7.5 는&quot;), %2 the version the project&apos;s Android Gradle plugin needs.</extracomment>
        <translation>目前執行的 Gradle %1 低於專案的 Android Gradle 外掛程式要求的 Gradle %2。請將 gradle/wrapper/gradle-wrapper.properties 的 distributionUrl 升級到 Gradle %2 以上。</translation>
    </message>
    <message>
        <source>이 Gradle %1 프로젝트가 요구하는 Gradle %2 보다 오래되었습니다 (gradle-wrapper.properties). 프로젝트의 gradlew 로 실행하거나 Gradle %2 이상을 설치하세요.</source>
        <extracomment>%1 is the version of the installed Gradle that ran with its particle (&quot;4.4.1 은&quot;), %2 the version the project&apos;s wrapper names.</extracomment>
        <translation>目前執行的 Gradle %1 低於專案要求的 Gradle %2（gradle-wrapper.properties）。請以專案的 gradlew 執行，或安裝 Gradle %2 以上版本。</translation>
    </message>
    <message>
        <source>이 Gradle %1 프로젝트의 빌드 스크립트를 읽지 못했습니다. 프로젝트가 요구하는 것보다 오래된 Gradle 일 수 있습니다: 프로젝트의 Gradle wrapper(gradlew)로 실행하세요.</source>
        <extracomment>%1 is the version of the installed Gradle that ran with its particle (&quot;4.4.1 이&quot;).</extracomment>
        <translation>目前執行的 Gradle %1 無法讀取專案的建置指令碼。這個 Gradle 可能低於專案要求的版本：請以專案的 Gradle wrapper（gradlew）執行。</translation>
    </message>
    <message>
        <source>설치된 Gradle 이 프로젝트의 빌드 스크립트를 읽지 못했습니다. 프로젝트가 요구하는 것보다 오래된 Gradle 일 수 있습니다: 프로젝트의 Gradle wrapper(gradlew)로 실행하세요.</source>
        <translation>已安裝的 Gradle 無法讀取專案的建置指令碼。這個 Gradle 可能低於專案要求的版本：請以專案的 Gradle wrapper（gradlew）執行。</translation>
    </message>
</context>
<context>
    <name>GradleRunPanel</name>
    <message>
        <source>선언된 의존성 (build.gradle)</source>
        <translation>宣告的相依項目（build.gradle）</translation>
    </message>
    <message>
        <source>Gradle 실행 결과 (전이 포함)</source>
        <translation>Gradle 執行結果（含遞移）</translation>
    </message>
    <message>
        <source>Gradle로 전이 의존성 조회</source>
        <translation>以 Gradle 查詢遞移相依項目</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Gradle 실행 중…</source>
        <translation>正在執行 Gradle…</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 실행할 수 없습니다</source>
        <translation>此專案建置期間無法執行</translation>
    </message>
    <message>
        <source>구성: %1</source>
        <translation>配置：%1</translation>
    </message>
    <message>
        <source>의존성 출처</source>
        <translation>相依項目來源</translation>
    </message>
</context>
<context>
    <name>HistoryDetailPane</name>
    <message>
        <source>산출물</source>
        <translation>產出檔</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>封存</translation>
    </message>
    <message>
        <source>사이드카</source>
        <translation>附屬檔案</translation>
    </message>
    <message>
        <source>추가 파일</source>
        <translation>其他檔案</translation>
    </message>
    <message>
        <source>로그</source>
        <translation>日誌</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>업로드 요약</source>
        <translation>上傳摘要</translation>
    </message>
    <message>
        <source>검사 요약</source>
        <translation>檢查摘要</translation>
    </message>
    <message>
        <source>설치 링크</source>
        <translation>安裝連結</translation>
    </message>
    <message>
        <source>결과</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>소요</source>
        <translation>耗時</translation>
    </message>
    <message>
        <source>평균 소요</source>
        <translation>平均耗時</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>크기 변화</source>
        <translation>大小變化</translation>
    </message>
    <message>
        <source>직전 빌드</source>
        <translation>上一個建置</translation>
    </message>
    <message>
        <source>섹션</source>
        <translation>區段</translation>
    </message>
    <message>
        <source>프로젝트</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>산출물 파일이 없습니다 (삭제되었거나 실패한 빌드)</source>
        <translation>沒有產出檔（已刪除或建置失敗）</translation>
    </message>
    <message>
        <source>검사 탭에서 열기</source>
        <translation>在檢查分頁中打開</translation>
    </message>
    <message>
        <source>이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)</source>
        <translation>在「產出檢查」分頁中打開此產出檔（詳細查看簽署、權限和設定）</translation>
    </message>
    <message>
        <source>로그 열기</source>
        <translation>打開日誌</translation>
    </message>
    <message>
        <source>로그 열기 · </source>
        <translation type="vanished">打開日誌 · </translation>
    </message>
    <message>
        <source>저장된 로그 파일이 없습니다</source>
        <translation>沒有已儲存的日誌檔</translation>
    </message>
    <message>
        <source>설치 링크 복사</source>
        <translation>拷貝安裝連結</translation>
    </message>
    <message>
        <source>기록 삭제</source>
        <translation>刪除記錄</translation>
    </message>
    <message>
        <source>목록에서만 지웁니다 (산출물 · 로그 파일 유지)</source>
        <translation>只從列表中刪除（保留產出檔和日誌檔）</translation>
    </message>
    <message>
        <source>로그와 함께 삭제</source>
        <translation>連同日誌一起刪除</translation>
    </message>
    <message>
        <source>기록과 저장된 전체 로그를 지웁니다 (산출물은 유지)</source>
        <translation>刪除記錄和已儲存的完整日誌（保留產出檔）</translation>
    </message>
    <message>
        <source>기록을 지웁니다 (저장된 로그 파일 없음)</source>
        <translation>刪除記錄（沒有已儲存的日誌檔）</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source> (지웠거나 옮김)</source>
        <translation type="vanished"> (已刪除或移動)</translation>
    </message>
    <message>
        <source>아카이브 보기</source>
        <translation>查看封存</translation>
    </message>
    <message>
        <source>프로파일 골라 다시 서명…</source>
        <translation>選擇描述檔重新簽署…</translation>
    </message>
    <message>
        <source>아카이브는 그대로 두고 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다.</source>
        <translation>保留封存，為 App 和每個延伸功能分別選擇描述檔並重新製作 IPA。</translation>
    </message>
    <message>
        <source>— (저장된 로그 없음)</source>
        <translation>—（沒有已儲存的日誌）</translation>
    </message>
    <message>
        <source>요약</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>이 대상의 성공 빌드 평균 </source>
        <translation type="vanished">此目標成功建置的平均 </translation>
    </message>
    <message>
        <source> (크기가 있는 직전 빌드 대비)</source>
        <translation type="vanished"> (與有大小資訊的上一個建置比較)</translation>
    </message>
    <message>
        <source>로그 열기 · %1</source>
        <translation>打開日誌 · %1</translation>
    </message>
    <message>
        <source>%1 (지웠거나 옮김)</source>
        <translation>%1（已刪除或移動）</translation>
    </message>
    <message>
        <source>이 대상의 성공 빌드 평균 %1</source>
        <translation>此目標成功建置的平均 %1</translation>
    </message>
    <message>
        <source>%1 (크기가 있는 직전 빌드 대비)</source>
        <translation>%1（與上一個有大小的建置相比）</translation>
    </message>
</context>
<context>
    <name>IOSInspectionDetailsView</name>
    <message>
        <source>문구 없음 — App Review 에서 거절될 수 있습니다</source>
        <translation>沒有說明文字 — 可能會被 App 審查拒絕</translation>
    </message>
    <message>
        <source>권한 요청 %1개</source>
        <translation type="vanished">權限要求：%1 個</translation>
    </message>
    <message>
        <source>Info.plist 의 사용 목적 문구입니다. 앱이 권한을 처음 요청할 때 시스템 팝업에 이 문구가 나옵니다. 이름을 누르면 설명이 나옵니다.</source>
        <translation>Info.plist 中的用途說明文字。App 首次要求權限時，系統彈出式視窗會顯示此文字。按一下名稱即可查看說明。</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1 個</translation>
    </message>
    <message>
        <source>서명에 들어간 앱 권한(기능)입니다. 프로파일의 App ID 에 켜진 기능과 맞아야 설치 · 업로드됩니다.</source>
        <translation>簽署中包含的 App 權利（功能）。必須與描述檔 App ID 中開啟的功能相符，才能安裝和上傳。</translation>
    </message>
    <message>
        <source>백그라운드 모드 %1개</source>
        <translation type="vanished">背景模式：%1 個</translation>
    </message>
    <message numerus="yes">
        <source>권한 요청 %n개</source>
        <translation>
            <numerusform>%n 項權限要求</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>백그라운드 모드 %n개</source>
        <translation>
            <numerusform>%n 個背景模式</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IOSOTAWriter</name>
    <message>
        <source>IPA 파일만 받습니다: %1</source>
        <translation>只接受 IPA 檔案：%1</translation>
    </message>
    <message>
        <source>IPA 파일을 선택하세요.</source>
        <translation>請選擇 IPA 檔案。</translation>
    </message>
    <message>
        <source>IPA 정보를 읽는 중입니다.</source>
        <translation>正在讀取 IPA 資訊。</translation>
    </message>
    <message>
        <source>IPA 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.</source>
        <translation>無法讀取 IPA 資訊：%1 — 請直接輸入下方的值。</translation>
    </message>
    <message>
        <source>번들 ID 를 입력하세요.</source>
        <translation>請輸入套件 ID。</translation>
    </message>
    <message>
        <source>설치 링크 복사됨</source>
        <translation>已拷貝安裝連結</translation>
    </message>
    <message>
        <source>이 IPA 는 App Store 배포 프로파일로 서명돼 기기에 OTA 로 설치되지 않습니다. Ad Hoc · Enterprise · Development 로 서명한 IPA 를 쓰세요.</source>
        <translation>此 IPA 以 App Store 發佈描述檔簽署，無法透過 OTA 安裝到裝置。請使用以 Ad Hoc、Enterprise 或 Development 簽署的 IPA。</translation>
    </message>
    <message>
        <source>만들 때</source>
        <translation type="vanished">產生時</translation>
    </message>
</context>
<context>
    <name>IOSVerdict</name>
    <message>
        <source>기기</source>
        <translation type="vanished">裝置</translation>
    </message>
</context>
<context>
    <name>IPAArchiveExporter</name>
    <message>
        <source>폴더를 만들지 못했습니다: %1</source>
        <translation>無法建立資料夾：%1</translation>
    </message>
    <message>
        <source>IPA 를 복사하지 못했습니다: %1</source>
        <translation type="vanished">無法拷貝 IPA：%1</translation>
    </message>
    <message>
        <source>IPA 를 복사하지 못했습니다: %1 (%2)</source>
        <translation>無法拷貝 IPA：%1（%2）</translation>
    </message>
    <message>
        <source>※ 자동 서명 Export: App Store Connect API 키로 프로필을 받아옵니다 (-allowProvisioningUpdates)</source>
        <translation>※ 自動簽署 Export：以 App Store Connect API 金鑰取得描述檔（-allowProvisioningUpdates）</translation>
    </message>
    <message>
        <source>※ 자동 서명 Export: Xcode 계정으로 프로필을 받아옵니다 (-allowProvisioningUpdates)</source>
        <translation>※ 自動簽署 Export：以 Xcode 帳號取得描述檔（-allowProvisioningUpdates）</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>產出檔的檔名不能包含資料夾分隔符號或 &apos;..&apos;：%1</translation>
    </message>
    <message>
        <source>아카이브를 찾지 못했습니다. 지웠거나 옮겼다면 다시 빌드하세요. (%1)</source>
        <translation>找不到封存。若已刪除或移動，請重新建置。（%1）</translation>
    </message>
    <message>
        <source>아카이브: %1</source>
        <translation>封存：%1</translation>
    </message>
    <message>
        <source>파일을 복사하지 못했습니다: %1</source>
        <translation>無法拷貝檔案：%1</translation>
    </message>
    <message>
        <source>⚠️ 아카이브 보관 실패: %1</source>
        <translation>⚠️ 保留封存失敗：%1</translation>
    </message>
    <message>
        <source>아카이브를 찾지 못했습니다: %1</source>
        <translation>找不到封存：%1</translation>
    </message>
    <message>
        <source>같은 시각의 아카이브 이름을 모두 썼습니다: %1</source>
        <translation>同一時間的封存名稱已全部用完：%1</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>套件 ID</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>建置版本</translation>
    </message>
    <message>
        <source>⚠️ 빌드 파일 정리 실패: %1</source>
        <translation>⚠️ 清理建置檔案失敗：%1</translation>
    </message>
    <message>
        <source>빌드 파일 정리: %1</source>
        <translation>清理建置檔案：%1</translation>
    </message>
    <message>
        <source>※ dSYMs 폴더가 비어 있어 압축하지 않습니다</source>
        <translation>※ dSYMs 資料夾是空的，不壓縮</translation>
    </message>
    <message>
        <source>⚠️ dSYM 압축 실패: %1</source>
        <translation>⚠️ dSYM 壓縮失敗：%1</translation>
    </message>
    <message>
        <source>팀 ID 를 프로파일 기준으로 맞춤: %1 → %2</source>
        <translation>依描述檔調整團隊 ID：%1 → %2</translation>
    </message>
    <message>
        <source>Export 프로필 매핑: %1 → %2</source>
        <translation>Export 描述檔對應：%1 → %2</translation>
    </message>
    <message>
        <source>⚠️ Export 프로필 매핑이 비어 있습니다. 프로필을 선택하세요.</source>
        <translation>⚠️ Export 描述檔對應是空的。請選擇描述檔。</translation>
    </message>
    <message>
        <source>%1 Export 에 맞지 않는 프로파일이 선택돼 있습니다: %2. 서명 패널에서 프로파일을 다시 고르세요.</source>
        <translation>選擇了不符合 %1 Export 的描述檔：%2。請在簽署面板重新選擇描述檔。</translation>
    </message>
    <message>
        <source>ExportOptions.plist 를 만들지 못했습니다</source>
        <translation>無法建立 ExportOptions.plist</translation>
    </message>
    <message>
        <source>ExportOptions.plist 를 쓰지 못했습니다: %1</source>
        <translation>無法寫入 ExportOptions.plist：%1</translation>
    </message>
    <message>
        <source>ExportOptions manifest: OTA 주소 포함</source>
        <translation>ExportOptions manifest：含 OTA 位址</translation>
    </message>
    <message>
        <source>⚠️ OTA 건너뜀: %1</source>
        <translation>⚠️ 已略過 OTA：%1</translation>
    </message>
    <message>
        <source>이 빌드에는 OTA 설치 파일을 쓰는 기능이 연결되어 있지 않습니다</source>
        <translation>此建置未連接寫入 OTA 安裝檔案的功能</translation>
    </message>
    <message>
        <source>⚠️ OTA 파일 생성 실패: %1</source>
        <translation>⚠️ OTA 檔案產生失敗：%1</translation>
    </message>
    <message>
        <source>※ App Store 방식은 OTA 설치 파일을 만들지 않습니다</source>
        <translation>※ App Store 方式不會製作 OTA 安裝檔案</translation>
    </message>
    <message>
        <source>⚠️ App Store 업로드 건너뜀: API 키가 선택되지 않았습니다</source>
        <translation>⚠️ 已略過 App Store 上傳：未選擇 API 金鑰</translation>
    </message>
    <message>
        <source>⚠️ OTA manifest %1: 아카이브 값 %2 씁니다 (요청 값 %3 다름)</source>
        <extracomment>%2 and %3 are values with their particles: &quot;1.2 를&quot;, &quot;1.3 과&quot;.</extracomment>
        <translation>⚠️ OTA manifest %1：使用封存的值 %2（與要求的值 %3 不同）</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>拷貝：%1</translation>
    </message>
    <message>
        <source>IPA 파일명: %1</source>
        <translation>IPA 檔名：%1</translation>
    </message>
    <message>
        <source>· 설치 링크: %1</source>
        <translation>· 安裝連結：%1</translation>
    </message>
    <message>
        <source>· %1 성공 (exit 0)</source>
        <translation>· %1 成功 (exit 0)</translation>
    </message>
    <message>
        <source>%1 종료 코드 %2</source>
        <translation>%1 結束代碼 %2</translation>
    </message>
</context>
<context>
    <name>IPABuildError</name>
    <message>
        <source>export 폴더에서 IPA 를 찾지 못했습니다: %1</source>
        <translation>在 export 資料夾中找不到 IPA：%1</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>程序執行失敗：%1</translation>
    </message>
    <message>
        <source>xcodebuild %1 실패 (exit %2). 로그를 확인하세요.</source>
        <translation>xcodebuild %1 失敗（exit %2）。請檢查日誌。</translation>
    </message>
    <message>
        <source>결과 해석 실패: %1</source>
        <translation>結果解析失敗：%1</translation>
    </message>
    <message>
        <source>xcodebuild %1 실패 (exit %2): %3 · 로그를 확인하세요.</source>
        <translation>xcodebuild %1 失敗（exit %2，詳見日誌）：%3</translation>
    </message>
</context>
<context>
    <name>IPABuildPhase</name>
    <message>
        <source>대기</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>分析專案</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>佇列</translation>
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
        <translation>Gradle 建置</translation>
    </message>
    <message>
        <source>산출물 수집</source>
        <translation>收集產出檔</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>App Store 上傳</translation>
    </message>
    <message>
        <source>Play 업로드</source>
        <translation>Play 上傳</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>產出檢查</translation>
    </message>
    <message>
        <source>기기 설치</source>
        <translation>安裝到裝置</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>已取消</translation>
    </message>
</context>
<context>
    <name>IPACleanupController</name>
    <message>
        <source>검사</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>휴지통으로 이동</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>IPA/APK %1개와 동반 파일 %2개 (%3).</source>
        <translation type="vanished">%1 個 IPA/APK 和 %2 個隨附檔案（%3）。</translation>
    </message>
    <message>
        <source>
동반 파일 종류: </source>
        <translation>
隨附檔案類型： </translation>
    </message>
    <message>
        <source>
비게 되는 앱_버전 폴더도 함께 정리합니다.</source>
        <translation>
變成空的 App_版本資料夾也會一併清理。</translation>
    </message>
    <message>
        <source>선택한 산출물을 휴지통으로 옮길까요?</source>
        <translation>要將所選的產出檔移到垃圾桶嗎？</translation>
    </message>
    <message>
        <source>빌드 찌꺼기를 휴지통으로 옮길까요?</source>
        <translation>要將建置殘留檔案移到垃圾桶嗎？</translation>
    </message>
    <message>
        <source>DerivedData 를 휴지통으로 옮길까요?</source>
        <translation>要將 DerivedData 移到垃圾桶嗎？</translation>
    </message>
    <message>
        <source>Xcode 가 다음 빌드에서 다시 만듭니다. 첫 빌드가 오래 걸립니다.
</source>
        <translation>Xcode 會在下次建置時重新產生。第一次建置會花較長時間。
</translation>
    </message>
    <message>
        <source>%1 · Xcode 를 닫은 상태에서 지우는 것이 안전합니다.
</source>
        <translation>共 %1。在關閉 Xcode 的狀態下刪除較安全。
</translation>
    </message>
    <message>
        <source>

⚠️ Archives 를 지우면 Organizer 의 아카이브와 dSYM 이 사라집니다.</source>
        <translation>

⚠️ 刪除 Archives 後，Organizer 中的封存和 dSYM 都會消失。</translation>
    </message>
    <message>
        <source>선택한 Xcode 폴더를 휴지통으로 옮길까요?</source>
        <translation>要將所選的 Xcode 資料夾移到垃圾桶嗎？</translation>
    </message>
    <message>
        <source>%1개 · %2. 다음 빌드·설치 때 다시 만들어집니다 (node_modules · Pods 는 다시 받아야 합니다).</source>
        <translation type="vanished">%1 個 · %2。下次建置·安裝時會重新產生（node_modules · Pods 需要重新下載）。</translation>
    </message>
    <message>
        <source>
저장 폴더를 품은 폴더는 제외합니다: </source>
        <translation>
排除含有儲存資料夾的資料夾： </translation>
    </message>
    <message>
        <source>선택한 프로젝트 캐시를 휴지통으로 옮길까요?</source>
        <translation>要將所選的專案快取移到垃圾桶嗎？</translation>
    </message>
    <message>
        <source>선택한 아카이브를 휴지통으로 옮길까요?</source>
        <translation>要將所選的封存移到垃圾桶嗎？</translation>
    </message>
    <message>
        <source>%1개 · %2. Organizer 에서 사라지고 dSYM 도 함께 없어집니다.
</source>
        <translation type="vanished">%1 個 · %2。會從 Organizer 中消失，dSYM 也會一併刪除。
</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터를 삭제할까요?</source>
        <translation>要刪除無法使用的模擬器嗎？</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>휴지통이 없는 볼륨입니다. 바로 삭제할까요?</source>
        <translation>此卷宗沒有垃圾桶。要直接刪除嗎？</translation>
    </message>
    <message>
        <source>다음 %1개는 휴지통을 쓸 수 없는 볼륨에 있어 옮기지 않고 그대로 두었습니다. 삭제하면 되돌릴 수 없습니다.
</source>
        <translation type="vanished">下列 %1 個位於無法使用垃圾桶的卷宗，未移動而保留原處。刪除後無法復原。
</translation>
    </message>
    <message>
        <source>완전히 삭제</source>
        <translation>永久刪除</translation>
    </message>
    <message>
        <source>마지막 정리: 오늘</source>
        <translation>上次清理：今天</translation>
    </message>
    <message>
        <source>마지막 정리: %1일 전</source>
        <translation type="vanished">上次清理：%1 天前</translation>
    </message>
    <message>
        <source>정리한 기록이 없습니다 · Xcode 폴더 %1</source>
        <translation>沒有清理記錄 · Xcode 資料夾 %1</translation>
    </message>
    <message>
        <source>정리한 지 %1일 지났습니다 · Xcode 폴더 %2</source>
        <translation type="vanished">距上次清理已過 %1 天 · Xcode 資料夾 %2</translation>
    </message>
    <message>
        <source>%1개 · %2</source>
        <translation type="vanished">%1 個 · %2</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 저장 폴더를 지정하면 산출물을 표시합니다.</source>
        <translation>在 App 建置分頁指定儲存資料夾後，會顯示產出檔。</translation>
    </message>
    <message>
        <source>저장 폴더: </source>
        <translation>儲存資料夾： </translation>
    </message>
    <message>
        <source>⚠️ 실행 중인 작업이 쓰는 폴더라 지우지 않았습니다 — 작업이 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ 這是執行中工作使用的資料夾，未刪除 — 請在工作完成後再試一次</translation>
    </message>
    <message>
        <source>❌ 삭제 실패: </source>
        <translation>❌ 刪除失敗： </translation>
    </message>
    <message>
        <source>⚠️ 보호된 폴더라 %1개는 건너뛰었습니다: </source>
        <translation type="vanished">⚠️ 已略過 %1 個受保護的資料夾： </translation>
    </message>
    <message>
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %1개는 그대로 두었습니다: </source>
        <translation type="vanished">⚠️ 此卷宗無法使用垃圾桶，保留了 %1 個： </translation>
    </message>
    <message>
        <source>⚠️ 선택한 항목이 이미 없습니다 — 목록을 다시 읽습니다</source>
        <translation>⚠️ 所選的項目已不存在 — 重新讀取列表</translation>
    </message>
    <message>
        <source>⚠️ %1개는 이미 없어 건너뛰었습니다</source>
        <translation type="vanished">⚠️ 已略過 %1 個不存在的項目</translation>
    </message>
    <message>
        <source>✅ 산출물 %1개와 동반 파일 %2개를 %3</source>
        <translation type="vanished">✅ %1 個產出檔和 %2 個隨附檔案已%3</translation>
    </message>
    <message>
        <source>· 빈 폴더 %1개 정리</source>
        <translation type="vanished">· 清理 %1 個空資料夾</translation>
    </message>
    <message>
        <source>✅ 빌드 폴더 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ %1 個建置資料夾已%2（%3）</translation>
    </message>
    <message>
        <source>✅ 프로젝트 캐시 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ %1 個專案快取已%2（%3）</translation>
    </message>
    <message>
        <source>✅ 아카이브 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ %1 個封存已%2（%3）</translation>
    </message>
    <message>
        <source>✅ Xcode 폴더 %1개를 %2 (%3): </source>
        <translation type="vanished">✅ %1 個 Xcode 資料夾已%2（%3）： </translation>
    </message>
    <message>
        <source>❌ 시뮬레이터 삭제 실패: </source>
        <translation>❌ 刪除模擬器失敗： </translation>
    </message>
    <message>
        <source>✅ 사용 불가 시뮬레이터 삭제 완료</source>
        <translation>✅ 已刪除無法使用的模擬器</translation>
    </message>
    <message>
        <source>build/Dovenrik (비어 있음)</source>
        <translation>build/Dovenrik（空的）</translation>
    </message>
    <message>
        <source>DerivedData (전체)</source>
        <translation>DerivedData（全部）</translation>
    </message>
    <message>
        <source>모든 프로젝트의 빌드 중간 산출물 · 인덱스. 다음 빌드에서 다시 만듭니다.</source>
        <translation>所有專案的建置中間產物和索引。下次建置時會重新產生。</translation>
    </message>
    <message>
        <source>Xcode Organizer 의 .xcarchive. 지우면 Organizer 에서 사라지고 dSYM 도 함께 없어집니다.</source>
        <translation>Xcode Organizer 的 .xcarchive。刪除後會從 Organizer 中消失，dSYM 也會一併刪除。</translation>
    </message>
    <message>
        <source>연결했던 iOS 버전별 디버그 심볼. 기기를 다시 연결하면 필요한 것만 복사됩니다.</source>
        <translation>曾連接過的各 iOS 版本偵錯符號。重新連接裝置時只會拷貝需要的部分。</translation>
    </message>
    <message>
        <source>watchOS 기기 심볼.</source>
        <translation>watchOS 裝置符號。</translation>
    </message>
    <message>
        <source>tvOS 기기 심볼.</source>
        <translation>tvOS 裝置符號。</translation>
    </message>
    <message>
        <source>xcodebuild 가 남긴 산출물.</source>
        <translation>xcodebuild 留下的產出檔。</translation>
    </message>
    <message>
        <source>미리보기 캐시.</source>
        <translation>預覽快取。</translation>
    </message>
    <message>
        <source>시뮬레이터 캐시 (시뮬레이터 기기 데이터는 포함하지 않음).</source>
        <translation>模擬器快取（不含模擬器裝置資料）。</translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터. 여기서 지우지 말고 아래 「사용 불가 시뮬레이터 삭제」나 Xcode › Devices 를 쓰세요.</source>
        <translation>模擬器裝置資料。請勿在此刪除，改用下方的「刪除無法使用的模擬器」或 Xcode › Devices。</translation>
    </message>
    <message>
        <source>Xcode 캐시</source>
        <translation>Xcode 快取</translation>
    </message>
    <message>
        <source>Xcode 앱 캐시 (~/Library/Caches/com.apple.dt.Xcode).</source>
        <translation>Xcode App 快取（~/Library/Caches/com.apple.dt.Xcode）。</translation>
    </message>
    <message>
        <source>SwiftPM 캐시</source>
        <translation>SwiftPM 快取</translation>
    </message>
    <message>
        <source>Swift Package 저장소 캐시. 지우면 다음 resolve 때 다시 받습니다.</source>
        <translation>Swift Package 存放庫快取。刪除後，下次 resolve 時會重新下載。</translation>
    </message>
    <message>
        <source>CocoaPods 캐시</source>
        <translation>CocoaPods 快取</translation>
    </message>
    <message>
        <source>pod install 이 내려받은 스펙·소스 캐시. 다음 pod install 때 다시 받습니다.</source>
        <translation>pod install 下載的規格、原始碼快取。下次 pod install 時會重新下載。</translation>
    </message>
    <message>
        <source>CocoaPods 스펙 저장소</source>
        <translation>CocoaPods 規格存放庫</translation>
    </message>
    <message>
        <source>~/.cocoapods/repos 의 스펙 저장소 clone. 다음 pod install/repo update 때 다시 받습니다.</source>
        <translation>~/.cocoapods/repos 中的規格存放庫 clone。下次 pod install/repo update 時會重新下載。</translation>
    </message>
    <message>
        <source>Carthage 캐시</source>
        <translation>Carthage 快取</translation>
    </message>
    <message>
        <source>Carthage 가 내려받은 의존성 캐시. 다음 carthage update 때 다시 받습니다.</source>
        <translation>Carthage 下載的相依項目快取。下次 carthage update 時會重新下載。</translation>
    </message>
    <message>
        <source>npm 캐시</source>
        <translation>npm 快取</translation>
    </message>
    <message>
        <source>npm 패키지 캐시 (~/.npm/_cacache). 다음 npm install 때 다시 받습니다.</source>
        <translation>npm 套件快取（~/.npm/_cacache）。下次 npm install 時會重新下載。</translation>
    </message>
    <message>
        <source>Yarn 캐시</source>
        <translation>Yarn 快取</translation>
    </message>
    <message>
        <source>pub 캐시</source>
        <translation>pub 快取</translation>
    </message>
    <message>
        <source>Dart/Flutter 패키지 캐시 (~/.pub-cache). 다음 flutter pub get 때 다시 받습니다.</source>
        <translation>Dart/Flutter 套件快取（~/.pub-cache）。下次 flutter pub get 時會重新下載。</translation>
    </message>
    <message>
        <source>Android Studio 캐시</source>
        <translation>Android Studio 快取</translation>
    </message>
    <message>
        <source>Gradle 캐시</source>
        <translation>Gradle 快取</translation>
    </message>
    <message>
        <source>용량만 표시합니다. 정리는 Android › 앱 빌드 › 도구 › Gradle 의 「캐시 휴지통으로」에서 하세요.</source>
        <translation>只顯示大小。清理請在 Android › App 建置 › 工具 › Gradle 的「快取移到垃圾桶」進行。</translation>
    </message>
    <message>
        <source>시간 초과 (%1초) — %2 종료했습니다</source>
        <extracomment>%2 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="vanished">逾時（%1 秒）— 已結束 %2</translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation>正在刪除…</translation>
    </message>
    <message>
        <source>⚠️ 목록을 읽은 뒤 경로가 링크로 바뀌어 %1개는 건너뛰었습니다: </source>
        <translation type="vanished">⚠️ 讀取列表後路徑變成了連結，已略過 %1 個： </translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터 %1개</source>
        <translation type="vanished">%1 個模擬器裝置資料</translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터</source>
        <translation>模擬器裝置資料</translation>
    </message>
    <message>
        <source>xcrun simctl delete unavailable 을 실행합니다. 런타임이 설치되지 않은(사용 불가) %1 지웁니다. 휴지통을 거치지 않고 바로 삭제됩니다.</source>
        <extracomment>%1 is what is deleted, with its particle: &quot;시뮬레이터 기기 데이터 3개를&quot;.</extracomment>
        <translation>執行 xcrun simctl delete unavailable。刪除未安裝執行階段（無法使用）的 %1。不經過垃圾桶，會直接刪除。</translation>
    </message>
    <message>
        <source>

⚠️ Archives 를 지우면 그 안의 아카이브와 dSYM 이 사라집니다.</source>
        <translation>

⚠️ 刪除 Archives 後，其中的封存和 dSYM 都會消失。</translation>
    </message>
    <message>
        <source>%1개 · %2. 아카이브 안의 dSYM 도 함께 없어집니다.
</source>
        <translation type="vanished">%1 個 · %2。封存中的 dSYM 也會一併刪除。
</translation>
    </message>
    <message>
        <source>Yarn 패키지 캐시 (%1).</source>
        <translation>Yarn 套件快取（%1）。</translation>
    </message>
    <message>
        <source>Android Studio 인덱스·캐시 (%1, 가장 최신 버전).</source>
        <translation>Android Studio 索引、快取（%1，最新版本）。</translation>
    </message>
    <message numerus="yes">
        <source>IPA/APK %1개와 동반 파일 %n개 (%2).</source>
        <translation>
            <numerusform>%1 個 IPA/APK 和 %n 個隨附檔案（%2）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. 다음 빌드·설치 때 다시 만들어집니다 (node_modules · Pods 는 다시 받아야 합니다).</source>
        <translation>
            <numerusform>%n 個快取，共 %1。下次建置或安裝時會重新產生（node_modules 和 Pods 需要重新下載）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. Organizer 에서 사라지고 dSYM 도 함께 없어집니다.
</source>
        <translation>
            <numerusform>%n 個封存，共 %1。會從 Organizer 消失，dSYM 也會一併刪除。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. 아카이브 안의 dSYM 도 함께 없어집니다.
</source>
        <translation>
            <numerusform>%n 個封存，共 %1。封存內的 dSYM 也會一併刪除。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>시뮬레이터 기기 데이터 %n개</source>
        <translation>
            <numerusform>%n 個模擬器裝置資料</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>마지막 정리: %n일 전</source>
        <translation>
            <numerusform>上次清理：%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>정리한 지 %n일 지났습니다 · Xcode 폴더 %1</source>
        <translation>
            <numerusform>已 %n 天未清理 · Xcode 資料夾 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1</source>
        <translation>
            <numerusform>%n 個 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>시간 초과 (%n초) — %1 종료했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>
            <numerusform>逾時（%n 秒）— 已結束 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>동반 파일 %n개</source>
        <extracomment>%1 is the companion files with their particle: &quot;동반 파일 2개를&quot;.</extracomment>
        <translation>
            <numerusform>%n 個隨附檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 산출물 %n개와 %1 휴지통으로 옮겼습니다</source>
        <translation>
            <numerusform>✅ 已將 %n 個產出檔和 %1 移到垃圾桶</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 산출물 %n개와 %1 정리했습니다</source>
        <translation>
            <numerusform>✅ 已清理 %n 個產出檔和 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>· 빈 폴더 %n개 정리</source>
        <translation>
            <numerusform>· 已清理 %n 個空資料夾</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 빌드 폴더 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation>
            <numerusform>✅ 已將 %n 個建置資料夾移到垃圾桶（%1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 빌드 폴더 %n개를 정리했습니다 (%1)</source>
        <translation>
            <numerusform>✅ 已清理 %n 個建置資料夾（%1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 캐시 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation>
            <numerusform>✅ 已將 %n 個專案快取移到垃圾桶（%1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 캐시 %n개를 정리했습니다 (%1)</source>
        <translation>
            <numerusform>✅ 已清理 %n 個專案快取（%1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 아카이브 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation>
            <numerusform>✅ 已將 %n 個封存移到垃圾桶（%1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 아카이브 %n개를 정리했습니다 (%1)</source>
        <translation>
            <numerusform>✅ 已清理 %n 個封存（%1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ Xcode 폴더 %n개를 휴지통으로 옮겼습니다 (%1): %2</source>
        <translation>
            <numerusform>✅ 已將 %n 個 Xcode 資料夾移到垃圾桶（%1）：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ Xcode 폴더 %n개를 정리했습니다 (%1): %2</source>
        <translation>
            <numerusform>✅ 已清理 %n 個 Xcode 資料夾（%1）：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>다음 %n개는 휴지통을 쓸 수 없는 볼륨에 있어 옮기지 않고 그대로 두었습니다. 삭제하면 되돌릴 수 없습니다.
</source>
        <translation>
            <numerusform>下列 %n 個位於無法使用垃圾桶的卷宗，未移動而保留原處。刪除後無法復原。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 보호된 폴더라 %n개는 건너뛰었습니다: </source>
        <translation>
            <numerusform>⚠️ 已略過 %n 個受保護的資料夾： </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 목록을 읽은 뒤 경로가 링크로 바뀌어 %n개는 건너뛰었습니다: </source>
        <translation>
            <numerusform>⚠️ 讀取列表後路徑變成了連結，已略過 %n 個： </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %n개는 그대로 두었습니다: </source>
        <translation>
            <numerusform>⚠️ 此卷宗無法使用垃圾桶，保留了 %n 個： </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ %n개는 이미 없어 건너뛰었습니다</source>
        <translation>
            <numerusform>⚠️ 已略過 %n 個不存在的項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPACleanupView</name>
    <message>
        <source>동반 파일: </source>
        <translation>隨附檔案： </translation>
    </message>
    <message>
        <source>파일</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>正在讀取…</translation>
    </message>
    <message>
        <source>저장 폴더에 IPA · APK · AAB 가 없습니다.</source>
        <translation>儲存資料夾中沒有 IPA、APK 或 AAB。</translation>
    </message>
    <message>
        <source>저장 폴더가 지정되지 않았습니다.</source>
        <translation>尚未指定儲存資料夾。</translation>
    </message>
    <message>
        <source>선택 %1개 · %2</source>
        <translation type="vanished">已選擇 %1 個 · %2</translation>
    </message>
    <message>
        <source>선택 항목 휴지통으로</source>
        <translation>將所選項目移到垃圾桶</translation>
    </message>
    <message>
        <source>빌드 중에는 정리할 수 없습니다 (이 프로젝트 또는 저장 폴더에 쓰는 빌드)</source>
        <translation>建置期間無法清理（寫入此專案或儲存資料夾的建置）</translation>
    </message>
    <message>
        <source>선택한 산출물과 동반 파일(.txt, dSYM, OTA, QR …)을 휴지통으로 옮깁니다</source>
        <translation>將所選的產出檔和隨附檔案（.txt、dSYM、OTA、QR …）移到垃圾桶</translation>
    </message>
    <message>
        <source>전체 선택</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>取消選擇</translation>
    </message>
    <message>
        <source>폴더별 최신 1개만 남기기</source>
        <translation>每個資料夾只保留最新 1 個</translation>
    </message>
    <message>
        <source>같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 가장 최근 것만 남기고 선택합니다</source>
        <translation>在同一個 App_版本資料夾中，依類型（IPA、APK、AAB）只保留最新的一個，選取其餘項目</translation>
    </message>
    <message>
        <source>폴더별 최신 3개만 남기기</source>
        <translation>每個資料夾只保留最新 3 個</translation>
    </message>
    <message>
        <source>같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 최근 3개만 남기고 선택합니다</source>
        <translation>在同一個 App_版本資料夾中，依類型（IPA、APK、AAB）只保留最近 3 個，選取其餘項目</translation>
    </message>
    <message>
        <source>30일 이전</source>
        <translation>30 天以前</translation>
    </message>
    <message>
        <source>취소·강제 종료로 남은 build/Dovenrik 작업 폴더</source>
        <translation>因取消或強制結束而留下的 build/Dovenrik 工作資料夾</translation>
    </message>
    <message>
        <source>~/Library/Developer/Xcode/DerivedData 의 이 프로젝트 폴더</source>
        <translation>~/Library/Developer/Xcode/DerivedData 中此專案的資料夾</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 확인합니다.</source>
        <translation>選擇專案後即會檢查。</translation>
    </message>
    <message>
        <source>정리할 항목이 없습니다.</source>
        <translation>沒有可清理的項目。</translation>
    </message>
    <message>
        <source>휴지통으로</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 정리할 수 없습니다</source>
        <translation>此專案建置期間無法清理</translation>
    </message>
    <message>
        <source>합계 %1</source>
        <translation>合計 %1</translation>
    </message>
    <message>
        <source>현재 프로젝트 폴더와 추가한 루트 아래(4단계까지)에서 build · .gradle · node_modules · Pods · .build · DerivedData · .dart_tool · .cxx · dist · .next · .expo 폴더를 찾습니다.</source>
        <translation>在目前專案資料夾和加入的根目錄下（最多 4 層）尋找 build、.gradle、node_modules、Pods、.build、DerivedData、.dart_tool、.cxx、dist、.next 和 .expo 資料夾。</translation>
    </message>
    <message>
        <source>현재 프로젝트</source>
        <translation>目前專案</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>이 루트를 목록에서 뺍니다 (폴더는 지우지 않습니다)</source>
        <translation>從列表中移除此根目錄（不會刪除資料夾）</translation>
    </message>
    <message>
        <source>루트 추가…</source>
        <translation>加入根目錄…</translation>
    </message>
    <message>
        <source>캐시 폴더를 찾을 프로젝트 루트(여러 프로젝트를 담은 상위 폴더도 가능)를 추가합니다</source>
        <translation>加入要尋找快取資料夾的專案根目錄（也可以是包含多個專案的上層資料夾）</translation>
    </message>
    <message>
        <source>찾는 중…</source>
        <translation>正在尋找…</translation>
    </message>
    <message>
        <source>찾은 캐시 폴더가 없습니다.</source>
        <translation>找不到快取資料夾。</translation>
    </message>
    <message>
        <source>프로젝트를 선택하거나 루트를 추가하면 확인합니다.</source>
        <translation>選擇專案或加入根目錄後即會檢查。</translation>
    </message>
    <message>
        <source>저장 폴더 포함 · 선택 불가</source>
        <translation>含儲存資料夾 · 無法選擇</translation>
    </message>
    <message>
        <source>IPA · APK 저장 폴더가 이 폴더 안에 있어 캐시로 지울 수 없습니다 (산출물과 dSYM · mapping 은 다시 만들 수 없음)</source>
        <translation>IPA 或 APK 儲存資料夾位於此資料夾內，無法當作快取刪除（產出檔、dSYM 和 mapping 無法重新產生）</translation>
    </message>
    <message>
        <source> · 선택 %1개 %2</source>
        <translation type="vanished"> · 已選擇 %1 個 %2</translation>
    </message>
    <message>
        <source>선택한 폴더의 프로젝트를 빌드 중이라 정리할 수 없습니다</source>
        <translation>正在建置所選資料夾中的專案，無法清理</translation>
    </message>
    <message>
        <source>선택한 캐시 폴더를 휴지통으로 옮깁니다</source>
        <translation>將所選的快取資料夾移到垃圾桶</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더에서 이 앱(Bundle ID)의 .xcarchive 를 찾습니다. 앱 빌드 탭에서 프로젝트를 선택하세요.</source>
        <translation>在 Xcode Archives 資料夾中尋找此 App（Bundle ID）的 .xcarchive。請在 App 建置分頁選擇專案。</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더의 %1 아카이브입니다. 지우면 Organizer 에서도 사라지고 dSYM 도 함께 없어집니다.</source>
        <translation>Xcode Archives 資料夾中的 %1 封存。刪除後也會從 Organizer 中消失，dSYM 也會一併刪除。</translation>
    </message>
    <message>
        <source>Organizer 는 이 폴더의 아카이브를 보여 줍니다 — Xcode 의 Window › Organizer › Archives</source>
        <translation>Organizer 會顯示此資料夾中的封存 — Xcode 的 Window › Organizer › Archives</translation>
    </message>
    <message>
        <source>Xcode 메뉴 막대의 Window › Organizer 를 열고 Archives 탭을 고르세요.</source>
        <translation>請打開 Xcode 選單列的 Window › Organizer，並選擇 Archives 分頁。</translation>
    </message>
    <message>
        <source>Archives 폴더 보기</source>
        <translation>查看 Archives 資料夾</translation>
    </message>
    <message>
        <source>선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다. Xcode 를 열지는 않습니다.</source>
        <translation>在 %1 中顯示所選的 .xcarchive（若無則為 Archives 資料夾）。不會打開 Xcode。</translation>
    </message>
    <message>
        <source>이 앱의 아카이브가 없습니다.</source>
        <translation>沒有此 App 的封存。</translation>
    </message>
    <message>
        <source>빌드 중에는 정리할 수 없습니다</source>
        <translation>建置期間無法清理</translation>
    </message>
    <message>
        <source>선택한 .xcarchive 를 휴지통으로 옮깁니다</source>
        <translation>將所選的 .xcarchive 移到垃圾桶</translation>
    </message>
    <message>
        <source>용량 계산 중…</source>
        <translation>正在計算大小…</translation>
    </message>
    <message>
        <source>정리 가능 %1 · 전체 %2</source>
        <translation>可清理 %1 · 全部 %2</translation>
    </message>
    <message>
        <source>정리 가능: 체크할 수 있는 폴더의 합 · 전체: 용량만 표시하는 Gradle 캐시 · 시뮬레이터 기기 포함</source>
        <translation>可清理：可勾選資料夾的總和 · 全部：包含只顯示大小的 Gradle 快取和模擬器裝置</translation>
    </message>
    <message>
        <source>Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 는 Organizer 의 아카이브라 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 선택과 무관하게 항상 조회됩니다.</source>
        <translation>這些是 Xcode 和套件管理工具自動建立的資料夾。刪除後會在下次建置或連線時重新產生，但 Archives 是 Organizer 的封存，請謹慎刪除。灰色項目只顯示大小，需在其他地方清理。無論選擇哪個專案，一律會查詢。</translation>
    </message>
    <message>
        <source>여기서는 지울 수 없습니다 (용량만 표시)</source>
        <translation>無法在此刪除（只顯示大小）</translation>
    </message>
    <message>
        <source>%1개 항목</source>
        <translation type="vanished">%1 個項目</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>無</translation>
    </message>
    <message>
        <source>용량만</source>
        <translation>只顯示大小</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터 삭제</source>
        <translation>刪除無法使用的模擬器</translation>
    </message>
    <message>
        <source>빌드 중에는 실행할 수 없습니다</source>
        <translation>建置期間無法執行</translation>
    </message>
    <message>
        <source>xcrun simctl delete unavailable — 런타임이 사라진 시뮬레이터 기기 데이터를 지웁니다</source>
        <translation>xcrun simctl delete unavailable — 刪除執行階段已不存在的模擬器裝置資料</translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation>正在刪除…</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>正在檢查…</translation>
    </message>
    <message>
        <source>확인 실패</source>
        <translation>檢查失敗</translation>
    </message>
    <message>
        <source>사용 불가 %1개</source>
        <translation type="vanished">無法使用 %1 個</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터 없음</source>
        <translation>沒有無法使用的模擬器</translation>
    </message>
    <message>
        <source>선택한 폴더를 휴지통으로 옮깁니다</source>
        <translation>將所選的資料夾移到垃圾桶</translation>
    </message>
    <message>
        <source>캐시 폴더(build · node_modules · Pods …)를 찾을 프로젝트 루트를 선택하세요</source>
        <translation>請選擇要尋找快取資料夾（build、node_modules、Pods …）的專案根目錄</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>그대로 두기</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>폴더를 살펴보는 중…</source>
        <translation>正在檢視資料夾…</translation>
    </message>
    <message>
        <source>IPA 정리</source>
        <translation>IPA 清理</translation>
    </message>
    <message>
        <source>Xcode 폴더 %1 · 정리를 권장합니다</source>
        <translation>Xcode 資料夾 %1 · 建議清理</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>생성된 IPA · APK</source>
        <translation>產生的 IPA 和 APK</translation>
    </message>
    <message>
        <source>프로젝트 빌드 찌꺼기</source>
        <translation>專案建置殘留檔案</translation>
    </message>
    <message>
        <source>프로젝트 캐시</source>
        <translation>專案快取</translation>
    </message>
    <message>
        <source>이 앱의 아카이브</source>
        <translation>此 App 的封存</translation>
    </message>
    <message>
        <source>Xcode 기본 폴더</source>
        <translation>Xcode 預設資料夾</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>工作記錄</translation>
    </message>
    <message>
        <source>아직 실행한 작업이 없습니다.</source>
        <translation>尚未執行任何工作。</translation>
    </message>
    <message>
        <source>삭제한 파일은 동반 파일과 함께 휴지통으로 이동합니다. 행을 클릭하거나 %1 여러 개를 고를 수 있습니다.</source>
        <extracomment>%1 is the modifier keys with their particle: &quot;Ctrl·Shift 로&quot;.</extracomment>
        <translation>刪除的檔案會連同隨附檔案移到垃圾桶。按一下列，或按住 %1 可選擇多個。</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더의 %1 아카이브입니다. 지우면 아카이브 안의 dSYM 도 함께 없어집니다.</source>
        <translation>Xcode Archives 資料夾中的 %1 封存。刪除後，封存中的 dSYM 也會一併刪除。</translation>
    </message>
    <message>
        <source>이 폴더의 아카이브는 Mac 의 Xcode 에서 Organizer 로 봅니다</source>
        <translation>此資料夾的封存請在 Mac 的 Xcode Organizer 中查看</translation>
    </message>
    <message>
        <source>선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다.</source>
        <translation>在 %1 中顯示所選的 .xcarchive（若無則為 Archives 資料夾）。</translation>
    </message>
    <message>
        <source>Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 에는 빌드한 아카이브가 있으니 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 선택과 무관하게 항상 조회됩니다.</source>
        <translation>這些是 Xcode 和套件管理工具自動建立的資料夾。刪除後會在下次建置或連線時重新產生，但 Archives 中有已建置的封存，請謹慎刪除。灰色項目只顯示大小，需在其他地方清理。無論選擇哪個專案，一律會查詢。</translation>
    </message>
    <message numerus="yes">
        <source>선택 %n개 · %1</source>
        <translation>
            <numerusform>已選擇 %n 個 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · 선택 %n개 %1</source>
        <translation>
            <numerusform> · 已選擇 %n 個 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 항목</source>
        <translation>
            <numerusform>%n 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>사용 불가 %n개</source>
        <translation>
            <numerusform>%n 個無法使用</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPAExportMethod</name>
    <message>
        <source>Enterprise (사내 배포)</source>
        <translation>Enterprise（企業內部發佈）</translation>
    </message>
</context>
<context>
    <name>IPAFormController</name>
    <message>
        <source>프로젝트</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>서명 · Export</source>
        <translation>簽署 · Export</translation>
    </message>
    <message>
        <source>산출물 옵션</source>
        <translation>產出檔選項</translation>
    </message>
    <message>
        <source>배포 정보 · 저장</source>
        <translation>發佈資訊 · 儲存</translation>
    </message>
    <message>
        <source>프로젝트·스킴·출력 폴더를 확인하세요.</source>
        <translation>請確認專案、Scheme、輸出資料夾。</translation>
    </message>
    <message>
        <source>프로젝트 설정을 읽는 중입니다. 끝나면 다시 누르세요.</source>
        <translation>正在讀取專案設定。完成後請再按一次。</translation>
    </message>
    <message>
        <source>Xcode 프로젝트를 선택하세요.</source>
        <translation>請選擇 Xcode 專案。</translation>
    </message>
    <message>
        <source>스킴을 선택하세요.</source>
        <translation>請選擇 Scheme。</translation>
    </message>
    <message>
        <source>구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요.</source>
        <translation>無法讀取配置列表。請重新選擇專案。</translation>
    </message>
    <message>
        <source>구성(Configuration)을 선택하세요.</source>
        <translation>請選擇配置（Configuration）。</translation>
    </message>
    <message>
        <source>저장 폴더를 지정하세요.</source>
        <translation>請指定儲存資料夾。</translation>
    </message>
    <message>
        <source>배포 정보를 확인하세요.</source>
        <translation>請確認發佈資訊。</translation>
    </message>
    <message>
        <source>Team ID 를 선택하세요.</source>
        <translation>請選擇 Team ID。</translation>
    </message>
    <message>
        <source>서명 인증서를 선택하세요.</source>
        <translation>請選擇簽署憑證。</translation>
    </message>
    <message>
        <source>⚠ 프로파일 만료 D-%1</source>
        <translation type="vanished">⚠ 描述檔剩 %1 天到期</translation>
    </message>
    <message>
        <source>⚠ 인증서 만료 D-%1</source>
        <translation type="vanished">⚠ 憑證剩 %1 天到期</translation>
    </message>
    <message>
        <source>API 키 확인 중…</source>
        <translation>正在確認 API 金鑰…</translation>
    </message>
    <message>
        <source>.xcarchive 는 저장 폴더가 아니라 Xcode Archives 폴더(날짜별)로 옮겨 Organizer 에 남깁니다.</source>
        <translation>.xcarchive 不會放在儲存資料夾，而是移至 Xcode Archives 資料夾（依日期），保留在 Organizer 中。</translation>
    </message>
    <message>
        <source>Export 뒤 App Store Connect 에 업로드합니다 (%1).</source>
        <translation>Export 後上傳至 App Store Connect（%1）。</translation>
    </message>
    <message>
        <source>팀 미상</source>
        <translation>團隊不明</translation>
    </message>
    <message>
        <source>keyID 없음</source>
        <translation>沒有 keyID</translation>
    </message>
    <message>
        <source>.p8 파일</source>
        <translation>.p8 檔案</translation>
    </message>
    <message>
        <source>%1 — issuer ID · key ID · .p8 파일을 확인하세요</source>
        <translation>%1 — 請確認 issuer ID、key ID 和 .p8 檔案</translation>
    </message>
    <message>
        <source>등록된 키가 없습니다</source>
        <translation>沒有已登錄的金鑰</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 프로파일 탭 › 프로파일 다운로드에서 등록하세요.</source>
        <translation>請在描述檔分頁 › 下載描述檔中登錄 App Store Connect API 金鑰。</translation>
    </message>
    <message>
        <source>.xcworkspace / .xcodeproj 를 찾지 못했습니다.</source>
        <translation>找不到 .xcworkspace / .xcodeproj。</translation>
    </message>
    <message>
        <source>출력 폴더: </source>
        <translation>輸出資料夾： </translation>
    </message>
    <message>
        <source>브랜치를 바꾸지 못했습니다. </source>
        <translation>無法切換分支。 </translation>
    </message>
    <message>
        <source>오늘 만료</source>
        <translation>今天到期</translation>
    </message>
    <message>
        <source>만료 %1일 남음</source>
        <translation type="vanished">剩 %1 天到期</translation>
    </message>
    <message>
        <source>%1 %2 (%3). 미리 갱신하세요.</source>
        <translation>%1 %2（%3）。請提前更新。</translation>
    </message>
    <message>
        <source>%1 · 만료됨</source>
        <translation>%1 · 已過期</translation>
    </message>
    <message>
        <source>%1 · 만료 %2</source>
        <translation>%1 · 到期 %2</translation>
    </message>
    <message>
        <source>메인 앱</source>
        <translation>主要 App</translation>
    </message>
    <message>
        <source>확장</source>
        <translation>延伸功能</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없습니다. 수동 서명(확장 프로파일 지정 포함)은 메인 앱 프로파일이 있어야 하니 프로파일 탭에서 새로 받으세요.</source>
        <translation>沒有類型相符的描述檔。手動簽署（含指定延伸功能描述檔）需要主要 App 的描述檔，請在描述檔分頁重新下載。</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없어 자동 서명으로 내보냅니다. 서명 방식이 Automatic 이거나 App Store 업로드 API 키가 있으면 Export 가 프로파일을 받아오고, 아니면 프로파일 탭에서 새로 받으세요.</source>
        <translation>沒有類型相符的描述檔，將以自動簽署匯出。若簽署方式為 Automatic 或有 App Store 上傳用的 API 金鑰，Export 會取得描述檔；否則請在描述檔分頁重新下載。</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없어 비워 둡니다. 앱에 들어 있는 확장이면 프로파일 탭에서 새로 받으세요.</source>
        <translation>沒有類型相符的描述檔，保留空白。若是 App 中包含的延伸功能，請在描述檔分頁重新下載。</translation>
    </message>
    <message>
        <source>만료된 프로파일밖에 없어 비워 둡니다. 앱에 들어 있는 확장이면 Export 가 실패하니 프로파일 탭에서 새로 받으세요 (지운 확장 · 다른 앱의 프로파일이면 무시해도 됩니다).</source>
        <translation>只有已過期的描述檔，因此保留空白。若是 App 中包含的延伸功能，Export 會失敗，請在描述檔分頁重新下載（若是已刪除的延伸功能或其他 App 的描述檔，可忽略）。</translation>
    </message>
    <message>
        <source>%1 프로파일이 만료되었습니다 (%2). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.</source>
        <translation>%1 描述檔已過期（%2）。請選擇其他描述檔，或在描述檔分頁重新下載。</translation>
    </message>
    <message>
        <source>%1 — %2 없습니다</source>
        <extracomment>%2 is what is missing with its particle: &quot;key ID, .p8 파일이&quot;.</extracomment>
        <translation>%1 — 缺少 %2</translation>
    </message>
    <message>
        <source>팀 %1 의 키가 없습니다 (선택된 키 %2 팀 %3)</source>
        <extracomment>%2 is the key&apos;s ID with its particle: &quot;ABC123 은&quot;.</extracomment>
        <translation>沒有團隊 %1 的金鑰（所選金鑰 %2 屬於團隊 %3）</translation>
    </message>
    <message>
        <source>선택된 API 키 %1 팀 %2 의 키라 팀 %3 앱을 올릴 수 없습니다. 프로파일 탭 › 프로파일 다운로드에서 팀 %4 의 키를 등록하세요.</source>
        <extracomment>%1 is the key&apos;s ID with its particle: &quot;ABC123 은&quot;.</extracomment>
        <translation>所選的 API 金鑰 %1 屬於團隊 %2，無法上傳團隊 %3 的 App。請在描述檔分頁 › 下載描述檔中登錄團隊 %4 的金鑰。</translation>
    </message>
    <message>
        <source>스킴의 Archive 구성 %1 프로젝트에 없습니다. 만들 구성을 직접 선택하세요.</source>
        <extracomment>%1 is the configuration in brackets with its particle: &quot;「Release」 가&quot;.</extracomment>
        <translation>專案中沒有 Scheme 的 Archive 配置 %1。請直接選擇要建置的配置。</translation>
    </message>
    <message>
        <source>스킴을 그대로 쓰면 기본 구성 %1 만들어집니다.</source>
        <extracomment>%1 is the configuration in brackets with its particle: &quot;「Release」 로&quot;.</extracomment>
        <translation>直接使用 Scheme 時，會以預設配置 %1 建置。</translation>
    </message>
    <message>
        <source>브랜치를 %1 바꿨습니다.</source>
        <extracomment>%1 is the branch with its particle: &quot;main 으로&quot;.</extracomment>
        <translation>已將分支切換為 %1。</translation>
    </message>
    <message>
        <source>선택하지 않아도 Export 가 맞는 프로파일 %1 넣습니다.</source>
        <extracomment>%1 is the profile&apos;s name with its particle: &quot;App Store 프로파일을&quot;.</extracomment>
        <translation>即使不選擇，Export 也會放入相符的 %1。</translation>
    </message>
    <message>
        <source>%1 %2 프로파일이라 %3 Export 에 쓸 수 없습니다. 맞는 프로파일을 선택하세요.</source>
        <extracomment>%1 is the profile&apos;s name with its particle: &quot;App Store 프로파일은&quot;.</extracomment>
        <translation>%1 是 %2 描述檔，無法用於 %3 Export。請選擇相符的描述檔。</translation>
    </message>
    <message>
        <source>서명 인증서 %1 만료되었습니다 (%2). 다른 인증서를 선택하세요.</source>
        <extracomment>%1 is the certificate&apos;s name with its particle: &quot;Apple Distribution: Example (TEAM1) 이&quot;.</extracomment>
        <translation>簽署憑證 %1 已過期（%2）。請選擇其他憑證。</translation>
    </message>
    <message>
        <source>IPA 는 Xcode 가 설치된 Mac 에서만 만들어집니다. 그 Mac 에서 빌드하면 .xcarchive 는 그 Mac 의 Xcode Archives 폴더(날짜별)에 남습니다.</source>
        <translation>IPA 只能在安裝了 Xcode 的 Mac 上製作。在該 Mac 上建置時，.xcarchive 會保留在該 Mac 的 Xcode Archives 資料夾（依日期）中。</translation>
    </message>
    <message numerus="yes">
        <source>만료 %n일 남음</source>
        <translation>
            <numerusform>剩 %n 天到期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ 프로파일 만료 D-%n</source>
        <translation>
            <numerusform>⚠ 描述檔剩 %n 天到期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ 인증서 만료 D-%n</source>
        <translation>
            <numerusform>⚠ 憑證剩 %n 天到期</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPAJob</name>
    <message>
        <source>대기 중</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>같은 파일 이름으로 나중에 만든 산출물이 이 작업의 파일을 덮어써서 이 작업의 빌드가 아닙니다. 이 빌드를 쓰려면 다시 빌드하세요.</source>
        <translation>之後以相同檔名製作的產出檔覆寫了此工作的檔案，因此已不是此工作的建置。若要使用此建置，請重新建置。</translation>
    </message>
    <message>
        <source>같은 산출물을 다시 빌드하는 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.</source>
        <translation>正在重新建置相同的產出檔，檔案可能會變更。請在建置完成後再使用。</translation>
    </message>
    <message>
        <source>같은 산출물을 다시 빌드할 작업이 대기 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.</source>
        <translation>有重新建置相同產出檔的工作正在等待，檔案可能會變更。請在建置完成後再使用。</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>앱을 다시 켜기 전에 끝난 작업입니다. 「로그 복사」는 저장된 전체 로그를 복사합니다.</source>
        <translation>這是在重新啟動 App 之前完成的工作。「拷貝日誌」會拷貝已儲存的完整日誌。</translation>
    </message>
</context>
<context>
    <name>IPAJobQueue</name>
    <message>
        <source>대기열에 추가됨</source>
        <translation>已加入佇列</translation>
    </message>
    <message>
        <source>대기열에 추가 · %1</source>
        <translation>佇列：已加入 · %1</translation>
    </message>
    <message>
        <source>대기 중</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>⏹ 취소 요청…</source>
        <translation>⏹ 正在要求取消…</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>대기 중 취소</source>
        <translation>已在等待中取消</translation>
    </message>
    <message>
        <source>설치 링크 복사됨</source>
        <translation>已拷貝安裝連結</translation>
    </message>
    <message>
        <source>원본 출력 복사됨</source>
        <translation>已拷貝原始輸出</translation>
    </message>
</context>
<context>
    <name>IPAProjectInspector</name>
    <message>
        <source>xcodebuild %1 실패 (exit %2)</source>
        <translation>xcodebuild %1 失敗（exit %2）</translation>
    </message>
</context>
<context>
    <name>IPAProvisioningProfile</name>
    <message>
        <source>⚠ 만료됨 %1</source>
        <translation>⚠ 已過期 %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>到期 %1</translation>
    </message>
    <message>
        <source>시스템</source>
        <translation>系統</translation>
    </message>
</context>
<context>
    <name>IPASigningStore</name>
    <message>
        <source>프로파일 파일을 읽지 못했습니다: %1</source>
        <translation>無法讀取描述檔檔案：%1</translation>
    </message>
    <message>
        <source>프로파일 설치 실패: %1</source>
        <translation>描述檔安裝失敗：%1</translation>
    </message>
    <message>
        <source>프로파일을 찾지 못했습니다: %1</source>
        <translation>找不到描述檔：%1</translation>
    </message>
    <message>
        <source>프로파일 폴더를 만들지 못했습니다: %1</source>
        <translation>無法建立描述檔資料夾：%1</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다: %1</source>
        <translation>無法建立暫存資料夾：%1</translation>
    </message>
    <message>
        <source>프로파일 파일을 지우지 못했습니다: %1 (%2)</source>
        <translation>無法刪除描述檔檔案：%1（%2）</translation>
    </message>
</context>
<context>
    <name>IPASigningStyle</name>
    <message>
        <source>프로젝트 설정 사용 (권장)</source>
        <translation>使用專案設定（建議）</translation>
    </message>
    <message>
        <source>Automatic (Xcode 관리)</source>
        <translation>Automatic（由 Xcode 管理）</translation>
    </message>
    <message>
        <source>Manual (인증서·프로필 지정)</source>
        <translation>Manual（指定憑證、描述檔）</translation>
    </message>
</context>
<context>
    <name>IPAToolPaths</name>
    <message>
        <source>%1 찾지 못했습니다 (%2). iOS 빌드와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>找不到 %1（%2）。iOS 建置和簽署需要安裝了 Xcode 的 Mac。</translation>
    </message>
</context>
<context>
    <name>ImageFit</name>
    <message>
        <source>이미지가 작아 %1 키워야 합니다. 흐려질 수 있어 보고 나서 맞춥니다.</source>
        <translation>圖片太小，必須放大 %1。可能會變模糊，請先檢視後再調整。</translation>
    </message>
    <message>
        <source>이미지를 읽지 못했습니다: %1</source>
        <translation>無法讀取圖片：%1</translation>
    </message>
    <message>
        <source>%1: 이미지를 맞추지 못했습니다. 다른 파일로 다시 시도하세요.</source>
        <translation>%1：無法調整圖片。請改用其他檔案再試一次。</translation>
    </message>
    <message>
        <source>투명 채널을 뗌</source>
        <translation>移除透明色版</translation>
    </message>
    <message>
        <source>PNG 로 바꿈</source>
        <translation>轉換為 PNG</translation>
    </message>
    <message>
        <source>다시 저장해 용량을 줄임</source>
        <translation>重新儲存以縮小檔案大小</translation>
    </message>
    <message>
        <source>%1 %2 규격(%3)과 비율이 다릅니다.</source>
        <extracomment>%1 is the picture&apos;s size with its particle: &quot;1000×1000 은&quot;.</extracomment>
        <translation>%1 與 %2 規格（%3）的比例不同。</translation>
    </message>
    <message>
        <source>%1 정사각형이어야 합니다 (지금 %2).</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>%1 必須是正方形（目前為 %2）。</translation>
    </message>
    <message>
        <source>%1 긴 변이 짧은 변의 %2배까지입니다 (지금 %3).</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;TV 배너는&quot;.</extracomment>
        <translation>%1 的長邊最多為短邊的 %2 倍（目前為 %3）。</translation>
    </message>
    <message>
        <source>%1 짧은 변이 %2px 이상이어야 합니다. %3 키우면 흐려질 수 있어 보고 나서 맞춥니다.</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>%1 的短邊必須至少 %2px。放大 %3 可能會變模糊，請先檢視後再調整。</translation>
    </message>
    <message>
        <source>%1: 맞춘 뒤에도 %2 넘습니다. 더 단순한 이미지를 고르세요.</source>
        <extracomment>%2 is the size limit with its particle: &quot;8 MB 를&quot;.</extracomment>
        <translation>%1：調整後仍超過 %2。請選擇更簡單的圖片。</translation>
    </message>
    <message>
        <source>투명한 부분이 있습니다. %1 투명을 받지 않아 배경색으로 채웁니다.</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>有透明部分。%1 不接受透明，會以背景顏色填滿。</translation>
    </message>
</context>
<context>
    <name>ImageFitBatch</name>
    <message>
        <source>%1: 작업 폴더를 만들지 못했습니다.</source>
        <translation>%1：無法建立工作資料夾。</translation>
    </message>
    <message>
        <source>%1: 파일을 복사하지 못했습니다.</source>
        <translation>%1：無法拷貝檔案。</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>無法建立工作資料夾：%1</translation>
    </message>
    <message>
        <source>여백 채움</source>
        <translation>填補邊界</translation>
    </message>
    <message>
        <source>잘라냄</source>
        <translation>裁切</translation>
    </message>
</context>
<context>
    <name>ImageFitCanvas</name>
    <message>
        <source>끌어서 보일 곳을 옮깁니다</source>
        <translation>拖移以調整顯示位置</translation>
    </message>
</context>
<context>
    <name>ImageFitSheet</name>
    <message>
        <source>채우기 (잘라내기)</source>
        <translation>填滿（裁切）</translation>
    </message>
    <message>
        <source>맞추기 (여백)</source>
        <translation>符合（留邊）</translation>
    </message>
    <message>
        <source>가장자리 색</source>
        <translation>邊緣顏色</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>직접</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>투명</source>
        <translation>透明</translation>
    </message>
    <message>
        <source> 키워서 흐려질 수 있습니다. 더 큰 원본이 있으면 그것을 쓰세요.</source>
        <translation type="vanished"> 放大後可能會變模糊。若有更大的原始檔，請改用該檔案。</translation>
    </message>
    <message>
        <source>iPhone 화면을 iPad 크기로 맞춘 스크린샷은 심사에서 거절된 사례가 많습니다(가이드라인 2.3.3). iPad 에서 찍은 화면을 쓰는 것이 안전합니다.</source>
        <translation>將 iPhone 畫面調整成 iPad 尺寸的螢幕截圖，常在審查時遭拒（準則 2.3.3）。使用在 iPad 上擷取的畫面較為安全。</translation>
    </message>
    <message>
        <source>크기 맞추기</source>
        <translation>調整大小</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>만들 크기</source>
        <translation>輸出大小</translation>
    </message>
    <message>
        <source>맞추는 방법</source>
        <translation>調整方式</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>배경색</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>색 고르기</source>
        <translation>選擇顏色</translation>
    </message>
    <message>
        <source>고른 원본은 그대로 두고, 맞춘 사본을 담습니다.</source>
        <translation>所選的原始檔保持不變，會加入調整後的副本。</translation>
    </message>
    <message>
        <source>남은 %1장도 같은 설정으로</source>
        <translation type="vanished">剩餘的 %1 張也套用相同設定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>창에서 맞출 남은 장을 담지 않습니다 (이미 맞춘 장은 담습니다)</source>
        <translation>不加入要在視窗中調整的剩餘圖片（已調整的會加入）</translation>
    </message>
    <message>
        <source>이 장 건너뛰기</source>
        <translation>略過這張</translation>
    </message>
    <message>
        <source>맞춰서 담기</source>
        <translation>調整後加入</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>原始檔</translation>
    </message>
    <message>
        <source>만들 것</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>배율</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>%1 만듭니다 — 틀 밖은 잘려 나갑니다</source>
        <extracomment>%1 is the size with its particle: &quot;1024×500 으로&quot;.</extracomment>
        <translation>製作為 %1 — 框外的部分會被裁掉</translation>
    </message>
    <message>
        <source>%1 키워서 흐려질 수 있습니다. 더 큰 원본이 있으면 그것을 쓰세요.</source>
        <extracomment>%1 is how many times the original grows: &quot;×2.5&quot;.</extracomment>
        <translation>放大 %1 後可能會變模糊。若有更大的原始檔，請改用該檔案。</translation>
    </message>
    <message numerus="yes">
        <source>남은 %n장도 같은 설정으로</source>
        <translation>
            <numerusform>剩餘的 %n 張也套用相同設定</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportMenuLabel</name>
    <message>
        <source>다른 언어에서 가져오기</source>
        <translation>從其他語言匯入</translation>
    </message>
</context>
<context>
    <name>InspectionExplanation</name>
    <message>
        <source>Google Play 는 기본 SMS 앱 등 허용된 용도가 아니면 SMS 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation>除非是預設簡訊應用程式等允許的用途，否則 Google Play 不允許使用簡訊權限，並要求填寫權限聲明表單。</translation>
    </message>
    <message>
        <source>Google Play 는 사진 · 동영상을 자주 다루는 앱이 아니면 이 권한 대신 사진 선택 도구(Photo Picker)를 쓰도록 요구합니다.</source>
        <translation>除非是經常處理相片和影片的應用程式，否則 Google Play 要求以相片挑選工具（Photo Picker）取代此權限。</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>카메라로 사진 · 동영상을 찍는 권한입니다.</source>
        <translation>使用相機拍攝相片和影片的權限。</translation>
    </message>
    <message>
        <source>시스템 카메라 앱을 인텐트로 부르기만 할 때는 필요 없습니다.</source>
        <translation>只以意圖呼叫系統相機應用程式時不需要。</translation>
    </message>
    <message>
        <source>선언하면 카메라가 필수 기기 기능으로 자동 지정되어 카메라 없는 기기가 설치 대상에서 빠질 수 있습니다.</source>
        <translation>宣告後，相機會自動成為必要的裝置功能，沒有相機的裝置可能無法安裝。</translation>
    </message>
    <message>
        <source>마이크</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>마이크로 소리를 녹음하는 권한입니다.</source>
        <translation>使用麥克風錄音的權限。</translation>
    </message>
    <message>
        <source>음성 통화 · 녹음 · 음성 인식 SDK 가 추가하기도 합니다.</source>
        <translation>語音通話、錄音和語音辨識 SDK 也可能會加入此權限。</translation>
    </message>
    <message>
        <source>정확한 위치</source>
        <translation>精確位置</translation>
    </message>
    <message>
        <source>GPS 로 정확한 위치를 읽는 권한입니다.</source>
        <translation>透過 GPS 讀取精確位置的權限。</translation>
    </message>
    <message>
        <source>Android 12 부터 사용자가 대략적인 위치만 허용할 수 있어 ACCESS_COARSE_LOCATION 도 함께 선언해야 합니다.</source>
        <translation>從 Android 12 開始，使用者可以只允許大概位置，因此必須一併宣告 ACCESS_COARSE_LOCATION。</translation>
    </message>
    <message>
        <source>대략적인 위치</source>
        <translation>大概位置</translation>
    </message>
    <message>
        <source>기지국 · Wi-Fi 로 대략적인 위치를 읽는 권한입니다.</source>
        <translation>透過基地台或 Wi-Fi 讀取大概位置的權限。</translation>
    </message>
    <message>
        <source>도시 단위 정도의 정확도면 충분한 기능에 씁니다.</source>
        <translation>用於城市等級精確度就足夠的功能。</translation>
    </message>
    <message>
        <source>백그라운드 위치</source>
        <translation>背景位置</translation>
    </message>
    <message>
        <source>앱을 쓰지 않을 때도 위치를 읽는 권한입니다.</source>
        <translation>未使用應用程式時也能讀取位置的權限。</translation>
    </message>
    <message>
        <source>Android 10 부터 따로 받아야 하며, Android 11 부터는 설정 화면에서 &apos;항상 허용&apos; 을 직접 골라야 합니다.</source>
        <translation>從 Android 10 開始必須另外取得，從 Android 11 開始使用者必須在設定畫面中自行選擇 &apos;一律允許&apos;。</translation>
    </message>
    <message>
        <source>먼저 포그라운드 위치 권한을 받은 뒤에 요청해야 합니다.</source>
        <translation>必須先取得前景位置權限後再要求。</translation>
    </message>
    <message>
        <source>Google Play 는 백그라운드 위치 사용 목적 신고와 심사를 요구합니다. 핵심 기능이 아니면 거절될 수 있습니다.</source>
        <translation>Google Play 要求申報背景位置的使用目的並接受審查。若不是核心功能，可能會遭拒。</translation>
    </message>
    <message>
        <source>연락처 읽기</source>
        <translation>讀取聯絡人</translation>
    </message>
    <message>
        <source>기기의 연락처를 읽는 권한입니다.</source>
        <translation>讀取裝置聯絡人的權限。</translation>
    </message>
    <message>
        <source>연락처 하나만 고르게 할 때는 연락처 선택 인텐트로 권한 없이 할 수 있습니다.</source>
        <translation>只讓使用者選擇一位聯絡人時，可以透過聯絡人挑選意圖，不需要權限。</translation>
    </message>
    <message>
        <source>연락처 쓰기</source>
        <translation>寫入聯絡人</translation>
    </message>
    <message>
        <source>기기의 연락처를 추가 · 수정하는 권한입니다.</source>
        <translation>新增和修改裝置聯絡人的權限。</translation>
    </message>
    <message>
        <source>연락처 추가 인텐트를 쓰면 권한 없이 사용자가 직접 저장하게 할 수 있습니다.</source>
        <translation>使用新增聯絡人意圖，可以不需要權限，讓使用者自行儲存。</translation>
    </message>
    <message>
        <source>계정 목록</source>
        <translation>帳戶清單</translation>
    </message>
    <message>
        <source>기기에 등록된 계정 목록을 읽는 권한입니다.</source>
        <translation>讀取裝置上已註冊帳戶清單的權限。</translation>
    </message>
    <message>
        <source>Android 8.0 부터는 이 권한만으로 다른 앱의 계정을 볼 수 없고 계정 선택 화면을 써야 합니다.</source>
        <translation>從 Android 8.0 開始，僅憑此權限無法查看其他應用程式的帳戶，必須使用帳戶選擇畫面。</translation>
    </message>
    <message>
        <source>Android 6.0 ~ 7.1 에서는 연락처 권한 그룹에 속한 위험 권한입니다.</source>
        <translation>在 Android 6.0 ~ 7.1 中，是屬於聯絡人權限群組的危險權限。</translation>
    </message>
    <message>
        <source>캘린더 읽기</source>
        <translation>讀取日曆</translation>
    </message>
    <message>
        <source>캘린더 일정을 읽는 권한입니다.</source>
        <translation>讀取日曆活動的權限。</translation>
    </message>
    <message>
        <source>일정 추가만 할 때는 캘린더 인텐트로 권한 없이 할 수 있습니다.</source>
        <translation>只新增活動時，可以透過日曆意圖，不需要權限。</translation>
    </message>
    <message>
        <source>캘린더 쓰기</source>
        <translation>寫入日曆</translation>
    </message>
    <message>
        <source>캘린더 일정을 추가 · 수정 · 삭제하는 권한입니다.</source>
        <translation>新增、修改和刪除日曆活動的權限。</translation>
    </message>
    <message>
        <source>전화 상태 읽기</source>
        <translation>讀取電話狀態</translation>
    </message>
    <message>
        <source>통신사 · 통화 중 여부 같은 전화 상태를 읽는 권한입니다.</source>
        <translation>讀取電信業者、是否通話中等電話狀態的權限。</translation>
    </message>
    <message>
        <source>Android 10 부터 IMEI 같은 고유 기기 식별자는 이 권한으로도 읽을 수 없습니다.</source>
        <translation>從 Android 10 開始，即使有此權限也無法讀取 IMEI 等唯一裝置識別碼。</translation>
    </message>
    <message>
        <source>전화번호 읽기</source>
        <translation>讀取電話號碼</translation>
    </message>
    <message>
        <source>기기의 전화번호를 읽는 권한입니다.</source>
        <translation>讀取裝置電話號碼的權限。</translation>
    </message>
    <message>
        <source>전화번호 인증은 전화번호 힌트 API 로 권한 없이 할 수 있습니다.</source>
        <translation>電話號碼驗證可以透過電話號碼提示 API 完成，不需要權限。</translation>
    </message>
    <message>
        <source>전화 걸기</source>
        <translation>撥打電話</translation>
    </message>
    <message>
        <source>사용자 확인 없이 바로 전화를 거는 권한입니다.</source>
        <translation>不經使用者確認直接撥打電話的權限。</translation>
    </message>
    <message>
        <source>다이얼 화면만 열 때(ACTION_DIAL)는 권한이 필요 없습니다.</source>
        <translation>只打開撥號畫面（ACTION_DIAL）時不需要權限。</translation>
    </message>
    <message>
        <source>통화 기록 읽기</source>
        <translation>讀取通話記錄</translation>
    </message>
    <message>
        <source>통화 기록을 읽는 권한입니다.</source>
        <translation>讀取通話記錄的權限。</translation>
    </message>
    <message>
        <source>Android 9 부터 전화 권한과 따로 통화 기록 권한 그룹으로 묶였습니다.</source>
        <translation>從 Android 9 開始，與電話權限分開，歸入通話記錄權限群組。</translation>
    </message>
    <message>
        <source>Google Play 는 기본 전화 앱 등 허용된 용도가 아니면 통화 기록 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation>除非是預設電話應用程式等允許的用途，否則 Google Play 不允許使用通話記錄權限，並要求填寫權限聲明表單。</translation>
    </message>
    <message>
        <source>SMS 보내기</source>
        <translation>傳送簡訊</translation>
    </message>
    <message>
        <source>사용자 확인 없이 문자 메시지를 보내는 권한입니다.</source>
        <translation>不經使用者確認直接傳送簡訊的權限。</translation>
    </message>
    <message>
        <source>문자 앱을 열어 사용자가 직접 보내게 할 때(ACTION_SENDTO)는 권한이 필요 없습니다.</source>
        <translation>打開簡訊應用程式讓使用者自行傳送（ACTION_SENDTO）時不需要權限。</translation>
    </message>
    <message>
        <source>SMS 읽기</source>
        <translation>讀取簡訊</translation>
    </message>
    <message>
        <source>받은 문자 메시지를 읽는 권한입니다.</source>
        <translation>讀取已收到簡訊的權限。</translation>
    </message>
    <message>
        <source>인증번호 자동 입력은 SMS Retriever · SMS User Consent API 로 권한 없이 할 수 있습니다.</source>
        <translation>驗證碼自動填入可以透過 SMS Retriever 或 SMS User Consent API 完成，不需要權限。</translation>
    </message>
    <message>
        <source>SMS 수신</source>
        <translation>接收簡訊</translation>
    </message>
    <message>
        <source>들어오는 문자 메시지를 받는 권한입니다.</source>
        <translation>接收傳入簡訊的權限。</translation>
    </message>
    <message>
        <source>인증번호 자동 입력은 SMS Retriever API 로 권한 없이 할 수 있습니다.</source>
        <translation>驗證碼自動填入可以透過 SMS Retriever API 完成，不需要權限。</translation>
    </message>
    <message>
        <source>신체 활동</source>
        <translation>體能活動</translation>
    </message>
    <message>
        <source>걷기 · 달리기 같은 신체 활동과 걸음 수를 인식하는 권한입니다.</source>
        <translation>辨識走路、跑步等體能活動和步數的權限。</translation>
    </message>
    <message>
        <source>Android 10 부터 실행 중에 사용자에게 허용을 받아야 하는 위험 권한입니다.</source>
        <translation>從 Android 10 開始，是必須在執行時取得使用者允許的危險權限。</translation>
    </message>
    <message>
        <source>그 이전 기기에서는 Google Play 서비스의 ACTIVITY_RECOGNITION 권한을 씁니다.</source>
        <translation>在更早的裝置上，使用 Google Play 服務的 ACTIVITY_RECOGNITION 權限。</translation>
    </message>
    <message>
        <source>신체 센서</source>
        <translation>人體感應器</translation>
    </message>
    <message>
        <source>심박수 같은 신체 센서 값을 읽는 권한입니다.</source>
        <translation>讀取心跳速率等人體感應器數值的權限。</translation>
    </message>
    <message>
        <source>백그라운드에서 읽으려면 Android 13 부터 BODY_SENSORS_BACKGROUND 도 필요합니다.</source>
        <translation>若要在背景讀取，從 Android 13 開始還需要 BODY_SENSORS_BACKGROUND。</translation>
    </message>
    <message>
        <source>알림 표시</source>
        <translation>顯示通知</translation>
    </message>
    <message>
        <source>알림을 표시하는 권한입니다.</source>
        <translation>顯示通知的權限。</translation>
    </message>
    <message>
        <source>Android 13 (targetSdk 33) 부터 실행 중에 사용자에게 허용을 받아야 합니다.</source>
        <translation>從 Android 13（targetSdk 33）開始，必須在執行時取得使用者允許。</translation>
    </message>
    <message>
        <source>그 이전 기기에서는 선언하지 않아도 알림이 표시됩니다.</source>
        <translation>在更早的裝置上，即使未宣告也會顯示通知。</translation>
    </message>
    <message>
        <source>생체 인증</source>
        <translation>生物特徵辨識</translation>
    </message>
    <message>
        <source>지문 · 얼굴 같은 생체 인증을 쓰는 권한입니다.</source>
        <translation>使用指紋、臉孔等生物特徵辨識的權限。</translation>
    </message>
    <message>
        <source>AndroidX Biometric 라이브러리(BiometricPrompt)가 추가합니다.</source>
        <translation>由 AndroidX Biometric 程式庫（BiometricPrompt）加入。</translation>
    </message>
    <message>
        <source>지문 인증 (구형)</source>
        <translation>指紋辨識（舊版）</translation>
    </message>
    <message>
        <source>예전 지문 인증 API(FingerprintManager)를 쓰는 권한입니다.</source>
        <translation>使用舊版指紋辨識 API（FingerprintManager）的權限。</translation>
    </message>
    <message>
        <source>Android 9 부터는 USE_BIOMETRIC 으로 바뀌었습니다.</source>
        <translation>從 Android 9 開始改為 USE_BIOMETRIC。</translation>
    </message>
    <message>
        <source>저장소 읽기</source>
        <translation>讀取儲存空間</translation>
    </message>
    <message>
        <source>공유 저장소의 파일을 읽는 권한입니다.</source>
        <translation>讀取共用儲存空間檔案的權限。</translation>
    </message>
    <message>
        <source>Android 13 (targetSdk 33) 부터는 효과가 없고 READ_MEDIA_IMAGES 같은 미디어별 권한을 씁니다.</source>
        <translation>從 Android 13（targetSdk 33）開始不再有效，改用 READ_MEDIA_IMAGES 等個別媒體權限。</translation>
    </message>
    <message>
        <source>저장소 쓰기</source>
        <translation>寫入儲存空間</translation>
    </message>
    <message>
        <source>공유 저장소에 파일을 쓰는 권한입니다.</source>
        <translation>將檔案寫入共用儲存空間的權限。</translation>
    </message>
    <message>
        <source>Android 10 부터 범위 지정 저장소가 적용되어 targetSdk 30 이상에서는 거의 효과가 없습니다.</source>
        <translation>從 Android 10 開始套用限定範圍儲存空間，在 targetSdk 30 以上幾乎沒有效果。</translation>
    </message>
    <message>
        <source>모든 파일 접근</source>
        <translation>存取所有檔案</translation>
    </message>
    <message>
        <source>기기 저장소의 모든 파일에 접근하는 권한입니다.</source>
        <translation>存取裝置儲存空間中所有檔案的權限。</translation>
    </message>
    <message>
        <source>사용자가 설정 화면에서 직접 켜야 합니다.</source>
        <translation>使用者必須在設定畫面中自行開啟。</translation>
    </message>
    <message>
        <source>파일 관리자 · 백업 앱이 아니면 저장소 액세스 프레임워크(SAF)로 충분합니다.</source>
        <translation>除非是檔案管理員或備份應用程式，否則儲存空間存取架構（SAF）就已足夠。</translation>
    </message>
    <message>
        <source>Google Play 는 허용된 용도가 아니면 이 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation>除非是允許的用途，否則 Google Play 不允許使用此權限，並要求填寫權限聲明表單。</translation>
    </message>
    <message>
        <source>사진 읽기</source>
        <translation>讀取相片</translation>
    </message>
    <message>
        <source>기기의 사진을 읽는 권한입니다.</source>
        <translation>讀取裝置相片的權限。</translation>
    </message>
    <message>
        <source>Android 13 부터 READ_EXTERNAL_STORAGE 대신 씁니다.</source>
        <translation>從 Android 13 開始取代 READ_EXTERNAL_STORAGE。</translation>
    </message>
    <message>
        <source>동영상 읽기</source>
        <translation>讀取影片</translation>
    </message>
    <message>
        <source>기기의 동영상을 읽는 권한입니다.</source>
        <translation>讀取裝置影片的權限。</translation>
    </message>
    <message>
        <source>오디오 파일 읽기</source>
        <translation>讀取音訊檔案</translation>
    </message>
    <message>
        <source>기기의 음악 · 오디오 파일을 읽는 권한입니다.</source>
        <translation>讀取裝置音樂和音訊檔案的權限。</translation>
    </message>
    <message>
        <source>선택한 사진 · 동영상</source>
        <translation>所選相片和影片</translation>
    </message>
    <message>
        <source>사용자가 고른 사진 · 동영상만 읽는 권한입니다.</source>
        <translation>只讀取使用者所選相片和影片的權限。</translation>
    </message>
    <message>
        <source>Android 14 부터 사용자가 일부만 허용하면 이 권한으로 고른 항목만 보입니다.</source>
        <translation>從 Android 14 開始，使用者只允許部分項目時，透過此權限只會看到所選的項目。</translation>
    </message>
    <message>
        <source>인터넷</source>
        <translation>網際網路</translation>
    </message>
    <message>
        <source>인터넷에 연결하는 권한입니다.</source>
        <translation>連線到網際網路的權限。</translation>
    </message>
    <message>
        <source>거의 모든 앱이 선언하며 광고 · 분석 라이브러리도 필요로 합니다.</source>
        <translation>幾乎所有應用程式都會宣告，廣告和分析程式庫也需要此權限。</translation>
    </message>
    <message>
        <source>네트워크 상태 확인</source>
        <translation>查看網路狀態</translation>
    </message>
    <message>
        <source>네트워크 연결 여부와 종류(Wi-Fi · 모바일 데이터)를 확인하는 권한입니다.</source>
        <translation>查看是否連線到網路及網路類型（Wi-Fi 或行動數據）的權限。</translation>
    </message>
    <message>
        <source>광고 · 분석 · 네트워크 라이브러리가 자동으로 추가하는 경우가 많습니다.</source>
        <translation>經常由廣告、分析和網路程式庫自動加入。</translation>
    </message>
    <message>
        <source>Wi-Fi 상태 확인</source>
        <translation>查看 Wi-Fi 狀態</translation>
    </message>
    <message>
        <source>Wi-Fi 연결 정보를 확인하는 권한입니다.</source>
        <translation>查看 Wi-Fi 連線資訊的權限。</translation>
    </message>
    <message>
        <source>연결된 Wi-Fi 이름(SSID)을 읽으려면 Android 8.1 부터 위치 권한도 필요합니다.</source>
        <translation>從 Android 8.1 開始，若要讀取已連線 Wi-Fi 的名稱（SSID），還需要位置權限。</translation>
    </message>
    <message>
        <source>Wi-Fi 상태 변경</source>
        <translation>變更 Wi-Fi 狀態</translation>
    </message>
    <message>
        <source>Wi-Fi 연결을 바꾸는 권한입니다.</source>
        <translation>變更 Wi-Fi 連線的權限。</translation>
    </message>
    <message>
        <source>Android 10 부터 앱이 Wi-Fi 를 직접 켜고 끌 수 없습니다.</source>
        <translation>從 Android 10 開始，應用程式無法直接開啟或關閉 Wi-Fi。</translation>
    </message>
    <message>
        <source>근처 Wi-Fi 기기</source>
        <translation>鄰近的 Wi-Fi 裝置</translation>
    </message>
    <message>
        <source>주변 Wi-Fi 기기를 찾고 연결하는 권한입니다.</source>
        <translation>尋找並連線到附近 Wi-Fi 裝置的權限。</translation>
    </message>
    <message>
        <source>Android 13 부터 이 용도에 위치 권한 대신 씁니다.</source>
        <translation>從 Android 13 開始，此用途改用這項權限取代位置權限。</translation>
    </message>
    <message>
        <source>블루투스 (구형)</source>
        <translation>藍牙（舊版）</translation>
    </message>
    <message>
        <source>예전 블루투스 연결 권한입니다.</source>
        <translation>舊版的藍牙連線權限。</translation>
    </message>
    <message>
        <source>Android 12 부터는 BLUETOOTH_CONNECT 로 바뀌었습니다.</source>
        <translation>從 Android 12 開始改為 BLUETOOTH_CONNECT。</translation>
    </message>
    <message>
        <source>블루투스 관리 (구형)</source>
        <translation>藍牙管理（舊版）</translation>
    </message>
    <message>
        <source>예전 블루투스 검색 · 설정 권한입니다.</source>
        <translation>舊版的藍牙搜尋和設定權限。</translation>
    </message>
    <message>
        <source>Android 12 부터는 BLUETOOTH_SCAN 으로 바뀌었습니다.</source>
        <translation>從 Android 12 開始改為 BLUETOOTH_SCAN。</translation>
    </message>
    <message>
        <source>블루투스 검색</source>
        <translation>藍牙搜尋</translation>
    </message>
    <message>
        <source>주변 블루투스 기기를 검색하는 권한입니다.</source>
        <translation>搜尋附近藍牙裝置的權限。</translation>
    </message>
    <message>
        <source>위치를 알아내는 데 쓰지 않으면 neverForLocation 을 붙여 위치 권한 없이 쓸 수 있습니다.</source>
        <translation>若不用於判斷位置，加上 neverForLocation 即可不需要位置權限。</translation>
    </message>
    <message>
        <source>블루투스 연결</source>
        <translation>藍牙連線</translation>
    </message>
    <message>
        <source>페어링된 블루투스 기기와 연결하는 권한입니다.</source>
        <translation>與已配對藍牙裝置連線的權限。</translation>
    </message>
    <message>
        <source>Android 12 부터 필요합니다.</source>
        <translation>從 Android 12 開始需要。</translation>
    </message>
    <message>
        <source>블루투스 광고</source>
        <translation>藍牙廣播</translation>
    </message>
    <message>
        <source>다른 블루투스 기기가 이 기기를 찾을 수 있게 신호를 내보내는 권한입니다.</source>
        <translation>發出訊號，讓其他藍牙裝置可以找到這部裝置的權限。</translation>
    </message>
    <message>
        <source>NFC 태그를 읽고 쓰는 권한입니다.</source>
        <translation>讀取和寫入 NFC 標記的權限。</translation>
    </message>
    <message>
        <source>NFC 가 없는 기기에도 설치되게 하려면 android.hardware.nfc 기능을 required=false 로 두세요.</source>
        <translation>若要讓沒有 NFC 的裝置也能安裝，請將 android.hardware.nfc 功能設為 required=false。</translation>
    </message>
    <message>
        <source>절전 모드 방지</source>
        <translation>防止進入休眠</translation>
    </message>
    <message>
        <source>화면이 꺼져도 CPU 가 잠들지 않게 붙잡는 권한입니다.</source>
        <translation>即使螢幕關閉也讓 CPU 保持喚醒的權限。</translation>
    </message>
    <message>
        <source>WorkManager · 푸시 라이브러리가 자동으로 추가하는 경우가 많습니다.</source>
        <translation>經常由 WorkManager 和推播程式庫自動加入。</translation>
    </message>
    <message>
        <source>진동</source>
        <translation>震動</translation>
    </message>
    <message>
        <source>기기를 진동시키는 권한입니다.</source>
        <translation>讓裝置震動的權限。</translation>
    </message>
    <message>
        <source>알림 채널에 정한 진동은 이 권한 없이도 동작합니다.</source>
        <translation>通知管道中設定的震動不需要此權限也能運作。</translation>
    </message>
    <message>
        <source>부팅 완료 수신</source>
        <translation>接收開機完成通知</translation>
    </message>
    <message>
        <source>기기 부팅이 끝났다는 알림을 받는 권한입니다.</source>
        <translation>接收裝置開機完成通知的權限。</translation>
    </message>
    <message>
        <source>알람 · 예약 작업을 부팅 후 다시 등록할 때 씁니다.</source>
        <translation>用於開機後重新註冊鬧鐘和排定的工作。</translation>
    </message>
    <message>
        <source>포그라운드 서비스</source>
        <translation>前景服務</translation>
    </message>
    <message>
        <source>알림을 띄운 채 계속 실행되는 포그라운드 서비스를 시작하는 권한입니다.</source>
        <translation>啟動前景服務的權限，前景服務會顯示通知並持續執行。</translation>
    </message>
    <message>
        <source>Android 14 부터는 서비스 종류별 권한(FOREGROUND_SERVICE_…)도 함께 필요합니다.</source>
        <translation>從 Android 14 開始，還需要各服務類型的權限（FOREGROUND_SERVICE_…）。</translation>
    </message>
    <message>
        <source>다른 앱 위에 표시</source>
        <translation>顯示在其他應用程式上層</translation>
    </message>
    <message>
        <source>다른 앱 위에 창을 띄우는 권한입니다.</source>
        <translation>在其他應用程式上層顯示視窗的權限。</translation>
    </message>
    <message>
        <source>사용자가 설정 화면에서 직접 켜야 하는 특별 권한입니다.</source>
        <translation>使用者必須在設定畫面中自行開啟的特殊權限。</translation>
    </message>
    <message>
        <source>채팅 헤드 · 화면 녹화 도구 같은 기능에 씁니다.</source>
        <translation>用於對話泡泡、螢幕錄影工具等功能。</translation>
    </message>
    <message>
        <source>앱 설치 요청</source>
        <translation>要求安裝應用程式</translation>
    </message>
    <message>
        <source>다른 APK 를 설치하도록 요청하는 권한입니다.</source>
        <translation>要求安裝其他 APK 的權限。</translation>
    </message>
    <message>
        <source>사용자가 &apos;출처를 알 수 없는 앱 설치&apos; 를 이 앱에 허용해야 합니다.</source>
        <translation>使用者必須允許此應用程式 &apos;安裝不明應用程式&apos;。</translation>
    </message>
    <message>
        <source>Google Play 는 APK 설치가 앱의 핵심 기능이 아니면 이 권한을 쓸 수 없게 합니다.</source>
        <translation>若安裝 APK 不是應用程式的核心功能，Google Play 不允許使用此權限。</translation>
    </message>
    <message>
        <source>모든 앱 목록 조회</source>
        <translation>查詢所有應用程式清單</translation>
    </message>
    <message>
        <source>기기에 설치된 모든 앱 목록을 조회하는 권한입니다.</source>
        <translation>查詢裝置上所有已安裝應用程式清單的權限。</translation>
    </message>
    <message>
        <source>Android 11 부터는 필요한 앱만 매니페스트의 &lt;queries&gt; 에 적으면 권한 없이 조회할 수 있습니다.</source>
        <translation>從 Android 11 開始，只要在資訊清單的 &lt;queries&gt; 中列出需要的應用程式，不需權限即可查詢。</translation>
    </message>
    <message>
        <source>정확한 알람 예약</source>
        <translation>排定精確鬧鐘</translation>
    </message>
    <message>
        <source>정해진 시각에 정확히 울리는 알람을 예약하는 권한입니다.</source>
        <translation>排定在指定時間準確響起之鬧鐘的權限。</translation>
    </message>
    <message>
        <source>Android 14 부터 새로 설치한 앱에는 기본으로 허용되지 않아 사용자가 설정에서 켜야 합니다.</source>
        <translation>從 Android 14 開始，新安裝的應用程式預設不會獲得允許，使用者必須在設定中開啟。</translation>
    </message>
    <message>
        <source>정확한 시각이 꼭 필요하지 않으면 WorkManager 같은 부정확한 예약으로 충분합니다.</source>
        <translation>若不一定需要精確時間，使用 WorkManager 等非精確排程就已足夠。</translation>
    </message>
    <message>
        <source>정확한 알람 (자동 허용)</source>
        <translation>精確鬧鐘（自動允許）</translation>
    </message>
    <message>
        <source>알람 · 캘린더 앱이 정확한 알람을 예약하는 권한입니다.</source>
        <translation>鬧鐘和日曆應用程式排定精確鬧鐘的權限。</translation>
    </message>
    <message>
        <source>Android 13 부터 있으며 SCHEDULE_EXACT_ALARM 과 달리 사용자가 끌 수 없습니다.</source>
        <translation>從 Android 13 開始提供，與 SCHEDULE_EXACT_ALARM 不同，使用者無法關閉。</translation>
    </message>
    <message>
        <source>Google Play 는 알람 · 타이머 · 캘린더 앱처럼 정확한 알람이 핵심 기능인 앱만 이 권한을 쓸 수 있게 합니다.</source>
        <translation>Google Play 只允許鬧鐘、計時器、日曆應用程式等以精確鬧鐘為核心功能的應用程式使用此權限。</translation>
    </message>
    <message>
        <source>전체 화면 알림</source>
        <translation>全螢幕通知</translation>
    </message>
    <message>
        <source>잠금 화면에서 전체 화면 알림(전화 수신 · 알람)을 띄우는 권한입니다.</source>
        <translation>在螢幕鎖定畫面顯示全螢幕通知（來電、鬧鐘）的權限。</translation>
    </message>
    <message>
        <source>Android 14 부터 통화 · 알람 앱이 아니면 기본으로 허용되지 않습니다.</source>
        <translation>從 Android 14 開始，除非是通話或鬧鐘應用程式，否則預設不會獲得允許。</translation>
    </message>
    <message>
        <source>Google Play 는 통화 · 알람이 핵심 기능인 앱만 이 권한을 쓸 수 있게 하고 Play Console 에서 신고를 요구합니다.</source>
        <translation>Google Play 只允許以通話或鬧鐘為核心功能的應用程式使用此權限，並要求在 Play 管理中心申報。</translation>
    </message>
    <message>
        <source>배터리 최적화 제외 요청</source>
        <translation>要求忽略電池最佳化</translation>
    </message>
    <message>
        <source>배터리 최적화(잠자기) 대상에서 이 앱을 빼 달라고 요청하는 권한입니다.</source>
        <translation>要求將此應用程式排除在電池最佳化（休眠）之外的權限。</translation>
    </message>
    <message>
        <source>사용자에게 시스템 확인 창을 띄웁니다.</source>
        <translation>會向使用者顯示系統確認視窗。</translation>
    </message>
    <message>
        <source>Google Play 는 배터리 최적화 때문에 핵심 기능이 동작하지 않는 앱에만 이 요청을 허용합니다.</source>
        <translation>Google Play 只允許因電池最佳化而導致核心功能無法運作的應用程式提出此要求。</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>廣告 ID</translation>
    </message>
    <message>
        <source>Google 광고 ID(GAID) 를 읽는 권한입니다.</source>
        <translation>讀取 Google 廣告 ID（GAID）的權限。</translation>
    </message>
    <message>
        <source>targetSdk 33 이상에서 광고 ID 를 읽으려면 필요합니다.</source>
        <translation>在 targetSdk 33 以上讀取廣告 ID 時需要。</translation>
    </message>
    <message>
        <source>AdMob · Firebase Analytics 같은 SDK 가 자동으로 추가하기도 합니다.</source>
        <translation>AdMob、Firebase Analytics 等 SDK 也可能會自動加入。</translation>
    </message>
    <message>
        <source>Play Console › 앱 콘텐츠 › 광고 ID 선언을 이 권한 사용 여부와 맞게 작성해야 합니다.</source>
        <translation>必須依照是否使用此權限，填寫 Play 管理中心 › 應用程式內容 › 廣告 ID 聲明。</translation>
    </message>
    <message>
        <source>푸시 수신 (FCM)</source>
        <translation>接收推播（FCM）</translation>
    </message>
    <message>
        <source>Firebase Cloud Messaging(FCM) 으로 푸시 메시지를 받는 권한입니다.</source>
        <translation>透過 Firebase Cloud Messaging（FCM）接收推播訊息的權限。</translation>
    </message>
    <message>
        <source>Firebase Messaging 라이브러리가 자동으로 추가합니다.</source>
        <translation>由 Firebase Messaging 程式庫自動加入。</translation>
    </message>
    <message>
        <source>Google Play 결제</source>
        <translation>Google Play 帳款服務</translation>
    </message>
    <message>
        <source>Google Play 결제로 인앱 상품 · 구독을 판매하는 권한입니다.</source>
        <translation>透過 Google Play 帳款服務販售應用程式內商品和訂閱項目的權限。</translation>
    </message>
    <message>
        <source>Google Play Billing 라이브러리가 자동으로 추가합니다.</source>
        <translation>由 Google Play Billing 程式庫自動加入。</translation>
    </message>
    <message>
        <source>Play 라이선스 확인</source>
        <translation>Play 授權驗證</translation>
    </message>
    <message>
        <source>Google Play 라이선스 확인(LVL)으로 정식 구매 여부를 확인하는 권한입니다.</source>
        <translation>透過 Google Play 授權驗證（LVL）確認是否為正式購買的權限。</translation>
    </message>
    <message>
        <source>유료 앱의 불법 복제를 막는 데 쓰며, 요즘은 Play Integrity API 로 대신하는 추세입니다.</source>
        <translation>用於防止付費應用程式遭盜版，目前的趨勢是改用 Play Integrity API。</translation>
    </message>
    <message>
        <source>설치 경로 (Install Referrer)</source>
        <translation>安裝來源（Install Referrer）</translation>
    </message>
    <message>
        <source>Play 스토어에서 앱이 어떤 경로(광고 · 링크)로 설치됐는지 읽는 권한입니다.</source>
        <translation>讀取應用程式是透過哪個來源（廣告、連結）從 Play 商店安裝的權限。</translation>
    </message>
    <message>
        <source>Install Referrer 라이브러리 · 광고 분석 SDK 가 자동으로 추가합니다.</source>
        <translation>由 Install Referrer 程式庫和廣告分析 SDK 自動加入。</translation>
    </message>
    <message>
        <source>후면 카메라입니다.</source>
        <translation>後置相機。</translation>
    </message>
    <message>
        <source>CAMERA 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation>宣告 CAMERA 權限後會自動成為必要功能。</translation>
    </message>
    <message>
        <source>카메라 (아무 방향)</source>
        <translation>相機（任一方向）</translation>
    </message>
    <message>
        <source>전면 · 후면 중 어떤 카메라든 있으면 됩니다.</source>
        <translation>只要有前置或後置任一相機即可。</translation>
    </message>
    <message>
        <source>전면 카메라</source>
        <translation>前置相機</translation>
    </message>
    <message>
        <source>전면 카메라입니다.</source>
        <translation>前置相機。</translation>
    </message>
    <message>
        <source>카메라 자동 초점</source>
        <translation>相機自動對焦</translation>
    </message>
    <message>
        <source>자동 초점을 지원하는 카메라입니다.</source>
        <translation>支援自動對焦的相機。</translation>
    </message>
    <message>
        <source>카메라 플래시</source>
        <translation>相機閃光燈</translation>
    </message>
    <message>
        <source>카메라 플래시입니다.</source>
        <translation>相機閃光燈。</translation>
    </message>
    <message>
        <source>기본 터치 입력</source>
        <translation>基本觸控輸入</translation>
    </message>
    <message>
        <source>탭 · 드래그 같은 기본 터치 입력(또는 이를 흉내 내는 입력 장치)입니다.</source>
        <translation>輕觸、拖曳等基本觸控輸入（或模擬這類輸入的輸入裝置）。</translation>
    </message>
    <message>
        <source>aapt 가 모든 앱에 기본으로 붙이는 기능이라 거의 모든 기기가 충족합니다.</source>
        <translation>這是 aapt 預設會加到所有應用程式的功能，幾乎所有裝置都符合。</translation>
    </message>
    <message>
        <source>터치스크린</source>
        <translation>觸控螢幕</translation>
    </message>
    <message>
        <source>멀티터치 가능한 터치스크린입니다.</source>
        <translation>支援多點觸控的觸控螢幕。</translation>
    </message>
    <message>
        <source>TV · 일부 크롬북은 터치스크린이 없습니다.</source>
        <translation>電視和部分 Chromebook 沒有觸控螢幕。</translation>
    </message>
    <message>
        <source>세로 화면</source>
        <translation>直向螢幕</translation>
    </message>
    <message>
        <source>세로 방향 화면입니다.</source>
        <translation>直向的螢幕。</translation>
    </message>
    <message>
        <source>액티비티를 세로 고정(screenOrientation=portrait)하면 자동으로 필수가 됩니다.</source>
        <translation>將活動固定為直向（screenOrientation=portrait）後會自動成為必要功能。</translation>
    </message>
    <message>
        <source>TV 처럼 가로 전용 기기는 설치 대상에서 빠질 수 있습니다.</source>
        <translation>像電視這類只支援橫向的裝置可能會被排除在安裝對象之外。</translation>
    </message>
    <message>
        <source>가로 화면</source>
        <translation>橫向螢幕</translation>
    </message>
    <message>
        <source>가로 방향 화면입니다.</source>
        <translation>橫向的螢幕。</translation>
    </message>
    <message>
        <source>액티비티를 가로 고정하면 자동으로 필수가 됩니다.</source>
        <translation>將活動固定為橫向後會自動成為必要功能。</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>위치를 알아내는 기능입니다.</source>
        <translation>判斷位置的功能。</translation>
    </message>
    <message>
        <source>위치 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation>宣告位置權限後會自動成為必要功能。</translation>
    </message>
    <message>
        <source>GPS 수신기입니다.</source>
        <translation>GPS 接收器。</translation>
    </message>
    <message>
        <source>ACCESS_FINE_LOCATION 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation>宣告 ACCESS_FINE_LOCATION 權限後可能會自動成為必要功能。</translation>
    </message>
    <message>
        <source>네트워크 위치</source>
        <translation>網路位置</translation>
    </message>
    <message>
        <source>기지국 · Wi-Fi 기반 위치입니다.</source>
        <translation>以基地台或 Wi-Fi 為基礎的位置。</translation>
    </message>
    <message>
        <source>위치 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation>宣告位置權限後可能會自動成為必要功能。</translation>
    </message>
    <message>
        <source>마이크입니다.</source>
        <translation>麥克風。</translation>
    </message>
    <message>
        <source>RECORD_AUDIO 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation>宣告 RECORD_AUDIO 權限後會自動成為必要功能。</translation>
    </message>
    <message>
        <source>전화 기능</source>
        <translation>電話功能</translation>
    </message>
    <message>
        <source>통화 · 문자가 가능한 통신 모듈입니다.</source>
        <translation>可以通話和傳送簡訊的通訊模組。</translation>
    </message>
    <message>
        <source>전화 · SMS 권한을 선언하면 자동으로 필수가 되어 Wi-Fi 전용 태블릿이 빠질 수 있습니다.</source>
        <translation>宣告電話或簡訊權限後會自動成為必要功能，僅支援 Wi-Fi 的平板電腦可能會被排除。</translation>
    </message>
    <message>
        <source>Wi-Fi 모듈입니다.</source>
        <translation>Wi-Fi 模組。</translation>
    </message>
    <message>
        <source>Wi-Fi 상태 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation>宣告 Wi-Fi 狀態權限後可能會自動成為必要功能。</translation>
    </message>
    <message>
        <source>블루투스</source>
        <translation>藍牙</translation>
    </message>
    <message>
        <source>블루투스 모듈입니다.</source>
        <translation>藍牙模組。</translation>
    </message>
    <message>
        <source>블루투스 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation>宣告藍牙權限後可能會自動成為必要功能。</translation>
    </message>
    <message>
        <source>저전력 블루투스 (BLE)</source>
        <translation>低功耗藍牙（BLE）</translation>
    </message>
    <message>
        <source>Bluetooth Low Energy 입니다.</source>
        <translation>Bluetooth Low Energy。</translation>
    </message>
    <message>
        <source>NFC 모듈입니다.</source>
        <translation>NFC 模組。</translation>
    </message>
    <message>
        <source>가속도 센서</source>
        <translation>加速度感應器</translation>
    </message>
    <message>
        <source>가속도 센서입니다.</source>
        <translation>加速度感應器。</translation>
    </message>
    <message>
        <source>자이로 센서</source>
        <translation>陀螺儀感應器</translation>
    </message>
    <message>
        <source>자이로스코프입니다.</source>
        <translation>陀螺儀。</translation>
    </message>
    <message>
        <source>걸음 수 센서</source>
        <translation>計步感應器</translation>
    </message>
    <message>
        <source>걸음 수 센서입니다.</source>
        <translation>計步感應器。</translation>
    </message>
    <message>
        <source>지문 센서</source>
        <translation>指紋感應器</translation>
    </message>
    <message>
        <source>지문 센서입니다.</source>
        <translation>指紋感應器。</translation>
    </message>
    <message>
        <source>USB 호스트</source>
        <translation>USB 主機</translation>
    </message>
    <message>
        <source>기기에 USB 장치를 연결해 제어하는 기능입니다.</source>
        <translation>將 USB 裝置連接到這部裝置並加以控制的功能。</translation>
    </message>
    <message>
        <source>테스트 전용 APK 라는 표시입니다.</source>
        <translation>表示這是僅供測試的 APK。</translation>
    </message>
    <message>
        <source>Android Studio 의 Run 으로 만든 APK 에 붙습니다.</source>
        <translation>會加在以 Android Studio 的 Run 產生的 APK 上。</translation>
    </message>
    <message>
        <source>adb install -t 로만 설치할 수 있습니다.</source>
        <translation>只能以 adb install -t 安裝。</translation>
    </message>
    <message>
        <source>testOnly 앱은 Google Play 에 올릴 수 없습니다.</source>
        <translation>testOnly 應用程式無法上傳到 Google Play。</translation>
    </message>
    <message>
        <source>앱 데이터를 Google 클라우드 백업 · 기기 간 이전으로 복사할 수 있게 하는 설정입니다.</source>
        <translation>允許透過 Google 雲端備份和裝置間移轉複製應用程式資料的設定。</translation>
    </message>
    <message>
        <source>지정하지 않으면 기본값은 true 입니다.</source>
        <translation>未指定時預設值為 true。</translation>
    </message>
    <message>
        <source>Android 12 부터는 dataExtractionRules 로 클라우드 백업 · 기기 이전 대상을 따로 고를 수 있습니다.</source>
        <translation>從 Android 12 開始，可以用 dataExtractionRules 分別選擇雲端備份和裝置移轉要包含的內容。</translation>
    </message>
    <message>
        <source>adb backup 은 Android 12 부터 debuggable 앱에서만 동작합니다.</source>
        <translation>從 Android 12 開始，adb backup 只適用於 debuggable 應用程式。</translation>
    </message>
    <message>
        <source>로그인 토큰 · 암호화 키가 백업되어 다른 기기에 복원되면 오류나 보안 문제가 생길 수 있습니다. 민감한 파일은 백업 규칙에서 빼세요.</source>
        <translation>登入權杖或加密金鑰若被備份並還原到其他裝置，可能會發生錯誤或安全問題。請將敏感檔案排除在備份規則之外。</translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>明文 HTTP</translation>
    </message>
    <message>
        <source>암호화하지 않은 http:// 통신을 허용하는지입니다.</source>
        <translation>是否允許未加密的 http:// 通訊。</translation>
    </message>
    <message>
        <source>targetSdk 28 (Android 9) 이상은 기본으로 차단됩니다.</source>
        <translation>targetSdk 28（Android 9）以上預設會封鎖。</translation>
    </message>
    <message>
        <source>networkSecurityConfig 가 있으면 그 파일의 도메인별 설정이 우선합니다.</source>
        <translation>若有 networkSecurityConfig，會優先採用該檔案中依網域的設定。</translation>
    </message>
    <message>
        <source>개발 서버 때문에 열어 둔 설정이 운영 빌드에 남지 않았는지 확인하세요.</source>
        <translation>請確認為了開發伺服器而開放的設定沒有留在正式版建置中。</translation>
    </message>
    <message>
        <source>평문 통신은 같은 네트워크의 공격자가 내용을 보거나 바꿀 수 있습니다.</source>
        <translation>明文通訊可能讓同一網路上的攻擊者查看或竄改內容。</translation>
    </message>
    <message>
        <source>Android 10 에서 범위 지정 저장소(scoped storage) 적용을 미루는 설정입니다.</source>
        <translation>在 Android 10 上延後套用限定範圍儲存空間（scoped storage）的設定。</translation>
    </message>
    <message>
        <source>targetSdk 29 앱이 Android 10 기기에서만 예전 저장소 방식을 쓰게 합니다.</source>
        <translation>讓 targetSdk 29 應用程式只在 Android 10 裝置上使用舊的儲存方式。</translation>
    </message>
    <message>
        <source>targetSdk 30 이상이면 Android 11 이상 기기에서 무시됩니다.</source>
        <translation>targetSdk 30 以上時，在 Android 11 以上的裝置會被忽略。</translation>
    </message>
    <message>
        <source>설치할 때 네이티브 라이브러리(.so)를 APK 밖으로 풀어 둘지 정하는 설정입니다.</source>
        <translation>決定安裝時是否將原生程式庫（.so）解壓縮到 APK 之外的設定。</translation>
    </message>
    <message>
        <source>false 이면 .so 를 압축하지 않고 APK 안에 두고 바로 읽어 설치 공간이 줄어듭니다.</source>
        <translation>若為 false，.so 會以未壓縮的形式留在 APK 中直接讀取，可減少安裝所佔空間。</translation>
    </message>
    <message>
        <source>대신 APK 파일 크기는 커질 수 있습니다 (Play 는 다운로드 시 따로 압축합니다).</source>
        <translation>不過 APK 檔案大小可能會變大（Play 在下載時會另外壓縮）。</translation>
    </message>
    <message>
        <source>false 일 때 .so 는 zip 안에서 페이지 경계(16KB)에 정렬되어야 합니다.</source>
        <translation>為 false 時，.so 在 zip 中必須對齊頁面邊界（16KB）。</translation>
    </message>
    <message>
        <source>딥링크 스킴</source>
        <translation>深層連結 scheme</translation>
    </message>
    <message>
        <source>다른 앱 · 웹에서 이 앱을 열 수 있는 URL 스킴 목록입니다.</source>
        <translation>可讓其他應用程式或網頁打開此應用程式的 URL scheme 清單。</translation>
    </message>
    <message>
        <source>https 는 App Links (웹사이트 소유 확인) 로 이 앱을 바로 열 때 씁니다.</source>
        <translation>https 用於透過 App Links（網站擁有權驗證）直接打開此應用程式。</translation>
    </message>
    <message>
        <source>kakao&lt;앱 키&gt; · naver… 같은 스킴은 소셜 로그인 SDK 가 로그인 결과를 앱으로 돌려받을 때 씁니다.</source>
        <translation>kakao&lt;應用程式金鑰&gt;、naver… 等 scheme，用於社群登入 SDK 將登入結果傳回應用程式。</translation>
    </message>
    <message>
        <source>직접 만든 스킴(myapp://)은 다른 앱이 같은 스킴을 등록할 수 있습니다.</source>
        <translation>自訂的 scheme（myapp://）可能被其他應用程式以相同的 scheme 註冊。</translation>
    </message>
    <message>
        <source>커스텀 스킴으로 인증 코드 · 토큰을 받으면 가로챌 수 있으니, 받은 값은 앱에서 검증하세요.</source>
        <translation>以自訂 scheme 接收驗證碼或權杖時可能會被攔截，請在應用程式中驗證收到的值。</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>匯出的元件</translation>
    </message>
    <message>
        <source>다른 앱이 직접 실행 · 호출할 수 있는 액티비티 · 서비스 · 리시버 · 프로바이더입니다.</source>
        <translation>其他應用程式可以直接啟動或呼叫的活動、服務、接收器和供應器。</translation>
    </message>
    <message>
        <source>exported=true 이거나 intent-filter 가 있는 컴포넌트가 해당합니다.</source>
        <translation>指 exported=true 或有 intent-filter 的元件。</translation>
    </message>
    <message>
        <source>Android 12 (targetSdk 31) 부터 intent-filter 가 있으면 exported 를 반드시 명시해야 합니다.</source>
        <translation>從 Android 12（targetSdk 31）開始，有 intent-filter 時必須明確指定 exported。</translation>
    </message>
    <message>
        <source>권한(android:permission)이 걸려 있으면 그 권한을 가진 앱만 부를 수 있습니다.</source>
        <translation>若設定了權限（android:permission），只有具備該權限的應用程式才能呼叫。</translation>
    </message>
    <message>
        <source>라이브러리(카카오 · 네이버 로그인, Firebase 등)가 추가한 컴포넌트도 섞여 있습니다.</source>
        <translation>其中也包含程式庫（Kakao 和 Naver 登入、Firebase 等）加入的元件。</translation>
    </message>
    <message>
        <source>권한 없이 공개된 컴포넌트는 다른 앱이 보낸 인텐트 값을 검증해야 합니다.</source>
        <translation>未設權限即公開的元件，必須驗證其他應用程式傳來的意圖值。</translation>
    </message>
    <message>
        <source>Java · Kotlin 코드를 Android 실행 형식으로 바꾼 파일입니다.</source>
        <translation>將 Java 和 Kotlin 程式碼轉換為 Android 執行格式的檔案。</translation>
    </message>
    <message>
        <source>보통 앱 크기에서 큰 비중을 차지합니다.</source>
        <translation>通常佔應用程式大小的很大一部分。</translation>
    </message>
    <message>
        <source>R8 축소 · 난독화를 켜면 쓰지 않는 코드가 빠져 줄어듭니다.</source>
        <translation>開啟 R8 縮減和混淆後，未使用的程式碼會被移除而變小。</translation>
    </message>
    <message>
        <source>리소스</source>
        <translation>資源</translation>
    </message>
    <message>
        <source>이미지 · 레이아웃 · 문자열 같은 앱 리소스입니다.</source>
        <translation>圖片、版面配置、字串等應用程式資源。</translation>
    </message>
    <message>
        <source>shrinkResources 를 켜면 쓰지 않는 리소스가 빠집니다.</source>
        <translation>開啟 shrinkResources 後，未使用的資源會被移除。</translation>
    </message>
    <message>
        <source>큰 PNG 는 WebP 로 바꾸면 크기가 줄어듭니다.</source>
        <translation>將大型 PNG 轉換為 WebP 可以縮小大小。</translation>
    </message>
    <message>
        <source>AAB 는 기기 화면 밀도 · 언어에 맞는 리소스만 내려보냅니다.</source>
        <translation>AAB 只會傳送符合裝置螢幕密度和語言的資源。</translation>
    </message>
    <message>
        <source>에셋</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>앱이 원본 그대로 읽는 파일입니다 (글꼴 · JSON · 웹 파일 등).</source>
        <translation>應用程式以原始形式讀取的檔案（字型、JSON、網頁檔案等）。</translation>
    </message>
    <message>
        <source>리소스와 달리 축소 · 기기별 분할 대상이 아닙니다.</source>
        <translation>與資源不同，不會被縮減或依裝置分割。</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>위 분류에 들지 않는 파일입니다.</source>
        <translation>不屬於上述分類的檔案。</translation>
    </message>
    <message>
        <source>라이브러리가 넣은 속성 파일 · 라이선스 파일 등이 포함됩니다.</source>
        <translation>包括程式庫放入的屬性檔案、授權檔案等。</translation>
    </message>
    <message>
        <source>매니페스트</source>
        <translation>資訊清單</translation>
    </message>
    <message>
        <source>패키지 이름 · 권한 · 화면 · 서비스 선언이 담긴 앱 설명 파일입니다.</source>
        <translation>包含套件名稱、權限、畫面和服務宣告的應用程式說明檔案。</translation>
    </message>
    <message>
        <source>바이너리 XML 로 저장되어 있습니다.</source>
        <translation>以二進位 XML 儲存。</translation>
    </message>
    <message>
        <source>JAR 서명 파일과 라이브러리 버전 정보입니다.</source>
        <translation>JAR 簽署檔案和程式庫版本資訊。</translation>
    </message>
    <message>
        <source>*.SF · *.RSA · MANIFEST.MF 는 v1(JAR) 서명입니다.</source>
        <translation>*.SF、*.RSA 和 MANIFEST.MF 是 v1（JAR）簽署。</translation>
    </message>
    <message>
        <source>*.version 파일은 AndroidX · Kotlin 라이브러리 버전 기록입니다.</source>
        <translation>*.version 檔案是 AndroidX 和 Kotlin 程式庫的版本記錄。</translation>
    </message>
    <message>
        <source>Kotlin 메타데이터</source>
        <translation>Kotlin 後設資料</translation>
    </message>
    <message>
        <source>Kotlin 리플렉션 · 표준 라이브러리가 쓰는 메타데이터 파일입니다.</source>
        <translation>Kotlin 反射和標準程式庫使用的中繼資料檔案。</translation>
    </message>
    <message>
        <source>리플렉션을 쓰지 않으면 packaging 설정으로 뺄 수 있습니다.</source>
        <translation>若不使用反射，可以透過 packaging 設定排除。</translation>
    </message>
    <message>
        <source>번들 메타데이터</source>
        <translation>套件組合中繼資料</translation>
    </message>
    <message>
        <source>AAB 에만 있는 부가 파일입니다 (난독화 매핑 · 네이티브 디버그 심볼 등).</source>
        <translation>只有 AAB 才有的附加檔案（混淆對應、原生偵錯符號等）。</translation>
    </message>
    <message>
        <source>Play Console 이 크래시 스택을 풀 때 쓰며, 사용자 기기에는 내려가지 않습니다.</source>
        <translation>Play 管理中心會用它來解析當機堆疊，不會下載到使用者的裝置。</translation>
    </message>
    <message>
        <source>실행 중에 사용자에게 허용을 받아야 하는 위험 권한입니다.</source>
        <translation>必須在執行時取得使用者允許的危險權限。</translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되는 일반 권한입니다.</source>
        <translation>安裝時自動允許的一般權限。</translation>
    </message>
    <message>
        <source>카메라로 사진 · 동영상을 찍거나 QR 코드를 읽을 때 필요한 문구입니다.</source>
        <translation>以相機拍攝相片或影片、讀取 QR 碼時需要的用途說明。</translation>
    </message>
    <message>
        <source>마이크로 소리를 녹음할 때 필요한 문구입니다.</source>
        <translation>以麥克風錄音時需要的用途說明。</translation>
    </message>
    <message>
        <source>사진 보관함</source>
        <translation>照片圖庫</translation>
    </message>
    <message>
        <source>사진 보관함의 사진 · 동영상을 읽을 때 필요한 문구입니다.</source>
        <translation>讀取照片圖庫中的照片和影片時需要的用途說明。</translation>
    </message>
    <message>
        <source>iOS 14 부터 PHPickerViewController 로 고르게 하면 이 권한 없이 사진을 받을 수 있습니다.</source>
        <translation>從 iOS 14 開始，讓使用者透過 PHPickerViewController 選擇，即可在不需要此權限的情況下取得照片。</translation>
    </message>
    <message>
        <source>사진 저장</source>
        <translation>儲存照片</translation>
    </message>
    <message>
        <source>사진 보관함에 사진 · 동영상을 저장할 때 필요한 문구입니다.</source>
        <translation>將照片和影片儲存到照片圖庫時需要的用途說明。</translation>
    </message>
    <message>
        <source>저장만 할 때는 전체 접근 대신 이 키로 추가 권한만 받습니다.</source>
        <translation>只需儲存時，以此鍵只取得加入權限，而非完整存取權。</translation>
    </message>
    <message>
        <source>미디어 보관함</source>
        <translation>媒體資料庫</translation>
    </message>
    <message>
        <source>Apple Music · 기기의 미디어 보관함에 접근할 때 필요한 문구입니다.</source>
        <translation>存取 Apple Music 和裝置上的媒體資料庫時需要的用途說明。</translation>
    </message>
    <message>
        <source>음성 인식</source>
        <translation>語音辨識</translation>
    </message>
    <message>
        <source>음성을 Apple 서버로 보내 글자로 바꿀 때 필요한 문구입니다.</source>
        <translation>將語音傳送到 Apple 伺服器轉換成文字時需要的用途說明。</translation>
    </message>
    <message>
        <source>마이크로 녹음하려면 NSMicrophoneUsageDescription 도 함께 있어야 합니다.</source>
        <translation>若要用麥克風錄音，還必須有 NSMicrophoneUsageDescription。</translation>
    </message>
    <message>
        <source>Face ID 로 인증할 때 필요한 문구입니다.</source>
        <translation>以 Face ID 認證時需要的用途說明。</translation>
    </message>
    <message>
        <source>Touch ID 기기에서는 문구가 없어도 동작하지만, Face ID 기기에서는 없으면 인증이 실패합니다.</source>
        <translation>在 Touch ID 裝置上沒有用途說明也能運作，但在 Face ID 裝置上若沒有，認證會失敗。</translation>
    </message>
    <message>
        <source>동작 및 피트니스</source>
        <translation>動作與健身</translation>
    </message>
    <message>
        <source>걸음 수 · 이동 같은 동작 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation>讀取步數、移動等動作資料時需要的用途說明。</translation>
    </message>
    <message>
        <source>건강 데이터 읽기</source>
        <translation>讀取健康資料</translation>
    </message>
    <message>
        <source>건강 앱의 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation>讀取健康 App 資料時需要的用途說明。</translation>
    </message>
    <message>
        <source>HealthKit entitlement 도 함께 있어야 합니다.</source>
        <translation>還必須有 HealthKit 權利。</translation>
    </message>
    <message>
        <source>건강 데이터 쓰기</source>
        <translation>寫入健康資料</translation>
    </message>
    <message>
        <source>건강 앱에 데이터를 기록할 때 필요한 문구입니다.</source>
        <translation>將資料記錄到健康 App 時需要的用途說明。</translation>
    </message>
    <message>
        <source>SensorKit 으로 연구용 센서 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation>以 SensorKit 讀取研究用感應器資料時需要的用途說明。</translation>
    </message>
    <message>
        <source>Apple 이 승인한 연구 앱에만 SensorKit entitlement 가 주어집니다.</source>
        <translation>只有 Apple 核准的研究 App 才會獲得 SensorKit 權利。</translation>
    </message>
    <message>
        <source>위치 (사용 중)</source>
        <translation>位置（使用期間）</translation>
    </message>
    <message>
        <source>앱을 쓰는 동안 위치를 읽을 때 필요한 문구입니다.</source>
        <translation>在使用 App 期間讀取位置時需要的用途說明。</translation>
    </message>
    <message>
        <source>iOS 14 부터 사용자가 정확한 위치 대신 대략적인 위치만 허용할 수 있습니다.</source>
        <translation>從 iOS 14 開始，使用者可以只允許大概位置，而非精確位置。</translation>
    </message>
    <message>
        <source>위치 (항상)</source>
        <translation>位置（永遠）</translation>
    </message>
    <message>
        <source>앱을 쓰지 않을 때도 위치를 읽을 때 필요한 문구입니다.</source>
        <translation>在未使用 App 時也讀取位置時需要的用途說明。</translation>
    </message>
    <message>
        <source>NSLocationWhenInUseUsageDescription 도 함께 있어야 합니다.</source>
        <translation>還必須有 NSLocationWhenInUseUsageDescription。</translation>
    </message>
    <message>
        <source>백그라운드 위치를 쓰려면 UIBackgroundModes 의 location 도 필요합니다.</source>
        <translation>若要使用背景位置，還需要 UIBackgroundModes 的 location。</translation>
    </message>
    <message>
        <source>백그라운드 위치가 꼭 필요한 이유가 드러나지 않으면 App Review 에서 거절될 수 있습니다.</source>
        <translation>若看不出必須使用背景位置的理由，可能會在 App 審查中遭拒。</translation>
    </message>
    <message>
        <source>위치 (항상 · 구형)</source>
        <translation>位置（永遠或舊版）</translation>
    </message>
    <message>
        <source>iOS 10 이하에서 항상 위치를 읽을 때 필요한 문구입니다.</source>
        <translation>在 iOS 10 以下永遠讀取位置時需要的用途說明。</translation>
    </message>
    <message>
        <source>iOS 11 부터는 NSLocationAlwaysAndWhenInUseUsageDescription 을 씁니다.</source>
        <translation>從 iOS 11 開始改用 NSLocationAlwaysAndWhenInUseUsageDescription。</translation>
    </message>
    <message>
        <source>위치 (구형)</source>
        <translation>位置（舊版）</translation>
    </message>
    <message>
        <source>아주 오래된 iOS 에서 위치를 읽을 때 필요한 문구입니다.</source>
        <translation>在非常舊的 iOS 上讀取位置時需要的用途說明。</translation>
    </message>
    <message>
        <source>지금 iOS 에서는 쓰이지 않아 지워도 됩니다.</source>
        <translation>目前的 iOS 已不再使用，可以刪除。</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>聯絡資訊</translation>
    </message>
    <message>
        <source>연락처를 읽거나 바꿀 때 필요한 문구입니다.</source>
        <translation>讀取或變更聯絡資訊時需要的用途說明。</translation>
    </message>
    <message>
        <source>iOS 18 부터 사용자가 일부 연락처만 허용할 수 있습니다.</source>
        <translation>從 iOS 18 開始，使用者可以只允許部分聯絡資訊。</translation>
    </message>
    <message>
        <source>캘린더 (구형)</source>
        <translation>行事曆（舊版）</translation>
    </message>
    <message>
        <source>iOS 16 이하에서 캘린더에 접근할 때 필요한 문구입니다.</source>
        <translation>在 iOS 16 以下存取行事曆時需要的用途說明。</translation>
    </message>
    <message>
        <source>iOS 17 부터는 NSCalendarsFullAccessUsageDescription 또는 NSCalendarsWriteOnlyAccessUsageDescription 을 씁니다.</source>
        <translation>從 iOS 17 開始改用 NSCalendarsFullAccessUsageDescription 或 NSCalendarsWriteOnlyAccessUsageDescription。</translation>
    </message>
    <message>
        <source>캘린더 (전체 접근)</source>
        <translation>行事曆（完整取用權）</translation>
    </message>
    <message>
        <source>캘린더 일정을 읽고 쓸 때 필요한 문구입니다.</source>
        <translation>讀取和寫入行事曆活動時需要的用途說明。</translation>
    </message>
    <message>
        <source>캘린더 (추가만)</source>
        <translation>行事曆（僅加入）</translation>
    </message>
    <message>
        <source>캘린더에 일정을 추가만 할 때 필요한 문구입니다.</source>
        <translation>只將活動加入行事曆時需要的用途說明。</translation>
    </message>
    <message>
        <source>미리 알림 (구형)</source>
        <translation>提醒事項（舊版）</translation>
    </message>
    <message>
        <source>iOS 16 이하에서 미리 알림에 접근할 때 필요한 문구입니다.</source>
        <translation>在 iOS 16 以下存取提醒事項時需要的用途說明。</translation>
    </message>
    <message>
        <source>iOS 17 부터는 NSRemindersFullAccessUsageDescription 을 씁니다.</source>
        <translation>從 iOS 17 開始改用 NSRemindersFullAccessUsageDescription。</translation>
    </message>
    <message>
        <source>미리 알림 (전체 접근)</source>
        <translation>提醒事項（完整取用權）</translation>
    </message>
    <message>
        <source>미리 알림을 읽고 쓸 때 필요한 문구입니다.</source>
        <translation>讀取和寫入提醒事項時需要的用途說明。</translation>
    </message>
    <message>
        <source>블루투스 기기를 찾고 연결할 때 필요한 문구입니다.</source>
        <translation>尋找並連接藍牙裝置時需要的用途說明。</translation>
    </message>
    <message>
        <source>iOS 13 부터 필요하며, 백그라운드에서 쓰려면 UIBackgroundModes 도 필요합니다.</source>
        <translation>從 iOS 13 開始需要，若要在背景使用，還需要 UIBackgroundModes。</translation>
    </message>
    <message>
        <source>iOS 12 이하에서 블루투스를 쓸 때 필요한 문구입니다.</source>
        <translation>在 iOS 12 以下使用藍牙時需要的用途說明。</translation>
    </message>
    <message>
        <source>추적 허용 (ATT)</source>
        <translation>允許追蹤（ATT）</translation>
    </message>
    <message>
        <source>App Tracking Transparency 로 다른 회사 앱 · 웹사이트에 걸친 추적을 허용받을 때 필요한 문구입니다.</source>
        <translation>透過 App 追蹤透明度請求使用者允許跨其他公司的 App 和網站追蹤時，所需的用途說明。</translation>
    </message>
    <message>
        <source>허용을 받아야 광고 식별자(IDFA)를 읽을 수 있습니다.</source>
        <translation>必須取得允許才能讀取廣告識別碼（IDFA）。</translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보에서도 추적 여부를 맞게 선언해야 합니다.</source>
        <translation>App Store Connect 的 App 隱私權中也必須正確宣告是否追蹤。</translation>
    </message>
    <message>
        <source>로컬 네트워크</source>
        <translation>區域網路</translation>
    </message>
    <message>
        <source>같은 네트워크의 기기(프린터 · TV · 개발 서버)를 찾고 연결할 때 필요한 문구입니다.</source>
        <translation>尋找並連接同一網路上的裝置（印表機、電視、開發伺服器）時需要的用途說明。</translation>
    </message>
    <message>
        <source>Bonjour 로 찾는 서비스는 NSBonjourServices 에도 적어야 합니다.</source>
        <translation>透過 Bonjour 尋找的服務也必須寫在 NSBonjourServices 中。</translation>
    </message>
    <message>
        <source>NFC 태그를 읽을 때 필요한 문구입니다.</source>
        <translation>讀取 NFC 標籤時需要的用途說明。</translation>
    </message>
    <message>
        <source>NFC 태그 읽기 entitlement 도 함께 있어야 합니다.</source>
        <translation>還必須有 NFC 標籤讀取權利。</translation>
    </message>
    <message>
        <source>HomeKit 으로 집의 액세서리 데이터에 접근할 때 필요한 문구입니다.</source>
        <translation>以 HomeKit 存取家中配件資料時需要的用途說明。</translation>
    </message>
    <message>
        <source>Siri 로 앱에 요청을 보낼 때 필요한 문구입니다.</source>
        <translation>透過 Siri 向 App 傳送要求時需要的用途說明。</translation>
    </message>
    <message>
        <source>근처 상호작용</source>
        <translation>附近互動</translation>
    </message>
    <message>
        <source>UWB 로 근처 기기와의 거리 · 방향을 잴 때 필요한 문구입니다.</source>
        <translation>以 UWB 測量與附近裝置之間的距離和方向時需要的用途說明。</translation>
    </message>
    <message>
        <source>집중 모드 상태</source>
        <translation>專注模式狀態</translation>
    </message>
    <message>
        <source>사용자의 집중 모드 상태를 읽을 때 필요한 문구입니다.</source>
        <translation>讀取使用者專注模式狀態時需要的用途說明。</translation>
    </message>
    <message>
        <source>팀 ID 와 번들 ID 를 합친 앱 식별자입니다.</source>
        <translation>結合團隊 ID 和套件 ID 的 App 識別碼。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일의 App ID 와 맞아야 설치됩니다.</source>
        <translation>必須與佈建描述檔的 App ID 相符才能安裝。</translation>
    </message>
    <message>
        <source>팀 ID</source>
        <translation>團隊 ID</translation>
    </message>
    <message>
        <source>앱을 서명한 Apple 개발자 팀의 식별자입니다.</source>
        <translation>簽署此 App 的 Apple 開發者團隊識別碼。</translation>
    </message>
    <message>
        <source>디버거가 앱에 붙을 수 있게 허용합니다.</source>
        <translation>允許偵錯器附加到 App。</translation>
    </message>
    <message>
        <source>Development 서명에서는 true, 배포 서명에서는 false 가 정상입니다.</source>
        <translation>Development 簽署中為 true、發佈簽署中為 false 才是正常的。</translation>
    </message>
    <message>
        <source>배포 빌드에 true 가 있으면 App Store 업로드가 거절될 수 있습니다.</source>
        <translation>發佈建置中若為 true，上傳到 App Store 時可能會遭拒。</translation>
    </message>
    <message>
        <source>푸시 알림</source>
        <translation>推播通知</translation>
    </message>
    <message>
        <source>푸시 알림(APNs)을 받을 수 있게 하고 서버 환경을 정합니다.</source>
        <translation>允許接收推播通知（APNs），並決定伺服器環境。</translation>
    </message>
    <message>
        <source>development 는 sandbox, production 은 운영 APNs 서버를 씁니다.</source>
        <translation>development 使用 sandbox，production 使用正式的 APNs 伺服器。</translation>
    </message>
    <message>
        <source>키체인 공유</source>
        <translation>鑰匙圈共享</translation>
    </message>
    <message>
        <source>같은 팀의 앱 · 확장끼리 키체인 항목을 함께 쓰는 그룹입니다.</source>
        <translation>同一團隊的 App 和延伸功能之間共用鑰匙圈項目的群組。</translation>
    </message>
    <message>
        <source>그룹 이름 앞에는 팀 ID 가 붙습니다.</source>
        <translation>群組名稱前面會加上團隊 ID。</translation>
    </message>
    <message>
        <source>로그인 정보를 앱과 확장이 함께 쓸 때 필요합니다.</source>
        <translation>App 和延伸功能共用登入資訊時需要。</translation>
    </message>
    <message>
        <source>같은 팀의 앱 · 확장끼리 파일 · UserDefaults 를 함께 쓰는 공유 컨테이너입니다.</source>
        <translation>同一團隊的 App 和延伸功能之間共用檔案和 UserDefaults 的共享容器。</translation>
    </message>
    <message>
        <source>위젯 · 공유 확장이 앱과 데이터를 주고받을 때 필요합니다.</source>
        <translation>小工具或分享延伸功能與 App 交換資料時需要。</translation>
    </message>
    <message>
        <source>웹사이트와 앱을 연결합니다 (유니버설 링크 · 암호 자동 완성 · App Clip).</source>
        <translation>連結網站與 App（通用連結、密碼自動填寫、App Clip）。</translation>
    </message>
    <message>
        <source>applinks: 유니버설 링크 — https 링크를 앱에서 바로 엽니다.</source>
        <translation>applinks：通用連結 — 在 App 中直接打開 https 連結。</translation>
    </message>
    <message>
        <source>webcredentials: 저장된 웹 암호를 앱 로그인에 자동 완성합니다.</source>
        <translation>webcredentials：將儲存的網站密碼自動填入 App 登入。</translation>
    </message>
    <message>
        <source>웹사이트의 /.well-known/apple-app-site-association 파일에 앱이 등록되어 있어야 동작합니다.</source>
        <translation>網站的 /.well-known/apple-app-site-association 檔案中必須列出此 App 才能運作。</translation>
    </message>
    <message>
        <source>Apple ID 로 로그인(Sign in with Apple)을 쓸 수 있게 합니다.</source>
        <translation>允許使用透過 Apple 登入（Sign in with Apple）。</translation>
    </message>
    <message>
        <source>다른 소셜 로그인을 제공하는 앱은 App Review 지침상 비슷한 개인정보 보호 로그인을 함께 제공해야 할 수 있습니다.</source>
        <translation>提供其他社群登入的 App，依 App 審查準則可能必須同時提供類似的隱私保護登入方式。</translation>
    </message>
    <message>
        <source>iCloud 컨테이너</source>
        <translation>iCloud 容器</translation>
    </message>
    <message>
        <source>CloudKit 으로 데이터를 저장하는 iCloud 컨테이너 목록입니다.</source>
        <translation>以 CloudKit 儲存資料的 iCloud 容器清單。</translation>
    </message>
    <message>
        <source>iCloud 서비스</source>
        <translation>iCloud 服務</translation>
    </message>
    <message>
        <source>앱이 쓰는 iCloud 서비스(CloudKit · iCloud Documents)입니다.</source>
        <translation>App 使用的 iCloud 服務（CloudKit、iCloud Documents）。</translation>
    </message>
    <message>
        <source>iCloud Drive 컨테이너</source>
        <translation>iCloud 雲碟容器</translation>
    </message>
    <message>
        <source>iCloud Drive 에 문서를 저장하는 컨테이너 목록입니다.</source>
        <translation>將文件儲存到 iCloud 雲碟的容器清單。</translation>
    </message>
    <message>
        <source>iCloud 키-값 저장소</source>
        <translation>iCloud 鍵值儲存</translation>
    </message>
    <message>
        <source>설정 같은 작은 값을 기기 사이에 동기화하는 iCloud 키-값 저장소입니다.</source>
        <translation>在裝置之間同步設定等小型值的 iCloud 鍵值儲存。</translation>
    </message>
    <message>
        <source>Apple Pay 로 실물 상품 · 서비스 결제를 받는 가맹점 ID 목록입니다.</source>
        <translation>透過 Apple Pay 收取實體商品和服務付款的商家 ID 清單。</translation>
    </message>
    <message>
        <source>디지털 상품 판매에 쓰는 인앱 구매(StoreKit)와는 다른 기능입니다. 인앱 구매는 entitlement 가 필요 없습니다.</source>
        <translation>與用於販售數位商品的 App 內購買（StoreKit）是不同的功能。App 內購買不需要權利。</translation>
    </message>
    <message>
        <source>건강 앱의 데이터를 읽고 쓸 수 있게 합니다.</source>
        <translation>允許讀取和寫入健康 App 的資料。</translation>
    </message>
    <message>
        <source>NSHealthShareUsageDescription · NSHealthUpdateUsageDescription 문구도 함께 있어야 합니다.</source>
        <translation>還必須有 NSHealthShareUsageDescription 和 NSHealthUpdateUsageDescription 用途說明。</translation>
    </message>
    <message>
        <source>App Review 는 건강 데이터를 광고 · 데이터 판매에 쓰지 않는지 확인합니다.</source>
        <translation>App 審查會確認健康資料沒有用於廣告或販售資料。</translation>
    </message>
    <message>
        <source>HealthKit 추가 접근</source>
        <translation>HealthKit 額外存取</translation>
    </message>
    <message>
        <source>임상 기록 같은 추가 건강 데이터에 접근할 수 있게 합니다.</source>
        <translation>允許存取臨床記錄等額外健康資料。</translation>
    </message>
    <message>
        <source>HomeKit 액세서리를 제어할 수 있게 합니다.</source>
        <translation>允許控制 HomeKit 配件。</translation>
    </message>
    <message>
        <source>Wi-Fi 정보 접근</source>
        <translation>存取 Wi-Fi 資訊</translation>
    </message>
    <message>
        <source>연결된 Wi-Fi 의 이름(SSID)을 읽을 수 있게 합니다.</source>
        <translation>允許讀取已連線 Wi-Fi 的名稱（SSID）。</translation>
    </message>
    <message>
        <source>iOS 13 부터는 위치 권한도 함께 받아야 값을 읽을 수 있습니다.</source>
        <translation>從 iOS 13 開始，還必須取得位置權限才能讀取該值。</translation>
    </message>
    <message>
        <source>NFC 태그 읽기</source>
        <translation>讀取 NFC 標籤</translation>
    </message>
    <message>
        <source>Core NFC 로 읽을 수 있는 태그 형식(NDEF · TAG)입니다.</source>
        <translation>Core NFC 可讀取的標籤格式（NDEF、TAG）。</translation>
    </message>
    <message>
        <source>Info.plist 의 NFCReaderUsageDescription 문구도 함께 있어야 합니다.</source>
        <translation>還必須有 Info.plist 的 NFCReaderUsageDescription 用途說明。</translation>
    </message>
    <message>
        <source>Siri · 단축어로 앱 기능을 부를 수 있게 합니다.</source>
        <translation>允許透過 Siri 和捷徑呼叫 App 功能。</translation>
    </message>
    <message>
        <source>긴급 알림</source>
        <translation>即時通知</translation>
    </message>
    <message>
        <source>집중 모드 중에도 바로 표시되는 긴급 알림을 보낼 수 있게 합니다.</source>
        <translation>允許傳送在專注模式期間也會立即顯示的即時通知。</translation>
    </message>
    <message>
        <source>사용자가 설정에서 앱마다 긴급 알림을 끌 수 있습니다.</source>
        <translation>使用者可以在設定中為每個 App 關閉即時通知。</translation>
    </message>
    <message>
        <source>커뮤니케이션 알림</source>
        <translation>通訊通知</translation>
    </message>
    <message>
        <source>메시지 · 통화 알림에 보낸 사람의 사진을 표시할 수 있게 합니다.</source>
        <translation>允許在訊息和通話通知中顯示寄件者的照片。</translation>
    </message>
    <message>
        <source>App Attest 로 요청이 정품 앱에서 왔는지 서버가 확인할 수 있게 합니다.</source>
        <translation>讓伺服器能透過 App Attest 確認要求是否來自正版 App。</translation>
    </message>
    <message>
        <source>TestFlight 베타 리포트</source>
        <translation>TestFlight Beta 版報告</translation>
    </message>
    <message>
        <source>TestFlight 배포용 서명에 붙는 항목입니다.</source>
        <translation>TestFlight 發佈用簽署會附上的項目。</translation>
    </message>
    <message>
        <source>App Store 배포 프로파일로 서명하면 자동으로 들어갑니다.</source>
        <translation>以 App Store 發佈描述檔簽署時會自動加入。</translation>
    </message>
    <message>
        <source>App Clip 연결</source>
        <translation>App Clip 連結</translation>
    </message>
    <message>
        <source>이 앱과 함께 배포되는 App Clip 의 식별자입니다.</source>
        <translation>與此 App 一起發佈的 App Clip 識別碼。</translation>
    </message>
    <message>
        <source>VPN · 콘텐츠 필터 · DNS 프록시 같은 네트워크 확장을 만들 수 있게 합니다.</source>
        <translation>允許建立 VPN、內容過濾器、DNS 代理伺服器等網路延伸功能。</translation>
    </message>
    <message>
        <source>앱이 직접 VPN 연결을 설정할 수 있게 합니다.</source>
        <translation>允許 App 自行設定 VPN 連線。</translation>
    </message>
    <message>
        <source>데이터 보호</source>
        <translation>資料保護</translation>
    </message>
    <message>
        <source>앱 파일의 기본 암호화 수준입니다.</source>
        <translation>App 檔案的預設加密等級。</translation>
    </message>
    <message>
        <source>NSFileProtectionComplete 이면 기기가 잠긴 동안 파일을 읽을 수 없습니다.</source>
        <translation>若為 NSFileProtectionComplete，裝置鎖定期間無法讀取檔案。</translation>
    </message>
    <message>
        <source>Game Center 리더보드 · 업적을 쓸 수 있게 합니다.</source>
        <translation>允許使用 Game Center 排行榜和成就。</translation>
    </message>
    <message>
        <source>Wallet 에 패스(탑승권 · 쿠폰 · 티켓)를 추가할 수 있게 합니다.</source>
        <translation>允許將票卡（登機證、優惠券、票券）加入錢包。</translation>
    </message>
    <message>
        <source>WeatherKit 으로 날씨 데이터를 받을 수 있게 합니다.</source>
        <translation>允許透過 WeatherKit 取得天氣資料。</translation>
    </message>
    <message>
        <source>스크린 타임 API 로 자녀 보호 기능을 만들 수 있게 합니다.</source>
        <translation>允許透過螢幕使用時間 API 建立家長監護功能。</translation>
    </message>
    <message>
        <source>배포하려면 Apple 에 따로 신청해 승인받아야 합니다.</source>
        <translation>若要發佈，必須另外向 Apple 申請並取得核准。</translation>
    </message>
    <message>
        <source>메모리 한도 증가</source>
        <translation>增加記憶體上限</translation>
    </message>
    <message>
        <source>지원하는 기기에서 앱이 더 많은 메모리를 쓸 수 있게 합니다.</source>
        <translation>允許 App 在支援的裝置上使用更多記憶體。</translation>
    </message>
    <message>
        <source>암호 자동 완성 제공</source>
        <translation>提供密碼自動填寫</translation>
    </message>
    <message>
        <source>다른 앱의 로그인 화면에 저장된 암호를 채워 주는 암호 관리자 역할을 합니다.</source>
        <translation>扮演密碼管理工具的角色，將儲存的密碼填入其他 App 的登入畫面。</translation>
    </message>
    <message>
        <source>연락처 메모</source>
        <translation>聯絡資訊備忘錄</translation>
    </message>
    <message>
        <source>연락처의 메모 항목까지 읽을 수 있게 합니다.</source>
        <translation>允許讀取到聯絡資訊的備忘錄欄位。</translation>
    </message>
    <message>
        <source>Apple 에 따로 신청해 승인받아야 합니다.</source>
        <translation>必須另外向 Apple 申請並取得核准。</translation>
    </message>
    <message>
        <source>무전기 방식 음성 통신(Push to Talk) 기능을 쓸 수 있게 합니다.</source>
        <translation>允許使用對講機式語音通訊（Push to Talk）功能。</translation>
    </message>
    <message>
        <source>오디오 · AirPlay</source>
        <translation>音訊和 AirPlay</translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 소리를 재생 · 녹음합니다 (음악 · 팟캐스트 · 통화).</source>
        <translation>App 在背景播放或錄製聲音（音樂、Podcast、通話）。</translation>
    </message>
    <message>
        <source>위치 업데이트</source>
        <translation>位置更新</translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 계속 위치를 받습니다 (내비게이션 · 운동 기록).</source>
        <translation>App 在背景持續取得位置（導航、運動記錄）。</translation>
    </message>
    <message>
        <source>인터넷 전화 앱이 백그라운드에서 통화를 받습니다. 지금은 PushKit · CallKit 과 함께 씁니다.</source>
        <translation>網路電話 App 可在背景接收來電。目前與 PushKit 和 CallKit 搭配使用。</translation>
    </message>
    <message>
        <source>백그라운드 가져오기</source>
        <translation>背景擷取</translation>
    </message>
    <message>
        <source>시스템이 정한 시점에 앱을 잠깐 깨워 새 데이터를 받게 합니다.</source>
        <translation>在系統決定的時間點短暫喚醒 App 以取得新資料。</translation>
    </message>
    <message>
        <source>원격 알림</source>
        <translation>遠端通知</translation>
    </message>
    <message>
        <source>푸시 알림(content-available)을 받아 백그라운드에서 데이터를 준비합니다.</source>
        <translation>接收推播通知（content-available），在背景準備資料。</translation>
    </message>
    <message>
        <source>백그라운드 처리</source>
        <translation>背景處理</translation>
    </message>
    <message>
        <source>BGProcessingTask 로 충전 중 등 여유 있을 때 긴 작업을 합니다.</source>
        <translation>透過 BGProcessingTask 在充電中等空閒時執行長時間工作。</translation>
    </message>
    <message>
        <source>블루투스 LE 연결</source>
        <translation>藍牙 LE 連線</translation>
    </message>
    <message>
        <source>백그라운드에서 블루투스 LE 기기와 통신합니다.</source>
        <translation>在背景與藍牙 LE 裝置通訊。</translation>
    </message>
    <message>
        <source>블루투스 LE 액세서리 역할</source>
        <translation>藍牙 LE 配件角色</translation>
    </message>
    <message>
        <source>백그라운드에서 이 기기가 블루투스 LE 신호를 내보냅니다.</source>
        <translation>這部裝置在背景發出藍牙 LE 訊號。</translation>
    </message>
    <message>
        <source>외부 액세서리</source>
        <translation>外部配件</translation>
    </message>
    <message>
        <source>MFi 외부 액세서리와 백그라운드에서 통신합니다.</source>
        <translation>在背景與 MFi 外部配件通訊。</translation>
    </message>
    <message>
        <source>백그라운드에서 근처 기기와의 거리 측정을 이어갑니다.</source>
        <translation>在背景持續測量與附近裝置之間的距離。</translation>
    </message>
    <message>
        <source>백그라운드에서 무전기 방식 음성 통신을 받습니다.</source>
        <translation>在背景接收對講機式語音通訊。</translation>
    </message>
    <message>
        <source>Newsstand (구형)</source>
        <translation>Newsstand（舊版）</translation>
    </message>
    <message>
        <source>예전 Newsstand 잡지 앱용이며 지금은 쓰이지 않습니다.</source>
        <translation>供舊的 Newsstand 雜誌 App 使用，目前已不再使用。</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>이메일 주소</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <source>실제 주소</source>
        <translation>實際地址</translation>
    </message>
    <message>
        <source>기타 연락처 정보</source>
        <translation>其他聯絡資訊</translation>
    </message>
    <message>
        <source>건강</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>피트니스</source>
        <translation>健身</translation>
    </message>
    <message>
        <source>결제 정보</source>
        <translation>付款資訊</translation>
    </message>
    <message>
        <source>신용 정보</source>
        <translation>信用資訊</translation>
    </message>
    <message>
        <source>기타 금융 정보</source>
        <translation>其他財務資訊</translation>
    </message>
    <message>
        <source>민감한 정보</source>
        <translation>敏感資訊</translation>
    </message>
    <message>
        <source>이메일 또는 문자 메시지</source>
        <translation>電子郵件或文字訊息</translation>
    </message>
    <message>
        <source>사진 또는 동영상</source>
        <translation>照片或影片</translation>
    </message>
    <message>
        <source>오디오 데이터</source>
        <translation>音訊資料</translation>
    </message>
    <message>
        <source>게임 플레이 콘텐츠</source>
        <translation>遊戲內容</translation>
    </message>
    <message>
        <source>고객 지원</source>
        <translation>客戶支援</translation>
    </message>
    <message>
        <source>기타 사용자 콘텐츠</source>
        <translation>其他使用者內容</translation>
    </message>
    <message>
        <source>방문 기록</source>
        <translation>瀏覽記錄</translation>
    </message>
    <message>
        <source>검색 기록</source>
        <translation>搜尋記錄</translation>
    </message>
    <message>
        <source>사용자 ID</source>
        <translation>使用者 ID</translation>
    </message>
    <message>
        <source>기기 ID</source>
        <translation>裝置 ID</translation>
    </message>
    <message>
        <source>구입 내역</source>
        <translation>購買記錄</translation>
    </message>
    <message>
        <source>제품 상호작용</source>
        <translation>產品互動</translation>
    </message>
    <message>
        <source>광고 데이터</source>
        <translation>廣告資料</translation>
    </message>
    <message>
        <source>기타 사용 데이터</source>
        <translation>其他使用資料</translation>
    </message>
    <message>
        <source>충돌 데이터</source>
        <translation>當機資料</translation>
    </message>
    <message>
        <source>성능 데이터</source>
        <translation>效能資料</translation>
    </message>
    <message>
        <source>기타 진단 데이터</source>
        <translation>其他診斷資料</translation>
    </message>
    <message>
        <source>환경 스캔</source>
        <translation>環境掃描</translation>
    </message>
    <message>
        <source>손</source>
        <translation>手部</translation>
    </message>
    <message>
        <source>머리</source>
        <translation>頭部</translation>
    </message>
    <message>
        <source>기타 데이터 유형</source>
        <translation>其他資料類型</translation>
    </message>
    <message>
        <source>파일 타임스탬프</source>
        <translation>檔案時間戳記</translation>
    </message>
    <message>
        <source>시스템 부팅 시간</source>
        <translation>系統開機時間</translation>
    </message>
    <message>
        <source>디스크 공간</source>
        <translation>磁碟空間</translation>
    </message>
    <message>
        <source>활성 키보드</source>
        <translation>使用中的鍵盤</translation>
    </message>
    <message>
        <source>홈 화면 아이콘 아래에 보이는 이름입니다.</source>
        <translation>顯示在主畫面圖像下方的名稱。</translation>
    </message>
    <message>
        <source>CFBundleDisplayName 이 없으면 CFBundleName 을 씁니다.</source>
        <translation>若沒有 CFBundleDisplayName，會使用 CFBundleName。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 앱 이름은 App Store Connect 에서 따로 정합니다.</source>
        <translation>App Store 產品頁面上的 App 名稱另外在 App Store Connect 中設定。</translation>
    </message>
    <message>
        <source>InfoPlist.strings 로 언어마다 다르게 보일 수 있습니다.</source>
        <translation>可透過 InfoPlist.strings 讓各語言顯示不同名稱。</translation>
    </message>
    <message>
        <source>앱을 구분하는 고유 식별자입니다 (예: com.company.app).</source>
        <translation>區分 App 的唯一識別碼（例如：com.company.app）。</translation>
    </message>
    <message>
        <source>Xcode 의 PRODUCT_BUNDLE_IDENTIFIER 에서 정해집니다.</source>
        <translation>由 Xcode 的 PRODUCT_BUNDLE_IDENTIFIER 決定。</translation>
    </message>
    <message>
        <source>App Store Connect 에 등록한 앱의 번들 ID 와 같아야 업로드됩니다.</source>
        <translation>必須與在 App Store Connect 註冊之 App 的套件 ID 相同才能上傳。</translation>
    </message>
    <message>
        <source>출시한 뒤에는 바꿀 수 없습니다.</source>
        <translation>發佈後即無法變更。</translation>
    </message>
    <message>
        <source>사용자에게 보이는 마케팅 버전입니다 (예: 1.2.0).</source>
        <translation>使用者看到的行銷版本（例如：1.2.0）。</translation>
    </message>
    <message>
        <source>Xcode 의 MARKETING_VERSION 에서 정해집니다.</source>
        <translation>由 Xcode 的 MARKETING_VERSION 決定。</translation>
    </message>
    <message>
        <source>App Store 에 새 버전을 낼 때마다 이전 버전보다 커야 합니다.</source>
        <translation>每次在 App Store 推出新版本時，都必須大於前一個版本。</translation>
    </message>
    <message>
        <source>같은 버전 안에서 빌드를 구분하는 번호입니다.</source>
        <translation>在同一版本中區分建置版本的號碼。</translation>
    </message>
    <message>
        <source>Xcode 의 CURRENT_PROJECT_VERSION 에서 정해집니다.</source>
        <translation>由 Xcode 的 CURRENT_PROJECT_VERSION 決定。</translation>
    </message>
    <message>
        <source>같은 버전으로 App Store Connect 에 다시 올리려면 빌드 번호를 올려야 합니다.</source>
        <translation>若要以相同版本再次上傳到 App Store Connect，必須提高建置版本號碼。</translation>
    </message>
    <message>
        <source>이 앱을 설치할 수 있는 가장 낮은 iOS 버전입니다.</source>
        <translation>可以安裝此 App 的最低 iOS 版本。</translation>
    </message>
    <message>
        <source>Xcode 의 iOS Deployment Target 에서 정해집니다.</source>
        <translation>由 Xcode 的 iOS Deployment Target 決定。</translation>
    </message>
    <message>
        <source>이보다 낮은 iOS 기기는 App Store 에서 앱을 받을 수 없습니다.</source>
        <translation>低於此版本的 iOS 裝置無法從 App Store 下載此 App。</translation>
    </message>
    <message>
        <source>앱이 지원하는 기기 종류입니다 (1 = iPhone, 2 = iPad).</source>
        <translation>App 支援的裝置類型（1 = iPhone，2 = iPad）。</translation>
    </message>
    <message>
        <source>Xcode 의 TARGETED_DEVICE_FAMILY 에서 정해집니다.</source>
        <translation>由 Xcode 的 TARGETED_DEVICE_FAMILY 決定。</translation>
    </message>
    <message>
        <source>iPhone 전용 앱도 iPad 에서 호환 모드로 실행될 수 있습니다.</source>
        <translation>僅限 iPhone 的 App 也可能在 iPad 上以相容模式執行。</translation>
    </message>
    <message>
        <source>출시 후 지원 기기를 빼는 업데이트는 App Store Connect 에서 막힐 수 있습니다.</source>
        <translation>發佈後移除支援裝置的更新，可能會被 App Store Connect 擋下。</translation>
    </message>
    <message>
        <source>실행 파일에 들어 있는 CPU 아키텍처입니다.</source>
        <translation>執行檔中包含的 CPU 架構。</translation>
    </message>
    <message>
        <source>iOS 기기용 앱은 arm64 가 정상입니다.</source>
        <translation>iOS 裝置用的 App 為 arm64 才是正常的。</translation>
    </message>
    <message>
        <source>시뮬레이터용 x86_64 조각이 섞여 있으면 App Store 업로드가 거절됩니다.</source>
        <translation>若混有模擬器用的 x86_64 片段，上傳到 App Store 時會遭拒。</translation>
    </message>
    <message>
        <source>이 앱을 빌드한 Xcode 버전과 iOS SDK 입니다.</source>
        <translation>建置此 App 的 Xcode 版本和 iOS SDK。</translation>
    </message>
    <message>
        <source>Info.plist 의 DTXcode · DTSDKName 값에서 읽습니다.</source>
        <translation>從 Info.plist 的 DTXcode 和 DTSDKName 值讀取。</translation>
    </message>
    <message>
        <source>App Store Connect 는 정해진 날짜부터 최신 Xcode · SDK 로 만든 빌드만 받습니다.</source>
        <translation>App Store Connect 自指定日期起只接受以最新 Xcode 和 SDK 建置的版本。</translation>
    </message>
    <message>
        <source>앱 번들 안에 함께 들어간 동적 프레임워크 · dylib 목록입니다.</source>
        <translation>一起放入 App 套件組合中的動態框架和 dylib 清單。</translation>
    </message>
    <message>
        <source>정적 라이브러리는 실행 파일에 합쳐져 여기에 보이지 않습니다.</source>
        <translation>靜態程式庫會合併到執行檔中，不會顯示在這裡。</translation>
    </message>
    <message>
        <source>많을수록 앱 시작이 느려지고 크기가 커집니다.</source>
        <translation>數量越多，App 啟動越慢，大小也越大。</translation>
    </message>
    <message>
        <source>위젯 · 알림 서비스 · 공유 확장처럼 앱과 함께 배포되는 확장입니다.</source>
        <translation>與 App 一起發佈的延伸功能，例如小工具、通知服務、分享延伸功能。</translation>
    </message>
    <message>
        <source>확장마다 번들 ID 와 프로비저닝 프로파일이 따로 필요합니다.</source>
        <translation>每個延伸功能都需要各自的套件 ID 和佈建描述檔。</translation>
    </message>
    <message>
        <source>확장의 번들 ID 는 앱의 번들 ID 로 시작해야 합니다.</source>
        <translation>延伸功能的套件 ID 必須以 App 的套件 ID 開頭。</translation>
    </message>
    <message>
        <source>앱 번들과 안의 모든 코드가 서명 이후 바뀌지 않았는지 확인한 결과입니다.</source>
        <translation>確認 App 套件組合及其中所有程式碼在簽署後都沒有變更的結果。</translation>
    </message>
    <message>
        <source>서명 뒤에 파일을 고치거나 추가하면 검증이 실패합니다.</source>
        <translation>簽署後若修改或加入檔案，驗證會失敗。</translation>
    </message>
    <message>
        <source>안에 든 프레임워크 · 확장도 각각 서명되어 있어야 합니다.</source>
        <translation>其中的框架和延伸功能也必須各自經過簽署。</translation>
    </message>
    <message>
        <source>「확인 불가」는 검증에 실패했다는 뜻이 아닙니다. codesign 은 macOS 에만 있어 Mac 이 아닌 컴퓨터에서는 확인할 수 없습니다.</source>
        <translation>「無法確認」不代表驗證失敗。codesign 只存在於 macOS，因此在非 Mac 的電腦上無法確認。</translation>
    </message>
    <message>
        <source>서명 검증에 실패한 앱은 기기에 설치되지 않고 App Store 업로드도 거절됩니다.</source>
        <translation>簽署驗證失敗的 App 無法安裝到裝置上，上傳到 App Store 也會遭拒。</translation>
    </message>
    <message>
        <source>앱을 서명한 인증서 이름입니다.</source>
        <translation>簽署此 App 的憑證名稱。</translation>
    </message>
    <message>
        <source>Apple Development 는 개발용, Apple Distribution (또는 iPhone Distribution) 은 배포용 인증서입니다.</source>
        <translation>Apple Development 是開發用憑證，Apple Distribution（或 iPhone Distribution）是發佈用憑證。</translation>
    </message>
    <message>
        <source>키체인에 인증서와 개인 키가 함께 있어야 이 ID 로 서명할 수 있습니다.</source>
        <translation>鑰匙圈中必須同時有憑證和私密金鑰，才能以此身分簽署。</translation>
    </message>
    <message>
        <source>Apple 개발자 계정(팀)을 나타내는 10자리 식별자입니다.</source>
        <translation>代表 Apple 開發者帳號（團隊）的 10 位數識別碼。</translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트의 Membership 에서 확인할 수 있습니다.</source>
        <translation>可以在 Apple Developer 網站的 Membership 中查看。</translation>
    </message>
    <message>
        <source>서명 인증서 · 프로파일 · App ID 가 모두 같은 팀이어야 합니다.</source>
        <translation>簽署憑證、描述檔和 App ID 都必須屬於同一團隊。</translation>
    </message>
    <message>
        <source>코드 주입 · 메모리 변조를 막는 런타임 보호 옵션입니다.</source>
        <translation>防止程式碼注入和記憶體竄改的執行階段保護選項。</translation>
    </message>
    <message>
        <source>macOS 앱의 공증(notarization)에 필요한 옵션입니다.</source>
        <translation>macOS App 公證（notarization）所需的選項。</translation>
    </message>
    <message>
        <source>iOS 앱은 시스템이 보호하므로 꺼져 있어도 괜찮습니다.</source>
        <translation>iOS App 由系統保護，因此關閉也沒關係。</translation>
    </message>
    <message>
        <source>서명된 실행 파일의 코드 디렉터리 해시입니다.</source>
        <translation>已簽署執行檔的程式碼目錄雜湊值。</translation>
    </message>
    <message>
        <source>서명된 코드가 조금이라도 바뀌면 값이 달라집니다.</source>
        <translation>已簽署的程式碼只要稍有變更，值就會不同。</translation>
    </message>
    <message>
        <source>두 빌드가 같은지 비교할 때 씁니다.</source>
        <translation>用於比較兩個建置是否相同。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일</source>
        <translation>佈建描述檔</translation>
    </message>
    <message>
        <source>어떤 인증서로 서명한 앱을 어떤 기기에 설치할 수 있는지 Apple 이 허가한 파일입니다.</source>
        <translation>由 Apple 核發，規定以哪個憑證簽署的 App 可以安裝到哪些裝置上的檔案。</translation>
    </message>
    <message>
        <source>앱 번들 안의 embedded.mobileprovision 에 들어 있습니다.</source>
        <translation>位於 App 套件組合中的 embedded.mobileprovision。</translation>
    </message>
    <message>
        <source>팀 · App ID · 인증서 · entitlements 와, Development · Ad Hoc 이면 기기 목록을 담습니다.</source>
        <translation>包含團隊、App ID、憑證和權利，若為 Development 或 Ad Hoc，還包含裝置清單。</translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트나 Xcode 자동 서명이 만듭니다.</source>
        <translation>由 Apple Developer 網站或 Xcode 自動簽署產生。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일마다 붙는 고유 번호입니다.</source>
        <translation>每個佈建描述檔都有的唯一編號。</translation>
    </message>
    <message>
        <source>같은 이름의 프로파일을 다시 만들면 UUID 가 바뀝니다.</source>
        <translation>以相同名稱重新產生描述檔時，UUID 會改變。</translation>
    </message>
    <message>
        <source>Mac 에 설치된 프로파일 파일을 이 UUID 로 찾을 수 있습니다.</source>
        <translation>可以用這個 UUID 找到安裝在 Mac 上的描述檔檔案。</translation>
    </message>
    <message>
        <source>이 프로파일로 할 수 있는 배포 방식입니다.</source>
        <translation>此描述檔可使用的發佈方式。</translation>
    </message>
    <message>
        <source>Development: 등록된 기기에서 개발 · 디버깅용.</source>
        <translation>Development：在已註冊的裝置上開發和偵錯用。</translation>
    </message>
    <message>
        <source>Ad Hoc: 등록된 기기(UDID)에 직접 배포 · OTA 설치용.</source>
        <translation>Ad Hoc：直接發佈到已註冊的裝置（UDID）及 OTA 安裝用。</translation>
    </message>
    <message>
        <source>Enterprise (In-House): 기업 계정에서 사내 기기 전체에 배포용.</source>
        <translation>Enterprise (In-House)：以企業帳號發佈到公司內部所有裝置用。</translation>
    </message>
    <message>
        <source>App Store: App Store Connect · TestFlight 업로드용 (기기에 직접 설치 불가).</source>
        <translation>App Store：用於上傳到 App Store Connect 和 TestFlight（無法直接安裝到裝置上）。</translation>
    </message>
    <message>
        <source>Export 방식과 프로파일 종류가 맞지 않으면 내보내기 · 설치 · 업로드가 실패합니다.</source>
        <translation>Export 方式與描述檔類型不符時，匯出、安裝和上傳會失敗。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 더 이상 유효하지 않게 되는 날짜입니다.</source>
        <translation>佈建描述檔不再有效的日期。</translation>
    </message>
    <message>
        <source>만료되면 이 프로파일로 서명한 Development · Ad Hoc · Enterprise 앱이 기기에서 실행되지 않습니다.</source>
        <translation>到期後，以此描述檔簽署的 Development、Ad Hoc 或 Enterprise App 將無法在裝置上執行。</translation>
    </message>
    <message>
        <source>만료 전에 프로파일을 다시 만들어 새로 서명해야 합니다.</source>
        <translation>必須在到期前重新產生描述檔並重新簽署。</translation>
    </message>
    <message>
        <source>App Store 로 배포된 앱은 프로파일 만료와 상관없이 계속 실행됩니다.</source>
        <translation>透過 App Store 發佈的 App 不受描述檔到期影響，會繼續執行。</translation>
    </message>
    <message>
        <source>이 프로파일로 설치할 수 있게 등록된 기기 수입니다.</source>
        <translation>已註冊、可透過此描述檔安裝的裝置數量。</translation>
    </message>
    <message>
        <source>Development · Ad Hoc 프로파일은 여기에 등록된 기기(UDID)에만 설치됩니다.</source>
        <translation>Development 和 Ad Hoc 描述檔只能安裝到這裡註冊的裝置（UDID）上。</translation>
    </message>
    <message>
        <source>새 기기를 추가하면 프로파일을 다시 만들고 앱을 다시 서명해야 합니다.</source>
        <translation>加入新裝置後，必須重新產生描述檔並重新簽署 App。</translation>
    </message>
    <message>
        <source>Enterprise · App Store 프로파일에는 기기 목록이 없습니다.</source>
        <translation>Enterprise 和 App Store 描述檔沒有裝置清單。</translation>
    </message>
    <message>
        <source>프로파일이 허가한 앱 식별자입니다 (팀 ID.번들 ID).</source>
        <translation>描述檔允許的 App 識別碼（團隊 ID.套件 ID）。</translation>
    </message>
    <message>
        <source>앱의 번들 ID 가 이 App ID 에 맞아야 설치됩니다.</source>
        <translation>App 的套件 ID 必須符合此 App ID 才能安裝。</translation>
    </message>
    <message>
        <source>와일드카드(*) App ID 는 여러 앱에 쓸 수 있지만 푸시 같은 기능은 쓸 수 없습니다.</source>
        <translation>萬用字元（*）App ID 可用於多個 App，但無法使用推播等功能。</translation>
    </message>
    <message>
        <source>디버거(Xcode)가 앱 프로세스에 붙을 수 있게 허용하는 entitlement 입니다.</source>
        <translation>允許偵錯器（Xcode）附加到 App 程序的權利。</translation>
    </message>
    <message>
        <source>Development 프로파일로 서명하면 자동으로 true 가 됩니다.</source>
        <translation>以 Development 描述檔簽署時會自動設為 true。</translation>
    </message>
    <message>
        <source>배포용 빌드에 true 가 들어가면 App Store 업로드가 거절될 수 있습니다.</source>
        <translation>發佈用建置中若含有 true，上傳到 App Store 時可能會遭拒。</translation>
    </message>
    <message>
        <source>푸시 알림(APNs)이 어느 서버 환경을 쓰는지 나타냅니다.</source>
        <translation>表示推播通知（APNs）使用哪個伺服器環境。</translation>
    </message>
    <message>
        <source>development 는 APNs sandbox 서버, production 은 운영 서버를 씁니다.</source>
        <translation>development 使用 APNs sandbox 伺服器，production 使用正式伺服器。</translation>
    </message>
    <message>
        <source>배포 프로파일로 서명하면 production 이 됩니다.</source>
        <translation>以發佈描述檔簽署時會成為 production。</translation>
    </message>
    <message>
        <source>배포용 빌드가 development 이면 실제 사용자 기기에 푸시 알림이 가지 않습니다.</source>
        <translation>發佈用建置若為 development，推播通知將不會傳送到實際使用者的裝置。</translation>
    </message>
    <message>
        <source>앱이 쓰도록 허가받은 시스템 기능 목록입니다 (푸시 · App Group · Associated Domains 등).</source>
        <translation>App 獲准使用的系統功能清單（推播、App Group、Associated Domains 等）。</translation>
    </message>
    <message>
        <source>코드 서명에 들어 있으며, 프로비저닝 프로파일이 허가한 항목만 쓸 수 있습니다.</source>
        <translation>包含在程式碼簽署中，只能使用佈建描述檔允許的項目。</translation>
    </message>
    <message>
        <source>Xcode 의 Signing &amp; Capabilities 에서 켠 기능이 들어갑니다.</source>
        <translation>包含在 Xcode 的 Signing &amp; Capabilities 中開啟的功能。</translation>
    </message>
    <message>
        <source>Entitlements 카드에서 항목마다 설명을 볼 수 있습니다.</source>
        <translation>可以在 Entitlements 卡片中查看每個項目的說明。</translation>
    </message>
    <message>
        <source>앱이 수집하는 데이터 · 추적 여부 · 필수 사유 API 사용 이유를 선언한 파일입니다.</source>
        <translation>宣告 App 收集的資料、是否追蹤以及使用必要理由 API 之原因的檔案。</translation>
    </message>
    <message>
        <source>앱 번들 최상위의 PrivacyInfo.xcprivacy 파일입니다.</source>
        <translation>App 套件組合最上層的 PrivacyInfo.xcprivacy 檔案。</translation>
    </message>
    <message>
        <source>App Store Connect 는 앱과 SDK 의 매니페스트를 모아 개인정보 보고서를 만듭니다.</source>
        <translation>App Store Connect 會彙整 App 和 SDK 的資訊清單，產生隱私權報告。</translation>
    </message>
    <message>
        <source>앱 번들 최상위에 PrivacyInfo.xcprivacy 가 없습니다.</source>
        <translation>App 套件組合最上層沒有 PrivacyInfo.xcprivacy。</translation>
    </message>
    <message>
        <source>UserDefaults · 파일 타임스탬프 같은 필수 사유 API 를 쓰면 사용 이유를 선언해야 합니다.</source>
        <translation>使用 UserDefaults、檔案時間戳記等必要理由 API 時，必須宣告使用原因。</translation>
    </message>
    <message>
        <source>프레임워크 안에만 매니페스트가 있는 경우도 이 경고가 뜰 수 있습니다.</source>
        <translation>只有框架中有資訊清單時，也可能出現此警告。</translation>
    </message>
    <message>
        <source>필수 사유 API 를 쓰는데 선언이 없으면 App Store 제출 시 거절 메일을 받을 수 있습니다.</source>
        <translation>使用必要理由 API 卻沒有宣告，提交到 App Store 時可能會收到拒絕郵件。</translation>
    </message>
    <message>
        <source>런처(홈 화면)에 보이는 앱 이름입니다.</source>
        <translation>顯示在啟動器（主畫面）上的應用程式名稱。</translation>
    </message>
    <message>
        <source>매니페스트 application 의 android:label 에서 읽습니다.</source>
        <translation>從資訊清單 application 的 android:label 讀取。</translation>
    </message>
    <message>
        <source>strings.xml 로 언어마다 다르게 보일 수 있습니다.</source>
        <translation>可透過 strings.xml 讓各語言顯示不同名稱。</translation>
    </message>
    <message>
        <source>Play 스토어의 앱 이름은 Play Console 에서 따로 정합니다.</source>
        <translation>Play 商店上的應用程式名稱另外在 Play 管理中心設定。</translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>套件名稱</translation>
    </message>
    <message>
        <source>build.gradle 의 applicationId 에서 정해집니다.</source>
        <translation>由 build.gradle 的 applicationId 決定。</translation>
    </message>
    <message>
        <source>Google Play 에 한 번 올린 뒤에는 바꿀 수 없습니다.</source>
        <translation>上傳到 Google Play 一次後就無法變更。</translation>
    </message>
    <message>
        <source>같은 패키지 이름의 앱은 같은 서명 키로만 업데이트됩니다.</source>
        <translation>相同套件名稱的應用程式只能以相同的簽署金鑰更新。</translation>
    </message>
    <message>
        <source>사용자에게 보이는 버전 문자열입니다 (예: 1.2.0).</source>
        <translation>使用者看到的版本字串（例如：1.2.0）。</translation>
    </message>
    <message>
        <source>build.gradle 의 versionName 에서 정해집니다.</source>
        <translation>由 build.gradle 的 versionName 決定。</translation>
    </message>
    <message>
        <source>설치 · 업데이트 판단에는 쓰이지 않고 화면 표시용입니다.</source>
        <translation>不用於判斷安裝或更新，僅供畫面顯示。</translation>
    </message>
    <message>
        <source>업데이트 순서를 판단하는 정수 버전입니다.</source>
        <translation>判斷更新順序的整數版本。</translation>
    </message>
    <message>
        <source>Google Play 에 올릴 때마다 이전 빌드보다 커야 합니다.</source>
        <translation>每次上傳到 Google Play 時，都必須大於前一個建置。</translation>
    </message>
    <message>
        <source>기기에 설치된 것보다 작은 versionCode 는 설치(다운그레이드)되지 않습니다.</source>
        <translation>小於裝置上已安裝版本的 versionCode 無法安裝（降級）。</translation>
    </message>
    <message>
        <source>최댓값은 2100000000 입니다.</source>
        <translation>最大值為 2100000000。</translation>
    </message>
    <message>
        <source>이 앱을 설치할 수 있는 가장 낮은 Android API 레벨입니다.</source>
        <translation>可以安裝此應用程式的最低 Android API 級別。</translation>
    </message>
    <message>
        <source>build.gradle 의 minSdk 에서 정해집니다.</source>
        <translation>由 build.gradle 的 minSdk 決定。</translation>
    </message>
    <message>
        <source>이보다 낮은 Android 기기는 Google Play 에서 설치 대상에서 빠집니다.</source>
        <translation>低於此級別的 Android 裝置會在 Google Play 上被排除在安裝對象之外。</translation>
    </message>
    <message>
        <source>라이브러리가 요구하는 minSdk 보다 낮으면 빌드가 실패합니다.</source>
        <translation>低於程式庫要求的 minSdk 時，建置會失敗。</translation>
    </message>
    <message>
        <source>앱이 어느 Android 버전의 동작 방식에 맞춰 만들어졌는지 나타냅니다.</source>
        <translation>表示應用程式是依照哪個 Android 版本的運作方式建置的。</translation>
    </message>
    <message>
        <source>높을수록 새 Android 버전의 보안 · 개인정보 제한이 앱에 적용됩니다.</source>
        <translation>數值越高，新 Android 版本的安全性和隱私權限制就越會套用到應用程式。</translation>
    </message>
    <message>
        <source>Google Play 는 신규 앱 · 업데이트에 최근 API 레벨 이상의 targetSdk 를 요구합니다.</source>
        <translation>Google Play 要求新應用程式和更新的 targetSdk 不得低於近期的 API 級別。</translation>
    </message>
    <message>
        <source>앱을 컴파일할 때 쓴 Android SDK 버전입니다.</source>
        <translation>編譯應用程式時使用的 Android SDK 版本。</translation>
    </message>
    <message>
        <source>빌드에만 쓰이며 어느 기기에 설치되는지와는 관계없습니다.</source>
        <translation>只用於建置，與會安裝到哪些裝置無關。</translation>
    </message>
    <message>
        <source>새 라이브러리는 더 높은 compileSdk 를 요구하기도 합니다.</source>
        <translation>新的程式庫有時會要求更高的 compileSdk。</translation>
    </message>
    <message>
        <source>네이티브 라이브러리(.so)가 들어 있는 CPU 종류입니다.</source>
        <translation>包含原生程式庫（.so）的 CPU 類型。</translation>
    </message>
    <message>
        <source>arm64-v8a: 대부분의 최신 Android 폰 (64비트 ARM).</source>
        <translation>arm64-v8a：大多數新款 Android 手機（64 位元 ARM）。</translation>
    </message>
    <message>
        <source>armeabi-v7a: 오래된 32비트 ARM 기기.</source>
        <translation>armeabi-v7a：較舊的 32 位元 ARM 裝置。</translation>
    </message>
    <message>
        <source>x86 · x86_64: 에뮬레이터 · 일부 크롬북.</source>
        <translation>x86 和 x86_64：模擬器和部分 Chromebook。</translation>
    </message>
    <message>
        <source>없으면 Java · Kotlin 코드만 있는 앱이라 모든 기기에서 실행됩니다.</source>
        <translation>若沒有，表示應用程式只有 Java 或 Kotlin 程式碼，可以在所有裝置上執行。</translation>
    </message>
    <message>
        <source>Google Play 는 네이티브 코드가 있는 앱에 64비트(arm64-v8a) 라이브러리를 요구합니다.</source>
        <translation>Google Play 要求含有原生程式碼的應用程式提供 64 位元（arm64-v8a）程式庫。</translation>
    </message>
    <message>
        <source>Java · Kotlin 코드를 Android 실행 형식으로 바꾼 파일 수입니다.</source>
        <translation>將 Java 和 Kotlin 程式碼轉換為 Android 執行格式的檔案數量。</translation>
    </message>
    <message>
        <source>메서드가 65,536개를 넘으면 classes2.dex … 로 나뉩니다 (멀티덱스).</source>
        <translation>方法數超過 65,536 個時，會分成 classes2.dex …（multidex）。</translation>
    </message>
    <message>
        <source>R8 축소를 켜면 쓰지 않는 코드가 빠져 줄어듭니다.</source>
        <translation>開啟 R8 縮減後，未使用的程式碼會被移除而變少。</translation>
    </message>
    <message>
        <source>리소스에 번역이 들어 있는 언어 수입니다.</source>
        <translation>資源中含有翻譯的語言數量。</translation>
    </message>
    <message>
        <source>AndroidX · Google Play 서비스 같은 라이브러리의 번역까지 합쳐져 실제보다 많게 나올 수 있습니다.</source>
        <translation>由於連同 AndroidX、Google Play 服務等程式庫的翻譯也算在內，數字可能比實際多。</translation>
    </message>
    <message>
        <source>build.gradle 의 localeFilters (resourceConfigurations) 로 필요한 언어만 남길 수 있습니다.</source>
        <translation>可以用 build.gradle 的 localeFilters（resourceConfigurations）只保留需要的語言。</translation>
    </message>
    <message>
        <source>홈 화면 아이콘을 눌렀을 때 처음 열리는 화면입니다.</source>
        <translation>輕觸主畫面圖示時最先打開的畫面。</translation>
    </message>
    <message>
        <source>intent-filter 에 MAIN 액션과 LAUNCHER 카테고리가 있는 액티비티입니다.</source>
        <translation>intent-filter 中有 MAIN 動作和 LAUNCHER 類別的活動。</translation>
    </message>
    <message>
        <source>없으면 홈 화면에 아이콘이 생기지 않습니다.</source>
        <translation>若沒有，主畫面上不會出現圖示。</translation>
    </message>
    <message>
        <source>APK 서명이 올바르고 서명 이후 파일이 바뀌지 않았는지 확인한 결과입니다.</source>
        <translation>確認 APK 簽署正確、簽署後檔案沒有變更的結果。</translation>
    </message>
    <message>
        <source>서명 스킴마다 서명과 파일 무결성을 확인합니다.</source>
        <translation>依各簽署 scheme 確認簽署與檔案完整性。</translation>
    </message>
    <message>
        <source>서명한 뒤에 zipalign 을 하거나 파일을 고치면 검증이 실패합니다.</source>
        <translation>簽署後若執行 zipalign 或修改檔案，驗證會失敗。</translation>
    </message>
    <message>
        <source>서명 검증에 실패한 APK 는 기기에 설치되지 않고 Google Play 에 올릴 수도 없습니다.</source>
        <translation>簽署驗證失敗的 APK 無法安裝到裝置上，也無法上傳到 Google Play。</translation>
    </message>
    <message>
        <source>APK 에 들어 있는 서명 방식입니다.</source>
        <translation>APK 中包含的簽署方式。</translation>
    </message>
    <message>
        <source>v1 (JAR 서명): Android 7.0 미만 기기에서 필요합니다.</source>
        <translation>v1（JAR 簽署）：Android 7.0 以下的裝置需要。</translation>
    </message>
    <message>
        <source>v2: Android 7.0+ · 파일 전체를 서명해 더 빠르고 안전합니다.</source>
        <translation>v2：Android 7.0+，簽署整個檔案，更快也更安全。</translation>
    </message>
    <message>
        <source>v3: Android 9+ · 서명 키 교체(키 순환) 정보를 담습니다. v3.1 은 Android 13+ 에서 교체된 키를 쓰게 합니다.</source>
        <translation>v3：Android 9+，包含簽署金鑰替換（金鑰輪替）資訊。v3.1 讓 Android 13+ 使用替換後的金鑰。</translation>
    </message>
    <message>
        <source>v4: Android 11+ · 증분 설치(adb install --incremental)용 .idsig 파일로 따로 만듭니다.</source>
        <translation>v4：Android 11+，另外產生用於增量安裝（adb install --incremental）的 .idsig 檔案。</translation>
    </message>
    <message>
        <source>minSdk 가 24 미만인데 v1 서명이 없으면 오래된 기기에 설치되지 않습니다.</source>
        <translation>若 minSdk 低於 24 卻沒有 v1 簽署，就無法安裝到舊裝置上。</translation>
    </message>
    <message>
        <source>AAB (또는 APK v1) 에 들어 있는 JAR 방식 서명 상태입니다.</source>
        <translation>AAB（或 APK v1）中包含的 JAR 方式簽署狀態。</translation>
    </message>
    <message>
        <source>AAB 는 JAR 방식으로만 서명되며, Google Play 가 받은 뒤 기기용 APK 를 다시 서명합니다.</source>
        <translation>AAB 只以 JAR 方式簽署，Google Play 收到後會重新簽署裝置用的 APK。</translation>
    </message>
    <message>
        <source>META-INF 의 *.SF · *.RSA (또는 *.EC) · MANIFEST.MF 로 이루어집니다.</source>
        <translation>由 META-INF 的 *.SF、*.RSA（或 *.EC）和 MANIFEST.MF 組成。</translation>
    </message>
    <message>
        <source>서명되지 않았거나 서명이 손상된 AAB 는 Play Console 에 업로드할 수 없습니다.</source>
        <translation>未簽署或簽署損毀的 AAB 無法上傳到 Play 管理中心。</translation>
    </message>
    <message>
        <source>JDK 의 jarsigner 로 JAR 서명을 다시 확인한 결과입니다.</source>
        <translation>以 JDK 的 jarsigner 再次確認 JAR 簽署的結果。</translation>
    </message>
    <message>
        <source>서명 이후 파일이 바뀌지 않았는지 한 번 더 확인합니다.</source>
        <translation>再確認一次簽署後檔案沒有變更。</translation>
    </message>
    <message>
        <source>서명 인증서의 소유자 정보입니다 (CN=이름, O=조직 …).</source>
        <translation>簽署憑證的擁有者資訊（CN=名稱，O=機構 …）。</translation>
    </message>
    <message>
        <source>키스토어를 만들 때 입력한 이름 · 조직 · 국가가 들어 있습니다.</source>
        <translation>包含建立金鑰庫時輸入的名稱、機構和國家/地區。</translation>
    </message>
    <message>
        <source>CN=Android Debug 이면 Android Studio 가 만든 디버그 키입니다.</source>
        <translation>若為 CN=Android Debug，表示是 Android Studio 產生的偵錯金鑰。</translation>
    </message>
    <message>
        <source>서명에 쓴 키가 디버그 키인지, 알고리즘과 길이는 무엇인지 나타냅니다.</source>
        <translation>表示簽署使用的金鑰是否為偵錯金鑰，以及演算法和長度。</translation>
    </message>
    <message>
        <source>디버그 키는 Android Studio 가 PC 마다 자동으로 만든 키입니다.</source>
        <translation>偵錯金鑰是 Android Studio 在每台電腦上自動產生的金鑰。</translation>
    </message>
    <message>
        <source>RSA 2048비트 이상이 일반적입니다.</source>
        <translation>一般為 RSA 2048 位元以上。</translation>
    </message>
    <message>
        <source>디버그 키로 서명한 앱은 Google Play 에 올릴 수 없습니다. 릴리스 키스토어로 다시 서명하세요.</source>
        <translation>以偵錯金鑰簽署的應用程式無法上傳到 Google Play。請以正式版金鑰庫重新簽署。</translation>
    </message>
    <message>
        <source>서명 인증서의 유효 기간 끝 날짜입니다.</source>
        <translation>簽署憑證有效期限的結束日期。</translation>
    </message>
    <message>
        <source>Android 는 설치할 때 인증서 만료일을 확인하지 않지만, 같은 키로 계속 업데이트해야 합니다.</source>
        <translation>Android 安裝時不會檢查憑證到期日，但必須一直以相同金鑰更新。</translation>
    </message>
    <message>
        <source>Google Play 는 업로드 키 · 앱 서명 키가 2033년 10월 22일 이후까지 유효해야 한다고 요구합니다.</source>
        <translation>Google Play 要求上傳金鑰和應用程式簽署金鑰的有效期限必須超過 2033 年 10 月 22 日。</translation>
    </message>
    <message>
        <source>키스토어를 만들 때 유효 기간을 25년 이상으로 두는 것이 일반적입니다.</source>
        <translation>建立金鑰庫時，一般會將有效期限設為 25 年以上。</translation>
    </message>
    <message>
        <source>디버거 연결과 run-as 로 앱 내부 데이터 접근을 허용하는 설정입니다.</source>
        <translation>允許偵錯器連線，以及透過 run-as 存取應用程式內部資料的設定。</translation>
    </message>
    <message>
        <source>debug 빌드 타입은 자동으로 켜집니다.</source>
        <translation>debug 建置類型會自動開啟。</translation>
    </message>
    <message>
        <source>릴리스 빌드에는 없어야 합니다.</source>
        <translation>正式版建置中不應該有此設定。</translation>
    </message>
    <message>
        <source>debuggable 앱은 Google Play 에 올릴 수 없고, 기기에서 앱 데이터가 쉽게 드러납니다.</source>
        <translation>debuggable 應用程式無法上傳到 Google Play，而且裝置上的應用程式資料容易外洩。</translation>
    </message>
    <message>
        <source>testOnly 앱은 Google Play 에 올릴 수 없습니다. Build › Generate Signed Bundle/APK 로 다시 만드세요.</source>
        <translation>testOnly 應用程式無法上傳到 Google Play。請以 Build › Generate Signed Bundle/APK 重新建置。</translation>
    </message>
    <message>
        <source>R8 · ProGuard 로 바꾼 클래스 · 메서드 이름을 원래 이름으로 되돌리는 매핑 파일이 AAB 에 들어 있는지입니다.</source>
        <translation>AAB 中是否包含將 R8 或 ProGuard 變更的類別和方法名稱還原為原始名稱的對應檔。</translation>
    </message>
    <message>
        <source>들어 있으면 Play Console 이 크래시 · ANR 스택을 원래 이름으로 보여 줍니다.</source>
        <translation>若有，Play 管理中心會以原始名稱顯示當機和 ANR 堆疊。</translation>
    </message>
    <message>
        <source>없으면 Play Console › App Bundle 탐색기에서 mapping.txt 를 직접 올릴 수 있습니다.</source>
        <translation>若沒有，可以在 Play 管理中心 › App Bundle 探索工具中自行上傳 mapping.txt。</translation>
    </message>
    <message>
        <source>난독화를 쓰지 않는 앱이면 없어도 됩니다.</source>
        <translation>不使用混淆的應用程式沒有也無妨。</translation>
    </message>
    <message>
        <source>네이티브(.so) 크래시 스택을 함수 이름으로 풀기 위한 심볼 파일이 들어 있는지입니다.</source>
        <translation>是否包含將原生（.so）當機堆疊解讀為函式名稱的符號檔。</translation>
    </message>
    <message>
        <source>build.gradle 의 ndk.debugSymbolLevel (SYMBOL_TABLE · FULL) 을 설정하면 AAB 에 들어갑니다.</source>
        <translation>設定 build.gradle 的 ndk.debugSymbolLevel（SYMBOL_TABLE 或 FULL）後會放入 AAB。</translation>
    </message>
    <message>
        <source>들어 있으면 Play Console 이 네이티브 크래시 스택을 함수 이름으로 보여 줍니다.</source>
        <translation>若有，Play 管理中心會以函式名稱顯示原生當機堆疊。</translation>
    </message>
    <message>
        <source>네이티브 코드가 없는 앱이면 없어도 됩니다.</source>
        <translation>沒有原生程式碼的應用程式沒有也無妨。</translation>
    </message>
    <message>
        <source>IPA 에 들어 있는 이름은 홈 화면 아이콘 아래에 보이는 이름입니다.</source>
        <translation>IPA 中的名稱是顯示在主畫面圖像下方的名稱。</translation>
    </message>
    <message>
        <source>App Store 에 보이는 앱 이름은 App Store Connect 에서 따로 정하며 30자까지입니다.</source>
        <translation>App Store 上顯示的 App 名稱另外在 App Store Connect 中設定，最多 30 個字元。</translation>
    </message>
    <message>
        <source>서명 인증서 · 프로파일에 들어 있는 팀(개발자 계정) 이름입니다.</source>
        <translation>簽署憑證和描述檔中包含的團隊（開發者帳號）名稱。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지에 개발자 이름으로 표시됩니다.</source>
        <translation>會以開發者名稱顯示在 App Store 產品頁面上。</translation>
    </message>
    <message>
        <source>개인 계정은 본인 이름, 조직 계정은 등록한 법인 이름이 보입니다.</source>
        <translation>個人帳號顯示本人姓名，組織帳號顯示註冊的法人名稱。</translation>
    </message>
    <message>
        <source>이 IPA 파일의 크기입니다.</source>
        <translation>此 IPA 檔案的大小。</translation>
    </message>
    <message>
        <source>App Store 는 앱 시닝(App Thinning)으로 기기에 맞는 리소스 · 아키텍처만 내려보내 실제 다운로드는 더 작습니다.</source>
        <translation>App Store 會透過 App 精簡（App Thinning）只傳送符合裝置的資源和架構，因此實際下載大小較小。</translation>
    </message>
    <message>
        <source>제품 페이지의 크기는 기기마다 다르게 표시됩니다.</source>
        <translation>產品頁面上的大小會依裝置顯示不同的值。</translation>
    </message>
    <message>
        <source>App Store Connect › TestFlight 빌드의 &apos;App Store 파일 크기&apos; 에서 기기별 크기를 볼 수 있습니다.</source>
        <translation>可以在 App Store Connect › TestFlight 建置版本的 &apos;App Store 檔案大小&apos; 中查看各裝置的大小。</translation>
    </message>
    <message>
        <source>IPA 를 풀었을 때 앱 번들(.app) 전체 크기입니다.</source>
        <translation>解壓縮 IPA 後的 App 套件組合（.app）總大小。</translation>
    </message>
    <message>
        <source>앱 시닝 때문에 기기에서 실제로 차지하는 공간은 이보다 작을 수 있습니다.</source>
        <translation>由於 App 精簡，在裝置上實際佔用的空間可能比此值小。</translation>
    </message>
    <message>
        <source>앱이 실행 중에 만드는 데이터 · 캐시는 들어가지 않습니다.</source>
        <translation>不包含 App 執行時產生的資料和快取。</translation>
    </message>
    <message>
        <source>앱의 분류입니다.</source>
        <translation>App 的分類。</translation>
    </message>
    <message>
        <source>App Store 의 카테고리는 App Store Connect 의 앱 정보에서 정합니다.</source>
        <translation>App Store 的類別在 App Store Connect 的 App 資訊中設定。</translation>
    </message>
    <message>
        <source>Xcode 의 App Category 설정이 이 값이 됩니다.</source>
        <translation>Xcode 的 App Category 設定會成為此值。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지 &apos;호환성&apos; 에 표시될 기기 · 최소 OS 입니다.</source>
        <translation>會顯示在 App Store 產品頁面 &apos;相容性&apos; 中的裝置和最低 OS。</translation>
    </message>
    <message>
        <source>UIDeviceFamily 와 MinimumOSVersion 으로 정해집니다.</source>
        <translation>由 UIDeviceFamily 和 MinimumOSVersion 決定。</translation>
    </message>
    <message>
        <source>Apple Silicon Mac · Vision Pro 에서 iPad 앱을 쓸 수 있는지는 App Store Connect 에서 정합니다.</source>
        <translation>iPad App 是否可在 Apple Silicon Mac 和 Vision Pro 上使用，由 App Store Connect 設定。</translation>
    </message>
    <message>
        <source>앱 번들에 들어 있는 현지화 언어 목록입니다.</source>
        <translation>App 套件組合中包含的在地化語言清單。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 &apos;언어&apos; 는 앱 번들의 .lproj 폴더를 기준으로 표시됩니다.</source>
        <translation>App Store 產品頁面的 &apos;語言&apos; 是以 App 套件組合的 .lproj 資料夾為準顯示。</translation>
    </message>
    <message>
        <source>Base.lproj 는 언어가 아니라 기본 리소스라 목록에서 뺍니다.</source>
        <translation>Base.lproj 不是語言而是基本資源，因此不列入清單。</translation>
    </message>
    <message>
        <source>서드파티 SDK 의 번역 폴더가 섞여 실제보다 많게 표시될 수 있습니다.</source>
        <translation>第三方 SDK 的翻譯資料夾混在其中，可能顯示得比實際多。</translation>
    </message>
    <message>
        <source>Info.plist 에 적힌 저작권 문구입니다.</source>
        <translation>寫在 Info.plist 中的版權文字。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 저작권은 App Store Connect 의 &apos;저작권&apos; 항목에서 따로 정합니다.</source>
        <translation>App Store 產品頁面的版權另外在 App Store Connect 的 &apos;版權&apos; 項目中設定。</translation>
    </message>
    <message>
        <source>이 앱을 설치하려면 기기에 반드시 있어야 하는 기능입니다 (예: arm64, nfc, arkit).</source>
        <translation>裝置上必須具備才能安裝此 App 的功能（例如：arm64、nfc、arkit）。</translation>
    </message>
    <message>
        <source>해당 기능이 없는 기기는 App Store 에서 앱을 받을 수 없습니다.</source>
        <translation>不具備該功能的裝置無法從 App Store 下載此 App。</translation>
    </message>
    <message>
        <source>대부분의 앱은 arm64 정도만 있으면 충분합니다.</source>
        <translation>大多數 App 只要有 arm64 就足夠了。</translation>
    </message>
    <message>
        <source>이미 출시한 앱의 업데이트에서 항목을 추가하면 기존 사용자 기기가 업데이트 대상에서 빠질 수 있어 App Store Connect 에서 거절될 수 있습니다.</source>
        <translation>在已發佈 App 的更新中加入項目，可能會讓現有使用者的裝置被排除在更新對象之外，因此可能遭 App Store Connect 拒絕。</translation>
    </message>
    <message>
        <source>프라이버시 매니페스트에서 앱이 사용자를 &apos;추적&apos; 한다고 선언했는지입니다.</source>
        <translation>隱私權資訊清單中是否宣告 App 會 &apos;追蹤&apos; 使用者。</translation>
    </message>
    <message>
        <source>예이면 App Tracking Transparency 허용을 받은 뒤에만 추적해야 합니다.</source>
        <translation>若為是，必須在取得 App 追蹤透明度允許後才能追蹤。</translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보 &apos;추적&apos; 답변과 맞아야 합니다.</source>
        <translation>必須與 App Store Connect 的 App 隱私權 &apos;追蹤&apos; 回答相符。</translation>
    </message>
    <message>
        <source>추적에 쓰는 인터넷 도메인 목록입니다.</source>
        <translation>用於追蹤的網際網路網域清單。</translation>
    </message>
    <message>
        <source>사용자가 추적을 허용하지 않으면 iOS 가 이 도메인으로 가는 연결을 막습니다.</source>
        <translation>使用者不允許追蹤時，iOS 會封鎖連往這些網域的連線。</translation>
    </message>
    <message>
        <source>추적에 쓰지 않는 도메인은 넣지 않습니다.</source>
        <translation>不用於追蹤的網域不要加入。</translation>
    </message>
    <message>
        <source>앱과 포함된 SDK 의 프라이버시 매니페스트에 선언된 수집 데이터 유형입니다.</source>
        <translation>App 和所含 SDK 的隱私權資訊清單中宣告的收集資料類型。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 &apos;앱 개인정보 보호&apos; 는 App Store Connect 에서 답한 내용으로 표시됩니다.</source>
        <translation>App Store 產品頁面的 &apos;App 隱私權&apos; 會依在 App Store Connect 中回答的內容顯示。</translation>
    </message>
    <message>
        <source>SDK 가 수집하는 데이터도 App Store Connect 에 함께 신고해야 합니다.</source>
        <translation>SDK 收集的資料也必須一併在 App Store Connect 中申報。</translation>
    </message>
    <message>
        <source>사용 이유를 반드시 선언해야 하는 API(Required Reason API) 사용 선언입니다.</source>
        <translation>必須宣告使用原因的 API（Required Reason API）使用宣告。</translation>
    </message>
    <message>
        <source>UserDefaults · 파일 타임스탬프 · 시스템 부팅 시간 · 디스크 공간 · 활성 키보드 API 가 해당합니다.</source>
        <translation>包括 UserDefaults、檔案時間戳記、系統開機時間、磁碟空間和使用中的鍵盤 API。</translation>
    </message>
    <message>
        <source>Apple 이 정한 사유 코드 중 실제 사용 목적에 맞는 것을 골라야 합니다.</source>
        <translation>必須從 Apple 規定的理由代碼中，選擇符合實際使用目的的代碼。</translation>
    </message>
    <message>
        <source>해당 API 를 쓰는데 사유 선언이 없으면 App Store 제출 시 거절될 수 있습니다.</source>
        <translation>使用該 API 卻沒有宣告理由，提交到 App Store 時可能會遭拒。</translation>
    </message>
    <message>
        <source>App Tracking Transparency 로 &apos;앱이 다른 회사의 앱 및 웹사이트에 걸친 활동을 추적하도록 허용&apos; 을 묻는지입니다.</source>
        <translation>是否透過 App 追蹤透明度詢問 &apos;允許 App 追蹤你在其他公司的 App 和網站上的活動&apos;。</translation>
    </message>
    <message>
        <source>사용자가 허용하지 않으면 광고 식별자(IDFA)가 0 으로 채워집니다.</source>
        <translation>使用者不允許時，廣告識別碼（IDFA）會填入 0。</translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보에서 추적 여부를 맞게 답해야 합니다.</source>
        <translation>必須在 App Store Connect 的 App 隱私權中正確回答是否追蹤。</translation>
    </message>
    <message>
        <source>APK · AAB 에 들어 있는 이름은 런처(홈 화면)에 보이는 앱 이름입니다.</source>
        <translation>APK 或 AAB 中的名稱是顯示在啟動器（主畫面）上的應用程式名稱。</translation>
    </message>
    <message>
        <source>Play 스토어에 보이는 앱 이름은 Play Console 의 기본 스토어 등록정보에서 따로 정하며 30자까지입니다.</source>
        <translation>Play 商店上顯示的應用程式名稱另外在 Play 管理中心的主要商店資訊中設定，最多 30 個字元。</translation>
    </message>
    <message>
        <source>서명 인증서에 들어 있는 소유자(조직 · 이름) 정보입니다.</source>
        <translation>簽署憑證中包含的擁有者（機構、名稱）資訊。</translation>
    </message>
    <message>
        <source>Play 스토어의 개발자 이름은 Play Console 의 개발자 계정 설정에서 정합니다.</source>
        <translation>Play 商店上的開發人員名稱在 Play 管理中心的開發人員帳戶設定中設定。</translation>
    </message>
    <message>
        <source>인증서의 이름은 사용자에게 보이지 않습니다.</source>
        <translation>憑證中的名稱不會向使用者顯示。</translation>
    </message>
    <message>
        <source>이 파일의 크기 또는 기기별 예상 다운로드 크기입니다.</source>
        <translation>此檔案的大小或各裝置的預估下載大小。</translation>
    </message>
    <message>
        <source>APK 는 파일 크기가 거의 그대로 다운로드 크기입니다.</source>
        <translation>APK 的檔案大小幾乎就是下載大小。</translation>
    </message>
    <message>
        <source>AAB 는 Google Play 가 기기에 맞는 분할 APK 만 내려보내 파일 크기보다 작습니다.</source>
        <translation>AAB 由 Google Play 只傳送符合裝置的分割 APK，因此實際下載量比檔案小。</translation>
    </message>
    <message>
        <source>Play Console › App Bundle 탐색기에서 기기별 다운로드 크기를 볼 수 있습니다.</source>
        <translation>可以在 Play 管理中心 › App Bundle 探索工具中查看各裝置的下載大小。</translation>
    </message>
    <message>
        <source>Play 스토어 앱 정보에 &apos;필요한 Android 버전&apos; 으로 표시되는 값입니다.</source>
        <translation>在 Play 商店應用程式資訊中顯示為 &apos;需要 Android 版本&apos; 的值。</translation>
    </message>
    <message>
        <source>minSdk 의 API 레벨을 Android 버전 이름으로 바꾼 값입니다.</source>
        <translation>將 minSdk 的 API 級別換算成 Android 版本名稱的值。</translation>
    </message>
    <message>
        <source>이보다 낮은 기기에서는 Play 스토어에 앱이 보이지 않습니다.</source>
        <translation>在低於此版本的裝置上，Play 商店中不會顯示此應用程式。</translation>
    </message>
    <message>
        <source>매니페스트에 선언된 권한 수입니다.</source>
        <translation>資訊清單中宣告的權限數量。</translation>
    </message>
    <message>
        <source>Play 스토어 앱 정보의 &apos;앱 권한&apos; 에 표시됩니다.</source>
        <translation>會顯示在 Play 商店應用程式資訊的 &apos;應用程式權限&apos; 中。</translation>
    </message>
    <message>
        <source>라이브러리가 선언한 권한도 병합되어 함께 들어갑니다.</source>
        <translation>程式庫宣告的權限也會合併進來。</translation>
    </message>
    <message>
        <source>Google Play 결제 라이브러리 권한이 있는지입니다.</source>
        <translation>是否有 Google Play 帳款服務程式庫的權限。</translation>
    </message>
    <message>
        <source>Google Play Billing 라이브러리를 넣으면 자동으로 추가됩니다.</source>
        <translation>放入 Google Play Billing 程式庫後會自動加入。</translation>
    </message>
    <message>
        <source>Play 스토어에 &apos;인앱 구매 포함&apos; 으로 표시됩니다.</source>
        <translation>會在 Play 商店顯示為 &apos;提供應用程式內購買選項&apos;。</translation>
    </message>
    <message>
        <source>광고 ID(GAID) 를 읽는 권한이 있는지입니다.</source>
        <translation>是否有讀取廣告 ID（GAID）的權限。</translation>
    </message>
    <message>
        <source>targetSdk 33 이상에서 광고 ID 를 읽으려면 이 권한이 필요합니다.</source>
        <translation>在 targetSdk 33 以上讀取廣告 ID 時需要此權限。</translation>
    </message>
    <message>
        <source>광고 · 분석 SDK (AdMob · Firebase Analytics 등) 가 자동으로 추가하기도 합니다.</source>
        <translation>廣告和分析 SDK（AdMob、Firebase Analytics 等）也可能會自動加入。</translation>
    </message>
    <message>
        <source>리소스에 번역이 들어 있는 언어 목록입니다.</source>
        <translation>資源中含有翻譯的語言清單。</translation>
    </message>
    <message>
        <source>Play 스토어의 번역된 스토어 등록정보 언어와는 따로입니다.</source>
        <translation>與 Play 商店的翻譯版商店資訊語言是分開的。</translation>
    </message>
    <message>
        <source>라이브러리의 번역까지 합쳐져 실제보다 많게 보일 수 있습니다.</source>
        <translation>由於連同程式庫的翻譯也算在內，可能顯示得比實際多。</translation>
    </message>
    <message>
        <source>필수 기기 기능 · ABI · 화면 설정으로 정해지는 설치 대상 기기입니다.</source>
        <translation>依必要裝置功能、ABI 和螢幕設定決定的可安裝裝置。</translation>
    </message>
    <message>
        <source>Play Console › 기기 카탈로그에서 설치할 수 있는 기기 목록을 볼 수 있습니다.</source>
        <translation>可以在 Play 管理中心 › 裝置目錄中查看可安裝的裝置清單。</translation>
    </message>
    <message>
        <source>uses-feature 를 required=false 로 두면 더 많은 기기에 설치됩니다.</source>
        <translation>將 uses-feature 設為 required=false，就能安裝到更多裝置上。</translation>
    </message>
    <message>
        <source>포그라운드 서비스 · %1</source>
        <translation>前景服務 · %1</translation>
    </message>
    <message>
        <source>특정 종류(%1)의 포그라운드 서비스를 실행하는 권한입니다.</source>
        <translation>執行特定類型（%1）前景服務的權限。</translation>
    </message>
    <message>
        <source>Android 14 (targetSdk 34) 부터 포그라운드 서비스마다 종류를 선언하고 종류별 권한을 받아야 합니다.</source>
        <translation>從 Android 14（targetSdk 34）開始，每個前景服務都必須宣告類型，並取得該類型的權限。</translation>
    </message>
    <message>
        <source>설치 시 자동으로 허용되지만, 종류에 따라 위치 · 카메라 같은 실행 중 권한도 함께 필요합니다.</source>
        <translation>安裝時會自動允許，但依類型不同，還需要位置、相機等執行階段權限。</translation>
    </message>
    <message>
        <source>Google Play 는 포그라운드 서비스 사용 목적을 Play Console 에서 신고하도록 요구합니다.</source>
        <translation>Google Play 要求在 Play 管理中心申報前景服務的使用目的。</translation>
    </message>
    <message>
        <source>앱 내부 리시버 보호 권한</source>
        <translation>應用程式內部接收器保護權限</translation>
    </message>
    <message>
        <source>AndroidX Core 라이브러리가 자동으로 추가하는 앱 전용 권한입니다.</source>
        <translation>AndroidX Core 程式庫自動加入的應用程式專用權限。</translation>
    </message>
    <message>
        <source>코드로 등록한 브로드캐스트 리시버를 다른 앱이 부르지 못하게 막는 데 씁니다.</source>
        <translation>用於防止其他應用程式呼叫以程式碼註冊的廣播接收器。</translation>
    </message>
    <message>
        <source>사용자에게 보이지 않고 신경 쓸 필요가 없습니다.</source>
        <translation>使用者看不到，不需要在意。</translation>
    </message>
    <message>
        <source>런처 아이콘 배지</source>
        <translation>啟動器圖示徽章</translation>
    </message>
    <message>
        <source>제조사 런처(홈 화면)의 앱 아이콘에 읽지 않은 개수 숫자를 표시하는 권한입니다.</source>
        <translation>在製造商啟動器（主畫面）的應用程式圖示上顯示未讀數量的權限。</translation>
    </message>
    <message>
        <source>ShortcutBadger 같은 배지 라이브러리가 제조사별 권한을 한꺼번에 추가합니다.</source>
        <translation>ShortcutBadger 等徽章程式庫會一次加入各製造商的權限。</translation>
    </message>
    <message>
        <source>설치 시 자동으로 허용되며 사용자에게 묻지 않습니다.</source>
        <translation>安裝時會自動允許，不會詢問使用者。</translation>
    </message>
    <message>
        <source>Android 8.0 부터는 알림 채널의 기본 배지(점)로 대신할 수 있습니다.</source>
        <translation>從 Android 8.0 開始，可以改用通知管道的預設徽章（圓點）。</translation>
    </message>
    <message>
        <source>Google Play 정책상 사용 목적 신고가 필요할 수 있는 권한입니다.</source>
        <translation>依 Google Play 政策，可能需要申報使用目的的權限。</translation>
    </message>
    <message>
        <source>Play Console 의 권한 선언 양식 · 데이터 보안 섹션에 사용 목적을 적어야 할 수 있습니다.</source>
        <translation>可能需要在 Play 管理中心的權限聲明表單及資料安全性部分填寫使用目的。</translation>
    </message>
    <message>
        <source>핵심 기능에 꼭 필요한 경우가 아니면 빼는 것이 좋습니다.</source>
        <translation>除非是核心功能必需，否則最好移除。</translation>
    </message>
    <message>
        <source>신고 없이 올리거나 목적이 정책에 맞지 않으면 업데이트가 거절될 수 있습니다.</source>
        <translation>未申報就上傳，或目的不符合政策時，更新可能會遭拒。</translation>
    </message>
    <message>
        <source>개인정보 · 기기 기능에 접근하는 위험 권한입니다.</source>
        <translation>存取個人資訊和裝置功能的危險權限。</translation>
    </message>
    <message>
        <source>Android 6.0 이상에서는 앱이 실행 중에 사용자에게 허용을 받아야 합니다.</source>
        <translation>在 Android 6.0 以上，應用程式必須在執行時取得使用者允許。</translation>
    </message>
    <message>
        <source>사용자가 거부해도 앱이 동작하도록 만들어야 합니다.</source>
        <translation>必須讓應用程式在使用者拒絕時也能運作。</translation>
    </message>
    <message>
        <source>개인정보 위험이 낮은 일반 권한입니다.</source>
        <translation>個人資訊風險較低的一般權限。</translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되고 사용자에게 묻지 않습니다.</source>
        <translation>安裝時會自動允許，不會詢問使用者。</translation>
    </message>
    <message>
        <source>라이브러리가 선언한 권한이 병합되어 들어왔을 수도 있습니다.</source>
        <translation>也可能是合併進來的程式庫所宣告的權限。</translation>
    </message>
    <message>
        <source>앱이나 포함된 라이브러리가 직접 정의한 권한입니다.</source>
        <translation>應用程式或所含程式庫自行定義的權限。</translation>
    </message>
    <message>
        <source>보통 앱 사이 통신 · SDK 내부 기능을 보호하는 데 씁니다.</source>
        <translation>通常用於保護應用程式之間的通訊和 SDK 內部功能。</translation>
    </message>
    <message>
        <source>보호 수준은 이 권한을 정의한 쪽(&lt;permission&gt; 선언)이 정합니다.</source>
        <translation>保護等級由定義此權限的一方（&lt;permission&gt; 宣告）決定。</translation>
    </message>
    <message>
        <source>권한 이름의 앞부분(패키지)을 보면 어느 라이브러리가 추가했는지 짐작할 수 있습니다.</source>
        <translation>從權限名稱的前半部（套件）可以推測是哪個程式庫加入的。</translation>
    </message>
    <message>
        <source>앱이 사용하는 기기 하드웨어 · 소프트웨어 기능입니다.</source>
        <translation>應用程式使用的裝置硬體和軟體功能。</translation>
    </message>
    <message>
        <source>필수 기능이라 이 기능이 없는 기기는 Google Play 에서 설치 대상에서 빠집니다.</source>
        <translation>這是必要功能，不具備此功能的裝置會在 Google Play 上被排除在安裝對象之外。</translation>
    </message>
    <message>
        <source>선택 기능이라 없는 기기에도 설치됩니다. 앱이 기능 유무를 확인하고 동작해야 합니다.</source>
        <translation>這是選用功能，不具備的裝置也能安裝。應用程式必須確認功能是否存在再運作。</translation>
    </message>
    <message>
        <source>「(자동)」 은 매니페스트에 직접 선언하지 않았지만 권한 · 설정 때문에 자동으로 필수가 되었다는 뜻입니다 · 이유: %1</source>
        <translation>「(自動)」表示並未直接在資訊清單中宣告，但因為權限或設定而自動成為必要功能 · 原因：%1</translation>
    </message>
    <message>
        <source>필수로 두지 않으려면 &lt;uses-feature android:name=&quot;%1&quot; android:required=&quot;false&quot; /&gt; 를 선언하세요.</source>
        <translation>若不想設為必要，請宣告 &lt;uses-feature android:name=&quot;%1&quot; android:required=&quot;false&quot; /&gt;。</translation>
    </message>
    <message>
        <source>화면 하나를 나타내는 컴포넌트입니다.</source>
        <translation>代表一個畫面的元件。</translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 이 화면을 직접 열 수 있습니다.</source>
        <translation>若已公開，其他應用程式可以直接打開此畫面。</translation>
    </message>
    <message>
        <source>딥링크 · 로그인 콜백 화면이 대표적입니다.</source>
        <translation>深層連結和登入回呼畫面是典型例子。</translation>
    </message>
    <message>
        <source>다른 액티비티를 가리키는 별칭입니다.</source>
        <translation>指向其他活動的別名。</translation>
    </message>
    <message>
        <source>런처 아이콘 바꾸기 · 예전 이름 호환에 씁니다.</source>
        <translation>用於更換啟動器圖示和相容舊名稱。</translation>
    </message>
    <message>
        <source>공개 여부는 별칭마다 따로 정해집니다.</source>
        <translation>是否公開由每個別名各自決定。</translation>
    </message>
    <message>
        <source>화면 없이 백그라운드에서 동작하는 컴포넌트입니다.</source>
        <translation>沒有畫面、在背景運作的元件。</translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 바인드 · 시작할 수 있습니다.</source>
        <translation>若已公開，其他應用程式可以繫結或啟動它。</translation>
    </message>
    <message>
        <source>시스템 바인드 권한(BIND_…)이 걸린 서비스는 시스템만 부를 수 있습니다.</source>
        <translation>設有系統繫結權限（BIND_…）的服務只有系統可以呼叫。</translation>
    </message>
    <message>
        <source>시스템 · 다른 앱이 보내는 브로드캐스트를 받는 컴포넌트입니다.</source>
        <translation>接收系統或其他應用程式傳送之廣播的元件。</translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 임의의 브로드캐스트를 보낼 수 있습니다.</source>
        <translation>若已公開，其他應用程式可以傳送任意廣播。</translation>
    </message>
    <message>
        <source>권한이 걸려 있으면 그 권한을 가진 쪽만 보낼 수 있습니다.</source>
        <translation>若設有權限，只有具備該權限的一方才能傳送。</translation>
    </message>
    <message>
        <source>다른 앱과 데이터 · 파일을 주고받는 컴포넌트입니다.</source>
        <translation>與其他應用程式交換資料和檔案的元件。</translation>
    </message>
    <message>
        <source>FileProvider 처럼 grantUriPermissions 로 필요한 파일만 잠깐 공유하는 것이 안전합니다.</source>
        <translation>像 FileProvider 一樣以 grantUriPermissions 只暫時分享需要的檔案比較安全。</translation>
    </message>
    <message>
        <source>공개된 프로바이더는 읽기 · 쓰기 권한을 반드시 확인하세요.</source>
        <translation>已公開的供應器務必檢查讀取和寫入權限。</translation>
    </message>
    <message>
        <source>arm64-v8a: 대부분의 최신 Android 폰 (64비트 ARM) 용입니다.</source>
        <translation>arm64-v8a：適用於大多數新款 Android 手機（64 位元 ARM）。</translation>
    </message>
    <message>
        <source>armeabi-v7a: 오래된 32비트 ARM 기기용입니다.</source>
        <translation>armeabi-v7a：適用於較舊的 32 位元 ARM 裝置。</translation>
    </message>
    <message>
        <source>x86: 32비트 에뮬레이터 · 일부 오래된 인텔 기기용입니다.</source>
        <translation>x86：適用於 32 位元模擬器和部分較舊的 Intel 裝置。</translation>
    </message>
    <message>
        <source>x86_64: 64비트 에뮬레이터 · 일부 크롬북용입니다.</source>
        <translation>x86_64：適用於 64 位元模擬器和部分 Chromebook。</translation>
    </message>
    <message>
        <source>ABI 는 네이티브 코드가 동작하는 CPU 종류입니다.</source>
        <translation>ABI 是原生程式碼運作的 CPU 類型。</translation>
    </message>
    <message>
        <source>C · C++ 로 만든 네이티브 라이브러리(.so) 입니다.</source>
        <translation>以 C 或 C++ 建置的原生程式庫（.so）。</translation>
    </message>
    <message>
        <source>APK 에는 모든 ABI 가 들어가지만, AAB 로 올리면 Play 가 기기에 맞는 ABI 만 내려보냅니다.</source>
        <translation>APK 中包含所有 ABI，但以 AAB 上傳時，Play 只會傳送符合裝置的 ABI。</translation>
    </message>
    <message>
        <source>에뮬레이터용 x86 · x86_64 는 실제 폰 사용자에게는 필요 없습니다.</source>
        <translation>模擬器用的 x86 和 x86_64 對實際手機使用者來說並不需要。</translation>
    </message>
    <message>
        <source>Play 앱 서명을 쓰면 사용자가 받는 앱은 Google 의 앱 서명 키로 서명되므로, Play Console › 앱 무결성의 &apos;앱 서명 키 인증서&apos; 지문도 함께 등록해야 합니다.</source>
        <translation>使用 Play 應用程式簽署時，使用者下載的應用程式是以 Google 的應用程式簽署金鑰簽署，因此也必須一併登錄 Play 管理中心 › 應用程式完整性中「應用程式簽署金鑰憑證」的指紋。</translation>
    </message>
    <message>
        <source>SHA-256 지문</source>
        <translation>SHA-256 指紋</translation>
    </message>
    <message>
        <source>서명 인증서를 SHA-256 으로 해시한 값입니다.</source>
        <translation>以 SHA-256 雜湊簽署憑證的值。</translation>
    </message>
    <message>
        <source>App Links 의 assetlinks.json · Firebase · Google 로그인에 등록합니다.</source>
        <translation>登錄在 App Links 的 assetlinks.json、Firebase 和 Google 登入中。</translation>
    </message>
    <message>
        <source>인증서가 같으면 항상 같은 값입니다.</source>
        <translation>憑證相同時，值一定相同。</translation>
    </message>
    <message>
        <source>SHA-1 지문</source>
        <translation>SHA-1 指紋</translation>
    </message>
    <message>
        <source>서명 인증서를 SHA-1 로 해시한 값입니다.</source>
        <translation>以 SHA-1 雜湊簽署憑證的值。</translation>
    </message>
    <message>
        <source>Firebase · Google API 콘솔의 Android OAuth 클라이언트에 등록합니다.</source>
        <translation>登錄在 Firebase 和 Google API 控制台的 Android OAuth 用戶端中。</translation>
    </message>
    <message>
        <source>MD5 지문</source>
        <translation>MD5 指紋</translation>
    </message>
    <message>
        <source>서명 인증서를 MD5 로 해시한 값입니다.</source>
        <translation>以 MD5 雜湊簽署憑證的值。</translation>
    </message>
    <message>
        <source>예전 API 콘솔 · 일부 오래된 SDK 에서만 씁니다.</source>
        <translation>只有舊的 API 控制台和部分舊版 SDK 會使用。</translation>
    </message>
    <message>
        <source>보안상 약한 해시라 새로 등록할 곳에는 SHA-256 을 쓰세요.</source>
        <translation>這是安全性較弱的雜湊，新登錄時請使用 SHA-256。</translation>
    </message>
    <message>
        <source>키 해시</source>
        <translation>金鑰雜湊</translation>
    </message>
    <message>
        <source>인증서 SHA-1 값을 Base64 로 바꾼 값입니다.</source>
        <translation>將憑證的 SHA-1 值轉換為 Base64 的值。</translation>
    </message>
    <message>
        <source>카카오 · 페이스북 SDK 의 앱 설정에 등록합니다.</source>
        <translation>登錄在 Kakao 和 Facebook SDK 的應用程式設定中。</translation>
    </message>
    <message>
        <source>디버그 키 · 릴리스 키 · Play 앱 서명 키 해시를 모두 등록해야 각 빌드에서 로그인이 됩니다.</source>
        <translation>必須登錄偵錯金鑰、正式版金鑰和 Play 應用程式簽署金鑰的雜湊，各建置才能登入。</translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>16KB 頁面大小</translation>
    </message>
    <message>
        <source>Android 15 부터 메모리 페이지가 4KB 가 아니라 16KB 인 기기가 나오며, 네이티브 라이브러리(.so)가 이에 맞게 정렬되어 있어야 합니다.</source>
        <translation>從 Android 15 開始，會出現記憶體頁面為 16KB 而非 4KB 的裝置，原生程式庫（.so）必須配合對齊。</translation>
    </message>
    <message>
        <source>ELF 정렬: .so 의 LOAD 세그먼트 정렬이 16KB 이상이어야 합니다. 4KB 로 빌드된 .so 는 16KB 기기에서 로드되지 않아 앱이 종료됩니다.</source>
        <translation>ELF 對齊：.so 的 LOAD 區段對齊必須為 16KB 以上。以 4KB 建置的 .so 在 16KB 裝置上無法載入，應用程式會終止。</translation>
    </message>
    <message>
        <source>zip 정렬: 압축하지 않고 저장한 .so 는 APK 안에서 16KB 경계에 놓여야 합니다 (zipalign -P 16).</source>
        <translation>zip 對齊：未壓縮儲存的 .so 在 APK 中必須位於 16KB 邊界（zipalign -P 16）。</translation>
    </message>
    <message>
        <source>NDK r28 이상은 기본으로 16KB 정렬로 빌드하고, AGP 8.5.1 이상은 zip 정렬을 맞춰 줍니다.</source>
        <translation>NDK r28 以上預設以 16KB 對齊建置，AGP 8.5.1 以上會自動調整 zip 對齊。</translation>
    </message>
    <message>
        <source>64비트(arm64-v8a · x86_64) 라이브러리만 검사합니다. 서드파티 SDK 의 .so 는 새 버전으로 올려야 해결됩니다.</source>
        <translation>只檢查 64 位元（arm64-v8a、x86_64）程式庫。第三方 SDK 的 .so 必須升級到新版本才能解決。</translation>
    </message>
    <message>
        <source>Google Play 는 Android 15 (targetSdk 35) 이상을 대상으로 하는 신규 앱 · 업데이트에 16KB 페이지 크기 지원을 요구합니다.</source>
        <translation>Google Play 要求以 Android 15（targetSdk 35）以上為目標的新應用程式和更新支援 16KB 頁面大小。</translation>
    </message>
    <message>
        <source>사용자에게 권한을 물을 때 이 문구가 시스템 팝업에 표시됩니다.</source>
        <translation>向使用者要求權限時，這段用途說明會顯示在系統彈出式視窗中。</translation>
    </message>
    <message>
        <source>해당 기능을 쓰는데 키가 없으면 앱이 그 순간 강제 종료됩니다.</source>
        <translation>使用該功能卻沒有此鍵時，App 會在那一刻強制結束。</translation>
    </message>
    <message>
        <source>문구가 비었거나 사용 목적이 모호하면 App Review 에서 거절될 수 있습니다.</source>
        <translation>用途說明為空白或使用目的不明確時，可能會在 App 審查中遭拒。</translation>
    </message>
    <message>
        <source>앱이 개인정보 · 기기 기능에 접근할 때 사용자에게 보여 줄 사용 목적 문구입니다.</source>
        <translation>App 存取個人資訊或裝置功能時向使用者顯示的用途說明。</translation>
    </message>
    <message>
        <source>CarPlay 화면에 앱을 표시하는 권한입니다.</source>
        <translation>在 CarPlay 畫面上顯示 App 的權限。</translation>
    </message>
    <message>
        <source>오디오 · 내비게이션 · 충전 · 주차 같은 앱 종류별로 Apple 에 신청해 승인받아야 합니다.</source>
        <translation>必須依音訊、導航、充電、停車等 App 類型向 Apple 申請並取得核准。</translation>
    </message>
    <message>
        <source>앱이 쓰도록 허가받은 시스템 기능(capability)입니다.</source>
        <translation>App 獲准使用的系統功能（capability）。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 같은 항목을 허가해야 설치 · 업로드됩니다.</source>
        <translation>佈建描述檔必須允許相同的項目才能安裝和上傳。</translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 계속 실행되도록 선언한 모드입니다.</source>
        <translation>宣告 App 在背景持續執行的模式。</translation>
    </message>
    <message>
        <source>Info.plist 의 UIBackgroundModes 에 선언됩니다.</source>
        <translation>宣告在 Info.plist 的 UIBackgroundModes 中。</translation>
    </message>
    <message>
        <source>App Review 는 선언한 백그라운드 모드를 실제로 쓰는지 확인하며, 쓰지 않는 모드가 있으면 거절될 수 있습니다.</source>
        <translation>App 審查會確認宣告的背景模式是否真的有使用，若有未使用的模式，可能會遭拒。</translation>
    </message>
</context>
<context>
    <name>InspectionExplanationView</name>
    <message>
        <source>이 산출물</source>
        <translation>此產出檔</translation>
    </message>
</context>
<context>
    <name>InspectionGroup</name>
    <message>
        <source>프로파일</source>
        <translation>描述檔</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>App</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>簽署</translation>
    </message>
    <message>
        <source>개인정보 · 추적</source>
        <translation>隱私權 · 追蹤</translation>
    </message>
    <message>
        <source>구성</source>
        <translation>組成</translation>
    </message>
    <message>
        <source>빌드 보안 설정</source>
        <translation>建置安全性設定</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>建置</translation>
    </message>
    <message>
        <source>iOS %1 이상</source>
        <translation>iOS %1 以上</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="vanished">語言 %1 種</translation>
    </message>
    <message>
        <source>%1 이상</source>
        <translation>%1 以上</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1 以上</translation>
    </message>
    <message>
        <source>스킴 %1</source>
        <translation>Scheme %1</translation>
    </message>
    <message>
        <source>디버그</source>
        <translation type="vanished">偵錯</translation>
    </message>
    <message>
        <source>디버그 키</source>
        <translation>偵錯金鑰</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>到期 %1</translation>
    </message>
    <message>
        <source>권한 요청 %1</source>
        <translation>權限要求 %1</translation>
    </message>
    <message>
        <source>추적 예</source>
        <translation>追蹤：是</translation>
    </message>
    <message>
        <source>추적 아니오</source>
        <translation>追蹤：否</translation>
    </message>
    <message>
        <source>수집 데이터 %1종</source>
        <translation type="vanished">收集的資料 %1 種</translation>
    </message>
    <message>
        <source>권한 %1</source>
        <translation>權限 %1</translation>
    </message>
    <message>
        <source>외부 공개 %1</source>
        <translation>匯出 %1</translation>
    </message>
    <message>
        <source>프레임워크 %1</source>
        <translation>框架 %1</translation>
    </message>
    <message>
        <source>앱 확장 %1</source>
        <translation>App 延伸功能 %1</translation>
    </message>
    <message>
        <source>지원</source>
        <translation type="vanished">支援</translation>
    </message>
    <message>
        <source>16KB 지원</source>
        <translation>支援 16KB</translation>
    </message>
    <message>
        <source>16KB %1</source>
        <translation>16KB %1</translation>
    </message>
    <message>
        <source>앱 · 스토어</source>
        <translation>App · 商店</translation>
    </message>
    <message>
        <source>서명 · 프로파일</source>
        <translation>簽署 · 描述檔</translation>
    </message>
    <message>
        <source>권한 · 보안</source>
        <translation>權限 · 安全性</translation>
    </message>
    <message>
        <source>권한 · 개인정보</source>
        <translation>權限 · 隱私權</translation>
    </message>
    <message>
        <source>빌드 · 구성</source>
        <translation>建置 · 組成</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>其他</translation>
    </message>
    <message numerus="yes">
        <source>언어 %n개</source>
        <translation>
            <numerusform>%n 種語言</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>수집 데이터 %n종</source>
        <translation>
            <numerusform>%n 種收集的資料</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InspectionGroupsLayout</name>
    <message>
        <source>밑줄 친 항목 이름을 누르면 자세한 설명이 나옵니다.</source>
        <translation>按一下加底線的項目名稱，即可查看詳細說明。</translation>
    </message>
</context>
<context>
    <name>IsoDate</name>
    <message>
        <source>ISO 8601 날짜가 아닙니다: </source>
        <translation>不是 ISO 8601 日期： </translation>
    </message>
</context>
<context>
    <name>JVMHint</name>
    <message>
        <source>컴파일 target %1</source>
        <translation>編譯 target %1</translation>
    </message>
</context>
<context>
    <name>JobBuildRunner</name>
    <message>
        <source>Archive 진행 중…</source>
        <translation>Archive 進行中…</translation>
    </message>
    <message>
        <source>── IPA 빌드 시작 %1 ──</source>
        <translation>── IPA 建置開始 %1 ──</translation>
    </message>
    <message>
        <source>스킴: %1 · 구성: %2 · %3</source>
        <translation>Scheme：%1 · 配置：%2 · %3</translation>
    </message>
    <message>
        <source>서명: %1</source>
        <translation>簽署：%1</translation>
    </message>
    <message>
        <source>IPA 빌드 시작 · %1</source>
        <translation>IPA 建置開始 · %1</translation>
    </message>
    <message>
        <source>Archive 준비 중…</source>
        <translation>正在準備 Archive…</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>產出檔的檔名不能包含資料夾分隔符號或 &apos;..&apos;：%1</translation>
    </message>
    <message>
        <source>프로젝트 폴더가 비었거나 절대 경로가 아니라 빌드 폴더를 만들 수 없습니다: %1</source>
        <translation>專案資料夾是空的或不是絕對路徑，無法建立建置資料夾：%1</translation>
    </message>
    <message>
        <source>Export 선택: %1 → %2</source>
        <translation>Export 選擇：%1 → %2</translation>
    </message>
    <message>
        <source>이 컴퓨터에서는 iOS 빌드 도구를 쓸 수 없습니다</source>
        <translation>這台電腦無法使用 iOS 建置工具</translation>
    </message>
    <message>
        <source>Gradle 빌드 준비 중…</source>
        <translation>正在準備 Gradle 建置…</translation>
    </message>
    <message>
        <source>── %1 빌드 시작 %2 ──</source>
        <translation>── %1 建置開始 %2 ──</translation>
    </message>
    <message>
        <source>모듈: %1 · 변형: %2 · %3</source>
        <translation>模組：%1 · 變化版本：%2 · %3</translation>
    </message>
    <message>
        <source>서명: 프로젝트 signingConfigs 사용</source>
        <translation>簽署：使用專案的 signingConfigs</translation>
    </message>
    <message>
        <source>%1 빌드 시작 · %2</source>
        <translation>%1 建置開始 · %2</translation>
    </message>
    <message>
        <source>Gradle 준비 중…</source>
        <translation>正在準備 Gradle…</translation>
    </message>
    <message>
        <source>Android 빌드 엔진을 쓸 수 없습니다</source>
        <translation>無法使用 Android 建置引擎</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>── 실패 %1 ──</source>
        <translation>── 失敗 %1 ──</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>⏹ 사용자가 빌드를 취소했습니다.</source>
        <translation>⏹ 使用者已取消建置。</translation>
    </message>
    <message>
        <source>작업 종류와 빌드 결과가 맞지 않습니다</source>
        <translation>工作類型與建置結果不符</translation>
    </message>
    <message>
        <source>✅ %1 생성: %2</source>
        <translation>✅ 已產生 %1：%2</translation>
    </message>
    <message>
        <source>── 완료 %1 ──</source>
        <translation>── 完成 %1 ──</translation>
    </message>
    <message>
        <source>⏹ 프로그램을 종료해 빌드를 취소했습니다.</source>
        <translation>⏹ 程式已結束，建置已取消。</translation>
    </message>
    <message>
        <source>(프로젝트 값)</source>
        <translation>（專案中的值）</translation>
    </message>
    <message>
        <source>⚠️ 파일 관리자를 열지 못해 산출물을 보여 주지 못했습니다: %1</source>
        <extracomment>%1 is the artifact&apos;s path.</extracomment>
        <translation>⚠️ 無法打開檔案管理員，未能顯示產出檔：%1</translation>
    </message>
</context>
<context>
    <name>JobDeviceLists</name>
    <message>
        <source>기기 설치 도구를 쓸 수 없습니다</source>
        <translation>無法使用裝置安裝工具</translation>
    </message>
    <message>
        <source>기기 목록을 %1초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.</source>
        <translation type="vanished">未能在 %1 秒內取得裝置列表。請確認連接後再試一次。</translation>
    </message>
    <message numerus="yes">
        <source>기기 목록을 %n초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.</source>
        <translation>
            <numerusform>無法在 %n 秒內取得裝置列表。請確認連線後再試一次。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobHistoryWriter</name>
    <message>
        <source>⚠️ 이력 로그 저장 실패: %1</source>
        <translation>⚠️ 儲存歷史記錄日誌失敗：%1</translation>
    </message>
    <message>
        <source>… (로그가 %1 넘어 나머지 출력은 이력에 남기지 않았습니다)</source>
        <translation>…（日誌超過 %1，其餘輸出未保留在歷史記錄中）</translation>
    </message>
</context>
<context>
    <name>JobInspectionRunner</name>
    <message>
        <source>검사: %1</source>
        <translation>檢查：%1</translation>
    </message>
    <message>
        <source>산출물 검사가 %1초 안에 끝나지 않아 중단했습니다</source>
        <translation type="vanished">產出檢查未在 %1 秒內完成，已中止</translation>
    </message>
    <message>
        <source>산출물 검사 도구를 쓸 수 없습니다</source>
        <translation>無法使用產出檢查工具</translation>
    </message>
    <message>
        <source>검사할 수 있는 산출물이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>不是可檢查的產出檔（.ipa、.apk 或 .aab）</translation>
    </message>
    <message>
        <source>검사</source>
        <translation type="vanished">檢查</translation>
    </message>
    <message>
        <source>⚠️ 검사 실패: %1</source>
        <translation>⚠️ 檢查失敗：%1</translation>
    </message>
    <message numerus="yes">
        <source>산출물 검사가 %n초 안에 끝나지 않아 중단했습니다</source>
        <translation>
            <numerusform>產出檢查未在 %n 秒內完成，已中止</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobInstallRunner</name>
    <message>
        <source>설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>不是可安裝的檔案（.ipa、.apk 或 .aab）</translation>
    </message>
    <message>
        <source>bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>bundletool.jar（可在 App 建置 › 工具 › Android SDK · bundletool 中下載）</translation>
    </message>
    <message>
        <source>설치: %1</source>
        <translation>安裝：%1</translation>
    </message>
    <message>
        <source>설치</source>
        <translation type="vanished">安裝</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. 설치 경로를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;bundletool.jar (…) 를&quot;.</extracomment>
        <translation>找不到 %1。請確認安裝路徑。</translation>
    </message>
</context>
<context>
    <name>JobPostProcessing</name>
    <message>
        <source>… (로그가 길어 앞부분이 생략됐습니다 · 마지막 %1자만 남아 있습니다)</source>
        <translation>…（日誌太長，已省略前段，只保留最後 %1 個字元）</translation>
    </message>
    <message>
        <source>⚠️ App Store 업로드 실패</source>
        <translation>⚠️ App Store 上傳失敗</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 실패</source>
        <translation>⚠️ Play 上傳失敗</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Play · 업로드 실패</source>
        <translation>Play · 上傳失敗</translation>
    </message>
    <message>
        <source>Play %1 · 업로드 실패</source>
        <translation>Play %1 · 上傳失敗</translation>
    </message>
    <message>
        <source>Play 업로드 건너뜀</source>
        <translation>已略過 Play 上傳</translation>
    </message>
    <message>
        <source>Play 업로드 건너뜀 · %1</source>
        <translation>已略過 Play 上傳：%1</translation>
    </message>
    <message>
        <source>검사 실패 · %1</source>
        <translation>檢查失敗：%1</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>拷貝：%1</translation>
    </message>
    <message>
        <source>⚠️ 검사 결과 저장 실패: %1</source>
        <translation>⚠️ 儲存檢查結果失敗：%1</translation>
    </message>
    <message>
        <source>versionCode 불일치</source>
        <translation>versionCode 不符</translation>
    </message>
    <message>
        <source>versionName 불일치</source>
        <translation>versionName 不符</translation>
    </message>
    <message>
        <source>❌ %1하지 않았습니다: %2</source>
        <translation type="vanished">❌ 未%1：%2</translation>
    </message>
    <message>
        <source>⚠️ %1 업로드 실패</source>
        <translation>⚠️ %1 上傳失敗</translation>
    </message>
    <message>
        <source>⚠️ %1 업로드 건너뜀</source>
        <translation>⚠️ 已略過 %1 上傳</translation>
    </message>
    <message>
        <source>빌드 실패</source>
        <translation>建置失敗</translation>
    </message>
    <message>
        <source>⏹ 취소됨</source>
        <translation>⏹ 已取消</translation>
    </message>
    <message>
        <source>설치할 산출물이 없습니다</source>
        <translation>沒有要安裝的產出檔</translation>
    </message>
    <message>
        <source>산출물 파일을 찾을 수 없습니다</source>
        <translation>找不到產出檔</translation>
    </message>
    <message>
        <source>(로그 없음)</source>
        <translation>（沒有日誌）</translation>
    </message>
    <message>
        <source>

── 요약 ──
</source>
        <translation>

── 摘要 ──
</translation>
    </message>
    <message>
        <source>산출물 수집…</source>
        <translation>正在收集產出檔…</translation>
    </message>
    <message>
        <source>Gradle 완료 · 산출물 검색 중…</source>
        <translation>Gradle 完成，正在搜尋產出檔…</translation>
    </message>
    <message>
        <source>Play 업로드…</source>
        <translation>Play 上傳…</translation>
    </message>
    <message>
        <source>빌드 중 · %1 · JDK %2</source>
        <translation>建置中 · %1 · JDK %2</translation>
    </message>
    <message>
        <source>Archive 완료 · IPA Export 중…</source>
        <translation>Archive 完成，正在 Export IPA…</translation>
    </message>
    <message>
        <source>App Store 업로드…</source>
        <translation>App Store 上傳…</translation>
    </message>
    <message>
        <source>Archive 진행 중…</source>
        <translation>Archive 進行中…</translation>
    </message>
    <message>
        <source>App Store 업로드 건너뜀 · API 키 없음</source>
        <translation>已略過 App Store 上傳 · 沒有 API 金鑰</translation>
    </message>
    <message>
        <source>App Store 업로드 실패 · API 키 없음</source>
        <translation>App Store 上傳失敗 · 沒有 API 金鑰</translation>
    </message>
    <message>
        <source>❌ App Store API 키가 없습니다 · 프로파일 탭 › 프로파일 다운로드에서 팀 키를 추가하세요</source>
        <translation>❌ 沒有 App Store API 金鑰：請在「描述檔」分頁 › 「下載描述檔」中加入團隊金鑰</translation>
    </message>
    <message>
        <source>※ altool 새 엔진의 앱 조회 오류라 옛 엔진(--use-old-altool)으로 한 번 더 올립니다</source>
        <translation>※ 這是 altool 新引擎的 App 查詢錯誤，改以舊引擎（--use-old-altool）再上傳一次</translation>
    </message>
    <message>
        <source>업로드: App Store 업로드 중…</source>
        <translation>上傳：正在上傳至 App Store…</translation>
    </message>
    <message>
        <source>업로드: Google Play 업로드 중…</source>
        <translation>上傳：正在上傳至 Google Play…</translation>
    </message>
    <message>
        <source>❌ 설치 실패: </source>
        <translation>❌ 安裝失敗： </translation>
    </message>
    <message>
        <source>⏹ 설치를 취소했습니다.</source>
        <translation>⏹ 已取消安裝。</translation>
    </message>
    <message>
        <source>설치 도구가 예기치 않게 중단됐습니다</source>
        <translation>安裝工具意外中止</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 확인하세요.</source>
        <translation>找不到 Android SDK。請在 App 建置 › 工具 › Android SDK 中確認 SDK 路徑。</translation>
    </message>
    <message>
        <source>App Store 배포용으로 서명한 IPA 는 기기에 직접 설치할 수 없습니다 (Development · Ad Hoc · Enterprise 빌드를 쓰세요)</source>
        <translation>以 App Store 發佈用簽署的 IPA 無法直接安裝到裝置（請使用 Development、Ad Hoc 或 Enterprise 建置）</translation>
    </message>
    <message>
        <source>※ 프로젝트 build.gradle 이 버전을 직접 정해 주입한 값(-Pandroid.injected.version.*)이 반영되지 않았습니다 · 파일 이름 · 사이드카는 폼 값 기준입니다</source>
        <translation>※ 專案的 build.gradle 自行設定了版本，因此注入的值（-Pandroid.injected.version.*）未生效；檔名和附屬檔案以表單中的值為準</translation>
    </message>
    <message>
        <source>같은 산출물의 검사 · 설치 · 업로드가 끝나면 시작합니다</source>
        <translation>在同一產出檔的檢查、安裝和上傳完成後開始</translation>
    </message>
    <message>
        <source>❌ 검사하지 않았습니다: %1</source>
        <translation>❌ 未檢查：%1</translation>
    </message>
    <message>
        <source>❌ 업로드하지 않았습니다: %1</source>
        <translation>❌ 未上傳：%1</translation>
    </message>
    <message>
        <source>❌ 설치하지 않았습니다: %1</source>
        <translation>❌ 未安裝：%1</translation>
    </message>
    <message>
        <source>Play · 업로드 실패 · %1</source>
        <translation>Play 上傳失敗：%1</translation>
    </message>
    <message>
        <source>Play %1 · 업로드 실패 · %2</source>
        <translation>Play %1 上傳失敗：%2</translation>
    </message>
</context>
<context>
    <name>JobQueueFile</name>
    <message>
        <source>작업 목록</source>
        <translation>工作列表</translation>
    </message>
</context>
<context>
    <name>JobQueueFormat</name>
    <message>
        <source>검사 결과가 없습니다. 「검사」로 서명 · 버전 · 권한을 확인할 수 있습니다.</source>
        <translation>沒有檢查結果。可用「檢查」確認簽署、版本和權限。</translation>
    </message>
    <message>
        <source>빌드 후 검사가 꺼져 있습니다. 「검사」로 지금 확인할 수 있습니다.</source>
        <translation>建置後檢查已關閉。可用「檢查」立即確認。</translation>
    </message>
    <message>
        <source>다시 검사 실패 · %1 (아래는 이전 검사 결과)</source>
        <translation>重新檢查失敗：%1（以下為先前的檢查結果）</translation>
    </message>
    <message>
        <source>실행 중</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>설치 중</source>
        <translation>安裝中</translation>
    </message>
    <message>
        <source>업로드 중</source>
        <translation>上傳中</translation>
    </message>
    <message>
        <source>검사 중</source>
        <translation>檢查中</translation>
    </message>
    <message>
        <source>%1 → 진행 중</source>
        <translation>%1 → 進行中</translation>
    </message>
    <message>
        <source>%1 시작</source>
        <translation>%1 開始</translation>
    </message>
    <message>
        <source>%1 → %2 · 소요 %3</source>
        <translation>%1 → %2 · 耗時 %3</translation>
    </message>
    <message>
        <source>끝난 작업을 목록에서 지웁니다 (설치 · 업로드 중인 작업은 남깁니다)</source>
        <translation>從列表中清除已完成的工作（保留安裝或上傳中的工作）</translation>
    </message>
    <message>
        <source>끝난 작업을 목록에서 지웁니다</source>
        <translation>從列表中清除已完成的工作</translation>
    </message>
    <message>
        <source>설치 · 업로드 중인 작업은 지우지 않습니다</source>
        <translation>不會清除安裝或上傳中的工作</translation>
    </message>
    <message>
        <source>끝난 작업이 없습니다</source>
        <translation>沒有已完成的工作</translation>
    </message>
    <message>
        <source>App Store Connect 에 IPA 를 업로드합니다 (altool · 팀 API 키)</source>
        <translation>將 IPA 上傳至 App Store Connect（使用 altool 和團隊 API 金鑰）</translation>
    </message>
    <message>
        <source>Google Play 에 AAB 를 업로드합니다</source>
        <translation>將 AAB 上傳至 Google Play</translation>
    </message>
    <message>
        <source>Google Play %1 트랙에 AAB 를 업로드합니다</source>
        <translation>將 AAB 上傳至 Google Play 的 %1 測試群組</translation>
    </message>
    <message>
        <source>업로드 중…</source>
        <translation>正在上傳…</translation>
    </message>
    <message>
        <source>업로드 안 함</source>
        <translation>不上傳</translation>
    </message>
    <message>
        <source>다시 업로드</source>
        <translation>重新上傳</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>네이티브 심볼</source>
        <translation>原生符號</translation>
    </message>
    <message>
        <source>설치 페이지</source>
        <translation>安裝頁面</translation>
    </message>
    <message>
        <source>검사 결과</source>
        <translation>檢查結果</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>封存</translation>
    </message>
    <message>
        <source>메타데이터</source>
        <translation>後設資料</translation>
    </message>
    <message>
        <source>기기에 설치하는 중입니다</source>
        <translation>正在安裝到裝置</translation>
    </message>
    <message>
        <source>설치 가능 여부를 확인하는 중입니다</source>
        <translation>正在確認是否可安裝</translation>
    </message>
    <message>
        <source>연결된 기기에 설치합니다</source>
        <translation>安裝到已連接的裝置</translation>
    </message>
    <message>
        <source>기기에서 USB 디버깅 허용 창을 승인한 뒤 새로고침하세요.</source>
        <translation>請在裝置上核准允許 USB 偵錯的視窗後重新整理。</translation>
    </message>
    <message>
        <source>USB 케이블을 다시 연결하거나 adb 를 다시 시작한 뒤 새로고침하세요.</source>
        <translation>請重新連接 USB 傳輸線或重新啟動 adb 後重新整理。</translation>
    </message>
    <message>
        <source>기기를 다시 연결한 뒤 새로고침하세요.</source>
        <translation>請重新連接裝置後重新整理。</translation>
    </message>
    <message>
        <source>기기 잠금을 풀고 「이 컴퓨터를 신뢰」를 허용한 뒤 새로고침하세요.</source>
        <translation>請解鎖裝置並允許「信任」後重新整理。</translation>
    </message>
    <message>
        <source>기기 잠금을 풀고 USB 로 다시 연결한 뒤 새로고침하세요.</source>
        <translation>請解鎖裝置並以 USB 重新連接後重新整理。</translation>
    </message>
    <message>
        <source>USB 디버깅을 켠 기기를 연결하고 기기에서 디버깅을 허용하세요.</source>
        <translation>請連接已開啟 USB 偵錯的裝置，並在裝置上允許偵錯。</translation>
    </message>
    <message>
        <source>iOS 17 이상 기기를 USB 로 연결하고 「이 컴퓨터를 신뢰」를 허용하세요.</source>
        <translation>請以 USB 連接 iOS 17 以上的裝置，並允許「信任」。</translation>
    </message>
    <message>
        <source>AAB 는 bundletool 로 universal APK 를 만들어 디버그 키스토어로 서명한 뒤 설치합니다. 서명이 다른 앱이 이미 있으면 먼저 지워야 합니다.</source>
        <translation>AAB 會以 bundletool 製作 universal APK，並以偵錯金鑰庫簽署後安裝。若裝置上已有簽署不同的應用程式，必須先解除安裝。</translation>
    </message>
</context>
<context>
    <name>JobQueueInspectionCard</name>
    <message>
        <source>산출물 검사</source>
        <translation>產出檢查</translation>
    </message>
    <message>
        <source>검사 중…</source>
        <translation>正在檢查…</translation>
    </message>
    <message>
        <source>검사가 진행 중입니다</source>
        <translation>檢查進行中</translation>
    </message>
    <message>
        <source>원본 출력 복사</source>
        <translation>拷貝原始輸出</translation>
    </message>
    <message>
        <source>복사할 도구 원문이 없습니다</source>
        <translation>沒有可拷貝的工具原始輸出</translation>
    </message>
    <message>
        <source>다시 검사</source>
        <translation>重新檢查</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>검사 실패 · %1</source>
        <translation>檢查失敗：%1</translation>
    </message>
    <message>
        <source>원인을 고친 뒤 「다시 검사」로 확인할 수 있습니다.</source>
        <translation>修正原因後，可用「重新檢查」確認。</translation>
    </message>
    <message>
        <source>서명 · 버전 · 권한을 확인하는 중…</source>
        <translation>正在檢查簽署、版本和權限…</translation>
    </message>
    <message>
        <source>검사 시각 %1 · %2</source>
        <translation>檢查時間 %1 · %2</translation>
    </message>
    <message>
        <source>산출물의 서명 · 버전 · 권한을 다시 확인하고 %1 새로 씁니다</source>
        <extracomment>%1 is the file with its particle: &quot;inspection.json 을&quot;.</extracomment>
        <translation>重新檢查產出檔的簽署、版本和權限，並重新寫入 %1</translation>
    </message>
    <message>
        <source>검사 도구 원문(%1)을 복사합니다</source>
        <translation>拷貝檢查工具的原始輸出（%1）</translation>
    </message>
</context>
<context>
    <name>JobQueueInstallPanel</name>
    <message>
        <source>설치 가능 여부를 확인하는 중입니다</source>
        <translation>正在確認是否可安裝</translation>
    </message>
    <message>
        <source>설치할 기기를 선택하세요</source>
        <translation>請選擇要安裝的裝置</translation>
    </message>
    <message>
        <source>%1 에 설치합니다</source>
        <translation>安裝到 %1</translation>
    </message>
    <message>
        <source>작업이 대기열에서 사라졌습니다.</source>
        <translation>工作已從佇列中消失。</translation>
    </message>
    <message>
        <source>기기에 설치</source>
        <translation>安裝到裝置</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>연결된 기기 목록을 다시 읽습니다</source>
        <translation>重新讀取已連接的裝置列表</translation>
    </message>
    <message>
        <source>연결된 기기가 모두 설치할 수 없는 상태입니다. %1</source>
        <translation>所有已連接的裝置都處於無法安裝的狀態。%1</translation>
    </message>
    <message>
        <source>기기 목록을 불러오는 중…</source>
        <translation>正在載入裝置列表…</translation>
    </message>
    <message>
        <source>사용 가능한 기기 없음</source>
        <translation>沒有可用的裝置</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>기기를 선택하세요</source>
        <translation>請選擇裝置</translation>
    </message>
    <message>
        <source>설치 중에는 기기를 바꿀 수 없습니다</source>
        <translation>安裝期間無法變更裝置</translation>
    </message>
    <message>
        <source>설치할 기기를 고르세요</source>
        <translation>請選擇要安裝的裝置</translation>
    </message>
    <message>
        <source>설치 중…</source>
        <translation>正在安裝…</translation>
    </message>
    <message>
        <source>설치 완료</source>
        <translation>安裝完成</translation>
    </message>
    <message>
        <source>설치 실패 · 로그를 확인하세요</source>
        <translation>安裝失敗。請檢查日誌</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)</source>
        <translation>取消進行中的裝置安裝（上傳會繼續）</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>安裝</translation>
    </message>
</context>
<context>
    <name>JobQueueRowDelegate</name>
    <message>
        <source>%1 · 업로드 실패</source>
        <translation>%1 · 上傳失敗</translation>
    </message>
</context>
<context>
    <name>JobQueueSuccessBox</name>
    <message>
        <source>빌드 성공</source>
        <translation>建置成功</translation>
    </message>
    <message>
        <source>빌드 성공 · 파일 %1개</source>
        <translation type="vanished">建置成功 · %1 個檔案</translation>
    </message>
    <message>
        <source>검사 탭에서 열기</source>
        <translation>在檢查分頁中打開</translation>
    </message>
    <message>
        <source>이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)</source>
        <translation>在「產出檢查」分頁中打開此產出檔（詳細查看簽署、權限和設定）</translation>
    </message>
    <message>
        <source>QR 이미지 · %1</source>
        <translation>QR 圖片 · %1</translation>
    </message>
    <message>
        <source>OTA 설치</source>
        <translation>OTA 安裝</translation>
    </message>
    <message>
        <source>설치 링크 복사</source>
        <translation>拷貝安裝連結</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>진행 중인 %1 업로드를 취소합니다 (기기 설치는 계속됩니다)</source>
        <translation>取消進行中的 %1 上傳（裝置安裝會繼續）</translation>
    </message>
    <message>
        <source>기기에 설치…</source>
        <translation>安裝到裝置…</translation>
    </message>
    <message>
        <source>설치 중…</source>
        <translation>正在安裝…</translation>
    </message>
    <message>
        <source>설치 완료</source>
        <translation>安裝完成</translation>
    </message>
    <message>
        <source>설치 실패</source>
        <translation>安裝失敗</translation>
    </message>
    <message>
        <source>설치 로그</source>
        <translation>安裝日誌</translation>
    </message>
    <message>
        <source>마지막 설치 로그를 봅니다</source>
        <translation>查看上次的安裝日誌</translation>
    </message>
    <message>
        <source>진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)</source>
        <translation>取消進行中的裝置安裝（上傳會繼續）</translation>
    </message>
    <message>
        <source>산출물과 함께 남긴 파일을 모두 %1에서 선택합니다</source>
        <translation>在 %1 中選取與產出檔一起保留的所有檔案</translation>
    </message>
    <message numerus="yes">
        <source>빌드 성공 · 파일 %n개</source>
        <translation>
            <numerusform>建置成功 · %n 個檔案</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobQueueView</name>
    <message>
        <source>작업 대기열</source>
        <translation>工作佇列</translation>
    </message>
    <message>
        <source>끝난 작업 지우기</source>
        <translation>清除已完成的工作</translation>
    </message>
    <message>
        <source>성공</source>
        <translation type="vanished">成功</translation>
    </message>
    <message>
        <source>완료</source>
        <translation type="vanished">完成</translation>
    </message>
    <message>
        <source>실행 %1</source>
        <translation>執行中 %1</translation>
    </message>
    <message>
        <source>대기 %1</source>
        <translation>等待中 %1</translation>
    </message>
    <message>
        <source>IPA / APK 생성을 시작하면
여기에 작업이 쌓입니다.</source>
        <translation>開始產生 IPA / APK 後，
工作會累積在這裡。</translation>
    </message>
    <message>
        <source>진행 상태</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>已拷貝</translation>
    </message>
    <message>
        <source>로그 복사</source>
        <translation>拷貝日誌</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2（%3）</translation>
    </message>
    <message>
        <source>버전 프로젝트값</source>
        <translation>版本：專案值</translation>
    </message>
    <message>
        <source>대기열 추가 %1</source>
        <translation>加入佇列 %1</translation>
    </message>
    <message>
        <source>시작 %1</source>
        <translation>開始 %1</translation>
    </message>
    <message>
        <source>종료 %1</source>
        <translation>結束 %1</translation>
    </message>
    <message>
        <source>상세 로그는 「로그 복사」로 확인할 수 있습니다. 끝난 작업의 전체 로그는 히스토리 탭에 저장됩니다.</source>
        <translation>詳細日誌可用「拷貝日誌」查看。已完成工作的完整日誌會儲存在歷史記錄分頁。</translation>
    </message>
    <message>
        <source>빌드 준비 중…</source>
        <translation>正在準備建置…</translation>
    </message>
    <message>
        <source>앞선 작업이 끝나면 시작됩니다.</source>
        <translation>前面的工作完成後就會開始。</translation>
    </message>
    <message>
        <source>진행 기록이 없습니다.</source>
        <translation>沒有進度記錄。</translation>
    </message>
    <message>
        <source>빌드 실패</source>
        <translation>建置失敗</translation>
    </message>
    <message>
        <source>에러 로그 전체 복사</source>
        <translation>拷貝完整錯誤日誌</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>封存</translation>
    </message>
    <message>
        <source>아카이브가 없습니다 (지웠거나 옮김)</source>
        <translation>沒有封存（已刪除或移動）</translation>
    </message>
    <message>
        <source>프로파일을 바꿔 다시 서명하는 중입니다…</source>
        <translation>正在更換描述檔重新簽署…</translation>
    </message>
    <message>
        <source>다시 서명 취소</source>
        <translation>取消重新簽署</translation>
    </message>
    <message>
        <source>아카이브는 끝났고 서명(Export)에서 멈췄습니다. 프로파일만 다시 골라 서명하면 아카이브부터 다시 하지 않아도 됩니다.</source>
        <translation>封存已完成，停在簽署（Export）步驟。只要重新選擇描述檔簽署，就不必從封存重新開始。</translation>
    </message>
    <message>
        <source>프로파일 골라 다시 서명…</source>
        <translation>選擇描述檔重新簽署…</translation>
    </message>
    <message>
        <source>아카이브 안의 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다.</source>
        <translation>為封存中的 App 和每個延伸功能分別選擇描述檔，並重新製作 IPA。</translation>
    </message>
</context>
<context>
    <name>JobResignRunner</name>
    <message>
        <source>아카이브가 없습니다. 지웠거나 옮겼다면 다시 빌드하세요.</source>
        <translation>沒有封存。若已刪除或移動，請重新建置。</translation>
    </message>
    <message>
        <source>같은 IPA 를 만들 작업이 실행 · 대기 중입니다. 그 작업이 끝난 뒤 다시 서명하세요.</source>
        <translation>製作相同 IPA 的工作正在執行或等待中。請在該工作完成後再重新簽署。</translation>
    </message>
    <message>
        <source>다시 서명 중…</source>
        <translation>正在重新簽署…</translation>
    </message>
    <message>
        <source>── 다시 서명 %1 ──</source>
        <translation>── 重新簽署 %1 ──</translation>
    </message>
    <message>
        <source>Export 선택: %1 → %2</source>
        <translation>Export 選擇：%1 → %2</translation>
    </message>
    <message>
        <source>아카이브로 다시 서명 · 프로파일 %1개</source>
        <translation type="vanished">以封存重新簽署 · 描述檔 %1 個</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다</source>
        <translation>無法建立暫存資料夾</translation>
    </message>
    <message>
        <source>✅ IPA 생성 (다시 서명): %1</source>
        <translation>✅ 已產生 IPA（重新簽署）：%1</translation>
    </message>
    <message>
        <source>✅ 다시 서명 완료 · %1</source>
        <translation>✅ 重新簽署完成 · %1</translation>
    </message>
    <message>
        <source>다시 서명 실패</source>
        <translation>重新簽署失敗</translation>
    </message>
    <message>
        <source>❌ 다시 서명 실패</source>
        <translation>❌ 重新簽署失敗</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>⏹ 다시 서명을 취소했습니다.</source>
        <translation>⏹ 已取消重新簽署。</translation>
    </message>
    <message numerus="yes">
        <source>아카이브로 다시 서명 · 프로파일 %n개</source>
        <translation>
            <numerusform>以封存重新簽署 · %n 個描述檔</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobResultAnnouncer</name>
    <message>
        <source>%1 완료</source>
        <translation>%1 已完成</translation>
    </message>
    <message>
        <source>%1 완료 · %2</source>
        <translation>%1 已完成 · %2</translation>
    </message>
    <message>
        <source>%1 실패</source>
        <translation>%1 失敗</translation>
    </message>
    <message>
        <source>%1 실패 · %2</source>
        <translation>%1 失敗：%2</translation>
    </message>
    <message>
        <source>%1 취소됨</source>
        <translation>%1 已取消</translation>
    </message>
</context>
<context>
    <name>JobUploadRunner</name>
    <message>
        <source>업로드</source>
        <translation type="vanished">上傳</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>JSON 값을 읽지 못했습니다</source>
        <translation>無法讀取 JSON 值</translation>
    </message>
    <message>
        <source>키 &quot;%1&quot; 의 값 형식이 맞지 않습니다</source>
        <translation>鍵 &quot;%1&quot; 的值格式不正確</translation>
    </message>
    <message>
        <source>키 &quot;%1&quot; 의 값을 알 수 없습니다: %2</source>
        <translation>鍵 &quot;%1&quot; 的值不明：%2</translation>
    </message>
    <message>
        <source>필수 키 %1 없습니다</source>
        <extracomment>%1 is the key in quotes with its particle: &quot;&quot;name&quot; 이&quot;.</extracomment>
        <translation>缺少必要的鍵 %1</translation>
    </message>
</context>
<context>
    <name>KeyGuide</name>
    <message>
        <source>단계를 누르면 자세한 설명과 바로 가는 버튼이 펼쳐집니다.</source>
        <translation>按一下步驟，即可展開詳細說明和前往按鈕。</translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation>
            <numerusform>%n 個步驟中已確認 %1 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeySetupCheck</name>
    <message>
        <source>Issuer ID 와 Key ID 를 모두 넣으세요. Issuer ID 는 팀 키 목록 위쪽, Key ID 는 키 줄 옆에 있습니다.</source>
        <translation>請同時輸入 Issuer ID 和 Key ID。Issuer ID 位於團隊金鑰列表上方，Key ID 位於金鑰列旁。</translation>
    </message>
    <message>
        <source>내려받은 .p8 파일을 고르세요.</source>
        <translation>請選擇下載的 .p8 檔案。</translation>
    </message>
    <message>
        <source>.p8 파일을 읽지 못했거나 올바른 키가 아닙니다. App Store Connect 에서 받은 AuthKey_&lt;Key ID&gt;.p8 를 고르세요.</source>
        <translation>無法讀取 .p8 檔案，或不是正確的金鑰。請選擇從 App Store Connect 下載的 AuthKey_&lt;Key ID&gt;.p8。</translation>
    </message>
    <message>
        <source>키 역할이 모자라 앱 목록도 볼 수 없습니다. 「Admin」 또는 「App Manager」 역할로 키를 새로 만드세요.</source>
        <translation>金鑰角色權限不足，連 App 列表都無法查看。請以「Admin」或「App Manager」角色重新建立金鑰。</translation>
    </message>
    <message>
        <source>Apple 이 이 키를 받아 주지 않습니다. Issuer ID 가 이 키가 있는 팀의 값인지, Key ID 가 파일 이름과 같은지, 개인 키가 아니라 팀 키인지, 키가 폐기되지 않았는지 확인하세요.</source>
        <translation>Apple 不接受此金鑰。請確認 Issuer ID 是否為此金鑰所在團隊的值、Key ID 是否與檔名相同、是否為團隊金鑰而非個人金鑰，以及金鑰是否未被撤銷。</translation>
    </message>
    <message>
        <source>인증은 됐지만 이 팀에 앱이 아직 없습니다.</source>
        <translation>已通過認證，但此團隊尚無任何 App。</translation>
    </message>
    <message>
        <source>프로파일 조회 · 업로드 모두 됩니다.</source>
        <translation>可查詢描述檔及上傳。</translation>
    </message>
    <message>
        <source>업로드 · TestFlight 는 되지만 프로파일 받기에는 「Admin」 역할이 필요합니다.</source>
        <translation>可上傳及使用 TestFlight，但下載描述檔需要「Admin」角色。</translation>
    </message>
    <message>
        <source>Google 이 이 키를 받아 주지 않습니다. 키가 삭제 · 비활성화되었거나 Mac 시간이 틀렸을 수 있습니다. 서비스 계정 › 「키」 탭에서 확인하고 필요하면 새로 받으세요.</source>
        <translation>Google 不接受此金鑰。金鑰可能已刪除或停用，或 Mac 的時間不正確。請在服務帳戶 ›「金鑰」分頁確認，必要時重新下載。</translation>
    </message>
    <message>
        <source>이 키로 Google 인증을 받지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 새로 받아 고르세요.</source>
        <translation>無法以此金鑰通過 Google 驗證。請在服務帳戶 ›「金鑰」分頁重新下載 JSON 金鑰並選擇。</translation>
    </message>
    <message>
        <source>이 키로 Google 인증을 받지 못했습니다. 키 파일이 서비스 계정 JSON 키가 맞는지 확인하세요.</source>
        <translation>無法以此金鑰通過 Google 驗證。請確認金鑰檔案是否為服務帳戶 JSON 金鑰。</translation>
    </message>
    <message>
        <source>Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 점검하세요.</source>
        <translation>無法解析 Google Play 的回應。請稍後再重新檢查。</translation>
    </message>
    <message>
        <source>이 프로젝트에서 Google Play Android Developer API 가 꺼져 있습니다. 「API 사용 설정 열기」 에서 켠 뒤 몇 분 기다렸다 다시 점검하세요.</source>
        <translation>此專案尚未啟用 Google Play Android Developer API。請按「打開 API 啟用設定」啟用，等待幾分鐘後再重新檢查。</translation>
    </message>
    <message>
        <source>키로 받은 인증이 거절되었습니다. 서비스 계정 키를 새로 받아 고르세요.</source>
        <translation>以金鑰取得的驗證遭拒。請重新下載服務帳戶金鑰並選擇。</translation>
    </message>
    <message>
        <source>패키지 이름을 넣으면 확인합니다.</source>
        <translation>輸入套件名稱後即會確認。</translation>
    </message>
    <message>
        <source>Play Console 에서 이 패키지의 앱을 찾지 못했습니다. 앱을 먼저 만들고 첫 AAB 를 직접 올렸는지, 패키지 이름이 맞는지 확인하세요.</source>
        <translation>在 Play 管理中心找不到此套件的應用程式。請確認是否已先建立應用程式並自行上傳第一個 AAB，以及套件名稱是否正確。</translation>
    </message>
    <message>
        <source>앱이 확인된 뒤에 볼 수 있습니다.</source>
        <translation>確認應用程式後即可查看。</translation>
    </message>
    <message>
        <source>패키지 이름이 applicationId 와 정확히 같은지 확인하세요.</source>
        <translation>請確認套件名稱是否與 applicationId 完全相同。</translation>
    </message>
    <message>
        <source>서비스 계정(%1)이 이 앱에 권한이 없습니다. Play Console › 「사용자 및 권한」 에 초대하고 이 앱 권한을 주세요. 반영까지 최대 하루 이틀 걸릴 수 있고, 패키지가 다른 개발자 계정의 앱이어도 이렇게 나옵니다.</source>
        <translation>服務帳戶（%1）沒有此應用程式的權限。請在 Play 管理中心 ›「使用者和權限」邀請該帳戶並授予此應用程式的權限。生效最多可能需要一兩天；若套件屬於其他開發人員帳戶的應用程式，也會顯示此訊息。</translation>
    </message>
    <message>
        <source>패키지 이름(applicationId)을 넣으면 4 · 5단계까지 확인합니다.</source>
        <translation>輸入套件名稱（applicationId）後，會確認到第 4 和第 5 步驟。</translation>
    </message>
    <message>
        <source>JSON 키 파일을 읽지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 다시 받아 고르세요.</source>
        <translation>無法讀取 JSON 金鑰檔案。請在服務帳戶 ›「金鑰」分頁重新下載 JSON 金鑰並選擇。</translation>
    </message>
    <message>
        <source>다른 Google Play 작업(업로드 · 스토어 읽기)이 진행 중이라 확인하지 못했습니다. 끝난 뒤 다시 점검하세요.</source>
        <translation>其他 Google Play 工作（上傳或讀取商店資訊）正在進行，因此無法確認。請在完成後再重新檢查。</translation>
    </message>
    <message>
        <source>이 앱의 정보를 읽을 권한이 있습니다. 출시 권한은 실제로 올릴 때 확인됩니다.</source>
        <translation>有讀取此應用程式資訊的權限。發布權限會在實際上傳時確認。</translation>
    </message>
    <message>
        <source>올라간 빌드 목록을 읽지 못했습니다. 잠시 뒤 다시 점검하세요.</source>
        <translation>無法讀取已上傳的建置列表。請稍後再重新檢查。</translation>
    </message>
    <message>
        <source>앱은 있지만 아직 올라간 빌드가 없습니다. Play Console 에서 첫 AAB 를 한 번 직접 올리세요.</source>
        <translation>應用程式已存在，但尚未上傳任何建置。請在 Play 管理中心自行上傳一次第一個 AAB。</translation>
    </message>
    <message>
        <source>프로젝트 %1</source>
        <translation>專案 %1</translation>
    </message>
    <message>
        <source>최근 versionCode %1</source>
        <translation>最新 versionCode %1</translation>
    </message>
</context>
<context>
    <name>KeySetupCheckBar</name>
    <message>
        <source>확인됨</source>
        <translation>已確認</translation>
    </message>
    <message>
        <source>확인됨 · %1</source>
        <translation>已確認 · %1</translation>
    </message>
    <message>
        <source>점검으로는 알 수 없는 단계입니다.</source>
        <translation>這是無法透過檢查得知的步驟。</translation>
    </message>
    <message>
        <source>앞 단계를 먼저 마치면 확인합니다.</source>
        <translation>完成前面的步驟後即會確認。</translation>
    </message>
    <message>
        <source>연결 점검</source>
        <translation>檢查連線</translation>
    </message>
    <message>
        <source>등록한 키로 Google · Apple 에 실제로 요청해 보고 단계마다 끝났는지 표시합니다. 아무것도 바꾸지 않습니다.</source>
        <translation>以已登錄的金鑰實際向 Google 和 Apple 傳送要求，並標示每個步驟是否完成。不會變更任何內容。</translation>
    </message>
    <message>
        <source>단계를 다 따라 했다면 눌러서 확인하세요.</source>
        <translation>如果已完成所有步驟，請按下確認。</translation>
    </message>
    <message>
        <source>점검하는 중…</source>
        <translation>正在檢查…</translation>
    </message>
    <message>
        <source>%1단계 중 %2단계 확인됨</source>
        <translation type="vanished">%1 個步驟中已確認 %2 個</translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation>
            <numerusform>%n 個步驟中已確認 %1 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyVault</name>
    <message>
        <source>서비스 계정 JSON 이 아닙니다 (`type` 이 `service_account` 가 아님).</source>
        <translation>不是服務帳戶 JSON（`type` 不是 `service_account`）。</translation>
    </message>
    <message>
        <source>JSON 에 `client_email` 이 없습니다.</source>
        <translation>JSON 中沒有 `client_email`。</translation>
    </message>
    <message>
        <source>JSON 에 `private_key` 가 없습니다.</source>
        <translation>JSON 中沒有 `private_key`。</translation>
    </message>
    <message>
        <source>파일 이름에서 Key ID 를 읽지 못했습니다. `AuthKey_&lt;Key ID&gt;.p8` 모양이어야 합니다.</source>
        <translation>無法從檔名讀取 Key ID。檔名必須是 `AuthKey_&lt;Key ID&gt;.p8` 的形式。</translation>
    </message>
    <message>
        <source>키 파일을 읽지 못했습니다.</source>
        <translation>無法讀取金鑰檔案。</translation>
    </message>
    <message>
        <source>%1개를 등록했습니다</source>
        <translation>已登錄 %1 個</translation>
    </message>
    <message>
        <source>%1개는 이미 있어서 건너뛰었습니다</source>
        <translation>已略過 %1 個已存在的項目</translation>
    </message>
    <message>
        <source>%1개를 넣지 못했습니다</source>
        <translation>有 %1 個無法加入</translation>
    </message>
    <message>
        <source>등록한 키가 없습니다.</source>
        <translation>沒有已登錄的金鑰。</translation>
    </message>
    <message>
        <source>%1에 보관됨</source>
        <translation>已保管於 %1</translation>
    </message>
    <message>
        <source>파일 위치 사용 중</source>
        <translation>使用檔案位置</translation>
    </message>
    <message>
        <source>키 없음</source>
        <translation>沒有金鑰</translation>
    </message>
    <message>
        <source>키 본문이 %1에 있습니다. 원본 파일을 지우거나 옮겨도 계속 쓸 수 있습니다.</source>
        <translation>金鑰內容位於 %1 中。即使刪除或移動原始檔案，仍可繼續使用。</translation>
    </message>
    <message>
        <source>원본 파일도 %1에도 없습니다. 백업 파일이 없다면 이 키는 다시 쓸 수 없습니다.</source>
        <translation>原始檔案和 %1 中都沒有。若沒有備份檔案，此金鑰將無法再使用。</translation>
    </message>
    <message>
        <source>%1에 없습니다 — 원본 파일을 직접 골라 주세요.</source>
        <translation>%1 中沒有 — 請直接選擇原始檔案。</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다.</source>
        <translation type="vanished">無法寫入檔案。</translation>
    </message>
    <message>
        <source>키 목록을 설정 파일에 저장하지 못해 등록하지 않았습니다. 디스크 공간을 확인하세요.</source>
        <translation>無法將金鑰列表儲存到設定檔，因此未登錄。請確認磁碟空間。</translation>
    </message>
    <message>
        <source>%1에 키를 넣지 못해 등록하지 않았습니다. %2 쓸 수 있는지 확인한 뒤 다시 추가하세요.</source>
        <extracomment>%2 is the keyring again, with its particle: &quot;시스템 키링을&quot;.</extracomment>
        <translation>無法將金鑰存入 %1，因此未登錄。請確認可以寫入 %2 後再加入。</translation>
    </message>
    <message>
        <source>아직 %1 아니라 원본 파일 경로로 읽습니다. 원본을 옮기면 끊어집니다 — %2 옮겨 두세요.</source>
        <extracomment>%1 and %2 are the keyring with its particles: &quot;키링이&quot;, &quot;키링으로&quot;.</extracomment>
        <translation>尚未存入 %1，改以原始檔案路徑讀取。移動原始檔案後就會中斷 — 請移到 %2。</translation>
    </message>
    <message>
        <source>키 목록을 설정 파일에 저장하지 못해 등록하지 않았습니다: %1</source>
        <extracomment>%1 is the system&apos;s reason: &quot;디스크 공간이 부족합니다&quot;.</extracomment>
        <translation>無法將金鑰列表儲存至設定檔，因此未新增：%1</translation>
    </message>
    <message>
        <source>백업 폴더(%1)를 만들지 못했습니다: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>無法建立備份資料夾（%1）：%2</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1</source>
        <extracomment>%1 is the system&apos;s reason: &quot;디스크 공간이 부족합니다&quot;.</extracomment>
        <translation>無法寫入檔案：%1</translation>
    </message>
    <message>
        <source>일반 파일이 아닙니다</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>원본 파일(%1)이 없습니다</source>
        <extracomment>%1 is the key&apos;s source file.</extracomment>
        <translation>原始檔案（%1）不存在</translation>
    </message>
    <message>
        <source>원본 파일(%1)을 읽지 못했습니다: %2</source>
        <extracomment>%1 is the key&apos;s source file, %2 the system&apos;s reason.</extracomment>
        <translation>無法讀取原始檔案（%1）：%2</translation>
    </message>
    <message>
        <source>원본 파일(%1)이 비어 있습니다</source>
        <extracomment>%1 is the key&apos;s source file.</extracomment>
        <translation>原始檔案（%1）是空的</translation>
    </message>
    <message>
        <source>%1에 넣지 못했습니다: %2</source>
        <extracomment>%1 is the keyring, %2 the keyring&apos;s reason.</extracomment>
        <translation>無法存入%1：%2</translation>
    </message>
    <message>
        <source>이유를 알려 주지 않았습니다</source>
        <translation>未說明原因</translation>
    </message>
    <message>
        <source>%1 응답 없음</source>
        <extracomment>%1 is the keyring&apos;s short name: &quot;키링&quot;.</extracomment>
        <translation>%1無回應</translation>
    </message>
    <message>
        <source>%1에서 키 본문을 읽지 못했습니다: %2 키가 없어진 것은 아닙니다 — %3 잠금 해제하거나 실행한 뒤 이 화면을 다시 여세요.</source>
        <extracomment>%1 is the keyring, %2 its reason (a sentence), %3 the keyring with its particle: &quot;키링을&quot;.</extracomment>
        <translation>無法從%1讀取金鑰內容：%2 金鑰並未遺失——請解鎖或啟動%3，然後重新開啟此畫面。</translation>
    </message>
    <message>
        <source>이유를 알려 주지 않았습니다.</source>
        <translation>未說明原因。</translation>
    </message>
    <message>
        <source>%1에서 읽지 못했습니다: %2</source>
        <extracomment>%1 is the keyring, %2 its reason.</extracomment>
        <translation>無法從%1讀取：%2</translation>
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
        <translation>Google Play（服務帳戶 JSON）</translation>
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
        <translation>已存在</translation>
    </message>
    <message>
        <source>폴더에서 키 찾아 등록</source>
        <translation>從資料夾尋找金鑰並登錄</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>선택한 폴더의 **한 단계** 안에서 AuthKey_*.p8 와 서비스 계정 JSON 을 찾습니다. 등록하면 %1에 들어가고, 원본 파일은 그대로 둡니다.</source>
        <translation>在所選資料夾的**第一層**中尋找 AuthKey_*.p8 和服務帳戶 JSON。登錄後會存入 %1，原始檔案保持不變。</translation>
    </message>
    <message>
        <source>폴더를 고르지 않았습니다</source>
        <translation>未選擇資料夾</translation>
    </message>
    <message>
        <source>폴더 고르기…</source>
        <translation>選擇資料夾…</translation>
    </message>
    <message>
        <source>이 폴더에서 찾은 키가 없습니다. `AuthKey_&lt;Key ID&gt;.p8` 와 `type` 이 `service_account` 인 JSON 을 찾아 봅니다.</source>
        <translation>此資料夾中找不到金鑰。會尋找 `AuthKey_&lt;Key ID&gt;.p8` 和 `type` 為 `service_account` 的 JSON。</translation>
    </message>
    <message>
        <source>Issuer ID (.p8 공통)</source>
        <translation>Issuer ID（.p8 共用）</translation>
    </message>
    <message>
        <source>이미 등록된 키의 Issuer ID 로 채워 뒀습니다. 값이 다르면 고치세요.</source>
        <translation>已填入已登錄金鑰的 Issuer ID。若值不同，請修正。</translation>
    </message>
    <message>
        <source>이미 있는 키를 덮어쓴다</source>
        <translation>覆寫已存在的金鑰</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>등록</source>
        <translation>登錄</translation>
    </message>
    <message>
        <source>찾은 키 %1개</source>
        <translation type="vanished">找到的金鑰：%1 個</translation>
    </message>
    <message>
        <source>중복 %1개</source>
        <translation type="vanished">重複：%1 個</translation>
    </message>
    <message numerus="yes">
        <source>찾은 키 %n개</source>
        <translation>
            <numerusform>找到 %n 個金鑰</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>중복 %n개</source>
        <translation>
            <numerusform>%n 個重複</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyVaultManagerView</name>
    <message>
        <source>서비스 계정</source>
        <translation>服務帳戶</translation>
    </message>
    <message>
        <source>키</source>
        <translation>金鑰</translation>
    </message>
    <message>
        <source>파일에서 추가…</source>
        <translation>從檔案加入…</translation>
    </message>
    <message>
        <source>폴더에서 찾아 등록…</source>
        <translation>從資料夾尋找並登錄…</translation>
    </message>
    <message>
        <source>백업 내보내기</source>
        <translation>匯出備份</translation>
    </message>
    <message>
        <source>등록된 키가 없습니다.</source>
        <translation>沒有已登錄的金鑰。</translation>
    </message>
    <message>
        <source>키 파일을 고르면 %1에 넣어 둡니다. 그 뒤에는 원본 파일을 지워도·옮겨도 계속 쓸 수 있습니다.</source>
        <translation>選擇金鑰檔案後會存入 %1。之後即使刪除或移動原始檔案，仍可繼續使用。</translation>
    </message>
    <message>
        <source>프로젝트 ID</source>
        <translation>專案 ID</translation>
    </message>
    <message>
        <source>붙여 둔 이름</source>
        <translation>自訂名稱</translation>
    </message>
    <message>
        <source>등록일</source>
        <translation>登錄日期</translation>
    </message>
    <message>
        <source>키 본문을 %1에 넣어 둡니다</source>
        <translation>將金鑰內容存入 %1</translation>
    </message>
    <message>
        <source>원본 파일 열기</source>
        <translation>打開原始檔案</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>키를 등록했습니다. %1에 넣어 두었습니다.</source>
        <translation>已登錄金鑰。已存入 %1。</translation>
    </message>
    <message>
        <source>이미 같은 키가 등록돼 있습니다.</source>
        <translation>已登錄相同的金鑰。</translation>
    </message>
    <message>
        <source>비밀 파일을 만들까요?</source>
        <translation>要建立機密檔案嗎？</translation>
    </message>
    <message>
        <source>백업 파일은 암호화되지 않았습니다. 메일이나 채팅으로 보내지 마세요. 키를 다룰 수 있는 사람이 읽을 수 있는 곳에 보관하세요.</source>
        <translation>備份檔案未加密。請勿透過郵件或聊天傳送。請存放在只有可處理金鑰的人才能讀取的地方。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>%1개의 키를 저장했습니다. 이 파일은 암호화되지 않았습니다.</source>
        <translation type="vanished">已儲存 %1 個金鑰。此檔案未加密。</translation>
    </message>
    <message>
        <source>%1개는 건너뛰었습니다.</source>
        <translation>已略過 %1 個。</translation>
    </message>
    <message>
        <source>저장할 키를 찾지 못했습니다. 원본 파일만 남은 키는 직접 골라 주세요.</source>
        <translation>找不到要儲存的金鑰。只剩原始檔案的金鑰請直接選擇。</translation>
    </message>
    <message>
        <source>이 키를 지울까요?</source>
        <translation>要刪除此金鑰嗎？</translation>
    </message>
    <message>
        <source>보관함에서 지웠습니다. 원본 파일은 그대로입니다.</source>
        <translation>已從保管庫刪除。原始檔案保持不變。</translation>
    </message>
    <message>
        <source>보관함에서 지웠지만 %1에서 키 본문을 지우지 못했습니다. %2 접근을 확인한 뒤 %3에서 직접 지워 주세요.</source>
        <translation>已從保管庫刪除，但無法從 %1 刪除金鑰內容。請確認 %2 的存取權後，直接從 %3 刪除。</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>키 백업 저장</source>
        <translation>儲存金鑰備份</translation>
    </message>
    <message>
        <source>가져올 서비스 계정 JSON 키 파일을 선택하세요</source>
        <translation>請選擇要匯入的服務帳戶 JSON 金鑰檔案</translation>
    </message>
    <message>
        <source>키 파일을 찾을 폴더를 선택하세요</source>
        <translation>請選擇要尋找金鑰檔案的資料夾</translation>
    </message>
    <message>
        <source>%1 옮기기</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation>移到 %1</translation>
    </message>
    <message>
        <source>%1 옮겼습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation>已移到 %1。</translation>
    </message>
    <message>
        <source>「%1 옮기기」 를 눌러 %2에 넣어 두세요.</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation type="vanished">請按下「移到 %1」，存入 %2。</translation>
    </message>
    <message>
        <source>%1 보관함에서 지웁니다. 원본 파일은 건드리지 않습니다. 지운 키는 백업 파일이 없으면 다시 쓸 수 없습니다.</source>
        <extracomment>%1 is the key&apos;s name in brackets with its particle: &quot;「AuthKey」 를&quot;.</extracomment>
        <translation>從保管庫刪除 %1。不會變更原始檔案。刪除的金鑰若沒有備份檔案，將無法再使用。</translation>
    </message>
    <message>
        <source>새 키 추가</source>
        <translation>加入新金鑰</translation>
    </message>
    <message>
        <source>파일이나 폴더에서 키를 추가하거나 백업을 내보냅니다</source>
        <translation>從檔案或資料夾加入金鑰，或匯出備份</translation>
    </message>
    <message numerus="yes">
        <source>%n개의 키를 저장했습니다. 이 파일은 암호화되지 않았습니다.</source>
        <translation>
            <numerusform>已儲存 %n 個金鑰。此檔案未加密。</numerusform>
        </translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>正在檢查…</translation>
    </message>
    <message>
        <source>%1에서 키 본문을 찾는 중입니다…</source>
        <translation>正在%1中尋找金鑰…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the key&apos;s name, %2 why its file was not written.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>외 %n개도 저장하지 못했습니다.</source>
        <translation>
            <numerusform>另有 %n 個也無法儲存。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개의 키만 저장했습니다.</source>
        <translation>
            <numerusform>只儲存了 %n 個金鑰。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · 키 목록을 저장하지 못해 지우지 않았습니다: %2</source>
        <extracomment>%1 is the key&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>無法儲存金鑰列表，因此未刪除 %1：%2</translation>
    </message>
    <message>
        <source>%1에서 키를 읽어 백업을 쓰는 중…</source>
        <translation>正在從%1讀取金鑰並寫入備份…</translation>
    </message>
    <message>
        <source>백업을 쓰지 못했습니다.</source>
        <translation>無法寫入備份。</translation>
    </message>
    <message>
        <source>%1 옮기는 중…</source>
        <translation>正在移到 %1…</translation>
    </message>
    <message>
        <source>%1 · %2 옮기지 못했습니다: %3</source>
        <extracomment>%1 is the key&apos;s name, %2 the keyring with its particle (&quot;키링으로&quot;), %3 why.</extracomment>
        <translation>無法將 %1 移到 %2：%3</translation>
    </message>
    <message>
        <source>이유를 알 수 없습니다</source>
        <translation>原因不明</translation>
    </message>
    <message>
        <source>%1 · 키 목록을 저장하지 못해 %2 옮기지 않았습니다: %3</source>
        <extracomment>%1 is the key&apos;s name, %2 the keyring with its particle (&quot;키링으로&quot;), %3 why.</extracomment>
        <translation>無法儲存金鑰列表，因此未將 %1 移到 %2：%3</translation>
    </message>
    <message>
        <source>%1에서 키 본문을 지우는 중…</source>
        <translation>正在從%1中刪除金鑰…</translation>
    </message>
    <message numerus="yes">
        <source>외 %n개</source>
        <translation>
            <numerusform>及其他 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a file and why it failed</comment>
        <extracomment>%1 is the file&apos;s name, %2 why it did not go in.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>KeyVaultMaterial</name>
    <message>
        <source>키 본문을 찾지 못했습니다. 원본 파일이 없고 보관함에도 없습니다 — 백업 파일이나 키를 다시 등록하세요.</source>
        <translation>找不到金鑰內容。沒有原始檔案，保管庫中也沒有 — 請以備份檔案重新登錄金鑰。</translation>
    </message>
    <message>
        <source>키 파일을 읽지 못했습니다. 다른 앱이 옮겼거나 권한이 없을 수 있습니다.</source>
        <translation>無法讀取金鑰檔案。可能被其他 App 移動，或沒有權限。</translation>
    </message>
    <message>
        <source>%1에 접근하지 못했습니다. 잠금 해제 후 다시 시도하세요.</source>
        <translation>無法存取 %1。請解鎖後再試一次。</translation>
    </message>
    <message>
        <source>키 임시 폴더를 만들지 못했습니다: %1</source>
        <translation>無法建立金鑰暫存資料夾：%1</translation>
    </message>
    <message>
        <source>키 파일을 쓰지 못했습니다: %1</source>
        <translation>無法寫入金鑰檔案：%1</translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <source>macOS 키체인</source>
        <translation>macOS 鑰匙圈</translation>
    </message>
    <message>
        <source>시스템 키링</source>
        <translation>系統金鑰圈</translation>
    </message>
    <message>
        <source>키체인</source>
        <translation>鑰匙圈</translation>
    </message>
    <message>
        <source>키링</source>
        <translation>金鑰圈</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n초 안에 답하지 않았습니다. 잠금 해제 창이 떠 있는지 확인하세요.</source>
        <extracomment>%1 is the keyring with its particle: &quot;시스템 키링이&quot;.</extracomment>
        <translation>
            <numerusform>%1在 %n 秒內沒有回應。請檢查是否有解鎖視窗開著。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 접근을 허락하지 않았습니다.</source>
        <translation>未允許存取%1。</translation>
    </message>
    <message>
        <source>%1 접근을 거부했습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;시스템 키링이&quot;.</extracomment>
        <translation>%1拒絕了存取。</translation>
    </message>
    <message>
        <source>이 데스크톱에서 %1 찾지 못했습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;시스템 키링을&quot;.</extracomment>
        <translation>在此桌面上找不到%1。</translation>
    </message>
    <message>
        <source>%1 오류 (코드 %2)</source>
        <extracomment>%1 is the keyring, %2 the keyring library&apos;s error code.</extracomment>
        <translation>%1錯誤（代碼 %2）</translation>
    </message>
    <message>
        <source>%1 잠겨 있습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;시스템 키링이&quot;.</extracomment>
        <translation>%1已鎖定。</translation>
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
        <translation>變更顯示語言（變更後需要重新啟動）</translation>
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
        <translation>切換為 %1 介面並重新啟動 App。目前進行中的工作會保留。</translation>
    </message>
    <message>
        <source>언어를 바꾸려면 다시 시작해야 합니다</source>
        <translation>變更語言需要重新啟動</translation>
    </message>
    <message>
        <source>다시 시작하지 못했습니다</source>
        <translation>無法重新啟動</translation>
    </message>
    <message>
        <source>새 창을 열지 못해 지금 창을 그대로 둡니다. 바꾼 언어는 다음에 앱을 열 때 적용됩니다.</source>
        <translation>無法打開新視窗，保留目前的視窗。變更的語言會在下次打開 App 時套用。</translation>
    </message>
    <message>
        <source>언어를 바꾸지 못했습니다</source>
        <translation>無法變更語言</translation>
    </message>
    <message>
        <source>설정을 디스크에 저장하지 못해 다시 시작하지 않고 지금 언어로 둡니다: %1</source>
        <extracomment>%1 is why: &quot;디스크 공간이 부족합니다&quot;.</extracomment>
        <translation>無法將設定儲存至磁碟，因此不重新啟動，維持目前的語言：%1</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>바뀐 설정 일부를 아직 디스크에 저장하지 못했습니다</source>
        <translation>部分已變更的設定尚未儲存至磁碟</translation>
    </message>
</context>
<context>
    <name>LibraryChips</name>
    <message>
        <source>모든 팀</source>
        <translation>所有團隊</translation>
    </message>
    <message>
        <source>Enterprise 계정</source>
        <translation>Enterprise 帳號</translation>
    </message>
    <message>
        <source>AppStore 계정</source>
        <translation>AppStore 帳號</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>%1 프로파일만 보기</source>
        <translation>只顯示 %1 描述檔</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>已過期</translation>
    </message>
    <message>
        <source>%1일</source>
        <translation type="vanished">%1 天</translation>
    </message>
    <message numerus="yes">
        <source>%n일</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryInstalls</name>
    <message>
        <source>프로파일 목록이 닫혀 설치하지 못했습니다.</source>
        <translation>描述檔列表已關閉，無法安裝。</translation>
    </message>
</context>
<context>
    <name>LibraryProjectBar</name>
    <message>
        <source>프로젝트</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>請選擇專案</translation>
    </message>
    <message>
        <source>스킴 </source>
        <translation>Scheme </translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 프로젝트를 고르거나 「찾아보기…」로 고르세요</source>
        <translation>請在 App 建置分頁選擇專案，或用「瀏覽…」選擇</translation>
    </message>
    <message>
        <source> · 앱 빌드 설정</source>
        <translation> · App 建置設定</translation>
    </message>
    <message>
        <source>JDK 를 찾지 못해 Gradle 조회를 할 수 없습니다</source>
        <translation>找不到 JDK，無法進行 Gradle 查詢</translation>
    </message>
    <message>
        <source>Gradle 조회에 쓰는 JDK: </source>
        <translation>Gradle 查詢使用的 JDK： </translation>
    </message>
    <message>
        <source>앱 빌드 프로젝트로</source>
        <translation>改用 App 建置的專案</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 프로젝트를 다시 봅니다</source>
        <translation>重新檢視在 App 建置分頁選擇的專案</translation>
    </message>
    <message>
        <source>앱 빌드와 같음</source>
        <translation>與 App 建置相同</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 프로젝트입니다. 「찾아보기…」로 고르면 라이브러리만 그 프로젝트를 봅니다.</source>
        <translation>這是在 App 建置分頁選擇的專案。若用「瀏覽…」選擇，只有程式庫會檢視該專案。</translation>
    </message>
    <message>
        <source>모듈</source>
        <translation>模組</translation>
    </message>
    <message>
        <source>스킴</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Swift 패키지를 업데이트할 때 이 스킴으로 resolve 합니다</source>
        <translation>更新 Swift 套件時會以此 Scheme 進行 resolve</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 설정으로 업데이트 · Gradle 조회를 합니다</source>
        <translation>以在 App 建置分頁選擇的設定進行更新和 Gradle 查詢</translation>
    </message>
    <message>
        <source>프로젝트 폴더 선택</source>
        <translation>選擇專案資料夾</translation>
    </message>
</context>
<context>
    <name>LibraryProjectController</name>
    <message>
        <source>고른 곳에서 .xcworkspace · .xcodeproj 를 찾지 못했습니다.</source>
        <translation>在所選位置找不到 .xcworkspace 或 .xcodeproj。</translation>
    </message>
    <message>
        <source>고른 폴더에서 settings.gradle · gradlew 를 찾지 못했습니다.</source>
        <translation>在所選資料夾中找不到 settings.gradle 或 gradlew。</translation>
    </message>
    <message>
        <source>고른 프로젝트 폴더가 없습니다 (연결되지 않은 볼륨일 수 있습니다): %1</source>
        <translation>所選的專案資料夾不存在（可能是未連接的卷宗）：%1</translation>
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
        <translation>Dovenrik</translation>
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
        <translation>無法打開檔案管理員</translation>
    </message>
    <message>
        <source>이 컴퓨터에서 폴더를 열어 줄 파일 관리자를 찾지 못했습니다. 경로를 복사해 직접 여세요.</source>
        <translation>在這台電腦上找不到可打開資料夾的檔案管理員。請拷貝路徑後自行打開。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>경로 복사</source>
        <translation>拷貝路徑</translation>
    </message>
    <message>
        <source>소식</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>MetaCell</name>
    <message>
        <source>— (필수)</source>
        <translation>—（必填）</translation>
    </message>
</context>
<context>
    <name>NativeLibraryRows</name>
    <message>
        <source>64비트 없음</source>
        <translation>無 64 位元</translation>
    </message>
    <message>
        <source>네이티브</source>
        <translation>原生</translation>
    </message>
    <message>
        <source>Gradle 캐시에서 aar/jar 를 찾지 못했습니다 (빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation>在 Gradle 快取中找不到 aar/jar（請建置，或在「以 Gradle 查詢遞移相依項目」後再確認）</translation>
    </message>
    <message>
        <source>16KB 페이지</source>
        <translation>16KB 頁面</translation>
    </message>
    <message>
        <source>64비트 라이브러리 없음</source>
        <translation>沒有 64 位元程式庫</translation>
    </message>
    <message>
        <source>지원</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>미지원 · Android 15+ 16KB 기기에서 로드되지 않습니다. 16KB 정렬로 빌드된 새 버전으로 올리세요.</source>
        <translation>不支援：無法在 Android 15+ 的 16KB 裝置上載入。請升級到以 16KB 對齊建置的新版本。</translation>
    </message>
    <message>
        <source>알 수 없음 (Android 노트 없음)</source>
        <translation>不明（沒有 Android 附註）</translation>
    </message>
    <message>
        <source>라이브러리</source>
        <translation>程式庫</translation>
    </message>
    <message>
        <source>없음 (.so 가 들어 있지 않음)</source>
        <translation>無（不含 .so）</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>檔案</translation>
    </message>
</context>
<context>
    <name>NewProfileController</name>
    <message>
        <source>%1 에는 %2 프로파일이 없습니다.</source>
        <translation>%1 沒有 %2 描述檔。</translation>
    </message>
    <message>
        <source>번들 ID 를 고르세요.</source>
        <translation>請選擇套件 ID。</translation>
    </message>
    <message>
        <source>이름을 입력하세요.</source>
        <translation>請輸入名稱。</translation>
    </message>
    <message>
        <source>같은 이름의 프로파일이 이미 있습니다.</source>
        <translation>已有同名的描述檔。</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다.</source>
        <translation>沒有可用的 %1 憑證。</translation>
    </message>
    <message>
        <source>인증서를 하나 이상 고르세요.</source>
        <translation>請至少選擇一個憑證。</translation>
    </message>
    <message>
        <source>기기를 하나 이상 고르세요.</source>
        <translation>請至少選擇一台裝置。</translation>
    </message>
    <message>
        <source>번들 ID · 인증서 목록을 받지 못했습니다: %1</source>
        <translation>無法取得套件 ID 和憑證列表：%1</translation>
    </message>
    <message>
        <source> 포털의 프로파일 목록에서 내려받으세요.</source>
        <translation> 請從入口網站的描述檔列表下載。</translation>
    </message>
    <message>
        <source>포털에 프로파일 %1 만들었지만 설치하지 못했습니다: %2</source>
        <extracomment>%1 is the profile&apos;s name in brackets with its particle: &quot;「App Store」 를&quot;.</extracomment>
        <translation>已在入口網站建立描述檔 %1，但無法安裝：%2</translation>
    </message>
</context>
<context>
    <name>NewProfileSheet</name>
    <message>
        <source>번들 ID · 인증서를 불러오는 중…</source>
        <translation>正在載入套件 ID 和憑證…</translation>
    </message>
    <message>
        <source>1 · 기본</source>
        <translation>1 · 基本資訊</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>類型</translation>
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
        <translation>平台</translation>
    </message>
    <message>
        <source>번들 ID · 이름 검색</source>
        <translation>搜尋套件 ID 或名稱</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>套件 ID</translation>
    </message>
    <message>
        <source>프로파일 이름</source>
        <translation>描述檔名稱</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>2 · 인증서</source>
        <translation>2 · 憑證</translation>
    </message>
    <message>
        <source>인증서 새로고침</source>
        <translation>重新整理憑證</translation>
    </message>
    <message>
        <source>3 · 기기</source>
        <translation>3 · 裝置</translation>
    </message>
    <message>
        <source>모두 선택</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>이름, UDID 검색</source>
        <translation>搜尋名稱、UDID</translation>
    </message>
    <message>
        <source>이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요.</source>
        <translation>此平台沒有已註冊的裝置。請先在裝置分頁註冊。</translation>
    </message>
    <message>
        <source>비활성 기기는 목록에 나오지 않습니다</source>
        <translation>已停用的裝置不會顯示在列表中</translation>
    </message>
    <message>
        <source>만들었습니다</source>
        <translation>已建立</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>建立新描述檔</translation>
    </message>
    <message>
        <source>인증서 %1</source>
        <translation>憑證 %1</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>裝置 %1</translation>
    </message>
    <message>
        <source>만료 예상 %1</source>
        <translation>預計到期 %1</translation>
    </message>
    <message>
        <source>만들고 설치하는 중…</source>
        <translation>正在建立並安裝…</translation>
    </message>
    <message>
        <source>Enterprise 는 Enterprise 계정의 키에서만 만들 수 있습니다. 아니면 Apple 이 거절합니다.</source>
        <translation>Enterprise 描述檔只能以 Enterprise 帳號的金鑰建立。否則 Apple 會拒絕。</translation>
    </message>
    <message>
        <source>macOS 에는 Ad Hoc · Enterprise 가 없습니다</source>
        <translation>macOS 沒有 Ad Hoc 和 Enterprise</translation>
    </message>
    <message>
        <source>이 플랫폼의 번들 ID 가 없습니다. Apple Developer › Identifiers 에서 먼저 만드세요.</source>
        <translation>沒有此平台的套件 ID。請先在 Apple Developer › Identifiers 建立。</translation>
    </message>
    <message>
        <source>와일드카드 · 푸시 등 일부 기능 안 됨</source>
        <translation>萬用字元、推播等部分功能無法使用</translation>
    </message>
    <message>
        <source>%1 · 명시적</source>
        <translation>%1 · 明確</translation>
    </message>
    <message>
        <source>같은 이름의 프로파일이 이미 있습니다. 다른 이름을 쓰거나 기존 것을 「다시 만들기」 하세요.</source>
        <translation>已有同名的描述檔。請使用其他名稱，或將現有描述檔「重新產生」。</translation>
    </message>
    <message>
        <source>번들 ID 와 종류로 자동 제안 · 고칠 수 있음</source>
        <translation>依套件 ID 和類型自動建議 · 可修改</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다</source>
        <translation>沒有可用的 %1 憑證</translation>
    </message>
    <message>
        <source>가장 최근</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 의 %1에 있어야 합니다.</source>
        <translation>若要以此描述檔簽署，該憑證的私密金鑰必須位於簽署用 Mac 的 %1 中。</translation>
    </message>
    <message>
        <source>이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 에 있어야 합니다.</source>
        <translation>若要以此描述檔簽署，該憑證的私密金鑰必須位於簽署用的 Mac 上。</translation>
    </message>
    <message>
        <source>기기를 넣지 않는 종류입니다</source>
        <translation>此類型不包含裝置</translation>
    </message>
    <message>
        <source>App Store 프로파일은 스토어 · TestFlight 업로드용이라 기기 목록이 없습니다. 기기에 바로 설치하려면 Ad Hoc 이나 Development 를 고르세요.</source>
        <translation>App Store 描述檔用於商店和 TestFlight 上傳，沒有裝置列表。若要直接安裝到裝置，請選擇 Ad Hoc 或 Development。</translation>
    </message>
    <message>
        <source>Enterprise 프로파일은 기기 제한 없이 조직 안에 배포합니다.</source>
        <translation>Enterprise 描述檔不限裝置，於組織內部發佈。</translation>
    </message>
    <message>
        <source>%1 / %2 선택</source>
        <translation>已選擇 %1 / %2</translation>
    </message>
    <message>
        <source>만료</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>고쳐서 다시</source>
        <translation>修改後重試</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>만들고 설치</source>
        <translation>建立並安裝</translation>
    </message>
    <message>
        <source>「%1 있음」 인증서만 %2 서명할 수 있습니다 (개인 키가 %3에 있음).</source>
        <extracomment>%1 and %2 are this computer with its particles: &quot;이 컴퓨터에&quot;, &quot;이 컴퓨터에서&quot;.</extracomment>
        <translation type="vanished">只有「已%1」的憑證才能%2簽署（私密金鑰位於 %3 中）。</translation>
    </message>
    <message>
        <source>「%1 있음」 인증서만 %2 서명할 수 있습니다 (개인 키가 있음).</source>
        <extracomment>%1 and %2 are this computer with its particles: &quot;이 컴퓨터에&quot;, &quot;이 컴퓨터에서&quot;.</extracomment>
        <translation type="vanished">只有「已%1」的憑證才能%2簽署（有私密金鑰）。</translation>
    </message>
    <message>
        <source>%1 Provisioning Profiles 폴더</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터의&quot;.</extracomment>
        <translation>%1 Provisioning Profiles 資料夾</translation>
    </message>
    <message>
        <source>다시 설치</source>
        <translation>重新安裝</translation>
    </message>
    <message>
        <source>%1 %2 인증서만 넣을 수 있습니다</source>
        <extracomment>%1 is the kind of profile with its particle: &quot;App Store 는&quot;.</extracomment>
        <translation>%1 只能放入 %2 憑證</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서 %1 새로 만든 뒤 「인증서 새로고침」 하세요.</source>
        <extracomment>%1 is the certificate&apos;s name in brackets with its particle: &quot;「Apple Distribution」 을&quot;.</extracomment>
        <translation type="vanished">請在 Xcode › 設定 › 帳號 › 管理憑證 中重新建立 %1，再「重新整理憑證」。</translation>
    </message>
    <message>
        <source>%1 %2 새로 만든 뒤 「인증서 새로고침」 하세요.</source>
        <extracomment>%1 is where certificates are made, with its particle: &quot;Xcode › 설정 › 계정 › 인증서 관리에서&quot;; %2 is the certificate&apos;s name in brackets with its particle: &quot;「Apple Distribution」 을&quot;.</extracomment>
        <translation>請%1重新建立%2，再「重新整理憑證」。</translation>
    </message>
    <message>
        <source>「Apple %1」</source>
        <extracomment>the certificate&apos;s name as the sentence quotes it; %1 is &quot;Distribution&quot; or &quot;Development&quot;.</extracomment>
        <translation>「Apple %1」</translation>
    </message>
</context>
<context>
    <name>NewsDownload</name>
    <message>
        <source>소식 주소는 https 여야 합니다: %1</source>
        <translation>消息位址必須是 https：%1</translation>
    </message>
    <message>
        <source>소식 서버가 다른 서버로 넘겨 따라가지 않았습니다.</source>
        <translation>消息伺服器重新導向至其他伺服器，未跟隨。</translation>
    </message>
    <message>
        <source>소식 서버가 %1초 안에 답하지 않았습니다.</source>
        <translation type="vanished">消息伺服器未在 %1 秒內回應。</translation>
    </message>
    <message>
        <source>소식 서버의 응답이 올바르지 않습니다 (HTTP %1).</source>
        <translation>消息伺服器的回應不正確（HTTP %1）。</translation>
    </message>
    <message>
        <source>소식 문서가 너무 큽니다.</source>
        <translation>消息文件太大。</translation>
    </message>
    <message numerus="yes">
        <source>소식 서버가 %n초 안에 답하지 않았습니다.</source>
        <translation>
            <numerusform>消息伺服器未在 %n 秒內回應。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewsPage</name>
    <message>
        <source>소식</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>NewsStore</name>
    <message>
        <source>소식</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>NewsView</name>
    <message>
        <source>새 소식</source>
        <translation>新消息</translation>
    </message>
    <message>
        <source>기한 지남</source>
        <translation>已過期限</translation>
    </message>
    <message>
        <source>오늘 마감</source>
        <translation>今天截止</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation type="vanished">剩 %1 天</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Dovenrik 업데이트 내역</source>
        <translation>Dovenrik 更新內容</translation>
    </message>
    <message>
        <source>개발자 소식</source>
        <translation>開發者消息</translation>
    </message>
    <message>
        <source>버전마다 바뀐 점입니다. 지금 쓰는 버전은 %1 입니다.</source>
        <translation>各版本的變更內容。目前使用的版本為 %1。</translation>
    </message>
    <message>
        <source>Apple · Google 의 심사 · 정책 소식을 골라 짧게 정리했습니다. 자세한 내용은 원문에서 확인하세요.</source>
        <translation>精選 Apple 和 Google 的審查與政策消息並簡短整理。詳細內容請查看原文。</translation>
    </message>
    <message>
        <source>받은 시각 %1</source>
        <translation>取得時間 %1</translation>
    </message>
    <message>
        <source>%1건</source>
        <translation type="vanished">%1 則</translation>
    </message>
    <message>
        <source>새 소식을 받아 오지 못해 마지막으로 받은 목록을 보여 줍니다.</source>
        <translation>無法取得新消息，顯示上次取得的列表。</translation>
    </message>
    <message>
        <source>소식을 받아 오지 못했습니다. 인터넷 연결을 확인한 뒤 「새로고침」 을 눌러 주세요.</source>
        <translation>無法取得消息。請檢查網際網路連線後按下「重新整理」。</translation>
    </message>
    <message>
        <source>아직 소식이 없습니다.</source>
        <translation>尚無消息。</translation>
    </message>
    <message>
        <source>지금 버전</source>
        <translation>目前版本</translation>
    </message>
    <message>
        <source>새 버전</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>변경 사항 보기</source>
        <translation>查看變更內容</translation>
    </message>
    <message>
        <source>원문 보기</source>
        <translation>查看原文</translation>
    </message>
    <message>
        <source>기한 %1</source>
        <translation>期限 %1</translation>
    </message>
    <message>
        <source>소식을 받아 올 주소가 정해지지 않은 빌드입니다. 받을 소식이 없습니다.</source>
        <translation>此建置未設定消息來源位址。沒有可取得的消息。</translation>
    </message>
    <message numerus="yes">
        <source>%n건</source>
        <translation>
            <numerusform>%n 則</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>D-%n</source>
        <comment>days left until the deadline</comment>
        <translation>
            <numerusform>還剩 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>소식 분류</source>
        <translation>消息分類</translation>
    </message>
</context>
<context>
    <name>OTADistribution</name>
    <message>
        <source>파일을 읽을 수 없습니다: %1</source>
        <translation>無法讀取檔案：%1</translation>
    </message>
    <message>
        <source>manifest 에 넣을 번들 ID 가 없습니다. 프로젝트 정보를 확인하세요.</source>
        <translation>沒有要放入 manifest 的套件 ID。請確認專案資訊。</translation>
    </message>
    <message>
        <source>폴더를 만들지 못했습니다: %1</source>
        <translation>無法建立資料夾：%1</translation>
    </message>
    <message>
        <source>이전 복사본을 지우지 못했습니다: %1</source>
        <translation>無法刪除先前的副本：%1</translation>
    </message>
    <message>
        <source>파일을 복사하지 못했습니다: %1 → %2 (%3)</source>
        <translation>無法拷貝檔案：%1 → %2（%3）</translation>
    </message>
    <message>
        <source>SHA-256 계산을 시작하지 못했습니다: %1</source>
        <translation>無法開始計算 SHA-256：%1</translation>
    </message>
    <message>
        <source>파일을 읽는 중 오류가 났습니다: %1 (%2)</source>
        <translation>讀取檔案時發生錯誤：%1（%2）</translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소입니다. manifest 에는 IPA 파일 주소(…/&lt;파일&gt;.ipa)가 필요합니다.</source>
        <translation>IPA URL 是資料夾位址。manifest 需要 IPA 檔案位址（…/&lt;檔案&gt;.ipa）。</translation>
    </message>
    <message>
        <source>manifest 를 만들지 못했습니다.</source>
        <translation>無法產生 manifest。</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL</source>
        <translation type="vanished">圖像 57·512 URL</translation>
    </message>
    <message>
        <source>빌드마다</source>
        <translation type="vanished">每次建置時</translation>
    </message>
    <message>
        <source>변경 사항</source>
        <translation>變更內容</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>%1 아이콘</source>
        <translation>%1 圖像</translation>
    </message>
    <message>
        <source>버전 %1 (%2)</source>
        <translation>版本 %1 (%2)</translation>
    </message>
    <message>
        <source>%1 설치</source>
        <translation>安裝 %1</translation>
    </message>
    <message>
        <source>설치 링크 QR — 다른 기기 카메라로 스캔</source>
        <translation>安裝連結 QR — 用其他裝置的相機掃描</translation>
    </message>
    <message>
        <source>iPhone·iPad 의 Safari 에서 이 페이지를 열고 버튼을 누르세요. 다른 앱의 웹 화면이나 메신저 미리보기에서는 설치가 시작되지 않을 수 있습니다.</source>
        <translation>請在 iPhone 或 iPad 的 Safari 中打開此頁面並點一下按鈕。在其他 App 內的網頁畫面或通訊軟體的預覽中，可能無法開始安裝。</translation>
    </message>
    <message>
        <source>Ad Hoc 빌드는 이 기기가 프로비저닝 프로파일에 등록돼 있어야 설치됩니다. 설치가 끝나지 않으면 기기 등록 여부를 확인하세요.</source>
        <translation>Ad Hoc 建置必須將此裝置登錄在佈建描述檔中才能安裝。若安裝未完成，請確認裝置是否已註冊。</translation>
    </message>
    <message>
        <source>사내(Enterprise) 빌드는 설치 뒤 앱이 열리지 않으면 설정 › 일반 › VPN 및 기기 관리에서 개발자를 신뢰하세요 (iOS 18 이상은 허용 후 재시동).</source>
        <translation>企業內部（Enterprise）建置在安裝後若無法打開 App，請在「設定 › 一般 › VPN 與裝置管理」中信任開發者（iOS 18 以上允許後需重新開機）。</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>建置版本</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>套件 ID</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>產生時間</translation>
    </message>
    <message>
        <source>OTA IPA URL을 https 주소로 입력하세요.</source>
        <translation>請以 https 位址輸入 OTA IPA URL。</translation>
    </message>
    <message>
        <source>OTA IPA URL은 https:// 로 시작하는 올바른 주소여야 합니다. iOS 는 http 주소로는 설치하지 않습니다.</source>
        <translation>OTA IPA URL 必須是以 https:// 開頭的正確位址。iOS 不會透過 http 位址安裝。</translation>
    </message>
    <message>
        <source>manifest URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>manifest URL 必須是以 https:// 開頭的正確位址。</translation>
    </message>
    <message>
        <source>아이콘 57 URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>圖像 57 URL 必須是以 https:// 開頭的正確位址。</translation>
    </message>
    <message>
        <source>아이콘 512 URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>圖像 512 URL 必須是以 https:// 開頭的正確位址。</translation>
    </message>
    <message>
        <source>manifest URL의 호스트(%1)가 IPA 호스트(%2)와 다릅니다. 두 파일 모두 기기에서 열리는지 확인하세요.</source>
        <translation>manifest URL 的主機（%1）與 IPA 主機（%2）不同。請確認兩個檔案在裝置上都能打開。</translation>
    </message>
    <message>
        <source>manifest URL이 폴더 주소라서 빌드마다 manifest 파일 이름(&lt;파일&gt;.manifest.plist)을 붙여 씁니다. manifest 를 그 폴더에 올리세요.</source>
        <translation>manifest URL 是資料夾位址，因此每次建置時會附上 manifest 檔名（&lt;檔案&gt;.manifest.plist）。請將 manifest 上傳到該資料夾。</translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소라서 빌드마다 IPA 파일 이름을 붙여 씁니다. 결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.</source>
        <translation>IPA URL 是資料夾位址，因此每次建置時會附上 IPA 檔名。請將結果資料夾中的 IPA、manifest 和 install.html 全部上傳到該資料夾。</translation>
    </message>
    <message>
        <source>IPA URL이 .ipa 로 끝나지 않습니다. 업로드한 IPA 파일의 정확한 주소인지 확인하세요.</source>
        <translation>IPA URL 不是以 .ipa 結尾。請確認是否為所上傳 IPA 檔案的正確位址。</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL이 모두 있어야 Xcode 도 manifest 를 만듭니다. 없으면 Dovenrik 가 만든 manifest 만 사용하고 설치 중 기본 아이콘이 보입니다.</source>
        <translation>圖像 57·512 URL 都必須填寫，Xcode 才會產生 manifest。若未填寫，只會使用 Dovenrik 製作的 manifest，安裝時會顯示預設圖像。</translation>
    </message>
    <message>
        <source>QR 코드를 만들지 못해 건너뜁니다: %1</source>
        <translation>無法製作 QR 碼，已略過：%1</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>無法寫入檔案：%1（%2）</translation>
    </message>
    <message>
        <source>같은 이름의 폴더가 있습니다</source>
        <translation>已有同名的資料夾</translation>
    </message>
    <message>
        <source>manifest URL이 폴더 주소라서 만들 때 manifest 파일 이름(&lt;파일&gt;.manifest.plist)을 붙여 씁니다. manifest 를 그 폴더에 올리세요.</source>
        <translation>manifest URL 是資料夾位址，產生時會加上 manifest 檔案名稱（&lt;檔案&gt;.manifest.plist）。請將 manifest 上傳到該資料夾。</translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소라서 만들 때 IPA 파일 이름을 붙여 씁니다. 결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.</source>
        <translation>IPA URL 是資料夾位址，產生時會加上 IPA 檔案名稱。請將結果資料夾中的 IPA、manifest 和 install.html 全部上傳到該資料夾。</translation>
    </message>
</context>
<context>
    <name>OTAGeneratorCore</name>
    <message>
        <source>설치 파일을 만드는 중입니다.</source>
        <translation>正在製作安裝檔案。</translation>
    </message>
    <message>
        <source>설치 파일을 만들지 못했습니다: %1</source>
        <translation>無法製作安裝檔案：%1</translation>
    </message>
    <message>
        <source>설치 페이지 주소 복사됨</source>
        <translation>已拷貝安裝頁面位址</translation>
    </message>
</context>
<context>
    <name>OTAGeneratorPage</name>
    <message>
        <source>앱 정보</source>
        <translation>App 資訊</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>App 名稱</translation>
    </message>
    <message>
        <source>변경 사항 (선택 · 한 줄에 하나, install.html에 표시)</source>
        <translation>變更內容（選填，每列一項，顯示在 install.html）</translation>
    </message>
    <message>
        <source>설치 주소</source>
        <translation>安裝位址</translation>
    </message>
    <message>
        <source>install.html</source>
        <translation>install.html</translation>
    </message>
    <message>
        <source>QR 코드</source>
        <translation>QR 碼</translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation>%1 描述檔</translation>
    </message>
</context>
<context>
    <name>OTAGeneratorView</name>
    <message>
        <source>OTA 배포 파일 생성</source>
        <translation>產生 OTA 發佈檔案</translation>
    </message>
    <message>
        <source>Ad Hoc · Enterprise · Development로 서명한 IPA로 manifest.plist · install.html · QR 코드를 만들어 IPA 옆 「&lt;IPA 이름&gt;_OTA」 폴더에 IPA와 함께 둡니다. 폴더째 https 서버에 올리면 기기의 Safari에서 설치할 수 있습니다.</source>
        <translation>以 Ad Hoc、Enterprise 或 Development 簽署的 IPA 製作 manifest.plist、install.html 和 QR 碼，並與 IPA 一起放在 IPA 旁的「&lt;IPA 名稱&gt;_OTA」資料夾中。將整個資料夾上傳到 https 伺服器後，即可在裝置的 Safari 中安裝。</translation>
    </message>
    <message>
        <source>IPA 파일을 끌어다 놓으세요</source>
        <translation>請將 IPA 檔案拖放到這裡</translation>
    </message>
    <message>
        <source>앱 정보는 IPA에서 자동으로 읽습니다</source>
        <translation>App 資訊會自動從 IPA 讀取</translation>
    </message>
    <message>
        <source>IPA 선택…</source>
        <translation>選擇 IPA…</translation>
    </message>
    <message>
        <source>다른 IPA…</source>
        <translation>其他 IPA…</translation>
    </message>
    <message>
        <source>IPA 정보를 읽는 중…</source>
        <translation>正在讀取 IPA 資訊…</translation>
    </message>
    <message>
        <source>IPA에서 읽음 · 고칠 수 있음</source>
        <translation>從 IPA 讀取 · 可修改</translation>
    </message>
    <message>
        <source>비우면 IPA 파일 이름</source>
        <translation>留空則使用 IPA 檔名</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>套件 ID</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>建置版本</translation>
    </message>
    <message>
        <source>https://files.example.com/app/ 또는 …/&lt;파일&gt;.ipa</source>
        <translation>https://files.example.com/app/ 或 …/&lt;檔案&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 IPA와 같은 폴더</source>
        <translation>留空則為與 IPA 相同的資料夾</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>留空則使用 App 名稱</translation>
    </message>
    <message>
        <source>https://… 57×57 PNG (선택)</source>
        <translation>https://… 57×57 PNG（選填）</translation>
    </message>
    <message>
        <source>https://… 512×512 PNG (선택)</source>
        <translation>https://… 512×512 PNG（選填）</translation>
    </message>
    <message>
        <source>조직 이름</source>
        <translation>組織名稱</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>아이콘 57 URL</source>
        <translation>圖像 57 URL</translation>
    </message>
    <message>
        <source>아이콘 512 URL</source>
        <translation>圖像 512 URL</translation>
    </message>
    <message>
        <source>manifest는 항상 만듭니다</source>
        <translation>一律製作 manifest</translation>
    </message>
    <message>
        <source>OTA 설치 파일을 만들 IPA 를 선택하세요</source>
        <translation>請選擇要製作 OTA 安裝檔案的 IPA</translation>
    </message>
    <message>
        <source>IPA (*.ipa *.IPA)</source>
        <translation>IPA (*.ipa *.IPA)</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.ipa</source>
        <translation>&lt;檔案&gt;.ipa</translation>
    </message>
    <message>
        <source>카메라로 찍으면 Safari에서 설치 페이지가 열립니다</source>
        <translation>用相機拍攝後，會在 Safari 中打開安裝頁面</translation>
    </message>
    <message>
        <source>카메라로 찍으면 설치 링크가 열립니다</source>
        <translation>用相機拍攝後，會打開安裝連結</translation>
    </message>
    <message>
        <source>설치 페이지 주소</source>
        <translation>安裝頁面位址</translation>
    </message>
    <message>
        <source>설치 링크</source>
        <translation>安裝連結</translation>
    </message>
    <message>
        <source>서버에 올릴 파일 · %1</source>
        <translation>要上傳到伺服器的檔案 · %1</translation>
    </message>
    <message>
        <source>IPA와 같은 폴더</source>
        <translation>與 IPA 相同的資料夾</translation>
    </message>
    <message>
        <source>IPA 옆 「&lt;IPA 이름&gt;_OTA」 폴더에 IPA와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.</source>
        <translation>在 IPA 旁的「&lt;IPA 名稱&gt;_OTA」資料夾中建立 IPA 和安裝檔案（%1）。若有同名檔案會覆寫。</translation>
    </message>
</context>
<context>
    <name>OTAMakeRow</name>
    <message>
        <source>설치 파일 만들기</source>
        <translation>製作安裝檔案</translation>
    </message>
    <message>
        <source>만드는 중…</source>
        <translation>正在製作…</translation>
    </message>
</context>
<context>
    <name>OTAResolvedURLLabel</name>
    <message>
        <source>설치 파일 주소 복사</source>
        <translation>拷貝安裝檔案位址</translation>
    </message>
</context>
<context>
    <name>OTAResultPanel</name>
    <message>
        <source>결과</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>설치 파일을 만들면 QR 코드와 설치 주소가 여기에 표시됩니다.</source>
        <translation>製作安裝檔案後，QR 碼和安裝位址會顯示在這裡。</translation>
    </message>
    <message>
        <source>설치 파일을 만들었습니다</source>
        <translation>已製作安裝檔案</translation>
    </message>
    <message>
        <source>주소 복사</source>
        <translation>拷貝位址</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>알 수 없는 오류</source>
        <translation>不明錯誤</translation>
    </message>
</context>
<context>
    <name>OutputFolderCleanup</name>
    <message>
        <source>산출물 폴더를 만들지 못했습니다: %1</source>
        <translation>無法建立產出檔資料夾：%1</translation>
    </message>
    <message>
        <source>산출물 폴더를 만들지 못했습니다: %1 (폴더 자리에 파일이 있습니다: %2)</source>
        <translation>無法建立產出檔資料夾：%1（資料夾位置上有檔案：%2）</translation>
    </message>
    <message>
        <source>빈 산출물 폴더 정리: %1</source>
        <translation>清理空的產出檔資料夾：%1</translation>
    </message>
</context>
<context>
    <name>OutputPanel</name>
    <message>
        <source>저장 폴더</source>
        <translation>儲存資料夾</translation>
    </message>
    <message>
        <source>파일명 규칙</source>
        <translation>檔名規則</translation>
    </message>
    <message>
        <source>iOS · Android 공통 고정 규칙입니다. 작업명은 프로젝트 폴더 이름을 씁니다.</source>
        <translation>iOS 和 Android 共用的固定規則。工作名稱使用專案資料夾名稱。</translation>
    </message>
    <message>
        <source>생성 구조</source>
        <translation>產生的結構</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>%1 둘 폴더…</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>存放 %1 的資料夾…</translation>
    </message>
    <message>
        <source>작업명_버전_versionCode</source>
        <translation>工作名稱_版本_versionCode</translation>
    </message>
</context>
<context>
    <name>OutsideFile</name>
    <message>
        <source>%1 읽지 못했습니다: 일반 파일이 아니거나 읽을 수 없습니다</source>
        <translation>無法讀取 %1：不是一般檔案或無法讀取</translation>
    </message>
    <message>
        <source>%1 %2 보다 커서 읽지 않았습니다</source>
        <translation>%1 大於 %2，未讀取</translation>
    </message>
    <message>
        <source>%1 UTF-8 텍스트가 아니어서 읽지 않았습니다</source>
        <translation>%1 不是 UTF-8 文字，未讀取</translation>
    </message>
</context>
<context>
    <name>PlatformPickerView</name>
    <message>
        <source>서명 · 프로파일 · 산출물 검사 · OTA 배포</source>
        <translation>簽署 · 描述檔 · 產出檢查 · OTA 發佈</translation>
    </message>
    <message>
        <source>모듈 · Flavor · JDK · 산출물 검사</source>
        <translation>模組 · Flavor · JDK · 產出檢查</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 → IPA</source>
        <translation>Xcode 專案 → IPA</translation>
    </message>
    <message>
        <source>Gradle 프로젝트 → APK / AAB</source>
        <translation>Gradle 專案 → APK / AAB</translation>
    </message>
    <message>
        <source>앱 빌드 · 업로드</source>
        <translation>App 建置 · 上傳</translation>
    </message>
    <message>
        <source>프로파일 · 산출물 검사</source>
        <translation>描述檔 · 產出檢查</translation>
    </message>
    <message>
        <source>OTA 배포 · 히스토리</source>
        <translation>OTA 發佈 · 歷史記錄</translation>
    </message>
    <message>
        <source>APK · AAB 내보내기 · 업로드</source>
        <translation>APK · AAB 匯出 · 上傳</translation>
    </message>
    <message>
        <source>Flavor 매트릭스 · 빌드 환경</source>
        <translation>Flavor 矩陣 · 建置環境</translation>
    </message>
    <message>
        <source>산출물 검사 · 히스토리</source>
        <translation>產出檢查 · 歷史記錄</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>작업할 플랫폼을 선택하세요. 배포 정보와 파일명·폴더 구조는 두 플랫폼이 같은 방식으로 씁니다.</source>
        <translation>請選擇要使用的平台。兩個平台的發佈資訊與檔名、資料夾結構皆採用相同方式。</translation>
    </message>
    <message>
        <source>대기열에 실행 %1 · 대기 %2 작업이 있습니다. 플랫폼을 바꿔도 계속 진행됩니다.</source>
        <translation>佇列中有執行中 %1 個、等待中 %2 個工作。切換平台後仍會繼續進行。</translation>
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
        <translation>Apple 和 Google 的消息及 Dovenrik 更新內容</translation>
    </message>
    <message>
        <source>현재 %1 화면</source>
        <translation>目前為 %1 畫面</translation>
    </message>
    <message>
        <source>%1 화면으로 전환</source>
        <translation>切換到 %1 畫面</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>平台</translation>
    </message>
    <message numerus="yes">
        <source>읽지 않은 소식 %n개</source>
        <translation>
            <numerusform>%n 則未讀消息</numerusform>
        </translation>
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
        <translation type="vanished">用 brew install gradle 安裝</translation>
    </message>
    <message>
        <source>gradle.org 에서 내려받아 PATH 에 두세요</source>
        <translation type="vanished">從 gradle.org 下載並放入 PATH</translation>
    </message>
    <message>
        <source>이 Mac 에</source>
        <translation>在這台 Mac 上</translation>
    </message>
    <message>
        <source>이 컴퓨터에</source>
        <translation>在這台電腦上</translation>
    </message>
    <message>
        <source>이 Mac 에만</source>
        <translation>只在這台 Mac 上</translation>
    </message>
    <message>
        <source>이 컴퓨터에만</source>
        <translation>只在這台電腦上</translation>
    </message>
    <message>
        <source>이 Mac 에서</source>
        <translation>在這台 Mac 上</translation>
    </message>
    <message>
        <source>이 컴퓨터에서</source>
        <translation>在這台電腦上</translation>
    </message>
    <message>
        <source>이 Mac 의</source>
        <translation>這台 Mac 的</translation>
    </message>
    <message>
        <source>이 컴퓨터의</source>
        <translation>這台電腦的</translation>
    </message>
    <message>
        <source>Xcode 가 설치된 Mac 이 필요합니다.</source>
        <translation>需要安裝了 Xcode 的 Mac。</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서</source>
        <translation>在 Xcode › 設定 › 帳號 › 管理憑證中</translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트의 인증서 페이지에서</source>
        <translation>在 Apple Developer 網站的憑證頁面</translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 brew install gradle 로 설치하세요.</source>
        <translation>找不到 Gradle。請使用專案的 gradlew，或用 brew install gradle 安裝。</translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 gradle.org 에서 내려받아 PATH 에 두세요.</source>
        <translation>找不到 Gradle。請使用專案的 gradlew，或從 gradle.org 下載後放到 PATH 中。</translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 brew install gradle 로 설치하세요.</source>
        <translation>此專案沒有 gradlew，也找不到已安裝的 Gradle。請在專案中加入 Gradle wrapper，或用 brew install gradle 安裝 Gradle。</translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 gradle.org 에서 내려받아 PATH 에 두세요.</source>
        <translation>此專案沒有 gradlew，也找不到已安裝的 Gradle。請在專案中加入 Gradle wrapper，或從 gradle.org 下載 Gradle 後加入 PATH。</translation>
    </message>
    <message>
        <source>⌘클릭 · ⇧클릭</source>
        <translation>⌘-按一下 · ⇧-按一下</translation>
    </message>
    <message>
        <source>Ctrl+클릭 · Shift+클릭</source>
        <translation>Ctrl+按一下 · Shift+按一下</translation>
    </message>
    <message>
        <source>이 Mac 에 있음</source>
        <translation>已在這台 Mac 上</translation>
    </message>
    <message>
        <source>이 컴퓨터에 있음</source>
        <translation>已在這台電腦上</translation>
    </message>
    <message>
        <source>「이 Mac 에 있음」 인증서만 이 Mac 에서 서명할 수 있습니다 (개인 키가 %1에 있음).</source>
        <extracomment>%1 is the keychain&apos;s short name: &quot;키체인&quot;.</extracomment>
        <translation>只有「已在這台 Mac 上」的憑證才能在這台 Mac 上簽署（私密金鑰位於 %1 中）。</translation>
    </message>
    <message>
        <source>「이 컴퓨터에 있음」 인증서만 이 컴퓨터에서 서명할 수 있습니다 (개인 키가 있음).</source>
        <translation>只有「已在這台電腦上」的憑證才能在這台電腦上簽署（有私密金鑰）。</translation>
    </message>
</context>
<context>
    <name>PlayAPI</name>
    <message>
        <source>아직 게시되지 않은 앱은 draft 상태의 릴리스만 만들 수 있습니다. 출시 상태를 ‘초안 (draft)’으로 바꿔 다시 시도하세요.</source>
        <translation>尚未發布的應用程式只能建立草稿（draft）狀態的版本。請將版本狀態改為 ‘草稿（draft）’ 後再試一次。</translation>
    </message>
    <message>
        <source>이미 사용된 versionCode 입니다. 모듈의 versionCode 를 올려 다시 빌드한 뒤 업로드하세요.</source>
        <translation>此 versionCode 已使用過。請提高模組的 versionCode 並重新建置後上傳。</translation>
    </message>
    <message>
        <source>AAB 업로드에는 Play 앱 서명(Play App Signing) 등록이 필요합니다. Play Console &gt; 앱 무결성에서 등록하세요.</source>
        <translation>上傳 AAB 需要註冊 Play 應用程式簽署（Play App Signing）。請在 Play 管理中心 &gt; 應用程式完整性中註冊。</translation>
    </message>
    <message>
        <source>AAB 가 업로드 키로 서명되지 않았습니다. Play Console 에 등록된 업로드 인증서와 서명 키스토어를 확인하세요.</source>
        <translation>AAB 未以上傳金鑰簽署。請確認 Play 管理中心登錄的上傳憑證與簽署用金鑰庫。</translation>
    </message>
    <message>
        <source>디버그 키로 서명된 AAB 입니다. 출시용 키스토어로 서명한 빌드를 업로드하세요.</source>
        <translation>這是以偵錯金鑰簽署的 AAB。請上傳以發布用金鑰庫簽署的建置。</translation>
    </message>
    <message>
        <source>편집 세션이 무효화되었습니다 (다른 사용자의 커밋 또는 Play Console 변경). 잠시 후 다시 시도하세요.</source>
        <translation>編輯工作階段已失效（其他使用者提交或在 Play 管理中心變更）。請稍後再試一次。</translation>
    </message>
    <message>
        <source>트랙 이름을 확인하세요. 오류 메시지에 사용 가능한 트랙이 나열됩니다.</source>
        <translation>請確認測試群組名稱。錯誤訊息中會列出可用的測試群組。</translation>
    </message>
    <message>
        <source>changesNotSentForReview 를 true·false 로 모두 커밋해 봤지만 받아들여지지 않았습니다. Play Console 에서 앱의 검토 상태(거부된 업데이트·검토 중인 변경 사항)를 확인하세요.</source>
        <translation>已嘗試將 changesNotSentForReview 分別設為 true 和 false 提交，但都未被接受。請在 Play 管理中心確認應用程式的審查狀態（遭拒的更新或審查中的變更）。</translation>
    </message>
    <message>
        <source>패키지를 Play Console 에서 찾을 수 없습니다. 앱을 먼저 만들고 Play Console 에서 최소 1회 수동으로 AAB 를 업로드해야 API 업로드가 가능합니다. 패키지 이름도 확인하세요.</source>
        <translation>在 Play 管理中心找不到此套件。必須先建立應用程式，並在 Play 管理中心至少手動上傳一次 AAB，才能透過 API 上傳。也請確認套件名稱。</translation>
    </message>
    <message>
        <source>서비스 계정을 Play Console &gt; 사용자 및 권한에 초대해 이 앱의 출시 권한(테스트 트랙/프로덕션)을 주고, Cloud 프로젝트에서 Google Play Android Developer API 를 사용 설정했는지 확인하세요. 새 권한은 반영까지 최대 24~48시간 걸릴 수 있습니다.</source>
        <translation>請將服務帳戶邀請至 Play 管理中心 &gt; 使用者和權限，授予此應用程式的發布權限（測試群組/正式版），並確認已在 Cloud 專案中啟用 Google Play Android Developer API。新權限最多可能需要 24 到 48 小時才會生效。</translation>
    </message>
    <message>
        <source>편집 세션을 찾을 수 없습니다 (만료되었거나 다른 편집·Play Console 변경으로 무효화됨). 처음부터 다시 시도하세요.</source>
        <translation>找不到編輯工作階段（已過期，或因其他編輯或 Play 管理中心的變更而失效）。請從頭再試一次。</translation>
    </message>
    <message>
        <source>요청한 항목(업로드 세션 등)을 찾을 수 없습니다. 세션이 만료되었을 수 있으니 처음부터 다시 시도하세요.</source>
        <translation>找不到要求的項目（上傳工作階段等）。工作階段可能已過期，請從頭再試一次。</translation>
    </message>
    <message>
        <source>액세스 토큰이 만료되었거나 유효하지 않습니다. 서비스 계정 키를 확인하고 다시 시도하세요.</source>
        <translation>存取權杖已過期或無效。請確認服務帳戶金鑰後再試一次。</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>要求過多。請稍後再試一次。</translation>
    </message>
    <message>
        <source>편집 세션이 다른 작업으로 무효화되었습니다. 다시 읽은 뒤 고친 내용을 적용하세요.</source>
        <translation>編輯工作階段因其他工作而失效。請重新讀取後再套用修改內容。</translation>
    </message>
    <message>
        <source>: Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation type="vanished">：Google Play 未接受此圖片。請確認該類型的規格（大小 · 比例 · 格式 · 檔案大小）。</translation>
    </message>
    <message>
        <source>Google Play 작업을 마치지 못했습니다.</source>
        <translation>無法完成 Google Play 工作。</translation>
    </message>
    <message>
        <source>%1 에서 적용하지 못했습니다.</source>
        <translation type="vanished">無法在 %1 套用。</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation>套件名稱是空白的。請填寫畫面上方的套件名稱欄位。</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation>請輸入新封閉測試群組的名稱。</translation>
    </message>
    <message>
        <source>Play 편집 세션이 만료되었습니다 (만료 %1). 처음부터 다시 시도하세요.</source>
        <translation>Play 編輯工作階段已過期（到期 %1）。請從頭再試一次。</translation>
    </message>
    <message>
        <source>다른 Play 작업이 편집 세션을 쓰는 중입니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>其他 Play 工作正在使用編輯工作階段。請在完成後再試一次。</translation>
    </message>
    <message>
        <source>Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>無法解析 Google Play 的回應。請稍後再試一次。</translation>
    </message>
    <message>
        <source>이 트랙을 찾지 못했습니다. Play Console 에서 트랙 이름을 확인하세요.</source>
        <translation>找不到此測試群組。請在 Play 管理中心確認測試群組名稱。</translation>
    </message>
    <message>
        <source>이 트랙을 찾지 못했습니다. Play 에 있는 트랙 중에서 고르세요.</source>
        <translation>找不到此測試群組。請從 Play 中現有的測試群組選擇。</translation>
    </message>
    <message>
        <source>Google Play 작업을 취소했습니다.</source>
        <translation>已取消 Google Play 工作。</translation>
    </message>
    <message>
        <source>Google Play 가 이 앱의 변경은 바로 검토로 보내므로, 검토에 보내지 않는 커밋은 받지 않습니다. Play 설정의 「심사 자동 제출 안 함」 을 끄고 다시 하세요.</source>
        <translation>Google Play 會將此應用程式的變更直接送交審查，因此不接受不送審的提交。請關閉 Play 設定中的「不自動送審」後再試一次。</translation>
    </message>
    <message>
        <source>Google Play 가 지금은 검토로 자동으로 보내지 않습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation>Google Play 目前不會自動送交審查。請在 Play 管理中心「發布總覽」按下「傳送變更以供審查」（例如有遭拒的更新時）。</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 받지 않았습니다. 값의 형식과 글자 수를 확인하세요.</source>
        <translation>Google Play 未接受此變更。請確認值的格式和字數。</translation>
    </message>
    <message>
        <source>이 앱에 대한 권한이 없습니다. Play Console 의 사용자 및 권한에서 서비스 계정을 확인하세요.</source>
        <translation>沒有此應用程式的權限。請在 Play 管理中心的使用者和權限中確認服務帳戶。</translation>
    </message>
    <message>
        <source>요청한 항목을 Play 에서 찾을 수 없습니다. 패키지 이름과 편집 세션을 다시 확인하세요.</source>
        <translation>在 Play 中找不到要求的項目。請重新確認套件名稱和編輯工作階段。</translation>
    </message>
    <message>
        <source>Google Play 서버에 문제가 있습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Google Play 伺服器發生問題。請稍後再試一次。</translation>
    </message>
    <message>
        <source>Google Play 가 이 작업을 거절했습니다.</source>
        <translation>Google Play 拒絕了此工作。</translation>
    </message>
    <message>
        <source>Google Play 커밋 결과를 확인하지 못했습니다. 반영되었을 수 있으니 Play Console 에서 확인하세요.</source>
        <translation>無法確認 Google Play 的提交結果。可能已生效，請在 Play 管理中心確認。</translation>
    </message>
    <message>
        <source>Google Play 응답이 늦습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Google Play 回應緩慢。請稍後再試一次。</translation>
    </message>
    <message>
        <source>인터넷에 연결할 수 없습니다. 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation>無法連上網際網路。請確認連線後再試一次。</translation>
    </message>
    <message>
        <source>네트워크 오류가 발생했습니다. 다시 시도하세요.</source>
        <translation>發生網路錯誤。請再試一次。</translation>
    </message>
    <message>
        <source>Google 계정 인증에 실패했습니다. </source>
        <translation>Google 帳戶驗證失敗。 </translation>
    </message>
    <message>
        <source>Google 계정 인증에 실패했습니다. 서비스 계정 키를 확인하세요.</source>
        <translation>Google 帳戶驗證失敗。請確認服務帳戶金鑰。</translation>
    </message>
    <message>
        <source>%1 · %2: %3 / %4 자로 한도를 넘었습니다.</source>
        <translation>%1 · %2：%3 / %4 個字元，已超過上限。</translation>
    </message>
    <message>
        <source>답변은 %1자까지 쓸 수 있습니다 (지금 %2자).</source>
        <translation>回覆最多可寫 %1 個字元（目前 %2 個字元）。</translation>
    </message>
    <message>
        <source>편집에 보낸 언어: %1 · 실패: %2 · 커밋하지 않아 Google Play 에는 아무것도 반영되지 않았습니다.</source>
        <translation>已傳送至編輯內容的語言：%1 · 失敗：%2。由於未提交，Google Play 上沒有任何變更。</translation>
    </message>
    <message>
        <source>%1 · %2: 새 순서에 Google Play 에만 있는 이미지가 있어 적용하지 않았습니다. 순서를 바꾸면 이 종류의 이미지를 모두 지우고 다시 올리므로 그 이미지가 사라집니다. 이미지를 다시 담은 뒤 적용하세요.</source>
        <translation>%1 · %2：新順序中含有只存在於 Google Play 的圖片，因此未套用。變更順序時會刪除此類型的所有圖片再重新上傳，這些圖片將會遺失。請重新加入這些圖片後再套用。</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 입력하세요.</source>
        <translation>已有同名的測試群組。請輸入其他名稱。</translation>
    </message>
    <message>
        <source>이 리뷰가 그사이 바뀌었습니다. 리뷰를 다시 불러온 뒤 답하세요.</source>
        <translation>此評論在此期間已變更。請重新載入評論後再回覆。</translation>
    </message>
    <message>
        <source>데이터 보안 정보를 다른 작업이 바꾸는 중입니다. 잠시 뒤 다시 올리세요.</source>
        <translation>其他工作正在變更資料安全性資訊。請稍後再上傳。</translation>
    </message>
    <message>
        <source>Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation>Google Play 不接受此圖片。請確認該類型的規格（大小、比例、格式和檔案大小）。</translation>
    </message>
    <message>
        <source>%1: Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation>%1：Google Play 不接受此圖片。請確認該類型的規格（大小、比例、格式和檔案大小）。</translation>
    </message>
    <message>
        <source>%1 적용하지 못했습니다.</source>
        <translation>套用 %1 時失敗。</translation>
    </message>
    <message>
        <source>이 리뷰를 Google Play 에서 찾을 수 없습니다. 그사이 지워졌을 수 있으니 리뷰를 다시 읽으세요.</source>
        <translation>在 Google Play 上找不到這則評論。可能已在這段期間刪除，請重新讀取評論。</translation>
    </message>
</context>
<context>
    <name>PlayAPIError</name>
    <message>
        <source>설정한 트랙을 찾지 못했습니다.</source>
        <translation>找不到設定的測試群組。</translation>
    </message>
    <message>
        <source>설정한 트랙을 찾지 못했습니다. 사용 가능한 트랙: %1</source>
        <translation>找不到設定的測試群組。可用的測試群組：%1</translation>
    </message>
    <message>
        <source>Google Play 업로드가 취소되었습니다.</source>
        <translation>Google Play 上傳已取消。</translation>
    </message>
    <message>
        <source>Google Play API 오류 (%1)</source>
        <translation>Google Play API 錯誤（%1）</translation>
    </message>
    <message>
        <source>Google Play API 응답을 해석하지 못했습니다: %1</source>
        <translation>無法解析 Google Play API 回應：%1</translation>
    </message>
</context>
<context>
    <name>PlayImageTypeTile</name>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation>有未套用的圖片變更</translation>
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
        <translation>套件名稱</translation>
    </message>
    <message>
        <source>패키지 이름 형식을 확인하세요.</source>
        <translation>請確認套件名稱格式。</translation>
    </message>
    <message>
        <source>예: </source>
        <translation>例如： </translation>
    </message>
</context>
<context>
    <name>PlayPlanImageRow</name>
    <message>
        <source>되돌리기</source>
        <translation type="vanished">還原</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation type="vanished">只取消此變更</translation>
    </message>
    <message>
        <source>새로</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>다시</source>
        <translation>重新</translation>
    </message>
    <message>
        <source>이미지 · %1</source>
        <translation>圖片 · %1</translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation>刪除 %1</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>上傳 %1</translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation>變更順序</translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation type="vanished">%1 張 → %2 張</translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 이 종류를 통째로 지우고 목표 순서대로 다시 올립니다.</source>
        <translation>Play 沒有變更順序的 API，因此會刪除此類型的所有圖片，再依目標順序重新上傳。</translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation>套用後的順序</translation>
    </message>
    <message>
        <source>(이미지 없음)</source>
        <translation>（沒有圖片）</translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation>要刪除的圖片</translation>
    </message>
    <message numerus="yes">
        <source>%1장 → %n장</source>
        <translation>
            <numerusform>%1 張 → %n 張</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayPublishConfig</name>
    <message>
        <source>초안</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>단계적</source>
        <translation>分階段</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 파일을 선택하세요.</source>
        <translation>請選擇 Play 服務帳戶 JSON 檔案。</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 파일을 찾을 수 없습니다: </source>
        <translation>找不到 Play 服務帳戶 JSON 檔案： </translation>
    </message>
    <message>
        <source>Play 트랙을 입력하세요.</source>
        <translation>請輸入 Play 測試群組。</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다. (현재 %1)</source>
        <translation>分階段發布的比例必須大於 0 且小於 1。（目前為 %1）</translation>
    </message>
    <message>
        <source>Play 패키지 이름 형식을 확인하세요. (예: com.example.app)</source>
        <translation>請確認 Play 套件名稱的格式。（例如：com.example.app）</translation>
    </message>
    <message>
        <source>changesInReviewBehavior 값을 확인하세요. (ERROR_IF_IN_REVIEW 또는 CANCEL_IN_REVIEW_AND_SUBMIT)</source>
        <translation>請確認 changesInReviewBehavior 的值。（ERROR_IF_IN_REVIEW 或 CANCEL_IN_REVIEW_AND_SUBMIT）</translation>
    </message>
</context>
<context>
    <name>PlayPublisher</name>
    <message>
        <source>· 편집 세션 삭제 중… (%1)</source>
        <translation>· 正在刪除編輯工作階段…（%1）</translation>
    </message>
    <message>
        <source>※ 토큰을 새로 받아야 해서 편집 삭제를 건너뜁니다 (편집은 시간이 지나면 만료됩니다).</source>
        <translation>※ 必須重新取得權杖，因此略過刪除編輯內容（編輯內容會在一段時間後過期）。</translation>
    </message>
    <message>
        <source>· Google 액세스 토큰 발급 중…</source>
        <translation>· 正在核發 Google 存取權杖…</translation>
    </message>
    <message>
        <source>· Play 편집 세션 생성 중… (%1)</source>
        <translation>· 正在建立 Play 編輯工作階段…（%1）</translation>
    </message>
    <message>
        <source>편집 ID(id)가 응답에 없습니다.</source>
        <translation>回應中沒有編輯 ID（id）。</translation>
    </message>
    <message>
        <source>· 편집 ID: %1</source>
        <translation>· 編輯 ID：%1</translation>
    </message>
    <message>
        <source> · 만료까지 약 %1분</source>
        <translation type="vanished"> · 約 %1 分鐘後到期</translation>
    </message>
    <message>
        <source>네트워크 오류 (%1)</source>
        <translation>網路錯誤（%1）</translation>
    </message>
    <message>
        <source>토큰 갱신 실패 (%1)</source>
        <translation>權杖更新失敗（%1）</translation>
    </message>
    <message>
        <source>서버 오류 (%1)</source>
        <translation>伺服器錯誤（%1）</translation>
    </message>
    <message>
        <source>재개 가능 업로드 세션 URI(Location)가 없습니다.</source>
        <translation>沒有可續傳上傳工作階段 URI（Location）。</translation>
    </message>
    <message>
        <source>재개 가능 업로드가 진행되지 않습니다. (오프셋 %1 / %2)</source>
        <translation>可續傳上傳沒有進展。（位移 %1 / %2）</translation>
    </message>
    <message>
        <source>⚠️ 서버가 청크를 저장하지 않았습니다 — %1 지점부터 다시 보냅니다. (%2/%3)</source>
        <translation>⚠️ 伺服器未儲存區塊 — 從 %1 處重新傳送。（%2/%3）</translation>
    </message>
    <message>
        <source>· 청크 %1/%2 전송 (%3 / %4)</source>
        <translation>· 傳送區塊 %1/%2（%3 / %4）</translation>
    </message>
    <message>
        <source>⚠️ %1 — 업로드 상태를 조회해 이어서 올립니다. (%2/%3)</source>
        <translation>⚠️ %1 — 查詢上傳狀態後繼續上傳。（%2/%3）</translation>
    </message>
    <message>
        <source>⚠️ 업로드 상태 조회 실패 (%1) — 다시 시도합니다. (%2/%3)</source>
        <translation>⚠️ 上傳狀態查詢失敗（%1）— 重試。（%2/%3）</translation>
    </message>
    <message>
        <source>재개 가능 업로드가 완료 응답(200/201) 없이 끝났습니다. (다음 오프셋 %1)</source>
        <translation>可續傳上傳在沒有完成回應（200/201）的情況下結束。（下一個位移 %1）</translation>
    </message>
    <message>
        <source>Play 패키지 이름 형식을 확인하세요. (예: com.example.app)</source>
        <translation>請確認 Play 套件名稱的格式。（例如：com.example.app）</translation>
    </message>
    <message>
        <source>Play 트랙 이름에 쓸 수 없는 문자가 있습니다: %1</source>
        <translation>Play 測試群組名稱中有無法使用的字元：%1</translation>
    </message>
    <message>
        <source>· 다른 Play 편집 세션(업로드·트랙 목록)이 끝나기를 기다리는 중…</source>
        <translation>· 正在等待其他 Play 編輯工作階段（上傳或測試群組列表）結束…</translation>
    </message>
    <message>
        <source>· 트랙 목록 확인 중…</source>
        <translation>· 正在確認測試群組列表…</translation>
    </message>
    <message>
        <source>· 사용 가능한 트랙: %1</source>
        <translation>· 可用的測試群組：%1</translation>
    </message>
    <message>
        <source>· AAB 업로드 중… (%1, %2)</source>
        <translation>· 正在上傳 AAB…（%1，%2）</translation>
    </message>
    <message>
        <source>단순 업로드</source>
        <translation>簡單上傳</translation>
    </message>
    <message>
        <source>재개 가능 업로드</source>
        <translation>可續傳上傳</translation>
    </message>
    <message>
        <source>bundles.upload 응답에 versionCode 가 없습니다.</source>
        <translation>bundles.upload 回應中沒有 versionCode。</translation>
    </message>
    <message>
        <source>✅ AAB 업로드 완료 · versionCode %1</source>
        <translation>✅ AAB 上傳完成 · versionCode %1</translation>
    </message>
    <message>
        <source>※ %1 파일이 없어 건너뜁니다: %2</source>
        <translation>※ 沒有 %1 檔案，略過：%2</translation>
    </message>
    <message>
        <source>· %1 업로드 중… (%2)</source>
        <translation>· 正在上傳 %1…（%2）</translation>
    </message>
    <message>
        <source>· %1 업로드 완료</source>
        <translation>· %1 上傳完成</translation>
    </message>
    <message>
        <source>%1 업로드</source>
        <translation>%1 上傳</translation>
    </message>
    <message>
        <source>※ ‘변경 사항을 릴리스 노트로 사용’이 꺼져 있어 릴리스 노트 없이 배정합니다.</source>
        <translation>※「將變更內容用作版本資訊」已關閉，將不附版本資訊進行指派。</translation>
    </message>
    <message>
        <source>· 트랙 ‘%1’에 릴리스 배정 중… (상태: %2)</source>
        <translation>· 正在將版本指派至測試群組 ‘%1’…（狀態：%2）</translation>
    </message>
    <message>
        <source>· 편집 커밋 중… (changesInReviewBehavior=%1%2)</source>
        <translation>· 正在提交編輯內容…（changesInReviewBehavior=%1%2）</translation>
    </message>
    <message>
        <source>※ 커밋했지만 변경 사항을 검토에 보내지 않았습니다 (changesNotSentForReview=true). Play Console 에서 「검토를 위해 전송」하세요.</source>
        <translation>※ 已提交，但未將變更送交審查（changesNotSentForReview=true）。請在 Play 管理中心按下「傳送變更以供審查」。</translation>
    </message>
    <message>
        <source>✅ Google Play 업로드 완료 · %1</source>
        <translation>✅ Google Play 上傳完成 · %1</translation>
    </message>
    <message>
        <source>· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).</source>
        <translation>· 測試群組列表是空的（尚未發布的應用程式）。</translation>
    </message>
    <message>
        <source>✅ 사용 가능한 트랙: %1</source>
        <translation>✅ 可用的測試群組：%1</translation>
    </message>
    <message>
        <source>복사: </source>
        <translation>拷貝： </translation>
    </message>
    <message>
        <source>업로드할 파일을 찾을 수 없습니다: </source>
        <translation>找不到要上傳的檔案： </translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다: </source>
        <translation>無法讀取檔案： </translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. Play 설정의 패키지 이름 또는 모듈의 applicationId 를 확인하세요.</source>
        <translation>套件名稱是空白的。請確認 Play 設定的套件名稱或模組的 applicationId。</translation>
    </message>
    <message>
        <source>Play 트랙을 입력하세요.</source>
        <translation>請輸入 Play 測試群組。</translation>
    </message>
    <message>
        <source>Play 편집 세션이 만료되었습니다 (만료 %1). 업로드를 처음부터 다시 시도하세요.</source>
        <translation>Play 編輯工作階段已過期（到期 %1）。請從頭重新上傳。</translation>
    </message>
    <message>
        <source>Google Play 커밋 결과를 확인하지 못했습니다 (%1). 릴리스가 이미 반영되었을 수 있으니 Play Console 에서 확인한 뒤 필요할 때만 다시 올리세요.</source>
        <translation>無法確認 Google Play 的提交結果（%1）。版本可能已生效，請先在 Play 管理中心確認，必要時才重新上傳。</translation>
    </message>
    <message>
        <source>다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 중입니다. Google 은 계정당 편집 세션을 하나만 허용하니 끝난 뒤 다시 시도하세요.</source>
        <translation>其他 Play 上傳（或載入測試群組列表）正在使用編輯工作階段。Google 每個帳戶只允許一個編輯工作階段，請在完成後再試一次。</translation>
    </message>
    <message>
        <source>❌ Google Play API 오류 %1</source>
        <translation>❌ Google Play API 錯誤 %1</translation>
    </message>
    <message>
        <source>❌ Google Play API 응답을 해석하지 못했습니다.</source>
        <translation>❌ 無法解析 Google Play API 回應。</translation>
    </message>
    <message>
        <source>❌ 설정한 트랙을 찾지 못했습니다.</source>
        <translation>❌ 找不到設定的測試群組。</translation>
    </message>
    <message>
        <source>※ 사용 가능한 트랙: %1</source>
        <translation>※ 可用的測試群組：%1</translation>
    </message>
    <message>
        <source>⏹ Google Play 업로드를 취소했습니다.</source>
        <translation>⏹ 已取消 Google Play 上傳。</translation>
    </message>
    <message>
        <source>⏹ 트랙 목록 불러오기를 취소했습니다.</source>
        <translation>⏹ 已取消載入測試群組列表。</translation>
    </message>
    <message>
        <source>⚠️ Google Play 커밋 결과를 확인하지 못했습니다.</source>
        <translation>⚠️ 無法確認 Google Play 的提交結果。</translation>
    </message>
    <message>
        <source>※ 릴리스가 이미 반영되었을 수 있습니다. Play Console 에서 확인한 뒤 필요할 때만 다시 올리세요.</source>
        <translation>※ 版本可能已生效。請先在 Play 管理中心確認，必要時才重新上傳。</translation>
    </message>
    <message>
        <source>❌ 다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 중입니다.</source>
        <translation>❌ 其他 Play 上傳（或載入測試群組列表）正在使用編輯工作階段。</translation>
    </message>
    <message>
        <source>※ Google 은 계정당 편집 세션을 하나만 허용합니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>※ Google 每個帳戶只允許一個編輯工作階段。請在完成後再試一次。</translation>
    </message>
    <message>
        <source>❌ Play 편집 세션이 만료되었습니다 (만료 %1).</source>
        <translation>❌ Play 編輯工作階段已過期（到期 %1）。</translation>
    </message>
    <message>
        <source>※ 업로드를 처음부터 다시 시도하세요.</source>
        <translation>※ 請從頭重新上傳。</translation>
    </message>
    <message>
        <source>설정대로 changesNotSentForReview=true 로 커밋했지만 받아들여지지 않았습니다 (검토에 보내는 커밋은 동의 없이 시도하지 않습니다). Play Console 에서 앱의 검토 상태(거부된 업데이트·검토 중인 변경 사항)를 확인하세요.</source>
        <translation>已依設定以 changesNotSentForReview=true 提交，但未被接受（未經你同意，不會嘗試會送審的提交）。請在 Play 管理中心確認應用程式的審查狀態（遭拒的更新或審查中的變更）。</translation>
    </message>
    <message>
        <source>· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱). 설정한 트랙 %1 그대로 사용합니다.</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>· 測試群組列表是空的（尚未發布的應用程式）。直接使用設定的測試群組 %1。</translation>
    </message>
    <message>
        <source>⚠️ changesNotSentForReview=true 로 커밋을 다시 시도합니다.</source>
        <translation>⚠️ 以 changesNotSentForReview=true 重新嘗試提交。</translation>
    </message>
    <message>
        <source>changesNotSentForReview=true 로 커밋됨</source>
        <translation>已以 changesNotSentForReview=true 提交</translation>
    </message>
    <message>
        <source>❌ 트랙 %1 찾지 못했습니다.</source>
        <translation>❌ 找不到測試群組 %1。</translation>
    </message>
    <message>
        <source>트랙 %1 찾지 못했습니다 · 사용 가능: %2</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>找不到測試群組 %1 · 可用：%2</translation>
    </message>
    <message>
        <source>트랙 %1 찾지 못했습니다.</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>找不到測試群組 %1。</translation>
    </message>
    <message numerus="yes">
        <source> · 만료까지 약 %n분</source>
        <translation>
            <numerusform> · 約 %n 分鐘後到期</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayServiceAccountKeyGuide</name>
    <message>
        <source>앱 정보 보기(읽기 전용)</source>
        <translation>查看應用程式資訊（唯讀）</translation>
    </message>
    <message>
        <source>앱 정보 관리</source>
        <translation>管理應用程式資訊</translation>
    </message>
    <message>
        <source>앱을 테스트 트랙으로 출시</source>
        <translation>將應用程式發布到測試群組</translation>
    </message>
    <message>
        <source>프로덕션으로 출시, 기기 제외, Play 앱 서명 사용</source>
        <translation>發布到正式版、排除裝置及使用 Play 應用程式簽署</translation>
    </message>
    <message>
        <source>리뷰에 답하기</source>
        <translation>回覆評論</translation>
    </message>
    <message>
        <source>Google Cloud 프로젝트 만들기</source>
        <translation>建立 Google Cloud 專案</translation>
    </message>
    <message>
        <source>Google Cloud 콘솔 › 「프로젝트 만들기」 → 이름 정하고 「만들기」</source>
        <translation>Google Cloud 控制台 ›「建立專案」→ 命名後按「建立」</translation>
    </message>
    <message>
        <source>계정은 Google Workspace 가 아니라 개인 Gmail 로 해도 됩니다. 「프로젝트 만들기」 화면에서 이름(예: vesk-play)을 정하고 만들면 됩니다.</source>
        <translation>帳戶不必是 Google Workspace，使用個人 Gmail 也可以。在「建立專案」畫面中命名（例如 vesk-play）後建立即可。</translation>
    </message>
    <message>
        <source>프로젝트 만들기 열기</source>
        <translation>打開建立專案</translation>
    </message>
    <message>
        <source>Google Play Android Developer API 사용 설정</source>
        <translation>啟用 Google Play Android Developer API</translation>
    </message>
    <message>
        <source>Cloud 콘솔 › API 라이브러리 › Google Play Android Developer API → 「사용」</source>
        <translation>Cloud 控制台 › API 程式庫 › Google Play Android Developer API →「啟用」</translation>
    </message>
    <message>
        <source>위에서 만든 프로젝트를 고른 뒤, Google Play Android Developer API 를 「사용 설정」 으로 바꿉니다. 이게 켜져 있어야 뒤 단계가 먹힙니다.</source>
        <translation>選擇上方建立的專案後，將 Google Play Android Developer API 切換為「啟用」。必須啟用，後續步驟才會生效。</translation>
    </message>
    <message>
        <source>API 사용 설정 열기</source>
        <translation>打開 API 啟用設定</translation>
    </message>
    <message>
        <source>서비스 계정 만들기 → 키 형식 JSON 으로 받기</source>
        <translation>建立服務帳戶 → 以 JSON 格式下載金鑰</translation>
    </message>
    <message>
        <source>Cloud 콘솔 › IAM 및 관리자 › 서비스 계정 → 계정 만들기 → 「키」 탭 › 키 추가 › JSON</source>
        <translation>Cloud 控制台 › IAM 與管理 › 服務帳戶 → 建立服務帳戶 →「金鑰」分頁 › 新增金鑰 › JSON</translation>
    </message>
    <message>
        <source>「서비스 계정」 에서 하나 만들고(설명: Dovenrik Play), 그 계정을 열면 「키」 탭에서 「키 추가 › JSON」 을 누릅니다. </source>
        <translation>在「服務帳戶」中建立一個（說明：Dovenrik Play），打開該帳戶後在「金鑰」分頁按「新增金鑰 › JSON」。 </translation>
    </message>
    <message>
        <source>2024-05-03 이후 만들어진 Workspace 조직은 `iam.disableServiceAccountKeyCreation` 정책 때문에 키 생성이 막혀 있을 수 있습니다 — 조직 관리자에게 정책부터 풀어 달라고 해야 합니다.</source>
        <translation type="vanished">2024-05-03 之後建立的 Workspace 機構，可能因 `iam.disableServiceAccountKeyCreation` 政策而無法建立金鑰 — 必須先請機構管理員解除該政策。</translation>
    </message>
    <message>
        <source>서비스 계정 열기</source>
        <translation>打開服務帳戶</translation>
    </message>
    <message>
        <source>Play Console 에 초대하고 권한 주기</source>
        <translation>邀請至 Play 管理中心並授予權限</translation>
    </message>
    <message>
        <source>Play Console › 사용자 및 권한 › 새 사용자 초대 → 서비스 계정 이메일 + 앱 권한</source>
        <translation>Play 管理中心 › 使用者和權限 › 邀請新使用者 → 服務帳戶電子郵件 + 應用程式權限</translation>
    </message>
    <message>
        <source>Play Console › 「사용자 및 권한」 › 「새 사용자 초대」 에 서비스 계정의 이메일을 초대합니다. 이메일이 아니라 **계정 이름** 을 넣어도 됩니다. </source>
        <translation>在 Play 管理中心 ›「使用者和權限」›「邀請新使用者」中邀請服務帳戶的電子郵件。也可以輸入**帳戶名稱**而非電子郵件。 </translation>
    </message>
    <message>
        <source>앱 단위 권한(Scope)으로는 쓰는 기능에 맞는 것만 고릅니다: </source>
        <translation>應用程式層級的權限（Scope）只選擇符合所用功能的項目： </translation>
    </message>
    <message>
        <source>사용자 및 권한 열기</source>
        <translation>打開使用者和權限</translation>
    </message>
    <message>
        <source>앱은 Play Console 에서 먼저 만들고 첫 AAB 를 직접 올리기</source>
        <translation>先在 Play 管理中心建立應用程式，並自行上傳第一個 AAB</translation>
    </message>
    <message>
        <source>Play Console › 앱 만들기 → 첫 AAB 를 직접 업로드</source>
        <translation>Play 管理中心 › 建立應用程式 → 自行上傳第一個 AAB</translation>
    </message>
    <message>
        <source>이 API 는 앱이 Play 에 **이미 한 번** 올라간 상태여야 다룰 수 있습니다. 패키지 이름을 이 화면에서 새로 만들 수는 없으니, Play Console 에서 앱을 만들고 첫 AAB 를 직접 한 번 올린 뒤에 여기로 옵니다.</source>
        <translation>此 API 只能處理**已上傳過一次**至 Play 的應用程式。無法在此畫面建立新的套件名稱，請先在 Play 管理中心建立應用程式並自行上傳第一個 AAB，再回到這裡。</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>打開 Play 管理中心</translation>
    </message>
    <message>
        <source>여기서 패키지 이름을 넣고 JSON 키 고르기</source>
        <translation>在此輸入套件名稱並選擇 JSON 金鑰</translation>
    </message>
    <message>
        <source>이 화면 → 패키지 이름 입력 · 받은 JSON 키 고르기</source>
        <translation>此畫面 → 輸入套件名稱並選擇下載的 JSON 金鑰</translation>
    </message>
    <message>
        <source>패키지 이름은 「앱 빌드」 의 applicationId 와 같아야 합니다(예: </source>
        <translation type="vanished">套件名稱必須與「App 建置」的 applicationId 相同（例如： </translation>
    </message>
    <message>
        <source>). 그 아래에서 내려받은 .json 파일을 고르면 됩니다.</source>
        <translation type="vanished">）。然後在下方選擇下載的 .json 檔案即可。</translation>
    </message>
    <message>
        <source>공식 안내 보기</source>
        <translation>查看官方說明</translation>
    </message>
    <message>
        <source>서비스 계정 키 만드는 방법 · 권한 위치</source>
        <translation>服務帳戶金鑰的建立方法及權限設定位置</translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>套件名稱</translation>
    </message>
    <message>
        <source>2023-11-13 이후 만든 개인 계정은 프로덕션에 올리기 전에 닫힌 테스트를 12명 이상에게 14일 연속 공개해야 합니다.</source>
        <translation type="vanished">2023-11-13 之後建立的個人帳戶，在發布到正式版之前，必須先讓 12 位以上的測試人員連續 14 天參與封閉測試。</translation>
    </message>
    <message>
        <source>Play Console 과 Cloud 프로젝트를 서로 연결하는 단계는 이제 필요 없습니다. 위 순서만 따라가면 됩니다.</source>
        <translation>已不再需要將 Play 管理中心與 Cloud 專案互相連結的步驟。只要依照上方的順序操作即可。</translation>
    </message>
    <message>
        <source>키 파일은 비밀입니다. 팀에 공유하거나 저장소에 커밋하지 마세요 — 잃어버리면 폐기하고 새로 만들어야 합니다.</source>
        <translation>金鑰檔案屬於機密。請勿分享給團隊或提交到存放庫 — 若遺失，必須撤銷並重新建立。</translation>
    </message>
    <message>
        <source>단계 중 </source>
        <translation type="vanished">個步驟中已確認 </translation>
    </message>
    <message>
        <source>단계 확인됨</source>
        <translation type="vanished">個</translation>
    </message>
    <message>
        <source>패키지 이름은 「앱 빌드」 의 applicationId 와 같아야 합니다(예: %1). 그 아래에서 내려받은 .json 파일을 고르면 됩니다.</source>
        <translation>套件名稱必須與「App 建置」的 applicationId 相同（例如：%1）。再於下方選擇下載的 .json 檔案即可。</translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation type="vanished">
            <numerusform>%n 個步驟中已確認 %1 個</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 이후 만들어진 Workspace 조직은 `iam.disableServiceAccountKeyCreation` 정책 때문에 키 생성이 막혀 있을 수 있습니다 — 조직 관리자에게 정책부터 풀어 달라고 해야 합니다.</source>
        <translation>%1 之後建立的 Workspace 機構，可能因 `iam.disableServiceAccountKeyCreation` 政策而無法建立金鑰 — 必須先請機構管理員解除該政策。</translation>
    </message>
    <message>
        <source>%1 이후 만든 개인 계정은 프로덕션에 올리기 전에 닫힌 테스트를 12명 이상에게 14일 연속 공개해야 합니다.</source>
        <translation>%1 之後建立的個人帳戶，在發布到正式版之前，必須先讓 12 位以上的測試人員連續 14 天參與封閉測試。</translation>
    </message>
</context>
<context>
    <name>PlayStoreFieldEditor</name>
    <message>
        <source>되돌리기</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Google Play 에서도 바뀌었습니다.</source>
        <translation>Google Play 上也已變更。</translation>
    </message>
    <message>
        <source>Google Play 값 쓰기</source>
        <translation>使用 Google Play 的值</translation>
    </message>
    <message>
        <source>내가 고친 값 유지</source>
        <translation type="vanished">保留我修改的值</translation>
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
        <translation type="vanished">已從 Google Play 匯入 · %1 種語言 · 圖片 %2 張</translation>
    </message>
    <message>
        <source>Google Play 에 저장</source>
        <translation>儲存至 Google Play</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation>儲存至 Google Play 並送審</translation>
    </message>
    <message>
        <source>검토 요청 (변경 없이)</source>
        <translation>要求審查（無變更）</translation>
    </message>
    <message>
        <source>Google Play 에 적용</source>
        <translation>套用至 Google Play</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation>發布至 %1 測試群組</translation>
    </message>
    <message>
        <source>리뷰에 답변 · ★%1</source>
        <translation>回覆評論 · ★%1</translation>
    </message>
    <message>
        <source>%1 트랙 · %2</source>
        <translation>%1 測試群組 · %2</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation>建立封閉測試群組 %1</translation>
    </message>
    <message>
        <source>AAB 업로드 · %1 · versionCode %2</source>
        <translation>AAB 上傳 · %1 · versionCode %2</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="vanished">語言 %1 種</translation>
    </message>
    <message>
        <source>트랙 %1개</source>
        <translation type="vanished">測試群組 %1 個</translation>
    </message>
    <message>
        <source>이미지 %1장</source>
        <translation type="vanished">圖片 %1 張</translation>
    </message>
    <message>
        <source>문구 %1개</source>
        <translation type="vanished">文字 %1 項</translation>
    </message>
    <message>
        <source>이미지 %1개</source>
        <translation type="vanished">圖片 %1 張</translation>
    </message>
    <message>
        <source>Play 가 자동 검토를 막아 저장만 함</source>
        <translation>Play 阻止自動審查，因此只儲存</translation>
    </message>
    <message>
        <source>검토에 보내지 않음</source>
        <translation>未送交審查</translation>
    </message>
    <message numerus="yes">
        <source>Google Play 에서 가져옴 · %n개 언어 · 이미지 %1장</source>
        <translation type="vanished">
            <numerusform>從 Google Play 匯入 · %n 種語言 · %1 張圖片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>언어 %n개</source>
        <translation>
            <numerusform>%n 種語言</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>트랙 %n개</source>
        <translation>
            <numerusform>%n 個測試群組</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 %n장</source>
        <translation>
            <numerusform>%n 張圖片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>문구 %n개</source>
        <translation>
            <numerusform>%n 項文字</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 %n개</source>
        <translation>
            <numerusform>%n 張圖片</numerusform>
        </translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴 · %1 · %2</source>
        <translation>從 Google Play 匯入 · %1 · %2</translation>
    </message>
    <message>
        <source>끝나기 전에 멈춘 Google Play 저장</source>
        <translation>未完成即中止的 Google Play 儲存</translation>
    </message>
    <message>
        <source>커밋 전에 멈춰 Google Play 에 반영된 것 없음</source>
        <translation>在提交前中止，Google Play 上沒有任何變更生效</translation>
    </message>
    <message>
        <source>커밋을 보냈지만 반영되지 않아 Google Play 에 반영된 것 없음</source>
        <translation>已送出提交但未生效，Google Play 上沒有任何變更生效</translation>
    </message>
    <message>
        <source>커밋이 반영됨</source>
        <translation>提交已生效</translation>
    </message>
    <message>
        <source>커밋이 반영되었는지 알 수 없음 · Play Console 에서 확인하세요</source>
        <translation>無法確定提交是否生效，請在 Play 管理中心確認</translation>
    </message>
</context>
<context>
    <name>PlayStoreHomeSection</name>
    <message>
        <source>다음 할 일</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>배포 전 점검</source>
        <translation>發布前檢查</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation>查看測試群組</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>測試群組</translation>
    </message>
    <message>
        <source>활동</source>
        <translation type="vanished">活動</translation>
    </message>
    <message>
        <source>배포 없음</source>
        <translation>沒有發布</translation>
    </message>
    <message>
        <source>이 앱에 트랙이 없습니다.</source>
        <translation>此應用程式沒有測試群組。</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation type="vanished">尚無記錄。</translation>
    </message>
</context>
<context>
    <name>PlayStoreImageGallery</name>
    <message>
        <source>%1 / %2</source>
        <translation type="vanished">%1 / %2</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>새 파일</source>
        <translation>新檔案</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Google Play 에 있음</source>
        <translation>在 Google Play 上</translation>
    </message>
    <message>
        <source>추가 예정 (적용할 때 올림)</source>
        <translation>預定新增（套用時上傳）</translation>
    </message>
    <message>
        <source>원본 파일로 다시 올림</source>
        <translation>以原始檔案重新上傳</translation>
    </message>
    <message>
        <source>맞춤</source>
        <translation>已調整</translation>
    </message>
    <message>
        <source>이 파일로 다시 올리기</source>
        <translation>以此檔案重新上傳</translation>
    </message>
    <message>
        <source>Play 에는 스크린샷 순서 변경 API 가 없습니다. 순서를 바꾸려면 이 자리를 이 파일로 지우고 다시 올려야 합니다.</source>
        <translation>Play 沒有變更螢幕截圖順序的 API。若要變更順序，必須刪除這張圖片，再以此檔案重新上傳。</translation>
    </message>
</context>
<context>
    <name>PlayStoreImagesSection</name>
    <message>
        <source>빼기 (적용할 때 Google Play 에서 지웁니다)</source>
        <translation type="vanished">移除（套用時從 Google Play 刪除）</translation>
    </message>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation type="vanished">移除已加入的檔案</translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없거나 최대 장수입니다)</source>
        <translation type="vanished">無法再加入（無法編輯或已達最大張數）</translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation type="vanished">放在這裡即可加入 %1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 이미지 %3장을 모두 뺄까요?</source>
        <translation type="vanished">要移除 %1 · %2 的全部 %3 張圖片嗎？</translation>
    </message>
    <message>
        <source>%1 · %2 에 담을 이미지를 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation type="vanished">請選擇要加入 %1 · %2 的圖片（依檔名順序加入）</translation>
    </message>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation type="vanished">PNG · JPEG 圖片 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>「적용」을 누르기 전까지는 Google Play 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation type="vanished">在按下「套用」之前仍會保留在 Google Play 上，可用「還原此語言」恢復。</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation type="vanished">全部刪除</translation>
    </message>
    <message>
        <source>종류</source>
        <translation type="vanished">類型</translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation type="vanished">還原此語言</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지 변경만 Google Play 상태로 되돌립니다</source>
        <translation type="vanished">只將此語言 · 類型的圖片變更還原為 Google Play 的狀態</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지를 모두 뺍니다. 「적용」을 누를 때 Google Play 에서 지웁니다.</source>
        <translation type="vanished">移除此語言 · 類型的所有圖片。按下「套用」時會從 Google Play 刪除。</translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation type="vanished">加入檔案…</translation>
    </message>
    <message>
        <source>격자</source>
        <translation type="vanished">格狀</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation type="vanished">圖庫</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation type="vanished">縮圖大小</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation type="vanished">拖移以變更順序</translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 지운 뒤 파일로 다시 올려야 합니다. 옮길 자리는 「이 파일로 다시 올리기」를 눌러 주세요.</source>
        <translation type="vanished">Play 沒有變更順序的 API，必須刪除後再以檔案重新上傳。要移動的位置請按「以此檔案重新上傳」。</translation>
    </message>
    <message>
        <source>%1 파일만 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation type="vanished">只加入 %1 檔案。也可以從 %2 拖放。按下「套用」時上傳。</translation>
    </message>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation type="vanished">有未套用的圖片變更</translation>
    </message>
    <message>
        <source>이 패키지에는 스토어 설명(언어)이 없습니다. 이미지는 언어가 있어야 붙일 수 있습니다 — Play Console 에서 먼저 만들어 주세요.</source>
        <translation type="vanished">此套件沒有商店資訊（語言）。圖片必須有語言才能加入 — 請先在 Play 管理中心建立。</translation>
    </message>
    <message>
        <source>이 언어의 이미지 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 Google Play 에 반영됩니다.</source>
        <translation type="vanished">此語言的圖片變更尚未傳送。按下右上角的「套用」，就會連同文字一起反映到 Google Play。</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation type="vanished">螢幕截圖 %1</translation>
    </message>
    <message>
        <source>이 언어 · 종류에는 이미지가 없습니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation type="vanished">此語言 · 類型沒有圖片。按一下框架，或從 %1 拖放檔案 · 資料夾即可加入 — 大小不同時會調整後加入。</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation type="vanished">按一下可放大檢視 · 拖移可變更順序</translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation type="vanished">放大檢視</translation>
    </message>
</context>
<context>
    <name>PlayStoreImagesSource</name>
    <message>
        <source>%1 · %2 에 담을 이미지를 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation>請選擇要加入 %1 · %2 的圖片（依檔名順序加入）</translation>
    </message>
    <message>
        <source>%1 · %2 이미지 %3장을 모두 뺄까요?</source>
        <translation type="vanished">要移除 %1 · %2 的全部 %3 張圖片嗎？</translation>
    </message>
    <message numerus="yes">
        <source>「적용」을 누르기 전까지는 Google Play 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>
            <numerusform>在按下「套用」之前仍會保留在 Google Play 上，可用「還原此語言」恢復。</numerusform>
        </translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없거나 최대 장수입니다)</source>
        <translation>無法再加入（無法編輯或已達最大張數）</translation>
    </message>
    <message>
        <source>빼기 (적용할 때 Google Play 에서 지웁니다)</source>
        <translation>移除（套用時從 Google Play 刪除）</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지 변경만 Google Play 상태로 되돌립니다</source>
        <translation>只將此語言下此類型的圖片變更還原為 Google Play 的狀態</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지를 모두 뺍니다. 「적용」을 누를 때 Google Play 에서 지웁니다.</source>
        <translation>移除此語言和類型的所有圖片。按下「套用」時會從 Google Play 刪除。</translation>
    </message>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation>有未套用的圖片變更</translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 지운 뒤 파일로 다시 올려야 합니다. 옮길 자리는 「이 파일로 다시 올리기」를 눌러 주세요.</source>
        <translation>Play 沒有變更順序的 API，必須刪除後再以檔案重新上傳。請在每張要移動的圖片上按「以此檔案重新上傳」。</translation>
    </message>
    <message>
        <source>이 언어 · 종류에는 이미지가 없습니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation>此語言和類型沒有圖片。按一下圖框，或從 %1 拖放檔案或資料夾即可加入 — 大小不同時會調整後加入。</translation>
    </message>
    <message>
        <source>이 패키지에는 스토어 설명(언어)이 없습니다. 이미지는 언어가 있어야 붙일 수 있습니다 — Play Console 에서 먼저 만들어 주세요.</source>
        <translation>此套件沒有商店資訊（語言）。圖片必須有語言才能加入 — 請先在 Play 管理中心建立。</translation>
    </message>
    <message>
        <source>이 언어의 이미지 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 Google Play 에 반영됩니다.</source>
        <translation>此語言的圖片變更尚未傳送。按下右上角的「套用」，就會連同文字一起反映到 Google Play。</translation>
    </message>
    <message>
        <source>%1 파일만 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation>只加入 %1 檔案。也可以從 %2 拖放。按下「套用」時上傳。</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>螢幕截圖 %1</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>類型</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 이미지 %n장을 모두 뺄까요?</source>
        <translation>
            <numerusform>要移除 %1 · %2 的全部 %n 張圖片嗎？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreModel</name>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation>手機螢幕截圖</translation>
    </message>
    <message>
        <source>TV 스크린샷</source>
        <translation>電視螢幕截圖</translation>
    </message>
    <message>
        <source>Wear OS 스크린샷</source>
        <translation>Wear OS 螢幕截圖</translation>
    </message>
    <message>
        <source>TV 배너</source>
        <translation>電視橫幅</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>應用程式名稱</translation>
    </message>
    <message>
        <source>짧은 설명</source>
        <translation>簡短說明</translation>
    </message>
    <message>
        <source>긴 설명</source>
        <translation>完整說明</translation>
    </message>
    <message>
        <source>홍보 영상</source>
        <translation>宣傳影片</translation>
    </message>
    <message>
        <source>7인치 스크린샷</source>
        <translation>7 吋螢幕截圖</translation>
    </message>
    <message>
        <source>10인치 스크린샷</source>
        <translation>10 吋螢幕截圖</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>主要宣傳圖片</translation>
    </message>
    <message>
        <source>1:1 · 384px 이상</source>
        <translation>1:1 · 384px 以上</translation>
    </message>
    <message>
        <source>24비트 PNG 또는 JPEG · 짧은 변 320px 이상 · 긴 변 3840px 이하 · 긴 변은 짧은 변의 2배까지 · 최대 %1장</source>
        <translation type="vanished">24 位元 PNG 或 JPEG · 短邊 320px 以上 · 長邊 3840px 以下 · 長邊最多為短邊的 2 倍 · 最多 %1 張</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG · 정사각형 384×384 이상 · 최대 %1장</source>
        <translation type="vanished">PNG 或 JPEG · 正方形 384×384 以上 · 最多 %1 張</translation>
    </message>
    <message>
        <source>PNG 512×512 · 투명 가능 · 1MB 까지 · 한 장</source>
        <translation>PNG 512×512 · 可透明 · 最大 1MB · 一張</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 1024×500 · 알파 없음 · 한 장</source>
        <translation>PNG 或 JPEG 1024×500 · 無 Alpha · 一張</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 1280×720 · 알파 없음 · 한 장</source>
        <translation>PNG 或 JPEG 1280×720 · 無 Alpha · 一張</translation>
    </message>
    <message>
        <source>초안</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>分階段發布</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation>發布完成</translation>
    </message>
    <message>
        <source>버전 %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>연락처 이메일은 꼭 있어야 합니다.</source>
        <translation>必須填寫聯絡電子郵件。</translation>
    </message>
    <message>
        <source>이메일 주소 형식이 아닙니다.</source>
        <translation>不是電子郵件地址格式。</translation>
    </message>
    <message>
        <source>웹사이트는 https:// 로 시작하는 주소로 적어 주세요.</source>
        <translation>網站請填寫以 https:// 開頭的位址。</translation>
    </message>
    <message numerus="yes">
        <source>24비트 PNG 또는 JPEG · 짧은 변 320px 이상 · 긴 변 3840px 이하 · 긴 변은 짧은 변의 2배까지 · 최대 %n장</source>
        <translation>
            <numerusform>24 位元 PNG 或 JPEG · 短邊 320px 以上 · 長邊 3840px 以下 · 長邊最多為短邊的 2 倍 · 最多 %n 張</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PNG 또는 JPEG · 정사각형 384×384 이상 · 최대 %n장</source>
        <translation>
            <numerusform>PNG 或 JPEG · 正方形 384×384 以上 · 最多 %n 張</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStorePlan</name>
    <message>
        <source>(비어 있음)</source>
        <translation>（空白）</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation>%1 · 新增</translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 Google Play 와 같습니다.</source>
        <translation>沒有修改。目前的值與 Google Play 相同。</translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>접기</source>
        <translation>收合</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>新語言 %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation>文字 %1</translation>
    </message>
    <message>
        <source>이미지 지움 %1</source>
        <translation>刪除圖片 %1</translation>
    </message>
    <message>
        <source>이미지 올림 %1</source>
        <translation>上傳圖片 %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation>變更順序 %1</translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation type="vanished">%1 個字元 → %2 個字元</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>變更前</translation>
    </message>
    <message>
        <source>이후</source>
        <translation>變更後</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>儲存並送審</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 바로 검토에 보냅니다</source>
        <translation>儲存至 Google Play 並立即送交審查</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>打開 Play 管理中心</translation>
    </message>
    <message>
        <source>Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보냅니다</source>
        <translation>Play 管理中心中累積的變更，請在 Play 管理中心「發布總覽」送交審查</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>全部捨棄</translation>
    </message>
    <message>
        <source>「저장 및 검토」 는 Google Play 에 저장하고 바로 검토에 보냅니다. 거부된 업데이트가 있을 때처럼 Play 가 자동 검토를 막으면 저장만 하고 알려 드립니다. Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보내세요 — Google Play API 로는 검토만 따로 보낼 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation>「儲存並送審」會儲存至 Google Play 並立即送交審查。若 Play 阻止自動審查（例如有遭拒的更新時），只會儲存並通知你。Play 管理中心中累積的變更，請在 Play 管理中心「發布總覽」送交審查 — 無法透過 Google Play API 單獨送審。此操作無法復原。</translation>
    </message>
    <message numerus="yes">
        <source>%1자 → %n자</source>
        <translation>
            <numerusform>%1 個字元 → %n 個字元</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStorePlanPanel</name>
    <message>
        <source>(비어 있음)</source>
        <translation type="vanished">（空白）</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation type="vanished">%1 · 新增</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation type="vanished">還原</translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation type="vanished">查看全部</translation>
    </message>
    <message>
        <source>접기</source>
        <translation type="vanished">收合</translation>
    </message>
    <message>
        <source>적용할 변경</source>
        <translation type="vanished">要套用的變更</translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 Google Play 와 같습니다.</source>
        <translation type="vanished">沒有修改。目前的值與 Google Play 相同。</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation type="vanished">儲存並送審</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 바로 검토에 보냅니다</source>
        <translation type="vanished">儲存至 Google Play 並立即送交審查</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation type="vanished">打開 Play 管理中心</translation>
    </message>
    <message>
        <source>Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보냅니다</source>
        <translation type="vanished">Play 管理中心中累積的變更，請在 Play 管理中心「發布總覽」送交審查</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation type="vanished">全部捨棄</translation>
    </message>
    <message>
        <source>「저장 및 검토」 는 Google Play 에 저장하고 바로 검토에 보냅니다. 거부된 업데이트가 있을 때처럼 Play 가 자동 검토를 막으면 저장만 하고 알려 드립니다. Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보내세요 — Google Play API 로는 검토만 따로 보낼 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation type="vanished">「儲存並送審」會儲存至 Google Play 並立即送交審查。若 Play 阻止自動審查（例如有遭拒的更新時），只會儲存並通知你。Play 管理中心中累積的變更，請在 Play 管理中心「發布總覽」送交審查 — 無法透過 Google Play API 單獨送審。此操作無法復原。</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation type="vanished">新語言 %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation type="vanished">文字 %1</translation>
    </message>
    <message>
        <source>이미지 지움 %1</source>
        <translation type="vanished">刪除圖片 %1</translation>
    </message>
    <message>
        <source>이미지 올림 %1</source>
        <translation type="vanished">上傳圖片 %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation type="vanished">變更順序 %1</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="vanished">語言 %1 種</translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation type="vanished">%1 個字元 → %2 個字元</translation>
    </message>
    <message>
        <source>이전</source>
        <translation type="vanished">變更前</translation>
    </message>
    <message>
        <source>이후</source>
        <translation type="vanished">變更後</translation>
    </message>
</context>
<context>
    <name>PlayStoreProgressBar</name>
    <message>
        <source>%1 배포 상태</source>
        <translation>%1 發布狀態</translation>
    </message>
    <message>
        <source>테스트 배포</source>
        <translation>測試發布</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation>正式版發布</translation>
    </message>
</context>
<context>
    <name>PlayStoreReadiness</name>
    <message>
        <source>기본 언어 설정</source>
        <translation>預設語言設定</translation>
    </message>
    <message>
        <source>스토어 설명이 없음</source>
        <translation>沒有商店資訊</translation>
    </message>
    <message>
        <source>모든 언어에 %1</source>
        <translation>所有語言的%1</translation>
    </message>
    <message>
        <source>언어 없음</source>
        <translation>沒有語言</translation>
    </message>
    <message numerus="yes">
        <source>%n개 언어</source>
        <translation>
            <numerusform>%n 種語言</numerusform>
        </translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>主要宣傳圖片</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation>手機螢幕截圖</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation>所有語言</translation>
    </message>
    <message>
        <source>테스트 트랙 배포</source>
        <translation>測試群組發布</translation>
    </message>
    <message numerus="yes">
        <source>%n개 트랙</source>
        <translation>
            <numerusform>%n 個測試群組</numerusform>
        </translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="vanished">無</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation>正式版發布</translation>
    </message>
    <message>
        <source>단계적 출시 %1</source>
        <translation>分階段發布 %1</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation>發布完成</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation>套用修改內容</translation>
    </message>
    <message numerus="yes">
        <source>적용하지 않은 변경 %n개</source>
        <translation>
            <numerusform>%n 項未套用的變更</numerusform>
        </translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation>沒有剩餘的變更</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰</source>
        <translation>未回覆的評論</translation>
    </message>
    <message>
        <source>아직 읽지 않음</source>
        <translation>尚未讀取</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>올릴 버전을 고르세요.</source>
        <translation>請選擇要上傳的版本。</translation>
    </message>
    <message>
        <source>이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요.</source>
        <translation>此套件組合尚未上傳至這個應用程式。請先上傳 AAB。</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다.</source>
        <translation>分階段發布的比例必須大於 0 且小於 1。</translation>
    </message>
    <message>
        <source>배포 중인 릴리스가 없어 중단할 것이 없습니다.</source>
        <translation>沒有發布中的版本，無須暫停。</translation>
    </message>
    <message>
        <source>중단할 수 있는 것은 지금 나가고 있는 versionCode %1 입니다.</source>
        <translation>可暫停的是目前正在發布的 versionCode %1。</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation>請套用 %1 項修改</translation>
    </message>
    <message>
        <source>적용하면 Google Play 에 바로 반영되고, 커밋하면 검토로 나갑니다.</source>
        <translation>套用後會立即反映到 Google Play，提交後會送交審查。</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation>查看要套用的變更</translation>
    </message>
    <message>
        <source>스토어 설명이 없습니다</source>
        <translation>沒有商店資訊</translation>
    </message>
    <message>
        <source>Play 는 앱 이름 · 설명을 언어별로 하나씩 갖습니다.</source>
        <translation>Play 的應用程式名稱和說明每種語言各有一份。</translation>
    </message>
    <message>
        <source>문구 쓰기</source>
        <translation>撰寫文字</translation>
    </message>
    <message>
        <source>아이콘이 없는 언어가 있습니다</source>
        <translation>有語言缺少圖示</translation>
    </message>
    <message>
        <source>아이콘은 언어마다 따로 올립니다.</source>
        <translation>圖示需依語言分別上傳。</translation>
    </message>
    <message>
        <source>이미지 보기</source>
        <translation>查看圖片</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다</source>
        <translation>有語言缺少螢幕截圖</translation>
    </message>
    <message>
        <source>Play 는 휴대전화 스크린샷을 언어마다 따로 받습니다.</source>
        <translation>Play 的手機螢幕截圖需依語言分別上傳。</translation>
    </message>
    <message>
        <source>긴 설명을 채우세요</source>
        <translation>請填寫完整說明</translation>
    </message>
    <message>
        <source>비어 있는 언어가 있습니다.</source>
        <translation>有語言尚未填寫。</translation>
    </message>
    <message>
        <source>테스트 트랙에 배포된 것이 없습니다</source>
        <translation>測試群組中沒有已發布的版本</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 올려 먼저 써 보세요.</source>
        <translation>請先上傳到內部測試群組試用。</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation>查看測試群組</translation>
    </message>
    <message>
        <source>프로덕션에 배포된 것이 없습니다</source>
        <translation>正式版中沒有已發布的版本</translation>
    </message>
    <message>
        <source>테스트에서 확인한 버전을 프로덕션에 올리세요.</source>
        <translation>請將測試過的版本發布到正式版。</translation>
    </message>
    <message>
        <source>단계적 출시 %1 입니다</source>
        <translation>分階段發布中：%1</translation>
    </message>
    <message>
        <source>문제가 없으면 비율을 올리거나 100%로 마무리하세요.</source>
        <translation>如果沒有問題，請提高比例，或以 100% 完成發布。</translation>
    </message>
    <message numerus="yes">
        <source>답하지 않은 리뷰 %n개</source>
        <translation>
            <numerusform>%n 則未回覆的評論</numerusform>
        </translation>
    </message>
    <message>
        <source>리뷰에 답하면 사용자에게 알림이 갑니다.</source>
        <translation>回覆評論後，使用者會收到通知。</translation>
    </message>
    <message>
        <source>리뷰 보기</source>
        <translation>查看評論</translation>
    </message>
    <message>
        <source>배포된 상태입니다</source>
        <translation>已發布</translation>
    </message>
    <message>
        <source>고친 것이 없으면 이렇게 유지됩니다.</source>
        <translation>若沒有修改，會維持現狀。</translation>
    </message>
    <message>
        <source>없음</source>
        <comment>no testing track</comment>
        <translation>無</translation>
    </message>
    <message>
        <source>없음</source>
        <comment>no production release</comment>
        <translation>無</translation>
    </message>
    <message>
        <source>없음</source>
        <comment>no unanswered review</comment>
        <translation>無</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleaseController</name>
    <message>
        <source>릴리스 반영하는 중…</source>
        <translation>正在套用版本…</translation>
    </message>
    <message>
        <source>%1 트랙 상태 변경</source>
        <translation>變更 %1 測試群組的狀態</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation>發布至 %1 測試群組</translation>
    </message>
    <message>
        <source>단계적 출시를 중단했습니다.</source>
        <translation>已暫停分階段發布。</translation>
    </message>
    <message>
        <source>%1 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation>已套用至 %1 測試群組。可能需要幾小時才會生效。</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation>套件名稱是空白的。請填寫畫面上方的套件名稱欄位。</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation>請輸入新封閉測試群組的名稱。</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요.</source>
        <translation>已有同名的測試群組。請使用其他名稱，或選擇現有的測試群組。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만드는 중…</source>
        <translation>正在建立封閉測試群組…</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation>建立封閉測試群組 %1</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙을 만들었습니다.</source>
        <translation>已建立封閉測試群組 %1。</translation>
    </message>
    <message>
        <source>이 서비스 계정으로는 리뷰를 볼 수 없습니다. Play Console 의 사용자 및 권한에서 「답변 달기」 권한을 확인하세요.</source>
        <translation>此服務帳戶無法查看評論。請在 Play 管理中心的「使用者和權限」確認「回覆評論」權限。</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation>正在發佈回應…</translation>
    </message>
    <message>
        <source>리뷰에 답변</source>
        <translation>回覆評論</translation>
    </message>
    <message>
        <source>답변을 보냈습니다.</source>
        <translation>已送出回覆。</translation>
    </message>
    <message>
        <source>연락처를 읽는 중…</source>
        <translation>正在讀取聯絡資訊…</translation>
    </message>
    <message>
        <source>연락처를 저장하는 중…</source>
        <translation>正在儲存聯絡資訊…</translation>
    </message>
    <message>
        <source>연락처 변경</source>
        <translation>變更聯絡資訊</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation>Google Play 未自動將此變更送交審查，因此只完成儲存。請在 Play 管理中心的「發布總覽」按下「傳送變更以供審查」（例如有遭拒的更新時）。</translation>
    </message>
    <message>
        <source>연락처를 저장했습니다.</source>
        <translation>已儲存聯絡資訊。</translation>
    </message>
    <message>
        <source>데이터 보안을 올리는 중…</source>
        <translation>正在上傳資料安全性…</translation>
    </message>
    <message>
        <source>데이터 보안 CSV 올림</source>
        <translation>上傳資料安全性 CSV</translation>
    </message>
    <message>
        <source>올린 내용은 Play Console 「앱 콘텐츠 › 데이터 보안」 에서 확인하세요. Google Play 는 이 정보를 앱 검토 때 함께 검토합니다.</source>
        <translation>請在 Play 管理中心的「應用程式內容 › 資料安全性」確認上傳的內容。Google Play 會在審查應用程式時一併審查這些資訊。</translation>
    </message>
    <message>
        <source>데이터 보안을 올렸습니다.</source>
        <translation>已上傳資料安全性。</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>문구</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>測試群組</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation>評論</translation>
    </message>
    <message>
        <source>앱 설정</source>
        <translation>應用程式設定</translation>
    </message>
    <message>
        <source>언어별</source>
        <translation>依語言</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation>依欄位</translation>
    </message>
    <message>
        <source>「%1」에서: %2</source>
        <extracomment>%1 is the section whose action failed, as the section bar names it: &quot;이미지&quot;.</extracomment>
        <translation>「%1」：%2</translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴</source>
        <translation>已從 Google Play 匯入</translation>
    </message>
    <message>
        <source>저장하고 검토에 보내는 중…</source>
        <translation>正在儲存並送交審查…</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation>儲存至 Google Play 並送審</translation>
    </message>
    <message>
        <source>Google Play 가 이 언어를 추가하지 않았습니다: %1. Play 가 지원하는 언어인지 확인하세요.</source>
        <translation>Google Play 未新增此語言：%1。請確認是否為 Play 支援的語言。</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 검토에 보냈습니다.</source>
        <translation>已儲存至 Google Play 並送交審查。</translation>
    </message>
    <message>
        <source>Google Play 에 저장했습니다.</source>
        <translation>已儲存至 Google Play。</translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서 지우지 못해 남아 있습니다. Play Console 에서 지우세요.
%2</source>
        <translation>儲存期間移除的語言 %1 無法從 Google Play 刪除，仍然保留。請在 Play 管理中心刪除。
%2</translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서도 지웠습니다.</source>
        <translation>儲存期間移除的語言 %1 也已從 Google Play 刪除。</translation>
    </message>
    <message>
        <source>%1 최대 %2장까지입니다. 지금 %3장이라 %4장만 더 담을 수 있습니다</source>
        <extracomment>%1 is the image kind with its particle: &quot;휴대전화 스크린샷은&quot;.</extracomment>
        <translation>%1 最多 %2 張。目前已有 %3 張，只能再加入 %4 張</translation>
    </message>
    <message>
        <source>이 언어에는 스토어 설명이 없어 이미지를 붙일 수 없습니다. 먼저 문구를 만드세요.</source>
        <translation>此語言沒有商店資訊，無法加入圖片。請先建立文字。</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 이미지가 없습니다.</source>
        <translation>拖放的項目中沒有 PNG 或 JPEG 圖片。</translation>
    </message>
    <message>
        <source>%1 의 이 자리를 대신할 이미지를 고르세요 (Play 는 순서 변경 API 가 없어 지우고 다시 올립니다)</source>
        <translation>請選擇圖片以取代 %1 的這個位置（Play 沒有變更順序的 API，會先刪除再重新上傳）</translation>
    </message>
    <message>
        <source>고른 파일을 이 종류에 쓸 수 없습니다. PNG 또는 JPEG 이미지를 고르세요.</source>
        <translation>所選檔案無法用於此類型。請選擇 PNG 或 JPEG 圖片。</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중… %2 / %3</source>
        <translation>正在下載 %1 圖片… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 이미지는 받을 주소가 없어 가져올 수 없습니다. 다시 읽은 뒤 해 보세요.</source>
        <translation>%1 的圖片沒有下載位址，無法匯入。請重新讀取後再試一次。</translation>
    </message>
    <message>
        <source> — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation> — 請用「取代」匯入，或移除幾張。</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중…</source>
        <translation>正在下載 %1 圖片…</translation>
    </message>
    <message>
        <source>이미지를 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation>無法下載圖片。請檢查網際網路連線後再試一次。</translation>
    </message>
    <message>
        <source>%1장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요.</source>
        <translation type="vanished">有 %1 張無法確認是否與 Google Play 上的原始檔相同。下載的檔案可能比原始檔小，若有原始檔，請改用原始檔。</translation>
    </message>
    <message>
        <source>%1장은 받을 주소가 없어 뺐습니다.</source>
        <translation type="vanished">有 %1 張沒有下載位址，已略過。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다.</source>
        <translation type="vanished">已從 %1 匯入 %2 張。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.</source>
        <translation type="vanished">已從 %1 匯入 %2 張。會在按下「儲存並送審」時上傳。</translation>
    </message>
    <message numerus="yes">
        <source>%n장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요.</source>
        <translation>
            <numerusform>有 %n 張無法確認是否與 Google Play 上的原始檔相同。下載的檔案可能比原始檔小，若有原始檔，請改用原始檔。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n장은 받을 주소가 없어 뺐습니다.</source>
        <translation>
            <numerusform>有 %n 張沒有下載位址，已略過。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장을 가져왔습니다.</source>
        <translation>
            <numerusform>已從 %1 匯入 %n 張。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.</source>
        <translation>
            <numerusform>已從 %1 匯入 %n 張。會在按下「儲存並送審」時上傳。</numerusform>
        </translation>
    </message>
    <message>
        <source>끝나기 전에 멈춘 Google Play 저장</source>
        <translation>未完成即中止的 Google Play 儲存</translation>
    </message>
    <message>
        <source>지난 저장의 커밋이 Google Play 에 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽은 뒤 저장하세요.</source>
        <translation>尚不清楚上次儲存的提交是否已在 Google Play 生效。請重新讀取商店資訊後再儲存。</translation>
    </message>
    <message>
        <source>Google Play 의 답은 오지 않았지만, 다시 읽은 목록에 이번 저장이 반영되어 있습니다.</source>
        <translation>Google Play 沒有回應，但重新讀取的商店資訊已包含這次儲存的內容。</translation>
    </message>
    <message>
        <source>Google Play 의 답이 오지 않았고, 다시 읽은 목록에 이번 저장은 반영되지 않았습니다. 고친 내용은 그대로 있으니 다시 저장하세요.</source>
        <translation>Google Play 沒有回應，重新讀取的商店資訊中也沒有這次儲存的內容。修改仍然保留，請再次儲存。</translation>
    </message>
    <message>
        <source>Google Play 의 답이 오지 않았고, 다시 읽은 목록으로도 이번 저장이 반영되었는지 알 수 없습니다. 다시 저장하기 전에 Play Console 에서 확인하세요.</source>
        <translation>Google Play 沒有回應，從重新讀取的商店資訊也無法判斷這次儲存是否已生效。再次儲存前，請先在 Play 管理中心確認。</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleasePrompts</name>
    <message>
        <source>새 언어 %1</source>
        <translation>新語言 %1</translation>
    </message>
    <message>
        <source>문구 %1개</source>
        <translation type="vanished">文字 %1 項</translation>
    </message>
    <message>
        <source>이미지 변경 %1종류</source>
        <translation type="vanished">圖片變更 %1 種</translation>
    </message>
    <message>
        <source>. 저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation type="vanished">。儲存後立即送交審查。Play 管理中心中累積的變更可能會一併送出，請先確認「發布總覽」。此操作無法復原。</translation>
    </message>
    <message>
        <source>%1 트랙 · versionCode %2</source>
        <translation>%1 測試群組 · versionCode %2</translation>
    </message>
    <message>
        <source>. 이 작업은 되돌릴 수 없으며 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation type="vanished">。此操作無法復原，可能需要幾小時才會生效。</translation>
    </message>
    <message>
        <source>저장하고 검토에 보낼까요?</source>
        <translation>要儲存並送交審查嗎？</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>儲存並送審</translation>
    </message>
    <message>
        <source>이 릴리스로 진행할까요?</source>
        <translation>要以此版本繼續嗎？</translation>
    </message>
    <message>
        <source>진행</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>고친 것을 모두 취소할까요?</source>
        <translation>要捨棄所有修改嗎？</translation>
    </message>
    <message>
        <source>문구 · 이미지 · 새 언어의 고친 내용이 Google Play 값으로 돌아갑니다.</source>
        <translation>文字、圖片和新語言的修改內容會還原為 Google Play 的值。</translation>
    </message>
    <message>
        <source>계속 고치기</source>
        <translation>繼續修改</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>全部捨棄</translation>
    </message>
    <message>
        <source>변경 없음</source>
        <translation>沒有變更</translation>
    </message>
    <message>
        <source>적용할 변경 %1</source>
        <translation>要套用的變更 %1</translation>
    </message>
    <message>
        <source>고친 내용을 모아 보고 적용합니다 (%1)</source>
        <translation>彙整修改內容並套用（%1）</translation>
    </message>
    <message numerus="yes">
        <source>문구 %n개</source>
        <translation>
            <numerusform>%n 項文字</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 변경 %n종류</source>
        <translation>
            <numerusform>圖片變更 %n 種</numerusform>
        </translation>
    </message>
    <message>
        <source>저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation>儲存後立即送交審查。Play 管理中心中累積的變更可能會一併送出，請先確認「發布總覽」。此操作無法復原。</translation>
    </message>
    <message>
        <source>%1. 저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <extracomment>%1 is the list of changes, joined by &quot; · &quot;: &quot;새 언어 zz-ZZ · 문구 2개&quot;.</extracomment>
        <translation>%1。儲存後立即送交審查。Play 管理中心中累積的變更可能會一併送出，請先確認「發布總覽」。此操作無法復原。</translation>
    </message>
    <message>
        <source>%1. 이 작업은 되돌릴 수 없으며 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <extracomment>%1 is the release, joined by &quot; · &quot;: &quot;qa 트랙 · versionCode 13 · 중단&quot;.</extracomment>
        <translation>%1。此操作無法復原，可能需要幾小時才會生效。</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleaseView</name>
    <message>
        <source>이미지 올리는 중 %1 / %2</source>
        <translation>正在上傳圖片 %1 / %2</translation>
    </message>
    <message>
        <source>Google Play 에서 다시 읽기 (%1)</source>
        <translation>從 Google Play 重新讀取（%1）</translation>
    </message>
    <message>
        <source>Google Play 에서 다시 읽기</source>
        <translation>從 Google Play 重新讀取</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>打開 Play 管理中心</translation>
    </message>
    <message>
        <source>안내 닫기</source>
        <translation>關閉說明</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>고친 내용을 모두 버리고 Google Play 값으로 되돌립니다</source>
        <translation>捨棄所有修改，還原為 Google Play 的值</translation>
    </message>
    <message>
        <source>처음 등록하는 앱이면 「앱 설정」 순서 보기</source>
        <translation>若是首次登錄的應用程式，請查看「應用程式設定」的步驟</translation>
    </message>
    <message>
        <source>Play Console 에서 새 앱을 처음 설정하는 순서를 쉬운 말로 안내합니다</source>
        <translation>以淺顯的文字說明在 Play 管理中心首次設定新應用程式的步驟</translation>
    </message>
    <message>
        <source>패키지 이름을 입력하세요</source>
        <translation>請輸入套件名稱</translation>
    </message>
    <message>
        <source>Google Play 는 앱 이름이 아니라 패키지 이름으로 앱을 구분합니다. 「앱 빌드」의 applicationId 와 같은 이름입니다.</source>
        <translation>Google Play 以套件名稱而非應用程式名稱辨識應用程式。與「App 建置」的 applicationId 相同。</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 키를 추가하세요</source>
        <translation>請加入 Play 服務帳戶 JSON 金鑰</translation>
    </message>
    <message>
        <source>스토어 정보를 읽고 고치려면 Google Play 사용자 및 권한에 초대된 서비스 계정이 필요합니다. 「앱 빌드」의 Google Play 업로드 패널에서 같은 키를 고를 수 있습니다.</source>
        <translation>若要讀取和修改商店資訊，需要已受邀至 Google Play「使用者和權限」的服務帳戶。可在「App 建置」的 Google Play 上傳面板中選擇相同的金鑰。</translation>
    </message>
    <message>
        <source>아직 Google Play 에서 %1 정보를 읽지 않았습니다.</source>
        <translation>尚未從 Google Play 讀取 %1 的資訊。</translation>
    </message>
    <message>
        <source>Google Play 에서 읽기</source>
        <translation>從 Google Play 讀取</translation>
    </message>
    <message>
        <source>다른 앱으로 바꿀까요?</source>
        <translation>要切換到其他應用程式嗎？</translation>
    </message>
    <message>
        <source>고친 내용 %1개가 저장되지 않은 채 사라집니다.</source>
        <translation>%1 項修改內容會在未儲存的情況下消失。</translation>
    </message>
    <message>
        <source>버리고 바꾸기</source>
        <translation>捨棄並切換</translation>
    </message>
    <message>
        <source>그 밖의 동작</source>
        <translation>其他動作</translation>
    </message>
    <message>
        <source>이번에 고친 것 버리기</source>
        <translation>捨棄這次的修改</translation>
    </message>
    <message>
        <source>키 설정 방법</source>
        <translation>金鑰設定方法</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>언어 고르기</source>
        <translation>選擇語言</translation>
    </message>
    <message>
        <source>툴바의 ↻ 버튼이나 %1 같습니다</source>
        <extracomment>%1 is the shortcut with its particle: &quot;Ctrl+R 과&quot;.</extracomment>
        <translation>與工具列的 ↻ 按鈕或 %1 相同</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewDetail</name>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation type="vanished">請從左側選擇評論。</translation>
    </message>
    <message>
        <source>개발자 답변</source>
        <translation type="vanished">開發人員回覆</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>已回覆</translation>
    </message>
    <message>
        <source>고치면 그 자리에서 다시 게시됩니다.</source>
        <translation>修改後會在原處重新發布。</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation type="vanished">修改回覆</translation>
    </message>
    <message>
        <source>답변은 사용자에게 보입니다. Google Play 는 350자 안팍만 받습니다.</source>
        <translation>回覆會向使用者顯示。Google Play 只接受約 350 個字元。</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation type="vanished">撰寫中的回覆會自動儲存。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation type="vanished">發布回覆</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation type="vanished">新評論</translation>
    </message>
    <message>
        <source>좋아요 %1 · 별로 %2</source>
        <translation>有幫助 %1 · 沒幫助 %2</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation type="vanished">尚未回覆</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation type="vanished">發布修改後的回覆</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation type="vanished">%1 / %2 個字元</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewFilter</name>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>답변 안 함</source>
        <translation>未回覆</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>已回覆</translation>
    </message>
    <message>
        <source>최신순</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>오래된순</source>
        <translation>最舊</translation>
    </message>
    <message>
        <source>별점 낮은순</source>
        <translation>評分最低</translation>
    </message>
    <message>
        <source>별점 높은순</source>
        <translation>評分最高</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewsSection</name>
    <message>
        <source>(이름 없음)</source>
        <translation>（無名稱）</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>已回覆</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation type="vanished">重新讀取</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation type="vanished">正在讀取評論…</translation>
    </message>
    <message>
        <source>최근 1주 동안 글이 달린 리뷰가 없습니다.</source>
        <translation>最近 1 週沒有含文字的評論。</translation>
    </message>
    <message>
        <source>Google Play API 는 최근 1주 리뷰만, 그리고 글이 있는 리뷰만 보여 줍니다. 별점만 찍은 평가는 API 에 나오지 않습니다.</source>
        <translation>Google Play API 只會顯示最近 1 週且含文字的評論。只有評分的評價不會出現在 API 中。</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation type="vanished">平均評分</translation>
    </message>
    <message>
        <source>별점</source>
        <translation type="vanished">評分</translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="vanished">全部</translation>
    </message>
    <message>
        <source>답변</source>
        <translation type="vanished">回覆</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation type="vanished">排序</translation>
    </message>
    <message>
        <source>Google Play 는 프로덕션 버전의 리뷰만, 최근 1주 것만, 글이 있는 것만 보여 줍니다.</source>
        <translation>Google Play 只會顯示正式版、最近 1 週且含文字的評論。</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>全部標示為已讀</translation>
    </message>
    <message>
        <source>리뷰 다시 읽기</source>
        <translation>重新讀取評論</translation>
    </message>
    <message>
        <source>본문 · 닉네임 검색</source>
        <translation>搜尋內文或暱稱</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation type="vanished">沒有符合條件的評論。</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">以 %1 則含文字的評論計算</translation>
    </message>
    <message>
        <source>모든 언어 (%1)</source>
        <translation>所有語言（%1）</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation type="vanished">評論 %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation type="vanished">新評論 %1</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetup</name>
    <message>
        <source>개발자 계정 만들기</source>
        <translation>建立開發人員帳戶</translation>
    </message>
    <message>
        <source>Google Play 에 앱을 올리려면 먼저 Play Console 개발자 계정이 있어야 합니다. 등록비를 한 번 내고, 본인 또는 조직의 신원을 확인받습니다.</source>
        <translation>若要在 Google Play 上架應用程式，必須先有 Play 管理中心開發人員帳戶。需支付一次註冊費，並通過個人或機構的身分驗證。</translation>
    </message>
    <message>
        <source>개인 계정 · 조직 계정</source>
        <translation>個人帳戶或機構帳戶</translation>
    </message>
    <message>
        <source>개인은 본인 이름으로, 회사는 조직 이름으로 만듭니다. 조직 계정은 D-U-N-S 번호가 필요합니다.</source>
        <translation>個人以本人名義建立，公司以機構名義建立。機構帳戶需要 D-U-N-S 編號。</translation>
    </message>
    <message>
        <source>D-U-N-S 번호</source>
        <translation>D-U-N-S 編號</translation>
    </message>
    <message>
        <source>Dun &amp; Bradstreet 가 회사마다 주는 9자리 번호입니다. 받는 데 며칠에서 몇 주가 걸립니다.</source>
        <translation>Dun &amp; Bradstreet 為每家公司核發的 9 位數編號。取得需要幾天到幾週。</translation>
    </message>
    <message>
        <source>Google 계정 (개발용으로 따로 두기를 권장)</source>
        <translation>Google 帳戶（建議另外準備開發用帳戶）</translation>
    </message>
    <message>
        <source>등록비를 낼 카드</source>
        <translation>支付註冊費用的信用卡</translation>
    </message>
    <message>
        <source>신분증 (개인 계정)</source>
        <translation>身分證件（個人帳戶）</translation>
    </message>
    <message>
        <source>D-U-N-S 번호 (조직 계정)</source>
        <translation>D-U-N-S 編號（機構帳戶）</translation>
    </message>
    <message>
        <source>공개할 개발자 이름</source>
        <translation>公開的開發人員名稱</translation>
    </message>
    <message>
        <source>연락받을 이메일과 전화번호</source>
        <translation>聯絡用的電子郵件和電話號碼</translation>
    </message>
    <message>
        <source>조직의 웹사이트 (조직 계정)</source>
        <translation>機構網站（機構帳戶）</translation>
    </message>
    <message>
        <source>신원 확인이 끝나야 앱을 만들 수 있습니다.</source>
        <translation>完成身分驗證後才能建立應用程式。</translation>
    </message>
    <message>
        <source>개발자 이름은 스토어에 공개됩니다.</source>
        <translation>開發人員名稱會公開顯示在商店中。</translation>
    </message>
    <message>
        <source>새 개인 계정은 프로덕션 전에 비공개 테스트를 거쳐야 할 수 있습니다.</source>
        <translation>新的個人帳戶在發布正式版前，可能需要先進行封閉測試。</translation>
    </message>
    <message>
        <source>계정 유형은 나중에 바꾸기 어렵습니다.</source>
        <translation>帳戶類型之後很難變更。</translation>
    </message>
    <message>
        <source>계정 정보가 실제와 다르면 계정이 정지될 수 있습니다.</source>
        <translation>若帳戶資訊與實際不符，帳戶可能會遭停權。</translation>
    </message>
    <message>
        <source>여러 사람이 쓸 때는 계정을 나누지 말고 사용자로 초대하세요.</source>
        <translation>多人使用時，請勿共用帳戶，而是邀請為使用者。</translation>
    </message>
    <message>
        <source>play.google.com/console › 개발자 계정 만들기</source>
        <translation>play.google.com/console › 建立開發人員帳戶</translation>
    </message>
    <message>
        <source>앱 만들기</source>
        <translation>建立應用程式</translation>
    </message>
    <message>
        <source>Play Console 에서 새 앱 항목을 만듭니다. 앱 이름, 기본 언어, 앱 · 게임 구분, 무료 · 유료를 정하고 정책에 동의합니다.</source>
        <translation>在 Play 管理中心建立新的應用程式項目。設定應用程式名稱、預設語言、應用程式或遊戲、免費或付費，並同意相關政策。</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>應用程式名稱</translation>
    </message>
    <message>
        <source>기본 언어</source>
        <translation>預設語言</translation>
    </message>
    <message>
        <source>앱인지 게임인지</source>
        <translation>應用程式或遊戲</translation>
    </message>
    <message>
        <source>무료인지 유료인지</source>
        <translation>免費或付費</translation>
    </message>
    <message>
        <source>개발자 프로그램 정책과 미국 수출 법규 동의</source>
        <translation>同意開發人員計畫政策和美國出口法規</translation>
    </message>
    <message>
        <source>무료로 낸 앱은 나중에 유료로 바꿀 수 없습니다.</source>
        <translation>免費發布的應用程式之後無法改為付費。</translation>
    </message>
    <message>
        <source>앱 이름은 나중에 스토어 등록정보에서 바꿀 수 있습니다.</source>
        <translation>應用程式名稱之後可在商店資訊中變更。</translation>
    </message>
    <message>
        <source>패키지 이름은 첫 번들을 올릴 때 정해지고 다시 바꿀 수 없습니다.</source>
        <translation>套件名稱會在上傳第一個套件組合時決定，之後無法變更。</translation>
    </message>
    <message>
        <source>만든 앱은 지울 수 없고 보관만 할 수 있습니다.</source>
        <translation>建立的應用程式無法刪除，只能封存。</translation>
    </message>
    <message>
        <source>Play Console › 홈 › 앱 만들기</source>
        <translation>Play 管理中心 › 首頁 › 建立應用程式</translation>
    </message>
    <message>
        <source>Play 앱 서명 · 업로드 키</source>
        <translation>Play 應用程式簽署 · 上傳金鑰</translation>
    </message>
    <message>
        <source>Google Play 는 앱을 자기 앱 서명 키로 서명해 사용자에게 보냅니다. 개발자는 업로드 키로 서명한 번들을 올립니다.</source>
        <translation>Google Play 會以自己的應用程式簽署金鑰簽署應用程式後傳送給使用者。開發人員則上傳以上傳金鑰簽署的套件組合。</translation>
    </message>
    <message>
        <source>업로드 키</source>
        <translation>上傳金鑰</translation>
    </message>
    <message>
        <source>개발자가 번들에 서명할 때 쓰는 키입니다. 잃어버리면 Play Console 에서 바꿀 수 있습니다.</source>
        <translation>開發人員簽署套件組合時使用的金鑰。遺失時可在 Play 管理中心更換。</translation>
    </message>
    <message>
        <source>앱 서명 키</source>
        <translation>應用程式簽署金鑰</translation>
    </message>
    <message>
        <source>Google Play 가 사용자에게 보낼 앱에 서명하는 키입니다. Google 이 보관합니다.</source>
        <translation>Google Play 用來簽署要傳送給使用者之應用程式的金鑰。由 Google 保管。</translation>
    </message>
    <message>
        <source>keystore (.jks · .keystore)</source>
        <translation>keystore（.jks 或 .keystore）</translation>
    </message>
    <message>
        <source>키와 인증서를 담은 파일입니다. 비밀번호로 잠겨 있습니다.</source>
        <translation>包含金鑰和憑證的檔案。以密碼鎖定。</translation>
    </message>
    <message>
        <source>지문 (SHA-1 · SHA-256)</source>
        <translation>指紋（SHA-1 和 SHA-256）</translation>
    </message>
    <message>
        <source>인증서를 짧게 나타낸 값입니다. API 키나 로그인 설정에 등록합니다.</source>
        <translation>以簡短形式表示憑證的值。用於登錄 API 金鑰或登入設定。</translation>
    </message>
    <message>
        <source>업로드 키가 든 keystore 와 비밀번호</source>
        <translation>包含上傳金鑰的 keystore 和密碼</translation>
    </message>
    <message>
        <source>이미 다른 스토어에 낸 앱이면 그 앱 서명 키</source>
        <translation>若應用程式已在其他商店發布，則使用該應用程式的簽署金鑰</translation>
    </message>
    <message>
        <source>새 앱은 Play 앱 서명을 꼭 씁니다.</source>
        <translation>新應用程式一律使用 Play 應用程式簽署。</translation>
    </message>
    <message>
        <source>업로드 키와 비밀번호를 안전한 곳에 따로 보관하세요.</source>
        <translation>請將上傳金鑰和密碼另外存放在安全的地方。</translation>
    </message>
    <message>
        <source>keystore 를 저장소에 올리지 마세요.</source>
        <translation>請勿將 keystore 上傳到存放庫。</translation>
    </message>
    <message>
        <source>Google 로그인 · 지도 API 에는 앱 서명 키의 지문을 등록해야 합니다.</source>
        <translation>Google 登入和地圖 API 必須登錄應用程式簽署金鑰的指紋。</translation>
    </message>
    <message>
        <source>업로드 키를 잃으면 Play Console 에서 재설정을 요청합니다.</source>
        <translation>遺失上傳金鑰時，請在 Play 管理中心要求重設。</translation>
    </message>
    <message>
        <source>앱 서명 키는 한 번 정하면 바꾸기 어렵습니다.</source>
        <translation>應用程式簽署金鑰一經設定就很難變更。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 앱 무결성</source>
        <translation>Play 管理中心 › 測試及發布 › 應用程式完整性</translation>
    </message>
    <message>
        <source>첫 앱 번들 올리기</source>
        <translation>上傳第一個應用程式套件組合</translation>
    </message>
    <message>
        <source>첫 AAB 를 내부 테스트 트랙에 올리면 패키지 이름이 정해지고, 그 뒤로 API 가 앱을 찾을 수 있습니다.</source>
        <translation>將第一個 AAB 上傳到內部測試群組後，套件名稱就會確定，之後 API 就能找到應用程式。</translation>
    </message>
    <message>
        <source>AAB (Android App Bundle)</source>
        <translation>AAB (Android App Bundle)</translation>
    </message>
    <message>
        <source>Google Play 에 올리는 앱 파일 형식입니다. Play 가 기기마다 맞는 APK 를 만듭니다.</source>
        <translation>上傳至 Google Play 的應用程式檔案格式。Play 會為每台裝置產生合適的 APK。</translation>
    </message>
    <message>
        <source>패키지 이름 (applicationId)</source>
        <translation>套件名稱（applicationId）</translation>
    </message>
    <message>
        <source>앱을 구별하는 이름입니다. 첫 번들로 정해지고 바꿀 수 없습니다.</source>
        <translation>辨識應用程式的名稱。由第一個套件組合決定，無法變更。</translation>
    </message>
    <message>
        <source>versionCode</source>
        <translation>versionCode</translation>
    </message>
    <message>
        <source>올릴 때마다 커져야 하는 정수입니다.</source>
        <translation>每次上傳都必須遞增的整數。</translation>
    </message>
    <message>
        <source>targetSdk</source>
        <translation>targetSdk</translation>
    </message>
    <message>
        <source>앱이 맞춘 Android 버전입니다. Google Play 가 요구하는 최소값이 해마다 오릅니다.</source>
        <translation>應用程式指定的 Android 版本。Google Play 要求的最低值每年都會提高。</translation>
    </message>
    <message>
        <source>업로드 키로 서명한 AAB</source>
        <translation>以上傳金鑰簽署的 AAB</translation>
    </message>
    <message>
        <source>정해 둔 패키지 이름</source>
        <translation>已決定的套件名稱</translation>
    </message>
    <message>
        <source>versionCode 1 이상</source>
        <translation>versionCode 1 以上</translation>
    </message>
    <message>
        <source>요구를 채우는 targetSdk</source>
        <translation>符合要求的 targetSdk</translation>
    </message>
    <message>
        <source>첫 번들은 Play Console 에서 직접 올려야 할 수 있습니다.</source>
        <translation>第一個套件組合可能必須在 Play 管理中心自行上傳。</translation>
    </message>
    <message>
        <source>같은 versionCode 는 다시 올릴 수 없습니다.</source>
        <translation>相同的 versionCode 無法重複上傳。</translation>
    </message>
    <message>
        <source>디버그 서명 번들은 받지 않습니다.</source>
        <translation>不接受以偵錯簽署的套件組合。</translation>
    </message>
    <message>
        <source>targetSdk 가 낮으면 올리기가 거부됩니다.</source>
        <translation>targetSdk 過低時會拒絕上傳。</translation>
    </message>
    <message>
        <source>번들은 150MB 를 넘을 수 없습니다 (자산 팩 제외).</source>
        <translation>套件組合不能超過 150MB（資產包除外）。</translation>
    </message>
    <message>
        <source>내부 테스트는 검토 없이 바로 배포됩니다.</source>
        <translation>內部測試不經審查，會立即發布。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 내부 테스트 › 새 버전 만들기</source>
        <translation>Play 管理中心 › 測試及發布 › 測試 › 內部測試 › 建立新版本</translation>
    </message>
    <message>
        <source>이 앱과 Play 연결</source>
        <translation>將此應用程式連結至 Play</translation>
    </message>
    <message>
        <source>Dovenrik 가 문구 · 이미지 · 릴리스를 Play 에 올리려면 Google Cloud 의 서비스 계정 키(JSON)를 Play Console 사용자로 초대해 두어야 합니다. 패키지 이름과 키를 넣고 「Google Play 에서 읽기」 가 되면 연결된 것입니다.</source>
        <translation>Dovenrik 若要將文字、圖片和版本上傳至 Play，必須先將使用該金鑰（JSON）的 Google Cloud 服務帳戶邀請為 Play 管理中心使用者。輸入套件名稱和金鑰後，若「從 Google Play 讀取」成功，就表示已連結。</translation>
    </message>
    <message>
        <source>서비스 계정</source>
        <translation>服務帳戶</translation>
    </message>
    <message>
        <source>사람이 아니라 프로그램이 쓰는 Google 계정입니다. 비밀번호 대신 키 파일(JSON)로 로그인합니다.</source>
        <translation>由程式而非人使用的 Google 帳戶。以金鑰檔案（JSON）代替密碼登入。</translation>
    </message>
    <message>
        <source>Google Cloud 프로젝트에서 Google Play Android Developer API 사용 설정</source>
        <translation>在 Google Cloud 專案中啟用 Google Play Android Developer API</translation>
    </message>
    <message>
        <source>서비스 계정과 그 JSON 키</source>
        <translation>服務帳戶和其 JSON 金鑰</translation>
    </message>
    <message>
        <source>Play Console 「사용자 및 권한」 에서 서비스 계정 초대와 이 앱 권한</source>
        <translation>在 Play 管理中心「使用者和權限」中邀請服務帳戶並授予此應用程式的權限</translation>
    </message>
    <message>
        <source>첫 앱 번들을 올리기 전에는 API 가 앱을 찾지 못해 읽기가 실패합니다.</source>
        <translation>上傳第一個應用程式套件組合之前，API 找不到應用程式，讀取會失敗。</translation>
    </message>
    <message>
        <source>이 앱이 고치는 동안 Play Console 에서도 바꾸면 이 앱이 열어 둔 편집이 버려집니다 — 한쪽에서만 고치세요.</source>
        <translation>若在本程式修改期間也在 Play 管理中心變更，本程式開啟的編輯內容會被捨棄 — 請只在一邊修改。</translation>
    </message>
    <message>
        <source>Play Console › 사용자 및 권한</source>
        <translation>Play 管理中心 › 使用者和權限</translation>
    </message>
    <message>
        <source>개인정보처리방침</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>앱이 개인정보를 어떻게 모으고 쓰는지 적은 공개 웹페이지의 주소를 등록합니다. 모든 앱에 필요합니다.</source>
        <translation>登錄說明應用程式如何收集及使用個人資料的公開網頁位址。所有應用程式都需要。</translation>
    </message>
    <message>
        <source>누구나 열 수 있는 웹 주소 (PDF 가 아닌 페이지)</source>
        <translation>任何人都能打開的網址（非 PDF 的網頁）</translation>
    </message>
    <message>
        <source>앱과 SDK 가 모으는 데이터 목록</source>
        <translation>應用程式和 SDK 收集的資料清單</translation>
    </message>
    <message>
        <source>문의 연락처</source>
        <translation>聯絡方式</translation>
    </message>
    <message>
        <source>데이터를 모으지 않는 앱도 방침이 있어야 합니다.</source>
        <translation>不收集資料的應用程式也必須有隱私權政策。</translation>
    </message>
    <message>
        <source>로그인 없이 열려야 합니다.</source>
        <translation>必須不需登入即可打開。</translation>
    </message>
    <message>
        <source>데이터 보안 답과 내용이 맞아야 합니다.</source>
        <translation>內容必須與資料安全性的回答一致。</translation>
    </message>
    <message>
        <source>앱 안에서도 방침을 볼 수 있게 하세요.</source>
        <translation>請讓使用者在應用程式內也能查看隱私權政策。</translation>
    </message>
    <message>
        <source>앱 액세스 권한</source>
        <translation>應用程式存取權</translation>
    </message>
    <message>
        <source>로그인이 필요하거나 일부 기능이 잠긴 앱이면 검토자가 들어갈 방법을 적습니다.</source>
        <translation>若應用程式需要登入或部分功能受限，請說明審查人員進入的方法。</translation>
    </message>
    <message>
        <source>검토용 계정과 비밀번호</source>
        <translation>審查用的帳戶和密碼</translation>
    </message>
    <message>
        <source>잠긴 기능에 들어가는 방법</source>
        <translation>進入受限功能的方法</translation>
    </message>
    <message>
        <source>계정은 만료되지 않게 두세요.</source>
        <translation>請讓帳戶保持不會過期。</translation>
    </message>
    <message>
        <source>2단계 인증이 걸린 계정은 쓸 수 없습니다.</source>
        <translation>無法使用已啟用兩步驟驗證的帳戶。</translation>
    </message>
    <message>
        <source>위치 · 구독 제한이 있으면 적어 두세요.</source>
        <translation>若有地區或訂閱限制，請一併註明。</translation>
    </message>
    <message>
        <source>들어갈 수 없으면 검토가 거부됩니다.</source>
        <translation>若無法進入，審查會遭拒。</translation>
    </message>
    <message>
        <source>모든 기능이 열려 있으면 그렇다고 답합니다.</source>
        <translation>若所有功能皆可使用，請如實回答。</translation>
    </message>
    <message>
        <source>광고</source>
        <translation>廣告</translation>
    </message>
    <message>
        <source>앱에 광고가 있는지 답합니다. 스토어에 「광고 포함」 표시가 붙습니다.</source>
        <translation>回答應用程式是否含有廣告。商店中會標示「含廣告」。</translation>
    </message>
    <message>
        <source>앱과 SDK 가 광고를 보여 주는지</source>
        <translation>應用程式和 SDK 是否顯示廣告</translation>
    </message>
    <message>
        <source>자체 홍보 배너도 광고입니다.</source>
        <translation>自家宣傳橫幅也算廣告。</translation>
    </message>
    <message>
        <source>광고 SDK 가 들어 있으면 「예」 로 답합니다.</source>
        <translation>若含有廣告 SDK，請回答「是」。</translation>
    </message>
    <message>
        <source>답이 틀리면 정책 위반이 됩니다.</source>
        <translation>回答錯誤會構成政策違規。</translation>
    </message>
    <message>
        <source>어린이 대상 앱은 인증된 광고 SDK 만 씁니다.</source>
        <translation>兒童導向的應用程式只能使用經認證的廣告 SDK。</translation>
    </message>
    <message>
        <source>콘텐츠 등급</source>
        <translation>內容分級</translation>
    </message>
    <message>
        <source>설문에 답하면 나라별 연령 등급이 매겨집니다. 등급이 없으면 출시할 수 없습니다.</source>
        <translation>回答問卷後，會取得各國的年齡分級。沒有分級就無法發布。</translation>
    </message>
    <message>
        <source>IARC</source>
        <translation>IARC</translation>
    </message>
    <message>
        <source>여러 나라의 등급 기관이 함께 쓰는 설문 방식입니다.</source>
        <translation>多國分級機構共同使用的問卷方式。</translation>
    </message>
    <message>
        <source>GRAC</source>
        <translation>GRAC</translation>
    </message>
    <message>
        <source>한국의 게임물관리위원회입니다. 한국 등급은 IARC 설문으로 함께 받습니다.</source>
        <translation>韓國遊戲物管理委員會。韓國的分級也會透過 IARC 問卷一併取得。</translation>
    </message>
    <message>
        <source>연락받을 이메일</source>
        <translation>聯絡用電子郵件</translation>
    </message>
    <message>
        <source>앱의 폭력 · 언어 · 도박 등 내용</source>
        <translation>應用程式中的暴力、語言、賭博等內容</translation>
    </message>
    <message>
        <source>사용자끼리 소통하는 기능이 있는지</source>
        <translation>是否有使用者互動的功能</translation>
    </message>
    <message>
        <source>새 기능이 답을 바꾸면 설문을 다시 합니다.</source>
        <translation>新功能改變回答時，請重新填寫問卷。</translation>
    </message>
    <message>
        <source>틀린 답은 앱 삭제로 이어질 수 있습니다.</source>
        <translation>錯誤的回答可能導致應用程式遭移除。</translation>
    </message>
    <message>
        <source>등급 결과는 이메일로도 옵니다.</source>
        <translation>分級結果也會以電子郵件寄送。</translation>
    </message>
    <message>
        <source>게임은 더 자세한 질문을 받습니다.</source>
        <translation>遊戲會收到更詳細的問題。</translation>
    </message>
    <message>
        <source>타겟층 및 콘텐츠</source>
        <translation>目標對象和內容</translation>
    </message>
    <message>
        <source>앱이 어느 연령대를 위한 것인지 고릅니다. 어린이가 포함되면 Families 정책이 적용됩니다.</source>
        <translation>選擇應用程式的目標年齡層。若包含兒童，就適用 Families 政策。</translation>
    </message>
    <message>
        <source>Families 정책</source>
        <translation>Families 政策</translation>
    </message>
    <message>
        <source>13세 미만이 대상에 들면 지켜야 하는 규칙입니다.</source>
        <translation>目標對象包含 13 歲以下兒童時必須遵守的規則。</translation>
    </message>
    <message>
        <source>중립 연령 확인 화면</source>
        <translation>中立年齡確認畫面</translation>
    </message>
    <message>
        <source>나이를 유도하지 않고 묻는 화면입니다. 어린이와 어른이 함께 쓰는 앱에 씁니다.</source>
        <translation>不誘導回答而詢問年齡的畫面。用於兒童和成人共用的應用程式。</translation>
    </message>
    <message>
        <source>대상 연령대</source>
        <translation>目標年齡層</translation>
    </message>
    <message>
        <source>어린이에게 매력적으로 보일 수 있는지</source>
        <translation>是否可能對兒童具有吸引力</translation>
    </message>
    <message>
        <source>광고 · 데이터 수집 방식</source>
        <translation>廣告和資料收集方式</translation>
    </message>
    <message>
        <source>어린이가 포함되면 광고 SDK 와 데이터 수집이 제한됩니다.</source>
        <translation>若包含兒童，廣告 SDK 和資料收集會受到限制。</translation>
    </message>
    <message>
        <source>스토어 이미지도 대상과 맞아야 합니다.</source>
        <translation>商店圖片也必須符合目標對象。</translation>
    </message>
    <message>
        <source>답을 바꾸면 검토를 다시 받습니다.</source>
        <translation>變更回答後需要重新審查。</translation>
    </message>
    <message>
        <source>어린이 대상이 아니면 그렇게 보이지 않게 하세요.</source>
        <translation>若不是以兒童為對象，請勿讓應用程式看起來像是兒童導向。</translation>
    </message>
    <message>
        <source>교사 추천 프로그램은 따로 신청합니다.</source>
        <translation>教師推薦計畫需另外申請。</translation>
    </message>
    <message>
        <source>뉴스 앱</source>
        <translation>新聞應用程式</translation>
    </message>
    <message>
        <source>앱이 뉴스 앱인지 답합니다. 뉴스 앱이면 발행처 정보를 더 적습니다.</source>
        <translation>回答應用程式是否為新聞應用程式。若是，需填寫更多發行者資訊。</translation>
    </message>
    <message>
        <source>발행처 이름과 연락처</source>
        <translation>發行者名稱和聯絡方式</translation>
    </message>
    <message>
        <source>편집 책임자 정보</source>
        <translation>編輯負責人資訊</translation>
    </message>
    <message>
        <source>「뉴스 및 잡지」 카테고리 앱은 신고해야 합니다.</source>
        <translation>「新聞與雜誌」類別的應用程式必須申報。</translation>
    </message>
    <message>
        <source>발행처 정보는 공개됩니다.</source>
        <translation>發行者資訊會公開。</translation>
    </message>
    <message>
        <source>뉴스가 아니면 「아니요」 로 답합니다.</source>
        <translation>若不是新聞應用程式，請回答「否」。</translation>
    </message>
    <message>
        <source>정보가 틀리면 앱이 삭제될 수 있습니다.</source>
        <translation>資訊有誤時，應用程式可能會遭移除。</translation>
    </message>
    <message>
        <source>데이터 보안</source>
        <translation>資料安全性</translation>
    </message>
    <message>
        <source>앱이 어떤 사용자 데이터를 기기 밖으로 보내고 누구와 나누는지 답하는 양식입니다. 답은 스토어의 「데이터 보안」 칸에 공개됩니다. 이 단계는 이 앱에서 CSV 로 올릴 수도 있습니다.</source>
        <translation>這份表單用於回答應用程式會將哪些使用者資料傳送到裝置外，以及與誰分享。回答會公開顯示在商店的「資料安全性」區段。此步驟也可以在本程式中以 CSV 上傳。</translation>
    </message>
    <message>
        <source>수집</source>
        <translation>收集</translation>
    </message>
    <message>
        <source>데이터가 기기 밖(서버 등)으로 나가는 것입니다.</source>
        <translation>資料傳送到裝置外（伺服器等）。</translation>
    </message>
    <message>
        <source>공유</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>모은 데이터를 다른 회사로 넘기는 것입니다.</source>
        <translation>將收集的資料提供給其他公司。</translation>
    </message>
    <message>
        <source>개인정보처리방침 주소 (먼저 있어야 함)</source>
        <translation>隱私權政策網址（必須先有）</translation>
    </message>
    <message>
        <source>앱과 모든 SDK · 라이브러리가 모으고 나누는 데이터의 종류와 목적</source>
        <translation>應用程式和所有 SDK、程式庫收集及分享的資料類型與用途</translation>
    </message>
    <message>
        <source>보낼 때 암호화하는지</source>
        <translation>傳送時是否加密</translation>
    </message>
    <message>
        <source>계정을 만들 수 있는 앱: 앱 안의 계정 삭제 경로와 웹에서 삭제를 요청하는 링크</source>
        <translation>可建立帳戶的應用程式：應用程式內的帳戶刪除路徑，以及在網頁上要求刪除的連結</translation>
    </message>
    <message>
        <source>비공개 · 공개 테스트와 프로덕션에 있는 앱은 데이터를 모으지 않아도 꼭 채웁니다. 내부 테스트에만 있으면 채우지 않아도 됩니다.</source>
        <translation>封閉測試、開放測試或正式版中的應用程式，即使不收集資料也必須填寫。只在內部測試中的應用程式則不需要填寫。</translation>
    </message>
    <message>
        <source>외부 SDK 가 모으는 데이터도 내가 답합니다. 광고 ID 는 「기기 또는 기타 ID」 로 답합니다.</source>
        <translation>外部 SDK 收集的資料也由開發人員回答。廣告 ID 請以「裝置或其他 ID」回答。</translation>
    </message>
    <message>
        <source>개인정보처리방침과 내용이 맞아야 합니다. 틀린 답은 업데이트 차단이나 삭제로 이어질 수 있습니다.</source>
        <translation>內容必須與隱私權政策一致。錯誤的回答可能導致更新遭封鎖或應用程式遭移除。</translation>
    </message>
    <message>
        <source>CSV 를 올리면 이미 적은 답이 모두 덮어써집니다. Play Console 「데이터 보안」 의 CSV 내보내기로 받은 파일을 고쳐서 쓰세요.</source>
        <translation>上傳 CSV 後，會覆寫所有已填寫的回答。請先從 Play 管理中心的「資料安全性」匯出 CSV，修改後再上傳。</translation>
    </message>
    <message>
        <source>API 로는 쓰기만 되고 읽을 수는 없어, 올린 결과는 Play Console 에서 확인합니다.</source>
        <translation>API 只能寫入無法讀取，上傳結果請在 Play 管理中心確認。</translation>
    </message>
    <message>
        <source>정부 앱</source>
        <translation>政府應用程式</translation>
    </message>
    <message>
        <source>정부 기관이 만들었거나 정부를 대신하는 앱인지 답합니다.</source>
        <translation>回答應用程式是否由政府機關建立或代表政府。</translation>
    </message>
    <message>
        <source>정부 기관 여부</source>
        <translation>是否為政府機關</translation>
    </message>
    <message>
        <source>기관의 승인 문서 (해당할 때)</source>
        <translation>機關的核准文件（若適用）</translation>
    </message>
    <message>
        <source>정부 앱이면 승인 증빙을 요구받습니다.</source>
        <translation>若為政府應用程式，會被要求提供核准證明。</translation>
    </message>
    <message>
        <source>해당하지 않으면 「아니요」 로 답합니다.</source>
        <translation>若不適用，請回答「否」。</translation>
    </message>
    <message>
        <source>금융 기능</source>
        <translation>金融功能</translation>
    </message>
    <message>
        <source>대출 · 송금 · 투자 같은 금융 기능이 있는지 답합니다.</source>
        <translation>回答是否有貸款、匯款、投資等金融功能。</translation>
    </message>
    <message>
        <source>앱이 제공하는 금융 기능 목록</source>
        <translation>應用程式提供的金融功能清單</translation>
    </message>
    <message>
        <source>필요한 인허가 정보</source>
        <translation>必要的許可資訊</translation>
    </message>
    <message>
        <source>나라마다 요구하는 허가가 다릅니다.</source>
        <translation>各國要求的許可不同。</translation>
    </message>
    <message>
        <source>금융 기능이 없으면 그렇다고 답합니다.</source>
        <translation>若沒有金融功能，請如實回答。</translation>
    </message>
    <message>
        <source>건강 앱</source>
        <translation>健康應用程式</translation>
    </message>
    <message>
        <source>건강 · 피트니스 · 의료 기능이 있는지 답합니다.</source>
        <translation>回答是否有健康、健身或醫療功能。</translation>
    </message>
    <message>
        <source>앱의 건강 관련 기능 목록</source>
        <translation>應用程式的健康相關功能清單</translation>
    </message>
    <message>
        <source>의료 기기에 해당하면 허가 정보가 필요합니다.</source>
        <translation>若屬於醫療器材，需要許可資訊。</translation>
    </message>
    <message>
        <source>건강 데이터는 데이터 보안에도 답합니다.</source>
        <translation>健康資料也要在資料安全性中回答。</translation>
    </message>
    <message>
        <source>해당하지 않으면 그렇다고 답합니다.</source>
        <translation>若不適用，請如實回答。</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>廣告 ID</translation>
    </message>
    <message>
        <source>앱이 광고 ID 를 쓰는지 답합니다. targetSdk 33 이상에서 쓰면 AD_ID 권한을 선언해야 합니다.</source>
        <translation>回答應用程式是否使用廣告 ID。targetSdk 33 以上使用時，必須宣告 AD_ID 權限。</translation>
    </message>
    <message>
        <source>AD_ID 권한</source>
        <translation>AD_ID 權限</translation>
    </message>
    <message>
        <source>광고 ID 를 읽을 때 매니페스트에 선언하는 권한입니다.</source>
        <translation>讀取廣告 ID 時在資訊清單中宣告的權限。</translation>
    </message>
    <message>
        <source>앱과 SDK 가 광고 ID 를 쓰는지</source>
        <translation>應用程式和 SDK 是否使用廣告 ID</translation>
    </message>
    <message>
        <source>매니페스트의 권한 목록</source>
        <translation>資訊清單的權限清單</translation>
    </message>
    <message>
        <source>광고 · 분석 SDK 가 권한을 자동으로 넣을 수 있습니다.</source>
        <translation>廣告和分析 SDK 可能會自動加入權限。</translation>
    </message>
    <message>
        <source>권한 선언과 답이 맞아야 업로드가 됩니다.</source>
        <translation>權限宣告與回答一致才能上傳。</translation>
    </message>
    <message>
        <source>어린이 대상 앱은 광고 ID 를 보내면 안 됩니다.</source>
        <translation>兒童導向的應用程式不得傳送廣告 ID。</translation>
    </message>
    <message>
        <source>데이터 보안 답에도 반영합니다.</source>
        <translation>也要反映在資料安全性的回答中。</translation>
    </message>
    <message>
        <source>그 밖의 권한 선언</source>
        <translation>其他權限聲明</translation>
    </message>
    <message>
        <source>민감한 권한을 쓰는 앱은 왜 필요한지 양식으로 설명합니다. 해당하는 권한이 없으면 건너뜁니다.</source>
        <translation>使用敏感權限的應用程式需以表單說明必要原因。若沒有相關權限則可略過。</translation>
    </message>
    <message>
        <source>권한 선언 양식</source>
        <translation>權限聲明表單</translation>
    </message>
    <message>
        <source>민감한 권한을 쓰는 이유를 적는 Play Console 양식입니다.</source>
        <translation>填寫使用敏感權限原因的 Play 管理中心表單。</translation>
    </message>
    <message>
        <source>사진 · 동영상 권한</source>
        <translation>相片和影片權限</translation>
    </message>
    <message>
        <source>기기의 사진과 동영상 전체를 읽는 권한입니다. 대부분은 사진 선택 도구로 충분합니다.</source>
        <translation>讀取裝置上所有相片和影片的權限。大多數情況下使用相片挑選工具即可。</translation>
    </message>
    <message>
        <source>연락처 권한</source>
        <translation>聯絡人權限</translation>
    </message>
    <message>
        <source>주소록을 읽는 권한입니다.</source>
        <translation>讀取通訊錄的權限。</translation>
    </message>
    <message>
        <source>포그라운드 서비스</source>
        <translation>前景服務</translation>
    </message>
    <message>
        <source>앱이 화면 밖에서도 눈에 띄게 일하는 기능입니다. 종류마다 선언합니다.</source>
        <translation>應用程式在畫面外也會明顯運作的功能。需依類型宣告。</translation>
    </message>
    <message>
        <source>전체 화면 인텐트</source>
        <translation>全螢幕意圖 (full-screen intent)</translation>
    </message>
    <message>
        <source>잠금 화면 위에 화면을 띄우는 기능입니다. 전화 · 알람 앱에만 허용됩니다.</source>
        <translation>在鎖定畫面上顯示畫面的功能。只允許電話和鬧鐘應用程式使用。</translation>
    </message>
    <message>
        <source>정확한 알람</source>
        <translation>精確鬧鐘</translation>
    </message>
    <message>
        <source>정해진 시각에 정확히 울리는 알람 권한입니다.</source>
        <translation>在指定時間準確響鈴的鬧鐘權限。</translation>
    </message>
    <message>
        <source>매니페스트의 민감한 권한 목록과 쓰는 이유</source>
        <translation>資訊清單中的敏感權限清單和使用原因</translation>
    </message>
    <message>
        <source>권한을 쓰는 모습을 담은 동영상을 요구받을 수 있습니다.</source>
        <translation>可能會被要求提供使用權限的影片。</translation>
    </message>
    <message>
        <source>필요 없는 권한은 빼는 편이 빠릅니다.</source>
        <translation>移除不需要的權限會比較快。</translation>
    </message>
    <message>
        <source>SDK 가 넣은 권한도 선언 대상입니다.</source>
        <translation>SDK 加入的權限也需要宣告。</translation>
    </message>
    <message>
        <source>선언이 거부되면 업데이트가 막힙니다.</source>
        <translation>聲明遭拒時，更新會被封鎖。</translation>
    </message>
    <message>
        <source>카테고리 · 연락처</source>
        <translation>類別 · 聯絡資訊</translation>
    </message>
    <message>
        <source>스토어에서 앱이 들어갈 카테고리와 태그를 고르고, 사용자에게 공개할 연락처를 적습니다. 연락처는 이 앱에서도 바꿀 수 있습니다.</source>
        <translation>選擇應用程式在商店中的類別和標記，並填寫要公開給使用者的聯絡資訊。聯絡資訊也可在本程式中變更。</translation>
    </message>
    <message>
        <source>앱 · 게임 구분과 카테고리 1개</source>
        <translation>應用程式或遊戲分類，以及 1 個類別</translation>
    </message>
    <message>
        <source>태그 최대 5개</source>
        <translation>最多 5 個標記</translation>
    </message>
    <message>
        <source>지원 이메일 (꼭), 전화번호 (선택), 웹사이트 (선택 — 강력 권장)</source>
        <translation>支援電子郵件（必填）、電話號碼（選填）、網站（選填 — 強烈建議）</translation>
    </message>
    <message>
        <source>카테고리 · 태그는 API 가 없어 Play Console 에서만 고릅니다.</source>
        <translation>類別和標記沒有 API，只能在 Play 管理中心選擇。</translation>
    </message>
    <message>
        <source>연락처는 스토어에 공개됩니다 — 개인 메일보다 지원용 메일을 쓰세요.</source>
        <translation>聯絡資訊會公開在商店中 — 請使用支援用信箱，而非個人信箱。</translation>
    </message>
    <message>
        <source>바꾼 내용이 Google Play 에 보이기까지 최대 24시간 걸립니다.</source>
        <translation>變更內容最多需要 24 小時才會顯示在 Google Play。</translation>
    </message>
    <message>
        <source>「뉴스 및 잡지」 카테고리를 고르면 뉴스 앱 신고도 해야 합니다.</source>
        <translation>選擇「新聞與雜誌」類別時，也必須申報新聞應用程式。</translation>
    </message>
    <message>
        <source>태그는 앱과 분명히 관련된 것만 고릅니다.</source>
        <translation>只選擇與應用程式明確相關的標記。</translation>
    </message>
    <message>
        <source>Play Console › 사용자 늘리기 › 앱 정보 › 스토어 설정</source>
        <translation>Play 管理中心 › 擴大使用者群 › 商店展示 › 商店設定</translation>
    </message>
    <message>
        <source>기본 스토어 등록정보</source>
        <translation>主要商店資訊</translation>
    </message>
    <message>
        <source>스토어 페이지에 보일 앱 이름 · 설명 · 아이콘 · 그래픽 이미지 · 스크린샷을 채웁니다. 이 앱의 「문구」 · 「이미지」 에서 채울 수 있습니다.</source>
        <translation>填寫商店頁面顯示的應用程式名稱、說明、圖示、宣傳圖片和螢幕截圖。可在本程式的「文字」和「圖片」中填寫。</translation>
    </message>
    <message>
        <source>앱 이름 (30자)과 짧은 설명 (80자)</source>
        <translation>應用程式名稱（30 個字元）和簡短說明（80 個字元）</translation>
    </message>
    <message>
        <source>긴 설명 (4,000자)</source>
        <translation>完整說明（4,000 個字元）</translation>
    </message>
    <message>
        <source>아이콘 512 × 512 PNG 와 그래픽 이미지 1024 × 500</source>
        <translation>圖示 512 × 512 PNG 和宣傳圖片 1024 × 500</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷 2장 이상</source>
        <translation>手機螢幕截圖 2 張以上</translation>
    </message>
    <message>
        <source>이름과 설명에 순위 · 가격 홍보 문구를 넣지 마세요.</source>
        <translation>名稱和說明中請勿加入排名、價格等宣傳文字。</translation>
    </message>
    <message>
        <source>아이콘은 32비트 PNG, 1MB 이하입니다.</source>
        <translation>圖示為 32 位元 PNG，1MB 以下。</translation>
    </message>
    <message>
        <source>스크린샷은 실제 앱 화면이어야 합니다.</source>
        <translation>螢幕截圖必須是實際的應用程式畫面。</translation>
    </message>
    <message>
        <source>다른 언어는 번역을 따로 추가합니다.</source>
        <translation>其他語言需另外加入翻譯。</translation>
    </message>
    <message>
        <source>바꾼 내용은 검토 뒤에 보입니다.</source>
        <translation>變更內容會在審查後顯示。</translation>
    </message>
    <message>
        <source>그래픽 이미지에 중요한 글자를 가장자리에 두지 마세요.</source>
        <translation>宣傳圖片中的重要文字請勿放在邊緣。</translation>
    </message>
    <message>
        <source>Play Console › 사용자 늘리기 › 앱 정보 › 기본 스토어 등록정보</source>
        <translation>Play 管理中心 › 擴大使用者群 › 商店展示 › 主要商店資訊</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>內部測試</translation>
    </message>
    <message>
        <source>최대 100명의 테스터에게 검토 없이 바로 앱을 나눠 줍니다. 이 앱의 「트랙」 에서 릴리스를 올릴 수 있습니다.</source>
        <translation>不經審查，立即將應用程式提供給最多 100 位測試人員。可在本程式的「測試群組」中上傳版本。</translation>
    </message>
    <message>
        <source>테스터 이메일 목록</source>
        <translation>測試人員電子郵件清單</translation>
    </message>
    <message>
        <source>올릴 번들</source>
        <translation>要上傳的套件組合</translation>
    </message>
    <message>
        <source>내부 테스트는 몇 분 안에 배포됩니다.</source>
        <translation>內部測試會在幾分鐘內發布。</translation>
    </message>
    <message>
        <source>테스터는 초대 링크로 참여합니다.</source>
        <translation>測試人員透過邀請連結參與。</translation>
    </message>
    <message>
        <source>유료 앱도 내부 테스터에게는 무료입니다.</source>
        <translation>付費應用程式對內部測試人員也是免費。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 내부 테스트</source>
        <translation>Play 管理中心 › 測試及發布 › 測試 › 內部測試</translation>
    </message>
    <message>
        <source>비공개 테스트</source>
        <translation>封閉測試</translation>
    </message>
    <message>
        <source>정한 테스터에게만 검토를 거친 앱을 배포합니다. 새 개인 계정은 프로덕션 전에 이 테스트를 거쳐야 합니다.</source>
        <translation>只向指定的測試人員發布經過審查的應用程式。新的個人帳戶在正式版之前必須先經過此測試。</translation>
    </message>
    <message>
        <source>테스터 목록 또는 Google 그룹</source>
        <translation>測試人員清單或 Google 群組</translation>
    </message>
    <message>
        <source>피드백 받을 방법</source>
        <translation>取得意見回饋的方式</translation>
    </message>
    <message>
        <source>새 개인 계정은 테스터 12명이 14일 동안 참여해야 프로덕션을 신청할 수 있습니다.</source>
        <translation>新的個人帳戶需要 12 位測試人員參與 14 天，才能申請正式版。</translation>
    </message>
    <message>
        <source>비공개 테스트는 검토를 받습니다.</source>
        <translation>封閉測試需要審查。</translation>
    </message>
    <message>
        <source>트랙을 여러 개 만들 수 있습니다.</source>
        <translation>可以建立多個測試群組。</translation>
    </message>
    <message>
        <source>테스터는 스토어 페이지에 리뷰를 남길 수 없습니다.</source>
        <translation>測試人員無法在商店頁面留下評論。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 비공개 테스트</source>
        <translation>Play 管理中心 › 測試及發布 › 測試 › 封閉測試</translation>
    </message>
    <message>
        <source>프로덕션 출시</source>
        <translation>正式版發布</translation>
    </message>
    <message>
        <source>모든 사용자에게 앱을 출시합니다. 단계적 출시로 일부 사용자부터 내보낼 수 있습니다.</source>
        <translation>向所有使用者發布應用程式。可透過分階段發布先提供給部分使用者。</translation>
    </message>
    <message>
        <source>관리형 게시</source>
        <translation>控管型發布</translation>
    </message>
    <message>
        <source>검토를 통과한 변경을 바로 공개하지 않고, 원할 때 게시하는 설정입니다.</source>
        <translation>通過審查的變更不立即公開，而是在想要的時間發布的設定。</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>分階段發布</translation>
    </message>
    <message>
        <source>새 버전을 사용자 일부에게 먼저 내보내고 비율을 늘려 가는 방식입니다.</source>
        <translation>先將新版本提供給部分使用者，再逐步提高比例的方式。</translation>
    </message>
    <message>
        <source>앱 콘텐츠 선언을 모두 마친 상태</source>
        <translation>已完成所有應用程式內容聲明的狀態</translation>
    </message>
    <message>
        <source>출시 국가</source>
        <translation>發布國家/地區</translation>
    </message>
    <message>
        <source>출시 노트</source>
        <translation>版本資訊</translation>
    </message>
    <message>
        <source>첫 출시는 검토에 며칠 걸릴 수 있습니다.</source>
        <translation>首次發布的審查可能需要幾天。</translation>
    </message>
    <message>
        <source>단계적 출시는 언제든 멈출 수 있습니다.</source>
        <translation>分階段發布隨時可以暫停。</translation>
    </message>
    <message>
        <source>멈춘 출시를 다시 이어 갈 수 있습니다.</source>
        <translation>暫停的發布可以恢復。</translation>
    </message>
    <message>
        <source>되돌리려면 더 높은 versionCode 로 새 버전을 냅니다.</source>
        <translation>若要復原，請以更高的 versionCode 發布新版本。</translation>
    </message>
    <message>
        <source>관리형 게시를 켜면 검토가 끝나도 직접 게시해야 보입니다.</source>
        <translation>開啟控管型發布後，即使審查完成，也必須自行發布才會顯示。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 프로덕션</source>
        <translation>Play 管理中心 › 測試及發布 › 正式版</translation>
    </message>
    <message>
        <source>키 파일은 비밀번호와 같습니다. 다른 사람과 나누거나 저장소에 올리지 마세요 — 이 앱은 키 내용을 %1에만 둡니다.</source>
        <translation>金鑰檔案等同於密碼。請勿與他人分享或上傳至存放庫 — 本程式的金鑰內容%1保存。</translation>
    </message>
    <message>
        <source>시작하기 전</source>
        <translation>開始之前</translation>
    </message>
    <message>
        <source>앱 콘텐츠 — 선언</source>
        <translation>應用程式內容 — 聲明</translation>
    </message>
    <message>
        <source>스토어에 보이는 정보</source>
        <translation>商店顯示的資訊</translation>
    </message>
    <message>
        <source>테스트와 출시</source>
        <translation>測試及發布</translation>
    </message>
    <message>
        <source>기본 언어 등록정보</source>
        <translation>預設語言的商店資訊</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>主要宣傳圖片</translation>
    </message>
    <message numerus="yes">
        <source>스크린샷 %n장 더</source>
        <translation>
            <numerusform>還需要 %n 張螢幕截圖</numerusform>
        </translation>
    </message>
    <message>
        <source>앱 번들 %1개가 올라가 있습니다.</source>
        <translation>已上傳 %1 個應用程式套件組合。</translation>
    </message>
    <message>
        <source>이 앱이 Google Play 에서 앱 정보를 읽었습니다 — 연결이 됐습니다.</source>
        <translation>已從 Google Play 讀取此應用程式的資訊 — 連線成功。</translation>
    </message>
    <message>
        <source>연락처 이메일이 있습니다. 카테고리 · 태그는 API 로 읽을 수 없어 Play Console 에서 확인하세요.</source>
        <translation>已有聯絡電子郵件。類別和標記無法透過 API 讀取，請在 Play 管理中心確認。</translation>
    </message>
    <message>
        <source>남은 것: %1</source>
        <translation>尚缺：%1</translation>
    </message>
    <message>
        <source>기본 언어의 앱 이름 · 설명, 아이콘, 그래픽 이미지, 스크린샷이 모두 있습니다.</source>
        <translation>預設語言的應用程式名稱、說明、圖示、宣傳圖片和螢幕截圖皆已齊備。</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 릴리스가 있습니다.</source>
        <translation>內部測試群組中有版本。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙(%1)에 릴리스가 있습니다.</source>
        <translation>封閉測試群組（%1）中有版本。</translation>
    </message>
    <message>
        <source>프로덕션 트랙에서 배포 중인 릴리스가 있습니다.</source>
        <translation>正式版測試群組中有發布中的版本。</translation>
    </message>
    <message>
        <source>CSV 형식이 아닙니다. Play Console 「데이터 보안」 에서 내보낸 파일을 쓰세요.</source>
        <translation>不是 CSV 格式。請使用從 Play 管理中心「資料安全性」匯出的檔案。</translation>
    </message>
    <message>
        <source>Play Console › 정책 및 프로그램 › 앱 콘텐츠</source>
        <translation>Play 管理中心 › 政策與計畫 › 應用程式內容</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupDetail</name>
    <message>
        <source>해당할 때만</source>
        <translation>僅限適用時</translation>
    </message>
    <message>
        <source>무엇인가요</source>
        <translation>這是什麼</translation>
    </message>
    <message>
        <source>어려운 말 풀이</source>
        <translation>名詞解釋</translation>
    </message>
    <message>
        <source>준비할 것</source>
        <translation>需要準備的項目</translation>
    </message>
    <message>
        <source>유의사항 · 알아둘 것</source>
        <translation>注意事項 · 須知</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>打開 Play 管理中心</translation>
    </message>
    <message>
        <source>이 단계는 Play Console 의 위 위치에서 합니다</source>
        <translation>此步驟需在 Play 管理中心的上述位置進行</translation>
    </message>
    <message>
        <source>완료로 표시</source>
        <translation>標示為完成</translation>
    </message>
    <message>
        <source>다음 단계</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>출처 (Google 공식 도움말)</source>
        <translation>來源（Google 官方說明）</translation>
    </message>
    <message>
        <source>Play 가 이 단계의 상태를 알려 주지 않아 직접 표시합니다 (앱마다 따로 기억)</source>
        <translation>Play 不會提供此步驟的狀態，因此需自行標示（依應用程式分別記住）</translation>
    </message>
    <message>
        <source>패키지 이름을 넣으면 앱마다 완료 표시를 기억합니다</source>
        <translation>輸入套件名稱後，會依應用程式記住完成標示</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupInApp</name>
    <message>
        <source>이 앱에서 하기</source>
        <translation>在本程式中進行</translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>套件名稱</translation>
    </message>
    <message>
        <source>Google Play 에서 읽기</source>
        <translation>從 Google Play 讀取</translation>
    </message>
    <message>
        <source>「이 앱과 Play 연결」 단계에서 패키지 이름과 키를 먼저 넣으세요.</source>
        <translation>請先在「將此應用程式連結至 Play」步驟中輸入套件名稱和金鑰。</translation>
    </message>
    <message>
        <source>지금 연락처 읽기</source>
        <translation>立即讀取聯絡資訊</translation>
    </message>
    <message>
        <source>이메일 (꼭)</source>
        <translation>電子郵件（必填）</translation>
    </message>
    <message>
        <source>전화번호 (선택)</source>
        <translation>電話號碼（選填）</translation>
    </message>
    <message>
        <source>웹사이트 (선택)</source>
        <translation>網站（選填）</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>儲存並送審</translation>
    </message>
    <message>
        <source>Play Console 「데이터 보안」 에서 내보낸 CSV(또는 그 형식으로 고친 파일)를 올리면 양식 전체가 그 내용으로 바뀝니다.</source>
        <translation>上傳從 Play 管理中心「資料安全性」匯出的 CSV（或修改為該格式的檔案）後，整份表單都會改為該內容。</translation>
    </message>
    <message>
        <source>CSV 파일 고르기…</source>
        <translation>選擇 CSV 檔案…</translation>
    </message>
    <message>
        <source>CSV 또는 텍스트 (*.csv *.txt)</source>
        <translation>CSV 或文字 (*.csv *.txt)</translation>
    </message>
    <message>
        <source>%1줄</source>
        <translation type="vanished">%1 列</translation>
    </message>
    <message>
        <source>Google Play 에 올리기</source>
        <translation>上傳至 Google Play</translation>
    </message>
    <message>
        <source>문구 고치기</source>
        <translation>修改文字</translation>
    </message>
    <message>
        <source>이미지 담기</source>
        <translation>加入圖片</translation>
    </message>
    <message>
        <source>트랙 열기</source>
        <translation>打開測試群組</translation>
    </message>
    <message>
        <source>Google Play 에서 앱을 읽은 뒤에 열 수 있습니다.</source>
        <translation>從 Google Play 讀取應用程式後即可打開。</translation>
    </message>
    <message>
        <source>연락처를 저장하고 검토에 보낼까요?</source>
        <translation>要儲存聯絡資訊並送交審查嗎？</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>데이터 보안을 이 CSV 로 바꿀까요?</source>
        <translation>要以此 CSV 取代資料安全性嗎？</translation>
    </message>
    <message>
        <source>Play Console 의 데이터 보안 답변 전체가 이 파일 내용으로 바뀝니다. 되돌릴 수 없습니다.</source>
        <translation>Play 管理中心的資料安全性回答會全部改為此檔案的內容。此操作無法復原。</translation>
    </message>
    <message>
        <source>올리기</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>서비스 계정 키</source>
        <translation>服務帳戶金鑰</translation>
    </message>
    <message>
        <source>Google Play 스토어에 보이는 개발자 연락처가 바뀝니다. Play Console 에 쌓여 있던 변경이 함께 검토로 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation>Google Play 商店顯示的開發人員聯絡資訊將會變更。Play 管理中心中累積的變更可能會一併送交審查，請先確認「發布總覽」。此操作無法復原。</translation>
    </message>
    <message numerus="yes">
        <source>%n줄</source>
        <translation>
            <numerusform>%n 列</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupSection</name>
    <message>
        <source>Play Console 이 새 앱에 안내하는 순서입니다. 대부분은 Google Play API 가 없어 Play Console 에서 하고, 끝나면 여기서 완료로 표시합니다.</source>
        <translation>這是 Play 管理中心為新應用程式提供的步驟。大部分沒有 Google Play API，需在 Play 管理中心進行，完成後在此標示為完成。</translation>
    </message>
    <message>
        <source>쓸 패키지 이름을 넣으면 앱마다 진행을 기억합니다.</source>
        <translation>輸入要使用的套件名稱後，會依應用程式記住進度。</translation>
    </message>
    <message>
        <source>완료 %1 / %2</source>
        <translation>完成 %1 / %2</translation>
    </message>
    <message>
        <source>해당할 때만</source>
        <translation>僅限適用時</translation>
    </message>
    <message>
        <source>앱에서</source>
        <translation>在本程式中</translation>
    </message>
    <message>
        <source>이 단계는 이 앱에서도 할 수 있습니다</source>
        <translation>此步驟也可以在本程式中進行</translation>
    </message>
</context>
<context>
    <name>PlayStoreSync</name>
    <message>
        <source>%1 · %2: Google Play 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.</source>
        <translation>%1 · %2：Google Play 上也已變更。請選擇要使用哪一邊。</translation>
    </message>
    <message>
        <source>%1 · %2: 최대 %3장까지입니다 (지금 %4장).</source>
        <translation type="vanished">%1 · %2：最多 %3 張（目前 %4 張）。</translation>
    </message>
    <message>
        <source>%1 · %2: 순서를 바꾸려면 그 자리를 지우고 파일로 다시 올려야 합니다. 순서를 그대로 두거나 지우고 다시 추가하세요.</source>
        <translation>%1 · %2：若要變更順序，必須刪除這張圖片並以檔案重新上傳。請保持原順序，或刪除後重新加入。</translation>
    </message>
    <message>
        <source>새 언어 %1: %2 채워야 추가할 수 있습니다.</source>
        <extracomment>%2 is the missing fields with their particle: &quot;제목 · 간단한 설명을&quot;.</extracomment>
        <translation>新語言 %1：必須填寫 %2 才能新增。</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2: 최대 %n장까지입니다 (지금 %3장).</source>
        <translation>
            <numerusform>%1 · %2：最多 %n 張（目前 %3 張）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreTextSection</name>
    <message>
        <source>충돌</source>
        <translation>衝突</translation>
    </message>
    <message>
        <source>초과</source>
        <translation>超過</translation>
    </message>
    <message>
        <source>수정함</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>Google Play 의 스토어 설명은 버전과 무관하게 앱 단위로 하나씩 관리됩니다. 앱 이름 · 짧은 설명 · 긴 설명 · 홍보 영상 네 가지만 고칠 수 있습니다.</source>
        <translation>Google Play 的商店資訊與版本無關，每個應用程式只有一份。只能修改應用程式名稱、簡短說明、完整說明和宣傳影片這四項。</translation>
    </message>
    <message>
        <source>추가를 취소합니다 (아직 Play 에 적용하지 않은 언어)</source>
        <translation>取消新增（尚未套用至 Play 的語言）</translation>
    </message>
    <message>
        <source>고른 언어의 등록정보(앱 이름 · 짧은 설명 · 긴 설명)를 채운 뒤 「적용」 하면 Google Play 에 그 언어가 생깁니다. 이미지는 언어가 생긴 뒤 그 언어로 올릴 수 있습니다.</source>
        <translation>填寫所選語言的商店資訊（應用程式名稱、簡短說明、完整說明）後按下「套用」，Google Play 上就會建立該語言。圖片要在建立語言後才能以該語言上傳。</translation>
    </message>
</context>
<context>
    <name>PlayStoreTrackChoice</name>
    <message>
        <source>내부 테스트</source>
        <translation>內部測試</translation>
    </message>
    <message>
        <source>공개 테스트</source>
        <translation>開放測試</translation>
    </message>
    <message>
        <source>프로덕션</source>
        <translation>正式版</translation>
    </message>
    <message>
        <source>닫힌 테스트</source>
        <translation>封閉測試</translation>
    </message>
</context>
<context>
    <name>PlayStoreTrackReleasePane</name>
    <message>
        <source>트랙을 고르세요.</source>
        <translation>請選擇測試群組。</translation>
    </message>
    <message>
        <source>릴리스 만들기</source>
        <translation>建立版本</translation>
    </message>
    <message>
        <source>여기서 고른 값은 실제 사용자에게 나갑니다. 반영하면 되돌릴 수 없으니 Play Console 을 먼저 확인하세요.</source>
        <translation>在此選擇的值會提供給實際使用者。套用後無法復原，請先確認 Play 管理中心。</translation>
    </message>
    <message>
        <source>릴리스를 만들 트랙</source>
        <translation>要建立版本的測試群組</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>고르세요</source>
        <translation>請選擇</translation>
    </message>
    <message>
        <source>versionCode %1</source>
        <translation>versionCode %1</translation>
    </message>
    <message>
        <source>이 앱에 올라간 번들이 없습니다.</source>
        <translation>此應用程式沒有已上傳的套件組合。</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>단계적 출시 비율</source>
        <translation>分階段發布比例</translation>
    </message>
    <message>
        <source>0보다 크고 1보다 작아야 합니다. 비율은 Play Console 에서도 늘릴 수 있습니다.</source>
        <translation>必須大於 0 且小於 1。也可以在 Play 管理中心提高比例。</translation>
    </message>
    <message>
        <source>비우면 Play 가 정합니다</source>
        <translation>留空則由 Play 決定</translation>
    </message>
    <message>
        <source>릴리스 이름 (선택)</source>
        <translation>版本名稱（選填）</translation>
    </message>
    <message>
        <source>이 릴리스 반영</source>
        <translation>套用此版本</translation>
    </message>
    <message>
        <source>릴리스 노트</source>
        <translation>版本資訊</translation>
    </message>
    <message>
        <source>iOS 의 「이 버전의 새로운 기능」에 해당합니다. Google Play 에는 버전이 없어 트랙의 릴리스에 붙습니다.</source>
        <translation>相當於 iOS 的「此版本新功能」。Google Play 沒有獨立的版本頁面，因此會附加在測試群組的版本上。</translation>
    </message>
    <message>
        <source>릴리스 노트의 언어</source>
        <translation>版本資訊的語言</translation>
    </message>
    <message>
        <source>지금 나가고 있는 버전</source>
        <translation>目前發布中的版本</translation>
    </message>
    <message>
        <source>비율</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>중단 상태로 올리면 새 사용자에게 더 이상 배포되지 않습니다.</source>
        <translation>以暫停狀態上傳後，就不會再發布給新使用者。</translation>
    </message>
    <message>
        <source>트랙을 불러오면 종류별로 고를 수 있습니다.</source>
        <translation>載入測試群組後即可依類型選擇。</translation>
    </message>
    <message>
        <source>이 트랙에 릴리스를 만듭니다</source>
        <translation>在此測試群組中建立版本</translation>
    </message>
    <message>
        <source>편집 중</source>
        <translation>編輯中</translation>
    </message>
    <message>
        <source>사용자에게 배포되지 않습니다. Play Console 에서 검토 후 배포합니다.</source>
        <translation>不會發布給使用者。請在 Play 管理中心審查後發布。</translation>
    </message>
    <message>
        <source>비율만큼의 사용자에게만 배포하고, 나머지는 다음 단계로 넘어갑니다.</source>
        <translation>只發布給比例內的使用者，其餘使用者留待下一階段。</translation>
    </message>
    <message>
        <source>트랙의 모든 사용자에게 배포합니다.</source>
        <translation>發布給測試群組的所有使用者。</translation>
    </message>
    <message>
        <source>더 이상 배포하지 않습니다. 이미 받은 사용자는 그대로입니다.</source>
        <translation>不再發布。已下載的使用者不受影響。</translation>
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
        <translation>測試群組</translation>
    </message>
    <message>
        <source>이 앱에 트랙이 없습니다.</source>
        <translation>此應用程式沒有測試群組。</translation>
    </message>
    <message>
        <source>Play Console 에서 트랙을 만들면 여기에 나타납니다.</source>
        <translation>在 Play 管理中心建立測試群組後，就會顯示在這裡。</translation>
    </message>
    <message>
        <source>이 트랙의 릴리스 만들기</source>
        <translation>建立此測試群組的版本</translation>
    </message>
    <message>
        <source>배포 없음</source>
        <translation>沒有發布</translation>
    </message>
    <message>
        <source>왼쪽에서 트랙을 고르세요</source>
        <translation>請從左側選擇測試群組</translation>
    </message>
    <message>
        <source>트랙에 릴리스를 만들면 그 트랙의 사용자에게 버전이 전달됩니다. Google Play 는 심사에 내는 화면이 따로 없고, 변경을 커밋하면 검토로 나갑니다.</source>
        <translation>在測試群組中建立版本後，該版本就會提供給該測試群組的使用者。Google Play 沒有另外的送審畫面，提交變更後就會送交審查。</translation>
    </message>
    <message>
        <source>이 화면에서 할 수 없는 것</source>
        <translation>無法在此畫面進行的操作</translation>
    </message>
    <message>
        <source>국가 지정(countryTargeting) — 프로덕션 트랙의 단계적 출시에서만 쓸 수 있습니다</source>
        <translation>指定國家/地區（countryTargeting）— 只能用於正式版測試群組的分階段發布</translation>
    </message>
    <message>
        <source>이미지 · 스크린샷 순서 변경 — 지운 뒤 파일로 다시 올려야 합니다</source>
        <translation>變更圖片和螢幕截圖順序 — 必須刪除後以檔案重新上傳</translation>
    </message>
    <message>
        <source>트랙을 지우는 것 — 비활성(inactive)으로 낮출 수는 있어도 되돌릴 수 없습니다</source>
        <translation>刪除測試群組 — 可以降為停用（inactive），但無法復原</translation>
    </message>
    <message>
        <source>콘텐츠 등급 · 데이터 안전 · 앱 보호 — 전부 Play Console 전용</source>
        <translation>內容分級、資料安全性和應用程式保護 — 全部只能在 Play 管理中心進行</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1 個</translation>
    </message>
    <message>
        <source>이 앱에 올라간 번들</source>
        <translation>已上傳至此應用程式的套件組合</translation>
    </message>
    <message>
        <source>이 앱에 AAB 가 한 번도 올라간 적이 없습니다. Play 는 최소 1회 업로드된 앱만 API 로 다룰 수 있습니다 — 먼저 Play Console 에서 직접 올리세요.</source>
        <translation>此應用程式從未上傳過 AAB。Play 只能透過 API 處理至少上傳過一次的應用程式 — 請先在 Play 管理中心自行上傳。</translation>
    </message>
    <message>
        <source>versionCode %1</source>
        <translation>versionCode %1</translation>
    </message>
    <message>
        <source>외 %1개 더 있음</source>
        <translation>還有 %1 個</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만들기</source>
        <translation>建立封閉測試群組</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙은 이 화면에서 바로 만들 수 있습니다. 공개 테스트 · 프로덕션은 Play 가 자동으로 만듭니다.</source>
        <translation>封閉測試群組可以直接在此畫面建立。開放測試和正式版由 Play 自動建立。</translation>
    </message>
    <message>
        <source>새 트랙 이름 (예: QA 서버)</source>
        <translation>新測試群組名稱（例如：QA 伺服器）</translation>
    </message>
    <message>
        <source>새 트랙 이름</source>
        <translation>新測試群組名稱</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>만들면 되돌릴 수 없습니다. 커밋할 때 Play Console 에 쌓여 있던 검토 대기 변경까지 함께 검토로 나갑니다.</source>
        <translation>建立後無法復原。提交時，Play 管理中心中累積的待審變更也會一併送交審查。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙을 만들까요?</source>
        <translation>要建立封閉測試群組嗎？</translation>
    </message>
    <message>
        <source>「%1」 비공개 테스트 트랙을 만듭니다. 되돌릴 수 없으며, 커밋할 때 Play Console 에 쌓여 있던 검토 대기 변경까지 함께 검토로 나갑니다.</source>
        <translation>建立封閉測試群組「%1」。此操作無法復原，提交時 Play 管理中心中累積的待審變更也會一併送交審查。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalActivityEntries</name>
    <message>
        <source>만료 %1</source>
        <translation>到期 %1</translation>
    </message>
    <message numerus="yes">
        <source>인증서 %n개</source>
        <translation>
            <numerusform>%n 個憑證</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>기기 %n대</source>
        <translation>
            <numerusform>%n 台裝置</numerusform>
        </translation>
    </message>
    <message>
        <source>새 프로파일</source>
        <translation>新描述檔</translation>
    </message>
    <message>
        <source>Apple 에서 예전 프로파일 삭제</source>
        <translation>從 Apple 刪除舊描述檔</translation>
    </message>
    <message>
        <source>설치한 항목이 없습니다.</source>
        <translation>沒有已安裝的項目。</translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> 及其他 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개를 설치했습니다: %1%2 · 전체는 「기록」 탭</source>
        <translation type="vanished">
            <numerusform>已安裝 %n 個：%1%2 · 完整內容請見「活動」分頁</numerusform>
        </translation>
    </message>
    <message>
        <source> · 무엇을 받았는지는 「기록」 탭에서 볼 수 있습니다.</source>
        <translation type="vanished"> · 可在「活動」分頁查看下載了哪些項目。</translation>
    </message>
    <message numerus="yes">
        <source>%n개를 설치했습니다: %1%2. 모두 「기록」 탭에서 볼 수 있습니다.</source>
        <translation>
            <numerusform>已安裝 %n 個描述檔：%1%2。可在「活動」分頁查看全部。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
무엇을 받았는지는 「기록」 탭에서 볼 수 있습니다.</source>
        <translation>%1
可在「活動」分頁查看下載了哪些項目。</translation>
    </message>
</context>
<context>
    <name>PortalDeviceList</name>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>비활성</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>한 대</source>
        <translation>單台</translation>
    </message>
    <message>
        <source>여러 대 붙여넣기</source>
        <translation>貼上多台</translation>
    </message>
</context>
<context>
    <name>PortalProfileBrowser</name>
    <message>
        <source>팀 %1의 키를 사용 중</source>
        <translation>正在使用團隊 %1 的金鑰</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>기록</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>描述檔</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>裝置 %1</translation>
    </message>
    <message>
        <source>기록 %1</source>
        <translation>活動 %1</translation>
    </message>
    <message>
        <source>프로파일 %1</source>
        <translation>描述檔 %1</translation>
    </message>
    <message>
        <source>받을 항목 없음</source>
        <translation>沒有要下載的項目</translation>
    </message>
    <message>
        <source>없는 항목 %1개 설치</source>
        <translation type="vanished">安裝缺少的 %1 個項目</translation>
    </message>
    <message>
        <source>이 키로 조회된 프로파일이 없습니다.</source>
        <translation>以此金鑰查不到任何描述檔。</translation>
    </message>
    <message numerus="yes">
        <source>%n개 프로파일을 불러왔습니다.</source>
        <translation>
            <numerusform>已載入 %n 個描述檔。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>새 기기 %n대를 등록했습니다. 넣을 개발 · Ad Hoc 프로파일을 고른 뒤 「다시 만들기」를 누르세요.</source>
        <translation>
            <numerusform>已註冊 %n 台新裝置。請選擇要加入的開發或 Ad Hoc 描述檔，再按「重新產生」。</numerusform>
        </translation>
    </message>
    <message>
        <source>프로파일 설치 중</source>
        <translation>正在安裝描述檔</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>建立新描述檔</translation>
    </message>
    <message>
        <source>프로파일 다시 만들기</source>
        <translation>重新產生描述檔</translation>
    </message>
    <message>
        <source>방금 설치했습니다. 다시 설치하려면 잠시 뒤에 누르세요.</source>
        <translation>剛剛已安裝。若要重新安裝，請稍後再按。</translation>
    </message>
    <message numerus="yes">
        <source>없는 항목 %n개 설치</source>
        <translation>
            <numerusform>安裝缺少的 %n 個項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalProfileDetail</name>
    <message>
        <source>상세</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <source>왼쪽에서 프로파일을 선택하세요</source>
        <translation>請從左側選擇描述檔</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>套件</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>到期日</translation>
    </message>
    <message>
        <source>로컬</source>
        <translation>本機</translation>
    </message>
    <message>
        <source>설치됨</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>無</translation>
    </message>
    <message>
        <source>다시 설치</source>
        <translation>重新安裝</translation>
    </message>
    <message>
        <source>이 프로파일 설치</source>
        <translation>安裝此描述檔</translation>
    </message>
    <message>
        <source>다시 만들기 (기기 넣기 · 빼기)</source>
        <translation>重新產生（加入或移除裝置）</translation>
    </message>
    <message>
        <source>갱신</source>
        <translation>續期</translation>
    </message>
    <message>
        <source>Apple 에서 지우고 같은 이름 · 번들 ID · 인증서로 새로 만듭니다 (UUID 가 바뀝니다)</source>
        <translation>從 Apple 刪除，並以相同名稱、套件 ID 和憑證重新建立（UUID 會變更）</translation>
    </message>
</context>
<context>
    <name>PortalProfileList</name>
    <message>
        <source>설치됨</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>到期 %1</translation>
    </message>
    <message>
        <source>갱신</source>
        <translation>續期</translation>
    </message>
    <message>
        <source>같은 설정으로 새로 만들어 만료일을 늘립니다</source>
        <translation>以相同設定重新建立，延長到期日</translation>
    </message>
    <message>
        <source>이미 설치된 항목 숨기기</source>
        <translation>隱藏已安裝的項目</translation>
    </message>
    <message>
        <source>이름, 번들 ID, UUID 검색</source>
        <translation>搜尋名稱、套件 ID、UUID</translation>
    </message>
    <message>
        <source>원격 %1 · 없음 %2</source>
        <translation>遠端 %1 · 缺少 %2</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>불러온 프로파일이 없습니다.
불러오기를 눌러 Apple에서 목록을 가져오세요.</source>
        <translation>沒有已載入的描述檔。
請按「載入」從 Apple 取得列表。</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.</source>
        <translation>沒有搜尋結果。</translation>
    </message>
</context>
<context>
    <name>PortalProfilePage</name>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>請加入 App Store Connect API 金鑰</translation>
    </message>
    <message>
        <source>프로파일을 받거나 만들려면 API 키가 필요합니다. 아래 메뉴의 「API 키」에서 키를 추가하세요.</source>
        <translation>下載或建立描述檔需要 API 金鑰。請在下方選單的「API 金鑰」中加入金鑰。</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>管理 API 金鑰</translation>
    </message>
    <message>
        <source>새 프로파일</source>
        <translation>新描述檔</translation>
    </message>
    <message>
        <source>이름 · 종류 · 번들 ID · 인증서 · 기기를 골라 새 프로파일을 만듭니다</source>
        <translation>選擇名稱、類型、套件 ID、憑證和裝置來建立新描述檔</translation>
    </message>
    <message>
        <source>불러오기</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>항목</source>
        <translation>類別</translation>
    </message>
</context>
<context>
    <name>PortalSheet</name>
    <message>
        <source>만료일 모름</source>
        <translation>到期日不明</translation>
    </message>
    <message>
        <source>%1 만료 · 고를 수 없음</source>
        <translation>%1 到期 · 無法選擇</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>到期 %1</translation>
    </message>
    <message>
        <source>+ 추가</source>
        <translation>+ 新增</translation>
    </message>
    <message>
        <source>− 빠짐</source>
        <translation>− 已移除</translation>
    </message>
    <message>
        <source>− 빼기</source>
        <translation>− 移除</translation>
    </message>
    <message>
        <source>%1 있음</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation type="vanished">已%1</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>· 실행: %1</source>
        <translation>· 執行：%1</translation>
    </message>
    <message>
        <source>※ 프로세스가 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다</source>
        <translation>※ 程序已結束，但輸出管道未關閉，不再等待剩餘的輸出</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>程序執行失敗：%1</translation>
    </message>
    <message>
        <source>⚠️ %1 시그널 %2 끝났습니다 (종료 코드 %3)</source>
        <extracomment>%1 is the tool and %2 the signal&apos;s number, each with its particle: &quot;gradle 이&quot;, &quot;9 로&quot;.</extracomment>
        <translation>⚠️ %1 因訊號 %2 結束（結束代碼 %3）</translation>
    </message>
    <message>
        <source>%1 %2초 안에 끝나지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcodebuild 가&quot;.</extracomment>
        <translation type="vanished">%1 未在 %2 秒內結束，已中止</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n초 안에 끝나지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcodebuild 가&quot;.</extracomment>
        <translation>
            <numerusform>%1 未在 %n 秒內完成，已中止</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileCertKind</name>
    <message>
        <source>와일드카드</source>
        <translation>萬用字元</translation>
    </message>
</context>
<context>
    <name>ProfileCompareView</name>
    <message>
        <source>차이 없음</source>
        <translation>沒有差異</translation>
    </message>
    <message>
        <source>다른 항목 %1 · 기기 ±%2 · 인증서 ±%3 · 엔타이틀먼트 %4</source>
        <translation>不同項目 %1 · 裝置 ±%2 · 憑證 ±%3 · 權利 %4</translation>
    </message>
    <message>
        <source>프로파일 비교</source>
        <translation>比較描述檔</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>已拷貝</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>상세를 읽는 중…</source>
        <translation>正在讀取詳細資訊…</translation>
    </message>
    <message>
        <source>두 프로파일의 상세를 읽지 못했습니다.</source>
        <translation>無法讀取兩個描述檔的詳細資訊。</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>重新讀取</translation>
    </message>
    <message>
        <source>항목</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>기기 UDID</source>
        <translation>裝置 UDID</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>憑證</translation>
    </message>
    <message>
        <source>양쪽 모두 없음</source>
        <translation>兩邊都沒有</translation>
    </message>
    <message>
        <source>양쪽 동일 · %1개</source>
        <translation type="vanished">兩邊相同 · %1 個</translation>
    </message>
    <message>
        <source>A 에만</source>
        <translation>僅 A</translation>
    </message>
    <message>
        <source>둘 다</source>
        <translation>兩者皆有</translation>
    </message>
    <message>
        <source>B 에만</source>
        <translation>僅 B</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>%1개를 줄바꿈으로 복사</source>
        <translation>以換行分隔拷貝 %1 個</translation>
    </message>
    <message>
        <source>엔타이틀먼트</source>
        <translation>權利</translation>
    </message>
    <message>
        <source>변경됨</source>
        <translation>已變更</translation>
    </message>
    <message>
        <source>동일</source>
        <translation>相同</translation>
    </message>
    <message numerus="yes">
        <source>양쪽 동일 · %n개</source>
        <translation>
            <numerusform>兩邊相同 · %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileDetailPane</name>
    <message>
        <source>예</source>
        <translation>是</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>否</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="vanished">已過期</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>비교 %1</source>
        <translation>比較 %1</translation>
    </message>
    <message>
        <source>비교 대상 %1 에서 빼기</source>
        <translation>從比較對象 %1 移除</translation>
    </message>
    <message>
        <source>비교</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>到期日</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>이 파일만 삭제</source>
        <translation>只刪除此檔案</translation>
    </message>
    <message>
        <source>비교 대상으로 고르기 (먼저 고른 A 가 빠집니다)</source>
        <translation>選為比較對象（先選的 A 會被移除）</translation>
    </message>
    <message>
        <source>비교 대상으로 고르기 (최대 2개)</source>
        <translation>選為比較對象（最多 2 個）</translation>
    </message>
    <message>
        <source>상세</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <source>모두</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>기기 %1 · 인증서 %2 · 엔타이틀먼트 %3</source>
        <translation>裝置 %1 · 憑證 %2 · 權利 %3</translation>
    </message>
    <message>
        <source>상세를 읽는 중…</source>
        <translation>正在讀取詳細資訊…</translation>
    </message>
    <message>
        <source>상세를 읽지 못했습니다.</source>
        <translation>無法讀取詳細資訊。</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>重新讀取</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>團隊</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>%1일</source>
        <translation type="vanished">%1 天</translation>
    </message>
    <message>
        <source>Xcode 관리</source>
        <translation>由 Xcode 管理</translation>
    </message>
    <message>
        <source>DER 포함</source>
        <translation>含 DER</translation>
    </message>
    <message>
        <source>기기 · 모든 기기</source>
        <translation>裝置 · 所有裝置</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>裝置 %1</translation>
    </message>
    <message>
        <source>UDID 복사</source>
        <translation>拷貝 UDID</translation>
    </message>
    <message>
        <source>UDID %1개를 줄바꿈으로 복사</source>
        <translation type="vanished">以換行分隔拷貝 %1 個 UDID</translation>
    </message>
    <message>
        <source>기기 목록 없이 모든 기기에서 동작합니다.</source>
        <translation>不需裝置列表，可在所有裝置上執行。</translation>
    </message>
    <message>
        <source>등록된 기기가 없습니다.</source>
        <translation>沒有已註冊的裝置。</translation>
    </message>
    <message>
        <source>인증서 %1</source>
        <translation>憑證 %1</translation>
    </message>
    <message>
        <source>인증서를 읽지 못했습니다.</source>
        <translation>無法讀取憑證。</translation>
    </message>
    <message>
        <source>(이름 없음)</source>
        <translation>（無名稱）</translation>
    </message>
    <message>
        <source>
일련번호 </source>
        <translation>
序號 </translation>
    </message>
    <message>
        <source>SHA-1 복사</source>
        <translation>拷貝 SHA-1</translation>
    </message>
    <message>
        <source>SHA-256 복사</source>
        <translation>拷貝 SHA-256</translation>
    </message>
    <message>
        <source>엔타이틀먼트 %1</source>
        <translation>權利 %1</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>엔타이틀먼트가 없습니다.</source>
        <translation>沒有權利。</translation>
    </message>
    <message numerus="yes">
        <source>%n일</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>UDID %n개를 줄바꿈으로 복사</source>
        <translation>
            <numerusform>以換行分隔拷貝 %n 個 UDID</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileDiff</name>
    <message>
        <source>모든 기기</source>
        <translation>所有裝置</translation>
    </message>
    <message>
        <source>예</source>
        <translation>是</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>否</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>團隊</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>到期日</translation>
    </message>
    <message>
        <source>기기 수</source>
        <translation>裝置數</translation>
    </message>
    <message>
        <source>인증서 수</source>
        <translation>憑證數</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Xcode 관리</source>
        <translation>由 Xcode 管理</translation>
    </message>
</context>
<context>
    <name>ProfileLibrary</name>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>신규</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>곧 만료</source>
        <translation>即將到期</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>已過期</translation>
    </message>
    <message>
        <source>중복</source>
        <translation>重複</translation>
    </message>
</context>
<context>
    <name>ProfileLibraryController</name>
    <message>
        <source>상세 %1개를 읽었습니다 · 읽지 못한 파일 %2개</source>
        <translation type="vanished">已讀取 %1 個詳細資訊 · 無法讀取的檔案 %2 個</translation>
    </message>
    <message>
        <source>상세 %1개를 읽었습니다. 기기 UDID 로도 검색할 수 있습니다.</source>
        <translation type="vanished">已讀取 %1 個詳細資訊。也可以用裝置 UDID 搜尋。</translation>
    </message>
    <message>
        <source>파일에서 추가</source>
        <translation>從檔案加入</translation>
    </message>
    <message>
        <source>고른 폴더에 프로파일(.mobileprovision)이 없습니다.</source>
        <translation>所選資料夾中沒有描述檔（.mobileprovision）。</translation>
    </message>
    <message>
        <source>추가됨 · %1</source>
        <translation type="vanished">已加入 · %1</translation>
    </message>
    <message>
        <source>추가됨 · %1개</source>
        <translation type="vanished">已加入 · %1 個</translation>
    </message>
    <message>
        <source>삭제됨 · 1개 프로파일 (%1개 파일)</source>
        <translation type="vanished">已刪除 · 1 個描述檔（%1 個檔案）</translation>
    </message>
    <message>
        <source>삭제됨 · %1개 프로파일 (%2개 파일)</source>
        <translation type="vanished">已刪除 · %1 個描述檔（%2 個檔案）</translation>
    </message>
    <message>
        <source>프로파일 파일을 읽지 못했습니다: %1</source>
        <translation>無法讀取描述檔檔案：%1</translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation type="vanished"> 及其他 %1 個</translation>
    </message>
    <message>
        <source>파일 %1개를 추가하지 못했습니다: %2</source>
        <translation>有 %1 個檔案無法加入：%2</translation>
    </message>
    <message numerus="yes">
        <source>상세 %1개를 읽었습니다 · 읽지 못한 파일 %n개</source>
        <translation>
            <numerusform>已讀取 %1 個詳細資料 · %n 個檔案無法讀取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>추가됨 · %n개</source>
        <translation type="vanished">
            <numerusform>已加入 · %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> 及其他 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>삭제됨 · 1개 프로파일 (%n개 파일)</source>
        <translation>
            <numerusform>已刪除 · 1 個描述檔（%n 個檔案）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>삭제됨 · %n개 프로파일 (%1개 파일)</source>
        <translation>
            <numerusform>已刪除 · %n 個描述檔（%1 個檔案）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>상세 %n개를 읽었습니다. 기기 UDID 로도 검색할 수 있습니다.</source>
        <translation>
            <numerusform>已讀取 %n 個詳細資訊。也可以用裝置 UDID 搜尋。</numerusform>
        </translation>
    </message>
    <message>
        <source>「%1」 프로파일을 추가했습니다.</source>
        <translation>已加入描述檔「%1」。</translation>
    </message>
    <message numerus="yes">
        <source>프로파일 %n개를 추가했습니다.</source>
        <translation>
            <numerusform>已加入 %n 個描述檔。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileLibraryView</name>
    <message>
        <source>프로파일 폴더 선택…</source>
        <translation>選擇描述檔資料夾…</translation>
    </message>
    <message>
        <source>신규: 최근 %1일 안에 만든 프로파일 (생성일 기준)
중복: 같은 팀 · 같은 앱 ID · 같은 종류의 프로파일이 2개 이상</source>
        <translation type="vanished">新建立：最近 %1 天內建立的描述檔（依建立日期）
重複：相同團隊 · 相同 App ID · 相同類型的描述檔有 2 個以上</translation>
    </message>
    <message>
        <source>이름, 번들 ID, Team, UUID, 기기 UDID</source>
        <translation>名稱、套件 ID、Team、UUID、UDID</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>團隊</translation>
    </message>
    <message>
        <source>인증서 종류</source>
        <translation>憑證類型</translation>
    </message>
    <message>
        <source>전체 선택</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>선택된 패키지를 모두 삭제</source>
        <translation>刪除所有選取的套件</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>유효</source>
        <translation type="vanished">有效</translation>
    </message>
    <message>
        <source>곧 만료 %1</source>
        <translation type="vanished">即將到期 %1</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="vanished">已過期</translation>
    </message>
    <message>
        <source>신규</source>
        <translation type="vanished">新增</translation>
    </message>
    <message>
        <source>패키지 %1 · 프로파일 %2</source>
        <translation>套件 %1 · 描述檔 %2</translation>
    </message>
    <message>
        <source>설치된 프로파일이 없습니다.
추가하거나 파일을 끌어다 놓으세요.</source>
        <translation>沒有已安裝的描述檔。
請加入或拖放檔案。</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.
기기 UDID 는 상세를 읽은 프로파일에서만 찾습니다.
상세를 읽는 중입니다. 잠시 뒤 다시 확인하세요.</source>
        <translation>沒有搜尋結果。
裝置 UDID 只會在已讀取詳細資訊的描述檔中搜尋。
正在讀取詳細資訊，請稍後再確認。</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.</source>
        <translation>沒有搜尋結果。</translation>
    </message>
    <message>
        <source>%1
%2

설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation>%1
%2

將從已安裝的檔案中移除。此操作無法復原。</translation>
    </message>
    <message>
        <source>선택한 %1개 프로파일을 설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="vanished">將所選的 %1 個描述檔從已安裝的檔案中移除。此操作無法復原。</translation>
    </message>
    <message>
        <source>선택한 %1개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="vanished">移除所選的 %1 個描述檔檔案。此操作無法復原。</translation>
    </message>
    <message>
        <source>프로파일 삭제</source>
        <translation>刪除描述檔</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>刪除</translation>
    </message>
    <message numerus="yes">
        <source>신규: 최근 %n일 안에 만든 프로파일 (생성일 기준)
중복: 같은 팀 · 같은 앱 ID · 같은 종류의 프로파일이 2개 이상</source>
        <translation>
            <numerusform>新增：最近 %n 天內建立的描述檔（依建立日期）
重複：同一團隊、同一 App ID、同一類型的描述檔有 2 個以上</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>선택한 %n개 프로파일을 설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation>
            <numerusform>將從已安裝的檔案中移除所選的 %n 個描述檔。此操作無法復原。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>선택한 %n개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation>
            <numerusform>將移除所選的 %n 個描述檔檔案。此操作無法復原。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>유효</source>
        <comment>count of profiles</comment>
        <translation>
            <numerusform>有效</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>곧 만료 %n</source>
        <translation>
            <numerusform>%n 個即將到期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>만료됨</source>
        <comment>count of profiles</comment>
        <translation>
            <numerusform>已過期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>신규</source>
        <comment>count of profiles</comment>
        <translation>
            <numerusform>新增</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfilePackageDelegate</name>
    <message>
        <source>가장 빠른 만료 %1</source>
        <translation>最早到期 %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>到期 %1</translation>
    </message>
</context>
<context>
    <name>ProfilePackageList</name>
    <message>
        <source>패키지 삭제…</source>
        <translation>刪除套件…</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>取消選擇</translation>
    </message>
    <message>
        <source>목록 전체 선택</source>
        <translation>全選列表</translation>
    </message>
</context>
<context>
    <name>ProfilePackagePane</name>
    <message>
        <source>상세</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>已拷貝</translation>
    </message>
    <message>
        <source>상세를 읽는 중입니다 (%1)</source>
        <translation>正在讀取詳細資訊（%1）</translation>
    </message>
    <message>
        <source>%1개 패키지 선택됨</source>
        <translation type="vanished">已選擇 %1 個套件</translation>
    </message>
    <message>
        <source>선택한 패키지 삭제</source>
        <translation>刪除所選的套件</translation>
    </message>
    <message>
        <source>가장 빠른 만료까지</source>
        <translation>距最早到期</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>描述檔</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1 個</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>모두 만료</source>
        <translation>全部已過期</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>가장 빠른 만료 %1</source>
        <translation>最早到期 %1</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>套件</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>團隊</translation>
    </message>
    <message>
        <source>계정</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>유효 프로파일 있음</source>
        <translation>有有效的描述檔</translation>
    </message>
    <message>
        <source>이 패키지 전체 삭제</source>
        <translation>刪除此套件的全部內容</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>憑證</translation>
    </message>
    <message>
        <source>%1에 코드 서명 인증서가 없습니다. 새로고침으로 다시 읽을 수 있습니다.</source>
        <translation>%1 中沒有程式碼簽署憑證。可按重新整理再讀取一次。</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>到期 %1</translation>
    </message>
    <message>
        <source>만료일 없음</source>
        <translation>沒有到期日</translation>
    </message>
    <message>
        <source>SHA-1 복사</source>
        <translation>拷貝 SHA-1</translation>
    </message>
    <message>
        <source>이름 복사</source>
        <translation>拷貝名稱</translation>
    </message>
    <message>
        <source>왼쪽에서 프로파일을 선택하세요</source>
        <translation>請從左側選擇描述檔</translation>
    </message>
    <message>
        <source>비교 대상 %1 에서 빼기</source>
        <translation>從比較對象 %1 移除</translation>
    </message>
    <message>
        <source>비교할 프로파일 B 를 하나 더 고르세요</source>
        <translation>請再選擇一個要比較的描述檔 B</translation>
    </message>
    <message>
        <source>비교</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>코드 서명 인증서 목록은 macOS 의 security 도구로 읽습니다. %1</source>
        <translation>程式碼簽署憑證列表是以 macOS 的 security 工具讀取。%1</translation>
    </message>
    <message>
        <source>프로파일 %1개 · %2 여러 개를 고를 수 있습니다.</source>
        <extracomment>%2 is the clicks with their particle: &quot;Ctrl+클릭 · Shift+클릭으로&quot;.</extracomment>
        <translation type="vanished">描述檔 %1 個 · 可用 %2 選擇多個。</translation>
    </message>
    <message>
        <source>%1 읽는 중…</source>
        <extracomment>%1 is the keychain with its particle: &quot;키체인을&quot;.</extracomment>
        <translation>正在讀取 %1…</translation>
    </message>
    <message numerus="yes">
        <source>%n개 패키지 선택됨</source>
        <translation>
            <numerusform>已選擇 %n 個套件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>프로파일 %n개 · %1 여러 개를 고를 수 있습니다.</source>
        <extracomment>%1 is the clicks with their particle: &quot;Ctrl+클릭 · Shift+클릭으로&quot;.</extracomment>
        <translation>
            <numerusform>%n 個描述檔，用 %1 可選擇多個。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfilePicker</name>
    <message>
        <source>프로파일 폴더 선택…</source>
        <translation>選擇描述檔資料夾…</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일 (*.mobileprovision *.provisionprofile)</source>
        <translation>佈建描述檔 (*.mobileprovision *.provisionprofile)</translation>
    </message>
    <message>
        <source>모든 파일 (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>프로파일이 든 폴더나 프로파일 파일(.mobileprovision)을 선택하세요. 폴더를 고르면 그 안의 프로파일을 모두 추가합니다.</source>
        <translation>請選擇含有描述檔的資料夾或描述檔檔案（.mobileprovision）。選擇資料夾時，會加入其中的所有描述檔。</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>加入</translation>
    </message>
</context>
<context>
    <name>ProfileRegenerateController</name>
    <message>
        <source>예전 프로파일 지우기 (Apple)</source>
        <translation>刪除舊描述檔（Apple）</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>建立新描述檔</translation>
    </message>
    <message>
        <source>내려받아 설치</source>
        <translation>下載並安裝</translation>
    </message>
    <message>
        <source>예전 파일 정리</source>
        <translation>清理舊檔案</translation>
    </message>
    <message>
        <source>앱 빌드 폼 반영</source>
        <translation>套用至 App 建置表單</translation>
    </message>
    <message>
        <source>프로파일 정보를 읽지 못했습니다: %1</source>
        <translation>無法讀取描述檔資訊：%1</translation>
    </message>
    <message>
        <source>이 프로파일의 번들 ID 를 찾지 못해 다시 만들 수 없습니다.</source>
        <translation>找不到此描述檔的套件 ID，無法重新產生。</translation>
    </message>
    <message>
        <source>팀의 인증서 목록을 받지 못했습니다: %1</source>
        <translation>無法取得團隊的憑證列表：%1</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다. 이 프로파일의 인증서가 모두 만료됐고 팀에도 유효한 것이 없습니다. </source>
        <translation>沒有可用的 %1 憑證。此描述檔的憑證已全部過期，團隊中也沒有有效的憑證。 </translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서 새 인증서를 만든 뒤 다시 시도하세요.</source>
        <translation type="vanished">請在 Xcode › 設定 › 帳號 › 管理憑證 中建立新憑證後再試一次。</translation>
    </message>
    <message>
        <source>인증서를 하나 이상 고르세요.</source>
        <translation>請至少選擇一個憑證。</translation>
    </message>
    <message>
        <source>기기를 하나 이상 고르세요.</source>
        <translation>請至少選擇一台裝置。</translation>
    </message>
    <message>
        <source>예전 프로파일을 지우지 못했습니다. 아무것도 바뀌지 않았습니다. %1</source>
        <translation>無法刪除舊描述檔。沒有任何變更。%1</translation>
    </message>
    <message>
        <source>예전 프로파일은 지웠지만 새로 만들지 못했습니다. 「다시 시도」로 만들기부터 이어 갈 수 있습니다. %1</source>
        <translation>已刪除舊描述檔，但無法建立新描述檔。可用「再試一次」從建立步驟繼續。%1</translation>
    </message>
    <message>
        <source>Provisioning Profiles 폴더</source>
        <translation>Provisioning Profiles 資料夾</translation>
    </message>
    <message>
        <source>건너뜀</source>
        <translation>已略過</translation>
    </message>
    <message numerus="yes">
        <source>%n개 삭제</source>
        <translation>
            <numerusform>已刪除 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>새 프로파일로 바꿈</source>
        <translation>已改用新描述檔</translation>
    </message>
    <message>
        <source>쓰고 있지 않음</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>%1 없음</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>不%1</translation>
    </message>
    <message>
        <source>예전 파일이 남아 있습니다: %1</source>
        <translation>仍有舊檔案：%1</translation>
    </message>
    <message>
        <source>%1 새 인증서를 만든 뒤 다시 시도하세요.</source>
        <extracomment>%1 is where certificates are made, with its particle: &quot;Xcode › 설정 › 계정 › 인증서 관리에서&quot;.</extracomment>
        <translation>請%1建立新憑證後再試一次。</translation>
    </message>
</context>
<context>
    <name>ProfileRegenerateSheet</name>
    <message>
        <source>%1 / %2 선택</source>
        <translation>已選擇 %1 / %2</translation>
    </message>
    <message>
        <source>%1 · %2 · 만료 %3</source>
        <translation>%1 · %2 · 到期 %3</translation>
    </message>
    <message>
        <source>프로파일의 인증서 · 기기를 읽는 중…</source>
        <translation>正在讀取描述檔的憑證和裝置…</translation>
    </message>
    <message>
        <source>다시 만드는 중…</source>
        <translation>正在重新產生…</translation>
    </message>
    <message>
        <source>다시 만들었습니다</source>
        <translation>已重新產生</translation>
    </message>
    <message>
        <source>프로파일 다시 만들기</source>
        <translation>重新產生描述檔</translation>
    </message>
    <message>
        <source>프로파일 갱신</source>
        <translation>描述檔續期</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>憑證</translation>
    </message>
    <message>
        <source>%1 인증서만 보입니다</source>
        <translation>只顯示 %1 憑證</translation>
    </message>
    <message>
        <source>예전 프로파일의 인증서가 모두 만료됐습니다. 유효한 인증서를 골라 이어서 만드세요.</source>
        <translation>舊描述檔的憑證已全部過期。請選擇有效的憑證繼續建立。</translation>
    </message>
    <message>
        <source>넣을 기기</source>
        <translation>要加入的裝置</translation>
    </message>
    <message>
        <source>모두 선택</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요.</source>
        <translation>此平台沒有已註冊的裝置。請先在裝置分頁註冊。</translation>
    </message>
    <message>
        <source>+ 추가</source>
        <translation>+ 新增</translation>
    </message>
    <message>
        <source>− 빼기</source>
        <translation>− 移除</translation>
    </message>
    <message>
        <source>기기 목록이 없는 종류입니다</source>
        <translation>此類型沒有裝置列表</translation>
    </message>
    <message>
        <source>%1 프로파일은 기기를 넣지 않습니다. 같은 이름 · 번들 ID 로 새로 만들어 만료일을 늘립니다.</source>
        <translation>%1 描述檔不包含裝置。會以相同名稱和套件 ID 重新建立，延長到期日。</translation>
    </message>
    <message>
        <source>바뀌는 점</source>
        <translation>變更內容</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>만료</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>그대로</source>
        <translation>不變</translation>
    </message>
    <message>
        <source>만료일은 1년 뒤와, 고른 인증서 중 가장 먼저 만료되는 날 가운데 이른 쪽입니다.</source>
        <translation>到期日為 1 年後與所選憑證中最早到期日之間較早的一天。</translation>
    </message>
    <message>
        <source>새로 바뀜</source>
        <translation>新值</translation>
    </message>
    <message>
        <source>Apple 에서 지금 프로파일을 지우고 같은 이름으로 새로 만듭니다. 되돌릴 수 없습니다. UUID 로 지정해 둔 빌드 설정은 새 프로파일로 다시 골라야 합니다.</source>
        <translation>會從 Apple 刪除目前的描述檔，並以相同名稱重新建立。此操作無法復原。以 UUID 指定的建置設定需要重新選擇新描述檔。</translation>
    </message>
    <message>
        <source>받은 뒤 예전 프로파일 파일 정리</source>
        <translation>下載後清理舊描述檔檔案</translation>
    </message>
    <message>
        <source>UUID 가 바뀌었습니다. 앱 빌드 폼이 예전 프로파일을 쓰고 있어 새 것으로 바꿔 두었습니다. Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.</source>
        <translation>UUID 已變更。App 建置表單使用的是舊描述檔，已改為新描述檔。Xcode 專案中以 UUID 寫入的地方需要自行修改。</translation>
    </message>
    <message>
        <source>UUID 가 바뀌었습니다 (%1). Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.</source>
        <translation>UUID 已變更（%1）。Xcode 專案中以 UUID 寫入的地方需要自行修改。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>API 키 역할: Admin 필요</source>
        <translation>API 金鑰角色：需要 Admin</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>지우고 다시 만들기</source>
        <translation>刪除並重新產生</translation>
    </message>
    <message>
        <source>지우고 새로 만들기</source>
        <translation>刪除並重新建立</translation>
    </message>
    <message>
        <source>창을 닫지 마세요</source>
        <translation>請勿關閉視窗</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>再試一次</translation>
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
        <translation>開發者網站的描述檔列表、下載和裝置管理會放在這裡。</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>이 도움말을 보여 주고 끝냅니다.</source>
        <translation>顯示此輔助說明並結束。</translation>
    </message>
    <message>
        <source>버전을 보여 주고 끝냅니다.</source>
        <translation>顯示版本並結束。</translation>
    </message>
    <message>
        <source>iOS와 Android 앱을 빌드하고 검사해 스토어에 올립니다</source>
        <translation>建置、檢查 iOS 與 Android 應用程式並發佈到商店</translation>
    </message>
</context>
<context>
    <name>ProjectDependency</name>
    <message>
        <source>카탈로그 항목 없음</source>
        <translation>沒有目錄項目</translation>
    </message>
    <message>
        <source>프레임워크</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>정적 라이브러리</source>
        <translation>靜態程式庫</translation>
    </message>
    <message>
        <source>로컬 aar/jar</source>
        <translation>本機 aar/jar</translation>
    </message>
    <message>
        <source>Gradle 플러그인</source>
        <translation>Gradle 外掛程式</translation>
    </message>
    <message>
        <source>내부 모듈</source>
        <translation>內部模組</translation>
    </message>
    <message>
        <source>전이 의존성</source>
        <translation>遞移相依項目</translation>
    </message>
    <message>
        <source>로컬 패키지</source>
        <translation>本機套件</translation>
    </message>
    <message>
        <source>선언 위치를 찾지 못했습니다</source>
        <translation>找不到宣告位置</translation>
    </message>
    <message>
        <source>패키지 정보가 없습니다</source>
        <translation>沒有套件資訊</translation>
    </message>
    <message>
        <source>브랜치 고정 패키지</source>
        <translation>固定分支的套件</translation>
    </message>
    <message>
        <source>리비전 고정 패키지</source>
        <translation>固定修訂版本的套件</translation>
    </message>
    <message>
        <source>전이 의존성은 직접 참조하는 패키지에서 바꿉니다</source>
        <translation>遞移相依項目需在直接參照的套件中變更</translation>
    </message>
    <message>
        <source>전이 의존성은 직접 선언한 항목에서 바꿉니다</source>
        <translation>遞移相依項目需在直接宣告的項目中變更</translation>
    </message>
    <message>
        <source>업데이트를 지원하지 않는 종류입니다</source>
        <translation>不支援更新的類型</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 프로젝트 밖의 파일을 가리키는 링크입니다</source>
        <translation>%1 是指向專案外檔案的連結</translation>
    </message>
    <message>
        <source>프로젝트 폴더가 없습니다: %1</source>
        <translation>找不到專案資料夾：%1</translation>
    </message>
    <message>
        <source>%1 프로젝트 폴더 밖에 있습니다</source>
        <translation>%1 在專案資料夾之外</translation>
    </message>
    <message>
        <source>%1 읽기 전용 파일이라 바꾸지 않았습니다</source>
        <translation>%1 是唯讀檔案，因此未變更</translation>
    </message>
</context>
<context>
    <name>ProjectGitBar</name>
    <message>
        <source>프로젝트</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>請選擇專案</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 브랜치를 표시합니다.</source>
        <translation>選擇專案後會顯示分支。</translation>
    </message>
    <message>
        <source>Git 정보를 읽는 중…</source>
        <translation>正在讀取 Git 資訊…</translation>
    </message>
    <message>
        <source>변경됨</source>
        <translation>已變更</translation>
    </message>
    <message>
        <source>커밋되지 않은 변경이 있으면 브랜치 전환이 실패할 수 있습니다</source>
        <translation>若有未提交的變更，切換分支可能會失敗</translation>
    </message>
    <message>
        <source>Git 정보 새로고침</source>
        <translation>重新整理 Git 資訊</translation>
    </message>
    <message>
        <source>Git 저장소가 아닙니다.</source>
        <translation>不是 Git 存放庫。</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 브랜치를 바꿀 수 없습니다</source>
        <translation>此專案建置期間無法切換分支</translation>
    </message>
    <message>
        <source>브랜치를 바꾸면 프로젝트 설정을 다시 읽습니다</source>
        <translation>切換分支後會重新讀取專案設定</translation>
    </message>
    <message>
        <source>브랜치</source>
        <translation>分支</translation>
    </message>
</context>
<context>
    <name>ProjectGuideCard</name>
    <message>
        <source>먼저 프로젝트를 선택하세요</source>
        <translation>請先選擇專案</translation>
    </message>
    <message>
        <source>아직 Xcode 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 IPA 를 만들 수 있습니다.</source>
        <translation>尚未指定 Xcode 專案。依照下列步驟進行即可產生 IPA。</translation>
    </message>
    <message>
        <source>아직 Android 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 APK 를 만들 수 있습니다.</source>
        <translation>尚未指定 Android 專案。依照下列步驟進行即可產生 APK。</translation>
    </message>
    <message>
        <source>Xcode 프로젝트(.xcodeproj / .xcworkspace)를 선택합니다. 스킴·버전·서명 정보가 자동으로 채워집니다.</source>
        <translation>選擇 Xcode 專案（.xcodeproj / .xcworkspace）。Scheme、版本、簽署資訊會自動填入。</translation>
    </message>
    <message>
        <source>Configuration 과 Export 프로파일을 확인합니다.</source>
        <translation>確認 Configuration 和 Export 描述檔。</translation>
    </message>
    <message>
        <source>업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「IPA 생성」을 누릅니다.</source>
        <translation>填寫至少一行更新內容並選擇儲存資料夾後，按下「產生 IPA」。</translation>
    </message>
    <message>
        <source>Android 프로젝트 폴더(settings.gradle / gradlew 가 있는 곳)를 선택합니다. 모듈·Flavor·버전이 자동으로 채워집니다.</source>
        <translation>選擇 Android 專案資料夾（含 settings.gradle / gradlew 的位置）。模組、Flavor、版本會自動填入。</translation>
    </message>
    <message>
        <source>Build Type 과 JDK 를 확인합니다. JDK 는 프로젝트 설정에 맞춰 자동 선택됩니다.</source>
        <translation>確認 Build Type 和 JDK。JDK 會依專案設定自動選擇。</translation>
    </message>
    <message>
        <source>업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「APK 생성」을 누릅니다.</source>
        <translation>填寫至少一行更新內容並選擇儲存資料夾後，按下「產生 APK」。</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 선택…</source>
        <translation>選擇 Xcode 專案…</translation>
    </message>
    <message>
        <source>프로젝트 폴더 선택…</source>
        <translation>選擇專案資料夾…</translation>
    </message>
</context>
<context>
    <name>ProjectPathButton</name>
    <message>
        <source>찾아보기…</source>
        <translation>瀏覽…</translation>
    </message>
</context>
<context>
    <name>ProvisioningActivity</name>
    <message>
        <source>다운로드</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>파일 추가</source>
        <translation>加入檔案</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>다시 만들기</source>
        <translation>重新產生</translation>
    </message>
    <message>
        <source>기기 등록</source>
        <translation>註冊裝置</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>裝置</translation>
    </message>
</context>
<context>
    <name>ProvisioningActivityLog</name>
    <message>
        <source>프로파일 활동 기록</source>
        <translation>描述檔活動</translation>
    </message>
</context>
<context>
    <name>ProvisioningHistoryView</name>
    <message>
        <source>%1 실패</source>
        <translation>%1 失敗</translation>
    </message>
    <message>
        <source>내용 복사</source>
        <translation>拷貝內容</translation>
    </message>
    <message>
        <source>이름, 번들 ID, UUID, UDID 검색</source>
        <translation>搜尋名稱、套件 ID、UUID、UDID</translation>
    </message>
    <message>
        <source>기록 지우기</source>
        <translation>清除記錄</translation>
    </message>
    <message>
        <source>오늘</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>어제</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.
프로파일을 받거나 만들고 지우면 여기에 남습니다.</source>
        <translation>尚無記錄。
下載、建立或刪除描述檔後，會記錄在這裡。</translation>
    </message>
    <message>
        <source>조건에 맞는 기록이 없습니다.</source>
        <translation>沒有符合條件的記錄。</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>%1 남긴 작업 기록만 지웁니다. 프로파일 · 기기는 그대로입니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>只清除%1留下的工作記錄。描述檔和裝置保持不變。</translation>
    </message>
    <message>
        <source>기록 필터</source>
        <translation>活動篩選</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Cannot open %1 for input</source>
        <translation>無法打開 %1 進行讀取</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>전체 목록에서 이 라이브러리 보기</source>
        <translation>在完整列表中查看此程式庫</translation>
    </message>
</context>
<context>
    <name>QRCodeRenderer</name>
    <message>
        <source>QR 코드로 만들 내용이 비어 있습니다.</source>
        <translation>QR 碼的內容是空的。</translation>
    </message>
    <message>
        <source>QR 코드 필터(CIQRCodeGenerator)를 만들 수 없습니다.</source>
        <translation>無法建立 QR 碼濾鏡（CIQRCodeGenerator）。</translation>
    </message>
    <message>
        <source>QR 코드 이미지를 만들지 못했습니다. 내용이 너무 길 수 있습니다.</source>
        <translation>無法製作 QR 碼圖片。內容可能太長。</translation>
    </message>
    <message>
        <source>QR 코드를 PNG 로 저장하지 못했습니다.</source>
        <translation>無法將 QR 碼儲存為 PNG。</translation>
    </message>
</context>
<context>
    <name>QueueStatusIcon</name>
    <message>
        <source>빌드 진행 중</source>
        <translation>建置進行中</translation>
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
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>진행 중인 빌드가 있습니다</source>
        <translation>有進行中的建置</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2 작업이 멈춥니다. 그래도 종료할까요?</source>
        <translation>執行中 %1 個、等待中 %2 個工作將會停止。仍要結束嗎？</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2 작업이 멈춥니다.</source>
        <translation>執行中 %1 個、等待中 %2 個工作將會停止。</translation>
    </message>
    <message>
        <source>스토어에 보내던 것은 일부만 보내집니다:</source>
        <translation type="vanished">正在傳送到商店的內容只會傳送一部分：</translation>
    </message>
    <message>
        <source>다음에 적용할 때 남은 것만 보냅니다. 그래도 종료할까요?</source>
        <translation type="vanished">下次套用時只會傳送剩下的部分。仍要結束嗎？</translation>
    </message>
    <message>
        <source>스토어에 보내는 중입니다</source>
        <translation>正在傳送到商店</translation>
    </message>
    <message>
        <source>App Store Connect 에 보내던 것은 일부만 보내집니다:</source>
        <translation>正在傳送到 App Store Connect 的內容只會傳送一部分：</translation>
    </message>
    <message>
        <source>다음에 적용할 때 남은 것만 보냅니다.</source>
        <translation>下次套用時只會傳送剩下的部分。</translation>
    </message>
    <message>
        <source>Google Play 에 보내던 것은 모두 가거나 하나도 가지 않습니다:</source>
        <translation>正在傳送到 Google Play 的內容要麼全部送達，要麼完全不會送達：</translation>
    </message>
    <message numerus="yes">
        <source>저장하지 않은 Google Play 변경 %n개는 종료하면 사라집니다.</source>
        <translation>
            <numerusform>未儲存的 %n 項 Google Play 變更會在結束時遺失。</numerusform>
        </translation>
    </message>
    <message>
        <source>그래도 종료할까요?</source>
        <translation>仍要結束嗎？</translation>
    </message>
    <message>
        <source>저장하지 않은 Google Play 변경이 있습니다</source>
        <translation>有未儲存的 Google Play 變更</translation>
    </message>
</context>
<context>
    <name>RS256</name>
    <message>
        <source>개인 키의 DER 구조가 올바르지 않습니다 (%1).</source>
        <translation>私密金鑰的 DER 結構不正確（%1）。</translation>
    </message>
    <message>
        <source>개인 키를 불러오지 못했습니다: %1</source>
        <translation>無法載入私密金鑰：%1</translation>
    </message>
    <message>
        <source>개인 키 PEM을 해석하지 못했습니다. 서비스 계정 JSON 키 파일의 private_key 값을 확인하세요.</source>
        <translation>無法解析私密金鑰 PEM。請確認服務帳戶 JSON 金鑰檔案的 private_key 值。</translation>
    </message>
    <message>
        <source>RSA 키가 아닙니다. Google 서비스 계정 키는 rsaEncryption 키여야 합니다.</source>
        <translation>不是 RSA 金鑰。Google 服務帳戶金鑰必須是 rsaEncryption 金鑰。</translation>
    </message>
    <message>
        <source>이 키는 RS256 서명을 지원하지 않습니다.</source>
        <translation>此金鑰不支援 RS256 簽章。</translation>
    </message>
    <message>
        <source>알 수 없는 Security 오류</source>
        <translation>不明的 Security 錯誤</translation>
    </message>
    <message>
        <source>개인 키가 암호로 잠겨 있습니다. Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.</source>
        <translation>私密金鑰已用密碼短語鎖定。請直接使用 Google 核發的服務帳戶 JSON 金鑰檔案中的 private_key。</translation>
    </message>
    <message>
        <source>RSA 키가 %1비트뿐입니다. Google 서비스 계정 키는 %2비트 이상이어야 합니다. Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.</source>
        <translation>RSA 金鑰只有 %1 位元。Google 服務帳戶金鑰必須至少有 %2 位元。請直接使用 Google 核發的服務帳戶 JSON 金鑰檔案中的 private_key。</translation>
    </message>
    <message>
        <source>개인 키가 둘 이상 들어 있어 어느 키로 서명할지 정할 수 없습니다. Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.</source>
        <translation>其中包含不只一把私密金鑰，無法確定要用哪一把簽署。請直接使用 Google 核發的服務帳戶 JSON 金鑰檔案中的 private_key。</translation>
    </message>
    <message>
        <source>개인 키의 END 줄 뒤에 다른 글이 있습니다. 키가 손상되었을 수 있으니 Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.</source>
        <translation>私密金鑰的 END 行之後還有其他文字，金鑰可能已損毀。請直接使用 Google 核發的服務帳戶 JSON 金鑰檔案中的 private_key。</translation>
    </message>
</context>
<context>
    <name>ReadmeEditorSheet</name>
    <message>
        <source>README.md 만들기</source>
        <translation>建立 README.md</translation>
    </message>
    <message>
        <source>README.md 편집</source>
        <translation>編輯 README.md</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>형식: `# 제목` · `## 업체` · `## Framework 정보` · `## 변경 내역` (한 줄에 `- 날짜 : 버전/내용`). 변경 내역은 날짜 기준 최신순으로 표시됩니다.</source>
        <translation>格式：`# 標題`、`## 供應商`、`## Framework 資訊`、`## 變更記錄`（每行 `- 日期 : 版本/內容`）。變更記錄會依日期由新到舊顯示。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>인식할 수 있는 섹션이 없습니다. `## 업체`, `## Framework 정보`, `## 변경 내역` 중 하나 이상이 필요합니다.</source>
        <translation>沒有可辨識的區段。至少需要 `## 供應商`、`## Framework 資訊`、`## 變更記錄` 其中之一。</translation>
    </message>
    <message>
        <source>(제목 없음)</source>
        <translation>（無標題）</translation>
    </message>
    <message>
        <source>업체</source>
        <translation>供應商</translation>
    </message>
    <message>
        <source>Framework 정보</source>
        <translation>Framework 資訊</translation>
    </message>
    <message>
        <source>변경 내역 (최신순)</source>
        <translation>變更記錄（由新到舊）</translation>
    </message>
    <message>
        <source>보기 방식</source>
        <translation>顯示方式</translation>
    </message>
</context>
<context>
    <name>ReleaseFormModel</name>
    <message>
        <source>배포 정보의 앱 이름이 비어 있습니다.</source>
        <translation>發佈資訊的 App 名稱是空白的。</translation>
    </message>
    <message>
        <source>배포 정보의 앱 버전이 비어 있습니다.</source>
        <translation>發佈資訊的 App 版本是空白的。</translation>
    </message>
    <message>
        <source>배포 정보의 패키지 ID 가 비어 있습니다.</source>
        <translation>發佈資訊的套件 ID 是空白的。</translation>
    </message>
</context>
<context>
    <name>ReleaseMetaPanel</name>
    <message>
        <source>프로젝트(Gradle)에서 자동으로 채운 값입니다.</source>
        <translation>從專案（Gradle）自動填入的值。</translation>
    </message>
    <message>
        <source>프로젝트에서 자동으로 채운 값입니다.</source>
        <translation>從專案自動填入的值。</translation>
    </message>
    <message>
        <source>앱 이름 · appName</source>
        <translation>App 名稱 · appName</translation>
    </message>
    <message>
        <source>앱 버전 · version</source>
        <translation>App 版本 · version</translation>
    </message>
    <message>
        <source>패키지 ID · packageId</source>
        <translation>套件 ID · packageId</translation>
    </message>
    <message>
        <source>빌드 번호 · buildNumber</source>
        <translation>建置編號 · buildNumber</translation>
    </message>
    <message>
        <source>배포 정보</source>
        <translation>發佈資訊</translation>
    </message>
</context>
<context>
    <name>RemoteDevice</name>
    <message>
        <source>기타</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>ResignSheet</name>
    <message>
        <source>프로파일 골라 다시 서명</source>
        <translation>選擇描述檔重新簽署</translation>
    </message>
    <message>
        <source>다시 서명했습니다</source>
        <translation>已重新簽署</translation>
    </message>
    <message>
        <source>다시 서명하는 중…</source>
        <translation>正在重新簽署…</translation>
    </message>
    <message>
        <source>고른 프로파일로 IPA 를 다시 만듭니다.</source>
        <translation>以所選的描述檔重新製作 IPA。</translation>
    </message>
    <message>
        <source>이 작업을 대기열에서 찾지 못했습니다. 창을 닫고 다시 여세요.</source>
        <translation>在佇列中找不到此工作。請關閉視窗後重新打開。</translation>
    </message>
    <message>
        <source>아카이브의 앱 · 확장을 읽는 중…</source>
        <translation>正在讀取封存中的 App 和延伸功能…</translation>
    </message>
    <message>
        <source>아카이브에서 앱을 찾지 못했습니다. 아카이브를 지웠거나 옮겼다면 다시 빌드하세요.</source>
        <translation>在封存中找不到 App。若已刪除或移動封存，請重新建置。</translation>
    </message>
    <message>
        <source>IPA 를 만들었습니다: </source>
        <translation>已製作 IPA： </translation>
    </message>
    <message>
        <source>고른 프로파일은 기억해 두었습니다. 같은 번들 ID · 방식으로 다시 만들면 먼저 골라집니다.</source>
        <translation>已記住所選的描述檔。以相同套件 ID 和方式重新製作時會預先選取。</translation>
    </message>
    <message>
        <source>다시 서명하지 못했습니다: </source>
        <translation>無法重新簽署： </translation>
    </message>
    <message>
        <source>아카이브는 그대로 두고 서명(Export)만 다시 합니다. 앱 · 확장마다 %1 프로파일을 고르세요.</source>
        <translation>保留封存，只重新進行簽署（Export）。請為 App 和每個延伸功能分別選擇 %1 描述檔。</translation>
    </message>
    <message>
        <source>이 번들 ID 에 맞는 %1 프로파일이 없습니다. 프로파일 탭에서 받거나 만든 뒤 다시 여세요.</source>
        <translation>沒有符合此套件 ID 的 %1 描述檔。請在描述檔分頁下載或建立後再重新打開。</translation>
    </message>
    <message>
        <source>창을 닫아도 대기열에서 이어집니다</source>
        <translation>關閉視窗後仍會在佇列中繼續</translation>
    </message>
    <message>
        <source>다시 서명 취소</source>
        <translation>取消重新簽署</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>簽署</translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation>%1 的描述檔</translation>
    </message>
</context>
<context>
    <name>ResignSheetModel</name>
    <message>
        <source>메인 앱</source>
        <translation>主要 App</translation>
    </message>
    <message>
        <source>확장</source>
        <translation>延伸功能</translation>
    </message>
    <message>
        <source>아카이브를 읽는 중입니다.</source>
        <translation>正在讀取封存。</translation>
    </message>
    <message>
        <source>아카이브에서 앱을 찾지 못했습니다.</source>
        <translation>在封存中找不到 App。</translation>
    </message>
    <message>
        <source>프로파일을 고르지 않은 앱 · 확장이 있습니다.</source>
        <translation>有 App 或延伸功能尚未選擇描述檔。</translation>
    </message>
    <message>
        <source>이 작업은 지금 다시 서명할 수 없습니다. 실패하거나 취소된 iOS 작업만 다시 서명합니다.</source>
        <translation>此工作目前無法重新簽署。只有失敗或已取消的 iOS 工作才能重新簽署。</translation>
    </message>
    <message>
        <source>대기열이 다시 서명을 시작하지 못했습니다. 이 컴퓨터에서 iOS 빌드 도구를 쓸 수 없거나 이미 다시 서명하는 중입니다.</source>
        <translation>佇列無法開始重新簽署。這台電腦可能無法使用 iOS 建置工具，或已在重新簽署中。</translation>
    </message>
</context>
<context>
    <name>ReviewDesk</name>
    <message>
        <source>쓰던 답변을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation>無法將撰寫中的回覆儲存到磁碟。請確認可用空間。下次修改時會再儲存。</translation>
    </message>
    <message>
        <source>읽은 리뷰 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다.</source>
        <translation>無法將已讀評論標記儲存到磁碟。請確認可用空間。下次變更時會再儲存。</translation>
    </message>
</context>
<context>
    <name>ReviewDetail</name>
    <message>
        <source>개발자 답변</source>
        <translation>開發者回覆</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation>修改回覆</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation>撰寫中的回覆會自動儲存。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation>發佈回覆</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation>新評論</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation>尚未回覆</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation>發佈修改後的回覆</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation>%1 / %2 個字元</translation>
    </message>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation>請從左側選擇評論。</translation>
    </message>
</context>
<context>
    <name>ReviewsSection</name>
    <message>
        <source>다시 읽기</source>
        <translation>重新讀取</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation>正在讀取評論…</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation>評論 %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation>新評論 %1</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation>平均評分</translation>
    </message>
    <message>
        <source>별점</source>
        <translation>評分</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>답변</source>
        <translation>回覆</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation>沒有符合條件的評論。</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">以 %1 則含文字的評論計算</translation>
    </message>
    <message numerus="yes">
        <source>글이 있는 리뷰 %n개 기준</source>
        <translation>
            <numerusform>以 %n 則含文字的評論計算</numerusform>
        </translation>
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
        <translation>%1 · 建置中</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>히스토리 %1</source>
        <translation>歷史記錄 %1</translation>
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
    <message numerus="yes">
        <source>빌드 %n개 진행 중</source>
        <translation>
            <numerusform>%n 個建置進行中</numerusform>
        </translation>
    </message>
    <message>
        <source>읽지 않은 기록 %1개</source>
        <translation>歷史記錄中有 %1 則未讀</translation>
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
        <translation>請選擇從 Google Cloud 控制台下載的服務帳戶 JSON 金鑰（會存入 %1，原始檔案保持不變）</translation>
    </message>
    <message>
        <source>등록된 키</source>
        <translation>已登錄的金鑰</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>取消選擇</translation>
    </message>
    <message>
        <source>원본 파일</source>
        <translation>原始檔案</translation>
    </message>
    <message>
        <source>%1에 있음</source>
        <translation>位於 %1</translation>
    </message>
    <message>
        <source>키 없음</source>
        <translation>沒有金鑰</translation>
    </message>
    <message>
        <source>등록 필요</source>
        <translation>需要登錄</translation>
    </message>
    <message>
        <source>서비스 계정</source>
        <translation>服務帳戶</translation>
    </message>
    <message>
        <source>JSON 파일에서 키 추가…</source>
        <translation>從 JSON 檔案加入金鑰…</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 파일 고르기…</source>
        <translation>選擇服務帳戶 JSON 檔案…</translation>
    </message>
    <message>
        <source>키 보관함의 키 %1개 중에서 고르세요</source>
        <translation type="vanished">請從金鑰保管庫的 %1 個金鑰中選擇</translation>
    </message>
    <message numerus="yes">
        <source>키 보관함의 키 %n개 중에서 고르세요</source>
        <translation>
            <numerusform>請從金鑰保管庫的 %n 個金鑰中選擇</numerusform>
        </translation>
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
        <translation>App 畫面的文字大小。也可以用顯示方式選單的快速鍵（%1、%2、%3）變更。</translation>
    </message>
    <message>
        <source> (기본)</source>
        <translation> (預設)</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>產出檢查</translation>
    </message>
    <message>
        <source>Android 산출물 검사에서 이보다 낮으면 경고합니다. 2026-08-31 부터 새 앱 · 업데이트는 36 (Wear OS · TV · Automotive · XR 은 더 낮음). 해마다 8월 말에 올라갑니다.</source>
        <translation type="vanished">Android 產出檢查中低於此值時會發出警告。從 2026-08-31 起，新應用程式 · 更新需為 36（Wear OS · TV · Automotive · XR 較低）。每年 8 月底調高。</translation>
    </message>
    <message>
        <source>문의 · 제안</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>이슈 · 기능 요청을 정형화된 형식으로 보냅니다.</source>
        <translation>以固定格式傳送問題和功能要求。</translation>
    </message>
    <message>
        <source>메일 작성…</source>
        <translation>撰寫郵件…</translation>
    </message>
    <message>
        <source>앱 업데이트</source>
        <translation>App 更新</translation>
    </message>
    <message>
        <source>자동으로 업데이트 확인</source>
        <translation>自動檢查更新</translation>
    </message>
    <message>
        <source>새 버전이 나오면 앱이 스스로 확인합니다.</source>
        <translation>推出新版本時，App 會自動檢查。</translation>
    </message>
    <message>
        <source>업데이트 주소를 아직 정하지 않았습니다. appcast 주소와 EdDSA 공개 키를 채우면 켜집니다.</source>
        <translation>尚未設定更新位址。填入 appcast 位址和 EdDSA 公開金鑰後即會啟用。</translation>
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
        <translation>自動取得消息</translation>
    </message>
    <message>
        <source>앱을 열 때 사이트에서 소식 목록을 받아 옵니다. 끄면 「소식」 탭에서 새로고침할 때만 받습니다.</source>
        <translation>打開 App 時從網站取得消息列表。關閉後，只有在「消息」分頁重新整理時才會取得。</translation>
    </message>
    <message>
        <source>Google Play 최소 targetSdk: %1</source>
        <translation>Google Play 最低 targetSdk：%1</translation>
    </message>
    <message>
        <source>설정을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요.</source>
        <translation type="vanished">無法將設定儲存到磁碟。請確認可用空間。</translation>
    </message>
    <message>
        <source>설정 파일(%1)을 읽을 수 없어 설정을 저장할 수 없습니다: %2</source>
        <translation>無法讀取設定檔（%1），因此無法儲存設定：%2</translation>
    </message>
    <message>
        <source>설정을 디스크에 저장하지 못했습니다: %1</source>
        <translation>無法將設定儲存至磁碟：%1</translation>
    </message>
    <message>
        <source>Android 산출물 검사에서 이보다 낮으면 경고합니다. %1 부터 새 앱 · 업데이트는 36 (Wear OS · TV · Automotive · XR 은 더 낮음). 해마다 8월 말에 올라갑니다.</source>
        <translation>Android 產出檢查中低於此值時會發出警告。從 %1 起，新應用程式和更新需達到 36（Wear OS、TV、Automotive 和 XR 較低）。每年 8 月底調高。</translation>
    </message>
    <message>
        <source>설정 항목</source>
        <translation>設定類別</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdater</name>
    <message>
        <source>업데이트 정보를 받지 못했습니다. %1</source>
        <translation>無法取得更新資訊。%1</translation>
    </message>
    <message>
        <source>업데이트 정보가 올바르지 않아 받지 않았습니다.</source>
        <translation>更新資訊不正確，未下載。</translation>
    </message>
    <message>
        <source>새 버전을 받지 못했습니다. %1</source>
        <translation>無法下載新版本。%1</translation>
    </message>
    <message>
        <source>새 버전의 서명이 맞지 않아 버렸습니다.</source>
        <translation>新版本的簽署不符，已捨棄。</translation>
    </message>
    <message>
        <source>새 버전을 저장할 폴더를 만들지 못했습니다.</source>
        <translation>無法建立儲存新版本的資料夾。</translation>
    </message>
    <message>
        <source>새 버전을 저장하지 못했습니다.</source>
        <translation>無法儲存新版本。</translation>
    </message>
    <message>
        <source>주소가 https 가 아닙니다.</source>
        <translation>位址不是 https。</translation>
    </message>
    <message>
        <source>받을 파일이 너무 큽니다.</source>
        <translation>要下載的檔案太大。</translation>
    </message>
    <message>
        <source>시간이 초과되었습니다.</source>
        <translation>已逾時。</translation>
    </message>
    <message>
        <source>업데이트 정보의 서명이 맞지 않아 받지 않았습니다.</source>
        <translation>更新資訊的簽署不符，未下載。</translation>
    </message>
</context>
<context>
    <name>StoreAddLanguageSheet</name>
    <message>
        <source>언어 추가</source>
        <translation>加入語言</translation>
    </message>
    <message>
        <source>언어 이름 또는 코드로 찾기</source>
        <translation>以語言名稱或代碼搜尋</translation>
    </message>
    <message>
        <source>더 추가할 수 있는 언어가 없습니다.</source>
        <translation>沒有可再加入的語言。</translation>
    </message>
    <message>
        <source>처음 문구</source>
        <translation>初始文字</translation>
    </message>
    <message>
        <source>빈 칸으로 시작</source>
        <translation>從空白開始</translation>
    </message>
    <message>
        <source>%1 문구 복사</source>
        <translation>拷貝 %1 文字</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>加入</translation>
    </message>
</context>
<context>
    <name>StoreAppPicker</name>
    <message>
        <source>어느 앱을 배포할까요?</source>
        <translation>要發佈哪個 App？</translation>
    </message>
    <message>
        <source>이 API 키로 볼 수 있는 앱 %1개 중 하나를 고르세요. 위쪽 제목에서도 바꿀 수 있습니다.</source>
        <translation type="vanished">請從此 API 金鑰可查看的 %1 個 App 中選擇一個。也可以在上方標題中變更。</translation>
    </message>
    <message numerus="yes">
        <source>이 API 키로 볼 수 있는 앱 %n개 중 하나를 고르세요. 위쪽 제목에서도 바꿀 수 있습니다.</source>
        <translation>
            <numerusform>請從此 API 金鑰可查看的 %n 個 App 中選擇一個。也可以在上方標題中變更。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreConnectAPI</name>
    <message>
        <source>%1 에서 적용하지 못했습니다.</source>
        <translation type="vanished">無法在 %1 套用。</translation>
    </message>
    <message>
        <source>파일을 내려받지 못했습니다.</source>
        <translation>無法下載檔案。</translation>
    </message>
    <message>
        <source>스크린샷 파일을 읽지 못했습니다: %1</source>
        <translation>無法讀取螢幕截圖檔案：%1</translation>
    </message>
    <message>
        <source>스크린샷 파일이 너무 큽니다.</source>
        <translation>螢幕截圖檔案太大。</translation>
    </message>
    <message>
        <source>업로드 조각의 위치가 파일과 맞지 않습니다.</source>
        <translation>上傳區塊的位置與檔案不符。</translation>
    </message>
    <message>
        <source>스크린샷 조각을 올리지 못했습니다.</source>
        <translation>無法上傳螢幕截圖區塊。</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>審查備註</translation>
    </message>
    <message>
        <source>스크린샷 세트를 만들지 못했습니다.</source>
        <translation>無法建立螢幕截圖組。</translation>
    </message>
    <message>
        <source>업로드 자리를 받지 못했습니다.</source>
        <translation>無法取得上傳位置。</translation>
    </message>
    <message>
        <source>심사 제출을 만들지 못했습니다.</source>
        <translation>無法建立審查提交。</translation>
    </message>
    <message>
        <source>새 버전을 만들지 못했습니다.</source>
        <translation>無法建立新版本。</translation>
    </message>
    <message>
        <source>%1 적용했고, %2 에서 멈췄습니다.</source>
        <translation type="vanished">已套用 %1，在 %2 停止。</translation>
    </message>
    <message>
        <source>%1 적용하지 못했습니다.</source>
        <translation>套用 %1 時失敗。</translation>
    </message>
    <message>
        <source>%1 적용했고, %2 멈췄습니다.</source>
        <translation>已套用 %1，套用 %2 時停止。</translation>
    </message>
</context>
<context>
    <name>StoreCustomerReview</name>
    <message>
        <source>최신순</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>오래된순</source>
        <translation>最舊</translation>
    </message>
    <message>
        <source>별점 낮은순</source>
        <translation>評分最低</translation>
    </message>
    <message>
        <source>별점 높은순</source>
        <translation>評分最高</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>답변 안 함</source>
        <translation>未回應</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>已回應</translation>
    </message>
</context>
<context>
    <name>StoreCustomerReviewDetail</name>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation type="vanished">請從左側選擇評論。</translation>
    </message>
    <message>
        <source>개발자 답변</source>
        <translation type="vanished">開發者回應</translation>
    </message>
    <message>
        <source>고치면 다시 Apple 검토를 거쳐 게시됩니다.</source>
        <translation>修改後會再經過 Apple 審查才發佈。</translation>
    </message>
    <message>
        <source>답변 삭제</source>
        <translation>刪除回應</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation type="vanished">編輯回應</translation>
    </message>
    <message>
        <source>이 답변은 Apple 검토 후 App Store 에 리뷰와 함께 표시됩니다.</source>
        <translation>此回應經 Apple 審查後，會與評論一起顯示在 App Store 上。</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation type="vanished">撰寫中的回應會自動儲存。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation type="vanished">發佈回應</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation type="vanished">新評論</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation type="vanished">尚未回應</translation>
    </message>
    <message>
        <source>게시됨</source>
        <translation>已發佈</translation>
    </message>
    <message>
        <source>Apple 검토 중</source>
        <translation>Apple 審查中</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation type="vanished">發佈編輯後的回應</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation type="vanished">%1 / %2 個字元</translation>
    </message>
    <message>
        <source>이 답변을 지울까요?</source>
        <translation>要刪除此回應嗎？</translation>
    </message>
    <message>
        <source>App Store 에서 이 리뷰의 답변이 사라집니다.</source>
        <translation>此評論的回應將從 App Store 移除。</translation>
    </message>
</context>
<context>
    <name>StoreEditing</name>
    <message>
        <source>%1 · %2: %3 / %4 자로 한도를 넘었습니다.</source>
        <translation>%1 · %2：%3 / %4 個字元，已超過上限。</translation>
    </message>
    <message>
        <source>%1 · %2: 담아 둔 파일이 없습니다. 지우고 다시 추가하세요.</source>
        <translation>%1 · %2：沒有已加入的檔案。請刪除後重新加入。</translation>
    </message>
</context>
<context>
    <name>StoreFieldEditor</name>
    <message>
        <source>잠김</source>
        <translation>已鎖定</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>App Store Connect 값 쓰기</source>
        <translation>使用 App Store Connect 的值</translation>
    </message>
    <message>
        <source>내가 고친 값 유지</source>
        <translation type="vanished">保留我修改的值</translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation>%1 狀態下，App Store Connect 會鎖定此欄位。只有宣傳文字可以隨時變更。</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>衝突</translation>
    </message>
    <message>
        <source>초과</source>
        <translation>超過</translation>
    </message>
    <message>
        <source>수정함</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>App Store Connect 에서도 바뀌었습니다: %1</source>
        <translation>App Store Connect 上也已變更：%1</translation>
    </message>
    <message>
        <source>이름 · 부제와 겹침: %1</source>
        <translation>與名稱或副標題重複：%1</translation>
    </message>
</context>
<context>
    <name>StoreFitNotice</name>
    <message>
        <source>규격에 맞춰 담았습니다 — %1: %2</source>
        <translation>已依規格調整後加入 — %1：%2</translation>
    </message>
    <message>
        <source>%1장을 규격에 맞춰 담았습니다. 썸네일의 「맞춤」 표시에 내용이 있습니다.</source>
        <translation>已依規格調整 %1 張後加入。縮圖上的「已調整」標示中有詳細內容。</translation>
    </message>
    <message>
        <source>앞서 담은 그림을 규격에 맞추는 중입니다. 끝난 뒤 다시 담으세요.</source>
        <translation>正在將先前加入的圖片調整為符合規格。完成後請再加入一次。</translation>
    </message>
</context>
<context>
    <name>StoreHistoryEntry</name>
    <message>
        <source>App Store Connect 에서 가져옴</source>
        <translation>已從 App Store Connect 匯入</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용</source>
        <translation>套用至 App Store Connect</translation>
    </message>
    <message>
        <source>빌드 %1 연결</source>
        <translation>連結建置版本 %1</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>提交審查</translation>
    </message>
    <message>
        <source>심사에 다시 제출</source>
        <translation>重新提交審查</translation>
    </message>
    <message>
        <source>출시</source>
        <translation>發佈</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2：%3</translation>
    </message>
    <message>
        <source>거부 메시지</source>
        <translation>拒絕訊息</translation>
    </message>
    <message>
        <source>%1 만듦</source>
        <translation>已建立 %1</translation>
    </message>
    <message>
        <source>TestFlight 변경 적용</source>
        <translation>套用 TestFlight 變更</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출</source>
        <translation>提交 Beta 版 App 審查</translation>
    </message>
    <message>
        <source>TestFlight 빌드 만료</source>
        <translation>讓 TestFlight 建置版本過期</translation>
    </message>
    <message>
        <source>수출 규정 답변</source>
        <translation>出口合規回答</translation>
    </message>
    <message>
        <source>TestFlight 그룹 만들기</source>
        <translation>建立 TestFlight 群組</translation>
    </message>
    <message>
        <source>TestFlight 그룹 삭제</source>
        <translation>刪除 TestFlight 群組</translation>
    </message>
    <message>
        <source>%1 · %2개 언어 · 스크린샷 %3장</source>
        <translation>%1 · %2 種語言 · 螢幕截圖 %3 張</translation>
    </message>
    <message>
        <source>텍스트 %1개</source>
        <translation>文字 %1 項</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>審查備註</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>螢幕截圖 %1</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2</source>
        <translation>%1 · 建置版本 %2</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>이전 버전의 문구 · 스크린샷을 이어받음</source>
        <translation>沿用前一版本的文字和螢幕截圖</translation>
    </message>
    <message>
        <source>변경 %1개</source>
        <translation>變更 %1 項</translation>
    </message>
</context>
<context>
    <name>StoreHomePage</name>
    <message>
        <source>활동</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation>尚無記錄。</translation>
    </message>
</context>
<context>
    <name>StoreHomeSection</name>
    <message>
        <source>다음 할 일</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>제출 전 점검</source>
        <translation>提交前檢查</translation>
    </message>
    <message>
        <source>프로모션 텍스트</source>
        <translation>宣傳文字</translation>
    </message>
    <message>
        <source>언제든 바꿀 수 있음</source>
        <translation>可隨時變更</translation>
    </message>
    <message>
        <source>모든 언어 한 번에 고치기</source>
        <translation>一次修改所有語言</translation>
    </message>
    <message>
        <source>활동</source>
        <translation type="vanished">活動</translation>
    </message>
    <message>
        <source>5분마다 확인</source>
        <translation>每 5 分鐘檢查</translation>
    </message>
    <message>
        <source>%1/170</source>
        <translation>%1/170</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation type="vanished">尚無記錄。</translation>
    </message>
</context>
<context>
    <name>StoreImageImport</name>
    <message>
        <source>가져온 이미지를 저장하지 못했습니다: %1</source>
        <translation>無法儲存匯入的圖片：%1</translation>
    </message>
    <message>
        <source>서버가 이미지를 내주지 않았습니다.</source>
        <translation>伺服器未提供圖片。</translation>
    </message>
    <message>
        <source>받은 내용이 이미지가 아닙니다.</source>
        <translation>收到的內容不是圖片。</translation>
    </message>
    <message>
        <source>가져올 이미지를 둘 작업 폴더를 만들지 못했습니다.</source>
        <translation>無法建立存放匯入圖片的工作資料夾。</translation>
    </message>
</context>
<context>
    <name>StoreImageImportMenu</name>
    <message>
        <source>이 종류의 이미지가 있는 다른 언어가 없습니다</source>
        <translation>沒有其他語言有此類型的圖片</translation>
    </message>
    <message>
        <source>다른 언어에 있는 이미지를 이 언어에 그대로 담습니다. 크기가 다르면 맞춰서 담습니다.</source>
        <translation>將其他語言的圖片直接加入此語言。大小不同時會調整後加入。</translation>
    </message>
    <message>
        <source>%1 · %2장</source>
        <translation>%1 · %2 張</translation>
    </message>
    <message>
        <source>%1 의 이미지 %2장을 %3 에 가져올까요?</source>
        <translation type="vanished">要將 %1 的 %2 張圖片匯入 %3 嗎？</translation>
    </message>
    <message>
        <source>%1 에는 이미 %2장이 있습니다. 「바꾸기」는 지금 있는 것을 빼고 가져온 것으로 채우고, 「뒤에 붙이기」는 지금 있는 것 뒤에 담습니다. 보내기 전까지는 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation type="vanished">%1 已有 %2 張。「取代」會移除現有的圖片並以匯入的圖片填入，「附加在後面」會加在現有圖片之後。傳送之前可用「還原此語言」恢復。</translation>
    </message>
    <message>
        <source>뒤에 붙이면 %1장을 넘어 「바꾸기」만 할 수 있습니다.</source>
        <translation>附加在後面會超過 %1 張，只能「取代」。</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>뒤에 붙이기</source>
        <translation>附加在後面</translation>
    </message>
    <message numerus="yes">
        <source>%1 의 이미지 %n장을 %2 에 가져올까요?</source>
        <translation>
            <numerusform>要將 %1 的 %n 張圖片匯入 %2 嗎？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 에는 이미 %n장이 있습니다. 「바꾸기」는 지금 있는 것을 빼고 가져온 것으로 채우고, 「뒤에 붙이기」는 지금 있는 것 뒤에 담습니다. 보내기 전까지는 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>
            <numerusform>%1 已有 %n 張。「取代」會移除現有的圖片並以匯入的圖片填入，「附加在後面」會加在現有圖片之後。傳送之前可用「還原此語言」恢復。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreImageImportSuggestion</name>
    <message>
        <source>다른 언어에 이미 있는 이미지를 그대로 가져올 수 있습니다</source>
        <translation>可以直接匯入其他語言中已有的圖片</translation>
    </message>
    <message>
        <source>%1 에서 %2장 가져오기</source>
        <translation type="vanished">從 %1 匯入 %2 張</translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장 가져오기</source>
        <translation>
            <numerusform>從 %1 匯入 %n 張</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreImageStaging</name>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation>只能上傳 PNG 或 JPEG。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation>只能加入 PNG 或 JPEG：%1</translation>
    </message>
</context>
<context>
    <name>StoreImageTemplate</name>
    <message>
        <source>눌러서 파일 고르기 — %1에서 끌어다 놓아도 됩니다</source>
        <translation>按一下選擇檔案 — 也可以從 %1 拖放</translation>
    </message>
</context>
<context>
    <name>StoreImagesPage</name>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation>移除已加入的檔案</translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation>放在這裡即可加入 %1 · %2</translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation>還原此語言</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation>加入檔案…</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation>按一下可放大檢視 · 拖移可變更順序</translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation>放大檢視</translation>
    </message>
    <message numerus="yes">
        <source>그림 %n장을 규격에 맞추는 중입니다 (%1/%n). 끝나면 여기에 담깁니다.</source>
        <translation>
            <numerusform>正在將 %n 張圖片調整為符合規格 (%1/%n)。完成後會加入到這裡。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 에 담을 그림 %n장을 규격에 맞추는 중입니다 (%3/%n).</source>
        <translation>
            <numerusform>正在將要加入 %1 · %2 的 %n 張圖片調整為符合規格 (%3/%n)。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>그림 %n장을 규격에 맞추는 중입니다 (%1/%n).</source>
        <translation>
            <numerusform>正在將 %n 張圖片調整為符合規格 (%1/%n)。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreImportNoticeView</name>
    <message>
        <source>안내 닫기</source>
        <translation>關閉說明</translation>
    </message>
</context>
<context>
    <name>StoreLanguageRow</name>
    <message>
        <source>원문</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>새 언어</source>
        <translation>新語言</translation>
    </message>
    <message>
        <source>수정함 %1</source>
        <translation>已修改 %1</translation>
    </message>
</context>
<context>
    <name>StoreLanguageSidebar</name>
    <message>
        <source>언어 추가…</source>
        <translation>加入語言…</translation>
    </message>
    <message>
        <source>누르면 그 언어의 모든 필드</source>
        <translation>按一下顯示該語言的所有欄位</translation>
    </message>
    <message>
        <source>고칠 언어</source>
        <translation>要修改的語言</translation>
    </message>
    <message>
        <source>보기 방식</source>
        <translation>顯示方式</translation>
    </message>
</context>
<context>
    <name>StoreListing</name>
    <message>
        <source>광고 추적 권한 요청</source>
        <translation>要求廣告追蹤權限</translation>
    </message>
    <message>
        <source>추적</source>
        <translation>追蹤</translation>
    </message>
    <message>
        <source>추적 도메인</source>
        <translation>追蹤網域</translation>
    </message>
    <message>
        <source>수집 데이터</source>
        <translation>收集的資料</translation>
    </message>
    <message>
        <source>필수 사유 API</source>
        <translation>必要理由 API</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>App</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>설치 후 크기</source>
        <translation>安裝後大小</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>없음 (App Store Connect 에서 설정)</source>
        <translation>無（在 App Store Connect 中設定）</translation>
    </message>
    <message>
        <source>호환성</source>
        <translation>相容性</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>저작권</source>
        <translation>版權</translation>
    </message>
    <message>
        <source>필요 기기 기능</source>
        <translation>需要的裝置功能</translation>
    </message>
    <message>
        <source>예 (App Tracking Transparency 팝업)</source>
        <translation>是（App Tracking Transparency 彈出式視窗）</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>否</translation>
    </message>
    <message>
        <source>PrivacyInfo.xcprivacy 없음</source>
        <translation>沒有 PrivacyInfo.xcprivacy</translation>
    </message>
    <message>
        <source>예 (NSPrivacyTracking)</source>
        <translation>是（NSPrivacyTracking）</translation>
    </message>
    <message>
        <source>선언 없음</source>
        <translation>未宣告</translation>
    </message>
    <message>
        <source>%1종</source>
        <translation type="vanished">%1 種</translation>
    </message>
    <message>
        <source> (사유 없음)</source>
        <translation type="vanished"> (無理由)</translation>
    </message>
    <message>
        <source>%1 ~ %2 (기기별)</source>
        <translation>%1 ~ %2（依裝置）</translation>
    </message>
    <message>
        <source>AAB %1 · 기기별 크기는 「구성 · 크기」에서 계산</source>
        <translation>AAB %1 · 各裝置的大小請在「組成 · 大小」中計算</translation>
    </message>
    <message>
        <source>다운로드 크기</source>
        <translation>下載大小</translation>
    </message>
    <message>
        <source>필요한 Android 버전</source>
        <translation>需要的 Android 版本</translation>
    </message>
    <message>
        <source>앱 권한</source>
        <translation>應用程式權限</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1 個</translation>
    </message>
    <message>
        <source>인앱 구매</source>
        <translation>應用程式內購買</translation>
    </message>
    <message>
        <source>예 (BILLING 권한)</source>
        <translation>是（BILLING 權限）</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>廣告 ID</translation>
    </message>
    <message>
        <source>사용 (AD_ID 권한)</source>
        <translation>使用（AD_ID 權限）</translation>
    </message>
    <message>
        <source>필수 기기 기능 없음</source>
        <translation>沒有必要的裝置功能</translation>
    </message>
    <message>
        <source>필수 기기 기능 %1</source>
        <translation>必要的裝置功能 %1</translation>
    </message>
    <message>
        <source>지원 기기</source>
        <translation>支援的裝置</translation>
    </message>
    <message>
        <source>스토어 이름</source>
        <translation>商店名稱</translation>
    </message>
    <message>
        <source>제공자</source>
        <translation>提供者</translation>
    </message>
    <message>
        <source>비즈니스</source>
        <translation>商業</translation>
    </message>
    <message>
        <source>개발자 도구</source>
        <translation>開發者工具</translation>
    </message>
    <message>
        <source>교육</source>
        <translation>教育</translation>
    </message>
    <message>
        <source>엔터테인먼트</source>
        <translation>娛樂</translation>
    </message>
    <message>
        <source>금융</source>
        <translation>財經</translation>
    </message>
    <message>
        <source>게임</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>그래픽 및 디자인</source>
        <translation>圖形與設計</translation>
    </message>
    <message>
        <source>건강 및 피트니스</source>
        <translation>健康與健身</translation>
    </message>
    <message>
        <source>라이프스타일</source>
        <translation>生活風格</translation>
    </message>
    <message>
        <source>의료</source>
        <translation>醫療</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>新聞</translation>
    </message>
    <message>
        <source>사진 및 비디오</source>
        <translation>攝影與錄影</translation>
    </message>
    <message>
        <source>생산성</source>
        <translation>生產力工具</translation>
    </message>
    <message>
        <source>참고</source>
        <translation>參考</translation>
    </message>
    <message>
        <source>소셜 네트워킹</source>
        <translation>社交網路</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>運動</translation>
    </message>
    <message>
        <source>여행</source>
        <translation>旅遊</translation>
    </message>
    <message>
        <source>유틸리티</source>
        <translation>工具程式</translation>
    </message>
    <message>
        <source>날씨</source>
        <translation>天氣</translation>
    </message>
    <message>
        <source> %1 이상</source>
        <translation> %1 以上</translation>
    </message>
    <message>
        <source>%1개
</source>
        <translation type="vanished">%1 個
</translation>
    </message>
    <message>
        <source>%1 이상 (API %2)</source>
        <translation>%1 以上（API %2）</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1 以上</translation>
    </message>
    <message>
        <source>제출 준비 중</source>
        <translation>準備提交</translation>
    </message>
    <message>
        <source>심사 준비 완료</source>
        <translation>準備審查</translation>
    </message>
    <message>
        <source>심사 대기</source>
        <translation>等待審查</translation>
    </message>
    <message>
        <source>심사 중</source>
        <translation>審查中</translation>
    </message>
    <message>
        <source>승인 · 출시 대기</source>
        <translation>等待開發者發佈</translation>
    </message>
    <message>
        <source>출시 처리 중</source>
        <translation>正在處理以供發佈</translation>
    </message>
    <message>
        <source>판매 중</source>
        <translation>可供發佈</translation>
    </message>
    <message>
        <source>거부됨</source>
        <translation>已拒絕</translation>
    </message>
    <message>
        <source>메타데이터 거부</source>
        <translation>後設資料遭拒</translation>
    </message>
    <message>
        <source>제출 취소함</source>
        <translation>開發者已拒絕</translation>
    </message>
    <message>
        <source>판매 중지</source>
        <translation>已下架</translation>
    </message>
    <message>
        <source>부제</source>
        <translation>副標題</translation>
    </message>
    <message>
        <source>프로모션 텍스트</source>
        <translation>宣傳文字</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>키워드</source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <source>이 버전의 새로운 기능</source>
        <translation>此版本新功能</translation>
    </message>
    <message>
        <source>지원 URL</source>
        <translation>支援 URL</translation>
    </message>
    <message>
        <source>마케팅 URL</source>
        <translation>行銷 URL</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>處理完成</translation>
    </message>
    <message numerus="yes">
        <source>%n종</source>
        <translation>
            <numerusform>%n 種</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (사유 없음)</source>
        <translation>%1（無原因）</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개
%1</source>
        <translation>
            <numerusform>%n 個
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreListingCard</name>
    <message>
        <source>버전 %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>버전 —</source>
        <translation>版本 —</translation>
    </message>
    <message>
        <source>사용자를 추적하는 데 사용되는 데이터</source>
        <translation>用於追蹤你的資料</translation>
    </message>
    <message>
        <source>사용자에게 연결된 데이터</source>
        <translation>與你連結的資料</translation>
    </message>
    <message>
        <source>사용자에게 연결되지 않은 데이터</source>
        <translation>未與你連結的資料</translation>
    </message>
    <message>
        <source>제3자 광고</source>
        <translation>第三方廣告</translation>
    </message>
    <message>
        <source>개발자의 광고 또는 마케팅</source>
        <translation>開發者廣告或行銷</translation>
    </message>
    <message>
        <source>분석</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>제품 개인화</source>
        <translation>產品個人化</translation>
    </message>
    <message>
        <source>앱 기능</source>
        <translation>App 功能</translation>
    </message>
    <message>
        <source>기타 목적</source>
        <translation>其他用途</translation>
    </message>
    <message>
        <source>Google Play 표시 정보</source>
        <translation>Google Play 顯示資訊</translation>
    </message>
    <message>
        <source>App Store 표시 정보</source>
        <translation>App Store 顯示資訊</translation>
    </message>
    <message>
        <source>APK · AAB 에서 읽은 값입니다. 스토어 등록정보(이름 · 설명 · 스크린샷) · 콘텐츠 등급 · 데이터 보안은 Play Console 에서 따로 입력합니다.</source>
        <translation>從 APK 或 AAB 讀取的值。商店資訊（名稱、說明、螢幕截圖）、內容分級和資料安全性需在 Play 管理中心另外輸入。</translation>
    </message>
    <message>
        <source>IPA 에서 읽은 값입니다. 스토어 이름 · 부제 · 설명 · 스크린샷 · 연령 등급 · 개인정보 라벨은 App Store Connect 에서 따로 입력합니다.</source>
        <translation>從 IPA 讀取的值。商店名稱、副標題、描述、螢幕截圖、年齡分級和隱私權標籤需在 App Store Connect 另外輸入。</translation>
    </message>
</context>
<context>
    <name>StoreListingIcon</name>
    <message>
        <source>아이콘을 읽지 못했습니다</source>
        <translation>無法讀取圖像</translation>
    </message>
</context>
<context>
    <name>StoreListingPrivacyCard</name>
    <message>
        <source>앱 개인정보 (프라이버시 매니페스트 기준)</source>
        <translation>App 隱私權（依隱私權資訊清單）</translation>
    </message>
    <message>
        <source>목적 선언 없음</source>
        <translation>未宣告用途</translation>
    </message>
    <message>
        <source>선언: %1</source>
        <translation>宣告：%1</translation>
    </message>
</context>
<context>
    <name>StoreMarkedText</name>
    <message>
        <source>(비어 있음)</source>
        <translation>（空白）</translation>
    </message>
</context>
<context>
    <name>StoreNewVersionSheet</name>
    <message>
        <source>새 버전 만들기</source>
        <translation>建立新版本</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>이전 버전의 언어별 문구와 스크린샷을 그대로 이어받습니다.</source>
        <translation>沿用前一版本各語言的文字和螢幕截圖。</translation>
    </message>
    <message>
        <source>「새로운 기능」은 비어 있습니다. 만든 뒤 바로 채우는 화면으로 갑니다.</source>
        <translation>「新功能」是空白的。建立後會直接前往填寫畫面。</translation>
    </message>
    <message>
        <source>빌드는 Xcode 에서 올린 뒤 연결합니다.</source>
        <translation>建置版本需從 Xcode 上傳後再連結。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>빌드는 Xcode 가 설치된 Mac 의 「IPA 생성」에서 App Store Connect 로 올린 뒤 연결합니다.</source>
        <translation>建置版本需在安裝了 Xcode 的 Mac 上以「產生 IPA」上傳至 App Store Connect 後再連結。</translation>
    </message>
</context>
<context>
    <name>StorePlanComparisonRow</name>
    <message>
        <source>되돌리기</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation>只取消此變更</translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation type="vanished">%1 個字元 → %2 個字元</translation>
    </message>
    <message>
        <source>바뀐 곳 %1</source>
        <translation>變更處 %1</translation>
    </message>
    <message>
        <source>접기</source>
        <translation>收合</translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>變更前</translation>
    </message>
    <message>
        <source>이후</source>
        <translation>變更後</translation>
    </message>
    <message numerus="yes">
        <source>%1자 → %n자</source>
        <translation>
            <numerusform>%1 個字元 → %n 個字元</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorePlanInfoList</name>
    <message>
        <source>되돌리기</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation>只取消此變更</translation>
    </message>
</context>
<context>
    <name>StorePlanPanel</name>
    <message>
        <source>적용할 변경</source>
        <translation>要套用的變更</translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 App Store Connect 와 같습니다.</source>
        <translation type="vanished">沒有修改。目前的值與 App Store Connect 相同。</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation type="vanished">審查備註</translation>
    </message>
    <message>
        <source>적용</source>
        <translation type="vanished">套用</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation type="vanished">全部捨棄</translation>
    </message>
    <message>
        <source>항목마다 「되돌리기」로 하나씩 뺄 수도 있습니다.</source>
        <translation type="vanished">也可以在每個項目用「還原」逐一移除。</translation>
    </message>
    <message>
        <source>고친 필드와 스크린샷 변경만 보냅니다. 스크린샷은 지우기 → 올리기 → 순서 맞추기 순으로 반영합니다. 적용 내역은 홈의 활동에 남습니다.</source>
        <translation type="vanished">只傳送修改過的欄位和螢幕截圖變更。螢幕截圖依刪除 → 上傳 → 調整順序的順序套用。套用記錄會保留在首頁的活動中。</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation type="vanished">新語言 %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation type="vanished">文字 %1</translation>
    </message>
    <message>
        <source>스크린샷 지움 %1</source>
        <translation type="vanished">刪除螢幕截圖 %1</translation>
    </message>
    <message>
        <source>스크린샷 올림 %1</source>
        <translation type="vanished">上傳螢幕截圖 %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation type="vanished">變更順序 %1</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation>語言 %1 種</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation type="vanished">%1 · 新增</translation>
    </message>
    <message>
        <source>빈 언어로 만듭니다 — 문구는 나중에 채울 수 있습니다.</source>
        <translation type="vanished">以空白語言建立 — 文字可之後再填寫。</translation>
    </message>
    <message>
        <source>스크린샷 · %1</source>
        <translation type="vanished">螢幕截圖 · %1</translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation type="vanished">刪除 %1</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation type="vanished">上傳 %1</translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation type="vanished">變更順序</translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation type="vanished">%1 張 → %2 張</translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation type="vanished">套用後的順序</translation>
    </message>
    <message>
        <source>(스크린샷 없음)</source>
        <translation type="vanished">（沒有螢幕截圖）</translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation type="vanished">要刪除的圖片</translation>
    </message>
</context>
<context>
    <name>StorePlanThumbView</name>
    <message>
        <source>새로</source>
        <translation>新增</translation>
    </message>
</context>
<context>
    <name>StoreProgressBar</name>
    <message>
        <source>제출 준비</source>
        <translation>準備提交</translation>
    </message>
    <message>
        <source>심사 대기</source>
        <translation>等待審查</translation>
    </message>
    <message>
        <source>심사 중</source>
        <translation>審查中</translation>
    </message>
    <message>
        <source>승인</source>
        <translation>已核准</translation>
    </message>
    <message>
        <source>판매 중</source>
        <translation>可供發佈</translation>
    </message>
    <message>
        <source>%1 진행 중</source>
        <translation>%1（進行中）</translation>
    </message>
    <message>
        <source>%1 완료</source>
        <translation>%1（完成）</translation>
    </message>
</context>
<context>
    <name>StoreReleaseController</name>
    <message>
        <source>

메타데이터를 고치거나 제출하려면 App Manager 이상 역할의 키가 필요합니다.</source>
        <translation>

若要修改或提交後設資料，需要 App Manager 以上角色的金鑰。</translation>
    </message>
    <message>
        <source>적용하는 중…</source>
        <translation>正在套用…</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>新語言 %1</translation>
    </message>
    <message>
        <source>텍스트 %1개</source>
        <translation>文字 %1 項</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>審查備註</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>螢幕截圖 %1</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용</source>
        <translation>套用至 App Store Connect</translation>
    </message>
    <message>
        <source>App Store Connect 에 이 언어가 생기지 않았습니다: %1. 다시 읽은 뒤 확인하세요.</source>
        <translation>App Store Connect 上未建立此語言：%1。請重新讀取後確認。</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용했습니다.</source>
        <translation>已套用至 App Store Connect。</translation>
    </message>
    <message>
        <source>빌드 연결하는 중…</source>
        <translation>正在連結建置版本…</translation>
    </message>
    <message>
        <source>빌드 %1 연결</source>
        <translation>連結建置版本 %1</translation>
    </message>
    <message>
        <source>적용하지 않은 변경이 있습니다. 메타데이터를 먼저 적용하세요.</source>
        <translation>有未套用的變更。請先套用後設資料。</translation>
    </message>
    <message>
        <source>제출하는 중…</source>
        <translation>正在提交…</translation>
    </message>
    <message>
        <source>심사에 다시 제출</source>
        <translation>重新提交審查</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>提交審查</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2</source>
        <translation>%1 · 建置版本 %2</translation>
    </message>
    <message>
        <source>심사에 제출했습니다.</source>
        <translation>已提交審查。</translation>
    </message>
    <message>
        <source>출시하는 중…</source>
        <translation>正在發佈…</translation>
    </message>
    <message>
        <source>출시</source>
        <translation>發佈</translation>
    </message>
    <message>
        <source>새 버전 만드는 중…</source>
        <translation>正在建立新版本…</translation>
    </message>
    <message>
        <source>%1 만듦</source>
        <translation>已建立 %1</translation>
    </message>
    <message>
        <source>이전 버전의 문구 · 스크린샷을 이어받음</source>
        <translation>沿用前一版本的文字和螢幕截圖</translation>
    </message>
    <message>
        <source>거부 메시지</source>
        <translation>拒絕訊息</translation>
    </message>
    <message>
        <source>이력에 남겼습니다.</source>
        <translation>已記錄在歷史記錄中。</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>문구</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>螢幕截圖</translation>
    </message>
    <message>
        <source>심사 제출</source>
        <translation>提交審查</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation>評論</translation>
    </message>
    <message>
        <source>App Store Connect 에서 가져옴</source>
        <translation>已從 App Store Connect 匯入</translation>
    </message>
    <message>
        <source>%1 · %2개 언어 · 스크린샷 %3장</source>
        <translation>%1 · %2 種語言 · 螢幕截圖 %3 張</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2：%3</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>거부 사유는 App Store Connect 의 심사 페이지에서 확인하세요.</source>
        <translation>拒絕原因請在 App Store Connect 的審查頁面確認。</translation>
    </message>
    <message>
        <source>이 키로는 리뷰를 볼 수 없습니다. Admin · App Manager · Customer Support 역할의 키가 필요합니다.</source>
        <translation>此金鑰無法查看評論。需要 Admin、App Manager 或 Customer Support 角色的金鑰。</translation>
    </message>
    <message>
        <source>새 리뷰 %1개가 들어왔습니다 · %2</source>
        <translation>收到 %1 則新評論 · %2</translation>
    </message>
    <message>
        <source>%1: 새 리뷰 %2개</source>
        <translation type="vanished">%1：%2 則新評論</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation>正在發佈回應…</translation>
    </message>
    <message>
        <source>답변을 보냈습니다. Apple 검토 후 App Store 에 표시됩니다.</source>
        <translation>已送出回應。經 Apple 審查後會顯示在 App Store 上。</translation>
    </message>
    <message>
        <source>답변을 지우는 중…</source>
        <translation>正在刪除回應…</translation>
    </message>
    <message>
        <source>답변을 지웠습니다.</source>
        <translation>已刪除回應。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation type="vanished">只能加入 PNG 或 JPEG：%1</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 스크린샷이 없습니다.</source>
        <translation>拖放的項目中沒有 PNG 或 JPEG 螢幕截圖。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation type="vanished">只能上傳 PNG 或 JPEG。</translation>
    </message>
    <message>
        <source>규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다.</source>
        <translation>每種規格最多 10 張螢幕截圖。目前有 %1 張，只能再加入 %2 張。</translation>
    </message>
    <message>
        <source>%1 스크린샷을 받는 중… %2 / %3</source>
        <translation>正在下載 %1 螢幕截圖… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 스크린샷은 App Store Connect 에서 아직 처리 중이라 가져올 수 없습니다. 처리가 끝난 뒤 다시 해 보세요.</source>
        <translation>%1 的螢幕截圖在 App Store Connect 中仍在處理，無法匯入。請在處理完成後再試一次。</translation>
    </message>
    <message>
        <source>규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다 — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation>每種規格最多 10 張螢幕截圖。目前有 %1 張，只能再加入 %2 張 — 請用「取代」匯入，或移除幾張。</translation>
    </message>
    <message>
        <source>%1 스크린샷을 받는 중…</source>
        <translation>正在下載 %1 螢幕截圖…</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation>無法下載螢幕截圖。請檢查網際網路連線後再試一次。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. %3장은 App Store Connect 에서 아직 처리 중이라 뺐습니다 — 처리가 끝나면 다시 가져오세요.</source>
        <translation type="vanished">已從 %1 匯入 %2 張。%3 張在 App Store Connect 中仍在處理，已略過 — 處理完成後請重新匯入。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「적용」을 누를 때 올립니다.</source>
        <translation type="vanished">已從 %1 匯入 %2 張。會在按下「套用」時上傳。</translation>
    </message>
    <message>
        <source>스크린샷 %1 · %2</source>
        <translation>螢幕截圖 %1 · %2</translation>
    </message>
    <message>
        <source>%1 의 부제는 보내지 못했습니다. App Store Connect 에 이 언어의 앱 정보가 없어 부제를 쓸 곳이 없습니다. 부제는 초안에 남겨 두었습니다.</source>
        <translation>無法傳送 %1 的副標題。App Store Connect 中沒有此語言的 App 資訊，因此無法寫入副標題。副標題已保留在草稿中。</translation>
    </message>
    <message>
        <source>고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation>無法將修改內容儲存到磁碟。請確認可用空間。下次修改時會再次儲存。</translation>
    </message>
    <message>
        <source>스크린샷을 맞추는 중입니다. 끝나면 적용합니다…</source>
        <translation>正在調整螢幕截圖。完成後就會套用…</translation>
    </message>
    <message>
        <source>적용하는 동안 뺀 언어 %1 App Store Connect 에서도 지웠습니다.</source>
        <translation>套用期間移除的語言 %1 也已從 App Store Connect 刪除。</translation>
    </message>
    <message>
        <source>적용하는 동안 뺀 언어 %1 App Store Connect 에서 지우지 못해 남아 있습니다. App Store Connect 에서 지우세요.</source>
        <translation>套用期間移除的語言 %1 無法從 App Store Connect 刪除，仍然保留。請在 App Store Connect 中刪除。</translation>
    </message>
    <message>
        <source>App Store Connect 에 일부 적용</source>
        <translation>已部分套用至 App Store Connect</translation>
    </message>
    <message>
        <source>적용이 끝나기 전에 멈췄습니다. 보낸 것: %1</source>
        <translation>套用完成前已停止。已傳送：%1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>無</translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장을 가져왔습니다. %3장은 App Store Connect 에서 아직 처리 중이라 뺐습니다 — 처리가 끝나면 다시 가져오세요.</source>
        <translation>
            <numerusform>已從 %1 匯入 %n 張。%3 張在 App Store Connect 中仍在處理，已略過 — 處理完成後請重新匯入。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장을 가져왔습니다. 「적용」을 누를 때 올립니다.</source>
        <translation>
            <numerusform>已從 %1 匯入 %n 張。會在按下「套用」時上傳。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: 새 리뷰 %n개</source>
        <translation>
            <numerusform>%1：%n 則新評論</numerusform>
        </translation>
    </message>
    <message>
        <source>텍스트 %1 · %2</source>
        <translation>文字 %1 · %2</translation>
    </message>
    <message>
        <source>적용이 끝나기 전에 멈췄습니다. 보냈을 수 있는 것: %1</source>
        <translation>套用完成前已停止。可能已傳送：%1</translation>
    </message>
    <message>
        <source>보냈을 수 있는 것: %1</source>
        <translation>可能已傳送：%1</translation>
    </message>
    <message>
        <source>App Store Connect 의 답이 오지 않아 목록을 다시 읽었습니다. %1</source>
        <translation>App Store Connect 沒有回應，因此已重新讀取。%1</translation>
    </message>
    <message>
        <source>지난 적용이 App Store Connect 에 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽은 뒤 적용하세요.</source>
        <translation>尚不清楚上次套用是否已在 App Store Connect 生效。請重新讀取後再套用。</translation>
    </message>
    <message>
        <source>App Store Connect 의 답이 오지 않았고 목록도 다시 읽지 못해, 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽으면 확인합니다.</source>
        <translation>App Store Connect 沒有回應，也無法重新讀取，因此尚不清楚是否已生效。重新讀取時會進行確認。</translation>
    </message>
</context>
<context>
    <name>StoreReleasePlan</name>
    <message>
        <source>고친 것이 없습니다. 지금 값이 App Store Connect 와 같습니다.</source>
        <translation>沒有修改。目前的值與 App Store Connect 相同。</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>新語言 %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation>文字 %1</translation>
    </message>
    <message>
        <source>스크린샷 지움 %1</source>
        <translation>刪除螢幕截圖 %1</translation>
    </message>
    <message>
        <source>스크린샷 올림 %1</source>
        <translation>上傳螢幕截圖 %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation>變更順序 %1</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>審查備註</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation>%1 · 新增</translation>
    </message>
    <message>
        <source>빈 언어로 만듭니다 — 문구는 나중에 채울 수 있습니다.</source>
        <translation>以空白語言建立 — 文字可之後再填寫。</translation>
    </message>
    <message>
        <source>스크린샷 · %1</source>
        <translation>螢幕截圖 · %1</translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation>刪除 %1</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>上傳 %1</translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation>變更順序</translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation type="vanished">%1 張 → %2 張</translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation>套用後的順序</translation>
    </message>
    <message>
        <source>(스크린샷 없음)</source>
        <translation>（沒有螢幕截圖）</translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation>要刪除的圖片</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>全部捨棄</translation>
    </message>
    <message>
        <source>항목마다 「되돌리기」로 하나씩 뺄 수도 있습니다.</source>
        <translation>也可以在每個項目用「還原」逐一移除。</translation>
    </message>
    <message>
        <source>고친 필드와 스크린샷 변경만 보냅니다. 스크린샷은 지우기 → 올리기 → 순서 맞추기 순으로 반영합니다. 적용 내역은 홈의 활동에 남습니다.</source>
        <translation>只傳送修改過的欄位和螢幕截圖變更。螢幕截圖依刪除 → 上傳 → 調整順序的步驟套用。套用記錄會保留在首頁的活動中。</translation>
    </message>
    <message numerus="yes">
        <source>%1장 → %n장</source>
        <translation>
            <numerusform>%1 張 → %n 張</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreReleaseView</name>
    <message>
        <source>스크린샷 올리는 중 %1 / %2</source>
        <translation>正在上傳螢幕截圖 %1 / %2</translation>
    </message>
    <message>
        <source>변경 %1개</source>
        <translation>變更 %1 項</translation>
    </message>
    <message>
        <source>계속 고치기</source>
        <translation>繼續修改</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>全部捨棄</translation>
    </message>
    <message>
        <source>고친 것을 모두 취소할까요?</source>
        <translation>要捨棄所有修改嗎？</translation>
    </message>
    <message>
        <source>문구 · 심사 노트 · 스크린샷 · TestFlight 의 고친 내용이 App Store Connect 값으로 돌아갑니다.</source>
        <translation>文字、審查備註、螢幕截圖和 TestFlight 的修改內容會還原為 App Store Connect 的值。</translation>
    </message>
    <message>
        <source>%1 %2 · 빌드 %3 · %4개 언어 · 스크린샷 %5장. 제출하면 심사가 끝날 때까지 문구를 고칠 수 없습니다.</source>
        <translation>%1 %2 · 建置版本 %3 · %4 種語言 · 螢幕截圖 %5 張。提交後在審查結束前無法修改文字。</translation>
    </message>
    <message>
        <source>해결됨으로 표시하고 재제출</source>
        <translation>標示為已解決並重新提交</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>提交審查</translation>
    </message>
    <message>
        <source>심사에 제출할까요?</source>
        <translation>要提交審查嗎？</translation>
    </message>
    <message>
        <source>지금 출시할까요?</source>
        <translation>要立即發佈嗎？</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>立即發佈</translation>
    </message>
    <message>
        <source>이 키로 볼 수 있는 앱이 없습니다. 키의 팀과 역할을 확인하세요.</source>
        <translation>此金鑰沒有可查看的 App。請確認金鑰的團隊和角色。</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>請加入 App Store Connect API 金鑰</translation>
    </message>
    <message>
        <source>스토어 정보를 고치고 심사에 제출하려면 App Manager 이상 역할의 API 키가 필요합니다. 아래 메뉴의 「API 키」에서 키를 추가하세요.</source>
        <translation>若要修改商店資訊並提交審查，需要 App Manager 以上角色的 API 金鑰。請在下方選單的「API 金鑰」中加入金鑰。</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>管理 API 金鑰</translation>
    </message>
    <message>
        <source>앱 고르기</source>
        <translation>選擇 App</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>고친 내용을 모두 버리고 App Store Connect 값으로 되돌립니다</source>
        <translation>捨棄所有修改，還原為 App Store Connect 的值</translation>
    </message>
    <message>
        <source>고친 내용을 모아 보고 적용합니다 (%1)</source>
        <translation>彙整修改內容並套用（%1）</translation>
    </message>
    <message>
        <source>변경 없음</source>
        <translation>沒有變更</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>API 金鑰</translation>
    </message>
    <message>
        <source>App Store Connect 에서 다시 읽기 (%1)</source>
        <translation>從 App Store Connect 重新讀取（%1）</translation>
    </message>
    <message>
        <source>앱: </source>
        <translation>App： </translation>
    </message>
    <message>
        <source>자동 확인 · </source>
        <translation>自動檢查 · </translation>
    </message>
    <message>
        <source>읽음 </source>
        <translation>已讀取 </translation>
    </message>
    <message>
        <source>적용할 변경 %1</source>
        <translation>要套用的變更 %1</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>키 추가…</source>
        <translation>加入金鑰…</translation>
    </message>
    <message>
        <source>%1 %2 바로 판매합니다. 되돌릴 수 없습니다.</source>
        <extracomment>%2 is the version with its particle: &quot;1.2 를&quot;.</extracomment>
        <translation>將立即發佈 %1 %2。此操作無法復原。</translation>
    </message>
</context>
<context>
    <name>StoreReviewsSection</name>
    <message>
        <source>(제목 없음)</source>
        <translation>（無標題）</translation>
    </message>
    <message>
        <source>별점 %1</source>
        <translation>評分 %1</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation>新評論</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>已回應</translation>
    </message>
    <message>
        <source>검토 중</source>
        <translation>審查中</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation type="vanished">重新讀取</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation type="vanished">正在讀取評論…</translation>
    </message>
    <message>
        <source>아직 글이 있는 리뷰가 없습니다.</source>
        <translation>尚無含文字的評論。</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation type="vanished">平均評分</translation>
    </message>
    <message>
        <source>별점</source>
        <translation type="vanished">評分</translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="vanished">全部</translation>
    </message>
    <message>
        <source>답변</source>
        <translation type="vanished">回應</translation>
    </message>
    <message>
        <source>국가</source>
        <translation>國家/地區</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation type="vanished">排序</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>全部標示為已讀</translation>
    </message>
    <message>
        <source>리뷰 다시 읽기</source>
        <translation>重新讀取評論</translation>
    </message>
    <message>
        <source>제목 · 내용 · 닉네임 검색</source>
        <translation>搜尋標題、內容或暱稱</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation type="vanished">沒有符合條件的評論。</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">以 %1 則含文字的評論計算</translation>
    </message>
    <message>
        <source>모든 국가 (%1)</source>
        <translation>所有國家/地區（%1）</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation type="vanished">評論 %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation type="vanished">新評論 %1</translation>
    </message>
    <message>
        <source>리뷰 목록</source>
        <translation>評論列表</translation>
    </message>
</context>
<context>
    <name>StoreRules</name>
    <message>
        <source>고칠 수 있는 버전이 없습니다</source>
        <translation>沒有可修改的版本</translation>
    </message>
    <message>
        <source>새 버전을 만들면 이전 버전의 문구와 스크린샷을 이어받습니다.</source>
        <translation>建立新版本時，會沿用前一版本的文字和螢幕截圖。</translation>
    </message>
    <message>
        <source>새 버전 만들기</source>
        <translation>建立新版本</translation>
    </message>
    <message>
        <source>다음 버전을 만들면 지금 문구와 스크린샷을 이어받습니다.</source>
        <translation>建立下一個版本時，會沿用目前的文字和螢幕截圖。</translation>
    </message>
    <message>
        <source>기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.</source>
        <translation>等待期間仍可修改宣傳文字。</translation>
    </message>
    <message>
        <source>제출한 지 %1시간. 기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.</source>
        <translation>已提交 %1 小時。等待期間仍可修改宣傳文字。</translation>
    </message>
    <message>
        <source>심사 중입니다</source>
        <translation>審查中</translation>
    </message>
    <message>
        <source>심사를 기다리는 중입니다</source>
        <translation>正在等待審查</translation>
    </message>
    <message>
        <source>승인됐습니다. 출시만 남았습니다</source>
        <translation>已核准。只剩發佈步驟</translation>
    </message>
    <message>
        <source>수동 출시로 설정돼 있습니다. 누르면 바로 판매를 시작합니다.</source>
        <translation>已設定為手動發佈。按下後會立即開始銷售。</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>立即發佈</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation>請套用 %1 項修改</translation>
    </message>
    <message>
        <source>적용하면 App Store Connect 에 바로 반영됩니다.</source>
        <translation>套用後會立即反映到 App Store Connect。</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation>查看要套用的變更</translation>
    </message>
    <message>
        <source>거부됐습니다</source>
        <translation>已遭拒絕</translation>
    </message>
    <message>
        <source>거부 사유는 App Store Connect 심사 페이지에서 확인하세요. 고친 뒤 다시 제출합니다.</source>
        <translation>拒絕原因請在 App Store Connect 的審查頁面確認。修改後再重新提交。</translation>
    </message>
    <message>
        <source>재제출로</source>
        <translation>前往重新提交</translation>
    </message>
    <message>
        <source>「새로운 기능」을 채우세요</source>
        <translation>請填寫「新功能」</translation>
    </message>
    <message>
        <source>%1개 언어가 비어 있습니다: %2</source>
        <translation type="vanished">%1 種語言是空白的：%2</translation>
    </message>
    <message>
        <source>새로운 기능 쓰기</source>
        <translation>撰寫新功能</translation>
    </message>
    <message>
        <source>심사에 제출할 수 있습니다</source>
        <translation>可以提交審查</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2 · %3개 언어</source>
        <translation>%1 · 建置版本 %2 · %3 種語言</translation>
    </message>
    <message>
        <source>제출 확인</source>
        <translation>確認提交</translation>
    </message>
    <message>
        <source>빌드를 연결하세요</source>
        <translation>請連結建置版本</translation>
    </message>
    <message>
        <source>처리가 끝난 빌드가 있습니다.</source>
        <translation>已有處理完成的建置版本。</translation>
    </message>
    <message>
        <source>빌드 고르기</source>
        <translation>選擇建置版本</translation>
    </message>
    <message>
        <source>빌드를 기다리는 중입니다</source>
        <translation>正在等待建置版本</translation>
    </message>
    <message>
        <source>Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다.</source>
        <translation>從 Xcode 上傳此版本的建置版本後，處理完成時會通知你。</translation>
    </message>
    <message>
        <source>%1 상태에서는 제출할 수 없습니다.</source>
        <translation>%1 狀態下無法提交。</translation>
    </message>
    <message>
        <source>적용하지 않은 변경이 있습니다. 먼저 적용하세요.</source>
        <translation>有未套用的變更。請先套用。</translation>
    </message>
    <message>
        <source>연결된 빌드가 없습니다. 위에서 빌드를 연결하세요.</source>
        <translation>沒有已連結的建置版本。請在上方連結建置版本。</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다: %1</source>
        <translation>有語言缺少螢幕截圖：%1</translation>
    </message>
    <message>
        <source>%1 상태에서는 빌드를 바꿀 수 없습니다.</source>
        <translation>%1 狀態下無法變更建置版本。</translation>
    </message>
    <message>
        <source>만료된 빌드입니다.</source>
        <translation>這是已過期的建置版本。</translation>
    </message>
    <message>
        <source>아직 처리 중입니다.</source>
        <translation>仍在處理中。</translation>
    </message>
    <message>
        <source>숫자와 점으로 쓰세요 (예: 2.0.1).</source>
        <translation>請以數字和點填寫（例如：2.0.1）。</translation>
    </message>
    <message>
        <source>%1 보다 높아야 합니다.</source>
        <translation>必須高於 %1。</translation>
    </message>
    <message>
        <source>빌드 연결</source>
        <translation>連結建置版本</translation>
    </message>
    <message>
        <source>연결된 빌드 없음</source>
        <translation>沒有已連結的建置版本</translation>
    </message>
    <message>
        <source>모든 언어에 설명</source>
        <translation>所有語言都有描述</translation>
    </message>
    <message>
        <source>%1개 언어</source>
        <translation>%1 種語言</translation>
    </message>
    <message>
        <source>언어마다 스크린샷 1장 이상</source>
        <translation>每種語言至少 1 張螢幕截圖</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation>所有語言</translation>
    </message>
    <message>
        <source>스크린샷 처리</source>
        <translation>螢幕截圖處理</translation>
    </message>
    <message>
        <source>실패 %1장</source>
        <translation>失敗 %1 張</translation>
    </message>
    <message>
        <source>실패 없음</source>
        <translation>沒有失敗</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>審查備註</translation>
    </message>
    <message>
        <source>비어 있음 (선택)</source>
        <translation>空白（選填）</translation>
    </message>
    <message>
        <source>%1 자</source>
        <translation type="vanished">%1 個字元</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation>套用修改內容</translation>
    </message>
    <message>
        <source>적용하지 않은 변경 %1개</source>
        <translation>未套用的變更：%1 項</translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation>沒有剩餘的變更</translation>
    </message>
    <message>
        <source>Mac 의 Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다.</source>
        <translation>在 Mac 的 Xcode 上傳此版本的建置版本後，處理完成時會通知你。</translation>
    </message>
    <message>
        <source>%1 판매 중입니다</source>
        <extracomment>%1 is the version with its particle: &quot;1.2 가&quot;.</extracomment>
        <translation>%1 銷售中</translation>
    </message>
    <message>
        <source>빌드 %1 아직 처리 중입니다.</source>
        <extracomment>%1 is the build number with its particle: &quot;45 가&quot;.</extracomment>
        <translation>建置版本 %1 仍在處理中。</translation>
    </message>
    <message>
        <source>%1 버전(%2)이 끝나야 새 버전을 만들 수 있습니다.</source>
        <translation>必須等 %1 版本（%2）結束，才能建立新版本。</translation>
    </message>
    <message numerus="yes">
        <source>%n개 언어가 비어 있습니다: %1</source>
        <translation>
            <numerusform>%n 種語言是空白的：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 자</source>
        <translation>
            <numerusform>%n 個字元</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreScreenshotsSection</name>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation type="vanished">移除已加入的檔案</translation>
    </message>
    <message>
        <source>빼기 (적용할 때 App Store Connect 에서 지웁니다)</source>
        <translation type="vanished">移除（套用時從 App Store Connect 刪除）</translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없는 상태이거나 10장입니다)</source>
        <translation type="vanished">無法再加入（無法編輯的狀態或已有 10 張）</translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation type="vanished">放在這裡即可加入 %1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 에 담을 스크린샷을 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation type="vanished">請選擇要加入 %1 · %2 的螢幕截圖（依檔名順序加入）</translation>
    </message>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation type="vanished">PNG · JPEG 圖片 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>%1 · %2 스크린샷 %3장을 모두 뺄까요?</source>
        <translation type="vanished">要移除 %1 · %2 的全部 %3 張螢幕截圖嗎？</translation>
    </message>
    <message>
        <source>「적용」을 누르기 전까지는 App Store Connect 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation type="vanished">在按下「套用」之前仍會保留在 App Store Connect 上，可用「還原此語言」恢復。</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation type="vanished">全部刪除</translation>
    </message>
    <message>
        <source>대상 OS</source>
        <translation type="vanished">目標 OS</translation>
    </message>
    <message>
        <source>크기</source>
        <translation type="vanished">大小</translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation type="vanished">還原此語言</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷 변경만 App Store Connect 상태로 되돌립니다</source>
        <translation type="vanished">只將此語言 · 大小的螢幕截圖變更還原為 App Store Connect 的狀態</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷을 모두 뺍니다. 「적용」을 누를 때 App Store Connect 에서 지웁니다.</source>
        <translation type="vanished">移除此語言 · 大小的所有螢幕截圖。按下「套用」時會從 App Store Connect 刪除。</translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation type="vanished">加入檔案…</translation>
    </message>
    <message>
        <source>격자</source>
        <translation type="vanished">格狀</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation type="vanished">圖庫</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation type="vanished">縮圖大小</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation type="vanished">拖移以變更順序</translation>
    </message>
    <message>
        <source>이 앱은 %1 버전만 있습니다. 다른 OS 는 App Store Connect 에서 플랫폼을 추가한 뒤 새 버전을 만드세요.</source>
        <translation type="vanished">此 App 只有 %1 版本。其他 OS 請在 App Store Connect 加入平台後建立新版本。</translation>
    </message>
    <message>
        <source>고르면 그 OS 의 최신 버전으로 바뀝니다</source>
        <translation type="vanished">選擇後會切換到該 OS 的最新版本</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="vanished">%1 · %2</translation>
    </message>
    <message>
        <source>%1 · 알파 없음 · 10장까지</source>
        <translation type="vanished">%1 · 無 Alpha · 最多 10 張</translation>
    </message>
    <message>
        <source>%1 규격으로 담습니다 — 크기가 다르면 맞춰서 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation type="vanished">以 %1 規格加入 — 大小不同時會調整後加入。也可以從 %2 拖放。按下「套用」時上傳。</translation>
    </message>
    <message>
        <source>적용하지 않은 스크린샷 변경이 있습니다</source>
        <translation type="vanished">有未套用的螢幕截圖變更</translation>
    </message>
    <message>
        <source>%1 상태에서는 스크린샷을 바꿀 수 없습니다.</source>
        <translation type="vanished">%1 狀態下無法變更螢幕截圖。</translation>
    </message>
    <message>
        <source>이 언어의 스크린샷 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 App Store Connect 에 반영됩니다.</source>
        <translation type="vanished">此語言的螢幕截圖變更尚未傳送。按下右上角的「套用」，就會連同文字一起反映到 App Store Connect。</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation type="vanished">螢幕截圖 %1</translation>
    </message>
    <message>
        <source>이 언어 · 규격에는 스크린샷이 없습니다. 제출하려면 필요한 규격마다 1장 이상 있어야 합니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation type="vanished">此語言 · 規格沒有螢幕截圖。若要提交，每種必要規格至少需要 1 張。按一下框架，或從 %1 拖放檔案 · 資料夾即可加入 — 大小不同時會調整後加入。</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation type="vanished">按一下可放大檢視 · 拖移可變更順序</translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation type="vanished">放大檢視</translation>
    </message>
</context>
<context>
    <name>StoreScreenshotsSource</name>
    <message>
        <source>%1 · %2 에 담을 스크린샷을 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation>請選擇要加入 %1 · %2 的螢幕截圖（依檔名順序加入）</translation>
    </message>
    <message>
        <source>%1 · %2 스크린샷 %3장을 모두 뺄까요?</source>
        <translation type="vanished">要移除 %1 · %2 的全部 %3 張螢幕截圖嗎？</translation>
    </message>
    <message numerus="yes">
        <source>「적용」을 누르기 전까지는 App Store Connect 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>
            <numerusform>在按下「套用」之前仍會保留在 App Store Connect 上，可用「還原此語言」恢復。</numerusform>
        </translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없는 상태이거나 10장입니다)</source>
        <translation>無法再加入（無法編輯的狀態或已有 10 張）</translation>
    </message>
    <message>
        <source>빼기 (적용할 때 App Store Connect 에서 지웁니다)</source>
        <translation>移除（套用時從 App Store Connect 刪除）</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷 변경만 App Store Connect 상태로 되돌립니다</source>
        <translation>只將此語言下此大小的螢幕截圖變更還原為 App Store Connect 的狀態</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷을 모두 뺍니다. 「적용」을 누를 때 App Store Connect 에서 지웁니다.</source>
        <translation>移除此語言和大小的所有螢幕截圖。按下「套用」時會從 App Store Connect 刪除。</translation>
    </message>
    <message>
        <source>적용하지 않은 스크린샷 변경이 있습니다</source>
        <translation>有未套用的螢幕截圖變更</translation>
    </message>
    <message>
        <source>이 언어 · 규격에는 스크린샷이 없습니다. 제출하려면 필요한 규격마다 1장 이상 있어야 합니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation>此語言和規格沒有螢幕截圖。若要提交，每種必要規格至少需要 1 張。按一下圖框，或從 %1 拖放檔案或資料夾即可加入 — 大小不同時會調整後加入。</translation>
    </message>
    <message>
        <source>%1 상태에서는 스크린샷을 바꿀 수 없습니다.</source>
        <translation>%1 狀態下無法變更螢幕截圖。</translation>
    </message>
    <message>
        <source>이 언어의 스크린샷 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 App Store Connect 에 반영됩니다.</source>
        <translation>此語言的螢幕截圖變更尚未傳送。按下右上角的「套用」，就會連同文字一起反映到 App Store Connect。</translation>
    </message>
    <message>
        <source>%1 규격으로 담습니다 — 크기가 다르면 맞춰서 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation>以 %1 規格加入 — 大小不同時會調整後加入。也可以從 %2 拖放。按下「套用」時上傳。</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>螢幕截圖 %1</translation>
    </message>
    <message>
        <source>대상 OS</source>
        <translation>目標 OS</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>이 앱은 %1 버전만 있습니다. 다른 OS 는 App Store Connect 에서 플랫폼을 추가한 뒤 새 버전을 만드세요.</source>
        <translation>此 App 只有 %1 版本。其他 OS 請在 App Store Connect 加入平台後建立新版本。</translation>
    </message>
    <message>
        <source>고르면 그 OS 의 최신 버전으로 바뀝니다</source>
        <translation>選擇後會切換到該 OS 的最新版本</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · 알파 없음 · 10장까지</source>
        <translation>%1 · 無 Alpha · 最多 10 張</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 스크린샷 %n장을 모두 뺄까요?</source>
        <translation>
            <numerusform>要移除 %1 · %2 的全部 %n 張螢幕截圖嗎？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreSectionItems</name>
    <message>
        <source>새 리뷰 %1</source>
        <translation>新評論 %1</translation>
    </message>
</context>
<context>
    <name>StoreShotCaption</name>
    <message>
        <source>맞춤</source>
        <translation>已調整</translation>
    </message>
    <message>
        <source>적용 완료</source>
        <translation>已套用</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>處理失敗</translation>
    </message>
    <message>
        <source>추가 예정</source>
        <translation>預定新增</translation>
    </message>
    <message>
        <source>다시 올림</source>
        <translation>重新上傳</translation>
    </message>
</context>
<context>
    <name>StoreShotCompareWindow</name>
    <message>
        <source>언어별 스크린샷</source>
        <translation>各語言的螢幕截圖</translation>
    </message>
    <message>
        <source>이 언어 편집하기</source>
        <translation>編輯此語言</translation>
    </message>
    <message>
        <source>닫기 (Esc)</source>
        <translation>關閉（Esc）</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>%1 / %2 · 모든 언어의 같은 순서</source>
        <translation>%1 / %2 · 所有語言的相同順序</translation>
    </message>
    <message>
        <source>순서 바꾸기 · 누르거나 Esc 로 격자로 돌아가기</source>
        <translation>變更順序 · 按一下或按 Esc 回到格狀檢視</translation>
    </message>
    <message>
        <source>순서 바꾸기 · 한 장을 누르면 크게 · Esc 닫기</source>
        <translation>變更順序 · 按一下單張可放大 · Esc 關閉</translation>
    </message>
    <message>
        <source>이 순서에 스크린샷 없음</source>
        <translation>此順序沒有螢幕截圖</translation>
    </message>
    <message>
        <source>이전 언어</source>
        <translation>上一個語言</translation>
    </message>
    <message>
        <source>다음 언어</source>
        <translation>下一個語言</translation>
    </message>
</context>
<context>
    <name>StoreShotControls</name>
    <message>
        <source>전체 삭제</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>언어 %1</source>
        <translation>語言 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n장</source>
        <translation>
            <numerusform>%1，%n 張</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreShotDropArea</name>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation>PNG 或 JPEG 圖片 (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>StoreShotGallery</name>
    <message>
        <source>전체 화면</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>전체 화면에서 언어별로 보기</source>
        <translation>以全螢幕依語言檢視</translation>
    </message>
    <message>
        <source>다른 언어의 같은 순서</source>
        <translation>其他語言的相同順序</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation>按一下可放大檢視 · 拖移可變更順序</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>추가 예정 (적용할 때 올림)</source>
        <translation>預定新增（套用時上傳）</translation>
    </message>
    <message>
        <source>적용 완료</source>
        <translation>已套用</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>處理失敗</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>處理完成</translation>
    </message>
    <message>
        <source>맞춤</source>
        <translation>已調整</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>上一張</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>下一張</translation>
    </message>
</context>
<context>
    <name>StoreShotList</name>
    <message>
        <source>순서 바꾸기: %1 · %2, 빼기: %3</source>
        <translation>調整順序：%1 · %2，移除：%3</translation>
    </message>
    <message>
        <source>순서 바꾸기: %1 · %2</source>
        <translation>調整順序：%1 · %2</translation>
    </message>
    <message>
        <source>빼기: %1</source>
        <translation>移除：%1</translation>
    </message>
</context>
<context>
    <name>StoreShotListBar</name>
    <message>
        <source>격자</source>
        <translation>格狀</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>圖庫</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation>縮圖大小</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation>拖移以變更順序</translation>
    </message>
    <message>
        <source>다른 언어 고르기</source>
        <translation>選擇其他語言</translation>
    </message>
    <message>
        <source>보기 방식</source>
        <translation>顯示方式</translation>
    </message>
</context>
<context>
    <name>StoreShotRemoveButton</name>
    <message>
        <source>빼기</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>StoreSubmitSection</name>
    <message>
        <source>빌드</source>
        <translation>建置版本</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>審查備註</translation>
    </message>
    <message>
        <source>%1 / 4000</source>
        <translation>%1 / 4000</translation>
    </message>
    <message>
        <source>노트를 고치면 머리글의 「적용할 변경」에 함께 모입니다.</source>
        <translation>修改備註後，會一併彙整到標題列的「要套用的變更」。</translation>
    </message>
    <message>
        <source>제출</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>거부된 제출이 있습니다. 제출하면 그 항목을 「해결됨」으로 표시하고 같은 제출로 다시 냅니다.</source>
        <translation>有遭拒的提交。提交後會將該項目標示為「已解決」，並以同一個提交重新送出。</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>提交審查</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>立即發佈</translation>
    </message>
    <message>
        <source>거부 메시지 기록</source>
        <translation>記錄拒絕訊息</translation>
    </message>
    <message>
        <source>거부 사유는 API 로 받을 수 없습니다. App Store Connect 에서 복사해 붙여 넣으면 활동에 남깁니다.</source>
        <translation>無法透過 API 取得拒絕原因。從 App Store Connect 拷貝並貼上後，會記錄在活動中。</translation>
    </message>
    <message>
        <source>활동에 남기기</source>
        <translation>記錄到活動</translation>
    </message>
    <message>
        <source>App Store Connect 열기</source>
        <translation>打開 App Store Connect</translation>
    </message>
    <message>
        <source>이 플랫폼에 올린 빌드가 없습니다.</source>
        <translation>沒有上傳到此平台的建置版本。</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>處理完成</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>已過期</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>已連結</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>連結</translation>
    </message>
    <message>
        <source> 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation type="vanished"> 狀態下，App Store Connect 會鎖定此欄位。只有宣傳文字可以隨時變更。</translation>
    </message>
    <message>
        <source>연락처: </source>
        <translation>聯絡資訊： </translation>
    </message>
    <message>
        <source>해결됨으로 표시하고 재제출</source>
        <translation>標示為已解決並重新提交</translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <extracomment>%1 is the version&apos;s state: &quot;심사 대기&quot;.</extracomment>
        <translation>在 %1 狀態下，App Store Connect 會鎖定此欄位。只有宣傳文字可以隨時變更。</translation>
    </message>
</context>
<context>
    <name>StoreSync</name>
    <message>
        <source>%1 · %2: 스크린샷은 10장까지입니다 (지금 %3장).</source>
        <translation>%1 · %2：螢幕截圖最多 10 張（目前 %3 張）。</translation>
    </message>
    <message>
        <source>%1 · %2: App Store Connect 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.</source>
        <translation>%1 · %2：App Store Connect 上也已變更。請選擇要使用哪一邊。</translation>
    </message>
    <message>
        <source>심사 노트: %1 / %2 자로 한도를 넘었습니다.</source>
        <translation>審查備註：%1 / %2 個字元，已超過上限。</translation>
    </message>
</context>
<context>
    <name>StoreTestFlightSection</name>
    <message>
        <source>TestFlight 읽는 중…</source>
        <translation>正在讀取 TestFlight…</translation>
    </message>
    <message>
        <source>새 피드백 %1</source>
        <translation>新意見回饋 %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>工作階段</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>當機</translation>
    </message>
    <message>
        <source>피드백</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>초대</source>
        <translation>邀請</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>처리</source>
        <translation>處理</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>內部測試</translation>
    </message>
    <message>
        <source>베타 심사</source>
        <translation>Beta 版審查</translation>
    </message>
    <message>
        <source>외부 테스트</source>
        <translation>外部測試</translation>
    </message>
    <message>
        <source>그룹 %1</source>
        <translation type="vanished">群組 %1</translation>
    </message>
    <message>
        <source>배포한 그룹 없음</source>
        <translation>沒有已發佈的群組</translation>
    </message>
    <message>
        <source>만료 D-%1</source>
        <translation type="vanished">剩 %1 天到期</translation>
    </message>
    <message>
        <source>적용하지 않은 변경</source>
        <translation>未套用的變更</translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation type="vanished">重新讀取 TestFlight</translation>
    </message>
    <message>
        <source>내부</source>
        <translation>內部</translation>
    </message>
    <message>
        <source>외부</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>작년</source>
        <translation>去年</translation>
    </message>
    <message>
        <source>내년</source>
        <translation>明年</translation>
    </message>
    <message numerus="yes">
        <source>%n년 전</source>
        <translation>
            <numerusform>%n 年前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n년 후</source>
        <translation>
            <numerusform>%n 年後</numerusform>
        </translation>
    </message>
    <message>
        <source>지난달</source>
        <translation>上個月</translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation>下個月</translation>
    </message>
    <message numerus="yes">
        <source>%n개월 전</source>
        <translation>
            <numerusform>%n 個月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개월 후</source>
        <translation>
            <numerusform>%n 個月後</numerusform>
        </translation>
    </message>
    <message>
        <source>지난주</source>
        <translation>上週</translation>
    </message>
    <message>
        <source>다음 주</source>
        <translation>下週</translation>
    </message>
    <message numerus="yes">
        <source>%n주 전</source>
        <translation>
            <numerusform>%n 週前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n주 후</source>
        <translation>
            <numerusform>%n 週後</numerusform>
        </translation>
    </message>
    <message>
        <source>어제</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>내일</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>그저께</source>
        <translation>前天</translation>
    </message>
    <message>
        <source>모레</source>
        <translation>後天</translation>
    </message>
    <message numerus="yes">
        <source>%n일 전</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n일 후</source>
        <translation>
            <numerusform>%n 天後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n시간 전</source>
        <translation>
            <numerusform>%n 小時前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n시간 후</source>
        <translation>
            <numerusform>%n 小時後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n분 전</source>
        <translation>
            <numerusform>%n 分鐘前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n분 후</source>
        <translation>
            <numerusform>%n 分鐘後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n초 전</source>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n초 후</source>
        <translation>
            <numerusform>%n 秒後</numerusform>
        </translation>
    </message>
    <message>
        <source>지금</source>
        <translation>現在</translation>
    </message>
    <message numerus="yes">
        <source>그룹 %n</source>
        <translation>
            <numerusform>%n 個群組</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>만료 D-%n</source>
        <translation>
            <numerusform>剩 %n 天到期</numerusform>
        </translation>
    </message>
    <message>
        <source>TestFlight 항목</source>
        <translation>TestFlight 類別</translation>
    </message>
</context>
<context>
    <name>StoreTextParts</name>
    <message>
        <source>내가 고친 값 유지</source>
        <translation>保留我修改的值</translation>
    </message>
</context>
<context>
    <name>StoreTextSection</name>
    <message>
        <source>언어별</source>
        <translation>依語言</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation>依欄位</translation>
    </message>
    <message>
        <source>이 버전 상태에서는 언어를 추가할 수 없습니다. 새 버전을 만든 뒤 추가하세요.</source>
        <translation>此版本的狀態無法加入語言。請建立新版本後再加入。</translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 문구를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation>在 %1 狀態下，App Store Connect 會鎖定文字。只有宣傳文字可以隨時變更。</translation>
    </message>
    <message>
        <source>고른 언어를 채운 뒤 「적용」 하면 App Store Connect 에 그 언어가 생깁니다. 언어별 앱 이름은 지금 앱 이름(%1)으로 만들고, App Store Connect 에서 바꿀 수 있습니다. 「이 버전의 새로운 기능」은 복사하지 않습니다.</source>
        <translation>填寫所選語言後按下「套用」，App Store Connect 上就會建立該語言。各語言的 App 名稱會以目前的 App 名稱（%1）建立，可在 App Store Connect 中變更。「此版本新功能」不會拷貝。</translation>
    </message>
    <message>
        <source>추가를 취소합니다 (아직 App Store Connect 에 적용하지 않은 언어)</source>
        <translation>取消新增（尚未套用至 App Store Connect 的語言）</translation>
    </message>
    <message>
        <source>필드</source>
        <translation>欄位</translation>
    </message>
</context>
<context>
    <name>StoreUpload</name>
    <message>
        <source>이 버전의 Dovenrik 에는 altool 업로드가 없어 App Store 에 올릴 수 없습니다</source>
        <translation>此版本的 Dovenrik 沒有 altool 上傳功能，無法上傳至 App Store</translation>
    </message>
    <message>
        <source>⏹ App Store 업로드를 취소했습니다.</source>
        <translation>⏹ 已取消 App Store 上傳。</translation>
    </message>
    <message>
        <source>알 수 없는 오류</source>
        <translation>不明錯誤</translation>
    </message>
    <message>
        <source>❌ App Store 업로드 실패: %1</source>
        <translation>❌ App Store 上傳失敗：%1</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 건너뜀: %1</source>
        <translation>⚠️ 已略過 Play 上傳：%1</translation>
    </message>
</context>
<context>
    <name>StoreVersionMenu</name>
    <message>
        <source>버전 고르기</source>
        <translation>選擇版本</translation>
    </message>
</context>
<context>
    <name>SwiftUpdateTexts</name>
    <message>
        <source>pbxproj 정규식 오류</source>
        <translation>pbxproj 正規表示式錯誤</translation>
    </message>
    <message>
        <source>pbxproj 객체 </source>
        <translation>pbxproj 物件 </translation>
    </message>
    <message>
        <source>minimumVersion %1 → %2 (major 변경)</source>
        <translation>minimumVersion %1 → %2（major 變更）</translation>
    </message>
    <message>
        <source>upToNextMajorVersion ≥ %1 범위 안이라 변경 없음</source>
        <translation>在 upToNextMajorVersion ≥ %1 範圍內，無變更</translation>
    </message>
    <message>
        <source>upToNextMinorVersion ≥ %1 범위 안이라 변경 없음</source>
        <translation>在 upToNextMinorVersion ≥ %1 範圍內，無變更</translation>
    </message>
    <message>
        <source>minimumVersion %1 → %2 (minor 변경)</source>
        <translation>minimumVersion %1 → %2（minor 變更）</translation>
    </message>
    <message>
        <source>versionRange %1 범위 안이라 변경 없음</source>
        <translation>在 versionRange %1 範圍內，無變更</translation>
    </message>
    <message>
        <source>exactVersion 이미 %1</source>
        <translation>exactVersion 已是 %1</translation>
    </message>
    <message>
        <source>브랜치 고정 패키지</source>
        <translation>固定分支的套件</translation>
    </message>
    <message>
        <source>리비전 고정 패키지</source>
        <translation>固定修訂版本的套件</translation>
    </message>
    <message>
        <source>알 수 없는 requirement kind: %1</source>
        <translation>不明的 requirement kind：%1</translation>
    </message>
    <message>
        <source>Package.resolved 핀 </source>
        <translation>Package.resolved pin </translation>
    </message>
    <message>
        <source>resolvePackageDependencies 시간 초과 (%1초)</source>
        <translation>resolvePackageDependencies 逾時（%1 秒）</translation>
    </message>
    <message>
        <source>xcodebuild resolvePackageDependencies 실패 (exit %1)</source>
        <translation>xcodebuild resolvePackageDependencies 失敗（exit %1）</translation>
    </message>
    <message>
        <source>패키지 정보가 없습니다</source>
        <translation>沒有套件資訊</translation>
    </message>
    <message>
        <source>pbxproj: 패키지 참조를 찾지 못해 건너뜀</source>
        <translation>pbxproj：找不到套件參照，已略過</translation>
    </message>
    <message>
        <source> — 아무 파일도 고치지 않았습니다</source>
        <translation> — 未修改任何檔案</translation>
    </message>
    <message>
        <source> — 이미 고친 파일: </source>
        <translation> — 已修改的檔案： </translation>
    </message>
    <message>
        <source>Package.resolved 읽기 실패: </source>
        <translation>讀取 Package.resolved 失敗： </translation>
    </message>
    <message>
        <source>Package.resolved: 바뀐 값 없음 · </source>
        <translation>Package.resolved：沒有變更的值 · </translation>
    </message>
    <message>
        <source>resolve 건너뜀: 프로젝트 경로 또는 스킴이 비어 있습니다</source>
        <translation>已略過 resolve：專案路徑或 Scheme 是空白的</translation>
    </message>
    <message>
        <source>xcodebuild -resolvePackageDependencies -scheme %1 실행</source>
        <translation>執行 xcodebuild -resolvePackageDependencies -scheme %1</translation>
    </message>
    <message>
        <source>resolve 완료</source>
        <translation>resolve 完成</translation>
    </message>
    <message>
        <source>resolve 후 Package.resolved 버전이 %1 입니다 (목표 %2) — 다른 패키지나 프로젝트의 요구 범위를 확인하세요 · %3</source>
        <translation>resolve 後 Package.resolved 的版本為 %1（目標 %2）— 請確認其他套件或專案要求的範圍 · %3</translation>
    </message>
    <message>
        <source>resolve 실패 — 위 두 파일의 수정 내용을 확인하세요</source>
        <translation>resolve 失敗 — 請確認上方兩個檔案的修改內容</translation>
    </message>
    <message>
        <source>Package.resolved: 새 버전의 revision 을 몰라 고치지 않았습니다 (resolve 가 맞춥니다) · </source>
        <translation>Package.resolved：無法得知新版本的 revision，因此未修改（由 resolve 調整）· </translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>시스템 오류 (errno %1)</source>
        <translation>系統錯誤（errno %1）</translation>
    </message>
    <message>
        <source>허용되지 않은 작업입니다</source>
        <translation>不允許的操作</translation>
    </message>
    <message>
        <source>권한이 없습니다</source>
        <translation>沒有權限</translation>
    </message>
    <message>
        <source>파일이나 폴더가 없습니다</source>
        <translation>檔案或資料夾不存在</translation>
    </message>
    <message>
        <source>이미 있습니다</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>폴더가 아닙니다</source>
        <translation>不是資料夾</translation>
    </message>
    <message>
        <source>폴더입니다</source>
        <translation>是資料夾</translation>
    </message>
    <message>
        <source>폴더가 비어 있지 않습니다</source>
        <translation>資料夾不是空的</translation>
    </message>
    <message>
        <source>사용 중입니다</source>
        <translation>正在使用中</translation>
    </message>
    <message>
        <source>실행 중인 파일입니다</source>
        <translation>檔案正在執行</translation>
    </message>
    <message>
        <source>디스크 공간이 부족합니다</source>
        <translation>磁碟空間不足</translation>
    </message>
    <message>
        <source>디스크 할당량을 넘었습니다</source>
        <translation>超出磁碟配額</translation>
    </message>
    <message>
        <source>읽기 전용 볼륨입니다</source>
        <translation>唯讀磁碟區</translation>
    </message>
    <message>
        <source>다른 볼륨으로는 옮길 수 없습니다</source>
        <translation>無法移到其他磁碟區</translation>
    </message>
    <message>
        <source>입출력 오류입니다</source>
        <translation>輸入/輸出錯誤</translation>
    </message>
    <message>
        <source>링크가 너무 여러 번 이어집니다</source>
        <translation>連結層級過多</translation>
    </message>
    <message>
        <source>이름이 너무 깁니다</source>
        <translation>名稱過長</translation>
    </message>
    <message>
        <source>열린 파일이 너무 많습니다</source>
        <translation>開啟的檔案過多</translation>
    </message>
    <message>
        <source>메모리가 부족합니다</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>실행할 수 없는 파일 형식입니다</source>
        <translation>無法執行的檔案格式</translation>
    </message>
    <message>
        <source>잘못된 값입니다</source>
        <translation>無效的值</translation>
    </message>
    <message>
        <source>호출이 중단되었습니다</source>
        <translation>呼叫被中斷</translation>
    </message>
    <message>
        <source>잠시 쓸 수 없습니다</source>
        <translation>暫時無法使用</translation>
    </message>
    <message>
        <source>원본 파일을 열 수 없습니다</source>
        <translation>無法開啟原始檔案</translation>
    </message>
    <message>
        <source>알 수 없는 오류입니다</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>읽는 중에 오류가 났습니다</source>
        <translation>讀取時發生錯誤</translation>
    </message>
    <message>
        <source>쓰는 중에 오류가 났습니다</source>
        <translation>寫入時發生錯誤</translation>
    </message>
    <message>
        <source>복구할 수 없는 오류가 났습니다</source>
        <translation>發生無法復原的錯誤</translation>
    </message>
    <message>
        <source>시스템 자원이 부족합니다</source>
        <translation>系統資源不足</translation>
    </message>
    <message>
        <source>열 수 없습니다</source>
        <translation>無法開啟</translation>
    </message>
    <message>
        <source>작업이 중단되었습니다</source>
        <translation>作業已中斷</translation>
    </message>
    <message>
        <source>시간이 초과되었습니다</source>
        <translation>已逾時</translation>
    </message>
    <message>
        <source>지울 수 없습니다</source>
        <translation>無法刪除</translation>
    </message>
    <message>
        <source>이름을 바꿀 수 없습니다</source>
        <translation>無法重新命名</translation>
    </message>
    <message>
        <source>파일 안의 위치로 옮길 수 없습니다</source>
        <translation>無法移到檔案中的位置</translation>
    </message>
    <message>
        <source>크기를 바꿀 수 없습니다</source>
        <translation>無法調整大小</translation>
    </message>
    <message>
        <source>권한을 바꿀 수 없습니다</source>
        <translation>無法變更權限</translation>
    </message>
    <message>
        <source>복사할 수 없습니다</source>
        <translation>無法拷貝</translation>
    </message>
</context>
<context>
    <name>TFBuildDetail</name>
    <message>
        <source>왼쪽에서 빌드를 고르세요.</source>
        <translation>請從左側選擇建置版本。</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>上傳 %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>到期 %1</translation>
    </message>
    <message>
        <source>빌드 처리가 끝나면 낼 수 있습니다.</source>
        <translation>建置版本處理完成後即可提交。</translation>
    </message>
    <message>
        <source>처리에 실패한 빌드는 낼 수 없습니다.</source>
        <translation>處理失敗的建置版本無法提交。</translation>
    </message>
    <message>
        <source>만료된 빌드입니다.</source>
        <translation>這是已過期的建置版本。</translation>
    </message>
    <message>
        <source>수출 규정에 먼저 답해야 합니다.</source>
        <translation>必須先回答出口合規問題。</translation>
    </message>
    <message>
        <source>외부 그룹에 배포하려면 베타 앱 심사를 통과해야 합니다.</source>
        <translation>若要發佈給外部群組，必須通過 Beta 版 App 審查。</translation>
    </message>
    <message>
        <source>내부 테스터는 심사 없이 바로 씁니다. 외부 그룹에 추가하면 심사에 낼 수 있습니다.</source>
        <translation>內部測試人員不需審查即可直接使用。加入外部群組後即可提交審查。</translation>
    </message>
    <message>
        <source>제출함 · %1. 심사를 기다리는 중입니다.</source>
        <translation>已提交 · %1。正在等待審查。</translation>
    </message>
    <message>
        <source>Apple 이 심사하고 있습니다.</source>
        <translation>Apple 正在審查。</translation>
    </message>
    <message>
        <source>거절되었습니다. App Store Connect 에서 사유를 확인하고 고친 뒤 다시 제출하세요.</source>
        <translation>已遭拒絕。請在 App Store Connect 確認原因，修改後再重新提交。</translation>
    </message>
    <message>
        <source>통과했습니다. 외부 그룹의 테스터가 설치할 수 있습니다.</source>
        <translation>已通過。外部群組的測試人員可以安裝。</translation>
    </message>
    <message>
        <source>빌드 만료시키기</source>
        <translation>讓建置版本過期</translation>
    </message>
    <message>
        <source>수출 규정 답이 없어 테스터에게 배포되지 않습니다. 앱이 HTTPS 처럼 OS 가 제공하는 암호화만 쓴다면 「암호화 안 씀」으로 답하면 됩니다.</source>
        <translation>尚未回答出口合規問題，因此不會發佈給測試人員。若 App 只使用 HTTPS 等 OS 提供的加密，回答「未使用加密」即可。</translation>
    </message>
    <message>
        <source>암호화 안 씀으로 답하기</source>
        <translation>回答未使用加密</translation>
    </message>
    <message>
        <source>배포한 그룹</source>
        <translation>已發佈的群組</translation>
    </message>
    <message>
        <source>그룹에 추가</source>
        <translation>加入群組</translation>
    </message>
    <message>
        <source>내부</source>
        <translation>內部</translation>
    </message>
    <message>
        <source>외부</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>아직 어느 그룹에도 배포하지 않았습니다.</source>
        <translation>尚未發佈到任何群組。</translation>
    </message>
    <message>
        <source>이 그룹에서 빌드 빼기</source>
        <translation>從此群組移除建置版本</translation>
    </message>
    <message>
        <source>%1 에서 빼기</source>
        <translation>從 %1 移除</translation>
    </message>
    <message>
        <source>베타 앱 심사</source>
        <translation>Beta 版 App 審查</translation>
    </message>
    <message>
        <source>심사 정보…</source>
        <translation>審查資訊…</translation>
    </message>
    <message>
        <source>베타 심사에 제출</source>
        <translation>提交 Beta 版審查</translation>
    </message>
    <message>
        <source>테스터가 더 이상 이 빌드를 설치하거나 열 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation>測試人員將無法再安裝或打開此建置版本。此操作無法復原。</translation>
    </message>
    <message>
        <source>암호화를 쓰지 않는다고 답할까요?</source>
        <translation>要回答未使用加密嗎？</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출할까요?</source>
        <translation>要提交 Beta 版 App 審查嗎？</translation>
    </message>
    <message>
        <source>%1 만료시킬까요?</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>要讓 %1 過期嗎？</translation>
    </message>
    <message>
        <source>%1 면제되지 않는 암호화를 쓰지 않는다고 App Store Connect 에 바로 답합니다. 답하면 테스터에게 배포할 수 있습니다.</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 는&quot;.</extracomment>
        <translation>將立即向 App Store Connect 回答 %1 未使用非豁免的加密。回答後即可發佈給測試人員。</translation>
    </message>
    <message>
        <source>%1 외부 테스트용 베타 앱 심사에 냅니다. 심사 정보(연락처 · 데모 계정 · 노트)가 함께 쓰입니다.</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>將 %1 提交外部測試用的 Beta 版 App 審查。審查資訊（聯絡資訊、示範帳號和備註）會一併送出。</translation>
    </message>
</context>
<context>
    <name>TFBuildList</name>
    <message>
        <source>만료 숨기기</source>
        <translation>隱藏已過期</translation>
    </message>
    <message>
        <source>빌드 %1</source>
        <translation>建置版本 %1</translation>
    </message>
    <message>
        <source>버전 모름</source>
        <translation>版本不明</translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n</source>
        <translation>
            <numerusform>%n 個建置版本</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFBuildsPage</name>
    <message>
        <source>아직 올린 빌드가 없습니다.</source>
        <translation>尚未上傳任何建置版本。</translation>
    </message>
    <message>
        <source>Xcode 나 「빌드 › 내보내기」에서 App Store Connect 로 올리면 여기 나타납니다.</source>
        <translation>從 Xcode 或「建置 › 匯出」上傳至 App Store Connect 後，就會顯示在這裡。</translation>
    </message>
    <message>
        <source>Xcode 가 설치된 Mac 에서 「IPA 생성」의 「Export 후 App Store Connect 업로드」를 켜고 빌드하면 여기 나타납니다.</source>
        <translation>在安裝了 Xcode 的 Mac 上開啟「產生 IPA」的「Export 後上傳至 App Store Connect」並建置後，就會顯示在這裡。</translation>
    </message>
</context>
<context>
    <name>TFExternalTesterFields</name>
    <message>
        <source>이메일</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>성</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>CSV 가져오기…</source>
        <translation>匯入 CSV…</translation>
    </message>
    <message>
        <source>한 줄에 한 명: 이메일, 이름, 성</source>
        <translation>每行一位：電子郵件, 名字, 姓氏</translation>
    </message>
    <message>
        <source>초대할 테스터로 담기</source>
        <translation>加入為要邀請的測試人員</translation>
    </message>
    <message>
        <source>적용할 때 초대 메일이 갑니다.</source>
        <translation>套用時會寄出邀請郵件。</translation>
    </message>
    <message>
        <source>CSV · 텍스트 (*.csv *.txt)</source>
        <translation>CSV 或文字 (*.csv *.txt)</translation>
    </message>
</context>
<context>
    <name>TFExternalTesterForm</name>
    <message>
        <source>테스터 추가</source>
        <translation>加入測試人員</translation>
    </message>
</context>
<context>
    <name>TFFeedbackDetail</name>
    <message>
        <source>왼쪽에서 피드백을 고르세요.</source>
        <translation>請從左側選擇意見回饋。</translation>
    </message>
    <message>
        <source>(의견 없음)</source>
        <translation>（沒有意見）</translation>
    </message>
    <message>
        <source>피드백 삭제</source>
        <translation>刪除意見回饋</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>建置版本</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>충돌 로그</source>
        <translation>當機日誌</translation>
    </message>
    <message>
        <source>.crash 로 저장…</source>
        <translation>儲存為 .crash…</translation>
    </message>
    <message>
        <source>(로그가 비어 있습니다)</source>
        <translation>（日誌是空的）</translation>
    </message>
    <message>
        <source>스크린샷이 없습니다.</source>
        <translation>沒有螢幕截圖。</translation>
    </message>
    <message>
        <source>스크린샷 저장…</source>
        <translation>儲存螢幕截圖…</translation>
    </message>
    <message>
        <source>PNG 이미지 (*.png)</source>
        <translation>PNG 圖片 (*.png)</translation>
    </message>
    <message>
        <source>충돌 로그 (*.crash)</source>
        <translation>當機日誌 (*.crash)</translation>
    </message>
    <message>
        <source>파일을 저장하지 못했습니다: %1</source>
        <translation>無法儲存檔案：%1</translation>
    </message>
    <message>
        <source>이 피드백을 지울까요?</source>
        <translation>要刪除此意見回饋嗎？</translation>
    </message>
    <message>
        <source>App Store Connect 에서도 사라집니다.</source>
        <translation>也會從 App Store Connect 中移除。</translation>
    </message>
    <message>
        <source>충돌 로그를 불러오지 못했습니다. 이 항목을 다시 고르면 다시 읽습니다.</source>
        <translation>無法載入當機日誌。再次選擇此項目就會重新讀取。</translation>
    </message>
</context>
<context>
    <name>TFFeedbackPage</name>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>建置版本</translation>
    </message>
    <message>
        <source>피드백 %1</source>
        <translation>意見回饋 %1</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>全部標示為已讀</translation>
    </message>
    <message>
        <source>모든 빌드</source>
        <translation>所有建置版本</translation>
    </message>
    <message>
        <source>아직 받은 피드백이 없습니다.</source>
        <translation>尚未收到意見回饋。</translation>
    </message>
    <message>
        <source>조건에 맞는 피드백이 없습니다.</source>
        <translation>沒有符合條件的意見回饋。</translation>
    </message>
    <message>
        <source>새 피드백</source>
        <translation>新意見回饋</translation>
    </message>
</context>
<context>
    <name>TFFeedbackPicture</name>
    <message>
        <source>이미지를 불러오지 못했습니다 (링크가 만료되었을 수 있습니다 — 다시 읽기).</source>
        <translation>無法載入圖片（連結可能已過期 — 請重新讀取）。</translation>
    </message>
</context>
<context>
    <name>TFGroupDetail</name>
    <message>
        <source>공개 링크</source>
        <translation>公開連結</translation>
    </message>
    <message>
        <source>공개 링크 켜기</source>
        <translation>開啟公開連結</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>그룹 삭제</source>
        <translation>刪除群組</translation>
    </message>
    <message>
        <source>받은 빌드</source>
        <translation>已接收的建置版本</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>無</translation>
    </message>
    <message>
        <source>새 빌드 자동 배포</source>
        <translation>自動發佈新建置版本</translation>
    </message>
    <message>
        <source>켜면 링크를 받은 누구나 이 그룹의 테스터가 될 수 있습니다. 베타 심사를 통과한 빌드가 있어야 설치할 수 있습니다.</source>
        <translation>開啟後，任何收到連結的人都能成為此群組的測試人員。必須有通過 Beta 版審查的建置版本才能安裝。</translation>
    </message>
    <message>
        <source>적용하면 링크가 만들어집니다.</source>
        <translation>套用後會建立連結。</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>공개 링크를 복사했습니다</source>
        <translation>已拷貝公開連結</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>打開</translation>
    </message>
    <message>
        <source>인원 제한</source>
        <translation>測試人員上限</translation>
    </message>
    <message>
        <source>명</source>
        <translation type="vanished">位</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>그룹 이름 바꾸기</source>
        <translation>重新命名群組</translation>
    </message>
    <message>
        <source>적용할 때 App Store Connect 에 반영됩니다.</source>
        <translation>套用時會反映到 App Store Connect。</translation>
    </message>
    <message>
        <source>「%1」 그룹을 지울까요?</source>
        <translation>要刪除「%1」群組嗎？</translation>
    </message>
    <message>
        <source>App Store Connect 에서 바로 지웁니다. 이 그룹의 테스터는 그룹을 통해 받은 빌드를 더 이상 받지 못합니다.</source>
        <translation>會立即從 App Store Connect 刪除。此群組的測試人員將無法再透過群組取得建置版本。</translation>
    </message>
    <message numerus="yes">
        <source>%n명</source>
        <extracomment>The tester limit of a public link: the number stands where the field is typed in.</extracomment>
        <translation>
            <numerusform>%n 位</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFGroupTesters</name>
    <message>
        <source>공개 링크</source>
        <translation>公開連結</translation>
    </message>
    <message>
        <source>이메일</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>이름 · 이메일 검색</source>
        <translation>搜尋名稱或電子郵件</translation>
    </message>
    <message>
        <source>테스터 다시 읽기</source>
        <translation>重新讀取測試人員</translation>
    </message>
    <message>
        <source>테스터 %1</source>
        <translation>測試人員 %1</translation>
    </message>
    <message>
        <source>조건에 맞는 테스터가 없습니다.</source>
        <translation>沒有符合條件的測試人員。</translation>
    </message>
    <message>
        <source>아직 테스터가 없습니다. 오른쪽에서 초대하세요.</source>
        <translation>尚無測試人員。請從右側邀請。</translation>
    </message>
    <message>
        <source>테스터</source>
        <translation>測試人員</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>초대 방식</source>
        <translation>邀請方式</translation>
    </message>
    <message>
        <source>초대 예정</source>
        <translation>預定邀請</translation>
    </message>
    <message>
        <source>초대 취소</source>
        <translation>取消邀請</translation>
    </message>
    <message>
        <source>%1 초대 취소</source>
        <translation>取消邀請 %1</translation>
    </message>
    <message>
        <source>뺄 예정</source>
        <translation>預定移除</translation>
    </message>
    <message>
        <source>%1 더 보기</source>
        <translation>顯示另外 %1 位</translation>
    </message>
    <message>
        <source>초대 다시 보내기</source>
        <translation>重新傳送邀請</translation>
    </message>
    <message>
        <source>이메일 복사</source>
        <translation>拷貝電子郵件</translation>
    </message>
    <message>
        <source>빼기 취소</source>
        <translation>取消移除</translation>
    </message>
    <message>
        <source>그룹에서 빼기</source>
        <translation>從群組移除</translation>
    </message>
</context>
<context>
    <name>TFGroupsPage</name>
    <message>
        <source>내부 · 외부 그룹</source>
        <translation>內部和外部群組</translation>
    </message>
    <message>
        <source>이 팀의 App Store Connect 사용자만 넣을 수 있습니다. 베타 앱 심사 없이 바로 빌드를 받습니다.</source>
        <translation>只能加入此團隊的 App Store Connect 使用者。不需 Beta 版 App 審查即可直接取得建置版本。</translation>
    </message>
    <message>
        <source>누구나 이메일로 초대하거나 공개 링크로 받을 수 있습니다. 베타 앱 심사를 통과한 빌드만 받습니다.</source>
        <translation>任何人都能透過電子郵件邀請或公開連結加入。只會取得通過 Beta 版 App 審查的建置版本。</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation type="vanished">%1 位</translation>
    </message>
    <message>
        <source>그룹</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>새 그룹</source>
        <translation>新群組</translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation type="vanished">重新讀取 TestFlight</translation>
    </message>
    <message>
        <source>베타 그룹이 없습니다. 왼쪽에서 새 그룹을 만드세요.</source>
        <translation>沒有 Beta 版群組。請從左側建立新群組。</translation>
    </message>
    <message>
        <source>왼쪽에서 그룹을 고르세요.</source>
        <translation>請從左側選擇群組。</translation>
    </message>
    <message>
        <source>내부</source>
        <translation>內部</translation>
    </message>
    <message>
        <source>외부</source>
        <translation>外部</translation>
    </message>
    <message numerus="yes">
        <source>%n명</source>
        <translation>
            <numerusform>%n 位</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFInternalTesterPicker</name>
    <message>
        <source>사용자에서 추가</source>
        <translation>從使用者加入</translation>
    </message>
    <message>
        <source>내부 그룹에는 이 팀의 App Store Connect 사용자만 넣을 수 있습니다.</source>
        <translation>內部群組只能加入此團隊的 App Store Connect 使用者。</translation>
    </message>
    <message>
        <source>이름 · 이메일 검색</source>
        <translation>搜尋名稱或電子郵件</translation>
    </message>
    <message>
        <source>초대할 테스터로 담기</source>
        <translation>加入為要邀請的測試人員</translation>
    </message>
    <message>
        <source>추가할 수 있는 사용자가 없습니다. 모두 이 그룹에 있거나 담아 두었습니다.</source>
        <translation>沒有可加入的使用者。所有人都已在此群組中或已加入。</translation>
    </message>
    <message>
        <source>%1명 선택</source>
        <translation type="vanished">已選擇 %1 位</translation>
    </message>
    <message numerus="yes">
        <source>%n명 선택</source>
        <translation>
            <numerusform>已選擇 %n 位</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFNewGroupSheet</name>
    <message>
        <source>새 베타 그룹</source>
        <translation>新 Beta 版群組</translation>
    </message>
    <message>
        <source>그룹 이름</source>
        <translation>群組名稱</translation>
    </message>
    <message>
        <source>외부 — 이메일 · 공개 링크로 누구나</source>
        <translation>外部 — 任何人都能透過電子郵件或公開連結加入</translation>
    </message>
    <message>
        <source>내부 — App Store Connect 사용자만</source>
        <translation>內部 — 僅限 App Store Connect 使用者</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>建立</translation>
    </message>
</context>
<context>
    <name>TFReviewDetailSheet</name>
    <message>
        <source>베타 앱 심사 정보</source>
        <translation>Beta 版 App 審查資訊</translation>
    </message>
    <message>
        <source>외부 테스트 빌드를 심사할 때 Apple 이 연락하거나 로그인할 때 씁니다. 앱마다 하나입니다.</source>
        <translation>Apple 審查外部測試建置版本時，用於聯絡或登入。每個 App 一份。</translation>
    </message>
    <message>
        <source>심사 정보를 읽지 못했습니다.</source>
        <translation>無法讀取審查資訊。</translation>
    </message>
    <message>
        <source>완료하면 위쪽 「적용할 변경」에 담깁니다.</source>
        <translation>完成後會加入上方的「要套用的變更」。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>聯絡資訊</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>성</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <source>이메일</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>데모 계정</source>
        <translation>示範帳號</translation>
    </message>
    <message>
        <source>로그인이 필요합니다</source>
        <translation>需要登入</translation>
    </message>
    <message>
        <source>아이디</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>비밀번호</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>노트</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>App Store Connect 의 심사 정보를 읽지 못해 고친 내용을 담을 수 없습니다. 창을 닫고 다시 열어 읽은 뒤 고치세요.</source>
        <translation>無法讀取 App Store Connect 的審查資訊，因此無法保留修改內容。請關閉視窗後重新打開讀取，再進行修改。</translation>
    </message>
</context>
<context>
    <name>TFWhatsNewCard</name>
    <message>
        <source>테스트할 내용</source>
        <translation>測試內容</translation>
    </message>
    <message>
        <source>이전 빌드에서 가져오기</source>
        <translation>從先前的建置版本匯入</translation>
    </message>
    <message>
        <source>테스터에게 자동 알림</source>
        <translation>自動通知測試人員</translation>
    </message>
    <message>
        <source>새 빌드가 그룹에 배포되면 테스터에게 알림을 보냅니다</source>
        <translation>新建置版本發佈到群組時，通知測試人員</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>고친 내용은 위쪽 「적용할 변경」에 모였다가 다른 변경과 함께 적용됩니다 (%1).</source>
        <translation>修改內容會先彙整到上方的「要套用的變更」，再與其他變更一起套用（%1）。</translation>
    </message>
    <message>
        <source>테스트할 내용 (%1)</source>
        <translation>測試內容（%1）</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>적용하지 않은 변경</source>
        <translation>未套用的變更</translation>
    </message>
    <message>
        <source>비어 있음</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>가져올 이전 내용이 없습니다</source>
        <translation>沒有可匯入的先前內容</translation>
    </message>
</context>
<context>
    <name>TestFlightController</name>
    <message>
        <source>TestFlight 변경 적용 중…</source>
        <translation>正在套用 TestFlight 變更…</translation>
    </message>
    <message>
        <source>TestFlight 변경을 적용했습니다</source>
        <translation>已套用 TestFlight 變更</translation>
    </message>
    <message>
        <source>TestFlight 변경 적용</source>
        <translation>套用 TestFlight 變更</translation>
    </message>
    <message>
        <source>TestFlight 빌드 만료</source>
        <translation>讓 TestFlight 建置版本過期</translation>
    </message>
    <message>
        <source>빌드 만료시키는 중…</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>正在讓建置版本過期…</translation>
    </message>
    <message>
        <source>수출 규정 답변</source>
        <translation>出口合規回答</translation>
    </message>
    <message>
        <source>수출 규정 답하는 중…</source>
        <translation>正在回答出口合規問題…</translation>
    </message>
    <message>
        <source>수출 규정에 답했습니다</source>
        <translation>已回答出口合規問題</translation>
    </message>
    <message>
        <source>적용하지 않은 TestFlight 변경이 있습니다. 먼저 적용하세요.</source>
        <translation>有未套用的 TestFlight 變更。請先套用。</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출</source>
        <translation>提交 Beta 版 App 審查</translation>
    </message>
    <message>
        <source>베타 심사에 제출하는 중…</source>
        <translation>正在提交 Beta 版審查…</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출했습니다</source>
        <translation>已提交 Beta 版 App 審查</translation>
    </message>
    <message>
        <source> 의 내용을 가져왔습니다. 적용해야 반영됩니다.</source>
        <translation type="vanished"> 的內容已匯入。必須套用才會生效。</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>建置版本</translation>
    </message>
    <message>
        <source>그룹 · 테스터</source>
        <translation>群組 · 測試人員</translation>
    </message>
    <message>
        <source>피드백</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>피드백 지우는 중…</source>
        <translation>正在刪除意見回饋…</translation>
    </message>
    <message>
        <source>피드백을 지웠습니다</source>
        <translation>已刪除意見回饋</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다</source>
        <translation>無法下載螢幕截圖</translation>
    </message>
    <message>
        <source>TestFlight 그룹 만들기</source>
        <translation>建立 TestFlight 群組</translation>
    </message>
    <message>
        <source>그룹 만드는 중…</source>
        <translation>正在建立群組…</translation>
    </message>
    <message>
        <source>「%1」 그룹을 만들었습니다</source>
        <translation>已建立「%1」群組</translation>
    </message>
    <message>
        <source>TestFlight 그룹 삭제</source>
        <translation>刪除 TestFlight 群組</translation>
    </message>
    <message>
        <source>그룹 지우는 중…</source>
        <translation>正在刪除群組…</translation>
    </message>
    <message>
        <source>「%1」 그룹을 지웠습니다</source>
        <translation>已刪除「%1」群組</translation>
    </message>
    <message>
        <source>끔 → 켬</source>
        <translation>關閉 → 開啟</translation>
    </message>
    <message>
        <source>켬 → 끔</source>
        <translation>開啟 → 關閉</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation>%1 位</translation>
    </message>
    <message>
        <source>제한 없음</source>
        <translation>無限制</translation>
    </message>
    <message>
        <source>테스터에게 자동 알림</source>
        <translation>自動通知測試人員</translation>
    </message>
    <message>
        <source>테스트할 내용 · %1</source>
        <translation>測試內容 · %1</translation>
    </message>
    <message>
        <source>TestFlight 빌드</source>
        <translation>TestFlight 建置版本</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>새 빌드 자동 배포</source>
        <translation>自動發佈新建置版本</translation>
    </message>
    <message>
        <source>공개 링크</source>
        <translation>公開連結</translation>
    </message>
    <message>
        <source>인원 제한</source>
        <translation>測試人員上限</translation>
    </message>
    <message>
        <source>빌드 배포</source>
        <translation>發佈建置版本</translation>
    </message>
    <message>
        <source>빌드 빼기</source>
        <translation>移除建置版本</translation>
    </message>
    <message>
        <source>테스터 빼기</source>
        <translation>移除測試人員</translation>
    </message>
    <message>
        <source>테스터 초대</source>
        <translation>邀請測試人員</translation>
    </message>
    <message>
        <source>TestFlight 그룹</source>
        <translation>TestFlight 群組</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>聯絡資訊</translation>
    </message>
    <message>
        <source>데모 계정</source>
        <translation>示範帳號</translation>
    </message>
    <message>
        <source>노트</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>베타 앱 심사 정보</source>
        <translation>Beta 版 App 審查資訊</translation>
    </message>
    <message>
        <source>: 「테스트할 내용」은 %1자까지 쓸 수 있습니다.</source>
        <translation>：「測試內容」最多可寫 %1 個字元。</translation>
    </message>
    <message>
        <source>데모 계정 암호를 %1에서 다시 읽지 못했습니다. 베타 앱 심사 정보에서 암호를 다시 입력하세요.</source>
        <translation>無法從 %1 重新讀取示範帳號密碼。請在 Beta 版 App 審查資訊中重新輸入密碼。</translation>
    </message>
    <message>
        <source>초대 다시 보내는 중…</source>
        <translation>正在重新傳送邀請…</translation>
    </message>
    <message>
        <source>%1 에 초대를 다시 보냈습니다</source>
        <translation>已重新傳送邀請給 %1</translation>
    </message>
    <message>
        <source>App Store Connect 사용자 목록을 읽지 못했습니다. 사용자 목록은 Admin 역할 키로 읽을 수 있습니다 — 이메일을 직접 입력해도 됩니다.</source>
        <translation>無法讀取 App Store Connect 使用者列表。使用者列表需以 Admin 角色的金鑰讀取 — 也可以直接輸入電子郵件。</translation>
    </message>
    <message>
        <source>이메일 주소를 확인하세요.</source>
        <translation>請確認電子郵件地址。</translation>
    </message>
    <message>
        <source>CSV 에서 이메일을 찾지 못했습니다.</source>
        <translation>在 CSV 中找不到電子郵件。</translation>
    </message>
    <message>
        <source>테스터 %1명을 담았습니다. 적용하면 초대합니다.</source>
        <translation>已加入 %1 位測試人員。套用後會邀請。</translation>
    </message>
    <message>
        <source>%1 만료시켰습니다</source>
        <translation>已讓 %1 過期</translation>
    </message>
    <message>
        <source>%1 이미 이 그룹에 있습니다.</source>
        <extracomment>%1 is the address with its particle: &quot;kim@example.com 은&quot;.</extracomment>
        <translation>%1 已在此群組中。</translation>
    </message>
    <message>
        <source>그룹 설정</source>
        <translation>群組設定</translation>
    </message>
    <message>
        <source>자동 알림</source>
        <translation>自動通知</translation>
    </message>
    <message>
        <source>테스트할 내용</source>
        <translation>測試內容</translation>
    </message>
    <message>
        <source>TestFlight 변경 일부 적용</source>
        <translation>TestFlight 變更已部分套用</translation>
    </message>
    <message>
        <source>앱이나 키를 바꿔 적용을 멈췄습니다. 보내지 않은 %1 변경은 적용을 시작한 앱의 초안에 남아 있어, 그 앱에서 다시 적용할 수 있습니다.</source>
        <translation>因切換了 App 或金鑰，已停止套用。未傳送的 %1 變更會保留在開始套用的 App 的草稿中，可以在該 App 中再次套用。</translation>
    </message>
    <message>
        <source>고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation>無法將修改內容儲存到磁碟。請確認可用空間。下次修改時會再次儲存。</translation>
    </message>
    <message>
        <source>읽은 피드백 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다.</source>
        <translation>無法將已讀意見回饋標記儲存到磁碟。請確認可用空間。下次變更時會再儲存。</translation>
    </message>
    <message>
        <source>끝나기 전에 멈춘 적용</source>
        <translation>完成前停止的套用</translation>
    </message>
    <message>
        <source>%1 의 내용을 가져왔습니다. 적용해야 반영됩니다.</source>
        <translation>已匯入 %1 的內容。必須套用才會生效。</translation>
    </message>
    <message>
        <source>보냈을 수 있는 것: %1</source>
        <translation>可能已傳送：%1</translation>
    </message>
    <message>
        <source>빼기 전에 초대가 이미 보내졌습니다: %1. 테스터 목록에서 빼세요.</source>
        <translation>撤下之前邀請已經寄出：%1。請在測試人員清單中移除。</translation>
    </message>
    <message>
        <source>지난 적용이 App Store Connect 에 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽은 뒤 적용하세요.</source>
        <translation>尚不清楚上次套用是否已在 App Store Connect 生效。請重新讀取後再套用。</translation>
    </message>
    <message>
        <source>App Store Connect 의 답이 오지 않아 목록을 다시 읽었습니다. %1</source>
        <translation>App Store Connect 沒有回應，因此已重新讀取建置版本和群組。%1</translation>
    </message>
    <message>
        <source>App Store Connect 의 답이 오지 않았고 목록도 다시 읽지 못해, 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽으면 확인합니다.</source>
        <translation>App Store Connect 沒有回應，也無法重新讀取建置版本和群組，因此尚不清楚是否已生效。重新讀取時會進行確認。</translation>
    </message>
    <message>
        <source>데모 계정 암호를 %1에서 읽지 못했습니다: %2 암호가 없어진 것은 아닙니다 — %3 잠금 해제하거나 실행한 뒤 「%4」 버튼을 누르세요.</source>
        <extracomment>%1 is the keyring, %2 its reason (a sentence), %3 the keyring with its particle: &quot;키링을&quot;, %4 the reload button&apos;s name.</extracomment>
        <translation>無法從%1讀取示範帳號密碼：%2 密碼並未遺失——請解鎖或啟動%3，然後按「%4」。</translation>
    </message>
    <message>
        <source>이유를 알려 주지 않았습니다.</source>
        <translation>未說明原因。</translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation>重新讀取 TestFlight</translation>
    </message>
</context>
<context>
    <name>TestFlightTexts</name>
    <message>
        <source>처리 중</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>處理失敗</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>已過期</translation>
    </message>
    <message>
        <source>수출 규정 필요</source>
        <translation>需要出口合規</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>內部測試</translation>
    </message>
    <message>
        <source>베타 심사 전</source>
        <translation>Beta 版審查前</translation>
    </message>
    <message>
        <source>베타 심사 대기</source>
        <translation>等待 Beta 版審查</translation>
    </message>
    <message>
        <source>베타 심사 중</source>
        <translation>Beta 版審查中</translation>
    </message>
    <message>
        <source>베타 심사 거절</source>
        <translation>Beta 版審查遭拒</translation>
    </message>
    <message>
        <source>베타 심사 통과</source>
        <translation>已通過 Beta 版審查</translation>
    </message>
    <message>
        <source>외부 테스트 중</source>
        <translation>外部測試中</translation>
    </message>
    <message>
        <source>(이름 없음)</source>
        <translation>（無名稱）</translation>
    </message>
    <message>
        <source>설치함</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>수락함</source>
        <translation>已接受</translation>
    </message>
    <message>
        <source>초대됨</source>
        <translation>已邀請</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>초대 전</source>
        <translation>尚未邀請</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>當機</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>螢幕截圖</translation>
    </message>
    <message>
        <source>테스터</source>
        <translation>測試人員</translation>
    </message>
    <message>
        <source>로그인 필요 없음</source>
        <translation>不需要登入</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다</source>
        <translation>無法下載螢幕截圖</translation>
    </message>
    <message>
        <source>받은 내용이 이미지가 아닙니다.</source>
        <translation>收到的內容不是圖片。</translation>
    </message>
</context>
<context>
    <name>TextRules</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and its value, as in &quot;서명: 업로드 키&quot;; %1 is the label, %2 the value.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>ToolFailureText</name>
    <message>
        <source>강제로 종료되었습니다 (SIGKILL). 메모리가 모자라면 시스템이 이렇게 끝냅니다.</source>
        <translation>已被強制終止（SIGKILL）。記憶體不足時，系統會以這種方式結束程序。</translation>
    </message>
    <message>
        <source>종료 요청(SIGTERM)을 받고 끝났습니다.</source>
        <translation>收到終止要求 (SIGTERM) 後結束。</translation>
    </message>
    <message>
        <source>시그널 %1 끝났습니다.</source>
        <extracomment>%1 is the signal&apos;s number with its particle: &quot;6 으로&quot;.</extracomment>
        <translation>因訊號 %1 結束。</translation>
    </message>
</context>
<context>
    <name>ToolVersions</name>
    <message>
        <source> (AGP 내장)</source>
        <translation> (AGP 內建)</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>휴지통을 쓸 수 없는 볼륨입니다: %1</source>
        <translation>此卷宗無法使用垃圾桶：%1</translation>
    </message>
    <message>
        <source>휴지통으로 옮기지 못했습니다: %1</source>
        <translation>無法移到垃圾桶：%1</translation>
    </message>
    <message>
        <source>휴지통으로 옮기지 못했습니다: %1 (%2)</source>
        <translation>無法移到垃圾桶：%1（%2）</translation>
    </message>
    <message>
        <source>바로 삭제하지 못했습니다: %1 (%2)</source>
        <translation>無法直接刪除：%1（%2）</translation>
    </message>
</context>
<context>
    <name>UnreadableFiles</name>
    <message>
        <source>%1 · %2: %3</source>
        <extracomment>%1 is what the file holds (&quot;설정&quot;), %2 its path, %3 the system&apos;s reason.</extracomment>
        <translation>%1 · %2：%3</translation>
    </message>
    <message>
        <source>다음 파일을 읽을 수 없어 손대지 않고 그대로 둡니다. 이번 실행에서 바뀐 내용은 이 파일에 저장되지 않습니다. 파일을 읽을 수 있게 한 뒤 앱을 다시 시작하세요.</source>
        <translation>以下檔案無法讀取，將保持原樣不做變動。本次執行中的變更不會儲存至這些檔案。請讓檔案可讀取後重新啟動 App。</translation>
    </message>
</context>
<context>
    <name>VendorNote</name>
    <message>
        <source>업체</source>
        <translation type="vanished">供應商</translation>
    </message>
    <message>
        <source>Framework정보</source>
        <translation type="vanished">Framework資訊</translation>
    </message>
    <message>
        <source>설명</source>
        <translation type="vanished">說明</translation>
    </message>
    <message>
        <source>용도</source>
        <translation type="vanished">用途</translation>
    </message>
    <message>
        <source>변경</source>
        <translation type="vanished">變更</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation type="vanished">歷史</translation>
    </message>
    <message>
        <source>yyyy년 MM월 dd일</source>
        <translation type="vanished">yyyy/MM/dd</translation>
    </message>
    <message>
        <source>Framework 정보</source>
        <translation type="vanished">Framework 資訊</translation>
    </message>
    <message>
        <source>사용 Framework</source>
        <translation type="vanished">使用的 Framework</translation>
    </message>
    <message>
        <source>변경 내역</source>
        <translation type="vanished">變更記錄</translation>
    </message>
</context>
<context>
    <name>VendorNotePane</name>
    <message>
        <source>용도</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>README 열기</source>
        <translation>打開 README</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>변경 내역</source>
        <translation>變更記錄</translation>
    </message>
    <message>
        <source>기록 없음</source>
        <translation>沒有記錄</translation>
    </message>
    <message>
        <source>Package.resolved · Gradle 원격 의존성</source>
        <translation>Package.resolved · Gradle 遠端相依項目</translation>
    </message>
    <message>
        <source>· 최근 %1</source>
        <translation>· 最近 %1</translation>
    </message>
    <message>
        <source>README.md 없음</source>
        <translation>沒有 README.md</translation>
    </message>
    <message>
        <source>README 가 있지만 업체 메모로 읽지 못했습니다</source>
        <translation>有 README，但無法讀取為供應商備註</translation>
    </message>
</context>
<context>
    <name>VersionCatalog</name>
    <message>
        <source>gradle/libs.versions.toml 이 올바른 TOML 이 아닙니다 (%1행 %2열: %3). Gradle 도 이 파일을 읽지 못합니다.</source>
        <translation>gradle/libs.versions.toml 不是有效的 TOML（第 %1 行第 %2 欄：%3）。Gradle 也無法讀取此檔案。</translation>
    </message>
    <message>
        <source>표와 키가 %1단계를 넘게 겹쳐 있습니다</source>
        <translation>表格與鍵的巢狀超過 %1 層</translation>
    </message>
</context>
<context>
    <name>VersionSources</name>
    <message>
        <source>저장소의 응답이 너무 느려 중단했습니다.</source>
        <translation>存放庫回應太慢，已中止。</translation>
    </message>
    <message>
        <source>저장소가 로그인을 요구합니다 — 비공개 저장소이거나 주소가 틀렸습니다.</source>
        <translation>存放庫要求登入 — 可能是私人存放庫，或位址錯誤。</translation>
    </message>
    <message>
        <source>저장소를 찾지 못했습니다 — 주소를 확인하세요.</source>
        <translation>找不到存放庫 — 請確認位址。</translation>
    </message>
    <message>
        <source>git ls-remote 실패 (exit %1)</source>
        <translation>git ls-remote 失敗（exit %1）</translation>
    </message>
    <message>
        <source>git ls-remote 실패: %1</source>
        <translation>git ls-remote 失敗：%1</translation>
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
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VeskLoadingIndicator</name>
    <message>
        <source>불러오는 중</source>
        <translation>載入中</translation>
    </message>
</context>
<context>
    <name>VeskLoadingOverlay</name>
    <message>
        <source>불러오는 중…</source>
        <translation>正在載入…</translation>
    </message>
</context>
<context>
    <name>VeskSubMenuBar</name>
    <message>
        <source>하위 메뉴</source>
        <translation>子選單</translation>
    </message>
</context>
<context>
    <name>VeskSubMenuStyle</name>
    <message>
        <source>탭 바 안에 펼치기</source>
        <translation>在分頁列內展開</translation>
    </message>
    <message>
        <source>탭 바 위에 띄우기</source>
        <translation>浮動在分頁列上方</translation>
    </message>
</context>
<context>
    <name>VeskSubMenuStyleMenu</name>
    <message>
        <source>하위 메뉴 모양 바꾸기</source>
        <translation>變更子選單樣式</translation>
    </message>
    <message>
        <source>하위 메뉴 모양</source>
        <translation>子選單樣式</translation>
    </message>
</context>
<context>
    <name>WebRequest</name>
    <message>
        <source>서버가 응답하지 않습니다 (시간 초과).</source>
        <translation>伺服器沒有回應（逾時）。</translation>
    </message>
    <message>
        <source>요청을 취소했습니다.</source>
        <translation>已取消要求。</translation>
    </message>
    <message>
        <source>안전한 주소(https)가 아니라 보내지 않았습니다: %1</source>
        <translation>不是安全的位址（https），未傳送：%1</translation>
    </message>
    <message>
        <source>다른 서버로 넘기는 응답이라 따라가지 않았습니다.</source>
        <translation>這是重新導向至其他伺服器的回應，未跟隨。</translation>
    </message>
    <message>
        <source>네트워크 오류: %1</source>
        <translation>網路錯誤：%1</translation>
    </message>
    <message>
        <source>받은 내용을 파일에 쓰지 못했습니다: %1</source>
        <translation>無法將收到的內容寫入檔案：%1</translation>
    </message>
    <message>
        <source>받을 파일을 만들지 못했습니다: %1 (%2)</source>
        <translation>無法建立下載檔案：%1（%2）</translation>
    </message>
    <message>
        <source>서버가 보낸 내용이 너무 커서 받다가 멈췄습니다 (%1 바이트 넘음).</source>
        <translation>伺服器傳送的內容太大，已停止接收（超過 %1 位元組）。</translation>
    </message>
    <message>
        <source>인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인하세요.</source>
        <translation>未連上網際網路。請確認網路連線。</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>읽지 않은 기록 %1개</source>
        <translation>歷史記錄中有 %1 則未讀</translation>
    </message>
</context>
<context>
    <name>WriteBehind</name>
    <message>
        <source>읽을 수 없는 파일을 옆에 남겨 두지 못했습니다</source>
        <translation>無法在旁邊保留無法讀取的檔案</translation>
    </message>
</context>
<context>
    <name>ZipError</name>
    <message>
        <source>zip 형식이 아닙니다</source>
        <translation>不是 zip 格式</translation>
    </message>
    <message>
        <source>zip 파일이 잘렸습니다</source>
        <translation>zip 檔案已截斷</translation>
    </message>
    <message>
        <source>zip 목록과 실제 항목이 서로 다릅니다</source>
        <translation>zip 目錄與實際項目不一致</translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다: %1 (%2)</source>
        <translation>無法讀取檔案：%1（%2）</translation>
    </message>
    <message>
        <source>파일을 열지 못했습니다: %1 (%2)</source>
        <translation>無法打開檔案：%1（%2）</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>無法寫入檔案：%1（%2）</translation>
    </message>
</context>
</TS>
