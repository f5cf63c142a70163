<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ko">
<context>
    <name></name>
    <message>
        <source>기본 언어 설정</source>
        <translation type="vanished">デフォルトの言語の設定</translation>
    </message>
    <message>
        <source>스토어 설명이 없음</source>
        <translation type="vanished">ストアの掲載情報がありません</translation>
    </message>
    <message>
        <source>모든 언어에 %1</source>
        <translation type="vanished">すべての言語に%1</translation>
    </message>
    <message>
        <source>언어 없음</source>
        <translation type="vanished">言語なし</translation>
    </message>
    <message>
        <source>%1개 언어</source>
        <translation type="vanished">%1言語</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation type="vanished">アイコン</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation type="vanished">フィーチャー グラフィック</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation type="vanished">スマートフォンのスクリーンショット</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation type="vanished">すべての言語</translation>
    </message>
    <message>
        <source>테스트 트랙 배포</source>
        <translation type="vanished">テストトラックへのリリース</translation>
    </message>
    <message>
        <source>%1개 트랙</source>
        <translation type="vanished">%1トラック</translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="vanished">なし</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation type="vanished">製品版リリース</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation type="vanished">公開完了</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation type="vanished">変更を適用</translation>
    </message>
    <message>
        <source>적용하지 않은 변경 %1개</source>
        <translation type="vanished">未適用の変更: %1件</translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation type="vanished">保留中の変更はありません</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰</source>
        <translation type="vanished">未返信のレビュー</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1件</translation>
    </message>
    <message>
        <source>올릴 버전을 고르세요.</source>
        <translation type="vanished">リリースするバージョンを選択してください。</translation>
    </message>
    <message>
        <source>이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요.</source>
        <translation type="vanished">このアプリにまだアップロードされていないバンドルです。先にAABをアップロードしてください。</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다.</source>
        <translation type="vanished">段階的公開の割合は0より大きく1より小さくする必要があります。</translation>
    </message>
    <message>
        <source>배포 중인 릴리스가 없어 중단할 것이 없습니다.</source>
        <translation type="vanished">公開中のリリースがないため、停止するものはありません。</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation type="vanished">変更%1件を適用してください</translation>
    </message>
    <message>
        <source>적용하면 Google Play 에 바로 반영되고, 커밋하면 검토로 나갑니다.</source>
        <translation type="vanished">適用するとGoogle Playにすぐ反映され、コミットすると審査に送信されます。</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation type="vanished">適用する変更を表示</translation>
    </message>
    <message>
        <source>스토어 설명이 없습니다</source>
        <translation type="vanished">ストアの掲載情報がありません</translation>
    </message>
    <message>
        <source>Play 는 앱 이름 · 설명을 언어별로 하나씩 갖습니다.</source>
        <translation type="vanished">Playではアプリ名・説明を言語ごとに1つずつ持ちます。</translation>
    </message>
    <message>
        <source>문구 쓰기</source>
        <translation type="vanished">テキストを書く</translation>
    </message>
    <message>
        <source>아이콘이 없는 언어가 있습니다</source>
        <translation type="vanished">アイコンがない言語があります</translation>
    </message>
    <message>
        <source>아이콘은 언어마다 따로 올립니다.</source>
        <translation type="vanished">アイコンは言語ごとにアップロードします。</translation>
    </message>
    <message>
        <source>이미지 보기</source>
        <translation type="vanished">画像を表示</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다</source>
        <translation type="vanished">スクリーンショットがない言語があります</translation>
    </message>
    <message>
        <source>Play 는 휴대전화 스크린샷을 언어마다 따로 받습니다.</source>
        <translation type="vanished">Playではスマートフォンのスクリーンショットを言語ごとに受け付けます。</translation>
    </message>
    <message>
        <source>긴 설명을 채우세요</source>
        <translation type="vanished">詳しい説明を入力してください</translation>
    </message>
    <message>
        <source>비어 있는 언어가 있습니다.</source>
        <translation type="vanished">空の言語があります。</translation>
    </message>
    <message>
        <source>테스트 트랙에 배포된 것이 없습니다</source>
        <translation type="vanished">テストトラックにリリースされたものはありません</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 올려 먼저 써 보세요.</source>
        <translation type="vanished">まず内部テスト トラックにリリースして試してください。</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation type="vanished">トラックを表示</translation>
    </message>
    <message>
        <source>프로덕션에 배포된 것이 없습니다</source>
        <translation type="vanished">製品版にリリースされたものはありません</translation>
    </message>
    <message>
        <source>테스트에서 확인한 버전을 프로덕션에 올리세요.</source>
        <translation type="vanished">テストで確認したバージョンを製品版にリリースしてください。</translation>
    </message>
    <message>
        <source>문제가 없으면 비율을 올리거나 100%로 마무리하세요.</source>
        <translation type="vanished">問題がなければ割合を上げるか、100%で完了してください。</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰 %1개</source>
        <translation type="vanished">未返信のレビュー: %1件</translation>
    </message>
    <message>
        <source>리뷰에 답하면 사용자에게 알림이 갑니다.</source>
        <translation type="vanished">レビューに返信するとユーザーに通知されます。</translation>
    </message>
    <message>
        <source>리뷰 보기</source>
        <translation type="vanished">レビューを表示</translation>
    </message>
    <message>
        <source>배포된 상태입니다</source>
        <translation type="vanished">リリース済みです</translation>
    </message>
    <message>
        <source>고친 것이 없으면 이렇게 유지됩니다.</source>
        <translation type="vanished">変更しなければこのままです。</translation>
    </message>
    <message>
        <source>시작하기 전</source>
        <translation type="vanished">始める前に</translation>
    </message>
    <message>
        <source>앱 콘텐츠 — 선언</source>
        <translation type="vanished">アプリのコンテンツ — 申告</translation>
    </message>
    <message>
        <source>스토어에 보이는 정보</source>
        <translation type="vanished">ストアに表示される情報</translation>
    </message>
    <message>
        <source>테스트와 출시</source>
        <translation type="vanished">テストとリリース</translation>
    </message>
    <message>
        <source>기본 언어 등록정보</source>
        <translation type="vanished">メインのストアの掲載情報</translation>
    </message>
    <message>
        <source>스크린샷 %1장 더</source>
        <translation type="vanished">スクリーンショットあと%1枚</translation>
    </message>
    <message>
        <source>앱 번들 %1개가 올라가 있습니다.</source>
        <translation type="vanished">App Bundleが%1個アップロードされています。</translation>
    </message>
    <message>
        <source>이 앱이 Google Play 에서 앱 정보를 읽었습니다 — 연결이 됐습니다.</source>
        <translation type="vanished">このアプリでGoogle Playからアプリ情報を読み込みました — 接続できています。</translation>
    </message>
    <message>
        <source>연락처 이메일이 있습니다. 카테고리 · 태그는 API 로 읽을 수 없어 Play Console 에서 확인하세요.</source>
        <translation type="vanished">連絡先のメールアドレスがあります。カテゴリ・タグはAPIで読み込めないため、Play Consoleで確認してください。</translation>
    </message>
    <message>
        <source>남은 것: %1</source>
        <translation type="vanished">不足: %1</translation>
    </message>
    <message>
        <source>기본 언어의 앱 이름 · 설명, 아이콘, 그래픽 이미지, 스크린샷이 모두 있습니다.</source>
        <translation type="vanished">デフォルトの言語のアプリ名・説明、アイコン、グラフィック画像、スクリーンショットがすべてそろっています。</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 릴리스가 있습니다.</source>
        <translation type="vanished">内部テスト トラックにリリースがあります。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙(%1)에 릴리스가 있습니다.</source>
        <translation type="vanished">クローズド テスト トラック(%1)にリリースがあります。</translation>
    </message>
    <message>
        <source>프로덕션 트랙에서 배포 중인 릴리스가 있습니다.</source>
        <translation type="vanished">製品版トラックで公開中のリリースがあります。</translation>
    </message>
    <message>
        <source>CSV 형식이 아닙니다. Play Console 「데이터 보안」 에서 내보낸 파일을 쓰세요.</source>
        <translation type="vanished">CSV形式ではありません。Play Consoleの「データ セーフティ」からエクスポートしたファイルを使用してください。</translation>
    </message>
    <message>
        <source>릴리스 반영하는 중…</source>
        <translation type="vanished">リリースを反映しています…</translation>
    </message>
    <message>
        <source>%1 트랙 상태 변경</source>
        <translation type="vanished">%1トラックのステータスを変更</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation type="vanished">%1トラックにリリース</translation>
    </message>
    <message>
        <source>단계적 출시를 중단했습니다.</source>
        <translation type="vanished">段階的公開を停止しました。</translation>
    </message>
    <message>
        <source>%1 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation type="vanished">%1トラックに反映しました。反映されるまで数時間かかることがあります。</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation type="vanished">パッケージ名が空です。画面上部のパッケージ名の欄に入力してください。</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation type="vanished">新しいクローズド テスト トラックの名前を入力してください。</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요.</source>
        <translation type="vanished">同じ名前のトラックがすでにあります。別の名前にするか、既存のトラックを選択してください。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만드는 중…</source>
        <translation type="vanished">クローズド テスト トラックを作成しています…</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation type="vanished">クローズド テスト トラック%1を作成</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙을 만들었습니다.</source>
        <translation type="vanished">クローズド テスト トラック%1を作成しました。</translation>
    </message>
    <message>
        <source>이 서비스 계정으로는 리뷰를 볼 수 없습니다. Play Console 의 사용자 및 권한에서 「답변 달기」 권한을 확인하세요.</source>
        <translation type="vanished">このサービスアカウントではレビューを表示できません。Play Consoleの「ユーザーと権限」で「レビューへの返信」権限を確認してください。</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation type="vanished">返信を投稿しています…</translation>
    </message>
    <message>
        <source>리뷰에 답변</source>
        <translation type="vanished">レビューに返信</translation>
    </message>
    <message>
        <source>답변을 보냈습니다.</source>
        <translation type="vanished">返信を送信しました。</translation>
    </message>
    <message>
        <source>연락처를 읽는 중…</source>
        <translation type="vanished">連絡先情報を読み込んでいます…</translation>
    </message>
    <message>
        <source>연락처를 저장하는 중…</source>
        <translation type="vanished">連絡先情報を保存しています…</translation>
    </message>
    <message>
        <source>연락처 변경</source>
        <translation type="vanished">連絡先情報の変更</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation type="vanished">Google Playがこの変更を自動で審査に送信しなかったため、保存のみ行いました。Play Consoleの「公開の概要」で「変更を審査に送信」を押してください (却下されたアップデートがある場合など)。</translation>
    </message>
    <message>
        <source>연락처를 저장했습니다.</source>
        <translation type="vanished">連絡先情報を保存しました。</translation>
    </message>
    <message>
        <source>데이터 보안을 올리는 중…</source>
        <translation type="vanished">データ セーフティをアップロードしています…</translation>
    </message>
    <message>
        <source>데이터 보안 CSV 올림</source>
        <translation type="vanished">データ セーフティのCSVをアップロード</translation>
    </message>
    <message>
        <source>올린 내용은 Play Console 「앱 콘텐츠 › 데이터 보안」 에서 확인하세요. Google Play 는 이 정보를 앱 검토 때 함께 검토합니다.</source>
        <translation type="vanished">アップロードした内容はPlay Consoleの「アプリのコンテンツ › データ セーフティ」で確認してください。Google Playはこの情報をアプリの審査の際に併せて審査します。</translation>
    </message>
    <message>
        <source>데이터 보안을 올렸습니다.</source>
        <translation type="vanished">データ セーフティをアップロードしました。</translation>
    </message>
    <message>
        <source>홈</source>
        <translation type="vanished">ホーム</translation>
    </message>
    <message>
        <source>문구</source>
        <translation type="vanished">テキスト</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation type="vanished">画像</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation type="vanished">トラック</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation type="vanished">レビュー</translation>
    </message>
    <message>
        <source>앱 설정</source>
        <translation type="vanished">アプリの設定</translation>
    </message>
    <message>
        <source>언어별</source>
        <translation type="vanished">言語別</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation type="vanished">項目別</translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴</source>
        <translation type="vanished">Google Playから取り込み済み</translation>
    </message>
    <message>
        <source>저장하고 검토에 보내는 중…</source>
        <translation type="vanished">保存して審査に送信しています…</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation type="vanished">Google Playに保存して審査</translation>
    </message>
    <message>
        <source>Google Play 가 이 언어를 추가하지 않았습니다: %1. Play 가 지원하는 언어인지 확인하세요.</source>
        <translation type="vanished">Google Playがこの言語を追加しませんでした: %1。Playが対応している言語か確認してください。</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 검토에 보냈습니다.</source>
        <translation type="vanished">Google Playに保存し、審査に送信しました。</translation>
    </message>
    <message>
        <source>Google Play 에 저장했습니다.</source>
        <translation type="vanished">Google Playに保存しました。</translation>
    </message>
    <message>
        <source>이 언어에는 스토어 설명이 없어 이미지를 붙일 수 없습니다. 먼저 문구를 만드세요.</source>
        <translation type="vanished">この言語にはストアの掲載情報がないため、画像を追加できません。先にテキストを作成してください。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation type="vanished">アップロードできるのはPNGまたはJPEGのみです。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation type="vanished">追加できるのはPNGまたはJPEGのみです: %1</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 이미지가 없습니다.</source>
        <translation type="vanished">ドロップした項目にPNG・JPEG画像がありません。</translation>
    </message>
    <message>
        <source>%1 의 이 자리를 대신할 이미지를 고르세요 (Play 는 순서 변경 API 가 없어 지우고 다시 올립니다)</source>
        <translation type="vanished">%1のこの位置に置き換える画像を選択してください (Playには並べ替えのAPIがないため、削除してから再度アップロードします)</translation>
    </message>
    <message>
        <source>고른 파일을 이 종류에 쓸 수 없습니다. PNG 또는 JPEG 이미지를 고르세요.</source>
        <translation type="vanished">選択したファイルはこの種類には使用できません。PNGまたはJPEG画像を選択してください。</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중… %2 / %3</source>
        <translation type="vanished">%1の画像をダウンロードしています… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 이미지는 받을 주소가 없어 가져올 수 없습니다. 다시 읽은 뒤 해 보세요.</source>
        <translation type="vanished">%1の画像にはダウンロード先のURLがないため、取り込めません。再読み込みしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source> — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation type="vanished"> — 「置き換え」で取り込むか、何枚か外してください。</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중…</source>
        <translation type="vanished">%1の画像をダウンロードしています…</translation>
    </message>
    <message>
        <source>이미지를 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation type="vanished">画像をダウンロードできませんでした。インターネット接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요.</source>
        <translation type="vanished">%1枚はGoogle Play上の元のファイルと同じか確認できませんでした。元より小さいサイズでダウンロードされた可能性があるため、元のファイルがあればそちらに置き換えてください。</translation>
    </message>
    <message>
        <source>%1장은 받을 주소가 없어 뺐습니다.</source>
        <translation type="vanished">ダウンロード先のURLがない%1枚を除外しました。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다.</source>
        <translation type="vanished">%1から%2枚を取り込みました。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.</source>
        <translation type="vanished">%1から%2枚を取り込みました。「保存して審査」を押したときにアップロードします。</translation>
    </message>
    <message>
        <source>작년</source>
        <translation type="vanished">昨年</translation>
    </message>
    <message>
        <source>내년</source>
        <translation type="vanished">来年</translation>
    </message>
    <message>
        <source>%1년 전</source>
        <translation type="vanished">%1年前</translation>
    </message>
    <message>
        <source>%1년 후</source>
        <translation type="vanished">%1年後</translation>
    </message>
    <message>
        <source>지난달</source>
        <translation type="vanished">先月</translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation type="vanished">来月</translation>
    </message>
    <message>
        <source>%1개월 전</source>
        <translation type="vanished">%1か月前</translation>
    </message>
    <message>
        <source>%1개월 후</source>
        <translation type="vanished">%1か月後</translation>
    </message>
    <message>
        <source>지난주</source>
        <translation type="vanished">先週</translation>
    </message>
    <message>
        <source>다음 주</source>
        <translation type="vanished">来週</translation>
    </message>
    <message>
        <source>%1주 전</source>
        <translation type="vanished">%1週間前</translation>
    </message>
    <message>
        <source>%1주 후</source>
        <translation type="vanished">%1週間後</translation>
    </message>
    <message>
        <source>어제</source>
        <translation type="vanished">昨日</translation>
    </message>
    <message>
        <source>내일</source>
        <translation type="vanished">明日</translation>
    </message>
    <message>
        <source>그저께</source>
        <translation type="vanished">一昨日</translation>
    </message>
    <message>
        <source>모레</source>
        <translation type="vanished">明後日</translation>
    </message>
    <message>
        <source>%1일 전</source>
        <translation type="vanished">%1日前</translation>
    </message>
    <message>
        <source>%1일 후</source>
        <translation type="vanished">%1日後</translation>
    </message>
    <message>
        <source>%1시간 전</source>
        <translation type="vanished">%1時間前</translation>
    </message>
    <message>
        <source>%1시간 후</source>
        <translation type="vanished">%1時間後</translation>
    </message>
    <message>
        <source>%1분 전</source>
        <translation type="vanished">%1分前</translation>
    </message>
    <message>
        <source>%1분 후</source>
        <translation type="vanished">%1分後</translation>
    </message>
    <message>
        <source>%1초 전</source>
        <translation type="vanished">%1秒前</translation>
    </message>
    <message>
        <source>%1초 후</source>
        <translation type="vanished">%1秒後</translation>
    </message>
    <message>
        <source>지금</source>
        <translation type="vanished">今</translation>
    </message>
    <message>
        <source>단계적 출시 %1</source>
        <translation type="vanished">段階的公開 %1</translation>
    </message>
    <message>
        <source>중단할 수 있는 것은 지금 나가고 있는 versionCode %1 입니다.</source>
        <translation type="vanished">停止できるのは現在公開中のversionCode %1です。</translation>
    </message>
    <message>
        <source>단계적 출시 %1 입니다</source>
        <translation type="vanished">段階的公開 %1です</translation>
    </message>
    <message>
        <source>%1 최대 %2장까지입니다. 지금 %3장이라 %4장만 더 담을 수 있습니다</source>
        <extracomment>%1 is the image kind with its particle: &quot;휴대전화 스크린샷은&quot;.</extracomment>
        <translation type="vanished">%1は最大%2枚までです。現在%3枚のため、追加できるのはあと%4枚です</translation>
    </message>
    <message>
        <source>아직 읽지 않음</source>
        <translation type="vanished">未読み込み</translation>
    </message>
    <message>
        <source>「%1」에서: %2</source>
        <extracomment>%1 is the section whose action failed, as the section bar names it: &quot;이미지&quot;.</extracomment>
        <translation type="vanished">「%1」で: %2</translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서 지우지 못해 남아 있습니다. Play Console 에서 지우세요.
%2</source>
        <translation type="vanished">保存中に外した言語%1をGoogle Playから削除できず、残っています。Play Consoleで削除してください。
%2</translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서도 지웠습니다.</source>
        <translation type="vanished">保存中に外した言語%1はGoogle Playからも削除しました。</translation>
    </message>
</context>
<context>
    <name>APKArchiveExporter</name>
    <message>
        <source>※ Gradle 이 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다</source>
        <translation>※ Gradleは終了しましたが、出力パイプが閉じられていないため、残りの出力は待ちません</translation>
    </message>
    <message>
        <source>· gradle 성공 (exit 0)</source>
        <translation>· gradle 成功 (exit 0)</translation>
    </message>
    <message>
        <source>· 업로드 진행 %1% (%2/%3)</source>
        <translation>· アップロードの進捗 %1% (%2/%3)</translation>
    </message>
    <message>
        <source>(트랙 없음)</source>
        <translation>(トラックなし)</translation>
    </message>
    <message>
        <source>(패키지 이름 없음)</source>
        <translation>(パッケージ名なし)</translation>
    </message>
    <message>
        <source>업로드: Google Play · %1 · %2</source>
        <translation>アップロード: Google Play · %1 · %2</translation>
    </message>
    <message>
        <source>※ 변형 폴더에서 찾지 못해 전체 검색으로 찾았습니다</source>
        <translation>※ バリアントのフォルダで見つからなかったため、全体検索で見つけました</translation>
    </message>
    <message>
        <source>변형 폴더: %1</source>
        <translation>バリアントのフォルダ: %1</translation>
    </message>
    <message>
        <source>산출물: %1</source>
        <translation>成果物: %1</translation>
    </message>
    <message>
        <source>⚠️ 분할 APK %1개 중 %2 만 복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 (splits 의 universalApk 를 켜세요)</source>
        <translation type="vanished">⚠️ 分割APK %1個のうち%2のみコピーしました · 他のABIのデバイスにはインストールされません (splitsのuniversalApkをオンにしてください)</translation>
    </message>
    <message>
        <source>⚠️ 변형 폴더에 산출물이 %1개 있어 %2 만 복사했습니다</source>
        <translation type="vanished">⚠️ バリアントのフォルダに成果物が%1個あるため、%2のみコピーしました</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>成果物のファイル名にフォルダの区切り文字や&apos;..&apos;は使用できません: %1</translation>
    </message>
    <message>
        <source>산출물 폴더를 만들 수 없습니다: %1</source>
        <translation>成果物のフォルダを作成できません: %1</translation>
    </message>
    <message>
        <source>산출물을 복사하지 못했습니다: %1 (%2)</source>
        <translation>成果物をコピーできませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 파일명: %2</source>
        <translation>%1のファイル名: %2</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>コピー: %1</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 건너뜀: %1</source>
        <translation>⚠️ Playへのアップロードをスキップ: %1</translation>
    </message>
    <message>
        <source>⚠️ Google Play 업로드를 쓸 수 없습니다</source>
        <translation>⚠️ Google Playへのアップロードは使用できません</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 실패: %1</source>
        <translation>⚠️ Playへのアップロードに失敗: %1</translation>
    </message>
    <message>
        <source>※ %1 없음: %2</source>
        <translation>※ %1なし: %2</translation>
    </message>
    <message>
        <source>⚠️ 예전 %1 삭제 실패: %2</source>
        <translation>⚠️ 以前の%1の削除に失敗: %2</translation>
    </message>
    <message>
        <source>⚠️ %1 복사 실패: %2</source>
        <translation>⚠️ %1のコピーに失敗: %2</translation>
    </message>
    <message>
        <source>※ 「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt · 네이티브 심볼은 올리지 않습니다</source>
        <translation>※ 「mapping.txt・シンボルを保管」がオフのため、mapping.txt・ネイティブシンボルはアップロードしません</translation>
    </message>
    <message>
        <source>※ Kotlin/Java target 강제 안 함 — 프로젝트 compileOptions/kotlinOptions 유지</source>
        <translation>※ Kotlin/Javaのtargetは強制しません — プロジェクトのcompileOptions/kotlinOptionsを維持</translation>
    </message>
    <message>
        <source>※ Kotlin/Java toolchain %1 강제 (init-script)</source>
        <translation>※ Kotlin/Javaのtoolchainを%1に強制 (init-script)</translation>
    </message>
    <message>
        <source>⚠️ JVM %1 init-script 생성 실패 — 프로젝트 기본 JVM 설정을 사용합니다.</source>
        <translation>⚠️ JVM %1のinit-scriptの作成に失敗 — プロジェクトのデフォルトのJVM設定を使用します。</translation>
    </message>
    <message>
        <source>clean 선행</source>
        <translation>cleanを先に実行</translation>
    </message>
    <message>
        <source>빌드 옵션: %1</source>
        <translation>ビルドオプション: %1</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Gradle 작업: %1</source>
        <translation>Gradleタスク: %1</translation>
    </message>
    <message>
        <source>⚠️ Gradle 이 시그널 %1 끝났습니다</source>
        <extracomment>%1 is the signal&apos;s number with its particle: &quot;9 로&quot;.</extracomment>
        <translation>⚠️ Gradleがシグナル%1で終了しました</translation>
    </message>
    <message>
        <source>※ %1 이번 빌드에서 만들어지지 않아(예전 빌드 파일) 쓰지 않습니다: %2</source>
        <extracomment>%1 is the file with its particle: &quot;native-debug-symbols.zip 은&quot;.</extracomment>
        <translation>※ %1は今回のビルドで作成されていない (以前のビルドのファイル) ため使用しません: %2</translation>
    </message>
    <message>
        <source>※ 예전 빌드의 %1 지웠습니다</source>
        <extracomment>%1 is the file with its particle: &quot;native-debug-symbols.zip 을&quot;.</extracomment>
        <translation>※ 以前のビルドの%1を削除しました</translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 분할 APK %n개 중 %1 만 복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 (splits 의 universalApk 를 켜세요)</source>
        <translation>
            <numerusform>⚠️ 分割APK %n個のうち%1のみコピーしました。他のABIのデバイスにはインストールされません (splitsのuniversalApkを有効にしてください)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 변형 폴더에 산출물이 %n개 있어 %1 만 복사했습니다</source>
        <translation>
            <numerusform>⚠️ バリアントフォルダに成果物が%n個あるため、%1のみコピーしました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKBuildError</name>
    <message>
        <source>build/outputs 에서 .%1 산출물을 찾지 못했습니다. Gradle 로그를 확인하세요.</source>
        <translation>build/outputsで.%1の成果物が見つかりませんでした。Gradleのログを確認してください。</translation>
    </message>
    <message>
        <source>Gradle 빌드 실패 (exit %1). 로그를 확인하세요.</source>
        <translation>Gradleのビルドに失敗しました (exit %1)。ログを確認してください。</translation>
    </message>
    <message>
        <source>gradlew 또는 gradle 실행 파일을 찾지 못했습니다. 프로젝트 루트에 gradlew 가 있는지 확인하세요.</source>
        <translation>gradlewまたはgradleの実行ファイルが見つかりませんでした。プロジェクトのルートにgradlewがあるか確認してください。</translation>
    </message>
    <message>
        <source>Android application 모듈을 찾지 못했습니다.</source>
        <translation>Android applicationモジュールが見つかりませんでした。</translation>
    </message>
    <message>
        <source>사용할 JDK 를 선택하세요. 설치된 JDK 가 없으면 Android Studio 또는 Temurin 을 설치하세요.</source>
        <translation>使用するJDKを選択してください。JDKがインストールされていない場合は、Android StudioまたはTemurinをインストールしてください。</translation>
    </message>
    <message>
        <source>Gradle 빌드 실패 (exit %1): %2 · 로그를 확인하세요.</source>
        <translation>Gradleビルドに失敗しました (exit %1、詳しくはログを参照): %2</translation>
    </message>
</context>
<context>
    <name>APKEnvironmentCard</name>
    <message>
        <source>… 외 %1개</source>
        <translation type="vanished">… ほか%1個</translation>
    </message>
    <message>
        <source>AAB (bundle · Play 업로드)</source>
        <translation>AAB (Playにアップロードするバンドル)</translation>
    </message>
    <message>
        <source>Play 업로드는 AAB 만</source>
        <translation>PlayへのアップロードはAABのみ</translation>
    </message>
    <message>
        <source>Google Play 업로드는 AAB 에서만 합니다. AAB 를 고르면 업로드 설정이 나타납니다</source>
        <translation>Google PlayへのアップロードはAABからのみ行います。AABを選択するとアップロードの設定が表示されます</translation>
    </message>
    <message>
        <source>산출물</source>
        <translation>成果物</translation>
    </message>
    <message>
        <source>검색 중…</source>
        <translation>検索しています…</translation>
    </message>
    <message>
        <source>설치된 JDK 없음</source>
        <translation>JDKがインストールされていません</translation>
    </message>
    <message>
        <source>Android Studio 또는 Temurin 등 JDK 를 설치한 뒤 새로고침하세요.</source>
        <translation>Android StudioやTemurinなどのJDKをインストールしてから更新してください。</translation>
    </message>
    <message>
        <source>프로젝트: </source>
        <translation>プロジェクト: </translation>
    </message>
    <message>
        <source>프로젝트 값으로</source>
        <translation>プロジェクトの値にする</translation>
    </message>
    <message>
        <source>프로젝트 설정에서 고른 JDK 로 되돌립니다</source>
        <translation>プロジェクトの設定で選択したJDKに戻します</translation>
    </message>
    <message>
        <source>선택한 JDK 로 toolchain·jvmTarget 강제</source>
        <translation>選択したJDKでtoolchain・jvmTargetを強制</translation>
    </message>
    <message>
        <source>프로젝트의 compileOptions/kotlinOptions 를 init-script 로 덮어씁니다</source>
        <translation>プロジェクトのcompileOptions/kotlinOptionsをinit-scriptで上書きします</translation>
    </message>
    <message>
        <source>Gradle 작업</source>
        <translation>Gradleタスク</translation>
    </message>
    <message>
        <source>clean 먼저</source>
        <translation>先にclean</translation>
    </message>
    <message>
        <source>assemble 전에 :모듈:clean 을 실행합니다</source>
        <translation>assembleの前に:モジュール:cleanを実行します</translation>
    </message>
    <message>
        <source>--offline · 의존성을 내려받지 않고 캐시만 씁니다</source>
        <translation>--offline: 依存関係をダウンロードせず、キャッシュのみを使用します</translation>
    </message>
    <message>
        <source>--no-daemon · 데몬 없이 1회성 프로세스로 빌드합니다</source>
        <translation>--no-daemon: デーモンを使わず、1回限りのプロセスでビルドします</translation>
    </message>
    <message>
        <source>프로젝트 값</source>
        <translation>プロジェクトの値</translation>
    </message>
    <message>
        <source>MB · 비우면 gradle.properties 의 org.gradle.jvmargs 사용</source>
        <translation>MB · 空欄の場合はgradle.propertiesのorg.gradle.jvmargsを使用</translation>
    </message>
    <message>
        <source>JVM 최대 메모리</source>
        <translation>JVMの最大メモリ</translation>
    </message>
    <message>
        <source>빌드 옵션</source>
        <translation>ビルドオプション</translation>
    </message>
    <message>
        <source>mapping.txt·심볼 보관</source>
        <translation>mapping.txt・シンボルを保管</translation>
    </message>
    <message>
        <source>mapping.txt · native-debug-symbols.zip 이 만들어지면 산출물 옆에 &lt;파일명&gt;.mapping.txt · &lt;파일명&gt;.native-debug-symbols.zip 으로 복사합니다</source>
        <translation>mapping.txt・native-debug-symbols.zipが作成されると、成果物の隣に&lt;ファイル名&gt;.mapping.txt・&lt;ファイル名&gt;.native-debug-symbols.zipとしてコピーします</translation>
    </message>
    <message>
        <source>빌드 후 검사</source>
        <translation>ビルド後にチェック</translation>
    </message>
    <message>
        <source>%1 의 서명 · 패키지 · 버전을 확인해 &lt;파일명&gt;.inspection.json 으로 남깁니다</source>
        <translation>%1の署名・パッケージ・バージョンを確認し、&lt;ファイル名&gt;.inspection.jsonとして残します</translation>
    </message>
    <message>
        <source>완료 알림</source>
        <translation>完了時に通知</translation>
    </message>
    <message>
        <source>작업이 끝나면 데스크톱 알림을 보냅니다</source>
        <translation>ジョブが終了するとデスクトップ通知を送ります</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message>
        <source>빌드 후</source>
        <translation>ビルド後</translation>
    </message>
    <message>
        <source>찾지 못함</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>프로젝트 Gradle 설정(signingConfigs)을 그대로 사용합니다. Release 키스토어가 프로젝트에 구성돼 있어야 합니다.</source>
        <translation>プロジェクトのGradle設定 (signingConfigs) をそのまま使用します。Releaseのキーストアがプロジェクトに構成されている必要があります。</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>성공하면 %1 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>成功すると%1をファイルマネージャで選択して表示します (アプリが前面にあり、待機中のジョブがない場合)</translation>
    </message>
    <message numerus="yes">
        <source>… 외 %n개</source>
        <translation>
            <numerusform>… ほか%n個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKExportFormView</name>
    <message>
        <source>Gradle 프로젝트 설정, 빌드 환경, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다.</source>
        <translation>Gradleプロジェクトの設定、ビルド環境、配布情報を1つの画面で整えてからエクスポートします。</translation>
    </message>
    <message>
        <source>Gradle 프로젝트 폴더 선택</source>
        <translation>Gradleプロジェクトのフォルダを選択</translation>
    </message>
    <message>
        <source>%1 생성</source>
        <translation>%1を生成</translation>
    </message>
    <message>
        <source>프로젝트</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>설치된 JDK 다시 검색</source>
        <translation>インストール済みのJDKを再検索</translation>
    </message>
    <message>
        <source>빌드 환경</source>
        <translation>ビルド環境</translation>
    </message>
    <message>
        <source>Google Play 업로드는 AAB 만 올릴 수 있습니다. 「빌드 환경」 단계에서 산출물을 AAB 로 바꾸세요.</source>
        <translation>Google PlayにはAABのみアップロードできます。「ビルド環境」のステップで成果物をAABに変更してください。</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 키 선택</source>
        <translation>サービスアカウントのJSONキーを選択</translation>
    </message>
    <message>
        <source>프로젝트 · 변형</source>
        <translation>プロジェクト・バリアント</translation>
    </message>
    <message>
        <source>배포 정보 · 저장</source>
        <translation>配布情報・保存先</translation>
    </message>
    <message>
        <source>Google Play 업로드</source>
        <translation>Google Playへのアップロード</translation>
    </message>
    <message>
        <source>Gradle · 데몬 · 캐시</source>
        <translation>Gradle・デーモン・キャッシュ</translation>
    </message>
    <message>
        <source>Android SDK · bundletool</source>
        <translation>Android SDK・bundletool</translation>
    </message>
    <message>
        <source>프로젝트 정리</source>
        <translation>プロジェクトの整理</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>作業ログ</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>プロジェクトを選択してください</translation>
    </message>
    <message>
        <source>모듈 없음</source>
        <translation>モジュールなし</translation>
    </message>
    <message>
        <source>변형 %1</source>
        <translation type="vanished">バリアント %1</translation>
    </message>
    <message>
        <source>저장 폴더 없음</source>
        <translation>保存先フォルダなし</translation>
    </message>
    <message>
        <source>AAB 를 고르면 사용할 수 있습니다</source>
        <translation>AABを選択すると使用できます</translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation>%1トラック</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>데몬 %1개</source>
        <translation type="vanished">デーモン%1個</translation>
    </message>
    <message>
        <source>캐시 %1</source>
        <translation>キャッシュ %1</translation>
    </message>
    <message>
        <source>SDK 없음</source>
        <translation>SDKなし</translation>
    </message>
    <message>
        <source>build · .gradle %1</source>
        <translation>build · .gradle %1</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>도구</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>%1 %2개 생성</source>
        <translation type="vanished">%1を%2個生成</translation>
    </message>
    <message>
        <source>변형 %1개가 작업 %2개로 대기열에 들어가 순서대로 하나씩 빌드됩니다 (Ctrl+Return)</source>
        <translation>バリアント%1個がジョブ%2件としてキューに入り、順番に1つずつビルドされます (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Ctrl+Return 으로도 실행할 수 있습니다</source>
        <translation>Ctrl+Returnでも実行できます</translation>
    </message>
    <message>
        <source>
빌드가 끝나면 Google Play ‘%1’ 트랙에 올립니다</source>
        <translation>
ビルドが終わるとGoogle Playの‘%1’トラックにアップロードします</translation>
    </message>
    <message>
        <source>프로젝트 분석 실패</source>
        <translation>プロジェクトの分析に失敗</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>プロジェクトの分析</translation>
    </message>
    <message>
        <source>모듈 설정 읽는 중</source>
        <translation>モジュールの設定を読み込んでいます</translation>
    </message>
    <message>
        <source>JDK 검색 중</source>
        <translation>JDKを検索しています</translation>
    </message>
    <message>
        <source>빌드 %1개 진행 중</source>
        <translation type="vanished">%1件のビルドを実行中</translation>
    </message>
    <message>
        <source>대기 %1개</source>
        <translation type="vanished">待機中 %1件</translation>
    </message>
    <message>
        <source>준비됨</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>확인 필요</source>
        <translation>確認が必要</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>%1개 변형 · </source>
        <translation type="vanished">%1個のバリアント · </translation>
    </message>
    <message>
        <source>모듈 목록을 읽고 있습니다</source>
        <translation>モジュールの一覧を読み込んでいます</translation>
    </message>
    <message>
        <source>flavor · 버전 · applicationId 를 읽고 있습니다</source>
        <translation>flavor・バージョン・applicationIdを読み込んでいます</translation>
    </message>
    <message>
        <source>설치된 JDK 를 찾고 있습니다</source>
        <translation>インストール済みのJDKを探しています</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2</source>
        <translation>実行中 %1 · 待機中 %2</translation>
    </message>
    <message>
        <source> · Play %1 업로드</source>
        <translation type="vanished"> · Play %1 アップロード</translation>
    </message>
    <message>
        <source>작업 %1개를 대기열에 추가했습니다.</source>
        <translation>ジョブ%1件をキューに追加しました。</translation>
    </message>
    <message>
        <source>선택된 변형이 없습니다</source>
        <translation>バリアントが選択されていません</translation>
    </message>
    <message>
        <source>%1개 변형 선택됨</source>
        <translation type="vanished">%1個のバリアントを選択中</translation>
    </message>
    <message>
        <source>%1개 변형 선택됨 · </source>
        <translation type="vanished">%1個のバリアントを選択中 · </translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation type="vanished"> ほか%1個</translation>
    </message>
    <message>
        <source>불러온 트랙: %1</source>
        <translation>読み込んだトラック: %1</translation>
    </message>
    <message>
        <source>내부 테스트 · 비공개 테스트 · 공개 테스트 · 프로덕션</source>
        <translation>内部テスト・クローズド テスト・オープンテスト・製品版</translation>
    </message>
    <message>
        <source>Play Console 에서 직접 검토 · 출시합니다. 아직 게시되지 않은 앱은 초안만 올릴 수 있습니다.</source>
        <translation>確認と公開はPlay Consoleで手動で行います。まだ公開されていないアプリは下書きのみアップロードできます。</translation>
    </message>
    <message>
        <source>트랙의 모든 사용자에게 출시합니다.</source>
        <translation>トラックのすべてのユーザーに公開します。</translation>
    </message>
    <message>
        <source>이 버전의 단계적 출시를 중단 상태로 올립니다.</source>
        <translation>このバージョンを段階的公開が停止された状態でアップロードします。</translation>
    </message>
    <message>
        <source>일부 사용자에게만 출시하고 Play Console 에서 비율을 늘립니다.</source>
        <translation>一部のユーザーにのみ公開し、Play Consoleで割合を上げます。</translation>
    </message>
    <message>
        <source>⚠ 불러온 목록에 없는 트랙입니다. 이대로 올리면 업로드가 실패합니다.</source>
        <translation>⚠ 読み込んだ一覧にないトラックです。このままアップロードすると失敗します。</translation>
    </message>
    <message>
        <source>Play 에서 트랙 %1개를 불러왔습니다 · 칸 오른쪽 ⌄ 에서 종류로 고릅니다.</source>
        <translation type="vanished">Playからトラックを%1個読み込みました · 欄の右側の⌄から種類で選択します。</translation>
    </message>
    <message>
        <source>내부 테스트 · 공개 테스트 · 프로덕션은 바로 고를 수 있습니다 · 비공개 테스트는 「트랙 목록 불러오기」 후 이름을 고릅니다</source>
        <translation>内部テスト・オープンテスト・製品版はすぐに選択できますが、クローズド テストは「トラック一覧を読み込む」の後で名前を選択します</translation>
    </message>
    <message>
        <source>bundletool 확인 중</source>
        <translation>bundletoolを確認中</translation>
    </message>
    <message>
        <source>bundletool 있음</source>
        <translation>bundletoolあり</translation>
    </message>
    <message>
        <source>bundletool 없음</source>
        <translation>bundletoolなし</translation>
    </message>
    <message>
        <source>bundletool 확인 전</source>
        <translation>bundletool未確認</translation>
    </message>
    <message>
        <source>SDK 있음</source>
        <translation>SDKあり</translation>
    </message>
    <message>
        <source>작업 %1개 실패</source>
        <translation type="vanished">%1件のジョブが失敗</translation>
    </message>
    <message>
        <source>이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.</source>
        <translation>この画面で開始したジョブ%1件が失敗しました。ここをクリックしてキューでログを表示してください。</translation>
    </message>
    <message>
        <source>%1 둘 폴더 선택</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>%1の保存先フォルダを選択</translation>
    </message>
    <message>
        <source>%1 내보낼 수 있습니다</source>
        <extracomment>%1 is the build button&apos;s title with its particle: &quot;APK 생성으로&quot;.</extracomment>
        <translation>「%1」でエクスポートできます</translation>
    </message>
    <message numerus="yes">
        <source>데몬 %n개</source>
        <translation>
            <numerusform>デーモン%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n개 생성</source>
        <translation>
            <numerusform>%1 %n個を生成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n개 진행 중</source>
        <translation>
            <numerusform>ビルド%n件を実行中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>대기 %n개</source>
        <translation>
            <numerusform>待機中%n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>작업 %n개 실패</source>
        <translation>
            <numerusform>ジョブ%n件が失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 · </source>
        <translation>
            <numerusform>%n個のバリアント · </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 선택됨</source>
        <translation>
            <numerusform>%n個のバリアントを選択</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 선택됨 · </source>
        <translation>
            <numerusform>%n個のバリアントを選択 · </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> ほか%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play 에서 트랙 %n개를 불러왔습니다 · 칸 오른쪽 ⌄ 에서 종류로 고릅니다.</source>
        <translation>
            <numerusform>Playからトラックを%n個読み込みました。欄の右側の⌄から種類で選択します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>변형 %n개</source>
        <translation>
            <numerusform>%nバリアント</numerusform>
        </translation>
    </message>
    <message>
        <source>캐시 크기 알 수 없음</source>
        <translation>キャッシュのサイズ不明</translation>
    </message>
    <message>
        <source>build · .gradle 크기 알 수 없음</source>
        <translation>build · .gradle サイズ不明</translation>
    </message>
    <message>
        <source>%1 내보내고 Google Play ‘%2’ 트랙에 올릴 수 있습니다</source>
        <extracomment>%1 is the build button&apos;s title with its particle: &quot;APK 생성으로&quot;; %2 the Play track.</extracomment>
        <translation>「%1」でエクスポートし、Google Playの‘%2’トラックにアップロードできます</translation>
    </message>
</context>
<context>
    <name>APKFormController</name>
    <message>
        <source>출력 폴더: %1</source>
        <translation>出力フォルダ: %1</translation>
    </message>
    <message>
        <source>작업 %1개를 대기열에 추가했습니다.</source>
        <translation>ジョブ%1件をキューに追加しました。</translation>
    </message>
    <message>
        <source>브랜치를 바꾸지 못했습니다. %1</source>
        <translation>ブランチを切り替えられませんでした。%1</translation>
    </message>
    <message>
        <source>… 외 %1개</source>
        <translation type="vanished">… ほか%1個</translation>
    </message>
    <message>
        <source>.mapping.txt (있을 때)</source>
        <translation type="vanished">.mapping.txt (ある場合)</translation>
    </message>
    <message>
        <source>.native-debug-symbols.zip (있을 때)</source>
        <translation type="vanished">.native-debug-symbols.zip (ある場合)</translation>
    </message>
    <message>
        <source>변형 %1개 · 파일 이름 끝에 _&lt;변형&gt; 이 붙습니다.</source>
        <translation type="vanished">バリアント%1個 · ファイル名の末尾に_&lt;バリアント&gt;が付きます。</translation>
    </message>
    <message>
        <source>.mapping.txt · .native-debug-symbols.zip(있을 때)</source>
        <translation>.mapping.txt・.native-debug-symbols.zip (ある場合)</translation>
    </message>
    <message>
        <source> 변형마다 같은 이름의 %1 도 함께 생깁니다.</source>
        <translation> バリアントごとに同じ名前の%1も作成されます。</translation>
    </message>
    <message>
        <source> 앱 이름이 다른 변형은 {앱이름}_{버전} 폴더가 따로 생깁니다.</source>
        <translation> アプリ名が異なるバリアントには、別に{アプリ名}_{バージョン}フォルダが作成されます。</translation>
    </message>
    <message>
        <source>빌드 뒤 Google Play 에 업로드합니다 (트랙 %1).</source>
        <translation>ビルド後にGoogle Playにアップロードします (トラック %1)。</translation>
    </message>
    <message>
        <source>미지정</source>
        <translation>未指定</translation>
    </message>
    <message>
        <source>선택한 키가 보관함에 없습니다. 다시 고르세요.</source>
        <translation>選択したキーが保管庫にありません。もう一度選択してください。</translation>
    </message>
    <message>
        <source>트랙 목록을 불러오는 중입니다</source>
        <translation>トラック一覧を読み込んでいます</translation>
    </message>
    <message>
        <source>패키지명을 입력하거나 모듈을 선택하세요.</source>
        <translation>パッケージ名を入力するか、モジュールを選択してください。</translation>
    </message>
    <message>
        <source>트랙 목록을 불러올 수 없습니다.</source>
        <translation>トラック一覧を読み込めません。</translation>
    </message>
    <message>
        <source>트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).</source>
        <translation>トラック一覧が空です (まだ公開されていないアプリ)。</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기를 취소했습니다.</source>
        <translation>トラック一覧の読み込みをキャンセルしました。</translation>
    </message>
    <message>
        <source>네트워크 오류: %1</source>
        <translation>ネットワークエラー: %1</translation>
    </message>
    <message>
        <source>Play 업로드(%1)가 편집 세션을 쓰는 중입니다. 끝난 뒤 트랙 목록을 불러올 수 있습니다.</source>
        <translation>Playへのアップロード (%1) が編集セッションを使用中です。終了後にトラック一覧を読み込めます。</translation>
    </message>
    <message>
        <source>사용자 —</source>
        <translation>ユーザー —</translation>
    </message>
    <message>
        <source>사용자 %1%</source>
        <translation>ユーザーの%1%</translation>
    </message>
    <message>
        <source>선택한 변형 %1개를 각각 업로드합니다 (대기열 순서대로).</source>
        <translation>選択したバリアント%1個をそれぞれアップロードします (キューの順番どおり)。</translation>
    </message>
    <message>
        <source>debug 빌드는 debuggable 이라 Play Console 이 거부합니다 — debug 변형은 업로드에 실패합니다.</source>
        <translation>debugビルドはdebuggableなのでPlay Consoleに拒否されます — debugバリアントはアップロードに失敗します。</translation>
    </message>
    <message>
        <source>「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt 를 올리지 않습니다.</source>
        <translation>「mapping.txt・シンボルを保管」がオフのため、mapping.txtはアップロードしません。</translation>
    </message>
    <message>
        <source>settings.gradle / gradlew 를 찾지 못했습니다.</source>
        <translation>settings.gradle / gradlewが見つかりませんでした。</translation>
    </message>
    <message>
        <source>org.gradle.java.home 경로에 JDK 가 없습니다: %1</source>
        <translation>org.gradle.java.homeのパスにJDKがありません: %1</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 지정하세요.</source>
        <translation>Android SDKが見つかりませんでした。アプリのビルド › ツール › Android SDKでSDKのパスを指定してください。</translation>
    </message>
    <message>
        <source>local.properties 에 sdk.dir 이 없어 ANDROID_HOME 으로 전달합니다 (%1).</source>
        <translation>local.propertiesにsdk.dirがないため、ANDROID_HOMEとして渡します (%1)。</translation>
    </message>
    <message>
        <source>Play 패키지명을 입력하세요. (프로젝트에서 applicationId 를 읽지 못했습니다)</source>
        <translation>Playのパッケージ名を入力してください。(プロジェクトからapplicationIdを読み込めませんでした)</translation>
    </message>
    <message>
        <source>Android 프로젝트 폴더를 선택하세요.</source>
        <translation>Androidプロジェクトのフォルダを選択してください。</translation>
    </message>
    <message>
        <source>브랜치를 바꾸고 프로젝트를 다시 읽는 중입니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>ブランチを切り替えてプロジェクトを再読み込みしています。終了後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>모듈을 선택하세요.</source>
        <translation>モジュールを選択してください。</translation>
    </message>
    <message>
        <source>빌드 타입을 하나 이상 선택하세요.</source>
        <translation>ビルドタイプを1つ以上選択してください。</translation>
    </message>
    <message>
        <source>Flavor를 하나 이상 선택하세요.</source>
        <translation>Flavorを1つ以上選択してください。</translation>
    </message>
    <message>
        <source>Flavor(%1)를 하나 이상 선택하세요.</source>
        <translation>Flavor (%1) を1つ以上選択してください。</translation>
    </message>
    <message>
        <source>사용할 JDK 를 선택하세요.</source>
        <translation>使用するJDKを選択してください。</translation>
    </message>
    <message>
        <source>저장 폴더를 지정하세요.</source>
        <translation>保存先フォルダを指定してください。</translation>
    </message>
    <message>
        <source>배포 정보의 앱 이름이 비어 있습니다.</source>
        <translation>配布情報のアプリ名が空です。</translation>
    </message>
    <message>
        <source>배포 정보의 앱 버전이 비어 있습니다.</source>
        <translation>配布情報のアプリのバージョンが空です。</translation>
    </message>
    <message>
        <source>배포 정보의 패키지 ID 가 비어 있습니다.</source>
        <translation>配布情報のパッケージIDが空です。</translation>
    </message>
    <message>
        <source>프로젝트·모듈·JDK·저장 폴더를 확인하세요.</source>
        <translation>プロジェクト・モジュール・JDK・保存先フォルダを確認してください。</translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 %1.</source>
        <translation type="vanished">このプロジェクトにはgradlewがなく、インストール済みのGradleも見つかりませんでした。プロジェクトにGradle wrapperを追加するか、Gradleを%1。</translation>
    </message>
    <message>
        <source>같은 Git 저장소의 작업(%1 %2)이 빌드 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 바꾸세요.</source>
        <translation>同じGitリポジトリのジョブ (%1 %2) がビルド中のため、ブランチを切り替えませんでした。ジョブが終了するか、キャンセルしてから切り替えてください。</translation>
    </message>
    <message>
        <source>같은 Git 저장소의 작업(%1 %2)이 대기 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 바꾸세요.</source>
        <translation>同じGitリポジトリのジョブ (%1 %2) が待機中のため、ブランチを切り替えませんでした。ジョブが終了するか、キャンセルしてから切り替えてください。</translation>
    </message>
    <message>
        <source>브랜치를 %1 바꿨습니다.</source>
        <extracomment>%1 is the branch with its particle: &quot;main 으로&quot;.</extracomment>
        <translation>ブランチを%1に切り替えました。</translation>
    </message>
    <message>
        <source>같은 패키지에 같은 versionCode %1 올리는 변형이 여럿입니다 (%2). Play 는 먼저 올린 하나만 받고 나머지 업로드는 실패합니다 — 올릴 변형만 선택하세요.</source>
        <extracomment>%1 is the version code with its particle: &quot;12 로&quot;.</extracomment>
        <translation>同じパッケージに同じversionCode %1でアップロードするバリアントが複数あります (%2)。Playは最初にアップロードされた1つだけを受け付け、残りのアップロードは失敗します — アップロードするバリアントだけを選択してください。</translation>
    </message>
    <message>
        <source>모든 변형을 패키지명 %1 올리므로 applicationId 가 다른 변형(%2)은 업로드에 실패합니다.</source>
        <extracomment>%1 is the package with its particle: &quot;com.example.app 으로&quot;.</extracomment>
        <translation>すべてのバリアントをパッケージ名%1でアップロードするため、applicationIdが異なるバリアント (%2) はアップロードに失敗します。</translation>
    </message>
    <message>
        <source>프로젝트가 요구하는 JDK %1 설치돼 있지 않아 대체 JDK 를 골랐습니다.</source>
        <extracomment>%1 is the JDK&apos;s version with its particle: &quot;17 이&quot;.</extracomment>
        <translation>プロジェクトが必要とするJDK %1がインストールされていないため、代わりのJDKを選択しました。</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 이상이 필요합니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1にはJDK %2以上が必要です。</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1がサポートするのはJDK %2までです。選択したJDK %3では失敗する可能性があります。</translation>
    </message>
    <message>
        <source>컴파일 target 이 JDK %1 입니다. 선택한 JDK %2 에서는 빌드가 실패할 수 있습니다.</source>
        <translation>コンパイルのtargetはJDK %1です。選択したJDK %2ではビルドが失敗する可能性があります。</translation>
    </message>
    <message numerus="yes">
        <source>… 외 %n개</source>
        <translation>
            <numerusform>… ほか%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>변형 %n개 · 파일 이름 끝에 _&lt;변형&gt; 이 붙습니다.</source>
        <translation>
            <numerusform>バリアントが%n個あるため、ファイル名の末尾に_&lt;バリアント&gt;が付きます。</numerusform>
        </translation>
    </message>
    <message>
        <source>(있을 때)</source>
        <translation>(ある場合)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>two file names inside a sentence</comment>
        <translation>%1・%2</translation>
    </message>
</context>
<context>
    <name>APKFormPlayPanel</name>
    <message>
        <source>꺼짐</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>설정 필요</source>
        <translation>設定が必要</translation>
    </message>
    <message>
        <source>%1 · 목록에 없음</source>
        <translation>%1は一覧にありません</translation>
    </message>
    <message>
        <source>Google Play 업로드</source>
        <translation>Google Playへのアップロード</translation>
    </message>
    <message>
        <source>빌드 후 Play Console에 업로드</source>
        <translation>ビルド後にPlay Consoleにアップロード</translation>
    </message>
    <message>
        <source>AAB 빌드가 성공하면 Google Play Developer API 로 지정한 트랙에 올립니다</source>
        <translation>AABのビルドが成功すると、Google Play Developer APIで指定したトラックにアップロードします</translation>
    </message>
    <message>
        <source>업로드에 실패해도 빌드는 성공으로 남고, 작업 대기열에서 「다시 업로드」할 수 있습니다.</source>
        <translation>アップロードに失敗してもビルドは成功のまま残り、ジョブキューで「再アップロード」できます。</translation>
    </message>
    <message>
        <source>켜면 AAB 빌드가 끝난 뒤 서비스 계정으로 Play Console 트랙에 올립니다.</source>
        <translation>オンにすると、AABのビルド終了後にサービスアカウントでPlay Consoleのトラックにアップロードします。</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>고른 키는 시스템 키링에 넣어 둡니다. 원본 JSON 을 지워도·옮겨도 계속 쓸 수 있습니다.</source>
        <translation>選択したキーはシステムのキーリングに保存します。元のJSONを削除・移動しても引き続き使用できます。</translation>
    </message>
    <message>
        <source>서비스 계정 JSON</source>
        <translation>サービスアカウントのJSON</translation>
    </message>
    <message>
        <source>릴리스 상태</source>
        <translation>リリースのステータス</translation>
    </message>
    <message>
        <source>비우면 변형마다 applicationId 로 올립니다.</source>
        <translation>空欄の場合はバリアントごとにapplicationIdでアップロードします。</translation>
    </message>
    <message>
        <source>비우면 Play 가 versionName 으로 정합니다</source>
        <translation>空欄の場合はPlayがversionNameで決めます</translation>
    </message>
    <message>
        <source>패키지명</source>
        <translation>パッケージ名</translation>
    </message>
    <message>
        <source>릴리스 이름 (선택)</source>
        <translation>リリース名 (任意)</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>mapping.txt 업로드 (AGP 4.1 이전 프로젝트만)</source>
        <translation>mapping.txtをアップロード (AGP 4.1より前のプロジェクトのみ)</translation>
    </message>
    <message>
        <source>AGP 4.1 이상으로 만든 AAB 는 Play 가 매핑 파일을 자동으로 추출합니다. 「mapping.txt·심볼 보관」이 켜져 있어야 올립니다</source>
        <translation>AGP 4.1以降で作成したAABは、Playがマッピングファイルを自動で抽出します。「mapping.txt・シンボルを保管」がオンの場合にアップロードします</translation>
    </message>
    <message>
        <source>심사 자동 제출 안 함 (changesNotSentForReview)</source>
        <translation>審査に自動で送信しない (changesNotSentForReview)</translation>
    </message>
    <message>
        <source>커밋은 하지만 변경 사항을 심사에 보내지 않습니다. Play Console 에서 직접 「검토를 위해 전송」해야 합니다</source>
        <translation>コミットはしますが、変更を審査に送信しません。Play Consoleで「変更を審査に送信」を自分でクリックする必要があります</translation>
    </message>
    <message>
        <source>Google Cloud 콘솔 &gt; 서비스 계정 &gt; 키에서 만든 JSON 키</source>
        <translation>Google Cloudコンソール &gt; サービスアカウント &gt; キーで作成したJSONキー</translation>
    </message>
    <message>
        <source>고르세요</source>
        <translation>選択してください</translation>
    </message>
    <message>
        <source>등록된 키</source>
        <translation>登録済みのキー</translation>
    </message>
    <message>
        <source>옛 방식(경로만 저장됨): %1</source>
        <translation>旧方式 (パスのみ保存): %1</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 파일 고르기…</source>
        <translation>サービスアカウントのJSONファイルを選択…</translation>
    </message>
    <message>
        <source>JSON 파일에서 키 추가…</source>
        <translation>JSONファイルからキーを追加…</translation>
    </message>
</context>
<context>
    <name>APKMatrixChip</name>
    <message>
        <source>클릭: 선택 해제 · Alt(또는 Ctrl)+클릭: 이것만 선택</source>
        <translation>クリック: 選択を解除 · Alt (またはCtrl)+クリック: これだけを選択</translation>
    </message>
    <message>
        <source>클릭: 선택 · Alt(또는 Ctrl)+클릭: 이것만 선택</source>
        <translation>クリック: 選択 · Alt (またはCtrl)+クリック: これだけを選択</translation>
    </message>
</context>
<context>
    <name>APKProjectCard</name>
    <message>
        <source>종류</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>모듈</source>
        <translation>モジュール</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Build Type</source>
        <translation>ビルドタイプ</translation>
    </message>
    <message>
        <source>Version Name</source>
        <translation>バージョン名</translation>
    </message>
    <message>
        <source>Version Code</source>
        <translation>バージョンコード</translation>
    </message>
    <message>
        <source>예: </source>
        <translation>例: </translation>
    </message>
</context>
<context>
    <name>APKReleaseStatusColumn</name>
    <message>
        <source>단계적 출시 비율 (0 초과 1 미만, 예: 0.1 = 10%)</source>
        <translation>段階的公開の割合 (0より大きく1未満、例: 0.1 = 10%)</translation>
    </message>
    <message>
        <source>릴리스 상태</source>
        <translation>リリースのステータス</translation>
    </message>
</context>
<context>
    <name>APKTrackColumn</name>
    <message>
        <source>서비스 계정으로 Play 편집을 열어 트랙 이름을 받아 온 뒤 편집을 지웁니다 (아무것도 바꾸지 않습니다) · 패키지 %1</source>
        <translation>サービスアカウントでPlayの編集を開いてトラック名を取得した後、編集を削除します (何も変更しません) · パッケージ %1</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기</source>
        <translation>トラック一覧を読み込む</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기를 멈춥니다 (Play 설정은 아무것도 바뀌지 않습니다)</source>
        <translation>トラック一覧の読み込みを中止します (Playの設定は何も変更されません)</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>Dovenrik 정보</source>
        <translation>Dovenrikについて</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>버전 %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>AndroidBinaryXML</name>
    <message>
        <source>바이너리 XML 이 아닙니다</source>
        <translation>バイナリXMLではありません</translation>
    </message>
    <message>
        <source>바이너리 XML 이 잘려 있습니다</source>
        <translation>バイナリXMLが途中で切れています</translation>
    </message>
    <message>
        <source>바이너리 XML 에 최상위 요소가 없습니다</source>
        <translation>バイナリXMLに最上位の要素がありません</translation>
    </message>
</context>
<context>
    <name>AndroidInspectionDetailsView</name>
    <message>
        <source>%1비트</source>
        <translation>%1ビット</translation>
    </message>
    <message>
        <source>유효 ~ %1</source>
        <translation>有効期限 ~ %1</translation>
    </message>
    <message>
        <source>Firebase · Google 로그인 · App Links(assetlinks.json) 에 등록하는 값</source>
        <translation>Firebase・Googleログイン・App Links (assetlinks.json) に登録する値</translation>
    </message>
    <message>
        <source>Firebase · Google API 콘솔(OAuth 클라이언트)에 등록하는 값</source>
        <translation>Firebase・Google APIコンソール (OAuthクライアント) に登録する値</translation>
    </message>
    <message>
        <source>옛 API 콘솔 · 일부 SDK</source>
        <translation>旧APIコンソール・一部のSDK</translation>
    </message>
    <message>
        <source>키 해시</source>
        <translation>キーハッシュ</translation>
    </message>
    <message>
        <source>카카오 · 페이스북 SDK 의 키 해시 (SHA-1 을 Base64 로)</source>
        <translation>Kakao・FacebookのSDKのキーハッシュ (SHA-1をBase64に)</translation>
    </message>
    <message>
        <source>AAB 의 인증서는 업로드 키입니다. Play 앱 서명을 쓰면 사용자가 받는 앱은 Play Console › 앱 무결성의 앱 서명 키로 서명됩니다.</source>
        <translation>AABの証明書はアップロード鍵です。Playアプリ署名を使用している場合、ユーザーが受け取るアプリはPlay Console › アプリの完全性のアプリ署名鍵で署名されます。</translation>
    </message>
    <message>
        <source>Play 신고가 필요할 수 있음</source>
        <translation>Playでの申告が必要な場合あり</translation>
    </message>
    <message>
        <source>Play Console 의 권한 선언 양식 · 데이터 보안 섹션에 사용 목적을 적어야 할 수 있습니다</source>
        <translation>Play Consoleの権限申告フォーム・データ セーフティ セクションに使用目的を記入する必要がある場合があります</translation>
    </message>
    <message>
        <source>위험 권한 (실행 중 사용자 허용)</source>
        <translation>危険な権限 (実行時にユーザーが許可)</translation>
    </message>
    <message>
        <source>앱이 실행 중에 사용자에게 허용을 받아야 하는 권한</source>
        <translation>アプリの実行中にユーザーの許可を得る必要がある権限</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되는 권한</source>
        <translation>インストール時に自動で許可される権限</translation>
    </message>
    <message>
        <source>앱 · 라이브러리 정의</source>
        <translation>アプリ・ライブラリで定義</translation>
    </message>
    <message>
        <source>앱이나 라이브러리가 직접 정의한 권한</source>
        <translation>アプリやライブラリが独自に定義した権限</translation>
    </message>
    <message>
        <source> (자동)</source>
        <translation> (自動)</translation>
    </message>
    <message>
        <source>지원 언어 %1개</source>
        <translation type="vanished">対応言語 %1個</translation>
    </message>
    <message>
        <source>화면 밀도 </source>
        <translation type="vanished">画面密度 </translation>
    </message>
    <message>
        <source>networkSecurityConfig 로 결정</source>
        <translation>networkSecurityConfigで決定</translation>
    </message>
    <message>
        <source>허용</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>차단</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>예</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>예 (기본값)</source>
        <translation>はい (デフォルト)</translation>
    </message>
    <message>
        <source>백업 규칙 파일 있음</source>
        <translation>バックアップルールのファイルあり</translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>平文HTTP</translation>
    </message>
    <message>
        <source>networkSecurityConfig 있음</source>
        <translation>networkSecurityConfigあり</translation>
    </message>
    <message>
        <source>예 (설치 때 풀어 둠)</source>
        <translation>はい (インストール時に展開)</translation>
    </message>
    <message>
        <source>아니오 (APK 안에서 바로 읽음)</source>
        <translation>いいえ (APK内から直接読み込み)</translation>
    </message>
    <message>
        <source>예 — Play 업로드 불가</source>
        <translation>はい — Playにアップロード不可</translation>
    </message>
    <message>
        <source>딥링크 스킴</source>
        <translation>ディープリンクのスキーム</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트 · %1 / 전체 %2</source>
        <translation>エクスポートされたコンポーネント · %1 / 全%2</translation>
    </message>
    <message>
        <source>권한 없음</source>
        <translation>権限なし</translation>
    </message>
    <message>
        <source>권한 없이 다른 앱이 부를 수 있습니다</source>
        <translation>権限なしで他のアプリから呼び出せます</translation>
    </message>
    <message>
        <source>읽지 못함</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>서명 인증서</source>
        <translation>署名証明書</translation>
    </message>
    <message>
        <source>디버그 키</source>
        <translation>デバッグキー</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>권한을 누르면 무엇을 하는 권한인지 · 사용자 허용이 필요한지 · Play 신고 대상인지 설명이 나옵니다.</source>
        <translation>権限をクリックすると、何をする権限か、ユーザーの許可が必要か、Playでの申告の対象かの説明が表示されます。</translation>
    </message>
    <message>
        <source>권한 %1개</source>
        <translation type="vanished">権限 %1個</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>기기 기능 · 리소스</source>
        <translation>デバイスの機能・リソース</translation>
    </message>
    <message>
        <source>필수 기능 · %1 — 없는 기기는 Play 에서 설치 대상에서 빠집니다</source>
        <translation>必須の機能 · %1 — 備えていないデバイスはPlayでインストール対象から外れます</translation>
    </message>
    <message>
        <source>선택 기능 · %1</source>
        <translation>任意の機能 · %1</translation>
    </message>
    <message>
        <source>매니페스트 보안 설정</source>
        <translation>マニフェストのセキュリティ設定</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>エクスポートされたコンポーネント</translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>16KBページサイズ</translation>
    </message>
    <message>
        <source>Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 페이지 크기 지원을 요구합니다. NDK r28+ · AGP 8.5.1+ 로 다시 빌드하거나 라이브러리를 새 버전으로 올리세요.</source>
        <translation>Google PlayはAndroid 15 (targetSdk 35) 以降を対象とするアプリに16KBページサイズへの対応を求めています。NDK r28+・AGP 8.5.1+で再ビルドするか、ライブラリを新しいバージョンに更新してください。</translation>
    </message>
    <message>
        <source>ELF 정렬 16KB 미만 · </source>
        <translation>ELFアラインメント16KB未満 · </translation>
    </message>
    <message>
        <source>zip 안 16KB 경계 아님 (zipalign -P 16 필요) · </source>
        <translation>zip内で16KB境界にない (zipalign -P 16が必要) · </translation>
    </message>
    <message>
        <source>64비트 네이티브 라이브러리 %1개가 모두 16KB 정렬입니다.</source>
        <translation type="vanished">64ビットのネイティブライブラリ%1個がすべて16KBアラインメントです。</translation>
    </message>
    <message>
        <source>읽지 못함 · </source>
        <translation>読み込めません · </translation>
    </message>
    <message>
        <source>라이브러리 · %1</source>
        <translation>ライブラリ · %1</translation>
    </message>
    <message>
        <source>구성 · 크기</source>
        <translation>構成・サイズ</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>압축</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>기기별 예상 다운로드 크기 %1 ~ %2</source>
        <translation>デバイスごとの推定ダウンロードサイズ %1 ~ %2</translation>
    </message>
    <message>
        <source>기기별 예상 다운로드 크기는 bundletool 로 기기용 APK 를 만들어 계산합니다 (수십 초).</source>
        <translation>デバイスごとの推定ダウンロードサイズは、bundletoolでデバイス用のAPKを作成して計算します (数十秒)。</translation>
    </message>
    <message>
        <source>계산 중…</source>
        <translation>計算しています…</translation>
    </message>
    <message>
        <source>다운로드 크기 계산</source>
        <translation>ダウンロードサイズを計算</translation>
    </message>
    <message>
        <source>bundletool 이 없으면 먼저 내려받습니다</source>
        <translation>bundletoolがない場合は先にダウンロードします</translation>
    </message>
    <message>
        <source>다운로드 크기 계산 실패 · </source>
        <translation>ダウンロードサイズの計算に失敗 · </translation>
    </message>
    <message numerus="yes">
        <source>지원 언어 %n개</source>
        <translation>
            <numerusform>%n言語に対応</numerusform>
        </translation>
    </message>
    <message>
        <source>화면 밀도 %1</source>
        <translation>画面密度 %1</translation>
    </message>
    <message numerus="yes">
        <source>권한 %n개</source>
        <translation>
            <numerusform>権限%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>64비트 네이티브 라이브러리 %n개가 모두 16KB 정렬입니다.</source>
        <translation>
            <numerusform>64ビットのネイティブライブラリ%n個がすべて16KBアラインメントです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidNativeOverview</name>
    <message>
        <source>NDK r28 미만은 앱의 .so 를 기본 4KB 로 빌드합니다 (-Wl,-z,max-page-size=16384 필요)</source>
        <translation>NDK r28未満では、アプリの.soをデフォルトで4KBでビルドします (-Wl,-z,max-page-size=16384が必要)</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못함</source>
        <translation>Android SDKが見つかりません</translation>
    </message>
    <message>
        <source>없음 (%1/ndk)</source>
        <translation>なし (%1/ndk)</translation>
    </message>
    <message>
        <source>설치된 NDK</source>
        <translation>インストール済みのNDK</translation>
    </message>
    <message>
        <source>8.5.1 미만 · 압축하지 않은 .so 의 zip 16KB 정렬을 맞추지 않습니다</source>
        <translation>8.5.1未満: 非圧縮の.soをzip内で16KB境界に揃えません</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 프로젝트 · 모듈을 선택하세요.</source>
        <translation>アプリのビルドタブでプロジェクト・モジュールを選択してください。</translation>
    </message>
    <message>
        <source>네이티브 포함</source>
        <translation>ネイティブコードを含む</translation>
    </message>
    <message>
        <source>%1개 (확인한 aar/jar %2개 중)</source>
        <translation type="vanished">%1個 (確認したaar/jar %2個中)</translation>
    </message>
    <message>
        <source>16KB 지원</source>
        <translation>16KB対応</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1個</translation>
    </message>
    <message>
        <source>16KB 미지원</source>
        <translation>16KB非対応</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>확인 못함</source>
        <translation>確認できません</translation>
    </message>
    <message>
        <source>%1개 · Gradle 캐시에 aar/jar 없음 (한 번 빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation type="vanished">%1個 · Gradleキャッシュにaar/jarがありません (一度ビルドするか、「Gradleで推移的依存関係を照会」の後にもう一度確認してください)</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>프로젝트 NDK · AGP</source>
        <translation>プロジェクトのNDK・AGP</translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>16KBページサイズ</translation>
    </message>
    <message>
        <source>의존성 aar/jar 의 64비트 .so (arm64-v8a · x86_64) ELF LOAD 정렬을 읽습니다. 앱이 직접 빌드하는 .so 는 산출물 검사(APK · AAB)에서 확인하세요.</source>
        <translation>依存関係のaar/jarに含まれる64ビットの.so (arm64-v8a・x86_64) のELF LOADアラインメントを読み込みます。アプリ自体がビルドする.soは成果物チェック (APK・AAB) で確認してください。</translation>
    </message>
    <message>
        <source>라이브러리 빌드 NDK</source>
        <translation>ライブラリのビルドNDK</translation>
    </message>
    <message>
        <source>각 .so 의 .note.android.ident 에 기록된 NDK 버전입니다. NDK r28 이상은 기본으로 16KB 정렬로 빌드하고, 그보다 낮은 NDK 는 빌드 옵션을 줬을 때만 16KB 입니다 — 실제 지원 여부는 위 16KB 판정을 보세요.</source>
        <translation>各.soの.note.android.identに記録されたNDKのバージョンです。NDK r28以降はデフォルトで16KBアラインメントでビルドされ、それより古いNDKではビルドオプションを指定した場合のみ16KBになります — 実際に対応しているかは上の16KBの判定を確認してください。</translation>
    </message>
    <message>
        <source>네이티브 라이브러리 %1개</source>
        <translation type="vanished">ネイティブライブラリ %1個</translation>
    </message>
    <message numerus="yes">
        <source>%n개 (확인한 aar/jar %1개 중)</source>
        <translation>
            <numerusform>%n個 (確認したaar/jar %1個中)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · Gradle 캐시에 aar/jar 없음 (한 번 빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation>
            <numerusform>%n個 · Gradleキャッシュにaar/jarがありません (一度ビルドするか「Gradleで推移的依存関係を照会」してから再度確認)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>네이티브 라이브러리 %n개</source>
        <translation>
            <numerusform>ネイティブライブラリ%n個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidNativeScan</name>
    <message>
        <source>선언 없음 (AGP 기본 NDK)</source>
        <translation>宣言なし (AGPのデフォルトNDK)</translation>
    </message>
    <message>
        <source>zip 을 읽지 못했습니다 · %1</source>
        <translation>zipを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>확인 못함</source>
        <translation>確認できません</translation>
    </message>
    <message>
        <source>32비트만</source>
        <translation>32ビットのみ</translation>
    </message>
    <message>
        <source>16KB 미만</source>
        <translation>16KB未満</translation>
    </message>
</context>
<context>
    <name>AndroidOTADistribution</name>
    <message>
        <source>%1 이상</source>
        <translation>%1以降</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1以降</translation>
    </message>
    <message>
        <source>APK 파일만 기기에 바로 설치할 수 있습니다: %1</source>
        <translation>デバイスに直接インストールできるのはAPKファイルのみです: %1</translation>
    </message>
    <message>
        <source>APK URL을 https 주소로 입력하세요.</source>
        <translation>APKのURLをhttpsのアドレスで入力してください。</translation>
    </message>
    <message>
        <source>APK URL은 https:// 로 시작하는 올바른 주소여야 합니다. Chrome 은 http 다운로드를 막거나 경고합니다.</source>
        <translation>APKのURLはhttps://で始まる正しいアドレスである必要があります。Chromeはhttpのダウンロードをブロックするか、警告を表示します。</translation>
    </message>
    <message>
        <source>install.html 과 QR 코드 중 하나는 만들어야 합니다.</source>
        <translation>install.htmlとQRコードのどちらかは作成する必要があります。</translation>
    </message>
    <message>
        <source>APK URL이 폴더 주소라서 APK 파일 이름을 붙여 씁니다. APK · install.html · QR 을 모두 그 폴더에 올리세요.</source>
        <translation>APKのURLがフォルダのアドレスのため、APKのファイル名を付けて使用します。APK・install.html・QRコードをすべてそのフォルダにアップロードしてください。</translation>
    </message>
    <message>
        <source>APK URL이 .apk 로 끝나지 않습니다. 업로드한 APK 파일의 정확한 주소인지 확인하세요.</source>
        <translation>APKのURLが.apkで終わっていません。アップロードしたAPKファイルの正確なアドレスか確認してください。</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>버전 %1 (%2)</source>
        <translation>バージョン %1 (%2)</translation>
    </message>
    <message>
        <source>APK 내려받기</source>
        <translation>APKをダウンロード</translation>
    </message>
    <message>
        <source>설치 페이지 QR — 다른 기기 카메라로 스캔</source>
        <translation>インストールページのQR — 別のデバイスのカメラでスキャン</translation>
    </message>
    <message>
        <source>Android 기기의 Chrome 에서 버튼을 눌러 APK 를 내려받습니다.</source>
        <translation>AndroidデバイスのChromeでボタンを押してAPKをダウンロードします。</translation>
    </message>
    <message>
        <source>다운로드가 끝나면 알림이나 「다운로드」 에서 파일을 엽니다.</source>
        <translation>ダウンロードが終わったら、通知または「ダウンロード」からファイルを開きます。</translation>
    </message>
    <message>
        <source>「출처를 알 수 없는 앱」 허용을 묻으면 이 브라우저(또는 파일 앱)에 설치 권한을 허용합니다.</source>
        <translation>「提供元不明のアプリ」の許可を求められたら、このブラウザ (またはファイルアプリ) にインストールを許可します。</translation>
    </message>
    <message>
        <source>이미 설치된 앱과 서명 키가 다르거나, 설치된 버전보다 versionCode 가 낮으면 업데이트되지 않습니다. 이때는 기존 앱을 지운 뒤 설치하세요.</source>
        <translation>インストール済みのアプリと署名鍵が異なる場合や、インストール済みのバージョンよりversionCodeが小さい場合はアップデートされません。その場合は既存のアプリを削除してからインストールしてください。</translation>
    </message>
    <message>
        <source>Play 프로텍트가 경고를 띄우면 「세부정보 더보기 › 무시하고 설치」 를 누르세요.</source>
        <translation>Playプロテクトが警告を表示したら、「詳細 › 無視してインストール」を押してください。</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>필요 버전</source>
        <translation>必要なバージョン</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>作成日</translation>
    </message>
</context>
<context>
    <name>AndroidOTAView</name>
    <message>
        <source>OTA 배포 파일 생성</source>
        <translation>OTA配布ファイルを作成</translation>
    </message>
    <message>
        <source>APK로 설치 페이지(install.html)와 QR 코드를 만들어 APK 옆 「&lt;APK 이름&gt;_OTA」 폴더에 APK와 함께 둡니다. 폴더째 https 서버에 올리면 Android 기기 브라우저에서 내려받아 설치할 수 있습니다. AAB는 기기에 바로 설치할 수 없습니다.</source>
        <translation>APKからインストールページ (install.html) とQRコードを作成し、APKの隣の「&lt;APK名&gt;_OTA」フォルダにAPKと一緒に置きます。フォルダごとhttpsサーバーにアップロードすると、Androidデバイスのブラウザからダウンロードしてインストールできます。AABはデバイスに直接インストールできません。</translation>
    </message>
    <message>
        <source>APK 파일을 끌어다 놓으세요</source>
        <translation>APKファイルをここにドロップしてください</translation>
    </message>
    <message>
        <source>앱 정보는 APK에서 자동으로 읽습니다</source>
        <translation>アプリの情報はAPKから自動で読み込みます</translation>
    </message>
    <message>
        <source>APK 선택…</source>
        <translation>APKを選択…</translation>
    </message>
    <message>
        <source>다른 APK…</source>
        <translation>別のAPK…</translation>
    </message>
    <message>
        <source>APK 정보를 읽는 중…</source>
        <translation>APKの情報を読み込んでいます…</translation>
    </message>
    <message>
        <source>APK에서 읽음 · 고칠 수 있음</source>
        <translation>APKから読み込み · 編集可</translation>
    </message>
    <message>
        <source>비우면 APK 파일 이름</source>
        <translation>空欄の場合はAPKのファイル名</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>https://files.example.com/app/ 또는 …/&lt;파일&gt;.apk</source>
        <translation>https://files.example.com/app/ または …/&lt;ファイル&gt;.apk</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>空欄の場合はアプリ名</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>조직 이름</source>
        <translation>組織名</translation>
    </message>
    <message>
        <source>OTA 설치 파일을 만들 APK 를 선택하세요</source>
        <translation>OTAインストールファイルを作成するAPKを選択してください</translation>
    </message>
    <message>
        <source>APK (*.apk *.APK)</source>
        <translation>APK (*.apk *.APK)</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.apk</source>
        <translation>&lt;ファイル&gt;.apk</translation>
    </message>
    <message>
        <source>카메라로 찍으면 브라우저에서 설치 페이지가 열립니다</source>
        <translation>カメラで読み取るとブラウザでインストールページが開きます</translation>
    </message>
    <message>
        <source>카메라로 찍으면 APK 다운로드가 시작됩니다</source>
        <translation>カメラで読み取るとAPKのダウンロードが始まります</translation>
    </message>
    <message>
        <source>설치 페이지 주소</source>
        <translation>インストールページのアドレス</translation>
    </message>
    <message>
        <source>APK 주소</source>
        <translation>APKのアドレス</translation>
    </message>
    <message>
        <source>서버에 올릴 파일 · %1</source>
        <translation>サーバーにアップロードするファイル · %1</translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>APK 옆 「&lt;APK 이름&gt;_OTA」 폴더에 APK와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.</source>
        <translation>APKの隣の「&lt;APK名&gt;_OTA」フォルダにAPKとインストールファイルを作成します (%1)。同じ名前のファイルがある場合は上書きします。</translation>
    </message>
</context>
<context>
    <name>AndroidOTAWriter</name>
    <message>
        <source>AAB 는 기기에 바로 설치할 수 없습니다. 같은 빌드의 APK(예: universal APK)를 선택하세요.</source>
        <translation>AABはデバイスに直接インストールできません。同じビルドのAPK (例: universal APK) を選択してください。</translation>
    </message>
    <message>
        <source>APK 파일만 받습니다: %1</source>
        <translation>APKファイルのみ受け付けます: %1</translation>
    </message>
    <message>
        <source>APK 정보를 읽지 못했습니다 (Android SDK build-tools 가 필요합니다) — 아래 값을 직접 입력하세요.</source>
        <translation>APKの情報を読み込めませんでした (Android SDK build-toolsが必要です) — 下の値を直接入力してください。</translation>
    </message>
    <message>
        <source>APK 파일을 선택하세요.</source>
        <translation>APKファイルを選択してください。</translation>
    </message>
    <message>
        <source>APK 정보를 읽는 중입니다.</source>
        <translation>APKの情報を読み込んでいます。</translation>
    </message>
    <message>
        <source>APK 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.</source>
        <translation>APKの情報を読み込めませんでした: %1 — 下の値を直接入力してください。</translation>
    </message>
    <message>
        <source>패키지 이름을 입력하세요.</source>
        <translation>パッケージ名を入力してください。</translation>
    </message>
    <message>
        <source>APK 주소 복사됨</source>
        <translation>APKのアドレスをコピーしました</translation>
    </message>
    <message>
        <source>서명 검증에 실패한 APK 는 기기에 설치되지 않습니다.</source>
        <translation>署名の検証に失敗したAPKはデバイスにインストールされません。</translation>
    </message>
    <message>
        <source>testOnly APK 는 브라우저로 내려받아 설치할 수 없습니다 (adb install -t 만 가능).</source>
        <translation>testOnlyのAPKはブラウザからダウンロードしてインストールできません (adb install -tのみ可能)。</translation>
    </message>
    <message>
        <source>디버그 키로 서명돼 있습니다. 릴리스 키로 서명한 앱이 설치된 기기에는 업데이트로 설치되지 않습니다.</source>
        <translation>デバッグキーで署名されています。リリースキーで署名したアプリがインストールされているデバイスには、アップデートとしてインストールされません。</translation>
    </message>
</context>
<context>
    <name>AndroidResourceTable</name>
    <message>
        <source>리소스 표(resources.arsc)가 잘려 있습니다</source>
        <translation>リソーステーブル (resources.arsc) が途中で切れています</translation>
    </message>
    <message>
        <source>리소스 표(resources.arsc) 형식이 아닙니다</source>
        <translation>リソーステーブル (resources.arsc) の形式ではありません</translation>
    </message>
</context>
<context>
    <name>AndroidToolchain</name>
    <message>
        <source>SDK 경로에 줄바꿈이 들어 있어 local.properties 에 쓰지 않았습니다</source>
        <translation>SDKのパスに改行が含まれているため、local.propertiesに書き込みませんでした</translation>
    </message>
    <message>
        <source>local.properties 가 UTF-8 텍스트가 아니라 바꾸지 않았습니다: %1</source>
        <translation>local.propertiesがUTF-8テキストではないため、変更しませんでした: %1</translation>
    </message>
    <message>
        <source>## Dovenrik 가 생성한 파일입니다. 버전 관리에 넣지 마세요.</source>
        <translation>## Dovenrikが生成したファイルです。バージョン管理に含めないでください。</translation>
    </message>
    <message>
        <source>local.properties 를 쓰지 못했습니다: %1</source>
        <translation>local.propertiesに書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>프로젝트 gradlew</source>
        <translation>プロジェクトのgradlew</translation>
    </message>
    <message>
        <source>Wrapper 배포판 (~/.gradle)</source>
        <translation>Wrapperのディストリビューション (~/.gradle)</translation>
    </message>
    <message>
        <source>기본 위치 (~/Library/Android/sdk)</source>
        <translation>デフォルトの場所 (~/Library/Android/sdk)</translation>
    </message>
    <message>
        <source>기본 위치 (~/Android/Sdk)</source>
        <translation>デフォルトの場所 (~/Android/Sdk)</translation>
    </message>
    <message>
        <source>휴지통으로 옮겼습니다</source>
        <translation type="vanished">ゴミ箱に移動しました</translation>
    </message>
    <message>
        <source>정리했습니다</source>
        <translation type="vanished">整理しました</translation>
    </message>
    <message>
        <source>외 %1개</source>
        <translation type="vanished">ほか%1個</translation>
    </message>
    <message>
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %1개는 바로 삭제했습니다 (복구 불가): </source>
        <translation type="vanished">⚠️ ゴミ箱を使用できないボリュームのため、%1個はすぐに削除しました (復元不可): </translation>
    </message>
    <message>
        <source>Debian 패키지 (/usr/lib/android-sdk)</source>
        <translation>Debianパッケージ (/usr/lib/android-sdk)</translation>
    </message>
    <message>
        <source>시간 초과 (%1초) — %2 종료했습니다
</source>
        <extracomment>%2 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="vanished">タイムアウト (%1秒) — %2を終了しました
</translation>
    </message>
    <message numerus="yes">
        <source>시간 초과 (%n초) — %1 종료했습니다
</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>
            <numerusform>タイムアウト (%n秒) — %1を終了しました
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>외 %n개</source>
        <translation>
            <numerusform>ほか%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %n개는 바로 삭제했습니다 (복구 불가): %1</source>
        <translation>
            <numerusform>⚠️ ゴミ箱を使用できないボリュームのため、%n個はすぐに削除しました (復元不可): %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 멈춘 뒤의 %n개는 옮기지 않고 그대로 두었습니다: %1</source>
        <translation>
            <numerusform>⚠️ 途中で止まったため、残りの%n個は移動せずそのままにしました: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidToolsController</name>
    <message>
        <source>❌ 데몬 종료 실패: </source>
        <translation>❌ デーモンの終了に失敗: </translation>
    </message>
    <message>
        <source>✅ gradlew --stop 완료</source>
        <translation>✅ gradlew --stop 完了</translation>
    </message>
    <message>
        <source>⚠️ 빌드가 실행 중이라 Gradle 캐시를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ ビルドが実行中のため、Gradleキャッシュを整理しませんでした — ビルドの終了後にもう一度お試しください</translation>
    </message>
    <message>
        <source>❌ 캐시 정리 실패: </source>
        <translation>❌ キャッシュの整理に失敗: </translation>
    </message>
    <message>
        <source>⚠️ 정리할 Gradle 캐시가 없습니다: </source>
        <translation>⚠️ 整理するGradleキャッシュがありません: </translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 %1: %2</source>
        <translation type="vanished">✅ Gradleキャッシュを%1: %2</translation>
    </message>
    <message>
        <source>⚠️ 이 프로젝트 빌드가 실행 중이라 빌드 폴더를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ このプロジェクトのビルドが実行中のため、ビルドフォルダを整理しませんでした — ビルドの終了後にもう一度お試しください</translation>
    </message>
    <message>
        <source>⚠️ 저장 폴더(산출물)가 들어 있어 건너뛰었습니다: </source>
        <translation>⚠️ 保存先フォルダ (成果物) が含まれているため、スキップしました: </translation>
    </message>
    <message>
        <source>❌ 빌드 폴더 정리 실패: </source>
        <translation>❌ ビルドフォルダの整理に失敗: </translation>
    </message>
    <message>
        <source>⚠️ 빌드 폴더가 이미 없습니다 — 다시 읽습니다</source>
        <translation>⚠️ ビルドフォルダはすでにありません — 再読み込みします</translation>
    </message>
    <message>
        <source>✅ 프로젝트 빌드 폴더 %1개를 %2</source>
        <translation type="vanished">✅ プロジェクトのビルドフォルダ%1個を%2</translation>
    </message>
    <message>
        <source>Android SDK 폴더(platforms, build-tools 가 있는 곳)를 선택하세요</source>
        <translation>Android SDKのフォルダ (platforms、build-toolsがある場所) を選択してください</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>⚠️ 프로젝트를 먼저 선택하세요.</source>
        <translation>⚠️ 先にプロジェクトを選択してください。</translation>
    </message>
    <message>
        <source>❌ local.properties 쓰기 실패: </source>
        <translation>❌ local.propertiesの書き込みに失敗: </translation>
    </message>
    <message>
        <source>✅ local.properties 에 sdk.dir=%1 기록</source>
        <translation>✅ local.propertiesにsdk.dir=%1を記録</translation>
    </message>
    <message>
        <source>· bundletool %1 내려받는 중… (%2)</source>
        <translation>· bundletool %1をダウンロードしています… (%2)</translation>
    </message>
    <message>
        <source>⏹ bundletool 내려받기를 취소했습니다</source>
        <translation>⏹ bundletoolのダウンロードをキャンセルしました</translation>
    </message>
    <message>
        <source>❌ bundletool 내려받기 실패: </source>
        <translation>❌ bundletoolのダウンロードに失敗: </translation>
    </message>
    <message>
        <source>✅ bundletool %1 내려받기 완료: %2</source>
        <translation>✅ bundletool %1のダウンロード完了: %2</translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool-all-&lt;버전&gt;.jar 를 선택하세요</source>
        <translation>java -jarで実行するbundletool-all-&lt;バージョン&gt;.jarを選択してください</translation>
    </message>
    <message>
        <source>· bundletool jar 지정: </source>
        <translation>· bundletoolのjarを指定: </translation>
    </message>
    <message>
        <source>· bundletool 직접 지정을 해제했습니다 — 기본 위치의 jar 를 씁니다</source>
        <translation>· bundletoolの直接指定を解除しました — デフォルトの場所のjarを使用します</translation>
    </message>
    <message>
        <source>지정한 jar 가 없습니다: </source>
        <translation>指定したjarがありません: </translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool jar 가 아닙니다 (Main-Class 없음): </source>
        <translation>java -jarで実行できるbundletoolのjarではありません (Main-Classなし): </translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>버전 확인 실패</source>
        <translation>バージョンの確認に失敗</translation>
    </message>
    <message>
        <source>작업 중…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 휴지통으로 옮겼습니다: %1</source>
        <translation>✅ Gradleキャッシュをゴミ箱に移動しました: %1</translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 정리했습니다: %1</source>
        <translation>✅ Gradleキャッシュを整理しました: %1</translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 빌드 폴더 %n개를 휴지통으로 옮겼습니다</source>
        <translation>
            <numerusform>✅ プロジェクトのビルドフォルダ%n個をゴミ箱に移動しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 빌드 폴더 %n개를 정리했습니다</source>
        <translation>
            <numerusform>✅ プロジェクトのビルドフォルダ%n個を整理しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidToolsView</name>
    <message>
        <source>앱 빌드 탭에서 프로젝트를 선택하면 프로젝트별 정보가 표시됩니다.</source>
        <translation>アプリのビルドタブでプロジェクトを選択すると、プロジェクトごとの情報が表示されます。</translation>
    </message>
    <message>
        <source>휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제).</source>
        <translation>ゴミ箱を空にするまでは復元できます (ゴミ箱を使用できないボリュームではすぐに削除)。</translation>
    </message>
    <message>
        <source>저장 폴더(산출물)가 들어 있어 건너뜁니다: </source>
        <translation>保存先フォルダ (成果物) が含まれているため、スキップします: </translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 Gradle · AGP · Kotlin · Java · SDK 버전을 표시합니다.</source>
        <translation>プロジェクトを選択すると、Gradle・AGP・Kotlin・Java・SDKのバージョンを表示します。</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>모듈을 선택하면 표시됩니다.</source>
        <translation>モジュールを選択すると表示されます。</translation>
    </message>
    <message>
        <source>설치됨</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>JDK (선택)</source>
        <translation>JDK (選択中)</translation>
    </message>
    <message>
        <source>프로젝트 없음</source>
        <translation>プロジェクトなし</translation>
    </message>
    <message>
        <source>gradlew 없음 (시스템 gradle 사용)</source>
        <translation>gradlewなし (システムのgradleを使用)</translation>
    </message>
    <message>
        <source>JDK %1~%2</source>
        <translation>JDK %1~%2</translation>
    </message>
    <message>
        <source>검색 중…</source>
        <translation>検索しています…</translation>
    </message>
    <message>
        <source>실행 중 %1개</source>
        <translation type="vanished">%1個実行中</translation>
    </message>
    <message>
        <source>실행 중인 데몬 없음</source>
        <translation>実行中のデーモンはありません</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 데몬을 종료할 수 없습니다</source>
        <translation>このプロジェクトのビルド中はデーモンを終了できません</translation>
    </message>
    <message>
        <source>이 프로젝트 Gradle 버전의 데몬을 모두 종료합니다</source>
        <translation>このプロジェクトのGradleバージョンのデーモンをすべて終了します</translation>
    </message>
    <message>
        <source>계산 중…</source>
        <translation>計算しています…</translation>
    </message>
    <message>
        <source>빌드 중에는 캐시를 지울 수 없습니다</source>
        <translation>ビルド中はキャッシュを削除できません</translation>
    </message>
    <message>
        <source>찾지 못함</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>출처: </source>
        <translation>取得元: </translation>
    </message>
    <message>
        <source>local.properties 의 sdk.dir, ANDROID_HOME, ANDROID_SDK_ROOT, %1 순으로 찾습니다. Android Studio 로 SDK 를 설치하거나 폴더를 직접 지정하세요.</source>
        <translation>local.propertiesのsdk.dir、ANDROID_HOME、ANDROID_SDK_ROOT、%1の順に探します。Android StudioでSDKをインストールするか、フォルダを直接指定してください。</translation>
    </message>
    <message>
        <source> 외 </source>
        <translation type="vanished"> + </translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 확인합니다.</source>
        <translation>プロジェクトを選択すると確認します。</translation>
    </message>
    <message>
        <source>local.properties 가 없습니다. Gradle 이 SDK 를 못 찾으면 빌드가 실패합니다.</source>
        <translation>local.propertiesがありません。GradleがSDKを見つけられないとビルドが失敗します。</translation>
    </message>
    <message>
        <source>local.properties 에 sdk.dir 이 없습니다.</source>
        <translation>local.propertiesにsdk.dirがありません。</translation>
    </message>
    <message>
        <source>sdk.dir 이 존재하지 않는 경로를 가리킵니다: </source>
        <translation>sdk.dirが存在しないパスを指しています: </translation>
    </message>
    <message>
        <source>내려받는 중에는 다시 확인하지 않습니다</source>
        <translation>ダウンロード中は再確認しません</translation>
    </message>
    <message>
        <source>확인하는 중입니다</source>
        <translation>確認しています</translation>
    </message>
    <message>
        <source>bundletool jar 다시 확인</source>
        <translation>bundletoolのjarを再確認</translation>
    </message>
    <message>
        <source>AAB 산출물 검사와 기기 설치(universal APK 만들기)에 씁니다.</source>
        <translation>AABの成果物チェックとデバイスへのインストール (universal APKの作成) に使用します。</translation>
    </message>
    <message>
        <source>내려받는 중입니다… 끝나면 다시 확인합니다.</source>
        <translation>ダウンロードしています… 終わったら再確認します。</translation>
    </message>
    <message>
        <source>AAB 산출물 검사 일부와 AAB 기기 설치에 필요합니다. 내려받거나 bundletool-all jar 를 직접 지정하세요.</source>
        <translation>AABの成果物チェックの一部とAABのデバイスへのインストールに必要です。ダウンロードするか、bundletool-allのjarを直接指定してください。</translation>
    </message>
    <message>
        <source>다시 내려받기 (≈32 MB)</source>
        <translation>再ダウンロード (≈32 MB)</translation>
    </message>
    <message>
        <source>내려받기 (≈32 MB)</source>
        <translation>ダウンロード (≈32 MB)</translation>
    </message>
    <message>
        <source>내려받는 중입니다</source>
        <translation>ダウンロードしています</translation>
    </message>
    <message>
        <source>받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation>ダウンロード後にjava -jar … versionで確認してから置き換えます。</translation>
    </message>
    <message>
        <source> · 받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation type="vanished"> · ダウンロード後にjava -jar … versionで確認してから置き換えます。</translation>
    </message>
    <message>
        <source> 받음</source>
        <translation type="vanished"> ダウンロード済み</translation>
    </message>
    <message>
        <source>지정 안 함 · 기본 위치의 jar 를 씁니다</source>
        <translation>指定なし (デフォルトの場所のjarを使用)</translation>
    </message>
    <message>
        <source> · 기본 위치의 jar 를 대신 씁니다.</source>
        <translation type="vanished"> · 代わりにデフォルトの場所のjarを使用します。</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 build · .gradle 폴더 용량을 표시합니다.</source>
        <translation>プロジェクトを選択すると、build・.gradleフォルダのサイズを表示します。</translation>
    </message>
    <message>
        <source>build · .gradle 폴더를 찾는 중…</source>
        <translation>build・.gradleフォルダを探しています…</translation>
    </message>
    <message>
        <source>정리할 build · .gradle 폴더가 없습니다.</source>
        <translation>整理するbuild・.gradleフォルダはありません。</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 정리할 수 없습니다</source>
        <translation>このプロジェクトのビルド中は整理できません</translation>
    </message>
    <message>
        <source>새로고침이 끝난 뒤 정리할 수 있습니다</source>
        <translation>更新が終わった後に整理できます</translation>
    </message>
    <message>
        <source>모든 폴더에 저장 폴더(산출물)가 들어 있어 정리할 폴더가 없습니다</source>
        <translation>すべてのフォルダに保存先フォルダ (成果物) が含まれているため、整理するフォルダはありません</translation>
    </message>
    <message>
        <source>루트·모듈(중첩 모듈 포함)의 build 폴더와 .gradle 을 휴지통으로 옮깁니다 (저장 폴더가 든 폴더는 건너뜀)</source>
        <translation>ルート・モジュール (ネストされたモジュールを含む) のbuildフォルダと.gradleをゴミ箱に移動します (保存先フォルダを含むフォルダはスキップ)</translation>
    </message>
    <message>
        <source>아직 실행한 작업이 없습니다.</source>
        <translation>まだ実行したジョブはありません。</translation>
    </message>
    <message>
        <source>경로 복사</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Gradle 캐시를 휴지통으로 옮길까요?</source>
        <translation>Gradleキャッシュをゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>휴지통으로 이동</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>프로젝트 빌드 폴더를 휴지통으로 옮길까요?</source>
        <translation>プロジェクトのビルドフォルダをゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>사용 중인 버전</source>
        <translation>使用中のバージョン</translation>
    </message>
    <message>
        <source>프로젝트 정리</source>
        <translation>プロジェクトの整理</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>作業ログ</translation>
    </message>
    <message>
        <source>빌드 환경</source>
        <translation>ビルド環境</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>그 외 플러그인</source>
        <translation>その他のプラグイン</translation>
    </message>
    <message>
        <source>설치된 Gradle</source>
        <translation>インストール済みのGradle</translation>
    </message>
    <message>
        <source>gradlew --stop</source>
        <translation>gradlew --stop</translation>
    </message>
    <message>
        <source>데몬</source>
        <translation>デーモン</translation>
    </message>
    <message>
        <source>캐시 휴지통으로</source>
        <translation>キャッシュをゴミ箱へ</translation>
    </message>
    <message>
        <source>캐시</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>SDK 경로</source>
        <translation>SDKのパス</translation>
    </message>
    <message>
        <source>sdk.dir 쓰기</source>
        <translation>sdk.dirを書き込む</translation>
    </message>
    <message>
        <source>감지된 SDK 경로로 local.properties 의 sdk.dir 을 씁니다</source>
        <translation>検出したSDKのパスでlocal.propertiesのsdk.dirを書き込みます</translation>
    </message>
    <message>
        <source>SDK 폴더 직접 지정…</source>
        <translation>SDKフォルダを直接指定…</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>確認しています…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>버전 확인 실패</source>
        <translation>バージョンの確認に失敗</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>내려받기를 멈춥니다 (이미 받아 둔 jar 는 그대로 둡니다)</source>
        <translation>ダウンロードを中止します (ダウンロード済みのjarはそのまま残します)</translation>
    </message>
    <message>
        <source>내려받기</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>직접 지정…</source>
        <translation>直接指定…</translation>
    </message>
    <message>
        <source>내려받는 중에는 바꿀 수 없습니다</source>
        <translation>ダウンロード中は変更できません</translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool-all jar 를 고릅니다 (복사하지 않습니다)</source>
        <translation>java -jarで実行するbundletool-allのjarを選択します (コピーはしません)</translation>
    </message>
    <message>
        <source>직접 지정 해제</source>
        <translation>直接指定を解除</translation>
    </message>
    <message>
        <source>직접 지정</source>
        <translation>直接指定</translation>
    </message>
    <message>
        <source>저장 폴더 포함 · 건너뜀</source>
        <translation>保存先フォルダを含む · スキップ</translation>
    </message>
    <message>
        <source>앱 빌드(iOS · Android)의 저장 폴더나 대기열 작업의 산출물 폴더가 이 안에 있어 휴지통으로 옮기지 않습니다 (산출물 · mapping.txt 는 다시 만들 수 없습니다)</source>
        <translation>アプリのビルド (iOS・Android) の保存先フォルダやキューのジョブの成果物フォルダがこの中にあるため、ゴミ箱に移動しません (成果物・mapping.txtは再作成できません)</translation>
    </message>
    <message>
        <source>빌드 폴더 휴지통으로</source>
        <translation>ビルドフォルダをゴミ箱へ</translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 %1.</source>
        <translation type="vanished">Gradleが見つかりません。プロジェクトのgradlewを使用するか、%1。</translation>
    </message>
    <message>
        <source>gradlew 없음</source>
        <translation>gradlewなし</translation>
    </message>
    <message>
        <source>%1 daemon 로그 폴더(%2)를 휴지통으로 옮깁니다. 휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제). 다음 빌드에서 의존성을 다시 내려받아 시간이 오래 걸립니다.</source>
        <extracomment>%1 is a folder with its particle: &quot;~/.gradle/caches 와&quot;.</extracomment>
        <translation>%1とdaemonログフォルダ (%2) をゴミ箱に移動します。ゴミ箱を空にするまでは復元できます (ゴミ箱を使用できないボリュームではすぐに削除)。次回のビルドで依存関係を再ダウンロードするため、時間がかかります。</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 이상이 필요합니다. 선택한 JDK 는 %3 입니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1にはJDK %2以上が必要です。選択したJDKは%3です。</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1がサポートするのはJDK %2までです。選択したJDK %3では失敗する可能性があります。</translation>
    </message>
    <message>
        <source>Java target %1 보다 낮은 JDK %2 선택돼 있습니다.</source>
        <extracomment>%2 is the JDK&apos;s version with its particle: &quot;17 이&quot;.</extracomment>
        <translation>Java target %1より古いJDK %2が選択されています。</translation>
    </message>
    <message>
        <source>%1 daemon 로그를 휴지통으로 옮깁니다</source>
        <extracomment>%1 is a folder with its particle: &quot;~/.gradle/caches 와&quot;.</extracomment>
        <translation>%1とdaemonログをゴミ箱に移動します</translation>
    </message>
    <message>
        <source>GitHub google/bundletool %1 릴리스의 %2 %3 에 받습니다</source>
        <extracomment>%2 is the file&apos;s name with its particle: &quot;bundletool-all.jar 를&quot;.</extracomment>
        <translation>GitHub google/bundletoolの%1リリースの%2を%3にダウンロードします</translation>
    </message>
    <message numerus="yes">
        <source>실행 중 %n개</source>
        <translation>
            <numerusform>実行中%n個</numerusform>
        </translation>
    </message>
    <message>
        <source> 외 %1</source>
        <translation> ほか%1</translation>
    </message>
    <message>
        <source>%1 · 받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation>%1にダウンロードし、java -jar … versionで確認してから置き換えます。</translation>
    </message>
    <message>
        <source>%1 받음</source>
        <translation>%1をダウンロード済み</translation>
    </message>
    <message>
        <source>%1 · 기본 위치의 jar 를 대신 씁니다.</source>
        <translation>%1 (代わりにデフォルトの場所のjarを使用します)</translation>
    </message>
    <message>
        <source>알 수 없음 · 읽을 수 없는 폴더가 있습니다</source>
        <translation>不明（読み取れないフォルダがあります）</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>산출물 검사 도구가 아직 연결되지 않았습니다</source>
        <translation>成果物チェックのツールがまだ接続されていません</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>시스템 언어 사용</source>
        <translation>システムの言語を使用</translation>
    </message>
</context>
<context>
    <name>AppStoreUploader</name>
    <message>
        <source>알 수 없는 altool 오류</source>
        <translation>不明なaltoolエラー</translation>
    </message>
    <message>
        <source>altool 오류</source>
        <translation>altoolエラー</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정(Accounts)에 로그인된 Apple ID 가 API 키 업로드를 방해할 수 있습니다. 빌드용 Mac 에서는 계정을 비우고 API 키만 쓰세요.</source>
        <translation>Xcode › 設定 › アカウント (Accounts) にサインインしているApple IDが、APIキーによるアップロードを妨げることがあります。ビルド用のMacではアカウントを削除し、APIキーのみを使用してください。</translation>
    </message>
    <message>
        <source>App Store Connect › 사용자 및 액세스 › 통합에서 만든 팀(Team) API 키인지 확인하세요 (개인 키는 실패로 보고됨). 키 역할이 Developer 로 안 되면 App Manager 로 바꿔 보세요.</source>
        <translation>App Store Connect › ユーザとアクセス › 統合で作成したチーム (Team) APIキーか確認してください (個人キーでは失敗と報告されます)。キーの役割がDeveloperでうまくいかない場合は、App Managerに変更してみてください。</translation>
    </message>
    <message>
        <source>업로드 뒤 오류(무시): %1</source>
        <translation>アップロード後のエラー (無視): %1</translation>
    </message>
    <message>
        <source>altool 종료 코드 %1 (전송 완료 표시가 있어 업로드 완료로 봄)</source>
        <translation>altoolの終了コード %1 (転送完了の表示があるため、アップロード完了とみなします)</translation>
    </message>
    <message>
        <source>altool 종료 코드 %1</source>
        <translation>altoolの終了コード %1</translation>
    </message>
    <message>
        <source>altool 출력에 검증 성공 표시(No errors validating …)가 없습니다.</source>
        <translation>altoolの出力に検証成功の表示 (No errors validating …) がありません。</translation>
    </message>
    <message>
        <source>altool 출력에 성공 표시(Delivery UUID · UPLOAD SUCCEEDED · No errors …)가 없습니다. App Store Connect 에서 빌드를 확인하세요.</source>
        <translation>altoolの出力に成功の表示 (Delivery UUID・UPLOAD SUCCEEDED・No errors …) がありません。App Store Connectでビルドを確認してください。</translation>
    </message>
    <message>
        <source>전송 완료 표시가 있어 빌드가 이미 App Store Connect 에 올라갔을 수 있습니다. 다시 올리기 전에 TestFlight 에서 확인하세요.</source>
        <translation>転送完了の表示があるため、ビルドはすでにApp Store Connectにアップロードされている可能性があります。再アップロードする前にTestFlightで確認してください。</translation>
    </message>
    <message>
        <source>xcodebuild 종료 코드 %1</source>
        <translation>xcodebuildの終了コード %1</translation>
    </message>
    <message>
        <source>xcodebuild 가 EXPORT FAILED 로 끝났습니다</source>
        <translation>xcodebuildがEXPORT FAILEDで終了しました</translation>
    </message>
    <message>
        <source>업로드용 ExportOptions 를 만들지 못했습니다</source>
        <translation>アップロード用のExportOptionsを作成できませんでした</translation>
    </message>
    <message>
        <source>App Store Connect API 키 ID 형식을 확인하세요: %1</source>
        <translation>App Store Connect APIのキーIDの形式を確認してください: %1</translation>
    </message>
    <message>
        <source>API 키 파일(.p8)을 읽을 수 없습니다: %1</source>
        <translation>APIキーのファイル (.p8) を読み込めません: %1</translation>
    </message>
    <message>
        <source>API 키 파일을 private_keys 폴더에 복사하지 못했습니다: %1</source>
        <translation>APIキーのファイルをprivate_keysフォルダにコピーできませんでした: %1</translation>
    </message>
    <message>
        <source>App Store Connect API 키 ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 API 키를 확인하세요.</source>
        <translation>App Store Connect APIのキーIDが空です。プロファイルタブ › プロファイルのダウンロードでAPIキーを確認してください。</translation>
    </message>
    <message>
        <source>App Store 업로드 완료</source>
        <translation>App Storeへのアップロード完了</translation>
    </message>
    <message>
        <source>App Store 업로드 완료 · Delivery %1</source>
        <translation>App Storeへのアップロード完了 · Delivery %1</translation>
    </message>
    <message>
        <source>App Store 검증 통과</source>
        <translation>App Storeの検証に合格</translation>
    </message>
    <message>
        <source>검증 실패</source>
        <translation>検証に失敗</translation>
    </message>
    <message>
        <source>업로드 실패</source>
        <translation>アップロードに失敗</translation>
    </message>
    <message>
        <source> · 원인을 알 수 없습니다</source>
        <translation type="vanished"> · 原因不明</translation>
    </message>
    <message>
        <source>altool 새 엔진(Xcode 26)의 알려진 버그일 수 있습니다 (409 &apos;bundle identifier cannot be changed&apos; · -19237 &apos;Failed to determine the appleID&apos;). 옛 엔진(--use-old-altool)으로 다시 올리거나 xcodebuild 방식으로 업로드하세요.</source>
        <translation>altoolの新しいエンジン (Xcode 26) の既知のバグの可能性があります (409 &apos;bundle identifier cannot be changed&apos;・-19237 &apos;Failed to determine the appleID&apos;)。旧エンジン (--use-old-altool) で再アップロードするか、xcodebuild方式でアップロードしてください。</translation>
    </message>
    <message>
        <source>업로드: 검증 중…</source>
        <translation>アップロード: 検証しています…</translation>
    </message>
    <message>
        <source>· App Store 검증 통과 · 업로드를 시작합니다</source>
        <translation>· App Storeの検証に合格したため、アップロードを開始します</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>作業フォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>ExportOptions-upload 를 쓰지 못했습니다: %1</source>
        <translation>ExportOptions-uploadを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>업로드 폴더를 만들지 못했습니다: %1</source>
        <translation>アップロードフォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>App Store Connect Issuer ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 API 키를 확인하세요.</source>
        <translation>App Store ConnectのIssuer IDが空です。プロファイルタブ › プロファイルのダウンロードでAPIキーを確認してください。</translation>
    </message>
    <message>
        <source>altool (옛 엔진)</source>
        <translation>altool (旧エンジン)</translation>
    </message>
    <message>
        <source> · 검증 후 업로드</source>
        <translation> · 検証してからアップロード</translation>
    </message>
    <message>
        <source>업로드: App Store · %1%2…</source>
        <translation>アップロード: App Store · %1%2…</translation>
    </message>
    <message>
        <source>⏹ App Store 업로드를 취소했습니다.</source>
        <translation>⏹ App Storeへのアップロードをキャンセルしました。</translation>
    </message>
    <message>
        <source>업로드할 IPA 파일이 없습니다: %1</source>
        <translation>アップロードするIPAファイルがありません: %1</translation>
    </message>
    <message>
        <source>업로드: App Store · xcodebuild…</source>
        <translation>アップロード: App Store · xcodebuild…</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다 (%2). App Store 업로드에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>%1が見つかりませんでした (%2)。App Storeへのアップロードには、XcodeがインストールされたMacが必要です。</translation>
    </message>
    <message>
        <source>%1 · 원인을 알 수 없습니다</source>
        <translation>%1 (原因不明)</translation>
    </message>
    <message>
        <source>검증 실패 · %1</source>
        <translation>検証に失敗: %1</translation>
    </message>
    <message>
        <source>업로드 실패 · %1</source>
        <translation>アップロードに失敗: %1</translation>
    </message>
</context>
<context>
    <name>AppearanceMenu</name>
    <message>
        <source>테마</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>메인 테마</source>
        <translation>メインテーマ</translation>
    </message>
    <message>
        <source>시스템 설정</source>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>라이트</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>다크</source>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>AppleAPIKeyGuide</name>
    <message>
        <source>App Store Connect 에 로그인</source>
        <translation>App Store Connectにサインイン</translation>
    </message>
    <message>
        <source> → Account Holder 또는 Admin 계정으로 로그인</source>
        <translation type="vanished"> → Account HolderまたはAdminのアカウントでサインイン</translation>
    </message>
    <message>
        <source>Account Holder 또는 Admin 역할의 계정이 필요합니다. 아래 「App Store Connect 열기」 로 키 화면에 바로 갈 수 있습니다.</source>
        <translation>Account HolderまたはAdminの役割のアカウントが必要です。下の「App Store Connectを開く」でキーの画面に直接移動できます。</translation>
    </message>
    <message>
        <source>App Store Connect 열기</source>
        <translation>App Store Connectを開く</translation>
    </message>
    <message>
        <source>사용자 및 액세스 › 통합 › App Store Connect API</source>
        <translation>ユーザとアクセス › 統合 › App Store Connect API</translation>
    </message>
    <message>
        <source>사용자 및 액세스 › 통합 › App Store Connect API → 「팀 키」 열기</source>
        <translation>ユーザとアクセス › 統合 › App Store Connect API → 「チームキー」を開く</translation>
    </message>
    <message>
        <source>위쪽 「통합(Integrations)」 탭에서 왼쪽 목록의 「App Store Connect API」 를 고르고 「팀 키(Team Keys)」 를 엽니다. </source>
        <translation>上部の「統合 (Integrations)」タブで、左の一覧から「App Store Connect API」を選択し、「チームキー (Team Keys)」を開きます。 </translation>
    </message>
    <message>
        <source>처음이라면 Account Holder 가 「액세스 요청」 을 한 번 해야 키를 만들 수 있습니다.</source>
        <translation>初めての場合は、Account Holderが一度「アクセスをリクエスト」しないとキーを作成できません。</translation>
    </message>
    <message>
        <source>API 키 화면 열기</source>
        <translation>APIキーの画面を開く</translation>
    </message>
    <message>
        <source>키 생성 (+ 또는 「API 키 생성」)</source>
        <translation>キーを生成 (+ または「APIキーを生成」)</translation>
    </message>
    <message>
        <source>팀 키 › 「+」(API 키 생성) → 이름 입력 · 역할 「Admin」 → 「생성」</source>
        <translation>チームキー › 「+」(APIキーを生成) → 名前を入力 · 役割「Admin」 → 「生成」</translation>
    </message>
    <message>
        <source>이름은 알아보기 쉽게(예: Dovenrik) 적고, 액세스 역할은 「Admin」 을 고르세요. </source>
        <translation>名前はわかりやすいもの (例: Dovenrik) にし、アクセスの役割は「Admin」を選択してください。 </translation>
    </message>
    <message>
        <source>프로파일 조회에는 보통 Admin 이 필요하고, App Store 업로드만 할 키라면 App Manager 도 됩니다.</source>
        <translation>プロファイルの照会には通常Adminが必要です。App Storeへのアップロードだけに使うキーならApp Managerでも構いません。</translation>
    </message>
    <message>
        <source>.p8 파일 내려받기</source>
        <translation>.p8ファイルをダウンロード</translation>
    </message>
    <message>
        <source>새 키 줄 › 「API 키 다운로드」 → AuthKey_&lt;Key ID&gt;.p8 저장 (한 번만 받을 수 있음)</source>
        <translation>新しいキーの行 › 「APIキーをダウンロード」 → AuthKey_&lt;Key ID&gt;.p8を保存 (ダウンロードは1回のみ)</translation>
    </message>
    <message>
        <source>목록의 새 키 줄에서 「API 키 다운로드」 를 누르면 AuthKey_&lt;Key ID&gt;.p8 파일을 받습니다. </source>
        <translation>一覧の新しいキーの行で「APIキーをダウンロード」を押すと、AuthKey_&lt;Key ID&gt;.p8ファイルがダウンロードされます。 </translation>
    </message>
    <message>
        <source>이 파일은 **한 번만** 받을 수 있으니 안전한 곳에 보관하세요. 잃어버리면 키를 폐기하고 새로 만들어야 합니다.</source>
        <translation>このファイルは**1回しか**ダウンロードできないため、安全な場所に保管してください。紛失した場合はキーを無効にして新しく作成する必要があります。</translation>
    </message>
    <message>
        <source>Issuer ID · Key ID 복사</source>
        <translation>Issuer ID・Key IDをコピー</translation>
    </message>
    <message>
        <source>팀 키 목록 위의 Issuer ID · 키 줄의 Key ID 복사 → 이 화면에 입력하고 .p8 고르기</source>
        <translation>チームキー一覧の上のIssuer ID・キーの行のKey IDをコピー → この画面に入力して.p8を選択</translation>
    </message>
    <message>
        <source>Issuer ID 는 팀 키 목록 **위쪽**에 있고(「복사」 버튼), Key ID 는 목록에서 키 이름 옆 열에 있습니다. </source>
        <translation>Issuer IDはチームキー一覧の**上部**にあり (「コピー」ボタン)、Key IDは一覧のキー名の隣の列にあります。 </translation>
    </message>
    <message>
        <source>Key ID 는 .p8 파일 이름(AuthKey_ 뒤)과 같아서, 파일을 고르면 자동으로 채워집니다.</source>
        <translation>Key IDは.p8ファイル名 (AuthKey_の後) と同じなので、ファイルを選択すると自動で入力されます。</translation>
    </message>
    <message>
        <source>API 키(.p8) 만드는 방법 · 값 위치</source>
        <translation>APIキー (.p8) の作成方法・値の場所</translation>
    </message>
    <message>
        <source>개인 키(Individual Keys)가 아니라 팀 키(Team Keys)를 쓰세요. 개인 키로는 App Store 업로드(altool)를 할 수 없습니다.</source>
        <translation>個人キー (Individual Keys) ではなく、チームキー (Team Keys) を使用してください。個人キーではApp Storeへのアップロード (altool) ができません。</translation>
    </message>
    <message>
        <source>Team ID (선택)</source>
        <translation>Team ID (任意)</translation>
    </message>
    <message>
        <source>Apple Developer › 계정 › 멤버십 세부 사항의 「팀 ID」 (영문·숫자 10자리) 입니다. 비워 두면 키를 저장할 때 Apple 에서 읽어 채웁니다.</source>
        <translation>Apple Developer › アカウント › メンバーシップの詳細の「チームID」(英数字10桁) です。空欄の場合、キーの保存時にAppleから読み込んで入力します。</translation>
    </message>
    <message>
        <source>Team ID 확인</source>
        <translation>Team IDを確認</translation>
    </message>
    <message>
        <source>%1단계 중 %2단계 확인됨</source>
        <translation type="vanished">%1ステップ中%2ステップ確認済み</translation>
    </message>
    <message>
        <source>%1 → Account Holder 또는 Admin 계정으로 로그인</source>
        <translation>%1 → Account HolderまたはAdminのアカウントでログイン</translation>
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
        <translation>.p8なし</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>App Store Connect API .p8 키 파일을 선택하세요</source>
        <translation>App Store Connect APIの.p8キーファイルを選択してください</translation>
    </message>
    <message>
        <source>App Store Connect API 키 (*.p8)</source>
        <translation>App Store Connect APIキー (*.p8)</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>프로파일 다운로드</source>
        <translation>プロファイルのダウンロード</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>新しいプロファイルを作成</translation>
    </message>
    <message>
        <source>번들 ID · 인증서 · 기기를 골라 Apple 에 새 프로파일을 만듭니다.</source>
        <translation>バンドルID・証明書・デバイスを選択して、Appleに新しいプロファイルを作成します。</translation>
    </message>
    <message>
        <source>기기 등록</source>
        <translation>デバイスの登録</translation>
    </message>
    <message>
        <source>테스트 기기의 UDID 를 개발자 계정에 등록합니다.</source>
        <translation>テストデバイスのUDIDをデベロッパアカウントに登録します。</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>App Storeへのアップロード</translation>
    </message>
    <message>
        <source>만든 IPA 를 App Store Connect 에 올립니다.</source>
        <translation>作成したIPAをApp Store Connectにアップロードします。</translation>
    </message>
    <message>
        <source>새 키</source>
        <translation>新しいキー</translation>
    </message>
    <message>
        <source>아직 저장된 키가 없습니다. 「새 키」로 추가하세요.</source>
        <translation>保存済みのキーはまだありません。「新しいキー」で追加してください。</translation>
    </message>
    <message>
        <source>저장된 키 정보를 제거합니다. .p8 파일은 지우지 않습니다.</source>
        <translation>保存したキーの情報を削除します。.p8ファイルは削除しません。</translation>
    </message>
    <message>
        <source>API 키 삭제</source>
        <translation>APIキーを削除</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>키를 삭제했습니다 · %1</source>
        <translation>キーを削除しました · %1</translation>
    </message>
    <message>
        <source>%1 · .p8 파일을 찾을 수 없어 이 키로 바꾸지 않았습니다. 키 관리에서 파일을 다시 지정하세요.</source>
        <translation>%1の.p8ファイルが見つからないため、このキーに切り替えませんでした。キー管理でファイルを再指定してください。</translation>
    </message>
    <message>
        <source>이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 「편집」에서 팀을 고르세요.</source>
        <translation>このアカウントで、チームがわかるプロファイル・証明書が見つかりませんでした。「編集」でチームを選択してください。</translation>
    </message>
    <message>
        <source>이 키로 Apple 에 연결하지 못했습니다. 「편집」에서 키 정보를 확인하거나 팀을 고르세요.</source>
        <translation>このキーでAppleに接続できませんでした。「編集」でキーの情報を確認するか、チームを選択してください。</translation>
    </message>
    <message>
        <source>이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.</source>
        <translation>このアカウントで、チームがわかるプロファイル・証明書が見つかりませんでした。チームを選択するかTeam IDを入力してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>이 키로 Apple 에 연결하지 못했습니다. Issuer ID · Key ID · .p8 파일이 맞는지 확인하거나, 팀을 고른 뒤 다시 저장하세요.</source>
        <translation>このキーでAppleに接続できませんでした。Issuer ID・Key ID・.p8ファイルが正しいか確認するか、チームを選択してからもう一度保存してください。</translation>
    </message>
    <message>
        <source>키를 저장했습니다 · </source>
        <translation>キーを保存しました · </translation>
    </message>
    <message>
        <source>저장된 키 %1</source>
        <translation>保存済みのキー%1個</translation>
    </message>
    <message>
        <source>지금 쓰는 키입니다. 아래 기능이 이 키로 Apple 에 연결합니다.</source>
        <translation>現在使用中のキーです。下の機能はこのキーでAppleに接続します。</translation>
    </message>
    <message>
        <source>저장만 해 둔 키입니다. 「이 키 사용」을 누르면 아래 기능이 이 키로 바뀝니다.</source>
        <translation>保存だけしてあるキーです。「このキーを使用」を押すと、下の機能がこのキーに切り替わります。</translation>
    </message>
    <message>
        <source>Apple 에서 팀을 읽는 중…</source>
        <translation>Appleからチームを読み込んでいます…</translation>
    </message>
    <message>
        <source>아직 모름</source>
        <translation>まだ不明</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>.p8 키 파일</source>
        <translation>.p8キーファイル</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>.p8 파일을 찾을 수 없어 이 키로 Apple 에 연결할 수 없습니다. 「편집」에서 파일을 다시 고르세요.</source>
        <translation>.p8ファイルが見つからないため、このキーでAppleに接続できません。「編集」でファイルを選択し直してください。</translation>
    </message>
    <message>
        <source>Key ID 와 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)이 다릅니다. 「편집」에서 맞춰 주세요.</source>
        <translation>Key IDと.p8ファイル名 (AuthKey_&lt;Key ID&gt;.p8) が一致しません。「編集」で合わせてください。</translation>
    </message>
    <message>
        <source>팀이 비어 있습니다. 「팀 읽기」로 Apple 에서 읽거나, 「편집」에서 팀을 고르세요.</source>
        <translation>チームが空です。「チームを読み込む」でAppleから読み込むか、「編集」でチームを選択してください。</translation>
    </message>
    <message>
        <source>팀 읽기</source>
        <translation>チームを読み込む</translation>
    </message>
    <message>
        <source>이 키를 쓰는 기능</source>
        <translation>このキーを使用する機能</translation>
    </message>
    <message>
        <source>이 키 사용</source>
        <translation>このキーを使用</translation>
    </message>
    <message>
        <source>.p8 파일을 찾을 수 없어 사용할 수 없습니다. 「편집」에서 파일을 한 번 다시 고르면 다음 실행부터 기억합니다.</source>
        <translation>.p8ファイルが見つからないため使用できません。「編集」でファイルを一度選択し直すと、次回の起動以降も記憶されます。</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>App Store Connect APIキーを追加してください</translation>
    </message>
    <message>
        <source>Dovenrik 는 Apple 계정 암호 대신 App Store Connect API 키로 개발자 계정에 연결합니다. 키가 있어야 아래 기능을 쓸 수 있습니다.</source>
        <translation>Dovenrikは、Appleアカウントのパスワードの代わりにApp Store Connect APIキーでデベロッパアカウントに接続します。下の機能を使うにはキーが必要です。</translation>
    </message>
    <message>
        <source>새 키 추가</source>
        <translation>新しいキーを追加</translation>
    </message>
    <message>
        <source>키 추가</source>
        <translation>キーを追加</translation>
    </message>
    <message>
        <source>키 편집</source>
        <translation>キーを編集</translation>
    </message>
    <message>
        <source>App Store Connect API 키로 개발자 계정의 프로파일을 받아 설치합니다.</source>
        <translation>App Store Connect APIキーでデベロッパアカウントのプロファイルをダウンロードしてインストールします。</translation>
    </message>
    <message>
        <source>예: 회사 계정 · 개인 계정 (선택)</source>
        <translation>例: 会社のアカウント・個人のアカウント (任意)</translation>
    </message>
    <message>
        <source>통합 › App Store Connect API › 팀 키 목록 위쪽 「Issuer ID」 (하이픈이 든 36자)</source>
        <translation>統合 › App Store Connect API › チームキー一覧の上部の「Issuer ID」(ハイフンを含む36文字)</translation>
    </message>
    <message>
        <source>팀 키 목록의 「키 ID」 열 (10자). .p8 파일을 고르면 파일 이름에서 자동으로 채웁니다.</source>
        <translation>チームキー一覧の「キーID」列 (10文字)。.p8ファイルを選択すると、ファイル名から自動で入力します。</translation>
    </message>
    <message>
        <source>AuthKey_….p8 파일을 선택하세요</source>
        <translation>AuthKey_….p8ファイルを選択してください</translation>
    </message>
    <message>
        <source>키를 만들 때 한 번만 받을 수 있는 AuthKey_&lt;Key ID&gt;.p8 파일. 보통 「다운로드」 폴더에 있습니다.</source>
        <translation>キーの作成時に1回だけダウンロードできるAuthKey_&lt;Key ID&gt;.p8ファイル。通常は「ダウンロード」フォルダにあります。</translation>
    </message>
    <message>
        <source>팀 (선택)</source>
        <translation>チーム (任意)</translation>
    </message>
    <message>
        <source>팀 이름</source>
        <translation>チーム名</translation>
    </message>
    <message>
        <source>이 키 삭제</source>
        <translation>このキーを削除</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Key ID(</source>
        <translation type="vanished">Key ID (</translation>
    </message>
    <message>
        <source>)와 .p8 파일(</source>
        <translation type="vanished">) と.p8ファイル (</translation>
    </message>
    <message>
        <source>)이 서로 다른 키입니다. 이대로면 Apple 이 401 로 거절합니다.</source>
        <translation type="vanished">) は別のキーです。このままではAppleに401で拒否されます。</translation>
    </message>
    <message>
        <source>직접 입력 / 자동 감지</source>
        <translation>直接入力 / 自動検出</translation>
    </message>
    <message>
        <source>비워 두면 저장할 때 Apple 에서 팀을 읽어 채웁니다 (못 읽으면 팀을 골라 달라고 알려 드립니다). 프로젝트 팀과 같은 키는 자동으로 선택됩니다.</source>
        <translation>空欄の場合、保存時にAppleからチームを読み込んで入力します (読み込めない場合は、チームを選択するようお知らせします)。プロジェクトのチームと同じキーは自動で選択されます。</translation>
    </message>
    <message>
        <source>팀 확인 중…</source>
        <translation>チームを確認しています…</translation>
    </message>
    <message>
        <source>Issuer ID, Key ID, .p8 파일을 모두 지정하세요</source>
        <translation>Issuer ID、Key ID、.p8ファイルをすべて指定してください</translation>
    </message>
    <message>
        <source>키 정보는 %1 저장되고, .p8 파일은 고른 자리에서 읽기만 합니다. 필요 없어지면 App Store Connect 에서 언제든 폐기할 수 있습니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에만&quot;.</extracomment>
        <translation>キーの情報は%1保存され、.p8ファイルは選択した場所から読み込むだけです。不要になったら、App Store Connectでいつでも無効にできます。</translation>
    </message>
    <message>
        <source>Apple 에 있는 프로파일을 불러와 %1 설치합니다. 만료된 프로파일도 같은 설정으로 갱신합니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>Appleにあるプロファイルを読み込み、%1インストールします。期限切れのプロファイルも、同じ設定のまま期限を延長します。</translation>
    </message>
    <message>
        <source>팀을 자동으로 읽지 못했습니다. %1 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.</source>
        <translation>チームを自動で読み込めませんでした。%1チームを選択するかTeam IDを入力してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>팀을 읽지 못했습니다. %1 「편집」에서 팀을 고르세요.</source>
        <translation>チームを読み込めませんでした。%1「編集」でチームを選択してください。</translation>
    </message>
    <message>
        <source>Key ID(%1)와 .p8 파일(%2)이 서로 다른 키입니다. 이대로면 Apple 이 401 로 거절합니다.</source>
        <translation>Key ID (%1) と.p8ファイル (%2) が別のキーです。このままではAppleが401で拒否します。</translation>
    </message>
    <message>
        <source>키를 저장하지 못했습니다 · %1</source>
        <translation>キーを保存できませんでした · %1</translation>
    </message>
    <message>
        <source>%1 · 키를 삭제하지 못했습니다 · %2</source>
        <translation>キー「%1」を削除できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 · 이 키로 바꾸지 못했습니다 · %2</source>
        <translation>キー「%1」に切り替えられませんでした: %2</translation>
    </message>
    <message>
        <source>팀 %1 · Apple 에서 읽었지만 저장하지 못했습니다 · %2</source>
        <extracomment>%1 is the team read from Apple (&quot;Acme · ABCDE12345&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>チーム「%1」をAppleから読み込みましたが、保存できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>AppleConnectClient</name>
    <message>
        <source>Apple API 오류 (%1)</source>
        <translation>Apple APIエラー (%1)</translation>
    </message>
    <message>
        <source>Apple API 오류 (%1): %2</source>
        <translation>Apple APIエラー (%1): %2</translation>
    </message>
    <message>
        <source>

확인할 것: ① Key ID 가 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)과 같은지 </source>
        <translation type="vanished">

確認事項: ① Key IDが.p8ファイル名 (AuthKey_&lt;Key ID&gt;.p8) と同じか </translation>
    </message>
    <message>
        <source>② Issuer ID 가 그 키가 있는 팀 키 화면의 값인지 ③ 개인 키가 아니라 팀 키인지 ④ 키가 폐기되지 않았는지</source>
        <translation type="vanished">② Issuer IDがそのキーのあるチームキー画面の値か ③ 個人キーではなくチームキーか ④ キーが無効にされていないか</translation>
    </message>
    <message>
        <source>API 토큰을 만들지 못했습니다. </source>
        <translation>APIトークンを作成できませんでした。 </translation>
    </message>
    <message>
        <source>Issuer ID, Key ID, .p8 키 파일을 모두 지정하세요.</source>
        <translation>Issuer ID、Key ID、.p8キーファイルをすべて指定してください。</translation>
    </message>
    <message>
        <source>.p8 키 파일을 읽지 못했습니다.</source>
        <translation>.p8キーファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>프로파일 데이터가 비어 있습니다.</source>
        <translation>プロファイルのデータが空です。</translation>
    </message>
    <message>
        <source>불러오기를 취소했습니다.</source>
        <translation>読み込みをキャンセルしました。</translation>
    </message>
    <message>
        <source>Apple 서버가 응답하지 않습니다 (시간 초과). 네트워크 상태를 확인하거나 잠시 뒤 다시 불러오세요.</source>
        <translation>Appleのサーバーが応答しません (タイムアウト)。ネットワークの状態を確認するか、しばらくしてから再度読み込んでください。</translation>
    </message>
    <message>
        <source>Apple 서버 주소를 찾지 못했습니다. DNS · VPN 설정을 확인한 뒤 다시 불러오세요.</source>
        <translation>Appleのサーバーのアドレスが見つかりませんでした。DNS・VPNの設定を確認してから、再度読み込んでください。</translation>
    </message>
    <message>
        <source>Apple 서버에 연결하지 못했습니다. 방화벽 · 프록시 · VPN 설정을 확인한 뒤 다시 불러오세요.</source>
        <translation>Appleのサーバーに接続できませんでした。ファイアウォール・プロキシ・VPNの設定を確認してから、再度読み込んでください。</translation>
    </message>
    <message>
        <source>불러오는 중 네트워크 연결이 끊겼습니다. 연결을 확인한 뒤 다시 불러오세요.</source>
        <translation>読み込み中にネットワーク接続が切断されました。接続を確認してから、再度読み込んでください。</translation>
    </message>
    <message>
        <source>인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인한 뒤 다시 불러오세요.</source>
        <translation>インターネットに接続されていません。ネットワーク接続を確認してから、再度読み込んでください。</translation>
    </message>
    <message>
        <source>Apple 서버와 보안 연결을 맺지 못했습니다. Mac 의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 확인하세요.</source>
        <translation>Appleのサーバーと安全な接続を確立できませんでした。Macの日付・時刻と、プロキシ・セキュリティソフトの設定を確認してください。</translation>
    </message>
    <message>
        <source>네트워크 오류: </source>
        <translation>ネットワークエラー: </translation>
    </message>
    <message>
        <source>요청이 너무 많아 Apple 이 잠시 막았습니다 (429). 몇 분 뒤 다시 불러오세요.</source>
        <translation>リクエストが多すぎるため、Appleに一時的にブロックされました (429)。数分後に再度読み込んでください。</translation>
    </message>
    <message>
        <source>Apple 서버에 일시적인 문제가 있습니다 (%1). 잠시 뒤 다시 불러오세요.</source>
        <translation>Appleのサーバーに一時的な問題があります (%1)。しばらくしてから再度読み込んでください。</translation>
    </message>
    <message>
        <source>프로파일 ID 가 비어 있어 요청을 보내지 않았습니다.</source>
        <translation>プロファイルIDが空のため、リクエストを送信しませんでした。</translation>
    </message>
    <message>
        <source>목록을 끝까지 받지 못해 보여 주지 않습니다 (%1). 잠시 뒤 다시 불러오세요.</source>
        <translation>一覧を最後まで取得できなかったため、表示しません (%1)。しばらくしてから再度読み込んでください。</translation>
    </message>
    <message>
        <source>다음 쪽 주소가 다른 서버를 가리킴</source>
        <translation>次のページのアドレスが別のサーバーを指しています</translation>
    </message>
    <message>
        <source>%1쪽을 넘음</source>
        <translation>%1ページを超えています</translation>
    </message>
    <message>
        <source>Apple 서버와 보안 연결을 맺지 못했습니다. 이 컴퓨터의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 확인하세요.</source>
        <translation>Appleのサーバーと安全な接続を確立できませんでした。このコンピュータの日付・時刻と、プロキシ・セキュリティソフトの設定を確認してください。</translation>
    </message>
    <message>
        <source>

확인할 것: ① Key ID 가 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)과 같은지 ② Issuer ID 가 그 키가 있는 팀 키 화면의 값인지 ③ 개인 키가 아니라 팀 키인지 ④ 키가 폐기되지 않았는지</source>
        <translation>

確認事項: ① Key IDが.p8ファイル名 (AuthKey_&lt;Key ID&gt;.p8) と同じか ② Issuer IDがそのキーのあるチームキー画面の値か ③ 個人キーではなくチームキーか ④ キーが無効化されていないか</translation>
    </message>
</context>
<context>
    <name>AppleConnectCredentials</name>
    <message>
        <source>키 없음</source>
        <translation>キーなし</translation>
    </message>
</context>
<context>
    <name>AppleDevicesController</name>
    <message numerus="yes">
        <source>%n대를 등록했습니다</source>
        <translation>
            <numerusform>%n台を登録しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미 등록된 %n대는 건너뜀 (%1)</source>
        <translation>
            <numerusform>登録済みの%n台はスキップ (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppleDevicesView</name>
    <message>
        <source>방금 등록</source>
        <translation>登録したばかり</translation>
    </message>
    <message>
        <source>비활성</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>활성</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>UDID 복사</source>
        <translation>UDIDをコピー</translation>
    </message>
    <message>
        <source>%1 %2 / %3</source>
        <translation>%1 %2 / %3</translation>
    </message>
    <message>
        <source>이름, UDID 검색</source>
        <translation>名前、UDIDを検索</translation>
    </message>
    <message>
        <source>이름 · UDID</source>
        <translation>名前・UDID</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>등록일</source>
        <translation>登録日</translation>
    </message>
    <message>
        <source>기기 한도</source>
        <translation>デバイスの上限</translation>
    </message>
    <message>
        <source>Apple 개발자 계정은 멤버십 1년마다 기기 종류별로 %1대까지 등록할 수 있습니다. 비활성으로 바꾼 기기도 멤버십을 갱신할 때까지 자리를 차지합니다.</source>
        <translation>Apple Developerアカウントでは、メンバーシップの1年ごとに、デバイスの種類別に%1台まで登録できます。無効にしたデバイスも、メンバーシップを更新するまで枠を使用します。</translation>
    </message>
    <message>
        <source>기기 목록을 불러오는 중…</source>
        <translation>デバイスの一覧を読み込んでいます…</translation>
    </message>
    <message>
        <source>등록된 기기가 없습니다.</source>
        <translation>登録されたデバイスはありません。</translation>
    </message>
    <message>
        <source>조건에 맞는 기기가 없습니다.</source>
        <translation>条件に一致するデバイスはありません。</translation>
    </message>
    <message>
        <source>기기 필터</source>
        <translation>デバイスの絞り込み</translation>
    </message>
</context>
<context>
    <name>ApplyJournalFiles</name>
    <message>
        <source>적용 기록을 디스크에 쓰지 못해, 다음 요청을 보내기 전에 적용을 멈췄습니다. 디스크 공간과 데이터 폴더의 권한을 확인한 뒤 다시 적용하세요.</source>
        <translation>適用の記録をディスクに書き込めなかったため、次のリクエストを送信する前に適用を停止しました。ディスクの空き容量とデータフォルダのアクセス権を確認してから、もう一度適用してください。</translation>
    </message>
    <message>
        <source>적용 기록을 읽지 못해 %1 에 따로 두었습니다. 끝나지 않은 적용이 있었을 수 있어, 스토어에 있는 것으로 확인했습니다.</source>
        <translation>適用の記録を読み込めなかったため、%1として別に保管しました。終わっていない適用があった可能性があるため、ストアにある内容で確認しました。</translation>
    </message>
</context>
<context>
    <name>ArchiveComposition</name>
    <message>
        <source>번들 메타데이터 (매핑 · 심볼)</source>
        <translation>バンドルのメタデータ (マッピング・シンボル)</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>매니페스트</source>
        <translation>マニフェスト</translation>
    </message>
    <message>
        <source>네이티브</source>
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>네이티브 (%1)</source>
        <translation>ネイティブ (%1)</translation>
    </message>
    <message>
        <source>리소스</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>에셋</source>
        <translation>アセット</translation>
    </message>
    <message>
        <source>META-INF (서명 · 버전 정보)</source>
        <translation>META-INF (署名・バージョン情報)</translation>
    </message>
    <message>
        <source>Kotlin 메타데이터</source>
        <translation>Kotlinメタデータ</translation>
    </message>
    <message>
        <source>zip 구조를 읽지 못해 구성 · 16KB 페이지 크기 검사를 건너뜁니다 · %1</source>
        <translation>zipの構造を読み込めないため、構成・16KBページサイズのチェックをスキップします: %1</translation>
    </message>
    <message>
        <source>zip 목록의 여러 항목이 같은 데이터를 가리킵니다 · 도구마다 다른 파일을 읽을 수 있습니다</source>
        <translation>zipの一覧の複数の項目が同じデータを指しているため、ツールによって異なるファイルを読み込む可能性があります</translation>
    </message>
</context>
<context>
    <name>ArchiveJobSpec</name>
    <message>
        <source>Android 스펙이 JSON 객체가 아닙니다</source>
        <translation>AndroidのスペックがJSONオブジェクトではありません</translation>
    </message>
    <message>
        <source>iOS 스펙이 JSON 객체가 아닙니다</source>
        <translation>iOSのスペックがJSONオブジェクトではありません</translation>
    </message>
    <message>
        <source>작업 스펙이 JSON 객체가 아닙니다</source>
        <translation>ジョブのスペックがJSONオブジェクトではありません</translation>
    </message>
    <message>
        <source>ipa · apk 스펙이 없습니다</source>
        <translation>ipa・apkのスペックがありません</translation>
    </message>
</context>
<context>
    <name>ArtifactCheckController</name>
    <message>
        <source> 산출물 검사는 </source>
        <translation type="vanished"> の成果物チェックは </translation>
    </message>
    <message>
        <source> 파일만 받습니다: </source>
        <translation type="vanished"> ファイルのみ受け付けます: </translation>
    </message>
    <message>
        <source>산출물 검사 도구를 쓸 수 없습니다</source>
        <translation>成果物チェックのツールを使用できません</translation>
    </message>
    <message>
        <source>원본 출력 복사됨</source>
        <translation>元の出力をコピーしました</translation>
    </message>
    <message>
        <source>다운로드 크기를 계산할 수 없습니다</source>
        <translation>ダウンロードサイズを計算できません</translation>
    </message>
    <message>
        <source>%1 산출물 검사는 %2 파일만 받습니다: %3</source>
        <translation>%1の成果物チェックは%2ファイルのみ受け付けます: %3</translation>
    </message>
</context>
<context>
    <name>ArtifactCheckView</name>
    <message>
        <source>산출물 검사</source>
        <translation>成果物チェック</translation>
    </message>
    <message>
        <source>IPA 의 서명 인증서 · 프로비저닝 프로파일(종류 · 만료 · 기기 수) · 번들 ID · 버전 · 권한(entitlements)을 확인합니다.</source>
        <translation>IPAの署名証明書・プロビジョニングプロファイル (種類・有効期限・デバイス数)・バンドルID・バージョン・エンタイトルメントを確認します。</translation>
    </message>
    <message>
        <source>APK · AAB 의 서명(스킴 · 인증서 지문 · 만료) · 패키지명 · 버전 · SDK(Play 기준) · 권한 분류 · 기기 기능 · 매니페스트 보안 설정 · 16KB 페이지 크기 · 구성을 확인합니다. Android SDK build-tools 와 JDK 를 자동으로 찾습니다.</source>
        <translation>APK・AABの署名 (スキーム、証明書のフィンガープリント、有効期限)、パッケージ名、バージョン、SDK (Playの要件)、権限の分類、デバイスの機能、マニフェストのセキュリティ設定、16KBページサイズ、構成を確認します。Android SDK build-toolsとJDKは自動で検出します。</translation>
    </message>
    <message>
        <source> 파일을 여기에 끌어다 놓으세요</source>
        <translation type="vanished"> ファイルをここにドロップしてください</translation>
    </message>
    <message>
        <source>파일은 읽기만 합니다. 검사 결과 파일(</source>
        <translation type="vanished">ファイルは読み込むだけです。チェック結果のファイル (</translation>
    </message>
    <message>
        <source>)을 옆에 쓰지 않습니다.</source>
        <translation type="vanished">) を隣に書き込むことはありません。</translation>
    </message>
    <message>
        <source>만든 파일 열기</source>
        <translation>作成したファイルを開く</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 </source>
        <translation type="vanished">アプリのビルドで作成した </translation>
    </message>
    <message>
        <source> 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation type="vanished"> ファイルを選んでチェックします (履歴に残っている成功したビルド)</translation>
    </message>
    <message>
        <source>파일 선택…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>검사할 </source>
        <translation type="vanished">チェックする </translation>
    </message>
    <message>
        <source> 파일을 고릅니다 (</source>
        <translation type="vanished"> ファイルを選択します (</translation>
    </message>
    <message>
        <source> 파일을 선택하세요</source>
        <translation type="vanished"> ファイルを選択してください</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>남아 있는 </source>
        <translation type="vanished">残っている </translation>
    </message>
    <message>
        <source> 산출물이 없습니다</source>
        <translation type="vanished"> 成果物はありません</translation>
    </message>
    <message>
        <source>원본 출력 복사</source>
        <translation>元の出力をコピー</translation>
    </message>
    <message>
        <source>복사할 도구 원문이 없습니다</source>
        <translation>コピーするツールの出力がありません</translation>
    </message>
    <message>
        <source>검사 도구 원문 (</source>
        <translation type="vanished">チェックツールの元の出力 (</translation>
    </message>
    <message>
        <source>) 을 복사합니다</source>
        <translation type="vanished">) をコピーします</translation>
    </message>
    <message>
        <source>다시 검사</source>
        <translation>再チェック</translation>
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
        <translation>合格</translation>
    </message>
    <message>
        <source>서명 · 버전 · 권한을 확인하는 중…</source>
        <translation>署名・バージョン・権限を確認しています…</translation>
    </message>
    <message>
        <source>검사 실패 · </source>
        <translation>チェックに失敗 · </translation>
    </message>
    <message>
        <source>%1 파일을 여기에 끌어다 놓으세요</source>
        <translation type="vanished">%1ファイルをここにドロップしてください</translation>
    </message>
    <message>
        <source>파일은 읽기만 합니다. 검사 결과 파일(%1)을 옆에 쓰지 않습니다.</source>
        <translation>ファイルは読み込むだけです。チェック結果ファイル (%1) を横に書き込みません。</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 %1 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation type="vanished">アプリのビルドで作成した%1ファイルを選択してチェックします (履歴に残っている成功したビルド)</translation>
    </message>
    <message>
        <source>검사할 %1 파일을 고릅니다 (%2)</source>
        <translation type="vanished">チェックする%1ファイルを選択します (%2)</translation>
    </message>
    <message>
        <source>검사할 %1 파일을 선택하세요</source>
        <translation type="vanished">チェックする%1ファイルを選択してください</translation>
    </message>
    <message>
        <source>남아 있는 %1 산출물이 없습니다</source>
        <translation>残っている%1の成果物がありません</translation>
    </message>
    <message>
        <source>검사 도구 원문 (%1) 을 복사합니다</source>
        <translation>チェックツールの出力原文 (%1) をコピーします</translation>
    </message>
    <message>
        <source>IPA 파일을 여기에 끌어다 놓으세요</source>
        <translation>IPAファイルをここにドロップしてください</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 IPA 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation>アプリのビルドで作成したIPAファイルを選択してチェックします (履歴に残っている成功したビルド)</translation>
    </message>
    <message>
        <source>검사할 IPA 파일을 고릅니다 (%1)</source>
        <translation>チェックするIPAファイルを選択します (%1)</translation>
    </message>
    <message>
        <source>검사할 IPA 파일을 선택하세요</source>
        <translation>チェックするIPAファイルを選択してください</translation>
    </message>
    <message>
        <source>APK · AAB 파일을 여기에 끌어다 놓으세요</source>
        <translation>APKまたはAABファイルをここにドロップしてください</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 APK · AAB 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation>アプリのビルドで作成したAPKまたはAABファイルを選択してチェックします (履歴に残っている成功したビルド)</translation>
    </message>
    <message>
        <source>검사할 APK · AAB 파일을 고릅니다 (%1)</source>
        <translation>チェックするAPKまたはAABファイルを選択します (%1)</translation>
    </message>
    <message>
        <source>검사할 APK · AAB 파일을 선택하세요</source>
        <translation>チェックするAPKまたはAABファイルを選択してください</translation>
    </message>
    <message>
        <source>%1 검사 완료</source>
        <translation>%1 の検査が完了しました</translation>
    </message>
    <message numerus="yes">
        <source>오류 %n개</source>
        <translation>
            <numerusform>エラー %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>경고 %n개</source>
        <translation>
            <numerusform>警告 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ArtifactInspection</name>
    <message>
        <source>
… (생략)</source>
        <translation>
… (省略)</translation>
    </message>
    <message>
        <source>문제 없음</source>
        <translation>問題なし</translation>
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
        <translation>✅ チェック: %1</translation>
    </message>
    <message>
        <source>⚠️ 검사 경고: %1</source>
        <translation>⚠️ チェックの警告: %1</translation>
    </message>
    <message>
        <source>검사 결과 파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>チェック結果のファイルを書き込めませんでした: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ArtifactInspector</name>
    <message>
        <source>임시 폴더를 만들지 못했습니다: </source>
        <translation>一時フォルダを作成できませんでした: </translation>
    </message>
    <message>
        <source>base/manifest/AndroidManifest.xml 이 AAB 안에 없습니다</source>
        <translation>base/manifest/AndroidManifest.xmlがAAB内にありません</translation>
    </message>
    <message>
        <source>keytool -printcert 실패 · </source>
        <translation>keytool -printcert 失敗 · </translation>
    </message>
    <message>
        <source>매니페스트에서 package 를 읽지 못했습니다</source>
        <translation>マニフェストからpackageを読み込めませんでした</translation>
    </message>
    <message>
        <source>bundletool 실행 실패 · aapt2 대체 경로로 읽음 (일부 정보 생략)</source>
        <translation>bundletoolの実行に失敗 · aapt2の代替経路で読み込み (一部の情報を省略)</translation>
    </message>
    <message>
        <source>bundletool 없음 · 일부 정보 생략</source>
        <translation>bundletoolなし · 一部の情報を省略</translation>
    </message>
    <message>
        <source>build-tools/aapt2 없음 · bundletool 없이 AAB 매니페스트를 읽을 수 없습니다</source>
        <translation>build-tools/aapt2がないため、bundletoolなしではAABのマニフェストを読み込めません</translation>
    </message>
    <message>
        <source>base/resources.pb 를 읽지 못해 매니페스트만 읽었습니다 (앱 이름 생략)</source>
        <translation>base/resources.pbを読み込めないため、マニフェストのみ読み込みました (アプリ名を省略)</translation>
    </message>
    <message>
        <source>AAB 매니페스트 읽기 (aapt2 대체 경로)</source>
        <translation>AABマニフェストの読み込み (aapt2の代替経路)</translation>
    </message>
    <message>
        <source>bundletool dump manifest 실패 · </source>
        <translation>bundletool dump manifest 失敗 · </translation>
    </message>
    <message>
        <source>apksigner 실행 실패 · java 를 찾지 못했습니다 (JDK 선택을 확인하세요)</source>
        <translation>apksignerの実行に失敗: javaが見つかりませんでした (JDKの選択を確認してください)</translation>
    </message>
    <message>
        <source>apksigner 검증 실패/APK 아님 · </source>
        <translation>apksignerの検証に失敗/APKではありません · </translation>
    </message>
    <message>
        <source> 실패 · </source>
        <translation type="vanished"> 失敗 · </translation>
    </message>
    <message>
        <source> (기대 </source>
        <translation type="vanished"> (期待値 </translation>
    </message>
    <message>
        <source> 불일치: 기대 </source>
        <translation type="vanished"> 不一致: 期待値 </translation>
    </message>
    <message>
        <source> · 실제 </source>
        <translation type="vanished"> · 実際 </translation>
    </message>
    <message>
        <source> 없음: 기대 </source>
        <translation type="vanished"> なし: 期待値 </translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>アプリ名</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source> (Play 기준 </source>
        <translation type="vanished"> (Playの基準 </translation>
    </message>
    <message>
        <source> 미만)</source>
        <translation type="vanished"> 未満)</translation>
    </message>
    <message>
        <source> · Google Play 는 새 앱 · 업데이트에 targetSdk </source>
        <translation type="vanished"> · Google Playは新しいアプリ・アップデートにtargetSdk </translation>
    </message>
    <message>
        <source> 이상을 요구합니다 (Wear OS · TV · Automotive · XR 은 기준이 다름)</source>
        <translation type="vanished"> 以上を求めています (Wear OS・TV・Automotive・XRは基準が異なります)</translation>
    </message>
    <message>
        <source>JAR 서명</source>
        <translation>JAR署名</translation>
    </message>
    <message>
        <source>서명 손상</source>
        <translation>署名の破損</translation>
    </message>
    <message>
        <source>JAR 서명 손상 · </source>
        <translation type="vanished">JAR署名の破損 · </translation>
    </message>
    <message>
        <source>확인 불가</source>
        <translation>確認不可</translation>
    </message>
    <message>
        <source>서명 없음(JAR)</source>
        <translation>署名なし (JAR)</translation>
    </message>
    <message>
        <source>서명 없음(JAR) · Play 업로드 전 서명이 필요합니다</source>
        <translation>署名なし (JAR): Playにアップロードする前に署名が必要です</translation>
    </message>
    <message>
        <source>OK (keytool)</source>
        <translation>OK (keytool)</translation>
    </message>
    <message>
        <source>jarsigner 검증</source>
        <translation>jarsignerの検証</translation>
    </message>
    <message>
        <source>검증 실패</source>
        <translation>検証に失敗</translation>
    </message>
    <message>
        <source>서명 검증</source>
        <translation>署名の検証</translation>
    </message>
    <message>
        <source>검증 실패/APK 아님</source>
        <translation>検証に失敗/APKではありません</translation>
    </message>
    <message>
        <source> 검증 실패/APK 아님 · 서명을 확인하지 못했습니다</source>
        <translation type="vanished"> 検証に失敗/APKではありません · 署名を確認できませんでした</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>서명 스킴</source>
        <translation>署名スキーム</translation>
    </message>
    <message>
        <source>v2/v3 서명이 없습니다 (v1 JAR 서명만) · Android 11+ 에서 설치되지 않습니다</source>
        <translation>v2/v3署名がなく (v1 JAR署名のみ)、Android 11以降ではインストールされません</translation>
    </message>
    <message>
        <source>서명자</source>
        <translation>署名者</translation>
    </message>
    <message>
        <source>서명 키</source>
        <translation>署名鍵</translation>
    </message>
    <message>
        <source>디버그 키 (CN=Android Debug)</source>
        <translation>デバッグキー (CN=Android Debug)</translation>
    </message>
    <message>
        <source>디버그 키로 서명됐습니다 · Google Play 에 올릴 수 없고, 다른 키로 서명한 앱 위에 업데이트 설치되지 않습니다</source>
        <translation>デバッグキーで署名されているため、Google Playにアップロードできず、別のキーで署名したアプリにアップデートとしてインストールすることもできません</translation>
    </message>
    <message>
        <source>인증서 만료</source>
        <translation>証明書の有効期限</translation>
    </message>
    <message>
        <source>만료됨 (</source>
        <translation type="vanished">期限切れ (</translation>
    </message>
    <message>
        <source>서명 인증서가 </source>
        <translation type="vanished">署名証明書は </translation>
    </message>
    <message>
        <source> 에 만료됐습니다</source>
        <translation type="vanished"> に期限切れになりました</translation>
    </message>
    <message>
        <source>년 남음)</source>
        <translation type="vanished">年残り)</translation>
    </message>
    <message>
        <source>예</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>release 빌드인데 android:debuggable 이 켜져 있습니다</source>
        <translation>releaseビルドなのにandroid:debuggableがオンになっています</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>난독화 매핑 포함</source>
        <translation>難読化マッピングを含む</translation>
    </message>
    <message>
        <source>네이티브 디버그 심볼</source>
        <translation>ネイティブデバッグシンボル</translation>
    </message>
    <message>
        <source>포함</source>
        <translation>含む</translation>
    </message>
    <message>
        <source>없음 (네이티브 라이브러리 없음)</source>
        <translation>なし (ネイティブライブラリなし)</translation>
    </message>
    <message>
        <source>16KB 페이지</source>
        <translation>16KBページ</translation>
    </message>
    <message>
        <source>해당 없음 (64비트 네이티브 없음)</source>
        <translation>該当なし (64ビットのネイティブコードなし)</translation>
    </message>
    <message>
        <source>미지원 </source>
        <translation type="vanished">非対応 </translation>
    </message>
    <message>
        <source>개</source>
        <translation type="vanished">個</translation>
    </message>
    <message>
        <source>16KB 페이지 크기 미지원 라이브러리 </source>
        <translation type="vanished">16KBページサイズ非対応のライブラリ </translation>
    </message>
    <message>
        <source>개 · Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 지원을 요구합니다</source>
        <translation type="vanished">個 · Google PlayはAndroid 15 (targetSdk 35) 以降を対象とするアプリに16KB対応を求めています</translation>
    </message>
    <message>
        <source>지원 (라이브러리 </source>
        <translation type="vanished">対応 (ライブラリ </translation>
    </message>
    <message>
        <source>개)</source>
        <translation type="vanished">個)</translation>
    </message>
    <message>
        <source>android:testOnly 가 켜져 있습니다 · Google Play 에 올릴 수 없고 adb install -t 로만 설치됩니다</source>
        <translation>android:testOnlyがオンのため、Google Playにアップロードできず、adb install -tでのみインストールできます</translation>
    </message>
    <message>
        <source>예 (기본값)</source>
        <translation>はい (デフォルト)</translation>
    </message>
    <message>
        <source>평문(http) 통신이 허용돼 있습니다 · usesCleartextTraffic 을 끄거나 networkSecurityConfig 로 필요한 도메인만 여세요</source>
        <translation>平文 (http) 通信が許可されています。usesCleartextTrafficをオフにするか、networkSecurityConfigで必要なドメインだけを許可してください</translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>平文HTTP</translation>
    </message>
    <message>
        <source>networkSecurityConfig 로 결정</source>
        <translation>networkSecurityConfigで決定</translation>
    </message>
    <message>
        <source>허용</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>차단</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>エクスポートされたコンポーネント</translation>
    </message>
    <message>
        <source>개 (권한 없음 </source>
        <translation type="vanished">個 (権限なし </translation>
    </message>
    <message>
        <source>) / 전체 </source>
        <translation type="vanished">) / 全 </translation>
    </message>
    <message>
        <source>지원 언어</source>
        <translation>対応言語</translation>
    </message>
    <message>
        <source>런처 액티비티</source>
        <translation>ランチャーアクティビティ</translation>
    </message>
    <message>
        <source>JAR 서명 손상</source>
        <translation>JAR署名の破損</translation>
    </message>
    <message>
        <source>서명 미확인</source>
        <translation>署名未確認</translation>
    </message>
    <message>
        <source>JAR 서명 OK</source>
        <translation>JAR署名OK</translation>
    </message>
    <message>
        <source>JAR 서명 없음</source>
        <translation>JAR署名なし</translation>
    </message>
    <message>
        <source>매핑 포함</source>
        <translation>マッピングあり</translation>
    </message>
    <message>
        <source>매핑 없음</source>
        <translation>マッピングなし</translation>
    </message>
    <message>
        <source>권한 </source>
        <translation type="vanished">権限 </translation>
    </message>
    <message>
        <source>문제 </source>
        <translation type="vanished">問題 </translation>
    </message>
    <message>
        <source>건</source>
        <translation type="vanished">件</translation>
    </message>
    <message>
        <source>산출물 파일이 없습니다: </source>
        <translation>成果物のファイルがありません: </translation>
    </message>
    <message>
        <source>IPA 압축 해제 실패: </source>
        <translation>IPAの展開に失敗: </translation>
    </message>
    <message>
        <source>Payload/*.app 을 찾지 못했습니다: </source>
        <translation>Payload/*.appが見つかりませんでした: </translation>
    </message>
    <message>
        <source>압축 안의 경로가 폴더 밖을 가리킵니다: </source>
        <translation>アーカイブ内のパスがフォルダの外を指しています: </translation>
    </message>
    <message>
        <source>폴더를 만들지 못했습니다: </source>
        <translation>フォルダを作成できませんでした: </translation>
    </message>
    <message>
        <source>압축을 풀면 너무 큽니다: </source>
        <translation>展開するとサイズが大きすぎます: </translation>
    </message>
    <message>
        <source>읽을 수 없는 항목입니다: </source>
        <translation>読み込めない項目です: </translation>
    </message>
    <message>
        <source>Info.plist 를 읽지 못했습니다 (PropertyListSerialization)</source>
        <translation>Info.plistを読み込めませんでした (PropertyListSerialization)</translation>
    </message>
    <message>
        <source>ad-hoc (인증서 없음)</source>
        <translation>ad-hoc (証明書なし)</translation>
    </message>
    <message>
        <source>codesign 정보 읽기 실패 (exit </source>
        <translation>codesignの情報の読み込みに失敗 (exit </translation>
    </message>
    <message>
        <source>embedded.mobileprovision 파싱 실패 (IPASigningStore.parseProvisioningProfile)</source>
        <translation>embedded.mobileprovisionの解析に失敗 (IPASigningStore.parseProvisioningProfile)</translation>
    </message>
    <message>
        <source>실행 파일이 없습니다: </source>
        <translation>実行ファイルがありません: </translation>
    </message>
    <message>
        <source>Enterprise (사내 배포)</source>
        <translation>Enterprise (社内配布)</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>バンドルID</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>최소 iOS</source>
        <translation>最小iOS</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>아키텍처</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message>
        <source>코드 서명을 확인하지 못했습니다</source>
        <translation>コード署名を確認できませんでした</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>어긋남</source>
        <translation>不一致</translation>
    </message>
    <message>
        <source>코드 서명 검증 실패 (codesign --verify --deep --strict)</source>
        <translation>コード署名の検証に失敗 (codesign --verify --deep --strict)</translation>
    </message>
    <message>
        <source>서명 없음</source>
        <translation>署名なし</translation>
    </message>
    <message>
        <source>코드 서명이 없습니다</source>
        <translation>コード署名がありません</translation>
    </message>
    <message>
        <source>서명 ID</source>
        <translation>署名ID</translation>
    </message>
    <message>
        <source>팀 ID</source>
        <translation>チームID</translation>
    </message>
    <message>
        <source>팀 ID 불일치: 기대 </source>
        <translation type="vanished">チームIDの不一致: 期待値 </translation>
    </message>
    <message>
        <source>켜짐</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>프로파일 UUID</source>
        <translation>プロファイルのUUID</translation>
    </message>
    <message>
        <source>프로파일 종류</source>
        <translation>プロファイルの種類</translation>
    </message>
    <message>
        <source> (Export </source>
        <translation type="vanished"> (Export </translation>
    </message>
    <message>
        <source>프로파일 종류(</source>
        <translation type="vanished">プロファイルの種類 (</translation>
    </message>
    <message>
        <source>)가 Export 방식(</source>
        <translation type="vanished">) がExport方式 (</translation>
    </message>
    <message>
        <source>)과 맞지 않습니다</source>
        <translation type="vanished">) と一致しません</translation>
    </message>
    <message>
        <source>프로파일 만료</source>
        <translation>プロファイルの有効期限</translation>
    </message>
    <message>
        <source>만료됨 </source>
        <translation type="vanished">期限切れ </translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 만료되었습니다 (</source>
        <translation type="vanished">プロビジョニングプロファイルの有効期限が切れています (</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일 만료가 </source>
        <translation type="vanished">プロビジョニングプロファイルの期限まで残り </translation>
    </message>
    <message>
        <source>일 남았습니다 (</source>
        <translation type="vanished">日です (</translation>
    </message>
    <message>
        <source>프로비저닝 기기</source>
        <translation>プロビジョニングされたデバイス</translation>
    </message>
    <message>
        <source>전체 (Enterprise)</source>
        <translation>すべて (Enterprise)</translation>
    </message>
    <message>
        <source>대</source>
        <translation type="vanished">台</translation>
    </message>
    <message>
        <source>프로파일 App ID</source>
        <translation>プロファイルのApp ID</translation>
    </message>
    <message>
        <source>파싱 실패</source>
        <translation>解析に失敗</translation>
    </message>
    <message>
        <source>embedded.mobileprovision 없음</source>
        <translation>embedded.mobileprovisionなし</translation>
    </message>
    <message>
        <source>embedded.mobileprovision 이 없습니다 (App Store 외 배포는 설치되지 않습니다)</source>
        <translation>embedded.mobileprovisionがありません (App Store以外の配布ではインストールされません)</translation>
    </message>
    <message>
        <source>배포 빌드에 get-task-allow 가 켜져 있습니다 (디버그 서명)</source>
        <translation>配布用ビルドでget-task-allowがオンになっています (デバッグ署名)</translation>
    </message>
    <message>
        <source>릴리스 Export 인데 aps-environment 가 development 입니다 (푸시가 sandbox 로 갑니다)</source>
        <translation>リリース用のExportなのにaps-environmentがdevelopmentです (プッシュ通知がsandboxに送られます)</translation>
    </message>
    <message>
        <source>프라이버시 매니페스트</source>
        <translation>プライバシーマニフェスト</translation>
    </message>
    <message>
        <source>프라이버시 매니페스트 없음</source>
        <translation>プライバシーマニフェストなし</translation>
    </message>
    <message>
        <source>앱 번들에 PrivacyInfo.xcprivacy 가 없습니다</source>
        <translation>アプリバンドルにPrivacyInfo.xcprivacyがありません</translation>
    </message>
    <message>
        <source>프레임워크</source>
        <translation>フレームワーク</translation>
    </message>
    <message>
        <source>앱 확장</source>
        <translation>App拡張機能</translation>
    </message>
    <message>
        <source>빌드 도구</source>
        <translation>ビルドツール</translation>
    </message>
    <message>
        <source>서명 OK</source>
        <translation>署名OK</translation>
    </message>
    <message>
        <source>서명 어긋남</source>
        <translation>署名の不一致</translation>
    </message>
    <message>
        <source>전체 기기</source>
        <translation>すべてのデバイス</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>만료 D-</source>
        <translation type="vanished">残り日数</translation>
    </message>
    <message>
        <source>광고 추적 권한 요청</source>
        <translation>広告トラッキングの許可リクエスト</translation>
    </message>
    <message>
        <source>추적</source>
        <translation>トラッキング</translation>
    </message>
    <message>
        <source>추적 도메인</source>
        <translation>トラッキングドメイン</translation>
    </message>
    <message>
        <source>수집 데이터</source>
        <translation>収集するデータ</translation>
    </message>
    <message>
        <source>필수 사유 API</source>
        <translation>必須理由API</translation>
    </message>
    <message>
        <source>디버그</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>AAB 안의 %1 너무 큽니다 (%2 바이트)</source>
        <extracomment>%1 is the entry with its particle: &quot;base/manifest/AndroidManifest.xml 이&quot;.</extracomment>
        <translation>AAB内の%1が大きすぎます (%2バイト)</translation>
    </message>
    <message>
        <source>AAB 안의 %1 읽을 수 없습니다</source>
        <extracomment>%1 is the entry with its particle: &quot;base/manifest/AndroidManifest.xml 을&quot;.</extracomment>
        <translation>AAB内の%1を読み込めません</translation>
    </message>
    <message>
        <source>%1 오류와 함께 끝났습니다 · </source>
        <extracomment>%1 is the tool&apos;s run with its particle: &quot;aapt2 dump badging 이&quot;.</extracomment>
        <translation type="vanished">%1がエラーで終了しました · </translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. Android 빌드 화면의 「Android SDK · bundletool」 에서 SDK 폴더를 선택하거나 build-tools 설치를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;apksigner 를&quot;.</extracomment>
        <translation>%1が見つかりませんでした。Androidのビルド画面の「Android SDK・bundletool」でSDKフォルダを選択するか、build-toolsのインストールを確認してください。</translation>
    </message>
    <message>
        <source>확인 불가 (Mac 필요)</source>
        <translation>確認不可 (Macが必要)</translation>
    </message>
    <message>
        <source>코드 서명은 macOS 의 codesign 으로 확인합니다. %1</source>
        <translation>コード署名はmacOSのcodesignで確認します。%1</translation>
    </message>
    <message>
        <source>%1 오류와 함께 끝났습니다 · %2</source>
        <extracomment>%1 is the tool&apos;s run with its particle: &quot;aapt2 dump badging 이&quot;.</extracomment>
        <translation>%1がエラーで終了しました: %2</translation>
    </message>
    <message>
        <source>%1 실패 · %2</source>
        <translation>%1に失敗: %2</translation>
    </message>
    <message>
        <source>%1 (기대 %2)</source>
        <translation>%1 (期待値 %2)</translation>
    </message>
    <message>
        <source>%1 불일치: 기대 %2 · 실제 %3</source>
        <translation>%1が不一致: 期待値 %2 · 実際 %3</translation>
    </message>
    <message>
        <source>%1 없음: 기대 %2</source>
        <translation>%1がありません: 期待値 %2</translation>
    </message>
    <message>
        <source>%1 (Play 기준 %2 미만)</source>
        <translation>%1 (Playの基準 %2 未満)</translation>
    </message>
    <message>
        <source>targetSdk %1 · Google Play 는 새 앱 · 업데이트에 targetSdk %2 이상을 요구합니다 (Wear OS · TV · Automotive · XR 은 기준이 다름)</source>
        <translation>targetSdk %1 · Google Playは新しいアプリ・アップデートにtargetSdk %2以上を要求します (Wear OS・TV・Automotive・XRは基準が異なります)</translation>
    </message>
    <message>
        <source>JAR 서명 손상 · %1</source>
        <translation>JAR署名が破損しています: %1</translation>
    </message>
    <message>
        <source>%1 검증 실패/APK 아님 · 서명을 확인하지 못했습니다</source>
        <translation>%1の検証に失敗したか、APKではないため、署名を確認できませんでした</translation>
    </message>
    <message>
        <source>서명 인증서가 %1 에 만료됐습니다</source>
        <translation>署名証明書は%1に期限切れになりました</translation>
    </message>
    <message numerus="yes">
        <source>%n년 남음</source>
        <translation>
            <numerusform>残り%n年</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>미지원 %n개</source>
        <translation>
            <numerusform>非対応%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>16KB 페이지 크기 미지원 라이브러리 %n개 · Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 지원을 요구합니다</source>
        <translation>
            <numerusform>16KBページサイズに対応していないライブラリが%n個あります。Google PlayはAndroid 15 (targetSdk 35) 以上を対象とするアプリに16KB対応を要求しています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>지원 (라이브러리 %n개)</source>
        <translation>
            <numerusform>対応 (ライブラリ%n個)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 (권한 없음 %1) / 전체 %2</source>
        <translation>
            <numerusform>%n個 (権限なし %1) / 全体 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>권한 %1</source>
        <translation>権限 %1</translation>
    </message>
    <message numerus="yes">
        <source>문제 %n건</source>
        <translation>
            <numerusform>問題%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>스토어 이름</source>
        <translation>ストアでの名前</translation>
    </message>
    <message>
        <source>제공자</source>
        <translation>提供元</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>설치 후 크기</source>
        <translation>インストール後のサイズ</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>호환성</source>
        <translation>互換性</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>저작권</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>필요 기기 기능</source>
        <translation>必要なデバイスの機能</translation>
    </message>
    <message>
        <source>다운로드 크기</source>
        <translation>ダウンロードサイズ</translation>
    </message>
    <message>
        <source>필요한 Android 버전</source>
        <translation>必要なAndroidのバージョン</translation>
    </message>
    <message>
        <source>앱 권한</source>
        <translation>アプリの権限</translation>
    </message>
    <message>
        <source>인앱 구매</source>
        <translation>App内課金</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>広告 ID</translation>
    </message>
    <message>
        <source>지원 기기</source>
        <translation>対応デバイス</translation>
    </message>
    <message>
        <source>팀 ID 불일치: 기대 %1 · 실제 %2</source>
        <translation>チームIDが不一致: 期待値 %1 · 実際 %2</translation>
    </message>
    <message>
        <source>%1 (Export %2)</source>
        <translation>%1 (Export %2)</translation>
    </message>
    <message>
        <source>프로파일 종류(%1)가 Export 방식(%2)과 맞지 않습니다</source>
        <translation>プロファイルの種類 (%1) がExport方式 (%2) と一致しません</translation>
    </message>
    <message>
        <source>만료됨 %1</source>
        <translation>期限切れ %1</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 만료되었습니다 (%1)</source>
        <translation>プロビジョニングプロファイルの有効期限が切れています (%1)</translation>
    </message>
    <message numerus="yes">
        <source>D-%n</source>
        <comment>days left until the profile expires</comment>
        <translation>
            <numerusform>残り%n日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>프로비저닝 프로파일 만료가 %n일 남았습니다 (%1)</source>
        <translation>
            <numerusform>プロビジョニングプロファイルの有効期限まで残り%n日です (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n대</source>
        <translation>
            <numerusform>%n台</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>만료 D-%n</source>
        <translation>
            <numerusform>期限まで残り%n日</numerusform>
        </translation>
    </message>
    <message>
        <source>bundletool 실행 실패 · aapt2 대체 경로로 읽음 (일부 정보 생략) · %1</source>
        <translation>bundletoolの実行に失敗したため、aapt2の代替経路で読み込みました (一部の情報を省略): %1</translation>
    </message>
    <message>
        <source>bundletool dump manifest 실패 · %1</source>
        <translation>bundletool dump manifestに失敗: %1</translation>
    </message>
    <message>
        <source>apksigner 검증 실패/APK 아님 · %1</source>
        <translation>apksignerの検証に失敗したか、APKではありません: %1</translation>
    </message>
</context>
<context>
    <name>BuildHistoryStore</name>
    <message>
        <source>로그 폴더를 만들지 못했습니다: </source>
        <translation type="vanished">ログフォルダを作成できませんでした: </translation>
    </message>
    <message>
        <source>일반 파일이 아닙니다</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>히스토리 잠금 파일(%1)을 쓸 수 없어 히스토리 파일을 읽거나 저장하지 않았습니다: %2</source>
        <translation>履歴のロックファイル (%1) に書き込めないため、履歴ファイルの読み込み・保存を行いませんでした: %2</translation>
    </message>
    <message>
        <source>히스토리 파일(%1)을 저장하지 못했습니다. 파일은 그 전 내용 그대로입니다: %2</source>
        <translation>履歴ファイル (%1) を保存できませんでした。ファイルは以前の内容のままです: %2</translation>
    </message>
    <message>
        <source>로그 폴더를 만들지 못했습니다: %1</source>
        <translation>ログフォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>빌드 히스토리</source>
        <translation>ビルド履歴</translation>
    </message>
    <message>
        <source>빌드 로그 목록</source>
        <translation>ビルドログの一覧</translation>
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
        <translation>プロジェクト・対象</translation>
    </message>
    <message>
        <source>변형/방식</source>
        <translation>バリアント/方式</translation>
    </message>
    <message>
        <source>버전 (빌드)</source>
        <translation>バージョン (ビルド)</translation>
    </message>
    <message>
        <source>시작 시각</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>소요</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>산출물 파일명</source>
        <translation>成果物のファイル名</translation>
    </message>
</context>
<context>
    <name>BuildHistoryView</name>
    <message>
        <source>기록과 로그 파일을 삭제할까요?</source>
        <translation>記録とログファイルを削除しますか?</translation>
    </message>
    <message>
        <source>기록을 삭제할까요?</source>
        <translation>記録を削除しますか?</translation>
    </message>
    <message>
        <source>산출물 파일은 지우지 않습니다. 저장된 전체 로그(logs/%1.log)만 함께 삭제됩니다.</source>
        <translation>成果物のファイルは削除しません。保存された全体のログ (logs/%1.log) のみ一緒に削除されます。</translation>
    </message>
    <message>
        <source>산출물과 로그 파일은 그대로 두고 목록에서만 지웁니다.</source>
        <translation>成果物とログファイルはそのまま残し、一覧からのみ削除します。</translation>
    </message>
    <message>
        <source>아카이브(%1)도 지우려면 「아카이브도 삭제」를 누르세요.</source>
        <translation>アーカイブ (%1) も削除するには、「アーカイブも削除」を押してください。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>로그와 함께 삭제</source>
        <translation>ログと一緒に削除</translation>
    </message>
    <message>
        <source>기록 삭제</source>
        <translation>記録を削除</translation>
    </message>
    <message>
        <source>아카이브도 삭제</source>
        <translation>アーカイブも削除</translation>
    </message>
    <message>
        <source>같은 프로젝트·대상·변형·방식에서 크기가 있는 직전 빌드 대비</source>
        <translation>同じプロジェクト・対象・バリアント・方式で、サイズのある直前のビルドとの比較</translation>
    </message>
    <message>
        <source>로그를 열지 않았습니다</source>
        <translation>ログを開きませんでした</translation>
    </message>
    <message>
        <source>히스토리의 logs 폴더에 있는 로그 파일만 엽니다.
%1</source>
        <translation>履歴のlogsフォルダにあるログファイルのみ開きます。
%1</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Markdown 복사</source>
        <translation>Markdownをコピー</translation>
    </message>
    <message>
        <source>읽음 처리</source>
        <translation>既読にする</translation>
    </message>
    <message>
        <source>탭 배지의 새 기록 표시를 지웁니다</source>
        <translation>タブのバッジの新着表示を消します</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>프로젝트 · 대상 · 버전 · 오류 검색</source>
        <translation>プロジェクト・対象・バージョン・エラーを検索</translation>
    </message>
    <message>
        <source>빌드 기록</source>
        <translation>ビルド履歴</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>기록이 없습니다.</source>
        <translation>記録はありません。</translation>
    </message>
    <message>
        <source>검색 조건에 맞는 항목이 없습니다.</source>
        <translation>検索条件に一致する項目はありません。</translation>
    </message>
    <message>
        <source>아직 %1 빌드 기록이 없습니다.
빌드가 끝나면 여기에 쌓입니다.</source>
        <translation>%1のビルド記録はまだありません。
ビルドが終わるとここに追加されます。</translation>
    </message>
    <message>
        <source> 빌드가 끝나면 여기에 기록됩니다.</source>
        <translation type="vanished"> のビルドが終わるとここに記録されます。</translation>
    </message>
    <message>
        <source>%1건 · 최근 %2</source>
        <translation type="vanished">%1件 · 最新 %2</translation>
    </message>
    <message>
        <source>새 기록 %1</source>
        <translation>新着 %1</translation>
    </message>
    <message>
        <source>표에 보이는 %1건을 Markdown 표로 복사합니다</source>
        <translation type="vanished">表に表示されている%1件をMarkdownの表としてコピーします</translation>
    </message>
    <message>
        <source>프로젝트 필터 해제</source>
        <translation>プロジェクトのフィルタを解除</translation>
    </message>
    <message>
        <source> 기록만 보기</source>
        <translation type="vanished"> の記録のみ表示</translation>
    </message>
    <message>
        <source> 빌드 기록</source>
        <translation type="vanished"> のビルド履歴</translation>
    </message>
    <message>
        <source> 트랙</source>
        <translation type="vanished"> トラック</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 빌드가 끝나면 여기에 기록됩니다.</source>
        <translation>%1のビルドが終わるとここに記録されます。</translation>
    </message>
    <message numerus="yes">
        <source>%n건 · 최근 %1</source>
        <translation>
            <numerusform>%n件 · 最新 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 기록만 보기</source>
        <translation>%1の記録のみ表示</translation>
    </message>
    <message>
        <source>%1 빌드 기록</source>
        <translation>%1のビルド記録</translation>
    </message>
    <message numerus="yes">
        <source>표에 보이는 %n건을 Markdown 표로 복사합니다</source>
        <translation>
            <numerusform>表に表示されている%n件をMarkdownの表としてコピーします</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildPage</name>
    <message>
        <source>대기열</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>작업 대기열 · 실행 %1 · 대기 %2</source>
        <translation>ジョブキュー · 実行中 %1 · 待機中 %2</translation>
    </message>
    <message>
        <source>작업 대기열 열기</source>
        <translation>ジョブキューを開く</translation>
    </message>
    <message>
        <source>작업 대기열</source>
        <translation>ジョブキュー</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>대기열을 닫고 히스토리 탭에서 지난 빌드 기록을 봅니다</source>
        <translation>キューを閉じて、履歴タブで過去のビルド記録を表示します</translation>
    </message>
</context>
<context>
    <name>BuildProgress</name>
    <message>
        <source>복사:</source>
        <translation>コピー:</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>오류: </source>
        <translation>エラー: </translation>
    </message>
    <message>
        <source>모듈:</source>
        <translation>モジュール:</translation>
    </message>
    <message>
        <source>서명:</source>
        <translation>署名:</translation>
    </message>
    <message>
        <source>Gradle 작업:</source>
        <translation>Gradleタスク:</translation>
    </message>
    <message>
        <source>산출물:</source>
        <translation>成果物:</translation>
    </message>
    <message>
        <source>gradle 실행 중…</source>
        <translation>gradleを実行しています…</translation>
    </message>
    <message>
        <source>작업: </source>
        <translation>タスク: </translation>
    </message>
    <message>
        <source>Gradle 데몬 시작 중…</source>
        <translation>Gradleデーモンを起動しています…</translation>
    </message>
    <message>
        <source>프로젝트 구성 중…</source>
        <translation>プロジェクトを構成しています…</translation>
    </message>
    <message>
        <source>의존성 다운로드 중…</source>
        <translation>依存関係をダウンロードしています…</translation>
    </message>
    <message>
        <source>Kotlin 컴파일 중…</source>
        <translation>Kotlinをコンパイルしています…</translation>
    </message>
    <message>
        <source>스킴:</source>
        <translation>スキーム:</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>バンドルID</translation>
    </message>
    <message>
        <source>프로비저닝</source>
        <translation>プロビジョニング</translation>
    </message>
    <message>
        <source>ExportOptions 작성</source>
        <translation>ExportOptionsの作成</translation>
    </message>
    <message>
        <source>xcodebuild 실행 중…</source>
        <translation>xcodebuildを実行しています…</translation>
    </message>
    <message>
        <source>Archive 실패</source>
        <translation>Archiveに失敗</translation>
    </message>
    <message>
        <source>Export 실패</source>
        <translation>Exportに失敗</translation>
    </message>
    <message>
        <source>패키지 해석 중…</source>
        <translation>パッケージを解決しています…</translation>
    </message>
    <message>
        <source>패키지 해석 완료</source>
        <translation>パッケージの解決完了</translation>
    </message>
    <message>
        <source>타깃 빌드 중…</source>
        <translation>ターゲットをビルドしています…</translation>
    </message>
    <message>
        <source>코드 서명 중…</source>
        <translation>コード署名しています…</translation>
    </message>
    <message>
        <source>링킹 중…</source>
        <translation>リンクしています…</translation>
    </message>
    <message>
        <source>앱 번들 생성 중…</source>
        <translation>アプリバンドルを作成しています…</translation>
    </message>
    <message>
        <source>패키징 중…</source>
        <translation>パッケージングしています…</translation>
    </message>
    <message>
        <source>IPA Export 중…</source>
        <translation>IPAをExportしています…</translation>
    </message>
    <message>
        <source>빌드 준비 중…</source>
        <translation>ビルドを準備しています…</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>총 %1건</source>
        <translation type="vanished">合計%1件</translation>
    </message>
    <message>
        <source>| 결과 | 프로젝트 · 대상 | 변형/방식 | 버전 (빌드) | 시작 시각 | 소요 | 크기 | 산출물 파일명 |</source>
        <translation>| 結果 | プロジェクト・対象 | バリアント/方式 | バージョン (ビルド) | 開始時刻 | 所要時間 | サイズ | 成果物のファイル名 |</translation>
    </message>
    <message numerus="yes">
        <source>총 %n건</source>
        <translation>
            <numerusform>合計%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation>%1トラック</translation>
    </message>
    <message>
        <source>초안</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>段階的公開</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>Bundletool</name>
    <message>
        <source>bundletool 다운로드 실패: %1</source>
        <translation>bundletoolのダウンロードに失敗: %1</translation>
    </message>
    <message>
        <source>다운로드한 파일이 jar(zip) 형식이 아닙니다: %1</source>
        <translation>ダウンロードしたファイルがjar (zip) 形式ではありません: %1</translation>
    </message>
    <message>
        <source>bundletool 실행 확인 실패 (java -jar … version): %1</source>
        <translation>bundletoolの実行確認に失敗 (java -jar … version): %1</translation>
    </message>
    <message>
        <source>bundletool jar 를 찾지 못했습니다: %1</source>
        <translation>bundletoolのjarが見つかりませんでした: %1</translation>
    </message>
    <message>
        <source>다운로드한 bundletool jar 가 공개된 파일과 다릅니다 (SHA-256 불일치): %1</source>
        <translation>ダウンロードしたbundletoolのjarが公開されているファイルと異なります (SHA-256の不一致): %1</translation>
    </message>
    <message>
        <source>https 주소가 아닙니다: %1</source>
        <translation>httpsのアドレスではありません: %1</translation>
    </message>
    <message>
        <source>%1분 안에 다 받지 못했습니다</source>
        <translation type="vanished">%1分以内にダウンロードが完了しませんでした</translation>
    </message>
    <message>
        <source>%1초 동안 받은 것이 없어 멈췄습니다</source>
        <translation type="vanished">%1秒間何も受信しなかったため中止しました</translation>
    </message>
    <message>
        <source>도구 폴더를 만들지 못했습니다: %1</source>
        <translation>ツールフォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>받은 파일 %1, 공개된 파일 %2</source>
        <translation>ダウンロードしたファイル %1、公開されているファイル %2</translation>
    </message>
    <message>
        <source>받은 파일을 도구 폴더로 옮기지 못했습니다: %1</source>
        <translation>ダウンロードしたファイルをツールフォルダに移動できませんでした: %1</translation>
    </message>
    <message>
        <source>출력: </source>
        <translation>出力: </translation>
    </message>
    <message numerus="yes">
        <source>%n분 안에 다 받지 못했습니다</source>
        <translation>
            <numerusform>%n分以内にダウンロードを完了できませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n초 동안 받은 것이 없어 멈췄습니다</source>
        <translation>
            <numerusform>%n秒間何も受信しなかったため停止しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyGate</name>
    <message>
        <source>다른 작업이 진행 중입니다 (%1). 끝난 뒤 다시 하세요.</source>
        <translation>別の処理が進行中です (%1)。終わってからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ByteCountText</name>
    <message numerus="yes">
        <source>%n 바이트</source>
        <translation>
            <numerusform>%n バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CancellationError</name>
    <message>
        <source>취소됨</source>
        <translation>キャンセルしました</translation>
    </message>
</context>
<context>
    <name>CodeSignIdentity</name>
    <message>
        <source>만료됨</source>
        <translation>期限切れ</translation>
    </message>
    <message numerus="yes">
        <source>D-%n</source>
        <comment>days left until it expires, on a small badge</comment>
        <translation>
            <numerusform>残り%n日</numerusform>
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
        <translation>設定ファイルを読み込めません: %1</translation>
    </message>
</context>
<context>
    <name>DependencyController</name>
    <message>
        <source>종류별</source>
        <translation>種類別</translation>
    </message>
    <message>
        <source>폴더별</source>
        <translation>フォルダ別</translation>
    </message>
    <message>
        <source>gradlew :%1:dependencies --configuration %2 실행 중…</source>
        <translation>gradlew :%1:dependencies --configuration %2 を実行しています…</translation>
    </message>
    <message>
        <source>Gradle 실행 실패: %1</source>
        <translation>Gradleの実行に失敗: %1</translation>
    </message>
    <message>
        <source>완료 · %1 · 직접 %2 · 전이 %3</source>
        <translation>完了 · %1 · 直接 %2 · 推移的 %3</translation>
    </message>
    <message>
        <source> · 트리를 찾지 못했습니다. 구성 이름을 확인하세요.
</source>
        <translation>
ツリーが見つかりませんでした。構成名を確認してください。
</translation>
    </message>
    <message>
        <source>%1 (새 버전)</source>
        <translation>%1 (新しいバージョン)</translation>
    </message>
    <message>
        <source>%1 (비교 불가)</source>
        <translation>%1 (比較不可)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>조회 실패</source>
        <translation>照会に失敗</translation>
    </message>
    <message>
        <source>업데이트 중</source>
        <translation>アップデート中</translation>
    </message>
    <message>
        <source>다른 항목을 업데이트하는 중입니다</source>
        <translation>別の項目をアップデートしています</translation>
    </message>
    <message>
        <source>빌드 중</source>
        <translation>ビルド中</translation>
    </message>
    <message>
        <source>이미 최신 버전입니다</source>
        <translation>すでに最新バージョンです</translation>
    </message>
    <message>
        <source>현재 버전을 비교할 수 없습니다</source>
        <translation>現在のバージョンを比較できません</translation>
    </message>
    <message>
        <source>최신 버전 조회에 실패했습니다</source>
        <translation>最新バージョンの照会に失敗しました</translation>
    </message>
    <message>
        <source>최신 버전을 먼저 확인하세요</source>
        <translation>先に最新バージョンを確認してください</translation>
    </message>
    <message>
        <source>%1 %2 → %3 업데이트 중…</source>
        <translation>%1 %2 → %3 にアップデートしています…</translation>
    </message>
    <message>
        <source>업데이트 실패: %1</source>
        <translation>アップデートに失敗: %1</translation>
    </message>
    <message>
        <source>변경된 파일이 없습니다 — 로그를 확인하세요</source>
        <translation>変更されたファイルはありません — ログを確認してください</translation>
    </message>
    <message>
        <source>업데이트 실패: %1 (변경된 파일 없음)</source>
        <translation>アップデートに失敗: %1 (変更されたファイルなし)</translation>
    </message>
    <message>
        <source>xcodebuild -resolvePackageDependencies 실패 — 파일은 수정됐습니다. 로그를 확인하세요.</source>
        <translation>xcodebuild -resolvePackageDependencies に失敗 — ファイルは変更されています。ログを確認してください。</translation>
    </message>
    <message>
        <source>업데이트 후 resolve 실패: %1</source>
        <translation>アップデート後のresolveに失敗: %1</translation>
    </message>
    <message>
        <source>업데이트 반영 안 됨: %1 → resolve 결과 %2</source>
        <translation>アップデートが反映されていません: %1 → resolveの結果 %2</translation>
    </message>
    <message>
        <source>업데이트 완료: %1 %2 → %3</source>
        <translation>アップデート完了: %1 %2 → %3</translation>
    </message>
    <message>
        <source> · 다른 프로젝트로 바뀌어 목록은 새로고침하지 않았습니다</source>
        <translation> (別のプロジェクトに切り替わったため、一覧は更新していません)</translation>
    </message>
    <message>
        <source>README 를 열지 않았습니다: %1</source>
        <translation>READMEを開きませんでした: %1</translation>
    </message>
    <message>
        <source>저장 실패: %1</source>
        <translation>保存に失敗: %1</translation>
    </message>
    <message>
        <source>README 저장 중</source>
        <translation>READMEを保存しています</translation>
    </message>
    <message>
        <source>resolve 후 %1 %2 고정됐습니다 (목표 %3) — 다른 패키지나 프로젝트의 요구 범위를 확인하세요. 로그에 파일별 결과가 있습니다.</source>
        <extracomment>%1 is the package and %2 the version, each with its particle: &quot;Alamofire 가&quot;, &quot;5.8.1 로&quot;.</extracomment>
        <translation>resolve後、%1は%2に固定されました (目標 %3) — 他のパッケージやプロジェクトが要求する範囲を確認してください。ログにファイルごとの結果があります。</translation>
    </message>
    <message>
        <source>Swift 패키지 업데이트는 xcodebuild 로 패키지를 다시 맞춥니다. %1</source>
        <translation>Swiftパッケージのアップデートでは、xcodebuildでパッケージを再解決します。%1</translation>
    </message>
    <message>
        <source>업데이트하지 않음: %1</source>
        <translation>アップデートしません: %1</translation>
    </message>
    <message>
        <source>%1 프로젝트 밖의 파일을 가리키는 링크입니다</source>
        <translation type="vanished">%1はプロジェクト外のファイルを指すリンクです</translation>
    </message>
    <message>
        <source>생성: %1</source>
        <translation>作成: %1</translation>
    </message>
    <message>
        <source>저장: %1</source>
        <translation>保存: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 외 %n개</source>
        <extracomment>%1 is the first libraries, joined by &quot;, &quot;.</extracomment>
        <translation>
            <numerusform>%1 ほか%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>해석 실패 · %1 · Gradle 이 %n개를 받지 못했습니다: %2 · 프로젝트의 저장소(repositories)와 네트워크를 확인하세요 · 직접 %3 · 전이 %4</source>
        <extracomment>%1 is the configuration, %2 the libraries Gradle could not resolve, %3 and %4 the counts of the rest.</extracomment>
        <translation>
            <numerusform>%1の解決に失敗しました。Gradleがライブラリ%n個を取得できませんでした（%2）。プロジェクトのリポジトリ (repositories) とネットワークを確認してください。直接: %3、推移的: %4</numerusform>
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
        <translation>(比較不可)</translation>
    </message>
    <message>
        <source>조회 실패 · %1</source>
        <translation>照会に失敗: %1</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  현재 버전이 최신</source>
        <translation>%1  ·  %2  ·  現在のバージョンが最新</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  비교 불가</source>
        <translation>%1  ·  %2  ·  比較不可</translation>
    </message>
    <message>
        <source>조회 대상 아님</source>
        <translation>照会の対象外</translation>
    </message>
    <message>
        <source>— (「최신 버전 확인」으로 조회)</source>
        <translation>— (「最新バージョンを確認」で照会)</translation>
    </message>
    <message>
        <source>조회 중…</source>
        <translation>照会しています…</translation>
    </message>
    <message>
        <source>SemVer 태그/릴리스 없음</source>
        <translation>SemVerのタグ/リリースなし</translation>
    </message>
    <message>
        <source>저장소</source>
        <translation>リポジトリ</translation>
    </message>
    <message>
        <source>좌표</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>  ·  선언 %1 → Gradle 이 맞춤</source>
        <translation>  ·  宣言 %1 → Gradleが調整</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>요구 버전</source>
        <translation>要求バージョン</translation>
    </message>
    <message>
        <source>로컬 패키지 (pbxproj 요구 버전 없음)</source>
        <translation>ローカルパッケージ (pbxprojの要求バージョンなし)</translation>
    </message>
    <message>
        <source>pbxproj 에서 패키지 참조를 찾지 못했습니다</source>
        <translation>pbxprojでパッケージの参照が見つかりませんでした</translation>
    </message>
    <message>
        <source>선언 위치</source>
        <translation>宣言の場所</translation>
    </message>
    <message>
        <source>Gradle 실행 결과 항목 — 선언된 의존성 보기에서 업데이트할 수 있습니다</source>
        <translation>Gradleの実行結果の項目 — 宣言された依存関係の表示からアップデートできます</translation>
    </message>
    <message>
        <source>찾지 못했습니다 (동적 버전 · 미해결 참조 · 카탈로그 항목 없음)</source>
        <translation>見つかりませんでした (動的バージョン・未解決の参照・カタログの項目なし)</translation>
    </message>
    <message>
        <source>구성</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>비고</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>최신 버전</source>
        <translation>最新バージョン</translation>
    </message>
    <message>
        <source>새 버전</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <source>저장소 열기</source>
        <translation>リポジトリを開く</translation>
    </message>
    <message>
        <source>원격 저장소 URL 이 아닙니다</source>
        <translation>リモートリポジトリのURLではありません</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>업데이트 로그</source>
        <translation>アップデートのログ</translation>
    </message>
    <message>
        <source>진행 중…</source>
        <translation>進行中…</translation>
    </message>
    <message>
        <source>기록 없음</source>
        <translation>記録なし</translation>
    </message>
</context>
<context>
    <name>DependencyListView</name>
    <message>
        <source>네이티브</source>
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>確認しています…</translation>
    </message>
    <message>
        <source>외부 라이브러리</source>
        <translation>外部ライブラリ</translation>
    </message>
    <message>
        <source>Markdown 복사</source>
        <translation>Markdownをコピー</translation>
    </message>
    <message>
        <source>텍스트 복사</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>최신 버전 확인</source>
        <translation>最新バージョンを確認</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source> 외부 라이브러리</source>
        <translation type="vanished"> 外部ライブラリ</translation>
    </message>
    <message>
        <source>미확인 항목만 조회 (%1)</source>
        <translation>未確認の項目のみ照会 (%1)</translation>
    </message>
    <message>
        <source>전부 다시 조회 (%1)</source>
        <translation>すべて再照会 (%1)</translation>
    </message>
    <message>
        <source>조회 취소</source>
        <translation>照会をキャンセル</translation>
    </message>
    <message>
        <source>이름 · 좌표 · 버전 검색</source>
        <translation>名前・座標・バージョンを検索</translation>
    </message>
    <message>
        <source>종류별 또는 폴더별로 묶어 봅니다</source>
        <translation>種類別またはフォルダ別にまとめて表示します</translation>
    </message>
    <message>
        <source>원격 저장소</source>
        <translation>リモートリポジトリ</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>프로젝트를 먼저 선택하세요.</source>
        <translation>先にプロジェクトを選択してください。</translation>
    </message>
    <message>
        <source>외부 라이브러리를 찾지 못했습니다.</source>
        <translation>外部ライブラリが見つかりませんでした。</translation>
    </message>
    <message>
        <source>검색 조건에 맞는 항목이 없습니다.</source>
        <translation>検索条件に一致する項目はありません。</translation>
    </message>
    <message>
        <source>목록을 읽는 중입니다</source>
        <translation>一覧を読み込んでいます</translation>
    </message>
    <message>
        <source>프로젝트를 고르면 표시됩니다. 기본은 앱 빌드 탭에서 고른 프로젝트입니다.</source>
        <translation>プロジェクトを選択すると表示されます。デフォルトはアプリのビルドタブで選択したプロジェクトです。</translation>
    </message>
    <message>
        <source>%1 · %2개</source>
        <translation>%1 · %2個</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>%1/%2 취소</source>
        <translation>%1/%2 キャンセル</translation>
    </message>
    <message>
        <source>최신 버전 조회 중… %1/%2 · 클릭하면 조회를 취소합니다</source>
        <translation>最新バージョンを照会しています… %1/%2 (クリックでキャンセル)</translation>
    </message>
    <message>
        <source>조회할 원격 SPM · Gradle 항목이 없습니다</source>
        <translation>照会するリモートのSPM・Gradle項目がありません</translation>
    </message>
    <message>
        <source>라이브러리를 읽는 중…</source>
        <translation>ライブラリを読み込んでいます…</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>최신</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>업체</source>
        <translation>ベンダー</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>끌어온 곳</source>
        <translation>取り込み元</translation>
    </message>
    <message>
        <source>비고</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>새 버전 %1 · %2</source>
        <translation>新しいバージョン %1 · %2</translation>
    </message>
    <message>
        <source> · 현재 %1</source>
        <translation> · 現在 %1</translation>
    </message>
    <message>
        <source>최신 %1 · %2 · 현재 버전이 최신입니다</source>
        <translation>最新 %1 · %2 (現在のバージョンが最新です)</translation>
    </message>
    <message>
        <source>비교 불가</source>
        <translation>比較不可</translation>
    </message>
    <message>
        <source>최신 %1 · %2 · 브랜치/리비전 고정 또는 동적 버전이라 현재 버전과 비교할 수 없습니다</source>
        <translation>最新 %1 · %2 (ブランチ/リビジョンの固定または動的バージョンのため、現在のバージョンと比較できません)</translation>
    </message>
    <message>
        <source>조회 실패</source>
        <translation>照会に失敗</translation>
    </message>
    <message>
        <source>「최신 버전 확인」을 누르면 조회합니다</source>
        <translation>「最新バージョンを確認」を押すと照会します</translation>
    </message>
    <message>
        <source>조회 중…</source>
        <translation>照会しています…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>SemVer 형식의 태그/릴리스를 찾지 못했습니다</source>
        <translation>SemVer形式のタグ/リリースが見つかりませんでした</translation>
    </message>
    <message>
        <source>캐시 없음</source>
        <translation>キャッシュなし</translation>
    </message>
    <message>
        <source>직접</source>
        <translation>直接</translation>
    </message>
    <message>
        <source>%1 → %2: pbxproj 요구 버전 · Package.resolved 를 고치고 xcodebuild -resolvePackageDependencies 를 실행합니다</source>
        <translation>%1 → %2: pbxprojの要求バージョン・Package.resolvedを書き換えて、xcodebuild -resolvePackageDependencies を実行します</translation>
    </message>
    <message>
        <source>%1 → %2: %3 의 버전을 고쳐 씁니다</source>
        <translation>%1 → %2: %3のバージョンを書き換えます</translation>
    </message>
    <message>
        <source>선언 위치</source>
        <translation>宣言の場所</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>README 만들기</source>
        <translation>READMEを作成</translation>
    </message>
    <message>
        <source>위 프로젝트 줄에서 스킴을 먼저 선택하세요</source>
        <translation>上のプロジェクトの行で先にスキームを選択してください</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 스킴을 먼저 선택하세요</source>
        <translation>アプリのビルドタブで先にスキームを選択してください</translation>
    </message>
    <message>
        <source>%1 외 %2개</source>
        <translation type="vanished">%1 ほか%2個</translation>
    </message>
    <message>
        <source>원격 SPM · Gradle · 플러그인 %1개의 최신 버전을 조회합니다 (미확인 %2개). %3-클릭하면 캐시를 무시하고 전부 다시 조회합니다.</source>
        <translation type="vanished">リモートのSPM・Gradle・プラグイン%1個の最新バージョンを照会します (未確認 %2個)。%3-クリックすると、キャッシュを無視してすべて再照会します。</translation>
    </message>
    <message numerus="yes">
        <source>최신 버전 조회 %n개가 저장소에 닿지 못했습니다. 인터넷 연결을 확인한 뒤 「최신 버전 확인」으로 다시 조회하세요.</source>
        <translation>
            <numerusform>最新バージョンの照会%n件がリポジトリに到達できませんでした。インターネット接続を確認してから、「最新バージョンを確認」で再度照会してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>README 편집</source>
        <translation>READMEを編集</translation>
    </message>
    <message>
        <source>%1 외부 라이브러리</source>
        <extracomment>%1 is the project&apos;s name: &quot;App&quot;.</extracomment>
        <translation>%1 外部ライブラリ</translation>
    </message>
    <message numerus="yes">
        <source>%1 외 %n개</source>
        <translation>
            <numerusform>%1 ほか%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>원격 SPM · Gradle · 플러그인 %n개의 최신 버전을 조회합니다 (미확인 %2개). %3-클릭하면 캐시를 무시하고 전부 다시 조회합니다.</source>
        <translation>
            <numerusform>リモートのSPM・Gradle・プラグイン%n個の最新バージョンを照会します (未確認 %2個)。%3-クリックすると、キャッシュを無視してすべて再照会します。</numerusform>
        </translation>
    </message>
    <message>
        <source>묶는 방식</source>
        <translation>グループ分け</translation>
    </message>
</context>
<context>
    <name>DependencyLookupError</name>
    <message>
        <source>%1 시간 초과</source>
        <translation>%1がタイムアウトしました</translation>
    </message>
    <message>
        <source>git 명령을 찾을 수 없습니다.</source>
        <translation>gitコマンドが見つかりません。</translation>
    </message>
    <message>
        <source>%1 의 주소를 찾지 못했습니다 — 인터넷 연결을 확인하세요.</source>
        <translation>%1のアドレスが見つかりませんでした — インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>%1 에 연결하지 못했습니다 — 인터넷 연결을 확인하세요.</source>
        <translation>%1に接続できませんでした — インターネット接続を確認してください。</translation>
    </message>
</context>
<context>
    <name>DependencyRelationsPanel</name>
    <message>
        <source>끌어온 경로 %1</source>
        <translation>取り込み経路 %1</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리 %1</source>
        <translation>一緒に取り込まれるライブラリ %1</translation>
    </message>
    <message>
        <source>%1곳에서 끌어옵니다. 빼거나 버전을 바꾸려면 모든 경로의 부모를 함께 봐야 합니다.</source>
        <translation type="vanished">%1か所から取り込まれています。除外したりバージョンを変えたりするには、すべての経路の親を確認する必要があります。</translation>
    </message>
    <message>
        <source>build.gradle 에 직접 선언했습니다.</source>
        <translation>build.gradleで直接宣言しています。</translation>
    </message>
    <message>
        <source>이 경로의 부모 라이브러리를 올리거나 exclude 하면 바뀝니다.</source>
        <translation>この経路の親ライブラリを更新するかexcludeすると変わります。</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리가 없습니다.</source>
        <translation>一緒に取り込まれるライブラリはありません。</translation>
    </message>
    <message>
        <source>%1 넣으면 함께 들어오는 라이브러리입니다.</source>
        <extracomment>%1 is the library with its particle: &quot;retrofit 을&quot;.</extracomment>
        <translation>%1を追加すると一緒に取り込まれるライブラリです。</translation>
    </message>
    <message numerus="yes">
        <source>%n곳에서 끌어옵니다. 빼거나 버전을 바꾸려면 모든 경로의 부모를 함께 봐야 합니다.</source>
        <translation>
            <numerusform>%nか所から取り込まれています。除外したりバージョンを変えたりするには、すべての経路の親を確認する必要があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>보기 방식</source>
        <translation>表示方法</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리</source>
        <translation>一緒に取り込まれるライブラリ</translation>
    </message>
</context>
<context>
    <name>DependencyReport</name>
    <message>
        <source>총 %1개</source>
        <translation>合計%1個</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 업체 | 용도 | 최근 변경 | 위치 |</source>
        <translation>| 名前 | バージョン | ベンダー | 用途 | 最近の変更 | 場所 |</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 최신 | 위치 | 비고 |</source>
        <translation>| 名前 | バージョン | 最新 | 場所 | 備考 |</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 위치 | 비고 |</source>
        <translation>| 名前 | バージョン | 場所 | 備考 |</translation>
    </message>
</context>
<context>
    <name>DependencySidebar</name>
    <message>
        <source>새 버전 %1</source>
        <translation>新しいバージョン %1</translation>
    </message>
    <message>
        <source>네이티브 %1</source>
        <translation>ネイティブ %1</translation>
    </message>
    <message>
        <source> · 16KB 미지원 %1</source>
        <translation> · 16KB非対応 %1</translation>
    </message>
    <message>
        <source>네이티브 라이브러리 없음</source>
        <translation>ネイティブライブラリなし</translation>
    </message>
    <message>
        <source>16KB 미지원 %1</source>
        <translation>16KB非対応 %1</translation>
    </message>
    <message>
        <source>ndkVersion 선언 없음</source>
        <translation>ndkVersionの宣言なし</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source> 외</source>
        <translation type="vanished"> ほか</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리 없음</source>
        <translation>一緒に取り込まれるライブラリなし</translation>
    </message>
    <message>
        <source>직접 의존성별</source>
        <translation>直接依存関係別</translation>
    </message>
    <message>
        <source>%1 외</source>
        <extracomment>%1 is the first three libraries, joined by &quot; · &quot;: &quot;jni · ok · :core&quot;.</extracomment>
        <translation>%1 ほか</translation>
    </message>
    <message>
        <source>Gradle 이 받지 못해 딸려오는 라이브러리를 알 수 없습니다</source>
        <translation>Gradleが取得できなかったため、一緒に取り込まれるライブラリは不明です</translation>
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
        <translation>推移的 (depth %1)</translation>
    </message>
    <message>
        <source>선언 %1</source>
        <translation>宣言 %1</translation>
    </message>
    <message>
        <source>해석 실패</source>
        <translation>解決に失敗</translation>
    </message>
</context>
<context>
    <name>DependencyTreeRows</name>
    <message>
        <source>(위에서 펼침)</source>
        <translation>(上で展開)</translation>
    </message>
</context>
<context>
    <name>DependencyUpdater</name>
    <message>
        <source>선언 위치가 바뀌어 수정하지 못했습니다 (%1)</source>
        <translation>宣言の場所が変わったため、変更できませんでした (%1)</translation>
    </message>
    <message>
        <source>버전을 해석하지 못했습니다: %1</source>
        <translation>バージョンを解決できませんでした: %1</translation>
    </message>
    <message>
        <source>읽기 실패: %1</source>
        <translation>読み込みに失敗: %1</translation>
    </message>
    <message>
        <source>쓰기 실패: %1 · %2</source>
        <translation>%1に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>정규식 오류</source>
        <translation>正規表現のエラー</translation>
    </message>
    <message>
        <source>정규식 오류: %1</source>
        <translation>正規表現のエラー: %1</translation>
    </message>
    <message>
        <source>%1 · %2곳</source>
        <translation type="vanished">%1 · %2か所</translation>
    </message>
    <message>
        <source>선언 위치를 찾지 못했습니다</source>
        <translation>宣言の場所が見つかりませんでした</translation>
    </message>
    <message>
        <source>%1 수정</source>
        <translation>%1を変更</translation>
    </message>
    <message>
        <source> (같은 좌표 %1곳 — kapt · kaptTest 처럼 설정만 다른 선언)</source>
        <translation> (同じ座標が%1か所 — kapt・kaptTestのように設定だけが異なる宣言)</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n곳</source>
        <translation>
            <numerusform>%1 · %nか所</numerusform>
        </translation>
    </message>
    <message>
        <source>바꾼 카탈로그를 다시 읽지 못해 쓰지 않았습니다</source>
        <translation>変更したカタログを読み直せなかったため、書き込みませんでした</translation>
    </message>
</context>
<context>
    <name>DependencyVersionService</name>
    <message>
        <source>알 수 없는 오류</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>group:artifact 가 비어 있습니다</source>
        <translation>group:artifactが空です</translation>
    </message>
    <message>
        <source>플러그인 id 가 비어 있습니다</source>
        <translation>プラグインidが空です</translation>
    </message>
    <message>
        <source>원격 저장소 URL 이 아닙니다: %1</source>
        <translation>リモートリポジトリのURLではありません: %1</translation>
    </message>
    <message>
        <source>SSH 호스트 키를 확인하지 못했습니다 — 터미널에서 %1 에 한 번 접속해 known_hosts 에 등록한 뒤 다시 확인하세요 (%2)</source>
        <translation>SSHホストキーを確認できませんでした — ターミナルで%1に一度接続してknown_hostsに登録してから、もう一度確認してください (%2)</translation>
    </message>
    <message>
        <source>git ls-remote 의 답이 %1 넘어 끝까지 읽지 않았습니다 — 잘린 태그 목록으로는 최신 버전을 정하지 않습니다.</source>
        <translation>git ls-remoteの応答が%1を超えたため、最後まで読み込みませんでした — 途中で切れたタグ一覧では最新バージョンを決めません。</translation>
    </message>
</context>
<context>
    <name>DeviceInstaller</name>
    <message>
        <source>파일이 없습니다: %1</source>
        <translation>ファイルがありません: %1</translation>
    </message>
    <message>
        <source>IPA 안에서 Payload/*.app 을 찾지 못했습니다: %1</source>
        <translation>IPA内にPayload/*.appが見つかりませんでした: %1</translation>
    </message>
    <message>
        <source>devicectl 오류: %1</source>
        <translation>devicectlエラー: %1</translation>
    </message>
    <message>
        <source>bundletool 실패: %1</source>
        <translation>bundletool 失敗: %1</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>プロセスの実行に失敗: %1</translation>
    </message>
    <message>
        <source>· 실행:</source>
        <translation>· 実行:</translation>
    </message>
    <message>
        <source>기기 목록을 %1초 안에 받지 못했습니다. Xcode · 기기 연결을 확인한 뒤 다시 시도하세요</source>
        <translation type="vanished">%1秒以内にデバイスの一覧を取得できませんでした。Xcode・デバイスの接続を確認してから、もう一度お試しください</translation>
    </message>
    <message>
        <source>xcrun devicectl (Xcode 15 이상 필요)</source>
        <translation>xcrun devicectl (Xcode 15以降が必要)</translation>
    </message>
    <message>
        <source>기기 목록 JSON 이 만들어지지 않았습니다 (exit %1)</source>
        <translation>デバイス一覧のJSONが作成されませんでした (exit %1)</translation>
    </message>
    <message>
        <source>기기 목록 JSON 형식을 읽지 못했습니다 (exit %1)</source>
        <translation>デバイス一覧のJSONの形式を読み込めませんでした (exit %1)</translation>
    </message>
    <message>
        <source>기기 목록 실패 (exit %1) · %2</source>
        <translation>デバイス一覧の取得に失敗 (exit %1): %2</translation>
    </message>
    <message>
        <source>adb devices 가 %1초 동안 응답하지 않아 중단했습니다. USB 연결을 확인하거나 `adb kill-server` 후 다시 시도하세요</source>
        <translation type="vanished">adb devicesが%1秒間応答しないため中止しました。USB接続を確認するか、`adb kill-server` の後にもう一度お試しください</translation>
    </message>
    <message>
        <source>adb devices 실패 (exit %1)</source>
        <translation>adb devices 失敗 (exit %1)</translation>
    </message>
    <message>
        <source>에뮬레이터</source>
        <translation>エミュレータ</translation>
    </message>
    <message>
        <source>오프라인 (응답 없음)</source>
        <translation>オフライン (応答なし)</translation>
    </message>
    <message>
        <source>USB 디버깅 허용 안 됨 (기기에서 승인)</source>
        <translation>USBデバッグが許可されていません (デバイスで承認)</translation>
    </message>
    <message>
        <source>USB 접근 권한 없음</source>
        <translation>USBアクセス権限なし</translation>
    </message>
    <message>
        <source>사용 불가 (%1)</source>
        <translation>使用不可 (%1)</translation>
    </message>
    <message>
        <source>페어링 안 됨 (기기에서 신뢰 허용)</source>
        <translation>ペアリングされていません (デバイスで信頼を許可)</translation>
    </message>
    <message>
        <source>설치할 수 없는 기기</source>
        <translation>インストールできないデバイス</translation>
    </message>
    <message>
        <source>페어링됨 · 연결 끊김</source>
        <translation>ペアリング済み · 接続なし</translation>
    </message>
    <message>
        <source>연결 안 됨</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>개발자 모드가 꺼져 있습니다. Development · Ad Hoc 빌드는 설정 &gt; 개인정보 보호 및 보안 &gt; 개발자 모드를 켜야 설치됩니다.</source>
        <translation>デベロッパモードがオフになっています。Development・Ad Hocビルドをインストールするには、設定 &gt; プライバシーとセキュリティ &gt; デベロッパモードをオンにする必要があります。</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>作業フォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>· IPA 압축 해제: %1</source>
        <translation>· IPAの展開: %1</translation>
    </message>
    <message>
        <source>IPA 압축 해제 실패 (exit %1). 파일이 손상되었는지 확인하세요</source>
        <translation>IPAの展開に失敗しました (exit %1)。ファイルが破損していないか確認してください</translation>
    </message>
    <message>
        <source>· 설치: %1 → %2</source>
        <translation>· インストール: %1 → %2</translation>
    </message>
    <message>
        <source>✅ 설치 완료: %1 → %2</source>
        <translation>✅ インストール完了: %1 → %2</translation>
    </message>
    <message>
        <source>작업 폴더에 쓰지 못했습니다: %1</source>
        <translation>作業フォルダに書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>· 서명: %1 (alias %2)</source>
        <translation>· 署名: %1 (alias %2)</translation>
    </message>
    <message>
        <source>※ 키스토어 미지정 · 디버그 키스토어(~/.android/debug.keystore)로 서명합니다</source>
        <translation>※ キーストアが指定されていないため、デバッグキーストア (~/.android/debug.keystore) で署名します</translation>
    </message>
    <message>
        <source>⚠️ 키스토어가 없고 ~/.android/debug.keystore 도 없어 서명되지 않은 APK 가 만들어집니다. 설치에 실패하면 키스토어를 지정하세요</source>
        <translation>⚠️ キーストアがなく~/.android/debug.keystoreもないため、署名されていないAPKが作成されます。インストールに失敗する場合はキーストアを指定してください</translation>
    </message>
    <message>
        <source>· bundletool build-apks (universal): %1</source>
        <translation>· bundletool build-apks (universal): %1</translation>
    </message>
    <message>
        <source>universal.apk 를 .apks 에서 꺼내지 못했습니다 (exit %1)</source>
        <translation>universal.apkを.apksから取り出せませんでした (exit %1)</translation>
    </message>
    <message>
        <source>· 설치: universal.apk → %1</source>
        <translation>· インストール: universal.apk → %1</translation>
    </message>
    <message>
        <source> (서명되지 않은 APK · 키스토어를 지정하세요)</source>
        <translation> (署名されていないAPKです。キーストアを指定してください)</translation>
    </message>
    <message>
        <source>✅ 설치 완료: %1 (universal APK) → %2</source>
        <translation>✅ インストール完了: %1 (universal APK) → %2</translation>
    </message>
    <message>
        <source>설치할 산출물이 없습니다</source>
        <translation>インストールする成果物がありません</translation>
    </message>
    <message>
        <source>AAB 설치에는 bundletool.jar가 필요합니다 (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>AABのインストールにはbundletool.jarが必要です (アプリのビルド › ツール › Android SDK・bundletoolでダウンロード)</translation>
    </message>
    <message>
        <source>설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>インストールできるファイルではありません (.ipa・.apk・.aab)</translation>
    </message>
    <message>
        <source>산출물 파일을 찾을 수 없습니다</source>
        <translation>成果物のファイルが見つかりません</translation>
    </message>
    <message>
        <source>키스토어 파일이 없습니다: %1</source>
        <translation>キーストアのファイルがありません: %1</translation>
    </message>
    <message>
        <source>키스토어 키 별칭(alias)을 입력하세요</source>
        <translation>キーストアのキーエイリアス (alias) を入力してください</translation>
    </message>
    <message>
        <source>키스토어 비밀번호를 입력하세요</source>
        <translation>キーストアのパスワードを入力してください</translation>
    </message>
    <message>
        <source>설치 결과 JSON 을 읽지 못했습니다 (exit %1)</source>
        <translation>インストール結果のJSONを読み込めませんでした (exit %1)</translation>
    </message>
    <message>
        <source>기기에서 개발자 모드를 켜세요 (설정 &gt; 개인정보 보호 및 보안 &gt; 개발자 모드)</source>
        <translation>デバイスでデベロッパモードをオンにしてください (設定 &gt; プライバシーとセキュリティ &gt; デベロッパモード)</translation>
    </message>
    <message>
        <source>기기를 찾지 못했습니다. USB · Wi-Fi 연결과 페어링(신뢰)을 확인하세요</source>
        <translation>デバイスが見つかりませんでした。USB・Wi-Fi接続とペアリング (信頼) を確認してください</translation>
    </message>
    <message>
        <source>올바른 .app 번들이 아닙니다 (IPA 를 풀어 Payload/*.app 을 설치해야 합니다)</source>
        <translation>正しい.appバンドルではありません (IPAを展開してPayload/*.appをインストールする必要があります)</translation>
    </message>
    <message>
        <source>기기 잠금을 해제한 뒤 다시 시도하세요</source>
        <translation>デバイスのロックを解除してから、もう一度お試しください</translation>
    </message>
    <message>
        <source>서명을 확인하세요: Development · Ad Hoc 프로파일에 이 기기 UDID 가 포함되어야 합니다 (App Store 서명 빌드는 설치할 수 없습니다)</source>
        <translation>署名を確認してください: Development・Ad HocプロファイルにこのデバイスのUDIDが含まれている必要があります (App Store署名のビルドはインストールできません)</translation>
    </message>
    <message>
        <source>기기를 찾지 못했습니다 · %1</source>
        <translation>デバイスが見つかりませんでした: %1</translation>
    </message>
    <message>
        <source>연결된 기기가 없습니다 · %1</source>
        <translation>接続されているデバイスはありません: %1</translation>
    </message>
    <message>
        <source>adb install 실패 (exit %1)</source>
        <translation>adb install 失敗 (exit %1)</translation>
    </message>
    <message>
        <source>같은 패키지가 다른 키로 서명되어 설치되어 있습니다. 기기에서 기존 앱을 삭제한 뒤 다시 시도하세요</source>
        <translation>同じパッケージが別のキーで署名されてインストールされています。デバイスから既存のアプリを削除してから、もう一度お試しください</translation>
    </message>
    <message>
        <source>기기 저장 공간이 부족합니다</source>
        <translation>デバイスのストレージが不足しています</translation>
    </message>
    <message>
        <source>기기에 더 높은 versionCode 가 설치되어 있습니다 (다운그레이드 불가). 기존 앱을 삭제하거나 versionCode 를 올리세요</source>
        <translation>デバイスには、これより大きいversionCodeのアプリがインストールされています (ダウングレード不可)。既存のアプリを削除するか、versionCodeを上げてください</translation>
    </message>
    <message>
        <source>android:testOnly 로 표시된 APK 라 설치가 거부되었습니다. 테스트 전용 빌드인지 확인하세요 (adb install -t 로만 허용)</source>
        <translation>android:testOnlyが指定されたAPKのため、インストールが拒否されました。テスト専用のビルドか確認してください (adb install -tでのみ許可)</translation>
    </message>
    <message>
        <source>기기의 Android 버전이 앱의 minSdk 보다 낮습니다</source>
        <translation>デバイスのAndroidバージョンがアプリのminSdkより古いです</translation>
    </message>
    <message>
        <source>기기 CPU 아키텍처(ABI)에 맞는 네이티브 라이브러리가 없습니다</source>
        <translation>デバイスのCPUアーキテクチャ (ABI) に合うネイティブライブラリがありません</translation>
    </message>
    <message>
        <source>APK 가 서명되지 않았거나 손상되었습니다. 서명 설정을 확인하세요</source>
        <translation>APKが署名されていないか、破損しています。署名の設定を確認してください</translation>
    </message>
    <message>
        <source>기기에서 설치가 거부되었습니다 (USB 로 설치 허용을 확인하세요)</source>
        <translation>デバイスでインストールが拒否されました (USB経由のインストールが許可されているか確認してください)</translation>
    </message>
    <message>
        <source>기기의 앱 검증에 실패했습니다 (Play 프로텍트 · 검증 설정)</source>
        <translation>デバイスでのアプリの検証に失敗しました (Playプロテクト・検証の設定)</translation>
    </message>
    <message>
        <source>bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>bundletool.jar (アプリのビルド › ツール › Android SDK・bundletoolでダウンロード)</translation>
    </message>
    <message>
        <source>연결된 기기를 읽을 도구(%1)가 없습니다. libimobiledevice-utils 패키지를 설치한 뒤 다시 시도하세요.</source>
        <translation>接続されたデバイスを読み込むツール (%1) がありません。libimobiledevice-utilsパッケージをインストールしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>연결된 기기 목록을 읽지 못했습니다 (exit %1)</source>
        <translation>接続されたデバイスの一覧を読み込めませんでした (exit %1)</translation>
    </message>
    <message>
        <source>기기 정보를 읽지 못했습니다 (exit %1)</source>
        <translation>デバイスの情報を読み込めませんでした (exit %1)</translation>
    </message>
    <message>
        <source>기기가 이 컴퓨터를 아직 신뢰하지 않습니다. 기기의 잠금을 풀고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 읽으세요.</source>
        <translation>デバイスがまだこのコンピュータを信頼していません。デバイスのロックを解除して「信頼」を押してから、再度読み込んでください。</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. 설치 경로를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 를&quot;.</extracomment>
        <translation>%1が見つかりませんでした。インストール先のパスを確認してください。</translation>
    </message>
    <message>
        <source>%1 %2초 동안 응답하지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 가&quot;.</extracomment>
        <translation type="vanished">%1が%2秒間応答しないため中止しました</translation>
    </message>
    <message>
        <source>%1 시그널 %2 끝났습니다 (종료 코드 %3) · 도구가 비정상 종료됐거나 외부에서 종료됐습니다</source>
        <extracomment>%1 is the tool and %2 the signal&apos;s number, each with its particle: &quot;adb 가&quot;, &quot;9 로&quot;.</extracomment>
        <translation>%1がシグナル%2で終了しました (終了コード %3)。ツールが異常終了したか、外部から終了されました</translation>
    </message>
    <message>
        <source>%1 의 출력이 %2 KB 를 넘어 읽기를 멈췄습니다. 도구와 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation>%1の出力が%2 KBを超えたため、読み込みを中止しました。ツールとデバイスの接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>iPhone 과 통신하는 기기 서비스(usbmuxd)가 설치되어 있지 않습니다. 터미널에서 sudo apt-get install usbmuxd 로 설치한 뒤 기기를 다시 연결하세요.</source>
        <translation>iPhoneと通信するデバイスサービス (usbmuxd) がインストールされていません。ターミナルで sudo apt-get install usbmuxd を実行してインストールしてから、デバイスを再接続してください。</translation>
    </message>
    <message>
        <source>기기가 USB 에 연결되어 있지만 기기 서비스(usbmuxd)가 실행 중이 아닙니다. 기기를 뽑았다가 다시 연결하거나 터미널에서 sudo systemctl restart usbmuxd 를 실행한 뒤 다시 읽으세요.</source>
        <translation>デバイスはUSBに接続されていますが、デバイスサービス (usbmuxd) が実行されていません。デバイスを一度抜いて再接続するか、ターミナルで sudo systemctl restart usbmuxd を実行してから、再度読み込んでください。</translation>
    </message>
    <message>
        <source>연결된 기기를 %1초 안에 다 읽지 못했습니다. 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation type="vanished">%1秒以内に接続されたデバイスをすべて読み込めませんでした。デバイスの接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n초 동안 응답하지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 가&quot;.</extracomment>
        <translation>
            <numerusform>%1が%n秒間応答しないため中断しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>기기 목록을 %n초 안에 받지 못했습니다. Xcode · 기기 연결을 확인한 뒤 다시 시도하세요</source>
        <translation>
            <numerusform>デバイス一覧を%n秒以内に取得できませんでした。Xcode・デバイスの接続を確認してから、もう一度お試しください</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>연결된 기기를 %n초 안에 다 읽지 못했습니다. 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation>
            <numerusform>接続されたすべてのデバイスを%n秒以内に読み込めませんでした。デバイスの接続を確認してから、もう一度お試しください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>adb devices 가 %n초 동안 응답하지 않아 중단했습니다. USB 연결을 확인하거나 `adb kill-server` 후 다시 시도하세요</source>
        <translation>
            <numerusform>adb devicesが%n秒間応答しないため中断しました。USB接続を確認するか、`adb kill-server` の後にもう一度お試しください</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationForm</name>
    <message>
        <source>등록하는 중입니다.</source>
        <translation>登録しています。</translation>
    </message>
    <message>
        <source>등록할 줄이 없습니다.</source>
        <translation>登録する行がありません。</translation>
    </message>
    <message>
        <source>이름을 입력하세요.</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message>
        <source>UDID 를 확인하세요.</source>
        <translation>UDIDを確認してください。</translation>
    </message>
    <message>
        <source>이미 등록됨 · %1</source>
        <translation>登録済み · %1</translation>
    </message>
    <message>
        <source>UDID 형식이 아닙니다 (40자 · 8자-16자 · Mac UUID)</source>
        <translation>UDIDの形式ではありません (40文字・8文字-16文字・Mac UUID)</translation>
    </message>
    <message>
        <source>형식이 맞습니다 · %1</source>
        <translation>形式は正しいです · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n대 인식</source>
        <translation>
            <numerusform>%n台を認識</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미 등록된 %n대는 건너뜀</source>
        <translation>
            <numerusform>登録済みの%n台はスキップ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1번</source>
        <translation>%1番</translation>
    </message>
    <message>
        <source>UDID 없는 줄: %1</source>
        <translation>UDIDのない行: %1</translation>
    </message>
    <message numerus="yes">
        <source> 외 %n줄</source>
        <translation>
            <numerusform> ほか%n行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Apple 에 %n대 등록</source>
        <translation>
            <numerusform>Appleに%n台を登録</numerusform>
        </translation>
    </message>
    <message>
        <source>Apple 에 등록</source>
        <translation>Appleに登録</translation>
    </message>
    <message>
        <source>이미 %1 등록된 UDID 입니다.</source>
        <extracomment>%1 is the device&apos;s name in brackets with its particle: &quot;「Kim의 iPhone」으로&quot;.</extracomment>
        <translation>すでに%1として登録されているUDIDです。</translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationPane</name>
    <message>
        <source>Mac 에 연결 → %1에서 기기 선택 → 기기 이름 아래 정보를 눌러 UDID 가 보이면 우클릭 › 복사. Xcode › Window › Devices and Simulators 의 Identifier 도 같습니다.</source>
        <translation>Macに接続 → %1でデバイスを選択 → デバイス名の下の情報をクリックしてUDIDが表示されたら右クリック › コピー。Xcode › Window › Devices and SimulatorsのIdentifierも同じです。</translation>
    </message>
    <message>
        <source>기기 추가</source>
        <translation>デバイスを追加</translation>
    </message>
    <message>
        <source>예: QA iPhone 15</source>
        <translation>例: QA iPhone 15</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>한 줄에 한 대 · 이름과 UDID (탭 · 쉼표로 구분, 순서 무관)</source>
        <translation>1行に1台 · 名前とUDID (タブ・カンマ区切り、順不同)</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>プラットフォーム</translation>
    </message>
    <message>
        <source>UDID 찾는 법</source>
        <translation>UDIDの調べ方</translation>
    </message>
    <message>
        <source>연결된 기기에서 읽기</source>
        <translation>接続されたデバイスから読み込む</translation>
    </message>
    <message>
        <source>등록 후 이 기기를 넣을 프로파일 고르기</source>
        <translation>登録後にこのデバイスを追加するプロファイルを選択</translation>
    </message>
    <message numerus="yes">
        <source>기기 %n대</source>
        <translation>
            <numerusform>デバイス%n台</numerusform>
        </translation>
    </message>
    <message>
        <source>API 키 역할이 Admin 이어야 등록할 수 있습니다</source>
        <translation>登録するにはAPIキーの役割がAdminである必要があります</translation>
    </message>
    <message>
        <source>연결된 기기가 없습니다. USB 로 연결하고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 시도하세요.</source>
        <translation>接続されているデバイスはありません。USBで接続して「信頼」を押してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>기기를 USB 로 연결하고 「이 컴퓨터 신뢰」를 누른 뒤 아래 「연결된 기기에서 읽기」로 채우세요. 터미널의 idevice_id -l 이 보여 주는 UDID 를 붙여넣어도 됩니다.</source>
        <translation>デバイスをUSBで接続して「信頼」を押してから、下の「接続されたデバイスから読み込む」で入力してください。ターミナルの idevice_id -l で表示されるUDIDを貼り付けても構いません。</translation>
    </message>
    <message>
        <source>추가 방법</source>
        <translation>追加方法</translation>
    </message>
</context>
<context>
    <name>DeviceUDID</name>
    <message>
        <source>예전 형식 (40자)</source>
        <translation>旧形式 (40文字)</translation>
    </message>
    <message>
        <source>25자리</source>
        <translation>25桁</translation>
    </message>
    <message>
        <source>Mac 하드웨어 UUID</source>
        <translation>Macのハードウェア UUID</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>デバイス %1</translation>
    </message>
</context>
<context>
    <name>DirectDependencyTreeView</name>
    <message>
        <source>함께 사용: </source>
        <translation>併用: </translation>
    </message>
    <message>
        <source>이 라이브러리에서만</source>
        <translation>このライブラリからのみ</translation>
    </message>
    <message>
        <source>「이 라이브러리에서만」 딸려오는 라이브러리는 이것을 빼거나 버전을 올리면 함께 바뀝니다. 행을 누르면 상세로 이동합니다.</source>
        <translation>「このライブラリからのみ」取り込まれるライブラリは、これを除外するかバージョンを上げると一緒に変わります。行をクリックすると詳細に移動します。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>상세 보기</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>함께 들어오는 라이브러리 %1개 · 다른 직접 의존성과 겹치는 것 %2개</source>
        <translation type="vanished">一緒に取り込まれるライブラリ%1個 · 他の直接依存関係と重複するもの%2個</translation>
    </message>
    <message>
        <source>16KB 미지원인 %1 %2 에서만 들어옵니다 — 이 라이브러리를 올리거나 exclude 해야 해결됩니다.</source>
        <extracomment>%1 is the libraries with their particle: &quot;libfoo.so 는&quot;.</extracomment>
        <translation>16KB非対応の%1は%2からのみ取り込まれます — このライブラリを更新するかexcludeすると解決します。</translation>
    </message>
    <message numerus="yes">
        <source>함께 들어오는 라이브러리 %n개 · 다른 직접 의존성과 겹치는 것 %1개</source>
        <translation>
            <numerusform>一緒に取り込まれるライブラリ%n個 · 他の直接依存関係と重複するもの%1個</numerusform>
        </translation>
    </message>
    <message>
        <source>Gradle 이 받지 못해 딸려오는 라이브러리를 알 수 없습니다.</source>
        <translation>Gradleがこのライブラリを取得できなかったため、一緒に取り込まれるライブラリは不明です。</translation>
    </message>
</context>
<context>
    <name>DovenrikApp</name>
    <message>
        <source>업데이트 확인</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>지금 쓰는 버전이 최신입니다.</source>
        <translation>お使いのバージョンは最新です。</translation>
    </message>
    <message>
        <source>새 버전(%1)을 받았습니다.</source>
        <translation>新しいバージョン (%1) をダウンロードしました。</translation>
    </message>
    <message>
        <source>서명을 확인했습니다. 앱을 종료한 뒤 받은 파일로 설치하세요.</source>
        <translation>署名を確認しました。アプリを終了してから、ダウンロードしたファイルでインストールしてください。</translation>
    </message>
    <message>
        <source>폴더에서 보기</source>
        <translation>フォルダで表示</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Dovenrik 정보</source>
        <translation type="vanished">Dovenrikについて</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik 열기</source>
        <translation>Dovenrikを開く</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>빌드 히스토리</source>
        <translation>ビルド履歴</translation>
    </message>
    <message>
        <source>읽을 수 없는 파일</source>
        <translation>読み込めないファイル</translation>
    </message>
</context>
<context>
    <name>DownloadSizeEstimate</name>
    <message>
        <source>bundletool 이 제한 시간 안에 끝나지 않았습니다</source>
        <translation>bundletoolが制限時間内に終了しませんでした</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다: %1</source>
        <translation>一時フォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>bundletool jar 를 찾지 못했습니다: %1</source>
        <translation>bundletoolのjarが見つかりませんでした: %1</translation>
    </message>
    <message>
        <source>bundletool get-size 결과를 읽지 못했습니다: %1</source>
        <translation>bundletool get-sizeの結果を読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>DraftFolder</name>
    <message>
        <source>초안</source>
        <translation>下書き</translation>
    </message>
</context>
<context>
    <name>EcdsaP256</name>
    <message>
        <source>P-256 개인 키를 읽지 못했습니다.</source>
        <translation>P-256秘密鍵を読み込めませんでした。</translation>
    </message>
    <message>
        <source>ES256 서명을 만들지 못했습니다.</source>
        <translation>ES256署名を作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>ExpiryBadge</name>
    <message>
        <source>만료 %1</source>
        <translation>有効期限 %1</translation>
    </message>
</context>
<context>
    <name>ExplainInfoButton</name>
    <message>
        <source>설명 보기</source>
        <translation>説明を表示</translation>
    </message>
</context>
<context>
    <name>ExplainsModifier</name>
    <message>
        <source>눌러서 설명 보기</source>
        <translation>クリックして説明を表示</translation>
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
        <translation>manifest URL (任意)</translation>
    </message>
    <message>
        <source>아이콘 57px URL (선택)</source>
        <translation>アイコン57px URL (任意)</translation>
    </message>
    <message>
        <source>아이콘 512px URL (선택)</source>
        <translation>アイコン512px URL (任意)</translation>
    </message>
    <message>
        <source>https://cdn.example.com/app/ 또는 …/&lt;파일&gt;.ipa</source>
        <translation>https://cdn.example.com/app/ または …/&lt;ファイル&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 IPA 와 같은 폴더의 &lt;파일&gt;.manifest.plist</source>
        <translation>空欄の場合はIPAと同じフォルダの&lt;ファイル&gt;.manifest.plist</translation>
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
        <translation>IPAを生成</translation>
    </message>
    <message>
        <source>프로젝트 설정, 서명, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다.</source>
        <translation>プロジェクトの設定、署名、配布情報を1つの画面で整えてからエクスポートします。</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>プロジェクトを選択してください</translation>
    </message>
    <message>
        <source>스킴 없음</source>
        <translation>スキームなし</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>App Storeへのアップロード</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>추가 작업 없음</source>
        <translation>追加の処理なし</translation>
    </message>
    <message>
        <source>저장 폴더 없음</source>
        <translation>保存先フォルダなし</translation>
    </message>
    <message>
        <source>프로젝트·스킴·출력 폴더를 확인하세요.</source>
        <translation>プロジェクト・スキーム・出力フォルダを確認してください。</translation>
    </message>
    <message>
        <source>작업을 대기열에 추가했습니다.</source>
        <translation>ジョブをキューに追加しました。</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 · 워크스페이스 또는 폴더 선택</source>
        <translation>Xcodeプロジェクト・ワークスペースまたはフォルダを選択</translation>
    </message>
    <message>
        <source>IPA 를 둘 폴더 선택</source>
        <translation>IPAの保存先フォルダを選択</translation>
    </message>
    <message>
        <source>Ctrl+Return 으로도 실행할 수 있습니다</source>
        <translation>Ctrl+Returnでも実行できます</translation>
    </message>
    <message>
        <source>
Export 가 끝나면 App Store Connect 에 올립니다 (%1)</source>
        <translation>
Exportが終わるとApp Store Connectにアップロードします (%1)</translation>
    </message>
    <message>
        <source>프로젝트 분석 실패</source>
        <translation>プロジェクトの分析に失敗</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>プロジェクトの分析</translation>
    </message>
    <message>
        <source>브랜치 전환 중</source>
        <translation>ブランチを切り替えています</translation>
    </message>
    <message>
        <source>프로비저닝 불러오는 중</source>
        <translation>プロビジョニングを読み込んでいます</translation>
    </message>
    <message>
        <source>설정 불러오는 중</source>
        <translation>設定を読み込んでいます</translation>
    </message>
    <message>
        <source>빌드 %1개 진행 중</source>
        <translation type="vanished">%1件のビルドを実行中</translation>
    </message>
    <message>
        <source>대기 %1개</source>
        <translation type="vanished">待機中 %1件</translation>
    </message>
    <message>
        <source>확인 필요</source>
        <translation>確認が必要</translation>
    </message>
    <message>
        <source>준비됨</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source> · App Store 업로드</source>
        <translation> · App Storeへのアップロード</translation>
    </message>
    <message>
        <source>스킴 목록을 읽고 있습니다</source>
        <translation>スキームの一覧を読み込んでいます</translation>
    </message>
    <message>
        <source>브랜치를 바꾸고 프로젝트를 다시 읽습니다</source>
        <translation>ブランチを切り替えてプロジェクトを再読み込みします</translation>
    </message>
    <message>
        <source>프로필을 읽고 있습니다</source>
        <translation>プロファイルを読み込んでいます</translation>
    </message>
    <message>
        <source>번들 ID · 버전을 읽고 있습니다</source>
        <translation>バンドルID・バージョンを読み込んでいます</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2</source>
        <translation>実行中 %1 · 待機中 %2</translation>
    </message>
    <message>
        <source>내보낼 수 있습니다 · %1</source>
        <translation>エクスポートできます · %1</translation>
    </message>
    <message>
        <source>IPA 생성으로 내보낼 수 있습니다</source>
        <translation>「IPAを生成」でエクスポートできます</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>전체 스킴 보기 (%1개 숨김)</source>
        <translation type="vanished">すべてのスキームを表示 (%1個を非表示)</translation>
    </message>
    <message>
        <source>기본은 이 프로젝트의 앱(.app)을 빌드하는 스킴만 보입니다. 켜면 프레임워크 · Pods · 앱 확장 스킴까지 보입니다.</source>
        <translation>デフォルトでは、このプロジェクトのアプリ (.app) をビルドするスキームのみ表示されます。オンにすると、フレームワーク・Pods・App拡張機能のスキームも表示されます。</translation>
    </message>
    <message>
        <source>스킴</source>
        <translation>スキーム</translation>
    </message>
    <message>
        <source>구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요.</source>
        <translation>構成の一覧を読み込めませんでした。プロジェクトを選択し直してください。</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>프로필 새로고침</source>
        <translation>プロファイルを更新</translation>
    </message>
    <message>
        <source>Export 방식</source>
        <translation>Export方式</translation>
    </message>
    <message>
        <source>스킴을 선택하면 후보가 표시됩니다.</source>
        <translation>スキームを選択すると候補が表示されます。</translation>
    </message>
    <message>
        <source>매칭 프로필이 없습니다.</source>
        <translation>一致するプロファイルがありません。</translation>
    </message>
    <message>
        <source>프로비저닝</source>
        <translation>プロビジョニング</translation>
    </message>
    <message>
        <source>고급 서명 설정</source>
        <translation>署名の詳細設定</translation>
    </message>
    <message>
        <source>프로필 없음</source>
        <translation>プロファイルなし</translation>
    </message>
    <message>
        <source>선택 안 됨</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>설치된 프로파일이 없습니다</source>
        <translation>インストールされているプロファイルはありません</translation>
    </message>
    <message>
        <source>%1 프로파일은 %2 Export 에 쓸 수 없습니다.</source>
        <translation>%1プロファイルは%2のExportには使用できません。</translation>
    </message>
    <message>
        <source>만료된 프로파일입니다 (%1). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.</source>
        <translation>期限切れのプロファイルです (%1)。別のプロファイルを選択するか、プロファイルタブで新しくダウンロードしてください。</translation>
    </message>
    <message>
        <source> 프로파일</source>
        <translation type="vanished"> プロファイル</translation>
    </message>
    <message>
        <source>서명 방식</source>
        <translation>署名方式</translation>
    </message>
    <message>
        <source>팀 목록을 읽는 중…</source>
        <translation>チームの一覧を読み込んでいます…</translation>
    </message>
    <message>
        <source>설치된 프로필에서 팀을 찾지 못했습니다.</source>
        <translation>インストールされているプロファイルにチームが見つかりませんでした。</translation>
    </message>
    <message>
        <source>선택하세요</source>
        <translation>選択してください</translation>
    </message>
    <message>
        <source> · (목록에 없음)</source>
        <translation type="vanished"> · (一覧にありません)</translation>
    </message>
    <message>
        <source>인증서 없음</source>
        <translation>証明書なし</translation>
    </message>
    <message>
        <source>만료된 인증서입니다 (%1). 다른 인증서를 선택하세요.</source>
        <translation>期限切れの証明書です (%1)。別の証明書を選択してください。</translation>
    </message>
    <message>
        <source>서명 인증서</source>
        <translation>署名証明書</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>証明書</translation>
    </message>
    <message>
        <source>&lt;파일&gt;</source>
        <translation>&lt;ファイル&gt;</translation>
    </message>
    <message>
        <source>dSYM 보관 (%1.dSYMs.zip)</source>
        <translation>dSYMを保管 (%1.dSYMs.zip)</translation>
    </message>
    <message>
        <source>아카이브의 dSYMs 폴더를 IPA 옆에 %1.dSYMs.zip 으로 남깁니다. 크래시 로그를 심볼화할 때 씁니다.</source>
        <translation>アーカイブのdSYMsフォルダを、IPAの隣に%1.dSYMs.zipとして残します。クラッシュログのシンボル化に使用します。</translation>
    </message>
    <message>
        <source>아카이브는 항상 보관</source>
        <translation>アーカイブを常に保管</translation>
    </message>
    <message>
        <source>.xcarchive 는 서명 결과와 상관없이 %1/&lt;yyyy-MM-dd&gt;/ 에 남아 Xcode Organizer 에서도 보입니다. 서명에 실패하면 작업 대기열 · 히스토리에서 프로파일만 다시 골라 서명할 수 있습니다.</source>
        <translation>.xcarchiveは署名の結果にかかわらず%1/&lt;yyyy-MM-dd&gt;/に残り、Xcode Organizerにも表示されます。署名に失敗した場合は、ジョブキュー・履歴でプロファイルだけを選び直して署名できます。</translation>
    </message>
    <message>
        <source>보관</source>
        <translation>保管</translation>
    </message>
    <message>
        <source>빌드 후 산출물 검사</source>
        <translation>ビルド後に成果物チェック</translation>
    </message>
    <message>
        <source>IPA 의 서명 · 프로파일 · 버전을 확인해 %1.inspection.json 으로 남깁니다</source>
        <translation>IPAの署名・プロファイル・バージョンを確認し、%1.inspection.jsonとして残します</translation>
    </message>
    <message>
        <source>완료 알림</source>
        <translation>完了時に通知</translation>
    </message>
    <message>
        <source>작업이 끝나면 데스크톱 알림을 보냅니다</source>
        <translation>ジョブが終了するとデスクトップ通知を送ります</translation>
    </message>
    <message>
        <source>완료 시 파일 관리자에서 보기</source>
        <translation>完了時にファイルマネージャで表示</translation>
    </message>
    <message>
        <source>성공하면 IPA 를 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)</source>
        <translation>成功するとIPAをファイルマネージャで選択して表示します (アプリが前面にあり、待機中のジョブがない場合)</translation>
    </message>
    <message>
        <source>빌드 후</source>
        <translation>ビルド後</translation>
    </message>
    <message>
        <source>OTA 설치 파일 생성</source>
        <translation>OTAインストールファイルを作成</translation>
    </message>
    <message>
        <source>manifest.plist · install.html · QR 을 IPA 옆에 만들어 설치 링크로 설치합니다.</source>
        <translation>manifest.plist・install.html・QRコードをIPAの隣に作成し、インストールリンクからインストールします。</translation>
    </message>
    <message>
        <source>OTA 배포</source>
        <translation>OTA配布</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.ipa</source>
        <translation>&lt;ファイル&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>空欄の場合はアプリ名</translation>
    </message>
    <message>
        <source>제목 (선택)</source>
        <translation>タイトル (任意)</translation>
    </message>
    <message>
        <source>설치 주소</source>
        <translation>インストールのアドレス</translation>
    </message>
    <message>
        <source>설치 버튼 · 변경 사항이 있는 %1.install.html 을 만듭니다</source>
        <translation>インストールボタン・変更内容を含む%1.install.htmlを作成します</translation>
    </message>
    <message>
        <source>설치 페이지(없으면 설치 링크) QR 코드 %1.qr.png 를 만듭니다</source>
        <translation>インストールページ (ない場合はインストールリンク) のQRコード%1.qr.pngを作成します</translation>
    </message>
    <message>
        <source>빌드가 끝나면 IPA 를 위 IPA URL 주소에 정확히 그 이름으로 올리고, manifest · install.html 도 같은 폴더에 올리세요. 폴더 주소(/로 끝남)를 쓰면 빌드마다 IPA 파일 이름을 붙입니다. 설치 링크(또는 QR)는 기기의 Safari 에서 열어야 설치됩니다.</source>
        <translation>ビルドが終わったら、IPAを上のIPA URLのアドレスにその名前のままアップロードし、manifest・install.htmlも同じフォルダにアップロードしてください。フォルダのアドレス (/で終わる) を使用すると、ビルドごとにIPAのファイル名が付加されます。インストールリンク (またはQRコード) は、デバイスのSafariで開いた場合にのみインストールできます。</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL</source>
        <translation type="vanished">アイコン57・512 URL</translation>
    </message>
    <message>
        <source>설치 파일</source>
        <translation>インストールファイル</translation>
    </message>
    <message>
        <source>Export 후 App Store Connect 업로드</source>
        <translation>Export後にApp Store Connectにアップロード</translation>
    </message>
    <message>
        <source>IPA 를 만든 뒤 같은 작업 안에서 업로드합니다. 실패해도 IPA 는 남습니다.</source>
        <translation>IPAを作成した後、同じジョブ内でアップロードします。失敗してもIPAは残ります。</translation>
    </message>
    <message>
        <source>xcodebuild (권장)</source>
        <translation>xcodebuild (推奨)</translation>
    </message>
    <message>
        <source>xcodebuild 는 아카이브에서 바로 올리고(dSYM 포함), altool 은 만든 IPA 를 올립니다</source>
        <translation>xcodebuildはアーカイブから直接アップロードし (dSYMを含む)、altoolは作成したIPAをアップロードします</translation>
    </message>
    <message>
        <source>업로드 전 검증 (--validate-app, altool만)</source>
        <translation>アップロード前に検証 (--validate-app、altoolのみ)</translation>
    </message>
    <message>
        <source>업로드 전에 altool --validate-app 으로 먼저 검사합니다</source>
        <translation>アップロードの前にaltool --validate-appでチェックします</translation>
    </message>
    <message>
        <source>altool 방식에서만 씁니다. xcodebuild 방식에서는 이 옵션을 넘기지 않습니다</source>
        <translation>altool方式でのみ使用します。xcodebuild方式ではこのオプションを渡しません</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>APIキー</translation>
    </message>
    <message>
        <source>Team ID %1 에 맞춰 자동으로 고른 키입니다
%2</source>
        <translation>Team ID %1に合わせて自動で選択したキーです
%2</translation>
    </message>
    <message>
        <source>미상</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>프로파일 탭 › 프로파일 다운로드에서 관리</source>
        <translation>プロファイルタブ › プロファイルのダウンロードで管理</translation>
    </message>
    <message>
        <source>프로파일 탭 › 프로파일 다운로드에서 등록 · 관리</source>
        <translation>プロファイルタブ › プロファイルのダウンロードで登録・管理</translation>
    </message>
    <message>
        <source>%1에 유효한 코드 서명 인증서가 없습니다</source>
        <translation>%1に有効なコード署名証明書がありません</translation>
    </message>
    <message>
        <source>이 컴퓨터의 %1에서 코드 서명 인증서를 찾지 못했습니다.</source>
        <translation>このコンピュータの%1でコード署名証明書が見つかりませんでした。</translation>
    </message>
    <message>
        <source>코드 서명 인증서는 macOS 에서만 읽을 수 있습니다. iOS 앱의 빌드와 서명은 Mac 에서 하세요.</source>
        <translation>コード署名証明書はmacOSでのみ読み込めます。iOSアプリのビルドと署名はMacで行ってください。</translation>
    </message>
    <message>
        <source>작업 %1개 실패</source>
        <translation type="vanished">%1件のジョブが失敗</translation>
    </message>
    <message>
        <source>이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.</source>
        <translation>この画面で開始したジョブ%1件が失敗しました。ここをクリックしてキューでログを表示してください。</translation>
    </message>
    <message>
        <source>.xcarchive 는 Xcode 가 설치된 Mac 에서 빌드할 때 서명 결과와 상관없이 그 Mac 의 Xcode Archives 폴더에 남습니다. 이 컴퓨터에는 Xcode 가 없어 아카이브를 만들지 않습니다.</source>
        <translation>.xcarchiveは、XcodeがインストールされたMacでビルドすると、署名の結果にかかわらずそのMacのXcode Archivesフォルダに残ります。このコンピュータにはXcodeがないため、アーカイブを作成しません。</translation>
    </message>
    <message>
        <source>아카이브와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <translation>アーカイブと署名には、XcodeがインストールされたMacが必要です。</translation>
    </message>
    <message>
        <source>Mac 필요</source>
        <translation>Macが必要</translation>
    </message>
    <message numerus="yes">
        <source>전체 스킴 보기 (%n개 숨김)</source>
        <translation>
            <numerusform>すべてのスキームを表示 (%n個を非表示)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation>%1プロファイル</translation>
    </message>
    <message>
        <source>%1 · (목록에 없음)</source>
        <translation>%1 · (一覧にありません)</translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n개 진행 중</source>
        <translation>
            <numerusform>ビルド%n件を実行中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>대기 %n개</source>
        <translation>
            <numerusform>待機中%n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>작업 %n개 실패</source>
        <translation>
            <numerusform>ジョブ%n件が失敗</numerusform>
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
        <translation>次へ: %1</translation>
    </message>
</context>
<context>
    <name>FeedbackClientChooser</name>
    <message>
        <source>어디서 메일을 쓸까요?</source>
        <translation>どこでメールを作成しますか?</translation>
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
        <translation>幅に合わせる</translation>
    </message>
    <message>
        <source>넣을 이미지를 고르세요</source>
        <translation>挿入する画像を選択してください</translation>
    </message>
    <message>
        <source>이미지 (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <source>넣기</source>
        <translation>挿入</translation>
    </message>
</context>
<context>
    <name>FeedbackFormattingToolbar</name>
    <message>
        <source>굵게 (%1)</source>
        <translation>太字 (%1)</translation>
    </message>
    <message>
        <source>기울임 (%1)</source>
        <translation>斜体 (%1)</translation>
    </message>
    <message>
        <source>밑줄 (%1)</source>
        <translation>下線 (%1)</translation>
    </message>
    <message>
        <source>취소선</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>글머리표 목록</source>
        <translation>箇条書き</translation>
    </message>
    <message>
        <source>번호 목록</source>
        <translation>番号付きリスト</translation>
    </message>
    <message>
        <source>이미지 넣기</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>서식 지우기</source>
        <translation>書式をクリア</translation>
    </message>
    <message>
        <source>이미지 작게</source>
        <translation>画像を小さく</translation>
    </message>
    <message>
        <source>이미지 크게</source>
        <translation>画像を大きく</translation>
    </message>
    <message>
        <source>%1pt</source>
        <translation>%1pt</translation>
    </message>
</context>
<context>
    <name>FeedbackMail</name>
    <message>
        <source>이슈 · 버그</source>
        <translation>問題・バグ</translation>
    </message>
    <message>
        <source>기능 요청</source>
        <translation>機能のリクエスト</translation>
    </message>
    <message>
        <source>무엇을 하려고 했는지, 어떻게 됐는지, 어떻게 됐어야 하는지 적어 주세요.</source>
        <translation>何をしようとしたか、どうなったか、どうなるべきだったかを書いてください。</translation>
    </message>
    <message>
        <source>어떤 상황에서 무엇이 있으면 좋을지 적어 주세요.</source>
        <translation>どのような状況で何があると便利かを書いてください。</translation>
    </message>
    <message>
        <source>메일 앱</source>
        <translation>メールアプリ</translation>
    </message>
    <message>
        <source>Outlook (회사 · 학교)</source>
        <translation>Outlook (職場・学校)</translation>
    </message>
    <message>
        <source>기본 메일 앱으로 엽니다. macOS 메일이면 서식 · 이미지까지 그대로 넘어갑니다.</source>
        <translation>デフォルトのメールアプリで開きます。macOSのメールなら、書式・画像もそのまま引き継がれます。</translation>
    </message>
    <message>
        <source>기본 메일 앱으로 엽니다. 본문은 글자만 넘어갑니다.</source>
        <translation>デフォルトのメールアプリで開きます。本文はテキストのみ引き継がれます。</translation>
    </message>
    <message>
        <source>[이미지 %1]</source>
        <translation>[画像 %1]</translation>
    </message>
    <message>
        <source>받는 사람: %1</source>
        <translation>宛先: %1</translation>
    </message>
    <message>
        <source>제목: %1</source>
        <translation>件名: %1</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>브라우저에서 받는 사람 · 제목이 채워진 새 메일을 엽니다. 본문은 서식 · 이미지째 복사해 두니 %1 붙여 넣으세요.</source>
        <extracomment>%1 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>ブラウザで、宛先・件名が入力された新規メールを開きます。本文は書式・画像ごとコピーしてあるので、%1で貼り付けてください。</translation>
    </message>
    <message>
        <source>문의 초안</source>
        <translation>お問い合わせの下書き</translation>
    </message>
</context>
<context>
    <name>FeedbackMailView</name>
    <message>
        <source>메일 열기</source>
        <translation>メールを開く</translation>
    </message>
    <message>
        <source>문의 · 제안 보내기</source>
        <translation>お問い合わせ・ご提案を送信</translation>
    </message>
    <message>
        <source>지난번에 쓰던 내용입니다. 이미 보냈다면 「새로 쓰기」로 비워 주세요.</source>
        <translation>前回書いていた内容です。すでに送信した場合は「新規作成」で消去してください。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>받는 사람</source>
        <translation>宛先</translation>
    </message>
    <message>
        <source>한 줄로 요약해 주세요</source>
        <translation>1行で要約してください</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>버전 · 운영체제 정보가 본문 아래에 자동으로 붙습니다.</source>
        <translation>バージョン・OSの情報が本文の下に自動で追加されます。</translation>
    </message>
    <message>
        <source>새로 쓰기</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>지금 종류의 제목 · 내용 · 이미지를 비웁니다</source>
        <translation>現在の種類の件名・内容・画像を消去します</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>받는 주소 · 제목 · 내용을 서식 · 이미지째 복사합니다 (웹 메일 등 메일 앱 없이 보낼 때)</source>
        <translation>宛先・件名・内容を書式・画像ごとコピーします (Webメールなど、メールアプリを使わずに送信する場合)</translation>
    </message>
    <message>
        <source>%1 열기</source>
        <translation>%1を開く</translation>
    </message>
    <message>
        <source>본문을 클립보드에 복사합니다</source>
        <translation>本文をクリップボードにコピーします</translation>
    </message>
    <message>
        <source>기본 메일 앱에는 글만 넘어갔습니다. 이미지는 「복사」로 복사해 메일 본문에 붙여 넣어 주세요.</source>
        <translation>デフォルトのメールアプリにはテキストのみ引き継がれました。画像は「コピー」でコピーしてメール本文に貼り付けてください。</translation>
    </message>
    <message>
        <source>메일 앱을 열지 못했습니다. 「복사」로 받는 주소 · 제목 · 내용을 복사해 쓰시는 메일에 붙여 넣어 주세요.</source>
        <translation>メールアプリを開けませんでした。「コピー」で宛先・件名・内容をコピーし、お使いのメールに貼り付けてください。</translation>
    </message>
    <message>
        <source>복사했습니다</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>받는 주소가 정해지지 않은 빌드입니다. 「복사」 로 내용을 옮겨 보내 주세요.</source>
        <translation>宛先が設定されていないビルドです。「コピー」で内容を移して送信してください。</translation>
    </message>
    <message>
        <source>%1 새 메일 창에 받는 사람 · 제목이 채워져 열립니다. 본문은 서식 · 이미지째 클립보드에 복사해 두니, 창이 열리면 본문 칸을 누르고 %2 붙여 넣으세요.</source>
        <extracomment>%2 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>%1の新規メールウインドウが、宛先・件名が入力された状態で開きます。本文は書式・画像ごとクリップボードにコピーしてあるので、ウインドウが開いたら本文欄をクリックして%2で貼り付けてください。</translation>
    </message>
    <message>
        <source>%1 새 메일 창을 열었습니다. 본문은 클립보드에 복사해 두었으니 본문 칸을 누르고 %2 붙여 넣으세요.</source>
        <extracomment>%2 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>%1の新規メールウインドウを開きました。本文はクリップボードにコピーしてあるので、本文欄をクリックして%2で貼り付けてください。</translation>
    </message>
    <message>
        <source>스크린샷은 %1 붙여 넣거나 끌어다 놓으세요 · 최대 5장. 이미지를 누르면 크기를 바꾸거나 끌어 옮길 수 있습니다.</source>
        <extracomment>%1 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>スクリーンショットは%1で貼り付けるか、ドロップしてください (最大5枚)。画像をクリックすると、サイズを変えたりドラッグで移動したりできます。</translation>
    </message>
    <message>
        <source>메일 종류</source>
        <translation>メールの種類</translation>
    </message>
</context>
<context>
    <name>FeedbackRichTextEditor</name>
    <message>
        <source>본문</source>
        <translation>本文</translation>
    </message>
</context>
<context>
    <name>FeedbackTextView</name>
    <message>
        <source>이미지는 최대 5장까지 넣을 수 있습니다.</source>
        <translation>画像は最大5枚まで挿入できます。</translation>
    </message>
    <message>
        <source>이미지 파일만 넣을 수 있습니다.</source>
        <translation>挿入できるのは画像ファイルのみです。</translation>
    </message>
</context>
<context>
    <name>FileInputField</name>
    <message>
        <source>찾아보기…</source>
        <translation>参照…</translation>
    </message>
</context>
<context>
    <name>FloatingTabBar</name>
    <message>
        <source>탭</source>
        <translation>タブ</translation>
    </message>
</context>
<context>
    <name>ForcedRemoval</name>
    <message>
        <source>삭제하지 못했습니다: </source>
        <translation>削除できませんでした: </translation>
    </message>
</context>
<context>
    <name>FormStatusBox</name>
    <message>
        <source>클릭하면 작업 대기열을 엽니다</source>
        <translation>クリックするとジョブキューを開きます</translation>
    </message>
</context>
<context>
    <name>GitService</name>
    <message>
        <source>git 명령을 찾을 수 없습니다. Xcode CLT 또는 Git 이 필요합니다.</source>
        <translation>gitコマンドが見つかりません。Xcode CLTまたはGitが必要です。</translation>
    </message>
    <message>
        <source>선택한 프로젝트에 Git 저장소가 없습니다.</source>
        <translation>選択したプロジェクトにGitリポジトリがありません。</translation>
    </message>
    <message>
        <source>바꿀 브랜치 이름이 올바르지 않습니다.</source>
        <translation>切り替え先のブランチ名が正しくありません。</translation>
    </message>
    <message>
        <source>Git 명령 실행에 실패했습니다.</source>
        <translation>Gitコマンドの実行に失敗しました。</translation>
    </message>
    <message>
        <source>Git 명령이 제한 시간 안에 끝나지 않아 중단했습니다.</source>
        <translation>Gitコマンドが制限時間内に終了しなかったため、中止しました。</translation>
    </message>
</context>
<context>
    <name>GoogleOAuthTokenProvider</name>
    <message>
        <source>Mac 의 시계가 실제 시간과 어긋났거나(시스템 설정 &gt; 일반 &gt; 날짜와 시간에서 자동 설정 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.</source>
        <translation>Macの時計が実際の時刻とずれているか (システム設定 &gt; 一般 &gt; 日付と時刻で自動設定を確認)、サービスアカウントのキーが正しくないか無効になっています。JSONキーファイルを再発行してみてください。</translation>
    </message>
    <message>
        <source>Google 토큰 발급 실패 (invalid_grant)</source>
        <translation>Googleトークンの発行に失敗 (invalid_grant)</translation>
    </message>
    <message>
        <source>Google 토큰 발급 실패 (%1)</source>
        <translation>Googleトークンの発行に失敗 (%1)</translation>
    </message>
    <message>
        <source>Google 토큰 엔드포인트 오류 (%1)</source>
        <translation>Googleトークンエンドポイントのエラー (%1)</translation>
    </message>
    <message>
        <source>Google 토큰 응답을 해석하지 못했습니다 (access_token 없음).</source>
        <translation>Googleトークンの応答を解析できませんでした (access_tokenなし)。</translation>
    </message>
    <message>
        <source>이 컴퓨터의 시계가 실제 시간과 어긋났거나(시스템의 날짜 · 시간 설정에서 자동 맞춤 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.</source>
        <translation>このコンピュータの時計が実際の時刻とずれているか (システムの日付・時刻の設定で自動調整を確認)、サービスアカウントのキーが正しくないか無効になっています。JSONキーファイルを再発行してみてください。</translation>
    </message>
</context>
<context>
    <name>GoogleServiceAccount</name>
    <message>
        <source>서비스 계정 키 파일을 읽지 못했습니다: %1</source>
        <translation>サービスアカウントのキーファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일이 아닙니다 (type: %1). Google Cloud 콘솔 &gt; 서비스 계정 &gt; 키에서 JSON 키를 만들어 선택하세요.</source>
        <translation>サービスアカウントのキーファイルではありません (type: %1)。Google Cloudコンソール &gt; サービスアカウント &gt; キーでJSONキーを作成して選択してください。</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일에 %1 항목이 없습니다.</source>
        <translation>サービスアカウントのキーファイルに%1の項目がありません。</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일이 JSON 형식이 아닙니다. Google Cloud 콘솔에서 내려받은 JSON 키 파일을 선택하세요.</source>
        <translation>サービスアカウントのキーファイルがJSON形式ではありません。Google CloudコンソールからダウンロードしたJSONキーファイルを選択してください。</translation>
    </message>
</context>
<context>
    <name>GradleFailure</name>
    <message>
        <source>이 Gradle %1 프로젝트의 Android Gradle 플러그인이 요구하는 Gradle %2 보다 오래되었습니다. gradle/wrapper/gradle-wrapper.properties 의 distributionUrl 을 Gradle %2 이상으로 올리세요.</source>
        <extracomment>%1 is the version of the Gradle that ran with its particle (&quot;7.5 는&quot;), %2 the version the project&apos;s Android Gradle plugin needs.</extracomment>
        <translation>使用しているGradle %1は、プロジェクトのAndroid Gradleプラグインが要求するGradle %2より古いバージョンです。gradle/wrapper/gradle-wrapper.propertiesのdistributionUrlをGradle %2以上に上げてください。</translation>
    </message>
    <message>
        <source>이 Gradle %1 프로젝트가 요구하는 Gradle %2 보다 오래되었습니다 (gradle-wrapper.properties). 프로젝트의 gradlew 로 실행하거나 Gradle %2 이상을 설치하세요.</source>
        <extracomment>%1 is the version of the installed Gradle that ran with its particle (&quot;4.4.1 은&quot;), %2 the version the project&apos;s wrapper names.</extracomment>
        <translation>使用しているGradle %1は、プロジェクトが要求するGradle %2より古いバージョンです (gradle-wrapper.properties)。プロジェクトのgradlewで実行するか、Gradle %2以上をインストールしてください。</translation>
    </message>
    <message>
        <source>이 Gradle %1 프로젝트의 빌드 스크립트를 읽지 못했습니다. 프로젝트가 요구하는 것보다 오래된 Gradle 일 수 있습니다: 프로젝트의 Gradle wrapper(gradlew)로 실행하세요.</source>
        <extracomment>%1 is the version of the installed Gradle that ran with its particle (&quot;4.4.1 이&quot;).</extracomment>
        <translation>使用しているGradle %1ではプロジェクトのビルドスクリプトを読み込めませんでした。プロジェクトが要求するより古いGradleの可能性があります: プロジェクトのGradle wrapper (gradlew) で実行してください。</translation>
    </message>
    <message>
        <source>설치된 Gradle 이 프로젝트의 빌드 스크립트를 읽지 못했습니다. 프로젝트가 요구하는 것보다 오래된 Gradle 일 수 있습니다: 프로젝트의 Gradle wrapper(gradlew)로 실행하세요.</source>
        <translation>インストールされているGradleはプロジェクトのビルドスクリプトを読み込めませんでした。プロジェクトが要求するより古いGradleの可能性があります: プロジェクトのGradle wrapper (gradlew) で実行してください。</translation>
    </message>
</context>
<context>
    <name>GradleRunPanel</name>
    <message>
        <source>선언된 의존성 (build.gradle)</source>
        <translation>宣言された依存関係 (build.gradle)</translation>
    </message>
    <message>
        <source>Gradle 실행 결과 (전이 포함)</source>
        <translation>Gradleの実行結果 (推移的依存関係を含む)</translation>
    </message>
    <message>
        <source>Gradle로 전이 의존성 조회</source>
        <translation>Gradleで推移的依存関係を照会</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Gradle 실행 중…</source>
        <translation>Gradleを実行しています…</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 실행할 수 없습니다</source>
        <translation>このプロジェクトのビルド中は実行できません</translation>
    </message>
    <message>
        <source>구성: %1</source>
        <translation>構成: %1</translation>
    </message>
    <message>
        <source>의존성 출처</source>
        <translation>依存関係の取得元</translation>
    </message>
</context>
<context>
    <name>HistoryDetailPane</name>
    <message>
        <source>산출물</source>
        <translation>成果物</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>사이드카</source>
        <translation>サイドカー</translation>
    </message>
    <message>
        <source>추가 파일</source>
        <translation>追加ファイル</translation>
    </message>
    <message>
        <source>로그</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>업로드 요약</source>
        <translation>アップロードの概要</translation>
    </message>
    <message>
        <source>검사 요약</source>
        <translation>チェックの概要</translation>
    </message>
    <message>
        <source>설치 링크</source>
        <translation>インストールリンク</translation>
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
        <translation>終了</translation>
    </message>
    <message>
        <source>소요</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>평균 소요</source>
        <translation>平均所要時間</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>크기 변화</source>
        <translation>サイズの変化</translation>
    </message>
    <message>
        <source>직전 빌드</source>
        <translation>直前のビルド</translation>
    </message>
    <message>
        <source>섹션</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>프로젝트</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>산출물 파일이 없습니다 (삭제되었거나 실패한 빌드)</source>
        <translation>成果物のファイルがありません (削除されたか、失敗したビルド)</translation>
    </message>
    <message>
        <source>검사 탭에서 열기</source>
        <translation>チェックタブで開く</translation>
    </message>
    <message>
        <source>이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)</source>
        <translation>この成果物を「成果物チェック」タブで開きます (署名・権限・設定を詳しく確認します)</translation>
    </message>
    <message>
        <source>로그 열기</source>
        <translation>ログを開く</translation>
    </message>
    <message>
        <source>로그 열기 · </source>
        <translation type="vanished">ログを開く · </translation>
    </message>
    <message>
        <source>저장된 로그 파일이 없습니다</source>
        <translation>保存されたログファイルはありません</translation>
    </message>
    <message>
        <source>설치 링크 복사</source>
        <translation>インストールリンクをコピー</translation>
    </message>
    <message>
        <source>기록 삭제</source>
        <translation>記録を削除</translation>
    </message>
    <message>
        <source>목록에서만 지웁니다 (산출물 · 로그 파일 유지)</source>
        <translation>一覧からのみ削除します (成果物・ログファイルは残します)</translation>
    </message>
    <message>
        <source>로그와 함께 삭제</source>
        <translation>ログと一緒に削除</translation>
    </message>
    <message>
        <source>기록과 저장된 전체 로그를 지웁니다 (산출물은 유지)</source>
        <translation>記録と保存された全体のログを削除します (成果物は残します)</translation>
    </message>
    <message>
        <source>기록을 지웁니다 (저장된 로그 파일 없음)</source>
        <translation>記録を削除します (保存されたログファイルなし)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source> (지웠거나 옮김)</source>
        <translation type="vanished"> (削除または移動済み)</translation>
    </message>
    <message>
        <source>아카이브 보기</source>
        <translation>アーカイブを表示</translation>
    </message>
    <message>
        <source>프로파일 골라 다시 서명…</source>
        <translation>プロファイルを選んで再署名…</translation>
    </message>
    <message>
        <source>아카이브는 그대로 두고 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다.</source>
        <translation>アーカイブはそのまま残し、アプリ・拡張機能ごとにプロファイルを選んでIPAを作り直します。</translation>
    </message>
    <message>
        <source>— (저장된 로그 없음)</source>
        <translation>— (保存されたログなし)</translation>
    </message>
    <message>
        <source>요약</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>이 대상의 성공 빌드 평균 </source>
        <translation type="vanished">この対象の成功したビルドの平均 </translation>
    </message>
    <message>
        <source> (크기가 있는 직전 빌드 대비)</source>
        <translation type="vanished"> (サイズのある直前のビルドとの比較)</translation>
    </message>
    <message>
        <source>로그 열기 · %1</source>
        <translation>ログを開く · %1</translation>
    </message>
    <message>
        <source>%1 (지웠거나 옮김)</source>
        <translation>%1 (削除または移動済み)</translation>
    </message>
    <message>
        <source>이 대상의 성공 빌드 평균 %1</source>
        <translation>このターゲットの成功ビルドの平均 %1</translation>
    </message>
    <message>
        <source>%1 (크기가 있는 직전 빌드 대비)</source>
        <translation>%1 (サイズのある直前のビルドと比較)</translation>
    </message>
</context>
<context>
    <name>IOSInspectionDetailsView</name>
    <message>
        <source>문구 없음 — App Review 에서 거절될 수 있습니다</source>
        <translation>テキストなし — App Reviewでリジェクトされる可能性があります</translation>
    </message>
    <message>
        <source>권한 요청 %1개</source>
        <translation type="vanished">権限のリクエスト %1個</translation>
    </message>
    <message>
        <source>Info.plist 의 사용 목적 문구입니다. 앱이 권한을 처음 요청할 때 시스템 팝업에 이 문구가 나옵니다. 이름을 누르면 설명이 나옵니다.</source>
        <translation>Info.plistの使用目的の説明文です。アプリが初めて権限をリクエストするとき、システムのポップアップにこの説明文が表示されます。名前をクリックすると詳しい説明が表示されます。</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1個</translation>
    </message>
    <message>
        <source>서명에 들어간 앱 권한(기능)입니다. 프로파일의 App ID 에 켜진 기능과 맞아야 설치 · 업로드됩니다.</source>
        <translation>署名に含まれるエンタイトルメント (機能) です。プロファイルのApp IDで有効になっている機能と一致しないと、インストール・アップロードできません。</translation>
    </message>
    <message>
        <source>백그라운드 모드 %1개</source>
        <translation type="vanished">バックグラウンドモード %1個</translation>
    </message>
    <message numerus="yes">
        <source>권한 요청 %n개</source>
        <translation>
            <numerusform>権限のリクエスト%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>백그라운드 모드 %n개</source>
        <translation>
            <numerusform>バックグラウンドモード%n個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IOSOTAWriter</name>
    <message>
        <source>IPA 파일만 받습니다: %1</source>
        <translation>IPAファイルのみ受け付けます: %1</translation>
    </message>
    <message>
        <source>IPA 파일을 선택하세요.</source>
        <translation>IPAファイルを選択してください。</translation>
    </message>
    <message>
        <source>IPA 정보를 읽는 중입니다.</source>
        <translation>IPAの情報を読み込んでいます。</translation>
    </message>
    <message>
        <source>IPA 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.</source>
        <translation>IPAの情報を読み込めませんでした: %1 — 下の値を直接入力してください。</translation>
    </message>
    <message>
        <source>번들 ID 를 입력하세요.</source>
        <translation>バンドルIDを入力してください。</translation>
    </message>
    <message>
        <source>설치 링크 복사됨</source>
        <translation>インストールリンクをコピーしました</translation>
    </message>
    <message>
        <source>이 IPA 는 App Store 배포 프로파일로 서명돼 기기에 OTA 로 설치되지 않습니다. Ad Hoc · Enterprise · Development 로 서명한 IPA 를 쓰세요.</source>
        <translation>このIPAはApp Store配布用プロファイルで署名されているため、デバイスにOTAでインストールできません。Ad Hoc・Enterprise・Developmentで署名したIPAを使用してください。</translation>
    </message>
    <message>
        <source>만들 때</source>
        <translation type="vanished">作成時に</translation>
    </message>
</context>
<context>
    <name>IOSVerdict</name>
    <message>
        <source>기기</source>
        <translation type="vanished">デバイス</translation>
    </message>
</context>
<context>
    <name>IPAArchiveExporter</name>
    <message>
        <source>폴더를 만들지 못했습니다: %1</source>
        <translation>フォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>IPA 를 복사하지 못했습니다: %1</source>
        <translation type="vanished">IPAをコピーできませんでした: %1</translation>
    </message>
    <message>
        <source>IPA 를 복사하지 못했습니다: %1 (%2)</source>
        <translation>IPAをコピーできませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>※ 자동 서명 Export: App Store Connect API 키로 프로필을 받아옵니다 (-allowProvisioningUpdates)</source>
        <translation>※ 自動署名のExport: App Store Connect APIキーでプロファイルを取得します (-allowProvisioningUpdates)</translation>
    </message>
    <message>
        <source>※ 자동 서명 Export: Xcode 계정으로 프로필을 받아옵니다 (-allowProvisioningUpdates)</source>
        <translation>※ 自動署名のExport: Xcodeのアカウントでプロファイルを取得します (-allowProvisioningUpdates)</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>成果物のファイル名にフォルダの区切り文字や&apos;..&apos;は使用できません: %1</translation>
    </message>
    <message>
        <source>아카이브를 찾지 못했습니다. 지웠거나 옮겼다면 다시 빌드하세요. (%1)</source>
        <translation>アーカイブが見つかりませんでした。削除または移動した場合は、再度ビルドしてください。(%1)</translation>
    </message>
    <message>
        <source>아카이브: %1</source>
        <translation>アーカイブ: %1</translation>
    </message>
    <message>
        <source>파일을 복사하지 못했습니다: %1</source>
        <translation>ファイルをコピーできませんでした: %1</translation>
    </message>
    <message>
        <source>⚠️ 아카이브 보관 실패: %1</source>
        <translation>⚠️ アーカイブの保管に失敗: %1</translation>
    </message>
    <message>
        <source>아카이브를 찾지 못했습니다: %1</source>
        <translation>アーカイブが見つかりませんでした: %1</translation>
    </message>
    <message>
        <source>같은 시각의 아카이브 이름을 모두 썼습니다: %1</source>
        <translation>同じ時刻のアーカイブ名がすべて使用されています: %1</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>バンドルID</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>⚠️ 빌드 파일 정리 실패: %1</source>
        <translation>⚠️ ビルドファイルの整理に失敗: %1</translation>
    </message>
    <message>
        <source>빌드 파일 정리: %1</source>
        <translation>ビルドファイルの整理: %1</translation>
    </message>
    <message>
        <source>※ dSYMs 폴더가 비어 있어 압축하지 않습니다</source>
        <translation>※ dSYMsフォルダが空のため、圧縮しません</translation>
    </message>
    <message>
        <source>⚠️ dSYM 압축 실패: %1</source>
        <translation>⚠️ dSYMの圧縮に失敗: %1</translation>
    </message>
    <message>
        <source>팀 ID 를 프로파일 기준으로 맞춤: %1 → %2</source>
        <translation>チームIDをプロファイルに合わせました: %1 → %2</translation>
    </message>
    <message>
        <source>Export 프로필 매핑: %1 → %2</source>
        <translation>Exportのプロファイルの対応: %1 → %2</translation>
    </message>
    <message>
        <source>⚠️ Export 프로필 매핑이 비어 있습니다. 프로필을 선택하세요.</source>
        <translation>⚠️ Exportのプロファイルの対応が空です。プロファイルを選択してください。</translation>
    </message>
    <message>
        <source>%1 Export 에 맞지 않는 프로파일이 선택돼 있습니다: %2. 서명 패널에서 프로파일을 다시 고르세요.</source>
        <translation>%1のExportに合わないプロファイルが選択されています: %2。署名パネルでプロファイルを選び直してください。</translation>
    </message>
    <message>
        <source>ExportOptions.plist 를 만들지 못했습니다</source>
        <translation>ExportOptions.plistを作成できませんでした</translation>
    </message>
    <message>
        <source>ExportOptions.plist 를 쓰지 못했습니다: %1</source>
        <translation>ExportOptions.plistを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>ExportOptions manifest: OTA 주소 포함</source>
        <translation>ExportOptions manifest: OTAのアドレスを含む</translation>
    </message>
    <message>
        <source>⚠️ OTA 건너뜀: %1</source>
        <translation>⚠️ OTAをスキップ: %1</translation>
    </message>
    <message>
        <source>이 빌드에는 OTA 설치 파일을 쓰는 기능이 연결되어 있지 않습니다</source>
        <translation>このビルドにはOTAインストールファイルを書き込む機能が接続されていません</translation>
    </message>
    <message>
        <source>⚠️ OTA 파일 생성 실패: %1</source>
        <translation>⚠️ OTAファイルの作成に失敗: %1</translation>
    </message>
    <message>
        <source>※ App Store 방식은 OTA 설치 파일을 만들지 않습니다</source>
        <translation>※ App Store方式ではOTAインストールファイルを作成しません</translation>
    </message>
    <message>
        <source>⚠️ App Store 업로드 건너뜀: API 키가 선택되지 않았습니다</source>
        <translation>⚠️ App Storeへのアップロードをスキップ: APIキーが選択されていません</translation>
    </message>
    <message>
        <source>⚠️ OTA manifest %1: 아카이브 값 %2 씁니다 (요청 값 %3 다름)</source>
        <extracomment>%2 and %3 are values with their particles: &quot;1.2 를&quot;, &quot;1.3 과&quot;.</extracomment>
        <translation>⚠️ OTA manifest %1: アーカイブの値%2を使用します (リクエストした値%3とは異なります)</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>コピー: %1</translation>
    </message>
    <message>
        <source>IPA 파일명: %1</source>
        <translation>IPA ファイル名: %1</translation>
    </message>
    <message>
        <source>· 설치 링크: %1</source>
        <translation>· インストールリンク: %1</translation>
    </message>
    <message>
        <source>· %1 성공 (exit 0)</source>
        <translation>· %1 成功 (exit 0)</translation>
    </message>
    <message>
        <source>%1 종료 코드 %2</source>
        <translation>%1 の終了コード %2</translation>
    </message>
</context>
<context>
    <name>IPABuildError</name>
    <message>
        <source>export 폴더에서 IPA 를 찾지 못했습니다: %1</source>
        <translation>exportフォルダでIPAが見つかりませんでした: %1</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>プロセスの実行に失敗: %1</translation>
    </message>
    <message>
        <source>xcodebuild %1 실패 (exit %2). 로그를 확인하세요.</source>
        <translation>xcodebuild %1に失敗しました (exit %2)。ログを確認してください。</translation>
    </message>
    <message>
        <source>결과 해석 실패: %1</source>
        <translation>結果の解析に失敗: %1</translation>
    </message>
    <message>
        <source>xcodebuild %1 실패 (exit %2): %3 · 로그를 확인하세요.</source>
        <translation>xcodebuild %1に失敗しました (exit %2、詳しくはログを参照): %3</translation>
    </message>
</context>
<context>
    <name>IPABuildPhase</name>
    <message>
        <source>대기</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>プロジェクトの分析</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>キュー</translation>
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
        <translation>Gradleビルド</translation>
    </message>
    <message>
        <source>산출물 수집</source>
        <translation>成果物の収集</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>App Storeへのアップロード</translation>
    </message>
    <message>
        <source>Play 업로드</source>
        <translation>Playへのアップロード</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>成果物チェック</translation>
    </message>
    <message>
        <source>기기 설치</source>
        <translation>デバイスへのインストール</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>キャンセル済み</translation>
    </message>
</context>
<context>
    <name>IPACleanupController</name>
    <message>
        <source>검사</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>휴지통으로 이동</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>IPA/APK %1개와 동반 파일 %2개 (%3).</source>
        <translation type="vanished">IPA/APK %1個と付随ファイル%2個 (%3)。</translation>
    </message>
    <message>
        <source>
동반 파일 종류: </source>
        <translation>
付随ファイルの種類: </translation>
    </message>
    <message>
        <source>
비게 되는 앱_버전 폴더도 함께 정리합니다.</source>
        <translation>
空になるアプリ_バージョンフォルダも一緒に整理します。</translation>
    </message>
    <message>
        <source>선택한 산출물을 휴지통으로 옮길까요?</source>
        <translation>選択した成果物をゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>빌드 찌꺼기를 휴지통으로 옮길까요?</source>
        <translation>ビルドの残りファイルをゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>DerivedData 를 휴지통으로 옮길까요?</source>
        <translation>DerivedDataをゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>Xcode 가 다음 빌드에서 다시 만듭니다. 첫 빌드가 오래 걸립니다.
</source>
        <translation>Xcodeが次回のビルドで再作成します。最初のビルドに時間がかかります。
</translation>
    </message>
    <message>
        <source>%1 · Xcode 를 닫은 상태에서 지우는 것이 안전합니다.
</source>
        <translation>合計%1です。Xcodeを閉じてから削除すると安全です。
</translation>
    </message>
    <message>
        <source>

⚠️ Archives 를 지우면 Organizer 의 아카이브와 dSYM 이 사라집니다.</source>
        <translation>

⚠️ Archivesを削除すると、OrganizerのアーカイブとdSYMが消えます。</translation>
    </message>
    <message>
        <source>선택한 Xcode 폴더를 휴지통으로 옮길까요?</source>
        <translation>選択したXcodeフォルダをゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>%1개 · %2. 다음 빌드·설치 때 다시 만들어집니다 (node_modules · Pods 는 다시 받아야 합니다).</source>
        <translation type="vanished">%1個 · %2。次回のビルド・インストール時に再作成されます (node_modules・Podsは再ダウンロードが必要です)。</translation>
    </message>
    <message>
        <source>
저장 폴더를 품은 폴더는 제외합니다: </source>
        <translation>
保存先フォルダを含むフォルダは除外します: </translation>
    </message>
    <message>
        <source>선택한 프로젝트 캐시를 휴지통으로 옮길까요?</source>
        <translation>選択したプロジェクトのキャッシュをゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>선택한 아카이브를 휴지통으로 옮길까요?</source>
        <translation>選択したアーカイブをゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>%1개 · %2. Organizer 에서 사라지고 dSYM 도 함께 없어집니다.
</source>
        <translation type="vanished">%1個 · %2。Organizerから消え、dSYMも一緒に削除されます。
</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터를 삭제할까요?</source>
        <translation>使用不可のシミュレータを削除しますか?</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>휴지통이 없는 볼륨입니다. 바로 삭제할까요?</source>
        <translation>ゴミ箱のないボリュームです。すぐに削除しますか?</translation>
    </message>
    <message>
        <source>다음 %1개는 휴지통을 쓸 수 없는 볼륨에 있어 옮기지 않고 그대로 두었습니다. 삭제하면 되돌릴 수 없습니다.
</source>
        <translation type="vanished">次の%1個はゴミ箱を使用できないボリュームにあるため、移動せずにそのまま残しました。削除すると元に戻せません。
</translation>
    </message>
    <message>
        <source>완전히 삭제</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>마지막 정리: 오늘</source>
        <translation>前回の整理: 今日</translation>
    </message>
    <message>
        <source>마지막 정리: %1일 전</source>
        <translation type="vanished">前回の整理: %1日前</translation>
    </message>
    <message>
        <source>정리한 기록이 없습니다 · Xcode 폴더 %1</source>
        <translation>整理した記録はありません · Xcodeフォルダ %1</translation>
    </message>
    <message>
        <source>정리한 지 %1일 지났습니다 · Xcode 폴더 %2</source>
        <translation type="vanished">整理してから%1日経過しました · Xcodeフォルダ %2</translation>
    </message>
    <message>
        <source>%1개 · %2</source>
        <translation type="vanished">%1個 · %2</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 저장 폴더를 지정하면 산출물을 표시합니다.</source>
        <translation>アプリのビルドタブで保存先フォルダを指定すると、成果物を表示します。</translation>
    </message>
    <message>
        <source>저장 폴더: </source>
        <translation>保存先フォルダ: </translation>
    </message>
    <message>
        <source>⚠️ 실행 중인 작업이 쓰는 폴더라 지우지 않았습니다 — 작업이 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ 実行中のジョブが使用しているフォルダのため、削除しませんでした — ジョブの終了後にもう一度お試しください</translation>
    </message>
    <message>
        <source>❌ 삭제 실패: </source>
        <translation>❌ 削除に失敗: </translation>
    </message>
    <message>
        <source>⚠️ 보호된 폴더라 %1개는 건너뛰었습니다: </source>
        <translation type="vanished">⚠️ 保護されたフォルダのため、%1個はスキップしました: </translation>
    </message>
    <message>
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %1개는 그대로 두었습니다: </source>
        <translation type="vanished">⚠️ ゴミ箱を使用できないボリュームのため、%1個はそのまま残しました: </translation>
    </message>
    <message>
        <source>⚠️ 선택한 항목이 이미 없습니다 — 목록을 다시 읽습니다</source>
        <translation>⚠️ 選択した項目はすでにありません — 一覧を再読み込みします</translation>
    </message>
    <message>
        <source>⚠️ %1개는 이미 없어 건너뛰었습니다</source>
        <translation type="vanished">⚠️ %1個はすでにないため、スキップしました</translation>
    </message>
    <message>
        <source>✅ 산출물 %1개와 동반 파일 %2개를 %3</source>
        <translation type="vanished">✅ 成果物%1個と付随ファイル%2個を%3</translation>
    </message>
    <message>
        <source>· 빈 폴더 %1개 정리</source>
        <translation type="vanished">· 空のフォルダ%1個を整理</translation>
    </message>
    <message>
        <source>✅ 빌드 폴더 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ ビルドフォルダ%1個を%2 (%3)</translation>
    </message>
    <message>
        <source>✅ 프로젝트 캐시 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ プロジェクトのキャッシュ%1個を%2 (%3)</translation>
    </message>
    <message>
        <source>✅ 아카이브 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ アーカイブ%1個を%2 (%3)</translation>
    </message>
    <message>
        <source>✅ Xcode 폴더 %1개를 %2 (%3): </source>
        <translation type="vanished">✅ Xcodeフォルダ%1個を%2 (%3): </translation>
    </message>
    <message>
        <source>❌ 시뮬레이터 삭제 실패: </source>
        <translation>❌ シミュレータの削除に失敗: </translation>
    </message>
    <message>
        <source>✅ 사용 불가 시뮬레이터 삭제 완료</source>
        <translation>✅ 使用不可のシミュレータの削除完了</translation>
    </message>
    <message>
        <source>build/Dovenrik (비어 있음)</source>
        <translation>build/Dovenrik (空)</translation>
    </message>
    <message>
        <source>DerivedData (전체)</source>
        <translation>DerivedData (すべて)</translation>
    </message>
    <message>
        <source>모든 프로젝트의 빌드 중간 산출물 · 인덱스. 다음 빌드에서 다시 만듭니다.</source>
        <translation>すべてのプロジェクトのビルド中間生成物・インデックス。次回のビルドで再作成されます。</translation>
    </message>
    <message>
        <source>Xcode Organizer 의 .xcarchive. 지우면 Organizer 에서 사라지고 dSYM 도 함께 없어집니다.</source>
        <translation>Xcode Organizerの.xcarchive。削除するとOrganizerから消え、dSYMも一緒に削除されます。</translation>
    </message>
    <message>
        <source>연결했던 iOS 버전별 디버그 심볼. 기기를 다시 연결하면 필요한 것만 복사됩니다.</source>
        <translation>接続したことのあるiOSバージョンごとのデバッグシンボル。デバイスを再接続すると、必要なものだけがコピーされます。</translation>
    </message>
    <message>
        <source>watchOS 기기 심볼.</source>
        <translation>watchOSデバイスのシンボル。</translation>
    </message>
    <message>
        <source>tvOS 기기 심볼.</source>
        <translation>tvOSデバイスのシンボル。</translation>
    </message>
    <message>
        <source>xcodebuild 가 남긴 산출물.</source>
        <translation>xcodebuildが残した生成物。</translation>
    </message>
    <message>
        <source>미리보기 캐시.</source>
        <translation>プレビューのキャッシュ。</translation>
    </message>
    <message>
        <source>시뮬레이터 캐시 (시뮬레이터 기기 데이터는 포함하지 않음).</source>
        <translation>シミュレータのキャッシュ (シミュレータのデバイスデータは含みません)。</translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터. 여기서 지우지 말고 아래 「사용 불가 시뮬레이터 삭제」나 Xcode › Devices 를 쓰세요.</source>
        <translation>シミュレータのデバイスデータ。ここでは削除せず、下の「使用不可のシミュレータを削除」またはXcode › Devicesを使用してください。</translation>
    </message>
    <message>
        <source>Xcode 캐시</source>
        <translation>Xcodeキャッシュ</translation>
    </message>
    <message>
        <source>Xcode 앱 캐시 (~/Library/Caches/com.apple.dt.Xcode).</source>
        <translation>Xcodeアプリのキャッシュ (~/Library/Caches/com.apple.dt.Xcode)。</translation>
    </message>
    <message>
        <source>SwiftPM 캐시</source>
        <translation>SwiftPMキャッシュ</translation>
    </message>
    <message>
        <source>Swift Package 저장소 캐시. 지우면 다음 resolve 때 다시 받습니다.</source>
        <translation>Swift Packageのリポジトリのキャッシュ。削除すると、次回のresolve時に再ダウンロードします。</translation>
    </message>
    <message>
        <source>CocoaPods 캐시</source>
        <translation>CocoaPodsキャッシュ</translation>
    </message>
    <message>
        <source>pod install 이 내려받은 스펙·소스 캐시. 다음 pod install 때 다시 받습니다.</source>
        <translation>pod installがダウンロードしたスペック・ソースのキャッシュ。次回のpod install時に再ダウンロードします。</translation>
    </message>
    <message>
        <source>CocoaPods 스펙 저장소</source>
        <translation>CocoaPodsのスペックリポジトリ</translation>
    </message>
    <message>
        <source>~/.cocoapods/repos 의 스펙 저장소 clone. 다음 pod install/repo update 때 다시 받습니다.</source>
        <translation>~/.cocoapods/reposにクローンしたSpecsリポジトリ。次回のpod install/repo update時に再ダウンロードします。</translation>
    </message>
    <message>
        <source>Carthage 캐시</source>
        <translation>Carthageキャッシュ</translation>
    </message>
    <message>
        <source>Carthage 가 내려받은 의존성 캐시. 다음 carthage update 때 다시 받습니다.</source>
        <translation>Carthageがダウンロードした依存関係のキャッシュ。次回のcarthage update時に再ダウンロードします。</translation>
    </message>
    <message>
        <source>npm 캐시</source>
        <translation>npmキャッシュ</translation>
    </message>
    <message>
        <source>npm 패키지 캐시 (~/.npm/_cacache). 다음 npm install 때 다시 받습니다.</source>
        <translation>npmパッケージのキャッシュ (~/.npm/_cacache)。次回のnpm install時に再ダウンロードします。</translation>
    </message>
    <message>
        <source>Yarn 캐시</source>
        <translation>Yarnキャッシュ</translation>
    </message>
    <message>
        <source>pub 캐시</source>
        <translation>pubキャッシュ</translation>
    </message>
    <message>
        <source>Dart/Flutter 패키지 캐시 (~/.pub-cache). 다음 flutter pub get 때 다시 받습니다.</source>
        <translation>Dart/Flutterパッケージのキャッシュ (~/.pub-cache)。次回のflutter pub get時に再ダウンロードします。</translation>
    </message>
    <message>
        <source>Android Studio 캐시</source>
        <translation>Android Studioキャッシュ</translation>
    </message>
    <message>
        <source>Gradle 캐시</source>
        <translation>Gradleキャッシュ</translation>
    </message>
    <message>
        <source>용량만 표시합니다. 정리는 Android › 앱 빌드 › 도구 › Gradle 의 「캐시 휴지통으로」에서 하세요.</source>
        <translation>容量のみ表示します。整理はAndroid › アプリのビルド › ツール › Gradleの「キャッシュをゴミ箱へ」で行ってください。</translation>
    </message>
    <message>
        <source>시간 초과 (%1초) — %2 종료했습니다</source>
        <extracomment>%2 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="vanished">タイムアウト (%1秒) — %2を終了しました</translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation>削除しています…</translation>
    </message>
    <message>
        <source>⚠️ 목록을 읽은 뒤 경로가 링크로 바뀌어 %1개는 건너뛰었습니다: </source>
        <translation type="vanished">⚠️ 一覧の読み込み後にパスがリンクに変わったため、%1個はスキップしました: </translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터 %1개</source>
        <translation type="vanished">シミュレータのデバイスデータ %1個</translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터</source>
        <translation>シミュレータのデバイスデータ</translation>
    </message>
    <message>
        <source>xcrun simctl delete unavailable 을 실행합니다. 런타임이 설치되지 않은(사용 불가) %1 지웁니다. 휴지통을 거치지 않고 바로 삭제됩니다.</source>
        <extracomment>%1 is what is deleted, with its particle: &quot;시뮬레이터 기기 데이터 3개를&quot;.</extracomment>
        <translation>xcrun simctl delete unavailable を実行します。ランタイムがインストールされていない (使用不可) %1を削除します。ゴミ箱を経由せず、すぐに削除されます。</translation>
    </message>
    <message>
        <source>

⚠️ Archives 를 지우면 그 안의 아카이브와 dSYM 이 사라집니다.</source>
        <translation>

⚠️ Archivesを削除すると、その中のアーカイブとdSYMが消えます。</translation>
    </message>
    <message>
        <source>%1개 · %2. 아카이브 안의 dSYM 도 함께 없어집니다.
</source>
        <translation type="vanished">%1個 · %2。アーカイブ内のdSYMも一緒に削除されます。
</translation>
    </message>
    <message>
        <source>Yarn 패키지 캐시 (%1).</source>
        <translation>Yarnパッケージのキャッシュ (%1)。</translation>
    </message>
    <message>
        <source>Android Studio 인덱스·캐시 (%1, 가장 최신 버전).</source>
        <translation>Android Studioのインデックス・キャッシュ (%1、最新バージョン)。</translation>
    </message>
    <message numerus="yes">
        <source>IPA/APK %1개와 동반 파일 %n개 (%2).</source>
        <translation>
            <numerusform>IPA/APK %1個と付随ファイル%n個 (%2)。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. 다음 빌드·설치 때 다시 만들어집니다 (node_modules · Pods 는 다시 받아야 합니다).</source>
        <translation>
            <numerusform>キャッシュ%n個 (%1)。次回のビルド・インストール時に再作成されます (node_modules・Podsは再ダウンロードが必要です)。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. Organizer 에서 사라지고 dSYM 도 함께 없어집니다.
</source>
        <translation>
            <numerusform>アーカイブ%n個 (%1)。Organizerから消え、dSYMも一緒に削除されます。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. 아카이브 안의 dSYM 도 함께 없어집니다.
</source>
        <translation>
            <numerusform>アーカイブ%n個 (%1)。アーカイブ内のdSYMも一緒に削除されます。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>시뮬레이터 기기 데이터 %n개</source>
        <translation>
            <numerusform>シミュレータのデバイスデータ%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>마지막 정리: %n일 전</source>
        <translation>
            <numerusform>前回の整理: %n日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>정리한 지 %n일 지났습니다 · Xcode 폴더 %1</source>
        <translation>
            <numerusform>整理してから%n日経過しました · Xcodeフォルダ %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1</source>
        <translation>
            <numerusform>%n個 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>시간 초과 (%n초) — %1 종료했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>
            <numerusform>タイムアウト (%n秒) — %1を終了しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>동반 파일 %n개</source>
        <extracomment>%1 is the companion files with their particle: &quot;동반 파일 2개를&quot;.</extracomment>
        <translation>
            <numerusform>付随ファイル%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 산출물 %n개와 %1 휴지통으로 옮겼습니다</source>
        <translation>
            <numerusform>✅ 成果物%n個と%1をゴミ箱に移動しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 산출물 %n개와 %1 정리했습니다</source>
        <translation>
            <numerusform>✅ 成果物%n個と%1を整理しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>· 빈 폴더 %n개 정리</source>
        <translation>
            <numerusform>· 空のフォルダ%n個を整理</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 빌드 폴더 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation>
            <numerusform>✅ ビルドフォルダ%n個をゴミ箱に移動しました (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 빌드 폴더 %n개를 정리했습니다 (%1)</source>
        <translation>
            <numerusform>✅ ビルドフォルダ%n個を整理しました (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 캐시 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation>
            <numerusform>✅ プロジェクトのキャッシュ%n個をゴミ箱に移動しました (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 캐시 %n개를 정리했습니다 (%1)</source>
        <translation>
            <numerusform>✅ プロジェクトのキャッシュ%n個を整理しました (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 아카이브 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation>
            <numerusform>✅ アーカイブ%n個をゴミ箱に移動しました (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 아카이브 %n개를 정리했습니다 (%1)</source>
        <translation>
            <numerusform>✅ アーカイブ%n個を整理しました (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ Xcode 폴더 %n개를 휴지통으로 옮겼습니다 (%1): %2</source>
        <translation>
            <numerusform>✅ Xcodeフォルダ%n個をゴミ箱に移動しました (%1): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ Xcode 폴더 %n개를 정리했습니다 (%1): %2</source>
        <translation>
            <numerusform>✅ Xcodeフォルダ%n個を整理しました (%1): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>다음 %n개는 휴지통을 쓸 수 없는 볼륨에 있어 옮기지 않고 그대로 두었습니다. 삭제하면 되돌릴 수 없습니다.
</source>
        <translation>
            <numerusform>次の%n個はゴミ箱を使用できないボリュームにあるため、移動せずにそのまま残しました。削除すると元に戻せません。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 보호된 폴더라 %n개는 건너뛰었습니다: </source>
        <translation>
            <numerusform>⚠️ 保護されたフォルダのため、%n個はスキップしました: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 목록을 읽은 뒤 경로가 링크로 바뀌어 %n개는 건너뛰었습니다: </source>
        <translation>
            <numerusform>⚠️ 一覧の読み込み後にパスがリンクに変わったため、%n個はスキップしました: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %n개는 그대로 두었습니다: </source>
        <translation>
            <numerusform>⚠️ ゴミ箱を使用できないボリュームのため、%n個はそのまま残しました: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ %n개는 이미 없어 건너뛰었습니다</source>
        <translation>
            <numerusform>⚠️ %n個はすでにないため、スキップしました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPACleanupView</name>
    <message>
        <source>동반 파일: </source>
        <translation>付随ファイル: </translation>
    </message>
    <message>
        <source>파일</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>저장 폴더에 IPA · APK · AAB 가 없습니다.</source>
        <translation>保存先フォルダにIPA・APK・AABがありません。</translation>
    </message>
    <message>
        <source>저장 폴더가 지정되지 않았습니다.</source>
        <translation>保存先フォルダが指定されていません。</translation>
    </message>
    <message>
        <source>선택 %1개 · %2</source>
        <translation type="vanished">%1個を選択中 · %2</translation>
    </message>
    <message>
        <source>선택 항목 휴지통으로</source>
        <translation>選択した項目をゴミ箱へ</translation>
    </message>
    <message>
        <source>빌드 중에는 정리할 수 없습니다 (이 프로젝트 또는 저장 폴더에 쓰는 빌드)</source>
        <translation>ビルド中は整理できません (このプロジェクトまたは保存先フォルダに書き込むビルド)</translation>
    </message>
    <message>
        <source>선택한 산출물과 동반 파일(.txt, dSYM, OTA, QR …)을 휴지통으로 옮깁니다</source>
        <translation>選択した成果物と付随ファイル (.txt、dSYM、OTA、QR …) をゴミ箱に移動します</translation>
    </message>
    <message>
        <source>전체 선택</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>폴더별 최신 1개만 남기기</source>
        <translation>フォルダごとに最新の1個だけ残す</translation>
    </message>
    <message>
        <source>같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 가장 최근 것만 남기고 선택합니다</source>
        <translation>同じアプリ_バージョンフォルダで、種類 (IPA・APK・AAB) ごとに最新のものだけを残して選択します</translation>
    </message>
    <message>
        <source>폴더별 최신 3개만 남기기</source>
        <translation>フォルダごとに最新の3個だけ残す</translation>
    </message>
    <message>
        <source>같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 최근 3개만 남기고 선택합니다</source>
        <translation>同じアプリ_バージョンフォルダで、種類 (IPA・APK・AAB) ごとに最新の3個だけを残して選択します</translation>
    </message>
    <message>
        <source>30일 이전</source>
        <translation>30日以上前</translation>
    </message>
    <message>
        <source>취소·강제 종료로 남은 build/Dovenrik 작업 폴더</source>
        <translation>キャンセル・強制終了で残ったbuild/Dovenrikの作業フォルダ</translation>
    </message>
    <message>
        <source>~/Library/Developer/Xcode/DerivedData 의 이 프로젝트 폴더</source>
        <translation>~/Library/Developer/Xcode/DerivedDataにあるこのプロジェクトのフォルダ</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 확인합니다.</source>
        <translation>プロジェクトを選択すると確認します。</translation>
    </message>
    <message>
        <source>정리할 항목이 없습니다.</source>
        <translation>整理する項目はありません。</translation>
    </message>
    <message>
        <source>휴지통으로</source>
        <translation>ゴミ箱へ</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 정리할 수 없습니다</source>
        <translation>このプロジェクトのビルド中は整理できません</translation>
    </message>
    <message>
        <source>합계 %1</source>
        <translation>合計 %1</translation>
    </message>
    <message>
        <source>현재 프로젝트 폴더와 추가한 루트 아래(4단계까지)에서 build · .gradle · node_modules · Pods · .build · DerivedData · .dart_tool · .cxx · dist · .next · .expo 폴더를 찾습니다.</source>
        <translation>現在のプロジェクトフォルダと追加したルートの下 (4階層まで) で、build・.gradle・node_modules・Pods・.build・DerivedData・.dart_tool・.cxx・dist・.next・.expoフォルダを探します。</translation>
    </message>
    <message>
        <source>현재 프로젝트</source>
        <translation>現在のプロジェクト</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>이 루트를 목록에서 뺍니다 (폴더는 지우지 않습니다)</source>
        <translation>このルートを一覧から外します (フォルダは削除しません)</translation>
    </message>
    <message>
        <source>루트 추가…</source>
        <translation>ルートを追加…</translation>
    </message>
    <message>
        <source>캐시 폴더를 찾을 프로젝트 루트(여러 프로젝트를 담은 상위 폴더도 가능)를 추가합니다</source>
        <translation>キャッシュフォルダを探すプロジェクトのルート (複数のプロジェクトを含む上位フォルダも可) を追加します</translation>
    </message>
    <message>
        <source>찾는 중…</source>
        <translation>探しています…</translation>
    </message>
    <message>
        <source>찾은 캐시 폴더가 없습니다.</source>
        <translation>キャッシュフォルダは見つかりませんでした。</translation>
    </message>
    <message>
        <source>프로젝트를 선택하거나 루트를 추가하면 확인합니다.</source>
        <translation>プロジェクトを選択するかルートを追加すると確認します。</translation>
    </message>
    <message>
        <source>저장 폴더 포함 · 선택 불가</source>
        <translation>保存先フォルダを含む · 選択不可</translation>
    </message>
    <message>
        <source>IPA · APK 저장 폴더가 이 폴더 안에 있어 캐시로 지울 수 없습니다 (산출물과 dSYM · mapping 은 다시 만들 수 없음)</source>
        <translation>IPA・APKの保存先フォルダがこのフォルダ内にあるため、キャッシュとして削除できません (成果物とdSYM・mappingは再作成できません)</translation>
    </message>
    <message>
        <source> · 선택 %1개 %2</source>
        <translation type="vanished"> · %1個を選択中 %2</translation>
    </message>
    <message>
        <source>선택한 폴더의 프로젝트를 빌드 중이라 정리할 수 없습니다</source>
        <translation>選択したフォルダのプロジェクトがビルド中のため、整理できません</translation>
    </message>
    <message>
        <source>선택한 캐시 폴더를 휴지통으로 옮깁니다</source>
        <translation>選択したキャッシュフォルダをゴミ箱に移動します</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더에서 이 앱(Bundle ID)의 .xcarchive 를 찾습니다. 앱 빌드 탭에서 프로젝트를 선택하세요.</source>
        <translation>Xcode Archivesフォルダで、このアプリ (Bundle ID) の.xcarchiveを探します。アプリのビルドタブでプロジェクトを選択してください。</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더의 %1 아카이브입니다. 지우면 Organizer 에서도 사라지고 dSYM 도 함께 없어집니다.</source>
        <translation>Xcode Archivesフォルダの%1のアーカイブです。削除するとOrganizerからも消え、dSYMも一緒に削除されます。</translation>
    </message>
    <message>
        <source>Organizer 는 이 폴더의 아카이브를 보여 줍니다 — Xcode 의 Window › Organizer › Archives</source>
        <translation>Organizerはこのフォルダのアーカイブを表示します — XcodeのWindow › Organizer › Archives</translation>
    </message>
    <message>
        <source>Xcode 메뉴 막대의 Window › Organizer 를 열고 Archives 탭을 고르세요.</source>
        <translation>Xcodeのメニューバーで Window › Organizer を開き、Archivesタブを選択してください。</translation>
    </message>
    <message>
        <source>Archives 폴더 보기</source>
        <translation>Archivesフォルダを表示</translation>
    </message>
    <message>
        <source>선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다. Xcode 를 열지는 않습니다.</source>
        <translation>選択した.xcarchive (ない場合はArchivesフォルダ) を%1で表示します。Xcodeは開きません。</translation>
    </message>
    <message>
        <source>이 앱의 아카이브가 없습니다.</source>
        <translation>このアプリのアーカイブはありません。</translation>
    </message>
    <message>
        <source>빌드 중에는 정리할 수 없습니다</source>
        <translation>ビルド中は整理できません</translation>
    </message>
    <message>
        <source>선택한 .xcarchive 를 휴지통으로 옮깁니다</source>
        <translation>選択した.xcarchiveをゴミ箱に移動します</translation>
    </message>
    <message>
        <source>용량 계산 중…</source>
        <translation>容量を計算しています…</translation>
    </message>
    <message>
        <source>정리 가능 %1 · 전체 %2</source>
        <translation>整理可能 %1 · 合計 %2</translation>
    </message>
    <message>
        <source>정리 가능: 체크할 수 있는 폴더의 합 · 전체: 용량만 표시하는 Gradle 캐시 · 시뮬레이터 기기 포함</source>
        <translation>整理可能: チェックできるフォルダの合計 · 合計: 容量のみ表示するGradleキャッシュ・シミュレータのデバイスを含む</translation>
    </message>
    <message>
        <source>Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 는 Organizer 의 아카이브라 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 선택과 무관하게 항상 조회됩니다.</source>
        <translation>Xcode・パッケージマネージャが自動で作成するフォルダです。削除しても次回のビルド・接続時に再作成されますが、ArchivesはOrganizerのアーカイブなので慎重に削除してください。グレーの項目は容量のみ表示し、別の場所で整理します。どのプロジェクトを選択していても、常に確認します。</translation>
    </message>
    <message>
        <source>여기서는 지울 수 없습니다 (용량만 표시)</source>
        <translation>ここでは削除できません (容量のみ表示)</translation>
    </message>
    <message>
        <source>%1개 항목</source>
        <translation type="vanished">%1項目</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>용량만</source>
        <translation>容量のみ</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터 삭제</source>
        <translation>使用不可のシミュレータを削除</translation>
    </message>
    <message>
        <source>빌드 중에는 실행할 수 없습니다</source>
        <translation>ビルド中は実行できません</translation>
    </message>
    <message>
        <source>xcrun simctl delete unavailable — 런타임이 사라진 시뮬레이터 기기 데이터를 지웁니다</source>
        <translation>xcrun simctl delete unavailable — ランタイムがなくなったシミュレータのデバイスデータを削除します</translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation>削除しています…</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>確認しています…</translation>
    </message>
    <message>
        <source>확인 실패</source>
        <translation>確認に失敗</translation>
    </message>
    <message>
        <source>사용 불가 %1개</source>
        <translation type="vanished">使用不可 %1個</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터 없음</source>
        <translation>使用不可のシミュレータはありません</translation>
    </message>
    <message>
        <source>선택한 폴더를 휴지통으로 옮깁니다</source>
        <translation>選択したフォルダをゴミ箱に移動します</translation>
    </message>
    <message>
        <source>캐시 폴더(build · node_modules · Pods …)를 찾을 프로젝트 루트를 선택하세요</source>
        <translation>キャッシュフォルダ (build・node_modules・Pods …) を探すプロジェクトのルートを選択してください</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>그대로 두기</source>
        <translation>そのままにする</translation>
    </message>
    <message>
        <source>폴더를 살펴보는 중…</source>
        <translation>フォルダを調べています…</translation>
    </message>
    <message>
        <source>IPA 정리</source>
        <translation>IPA整理</translation>
    </message>
    <message>
        <source>Xcode 폴더 %1 · 정리를 권장합니다</source>
        <translation>Xcodeフォルダ %1 · 整理を推奨</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>생성된 IPA · APK</source>
        <translation>作成したIPA・APK</translation>
    </message>
    <message>
        <source>프로젝트 빌드 찌꺼기</source>
        <translation>プロジェクトのビルドの残りファイル</translation>
    </message>
    <message>
        <source>프로젝트 캐시</source>
        <translation>プロジェクトのキャッシュ</translation>
    </message>
    <message>
        <source>이 앱의 아카이브</source>
        <translation>このアプリのアーカイブ</translation>
    </message>
    <message>
        <source>Xcode 기본 폴더</source>
        <translation>Xcodeの標準フォルダ</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>作業ログ</translation>
    </message>
    <message>
        <source>아직 실행한 작업이 없습니다.</source>
        <translation>まだ実行したジョブはありません。</translation>
    </message>
    <message>
        <source>삭제한 파일은 동반 파일과 함께 휴지통으로 이동합니다. 행을 클릭하거나 %1 여러 개를 고를 수 있습니다.</source>
        <extracomment>%1 is the modifier keys with their particle: &quot;Ctrl·Shift 로&quot;.</extracomment>
        <translation>削除したファイルは付随ファイルと一緒にゴミ箱に移動します。行をクリックするか、%1で複数選択できます。</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더의 %1 아카이브입니다. 지우면 아카이브 안의 dSYM 도 함께 없어집니다.</source>
        <translation>Xcode Archivesフォルダの%1のアーカイブです。削除すると、アーカイブ内のdSYMも一緒に削除されます。</translation>
    </message>
    <message>
        <source>이 폴더의 아카이브는 Mac 의 Xcode 에서 Organizer 로 봅니다</source>
        <translation>このフォルダのアーカイブは、MacのXcodeのOrganizerで表示します</translation>
    </message>
    <message>
        <source>선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다.</source>
        <translation>選択した.xcarchive (ない場合はArchivesフォルダ) を%1で表示します。</translation>
    </message>
    <message>
        <source>Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 에는 빌드한 아카이브가 있으니 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 선택과 무관하게 항상 조회됩니다.</source>
        <translation>Xcode・パッケージマネージャが自動で作成するフォルダです。削除しても次回のビルド・接続時に再作成されますが、Archivesにはビルドしたアーカイブがあるので慎重に削除してください。グレーの項目は容量のみ表示し、別の場所で整理します。どのプロジェクトを選択していても、常に確認します。</translation>
    </message>
    <message numerus="yes">
        <source>선택 %n개 · %1</source>
        <translation>
            <numerusform>%n個を選択 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · 선택 %n개 %1</source>
        <translation>
            <numerusform> · %n個を選択 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 항목</source>
        <translation>
            <numerusform>%n個の項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>사용 불가 %n개</source>
        <translation>
            <numerusform>使用不可%n個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPAExportMethod</name>
    <message>
        <source>Enterprise (사내 배포)</source>
        <translation>Enterprise (社内配布)</translation>
    </message>
</context>
<context>
    <name>IPAFormController</name>
    <message>
        <source>프로젝트</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>서명 · Export</source>
        <translation>署名・Export</translation>
    </message>
    <message>
        <source>산출물 옵션</source>
        <translation>成果物のオプション</translation>
    </message>
    <message>
        <source>배포 정보 · 저장</source>
        <translation>配布情報・保存先</translation>
    </message>
    <message>
        <source>프로젝트·스킴·출력 폴더를 확인하세요.</source>
        <translation>プロジェクト・スキーム・出力フォルダを確認してください。</translation>
    </message>
    <message>
        <source>프로젝트 설정을 읽는 중입니다. 끝나면 다시 누르세요.</source>
        <translation>プロジェクトの設定を読み込んでいます。終わったらもう一度押してください。</translation>
    </message>
    <message>
        <source>Xcode 프로젝트를 선택하세요.</source>
        <translation>Xcodeプロジェクトを選択してください。</translation>
    </message>
    <message>
        <source>스킴을 선택하세요.</source>
        <translation>スキームを選択してください。</translation>
    </message>
    <message>
        <source>구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요.</source>
        <translation>構成の一覧を読み込めませんでした。プロジェクトを選択し直してください。</translation>
    </message>
    <message>
        <source>구성(Configuration)을 선택하세요.</source>
        <translation>構成 (Configuration) を選択してください。</translation>
    </message>
    <message>
        <source>저장 폴더를 지정하세요.</source>
        <translation>保存先フォルダを指定してください。</translation>
    </message>
    <message>
        <source>배포 정보를 확인하세요.</source>
        <translation>配布情報を確認してください。</translation>
    </message>
    <message>
        <source>Team ID 를 선택하세요.</source>
        <translation>Team IDを選択してください。</translation>
    </message>
    <message>
        <source>서명 인증서를 선택하세요.</source>
        <translation>署名証明書を選択してください。</translation>
    </message>
    <message>
        <source>⚠ 프로파일 만료 D-%1</source>
        <translation type="vanished">⚠ プロファイルの期限まで残り%1日</translation>
    </message>
    <message>
        <source>⚠ 인증서 만료 D-%1</source>
        <translation type="vanished">⚠ 証明書の期限まで残り%1日</translation>
    </message>
    <message>
        <source>API 키 확인 중…</source>
        <translation>APIキーを確認しています…</translation>
    </message>
    <message>
        <source>.xcarchive 는 저장 폴더가 아니라 Xcode Archives 폴더(날짜별)로 옮겨 Organizer 에 남깁니다.</source>
        <translation>.xcarchiveは保存先フォルダではなく、Xcode Archivesフォルダ (日付別) に移動してOrganizerに残します。</translation>
    </message>
    <message>
        <source>Export 뒤 App Store Connect 에 업로드합니다 (%1).</source>
        <translation>Export後にApp Store Connectにアップロードします (%1)。</translation>
    </message>
    <message>
        <source>팀 미상</source>
        <translation>チーム不明</translation>
    </message>
    <message>
        <source>keyID 없음</source>
        <translation>keyIDなし</translation>
    </message>
    <message>
        <source>.p8 파일</source>
        <translation>.p8ファイル</translation>
    </message>
    <message>
        <source>%1 — issuer ID · key ID · .p8 파일을 확인하세요</source>
        <translation>%1 — issuer ID・key ID・.p8ファイルを確認してください</translation>
    </message>
    <message>
        <source>등록된 키가 없습니다</source>
        <translation>登録済みのキーはありません</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 프로파일 탭 › 프로파일 다운로드에서 등록하세요.</source>
        <translation>App Store Connect APIキーをプロファイルタブ › プロファイルのダウンロードで登録してください。</translation>
    </message>
    <message>
        <source>.xcworkspace / .xcodeproj 를 찾지 못했습니다.</source>
        <translation>.xcworkspace / .xcodeprojが見つかりませんでした。</translation>
    </message>
    <message>
        <source>출력 폴더: </source>
        <translation>出力フォルダ: </translation>
    </message>
    <message>
        <source>브랜치를 바꾸지 못했습니다. </source>
        <translation>ブランチを切り替えられませんでした。 </translation>
    </message>
    <message>
        <source>오늘 만료</source>
        <translation>今日で期限切れ</translation>
    </message>
    <message>
        <source>만료 %1일 남음</source>
        <translation type="vanished">期限まで残り%1日</translation>
    </message>
    <message>
        <source>%1 %2 (%3). 미리 갱신하세요.</source>
        <translation>%1 %2 (%3)。早めに更新してください。</translation>
    </message>
    <message>
        <source>%1 · 만료됨</source>
        <translation>%1 · 期限切れ</translation>
    </message>
    <message>
        <source>%1 · 만료 %2</source>
        <translation>%1 · 有効期限 %2</translation>
    </message>
    <message>
        <source>메인 앱</source>
        <translation>メインアプリ</translation>
    </message>
    <message>
        <source>확장</source>
        <translation>拡張機能</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없습니다. 수동 서명(확장 프로파일 지정 포함)은 메인 앱 프로파일이 있어야 하니 프로파일 탭에서 새로 받으세요.</source>
        <translation>適切な種類のプロファイルがありません。手動署名 (拡張機能のプロファイルの指定を含む) にはメインアプリのプロファイルが必要なため、プロファイルタブで新しくダウンロードしてください。</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없어 자동 서명으로 내보냅니다. 서명 방식이 Automatic 이거나 App Store 업로드 API 키가 있으면 Export 가 프로파일을 받아오고, 아니면 프로파일 탭에서 새로 받으세요.</source>
        <translation>適切な種類のプロファイルがないため、自動署名でエクスポートします。署名方式がAutomaticか、App StoreアップロードのAPIキーがあればExportがプロファイルを取得します。ない場合はプロファイルタブで新しくダウンロードしてください。</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없어 비워 둡니다. 앱에 들어 있는 확장이면 프로파일 탭에서 새로 받으세요.</source>
        <translation>適切な種類のプロファイルがないため、空欄のままにします。アプリに含まれる拡張機能であれば、プロファイルタブで新しくダウンロードしてください。</translation>
    </message>
    <message>
        <source>만료된 프로파일밖에 없어 비워 둡니다. 앱에 들어 있는 확장이면 Export 가 실패하니 프로파일 탭에서 새로 받으세요 (지운 확장 · 다른 앱의 프로파일이면 무시해도 됩니다).</source>
        <translation>期限切れのプロファイルしかないため、空欄のままにします。アプリに含まれる拡張機能であればExportが失敗するため、プロファイルタブで新しくダウンロードしてください (削除した拡張機能・別のアプリのプロファイルであれば無視して構いません)。</translation>
    </message>
    <message>
        <source>%1 프로파일이 만료되었습니다 (%2). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.</source>
        <translation>%1のプロファイルの有効期限が切れています (%2)。別のプロファイルを選択するか、プロファイルタブで新しくダウンロードしてください。</translation>
    </message>
    <message>
        <source>%1 — %2 없습니다</source>
        <extracomment>%2 is what is missing with its particle: &quot;key ID, .p8 파일이&quot;.</extracomment>
        <translation>%1 — %2がありません</translation>
    </message>
    <message>
        <source>팀 %1 의 키가 없습니다 (선택된 키 %2 팀 %3)</source>
        <extracomment>%2 is the key&apos;s ID with its particle: &quot;ABC123 은&quot;.</extracomment>
        <translation>チーム%1のキーがありません (選択したキー%2はチーム%3のキー)</translation>
    </message>
    <message>
        <source>선택된 API 키 %1 팀 %2 의 키라 팀 %3 앱을 올릴 수 없습니다. 프로파일 탭 › 프로파일 다운로드에서 팀 %4 의 키를 등록하세요.</source>
        <extracomment>%1 is the key&apos;s ID with its particle: &quot;ABC123 은&quot;.</extracomment>
        <translation>選択したAPIキー%1はチーム%2のキーのため、チーム%3のアプリをアップロードできません。プロファイルタブ › プロファイルのダウンロードでチーム%4のキーを登録してください。</translation>
    </message>
    <message>
        <source>스킴의 Archive 구성 %1 프로젝트에 없습니다. 만들 구성을 직접 선택하세요.</source>
        <extracomment>%1 is the configuration in brackets with its particle: &quot;「Release」 가&quot;.</extracomment>
        <translation>スキームのArchive構成%1がプロジェクトにありません。作成する構成を直接選択してください。</translation>
    </message>
    <message>
        <source>스킴을 그대로 쓰면 기본 구성 %1 만들어집니다.</source>
        <extracomment>%1 is the configuration in brackets with its particle: &quot;「Release」 로&quot;.</extracomment>
        <translation>スキームをそのまま使用すると、デフォルトの構成%1で作成されます。</translation>
    </message>
    <message>
        <source>브랜치를 %1 바꿨습니다.</source>
        <extracomment>%1 is the branch with its particle: &quot;main 으로&quot;.</extracomment>
        <translation>ブランチを%1に切り替えました。</translation>
    </message>
    <message>
        <source>선택하지 않아도 Export 가 맞는 프로파일 %1 넣습니다.</source>
        <extracomment>%1 is the profile&apos;s name with its particle: &quot;App Store 프로파일을&quot;.</extracomment>
        <translation>選択しなくても、Exportが適切なプロファイル%1を設定します。</translation>
    </message>
    <message>
        <source>%1 %2 프로파일이라 %3 Export 에 쓸 수 없습니다. 맞는 프로파일을 선택하세요.</source>
        <extracomment>%1 is the profile&apos;s name with its particle: &quot;App Store 프로파일은&quot;.</extracomment>
        <translation>%1は%2プロファイルのため、%3のExportには使用できません。適切なプロファイルを選択してください。</translation>
    </message>
    <message>
        <source>서명 인증서 %1 만료되었습니다 (%2). 다른 인증서를 선택하세요.</source>
        <extracomment>%1 is the certificate&apos;s name with its particle: &quot;Apple Distribution: Example (TEAM1) 이&quot;.</extracomment>
        <translation>署名証明書%1の有効期限が切れています (%2)。別の証明書を選択してください。</translation>
    </message>
    <message>
        <source>IPA 는 Xcode 가 설치된 Mac 에서만 만들어집니다. 그 Mac 에서 빌드하면 .xcarchive 는 그 Mac 의 Xcode Archives 폴더(날짜별)에 남습니다.</source>
        <translation>IPAはXcodeがインストールされたMacでのみ作成されます。そのMacでビルドすると、.xcarchiveはそのMacのXcode Archivesフォルダ (日付別) に残ります。</translation>
    </message>
    <message numerus="yes">
        <source>만료 %n일 남음</source>
        <translation>
            <numerusform>有効期限まで残り%n日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ 프로파일 만료 D-%n</source>
        <translation>
            <numerusform>⚠ プロファイルの期限まで残り%n日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ 인증서 만료 D-%n</source>
        <translation>
            <numerusform>⚠ 証明書の期限まで残り%n日</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPAJob</name>
    <message>
        <source>대기 중</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>같은 파일 이름으로 나중에 만든 산출물이 이 작업의 파일을 덮어써서 이 작업의 빌드가 아닙니다. 이 빌드를 쓰려면 다시 빌드하세요.</source>
        <translation>同じファイル名で後から作成された成果物がこのジョブのファイルを上書きしたため、このジョブでビルドしたファイルではなくなっています。このビルドを使うには再度ビルドしてください。</translation>
    </message>
    <message>
        <source>같은 산출물을 다시 빌드하는 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.</source>
        <translation>同じ成果物を再ビルド中のため、ファイルが変わる可能性があります。ビルドが終わってから使用してください。</translation>
    </message>
    <message>
        <source>같은 산출물을 다시 빌드할 작업이 대기 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.</source>
        <translation>同じ成果物を再ビルドするジョブが待機中のため、ファイルが変わる可能性があります。ビルドが終わってから使用してください。</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>앱을 다시 켜기 전에 끝난 작업입니다. 「로그 복사」는 저장된 전체 로그를 복사합니다.</source>
        <translation>アプリを再起動する前に終了したジョブです。「ログをコピー」は保存された全体のログをコピーします。</translation>
    </message>
</context>
<context>
    <name>IPAJobQueue</name>
    <message>
        <source>대기열에 추가됨</source>
        <translation>キューに追加済み</translation>
    </message>
    <message>
        <source>대기열에 추가 · %1</source>
        <translation>キューに追加済み · %1</translation>
    </message>
    <message>
        <source>대기 중</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>⏹ 취소 요청…</source>
        <translation>⏹ キャンセルをリクエスト…</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>대기 중 취소</source>
        <translation>待機中にキャンセル</translation>
    </message>
    <message>
        <source>설치 링크 복사됨</source>
        <translation>インストールリンクをコピーしました</translation>
    </message>
    <message>
        <source>원본 출력 복사됨</source>
        <translation>元の出力をコピーしました</translation>
    </message>
</context>
<context>
    <name>IPAProjectInspector</name>
    <message>
        <source>xcodebuild %1 실패 (exit %2)</source>
        <translation>xcodebuild %1 失敗 (exit %2)</translation>
    </message>
</context>
<context>
    <name>IPAProvisioningProfile</name>
    <message>
        <source>⚠ 만료됨 %1</source>
        <translation>⚠ 期限切れ %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>有効期限 %1</translation>
    </message>
    <message>
        <source>시스템</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>IPASigningStore</name>
    <message>
        <source>프로파일 파일을 읽지 못했습니다: %1</source>
        <translation>プロファイルのファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>프로파일 설치 실패: %1</source>
        <translation>プロファイルのインストールに失敗: %1</translation>
    </message>
    <message>
        <source>프로파일을 찾지 못했습니다: %1</source>
        <translation>プロファイルが見つかりませんでした: %1</translation>
    </message>
    <message>
        <source>프로파일 폴더를 만들지 못했습니다: %1</source>
        <translation>プロファイルのフォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다: %1</source>
        <translation>一時フォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>프로파일 파일을 지우지 못했습니다: %1 (%2)</source>
        <translation>プロファイルのファイルを削除できませんでした: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>IPASigningStyle</name>
    <message>
        <source>프로젝트 설정 사용 (권장)</source>
        <translation>プロジェクトの設定を使用 (推奨)</translation>
    </message>
    <message>
        <source>Automatic (Xcode 관리)</source>
        <translation>Automatic (Xcodeで管理)</translation>
    </message>
    <message>
        <source>Manual (인증서·프로필 지정)</source>
        <translation>Manual (証明書・プロファイルを指定)</translation>
    </message>
</context>
<context>
    <name>IPAToolPaths</name>
    <message>
        <source>%1 찾지 못했습니다 (%2). iOS 빌드와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>%1が見つかりませんでした (%2)。iOSのビルドと署名には、XcodeがインストールされたMacが必要です。</translation>
    </message>
</context>
<context>
    <name>ImageFit</name>
    <message>
        <source>이미지가 작아 %1 키워야 합니다. 흐려질 수 있어 보고 나서 맞춥니다.</source>
        <translation>画像が小さいため、%1に拡大する必要があります。ぼやける可能性があるため、確認してから調整します。</translation>
    </message>
    <message>
        <source>이미지를 읽지 못했습니다: %1</source>
        <translation>画像を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>%1: 이미지를 맞추지 못했습니다. 다른 파일로 다시 시도하세요.</source>
        <translation>%1: 画像を調整できませんでした。別のファイルでもう一度お試しください。</translation>
    </message>
    <message>
        <source>투명 채널을 뗌</source>
        <translation>アルファチャンネルを削除</translation>
    </message>
    <message>
        <source>PNG 로 바꿈</source>
        <translation>PNGに変換</translation>
    </message>
    <message>
        <source>다시 저장해 용량을 줄임</source>
        <translation>再保存してサイズを削減</translation>
    </message>
    <message>
        <source>%1 %2 규격(%3)과 비율이 다릅니다.</source>
        <extracomment>%1 is the picture&apos;s size with its particle: &quot;1000×1000 은&quot;.</extracomment>
        <translation>%1は%2の規格 (%3) と縦横比が異なります。</translation>
    </message>
    <message>
        <source>%1 정사각형이어야 합니다 (지금 %2).</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>%1は正方形である必要があります (現在 %2)。</translation>
    </message>
    <message>
        <source>%1 긴 변이 짧은 변의 %2배까지입니다 (지금 %3).</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;TV 배너는&quot;.</extracomment>
        <translation>%1は長辺が短辺の%2倍までです (現在 %3)。</translation>
    </message>
    <message>
        <source>%1 짧은 변이 %2px 이상이어야 합니다. %3 키우면 흐려질 수 있어 보고 나서 맞춥니다.</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>%1は短辺が%2px以上である必要があります。%3に拡大するとぼやける可能性があるため、仕上がりを確認してから調整します。</translation>
    </message>
    <message>
        <source>%1: 맞춘 뒤에도 %2 넘습니다. 더 단순한 이미지를 고르세요.</source>
        <extracomment>%2 is the size limit with its particle: &quot;8 MB 를&quot;.</extracomment>
        <translation>%1: 調整後も%2を超えています。よりシンプルな画像を選択してください。</translation>
    </message>
    <message>
        <source>투명한 부분이 있습니다. %1 투명을 받지 않아 배경색으로 채웁니다.</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>透明な部分があります。%1は透明を受け付けないため、背景色で塗りつぶします。</translation>
    </message>
</context>
<context>
    <name>ImageFitBatch</name>
    <message>
        <source>%1: 작업 폴더를 만들지 못했습니다.</source>
        <translation>%1: 作業フォルダを作成できませんでした。</translation>
    </message>
    <message>
        <source>%1: 파일을 복사하지 못했습니다.</source>
        <translation>%1: ファイルをコピーできませんでした。</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>作業フォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>여백 채움</source>
        <translation>余白を追加</translation>
    </message>
    <message>
        <source>잘라냄</source>
        <translation>切り取り</translation>
    </message>
</context>
<context>
    <name>ImageFitCanvas</name>
    <message>
        <source>끌어서 보일 곳을 옮깁니다</source>
        <translation>ドラッグして表示範囲を移動します</translation>
    </message>
</context>
<context>
    <name>ImageFitSheet</name>
    <message>
        <source>채우기 (잘라내기)</source>
        <translation>塗りつぶし (切り取り)</translation>
    </message>
    <message>
        <source>맞추기 (여백)</source>
        <translation>フィット (余白)</translation>
    </message>
    <message>
        <source>가장자리 색</source>
        <translation>端の色</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>白</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>직접</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>투명</source>
        <translation>透明</translation>
    </message>
    <message>
        <source> 키워서 흐려질 수 있습니다. 더 큰 원본이 있으면 그것을 쓰세요.</source>
        <translation type="vanished"> に拡大するため、ぼやける可能性があります。より大きな元画像があればそちらを使用してください。</translation>
    </message>
    <message>
        <source>iPhone 화면을 iPad 크기로 맞춘 스크린샷은 심사에서 거절된 사례가 많습니다(가이드라인 2.3.3). iPad 에서 찍은 화면을 쓰는 것이 안전합니다.</source>
        <translation>iPhoneの画面をiPadのサイズに合わせたスクリーンショットは、審査でリジェクトされた例が多くあります (ガイドライン2.3.3)。iPadで撮影した画面を使用すると安全です。</translation>
    </message>
    <message>
        <source>크기 맞추기</source>
        <translation>サイズを調整</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>만들 크기</source>
        <translation>作成するサイズ</translation>
    </message>
    <message>
        <source>맞추는 방법</source>
        <translation>調整方法</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>배경색</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>색 고르기</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>고른 원본은 그대로 두고, 맞춘 사본을 담습니다.</source>
        <translation>選択した元画像はそのまま残し、調整したコピーを追加します。</translation>
    </message>
    <message>
        <source>남은 %1장도 같은 설정으로</source>
        <translation type="vanished">残りの%1枚も同じ設定で</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>창에서 맞출 남은 장을 담지 않습니다 (이미 맞춘 장은 담습니다)</source>
        <translation>このウインドウで調整する残りの画像は追加しません (調整済みの画像は追加します)</translation>
    </message>
    <message>
        <source>이 장 건너뛰기</source>
        <translation>この画像をスキップ</translation>
    </message>
    <message>
        <source>맞춰서 담기</source>
        <translation>調整して追加</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>元画像</translation>
    </message>
    <message>
        <source>만들 것</source>
        <translation>作成するもの</translation>
    </message>
    <message>
        <source>배율</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>%1 만듭니다 — 틀 밖은 잘려 나갑니다</source>
        <extracomment>%1 is the size with its particle: &quot;1024×500 으로&quot;.</extracomment>
        <translation>%1で作成します — 枠の外は切り取られます</translation>
    </message>
    <message>
        <source>%1 키워서 흐려질 수 있습니다. 더 큰 원본이 있으면 그것을 쓰세요.</source>
        <extracomment>%1 is how many times the original grows: &quot;×2.5&quot;.</extracomment>
        <translation>%1に拡大するため、ぼやける可能性があります。より大きな元画像があればそちらを使用してください。</translation>
    </message>
    <message numerus="yes">
        <source>남은 %n장도 같은 설정으로</source>
        <translation>
            <numerusform>残りの%n枚も同じ設定で</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportMenuLabel</name>
    <message>
        <source>다른 언어에서 가져오기</source>
        <translation>別の言語からインポート</translation>
    </message>
</context>
<context>
    <name>InspectionExplanation</name>
    <message>
        <source>Google Play 는 기본 SMS 앱 등 허용된 용도가 아니면 SMS 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation>Google Playは、デフォルトのSMSアプリなど許可された用途でない限りSMS権限の使用を認めず、権限申告フォームを要求します。</translation>
    </message>
    <message>
        <source>Google Play 는 사진 · 동영상을 자주 다루는 앱이 아니면 이 권한 대신 사진 선택 도구(Photo Picker)를 쓰도록 요구합니다.</source>
        <translation>Google Playは、写真・動画を頻繁に扱うアプリでない限り、この権限の代わりに写真選択ツール (Photo Picker) を使うよう要求します。</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>카메라로 사진 · 동영상을 찍는 권한입니다.</source>
        <translation>カメラで写真・動画を撮影する権限です。</translation>
    </message>
    <message>
        <source>시스템 카메라 앱을 인텐트로 부르기만 할 때는 필요 없습니다.</source>
        <translation>システムのカメラアプリをインテントで呼び出すだけなら不要です。</translation>
    </message>
    <message>
        <source>선언하면 카메라가 필수 기기 기능으로 자동 지정되어 카메라 없는 기기가 설치 대상에서 빠질 수 있습니다.</source>
        <translation>宣言するとカメラが必須のデバイス機能に自動で指定され、カメラのないデバイスがインストール対象から外れることがあります。</translation>
    </message>
    <message>
        <source>마이크</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>마이크로 소리를 녹음하는 권한입니다.</source>
        <translation>マイクで音声を録音する権限です。</translation>
    </message>
    <message>
        <source>음성 통화 · 녹음 · 음성 인식 SDK 가 추가하기도 합니다.</source>
        <translation>音声通話・録音・音声認識のSDKが追加することもあります。</translation>
    </message>
    <message>
        <source>정확한 위치</source>
        <translation>正確な位置情報</translation>
    </message>
    <message>
        <source>GPS 로 정확한 위치를 읽는 권한입니다.</source>
        <translation>GPSで正確な位置情報を読み取る権限です。</translation>
    </message>
    <message>
        <source>Android 12 부터 사용자가 대략적인 위치만 허용할 수 있어 ACCESS_COARSE_LOCATION 도 함께 선언해야 합니다.</source>
        <translation>Android 12以降はユーザーがおおよその位置情報のみを許可できるため、ACCESS_COARSE_LOCATIONも一緒に宣言する必要があります。</translation>
    </message>
    <message>
        <source>대략적인 위치</source>
        <translation>おおよその位置情報</translation>
    </message>
    <message>
        <source>기지국 · Wi-Fi 로 대략적인 위치를 읽는 권한입니다.</source>
        <translation>基地局・Wi-Fiでおおよその位置情報を読み取る権限です。</translation>
    </message>
    <message>
        <source>도시 단위 정도의 정확도면 충분한 기능에 씁니다.</source>
        <translation>市区町村レベルの精度で十分な機能に使います。</translation>
    </message>
    <message>
        <source>백그라운드 위치</source>
        <translation>バックグラウンドでの位置情報</translation>
    </message>
    <message>
        <source>앱을 쓰지 않을 때도 위치를 읽는 권한입니다.</source>
        <translation>アプリを使っていないときも位置情報を読み取る権限です。</translation>
    </message>
    <message>
        <source>Android 10 부터 따로 받아야 하며, Android 11 부터는 설정 화면에서 &apos;항상 허용&apos; 을 직접 골라야 합니다.</source>
        <translation>Android 10以降は別途許可が必要で、Android 11以降は設定画面で「常に許可」をユーザーが直接選択する必要があります。</translation>
    </message>
    <message>
        <source>먼저 포그라운드 위치 권한을 받은 뒤에 요청해야 합니다.</source>
        <translation>先にフォアグラウンドの位置情報の権限を得てからリクエストする必要があります。</translation>
    </message>
    <message>
        <source>Google Play 는 백그라운드 위치 사용 목적 신고와 심사를 요구합니다. 핵심 기능이 아니면 거절될 수 있습니다.</source>
        <translation>Google Playはバックグラウンドでの位置情報の使用目的の申告と審査を要求します。主要な機能でなければ拒否されることがあります。</translation>
    </message>
    <message>
        <source>연락처 읽기</source>
        <translation>連絡先の読み取り</translation>
    </message>
    <message>
        <source>기기의 연락처를 읽는 권한입니다.</source>
        <translation>デバイスの連絡先を読み取る権限です。</translation>
    </message>
    <message>
        <source>연락처 하나만 고르게 할 때는 연락처 선택 인텐트로 권한 없이 할 수 있습니다.</source>
        <translation>連絡先を1件だけ選択させる場合は、連絡先選択のインテントで権限なしで行えます。</translation>
    </message>
    <message>
        <source>연락처 쓰기</source>
        <translation>連絡先の書き込み</translation>
    </message>
    <message>
        <source>기기의 연락처를 추가 · 수정하는 권한입니다.</source>
        <translation>デバイスの連絡先を追加・編集する権限です。</translation>
    </message>
    <message>
        <source>연락처 추가 인텐트를 쓰면 권한 없이 사용자가 직접 저장하게 할 수 있습니다.</source>
        <translation>連絡先追加のインテントを使えば、権限なしでユーザーが直接保存するようにできます。</translation>
    </message>
    <message>
        <source>계정 목록</source>
        <translation>アカウント一覧</translation>
    </message>
    <message>
        <source>기기에 등록된 계정 목록을 읽는 권한입니다.</source>
        <translation>デバイスに登録されたアカウントの一覧を読み取る権限です。</translation>
    </message>
    <message>
        <source>Android 8.0 부터는 이 권한만으로 다른 앱의 계정을 볼 수 없고 계정 선택 화면을 써야 합니다.</source>
        <translation>Android 8.0以降はこの権限だけでは他のアプリのアカウントを見られず、アカウント選択画面を使う必要があります。</translation>
    </message>
    <message>
        <source>Android 6.0 ~ 7.1 에서는 연락처 권한 그룹에 속한 위험 권한입니다.</source>
        <translation>Android 6.0〜7.1では連絡先の権限グループに属する危険な権限です。</translation>
    </message>
    <message>
        <source>캘린더 읽기</source>
        <translation>カレンダーの読み取り</translation>
    </message>
    <message>
        <source>캘린더 일정을 읽는 권한입니다.</source>
        <translation>カレンダーの予定を読み取る権限です。</translation>
    </message>
    <message>
        <source>일정 추가만 할 때는 캘린더 인텐트로 권한 없이 할 수 있습니다.</source>
        <translation>予定を追加するだけなら、カレンダーのインテントで権限なしで行えます。</translation>
    </message>
    <message>
        <source>캘린더 쓰기</source>
        <translation>カレンダーの書き込み</translation>
    </message>
    <message>
        <source>캘린더 일정을 추가 · 수정 · 삭제하는 권한입니다.</source>
        <translation>カレンダーの予定を追加・編集・削除する権限です。</translation>
    </message>
    <message>
        <source>전화 상태 읽기</source>
        <translation>電話の状態の読み取り</translation>
    </message>
    <message>
        <source>통신사 · 통화 중 여부 같은 전화 상태를 읽는 권한입니다.</source>
        <translation>通信事業者・通話中かどうかといった電話の状態を読み取る権限です。</translation>
    </message>
    <message>
        <source>Android 10 부터 IMEI 같은 고유 기기 식별자는 이 권한으로도 읽을 수 없습니다.</source>
        <translation>Android 10以降、IMEIのような固有のデバイス識別子はこの権限でも読み取れません。</translation>
    </message>
    <message>
        <source>전화번호 읽기</source>
        <translation>電話番号の読み取り</translation>
    </message>
    <message>
        <source>기기의 전화번호를 읽는 권한입니다.</source>
        <translation>デバイスの電話番号を読み取る権限です。</translation>
    </message>
    <message>
        <source>전화번호 인증은 전화번호 힌트 API 로 권한 없이 할 수 있습니다.</source>
        <translation>電話番号の認証は、電話番号ヒントAPIで権限なしで行えます。</translation>
    </message>
    <message>
        <source>전화 걸기</source>
        <translation>電話をかける</translation>
    </message>
    <message>
        <source>사용자 확인 없이 바로 전화를 거는 권한입니다.</source>
        <translation>ユーザーの確認なしにすぐ電話をかける権限です。</translation>
    </message>
    <message>
        <source>다이얼 화면만 열 때(ACTION_DIAL)는 권한이 필요 없습니다.</source>
        <translation>ダイヤル画面を開くだけ (ACTION_DIAL) なら権限は不要です。</translation>
    </message>
    <message>
        <source>통화 기록 읽기</source>
        <translation>通話履歴の読み取り</translation>
    </message>
    <message>
        <source>통화 기록을 읽는 권한입니다.</source>
        <translation>通話履歴を読み取る権限です。</translation>
    </message>
    <message>
        <source>Android 9 부터 전화 권한과 따로 통화 기록 권한 그룹으로 묶였습니다.</source>
        <translation>Android 9以降、電話の権限とは別に通話履歴の権限グループにまとめられました。</translation>
    </message>
    <message>
        <source>Google Play 는 기본 전화 앱 등 허용된 용도가 아니면 통화 기록 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation>Google Playは、デフォルトの電話アプリなど許可された用途でない限り通話履歴の権限の使用を認めず、権限申告フォームを要求します。</translation>
    </message>
    <message>
        <source>SMS 보내기</source>
        <translation>SMSの送信</translation>
    </message>
    <message>
        <source>사용자 확인 없이 문자 메시지를 보내는 권한입니다.</source>
        <translation>ユーザーの確認なしにテキストメッセージを送信する権限です。</translation>
    </message>
    <message>
        <source>문자 앱을 열어 사용자가 직접 보내게 할 때(ACTION_SENDTO)는 권한이 필요 없습니다.</source>
        <translation>メッセージアプリを開いてユーザーが直接送信する場合 (ACTION_SENDTO) は権限は不要です。</translation>
    </message>
    <message>
        <source>SMS 읽기</source>
        <translation>SMSの読み取り</translation>
    </message>
    <message>
        <source>받은 문자 메시지를 읽는 권한입니다.</source>
        <translation>受信したテキストメッセージを読み取る権限です。</translation>
    </message>
    <message>
        <source>인증번호 자동 입력은 SMS Retriever · SMS User Consent API 로 권한 없이 할 수 있습니다.</source>
        <translation>認証コードの自動入力は、SMS Retriever・SMS User Consent APIで権限なしで行えます。</translation>
    </message>
    <message>
        <source>SMS 수신</source>
        <translation>SMSの受信</translation>
    </message>
    <message>
        <source>들어오는 문자 메시지를 받는 권한입니다.</source>
        <translation>届いたテキストメッセージを受信する権限です。</translation>
    </message>
    <message>
        <source>인증번호 자동 입력은 SMS Retriever API 로 권한 없이 할 수 있습니다.</source>
        <translation>認証コードの自動入力は、SMS Retriever APIで権限なしで行えます。</translation>
    </message>
    <message>
        <source>신체 활동</source>
        <translation>身体活動</translation>
    </message>
    <message>
        <source>걷기 · 달리기 같은 신체 활동과 걸음 수를 인식하는 권한입니다.</source>
        <translation>歩行・ランニングのような身体活動と歩数を認識する権限です。</translation>
    </message>
    <message>
        <source>Android 10 부터 실행 중에 사용자에게 허용을 받아야 하는 위험 권한입니다.</source>
        <translation>Android 10以降、実行時にユーザーの許可が必要な危険な権限です。</translation>
    </message>
    <message>
        <source>그 이전 기기에서는 Google Play 서비스의 ACTIVITY_RECOGNITION 권한을 씁니다.</source>
        <translation>それより前のデバイスでは、Google Play開発者サービスのACTIVITY_RECOGNITION権限を使います。</translation>
    </message>
    <message>
        <source>신체 센서</source>
        <translation>ボディセンサー</translation>
    </message>
    <message>
        <source>심박수 같은 신체 센서 값을 읽는 권한입니다.</source>
        <translation>心拍数のようなボディセンサーの値を読み取る権限です。</translation>
    </message>
    <message>
        <source>백그라운드에서 읽으려면 Android 13 부터 BODY_SENSORS_BACKGROUND 도 필요합니다.</source>
        <translation>バックグラウンドで読み取るには、Android 13以降はBODY_SENSORS_BACKGROUNDも必要です。</translation>
    </message>
    <message>
        <source>알림 표시</source>
        <translation>通知の表示</translation>
    </message>
    <message>
        <source>알림을 표시하는 권한입니다.</source>
        <translation>通知を表示する権限です。</translation>
    </message>
    <message>
        <source>Android 13 (targetSdk 33) 부터 실행 중에 사용자에게 허용을 받아야 합니다.</source>
        <translation>Android 13 (targetSdk 33) 以降は、実行時にユーザーの許可が必要です。</translation>
    </message>
    <message>
        <source>그 이전 기기에서는 선언하지 않아도 알림이 표시됩니다.</source>
        <translation>それより前のデバイスでは、宣言しなくても通知が表示されます。</translation>
    </message>
    <message>
        <source>생체 인증</source>
        <translation>生体認証</translation>
    </message>
    <message>
        <source>지문 · 얼굴 같은 생체 인증을 쓰는 권한입니다.</source>
        <translation>指紋・顔のような生体認証を使う権限です。</translation>
    </message>
    <message>
        <source>AndroidX Biometric 라이브러리(BiometricPrompt)가 추가합니다.</source>
        <translation>AndroidX Biometricライブラリ (BiometricPrompt) が追加します。</translation>
    </message>
    <message>
        <source>지문 인증 (구형)</source>
        <translation>指紋認証 (旧式)</translation>
    </message>
    <message>
        <source>예전 지문 인증 API(FingerprintManager)를 쓰는 권한입니다.</source>
        <translation>以前の指紋認証API (FingerprintManager) を使う権限です。</translation>
    </message>
    <message>
        <source>Android 9 부터는 USE_BIOMETRIC 으로 바뀌었습니다.</source>
        <translation>Android 9以降はUSE_BIOMETRICに変わりました。</translation>
    </message>
    <message>
        <source>저장소 읽기</source>
        <translation>ストレージの読み取り</translation>
    </message>
    <message>
        <source>공유 저장소의 파일을 읽는 권한입니다.</source>
        <translation>共有ストレージのファイルを読み取る権限です。</translation>
    </message>
    <message>
        <source>Android 13 (targetSdk 33) 부터는 효과가 없고 READ_MEDIA_IMAGES 같은 미디어별 권한을 씁니다.</source>
        <translation>Android 13 (targetSdk 33) 以降は効果がなく、READ_MEDIA_IMAGESのようなメディア別の権限を使います。</translation>
    </message>
    <message>
        <source>저장소 쓰기</source>
        <translation>ストレージへの書き込み</translation>
    </message>
    <message>
        <source>공유 저장소에 파일을 쓰는 권한입니다.</source>
        <translation>共有ストレージにファイルを書き込む権限です。</translation>
    </message>
    <message>
        <source>Android 10 부터 범위 지정 저장소가 적용되어 targetSdk 30 이상에서는 거의 효과가 없습니다.</source>
        <translation>Android 10以降は対象範囲別ストレージが適用され、targetSdk 30以上ではほとんど効果がありません。</translation>
    </message>
    <message>
        <source>모든 파일 접근</source>
        <translation>すべてのファイルへのアクセス</translation>
    </message>
    <message>
        <source>기기 저장소의 모든 파일에 접근하는 권한입니다.</source>
        <translation>デバイスのストレージのすべてのファイルにアクセスする権限です。</translation>
    </message>
    <message>
        <source>사용자가 설정 화면에서 직접 켜야 합니다.</source>
        <translation>ユーザーが設定画面で直接オンにする必要があります。</translation>
    </message>
    <message>
        <source>파일 관리자 · 백업 앱이 아니면 저장소 액세스 프레임워크(SAF)로 충분합니다.</source>
        <translation>ファイルマネージャ・バックアップアプリでなければ、ストレージ アクセス フレームワーク (SAF) で十分です。</translation>
    </message>
    <message>
        <source>Google Play 는 허용된 용도가 아니면 이 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation>Google Playは、許可された用途でない限りこの権限の使用を認めず、権限申告フォームを要求します。</translation>
    </message>
    <message>
        <source>사진 읽기</source>
        <translation>写真の読み取り</translation>
    </message>
    <message>
        <source>기기의 사진을 읽는 권한입니다.</source>
        <translation>デバイスの写真を読み取る権限です。</translation>
    </message>
    <message>
        <source>Android 13 부터 READ_EXTERNAL_STORAGE 대신 씁니다.</source>
        <translation>Android 13以降、READ_EXTERNAL_STORAGEの代わりに使います。</translation>
    </message>
    <message>
        <source>동영상 읽기</source>
        <translation>動画の読み取り</translation>
    </message>
    <message>
        <source>기기의 동영상을 읽는 권한입니다.</source>
        <translation>デバイスの動画を読み取る権限です。</translation>
    </message>
    <message>
        <source>오디오 파일 읽기</source>
        <translation>オーディオファイルの読み取り</translation>
    </message>
    <message>
        <source>기기의 음악 · 오디오 파일을 읽는 권한입니다.</source>
        <translation>デバイスの音楽・オーディオファイルを読み取る権限です。</translation>
    </message>
    <message>
        <source>선택한 사진 · 동영상</source>
        <translation>選択した写真・動画</translation>
    </message>
    <message>
        <source>사용자가 고른 사진 · 동영상만 읽는 권한입니다.</source>
        <translation>ユーザーが選択した写真・動画のみを読み取る権限です。</translation>
    </message>
    <message>
        <source>Android 14 부터 사용자가 일부만 허용하면 이 권한으로 고른 항목만 보입니다.</source>
        <translation>Android 14以降、ユーザーが一部のみを許可すると、この権限で選択した項目だけが見えます。</translation>
    </message>
    <message>
        <source>인터넷</source>
        <translation>インターネット</translation>
    </message>
    <message>
        <source>인터넷에 연결하는 권한입니다.</source>
        <translation>インターネットに接続する権限です。</translation>
    </message>
    <message>
        <source>거의 모든 앱이 선언하며 광고 · 분석 라이브러리도 필요로 합니다.</source>
        <translation>ほぼすべてのアプリが宣言し、広告・分析ライブラリも必要とします。</translation>
    </message>
    <message>
        <source>네트워크 상태 확인</source>
        <translation>ネットワークの状態の確認</translation>
    </message>
    <message>
        <source>네트워크 연결 여부와 종류(Wi-Fi · 모바일 데이터)를 확인하는 권한입니다.</source>
        <translation>ネットワークに接続しているかどうかと種類 (Wi-Fi・モバイルデータ) を確認する権限です。</translation>
    </message>
    <message>
        <source>광고 · 분석 · 네트워크 라이브러리가 자동으로 추가하는 경우가 많습니다.</source>
        <translation>広告・分析・ネットワークのライブラリが自動で追加することが多いです。</translation>
    </message>
    <message>
        <source>Wi-Fi 상태 확인</source>
        <translation>Wi-Fiの状態の確認</translation>
    </message>
    <message>
        <source>Wi-Fi 연결 정보를 확인하는 권한입니다.</source>
        <translation>Wi-Fiの接続情報を確認する権限です。</translation>
    </message>
    <message>
        <source>연결된 Wi-Fi 이름(SSID)을 읽으려면 Android 8.1 부터 위치 권한도 필요합니다.</source>
        <translation>接続中のWi-Fiの名前 (SSID) を読み取るには、Android 8.1以降は位置情報の権限も必要です。</translation>
    </message>
    <message>
        <source>Wi-Fi 상태 변경</source>
        <translation>Wi-Fiの状態の変更</translation>
    </message>
    <message>
        <source>Wi-Fi 연결을 바꾸는 권한입니다.</source>
        <translation>Wi-Fiの接続を変更する権限です。</translation>
    </message>
    <message>
        <source>Android 10 부터 앱이 Wi-Fi 를 직접 켜고 끌 수 없습니다.</source>
        <translation>Android 10以降、アプリはWi-Fiを直接オン・オフできません。</translation>
    </message>
    <message>
        <source>근처 Wi-Fi 기기</source>
        <translation>付近のWi-Fiデバイス</translation>
    </message>
    <message>
        <source>주변 Wi-Fi 기기를 찾고 연결하는 권한입니다.</source>
        <translation>周辺のWi-Fiデバイスを検出して接続する権限です。</translation>
    </message>
    <message>
        <source>Android 13 부터 이 용도에 위치 권한 대신 씁니다.</source>
        <translation>Android 13以降、この用途では位置情報の権限の代わりに使います。</translation>
    </message>
    <message>
        <source>블루투스 (구형)</source>
        <translation>Bluetooth (旧式)</translation>
    </message>
    <message>
        <source>예전 블루투스 연결 권한입니다.</source>
        <translation>以前のBluetooth接続の権限です。</translation>
    </message>
    <message>
        <source>Android 12 부터는 BLUETOOTH_CONNECT 로 바뀌었습니다.</source>
        <translation>Android 12以降はBLUETOOTH_CONNECTに変わりました。</translation>
    </message>
    <message>
        <source>블루투스 관리 (구형)</source>
        <translation>Bluetoothの管理 (旧式)</translation>
    </message>
    <message>
        <source>예전 블루투스 검색 · 설정 권한입니다.</source>
        <translation>以前のBluetoothの検出・設定の権限です。</translation>
    </message>
    <message>
        <source>Android 12 부터는 BLUETOOTH_SCAN 으로 바뀌었습니다.</source>
        <translation>Android 12以降はBLUETOOTH_SCANに変わりました。</translation>
    </message>
    <message>
        <source>블루투스 검색</source>
        <translation>Bluetoothのスキャン</translation>
    </message>
    <message>
        <source>주변 블루투스 기기를 검색하는 권한입니다.</source>
        <translation>周辺のBluetoothデバイスをスキャンする権限です。</translation>
    </message>
    <message>
        <source>위치를 알아내는 데 쓰지 않으면 neverForLocation 을 붙여 위치 권한 없이 쓸 수 있습니다.</source>
        <translation>位置の特定に使わないなら、neverForLocationを付けて位置情報の権限なしで使えます。</translation>
    </message>
    <message>
        <source>블루투스 연결</source>
        <translation>Bluetoothの接続</translation>
    </message>
    <message>
        <source>페어링된 블루투스 기기와 연결하는 권한입니다.</source>
        <translation>ペア設定されたBluetoothデバイスに接続する権限です。</translation>
    </message>
    <message>
        <source>Android 12 부터 필요합니다.</source>
        <translation>Android 12以降で必要です。</translation>
    </message>
    <message>
        <source>블루투스 광고</source>
        <translation>Bluetoothのアドバタイズ</translation>
    </message>
    <message>
        <source>다른 블루투스 기기가 이 기기를 찾을 수 있게 신호를 내보내는 권한입니다.</source>
        <translation>他のBluetoothデバイスがこのデバイスを検出できるよう信号を発信する権限です。</translation>
    </message>
    <message>
        <source>NFC 태그를 읽고 쓰는 권한입니다.</source>
        <translation>NFCタグを読み書きする権限です。</translation>
    </message>
    <message>
        <source>NFC 가 없는 기기에도 설치되게 하려면 android.hardware.nfc 기능을 required=false 로 두세요.</source>
        <translation>NFCのないデバイスにもインストールできるようにするには、android.hardware.nfc機能をrequired=falseにしてください。</translation>
    </message>
    <message>
        <source>절전 모드 방지</source>
        <translation>スリープの防止</translation>
    </message>
    <message>
        <source>화면이 꺼져도 CPU 가 잠들지 않게 붙잡는 권한입니다.</source>
        <translation>画面がオフでもCPUがスリープしないよう保持する権限です。</translation>
    </message>
    <message>
        <source>WorkManager · 푸시 라이브러리가 자동으로 추가하는 경우가 많습니다.</source>
        <translation>WorkManager・プッシュ通知ライブラリが自動で追加することが多いです。</translation>
    </message>
    <message>
        <source>진동</source>
        <translation>バイブレーション</translation>
    </message>
    <message>
        <source>기기를 진동시키는 권한입니다.</source>
        <translation>デバイスを振動させる権限です。</translation>
    </message>
    <message>
        <source>알림 채널에 정한 진동은 이 권한 없이도 동작합니다.</source>
        <translation>通知チャネルで設定した振動はこの権限がなくても動作します。</translation>
    </message>
    <message>
        <source>부팅 완료 수신</source>
        <translation>起動完了の受信</translation>
    </message>
    <message>
        <source>기기 부팅이 끝났다는 알림을 받는 권한입니다.</source>
        <translation>デバイスの起動が完了したという通知を受け取る権限です。</translation>
    </message>
    <message>
        <source>알람 · 예약 작업을 부팅 후 다시 등록할 때 씁니다.</source>
        <translation>アラーム・予約したジョブを起動後に再登録するときに使います。</translation>
    </message>
    <message>
        <source>포그라운드 서비스</source>
        <translation>フォアグラウンド サービス</translation>
    </message>
    <message>
        <source>알림을 띄운 채 계속 실행되는 포그라운드 서비스를 시작하는 권한입니다.</source>
        <translation>通知を表示したまま実行を続けるフォアグラウンドサービスを開始する権限です。</translation>
    </message>
    <message>
        <source>Android 14 부터는 서비스 종류별 권한(FOREGROUND_SERVICE_…)도 함께 필요합니다.</source>
        <translation>Android 14以降は、サービスの種類ごとの権限 (FOREGROUND_SERVICE_…) も必要です。</translation>
    </message>
    <message>
        <source>다른 앱 위에 표시</source>
        <translation>他のアプリの上に重ねて表示</translation>
    </message>
    <message>
        <source>다른 앱 위에 창을 띄우는 권한입니다.</source>
        <translation>他のアプリの上にウィンドウを表示する権限です。</translation>
    </message>
    <message>
        <source>사용자가 설정 화면에서 직접 켜야 하는 특별 권한입니다.</source>
        <translation>ユーザーが設定画面で直接オンにする必要がある特別な権限です。</translation>
    </message>
    <message>
        <source>채팅 헤드 · 화면 녹화 도구 같은 기능에 씁니다.</source>
        <translation>チャットヘッド・画面録画ツールのような機能に使います。</translation>
    </message>
    <message>
        <source>앱 설치 요청</source>
        <translation>アプリのインストールのリクエスト</translation>
    </message>
    <message>
        <source>다른 APK 를 설치하도록 요청하는 권한입니다.</source>
        <translation>他のAPKのインストールをリクエストする権限です。</translation>
    </message>
    <message>
        <source>사용자가 &apos;출처를 알 수 없는 앱 설치&apos; 를 이 앱에 허용해야 합니다.</source>
        <translation>ユーザーがこのアプリに「提供元不明のアプリのインストール」を許可する必要があります。</translation>
    </message>
    <message>
        <source>Google Play 는 APK 설치가 앱의 핵심 기능이 아니면 이 권한을 쓸 수 없게 합니다.</source>
        <translation>Google Playは、APKのインストールがアプリの主要な機能でない限りこの権限の使用を認めません。</translation>
    </message>
    <message>
        <source>모든 앱 목록 조회</source>
        <translation>すべてのアプリの一覧の照会</translation>
    </message>
    <message>
        <source>기기에 설치된 모든 앱 목록을 조회하는 권한입니다.</source>
        <translation>デバイスにインストールされているすべてのアプリの一覧を照会する権限です。</translation>
    </message>
    <message>
        <source>Android 11 부터는 필요한 앱만 매니페스트의 &lt;queries&gt; 에 적으면 권한 없이 조회할 수 있습니다.</source>
        <translation>Android 11以降は、必要なアプリだけをマニフェストの&lt;queries&gt;に記載すれば権限なしで照会できます。</translation>
    </message>
    <message>
        <source>정확한 알람 예약</source>
        <translation>正確なアラームの予約</translation>
    </message>
    <message>
        <source>정해진 시각에 정확히 울리는 알람을 예약하는 권한입니다.</source>
        <translation>決まった時刻に正確に鳴るアラームを予約する権限です。</translation>
    </message>
    <message>
        <source>Android 14 부터 새로 설치한 앱에는 기본으로 허용되지 않아 사용자가 설정에서 켜야 합니다.</source>
        <translation>Android 14以降、新しくインストールしたアプリにはデフォルトで許可されないため、ユーザーが設定でオンにする必要があります。</translation>
    </message>
    <message>
        <source>정확한 시각이 꼭 필요하지 않으면 WorkManager 같은 부정확한 예약으로 충분합니다.</source>
        <translation>正確な時刻が必須でなければ、WorkManagerのような不正確な予約で十分です。</translation>
    </message>
    <message>
        <source>정확한 알람 (자동 허용)</source>
        <translation>正確なアラーム (自動許可)</translation>
    </message>
    <message>
        <source>알람 · 캘린더 앱이 정확한 알람을 예약하는 권한입니다.</source>
        <translation>アラーム・カレンダーアプリが正確なアラームを予約する権限です。</translation>
    </message>
    <message>
        <source>Android 13 부터 있으며 SCHEDULE_EXACT_ALARM 과 달리 사용자가 끌 수 없습니다.</source>
        <translation>Android 13で追加された権限で、SCHEDULE_EXACT_ALARMとは異なり、ユーザーがオフにすることはできません。</translation>
    </message>
    <message>
        <source>Google Play 는 알람 · 타이머 · 캘린더 앱처럼 정확한 알람이 핵심 기능인 앱만 이 권한을 쓸 수 있게 합니다.</source>
        <translation>Google Playは、アラーム・タイマー・カレンダーアプリのように正確なアラームが主要な機能であるアプリにのみこの権限の使用を認めます。</translation>
    </message>
    <message>
        <source>전체 화면 알림</source>
        <translation>全画面通知</translation>
    </message>
    <message>
        <source>잠금 화면에서 전체 화면 알림(전화 수신 · 알람)을 띄우는 권한입니다.</source>
        <translation>ロック画面に全画面通知 (電話の着信・アラーム) を表示する権限です。</translation>
    </message>
    <message>
        <source>Android 14 부터 통화 · 알람 앱이 아니면 기본으로 허용되지 않습니다.</source>
        <translation>Android 14以降、通話・アラームアプリでなければデフォルトで許可されません。</translation>
    </message>
    <message>
        <source>Google Play 는 통화 · 알람이 핵심 기능인 앱만 이 권한을 쓸 수 있게 하고 Play Console 에서 신고를 요구합니다.</source>
        <translation>Google Playは、通話・アラームが主要な機能であるアプリにのみこの権限の使用を認め、Play Consoleでの申告を要求します。</translation>
    </message>
    <message>
        <source>배터리 최적화 제외 요청</source>
        <translation>電池の最適化の除外リクエスト</translation>
    </message>
    <message>
        <source>배터리 최적화(잠자기) 대상에서 이 앱을 빼 달라고 요청하는 권한입니다.</source>
        <translation>電池の最適化 (Doze) の対象からこのアプリを外すようリクエストする権限です。</translation>
    </message>
    <message>
        <source>사용자에게 시스템 확인 창을 띄웁니다.</source>
        <translation>ユーザーにシステムの確認ダイアログを表示します。</translation>
    </message>
    <message>
        <source>Google Play 는 배터리 최적화 때문에 핵심 기능이 동작하지 않는 앱에만 이 요청을 허용합니다.</source>
        <translation>Google Playは、電池の最適化のために主要な機能が動作しないアプリにのみこのリクエストを認めます。</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>広告 ID</translation>
    </message>
    <message>
        <source>Google 광고 ID(GAID) 를 읽는 권한입니다.</source>
        <translation>Googleの広告 ID (GAID) を読み取る権限です。</translation>
    </message>
    <message>
        <source>targetSdk 33 이상에서 광고 ID 를 읽으려면 필요합니다.</source>
        <translation>targetSdk 33以上で広告 IDを読み取るには必要です。</translation>
    </message>
    <message>
        <source>AdMob · Firebase Analytics 같은 SDK 가 자동으로 추가하기도 합니다.</source>
        <translation>AdMob・Firebase AnalyticsのようなSDKが自動で追加することもあります。</translation>
    </message>
    <message>
        <source>Play Console › 앱 콘텐츠 › 광고 ID 선언을 이 권한 사용 여부와 맞게 작성해야 합니다.</source>
        <translation>Play Console › アプリのコンテンツ › 広告 IDの申告を、この権限の使用有無に合わせて記入する必要があります。</translation>
    </message>
    <message>
        <source>푸시 수신 (FCM)</source>
        <translation>プッシュ通知の受信 (FCM)</translation>
    </message>
    <message>
        <source>Firebase Cloud Messaging(FCM) 으로 푸시 메시지를 받는 권한입니다.</source>
        <translation>Firebase Cloud Messaging (FCM) でプッシュメッセージを受信する権限です。</translation>
    </message>
    <message>
        <source>Firebase Messaging 라이브러리가 자동으로 추가합니다.</source>
        <translation>Firebase Messagingライブラリが自動で追加します。</translation>
    </message>
    <message>
        <source>Google Play 결제</source>
        <translation>Google Play 請求サービス</translation>
    </message>
    <message>
        <source>Google Play 결제로 인앱 상품 · 구독을 판매하는 권한입니다.</source>
        <translation>Google Play 請求サービスでアプリ内アイテム・定期購入を販売する権限です。</translation>
    </message>
    <message>
        <source>Google Play Billing 라이브러리가 자동으로 추가합니다.</source>
        <translation>Google Play Billingライブラリが自動で追加します。</translation>
    </message>
    <message>
        <source>Play 라이선스 확인</source>
        <translation>Playのライセンス確認</translation>
    </message>
    <message>
        <source>Google Play 라이선스 확인(LVL)으로 정식 구매 여부를 확인하는 권한입니다.</source>
        <translation>Google Playのライセンス確認 (LVL) で正規に購入されたかどうかを確認する権限です。</translation>
    </message>
    <message>
        <source>유료 앱의 불법 복제를 막는 데 쓰며, 요즘은 Play Integrity API 로 대신하는 추세입니다.</source>
        <translation>有料アプリの不正コピーを防ぐために使い、最近はPlay Integrity APIで代替する傾向にあります。</translation>
    </message>
    <message>
        <source>설치 경로 (Install Referrer)</source>
        <translation>インストール経路 (Install Referrer)</translation>
    </message>
    <message>
        <source>Play 스토어에서 앱이 어떤 경로(광고 · 링크)로 설치됐는지 읽는 권한입니다.</source>
        <translation>Playストアでアプリがどの経路 (広告・リンク) でインストールされたかを読み取る権限です。</translation>
    </message>
    <message>
        <source>Install Referrer 라이브러리 · 광고 분석 SDK 가 자동으로 추가합니다.</source>
        <translation>Install Referrerライブラリ・広告分析SDKが自動で追加します。</translation>
    </message>
    <message>
        <source>후면 카메라입니다.</source>
        <translation>背面カメラです。</translation>
    </message>
    <message>
        <source>CAMERA 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation>CAMERA権限を宣言すると自動で必須になります。</translation>
    </message>
    <message>
        <source>카메라 (아무 방향)</source>
        <translation>カメラ (向きを問わない)</translation>
    </message>
    <message>
        <source>전면 · 후면 중 어떤 카메라든 있으면 됩니다.</source>
        <translation>前面・背面のどちらかのカメラがあれば条件を満たします。</translation>
    </message>
    <message>
        <source>전면 카메라</source>
        <translation>前面カメラ</translation>
    </message>
    <message>
        <source>전면 카메라입니다.</source>
        <translation>前面カメラです。</translation>
    </message>
    <message>
        <source>카메라 자동 초점</source>
        <translation>カメラのオートフォーカス</translation>
    </message>
    <message>
        <source>자동 초점을 지원하는 카메라입니다.</source>
        <translation>オートフォーカスに対応したカメラです。</translation>
    </message>
    <message>
        <source>카메라 플래시</source>
        <translation>カメラのフラッシュ</translation>
    </message>
    <message>
        <source>카메라 플래시입니다.</source>
        <translation>カメラのフラッシュです。</translation>
    </message>
    <message>
        <source>기본 터치 입력</source>
        <translation>基本的なタッチ入力</translation>
    </message>
    <message>
        <source>탭 · 드래그 같은 기본 터치 입력(또는 이를 흉내 내는 입력 장치)입니다.</source>
        <translation>タップ・ドラッグのような基本的なタッチ入力 (またはそれをエミュレートする入力デバイス) です。</translation>
    </message>
    <message>
        <source>aapt 가 모든 앱에 기본으로 붙이는 기능이라 거의 모든 기기가 충족합니다.</source>
        <translation>aaptがすべてのアプリにデフォルトで付ける機能のため、ほぼすべてのデバイスが満たします。</translation>
    </message>
    <message>
        <source>터치스크린</source>
        <translation>タッチスクリーン</translation>
    </message>
    <message>
        <source>멀티터치 가능한 터치스크린입니다.</source>
        <translation>マルチタッチ対応のタッチスクリーンです。</translation>
    </message>
    <message>
        <source>TV · 일부 크롬북은 터치스크린이 없습니다.</source>
        <translation>TV・一部のChromebookにはタッチスクリーンがありません。</translation>
    </message>
    <message>
        <source>세로 화면</source>
        <translation>縦向き画面</translation>
    </message>
    <message>
        <source>세로 방향 화면입니다.</source>
        <translation>縦向きの画面です。</translation>
    </message>
    <message>
        <source>액티비티를 세로 고정(screenOrientation=portrait)하면 자동으로 필수가 됩니다.</source>
        <translation>アクティビティを縦向きに固定 (screenOrientation=portrait) すると自動で必須になります。</translation>
    </message>
    <message>
        <source>TV 처럼 가로 전용 기기는 설치 대상에서 빠질 수 있습니다.</source>
        <translation>TVのような横向き専用のデバイスがインストール対象から外れることがあります。</translation>
    </message>
    <message>
        <source>가로 화면</source>
        <translation>横向き画面</translation>
    </message>
    <message>
        <source>가로 방향 화면입니다.</source>
        <translation>横向きの画面です。</translation>
    </message>
    <message>
        <source>액티비티를 가로 고정하면 자동으로 필수가 됩니다.</source>
        <translation>アクティビティを横向きに固定すると自動で必須になります。</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>위치를 알아내는 기능입니다.</source>
        <translation>位置を特定する機能です。</translation>
    </message>
    <message>
        <source>위치 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation>位置情報の権限を宣言すると自動で必須になります。</translation>
    </message>
    <message>
        <source>GPS 수신기입니다.</source>
        <translation>GPS受信機です。</translation>
    </message>
    <message>
        <source>ACCESS_FINE_LOCATION 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation>ACCESS_FINE_LOCATION権限を宣言すると自動で必須になることがあります。</translation>
    </message>
    <message>
        <source>네트워크 위치</source>
        <translation>ネットワーク位置情報</translation>
    </message>
    <message>
        <source>기지국 · Wi-Fi 기반 위치입니다.</source>
        <translation>基地局・Wi-Fiに基づく位置情報です。</translation>
    </message>
    <message>
        <source>위치 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation>位置情報の権限を宣言すると自動で必須になることがあります。</translation>
    </message>
    <message>
        <source>마이크입니다.</source>
        <translation>マイクです。</translation>
    </message>
    <message>
        <source>RECORD_AUDIO 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation>RECORD_AUDIO権限を宣言すると自動で必須になります。</translation>
    </message>
    <message>
        <source>전화 기능</source>
        <translation>電話機能</translation>
    </message>
    <message>
        <source>통화 · 문자가 가능한 통신 모듈입니다.</source>
        <translation>通話・SMSが可能な通信モジュールです。</translation>
    </message>
    <message>
        <source>전화 · SMS 권한을 선언하면 자동으로 필수가 되어 Wi-Fi 전용 태블릿이 빠질 수 있습니다.</source>
        <translation>電話・SMSの権限を宣言すると自動で必須になり、Wi-Fi専用タブレットが外れることがあります。</translation>
    </message>
    <message>
        <source>Wi-Fi 모듈입니다.</source>
        <translation>Wi-Fiモジュールです。</translation>
    </message>
    <message>
        <source>Wi-Fi 상태 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation>Wi-Fiの状態の権限を宣言すると自動で必須になることがあります。</translation>
    </message>
    <message>
        <source>블루투스</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>블루투스 모듈입니다.</source>
        <translation>Bluetoothモジュールです。</translation>
    </message>
    <message>
        <source>블루투스 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation>Bluetoothの権限を宣言すると自動で必須になることがあります。</translation>
    </message>
    <message>
        <source>저전력 블루투스 (BLE)</source>
        <translation>Bluetooth Low Energy (BLE)</translation>
    </message>
    <message>
        <source>Bluetooth Low Energy 입니다.</source>
        <translation>Bluetooth Low Energyです。</translation>
    </message>
    <message>
        <source>NFC 모듈입니다.</source>
        <translation>NFCモジュールです。</translation>
    </message>
    <message>
        <source>가속도 센서</source>
        <translation>加速度センサー</translation>
    </message>
    <message>
        <source>가속도 센서입니다.</source>
        <translation>加速度センサーです。</translation>
    </message>
    <message>
        <source>자이로 센서</source>
        <translation>ジャイロセンサー</translation>
    </message>
    <message>
        <source>자이로스코프입니다.</source>
        <translation>ジャイロスコープです。</translation>
    </message>
    <message>
        <source>걸음 수 센서</source>
        <translation>歩数センサー</translation>
    </message>
    <message>
        <source>걸음 수 센서입니다.</source>
        <translation>歩数センサーです。</translation>
    </message>
    <message>
        <source>지문 센서</source>
        <translation>指紋センサー</translation>
    </message>
    <message>
        <source>지문 센서입니다.</source>
        <translation>指紋センサーです。</translation>
    </message>
    <message>
        <source>USB 호스트</source>
        <translation>USBホスト</translation>
    </message>
    <message>
        <source>기기에 USB 장치를 연결해 제어하는 기능입니다.</source>
        <translation>デバイスにUSB機器を接続して制御する機能です。</translation>
    </message>
    <message>
        <source>테스트 전용 APK 라는 표시입니다.</source>
        <translation>テスト専用APKであることを示す表示です。</translation>
    </message>
    <message>
        <source>Android Studio 의 Run 으로 만든 APK 에 붙습니다.</source>
        <translation>Android StudioのRunで作成したAPKに付きます。</translation>
    </message>
    <message>
        <source>adb install -t 로만 설치할 수 있습니다.</source>
        <translation>adb install -tでのみインストールできます。</translation>
    </message>
    <message>
        <source>testOnly 앱은 Google Play 에 올릴 수 없습니다.</source>
        <translation>testOnlyのアプリはGoogle Playにアップロードできません。</translation>
    </message>
    <message>
        <source>앱 데이터를 Google 클라우드 백업 · 기기 간 이전으로 복사할 수 있게 하는 설정입니다.</source>
        <translation>アプリのデータをGoogleのクラウドバックアップ・デバイス間の移行でコピーできるようにする設定です。</translation>
    </message>
    <message>
        <source>지정하지 않으면 기본값은 true 입니다.</source>
        <translation>指定しない場合のデフォルト値はtrueです。</translation>
    </message>
    <message>
        <source>Android 12 부터는 dataExtractionRules 로 클라우드 백업 · 기기 이전 대상을 따로 고를 수 있습니다.</source>
        <translation>Android 12以降は、dataExtractionRulesでクラウドバックアップ・デバイス移行の対象を個別に選択できます。</translation>
    </message>
    <message>
        <source>adb backup 은 Android 12 부터 debuggable 앱에서만 동작합니다.</source>
        <translation>adb backupはAndroid 12以降、debuggableのアプリでのみ動作します。</translation>
    </message>
    <message>
        <source>로그인 토큰 · 암호화 키가 백업되어 다른 기기에 복원되면 오류나 보안 문제가 생길 수 있습니다. 민감한 파일은 백업 규칙에서 빼세요.</source>
        <translation>ログイントークン・暗号鍵がバックアップされて別のデバイスに復元されると、エラーやセキュリティの問題が起きることがあります。機密ファイルはバックアップのルールから除外してください。</translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>平文HTTP</translation>
    </message>
    <message>
        <source>암호화하지 않은 http:// 통신을 허용하는지입니다.</source>
        <translation>暗号化されていないhttp://通信を許可するかどうかです。</translation>
    </message>
    <message>
        <source>targetSdk 28 (Android 9) 이상은 기본으로 차단됩니다.</source>
        <translation>targetSdk 28 (Android 9) 以上ではデフォルトでブロックされます。</translation>
    </message>
    <message>
        <source>networkSecurityConfig 가 있으면 그 파일의 도메인별 설정이 우선합니다.</source>
        <translation>networkSecurityConfigがある場合は、そのファイルのドメインごとの設定が優先されます。</translation>
    </message>
    <message>
        <source>개발 서버 때문에 열어 둔 설정이 운영 빌드에 남지 않았는지 확인하세요.</source>
        <translation>開発サーバーのために開けた設定が本番ビルドに残っていないか確認してください。</translation>
    </message>
    <message>
        <source>평문 통신은 같은 네트워크의 공격자가 내용을 보거나 바꿀 수 있습니다.</source>
        <translation>平文の通信は、同じネットワーク上の攻撃者が内容を見たり改ざんしたりできます。</translation>
    </message>
    <message>
        <source>Android 10 에서 범위 지정 저장소(scoped storage) 적용을 미루는 설정입니다.</source>
        <translation>Android 10で対象範囲別ストレージ (scoped storage) の適用を先送りする設定です。</translation>
    </message>
    <message>
        <source>targetSdk 29 앱이 Android 10 기기에서만 예전 저장소 방식을 쓰게 합니다.</source>
        <translation>targetSdk 29のアプリが、Android 10のデバイスでのみ従来のストレージ方式を使うようにします。</translation>
    </message>
    <message>
        <source>targetSdk 30 이상이면 Android 11 이상 기기에서 무시됩니다.</source>
        <translation>targetSdk 30以上の場合、Android 11以上のデバイスでは無視されます。</translation>
    </message>
    <message>
        <source>설치할 때 네이티브 라이브러리(.so)를 APK 밖으로 풀어 둘지 정하는 설정입니다.</source>
        <translation>インストール時にネイティブライブラリ (.so) をAPKの外に展開するかどうかを決める設定です。</translation>
    </message>
    <message>
        <source>false 이면 .so 를 압축하지 않고 APK 안에 두고 바로 읽어 설치 공간이 줄어듭니다.</source>
        <translation>falseの場合、.soを圧縮せずAPK内に置いて直接読み込むため、インストール容量が減ります。</translation>
    </message>
    <message>
        <source>대신 APK 파일 크기는 커질 수 있습니다 (Play 는 다운로드 시 따로 압축합니다).</source>
        <translation>その代わりAPKファイルのサイズは大きくなることがあります (Playはダウンロード時に別途圧縮します)。</translation>
    </message>
    <message>
        <source>false 일 때 .so 는 zip 안에서 페이지 경계(16KB)에 정렬되어야 합니다.</source>
        <translation>falseのとき、.soはzip内でページ境界 (16KB) にアラインされている必要があります。</translation>
    </message>
    <message>
        <source>딥링크 스킴</source>
        <translation>ディープリンクのスキーム</translation>
    </message>
    <message>
        <source>다른 앱 · 웹에서 이 앱을 열 수 있는 URL 스킴 목록입니다.</source>
        <translation>他のアプリ・Webからこのアプリを開けるURLスキームの一覧です。</translation>
    </message>
    <message>
        <source>https 는 App Links (웹사이트 소유 확인) 로 이 앱을 바로 열 때 씁니다.</source>
        <translation>httpsは、App Links (Webサイトの所有権確認) でこのアプリを直接開くときに使います。</translation>
    </message>
    <message>
        <source>kakao&lt;앱 키&gt; · naver… 같은 스킴은 소셜 로그인 SDK 가 로그인 결과를 앱으로 돌려받을 때 씁니다.</source>
        <translation>kakao&lt;アプリキー&gt;・naver…のようなスキームは、ソーシャルログインSDKがログイン結果をアプリで受け取るときに使います。</translation>
    </message>
    <message>
        <source>직접 만든 스킴(myapp://)은 다른 앱이 같은 스킴을 등록할 수 있습니다.</source>
        <translation>独自に作成したスキーム (myapp://) は、他のアプリが同じスキームを登録できます。</translation>
    </message>
    <message>
        <source>커스텀 스킴으로 인증 코드 · 토큰을 받으면 가로챌 수 있으니, 받은 값은 앱에서 검증하세요.</source>
        <translation>カスタムスキームで認証コード・トークンを受け取ると傍受される可能性があるため、受け取った値はアプリで検証してください。</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>エクスポートされたコンポーネント</translation>
    </message>
    <message>
        <source>다른 앱이 직접 실행 · 호출할 수 있는 액티비티 · 서비스 · 리시버 · 프로바이더입니다.</source>
        <translation>他のアプリが直接起動・呼び出しできるアクティビティ・サービス・レシーバー・プロバイダです。</translation>
    </message>
    <message>
        <source>exported=true 이거나 intent-filter 가 있는 컴포넌트가 해당합니다.</source>
        <translation>exported=trueであるか、intent-filterがあるコンポーネントが該当します。</translation>
    </message>
    <message>
        <source>Android 12 (targetSdk 31) 부터 intent-filter 가 있으면 exported 를 반드시 명시해야 합니다.</source>
        <translation>Android 12 (targetSdk 31) 以降、intent-filterがある場合はexportedを必ず明示する必要があります。</translation>
    </message>
    <message>
        <source>권한(android:permission)이 걸려 있으면 그 권한을 가진 앱만 부를 수 있습니다.</source>
        <translation>権限 (android:permission) が設定されている場合は、その権限を持つアプリのみ呼び出せます。</translation>
    </message>
    <message>
        <source>라이브러리(카카오 · 네이버 로그인, Firebase 등)가 추가한 컴포넌트도 섞여 있습니다.</source>
        <translation>ライブラリ (Kakao・NAVERのログイン、Firebaseなど) が追加したコンポーネントも含まれています。</translation>
    </message>
    <message>
        <source>권한 없이 공개된 컴포넌트는 다른 앱이 보낸 인텐트 값을 검증해야 합니다.</source>
        <translation>権限なしでエクスポートされたコンポーネントは、他のアプリから送られたインテントの値を検証する必要があります。</translation>
    </message>
    <message>
        <source>Java · Kotlin 코드를 Android 실행 형식으로 바꾼 파일입니다.</source>
        <translation>Java・KotlinのコードをAndroidの実行形式に変換したファイルです。</translation>
    </message>
    <message>
        <source>보통 앱 크기에서 큰 비중을 차지합니다.</source>
        <translation>通常、アプリのサイズの大きな割合を占めます。</translation>
    </message>
    <message>
        <source>R8 축소 · 난독화를 켜면 쓰지 않는 코드가 빠져 줄어듭니다.</source>
        <translation>R8の縮小・難読化を有効にすると、使われていないコードが除かれて小さくなります。</translation>
    </message>
    <message>
        <source>리소스</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>이미지 · 레이아웃 · 문자열 같은 앱 리소스입니다.</source>
        <translation>画像・レイアウト・文字列のようなアプリのリソースです。</translation>
    </message>
    <message>
        <source>shrinkResources 를 켜면 쓰지 않는 리소스가 빠집니다.</source>
        <translation>shrinkResourcesを有効にすると、使われていないリソースが除かれます。</translation>
    </message>
    <message>
        <source>큰 PNG 는 WebP 로 바꾸면 크기가 줄어듭니다.</source>
        <translation>大きなPNGはWebPに変換するとサイズが小さくなります。</translation>
    </message>
    <message>
        <source>AAB 는 기기 화면 밀도 · 언어에 맞는 리소스만 내려보냅니다.</source>
        <translation>AABは、デバイスの画面密度・言語に合ったリソースのみを配信します。</translation>
    </message>
    <message>
        <source>에셋</source>
        <translation>アセット</translation>
    </message>
    <message>
        <source>앱이 원본 그대로 읽는 파일입니다 (글꼴 · JSON · 웹 파일 등).</source>
        <translation>アプリがそのまま読み込むファイルです (フォント・JSON・Webファイルなど)。</translation>
    </message>
    <message>
        <source>리소스와 달리 축소 · 기기별 분할 대상이 아닙니다.</source>
        <translation>リソースと異なり、縮小・デバイス別の分割の対象になりません。</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>위 분류에 들지 않는 파일입니다.</source>
        <translation>上記の分類に当てはまらないファイルです。</translation>
    </message>
    <message>
        <source>라이브러리가 넣은 속성 파일 · 라이선스 파일 등이 포함됩니다.</source>
        <translation>ライブラリが追加したプロパティファイル・ライセンスファイルなどが含まれます。</translation>
    </message>
    <message>
        <source>매니페스트</source>
        <translation>マニフェスト</translation>
    </message>
    <message>
        <source>패키지 이름 · 권한 · 화면 · 서비스 선언이 담긴 앱 설명 파일입니다.</source>
        <translation>パッケージ名・権限・画面・サービスの宣言を含むアプリの記述ファイルです。</translation>
    </message>
    <message>
        <source>바이너리 XML 로 저장되어 있습니다.</source>
        <translation>バイナリXMLで保存されています。</translation>
    </message>
    <message>
        <source>JAR 서명 파일과 라이브러리 버전 정보입니다.</source>
        <translation>JAR署名ファイルとライブラリのバージョン情報です。</translation>
    </message>
    <message>
        <source>*.SF · *.RSA · MANIFEST.MF 는 v1(JAR) 서명입니다.</source>
        <translation>*.SF・*.RSA・MANIFEST.MFはv1 (JAR) 署名です。</translation>
    </message>
    <message>
        <source>*.version 파일은 AndroidX · Kotlin 라이브러리 버전 기록입니다.</source>
        <translation>*.versionファイルはAndroidX・Kotlinライブラリのバージョンの記録です。</translation>
    </message>
    <message>
        <source>Kotlin 메타데이터</source>
        <translation>Kotlinメタデータ</translation>
    </message>
    <message>
        <source>Kotlin 리플렉션 · 표준 라이브러리가 쓰는 메타데이터 파일입니다.</source>
        <translation>Kotlinのリフレクション・標準ライブラリが使うメタデータファイルです。</translation>
    </message>
    <message>
        <source>리플렉션을 쓰지 않으면 packaging 설정으로 뺄 수 있습니다.</source>
        <translation>リフレクションを使わない場合は、packagingの設定で除外できます。</translation>
    </message>
    <message>
        <source>번들 메타데이터</source>
        <translation>バンドルのメタデータ</translation>
    </message>
    <message>
        <source>AAB 에만 있는 부가 파일입니다 (난독화 매핑 · 네이티브 디버그 심볼 등).</source>
        <translation>AABにのみ含まれる付加ファイルです (難読化マッピング・ネイティブデバッグシンボルなど)。</translation>
    </message>
    <message>
        <source>Play Console 이 크래시 스택을 풀 때 쓰며, 사용자 기기에는 내려가지 않습니다.</source>
        <translation>Play Consoleがクラッシュのスタックを解析するときに使い、ユーザーのデバイスには配信されません。</translation>
    </message>
    <message>
        <source>실행 중에 사용자에게 허용을 받아야 하는 위험 권한입니다.</source>
        <translation>実行時にユーザーの許可が必要な危険な権限です。</translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되는 일반 권한입니다.</source>
        <translation>インストール時に自動で許可される通常の権限です。</translation>
    </message>
    <message>
        <source>카메라로 사진 · 동영상을 찍거나 QR 코드를 읽을 때 필요한 문구입니다.</source>
        <translation>カメラで写真・ビデオを撮影したり、QRコードを読み取ったりするときに必要な説明文です。</translation>
    </message>
    <message>
        <source>마이크로 소리를 녹음할 때 필요한 문구입니다.</source>
        <translation>マイクで音声を録音するときに必要な説明文です。</translation>
    </message>
    <message>
        <source>사진 보관함</source>
        <translation>写真ライブラリ</translation>
    </message>
    <message>
        <source>사진 보관함의 사진 · 동영상을 읽을 때 필요한 문구입니다.</source>
        <translation>写真ライブラリの写真・ビデオを読み取るときに必要な説明文です。</translation>
    </message>
    <message>
        <source>iOS 14 부터 PHPickerViewController 로 고르게 하면 이 권한 없이 사진을 받을 수 있습니다.</source>
        <translation>iOS 14以降、PHPickerViewControllerで選択させれば、この権限なしで写真を受け取れます。</translation>
    </message>
    <message>
        <source>사진 저장</source>
        <translation>写真の保存</translation>
    </message>
    <message>
        <source>사진 보관함에 사진 · 동영상을 저장할 때 필요한 문구입니다.</source>
        <translation>写真ライブラリに写真・ビデオを保存するときに必要な説明文です。</translation>
    </message>
    <message>
        <source>저장만 할 때는 전체 접근 대신 이 키로 추가 권한만 받습니다.</source>
        <translation>保存だけの場合は、フルアクセスの代わりにこのキーで追加のみの権限を得ます。</translation>
    </message>
    <message>
        <source>미디어 보관함</source>
        <translation>メディアライブラリ</translation>
    </message>
    <message>
        <source>Apple Music · 기기의 미디어 보관함에 접근할 때 필요한 문구입니다.</source>
        <translation>Apple Music・デバイスのメディアライブラリにアクセスするときに必要な説明文です。</translation>
    </message>
    <message>
        <source>음성 인식</source>
        <translation>音声認識</translation>
    </message>
    <message>
        <source>음성을 Apple 서버로 보내 글자로 바꿀 때 필요한 문구입니다.</source>
        <translation>音声をAppleのサーバーに送ってテキストに変換するときに必要な説明文です。</translation>
    </message>
    <message>
        <source>마이크로 녹음하려면 NSMicrophoneUsageDescription 도 함께 있어야 합니다.</source>
        <translation>マイクで録音するには、NSMicrophoneUsageDescriptionも必要です。</translation>
    </message>
    <message>
        <source>Face ID 로 인증할 때 필요한 문구입니다.</source>
        <translation>Face IDで認証するときに必要な説明文です。</translation>
    </message>
    <message>
        <source>Touch ID 기기에서는 문구가 없어도 동작하지만, Face ID 기기에서는 없으면 인증이 실패합니다.</source>
        <translation>Touch IDのデバイスでは説明文がなくても動作しますが、Face IDのデバイスでは説明文がないと認証に失敗します。</translation>
    </message>
    <message>
        <source>동작 및 피트니스</source>
        <translation>モーションとフィットネス</translation>
    </message>
    <message>
        <source>걸음 수 · 이동 같은 동작 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation>歩数・移動のようなモーションデータを読み取るときに必要な説明文です。</translation>
    </message>
    <message>
        <source>건강 데이터 읽기</source>
        <translation>ヘルスケアデータの読み取り</translation>
    </message>
    <message>
        <source>건강 앱의 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation>ヘルスケアアプリのデータを読み取るときに必要な説明文です。</translation>
    </message>
    <message>
        <source>HealthKit entitlement 도 함께 있어야 합니다.</source>
        <translation>HealthKitのentitlementも必要です。</translation>
    </message>
    <message>
        <source>건강 데이터 쓰기</source>
        <translation>ヘルスケアデータの書き込み</translation>
    </message>
    <message>
        <source>건강 앱에 데이터를 기록할 때 필요한 문구입니다.</source>
        <translation>ヘルスケアアプリにデータを記録するときに必要な説明文です。</translation>
    </message>
    <message>
        <source>SensorKit 으로 연구용 센서 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation>SensorKitで研究用のセンサーデータを読み取るときに必要な説明文です。</translation>
    </message>
    <message>
        <source>Apple 이 승인한 연구 앱에만 SensorKit entitlement 가 주어집니다.</source>
        <translation>SensorKitのentitlementは、Appleが承認した研究アプリにのみ付与されます。</translation>
    </message>
    <message>
        <source>위치 (사용 중)</source>
        <translation>位置情報 (使用中)</translation>
    </message>
    <message>
        <source>앱을 쓰는 동안 위치를 읽을 때 필요한 문구입니다.</source>
        <translation>アプリの使用中に位置情報を読み取るときに必要な説明文です。</translation>
    </message>
    <message>
        <source>iOS 14 부터 사용자가 정확한 위치 대신 대략적인 위치만 허용할 수 있습니다.</source>
        <translation>iOS 14以降、ユーザは正確な位置情報の代わりにおおよその位置情報のみを許可できます。</translation>
    </message>
    <message>
        <source>위치 (항상)</source>
        <translation>位置情報 (常に)</translation>
    </message>
    <message>
        <source>앱을 쓰지 않을 때도 위치를 읽을 때 필요한 문구입니다.</source>
        <translation>アプリを使っていないときも位置情報を読み取るときに必要な説明文です。</translation>
    </message>
    <message>
        <source>NSLocationWhenInUseUsageDescription 도 함께 있어야 합니다.</source>
        <translation>NSLocationWhenInUseUsageDescriptionも必要です。</translation>
    </message>
    <message>
        <source>백그라운드 위치를 쓰려면 UIBackgroundModes 의 location 도 필요합니다.</source>
        <translation>バックグラウンドで位置情報を使うには、UIBackgroundModesのlocationも必要です。</translation>
    </message>
    <message>
        <source>백그라운드 위치가 꼭 필요한 이유가 드러나지 않으면 App Review 에서 거절될 수 있습니다.</source>
        <translation>バックグラウンドでの位置情報が必要な理由が明らかでないと、App Reviewでリジェクトされることがあります。</translation>
    </message>
    <message>
        <source>위치 (항상 · 구형)</source>
        <translation>位置情報 (常に・旧式)</translation>
    </message>
    <message>
        <source>iOS 10 이하에서 항상 위치를 읽을 때 필요한 문구입니다.</source>
        <translation>iOS 10以前で常に位置情報を読み取るときに必要な説明文です。</translation>
    </message>
    <message>
        <source>iOS 11 부터는 NSLocationAlwaysAndWhenInUseUsageDescription 을 씁니다.</source>
        <translation>iOS 11以降はNSLocationAlwaysAndWhenInUseUsageDescriptionを使います。</translation>
    </message>
    <message>
        <source>위치 (구형)</source>
        <translation>位置情報 (旧式)</translation>
    </message>
    <message>
        <source>아주 오래된 iOS 에서 위치를 읽을 때 필요한 문구입니다.</source>
        <translation>非常に古いiOSで位置情報を読み取るときに必要な説明文です。</translation>
    </message>
    <message>
        <source>지금 iOS 에서는 쓰이지 않아 지워도 됩니다.</source>
        <translation>現在のiOSでは使われないため、削除しても構いません。</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>연락처를 읽거나 바꿀 때 필요한 문구입니다.</source>
        <translation>連絡先を読み取ったり変更したりするときに必要な説明文です。</translation>
    </message>
    <message>
        <source>iOS 18 부터 사용자가 일부 연락처만 허용할 수 있습니다.</source>
        <translation>iOS 18以降、ユーザは一部の連絡先のみを許可できます。</translation>
    </message>
    <message>
        <source>캘린더 (구형)</source>
        <translation>カレンダー (旧式)</translation>
    </message>
    <message>
        <source>iOS 16 이하에서 캘린더에 접근할 때 필요한 문구입니다.</source>
        <translation>iOS 16以前でカレンダーにアクセスするときに必要な説明文です。</translation>
    </message>
    <message>
        <source>iOS 17 부터는 NSCalendarsFullAccessUsageDescription 또는 NSCalendarsWriteOnlyAccessUsageDescription 을 씁니다.</source>
        <translation>iOS 17以降はNSCalendarsFullAccessUsageDescriptionまたはNSCalendarsWriteOnlyAccessUsageDescriptionを使います。</translation>
    </message>
    <message>
        <source>캘린더 (전체 접근)</source>
        <translation>カレンダー (フルアクセス)</translation>
    </message>
    <message>
        <source>캘린더 일정을 읽고 쓸 때 필요한 문구입니다.</source>
        <translation>カレンダーの予定を読み書きするときに必要な説明文です。</translation>
    </message>
    <message>
        <source>캘린더 (추가만)</source>
        <translation>カレンダー (追加のみ)</translation>
    </message>
    <message>
        <source>캘린더에 일정을 추가만 할 때 필요한 문구입니다.</source>
        <translation>カレンダーに予定を追加するだけのときに必要な説明文です。</translation>
    </message>
    <message>
        <source>미리 알림 (구형)</source>
        <translation>リマインダー (旧式)</translation>
    </message>
    <message>
        <source>iOS 16 이하에서 미리 알림에 접근할 때 필요한 문구입니다.</source>
        <translation>iOS 16以前でリマインダーにアクセスするときに必要な説明文です。</translation>
    </message>
    <message>
        <source>iOS 17 부터는 NSRemindersFullAccessUsageDescription 을 씁니다.</source>
        <translation>iOS 17以降はNSRemindersFullAccessUsageDescriptionを使います。</translation>
    </message>
    <message>
        <source>미리 알림 (전체 접근)</source>
        <translation>リマインダー (フルアクセス)</translation>
    </message>
    <message>
        <source>미리 알림을 읽고 쓸 때 필요한 문구입니다.</source>
        <translation>リマインダーを読み書きするときに必要な説明文です。</translation>
    </message>
    <message>
        <source>블루투스 기기를 찾고 연결할 때 필요한 문구입니다.</source>
        <translation>Bluetoothデバイスを検出して接続するときに必要な説明文です。</translation>
    </message>
    <message>
        <source>iOS 13 부터 필요하며, 백그라운드에서 쓰려면 UIBackgroundModes 도 필요합니다.</source>
        <translation>iOS 13以降で必要で、バックグラウンドで使うにはUIBackgroundModesも必要です。</translation>
    </message>
    <message>
        <source>iOS 12 이하에서 블루투스를 쓸 때 필요한 문구입니다.</source>
        <translation>iOS 12以前でBluetoothを使うときに必要な説明文です。</translation>
    </message>
    <message>
        <source>추적 허용 (ATT)</source>
        <translation>トラッキングの許可 (ATT)</translation>
    </message>
    <message>
        <source>App Tracking Transparency 로 다른 회사 앱 · 웹사이트에 걸친 추적을 허용받을 때 필요한 문구입니다.</source>
        <translation>App Tracking Transparencyで、他社のアプリ・Webサイトをまたいだトラッキングの許可を得るときに必要な説明文です。</translation>
    </message>
    <message>
        <source>허용을 받아야 광고 식별자(IDFA)를 읽을 수 있습니다.</source>
        <translation>許可を得ると広告識別子 (IDFA) を読み取れます。</translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보에서도 추적 여부를 맞게 선언해야 합니다.</source>
        <translation>App Store Connectのアプリのプライバシーでも、トラッキングの有無を正しく申告する必要があります。</translation>
    </message>
    <message>
        <source>로컬 네트워크</source>
        <translation>ローカルネットワーク</translation>
    </message>
    <message>
        <source>같은 네트워크의 기기(프린터 · TV · 개발 서버)를 찾고 연결할 때 필요한 문구입니다.</source>
        <translation>同じネットワーク上のデバイス (プリンタ・TV・開発サーバー) を検出して接続するときに必要な説明文です。</translation>
    </message>
    <message>
        <source>Bonjour 로 찾는 서비스는 NSBonjourServices 에도 적어야 합니다.</source>
        <translation>Bonjourで検出するサービスは、NSBonjourServicesにも記載する必要があります。</translation>
    </message>
    <message>
        <source>NFC 태그를 읽을 때 필요한 문구입니다.</source>
        <translation>NFCタグを読み取るときに必要な説明文です。</translation>
    </message>
    <message>
        <source>NFC 태그 읽기 entitlement 도 함께 있어야 합니다.</source>
        <translation>NFCタグ読み取りのentitlementも必要です。</translation>
    </message>
    <message>
        <source>HomeKit 으로 집의 액세서리 데이터에 접근할 때 필요한 문구입니다.</source>
        <translation>HomeKitで自宅のアクセサリのデータにアクセスするときに必要な説明文です。</translation>
    </message>
    <message>
        <source>Siri 로 앱에 요청을 보낼 때 필요한 문구입니다.</source>
        <translation>Siriでアプリにリクエストを送るときに必要な説明文です。</translation>
    </message>
    <message>
        <source>근처 상호작용</source>
        <translation>Nearby Interaction</translation>
    </message>
    <message>
        <source>UWB 로 근처 기기와의 거리 · 방향을 잴 때 필요한 문구입니다.</source>
        <translation>UWBで近くのデバイスとの距離・方向を測るときに必要な説明文です。</translation>
    </message>
    <message>
        <source>집중 모드 상태</source>
        <translation>集中モードの状態</translation>
    </message>
    <message>
        <source>사용자의 집중 모드 상태를 읽을 때 필요한 문구입니다.</source>
        <translation>ユーザの集中モードの状態を読み取るときに必要な説明文です。</translation>
    </message>
    <message>
        <source>팀 ID 와 번들 ID 를 합친 앱 식별자입니다.</source>
        <translation>チームIDとバンドルIDを組み合わせたアプリの識別子です。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일의 App ID 와 맞아야 설치됩니다.</source>
        <translation>プロビジョニングプロファイルのApp IDと一致しないとインストールされません。</translation>
    </message>
    <message>
        <source>팀 ID</source>
        <translation>チームID</translation>
    </message>
    <message>
        <source>앱을 서명한 Apple 개발자 팀의 식별자입니다.</source>
        <translation>アプリに署名したApple Developerチームの識別子です。</translation>
    </message>
    <message>
        <source>디버거가 앱에 붙을 수 있게 허용합니다.</source>
        <translation>デバッガがアプリにアタッチできるようにします。</translation>
    </message>
    <message>
        <source>Development 서명에서는 true, 배포 서명에서는 false 가 정상입니다.</source>
        <translation>Development署名ではtrue、配布用署名ではfalseが正常です。</translation>
    </message>
    <message>
        <source>배포 빌드에 true 가 있으면 App Store 업로드가 거절될 수 있습니다.</source>
        <translation>配布用ビルドにtrueがあると、App Storeへのアップロードがリジェクトされることがあります。</translation>
    </message>
    <message>
        <source>푸시 알림</source>
        <translation>プッシュ通知</translation>
    </message>
    <message>
        <source>푸시 알림(APNs)을 받을 수 있게 하고 서버 환경을 정합니다.</source>
        <translation>プッシュ通知 (APNs) を受信できるようにし、サーバー環境を決めます。</translation>
    </message>
    <message>
        <source>development 는 sandbox, production 은 운영 APNs 서버를 씁니다.</source>
        <translation>developmentはsandbox、productionは本番のAPNsサーバーを使います。</translation>
    </message>
    <message>
        <source>키체인 공유</source>
        <translation>キーチェーン共有</translation>
    </message>
    <message>
        <source>같은 팀의 앱 · 확장끼리 키체인 항목을 함께 쓰는 그룹입니다.</source>
        <translation>同じチームのアプリ・拡張機能の間でキーチェーン項目を共有するグループです。</translation>
    </message>
    <message>
        <source>그룹 이름 앞에는 팀 ID 가 붙습니다.</source>
        <translation>グループ名の先頭にはチームIDが付きます。</translation>
    </message>
    <message>
        <source>로그인 정보를 앱과 확장이 함께 쓸 때 필요합니다.</source>
        <translation>ログイン情報をアプリと拡張機能で共有するときに必要です。</translation>
    </message>
    <message>
        <source>같은 팀의 앱 · 확장끼리 파일 · UserDefaults 를 함께 쓰는 공유 컨테이너입니다.</source>
        <translation>同じチームのアプリ・拡張機能の間でファイル・UserDefaultsを共有する共有コンテナです。</translation>
    </message>
    <message>
        <source>위젯 · 공유 확장이 앱과 데이터를 주고받을 때 필요합니다.</source>
        <translation>ウィジェット・共有拡張機能がアプリとデータをやり取りするときに必要です。</translation>
    </message>
    <message>
        <source>웹사이트와 앱을 연결합니다 (유니버설 링크 · 암호 자동 완성 · App Clip).</source>
        <translation>Webサイトとアプリを関連付けます (ユニバーサルリンク・パスワードの自動入力・App Clip)。</translation>
    </message>
    <message>
        <source>applinks: 유니버설 링크 — https 링크를 앱에서 바로 엽니다.</source>
        <translation>applinks: ユニバーサルリンク — httpsリンクをアプリで直接開きます。</translation>
    </message>
    <message>
        <source>webcredentials: 저장된 웹 암호를 앱 로그인에 자동 완성합니다.</source>
        <translation>webcredentials: 保存されたWebのパスワードをアプリのログインで自動入力します。</translation>
    </message>
    <message>
        <source>웹사이트의 /.well-known/apple-app-site-association 파일에 앱이 등록되어 있어야 동작합니다.</source>
        <translation>Webサイトの/.well-known/apple-app-site-associationファイルにアプリが登録されていないと動作しません。</translation>
    </message>
    <message>
        <source>Apple ID 로 로그인(Sign in with Apple)을 쓸 수 있게 합니다.</source>
        <translation>Appleでサインイン (Sign in with Apple) を使えるようにします。</translation>
    </message>
    <message>
        <source>다른 소셜 로그인을 제공하는 앱은 App Review 지침상 비슷한 개인정보 보호 로그인을 함께 제공해야 할 수 있습니다.</source>
        <translation>他のソーシャルログインを提供するアプリは、App Reviewガイドラインにより同様のプライバシー保護のログインも提供する必要がある場合があります。</translation>
    </message>
    <message>
        <source>iCloud 컨테이너</source>
        <translation>iCloudコンテナ</translation>
    </message>
    <message>
        <source>CloudKit 으로 데이터를 저장하는 iCloud 컨테이너 목록입니다.</source>
        <translation>CloudKitでデータを保存するiCloudコンテナの一覧です。</translation>
    </message>
    <message>
        <source>iCloud 서비스</source>
        <translation>iCloudサービス</translation>
    </message>
    <message>
        <source>앱이 쓰는 iCloud 서비스(CloudKit · iCloud Documents)입니다.</source>
        <translation>アプリが使うiCloudサービス (CloudKit・iCloud Documents) です。</translation>
    </message>
    <message>
        <source>iCloud Drive 컨테이너</source>
        <translation>iCloud Driveコンテナ</translation>
    </message>
    <message>
        <source>iCloud Drive 에 문서를 저장하는 컨테이너 목록입니다.</source>
        <translation>iCloud Driveに書類を保存するコンテナの一覧です。</translation>
    </message>
    <message>
        <source>iCloud 키-값 저장소</source>
        <translation>iCloudキー値ストレージ</translation>
    </message>
    <message>
        <source>설정 같은 작은 값을 기기 사이에 동기화하는 iCloud 키-값 저장소입니다.</source>
        <translation>設定のような小さな値をデバイス間で同期するiCloudキー値ストレージです。</translation>
    </message>
    <message>
        <source>Apple Pay 로 실물 상품 · 서비스 결제를 받는 가맹점 ID 목록입니다.</source>
        <translation>Apple Payで物理的な商品・サービスの支払いを受け付けるマーチャントIDの一覧です。</translation>
    </message>
    <message>
        <source>디지털 상품 판매에 쓰는 인앱 구매(StoreKit)와는 다른 기능입니다. 인앱 구매는 entitlement 가 필요 없습니다.</source>
        <translation>デジタル商品の販売に使うApp内課金 (StoreKit) とは別の機能です。App内課金にはentitlementは不要です。</translation>
    </message>
    <message>
        <source>건강 앱의 데이터를 읽고 쓸 수 있게 합니다.</source>
        <translation>ヘルスケアアプリのデータを読み書きできるようにします。</translation>
    </message>
    <message>
        <source>NSHealthShareUsageDescription · NSHealthUpdateUsageDescription 문구도 함께 있어야 합니다.</source>
        <translation>NSHealthShareUsageDescription・NSHealthUpdateUsageDescriptionの説明文も必要です。</translation>
    </message>
    <message>
        <source>App Review 는 건강 데이터를 광고 · 데이터 판매에 쓰지 않는지 확인합니다.</source>
        <translation>App Reviewは、ヘルスケアデータを広告・データ販売に使っていないかを確認します。</translation>
    </message>
    <message>
        <source>HealthKit 추가 접근</source>
        <translation>HealthKitの追加アクセス</translation>
    </message>
    <message>
        <source>임상 기록 같은 추가 건강 데이터에 접근할 수 있게 합니다.</source>
        <translation>臨床記録のような追加のヘルスケアデータにアクセスできるようにします。</translation>
    </message>
    <message>
        <source>HomeKit 액세서리를 제어할 수 있게 합니다.</source>
        <translation>HomeKitアクセサリを制御できるようにします。</translation>
    </message>
    <message>
        <source>Wi-Fi 정보 접근</source>
        <translation>Wi-Fi情報へのアクセス</translation>
    </message>
    <message>
        <source>연결된 Wi-Fi 의 이름(SSID)을 읽을 수 있게 합니다.</source>
        <translation>接続中のWi-Fiの名前 (SSID) を読み取れるようにします。</translation>
    </message>
    <message>
        <source>iOS 13 부터는 위치 권한도 함께 받아야 값을 읽을 수 있습니다.</source>
        <translation>iOS 13以降は、位置情報の権限も得ないと値を読み取れません。</translation>
    </message>
    <message>
        <source>NFC 태그 읽기</source>
        <translation>NFCタグの読み取り</translation>
    </message>
    <message>
        <source>Core NFC 로 읽을 수 있는 태그 형식(NDEF · TAG)입니다.</source>
        <translation>Core NFCで読み取れるタグの形式 (NDEF・TAG) です。</translation>
    </message>
    <message>
        <source>Info.plist 의 NFCReaderUsageDescription 문구도 함께 있어야 합니다.</source>
        <translation>Info.plistのNFCReaderUsageDescriptionの説明文も必要です。</translation>
    </message>
    <message>
        <source>Siri · 단축어로 앱 기능을 부를 수 있게 합니다.</source>
        <translation>Siri・ショートカットからアプリの機能を呼び出せるようにします。</translation>
    </message>
    <message>
        <source>긴급 알림</source>
        <translation>緊急通知</translation>
    </message>
    <message>
        <source>집중 모드 중에도 바로 표시되는 긴급 알림을 보낼 수 있게 합니다.</source>
        <translation>集中モード中でもすぐに表示される緊急通知を送れるようにします。</translation>
    </message>
    <message>
        <source>사용자가 설정에서 앱마다 긴급 알림을 끌 수 있습니다.</source>
        <translation>ユーザは設定でアプリごとに緊急通知をオフにできます。</translation>
    </message>
    <message>
        <source>커뮤니케이션 알림</source>
        <translation>コミュニケーション通知</translation>
    </message>
    <message>
        <source>메시지 · 통화 알림에 보낸 사람의 사진을 표시할 수 있게 합니다.</source>
        <translation>メッセージ・通話の通知に送信者の写真を表示できるようにします。</translation>
    </message>
    <message>
        <source>App Attest 로 요청이 정품 앱에서 왔는지 서버가 확인할 수 있게 합니다.</source>
        <translation>App Attestで、リクエストが正規のアプリから来たものかをサーバーが確認できるようにします。</translation>
    </message>
    <message>
        <source>TestFlight 베타 리포트</source>
        <translation>TestFlightベータレポート</translation>
    </message>
    <message>
        <source>TestFlight 배포용 서명에 붙는 항목입니다.</source>
        <translation>TestFlight配信用の署名に付く項目です。</translation>
    </message>
    <message>
        <source>App Store 배포 프로파일로 서명하면 자동으로 들어갑니다.</source>
        <translation>App Store配布用プロファイルで署名すると自動で含まれます。</translation>
    </message>
    <message>
        <source>App Clip 연결</source>
        <translation>App Clipの関連付け</translation>
    </message>
    <message>
        <source>이 앱과 함께 배포되는 App Clip 의 식별자입니다.</source>
        <translation>このアプリと一緒に配布されるApp Clipの識別子です。</translation>
    </message>
    <message>
        <source>VPN · 콘텐츠 필터 · DNS 프록시 같은 네트워크 확장을 만들 수 있게 합니다.</source>
        <translation>VPN・コンテンツフィルタ・DNSプロキシのようなネットワーク拡張機能を作成できるようにします。</translation>
    </message>
    <message>
        <source>앱이 직접 VPN 연결을 설정할 수 있게 합니다.</source>
        <translation>アプリがVPN接続を直接設定できるようにします。</translation>
    </message>
    <message>
        <source>데이터 보호</source>
        <translation>データ保護</translation>
    </message>
    <message>
        <source>앱 파일의 기본 암호화 수준입니다.</source>
        <translation>アプリのファイルのデフォルトの暗号化レベルです。</translation>
    </message>
    <message>
        <source>NSFileProtectionComplete 이면 기기가 잠긴 동안 파일을 읽을 수 없습니다.</source>
        <translation>NSFileProtectionCompleteの場合、デバイスがロックされている間はファイルを読み取れません。</translation>
    </message>
    <message>
        <source>Game Center 리더보드 · 업적을 쓸 수 있게 합니다.</source>
        <translation>Game Centerのリーダーボード・達成項目を使えるようにします。</translation>
    </message>
    <message>
        <source>Wallet 에 패스(탑승권 · 쿠폰 · 티켓)를 추가할 수 있게 합니다.</source>
        <translation>Walletにパス (搭乗券・クーポン・チケット) を追加できるようにします。</translation>
    </message>
    <message>
        <source>WeatherKit 으로 날씨 데이터를 받을 수 있게 합니다.</source>
        <translation>WeatherKitで気象データを取得できるようにします。</translation>
    </message>
    <message>
        <source>스크린 타임 API 로 자녀 보호 기능을 만들 수 있게 합니다.</source>
        <translation>スクリーンタイムAPIでペアレンタルコントロール機能を作成できるようにします。</translation>
    </message>
    <message>
        <source>배포하려면 Apple 에 따로 신청해 승인받아야 합니다.</source>
        <translation>配布するにはAppleに別途申請して承認を得る必要があります。</translation>
    </message>
    <message>
        <source>메모리 한도 증가</source>
        <translation>メモリ上限の引き上げ</translation>
    </message>
    <message>
        <source>지원하는 기기에서 앱이 더 많은 메모리를 쓸 수 있게 합니다.</source>
        <translation>対応するデバイスで、アプリがより多くのメモリを使えるようにします。</translation>
    </message>
    <message>
        <source>암호 자동 완성 제공</source>
        <translation>パスワードの自動入力の提供</translation>
    </message>
    <message>
        <source>다른 앱의 로그인 화면에 저장된 암호를 채워 주는 암호 관리자 역할을 합니다.</source>
        <translation>他のアプリのログイン画面に保存済みのパスワードを入力するパスワードマネージャとして機能します。</translation>
    </message>
    <message>
        <source>연락처 메모</source>
        <translation>連絡先のメモ</translation>
    </message>
    <message>
        <source>연락처의 메모 항목까지 읽을 수 있게 합니다.</source>
        <translation>連絡先のメモ項目まで読み取れるようにします。</translation>
    </message>
    <message>
        <source>Apple 에 따로 신청해 승인받아야 합니다.</source>
        <translation>Appleに別途申請して承認を得る必要があります。</translation>
    </message>
    <message>
        <source>무전기 방식 음성 통신(Push to Talk) 기능을 쓸 수 있게 합니다.</source>
        <translation>トランシーバー方式の音声通信 (Push to Talk) 機能を使えるようにします。</translation>
    </message>
    <message>
        <source>오디오 · AirPlay</source>
        <translation>オーディオ・AirPlay</translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 소리를 재생 · 녹음합니다 (음악 · 팟캐스트 · 통화).</source>
        <translation>アプリがバックグラウンドで音声を再生・録音します (音楽・Podcast・通話)。</translation>
    </message>
    <message>
        <source>위치 업데이트</source>
        <translation>位置情報の更新</translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 계속 위치를 받습니다 (내비게이션 · 운동 기록).</source>
        <translation>アプリがバックグラウンドで位置情報を受け取り続けます (ナビゲーション・ワークアウトの記録)。</translation>
    </message>
    <message>
        <source>인터넷 전화 앱이 백그라운드에서 통화를 받습니다. 지금은 PushKit · CallKit 과 함께 씁니다.</source>
        <translation>インターネット電話のアプリがバックグラウンドで着信を受けます。現在はPushKit・CallKitと一緒に使います。</translation>
    </message>
    <message>
        <source>백그라운드 가져오기</source>
        <translation>バックグラウンドフェッチ</translation>
    </message>
    <message>
        <source>시스템이 정한 시점에 앱을 잠깐 깨워 새 데이터를 받게 합니다.</source>
        <translation>システムが決めたタイミングでアプリを一時的に起こし、新しいデータを取得させます。</translation>
    </message>
    <message>
        <source>원격 알림</source>
        <translation>リモート通知</translation>
    </message>
    <message>
        <source>푸시 알림(content-available)을 받아 백그라운드에서 데이터를 준비합니다.</source>
        <translation>プッシュ通知 (content-available) を受け取り、バックグラウンドでデータを準備します。</translation>
    </message>
    <message>
        <source>백그라운드 처리</source>
        <translation>バックグラウンド処理</translation>
    </message>
    <message>
        <source>BGProcessingTask 로 충전 중 등 여유 있을 때 긴 작업을 합니다.</source>
        <translation>BGProcessingTaskで、充電中など余裕のあるときに時間のかかる処理を行います。</translation>
    </message>
    <message>
        <source>블루투스 LE 연결</source>
        <translation>Bluetooth LEの接続</translation>
    </message>
    <message>
        <source>백그라운드에서 블루투스 LE 기기와 통신합니다.</source>
        <translation>バックグラウンドでBluetooth LEデバイスと通信します。</translation>
    </message>
    <message>
        <source>블루투스 LE 액세서리 역할</source>
        <translation>Bluetooth LEアクセサリとしての動作</translation>
    </message>
    <message>
        <source>백그라운드에서 이 기기가 블루투스 LE 신호를 내보냅니다.</source>
        <translation>バックグラウンドでこのデバイスがBluetooth LEの信号を発信します。</translation>
    </message>
    <message>
        <source>외부 액세서리</source>
        <translation>外部アクセサリ</translation>
    </message>
    <message>
        <source>MFi 외부 액세서리와 백그라운드에서 통신합니다.</source>
        <translation>MFi外部アクセサリとバックグラウンドで通信します。</translation>
    </message>
    <message>
        <source>백그라운드에서 근처 기기와의 거리 측정을 이어갑니다.</source>
        <translation>バックグラウンドで近くのデバイスとの距離の測定を続けます。</translation>
    </message>
    <message>
        <source>백그라운드에서 무전기 방식 음성 통신을 받습니다.</source>
        <translation>バックグラウンドでトランシーバー方式の音声通信を受信します。</translation>
    </message>
    <message>
        <source>Newsstand (구형)</source>
        <translation>Newsstand (旧式)</translation>
    </message>
    <message>
        <source>예전 Newsstand 잡지 앱용이며 지금은 쓰이지 않습니다.</source>
        <translation>以前のNewsstand雑誌アプリ用で、現在は使われていません。</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>이메일 주소</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>실제 주소</source>
        <translation>物理的な住所</translation>
    </message>
    <message>
        <source>기타 연락처 정보</source>
        <translation>その他のユーザの連絡先情報</translation>
    </message>
    <message>
        <source>건강</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>피트니스</source>
        <translation>フィットネス</translation>
    </message>
    <message>
        <source>결제 정보</source>
        <translation>支払い情報</translation>
    </message>
    <message>
        <source>신용 정보</source>
        <translation>信用情報</translation>
    </message>
    <message>
        <source>기타 금융 정보</source>
        <translation>その他の金融情報</translation>
    </message>
    <message>
        <source>민감한 정보</source>
        <translation>機密情報</translation>
    </message>
    <message>
        <source>이메일 또는 문자 메시지</source>
        <translation>メールまたはテキストメッセージ</translation>
    </message>
    <message>
        <source>사진 또는 동영상</source>
        <translation>写真またはビデオ</translation>
    </message>
    <message>
        <source>오디오 데이터</source>
        <translation>オーディオデータ</translation>
    </message>
    <message>
        <source>게임 플레이 콘텐츠</source>
        <translation>ゲームプレイコンテンツ</translation>
    </message>
    <message>
        <source>고객 지원</source>
        <translation>カスタマーサポート</translation>
    </message>
    <message>
        <source>기타 사용자 콘텐츠</source>
        <translation>その他のユーザコンテンツ</translation>
    </message>
    <message>
        <source>방문 기록</source>
        <translation>閲覧履歴</translation>
    </message>
    <message>
        <source>검색 기록</source>
        <translation>検索履歴</translation>
    </message>
    <message>
        <source>사용자 ID</source>
        <translation>ユーザID</translation>
    </message>
    <message>
        <source>기기 ID</source>
        <translation>デバイスID</translation>
    </message>
    <message>
        <source>구입 내역</source>
        <translation>購入履歴</translation>
    </message>
    <message>
        <source>제품 상호작용</source>
        <translation>製品の操作</translation>
    </message>
    <message>
        <source>광고 데이터</source>
        <translation>広告データ</translation>
    </message>
    <message>
        <source>기타 사용 데이터</source>
        <translation>その他の使用状況データ</translation>
    </message>
    <message>
        <source>충돌 데이터</source>
        <translation>クラッシュデータ</translation>
    </message>
    <message>
        <source>성능 데이터</source>
        <translation>パフォーマンスデータ</translation>
    </message>
    <message>
        <source>기타 진단 데이터</source>
        <translation>その他の診断データ</translation>
    </message>
    <message>
        <source>환경 스캔</source>
        <translation>環境スキャン</translation>
    </message>
    <message>
        <source>손</source>
        <translation>手</translation>
    </message>
    <message>
        <source>머리</source>
        <translation>頭部</translation>
    </message>
    <message>
        <source>기타 데이터 유형</source>
        <translation>その他のデータタイプ</translation>
    </message>
    <message>
        <source>파일 타임스탬프</source>
        <translation>ファイルのタイムスタンプ</translation>
    </message>
    <message>
        <source>시스템 부팅 시간</source>
        <translation>システムの起動時間</translation>
    </message>
    <message>
        <source>디스크 공간</source>
        <translation>ディスク容量</translation>
    </message>
    <message>
        <source>활성 키보드</source>
        <translation>アクティブなキーボード</translation>
    </message>
    <message>
        <source>홈 화면 아이콘 아래에 보이는 이름입니다.</source>
        <translation>ホーム画面のアイコンの下に表示される名前です。</translation>
    </message>
    <message>
        <source>CFBundleDisplayName 이 없으면 CFBundleName 을 씁니다.</source>
        <translation>CFBundleDisplayNameがない場合はCFBundleNameを使います。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 앱 이름은 App Store Connect 에서 따로 정합니다.</source>
        <translation>App Storeの製品ページのアプリ名は、App Store Connectで別に設定します。</translation>
    </message>
    <message>
        <source>InfoPlist.strings 로 언어마다 다르게 보일 수 있습니다.</source>
        <translation>InfoPlist.stringsで言語ごとに異なる表示にできます。</translation>
    </message>
    <message>
        <source>앱을 구분하는 고유 식별자입니다 (예: com.company.app).</source>
        <translation>アプリを区別する固有の識別子です (例: com.company.app)。</translation>
    </message>
    <message>
        <source>Xcode 의 PRODUCT_BUNDLE_IDENTIFIER 에서 정해집니다.</source>
        <translation>XcodeのPRODUCT_BUNDLE_IDENTIFIERで決まります。</translation>
    </message>
    <message>
        <source>App Store Connect 에 등록한 앱의 번들 ID 와 같아야 업로드됩니다.</source>
        <translation>App Store Connectに登録したアプリのバンドルIDと同じでないとアップロードできません。</translation>
    </message>
    <message>
        <source>출시한 뒤에는 바꿀 수 없습니다.</source>
        <translation>リリース後は変更できません。</translation>
    </message>
    <message>
        <source>사용자에게 보이는 마케팅 버전입니다 (예: 1.2.0).</source>
        <translation>ユーザに表示されるマーケティングバージョンです (例: 1.2.0)。</translation>
    </message>
    <message>
        <source>Xcode 의 MARKETING_VERSION 에서 정해집니다.</source>
        <translation>XcodeのMARKETING_VERSIONで決まります。</translation>
    </message>
    <message>
        <source>App Store 에 새 버전을 낼 때마다 이전 버전보다 커야 합니다.</source>
        <translation>App Storeに新しいバージョンを出すたびに、以前のバージョンより大きくする必要があります。</translation>
    </message>
    <message>
        <source>같은 버전 안에서 빌드를 구분하는 번호입니다.</source>
        <translation>同じバージョン内でビルドを区別する番号です。</translation>
    </message>
    <message>
        <source>Xcode 의 CURRENT_PROJECT_VERSION 에서 정해집니다.</source>
        <translation>XcodeのCURRENT_PROJECT_VERSIONで決まります。</translation>
    </message>
    <message>
        <source>같은 버전으로 App Store Connect 에 다시 올리려면 빌드 번호를 올려야 합니다.</source>
        <translation>同じバージョンでApp Store Connectに再アップロードするには、ビルド番号を上げる必要があります。</translation>
    </message>
    <message>
        <source>이 앱을 설치할 수 있는 가장 낮은 iOS 버전입니다.</source>
        <translation>このアプリをインストールできる最も低いiOSのバージョンです。</translation>
    </message>
    <message>
        <source>Xcode 의 iOS Deployment Target 에서 정해집니다.</source>
        <translation>XcodeのiOS Deployment Targetで決まります。</translation>
    </message>
    <message>
        <source>이보다 낮은 iOS 기기는 App Store 에서 앱을 받을 수 없습니다.</source>
        <translation>これより低いiOSのデバイスでは、App Storeからアプリをダウンロードできません。</translation>
    </message>
    <message>
        <source>앱이 지원하는 기기 종류입니다 (1 = iPhone, 2 = iPad).</source>
        <translation>アプリが対応するデバイスの種類です (1 = iPhone、2 = iPad)。</translation>
    </message>
    <message>
        <source>Xcode 의 TARGETED_DEVICE_FAMILY 에서 정해집니다.</source>
        <translation>XcodeのTARGETED_DEVICE_FAMILYで決まります。</translation>
    </message>
    <message>
        <source>iPhone 전용 앱도 iPad 에서 호환 모드로 실행될 수 있습니다.</source>
        <translation>iPhone専用アプリもiPadで互換モードで実行できる場合があります。</translation>
    </message>
    <message>
        <source>출시 후 지원 기기를 빼는 업데이트는 App Store Connect 에서 막힐 수 있습니다.</source>
        <translation>リリース後に対応デバイスを減らすアップデートは、App Store Connectでブロックされることがあります。</translation>
    </message>
    <message>
        <source>실행 파일에 들어 있는 CPU 아키텍처입니다.</source>
        <translation>実行ファイルに含まれるCPUアーキテクチャです。</translation>
    </message>
    <message>
        <source>iOS 기기용 앱은 arm64 가 정상입니다.</source>
        <translation>iOSデバイス用のアプリはarm64が正常です。</translation>
    </message>
    <message>
        <source>시뮬레이터용 x86_64 조각이 섞여 있으면 App Store 업로드가 거절됩니다.</source>
        <translation>シミュレータ用のx86_64スライスが混ざっていると、App Storeへのアップロードがリジェクトされます。</translation>
    </message>
    <message>
        <source>이 앱을 빌드한 Xcode 버전과 iOS SDK 입니다.</source>
        <translation>このアプリをビルドしたXcodeのバージョンとiOS SDKです。</translation>
    </message>
    <message>
        <source>Info.plist 의 DTXcode · DTSDKName 값에서 읽습니다.</source>
        <translation>Info.plistのDTXcode・DTSDKNameの値から読み込みます。</translation>
    </message>
    <message>
        <source>App Store Connect 는 정해진 날짜부터 최신 Xcode · SDK 로 만든 빌드만 받습니다.</source>
        <translation>App Store Connectは、定められた期日以降、最新のXcode・SDKで作成したビルドのみを受け付けます。</translation>
    </message>
    <message>
        <source>앱 번들 안에 함께 들어간 동적 프레임워크 · dylib 목록입니다.</source>
        <translation>アプリバンドル内に一緒に含まれる動的フレームワーク・dylibの一覧です。</translation>
    </message>
    <message>
        <source>정적 라이브러리는 실행 파일에 합쳐져 여기에 보이지 않습니다.</source>
        <translation>静的ライブラリは実行ファイルに統合されるため、ここには表示されません。</translation>
    </message>
    <message>
        <source>많을수록 앱 시작이 느려지고 크기가 커집니다.</source>
        <translation>多いほどアプリの起動が遅くなり、サイズが大きくなります。</translation>
    </message>
    <message>
        <source>위젯 · 알림 서비스 · 공유 확장처럼 앱과 함께 배포되는 확장입니다.</source>
        <translation>ウィジェット・通知サービス・共有拡張機能のように、アプリと一緒に配布される拡張機能です。</translation>
    </message>
    <message>
        <source>확장마다 번들 ID 와 프로비저닝 프로파일이 따로 필요합니다.</source>
        <translation>拡張機能ごとにバンドルIDとプロビジョニングプロファイルが別に必要です。</translation>
    </message>
    <message>
        <source>확장의 번들 ID 는 앱의 번들 ID 로 시작해야 합니다.</source>
        <translation>拡張機能のバンドルIDは、アプリのバンドルIDで始まる必要があります。</translation>
    </message>
    <message>
        <source>앱 번들과 안의 모든 코드가 서명 이후 바뀌지 않았는지 확인한 결과입니다.</source>
        <translation>アプリバンドルと中のすべてのコードが署名後に変更されていないかを確認した結果です。</translation>
    </message>
    <message>
        <source>서명 뒤에 파일을 고치거나 추가하면 검증이 실패합니다.</source>
        <translation>署名後にファイルを編集または追加すると検証に失敗します。</translation>
    </message>
    <message>
        <source>안에 든 프레임워크 · 확장도 각각 서명되어 있어야 합니다.</source>
        <translation>中に含まれるフレームワーク・拡張機能もそれぞれ署名されている必要があります。</translation>
    </message>
    <message>
        <source>「확인 불가」는 검증에 실패했다는 뜻이 아닙니다. codesign 은 macOS 에만 있어 Mac 이 아닌 컴퓨터에서는 확인할 수 없습니다.</source>
        <translation>「確認不可」は検証に失敗したという意味ではありません。codesignはmacOSにしかないため、Mac以外のコンピュータでは確認できません。</translation>
    </message>
    <message>
        <source>서명 검증에 실패한 앱은 기기에 설치되지 않고 App Store 업로드도 거절됩니다.</source>
        <translation>署名の検証に失敗したアプリはデバイスにインストールされず、App Storeへのアップロードもリジェクトされます。</translation>
    </message>
    <message>
        <source>앱을 서명한 인증서 이름입니다.</source>
        <translation>アプリに署名した証明書の名前です。</translation>
    </message>
    <message>
        <source>Apple Development 는 개발용, Apple Distribution (또는 iPhone Distribution) 은 배포용 인증서입니다.</source>
        <translation>Apple Developmentは開発用、Apple Distribution (またはiPhone Distribution) は配布用の証明書です。</translation>
    </message>
    <message>
        <source>키체인에 인증서와 개인 키가 함께 있어야 이 ID 로 서명할 수 있습니다.</source>
        <translation>キーチェーンに証明書と秘密鍵の両方がないと、このIDで署名できません。</translation>
    </message>
    <message>
        <source>Apple 개발자 계정(팀)을 나타내는 10자리 식별자입니다.</source>
        <translation>Apple Developerアカウント (チーム) を表す10桁の識別子です。</translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트의 Membership 에서 확인할 수 있습니다.</source>
        <translation>Apple Developer WebサイトのMembershipで確認できます。</translation>
    </message>
    <message>
        <source>서명 인증서 · 프로파일 · App ID 가 모두 같은 팀이어야 합니다.</source>
        <translation>署名証明書・プロファイル・App IDがすべて同じチームである必要があります。</translation>
    </message>
    <message>
        <source>코드 주입 · 메모리 변조를 막는 런타임 보호 옵션입니다.</source>
        <translation>コードインジェクション・メモリ改ざんを防ぐランタイム保護のオプションです。</translation>
    </message>
    <message>
        <source>macOS 앱의 공증(notarization)에 필요한 옵션입니다.</source>
        <translation>macOSアプリの公証 (notarization) に必要なオプションです。</translation>
    </message>
    <message>
        <source>iOS 앱은 시스템이 보호하므로 꺼져 있어도 괜찮습니다.</source>
        <translation>iOSアプリはシステムが保護するため、オフでも問題ありません。</translation>
    </message>
    <message>
        <source>서명된 실행 파일의 코드 디렉터리 해시입니다.</source>
        <translation>署名された実行ファイルのコードディレクトリのハッシュです。</translation>
    </message>
    <message>
        <source>서명된 코드가 조금이라도 바뀌면 값이 달라집니다.</source>
        <translation>署名されたコードが少しでも変わると値が変わります。</translation>
    </message>
    <message>
        <source>두 빌드가 같은지 비교할 때 씁니다.</source>
        <translation>2つのビルドが同じかどうかを比較するときに使います。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일</source>
        <translation>プロビジョニングプロファイル</translation>
    </message>
    <message>
        <source>어떤 인증서로 서명한 앱을 어떤 기기에 설치할 수 있는지 Apple 이 허가한 파일입니다.</source>
        <translation>どの証明書で署名したアプリをどのデバイスにインストールできるかをAppleが許可したファイルです。</translation>
    </message>
    <message>
        <source>앱 번들 안의 embedded.mobileprovision 에 들어 있습니다.</source>
        <translation>アプリバンドル内のembedded.mobileprovisionに含まれています。</translation>
    </message>
    <message>
        <source>팀 · App ID · 인증서 · entitlements 와, Development · Ad Hoc 이면 기기 목록을 담습니다.</source>
        <translation>チーム・App ID・証明書・entitlementsと、Development・Ad Hocの場合はデバイスの一覧を含みます。</translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트나 Xcode 자동 서명이 만듭니다.</source>
        <translation>Apple Developer WebサイトまたはXcodeの自動署名が作成します。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일마다 붙는 고유 번호입니다.</source>
        <translation>プロビジョニングプロファイルごとに付く固有の番号です。</translation>
    </message>
    <message>
        <source>같은 이름의 프로파일을 다시 만들면 UUID 가 바뀝니다.</source>
        <translation>同じ名前のプロファイルを再生成するとUUIDが変わります。</translation>
    </message>
    <message>
        <source>Mac 에 설치된 프로파일 파일을 이 UUID 로 찾을 수 있습니다.</source>
        <translation>Macにインストールされているプロファイルファイルは、このUUIDで探せます。</translation>
    </message>
    <message>
        <source>이 프로파일로 할 수 있는 배포 방식입니다.</source>
        <translation>このプロファイルで可能な配布方式です。</translation>
    </message>
    <message>
        <source>Development: 등록된 기기에서 개발 · 디버깅용.</source>
        <translation>Development: 登録されたデバイスでの開発・デバッグ用。</translation>
    </message>
    <message>
        <source>Ad Hoc: 등록된 기기(UDID)에 직접 배포 · OTA 설치용.</source>
        <translation>Ad Hoc: 登録されたデバイス (UDID) への直接配布・OTAインストール用。</translation>
    </message>
    <message>
        <source>Enterprise (In-House): 기업 계정에서 사내 기기 전체에 배포용.</source>
        <translation>Enterprise (In-House): 企業アカウントで社内のデバイス全体に配布する用。</translation>
    </message>
    <message>
        <source>App Store: App Store Connect · TestFlight 업로드용 (기기에 직접 설치 불가).</source>
        <translation>App Store: App Store Connect・TestFlightへのアップロード用 (デバイスに直接インストール不可)。</translation>
    </message>
    <message>
        <source>Export 방식과 프로파일 종류가 맞지 않으면 내보내기 · 설치 · 업로드가 실패합니다.</source>
        <translation>Export方式とプロファイルの種類が一致しないと、エクスポート・インストール・アップロードに失敗します。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 더 이상 유효하지 않게 되는 날짜입니다.</source>
        <translation>プロビジョニングプロファイルが無効になる日付です。</translation>
    </message>
    <message>
        <source>만료되면 이 프로파일로 서명한 Development · Ad Hoc · Enterprise 앱이 기기에서 실행되지 않습니다.</source>
        <translation>期限が切れると、このプロファイルで署名したDevelopment・Ad Hoc・Enterpriseのアプリはデバイスで実行されなくなります。</translation>
    </message>
    <message>
        <source>만료 전에 프로파일을 다시 만들어 새로 서명해야 합니다.</source>
        <translation>期限が切れる前にプロファイルを再生成して署名し直す必要があります。</translation>
    </message>
    <message>
        <source>App Store 로 배포된 앱은 프로파일 만료와 상관없이 계속 실행됩니다.</source>
        <translation>App Storeで配信されたアプリは、プロファイルの有効期限に関係なく実行され続けます。</translation>
    </message>
    <message>
        <source>이 프로파일로 설치할 수 있게 등록된 기기 수입니다.</source>
        <translation>このプロファイルでインストールできるよう登録されたデバイスの数です。</translation>
    </message>
    <message>
        <source>Development · Ad Hoc 프로파일은 여기에 등록된 기기(UDID)에만 설치됩니다.</source>
        <translation>Development・Ad Hocのプロファイルは、ここに登録されたデバイス (UDID) にのみインストールされます。</translation>
    </message>
    <message>
        <source>새 기기를 추가하면 프로파일을 다시 만들고 앱을 다시 서명해야 합니다.</source>
        <translation>新しいデバイスを追加したら、プロファイルを再生成してアプリに再署名する必要があります。</translation>
    </message>
    <message>
        <source>Enterprise · App Store 프로파일에는 기기 목록이 없습니다.</source>
        <translation>Enterprise・App Storeのプロファイルにはデバイスの一覧がありません。</translation>
    </message>
    <message>
        <source>프로파일이 허가한 앱 식별자입니다 (팀 ID.번들 ID).</source>
        <translation>プロファイルが許可したアプリの識別子です (チームID.バンドルID)。</translation>
    </message>
    <message>
        <source>앱의 번들 ID 가 이 App ID 에 맞아야 설치됩니다.</source>
        <translation>アプリのバンドルIDがこのApp IDに一致しないとインストールされません。</translation>
    </message>
    <message>
        <source>와일드카드(*) App ID 는 여러 앱에 쓸 수 있지만 푸시 같은 기능은 쓸 수 없습니다.</source>
        <translation>ワイルドカード (*) のApp IDは複数のアプリに使えますが、プッシュ通知のような機能は使えません。</translation>
    </message>
    <message>
        <source>디버거(Xcode)가 앱 프로세스에 붙을 수 있게 허용하는 entitlement 입니다.</source>
        <translation>デバッガ (Xcode) がアプリのプロセスにアタッチできるようにするentitlementです。</translation>
    </message>
    <message>
        <source>Development 프로파일로 서명하면 자동으로 true 가 됩니다.</source>
        <translation>Developmentプロファイルで署名すると自動でtrueになります。</translation>
    </message>
    <message>
        <source>배포용 빌드에 true 가 들어가면 App Store 업로드가 거절될 수 있습니다.</source>
        <translation>配布用ビルドにtrueが含まれると、App Storeへのアップロードがリジェクトされることがあります。</translation>
    </message>
    <message>
        <source>푸시 알림(APNs)이 어느 서버 환경을 쓰는지 나타냅니다.</source>
        <translation>プッシュ通知 (APNs) がどのサーバー環境を使うかを示します。</translation>
    </message>
    <message>
        <source>development 는 APNs sandbox 서버, production 은 운영 서버를 씁니다.</source>
        <translation>developmentはAPNsのsandboxサーバー、productionは本番サーバーを使います。</translation>
    </message>
    <message>
        <source>배포 프로파일로 서명하면 production 이 됩니다.</source>
        <translation>配布用プロファイルで署名するとproductionになります。</translation>
    </message>
    <message>
        <source>배포용 빌드가 development 이면 실제 사용자 기기에 푸시 알림이 가지 않습니다.</source>
        <translation>配布用ビルドがdevelopmentの場合、実際のユーザのデバイスにプッシュ通知が届きません。</translation>
    </message>
    <message>
        <source>앱이 쓰도록 허가받은 시스템 기능 목록입니다 (푸시 · App Group · Associated Domains 등).</source>
        <translation>アプリが使用を許可されたシステム機能の一覧です (プッシュ通知・App Group・Associated Domainsなど)。</translation>
    </message>
    <message>
        <source>코드 서명에 들어 있으며, 프로비저닝 프로파일이 허가한 항목만 쓸 수 있습니다.</source>
        <translation>コード署名に含まれ、プロビジョニングプロファイルが許可した項目のみ使えます。</translation>
    </message>
    <message>
        <source>Xcode 의 Signing &amp; Capabilities 에서 켠 기능이 들어갑니다.</source>
        <translation>XcodeのSigning &amp; Capabilitiesで有効にした機能が含まれます。</translation>
    </message>
    <message>
        <source>Entitlements 카드에서 항목마다 설명을 볼 수 있습니다.</source>
        <translation>Entitlementsカードで項目ごとの説明を確認できます。</translation>
    </message>
    <message>
        <source>앱이 수집하는 데이터 · 추적 여부 · 필수 사유 API 사용 이유를 선언한 파일입니다.</source>
        <translation>アプリが収集するデータ・トラッキングの有無・必須理由APIの使用理由を申告したファイルです。</translation>
    </message>
    <message>
        <source>앱 번들 최상위의 PrivacyInfo.xcprivacy 파일입니다.</source>
        <translation>アプリバンドルの最上位にあるPrivacyInfo.xcprivacyファイルです。</translation>
    </message>
    <message>
        <source>App Store Connect 는 앱과 SDK 의 매니페스트를 모아 개인정보 보고서를 만듭니다.</source>
        <translation>App Store Connectは、アプリとSDKのマニフェストを集めてプライバシーレポートを作成します。</translation>
    </message>
    <message>
        <source>앱 번들 최상위에 PrivacyInfo.xcprivacy 가 없습니다.</source>
        <translation>アプリバンドルの最上位にPrivacyInfo.xcprivacyがありません。</translation>
    </message>
    <message>
        <source>UserDefaults · 파일 타임스탬프 같은 필수 사유 API 를 쓰면 사용 이유를 선언해야 합니다.</source>
        <translation>UserDefaults・ファイルのタイムスタンプのような必須理由APIを使う場合は、使用理由を申告する必要があります。</translation>
    </message>
    <message>
        <source>프레임워크 안에만 매니페스트가 있는 경우도 이 경고가 뜰 수 있습니다.</source>
        <translation>フレームワーク内にのみマニフェストがある場合も、この警告が表示されることがあります。</translation>
    </message>
    <message>
        <source>필수 사유 API 를 쓰는데 선언이 없으면 App Store 제출 시 거절 메일을 받을 수 있습니다.</source>
        <translation>必須理由APIを使っているのに申告がないと、App Storeへの提出時にリジェクトのメールが届くことがあります。</translation>
    </message>
    <message>
        <source>런처(홈 화면)에 보이는 앱 이름입니다.</source>
        <translation>ランチャー (ホーム画面) に表示されるアプリ名です。</translation>
    </message>
    <message>
        <source>매니페스트 application 의 android:label 에서 읽습니다.</source>
        <translation>マニフェストのapplicationのandroid:labelから読み込みます。</translation>
    </message>
    <message>
        <source>strings.xml 로 언어마다 다르게 보일 수 있습니다.</source>
        <translation>strings.xmlで言語ごとに異なる表示にできます。</translation>
    </message>
    <message>
        <source>Play 스토어의 앱 이름은 Play Console 에서 따로 정합니다.</source>
        <translation>Playストアのアプリ名は、Play Consoleで別に設定します。</translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>パッケージ名</translation>
    </message>
    <message>
        <source>build.gradle 의 applicationId 에서 정해집니다.</source>
        <translation>build.gradleのapplicationIdで決まります。</translation>
    </message>
    <message>
        <source>Google Play 에 한 번 올린 뒤에는 바꿀 수 없습니다.</source>
        <translation>Google Playに一度アップロードした後は変更できません。</translation>
    </message>
    <message>
        <source>같은 패키지 이름의 앱은 같은 서명 키로만 업데이트됩니다.</source>
        <translation>同じパッケージ名のアプリは、同じ署名鍵でのみアップデートできます。</translation>
    </message>
    <message>
        <source>사용자에게 보이는 버전 문자열입니다 (예: 1.2.0).</source>
        <translation>ユーザーに表示されるバージョン文字列です (例: 1.2.0)。</translation>
    </message>
    <message>
        <source>build.gradle 의 versionName 에서 정해집니다.</source>
        <translation>build.gradleのversionNameで決まります。</translation>
    </message>
    <message>
        <source>설치 · 업데이트 판단에는 쓰이지 않고 화면 표시용입니다.</source>
        <translation>インストール・アップデートの判定には使われず、画面表示用です。</translation>
    </message>
    <message>
        <source>업데이트 순서를 판단하는 정수 버전입니다.</source>
        <translation>アップデートの順序を判定する整数のバージョンです。</translation>
    </message>
    <message>
        <source>Google Play 에 올릴 때마다 이전 빌드보다 커야 합니다.</source>
        <translation>Google Playにアップロードするたびに、以前のビルドより大きくする必要があります。</translation>
    </message>
    <message>
        <source>기기에 설치된 것보다 작은 versionCode 는 설치(다운그레이드)되지 않습니다.</source>
        <translation>デバイスにインストールされているものより小さいversionCodeはインストール (ダウングレード) されません。</translation>
    </message>
    <message>
        <source>최댓값은 2100000000 입니다.</source>
        <translation>最大値は2100000000です。</translation>
    </message>
    <message>
        <source>이 앱을 설치할 수 있는 가장 낮은 Android API 레벨입니다.</source>
        <translation>このアプリをインストールできる最も低いAndroid APIレベルです。</translation>
    </message>
    <message>
        <source>build.gradle 의 minSdk 에서 정해집니다.</source>
        <translation>build.gradleのminSdkで決まります。</translation>
    </message>
    <message>
        <source>이보다 낮은 Android 기기는 Google Play 에서 설치 대상에서 빠집니다.</source>
        <translation>これより低いAndroidデバイスは、Google Playでインストール対象から外れます。</translation>
    </message>
    <message>
        <source>라이브러리가 요구하는 minSdk 보다 낮으면 빌드가 실패합니다.</source>
        <translation>ライブラリが要求するminSdkより低いとビルドに失敗します。</translation>
    </message>
    <message>
        <source>앱이 어느 Android 버전의 동작 방식에 맞춰 만들어졌는지 나타냅니다.</source>
        <translation>アプリがどのAndroidバージョンの動作仕様に合わせて作られたかを示します。</translation>
    </message>
    <message>
        <source>높을수록 새 Android 버전의 보안 · 개인정보 제한이 앱에 적용됩니다.</source>
        <translation>高いほど、新しいAndroidバージョンのセキュリティ・プライバシーの制限がアプリに適用されます。</translation>
    </message>
    <message>
        <source>Google Play 는 신규 앱 · 업데이트에 최근 API 레벨 이상의 targetSdk 를 요구합니다.</source>
        <translation>Google Playは、新規アプリ・アップデートに最近のAPIレベル以上のtargetSdkを要求します。</translation>
    </message>
    <message>
        <source>앱을 컴파일할 때 쓴 Android SDK 버전입니다.</source>
        <translation>アプリのコンパイルに使ったAndroid SDKのバージョンです。</translation>
    </message>
    <message>
        <source>빌드에만 쓰이며 어느 기기에 설치되는지와는 관계없습니다.</source>
        <translation>ビルドにのみ使われ、どのデバイスにインストールされるかとは関係ありません。</translation>
    </message>
    <message>
        <source>새 라이브러리는 더 높은 compileSdk 를 요구하기도 합니다.</source>
        <translation>新しいライブラリは、より高いcompileSdkを要求することもあります。</translation>
    </message>
    <message>
        <source>네이티브 라이브러리(.so)가 들어 있는 CPU 종류입니다.</source>
        <translation>ネイティブライブラリ (.so) が含まれるCPUの種類です。</translation>
    </message>
    <message>
        <source>arm64-v8a: 대부분의 최신 Android 폰 (64비트 ARM).</source>
        <translation>arm64-v8a: ほとんどの最新のAndroidスマートフォン (64ビットARM)。</translation>
    </message>
    <message>
        <source>armeabi-v7a: 오래된 32비트 ARM 기기.</source>
        <translation>armeabi-v7a: 古い32ビットARMのデバイス。</translation>
    </message>
    <message>
        <source>x86 · x86_64: 에뮬레이터 · 일부 크롬북.</source>
        <translation>x86・x86_64: エミュレータ・一部のChromebook。</translation>
    </message>
    <message>
        <source>없으면 Java · Kotlin 코드만 있는 앱이라 모든 기기에서 실행됩니다.</source>
        <translation>ない場合はJava・Kotlinのコードのみのアプリのため、すべてのデバイスで実行されます。</translation>
    </message>
    <message>
        <source>Google Play 는 네이티브 코드가 있는 앱에 64비트(arm64-v8a) 라이브러리를 요구합니다.</source>
        <translation>Google Playは、ネイティブコードを含むアプリに64ビット (arm64-v8a) のライブラリを要求します。</translation>
    </message>
    <message>
        <source>Java · Kotlin 코드를 Android 실행 형식으로 바꾼 파일 수입니다.</source>
        <translation>Java・KotlinのコードをAndroidの実行形式に変換したファイルの数です。</translation>
    </message>
    <message>
        <source>메서드가 65,536개를 넘으면 classes2.dex … 로 나뉩니다 (멀티덱스).</source>
        <translation>メソッドが65,536個を超えると、classes2.dex … に分割されます (マルチDEX)。</translation>
    </message>
    <message>
        <source>R8 축소를 켜면 쓰지 않는 코드가 빠져 줄어듭니다.</source>
        <translation>R8の縮小を有効にすると、使われていないコードが除かれて少なくなります。</translation>
    </message>
    <message>
        <source>리소스에 번역이 들어 있는 언어 수입니다.</source>
        <translation>リソースに翻訳が含まれている言語の数です。</translation>
    </message>
    <message>
        <source>AndroidX · Google Play 서비스 같은 라이브러리의 번역까지 합쳐져 실제보다 많게 나올 수 있습니다.</source>
        <translation>AndroidX・Google Play開発者サービスのようなライブラリの翻訳まで合算され、実際より多く表示されることがあります。</translation>
    </message>
    <message>
        <source>build.gradle 의 localeFilters (resourceConfigurations) 로 필요한 언어만 남길 수 있습니다.</source>
        <translation>build.gradleのlocaleFilters (resourceConfigurations) で必要な言語だけを残せます。</translation>
    </message>
    <message>
        <source>홈 화면 아이콘을 눌렀을 때 처음 열리는 화면입니다.</source>
        <translation>ホーム画面のアイコンをタップしたときに最初に開く画面です。</translation>
    </message>
    <message>
        <source>intent-filter 에 MAIN 액션과 LAUNCHER 카테고리가 있는 액티비티입니다.</source>
        <translation>intent-filterにMAINアクションとLAUNCHERカテゴリがあるアクティビティです。</translation>
    </message>
    <message>
        <source>없으면 홈 화면에 아이콘이 생기지 않습니다.</source>
        <translation>ない場合、ホーム画面にアイコンが作成されません。</translation>
    </message>
    <message>
        <source>APK 서명이 올바르고 서명 이후 파일이 바뀌지 않았는지 확인한 결과입니다.</source>
        <translation>APKの署名が正しく、署名後にファイルが変更されていないかを確認した結果です。</translation>
    </message>
    <message>
        <source>서명 스킴마다 서명과 파일 무결성을 확인합니다.</source>
        <translation>署名スキームごとに署名とファイルの完全性を確認します。</translation>
    </message>
    <message>
        <source>서명한 뒤에 zipalign 을 하거나 파일을 고치면 검증이 실패합니다.</source>
        <translation>署名した後にzipalignを行ったりファイルを編集したりすると検証に失敗します。</translation>
    </message>
    <message>
        <source>서명 검증에 실패한 APK 는 기기에 설치되지 않고 Google Play 에 올릴 수도 없습니다.</source>
        <translation>署名の検証に失敗したAPKはデバイスにインストールされず、Google Playにアップロードすることもできません。</translation>
    </message>
    <message>
        <source>APK 에 들어 있는 서명 방식입니다.</source>
        <translation>APKに含まれる署名方式です。</translation>
    </message>
    <message>
        <source>v1 (JAR 서명): Android 7.0 미만 기기에서 필요합니다.</source>
        <translation>v1 (JAR署名): Android 7.0未満のデバイスで必要です。</translation>
    </message>
    <message>
        <source>v2: Android 7.0+ · 파일 전체를 서명해 더 빠르고 안전합니다.</source>
        <translation>v2: Android 7.0以降。ファイル全体に署名するため、より高速で安全です。</translation>
    </message>
    <message>
        <source>v3: Android 9+ · 서명 키 교체(키 순환) 정보를 담습니다. v3.1 은 Android 13+ 에서 교체된 키를 쓰게 합니다.</source>
        <translation>v3: Android 9以降。署名鍵の交換 (鍵のローテーション) 情報を含みます。v3.1はAndroid 13以降で交換後の鍵を使わせます。</translation>
    </message>
    <message>
        <source>v4: Android 11+ · 증분 설치(adb install --incremental)용 .idsig 파일로 따로 만듭니다.</source>
        <translation>v4: Android 11以降。増分インストール (adb install --incremental) 用の.idsigファイルとして別に作成します。</translation>
    </message>
    <message>
        <source>minSdk 가 24 미만인데 v1 서명이 없으면 오래된 기기에 설치되지 않습니다.</source>
        <translation>minSdkが24未満なのにv1署名がないと、古いデバイスにインストールされません。</translation>
    </message>
    <message>
        <source>AAB (또는 APK v1) 에 들어 있는 JAR 방식 서명 상태입니다.</source>
        <translation>AAB (またはAPK v1) に含まれるJAR方式の署名の状態です。</translation>
    </message>
    <message>
        <source>AAB 는 JAR 방식으로만 서명되며, Google Play 가 받은 뒤 기기용 APK 를 다시 서명합니다.</source>
        <translation>AABはJAR方式でのみ署名され、Google Playが受け取った後にデバイス用のAPKに署名し直します。</translation>
    </message>
    <message>
        <source>META-INF 의 *.SF · *.RSA (또는 *.EC) · MANIFEST.MF 로 이루어집니다.</source>
        <translation>META-INFの*.SF・*.RSA (または*.EC)・MANIFEST.MFで構成されます。</translation>
    </message>
    <message>
        <source>서명되지 않았거나 서명이 손상된 AAB 는 Play Console 에 업로드할 수 없습니다.</source>
        <translation>署名されていないか署名が破損したAABは、Play Consoleにアップロードできません。</translation>
    </message>
    <message>
        <source>JDK 의 jarsigner 로 JAR 서명을 다시 확인한 결과입니다.</source>
        <translation>JDKのjarsignerでJAR署名を再確認した結果です。</translation>
    </message>
    <message>
        <source>서명 이후 파일이 바뀌지 않았는지 한 번 더 확인합니다.</source>
        <translation>署名後にファイルが変更されていないかをもう一度確認します。</translation>
    </message>
    <message>
        <source>서명 인증서의 소유자 정보입니다 (CN=이름, O=조직 …).</source>
        <translation>署名証明書の所有者情報です (CN=名前、O=組織 …)。</translation>
    </message>
    <message>
        <source>키스토어를 만들 때 입력한 이름 · 조직 · 국가가 들어 있습니다.</source>
        <translation>キーストアの作成時に入力した名前・組織・国が含まれます。</translation>
    </message>
    <message>
        <source>CN=Android Debug 이면 Android Studio 가 만든 디버그 키입니다.</source>
        <translation>CN=Android Debugの場合は、Android Studioが作成したデバッグキーです。</translation>
    </message>
    <message>
        <source>서명에 쓴 키가 디버그 키인지, 알고리즘과 길이는 무엇인지 나타냅니다.</source>
        <translation>署名に使った鍵がデバッグキーかどうか、アルゴリズムと長さを示します。</translation>
    </message>
    <message>
        <source>디버그 키는 Android Studio 가 PC 마다 자동으로 만든 키입니다.</source>
        <translation>デバッグキーは、Android StudioがPCごとに自動で作成する鍵です。</translation>
    </message>
    <message>
        <source>RSA 2048비트 이상이 일반적입니다.</source>
        <translation>RSA 2048ビット以上が一般的です。</translation>
    </message>
    <message>
        <source>디버그 키로 서명한 앱은 Google Play 에 올릴 수 없습니다. 릴리스 키스토어로 다시 서명하세요.</source>
        <translation>デバッグキーで署名したアプリはGoogle Playにアップロードできません。リリース用のキーストアで署名し直してください。</translation>
    </message>
    <message>
        <source>서명 인증서의 유효 기간 끝 날짜입니다.</source>
        <translation>署名証明書の有効期間の終了日です。</translation>
    </message>
    <message>
        <source>Android 는 설치할 때 인증서 만료일을 확인하지 않지만, 같은 키로 계속 업데이트해야 합니다.</source>
        <translation>Androidはインストール時に証明書の有効期限を確認しませんが、同じ鍵でアップデートし続ける必要があります。</translation>
    </message>
    <message>
        <source>Google Play 는 업로드 키 · 앱 서명 키가 2033년 10월 22일 이후까지 유효해야 한다고 요구합니다.</source>
        <translation>Google Playは、アップロード鍵・アプリ署名鍵が2033年10月22日より後まで有効であることを要求します。</translation>
    </message>
    <message>
        <source>키스토어를 만들 때 유효 기간을 25년 이상으로 두는 것이 일반적입니다.</source>
        <translation>キーストアの作成時に有効期間を25年以上にするのが一般的です。</translation>
    </message>
    <message>
        <source>디버거 연결과 run-as 로 앱 내부 데이터 접근을 허용하는 설정입니다.</source>
        <translation>デバッガの接続とrun-asによるアプリ内部データへのアクセスを許可する設定です。</translation>
    </message>
    <message>
        <source>debug 빌드 타입은 자동으로 켜집니다.</source>
        <translation>debugビルドタイプでは自動でオンになります。</translation>
    </message>
    <message>
        <source>릴리스 빌드에는 없어야 합니다.</source>
        <translation>リリースビルドにはあってはいけません。</translation>
    </message>
    <message>
        <source>debuggable 앱은 Google Play 에 올릴 수 없고, 기기에서 앱 데이터가 쉽게 드러납니다.</source>
        <translation>debuggableのアプリはGoogle Playにアップロードできず、デバイス上でアプリのデータが容易に見えてしまいます。</translation>
    </message>
    <message>
        <source>testOnly 앱은 Google Play 에 올릴 수 없습니다. Build › Generate Signed Bundle/APK 로 다시 만드세요.</source>
        <translation>testOnlyのアプリはGoogle Playにアップロードできません。Build › Generate Signed Bundle/APKで作成し直してください。</translation>
    </message>
    <message>
        <source>R8 · ProGuard 로 바꾼 클래스 · 메서드 이름을 원래 이름으로 되돌리는 매핑 파일이 AAB 에 들어 있는지입니다.</source>
        <translation>R8・ProGuardで変換したクラス・メソッド名を元の名前に戻すマッピングファイルがAABに含まれているかどうかです。</translation>
    </message>
    <message>
        <source>들어 있으면 Play Console 이 크래시 · ANR 스택을 원래 이름으로 보여 줍니다.</source>
        <translation>含まれていれば、Play Consoleがクラッシュ・ANRのスタックを元の名前で表示します。</translation>
    </message>
    <message>
        <source>없으면 Play Console › App Bundle 탐색기에서 mapping.txt 를 직접 올릴 수 있습니다.</source>
        <translation>ない場合は、Play Console › App Bundle エクスプローラでmapping.txtを直接アップロードできます。</translation>
    </message>
    <message>
        <source>난독화를 쓰지 않는 앱이면 없어도 됩니다.</source>
        <translation>難読化を使わないアプリなら、なくても構いません。</translation>
    </message>
    <message>
        <source>네이티브(.so) 크래시 스택을 함수 이름으로 풀기 위한 심볼 파일이 들어 있는지입니다.</source>
        <translation>ネイティブ (.so) のクラッシュのスタックを関数名に変換するためのシンボルファイルが含まれているかどうかです。</translation>
    </message>
    <message>
        <source>build.gradle 의 ndk.debugSymbolLevel (SYMBOL_TABLE · FULL) 을 설정하면 AAB 에 들어갑니다.</source>
        <translation>build.gradleのndk.debugSymbolLevel (SYMBOL_TABLE・FULL) を設定するとAABに含まれます。</translation>
    </message>
    <message>
        <source>들어 있으면 Play Console 이 네이티브 크래시 스택을 함수 이름으로 보여 줍니다.</source>
        <translation>含まれていれば、Play Consoleがネイティブのクラッシュのスタックを関数名で表示します。</translation>
    </message>
    <message>
        <source>네이티브 코드가 없는 앱이면 없어도 됩니다.</source>
        <translation>ネイティブコードのないアプリなら、なくても構いません。</translation>
    </message>
    <message>
        <source>IPA 에 들어 있는 이름은 홈 화면 아이콘 아래에 보이는 이름입니다.</source>
        <translation>IPAに含まれる名前は、ホーム画面のアイコンの下に表示される名前です。</translation>
    </message>
    <message>
        <source>App Store 에 보이는 앱 이름은 App Store Connect 에서 따로 정하며 30자까지입니다.</source>
        <translation>App Storeに表示されるアプリ名はApp Store Connectで別に設定し、30文字までです。</translation>
    </message>
    <message>
        <source>서명 인증서 · 프로파일에 들어 있는 팀(개발자 계정) 이름입니다.</source>
        <translation>署名証明書・プロファイルに含まれるチーム (デベロッパアカウント) の名前です。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지에 개발자 이름으로 표시됩니다.</source>
        <translation>App Storeの製品ページにデベロッパ名として表示されます。</translation>
    </message>
    <message>
        <source>개인 계정은 본인 이름, 조직 계정은 등록한 법인 이름이 보입니다.</source>
        <translation>個人アカウントは本人の名前、組織アカウントは登録した法人名が表示されます。</translation>
    </message>
    <message>
        <source>이 IPA 파일의 크기입니다.</source>
        <translation>このIPAファイルのサイズです。</translation>
    </message>
    <message>
        <source>App Store 는 앱 시닝(App Thinning)으로 기기에 맞는 리소스 · 아키텍처만 내려보내 실제 다운로드는 더 작습니다.</source>
        <translation>App Storeは、App Thinningでデバイスに合ったリソース・アーキテクチャのみを配信するため、実際のダウンロードはより小さくなります。</translation>
    </message>
    <message>
        <source>제품 페이지의 크기는 기기마다 다르게 표시됩니다.</source>
        <translation>製品ページのサイズはデバイスごとに異なって表示されます。</translation>
    </message>
    <message>
        <source>App Store Connect › TestFlight 빌드의 &apos;App Store 파일 크기&apos; 에서 기기별 크기를 볼 수 있습니다.</source>
        <translation>App Store Connect › TestFlightのビルドの「App Storeのファイルサイズ」でデバイスごとのサイズを確認できます。</translation>
    </message>
    <message>
        <source>IPA 를 풀었을 때 앱 번들(.app) 전체 크기입니다.</source>
        <translation>IPAを展開したときのアプリバンドル (.app) 全体のサイズです。</translation>
    </message>
    <message>
        <source>앱 시닝 때문에 기기에서 실제로 차지하는 공간은 이보다 작을 수 있습니다.</source>
        <translation>App Thinningにより、デバイスで実際に占める容量はこれより小さいことがあります。</translation>
    </message>
    <message>
        <source>앱이 실행 중에 만드는 데이터 · 캐시는 들어가지 않습니다.</source>
        <translation>アプリが実行中に作成するデータ・キャッシュは含まれません。</translation>
    </message>
    <message>
        <source>앱의 분류입니다.</source>
        <translation>アプリの分類です。</translation>
    </message>
    <message>
        <source>App Store 의 카테고리는 App Store Connect 의 앱 정보에서 정합니다.</source>
        <translation>App Storeのカテゴリは、App Store Connectのアプリ情報で設定します。</translation>
    </message>
    <message>
        <source>Xcode 의 App Category 설정이 이 값이 됩니다.</source>
        <translation>XcodeのApp Categoryの設定がこの値になります。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지 &apos;호환성&apos; 에 표시될 기기 · 최소 OS 입니다.</source>
        <translation>App Storeの製品ページの「互換性」に表示されるデバイス・最小OSです。</translation>
    </message>
    <message>
        <source>UIDeviceFamily 와 MinimumOSVersion 으로 정해집니다.</source>
        <translation>UIDeviceFamilyとMinimumOSVersionで決まります。</translation>
    </message>
    <message>
        <source>Apple Silicon Mac · Vision Pro 에서 iPad 앱을 쓸 수 있는지는 App Store Connect 에서 정합니다.</source>
        <translation>Appleシリコン搭載Mac・Vision ProでiPadアプリを使えるかどうかは、App Store Connectで設定します。</translation>
    </message>
    <message>
        <source>앱 번들에 들어 있는 현지화 언어 목록입니다.</source>
        <translation>アプリバンドルに含まれるローカライズ言語の一覧です。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 &apos;언어&apos; 는 앱 번들의 .lproj 폴더를 기준으로 표시됩니다.</source>
        <translation>App Storeの製品ページの「言語」は、アプリバンドルの.lprojフォルダに基づいて表示されます。</translation>
    </message>
    <message>
        <source>Base.lproj 는 언어가 아니라 기본 리소스라 목록에서 뺍니다.</source>
        <translation>Base.lprojは言語ではなくデフォルトのリソースのため、一覧から除外します。</translation>
    </message>
    <message>
        <source>서드파티 SDK 의 번역 폴더가 섞여 실제보다 많게 표시될 수 있습니다.</source>
        <translation>サードパーティSDKの翻訳フォルダが混ざり、実際より多く表示されることがあります。</translation>
    </message>
    <message>
        <source>Info.plist 에 적힌 저작권 문구입니다.</source>
        <translation>Info.plistに記載された著作権の表記です。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 저작권은 App Store Connect 의 &apos;저작권&apos; 항목에서 따로 정합니다.</source>
        <translation>App Storeの製品ページの著作権は、App Store Connectの「著作権」項目で別に設定します。</translation>
    </message>
    <message>
        <source>이 앱을 설치하려면 기기에 반드시 있어야 하는 기능입니다 (예: arm64, nfc, arkit).</source>
        <translation>このアプリをインストールするためにデバイスに必須の機能です (例: arm64、nfc、arkit)。</translation>
    </message>
    <message>
        <source>해당 기능이 없는 기기는 App Store 에서 앱을 받을 수 없습니다.</source>
        <translation>その機能がないデバイスは、App Storeからアプリをダウンロードできません。</translation>
    </message>
    <message>
        <source>대부분의 앱은 arm64 정도만 있으면 충분합니다.</source>
        <translation>ほとんどのアプリはarm64程度があれば十分です。</translation>
    </message>
    <message>
        <source>이미 출시한 앱의 업데이트에서 항목을 추가하면 기존 사용자 기기가 업데이트 대상에서 빠질 수 있어 App Store Connect 에서 거절될 수 있습니다.</source>
        <translation>リリース済みのアプリのアップデートで項目を追加すると、既存のユーザのデバイスがアップデート対象から外れる可能性があるため、App Store Connectでリジェクトされることがあります。</translation>
    </message>
    <message>
        <source>프라이버시 매니페스트에서 앱이 사용자를 &apos;추적&apos; 한다고 선언했는지입니다.</source>
        <translation>プライバシーマニフェストで、アプリがユーザを「トラッキング」すると申告しているかどうかです。</translation>
    </message>
    <message>
        <source>예이면 App Tracking Transparency 허용을 받은 뒤에만 추적해야 합니다.</source>
        <translation>「はい」の場合は、App Tracking Transparencyの許可を得た後にのみトラッキングする必要があります。</translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보 &apos;추적&apos; 답변과 맞아야 합니다.</source>
        <translation>App Store Connectのアプリのプライバシーの「トラッキング」の回答と一致している必要があります。</translation>
    </message>
    <message>
        <source>추적에 쓰는 인터넷 도메인 목록입니다.</source>
        <translation>トラッキングに使うインターネットドメインの一覧です。</translation>
    </message>
    <message>
        <source>사용자가 추적을 허용하지 않으면 iOS 가 이 도메인으로 가는 연결을 막습니다.</source>
        <translation>ユーザがトラッキングを許可しない場合、iOSはこれらのドメインへの接続をブロックします。</translation>
    </message>
    <message>
        <source>추적에 쓰지 않는 도메인은 넣지 않습니다.</source>
        <translation>トラッキングに使わないドメインは含めません。</translation>
    </message>
    <message>
        <source>앱과 포함된 SDK 의 프라이버시 매니페스트에 선언된 수집 데이터 유형입니다.</source>
        <translation>アプリと含まれるSDKのプライバシーマニフェストで申告された収集データのタイプです。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 &apos;앱 개인정보 보호&apos; 는 App Store Connect 에서 답한 내용으로 표시됩니다.</source>
        <translation>App Storeの製品ページの「Appのプライバシー」は、App Store Connectで回答した内容で表示されます。</translation>
    </message>
    <message>
        <source>SDK 가 수집하는 데이터도 App Store Connect 에 함께 신고해야 합니다.</source>
        <translation>SDKが収集するデータもApp Store Connectで一緒に申告する必要があります。</translation>
    </message>
    <message>
        <source>사용 이유를 반드시 선언해야 하는 API(Required Reason API) 사용 선언입니다.</source>
        <translation>使用理由の申告が必須のAPI (Required Reason API) の使用申告です。</translation>
    </message>
    <message>
        <source>UserDefaults · 파일 타임스탬프 · 시스템 부팅 시간 · 디스크 공간 · 활성 키보드 API 가 해당합니다.</source>
        <translation>UserDefaults・ファイルのタイムスタンプ・システムの起動時間・ディスク容量・アクティブなキーボードのAPIが該当します。</translation>
    </message>
    <message>
        <source>Apple 이 정한 사유 코드 중 실제 사용 목적에 맞는 것을 골라야 합니다.</source>
        <translation>Appleが定めた理由コードのうち、実際の使用目的に合うものを選択する必要があります。</translation>
    </message>
    <message>
        <source>해당 API 를 쓰는데 사유 선언이 없으면 App Store 제출 시 거절될 수 있습니다.</source>
        <translation>該当するAPIを使っているのに理由の申告がないと、App Storeへの提出時にリジェクトされることがあります。</translation>
    </message>
    <message>
        <source>App Tracking Transparency 로 &apos;앱이 다른 회사의 앱 및 웹사이트에 걸친 활동을 추적하도록 허용&apos; 을 묻는지입니다.</source>
        <translation>App Tracking Transparencyで「Appが他社のAppやWebサイトを横断してあなたのアクティビティをトラッキングすることを許可」を尋ねるかどうかです。</translation>
    </message>
    <message>
        <source>사용자가 허용하지 않으면 광고 식별자(IDFA)가 0 으로 채워집니다.</source>
        <translation>ユーザが許可しない場合、広告識別子 (IDFA) は0で埋められます。</translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보에서 추적 여부를 맞게 답해야 합니다.</source>
        <translation>App Store Connectのアプリのプライバシーで、トラッキングの有無を正しく回答する必要があります。</translation>
    </message>
    <message>
        <source>APK · AAB 에 들어 있는 이름은 런처(홈 화면)에 보이는 앱 이름입니다.</source>
        <translation>APK・AABに含まれる名前は、ランチャー (ホーム画面) に表示されるアプリ名です。</translation>
    </message>
    <message>
        <source>Play 스토어에 보이는 앱 이름은 Play Console 의 기본 스토어 등록정보에서 따로 정하며 30자까지입니다.</source>
        <translation>Playストアに表示されるアプリ名は、Play Consoleのメインのストアの掲載情報で別に設定し、30文字までです。</translation>
    </message>
    <message>
        <source>서명 인증서에 들어 있는 소유자(조직 · 이름) 정보입니다.</source>
        <translation>署名証明書に含まれる所有者 (組織・名前) の情報です。</translation>
    </message>
    <message>
        <source>Play 스토어의 개발자 이름은 Play Console 의 개발자 계정 설정에서 정합니다.</source>
        <translation>Playストアのデベロッパー名は、Play Consoleのデベロッパー アカウントの設定で指定します。</translation>
    </message>
    <message>
        <source>인증서의 이름은 사용자에게 보이지 않습니다.</source>
        <translation>証明書の名前はユーザーには表示されません。</translation>
    </message>
    <message>
        <source>이 파일의 크기 또는 기기별 예상 다운로드 크기입니다.</source>
        <translation>このファイルのサイズ、またはデバイスごとの推定ダウンロードサイズです。</translation>
    </message>
    <message>
        <source>APK 는 파일 크기가 거의 그대로 다운로드 크기입니다.</source>
        <translation>APKはファイルサイズがほぼそのままダウンロードサイズになります。</translation>
    </message>
    <message>
        <source>AAB 는 Google Play 가 기기에 맞는 분할 APK 만 내려보내 파일 크기보다 작습니다.</source>
        <translation>AABは、Google Playがデバイスに合った分割APKのみを配信するため、ファイルサイズより小さくなります。</translation>
    </message>
    <message>
        <source>Play Console › App Bundle 탐색기에서 기기별 다운로드 크기를 볼 수 있습니다.</source>
        <translation>Play Console › App Bundle エクスプローラでデバイスごとのダウンロードサイズを確認できます。</translation>
    </message>
    <message>
        <source>Play 스토어 앱 정보에 &apos;필요한 Android 버전&apos; 으로 표시되는 값입니다.</source>
        <translation>Playストアのアプリ情報に「必要なAndroidバージョン」として表示される値です。</translation>
    </message>
    <message>
        <source>minSdk 의 API 레벨을 Android 버전 이름으로 바꾼 값입니다.</source>
        <translation>minSdkのAPIレベルをAndroidのバージョン名に変換した値です。</translation>
    </message>
    <message>
        <source>이보다 낮은 기기에서는 Play 스토어에 앱이 보이지 않습니다.</source>
        <translation>これより低いデバイスでは、Playストアにアプリが表示されません。</translation>
    </message>
    <message>
        <source>매니페스트에 선언된 권한 수입니다.</source>
        <translation>マニフェストで宣言された権限の数です。</translation>
    </message>
    <message>
        <source>Play 스토어 앱 정보의 &apos;앱 권한&apos; 에 표시됩니다.</source>
        <translation>Playストアのアプリ情報の「アプリの権限」に表示されます。</translation>
    </message>
    <message>
        <source>라이브러리가 선언한 권한도 병합되어 함께 들어갑니다.</source>
        <translation>ライブラリが宣言した権限もマージされて含まれます。</translation>
    </message>
    <message>
        <source>Google Play 결제 라이브러리 권한이 있는지입니다.</source>
        <translation>Google Play 請求サービスのライブラリの権限があるかどうかです。</translation>
    </message>
    <message>
        <source>Google Play Billing 라이브러리를 넣으면 자동으로 추가됩니다.</source>
        <translation>Google Play Billingライブラリを追加すると自動で追加されます。</translation>
    </message>
    <message>
        <source>Play 스토어에 &apos;인앱 구매 포함&apos; 으로 표시됩니다.</source>
        <translation>Playストアに「アプリ内購入あり」と表示されます。</translation>
    </message>
    <message>
        <source>광고 ID(GAID) 를 읽는 권한이 있는지입니다.</source>
        <translation>広告 ID (GAID) を読み取る権限があるかどうかです。</translation>
    </message>
    <message>
        <source>targetSdk 33 이상에서 광고 ID 를 읽으려면 이 권한이 필요합니다.</source>
        <translation>targetSdk 33以上で広告 IDを読み取るには、この権限が必要です。</translation>
    </message>
    <message>
        <source>광고 · 분석 SDK (AdMob · Firebase Analytics 등) 가 자동으로 추가하기도 합니다.</source>
        <translation>広告・分析SDK (AdMob・Firebase Analyticsなど) が自動で追加することもあります。</translation>
    </message>
    <message>
        <source>리소스에 번역이 들어 있는 언어 목록입니다.</source>
        <translation>リソースに翻訳が含まれている言語の一覧です。</translation>
    </message>
    <message>
        <source>Play 스토어의 번역된 스토어 등록정보 언어와는 따로입니다.</source>
        <translation>Playストアの翻訳されたストアの掲載情報の言語とは別です。</translation>
    </message>
    <message>
        <source>라이브러리의 번역까지 합쳐져 실제보다 많게 보일 수 있습니다.</source>
        <translation>ライブラリの翻訳まで合算され、実際より多く見えることがあります。</translation>
    </message>
    <message>
        <source>필수 기기 기능 · ABI · 화면 설정으로 정해지는 설치 대상 기기입니다.</source>
        <translation>必須のデバイス機能・ABI・画面の設定で決まるインストール対象のデバイスです。</translation>
    </message>
    <message>
        <source>Play Console › 기기 카탈로그에서 설치할 수 있는 기기 목록을 볼 수 있습니다.</source>
        <translation>Play Console › デバイス カタログでインストール可能なデバイスの一覧を確認できます。</translation>
    </message>
    <message>
        <source>uses-feature 를 required=false 로 두면 더 많은 기기에 설치됩니다.</source>
        <translation>uses-featureをrequired=falseにすると、より多くのデバイスにインストールできます。</translation>
    </message>
    <message>
        <source>포그라운드 서비스 · %1</source>
        <translation>フォアグラウンドサービス · %1</translation>
    </message>
    <message>
        <source>특정 종류(%1)의 포그라운드 서비스를 실행하는 권한입니다.</source>
        <translation>特定の種類 (%1) のフォアグラウンドサービスを実行する権限です。</translation>
    </message>
    <message>
        <source>Android 14 (targetSdk 34) 부터 포그라운드 서비스마다 종류를 선언하고 종류별 권한을 받아야 합니다.</source>
        <translation>Android 14 (targetSdk 34) 以降は、フォアグラウンドサービスごとに種類を宣言し、種類ごとの権限を得る必要があります。</translation>
    </message>
    <message>
        <source>설치 시 자동으로 허용되지만, 종류에 따라 위치 · 카메라 같은 실행 중 권한도 함께 필요합니다.</source>
        <translation>インストール時に自動で許可されますが、種類によっては位置情報・カメラのような実行時の権限も必要です。</translation>
    </message>
    <message>
        <source>Google Play 는 포그라운드 서비스 사용 목적을 Play Console 에서 신고하도록 요구합니다.</source>
        <translation>Google Playは、フォアグラウンドサービスの使用目的をPlay Consoleで申告するよう要求します。</translation>
    </message>
    <message>
        <source>앱 내부 리시버 보호 권한</source>
        <translation>アプリ内部のレシーバー保護権限</translation>
    </message>
    <message>
        <source>AndroidX Core 라이브러리가 자동으로 추가하는 앱 전용 권한입니다.</source>
        <translation>AndroidX Coreライブラリが自動で追加するアプリ専用の権限です。</translation>
    </message>
    <message>
        <source>코드로 등록한 브로드캐스트 리시버를 다른 앱이 부르지 못하게 막는 데 씁니다.</source>
        <translation>コードで登録したブロードキャストレシーバーを他のアプリが呼び出せないようにするために使います。</translation>
    </message>
    <message>
        <source>사용자에게 보이지 않고 신경 쓸 필요가 없습니다.</source>
        <translation>ユーザーには表示されず、気にする必要はありません。</translation>
    </message>
    <message>
        <source>런처 아이콘 배지</source>
        <translation>ランチャーアイコンのバッジ</translation>
    </message>
    <message>
        <source>제조사 런처(홈 화면)의 앱 아이콘에 읽지 않은 개수 숫자를 표시하는 권한입니다.</source>
        <translation>メーカーのランチャー (ホーム画面) のアプリアイコンに未読件数を表示する権限です。</translation>
    </message>
    <message>
        <source>ShortcutBadger 같은 배지 라이브러리가 제조사별 권한을 한꺼번에 추가합니다.</source>
        <translation>ShortcutBadgerのようなバッジライブラリが、メーカーごとの権限をまとめて追加します。</translation>
    </message>
    <message>
        <source>설치 시 자동으로 허용되며 사용자에게 묻지 않습니다.</source>
        <translation>インストール時に自動で許可され、ユーザーには確認しません。</translation>
    </message>
    <message>
        <source>Android 8.0 부터는 알림 채널의 기본 배지(점)로 대신할 수 있습니다.</source>
        <translation>Android 8.0以降は、通知チャネルのデフォルトのバッジ (ドット) で代替できます。</translation>
    </message>
    <message>
        <source>Google Play 정책상 사용 목적 신고가 필요할 수 있는 권한입니다.</source>
        <translation>Google Playのポリシー上、使用目的の申告が必要になることがある権限です。</translation>
    </message>
    <message>
        <source>Play Console 의 권한 선언 양식 · 데이터 보안 섹션에 사용 목적을 적어야 할 수 있습니다.</source>
        <translation>Play Consoleの権限申告フォーム・データ セーフティ セクションに使用目的を記入する必要がある場合があります。</translation>
    </message>
    <message>
        <source>핵심 기능에 꼭 필요한 경우가 아니면 빼는 것이 좋습니다.</source>
        <translation>主要な機能に必須でない限り、除外することをおすすめします。</translation>
    </message>
    <message>
        <source>신고 없이 올리거나 목적이 정책에 맞지 않으면 업데이트가 거절될 수 있습니다.</source>
        <translation>申告せずにアップロードしたり、目的がポリシーに合わなかったりすると、アップデートが拒否されることがあります。</translation>
    </message>
    <message>
        <source>개인정보 · 기기 기능에 접근하는 위험 권한입니다.</source>
        <translation>個人情報・デバイス機能にアクセスする危険な権限です。</translation>
    </message>
    <message>
        <source>Android 6.0 이상에서는 앱이 실행 중에 사용자에게 허용을 받아야 합니다.</source>
        <translation>Android 6.0以上では、アプリが実行時にユーザーの許可を得る必要があります。</translation>
    </message>
    <message>
        <source>사용자가 거부해도 앱이 동작하도록 만들어야 합니다.</source>
        <translation>ユーザーが拒否してもアプリが動作するように作る必要があります。</translation>
    </message>
    <message>
        <source>개인정보 위험이 낮은 일반 권한입니다.</source>
        <translation>個人情報のリスクが低い通常の権限です。</translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되고 사용자에게 묻지 않습니다.</source>
        <translation>インストール時に自動で許可され、ユーザーには確認しません。</translation>
    </message>
    <message>
        <source>라이브러리가 선언한 권한이 병합되어 들어왔을 수도 있습니다.</source>
        <translation>ライブラリが宣言した権限がマージされて含まれている可能性もあります。</translation>
    </message>
    <message>
        <source>앱이나 포함된 라이브러리가 직접 정의한 권한입니다.</source>
        <translation>アプリまたは含まれるライブラリが独自に定義した権限です。</translation>
    </message>
    <message>
        <source>보통 앱 사이 통신 · SDK 내부 기능을 보호하는 데 씁니다.</source>
        <translation>通常、アプリ間の通信・SDK内部の機能を保護するために使います。</translation>
    </message>
    <message>
        <source>보호 수준은 이 권한을 정의한 쪽(&lt;permission&gt; 선언)이 정합니다.</source>
        <translation>保護レベルは、この権限を定義した側 (&lt;permission&gt;の宣言) が決めます。</translation>
    </message>
    <message>
        <source>권한 이름의 앞부분(패키지)을 보면 어느 라이브러리가 추가했는지 짐작할 수 있습니다.</source>
        <translation>権限名の前の部分 (パッケージ) を見ると、どのライブラリが追加したかを推測できます。</translation>
    </message>
    <message>
        <source>앱이 사용하는 기기 하드웨어 · 소프트웨어 기능입니다.</source>
        <translation>アプリが使用するデバイスのハードウェア・ソフトウェアの機能です。</translation>
    </message>
    <message>
        <source>필수 기능이라 이 기능이 없는 기기는 Google Play 에서 설치 대상에서 빠집니다.</source>
        <translation>必須の機能のため、この機能がないデバイスはGoogle Playでインストール対象から外れます。</translation>
    </message>
    <message>
        <source>선택 기능이라 없는 기기에도 설치됩니다. 앱이 기능 유무를 확인하고 동작해야 합니다.</source>
        <translation>任意の機能のため、ないデバイスにもインストールされます。アプリが機能の有無を確認して動作する必要があります。</translation>
    </message>
    <message>
        <source>「(자동)」 은 매니페스트에 직접 선언하지 않았지만 권한 · 설정 때문에 자동으로 필수가 되었다는 뜻입니다 · 이유: %1</source>
        <translation>「(自動)」は、マニフェストで直接宣言していないものの、権限・設定によって自動で必須になったという意味です · 理由: %1</translation>
    </message>
    <message>
        <source>필수로 두지 않으려면 &lt;uses-feature android:name=&quot;%1&quot; android:required=&quot;false&quot; /&gt; 를 선언하세요.</source>
        <translation>必須にしない場合は、&lt;uses-feature android:name=&quot;%1&quot; android:required=&quot;false&quot; /&gt;を宣言してください。</translation>
    </message>
    <message>
        <source>화면 하나를 나타내는 컴포넌트입니다.</source>
        <translation>1つの画面を表すコンポーネントです。</translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 이 화면을 직접 열 수 있습니다.</source>
        <translation>公開されている場合、他のアプリがこの画面を直接開けます。</translation>
    </message>
    <message>
        <source>딥링크 · 로그인 콜백 화면이 대표적입니다.</source>
        <translation>ディープリンク・ログインのコールバック画面が代表的です。</translation>
    </message>
    <message>
        <source>다른 액티비티를 가리키는 별칭입니다.</source>
        <translation>別のアクティビティを指すエイリアスです。</translation>
    </message>
    <message>
        <source>런처 아이콘 바꾸기 · 예전 이름 호환에 씁니다.</source>
        <translation>ランチャーアイコンの変更・以前の名前との互換性に使います。</translation>
    </message>
    <message>
        <source>공개 여부는 별칭마다 따로 정해집니다.</source>
        <translation>公開するかどうかはエイリアスごとに決まります。</translation>
    </message>
    <message>
        <source>화면 없이 백그라운드에서 동작하는 컴포넌트입니다.</source>
        <translation>画面なしでバックグラウンドで動作するコンポーネントです。</translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 바인드 · 시작할 수 있습니다.</source>
        <translation>公開されている場合、他のアプリがバインド・開始できます。</translation>
    </message>
    <message>
        <source>시스템 바인드 권한(BIND_…)이 걸린 서비스는 시스템만 부를 수 있습니다.</source>
        <translation>システムのバインド権限 (BIND_…) が設定されたサービスは、システムのみが呼び出せます。</translation>
    </message>
    <message>
        <source>시스템 · 다른 앱이 보내는 브로드캐스트를 받는 컴포넌트입니다.</source>
        <translation>システム・他のアプリが送るブロードキャストを受け取るコンポーネントです。</translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 임의의 브로드캐스트를 보낼 수 있습니다.</source>
        <translation>公開されている場合、他のアプリが任意のブロードキャストを送れます。</translation>
    </message>
    <message>
        <source>권한이 걸려 있으면 그 권한을 가진 쪽만 보낼 수 있습니다.</source>
        <translation>権限が設定されている場合、その権限を持つ側のみが送信できます。</translation>
    </message>
    <message>
        <source>다른 앱과 데이터 · 파일을 주고받는 컴포넌트입니다.</source>
        <translation>他のアプリとデータ・ファイルをやり取りするコンポーネントです。</translation>
    </message>
    <message>
        <source>FileProvider 처럼 grantUriPermissions 로 필요한 파일만 잠깐 공유하는 것이 안전합니다.</source>
        <translation>FileProviderのように、grantUriPermissionsで必要なファイルだけを一時的に共有するのが安全です。</translation>
    </message>
    <message>
        <source>공개된 프로바이더는 읽기 · 쓰기 권한을 반드시 확인하세요.</source>
        <translation>公開されたプロバイダは、読み取り・書き込みの権限を必ず確認してください。</translation>
    </message>
    <message>
        <source>arm64-v8a: 대부분의 최신 Android 폰 (64비트 ARM) 용입니다.</source>
        <translation>arm64-v8a: ほとんどの最新のAndroidスマートフォン (64ビットARM) 用です。</translation>
    </message>
    <message>
        <source>armeabi-v7a: 오래된 32비트 ARM 기기용입니다.</source>
        <translation>armeabi-v7a: 古い32ビットARMのデバイス用です。</translation>
    </message>
    <message>
        <source>x86: 32비트 에뮬레이터 · 일부 오래된 인텔 기기용입니다.</source>
        <translation>x86: 32ビットのエミュレータ・一部の古いIntelデバイス用です。</translation>
    </message>
    <message>
        <source>x86_64: 64비트 에뮬레이터 · 일부 크롬북용입니다.</source>
        <translation>x86_64: 64ビットのエミュレータ・一部のChromebook用です。</translation>
    </message>
    <message>
        <source>ABI 는 네이티브 코드가 동작하는 CPU 종류입니다.</source>
        <translation>ABIは、ネイティブコードが動作するCPUの種類です。</translation>
    </message>
    <message>
        <source>C · C++ 로 만든 네이티브 라이브러리(.so) 입니다.</source>
        <translation>C・C++で作成されたネイティブライブラリ (.so) です。</translation>
    </message>
    <message>
        <source>APK 에는 모든 ABI 가 들어가지만, AAB 로 올리면 Play 가 기기에 맞는 ABI 만 내려보냅니다.</source>
        <translation>APKにはすべてのABIが含まれますが、AABでアップロードするとPlayがデバイスに合ったABIのみを配信します。</translation>
    </message>
    <message>
        <source>에뮬레이터용 x86 · x86_64 는 실제 폰 사용자에게는 필요 없습니다.</source>
        <translation>エミュレータ用のx86・x86_64は、実際のスマートフォンのユーザーには不要です。</translation>
    </message>
    <message>
        <source>Play 앱 서명을 쓰면 사용자가 받는 앱은 Google 의 앱 서명 키로 서명되므로, Play Console › 앱 무결성의 &apos;앱 서명 키 인증서&apos; 지문도 함께 등록해야 합니다.</source>
        <translation>Playアプリ署名を使う場合、ユーザーがダウンロードするアプリはGoogleのアプリ署名鍵で署名されるため、Play Console › アプリの完全性の「アプリ署名鍵の証明書」のフィンガープリントも登録する必要があります。</translation>
    </message>
    <message>
        <source>SHA-256 지문</source>
        <translation>SHA-256フィンガープリント</translation>
    </message>
    <message>
        <source>서명 인증서를 SHA-256 으로 해시한 값입니다.</source>
        <translation>署名証明書をSHA-256でハッシュした値です。</translation>
    </message>
    <message>
        <source>App Links 의 assetlinks.json · Firebase · Google 로그인에 등록합니다.</source>
        <translation>App Linksのassetlinks.json・Firebase・Googleログインに登録します。</translation>
    </message>
    <message>
        <source>인증서가 같으면 항상 같은 값입니다.</source>
        <translation>証明書が同じなら常に同じ値です。</translation>
    </message>
    <message>
        <source>SHA-1 지문</source>
        <translation>SHA-1フィンガープリント</translation>
    </message>
    <message>
        <source>서명 인증서를 SHA-1 로 해시한 값입니다.</source>
        <translation>署名証明書をSHA-1でハッシュした値です。</translation>
    </message>
    <message>
        <source>Firebase · Google API 콘솔의 Android OAuth 클라이언트에 등록합니다.</source>
        <translation>Firebase・Google APIコンソールのAndroid OAuthクライアントに登録します。</translation>
    </message>
    <message>
        <source>MD5 지문</source>
        <translation>MD5フィンガープリント</translation>
    </message>
    <message>
        <source>서명 인증서를 MD5 로 해시한 값입니다.</source>
        <translation>署名証明書をMD5でハッシュした値です。</translation>
    </message>
    <message>
        <source>예전 API 콘솔 · 일부 오래된 SDK 에서만 씁니다.</source>
        <translation>以前のAPIコンソール・一部の古いSDKでのみ使います。</translation>
    </message>
    <message>
        <source>보안상 약한 해시라 새로 등록할 곳에는 SHA-256 을 쓰세요.</source>
        <translation>セキュリティ上弱いハッシュのため、新しく登録する場所ではSHA-256を使ってください。</translation>
    </message>
    <message>
        <source>키 해시</source>
        <translation>キーハッシュ</translation>
    </message>
    <message>
        <source>인증서 SHA-1 값을 Base64 로 바꾼 값입니다.</source>
        <translation>証明書のSHA-1値をBase64に変換した値です。</translation>
    </message>
    <message>
        <source>카카오 · 페이스북 SDK 의 앱 설정에 등록합니다.</source>
        <translation>Kakao・FacebookのSDKのアプリ設定に登録します。</translation>
    </message>
    <message>
        <source>디버그 키 · 릴리스 키 · Play 앱 서명 키 해시를 모두 등록해야 각 빌드에서 로그인이 됩니다.</source>
        <translation>デバッグキー・リリースキー・Playアプリ署名鍵のハッシュをすべて登録しないと、各ビルドでログインできません。</translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>16KBページサイズ</translation>
    </message>
    <message>
        <source>Android 15 부터 메모리 페이지가 4KB 가 아니라 16KB 인 기기가 나오며, 네이티브 라이브러리(.so)가 이에 맞게 정렬되어 있어야 합니다.</source>
        <translation>Android 15以降、メモリページが4KBではなく16KBのデバイスが登場しており、ネイティブライブラリ (.so) もそれに合わせてアラインされている必要があります。</translation>
    </message>
    <message>
        <source>ELF 정렬: .so 의 LOAD 세그먼트 정렬이 16KB 이상이어야 합니다. 4KB 로 빌드된 .so 는 16KB 기기에서 로드되지 않아 앱이 종료됩니다.</source>
        <translation>ELFアラインメント: .soのLOADセグメントのアラインメントが16KB以上である必要があります。4KBでビルドされた.soは16KBのデバイスで読み込まれず、アプリがクラッシュします。</translation>
    </message>
    <message>
        <source>zip 정렬: 압축하지 않고 저장한 .so 는 APK 안에서 16KB 경계에 놓여야 합니다 (zipalign -P 16).</source>
        <translation>zipアラインメント: 圧縮せずに格納した.soは、APK内で16KB境界に配置される必要があります (zipalign -P 16)。</translation>
    </message>
    <message>
        <source>NDK r28 이상은 기본으로 16KB 정렬로 빌드하고, AGP 8.5.1 이상은 zip 정렬을 맞춰 줍니다.</source>
        <translation>NDK r28以上はデフォルトで16KBアラインメントでビルドし、AGP 8.5.1以上はzipアラインメントを調整します。</translation>
    </message>
    <message>
        <source>64비트(arm64-v8a · x86_64) 라이브러리만 검사합니다. 서드파티 SDK 의 .so 는 새 버전으로 올려야 해결됩니다.</source>
        <translation>64ビット (arm64-v8a・x86_64) のライブラリのみチェックします。サードパーティSDKの.soは新しいバージョンに更新すると解決します。</translation>
    </message>
    <message>
        <source>Google Play 는 Android 15 (targetSdk 35) 이상을 대상으로 하는 신규 앱 · 업데이트에 16KB 페이지 크기 지원을 요구합니다.</source>
        <translation>Google Playは、Android 15 (targetSdk 35) 以上を対象とする新規アプリ・アップデートに16KBページサイズへの対応を要求します。</translation>
    </message>
    <message>
        <source>사용자에게 권한을 물을 때 이 문구가 시스템 팝업에 표시됩니다.</source>
        <translation>ユーザに権限を求めるとき、この説明文がシステムのポップアップに表示されます。</translation>
    </message>
    <message>
        <source>해당 기능을 쓰는데 키가 없으면 앱이 그 순간 강제 종료됩니다.</source>
        <translation>その機能を使うのにキーがないと、アプリはその時点で強制終了します。</translation>
    </message>
    <message>
        <source>문구가 비었거나 사용 목적이 모호하면 App Review 에서 거절될 수 있습니다.</source>
        <translation>説明文が空だったり使用目的があいまいだったりすると、App Reviewでリジェクトされることがあります。</translation>
    </message>
    <message>
        <source>앱이 개인정보 · 기기 기능에 접근할 때 사용자에게 보여 줄 사용 목적 문구입니다.</source>
        <translation>アプリが個人情報・デバイス機能にアクセスするときにユーザに表示する使用目的の説明文です。</translation>
    </message>
    <message>
        <source>CarPlay 화면에 앱을 표시하는 권한입니다.</source>
        <translation>CarPlayの画面にアプリを表示する権限です。</translation>
    </message>
    <message>
        <source>오디오 · 내비게이션 · 충전 · 주차 같은 앱 종류별로 Apple 에 신청해 승인받아야 합니다.</source>
        <translation>オーディオ・ナビゲーション・充電・駐車のようなアプリの種類ごとに、Appleに申請して承認を得る必要があります。</translation>
    </message>
    <message>
        <source>앱이 쓰도록 허가받은 시스템 기능(capability)입니다.</source>
        <translation>アプリが使用を許可されたシステム機能 (capability) です。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 같은 항목을 허가해야 설치 · 업로드됩니다.</source>
        <translation>プロビジョニングプロファイルが同じ項目を許可していないと、インストール・アップロードできません。</translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 계속 실행되도록 선언한 모드입니다.</source>
        <translation>アプリがバックグラウンドで実行し続けるよう宣言したモードです。</translation>
    </message>
    <message>
        <source>Info.plist 의 UIBackgroundModes 에 선언됩니다.</source>
        <translation>Info.plistのUIBackgroundModesで宣言します。</translation>
    </message>
    <message>
        <source>App Review 는 선언한 백그라운드 모드를 실제로 쓰는지 확인하며, 쓰지 않는 모드가 있으면 거절될 수 있습니다.</source>
        <translation>App Reviewは宣言したバックグラウンドモードを実際に使っているかを確認し、使っていないモードがあるとリジェクトされることがあります。</translation>
    </message>
</context>
<context>
    <name>InspectionExplanationView</name>
    <message>
        <source>이 산출물</source>
        <translation>この成果物</translation>
    </message>
</context>
<context>
    <name>InspectionGroup</name>
    <message>
        <source>프로파일</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>개인정보 · 추적</source>
        <translation>プライバシー・トラッキング</translation>
    </message>
    <message>
        <source>구성</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>빌드 보안 설정</source>
        <translation>ビルドのセキュリティ設定</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>iOS %1 이상</source>
        <translation>iOS %1以降</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="vanished">言語 %1個</translation>
    </message>
    <message>
        <source>%1 이상</source>
        <translation>%1以降</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1以降</translation>
    </message>
    <message>
        <source>스킴 %1</source>
        <translation>スキーム %1</translation>
    </message>
    <message>
        <source>디버그</source>
        <translation type="vanished">デバッグ</translation>
    </message>
    <message>
        <source>디버그 키</source>
        <translation>デバッグキー</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>有効期限 %1</translation>
    </message>
    <message>
        <source>권한 요청 %1</source>
        <translation>権限のリクエスト %1</translation>
    </message>
    <message>
        <source>추적 예</source>
        <translation>トラッキング: はい</translation>
    </message>
    <message>
        <source>추적 아니오</source>
        <translation>トラッキング: いいえ</translation>
    </message>
    <message>
        <source>수집 데이터 %1종</source>
        <translation type="vanished">収集するデータ %1種類</translation>
    </message>
    <message>
        <source>권한 %1</source>
        <translation>権限 %1</translation>
    </message>
    <message>
        <source>외부 공개 %1</source>
        <translation>エクスポート %1</translation>
    </message>
    <message>
        <source>프레임워크 %1</source>
        <translation>フレームワーク %1</translation>
    </message>
    <message>
        <source>앱 확장 %1</source>
        <translation>App拡張機能 %1</translation>
    </message>
    <message>
        <source>지원</source>
        <translation type="vanished">対応</translation>
    </message>
    <message>
        <source>16KB 지원</source>
        <translation>16KB対応</translation>
    </message>
    <message>
        <source>16KB %1</source>
        <translation>16KB %1</translation>
    </message>
    <message>
        <source>앱 · 스토어</source>
        <translation>アプリ・ストア</translation>
    </message>
    <message>
        <source>서명 · 프로파일</source>
        <translation>署名・プロファイル</translation>
    </message>
    <message>
        <source>권한 · 보안</source>
        <translation>権限・セキュリティ</translation>
    </message>
    <message>
        <source>권한 · 개인정보</source>
        <translation>権限・プライバシー</translation>
    </message>
    <message>
        <source>빌드 · 구성</source>
        <translation>ビルド・構成</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>その他</translation>
    </message>
    <message numerus="yes">
        <source>언어 %n개</source>
        <translation>
            <numerusform>%n言語</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>수집 데이터 %n종</source>
        <translation>
            <numerusform>収集するデータ%n種類</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InspectionGroupsLayout</name>
    <message>
        <source>밑줄 친 항목 이름을 누르면 자세한 설명이 나옵니다.</source>
        <translation>下線付きの項目名をクリックすると、詳しい説明が表示されます。</translation>
    </message>
</context>
<context>
    <name>IsoDate</name>
    <message>
        <source>ISO 8601 날짜가 아닙니다: </source>
        <translation>ISO 8601の日付ではありません: </translation>
    </message>
</context>
<context>
    <name>JVMHint</name>
    <message>
        <source>컴파일 target %1</source>
        <translation>コンパイルのtarget %1</translation>
    </message>
</context>
<context>
    <name>JobBuildRunner</name>
    <message>
        <source>Archive 진행 중…</source>
        <translation>Archiveを実行しています…</translation>
    </message>
    <message>
        <source>── IPA 빌드 시작 %1 ──</source>
        <translation>── IPAのビルド開始 %1 ──</translation>
    </message>
    <message>
        <source>스킴: %1 · 구성: %2 · %3</source>
        <translation>スキーム: %1 · 構成: %2 · %3</translation>
    </message>
    <message>
        <source>서명: %1</source>
        <translation>署名: %1</translation>
    </message>
    <message>
        <source>IPA 빌드 시작 · %1</source>
        <translation>IPAのビルド開始 · %1</translation>
    </message>
    <message>
        <source>Archive 준비 중…</source>
        <translation>Archiveを準備しています…</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>成果物のファイル名にフォルダの区切り文字や&apos;..&apos;は使用できません: %1</translation>
    </message>
    <message>
        <source>프로젝트 폴더가 비었거나 절대 경로가 아니라 빌드 폴더를 만들 수 없습니다: %1</source>
        <translation>プロジェクトフォルダが空か絶対パスではないため、ビルドフォルダを作成できません: %1</translation>
    </message>
    <message>
        <source>Export 선택: %1 → %2</source>
        <translation>Exportの選択: %1 → %2</translation>
    </message>
    <message>
        <source>이 컴퓨터에서는 iOS 빌드 도구를 쓸 수 없습니다</source>
        <translation>このコンピュータではiOSのビルドツールを使用できません</translation>
    </message>
    <message>
        <source>Gradle 빌드 준비 중…</source>
        <translation>Gradleビルドを準備しています…</translation>
    </message>
    <message>
        <source>── %1 빌드 시작 %2 ──</source>
        <translation>── %1のビルド開始 %2 ──</translation>
    </message>
    <message>
        <source>모듈: %1 · 변형: %2 · %3</source>
        <translation>モジュール: %1 · バリアント: %2 · %3</translation>
    </message>
    <message>
        <source>서명: 프로젝트 signingConfigs 사용</source>
        <translation>署名: プロジェクトのsigningConfigsを使用</translation>
    </message>
    <message>
        <source>%1 빌드 시작 · %2</source>
        <translation>%1のビルド開始 · %2</translation>
    </message>
    <message>
        <source>Gradle 준비 중…</source>
        <translation>Gradleを準備しています…</translation>
    </message>
    <message>
        <source>Android 빌드 엔진을 쓸 수 없습니다</source>
        <translation>Androidのビルドエンジンを使用できません</translation>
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
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>⏹ 사용자가 빌드를 취소했습니다.</source>
        <translation>⏹ ユーザーがビルドをキャンセルしました。</translation>
    </message>
    <message>
        <source>작업 종류와 빌드 결과가 맞지 않습니다</source>
        <translation>ジョブの種類とビルドの結果が一致しません</translation>
    </message>
    <message>
        <source>✅ %1 생성: %2</source>
        <translation>✅ %1を生成: %2</translation>
    </message>
    <message>
        <source>── 완료 %1 ──</source>
        <translation>── 完了 %1 ──</translation>
    </message>
    <message>
        <source>⏹ 프로그램을 종료해 빌드를 취소했습니다.</source>
        <translation>⏹ プログラムが終了したため、ビルドをキャンセルしました。</translation>
    </message>
    <message>
        <source>(프로젝트 값)</source>
        <translation>(プロジェクトの値)</translation>
    </message>
    <message>
        <source>⚠️ 파일 관리자를 열지 못해 산출물을 보여 주지 못했습니다: %1</source>
        <extracomment>%1 is the artifact&apos;s path.</extracomment>
        <translation>⚠️ ファイルマネージャを開けなかったため、成果物を表示できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>JobDeviceLists</name>
    <message>
        <source>기기 설치 도구를 쓸 수 없습니다</source>
        <translation>デバイスへのインストールツールを使用できません</translation>
    </message>
    <message>
        <source>기기 목록을 %1초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.</source>
        <translation type="vanished">%1秒以内にデバイスの一覧を取得できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message numerus="yes">
        <source>기기 목록을 %n초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.</source>
        <translation>
            <numerusform>デバイス一覧を%n秒以内に取得できませんでした。接続を確認して、もう一度お試しください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobHistoryWriter</name>
    <message>
        <source>⚠️ 이력 로그 저장 실패: %1</source>
        <translation>⚠️ 履歴ログの保存に失敗: %1</translation>
    </message>
    <message>
        <source>… (로그가 %1 넘어 나머지 출력은 이력에 남기지 않았습니다)</source>
        <translation>… (ログが%1を超えたため、残りの出力は履歴に残していません)</translation>
    </message>
</context>
<context>
    <name>JobInspectionRunner</name>
    <message>
        <source>검사: %1</source>
        <translation>チェック: %1</translation>
    </message>
    <message>
        <source>산출물 검사가 %1초 안에 끝나지 않아 중단했습니다</source>
        <translation type="vanished">成果物チェックが%1秒以内に終わらなかったため、中止しました</translation>
    </message>
    <message>
        <source>산출물 검사 도구를 쓸 수 없습니다</source>
        <translation>成果物チェックのツールを使用できません</translation>
    </message>
    <message>
        <source>검사할 수 있는 산출물이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>チェックできる成果物ではありません (.ipa・.apk・.aab)</translation>
    </message>
    <message>
        <source>검사</source>
        <translation type="vanished">チェック</translation>
    </message>
    <message>
        <source>⚠️ 검사 실패: %1</source>
        <translation>⚠️ チェックに失敗: %1</translation>
    </message>
    <message numerus="yes">
        <source>산출물 검사가 %n초 안에 끝나지 않아 중단했습니다</source>
        <translation>
            <numerusform>成果物チェックが%n秒以内に終わらないため中断しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobInstallRunner</name>
    <message>
        <source>설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>インストールできるファイルではありません (.ipa・.apk・.aab)</translation>
    </message>
    <message>
        <source>bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>bundletool.jar (アプリのビルド › ツール › Android SDK・bundletoolでダウンロード)</translation>
    </message>
    <message>
        <source>설치: %1</source>
        <translation>インストール: %1</translation>
    </message>
    <message>
        <source>설치</source>
        <translation type="vanished">インストール</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. 설치 경로를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;bundletool.jar (…) 를&quot;.</extracomment>
        <translation>%1が見つかりませんでした。インストール先のパスを確認してください。</translation>
    </message>
</context>
<context>
    <name>JobPostProcessing</name>
    <message>
        <source>… (로그가 길어 앞부분이 생략됐습니다 · 마지막 %1자만 남아 있습니다)</source>
        <translation>… (ログが長いため前半を省略し、最後の%1文字のみ残しています)</translation>
    </message>
    <message>
        <source>⚠️ App Store 업로드 실패</source>
        <translation>⚠️ App Storeへのアップロードに失敗</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 실패</source>
        <translation>⚠️ Playへのアップロードに失敗</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Play · 업로드 실패</source>
        <translation>Play · アップロードに失敗</translation>
    </message>
    <message>
        <source>Play %1 · 업로드 실패</source>
        <translation>Play %1 · アップロードに失敗</translation>
    </message>
    <message>
        <source>Play 업로드 건너뜀</source>
        <translation>Playへのアップロードをスキップ</translation>
    </message>
    <message>
        <source>Play 업로드 건너뜀 · %1</source>
        <translation>Playへのアップロードをスキップ: %1</translation>
    </message>
    <message>
        <source>검사 실패 · %1</source>
        <translation>チェックに失敗: %1</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>コピー: %1</translation>
    </message>
    <message>
        <source>⚠️ 검사 결과 저장 실패: %1</source>
        <translation>⚠️ チェック結果の保存に失敗: %1</translation>
    </message>
    <message>
        <source>versionCode 불일치</source>
        <translation>versionCodeの不一致</translation>
    </message>
    <message>
        <source>versionName 불일치</source>
        <translation>versionNameの不一致</translation>
    </message>
    <message>
        <source>❌ %1하지 않았습니다: %2</source>
        <translation type="vanished">❌ %1していません: %2</translation>
    </message>
    <message>
        <source>⚠️ %1 업로드 실패</source>
        <translation>⚠️ %1へのアップロードに失敗</translation>
    </message>
    <message>
        <source>⚠️ %1 업로드 건너뜀</source>
        <translation>⚠️ %1へのアップロードをスキップ</translation>
    </message>
    <message>
        <source>빌드 실패</source>
        <translation>ビルドに失敗</translation>
    </message>
    <message>
        <source>⏹ 취소됨</source>
        <translation>⏹ キャンセル済み</translation>
    </message>
    <message>
        <source>설치할 산출물이 없습니다</source>
        <translation>インストールする成果物がありません</translation>
    </message>
    <message>
        <source>산출물 파일을 찾을 수 없습니다</source>
        <translation>成果物のファイルが見つかりません</translation>
    </message>
    <message>
        <source>(로그 없음)</source>
        <translation>(ログなし)</translation>
    </message>
    <message>
        <source>

── 요약 ──
</source>
        <translation>

── 概要 ──
</translation>
    </message>
    <message>
        <source>산출물 수집…</source>
        <translation>成果物を収集…</translation>
    </message>
    <message>
        <source>Gradle 완료 · 산출물 검색 중…</source>
        <translation>Gradleが完了し、成果物を検索しています…</translation>
    </message>
    <message>
        <source>Play 업로드…</source>
        <translation>Playへのアップロード…</translation>
    </message>
    <message>
        <source>빌드 중 · %1 · JDK %2</source>
        <translation>ビルド中 · %1 · JDK %2</translation>
    </message>
    <message>
        <source>Archive 완료 · IPA Export 중…</source>
        <translation>Archiveが完了し、IPAをExportしています…</translation>
    </message>
    <message>
        <source>App Store 업로드…</source>
        <translation>App Storeへのアップロード…</translation>
    </message>
    <message>
        <source>Archive 진행 중…</source>
        <translation>Archiveを実行しています…</translation>
    </message>
    <message>
        <source>App Store 업로드 건너뜀 · API 키 없음</source>
        <translation>App Storeへのアップロードをスキップ · APIキーなし</translation>
    </message>
    <message>
        <source>App Store 업로드 실패 · API 키 없음</source>
        <translation>App Storeへのアップロードに失敗 · APIキーなし</translation>
    </message>
    <message>
        <source>❌ App Store API 키가 없습니다 · 프로파일 탭 › 프로파일 다운로드에서 팀 키를 추가하세요</source>
        <translation>❌ App StoreのAPIキーがありません。プロファイルタブ › プロファイルのダウンロードでチームキーを追加してください</translation>
    </message>
    <message>
        <source>※ altool 새 엔진의 앱 조회 오류라 옛 엔진(--use-old-altool)으로 한 번 더 올립니다</source>
        <translation>※ altoolの新しいエンジンのアプリ照会エラーのため、旧エンジン (--use-old-altool) でもう一度アップロードします</translation>
    </message>
    <message>
        <source>업로드: App Store 업로드 중…</source>
        <translation>アップロード: App Storeにアップロードしています…</translation>
    </message>
    <message>
        <source>업로드: Google Play 업로드 중…</source>
        <translation>アップロード: Google Playにアップロードしています…</translation>
    </message>
    <message>
        <source>❌ 설치 실패: </source>
        <translation>❌ インストールに失敗: </translation>
    </message>
    <message>
        <source>⏹ 설치를 취소했습니다.</source>
        <translation>⏹ インストールをキャンセルしました。</translation>
    </message>
    <message>
        <source>설치 도구가 예기치 않게 중단됐습니다</source>
        <translation>インストールツールが予期せず停止しました</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 확인하세요.</source>
        <translation>Android SDKが見つかりませんでした。アプリのビルド › ツール › Android SDKでSDKのパスを確認してください。</translation>
    </message>
    <message>
        <source>App Store 배포용으로 서명한 IPA 는 기기에 직접 설치할 수 없습니다 (Development · Ad Hoc · Enterprise 빌드를 쓰세요)</source>
        <translation>App Store配布用に署名したIPAは、デバイスに直接インストールできません (Development・Ad Hoc・Enterpriseビルドを使用してください)</translation>
    </message>
    <message>
        <source>※ 프로젝트 build.gradle 이 버전을 직접 정해 주입한 값(-Pandroid.injected.version.*)이 반영되지 않았습니다 · 파일 이름 · 사이드카는 폼 값 기준입니다</source>
        <translation>※ プロジェクトのbuild.gradleがバージョンを独自に決めているため、注入した値 (-Pandroid.injected.version.*) は反映されませんでした。ファイル名・サイドカーはフォームの値に基づきます</translation>
    </message>
    <message>
        <source>같은 산출물의 검사 · 설치 · 업로드가 끝나면 시작합니다</source>
        <translation>同じ成果物のチェック・インストール・アップロードが終わると開始します</translation>
    </message>
    <message>
        <source>❌ 검사하지 않았습니다: %1</source>
        <translation>❌ チェックしませんでした: %1</translation>
    </message>
    <message>
        <source>❌ 업로드하지 않았습니다: %1</source>
        <translation>❌ アップロードしませんでした: %1</translation>
    </message>
    <message>
        <source>❌ 설치하지 않았습니다: %1</source>
        <translation>❌ インストールしませんでした: %1</translation>
    </message>
    <message>
        <source>Play · 업로드 실패 · %1</source>
        <translation>Playへのアップロードに失敗: %1</translation>
    </message>
    <message>
        <source>Play %1 · 업로드 실패 · %2</source>
        <translation>Play %1へのアップロードに失敗: %2</translation>
    </message>
</context>
<context>
    <name>JobQueueFile</name>
    <message>
        <source>작업 목록</source>
        <translation>ジョブ一覧</translation>
    </message>
</context>
<context>
    <name>JobQueueFormat</name>
    <message>
        <source>검사 결과가 없습니다. 「검사」로 서명 · 버전 · 권한을 확인할 수 있습니다.</source>
        <translation>チェック結果がありません。「チェック」で署名・バージョン・権限を確認できます。</translation>
    </message>
    <message>
        <source>빌드 후 검사가 꺼져 있습니다. 「검사」로 지금 확인할 수 있습니다.</source>
        <translation>ビルド後のチェックがオフになっています。「チェック」で今すぐ確認できます。</translation>
    </message>
    <message>
        <source>다시 검사 실패 · %1 (아래는 이전 검사 결과)</source>
        <translation>再チェックに失敗: %1 (以下は前回のチェック結果)</translation>
    </message>
    <message>
        <source>실행 중</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>설치 중</source>
        <translation>インストール中</translation>
    </message>
    <message>
        <source>업로드 중</source>
        <translation>アップロード中</translation>
    </message>
    <message>
        <source>검사 중</source>
        <translation>チェック中</translation>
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
        <translation>%1 → %2 · 所要時間 %3</translation>
    </message>
    <message>
        <source>끝난 작업을 목록에서 지웁니다 (설치 · 업로드 중인 작업은 남깁니다)</source>
        <translation>終了したジョブを一覧から削除します (インストール・アップロード中のジョブは残します)</translation>
    </message>
    <message>
        <source>끝난 작업을 목록에서 지웁니다</source>
        <translation>終了したジョブを一覧から削除します</translation>
    </message>
    <message>
        <source>설치 · 업로드 중인 작업은 지우지 않습니다</source>
        <translation>インストール・アップロード中のジョブは削除しません</translation>
    </message>
    <message>
        <source>끝난 작업이 없습니다</source>
        <translation>終了したジョブはありません</translation>
    </message>
    <message>
        <source>App Store Connect 에 IPA 를 업로드합니다 (altool · 팀 API 키)</source>
        <translation>App Store ConnectにIPAをアップロードします (altool・チームAPIキー)</translation>
    </message>
    <message>
        <source>Google Play 에 AAB 를 업로드합니다</source>
        <translation>Google PlayにAABをアップロードします</translation>
    </message>
    <message>
        <source>Google Play %1 트랙에 AAB 를 업로드합니다</source>
        <translation>Google Playの%1トラックにAABをアップロードします</translation>
    </message>
    <message>
        <source>업로드 중…</source>
        <translation>アップロードしています…</translation>
    </message>
    <message>
        <source>업로드 안 함</source>
        <translation>アップロードしない</translation>
    </message>
    <message>
        <source>다시 업로드</source>
        <translation>再アップロード</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>네이티브 심볼</source>
        <translation>ネイティブシンボル</translation>
    </message>
    <message>
        <source>설치 페이지</source>
        <translation>インストールページ</translation>
    </message>
    <message>
        <source>검사 결과</source>
        <translation>チェック結果</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>메타데이터</source>
        <translation>メタデータ</translation>
    </message>
    <message>
        <source>기기에 설치하는 중입니다</source>
        <translation>デバイスにインストールしています</translation>
    </message>
    <message>
        <source>설치 가능 여부를 확인하는 중입니다</source>
        <translation>インストールできるか確認しています</translation>
    </message>
    <message>
        <source>연결된 기기에 설치합니다</source>
        <translation>接続されたデバイスにインストールします</translation>
    </message>
    <message>
        <source>기기에서 USB 디버깅 허용 창을 승인한 뒤 새로고침하세요.</source>
        <translation>デバイスでUSBデバッグの許可ダイアログを承認してから、更新してください。</translation>
    </message>
    <message>
        <source>USB 케이블을 다시 연결하거나 adb 를 다시 시작한 뒤 새로고침하세요.</source>
        <translation>USBケーブルを再接続するかadbを再起動してから、更新してください。</translation>
    </message>
    <message>
        <source>기기를 다시 연결한 뒤 새로고침하세요.</source>
        <translation>デバイスを再接続してから、更新してください。</translation>
    </message>
    <message>
        <source>기기 잠금을 풀고 「이 컴퓨터를 신뢰」를 허용한 뒤 새로고침하세요.</source>
        <translation>デバイスのロックを解除して「信頼」を許可してから、更新してください。</translation>
    </message>
    <message>
        <source>기기 잠금을 풀고 USB 로 다시 연결한 뒤 새로고침하세요.</source>
        <translation>デバイスのロックを解除してUSBで再接続してから、更新してください。</translation>
    </message>
    <message>
        <source>USB 디버깅을 켠 기기를 연결하고 기기에서 디버깅을 허용하세요.</source>
        <translation>USBデバッグをオンにしたデバイスを接続し、デバイスでデバッグを許可してください。</translation>
    </message>
    <message>
        <source>iOS 17 이상 기기를 USB 로 연결하고 「이 컴퓨터를 신뢰」를 허용하세요.</source>
        <translation>iOS 17以降のデバイスをUSBで接続し、「信頼」を許可してください。</translation>
    </message>
    <message>
        <source>AAB 는 bundletool 로 universal APK 를 만들어 디버그 키스토어로 서명한 뒤 설치합니다. 서명이 다른 앱이 이미 있으면 먼저 지워야 합니다.</source>
        <translation>AABはbundletoolでuniversal APKを作成し、デバッグキーストアで署名してからインストールします。署名が異なるアプリがすでにある場合は、先に削除する必要があります。</translation>
    </message>
</context>
<context>
    <name>JobQueueInspectionCard</name>
    <message>
        <source>산출물 검사</source>
        <translation>成果物チェック</translation>
    </message>
    <message>
        <source>검사 중…</source>
        <translation>チェックしています…</translation>
    </message>
    <message>
        <source>검사가 진행 중입니다</source>
        <translation>チェックが進行中です</translation>
    </message>
    <message>
        <source>원본 출력 복사</source>
        <translation>元の出力をコピー</translation>
    </message>
    <message>
        <source>복사할 도구 원문이 없습니다</source>
        <translation>コピーするツールの出力がありません</translation>
    </message>
    <message>
        <source>다시 검사</source>
        <translation>再チェック</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>검사 실패 · %1</source>
        <translation>チェックに失敗: %1</translation>
    </message>
    <message>
        <source>원인을 고친 뒤 「다시 검사」로 확인할 수 있습니다.</source>
        <translation>原因を修正してから「再チェック」で確認できます。</translation>
    </message>
    <message>
        <source>서명 · 버전 · 권한을 확인하는 중…</source>
        <translation>署名・バージョン・権限を確認しています…</translation>
    </message>
    <message>
        <source>검사 시각 %1 · %2</source>
        <translation>チェック日時 %1 · %2</translation>
    </message>
    <message>
        <source>산출물의 서명 · 버전 · 권한을 다시 확인하고 %1 새로 씁니다</source>
        <extracomment>%1 is the file with its particle: &quot;inspection.json 을&quot;.</extracomment>
        <translation>成果物の署名・バージョン・権限を再確認し、%1を書き直します</translation>
    </message>
    <message>
        <source>검사 도구 원문(%1)을 복사합니다</source>
        <translation>チェックツールの元の出力 (%1) をコピーします</translation>
    </message>
</context>
<context>
    <name>JobQueueInstallPanel</name>
    <message>
        <source>설치 가능 여부를 확인하는 중입니다</source>
        <translation>インストールできるか確認しています</translation>
    </message>
    <message>
        <source>설치할 기기를 선택하세요</source>
        <translation>インストールするデバイスを選択してください</translation>
    </message>
    <message>
        <source>%1 에 설치합니다</source>
        <translation>%1にインストールします</translation>
    </message>
    <message>
        <source>작업이 대기열에서 사라졌습니다.</source>
        <translation>ジョブがキューから消えました。</translation>
    </message>
    <message>
        <source>기기에 설치</source>
        <translation>デバイスにインストール</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>연결된 기기 목록을 다시 읽습니다</source>
        <translation>接続されたデバイスの一覧を再読み込みします</translation>
    </message>
    <message>
        <source>연결된 기기가 모두 설치할 수 없는 상태입니다. %1</source>
        <translation>接続されたデバイスはいずれもインストールできない状態です。%1</translation>
    </message>
    <message>
        <source>기기 목록을 불러오는 중…</source>
        <translation>デバイスの一覧を読み込んでいます…</translation>
    </message>
    <message>
        <source>사용 가능한 기기 없음</source>
        <translation>使用できるデバイスなし</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>기기를 선택하세요</source>
        <translation>デバイスを選択してください</translation>
    </message>
    <message>
        <source>설치 중에는 기기를 바꿀 수 없습니다</source>
        <translation>インストール中はデバイスを変更できません</translation>
    </message>
    <message>
        <source>설치할 기기를 고르세요</source>
        <translation>インストールするデバイスを選択してください</translation>
    </message>
    <message>
        <source>설치 중…</source>
        <translation>インストールしています…</translation>
    </message>
    <message>
        <source>설치 완료</source>
        <translation>インストール完了</translation>
    </message>
    <message>
        <source>설치 실패 · 로그를 확인하세요</source>
        <translation>インストールに失敗しました。ログを確認してください</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)</source>
        <translation>進行中のデバイスへのインストールをキャンセルします (アップロードは続行されます)</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>インストール</translation>
    </message>
</context>
<context>
    <name>JobQueueRowDelegate</name>
    <message>
        <source>%1 · 업로드 실패</source>
        <translation>%1 · アップロードに失敗</translation>
    </message>
</context>
<context>
    <name>JobQueueSuccessBox</name>
    <message>
        <source>빌드 성공</source>
        <translation>ビルド成功</translation>
    </message>
    <message>
        <source>빌드 성공 · 파일 %1개</source>
        <translation type="vanished">ビルド成功 · ファイル%1個</translation>
    </message>
    <message>
        <source>검사 탭에서 열기</source>
        <translation>チェックタブで開く</translation>
    </message>
    <message>
        <source>이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)</source>
        <translation>この成果物を「成果物チェック」タブで開きます (署名・権限・設定を詳しく確認します)</translation>
    </message>
    <message>
        <source>QR 이미지 · %1</source>
        <translation>QR画像 · %1</translation>
    </message>
    <message>
        <source>OTA 설치</source>
        <translation>OTAインストール</translation>
    </message>
    <message>
        <source>설치 링크 복사</source>
        <translation>インストールリンクをコピー</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>진행 중인 %1 업로드를 취소합니다 (기기 설치는 계속됩니다)</source>
        <translation>進行中の%1へのアップロードをキャンセルします (デバイスへのインストールは続行されます)</translation>
    </message>
    <message>
        <source>기기에 설치…</source>
        <translation>デバイスにインストール…</translation>
    </message>
    <message>
        <source>설치 중…</source>
        <translation>インストールしています…</translation>
    </message>
    <message>
        <source>설치 완료</source>
        <translation>インストール完了</translation>
    </message>
    <message>
        <source>설치 실패</source>
        <translation>インストールに失敗</translation>
    </message>
    <message>
        <source>설치 로그</source>
        <translation>インストールログ</translation>
    </message>
    <message>
        <source>마지막 설치 로그를 봅니다</source>
        <translation>最後のインストールログを表示します</translation>
    </message>
    <message>
        <source>진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)</source>
        <translation>進行中のデバイスへのインストールをキャンセルします (アップロードは続行されます)</translation>
    </message>
    <message>
        <source>산출물과 함께 남긴 파일을 모두 %1에서 선택합니다</source>
        <translation>成果物と一緒に残したファイルをすべて%1で選択します</translation>
    </message>
    <message numerus="yes">
        <source>빌드 성공 · 파일 %n개</source>
        <translation>
            <numerusform>ビルド成功 · ファイル%n個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobQueueView</name>
    <message>
        <source>작업 대기열</source>
        <translation>ジョブキュー</translation>
    </message>
    <message>
        <source>끝난 작업 지우기</source>
        <translation>終了したジョブを削除</translation>
    </message>
    <message>
        <source>성공</source>
        <translation type="vanished">成功</translation>
    </message>
    <message>
        <source>완료</source>
        <translation type="vanished">完了</translation>
    </message>
    <message>
        <source>실행 %1</source>
        <translation>実行中 %1</translation>
    </message>
    <message>
        <source>대기 %1</source>
        <translation>待機中 %1</translation>
    </message>
    <message>
        <source>IPA / APK 생성을 시작하면
여기에 작업이 쌓입니다.</source>
        <translation>IPA / APKの生成を開始すると、
ここにジョブが追加されます。</translation>
    </message>
    <message>
        <source>진행 상태</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>로그 복사</source>
        <translation>ログをコピー</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 · %2 (%3)</source>
        <translation>%1 · %2 (%3)</translation>
    </message>
    <message>
        <source>버전 프로젝트값</source>
        <translation>バージョンはプロジェクトの値</translation>
    </message>
    <message>
        <source>대기열 추가 %1</source>
        <translation>キューに追加 %1</translation>
    </message>
    <message>
        <source>시작 %1</source>
        <translation>開始 %1</translation>
    </message>
    <message>
        <source>종료 %1</source>
        <translation>終了 %1</translation>
    </message>
    <message>
        <source>상세 로그는 「로그 복사」로 확인할 수 있습니다. 끝난 작업의 전체 로그는 히스토리 탭에 저장됩니다.</source>
        <translation>詳細なログは「ログをコピー」で確認できます。終了したジョブの全体のログは履歴タブに保存されます。</translation>
    </message>
    <message>
        <source>빌드 준비 중…</source>
        <translation>ビルドを準備しています…</translation>
    </message>
    <message>
        <source>앞선 작업이 끝나면 시작됩니다.</source>
        <translation>前のジョブが終わると開始されます。</translation>
    </message>
    <message>
        <source>진행 기록이 없습니다.</source>
        <translation>進行の記録はありません。</translation>
    </message>
    <message>
        <source>빌드 실패</source>
        <translation>ビルドに失敗</translation>
    </message>
    <message>
        <source>에러 로그 전체 복사</source>
        <translation>エラーログをすべてコピー</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>아카이브가 없습니다 (지웠거나 옮김)</source>
        <translation>アーカイブがありません (削除または移動済み)</translation>
    </message>
    <message>
        <source>프로파일을 바꿔 다시 서명하는 중입니다…</source>
        <translation>プロファイルを変えて再署名しています…</translation>
    </message>
    <message>
        <source>다시 서명 취소</source>
        <translation>再署名をキャンセル</translation>
    </message>
    <message>
        <source>아카이브는 끝났고 서명(Export)에서 멈췄습니다. 프로파일만 다시 골라 서명하면 아카이브부터 다시 하지 않아도 됩니다.</source>
        <translation>アーカイブは完了し、署名 (Export) で止まりました。プロファイルだけを選び直して署名すれば、アーカイブからやり直す必要はありません。</translation>
    </message>
    <message>
        <source>프로파일 골라 다시 서명…</source>
        <translation>プロファイルを選んで再署名…</translation>
    </message>
    <message>
        <source>아카이브 안의 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다.</source>
        <translation>アーカイブ内のアプリ・拡張機能ごとにプロファイルを選んで、IPAを作り直します。</translation>
    </message>
</context>
<context>
    <name>JobResignRunner</name>
    <message>
        <source>아카이브가 없습니다. 지웠거나 옮겼다면 다시 빌드하세요.</source>
        <translation>アーカイブがありません。削除または移動した場合は、再度ビルドしてください。</translation>
    </message>
    <message>
        <source>같은 IPA 를 만들 작업이 실행 · 대기 중입니다. 그 작업이 끝난 뒤 다시 서명하세요.</source>
        <translation>同じIPAを作成するジョブが実行中・待機中です。そのジョブが終わってから再署名してください。</translation>
    </message>
    <message>
        <source>다시 서명 중…</source>
        <translation>再署名しています…</translation>
    </message>
    <message>
        <source>── 다시 서명 %1 ──</source>
        <translation>── 再署名 %1 ──</translation>
    </message>
    <message>
        <source>Export 선택: %1 → %2</source>
        <translation>Exportの選択: %1 → %2</translation>
    </message>
    <message>
        <source>아카이브로 다시 서명 · 프로파일 %1개</source>
        <translation type="vanished">アーカイブから再署名 · プロファイル%1個</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다</source>
        <translation>一時フォルダを作成できませんでした</translation>
    </message>
    <message>
        <source>✅ IPA 생성 (다시 서명): %1</source>
        <translation>✅ IPAを生成 (再署名): %1</translation>
    </message>
    <message>
        <source>✅ 다시 서명 완료 · %1</source>
        <translation>✅ 再署名完了 · %1</translation>
    </message>
    <message>
        <source>다시 서명 실패</source>
        <translation>再署名に失敗</translation>
    </message>
    <message>
        <source>❌ 다시 서명 실패</source>
        <translation>❌ 再署名に失敗</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>⏹ 다시 서명을 취소했습니다.</source>
        <translation>⏹ 再署名をキャンセルしました。</translation>
    </message>
    <message numerus="yes">
        <source>아카이브로 다시 서명 · 프로파일 %n개</source>
        <translation>
            <numerusform>アーカイブで再署名 · プロファイル%n個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobResultAnnouncer</name>
    <message>
        <source>%1 완료</source>
        <translation>%1 完了</translation>
    </message>
    <message>
        <source>%1 완료 · %2</source>
        <translation>%1 完了 · %2</translation>
    </message>
    <message>
        <source>%1 실패</source>
        <translation>%1 失敗</translation>
    </message>
    <message>
        <source>%1 실패 · %2</source>
        <translation>%1 失敗: %2</translation>
    </message>
    <message>
        <source>%1 취소됨</source>
        <translation>%1 をキャンセルしました</translation>
    </message>
</context>
<context>
    <name>JobUploadRunner</name>
    <message>
        <source>업로드</source>
        <translation type="vanished">アップロード</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>JSON 값을 읽지 못했습니다</source>
        <translation>JSONの値を読み込めませんでした</translation>
    </message>
    <message>
        <source>키 &quot;%1&quot; 의 값 형식이 맞지 않습니다</source>
        <translation>キー&quot;%1&quot;の値の形式が正しくありません</translation>
    </message>
    <message>
        <source>키 &quot;%1&quot; 의 값을 알 수 없습니다: %2</source>
        <translation>キー&quot;%1&quot;の値が不明です: %2</translation>
    </message>
    <message>
        <source>필수 키 %1 없습니다</source>
        <extracomment>%1 is the key in quotes with its particle: &quot;&quot;name&quot; 이&quot;.</extracomment>
        <translation>必須キー%1がありません</translation>
    </message>
</context>
<context>
    <name>KeyGuide</name>
    <message>
        <source>단계를 누르면 자세한 설명과 바로 가는 버튼이 펼쳐집니다.</source>
        <translation>ステップをクリックすると、詳しい説明と直接移動するボタンが表示されます。</translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation>
            <numerusform>%n段階中%1段階を確認済み</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeySetupCheck</name>
    <message>
        <source>Issuer ID 와 Key ID 를 모두 넣으세요. Issuer ID 는 팀 키 목록 위쪽, Key ID 는 키 줄 옆에 있습니다.</source>
        <translation>Issuer IDとKey IDを両方入力してください。Issuer IDはチームキー一覧の上部、Key IDはキーの行の横にあります。</translation>
    </message>
    <message>
        <source>내려받은 .p8 파일을 고르세요.</source>
        <translation>ダウンロードした.p8ファイルを選択してください。</translation>
    </message>
    <message>
        <source>.p8 파일을 읽지 못했거나 올바른 키가 아닙니다. App Store Connect 에서 받은 AuthKey_&lt;Key ID&gt;.p8 를 고르세요.</source>
        <translation>.p8ファイルを読み込めないか、正しいキーではありません。App Store ConnectでダウンロードしたAuthKey_&lt;Key ID&gt;.p8を選択してください。</translation>
    </message>
    <message>
        <source>키 역할이 모자라 앱 목록도 볼 수 없습니다. 「Admin」 또는 「App Manager」 역할로 키를 새로 만드세요.</source>
        <translation>キーの役割が不足しているため、アプリの一覧も表示できません。「Admin」または「App Manager」の役割でキーを新しく作成してください。</translation>
    </message>
    <message>
        <source>Apple 이 이 키를 받아 주지 않습니다. Issuer ID 가 이 키가 있는 팀의 값인지, Key ID 가 파일 이름과 같은지, 개인 키가 아니라 팀 키인지, 키가 폐기되지 않았는지 확인하세요.</source>
        <translation>Appleがこのキーを受け付けません。Issuer IDがこのキーのあるチームの値か、Key IDがファイル名と同じか、個人キーではなくチームキーか、キーが無効にされていないかを確認してください。</translation>
    </message>
    <message>
        <source>인증은 됐지만 이 팀에 앱이 아직 없습니다.</source>
        <translation>認証はできましたが、このチームにはまだアプリがありません。</translation>
    </message>
    <message>
        <source>프로파일 조회 · 업로드 모두 됩니다.</source>
        <translation>プロファイルの照会・アップロードのどちらも可能です。</translation>
    </message>
    <message>
        <source>업로드 · TestFlight 는 되지만 프로파일 받기에는 「Admin」 역할이 필요합니다.</source>
        <translation>アップロード・TestFlightは可能ですが、プロファイルのダウンロードには「Admin」の役割が必要です。</translation>
    </message>
    <message>
        <source>Google 이 이 키를 받아 주지 않습니다. 키가 삭제 · 비활성화되었거나 Mac 시간이 틀렸을 수 있습니다. 서비스 계정 › 「키」 탭에서 확인하고 필요하면 새로 받으세요.</source>
        <translation>Googleがこのキーを受け付けません。キーが削除・無効化されたか、Macの時刻が正しくない可能性があります。サービスアカウント › 「キー」タブで確認し、必要であれば新しくダウンロードしてください。</translation>
    </message>
    <message>
        <source>이 키로 Google 인증을 받지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 새로 받아 고르세요.</source>
        <translation>このキーではGoogleの認証を受けられませんでした。サービスアカウント › 「キー」タブでJSONキーを新しくダウンロードして選択してください。</translation>
    </message>
    <message>
        <source>이 키로 Google 인증을 받지 못했습니다. 키 파일이 서비스 계정 JSON 키가 맞는지 확인하세요.</source>
        <translation>このキーではGoogleの認証を受けられませんでした。キーファイルがサービスアカウントのJSONキーか確認してください。</translation>
    </message>
    <message>
        <source>Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 점검하세요.</source>
        <translation>Google Playの応答を解析できませんでした。しばらくしてから再度確認してください。</translation>
    </message>
    <message>
        <source>이 프로젝트에서 Google Play Android Developer API 가 꺼져 있습니다. 「API 사용 설정 열기」 에서 켠 뒤 몇 분 기다렸다 다시 점검하세요.</source>
        <translation>このプロジェクトではGoogle Play Android Developer APIがオフになっています。「APIの有効化を開く」でオンにして数分待ってから、再度確認してください。</translation>
    </message>
    <message>
        <source>키로 받은 인증이 거절되었습니다. 서비스 계정 키를 새로 받아 고르세요.</source>
        <translation>このキーによる認証が拒否されました。サービスアカウントのキーを新しくダウンロードして選択してください。</translation>
    </message>
    <message>
        <source>패키지 이름을 넣으면 확인합니다.</source>
        <translation>パッケージ名を入力すると確認します。</translation>
    </message>
    <message>
        <source>Play Console 에서 이 패키지의 앱을 찾지 못했습니다. 앱을 먼저 만들고 첫 AAB 를 직접 올렸는지, 패키지 이름이 맞는지 확인하세요.</source>
        <translation>Play Consoleでこのパッケージのアプリが見つかりませんでした。先にアプリを作成して最初のAABを手動でアップロードしたか、パッケージ名が正しいかを確認してください。</translation>
    </message>
    <message>
        <source>앱이 확인된 뒤에 볼 수 있습니다.</source>
        <translation>アプリの確認後に表示できます。</translation>
    </message>
    <message>
        <source>패키지 이름이 applicationId 와 정확히 같은지 확인하세요.</source>
        <translation>パッケージ名がapplicationIdと完全に一致しているか確認してください。</translation>
    </message>
    <message>
        <source>서비스 계정(%1)이 이 앱에 권한이 없습니다. Play Console › 「사용자 및 권한」 에 초대하고 이 앱 권한을 주세요. 반영까지 최대 하루 이틀 걸릴 수 있고, 패키지가 다른 개발자 계정의 앱이어도 이렇게 나옵니다.</source>
        <translation>サービスアカウント (%1) にこのアプリの権限がありません。Play Console › 「ユーザーと権限」で招待し、このアプリの権限を付与してください。反映まで最大1〜2日かかることがあり、パッケージが別のデベロッパー アカウントのアプリの場合もこのように表示されます。</translation>
    </message>
    <message>
        <source>패키지 이름(applicationId)을 넣으면 4 · 5단계까지 확인합니다.</source>
        <translation>パッケージ名 (applicationId) を入力すると、ステップ4・5まで確認します。</translation>
    </message>
    <message>
        <source>JSON 키 파일을 읽지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 다시 받아 고르세요.</source>
        <translation>JSONキーファイルを読み込めませんでした。サービスアカウント › 「キー」タブでJSONキーを再ダウンロードして選択してください。</translation>
    </message>
    <message>
        <source>다른 Google Play 작업(업로드 · 스토어 읽기)이 진행 중이라 확인하지 못했습니다. 끝난 뒤 다시 점검하세요.</source>
        <translation>別のGoogle Playの処理 (アップロード・ストアの読み込み) が進行中のため、確認できませんでした。終わってから再度確認してください。</translation>
    </message>
    <message>
        <source>이 앱의 정보를 읽을 권한이 있습니다. 출시 권한은 실제로 올릴 때 확인됩니다.</source>
        <translation>このアプリの情報を読み込む権限があります。リリースの権限は実際にアップロードするときに確認されます。</translation>
    </message>
    <message>
        <source>올라간 빌드 목록을 읽지 못했습니다. 잠시 뒤 다시 점검하세요.</source>
        <translation>アップロード済みのビルドの一覧を読み込めませんでした。しばらくしてから再度確認してください。</translation>
    </message>
    <message>
        <source>앱은 있지만 아직 올라간 빌드가 없습니다. Play Console 에서 첫 AAB 를 한 번 직접 올리세요.</source>
        <translation>アプリはありますが、まだアップロードされたビルドがありません。Play Consoleで最初のAABを一度手動でアップロードしてください。</translation>
    </message>
    <message>
        <source>프로젝트 %1</source>
        <translation>プロジェクト %1</translation>
    </message>
    <message>
        <source>최근 versionCode %1</source>
        <translation>最新の versionCode %1</translation>
    </message>
</context>
<context>
    <name>KeySetupCheckBar</name>
    <message>
        <source>확인됨</source>
        <translation>確認済み</translation>
    </message>
    <message>
        <source>확인됨 · %1</source>
        <translation>確認済み · %1</translation>
    </message>
    <message>
        <source>점검으로는 알 수 없는 단계입니다.</source>
        <translation>確認では判断できないステップです。</translation>
    </message>
    <message>
        <source>앞 단계를 먼저 마치면 확인합니다.</source>
        <translation>前のステップを先に完了すると確認します。</translation>
    </message>
    <message>
        <source>연결 점검</source>
        <translation>接続を確認</translation>
    </message>
    <message>
        <source>등록한 키로 Google · Apple 에 실제로 요청해 보고 단계마다 끝났는지 표시합니다. 아무것도 바꾸지 않습니다.</source>
        <translation>登録したキーでGoogle・Appleに実際にリクエストし、ステップごとに完了したかを表示します。何も変更しません。</translation>
    </message>
    <message>
        <source>단계를 다 따라 했다면 눌러서 확인하세요.</source>
        <translation>すべてのステップを終えたら、クリックして確認してください。</translation>
    </message>
    <message>
        <source>점검하는 중…</source>
        <translation>確認しています…</translation>
    </message>
    <message>
        <source>%1단계 중 %2단계 확인됨</source>
        <translation type="vanished">%1ステップ中%2ステップ確認済み</translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation>
            <numerusform>%n段階中%1段階を確認済み</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyVault</name>
    <message>
        <source>서비스 계정 JSON 이 아닙니다 (`type` 이 `service_account` 가 아님).</source>
        <translation>サービスアカウントのJSONではありません (`type` が `service_account` ではありません)。</translation>
    </message>
    <message>
        <source>JSON 에 `client_email` 이 없습니다.</source>
        <translation>JSONに `client_email` がありません。</translation>
    </message>
    <message>
        <source>JSON 에 `private_key` 가 없습니다.</source>
        <translation>JSONに `private_key` がありません。</translation>
    </message>
    <message>
        <source>파일 이름에서 Key ID 를 읽지 못했습니다. `AuthKey_&lt;Key ID&gt;.p8` 모양이어야 합니다.</source>
        <translation>ファイル名からKey IDを読み取れませんでした。`AuthKey_&lt;Key ID&gt;.p8` の形式である必要があります。</translation>
    </message>
    <message>
        <source>키 파일을 읽지 못했습니다.</source>
        <translation>キーファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1개를 등록했습니다</source>
        <translation>%1個を登録しました</translation>
    </message>
    <message>
        <source>%1개는 이미 있어서 건너뛰었습니다</source>
        <translation>%1個はすでにあるため、スキップしました</translation>
    </message>
    <message>
        <source>%1개를 넣지 못했습니다</source>
        <translation>%1個を追加できませんでした</translation>
    </message>
    <message>
        <source>등록한 키가 없습니다.</source>
        <translation>登録したキーはありません。</translation>
    </message>
    <message>
        <source>%1에 보관됨</source>
        <translation>%1に保管済み</translation>
    </message>
    <message>
        <source>파일 위치 사용 중</source>
        <translation>ファイルの場所を使用中</translation>
    </message>
    <message>
        <source>키 없음</source>
        <translation>キーなし</translation>
    </message>
    <message>
        <source>키 본문이 %1에 있습니다. 원본 파일을 지우거나 옮겨도 계속 쓸 수 있습니다.</source>
        <translation>キー本体は%1にあります。元のファイルを削除・移動しても引き続き使用できます。</translation>
    </message>
    <message>
        <source>원본 파일도 %1에도 없습니다. 백업 파일이 없다면 이 키는 다시 쓸 수 없습니다.</source>
        <translation>元のファイルも%1にもありません。バックアップファイルがない場合、このキーは再び使用できません。</translation>
    </message>
    <message>
        <source>%1에 없습니다 — 원본 파일을 직접 골라 주세요.</source>
        <translation>%1にありません — 元のファイルを直接選択してください。</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다.</source>
        <translation type="vanished">ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>키 목록을 설정 파일에 저장하지 못해 등록하지 않았습니다. 디스크 공간을 확인하세요.</source>
        <translation>キーの一覧を設定ファイルに保存できなかったため、登録しませんでした。ディスクの空き容量を確認してください。</translation>
    </message>
    <message>
        <source>%1에 키를 넣지 못해 등록하지 않았습니다. %2 쓸 수 있는지 확인한 뒤 다시 추가하세요.</source>
        <extracomment>%2 is the keyring again, with its particle: &quot;시스템 키링을&quot;.</extracomment>
        <translation>%1にキーを保存できなかったため、登録しませんでした。%2に書き込めるか確認してから、もう一度追加してください。</translation>
    </message>
    <message>
        <source>아직 %1 아니라 원본 파일 경로로 읽습니다. 원본을 옮기면 끊어집니다 — %2 옮겨 두세요.</source>
        <extracomment>%1 and %2 are the keyring with its particles: &quot;키링이&quot;, &quot;키링으로&quot;.</extracomment>
        <translation>まだ%1に保管されていないため、元のファイルのパスから読み込みます。元のファイルを移動すると使えなくなります — %2に移しておいてください。</translation>
    </message>
    <message>
        <source>키 목록을 설정 파일에 저장하지 못해 등록하지 않았습니다: %1</source>
        <extracomment>%1 is the system&apos;s reason: &quot;디스크 공간이 부족합니다&quot;.</extracomment>
        <translation>キーの一覧を設定ファイルに保存できなかったため、登録しませんでした: %1</translation>
    </message>
    <message>
        <source>백업 폴더(%1)를 만들지 못했습니다: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>バックアップフォルダ（%1）を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1</source>
        <extracomment>%1 is the system&apos;s reason: &quot;디스크 공간이 부족합니다&quot;.</extracomment>
        <translation>ファイルを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>일반 파일이 아닙니다</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>원본 파일(%1)이 없습니다</source>
        <extracomment>%1 is the key&apos;s source file.</extracomment>
        <translation>元のファイル (%1) がありません</translation>
    </message>
    <message>
        <source>원본 파일(%1)을 읽지 못했습니다: %2</source>
        <extracomment>%1 is the key&apos;s source file, %2 the system&apos;s reason.</extracomment>
        <translation>元のファイル (%1) を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>원본 파일(%1)이 비어 있습니다</source>
        <extracomment>%1 is the key&apos;s source file.</extracomment>
        <translation>元のファイル (%1) が空です</translation>
    </message>
    <message>
        <source>%1에 넣지 못했습니다: %2</source>
        <extracomment>%1 is the keyring, %2 the keyring&apos;s reason.</extracomment>
        <translation>%1に保管できませんでした: %2</translation>
    </message>
    <message>
        <source>이유를 알려 주지 않았습니다</source>
        <translation>理由は示されませんでした</translation>
    </message>
    <message>
        <source>%1 응답 없음</source>
        <extracomment>%1 is the keyring&apos;s short name: &quot;키링&quot;.</extracomment>
        <translation>%1の応答なし</translation>
    </message>
    <message>
        <source>%1에서 키 본문을 읽지 못했습니다: %2 키가 없어진 것은 아닙니다 — %3 잠금 해제하거나 실행한 뒤 이 화면을 다시 여세요.</source>
        <extracomment>%1 is the keyring, %2 its reason (a sentence), %3 the keyring with its particle: &quot;키링을&quot;.</extracomment>
        <translation>%1からキーの本体を読み取れませんでした: %2 キーが失われたわけではありません — %3のロックを解除するか起動してから、この画面を開き直してください。</translation>
    </message>
    <message>
        <source>이유를 알려 주지 않았습니다.</source>
        <translation>理由は示されませんでした。</translation>
    </message>
    <message>
        <source>%1에서 읽지 못했습니다: %2</source>
        <extracomment>%1 is the keyring, %2 its reason.</extracomment>
        <translation>%1から読み取れませんでした: %2</translation>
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
        <translation>Google Play (サービスアカウントのJSON)</translation>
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
        <translation>登録済み</translation>
    </message>
    <message>
        <source>폴더에서 키 찾아 등록</source>
        <translation>フォルダ内のキーを探して登録</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>선택한 폴더의 **한 단계** 안에서 AuthKey_*.p8 와 서비스 계정 JSON 을 찾습니다. 등록하면 %1에 들어가고, 원본 파일은 그대로 둡니다.</source>
        <translation>選択したフォルダの**1階層**内で、AuthKey_*.p8とサービスアカウントのJSONを探します。登録すると%1に保存され、元のファイルはそのまま残ります。</translation>
    </message>
    <message>
        <source>폴더를 고르지 않았습니다</source>
        <translation>フォルダが選択されていません</translation>
    </message>
    <message>
        <source>폴더 고르기…</source>
        <translation>フォルダを選択…</translation>
    </message>
    <message>
        <source>이 폴더에서 찾은 키가 없습니다. `AuthKey_&lt;Key ID&gt;.p8` 와 `type` 이 `service_account` 인 JSON 을 찾아 봅니다.</source>
        <translation>このフォルダにキーは見つかりませんでした。`AuthKey_&lt;Key ID&gt;.p8` と、`type` が `service_account` のJSONを探します。</translation>
    </message>
    <message>
        <source>Issuer ID (.p8 공통)</source>
        <translation>Issuer ID (.p8共通)</translation>
    </message>
    <message>
        <source>이미 등록된 키의 Issuer ID 로 채워 뒀습니다. 값이 다르면 고치세요.</source>
        <translation>登録済みのキーのIssuer IDを入力してあります。値が異なる場合は修正してください。</translation>
    </message>
    <message>
        <source>이미 있는 키를 덮어쓴다</source>
        <translation>登録済みのキーを上書きする</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>등록</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>찾은 키 %1개</source>
        <translation type="vanished">見つかったキー %1個</translation>
    </message>
    <message>
        <source>중복 %1개</source>
        <translation type="vanished">重複 %1個</translation>
    </message>
    <message numerus="yes">
        <source>찾은 키 %n개</source>
        <translation>
            <numerusform>見つかったキー%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>중복 %n개</source>
        <translation>
            <numerusform>重複%n個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyVaultManagerView</name>
    <message>
        <source>서비스 계정</source>
        <translation>サービスアカウント</translation>
    </message>
    <message>
        <source>키</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>파일에서 추가…</source>
        <translation>ファイルから追加…</translation>
    </message>
    <message>
        <source>폴더에서 찾아 등록…</source>
        <translation>フォルダから探して登録…</translation>
    </message>
    <message>
        <source>백업 내보내기</source>
        <translation>バックアップをエクスポート</translation>
    </message>
    <message>
        <source>등록된 키가 없습니다.</source>
        <translation>登録済みのキーはありません。</translation>
    </message>
    <message>
        <source>키 파일을 고르면 %1에 넣어 둡니다. 그 뒤에는 원본 파일을 지워도·옮겨도 계속 쓸 수 있습니다.</source>
        <translation>キーファイルを選択すると、%1に保存します。その後は元のファイルを削除・移動しても引き続き使用できます。</translation>
    </message>
    <message>
        <source>프로젝트 ID</source>
        <translation>プロジェクトID</translation>
    </message>
    <message>
        <source>붙여 둔 이름</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>등록일</source>
        <translation>登録日</translation>
    </message>
    <message>
        <source>키 본문을 %1에 넣어 둡니다</source>
        <translation>キー本体を%1に保存します</translation>
    </message>
    <message>
        <source>원본 파일 열기</source>
        <translation>元のファイルを開く</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>키를 등록했습니다. %1에 넣어 두었습니다.</source>
        <translation>キーを登録しました。%1に保存しました。</translation>
    </message>
    <message>
        <source>이미 같은 키가 등록돼 있습니다.</source>
        <translation>同じキーがすでに登録されています。</translation>
    </message>
    <message>
        <source>비밀 파일을 만들까요?</source>
        <translation>機密ファイルを作成しますか?</translation>
    </message>
    <message>
        <source>백업 파일은 암호화되지 않았습니다. 메일이나 채팅으로 보내지 마세요. 키를 다룰 수 있는 사람이 읽을 수 있는 곳에 보관하세요.</source>
        <translation>バックアップファイルは暗号化されていません。メールやチャットで送信しないでください。キーを扱える人だけが読める場所に保管してください。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>%1개의 키를 저장했습니다. 이 파일은 암호화되지 않았습니다.</source>
        <translation type="vanished">%1個のキーを保存しました。このファイルは暗号化されていません。</translation>
    </message>
    <message>
        <source>%1개는 건너뛰었습니다.</source>
        <translation>%1個はスキップしました。</translation>
    </message>
    <message>
        <source>저장할 키를 찾지 못했습니다. 원본 파일만 남은 키는 직접 골라 주세요.</source>
        <translation>保存するキーが見つかりませんでした。元のファイルだけが残っているキーは、直接選択してください。</translation>
    </message>
    <message>
        <source>이 키를 지울까요?</source>
        <translation>このキーを削除しますか?</translation>
    </message>
    <message>
        <source>보관함에서 지웠습니다. 원본 파일은 그대로입니다.</source>
        <translation>保管庫から削除しました。元のファイルはそのままです。</translation>
    </message>
    <message>
        <source>보관함에서 지웠지만 %1에서 키 본문을 지우지 못했습니다. %2 접근을 확인한 뒤 %3에서 직접 지워 주세요.</source>
        <translation>保管庫から削除しましたが、%1からキー本体を削除できませんでした。%2へのアクセスを確認してから、%3で直接削除してください。</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>키 백업 저장</source>
        <translation>キーのバックアップを保存</translation>
    </message>
    <message>
        <source>가져올 서비스 계정 JSON 키 파일을 선택하세요</source>
        <translation>インポートするサービスアカウントのJSONキーファイルを選択してください</translation>
    </message>
    <message>
        <source>키 파일을 찾을 폴더를 선택하세요</source>
        <translation>キーファイルを探すフォルダを選択してください</translation>
    </message>
    <message>
        <source>%1 옮기기</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation>%1に移動</translation>
    </message>
    <message>
        <source>%1 옮겼습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation>%1に移動しました。</translation>
    </message>
    <message>
        <source>「%1 옮기기」 를 눌러 %2에 넣어 두세요.</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation type="vanished">「%1に移動」を押して%2に保管してください。</translation>
    </message>
    <message>
        <source>%1 보관함에서 지웁니다. 원본 파일은 건드리지 않습니다. 지운 키는 백업 파일이 없으면 다시 쓸 수 없습니다.</source>
        <extracomment>%1 is the key&apos;s name in brackets with its particle: &quot;「AuthKey」 를&quot;.</extracomment>
        <translation>%1を保管庫から削除します。元のファイルには触れません。削除したキーは、バックアップファイルがないと再び使用できません。</translation>
    </message>
    <message>
        <source>새 키 추가</source>
        <translation>新しいキーを追加</translation>
    </message>
    <message>
        <source>파일이나 폴더에서 키를 추가하거나 백업을 내보냅니다</source>
        <translation>ファイルやフォルダからキーを追加するか、バックアップをエクスポートします</translation>
    </message>
    <message numerus="yes">
        <source>%n개의 키를 저장했습니다. 이 파일은 암호화되지 않았습니다.</source>
        <translation>
            <numerusform>%n個のキーを保存しました。このファイルは暗号化されていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>確認しています…</translation>
    </message>
    <message>
        <source>%1에서 키 본문을 찾는 중입니다…</source>
        <translation>%1でキーを探しています…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the key&apos;s name, %2 why its file was not written.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>외 %n개도 저장하지 못했습니다.</source>
        <translation>
            <numerusform>ほか%n個も保存できませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개의 키만 저장했습니다.</source>
        <translation>
            <numerusform>%n個のキーだけを保存しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · 키 목록을 저장하지 못해 지우지 않았습니다: %2</source>
        <extracomment>%1 is the key&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>キーの一覧を保存できなかったため、%1を削除しませんでした: %2</translation>
    </message>
    <message>
        <source>%1에서 키를 읽어 백업을 쓰는 중…</source>
        <translation>%1からキーを読み込んでバックアップを書き出しています…</translation>
    </message>
    <message>
        <source>백업을 쓰지 못했습니다.</source>
        <translation>バックアップを書き出せませんでした。</translation>
    </message>
    <message>
        <source>%1 옮기는 중…</source>
        <translation>%1に移動しています…</translation>
    </message>
    <message>
        <source>%1 · %2 옮기지 못했습니다: %3</source>
        <extracomment>%1 is the key&apos;s name, %2 the keyring with its particle (&quot;키링으로&quot;), %3 why.</extracomment>
        <translation>%1を%2に移動できませんでした: %3</translation>
    </message>
    <message>
        <source>이유를 알 수 없습니다</source>
        <translation>理由はわかりません</translation>
    </message>
    <message>
        <source>%1 · 키 목록을 저장하지 못해 %2 옮기지 않았습니다: %3</source>
        <extracomment>%1 is the key&apos;s name, %2 the keyring with its particle (&quot;키링으로&quot;), %3 why.</extracomment>
        <translation>キーの一覧を保存できなかったため、%1を%2に移動しませんでした: %3</translation>
    </message>
    <message>
        <source>%1에서 키 본문을 지우는 중…</source>
        <translation>%1からキーを削除しています…</translation>
    </message>
    <message numerus="yes">
        <source>외 %n개</source>
        <translation>
            <numerusform>ほか%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a file and why it failed</comment>
        <extracomment>%1 is the file&apos;s name, %2 why it did not go in.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>KeyVaultMaterial</name>
    <message>
        <source>키 본문을 찾지 못했습니다. 원본 파일이 없고 보관함에도 없습니다 — 백업 파일이나 키를 다시 등록하세요.</source>
        <translation>キー本体が見つかりませんでした。元のファイルがなく、保管庫にもありません — バックアップファイルかキーを再登録してください。</translation>
    </message>
    <message>
        <source>키 파일을 읽지 못했습니다. 다른 앱이 옮겼거나 권한이 없을 수 있습니다.</source>
        <translation>キーファイルを読み込めませんでした。別のアプリが移動したか、権限がない可能性があります。</translation>
    </message>
    <message>
        <source>%1에 접근하지 못했습니다. 잠금 해제 후 다시 시도하세요.</source>
        <translation>%1にアクセスできませんでした。ロックを解除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>키 임시 폴더를 만들지 못했습니다: %1</source>
        <translation>キーの一時フォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>키 파일을 쓰지 못했습니다: %1</source>
        <translation>キーファイルを書き込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <source>macOS 키체인</source>
        <translation>macOSのキーチェーン</translation>
    </message>
    <message>
        <source>시스템 키링</source>
        <translation>システムのキーリング</translation>
    </message>
    <message>
        <source>키체인</source>
        <translation>キーチェーン</translation>
    </message>
    <message>
        <source>키링</source>
        <translation>キーリング</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n초 안에 답하지 않았습니다. 잠금 해제 창이 떠 있는지 확인하세요.</source>
        <extracomment>%1 is the keyring with its particle: &quot;시스템 키링이&quot;.</extracomment>
        <translation>
            <numerusform>%1が%n秒以内に応答しませんでした。ロック解除のウインドウが表示されていないか確認してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 접근을 허락하지 않았습니다.</source>
        <translation>%1へのアクセスが許可されませんでした。</translation>
    </message>
    <message>
        <source>%1 접근을 거부했습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;시스템 키링이&quot;.</extracomment>
        <translation>%1がアクセスを拒否しました。</translation>
    </message>
    <message>
        <source>이 데스크톱에서 %1 찾지 못했습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;시스템 키링을&quot;.</extracomment>
        <translation>このデスクトップで%1が見つかりませんでした。</translation>
    </message>
    <message>
        <source>%1 오류 (코드 %2)</source>
        <extracomment>%1 is the keyring, %2 the keyring library&apos;s error code.</extracomment>
        <translation>%1のエラー (コード %2)</translation>
    </message>
    <message>
        <source>%1 잠겨 있습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;시스템 키링이&quot;.</extracomment>
        <translation>%1はロックされています。</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>언어</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>표시 언어를 바꿉니다 (바꾸려면 다시 시작해야 합니다)</source>
        <translation>表示言語を変更します (変更には再起動が必要です)</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>지금 다시 시작</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>%1 화면으로 바꾸고 앱을 다시 시작합니다. 지금 하던 작업은 그대로 남아 있습니다.</source>
        <translation>%1の表示に切り替えて、アプリを再起動します。現在の作業はそのまま残ります。</translation>
    </message>
    <message>
        <source>언어를 바꾸려면 다시 시작해야 합니다</source>
        <translation>言語を変更するには再起動が必要です</translation>
    </message>
    <message>
        <source>다시 시작하지 못했습니다</source>
        <translation>再起動できませんでした</translation>
    </message>
    <message>
        <source>새 창을 열지 못해 지금 창을 그대로 둡니다. 바꾼 언어는 다음에 앱을 열 때 적용됩니다.</source>
        <translation>新しいウインドウを開けなかったため、現在のウインドウをそのままにします。変更した言語は次回アプリを開いたときに適用されます。</translation>
    </message>
    <message>
        <source>언어를 바꾸지 못했습니다</source>
        <translation>言語を変更できませんでした</translation>
    </message>
    <message>
        <source>설정을 디스크에 저장하지 못해 다시 시작하지 않고 지금 언어로 둡니다: %1</source>
        <extracomment>%1 is why: &quot;디스크 공간이 부족합니다&quot;.</extracomment>
        <translation>設定をディスクに保存できなかったため、再起動せず今の言語のままにします: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>바뀐 설정 일부를 아직 디스크에 저장하지 못했습니다</source>
        <translation>変更した設定の一部をまだディスクに保存できていません</translation>
    </message>
</context>
<context>
    <name>LibraryChips</name>
    <message>
        <source>모든 팀</source>
        <translation>すべてのチーム</translation>
    </message>
    <message>
        <source>Enterprise 계정</source>
        <translation>Enterpriseアカウント</translation>
    </message>
    <message>
        <source>AppStore 계정</source>
        <translation>App Storeアカウント</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>%1 프로파일만 보기</source>
        <translation>%1プロファイルのみ表示</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>%1일</source>
        <translation type="vanished">%1日</translation>
    </message>
    <message numerus="yes">
        <source>%n일</source>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryInstalls</name>
    <message>
        <source>프로파일 목록이 닫혀 설치하지 못했습니다.</source>
        <translation>プロファイルの一覧が閉じられたため、インストールできませんでした。</translation>
    </message>
</context>
<context>
    <name>LibraryProjectBar</name>
    <message>
        <source>프로젝트</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>プロジェクトを選択してください</translation>
    </message>
    <message>
        <source>스킴 </source>
        <translation>スキーム </translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 프로젝트를 고르거나 「찾아보기…」로 고르세요</source>
        <translation>アプリのビルドタブでプロジェクトを選択するか、「参照…」で選択してください</translation>
    </message>
    <message>
        <source> · 앱 빌드 설정</source>
        <translation> · アプリのビルドの設定</translation>
    </message>
    <message>
        <source>JDK 를 찾지 못해 Gradle 조회를 할 수 없습니다</source>
        <translation>JDKが見つからないため、Gradleの照会ができません</translation>
    </message>
    <message>
        <source>Gradle 조회에 쓰는 JDK: </source>
        <translation>Gradleの照会に使用するJDK: </translation>
    </message>
    <message>
        <source>앱 빌드 프로젝트로</source>
        <translation>アプリのビルドのプロジェクトに戻す</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 프로젝트를 다시 봅니다</source>
        <translation>アプリのビルドタブで選択したプロジェクトを再度表示します</translation>
    </message>
    <message>
        <source>앱 빌드와 같음</source>
        <translation>アプリのビルドと同じ</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 프로젝트입니다. 「찾아보기…」로 고르면 라이브러리만 그 프로젝트를 봅니다.</source>
        <translation>アプリのビルドタブで選択したプロジェクトです。「参照…」で別のプロジェクトを選択すると、ライブラリタブでのみそのプロジェクトを表示します。</translation>
    </message>
    <message>
        <source>모듈</source>
        <translation>モジュール</translation>
    </message>
    <message>
        <source>스킴</source>
        <translation>スキーム</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Swift 패키지를 업데이트할 때 이 스킴으로 resolve 합니다</source>
        <translation>Swiftパッケージのアップデート時に、このスキームでresolveします</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 설정으로 업데이트 · Gradle 조회를 합니다</source>
        <translation>アプリのビルドタブで選択した設定でアップデート・Gradleの照会を行います</translation>
    </message>
    <message>
        <source>프로젝트 폴더 선택</source>
        <translation>プロジェクトのフォルダを選択</translation>
    </message>
</context>
<context>
    <name>LibraryProjectController</name>
    <message>
        <source>고른 곳에서 .xcworkspace · .xcodeproj 를 찾지 못했습니다.</source>
        <translation>選択した場所で.xcworkspace・.xcodeprojが見つかりませんでした。</translation>
    </message>
    <message>
        <source>고른 폴더에서 settings.gradle · gradlew 를 찾지 못했습니다.</source>
        <translation>選択したフォルダでsettings.gradle・gradlewが見つかりませんでした。</translation>
    </message>
    <message>
        <source>고른 프로젝트 폴더가 없습니다 (연결되지 않은 볼륨일 수 있습니다): %1</source>
        <translation>選択したプロジェクトのフォルダがありません (接続されていないボリュームの可能性があります): %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>도구 막대 보기</source>
        <translation>ツールバーを表示</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik 정보</source>
        <translation>Dovenrikについて</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>설정…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Dovenrik 종료</source>
        <translation>Dovenrikを終了</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>창 닫기</source>
        <translation>ウインドウを閉じる</translation>
    </message>
    <message>
        <source>보기</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>텍스트 크게</source>
        <translation>文字を大きく</translation>
    </message>
    <message>
        <source>텍스트 작게</source>
        <translation>文字を小さく</translation>
    </message>
    <message>
        <source>기본 텍스트 크기 (%1)</source>
        <translation>標準の文字サイズ (%1)</translation>
    </message>
    <message>
        <source>윈도우</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>문의 · 제안 보내기…</source>
        <translation>お問い合わせ・ご提案…</translation>
    </message>
    <message>
        <source>파일 관리자를 열지 못했습니다</source>
        <translation>ファイルマネージャを開けませんでした</translation>
    </message>
    <message>
        <source>이 컴퓨터에서 폴더를 열어 줄 파일 관리자를 찾지 못했습니다. 경로를 복사해 직접 여세요.</source>
        <translation>このコンピュータでフォルダを開くファイルマネージャが見つかりませんでした。パスをコピーして直接開いてください。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>경로 복사</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>소식</source>
        <translation>ニュース</translation>
    </message>
</context>
<context>
    <name>MetaCell</name>
    <message>
        <source>— (필수)</source>
        <translation>— (必須)</translation>
    </message>
</context>
<context>
    <name>NativeLibraryRows</name>
    <message>
        <source>64비트 없음</source>
        <translation>64ビットなし</translation>
    </message>
    <message>
        <source>네이티브</source>
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>Gradle 캐시에서 aar/jar 를 찾지 못했습니다 (빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation>Gradleキャッシュにaar/jarが見つかりませんでした (ビルドするか、「Gradleで推移的依存関係を照会」の後にもう一度確認してください)</translation>
    </message>
    <message>
        <source>16KB 페이지</source>
        <translation>16KBページ</translation>
    </message>
    <message>
        <source>64비트 라이브러리 없음</source>
        <translation>64ビットのライブラリなし</translation>
    </message>
    <message>
        <source>지원</source>
        <translation>対応</translation>
    </message>
    <message>
        <source>미지원 · Android 15+ 16KB 기기에서 로드되지 않습니다. 16KB 정렬로 빌드된 새 버전으로 올리세요.</source>
        <translation>非対応: Android 15以降の16KBデバイスで読み込まれません。16KBアラインメントでビルドされた新しいバージョンに更新してください。</translation>
    </message>
    <message>
        <source>알 수 없음 (Android 노트 없음)</source>
        <translation>不明 (Androidのノートなし)</translation>
    </message>
    <message>
        <source>라이브러리</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>없음 (.so 가 들어 있지 않음)</source>
        <translation>なし (.soが含まれていません)</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>NewProfileController</name>
    <message>
        <source>%1 에는 %2 프로파일이 없습니다.</source>
        <translation>%1には%2プロファイルがありません。</translation>
    </message>
    <message>
        <source>번들 ID 를 고르세요.</source>
        <translation>バンドルIDを選択してください。</translation>
    </message>
    <message>
        <source>이름을 입력하세요.</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message>
        <source>같은 이름의 프로파일이 이미 있습니다.</source>
        <translation>同じ名前のプロファイルがすでにあります。</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다.</source>
        <translation>使用できる%1証明書がありません。</translation>
    </message>
    <message>
        <source>인증서를 하나 이상 고르세요.</source>
        <translation>証明書を1つ以上選択してください。</translation>
    </message>
    <message>
        <source>기기를 하나 이상 고르세요.</source>
        <translation>デバイスを1つ以上選択してください。</translation>
    </message>
    <message>
        <source>번들 ID · 인증서 목록을 받지 못했습니다: %1</source>
        <translation>バンドルID・証明書の一覧を取得できませんでした: %1</translation>
    </message>
    <message>
        <source> 포털의 프로파일 목록에서 내려받으세요.</source>
        <translation> ポータルのプロファイル一覧からダウンロードしてください。</translation>
    </message>
    <message>
        <source>포털에 프로파일 %1 만들었지만 설치하지 못했습니다: %2</source>
        <extracomment>%1 is the profile&apos;s name in brackets with its particle: &quot;「App Store」 를&quot;.</extracomment>
        <translation>ポータルにプロファイル%1を作成しましたが、インストールできませんでした: %2</translation>
    </message>
</context>
<context>
    <name>NewProfileSheet</name>
    <message>
        <source>번들 ID · 인증서를 불러오는 중…</source>
        <translation>バンドルID・証明書を読み込んでいます…</translation>
    </message>
    <message>
        <source>1 · 기본</source>
        <translation>1 · 基本</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>iOS · iPadOS</source>
        <translation>iOS・iPadOS</translation>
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
        <translation>プラットフォーム</translation>
    </message>
    <message>
        <source>번들 ID · 이름 검색</source>
        <translation>バンドルID・名前を検索</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>バンドルID</translation>
    </message>
    <message>
        <source>프로파일 이름</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>2 · 인증서</source>
        <translation>2 · 証明書</translation>
    </message>
    <message>
        <source>인증서 새로고침</source>
        <translation>証明書を更新</translation>
    </message>
    <message>
        <source>3 · 기기</source>
        <translation>3 · デバイス</translation>
    </message>
    <message>
        <source>모두 선택</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>이름, UDID 검색</source>
        <translation>名前、UDIDを検索</translation>
    </message>
    <message>
        <source>이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요.</source>
        <translation>このプラットフォームに登録されたデバイスはありません。先にデバイスタブで登録してください。</translation>
    </message>
    <message>
        <source>비활성 기기는 목록에 나오지 않습니다</source>
        <translation>無効なデバイスは一覧に表示されません</translation>
    </message>
    <message>
        <source>만들었습니다</source>
        <translation>作成しました</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>新しいプロファイルを作成</translation>
    </message>
    <message>
        <source>인증서 %1</source>
        <translation>証明書 %1</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>デバイス %1</translation>
    </message>
    <message>
        <source>만료 예상 %1</source>
        <translation>有効期限の予定 %1</translation>
    </message>
    <message>
        <source>만들고 설치하는 중…</source>
        <translation>作成してインストールしています…</translation>
    </message>
    <message>
        <source>Enterprise 는 Enterprise 계정의 키에서만 만들 수 있습니다. 아니면 Apple 이 거절합니다.</source>
        <translation>EnterpriseプロファイルはEnterpriseアカウントのキーでのみ作成できます。それ以外はAppleに拒否されます。</translation>
    </message>
    <message>
        <source>macOS 에는 Ad Hoc · Enterprise 가 없습니다</source>
        <translation>macOSにはAd Hoc・Enterpriseがありません</translation>
    </message>
    <message>
        <source>이 플랫폼의 번들 ID 가 없습니다. Apple Developer › Identifiers 에서 먼저 만드세요.</source>
        <translation>このプラットフォームのバンドルIDがありません。先にApple Developer › Identifiersで作成してください。</translation>
    </message>
    <message>
        <source>와일드카드 · 푸시 등 일부 기능 안 됨</source>
        <translation>ワイルドカード・プッシュ通知など一部の機能が使用不可</translation>
    </message>
    <message>
        <source>%1 · 명시적</source>
        <translation>%1 · 明示的</translation>
    </message>
    <message>
        <source>같은 이름의 프로파일이 이미 있습니다. 다른 이름을 쓰거나 기존 것을 「다시 만들기」 하세요.</source>
        <translation>同じ名前のプロファイルがすでにあります。別の名前にするか、既存のものを「再生成」してください。</translation>
    </message>
    <message>
        <source>번들 ID 와 종류로 자동 제안 · 고칠 수 있음</source>
        <translation>バンドルIDと種類から自動で提案 · 編集可</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다</source>
        <translation>使用できる%1証明書がありません</translation>
    </message>
    <message>
        <source>가장 최근</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 의 %1에 있어야 합니다.</source>
        <translation>このプロファイルで署名するには、その証明書の秘密鍵が署名するMacの%1にある必要があります。</translation>
    </message>
    <message>
        <source>이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 에 있어야 합니다.</source>
        <translation>このプロファイルで署名するには、その証明書の秘密鍵が署名するMacにある必要があります。</translation>
    </message>
    <message>
        <source>기기를 넣지 않는 종류입니다</source>
        <translation>デバイスを含めない種類です</translation>
    </message>
    <message>
        <source>App Store 프로파일은 스토어 · TestFlight 업로드용이라 기기 목록이 없습니다. 기기에 바로 설치하려면 Ad Hoc 이나 Development 를 고르세요.</source>
        <translation>App Storeプロファイルはストア・TestFlightへのアップロード用のため、デバイスの一覧がありません。デバイスに直接インストールするには、Ad HocまたはDevelopmentを選択してください。</translation>
    </message>
    <message>
        <source>Enterprise 프로파일은 기기 제한 없이 조직 안에 배포합니다.</source>
        <translation>Enterpriseプロファイルは、デバイスの制限なく組織内に配布します。</translation>
    </message>
    <message>
        <source>%1 / %2 선택</source>
        <translation>%1 / %2を選択</translation>
    </message>
    <message>
        <source>만료</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>고쳐서 다시</source>
        <translation>修正して再試行</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>만들고 설치</source>
        <translation>作成してインストール</translation>
    </message>
    <message>
        <source>「%1 있음」 인증서만 %2 서명할 수 있습니다 (개인 키가 %3에 있음).</source>
        <extracomment>%1 and %2 are this computer with its particles: &quot;이 컴퓨터에&quot;, &quot;이 컴퓨터에서&quot;.</extracomment>
        <translation type="vanished">「%1あり」の証明書のみ%2署名できます (秘密鍵が%3にある)。</translation>
    </message>
    <message>
        <source>「%1 있음」 인증서만 %2 서명할 수 있습니다 (개인 키가 있음).</source>
        <extracomment>%1 and %2 are this computer with its particles: &quot;이 컴퓨터에&quot;, &quot;이 컴퓨터에서&quot;.</extracomment>
        <translation type="vanished">「%1あり」の証明書のみ%2署名できます (秘密鍵がある)。</translation>
    </message>
    <message>
        <source>%1 Provisioning Profiles 폴더</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터의&quot;.</extracomment>
        <translation>%1Provisioning Profilesフォルダ</translation>
    </message>
    <message>
        <source>다시 설치</source>
        <translation>再インストール</translation>
    </message>
    <message>
        <source>%1 %2 인증서만 넣을 수 있습니다</source>
        <extracomment>%1 is the kind of profile with its particle: &quot;App Store 는&quot;.</extracomment>
        <translation>%1は%2証明書のみ設定できます</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서 %1 새로 만든 뒤 「인증서 새로고침」 하세요.</source>
        <extracomment>%1 is the certificate&apos;s name in brackets with its particle: &quot;「Apple Distribution」 을&quot;.</extracomment>
        <translation type="vanished">Xcode › 設定 › アカウント › 証明書を管理で%1を新しく作成してから、「証明書を更新」してください。</translation>
    </message>
    <message>
        <source>%1 %2 새로 만든 뒤 「인증서 새로고침」 하세요.</source>
        <extracomment>%1 is where certificates are made, with its particle: &quot;Xcode › 설정 › 계정 › 인증서 관리에서&quot;; %2 is the certificate&apos;s name in brackets with its particle: &quot;「Apple Distribution」 을&quot;.</extracomment>
        <translation>%1%2を新しく作成してから、「証明書を更新」してください。</translation>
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
        <translation>ニュースのアドレスはhttpsである必要があります: %1</translation>
    </message>
    <message>
        <source>소식 서버가 다른 서버로 넘겨 따라가지 않았습니다.</source>
        <translation>ニュースのサーバーが別のサーバーにリダイレクトしたため、追従しませんでした。</translation>
    </message>
    <message>
        <source>소식 서버가 %1초 안에 답하지 않았습니다.</source>
        <translation type="vanished">ニュースのサーバーが%1秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>소식 서버의 응답이 올바르지 않습니다 (HTTP %1).</source>
        <translation>ニュースのサーバーの応答が正しくありません (HTTP %1)。</translation>
    </message>
    <message>
        <source>소식 문서가 너무 큽니다.</source>
        <translation>ニュースのドキュメントが大きすぎます。</translation>
    </message>
    <message numerus="yes">
        <source>소식 서버가 %n초 안에 답하지 않았습니다.</source>
        <translation>
            <numerusform>ニュースサーバーが%n秒以内に応答しませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewsPage</name>
    <message>
        <source>소식</source>
        <translation>ニュース</translation>
    </message>
</context>
<context>
    <name>NewsStore</name>
    <message>
        <source>소식</source>
        <translation>ニュース</translation>
    </message>
</context>
<context>
    <name>NewsView</name>
    <message>
        <source>새 소식</source>
        <translation>新着</translation>
    </message>
    <message>
        <source>기한 지남</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>오늘 마감</source>
        <translation>今日が期限</translation>
    </message>
    <message>
        <source>D-%1</source>
        <translation type="vanished">あと%1日</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Dovenrik 업데이트 내역</source>
        <translation>Dovenrikのアップデート履歴</translation>
    </message>
    <message>
        <source>개발자 소식</source>
        <translation>デベロッパ向けニュース</translation>
    </message>
    <message>
        <source>버전마다 바뀐 점입니다. 지금 쓰는 버전은 %1 입니다.</source>
        <translation>バージョンごとの変更点です。お使いのバージョンは%1です。</translation>
    </message>
    <message>
        <source>Apple · Google 의 심사 · 정책 소식을 골라 짧게 정리했습니다. 자세한 내용은 원문에서 확인하세요.</source>
        <translation>Apple・Googleの審査・ポリシーに関するニュースを選んで短くまとめました。詳しくは原文で確認してください。</translation>
    </message>
    <message>
        <source>받은 시각 %1</source>
        <translation>取得日時 %1</translation>
    </message>
    <message>
        <source>%1건</source>
        <translation type="vanished">%1件</translation>
    </message>
    <message>
        <source>새 소식을 받아 오지 못해 마지막으로 받은 목록을 보여 줍니다.</source>
        <translation>新しいニュースを取得できなかったため、最後に取得した一覧を表示しています。</translation>
    </message>
    <message>
        <source>소식을 받아 오지 못했습니다. 인터넷 연결을 확인한 뒤 「새로고침」 을 눌러 주세요.</source>
        <translation>ニュースを取得できませんでした。インターネット接続を確認してから「更新」を押してください。</translation>
    </message>
    <message>
        <source>아직 소식이 없습니다.</source>
        <translation>ニュースはまだありません。</translation>
    </message>
    <message>
        <source>지금 버전</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>새 버전</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>변경 사항 보기</source>
        <translation>変更内容を表示</translation>
    </message>
    <message>
        <source>원문 보기</source>
        <translation>原文を表示</translation>
    </message>
    <message>
        <source>기한 %1</source>
        <translation>期限 %1</translation>
    </message>
    <message>
        <source>소식을 받아 올 주소가 정해지지 않은 빌드입니다. 받을 소식이 없습니다.</source>
        <translation>ニュースの取得先が設定されていないビルドです。取得するニュースはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n건</source>
        <translation>
            <numerusform>%n件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>D-%n</source>
        <comment>days left until the deadline</comment>
        <translation>
            <numerusform>締切まで%n日</numerusform>
        </translation>
    </message>
    <message>
        <source>소식 분류</source>
        <translation>ニュースの分類</translation>
    </message>
</context>
<context>
    <name>OTADistribution</name>
    <message>
        <source>파일을 읽을 수 없습니다: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>manifest 에 넣을 번들 ID 가 없습니다. 프로젝트 정보를 확인하세요.</source>
        <translation>manifestに入れるバンドルIDがありません。プロジェクトの情報を確認してください。</translation>
    </message>
    <message>
        <source>폴더를 만들지 못했습니다: %1</source>
        <translation>フォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>이전 복사본을 지우지 못했습니다: %1</source>
        <translation>以前のコピーを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>파일을 복사하지 못했습니다: %1 → %2 (%3)</source>
        <translation>ファイルをコピーできませんでした: %1 → %2 (%3)</translation>
    </message>
    <message>
        <source>SHA-256 계산을 시작하지 못했습니다: %1</source>
        <translation>SHA-256の計算を開始できませんでした: %1</translation>
    </message>
    <message>
        <source>파일을 읽는 중 오류가 났습니다: %1 (%2)</source>
        <translation>ファイルの読み込み中にエラーが発生しました: %1 (%2)</translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소입니다. manifest 에는 IPA 파일 주소(…/&lt;파일&gt;.ipa)가 필요합니다.</source>
        <translation>IPA URLがフォルダのアドレスです。manifestにはIPAファイルのアドレス (…/&lt;ファイル&gt;.ipa) が必要です。</translation>
    </message>
    <message>
        <source>manifest 를 만들지 못했습니다.</source>
        <translation>manifestを作成できませんでした。</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL</source>
        <translation type="vanished">アイコン57・512 URL</translation>
    </message>
    <message>
        <source>빌드마다</source>
        <translation type="vanished">ビルドごとに</translation>
    </message>
    <message>
        <source>변경 사항</source>
        <translation>変更内容</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>%1 아이콘</source>
        <translation>%1のアイコン</translation>
    </message>
    <message>
        <source>버전 %1 (%2)</source>
        <translation>バージョン %1 (%2)</translation>
    </message>
    <message>
        <source>%1 설치</source>
        <translation>%1をインストール</translation>
    </message>
    <message>
        <source>설치 링크 QR — 다른 기기 카메라로 스캔</source>
        <translation>インストールリンクのQR — 別のデバイスのカメラでスキャン</translation>
    </message>
    <message>
        <source>iPhone·iPad 의 Safari 에서 이 페이지를 열고 버튼을 누르세요. 다른 앱의 웹 화면이나 메신저 미리보기에서는 설치가 시작되지 않을 수 있습니다.</source>
        <translation>iPhone・iPadのSafariでこのページを開き、ボタンを押してください。他のアプリのWeb画面やメッセンジャーのプレビューでは、インストールが始まらないことがあります。</translation>
    </message>
    <message>
        <source>Ad Hoc 빌드는 이 기기가 프로비저닝 프로파일에 등록돼 있어야 설치됩니다. 설치가 끝나지 않으면 기기 등록 여부를 확인하세요.</source>
        <translation>Ad Hocビルドは、このデバイスがプロビジョニングプロファイルに登録されている場合にのみインストールされます。インストールが終わらない場合は、デバイスが登録されているか確認してください。</translation>
    </message>
    <message>
        <source>사내(Enterprise) 빌드는 설치 뒤 앱이 열리지 않으면 설정 › 일반 › VPN 및 기기 관리에서 개발자를 신뢰하세요 (iOS 18 이상은 허용 후 재시동).</source>
        <translation>社内 (Enterprise) ビルドは、インストール後にアプリが開かない場合、設定 › 一般 › VPNとデバイス管理でデベロッパを信頼してください (iOS 18以降は許可後に再起動)。</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>バンドルID</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>OTA IPA URL을 https 주소로 입력하세요.</source>
        <translation>OTA IPA URLをhttpsのアドレスで入力してください。</translation>
    </message>
    <message>
        <source>OTA IPA URL은 https:// 로 시작하는 올바른 주소여야 합니다. iOS 는 http 주소로는 설치하지 않습니다.</source>
        <translation>OTA IPA URLはhttps://で始まる正しいアドレスである必要があります。iOSはhttpのアドレスからはインストールしません。</translation>
    </message>
    <message>
        <source>manifest URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>manifest URLはhttps://で始まる正しいアドレスである必要があります。</translation>
    </message>
    <message>
        <source>아이콘 57 URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>アイコン57 URLはhttps://で始まる正しいアドレスである必要があります。</translation>
    </message>
    <message>
        <source>아이콘 512 URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>アイコン512 URLはhttps://で始まる正しいアドレスである必要があります。</translation>
    </message>
    <message>
        <source>manifest URL의 호스트(%1)가 IPA 호스트(%2)와 다릅니다. 두 파일 모두 기기에서 열리는지 확인하세요.</source>
        <translation>manifest URLのホスト (%1) がIPAのホスト (%2) と異なります。両方のファイルがデバイスで開けるか確認してください。</translation>
    </message>
    <message>
        <source>manifest URL이 폴더 주소라서 빌드마다 manifest 파일 이름(&lt;파일&gt;.manifest.plist)을 붙여 씁니다. manifest 를 그 폴더에 올리세요.</source>
        <translation>manifest URLがフォルダのアドレスのため、ビルドごとにmanifestのファイル名 (&lt;ファイル&gt;.manifest.plist) を付けて使用します。manifestをそのフォルダにアップロードしてください。</translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소라서 빌드마다 IPA 파일 이름을 붙여 씁니다. 결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.</source>
        <translation>IPA URLがフォルダのアドレスのため、ビルドごとにIPAのファイル名を付けて使用します。結果フォルダのIPA・manifest・install.htmlをすべてそのフォルダにアップロードしてください。</translation>
    </message>
    <message>
        <source>IPA URL이 .ipa 로 끝나지 않습니다. 업로드한 IPA 파일의 정확한 주소인지 확인하세요.</source>
        <translation>IPA URLが.ipaで終わっていません。アップロードしたIPAファイルの正確なアドレスか確認してください。</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL이 모두 있어야 Xcode 도 manifest 를 만듭니다. 없으면 Dovenrik 가 만든 manifest 만 사용하고 설치 중 기본 아이콘이 보입니다.</source>
        <translation>アイコン57・512 URLが両方ないと、Xcodeもmanifestを作成しません。ない場合は、Dovenrikが作成したmanifestのみを使用し、インストール中はデフォルトのアイコンが表示されます。</translation>
    </message>
    <message>
        <source>QR 코드를 만들지 못해 건너뜁니다: %1</source>
        <translation>QRコードを作成できなかったため、スキップします: %1</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>ファイルを書き込めませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>같은 이름의 폴더가 있습니다</source>
        <translation>同じ名前のフォルダがあります</translation>
    </message>
    <message>
        <source>manifest URL이 폴더 주소라서 만들 때 manifest 파일 이름(&lt;파일&gt;.manifest.plist)을 붙여 씁니다. manifest 를 그 폴더에 올리세요.</source>
        <translation>manifest URLがフォルダのアドレスのため、作成時にmanifestファイル名 (&lt;ファイル&gt;.manifest.plist) を付けて書き込みます。manifestをそのフォルダにアップロードしてください。</translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소라서 만들 때 IPA 파일 이름을 붙여 씁니다. 결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.</source>
        <translation>IPA URLがフォルダのアドレスのため、作成時にIPAファイル名を付けて書き込みます。出力フォルダのIPA・manifest・install.htmlをすべてそのフォルダにアップロードしてください。</translation>
    </message>
</context>
<context>
    <name>OTAGeneratorCore</name>
    <message>
        <source>설치 파일을 만드는 중입니다.</source>
        <translation>インストールファイルを作成しています。</translation>
    </message>
    <message>
        <source>설치 파일을 만들지 못했습니다: %1</source>
        <translation>インストールファイルを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>설치 페이지 주소 복사됨</source>
        <translation>インストールページのアドレスをコピーしました</translation>
    </message>
</context>
<context>
    <name>OTAGeneratorPage</name>
    <message>
        <source>앱 정보</source>
        <translation>アプリの情報</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>アプリ名</translation>
    </message>
    <message>
        <source>변경 사항 (선택 · 한 줄에 하나, install.html에 표시)</source>
        <translation>変更内容 (任意、1行に1つ、install.htmlに表示)</translation>
    </message>
    <message>
        <source>설치 주소</source>
        <translation>インストールのアドレス</translation>
    </message>
    <message>
        <source>install.html</source>
        <translation>install.html</translation>
    </message>
    <message>
        <source>QR 코드</source>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation>%1プロファイル</translation>
    </message>
</context>
<context>
    <name>OTAGeneratorView</name>
    <message>
        <source>OTA 배포 파일 생성</source>
        <translation>OTA配布ファイルを作成</translation>
    </message>
    <message>
        <source>Ad Hoc · Enterprise · Development로 서명한 IPA로 manifest.plist · install.html · QR 코드를 만들어 IPA 옆 「&lt;IPA 이름&gt;_OTA」 폴더에 IPA와 함께 둡니다. 폴더째 https 서버에 올리면 기기의 Safari에서 설치할 수 있습니다.</source>
        <translation>Ad Hoc・Enterprise・Developmentで署名したIPAから、manifest.plist・install.html・QRコードを作成し、IPAの隣の「&lt;IPA名&gt;_OTA」フォルダにIPAと一緒に置きます。フォルダごとhttpsサーバーにアップロードすると、デバイスのSafariからインストールできます。</translation>
    </message>
    <message>
        <source>IPA 파일을 끌어다 놓으세요</source>
        <translation>IPAファイルをここにドロップしてください</translation>
    </message>
    <message>
        <source>앱 정보는 IPA에서 자동으로 읽습니다</source>
        <translation>アプリの情報はIPAから自動で読み込みます</translation>
    </message>
    <message>
        <source>IPA 선택…</source>
        <translation>IPAを選択…</translation>
    </message>
    <message>
        <source>다른 IPA…</source>
        <translation>別のIPA…</translation>
    </message>
    <message>
        <source>IPA 정보를 읽는 중…</source>
        <translation>IPAの情報を読み込んでいます…</translation>
    </message>
    <message>
        <source>IPA에서 읽음 · 고칠 수 있음</source>
        <translation>IPAから読み込み · 編集可</translation>
    </message>
    <message>
        <source>비우면 IPA 파일 이름</source>
        <translation>空欄の場合はIPAのファイル名</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>バンドルID</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>https://files.example.com/app/ 또는 …/&lt;파일&gt;.ipa</source>
        <translation>https://files.example.com/app/ または …/&lt;ファイル&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 IPA와 같은 폴더</source>
        <translation>空欄の場合はIPAと同じフォルダ</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>空欄の場合はアプリ名</translation>
    </message>
    <message>
        <source>https://… 57×57 PNG (선택)</source>
        <translation>https://… 57×57 PNG (任意)</translation>
    </message>
    <message>
        <source>https://… 512×512 PNG (선택)</source>
        <translation>https://… 512×512 PNG (任意)</translation>
    </message>
    <message>
        <source>조직 이름</source>
        <translation>組織名</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>아이콘 57 URL</source>
        <translation>アイコン57 URL</translation>
    </message>
    <message>
        <source>아이콘 512 URL</source>
        <translation>アイコン512 URL</translation>
    </message>
    <message>
        <source>manifest는 항상 만듭니다</source>
        <translation>manifestは常に作成します</translation>
    </message>
    <message>
        <source>OTA 설치 파일을 만들 IPA 를 선택하세요</source>
        <translation>OTAインストールファイルを作成するIPAを選択してください</translation>
    </message>
    <message>
        <source>IPA (*.ipa *.IPA)</source>
        <translation>IPA (*.ipa *.IPA)</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.ipa</source>
        <translation>&lt;ファイル&gt;.ipa</translation>
    </message>
    <message>
        <source>카메라로 찍으면 Safari에서 설치 페이지가 열립니다</source>
        <translation>カメラで読み取るとSafariでインストールページが開きます</translation>
    </message>
    <message>
        <source>카메라로 찍으면 설치 링크가 열립니다</source>
        <translation>カメラで読み取るとインストールリンクが開きます</translation>
    </message>
    <message>
        <source>설치 페이지 주소</source>
        <translation>インストールページのアドレス</translation>
    </message>
    <message>
        <source>설치 링크</source>
        <translation>インストールリンク</translation>
    </message>
    <message>
        <source>서버에 올릴 파일 · %1</source>
        <translation>サーバーにアップロードするファイル · %1</translation>
    </message>
    <message>
        <source>IPA와 같은 폴더</source>
        <translation>IPAと同じフォルダ</translation>
    </message>
    <message>
        <source>IPA 옆 「&lt;IPA 이름&gt;_OTA」 폴더에 IPA와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.</source>
        <translation>IPAの隣の「&lt;IPA名&gt;_OTA」フォルダにIPAとインストールファイルを作成します (%1)。同じ名前のファイルがある場合は上書きします。</translation>
    </message>
</context>
<context>
    <name>OTAMakeRow</name>
    <message>
        <source>설치 파일 만들기</source>
        <translation>インストールファイルを作成</translation>
    </message>
    <message>
        <source>만드는 중…</source>
        <translation>作成しています…</translation>
    </message>
</context>
<context>
    <name>OTAResolvedURLLabel</name>
    <message>
        <source>설치 파일 주소 복사</source>
        <translation>インストールファイルのアドレスをコピー</translation>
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
        <translation>インストールファイルを作成すると、QRコードとインストールのアドレスがここに表示されます。</translation>
    </message>
    <message>
        <source>설치 파일을 만들었습니다</source>
        <translation>インストールファイルを作成しました</translation>
    </message>
    <message>
        <source>주소 복사</source>
        <translation>アドレスをコピー</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>알 수 없는 오류</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>OutputFolderCleanup</name>
    <message>
        <source>산출물 폴더를 만들지 못했습니다: %1</source>
        <translation>成果物のフォルダを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>산출물 폴더를 만들지 못했습니다: %1 (폴더 자리에 파일이 있습니다: %2)</source>
        <translation>成果物のフォルダを作成できませんでした: %1 (フォルダの場所にファイルがあります: %2)</translation>
    </message>
    <message>
        <source>빈 산출물 폴더 정리: %1</source>
        <translation>空の成果物フォルダを整理: %1</translation>
    </message>
</context>
<context>
    <name>OutputPanel</name>
    <message>
        <source>저장 폴더</source>
        <translation>保存先フォルダ</translation>
    </message>
    <message>
        <source>파일명 규칙</source>
        <translation>ファイル名のルール</translation>
    </message>
    <message>
        <source>iOS · Android 공통 고정 규칙입니다. 작업명은 프로젝트 폴더 이름을 씁니다.</source>
        <translation>iOS・Android共通の固定ルールです。ジョブ名にはプロジェクトのフォルダ名を使用します。</translation>
    </message>
    <message>
        <source>생성 구조</source>
        <translation>作成される構造</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>%1 둘 폴더…</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>%1の保存先フォルダ…</translation>
    </message>
    <message>
        <source>작업명_버전_versionCode</source>
        <translation>ジョブ名_バージョン_versionCode</translation>
    </message>
</context>
<context>
    <name>OutsideFile</name>
    <message>
        <source>%1 읽지 못했습니다: 일반 파일이 아니거나 읽을 수 없습니다</source>
        <translation>%1を読み込めませんでした: 通常のファイルではないか、読み込めません</translation>
    </message>
    <message>
        <source>%1 %2 보다 커서 읽지 않았습니다</source>
        <translation>%1は%2より大きいため、読み込みませんでした</translation>
    </message>
    <message>
        <source>%1 UTF-8 텍스트가 아니어서 읽지 않았습니다</source>
        <translation>%1はUTF-8テキストではないため、読み込みませんでした</translation>
    </message>
</context>
<context>
    <name>PlatformPickerView</name>
    <message>
        <source>서명 · 프로파일 · 산출물 검사 · OTA 배포</source>
        <translation>署名・プロファイル・成果物チェック・OTA配布</translation>
    </message>
    <message>
        <source>모듈 · Flavor · JDK · 산출물 검사</source>
        <translation>モジュール・Flavor・JDK・成果物チェック</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 → IPA</source>
        <translation>Xcodeプロジェクト → IPA</translation>
    </message>
    <message>
        <source>Gradle 프로젝트 → APK / AAB</source>
        <translation>Gradleプロジェクト → APK / AAB</translation>
    </message>
    <message>
        <source>앱 빌드 · 업로드</source>
        <translation>アプリのビルド・アップロード</translation>
    </message>
    <message>
        <source>프로파일 · 산출물 검사</source>
        <translation>プロファイル・成果物チェック</translation>
    </message>
    <message>
        <source>OTA 배포 · 히스토리</source>
        <translation>OTA配布・履歴</translation>
    </message>
    <message>
        <source>APK · AAB 내보내기 · 업로드</source>
        <translation>APK・AABのエクスポート・アップロード</translation>
    </message>
    <message>
        <source>Flavor 매트릭스 · 빌드 환경</source>
        <translation>Flavorマトリックス・ビルド環境</translation>
    </message>
    <message>
        <source>산출물 검사 · 히스토리</source>
        <translation>成果物チェック・履歴</translation>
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
        <translation>作業するプラットフォームを選択してください。配布情報とファイル名・フォルダ構造は、両プラットフォームで同じ方式を使用します。</translation>
    </message>
    <message>
        <source>대기열에 실행 %1 · 대기 %2 작업이 있습니다. 플랫폼을 바꿔도 계속 진행됩니다.</source>
        <translation>キューに実行中%1件・待機中%2件のジョブがあります。プラットフォームを切り替えても処理は続行されます。</translation>
    </message>
</context>
<context>
    <name>PlatformSwitcher</name>
    <message>
        <source>소식</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>Apple · Google 소식과 Dovenrik 업데이트 내역</source>
        <translation>Apple・Googleのニュースと、Dovenrikのアップデート履歴</translation>
    </message>
    <message>
        <source>현재 %1 화면</source>
        <translation>現在は%1の画面</translation>
    </message>
    <message>
        <source>%1 화면으로 전환</source>
        <translation>%1の画面に切り替え</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>プラットフォーム</translation>
    </message>
    <message numerus="yes">
        <source>읽지 않은 소식 %n개</source>
        <translation>
            <numerusform>未読のニュース %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>Finder에서 보기</source>
        <translation>Finderで表示</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message>
        <source>파일 관리자</source>
        <translation>ファイルマネージャ</translation>
    </message>
    <message>
        <source>이 Mac</source>
        <translation>このMac</translation>
    </message>
    <message>
        <source>이 컴퓨터</source>
        <translation>このコンピュータ</translation>
    </message>
    <message>
        <source>brew install gradle 로 설치하세요</source>
        <translation type="vanished">brew install gradle でインストールしてください</translation>
    </message>
    <message>
        <source>gradle.org 에서 내려받아 PATH 에 두세요</source>
        <translation type="vanished">gradle.org からダウンロードして PATH に置いてください</translation>
    </message>
    <message>
        <source>이 Mac 에</source>
        <translation>このMacに</translation>
    </message>
    <message>
        <source>이 컴퓨터에</source>
        <translation>このコンピュータに</translation>
    </message>
    <message>
        <source>이 Mac 에만</source>
        <translation>このMacにのみ</translation>
    </message>
    <message>
        <source>이 컴퓨터에만</source>
        <translation>このコンピュータにのみ</translation>
    </message>
    <message>
        <source>이 Mac 에서</source>
        <translation>このMacで</translation>
    </message>
    <message>
        <source>이 컴퓨터에서</source>
        <translation>このコンピュータで</translation>
    </message>
    <message>
        <source>이 Mac 의</source>
        <translation>このMacの</translation>
    </message>
    <message>
        <source>이 컴퓨터의</source>
        <translation>このコンピュータの</translation>
    </message>
    <message>
        <source>Xcode 가 설치된 Mac 이 필요합니다.</source>
        <translation>XcodeがインストールされたMacが必要です。</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서</source>
        <translation>Xcode › 設定 › アカウント › 証明書を管理で</translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트의 인증서 페이지에서</source>
        <translation>Apple Developer Webサイトの証明書ページで</translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 brew install gradle 로 설치하세요.</source>
        <translation>Gradleが見つかりません。プロジェクトのgradlewを使用するか、brew install gradleでインストールしてください。</translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 gradle.org 에서 내려받아 PATH 에 두세요.</source>
        <translation>Gradleが見つかりません。プロジェクトのgradlewを使用するか、gradle.orgからダウンロードしてPATHに置いてください。</translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 brew install gradle 로 설치하세요.</source>
        <translation>このプロジェクトにはgradlewがなく、インストールされたGradleも見つかりませんでした。プロジェクトにGradle wrapperを追加するか、Gradleをbrew install gradleでインストールしてください。</translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 gradle.org 에서 내려받아 PATH 에 두세요.</source>
        <translation>このプロジェクトにはgradlewがなく、インストールされたGradleも見つかりませんでした。プロジェクトにGradle wrapperを追加するか、Gradleをgradle.orgからダウンロードしてPATHを通してください。</translation>
    </message>
    <message>
        <source>⌘클릭 · ⇧클릭</source>
        <translation>⌘クリック · ⇧クリック</translation>
    </message>
    <message>
        <source>Ctrl+클릭 · Shift+클릭</source>
        <translation>Ctrl+クリック · Shift+クリック</translation>
    </message>
    <message>
        <source>이 Mac 에 있음</source>
        <translation>このMacにあり</translation>
    </message>
    <message>
        <source>이 컴퓨터에 있음</source>
        <translation>このコンピュータにあり</translation>
    </message>
    <message>
        <source>「이 Mac 에 있음」 인증서만 이 Mac 에서 서명할 수 있습니다 (개인 키가 %1에 있음).</source>
        <extracomment>%1 is the keychain&apos;s short name: &quot;키체인&quot;.</extracomment>
        <translation>「このMacにあり」の証明書のみこのMacで署名できます (秘密鍵が%1にある)。</translation>
    </message>
    <message>
        <source>「이 컴퓨터에 있음」 인증서만 이 컴퓨터에서 서명할 수 있습니다 (개인 키가 있음).</source>
        <translation>「このコンピュータにあり」の証明書のみこのコンピュータで署名できます (秘密鍵がある)。</translation>
    </message>
</context>
<context>
    <name>PlayAPI</name>
    <message>
        <source>아직 게시되지 않은 앱은 draft 상태의 릴리스만 만들 수 있습니다. 출시 상태를 ‘초안 (draft)’으로 바꿔 다시 시도하세요.</source>
        <translation>まだ公開されていないアプリでは、下書き (draft) 状態のリリースのみ作成できます。リリースのステータスを「下書き (draft)」に変更して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>이미 사용된 versionCode 입니다. 모듈의 versionCode 를 올려 다시 빌드한 뒤 업로드하세요.</source>
        <translation>すでに使用されているversionCodeです。モジュールのversionCodeを上げて再ビルドしてから、アップロードしてください。</translation>
    </message>
    <message>
        <source>AAB 업로드에는 Play 앱 서명(Play App Signing) 등록이 필요합니다. Play Console &gt; 앱 무결성에서 등록하세요.</source>
        <translation>AABのアップロードには、Playアプリ署名 (Play App Signing) への登録が必要です。Play Console &gt; アプリの完全性で登録してください。</translation>
    </message>
    <message>
        <source>AAB 가 업로드 키로 서명되지 않았습니다. Play Console 에 등록된 업로드 인증서와 서명 키스토어를 확인하세요.</source>
        <translation>AABがアップロード鍵で署名されていません。Play Consoleに登録されたアップロード証明書と署名に使うキーストアを確認してください。</translation>
    </message>
    <message>
        <source>디버그 키로 서명된 AAB 입니다. 출시용 키스토어로 서명한 빌드를 업로드하세요.</source>
        <translation>デバッグキーで署名されたAABです。リリース用のキーストアで署名したビルドをアップロードしてください。</translation>
    </message>
    <message>
        <source>편집 세션이 무효화되었습니다 (다른 사용자의 커밋 또는 Play Console 변경). 잠시 후 다시 시도하세요.</source>
        <translation>編集セッションが無効になりました (別のユーザーのコミットまたはPlay Consoleでの変更)。しばらくしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>트랙 이름을 확인하세요. 오류 메시지에 사용 가능한 트랙이 나열됩니다.</source>
        <translation>トラック名を確認してください。エラーメッセージに使用可能なトラックが表示されます。</translation>
    </message>
    <message>
        <source>changesNotSentForReview 를 true·false 로 모두 커밋해 봤지만 받아들여지지 않았습니다. Play Console 에서 앱의 검토 상태(거부된 업데이트·검토 중인 변경 사항)를 확인하세요.</source>
        <translation>changesNotSentForReviewをtrue・falseの両方でコミットを試みましたが、いずれも受け付けられませんでした。Play Consoleでアプリの審査状況 (却下されたアップデート・審査中の変更) を確認してください。</translation>
    </message>
    <message>
        <source>패키지를 Play Console 에서 찾을 수 없습니다. 앱을 먼저 만들고 Play Console 에서 최소 1회 수동으로 AAB 를 업로드해야 API 업로드가 가능합니다. 패키지 이름도 확인하세요.</source>
        <translation>Play Consoleでパッケージが見つかりません。APIでアップロードするには、先にアプリを作成し、Play ConsoleでAABを1回以上手動でアップロードする必要があります。パッケージ名も確認してください。</translation>
    </message>
    <message>
        <source>서비스 계정을 Play Console &gt; 사용자 및 권한에 초대해 이 앱의 출시 권한(테스트 트랙/프로덕션)을 주고, Cloud 프로젝트에서 Google Play Android Developer API 를 사용 설정했는지 확인하세요. 새 권한은 반영까지 최대 24~48시간 걸릴 수 있습니다.</source>
        <translation>サービスアカウントをPlay Console &gt; ユーザーと権限に招待してこのアプリのリリース権限 (テストトラック/製品版) を付与し、CloudプロジェクトでGoogle Play Android Developer APIが有効になっているか確認してください。新しい権限は反映まで最大24〜48時間かかることがあります。</translation>
    </message>
    <message>
        <source>편집 세션을 찾을 수 없습니다 (만료되었거나 다른 편집·Play Console 변경으로 무효화됨). 처음부터 다시 시도하세요.</source>
        <translation>編集セッションが見つかりません (期限切れか、別の編集・Play Consoleでの変更で無効になりました)。最初からもう一度お試しください。</translation>
    </message>
    <message>
        <source>요청한 항목(업로드 세션 등)을 찾을 수 없습니다. 세션이 만료되었을 수 있으니 처음부터 다시 시도하세요.</source>
        <translation>リクエストした項目 (アップロードセッションなど) が見つかりません。セッションの期限が切れた可能性があるため、最初からもう一度お試しください。</translation>
    </message>
    <message>
        <source>액세스 토큰이 만료되었거나 유효하지 않습니다. 서비스 계정 키를 확인하고 다시 시도하세요.</source>
        <translation>アクセストークンの期限が切れているか、無効です。サービスアカウントのキーを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>リクエストが多すぎます。しばらくしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>편집 세션이 다른 작업으로 무효화되었습니다. 다시 읽은 뒤 고친 내용을 적용하세요.</source>
        <translation>編集セッションが別の処理で無効になりました。再読み込みしてから変更を適用してください。</translation>
    </message>
    <message>
        <source>: Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation type="vanished">: Google Playがこの画像を受け付けませんでした。種類ごとの規格 (サイズ・比率・形式・容量) を確認してください。</translation>
    </message>
    <message>
        <source>Google Play 작업을 마치지 못했습니다.</source>
        <translation>Google Playの処理を完了できませんでした。</translation>
    </message>
    <message>
        <source>%1 에서 적용하지 못했습니다.</source>
        <translation type="vanished">%1で適用できませんでした。</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation>パッケージ名が空です。画面上部のパッケージ名の欄に入力してください。</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation>新しいクローズド テスト トラックの名前を入力してください。</translation>
    </message>
    <message>
        <source>Play 편집 세션이 만료되었습니다 (만료 %1). 처음부터 다시 시도하세요.</source>
        <translation>Playの編集セッションの期限が切れました (期限 %1)。最初からもう一度お試しください。</translation>
    </message>
    <message>
        <source>다른 Play 작업이 편집 세션을 쓰는 중입니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>別のPlayの処理が編集セッションを使用中です。終わってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Google Playの応答を解析できませんでした。しばらくしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>이 트랙을 찾지 못했습니다. Play Console 에서 트랙 이름을 확인하세요.</source>
        <translation>このトラックが見つかりませんでした。Play Consoleでトラック名を確認してください。</translation>
    </message>
    <message>
        <source>이 트랙을 찾지 못했습니다. Play 에 있는 트랙 중에서 고르세요.</source>
        <translation>このトラックが見つかりませんでした。Playにあるトラックから選択してください。</translation>
    </message>
    <message>
        <source>Google Play 작업을 취소했습니다.</source>
        <translation>Google Playの処理をキャンセルしました。</translation>
    </message>
    <message>
        <source>Google Play 가 이 앱의 변경은 바로 검토로 보내므로, 검토에 보내지 않는 커밋은 받지 않습니다. Play 설정의 「심사 자동 제출 안 함」 을 끄고 다시 하세요.</source>
        <translation>Google Playはこのアプリの変更をすぐに審査に送信するため、審査に送信しないコミットは受け付けません。Playの設定の「審査に自動で送信しない」をオフにして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Google Play 가 지금은 검토로 자동으로 보내지 않습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation>Google Playは現在、自動で審査に送信しません。Play Consoleの「公開の概要」で「変更を審査に送信」を押してください (却下されたアップデートがある場合など)。</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 받지 않았습니다. 값의 형식과 글자 수를 확인하세요.</source>
        <translation>Google Playがこの変更を受け付けませんでした。値の形式と文字数を確認してください。</translation>
    </message>
    <message>
        <source>이 앱에 대한 권한이 없습니다. Play Console 의 사용자 및 권한에서 서비스 계정을 확인하세요.</source>
        <translation>このアプリに対する権限がありません。Play Consoleの「ユーザーと権限」でサービスアカウントを確認してください。</translation>
    </message>
    <message>
        <source>요청한 항목을 Play 에서 찾을 수 없습니다. 패키지 이름과 편집 세션을 다시 확인하세요.</source>
        <translation>リクエストした項目がPlayで見つかりません。パッケージ名と編集セッションを再確認してください。</translation>
    </message>
    <message>
        <source>Google Play 서버에 문제가 있습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Google Playのサーバーに問題があります。しばらくしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Google Play 가 이 작업을 거절했습니다.</source>
        <translation>Google Playがこの処理を拒否しました。</translation>
    </message>
    <message>
        <source>Google Play 커밋 결과를 확인하지 못했습니다. 반영되었을 수 있으니 Play Console 에서 확인하세요.</source>
        <translation>Google Playのコミット結果を確認できませんでした。反映されている可能性があるため、Play Consoleで確認してください。</translation>
    </message>
    <message>
        <source>Google Play 응답이 늦습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Google Playの応答が遅れています。しばらくしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>인터넷에 연결할 수 없습니다. 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation>インターネットに接続できません。接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>네트워크 오류가 발생했습니다. 다시 시도하세요.</source>
        <translation>ネットワークエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Google 계정 인증에 실패했습니다. </source>
        <translation>Googleアカウントの認証に失敗しました。 </translation>
    </message>
    <message>
        <source>Google 계정 인증에 실패했습니다. 서비스 계정 키를 확인하세요.</source>
        <translation>Googleアカウントの認証に失敗しました。サービスアカウントのキーを確認してください。</translation>
    </message>
    <message>
        <source>%1 · %2: %3 / %4 자로 한도를 넘었습니다.</source>
        <translation>%1 · %2: %3 / %4文字で上限を超えています。</translation>
    </message>
    <message>
        <source>답변은 %1자까지 쓸 수 있습니다 (지금 %2자).</source>
        <translation>返信は%1文字まで入力できます (現在 %2文字)。</translation>
    </message>
    <message>
        <source>편집에 보낸 언어: %1 · 실패: %2 · 커밋하지 않아 Google Play 에는 아무것도 반영되지 않았습니다.</source>
        <translation>編集に送信した言語: %1 · 失敗: %2。コミットしていないため、Google Playには何も反映されていません。</translation>
    </message>
    <message>
        <source>%1 · %2: 새 순서에 Google Play 에만 있는 이미지가 있어 적용하지 않았습니다. 순서를 바꾸면 이 종류의 이미지를 모두 지우고 다시 올리므로 그 이미지가 사라집니다. 이미지를 다시 담은 뒤 적용하세요.</source>
        <translation>%1 · %2: 新しい順序にGoogle Playにしかない画像があるため、適用しませんでした。順序を変更するとこの種類の画像をすべて削除して再アップロードするため、その画像は失われます。画像を追加し直してから適用してください。</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 입력하세요.</source>
        <translation>同じ名前のトラックがすでにあります。別の名前を入力してください。</translation>
    </message>
    <message>
        <source>이 리뷰가 그사이 바뀌었습니다. 리뷰를 다시 불러온 뒤 답하세요.</source>
        <translation>このレビューはその間に変更されました。レビューを再読み込みしてから返信してください。</translation>
    </message>
    <message>
        <source>데이터 보안 정보를 다른 작업이 바꾸는 중입니다. 잠시 뒤 다시 올리세요.</source>
        <translation>データ セーフティの情報を別の処理が変更しています。しばらくしてから、もう一度アップロードしてください。</translation>
    </message>
    <message>
        <source>Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation>Google Playがこの画像を受け付けませんでした。種類ごとの規格 (サイズ・比率・形式・容量) を確認してください。</translation>
    </message>
    <message>
        <source>%1: Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation>%1: Google Playがこの画像を受け付けませんでした。種類ごとの規格 (サイズ・比率・形式・容量) を確認してください。</translation>
    </message>
    <message>
        <source>%1 적용하지 못했습니다.</source>
        <translation>%1の適用に失敗しました。</translation>
    </message>
    <message>
        <source>이 리뷰를 Google Play 에서 찾을 수 없습니다. 그사이 지워졌을 수 있으니 리뷰를 다시 읽으세요.</source>
        <translation>このレビューがGoogle Playで見つかりません。読み込んだ後に削除された可能性があるため、レビューを再読み込みしてください。</translation>
    </message>
</context>
<context>
    <name>PlayAPIError</name>
    <message>
        <source>설정한 트랙을 찾지 못했습니다.</source>
        <translation>設定したトラックが見つかりませんでした。</translation>
    </message>
    <message>
        <source>설정한 트랙을 찾지 못했습니다. 사용 가능한 트랙: %1</source>
        <translation>設定したトラックが見つかりませんでした。使用可能なトラック: %1</translation>
    </message>
    <message>
        <source>Google Play 업로드가 취소되었습니다.</source>
        <translation>Google Playへのアップロードがキャンセルされました。</translation>
    </message>
    <message>
        <source>Google Play API 오류 (%1)</source>
        <translation>Google Play APIエラー (%1)</translation>
    </message>
    <message>
        <source>Google Play API 응답을 해석하지 못했습니다: %1</source>
        <translation>Google Play APIの応答を解析できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>PlayImageTypeTile</name>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation>未適用の画像の変更があります</translation>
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
        <translation>パッケージ名</translation>
    </message>
    <message>
        <source>패키지 이름 형식을 확인하세요.</source>
        <translation>パッケージ名の形式を確認してください。</translation>
    </message>
    <message>
        <source>예: </source>
        <translation>例: </translation>
    </message>
</context>
<context>
    <name>PlayPlanImageRow</name>
    <message>
        <source>되돌리기</source>
        <translation type="vanished">元に戻す</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation type="vanished">この変更だけを取り消します</translation>
    </message>
    <message>
        <source>새로</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>다시</source>
        <translation>再度</translation>
    </message>
    <message>
        <source>이미지 · %1</source>
        <translation>画像 · %1</translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation>削除 %1</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>アップロード %1</translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation type="vanished">%1枚 → %2枚</translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 이 종류를 통째로 지우고 목표 순서대로 다시 올립니다.</source>
        <translation>Playには並べ替えのAPIがないため、この種類の画像をまとめて削除し、新しい順序で再アップロードします。</translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation>適用後の順序</translation>
    </message>
    <message>
        <source>(이미지 없음)</source>
        <translation>(画像なし)</translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation>削除する画像</translation>
    </message>
    <message numerus="yes">
        <source>%1장 → %n장</source>
        <translation>
            <numerusform>%1枚 → %n枚</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayPublishConfig</name>
    <message>
        <source>초안</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>단계적</source>
        <translation>段階的</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 파일을 선택하세요.</source>
        <translation>PlayのサービスアカウントのJSONファイルを選択してください。</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 파일을 찾을 수 없습니다: </source>
        <translation>PlayのサービスアカウントのJSONファイルが見つかりません: </translation>
    </message>
    <message>
        <source>Play 트랙을 입력하세요.</source>
        <translation>Playのトラックを入力してください。</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다. (현재 %1)</source>
        <translation>段階的公開の割合は0より大きく1より小さくする必要があります。(現在 %1)</translation>
    </message>
    <message>
        <source>Play 패키지 이름 형식을 확인하세요. (예: com.example.app)</source>
        <translation>Playのパッケージ名の形式を確認してください。(例: com.example.app)</translation>
    </message>
    <message>
        <source>changesInReviewBehavior 값을 확인하세요. (ERROR_IF_IN_REVIEW 또는 CANCEL_IN_REVIEW_AND_SUBMIT)</source>
        <translation>changesInReviewBehaviorの値を確認してください。(ERROR_IF_IN_REVIEWまたはCANCEL_IN_REVIEW_AND_SUBMIT)</translation>
    </message>
</context>
<context>
    <name>PlayPublisher</name>
    <message>
        <source>· 편집 세션 삭제 중… (%1)</source>
        <translation>· 編集セッションを削除しています… (%1)</translation>
    </message>
    <message>
        <source>※ 토큰을 새로 받아야 해서 편집 삭제를 건너뜁니다 (편집은 시간이 지나면 만료됩니다).</source>
        <translation>※ トークンを再取得する必要があるため、編集の削除をスキップします (編集は時間が経つと期限切れになります)。</translation>
    </message>
    <message>
        <source>· Google 액세스 토큰 발급 중…</source>
        <translation>· Googleのアクセストークンを発行しています…</translation>
    </message>
    <message>
        <source>· Play 편집 세션 생성 중… (%1)</source>
        <translation>· Playの編集セッションを作成しています… (%1)</translation>
    </message>
    <message>
        <source>편집 ID(id)가 응답에 없습니다.</source>
        <translation>応答に編集ID (id) がありません。</translation>
    </message>
    <message>
        <source>· 편집 ID: %1</source>
        <translation>· 編集ID: %1</translation>
    </message>
    <message>
        <source> · 만료까지 약 %1분</source>
        <translation type="vanished"> · 期限まで約%1分</translation>
    </message>
    <message>
        <source>네트워크 오류 (%1)</source>
        <translation>ネットワークエラー (%1)</translation>
    </message>
    <message>
        <source>토큰 갱신 실패 (%1)</source>
        <translation>トークンの更新に失敗 (%1)</translation>
    </message>
    <message>
        <source>서버 오류 (%1)</source>
        <translation>サーバーエラー (%1)</translation>
    </message>
    <message>
        <source>재개 가능 업로드 세션 URI(Location)가 없습니다.</source>
        <translation>再開可能なアップロードセッションのURI (Location) がありません。</translation>
    </message>
    <message>
        <source>재개 가능 업로드가 진행되지 않습니다. (오프셋 %1 / %2)</source>
        <translation>再開可能なアップロードが進んでいません。(オフセット %1 / %2)</translation>
    </message>
    <message>
        <source>⚠️ 서버가 청크를 저장하지 않았습니다 — %1 지점부터 다시 보냅니다. (%2/%3)</source>
        <translation>⚠️ サーバーがチャンクを保存しませんでした — %1の位置から再送信します。(%2/%3)</translation>
    </message>
    <message>
        <source>· 청크 %1/%2 전송 (%3 / %4)</source>
        <translation>· チャンク%1/%2を送信 (%3 / %4)</translation>
    </message>
    <message>
        <source>⚠️ %1 — 업로드 상태를 조회해 이어서 올립니다. (%2/%3)</source>
        <translation>⚠️ %1 — アップロードの状態を照会して続きをアップロードします。(%2/%3)</translation>
    </message>
    <message>
        <source>⚠️ 업로드 상태 조회 실패 (%1) — 다시 시도합니다. (%2/%3)</source>
        <translation>⚠️ アップロードの状態の照会に失敗 (%1) — 再試行します。(%2/%3)</translation>
    </message>
    <message>
        <source>재개 가능 업로드가 완료 응답(200/201) 없이 끝났습니다. (다음 오프셋 %1)</source>
        <translation>再開可能なアップロードが完了の応答 (200/201) なしで終了しました。(次のオフセット %1)</translation>
    </message>
    <message>
        <source>Play 패키지 이름 형식을 확인하세요. (예: com.example.app)</source>
        <translation>Playのパッケージ名の形式を確認してください。(例: com.example.app)</translation>
    </message>
    <message>
        <source>Play 트랙 이름에 쓸 수 없는 문자가 있습니다: %1</source>
        <translation>Playのトラック名に使用できない文字があります: %1</translation>
    </message>
    <message>
        <source>· 다른 Play 편집 세션(업로드·트랙 목록)이 끝나기를 기다리는 중…</source>
        <translation>· 別のPlayの編集セッション (アップロード・トラック一覧) が終わるのを待っています…</translation>
    </message>
    <message>
        <source>· 트랙 목록 확인 중…</source>
        <translation>· トラック一覧を確認しています…</translation>
    </message>
    <message>
        <source>· 사용 가능한 트랙: %1</source>
        <translation>· 使用可能なトラック: %1</translation>
    </message>
    <message>
        <source>· AAB 업로드 중… (%1, %2)</source>
        <translation>· AABをアップロードしています… (%1、%2)</translation>
    </message>
    <message>
        <source>단순 업로드</source>
        <translation>シンプルアップロード</translation>
    </message>
    <message>
        <source>재개 가능 업로드</source>
        <translation>再開可能なアップロード</translation>
    </message>
    <message>
        <source>bundles.upload 응답에 versionCode 가 없습니다.</source>
        <translation>bundles.uploadの応答にversionCodeがありません。</translation>
    </message>
    <message>
        <source>✅ AAB 업로드 완료 · versionCode %1</source>
        <translation>✅ AABのアップロード完了 · versionCode %1</translation>
    </message>
    <message>
        <source>※ %1 파일이 없어 건너뜁니다: %2</source>
        <translation>※ %1ファイルがないため、スキップします: %2</translation>
    </message>
    <message>
        <source>· %1 업로드 중… (%2)</source>
        <translation>· %1をアップロードしています… (%2)</translation>
    </message>
    <message>
        <source>· %1 업로드 완료</source>
        <translation>· %1のアップロード完了</translation>
    </message>
    <message>
        <source>%1 업로드</source>
        <translation>%1のアップロード</translation>
    </message>
    <message>
        <source>※ ‘변경 사항을 릴리스 노트로 사용’이 꺼져 있어 릴리스 노트 없이 배정합니다.</source>
        <translation>※ 「変更内容をリリースノートとして使用」がオフのため、リリースノートなしで割り当てます。</translation>
    </message>
    <message>
        <source>· 트랙 ‘%1’에 릴리스 배정 중… (상태: %2)</source>
        <translation>· トラック‘%1’にリリースを割り当てています… (ステータス: %2)</translation>
    </message>
    <message>
        <source>· 편집 커밋 중… (changesInReviewBehavior=%1%2)</source>
        <translation>· 編集をコミットしています… (changesInReviewBehavior=%1%2)</translation>
    </message>
    <message>
        <source>※ 커밋했지만 변경 사항을 검토에 보내지 않았습니다 (changesNotSentForReview=true). Play Console 에서 「검토를 위해 전송」하세요.</source>
        <translation>※ コミットしましたが、変更を審査に送信していません (changesNotSentForReview=true)。Play Consoleで「変更を審査に送信」をクリックしてください。</translation>
    </message>
    <message>
        <source>✅ Google Play 업로드 완료 · %1</source>
        <translation>✅ Google Playへのアップロード完了 · %1</translation>
    </message>
    <message>
        <source>· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).</source>
        <translation>· トラック一覧が空です (まだ公開されていないアプリ)。</translation>
    </message>
    <message>
        <source>✅ 사용 가능한 트랙: %1</source>
        <translation>✅ 使用可能なトラック: %1</translation>
    </message>
    <message>
        <source>복사: </source>
        <translation>コピー: </translation>
    </message>
    <message>
        <source>업로드할 파일을 찾을 수 없습니다: </source>
        <translation>アップロードするファイルが見つかりません: </translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다: </source>
        <translation>ファイルを読み込めませんでした: </translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. Play 설정의 패키지 이름 또는 모듈의 applicationId 를 확인하세요.</source>
        <translation>パッケージ名が空です。Playの設定のパッケージ名またはモジュールのapplicationIdを確認してください。</translation>
    </message>
    <message>
        <source>Play 트랙을 입력하세요.</source>
        <translation>Playのトラックを入力してください。</translation>
    </message>
    <message>
        <source>Play 편집 세션이 만료되었습니다 (만료 %1). 업로드를 처음부터 다시 시도하세요.</source>
        <translation>Playの編集セッションの期限が切れました (期限 %1)。アップロードを最初からもう一度お試しください。</translation>
    </message>
    <message>
        <source>Google Play 커밋 결과를 확인하지 못했습니다 (%1). 릴리스가 이미 반영되었을 수 있으니 Play Console 에서 확인한 뒤 필요할 때만 다시 올리세요.</source>
        <translation>Google Playのコミット結果を確認できませんでした (%1)。リリースがすでに反映されている可能性があるため、Play Consoleで確認し、必要な場合のみ再アップロードしてください。</translation>
    </message>
    <message>
        <source>다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 중입니다. Google 은 계정당 편집 세션을 하나만 허용하니 끝난 뒤 다시 시도하세요.</source>
        <translation>別のPlayのアップロード (またはトラック一覧の読み込み) が編集セッションを使用中です。Googleはアカウントごとに編集セッションを1つしか許可しないため、終わってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>❌ Google Play API 오류 %1</source>
        <translation>❌ Google Play APIエラー %1</translation>
    </message>
    <message>
        <source>❌ Google Play API 응답을 해석하지 못했습니다.</source>
        <translation>❌ Google Play APIの応答を解析できませんでした。</translation>
    </message>
    <message>
        <source>❌ 설정한 트랙을 찾지 못했습니다.</source>
        <translation>❌ 設定したトラックが見つかりませんでした。</translation>
    </message>
    <message>
        <source>※ 사용 가능한 트랙: %1</source>
        <translation>※ 使用可能なトラック: %1</translation>
    </message>
    <message>
        <source>⏹ Google Play 업로드를 취소했습니다.</source>
        <translation>⏹ Google Playへのアップロードをキャンセルしました。</translation>
    </message>
    <message>
        <source>⏹ 트랙 목록 불러오기를 취소했습니다.</source>
        <translation>⏹ トラック一覧の読み込みをキャンセルしました。</translation>
    </message>
    <message>
        <source>⚠️ Google Play 커밋 결과를 확인하지 못했습니다.</source>
        <translation>⚠️ Google Playのコミット結果を確認できませんでした。</translation>
    </message>
    <message>
        <source>※ 릴리스가 이미 반영되었을 수 있습니다. Play Console 에서 확인한 뒤 필요할 때만 다시 올리세요.</source>
        <translation>※ リリースがすでに反映されている可能性があります。Play Consoleで確認し、必要な場合のみ再アップロードしてください。</translation>
    </message>
    <message>
        <source>❌ 다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 중입니다.</source>
        <translation>❌ 別のPlayのアップロード (またはトラック一覧の読み込み) が編集セッションを使用中です。</translation>
    </message>
    <message>
        <source>※ Google 은 계정당 편집 세션을 하나만 허용합니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>※ Googleはアカウントごとに編集セッションを1つしか許可しません。進行中の編集が終わってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>❌ Play 편집 세션이 만료되었습니다 (만료 %1).</source>
        <translation>❌ Playの編集セッションの期限が切れました (期限 %1)。</translation>
    </message>
    <message>
        <source>※ 업로드를 처음부터 다시 시도하세요.</source>
        <translation>※ アップロードを最初からもう一度お試しください。</translation>
    </message>
    <message>
        <source>설정대로 changesNotSentForReview=true 로 커밋했지만 받아들여지지 않았습니다 (검토에 보내는 커밋은 동의 없이 시도하지 않습니다). Play Console 에서 앱의 검토 상태(거부된 업데이트·검토 중인 변경 사항)를 확인하세요.</source>
        <translation>設定どおりchangesNotSentForReview=trueでコミットしましたが、受け付けられませんでした (審査に送信するコミットは同意なしには試みません)。Play Consoleでアプリの審査状況 (却下されたアップデート・審査中の変更) を確認してください。</translation>
    </message>
    <message>
        <source>· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱). 설정한 트랙 %1 그대로 사용합니다.</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>· トラック一覧が空です (まだ公開されていないアプリ)。設定したトラック%1をそのまま使用します。</translation>
    </message>
    <message>
        <source>⚠️ changesNotSentForReview=true 로 커밋을 다시 시도합니다.</source>
        <translation>⚠️ changesNotSentForReview=trueでコミットを再試行します。</translation>
    </message>
    <message>
        <source>changesNotSentForReview=true 로 커밋됨</source>
        <translation>changesNotSentForReview=trueでコミット済み</translation>
    </message>
    <message>
        <source>❌ 트랙 %1 찾지 못했습니다.</source>
        <translation>❌ トラック%1が見つかりませんでした。</translation>
    </message>
    <message>
        <source>트랙 %1 찾지 못했습니다 · 사용 가능: %2</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>トラック%1が見つかりませんでした · 使用可能: %2</translation>
    </message>
    <message>
        <source>트랙 %1 찾지 못했습니다.</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>トラック%1が見つかりませんでした。</translation>
    </message>
    <message numerus="yes">
        <source> · 만료까지 약 %n분</source>
        <translation>
            <numerusform> · 有効期限まで約%n分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayServiceAccountKeyGuide</name>
    <message>
        <source>앱 정보 보기(읽기 전용)</source>
        <translation>アプリ情報の閲覧 (読み取り専用)</translation>
    </message>
    <message>
        <source>앱 정보 관리</source>
        <translation>ストアでの表示の管理</translation>
    </message>
    <message>
        <source>앱을 테스트 트랙으로 출시</source>
        <translation>アプリをテストトラックにリリース</translation>
    </message>
    <message>
        <source>프로덕션으로 출시, 기기 제외, Play 앱 서명 사용</source>
        <translation>製品版へのリリース、デバイスの除外、Playアプリ署名の使用</translation>
    </message>
    <message>
        <source>리뷰에 답하기</source>
        <translation>レビューへの返信</translation>
    </message>
    <message>
        <source>Google Cloud 프로젝트 만들기</source>
        <translation>Google Cloudプロジェクトを作成</translation>
    </message>
    <message>
        <source>Google Cloud 콘솔 › 「프로젝트 만들기」 → 이름 정하고 「만들기」</source>
        <translation>Google Cloudコンソール › 「プロジェクトを作成」 → 名前を決めて「作成」</translation>
    </message>
    <message>
        <source>계정은 Google Workspace 가 아니라 개인 Gmail 로 해도 됩니다. 「프로젝트 만들기」 화면에서 이름(예: vesk-play)을 정하고 만들면 됩니다.</source>
        <translation>アカウントはGoogle Workspaceでなく、個人のGmailでも構いません。「プロジェクトを作成」の画面で名前 (例: vesk-play) を決めて作成します。</translation>
    </message>
    <message>
        <source>프로젝트 만들기 열기</source>
        <translation>「プロジェクトを作成」を開く</translation>
    </message>
    <message>
        <source>Google Play Android Developer API 사용 설정</source>
        <translation>Google Play Android Developer APIを有効にする</translation>
    </message>
    <message>
        <source>Cloud 콘솔 › API 라이브러리 › Google Play Android Developer API → 「사용」</source>
        <translation>Cloudコンソール › APIライブラリ › Google Play Android Developer API → 「有効にする」</translation>
    </message>
    <message>
        <source>위에서 만든 프로젝트를 고른 뒤, Google Play Android Developer API 를 「사용 설정」 으로 바꿉니다. 이게 켜져 있어야 뒤 단계가 먹힙니다.</source>
        <translation>上で作成したプロジェクトを選択してから、Google Play Android Developer APIの「有効にする」をクリックします。これが有効になっていないと、後のステップが機能しません。</translation>
    </message>
    <message>
        <source>API 사용 설정 열기</source>
        <translation>APIの有効化を開く</translation>
    </message>
    <message>
        <source>서비스 계정 만들기 → 키 형식 JSON 으로 받기</source>
        <translation>サービスアカウントを作成 → キーをJSON形式でダウンロード</translation>
    </message>
    <message>
        <source>Cloud 콘솔 › IAM 및 관리자 › 서비스 계정 → 계정 만들기 → 「키」 탭 › 키 추가 › JSON</source>
        <translation>Cloudコンソール › IAMと管理 › サービスアカウント → アカウントを作成 → 「キー」タブ › 鍵を追加 › JSON</translation>
    </message>
    <message>
        <source>「서비스 계정」 에서 하나 만들고(설명: Dovenrik Play), 그 계정을 열면 「키」 탭에서 「키 추가 › JSON」 을 누릅니다. </source>
        <translation>「サービスアカウント」で1つ作成し (説明: Dovenrik Play)、そのアカウントを開いて「キー」タブで「鍵を追加 › JSON」を押します。 </translation>
    </message>
    <message>
        <source>2024-05-03 이후 만들어진 Workspace 조직은 `iam.disableServiceAccountKeyCreation` 정책 때문에 키 생성이 막혀 있을 수 있습니다 — 조직 관리자에게 정책부터 풀어 달라고 해야 합니다.</source>
        <translation type="vanished">2024-05-03以降に作成されたWorkspace組織では、`iam.disableServiceAccountKeyCreation` ポリシーによりキーの作成がブロックされていることがあります — 組織の管理者にポリシーの解除を依頼する必要があります。</translation>
    </message>
    <message>
        <source>서비스 계정 열기</source>
        <translation>サービスアカウントを開く</translation>
    </message>
    <message>
        <source>Play Console 에 초대하고 권한 주기</source>
        <translation>Play Consoleに招待して権限を付与</translation>
    </message>
    <message>
        <source>Play Console › 사용자 및 권한 › 새 사용자 초대 → 서비스 계정 이메일 + 앱 권한</source>
        <translation>Play Console › ユーザーと権限 › 新しいユーザーを招待 → サービスアカウントのメールアドレス + アプリの権限</translation>
    </message>
    <message>
        <source>Play Console › 「사용자 및 권한」 › 「새 사용자 초대」 에 서비스 계정의 이메일을 초대합니다. 이메일이 아니라 **계정 이름** 을 넣어도 됩니다. </source>
        <translation>Play Console › 「ユーザーと権限」 › 「新しいユーザーを招待」で、サービスアカウントのメールアドレスを招待します。メールアドレスの代わりに**アカウント名**を入力しても構いません。 </translation>
    </message>
    <message>
        <source>앱 단위 권한(Scope)으로는 쓰는 기능에 맞는 것만 고릅니다: </source>
        <translation>アプリ単位の権限 (Scope) では、使用する機能に合うものだけを選択します: </translation>
    </message>
    <message>
        <source>사용자 및 권한 열기</source>
        <translation>「ユーザーと権限」を開く</translation>
    </message>
    <message>
        <source>앱은 Play Console 에서 먼저 만들고 첫 AAB 를 직접 올리기</source>
        <translation>アプリはPlay Consoleで先に作成し、最初のAABを手動でアップロード</translation>
    </message>
    <message>
        <source>Play Console › 앱 만들기 → 첫 AAB 를 직접 업로드</source>
        <translation>Play Console › アプリを作成 → 最初のAABを手動でアップロード</translation>
    </message>
    <message>
        <source>이 API 는 앱이 Play 에 **이미 한 번** 올라간 상태여야 다룰 수 있습니다. 패키지 이름을 이 화면에서 새로 만들 수는 없으니, Play Console 에서 앱을 만들고 첫 AAB 를 직접 한 번 올린 뒤에 여기로 옵니다.</source>
        <translation>このAPIは、アプリがPlayに**すでに1回**アップロードされている状態でないと扱えません。パッケージ名をこの画面で新しく作ることはできないため、Play Consoleでアプリを作成して最初のAABを手動で1回アップロードしてから、ここに戻ってきてください。</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>Play Consoleを開く</translation>
    </message>
    <message>
        <source>여기서 패키지 이름을 넣고 JSON 키 고르기</source>
        <translation>ここでパッケージ名を入力してJSONキーを選択</translation>
    </message>
    <message>
        <source>이 화면 → 패키지 이름 입력 · 받은 JSON 키 고르기</source>
        <translation>この画面 → パッケージ名を入力 · ダウンロードしたJSONキーを選択</translation>
    </message>
    <message>
        <source>패키지 이름은 「앱 빌드」 의 applicationId 와 같아야 합니다(예: </source>
        <translation type="vanished">パッケージ名は「アプリのビルド」のapplicationIdと同じである必要があります (例: </translation>
    </message>
    <message>
        <source>). 그 아래에서 내려받은 .json 파일을 고르면 됩니다.</source>
        <translation type="vanished">)。その下で、ダウンロードした.jsonファイルを選択します。</translation>
    </message>
    <message>
        <source>공식 안내 보기</source>
        <translation>公式ガイドを表示</translation>
    </message>
    <message>
        <source>서비스 계정 키 만드는 방법 · 권한 위치</source>
        <translation>サービスアカウントのキーの作成方法・権限の場所</translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>パッケージ名</translation>
    </message>
    <message>
        <source>2023-11-13 이후 만든 개인 계정은 프로덕션에 올리기 전에 닫힌 테스트를 12명 이상에게 14일 연속 공개해야 합니다.</source>
        <translation type="vanished">2023-11-13以降に作成した個人アカウントでは、製品版にリリースする前に、クローズド テストを12人以上に14日間連続で公開する必要があります。</translation>
    </message>
    <message>
        <source>Play Console 과 Cloud 프로젝트를 서로 연결하는 단계는 이제 필요 없습니다. 위 순서만 따라가면 됩니다.</source>
        <translation>Play ConsoleとCloudプロジェクトを互いにリンクするステップは、現在は不要です。上の手順に従うだけで構いません。</translation>
    </message>
    <message>
        <source>키 파일은 비밀입니다. 팀에 공유하거나 저장소에 커밋하지 마세요 — 잃어버리면 폐기하고 새로 만들어야 합니다.</source>
        <translation>キーファイルは機密情報です。チームで共有したり、リポジトリにコミットしたりしないでください — 紛失した場合は無効にして新しく作成する必要があります。</translation>
    </message>
    <message>
        <source>단계 중 </source>
        <translation type="vanished">ステップ中 </translation>
    </message>
    <message>
        <source>단계 확인됨</source>
        <translation type="vanished">ステップ確認済み</translation>
    </message>
    <message>
        <source>패키지 이름은 「앱 빌드」 의 applicationId 와 같아야 합니다(예: %1). 그 아래에서 내려받은 .json 파일을 고르면 됩니다.</source>
        <translation>パッケージ名は「アプリのビルド」のapplicationIdと同じである必要があります (例: %1)。その下で、ダウンロードした.jsonファイルを選択してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation type="vanished">
            <numerusform>%n段階中%1段階を確認済み</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 이후 만들어진 Workspace 조직은 `iam.disableServiceAccountKeyCreation` 정책 때문에 키 생성이 막혀 있을 수 있습니다 — 조직 관리자에게 정책부터 풀어 달라고 해야 합니다.</source>
        <translation>%1以降に作成されたWorkspace組織では、`iam.disableServiceAccountKeyCreation` ポリシーによりキーの作成がブロックされていることがあります — 組織の管理者にポリシーの解除を依頼する必要があります。</translation>
    </message>
    <message>
        <source>%1 이후 만든 개인 계정은 프로덕션에 올리기 전에 닫힌 테스트를 12명 이상에게 14일 연속 공개해야 합니다.</source>
        <translation>%1以降に作成した個人アカウントでは、製品版にリリースする前に、クローズド テストを12人以上に14日間連続で公開する必要があります。</translation>
    </message>
</context>
<context>
    <name>PlayStoreFieldEditor</name>
    <message>
        <source>되돌리기</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Google Play 에서도 바뀌었습니다.</source>
        <translation>Google Playでも変更されています。</translation>
    </message>
    <message>
        <source>Google Play 값 쓰기</source>
        <translation>Google Playの値を使用</translation>
    </message>
    <message>
        <source>내가 고친 값 유지</source>
        <translation type="vanished">自分の変更を維持</translation>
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
        <translation type="vanished">Google Playから取り込み · %1言語 · 画像%2枚</translation>
    </message>
    <message>
        <source>Google Play 에 저장</source>
        <translation>Google Playに保存</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation>Google Playに保存して審査</translation>
    </message>
    <message>
        <source>검토 요청 (변경 없이)</source>
        <translation>審査をリクエスト (変更なし)</translation>
    </message>
    <message>
        <source>Google Play 에 적용</source>
        <translation>Google Playに適用</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation>%1トラックにリリース</translation>
    </message>
    <message>
        <source>리뷰에 답변 · ★%1</source>
        <translation>レビューに返信 · ★%1</translation>
    </message>
    <message>
        <source>%1 트랙 · %2</source>
        <translation>%1トラック · %2</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation>クローズド テスト トラック%1を作成</translation>
    </message>
    <message>
        <source>AAB 업로드 · %1 · versionCode %2</source>
        <translation>AABのアップロード · %1 · versionCode %2</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="vanished">%1言語</translation>
    </message>
    <message>
        <source>트랙 %1개</source>
        <translation type="vanished">%1トラック</translation>
    </message>
    <message>
        <source>이미지 %1장</source>
        <translation type="vanished">画像%1枚</translation>
    </message>
    <message>
        <source>문구 %1개</source>
        <translation type="vanished">テキスト%1件</translation>
    </message>
    <message>
        <source>이미지 %1개</source>
        <translation type="vanished">画像%1件</translation>
    </message>
    <message>
        <source>Play 가 자동 검토를 막아 저장만 함</source>
        <translation>Playが自動審査をブロックしたため、保存のみ</translation>
    </message>
    <message>
        <source>검토에 보내지 않음</source>
        <translation>審査に送信しない</translation>
    </message>
    <message numerus="yes">
        <source>Google Play 에서 가져옴 · %n개 언어 · 이미지 %1장</source>
        <translation type="vanished">
            <numerusform>Google Playから取り込み · %n言語 · 画像%1枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>언어 %n개</source>
        <translation>
            <numerusform>%n言語</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>트랙 %n개</source>
        <translation>
            <numerusform>トラック%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 %n장</source>
        <translation>
            <numerusform>画像%n枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>문구 %n개</source>
        <translation>
            <numerusform>テキスト%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 %n개</source>
        <translation>
            <numerusform>画像%n枚</numerusform>
        </translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴 · %1 · %2</source>
        <translation>Google Playから取り込み · %1 · %2</translation>
    </message>
    <message>
        <source>끝나기 전에 멈춘 Google Play 저장</source>
        <translation>完了前に止まったGoogle Playへの保存</translation>
    </message>
    <message>
        <source>커밋 전에 멈춰 Google Play 에 반영된 것 없음</source>
        <translation>コミット前に止まったため、Google Playには何も反映されていません</translation>
    </message>
    <message>
        <source>커밋을 보냈지만 반영되지 않아 Google Play 에 반영된 것 없음</source>
        <translation>コミットは送信されましたが反映されなかったため、Google Playには何も反映されていません</translation>
    </message>
    <message>
        <source>커밋이 반영됨</source>
        <translation>コミットが反映されました</translation>
    </message>
    <message>
        <source>커밋이 반영되었는지 알 수 없음 · Play Console 에서 확인하세요</source>
        <translation>コミットが反映されたかどうか不明です。Play Consoleで確認してください</translation>
    </message>
</context>
<context>
    <name>PlayStoreHomeSection</name>
    <message>
        <source>다음 할 일</source>
        <translation>次にやること</translation>
    </message>
    <message>
        <source>배포 전 점검</source>
        <translation>リリース前のチェック</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation>トラックを表示</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>활동</source>
        <translation type="vanished">アクティビティ</translation>
    </message>
    <message>
        <source>배포 없음</source>
        <translation>リリースなし</translation>
    </message>
    <message>
        <source>이 앱에 트랙이 없습니다.</source>
        <translation>このアプリにはトラックがありません。</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation type="vanished">まだ記録はありません。</translation>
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
        <translation>言語</translation>
    </message>
    <message>
        <source>새 파일</source>
        <translation>新しいファイル</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Google Play 에 있음</source>
        <translation>Google Play上にあり</translation>
    </message>
    <message>
        <source>추가 예정 (적용할 때 올림)</source>
        <translation>追加予定 (適用時にアップロード)</translation>
    </message>
    <message>
        <source>원본 파일로 다시 올림</source>
        <translation>元のファイルで再アップロード</translation>
    </message>
    <message>
        <source>맞춤</source>
        <translation>調整済み</translation>
    </message>
    <message>
        <source>이 파일로 다시 올리기</source>
        <translation>このファイルで再アップロード</translation>
    </message>
    <message>
        <source>Play 에는 스크린샷 순서 변경 API 가 없습니다. 순서를 바꾸려면 이 자리를 이 파일로 지우고 다시 올려야 합니다.</source>
        <translation>Playにはスクリーンショットの並べ替えAPIがありません。順序を変えるには、この位置の画像を削除してこのファイルで再アップロードする必要があります。</translation>
    </message>
</context>
<context>
    <name>PlayStoreImagesSection</name>
    <message>
        <source>빼기 (적용할 때 Google Play 에서 지웁니다)</source>
        <translation type="vanished">外す (適用時にGoogle Playから削除します)</translation>
    </message>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation type="vanished">追加したファイルを外す</translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없거나 최대 장수입니다)</source>
        <translation type="vanished">これ以上追加できません (編集できないか、最大枚数です)</translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation type="vanished">ここにドロップすると%1 · %2に追加します</translation>
    </message>
    <message>
        <source>%1 · %2 이미지 %3장을 모두 뺄까요?</source>
        <translation type="vanished">%1 · %2の画像%3枚をすべて外しますか?</translation>
    </message>
    <message>
        <source>%1 · %2 에 담을 이미지를 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation type="vanished">%1 · %2に追加する画像を選択してください (ファイル名の順に追加します)</translation>
    </message>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation type="vanished">PNG・JPEG画像 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>「적용」을 누르기 전까지는 Google Play 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation type="vanished">「適用」を押すまではGoogle Playに残っており、「この言語を元に戻す」で復元できます。</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation type="vanished">すべて削除</translation>
    </message>
    <message>
        <source>종류</source>
        <translation type="vanished">種類</translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation type="vanished">この言語を元に戻す</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지 변경만 Google Play 상태로 되돌립니다</source>
        <translation type="vanished">この言語・種類の画像の変更だけをGoogle Playの状態に戻します</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지를 모두 뺍니다. 「적용」을 누를 때 Google Play 에서 지웁니다.</source>
        <translation type="vanished">この言語・種類の画像をすべて外します。「適用」を押したときにGoogle Playから削除します。</translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation type="vanished">ファイルを追加…</translation>
    </message>
    <message>
        <source>격자</source>
        <translation type="vanished">グリッド</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation type="vanished">ギャラリー</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation type="vanished">サムネイルのサイズ</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation type="vanished">ドラッグして並べ替え</translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 지운 뒤 파일로 다시 올려야 합니다. 옮길 자리는 「이 파일로 다시 올리기」를 눌러 주세요.</source>
        <translation type="vanished">Playには並べ替えのAPIがないため、削除してからファイルで再アップロードする必要があります。移動する位置では「このファイルで再アップロード」を押してください。</translation>
    </message>
    <message>
        <source>%1 파일만 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation type="vanished">%1ファイルのみ追加します。%2からドラッグしても構いません。「適用」を押したときにアップロードします。</translation>
    </message>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation type="vanished">未適用の画像の変更があります</translation>
    </message>
    <message>
        <source>이 패키지에는 스토어 설명(언어)이 없습니다. 이미지는 언어가 있어야 붙일 수 있습니다 — Play Console 에서 먼저 만들어 주세요.</source>
        <translation type="vanished">このパッケージにはストアの掲載情報 (言語) がありません。画像は言語がないと追加できません — 先にPlay Consoleで作成してください。</translation>
    </message>
    <message>
        <source>이 언어의 이미지 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 Google Play 에 반영됩니다.</source>
        <translation type="vanished">この言語の画像の変更はまだ送信していません。右上の「適用」を押すと、テキストと一緒にGoogle Playに反映されます。</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation type="vanished">スクリーンショット %1</translation>
    </message>
    <message>
        <source>이 언어 · 종류에는 이미지가 없습니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation type="vanished">この言語・種類には画像がありません。枠をクリックするか、%1からファイル・フォルダをドロップすると追加します — サイズが異なる場合は調整して追加します。</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation type="vanished">クリックで拡大表示 · ドラッグで並べ替え</translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation type="vanished">拡大表示</translation>
    </message>
</context>
<context>
    <name>PlayStoreImagesSource</name>
    <message>
        <source>%1 · %2 에 담을 이미지를 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation>%1 · %2に追加する画像を選択してください (ファイル名の順に追加します)</translation>
    </message>
    <message>
        <source>%1 · %2 이미지 %3장을 모두 뺄까요?</source>
        <translation type="vanished">%1 · %2の画像%3枚をすべて外しますか?</translation>
    </message>
    <message numerus="yes">
        <source>「적용」을 누르기 전까지는 Google Play 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>
            <numerusform>「適用」を押すまではGoogle Playに残っており、「この言語を元に戻す」で復元できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없거나 최대 장수입니다)</source>
        <translation>これ以上追加できません (編集できないか、最大枚数です)</translation>
    </message>
    <message>
        <source>빼기 (적용할 때 Google Play 에서 지웁니다)</source>
        <translation>外す (適用時にGoogle Playから削除します)</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지 변경만 Google Play 상태로 되돌립니다</source>
        <translation>この言語・種類の画像の変更だけをGoogle Playの状態に戻します</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지를 모두 뺍니다. 「적용」을 누를 때 Google Play 에서 지웁니다.</source>
        <translation>この言語・種類の画像をすべて外します。「適用」を押したときにGoogle Playから削除します。</translation>
    </message>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation>未適用の画像の変更があります</translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 지운 뒤 파일로 다시 올려야 합니다. 옮길 자리는 「이 파일로 다시 올리기」를 눌러 주세요.</source>
        <translation>Playには並べ替えのAPIがないため、削除してからファイルで再アップロードする必要があります。移動する位置では「このファイルで再アップロード」を押してください。</translation>
    </message>
    <message>
        <source>이 언어 · 종류에는 이미지가 없습니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation>この言語・種類には画像がありません。枠をクリックするか、%1からファイル・フォルダをドロップすると追加されます — サイズが異なる場合は合わせて追加されます。</translation>
    </message>
    <message>
        <source>이 패키지에는 스토어 설명(언어)이 없습니다. 이미지는 언어가 있어야 붙일 수 있습니다 — Play Console 에서 먼저 만들어 주세요.</source>
        <translation>このパッケージにはストアの掲載情報 (言語) がありません。画像は言語がないと追加できません — 先にPlay Consoleで作成してください。</translation>
    </message>
    <message>
        <source>이 언어의 이미지 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 Google Play 에 반영됩니다.</source>
        <translation>この言語の画像の変更はまだ送信していません。右上の「適用」を押すと、テキストと一緒にGoogle Playに反映されます。</translation>
    </message>
    <message>
        <source>%1 파일만 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation>%1ファイルのみ追加します。%2からドラッグしても構いません。「適用」を押したときにアップロードします。</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>スクリーンショット %1</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>種類</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 이미지 %n장을 모두 뺄까요?</source>
        <translation>
            <numerusform>%1 · %2の画像%n枚をすべて外しますか?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreModel</name>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation>スマートフォンのスクリーンショット</translation>
    </message>
    <message>
        <source>TV 스크린샷</source>
        <translation>TVのスクリーンショット</translation>
    </message>
    <message>
        <source>Wear OS 스크린샷</source>
        <translation>Wear OSのスクリーンショット</translation>
    </message>
    <message>
        <source>TV 배너</source>
        <translation>TVバナー</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>アプリ名</translation>
    </message>
    <message>
        <source>짧은 설명</source>
        <translation>簡単な説明</translation>
    </message>
    <message>
        <source>긴 설명</source>
        <translation>詳しい説明</translation>
    </message>
    <message>
        <source>홍보 영상</source>
        <translation>プロモーション動画</translation>
    </message>
    <message>
        <source>7인치 스크린샷</source>
        <translation>7インチタブレットのスクリーンショット</translation>
    </message>
    <message>
        <source>10인치 스크린샷</source>
        <translation>10インチタブレットのスクリーンショット</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>フィーチャー グラフィック</translation>
    </message>
    <message>
        <source>1:1 · 384px 이상</source>
        <translation>1:1 · 384px以上</translation>
    </message>
    <message>
        <source>24비트 PNG 또는 JPEG · 짧은 변 320px 이상 · 긴 변 3840px 이하 · 긴 변은 짧은 변의 2배까지 · 최대 %1장</source>
        <translation type="vanished">24ビットPNGまたはJPEG · 短辺320px以上 · 長辺3840px以下 · 長辺は短辺の2倍まで · 最大%1枚</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG · 정사각형 384×384 이상 · 최대 %1장</source>
        <translation type="vanished">PNGまたはJPEG · 正方形384×384以上 · 最大%1枚</translation>
    </message>
    <message>
        <source>PNG 512×512 · 투명 가능 · 1MB 까지 · 한 장</source>
        <translation>PNG 512×512 · 透明可 · 1MBまで · 1枚</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 1024×500 · 알파 없음 · 한 장</source>
        <translation>PNGまたはJPEG 1024×500 · アルファなし · 1枚</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 1280×720 · 알파 없음 · 한 장</source>
        <translation>PNGまたはJPEG 1280×720 · アルファなし · 1枚</translation>
    </message>
    <message>
        <source>초안</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>段階的公開</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation>公開完了</translation>
    </message>
    <message>
        <source>버전 %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>연락처 이메일은 꼭 있어야 합니다.</source>
        <translation>連絡先のメールアドレスは必須です。</translation>
    </message>
    <message>
        <source>이메일 주소 형식이 아닙니다.</source>
        <translation>メールアドレスの形式ではありません。</translation>
    </message>
    <message>
        <source>웹사이트는 https:// 로 시작하는 주소로 적어 주세요.</source>
        <translation>ウェブサイトはhttps://で始まるアドレスで入力してください。</translation>
    </message>
    <message numerus="yes">
        <source>24비트 PNG 또는 JPEG · 짧은 변 320px 이상 · 긴 변 3840px 이하 · 긴 변은 짧은 변의 2배까지 · 최대 %n장</source>
        <translation>
            <numerusform>24ビットPNGまたはJPEG · 短辺320px以上 · 長辺3840px以下 · 長辺は短辺の2倍まで · 最大%n枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PNG 또는 JPEG · 정사각형 384×384 이상 · 최대 %n장</source>
        <translation>
            <numerusform>PNGまたはJPEG · 正方形384×384以上 · 最大%n枚</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStorePlan</name>
    <message>
        <source>(비어 있음)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation>%1 · 新規追加</translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 Google Play 와 같습니다.</source>
        <translation>変更はありません。現在の値はGoogle Playと同じです。</translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>접기</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>新しい言語 %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation>テキスト %1</translation>
    </message>
    <message>
        <source>이미지 지움 %1</source>
        <translation>画像の削除 %1</translation>
    </message>
    <message>
        <source>이미지 올림 %1</source>
        <translation>画像のアップロード %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation>並べ替え %1</translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation type="vanished">%1文字 → %2文字</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>이후</source>
        <translation>変更後</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>保存して審査</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 바로 검토에 보냅니다</source>
        <translation>Google Playに保存して、すぐに審査に送信します</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>Play Consoleを開く</translation>
    </message>
    <message>
        <source>Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보냅니다</source>
        <translation>Play Consoleに溜まっている変更は、Play Consoleの「公開の概要」から審査に送信します</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>すべて破棄</translation>
    </message>
    <message>
        <source>「저장 및 검토」 는 Google Play 에 저장하고 바로 검토에 보냅니다. 거부된 업데이트가 있을 때처럼 Play 가 자동 검토를 막으면 저장만 하고 알려 드립니다. Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보내세요 — Google Play API 로는 검토만 따로 보낼 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation>「保存して審査」はGoogle Playに保存して、すぐに審査に送信します。却下されたアップデートがある場合など、Playが自動審査をブロックしたときは保存のみ行ってお知らせします。Play Consoleに溜まっている変更は、Play Consoleの「公開の概要」から審査に送信してください — Google Play APIでは審査だけを別に送信することはできません。元に戻せません。</translation>
    </message>
    <message numerus="yes">
        <source>%1자 → %n자</source>
        <translation>
            <numerusform>%1文字 → %n文字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStorePlanPanel</name>
    <message>
        <source>(비어 있음)</source>
        <translation type="vanished">(空)</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation type="vanished">%1 · 新規追加</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation type="vanished">元に戻す</translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation type="vanished">すべて表示</translation>
    </message>
    <message>
        <source>접기</source>
        <translation type="vanished">折りたたむ</translation>
    </message>
    <message>
        <source>적용할 변경</source>
        <translation type="vanished">適用する変更</translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 Google Play 와 같습니다.</source>
        <translation type="vanished">変更はありません。現在の値はGoogle Playと同じです。</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation type="vanished">保存して審査</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 바로 검토에 보냅니다</source>
        <translation type="vanished">Google Playに保存して、すぐに審査に送信します</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation type="vanished">Play Consoleを開く</translation>
    </message>
    <message>
        <source>Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보냅니다</source>
        <translation type="vanished">Play Consoleに溜まっている変更は、Play Consoleの「公開の概要」から審査に送信します</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation type="vanished">すべて破棄</translation>
    </message>
    <message>
        <source>「저장 및 검토」 는 Google Play 에 저장하고 바로 검토에 보냅니다. 거부된 업데이트가 있을 때처럼 Play 가 자동 검토를 막으면 저장만 하고 알려 드립니다. Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보내세요 — Google Play API 로는 검토만 따로 보낼 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation type="vanished">「保存して審査」はGoogle Playに保存して、すぐに審査に送信します。却下されたアップデートがある場合など、Playが自動審査をブロックしたときは保存のみ行ってお知らせします。Play Consoleに溜まっている変更は、Play Consoleの「公開の概要」から審査に送信してください — Google Play APIでは審査だけを別に送信することはできません。元に戻せません。</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation type="vanished">新しい言語 %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation type="vanished">テキスト %1</translation>
    </message>
    <message>
        <source>이미지 지움 %1</source>
        <translation type="vanished">画像の削除 %1</translation>
    </message>
    <message>
        <source>이미지 올림 %1</source>
        <translation type="vanished">画像のアップロード %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation type="vanished">並べ替え %1</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="vanished">%1言語</translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation type="vanished">%1文字 → %2文字</translation>
    </message>
    <message>
        <source>이전</source>
        <translation type="vanished">変更前</translation>
    </message>
    <message>
        <source>이후</source>
        <translation type="vanished">変更後</translation>
    </message>
</context>
<context>
    <name>PlayStoreProgressBar</name>
    <message>
        <source>%1 배포 상태</source>
        <translation>%1のリリース状況</translation>
    </message>
    <message>
        <source>테스트 배포</source>
        <translation>テストリリース</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation>製品版リリース</translation>
    </message>
</context>
<context>
    <name>PlayStoreReadiness</name>
    <message>
        <source>기본 언어 설정</source>
        <translation>デフォルトの言語の設定</translation>
    </message>
    <message>
        <source>스토어 설명이 없음</source>
        <translation>ストアの掲載情報がありません</translation>
    </message>
    <message>
        <source>모든 언어에 %1</source>
        <translation>すべての言語に%1</translation>
    </message>
    <message>
        <source>언어 없음</source>
        <translation>言語なし</translation>
    </message>
    <message numerus="yes">
        <source>%n개 언어</source>
        <translation>
            <numerusform>%n言語</numerusform>
        </translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>フィーチャー グラフィック</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation>スマートフォンのスクリーンショット</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation>すべての言語</translation>
    </message>
    <message>
        <source>테스트 트랙 배포</source>
        <translation>テストトラックへのリリース</translation>
    </message>
    <message numerus="yes">
        <source>%n개 트랙</source>
        <translation>
            <numerusform>%n個のトラック</numerusform>
        </translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="vanished">なし</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation>製品版リリース</translation>
    </message>
    <message>
        <source>단계적 출시 %1</source>
        <translation>段階的公開 %1</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation>公開完了</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation>変更を適用</translation>
    </message>
    <message numerus="yes">
        <source>적용하지 않은 변경 %n개</source>
        <translation>
            <numerusform>適用していない変更%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation>保留中の変更はありません</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰</source>
        <translation>未返信のレビュー</translation>
    </message>
    <message>
        <source>아직 읽지 않음</source>
        <translation>未読み込み</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>올릴 버전을 고르세요.</source>
        <translation>リリースするバージョンを選択してください。</translation>
    </message>
    <message>
        <source>이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요.</source>
        <translation>このアプリにまだアップロードされていないバンドルです。先にAABをアップロードしてください。</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다.</source>
        <translation>段階的公開の割合は0より大きく1より小さくする必要があります。</translation>
    </message>
    <message>
        <source>배포 중인 릴리스가 없어 중단할 것이 없습니다.</source>
        <translation>公開中のリリースがないため、停止するものはありません。</translation>
    </message>
    <message>
        <source>중단할 수 있는 것은 지금 나가고 있는 versionCode %1 입니다.</source>
        <translation>停止できるのは現在公開中のversionCode %1です。</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation>変更%1件を適用してください</translation>
    </message>
    <message>
        <source>적용하면 Google Play 에 바로 반영되고, 커밋하면 검토로 나갑니다.</source>
        <translation>適用するとGoogle Playにすぐ反映され、コミットすると審査に送信されます。</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation>適用する変更を表示</translation>
    </message>
    <message>
        <source>스토어 설명이 없습니다</source>
        <translation>ストアの掲載情報がありません</translation>
    </message>
    <message>
        <source>Play 는 앱 이름 · 설명을 언어별로 하나씩 갖습니다.</source>
        <translation>Playではアプリ名・説明を言語ごとに1つずつ持ちます。</translation>
    </message>
    <message>
        <source>문구 쓰기</source>
        <translation>テキストを書く</translation>
    </message>
    <message>
        <source>아이콘이 없는 언어가 있습니다</source>
        <translation>アイコンがない言語があります</translation>
    </message>
    <message>
        <source>아이콘은 언어마다 따로 올립니다.</source>
        <translation>アイコンは言語ごとにアップロードします。</translation>
    </message>
    <message>
        <source>이미지 보기</source>
        <translation>画像を表示</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다</source>
        <translation>スクリーンショットがない言語があります</translation>
    </message>
    <message>
        <source>Play 는 휴대전화 스크린샷을 언어마다 따로 받습니다.</source>
        <translation>Playではスマートフォンのスクリーンショットを言語ごとに受け付けます。</translation>
    </message>
    <message>
        <source>긴 설명을 채우세요</source>
        <translation>詳しい説明を入力してください</translation>
    </message>
    <message>
        <source>비어 있는 언어가 있습니다.</source>
        <translation>空の言語があります。</translation>
    </message>
    <message>
        <source>테스트 트랙에 배포된 것이 없습니다</source>
        <translation>テストトラックにリリースされたものはありません</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 올려 먼저 써 보세요.</source>
        <translation>まず内部テスト トラックにリリースして試してください。</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation>トラックを表示</translation>
    </message>
    <message>
        <source>프로덕션에 배포된 것이 없습니다</source>
        <translation>製品版にリリースされたものはありません</translation>
    </message>
    <message>
        <source>테스트에서 확인한 버전을 프로덕션에 올리세요.</source>
        <translation>テストで確認したバージョンを製品版にリリースしてください。</translation>
    </message>
    <message>
        <source>단계적 출시 %1 입니다</source>
        <translation>段階的公開 %1です</translation>
    </message>
    <message>
        <source>문제가 없으면 비율을 올리거나 100%로 마무리하세요.</source>
        <translation>問題がなければ割合を上げるか、100%で完了してください。</translation>
    </message>
    <message numerus="yes">
        <source>답하지 않은 리뷰 %n개</source>
        <translation>
            <numerusform>未返信のレビュー%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>리뷰에 답하면 사용자에게 알림이 갑니다.</source>
        <translation>レビューに返信するとユーザーに通知されます。</translation>
    </message>
    <message>
        <source>리뷰 보기</source>
        <translation>レビューを表示</translation>
    </message>
    <message>
        <source>배포된 상태입니다</source>
        <translation>リリース済みです</translation>
    </message>
    <message>
        <source>고친 것이 없으면 이렇게 유지됩니다.</source>
        <translation>変更しなければこのままです。</translation>
    </message>
    <message>
        <source>없음</source>
        <comment>no testing track</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>없음</source>
        <comment>no production release</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>없음</source>
        <comment>no unanswered review</comment>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleaseController</name>
    <message>
        <source>릴리스 반영하는 중…</source>
        <translation>リリースを反映しています…</translation>
    </message>
    <message>
        <source>%1 트랙 상태 변경</source>
        <translation>%1トラックのステータスを変更</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation>%1トラックにリリース</translation>
    </message>
    <message>
        <source>단계적 출시를 중단했습니다.</source>
        <translation>段階的公開を停止しました。</translation>
    </message>
    <message>
        <source>%1 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation>%1トラックに反映しました。反映されるまで数時間かかることがあります。</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation>パッケージ名が空です。画面上部のパッケージ名の欄に入力してください。</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation>新しいクローズド テスト トラックの名前を入力してください。</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요.</source>
        <translation>同じ名前のトラックがすでにあります。別の名前にするか、既存のトラックを選択してください。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만드는 중…</source>
        <translation>クローズド テスト トラックを作成しています…</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation>クローズド テスト トラック%1を作成</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙을 만들었습니다.</source>
        <translation>クローズド テスト トラック%1を作成しました。</translation>
    </message>
    <message>
        <source>이 서비스 계정으로는 리뷰를 볼 수 없습니다. Play Console 의 사용자 및 권한에서 「답변 달기」 권한을 확인하세요.</source>
        <translation>このサービスアカウントではレビューを表示できません。Play Consoleの「ユーザーと権限」で「レビューへの返信」権限を確認してください。</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation>回答を投稿しています…</translation>
    </message>
    <message>
        <source>리뷰에 답변</source>
        <translation>レビューに返信</translation>
    </message>
    <message>
        <source>답변을 보냈습니다.</source>
        <translation>返信を送信しました。</translation>
    </message>
    <message>
        <source>연락처를 읽는 중…</source>
        <translation>連絡先情報を読み込んでいます…</translation>
    </message>
    <message>
        <source>연락처를 저장하는 중…</source>
        <translation>連絡先情報を保存しています…</translation>
    </message>
    <message>
        <source>연락처 변경</source>
        <translation>連絡先情報の変更</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation>Google Playがこの変更を自動で審査に送信しなかったため、保存のみ行いました。Play Consoleの「公開の概要」で「変更を審査に送信」を押してください (却下されたアップデートがある場合など)。</translation>
    </message>
    <message>
        <source>연락처를 저장했습니다.</source>
        <translation>連絡先情報を保存しました。</translation>
    </message>
    <message>
        <source>데이터 보안을 올리는 중…</source>
        <translation>データ セーフティをアップロードしています…</translation>
    </message>
    <message>
        <source>데이터 보안 CSV 올림</source>
        <translation>データ セーフティのCSVをアップロード</translation>
    </message>
    <message>
        <source>올린 내용은 Play Console 「앱 콘텐츠 › 데이터 보안」 에서 확인하세요. Google Play 는 이 정보를 앱 검토 때 함께 검토합니다.</source>
        <translation>アップロードした内容はPlay Consoleの「アプリのコンテンツ › データ セーフティ」で確認してください。Google Playはこの情報をアプリの審査の際に併せて審査します。</translation>
    </message>
    <message>
        <source>데이터 보안을 올렸습니다.</source>
        <translation>データ セーフティをアップロードしました。</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>문구</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation>レビュー</translation>
    </message>
    <message>
        <source>앱 설정</source>
        <translation>アプリの設定</translation>
    </message>
    <message>
        <source>언어별</source>
        <translation>言語別</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation>フィールド別</translation>
    </message>
    <message>
        <source>「%1」에서: %2</source>
        <extracomment>%1 is the section whose action failed, as the section bar names it: &quot;이미지&quot;.</extracomment>
        <translation>「%1」で: %2</translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴</source>
        <translation>Google Playから取り込み済み</translation>
    </message>
    <message>
        <source>저장하고 검토에 보내는 중…</source>
        <translation>保存して審査に送信しています…</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation>Google Playに保存して審査</translation>
    </message>
    <message>
        <source>Google Play 가 이 언어를 추가하지 않았습니다: %1. Play 가 지원하는 언어인지 확인하세요.</source>
        <translation>Google Playがこの言語を追加しませんでした: %1。Playが対応している言語か確認してください。</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 검토에 보냈습니다.</source>
        <translation>Google Playに保存し、審査に送信しました。</translation>
    </message>
    <message>
        <source>Google Play 에 저장했습니다.</source>
        <translation>Google Playに保存しました。</translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서 지우지 못해 남아 있습니다. Play Console 에서 지우세요.
%2</source>
        <translation>保存中に外した言語%1をGoogle Playから削除できず、残っています。Play Consoleで削除してください。
%2</translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서도 지웠습니다.</source>
        <translation>保存中に外した言語%1はGoogle Playからも削除しました。</translation>
    </message>
    <message>
        <source>%1 최대 %2장까지입니다. 지금 %3장이라 %4장만 더 담을 수 있습니다</source>
        <extracomment>%1 is the image kind with its particle: &quot;휴대전화 스크린샷은&quot;.</extracomment>
        <translation>%1は最大%2枚までです。現在%3枚のため、追加できるのはあと%4枚です</translation>
    </message>
    <message>
        <source>이 언어에는 스토어 설명이 없어 이미지를 붙일 수 없습니다. 먼저 문구를 만드세요.</source>
        <translation>この言語にはストアの掲載情報がないため、画像を追加できません。先にテキストを作成してください。</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 이미지가 없습니다.</source>
        <translation>ドロップした項目にPNG・JPEG画像がありません。</translation>
    </message>
    <message>
        <source>%1 의 이 자리를 대신할 이미지를 고르세요 (Play 는 순서 변경 API 가 없어 지우고 다시 올립니다)</source>
        <translation>%1のこの位置に置き換える画像を選択してください (Playには並べ替えのAPIがないため、削除してから再度アップロードします)</translation>
    </message>
    <message>
        <source>고른 파일을 이 종류에 쓸 수 없습니다. PNG 또는 JPEG 이미지를 고르세요.</source>
        <translation>選択したファイルはこの種類には使用できません。PNGまたはJPEG画像を選択してください。</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중… %2 / %3</source>
        <translation>%1の画像をダウンロードしています… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 이미지는 받을 주소가 없어 가져올 수 없습니다. 다시 읽은 뒤 해 보세요.</source>
        <translation>%1の画像にはダウンロード用のURLがないため、取り込めません。再読み込みしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source> — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation> — 「置き換え」で取り込むか、何枚か外してください。</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중…</source>
        <translation>%1の画像をダウンロードしています…</translation>
    </message>
    <message>
        <source>이미지를 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation>画像をダウンロードできませんでした。インターネット接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요.</source>
        <translation type="vanished">%1枚はGoogle Play上の元のファイルと同じか確認できませんでした。元より小さいサイズでダウンロードされた可能性があるため、元のファイルがあればそちらに置き換えてください。</translation>
    </message>
    <message>
        <source>%1장은 받을 주소가 없어 뺐습니다.</source>
        <translation type="vanished">ダウンロード先のURLがない%1枚を除外しました。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다.</source>
        <translation type="vanished">%1から%2枚を取り込みました。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.</source>
        <translation type="vanished">%1から%2枚を取り込みました。「保存して審査」を押したときにアップロードします。</translation>
    </message>
    <message numerus="yes">
        <source>%n장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요.</source>
        <translation>
            <numerusform>%n枚はGoogle Play上の元のファイルと同じか確認できませんでした。元より小さいサイズでダウンロードされた可能性があるため、元のファイルがあればそちらに置き換えてください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n장은 받을 주소가 없어 뺐습니다.</source>
        <translation>
            <numerusform>ダウンロード先のURLがない%n枚を除外しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장을 가져왔습니다.</source>
        <translation>
            <numerusform>%1から%n枚を取り込みました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.</source>
        <translation>
            <numerusform>%1から%n枚を取り込みました。「保存して審査」を押したときにアップロードします。</numerusform>
        </translation>
    </message>
    <message>
        <source>끝나기 전에 멈춘 Google Play 저장</source>
        <translation>完了前に止まったGoogle Playへの保存</translation>
    </message>
    <message>
        <source>지난 저장의 커밋이 Google Play 에 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽은 뒤 저장하세요.</source>
        <translation>前回の保存のコミットがGoogle Playに反映されたかどうか、まだわかりません。ストアの掲載情報を読み込み直してから保存してください。</translation>
    </message>
    <message>
        <source>Google Play 의 답은 오지 않았지만, 다시 읽은 목록에 이번 저장이 반영되어 있습니다.</source>
        <translation>Google Playから応答はありませんでしたが、読み込み直したストアの掲載情報にはこの保存が反映されています。</translation>
    </message>
    <message>
        <source>Google Play 의 답이 오지 않았고, 다시 읽은 목록에 이번 저장은 반영되지 않았습니다. 고친 내용은 그대로 있으니 다시 저장하세요.</source>
        <translation>Google Playから応答がなく、読み込み直したストアの掲載情報にもこの保存は反映されていません。変更はそのまま残っているので、もう一度保存してください。</translation>
    </message>
    <message>
        <source>Google Play 의 답이 오지 않았고, 다시 읽은 목록으로도 이번 저장이 반영되었는지 알 수 없습니다. 다시 저장하기 전에 Play Console 에서 확인하세요.</source>
        <translation>Google Playから応答がなく、読み込み直したストアの掲載情報からもこの保存が反映されたかどうかわかりません。もう一度保存する前にPlay Consoleで確認してください。</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleasePrompts</name>
    <message>
        <source>새 언어 %1</source>
        <translation>新しい言語 %1</translation>
    </message>
    <message>
        <source>문구 %1개</source>
        <translation type="vanished">テキスト%1件</translation>
    </message>
    <message>
        <source>이미지 변경 %1종류</source>
        <translation type="vanished">画像の変更 %1種類</translation>
    </message>
    <message>
        <source>. 저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation type="vanished">。保存して、すぐに審査に送信します。Play Consoleに溜まっていた変更も一緒に送信される可能性があるため、先に「公開の概要」を確認してください。元に戻せません。</translation>
    </message>
    <message>
        <source>%1 트랙 · versionCode %2</source>
        <translation>%1トラック · versionCode %2</translation>
    </message>
    <message>
        <source>. 이 작업은 되돌릴 수 없으며 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation type="vanished">。この操作は元に戻せず、反映されるまで数時間かかることがあります。</translation>
    </message>
    <message>
        <source>저장하고 검토에 보낼까요?</source>
        <translation>保存して審査に送信しますか?</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>保存して審査</translation>
    </message>
    <message>
        <source>이 릴리스로 진행할까요?</source>
        <translation>このリリースで進めますか?</translation>
    </message>
    <message>
        <source>진행</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>고친 것을 모두 취소할까요?</source>
        <translation>変更をすべて破棄しますか?</translation>
    </message>
    <message>
        <source>문구 · 이미지 · 새 언어의 고친 내용이 Google Play 값으로 돌아갑니다.</source>
        <translation>テキスト・画像・新しい言語の変更がGoogle Playの値に戻ります。</translation>
    </message>
    <message>
        <source>계속 고치기</source>
        <translation>編集を続ける</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>すべて破棄</translation>
    </message>
    <message>
        <source>변경 없음</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>적용할 변경 %1</source>
        <translation>適用する変更 %1</translation>
    </message>
    <message>
        <source>고친 내용을 모아 보고 적용합니다 (%1)</source>
        <translation>変更内容をまとめて確認して適用します (%1)</translation>
    </message>
    <message numerus="yes">
        <source>문구 %n개</source>
        <translation>
            <numerusform>テキスト%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 변경 %n종류</source>
        <translation>
            <numerusform>画像の変更 %n種類</numerusform>
        </translation>
    </message>
    <message>
        <source>저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation>保存して、すぐに審査に送信します。Play Consoleに溜まっていた変更も一緒に送信される可能性があるため、先に「公開の概要」を確認してください。元に戻せません。</translation>
    </message>
    <message>
        <source>%1. 저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <extracomment>%1 is the list of changes, joined by &quot; · &quot;: &quot;새 언어 zz-ZZ · 문구 2개&quot;.</extracomment>
        <translation>%1。保存して、すぐに審査に送信します。Play Consoleに溜まっていた変更も一緒に送信される可能性があるため、先に「公開の概要」を確認してください。元に戻せません。</translation>
    </message>
    <message>
        <source>%1. 이 작업은 되돌릴 수 없으며 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <extracomment>%1 is the release, joined by &quot; · &quot;: &quot;qa 트랙 · versionCode 13 · 중단&quot;.</extracomment>
        <translation>%1。この操作は元に戻せず、反映されるまで数時間かかることがあります。</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleaseView</name>
    <message>
        <source>이미지 올리는 중 %1 / %2</source>
        <translation>画像をアップロードしています %1 / %2</translation>
    </message>
    <message>
        <source>Google Play 에서 다시 읽기 (%1)</source>
        <translation>Google Playから再読み込み (%1)</translation>
    </message>
    <message>
        <source>Google Play 에서 다시 읽기</source>
        <translation>Google Playから再読み込み</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>Play Consoleを開く</translation>
    </message>
    <message>
        <source>안내 닫기</source>
        <translation>案内を閉じる</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>고친 내용을 모두 버리고 Google Play 값으로 되돌립니다</source>
        <translation>変更をすべて破棄して、Google Playの値に戻します</translation>
    </message>
    <message>
        <source>처음 등록하는 앱이면 「앱 설정」 순서 보기</source>
        <translation>初めて登録するアプリなら「アプリの設定」の手順を表示</translation>
    </message>
    <message>
        <source>Play Console 에서 새 앱을 처음 설정하는 순서를 쉬운 말로 안내합니다</source>
        <translation>Play Consoleで新しいアプリを初めて設定する手順を、わかりやすく案内します</translation>
    </message>
    <message>
        <source>패키지 이름을 입력하세요</source>
        <translation>パッケージ名を入力してください</translation>
    </message>
    <message>
        <source>Google Play 는 앱 이름이 아니라 패키지 이름으로 앱을 구분합니다. 「앱 빌드」의 applicationId 와 같은 이름입니다.</source>
        <translation>Google Playはアプリ名ではなくパッケージ名でアプリを区別します。「アプリのビルド」のapplicationIdと同じ名前です。</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 키를 추가하세요</source>
        <translation>PlayのサービスアカウントのJSONキーを追加してください</translation>
    </message>
    <message>
        <source>스토어 정보를 읽고 고치려면 Google Play 사용자 및 권한에 초대된 서비스 계정이 필요합니다. 「앱 빌드」의 Google Play 업로드 패널에서 같은 키를 고를 수 있습니다.</source>
        <translation>ストアの情報を読み込んで編集するには、Google Playの「ユーザーと権限」に招待されたサービスアカウントが必要です。「アプリのビルド」のGoogle Playアップロードパネルで同じキーを選択できます。</translation>
    </message>
    <message>
        <source>아직 Google Play 에서 %1 정보를 읽지 않았습니다.</source>
        <translation>Google Playから%1の情報をまだ読み込んでいません。</translation>
    </message>
    <message>
        <source>Google Play 에서 읽기</source>
        <translation>Google Playから読み込む</translation>
    </message>
    <message>
        <source>다른 앱으로 바꿀까요?</source>
        <translation>別のアプリに切り替えますか?</translation>
    </message>
    <message>
        <source>고친 내용 %1개가 저장되지 않은 채 사라집니다.</source>
        <translation>変更%1件が保存されないまま失われます。</translation>
    </message>
    <message>
        <source>버리고 바꾸기</source>
        <translation>破棄して切り替え</translation>
    </message>
    <message>
        <source>그 밖의 동작</source>
        <translation>その他の操作</translation>
    </message>
    <message>
        <source>이번에 고친 것 버리기</source>
        <translation>今回の変更を破棄</translation>
    </message>
    <message>
        <source>키 설정 방법</source>
        <translation>キーの設定方法</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>언어 고르기</source>
        <translation>言語を選択</translation>
    </message>
    <message>
        <source>툴바의 ↻ 버튼이나 %1 같습니다</source>
        <extracomment>%1 is the shortcut with its particle: &quot;Ctrl+R 과&quot;.</extracomment>
        <translation>ツールバーの↻ボタンまたは%1と同じです</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewDetail</name>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation type="vanished">左側でレビューを選択してください。</translation>
    </message>
    <message>
        <source>개발자 답변</source>
        <translation type="vanished">デベロッパーの返信</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>返信済み</translation>
    </message>
    <message>
        <source>고치면 그 자리에서 다시 게시됩니다.</source>
        <translation>編集すると、その場で再投稿されます。</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation type="vanished">返信を編集</translation>
    </message>
    <message>
        <source>답변은 사용자에게 보입니다. Google Play 는 350자 안팍만 받습니다.</source>
        <translation>返信はユーザーに表示されます。Google Playが受け付けるのは350文字程度までです。</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation type="vanished">書きかけの返信は自動で保存されます。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation type="vanished">返信を投稿</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation type="vanished">新しいレビュー</translation>
    </message>
    <message>
        <source>좋아요 %1 · 별로 %2</source>
        <translation>役に立った %1 · 役に立たなかった %2</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation type="vanished">まだ返信していません</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation type="vanished">編集した返信を投稿</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation type="vanished">%1 / %2文字</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewFilter</name>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>답변 안 함</source>
        <translation>未返信</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>返信済み</translation>
    </message>
    <message>
        <source>최신순</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>오래된순</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>별점 낮은순</source>
        <translation>評価の低い順</translation>
    </message>
    <message>
        <source>별점 높은순</source>
        <translation>評価の高い順</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewsSection</name>
    <message>
        <source>(이름 없음)</source>
        <translation>(名前なし)</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>返信済み</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation type="vanished">再読み込み</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation type="vanished">レビューを読み込んでいます…</translation>
    </message>
    <message>
        <source>최근 1주 동안 글이 달린 리뷰가 없습니다.</source>
        <translation>直近1週間にテキスト付きのレビューはありません。</translation>
    </message>
    <message>
        <source>Google Play API 는 최근 1주 리뷰만, 그리고 글이 있는 리뷰만 보여 줍니다. 별점만 찍은 평가는 API 에 나오지 않습니다.</source>
        <translation>Google Play APIでは、直近1週間のレビューのうち、テキストのあるものだけが表示されます。星の評価だけのレビューはAPIに表示されません。</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation type="vanished">平均評価</translation>
    </message>
    <message>
        <source>별점</source>
        <translation type="vanished">評価</translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="vanished">すべて</translation>
    </message>
    <message>
        <source>답변</source>
        <translation type="vanished">返信</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation type="vanished">並べ替え</translation>
    </message>
    <message>
        <source>Google Play 는 프로덕션 버전의 리뷰만, 최근 1주 것만, 글이 있는 것만 보여 줍니다.</source>
        <translation>Google Playでは、製品版のレビューのうち、直近1週間でテキストのあるものだけが表示されます。</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>すべて既読にする</translation>
    </message>
    <message>
        <source>리뷰 다시 읽기</source>
        <translation>レビューを再読み込み</translation>
    </message>
    <message>
        <source>본문 · 닉네임 검색</source>
        <translation>本文・ニックネームを検索</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation type="vanished">条件に一致するレビューはありません。</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">テキスト付きのレビュー%1件に基づく</translation>
    </message>
    <message>
        <source>모든 언어 (%1)</source>
        <translation>すべての言語 (%1)</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation type="vanished">レビュー %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation type="vanished">新しいレビュー %1</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetup</name>
    <message>
        <source>개발자 계정 만들기</source>
        <translation>デベロッパー アカウントを作成</translation>
    </message>
    <message>
        <source>Google Play 에 앱을 올리려면 먼저 Play Console 개발자 계정이 있어야 합니다. 등록비를 한 번 내고, 본인 또는 조직의 신원을 확인받습니다.</source>
        <translation>Google Playにアプリを公開するには、まずPlay Consoleのデベロッパー アカウントが必要です。登録料を1回支払い、本人または組織の身元確認を受けます。</translation>
    </message>
    <message>
        <source>개인 계정 · 조직 계정</source>
        <translation>個人アカウント・組織アカウント</translation>
    </message>
    <message>
        <source>개인은 본인 이름으로, 회사는 조직 이름으로 만듭니다. 조직 계정은 D-U-N-S 번호가 필요합니다.</source>
        <translation>個人は本人の名前で、会社は組織の名前で作成します。組織アカウントにはD-U-N-S番号が必要です。</translation>
    </message>
    <message>
        <source>D-U-N-S 번호</source>
        <translation>D-U-N-S番号</translation>
    </message>
    <message>
        <source>Dun &amp; Bradstreet 가 회사마다 주는 9자리 번호입니다. 받는 데 며칠에서 몇 주가 걸립니다.</source>
        <translation>Dun &amp; Bradstreetが会社ごとに付与する9桁の番号です。取得には数日から数週間かかります。</translation>
    </message>
    <message>
        <source>Google 계정 (개발용으로 따로 두기를 권장)</source>
        <translation>Googleアカウント (開発用に別のアカウントを用意することを推奨)</translation>
    </message>
    <message>
        <source>등록비를 낼 카드</source>
        <translation>登録料を支払うカード</translation>
    </message>
    <message>
        <source>신분증 (개인 계정)</source>
        <translation>身分証明書 (個人アカウント)</translation>
    </message>
    <message>
        <source>D-U-N-S 번호 (조직 계정)</source>
        <translation>D-U-N-S番号 (組織アカウント)</translation>
    </message>
    <message>
        <source>공개할 개발자 이름</source>
        <translation>公開するデベロッパー名</translation>
    </message>
    <message>
        <source>연락받을 이메일과 전화번호</source>
        <translation>連絡を受けるメールアドレスと電話番号</translation>
    </message>
    <message>
        <source>조직의 웹사이트 (조직 계정)</source>
        <translation>組織のウェブサイト (組織アカウント)</translation>
    </message>
    <message>
        <source>신원 확인이 끝나야 앱을 만들 수 있습니다.</source>
        <translation>身元確認が終わるとアプリを作成できます。</translation>
    </message>
    <message>
        <source>개발자 이름은 스토어에 공개됩니다.</source>
        <translation>デベロッパー名はストアに公開されます。</translation>
    </message>
    <message>
        <source>새 개인 계정은 프로덕션 전에 비공개 테스트를 거쳐야 할 수 있습니다.</source>
        <translation>新しい個人アカウントでは、製品版の前にクローズド テストを実施する必要がある場合があります。</translation>
    </message>
    <message>
        <source>계정 유형은 나중에 바꾸기 어렵습니다.</source>
        <translation>アカウントの種類は後から変更しにくくなっています。</translation>
    </message>
    <message>
        <source>계정 정보가 실제와 다르면 계정이 정지될 수 있습니다.</source>
        <translation>アカウントの情報が事実と異なると、アカウントが停止される可能性があります。</translation>
    </message>
    <message>
        <source>여러 사람이 쓸 때는 계정을 나누지 말고 사용자로 초대하세요.</source>
        <translation>複数の人で使う場合は、アカウントを共有せずにユーザーとして招待してください。</translation>
    </message>
    <message>
        <source>play.google.com/console › 개발자 계정 만들기</source>
        <translation>play.google.com/console › デベロッパー アカウントを作成</translation>
    </message>
    <message>
        <source>앱 만들기</source>
        <translation>アプリを作成</translation>
    </message>
    <message>
        <source>Play Console 에서 새 앱 항목을 만듭니다. 앱 이름, 기본 언어, 앱 · 게임 구분, 무료 · 유료를 정하고 정책에 동의합니다.</source>
        <translation>Play Consoleで新しいアプリの項目を作成します。アプリ名、デフォルトの言語、アプリ・ゲームの区別、無料・有料を決め、ポリシーに同意します。</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>アプリ名</translation>
    </message>
    <message>
        <source>기본 언어</source>
        <translation>デフォルトの言語</translation>
    </message>
    <message>
        <source>앱인지 게임인지</source>
        <translation>アプリかゲームか</translation>
    </message>
    <message>
        <source>무료인지 유료인지</source>
        <translation>無料か有料か</translation>
    </message>
    <message>
        <source>개발자 프로그램 정책과 미국 수출 법규 동의</source>
        <translation>デベロッパー プログラム ポリシーと米国輸出法への同意</translation>
    </message>
    <message>
        <source>무료로 낸 앱은 나중에 유료로 바꿀 수 없습니다.</source>
        <translation>無料で公開したアプリは後から有料に変更できません。</translation>
    </message>
    <message>
        <source>앱 이름은 나중에 스토어 등록정보에서 바꿀 수 있습니다.</source>
        <translation>アプリ名は後からストアの掲載情報で変更できます。</translation>
    </message>
    <message>
        <source>패키지 이름은 첫 번들을 올릴 때 정해지고 다시 바꿀 수 없습니다.</source>
        <translation>パッケージ名は最初のバンドルをアップロードしたときに決まり、変更できません。</translation>
    </message>
    <message>
        <source>만든 앱은 지울 수 없고 보관만 할 수 있습니다.</source>
        <translation>作成したアプリは削除できず、アーカイブのみ可能です。</translation>
    </message>
    <message>
        <source>Play Console › 홈 › 앱 만들기</source>
        <translation>Play Console › ホーム › アプリを作成</translation>
    </message>
    <message>
        <source>Play 앱 서명 · 업로드 키</source>
        <translation>Playアプリ署名・アップロード鍵</translation>
    </message>
    <message>
        <source>Google Play 는 앱을 자기 앱 서명 키로 서명해 사용자에게 보냅니다. 개발자는 업로드 키로 서명한 번들을 올립니다.</source>
        <translation>Google Playはアプリを自身のアプリ署名鍵で署名してユーザーに配信します。デベロッパーはアップロード鍵で署名したバンドルをアップロードします。</translation>
    </message>
    <message>
        <source>업로드 키</source>
        <translation>アップロード鍵</translation>
    </message>
    <message>
        <source>개발자가 번들에 서명할 때 쓰는 키입니다. 잃어버리면 Play Console 에서 바꿀 수 있습니다.</source>
        <translation>デベロッパーがバンドルの署名に使う鍵です。紛失した場合はPlay Consoleで変更できます。</translation>
    </message>
    <message>
        <source>앱 서명 키</source>
        <translation>アプリ署名鍵</translation>
    </message>
    <message>
        <source>Google Play 가 사용자에게 보낼 앱에 서명하는 키입니다. Google 이 보관합니다.</source>
        <translation>Google Playがユーザーに配信するアプリに署名する鍵です。Googleが保管します。</translation>
    </message>
    <message>
        <source>keystore (.jks · .keystore)</source>
        <translation>keystore (.jks・.keystore)</translation>
    </message>
    <message>
        <source>키와 인증서를 담은 파일입니다. 비밀번호로 잠겨 있습니다.</source>
        <translation>鍵と証明書を含むファイルです。パスワードで保護されています。</translation>
    </message>
    <message>
        <source>지문 (SHA-1 · SHA-256)</source>
        <translation>フィンガープリント (SHA-1・SHA-256)</translation>
    </message>
    <message>
        <source>인증서를 짧게 나타낸 값입니다. API 키나 로그인 설정에 등록합니다.</source>
        <translation>証明書を短く表した値です。APIキーやログインの設定に登録します。</translation>
    </message>
    <message>
        <source>업로드 키가 든 keystore 와 비밀번호</source>
        <translation>アップロード鍵を含むkeystoreとそのパスワード</translation>
    </message>
    <message>
        <source>이미 다른 스토어에 낸 앱이면 그 앱 서명 키</source>
        <translation>すでに別のストアで公開しているアプリなら、そのアプリ署名鍵</translation>
    </message>
    <message>
        <source>새 앱은 Play 앱 서명을 꼭 씁니다.</source>
        <translation>新しいアプリでは必ずPlayアプリ署名を使用します。</translation>
    </message>
    <message>
        <source>업로드 키와 비밀번호를 안전한 곳에 따로 보관하세요.</source>
        <translation>アップロード鍵とパスワードは安全な場所に別々に保管してください。</translation>
    </message>
    <message>
        <source>keystore 를 저장소에 올리지 마세요.</source>
        <translation>keystoreをリポジトリにアップロードしないでください。</translation>
    </message>
    <message>
        <source>Google 로그인 · 지도 API 에는 앱 서명 키의 지문을 등록해야 합니다.</source>
        <translation>Googleログイン・Maps APIには、アプリ署名鍵のフィンガープリントを登録する必要があります。</translation>
    </message>
    <message>
        <source>업로드 키를 잃으면 Play Console 에서 재설정을 요청합니다.</source>
        <translation>アップロード鍵を紛失した場合は、Play Consoleでリセットをリクエストします。</translation>
    </message>
    <message>
        <source>앱 서명 키는 한 번 정하면 바꾸기 어렵습니다.</source>
        <translation>アプリ署名鍵は一度決めると変更が困難です。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 앱 무결성</source>
        <translation>Play Console › テストとリリース › アプリの完全性</translation>
    </message>
    <message>
        <source>첫 앱 번들 올리기</source>
        <translation>最初のApp Bundleをアップロード</translation>
    </message>
    <message>
        <source>첫 AAB 를 내부 테스트 트랙에 올리면 패키지 이름이 정해지고, 그 뒤로 API 가 앱을 찾을 수 있습니다.</source>
        <translation>最初のAABを内部テスト トラックにアップロードするとパッケージ名が決まり、それ以降はAPIがアプリを見つけられるようになります。</translation>
    </message>
    <message>
        <source>AAB (Android App Bundle)</source>
        <translation>AAB (Android App Bundle)</translation>
    </message>
    <message>
        <source>Google Play 에 올리는 앱 파일 형식입니다. Play 가 기기마다 맞는 APK 를 만듭니다.</source>
        <translation>Google Playにアップロードするアプリのファイル形式です。Playがデバイスごとに適したAPKを作成します。</translation>
    </message>
    <message>
        <source>패키지 이름 (applicationId)</source>
        <translation>パッケージ名 (applicationId)</translation>
    </message>
    <message>
        <source>앱을 구별하는 이름입니다. 첫 번들로 정해지고 바꿀 수 없습니다.</source>
        <translation>アプリを区別する名前です。最初のバンドルで決まり、変更できません。</translation>
    </message>
    <message>
        <source>versionCode</source>
        <translation>versionCode</translation>
    </message>
    <message>
        <source>올릴 때마다 커져야 하는 정수입니다.</source>
        <translation>アップロードのたびに大きくする必要がある整数です。</translation>
    </message>
    <message>
        <source>targetSdk</source>
        <translation>targetSdk</translation>
    </message>
    <message>
        <source>앱이 맞춘 Android 버전입니다. Google Play 가 요구하는 최소값이 해마다 오릅니다.</source>
        <translation>アプリが対象とするAndroidのバージョンです。Google Playが求める最小値は毎年上がります。</translation>
    </message>
    <message>
        <source>업로드 키로 서명한 AAB</source>
        <translation>アップロード鍵で署名したAAB</translation>
    </message>
    <message>
        <source>정해 둔 패키지 이름</source>
        <translation>決めておいたパッケージ名</translation>
    </message>
    <message>
        <source>versionCode 1 이상</source>
        <translation>versionCode 1以上</translation>
    </message>
    <message>
        <source>요구를 채우는 targetSdk</source>
        <translation>要件を満たすtargetSdk</translation>
    </message>
    <message>
        <source>첫 번들은 Play Console 에서 직접 올려야 할 수 있습니다.</source>
        <translation>最初のバンドルはPlay Consoleで手動でアップロードする必要がある場合があります。</translation>
    </message>
    <message>
        <source>같은 versionCode 는 다시 올릴 수 없습니다.</source>
        <translation>同じversionCodeは再度アップロードできません。</translation>
    </message>
    <message>
        <source>디버그 서명 번들은 받지 않습니다.</source>
        <translation>デバッグ署名のバンドルは受け付けられません。</translation>
    </message>
    <message>
        <source>targetSdk 가 낮으면 올리기가 거부됩니다.</source>
        <translation>targetSdkが低いとアップロードが拒否されます。</translation>
    </message>
    <message>
        <source>번들은 150MB 를 넘을 수 없습니다 (자산 팩 제외).</source>
        <translation>バンドルは150MBを超えることはできません (アセットパックを除く)。</translation>
    </message>
    <message>
        <source>내부 테스트는 검토 없이 바로 배포됩니다.</source>
        <translation>内部テストは審査なしですぐに公開されます。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 내부 테스트 › 새 버전 만들기</source>
        <translation>Play Console › テストとリリース › テスト › 内部テスト › 新しいリリースを作成</translation>
    </message>
    <message>
        <source>이 앱과 Play 연결</source>
        <translation>このアプリをPlayに接続</translation>
    </message>
    <message>
        <source>Dovenrik 가 문구 · 이미지 · 릴리스를 Play 에 올리려면 Google Cloud 의 서비스 계정 키(JSON)를 Play Console 사용자로 초대해 두어야 합니다. 패키지 이름과 키를 넣고 「Google Play 에서 읽기」 가 되면 연결된 것입니다.</source>
        <translation>Dovenrikがテキスト・画像・リリースをPlayにアップロードするには、キー (JSON) を使うGoogle CloudのサービスアカウントをPlay Consoleのユーザーとして招待しておく必要があります。パッケージ名とキーを入力して「Google Playから読み込む」が成功すれば接続済みです。</translation>
    </message>
    <message>
        <source>서비스 계정</source>
        <translation>サービスアカウント</translation>
    </message>
    <message>
        <source>사람이 아니라 프로그램이 쓰는 Google 계정입니다. 비밀번호 대신 키 파일(JSON)로 로그인합니다.</source>
        <translation>人ではなくプログラムが使うGoogleアカウントです。パスワードの代わりにキーファイル (JSON) でログインします。</translation>
    </message>
    <message>
        <source>Google Cloud 프로젝트에서 Google Play Android Developer API 사용 설정</source>
        <translation>Google CloudプロジェクトでGoogle Play Android Developer APIを有効にする</translation>
    </message>
    <message>
        <source>서비스 계정과 그 JSON 키</source>
        <translation>サービスアカウントとそのJSONキー</translation>
    </message>
    <message>
        <source>Play Console 「사용자 및 권한」 에서 서비스 계정 초대와 이 앱 권한</source>
        <translation>Play Consoleの「ユーザーと権限」でのサービスアカウントの招待と、このアプリの権限</translation>
    </message>
    <message>
        <source>첫 앱 번들을 올리기 전에는 API 가 앱을 찾지 못해 읽기가 실패합니다.</source>
        <translation>最初のApp Bundleをアップロードする前は、APIがアプリを見つけられないため読み込みに失敗します。</translation>
    </message>
    <message>
        <source>이 앱이 고치는 동안 Play Console 에서도 바꾸면 이 앱이 열어 둔 편집이 버려집니다 — 한쪽에서만 고치세요.</source>
        <translation>このアプリで編集している間にPlay Consoleでも変更すると、このアプリが開いている編集が破棄されます — 編集はどちらか一方で行ってください。</translation>
    </message>
    <message>
        <source>Play Console › 사용자 및 권한</source>
        <translation>Play Console › ユーザーと権限</translation>
    </message>
    <message>
        <source>개인정보처리방침</source>
        <translation>プライバシー ポリシー</translation>
    </message>
    <message>
        <source>앱이 개인정보를 어떻게 모으고 쓰는지 적은 공개 웹페이지의 주소를 등록합니다. 모든 앱에 필요합니다.</source>
        <translation>アプリが個人情報をどのように収集・使用するかを記載した公開ウェブページのアドレスを登録します。すべてのアプリに必要です。</translation>
    </message>
    <message>
        <source>누구나 열 수 있는 웹 주소 (PDF 가 아닌 페이지)</source>
        <translation>誰でも開けるウェブアドレス (PDFではないページ)</translation>
    </message>
    <message>
        <source>앱과 SDK 가 모으는 데이터 목록</source>
        <translation>アプリとSDKが収集するデータの一覧</translation>
    </message>
    <message>
        <source>문의 연락처</source>
        <translation>問い合わせ先</translation>
    </message>
    <message>
        <source>데이터를 모으지 않는 앱도 방침이 있어야 합니다.</source>
        <translation>データを収集しないアプリにもポリシーが必要です。</translation>
    </message>
    <message>
        <source>로그인 없이 열려야 합니다.</source>
        <translation>ログインせずに開ける必要があります。</translation>
    </message>
    <message>
        <source>데이터 보안 답과 내용이 맞아야 합니다.</source>
        <translation>データ セーフティの回答と内容が一致している必要があります。</translation>
    </message>
    <message>
        <source>앱 안에서도 방침을 볼 수 있게 하세요.</source>
        <translation>アプリ内でもポリシーを表示できるようにしてください。</translation>
    </message>
    <message>
        <source>앱 액세스 권한</source>
        <translation>アプリのアクセス権</translation>
    </message>
    <message>
        <source>로그인이 필요하거나 일부 기능이 잠긴 앱이면 검토자가 들어갈 방법을 적습니다.</source>
        <translation>ログインが必要なアプリや一部の機能が制限されているアプリでは、審査担当者がアクセスする方法を記載します。</translation>
    </message>
    <message>
        <source>검토용 계정과 비밀번호</source>
        <translation>審査用のアカウントとパスワード</translation>
    </message>
    <message>
        <source>잠긴 기능에 들어가는 방법</source>
        <translation>制限された機能にアクセスする方法</translation>
    </message>
    <message>
        <source>계정은 만료되지 않게 두세요.</source>
        <translation>アカウントが期限切れにならないようにしてください。</translation>
    </message>
    <message>
        <source>2단계 인증이 걸린 계정은 쓸 수 없습니다.</source>
        <translation>2段階認証が設定されたアカウントは使用できません。</translation>
    </message>
    <message>
        <source>위치 · 구독 제한이 있으면 적어 두세요.</source>
        <translation>地域・サブスクリプションの制限がある場合は記載してください。</translation>
    </message>
    <message>
        <source>들어갈 수 없으면 검토가 거부됩니다.</source>
        <translation>アクセスできない場合、審査で却下されます。</translation>
    </message>
    <message>
        <source>모든 기능이 열려 있으면 그렇다고 답합니다.</source>
        <translation>すべての機能が利用できる場合は、その旨を回答します。</translation>
    </message>
    <message>
        <source>광고</source>
        <translation>広告</translation>
    </message>
    <message>
        <source>앱에 광고가 있는지 답합니다. 스토어에 「광고 포함」 표시가 붙습니다.</source>
        <translation>アプリに広告があるかを回答します。ストアに「広告を含む」ラベルが表示されます。</translation>
    </message>
    <message>
        <source>앱과 SDK 가 광고를 보여 주는지</source>
        <translation>アプリとSDKが広告を表示するかどうか</translation>
    </message>
    <message>
        <source>자체 홍보 배너도 광고입니다.</source>
        <translation>自社のプロモーションバナーも広告です。</translation>
    </message>
    <message>
        <source>광고 SDK 가 들어 있으면 「예」 로 답합니다.</source>
        <translation>広告SDKが含まれている場合は「はい」と回答します。</translation>
    </message>
    <message>
        <source>답이 틀리면 정책 위반이 됩니다.</source>
        <translation>回答が誤っているとポリシー違反になります。</translation>
    </message>
    <message>
        <source>어린이 대상 앱은 인증된 광고 SDK 만 씁니다.</source>
        <translation>子ども向けのアプリでは、認定された広告SDKのみを使用します。</translation>
    </message>
    <message>
        <source>콘텐츠 등급</source>
        <translation>コンテンツのレーティング</translation>
    </message>
    <message>
        <source>설문에 답하면 나라별 연령 등급이 매겨집니다. 등급이 없으면 출시할 수 없습니다.</source>
        <translation>アンケートに回答すると、国ごとの年齢区分が付けられます。レーティングがないと公開できません。</translation>
    </message>
    <message>
        <source>IARC</source>
        <translation>IARC</translation>
    </message>
    <message>
        <source>여러 나라의 등급 기관이 함께 쓰는 설문 방식입니다.</source>
        <translation>複数の国のレーティング機関が共同で使用するアンケート方式です。</translation>
    </message>
    <message>
        <source>GRAC</source>
        <translation>GRAC</translation>
    </message>
    <message>
        <source>한국의 게임물관리위원회입니다. 한국 등급은 IARC 설문으로 함께 받습니다.</source>
        <translation>韓国のゲーム物管理委員会です。韓国のレーティングもIARCのアンケートで一緒に取得します。</translation>
    </message>
    <message>
        <source>연락받을 이메일</source>
        <translation>連絡を受けるメールアドレス</translation>
    </message>
    <message>
        <source>앱의 폭력 · 언어 · 도박 등 내용</source>
        <translation>アプリの暴力・言葉遣い・ギャンブルなどの内容</translation>
    </message>
    <message>
        <source>사용자끼리 소통하는 기능이 있는지</source>
        <translation>ユーザー同士が交流する機能があるかどうか</translation>
    </message>
    <message>
        <source>새 기능이 답을 바꾸면 설문을 다시 합니다.</source>
        <translation>新しい機能で回答が変わる場合は、アンケートに再回答します。</translation>
    </message>
    <message>
        <source>틀린 답은 앱 삭제로 이어질 수 있습니다.</source>
        <translation>誤った回答はアプリの削除につながる可能性があります。</translation>
    </message>
    <message>
        <source>등급 결과는 이메일로도 옵니다.</source>
        <translation>レーティングの結果はメールでも届きます。</translation>
    </message>
    <message>
        <source>게임은 더 자세한 질문을 받습니다.</source>
        <translation>ゲームにはより詳しい質問があります。</translation>
    </message>
    <message>
        <source>타겟층 및 콘텐츠</source>
        <translation>ターゲット ユーザーとコンテンツ</translation>
    </message>
    <message>
        <source>앱이 어느 연령대를 위한 것인지 고릅니다. 어린이가 포함되면 Families 정책이 적용됩니다.</source>
        <translation>アプリがどの年齢層向けかを選択します。子どもが含まれる場合はファミリー ポリシーが適用されます。</translation>
    </message>
    <message>
        <source>Families 정책</source>
        <translation>ファミリー ポリシー</translation>
    </message>
    <message>
        <source>13세 미만이 대상에 들면 지켜야 하는 규칙입니다.</source>
        <translation>13歳未満が対象に含まれる場合に守る必要があるルールです。</translation>
    </message>
    <message>
        <source>중립 연령 확인 화면</source>
        <translation>中立的な年齢確認画面</translation>
    </message>
    <message>
        <source>나이를 유도하지 않고 묻는 화면입니다. 어린이와 어른이 함께 쓰는 앱에 씁니다.</source>
        <translation>年齢を誘導せずに尋ねる画面です。子どもと大人が一緒に使うアプリで使用します。</translation>
    </message>
    <message>
        <source>대상 연령대</source>
        <translation>対象年齢層</translation>
    </message>
    <message>
        <source>어린이에게 매력적으로 보일 수 있는지</source>
        <translation>子どもにとって魅力的に見える可能性があるかどうか</translation>
    </message>
    <message>
        <source>광고 · 데이터 수집 방식</source>
        <translation>広告・データ収集の方法</translation>
    </message>
    <message>
        <source>어린이가 포함되면 광고 SDK 와 데이터 수집이 제한됩니다.</source>
        <translation>子どもが含まれる場合、広告SDKとデータ収集が制限されます。</translation>
    </message>
    <message>
        <source>스토어 이미지도 대상과 맞아야 합니다.</source>
        <translation>ストアの画像も対象に合っている必要があります。</translation>
    </message>
    <message>
        <source>답을 바꾸면 검토를 다시 받습니다.</source>
        <translation>回答を変更すると再審査になります。</translation>
    </message>
    <message>
        <source>어린이 대상이 아니면 그렇게 보이지 않게 하세요.</source>
        <translation>子ども向けでない場合は、そう見えないようにしてください。</translation>
    </message>
    <message>
        <source>교사 추천 프로그램은 따로 신청합니다.</source>
        <translation>教師承認済みプログラムは別途申し込みます。</translation>
    </message>
    <message>
        <source>뉴스 앱</source>
        <translation>ニュースアプリ</translation>
    </message>
    <message>
        <source>앱이 뉴스 앱인지 답합니다. 뉴스 앱이면 발행처 정보를 더 적습니다.</source>
        <translation>アプリがニュースアプリかどうかを回答します。ニュースアプリの場合は、発行元の情報を追加で記載します。</translation>
    </message>
    <message>
        <source>발행처 이름과 연락처</source>
        <translation>発行元の名前と連絡先</translation>
    </message>
    <message>
        <source>편집 책임자 정보</source>
        <translation>編集責任者の情報</translation>
    </message>
    <message>
        <source>「뉴스 및 잡지」 카테고리 앱은 신고해야 합니다.</source>
        <translation>「ニュース＆雑誌」カテゴリのアプリは申告が必要です。</translation>
    </message>
    <message>
        <source>발행처 정보는 공개됩니다.</source>
        <translation>発行元の情報は公開されます。</translation>
    </message>
    <message>
        <source>뉴스가 아니면 「아니요」 로 답합니다.</source>
        <translation>ニュースでない場合は「いいえ」と回答します。</translation>
    </message>
    <message>
        <source>정보가 틀리면 앱이 삭제될 수 있습니다.</source>
        <translation>情報が誤っているとアプリが削除される可能性があります。</translation>
    </message>
    <message>
        <source>데이터 보안</source>
        <translation>データ セーフティ</translation>
    </message>
    <message>
        <source>앱이 어떤 사용자 데이터를 기기 밖으로 보내고 누구와 나누는지 답하는 양식입니다. 답은 스토어의 「데이터 보안」 칸에 공개됩니다. 이 단계는 이 앱에서 CSV 로 올릴 수도 있습니다.</source>
        <translation>アプリがどのようなユーザーデータをデバイスの外に送信し、誰と共有するかを回答するフォームです。回答はストアの「データ セーフティ」欄に公開されます。このステップは、このアプリからCSVでアップロードすることもできます。</translation>
    </message>
    <message>
        <source>수집</source>
        <translation>収集</translation>
    </message>
    <message>
        <source>데이터가 기기 밖(서버 등)으로 나가는 것입니다.</source>
        <translation>データがデバイスの外 (サーバーなど) に送信されることです。</translation>
    </message>
    <message>
        <source>공유</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>모은 데이터를 다른 회사로 넘기는 것입니다.</source>
        <translation>収集したデータを他の会社に渡すことです。</translation>
    </message>
    <message>
        <source>개인정보처리방침 주소 (먼저 있어야 함)</source>
        <translation>プライバシー ポリシーのアドレス (先に必要)</translation>
    </message>
    <message>
        <source>앱과 모든 SDK · 라이브러리가 모으고 나누는 데이터의 종류와 목적</source>
        <translation>アプリとすべてのSDK・ライブラリが収集・共有するデータの種類と目的</translation>
    </message>
    <message>
        <source>보낼 때 암호화하는지</source>
        <translation>送信時に暗号化するかどうか</translation>
    </message>
    <message>
        <source>계정을 만들 수 있는 앱: 앱 안의 계정 삭제 경로와 웹에서 삭제를 요청하는 링크</source>
        <translation>アカウントを作成できるアプリ: アプリ内のアカウント削除の手順と、ウェブで削除をリクエストするリンク</translation>
    </message>
    <message>
        <source>비공개 · 공개 테스트와 프로덕션에 있는 앱은 데이터를 모으지 않아도 꼭 채웁니다. 내부 테스트에만 있으면 채우지 않아도 됩니다.</source>
        <translation>クローズド テスト・オープンテスト・製品版にあるアプリは、データを収集しない場合でも必ず入力します。内部テストのみの場合は入力しなくても構いません。</translation>
    </message>
    <message>
        <source>외부 SDK 가 모으는 데이터도 내가 답합니다. 광고 ID 는 「기기 또는 기타 ID」 로 답합니다.</source>
        <translation>外部SDKが収集するデータもデベロッパーが回答します。広告IDは「デバイスまたはその他のID」として回答します。</translation>
    </message>
    <message>
        <source>개인정보처리방침과 내용이 맞아야 합니다. 틀린 답은 업데이트 차단이나 삭제로 이어질 수 있습니다.</source>
        <translation>プライバシー ポリシーと内容が一致している必要があります。誤った回答はアップデートのブロックや削除につながる可能性があります。</translation>
    </message>
    <message>
        <source>CSV 를 올리면 이미 적은 답이 모두 덮어써집니다. Play Console 「데이터 보안」 의 CSV 내보내기로 받은 파일을 고쳐서 쓰세요.</source>
        <translation>CSVをアップロードすると、入力済みの回答はすべて上書きされます。Play Consoleの「データ セーフティ」のCSVエクスポートで取得したファイルを編集して使用してください。</translation>
    </message>
    <message>
        <source>API 로는 쓰기만 되고 읽을 수는 없어, 올린 결과는 Play Console 에서 확인합니다.</source>
        <translation>APIでは書き込みのみ可能で読み込みはできないため、アップロードした結果はPlay Consoleで確認します。</translation>
    </message>
    <message>
        <source>정부 앱</source>
        <translation>政府機関のアプリ</translation>
    </message>
    <message>
        <source>정부 기관이 만들었거나 정부를 대신하는 앱인지 답합니다.</source>
        <translation>政府機関が作成したアプリか、政府に代わるアプリかを回答します。</translation>
    </message>
    <message>
        <source>정부 기관 여부</source>
        <translation>政府機関かどうか</translation>
    </message>
    <message>
        <source>기관의 승인 문서 (해당할 때)</source>
        <translation>機関の承認文書 (該当する場合)</translation>
    </message>
    <message>
        <source>정부 앱이면 승인 증빙을 요구받습니다.</source>
        <translation>政府機関のアプリの場合は、承認の証明を求められます。</translation>
    </message>
    <message>
        <source>해당하지 않으면 「아니요」 로 답합니다.</source>
        <translation>該当しない場合は「いいえ」と回答します。</translation>
    </message>
    <message>
        <source>금융 기능</source>
        <translation>金融取引機能</translation>
    </message>
    <message>
        <source>대출 · 송금 · 투자 같은 금융 기능이 있는지 답합니다.</source>
        <translation>ローン・送金・投資などの金融取引機能があるかを回答します。</translation>
    </message>
    <message>
        <source>앱이 제공하는 금융 기능 목록</source>
        <translation>アプリが提供する金融取引機能の一覧</translation>
    </message>
    <message>
        <source>필요한 인허가 정보</source>
        <translation>必要な許認可の情報</translation>
    </message>
    <message>
        <source>나라마다 요구하는 허가가 다릅니다.</source>
        <translation>国によって必要な許可が異なります。</translation>
    </message>
    <message>
        <source>금융 기능이 없으면 그렇다고 답합니다.</source>
        <translation>金融取引機能がない場合は、その旨を回答します。</translation>
    </message>
    <message>
        <source>건강 앱</source>
        <translation>健康アプリ</translation>
    </message>
    <message>
        <source>건강 · 피트니스 · 의료 기능이 있는지 답합니다.</source>
        <translation>健康・フィットネス・医療の機能があるかを回答します。</translation>
    </message>
    <message>
        <source>앱의 건강 관련 기능 목록</source>
        <translation>アプリの健康関連機能の一覧</translation>
    </message>
    <message>
        <source>의료 기기에 해당하면 허가 정보가 필요합니다.</source>
        <translation>医療機器に該当する場合は、許可の情報が必要です。</translation>
    </message>
    <message>
        <source>건강 데이터는 데이터 보안에도 답합니다.</source>
        <translation>健康データはデータ セーフティでも回答します。</translation>
    </message>
    <message>
        <source>해당하지 않으면 그렇다고 답합니다.</source>
        <translation>該当しない場合は、その旨を回答します。</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>広告 ID</translation>
    </message>
    <message>
        <source>앱이 광고 ID 를 쓰는지 답합니다. targetSdk 33 이상에서 쓰면 AD_ID 권한을 선언해야 합니다.</source>
        <translation>アプリが広告IDを使用するかを回答します。targetSdk 33以降で使用する場合は、AD_ID権限を宣言する必要があります。</translation>
    </message>
    <message>
        <source>AD_ID 권한</source>
        <translation>AD_ID権限</translation>
    </message>
    <message>
        <source>광고 ID 를 읽을 때 매니페스트에 선언하는 권한입니다.</source>
        <translation>広告IDを読み取る際にマニフェストで宣言する権限です。</translation>
    </message>
    <message>
        <source>앱과 SDK 가 광고 ID 를 쓰는지</source>
        <translation>アプリとSDKが広告IDを使用するかどうか</translation>
    </message>
    <message>
        <source>매니페스트의 권한 목록</source>
        <translation>マニフェストの権限の一覧</translation>
    </message>
    <message>
        <source>광고 · 분석 SDK 가 권한을 자동으로 넣을 수 있습니다.</source>
        <translation>広告・分析SDKが権限を自動で追加することがあります。</translation>
    </message>
    <message>
        <source>권한 선언과 답이 맞아야 업로드가 됩니다.</source>
        <translation>権限の宣言と回答が一致していないとアップロードできません。</translation>
    </message>
    <message>
        <source>어린이 대상 앱은 광고 ID 를 보내면 안 됩니다.</source>
        <translation>子ども向けのアプリは広告IDを送信してはいけません。</translation>
    </message>
    <message>
        <source>데이터 보안 답에도 반영합니다.</source>
        <translation>データ セーフティの回答にも反映します。</translation>
    </message>
    <message>
        <source>그 밖의 권한 선언</source>
        <translation>その他の権限の申告</translation>
    </message>
    <message>
        <source>민감한 권한을 쓰는 앱은 왜 필요한지 양식으로 설명합니다. 해당하는 권한이 없으면 건너뜁니다.</source>
        <translation>機密性の高い権限を使うアプリは、必要な理由をフォームで説明します。該当する権限がない場合はスキップします。</translation>
    </message>
    <message>
        <source>권한 선언 양식</source>
        <translation>権限の申告フォーム</translation>
    </message>
    <message>
        <source>민감한 권한을 쓰는 이유를 적는 Play Console 양식입니다.</source>
        <translation>機密性の高い権限を使う理由を記入するPlay Consoleのフォームです。</translation>
    </message>
    <message>
        <source>사진 · 동영상 권한</source>
        <translation>写真・動画の権限</translation>
    </message>
    <message>
        <source>기기의 사진과 동영상 전체를 읽는 권한입니다. 대부분은 사진 선택 도구로 충분합니다.</source>
        <translation>デバイスの写真と動画をすべて読み取る権限です。ほとんどの場合は写真選択ツールで十分です。</translation>
    </message>
    <message>
        <source>연락처 권한</source>
        <translation>連絡先の権限</translation>
    </message>
    <message>
        <source>주소록을 읽는 권한입니다.</source>
        <translation>アドレス帳を読み取る権限です。</translation>
    </message>
    <message>
        <source>포그라운드 서비스</source>
        <translation>フォアグラウンド サービス</translation>
    </message>
    <message>
        <source>앱이 화면 밖에서도 눈에 띄게 일하는 기능입니다. 종류마다 선언합니다.</source>
        <translation>アプリが画面外でも目に見える形で処理を行う機能です。種類ごとに申告します。</translation>
    </message>
    <message>
        <source>전체 화면 인텐트</source>
        <translation>全画面インテント</translation>
    </message>
    <message>
        <source>잠금 화면 위에 화면을 띄우는 기능입니다. 전화 · 알람 앱에만 허용됩니다.</source>
        <translation>ロック画面の上に画面を表示する機能です。電話・アラームアプリでのみ許可されます。</translation>
    </message>
    <message>
        <source>정확한 알람</source>
        <translation>正確なアラーム</translation>
    </message>
    <message>
        <source>정해진 시각에 정확히 울리는 알람 권한입니다.</source>
        <translation>決まった時刻に正確に鳴るアラームの権限です。</translation>
    </message>
    <message>
        <source>매니페스트의 민감한 권한 목록과 쓰는 이유</source>
        <translation>マニフェストにある機密性の高い権限の一覧と使用理由</translation>
    </message>
    <message>
        <source>권한을 쓰는 모습을 담은 동영상을 요구받을 수 있습니다.</source>
        <translation>権限を使用している様子の動画を求められることがあります。</translation>
    </message>
    <message>
        <source>필요 없는 권한은 빼는 편이 빠릅니다.</source>
        <translation>不要な権限は削除したほうが早く済みます。</translation>
    </message>
    <message>
        <source>SDK 가 넣은 권한도 선언 대상입니다.</source>
        <translation>SDKが追加した権限も申告の対象です。</translation>
    </message>
    <message>
        <source>선언이 거부되면 업데이트가 막힙니다.</source>
        <translation>申告が却下されるとアップデートがブロックされます。</translation>
    </message>
    <message>
        <source>카테고리 · 연락처</source>
        <translation>カテゴリ・連絡先情報</translation>
    </message>
    <message>
        <source>스토어에서 앱이 들어갈 카테고리와 태그를 고르고, 사용자에게 공개할 연락처를 적습니다. 연락처는 이 앱에서도 바꿀 수 있습니다.</source>
        <translation>ストアでアプリが表示されるカテゴリとタグを選択し、ユーザーに公開する連絡先情報を記入します。連絡先情報はこのアプリでも変更できます。</translation>
    </message>
    <message>
        <source>앱 · 게임 구분과 카테고리 1개</source>
        <translation>アプリ・ゲームの区別とカテゴリ1つ</translation>
    </message>
    <message>
        <source>태그 최대 5개</source>
        <translation>タグ最大5個</translation>
    </message>
    <message>
        <source>지원 이메일 (꼭), 전화번호 (선택), 웹사이트 (선택 — 강력 권장)</source>
        <translation>サポート用メールアドレス (必須)、電話番号 (任意)、ウェブサイト (任意 — 強く推奨)</translation>
    </message>
    <message>
        <source>카테고리 · 태그는 API 가 없어 Play Console 에서만 고릅니다.</source>
        <translation>カテゴリ・タグはAPIがないため、Play Consoleでのみ選択します。</translation>
    </message>
    <message>
        <source>연락처는 스토어에 공개됩니다 — 개인 메일보다 지원용 메일을 쓰세요.</source>
        <translation>連絡先情報はストアに公開されます — 個人のメールアドレスではなくサポート用のアドレスを使用してください。</translation>
    </message>
    <message>
        <source>바꾼 내용이 Google Play 에 보이기까지 최대 24시간 걸립니다.</source>
        <translation>変更内容がGoogle Playに表示されるまで最大24時間かかります。</translation>
    </message>
    <message>
        <source>「뉴스 및 잡지」 카테고리를 고르면 뉴스 앱 신고도 해야 합니다.</source>
        <translation>「ニュース＆雑誌」カテゴリを選択した場合は、ニュースアプリの申告も必要です。</translation>
    </message>
    <message>
        <source>태그는 앱과 분명히 관련된 것만 고릅니다.</source>
        <translation>タグはアプリに明確に関連するものだけを選択します。</translation>
    </message>
    <message>
        <source>Play Console › 사용자 늘리기 › 앱 정보 › 스토어 설정</source>
        <translation>Play Console › ユーザー獲得 › ストアでの表示 › ストアの設定</translation>
    </message>
    <message>
        <source>기본 스토어 등록정보</source>
        <translation>メインのストアの掲載情報</translation>
    </message>
    <message>
        <source>스토어 페이지에 보일 앱 이름 · 설명 · 아이콘 · 그래픽 이미지 · 스크린샷을 채웁니다. 이 앱의 「문구」 · 「이미지」 에서 채울 수 있습니다.</source>
        <translation>ストアページに表示するアプリ名・説明・アイコン・フィーチャー グラフィック・スクリーンショットを入力します。このアプリの「テキスト」と「画像」で入力できます。</translation>
    </message>
    <message>
        <source>앱 이름 (30자)과 짧은 설명 (80자)</source>
        <translation>アプリ名 (30文字) と簡単な説明 (80文字)</translation>
    </message>
    <message>
        <source>긴 설명 (4,000자)</source>
        <translation>詳しい説明 (4,000文字)</translation>
    </message>
    <message>
        <source>아이콘 512 × 512 PNG 와 그래픽 이미지 1024 × 500</source>
        <translation>アイコン 512 × 512 PNGとフィーチャー グラフィック 1024 × 500</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷 2장 이상</source>
        <translation>スマートフォンのスクリーンショット2枚以上</translation>
    </message>
    <message>
        <source>이름과 설명에 순위 · 가격 홍보 문구를 넣지 마세요.</source>
        <translation>名前と説明にランキング・価格の宣伝文句を入れないでください。</translation>
    </message>
    <message>
        <source>아이콘은 32비트 PNG, 1MB 이하입니다.</source>
        <translation>アイコンは32ビットPNG、1MB以下です。</translation>
    </message>
    <message>
        <source>스크린샷은 실제 앱 화면이어야 합니다.</source>
        <translation>スクリーンショットは実際のアプリの画面である必要があります。</translation>
    </message>
    <message>
        <source>다른 언어는 번역을 따로 추가합니다.</source>
        <translation>他の言語の翻訳は別途追加します。</translation>
    </message>
    <message>
        <source>바꾼 내용은 검토 뒤에 보입니다.</source>
        <translation>変更内容は審査の後に表示されます。</translation>
    </message>
    <message>
        <source>그래픽 이미지에 중요한 글자를 가장자리에 두지 마세요.</source>
        <translation>フィーチャー グラフィックの端に重要な文字を置かないでください。</translation>
    </message>
    <message>
        <source>Play Console › 사용자 늘리기 › 앱 정보 › 기본 스토어 등록정보</source>
        <translation>Play Console › ユーザー獲得 › ストアでの表示 › メインのストアの掲載情報</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>内部テスト</translation>
    </message>
    <message>
        <source>최대 100명의 테스터에게 검토 없이 바로 앱을 나눠 줍니다. 이 앱의 「트랙」 에서 릴리스를 올릴 수 있습니다.</source>
        <translation>最大100人のテスターに、審査なしですぐにアプリを配布します。このアプリの「トラック」でリリースをアップロードできます。</translation>
    </message>
    <message>
        <source>테스터 이메일 목록</source>
        <translation>テスターのメールアドレスのリスト</translation>
    </message>
    <message>
        <source>올릴 번들</source>
        <translation>アップロードするバンドル</translation>
    </message>
    <message>
        <source>내부 테스트는 몇 분 안에 배포됩니다.</source>
        <translation>内部テストは数分以内に公開されます。</translation>
    </message>
    <message>
        <source>테스터는 초대 링크로 참여합니다.</source>
        <translation>テスターは招待リンクから参加します。</translation>
    </message>
    <message>
        <source>유료 앱도 내부 테스터에게는 무료입니다.</source>
        <translation>有料アプリも内部テスターには無料です。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 내부 테스트</source>
        <translation>Play Console › テストとリリース › テスト › 内部テスト</translation>
    </message>
    <message>
        <source>비공개 테스트</source>
        <translation>クローズド テスト</translation>
    </message>
    <message>
        <source>정한 테스터에게만 검토를 거친 앱을 배포합니다. 새 개인 계정은 프로덕션 전에 이 테스트를 거쳐야 합니다.</source>
        <translation>指定したテスターにのみ、審査を経たアプリを配布します。新しい個人アカウントでは、製品版の前にこのテストを実施する必要があります。</translation>
    </message>
    <message>
        <source>테스터 목록 또는 Google 그룹</source>
        <translation>テスターのリストまたはGoogleグループ</translation>
    </message>
    <message>
        <source>피드백 받을 방법</source>
        <translation>フィードバックを受け取る方法</translation>
    </message>
    <message>
        <source>새 개인 계정은 테스터 12명이 14일 동안 참여해야 프로덕션을 신청할 수 있습니다.</source>
        <translation>新しい個人アカウントでは、テスター12人が14日間参加しないと製品版を申請できません。</translation>
    </message>
    <message>
        <source>비공개 테스트는 검토를 받습니다.</source>
        <translation>クローズド テストは審査を受けます。</translation>
    </message>
    <message>
        <source>트랙을 여러 개 만들 수 있습니다.</source>
        <translation>トラックを複数作成できます。</translation>
    </message>
    <message>
        <source>테스터는 스토어 페이지에 리뷰를 남길 수 없습니다.</source>
        <translation>テスターはストアページにレビューを投稿できません。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 비공개 테스트</source>
        <translation>Play Console › テストとリリース › テスト › クローズド テスト</translation>
    </message>
    <message>
        <source>프로덕션 출시</source>
        <translation>製品版リリース</translation>
    </message>
    <message>
        <source>모든 사용자에게 앱을 출시합니다. 단계적 출시로 일부 사용자부터 내보낼 수 있습니다.</source>
        <translation>すべてのユーザーにアプリを公開します。段階的公開で一部のユーザーから配信することもできます。</translation>
    </message>
    <message>
        <source>관리형 게시</source>
        <translation>公開の管理</translation>
    </message>
    <message>
        <source>검토를 통과한 변경을 바로 공개하지 않고, 원할 때 게시하는 설정입니다.</source>
        <translation>審査に合格した変更をすぐに公開せず、任意のタイミングで公開する設定です。</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>段階的公開</translation>
    </message>
    <message>
        <source>새 버전을 사용자 일부에게 먼저 내보내고 비율을 늘려 가는 방식입니다.</source>
        <translation>新しいバージョンを一部のユーザーに先に配信し、割合を増やしていく方式です。</translation>
    </message>
    <message>
        <source>앱 콘텐츠 선언을 모두 마친 상태</source>
        <translation>アプリのコンテンツの申告をすべて完了した状態</translation>
    </message>
    <message>
        <source>출시 국가</source>
        <translation>公開する国</translation>
    </message>
    <message>
        <source>출시 노트</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>첫 출시는 검토에 며칠 걸릴 수 있습니다.</source>
        <translation>最初のリリースは審査に数日かかることがあります。</translation>
    </message>
    <message>
        <source>단계적 출시는 언제든 멈출 수 있습니다.</source>
        <translation>段階的公開はいつでも停止できます。</translation>
    </message>
    <message>
        <source>멈춘 출시를 다시 이어 갈 수 있습니다.</source>
        <translation>停止した公開は再開できます。</translation>
    </message>
    <message>
        <source>되돌리려면 더 높은 versionCode 로 새 버전을 냅니다.</source>
        <translation>元に戻すには、より大きいversionCodeで新しいバージョンを公開します。</translation>
    </message>
    <message>
        <source>관리형 게시를 켜면 검토가 끝나도 직접 게시해야 보입니다.</source>
        <translation>公開の管理をオンにすると、審査が終わっても自分で公開しないと表示されません。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 프로덕션</source>
        <translation>Play Console › テストとリリース › 製品版</translation>
    </message>
    <message>
        <source>키 파일은 비밀번호와 같습니다. 다른 사람과 나누거나 저장소에 올리지 마세요 — 이 앱은 키 내용을 %1에만 둡니다.</source>
        <translation>キーファイルはパスワードと同じです。他の人と共有したり、リポジトリにアップロードしたりしないでください — このアプリはキーの内容を%1にのみ保管します。</translation>
    </message>
    <message>
        <source>시작하기 전</source>
        <translation>始める前に</translation>
    </message>
    <message>
        <source>앱 콘텐츠 — 선언</source>
        <translation>アプリのコンテンツ — 申告</translation>
    </message>
    <message>
        <source>스토어에 보이는 정보</source>
        <translation>ストアに表示される情報</translation>
    </message>
    <message>
        <source>테스트와 출시</source>
        <translation>テストとリリース</translation>
    </message>
    <message>
        <source>기본 언어 등록정보</source>
        <translation>メインのストアの掲載情報</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>フィーチャー グラフィック</translation>
    </message>
    <message numerus="yes">
        <source>스크린샷 %n장 더</source>
        <translation>
            <numerusform>スクリーンショットあと%n枚</numerusform>
        </translation>
    </message>
    <message>
        <source>앱 번들 %1개가 올라가 있습니다.</source>
        <translation>App Bundleが%1個アップロードされています。</translation>
    </message>
    <message>
        <source>이 앱이 Google Play 에서 앱 정보를 읽었습니다 — 연결이 됐습니다.</source>
        <translation>このアプリでGoogle Playからアプリ情報を読み込みました — 接続できています。</translation>
    </message>
    <message>
        <source>연락처 이메일이 있습니다. 카테고리 · 태그는 API 로 읽을 수 없어 Play Console 에서 확인하세요.</source>
        <translation>連絡先のメールアドレスがあります。カテゴリ・タグはAPIで読み込めないため、Play Consoleで確認してください。</translation>
    </message>
    <message>
        <source>남은 것: %1</source>
        <translation>不足: %1</translation>
    </message>
    <message>
        <source>기본 언어의 앱 이름 · 설명, 아이콘, 그래픽 이미지, 스크린샷이 모두 있습니다.</source>
        <translation>デフォルトの言語のアプリ名・説明、アイコン、フィーチャー グラフィック、スクリーンショットがすべてそろっています。</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 릴리스가 있습니다.</source>
        <translation>内部テスト トラックにリリースがあります。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙(%1)에 릴리스가 있습니다.</source>
        <translation>クローズド テスト トラック(%1)にリリースがあります。</translation>
    </message>
    <message>
        <source>프로덕션 트랙에서 배포 중인 릴리스가 있습니다.</source>
        <translation>製品版トラックで公開中のリリースがあります。</translation>
    </message>
    <message>
        <source>CSV 형식이 아닙니다. Play Console 「데이터 보안」 에서 내보낸 파일을 쓰세요.</source>
        <translation>CSV形式ではありません。Play Consoleの「データ セーフティ」からエクスポートしたファイルを使用してください。</translation>
    </message>
    <message>
        <source>Play Console › 정책 및 프로그램 › 앱 콘텐츠</source>
        <translation>Play Console › ポリシーとプログラム › アプリのコンテンツ</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupDetail</name>
    <message>
        <source>해당할 때만</source>
        <translation>該当する場合のみ</translation>
    </message>
    <message>
        <source>무엇인가요</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>어려운 말 풀이</source>
        <translation>用語の説明</translation>
    </message>
    <message>
        <source>준비할 것</source>
        <translation>準備するもの</translation>
    </message>
    <message>
        <source>유의사항 · 알아둘 것</source>
        <translation>注意事項・知っておくこと</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>Play Consoleを開く</translation>
    </message>
    <message>
        <source>이 단계는 Play Console 의 위 위치에서 합니다</source>
        <translation>このステップはPlay Consoleの上記の場所で行います</translation>
    </message>
    <message>
        <source>완료로 표시</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>다음 단계</source>
        <translation>次のステップ</translation>
    </message>
    <message>
        <source>출처 (Google 공식 도움말)</source>
        <translation>出典 (Google公式ヘルプ)</translation>
    </message>
    <message>
        <source>Play 가 이 단계의 상태를 알려 주지 않아 직접 표시합니다 (앱마다 따로 기억)</source>
        <translation>Playはこのステップの状態を知らせないため、手動で完了にします (アプリごとに記憶)</translation>
    </message>
    <message>
        <source>패키지 이름을 넣으면 앱마다 완료 표시를 기억합니다</source>
        <translation>パッケージ名を入力すると、アプリごとに完了の状態を記憶します</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupInApp</name>
    <message>
        <source>이 앱에서 하기</source>
        <translation>このアプリで行う</translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>パッケージ名</translation>
    </message>
    <message>
        <source>Google Play 에서 읽기</source>
        <translation>Google Playから読み込む</translation>
    </message>
    <message>
        <source>「이 앱과 Play 연결」 단계에서 패키지 이름과 키를 먼저 넣으세요.</source>
        <translation>「このアプリをPlayに接続」のステップで、先にパッケージ名とキーを入力してください。</translation>
    </message>
    <message>
        <source>지금 연락처 읽기</source>
        <translation>連絡先情報を今すぐ読み込む</translation>
    </message>
    <message>
        <source>이메일 (꼭)</source>
        <translation>メールアドレス (必須)</translation>
    </message>
    <message>
        <source>전화번호 (선택)</source>
        <translation>電話番号 (任意)</translation>
    </message>
    <message>
        <source>웹사이트 (선택)</source>
        <translation>ウェブサイト (任意)</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>保存して審査</translation>
    </message>
    <message>
        <source>Play Console 「데이터 보안」 에서 내보낸 CSV(또는 그 형식으로 고친 파일)를 올리면 양식 전체가 그 내용으로 바뀝니다.</source>
        <translation>Play Consoleの「データ セーフティ」からエクスポートしたCSV (またはその形式に編集したファイル) をアップロードすると、フォーム全体がその内容に置き換わります。</translation>
    </message>
    <message>
        <source>CSV 파일 고르기…</source>
        <translation>CSVファイルを選択…</translation>
    </message>
    <message>
        <source>CSV 또는 텍스트 (*.csv *.txt)</source>
        <translation>CSVまたはテキスト (*.csv *.txt)</translation>
    </message>
    <message>
        <source>%1줄</source>
        <translation type="vanished">%1行</translation>
    </message>
    <message>
        <source>Google Play 에 올리기</source>
        <translation>Google Playにアップロード</translation>
    </message>
    <message>
        <source>문구 고치기</source>
        <translation>テキストを編集</translation>
    </message>
    <message>
        <source>이미지 담기</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>트랙 열기</source>
        <translation>トラックを開く</translation>
    </message>
    <message>
        <source>Google Play 에서 앱을 읽은 뒤에 열 수 있습니다.</source>
        <translation>Google Playからアプリを読み込んだ後に開けます。</translation>
    </message>
    <message>
        <source>연락처를 저장하고 검토에 보낼까요?</source>
        <translation>連絡先情報を保存して審査に送信しますか?</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>데이터 보안을 이 CSV 로 바꿀까요?</source>
        <translation>データ セーフティをこのCSVで置き換えますか?</translation>
    </message>
    <message>
        <source>Play Console 의 데이터 보안 답변 전체가 이 파일 내용으로 바뀝니다. 되돌릴 수 없습니다.</source>
        <translation>Play Consoleのデータ セーフティの回答全体が、このファイルの内容に置き換わります。元に戻せません。</translation>
    </message>
    <message>
        <source>올리기</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>서비스 계정 키</source>
        <translation>サービスアカウントのキー</translation>
    </message>
    <message>
        <source>Google Play 스토어에 보이는 개발자 연락처가 바뀝니다. Play Console 에 쌓여 있던 변경이 함께 검토로 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation>Google Playストアに表示されるデベロッパーの連絡先が変わります。Play Consoleに溜まっていた変更も一緒に審査に送信される可能性があるため、先に「公開の概要」を確認してください。元に戻せません。</translation>
    </message>
    <message numerus="yes">
        <source>%n줄</source>
        <translation>
            <numerusform>%n行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupSection</name>
    <message>
        <source>Play Console 이 새 앱에 안내하는 순서입니다. 대부분은 Google Play API 가 없어 Play Console 에서 하고, 끝나면 여기서 완료로 표시합니다.</source>
        <translation>Play Consoleが新しいアプリに案内する手順です。ほとんどはGoogle Play APIがないためPlay Consoleで行い、終わったらここで完了としてマークします。</translation>
    </message>
    <message>
        <source>쓸 패키지 이름을 넣으면 앱마다 진행을 기억합니다.</source>
        <translation>使用するパッケージ名を入力すると、アプリごとに進捗を記憶します。</translation>
    </message>
    <message>
        <source>완료 %1 / %2</source>
        <translation>完了 %1 / %2</translation>
    </message>
    <message>
        <source>해당할 때만</source>
        <translation>該当する場合のみ</translation>
    </message>
    <message>
        <source>앱에서</source>
        <translation>アプリ内</translation>
    </message>
    <message>
        <source>이 단계는 이 앱에서도 할 수 있습니다</source>
        <translation>このステップはこのアプリでも行えます</translation>
    </message>
</context>
<context>
    <name>PlayStoreSync</name>
    <message>
        <source>%1 · %2: Google Play 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.</source>
        <translation>%1 · %2: Google Playでも変更されています。どちらを使用するか選択してください。</translation>
    </message>
    <message>
        <source>%1 · %2: 최대 %3장까지입니다 (지금 %4장).</source>
        <translation type="vanished">%1 · %2: 最大%3枚までです (現在 %4枚)。</translation>
    </message>
    <message>
        <source>%1 · %2: 순서를 바꾸려면 그 자리를 지우고 파일로 다시 올려야 합니다. 순서를 그대로 두거나 지우고 다시 추가하세요.</source>
        <translation>%1 · %2: 順序を変えるには、その位置の画像を削除してファイルで再アップロードする必要があります。順序をそのままにするか、削除して追加し直してください。</translation>
    </message>
    <message>
        <source>새 언어 %1: %2 채워야 추가할 수 있습니다.</source>
        <extracomment>%2 is the missing fields with their particle: &quot;제목 · 간단한 설명을&quot;.</extracomment>
        <translation>新しい言語%1: %2を入力すると追加できます。</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2: 최대 %n장까지입니다 (지금 %3장).</source>
        <translation>
            <numerusform>%1 · %2: 最大%n枚までです (現在%3枚)。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreTextSection</name>
    <message>
        <source>충돌</source>
        <translation>競合</translation>
    </message>
    <message>
        <source>초과</source>
        <translation>超過</translation>
    </message>
    <message>
        <source>수정함</source>
        <translation>編集済み</translation>
    </message>
    <message>
        <source>Google Play 의 스토어 설명은 버전과 무관하게 앱 단위로 하나씩 관리됩니다. 앱 이름 · 짧은 설명 · 긴 설명 · 홍보 영상 네 가지만 고칠 수 있습니다.</source>
        <translation>Google Playのストアの掲載情報は、バージョンに関係なくアプリ単位で1つずつ管理されます。編集できるのはアプリ名・簡単な説明・詳しい説明・プロモーション動画の4つだけです。</translation>
    </message>
    <message>
        <source>추가를 취소합니다 (아직 Play 에 적용하지 않은 언어)</source>
        <translation>追加をキャンセルします (まだPlayに適用していない言語)</translation>
    </message>
    <message>
        <source>고른 언어의 등록정보(앱 이름 · 짧은 설명 · 긴 설명)를 채운 뒤 「적용」 하면 Google Play 에 그 언어가 생깁니다. 이미지는 언어가 생긴 뒤 그 언어로 올릴 수 있습니다.</source>
        <translation>選択した言語の掲載情報 (アプリ名・簡単な説明・詳しい説明) を入力して「適用」すると、Google Playにその言語が作成されます。画像は言語が作成された後、その言語でアップロードできます。</translation>
    </message>
</context>
<context>
    <name>PlayStoreTrackChoice</name>
    <message>
        <source>내부 테스트</source>
        <translation>内部テスト</translation>
    </message>
    <message>
        <source>공개 테스트</source>
        <translation>オープンテスト</translation>
    </message>
    <message>
        <source>프로덕션</source>
        <translation>製品版</translation>
    </message>
    <message>
        <source>닫힌 테스트</source>
        <translation>クローズド テスト</translation>
    </message>
</context>
<context>
    <name>PlayStoreTrackReleasePane</name>
    <message>
        <source>트랙을 고르세요.</source>
        <translation>トラックを選択してください。</translation>
    </message>
    <message>
        <source>릴리스 만들기</source>
        <translation>リリースを作成</translation>
    </message>
    <message>
        <source>여기서 고른 값은 실제 사용자에게 나갑니다. 반영하면 되돌릴 수 없으니 Play Console 을 먼저 확인하세요.</source>
        <translation>ここで選択した値は実際のユーザーに配信されます。反映すると元に戻せないため、先にPlay Consoleを確認してください。</translation>
    </message>
    <message>
        <source>릴리스를 만들 트랙</source>
        <translation>リリースを作成するトラック</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>고르세요</source>
        <translation>選択してください</translation>
    </message>
    <message>
        <source>versionCode %1</source>
        <translation>versionCode %1</translation>
    </message>
    <message>
        <source>이 앱에 올라간 번들이 없습니다.</source>
        <translation>このアプリにアップロードされたバンドルはありません。</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>단계적 출시 비율</source>
        <translation>段階的公開の割合</translation>
    </message>
    <message>
        <source>0보다 크고 1보다 작아야 합니다. 비율은 Play Console 에서도 늘릴 수 있습니다.</source>
        <translation>0より大きく1より小さくする必要があります。割合はPlay Consoleでも増やせます。</translation>
    </message>
    <message>
        <source>비우면 Play 가 정합니다</source>
        <translation>空欄の場合はPlayが決めます</translation>
    </message>
    <message>
        <source>릴리스 이름 (선택)</source>
        <translation>リリース名 (任意)</translation>
    </message>
    <message>
        <source>이 릴리스 반영</source>
        <translation>このリリースを反映</translation>
    </message>
    <message>
        <source>릴리스 노트</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>iOS 의 「이 버전의 새로운 기능」에 해당합니다. Google Play 에는 버전이 없어 트랙의 릴리스에 붙습니다.</source>
        <translation>iOSの「このバージョンの最新情報」に相当します。Google Playにはバージョンがないため、トラックのリリースに付けられます。</translation>
    </message>
    <message>
        <source>릴리스 노트의 언어</source>
        <translation>リリースノートの言語</translation>
    </message>
    <message>
        <source>지금 나가고 있는 버전</source>
        <translation>現在公開中のバージョン</translation>
    </message>
    <message>
        <source>비율</source>
        <translation>割合</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>중단 상태로 올리면 새 사용자에게 더 이상 배포되지 않습니다.</source>
        <translation>停止状態にすると、新しいユーザーには配信されなくなります。</translation>
    </message>
    <message>
        <source>트랙을 불러오면 종류별로 고를 수 있습니다.</source>
        <translation>トラックを読み込むと、種類別に選択できます。</translation>
    </message>
    <message>
        <source>이 트랙에 릴리스를 만듭니다</source>
        <translation>このトラックにリリースを作成します</translation>
    </message>
    <message>
        <source>편집 중</source>
        <translation>編集中</translation>
    </message>
    <message>
        <source>사용자에게 배포되지 않습니다. Play Console 에서 검토 후 배포합니다.</source>
        <translation>ユーザーには配信されません。Play Consoleで審査後に配信します。</translation>
    </message>
    <message>
        <source>비율만큼의 사용자에게만 배포하고, 나머지는 다음 단계로 넘어갑니다.</source>
        <translation>割合分のユーザーにのみ配信し、残りは次の段階に回します。</translation>
    </message>
    <message>
        <source>트랙의 모든 사용자에게 배포합니다.</source>
        <translation>トラックのすべてのユーザーに配信します。</translation>
    </message>
    <message>
        <source>더 이상 배포하지 않습니다. 이미 받은 사용자는 그대로입니다.</source>
        <translation>これ以上配信しません。すでに受け取ったユーザーはそのままです。</translation>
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
        <translation>トラック</translation>
    </message>
    <message>
        <source>이 앱에 트랙이 없습니다.</source>
        <translation>このアプリにはトラックがありません。</translation>
    </message>
    <message>
        <source>Play Console 에서 트랙을 만들면 여기에 나타납니다.</source>
        <translation>Play Consoleでトラックを作成すると、ここに表示されます。</translation>
    </message>
    <message>
        <source>이 트랙의 릴리스 만들기</source>
        <translation>このトラックのリリースを作成</translation>
    </message>
    <message>
        <source>배포 없음</source>
        <translation>リリースなし</translation>
    </message>
    <message>
        <source>왼쪽에서 트랙을 고르세요</source>
        <translation>左側でトラックを選択してください</translation>
    </message>
    <message>
        <source>트랙에 릴리스를 만들면 그 트랙의 사용자에게 버전이 전달됩니다. Google Play 는 심사에 내는 화면이 따로 없고, 변경을 커밋하면 검토로 나갑니다.</source>
        <translation>トラックにリリースを作成すると、そのトラックのユーザーにバージョンが配信されます。Google Playには審査に提出するための専用の画面はなく、変更をコミットすると審査に送信されます。</translation>
    </message>
    <message>
        <source>이 화면에서 할 수 없는 것</source>
        <translation>この画面でできないこと</translation>
    </message>
    <message>
        <source>국가 지정(countryTargeting) — 프로덕션 트랙의 단계적 출시에서만 쓸 수 있습니다</source>
        <translation>国の指定 (countryTargeting) — 製品版トラックの段階的公開でのみ使用できます</translation>
    </message>
    <message>
        <source>이미지 · 스크린샷 순서 변경 — 지운 뒤 파일로 다시 올려야 합니다</source>
        <translation>画像・スクリーンショットの並べ替え — 削除してからファイルで再アップロードする必要があります</translation>
    </message>
    <message>
        <source>트랙을 지우는 것 — 비활성(inactive)으로 낮출 수는 있어도 되돌릴 수 없습니다</source>
        <translation>トラックの削除 — 無効 (inactive) にすることはできても、元に戻せません</translation>
    </message>
    <message>
        <source>콘텐츠 등급 · 데이터 안전 · 앱 보호 — 전부 Play Console 전용</source>
        <translation>コンテンツのレーティング・データ セーフティ・アプリの完全性 — すべてPlay Console専用</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1個</translation>
    </message>
    <message>
        <source>이 앱에 올라간 번들</source>
        <translation>このアプリにアップロードされたバンドル</translation>
    </message>
    <message>
        <source>이 앱에 AAB 가 한 번도 올라간 적이 없습니다. Play 는 최소 1회 업로드된 앱만 API 로 다룰 수 있습니다 — 먼저 Play Console 에서 직접 올리세요.</source>
        <translation>このアプリにはAABが一度もアップロードされていません。Playは1回以上アップロードされたアプリのみAPIで扱えます — 先にPlay Consoleで手動でアップロードしてください。</translation>
    </message>
    <message>
        <source>versionCode %1</source>
        <translation>versionCode %1</translation>
    </message>
    <message>
        <source>외 %1개 더 있음</source>
        <translation>ほか%1個</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만들기</source>
        <translation>クローズド テスト トラックを作成</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙은 이 화면에서 바로 만들 수 있습니다. 공개 테스트 · 프로덕션은 Play 가 자동으로 만듭니다.</source>
        <translation>クローズド テスト トラックはこの画面で直接作成できます。オープンテスト・製品版はPlayが自動で作成します。</translation>
    </message>
    <message>
        <source>새 트랙 이름 (예: QA 서버)</source>
        <translation>新しいトラック名 (例: QAサーバー)</translation>
    </message>
    <message>
        <source>새 트랙 이름</source>
        <translation>新しいトラック名</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>만들면 되돌릴 수 없습니다. 커밋할 때 Play Console 에 쌓여 있던 검토 대기 변경까지 함께 검토로 나갑니다.</source>
        <translation>作成すると元に戻せません。コミット時に、Play Consoleに溜まっていた審査待ちの変更も一緒に審査に送信されます。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙을 만들까요?</source>
        <translation>クローズド テスト トラックを作成しますか?</translation>
    </message>
    <message>
        <source>「%1」 비공개 테스트 트랙을 만듭니다. 되돌릴 수 없으며, 커밋할 때 Play Console 에 쌓여 있던 검토 대기 변경까지 함께 검토로 나갑니다.</source>
        <translation>クローズド テスト トラック「%1」を作成します。元に戻せず、コミット時にPlay Consoleに溜まっていた審査待ちの変更も一緒に審査に送信されます。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalActivityEntries</name>
    <message>
        <source>만료 %1</source>
        <translation>有効期限 %1</translation>
    </message>
    <message numerus="yes">
        <source>인증서 %n개</source>
        <translation>
            <numerusform>証明書%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>기기 %n대</source>
        <translation>
            <numerusform>デバイス%n台</numerusform>
        </translation>
    </message>
    <message>
        <source>새 프로파일</source>
        <translation>新しいプロファイル</translation>
    </message>
    <message>
        <source>Apple 에서 예전 프로파일 삭제</source>
        <translation>Appleで古いプロファイルを削除</translation>
    </message>
    <message>
        <source>설치한 항목이 없습니다.</source>
        <translation>インストールした項目はありません。</translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> ほか%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개를 설치했습니다: %1%2 · 전체는 「기록」 탭</source>
        <translation type="vanished">
            <numerusform>%n個をインストールしました: %1%2 · すべては「アクティビティ」タブで確認できます</numerusform>
        </translation>
    </message>
    <message>
        <source> · 무엇을 받았는지는 「기록」 탭에서 볼 수 있습니다.</source>
        <translation type="vanished"> · ダウンロードした内容は「アクティビティ」タブで確認できます。</translation>
    </message>
    <message numerus="yes">
        <source>%n개를 설치했습니다: %1%2. 모두 「기록」 탭에서 볼 수 있습니다.</source>
        <translation>
            <numerusform>%n個のプロファイルをインストールしました: %1%2。すべて「アクティビティ」タブで確認できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
무엇을 받았는지는 「기록」 탭에서 볼 수 있습니다.</source>
        <translation>%1
ダウンロードした内容は「アクティビティ」タブで確認できます。</translation>
    </message>
</context>
<context>
    <name>PortalDeviceList</name>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>비활성</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>한 대</source>
        <translation>1台</translation>
    </message>
    <message>
        <source>여러 대 붙여넣기</source>
        <translation>複数台を貼り付け</translation>
    </message>
</context>
<context>
    <name>PortalProfileBrowser</name>
    <message>
        <source>팀 %1의 키를 사용 중</source>
        <translation>チーム%1のキーを使用中</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>기록</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>デバイス %1</translation>
    </message>
    <message>
        <source>기록 %1</source>
        <translation>アクティビティ %1</translation>
    </message>
    <message>
        <source>프로파일 %1</source>
        <translation>プロファイル %1</translation>
    </message>
    <message>
        <source>받을 항목 없음</source>
        <translation>ダウンロードする項目なし</translation>
    </message>
    <message>
        <source>없는 항목 %1개 설치</source>
        <translation type="vanished">不足している%1個をインストール</translation>
    </message>
    <message>
        <source>이 키로 조회된 프로파일이 없습니다.</source>
        <translation>このキーで照会されたプロファイルはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n개 프로파일을 불러왔습니다.</source>
        <translation>
            <numerusform>%n個のプロファイルを読み込みました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>새 기기 %n대를 등록했습니다. 넣을 개발 · Ad Hoc 프로파일을 고른 뒤 「다시 만들기」를 누르세요.</source>
        <translation>
            <numerusform>新しいデバイス%n台を登録しました。追加するDevelopment・Ad Hocプロファイルを選択してから「再生成」を押してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>프로파일 설치 중</source>
        <translation>プロファイルをインストールしています</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>新しいプロファイルを作成</translation>
    </message>
    <message>
        <source>프로파일 다시 만들기</source>
        <translation>プロファイルを再生成</translation>
    </message>
    <message>
        <source>방금 설치했습니다. 다시 설치하려면 잠시 뒤에 누르세요.</source>
        <translation>インストールしたところです。再インストールするには、しばらくしてから押してください。</translation>
    </message>
    <message numerus="yes">
        <source>없는 항목 %n개 설치</source>
        <translation>
            <numerusform>不足している%n個をインストール</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalProfileDetail</name>
    <message>
        <source>상세</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>왼쪽에서 프로파일을 선택하세요</source>
        <translation>左側でプロファイルを選択してください</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>プラットフォーム</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>로컬</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>설치됨</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>다시 설치</source>
        <translation>再インストール</translation>
    </message>
    <message>
        <source>이 프로파일 설치</source>
        <translation>このプロファイルをインストール</translation>
    </message>
    <message>
        <source>다시 만들기 (기기 넣기 · 빼기)</source>
        <translation>再生成 (デバイスの追加・削除)</translation>
    </message>
    <message>
        <source>갱신</source>
        <translation>延長</translation>
    </message>
    <message>
        <source>Apple 에서 지우고 같은 이름 · 번들 ID · 인증서로 새로 만듭니다 (UUID 가 바뀝니다)</source>
        <translation>Appleで削除し、同じ名前・バンドルID・証明書で新しく作成します (UUIDが変わります)</translation>
    </message>
</context>
<context>
    <name>PortalProfileList</name>
    <message>
        <source>설치됨</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>有効期限 %1</translation>
    </message>
    <message>
        <source>갱신</source>
        <translation>延長</translation>
    </message>
    <message>
        <source>같은 설정으로 새로 만들어 만료일을 늘립니다</source>
        <translation>同じ設定で新しく作成して、有効期限を延ばします</translation>
    </message>
    <message>
        <source>이미 설치된 항목 숨기기</source>
        <translation>インストール済みの項目を非表示</translation>
    </message>
    <message>
        <source>이름, 번들 ID, UUID 검색</source>
        <translation>名前、バンドルID、UUIDを検索</translation>
    </message>
    <message>
        <source>원격 %1 · 없음 %2</source>
        <translation>リモート %1 · 不足 %2</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>불러온 프로파일이 없습니다.
불러오기를 눌러 Apple에서 목록을 가져오세요.</source>
        <translation>読み込んだプロファイルはありません。
「読み込む」を押してAppleから一覧を取得してください。</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.</source>
        <translation>検索結果はありません。</translation>
    </message>
</context>
<context>
    <name>PortalProfilePage</name>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>App Store Connect APIキーを追加してください</translation>
    </message>
    <message>
        <source>프로파일을 받거나 만들려면 API 키가 필요합니다. 아래 메뉴의 「API 키」에서 키를 추가하세요.</source>
        <translation>プロファイルをダウンロード・作成するにはAPIキーが必要です。下のメニューの「APIキー」でキーを追加してください。</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>APIキー管理</translation>
    </message>
    <message>
        <source>새 프로파일</source>
        <translation>新しいプロファイル</translation>
    </message>
    <message>
        <source>이름 · 종류 · 번들 ID · 인증서 · 기기를 골라 새 프로파일을 만듭니다</source>
        <translation>名前・種類・バンドルID・証明書・デバイスを選択して、新しいプロファイルを作成します</translation>
    </message>
    <message>
        <source>불러오기</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>항목</source>
        <translation>項目</translation>
    </message>
</context>
<context>
    <name>PortalSheet</name>
    <message>
        <source>만료일 모름</source>
        <translation>有効期限不明</translation>
    </message>
    <message>
        <source>%1 만료 · 고를 수 없음</source>
        <translation>%1に期限切れ · 選択不可</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>有効期限 %1</translation>
    </message>
    <message>
        <source>+ 추가</source>
        <translation>+ 追加</translation>
    </message>
    <message>
        <source>− 빠짐</source>
        <translation>− 除外済み</translation>
    </message>
    <message>
        <source>− 빼기</source>
        <translation>− 除外</translation>
    </message>
    <message>
        <source>%1 있음</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation type="vanished">%1あり</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>· 실행: %1</source>
        <translation>· 実行: %1</translation>
    </message>
    <message>
        <source>※ 프로세스가 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다</source>
        <translation>※ プロセスは終了しましたが、出力パイプが閉じられていないため、残りの出力は待ちません</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>プロセスの実行に失敗: %1</translation>
    </message>
    <message>
        <source>⚠️ %1 시그널 %2 끝났습니다 (종료 코드 %3)</source>
        <extracomment>%1 is the tool and %2 the signal&apos;s number, each with its particle: &quot;gradle 이&quot;, &quot;9 로&quot;.</extracomment>
        <translation>⚠️ %1がシグナル%2で終了しました (終了コード %3)</translation>
    </message>
    <message>
        <source>%1 %2초 안에 끝나지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcodebuild 가&quot;.</extracomment>
        <translation type="vanished">%1が%2秒以内に終了しなかったため、中止しました</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n초 안에 끝나지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcodebuild 가&quot;.</extracomment>
        <translation>
            <numerusform>%1が%n秒以内に終わらないため中断しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileCertKind</name>
    <message>
        <source>와일드카드</source>
        <translation>ワイルドカード</translation>
    </message>
</context>
<context>
    <name>ProfileCompareView</name>
    <message>
        <source>차이 없음</source>
        <translation>差異なし</translation>
    </message>
    <message>
        <source>다른 항목 %1 · 기기 ±%2 · 인증서 ±%3 · 엔타이틀먼트 %4</source>
        <translation>異なる項目 %1 · デバイス ±%2 · 証明書 ±%3 · エンタイトルメント %4</translation>
    </message>
    <message>
        <source>프로파일 비교</source>
        <translation>プロファイルの比較</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>상세를 읽는 중…</source>
        <translation>詳細を読み込んでいます…</translation>
    </message>
    <message>
        <source>두 프로파일의 상세를 읽지 못했습니다.</source>
        <translation>2つのプロファイルの詳細を読み込めませんでした。</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>항목</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>기기 UDID</source>
        <translation>デバイスのUDID</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>証明書</translation>
    </message>
    <message>
        <source>양쪽 모두 없음</source>
        <translation>どちらにもなし</translation>
    </message>
    <message>
        <source>양쪽 동일 · %1개</source>
        <translation type="vanished">両方同じ · %1個</translation>
    </message>
    <message>
        <source>A 에만</source>
        <translation>Aのみ</translation>
    </message>
    <message>
        <source>둘 다</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>B 에만</source>
        <translation>Bのみ</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>%1개를 줄바꿈으로 복사</source>
        <translation>%1個を改行区切りでコピー</translation>
    </message>
    <message>
        <source>엔타이틀먼트</source>
        <translation>エンタイトルメント</translation>
    </message>
    <message>
        <source>변경됨</source>
        <translation>変更あり</translation>
    </message>
    <message>
        <source>동일</source>
        <translation>同じ</translation>
    </message>
    <message numerus="yes">
        <source>양쪽 동일 · %n개</source>
        <translation>
            <numerusform>両方とも同じ · %n個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileDetailPane</name>
    <message>
        <source>예</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="vanished">期限切れ</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>비교 %1</source>
        <translation>比較 %1</translation>
    </message>
    <message>
        <source>비교 대상 %1 에서 빼기</source>
        <translation>比較対象%1から外す</translation>
    </message>
    <message>
        <source>비교</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>이 파일만 삭제</source>
        <translation>このファイルのみ削除</translation>
    </message>
    <message>
        <source>비교 대상으로 고르기 (먼저 고른 A 가 빠집니다)</source>
        <translation>比較対象に選ぶ (先に選んだAは外れます)</translation>
    </message>
    <message>
        <source>비교 대상으로 고르기 (최대 2개)</source>
        <translation>比較対象に選ぶ (最大2個)</translation>
    </message>
    <message>
        <source>상세</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>모두</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>기기 %1 · 인증서 %2 · 엔타이틀먼트 %3</source>
        <translation>デバイス %1 · 証明書 %2 · エンタイトルメント %3</translation>
    </message>
    <message>
        <source>상세를 읽는 중…</source>
        <translation>詳細を読み込んでいます…</translation>
    </message>
    <message>
        <source>상세를 읽지 못했습니다.</source>
        <translation>詳細を読み込めませんでした。</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>プラットフォーム</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>%1일</source>
        <translation type="vanished">%1日</translation>
    </message>
    <message>
        <source>Xcode 관리</source>
        <translation>Xcodeで管理</translation>
    </message>
    <message>
        <source>DER 포함</source>
        <translation>DERを含む</translation>
    </message>
    <message>
        <source>기기 · 모든 기기</source>
        <translation>デバイス · すべてのデバイス</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>デバイス %1</translation>
    </message>
    <message>
        <source>UDID 복사</source>
        <translation>UDIDをコピー</translation>
    </message>
    <message>
        <source>UDID %1개를 줄바꿈으로 복사</source>
        <translation type="vanished">UDID %1個を改行区切りでコピー</translation>
    </message>
    <message>
        <source>기기 목록 없이 모든 기기에서 동작합니다.</source>
        <translation>デバイスの一覧なしで、すべてのデバイスで動作します。</translation>
    </message>
    <message>
        <source>등록된 기기가 없습니다.</source>
        <translation>登録されたデバイスはありません。</translation>
    </message>
    <message>
        <source>인증서 %1</source>
        <translation>証明書 %1</translation>
    </message>
    <message>
        <source>인증서를 읽지 못했습니다.</source>
        <translation>証明書を読み込めませんでした。</translation>
    </message>
    <message>
        <source>(이름 없음)</source>
        <translation>(名前なし)</translation>
    </message>
    <message>
        <source>
일련번호 </source>
        <translation>
シリアル番号 </translation>
    </message>
    <message>
        <source>SHA-1 복사</source>
        <translation>SHA-1をコピー</translation>
    </message>
    <message>
        <source>SHA-256 복사</source>
        <translation>SHA-256をコピー</translation>
    </message>
    <message>
        <source>엔타이틀먼트 %1</source>
        <translation>エンタイトルメント %1</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>엔타이틀먼트가 없습니다.</source>
        <translation>エンタイトルメントはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n일</source>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>UDID %n개를 줄바꿈으로 복사</source>
        <translation>
            <numerusform>UDID %n個を改行区切りでコピー</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileDiff</name>
    <message>
        <source>모든 기기</source>
        <translation>すべてのデバイス</translation>
    </message>
    <message>
        <source>예</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>기기 수</source>
        <translation>デバイス数</translation>
    </message>
    <message>
        <source>인증서 수</source>
        <translation>証明書数</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>プラットフォーム</translation>
    </message>
    <message>
        <source>Xcode 관리</source>
        <translation>Xcodeで管理</translation>
    </message>
</context>
<context>
    <name>ProfileLibrary</name>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>신규</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>곧 만료</source>
        <translation>まもなく期限切れ</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>期限切れ</translation>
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
        <translation type="vanished">%1個の詳細を読み込みました · 読み込めなかったファイル %2個</translation>
    </message>
    <message>
        <source>상세 %1개를 읽었습니다. 기기 UDID 로도 검색할 수 있습니다.</source>
        <translation type="vanished">%1個の詳細を読み込みました。デバイスのUDIDでも検索できます。</translation>
    </message>
    <message>
        <source>파일에서 추가</source>
        <translation>ファイルから追加</translation>
    </message>
    <message>
        <source>고른 폴더에 프로파일(.mobileprovision)이 없습니다.</source>
        <translation>選択したフォルダにプロファイル (.mobileprovision) がありません。</translation>
    </message>
    <message>
        <source>추가됨 · %1</source>
        <translation type="vanished">追加しました · %1</translation>
    </message>
    <message>
        <source>추가됨 · %1개</source>
        <translation type="vanished">追加しました · %1個</translation>
    </message>
    <message>
        <source>삭제됨 · 1개 프로파일 (%1개 파일)</source>
        <translation type="vanished">削除しました · 1個のプロファイル (%1個のファイル)</translation>
    </message>
    <message>
        <source>삭제됨 · %1개 프로파일 (%2개 파일)</source>
        <translation type="vanished">削除しました · %1個のプロファイル (%2個のファイル)</translation>
    </message>
    <message>
        <source>프로파일 파일을 읽지 못했습니다: %1</source>
        <translation>プロファイルのファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation type="vanished"> ほか%1個</translation>
    </message>
    <message>
        <source>파일 %1개를 추가하지 못했습니다: %2</source>
        <translation>%1個のファイルを追加できませんでした: %2</translation>
    </message>
    <message numerus="yes">
        <source>상세 %1개를 읽었습니다 · 읽지 못한 파일 %n개</source>
        <translation>
            <numerusform>詳細を%1個読み込みました。読み込めなかったファイルが%n個あります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>추가됨 · %n개</source>
        <translation type="vanished">
            <numerusform>追加 · %n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> ほか%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>삭제됨 · 1개 프로파일 (%n개 파일)</source>
        <translation>
            <numerusform>削除 · 1個のプロファイル (%n個のファイル)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>삭제됨 · %n개 프로파일 (%1개 파일)</source>
        <translation>
            <numerusform>削除 · %n個のプロファイル (%1個のファイル)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>상세 %n개를 읽었습니다. 기기 UDID 로도 검색할 수 있습니다.</source>
        <translation>
            <numerusform>%n個の詳細を読み込みました。デバイスのUDIDでも検索できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>「%1」 프로파일을 추가했습니다.</source>
        <translation>プロファイル「%1」を追加しました。</translation>
    </message>
    <message numerus="yes">
        <source>프로파일 %n개를 추가했습니다.</source>
        <translation>
            <numerusform>プロファイルを%n個追加しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileLibraryView</name>
    <message>
        <source>프로파일 폴더 선택…</source>
        <translation>プロファイルのフォルダを選択…</translation>
    </message>
    <message>
        <source>신규: 최근 %1일 안에 만든 프로파일 (생성일 기준)
중복: 같은 팀 · 같은 앱 ID · 같은 종류의 프로파일이 2개 이상</source>
        <translation type="vanished">新規: 直近%1日以内に作成されたプロファイル (作成日基準)
重複: 同じチーム・同じApp ID・同じ種類のプロファイルが2個以上</translation>
    </message>
    <message>
        <source>이름, 번들 ID, Team, UUID, 기기 UDID</source>
        <translation>名前、バンドルID、Team、UUID、デバイスのUDID</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>인증서 종류</source>
        <translation>証明書の種類</translation>
    </message>
    <message>
        <source>전체 선택</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>선택된 패키지를 모두 삭제</source>
        <translation>選択したパッケージをすべて削除</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>유효</source>
        <translation type="vanished">有効</translation>
    </message>
    <message>
        <source>곧 만료 %1</source>
        <translation type="vanished">まもなく期限切れ %1</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="vanished">期限切れ</translation>
    </message>
    <message>
        <source>신규</source>
        <translation type="vanished">新規</translation>
    </message>
    <message>
        <source>패키지 %1 · 프로파일 %2</source>
        <translation>パッケージ%1個 · プロファイル%2個</translation>
    </message>
    <message>
        <source>설치된 프로파일이 없습니다.
추가하거나 파일을 끌어다 놓으세요.</source>
        <translation>インストールされているプロファイルはありません。
追加するか、ファイルをドロップしてください。</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.
기기 UDID 는 상세를 읽은 프로파일에서만 찾습니다.
상세를 읽는 중입니다. 잠시 뒤 다시 확인하세요.</source>
        <translation>検索結果はありません。
デバイスのUDIDは、詳細を読み込んだプロファイルでのみ検索します。
詳細を読み込んでいます。しばらくしてから再度確認してください。</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.</source>
        <translation>検索結果はありません。</translation>
    </message>
    <message>
        <source>%1
%2

설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation>%1
%2

インストール済みのファイルから削除します。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>선택한 %1개 프로파일을 설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="vanished">選択した%1個のプロファイルをインストール済みのファイルから削除します。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>선택한 %1개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="vanished">選択した%1個のプロファイルのファイルを削除します。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>프로파일 삭제</source>
        <translation>プロファイルを削除</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message numerus="yes">
        <source>신규: 최근 %n일 안에 만든 프로파일 (생성일 기준)
중복: 같은 팀 · 같은 앱 ID · 같은 종류의 프로파일이 2개 이상</source>
        <translation>
            <numerusform>新規: 最近%n日以内に作成されたプロファイル (作成日基準)
重複: 同じチーム・同じApp ID・同じ種類のプロファイルが2個以上</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>선택한 %n개 프로파일을 설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation>
            <numerusform>選択した%n個のプロファイルをインストール済みファイルから削除します。この操作は元に戻せません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>선택한 %n개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation>
            <numerusform>選択した%n個のプロファイルファイルを削除します。この操作は元に戻せません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>유효</source>
        <comment>count of profiles</comment>
        <translation>
            <numerusform>有効</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>곧 만료 %n</source>
        <translation>
            <numerusform>%n個がまもなく期限切れ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>만료됨</source>
        <comment>count of profiles</comment>
        <translation>
            <numerusform>期限切れ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>신규</source>
        <comment>count of profiles</comment>
        <translation>
            <numerusform>新規</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfilePackageDelegate</name>
    <message>
        <source>가장 빠른 만료 %1</source>
        <translation>最も早い有効期限 %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>有効期限 %1</translation>
    </message>
</context>
<context>
    <name>ProfilePackageList</name>
    <message>
        <source>패키지 삭제…</source>
        <translation>パッケージを削除…</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>목록 전체 선택</source>
        <translation>一覧をすべて選択</translation>
    </message>
</context>
<context>
    <name>ProfilePackagePane</name>
    <message>
        <source>상세</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>상세를 읽는 중입니다 (%1)</source>
        <translation>詳細を読み込んでいます (%1)</translation>
    </message>
    <message>
        <source>%1개 패키지 선택됨</source>
        <translation type="vanished">%1個のパッケージを選択中</translation>
    </message>
    <message>
        <source>선택한 패키지 삭제</source>
        <translation>選択したパッケージを削除</translation>
    </message>
    <message>
        <source>가장 빠른 만료까지</source>
        <translation>最も早い有効期限まで</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1個</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>모두 만료</source>
        <translation>すべて期限切れ</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>가장 빠른 만료 %1</source>
        <translation>最も早い有効期限 %1</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>계정</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>유효 프로파일 있음</source>
        <translation>有効なプロファイルあり</translation>
    </message>
    <message>
        <source>이 패키지 전체 삭제</source>
        <translation>このパッケージをすべて削除</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>証明書</translation>
    </message>
    <message>
        <source>%1에 코드 서명 인증서가 없습니다. 새로고침으로 다시 읽을 수 있습니다.</source>
        <translation>%1にコード署名証明書がありません。更新で再読み込みできます。</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>有効期限 %1</translation>
    </message>
    <message>
        <source>만료일 없음</source>
        <translation>有効期限なし</translation>
    </message>
    <message>
        <source>SHA-1 복사</source>
        <translation>SHA-1をコピー</translation>
    </message>
    <message>
        <source>이름 복사</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>왼쪽에서 프로파일을 선택하세요</source>
        <translation>左側でプロファイルを選択してください</translation>
    </message>
    <message>
        <source>비교 대상 %1 에서 빼기</source>
        <translation>比較対象%1から外す</translation>
    </message>
    <message>
        <source>비교할 프로파일 B 를 하나 더 고르세요</source>
        <translation>比較するプロファイルBをもう1つ選択してください</translation>
    </message>
    <message>
        <source>비교</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>코드 서명 인증서 목록은 macOS 의 security 도구로 읽습니다. %1</source>
        <translation>コード署名証明書の一覧はmacOSのsecurityツールで読み込みます。%1</translation>
    </message>
    <message>
        <source>프로파일 %1개 · %2 여러 개를 고를 수 있습니다.</source>
        <extracomment>%2 is the clicks with their particle: &quot;Ctrl+클릭 · Shift+클릭으로&quot;.</extracomment>
        <translation type="vanished">プロファイル%1個 · %2で複数選択できます。</translation>
    </message>
    <message>
        <source>%1 읽는 중…</source>
        <extracomment>%1 is the keychain with its particle: &quot;키체인을&quot;.</extracomment>
        <translation>%1を読み込んでいます…</translation>
    </message>
    <message numerus="yes">
        <source>%n개 패키지 선택됨</source>
        <translation>
            <numerusform>%n個のパッケージを選択</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>프로파일 %n개 · %1 여러 개를 고를 수 있습니다.</source>
        <extracomment>%1 is the clicks with their particle: &quot;Ctrl+클릭 · Shift+클릭으로&quot;.</extracomment>
        <translation>
            <numerusform>プロファイル%n個 · %1で複数選択できます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfilePicker</name>
    <message>
        <source>프로파일 폴더 선택…</source>
        <translation>プロファイルのフォルダを選択…</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일 (*.mobileprovision *.provisionprofile)</source>
        <translation>プロビジョニングプロファイル (*.mobileprovision *.provisionprofile)</translation>
    </message>
    <message>
        <source>모든 파일 (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>프로파일이 든 폴더나 프로파일 파일(.mobileprovision)을 선택하세요. 폴더를 고르면 그 안의 프로파일을 모두 추가합니다.</source>
        <translation>プロファイルを含むフォルダまたはプロファイルのファイル (.mobileprovision) を選択してください。フォルダを選択すると、その中のプロファイルをすべて追加します。</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>ProfileRegenerateController</name>
    <message>
        <source>예전 프로파일 지우기 (Apple)</source>
        <translation>古いプロファイルを削除 (Apple)</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>新しいプロファイルを作成</translation>
    </message>
    <message>
        <source>내려받아 설치</source>
        <translation>ダウンロードしてインストール</translation>
    </message>
    <message>
        <source>예전 파일 정리</source>
        <translation>古いファイルを整理</translation>
    </message>
    <message>
        <source>앱 빌드 폼 반영</source>
        <translation>アプリのビルドのフォームに反映</translation>
    </message>
    <message>
        <source>프로파일 정보를 읽지 못했습니다: %1</source>
        <translation>プロファイルの情報を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>이 프로파일의 번들 ID 를 찾지 못해 다시 만들 수 없습니다.</source>
        <translation>このプロファイルのバンドルIDが見つからないため、再生成できません。</translation>
    </message>
    <message>
        <source>팀의 인증서 목록을 받지 못했습니다: %1</source>
        <translation>チームの証明書の一覧を取得できませんでした: %1</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다. 이 프로파일의 인증서가 모두 만료됐고 팀에도 유효한 것이 없습니다. </source>
        <translation>使用できる%1証明書がありません。このプロファイルの証明書はすべて期限切れで、チームにも有効なものがありません。 </translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서 새 인증서를 만든 뒤 다시 시도하세요.</source>
        <translation type="vanished">Xcode › 設定 › アカウント › 証明書を管理で新しい証明書を作成してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>인증서를 하나 이상 고르세요.</source>
        <translation>証明書を1つ以上選択してください。</translation>
    </message>
    <message>
        <source>기기를 하나 이상 고르세요.</source>
        <translation>デバイスを1つ以上選択してください。</translation>
    </message>
    <message>
        <source>예전 프로파일을 지우지 못했습니다. 아무것도 바뀌지 않았습니다. %1</source>
        <translation>古いプロファイルを削除できませんでした。何も変更されていません。%1</translation>
    </message>
    <message>
        <source>예전 프로파일은 지웠지만 새로 만들지 못했습니다. 「다시 시도」로 만들기부터 이어 갈 수 있습니다. %1</source>
        <translation>古いプロファイルは削除しましたが、新しく作成できませんでした。「再試行」で作成から続行できます。%1</translation>
    </message>
    <message>
        <source>Provisioning Profiles 폴더</source>
        <translation>Provisioning Profilesフォルダ</translation>
    </message>
    <message>
        <source>건너뜀</source>
        <translation>スキップ</translation>
    </message>
    <message numerus="yes">
        <source>%n개 삭제</source>
        <translation>
            <numerusform>%n個を削除</numerusform>
        </translation>
    </message>
    <message>
        <source>새 프로파일로 바꿈</source>
        <translation>新しいプロファイルに切り替え</translation>
    </message>
    <message>
        <source>쓰고 있지 않음</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>%1 없음</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>%1なし</translation>
    </message>
    <message>
        <source>예전 파일이 남아 있습니다: %1</source>
        <translation>古いファイルが残っています: %1</translation>
    </message>
    <message>
        <source>%1 새 인증서를 만든 뒤 다시 시도하세요.</source>
        <extracomment>%1 is where certificates are made, with its particle: &quot;Xcode › 설정 › 계정 › 인증서 관리에서&quot;.</extracomment>
        <translation>%1新しい証明書を作成してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ProfileRegenerateSheet</name>
    <message>
        <source>%1 / %2 선택</source>
        <translation>%1 / %2を選択</translation>
    </message>
    <message>
        <source>%1 · %2 · 만료 %3</source>
        <translation>%1 · %2 · 有効期限 %3</translation>
    </message>
    <message>
        <source>프로파일의 인증서 · 기기를 읽는 중…</source>
        <translation>プロファイルの証明書・デバイスを読み込んでいます…</translation>
    </message>
    <message>
        <source>다시 만드는 중…</source>
        <translation>再生成しています…</translation>
    </message>
    <message>
        <source>다시 만들었습니다</source>
        <translation>再生成しました</translation>
    </message>
    <message>
        <source>프로파일 다시 만들기</source>
        <translation>プロファイルを再生成</translation>
    </message>
    <message>
        <source>프로파일 갱신</source>
        <translation>プロファイルの期限を延長</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>証明書</translation>
    </message>
    <message>
        <source>%1 인증서만 보입니다</source>
        <translation>%1証明書のみ表示されます</translation>
    </message>
    <message>
        <source>예전 프로파일의 인증서가 모두 만료됐습니다. 유효한 인증서를 골라 이어서 만드세요.</source>
        <translation>古いプロファイルの証明書はすべて期限切れです。有効な証明書を選択して続けて作成してください。</translation>
    </message>
    <message>
        <source>넣을 기기</source>
        <translation>追加するデバイス</translation>
    </message>
    <message>
        <source>모두 선택</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요.</source>
        <translation>このプラットフォームに登録されたデバイスはありません。先にデバイスタブで登録してください。</translation>
    </message>
    <message>
        <source>+ 추가</source>
        <translation>+ 追加</translation>
    </message>
    <message>
        <source>− 빼기</source>
        <translation>− 除外</translation>
    </message>
    <message>
        <source>기기 목록이 없는 종류입니다</source>
        <translation>デバイスの一覧がない種類です</translation>
    </message>
    <message>
        <source>%1 프로파일은 기기를 넣지 않습니다. 같은 이름 · 번들 ID 로 새로 만들어 만료일을 늘립니다.</source>
        <translation>%1プロファイルにはデバイスを含めません。同じ名前・バンドルIDで新しく作成して、有効期限を延ばします。</translation>
    </message>
    <message>
        <source>바뀌는 점</source>
        <translation>変更点</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>만료</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>그대로</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>만료일은 1년 뒤와, 고른 인증서 중 가장 먼저 만료되는 날 가운데 이른 쪽입니다.</source>
        <translation>有効期限は、1年後と、選択した証明書のうち最も早く期限が切れる日のいずれか早いほうです。</translation>
    </message>
    <message>
        <source>새로 바뀜</source>
        <translation>新しくなる</translation>
    </message>
    <message>
        <source>Apple 에서 지금 프로파일을 지우고 같은 이름으로 새로 만듭니다. 되돌릴 수 없습니다. UUID 로 지정해 둔 빌드 설정은 새 프로파일로 다시 골라야 합니다.</source>
        <translation>Appleで現在のプロファイルを削除し、同じ名前で新しく作成します。元に戻せません。ビルド設定でプロファイルをUUIDで指定している場合は、新しいプロファイルを選び直す必要があります。</translation>
    </message>
    <message>
        <source>받은 뒤 예전 프로파일 파일 정리</source>
        <translation>ダウンロード後に古いプロファイルのファイルを整理</translation>
    </message>
    <message>
        <source>UUID 가 바뀌었습니다. 앱 빌드 폼이 예전 프로파일을 쓰고 있어 새 것으로 바꿔 두었습니다. Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.</source>
        <translation>UUIDが変わりました。アプリのビルドのフォームが古いプロファイルを使用していたため、新しいものに切り替えました。XcodeプロジェクトにUUIDで記載している箇所は、手動で変更する必要があります。</translation>
    </message>
    <message>
        <source>UUID 가 바뀌었습니다 (%1). Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.</source>
        <translation>UUIDが変わりました (%1)。XcodeプロジェクトにUUIDで記載している箇所は、手動で変更する必要があります。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>API 키 역할: Admin 필요</source>
        <translation>APIキーの役割: Adminが必要</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>지우고 다시 만들기</source>
        <translation>削除して再生成</translation>
    </message>
    <message>
        <source>지우고 새로 만들기</source>
        <translation>削除して新規作成</translation>
    </message>
    <message>
        <source>창을 닫지 마세요</source>
        <translation>ウインドウを閉じないでください</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>ProfileSection</name>
    <message>
        <source>프로파일 관리</source>
        <translation>プロファイル管理</translation>
    </message>
    <message>
        <source>프로파일 다운로드</source>
        <translation>プロファイルのダウンロード</translation>
    </message>
</context>
<context>
    <name>ProfilesTabPage</name>
    <message>
        <source>개발자 포털의 프로파일 목록과 다운로드, 기기 관리가 여기에 들어옵니다.</source>
        <translation>デベロッパポータルのプロファイル一覧とダウンロード、デバイス管理がここに入ります。</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>이 도움말을 보여 주고 끝냅니다.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>버전을 보여 주고 끝냅니다.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>iOS와 Android 앱을 빌드하고 검사해 스토어에 올립니다</source>
        <translation>iOSとAndroidのアプリをビルド・検査し、ストアに公開します</translation>
    </message>
</context>
<context>
    <name>ProjectDependency</name>
    <message>
        <source>카탈로그 항목 없음</source>
        <translation>カタログの項目なし</translation>
    </message>
    <message>
        <source>프레임워크</source>
        <translation>フレームワーク</translation>
    </message>
    <message>
        <source>정적 라이브러리</source>
        <translation>静的ライブラリ</translation>
    </message>
    <message>
        <source>로컬 aar/jar</source>
        <translation>ローカルaar/jar</translation>
    </message>
    <message>
        <source>Gradle 플러그인</source>
        <translation>Gradleプラグイン</translation>
    </message>
    <message>
        <source>내부 모듈</source>
        <translation>内部モジュール</translation>
    </message>
    <message>
        <source>전이 의존성</source>
        <translation>推移的依存関係</translation>
    </message>
    <message>
        <source>로컬 패키지</source>
        <translation>ローカルパッケージ</translation>
    </message>
    <message>
        <source>선언 위치를 찾지 못했습니다</source>
        <translation>宣言の場所が見つかりませんでした</translation>
    </message>
    <message>
        <source>패키지 정보가 없습니다</source>
        <translation>パッケージの情報がありません</translation>
    </message>
    <message>
        <source>브랜치 고정 패키지</source>
        <translation>ブランチ固定のパッケージ</translation>
    </message>
    <message>
        <source>리비전 고정 패키지</source>
        <translation>リビジョン固定のパッケージ</translation>
    </message>
    <message>
        <source>전이 의존성은 직접 참조하는 패키지에서 바꿉니다</source>
        <translation>推移的依存関係は、直接参照しているパッケージで変更します</translation>
    </message>
    <message>
        <source>전이 의존성은 직접 선언한 항목에서 바꿉니다</source>
        <translation>推移的依存関係は、直接宣言している項目で変更します</translation>
    </message>
    <message>
        <source>업데이트를 지원하지 않는 종류입니다</source>
        <translation>アップデートに対応していない種類です</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 프로젝트 밖의 파일을 가리키는 링크입니다</source>
        <translation>%1はプロジェクト外のファイルを指すリンクです</translation>
    </message>
    <message>
        <source>프로젝트 폴더가 없습니다: %1</source>
        <translation>プロジェクトフォルダがありません: %1</translation>
    </message>
    <message>
        <source>%1 프로젝트 폴더 밖에 있습니다</source>
        <translation>%1はプロジェクトフォルダの外にあります</translation>
    </message>
    <message>
        <source>%1 읽기 전용 파일이라 바꾸지 않았습니다</source>
        <translation>%1は読み取り専用のため、変更しませんでした</translation>
    </message>
</context>
<context>
    <name>ProjectGitBar</name>
    <message>
        <source>프로젝트</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>プロジェクトを選択してください</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 브랜치를 표시합니다.</source>
        <translation>プロジェクトを選択するとブランチを表示します。</translation>
    </message>
    <message>
        <source>Git 정보를 읽는 중…</source>
        <translation>Gitの情報を読み込んでいます…</translation>
    </message>
    <message>
        <source>변경됨</source>
        <translation>変更あり</translation>
    </message>
    <message>
        <source>커밋되지 않은 변경이 있으면 브랜치 전환이 실패할 수 있습니다</source>
        <translation>コミットされていない変更があると、ブランチの切り替えに失敗することがあります</translation>
    </message>
    <message>
        <source>Git 정보 새로고침</source>
        <translation>Gitの情報を更新</translation>
    </message>
    <message>
        <source>Git 저장소가 아닙니다.</source>
        <translation>Gitリポジトリではありません。</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 브랜치를 바꿀 수 없습니다</source>
        <translation>このプロジェクトのビルド中はブランチを切り替えられません</translation>
    </message>
    <message>
        <source>브랜치를 바꾸면 프로젝트 설정을 다시 읽습니다</source>
        <translation>ブランチを切り替えると、プロジェクトの設定を再読み込みします</translation>
    </message>
    <message>
        <source>브랜치</source>
        <translation>ブランチ</translation>
    </message>
</context>
<context>
    <name>ProjectGuideCard</name>
    <message>
        <source>먼저 프로젝트를 선택하세요</source>
        <translation>先にプロジェクトを選択してください</translation>
    </message>
    <message>
        <source>아직 Xcode 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 IPA 를 만들 수 있습니다.</source>
        <translation>Xcodeプロジェクトがまだ指定されていません。以下の手順で進めるとIPAを作成できます。</translation>
    </message>
    <message>
        <source>아직 Android 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 APK 를 만들 수 있습니다.</source>
        <translation>Androidプロジェクトがまだ指定されていません。以下の手順で進めるとAPKを作成できます。</translation>
    </message>
    <message>
        <source>Xcode 프로젝트(.xcodeproj / .xcworkspace)를 선택합니다. 스킴·버전·서명 정보가 자동으로 채워집니다.</source>
        <translation>Xcodeプロジェクト (.xcodeproj / .xcworkspace) を選択します。スキーム・バージョン・署名の情報が自動で入力されます。</translation>
    </message>
    <message>
        <source>Configuration 과 Export 프로파일을 확인합니다.</source>
        <translation>ConfigurationとExportのプロファイルを確認します。</translation>
    </message>
    <message>
        <source>업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「IPA 생성」을 누릅니다.</source>
        <translation>アップデートの変更内容を1行以上書き、保存先フォルダを選択してから「IPAを生成」を押します。</translation>
    </message>
    <message>
        <source>Android 프로젝트 폴더(settings.gradle / gradlew 가 있는 곳)를 선택합니다. 모듈·Flavor·버전이 자동으로 채워집니다.</source>
        <translation>Androidプロジェクトのフォルダ (settings.gradle / gradlewがある場所) を選択します。モジュール・Flavor・バージョンが自動で入力されます。</translation>
    </message>
    <message>
        <source>Build Type 과 JDK 를 확인합니다. JDK 는 프로젝트 설정에 맞춰 자동 선택됩니다.</source>
        <translation>Build TypeとJDKを確認します。JDKはプロジェクトの設定に合わせて自動で選択されます。</translation>
    </message>
    <message>
        <source>업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「APK 생성」을 누릅니다.</source>
        <translation>アップデートの変更内容を1行以上書き、保存先フォルダを選択してから「APKを生成」を押します。</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 선택…</source>
        <translation>Xcodeプロジェクトを選択…</translation>
    </message>
    <message>
        <source>프로젝트 폴더 선택…</source>
        <translation>プロジェクトのフォルダを選択…</translation>
    </message>
</context>
<context>
    <name>ProjectPathButton</name>
    <message>
        <source>찾아보기…</source>
        <translation>参照…</translation>
    </message>
</context>
<context>
    <name>ProvisioningActivity</name>
    <message>
        <source>다운로드</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>파일 추가</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>다시 만들기</source>
        <translation>再生成</translation>
    </message>
    <message>
        <source>기기 등록</source>
        <translation>デバイスの登録</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>デバイス</translation>
    </message>
</context>
<context>
    <name>ProvisioningActivityLog</name>
    <message>
        <source>프로파일 활동 기록</source>
        <translation>プロファイルのアクティビティ</translation>
    </message>
</context>
<context>
    <name>ProvisioningHistoryView</name>
    <message>
        <source>%1 실패</source>
        <translation>%1に失敗</translation>
    </message>
    <message>
        <source>내용 복사</source>
        <translation>内容をコピー</translation>
    </message>
    <message>
        <source>이름, 번들 ID, UUID, UDID 검색</source>
        <translation>名前、バンドルID、UUID、UDIDを検索</translation>
    </message>
    <message>
        <source>기록 지우기</source>
        <translation>アクティビティを消去</translation>
    </message>
    <message>
        <source>오늘</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>어제</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.
프로파일을 받거나 만들고 지우면 여기에 남습니다.</source>
        <translation>まだ記録はありません。
プロファイルをダウンロード・作成・削除すると、ここに記録されます。</translation>
    </message>
    <message>
        <source>조건에 맞는 기록이 없습니다.</source>
        <translation>条件に一致する記録はありません。</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>%1 남긴 작업 기록만 지웁니다. 프로파일 · 기기는 그대로입니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>%1残した作業記録のみ削除します。プロファイル・デバイスはそのままです。</translation>
    </message>
    <message>
        <source>기록 필터</source>
        <translation>アクティビティの絞り込み</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Cannot open %1 for input</source>
        <translation>%1を読み込み用に開けません</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>전체 목록에서 이 라이브러리 보기</source>
        <translation>全体の一覧でこのライブラリを表示</translation>
    </message>
</context>
<context>
    <name>QRCodeRenderer</name>
    <message>
        <source>QR 코드로 만들 내용이 비어 있습니다.</source>
        <translation>QRコードにする内容が空です。</translation>
    </message>
    <message>
        <source>QR 코드 필터(CIQRCodeGenerator)를 만들 수 없습니다.</source>
        <translation>QRコードのフィルタ (CIQRCodeGenerator) を作成できません。</translation>
    </message>
    <message>
        <source>QR 코드 이미지를 만들지 못했습니다. 내용이 너무 길 수 있습니다.</source>
        <translation>QRコードの画像を作成できませんでした。内容が長すぎる可能性があります。</translation>
    </message>
    <message>
        <source>QR 코드를 PNG 로 저장하지 못했습니다.</source>
        <translation>QRコードをPNGで保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>QueueStatusIcon</name>
    <message>
        <source>빌드 진행 중</source>
        <translation>ビルド中</translation>
    </message>
    <message>
        <source>작업 대기열</source>
        <translation>ジョブキュー</translation>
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
        <translation>進行中のビルドがあります</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2 작업이 멈춥니다. 그래도 종료할까요?</source>
        <translation>実行中のジョブ%1件と待機中のジョブ%2件が停止します。終了しますか?</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2 작업이 멈춥니다.</source>
        <translation>実行中のジョブ%1件と待機中のジョブ%2件が停止します。</translation>
    </message>
    <message>
        <source>스토어에 보내던 것은 일부만 보내집니다:</source>
        <translation type="vanished">ストアに送信中の内容は一部のみ送信されます:</translation>
    </message>
    <message>
        <source>다음에 적용할 때 남은 것만 보냅니다. 그래도 종료할까요?</source>
        <translation type="vanished">次回の適用時に残りのみ送信します。それでも終了しますか?</translation>
    </message>
    <message>
        <source>스토어에 보내는 중입니다</source>
        <translation>ストアに送信しています</translation>
    </message>
    <message>
        <source>App Store Connect 에 보내던 것은 일부만 보내집니다:</source>
        <translation>App Store Connect に送信中の内容は一部のみ送信されます:</translation>
    </message>
    <message>
        <source>다음에 적용할 때 남은 것만 보냅니다.</source>
        <translation>次回の適用時に残りのみ送信します。</translation>
    </message>
    <message>
        <source>Google Play 에 보내던 것은 모두 가거나 하나도 가지 않습니다:</source>
        <translation>Google Play に送信中の内容は、すべて届くか何も届かないかのどちらかです:</translation>
    </message>
    <message numerus="yes">
        <source>저장하지 않은 Google Play 변경 %n개는 종료하면 사라집니다.</source>
        <translation>
            <numerusform>保存していない Google Play の変更 %n 件は、終了すると失われます。</numerusform>
        </translation>
    </message>
    <message>
        <source>그래도 종료할까요?</source>
        <translation>それでも終了しますか?</translation>
    </message>
    <message>
        <source>저장하지 않은 Google Play 변경이 있습니다</source>
        <translation>保存していない Google Play の変更があります</translation>
    </message>
</context>
<context>
    <name>RS256</name>
    <message>
        <source>개인 키의 DER 구조가 올바르지 않습니다 (%1).</source>
        <translation>秘密鍵のDER構造が正しくありません (%1)。</translation>
    </message>
    <message>
        <source>개인 키를 불러오지 못했습니다: %1</source>
        <translation>秘密鍵を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>개인 키 PEM을 해석하지 못했습니다. 서비스 계정 JSON 키 파일의 private_key 값을 확인하세요.</source>
        <translation>秘密鍵のPEMを解析できませんでした。サービスアカウントのJSONキーファイルのprivate_keyの値を確認してください。</translation>
    </message>
    <message>
        <source>RSA 키가 아닙니다. Google 서비스 계정 키는 rsaEncryption 키여야 합니다.</source>
        <translation>RSAキーではありません。Googleのサービスアカウントのキーは、rsaEncryptionのキーである必要があります。</translation>
    </message>
    <message>
        <source>이 키는 RS256 서명을 지원하지 않습니다.</source>
        <translation>このキーはRS256署名に対応していません。</translation>
    </message>
    <message>
        <source>알 수 없는 Security 오류</source>
        <translation>不明なSecurityエラー</translation>
    </message>
    <message>
        <source>개인 키가 암호로 잠겨 있습니다. Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.</source>
        <translation>秘密鍵がパスフレーズでロックされています。Googleが発行したサービスアカウントのJSONキーファイルのprivate_keyをそのまま使ってください。</translation>
    </message>
    <message>
        <source>RSA 키가 %1비트뿐입니다. Google 서비스 계정 키는 %2비트 이상이어야 합니다. Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.</source>
        <translation>RSAキーが%1ビットしかありません。Googleのサービスアカウントのキーは%2ビット以上である必要があります。Googleが発行したサービスアカウントのJSONキーファイルのprivate_keyをそのまま使ってください。</translation>
    </message>
    <message>
        <source>개인 키가 둘 이상 들어 있어 어느 키로 서명할지 정할 수 없습니다. Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.</source>
        <translation>秘密鍵が2つ以上含まれているため、どの鍵で署名するか決められません。Googleが発行したサービスアカウントのJSONキーファイルのprivate_keyをそのまま使ってください。</translation>
    </message>
    <message>
        <source>개인 키의 END 줄 뒤에 다른 글이 있습니다. 키가 손상되었을 수 있으니 Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.</source>
        <translation>秘密鍵のEND行の後ろに別のテキストがあります。鍵が壊れている可能性があります。Googleが発行したサービスアカウントのJSONキーファイルのprivate_keyをそのまま使ってください。</translation>
    </message>
</context>
<context>
    <name>ReadmeEditorSheet</name>
    <message>
        <source>README.md 만들기</source>
        <translation>README.mdを作成</translation>
    </message>
    <message>
        <source>README.md 편집</source>
        <translation>README.mdを編集</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>형식: `# 제목` · `## 업체` · `## Framework 정보` · `## 변경 내역` (한 줄에 `- 날짜 : 버전/내용`). 변경 내역은 날짜 기준 최신순으로 표시됩니다.</source>
        <translation>形式: `# タイトル` · `## ベンダー` · `## Framework情報` · `## 変更履歴` (1行に `- 日付 : バージョン/内容`)。変更履歴は日付の新しい順に表示されます。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>인식할 수 있는 섹션이 없습니다. `## 업체`, `## Framework 정보`, `## 변경 내역` 중 하나 이상이 필요합니다.</source>
        <translation>認識できるセクションがありません。`## ベンダー`、`## Framework情報`、`## 変更履歴` のいずれか1つ以上が必要です。</translation>
    </message>
    <message>
        <source>(제목 없음)</source>
        <translation>(タイトルなし)</translation>
    </message>
    <message>
        <source>업체</source>
        <translation>ベンダー</translation>
    </message>
    <message>
        <source>Framework 정보</source>
        <translation>Framework情報</translation>
    </message>
    <message>
        <source>변경 내역 (최신순)</source>
        <translation>変更履歴 (新しい順)</translation>
    </message>
    <message>
        <source>보기 방식</source>
        <translation>表示方法</translation>
    </message>
</context>
<context>
    <name>ReleaseFormModel</name>
    <message>
        <source>배포 정보의 앱 이름이 비어 있습니다.</source>
        <translation>配布情報のアプリ名が空です。</translation>
    </message>
    <message>
        <source>배포 정보의 앱 버전이 비어 있습니다.</source>
        <translation>配布情報のアプリのバージョンが空です。</translation>
    </message>
    <message>
        <source>배포 정보의 패키지 ID 가 비어 있습니다.</source>
        <translation>配布情報のパッケージIDが空です。</translation>
    </message>
</context>
<context>
    <name>ReleaseMetaPanel</name>
    <message>
        <source>프로젝트(Gradle)에서 자동으로 채운 값입니다.</source>
        <translation>プロジェクト (Gradle) から自動で入力した値です。</translation>
    </message>
    <message>
        <source>프로젝트에서 자동으로 채운 값입니다.</source>
        <translation>プロジェクトから自動で入力した値です。</translation>
    </message>
    <message>
        <source>앱 이름 · appName</source>
        <translation>アプリ名 · appName</translation>
    </message>
    <message>
        <source>앱 버전 · version</source>
        <translation>アプリのバージョン · version</translation>
    </message>
    <message>
        <source>패키지 ID · packageId</source>
        <translation>パッケージID · packageId</translation>
    </message>
    <message>
        <source>빌드 번호 · buildNumber</source>
        <translation>ビルド番号 · buildNumber</translation>
    </message>
    <message>
        <source>배포 정보</source>
        <translation>配布情報</translation>
    </message>
</context>
<context>
    <name>RemoteDevice</name>
    <message>
        <source>기타</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>ResignSheet</name>
    <message>
        <source>프로파일 골라 다시 서명</source>
        <translation>プロファイルを選んで再署名</translation>
    </message>
    <message>
        <source>다시 서명했습니다</source>
        <translation>再署名しました</translation>
    </message>
    <message>
        <source>다시 서명하는 중…</source>
        <translation>再署名しています…</translation>
    </message>
    <message>
        <source>고른 프로파일로 IPA 를 다시 만듭니다.</source>
        <translation>選択したプロファイルでIPAを作り直します。</translation>
    </message>
    <message>
        <source>이 작업을 대기열에서 찾지 못했습니다. 창을 닫고 다시 여세요.</source>
        <translation>このジョブがキューに見つかりませんでした。ウインドウを閉じて、もう一度開いてください。</translation>
    </message>
    <message>
        <source>아카이브의 앱 · 확장을 읽는 중…</source>
        <translation>アーカイブのアプリ・拡張機能を読み込んでいます…</translation>
    </message>
    <message>
        <source>아카이브에서 앱을 찾지 못했습니다. 아카이브를 지웠거나 옮겼다면 다시 빌드하세요.</source>
        <translation>アーカイブにアプリが見つかりませんでした。アーカイブを削除または移動した場合は、再度ビルドしてください。</translation>
    </message>
    <message>
        <source>IPA 를 만들었습니다: </source>
        <translation>IPAを作成しました: </translation>
    </message>
    <message>
        <source>고른 프로파일은 기억해 두었습니다. 같은 번들 ID · 방식으로 다시 만들면 먼저 골라집니다.</source>
        <translation>選択したプロファイルは記憶しました。同じバンドルID・方式で再作成すると、最初から選択されます。</translation>
    </message>
    <message>
        <source>다시 서명하지 못했습니다: </source>
        <translation>再署名できませんでした: </translation>
    </message>
    <message>
        <source>아카이브는 그대로 두고 서명(Export)만 다시 합니다. 앱 · 확장마다 %1 프로파일을 고르세요.</source>
        <translation>アーカイブはそのまま残し、署名 (Export) のみやり直します。アプリ・拡張機能ごとに%1プロファイルを選択してください。</translation>
    </message>
    <message>
        <source>이 번들 ID 에 맞는 %1 프로파일이 없습니다. 프로파일 탭에서 받거나 만든 뒤 다시 여세요.</source>
        <translation>このバンドルIDに合う%1プロファイルがありません。プロファイルタブでダウンロードまたは作成してから、もう一度開いてください。</translation>
    </message>
    <message>
        <source>창을 닫아도 대기열에서 이어집니다</source>
        <translation>ウインドウを閉じてもキューで続行されます</translation>
    </message>
    <message>
        <source>다시 서명 취소</source>
        <translation>再署名をキャンセル</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation>%1のプロファイル</translation>
    </message>
</context>
<context>
    <name>ResignSheetModel</name>
    <message>
        <source>메인 앱</source>
        <translation>メインアプリ</translation>
    </message>
    <message>
        <source>확장</source>
        <translation>拡張機能</translation>
    </message>
    <message>
        <source>아카이브를 읽는 중입니다.</source>
        <translation>アーカイブを読み込んでいます。</translation>
    </message>
    <message>
        <source>아카이브에서 앱을 찾지 못했습니다.</source>
        <translation>アーカイブにアプリが見つかりませんでした。</translation>
    </message>
    <message>
        <source>프로파일을 고르지 않은 앱 · 확장이 있습니다.</source>
        <translation>プロファイルを選択していないアプリ・拡張機能があります。</translation>
    </message>
    <message>
        <source>이 작업은 지금 다시 서명할 수 없습니다. 실패하거나 취소된 iOS 작업만 다시 서명합니다.</source>
        <translation>このジョブは現在再署名できません。再署名できるのは、失敗またはキャンセルされたiOSのジョブのみです。</translation>
    </message>
    <message>
        <source>대기열이 다시 서명을 시작하지 못했습니다. 이 컴퓨터에서 iOS 빌드 도구를 쓸 수 없거나 이미 다시 서명하는 중입니다.</source>
        <translation>キューが再署名を開始できませんでした。このコンピュータでiOSのビルドツールを使用できないか、すでに再署名中です。</translation>
    </message>
</context>
<context>
    <name>ReviewDesk</name>
    <message>
        <source>쓰던 답변을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation>書きかけの返信をディスクに保存できませんでした。空き容量を確認してください。次回の編集時に再度保存します。</translation>
    </message>
    <message>
        <source>읽은 리뷰 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다.</source>
        <translation>レビューの既読表示をディスクに保存できませんでした。空き容量を確認してください。次回の変更時に再度保存します。</translation>
    </message>
</context>
<context>
    <name>ReviewDetail</name>
    <message>
        <source>개발자 답변</source>
        <translation>デベロッパーの返信</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation>返信を編集</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation>書きかけの返信は自動的に保存されます。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation>返信を投稿</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation>新しいレビュー</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation>まだ返信していません</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation>編集した返信を投稿</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation>%1 / %2文字</translation>
    </message>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation>左側でレビューを選択してください。</translation>
    </message>
</context>
<context>
    <name>ReviewsSection</name>
    <message>
        <source>다시 읽기</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation>レビューを読み込んでいます…</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation>レビュー %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation>新しいレビュー %1</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation>平均評価</translation>
    </message>
    <message>
        <source>별점</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>답변</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation>条件に一致するレビューはありません。</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">テキスト付きのレビュー%1件に基づく</translation>
    </message>
    <message numerus="yes">
        <source>글이 있는 리뷰 %n개 기준</source>
        <translation>
            <numerusform>テキスト付きのレビュー%n件に基づく</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RootView</name>
    <message>
        <source>앱 빌드</source>
        <translation>アプリのビルド</translation>
    </message>
    <message>
        <source>%1 · 빌드중</source>
        <translation>%1 · ビルド中</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>히스토리 %1</source>
        <translation>履歴 %1</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>成果物チェック</translation>
    </message>
    <message>
        <source>OTA 배포</source>
        <translation>OTA配布</translation>
    </message>
    <message>
        <source>스토어 배포</source>
        <translation>ストア配布</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>APIキー</translation>
    </message>
    <message>
        <source>라이브러리</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>IPA 정리</source>
        <translation>IPA整理</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>APIキー管理</translation>
    </message>
    <message>
        <source>소식</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="vanished">閉じる</translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n개 진행 중</source>
        <translation>
            <numerusform>ビルド%n件を実行中</numerusform>
        </translation>
    </message>
    <message>
        <source>읽지 않은 기록 %1개</source>
        <translation>履歴に未読 %1 件</translation>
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
        <translation>Google CloudコンソールからダウンロードしたサービスアカウントのJSONキーを選択してください (%1に保存し、元のファイルはそのまま残します)</translation>
    </message>
    <message>
        <source>등록된 키</source>
        <translation>登録済みのキー</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>원본 파일</source>
        <translation>元のファイル</translation>
    </message>
    <message>
        <source>%1에 있음</source>
        <translation>%1にあり</translation>
    </message>
    <message>
        <source>키 없음</source>
        <translation>キーなし</translation>
    </message>
    <message>
        <source>등록 필요</source>
        <translation>登録が必要</translation>
    </message>
    <message>
        <source>서비스 계정</source>
        <translation>サービスアカウント</translation>
    </message>
    <message>
        <source>JSON 파일에서 키 추가…</source>
        <translation>JSONファイルからキーを追加…</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 파일 고르기…</source>
        <translation>サービスアカウントのJSONファイルを選択…</translation>
    </message>
    <message>
        <source>키 보관함의 키 %1개 중에서 고르세요</source>
        <translation type="vanished">キーの保管庫にある%1個のキーから選択してください</translation>
    </message>
    <message numerus="yes">
        <source>키 보관함의 키 %n개 중에서 고르세요</source>
        <translation>
            <numerusform>キーの保管庫にある%n個のキーから選択してください</numerusform>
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
        <translation>画面</translation>
    </message>
    <message>
        <source>텍스트 크기</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>앱 화면의 글자 크기입니다. 보기 메뉴의 단축키(%1 · %2 · %3)로도 바꿀 수 있습니다.</source>
        <translation>アプリの画面の文字サイズです。表示メニューのショートカット (%1、%2、%3) でも変更できます。</translation>
    </message>
    <message>
        <source> (기본)</source>
        <translation> (デフォルト)</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>成果物チェック</translation>
    </message>
    <message>
        <source>Android 산출물 검사에서 이보다 낮으면 경고합니다. 2026-08-31 부터 새 앱 · 업데이트는 36 (Wear OS · TV · Automotive · XR 은 더 낮음). 해마다 8월 말에 올라갑니다.</source>
        <translation type="vanished">Androidの成果物チェックで、これより低い場合に警告します。2026-08-31から、新しいアプリ・アップデートは36 (Wear OS・TV・Automotive・XRはより低い値)。毎年8月末に引き上げられます。</translation>
    </message>
    <message>
        <source>문의 · 제안</source>
        <translation>お問い合わせ・ご提案</translation>
    </message>
    <message>
        <source>이슈 · 기능 요청을 정형화된 형식으로 보냅니다.</source>
        <translation>問題・機能のリクエストを定型の形式で送信します。</translation>
    </message>
    <message>
        <source>메일 작성…</source>
        <translation>メールを作成…</translation>
    </message>
    <message>
        <source>앱 업데이트</source>
        <translation>アプリのアップデート</translation>
    </message>
    <message>
        <source>자동으로 업데이트 확인</source>
        <translation>アップデートを自動で確認</translation>
    </message>
    <message>
        <source>새 버전이 나오면 앱이 스스로 확인합니다.</source>
        <translation>新しいバージョンが出ると、アプリが自動で確認します。</translation>
    </message>
    <message>
        <source>업데이트 주소를 아직 정하지 않았습니다. appcast 주소와 EdDSA 공개 키를 채우면 켜집니다.</source>
        <translation>アップデートの取得先がまだ設定されていません。appcastのアドレスとEdDSA公開鍵を入力するとオンになります。</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>소식</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>소식 자동으로 받기</source>
        <translation>ニュースを自動で取得</translation>
    </message>
    <message>
        <source>앱을 열 때 사이트에서 소식 목록을 받아 옵니다. 끄면 「소식」 탭에서 새로고침할 때만 받습니다.</source>
        <translation>アプリを開いたときに、サイトからニュースの一覧を取得します。オフにすると、「ニュース」タブで更新したときのみ取得します。</translation>
    </message>
    <message>
        <source>Google Play 최소 targetSdk: %1</source>
        <translation>Google Playの最小targetSdk: %1</translation>
    </message>
    <message>
        <source>설정을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요.</source>
        <translation type="vanished">設定をディスクに保存できませんでした。空き容量を確認してください。</translation>
    </message>
    <message>
        <source>설정 파일(%1)을 읽을 수 없어 설정을 저장할 수 없습니다: %2</source>
        <translation>設定ファイル（%1）を読み込めないため、設定を保存できません: %2</translation>
    </message>
    <message>
        <source>설정을 디스크에 저장하지 못했습니다: %1</source>
        <translation>設定をディスクに保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Android 산출물 검사에서 이보다 낮으면 경고합니다. %1 부터 새 앱 · 업데이트는 36 (Wear OS · TV · Automotive · XR 은 더 낮음). 해마다 8월 말에 올라갑니다.</source>
        <translation>Androidの成果物チェックで、これより低い場合に警告します。%1以降、新しいアプリとアップデートには36が必要です (Wear OS・TV・Automotive・XRはこれより低い値)。毎年8月末に引き上げられます。</translation>
    </message>
    <message>
        <source>설정 항목</source>
        <translation>設定の項目</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdater</name>
    <message>
        <source>업데이트 정보를 받지 못했습니다. %1</source>
        <translation>アップデートの情報を取得できませんでした。%1</translation>
    </message>
    <message>
        <source>업데이트 정보가 올바르지 않아 받지 않았습니다.</source>
        <translation>アップデートの情報が正しくないため、ダウンロードしませんでした。</translation>
    </message>
    <message>
        <source>새 버전을 받지 못했습니다. %1</source>
        <translation>新しいバージョンをダウンロードできませんでした。%1</translation>
    </message>
    <message>
        <source>새 버전의 서명이 맞지 않아 버렸습니다.</source>
        <translation>新しいバージョンの署名が一致しないため、破棄しました。</translation>
    </message>
    <message>
        <source>새 버전을 저장할 폴더를 만들지 못했습니다.</source>
        <translation>新しいバージョンを保存するフォルダを作成できませんでした。</translation>
    </message>
    <message>
        <source>새 버전을 저장하지 못했습니다.</source>
        <translation>新しいバージョンを保存できませんでした。</translation>
    </message>
    <message>
        <source>주소가 https 가 아닙니다.</source>
        <translation>アドレスがhttpsではありません。</translation>
    </message>
    <message>
        <source>받을 파일이 너무 큽니다.</source>
        <translation>ダウンロードするファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>시간이 초과되었습니다.</source>
        <translation>タイムアウトしました。</translation>
    </message>
    <message>
        <source>업데이트 정보의 서명이 맞지 않아 받지 않았습니다.</source>
        <translation>アップデートの情報の署名が一致しないため、ダウンロードしませんでした。</translation>
    </message>
</context>
<context>
    <name>StoreAddLanguageSheet</name>
    <message>
        <source>언어 추가</source>
        <translation>言語を追加</translation>
    </message>
    <message>
        <source>언어 이름 또는 코드로 찾기</source>
        <translation>言語名またはコードで検索</translation>
    </message>
    <message>
        <source>더 추가할 수 있는 언어가 없습니다.</source>
        <translation>追加できる言語はもうありません。</translation>
    </message>
    <message>
        <source>처음 문구</source>
        <translation>最初のテキスト</translation>
    </message>
    <message>
        <source>빈 칸으로 시작</source>
        <translation>空欄で開始</translation>
    </message>
    <message>
        <source>%1 문구 복사</source>
        <translation>%1のテキストをコピー</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>StoreAppPicker</name>
    <message>
        <source>어느 앱을 배포할까요?</source>
        <translation>どのアプリを配信しますか?</translation>
    </message>
    <message>
        <source>이 API 키로 볼 수 있는 앱 %1개 중 하나를 고르세요. 위쪽 제목에서도 바꿀 수 있습니다.</source>
        <translation type="vanished">このAPIキーで表示できる%1個のアプリから1つ選択してください。上部のタイトルでも切り替えられます。</translation>
    </message>
    <message numerus="yes">
        <source>이 API 키로 볼 수 있는 앱 %n개 중 하나를 고르세요. 위쪽 제목에서도 바꿀 수 있습니다.</source>
        <translation>
            <numerusform>このAPIキーで表示できる%n個のアプリから1つ選択してください。上部のタイトルでも切り替えられます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreConnectAPI</name>
    <message>
        <source>%1 에서 적용하지 못했습니다.</source>
        <translation type="vanished">%1で適用できませんでした。</translation>
    </message>
    <message>
        <source>파일을 내려받지 못했습니다.</source>
        <translation>ファイルをダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>스크린샷 파일을 읽지 못했습니다: %1</source>
        <translation>スクリーンショットのファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>스크린샷 파일이 너무 큽니다.</source>
        <translation>スクリーンショットのファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>업로드 조각의 위치가 파일과 맞지 않습니다.</source>
        <translation>アップロードのパーツの位置がファイルと一致しません。</translation>
    </message>
    <message>
        <source>스크린샷 조각을 올리지 못했습니다.</source>
        <translation>スクリーンショットのパーツをアップロードできませんでした。</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>審査メモ</translation>
    </message>
    <message>
        <source>스크린샷 세트를 만들지 못했습니다.</source>
        <translation>スクリーンショットのセットを作成できませんでした。</translation>
    </message>
    <message>
        <source>업로드 자리를 받지 못했습니다.</source>
        <translation>アップロード先を取得できませんでした。</translation>
    </message>
    <message>
        <source>심사 제출을 만들지 못했습니다.</source>
        <translation>審査への提出を作成できませんでした。</translation>
    </message>
    <message>
        <source>새 버전을 만들지 못했습니다.</source>
        <translation>新しいバージョンを作成できませんでした。</translation>
    </message>
    <message>
        <source>%1 적용했고, %2 에서 멈췄습니다.</source>
        <translation type="vanished">%1を適用し、%2で停止しました。</translation>
    </message>
    <message>
        <source>%1 적용하지 못했습니다.</source>
        <translation>%1の適用に失敗しました。</translation>
    </message>
    <message>
        <source>%1 적용했고, %2 멈췄습니다.</source>
        <translation>%1は適用しましたが、%2で停止しました。</translation>
    </message>
</context>
<context>
    <name>StoreCustomerReview</name>
    <message>
        <source>최신순</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>오래된순</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>별점 낮은순</source>
        <translation>評価の低い順</translation>
    </message>
    <message>
        <source>별점 높은순</source>
        <translation>評価の高い順</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>답변 안 함</source>
        <translation>未回答</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>回答済み</translation>
    </message>
</context>
<context>
    <name>StoreCustomerReviewDetail</name>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation type="vanished">左側でレビューを選択してください。</translation>
    </message>
    <message>
        <source>개발자 답변</source>
        <translation type="vanished">デベロッパの回答</translation>
    </message>
    <message>
        <source>고치면 다시 Apple 검토를 거쳐 게시됩니다.</source>
        <translation>編集すると、再度Appleの審査を経て公開されます。</translation>
    </message>
    <message>
        <source>답변 삭제</source>
        <translation>回答を削除</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation type="vanished">回答を編集</translation>
    </message>
    <message>
        <source>이 답변은 Apple 검토 후 App Store 에 리뷰와 함께 표시됩니다.</source>
        <translation>この回答はAppleの審査後、App Storeにレビューと一緒に表示されます。</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation type="vanished">書きかけの回答は自動で保存されます。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation type="vanished">回答を投稿</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation type="vanished">新しいレビュー</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation type="vanished">まだ回答していません</translation>
    </message>
    <message>
        <source>게시됨</source>
        <translation>公開済み</translation>
    </message>
    <message>
        <source>Apple 검토 중</source>
        <translation>Appleの審査中</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation type="vanished">編集した回答を投稿</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation type="vanished">%1 / %2文字</translation>
    </message>
    <message>
        <source>이 답변을 지울까요?</source>
        <translation>この回答を削除しますか?</translation>
    </message>
    <message>
        <source>App Store 에서 이 리뷰의 답변이 사라집니다.</source>
        <translation>App Storeでこのレビューへの回答が表示されなくなります。</translation>
    </message>
</context>
<context>
    <name>StoreEditing</name>
    <message>
        <source>%1 · %2: %3 / %4 자로 한도를 넘었습니다.</source>
        <translation>%1 · %2: %3 / %4文字で上限を超えています。</translation>
    </message>
    <message>
        <source>%1 · %2: 담아 둔 파일이 없습니다. 지우고 다시 추가하세요.</source>
        <translation>%1 · %2: 追加したファイルがありません。削除して追加し直してください。</translation>
    </message>
</context>
<context>
    <name>StoreFieldEditor</name>
    <message>
        <source>잠김</source>
        <translation>ロック中</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>App Store Connect 값 쓰기</source>
        <translation>App Store Connectの値を使用</translation>
    </message>
    <message>
        <source>내가 고친 값 유지</source>
        <translation type="vanished">自分の変更を維持</translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation>%1の状態では、App Store Connectがこのフィールドをロックします。プロモーション用テキストだけはいつでも変更できます。</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>競合</translation>
    </message>
    <message>
        <source>초과</source>
        <translation>超過</translation>
    </message>
    <message>
        <source>수정함</source>
        <translation>編集済み</translation>
    </message>
    <message>
        <source>App Store Connect 에서도 바뀌었습니다: %1</source>
        <translation>App Store Connectでも変更されています: %1</translation>
    </message>
    <message>
        <source>이름 · 부제와 겹침: %1</source>
        <translation>名前・サブタイトルと重複: %1</translation>
    </message>
</context>
<context>
    <name>StoreFitNotice</name>
    <message>
        <source>규격에 맞춰 담았습니다 — %1: %2</source>
        <translation>規格に合わせて追加しました — %1: %2</translation>
    </message>
    <message>
        <source>%1장을 규격에 맞춰 담았습니다. 썸네일의 「맞춤」 표시에 내용이 있습니다.</source>
        <translation>%1枚を規格に合わせて追加しました。サムネイルの「調整済み」表示に詳細があります。</translation>
    </message>
    <message>
        <source>앞서 담은 그림을 규격에 맞추는 중입니다. 끝난 뒤 다시 담으세요.</source>
        <translation>先に追加した画像を規格に合わせています。終わってから再度追加してください。</translation>
    </message>
</context>
<context>
    <name>StoreHistoryEntry</name>
    <message>
        <source>App Store Connect 에서 가져옴</source>
        <translation>App Store Connectから取り込み</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용</source>
        <translation>App Store Connectに適用</translation>
    </message>
    <message>
        <source>빌드 %1 연결</source>
        <translation>ビルド%1を追加</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>審査へ提出</translation>
    </message>
    <message>
        <source>심사에 다시 제출</source>
        <translation>審査へ再提出</translation>
    </message>
    <message>
        <source>출시</source>
        <translation>リリース</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>거부 메시지</source>
        <translation>リジェクトのメッセージ</translation>
    </message>
    <message>
        <source>%1 만듦</source>
        <translation>%1を作成</translation>
    </message>
    <message>
        <source>TestFlight 변경 적용</source>
        <translation>TestFlightの変更を適用</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출</source>
        <translation>ベータ版App Reviewに提出</translation>
    </message>
    <message>
        <source>TestFlight 빌드 만료</source>
        <translation>TestFlightのビルドを期限切れにする</translation>
    </message>
    <message>
        <source>수출 규정 답변</source>
        <translation>輸出コンプライアンスの回答</translation>
    </message>
    <message>
        <source>TestFlight 그룹 만들기</source>
        <translation>TestFlightグループを作成</translation>
    </message>
    <message>
        <source>TestFlight 그룹 삭제</source>
        <translation>TestFlightグループを削除</translation>
    </message>
    <message>
        <source>%1 · %2개 언어 · 스크린샷 %3장</source>
        <translation>%1 · %2言語 · スクリーンショット%3枚</translation>
    </message>
    <message>
        <source>텍스트 %1개</source>
        <translation>テキスト%1件</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>審査メモ</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>スクリーンショット %1</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2</source>
        <translation>%1 · ビルド %2</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>이전 버전의 문구 · 스크린샷을 이어받음</source>
        <translation>以前のバージョンのテキスト・スクリーンショットを引き継ぎ</translation>
    </message>
    <message>
        <source>변경 %1개</source>
        <translation>変更%1件</translation>
    </message>
</context>
<context>
    <name>StoreHomePage</name>
    <message>
        <source>활동</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation>まだ記録はありません。</translation>
    </message>
</context>
<context>
    <name>StoreHomeSection</name>
    <message>
        <source>다음 할 일</source>
        <translation>次にやること</translation>
    </message>
    <message>
        <source>제출 전 점검</source>
        <translation>提出前のチェック</translation>
    </message>
    <message>
        <source>프로모션 텍스트</source>
        <translation>プロモーション用テキスト</translation>
    </message>
    <message>
        <source>언제든 바꿀 수 있음</source>
        <translation>いつでも変更可能</translation>
    </message>
    <message>
        <source>모든 언어 한 번에 고치기</source>
        <translation>すべての言語をまとめて編集</translation>
    </message>
    <message>
        <source>활동</source>
        <translation type="vanished">アクティビティ</translation>
    </message>
    <message>
        <source>5분마다 확인</source>
        <translation>5分ごとに確認</translation>
    </message>
    <message>
        <source>%1/170</source>
        <translation>%1/170</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation type="vanished">まだ記録はありません。</translation>
    </message>
</context>
<context>
    <name>StoreImageImport</name>
    <message>
        <source>가져온 이미지를 저장하지 못했습니다: %1</source>
        <translation>取り込んだ画像を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>서버가 이미지를 내주지 않았습니다.</source>
        <translation>サーバーが画像を返しませんでした。</translation>
    </message>
    <message>
        <source>받은 내용이 이미지가 아닙니다.</source>
        <translation>受信した内容が画像ではありません。</translation>
    </message>
    <message>
        <source>가져올 이미지를 둘 작업 폴더를 만들지 못했습니다.</source>
        <translation>取り込む画像を置く作業フォルダを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>StoreImageImportMenu</name>
    <message>
        <source>이 종류의 이미지가 있는 다른 언어가 없습니다</source>
        <translation>この種類の画像がある他の言語はありません</translation>
    </message>
    <message>
        <source>다른 언어에 있는 이미지를 이 언어에 그대로 담습니다. 크기가 다르면 맞춰서 담습니다.</source>
        <translation>他の言語にある画像を、この言語にそのまま追加します。サイズが異なる場合は調整して追加します。</translation>
    </message>
    <message>
        <source>%1 · %2장</source>
        <translation>%1 · %2枚</translation>
    </message>
    <message>
        <source>%1 의 이미지 %2장을 %3 에 가져올까요?</source>
        <translation type="vanished">%1の画像%2枚を%3に取り込みますか?</translation>
    </message>
    <message>
        <source>%1 에는 이미 %2장이 있습니다. 「바꾸기」는 지금 있는 것을 빼고 가져온 것으로 채우고, 「뒤에 붙이기」는 지금 있는 것 뒤에 담습니다. 보내기 전까지는 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation type="vanished">%1にはすでに%2枚あります。「置き換え」は現在の画像を外して取り込んだ画像で埋め、「後ろに追加」は現在の画像の後ろに追加します。送信するまでは「この言語を元に戻す」で復元できます。</translation>
    </message>
    <message>
        <source>뒤에 붙이면 %1장을 넘어 「바꾸기」만 할 수 있습니다.</source>
        <translation>後ろに追加すると%1枚を超えるため、「置き換え」のみ可能です。</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>뒤에 붙이기</source>
        <translation>後ろに追加</translation>
    </message>
    <message numerus="yes">
        <source>%1 의 이미지 %n장을 %2 에 가져올까요?</source>
        <translation>
            <numerusform>%1の画像%n枚を%2に取り込みますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 에는 이미 %n장이 있습니다. 「바꾸기」는 지금 있는 것을 빼고 가져온 것으로 채우고, 「뒤에 붙이기」는 지금 있는 것 뒤에 담습니다. 보내기 전까지는 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>
            <numerusform>%1にはすでに%n枚あります。「置き換え」は現在の画像を取り込んだ画像に置き換え、「後ろに追加」は現在の画像の後ろに追加します。送信するまでは「この言語を元に戻す」で復元できます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreImageImportSuggestion</name>
    <message>
        <source>다른 언어에 이미 있는 이미지를 그대로 가져올 수 있습니다</source>
        <translation>他の言語にすでにある画像をそのまま取り込めます</translation>
    </message>
    <message>
        <source>%1 에서 %2장 가져오기</source>
        <translation type="vanished">%1から%2枚を取り込む</translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장 가져오기</source>
        <translation>
            <numerusform>%1から%n枚を取り込む</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreImageStaging</name>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation>アップロードできるのはPNGまたはJPEGのみです。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation>追加できるのはPNGまたはJPEGのみです: %1</translation>
    </message>
</context>
<context>
    <name>StoreImageTemplate</name>
    <message>
        <source>눌러서 파일 고르기 — %1에서 끌어다 놓아도 됩니다</source>
        <translation>クリックしてファイルを選択 — %1からドラッグしても構いません</translation>
    </message>
</context>
<context>
    <name>StoreImagesPage</name>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation>追加したファイルを外す</translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation>ここにドロップすると%1 · %2に追加します</translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation>この言語を元に戻す</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation>ファイルを追加…</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation>クリックで拡大表示 · ドラッグで並べ替え</translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation>拡大表示</translation>
    </message>
    <message numerus="yes">
        <source>그림 %n장을 규격에 맞추는 중입니다 (%1/%n). 끝나면 여기에 담깁니다.</source>
        <translation>
            <numerusform>%n枚の画像を規格に合わせています (%1/%n)。終わるとここに追加されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 에 담을 그림 %n장을 규격에 맞추는 중입니다 (%3/%n).</source>
        <translation>
            <numerusform>%1 · %2 に追加する%n枚の画像を規格に合わせています (%3/%n)。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>그림 %n장을 규격에 맞추는 중입니다 (%1/%n).</source>
        <translation>
            <numerusform>%n枚の画像を規格に合わせています (%1/%n)。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreImportNoticeView</name>
    <message>
        <source>안내 닫기</source>
        <translation>案内を閉じる</translation>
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
        <translation>新しい言語</translation>
    </message>
    <message>
        <source>수정함 %1</source>
        <translation>編集済み %1</translation>
    </message>
</context>
<context>
    <name>StoreLanguageSidebar</name>
    <message>
        <source>언어 추가…</source>
        <translation>言語を追加…</translation>
    </message>
    <message>
        <source>누르면 그 언어의 모든 필드</source>
        <translation>クリックするとその言語のすべてのフィールド</translation>
    </message>
    <message>
        <source>고칠 언어</source>
        <translation>編集する言語</translation>
    </message>
    <message>
        <source>보기 방식</source>
        <translation>表示方法</translation>
    </message>
</context>
<context>
    <name>StoreListing</name>
    <message>
        <source>광고 추적 권한 요청</source>
        <translation>広告トラッキングの許可リクエスト</translation>
    </message>
    <message>
        <source>추적</source>
        <translation>トラッキング</translation>
    </message>
    <message>
        <source>추적 도메인</source>
        <translation>トラッキングドメイン</translation>
    </message>
    <message>
        <source>수집 데이터</source>
        <translation>収集するデータ</translation>
    </message>
    <message>
        <source>필수 사유 API</source>
        <translation>必須理由API</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>설치 후 크기</source>
        <translation>インストール後のサイズ</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>없음 (App Store Connect 에서 설정)</source>
        <translation>なし (App Store Connectで設定)</translation>
    </message>
    <message>
        <source>호환성</source>
        <translation>互換性</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>저작권</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>필요 기기 기능</source>
        <translation>必要なデバイスの機能</translation>
    </message>
    <message>
        <source>예 (App Tracking Transparency 팝업)</source>
        <translation>はい (App Tracking Transparencyのポップアップ)</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>PrivacyInfo.xcprivacy 없음</source>
        <translation>PrivacyInfo.xcprivacyなし</translation>
    </message>
    <message>
        <source>예 (NSPrivacyTracking)</source>
        <translation>はい (NSPrivacyTracking)</translation>
    </message>
    <message>
        <source>선언 없음</source>
        <translation>宣言なし</translation>
    </message>
    <message>
        <source>%1종</source>
        <translation type="vanished">%1種類</translation>
    </message>
    <message>
        <source> (사유 없음)</source>
        <translation type="vanished"> (理由なし)</translation>
    </message>
    <message>
        <source>%1 ~ %2 (기기별)</source>
        <translation>%1 ~ %2 (デバイスごと)</translation>
    </message>
    <message>
        <source>AAB %1 · 기기별 크기는 「구성 · 크기」에서 계산</source>
        <translation>AAB %1 · デバイスごとのサイズは「構成・サイズ」で計算</translation>
    </message>
    <message>
        <source>다운로드 크기</source>
        <translation>ダウンロードサイズ</translation>
    </message>
    <message>
        <source>필요한 Android 버전</source>
        <translation>必要なAndroidのバージョン</translation>
    </message>
    <message>
        <source>앱 권한</source>
        <translation>アプリの権限</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1個</translation>
    </message>
    <message>
        <source>인앱 구매</source>
        <translation>App内課金</translation>
    </message>
    <message>
        <source>예 (BILLING 권한)</source>
        <translation>はい (BILLING権限)</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>広告 ID</translation>
    </message>
    <message>
        <source>사용 (AD_ID 권한)</source>
        <translation>使用 (AD_ID権限)</translation>
    </message>
    <message>
        <source>필수 기기 기능 없음</source>
        <translation>必須のデバイスの機能なし</translation>
    </message>
    <message>
        <source>필수 기기 기능 %1</source>
        <translation>必須のデバイスの機能 %1</translation>
    </message>
    <message>
        <source>지원 기기</source>
        <translation>対応デバイス</translation>
    </message>
    <message>
        <source>스토어 이름</source>
        <translation>ストアでの名前</translation>
    </message>
    <message>
        <source>제공자</source>
        <translation>提供元</translation>
    </message>
    <message>
        <source>비즈니스</source>
        <translation>ビジネス</translation>
    </message>
    <message>
        <source>개발자 도구</source>
        <translation>開発ツール</translation>
    </message>
    <message>
        <source>교육</source>
        <translation>教育</translation>
    </message>
    <message>
        <source>엔터테인먼트</source>
        <translation>エンターテインメント</translation>
    </message>
    <message>
        <source>금융</source>
        <translation>ファイナンス</translation>
    </message>
    <message>
        <source>게임</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>그래픽 및 디자인</source>
        <translation>グラフィック/デザイン</translation>
    </message>
    <message>
        <source>건강 및 피트니스</source>
        <translation>ヘルスケア/フィットネス</translation>
    </message>
    <message>
        <source>라이프스타일</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>의료</source>
        <translation>メディカル</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>사진 및 비디오</source>
        <translation>写真/ビデオ</translation>
    </message>
    <message>
        <source>생산성</source>
        <translation>仕事効率化</translation>
    </message>
    <message>
        <source>참고</source>
        <translation>辞書/辞典/その他</translation>
    </message>
    <message>
        <source>소셜 네트워킹</source>
        <translation>ソーシャルネットワーキング</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>スポーツ</translation>
    </message>
    <message>
        <source>여행</source>
        <translation>旅行</translation>
    </message>
    <message>
        <source>유틸리티</source>
        <translation>ユーティリティ</translation>
    </message>
    <message>
        <source>날씨</source>
        <translation>天気</translation>
    </message>
    <message>
        <source> %1 이상</source>
        <translation> %1以降</translation>
    </message>
    <message>
        <source>%1개
</source>
        <translation type="vanished">%1個
</translation>
    </message>
    <message>
        <source>%1 이상 (API %2)</source>
        <translation>%1以降 (API %2)</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1以降</translation>
    </message>
    <message>
        <source>제출 준비 중</source>
        <translation>提出準備中</translation>
    </message>
    <message>
        <source>심사 준비 완료</source>
        <translation>審査準備完了</translation>
    </message>
    <message>
        <source>심사 대기</source>
        <translation>審査待ち</translation>
    </message>
    <message>
        <source>심사 중</source>
        <translation>審査中</translation>
    </message>
    <message>
        <source>승인 · 출시 대기</source>
        <translation>デベロッパによるリリース待ち</translation>
    </message>
    <message>
        <source>출시 처리 중</source>
        <translation>配信の処理中</translation>
    </message>
    <message>
        <source>판매 중</source>
        <translation>配信準備完了</translation>
    </message>
    <message>
        <source>거부됨</source>
        <translation>リジェクト</translation>
    </message>
    <message>
        <source>메타데이터 거부</source>
        <translation>メタデータのリジェクト</translation>
    </message>
    <message>
        <source>제출 취소함</source>
        <translation>デベロッパによるリジェクト</translation>
    </message>
    <message>
        <source>판매 중지</source>
        <translation>配信停止</translation>
    </message>
    <message>
        <source>부제</source>
        <translation>サブタイトル</translation>
    </message>
    <message>
        <source>프로모션 텍스트</source>
        <translation>プロモーション用テキスト</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>키워드</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>이 버전의 새로운 기능</source>
        <translation>このバージョンの最新情報</translation>
    </message>
    <message>
        <source>지원 URL</source>
        <translation>サポートURL</translation>
    </message>
    <message>
        <source>마케팅 URL</source>
        <translation>マーケティングURL</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>処理完了</translation>
    </message>
    <message numerus="yes">
        <source>%n종</source>
        <translation>
            <numerusform>%n種類</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (사유 없음)</source>
        <translation>%1 (理由なし)</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개
%1</source>
        <translation>
            <numerusform>%n個
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreListingCard</name>
    <message>
        <source>버전 %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>버전 —</source>
        <translation>バージョン —</translation>
    </message>
    <message>
        <source>사용자를 추적하는 데 사용되는 데이터</source>
        <translation>ユーザのトラッキングに使用されるデータ</translation>
    </message>
    <message>
        <source>사용자에게 연결된 데이터</source>
        <translation>ユーザに関連付けられたデータ</translation>
    </message>
    <message>
        <source>사용자에게 연결되지 않은 데이터</source>
        <translation>ユーザに関連付けられないデータ</translation>
    </message>
    <message>
        <source>제3자 광고</source>
        <translation>サードパーティ広告</translation>
    </message>
    <message>
        <source>개발자의 광고 또는 마케팅</source>
        <translation>デベロッパの広告またはマーケティング</translation>
    </message>
    <message>
        <source>분석</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>제품 개인화</source>
        <translation>製品のパーソナライズ</translation>
    </message>
    <message>
        <source>앱 기능</source>
        <translation>Appの機能</translation>
    </message>
    <message>
        <source>기타 목적</source>
        <translation>その他の目的</translation>
    </message>
    <message>
        <source>Google Play 표시 정보</source>
        <translation>Google Playに表示される情報</translation>
    </message>
    <message>
        <source>App Store 표시 정보</source>
        <translation>App Storeに表示される情報</translation>
    </message>
    <message>
        <source>APK · AAB 에서 읽은 값입니다. 스토어 등록정보(이름 · 설명 · 스크린샷) · 콘텐츠 등급 · 데이터 보안은 Play Console 에서 따로 입력합니다.</source>
        <translation>APK・AABから読み込んだ値です。ストアの掲載情報 (名前・説明・スクリーンショット)・コンテンツのレーティング・データ セーフティは、Play Consoleで別途入力します。</translation>
    </message>
    <message>
        <source>IPA 에서 읽은 값입니다. 스토어 이름 · 부제 · 설명 · 스크린샷 · 연령 등급 · 개인정보 라벨은 App Store Connect 에서 따로 입력합니다.</source>
        <translation>IPAから読み込んだ値です。ストアでの名前・サブタイトル・概要・スクリーンショット・年齢制限指定・プライバシーラベルは、App Store Connectで別途入力します。</translation>
    </message>
</context>
<context>
    <name>StoreListingIcon</name>
    <message>
        <source>아이콘을 읽지 못했습니다</source>
        <translation>アイコンを読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>StoreListingPrivacyCard</name>
    <message>
        <source>앱 개인정보 (프라이버시 매니페스트 기준)</source>
        <translation>Appのプライバシー (プライバシーマニフェストに基づく)</translation>
    </message>
    <message>
        <source>목적 선언 없음</source>
        <translation>目的の宣言なし</translation>
    </message>
    <message>
        <source>선언: %1</source>
        <translation>宣言: %1</translation>
    </message>
</context>
<context>
    <name>StoreMarkedText</name>
    <message>
        <source>(비어 있음)</source>
        <translation>(空)</translation>
    </message>
</context>
<context>
    <name>StoreNewVersionSheet</name>
    <message>
        <source>새 버전 만들기</source>
        <translation>新しいバージョンを作成</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>이전 버전의 언어별 문구와 스크린샷을 그대로 이어받습니다.</source>
        <translation>以前のバージョンの言語ごとのテキストとスクリーンショットをそのまま引き継ぎます。</translation>
    </message>
    <message>
        <source>「새로운 기능」은 비어 있습니다. 만든 뒤 바로 채우는 화면으로 갑니다.</source>
        <translation>「最新情報」は空です。作成後、すぐに入力する画面に移動します。</translation>
    </message>
    <message>
        <source>빌드는 Xcode 에서 올린 뒤 연결합니다.</source>
        <translation>ビルドはXcodeからアップロードした後に追加します。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>빌드는 Xcode 가 설치된 Mac 의 「IPA 생성」에서 App Store Connect 로 올린 뒤 연결합니다.</source>
        <translation>ビルドは、XcodeがインストールされたMacの「IPAを生成」でApp Store Connectにアップロードした後に追加します。</translation>
    </message>
</context>
<context>
    <name>StorePlanComparisonRow</name>
    <message>
        <source>되돌리기</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation>この変更だけを取り消します</translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation type="vanished">%1文字 → %2文字</translation>
    </message>
    <message>
        <source>바뀐 곳 %1</source>
        <translation>変更箇所 %1</translation>
    </message>
    <message>
        <source>접기</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>이후</source>
        <translation>変更後</translation>
    </message>
    <message numerus="yes">
        <source>%1자 → %n자</source>
        <translation>
            <numerusform>%1文字 → %n文字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorePlanInfoList</name>
    <message>
        <source>되돌리기</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation>この変更だけを取り消します</translation>
    </message>
</context>
<context>
    <name>StorePlanPanel</name>
    <message>
        <source>적용할 변경</source>
        <translation>適用する変更</translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 App Store Connect 와 같습니다.</source>
        <translation type="vanished">変更はありません。現在の値はApp Store Connectと同じです。</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation type="vanished">審査メモ</translation>
    </message>
    <message>
        <source>적용</source>
        <translation type="vanished">適用</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation type="vanished">すべて破棄</translation>
    </message>
    <message>
        <source>항목마다 「되돌리기」로 하나씩 뺄 수도 있습니다.</source>
        <translation type="vanished">項目ごとに「元に戻す」で1つずつ外すこともできます。</translation>
    </message>
    <message>
        <source>고친 필드와 스크린샷 변경만 보냅니다. 스크린샷은 지우기 → 올리기 → 순서 맞추기 순으로 반영합니다. 적용 내역은 홈의 활동에 남습니다.</source>
        <translation type="vanished">編集したフィールドとスクリーンショットの変更のみ送信します。スクリーンショットは削除 → アップロード → 並べ替えの順に反映します。適用の履歴はホームのアクティビティに残ります。</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation type="vanished">新しい言語 %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation type="vanished">テキスト %1</translation>
    </message>
    <message>
        <source>스크린샷 지움 %1</source>
        <translation type="vanished">スクリーンショットの削除 %1</translation>
    </message>
    <message>
        <source>스크린샷 올림 %1</source>
        <translation type="vanished">スクリーンショットのアップロード %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation type="vanished">並べ替え %1</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation>%1言語</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation type="vanished">%1 · 新規追加</translation>
    </message>
    <message>
        <source>빈 언어로 만듭니다 — 문구는 나중에 채울 수 있습니다.</source>
        <translation type="vanished">空の言語として作成します — テキストは後から入力できます。</translation>
    </message>
    <message>
        <source>스크린샷 · %1</source>
        <translation type="vanished">スクリーンショット · %1</translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation type="vanished">削除 %1</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation type="vanished">アップロード %1</translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation type="vanished">並べ替え</translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation type="vanished">%1枚 → %2枚</translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation type="vanished">適用後の順序</translation>
    </message>
    <message>
        <source>(스크린샷 없음)</source>
        <translation type="vanished">(スクリーンショットなし)</translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation type="vanished">削除する画像</translation>
    </message>
</context>
<context>
    <name>StorePlanThumbView</name>
    <message>
        <source>새로</source>
        <translation>新規</translation>
    </message>
</context>
<context>
    <name>StoreProgressBar</name>
    <message>
        <source>제출 준비</source>
        <translation>提出準備</translation>
    </message>
    <message>
        <source>심사 대기</source>
        <translation>審査待ち</translation>
    </message>
    <message>
        <source>심사 중</source>
        <translation>審査中</translation>
    </message>
    <message>
        <source>승인</source>
        <translation>承認</translation>
    </message>
    <message>
        <source>판매 중</source>
        <translation>配信中</translation>
    </message>
    <message>
        <source>%1 진행 중</source>
        <translation>%1（進行中）</translation>
    </message>
    <message>
        <source>%1 완료</source>
        <translation>%1（完了）</translation>
    </message>
</context>
<context>
    <name>StoreReleaseController</name>
    <message>
        <source>

메타데이터를 고치거나 제출하려면 App Manager 이상 역할의 키가 필요합니다.</source>
        <translation>

メタデータを編集または提出するには、App Manager以上の役割のキーが必要です。</translation>
    </message>
    <message>
        <source>적용하는 중…</source>
        <translation>適用しています…</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>新しい言語 %1</translation>
    </message>
    <message>
        <source>텍스트 %1개</source>
        <translation>テキスト%1件</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>審査メモ</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>スクリーンショット %1</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용</source>
        <translation>App Store Connectに適用</translation>
    </message>
    <message>
        <source>App Store Connect 에 이 언어가 생기지 않았습니다: %1. 다시 읽은 뒤 확인하세요.</source>
        <translation>App Store Connectにこの言語が作成されませんでした: %1。再読み込みしてから確認してください。</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용했습니다.</source>
        <translation>App Store Connectに適用しました。</translation>
    </message>
    <message>
        <source>빌드 연결하는 중…</source>
        <translation>ビルドを追加しています…</translation>
    </message>
    <message>
        <source>빌드 %1 연결</source>
        <translation>ビルド%1を追加</translation>
    </message>
    <message>
        <source>적용하지 않은 변경이 있습니다. 메타데이터를 먼저 적용하세요.</source>
        <translation>未適用の変更があります。先にメタデータを適用してください。</translation>
    </message>
    <message>
        <source>제출하는 중…</source>
        <translation>提出しています…</translation>
    </message>
    <message>
        <source>심사에 다시 제출</source>
        <translation>審査へ再提出</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>審査へ提出</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2</source>
        <translation>%1 · ビルド %2</translation>
    </message>
    <message>
        <source>심사에 제출했습니다.</source>
        <translation>審査へ提出しました。</translation>
    </message>
    <message>
        <source>출시하는 중…</source>
        <translation>リリースしています…</translation>
    </message>
    <message>
        <source>출시</source>
        <translation>リリース</translation>
    </message>
    <message>
        <source>새 버전 만드는 중…</source>
        <translation>新しいバージョンを作成しています…</translation>
    </message>
    <message>
        <source>%1 만듦</source>
        <translation>%1を作成</translation>
    </message>
    <message>
        <source>이전 버전의 문구 · 스크린샷을 이어받음</source>
        <translation>以前のバージョンのテキスト・スクリーンショットを引き継ぎ</translation>
    </message>
    <message>
        <source>거부 메시지</source>
        <translation>リジェクトのメッセージ</translation>
    </message>
    <message>
        <source>이력에 남겼습니다.</source>
        <translation>履歴に記録しました。</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>문구</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>심사 제출</source>
        <translation>審査へ提出</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation>レビュー</translation>
    </message>
    <message>
        <source>App Store Connect 에서 가져옴</source>
        <translation>App Store Connectから取り込み</translation>
    </message>
    <message>
        <source>%1 · %2개 언어 · 스크린샷 %3장</source>
        <translation>%1 · %2言語 · スクリーンショット%3枚</translation>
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
        <translation>リジェクトの理由は、App Store Connectの審査ページで確認してください。</translation>
    </message>
    <message>
        <source>이 키로는 리뷰를 볼 수 없습니다. Admin · App Manager · Customer Support 역할의 키가 필요합니다.</source>
        <translation>このキーではレビューを表示できません。Admin・App Manager・Customer Supportの役割のキーが必要です。</translation>
    </message>
    <message>
        <source>새 리뷰 %1개가 들어왔습니다 · %2</source>
        <translation>新しいレビューが%1件届きました · %2</translation>
    </message>
    <message>
        <source>%1: 새 리뷰 %2개</source>
        <translation type="vanished">%1: 新しいレビュー%2件</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation>回答を投稿しています…</translation>
    </message>
    <message>
        <source>답변을 보냈습니다. Apple 검토 후 App Store 에 표시됩니다.</source>
        <translation>回答を送信しました。Appleの審査後、App Storeに表示されます。</translation>
    </message>
    <message>
        <source>답변을 지우는 중…</source>
        <translation>回答を削除しています…</translation>
    </message>
    <message>
        <source>답변을 지웠습니다.</source>
        <translation>回答を削除しました。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation type="vanished">追加できるのはPNGまたはJPEGのみです: %1</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 스크린샷이 없습니다.</source>
        <translation>ドロップした項目にPNG・JPEGのスクリーンショットがありません。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation type="vanished">アップロードできるのはPNGまたはJPEGのみです。</translation>
    </message>
    <message>
        <source>규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다.</source>
        <translation>スクリーンショットはサイズごとに10枚までです。現在%1枚のため、追加できるのはあと%2枚です。</translation>
    </message>
    <message>
        <source>%1 스크린샷을 받는 중… %2 / %3</source>
        <translation>%1のスクリーンショットをダウンロードしています… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 스크린샷은 App Store Connect 에서 아직 처리 중이라 가져올 수 없습니다. 처리가 끝난 뒤 다시 해 보세요.</source>
        <translation>%1のスクリーンショットはApp Store Connectでまだ処理中のため、取り込めません。処理が終わってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다 — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation>スクリーンショットはサイズごとに10枚までです。現在%1枚のため、追加できるのはあと%2枚です — 「置き換え」で取り込むか、何枚か外してください。</translation>
    </message>
    <message>
        <source>%1 스크린샷을 받는 중…</source>
        <translation>%1のスクリーンショットをダウンロードしています…</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation>スクリーンショットをダウンロードできませんでした。インターネット接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. %3장은 App Store Connect 에서 아직 처리 중이라 뺐습니다 — 처리가 끝나면 다시 가져오세요.</source>
        <translation type="vanished">%1から%2枚を取り込みました。%3枚はApp Store Connectでまだ処理中のため除外しました — 処理が終わったら再度取り込んでください。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「적용」을 누를 때 올립니다.</source>
        <translation type="vanished">%1から%2枚を取り込みました。「適用」を押したときにアップロードします。</translation>
    </message>
    <message>
        <source>스크린샷 %1 · %2</source>
        <translation>スクリーンショット %1 · %2</translation>
    </message>
    <message>
        <source>%1 의 부제는 보내지 못했습니다. App Store Connect 에 이 언어의 앱 정보가 없어 부제를 쓸 곳이 없습니다. 부제는 초안에 남겨 두었습니다.</source>
        <translation>%1のサブタイトルは送信できませんでした。App Store Connectにこの言語のApp情報がないため、サブタイトルを書き込む場所がありません。サブタイトルは下書きに残してあります。</translation>
    </message>
    <message>
        <source>고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation>変更内容をディスクに保存できませんでした。空き容量を確認してください。次回の編集時に再度保存します。</translation>
    </message>
    <message>
        <source>스크린샷을 맞추는 중입니다. 끝나면 적용합니다…</source>
        <translation>スクリーンショットを調整しています。終わったら適用します…</translation>
    </message>
    <message>
        <source>적용하는 동안 뺀 언어 %1 App Store Connect 에서도 지웠습니다.</source>
        <translation>適用中に外した言語%1はApp Store Connectからも削除しました。</translation>
    </message>
    <message>
        <source>적용하는 동안 뺀 언어 %1 App Store Connect 에서 지우지 못해 남아 있습니다. App Store Connect 에서 지우세요.</source>
        <translation>適用中に外した言語%1をApp Store Connectから削除できず、残っています。App Store Connectで削除してください。</translation>
    </message>
    <message>
        <source>App Store Connect 에 일부 적용</source>
        <translation>App Store Connectに一部適用</translation>
    </message>
    <message>
        <source>적용이 끝나기 전에 멈췄습니다. 보낸 것: %1</source>
        <translation>適用が終わる前に停止しました。送信済み: %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장을 가져왔습니다. %3장은 App Store Connect 에서 아직 처리 중이라 뺐습니다 — 처리가 끝나면 다시 가져오세요.</source>
        <translation>
            <numerusform>%1から%n枚を取り込みました。%3枚はApp Store Connectでまだ処理中のため除外しました — 処理が終わったら再度取り込んでください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장을 가져왔습니다. 「적용」을 누를 때 올립니다.</source>
        <translation>
            <numerusform>%1から%n枚を取り込みました。「適用」を押したときにアップロードします。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: 새 리뷰 %n개</source>
        <translation>
            <numerusform>%1: 新しいレビュー%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>텍스트 %1 · %2</source>
        <translation>テキスト %1 · %2</translation>
    </message>
    <message>
        <source>적용이 끝나기 전에 멈췄습니다. 보냈을 수 있는 것: %1</source>
        <translation>適用が終わる前に停止しました。送信済みの可能性があるもの: %1</translation>
    </message>
    <message>
        <source>보냈을 수 있는 것: %1</source>
        <translation>送信済みの可能性があるもの: %1</translation>
    </message>
    <message>
        <source>App Store Connect 의 답이 오지 않아 목록을 다시 읽었습니다. %1</source>
        <translation>App Store Connectから応答がなかったため、読み込み直しました。%1</translation>
    </message>
    <message>
        <source>지난 적용이 App Store Connect 에 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽은 뒤 적용하세요.</source>
        <translation>前回の適用がApp Store Connectに反映されたかどうか、まだわかりません。読み込み直してから適用してください。</translation>
    </message>
    <message>
        <source>App Store Connect 의 답이 오지 않았고 목록도 다시 읽지 못해, 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽으면 확인합니다.</source>
        <translation>App Store Connectから応答がなく、読み込み直すこともできなかったため、反映されたかどうかまだわかりません。読み込み直すと確認します。</translation>
    </message>
</context>
<context>
    <name>StoreReleasePlan</name>
    <message>
        <source>고친 것이 없습니다. 지금 값이 App Store Connect 와 같습니다.</source>
        <translation>変更はありません。現在の値はApp Store Connectと同じです。</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>新しい言語 %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation>テキスト %1</translation>
    </message>
    <message>
        <source>스크린샷 지움 %1</source>
        <translation>スクリーンショットの削除 %1</translation>
    </message>
    <message>
        <source>스크린샷 올림 %1</source>
        <translation>スクリーンショットのアップロード %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation>並べ替え %1</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>審査メモ</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation>%1 · 新規追加</translation>
    </message>
    <message>
        <source>빈 언어로 만듭니다 — 문구는 나중에 채울 수 있습니다.</source>
        <translation>空の言語として作成します — テキストは後から入力できます。</translation>
    </message>
    <message>
        <source>스크린샷 · %1</source>
        <translation>スクリーンショット · %1</translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation>削除 %1</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>アップロード %1</translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation type="vanished">%1枚 → %2枚</translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation>適用後の順序</translation>
    </message>
    <message>
        <source>(스크린샷 없음)</source>
        <translation>(スクリーンショットなし)</translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation>削除する画像</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>すべて破棄</translation>
    </message>
    <message>
        <source>항목마다 「되돌리기」로 하나씩 뺄 수도 있습니다.</source>
        <translation>項目ごとに「元に戻す」で1つずつ外すこともできます。</translation>
    </message>
    <message>
        <source>고친 필드와 스크린샷 변경만 보냅니다. 스크린샷은 지우기 → 올리기 → 순서 맞추기 순으로 반영합니다. 적용 내역은 홈의 활동에 남습니다.</source>
        <translation>編集したフィールドとスクリーンショットの変更のみ送信します。スクリーンショットは削除 → アップロード → 並べ替えの順に反映します。適用の履歴はホームのアクティビティに残ります。</translation>
    </message>
    <message numerus="yes">
        <source>%1장 → %n장</source>
        <translation>
            <numerusform>%1枚 → %n枚</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreReleaseView</name>
    <message>
        <source>스크린샷 올리는 중 %1 / %2</source>
        <translation>スクリーンショットをアップロードしています %1 / %2</translation>
    </message>
    <message>
        <source>변경 %1개</source>
        <translation>変更%1件</translation>
    </message>
    <message>
        <source>계속 고치기</source>
        <translation>編集を続ける</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>すべて破棄</translation>
    </message>
    <message>
        <source>고친 것을 모두 취소할까요?</source>
        <translation>変更をすべて破棄しますか?</translation>
    </message>
    <message>
        <source>문구 · 심사 노트 · 스크린샷 · TestFlight 의 고친 내용이 App Store Connect 값으로 돌아갑니다.</source>
        <translation>テキスト・審査メモ・スクリーンショット・TestFlightの変更がApp Store Connectの値に戻ります。</translation>
    </message>
    <message>
        <source>%1 %2 · 빌드 %3 · %4개 언어 · 스크린샷 %5장. 제출하면 심사가 끝날 때까지 문구를 고칠 수 없습니다.</source>
        <translation>%1 %2 · ビルド %3 · %4言語 · スクリーンショット%5枚。提出すると、審査が終わるまでテキストを編集できません。</translation>
    </message>
    <message>
        <source>해결됨으로 표시하고 재제출</source>
        <translation>解決済みにして再提出</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>審査へ提出</translation>
    </message>
    <message>
        <source>심사에 제출할까요?</source>
        <translation>審査へ提出しますか?</translation>
    </message>
    <message>
        <source>지금 출시할까요?</source>
        <translation>今すぐリリースしますか?</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>今すぐリリース</translation>
    </message>
    <message>
        <source>이 키로 볼 수 있는 앱이 없습니다. 키의 팀과 역할을 확인하세요.</source>
        <translation>このキーで表示できるアプリはありません。キーのチームと役割を確認してください。</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>App Store Connect APIキーを追加してください</translation>
    </message>
    <message>
        <source>스토어 정보를 고치고 심사에 제출하려면 App Manager 이상 역할의 API 키가 필요합니다. 아래 메뉴의 「API 키」에서 키를 추가하세요.</source>
        <translation>ストアの情報を編集して審査へ提出するには、App Manager以上の役割のAPIキーが必要です。下のメニューの「APIキー」でキーを追加してください。</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>APIキー管理</translation>
    </message>
    <message>
        <source>앱 고르기</source>
        <translation>アプリを選択</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>고친 내용을 모두 버리고 App Store Connect 값으로 되돌립니다</source>
        <translation>変更をすべて破棄して、App Store Connectの値に戻します</translation>
    </message>
    <message>
        <source>고친 내용을 모아 보고 적용합니다 (%1)</source>
        <translation>変更内容をまとめて確認して適用します (%1)</translation>
    </message>
    <message>
        <source>변경 없음</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>APIキー</translation>
    </message>
    <message>
        <source>App Store Connect 에서 다시 읽기 (%1)</source>
        <translation>App Store Connectから再読み込み (%1)</translation>
    </message>
    <message>
        <source>앱: </source>
        <translation>アプリ: </translation>
    </message>
    <message>
        <source>자동 확인 · </source>
        <translation>自動確認 · </translation>
    </message>
    <message>
        <source>읽음 </source>
        <translation>読み込み </translation>
    </message>
    <message>
        <source>적용할 변경 %1</source>
        <translation>適用する変更 %1</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>키 추가…</source>
        <translation>キーを追加…</translation>
    </message>
    <message>
        <source>%1 %2 바로 판매합니다. 되돌릴 수 없습니다.</source>
        <extracomment>%2 is the version with its particle: &quot;1.2 를&quot;.</extracomment>
        <translation>%1 %2の配信をすぐに開始します。元に戻せません。</translation>
    </message>
</context>
<context>
    <name>StoreReviewsSection</name>
    <message>
        <source>(제목 없음)</source>
        <translation>(タイトルなし)</translation>
    </message>
    <message>
        <source>별점 %1</source>
        <translation>評価 %1</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation>新しいレビュー</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>回答済み</translation>
    </message>
    <message>
        <source>검토 중</source>
        <translation>審査中</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation type="vanished">再読み込み</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation type="vanished">レビューを読み込んでいます…</translation>
    </message>
    <message>
        <source>아직 글이 있는 리뷰가 없습니다.</source>
        <translation>テキスト付きのレビューはまだありません。</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation type="vanished">平均評価</translation>
    </message>
    <message>
        <source>별점</source>
        <translation type="vanished">評価</translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="vanished">すべて</translation>
    </message>
    <message>
        <source>답변</source>
        <translation type="vanished">回答</translation>
    </message>
    <message>
        <source>국가</source>
        <translation>国</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation type="vanished">並べ替え</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>すべて既読にする</translation>
    </message>
    <message>
        <source>리뷰 다시 읽기</source>
        <translation>レビューを再読み込み</translation>
    </message>
    <message>
        <source>제목 · 내용 · 닉네임 검색</source>
        <translation>タイトル・内容・ニックネームを検索</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation type="vanished">条件に一致するレビューはありません。</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">テキスト付きのレビュー%1件に基づく</translation>
    </message>
    <message>
        <source>모든 국가 (%1)</source>
        <translation>すべての国 (%1)</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation type="vanished">レビュー %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation type="vanished">新しいレビュー %1</translation>
    </message>
    <message>
        <source>리뷰 목록</source>
        <translation>レビュー一覧</translation>
    </message>
</context>
<context>
    <name>StoreRules</name>
    <message>
        <source>고칠 수 있는 버전이 없습니다</source>
        <translation>編集できるバージョンがありません</translation>
    </message>
    <message>
        <source>새 버전을 만들면 이전 버전의 문구와 스크린샷을 이어받습니다.</source>
        <translation>新しいバージョンを作成すると、以前のバージョンのテキストとスクリーンショットを引き継ぎます。</translation>
    </message>
    <message>
        <source>새 버전 만들기</source>
        <translation>新しいバージョンを作成</translation>
    </message>
    <message>
        <source>다음 버전을 만들면 지금 문구와 스크린샷을 이어받습니다.</source>
        <translation>次のバージョンを作成すると、現在のテキストとスクリーンショットを引き継ぎます。</translation>
    </message>
    <message>
        <source>기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.</source>
        <translation>待っている間もプロモーション用テキストは編集できます。</translation>
    </message>
    <message>
        <source>제출한 지 %1시간. 기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.</source>
        <translation>提出から%1時間。待っている間もプロモーション用テキストは編集できます。</translation>
    </message>
    <message>
        <source>심사 중입니다</source>
        <translation>審査中です</translation>
    </message>
    <message>
        <source>심사를 기다리는 중입니다</source>
        <translation>審査を待っています</translation>
    </message>
    <message>
        <source>승인됐습니다. 출시만 남았습니다</source>
        <translation>承認されました。リリースを残すのみです</translation>
    </message>
    <message>
        <source>수동 출시로 설정돼 있습니다. 누르면 바로 판매를 시작합니다.</source>
        <translation>手動リリースに設定されています。押すとすぐに配信を開始します。</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>今すぐリリース</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation>変更%1件を適用してください</translation>
    </message>
    <message>
        <source>적용하면 App Store Connect 에 바로 반영됩니다.</source>
        <translation>適用すると、App Store Connectにすぐ反映されます。</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation>適用する変更を表示</translation>
    </message>
    <message>
        <source>거부됐습니다</source>
        <translation>リジェクトされました</translation>
    </message>
    <message>
        <source>거부 사유는 App Store Connect 심사 페이지에서 확인하세요. 고친 뒤 다시 제출합니다.</source>
        <translation>リジェクトの理由はApp Store Connectの審査ページで確認してください。修正してから再提出します。</translation>
    </message>
    <message>
        <source>재제출로</source>
        <translation>再提出へ</translation>
    </message>
    <message>
        <source>「새로운 기능」을 채우세요</source>
        <translation>「最新情報」を入力してください</translation>
    </message>
    <message>
        <source>%1개 언어가 비어 있습니다: %2</source>
        <translation type="vanished">%1言語が空です: %2</translation>
    </message>
    <message>
        <source>새로운 기능 쓰기</source>
        <translation>最新情報を書く</translation>
    </message>
    <message>
        <source>심사에 제출할 수 있습니다</source>
        <translation>審査へ提出できます</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2 · %3개 언어</source>
        <translation>%1 · ビルド %2 · %3言語</translation>
    </message>
    <message>
        <source>제출 확인</source>
        <translation>提出内容の確認</translation>
    </message>
    <message>
        <source>빌드를 연결하세요</source>
        <translation>ビルドを追加してください</translation>
    </message>
    <message>
        <source>처리가 끝난 빌드가 있습니다.</source>
        <translation>処理が完了したビルドがあります。</translation>
    </message>
    <message>
        <source>빌드 고르기</source>
        <translation>ビルドを選択</translation>
    </message>
    <message>
        <source>빌드를 기다리는 중입니다</source>
        <translation>ビルドを待っています</translation>
    </message>
    <message>
        <source>Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다.</source>
        <translation>Xcodeでこのバージョンのビルドをアップロードすると、処理が終わりしだいお知らせします。</translation>
    </message>
    <message>
        <source>%1 상태에서는 제출할 수 없습니다.</source>
        <translation>%1の状態では提出できません。</translation>
    </message>
    <message>
        <source>적용하지 않은 변경이 있습니다. 먼저 적용하세요.</source>
        <translation>未適用の変更があります。先に適用してください。</translation>
    </message>
    <message>
        <source>연결된 빌드가 없습니다. 위에서 빌드를 연결하세요.</source>
        <translation>追加されたビルドがありません。上でビルドを追加してください。</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다: %1</source>
        <translation>スクリーンショットがない言語があります: %1</translation>
    </message>
    <message>
        <source>%1 상태에서는 빌드를 바꿀 수 없습니다.</source>
        <translation>%1の状態ではビルドを変更できません。</translation>
    </message>
    <message>
        <source>만료된 빌드입니다.</source>
        <translation>期限切れのビルドです。</translation>
    </message>
    <message>
        <source>아직 처리 중입니다.</source>
        <translation>まだ処理中です。</translation>
    </message>
    <message>
        <source>숫자와 점으로 쓰세요 (예: 2.0.1).</source>
        <translation>数字とピリオドで入力してください (例: 2.0.1)。</translation>
    </message>
    <message>
        <source>%1 보다 높아야 합니다.</source>
        <translation>%1より大きくする必要があります。</translation>
    </message>
    <message>
        <source>빌드 연결</source>
        <translation>ビルドを追加</translation>
    </message>
    <message>
        <source>연결된 빌드 없음</source>
        <translation>追加されたビルドなし</translation>
    </message>
    <message>
        <source>모든 언어에 설명</source>
        <translation>すべての言語に概要</translation>
    </message>
    <message>
        <source>%1개 언어</source>
        <translation>%1言語</translation>
    </message>
    <message>
        <source>언어마다 스크린샷 1장 이상</source>
        <translation>言語ごとにスクリーンショット1枚以上</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation>すべての言語</translation>
    </message>
    <message>
        <source>스크린샷 처리</source>
        <translation>スクリーンショットの処理</translation>
    </message>
    <message>
        <source>실패 %1장</source>
        <translation>失敗 %1枚</translation>
    </message>
    <message>
        <source>실패 없음</source>
        <translation>失敗なし</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>審査メモ</translation>
    </message>
    <message>
        <source>비어 있음 (선택)</source>
        <translation>空 (任意)</translation>
    </message>
    <message>
        <source>%1 자</source>
        <translation type="vanished">%1文字</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>적용하지 않은 변경 %1개</source>
        <translation>未適用の変更: %1件</translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation>保留中の変更はありません</translation>
    </message>
    <message>
        <source>Mac 의 Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다.</source>
        <translation>MacのXcodeでこのバージョンのビルドをアップロードすると、処理が終わりしだいお知らせします。</translation>
    </message>
    <message>
        <source>%1 판매 중입니다</source>
        <extracomment>%1 is the version with its particle: &quot;1.2 가&quot;.</extracomment>
        <translation>%1は配信中です</translation>
    </message>
    <message>
        <source>빌드 %1 아직 처리 중입니다.</source>
        <extracomment>%1 is the build number with its particle: &quot;45 가&quot;.</extracomment>
        <translation>ビルド%1はまだ処理中です。</translation>
    </message>
    <message>
        <source>%1 버전(%2)이 끝나야 새 버전을 만들 수 있습니다.</source>
        <translation>%1のバージョン (%2) が終わらないと、新しいバージョンを作成できません。</translation>
    </message>
    <message numerus="yes">
        <source>%n개 언어가 비어 있습니다: %1</source>
        <translation>
            <numerusform>%n言語が空です: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 자</source>
        <translation>
            <numerusform>%n文字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreScreenshotsSection</name>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation type="vanished">追加したファイルを外す</translation>
    </message>
    <message>
        <source>빼기 (적용할 때 App Store Connect 에서 지웁니다)</source>
        <translation type="vanished">外す (適用時にApp Store Connectから削除します)</translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없는 상태이거나 10장입니다)</source>
        <translation type="vanished">これ以上追加できません (編集できない状態か、すでに10枚です)</translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation type="vanished">ここにドロップすると%1 · %2に追加します</translation>
    </message>
    <message>
        <source>%1 · %2 에 담을 스크린샷을 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation type="vanished">%1 · %2に追加するスクリーンショットを選択してください (ファイル名の順に追加します)</translation>
    </message>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation type="vanished">PNG・JPEG画像 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>%1 · %2 스크린샷 %3장을 모두 뺄까요?</source>
        <translation type="vanished">%1 · %2のスクリーンショット%3枚をすべて外しますか?</translation>
    </message>
    <message>
        <source>「적용」을 누르기 전까지는 App Store Connect 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation type="vanished">「適用」を押すまではApp Store Connectに残っており、「この言語を元に戻す」で復元できます。</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation type="vanished">すべて削除</translation>
    </message>
    <message>
        <source>대상 OS</source>
        <translation type="vanished">対象OS</translation>
    </message>
    <message>
        <source>크기</source>
        <translation type="vanished">サイズ</translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation type="vanished">この言語を元に戻す</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷 변경만 App Store Connect 상태로 되돌립니다</source>
        <translation type="vanished">この言語・サイズのスクリーンショットの変更だけをApp Store Connectの状態に戻します</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷을 모두 뺍니다. 「적용」을 누를 때 App Store Connect 에서 지웁니다.</source>
        <translation type="vanished">この言語・サイズのスクリーンショットをすべて外します。「適用」を押したときにApp Store Connectから削除します。</translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation type="vanished">ファイルを追加…</translation>
    </message>
    <message>
        <source>격자</source>
        <translation type="vanished">グリッド</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation type="vanished">ギャラリー</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation type="vanished">サムネイルのサイズ</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation type="vanished">ドラッグして並べ替え</translation>
    </message>
    <message>
        <source>이 앱은 %1 버전만 있습니다. 다른 OS 는 App Store Connect 에서 플랫폼을 추가한 뒤 새 버전을 만드세요.</source>
        <translation type="vanished">このアプリには%1のバージョンしかありません。他のOSは、App Store Connectでプラットフォームを追加してから新しいバージョンを作成してください。</translation>
    </message>
    <message>
        <source>고르면 그 OS 의 최신 버전으로 바뀝니다</source>
        <translation type="vanished">選択すると、そのOSの最新バージョンに切り替わります</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="vanished">%1 · %2</translation>
    </message>
    <message>
        <source>%1 · 알파 없음 · 10장까지</source>
        <translation type="vanished">%1 · アルファなし · 10枚まで</translation>
    </message>
    <message>
        <source>%1 규격으로 담습니다 — 크기가 다르면 맞춰서 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation type="vanished">%1のサイズで追加します — サイズが異なる場合は調整して追加します。%2からドラッグしても構いません。「適用」を押したときにアップロードします。</translation>
    </message>
    <message>
        <source>적용하지 않은 스크린샷 변경이 있습니다</source>
        <translation type="vanished">未適用のスクリーンショットの変更があります</translation>
    </message>
    <message>
        <source>%1 상태에서는 스크린샷을 바꿀 수 없습니다.</source>
        <translation type="vanished">%1の状態ではスクリーンショットを変更できません。</translation>
    </message>
    <message>
        <source>이 언어의 스크린샷 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 App Store Connect 에 반영됩니다.</source>
        <translation type="vanished">この言語のスクリーンショットの変更はまだ送信していません。右上の「適用」を押すと、テキストと一緒にApp Store Connectに反映されます。</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation type="vanished">スクリーンショット %1</translation>
    </message>
    <message>
        <source>이 언어 · 규격에는 스크린샷이 없습니다. 제출하려면 필요한 규격마다 1장 이상 있어야 합니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation type="vanished">この言語・サイズにはスクリーンショットがありません。提出するには、必要なサイズごとに1枚以上必要です。枠をクリックするか、%1からファイル・フォルダをドロップすると追加します — サイズが異なる場合は調整して追加します。</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation type="vanished">クリックで拡大表示 · ドラッグで並べ替え</translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation type="vanished">拡大表示</translation>
    </message>
</context>
<context>
    <name>StoreScreenshotsSource</name>
    <message>
        <source>%1 · %2 에 담을 스크린샷을 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation>%1 · %2に追加するスクリーンショットを選択してください (ファイル名の順に追加します)</translation>
    </message>
    <message>
        <source>%1 · %2 스크린샷 %3장을 모두 뺄까요?</source>
        <translation type="vanished">%1 · %2のスクリーンショット%3枚をすべて外しますか?</translation>
    </message>
    <message numerus="yes">
        <source>「적용」을 누르기 전까지는 App Store Connect 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>
            <numerusform>「適用」を押すまではApp Store Connectに残っており、「この言語を元に戻す」で復元できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없는 상태이거나 10장입니다)</source>
        <translation>これ以上追加できません (編集できない状態か、すでに10枚です)</translation>
    </message>
    <message>
        <source>빼기 (적용할 때 App Store Connect 에서 지웁니다)</source>
        <translation>外す (適用時にApp Store Connectから削除します)</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷 변경만 App Store Connect 상태로 되돌립니다</source>
        <translation>この言語・サイズのスクリーンショットの変更だけをApp Store Connectの状態に戻します</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷을 모두 뺍니다. 「적용」을 누를 때 App Store Connect 에서 지웁니다.</source>
        <translation>この言語・サイズのスクリーンショットをすべて外します。「適用」を押したときにApp Store Connectから削除します。</translation>
    </message>
    <message>
        <source>적용하지 않은 스크린샷 변경이 있습니다</source>
        <translation>未適用のスクリーンショットの変更があります</translation>
    </message>
    <message>
        <source>이 언어 · 규격에는 스크린샷이 없습니다. 제출하려면 필요한 규격마다 1장 이상 있어야 합니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation>この言語・サイズにはスクリーンショットがありません。提出するには、必要なサイズごとに1枚以上必要です。枠をクリックするか、%1からファイル・フォルダをドロップすると追加されます — サイズが異なる場合は合わせて追加されます。</translation>
    </message>
    <message>
        <source>%1 상태에서는 스크린샷을 바꿀 수 없습니다.</source>
        <translation>%1の状態ではスクリーンショットを変更できません。</translation>
    </message>
    <message>
        <source>이 언어의 스크린샷 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 App Store Connect 에 반영됩니다.</source>
        <translation>この言語のスクリーンショットの変更はまだ送信していません。右上の「適用」を押すと、テキストと一緒にApp Store Connectに反映されます。</translation>
    </message>
    <message>
        <source>%1 규격으로 담습니다 — 크기가 다르면 맞춰서 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation>%1のサイズで追加します — サイズが異なる場合は調整して追加します。%2からドラッグしても構いません。「適用」を押したときにアップロードします。</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>スクリーンショット %1</translation>
    </message>
    <message>
        <source>대상 OS</source>
        <translation>対象OS</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>이 앱은 %1 버전만 있습니다. 다른 OS 는 App Store Connect 에서 플랫폼을 추가한 뒤 새 버전을 만드세요.</source>
        <translation>このアプリには%1のバージョンしかありません。他のOSは、App Store Connectでプラットフォームを追加してから新しいバージョンを作成してください。</translation>
    </message>
    <message>
        <source>고르면 그 OS 의 최신 버전으로 바뀝니다</source>
        <translation>選択すると、そのOSの最新バージョンに切り替わります</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · 알파 없음 · 10장까지</source>
        <translation>%1 · アルファなし · 10枚まで</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 스크린샷 %n장을 모두 뺄까요?</source>
        <translation>
            <numerusform>%1 · %2のスクリーンショット%n枚をすべて外しますか?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreSectionItems</name>
    <message>
        <source>새 리뷰 %1</source>
        <translation>新しいレビュー %1</translation>
    </message>
</context>
<context>
    <name>StoreShotCaption</name>
    <message>
        <source>맞춤</source>
        <translation>調整済み</translation>
    </message>
    <message>
        <source>적용 완료</source>
        <translation>適用済み</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>処理に失敗</translation>
    </message>
    <message>
        <source>추가 예정</source>
        <translation>追加予定</translation>
    </message>
    <message>
        <source>다시 올림</source>
        <translation>再アップロード済み</translation>
    </message>
</context>
<context>
    <name>StoreShotCompareWindow</name>
    <message>
        <source>언어별 스크린샷</source>
        <translation>言語別のスクリーンショット</translation>
    </message>
    <message>
        <source>이 언어 편집하기</source>
        <translation>この言語を編集</translation>
    </message>
    <message>
        <source>닫기 (Esc)</source>
        <translation>閉じる (Esc)</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>%1 / %2 · 모든 언어의 같은 순서</source>
        <translation>%1 / %2 · すべての言語の同じ位置</translation>
    </message>
    <message>
        <source>순서 바꾸기 · 누르거나 Esc 로 격자로 돌아가기</source>
        <translation>並べ替え · クリックまたはEscでグリッドに戻る</translation>
    </message>
    <message>
        <source>순서 바꾸기 · 한 장을 누르면 크게 · Esc 닫기</source>
        <translation>並べ替え · 1枚をクリックすると拡大 · Escで閉じる</translation>
    </message>
    <message>
        <source>이 순서에 스크린샷 없음</source>
        <translation>この位置にスクリーンショットなし</translation>
    </message>
    <message>
        <source>이전 언어</source>
        <translation>前の言語</translation>
    </message>
    <message>
        <source>다음 언어</source>
        <translation>次の言語</translation>
    </message>
</context>
<context>
    <name>StoreShotControls</name>
    <message>
        <source>전체 삭제</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>언어 %1</source>
        <translation>言語 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n장</source>
        <translation>
            <numerusform>%1、%n枚</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreShotDropArea</name>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation>PNG・JPEG画像 (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>StoreShotGallery</name>
    <message>
        <source>전체 화면</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>전체 화면에서 언어별로 보기</source>
        <translation>フルスクリーンで言語別に表示</translation>
    </message>
    <message>
        <source>다른 언어의 같은 순서</source>
        <translation>他の言語の同じ位置</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation>クリックで拡大表示 · ドラッグで並べ替え</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>추가 예정 (적용할 때 올림)</source>
        <translation>追加予定 (適用時にアップロード)</translation>
    </message>
    <message>
        <source>적용 완료</source>
        <translation>適用済み</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>処理に失敗</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>処理完了</translation>
    </message>
    <message>
        <source>맞춤</source>
        <translation>調整済み</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>StoreShotList</name>
    <message>
        <source>순서 바꾸기: %1 · %2, 빼기: %3</source>
        <translation>並べ替え: %1 · %2、外す: %3</translation>
    </message>
    <message>
        <source>순서 바꾸기: %1 · %2</source>
        <translation>並べ替え: %1 · %2</translation>
    </message>
    <message>
        <source>빼기: %1</source>
        <translation>外す: %1</translation>
    </message>
</context>
<context>
    <name>StoreShotListBar</name>
    <message>
        <source>격자</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>ギャラリー</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation>サムネイルのサイズ</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation>ドラッグして並べ替え</translation>
    </message>
    <message>
        <source>다른 언어 고르기</source>
        <translation>別の言語を選択</translation>
    </message>
    <message>
        <source>보기 방식</source>
        <translation>表示方法</translation>
    </message>
</context>
<context>
    <name>StoreShotRemoveButton</name>
    <message>
        <source>빼기</source>
        <translation>外す</translation>
    </message>
</context>
<context>
    <name>StoreSubmitSection</name>
    <message>
        <source>빌드</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>審査メモ</translation>
    </message>
    <message>
        <source>%1 / 4000</source>
        <translation>%1 / 4000</translation>
    </message>
    <message>
        <source>노트를 고치면 머리글의 「적용할 변경」에 함께 모입니다.</source>
        <translation>メモを編集すると、ヘッダーの「適用する変更」にもまとめられます。</translation>
    </message>
    <message>
        <source>제출</source>
        <translation>提出</translation>
    </message>
    <message>
        <source>거부된 제출이 있습니다. 제출하면 그 항목을 「해결됨」으로 표시하고 같은 제출로 다시 냅니다.</source>
        <translation>リジェクトされた提出があります。提出すると、その項目を「解決済み」にして同じ提出で再提出します。</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>審査へ提出</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>今すぐリリース</translation>
    </message>
    <message>
        <source>거부 메시지 기록</source>
        <translation>リジェクトのメッセージを記録</translation>
    </message>
    <message>
        <source>거부 사유는 API 로 받을 수 없습니다. App Store Connect 에서 복사해 붙여 넣으면 활동에 남깁니다.</source>
        <translation>リジェクトの理由はAPIで取得できません。App Store Connectからコピーして貼り付けると、アクティビティに記録されます。</translation>
    </message>
    <message>
        <source>활동에 남기기</source>
        <translation>アクティビティに記録</translation>
    </message>
    <message>
        <source>App Store Connect 열기</source>
        <translation>App Store Connectを開く</translation>
    </message>
    <message>
        <source>이 플랫폼에 올린 빌드가 없습니다.</source>
        <translation>このプラットフォームにアップロードしたビルドはありません。</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>処理完了</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>追加済み</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>追加</translation>
    </message>
    <message>
        <source> 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation type="vanished"> の状態では、App Store Connectがこのフィールドをロックします。プロモーション用テキストだけはいつでも変更できます。</translation>
    </message>
    <message>
        <source>연락처: </source>
        <translation>連絡先: </translation>
    </message>
    <message>
        <source>해결됨으로 표시하고 재제출</source>
        <translation>解決済みにして再提出</translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <extracomment>%1 is the version&apos;s state: &quot;심사 대기&quot;.</extracomment>
        <translation>%1の状態では、App Store Connectがこのフィールドをロックします。プロモーション用テキストだけはいつでも変更できます。</translation>
    </message>
</context>
<context>
    <name>StoreSync</name>
    <message>
        <source>%1 · %2: 스크린샷은 10장까지입니다 (지금 %3장).</source>
        <translation>%1 · %2: スクリーンショットは10枚までです (現在 %3枚)。</translation>
    </message>
    <message>
        <source>%1 · %2: App Store Connect 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.</source>
        <translation>%1 · %2: App Store Connectでも変更されています。どちらを使用するか選択してください。</translation>
    </message>
    <message>
        <source>심사 노트: %1 / %2 자로 한도를 넘었습니다.</source>
        <translation>審査メモ: %1 / %2文字で上限を超えています。</translation>
    </message>
</context>
<context>
    <name>StoreTestFlightSection</name>
    <message>
        <source>TestFlight 읽는 중…</source>
        <translation>TestFlightを読み込んでいます…</translation>
    </message>
    <message>
        <source>새 피드백 %1</source>
        <translation>新しいフィードバック %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>クラッシュ</translation>
    </message>
    <message>
        <source>피드백</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>초대</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>처리</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>内部テスト</translation>
    </message>
    <message>
        <source>베타 심사</source>
        <translation>ベータ版審査</translation>
    </message>
    <message>
        <source>외부 테스트</source>
        <translation>外部テスト</translation>
    </message>
    <message>
        <source>그룹 %1</source>
        <translation type="vanished">グループ %1</translation>
    </message>
    <message>
        <source>배포한 그룹 없음</source>
        <translation>配信したグループなし</translation>
    </message>
    <message>
        <source>만료 D-%1</source>
        <translation type="vanished">期限まで残り%1日</translation>
    </message>
    <message>
        <source>적용하지 않은 변경</source>
        <translation>未適用の変更</translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation type="vanished">TestFlightを再読み込み</translation>
    </message>
    <message>
        <source>내부</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>외부</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>작년</source>
        <translation>昨年</translation>
    </message>
    <message>
        <source>내년</source>
        <translation>来年</translation>
    </message>
    <message numerus="yes">
        <source>%n년 전</source>
        <translation>
            <numerusform>%n年前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n년 후</source>
        <translation>
            <numerusform>%n年後</numerusform>
        </translation>
    </message>
    <message>
        <source>지난달</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation>来月</translation>
    </message>
    <message numerus="yes">
        <source>%n개월 전</source>
        <translation>
            <numerusform>%nか月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개월 후</source>
        <translation>
            <numerusform>%nか月後</numerusform>
        </translation>
    </message>
    <message>
        <source>지난주</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>다음 주</source>
        <translation>来週</translation>
    </message>
    <message numerus="yes">
        <source>%n주 전</source>
        <translation>
            <numerusform>%n週間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n주 후</source>
        <translation>
            <numerusform>%n週間後</numerusform>
        </translation>
    </message>
    <message>
        <source>어제</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>내일</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>그저께</source>
        <translation>一昨日</translation>
    </message>
    <message>
        <source>모레</source>
        <translation>明後日</translation>
    </message>
    <message numerus="yes">
        <source>%n일 전</source>
        <translation>
            <numerusform>%n日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n일 후</source>
        <translation>
            <numerusform>%n日後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n시간 전</source>
        <translation>
            <numerusform>%n時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n시간 후</source>
        <translation>
            <numerusform>%n時間後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n분 전</source>
        <translation>
            <numerusform>%n分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n분 후</source>
        <translation>
            <numerusform>%n分後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n초 전</source>
        <translation>
            <numerusform>%n秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n초 후</source>
        <translation>
            <numerusform>%n秒後</numerusform>
        </translation>
    </message>
    <message>
        <source>지금</source>
        <translation>今</translation>
    </message>
    <message numerus="yes">
        <source>그룹 %n</source>
        <translation>
            <numerusform>グループ %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>만료 D-%n</source>
        <translation>
            <numerusform>期限まで残り%n日</numerusform>
        </translation>
    </message>
    <message>
        <source>TestFlight 항목</source>
        <translation>TestFlightの項目</translation>
    </message>
</context>
<context>
    <name>StoreTextParts</name>
    <message>
        <source>내가 고친 값 유지</source>
        <translation>自分の変更を維持</translation>
    </message>
</context>
<context>
    <name>StoreTextSection</name>
    <message>
        <source>언어별</source>
        <translation>言語別</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation>フィールド別</translation>
    </message>
    <message>
        <source>이 버전 상태에서는 언어를 추가할 수 없습니다. 새 버전을 만든 뒤 추가하세요.</source>
        <translation>このバージョンの状態では言語を追加できません。新しいバージョンを作成してから追加してください。</translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 문구를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation>%1の状態では、App Store Connectがテキストをロックします。プロモーション用テキストだけはいつでも変更できます。</translation>
    </message>
    <message>
        <source>고른 언어를 채운 뒤 「적용」 하면 App Store Connect 에 그 언어가 생깁니다. 언어별 앱 이름은 지금 앱 이름(%1)으로 만들고, App Store Connect 에서 바꿀 수 있습니다. 「이 버전의 새로운 기능」은 복사하지 않습니다.</source>
        <translation>選択した言語を入力して「適用」すると、App Store Connectにその言語が作成されます。言語ごとのアプリ名は現在のアプリ名 (%1) で作成され、App Store Connectで変更できます。「このバージョンの最新情報」はコピーされません。</translation>
    </message>
    <message>
        <source>추가를 취소합니다 (아직 App Store Connect 에 적용하지 않은 언어)</source>
        <translation>追加をキャンセルします (まだApp Store Connectに適用していない言語)</translation>
    </message>
    <message>
        <source>필드</source>
        <translation>フィールド</translation>
    </message>
</context>
<context>
    <name>StoreUpload</name>
    <message>
        <source>이 버전의 Dovenrik 에는 altool 업로드가 없어 App Store 에 올릴 수 없습니다</source>
        <translation>このバージョンのDovenrikにはaltoolによるアップロードがないため、App Storeにアップロードできません</translation>
    </message>
    <message>
        <source>⏹ App Store 업로드를 취소했습니다.</source>
        <translation>⏹ App Storeへのアップロードをキャンセルしました。</translation>
    </message>
    <message>
        <source>알 수 없는 오류</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>❌ App Store 업로드 실패: %1</source>
        <translation>❌ App Storeへのアップロードに失敗: %1</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 건너뜀: %1</source>
        <translation>⚠️ Playへのアップロードをスキップ: %1</translation>
    </message>
</context>
<context>
    <name>StoreVersionMenu</name>
    <message>
        <source>버전 고르기</source>
        <translation>バージョンを選択</translation>
    </message>
</context>
<context>
    <name>SwiftUpdateTexts</name>
    <message>
        <source>pbxproj 정규식 오류</source>
        <translation>pbxprojの正規表現のエラー</translation>
    </message>
    <message>
        <source>pbxproj 객체 </source>
        <translation>pbxprojオブジェクト </translation>
    </message>
    <message>
        <source>minimumVersion %1 → %2 (major 변경)</source>
        <translation>minimumVersion %1 → %2 (majorの変更)</translation>
    </message>
    <message>
        <source>upToNextMajorVersion ≥ %1 범위 안이라 변경 없음</source>
        <translation>upToNextMajorVersion ≥ %1 の範囲内のため変更なし</translation>
    </message>
    <message>
        <source>upToNextMinorVersion ≥ %1 범위 안이라 변경 없음</source>
        <translation>upToNextMinorVersion ≥ %1 の範囲内のため変更なし</translation>
    </message>
    <message>
        <source>minimumVersion %1 → %2 (minor 변경)</source>
        <translation>minimumVersion %1 → %2 (minorの変更)</translation>
    </message>
    <message>
        <source>versionRange %1 범위 안이라 변경 없음</source>
        <translation>versionRange %1 の範囲内のため変更なし</translation>
    </message>
    <message>
        <source>exactVersion 이미 %1</source>
        <translation>exactVersionはすでに%1</translation>
    </message>
    <message>
        <source>브랜치 고정 패키지</source>
        <translation>ブランチ固定のパッケージ</translation>
    </message>
    <message>
        <source>리비전 고정 패키지</source>
        <translation>リビジョン固定のパッケージ</translation>
    </message>
    <message>
        <source>알 수 없는 requirement kind: %1</source>
        <translation>不明なrequirement kind: %1</translation>
    </message>
    <message>
        <source>Package.resolved 핀 </source>
        <translation>Package.resolvedのピン </translation>
    </message>
    <message>
        <source>resolvePackageDependencies 시간 초과 (%1초)</source>
        <translation>resolvePackageDependenciesがタイムアウト (%1秒)</translation>
    </message>
    <message>
        <source>xcodebuild resolvePackageDependencies 실패 (exit %1)</source>
        <translation>xcodebuild resolvePackageDependencies に失敗 (exit %1)</translation>
    </message>
    <message>
        <source>패키지 정보가 없습니다</source>
        <translation>パッケージの情報がありません</translation>
    </message>
    <message>
        <source>pbxproj: 패키지 참조를 찾지 못해 건너뜀</source>
        <translation>pbxproj: パッケージの参照が見つからないため、スキップ</translation>
    </message>
    <message>
        <source> — 아무 파일도 고치지 않았습니다</source>
        <translation> — ファイルは何も変更していません</translation>
    </message>
    <message>
        <source> — 이미 고친 파일: </source>
        <translation> — 変更済みのファイル: </translation>
    </message>
    <message>
        <source>Package.resolved 읽기 실패: </source>
        <translation>Package.resolvedの読み込みに失敗: </translation>
    </message>
    <message>
        <source>Package.resolved: 바뀐 값 없음 · </source>
        <translation>Package.resolved: 変更された値なし · </translation>
    </message>
    <message>
        <source>resolve 건너뜀: 프로젝트 경로 또는 스킴이 비어 있습니다</source>
        <translation>resolveをスキップ: プロジェクトのパスまたはスキームが空です</translation>
    </message>
    <message>
        <source>xcodebuild -resolvePackageDependencies -scheme %1 실행</source>
        <translation>xcodebuild -resolvePackageDependencies -scheme %1 を実行</translation>
    </message>
    <message>
        <source>resolve 완료</source>
        <translation>resolve完了</translation>
    </message>
    <message>
        <source>resolve 후 Package.resolved 버전이 %1 입니다 (목표 %2) — 다른 패키지나 프로젝트의 요구 범위를 확인하세요 · %3</source>
        <translation>resolve後のPackage.resolvedのバージョンは%1です (目標 %2) — 他のパッケージやプロジェクトが要求する範囲を確認してください · %3</translation>
    </message>
    <message>
        <source>resolve 실패 — 위 두 파일의 수정 내용을 확인하세요</source>
        <translation>resolveに失敗 — 上の2つのファイルの変更内容を確認してください</translation>
    </message>
    <message>
        <source>Package.resolved: 새 버전의 revision 을 몰라 고치지 않았습니다 (resolve 가 맞춥니다) · </source>
        <translation>Package.resolved: 新しいバージョンのrevisionが不明なため、変更しませんでした (resolveが合わせます) · </translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>시스템 오류 (errno %1)</source>
        <translation>システムエラー (errno %1)</translation>
    </message>
    <message>
        <source>허용되지 않은 작업입니다</source>
        <translation>許可されていない操作です</translation>
    </message>
    <message>
        <source>권한이 없습니다</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>파일이나 폴더가 없습니다</source>
        <translation>ファイルまたはフォルダがありません</translation>
    </message>
    <message>
        <source>이미 있습니다</source>
        <translation>すでに存在します</translation>
    </message>
    <message>
        <source>폴더가 아닙니다</source>
        <translation>フォルダではありません</translation>
    </message>
    <message>
        <source>폴더입니다</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <source>폴더가 비어 있지 않습니다</source>
        <translation>フォルダが空ではありません</translation>
    </message>
    <message>
        <source>사용 중입니다</source>
        <translation>使用中です</translation>
    </message>
    <message>
        <source>실행 중인 파일입니다</source>
        <translation>実行中のファイルです</translation>
    </message>
    <message>
        <source>디스크 공간이 부족합니다</source>
        <translation>ディスクの空き容量が足りません</translation>
    </message>
    <message>
        <source>디스크 할당량을 넘었습니다</source>
        <translation>ディスクの割り当てを超えました</translation>
    </message>
    <message>
        <source>읽기 전용 볼륨입니다</source>
        <translation>読み取り専用のボリュームです</translation>
    </message>
    <message>
        <source>다른 볼륨으로는 옮길 수 없습니다</source>
        <translation>別のボリュームには移動できません</translation>
    </message>
    <message>
        <source>입출력 오류입니다</source>
        <translation>入出力エラーです</translation>
    </message>
    <message>
        <source>링크가 너무 여러 번 이어집니다</source>
        <translation>リンクの階層が多すぎます</translation>
    </message>
    <message>
        <source>이름이 너무 깁니다</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>열린 파일이 너무 많습니다</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>메모리가 부족합니다</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>실행할 수 없는 파일 형식입니다</source>
        <translation>実行できないファイル形式です</translation>
    </message>
    <message>
        <source>잘못된 값입니다</source>
        <translation>無効な値です</translation>
    </message>
    <message>
        <source>호출이 중단되었습니다</source>
        <translation>呼び出しが中断されました</translation>
    </message>
    <message>
        <source>잠시 쓸 수 없습니다</source>
        <translation>一時的に使用できません</translation>
    </message>
    <message>
        <source>원본 파일을 열 수 없습니다</source>
        <translation>元のファイルを開けません</translation>
    </message>
    <message>
        <source>알 수 없는 오류입니다</source>
        <translation>不明なエラーです</translation>
    </message>
    <message>
        <source>읽는 중에 오류가 났습니다</source>
        <translation>読み込み中にエラーが発生しました</translation>
    </message>
    <message>
        <source>쓰는 중에 오류가 났습니다</source>
        <translation>書き込み中にエラーが発生しました</translation>
    </message>
    <message>
        <source>복구할 수 없는 오류가 났습니다</source>
        <translation>回復できないエラーが発生しました</translation>
    </message>
    <message>
        <source>시스템 자원이 부족합니다</source>
        <translation>システムリソースが足りません</translation>
    </message>
    <message>
        <source>열 수 없습니다</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>작업이 중단되었습니다</source>
        <translation>操作が中断されました</translation>
    </message>
    <message>
        <source>시간이 초과되었습니다</source>
        <translation>タイムアウトしました</translation>
    </message>
    <message>
        <source>지울 수 없습니다</source>
        <translation>削除できません</translation>
    </message>
    <message>
        <source>이름을 바꿀 수 없습니다</source>
        <translation>名前を変更できません</translation>
    </message>
    <message>
        <source>파일 안의 위치로 옮길 수 없습니다</source>
        <translation>ファイル内の位置に移動できません</translation>
    </message>
    <message>
        <source>크기를 바꿀 수 없습니다</source>
        <translation>サイズを変更できません</translation>
    </message>
    <message>
        <source>권한을 바꿀 수 없습니다</source>
        <translation>権限を変更できません</translation>
    </message>
    <message>
        <source>복사할 수 없습니다</source>
        <translation>コピーできません</translation>
    </message>
</context>
<context>
    <name>TFBuildDetail</name>
    <message>
        <source>왼쪽에서 빌드를 고르세요.</source>
        <translation>左側でビルドを選択してください。</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>アップロード %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>有効期限 %1</translation>
    </message>
    <message>
        <source>빌드 처리가 끝나면 낼 수 있습니다.</source>
        <translation>ビルドの処理が終わると提出できます。</translation>
    </message>
    <message>
        <source>처리에 실패한 빌드는 낼 수 없습니다.</source>
        <translation>処理に失敗したビルドは提出できません。</translation>
    </message>
    <message>
        <source>만료된 빌드입니다.</source>
        <translation>期限切れのビルドです。</translation>
    </message>
    <message>
        <source>수출 규정에 먼저 답해야 합니다.</source>
        <translation>先に輸出コンプライアンスに回答する必要があります。</translation>
    </message>
    <message>
        <source>외부 그룹에 배포하려면 베타 앱 심사를 통과해야 합니다.</source>
        <translation>外部グループに配信するには、ベータ版App Reviewに合格する必要があります。</translation>
    </message>
    <message>
        <source>내부 테스터는 심사 없이 바로 씁니다. 외부 그룹에 추가하면 심사에 낼 수 있습니다.</source>
        <translation>内部テスターは審査なしですぐに使用できます。外部グループに追加すると、審査に提出できます。</translation>
    </message>
    <message>
        <source>제출함 · %1. 심사를 기다리는 중입니다.</source>
        <translation>提出済み · %1。審査を待っています。</translation>
    </message>
    <message>
        <source>Apple 이 심사하고 있습니다.</source>
        <translation>Appleが審査しています。</translation>
    </message>
    <message>
        <source>거절되었습니다. App Store Connect 에서 사유를 확인하고 고친 뒤 다시 제출하세요.</source>
        <translation>リジェクトされました。App Store Connectで理由を確認し、修正してから再提出してください。</translation>
    </message>
    <message>
        <source>통과했습니다. 외부 그룹의 테스터가 설치할 수 있습니다.</source>
        <translation>合格しました。外部グループのテスターがインストールできます。</translation>
    </message>
    <message>
        <source>빌드 만료시키기</source>
        <translation>ビルドを期限切れにする</translation>
    </message>
    <message>
        <source>수출 규정 답이 없어 테스터에게 배포되지 않습니다. 앱이 HTTPS 처럼 OS 가 제공하는 암호화만 쓴다면 「암호화 안 씀」으로 답하면 됩니다.</source>
        <translation>輸出コンプライアンスの回答がないため、テスターに配信されません。アプリがHTTPSのようにOSが提供する暗号化のみを使用している場合は、「暗号化を使用しない」と回答してください。</translation>
    </message>
    <message>
        <source>암호화 안 씀으로 답하기</source>
        <translation>暗号化を使用しないと回答</translation>
    </message>
    <message>
        <source>배포한 그룹</source>
        <translation>配信したグループ</translation>
    </message>
    <message>
        <source>그룹에 추가</source>
        <translation>グループに追加</translation>
    </message>
    <message>
        <source>내부</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>외부</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>아직 어느 그룹에도 배포하지 않았습니다.</source>
        <translation>まだどのグループにも配信していません。</translation>
    </message>
    <message>
        <source>이 그룹에서 빌드 빼기</source>
        <translation>このグループからビルドを外す</translation>
    </message>
    <message>
        <source>%1 에서 빼기</source>
        <translation>%1から外す</translation>
    </message>
    <message>
        <source>베타 앱 심사</source>
        <translation>ベータ版App Review</translation>
    </message>
    <message>
        <source>심사 정보…</source>
        <translation>審査情報…</translation>
    </message>
    <message>
        <source>베타 심사에 제출</source>
        <translation>ベータ版審査に提出</translation>
    </message>
    <message>
        <source>테스터가 더 이상 이 빌드를 설치하거나 열 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation>テスターはこのビルドをインストールしたり開いたりできなくなります。元に戻せません。</translation>
    </message>
    <message>
        <source>암호화를 쓰지 않는다고 답할까요?</source>
        <translation>暗号化を使用しないと回答しますか?</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출할까요?</source>
        <translation>ベータ版App Reviewに提出しますか?</translation>
    </message>
    <message>
        <source>%1 만료시킬까요?</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>%1を期限切れにしますか?</translation>
    </message>
    <message>
        <source>%1 면제되지 않는 암호화를 쓰지 않는다고 App Store Connect 에 바로 답합니다. 답하면 테스터에게 배포할 수 있습니다.</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 는&quot;.</extracomment>
        <translation>%1は免除対象外の暗号化を使用していないと、App Store Connectにすぐに回答します。回答すると、テスターに配信できます。</translation>
    </message>
    <message>
        <source>%1 외부 테스트용 베타 앱 심사에 냅니다. 심사 정보(연락처 · 데모 계정 · 노트)가 함께 쓰입니다.</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>%1を外部テスト用のベータ版App Reviewに提出します。審査情報 (連絡先・デモアカウント・メモ) も一緒に送信されます。</translation>
    </message>
</context>
<context>
    <name>TFBuildList</name>
    <message>
        <source>만료 숨기기</source>
        <translation>期限切れを非表示</translation>
    </message>
    <message>
        <source>빌드 %1</source>
        <translation>ビルド %1</translation>
    </message>
    <message>
        <source>버전 모름</source>
        <translation>バージョン不明</translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n</source>
        <translation>
            <numerusform>ビルド %n件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFBuildsPage</name>
    <message>
        <source>아직 올린 빌드가 없습니다.</source>
        <translation>アップロードしたビルドはまだありません。</translation>
    </message>
    <message>
        <source>Xcode 나 「빌드 › 내보내기」에서 App Store Connect 로 올리면 여기 나타납니다.</source>
        <translation>Xcodeまたは「ビルド › エクスポート」からApp Store Connectにアップロードすると、ここに表示されます。</translation>
    </message>
    <message>
        <source>Xcode 가 설치된 Mac 에서 「IPA 생성」의 「Export 후 App Store Connect 업로드」를 켜고 빌드하면 여기 나타납니다.</source>
        <translation>XcodeがインストールされたMacで、「IPAを生成」の「Export後にApp Store Connectにアップロード」をオンにしてビルドすると、ここに表示されます。</translation>
    </message>
</context>
<context>
    <name>TFExternalTesterFields</name>
    <message>
        <source>이메일</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名</translation>
    </message>
    <message>
        <source>성</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>CSV 가져오기…</source>
        <translation>CSVをインポート…</translation>
    </message>
    <message>
        <source>한 줄에 한 명: 이메일, 이름, 성</source>
        <translation>1行に1人: メールアドレス、名、姓</translation>
    </message>
    <message>
        <source>초대할 테스터로 담기</source>
        <translation>招待するテスターとして追加</translation>
    </message>
    <message>
        <source>적용할 때 초대 메일이 갑니다.</source>
        <translation>適用時に招待メールが送信されます。</translation>
    </message>
    <message>
        <source>CSV · 텍스트 (*.csv *.txt)</source>
        <translation>CSV・テキスト (*.csv *.txt)</translation>
    </message>
</context>
<context>
    <name>TFExternalTesterForm</name>
    <message>
        <source>테스터 추가</source>
        <translation>テスターを追加</translation>
    </message>
</context>
<context>
    <name>TFFeedbackDetail</name>
    <message>
        <source>왼쪽에서 피드백을 고르세요.</source>
        <translation>左側でフィードバックを選択してください。</translation>
    </message>
    <message>
        <source>(의견 없음)</source>
        <translation>(コメントなし)</translation>
    </message>
    <message>
        <source>피드백 삭제</source>
        <translation>フィードバックを削除</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>충돌 로그</source>
        <translation>クラッシュログ</translation>
    </message>
    <message>
        <source>.crash 로 저장…</source>
        <translation>.crashとして保存…</translation>
    </message>
    <message>
        <source>(로그가 비어 있습니다)</source>
        <translation>(ログが空です)</translation>
    </message>
    <message>
        <source>스크린샷이 없습니다.</source>
        <translation>スクリーンショットはありません。</translation>
    </message>
    <message>
        <source>스크린샷 저장…</source>
        <translation>スクリーンショットを保存…</translation>
    </message>
    <message>
        <source>PNG 이미지 (*.png)</source>
        <translation>PNG画像 (*.png)</translation>
    </message>
    <message>
        <source>충돌 로그 (*.crash)</source>
        <translation>クラッシュログ (*.crash)</translation>
    </message>
    <message>
        <source>파일을 저장하지 못했습니다: %1</source>
        <translation>ファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>이 피드백을 지울까요?</source>
        <translation>このフィードバックを削除しますか?</translation>
    </message>
    <message>
        <source>App Store Connect 에서도 사라집니다.</source>
        <translation>App Store Connectからも削除されます。</translation>
    </message>
    <message>
        <source>충돌 로그를 불러오지 못했습니다. 이 항목을 다시 고르면 다시 읽습니다.</source>
        <translation>クラッシュログを読み込めませんでした。この項目を再度選択すると再読み込みします。</translation>
    </message>
</context>
<context>
    <name>TFFeedbackPage</name>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>피드백 %1</source>
        <translation>フィードバック %1</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>すべて既読にする</translation>
    </message>
    <message>
        <source>모든 빌드</source>
        <translation>すべてのビルド</translation>
    </message>
    <message>
        <source>아직 받은 피드백이 없습니다.</source>
        <translation>フィードバックはまだありません。</translation>
    </message>
    <message>
        <source>조건에 맞는 피드백이 없습니다.</source>
        <translation>条件に一致するフィードバックはありません。</translation>
    </message>
    <message>
        <source>새 피드백</source>
        <translation>新しいフィードバック</translation>
    </message>
</context>
<context>
    <name>TFFeedbackPicture</name>
    <message>
        <source>이미지를 불러오지 못했습니다 (링크가 만료되었을 수 있습니다 — 다시 읽기).</source>
        <translation>画像を読み込めませんでした (リンクの期限が切れている可能性があります — 再読み込みしてください)。</translation>
    </message>
</context>
<context>
    <name>TFGroupDetail</name>
    <message>
        <source>공개 링크</source>
        <translation>公開リンク</translation>
    </message>
    <message>
        <source>공개 링크 켜기</source>
        <translation>公開リンクを有効にする</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>그룹 삭제</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>받은 빌드</source>
        <translation>配信されたビルド</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>새 빌드 자동 배포</source>
        <translation>新しいビルドを自動で配信</translation>
    </message>
    <message>
        <source>켜면 링크를 받은 누구나 이 그룹의 테스터가 될 수 있습니다. 베타 심사를 통과한 빌드가 있어야 설치할 수 있습니다.</source>
        <translation>オンにすると、リンクを受け取った誰もがこのグループのテスターになれます。インストールするには、ベータ版審査に合格したビルドが必要です。</translation>
    </message>
    <message>
        <source>적용하면 링크가 만들어집니다.</source>
        <translation>適用するとリンクが作成されます。</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>공개 링크를 복사했습니다</source>
        <translation>公開リンクをコピーしました</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>인원 제한</source>
        <translation>テスターの上限</translation>
    </message>
    <message>
        <source>명</source>
        <translation type="vanished">人</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>그룹 이름 바꾸기</source>
        <translation>グループ名を変更</translation>
    </message>
    <message>
        <source>적용할 때 App Store Connect 에 반영됩니다.</source>
        <translation>適用時にApp Store Connectに反映されます。</translation>
    </message>
    <message>
        <source>「%1」 그룹을 지울까요?</source>
        <translation>グループ「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>App Store Connect 에서 바로 지웁니다. 이 그룹의 테스터는 그룹을 통해 받은 빌드를 더 이상 받지 못합니다.</source>
        <translation>App Store Connectからすぐに削除します。このグループのテスターは、グループ経由で受け取っていたビルドを受け取れなくなります。</translation>
    </message>
    <message numerus="yes">
        <source>%n명</source>
        <extracomment>The tester limit of a public link: the number stands where the field is typed in.</extracomment>
        <translation>
            <numerusform>%n人</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFGroupTesters</name>
    <message>
        <source>공개 링크</source>
        <translation>公開リンク</translation>
    </message>
    <message>
        <source>이메일</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>이름 · 이메일 검색</source>
        <translation>名前・メールアドレスを検索</translation>
    </message>
    <message>
        <source>테스터 다시 읽기</source>
        <translation>テスターを再読み込み</translation>
    </message>
    <message>
        <source>테스터 %1</source>
        <translation>テスター %1</translation>
    </message>
    <message>
        <source>조건에 맞는 테스터가 없습니다.</source>
        <translation>条件に一致するテスターはいません。</translation>
    </message>
    <message>
        <source>아직 테스터가 없습니다. 오른쪽에서 초대하세요.</source>
        <translation>テスターはまだいません。右側から招待してください。</translation>
    </message>
    <message>
        <source>테스터</source>
        <translation>テスター</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>초대 방식</source>
        <translation>招待方法</translation>
    </message>
    <message>
        <source>초대 예정</source>
        <translation>招待予定</translation>
    </message>
    <message>
        <source>초대 취소</source>
        <translation>招待を取り消す</translation>
    </message>
    <message>
        <source>%1 초대 취소</source>
        <translation>%1の招待を取り消す</translation>
    </message>
    <message>
        <source>뺄 예정</source>
        <translation>削除予定</translation>
    </message>
    <message>
        <source>%1 더 보기</source>
        <translation>さらに%1件を表示</translation>
    </message>
    <message>
        <source>초대 다시 보내기</source>
        <translation>招待を再送信</translation>
    </message>
    <message>
        <source>이메일 복사</source>
        <translation>メールアドレスをコピー</translation>
    </message>
    <message>
        <source>빼기 취소</source>
        <translation>削除を取り消す</translation>
    </message>
    <message>
        <source>그룹에서 빼기</source>
        <translation>グループから削除</translation>
    </message>
</context>
<context>
    <name>TFGroupsPage</name>
    <message>
        <source>내부 · 외부 그룹</source>
        <translation>内部・外部グループ</translation>
    </message>
    <message>
        <source>이 팀의 App Store Connect 사용자만 넣을 수 있습니다. 베타 앱 심사 없이 바로 빌드를 받습니다.</source>
        <translation>このチームのApp Store Connectユーザのみ追加できます。ベータ版App Reviewなしですぐにビルドを受け取れます。</translation>
    </message>
    <message>
        <source>누구나 이메일로 초대하거나 공개 링크로 받을 수 있습니다. 베타 앱 심사를 통과한 빌드만 받습니다.</source>
        <translation>誰でもメールで招待するか、公開リンクで参加できます。ベータ版App Reviewに合格したビルドのみ受け取れます。</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation type="vanished">%1人</translation>
    </message>
    <message>
        <source>그룹</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>새 그룹</source>
        <translation>新規グループ</translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation type="vanished">TestFlightを再読み込み</translation>
    </message>
    <message>
        <source>베타 그룹이 없습니다. 왼쪽에서 새 그룹을 만드세요.</source>
        <translation>ベータグループがありません。左側で新規グループを作成してください。</translation>
    </message>
    <message>
        <source>왼쪽에서 그룹을 고르세요.</source>
        <translation>左側でグループを選択してください。</translation>
    </message>
    <message>
        <source>내부</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>외부</source>
        <translation>外部</translation>
    </message>
    <message numerus="yes">
        <source>%n명</source>
        <translation>
            <numerusform>%n人</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFInternalTesterPicker</name>
    <message>
        <source>사용자에서 추가</source>
        <translation>ユーザから追加</translation>
    </message>
    <message>
        <source>내부 그룹에는 이 팀의 App Store Connect 사용자만 넣을 수 있습니다.</source>
        <translation>内部グループには、このチームのApp Store Connectユーザのみ追加できます。</translation>
    </message>
    <message>
        <source>이름 · 이메일 검색</source>
        <translation>名前・メールアドレスを検索</translation>
    </message>
    <message>
        <source>초대할 테스터로 담기</source>
        <translation>招待するテスターとして追加</translation>
    </message>
    <message>
        <source>추가할 수 있는 사용자가 없습니다. 모두 이 그룹에 있거나 담아 두었습니다.</source>
        <translation>追加できるユーザはいません。全員がこのグループにいるか、追加済みです。</translation>
    </message>
    <message>
        <source>%1명 선택</source>
        <translation type="vanished">%1人を選択</translation>
    </message>
    <message numerus="yes">
        <source>%n명 선택</source>
        <translation>
            <numerusform>%n人を選択</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFNewGroupSheet</name>
    <message>
        <source>새 베타 그룹</source>
        <translation>新規ベータグループ</translation>
    </message>
    <message>
        <source>그룹 이름</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>외부 — 이메일 · 공개 링크로 누구나</source>
        <translation>外部 — メールアドレス・公開リンクで誰でも</translation>
    </message>
    <message>
        <source>내부 — App Store Connect 사용자만</source>
        <translation>内部 — App Store Connectユーザのみ</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>作成</translation>
    </message>
</context>
<context>
    <name>TFReviewDetailSheet</name>
    <message>
        <source>베타 앱 심사 정보</source>
        <translation>ベータ版App Reviewの情報</translation>
    </message>
    <message>
        <source>외부 테스트 빌드를 심사할 때 Apple 이 연락하거나 로그인할 때 씁니다. 앱마다 하나입니다.</source>
        <translation>外部テストのビルドを審査する際に、Appleが連絡やサインインに使用します。アプリごとに1つです。</translation>
    </message>
    <message>
        <source>심사 정보를 읽지 못했습니다.</source>
        <translation>審査情報を読み込めませんでした。</translation>
    </message>
    <message>
        <source>완료하면 위쪽 「적용할 변경」에 담깁니다.</source>
        <translation>完了すると、上部の「適用する変更」に追加されます。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名</translation>
    </message>
    <message>
        <source>성</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>이메일</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>데모 계정</source>
        <translation>デモアカウント</translation>
    </message>
    <message>
        <source>로그인이 필요합니다</source>
        <translation>サインインが必要</translation>
    </message>
    <message>
        <source>아이디</source>
        <translation>ユーザ名</translation>
    </message>
    <message>
        <source>비밀번호</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>노트</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>App Store Connect 의 심사 정보를 읽지 못해 고친 내용을 담을 수 없습니다. 창을 닫고 다시 열어 읽은 뒤 고치세요.</source>
        <translation>App Store Connectの審査情報を読み込めなかったため、変更内容を保持できません。ウインドウを閉じて開き直し、読み込んでから編集してください。</translation>
    </message>
</context>
<context>
    <name>TFWhatsNewCard</name>
    <message>
        <source>테스트할 내용</source>
        <translation>テスト内容</translation>
    </message>
    <message>
        <source>이전 빌드에서 가져오기</source>
        <translation>以前のビルドから取り込む</translation>
    </message>
    <message>
        <source>테스터에게 자동 알림</source>
        <translation>テスターに自動で通知</translation>
    </message>
    <message>
        <source>새 빌드가 그룹에 배포되면 테스터에게 알림을 보냅니다</source>
        <translation>新しいビルドがグループに配信されると、テスターに通知を送ります</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>고친 내용은 위쪽 「적용할 변경」에 모였다가 다른 변경과 함께 적용됩니다 (%1).</source>
        <translation>変更内容は上部の「適用する変更」にまとめられ、他の変更と一緒に適用されます (%1)。</translation>
    </message>
    <message>
        <source>테스트할 내용 (%1)</source>
        <translation>テスト内容 (%1)</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>적용하지 않은 변경</source>
        <translation>未適用の変更</translation>
    </message>
    <message>
        <source>비어 있음</source>
        <translation>空</translation>
    </message>
    <message>
        <source>가져올 이전 내용이 없습니다</source>
        <translation>取り込める以前の内容がありません</translation>
    </message>
</context>
<context>
    <name>TestFlightController</name>
    <message>
        <source>TestFlight 변경 적용 중…</source>
        <translation>TestFlightの変更を適用しています…</translation>
    </message>
    <message>
        <source>TestFlight 변경을 적용했습니다</source>
        <translation>TestFlightの変更を適用しました</translation>
    </message>
    <message>
        <source>TestFlight 변경 적용</source>
        <translation>TestFlightの変更を適用</translation>
    </message>
    <message>
        <source>TestFlight 빌드 만료</source>
        <translation>TestFlightのビルドを期限切れにする</translation>
    </message>
    <message>
        <source>빌드 만료시키는 중…</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>ビルドを期限切れにしています…</translation>
    </message>
    <message>
        <source>수출 규정 답변</source>
        <translation>輸出コンプライアンスの回答</translation>
    </message>
    <message>
        <source>수출 규정 답하는 중…</source>
        <translation>輸出コンプライアンスに回答しています…</translation>
    </message>
    <message>
        <source>수출 규정에 답했습니다</source>
        <translation>輸出コンプライアンスに回答しました</translation>
    </message>
    <message>
        <source>적용하지 않은 TestFlight 변경이 있습니다. 먼저 적용하세요.</source>
        <translation>未適用のTestFlightの変更があります。先に適用してください。</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출</source>
        <translation>ベータ版App Reviewに提出</translation>
    </message>
    <message>
        <source>베타 심사에 제출하는 중…</source>
        <translation>ベータ版審査に提出しています…</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출했습니다</source>
        <translation>ベータ版App Reviewに提出しました</translation>
    </message>
    <message>
        <source> 의 내용을 가져왔습니다. 적용해야 반영됩니다.</source>
        <translation type="vanished"> の内容を取り込みました。適用すると反映されます。</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>그룹 · 테스터</source>
        <translation>グループ・テスター</translation>
    </message>
    <message>
        <source>피드백</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>피드백 지우는 중…</source>
        <translation>フィードバックを削除しています…</translation>
    </message>
    <message>
        <source>피드백을 지웠습니다</source>
        <translation>フィードバックを削除しました</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다</source>
        <translation>スクリーンショットをダウンロードできませんでした</translation>
    </message>
    <message>
        <source>TestFlight 그룹 만들기</source>
        <translation>TestFlightグループを作成</translation>
    </message>
    <message>
        <source>그룹 만드는 중…</source>
        <translation>グループを作成しています…</translation>
    </message>
    <message>
        <source>「%1」 그룹을 만들었습니다</source>
        <translation>グループ「%1」を作成しました</translation>
    </message>
    <message>
        <source>TestFlight 그룹 삭제</source>
        <translation>TestFlightグループを削除</translation>
    </message>
    <message>
        <source>그룹 지우는 중…</source>
        <translation>グループを削除しています…</translation>
    </message>
    <message>
        <source>「%1」 그룹을 지웠습니다</source>
        <translation>グループ「%1」を削除しました</translation>
    </message>
    <message>
        <source>끔 → 켬</source>
        <translation>オフ → オン</translation>
    </message>
    <message>
        <source>켬 → 끔</source>
        <translation>オン → オフ</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation>%1人</translation>
    </message>
    <message>
        <source>제한 없음</source>
        <translation>上限なし</translation>
    </message>
    <message>
        <source>테스터에게 자동 알림</source>
        <translation>テスターに自動で通知</translation>
    </message>
    <message>
        <source>테스트할 내용 · %1</source>
        <translation>テスト内容 · %1</translation>
    </message>
    <message>
        <source>TestFlight 빌드</source>
        <translation>TestFlightのビルド</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>새 빌드 자동 배포</source>
        <translation>新しいビルドを自動で配信</translation>
    </message>
    <message>
        <source>공개 링크</source>
        <translation>公開リンク</translation>
    </message>
    <message>
        <source>인원 제한</source>
        <translation>テスターの上限</translation>
    </message>
    <message>
        <source>빌드 배포</source>
        <translation>ビルドを配信</translation>
    </message>
    <message>
        <source>빌드 빼기</source>
        <translation>ビルドを外す</translation>
    </message>
    <message>
        <source>테스터 빼기</source>
        <translation>テスターを削除</translation>
    </message>
    <message>
        <source>테스터 초대</source>
        <translation>テスターを招待</translation>
    </message>
    <message>
        <source>TestFlight 그룹</source>
        <translation>TestFlightグループ</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>데모 계정</source>
        <translation>デモアカウント</translation>
    </message>
    <message>
        <source>노트</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>베타 앱 심사 정보</source>
        <translation>ベータ版App Reviewの情報</translation>
    </message>
    <message>
        <source>: 「테스트할 내용」은 %1자까지 쓸 수 있습니다.</source>
        <translation>: 「テスト内容」は%1文字まで入力できます。</translation>
    </message>
    <message>
        <source>데모 계정 암호를 %1에서 다시 읽지 못했습니다. 베타 앱 심사 정보에서 암호를 다시 입력하세요.</source>
        <translation>デモアカウントのパスワードを%1から再読み込みできませんでした。ベータ版App Reviewの情報でパスワードを再入力してください。</translation>
    </message>
    <message>
        <source>초대 다시 보내는 중…</source>
        <translation>招待を再送信しています…</translation>
    </message>
    <message>
        <source>%1 에 초대를 다시 보냈습니다</source>
        <translation>%1に招待を再送信しました</translation>
    </message>
    <message>
        <source>App Store Connect 사용자 목록을 읽지 못했습니다. 사용자 목록은 Admin 역할 키로 읽을 수 있습니다 — 이메일을 직접 입력해도 됩니다.</source>
        <translation>App Store Connectのユーザ一覧を読み込めませんでした。ユーザ一覧はAdminの役割のキーで読み込めます — メールアドレスを直接入力しても構いません。</translation>
    </message>
    <message>
        <source>이메일 주소를 확인하세요.</source>
        <translation>メールアドレスを確認してください。</translation>
    </message>
    <message>
        <source>CSV 에서 이메일을 찾지 못했습니다.</source>
        <translation>CSVにメールアドレスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>테스터 %1명을 담았습니다. 적용하면 초대합니다.</source>
        <translation>テスター%1人を追加しました。適用すると招待します。</translation>
    </message>
    <message>
        <source>%1 만료시켰습니다</source>
        <translation>%1を期限切れにしました</translation>
    </message>
    <message>
        <source>%1 이미 이 그룹에 있습니다.</source>
        <extracomment>%1 is the address with its particle: &quot;kim@example.com 은&quot;.</extracomment>
        <translation>%1はすでにこのグループにいます。</translation>
    </message>
    <message>
        <source>그룹 설정</source>
        <translation>グループ設定</translation>
    </message>
    <message>
        <source>자동 알림</source>
        <translation>自動通知</translation>
    </message>
    <message>
        <source>테스트할 내용</source>
        <translation>テスト内容</translation>
    </message>
    <message>
        <source>TestFlight 변경 일부 적용</source>
        <translation>TestFlightの変更を一部適用</translation>
    </message>
    <message>
        <source>앱이나 키를 바꿔 적용을 멈췄습니다. 보내지 않은 %1 변경은 적용을 시작한 앱의 초안에 남아 있어, 그 앱에서 다시 적용할 수 있습니다.</source>
        <translation>アプリまたはキーを変更したため、適用を停止しました。送信していない%1の変更は適用を開始したアプリの下書きに残っているため、そのアプリで再度適用できます。</translation>
    </message>
    <message>
        <source>고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation>変更内容をディスクに保存できませんでした。空き容量を確認してください。次回の編集時に再度保存します。</translation>
    </message>
    <message>
        <source>읽은 피드백 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다.</source>
        <translation>フィードバックの既読表示をディスクに保存できませんでした。空き容量を確認してください。次回の変更時に再度保存します。</translation>
    </message>
    <message>
        <source>끝나기 전에 멈춘 적용</source>
        <translation>完了前に停止した適用</translation>
    </message>
    <message>
        <source>%1 의 내용을 가져왔습니다. 적용해야 반영됩니다.</source>
        <translation>%1 の内容を取り込みました。適用すると反映されます。</translation>
    </message>
    <message>
        <source>보냈을 수 있는 것: %1</source>
        <translation>送信済みの可能性があるもの: %1</translation>
    </message>
    <message>
        <source>빼기 전에 초대가 이미 보내졌습니다: %1. 테스터 목록에서 빼세요.</source>
        <translation>取り消す前に招待はすでに送信されていました: %1。テスターの一覧から外してください。</translation>
    </message>
    <message>
        <source>지난 적용이 App Store Connect 에 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽은 뒤 적용하세요.</source>
        <translation>前回の適用がApp Store Connectに反映されたかどうか、まだわかりません。読み込み直してから適用してください。</translation>
    </message>
    <message>
        <source>App Store Connect 의 답이 오지 않아 목록을 다시 읽었습니다. %1</source>
        <translation>App Store Connectから応答がなかったため、ビルドとグループを読み込み直しました。%1</translation>
    </message>
    <message>
        <source>App Store Connect 의 답이 오지 않았고 목록도 다시 읽지 못해, 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽으면 확인합니다.</source>
        <translation>App Store Connectから応答がなく、ビルドとグループを読み込み直すこともできなかったため、反映されたかどうかまだわかりません。読み込み直すと確認します。</translation>
    </message>
    <message>
        <source>데모 계정 암호를 %1에서 읽지 못했습니다: %2 암호가 없어진 것은 아닙니다 — %3 잠금 해제하거나 실행한 뒤 「%4」 버튼을 누르세요.</source>
        <extracomment>%1 is the keyring, %2 its reason (a sentence), %3 the keyring with its particle: &quot;키링을&quot;, %4 the reload button&apos;s name.</extracomment>
        <translation>%1からデモアカウントのパスワードを読み取れませんでした: %2 パスワードが失われたわけではありません — %3のロックを解除するか起動してから、「%4」を押してください。</translation>
    </message>
    <message>
        <source>이유를 알려 주지 않았습니다.</source>
        <translation>理由は示されませんでした。</translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation>TestFlightを再読み込み</translation>
    </message>
</context>
<context>
    <name>TestFlightTexts</name>
    <message>
        <source>처리 중</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>処理に失敗</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>수출 규정 필요</source>
        <translation>輸出コンプライアンスが必要</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>内部テスト</translation>
    </message>
    <message>
        <source>베타 심사 전</source>
        <translation>ベータ版審査前</translation>
    </message>
    <message>
        <source>베타 심사 대기</source>
        <translation>ベータ版審査待ち</translation>
    </message>
    <message>
        <source>베타 심사 중</source>
        <translation>ベータ版審査中</translation>
    </message>
    <message>
        <source>베타 심사 거절</source>
        <translation>ベータ版審査でリジェクト</translation>
    </message>
    <message>
        <source>베타 심사 통과</source>
        <translation>ベータ版審査に合格</translation>
    </message>
    <message>
        <source>외부 테스트 중</source>
        <translation>外部テスト中</translation>
    </message>
    <message>
        <source>(이름 없음)</source>
        <translation>(名前なし)</translation>
    </message>
    <message>
        <source>설치함</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>수락함</source>
        <translation>承諾済み</translation>
    </message>
    <message>
        <source>초대됨</source>
        <translation>招待済み</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>초대 전</source>
        <translation>未招待</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>クラッシュ</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>테스터</source>
        <translation>テスター</translation>
    </message>
    <message>
        <source>로그인 필요 없음</source>
        <translation>サインイン不要</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다</source>
        <translation>スクリーンショットをダウンロードできませんでした</translation>
    </message>
    <message>
        <source>받은 내용이 이미지가 아닙니다.</source>
        <translation>受信した内容が画像ではありません。</translation>
    </message>
</context>
<context>
    <name>TextRules</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A label and its value, as in &quot;서명: 업로드 키&quot;; %1 is the label, %2 the value.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ToolFailureText</name>
    <message>
        <source>강제로 종료되었습니다 (SIGKILL). 메모리가 모자라면 시스템이 이렇게 끝냅니다.</source>
        <translation>強制終了されました (SIGKILL)。メモリが足りなくなると、システムはこの方法でプロセスを終了します。</translation>
    </message>
    <message>
        <source>종료 요청(SIGTERM)을 받고 끝났습니다.</source>
        <translation>終了要求 (SIGTERM) を受けて終了しました。</translation>
    </message>
    <message>
        <source>시그널 %1 끝났습니다.</source>
        <extracomment>%1 is the signal&apos;s number with its particle: &quot;6 으로&quot;.</extracomment>
        <translation>シグナル%1で終了しました。</translation>
    </message>
</context>
<context>
    <name>ToolVersions</name>
    <message>
        <source> (AGP 내장)</source>
        <translation> (AGPに内蔵)</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>휴지통을 쓸 수 없는 볼륨입니다: %1</source>
        <translation>ゴミ箱を使用できないボリュームです: %1</translation>
    </message>
    <message>
        <source>휴지통으로 옮기지 못했습니다: %1</source>
        <translation>ゴミ箱に移動できませんでした: %1</translation>
    </message>
    <message>
        <source>휴지통으로 옮기지 못했습니다: %1 (%2)</source>
        <translation>ゴミ箱に移動できませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>바로 삭제하지 못했습니다: %1 (%2)</source>
        <translation>すぐに削除できませんでした: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>UnreadableFiles</name>
    <message>
        <source>%1 · %2: %3</source>
        <extracomment>%1 is what the file holds (&quot;설정&quot;), %2 its path, %3 the system&apos;s reason.</extracomment>
        <translation>%1 · %2: %3</translation>
    </message>
    <message>
        <source>다음 파일을 읽을 수 없어 손대지 않고 그대로 둡니다. 이번 실행에서 바뀐 내용은 이 파일에 저장되지 않습니다. 파일을 읽을 수 있게 한 뒤 앱을 다시 시작하세요.</source>
        <translation>次のファイルは読み込めないため、変更せずにそのまま残します。今回の実行で変更した内容は、これらのファイルには保存されません。ファイルを読み込めるようにしてから、アプリを再起動してください。</translation>
    </message>
</context>
<context>
    <name>VendorNote</name>
    <message>
        <source>업체</source>
        <translation type="vanished">ベンダー</translation>
    </message>
    <message>
        <source>Framework정보</source>
        <translation type="vanished">Framework情報</translation>
    </message>
    <message>
        <source>설명</source>
        <translation type="vanished">説明</translation>
    </message>
    <message>
        <source>용도</source>
        <translation type="vanished">用途</translation>
    </message>
    <message>
        <source>변경</source>
        <translation type="vanished">変更</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation type="vanished">履歴</translation>
    </message>
    <message>
        <source>yyyy년 MM월 dd일</source>
        <translation type="vanished">yyyy/MM/dd</translation>
    </message>
    <message>
        <source>Framework 정보</source>
        <translation type="vanished">Framework情報</translation>
    </message>
    <message>
        <source>사용 Framework</source>
        <translation type="vanished">使用Framework</translation>
    </message>
    <message>
        <source>변경 내역</source>
        <translation type="vanished">変更履歴</translation>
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
        <translation>READMEを開く</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>변경 내역</source>
        <translation>変更履歴</translation>
    </message>
    <message>
        <source>기록 없음</source>
        <translation>記録なし</translation>
    </message>
    <message>
        <source>Package.resolved · Gradle 원격 의존성</source>
        <translation>Package.resolved・Gradleのリモート依存関係</translation>
    </message>
    <message>
        <source>· 최근 %1</source>
        <translation>· 最新 %1</translation>
    </message>
    <message>
        <source>README.md 없음</source>
        <translation>README.mdなし</translation>
    </message>
    <message>
        <source>README 가 있지만 업체 메모로 읽지 못했습니다</source>
        <translation>READMEはありますが、ベンダーのメモとして読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>VersionCatalog</name>
    <message>
        <source>gradle/libs.versions.toml 이 올바른 TOML 이 아닙니다 (%1행 %2열: %3). Gradle 도 이 파일을 읽지 못합니다.</source>
        <translation>gradle/libs.versions.tomlは正しいTOMLではありません (%1行%2列: %3)。Gradleもこのファイルを読み込めません。</translation>
    </message>
    <message>
        <source>표와 키가 %1단계를 넘게 겹쳐 있습니다</source>
        <translation>テーブルとキーが%1階層を超えて入れ子になっています</translation>
    </message>
</context>
<context>
    <name>VersionSources</name>
    <message>
        <source>저장소의 응답이 너무 느려 중단했습니다.</source>
        <translation>リポジトリの応答が遅すぎるため、中止しました。</translation>
    </message>
    <message>
        <source>저장소가 로그인을 요구합니다 — 비공개 저장소이거나 주소가 틀렸습니다.</source>
        <translation>リポジトリがサインインを求めています — 非公開のリポジトリか、アドレスが間違っています。</translation>
    </message>
    <message>
        <source>저장소를 찾지 못했습니다 — 주소를 확인하세요.</source>
        <translation>リポジトリが見つかりませんでした — アドレスを確認してください。</translation>
    </message>
    <message>
        <source>git ls-remote 실패 (exit %1)</source>
        <translation>git ls-remote 失敗 (exit %1)</translation>
    </message>
    <message>
        <source>git ls-remote 실패: %1</source>
        <translation>git ls-remote 失敗: %1</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>VeskLoadingIndicator</name>
    <message>
        <source>불러오는 중</source>
        <translation>読み込んでいます</translation>
    </message>
</context>
<context>
    <name>VeskLoadingOverlay</name>
    <message>
        <source>불러오는 중…</source>
        <translation>読み込んでいます…</translation>
    </message>
</context>
<context>
    <name>VeskSubMenuBar</name>
    <message>
        <source>하위 메뉴</source>
        <translation>サブメニュー</translation>
    </message>
</context>
<context>
    <name>VeskSubMenuStyle</name>
    <message>
        <source>탭 바 안에 펼치기</source>
        <translation>タブバーの中に展開</translation>
    </message>
    <message>
        <source>탭 바 위에 띄우기</source>
        <translation>タブバーの上に表示</translation>
    </message>
</context>
<context>
    <name>VeskSubMenuStyleMenu</name>
    <message>
        <source>하위 메뉴 모양 바꾸기</source>
        <translation>サブメニューのスタイルを変更</translation>
    </message>
    <message>
        <source>하위 메뉴 모양</source>
        <translation>サブメニューのスタイル</translation>
    </message>
</context>
<context>
    <name>WebRequest</name>
    <message>
        <source>서버가 응답하지 않습니다 (시간 초과).</source>
        <translation>サーバーが応答しません (タイムアウト)。</translation>
    </message>
    <message>
        <source>요청을 취소했습니다.</source>
        <translation>リクエストをキャンセルしました。</translation>
    </message>
    <message>
        <source>안전한 주소(https)가 아니라 보내지 않았습니다: %1</source>
        <translation>安全なアドレス (https) ではないため、送信しませんでした: %1</translation>
    </message>
    <message>
        <source>다른 서버로 넘기는 응답이라 따라가지 않았습니다.</source>
        <translation>別のサーバーにリダイレクトする応答のため、追従しませんでした。</translation>
    </message>
    <message>
        <source>네트워크 오류: %1</source>
        <translation>ネットワークエラー: %1</translation>
    </message>
    <message>
        <source>받은 내용을 파일에 쓰지 못했습니다: %1</source>
        <translation>受信した内容をファイルに書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>받을 파일을 만들지 못했습니다: %1 (%2)</source>
        <translation>ダウンロード先のファイルを作成できませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>서버가 보낸 내용이 너무 커서 받다가 멈췄습니다 (%1 바이트 넘음).</source>
        <translation>サーバーから送信された内容が大きすぎるため、ダウンロードを中止しました (%1バイト超過)。</translation>
    </message>
    <message>
        <source>인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인하세요.</source>
        <translation>インターネットに接続されていません。ネットワーク接続を確認してください。</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>읽지 않은 기록 %1개</source>
        <translation>履歴に未読 %1 件</translation>
    </message>
</context>
<context>
    <name>WriteBehind</name>
    <message>
        <source>읽을 수 없는 파일을 옆에 남겨 두지 못했습니다</source>
        <translation>読み込めないファイルを隣に残せませんでした</translation>
    </message>
</context>
<context>
    <name>ZipError</name>
    <message>
        <source>zip 형식이 아닙니다</source>
        <translation>zip形式ではありません</translation>
    </message>
    <message>
        <source>zip 파일이 잘렸습니다</source>
        <translation>zipファイルが途中で切れています</translation>
    </message>
    <message>
        <source>zip 목록과 실제 항목이 서로 다릅니다</source>
        <translation>zipの一覧と実際の項目が一致しません</translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다: %1 (%2)</source>
        <translation>ファイルを読み込めませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>파일을 열지 못했습니다: %1 (%2)</source>
        <translation>ファイルを開けませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>ファイルを書き込めませんでした: %1 (%2)</translation>
    </message>
</context>
</TS>
