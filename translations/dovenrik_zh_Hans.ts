<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="ko">
<context>
    <name></name>
    <message>
        <source>기본 언어 설정</source>
        <translation type="vanished">默认语言</translation>
    </message>
    <message>
        <source>스토어 설명이 없음</source>
        <translation type="vanished">没有商品详情</translation>
    </message>
    <message>
        <source>모든 언어에 %1</source>
        <translation type="vanished">所有语言均有%1</translation>
    </message>
    <message>
        <source>언어 없음</source>
        <translation type="vanished">没有语言</translation>
    </message>
    <message>
        <source>%1개 언어</source>
        <translation type="vanished">%1 种语言</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation type="vanished">图标</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation type="vanished">置顶大图</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation type="vanished">手机屏幕截图</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation type="vanished">所有语言</translation>
    </message>
    <message>
        <source>테스트 트랙 배포</source>
        <translation type="vanished">测试轨道发布</translation>
    </message>
    <message>
        <source>%1개 트랙</source>
        <translation type="vanished">%1 个轨道</translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="vanished">无</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation type="vanished">正式版发布</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation type="vanished">发布完成</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation type="vanished">应用更改</translation>
    </message>
    <message>
        <source>적용하지 않은 변경 %1개</source>
        <translation type="vanished">未应用的更改：%1 项</translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation type="vanished">没有待处理的更改</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰</source>
        <translation type="vanished">未回复的评论</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1 个</translation>
    </message>
    <message>
        <source>올릴 버전을 고르세요.</source>
        <translation type="vanished">请选择要发布的版本。</translation>
    </message>
    <message>
        <source>이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요.</source>
        <translation type="vanished">此 App Bundle 尚未上传到此应用。请先上传 AAB。</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다.</source>
        <translation type="vanished">分阶段发布比例必须大于 0 且小于 1。</translation>
    </message>
    <message>
        <source>배포 중인 릴리스가 없어 중단할 것이 없습니다.</source>
        <translation type="vanished">没有正在发布的版本，无需暂停。</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation type="vanished">请应用 %1 项更改</translation>
    </message>
    <message>
        <source>적용하면 Google Play 에 바로 반영되고, 커밋하면 검토로 나갑니다.</source>
        <translation type="vanished">应用后会立即更新到 Google Play；提交后会发送以供审核。</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation type="vanished">查看待应用的更改</translation>
    </message>
    <message>
        <source>스토어 설명이 없습니다</source>
        <translation type="vanished">没有商品详情</translation>
    </message>
    <message>
        <source>Play 는 앱 이름 · 설명을 언어별로 하나씩 갖습니다.</source>
        <translation type="vanished">Play 为每种语言分别保存一个应用名称和说明。</translation>
    </message>
    <message>
        <source>문구 쓰기</source>
        <translation type="vanished">撰写文字</translation>
    </message>
    <message>
        <source>아이콘이 없는 언어가 있습니다</source>
        <translation type="vanished">部分语言没有图标</translation>
    </message>
    <message>
        <source>아이콘은 언어마다 따로 올립니다.</source>
        <translation type="vanished">图标需按语言分别上传。</translation>
    </message>
    <message>
        <source>이미지 보기</source>
        <translation type="vanished">查看图片</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다</source>
        <translation type="vanished">部分语言没有屏幕截图</translation>
    </message>
    <message>
        <source>Play 는 휴대전화 스크린샷을 언어마다 따로 받습니다.</source>
        <translation type="vanished">Play 按语言分别接收手机屏幕截图。</translation>
    </message>
    <message>
        <source>긴 설명을 채우세요</source>
        <translation type="vanished">请填写完整说明</translation>
    </message>
    <message>
        <source>비어 있는 언어가 있습니다.</source>
        <translation type="vanished">部分语言为空。</translation>
    </message>
    <message>
        <source>테스트 트랙에 배포된 것이 없습니다</source>
        <translation type="vanished">尚未在测试轨道上发布任何内容</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 올려 먼저 써 보세요.</source>
        <translation type="vanished">请先发布到内部测试轨道试用。</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation type="vanished">查看轨道</translation>
    </message>
    <message>
        <source>프로덕션에 배포된 것이 없습니다</source>
        <translation type="vanished">尚未发布任何内容到正式版</translation>
    </message>
    <message>
        <source>테스트에서 확인한 버전을 프로덕션에 올리세요.</source>
        <translation type="vanished">请将测试过的版本发布到正式版。</translation>
    </message>
    <message>
        <source>문제가 없으면 비율을 올리거나 100%로 마무리하세요.</source>
        <translation type="vanished">如果没有问题，请提高比例或以 100% 完成发布。</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰 %1개</source>
        <translation type="vanished">未回复的评论：%1 条</translation>
    </message>
    <message>
        <source>리뷰에 답하면 사용자에게 알림이 갑니다.</source>
        <translation type="vanished">回复评论后，用户会收到通知。</translation>
    </message>
    <message>
        <source>리뷰 보기</source>
        <translation type="vanished">查看评论</translation>
    </message>
    <message>
        <source>배포된 상태입니다</source>
        <translation type="vanished">已发布</translation>
    </message>
    <message>
        <source>고친 것이 없으면 이렇게 유지됩니다.</source>
        <translation type="vanished">如不更改，将保持此状态。</translation>
    </message>
    <message>
        <source>시작하기 전</source>
        <translation type="vanished">开始之前</translation>
    </message>
    <message>
        <source>앱 콘텐츠 — 선언</source>
        <translation type="vanished">应用内容 — 声明</translation>
    </message>
    <message>
        <source>스토어에 보이는 정보</source>
        <translation type="vanished">商店中显示的信息</translation>
    </message>
    <message>
        <source>테스트와 출시</source>
        <translation type="vanished">测试和发布</translation>
    </message>
    <message>
        <source>기본 언어 등록정보</source>
        <translation type="vanished">主要商品详情</translation>
    </message>
    <message>
        <source>스크린샷 %1장 더</source>
        <translation type="vanished">还需 %1 张屏幕截图</translation>
    </message>
    <message>
        <source>앱 번들 %1개가 올라가 있습니다.</source>
        <translation type="vanished">已上传 %1 个 App Bundle。</translation>
    </message>
    <message>
        <source>이 앱이 Google Play 에서 앱 정보를 읽었습니다 — 연결이 됐습니다.</source>
        <translation type="vanished">已从 Google Play 读取应用详情 — 连接正常。</translation>
    </message>
    <message>
        <source>연락처 이메일이 있습니다. 카테고리 · 태그는 API 로 읽을 수 없어 Play Console 에서 확인하세요.</source>
        <translation type="vanished">已设置联系电子邮件地址。类别和标签无法通过 API 读取，请在 Play 管理中心中检查。</translation>
    </message>
    <message>
        <source>남은 것: %1</source>
        <translation type="vanished">缺少：%1</translation>
    </message>
    <message>
        <source>기본 언어의 앱 이름 · 설명, 아이콘, 그래픽 이미지, 스크린샷이 모두 있습니다.</source>
        <translation type="vanished">默认语言的应用名称、说明、图标、图片和屏幕截图均已齐全。</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 릴리스가 있습니다.</source>
        <translation type="vanished">内部测试轨道中有版本。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙(%1)에 릴리스가 있습니다.</source>
        <translation type="vanished">封闭式测试轨道（%1）中有版本。</translation>
    </message>
    <message>
        <source>프로덕션 트랙에서 배포 중인 릴리스가 있습니다.</source>
        <translation type="vanished">正式版轨道中有正在发布的版本。</translation>
    </message>
    <message>
        <source>CSV 형식이 아닙니다. Play Console 「데이터 보안」 에서 내보낸 파일을 쓰세요.</source>
        <translation type="vanished">不是 CSV 格式。请使用从 Play 管理中心“数据安全”导出的文件。</translation>
    </message>
    <message>
        <source>릴리스 반영하는 중…</source>
        <translation type="vanished">正在更新版本…</translation>
    </message>
    <message>
        <source>%1 트랙 상태 변경</source>
        <translation type="vanished">更改 %1 轨道状态</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation type="vanished">在 %1 轨道上发布</translation>
    </message>
    <message>
        <source>단계적 출시를 중단했습니다.</source>
        <translation type="vanished">已暂停分阶段发布。</translation>
    </message>
    <message>
        <source>%1 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation type="vanished">已应用到 %1 轨道。可能需要几小时才会生效。</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation type="vanished">软件包名称为空。请填写屏幕上方的软件包名称字段。</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation type="vanished">请输入新封闭式测试轨道的名称。</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요.</source>
        <translation type="vanished">已存在同名轨道。请使用其他名称或选择现有轨道。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만드는 중…</source>
        <translation type="vanished">正在创建封闭式测试轨道…</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation type="vanished">创建封闭式测试轨道 %1</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙을 만들었습니다.</source>
        <translation type="vanished">已创建封闭式测试轨道 %1。</translation>
    </message>
    <message>
        <source>이 서비스 계정으로는 리뷰를 볼 수 없습니다. Play Console 의 사용자 및 권한에서 「답변 달기」 권한을 확인하세요.</source>
        <translation type="vanished">此服务账号无法查看评论。请在 Play 管理中心的“用户和权限”中检查“回复评价”权限。</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation type="vanished">正在发布回复…</translation>
    </message>
    <message>
        <source>리뷰에 답변</source>
        <translation type="vanished">回复评论</translation>
    </message>
    <message>
        <source>답변을 보냈습니다.</source>
        <translation type="vanished">已发送回复。</translation>
    </message>
    <message>
        <source>연락처를 읽는 중…</source>
        <translation type="vanished">正在读取联系方式…</translation>
    </message>
    <message>
        <source>연락처를 저장하는 중…</source>
        <translation type="vanished">正在保存联系方式…</translation>
    </message>
    <message>
        <source>연락처 변경</source>
        <translation type="vanished">更改联系方式</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation type="vanished">Google Play 不会自动将此更改发送以供审核，因此仅作了保存。请在 Play 管理中心的“发布概览”中点击“发送更改以供审核”（例如有被拒的更新时）。</translation>
    </message>
    <message>
        <source>연락처를 저장했습니다.</source>
        <translation type="vanished">已保存联系方式。</translation>
    </message>
    <message>
        <source>데이터 보안을 올리는 중…</source>
        <translation type="vanished">正在上传数据安全信息…</translation>
    </message>
    <message>
        <source>데이터 보안 CSV 올림</source>
        <translation type="vanished">上传数据安全 CSV</translation>
    </message>
    <message>
        <source>올린 내용은 Play Console 「앱 콘텐츠 › 데이터 보안」 에서 확인하세요. Google Play 는 이 정보를 앱 검토 때 함께 검토합니다.</source>
        <translation type="vanished">请在 Play 管理中心的“应用内容 › 数据安全”中查看上传的内容。Google Play 会在审核应用时一并审核此信息。</translation>
    </message>
    <message>
        <source>데이터 보안을 올렸습니다.</source>
        <translation type="vanished">已上传数据安全信息。</translation>
    </message>
    <message>
        <source>홈</source>
        <translation type="vanished">首页</translation>
    </message>
    <message>
        <source>문구</source>
        <translation type="vanished">文字</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation type="vanished">图片</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation type="vanished">轨道</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation type="vanished">评论</translation>
    </message>
    <message>
        <source>앱 설정</source>
        <translation type="vanished">应用设置</translation>
    </message>
    <message>
        <source>언어별</source>
        <translation type="vanished">按语言</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation type="vanished">按字段</translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴</source>
        <translation type="vanished">来自 Google Play</translation>
    </message>
    <message>
        <source>저장하고 검토에 보내는 중…</source>
        <translation type="vanished">正在保存并发送以供审核…</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation type="vanished">在 Google Play 上保存并审核</translation>
    </message>
    <message>
        <source>Google Play 가 이 언어를 추가하지 않았습니다: %1. Play 가 지원하는 언어인지 확인하세요.</source>
        <translation type="vanished">Google Play 未添加此语言：%1。请确认 Play 支持该语言。</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 검토에 보냈습니다.</source>
        <translation type="vanished">已保存到 Google Play 并发送以供审核。</translation>
    </message>
    <message>
        <source>Google Play 에 저장했습니다.</source>
        <translation type="vanished">已保存到 Google Play。</translation>
    </message>
    <message>
        <source>이 언어에는 스토어 설명이 없어 이미지를 붙일 수 없습니다. 먼저 문구를 만드세요.</source>
        <translation type="vanished">此语言没有商品详情，无法添加图片。请先撰写文字。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation type="vanished">只能上传 PNG 或 JPEG。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation type="vanished">只能添加 PNG 或 JPEG：%1</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 이미지가 없습니다.</source>
        <translation type="vanished">拖放的项目中没有 PNG 或 JPEG 图片。</translation>
    </message>
    <message>
        <source>%1 의 이 자리를 대신할 이미지를 고르세요 (Play 는 순서 변경 API 가 없어 지우고 다시 올립니다)</source>
        <translation type="vanished">请选择一张图片替换 %1 中的这一张（Play 没有调整顺序的 API，会删除后重新上传）</translation>
    </message>
    <message>
        <source>고른 파일을 이 종류에 쓸 수 없습니다. PNG 또는 JPEG 이미지를 고르세요.</source>
        <translation type="vanished">所选文件不能用于此类别。请选择 PNG 或 JPEG 图片。</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중… %2 / %3</source>
        <translation type="vanished">正在下载%1图片… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 이미지는 받을 주소가 없어 가져올 수 없습니다. 다시 읽은 뒤 해 보세요.</source>
        <translation type="vanished">%1的图片没有下载地址，无法导入。请重新读取后再试。</translation>
    </message>
    <message>
        <source> — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation type="vanished"> — 请用“替换”导入，或移除几张。</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중…</source>
        <translation type="vanished">正在下载%1图片…</translation>
    </message>
    <message>
        <source>이미지를 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation type="vanished">无法下载图片。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>%1장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요.</source>
        <translation type="vanished">有 %1 张图片无法确认与 Google Play 上的原图是同一文件。下载的可能比原图小；如有原始文件，请改用原始文件。</translation>
    </message>
    <message>
        <source>%1장은 받을 주소가 없어 뺐습니다.</source>
        <translation type="vanished">已略过 %1 张没有下载地址的图片。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다.</source>
        <translation type="vanished">已从%1导入 %2 张图片。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.</source>
        <translation type="vanished">已从%1导入 %2 张图片。点击“保存并审核”时上传。</translation>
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
        <translation type="vanished">%1 年后</translation>
    </message>
    <message>
        <source>지난달</source>
        <translation type="vanished">上个月</translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation type="vanished">下个月</translation>
    </message>
    <message>
        <source>%1개월 전</source>
        <translation type="vanished">%1 个月前</translation>
    </message>
    <message>
        <source>%1개월 후</source>
        <translation type="vanished">%1 个月后</translation>
    </message>
    <message>
        <source>지난주</source>
        <translation type="vanished">上周</translation>
    </message>
    <message>
        <source>다음 주</source>
        <translation type="vanished">下周</translation>
    </message>
    <message>
        <source>%1주 전</source>
        <translation type="vanished">%1 周前</translation>
    </message>
    <message>
        <source>%1주 후</source>
        <translation type="vanished">%1 周后</translation>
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
        <translation type="vanished">后天</translation>
    </message>
    <message>
        <source>%1일 전</source>
        <translation type="vanished">%1 天前</translation>
    </message>
    <message>
        <source>%1일 후</source>
        <translation type="vanished">%1 天后</translation>
    </message>
    <message>
        <source>%1시간 전</source>
        <translation type="vanished">%1 小时前</translation>
    </message>
    <message>
        <source>%1시간 후</source>
        <translation type="vanished">%1 小时后</translation>
    </message>
    <message>
        <source>%1분 전</source>
        <translation type="vanished">%1 分钟前</translation>
    </message>
    <message>
        <source>%1분 후</source>
        <translation type="vanished">%1 分钟后</translation>
    </message>
    <message>
        <source>%1초 전</source>
        <translation type="vanished">%1 秒前</translation>
    </message>
    <message>
        <source>%1초 후</source>
        <translation type="vanished">%1 秒后</translation>
    </message>
    <message>
        <source>지금</source>
        <translation type="vanished">刚刚</translation>
    </message>
    <message>
        <source>단계적 출시 %1</source>
        <translation type="vanished">分阶段发布 %1</translation>
    </message>
    <message>
        <source>중단할 수 있는 것은 지금 나가고 있는 versionCode %1 입니다.</source>
        <translation type="vanished">只能暂停当前正在发布的 versionCode %1。</translation>
    </message>
    <message>
        <source>단계적 출시 %1 입니다</source>
        <translation type="vanished">分阶段发布：%1</translation>
    </message>
    <message>
        <source>%1 최대 %2장까지입니다. 지금 %3장이라 %4장만 더 담을 수 있습니다</source>
        <extracomment>%1 is the image kind with its particle: &quot;휴대전화 스크린샷은&quot;.</extracomment>
        <translation type="vanished">%1最多 %2 张。当前已有 %3 张，只能再添加 %4 张</translation>
    </message>
    <message>
        <source>아직 읽지 않음</source>
        <translation type="vanished">尚未读取</translation>
    </message>
    <message>
        <source>「%1」에서: %2</source>
        <extracomment>%1 is the section whose action failed, as the section bar names it: &quot;이미지&quot;.</extracomment>
        <translation type="vanished">在“%1”中：%2</translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서 지우지 못해 남아 있습니다. Play Console 에서 지우세요.
%2</source>
        <translation type="vanished">保存期间移除的语言 %1 未能从 Google Play 中删除，仍然保留。请在 Play 管理中心中删除。
%2</translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서도 지웠습니다.</source>
        <translation type="vanished">保存期间移除的语言 %1 也已从 Google Play 中删除。</translation>
    </message>
</context>
<context>
    <name>APKArchiveExporter</name>
    <message>
        <source>※ Gradle 이 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다</source>
        <translation>※ Gradle 已结束，但输出管道未关闭，不再等待剩余输出</translation>
    </message>
    <message>
        <source>· gradle 성공 (exit 0)</source>
        <translation>· gradle 成功（exit 0）</translation>
    </message>
    <message>
        <source>· 업로드 진행 %1% (%2/%3)</source>
        <translation>· 上传进度 %1%（%2/%3）</translation>
    </message>
    <message>
        <source>(트랙 없음)</source>
        <translation>（无轨道）</translation>
    </message>
    <message>
        <source>(패키지 이름 없음)</source>
        <translation>（无软件包名称）</translation>
    </message>
    <message>
        <source>업로드: Google Play · %1 · %2</source>
        <translation>上传：Google Play · %1 · %2</translation>
    </message>
    <message>
        <source>※ 변형 폴더에서 찾지 못해 전체 검색으로 찾았습니다</source>
        <translation>※ 未在变体文件夹中找到，已通过全局搜索找到</translation>
    </message>
    <message>
        <source>변형 폴더: %1</source>
        <translation>变体文件夹：%1</translation>
    </message>
    <message>
        <source>산출물: %1</source>
        <translation>产物：%1</translation>
    </message>
    <message>
        <source>⚠️ 분할 APK %1개 중 %2 만 복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 (splits 의 universalApk 를 켜세요)</source>
        <translation type="vanished">⚠️ %1 个拆分 APK 中只复制了 %2 · 无法安装到其他 ABI 的设备上（请开启 splits 的 universalApk）</translation>
    </message>
    <message>
        <source>⚠️ 변형 폴더에 산출물이 %1개 있어 %2 만 복사했습니다</source>
        <translation type="vanished">⚠️ 变体文件夹中有 %1 个产物，只复制了 %2</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>产物文件名不能包含文件夹分隔符或“..”：%1</translation>
    </message>
    <message>
        <source>산출물 폴더를 만들 수 없습니다: %1</source>
        <translation>无法创建产物文件夹：%1</translation>
    </message>
    <message>
        <source>산출물을 복사하지 못했습니다: %1 (%2)</source>
        <translation>无法复制产物：%1（%2）</translation>
    </message>
    <message>
        <source>%1 파일명: %2</source>
        <translation>%1 文件名：%2</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>已复制：%1</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 건너뜀: %1</source>
        <translation>⚠️ 已跳过 Play 上传：%1</translation>
    </message>
    <message>
        <source>⚠️ Google Play 업로드를 쓸 수 없습니다</source>
        <translation>⚠️ 无法使用 Google Play 上传</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 실패: %1</source>
        <translation>⚠️ Play 上传失败：%1</translation>
    </message>
    <message>
        <source>※ %1 없음: %2</source>
        <translation>※ 没有 %1：%2</translation>
    </message>
    <message>
        <source>⚠️ 예전 %1 삭제 실패: %2</source>
        <translation>⚠️ 删除旧的 %1 失败：%2</translation>
    </message>
    <message>
        <source>⚠️ %1 복사 실패: %2</source>
        <translation>⚠️ 复制 %1 失败：%2</translation>
    </message>
    <message>
        <source>※ 「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt · 네이티브 심볼은 올리지 않습니다</source>
        <translation>※ “保留 mapping.txt 和符号”已关闭，不上传 mapping.txt 和原生符号</translation>
    </message>
    <message>
        <source>※ Kotlin/Java target 강제 안 함 — 프로젝트 compileOptions/kotlinOptions 유지</source>
        <translation>※ 不强制 Kotlin/Java target — 保留项目的 compileOptions/kotlinOptions</translation>
    </message>
    <message>
        <source>※ Kotlin/Java toolchain %1 강제 (init-script)</source>
        <translation>※ 强制使用 Kotlin/Java toolchain %1（init-script）</translation>
    </message>
    <message>
        <source>⚠️ JVM %1 init-script 생성 실패 — 프로젝트 기본 JVM 설정을 사용합니다.</source>
        <translation>⚠️ 创建 JVM %1 init-script 失败 — 使用项目默认的 JVM 设置。</translation>
    </message>
    <message>
        <source>clean 선행</source>
        <translation>先执行 clean</translation>
    </message>
    <message>
        <source>빌드 옵션: %1</source>
        <translation>构建选项：%1</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Gradle 작업: %1</source>
        <translation>Gradle 任务：%1</translation>
    </message>
    <message>
        <source>⚠️ Gradle 이 시그널 %1 끝났습니다</source>
        <extracomment>%1 is the signal&apos;s number with its particle: &quot;9 로&quot;.</extracomment>
        <translation>⚠️ Gradle 因信号 %1 结束</translation>
    </message>
    <message>
        <source>※ %1 이번 빌드에서 만들어지지 않아(예전 빌드 파일) 쓰지 않습니다: %2</source>
        <extracomment>%1 is the file with its particle: &quot;native-debug-symbols.zip 은&quot;.</extracomment>
        <translation>※ %1 不是本次构建生成的（旧构建文件），不使用：%2</translation>
    </message>
    <message>
        <source>※ 예전 빌드의 %1 지웠습니다</source>
        <extracomment>%1 is the file with its particle: &quot;native-debug-symbols.zip 을&quot;.</extracomment>
        <translation>※ 已删除旧构建的 %1</translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 분할 APK %n개 중 %1 만 복사했습니다 · 다른 ABI 기기에는 설치되지 않습니다 (splits 의 universalApk 를 켜세요)</source>
        <translation>
            <numerusform>⚠️ 仅复制了 %n 个拆分 APK 中的 %1，因此无法安装到其他 ABI 的设备上（请开启 splits 中的 universalApk）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 변형 폴더에 산출물이 %n개 있어 %1 만 복사했습니다</source>
        <translation>
            <numerusform>⚠️ 变体文件夹中有 %n 个产物，仅复制了 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKBuildError</name>
    <message>
        <source>build/outputs 에서 .%1 산출물을 찾지 못했습니다. Gradle 로그를 확인하세요.</source>
        <translation>在 build/outputs 中找不到 .%1 产物。请查看 Gradle 日志。</translation>
    </message>
    <message>
        <source>Gradle 빌드 실패 (exit %1). 로그를 확인하세요.</source>
        <translation>Gradle 构建失败（exit %1）。请查看日志。</translation>
    </message>
    <message>
        <source>gradlew 또는 gradle 실행 파일을 찾지 못했습니다. 프로젝트 루트에 gradlew 가 있는지 확인하세요.</source>
        <translation>找不到 gradlew 或 gradle 可执行文件。请确认项目根目录中有 gradlew。</translation>
    </message>
    <message>
        <source>Android application 모듈을 찾지 못했습니다.</source>
        <translation>找不到 Android application 模块。</translation>
    </message>
    <message>
        <source>사용할 JDK 를 선택하세요. 설치된 JDK 가 없으면 Android Studio 또는 Temurin 을 설치하세요.</source>
        <translation>请选择要使用的 JDK。如果没有安装 JDK，请安装 Android Studio 或 Temurin。</translation>
    </message>
    <message>
        <source>Gradle 빌드 실패 (exit %1): %2 · 로그를 확인하세요.</source>
        <translation>Gradle 构建失败（exit %1，详见日志）：%2</translation>
    </message>
</context>
<context>
    <name>APKEnvironmentCard</name>
    <message>
        <source>… 외 %1개</source>
        <translation type="vanished">… 另有 %1 个</translation>
    </message>
    <message>
        <source>AAB (bundle · Play 업로드)</source>
        <translation>AAB（用于上传到 Play 的 bundle）</translation>
    </message>
    <message>
        <source>Play 업로드는 AAB 만</source>
        <translation>Play 上传仅限 AAB</translation>
    </message>
    <message>
        <source>Google Play 업로드는 AAB 에서만 합니다. AAB 를 고르면 업로드 설정이 나타납니다</source>
        <translation>Google Play 上传只接受 AAB。选择 AAB 后会显示上传设置</translation>
    </message>
    <message>
        <source>산출물</source>
        <translation>产物</translation>
    </message>
    <message>
        <source>검색 중…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>설치된 JDK 없음</source>
        <translation>未安装 JDK</translation>
    </message>
    <message>
        <source>Android Studio 또는 Temurin 등 JDK 를 설치한 뒤 새로고침하세요.</source>
        <translation>请安装 Android Studio 或 Temurin 等 JDK，然后刷新。</translation>
    </message>
    <message>
        <source>프로젝트: </source>
        <translation>项目： </translation>
    </message>
    <message>
        <source>프로젝트 값으로</source>
        <translation>使用项目值</translation>
    </message>
    <message>
        <source>프로젝트 설정에서 고른 JDK 로 되돌립니다</source>
        <translation>恢复为项目设置中选择的 JDK</translation>
    </message>
    <message>
        <source>선택한 JDK 로 toolchain·jvmTarget 강제</source>
        <translation>强制 toolchain 和 jvmTarget 使用所选 JDK</translation>
    </message>
    <message>
        <source>프로젝트의 compileOptions/kotlinOptions 를 init-script 로 덮어씁니다</source>
        <translation>用 init-script 覆盖项目的 compileOptions/kotlinOptions</translation>
    </message>
    <message>
        <source>Gradle 작업</source>
        <translation>Gradle 任务</translation>
    </message>
    <message>
        <source>clean 먼저</source>
        <translation>先执行 clean</translation>
    </message>
    <message>
        <source>assemble 전에 :모듈:clean 을 실행합니다</source>
        <translation>在 assemble 之前运行 :模块:clean</translation>
    </message>
    <message>
        <source>--offline · 의존성을 내려받지 않고 캐시만 씁니다</source>
        <translation>--offline · 只使用缓存，不下载依赖项</translation>
    </message>
    <message>
        <source>--no-daemon · 데몬 없이 1회성 프로세스로 빌드합니다</source>
        <translation>--no-daemon · 不使用守护进程，在一次性进程中构建</translation>
    </message>
    <message>
        <source>프로젝트 값</source>
        <translation>项目值</translation>
    </message>
    <message>
        <source>MB · 비우면 gradle.properties 의 org.gradle.jvmargs 사용</source>
        <translation>MB · 留空则使用 gradle.properties 中的 org.gradle.jvmargs</translation>
    </message>
    <message>
        <source>JVM 최대 메모리</source>
        <translation>JVM 最大内存</translation>
    </message>
    <message>
        <source>빌드 옵션</source>
        <translation>构建选项</translation>
    </message>
    <message>
        <source>mapping.txt·심볼 보관</source>
        <translation>保留 mapping.txt 和符号</translation>
    </message>
    <message>
        <source>mapping.txt · native-debug-symbols.zip 이 만들어지면 산출물 옆에 &lt;파일명&gt;.mapping.txt · &lt;파일명&gt;.native-debug-symbols.zip 으로 복사합니다</source>
        <translation>生成 mapping.txt 或 native-debug-symbols.zip 后，将其复制到产物旁，分别命名为 &lt;文件名&gt;.mapping.txt 和 &lt;文件名&gt;.native-debug-symbols.zip</translation>
    </message>
    <message>
        <source>빌드 후 검사</source>
        <translation>构建后检查</translation>
    </message>
    <message>
        <source>%1 의 서명 · 패키지 · 버전을 확인해 &lt;파일명&gt;.inspection.json 으로 남깁니다</source>
        <translation>检查 %1 的签名、软件包和版本，并保存为 &lt;文件名&gt;.inspection.json</translation>
    </message>
    <message>
        <source>완료 알림</source>
        <translation>完成时通知</translation>
    </message>
    <message>
        <source>작업이 끝나면 데스크톱 알림을 보냅니다</source>
        <translation>任务结束时发送桌面通知</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>빌드 후</source>
        <translation>构建后</translation>
    </message>
    <message>
        <source>찾지 못함</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>프로젝트 Gradle 설정(signingConfigs)을 그대로 사용합니다. Release 키스토어가 프로젝트에 구성돼 있어야 합니다.</source>
        <translation>直接使用项目的 Gradle 设置（signingConfigs）。项目中必须已配置 Release 密钥库。</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>성공하면 %1 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>成功后在文件管理器中选中并显示%1（应用在前台且没有等待中的任务时）</translation>
    </message>
    <message numerus="yes">
        <source>… 외 %n개</source>
        <translation>
            <numerusform>… 另有 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>APKExportFormView</name>
    <message>
        <source>Gradle 프로젝트 설정, 빌드 환경, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다.</source>
        <translation>在一个屏幕上设置 Gradle 项目、构建环境和发布信息，然后导出。</translation>
    </message>
    <message>
        <source>Gradle 프로젝트 폴더 선택</source>
        <translation>选择 Gradle 项目文件夹</translation>
    </message>
    <message>
        <source>%1 생성</source>
        <translation>构建 %1</translation>
    </message>
    <message>
        <source>프로젝트</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>설치된 JDK 다시 검색</source>
        <translation>重新搜索已安装的 JDK</translation>
    </message>
    <message>
        <source>빌드 환경</source>
        <translation>构建环境</translation>
    </message>
    <message>
        <source>Google Play 업로드는 AAB 만 올릴 수 있습니다. 「빌드 환경」 단계에서 산출물을 AAB 로 바꾸세요.</source>
        <translation>Google Play 上传只接受 AAB。请在“构建环境”步骤中将产物改为 AAB。</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 키 선택</source>
        <translation>选择服务账号 JSON 密钥</translation>
    </message>
    <message>
        <source>프로젝트 · 변형</source>
        <translation>项目 · 变体</translation>
    </message>
    <message>
        <source>배포 정보 · 저장</source>
        <translation>发布信息 · 输出</translation>
    </message>
    <message>
        <source>Google Play 업로드</source>
        <translation>Google Play 上传</translation>
    </message>
    <message>
        <source>Gradle · 데몬 · 캐시</source>
        <translation>Gradle · 守护进程 · 缓存</translation>
    </message>
    <message>
        <source>Android SDK · bundletool</source>
        <translation>Android SDK · bundletool</translation>
    </message>
    <message>
        <source>프로젝트 정리</source>
        <translation>项目清理</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>请选择项目</translation>
    </message>
    <message>
        <source>모듈 없음</source>
        <translation>没有模块</translation>
    </message>
    <message>
        <source>변형 %1</source>
        <translation type="vanished">变体 %1</translation>
    </message>
    <message>
        <source>저장 폴더 없음</source>
        <translation>没有输出文件夹</translation>
    </message>
    <message>
        <source>AAB 를 고르면 사용할 수 있습니다</source>
        <translation>选择 AAB 后可用</translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation>%1 轨道</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>关</translation>
    </message>
    <message>
        <source>데몬 %1개</source>
        <translation type="vanished">守护进程：%1 个</translation>
    </message>
    <message>
        <source>캐시 %1</source>
        <translation>缓存 %1</translation>
    </message>
    <message>
        <source>SDK 없음</source>
        <translation>没有 SDK</translation>
    </message>
    <message>
        <source>build · .gradle %1</source>
        <translation>build · .gradle %1</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>도구</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>%1 %2개 생성</source>
        <translation type="vanished">构建 %2 个 %1</translation>
    </message>
    <message>
        <source>변형 %1개가 작업 %2개로 대기열에 들어가 순서대로 하나씩 빌드됩니다 (Ctrl+Return)</source>
        <translation>%1 个变体作为 %2 个任务加入队列，依次逐个构建（Ctrl+Return）</translation>
    </message>
    <message>
        <source>Ctrl+Return 으로도 실행할 수 있습니다</source>
        <translation>也可以按 Ctrl+Return 运行</translation>
    </message>
    <message>
        <source>
빌드가 끝나면 Google Play ‘%1’ 트랙에 올립니다</source>
        <translation>
构建完成后上传到 Google Play“%1”轨道</translation>
    </message>
    <message>
        <source>프로젝트 분석 실패</source>
        <translation>项目分析失败</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>项目分析</translation>
    </message>
    <message>
        <source>모듈 설정 읽는 중</source>
        <translation>正在读取模块设置</translation>
    </message>
    <message>
        <source>JDK 검색 중</source>
        <translation>正在搜索 JDK</translation>
    </message>
    <message>
        <source>빌드 %1개 진행 중</source>
        <translation type="vanished">正在进行的构建：%1 个</translation>
    </message>
    <message>
        <source>대기 %1개</source>
        <translation type="vanished">等待中：%1 个</translation>
    </message>
    <message>
        <source>준비됨</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>확인 필요</source>
        <translation>需要处理</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>%1개 변형 · </source>
        <translation type="vanished">%1 个变体 · </translation>
    </message>
    <message>
        <source>모듈 목록을 읽고 있습니다</source>
        <translation>正在读取模块列表</translation>
    </message>
    <message>
        <source>flavor · 버전 · applicationId 를 읽고 있습니다</source>
        <translation>正在读取 flavor、版本和 applicationId</translation>
    </message>
    <message>
        <source>설치된 JDK 를 찾고 있습니다</source>
        <translation>正在查找已安装的 JDK</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2</source>
        <translation>运行中 %1 · 等待中 %2</translation>
    </message>
    <message>
        <source> · Play %1 업로드</source>
        <translation type="vanished"> · Play %1 上传</translation>
    </message>
    <message>
        <source>작업 %1개를 대기열에 추가했습니다.</source>
        <translation>已将 %1 个任务加入队列。</translation>
    </message>
    <message>
        <source>선택된 변형이 없습니다</source>
        <translation>未选择变体</translation>
    </message>
    <message>
        <source>%1개 변형 선택됨</source>
        <translation type="vanished">已选择 %1 个变体</translation>
    </message>
    <message>
        <source>%1개 변형 선택됨 · </source>
        <translation type="vanished">已选择 %1 个变体 · </translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation type="vanished"> 等 %1 个</translation>
    </message>
    <message>
        <source>불러온 트랙: %1</source>
        <translation>已加载的轨道：%1</translation>
    </message>
    <message>
        <source>내부 테스트 · 비공개 테스트 · 공개 테스트 · 프로덕션</source>
        <translation>内部测试、封闭式测试、开放式测试、正式版</translation>
    </message>
    <message>
        <source>Play Console 에서 직접 검토 · 출시합니다. 아직 게시되지 않은 앱은 초안만 올릴 수 있습니다.</source>
        <translation>请在 Play 管理中心中自行检查并发布。尚未发布的应用只能上传草稿。</translation>
    </message>
    <message>
        <source>트랙의 모든 사용자에게 출시합니다.</source>
        <translation>向该轨道的所有用户发布。</translation>
    </message>
    <message>
        <source>이 버전의 단계적 출시를 중단 상태로 올립니다.</source>
        <translation>上传此版本，并将其分阶段发布设为已暂停。</translation>
    </message>
    <message>
        <source>일부 사용자에게만 출시하고 Play Console 에서 비율을 늘립니다.</source>
        <translation>只向部分用户发布，再在 Play 管理中心中提高比例。</translation>
    </message>
    <message>
        <source>⚠ 불러온 목록에 없는 트랙입니다. 이대로 올리면 업로드가 실패합니다.</source>
        <translation>⚠ 此轨道不在已加载的列表中。直接上传会失败。</translation>
    </message>
    <message>
        <source>Play 에서 트랙 %1개를 불러왔습니다 · 칸 오른쪽 ⌄ 에서 종류로 고릅니다.</source>
        <translation type="vanished">已从 Play 加载 %1 个轨道 · 可在字段右侧的 ⌄ 中按类型选择。</translation>
    </message>
    <message>
        <source>내부 테스트 · 공개 테스트 · 프로덕션은 바로 고를 수 있습니다 · 비공개 테스트는 「트랙 목록 불러오기」 후 이름을 고릅니다</source>
        <translation>内部测试、开放式测试和正式版可直接选择；封闭式测试需在“加载轨道”后选择名称</translation>
    </message>
    <message>
        <source>bundletool 확인 중</source>
        <translation>正在检查 bundletool</translation>
    </message>
    <message>
        <source>bundletool 있음</source>
        <translation>已找到 bundletool</translation>
    </message>
    <message>
        <source>bundletool 없음</source>
        <translation>没有 bundletool</translation>
    </message>
    <message>
        <source>bundletool 확인 전</source>
        <translation>尚未检查 bundletool</translation>
    </message>
    <message>
        <source>SDK 있음</source>
        <translation>已找到 SDK</translation>
    </message>
    <message>
        <source>작업 %1개 실패</source>
        <translation type="vanished">%1 个任务失败</translation>
    </message>
    <message>
        <source>이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.</source>
        <translation>从此屏幕启动的 %1 个任务失败。点击此处在队列中查看日志。</translation>
    </message>
    <message>
        <source>%1 둘 폴더 선택</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>选择存放%1的文件夹</translation>
    </message>
    <message>
        <source>%1 내보낼 수 있습니다</source>
        <extracomment>%1 is the build button&apos;s title with its particle: &quot;APK 생성으로&quot;.</extracomment>
        <translation>可通过“%1”导出</translation>
    </message>
    <message numerus="yes">
        <source>데몬 %n개</source>
        <translation>
            <numerusform>%n 个守护进程</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n개 생성</source>
        <translation>
            <numerusform>构建 %n 个 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n개 진행 중</source>
        <translation>
            <numerusform>%n 个构建正在进行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>대기 %n개</source>
        <translation>
            <numerusform>%n 个等待中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>작업 %n개 실패</source>
        <translation>
            <numerusform>%n 个任务失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 · </source>
        <translation>
            <numerusform>%n 个变体 · </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 선택됨</source>
        <translation>
            <numerusform>已选择 %n 个变体</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 변형 선택됨 · </source>
        <translation>
            <numerusform>已选择 %n 个变体 · </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> 等另外 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play 에서 트랙 %n개를 불러왔습니다 · 칸 오른쪽 ⌄ 에서 종류로 고릅니다.</source>
        <translation>
            <numerusform>已从 Play 加载 %n 个轨道，可在字段右侧的 ⌄ 中按类型选择。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>변형 %n개</source>
        <translation>
            <numerusform>%n 个变体</numerusform>
        </translation>
    </message>
    <message>
        <source>캐시 크기 알 수 없음</source>
        <translation>缓存大小未知</translation>
    </message>
    <message>
        <source>build · .gradle 크기 알 수 없음</source>
        <translation>build · .gradle 大小未知</translation>
    </message>
    <message>
        <source>%1 내보내고 Google Play ‘%2’ 트랙에 올릴 수 있습니다</source>
        <extracomment>%1 is the build button&apos;s title with its particle: &quot;APK 생성으로&quot;; %2 the Play track.</extracomment>
        <translation>可通过“%1”导出，并上传到 Google Play“%2”轨道</translation>
    </message>
</context>
<context>
    <name>APKFormController</name>
    <message>
        <source>출력 폴더: %1</source>
        <translation>输出文件夹：%1</translation>
    </message>
    <message>
        <source>작업 %1개를 대기열에 추가했습니다.</source>
        <translation>已将 %1 个任务加入队列。</translation>
    </message>
    <message>
        <source>브랜치를 바꾸지 못했습니다. %1</source>
        <translation>无法切换分支。%1</translation>
    </message>
    <message>
        <source>… 외 %1개</source>
        <translation type="vanished">… 另有 %1 个</translation>
    </message>
    <message>
        <source>.mapping.txt (있을 때)</source>
        <translation type="vanished">.mapping.txt（如有）</translation>
    </message>
    <message>
        <source>.native-debug-symbols.zip (있을 때)</source>
        <translation type="vanished">.native-debug-symbols.zip（如有）</translation>
    </message>
    <message>
        <source>변형 %1개 · 파일 이름 끝에 _&lt;변형&gt; 이 붙습니다.</source>
        <translation type="vanished">%1 个变体 · 文件名末尾会加上 _&lt;变体&gt;。</translation>
    </message>
    <message>
        <source>.mapping.txt · .native-debug-symbols.zip(있을 때)</source>
        <translation>.mapping.txt 和 .native-debug-symbols.zip（如有）</translation>
    </message>
    <message>
        <source> 변형마다 같은 이름의 %1 도 함께 생깁니다.</source>
        <translation> 每个变体还会生成同名的 %1。</translation>
    </message>
    <message>
        <source> 앱 이름이 다른 변형은 {앱이름}_{버전} 폴더가 따로 생깁니다.</source>
        <translation> 应用名称不同的变体会另建 {应用名称}_{版本} 文件夹。</translation>
    </message>
    <message>
        <source>빌드 뒤 Google Play 에 업로드합니다 (트랙 %1).</source>
        <translation>构建后上传到 Google Play（轨道 %1）。</translation>
    </message>
    <message>
        <source>미지정</source>
        <translation>未指定</translation>
    </message>
    <message>
        <source>선택한 키가 보관함에 없습니다. 다시 고르세요.</source>
        <translation>所选密钥不在保管库中。请重新选择。</translation>
    </message>
    <message>
        <source>트랙 목록을 불러오는 중입니다</source>
        <translation>正在加载轨道</translation>
    </message>
    <message>
        <source>패키지명을 입력하거나 모듈을 선택하세요.</source>
        <translation>请输入软件包名称或选择模块。</translation>
    </message>
    <message>
        <source>트랙 목록을 불러올 수 없습니다.</source>
        <translation>无法加载轨道。</translation>
    </message>
    <message>
        <source>트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).</source>
        <translation>没有轨道（应用尚未发布）。</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기를 취소했습니다.</source>
        <translation>已取消加载轨道。</translation>
    </message>
    <message>
        <source>네트워크 오류: %1</source>
        <translation>网络错误：%1</translation>
    </message>
    <message>
        <source>Play 업로드(%1)가 편집 세션을 쓰는 중입니다. 끝난 뒤 트랙 목록을 불러올 수 있습니다.</source>
        <translation>Play 上传（%1）正在使用编辑会话。结束后才能加载轨道。</translation>
    </message>
    <message>
        <source>사용자 —</source>
        <translation>用户 —</translation>
    </message>
    <message>
        <source>사용자 %1%</source>
        <translation>%1% 的用户</translation>
    </message>
    <message>
        <source>선택한 변형 %1개를 각각 업로드합니다 (대기열 순서대로).</source>
        <translation>将所选的 %1 个变体分别上传（按队列顺序）。</translation>
    </message>
    <message>
        <source>debug 빌드는 debuggable 이라 Play Console 이 거부합니다 — debug 변형은 업로드에 실패합니다.</source>
        <translation>debug 构建带有 debuggable 标记，会被 Play 管理中心拒绝 — debug 变体将无法上传。</translation>
    </message>
    <message>
        <source>「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt 를 올리지 않습니다.</source>
        <translation>“保留 mapping.txt 和符号”已关闭，不上传 mapping.txt。</translation>
    </message>
    <message>
        <source>settings.gradle / gradlew 를 찾지 못했습니다.</source>
        <translation>找不到 settings.gradle / gradlew。</translation>
    </message>
    <message>
        <source>org.gradle.java.home 경로에 JDK 가 없습니다: %1</source>
        <translation>org.gradle.java.home 路径中没有 JDK：%1</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 지정하세요.</source>
        <translation>找不到 Android SDK。请在“应用构建 › 工具 › Android SDK”中指定 SDK 路径。</translation>
    </message>
    <message>
        <source>local.properties 에 sdk.dir 이 없어 ANDROID_HOME 으로 전달합니다 (%1).</source>
        <translation>local.properties 中没有 sdk.dir，因此改为通过 ANDROID_HOME 传入（%1）。</translation>
    </message>
    <message>
        <source>Play 패키지명을 입력하세요. (프로젝트에서 applicationId 를 읽지 못했습니다)</source>
        <translation>请输入 Play 软件包名称。（无法从项目中读取 applicationId）</translation>
    </message>
    <message>
        <source>Android 프로젝트 폴더를 선택하세요.</source>
        <translation>请选择 Android 项目文件夹。</translation>
    </message>
    <message>
        <source>브랜치를 바꾸고 프로젝트를 다시 읽는 중입니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>正在切换分支并重新读取项目。完成后请重试。</translation>
    </message>
    <message>
        <source>모듈을 선택하세요.</source>
        <translation>请选择模块。</translation>
    </message>
    <message>
        <source>빌드 타입을 하나 이상 선택하세요.</source>
        <translation>请至少选择一个构建类型。</translation>
    </message>
    <message>
        <source>Flavor를 하나 이상 선택하세요.</source>
        <translation>请至少选择一个 flavor。</translation>
    </message>
    <message>
        <source>Flavor(%1)를 하나 이상 선택하세요.</source>
        <translation>请至少选择一个 flavor（%1）。</translation>
    </message>
    <message>
        <source>사용할 JDK 를 선택하세요.</source>
        <translation>请选择要使用的 JDK。</translation>
    </message>
    <message>
        <source>저장 폴더를 지정하세요.</source>
        <translation>请指定输出文件夹。</translation>
    </message>
    <message>
        <source>배포 정보의 앱 이름이 비어 있습니다.</source>
        <translation>发布信息中的应用名称为空。</translation>
    </message>
    <message>
        <source>배포 정보의 앱 버전이 비어 있습니다.</source>
        <translation>发布信息中的应用版本为空。</translation>
    </message>
    <message>
        <source>배포 정보의 패키지 ID 가 비어 있습니다.</source>
        <translation>发布信息中的软件包 ID 为空。</translation>
    </message>
    <message>
        <source>프로젝트·모듈·JDK·저장 폴더를 확인하세요.</source>
        <translation>请检查项目、模块、JDK 和输出文件夹。</translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 %1.</source>
        <translation type="vanished">此项目没有 gradlew，也找不到已安装的 Gradle。请将 Gradle wrapper 加入项目，或%1。</translation>
    </message>
    <message>
        <source>같은 Git 저장소의 작업(%1 %2)이 빌드 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 바꾸세요.</source>
        <translation>同一 Git 仓库中的任务（%1 %2）正在构建，因此未切换分支。请在任务结束或取消后再切换。</translation>
    </message>
    <message>
        <source>같은 Git 저장소의 작업(%1 %2)이 대기 중이라 브랜치를 바꾸지 않았습니다. 작업이 끝나거나 취소한 뒤 바꾸세요.</source>
        <translation>同一 Git 仓库中的任务（%1 %2）正在等待，因此未切换分支。请在任务结束或取消后再切换。</translation>
    </message>
    <message>
        <source>브랜치를 %1 바꿨습니다.</source>
        <extracomment>%1 is the branch with its particle: &quot;main 으로&quot;.</extracomment>
        <translation>已将分支切换为 %1。</translation>
    </message>
    <message>
        <source>같은 패키지에 같은 versionCode %1 올리는 변형이 여럿입니다 (%2). Play 는 먼저 올린 하나만 받고 나머지 업로드는 실패합니다 — 올릴 변형만 선택하세요.</source>
        <extracomment>%1 is the version code with its particle: &quot;12 로&quot;.</extracomment>
        <translation>有多个变体以相同的 versionCode %1 上传到同一软件包（%2）。Play 只接受最先上传的一个，其余上传都会失败 — 请只选择要上传的变体。</translation>
    </message>
    <message>
        <source>모든 변형을 패키지명 %1 올리므로 applicationId 가 다른 변형(%2)은 업로드에 실패합니다.</source>
        <extracomment>%1 is the package with its particle: &quot;com.example.app 으로&quot;.</extracomment>
        <translation>所有变体都以软件包名称 %1 上传，因此 applicationId 不同的变体（%2）将上传失败。</translation>
    </message>
    <message>
        <source>프로젝트가 요구하는 JDK %1 설치돼 있지 않아 대체 JDK 를 골랐습니다.</source>
        <extracomment>%1 is the JDK&apos;s version with its particle: &quot;17 이&quot;.</extracomment>
        <translation>未安装项目要求的 JDK %1，已改选其他 JDK。</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 이상이 필요합니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 需要 JDK %2 或更高版本。</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 最高支持 JDK %2。使用所选的 JDK %3 可能会失败。</translation>
    </message>
    <message>
        <source>컴파일 target 이 JDK %1 입니다. 선택한 JDK %2 에서는 빌드가 실패할 수 있습니다.</source>
        <translation>编译 target 为 JDK %1。使用所选的 JDK %2 构建可能会失败。</translation>
    </message>
    <message numerus="yes">
        <source>… 외 %n개</source>
        <translation>
            <numerusform>… 另有 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>변형 %n개 · 파일 이름 끝에 _&lt;변형&gt; 이 붙습니다.</source>
        <translation>
            <numerusform>%n 个变体，文件名末尾会加上 _&lt;变体&gt;。</numerusform>
        </translation>
    </message>
    <message>
        <source>(있을 때)</source>
        <translation>（如有）</translation>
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
        <translation>关</translation>
    </message>
    <message>
        <source>설정 필요</source>
        <translation>需要设置</translation>
    </message>
    <message>
        <source>%1 · 목록에 없음</source>
        <translation>%1 · 不在列表中</translation>
    </message>
    <message>
        <source>Google Play 업로드</source>
        <translation>Google Play 上传</translation>
    </message>
    <message>
        <source>빌드 후 Play Console에 업로드</source>
        <translation>构建后上传到 Play 管理中心</translation>
    </message>
    <message>
        <source>AAB 빌드가 성공하면 Google Play Developer API 로 지정한 트랙에 올립니다</source>
        <translation>AAB 构建成功后，通过 Google Play Developer API 上传到指定轨道</translation>
    </message>
    <message>
        <source>업로드에 실패해도 빌드는 성공으로 남고, 작업 대기열에서 「다시 업로드」할 수 있습니다.</source>
        <translation>即使上传失败，构建仍算成功，可在任务队列中“重新上传”。</translation>
    </message>
    <message>
        <source>켜면 AAB 빌드가 끝난 뒤 서비스 계정으로 Play Console 트랙에 올립니다.</source>
        <translation>开启后，AAB 构建完成时用服务账号上传到 Play 管理中心的轨道。</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>고른 키는 시스템 키링에 넣어 둡니다. 원본 JSON 을 지워도·옮겨도 계속 쓸 수 있습니다.</source>
        <translation>所选密钥会存入系统密钥环。即使删除或移动原始 JSON，也可以继续使用。</translation>
    </message>
    <message>
        <source>서비스 계정 JSON</source>
        <translation>服务账号 JSON</translation>
    </message>
    <message>
        <source>릴리스 상태</source>
        <translation>发布状态</translation>
    </message>
    <message>
        <source>비우면 변형마다 applicationId 로 올립니다.</source>
        <translation>留空则每个变体按其 applicationId 上传。</translation>
    </message>
    <message>
        <source>비우면 Play 가 versionName 으로 정합니다</source>
        <translation>留空则由 Play 按 versionName 确定</translation>
    </message>
    <message>
        <source>패키지명</source>
        <translation>软件包名称</translation>
    </message>
    <message>
        <source>릴리스 이름 (선택)</source>
        <translation>版本名称（可选）</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>mapping.txt 업로드 (AGP 4.1 이전 프로젝트만)</source>
        <translation>上传 mapping.txt（仅限 AGP 4.1 之前的项目）</translation>
    </message>
    <message>
        <source>AGP 4.1 이상으로 만든 AAB 는 Play 가 매핑 파일을 자동으로 추출합니다. 「mapping.txt·심볼 보관」이 켜져 있어야 올립니다</source>
        <translation>对于用 AGP 4.1 或更高版本生成的 AAB，Play 会自动提取映射文件。需开启“保留 mapping.txt 和符号”才会上传</translation>
    </message>
    <message>
        <source>심사 자동 제출 안 함 (changesNotSentForReview)</source>
        <translation>不自动发送以供审核（changesNotSentForReview）</translation>
    </message>
    <message>
        <source>커밋은 하지만 변경 사항을 심사에 보내지 않습니다. Play Console 에서 직접 「검토를 위해 전송」해야 합니다</source>
        <translation>会提交，但不将更改发送以供审核。需在 Play 管理中心中自行点击“发送更改以供审核”</translation>
    </message>
    <message>
        <source>Google Cloud 콘솔 &gt; 서비스 계정 &gt; 키에서 만든 JSON 키</source>
        <translation>在 Google Cloud 控制台 &gt; 服务账号 &gt; 密钥中创建的 JSON 密钥</translation>
    </message>
    <message>
        <source>고르세요</source>
        <translation>请选择</translation>
    </message>
    <message>
        <source>등록된 키</source>
        <translation>已保存的密钥</translation>
    </message>
    <message>
        <source>옛 방식(경로만 저장됨): %1</source>
        <translation>旧方式（仅保存了路径）：%1</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 파일 고르기…</source>
        <translation>选择服务账号 JSON 文件…</translation>
    </message>
    <message>
        <source>JSON 파일에서 키 추가…</source>
        <translation>从 JSON 文件添加密钥…</translation>
    </message>
</context>
<context>
    <name>APKMatrixChip</name>
    <message>
        <source>클릭: 선택 해제 · Alt(또는 Ctrl)+클릭: 이것만 선택</source>
        <translation>点击：取消选择 · Alt（或 Ctrl）+点击：仅选择此项</translation>
    </message>
    <message>
        <source>클릭: 선택 · Alt(또는 Ctrl)+클릭: 이것만 선택</source>
        <translation>点击：选择 · Alt（或 Ctrl）+点击：仅选择此项</translation>
    </message>
</context>
<context>
    <name>APKProjectCard</name>
    <message>
        <source>종류</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>모듈</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>还原</translation>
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
        <translation>分阶段发布比例（大于 0 且小于 1，例如 0.1 = 10%）</translation>
    </message>
    <message>
        <source>릴리스 상태</source>
        <translation>发布状态</translation>
    </message>
</context>
<context>
    <name>APKTrackColumn</name>
    <message>
        <source>서비스 계정으로 Play 편집을 열어 트랙 이름을 받아 온 뒤 편집을 지웁니다 (아무것도 바꾸지 않습니다) · 패키지 %1</source>
        <translation>用服务账号打开 Play 编辑以获取轨道名称，然后删除该编辑（不做任何更改）· 软件包 %1</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기</source>
        <translation>加载轨道</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>트랙 목록 불러오기를 멈춥니다 (Play 설정은 아무것도 바뀌지 않습니다)</source>
        <translation>停止加载轨道（Play 中的设置不会有任何更改）</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>Dovenrik 정보</source>
        <translation>关于 Dovenrik</translation>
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
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AndroidBinaryXML</name>
    <message>
        <source>바이너리 XML 이 아닙니다</source>
        <translation>不是二进制 XML</translation>
    </message>
    <message>
        <source>바이너리 XML 이 잘려 있습니다</source>
        <translation>二进制 XML 不完整</translation>
    </message>
    <message>
        <source>바이너리 XML 에 최상위 요소가 없습니다</source>
        <translation>二进制 XML 没有根元素</translation>
    </message>
</context>
<context>
    <name>AndroidInspectionDetailsView</name>
    <message>
        <source>%1비트</source>
        <translation>%1 位</translation>
    </message>
    <message>
        <source>유효 ~ %1</source>
        <translation>有效期至 %1</translation>
    </message>
    <message>
        <source>Firebase · Google 로그인 · App Links(assetlinks.json) 에 등록하는 값</source>
        <translation>用于在 Firebase、Google 登录和 App Links（assetlinks.json）中注册的值</translation>
    </message>
    <message>
        <source>Firebase · Google API 콘솔(OAuth 클라이언트)에 등록하는 값</source>
        <translation>用于在 Firebase 和 Google API 控制台（OAuth 客户端）中注册的值</translation>
    </message>
    <message>
        <source>옛 API 콘솔 · 일부 SDK</source>
        <translation>旧版 API 控制台和部分 SDK</translation>
    </message>
    <message>
        <source>키 해시</source>
        <translation>密钥哈希</translation>
    </message>
    <message>
        <source>카카오 · 페이스북 SDK 의 키 해시 (SHA-1 을 Base64 로)</source>
        <translation>Kakao 和 Facebook SDK 的密钥哈希（SHA-1 的 Base64）</translation>
    </message>
    <message>
        <source>AAB 의 인증서는 업로드 키입니다. Play 앱 서명을 쓰면 사용자가 받는 앱은 Play Console › 앱 무결성의 앱 서명 키로 서명됩니다.</source>
        <translation>AAB 的证书是上传密钥。使用 Play 应用签名时，用户获取的应用由 Play 管理中心 › 应用完整性中的应用签名密钥签名。</translation>
    </message>
    <message>
        <source>Play 신고가 필요할 수 있음</source>
        <translation>可能需要向 Play 申报</translation>
    </message>
    <message>
        <source>Play Console 의 권한 선언 양식 · 데이터 보안 섹션에 사용 목적을 적어야 할 수 있습니다</source>
        <translation>可能需要在 Play 管理中心的权限声明表单和数据安全部分中说明用途</translation>
    </message>
    <message>
        <source>위험 권한 (실행 중 사용자 허용)</source>
        <translation>危险权限（运行时由用户授予）</translation>
    </message>
    <message>
        <source>앱이 실행 중에 사용자에게 허용을 받아야 하는 권한</source>
        <translation>应用运行时必须请求用户授予的权限</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되는 권한</source>
        <translation>安装时自动授予的权限</translation>
    </message>
    <message>
        <source>앱 · 라이브러리 정의</source>
        <translation>应用或库定义</translation>
    </message>
    <message>
        <source>앱이나 라이브러리가 직접 정의한 권한</source>
        <translation>应用或库自行定义的权限</translation>
    </message>
    <message>
        <source> (자동)</source>
        <translation> （自动）</translation>
    </message>
    <message>
        <source>지원 언어 %1개</source>
        <translation type="vanished">支持的语言：%1 种</translation>
    </message>
    <message>
        <source>화면 밀도 </source>
        <translation type="vanished">屏幕密度 </translation>
    </message>
    <message>
        <source>networkSecurityConfig 로 결정</source>
        <translation>由 networkSecurityConfig 决定</translation>
    </message>
    <message>
        <source>허용</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>차단</source>
        <translation>阻止</translation>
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
        <translation>是（默认）</translation>
    </message>
    <message>
        <source>백업 규칙 파일 있음</source>
        <translation>有备份规则文件</translation>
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
        <translation>是（安装时解压）</translation>
    </message>
    <message>
        <source>아니오 (APK 안에서 바로 읽음)</source>
        <translation>否（直接从 APK 中读取）</translation>
    </message>
    <message>
        <source>예 — Play 업로드 불가</source>
        <translation>是 — 无法上传到 Play</translation>
    </message>
    <message>
        <source>딥링크 스킴</source>
        <translation>深层链接 scheme</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트 · %1 / 전체 %2</source>
        <translation>导出的组件 · %1 / 共 %2</translation>
    </message>
    <message>
        <source>권한 없음</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>권한 없이 다른 앱이 부를 수 있습니다</source>
        <translation>其他应用无需权限即可调用</translation>
    </message>
    <message>
        <source>읽지 못함</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>서명 인증서</source>
        <translation>签名证书</translation>
    </message>
    <message>
        <source>디버그 키</source>
        <translation>调试密钥</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>권한을 누르면 무엇을 하는 권한인지 · 사용자 허용이 필요한지 · Play 신고 대상인지 설명이 나옵니다.</source>
        <translation>点击权限可查看其用途、是否需要用户授予，以及是否需要向 Play 申报。</translation>
    </message>
    <message>
        <source>권한 %1개</source>
        <translation type="vanished">权限：%1 个</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>기기 기능 · 리소스</source>
        <translation>设备功能 · 资源</translation>
    </message>
    <message>
        <source>필수 기능 · %1 — 없는 기기는 Play 에서 설치 대상에서 빠집니다</source>
        <translation>必需功能 · %1 — 不具备这些功能的设备无法从 Play 安装</translation>
    </message>
    <message>
        <source>선택 기능 · %1</source>
        <translation>可选功能 · %1</translation>
    </message>
    <message>
        <source>매니페스트 보안 설정</source>
        <translation>清单安全设置</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>导出的组件</translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>16KB 页面大小</translation>
    </message>
    <message>
        <source>Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 페이지 크기 지원을 요구합니다. NDK r28+ · AGP 8.5.1+ 로 다시 빌드하거나 라이브러리를 새 버전으로 올리세요.</source>
        <translation>Google Play 要求以 Android 15（targetSdk 35）或更高版本为目标的应用支持 16KB 页面大小。请用 NDK r28+ 和 AGP 8.5.1+ 重新构建，或将库更新到新版本。</translation>
    </message>
    <message>
        <source>ELF 정렬 16KB 미만 · </source>
        <translation>ELF 对齐小于 16KB · </translation>
    </message>
    <message>
        <source>zip 안 16KB 경계 아님 (zipalign -P 16 필요) · </source>
        <translation>在 zip 中未对齐 16KB 边界（需要 zipalign -P 16）· </translation>
    </message>
    <message>
        <source>64비트 네이티브 라이브러리 %1개가 모두 16KB 정렬입니다.</source>
        <translation type="vanished">%1 个 64 位原生库均已 16KB 对齐。</translation>
    </message>
    <message>
        <source>읽지 못함 · </source>
        <translation>无法读取 · </translation>
    </message>
    <message>
        <source>라이브러리 · %1</source>
        <translation>库 · %1</translation>
    </message>
    <message>
        <source>구성 · 크기</source>
        <translation>组成 · 大小</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>압축</source>
        <translation>压缩后</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>기기별 예상 다운로드 크기 %1 ~ %2</source>
        <translation>各设备预计下载大小 %1 ~ %2</translation>
    </message>
    <message>
        <source>기기별 예상 다운로드 크기는 bundletool 로 기기용 APK 를 만들어 계산합니다 (수십 초).</source>
        <translation>各设备预计下载大小通过 bundletool 生成设备专用 APK 来计算（需要几十秒）。</translation>
    </message>
    <message>
        <source>계산 중…</source>
        <translation>正在计算…</translation>
    </message>
    <message>
        <source>다운로드 크기 계산</source>
        <translation>计算下载大小</translation>
    </message>
    <message>
        <source>bundletool 이 없으면 먼저 내려받습니다</source>
        <translation>如果没有 bundletool，会先下载</translation>
    </message>
    <message>
        <source>다운로드 크기 계산 실패 · </source>
        <translation>计算下载大小失败 · </translation>
    </message>
    <message numerus="yes">
        <source>지원 언어 %n개</source>
        <translation>
            <numerusform>%n 种支持的语言</numerusform>
        </translation>
    </message>
    <message>
        <source>화면 밀도 %1</source>
        <translation>屏幕密度 %1</translation>
    </message>
    <message numerus="yes">
        <source>권한 %n개</source>
        <translation>
            <numerusform>%n 项权限</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>64비트 네이티브 라이브러리 %n개가 모두 16KB 정렬입니다.</source>
        <translation>
            <numerusform>%n 个 64 位原生库均已 16KB 对齐。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidNativeOverview</name>
    <message>
        <source>NDK r28 미만은 앱의 .so 를 기본 4KB 로 빌드합니다 (-Wl,-z,max-page-size=16384 필요)</source>
        <translation>低于 NDK r28 时，应用的 .so 默认按 4KB 页面对齐构建（需要 -Wl,-z,max-page-size=16384）</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못함</source>
        <translation>找不到 Android SDK</translation>
    </message>
    <message>
        <source>없음 (%1/ndk)</source>
        <translation>无（%1/ndk）</translation>
    </message>
    <message>
        <source>설치된 NDK</source>
        <translation>已安装的 NDK</translation>
    </message>
    <message>
        <source>8.5.1 미만 · 압축하지 않은 .so 의 zip 16KB 정렬을 맞추지 않습니다</source>
        <translation>低于 8.5.1 · 不会对 zip 中未压缩的 .so 做 16KB 对齐</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>正在读取…</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 프로젝트 · 모듈을 선택하세요.</source>
        <translation>请在“应用构建”标签页中选择项目和模块。</translation>
    </message>
    <message>
        <source>네이티브 포함</source>
        <translation>含原生代码</translation>
    </message>
    <message>
        <source>%1개 (확인한 aar/jar %2개 중)</source>
        <translation type="vanished">%1 个（已检查的 %2 个 aar/jar 中）</translation>
    </message>
    <message>
        <source>16KB 지원</source>
        <translation>支持 16KB</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1 个</translation>
    </message>
    <message>
        <source>16KB 미지원</source>
        <translation>不支持 16KB</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>확인 못함</source>
        <translation>无法检查</translation>
    </message>
    <message>
        <source>%1개 · Gradle 캐시에 aar/jar 없음 (한 번 빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation type="vanished">%1 个 · Gradle 缓存中没有 aar/jar（请先构建一次或使用“用 Gradle 解析传递依赖项”，然后重新检查）</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>프로젝트 NDK · AGP</source>
        <translation>项目 NDK · AGP</translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>16KB 页面大小</translation>
    </message>
    <message>
        <source>의존성 aar/jar 의 64비트 .so (arm64-v8a · x86_64) ELF LOAD 정렬을 읽습니다. 앱이 직접 빌드하는 .so 는 산출물 검사(APK · AAB)에서 확인하세요.</source>
        <translation>读取依赖项 aar/jar 中 64 位 .so（arm64-v8a、x86_64）的 ELF LOAD 对齐。应用自己构建的 .so 请在“产物检查”（APK、AAB）中查看。</translation>
    </message>
    <message>
        <source>라이브러리 빌드 NDK</source>
        <translation>库构建所用 NDK</translation>
    </message>
    <message>
        <source>각 .so 의 .note.android.ident 에 기록된 NDK 버전입니다. NDK r28 이상은 기본으로 16KB 정렬로 빌드하고, 그보다 낮은 NDK 는 빌드 옵션을 줬을 때만 16KB 입니다 — 실제 지원 여부는 위 16KB 판정을 보세요.</source>
        <translation>各 .so 的 .note.android.ident 中记录的 NDK 版本。NDK r28 及以上默认以 16KB 对齐构建，更低版本的 NDK 只有在设置构建选项时才是 16KB — 实际是否支持请看上方的 16KB 判定。</translation>
    </message>
    <message>
        <source>네이티브 라이브러리 %1개</source>
        <translation type="vanished">原生库：%1 个</translation>
    </message>
    <message numerus="yes">
        <source>%n개 (확인한 aar/jar %1개 중)</source>
        <translation>
            <numerusform>%n 个（在已检查的 %1 个 aar/jar 中）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · Gradle 캐시에 aar/jar 없음 (한 번 빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation>
            <numerusform>%n 个 · Gradle 缓存中没有 aar/jar（请先构建一次或点击“用 Gradle 解析传递依赖项”，然后重新检查）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>네이티브 라이브러리 %n개</source>
        <translation>
            <numerusform>%n 个原生库</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidNativeScan</name>
    <message>
        <source>선언 없음 (AGP 기본 NDK)</source>
        <translation>未声明（AGP 默认 NDK）</translation>
    </message>
    <message>
        <source>zip 을 읽지 못했습니다 · %1</source>
        <translation>无法读取 zip：%1</translation>
    </message>
    <message>
        <source>확인 못함</source>
        <translation>无法检查</translation>
    </message>
    <message>
        <source>32비트만</source>
        <translation>仅 32 位</translation>
    </message>
    <message>
        <source>16KB 미만</source>
        <translation>小于 16KB</translation>
    </message>
</context>
<context>
    <name>AndroidOTADistribution</name>
    <message>
        <source>%1 이상</source>
        <translation>%1 或更高版本</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1 或更高版本</translation>
    </message>
    <message>
        <source>APK 파일만 기기에 바로 설치할 수 있습니다: %1</source>
        <translation>只有 APK 文件可以直接安装到设备上：%1</translation>
    </message>
    <message>
        <source>APK URL을 https 주소로 입력하세요.</source>
        <translation>请输入 https 地址作为 APK URL。</translation>
    </message>
    <message>
        <source>APK URL은 https:// 로 시작하는 올바른 주소여야 합니다. Chrome 은 http 다운로드를 막거나 경고합니다.</source>
        <translation>APK URL 必须是以 https:// 开头的有效地址。Chrome 会阻止 http 下载或发出警告。</translation>
    </message>
    <message>
        <source>install.html 과 QR 코드 중 하나는 만들어야 합니다.</source>
        <translation>install.html 和二维码至少要生成一个。</translation>
    </message>
    <message>
        <source>APK URL이 폴더 주소라서 APK 파일 이름을 붙여 씁니다. APK · install.html · QR 을 모두 그 폴더에 올리세요.</source>
        <translation>APK URL 是文件夹地址，因此会在后面加上 APK 文件名。请将 APK、install.html 和二维码都上传到该文件夹。</translation>
    </message>
    <message>
        <source>APK URL이 .apk 로 끝나지 않습니다. 업로드한 APK 파일의 정확한 주소인지 확인하세요.</source>
        <translation>APK URL 不是以 .apk 结尾。请确认它是已上传 APK 文件的准确地址。</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>버전 %1 (%2)</source>
        <translation>版本 %1（%2）</translation>
    </message>
    <message>
        <source>APK 내려받기</source>
        <translation>下载 APK</translation>
    </message>
    <message>
        <source>설치 페이지 QR — 다른 기기 카메라로 스캔</source>
        <translation>安装页面二维码 — 用另一台设备的相机扫描</translation>
    </message>
    <message>
        <source>Android 기기의 Chrome 에서 버튼을 눌러 APK 를 내려받습니다.</source>
        <translation>在 Android 设备的 Chrome 中点按按钮下载 APK。</translation>
    </message>
    <message>
        <source>다운로드가 끝나면 알림이나 「다운로드」 에서 파일을 엽니다.</source>
        <translation>下载完成后，从通知或“下载”中打开文件。</translation>
    </message>
    <message>
        <source>「출처를 알 수 없는 앱」 허용을 묻으면 이 브라우저(또는 파일 앱)에 설치 권한을 허용합니다.</source>
        <translation>如果询问是否允许“安装未知应用”，请允许此浏览器（或“文件”应用）安装。</translation>
    </message>
    <message>
        <source>이미 설치된 앱과 서명 키가 다르거나, 설치된 버전보다 versionCode 가 낮으면 업데이트되지 않습니다. 이때는 기존 앱을 지운 뒤 설치하세요.</source>
        <translation>如果与已安装应用的签名密钥不同，或 versionCode 低于已安装的版本，则无法更新。此时请先卸载现有应用再安装。</translation>
    </message>
    <message>
        <source>Play 프로텍트가 경고를 띄우면 「세부정보 더보기 › 무시하고 설치」 를 누르세요.</source>
        <translation>如果 Play 保护机制发出警告，请点按“更多详情 › 仍然安装”。</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>软件包</translation>
    </message>
    <message>
        <source>필요 버전</source>
        <translation>所需版本</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>AndroidOTAView</name>
    <message>
        <source>OTA 배포 파일 생성</source>
        <translation>生成 OTA 分发文件</translation>
    </message>
    <message>
        <source>APK로 설치 페이지(install.html)와 QR 코드를 만들어 APK 옆 「&lt;APK 이름&gt;_OTA」 폴더에 APK와 함께 둡니다. 폴더째 https 서버에 올리면 Android 기기 브라우저에서 내려받아 설치할 수 있습니다. AAB는 기기에 바로 설치할 수 없습니다.</source>
        <translation>根据 APK 生成安装页面（install.html）和二维码，与 APK 一起放在 APK 旁边的“&lt;APK 名称&gt;_OTA”文件夹中。将整个文件夹上传到 https 服务器后，即可在 Android 设备的浏览器中下载并安装。AAB 无法直接安装到设备上。</translation>
    </message>
    <message>
        <source>APK 파일을 끌어다 놓으세요</source>
        <translation>请将 APK 文件拖放到此处</translation>
    </message>
    <message>
        <source>앱 정보는 APK에서 자동으로 읽습니다</source>
        <translation>应用信息会自动从 APK 中读取</translation>
    </message>
    <message>
        <source>APK 선택…</source>
        <translation>选择 APK…</translation>
    </message>
    <message>
        <source>다른 APK…</source>
        <translation>其他 APK…</translation>
    </message>
    <message>
        <source>APK 정보를 읽는 중…</source>
        <translation>正在读取 APK 信息…</translation>
    </message>
    <message>
        <source>APK에서 읽음 · 고칠 수 있음</source>
        <translation>从 APK 读取 · 可修改</translation>
    </message>
    <message>
        <source>비우면 APK 파일 이름</source>
        <translation>留空则使用 APK 文件名</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>软件包</translation>
    </message>
    <message>
        <source>https://files.example.com/app/ 또는 …/&lt;파일&gt;.apk</source>
        <translation>https://files.example.com/app/ 或 …/&lt;文件&gt;.apk</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>留空则使用应用名称</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>조직 이름</source>
        <translation>组织名称</translation>
    </message>
    <message>
        <source>OTA 설치 파일을 만들 APK 를 선택하세요</source>
        <translation>请选择要生成 OTA 安装文件的 APK</translation>
    </message>
    <message>
        <source>APK (*.apk *.APK)</source>
        <translation>APK (*.apk *.APK)</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.apk</source>
        <translation>&lt;文件&gt;.apk</translation>
    </message>
    <message>
        <source>카메라로 찍으면 브라우저에서 설치 페이지가 열립니다</source>
        <translation>用相机扫描后，会在浏览器中打开安装页面</translation>
    </message>
    <message>
        <source>카메라로 찍으면 APK 다운로드가 시작됩니다</source>
        <translation>用相机扫描后，会开始下载 APK</translation>
    </message>
    <message>
        <source>설치 페이지 주소</source>
        <translation>安装页面地址</translation>
    </message>
    <message>
        <source>APK 주소</source>
        <translation>APK 地址</translation>
    </message>
    <message>
        <source>서버에 올릴 파일 · %1</source>
        <translation>要上传到服务器的文件 · %1</translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>APK 옆 「&lt;APK 이름&gt;_OTA」 폴더에 APK와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.</source>
        <translation>在 APK 旁边的“&lt;APK 名称&gt;_OTA”文件夹中生成 APK 和安装文件（%1）。同名文件会被覆盖。</translation>
    </message>
</context>
<context>
    <name>AndroidOTAWriter</name>
    <message>
        <source>AAB 는 기기에 바로 설치할 수 없습니다. 같은 빌드의 APK(예: universal APK)를 선택하세요.</source>
        <translation>AAB 无法直接安装到设备上。请选择同一构建的 APK（例如 universal APK）。</translation>
    </message>
    <message>
        <source>APK 파일만 받습니다: %1</source>
        <translation>只接受 APK 文件：%1</translation>
    </message>
    <message>
        <source>APK 정보를 읽지 못했습니다 (Android SDK build-tools 가 필요합니다) — 아래 값을 직접 입력하세요.</source>
        <translation>无法读取 APK 信息（需要 Android SDK build-tools）— 请在下方手动输入。</translation>
    </message>
    <message>
        <source>APK 파일을 선택하세요.</source>
        <translation>请选择 APK 文件。</translation>
    </message>
    <message>
        <source>APK 정보를 읽는 중입니다.</source>
        <translation>正在读取 APK 信息。</translation>
    </message>
    <message>
        <source>APK 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.</source>
        <translation>无法读取 APK 信息：%1 — 请在下方手动输入。</translation>
    </message>
    <message>
        <source>패키지 이름을 입력하세요.</source>
        <translation>请输入软件包名称。</translation>
    </message>
    <message>
        <source>APK 주소 복사됨</source>
        <translation>已复制 APK 地址</translation>
    </message>
    <message>
        <source>서명 검증에 실패한 APK 는 기기에 설치되지 않습니다.</source>
        <translation>签名验证失败的 APK 无法安装到设备上。</translation>
    </message>
    <message>
        <source>testOnly APK 는 브라우저로 내려받아 설치할 수 없습니다 (adb install -t 만 가능).</source>
        <translation>testOnly APK 无法通过浏览器下载安装（只能使用 adb install -t）。</translation>
    </message>
    <message>
        <source>디버그 키로 서명돼 있습니다. 릴리스 키로 서명한 앱이 설치된 기기에는 업데이트로 설치되지 않습니다.</source>
        <translation>此 APK 使用调试密钥签名。在已安装以发布密钥签名的应用的设备上，无法作为更新安装。</translation>
    </message>
</context>
<context>
    <name>AndroidResourceTable</name>
    <message>
        <source>리소스 표(resources.arsc)가 잘려 있습니다</source>
        <translation>资源表（resources.arsc）不完整</translation>
    </message>
    <message>
        <source>리소스 표(resources.arsc) 형식이 아닙니다</source>
        <translation>不是资源表（resources.arsc）格式</translation>
    </message>
</context>
<context>
    <name>AndroidToolchain</name>
    <message>
        <source>SDK 경로에 줄바꿈이 들어 있어 local.properties 에 쓰지 않았습니다</source>
        <translation>SDK 路径中含有换行符，因此未写入 local.properties</translation>
    </message>
    <message>
        <source>local.properties 가 UTF-8 텍스트가 아니라 바꾸지 않았습니다: %1</source>
        <translation>local.properties 不是 UTF-8 文本，因此未更改：%1</translation>
    </message>
    <message>
        <source>## Dovenrik 가 생성한 파일입니다. 버전 관리에 넣지 마세요.</source>
        <translation>## 此文件由 Dovenrik 生成。请勿加入版本控制。</translation>
    </message>
    <message>
        <source>local.properties 를 쓰지 못했습니다: %1</source>
        <translation>无法写入 local.properties：%1</translation>
    </message>
    <message>
        <source>프로젝트 gradlew</source>
        <translation>项目 gradlew</translation>
    </message>
    <message>
        <source>Wrapper 배포판 (~/.gradle)</source>
        <translation>Wrapper 分发版（~/.gradle）</translation>
    </message>
    <message>
        <source>기본 위치 (~/Library/Android/sdk)</source>
        <translation>默认位置（~/Library/Android/sdk）</translation>
    </message>
    <message>
        <source>기본 위치 (~/Android/Sdk)</source>
        <translation>默认位置（~/Android/Sdk）</translation>
    </message>
    <message>
        <source>휴지통으로 옮겼습니다</source>
        <translation type="vanished">移到废纸篓</translation>
    </message>
    <message>
        <source>정리했습니다</source>
        <translation type="vanished">清理</translation>
    </message>
    <message>
        <source>외 %1개</source>
        <translation type="vanished">另有 %1 个</translation>
    </message>
    <message>
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %1개는 바로 삭제했습니다 (복구 불가): </source>
        <translation type="vanished">⚠️ 该卷无法使用废纸篓，已直接删除 %1 项（无法恢复）： </translation>
    </message>
    <message>
        <source>Debian 패키지 (/usr/lib/android-sdk)</source>
        <translation>Debian 软件包（/usr/lib/android-sdk）</translation>
    </message>
    <message>
        <source>시간 초과 (%1초) — %2 종료했습니다
</source>
        <extracomment>%2 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="vanished">超时（%1 秒）— 已终止 %2
</translation>
    </message>
    <message numerus="yes">
        <source>시간 초과 (%n초) — %1 종료했습니다
</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>
            <numerusform>超时（%n 秒）— 已终止 %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>외 %n개</source>
        <translation>
            <numerusform>另有 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %n개는 바로 삭제했습니다 (복구 불가): %1</source>
        <translation>
            <numerusform>⚠️ 该卷无法使用废纸篓，已直接删除 %n 个（无法恢复）：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 멈춘 뒤의 %n개는 옮기지 않고 그대로 두었습니다: %1</source>
        <translation>
            <numerusform>⚠️ 已中途停止，其余 %n 个未移动，保持原样：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidToolsController</name>
    <message>
        <source>❌ 데몬 종료 실패: </source>
        <translation>❌ 停止守护进程失败： </translation>
    </message>
    <message>
        <source>✅ gradlew --stop 완료</source>
        <translation>✅ gradlew --stop 已完成</translation>
    </message>
    <message>
        <source>⚠️ 빌드가 실행 중이라 Gradle 캐시를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ 有构建正在运行，因此未清理 Gradle 缓存 — 请在构建结束后重试</translation>
    </message>
    <message>
        <source>❌ 캐시 정리 실패: </source>
        <translation>❌ 清理缓存失败： </translation>
    </message>
    <message>
        <source>⚠️ 정리할 Gradle 캐시가 없습니다: </source>
        <translation>⚠️ 没有可清理的 Gradle 缓存： </translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 %1: %2</source>
        <translation type="vanished">✅ Gradle 缓存已%1：%2</translation>
    </message>
    <message>
        <source>⚠️ 이 프로젝트 빌드가 실행 중이라 빌드 폴더를 정리하지 않았습니다 — 빌드가 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ 此项目的构建正在运行，因此未清理构建文件夹 — 请在构建结束后重试</translation>
    </message>
    <message>
        <source>⚠️ 저장 폴더(산출물)가 들어 있어 건너뛰었습니다: </source>
        <translation>⚠️ 其中含有输出文件夹（产物），已跳过： </translation>
    </message>
    <message>
        <source>❌ 빌드 폴더 정리 실패: </source>
        <translation>❌ 清理构建文件夹失败： </translation>
    </message>
    <message>
        <source>⚠️ 빌드 폴더가 이미 없습니다 — 다시 읽습니다</source>
        <translation>⚠️ 构建文件夹已不存在 — 重新读取</translation>
    </message>
    <message>
        <source>✅ 프로젝트 빌드 폴더 %1개를 %2</source>
        <translation type="vanished">✅ %1 个项目构建文件夹已%2</translation>
    </message>
    <message>
        <source>Android SDK 폴더(platforms, build-tools 가 있는 곳)를 선택하세요</source>
        <translation>请选择 Android SDK 文件夹（包含 platforms 和 build-tools 的文件夹）</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>⚠️ 프로젝트를 먼저 선택하세요.</source>
        <translation>⚠️ 请先选择项目。</translation>
    </message>
    <message>
        <source>❌ local.properties 쓰기 실패: </source>
        <translation>❌ 写入 local.properties 失败： </translation>
    </message>
    <message>
        <source>✅ local.properties 에 sdk.dir=%1 기록</source>
        <translation>✅ 已将 sdk.dir=%1 写入 local.properties</translation>
    </message>
    <message>
        <source>· bundletool %1 내려받는 중… (%2)</source>
        <translation>· 正在下载 bundletool %1…（%2）</translation>
    </message>
    <message>
        <source>⏹ bundletool 내려받기를 취소했습니다</source>
        <translation>⏹ 已取消下载 bundletool</translation>
    </message>
    <message>
        <source>❌ bundletool 내려받기 실패: </source>
        <translation>❌ 下载 bundletool 失败： </translation>
    </message>
    <message>
        <source>✅ bundletool %1 내려받기 완료: %2</source>
        <translation>✅ bundletool %1 下载完成：%2</translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool-all-&lt;버전&gt;.jar 를 선택하세요</source>
        <translation>请选择可用 java -jar 运行的 bundletool-all-&lt;版本&gt;.jar</translation>
    </message>
    <message>
        <source>· bundletool jar 지정: </source>
        <translation>· 已指定 bundletool jar： </translation>
    </message>
    <message>
        <source>· bundletool 직접 지정을 해제했습니다 — 기본 위치의 jar 를 씁니다</source>
        <translation>· 已取消自定义 bundletool — 使用默认位置的 jar</translation>
    </message>
    <message>
        <source>지정한 jar 가 없습니다: </source>
        <translation>指定的 jar 不存在： </translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool jar 가 아닙니다 (Main-Class 없음): </source>
        <translation>不是可用 java -jar 运行的 bundletool jar（没有 Main-Class）： </translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>버전 확인 실패</source>
        <translation>版本检查失败</translation>
    </message>
    <message>
        <source>작업 중…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 휴지통으로 옮겼습니다: %1</source>
        <translation>✅ 已将 Gradle 缓存移到废纸篓：%1</translation>
    </message>
    <message>
        <source>✅ Gradle 캐시를 정리했습니다: %1</source>
        <translation>✅ 已清理 Gradle 缓存：%1</translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 빌드 폴더 %n개를 휴지통으로 옮겼습니다</source>
        <translation>
            <numerusform>✅ 已将 %n 个项目构建文件夹移到废纸篓</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 빌드 폴더 %n개를 정리했습니다</source>
        <translation>
            <numerusform>✅ 已清理 %n 个项目构建文件夹</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AndroidToolsView</name>
    <message>
        <source>앱 빌드 탭에서 프로젝트를 선택하면 프로젝트별 정보가 표시됩니다.</source>
        <translation>在“应用构建”标签页中选择项目后，会显示该项目的信息。</translation>
    </message>
    <message>
        <source>휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제).</source>
        <translation>清空废纸篓之前可以恢复（如果卷无法使用废纸篓，则直接删除）。</translation>
    </message>
    <message>
        <source>저장 폴더(산출물)가 들어 있어 건너뜁니다: </source>
        <translation>其中含有输出文件夹（产物），将跳过： </translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 Gradle · AGP · Kotlin · Java · SDK 버전을 표시합니다.</source>
        <translation>选择项目后会显示 Gradle、AGP、Kotlin、Java 和 SDK 版本。</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>正在读取…</translation>
    </message>
    <message>
        <source>모듈을 선택하면 표시됩니다.</source>
        <translation>选择模块后显示。</translation>
    </message>
    <message>
        <source>설치됨</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>JDK (선택)</source>
        <translation>JDK（已选择）</translation>
    </message>
    <message>
        <source>프로젝트 없음</source>
        <translation>没有项目</translation>
    </message>
    <message>
        <source>gradlew 없음 (시스템 gradle 사용)</source>
        <translation>没有 gradlew（使用系统 gradle）</translation>
    </message>
    <message>
        <source>JDK %1~%2</source>
        <translation>JDK %1~%2</translation>
    </message>
    <message>
        <source>검색 중…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>실행 중 %1개</source>
        <translation type="vanished">%1 个正在运行</translation>
    </message>
    <message>
        <source>실행 중인 데몬 없음</source>
        <translation>没有正在运行的守护进程</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 데몬을 종료할 수 없습니다</source>
        <translation>此项目构建期间无法停止守护进程</translation>
    </message>
    <message>
        <source>이 프로젝트 Gradle 버전의 데몬을 모두 종료합니다</source>
        <translation>停止此项目 Gradle 版本的所有守护进程</translation>
    </message>
    <message>
        <source>계산 중…</source>
        <translation>正在计算…</translation>
    </message>
    <message>
        <source>빌드 중에는 캐시를 지울 수 없습니다</source>
        <translation>构建期间无法删除缓存</translation>
    </message>
    <message>
        <source>찾지 못함</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>출처: </source>
        <translation>来源： </translation>
    </message>
    <message>
        <source>local.properties 의 sdk.dir, ANDROID_HOME, ANDROID_SDK_ROOT, %1 순으로 찾습니다. Android Studio 로 SDK 를 설치하거나 폴더를 직접 지정하세요.</source>
        <translation>按 local.properties 的 sdk.dir、ANDROID_HOME、ANDROID_SDK_ROOT、%1 的顺序查找。请用 Android Studio 安装 SDK，或手动指定文件夹。</translation>
    </message>
    <message>
        <source> 외 </source>
        <translation type="vanished"> 另有 </translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 확인합니다.</source>
        <translation>选择项目后检查。</translation>
    </message>
    <message>
        <source>local.properties 가 없습니다. Gradle 이 SDK 를 못 찾으면 빌드가 실패합니다.</source>
        <translation>没有 local.properties。如果 Gradle 找不到 SDK，构建将失败。</translation>
    </message>
    <message>
        <source>local.properties 에 sdk.dir 이 없습니다.</source>
        <translation>local.properties 中没有 sdk.dir。</translation>
    </message>
    <message>
        <source>sdk.dir 이 존재하지 않는 경로를 가리킵니다: </source>
        <translation>sdk.dir 指向不存在的路径： </translation>
    </message>
    <message>
        <source>내려받는 중에는 다시 확인하지 않습니다</source>
        <translation>下载期间不会重新检查</translation>
    </message>
    <message>
        <source>확인하는 중입니다</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>bundletool jar 다시 확인</source>
        <translation>重新检查 bundletool jar</translation>
    </message>
    <message>
        <source>AAB 산출물 검사와 기기 설치(universal APK 만들기)에 씁니다.</source>
        <translation>用于 AAB 产物检查和设备安装（生成 universal APK）。</translation>
    </message>
    <message>
        <source>내려받는 중입니다… 끝나면 다시 확인합니다.</source>
        <translation>正在下载… 完成后会重新检查。</translation>
    </message>
    <message>
        <source>AAB 산출물 검사 일부와 AAB 기기 설치에 필요합니다. 내려받거나 bundletool-all jar 를 직접 지정하세요.</source>
        <translation>部分 AAB 产物检查和 AAB 设备安装需要它。请下载，或手动指定 bundletool-all jar。</translation>
    </message>
    <message>
        <source>다시 내려받기 (≈32 MB)</source>
        <translation>重新下载（≈32 MB）</translation>
    </message>
    <message>
        <source>내려받기 (≈32 MB)</source>
        <translation>下载（≈32 MB）</translation>
    </message>
    <message>
        <source>내려받는 중입니다</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation>下载后用 java -jar … version 检查，然后替换。</translation>
    </message>
    <message>
        <source> · 받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation type="vanished"> · 下载后用 java -jar … version 检查，然后替换。</translation>
    </message>
    <message>
        <source> 받음</source>
        <translation type="vanished"> 已下载</translation>
    </message>
    <message>
        <source>지정 안 함 · 기본 위치의 jar 를 씁니다</source>
        <translation>未指定（使用默认位置的 jar）</translation>
    </message>
    <message>
        <source> · 기본 위치의 jar 를 대신 씁니다.</source>
        <translation type="vanished"> · 改用默认位置的 jar。</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 build · .gradle 폴더 용량을 표시합니다.</source>
        <translation>选择项目后会显示 build 和 .gradle 文件夹的大小。</translation>
    </message>
    <message>
        <source>build · .gradle 폴더를 찾는 중…</source>
        <translation>正在查找 build 和 .gradle 文件夹…</translation>
    </message>
    <message>
        <source>정리할 build · .gradle 폴더가 없습니다.</source>
        <translation>没有可清理的 build 或 .gradle 文件夹。</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 정리할 수 없습니다</source>
        <translation>此项目构建期间无法清理</translation>
    </message>
    <message>
        <source>새로고침이 끝난 뒤 정리할 수 있습니다</source>
        <translation>刷新完成后才能清理</translation>
    </message>
    <message>
        <source>모든 폴더에 저장 폴더(산출물)가 들어 있어 정리할 폴더가 없습니다</source>
        <translation>所有文件夹中都含有输出文件夹（产物），没有可清理的文件夹</translation>
    </message>
    <message>
        <source>루트·모듈(중첩 모듈 포함)의 build 폴더와 .gradle 을 휴지통으로 옮깁니다 (저장 폴더가 든 폴더는 건너뜀)</source>
        <translation>将根目录和模块（含嵌套模块）的 build 文件夹及 .gradle 移到废纸篓（跳过含有输出文件夹的文件夹）</translation>
    </message>
    <message>
        <source>아직 실행한 작업이 없습니다.</source>
        <translation>尚未运行任何任务。</translation>
    </message>
    <message>
        <source>경로 복사</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Gradle 캐시를 휴지통으로 옮길까요?</source>
        <translation>要将 Gradle 缓存移到废纸篓吗？</translation>
    </message>
    <message>
        <source>휴지통으로 이동</source>
        <translation>移到废纸篓</translation>
    </message>
    <message>
        <source>프로젝트 빌드 폴더를 휴지통으로 옮길까요?</source>
        <translation>要将项目构建文件夹移到废纸篓吗？</translation>
    </message>
    <message>
        <source>사용 중인 버전</source>
        <translation>正在使用的版本</translation>
    </message>
    <message>
        <source>프로젝트 정리</source>
        <translation>项目清理</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>빌드 환경</source>
        <translation>构建环境</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>그 외 플러그인</source>
        <translation>其他插件</translation>
    </message>
    <message>
        <source>설치된 Gradle</source>
        <translation>已安装的 Gradle</translation>
    </message>
    <message>
        <source>gradlew --stop</source>
        <translation>gradlew --stop</translation>
    </message>
    <message>
        <source>데몬</source>
        <translation>守护进程</translation>
    </message>
    <message>
        <source>캐시 휴지통으로</source>
        <translation>缓存移到废纸篓</translation>
    </message>
    <message>
        <source>캐시</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>SDK 경로</source>
        <translation>SDK 路径</translation>
    </message>
    <message>
        <source>sdk.dir 쓰기</source>
        <translation>写入 sdk.dir</translation>
    </message>
    <message>
        <source>감지된 SDK 경로로 local.properties 의 sdk.dir 을 씁니다</source>
        <translation>将检测到的 SDK 路径写入 local.properties 的 sdk.dir</translation>
    </message>
    <message>
        <source>SDK 폴더 직접 지정…</source>
        <translation>手动指定 SDK 文件夹…</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>버전 확인 실패</source>
        <translation>版本检查失败</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>내려받기를 멈춥니다 (이미 받아 둔 jar 는 그대로 둡니다)</source>
        <translation>停止下载（保留已下载的 jar）</translation>
    </message>
    <message>
        <source>내려받기</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>직접 지정…</source>
        <translation>手动指定…</translation>
    </message>
    <message>
        <source>내려받는 중에는 바꿀 수 없습니다</source>
        <translation>下载期间无法更改</translation>
    </message>
    <message>
        <source>java -jar 로 실행되는 bundletool-all jar 를 고릅니다 (복사하지 않습니다)</source>
        <translation>选择可用 java -jar 运行的 bundletool-all jar（不复制）</translation>
    </message>
    <message>
        <source>직접 지정 해제</source>
        <translation>取消自定义</translation>
    </message>
    <message>
        <source>직접 지정</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>저장 폴더 포함 · 건너뜀</source>
        <translation>含有输出文件夹 · 已跳过</translation>
    </message>
    <message>
        <source>앱 빌드(iOS · Android)의 저장 폴더나 대기열 작업의 산출물 폴더가 이 안에 있어 휴지통으로 옮기지 않습니다 (산출물 · mapping.txt 는 다시 만들 수 없습니다)</source>
        <translation>其中有“应用构建”（iOS、Android）的输出文件夹或队列任务的产物文件夹，因此不会移到废纸篓（产物和 mapping.txt 无法重新生成）</translation>
    </message>
    <message>
        <source>빌드 폴더 휴지통으로</source>
        <translation>构建文件夹移到废纸篓</translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 %1.</source>
        <translation type="vanished">没有找到 Gradle。请使用项目的 gradlew，或%1。</translation>
    </message>
    <message>
        <source>gradlew 없음</source>
        <translation>没有 gradlew</translation>
    </message>
    <message>
        <source>%1 daemon 로그 폴더(%2)를 휴지통으로 옮깁니다. 휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제). 다음 빌드에서 의존성을 다시 내려받아 시간이 오래 걸립니다.</source>
        <extracomment>%1 is a folder with its particle: &quot;~/.gradle/caches 와&quot;.</extracomment>
        <translation>将 %1 和 daemon 日志文件夹（%2）移到废纸篓。清空废纸篓之前可以恢复（如果卷无法使用废纸篓，则直接删除）。下一次构建会重新下载依赖项，耗时较长。</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 이상이 필요합니다. 선택한 JDK 는 %3 입니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 需要 JDK %2 或更高版本。所选 JDK 为 %3。</translation>
    </message>
    <message>
        <source>Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.</source>
        <extracomment>%1 is the Gradle version with its particle: &quot;8.5 는&quot;.</extracomment>
        <translation>Gradle %1 最高支持 JDK %2。使用所选的 JDK %3 可能会失败。</translation>
    </message>
    <message>
        <source>Java target %1 보다 낮은 JDK %2 선택돼 있습니다.</source>
        <extracomment>%2 is the JDK&apos;s version with its particle: &quot;17 이&quot;.</extracomment>
        <translation>所选 JDK %2 低于 Java target %1。</translation>
    </message>
    <message>
        <source>%1 daemon 로그를 휴지통으로 옮깁니다</source>
        <extracomment>%1 is a folder with its particle: &quot;~/.gradle/caches 와&quot;.</extracomment>
        <translation>将%1 daemon 日志移到废纸篓</translation>
    </message>
    <message>
        <source>GitHub google/bundletool %1 릴리스의 %2 %3 에 받습니다</source>
        <extracomment>%2 is the file&apos;s name with its particle: &quot;bundletool-all.jar 를&quot;.</extracomment>
        <translation>将 GitHub google/bundletool %1 版本的 %2 下载到 %3</translation>
    </message>
    <message numerus="yes">
        <source>실행 중 %n개</source>
        <translation>
            <numerusform>%n 个运行中</numerusform>
        </translation>
    </message>
    <message>
        <source> 외 %1</source>
        <translation> 等另外 %1 个</translation>
    </message>
    <message>
        <source>%1 · 받은 뒤 java -jar … version 으로 확인하고 교체합니다.</source>
        <translation>将下载到 %1，用 java -jar … version 验证后再替换。</translation>
    </message>
    <message>
        <source>%1 받음</source>
        <translation>已下载 %1</translation>
    </message>
    <message>
        <source>%1 · 기본 위치의 jar 를 대신 씁니다.</source>
        <translation>%1（改用默认位置的 jar）</translation>
    </message>
    <message>
        <source>알 수 없음 · 읽을 수 없는 폴더가 있습니다</source>
        <translation>未知（有无法读取的文件夹）</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>산출물 검사 도구가 아직 연결되지 않았습니다</source>
        <translation>产物检查工具尚未连接</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>시스템 언어 사용</source>
        <translation>使用系统语言</translation>
    </message>
</context>
<context>
    <name>AppStoreUploader</name>
    <message>
        <source>알 수 없는 altool 오류</source>
        <translation>未知的 altool 错误</translation>
    </message>
    <message>
        <source>altool 오류</source>
        <translation>altool 错误</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정(Accounts)에 로그인된 Apple ID 가 API 키 업로드를 방해할 수 있습니다. 빌드용 Mac 에서는 계정을 비우고 API 키만 쓰세요.</source>
        <translation>在 Xcode › Settings › Accounts 中登录的 Apple 账户可能会妨碍 API 密钥上传。在用于构建的 Mac 上，请移除账户，只使用 API 密钥。</translation>
    </message>
    <message>
        <source>App Store Connect › 사용자 및 액세스 › 통합에서 만든 팀(Team) API 키인지 확인하세요 (개인 키는 실패로 보고됨). 키 역할이 Developer 로 안 되면 App Manager 로 바꿔 보세요.</source>
        <translation>请确认它是在 App Store Connect › 用户和访问 › 集成中创建的团队 API 密钥（个人密钥会被报告为失败）。如果“开发者”角色的密钥无法上传，请尝试改为“App 管理”角色。</translation>
    </message>
    <message>
        <source>업로드 뒤 오류(무시): %1</source>
        <translation>上传后出错（已忽略）：%1</translation>
    </message>
    <message>
        <source>altool 종료 코드 %1 (전송 완료 표시가 있어 업로드 완료로 봄)</source>
        <translation>altool 退出代码 %1（输出显示传输已完成，视为上传完成）</translation>
    </message>
    <message>
        <source>altool 종료 코드 %1</source>
        <translation>altool 退出代码 %1</translation>
    </message>
    <message>
        <source>altool 출력에 검증 성공 표시(No errors validating …)가 없습니다.</source>
        <translation>altool 输出中没有验证成功的标记（No errors validating …）。</translation>
    </message>
    <message>
        <source>altool 출력에 성공 표시(Delivery UUID · UPLOAD SUCCEEDED · No errors …)가 없습니다. App Store Connect 에서 빌드를 확인하세요.</source>
        <translation>altool 输出中没有成功标记（Delivery UUID、UPLOAD SUCCEEDED、No errors …）。请在 App Store Connect 中查看构建版本。</translation>
    </message>
    <message>
        <source>전송 완료 표시가 있어 빌드가 이미 App Store Connect 에 올라갔을 수 있습니다. 다시 올리기 전에 TestFlight 에서 확인하세요.</source>
        <translation>输出显示传输已完成，构建版本可能已上传到 App Store Connect。重新上传前请先在 TestFlight 中确认。</translation>
    </message>
    <message>
        <source>xcodebuild 종료 코드 %1</source>
        <translation>xcodebuild 退出代码 %1</translation>
    </message>
    <message>
        <source>xcodebuild 가 EXPORT FAILED 로 끝났습니다</source>
        <translation>xcodebuild 以 EXPORT FAILED 结束</translation>
    </message>
    <message>
        <source>업로드용 ExportOptions 를 만들지 못했습니다</source>
        <translation>无法创建用于上传的 ExportOptions</translation>
    </message>
    <message>
        <source>App Store Connect API 키 ID 형식을 확인하세요: %1</source>
        <translation>请检查 App Store Connect API 密钥 ID 的格式：%1</translation>
    </message>
    <message>
        <source>API 키 파일(.p8)을 읽을 수 없습니다: %1</source>
        <translation>无法读取 API 密钥文件（.p8）：%1</translation>
    </message>
    <message>
        <source>API 키 파일을 private_keys 폴더에 복사하지 못했습니다: %1</source>
        <translation>无法将 API 密钥文件复制到 private_keys 文件夹：%1</translation>
    </message>
    <message>
        <source>App Store Connect API 키 ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 API 키를 확인하세요.</source>
        <translation>App Store Connect API 密钥 ID 为空。请在“描述文件”标签页 › “下载描述文件”中检查 API 密钥。</translation>
    </message>
    <message>
        <source>App Store 업로드 완료</source>
        <translation>App Store 上传完成</translation>
    </message>
    <message>
        <source>App Store 업로드 완료 · Delivery %1</source>
        <translation>App Store 上传完成 · Delivery %1</translation>
    </message>
    <message>
        <source>App Store 검증 통과</source>
        <translation>已通过 App Store 验证</translation>
    </message>
    <message>
        <source>검증 실패</source>
        <translation>验证失败</translation>
    </message>
    <message>
        <source>업로드 실패</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source> · 원인을 알 수 없습니다</source>
        <translation type="vanished"> · 原因不明</translation>
    </message>
    <message>
        <source>altool 새 엔진(Xcode 26)의 알려진 버그일 수 있습니다 (409 &apos;bundle identifier cannot be changed&apos; · -19237 &apos;Failed to determine the appleID&apos;). 옛 엔진(--use-old-altool)으로 다시 올리거나 xcodebuild 방식으로 업로드하세요.</source>
        <translation>这可能是 altool 新引擎（Xcode 26）的已知错误（409 &apos;bundle identifier cannot be changed&apos; 或 -19237 &apos;Failed to determine the appleID&apos;）。请用旧引擎（--use-old-altool）重新上传，或改用 xcodebuild 方式上传。</translation>
    </message>
    <message>
        <source>업로드: 검증 중…</source>
        <translation>上传：正在验证…</translation>
    </message>
    <message>
        <source>· App Store 검증 통과 · 업로드를 시작합니다</source>
        <translation>· 已通过 App Store 验证 · 开始上传</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>无法创建工作文件夹：%1</translation>
    </message>
    <message>
        <source>ExportOptions-upload 를 쓰지 못했습니다: %1</source>
        <translation>无法写入 ExportOptions-upload：%1</translation>
    </message>
    <message>
        <source>업로드 폴더를 만들지 못했습니다: %1</source>
        <translation>无法创建上传文件夹：%1</translation>
    </message>
    <message>
        <source>App Store Connect Issuer ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 API 키를 확인하세요.</source>
        <translation>App Store Connect Issuer ID 为空。请在“描述文件”标签页 › “下载描述文件”中检查 API 密钥。</translation>
    </message>
    <message>
        <source>altool (옛 엔진)</source>
        <translation>altool（旧引擎）</translation>
    </message>
    <message>
        <source> · 검증 후 업로드</source>
        <translation> · 验证后上传</translation>
    </message>
    <message>
        <source>업로드: App Store · %1%2…</source>
        <translation>上传：App Store · %1%2…</translation>
    </message>
    <message>
        <source>⏹ App Store 업로드를 취소했습니다.</source>
        <translation>⏹ 已取消 App Store 上传。</translation>
    </message>
    <message>
        <source>업로드할 IPA 파일이 없습니다: %1</source>
        <translation>没有要上传的 IPA 文件：%1</translation>
    </message>
    <message>
        <source>업로드: App Store · xcodebuild…</source>
        <translation>上传：App Store · xcodebuild…</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다 (%2). App Store 업로드에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>找不到 %1（%2）。上传到 App Store 需要装有 Xcode 的 Mac。</translation>
    </message>
    <message>
        <source>%1 · 원인을 알 수 없습니다</source>
        <translation>%1 · 原因不明</translation>
    </message>
    <message>
        <source>검증 실패 · %1</source>
        <translation>验证失败：%1</translation>
    </message>
    <message>
        <source>업로드 실패 · %1</source>
        <translation>上传失败：%1</translation>
    </message>
</context>
<context>
    <name>AppearanceMenu</name>
    <message>
        <source>테마</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>메인 테마</source>
        <translation>主主题</translation>
    </message>
    <message>
        <source>시스템 설정</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>라이트</source>
        <translation>浅色</translation>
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
        <translation>登录 App Store Connect</translation>
    </message>
    <message>
        <source> → Account Holder 또는 Admin 계정으로 로그인</source>
        <translation type="vanished"> → 使用“账户持有人”或“管理”角色的账户登录</translation>
    </message>
    <message>
        <source>Account Holder 또는 Admin 역할의 계정이 필요합니다. 아래 「App Store Connect 열기」 로 키 화면에 바로 갈 수 있습니다.</source>
        <translation>需要具有“账户持有人”或“管理”角色的账户。点击下方的“打开 App Store Connect”可直接进入密钥页面。</translation>
    </message>
    <message>
        <source>App Store Connect 열기</source>
        <translation>打开 App Store Connect</translation>
    </message>
    <message>
        <source>사용자 및 액세스 › 통합 › App Store Connect API</source>
        <translation>用户和访问 › 集成 › App Store Connect API</translation>
    </message>
    <message>
        <source>사용자 및 액세스 › 통합 › App Store Connect API → 「팀 키」 열기</source>
        <translation>用户和访问 › 集成 › App Store Connect API → 打开“团队密钥”</translation>
    </message>
    <message>
        <source>위쪽 「통합(Integrations)」 탭에서 왼쪽 목록의 「App Store Connect API」 를 고르고 「팀 키(Team Keys)」 를 엽니다. </source>
        <translation>在顶部的“集成”标签页中，从左侧列表选择“App Store Connect API”，然后打开“团队密钥”。 </translation>
    </message>
    <message>
        <source>처음이라면 Account Holder 가 「액세스 요청」 을 한 번 해야 키를 만들 수 있습니다.</source>
        <translation>首次使用时，账户持有人必须先“请求访问权限”一次，才能创建密钥。</translation>
    </message>
    <message>
        <source>API 키 화면 열기</source>
        <translation>打开 API 密钥页面</translation>
    </message>
    <message>
        <source>키 생성 (+ 또는 「API 키 생성」)</source>
        <translation>生成密钥（+ 或“生成 API 密钥”）</translation>
    </message>
    <message>
        <source>팀 키 › 「+」(API 키 생성) → 이름 입력 · 역할 「Admin」 → 「생성」</source>
        <translation>团队密钥 › “+”（生成 API 密钥）→ 输入名称，角色选“管理”→“生成”</translation>
    </message>
    <message>
        <source>이름은 알아보기 쉽게(예: Dovenrik) 적고, 액세스 역할은 「Admin」 을 고르세요. </source>
        <translation>请起一个容易辨认的名称（例如 Dovenrik），访问角色选择“管理”。 </translation>
    </message>
    <message>
        <source>프로파일 조회에는 보통 Admin 이 필요하고, App Store 업로드만 할 키라면 App Manager 도 됩니다.</source>
        <translation>读取描述文件通常需要“管理”角色；如果密钥只用于上传到 App Store，“App 管理”也可以。</translation>
    </message>
    <message>
        <source>.p8 파일 내려받기</source>
        <translation>下载 .p8 文件</translation>
    </message>
    <message>
        <source>새 키 줄 › 「API 키 다운로드」 → AuthKey_&lt;Key ID&gt;.p8 저장 (한 번만 받을 수 있음)</source>
        <translation>新密钥所在行 › “下载 API 密钥”→ 保存 AuthKey_&lt;Key ID&gt;.p8（只能下载一次）</translation>
    </message>
    <message>
        <source>목록의 새 키 줄에서 「API 키 다운로드」 를 누르면 AuthKey_&lt;Key ID&gt;.p8 파일을 받습니다. </source>
        <translation>在列表中新密钥所在行点击“下载 API 密钥”，即可获得 AuthKey_&lt;Key ID&gt;.p8 文件。 </translation>
    </message>
    <message>
        <source>이 파일은 **한 번만** 받을 수 있으니 안전한 곳에 보관하세요. 잃어버리면 키를 폐기하고 새로 만들어야 합니다.</source>
        <translation>此文件**只能下载一次**，请妥善保管。如果丢失，必须撤销该密钥并重新创建。</translation>
    </message>
    <message>
        <source>Issuer ID · Key ID 복사</source>
        <translation>复制 Issuer ID 和密钥 ID</translation>
    </message>
    <message>
        <source>팀 키 목록 위의 Issuer ID · 키 줄의 Key ID 복사 → 이 화면에 입력하고 .p8 고르기</source>
        <translation>复制团队密钥列表上方的 Issuer ID 和密钥所在行的密钥 ID → 在此屏幕中输入并选择 .p8</translation>
    </message>
    <message>
        <source>Issuer ID 는 팀 키 목록 **위쪽**에 있고(「복사」 버튼), Key ID 는 목록에서 키 이름 옆 열에 있습니다. </source>
        <translation>Issuer ID 位于团队密钥列表**上方**（“复制”按钮），密钥 ID 位于列表中密钥名称旁边的列。 </translation>
    </message>
    <message>
        <source>Key ID 는 .p8 파일 이름(AuthKey_ 뒤)과 같아서, 파일을 고르면 자동으로 채워집니다.</source>
        <translation>密钥 ID 与 .p8 文件名（AuthKey_ 之后的部分）相同，选择文件后会自动填写。</translation>
    </message>
    <message>
        <source>API 키(.p8) 만드는 방법 · 값 위치</source>
        <translation>如何创建 API 密钥（.p8）及各值的位置</translation>
    </message>
    <message>
        <source>개인 키(Individual Keys)가 아니라 팀 키(Team Keys)를 쓰세요. 개인 키로는 App Store 업로드(altool)를 할 수 없습니다.</source>
        <translation>请使用团队密钥，而不是个人密钥。个人密钥无法上传到 App Store（altool）。</translation>
    </message>
    <message>
        <source>Team ID (선택)</source>
        <translation>团队 ID（可选）</translation>
    </message>
    <message>
        <source>Apple Developer › 계정 › 멤버십 세부 사항의 「팀 ID」 (영문·숫자 10자리) 입니다. 비워 두면 키를 저장할 때 Apple 에서 읽어 채웁니다.</source>
        <translation>Apple Developer › 账户 › 会员资格详细信息中的“团队 ID”（10 位字母和数字）。留空则在保存密钥时从 Apple 读取并填写。</translation>
    </message>
    <message>
        <source>Team ID 확인</source>
        <translation>查看团队 ID</translation>
    </message>
    <message>
        <source>%1단계 중 %2단계 확인됨</source>
        <translation type="vanished">%1 个步骤中已确认 %2 个</translation>
    </message>
    <message>
        <source>%1 → Account Holder 또는 Admin 계정으로 로그인</source>
        <translation>%1 → 使用“账户持有人”或“管理”角色的账户登录</translation>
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
        <translation>没有 .p8</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>App Store Connect API .p8 키 파일을 선택하세요</source>
        <translation>请选择 App Store Connect API .p8 密钥文件</translation>
    </message>
    <message>
        <source>App Store Connect API 키 (*.p8)</source>
        <translation>App Store Connect API 密钥 (*.p8)</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>프로파일 다운로드</source>
        <translation>下载描述文件</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>创建新描述文件</translation>
    </message>
    <message>
        <source>번들 ID · 인증서 · 기기를 골라 Apple 에 새 프로파일을 만듭니다.</source>
        <translation>选择套装 ID、证书和设备，在 Apple 创建新的描述文件。</translation>
    </message>
    <message>
        <source>기기 등록</source>
        <translation>注册设备</translation>
    </message>
    <message>
        <source>테스트 기기의 UDID 를 개발자 계정에 등록합니다.</source>
        <translation>将测试设备的 UDID 注册到开发者账户。</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>App Store 上传</translation>
    </message>
    <message>
        <source>만든 IPA 를 App Store Connect 에 올립니다.</source>
        <translation>将构建好的 IPA 上传到 App Store Connect。</translation>
    </message>
    <message>
        <source>새 키</source>
        <translation>新密钥</translation>
    </message>
    <message>
        <source>아직 저장된 키가 없습니다. 「새 키」로 추가하세요.</source>
        <translation>还没有保存的密钥。请用“新密钥”添加。</translation>
    </message>
    <message>
        <source>저장된 키 정보를 제거합니다. .p8 파일은 지우지 않습니다.</source>
        <translation>移除已保存的密钥信息。不会删除 .p8 文件。</translation>
    </message>
    <message>
        <source>API 키 삭제</source>
        <translation>删除 API 密钥</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>키를 삭제했습니다 · %1</source>
        <translation>已删除密钥 · %1</translation>
    </message>
    <message>
        <source>%1 · .p8 파일을 찾을 수 없어 이 키로 바꾸지 않았습니다. 키 관리에서 파일을 다시 지정하세요.</source>
        <translation>找不到 %1 的 .p8 文件，因此未切换到此密钥。请在密钥管理中重新指定文件。</translation>
    </message>
    <message>
        <source>이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 「편집」에서 팀을 고르세요.</source>
        <translation>在此账户中找不到能确定团队的描述文件或证书。请在“编辑”中选择团队。</translation>
    </message>
    <message>
        <source>이 키로 Apple 에 연결하지 못했습니다. 「편집」에서 키 정보를 확인하거나 팀을 고르세요.</source>
        <translation>无法用此密钥连接到 Apple。请在“编辑”中检查密钥信息或选择团队。</translation>
    </message>
    <message>
        <source>이 계정에서 팀을 알 수 있는 프로파일 · 인증서를 찾지 못했습니다. 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.</source>
        <translation>在此账户中找不到能确定团队的描述文件或证书。请选择团队或输入团队 ID，然后重新保存。</translation>
    </message>
    <message>
        <source>이 키로 Apple 에 연결하지 못했습니다. Issuer ID · Key ID · .p8 파일이 맞는지 확인하거나, 팀을 고른 뒤 다시 저장하세요.</source>
        <translation>无法用此密钥连接到 Apple。请检查 Issuer ID、密钥 ID 和 .p8 文件是否正确，或选择团队后重新保存。</translation>
    </message>
    <message>
        <source>키를 저장했습니다 · </source>
        <translation>已保存密钥 · </translation>
    </message>
    <message>
        <source>저장된 키 %1</source>
        <translation>已保存的密钥 %1</translation>
    </message>
    <message>
        <source>지금 쓰는 키입니다. 아래 기능이 이 키로 Apple 에 연결합니다.</source>
        <translation>这是当前使用的密钥。下方功能会用此密钥连接到 Apple。</translation>
    </message>
    <message>
        <source>저장만 해 둔 키입니다. 「이 키 사용」을 누르면 아래 기능이 이 키로 바뀝니다.</source>
        <translation>此密钥仅作保存。点击“使用此密钥”后，下方功能会改用此密钥。</translation>
    </message>
    <message>
        <source>Apple 에서 팀을 읽는 중…</source>
        <translation>正在从 Apple 读取团队…</translation>
    </message>
    <message>
        <source>아직 모름</source>
        <translation>尚不清楚</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>.p8 키 파일</source>
        <translation>.p8 密钥文件</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>团队</translation>
    </message>
    <message>
        <source>.p8 파일을 찾을 수 없어 이 키로 Apple 에 연결할 수 없습니다. 「편집」에서 파일을 다시 고르세요.</source>
        <translation>找不到 .p8 文件，无法用此密钥连接到 Apple。请在“编辑”中重新选择文件。</translation>
    </message>
    <message>
        <source>Key ID 와 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)이 다릅니다. 「편집」에서 맞춰 주세요.</source>
        <translation>密钥 ID 与 .p8 文件名（AuthKey_&lt;Key ID&gt;.p8）不一致。请在“编辑”中改为一致。</translation>
    </message>
    <message>
        <source>팀이 비어 있습니다. 「팀 읽기」로 Apple 에서 읽거나, 「편집」에서 팀을 고르세요.</source>
        <translation>团队为空。请用“读取团队”从 Apple 读取，或在“编辑”中选择团队。</translation>
    </message>
    <message>
        <source>팀 읽기</source>
        <translation>读取团队</translation>
    </message>
    <message>
        <source>이 키를 쓰는 기능</source>
        <translation>使用此密钥的功能</translation>
    </message>
    <message>
        <source>이 키 사용</source>
        <translation>使用此密钥</translation>
    </message>
    <message>
        <source>.p8 파일을 찾을 수 없어 사용할 수 없습니다. 「편집」에서 파일을 한 번 다시 고르면 다음 실행부터 기억합니다.</source>
        <translation>找不到 .p8 文件，无法使用。在“编辑”中重新选择一次文件后，下次启动起会记住。</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>请添加 App Store Connect API 密钥</translation>
    </message>
    <message>
        <source>Dovenrik 는 Apple 계정 암호 대신 App Store Connect API 키로 개발자 계정에 연결합니다. 키가 있어야 아래 기능을 쓸 수 있습니다.</source>
        <translation>Dovenrik 使用 App Store Connect API 密钥而非 Apple 账户密码连接到开发者账户。需要密钥才能使用下方功能。</translation>
    </message>
    <message>
        <source>새 키 추가</source>
        <translation>添加新密钥</translation>
    </message>
    <message>
        <source>키 추가</source>
        <translation>添加密钥</translation>
    </message>
    <message>
        <source>키 편집</source>
        <translation>编辑密钥</translation>
    </message>
    <message>
        <source>App Store Connect API 키로 개발자 계정의 프로파일을 받아 설치합니다.</source>
        <translation>用 App Store Connect API 密钥下载并安装开发者账户的描述文件。</translation>
    </message>
    <message>
        <source>예: 회사 계정 · 개인 계정 (선택)</source>
        <translation>例如：公司账户、个人账户（可选）</translation>
    </message>
    <message>
        <source>통합 › App Store Connect API › 팀 키 목록 위쪽 「Issuer ID」 (하이픈이 든 36자)</source>
        <translation>集成 › App Store Connect API › 团队密钥列表上方的“Issuer ID”（含连字符的 36 个字符）</translation>
    </message>
    <message>
        <source>팀 키 목록의 「키 ID」 열 (10자). .p8 파일을 고르면 파일 이름에서 자동으로 채웁니다.</source>
        <translation>团队密钥列表中的“密钥 ID”列（10 个字符）。选择 .p8 文件后会根据文件名自动填写。</translation>
    </message>
    <message>
        <source>AuthKey_….p8 파일을 선택하세요</source>
        <translation>请选择 AuthKey_….p8 文件</translation>
    </message>
    <message>
        <source>키를 만들 때 한 번만 받을 수 있는 AuthKey_&lt;Key ID&gt;.p8 파일. 보통 「다운로드」 폴더에 있습니다.</source>
        <translation>创建密钥时只能下载一次的 AuthKey_&lt;Key ID&gt;.p8 文件。通常位于“下载”文件夹中。</translation>
    </message>
    <message>
        <source>팀 (선택)</source>
        <translation>团队（可选）</translation>
    </message>
    <message>
        <source>팀 이름</source>
        <translation>团队名称</translation>
    </message>
    <message>
        <source>이 키 삭제</source>
        <translation>删除此密钥</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Key ID(</source>
        <translation type="vanished">密钥 ID（</translation>
    </message>
    <message>
        <source>)와 .p8 파일(</source>
        <translation type="vanished">）与 .p8 文件（</translation>
    </message>
    <message>
        <source>)이 서로 다른 키입니다. 이대로면 Apple 이 401 로 거절합니다.</source>
        <translation type="vanished">）不是同一个密钥。照此使用，Apple 会以 401 拒绝。</translation>
    </message>
    <message>
        <source>직접 입력 / 자동 감지</source>
        <translation>手动输入 / 自动检测</translation>
    </message>
    <message>
        <source>비워 두면 저장할 때 Apple 에서 팀을 읽어 채웁니다 (못 읽으면 팀을 골라 달라고 알려 드립니다). 프로젝트 팀과 같은 키는 자동으로 선택됩니다.</source>
        <translation>留空则在保存时从 Apple 读取团队并填写（如果无法读取，会提示您选择团队）。与项目团队相同的密钥会被自动选中。</translation>
    </message>
    <message>
        <source>팀 확인 중…</source>
        <translation>正在确认团队…</translation>
    </message>
    <message>
        <source>Issuer ID, Key ID, .p8 파일을 모두 지정하세요</source>
        <translation>请指定 Issuer ID、密钥 ID 和 .p8 文件</translation>
    </message>
    <message>
        <source>키 정보는 %1 저장되고, .p8 파일은 고른 자리에서 읽기만 합니다. 필요 없어지면 App Store Connect 에서 언제든 폐기할 수 있습니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에만&quot;.</extracomment>
        <translation>密钥信息%1保存，.p8 文件只在所选位置读取。不再需要时，可随时在 App Store Connect 中撤销。</translation>
    </message>
    <message>
        <source>Apple 에 있는 프로파일을 불러와 %1 설치합니다. 만료된 프로파일도 같은 설정으로 갱신합니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>从 Apple 获取描述文件并安装到%1。已过期的描述文件也会以相同设置续订。</translation>
    </message>
    <message>
        <source>팀을 자동으로 읽지 못했습니다. %1 팀을 고르거나 Team ID 를 넣은 뒤 다시 저장하세요.</source>
        <translation>无法自动读取团队。%1 请选择团队或输入团队 ID，然后重新保存。</translation>
    </message>
    <message>
        <source>팀을 읽지 못했습니다. %1 「편집」에서 팀을 고르세요.</source>
        <translation>无法读取团队。%1 请在“编辑”中选择团队。</translation>
    </message>
    <message>
        <source>Key ID(%1)와 .p8 파일(%2)이 서로 다른 키입니다. 이대로면 Apple 이 401 로 거절합니다.</source>
        <translation>密钥 ID（%1）与 .p8 文件（%2）不是同一个密钥。这样 Apple 会以 401 拒绝。</translation>
    </message>
    <message>
        <source>키를 저장하지 못했습니다 · %1</source>
        <translation>无法保存密钥 · %1</translation>
    </message>
    <message>
        <source>%1 · 키를 삭제하지 못했습니다 · %2</source>
        <translation>无法删除密钥“%1”：%2</translation>
    </message>
    <message>
        <source>%1 · 이 키로 바꾸지 못했습니다 · %2</source>
        <translation>无法切换到密钥“%1”：%2</translation>
    </message>
    <message>
        <source>팀 %1 · Apple 에서 읽었지만 저장하지 못했습니다 · %2</source>
        <extracomment>%1 is the team read from Apple (&quot;Acme · ABCDE12345&quot;), %2 the system&apos;s reason.</extracomment>
        <translation>已从 Apple 读取团队“%1”，但无法保存：%2</translation>
    </message>
</context>
<context>
    <name>AppleConnectClient</name>
    <message>
        <source>Apple API 오류 (%1)</source>
        <translation>Apple API 错误（%1）</translation>
    </message>
    <message>
        <source>Apple API 오류 (%1): %2</source>
        <translation>Apple API 错误（%1）：%2</translation>
    </message>
    <message>
        <source>

확인할 것: ① Key ID 가 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)과 같은지 </source>
        <translation type="vanished">

请检查：① 密钥 ID 是否与 .p8 文件名（AuthKey_&lt;Key ID&gt;.p8）一致 </translation>
    </message>
    <message>
        <source>② Issuer ID 가 그 키가 있는 팀 키 화면의 값인지 ③ 개인 키가 아니라 팀 키인지 ④ 키가 폐기되지 않았는지</source>
        <translation type="vanished">② Issuer ID 是否来自该密钥所在的团队密钥页面 ③ 是否为团队密钥而非个人密钥 ④ 密钥是否未被撤销</translation>
    </message>
    <message>
        <source>API 토큰을 만들지 못했습니다. </source>
        <translation>无法创建 API 令牌。 </translation>
    </message>
    <message>
        <source>Issuer ID, Key ID, .p8 키 파일을 모두 지정하세요.</source>
        <translation>请指定 Issuer ID、密钥 ID 和 .p8 密钥文件。</translation>
    </message>
    <message>
        <source>.p8 키 파일을 읽지 못했습니다.</source>
        <translation>无法读取 .p8 密钥文件。</translation>
    </message>
    <message>
        <source>프로파일 데이터가 비어 있습니다.</source>
        <translation>描述文件数据为空。</translation>
    </message>
    <message>
        <source>불러오기를 취소했습니다.</source>
        <translation>已取消加载。</translation>
    </message>
    <message>
        <source>Apple 서버가 응답하지 않습니다 (시간 초과). 네트워크 상태를 확인하거나 잠시 뒤 다시 불러오세요.</source>
        <translation>Apple 服务器没有响应（超时）。请检查网络状态，或稍后重新加载。</translation>
    </message>
    <message>
        <source>Apple 서버 주소를 찾지 못했습니다. DNS · VPN 설정을 확인한 뒤 다시 불러오세요.</source>
        <translation>找不到 Apple 服务器地址。请检查 DNS 和 VPN 设置后重新加载。</translation>
    </message>
    <message>
        <source>Apple 서버에 연결하지 못했습니다. 방화벽 · 프록시 · VPN 설정을 확인한 뒤 다시 불러오세요.</source>
        <translation>无法连接到 Apple 服务器。请检查防火墙、代理和 VPN 设置后重新加载。</translation>
    </message>
    <message>
        <source>불러오는 중 네트워크 연결이 끊겼습니다. 연결을 확인한 뒤 다시 불러오세요.</source>
        <translation>加载时网络连接中断。请检查连接后重新加载。</translation>
    </message>
    <message>
        <source>인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인한 뒤 다시 불러오세요.</source>
        <translation>未连接到互联网。请检查网络连接后重新加载。</translation>
    </message>
    <message>
        <source>Apple 서버와 보안 연결을 맺지 못했습니다. Mac 의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 확인하세요.</source>
        <translation>无法与 Apple 服务器建立安全连接。请检查 Mac 的日期和时间，以及代理和安全软件的设置。</translation>
    </message>
    <message>
        <source>네트워크 오류: </source>
        <translation>网络错误： </translation>
    </message>
    <message>
        <source>요청이 너무 많아 Apple 이 잠시 막았습니다 (429). 몇 분 뒤 다시 불러오세요.</source>
        <translation>请求过多，Apple 暂时进行了限制（429）。请几分钟后重新加载。</translation>
    </message>
    <message>
        <source>Apple 서버에 일시적인 문제가 있습니다 (%1). 잠시 뒤 다시 불러오세요.</source>
        <translation>Apple 服务器出现临时问题（%1）。请稍后重新加载。</translation>
    </message>
    <message>
        <source>프로파일 ID 가 비어 있어 요청을 보내지 않았습니다.</source>
        <translation>描述文件 ID 为空，因此未发送请求。</translation>
    </message>
    <message>
        <source>목록을 끝까지 받지 못해 보여 주지 않습니다 (%1). 잠시 뒤 다시 불러오세요.</source>
        <translation>未能完整接收列表，因此不予显示（%1）。请稍后重新加载。</translation>
    </message>
    <message>
        <source>다음 쪽 주소가 다른 서버를 가리킴</source>
        <translation>下一页的地址指向其他服务器</translation>
    </message>
    <message>
        <source>%1쪽을 넘음</source>
        <translation>超过 %1 页</translation>
    </message>
    <message>
        <source>Apple 서버와 보안 연결을 맺지 못했습니다. 이 컴퓨터의 날짜 · 시간과 프록시 · 보안 프로그램 설정을 확인하세요.</source>
        <translation>无法与 Apple 服务器建立安全连接。请检查这台电脑的日期和时间，以及代理和安全软件的设置。</translation>
    </message>
    <message>
        <source>

확인할 것: ① Key ID 가 .p8 파일 이름(AuthKey_&lt;Key ID&gt;.p8)과 같은지 ② Issuer ID 가 그 키가 있는 팀 키 화면의 값인지 ③ 개인 키가 아니라 팀 키인지 ④ 키가 폐기되지 않았는지</source>
        <translation>

请检查：① 密钥 ID 是否与 .p8 文件名（AuthKey_&lt;Key ID&gt;.p8）一致 ② Issuer ID 是否为该密钥所在的团队密钥页面上的值 ③ 是否为团队密钥而不是个人密钥 ④ 密钥是否未被撤销</translation>
    </message>
</context>
<context>
    <name>AppleConnectCredentials</name>
    <message>
        <source>키 없음</source>
        <translation>没有密钥</translation>
    </message>
</context>
<context>
    <name>AppleDevicesController</name>
    <message numerus="yes">
        <source>%n대를 등록했습니다</source>
        <translation>
            <numerusform>已注册 %n 台设备</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미 등록된 %n대는 건너뜀 (%1)</source>
        <translation>
            <numerusform>已跳过 %n 台已注册的设备（%1）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppleDevicesView</name>
    <message>
        <source>방금 등록</source>
        <translation>刚刚注册</translation>
    </message>
    <message>
        <source>비활성</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>활성</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>UDID 복사</source>
        <translation>复制 UDID</translation>
    </message>
    <message>
        <source>%1 %2 / %3</source>
        <translation>%1 %2 / %3</translation>
    </message>
    <message>
        <source>이름, UDID 검색</source>
        <translation>搜索名称、UDID</translation>
    </message>
    <message>
        <source>이름 · UDID</source>
        <translation>名称 · UDID</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>등록일</source>
        <translation>注册日期</translation>
    </message>
    <message>
        <source>기기 한도</source>
        <translation>设备限额</translation>
    </message>
    <message>
        <source>Apple 개발자 계정은 멤버십 1년마다 기기 종류별로 %1대까지 등록할 수 있습니다. 비활성으로 바꾼 기기도 멤버십을 갱신할 때까지 자리를 차지합니다.</source>
        <translation>Apple 开发者账户每个会员年度可为每种设备类型注册最多 %1 台设备。已停用的设备在会员资格续订前仍占用名额。</translation>
    </message>
    <message>
        <source>기기 목록을 불러오는 중…</source>
        <translation>正在加载设备列表…</translation>
    </message>
    <message>
        <source>등록된 기기가 없습니다.</source>
        <translation>没有已注册的设备。</translation>
    </message>
    <message>
        <source>조건에 맞는 기기가 없습니다.</source>
        <translation>没有符合条件的设备。</translation>
    </message>
    <message>
        <source>기기 필터</source>
        <translation>设备筛选</translation>
    </message>
</context>
<context>
    <name>ApplyJournalFiles</name>
    <message>
        <source>적용 기록을 디스크에 쓰지 못해, 다음 요청을 보내기 전에 적용을 멈췄습니다. 디스크 공간과 데이터 폴더의 권한을 확인한 뒤 다시 적용하세요.</source>
        <translation>无法将应用更改的进度记录写入磁盘，因此在发送下一个请求之前已停止应用更改。请检查磁盘可用空间和数据文件夹的权限，然后重新点击“应用”。</translation>
    </message>
    <message>
        <source>적용 기록을 읽지 못해 %1 에 따로 두었습니다. 끝나지 않은 적용이 있었을 수 있어, 스토어에 있는 것으로 확인했습니다.</source>
        <translation>无法读取应用更改的进度记录，已另存为 %1。可能有未完成的应用，因此已按商店中的内容进行核对。</translation>
    </message>
</context>
<context>
    <name>ArchiveComposition</name>
    <message>
        <source>번들 메타데이터 (매핑 · 심볼)</source>
        <translation>套装元数据（映射、符号）</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>매니페스트</source>
        <translation>清单</translation>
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
        <translation>资源</translation>
    </message>
    <message>
        <source>에셋</source>
        <translation>素材资源</translation>
    </message>
    <message>
        <source>META-INF (서명 · 버전 정보)</source>
        <translation>META-INF（签名、版本信息）</translation>
    </message>
    <message>
        <source>Kotlin 메타데이터</source>
        <translation>Kotlin 元数据</translation>
    </message>
    <message>
        <source>zip 구조를 읽지 못해 구성 · 16KB 페이지 크기 검사를 건너뜁니다 · %1</source>
        <translation>无法读取 zip 结构，跳过组成和 16KB 页面大小检查：%1</translation>
    </message>
    <message>
        <source>zip 목록의 여러 항목이 같은 데이터를 가리킵니다 · 도구마다 다른 파일을 읽을 수 있습니다</source>
        <translation>zip 目录中有多个条目指向同一数据，不同工具可能读取到不同的文件</translation>
    </message>
</context>
<context>
    <name>ArchiveJobSpec</name>
    <message>
        <source>Android 스펙이 JSON 객체가 아닙니다</source>
        <translation>Android 规格不是 JSON 对象</translation>
    </message>
    <message>
        <source>iOS 스펙이 JSON 객체가 아닙니다</source>
        <translation>iOS 规格不是 JSON 对象</translation>
    </message>
    <message>
        <source>작업 스펙이 JSON 객체가 아닙니다</source>
        <translation>任务规格不是 JSON 对象</translation>
    </message>
    <message>
        <source>ipa · apk 스펙이 없습니다</source>
        <translation>没有 ipa 或 apk 规格</translation>
    </message>
</context>
<context>
    <name>ArtifactCheckController</name>
    <message>
        <source> 산출물 검사는 </source>
        <translation type="vanished"> 产物检查只接受 </translation>
    </message>
    <message>
        <source> 파일만 받습니다: </source>
        <translation type="vanished"> 文件： </translation>
    </message>
    <message>
        <source>산출물 검사 도구를 쓸 수 없습니다</source>
        <translation>无法使用产物检查工具</translation>
    </message>
    <message>
        <source>원본 출력 복사됨</source>
        <translation>已复制原始输出</translation>
    </message>
    <message>
        <source>다운로드 크기를 계산할 수 없습니다</source>
        <translation>无法计算下载大小</translation>
    </message>
    <message>
        <source>%1 산출물 검사는 %2 파일만 받습니다: %3</source>
        <translation>%1 产物检查只接受 %2 文件：%3</translation>
    </message>
</context>
<context>
    <name>ArtifactCheckView</name>
    <message>
        <source>산출물 검사</source>
        <translation>产物检查</translation>
    </message>
    <message>
        <source>IPA 의 서명 인증서 · 프로비저닝 프로파일(종류 · 만료 · 기기 수) · 번들 ID · 버전 · 권한(entitlements)을 확인합니다.</source>
        <translation>检查 IPA 的签名证书、描述文件（类型、到期时间、设备数）、套装 ID、版本和权利（entitlements）。</translation>
    </message>
    <message>
        <source>APK · AAB 의 서명(스킴 · 인증서 지문 · 만료) · 패키지명 · 버전 · SDK(Play 기준) · 권한 분류 · 기기 기능 · 매니페스트 보안 설정 · 16KB 페이지 크기 · 구성을 확인합니다. Android SDK build-tools 와 JDK 를 자동으로 찾습니다.</source>
        <translation>检查 APK 或 AAB 的签名（方案、证书指纹、到期时间）、软件包名称、版本、SDK（Play 要求）、权限分类、设备功能、清单安全设置、16KB 页面大小和组成。会自动查找 Android SDK build-tools 和 JDK。</translation>
    </message>
    <message>
        <source> 파일을 여기에 끌어다 놓으세요</source>
        <translation type="vanished"> 文件：请拖放到此处</translation>
    </message>
    <message>
        <source>파일은 읽기만 합니다. 검사 결과 파일(</source>
        <translation type="vanished">文件只会被读取，不会在旁边写入检查结果文件（</translation>
    </message>
    <message>
        <source>)을 옆에 쓰지 않습니다.</source>
        <translation type="vanished">）。</translation>
    </message>
    <message>
        <source>만든 파일 열기</source>
        <translation>打开生成的文件</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 </source>
        <translation type="vanished">选择用“应用构建”生成的 </translation>
    </message>
    <message>
        <source> 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation type="vanished"> 文件进行检查（历史记录中成功的构建）</translation>
    </message>
    <message>
        <source>파일 선택…</source>
        <translation>选择文件…</translation>
    </message>
    <message>
        <source>검사할 </source>
        <translation type="vanished">选择要检查的 </translation>
    </message>
    <message>
        <source> 파일을 고릅니다 (</source>
        <translation type="vanished"> 文件（</translation>
    </message>
    <message>
        <source> 파일을 선택하세요</source>
        <translation type="vanished"> 文件</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>남아 있는 </source>
        <translation type="vanished">没有剩余的 </translation>
    </message>
    <message>
        <source> 산출물이 없습니다</source>
        <translation type="vanished"> 产物</translation>
    </message>
    <message>
        <source>원본 출력 복사</source>
        <translation>复制原始输出</translation>
    </message>
    <message>
        <source>복사할 도구 원문이 없습니다</source>
        <translation>没有可复制的工具原始输出</translation>
    </message>
    <message>
        <source>검사 도구 원문 (</source>
        <translation type="vanished">复制检查工具的原始输出（</translation>
    </message>
    <message>
        <source>) 을 복사합니다</source>
        <translation type="vanished">）</translation>
    </message>
    <message>
        <source>다시 검사</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <source>문제</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>경고</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>통과</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>서명 · 버전 · 권한을 확인하는 중…</source>
        <translation>正在检查签名、版本和权限…</translation>
    </message>
    <message>
        <source>검사 실패 · </source>
        <translation>检查失败 · </translation>
    </message>
    <message>
        <source>%1 파일을 여기에 끌어다 놓으세요</source>
        <translation type="vanished">请将 %1 文件拖放到这里</translation>
    </message>
    <message>
        <source>파일은 읽기만 합니다. 검사 결과 파일(%1)을 옆에 쓰지 않습니다.</source>
        <translation>文件仅被读取。不会在旁边写入检查结果文件 (%1)。</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 %1 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation type="vanished">选择通过应用构建生成的 %1 文件进行检查（历史中成功的构建）</translation>
    </message>
    <message>
        <source>검사할 %1 파일을 고릅니다 (%2)</source>
        <translation type="vanished">选择要检查的 %1 文件 (%2)</translation>
    </message>
    <message>
        <source>검사할 %1 파일을 선택하세요</source>
        <translation type="vanished">请选择要检查的 %1 文件</translation>
    </message>
    <message>
        <source>남아 있는 %1 산출물이 없습니다</source>
        <translation>没有剩余的 %1 产物</translation>
    </message>
    <message>
        <source>검사 도구 원문 (%1) 을 복사합니다</source>
        <translation>复制检查工具的原始输出 (%1)</translation>
    </message>
    <message>
        <source>IPA 파일을 여기에 끌어다 놓으세요</source>
        <translation>请将 IPA 文件拖放到这里</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 IPA 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation>选择通过应用构建生成的 IPA 文件进行检查（历史中成功的构建）</translation>
    </message>
    <message>
        <source>검사할 IPA 파일을 고릅니다 (%1)</source>
        <translation>选择要检查的 IPA 文件 (%1)</translation>
    </message>
    <message>
        <source>검사할 IPA 파일을 선택하세요</source>
        <translation>请选择要检查的 IPA 文件</translation>
    </message>
    <message>
        <source>APK · AAB 파일을 여기에 끌어다 놓으세요</source>
        <translation>请将 APK 或 AAB 文件拖放到这里</translation>
    </message>
    <message>
        <source>앱 빌드로 만든 APK · AAB 파일을 골라 검사합니다 (히스토리에 남은 성공한 빌드)</source>
        <translation>选择通过应用构建生成的 APK 或 AAB 文件进行检查（历史中成功的构建）</translation>
    </message>
    <message>
        <source>검사할 APK · AAB 파일을 고릅니다 (%1)</source>
        <translation>选择要检查的 APK 或 AAB 文件 (%1)</translation>
    </message>
    <message>
        <source>검사할 APK · AAB 파일을 선택하세요</source>
        <translation>请选择要检查的 APK 或 AAB 文件</translation>
    </message>
    <message>
        <source>%1 검사 완료</source>
        <translation>%1 检查完成</translation>
    </message>
    <message numerus="yes">
        <source>오류 %n개</source>
        <translation>
            <numerusform>%n 个错误</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>경고 %n개</source>
        <translation>
            <numerusform>%n 个警告</numerusform>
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
        <translation>没有问题</translation>
    </message>
    <message>
        <source>경고 %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>문제 %1</source>
        <translation>问题：%1</translation>
    </message>
    <message>
        <source>문제 %1 · 경고 %2</source>
        <translation>问题：%1 · 警告：%2</translation>
    </message>
    <message>
        <source>✅ 검사: %1</source>
        <translation>✅ 检查：%1</translation>
    </message>
    <message>
        <source>⚠️ 검사 경고: %1</source>
        <translation>⚠️ 检查警告：%1</translation>
    </message>
    <message>
        <source>검사 결과 파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>无法写入检查结果文件：%1（%2）</translation>
    </message>
</context>
<context>
    <name>ArtifactInspector</name>
    <message>
        <source>임시 폴더를 만들지 못했습니다: </source>
        <translation>无法创建临时文件夹： </translation>
    </message>
    <message>
        <source>base/manifest/AndroidManifest.xml 이 AAB 안에 없습니다</source>
        <translation>AAB 中没有 base/manifest/AndroidManifest.xml</translation>
    </message>
    <message>
        <source>keytool -printcert 실패 · </source>
        <translation>keytool -printcert 失败 · </translation>
    </message>
    <message>
        <source>매니페스트에서 package 를 읽지 못했습니다</source>
        <translation>无法从清单中读取 package</translation>
    </message>
    <message>
        <source>bundletool 실행 실패 · aapt2 대체 경로로 읽음 (일부 정보 생략)</source>
        <translation>bundletool 运行失败 · 已改用 aapt2 读取（省略部分信息）</translation>
    </message>
    <message>
        <source>bundletool 없음 · 일부 정보 생략</source>
        <translation>没有 bundletool · 省略部分信息</translation>
    </message>
    <message>
        <source>build-tools/aapt2 없음 · bundletool 없이 AAB 매니페스트를 읽을 수 없습니다</source>
        <translation>没有 build-tools/aapt2：没有 bundletool 时无法读取 AAB 清单</translation>
    </message>
    <message>
        <source>base/resources.pb 를 읽지 못해 매니페스트만 읽었습니다 (앱 이름 생략)</source>
        <translation>无法读取 base/resources.pb，只读取了清单（省略应用名称）</translation>
    </message>
    <message>
        <source>AAB 매니페스트 읽기 (aapt2 대체 경로)</source>
        <translation>读取 AAB 清单（改用 aapt2）</translation>
    </message>
    <message>
        <source>bundletool dump manifest 실패 · </source>
        <translation>bundletool dump manifest 失败 · </translation>
    </message>
    <message>
        <source>apksigner 실행 실패 · java 를 찾지 못했습니다 (JDK 선택을 확인하세요)</source>
        <translation>apksigner 运行失败：找不到 java（请检查 JDK 选择）</translation>
    </message>
    <message>
        <source>apksigner 검증 실패/APK 아님 · </source>
        <translation>apksigner 验证失败/不是 APK · </translation>
    </message>
    <message>
        <source> 실패 · </source>
        <translation type="vanished"> 失败 · </translation>
    </message>
    <message>
        <source> (기대 </source>
        <translation type="vanished"> (预期 </translation>
    </message>
    <message>
        <source> 불일치: 기대 </source>
        <translation type="vanished"> 不一致：预期 </translation>
    </message>
    <message>
        <source> · 실제 </source>
        <translation type="vanished"> · 实际 </translation>
    </message>
    <message>
        <source> 없음: 기대 </source>
        <translation type="vanished"> 缺失：预期 </translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>应用名称</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>软件包</translation>
    </message>
    <message>
        <source> (Play 기준 </source>
        <translation type="vanished"> (低于 Play 要求的 </translation>
    </message>
    <message>
        <source> 미만)</source>
        <translation type="vanished"> )</translation>
    </message>
    <message>
        <source> · Google Play 는 새 앱 · 업데이트에 targetSdk </source>
        <translation type="vanished"> · Google Play 要求新应用和更新的 targetSdk 为 </translation>
    </message>
    <message>
        <source> 이상을 요구합니다 (Wear OS · TV · Automotive · XR 은 기준이 다름)</source>
        <translation type="vanished"> 或更高（Wear OS · TV · Automotive · XR 的要求不同）</translation>
    </message>
    <message>
        <source>JAR 서명</source>
        <translation>JAR 签名</translation>
    </message>
    <message>
        <source>서명 손상</source>
        <translation>签名已损坏</translation>
    </message>
    <message>
        <source>JAR 서명 손상 · </source>
        <translation type="vanished">JAR 签名已损坏 · </translation>
    </message>
    <message>
        <source>확인 불가</source>
        <translation>无法检查</translation>
    </message>
    <message>
        <source>서명 없음(JAR)</source>
        <translation>未签名（JAR）</translation>
    </message>
    <message>
        <source>서명 없음(JAR) · Play 업로드 전 서명이 필요합니다</source>
        <translation>未签名（JAR）· 上传到 Play 前需要签名</translation>
    </message>
    <message>
        <source>OK (keytool)</source>
        <translation>OK（keytool）</translation>
    </message>
    <message>
        <source>jarsigner 검증</source>
        <translation>jarsigner 验证</translation>
    </message>
    <message>
        <source>검증 실패</source>
        <translation>验证失败</translation>
    </message>
    <message>
        <source>서명 검증</source>
        <translation>签名验证</translation>
    </message>
    <message>
        <source>검증 실패/APK 아님</source>
        <translation>验证失败/不是 APK</translation>
    </message>
    <message>
        <source> 검증 실패/APK 아님 · 서명을 확인하지 못했습니다</source>
        <translation type="vanished"> 验证失败/不是 APK · 无法检查签名</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>서명 스킴</source>
        <translation>签名方案</translation>
    </message>
    <message>
        <source>v2/v3 서명이 없습니다 (v1 JAR 서명만) · Android 11+ 에서 설치되지 않습니다</source>
        <translation>没有 v2/v3 签名（只有 v1 JAR 签名）· 无法在 Android 11+ 上安装</translation>
    </message>
    <message>
        <source>서명자</source>
        <translation>签名者</translation>
    </message>
    <message>
        <source>서명 키</source>
        <translation>签名密钥</translation>
    </message>
    <message>
        <source>디버그 키 (CN=Android Debug)</source>
        <translation>调试密钥（CN=Android Debug）</translation>
    </message>
    <message>
        <source>디버그 키로 서명됐습니다 · Google Play 에 올릴 수 없고, 다른 키로 서명한 앱 위에 업데이트 설치되지 않습니다</source>
        <translation>使用调试密钥签名：无法上传到 Google Play，也无法作为更新安装到用其他密钥签名的应用上</translation>
    </message>
    <message>
        <source>인증서 만료</source>
        <translation>证书过期</translation>
    </message>
    <message>
        <source>만료됨 (</source>
        <translation type="vanished">已过期 (</translation>
    </message>
    <message>
        <source>서명 인증서가 </source>
        <translation type="vanished">签名证书已于 </translation>
    </message>
    <message>
        <source> 에 만료됐습니다</source>
        <translation type="vanished"> 过期</translation>
    </message>
    <message>
        <source>년 남음)</source>
        <translation type="vanished">年后过期)</translation>
    </message>
    <message>
        <source>예</source>
        <translation>是</translation>
    </message>
    <message>
        <source>release 빌드인데 android:debuggable 이 켜져 있습니다</source>
        <translation>release 构建开启了 android:debuggable</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>否</translation>
    </message>
    <message>
        <source>난독화 매핑 포함</source>
        <translation>包含混淆映射</translation>
    </message>
    <message>
        <source>네이티브 디버그 심볼</source>
        <translation>原生调试符号</translation>
    </message>
    <message>
        <source>포함</source>
        <translation>已包含</translation>
    </message>
    <message>
        <source>없음 (네이티브 라이브러리 없음)</source>
        <translation>无（没有原生库）</translation>
    </message>
    <message>
        <source>16KB 페이지</source>
        <translation>16KB 页面</translation>
    </message>
    <message>
        <source>해당 없음 (64비트 네이티브 없음)</source>
        <translation>不适用（没有 64 位原生代码）</translation>
    </message>
    <message>
        <source>미지원 </source>
        <translation type="vanished">不支持 </translation>
    </message>
    <message>
        <source>개</source>
        <translation type="vanished">个</translation>
    </message>
    <message>
        <source>16KB 페이지 크기 미지원 라이브러리 </source>
        <translation type="vanished">不支持 16KB 页面大小的库 </translation>
    </message>
    <message>
        <source>개 · Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 지원을 요구합니다</source>
        <translation type="vanished">个 · Google Play 要求以 Android 15（targetSdk 35）或更高版本为目标的应用支持 16KB</translation>
    </message>
    <message>
        <source>지원 (라이브러리 </source>
        <translation type="vanished">支持 (库 </translation>
    </message>
    <message>
        <source>개)</source>
        <translation type="vanished">个)</translation>
    </message>
    <message>
        <source>android:testOnly 가 켜져 있습니다 · Google Play 에 올릴 수 없고 adb install -t 로만 설치됩니다</source>
        <translation>已开启 android:testOnly：无法上传到 Google Play，只能用 adb install -t 安装</translation>
    </message>
    <message>
        <source>예 (기본값)</source>
        <translation>是（默认）</translation>
    </message>
    <message>
        <source>평문(http) 통신이 허용돼 있습니다 · usesCleartextTraffic 을 끄거나 networkSecurityConfig 로 필요한 도메인만 여세요</source>
        <translation>允许明文（http）通信：请关闭 usesCleartextTraffic，或用 networkSecurityConfig 只开放需要的域名</translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>明文 HTTP</translation>
    </message>
    <message>
        <source>networkSecurityConfig 로 결정</source>
        <translation>由 networkSecurityConfig 决定</translation>
    </message>
    <message>
        <source>허용</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>차단</source>
        <translation>阻止</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>导出的组件</translation>
    </message>
    <message>
        <source>개 (권한 없음 </source>
        <translation type="vanished">个 (无权限 </translation>
    </message>
    <message>
        <source>) / 전체 </source>
        <translation type="vanished">) / 共 </translation>
    </message>
    <message>
        <source>지원 언어</source>
        <translation>支持的语言</translation>
    </message>
    <message>
        <source>런처 액티비티</source>
        <translation>启动器 Activity</translation>
    </message>
    <message>
        <source>JAR 서명 손상</source>
        <translation>JAR 签名已损坏</translation>
    </message>
    <message>
        <source>서명 미확인</source>
        <translation>签名未检查</translation>
    </message>
    <message>
        <source>JAR 서명 OK</source>
        <translation>JAR 签名 OK</translation>
    </message>
    <message>
        <source>JAR 서명 없음</source>
        <translation>没有 JAR 签名</translation>
    </message>
    <message>
        <source>매핑 포함</source>
        <translation>包含映射</translation>
    </message>
    <message>
        <source>매핑 없음</source>
        <translation>没有映射</translation>
    </message>
    <message>
        <source>권한 </source>
        <translation type="vanished">权限 </translation>
    </message>
    <message>
        <source>문제 </source>
        <translation type="vanished">问题 </translation>
    </message>
    <message>
        <source>건</source>
        <translation type="vanished">项</translation>
    </message>
    <message>
        <source>산출물 파일이 없습니다: </source>
        <translation>找不到产物文件： </translation>
    </message>
    <message>
        <source>IPA 압축 해제 실패: </source>
        <translation>解压 IPA 失败： </translation>
    </message>
    <message>
        <source>Payload/*.app 을 찾지 못했습니다: </source>
        <translation>找不到 Payload/*.app： </translation>
    </message>
    <message>
        <source>압축 안의 경로가 폴더 밖을 가리킵니다: </source>
        <translation>压缩包中的路径指向文件夹之外： </translation>
    </message>
    <message>
        <source>폴더를 만들지 못했습니다: </source>
        <translation>无法创建文件夹： </translation>
    </message>
    <message>
        <source>압축을 풀면 너무 큽니다: </source>
        <translation>解压后过大： </translation>
    </message>
    <message>
        <source>읽을 수 없는 항목입니다: </source>
        <translation>无法读取的条目： </translation>
    </message>
    <message>
        <source>Info.plist 를 읽지 못했습니다 (PropertyListSerialization)</source>
        <translation>无法读取 Info.plist（PropertyListSerialization）</translation>
    </message>
    <message>
        <source>ad-hoc (인증서 없음)</source>
        <translation>ad-hoc（无证书）</translation>
    </message>
    <message>
        <source>codesign 정보 읽기 실패 (exit </source>
        <translation>读取 codesign 信息失败 (exit </translation>
    </message>
    <message>
        <source>embedded.mobileprovision 파싱 실패 (IPASigningStore.parseProvisioningProfile)</source>
        <translation>解析 embedded.mobileprovision 失败（IPASigningStore.parseProvisioningProfile）</translation>
    </message>
    <message>
        <source>실행 파일이 없습니다: </source>
        <translation>缺少可执行文件： </translation>
    </message>
    <message>
        <source>Enterprise (사내 배포)</source>
        <translation>Enterprise（企业内部分发）</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>套装 ID</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>构建版本</translation>
    </message>
    <message>
        <source>최소 iOS</source>
        <translation>最低 iOS</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>아키텍처</source>
        <translation>架构</translation>
    </message>
    <message>
        <source>코드 서명을 확인하지 못했습니다</source>
        <translation>无法检查代码签名</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>어긋남</source>
        <translation>不一致</translation>
    </message>
    <message>
        <source>코드 서명 검증 실패 (codesign --verify --deep --strict)</source>
        <translation>代码签名验证失败（codesign --verify --deep --strict）</translation>
    </message>
    <message>
        <source>서명 없음</source>
        <translation>未签名</translation>
    </message>
    <message>
        <source>코드 서명이 없습니다</source>
        <translation>没有代码签名</translation>
    </message>
    <message>
        <source>서명 ID</source>
        <translation>签名身份</translation>
    </message>
    <message>
        <source>팀 ID</source>
        <translation>团队 ID</translation>
    </message>
    <message>
        <source>팀 ID 불일치: 기대 </source>
        <translation type="vanished">团队 ID 不一致：预期 </translation>
    </message>
    <message>
        <source>켜짐</source>
        <translation>开</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>关</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>描述文件</translation>
    </message>
    <message>
        <source>프로파일 UUID</source>
        <translation>描述文件 UUID</translation>
    </message>
    <message>
        <source>프로파일 종류</source>
        <translation>描述文件类型</translation>
    </message>
    <message>
        <source> (Export </source>
        <translation type="vanished"> (导出方式 </translation>
    </message>
    <message>
        <source>프로파일 종류(</source>
        <translation type="vanished">描述文件类型（</translation>
    </message>
    <message>
        <source>)가 Export 방식(</source>
        <translation type="vanished">）与导出方式（</translation>
    </message>
    <message>
        <source>)과 맞지 않습니다</source>
        <translation type="vanished">）不符</translation>
    </message>
    <message>
        <source>프로파일 만료</source>
        <translation>描述文件过期</translation>
    </message>
    <message>
        <source>만료됨 </source>
        <translation type="vanished">已过期 </translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 만료되었습니다 (</source>
        <translation type="vanished">描述文件已过期 (</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일 만료가 </source>
        <translation type="vanished">描述文件将在 </translation>
    </message>
    <message>
        <source>일 남았습니다 (</source>
        <translation type="vanished">天后过期 (</translation>
    </message>
    <message>
        <source>프로비저닝 기기</source>
        <translation>描述文件中的设备</translation>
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
        <translation>描述文件 App ID</translation>
    </message>
    <message>
        <source>파싱 실패</source>
        <translation>解析失败</translation>
    </message>
    <message>
        <source>embedded.mobileprovision 없음</source>
        <translation>没有 embedded.mobileprovision</translation>
    </message>
    <message>
        <source>embedded.mobileprovision 이 없습니다 (App Store 외 배포는 설치되지 않습니다)</source>
        <translation>没有 embedded.mobileprovision（App Store 以外的分发方式将无法安装）</translation>
    </message>
    <message>
        <source>배포 빌드에 get-task-allow 가 켜져 있습니다 (디버그 서명)</source>
        <translation>分发构建中开启了 get-task-allow（调试签名）</translation>
    </message>
    <message>
        <source>릴리스 Export 인데 aps-environment 가 development 입니다 (푸시가 sandbox 로 갑니다)</source>
        <translation>这是发布用的导出，但 aps-environment 为 development（推送会发往 sandbox 环境）</translation>
    </message>
    <message>
        <source>프라이버시 매니페스트</source>
        <translation>隐私清单</translation>
    </message>
    <message>
        <source>프라이버시 매니페스트 없음</source>
        <translation>没有隐私清单</translation>
    </message>
    <message>
        <source>앱 번들에 PrivacyInfo.xcprivacy 가 없습니다</source>
        <translation>App 套装中没有 PrivacyInfo.xcprivacy</translation>
    </message>
    <message>
        <source>프레임워크</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>앱 확장</source>
        <translation>App 扩展</translation>
    </message>
    <message>
        <source>빌드 도구</source>
        <translation>构建工具</translation>
    </message>
    <message>
        <source>서명 OK</source>
        <translation>签名 OK</translation>
    </message>
    <message>
        <source>서명 어긋남</source>
        <translation>签名不一致</translation>
    </message>
    <message>
        <source>전체 기기</source>
        <translation>所有设备</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>만료 D-</source>
        <translation type="vanished">剩余天数：</translation>
    </message>
    <message>
        <source>광고 추적 권한 요청</source>
        <translation>广告跟踪权限请求</translation>
    </message>
    <message>
        <source>추적</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>추적 도메인</source>
        <translation>跟踪域</translation>
    </message>
    <message>
        <source>수집 데이터</source>
        <translation>收集的数据</translation>
    </message>
    <message>
        <source>필수 사유 API</source>
        <translation>需要提供理由的 API</translation>
    </message>
    <message>
        <source>디버그</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>AAB 안의 %1 너무 큽니다 (%2 바이트)</source>
        <extracomment>%1 is the entry with its particle: &quot;base/manifest/AndroidManifest.xml 이&quot;.</extracomment>
        <translation>AAB 中的 %1 过大（%2 字节）</translation>
    </message>
    <message>
        <source>AAB 안의 %1 읽을 수 없습니다</source>
        <extracomment>%1 is the entry with its particle: &quot;base/manifest/AndroidManifest.xml 을&quot;.</extracomment>
        <translation>无法读取 AAB 中的 %1</translation>
    </message>
    <message>
        <source>%1 오류와 함께 끝났습니다 · </source>
        <extracomment>%1 is the tool&apos;s run with its particle: &quot;aapt2 dump badging 이&quot;.</extracomment>
        <translation type="vanished">%1 以错误结束 · </translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. Android 빌드 화면의 「Android SDK · bundletool」 에서 SDK 폴더를 선택하거나 build-tools 설치를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;apksigner 를&quot;.</extracomment>
        <translation>找不到 %1。请在 Android 构建屏幕的“Android SDK · bundletool”中选择 SDK 文件夹，或确认已安装 build-tools。</translation>
    </message>
    <message>
        <source>확인 불가 (Mac 필요)</source>
        <translation>无法检查（需要 Mac）</translation>
    </message>
    <message>
        <source>코드 서명은 macOS 의 codesign 으로 확인합니다. %1</source>
        <translation>代码签名使用 macOS 的 codesign 检查。%1</translation>
    </message>
    <message>
        <source>%1 오류와 함께 끝났습니다 · %2</source>
        <extracomment>%1 is the tool&apos;s run with its particle: &quot;aapt2 dump badging 이&quot;.</extracomment>
        <translation>%1 以错误结束：%2</translation>
    </message>
    <message>
        <source>%1 실패 · %2</source>
        <translation>%1 失败：%2</translation>
    </message>
    <message>
        <source>%1 (기대 %2)</source>
        <translation>%1（应为 %2）</translation>
    </message>
    <message>
        <source>%1 불일치: 기대 %2 · 실제 %3</source>
        <translation>%1 不一致：应为 %2 · 实际 %3</translation>
    </message>
    <message>
        <source>%1 없음: 기대 %2</source>
        <translation>缺少 %1：应为 %2</translation>
    </message>
    <message>
        <source>%1 (Play 기준 %2 미만)</source>
        <translation>%1（低于 Play 要求的 %2）</translation>
    </message>
    <message>
        <source>targetSdk %1 · Google Play 는 새 앱 · 업데이트에 targetSdk %2 이상을 요구합니다 (Wear OS · TV · Automotive · XR 은 기준이 다름)</source>
        <translation>targetSdk %1 · Google Play 要求新应用和更新的 targetSdk 为 %2 或更高（Wear OS、TV、Automotive 和 XR 的要求不同）</translation>
    </message>
    <message>
        <source>JAR 서명 손상 · %1</source>
        <translation>JAR 签名已损坏：%1</translation>
    </message>
    <message>
        <source>%1 검증 실패/APK 아님 · 서명을 확인하지 못했습니다</source>
        <translation>%1 验证失败或不是 APK，无法确认签名</translation>
    </message>
    <message>
        <source>서명 인증서가 %1 에 만료됐습니다</source>
        <translation>签名证书已于 %1 过期</translation>
    </message>
    <message numerus="yes">
        <source>%n년 남음</source>
        <translation>
            <numerusform>剩余 %n 年</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>미지원 %n개</source>
        <translation>
            <numerusform>%n 个不支持</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>16KB 페이지 크기 미지원 라이브러리 %n개 · Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 지원을 요구합니다</source>
        <translation>
            <numerusform>%n 个库不支持 16KB 页面大小 · Google Play 要求以 Android 15（targetSdk 35）及更高版本为目标的应用支持 16KB</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>지원 (라이브러리 %n개)</source>
        <translation>
            <numerusform>支持（%n 个库）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 (권한 없음 %1) / 전체 %2</source>
        <translation>
            <numerusform>%n 个（无权限 %1）/ 共 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>권한 %1</source>
        <translation>权限 %1</translation>
    </message>
    <message numerus="yes">
        <source>문제 %n건</source>
        <translation>
            <numerusform>%n 个问题</numerusform>
        </translation>
    </message>
    <message>
        <source>스토어 이름</source>
        <translation>商店名称</translation>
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
        <translation>安装后大小</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>호환성</source>
        <translation>兼容性</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>저작권</source>
        <translation>版权</translation>
    </message>
    <message>
        <source>필요 기기 기능</source>
        <translation>所需的设备功能</translation>
    </message>
    <message>
        <source>다운로드 크기</source>
        <translation>下载大小</translation>
    </message>
    <message>
        <source>필요한 Android 버전</source>
        <translation>所需的 Android 版本</translation>
    </message>
    <message>
        <source>앱 권한</source>
        <translation>应用权限</translation>
    </message>
    <message>
        <source>인앱 구매</source>
        <translation>应用内购买</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>广告 ID</translation>
    </message>
    <message>
        <source>지원 기기</source>
        <translation>支持的设备</translation>
    </message>
    <message>
        <source>팀 ID 불일치: 기대 %1 · 실제 %2</source>
        <translation>团队 ID 不一致：应为 %1 · 实际 %2</translation>
    </message>
    <message>
        <source>%1 (Export %2)</source>
        <translation>%1 (Export %2)</translation>
    </message>
    <message>
        <source>프로파일 종류(%1)가 Export 방식(%2)과 맞지 않습니다</source>
        <translation>描述文件类型 (%1) 与 Export 方式 (%2) 不匹配</translation>
    </message>
    <message>
        <source>만료됨 %1</source>
        <translation>已过期 %1</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 만료되었습니다 (%1)</source>
        <translation>预配描述文件已过期 (%1)</translation>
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
            <numerusform>预配描述文件还有 %n 天过期 (%1)</numerusform>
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
            <numerusform>还有 %n 天过期</numerusform>
        </translation>
    </message>
    <message>
        <source>bundletool 실행 실패 · aapt2 대체 경로로 읽음 (일부 정보 생략) · %1</source>
        <translation>bundletool 运行失败，已改用 aapt2 读取（省略部分信息）：%1</translation>
    </message>
    <message>
        <source>bundletool dump manifest 실패 · %1</source>
        <translation>bundletool dump manifest 失败：%1</translation>
    </message>
    <message>
        <source>apksigner 검증 실패/APK 아님 · %1</source>
        <translation>apksigner 验证失败或不是 APK：%1</translation>
    </message>
</context>
<context>
    <name>BuildHistoryStore</name>
    <message>
        <source>로그 폴더를 만들지 못했습니다: </source>
        <translation type="vanished">无法创建日志文件夹： </translation>
    </message>
    <message>
        <source>일반 파일이 아닙니다</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>히스토리 잠금 파일(%1)을 쓸 수 없어 히스토리 파일을 읽거나 저장하지 않았습니다: %2</source>
        <translation>无法写入历史记录锁定文件（%1），因此未读取或保存历史记录文件：%2</translation>
    </message>
    <message>
        <source>히스토리 파일(%1)을 저장하지 못했습니다. 파일은 그 전 내용 그대로입니다: %2</source>
        <translation>无法保存历史记录文件（%1）。文件保持之前的内容：%2</translation>
    </message>
    <message>
        <source>로그 폴더를 만들지 못했습니다: %1</source>
        <translation>无法创建日志文件夹：%1</translation>
    </message>
    <message>
        <source>빌드 히스토리</source>
        <translation>构建历史记录</translation>
    </message>
    <message>
        <source>빌드 로그 목록</source>
        <translation>构建日志列表</translation>
    </message>
</context>
<context>
    <name>BuildHistoryTableModel</name>
    <message>
        <source>결과</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>프로젝트 · 대상</source>
        <translation>项目 · 目标</translation>
    </message>
    <message>
        <source>변형/방식</source>
        <translation>变体/方式</translation>
    </message>
    <message>
        <source>버전 (빌드)</source>
        <translation>版本（构建版本）</translation>
    </message>
    <message>
        <source>시작 시각</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>소요</source>
        <translation>耗时</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>산출물 파일명</source>
        <translation>产物文件名</translation>
    </message>
</context>
<context>
    <name>BuildHistoryView</name>
    <message>
        <source>기록과 로그 파일을 삭제할까요?</source>
        <translation>要删除记录和日志文件吗？</translation>
    </message>
    <message>
        <source>기록을 삭제할까요?</source>
        <translation>要删除记录吗？</translation>
    </message>
    <message>
        <source>산출물 파일은 지우지 않습니다. 저장된 전체 로그(logs/%1.log)만 함께 삭제됩니다.</source>
        <translation>不会删除产物文件。只会一并删除保存的完整日志（logs/%1.log）。</translation>
    </message>
    <message>
        <source>산출물과 로그 파일은 그대로 두고 목록에서만 지웁니다.</source>
        <translation>保留产物和日志文件，只从列表中移除。</translation>
    </message>
    <message>
        <source>아카이브(%1)도 지우려면 「아카이브도 삭제」를 누르세요.</source>
        <translation>如果还要删除归档（%1），请点击“同时删除归档”。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>로그와 함께 삭제</source>
        <translation>连同日志一起删除</translation>
    </message>
    <message>
        <source>기록 삭제</source>
        <translation>删除记录</translation>
    </message>
    <message>
        <source>아카이브도 삭제</source>
        <translation>同时删除归档</translation>
    </message>
    <message>
        <source>같은 프로젝트·대상·변형·방식에서 크기가 있는 직전 빌드 대비</source>
        <translation>与同一项目、目标、变体、方式中上一个有大小记录的构建相比</translation>
    </message>
    <message>
        <source>로그를 열지 않았습니다</source>
        <translation>未打开日志</translation>
    </message>
    <message>
        <source>히스토리의 logs 폴더에 있는 로그 파일만 엽니다.
%1</source>
        <translation>只打开历史记录 logs 文件夹中的日志文件。
%1</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Markdown 복사</source>
        <translation>复制 Markdown</translation>
    </message>
    <message>
        <source>읽음 처리</source>
        <translation>标记为已读</translation>
    </message>
    <message>
        <source>탭 배지의 새 기록 표시를 지웁니다</source>
        <translation>清除标签页徽章上的新记录标记</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>프로젝트 · 대상 · 버전 · 오류 검색</source>
        <translation>搜索项目、目标、版本或错误</translation>
    </message>
    <message>
        <source>빌드 기록</source>
        <translation>构建记录</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>正在读取…</translation>
    </message>
    <message>
        <source>기록이 없습니다.</source>
        <translation>没有记录。</translation>
    </message>
    <message>
        <source>검색 조건에 맞는 항목이 없습니다.</source>
        <translation>没有符合搜索条件的项目。</translation>
    </message>
    <message>
        <source>아직 %1 빌드 기록이 없습니다.
빌드가 끝나면 여기에 쌓입니다.</source>
        <translation>还没有 %1 构建记录。
构建完成后会显示在这里。</translation>
    </message>
    <message>
        <source> 빌드가 끝나면 여기에 기록됩니다.</source>
        <translation type="vanished"> 构建完成后会记录在这里。</translation>
    </message>
    <message>
        <source>%1건 · 최근 %2</source>
        <translation type="vanished">%1 条 · 最近 %2</translation>
    </message>
    <message>
        <source>새 기록 %1</source>
        <translation>新记录 %1</translation>
    </message>
    <message>
        <source>표에 보이는 %1건을 Markdown 표로 복사합니다</source>
        <translation type="vanished">将表中显示的 %1 条复制为 Markdown 表格</translation>
    </message>
    <message>
        <source>프로젝트 필터 해제</source>
        <translation>取消项目筛选</translation>
    </message>
    <message>
        <source> 기록만 보기</source>
        <translation type="vanished"> — 只显示此项目的记录</translation>
    </message>
    <message>
        <source> 빌드 기록</source>
        <translation type="vanished"> 构建记录</translation>
    </message>
    <message>
        <source> 트랙</source>
        <translation type="vanished"> 轨道</translation>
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
        <translation>失败</translation>
    </message>
    <message>
        <source>취소</source>
        <comment>the builds that were cancelled</comment>
        <translation>已取消</translation>
    </message>
    <message>
        <source>%1 빌드가 끝나면 여기에 기록됩니다.</source>
        <translation>%1 构建完成后会记录在这里。</translation>
    </message>
    <message numerus="yes">
        <source>%n건 · 최근 %1</source>
        <translation>
            <numerusform>%n 条 · 最近 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 기록만 보기</source>
        <translation>仅显示 %1 记录</translation>
    </message>
    <message>
        <source>%1 빌드 기록</source>
        <translation>%1 构建记录</translation>
    </message>
    <message numerus="yes">
        <source>표에 보이는 %n건을 Markdown 표로 복사합니다</source>
        <translation>
            <numerusform>将表中显示的 %n 条复制为 Markdown 表格</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildPage</name>
    <message>
        <source>대기열</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>작업 대기열 · 실행 %1 · 대기 %2</source>
        <translation>任务队列 · 运行中 %1 · 等待中 %2</translation>
    </message>
    <message>
        <source>작업 대기열 열기</source>
        <translation>打开任务队列</translation>
    </message>
    <message>
        <source>작업 대기열</source>
        <translation>任务队列</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>대기열을 닫고 히스토리 탭에서 지난 빌드 기록을 봅니다</source>
        <translation>关闭队列，在“历史”标签页中查看以往的构建记录</translation>
    </message>
</context>
<context>
    <name>BuildProgress</name>
    <message>
        <source>복사:</source>
        <translation>复制：</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>오류: </source>
        <translation>错误： </translation>
    </message>
    <message>
        <source>모듈:</source>
        <translation>模块：</translation>
    </message>
    <message>
        <source>서명:</source>
        <translation>签名：</translation>
    </message>
    <message>
        <source>Gradle 작업:</source>
        <translation>Gradle 任务：</translation>
    </message>
    <message>
        <source>산출물:</source>
        <translation>产物：</translation>
    </message>
    <message>
        <source>gradle 실행 중…</source>
        <translation>正在运行 gradle…</translation>
    </message>
    <message>
        <source>작업: </source>
        <translation>任务： </translation>
    </message>
    <message>
        <source>Gradle 데몬 시작 중…</source>
        <translation>正在启动 Gradle 守护进程…</translation>
    </message>
    <message>
        <source>프로젝트 구성 중…</source>
        <translation>正在配置项目…</translation>
    </message>
    <message>
        <source>의존성 다운로드 중…</source>
        <translation>正在下载依赖项…</translation>
    </message>
    <message>
        <source>Kotlin 컴파일 중…</source>
        <translation>正在编译 Kotlin…</translation>
    </message>
    <message>
        <source>스킴:</source>
        <translation>Scheme：</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>套装 ID</translation>
    </message>
    <message>
        <source>프로비저닝</source>
        <translation>预配</translation>
    </message>
    <message>
        <source>ExportOptions 작성</source>
        <translation>写入 ExportOptions</translation>
    </message>
    <message>
        <source>xcodebuild 실행 중…</source>
        <translation>正在运行 xcodebuild…</translation>
    </message>
    <message>
        <source>Archive 실패</source>
        <translation>Archive 失败</translation>
    </message>
    <message>
        <source>Export 실패</source>
        <translation>Export 失败</translation>
    </message>
    <message>
        <source>패키지 해석 중…</source>
        <translation>正在解析软件包…</translation>
    </message>
    <message>
        <source>패키지 해석 완료</source>
        <translation>软件包解析完成</translation>
    </message>
    <message>
        <source>타깃 빌드 중…</source>
        <translation>正在构建 target…</translation>
    </message>
    <message>
        <source>코드 서명 중…</source>
        <translation>正在进行代码签名…</translation>
    </message>
    <message>
        <source>링킹 중…</source>
        <translation>正在链接…</translation>
    </message>
    <message>
        <source>앱 번들 생성 중…</source>
        <translation>正在生成 App 套装…</translation>
    </message>
    <message>
        <source>패키징 중…</source>
        <translation>正在打包…</translation>
    </message>
    <message>
        <source>IPA Export 중…</source>
        <translation>正在导出 IPA…</translation>
    </message>
    <message>
        <source>빌드 준비 중…</source>
        <translation>正在准备构建…</translation>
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
        <translation>失败</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>총 %1건</source>
        <translation type="vanished">共 %1 条</translation>
    </message>
    <message>
        <source>| 결과 | 프로젝트 · 대상 | 변형/방식 | 버전 (빌드) | 시작 시각 | 소요 | 크기 | 산출물 파일명 |</source>
        <translation>| 结果 | 项目 · 目标 | 变体/方式 | 版本（构建版本） | 开始时间 | 耗时 | 大小 | 产物文件名 |</translation>
    </message>
    <message numerus="yes">
        <source>총 %n건</source>
        <translation>
            <numerusform>共 %n 条</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 트랙</source>
        <translation>%1 轨道</translation>
    </message>
    <message>
        <source>초안</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>分阶段发布</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>已暂停</translation>
    </message>
</context>
<context>
    <name>Bundletool</name>
    <message>
        <source>bundletool 다운로드 실패: %1</source>
        <translation>bundletool 下载失败：%1</translation>
    </message>
    <message>
        <source>다운로드한 파일이 jar(zip) 형식이 아닙니다: %1</source>
        <translation>下载的文件不是 jar（zip）格式：%1</translation>
    </message>
    <message>
        <source>bundletool 실행 확인 실패 (java -jar … version): %1</source>
        <translation>bundletool 运行检查失败（java -jar … version）：%1</translation>
    </message>
    <message>
        <source>bundletool jar 를 찾지 못했습니다: %1</source>
        <translation>找不到 bundletool jar：%1</translation>
    </message>
    <message>
        <source>다운로드한 bundletool jar 가 공개된 파일과 다릅니다 (SHA-256 불일치): %1</source>
        <translation>下载的 bundletool jar 与公开发布的文件不同（SHA-256 不一致）：%1</translation>
    </message>
    <message>
        <source>https 주소가 아닙니다: %1</source>
        <translation>不是 https 地址：%1</translation>
    </message>
    <message>
        <source>%1분 안에 다 받지 못했습니다</source>
        <translation type="vanished">未能在 %1 分钟内下载完成</translation>
    </message>
    <message>
        <source>%1초 동안 받은 것이 없어 멈췄습니다</source>
        <translation type="vanished">%1 秒内没有收到任何数据，已停止</translation>
    </message>
    <message>
        <source>도구 폴더를 만들지 못했습니다: %1</source>
        <translation>无法创建工具文件夹：%1</translation>
    </message>
    <message>
        <source>받은 파일 %1, 공개된 파일 %2</source>
        <translation>下载的文件 %1，公开发布的文件 %2</translation>
    </message>
    <message>
        <source>받은 파일을 도구 폴더로 옮기지 못했습니다: %1</source>
        <translation>无法将下载的文件移到工具文件夹：%1</translation>
    </message>
    <message>
        <source>출력: </source>
        <translation>输出： </translation>
    </message>
    <message numerus="yes">
        <source>%n분 안에 다 받지 못했습니다</source>
        <translation>
            <numerusform>未能在 %n 分钟内下载完成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n초 동안 받은 것이 없어 멈췄습니다</source>
        <translation>
            <numerusform>%n 秒内没有收到任何数据，已停止</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyGate</name>
    <message>
        <source>다른 작업이 진행 중입니다 (%1). 끝난 뒤 다시 하세요.</source>
        <translation>另一项任务正在进行（%1）。请在其结束后重试。</translation>
    </message>
</context>
<context>
    <name>ByteCountText</name>
    <message numerus="yes">
        <source>%n 바이트</source>
        <translation>
            <numerusform>%n 字节</numerusform>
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
        <translation>已过期</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <source>설정 파일을 읽을 수 없습니다: %1</source>
        <translation>无法读取设置文件：%1</translation>
    </message>
</context>
<context>
    <name>DependencyController</name>
    <message>
        <source>종류별</source>
        <translation>按类型</translation>
    </message>
    <message>
        <source>폴더별</source>
        <translation>按文件夹</translation>
    </message>
    <message>
        <source>gradlew :%1:dependencies --configuration %2 실행 중…</source>
        <translation>正在运行 gradlew :%1:dependencies --configuration %2…</translation>
    </message>
    <message>
        <source>Gradle 실행 실패: %1</source>
        <translation>运行 Gradle 失败：%1</translation>
    </message>
    <message>
        <source>완료 · %1 · 직접 %2 · 전이 %3</source>
        <translation>完成 · %1 · 直接 %2 · 传递 %3</translation>
    </message>
    <message>
        <source> · 트리를 찾지 못했습니다. 구성 이름을 확인하세요.
</source>
        <translation>
找不到依赖树。请检查配置名称。
</translation>
    </message>
    <message>
        <source>%1 (새 버전)</source>
        <translation>%1（新版本）</translation>
    </message>
    <message>
        <source>%1 (비교 불가)</source>
        <translation>%1（无法比较）</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>조회 실패</source>
        <translation>查询失败</translation>
    </message>
    <message>
        <source>업데이트 중</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>다른 항목을 업데이트하는 중입니다</source>
        <translation>正在更新其他项目</translation>
    </message>
    <message>
        <source>빌드 중</source>
        <translation>正在构建</translation>
    </message>
    <message>
        <source>이미 최신 버전입니다</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>현재 버전을 비교할 수 없습니다</source>
        <translation>无法比较当前版本</translation>
    </message>
    <message>
        <source>최신 버전 조회에 실패했습니다</source>
        <translation>查询最新版本失败</translation>
    </message>
    <message>
        <source>최신 버전을 먼저 확인하세요</source>
        <translation>请先检查最新版本</translation>
    </message>
    <message>
        <source>%1 %2 → %3 업데이트 중…</source>
        <translation>正在更新 %1 %2 → %3…</translation>
    </message>
    <message>
        <source>업데이트 실패: %1</source>
        <translation>更新失败：%1</translation>
    </message>
    <message>
        <source>변경된 파일이 없습니다 — 로그를 확인하세요</source>
        <translation>没有文件被更改 — 请查看日志</translation>
    </message>
    <message>
        <source>업데이트 실패: %1 (변경된 파일 없음)</source>
        <translation>更新失败：%1（没有文件被更改）</translation>
    </message>
    <message>
        <source>xcodebuild -resolvePackageDependencies 실패 — 파일은 수정됐습니다. 로그를 확인하세요.</source>
        <translation>xcodebuild -resolvePackageDependencies 失败 — 文件已被修改。请查看日志。</translation>
    </message>
    <message>
        <source>업데이트 후 resolve 실패: %1</source>
        <translation>更新后 resolve 失败：%1</translation>
    </message>
    <message>
        <source>업데이트 반영 안 됨: %1 → resolve 결과 %2</source>
        <translation>更新未生效：%1 → resolve 结果为 %2</translation>
    </message>
    <message>
        <source>업데이트 완료: %1 %2 → %3</source>
        <translation>更新完成：%1 %2 → %3</translation>
    </message>
    <message>
        <source> · 다른 프로젝트로 바뀌어 목록은 새로고침하지 않았습니다</source>
        <translation>（已切换到其他项目，因此未刷新列表）</translation>
    </message>
    <message>
        <source>README 를 열지 않았습니다: %1</source>
        <translation>未打开 README：%1</translation>
    </message>
    <message>
        <source>저장 실패: %1</source>
        <translation>保存失败：%1</translation>
    </message>
    <message>
        <source>README 저장 중</source>
        <translation>正在保存 README</translation>
    </message>
    <message>
        <source>resolve 후 %1 %2 고정됐습니다 (목표 %3) — 다른 패키지나 프로젝트의 요구 범위를 확인하세요. 로그에 파일별 결과가 있습니다.</source>
        <extracomment>%1 is the package and %2 the version, each with its particle: &quot;Alamofire 가&quot;, &quot;5.8.1 로&quot;.</extracomment>
        <translation>resolve 后 %1 被固定为 %2（目标 %3）— 请检查其他软件包或项目要求的版本范围。日志中有各文件的结果。</translation>
    </message>
    <message>
        <source>Swift 패키지 업데이트는 xcodebuild 로 패키지를 다시 맞춥니다. %1</source>
        <translation>Swift 软件包更新会用 xcodebuild 重新对齐软件包。%1</translation>
    </message>
    <message>
        <source>업데이트하지 않음: %1</source>
        <translation>未更新：%1</translation>
    </message>
    <message>
        <source>%1 프로젝트 밖의 파일을 가리키는 링크입니다</source>
        <translation type="vanished">%1 是指向项目外部文件的链接</translation>
    </message>
    <message>
        <source>생성: %1</source>
        <translation>已创建：%1</translation>
    </message>
    <message>
        <source>저장: %1</source>
        <translation>已保存：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 외 %n개</source>
        <extracomment>%1 is the first libraries, joined by &quot;, &quot;.</extracomment>
        <translation>
            <numerusform>%1 及另外 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>해석 실패 · %1 · Gradle 이 %n개를 받지 못했습니다: %2 · 프로젝트의 저장소(repositories)와 네트워크를 확인하세요 · 직접 %3 · 전이 %4</source>
        <extracomment>%1 is the configuration, %2 the libraries Gradle could not resolve, %3 and %4 the counts of the rest.</extracomment>
        <translation>
            <numerusform>%1 解析失败。Gradle 未能获取 %n 个库（%2）。请检查项目的仓库（repositories）和网络。直接：%3，传递：%4</numerusform>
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
        <translation>（无法比较）</translation>
    </message>
    <message>
        <source>조회 실패 · %1</source>
        <translation>查询失败：%1</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  현재 버전이 최신</source>
        <translation>%1  ·  %2  ·  当前版本已是最新</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  비교 불가</source>
        <translation>%1  ·  %2  ·  无法比较</translation>
    </message>
    <message>
        <source>조회 대상 아님</source>
        <translation>不查询</translation>
    </message>
    <message>
        <source>— (「최신 버전 확인」으로 조회)</source>
        <translation>—（用“检查最新版本”查询）</translation>
    </message>
    <message>
        <source>조회 중…</source>
        <translation>正在查询…</translation>
    </message>
    <message>
        <source>SemVer 태그/릴리스 없음</source>
        <translation>没有 SemVer 标签/版本</translation>
    </message>
    <message>
        <source>저장소</source>
        <translation>仓库</translation>
    </message>
    <message>
        <source>좌표</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>  ·  선언 %1 → Gradle 이 맞춤</source>
        <translation>  ·  声明为 %1 → 由 Gradle 对齐</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>요구 버전</source>
        <translation>要求的版本</translation>
    </message>
    <message>
        <source>로컬 패키지 (pbxproj 요구 버전 없음)</source>
        <translation>本地软件包（pbxproj 中没有要求的版本）</translation>
    </message>
    <message>
        <source>pbxproj 에서 패키지 참조를 찾지 못했습니다</source>
        <translation>在 pbxproj 中找不到软件包引用</translation>
    </message>
    <message>
        <source>선언 위치</source>
        <translation>声明位置</translation>
    </message>
    <message>
        <source>Gradle 실행 결과 항목 — 선언된 의존성 보기에서 업데이트할 수 있습니다</source>
        <translation>Gradle 运行结果中的项目 — 可在“已声明的依赖项”视图中更新</translation>
    </message>
    <message>
        <source>찾지 못했습니다 (동적 버전 · 미해결 참조 · 카탈로그 항목 없음)</source>
        <translation>找不到（动态版本、未解析的引用或没有目录条目）</translation>
    </message>
    <message>
        <source>구성</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>비고</source>
        <translation>备注</translation>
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
        <translation>打开仓库</translation>
    </message>
    <message>
        <source>원격 저장소 URL 이 아닙니다</source>
        <translation>不是远程仓库 URL</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>업데이트 로그</source>
        <translation>更新日志</translation>
    </message>
    <message>
        <source>진행 중…</source>
        <translation>正在进行…</translation>
    </message>
    <message>
        <source>기록 없음</source>
        <translation>没有记录</translation>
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
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>외부 라이브러리</source>
        <translation>外部库</translation>
    </message>
    <message>
        <source>Markdown 복사</source>
        <translation>复制 Markdown</translation>
    </message>
    <message>
        <source>텍스트 복사</source>
        <translation>复制文本</translation>
    </message>
    <message>
        <source>최신 버전 확인</source>
        <translation>检查最新版本</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source> 외부 라이브러리</source>
        <translation type="vanished"> 外部库</translation>
    </message>
    <message>
        <source>미확인 항목만 조회 (%1)</source>
        <translation>只查询未检查的项目（%1）</translation>
    </message>
    <message>
        <source>전부 다시 조회 (%1)</source>
        <translation>全部重新查询（%1）</translation>
    </message>
    <message>
        <source>조회 취소</source>
        <translation>取消查询</translation>
    </message>
    <message>
        <source>이름 · 좌표 · 버전 검색</source>
        <translation>搜索名称、坐标或版本</translation>
    </message>
    <message>
        <source>종류별 또는 폴더별로 묶어 봅니다</source>
        <translation>按类型或按文件夹分组查看</translation>
    </message>
    <message>
        <source>원격 저장소</source>
        <translation>远程仓库</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>正在读取…</translation>
    </message>
    <message>
        <source>프로젝트를 먼저 선택하세요.</source>
        <translation>请先选择项目。</translation>
    </message>
    <message>
        <source>외부 라이브러리를 찾지 못했습니다.</source>
        <translation>找不到外部库。</translation>
    </message>
    <message>
        <source>검색 조건에 맞는 항목이 없습니다.</source>
        <translation>没有符合搜索条件的项目。</translation>
    </message>
    <message>
        <source>목록을 읽는 중입니다</source>
        <translation>正在读取列表</translation>
    </message>
    <message>
        <source>프로젝트를 고르면 표시됩니다. 기본은 앱 빌드 탭에서 고른 프로젝트입니다.</source>
        <translation>选择项目后显示。默认为在“应用构建”标签页中选择的项目。</translation>
    </message>
    <message>
        <source>%1 · %2개</source>
        <translation>%1 · %2 个</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>%1/%2 취소</source>
        <translation>%1/%2 取消</translation>
    </message>
    <message>
        <source>최신 버전 조회 중… %1/%2 · 클릭하면 조회를 취소합니다</source>
        <translation>正在查询最新版本… %1/%2 · 点击可取消查询</translation>
    </message>
    <message>
        <source>조회할 원격 SPM · Gradle 항목이 없습니다</source>
        <translation>没有可查询的远程 SPM 或 Gradle 项目</translation>
    </message>
    <message>
        <source>라이브러리를 읽는 중…</source>
        <translation>正在读取库…</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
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
        <translation>供应商</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>끌어온 곳</source>
        <translation>引入方</translation>
    </message>
    <message>
        <source>비고</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>새 버전 %1 · %2</source>
        <translation>新版本 %1 · %2</translation>
    </message>
    <message>
        <source> · 현재 %1</source>
        <translation> · 当前 %1</translation>
    </message>
    <message>
        <source>최신 %1 · %2 · 현재 버전이 최신입니다</source>
        <translation>最新 %1 · %2 · 当前版本已是最新</translation>
    </message>
    <message>
        <source>비교 불가</source>
        <translation>无法比较</translation>
    </message>
    <message>
        <source>최신 %1 · %2 · 브랜치/리비전 고정 또는 동적 버전이라 현재 버전과 비교할 수 없습니다</source>
        <translation>最新 %1 · %2 · 固定到分支/修订版本或使用动态版本，无法与当前版本比较</translation>
    </message>
    <message>
        <source>조회 실패</source>
        <translation>查询失败</translation>
    </message>
    <message>
        <source>「최신 버전 확인」을 누르면 조회합니다</source>
        <translation>点击“检查最新版本”进行查询</translation>
    </message>
    <message>
        <source>조회 중…</source>
        <translation>正在查询…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>SemVer 형식의 태그/릴리스를 찾지 못했습니다</source>
        <translation>找不到 SemVer 格式的标签/版本</translation>
    </message>
    <message>
        <source>캐시 없음</source>
        <translation>没有缓存</translation>
    </message>
    <message>
        <source>직접</source>
        <translation>直接</translation>
    </message>
    <message>
        <source>%1 → %2: pbxproj 요구 버전 · Package.resolved 를 고치고 xcodebuild -resolvePackageDependencies 를 실행합니다</source>
        <translation>%1 → %2：修改 pbxproj 中要求的版本和 Package.resolved，并运行 xcodebuild -resolvePackageDependencies</translation>
    </message>
    <message>
        <source>%1 → %2: %3 의 버전을 고쳐 씁니다</source>
        <translation>%1 → %2：改写 %3 中的版本</translation>
    </message>
    <message>
        <source>선언 위치</source>
        <translation>声明位置</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>README 만들기</source>
        <translation>创建 README</translation>
    </message>
    <message>
        <source>위 프로젝트 줄에서 스킴을 먼저 선택하세요</source>
        <translation>请先在上方项目行中选择 Scheme</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 스킴을 먼저 선택하세요</source>
        <translation>请先在“应用构建”标签页中选择 Scheme</translation>
    </message>
    <message>
        <source>%1 외 %2개</source>
        <translation type="vanished">%1 等 %2 个</translation>
    </message>
    <message>
        <source>원격 SPM · Gradle · 플러그인 %1개의 최신 버전을 조회합니다 (미확인 %2개). %3-클릭하면 캐시를 무시하고 전부 다시 조회합니다.</source>
        <translation type="vanished">查询 %1 个远程 SPM · Gradle · 插件项目的最新版本（未检查 %2 个）。%3-点击可忽略缓存并全部重新查询。</translation>
    </message>
    <message numerus="yes">
        <source>최신 버전 조회 %n개가 저장소에 닿지 못했습니다. 인터넷 연결을 확인한 뒤 「최신 버전 확인」으로 다시 조회하세요.</source>
        <translation>
            <numerusform>有 %n 项最新版本查询无法连接到仓库。请检查网络连接，然后用“检查最新版本”重新查询。</numerusform>
        </translation>
    </message>
    <message>
        <source>README 편집</source>
        <translation>编辑 README</translation>
    </message>
    <message>
        <source>%1 외부 라이브러리</source>
        <extracomment>%1 is the project&apos;s name: &quot;App&quot;.</extracomment>
        <translation>%1 外部库</translation>
    </message>
    <message numerus="yes">
        <source>%1 외 %n개</source>
        <translation>
            <numerusform>%1 等 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>원격 SPM · Gradle · 플러그인 %n개의 최신 버전을 조회합니다 (미확인 %2개). %3-클릭하면 캐시를 무시하고 전부 다시 조회합니다.</source>
        <translation>
            <numerusform>查询 %n 项远程 SPM、Gradle 和插件的最新版本（未检查 %2 项）。按住 %3 单击可忽略缓存并全部重新查询。</numerusform>
        </translation>
    </message>
    <message>
        <source>묶는 방식</source>
        <translation>分组方式</translation>
    </message>
</context>
<context>
    <name>DependencyLookupError</name>
    <message>
        <source>%1 시간 초과</source>
        <translation>%1 超时</translation>
    </message>
    <message>
        <source>git 명령을 찾을 수 없습니다.</source>
        <translation>找不到 git 命令。</translation>
    </message>
    <message>
        <source>%1 의 주소를 찾지 못했습니다 — 인터넷 연결을 확인하세요.</source>
        <translation>找不到 %1 的地址 — 请检查网络连接。</translation>
    </message>
    <message>
        <source>%1 에 연결하지 못했습니다 — 인터넷 연결을 확인하세요.</source>
        <translation>无法连接到 %1 — 请检查网络连接。</translation>
    </message>
</context>
<context>
    <name>DependencyRelationsPanel</name>
    <message>
        <source>끌어온 경로 %1</source>
        <translation>引入路径 %1 条</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리 %1</source>
        <translation>带入的库 %1 个</translation>
    </message>
    <message>
        <source>%1곳에서 끌어옵니다. 빼거나 버전을 바꾸려면 모든 경로의 부모를 함께 봐야 합니다.</source>
        <translation type="vanished">从 %1 处引入。要移除它或更改版本，需要一并查看所有路径的上级。</translation>
    </message>
    <message>
        <source>build.gradle 에 직접 선언했습니다.</source>
        <translation>在 build.gradle 中直接声明。</translation>
    </message>
    <message>
        <source>이 경로의 부모 라이브러리를 올리거나 exclude 하면 바뀝니다.</source>
        <translation>升级或 exclude 此路径上的上级库后会改变。</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리가 없습니다.</source>
        <translation>没有带入任何库。</translation>
    </message>
    <message>
        <source>%1 넣으면 함께 들어오는 라이브러리입니다.</source>
        <extracomment>%1 is the library with its particle: &quot;retrofit 을&quot;.</extracomment>
        <translation>添加 %1 时会一并引入的库。</translation>
    </message>
    <message numerus="yes">
        <source>%n곳에서 끌어옵니다. 빼거나 버전을 바꾸려면 모든 경로의 부모를 함께 봐야 합니다.</source>
        <translation>
            <numerusform>从 %n 处引入。要移除它或更改版本，需要一并查看所有路径的上级。</numerusform>
        </translation>
    </message>
    <message>
        <source>보기 방식</source>
        <translation>显示方式</translation>
    </message>
    <message>
        <source>딸려오는 라이브러리</source>
        <translation>带入的库</translation>
    </message>
</context>
<context>
    <name>DependencyReport</name>
    <message>
        <source>총 %1개</source>
        <translation>共 %1 个</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 업체 | 용도 | 최근 변경 | 위치 |</source>
        <translation>| 名称 | 版本 | 供应商 | 用途 | 最近更改 | 位置 |</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 최신 | 위치 | 비고 |</source>
        <translation>| 名称 | 版本 | 最新 | 位置 | 备注 |</translation>
    </message>
    <message>
        <source>| 이름 | 버전 | 위치 | 비고 |</source>
        <translation>| 名称 | 版本 | 位置 | 备注 |</translation>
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
        <translation> · 不支持 16KB %1</translation>
    </message>
    <message>
        <source>네이티브 라이브러리 없음</source>
        <translation>没有原生库</translation>
    </message>
    <message>
        <source>16KB 미지원 %1</source>
        <translation>不支持 16KB %1</translation>
    </message>
    <message>
        <source>ndkVersion 선언 없음</source>
        <translation>未声明 ndkVersion</translation>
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
        <translation>没有带入的库</translation>
    </message>
    <message>
        <source>직접 의존성별</source>
        <translation>按直接依赖项</translation>
    </message>
    <message>
        <source>%1 외</source>
        <extracomment>%1 is the first three libraries, joined by &quot; · &quot;: &quot;jni · ok · :core&quot;.</extracomment>
        <translation>%1 等</translation>
    </message>
    <message>
        <source>Gradle 이 받지 못해 딸려오는 라이브러리를 알 수 없습니다</source>
        <translation>Gradle 未能获取，带入的库未知</translation>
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
        <translation>传递（depth %1）</translation>
    </message>
    <message>
        <source>선언 %1</source>
        <translation>声明为 %1</translation>
    </message>
    <message>
        <source>해석 실패</source>
        <translation>解析失败</translation>
    </message>
</context>
<context>
    <name>DependencyTreeRows</name>
    <message>
        <source>(위에서 펼침)</source>
        <translation>（已在上方展开）</translation>
    </message>
</context>
<context>
    <name>DependencyUpdater</name>
    <message>
        <source>선언 위치가 바뀌어 수정하지 못했습니다 (%1)</source>
        <translation>声明位置已变化，无法修改（%1）</translation>
    </message>
    <message>
        <source>버전을 해석하지 못했습니다: %1</source>
        <translation>无法解析版本：%1</translation>
    </message>
    <message>
        <source>읽기 실패: %1</source>
        <translation>读取失败：%1</translation>
    </message>
    <message>
        <source>쓰기 실패: %1 · %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>정규식 오류</source>
        <translation>正则表达式错误</translation>
    </message>
    <message>
        <source>정규식 오류: %1</source>
        <translation>正则表达式错误：%1</translation>
    </message>
    <message>
        <source>%1 · %2곳</source>
        <translation type="vanished">%1 · %2 处</translation>
    </message>
    <message>
        <source>선언 위치를 찾지 못했습니다</source>
        <translation>找不到声明位置</translation>
    </message>
    <message>
        <source>%1 수정</source>
        <translation>修改 %1</translation>
    </message>
    <message>
        <source> (같은 좌표 %1곳 — kapt · kaptTest 처럼 설정만 다른 선언)</source>
        <translation> （坐标相同的 %1 处 — 只有配置不同的声明，如 kapt 和 kaptTest）</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n곳</source>
        <translation>
            <numerusform>%1 · %n 处</numerusform>
        </translation>
    </message>
    <message>
        <source>바꾼 카탈로그를 다시 읽지 못해 쓰지 않았습니다</source>
        <translation>修改后的目录无法重新读取，因此未写入</translation>
    </message>
</context>
<context>
    <name>DependencyVersionService</name>
    <message>
        <source>알 수 없는 오류</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>group:artifact 가 비어 있습니다</source>
        <translation>group:artifact 为空</translation>
    </message>
    <message>
        <source>플러그인 id 가 비어 있습니다</source>
        <translation>插件 id 为空</translation>
    </message>
    <message>
        <source>원격 저장소 URL 이 아닙니다: %1</source>
        <translation>不是远程仓库 URL：%1</translation>
    </message>
    <message>
        <source>SSH 호스트 키를 확인하지 못했습니다 — 터미널에서 %1 에 한 번 접속해 known_hosts 에 등록한 뒤 다시 확인하세요 (%2)</source>
        <translation>无法验证 SSH 主机密钥 — 请在终端中连接一次 %1，将其加入 known_hosts 后再检查（%2）</translation>
    </message>
    <message>
        <source>git ls-remote 의 답이 %1 넘어 끝까지 읽지 않았습니다 — 잘린 태그 목록으로는 최신 버전을 정하지 않습니다.</source>
        <translation>git ls-remote 的响应超过 %1，未读取到末尾 — 不会根据被截断的标签列表确定最新版本。</translation>
    </message>
</context>
<context>
    <name>DeviceInstaller</name>
    <message>
        <source>파일이 없습니다: %1</source>
        <translation>文件不存在：%1</translation>
    </message>
    <message>
        <source>IPA 안에서 Payload/*.app 을 찾지 못했습니다: %1</source>
        <translation>在 IPA 中找不到 Payload/*.app：%1</translation>
    </message>
    <message>
        <source>devicectl 오류: %1</source>
        <translation>devicectl 错误：%1</translation>
    </message>
    <message>
        <source>bundletool 실패: %1</source>
        <translation>bundletool 失败：%1</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>运行进程失败：%1</translation>
    </message>
    <message>
        <source>· 실행:</source>
        <translation>· 运行：</translation>
    </message>
    <message>
        <source>기기 목록을 %1초 안에 받지 못했습니다. Xcode · 기기 연결을 확인한 뒤 다시 시도하세요</source>
        <translation type="vanished">未能在 %1 秒内获取设备列表。请检查 Xcode · 设备连接后重试</translation>
    </message>
    <message>
        <source>xcrun devicectl (Xcode 15 이상 필요)</source>
        <translation>xcrun devicectl（需要 Xcode 15 或更高版本）</translation>
    </message>
    <message>
        <source>기기 목록 JSON 이 만들어지지 않았습니다 (exit %1)</source>
        <translation>未生成设备列表 JSON（exit %1）</translation>
    </message>
    <message>
        <source>기기 목록 JSON 형식을 읽지 못했습니다 (exit %1)</source>
        <translation>无法读取设备列表 JSON 格式（exit %1）</translation>
    </message>
    <message>
        <source>기기 목록 실패 (exit %1) · %2</source>
        <translation>获取设备列表失败（exit %1）：%2</translation>
    </message>
    <message>
        <source>adb devices 가 %1초 동안 응답하지 않아 중단했습니다. USB 연결을 확인하거나 `adb kill-server` 후 다시 시도하세요</source>
        <translation type="vanished">adb devices 在 %1 秒内没有响应，已中止。请检查 USB 连接，或运行 `adb kill-server` 后重试</translation>
    </message>
    <message>
        <source>adb devices 실패 (exit %1)</source>
        <translation>adb devices 失败（exit %1）</translation>
    </message>
    <message>
        <source>에뮬레이터</source>
        <translation>模拟器</translation>
    </message>
    <message>
        <source>오프라인 (응답 없음)</source>
        <translation>离线（无响应）</translation>
    </message>
    <message>
        <source>USB 디버깅 허용 안 됨 (기기에서 승인)</source>
        <translation>未允许 USB 调试（请在设备上批准）</translation>
    </message>
    <message>
        <source>USB 접근 권한 없음</source>
        <translation>没有 USB 访问权限</translation>
    </message>
    <message>
        <source>사용 불가 (%1)</source>
        <translation>不可用（%1）</translation>
    </message>
    <message>
        <source>페어링 안 됨 (기기에서 신뢰 허용)</source>
        <translation>未配对（请在设备上选择信任）</translation>
    </message>
    <message>
        <source>설치할 수 없는 기기</source>
        <translation>无法安装的设备</translation>
    </message>
    <message>
        <source>페어링됨 · 연결 끊김</source>
        <translation>已配对 · 已断开连接</translation>
    </message>
    <message>
        <source>연결 안 됨</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>개발자 모드가 꺼져 있습니다. Development · Ad Hoc 빌드는 설정 &gt; 개인정보 보호 및 보안 &gt; 개발자 모드를 켜야 설치됩니다.</source>
        <translation>开发者模式已关闭。Development 或 Ad Hoc 构建需要在“设置 &gt; 隐私与安全性 &gt; 开发者模式”中开启后才能安装。</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>无法创建工作文件夹：%1</translation>
    </message>
    <message>
        <source>· IPA 압축 해제: %1</source>
        <translation>· 解压 IPA：%1</translation>
    </message>
    <message>
        <source>IPA 압축 해제 실패 (exit %1). 파일이 손상되었는지 확인하세요</source>
        <translation>解压 IPA 失败（exit %1）。请检查文件是否已损坏</translation>
    </message>
    <message>
        <source>· 설치: %1 → %2</source>
        <translation>· 安装：%1 → %2</translation>
    </message>
    <message>
        <source>✅ 설치 완료: %1 → %2</source>
        <translation>✅ 安装完成：%1 → %2</translation>
    </message>
    <message>
        <source>작업 폴더에 쓰지 못했습니다: %1</source>
        <translation>无法写入工作文件夹：%1</translation>
    </message>
    <message>
        <source>· 서명: %1 (alias %2)</source>
        <translation>· 签名：%1（alias %2）</translation>
    </message>
    <message>
        <source>※ 키스토어 미지정 · 디버그 키스토어(~/.android/debug.keystore)로 서명합니다</source>
        <translation>※ 未指定密钥库 · 使用调试密钥库（~/.android/debug.keystore）签名</translation>
    </message>
    <message>
        <source>⚠️ 키스토어가 없고 ~/.android/debug.keystore 도 없어 서명되지 않은 APK 가 만들어집니다. 설치에 실패하면 키스토어를 지정하세요</source>
        <translation>⚠️ 没有密钥库，也没有 ~/.android/debug.keystore，将生成未签名的 APK。如果安装失败，请指定密钥库</translation>
    </message>
    <message>
        <source>· bundletool build-apks (universal): %1</source>
        <translation>· bundletool build-apks (universal)：%1</translation>
    </message>
    <message>
        <source>universal.apk 를 .apks 에서 꺼내지 못했습니다 (exit %1)</source>
        <translation>无法从 .apks 中取出 universal.apk（exit %1）</translation>
    </message>
    <message>
        <source>· 설치: universal.apk → %1</source>
        <translation>· 安装：universal.apk → %1</translation>
    </message>
    <message>
        <source> (서명되지 않은 APK · 키스토어를 지정하세요)</source>
        <translation> （未签名的 APK，请指定密钥库）</translation>
    </message>
    <message>
        <source>✅ 설치 완료: %1 (universal APK) → %2</source>
        <translation>✅ 安装完成：%1（universal APK）→ %2</translation>
    </message>
    <message>
        <source>설치할 산출물이 없습니다</source>
        <translation>没有可安装的产物</translation>
    </message>
    <message>
        <source>AAB 설치에는 bundletool.jar가 필요합니다 (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>安装 AAB 需要 bundletool.jar（请在“应用构建 › 工具 › Android SDK · bundletool”中下载）</translation>
    </message>
    <message>
        <source>설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>不是可安装的文件（.ipa、.apk 或 .aab）</translation>
    </message>
    <message>
        <source>산출물 파일을 찾을 수 없습니다</source>
        <translation>找不到产物文件</translation>
    </message>
    <message>
        <source>키스토어 파일이 없습니다: %1</source>
        <translation>密钥库文件不存在：%1</translation>
    </message>
    <message>
        <source>키스토어 키 별칭(alias)을 입력하세요</source>
        <translation>请输入密钥库的密钥别名（alias）</translation>
    </message>
    <message>
        <source>키스토어 비밀번호를 입력하세요</source>
        <translation>请输入密钥库密码</translation>
    </message>
    <message>
        <source>설치 결과 JSON 을 읽지 못했습니다 (exit %1)</source>
        <translation>无法读取安装结果 JSON（exit %1）</translation>
    </message>
    <message>
        <source>기기에서 개발자 모드를 켜세요 (설정 &gt; 개인정보 보호 및 보안 &gt; 개발자 모드)</source>
        <translation>请在设备上开启开发者模式（设置 &gt; 隐私与安全性 &gt; 开发者模式）</translation>
    </message>
    <message>
        <source>기기를 찾지 못했습니다. USB · Wi-Fi 연결과 페어링(신뢰)을 확인하세요</source>
        <translation>找不到设备。请检查 USB 或 Wi-Fi 连接和配对（信任）</translation>
    </message>
    <message>
        <source>올바른 .app 번들이 아닙니다 (IPA 를 풀어 Payload/*.app 을 설치해야 합니다)</source>
        <translation>不是有效的 .app 套装（需要解压 IPA 后安装 Payload/*.app）</translation>
    </message>
    <message>
        <source>기기 잠금을 해제한 뒤 다시 시도하세요</source>
        <translation>请解锁设备后重试</translation>
    </message>
    <message>
        <source>서명을 확인하세요: Development · Ad Hoc 프로파일에 이 기기 UDID 가 포함되어야 합니다 (App Store 서명 빌드는 설치할 수 없습니다)</source>
        <translation>请检查签名：Development 或 Ad Hoc 描述文件必须包含此设备的 UDID（无法安装 App Store 签名的构建）</translation>
    </message>
    <message>
        <source>기기를 찾지 못했습니다 · %1</source>
        <translation>找不到设备：%1</translation>
    </message>
    <message>
        <source>연결된 기기가 없습니다 · %1</source>
        <translation>没有已连接的设备：%1</translation>
    </message>
    <message>
        <source>adb install 실패 (exit %1)</source>
        <translation>adb install 失败（exit %1）</translation>
    </message>
    <message>
        <source>같은 패키지가 다른 키로 서명되어 설치되어 있습니다. 기기에서 기존 앱을 삭제한 뒤 다시 시도하세요</source>
        <translation>已安装用其他密钥签名的同一软件包。请在设备上卸载现有应用后重试</translation>
    </message>
    <message>
        <source>기기 저장 공간이 부족합니다</source>
        <translation>设备存储空间不足</translation>
    </message>
    <message>
        <source>기기에 더 높은 versionCode 가 설치되어 있습니다 (다운그레이드 불가). 기존 앱을 삭제하거나 versionCode 를 올리세요</source>
        <translation>设备上已安装更高的 versionCode（无法降级）。请卸载现有应用或提高 versionCode</translation>
    </message>
    <message>
        <source>android:testOnly 로 표시된 APK 라 설치가 거부되었습니다. 테스트 전용 빌드인지 확인하세요 (adb install -t 로만 허용)</source>
        <translation>此 APK 标记为 android:testOnly，安装被拒绝。请确认它是否为仅供测试的构建（只能用 adb install -t 安装）</translation>
    </message>
    <message>
        <source>기기의 Android 버전이 앱의 minSdk 보다 낮습니다</source>
        <translation>设备的 Android 版本低于应用的 minSdk</translation>
    </message>
    <message>
        <source>기기 CPU 아키텍처(ABI)에 맞는 네이티브 라이브러리가 없습니다</source>
        <translation>没有适合设备 CPU 架构（ABI）的原生库</translation>
    </message>
    <message>
        <source>APK 가 서명되지 않았거나 손상되었습니다. 서명 설정을 확인하세요</source>
        <translation>APK 未签名或已损坏。请检查签名设置</translation>
    </message>
    <message>
        <source>기기에서 설치가 거부되었습니다 (USB 로 설치 허용을 확인하세요)</source>
        <translation>设备拒绝了安装（请确认已允许通过 USB 安装）</translation>
    </message>
    <message>
        <source>기기의 앱 검증에 실패했습니다 (Play 프로텍트 · 검증 설정)</source>
        <translation>设备上的应用验证失败（Play 保护机制或验证设置）</translation>
    </message>
    <message>
        <source>bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>bundletool.jar（请在“应用构建 › 工具 › Android SDK · bundletool”中下载）</translation>
    </message>
    <message>
        <source>연결된 기기를 읽을 도구(%1)가 없습니다. libimobiledevice-utils 패키지를 설치한 뒤 다시 시도하세요.</source>
        <translation>没有读取已连接设备的工具（%1）。请安装 libimobiledevice-utils 软件包后重试。</translation>
    </message>
    <message>
        <source>연결된 기기 목록을 읽지 못했습니다 (exit %1)</source>
        <translation>无法读取已连接设备列表（exit %1）</translation>
    </message>
    <message>
        <source>기기 정보를 읽지 못했습니다 (exit %1)</source>
        <translation>无法读取设备信息（exit %1）</translation>
    </message>
    <message>
        <source>기기가 이 컴퓨터를 아직 신뢰하지 않습니다. 기기의 잠금을 풀고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 읽으세요.</source>
        <translation>设备尚未信任这台电脑。请解锁设备并点按“信任”，然后重新读取。</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. 설치 경로를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 를&quot;.</extracomment>
        <translation>找不到 %1。请检查安装路径。</translation>
    </message>
    <message>
        <source>%1 %2초 동안 응답하지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 가&quot;.</extracomment>
        <translation type="vanished">%1 在 %2 秒内没有响应，已中止</translation>
    </message>
    <message>
        <source>%1 시그널 %2 끝났습니다 (종료 코드 %3) · 도구가 비정상 종료됐거나 외부에서 종료됐습니다</source>
        <extracomment>%1 is the tool and %2 the signal&apos;s number, each with its particle: &quot;adb 가&quot;, &quot;9 로&quot;.</extracomment>
        <translation>%1 因信号 %2 结束（退出代码 %3）· 工具异常终止或被外部终止</translation>
    </message>
    <message>
        <source>%1 의 출력이 %2 KB 를 넘어 읽기를 멈췄습니다. 도구와 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation>%1 的输出超过 %2 KB，已停止读取。请检查工具和设备连接后重试。</translation>
    </message>
    <message>
        <source>iPhone 과 통신하는 기기 서비스(usbmuxd)가 설치되어 있지 않습니다. 터미널에서 sudo apt-get install usbmuxd 로 설치한 뒤 기기를 다시 연결하세요.</source>
        <translation>未安装与 iPhone 通信的设备服务（usbmuxd）。请在终端中用 sudo apt-get install usbmuxd 安装，然后重新连接设备。</translation>
    </message>
    <message>
        <source>기기가 USB 에 연결되어 있지만 기기 서비스(usbmuxd)가 실행 중이 아닙니다. 기기를 뽑았다가 다시 연결하거나 터미널에서 sudo systemctl restart usbmuxd 를 실행한 뒤 다시 읽으세요.</source>
        <translation>设备已通过 USB 连接，但设备服务（usbmuxd）未运行。请拔下设备重新连接，或在终端中运行 sudo systemctl restart usbmuxd，然后重新读取。</translation>
    </message>
    <message>
        <source>연결된 기기를 %1초 안에 다 읽지 못했습니다. 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation type="vanished">未能在 %1 秒内读取所有已连接的设备。请检查设备连接后重试。</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n초 동안 응답하지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;adb 가&quot;.</extracomment>
        <translation>
            <numerusform>%1 %n 秒内无响应，已中止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>기기 목록을 %n초 안에 받지 못했습니다. Xcode · 기기 연결을 확인한 뒤 다시 시도하세요</source>
        <translation>
            <numerusform>未能在 %n 秒内获取设备列表。请检查 Xcode 和设备连接后重试</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>연결된 기기를 %n초 안에 다 읽지 못했습니다. 기기 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation>
            <numerusform>未能在 %n 秒内读取完所有已连接的设备。请检查设备连接后重试。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>adb devices 가 %n초 동안 응답하지 않아 중단했습니다. USB 연결을 확인하거나 `adb kill-server` 후 다시 시도하세요</source>
        <translation>
            <numerusform>adb devices %n 秒内无响应，已中止。请检查 USB 连接，或执行 `adb kill-server` 后重试</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationForm</name>
    <message>
        <source>등록하는 중입니다.</source>
        <translation>正在注册。</translation>
    </message>
    <message>
        <source>등록할 줄이 없습니다.</source>
        <translation>没有要注册的行。</translation>
    </message>
    <message>
        <source>이름을 입력하세요.</source>
        <translation>请输入名称。</translation>
    </message>
    <message>
        <source>UDID 를 확인하세요.</source>
        <translation>请检查 UDID。</translation>
    </message>
    <message>
        <source>이미 등록됨 · %1</source>
        <translation>已注册 · %1</translation>
    </message>
    <message>
        <source>UDID 형식이 아닙니다 (40자 · 8자-16자 · Mac UUID)</source>
        <translation>不是 UDID 格式（40 个字符、8 个字符-16 个字符或 Mac UUID）</translation>
    </message>
    <message>
        <source>형식이 맞습니다 · %1</source>
        <translation>格式正确 · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n대 인식</source>
        <translation>
            <numerusform>已识别 %n 台</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미 등록된 %n대는 건너뜀</source>
        <translation>
            <numerusform>已跳过 %n 台已注册的设备</numerusform>
        </translation>
    </message>
    <message>
        <source>%1번</source>
        <translation>第 %1 个</translation>
    </message>
    <message>
        <source>UDID 없는 줄: %1</source>
        <translation>没有 UDID 的行：%1</translation>
    </message>
    <message numerus="yes">
        <source> 외 %n줄</source>
        <translation>
            <numerusform> 等另外 %n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Apple 에 %n대 등록</source>
        <translation>
            <numerusform>向 Apple 注册 %n 台设备</numerusform>
        </translation>
    </message>
    <message>
        <source>Apple 에 등록</source>
        <translation>向 Apple 注册</translation>
    </message>
    <message>
        <source>이미 %1 등록된 UDID 입니다.</source>
        <extracomment>%1 is the device&apos;s name in brackets with its particle: &quot;「Kim의 iPhone」으로&quot;.</extracomment>
        <translation>此 UDID 已注册为%1。</translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationPane</name>
    <message>
        <source>Mac 에 연결 → %1에서 기기 선택 → 기기 이름 아래 정보를 눌러 UDID 가 보이면 우클릭 › 복사. Xcode › Window › Devices and Simulators 의 Identifier 도 같습니다.</source>
        <translation>连接到 Mac → 在%1中选择设备 → 点按设备名称下方的信息直到显示 UDID，然后右键点按 › 拷贝。Xcode › Window › Devices and Simulators 中的 Identifier 也相同。</translation>
    </message>
    <message>
        <source>기기 추가</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>예: QA iPhone 15</source>
        <translation>例如：QA iPhone 15</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>한 줄에 한 대 · 이름과 UDID (탭 · 쉼표로 구분, 순서 무관)</source>
        <translation>每行一台 · 名称和 UDID（以制表符或逗号分隔，顺序不限）</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>UDID 찾는 법</source>
        <translation>如何查找 UDID</translation>
    </message>
    <message>
        <source>연결된 기기에서 읽기</source>
        <translation>从已连接的设备读取</translation>
    </message>
    <message>
        <source>등록 후 이 기기를 넣을 프로파일 고르기</source>
        <translation>注册后选择要加入这些设备的描述文件</translation>
    </message>
    <message numerus="yes">
        <source>기기 %n대</source>
        <translation>
            <numerusform>%n 台设备</numerusform>
        </translation>
    </message>
    <message>
        <source>API 키 역할이 Admin 이어야 등록할 수 있습니다</source>
        <translation>API 密钥必须具有“管理”角色才能注册</translation>
    </message>
    <message>
        <source>연결된 기기가 없습니다. USB 로 연결하고 「이 컴퓨터 신뢰」 를 누른 뒤 다시 시도하세요.</source>
        <translation>没有已连接的设备。请通过 USB 连接，点按“信任”后重试。</translation>
    </message>
    <message>
        <source>기기를 USB 로 연결하고 「이 컴퓨터 신뢰」를 누른 뒤 아래 「연결된 기기에서 읽기」로 채우세요. 터미널의 idevice_id -l 이 보여 주는 UDID 를 붙여넣어도 됩니다.</source>
        <translation>请通过 USB 连接设备并点按“信任”，然后用下方的“从已连接的设备读取”填写。也可以粘贴终端中 idevice_id -l 显示的 UDID。</translation>
    </message>
    <message>
        <source>추가 방법</source>
        <translation>添加方式</translation>
    </message>
</context>
<context>
    <name>DeviceUDID</name>
    <message>
        <source>예전 형식 (40자)</source>
        <translation>旧格式（40 个字符）</translation>
    </message>
    <message>
        <source>25자리</source>
        <translation>25 位</translation>
    </message>
    <message>
        <source>Mac 하드웨어 UUID</source>
        <translation>Mac 硬件 UUID</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>设备 %1</translation>
    </message>
</context>
<context>
    <name>DirectDependencyTreeView</name>
    <message>
        <source>함께 사용: </source>
        <translation>同时被使用： </translation>
    </message>
    <message>
        <source>이 라이브러리에서만</source>
        <translation>仅来自此库</translation>
    </message>
    <message>
        <source>「이 라이브러리에서만」 딸려오는 라이브러리는 이것을 빼거나 버전을 올리면 함께 바뀝니다. 행을 누르면 상세로 이동합니다.</source>
        <translation>“仅来自此库”的库会在移除或升级此库时一同改变。点击某行可查看详细信息。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>상세 보기</source>
        <translation>查看详细信息</translation>
    </message>
    <message>
        <source>함께 들어오는 라이브러리 %1개 · 다른 직접 의존성과 겹치는 것 %2개</source>
        <translation type="vanished">随之引入的库 %1 个 · 与其他直接依赖项重叠的 %2 个</translation>
    </message>
    <message>
        <source>16KB 미지원인 %1 %2 에서만 들어옵니다 — 이 라이브러리를 올리거나 exclude 해야 해결됩니다.</source>
        <extracomment>%1 is the libraries with their particle: &quot;libfoo.so 는&quot;.</extracomment>
        <translation>不支持 16KB 的 %1 仅来自 %2 — 需要升级或 exclude 此库才能解决。</translation>
    </message>
    <message numerus="yes">
        <source>함께 들어오는 라이브러리 %n개 · 다른 직접 의존성과 겹치는 것 %1개</source>
        <translation>
            <numerusform>随之引入的库 %n 个 · 与其他直接依赖项重叠的 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Gradle 이 받지 못해 딸려오는 라이브러리를 알 수 없습니다.</source>
        <translation>Gradle 未能获取此库，因此不知道它会带入哪些库。</translation>
    </message>
</context>
<context>
    <name>DovenrikApp</name>
    <message>
        <source>업데이트 확인</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>지금 쓰는 버전이 최신입니다.</source>
        <translation>当前使用的已是最新版本。</translation>
    </message>
    <message>
        <source>새 버전(%1)을 받았습니다.</source>
        <translation>已下载新版本（%1）。</translation>
    </message>
    <message>
        <source>서명을 확인했습니다. 앱을 종료한 뒤 받은 파일로 설치하세요.</source>
        <translation>签名已验证。请退出应用，然后用下载的文件安装。</translation>
    </message>
    <message>
        <source>폴더에서 보기</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Dovenrik 정보</source>
        <translation type="vanished">关于 Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik 열기</source>
        <translation>打开 Dovenrik</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>빌드 히스토리</source>
        <translation>构建历史记录</translation>
    </message>
    <message>
        <source>읽을 수 없는 파일</source>
        <translation>无法读取的文件</translation>
    </message>
</context>
<context>
    <name>DownloadSizeEstimate</name>
    <message>
        <source>bundletool 이 제한 시간 안에 끝나지 않았습니다</source>
        <translation>bundletool 未在限定时间内完成</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다: %1</source>
        <translation>无法创建临时文件夹：%1</translation>
    </message>
    <message>
        <source>bundletool jar 를 찾지 못했습니다: %1</source>
        <translation>找不到 bundletool jar：%1</translation>
    </message>
    <message>
        <source>bundletool get-size 결과를 읽지 못했습니다: %1</source>
        <translation>无法读取 bundletool get-size 的结果：%1</translation>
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
        <translation>无法读取 P-256 私钥。</translation>
    </message>
    <message>
        <source>ES256 서명을 만들지 못했습니다.</source>
        <translation>无法生成 ES256 签名。</translation>
    </message>
</context>
<context>
    <name>ExpiryBadge</name>
    <message>
        <source>만료 %1</source>
        <translation>%1 过期</translation>
    </message>
</context>
<context>
    <name>ExplainInfoButton</name>
    <message>
        <source>설명 보기</source>
        <translation>查看说明</translation>
    </message>
</context>
<context>
    <name>ExplainsModifier</name>
    <message>
        <source>눌러서 설명 보기</source>
        <translation>点击查看说明</translation>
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
        <translation>manifest URL（可选）</translation>
    </message>
    <message>
        <source>아이콘 57px URL (선택)</source>
        <translation>图标 57px URL（可选）</translation>
    </message>
    <message>
        <source>아이콘 512px URL (선택)</source>
        <translation>图标 512px URL（可选）</translation>
    </message>
    <message>
        <source>https://cdn.example.com/app/ 또는 …/&lt;파일&gt;.ipa</source>
        <translation>https://cdn.example.com/app/ 或 …/&lt;文件&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 IPA 와 같은 폴더의 &lt;파일&gt;.manifest.plist</source>
        <translation>留空则使用 IPA 所在文件夹中的 &lt;文件&gt;.manifest.plist</translation>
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
        <translation>构建 IPA</translation>
    </message>
    <message>
        <source>프로젝트 설정, 서명, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다.</source>
        <translation>在一个屏幕上设置项目、签名和发布信息，然后导出。</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>请选择项目</translation>
    </message>
    <message>
        <source>스킴 없음</source>
        <translation>没有 Scheme</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>App Store 上传</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>추가 작업 없음</source>
        <translation>没有附加步骤</translation>
    </message>
    <message>
        <source>저장 폴더 없음</source>
        <translation>没有输出文件夹</translation>
    </message>
    <message>
        <source>프로젝트·스킴·출력 폴더를 확인하세요.</source>
        <translation>请检查项目、Scheme 和输出文件夹。</translation>
    </message>
    <message>
        <source>작업을 대기열에 추가했습니다.</source>
        <translation>已将任务加入队列。</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 · 워크스페이스 또는 폴더 선택</source>
        <translation>选择 Xcode 项目、工作空间或文件夹</translation>
    </message>
    <message>
        <source>IPA 를 둘 폴더 선택</source>
        <translation>选择存放 IPA 的文件夹</translation>
    </message>
    <message>
        <source>Ctrl+Return 으로도 실행할 수 있습니다</source>
        <translation>也可以按 Ctrl+Return 运行</translation>
    </message>
    <message>
        <source>
Export 가 끝나면 App Store Connect 에 올립니다 (%1)</source>
        <translation>
导出完成后上传到 App Store Connect（%1）</translation>
    </message>
    <message>
        <source>프로젝트 분석 실패</source>
        <translation>项目分析失败</translation>
    </message>
    <message>
        <source>프로젝트 분석</source>
        <translation>项目分析</translation>
    </message>
    <message>
        <source>브랜치 전환 중</source>
        <translation>正在切换分支</translation>
    </message>
    <message>
        <source>프로비저닝 불러오는 중</source>
        <translation>正在加载预配</translation>
    </message>
    <message>
        <source>설정 불러오는 중</source>
        <translation>正在加载设置</translation>
    </message>
    <message>
        <source>빌드 %1개 진행 중</source>
        <translation type="vanished">正在进行的构建：%1 个</translation>
    </message>
    <message>
        <source>대기 %1개</source>
        <translation type="vanished">等待中：%1 个</translation>
    </message>
    <message>
        <source>확인 필요</source>
        <translation>需要处理</translation>
    </message>
    <message>
        <source>준비됨</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source> · App Store 업로드</source>
        <translation> · App Store 上传</translation>
    </message>
    <message>
        <source>스킴 목록을 읽고 있습니다</source>
        <translation>正在读取 Scheme 列表</translation>
    </message>
    <message>
        <source>브랜치를 바꾸고 프로젝트를 다시 읽습니다</source>
        <translation>正在切换分支并重新读取项目</translation>
    </message>
    <message>
        <source>프로필을 읽고 있습니다</source>
        <translation>正在读取描述文件</translation>
    </message>
    <message>
        <source>번들 ID · 버전을 읽고 있습니다</source>
        <translation>正在读取套装 ID 和版本</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2</source>
        <translation>运行中 %1 · 等待中 %2</translation>
    </message>
    <message>
        <source>내보낼 수 있습니다 · %1</source>
        <translation>可以导出 · %1</translation>
    </message>
    <message>
        <source>IPA 생성으로 내보낼 수 있습니다</source>
        <translation>可通过“构建 IPA”导出</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>전체 스킴 보기 (%1개 숨김)</source>
        <translation type="vanished">显示全部 Scheme（已隐藏 %1 个）</translation>
    </message>
    <message>
        <source>기본은 이 프로젝트의 앱(.app)을 빌드하는 스킴만 보입니다. 켜면 프레임워크 · Pods · 앱 확장 스킴까지 보입니다.</source>
        <translation>默认只显示构建此项目 App（.app）的 Scheme。开启后还会显示框架、Pods 和 App 扩展的 Scheme。</translation>
    </message>
    <message>
        <source>스킴</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요.</source>
        <translation>无法读取配置列表。请重新选择项目。</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>프로필 새로고침</source>
        <translation>刷新描述文件</translation>
    </message>
    <message>
        <source>Export 방식</source>
        <translation>导出方式</translation>
    </message>
    <message>
        <source>스킴을 선택하면 후보가 표시됩니다.</source>
        <translation>选择 Scheme 后会显示候选项。</translation>
    </message>
    <message>
        <source>매칭 프로필이 없습니다.</source>
        <translation>没有匹配的描述文件。</translation>
    </message>
    <message>
        <source>프로비저닝</source>
        <translation>预配</translation>
    </message>
    <message>
        <source>고급 서명 설정</source>
        <translation>高级签名设置</translation>
    </message>
    <message>
        <source>프로필 없음</source>
        <translation>没有描述文件</translation>
    </message>
    <message>
        <source>선택 안 됨</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>설치된 프로파일이 없습니다</source>
        <translation>没有已安装的描述文件</translation>
    </message>
    <message>
        <source>%1 프로파일은 %2 Export 에 쓸 수 없습니다.</source>
        <translation>%1 描述文件不能用于 %2 导出。</translation>
    </message>
    <message>
        <source>만료된 프로파일입니다 (%1). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.</source>
        <translation>描述文件已过期（%1）。请选择其他描述文件，或在“描述文件”标签页中重新下载。</translation>
    </message>
    <message>
        <source> 프로파일</source>
        <translation type="vanished"> 描述文件</translation>
    </message>
    <message>
        <source>서명 방식</source>
        <translation>签名方式</translation>
    </message>
    <message>
        <source>팀 목록을 읽는 중…</source>
        <translation>正在读取团队列表…</translation>
    </message>
    <message>
        <source>설치된 프로필에서 팀을 찾지 못했습니다.</source>
        <translation>在已安装的描述文件中找不到团队。</translation>
    </message>
    <message>
        <source>선택하세요</source>
        <translation>请选择</translation>
    </message>
    <message>
        <source> · (목록에 없음)</source>
        <translation type="vanished"> ·（不在列表中）</translation>
    </message>
    <message>
        <source>인증서 없음</source>
        <translation>没有证书</translation>
    </message>
    <message>
        <source>만료된 인증서입니다 (%1). 다른 인증서를 선택하세요.</source>
        <translation>证书已过期（%1）。请选择其他证书。</translation>
    </message>
    <message>
        <source>서명 인증서</source>
        <translation>签名证书</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>证书</translation>
    </message>
    <message>
        <source>&lt;파일&gt;</source>
        <translation>&lt;文件&gt;</translation>
    </message>
    <message>
        <source>dSYM 보관 (%1.dSYMs.zip)</source>
        <translation>保留 dSYM（%1.dSYMs.zip）</translation>
    </message>
    <message>
        <source>아카이브의 dSYMs 폴더를 IPA 옆에 %1.dSYMs.zip 으로 남깁니다. 크래시 로그를 심볼화할 때 씁니다.</source>
        <translation>将归档中的 dSYMs 文件夹以 %1.dSYMs.zip 保存在 IPA 旁边。用于符号化崩溃日志。</translation>
    </message>
    <message>
        <source>아카이브는 항상 보관</source>
        <translation>始终保留归档</translation>
    </message>
    <message>
        <source>.xcarchive 는 서명 결과와 상관없이 %1/&lt;yyyy-MM-dd&gt;/ 에 남아 Xcode Organizer 에서도 보입니다. 서명에 실패하면 작업 대기열 · 히스토리에서 프로파일만 다시 골라 서명할 수 있습니다.</source>
        <translation>无论签名结果如何，.xcarchive 都会保留在 %1/&lt;yyyy-MM-dd&gt;/ 中，也会显示在 Xcode Organizer 中。如果签名失败，可以在任务队列或历史记录中重新选择描述文件并签名。</translation>
    </message>
    <message>
        <source>보관</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>빌드 후 산출물 검사</source>
        <translation>构建后进行产物检查</translation>
    </message>
    <message>
        <source>IPA 의 서명 · 프로파일 · 버전을 확인해 %1.inspection.json 으로 남깁니다</source>
        <translation>检查 IPA 的签名、描述文件和版本，并保存为 %1.inspection.json</translation>
    </message>
    <message>
        <source>완료 알림</source>
        <translation>完成时通知</translation>
    </message>
    <message>
        <source>작업이 끝나면 데스크톱 알림을 보냅니다</source>
        <translation>任务结束时发送桌面通知</translation>
    </message>
    <message>
        <source>완료 시 파일 관리자에서 보기</source>
        <translation>完成后在文件管理器中显示</translation>
    </message>
    <message>
        <source>성공하면 IPA 를 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)</source>
        <translation>成功后在文件管理器中选中并显示 IPA（应用在前台且没有等待中的任务时）</translation>
    </message>
    <message>
        <source>빌드 후</source>
        <translation>构建后</translation>
    </message>
    <message>
        <source>OTA 설치 파일 생성</source>
        <translation>生成 OTA 安装文件</translation>
    </message>
    <message>
        <source>manifest.plist · install.html · QR 을 IPA 옆에 만들어 설치 링크로 설치합니다.</source>
        <translation>在 IPA 旁边生成 manifest.plist、install.html 和二维码，用于通过安装链接安装。</translation>
    </message>
    <message>
        <source>OTA 배포</source>
        <translation>OTA 分发</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.ipa</source>
        <translation>&lt;文件&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>留空则使用应用名称</translation>
    </message>
    <message>
        <source>제목 (선택)</source>
        <translation>标题（可选）</translation>
    </message>
    <message>
        <source>설치 주소</source>
        <translation>安装地址</translation>
    </message>
    <message>
        <source>설치 버튼 · 변경 사항이 있는 %1.install.html 을 만듭니다</source>
        <translation>生成带有安装按钮和更改内容的 %1.install.html</translation>
    </message>
    <message>
        <source>설치 페이지(없으면 설치 링크) QR 코드 %1.qr.png 를 만듭니다</source>
        <translation>生成安装页面（没有则为安装链接）的二维码 %1.qr.png</translation>
    </message>
    <message>
        <source>빌드가 끝나면 IPA 를 위 IPA URL 주소에 정확히 그 이름으로 올리고, manifest · install.html 도 같은 폴더에 올리세요. 폴더 주소(/로 끝남)를 쓰면 빌드마다 IPA 파일 이름을 붙입니다. 설치 링크(또는 QR)는 기기의 Safari 에서 열어야 설치됩니다.</source>
        <translation>构建完成后，请将 IPA 以完全相同的名称上传到上方的 IPA URL 地址，并将 manifest 和 install.html 也上传到同一文件夹。如果使用文件夹地址（以 / 结尾），每次构建都会加上 IPA 文件名。安装链接（或二维码）需要在设备的 Safari 中打开才能安装。</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL</source>
        <translation type="vanished">图标 57·512 URL</translation>
    </message>
    <message>
        <source>설치 파일</source>
        <translation>安装文件</translation>
    </message>
    <message>
        <source>Export 후 App Store Connect 업로드</source>
        <translation>导出后上传到 App Store Connect</translation>
    </message>
    <message>
        <source>IPA 를 만든 뒤 같은 작업 안에서 업로드합니다. 실패해도 IPA 는 남습니다.</source>
        <translation>生成 IPA 后在同一任务中上传。即使上传失败，IPA 也会保留。</translation>
    </message>
    <message>
        <source>xcodebuild (권장)</source>
        <translation>xcodebuild（推荐）</translation>
    </message>
    <message>
        <source>xcodebuild 는 아카이브에서 바로 올리고(dSYM 포함), altool 은 만든 IPA 를 올립니다</source>
        <translation>xcodebuild 直接从归档上传（含 dSYM），altool 上传生成的 IPA</translation>
    </message>
    <message>
        <source>업로드 전 검증 (--validate-app, altool만)</source>
        <translation>上传前验证（--validate-app，仅 altool）</translation>
    </message>
    <message>
        <source>업로드 전에 altool --validate-app 으로 먼저 검사합니다</source>
        <translation>上传前先用 altool --validate-app 检查</translation>
    </message>
    <message>
        <source>altool 방식에서만 씁니다. xcodebuild 방식에서는 이 옵션을 넘기지 않습니다</source>
        <translation>仅用于 altool 方式。xcodebuild 方式不传递此选项</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>Team ID %1 에 맞춰 자동으로 고른 키입니다
%2</source>
        <translation>根据团队 ID %1 自动选择的密钥
%2</translation>
    </message>
    <message>
        <source>미상</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>프로파일 탭 › 프로파일 다운로드에서 관리</source>
        <translation>在“描述文件”标签页 › “下载描述文件”中管理</translation>
    </message>
    <message>
        <source>프로파일 탭 › 프로파일 다운로드에서 등록 · 관리</source>
        <translation>在“描述文件”标签页 › “下载描述文件”中添加和管理</translation>
    </message>
    <message>
        <source>%1에 유효한 코드 서명 인증서가 없습니다</source>
        <translation>%1中没有有效的代码签名证书</translation>
    </message>
    <message>
        <source>이 컴퓨터의 %1에서 코드 서명 인증서를 찾지 못했습니다.</source>
        <translation>在这台电脑的%1中找不到代码签名证书。</translation>
    </message>
    <message>
        <source>코드 서명 인증서는 macOS 에서만 읽을 수 있습니다. iOS 앱의 빌드와 서명은 Mac 에서 하세요.</source>
        <translation>代码签名证书只能在 macOS 上读取。请在 Mac 上构建和签名 iOS 应用。</translation>
    </message>
    <message>
        <source>작업 %1개 실패</source>
        <translation type="vanished">%1 个任务失败</translation>
    </message>
    <message>
        <source>이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.</source>
        <translation>从此屏幕启动的 %1 个任务失败。点击此处在队列中查看日志。</translation>
    </message>
    <message>
        <source>.xcarchive 는 Xcode 가 설치된 Mac 에서 빌드할 때 서명 결과와 상관없이 그 Mac 의 Xcode Archives 폴더에 남습니다. 이 컴퓨터에는 Xcode 가 없어 아카이브를 만들지 않습니다.</source>
        <translation>在装有 Xcode 的 Mac 上构建时，无论签名结果如何，.xcarchive 都会保留在该 Mac 的 Xcode Archives 文件夹中。这台电脑没有 Xcode，因此不会生成归档。</translation>
    </message>
    <message>
        <source>아카이브와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <translation>归档和签名需要装有 Xcode 的 Mac。</translation>
    </message>
    <message>
        <source>Mac 필요</source>
        <translation>需要 Mac</translation>
    </message>
    <message numerus="yes">
        <source>전체 스킴 보기 (%n개 숨김)</source>
        <translation>
            <numerusform>显示全部 Scheme（已隐藏 %n 个）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation>%1 描述文件</translation>
    </message>
    <message>
        <source>%1 · (목록에 없음)</source>
        <translation>%1 ·（不在列表中）</translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n개 진행 중</source>
        <translation>
            <numerusform>%n 个构建正在进行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>대기 %n개</source>
        <translation>
            <numerusform>%n 个等待中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>작업 %n개 실패</source>
        <translation>
            <numerusform>%n 个任务失败</numerusform>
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
        <translation>要在哪里写邮件？</translation>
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
        <translation>适合宽度</translation>
    </message>
    <message>
        <source>넣을 이미지를 고르세요</source>
        <translation>请选择要插入的图片</translation>
    </message>
    <message>
        <source>이미지 (%1)</source>
        <translation>图片（%1）</translation>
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
        <translation>粗体（%1）</translation>
    </message>
    <message>
        <source>기울임 (%1)</source>
        <translation>斜体（%1）</translation>
    </message>
    <message>
        <source>밑줄 (%1)</source>
        <translation>下划线（%1）</translation>
    </message>
    <message>
        <source>취소선</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>글머리표 목록</source>
        <translation>项目符号列表</translation>
    </message>
    <message>
        <source>번호 목록</source>
        <translation>编号列表</translation>
    </message>
    <message>
        <source>이미지 넣기</source>
        <translation>插入图片</translation>
    </message>
    <message>
        <source>서식 지우기</source>
        <translation>清除格式</translation>
    </message>
    <message>
        <source>이미지 작게</source>
        <translation>缩小图片</translation>
    </message>
    <message>
        <source>이미지 크게</source>
        <translation>放大图片</translation>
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
        <translation>问题 · 错误</translation>
    </message>
    <message>
        <source>기능 요청</source>
        <translation>功能请求</translation>
    </message>
    <message>
        <source>무엇을 하려고 했는지, 어떻게 됐는지, 어떻게 됐어야 하는지 적어 주세요.</source>
        <translation>请写下您想做什么、实际发生了什么、以及应该发生什么。</translation>
    </message>
    <message>
        <source>어떤 상황에서 무엇이 있으면 좋을지 적어 주세요.</source>
        <translation>请写下在什么情况下需要什么功能。</translation>
    </message>
    <message>
        <source>메일 앱</source>
        <translation>邮件应用</translation>
    </message>
    <message>
        <source>Outlook (회사 · 학교)</source>
        <translation>Outlook（工作或学校）</translation>
    </message>
    <message>
        <source>기본 메일 앱으로 엽니다. macOS 메일이면 서식 · 이미지까지 그대로 넘어갑니다.</source>
        <translation>在默认邮件应用中打开。如果是 macOS 的“邮件”，格式和图片也会原样带过去。</translation>
    </message>
    <message>
        <source>기본 메일 앱으로 엽니다. 본문은 글자만 넘어갑니다.</source>
        <translation>在默认邮件应用中打开。正文只带过去文字。</translation>
    </message>
    <message>
        <source>[이미지 %1]</source>
        <translation>[图片 %1]</translation>
    </message>
    <message>
        <source>받는 사람: %1</source>
        <translation>收件人：%1</translation>
    </message>
    <message>
        <source>제목: %1</source>
        <translation>主题：%1</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>브라우저에서 받는 사람 · 제목이 채워진 새 메일을 엽니다. 본문은 서식 · 이미지째 복사해 두니 %1 붙여 넣으세요.</source>
        <extracomment>%1 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>在浏览器中打开已填好收件人和主题的新邮件。正文连同格式和图片已复制，请用 %1 粘贴。</translation>
    </message>
    <message>
        <source>문의 초안</source>
        <translation>反馈草稿</translation>
    </message>
</context>
<context>
    <name>FeedbackMailView</name>
    <message>
        <source>메일 열기</source>
        <translation>打开邮件</translation>
    </message>
    <message>
        <source>문의 · 제안 보내기</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>지난번에 쓰던 내용입니다. 이미 보냈다면 「새로 쓰기」로 비워 주세요.</source>
        <translation>这是您上次写的内容。如果已经发送，请用“新邮件”清空。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>받는 사람</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>한 줄로 요약해 주세요</source>
        <translation>请用一句话概括</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>버전 · 운영체제 정보가 본문 아래에 자동으로 붙습니다.</source>
        <translation>版本和操作系统信息会自动附在正文下方。</translation>
    </message>
    <message>
        <source>새로 쓰기</source>
        <translation>新邮件</translation>
    </message>
    <message>
        <source>지금 종류의 제목 · 내용 · 이미지를 비웁니다</source>
        <translation>清空当前类型的主题、内容和图片</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>받는 주소 · 제목 · 내용을 서식 · 이미지째 복사합니다 (웹 메일 등 메일 앱 없이 보낼 때)</source>
        <translation>连同格式和图片复制收件地址、主题和内容（不用邮件应用发送时，例如网页邮箱）</translation>
    </message>
    <message>
        <source>%1 열기</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>본문을 클립보드에 복사합니다</source>
        <translation>将正文复制到剪贴板</translation>
    </message>
    <message>
        <source>기본 메일 앱에는 글만 넘어갔습니다. 이미지는 「복사」로 복사해 메일 본문에 붙여 넣어 주세요.</source>
        <translation>默认邮件应用只收到了文字。请用“复制”复制图片，再粘贴到邮件正文中。</translation>
    </message>
    <message>
        <source>메일 앱을 열지 못했습니다. 「복사」로 받는 주소 · 제목 · 내용을 복사해 쓰시는 메일에 붙여 넣어 주세요.</source>
        <translation>无法打开邮件应用。请用“复制”复制收件地址、主题和内容，再粘贴到您使用的邮件中。</translation>
    </message>
    <message>
        <source>복사했습니다</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>받는 주소가 정해지지 않은 빌드입니다. 「복사」 로 내용을 옮겨 보내 주세요.</source>
        <translation>此构建未设置收件地址。请用“复制”转移内容后发送。</translation>
    </message>
    <message>
        <source>%1 새 메일 창에 받는 사람 · 제목이 채워져 열립니다. 본문은 서식 · 이미지째 클립보드에 복사해 두니, 창이 열리면 본문 칸을 누르고 %2 붙여 넣으세요.</source>
        <extracomment>%2 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>将打开 %1 的新邮件窗口，并已填好收件人和主题。正文连同格式和图片已复制到剪贴板，窗口打开后请点击正文区域，按 %2 粘贴。</translation>
    </message>
    <message>
        <source>%1 새 메일 창을 열었습니다. 본문은 클립보드에 복사해 두었으니 본문 칸을 누르고 %2 붙여 넣으세요.</source>
        <extracomment>%2 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>已打开 %1 新邮件窗口。正文已复制到剪贴板，请点击正文栏并用 %2 粘贴。</translation>
    </message>
    <message>
        <source>스크린샷은 %1 붙여 넣거나 끌어다 놓으세요 · 최대 5장. 이미지를 누르면 크기를 바꾸거나 끌어 옮길 수 있습니다.</source>
        <extracomment>%1 is the paste shortcut with its particle: &quot;Ctrl+V 로&quot;.</extracomment>
        <translation>屏幕截图可用 %1 粘贴或拖放到此处，最多 5 张。点击图片可调整大小或拖动。</translation>
    </message>
    <message>
        <source>메일 종류</source>
        <translation>邮件类型</translation>
    </message>
</context>
<context>
    <name>FeedbackRichTextEditor</name>
    <message>
        <source>본문</source>
        <translation>正文</translation>
    </message>
</context>
<context>
    <name>FeedbackTextView</name>
    <message>
        <source>이미지는 최대 5장까지 넣을 수 있습니다.</source>
        <translation>最多可插入 5 张图片。</translation>
    </message>
    <message>
        <source>이미지 파일만 넣을 수 있습니다.</source>
        <translation>只能插入图片文件。</translation>
    </message>
</context>
<context>
    <name>FileInputField</name>
    <message>
        <source>찾아보기…</source>
        <translation>浏览…</translation>
    </message>
</context>
<context>
    <name>FloatingTabBar</name>
    <message>
        <source>탭</source>
        <translation>标签页</translation>
    </message>
</context>
<context>
    <name>ForcedRemoval</name>
    <message>
        <source>삭제하지 못했습니다: </source>
        <translation>无法删除： </translation>
    </message>
</context>
<context>
    <name>FormStatusBox</name>
    <message>
        <source>클릭하면 작업 대기열을 엽니다</source>
        <translation>点击打开任务队列</translation>
    </message>
</context>
<context>
    <name>GitService</name>
    <message>
        <source>git 명령을 찾을 수 없습니다. Xcode CLT 또는 Git 이 필요합니다.</source>
        <translation>找不到 git 命令。需要 Xcode CLT 或 Git。</translation>
    </message>
    <message>
        <source>선택한 프로젝트에 Git 저장소가 없습니다.</source>
        <translation>所选项目中没有 Git 仓库。</translation>
    </message>
    <message>
        <source>바꿀 브랜치 이름이 올바르지 않습니다.</source>
        <translation>要切换到的分支名称无效。</translation>
    </message>
    <message>
        <source>Git 명령 실행에 실패했습니다.</source>
        <translation>运行 Git 命令失败。</translation>
    </message>
    <message>
        <source>Git 명령이 제한 시간 안에 끝나지 않아 중단했습니다.</source>
        <translation>Git 命令未在限定时间内完成，已中止。</translation>
    </message>
</context>
<context>
    <name>GoogleOAuthTokenProvider</name>
    <message>
        <source>Mac 의 시계가 실제 시간과 어긋났거나(시스템 설정 &gt; 일반 &gt; 날짜와 시간에서 자동 설정 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.</source>
        <translation>Mac 的时钟与实际时间不一致（请在“系统设置 &gt; 通用 &gt; 日期与时间”中确认已开启自动设置），或服务账号密钥有误或已被撤销。请尝试重新创建 JSON 密钥文件。</translation>
    </message>
    <message>
        <source>Google 토큰 발급 실패 (invalid_grant)</source>
        <translation>Google 令牌签发失败（invalid_grant）</translation>
    </message>
    <message>
        <source>Google 토큰 발급 실패 (%1)</source>
        <translation>Google 令牌签发失败（%1）</translation>
    </message>
    <message>
        <source>Google 토큰 엔드포인트 오류 (%1)</source>
        <translation>Google 令牌端点错误（%1）</translation>
    </message>
    <message>
        <source>Google 토큰 응답을 해석하지 못했습니다 (access_token 없음).</source>
        <translation>无法解析 Google 令牌响应（没有 access_token）。</translation>
    </message>
    <message>
        <source>이 컴퓨터의 시계가 실제 시간과 어긋났거나(시스템의 날짜 · 시간 설정에서 자동 맞춤 확인) 서비스 계정 키가 잘못되었거나 폐기되었습니다. JSON 키 파일을 다시 발급해 보세요.</source>
        <translation>这台电脑的时钟与实际时间不一致（请在系统的日期和时间设置中确认已开启自动调整），或服务账号密钥有误或已被撤销。请尝试重新创建 JSON 密钥文件。</translation>
    </message>
</context>
<context>
    <name>GoogleServiceAccount</name>
    <message>
        <source>서비스 계정 키 파일을 읽지 못했습니다: %1</source>
        <translation>无法读取服务账号密钥文件：%1</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일이 아닙니다 (type: %1). Google Cloud 콘솔 &gt; 서비스 계정 &gt; 키에서 JSON 키를 만들어 선택하세요.</source>
        <translation>不是服务账号密钥文件（type：%1）。请在 Google Cloud 控制台 &gt; 服务账号 &gt; 密钥中创建 JSON 密钥并选择它。</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일에 %1 항목이 없습니다.</source>
        <translation>服务账号密钥文件中没有 %1 项。</translation>
    </message>
    <message>
        <source>서비스 계정 키 파일이 JSON 형식이 아닙니다. Google Cloud 콘솔에서 내려받은 JSON 키 파일을 선택하세요.</source>
        <translation>服务账号密钥文件不是 JSON 格式。请选择从 Google Cloud 控制台下载的 JSON 密钥文件。</translation>
    </message>
</context>
<context>
    <name>GradleFailure</name>
    <message>
        <source>이 Gradle %1 프로젝트의 Android Gradle 플러그인이 요구하는 Gradle %2 보다 오래되었습니다. gradle/wrapper/gradle-wrapper.properties 의 distributionUrl 을 Gradle %2 이상으로 올리세요.</source>
        <extracomment>%1 is the version of the Gradle that ran with its particle (&quot;7.5 는&quot;), %2 the version the project&apos;s Android Gradle plugin needs.</extracomment>
        <translation>当前使用的 Gradle %1 低于项目的 Android Gradle 插件要求的 Gradle %2。请将 gradle/wrapper/gradle-wrapper.properties 中的 distributionUrl 升级到 Gradle %2 或更高版本。</translation>
    </message>
    <message>
        <source>이 Gradle %1 프로젝트가 요구하는 Gradle %2 보다 오래되었습니다 (gradle-wrapper.properties). 프로젝트의 gradlew 로 실행하거나 Gradle %2 이상을 설치하세요.</source>
        <extracomment>%1 is the version of the installed Gradle that ran with its particle (&quot;4.4.1 은&quot;), %2 the version the project&apos;s wrapper names.</extracomment>
        <translation>当前使用的 Gradle %1 低于项目要求的 Gradle %2（gradle-wrapper.properties）。请用项目的 gradlew 运行，或安装 Gradle %2 或更高版本。</translation>
    </message>
    <message>
        <source>이 Gradle %1 프로젝트의 빌드 스크립트를 읽지 못했습니다. 프로젝트가 요구하는 것보다 오래된 Gradle 일 수 있습니다: 프로젝트의 Gradle wrapper(gradlew)로 실행하세요.</source>
        <extracomment>%1 is the version of the installed Gradle that ran with its particle (&quot;4.4.1 이&quot;).</extracomment>
        <translation>当前使用的 Gradle %1 无法读取项目的构建脚本。该 Gradle 可能低于项目要求的版本：请用项目的 Gradle wrapper（gradlew）运行。</translation>
    </message>
    <message>
        <source>설치된 Gradle 이 프로젝트의 빌드 스크립트를 읽지 못했습니다. 프로젝트가 요구하는 것보다 오래된 Gradle 일 수 있습니다: 프로젝트의 Gradle wrapper(gradlew)로 실행하세요.</source>
        <translation>已安装的 Gradle 无法读取项目的构建脚本。该 Gradle 可能低于项目要求的版本：请用项目的 Gradle wrapper（gradlew）运行。</translation>
    </message>
</context>
<context>
    <name>GradleRunPanel</name>
    <message>
        <source>선언된 의존성 (build.gradle)</source>
        <translation>已声明的依赖项（build.gradle）</translation>
    </message>
    <message>
        <source>Gradle 실행 결과 (전이 포함)</source>
        <translation>Gradle 运行结果（含传递依赖项）</translation>
    </message>
    <message>
        <source>Gradle로 전이 의존성 조회</source>
        <translation>用 Gradle 解析传递依赖项</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Gradle 실행 중…</source>
        <translation>正在运行 Gradle…</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 실행할 수 없습니다</source>
        <translation>此项目构建期间无法运行</translation>
    </message>
    <message>
        <source>구성: %1</source>
        <translation>配置：%1</translation>
    </message>
    <message>
        <source>의존성 출처</source>
        <translation>依赖项来源</translation>
    </message>
</context>
<context>
    <name>HistoryDetailPane</name>
    <message>
        <source>산출물</source>
        <translation>产物</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>사이드카</source>
        <translation>附属文件</translation>
    </message>
    <message>
        <source>추가 파일</source>
        <translation>附加文件</translation>
    </message>
    <message>
        <source>로그</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>업로드 요약</source>
        <translation>上传摘要</translation>
    </message>
    <message>
        <source>검사 요약</source>
        <translation>检查摘要</translation>
    </message>
    <message>
        <source>설치 링크</source>
        <translation>安装链接</translation>
    </message>
    <message>
        <source>결과</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>소요</source>
        <translation>耗时</translation>
    </message>
    <message>
        <source>평균 소요</source>
        <translation>平均耗时</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>크기 변화</source>
        <translation>大小变化</translation>
    </message>
    <message>
        <source>직전 빌드</source>
        <translation>上一个构建</translation>
    </message>
    <message>
        <source>섹션</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>프로젝트</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>산출물 파일이 없습니다 (삭제되었거나 실패한 빌드)</source>
        <translation>没有产物文件（已删除或构建失败）</translation>
    </message>
    <message>
        <source>검사 탭에서 열기</source>
        <translation>在“产物检查”中打开</translation>
    </message>
    <message>
        <source>이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)</source>
        <translation>在“产物检查”标签页中打开此产物（详细查看签名、权限和设置）</translation>
    </message>
    <message>
        <source>로그 열기</source>
        <translation>打开日志</translation>
    </message>
    <message>
        <source>로그 열기 · </source>
        <translation type="vanished">打开日志 · </translation>
    </message>
    <message>
        <source>저장된 로그 파일이 없습니다</source>
        <translation>没有保存的日志文件</translation>
    </message>
    <message>
        <source>설치 링크 복사</source>
        <translation>复制安装链接</translation>
    </message>
    <message>
        <source>기록 삭제</source>
        <translation>删除记录</translation>
    </message>
    <message>
        <source>목록에서만 지웁니다 (산출물 · 로그 파일 유지)</source>
        <translation>只从列表中移除（保留产物和日志文件）</translation>
    </message>
    <message>
        <source>로그와 함께 삭제</source>
        <translation>连同日志一起删除</translation>
    </message>
    <message>
        <source>기록과 저장된 전체 로그를 지웁니다 (산출물은 유지)</source>
        <translation>删除记录及保存的完整日志（保留产物）</translation>
    </message>
    <message>
        <source>기록을 지웁니다 (저장된 로그 파일 없음)</source>
        <translation>删除记录（没有保存的日志文件）</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source> (지웠거나 옮김)</source>
        <translation type="vanished"> （已删除或已移动）</translation>
    </message>
    <message>
        <source>아카이브 보기</source>
        <translation>显示归档</translation>
    </message>
    <message>
        <source>프로파일 골라 다시 서명…</source>
        <translation>选择描述文件重新签名…</translation>
    </message>
    <message>
        <source>아카이브는 그대로 두고 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다.</source>
        <translation>保留归档，为 App 和每个扩展分别选择描述文件，重新生成 IPA。</translation>
    </message>
    <message>
        <source>— (저장된 로그 없음)</source>
        <translation>—（没有保存的日志）</translation>
    </message>
    <message>
        <source>요약</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>이 대상의 성공 빌드 평균 </source>
        <translation type="vanished">此目标成功构建的平均值 </translation>
    </message>
    <message>
        <source> (크기가 있는 직전 빌드 대비)</source>
        <translation type="vanished"> （与上一个有大小记录的构建相比）</translation>
    </message>
    <message>
        <source>로그 열기 · %1</source>
        <translation>打开日志 · %1</translation>
    </message>
    <message>
        <source>%1 (지웠거나 옮김)</source>
        <translation>%1（已删除或移动）</translation>
    </message>
    <message>
        <source>이 대상의 성공 빌드 평균 %1</source>
        <translation>此目标成功构建的平均值 %1</translation>
    </message>
    <message>
        <source>%1 (크기가 있는 직전 빌드 대비)</source>
        <translation>%1（相比上一个有大小的构建）</translation>
    </message>
</context>
<context>
    <name>IOSInspectionDetailsView</name>
    <message>
        <source>문구 없음 — App Review 에서 거절될 수 있습니다</source>
        <translation>没有文字 — 可能会在 App 审核中被拒绝</translation>
    </message>
    <message>
        <source>권한 요청 %1개</source>
        <translation type="vanished">权限请求：%1 个</translation>
    </message>
    <message>
        <source>Info.plist 의 사용 목적 문구입니다. 앱이 권한을 처음 요청할 때 시스템 팝업에 이 문구가 나옵니다. 이름을 누르면 설명이 나옵니다.</source>
        <translation>Info.plist 中的用途说明文字。应用首次请求权限时，系统弹窗会显示这段文字。点击名称可查看说明。</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1 个</translation>
    </message>
    <message>
        <source>서명에 들어간 앱 권한(기능)입니다. 프로파일의 App ID 에 켜진 기능과 맞아야 설치 · 업로드됩니다.</source>
        <translation>签名中包含的 App 权利（功能）。必须与描述文件的 App ID 中已开启的功能一致，才能安装或上传。</translation>
    </message>
    <message>
        <source>백그라운드 모드 %1개</source>
        <translation type="vanished">后台模式：%1 个</translation>
    </message>
    <message numerus="yes">
        <source>권한 요청 %n개</source>
        <translation>
            <numerusform>%n 项权限请求</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>백그라운드 모드 %n개</source>
        <translation>
            <numerusform>%n 种后台模式</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IOSOTAWriter</name>
    <message>
        <source>IPA 파일만 받습니다: %1</source>
        <translation>只接受 IPA 文件：%1</translation>
    </message>
    <message>
        <source>IPA 파일을 선택하세요.</source>
        <translation>请选择 IPA 文件。</translation>
    </message>
    <message>
        <source>IPA 정보를 읽는 중입니다.</source>
        <translation>正在读取 IPA 信息。</translation>
    </message>
    <message>
        <source>IPA 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.</source>
        <translation>无法读取 IPA 信息：%1 — 请在下方手动输入。</translation>
    </message>
    <message>
        <source>번들 ID 를 입력하세요.</source>
        <translation>请输入套装 ID。</translation>
    </message>
    <message>
        <source>설치 링크 복사됨</source>
        <translation>已复制安装链接</translation>
    </message>
    <message>
        <source>이 IPA 는 App Store 배포 프로파일로 서명돼 기기에 OTA 로 설치되지 않습니다. Ad Hoc · Enterprise · Development 로 서명한 IPA 를 쓰세요.</source>
        <translation>此 IPA 使用 App Store 分发描述文件签名，无法通过 OTA 安装到设备上。请使用以 Ad Hoc、Enterprise 或 Development 签名的 IPA。</translation>
    </message>
    <message>
        <source>만들 때</source>
        <translation type="vanished">生成时</translation>
    </message>
</context>
<context>
    <name>IOSVerdict</name>
    <message>
        <source>기기</source>
        <translation type="vanished">设备</translation>
    </message>
</context>
<context>
    <name>IPAArchiveExporter</name>
    <message>
        <source>폴더를 만들지 못했습니다: %1</source>
        <translation>无法创建文件夹：%1</translation>
    </message>
    <message>
        <source>IPA 를 복사하지 못했습니다: %1</source>
        <translation type="vanished">无法复制 IPA：%1</translation>
    </message>
    <message>
        <source>IPA 를 복사하지 못했습니다: %1 (%2)</source>
        <translation>无法复制 IPA：%1（%2）</translation>
    </message>
    <message>
        <source>※ 자동 서명 Export: App Store Connect API 키로 프로필을 받아옵니다 (-allowProvisioningUpdates)</source>
        <translation>※ 自动签名导出：用 App Store Connect API 密钥获取描述文件（-allowProvisioningUpdates）</translation>
    </message>
    <message>
        <source>※ 자동 서명 Export: Xcode 계정으로 프로필을 받아옵니다 (-allowProvisioningUpdates)</source>
        <translation>※ 自动签名导出：用 Xcode 账户获取描述文件（-allowProvisioningUpdates）</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>产物文件名不能包含文件夹分隔符或“..”：%1</translation>
    </message>
    <message>
        <source>아카이브를 찾지 못했습니다. 지웠거나 옮겼다면 다시 빌드하세요. (%1)</source>
        <translation>找不到归档。如果已删除或移动，请重新构建。（%1）</translation>
    </message>
    <message>
        <source>아카이브: %1</source>
        <translation>归档：%1</translation>
    </message>
    <message>
        <source>파일을 복사하지 못했습니다: %1</source>
        <translation>无法复制文件：%1</translation>
    </message>
    <message>
        <source>⚠️ 아카이브 보관 실패: %1</source>
        <translation>⚠️ 保留归档失败：%1</translation>
    </message>
    <message>
        <source>아카이브를 찾지 못했습니다: %1</source>
        <translation>找不到归档：%1</translation>
    </message>
    <message>
        <source>같은 시각의 아카이브 이름을 모두 썼습니다: %1</source>
        <translation>同一时间的归档名称已全部用完：%1</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>套装 ID</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>构建版本</translation>
    </message>
    <message>
        <source>⚠️ 빌드 파일 정리 실패: %1</source>
        <translation>⚠️ 清理构建文件失败：%1</translation>
    </message>
    <message>
        <source>빌드 파일 정리: %1</source>
        <translation>已清理构建文件：%1</translation>
    </message>
    <message>
        <source>※ dSYMs 폴더가 비어 있어 압축하지 않습니다</source>
        <translation>※ dSYMs 文件夹为空，不压缩</translation>
    </message>
    <message>
        <source>⚠️ dSYM 압축 실패: %1</source>
        <translation>⚠️ 压缩 dSYM 失败：%1</translation>
    </message>
    <message>
        <source>팀 ID 를 프로파일 기준으로 맞춤: %1 → %2</source>
        <translation>按描述文件调整团队 ID：%1 → %2</translation>
    </message>
    <message>
        <source>Export 프로필 매핑: %1 → %2</source>
        <translation>导出描述文件映射：%1 → %2</translation>
    </message>
    <message>
        <source>⚠️ Export 프로필 매핑이 비어 있습니다. 프로필을 선택하세요.</source>
        <translation>⚠️ 导出描述文件映射为空。请选择描述文件。</translation>
    </message>
    <message>
        <source>%1 Export 에 맞지 않는 프로파일이 선택돼 있습니다: %2. 서명 패널에서 프로파일을 다시 고르세요.</source>
        <translation>选择了不适合 %1 导出的描述文件：%2。请在签名面板中重新选择描述文件。</translation>
    </message>
    <message>
        <source>ExportOptions.plist 를 만들지 못했습니다</source>
        <translation>无法创建 ExportOptions.plist</translation>
    </message>
    <message>
        <source>ExportOptions.plist 를 쓰지 못했습니다: %1</source>
        <translation>无法写入 ExportOptions.plist：%1</translation>
    </message>
    <message>
        <source>ExportOptions manifest: OTA 주소 포함</source>
        <translation>ExportOptions manifest：包含 OTA 地址</translation>
    </message>
    <message>
        <source>⚠️ OTA 건너뜀: %1</source>
        <translation>⚠️ 已跳过 OTA：%1</translation>
    </message>
    <message>
        <source>이 빌드에는 OTA 설치 파일을 쓰는 기능이 연결되어 있지 않습니다</source>
        <translation>此构建未接入写入 OTA 安装文件的功能</translation>
    </message>
    <message>
        <source>⚠️ OTA 파일 생성 실패: %1</source>
        <translation>⚠️ 生成 OTA 文件失败：%1</translation>
    </message>
    <message>
        <source>※ App Store 방식은 OTA 설치 파일을 만들지 않습니다</source>
        <translation>※ App Store 方式不生成 OTA 安装文件</translation>
    </message>
    <message>
        <source>⚠️ App Store 업로드 건너뜀: API 키가 선택되지 않았습니다</source>
        <translation>⚠️ 已跳过 App Store 上传：未选择 API 密钥</translation>
    </message>
    <message>
        <source>⚠️ OTA manifest %1: 아카이브 값 %2 씁니다 (요청 값 %3 다름)</source>
        <extracomment>%2 and %3 are values with their particles: &quot;1.2 를&quot;, &quot;1.3 과&quot;.</extracomment>
        <translation>⚠️ OTA manifest %1：使用归档中的值 %2（与请求的值 %3 不同）</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>已复制：%1</translation>
    </message>
    <message>
        <source>IPA 파일명: %1</source>
        <translation>IPA 文件名：%1</translation>
    </message>
    <message>
        <source>· 설치 링크: %1</source>
        <translation>· 安装链接：%1</translation>
    </message>
    <message>
        <source>· %1 성공 (exit 0)</source>
        <translation>· %1 成功（exit 0）</translation>
    </message>
    <message>
        <source>%1 종료 코드 %2</source>
        <translation>%1 退出代码 %2</translation>
    </message>
</context>
<context>
    <name>IPABuildError</name>
    <message>
        <source>export 폴더에서 IPA 를 찾지 못했습니다: %1</source>
        <translation>在 export 文件夹中找不到 IPA：%1</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>运行进程失败：%1</translation>
    </message>
    <message>
        <source>xcodebuild %1 실패 (exit %2). 로그를 확인하세요.</source>
        <translation>xcodebuild %1 失败（exit %2）。请查看日志。</translation>
    </message>
    <message>
        <source>결과 해석 실패: %1</source>
        <translation>无法解析结果：%1</translation>
    </message>
    <message>
        <source>xcodebuild %1 실패 (exit %2): %3 · 로그를 확인하세요.</source>
        <translation>xcodebuild %1 失败（exit %2，详见日志）：%3</translation>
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
        <translation>项目分析</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>队列</translation>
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
        <translation>Gradle 构建</translation>
    </message>
    <message>
        <source>산출물 수집</source>
        <translation>收集产物</translation>
    </message>
    <message>
        <source>App Store 업로드</source>
        <translation>App Store 上传</translation>
    </message>
    <message>
        <source>Play 업로드</source>
        <translation>Play 上传</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>产物检查</translation>
    </message>
    <message>
        <source>기기 설치</source>
        <translation>设备安装</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>失败</translation>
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
        <translation>检查</translation>
    </message>
    <message>
        <source>휴지통으로 이동</source>
        <translation>移到废纸篓</translation>
    </message>
    <message>
        <source>IPA/APK %1개와 동반 파일 %2개 (%3).</source>
        <translation type="vanished">IPA/APK %1 个及附属文件 %2 个（%3）。</translation>
    </message>
    <message>
        <source>
동반 파일 종류: </source>
        <translation>
附属文件类型： </translation>
    </message>
    <message>
        <source>
비게 되는 앱_버전 폴더도 함께 정리합니다.</source>
        <translation>
变空的“应用_版本”文件夹也会一并清理。</translation>
    </message>
    <message>
        <source>선택한 산출물을 휴지통으로 옮길까요?</source>
        <translation>要将所选产物移到废纸篓吗？</translation>
    </message>
    <message>
        <source>빌드 찌꺼기를 휴지통으로 옮길까요?</source>
        <translation>要将构建残留移到废纸篓吗？</translation>
    </message>
    <message>
        <source>DerivedData 를 휴지통으로 옮길까요?</source>
        <translation>要将 DerivedData 移到废纸篓吗？</translation>
    </message>
    <message>
        <source>Xcode 가 다음 빌드에서 다시 만듭니다. 첫 빌드가 오래 걸립니다.
</source>
        <translation>Xcode 会在下次构建时重新生成。首次构建会耗时较长。
</translation>
    </message>
    <message>
        <source>%1 · Xcode 를 닫은 상태에서 지우는 것이 안전합니다.
</source>
        <translation>共 %1。最好在关闭 Xcode 后删除。
</translation>
    </message>
    <message>
        <source>

⚠️ Archives 를 지우면 Organizer 의 아카이브와 dSYM 이 사라집니다.</source>
        <translation>

⚠️ 删除 Archives 后，Organizer 中的归档和 dSYM 都会消失。</translation>
    </message>
    <message>
        <source>선택한 Xcode 폴더를 휴지통으로 옮길까요?</source>
        <translation>要将所选 Xcode 文件夹移到废纸篓吗？</translation>
    </message>
    <message>
        <source>%1개 · %2. 다음 빌드·설치 때 다시 만들어집니다 (node_modules · Pods 는 다시 받아야 합니다).</source>
        <translation type="vanished">%1 项 · %2。下次构建·安装时会重新生成（node_modules · Pods 需要重新下载）。</translation>
    </message>
    <message>
        <source>
저장 폴더를 품은 폴더는 제외합니다: </source>
        <translation>
含有输出文件夹的文件夹会被排除： </translation>
    </message>
    <message>
        <source>선택한 프로젝트 캐시를 휴지통으로 옮길까요?</source>
        <translation>要将所选项目缓存移到废纸篓吗？</translation>
    </message>
    <message>
        <source>선택한 아카이브를 휴지통으로 옮길까요?</source>
        <translation>要将所选归档移到废纸篓吗？</translation>
    </message>
    <message>
        <source>%1개 · %2. Organizer 에서 사라지고 dSYM 도 함께 없어집니다.
</source>
        <translation type="vanished">%1 项 · %2。它们会从 Organizer 中消失，dSYM 也会一并删除。
</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터를 삭제할까요?</source>
        <translation>要删除不可用的模拟器吗？</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>휴지통이 없는 볼륨입니다. 바로 삭제할까요?</source>
        <translation>该卷没有废纸篓。要直接删除吗？</translation>
    </message>
    <message>
        <source>다음 %1개는 휴지통을 쓸 수 없는 볼륨에 있어 옮기지 않고 그대로 두었습니다. 삭제하면 되돌릴 수 없습니다.
</source>
        <translation type="vanished">以下 %1 项位于无法使用废纸篓的卷上，未移动，保留原处。删除后无法恢复。
</translation>
    </message>
    <message>
        <source>완전히 삭제</source>
        <translation>永久删除</translation>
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
        <translation>没有清理记录 · Xcode 文件夹 %1</translation>
    </message>
    <message>
        <source>정리한 지 %1일 지났습니다 · Xcode 폴더 %2</source>
        <translation type="vanished">距上次清理已过 %1 天 · Xcode 文件夹 %2</translation>
    </message>
    <message>
        <source>%1개 · %2</source>
        <translation type="vanished">%1 项 · %2</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 저장 폴더를 지정하면 산출물을 표시합니다.</source>
        <translation>在“应用构建”标签页中指定输出文件夹后，会显示其中的产物。</translation>
    </message>
    <message>
        <source>저장 폴더: </source>
        <translation>输出文件夹： </translation>
    </message>
    <message>
        <source>⚠️ 실행 중인 작업이 쓰는 폴더라 지우지 않았습니다 — 작업이 끝난 뒤 다시 시도하세요</source>
        <translation>⚠️ 此文件夹正被运行中的任务使用，未删除 — 请在任务结束后重试</translation>
    </message>
    <message>
        <source>❌ 삭제 실패: </source>
        <translation>❌ 删除失败： </translation>
    </message>
    <message>
        <source>⚠️ 보호된 폴더라 %1개는 건너뛰었습니다: </source>
        <translation type="vanished">⚠️ 已跳过 %1 个受保护的文件夹： </translation>
    </message>
    <message>
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %1개는 그대로 두었습니다: </source>
        <translation type="vanished">⚠️ 以下 %1 项位于无法使用废纸篓的卷上，已保留原处： </translation>
    </message>
    <message>
        <source>⚠️ 선택한 항목이 이미 없습니다 — 목록을 다시 읽습니다</source>
        <translation>⚠️ 所选项目已不存在 — 重新读取列表</translation>
    </message>
    <message>
        <source>⚠️ %1개는 이미 없어 건너뛰었습니다</source>
        <translation type="vanished">⚠️ 已跳过 %1 个已不存在的项目</translation>
    </message>
    <message>
        <source>✅ 산출물 %1개와 동반 파일 %2개를 %3</source>
        <translation type="vanished">✅ 产物 %1 个和附属文件 %2 个已%3</translation>
    </message>
    <message>
        <source>· 빈 폴더 %1개 정리</source>
        <translation type="vanished">· 已清理 %1 个空文件夹</translation>
    </message>
    <message>
        <source>✅ 빌드 폴더 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ 构建文件夹 %1 个已%2（%3）</translation>
    </message>
    <message>
        <source>✅ 프로젝트 캐시 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ 项目缓存 %1 个已%2（%3）</translation>
    </message>
    <message>
        <source>✅ 아카이브 %1개를 %2 (%3)</source>
        <translation type="vanished">✅ 归档 %1 个已%2（%3）</translation>
    </message>
    <message>
        <source>✅ Xcode 폴더 %1개를 %2 (%3): </source>
        <translation type="vanished">✅ Xcode 文件夹 %1 个已%2（%3）： </translation>
    </message>
    <message>
        <source>❌ 시뮬레이터 삭제 실패: </source>
        <translation>❌ 删除模拟器失败： </translation>
    </message>
    <message>
        <source>✅ 사용 불가 시뮬레이터 삭제 완료</source>
        <translation>✅ 已删除不可用的模拟器</translation>
    </message>
    <message>
        <source>build/Dovenrik (비어 있음)</source>
        <translation>build/Dovenrik（空）</translation>
    </message>
    <message>
        <source>DerivedData (전체)</source>
        <translation>DerivedData（全部）</translation>
    </message>
    <message>
        <source>모든 프로젝트의 빌드 중간 산출물 · 인덱스. 다음 빌드에서 다시 만듭니다.</source>
        <translation>所有项目的构建中间产物和索引。下次构建时会重新生成。</translation>
    </message>
    <message>
        <source>Xcode Organizer 의 .xcarchive. 지우면 Organizer 에서 사라지고 dSYM 도 함께 없어집니다.</source>
        <translation>Xcode Organizer 的 .xcarchive。删除后会从 Organizer 中消失，dSYM 也会一并删除。</translation>
    </message>
    <message>
        <source>연결했던 iOS 버전별 디버그 심볼. 기기를 다시 연결하면 필요한 것만 복사됩니다.</source>
        <translation>各 iOS 版本已连接设备的调试符号。重新连接设备时只会复制需要的部分。</translation>
    </message>
    <message>
        <source>watchOS 기기 심볼.</source>
        <translation>watchOS 设备符号。</translation>
    </message>
    <message>
        <source>tvOS 기기 심볼.</source>
        <translation>tvOS 设备符号。</translation>
    </message>
    <message>
        <source>xcodebuild 가 남긴 산출물.</source>
        <translation>xcodebuild 留下的产物。</translation>
    </message>
    <message>
        <source>미리보기 캐시.</source>
        <translation>预览缓存。</translation>
    </message>
    <message>
        <source>시뮬레이터 캐시 (시뮬레이터 기기 데이터는 포함하지 않음).</source>
        <translation>模拟器缓存（不含模拟器设备数据）。</translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터. 여기서 지우지 말고 아래 「사용 불가 시뮬레이터 삭제」나 Xcode › Devices 를 쓰세요.</source>
        <translation>模拟器设备数据。请勿在此删除，请使用下方的“删除不可用的模拟器”或 Xcode › Devices。</translation>
    </message>
    <message>
        <source>Xcode 캐시</source>
        <translation>Xcode 缓存</translation>
    </message>
    <message>
        <source>Xcode 앱 캐시 (~/Library/Caches/com.apple.dt.Xcode).</source>
        <translation>Xcode 应用缓存（~/Library/Caches/com.apple.dt.Xcode）。</translation>
    </message>
    <message>
        <source>SwiftPM 캐시</source>
        <translation>SwiftPM 缓存</translation>
    </message>
    <message>
        <source>Swift Package 저장소 캐시. 지우면 다음 resolve 때 다시 받습니다.</source>
        <translation>Swift Package 仓库缓存。删除后会在下次 resolve 时重新下载。</translation>
    </message>
    <message>
        <source>CocoaPods 캐시</source>
        <translation>CocoaPods 缓存</translation>
    </message>
    <message>
        <source>pod install 이 내려받은 스펙·소스 캐시. 다음 pod install 때 다시 받습니다.</source>
        <translation>pod install 下载的 spec、源代码缓存。下次 pod install 时会重新下载。</translation>
    </message>
    <message>
        <source>CocoaPods 스펙 저장소</source>
        <translation>CocoaPods spec 仓库</translation>
    </message>
    <message>
        <source>~/.cocoapods/repos 의 스펙 저장소 clone. 다음 pod install/repo update 때 다시 받습니다.</source>
        <translation>~/.cocoapods/repos 中克隆的 spec 仓库。下次 pod install/repo update 时会重新下载。</translation>
    </message>
    <message>
        <source>Carthage 캐시</source>
        <translation>Carthage 缓存</translation>
    </message>
    <message>
        <source>Carthage 가 내려받은 의존성 캐시. 다음 carthage update 때 다시 받습니다.</source>
        <translation>Carthage 下载的依赖项缓存。下次 carthage update 时会重新下载。</translation>
    </message>
    <message>
        <source>npm 캐시</source>
        <translation>npm 缓存</translation>
    </message>
    <message>
        <source>npm 패키지 캐시 (~/.npm/_cacache). 다음 npm install 때 다시 받습니다.</source>
        <translation>npm 软件包缓存（~/.npm/_cacache）。下次 npm install 时会重新下载。</translation>
    </message>
    <message>
        <source>Yarn 캐시</source>
        <translation>Yarn 缓存</translation>
    </message>
    <message>
        <source>pub 캐시</source>
        <translation>pub 缓存</translation>
    </message>
    <message>
        <source>Dart/Flutter 패키지 캐시 (~/.pub-cache). 다음 flutter pub get 때 다시 받습니다.</source>
        <translation>Dart/Flutter 软件包缓存（~/.pub-cache）。下次 flutter pub get 时会重新下载。</translation>
    </message>
    <message>
        <source>Android Studio 캐시</source>
        <translation>Android Studio 缓存</translation>
    </message>
    <message>
        <source>Gradle 캐시</source>
        <translation>Gradle 缓存</translation>
    </message>
    <message>
        <source>용량만 표시합니다. 정리는 Android › 앱 빌드 › 도구 › Gradle 의 「캐시 휴지통으로」에서 하세요.</source>
        <translation>仅显示大小。请在“Android › 应用构建 › 工具 › Gradle”的“缓存移到废纸篓”中清理。</translation>
    </message>
    <message>
        <source>시간 초과 (%1초) — %2 종료했습니다</source>
        <extracomment>%2 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation type="vanished">超时（%1 秒）— 已终止 %2</translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation>正在删除…</translation>
    </message>
    <message>
        <source>⚠️ 목록을 읽은 뒤 경로가 링크로 바뀌어 %1개는 건너뛰었습니다: </source>
        <translation type="vanished">⚠️ 读取列表后路径变成了链接，已跳过 %1 项： </translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터 %1개</source>
        <translation type="vanished">模拟器设备数据 %1 个</translation>
    </message>
    <message>
        <source>시뮬레이터 기기 데이터</source>
        <translation>模拟器设备数据</translation>
    </message>
    <message>
        <source>xcrun simctl delete unavailable 을 실행합니다. 런타임이 설치되지 않은(사용 불가) %1 지웁니다. 휴지통을 거치지 않고 바로 삭제됩니다.</source>
        <extracomment>%1 is what is deleted, with its particle: &quot;시뮬레이터 기기 데이터 3개를&quot;.</extracomment>
        <translation>运行 xcrun simctl delete unavailable。删除未安装运行时（不可用）的%1。不经过废纸篓，直接删除。</translation>
    </message>
    <message>
        <source>

⚠️ Archives 를 지우면 그 안의 아카이브와 dSYM 이 사라집니다.</source>
        <translation>

⚠️ 删除 Archives 后，其中的归档和 dSYM 都会消失。</translation>
    </message>
    <message>
        <source>%1개 · %2. 아카이브 안의 dSYM 도 함께 없어집니다.
</source>
        <translation type="vanished">%1 项 · %2。归档中的 dSYM 也会一并删除。
</translation>
    </message>
    <message>
        <source>Yarn 패키지 캐시 (%1).</source>
        <translation>Yarn 软件包缓存（%1）。</translation>
    </message>
    <message>
        <source>Android Studio 인덱스·캐시 (%1, 가장 최신 버전).</source>
        <translation>Android Studio 索引、缓存（%1，最新版本）。</translation>
    </message>
    <message numerus="yes">
        <source>IPA/APK %1개와 동반 파일 %n개 (%2).</source>
        <translation>
            <numerusform>%1 个 IPA/APK 和 %n 个附属文件 (%2)。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. 다음 빌드·설치 때 다시 만들어집니다 (node_modules · Pods 는 다시 받아야 합니다).</source>
        <translation>
            <numerusform>%n 个缓存，共 %1。下次构建或安装时会重新生成（node_modules 和 Pods 需要重新下载）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. Organizer 에서 사라지고 dSYM 도 함께 없어집니다.
</source>
        <translation>
            <numerusform>%n 个归档，共 %1。将从 Organizer 中消失，dSYM 也会一并删除。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1. 아카이브 안의 dSYM 도 함께 없어집니다.
</source>
        <translation>
            <numerusform>%n 个归档，共 %1。归档中的 dSYM 也会一并删除。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>시뮬레이터 기기 데이터 %n개</source>
        <translation>
            <numerusform>%n 个模拟器设备数据</numerusform>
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
            <numerusform>距上次清理已过 %n 天 · Xcode 文件夹 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 · %1</source>
        <translation>
            <numerusform>%n 个 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>시간 초과 (%n초) — %1 종료했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>
            <numerusform>超时（%n 秒）— 已终止 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>동반 파일 %n개</source>
        <extracomment>%1 is the companion files with their particle: &quot;동반 파일 2개를&quot;.</extracomment>
        <translation>
            <numerusform>%n 个附属文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 산출물 %n개와 %1 휴지통으로 옮겼습니다</source>
        <translation>
            <numerusform>✅ 已将 %n 个产物和 %1移到废纸篓</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 산출물 %n개와 %1 정리했습니다</source>
        <translation>
            <numerusform>✅ 已清理 %n 个产物和 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>· 빈 폴더 %n개 정리</source>
        <translation>
            <numerusform>· 清理了 %n 个空文件夹</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 빌드 폴더 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation>
            <numerusform>✅ 已将 %n 个构建文件夹移到废纸篓 (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 빌드 폴더 %n개를 정리했습니다 (%1)</source>
        <translation>
            <numerusform>✅ 已清理 %n 个构建文件夹 (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 캐시 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation>
            <numerusform>✅ 已将 %n 个项目缓存移到废纸篓 (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 프로젝트 캐시 %n개를 정리했습니다 (%1)</source>
        <translation>
            <numerusform>✅ 已清理 %n 个项目缓存 (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 아카이브 %n개를 휴지통으로 옮겼습니다 (%1)</source>
        <translation>
            <numerusform>✅ 已将 %n 个归档移到废纸篓 (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ 아카이브 %n개를 정리했습니다 (%1)</source>
        <translation>
            <numerusform>✅ 已清理 %n 个归档 (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ Xcode 폴더 %n개를 휴지통으로 옮겼습니다 (%1): %2</source>
        <translation>
            <numerusform>✅ 已将 %n 个 Xcode 文件夹移到废纸篓 (%1)：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✅ Xcode 폴더 %n개를 정리했습니다 (%1): %2</source>
        <translation>
            <numerusform>✅ 已清理 %n 个 Xcode 文件夹 (%1)：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>다음 %n개는 휴지통을 쓸 수 없는 볼륨에 있어 옮기지 않고 그대로 두었습니다. 삭제하면 되돌릴 수 없습니다.
</source>
        <translation>
            <numerusform>以下 %n 项位于无法使用废纸篓的卷上，未移动，保留原处。删除后无法恢复。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 보호된 폴더라 %n개는 건너뛰었습니다: </source>
        <translation>
            <numerusform>⚠️ 已跳过 %n 个受保护的文件夹： </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 목록을 읽은 뒤 경로가 링크로 바뀌어 %n개는 건너뛰었습니다: </source>
        <translation>
            <numerusform>⚠️ 读取列表后路径变成了链接，已跳过 %n 项： </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ 휴지통을 쓸 수 없는 볼륨이라 %n개는 그대로 두었습니다: </source>
        <translation>
            <numerusform>⚠️ 以下 %n 项位于无法使用废纸篓的卷上，已保留原处： </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠️ %n개는 이미 없어 건너뛰었습니다</source>
        <translation>
            <numerusform>⚠️ 已跳过 %n 个已不存在的项目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPACleanupView</name>
    <message>
        <source>동반 파일: </source>
        <translation>附属文件： </translation>
    </message>
    <message>
        <source>파일</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>읽는 중…</source>
        <translation>正在读取…</translation>
    </message>
    <message>
        <source>저장 폴더에 IPA · APK · AAB 가 없습니다.</source>
        <translation>输出文件夹中没有 IPA、APK 或 AAB。</translation>
    </message>
    <message>
        <source>저장 폴더가 지정되지 않았습니다.</source>
        <translation>未指定输出文件夹。</translation>
    </message>
    <message>
        <source>선택 %1개 · %2</source>
        <translation type="vanished">已选择 %1 个 · %2</translation>
    </message>
    <message>
        <source>선택 항목 휴지통으로</source>
        <translation>所选项目移到废纸篓</translation>
    </message>
    <message>
        <source>빌드 중에는 정리할 수 없습니다 (이 프로젝트 또는 저장 폴더에 쓰는 빌드)</source>
        <translation>构建期间无法清理（此项目的构建，或正在写入输出文件夹的构建）</translation>
    </message>
    <message>
        <source>선택한 산출물과 동반 파일(.txt, dSYM, OTA, QR …)을 휴지통으로 옮깁니다</source>
        <translation>将所选产物和附属文件（.txt、dSYM、OTA、QR …）移到废纸篓</translation>
    </message>
    <message>
        <source>전체 선택</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>폴더별 최신 1개만 남기기</source>
        <translation>每个文件夹只保留最新 1 个</translation>
    </message>
    <message>
        <source>같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 가장 최근 것만 남기고 선택합니다</source>
        <translation>在同一“应用_版本”文件夹中，按类型（IPA、APK、AAB）只保留最新的一个，选中其余项</translation>
    </message>
    <message>
        <source>폴더별 최신 3개만 남기기</source>
        <translation>每个文件夹只保留最新 3 个</translation>
    </message>
    <message>
        <source>같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 최근 3개만 남기고 선택합니다</source>
        <translation>在同一“应用_版本”文件夹中，按类型（IPA、APK、AAB）只保留最新的 3 个，选中其余项</translation>
    </message>
    <message>
        <source>30일 이전</source>
        <translation>超过 30 天</translation>
    </message>
    <message>
        <source>취소·강제 종료로 남은 build/Dovenrik 작업 폴더</source>
        <translation>因取消或强制退出而残留的 build/Dovenrik 工作文件夹</translation>
    </message>
    <message>
        <source>~/Library/Developer/Xcode/DerivedData 의 이 프로젝트 폴더</source>
        <translation>~/Library/Developer/Xcode/DerivedData 中此项目的文件夹</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 확인합니다.</source>
        <translation>选择项目后检查。</translation>
    </message>
    <message>
        <source>정리할 항목이 없습니다.</source>
        <translation>没有可清理的项目。</translation>
    </message>
    <message>
        <source>휴지통으로</source>
        <translation>移到废纸篓</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 정리할 수 없습니다</source>
        <translation>此项目构建期间无法清理</translation>
    </message>
    <message>
        <source>합계 %1</source>
        <translation>合计 %1</translation>
    </message>
    <message>
        <source>현재 프로젝트 폴더와 추가한 루트 아래(4단계까지)에서 build · .gradle · node_modules · Pods · .build · DerivedData · .dart_tool · .cxx · dist · .next · .expo 폴더를 찾습니다.</source>
        <translation>在当前项目文件夹和已添加的根目录下（最多 4 层）查找 build、.gradle、node_modules、Pods、.build、DerivedData、.dart_tool、.cxx、dist、.next 和 .expo 文件夹。</translation>
    </message>
    <message>
        <source>현재 프로젝트</source>
        <translation>当前项目</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>이 루트를 목록에서 뺍니다 (폴더는 지우지 않습니다)</source>
        <translation>从列表中移除此根目录（不删除文件夹）</translation>
    </message>
    <message>
        <source>루트 추가…</source>
        <translation>添加根目录…</translation>
    </message>
    <message>
        <source>캐시 폴더를 찾을 프로젝트 루트(여러 프로젝트를 담은 상위 폴더도 가능)를 추가합니다</source>
        <translation>添加用于查找缓存文件夹的项目根目录（也可以是包含多个项目的上级文件夹）</translation>
    </message>
    <message>
        <source>찾는 중…</source>
        <translation>正在查找…</translation>
    </message>
    <message>
        <source>찾은 캐시 폴더가 없습니다.</source>
        <translation>没有找到缓存文件夹。</translation>
    </message>
    <message>
        <source>프로젝트를 선택하거나 루트를 추가하면 확인합니다.</source>
        <translation>选择项目或添加根目录后检查。</translation>
    </message>
    <message>
        <source>저장 폴더 포함 · 선택 불가</source>
        <translation>含有输出文件夹 · 无法选择</translation>
    </message>
    <message>
        <source>IPA · APK 저장 폴더가 이 폴더 안에 있어 캐시로 지울 수 없습니다 (산출물과 dSYM · mapping 은 다시 만들 수 없음)</source>
        <translation>此文件夹中有 IPA 或 APK 输出文件夹，不能作为缓存删除（产物、dSYM 和 mapping 无法重新生成）</translation>
    </message>
    <message>
        <source> · 선택 %1개 %2</source>
        <translation type="vanished"> · 已选择 %1 个 %2</translation>
    </message>
    <message>
        <source>선택한 폴더의 프로젝트를 빌드 중이라 정리할 수 없습니다</source>
        <translation>所选文件夹中的项目正在构建，无法清理</translation>
    </message>
    <message>
        <source>선택한 캐시 폴더를 휴지통으로 옮깁니다</source>
        <translation>将所选缓存文件夹移到废纸篓</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더에서 이 앱(Bundle ID)의 .xcarchive 를 찾습니다. 앱 빌드 탭에서 프로젝트를 선택하세요.</source>
        <translation>在 Xcode Archives 文件夹中查找此应用（套装 ID）的 .xcarchive。请在“应用构建”标签页中选择项目。</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더의 %1 아카이브입니다. 지우면 Organizer 에서도 사라지고 dSYM 도 함께 없어집니다.</source>
        <translation>Xcode Archives 文件夹中 %1 的归档。删除后也会从 Organizer 中消失，dSYM 也会一并删除。</translation>
    </message>
    <message>
        <source>Organizer 는 이 폴더의 아카이브를 보여 줍니다 — Xcode 의 Window › Organizer › Archives</source>
        <translation>Organizer 会显示此文件夹中的归档 — Xcode 的 Window › Organizer › Archives</translation>
    </message>
    <message>
        <source>Xcode 메뉴 막대의 Window › Organizer 를 열고 Archives 탭을 고르세요.</source>
        <translation>从 Xcode 菜单栏打开 Window › Organizer，然后选择 Archives 标签页。</translation>
    </message>
    <message>
        <source>Archives 폴더 보기</source>
        <translation>显示 Archives 文件夹</translation>
    </message>
    <message>
        <source>선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다. Xcode 를 열지는 않습니다.</source>
        <translation>在%1中显示所选 .xcarchive（没有则显示 Archives 文件夹）。不会打开 Xcode。</translation>
    </message>
    <message>
        <source>이 앱의 아카이브가 없습니다.</source>
        <translation>没有此应用的归档。</translation>
    </message>
    <message>
        <source>빌드 중에는 정리할 수 없습니다</source>
        <translation>构建期间无法清理</translation>
    </message>
    <message>
        <source>선택한 .xcarchive 를 휴지통으로 옮깁니다</source>
        <translation>将所选 .xcarchive 移到废纸篓</translation>
    </message>
    <message>
        <source>용량 계산 중…</source>
        <translation>正在计算大小…</translation>
    </message>
    <message>
        <source>정리 가능 %1 · 전체 %2</source>
        <translation>可清理 %1 · 共 %2</translation>
    </message>
    <message>
        <source>정리 가능: 체크할 수 있는 폴더의 합 · 전체: 용량만 표시하는 Gradle 캐시 · 시뮬레이터 기기 포함</source>
        <translation>可清理：可勾选文件夹的合计 · 共：包括仅显示大小的 Gradle 缓存和模拟器设备</translation>
    </message>
    <message>
        <source>Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 는 Organizer 의 아카이브라 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 선택과 무관하게 항상 조회됩니다.</source>
        <translation>这些是 Xcode 和软件包管理器自动生成的文件夹。删除后会在下次构建或连接时重新生成，但 Archives 中是 Organizer 的归档，请谨慎删除。灰色项目仅显示大小，需在别处清理。无论选择了哪个项目，都会检查这些文件夹。</translation>
    </message>
    <message>
        <source>여기서는 지울 수 없습니다 (용량만 표시)</source>
        <translation>无法在此删除（仅显示大小）</translation>
    </message>
    <message>
        <source>%1개 항목</source>
        <translation type="vanished">%1 个项目</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>용량만</source>
        <translation>仅显示大小</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터 삭제</source>
        <translation>删除不可用的模拟器</translation>
    </message>
    <message>
        <source>빌드 중에는 실행할 수 없습니다</source>
        <translation>构建期间无法运行</translation>
    </message>
    <message>
        <source>xcrun simctl delete unavailable — 런타임이 사라진 시뮬레이터 기기 데이터를 지웁니다</source>
        <translation>xcrun simctl delete unavailable — 删除运行时已不存在的模拟器设备数据</translation>
    </message>
    <message>
        <source>삭제 중…</source>
        <translation>正在删除…</translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>확인 실패</source>
        <translation>检查失败</translation>
    </message>
    <message>
        <source>사용 불가 %1개</source>
        <translation type="vanished">%1 个不可用</translation>
    </message>
    <message>
        <source>사용 불가 시뮬레이터 없음</source>
        <translation>没有不可用的模拟器</translation>
    </message>
    <message>
        <source>선택한 폴더를 휴지통으로 옮깁니다</source>
        <translation>将所选文件夹移到废纸篓</translation>
    </message>
    <message>
        <source>캐시 폴더(build · node_modules · Pods …)를 찾을 프로젝트 루트를 선택하세요</source>
        <translation>请选择要查找缓存文件夹（build、node_modules、Pods …）的项目根目录</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>그대로 두기</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>폴더를 살펴보는 중…</source>
        <translation>正在查看文件夹…</translation>
    </message>
    <message>
        <source>IPA 정리</source>
        <translation>IPA 清理</translation>
    </message>
    <message>
        <source>Xcode 폴더 %1 · 정리를 권장합니다</source>
        <translation>Xcode 文件夹 %1 · 建议清理</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>생성된 IPA · APK</source>
        <translation>生成的 IPA 和 APK</translation>
    </message>
    <message>
        <source>프로젝트 빌드 찌꺼기</source>
        <translation>项目构建残留</translation>
    </message>
    <message>
        <source>프로젝트 캐시</source>
        <translation>项目缓存</translation>
    </message>
    <message>
        <source>이 앱의 아카이브</source>
        <translation>此应用的归档</translation>
    </message>
    <message>
        <source>Xcode 기본 폴더</source>
        <translation>Xcode 默认文件夹</translation>
    </message>
    <message>
        <source>작업 기록</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>아직 실행한 작업이 없습니다.</source>
        <translation>尚未运行任何任务。</translation>
    </message>
    <message>
        <source>삭제한 파일은 동반 파일과 함께 휴지통으로 이동합니다. 행을 클릭하거나 %1 여러 개를 고를 수 있습니다.</source>
        <extracomment>%1 is the modifier keys with their particle: &quot;Ctrl·Shift 로&quot;.</extracomment>
        <translation>删除的文件会连同附属文件一起移到废纸篓。可点击某行，或用 %1 选择多个。</translation>
    </message>
    <message>
        <source>Xcode Archives 폴더의 %1 아카이브입니다. 지우면 아카이브 안의 dSYM 도 함께 없어집니다.</source>
        <translation>Xcode Archives 文件夹中 %1 的归档。删除后，归档中的 dSYM 也会一并删除。</translation>
    </message>
    <message>
        <source>이 폴더의 아카이브는 Mac 의 Xcode 에서 Organizer 로 봅니다</source>
        <translation>此文件夹中的归档需在 Mac 上的 Xcode 中用 Organizer 查看</translation>
    </message>
    <message>
        <source>선택한 .xcarchive (없으면 Archives 폴더)를 %1에서 보여 줍니다.</source>
        <translation>在%1中显示所选 .xcarchive（没有则显示 Archives 文件夹）。</translation>
    </message>
    <message>
        <source>Xcode·패키지 관리자가 자동으로 만드는 폴더입니다. 지워도 다음 빌드·연결 때 다시 만들어지지만, Archives 에는 빌드한 아카이브가 있으니 신중히 지우세요. 회색 항목은 용량만 보여 주며 다른 곳에서 정리합니다. 프로젝트 선택과 무관하게 항상 조회됩니다.</source>
        <translation>这些是 Xcode 和软件包管理器自动生成的文件夹。删除后会在下次构建或连接时重新生成，但 Archives 中是您构建的归档，请谨慎删除。灰色项目仅显示大小，需在别处清理。无论选择了哪个项目，都会检查这些文件夹。</translation>
    </message>
    <message numerus="yes">
        <source>선택 %n개 · %1</source>
        <translation>
            <numerusform>已选择 %n 个 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · 선택 %n개 %1</source>
        <translation>
            <numerusform> · 已选择 %n 个 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개 항목</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>사용 불가 %n개</source>
        <translation>
            <numerusform>%n 个不可用</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPAExportMethod</name>
    <message>
        <source>Enterprise (사내 배포)</source>
        <translation>Enterprise（企业内部分发）</translation>
    </message>
</context>
<context>
    <name>IPAFormController</name>
    <message>
        <source>프로젝트</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>서명 · Export</source>
        <translation>签名 · 导出</translation>
    </message>
    <message>
        <source>산출물 옵션</source>
        <translation>产物选项</translation>
    </message>
    <message>
        <source>배포 정보 · 저장</source>
        <translation>发布信息 · 输出</translation>
    </message>
    <message>
        <source>프로젝트·스킴·출력 폴더를 확인하세요.</source>
        <translation>请检查项目、Scheme 和输出文件夹。</translation>
    </message>
    <message>
        <source>프로젝트 설정을 읽는 중입니다. 끝나면 다시 누르세요.</source>
        <translation>正在读取项目设置。完成后请再次点击。</translation>
    </message>
    <message>
        <source>Xcode 프로젝트를 선택하세요.</source>
        <translation>请选择 Xcode 项目。</translation>
    </message>
    <message>
        <source>스킴을 선택하세요.</source>
        <translation>请选择 Scheme。</translation>
    </message>
    <message>
        <source>구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요.</source>
        <translation>无法读取配置列表。请重新选择项目。</translation>
    </message>
    <message>
        <source>구성(Configuration)을 선택하세요.</source>
        <translation>请选择配置（Configuration）。</translation>
    </message>
    <message>
        <source>저장 폴더를 지정하세요.</source>
        <translation>请指定输出文件夹。</translation>
    </message>
    <message>
        <source>배포 정보를 확인하세요.</source>
        <translation>请检查发布信息。</translation>
    </message>
    <message>
        <source>Team ID 를 선택하세요.</source>
        <translation>请选择团队 ID。</translation>
    </message>
    <message>
        <source>서명 인증서를 선택하세요.</source>
        <translation>请选择签名证书。</translation>
    </message>
    <message>
        <source>⚠ 프로파일 만료 D-%1</source>
        <translation type="vanished">⚠ 描述文件还有 %1 天过期</translation>
    </message>
    <message>
        <source>⚠ 인증서 만료 D-%1</source>
        <translation type="vanished">⚠ 证书还有 %1 天过期</translation>
    </message>
    <message>
        <source>API 키 확인 중…</source>
        <translation>正在检查 API 密钥…</translation>
    </message>
    <message>
        <source>.xcarchive 는 저장 폴더가 아니라 Xcode Archives 폴더(날짜별)로 옮겨 Organizer 에 남깁니다.</source>
        <translation>.xcarchive 不会移到输出文件夹，而是移到 Xcode Archives 文件夹（按日期），保留在 Organizer 中。</translation>
    </message>
    <message>
        <source>Export 뒤 App Store Connect 에 업로드합니다 (%1).</source>
        <translation>导出后上传到 App Store Connect（%1）。</translation>
    </message>
    <message>
        <source>팀 미상</source>
        <translation>团队未知</translation>
    </message>
    <message>
        <source>keyID 없음</source>
        <translation>没有 keyID</translation>
    </message>
    <message>
        <source>.p8 파일</source>
        <translation>.p8 文件</translation>
    </message>
    <message>
        <source>%1 — issuer ID · key ID · .p8 파일을 확인하세요</source>
        <translation>%1 — 请检查 issuer ID、key ID 和 .p8 文件</translation>
    </message>
    <message>
        <source>등록된 키가 없습니다</source>
        <translation>没有已保存的密钥</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 프로파일 탭 › 프로파일 다운로드에서 등록하세요.</source>
        <translation>请在“描述文件”标签页 › “下载描述文件”中添加 App Store Connect API 密钥。</translation>
    </message>
    <message>
        <source>.xcworkspace / .xcodeproj 를 찾지 못했습니다.</source>
        <translation>找不到 .xcworkspace / .xcodeproj。</translation>
    </message>
    <message>
        <source>출력 폴더: </source>
        <translation>输出文件夹： </translation>
    </message>
    <message>
        <source>브랜치를 바꾸지 못했습니다. </source>
        <translation>无法切换分支。 </translation>
    </message>
    <message>
        <source>오늘 만료</source>
        <translation>今天过期</translation>
    </message>
    <message>
        <source>만료 %1일 남음</source>
        <translation type="vanished">还有 %1 天过期</translation>
    </message>
    <message>
        <source>%1 %2 (%3). 미리 갱신하세요.</source>
        <translation>%1 %2（%3）。请提前续订。</translation>
    </message>
    <message>
        <source>%1 · 만료됨</source>
        <translation>%1 · 已过期</translation>
    </message>
    <message>
        <source>%1 · 만료 %2</source>
        <translation>%1 · %2 过期</translation>
    </message>
    <message>
        <source>메인 앱</source>
        <translation>主 App</translation>
    </message>
    <message>
        <source>확장</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없습니다. 수동 서명(확장 프로파일 지정 포함)은 메인 앱 프로파일이 있어야 하니 프로파일 탭에서 새로 받으세요.</source>
        <translation>没有类型匹配的描述文件。手动签名（包括指定扩展的描述文件）需要主 App 的描述文件，请在“描述文件”标签页中重新下载。</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없어 자동 서명으로 내보냅니다. 서명 방식이 Automatic 이거나 App Store 업로드 API 키가 있으면 Export 가 프로파일을 받아오고, 아니면 프로파일 탭에서 새로 받으세요.</source>
        <translation>没有类型匹配的描述文件，将以自动签名导出。如果签名方式为 Automatic 或有 App Store 上传 API 密钥，导出时会获取描述文件；否则请在“描述文件”标签页中重新下载。</translation>
    </message>
    <message>
        <source>맞는 종류의 프로파일이 없어 비워 둡니다. 앱에 들어 있는 확장이면 프로파일 탭에서 새로 받으세요.</source>
        <translation>没有类型匹配的描述文件，留空。如果该扩展包含在 App 中，请在“描述文件”标签页中重新下载。</translation>
    </message>
    <message>
        <source>만료된 프로파일밖에 없어 비워 둡니다. 앱에 들어 있는 확장이면 Export 가 실패하니 프로파일 탭에서 새로 받으세요 (지운 확장 · 다른 앱의 프로파일이면 무시해도 됩니다).</source>
        <translation>只有已过期的描述文件，因此留空。如果该扩展包含在 App 中，导出会失败，请在“描述文件”标签页中重新下载（如果是已删除的扩展或其他 App 的描述文件，可以忽略）。</translation>
    </message>
    <message>
        <source>%1 프로파일이 만료되었습니다 (%2). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.</source>
        <translation>%1 描述文件已过期（%2）。请选择其他描述文件，或在“描述文件”标签页中重新下载。</translation>
    </message>
    <message>
        <source>%1 — %2 없습니다</source>
        <extracomment>%2 is what is missing with its particle: &quot;key ID, .p8 파일이&quot;.</extracomment>
        <translation>%1 — 缺少 %2</translation>
    </message>
    <message>
        <source>팀 %1 의 키가 없습니다 (선택된 키 %2 팀 %3)</source>
        <extracomment>%2 is the key&apos;s ID with its particle: &quot;ABC123 은&quot;.</extracomment>
        <translation>没有团队 %1 的密钥（所选密钥 %2 属于团队 %3）</translation>
    </message>
    <message>
        <source>선택된 API 키 %1 팀 %2 의 키라 팀 %3 앱을 올릴 수 없습니다. 프로파일 탭 › 프로파일 다운로드에서 팀 %4 의 키를 등록하세요.</source>
        <extracomment>%1 is the key&apos;s ID with its particle: &quot;ABC123 은&quot;.</extracomment>
        <translation>所选 API 密钥 %1 属于团队 %2，无法上传团队 %3 的 App。请在“描述文件”标签页 › “下载描述文件”中添加团队 %4 的密钥。</translation>
    </message>
    <message>
        <source>스킴의 Archive 구성 %1 프로젝트에 없습니다. 만들 구성을 직접 선택하세요.</source>
        <extracomment>%1 is the configuration in brackets with its particle: &quot;「Release」 가&quot;.</extracomment>
        <translation>项目中没有 Scheme 的 Archive 配置 %1。请手动选择要构建的配置。</translation>
    </message>
    <message>
        <source>스킴을 그대로 쓰면 기본 구성 %1 만들어집니다.</source>
        <extracomment>%1 is the configuration in brackets with its particle: &quot;「Release」 로&quot;.</extracomment>
        <translation>直接使用 Scheme 将构建默认配置 %1。</translation>
    </message>
    <message>
        <source>브랜치를 %1 바꿨습니다.</source>
        <extracomment>%1 is the branch with its particle: &quot;main 으로&quot;.</extracomment>
        <translation>已将分支切换为 %1。</translation>
    </message>
    <message>
        <source>선택하지 않아도 Export 가 맞는 프로파일 %1 넣습니다.</source>
        <extracomment>%1 is the profile&apos;s name with its particle: &quot;App Store 프로파일을&quot;.</extracomment>
        <translation>即使不选择，导出时也会放入匹配的描述文件 %1。</translation>
    </message>
    <message>
        <source>%1 %2 프로파일이라 %3 Export 에 쓸 수 없습니다. 맞는 프로파일을 선택하세요.</source>
        <extracomment>%1 is the profile&apos;s name with its particle: &quot;App Store 프로파일은&quot;.</extracomment>
        <translation>%1 是 %2 描述文件，不能用于 %3 导出。请选择匹配的描述文件。</translation>
    </message>
    <message>
        <source>서명 인증서 %1 만료되었습니다 (%2). 다른 인증서를 선택하세요.</source>
        <extracomment>%1 is the certificate&apos;s name with its particle: &quot;Apple Distribution: Example (TEAM1) 이&quot;.</extracomment>
        <translation>签名证书 %1 已过期（%2）。请选择其他证书。</translation>
    </message>
    <message>
        <source>IPA 는 Xcode 가 설치된 Mac 에서만 만들어집니다. 그 Mac 에서 빌드하면 .xcarchive 는 그 Mac 의 Xcode Archives 폴더(날짜별)에 남습니다.</source>
        <translation>IPA 只能在装有 Xcode 的 Mac 上生成。在该 Mac 上构建时，.xcarchive 会保留在该 Mac 的 Xcode Archives 文件夹（按日期）中。</translation>
    </message>
    <message numerus="yes">
        <source>만료 %n일 남음</source>
        <translation>
            <numerusform>还有 %n 天过期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ 프로파일 만료 D-%n</source>
        <translation>
            <numerusform>⚠ 描述文件还有 %n 天过期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ 인증서 만료 D-%n</source>
        <translation>
            <numerusform>⚠ 证书还有 %n 天过期</numerusform>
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
        <translation>之后以相同文件名生成的产物覆盖了此任务的文件，因此它已不是此任务的构建。如需使用此构建，请重新构建。</translation>
    </message>
    <message>
        <source>같은 산출물을 다시 빌드하는 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.</source>
        <translation>正在重新构建相同的产物，文件可能会变化。请在构建结束后使用。</translation>
    </message>
    <message>
        <source>같은 산출물을 다시 빌드할 작업이 대기 중이라 파일이 바뀔 수 있습니다. 빌드가 끝난 뒤 사용하세요.</source>
        <translation>有重新构建相同产物的任务正在等待，文件可能会变化。请在构建结束后使用。</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>앱을 다시 켜기 전에 끝난 작업입니다. 「로그 복사」는 저장된 전체 로그를 복사합니다.</source>
        <translation>此任务在应用重启前已结束。“复制日志”会复制保存的完整日志。</translation>
    </message>
</context>
<context>
    <name>IPAJobQueue</name>
    <message>
        <source>대기열에 추가됨</source>
        <translation>已加入队列</translation>
    </message>
    <message>
        <source>대기열에 추가 · %1</source>
        <translation>已加入队列 · %1</translation>
    </message>
    <message>
        <source>대기 중</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>⏹ 취소 요청…</source>
        <translation>⏹ 已请求取消…</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>대기 중 취소</source>
        <translation>等待中取消</translation>
    </message>
    <message>
        <source>설치 링크 복사됨</source>
        <translation>已复制安装链接</translation>
    </message>
    <message>
        <source>원본 출력 복사됨</source>
        <translation>已复制原始输出</translation>
    </message>
</context>
<context>
    <name>IPAProjectInspector</name>
    <message>
        <source>xcodebuild %1 실패 (exit %2)</source>
        <translation>xcodebuild %1 失败（exit %2）</translation>
    </message>
</context>
<context>
    <name>IPAProvisioningProfile</name>
    <message>
        <source>⚠ 만료됨 %1</source>
        <translation>⚠ 已过期 %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>%1 过期</translation>
    </message>
    <message>
        <source>시스템</source>
        <translation>系统</translation>
    </message>
</context>
<context>
    <name>IPASigningStore</name>
    <message>
        <source>프로파일 파일을 읽지 못했습니다: %1</source>
        <translation>无法读取描述文件：%1</translation>
    </message>
    <message>
        <source>프로파일 설치 실패: %1</source>
        <translation>安装描述文件失败：%1</translation>
    </message>
    <message>
        <source>프로파일을 찾지 못했습니다: %1</source>
        <translation>找不到描述文件：%1</translation>
    </message>
    <message>
        <source>프로파일 폴더를 만들지 못했습니다: %1</source>
        <translation>无法创建描述文件文件夹：%1</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다: %1</source>
        <translation>无法创建临时文件夹：%1</translation>
    </message>
    <message>
        <source>프로파일 파일을 지우지 못했습니다: %1 (%2)</source>
        <translation>无法删除描述文件：%1（%2）</translation>
    </message>
</context>
<context>
    <name>IPASigningStyle</name>
    <message>
        <source>프로젝트 설정 사용 (권장)</source>
        <translation>使用项目设置（推荐）</translation>
    </message>
    <message>
        <source>Automatic (Xcode 관리)</source>
        <translation>Automatic（由 Xcode 管理）</translation>
    </message>
    <message>
        <source>Manual (인증서·프로필 지정)</source>
        <translation>Manual（指定证书、描述文件）</translation>
    </message>
</context>
<context>
    <name>IPAToolPaths</name>
    <message>
        <source>%1 찾지 못했습니다 (%2). iOS 빌드와 서명에는 Xcode 가 설치된 Mac 이 필요합니다.</source>
        <extracomment>%1 is the tool with its particle: &quot;xcrun 을&quot;.</extracomment>
        <translation>找不到 %1（%2）。iOS 构建和签名需要装有 Xcode 的 Mac。</translation>
    </message>
</context>
<context>
    <name>ImageFit</name>
    <message>
        <source>이미지가 작아 %1 키워야 합니다. 흐려질 수 있어 보고 나서 맞춥니다.</source>
        <translation>图片较小，需要放大 %1。可能会变模糊，请先查看再调整。</translation>
    </message>
    <message>
        <source>이미지를 읽지 못했습니다: %1</source>
        <translation>无法读取图片：%1</translation>
    </message>
    <message>
        <source>%1: 이미지를 맞추지 못했습니다. 다른 파일로 다시 시도하세요.</source>
        <translation>%1：无法调整图片。请换一个文件重试。</translation>
    </message>
    <message>
        <source>투명 채널을 뗌</source>
        <translation>已去除透明通道</translation>
    </message>
    <message>
        <source>PNG 로 바꿈</source>
        <translation>已转换为 PNG</translation>
    </message>
    <message>
        <source>다시 저장해 용량을 줄임</source>
        <translation>已重新保存以减小大小</translation>
    </message>
    <message>
        <source>%1 %2 규격(%3)과 비율이 다릅니다.</source>
        <extracomment>%1 is the picture&apos;s size with its particle: &quot;1000×1000 은&quot;.</extracomment>
        <translation>%1与 %2 规格（%3）的比例不同。</translation>
    </message>
    <message>
        <source>%1 정사각형이어야 합니다 (지금 %2).</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>%1必须为正方形（当前 %2）。</translation>
    </message>
    <message>
        <source>%1 긴 변이 짧은 변의 %2배까지입니다 (지금 %3).</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;TV 배너는&quot;.</extracomment>
        <translation>%1的长边最多为短边的 %2 倍（当前 %3）。</translation>
    </message>
    <message>
        <source>%1 짧은 변이 %2px 이상이어야 합니다. %3 키우면 흐려질 수 있어 보고 나서 맞춥니다.</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>%1的短边必须至少为 %2px。放大 %3 可能会变模糊，请先查看再调整。</translation>
    </message>
    <message>
        <source>%1: 맞춘 뒤에도 %2 넘습니다. 더 단순한 이미지를 고르세요.</source>
        <extracomment>%2 is the size limit with its particle: &quot;8 MB 를&quot;.</extracomment>
        <translation>%1：调整后仍超过 %2。请选择更简单的图片。</translation>
    </message>
    <message>
        <source>투명한 부분이 있습니다. %1 투명을 받지 않아 배경색으로 채웁니다.</source>
        <extracomment>%1 is the kind of picture with its particle: &quot;아이콘은&quot;.</extracomment>
        <translation>有透明区域。%1不能透明，将用背景色填充。</translation>
    </message>
</context>
<context>
    <name>ImageFitBatch</name>
    <message>
        <source>%1: 작업 폴더를 만들지 못했습니다.</source>
        <translation>%1：无法创建工作文件夹。</translation>
    </message>
    <message>
        <source>%1: 파일을 복사하지 못했습니다.</source>
        <translation>%1：无法复制文件。</translation>
    </message>
    <message>
        <source>작업 폴더를 만들지 못했습니다: %1</source>
        <translation>无法创建工作文件夹：%1</translation>
    </message>
    <message>
        <source>여백 채움</source>
        <translation>已填充边距</translation>
    </message>
    <message>
        <source>잘라냄</source>
        <translation>已裁剪</translation>
    </message>
</context>
<context>
    <name>ImageFitCanvas</name>
    <message>
        <source>끌어서 보일 곳을 옮깁니다</source>
        <translation>拖动以移动可见区域</translation>
    </message>
</context>
<context>
    <name>ImageFitSheet</name>
    <message>
        <source>채우기 (잘라내기)</source>
        <translation>填充（裁剪）</translation>
    </message>
    <message>
        <source>맞추기 (여백)</source>
        <translation>适合（留边）</translation>
    </message>
    <message>
        <source>가장자리 색</source>
        <translation>边缘颜色</translation>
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
        <translation>自定义</translation>
    </message>
    <message>
        <source>투명</source>
        <translation>透明</translation>
    </message>
    <message>
        <source> 키워서 흐려질 수 있습니다. 더 큰 원본이 있으면 그것을 쓰세요.</source>
        <translation type="vanished"> 放大后可能会模糊。如有更大的原图，请改用原图。</translation>
    </message>
    <message>
        <source>iPhone 화면을 iPad 크기로 맞춘 스크린샷은 심사에서 거절된 사례가 많습니다(가이드라인 2.3.3). iPad 에서 찍은 화면을 쓰는 것이 안전합니다.</source>
        <translation>将 iPhone 屏幕调整为 iPad 尺寸的屏幕截图常在审核中被拒（准则 2.3.3）。使用在 iPad 上截取的画面更稳妥。</translation>
    </message>
    <message>
        <source>크기 맞추기</source>
        <translation>调整尺寸</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>만들 크기</source>
        <translation>输出尺寸</translation>
    </message>
    <message>
        <source>맞추는 방법</source>
        <translation>调整方式</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>배경색</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>색 고르기</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>고른 원본은 그대로 두고, 맞춘 사본을 담습니다.</source>
        <translation>所选原图保持不变，添加调整后的副本。</translation>
    </message>
    <message>
        <source>남은 %1장도 같은 설정으로</source>
        <translation type="vanished">其余 %1 张也使用相同设置</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>창에서 맞출 남은 장을 담지 않습니다 (이미 맞춘 장은 담습니다)</source>
        <translation>不添加此窗口中尚待调整的其余图片（已调整的会添加）</translation>
    </message>
    <message>
        <source>이 장 건너뛰기</source>
        <translation>跳过这一张</translation>
    </message>
    <message>
        <source>맞춰서 담기</source>
        <translation>调整并添加</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>原图</translation>
    </message>
    <message>
        <source>만들 것</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>배율</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>%1 만듭니다 — 틀 밖은 잘려 나갑니다</source>
        <extracomment>%1 is the size with its particle: &quot;1024×500 으로&quot;.</extracomment>
        <translation>将生成 %1 — 框外部分会被裁掉</translation>
    </message>
    <message>
        <source>%1 키워서 흐려질 수 있습니다. 더 큰 원본이 있으면 그것을 쓰세요.</source>
        <extracomment>%1 is how many times the original grows: &quot;×2.5&quot;.</extracomment>
        <translation>放大 %1 后可能会模糊。如有更大的原图，请改用原图。</translation>
    </message>
    <message numerus="yes">
        <source>남은 %n장도 같은 설정으로</source>
        <translation>
            <numerusform>其余 %n 张也使用相同设置</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportMenuLabel</name>
    <message>
        <source>다른 언어에서 가져오기</source>
        <translation>从其他语言导入</translation>
    </message>
</context>
<context>
    <name>InspectionExplanation</name>
    <message>
        <source>Google Play 는 기본 SMS 앱 등 허용된 용도가 아니면 SMS 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation>除非是默认短信应用等获准的用途，Google Play 不允许使用短信权限，并要求填写权限声明表单。</translation>
    </message>
    <message>
        <source>Google Play 는 사진 · 동영상을 자주 다루는 앱이 아니면 이 권한 대신 사진 선택 도구(Photo Picker)를 쓰도록 요구합니다.</source>
        <translation>除非应用经常处理照片和视频，Google Play 要求改用照片选择器（Photo Picker）而不是此权限。</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>카메라로 사진 · 동영상을 찍는 권한입니다.</source>
        <translation>用相机拍摄照片和视频的权限。</translation>
    </message>
    <message>
        <source>시스템 카메라 앱을 인텐트로 부르기만 할 때는 필요 없습니다.</source>
        <translation>仅通过 intent 调用系统相机应用时不需要。</translation>
    </message>
    <message>
        <source>선언하면 카메라가 필수 기기 기능으로 자동 지정되어 카메라 없는 기기가 설치 대상에서 빠질 수 있습니다.</source>
        <translation>声明后相机会自动被设为必需的设备功能，没有相机的设备可能会被排除在安装范围之外。</translation>
    </message>
    <message>
        <source>마이크</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>마이크로 소리를 녹음하는 권한입니다.</source>
        <translation>用麦克风录音的权限。</translation>
    </message>
    <message>
        <source>음성 통화 · 녹음 · 음성 인식 SDK 가 추가하기도 합니다.</source>
        <translation>语音通话、录音和语音识别 SDK 也可能会添加此权限。</translation>
    </message>
    <message>
        <source>정확한 위치</source>
        <translation>精确位置</translation>
    </message>
    <message>
        <source>GPS 로 정확한 위치를 읽는 권한입니다.</source>
        <translation>通过 GPS 读取精确位置的权限。</translation>
    </message>
    <message>
        <source>Android 12 부터 사용자가 대략적인 위치만 허용할 수 있어 ACCESS_COARSE_LOCATION 도 함께 선언해야 합니다.</source>
        <translation>从 Android 12 起，用户可以只允许大致位置，因此必须同时声明 ACCESS_COARSE_LOCATION。</translation>
    </message>
    <message>
        <source>대략적인 위치</source>
        <translation>大致位置</translation>
    </message>
    <message>
        <source>기지국 · Wi-Fi 로 대략적인 위치를 읽는 권한입니다.</source>
        <translation>通过基站或 Wi-Fi 读取大致位置的权限。</translation>
    </message>
    <message>
        <source>도시 단위 정도의 정확도면 충분한 기능에 씁니다.</source>
        <translation>用于城市级精度即可满足的功能。</translation>
    </message>
    <message>
        <source>백그라운드 위치</source>
        <translation>后台位置</translation>
    </message>
    <message>
        <source>앱을 쓰지 않을 때도 위치를 읽는 권한입니다.</source>
        <translation>在不使用应用时也能读取位置的权限。</translation>
    </message>
    <message>
        <source>Android 10 부터 따로 받아야 하며, Android 11 부터는 설정 화면에서 &apos;항상 허용&apos; 을 직접 골라야 합니다.</source>
        <translation>从 Android 10 起需要单独获取，从 Android 11 起用户必须在设置页面中亲自选择“始终允许”。</translation>
    </message>
    <message>
        <source>먼저 포그라운드 위치 권한을 받은 뒤에 요청해야 합니다.</source>
        <translation>必须先获得前台位置权限后再请求。</translation>
    </message>
    <message>
        <source>Google Play 는 백그라운드 위치 사용 목적 신고와 심사를 요구합니다. 핵심 기능이 아니면 거절될 수 있습니다.</source>
        <translation>Google Play 要求申报后台位置的使用目的并接受审核。如果不是核心功能，可能会被拒绝。</translation>
    </message>
    <message>
        <source>연락처 읽기</source>
        <translation>读取联系人</translation>
    </message>
    <message>
        <source>기기의 연락처를 읽는 권한입니다.</source>
        <translation>读取设备联系人的权限。</translation>
    </message>
    <message>
        <source>연락처 하나만 고르게 할 때는 연락처 선택 인텐트로 권한 없이 할 수 있습니다.</source>
        <translation>只让用户选择一个联系人时，可以用联系人选择 intent 在没有权限的情况下完成。</translation>
    </message>
    <message>
        <source>연락처 쓰기</source>
        <translation>写入联系人</translation>
    </message>
    <message>
        <source>기기의 연락처를 추가 · 수정하는 권한입니다.</source>
        <translation>添加和修改设备联系人的权限。</translation>
    </message>
    <message>
        <source>연락처 추가 인텐트를 쓰면 권한 없이 사용자가 직접 저장하게 할 수 있습니다.</source>
        <translation>使用添加联系人 intent，可以在没有权限的情况下让用户自己保存。</translation>
    </message>
    <message>
        <source>계정 목록</source>
        <translation>账号列表</translation>
    </message>
    <message>
        <source>기기에 등록된 계정 목록을 읽는 권한입니다.</source>
        <translation>读取设备上已注册的账号列表的权限。</translation>
    </message>
    <message>
        <source>Android 8.0 부터는 이 권한만으로 다른 앱의 계정을 볼 수 없고 계정 선택 화면을 써야 합니다.</source>
        <translation>从 Android 8.0 起，仅凭此权限无法查看其他应用的账号，必须使用账号选择界面。</translation>
    </message>
    <message>
        <source>Android 6.0 ~ 7.1 에서는 연락처 권한 그룹에 속한 위험 권한입니다.</source>
        <translation>在 Android 6.0 ~ 7.1 中，这是属于通讯录权限组的危险权限。</translation>
    </message>
    <message>
        <source>캘린더 읽기</source>
        <translation>读取日历</translation>
    </message>
    <message>
        <source>캘린더 일정을 읽는 권한입니다.</source>
        <translation>读取日历日程的权限。</translation>
    </message>
    <message>
        <source>일정 추가만 할 때는 캘린더 인텐트로 권한 없이 할 수 있습니다.</source>
        <translation>只添加日程时，可以用日历 intent 在没有权限的情况下完成。</translation>
    </message>
    <message>
        <source>캘린더 쓰기</source>
        <translation>写入日历</translation>
    </message>
    <message>
        <source>캘린더 일정을 추가 · 수정 · 삭제하는 권한입니다.</source>
        <translation>添加、修改和删除日历日程的权限。</translation>
    </message>
    <message>
        <source>전화 상태 읽기</source>
        <translation>读取手机状态</translation>
    </message>
    <message>
        <source>통신사 · 통화 중 여부 같은 전화 상태를 읽는 권한입니다.</source>
        <translation>读取运营商、是否在通话中等手机状态的权限。</translation>
    </message>
    <message>
        <source>Android 10 부터 IMEI 같은 고유 기기 식별자는 이 권한으로도 읽을 수 없습니다.</source>
        <translation>从 Android 10 起，即使有此权限也无法读取 IMEI 等唯一设备标识符。</translation>
    </message>
    <message>
        <source>전화번호 읽기</source>
        <translation>读取电话号码</translation>
    </message>
    <message>
        <source>기기의 전화번호를 읽는 권한입니다.</source>
        <translation>读取设备电话号码的权限。</translation>
    </message>
    <message>
        <source>전화번호 인증은 전화번호 힌트 API 로 권한 없이 할 수 있습니다.</source>
        <translation>电话号码验证可以用电话号码提示 API 在没有权限的情况下完成。</translation>
    </message>
    <message>
        <source>전화 걸기</source>
        <translation>拨打电话</translation>
    </message>
    <message>
        <source>사용자 확인 없이 바로 전화를 거는 권한입니다.</source>
        <translation>无需用户确认即可直接拨打电话的权限。</translation>
    </message>
    <message>
        <source>다이얼 화면만 열 때(ACTION_DIAL)는 권한이 필요 없습니다.</source>
        <translation>只打开拨号界面 (ACTION_DIAL) 时不需要权限。</translation>
    </message>
    <message>
        <source>통화 기록 읽기</source>
        <translation>读取通话记录</translation>
    </message>
    <message>
        <source>통화 기록을 읽는 권한입니다.</source>
        <translation>读取通话记录的权限。</translation>
    </message>
    <message>
        <source>Android 9 부터 전화 권한과 따로 통화 기록 권한 그룹으로 묶였습니다.</source>
        <translation>从 Android 9 起，通话记录与电话权限分开，归入单独的通话记录权限组。</translation>
    </message>
    <message>
        <source>Google Play 는 기본 전화 앱 등 허용된 용도가 아니면 통화 기록 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation>除非是默认电话应用等获准的用途，Google Play 不允许使用通话记录权限，并要求填写权限声明表单。</translation>
    </message>
    <message>
        <source>SMS 보내기</source>
        <translation>发送短信</translation>
    </message>
    <message>
        <source>사용자 확인 없이 문자 메시지를 보내는 권한입니다.</source>
        <translation>无需用户确认即可发送短信的权限。</translation>
    </message>
    <message>
        <source>문자 앱을 열어 사용자가 직접 보내게 할 때(ACTION_SENDTO)는 권한이 필요 없습니다.</source>
        <translation>打开短信应用让用户自己发送 (ACTION_SENDTO) 时不需要权限。</translation>
    </message>
    <message>
        <source>SMS 읽기</source>
        <translation>读取短信</translation>
    </message>
    <message>
        <source>받은 문자 메시지를 읽는 권한입니다.</source>
        <translation>读取收到的短信的权限。</translation>
    </message>
    <message>
        <source>인증번호 자동 입력은 SMS Retriever · SMS User Consent API 로 권한 없이 할 수 있습니다.</source>
        <translation>验证码自动填写可以用 SMS Retriever 或 SMS User Consent API 在没有权限的情况下完成。</translation>
    </message>
    <message>
        <source>SMS 수신</source>
        <translation>接收短信</translation>
    </message>
    <message>
        <source>들어오는 문자 메시지를 받는 권한입니다.</source>
        <translation>接收传入短信的权限。</translation>
    </message>
    <message>
        <source>인증번호 자동 입력은 SMS Retriever API 로 권한 없이 할 수 있습니다.</source>
        <translation>验证码自动填写可以用 SMS Retriever API 在没有权限的情况下完成。</translation>
    </message>
    <message>
        <source>신체 활동</source>
        <translation>身体活动</translation>
    </message>
    <message>
        <source>걷기 · 달리기 같은 신체 활동과 걸음 수를 인식하는 권한입니다.</source>
        <translation>识别步行、跑步等身体活动和步数的权限。</translation>
    </message>
    <message>
        <source>Android 10 부터 실행 중에 사용자에게 허용을 받아야 하는 위험 권한입니다.</source>
        <translation>从 Android 10 起，这是运行时必须获得用户允许的危险权限。</translation>
    </message>
    <message>
        <source>그 이전 기기에서는 Google Play 서비스의 ACTIVITY_RECOGNITION 권한을 씁니다.</source>
        <translation>在更早的设备上使用 Google Play 服务的 ACTIVITY_RECOGNITION 权限。</translation>
    </message>
    <message>
        <source>신체 센서</source>
        <translation>身体传感器</translation>
    </message>
    <message>
        <source>심박수 같은 신체 센서 값을 읽는 권한입니다.</source>
        <translation>读取心率等身体传感器数值的权限。</translation>
    </message>
    <message>
        <source>백그라운드에서 읽으려면 Android 13 부터 BODY_SENSORS_BACKGROUND 도 필요합니다.</source>
        <translation>从 Android 13 起，要在后台读取还需要 BODY_SENSORS_BACKGROUND。</translation>
    </message>
    <message>
        <source>알림 표시</source>
        <translation>显示通知</translation>
    </message>
    <message>
        <source>알림을 표시하는 권한입니다.</source>
        <translation>显示通知的权限。</translation>
    </message>
    <message>
        <source>Android 13 (targetSdk 33) 부터 실행 중에 사용자에게 허용을 받아야 합니다.</source>
        <translation>从 Android 13 (targetSdk 33) 起，必须在运行时获得用户允许。</translation>
    </message>
    <message>
        <source>그 이전 기기에서는 선언하지 않아도 알림이 표시됩니다.</source>
        <translation>在更早的设备上，即使不声明也会显示通知。</translation>
    </message>
    <message>
        <source>생체 인증</source>
        <translation>生物识别</translation>
    </message>
    <message>
        <source>지문 · 얼굴 같은 생체 인증을 쓰는 권한입니다.</source>
        <translation>使用指纹、人脸等生物识别的权限。</translation>
    </message>
    <message>
        <source>AndroidX Biometric 라이브러리(BiometricPrompt)가 추가합니다.</source>
        <translation>由 AndroidX Biometric 库 (BiometricPrompt) 添加。</translation>
    </message>
    <message>
        <source>지문 인증 (구형)</source>
        <translation>指纹认证（旧版）</translation>
    </message>
    <message>
        <source>예전 지문 인증 API(FingerprintManager)를 쓰는 권한입니다.</source>
        <translation>使用旧版指纹认证 API (FingerprintManager) 的权限。</translation>
    </message>
    <message>
        <source>Android 9 부터는 USE_BIOMETRIC 으로 바뀌었습니다.</source>
        <translation>从 Android 9 起改为 USE_BIOMETRIC。</translation>
    </message>
    <message>
        <source>저장소 읽기</source>
        <translation>读取存储空间</translation>
    </message>
    <message>
        <source>공유 저장소의 파일을 읽는 권한입니다.</source>
        <translation>读取共享存储空间中文件的权限。</translation>
    </message>
    <message>
        <source>Android 13 (targetSdk 33) 부터는 효과가 없고 READ_MEDIA_IMAGES 같은 미디어별 권한을 씁니다.</source>
        <translation>从 Android 13（targetSdk 33）起不再有效，改用 READ_MEDIA_IMAGES 等按媒体类型划分的权限。</translation>
    </message>
    <message>
        <source>저장소 쓰기</source>
        <translation>写入存储空间</translation>
    </message>
    <message>
        <source>공유 저장소에 파일을 쓰는 권한입니다.</source>
        <translation>向共享存储空间写入文件的权限。</translation>
    </message>
    <message>
        <source>Android 10 부터 범위 지정 저장소가 적용되어 targetSdk 30 이상에서는 거의 효과가 없습니다.</source>
        <translation>从 Android 10 起采用分区存储，targetSdk 30 及更高版本上几乎不再有效。</translation>
    </message>
    <message>
        <source>모든 파일 접근</source>
        <translation>所有文件访问权限</translation>
    </message>
    <message>
        <source>기기 저장소의 모든 파일에 접근하는 권한입니다.</source>
        <translation>访问设备存储空间中所有文件的权限。</translation>
    </message>
    <message>
        <source>사용자가 설정 화면에서 직접 켜야 합니다.</source>
        <translation>需要用户在设置页面中亲自开启。</translation>
    </message>
    <message>
        <source>파일 관리자 · 백업 앱이 아니면 저장소 액세스 프레임워크(SAF)로 충분합니다.</source>
        <translation>如果不是文件管理器或备份应用，存储访问框架 (SAF) 就已足够。</translation>
    </message>
    <message>
        <source>Google Play 는 허용된 용도가 아니면 이 권한을 쓸 수 없게 하고 권한 선언 양식을 요구합니다.</source>
        <translation>除非是获准的用途，Google Play 不允许使用此权限，并要求填写权限声明表单。</translation>
    </message>
    <message>
        <source>사진 읽기</source>
        <translation>读取照片</translation>
    </message>
    <message>
        <source>기기의 사진을 읽는 권한입니다.</source>
        <translation>读取设备照片的权限。</translation>
    </message>
    <message>
        <source>Android 13 부터 READ_EXTERNAL_STORAGE 대신 씁니다.</source>
        <translation>从 Android 13 起替代 READ_EXTERNAL_STORAGE。</translation>
    </message>
    <message>
        <source>동영상 읽기</source>
        <translation>读取视频</translation>
    </message>
    <message>
        <source>기기의 동영상을 읽는 권한입니다.</source>
        <translation>读取设备视频的权限。</translation>
    </message>
    <message>
        <source>오디오 파일 읽기</source>
        <translation>读取音频文件</translation>
    </message>
    <message>
        <source>기기의 음악 · 오디오 파일을 읽는 권한입니다.</source>
        <translation>读取设备音乐和音频文件的权限。</translation>
    </message>
    <message>
        <source>선택한 사진 · 동영상</source>
        <translation>所选照片和视频</translation>
    </message>
    <message>
        <source>사용자가 고른 사진 · 동영상만 읽는 권한입니다.</source>
        <translation>只读取用户所选照片和视频的权限。</translation>
    </message>
    <message>
        <source>Android 14 부터 사용자가 일부만 허용하면 이 권한으로 고른 항목만 보입니다.</source>
        <translation>从 Android 14 起，用户只允许部分访问时，通过此权限只能看到所选的项目。</translation>
    </message>
    <message>
        <source>인터넷</source>
        <translation>互联网</translation>
    </message>
    <message>
        <source>인터넷에 연결하는 권한입니다.</source>
        <translation>连接互联网的权限。</translation>
    </message>
    <message>
        <source>거의 모든 앱이 선언하며 광고 · 분석 라이브러리도 필요로 합니다.</source>
        <translation>几乎所有应用都会声明，广告和分析库也需要它。</translation>
    </message>
    <message>
        <source>네트워크 상태 확인</source>
        <translation>查看网络状态</translation>
    </message>
    <message>
        <source>네트워크 연결 여부와 종류(Wi-Fi · 모바일 데이터)를 확인하는 권한입니다.</source>
        <translation>查看是否已连接网络及网络类型 (Wi-Fi 或移动数据) 的权限。</translation>
    </message>
    <message>
        <source>광고 · 분석 · 네트워크 라이브러리가 자동으로 추가하는 경우가 많습니다.</source>
        <translation>常由广告、分析和网络库自动添加。</translation>
    </message>
    <message>
        <source>Wi-Fi 상태 확인</source>
        <translation>查看 Wi-Fi 状态</translation>
    </message>
    <message>
        <source>Wi-Fi 연결 정보를 확인하는 권한입니다.</source>
        <translation>查看 Wi-Fi 连接信息的权限。</translation>
    </message>
    <message>
        <source>연결된 Wi-Fi 이름(SSID)을 읽으려면 Android 8.1 부터 위치 권한도 필요합니다.</source>
        <translation>从 Android 8.1 起，要读取已连接 Wi-Fi 的名称 (SSID) 还需要位置权限。</translation>
    </message>
    <message>
        <source>Wi-Fi 상태 변경</source>
        <translation>更改 Wi-Fi 状态</translation>
    </message>
    <message>
        <source>Wi-Fi 연결을 바꾸는 권한입니다.</source>
        <translation>更改 Wi-Fi 连接的权限。</translation>
    </message>
    <message>
        <source>Android 10 부터 앱이 Wi-Fi 를 직접 켜고 끌 수 없습니다.</source>
        <translation>从 Android 10 起，应用无法直接开启或关闭 Wi-Fi。</translation>
    </message>
    <message>
        <source>근처 Wi-Fi 기기</source>
        <translation>附近的 Wi-Fi 设备</translation>
    </message>
    <message>
        <source>주변 Wi-Fi 기기를 찾고 연결하는 권한입니다.</source>
        <translation>查找并连接附近 Wi-Fi 设备的权限。</translation>
    </message>
    <message>
        <source>Android 13 부터 이 용도에 위치 권한 대신 씁니다.</source>
        <translation>从 Android 13 起，此用途改用此权限代替位置权限。</translation>
    </message>
    <message>
        <source>블루투스 (구형)</source>
        <translation>蓝牙（旧版）</translation>
    </message>
    <message>
        <source>예전 블루투스 연결 권한입니다.</source>
        <translation>旧版蓝牙连接权限。</translation>
    </message>
    <message>
        <source>Android 12 부터는 BLUETOOTH_CONNECT 로 바뀌었습니다.</source>
        <translation>从 Android 12 起改为 BLUETOOTH_CONNECT。</translation>
    </message>
    <message>
        <source>블루투스 관리 (구형)</source>
        <translation>蓝牙管理（旧版）</translation>
    </message>
    <message>
        <source>예전 블루투스 검색 · 설정 권한입니다.</source>
        <translation>旧版蓝牙搜索和设置权限。</translation>
    </message>
    <message>
        <source>Android 12 부터는 BLUETOOTH_SCAN 으로 바뀌었습니다.</source>
        <translation>从 Android 12 起改为 BLUETOOTH_SCAN。</translation>
    </message>
    <message>
        <source>블루투스 검색</source>
        <translation>蓝牙扫描</translation>
    </message>
    <message>
        <source>주변 블루투스 기기를 검색하는 권한입니다.</source>
        <translation>扫描附近蓝牙设备的权限。</translation>
    </message>
    <message>
        <source>위치를 알아내는 데 쓰지 않으면 neverForLocation 을 붙여 위치 권한 없이 쓸 수 있습니다.</source>
        <translation>如果不用于获取位置，加上 neverForLocation 即可在没有位置权限的情况下使用。</translation>
    </message>
    <message>
        <source>블루투스 연결</source>
        <translation>蓝牙连接</translation>
    </message>
    <message>
        <source>페어링된 블루투스 기기와 연결하는 권한입니다.</source>
        <translation>与已配对的蓝牙设备连接的权限。</translation>
    </message>
    <message>
        <source>Android 12 부터 필요합니다.</source>
        <translation>从 Android 12 起需要。</translation>
    </message>
    <message>
        <source>블루투스 광고</source>
        <translation>蓝牙广播</translation>
    </message>
    <message>
        <source>다른 블루투스 기기가 이 기기를 찾을 수 있게 신호를 내보내는 권한입니다.</source>
        <translation>发出信号让其他蓝牙设备能找到此设备的权限。</translation>
    </message>
    <message>
        <source>NFC 태그를 읽고 쓰는 권한입니다.</source>
        <translation>读写 NFC 标签的权限。</translation>
    </message>
    <message>
        <source>NFC 가 없는 기기에도 설치되게 하려면 android.hardware.nfc 기능을 required=false 로 두세요.</source>
        <translation>如果要让没有 NFC 的设备也能安装，请将 android.hardware.nfc 功能设为 required=false。</translation>
    </message>
    <message>
        <source>절전 모드 방지</source>
        <translation>防止休眠</translation>
    </message>
    <message>
        <source>화면이 꺼져도 CPU 가 잠들지 않게 붙잡는 권한입니다.</source>
        <translation>在屏幕关闭后仍让 CPU 保持唤醒的权限。</translation>
    </message>
    <message>
        <source>WorkManager · 푸시 라이브러리가 자동으로 추가하는 경우가 많습니다.</source>
        <translation>常由 WorkManager 和推送库自动添加。</translation>
    </message>
    <message>
        <source>진동</source>
        <translation>振动</translation>
    </message>
    <message>
        <source>기기를 진동시키는 권한입니다.</source>
        <translation>让设备振动的权限。</translation>
    </message>
    <message>
        <source>알림 채널에 정한 진동은 이 권한 없이도 동작합니다.</source>
        <translation>通知渠道中设定的振动无需此权限也能生效。</translation>
    </message>
    <message>
        <source>부팅 완료 수신</source>
        <translation>接收启动完成广播</translation>
    </message>
    <message>
        <source>기기 부팅이 끝났다는 알림을 받는 권한입니다.</source>
        <translation>接收设备启动完成通知的权限。</translation>
    </message>
    <message>
        <source>알람 · 예약 작업을 부팅 후 다시 등록할 때 씁니다.</source>
        <translation>用于在启动后重新注册闹钟和预定任务。</translation>
    </message>
    <message>
        <source>포그라운드 서비스</source>
        <translation>前台服务</translation>
    </message>
    <message>
        <source>알림을 띄운 채 계속 실행되는 포그라운드 서비스를 시작하는 권한입니다.</source>
        <translation>启动显示通知并持续运行的前台服务的权限。</translation>
    </message>
    <message>
        <source>Android 14 부터는 서비스 종류별 권한(FOREGROUND_SERVICE_…)도 함께 필요합니다.</source>
        <translation>从 Android 14 起，还需要按服务类型划分的权限（FOREGROUND_SERVICE_…）。</translation>
    </message>
    <message>
        <source>다른 앱 위에 표시</source>
        <translation>显示在其他应用上层</translation>
    </message>
    <message>
        <source>다른 앱 위에 창을 띄우는 권한입니다.</source>
        <translation>在其他应用上层显示窗口的权限。</translation>
    </message>
    <message>
        <source>사용자가 설정 화면에서 직접 켜야 하는 특별 권한입니다.</source>
        <translation>这是需要用户在设置页面中亲自开启的特殊权限。</translation>
    </message>
    <message>
        <source>채팅 헤드 · 화면 녹화 도구 같은 기능에 씁니다.</source>
        <translation>用于聊天头像、屏幕录制工具等功能。</translation>
    </message>
    <message>
        <source>앱 설치 요청</source>
        <translation>请求安装应用</translation>
    </message>
    <message>
        <source>다른 APK 를 설치하도록 요청하는 권한입니다.</source>
        <translation>请求安装其他 APK 的权限。</translation>
    </message>
    <message>
        <source>사용자가 &apos;출처를 알 수 없는 앱 설치&apos; 를 이 앱에 허용해야 합니다.</source>
        <translation>用户必须为此应用允许“安装未知应用”。</translation>
    </message>
    <message>
        <source>Google Play 는 APK 설치가 앱의 핵심 기능이 아니면 이 권한을 쓸 수 없게 합니다.</source>
        <translation>如果安装 APK 不是应用的核心功能，Google Play 不允许使用此权限。</translation>
    </message>
    <message>
        <source>모든 앱 목록 조회</source>
        <translation>查询所有应用列表</translation>
    </message>
    <message>
        <source>기기에 설치된 모든 앱 목록을 조회하는 권한입니다.</source>
        <translation>查询设备上所有已安装应用列表的权限。</translation>
    </message>
    <message>
        <source>Android 11 부터는 필요한 앱만 매니페스트의 &lt;queries&gt; 에 적으면 권한 없이 조회할 수 있습니다.</source>
        <translation>从 Android 11 起，只需在清单的 &lt;queries&gt; 中写明所需的应用，即可在没有权限的情况下查询。</translation>
    </message>
    <message>
        <source>정확한 알람 예약</source>
        <translation>预定精确闹钟</translation>
    </message>
    <message>
        <source>정해진 시각에 정확히 울리는 알람을 예약하는 권한입니다.</source>
        <translation>预定在指定时间准确响起的闹钟的权限。</translation>
    </message>
    <message>
        <source>Android 14 부터 새로 설치한 앱에는 기본으로 허용되지 않아 사용자가 설정에서 켜야 합니다.</source>
        <translation>从 Android 14 起，新安装的应用默认不被允许，需要用户在设置中开启。</translation>
    </message>
    <message>
        <source>정확한 시각이 꼭 필요하지 않으면 WorkManager 같은 부정확한 예약으로 충분합니다.</source>
        <translation>如果并不一定需要精确时间，使用 WorkManager 等非精确预定就已足够。</translation>
    </message>
    <message>
        <source>정확한 알람 (자동 허용)</source>
        <translation>精确闹钟（自动允许）</translation>
    </message>
    <message>
        <source>알람 · 캘린더 앱이 정확한 알람을 예약하는 권한입니다.</source>
        <translation>闹钟和日历应用预定精确闹钟的权限。</translation>
    </message>
    <message>
        <source>Android 13 부터 있으며 SCHEDULE_EXACT_ALARM 과 달리 사용자가 끌 수 없습니다.</source>
        <translation>从 Android 13 起提供，与 SCHEDULE_EXACT_ALARM 不同，用户无法关闭。</translation>
    </message>
    <message>
        <source>Google Play 는 알람 · 타이머 · 캘린더 앱처럼 정확한 알람이 핵심 기능인 앱만 이 권한을 쓸 수 있게 합니다.</source>
        <translation>Google Play 只允许闹钟、计时器、日历应用等以精确闹钟为核心功能的应用使用此权限。</translation>
    </message>
    <message>
        <source>전체 화면 알림</source>
        <translation>全屏通知</translation>
    </message>
    <message>
        <source>잠금 화면에서 전체 화면 알림(전화 수신 · 알람)을 띄우는 권한입니다.</source>
        <translation>在锁定屏幕上显示全屏通知（来电、闹钟）的权限。</translation>
    </message>
    <message>
        <source>Android 14 부터 통화 · 알람 앱이 아니면 기본으로 허용되지 않습니다.</source>
        <translation>从 Android 14 起，如果不是通话或闹钟应用，默认不被允许。</translation>
    </message>
    <message>
        <source>Google Play 는 통화 · 알람이 핵심 기능인 앱만 이 권한을 쓸 수 있게 하고 Play Console 에서 신고를 요구합니다.</source>
        <translation>Google Play 只允许以通话或闹钟为核心功能的应用使用此权限，并要求在 Play 管理中心中申报。</translation>
    </message>
    <message>
        <source>배터리 최적화 제외 요청</source>
        <translation>请求忽略电池优化</translation>
    </message>
    <message>
        <source>배터리 최적화(잠자기) 대상에서 이 앱을 빼 달라고 요청하는 권한입니다.</source>
        <translation>请求将此应用从电池优化（低电耗模式）对象中排除的权限。</translation>
    </message>
    <message>
        <source>사용자에게 시스템 확인 창을 띄웁니다.</source>
        <translation>会向用户显示系统确认对话框。</translation>
    </message>
    <message>
        <source>Google Play 는 배터리 최적화 때문에 핵심 기능이 동작하지 않는 앱에만 이 요청을 허용합니다.</source>
        <translation>Google Play 只允许因电池优化而导致核心功能无法运行的应用发出此请求。</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>广告 ID</translation>
    </message>
    <message>
        <source>Google 광고 ID(GAID) 를 읽는 권한입니다.</source>
        <translation>读取 Google 广告 ID (GAID) 的权限。</translation>
    </message>
    <message>
        <source>targetSdk 33 이상에서 광고 ID 를 읽으려면 필요합니다.</source>
        <translation>在 targetSdk 33 及更高版本上读取广告 ID 时需要。</translation>
    </message>
    <message>
        <source>AdMob · Firebase Analytics 같은 SDK 가 자동으로 추가하기도 합니다.</source>
        <translation>AdMob、Firebase Analytics 等 SDK 也可能会自动添加。</translation>
    </message>
    <message>
        <source>Play Console › 앱 콘텐츠 › 광고 ID 선언을 이 권한 사용 여부와 맞게 작성해야 합니다.</source>
        <translation>必须按是否使用此权限如实填写 Play 管理中心 › 应用内容 › 广告 ID 声明。</translation>
    </message>
    <message>
        <source>푸시 수신 (FCM)</source>
        <translation>接收推送 (FCM)</translation>
    </message>
    <message>
        <source>Firebase Cloud Messaging(FCM) 으로 푸시 메시지를 받는 권한입니다.</source>
        <translation>通过 Firebase Cloud Messaging (FCM) 接收推送消息的权限。</translation>
    </message>
    <message>
        <source>Firebase Messaging 라이브러리가 자동으로 추가합니다.</source>
        <translation>由 Firebase Messaging 库自动添加。</translation>
    </message>
    <message>
        <source>Google Play 결제</source>
        <translation>Google Play 结算</translation>
    </message>
    <message>
        <source>Google Play 결제로 인앱 상품 · 구독을 판매하는 권한입니다.</source>
        <translation>通过 Google Play 结算销售应用内商品和订阅的权限。</translation>
    </message>
    <message>
        <source>Google Play Billing 라이브러리가 자동으로 추가합니다.</source>
        <translation>由 Google Play Billing 库自动添加。</translation>
    </message>
    <message>
        <source>Play 라이선스 확인</source>
        <translation>Play 许可验证</translation>
    </message>
    <message>
        <source>Google Play 라이선스 확인(LVL)으로 정식 구매 여부를 확인하는 권한입니다.</source>
        <translation>通过 Google Play 许可验证 (LVL) 确认是否为正版购买的权限。</translation>
    </message>
    <message>
        <source>유료 앱의 불법 복제를 막는 데 쓰며, 요즘은 Play Integrity API 로 대신하는 추세입니다.</source>
        <translation>用于防止付费应用被盗版，现在的趋势是改用 Play Integrity API。</translation>
    </message>
    <message>
        <source>설치 경로 (Install Referrer)</source>
        <translation>安装来源 (Install Referrer)</translation>
    </message>
    <message>
        <source>Play 스토어에서 앱이 어떤 경로(광고 · 링크)로 설치됐는지 읽는 권한입니다.</source>
        <translation>读取应用是通过哪种途径（广告、链接）从 Play 商店安装的权限。</translation>
    </message>
    <message>
        <source>Install Referrer 라이브러리 · 광고 분석 SDK 가 자동으로 추가합니다.</source>
        <translation>由 Install Referrer 库和广告分析 SDK 自动添加。</translation>
    </message>
    <message>
        <source>후면 카메라입니다.</source>
        <translation>后置摄像头。</translation>
    </message>
    <message>
        <source>CAMERA 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation>声明 CAMERA 权限后会自动变为必需。</translation>
    </message>
    <message>
        <source>카메라 (아무 방향)</source>
        <translation>相机（任意朝向）</translation>
    </message>
    <message>
        <source>전면 · 후면 중 어떤 카메라든 있으면 됩니다.</source>
        <translation>有前置或后置中任意一个摄像头即可。</translation>
    </message>
    <message>
        <source>전면 카메라</source>
        <translation>前置摄像头</translation>
    </message>
    <message>
        <source>전면 카메라입니다.</source>
        <translation>前置摄像头。</translation>
    </message>
    <message>
        <source>카메라 자동 초점</source>
        <translation>相机自动对焦</translation>
    </message>
    <message>
        <source>자동 초점을 지원하는 카메라입니다.</source>
        <translation>支持自动对焦的相机。</translation>
    </message>
    <message>
        <source>카메라 플래시</source>
        <translation>相机闪光灯</translation>
    </message>
    <message>
        <source>카메라 플래시입니다.</source>
        <translation>相机闪光灯。</translation>
    </message>
    <message>
        <source>기본 터치 입력</source>
        <translation>基本触摸输入</translation>
    </message>
    <message>
        <source>탭 · 드래그 같은 기본 터치 입력(또는 이를 흉내 내는 입력 장치)입니다.</source>
        <translation>点按、拖动等基本触摸输入（或模拟这些输入的输入设备）。</translation>
    </message>
    <message>
        <source>aapt 가 모든 앱에 기본으로 붙이는 기능이라 거의 모든 기기가 충족합니다.</source>
        <translation>这是 aapt 默认为所有应用添加的功能，几乎所有设备都满足。</translation>
    </message>
    <message>
        <source>터치스크린</source>
        <translation>触摸屏</translation>
    </message>
    <message>
        <source>멀티터치 가능한 터치스크린입니다.</source>
        <translation>支持多点触控的触摸屏。</translation>
    </message>
    <message>
        <source>TV · 일부 크롬북은 터치스크린이 없습니다.</source>
        <translation>电视和部分 Chromebook 没有触摸屏。</translation>
    </message>
    <message>
        <source>세로 화면</source>
        <translation>竖屏</translation>
    </message>
    <message>
        <source>세로 방향 화면입니다.</source>
        <translation>竖向屏幕。</translation>
    </message>
    <message>
        <source>액티비티를 세로 고정(screenOrientation=portrait)하면 자동으로 필수가 됩니다.</source>
        <translation>将 Activity 固定为竖屏（screenOrientation=portrait）后会自动变为必需。</translation>
    </message>
    <message>
        <source>TV 처럼 가로 전용 기기는 설치 대상에서 빠질 수 있습니다.</source>
        <translation>电视等仅支持横屏的设备可能会被排除在安装范围之外。</translation>
    </message>
    <message>
        <source>가로 화면</source>
        <translation>横屏</translation>
    </message>
    <message>
        <source>가로 방향 화면입니다.</source>
        <translation>横向屏幕。</translation>
    </message>
    <message>
        <source>액티비티를 가로 고정하면 자동으로 필수가 됩니다.</source>
        <translation>将 Activity 固定为横屏后会自动变为必需。</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>위치를 알아내는 기능입니다.</source>
        <translation>获取位置的功能。</translation>
    </message>
    <message>
        <source>위치 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation>声明位置权限后会自动变为必需。</translation>
    </message>
    <message>
        <source>GPS 수신기입니다.</source>
        <translation>GPS 接收器。</translation>
    </message>
    <message>
        <source>ACCESS_FINE_LOCATION 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation>声明 ACCESS_FINE_LOCATION 权限后可能会自动变为必需。</translation>
    </message>
    <message>
        <source>네트워크 위치</source>
        <translation>网络位置</translation>
    </message>
    <message>
        <source>기지국 · Wi-Fi 기반 위치입니다.</source>
        <translation>基于基站或 Wi-Fi 的位置。</translation>
    </message>
    <message>
        <source>위치 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation>声明位置权限后可能会自动变为必需。</translation>
    </message>
    <message>
        <source>마이크입니다.</source>
        <translation>麦克风。</translation>
    </message>
    <message>
        <source>RECORD_AUDIO 권한을 선언하면 자동으로 필수가 됩니다.</source>
        <translation>声明 RECORD_AUDIO 权限后会自动变为必需。</translation>
    </message>
    <message>
        <source>전화 기능</source>
        <translation>电话功能</translation>
    </message>
    <message>
        <source>통화 · 문자가 가능한 통신 모듈입니다.</source>
        <translation>可以通话和收发短信的通信模块。</translation>
    </message>
    <message>
        <source>전화 · SMS 권한을 선언하면 자동으로 필수가 되어 Wi-Fi 전용 태블릿이 빠질 수 있습니다.</source>
        <translation>声明电话或短信权限后会自动变为必需，仅支持 Wi-Fi 的平板电脑可能会被排除。</translation>
    </message>
    <message>
        <source>Wi-Fi 모듈입니다.</source>
        <translation>Wi-Fi 模块。</translation>
    </message>
    <message>
        <source>Wi-Fi 상태 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation>声明 Wi-Fi 状态权限后可能会自动变为必需。</translation>
    </message>
    <message>
        <source>블루투스</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>블루투스 모듈입니다.</source>
        <translation>蓝牙模块。</translation>
    </message>
    <message>
        <source>블루투스 권한을 선언하면 자동으로 필수가 될 수 있습니다.</source>
        <translation>声明蓝牙权限后可能会自动变为必需。</translation>
    </message>
    <message>
        <source>저전력 블루투스 (BLE)</source>
        <translation>低功耗蓝牙 (BLE)</translation>
    </message>
    <message>
        <source>Bluetooth Low Energy 입니다.</source>
        <translation>Bluetooth Low Energy。</translation>
    </message>
    <message>
        <source>NFC 모듈입니다.</source>
        <translation>NFC 模块。</translation>
    </message>
    <message>
        <source>가속도 센서</source>
        <translation>加速度传感器</translation>
    </message>
    <message>
        <source>가속도 센서입니다.</source>
        <translation>加速度传感器。</translation>
    </message>
    <message>
        <source>자이로 센서</source>
        <translation>陀螺仪传感器</translation>
    </message>
    <message>
        <source>자이로스코프입니다.</source>
        <translation>陀螺仪。</translation>
    </message>
    <message>
        <source>걸음 수 센서</source>
        <translation>计步传感器</translation>
    </message>
    <message>
        <source>걸음 수 센서입니다.</source>
        <translation>计步传感器。</translation>
    </message>
    <message>
        <source>지문 센서</source>
        <translation>指纹传感器</translation>
    </message>
    <message>
        <source>지문 센서입니다.</source>
        <translation>指纹传感器。</translation>
    </message>
    <message>
        <source>USB 호스트</source>
        <translation>USB 主机</translation>
    </message>
    <message>
        <source>기기에 USB 장치를 연결해 제어하는 기능입니다.</source>
        <translation>将 USB 设备连接到本设备并进行控制的功能。</translation>
    </message>
    <message>
        <source>테스트 전용 APK 라는 표시입니다.</source>
        <translation>表示这是仅供测试的 APK。</translation>
    </message>
    <message>
        <source>Android Studio 의 Run 으로 만든 APK 에 붙습니다.</source>
        <translation>用 Android Studio 的 Run 生成的 APK 会带有此标记。</translation>
    </message>
    <message>
        <source>adb install -t 로만 설치할 수 있습니다.</source>
        <translation>只能用 adb install -t 安装。</translation>
    </message>
    <message>
        <source>testOnly 앱은 Google Play 에 올릴 수 없습니다.</source>
        <translation>testOnly 应用无法上传到 Google Play。</translation>
    </message>
    <message>
        <source>앱 데이터를 Google 클라우드 백업 · 기기 간 이전으로 복사할 수 있게 하는 설정입니다.</source>
        <translation>允许通过 Google 云备份和设备间迁移复制应用数据的设置。</translation>
    </message>
    <message>
        <source>지정하지 않으면 기본값은 true 입니다.</source>
        <translation>未指定时默认值为 true。</translation>
    </message>
    <message>
        <source>Android 12 부터는 dataExtractionRules 로 클라우드 백업 · 기기 이전 대상을 따로 고를 수 있습니다.</source>
        <translation>从 Android 12 起，可以用 dataExtractionRules 分别选择云备份和设备迁移的对象。</translation>
    </message>
    <message>
        <source>adb backup 은 Android 12 부터 debuggable 앱에서만 동작합니다.</source>
        <translation>从 Android 12 起，adb backup 仅对 debuggable 应用有效。</translation>
    </message>
    <message>
        <source>로그인 토큰 · 암호화 키가 백업되어 다른 기기에 복원되면 오류나 보안 문제가 생길 수 있습니다. 민감한 파일은 백업 규칙에서 빼세요.</source>
        <translation>登录令牌或加密密钥被备份并恢复到其他设备上时，可能会引发错误或安全问题。请将敏感文件从备份规则中排除。</translation>
    </message>
    <message>
        <source>평문 HTTP</source>
        <translation>明文 HTTP</translation>
    </message>
    <message>
        <source>암호화하지 않은 http:// 통신을 허용하는지입니다.</source>
        <translation>是否允许未加密的 http:// 通信。</translation>
    </message>
    <message>
        <source>targetSdk 28 (Android 9) 이상은 기본으로 차단됩니다.</source>
        <translation>targetSdk 28 (Android 9) 及更高版本默认会被阻止。</translation>
    </message>
    <message>
        <source>networkSecurityConfig 가 있으면 그 파일의 도메인별 설정이 우선합니다.</source>
        <translation>如果有 networkSecurityConfig，则以该文件中按网域的设置为准。</translation>
    </message>
    <message>
        <source>개발 서버 때문에 열어 둔 설정이 운영 빌드에 남지 않았는지 확인하세요.</source>
        <translation>请确认为开发服务器而开放的设置没有留在正式版构建中。</translation>
    </message>
    <message>
        <source>평문 통신은 같은 네트워크의 공격자가 내용을 보거나 바꿀 수 있습니다.</source>
        <translation>明文通信可能被同一网络中的攻击者查看或篡改内容。</translation>
    </message>
    <message>
        <source>Android 10 에서 범위 지정 저장소(scoped storage) 적용을 미루는 설정입니다.</source>
        <translation>在 Android 10 上推迟采用分区存储 (scoped storage) 的设置。</translation>
    </message>
    <message>
        <source>targetSdk 29 앱이 Android 10 기기에서만 예전 저장소 방식을 쓰게 합니다.</source>
        <translation>让 targetSdk 29 的应用仅在 Android 10 设备上使用旧的存储方式。</translation>
    </message>
    <message>
        <source>targetSdk 30 이상이면 Android 11 이상 기기에서 무시됩니다.</source>
        <translation>targetSdk 30 及更高版本时，在 Android 11 及更高版本的设备上会被忽略。</translation>
    </message>
    <message>
        <source>설치할 때 네이티브 라이브러리(.so)를 APK 밖으로 풀어 둘지 정하는 설정입니다.</source>
        <translation>决定安装时是否将原生库 (.so) 解压到 APK 之外的设置。</translation>
    </message>
    <message>
        <source>false 이면 .so 를 압축하지 않고 APK 안에 두고 바로 읽어 설치 공간이 줄어듭니다.</source>
        <translation>为 false 时，.so 不压缩地保留在 APK 中并直接读取，可减少安装占用的空间。</translation>
    </message>
    <message>
        <source>대신 APK 파일 크기는 커질 수 있습니다 (Play 는 다운로드 시 따로 압축합니다).</source>
        <translation>但 APK 文件可能会变大（Play 在下载时会另行压缩）。</translation>
    </message>
    <message>
        <source>false 일 때 .so 는 zip 안에서 페이지 경계(16KB)에 정렬되어야 합니다.</source>
        <translation>为 false 时，.so 必须在 zip 中按页面边界 (16KB) 对齐。</translation>
    </message>
    <message>
        <source>딥링크 스킴</source>
        <translation>深层链接 scheme</translation>
    </message>
    <message>
        <source>다른 앱 · 웹에서 이 앱을 열 수 있는 URL 스킴 목록입니다.</source>
        <translation>其他应用或网页可用来打开此应用的 URL scheme 列表。</translation>
    </message>
    <message>
        <source>https 는 App Links (웹사이트 소유 확인) 로 이 앱을 바로 열 때 씁니다.</source>
        <translation>https 用于通过 App Links（网站所有权验证）直接打开此应用。</translation>
    </message>
    <message>
        <source>kakao&lt;앱 키&gt; · naver… 같은 스킴은 소셜 로그인 SDK 가 로그인 결과를 앱으로 돌려받을 때 씁니다.</source>
        <translation>kakao&lt;应用密钥&gt;、naver… 等 scheme 供社交登录 SDK 将登录结果返回给应用。</translation>
    </message>
    <message>
        <source>직접 만든 스킴(myapp://)은 다른 앱이 같은 스킴을 등록할 수 있습니다.</source>
        <translation>自定义的 scheme (myapp://) 可能会被其他应用注册相同的 scheme。</translation>
    </message>
    <message>
        <source>커스텀 스킴으로 인증 코드 · 토큰을 받으면 가로챌 수 있으니, 받은 값은 앱에서 검증하세요.</source>
        <translation>通过自定义 scheme 接收授权码或令牌时可能会被截获，请在应用中验证收到的值。</translation>
    </message>
    <message>
        <source>외부 공개 컴포넌트</source>
        <translation>导出的组件</translation>
    </message>
    <message>
        <source>다른 앱이 직접 실행 · 호출할 수 있는 액티비티 · 서비스 · 리시버 · 프로바이더입니다.</source>
        <translation>其他应用可以直接启动或调用的 Activity、服务、广播接收器和内容提供程序。</translation>
    </message>
    <message>
        <source>exported=true 이거나 intent-filter 가 있는 컴포넌트가 해당합니다.</source>
        <translation>指 exported=true 或带有 intent-filter 的组件。</translation>
    </message>
    <message>
        <source>Android 12 (targetSdk 31) 부터 intent-filter 가 있으면 exported 를 반드시 명시해야 합니다.</source>
        <translation>从 Android 12（targetSdk 31）起，有 intent-filter 时必须明确声明 exported。</translation>
    </message>
    <message>
        <source>권한(android:permission)이 걸려 있으면 그 권한을 가진 앱만 부를 수 있습니다.</source>
        <translation>如果设置了权限 (android:permission)，只有拥有该权限的应用才能调用。</translation>
    </message>
    <message>
        <source>라이브러리(카카오 · 네이버 로그인, Firebase 등)가 추가한 컴포넌트도 섞여 있습니다.</source>
        <translation>其中也包含库（Kakao 和 Naver 登录、Firebase 等）添加的组件。</translation>
    </message>
    <message>
        <source>권한 없이 공개된 컴포넌트는 다른 앱이 보낸 인텐트 값을 검증해야 합니다.</source>
        <translation>无权限公开的组件必须验证其他应用发来的 intent 值。</translation>
    </message>
    <message>
        <source>Java · Kotlin 코드를 Android 실행 형식으로 바꾼 파일입니다.</source>
        <translation>将 Java 和 Kotlin 代码转换为 Android 执行格式的文件。</translation>
    </message>
    <message>
        <source>보통 앱 크기에서 큰 비중을 차지합니다.</source>
        <translation>通常在应用大小中占很大比重。</translation>
    </message>
    <message>
        <source>R8 축소 · 난독화를 켜면 쓰지 않는 코드가 빠져 줄어듭니다.</source>
        <translation>开启 R8 缩减和混淆后，未使用的代码会被移除，从而变小。</translation>
    </message>
    <message>
        <source>리소스</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>이미지 · 레이아웃 · 문자열 같은 앱 리소스입니다.</source>
        <translation>图片、布局、字符串等应用资源。</translation>
    </message>
    <message>
        <source>shrinkResources 를 켜면 쓰지 않는 리소스가 빠집니다.</source>
        <translation>开启 shrinkResources 后，未使用的资源会被移除。</translation>
    </message>
    <message>
        <source>큰 PNG 는 WebP 로 바꾸면 크기가 줄어듭니다.</source>
        <translation>将较大的 PNG 转换为 WebP 可以减小大小。</translation>
    </message>
    <message>
        <source>AAB 는 기기 화면 밀도 · 언어에 맞는 리소스만 내려보냅니다.</source>
        <translation>AAB 只下发与设备屏幕密度和语言相符的资源。</translation>
    </message>
    <message>
        <source>에셋</source>
        <translation>素材资源</translation>
    </message>
    <message>
        <source>앱이 원본 그대로 읽는 파일입니다 (글꼴 · JSON · 웹 파일 등).</source>
        <translation>应用按原样读取的文件（字体、JSON、网页文件等）。</translation>
    </message>
    <message>
        <source>리소스와 달리 축소 · 기기별 분할 대상이 아닙니다.</source>
        <translation>与资源不同，不会被缩减或按设备拆分。</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>위 분류에 들지 않는 파일입니다.</source>
        <translation>不属于上述分类的文件。</translation>
    </message>
    <message>
        <source>라이브러리가 넣은 속성 파일 · 라이선스 파일 등이 포함됩니다.</source>
        <translation>包括库放入的属性文件、许可文件等。</translation>
    </message>
    <message>
        <source>매니페스트</source>
        <translation>清单</translation>
    </message>
    <message>
        <source>패키지 이름 · 권한 · 화면 · 서비스 선언이 담긴 앱 설명 파일입니다.</source>
        <translation>包含软件包名称、权限、界面和服务声明的应用描述文件。</translation>
    </message>
    <message>
        <source>바이너리 XML 로 저장되어 있습니다.</source>
        <translation>以二进制 XML 形式存储。</translation>
    </message>
    <message>
        <source>JAR 서명 파일과 라이브러리 버전 정보입니다.</source>
        <translation>JAR 签名文件和库版本信息。</translation>
    </message>
    <message>
        <source>*.SF · *.RSA · MANIFEST.MF 는 v1(JAR) 서명입니다.</source>
        <translation>*.SF、*.RSA 和 MANIFEST.MF 是 v1 (JAR) 签名。</translation>
    </message>
    <message>
        <source>*.version 파일은 AndroidX · Kotlin 라이브러리 버전 기록입니다.</source>
        <translation>*.version 文件是 AndroidX 和 Kotlin 库的版本记录。</translation>
    </message>
    <message>
        <source>Kotlin 메타데이터</source>
        <translation>Kotlin 元数据</translation>
    </message>
    <message>
        <source>Kotlin 리플렉션 · 표준 라이브러리가 쓰는 메타데이터 파일입니다.</source>
        <translation>Kotlin 反射和标准库使用的元数据文件。</translation>
    </message>
    <message>
        <source>리플렉션을 쓰지 않으면 packaging 설정으로 뺄 수 있습니다.</source>
        <translation>如果不使用反射，可以通过 packaging 设置排除。</translation>
    </message>
    <message>
        <source>번들 메타데이터</source>
        <translation>Bundle 元数据</translation>
    </message>
    <message>
        <source>AAB 에만 있는 부가 파일입니다 (난독화 매핑 · 네이티브 디버그 심볼 등).</source>
        <translation>仅 AAB 中才有的附加文件（混淆映射、原生调试符号等）。</translation>
    </message>
    <message>
        <source>Play Console 이 크래시 스택을 풀 때 쓰며, 사용자 기기에는 내려가지 않습니다.</source>
        <translation>Play 管理中心用它来还原崩溃堆栈，不会下发到用户设备上。</translation>
    </message>
    <message>
        <source>실행 중에 사용자에게 허용을 받아야 하는 위험 권한입니다.</source>
        <translation>运行时必须获得用户允许的危险权限。</translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되는 일반 권한입니다.</source>
        <translation>安装时自动授予的普通权限。</translation>
    </message>
    <message>
        <source>카메라로 사진 · 동영상을 찍거나 QR 코드를 읽을 때 필요한 문구입니다.</source>
        <translation>用相机拍摄照片或视频、扫描二维码时需要的用途说明。</translation>
    </message>
    <message>
        <source>마이크로 소리를 녹음할 때 필요한 문구입니다.</source>
        <translation>用麦克风录音时需要的用途说明。</translation>
    </message>
    <message>
        <source>사진 보관함</source>
        <translation>照片图库</translation>
    </message>
    <message>
        <source>사진 보관함의 사진 · 동영상을 읽을 때 필요한 문구입니다.</source>
        <translation>读取照片图库中的照片和视频时需要的用途说明。</translation>
    </message>
    <message>
        <source>iOS 14 부터 PHPickerViewController 로 고르게 하면 이 권한 없이 사진을 받을 수 있습니다.</source>
        <translation>从 iOS 14 起，让用户通过 PHPickerViewController 选择，即可在没有此权限的情况下获取照片。</translation>
    </message>
    <message>
        <source>사진 저장</source>
        <translation>存储照片</translation>
    </message>
    <message>
        <source>사진 보관함에 사진 · 동영상을 저장할 때 필요한 문구입니다.</source>
        <translation>将照片和视频存储到照片图库时需要的用途说明。</translation>
    </message>
    <message>
        <source>저장만 할 때는 전체 접근 대신 이 키로 추가 권한만 받습니다.</source>
        <translation>只存储时，通过此键只获取添加权限，而不是完全访问权限。</translation>
    </message>
    <message>
        <source>미디어 보관함</source>
        <translation>媒体资料库</translation>
    </message>
    <message>
        <source>Apple Music · 기기의 미디어 보관함에 접근할 때 필요한 문구입니다.</source>
        <translation>访问 Apple Music 和设备的媒体资料库时需要的用途说明。</translation>
    </message>
    <message>
        <source>음성 인식</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <source>음성을 Apple 서버로 보내 글자로 바꿀 때 필요한 문구입니다.</source>
        <translation>将语音发送到 Apple 服务器转换为文字时需要的用途说明。</translation>
    </message>
    <message>
        <source>마이크로 녹음하려면 NSMicrophoneUsageDescription 도 함께 있어야 합니다.</source>
        <translation>要用麦克风录音，还必须同时有 NSMicrophoneUsageDescription。</translation>
    </message>
    <message>
        <source>Face ID 로 인증할 때 필요한 문구입니다.</source>
        <translation>用 Face ID 认证时需要的用途说明。</translation>
    </message>
    <message>
        <source>Touch ID 기기에서는 문구가 없어도 동작하지만, Face ID 기기에서는 없으면 인증이 실패합니다.</source>
        <translation>在 Touch ID 设备上没有用途说明也能运行，但在 Face ID 设备上没有它认证会失败。</translation>
    </message>
    <message>
        <source>동작 및 피트니스</source>
        <translation>运动与健身</translation>
    </message>
    <message>
        <source>걸음 수 · 이동 같은 동작 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation>读取步数、移动等运动数据时需要的用途说明。</translation>
    </message>
    <message>
        <source>건강 데이터 읽기</source>
        <translation>读取健康数据</translation>
    </message>
    <message>
        <source>건강 앱의 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation>读取健康 App 的数据时需要的用途说明。</translation>
    </message>
    <message>
        <source>HealthKit entitlement 도 함께 있어야 합니다.</source>
        <translation>还必须同时有 HealthKit 权利。</translation>
    </message>
    <message>
        <source>건강 데이터 쓰기</source>
        <translation>写入健康数据</translation>
    </message>
    <message>
        <source>건강 앱에 데이터를 기록할 때 필요한 문구입니다.</source>
        <translation>向健康 App 写入数据时需要的用途说明。</translation>
    </message>
    <message>
        <source>SensorKit 으로 연구용 센서 데이터를 읽을 때 필요한 문구입니다.</source>
        <translation>通过 SensorKit 读取研究用传感器数据时需要的用途说明。</translation>
    </message>
    <message>
        <source>Apple 이 승인한 연구 앱에만 SensorKit entitlement 가 주어집니다.</source>
        <translation>只有 Apple 批准的研究类 App 才会获得 SensorKit 权利。</translation>
    </message>
    <message>
        <source>위치 (사용 중)</source>
        <translation>位置（使用期间）</translation>
    </message>
    <message>
        <source>앱을 쓰는 동안 위치를 읽을 때 필요한 문구입니다.</source>
        <translation>在使用 App 期间读取位置时需要的用途说明。</translation>
    </message>
    <message>
        <source>iOS 14 부터 사용자가 정확한 위치 대신 대략적인 위치만 허용할 수 있습니다.</source>
        <translation>从 iOS 14 起，用户可以只允许大致位置，而不是精确位置。</translation>
    </message>
    <message>
        <source>위치 (항상)</source>
        <translation>位置（始终）</translation>
    </message>
    <message>
        <source>앱을 쓰지 않을 때도 위치를 읽을 때 필요한 문구입니다.</source>
        <translation>在不使用 App 时也读取位置时需要的用途说明。</translation>
    </message>
    <message>
        <source>NSLocationWhenInUseUsageDescription 도 함께 있어야 합니다.</source>
        <translation>还必须同时有 NSLocationWhenInUseUsageDescription。</translation>
    </message>
    <message>
        <source>백그라운드 위치를 쓰려면 UIBackgroundModes 의 location 도 필요합니다.</source>
        <translation>要使用后台位置，还需要 UIBackgroundModes 中的 location。</translation>
    </message>
    <message>
        <source>백그라운드 위치가 꼭 필요한 이유가 드러나지 않으면 App Review 에서 거절될 수 있습니다.</source>
        <translation>如果看不出必须使用后台位置的理由，可能会在 App 审核中被拒绝。</translation>
    </message>
    <message>
        <source>위치 (항상 · 구형)</source>
        <translation>位置（始终或旧版）</translation>
    </message>
    <message>
        <source>iOS 10 이하에서 항상 위치를 읽을 때 필요한 문구입니다.</source>
        <translation>在 iOS 10 及更低版本上始终读取位置时需要的用途说明。</translation>
    </message>
    <message>
        <source>iOS 11 부터는 NSLocationAlwaysAndWhenInUseUsageDescription 을 씁니다.</source>
        <translation>从 iOS 11 起改用 NSLocationAlwaysAndWhenInUseUsageDescription。</translation>
    </message>
    <message>
        <source>위치 (구형)</source>
        <translation>位置（旧版）</translation>
    </message>
    <message>
        <source>아주 오래된 iOS 에서 위치를 읽을 때 필요한 문구입니다.</source>
        <translation>在非常旧的 iOS 上读取位置时需要的用途说明。</translation>
    </message>
    <message>
        <source>지금 iOS 에서는 쓰이지 않아 지워도 됩니다.</source>
        <translation>现在的 iOS 已不再使用，可以删除。</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>연락처를 읽거나 바꿀 때 필요한 문구입니다.</source>
        <translation>读取或更改通讯录时需要的用途说明。</translation>
    </message>
    <message>
        <source>iOS 18 부터 사용자가 일부 연락처만 허용할 수 있습니다.</source>
        <translation>从 iOS 18 起，用户可以只允许部分联系人。</translation>
    </message>
    <message>
        <source>캘린더 (구형)</source>
        <translation>日历（旧版）</translation>
    </message>
    <message>
        <source>iOS 16 이하에서 캘린더에 접근할 때 필요한 문구입니다.</source>
        <translation>在 iOS 16 及更低版本上访问日历时需要的用途说明。</translation>
    </message>
    <message>
        <source>iOS 17 부터는 NSCalendarsFullAccessUsageDescription 또는 NSCalendarsWriteOnlyAccessUsageDescription 을 씁니다.</source>
        <translation>从 iOS 17 起改用 NSCalendarsFullAccessUsageDescription 或 NSCalendarsWriteOnlyAccessUsageDescription。</translation>
    </message>
    <message>
        <source>캘린더 (전체 접근)</source>
        <translation>日历（完全访问）</translation>
    </message>
    <message>
        <source>캘린더 일정을 읽고 쓸 때 필요한 문구입니다.</source>
        <translation>读写日历日程时需要的用途说明。</translation>
    </message>
    <message>
        <source>캘린더 (추가만)</source>
        <translation>日历（仅添加）</translation>
    </message>
    <message>
        <source>캘린더에 일정을 추가만 할 때 필요한 문구입니다.</source>
        <translation>只向日历添加日程时需要的用途说明。</translation>
    </message>
    <message>
        <source>미리 알림 (구형)</source>
        <translation>提醒事项（旧版）</translation>
    </message>
    <message>
        <source>iOS 16 이하에서 미리 알림에 접근할 때 필요한 문구입니다.</source>
        <translation>在 iOS 16 及更低版本上访问提醒事项时需要的用途说明。</translation>
    </message>
    <message>
        <source>iOS 17 부터는 NSRemindersFullAccessUsageDescription 을 씁니다.</source>
        <translation>从 iOS 17 起改用 NSRemindersFullAccessUsageDescription。</translation>
    </message>
    <message>
        <source>미리 알림 (전체 접근)</source>
        <translation>提醒事项（完全访问）</translation>
    </message>
    <message>
        <source>미리 알림을 읽고 쓸 때 필요한 문구입니다.</source>
        <translation>读写提醒事项时需要的用途说明。</translation>
    </message>
    <message>
        <source>블루투스 기기를 찾고 연결할 때 필요한 문구입니다.</source>
        <translation>查找并连接蓝牙设备时需要的用途说明。</translation>
    </message>
    <message>
        <source>iOS 13 부터 필요하며, 백그라운드에서 쓰려면 UIBackgroundModes 도 필요합니다.</source>
        <translation>从 iOS 13 起需要，要在后台使用还需要 UIBackgroundModes。</translation>
    </message>
    <message>
        <source>iOS 12 이하에서 블루투스를 쓸 때 필요한 문구입니다.</source>
        <translation>在 iOS 12 及更低版本上使用蓝牙时需要的用途说明。</translation>
    </message>
    <message>
        <source>추적 허용 (ATT)</source>
        <translation>允许跟踪 (ATT)</translation>
    </message>
    <message>
        <source>App Tracking Transparency 로 다른 회사 앱 · 웹사이트에 걸친 추적을 허용받을 때 필요한 문구입니다.</source>
        <translation>通过 App Tracking Transparency 请求用户允许跨其他公司的 App 和网站进行跟踪时所需的用途说明。</translation>
    </message>
    <message>
        <source>허용을 받아야 광고 식별자(IDFA)를 읽을 수 있습니다.</source>
        <translation>获得允许后才能读取广告标识符（IDFA）。</translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보에서도 추적 여부를 맞게 선언해야 합니다.</source>
        <translation>还必须在 App Store Connect 的 App 隐私中如实声明是否进行跟踪。</translation>
    </message>
    <message>
        <source>로컬 네트워크</source>
        <translation>本地网络</translation>
    </message>
    <message>
        <source>같은 네트워크의 기기(프린터 · TV · 개발 서버)를 찾고 연결할 때 필요한 문구입니다.</source>
        <translation>查找并连接同一网络中的设备（打印机、电视、开发服务器）时需要的用途说明。</translation>
    </message>
    <message>
        <source>Bonjour 로 찾는 서비스는 NSBonjourServices 에도 적어야 합니다.</source>
        <translation>通过 Bonjour 查找的服务还必须写入 NSBonjourServices。</translation>
    </message>
    <message>
        <source>NFC 태그를 읽을 때 필요한 문구입니다.</source>
        <translation>读取 NFC 标签时需要的用途说明。</translation>
    </message>
    <message>
        <source>NFC 태그 읽기 entitlement 도 함께 있어야 합니다.</source>
        <translation>还必须同时有 NFC 标签读取权利。</translation>
    </message>
    <message>
        <source>HomeKit 으로 집의 액세서리 데이터에 접근할 때 필요한 문구입니다.</source>
        <translation>通过 HomeKit 访问家中配件数据时需要的用途说明。</translation>
    </message>
    <message>
        <source>Siri 로 앱에 요청을 보낼 때 필요한 문구입니다.</source>
        <translation>通过 Siri 向 App 发送请求时需要的用途说明。</translation>
    </message>
    <message>
        <source>근처 상호작용</source>
        <translation>附近互动</translation>
    </message>
    <message>
        <source>UWB 로 근처 기기와의 거리 · 방향을 잴 때 필요한 문구입니다.</source>
        <translation>通过 UWB 测量与附近设备的距离和方向时需要的用途说明。</translation>
    </message>
    <message>
        <source>집중 모드 상태</source>
        <translation>专注模式状态</translation>
    </message>
    <message>
        <source>사용자의 집중 모드 상태를 읽을 때 필요한 문구입니다.</source>
        <translation>读取用户专注模式状态时需要的用途说明。</translation>
    </message>
    <message>
        <source>팀 ID 와 번들 ID 를 합친 앱 식별자입니다.</source>
        <translation>由团队 ID 和套装 ID 组合而成的 App 标识符。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일의 App ID 와 맞아야 설치됩니다.</source>
        <translation>必须与预配描述文件的 App ID 一致才能安装。</translation>
    </message>
    <message>
        <source>팀 ID</source>
        <translation>团队 ID</translation>
    </message>
    <message>
        <source>앱을 서명한 Apple 개발자 팀의 식별자입니다.</source>
        <translation>为 App 签名的 Apple 开发者团队的标识符。</translation>
    </message>
    <message>
        <source>디버거가 앱에 붙을 수 있게 허용합니다.</source>
        <translation>允许调试器附加到 App。</translation>
    </message>
    <message>
        <source>Development 서명에서는 true, 배포 서명에서는 false 가 정상입니다.</source>
        <translation>Development 签名中为 true、分发签名中为 false 属于正常。</translation>
    </message>
    <message>
        <source>배포 빌드에 true 가 있으면 App Store 업로드가 거절될 수 있습니다.</source>
        <translation>分发构建中有 true 时，App Store 上传可能会被拒绝。</translation>
    </message>
    <message>
        <source>푸시 알림</source>
        <translation>推送通知</translation>
    </message>
    <message>
        <source>푸시 알림(APNs)을 받을 수 있게 하고 서버 환경을 정합니다.</source>
        <translation>允许接收推送通知（APNs），并决定服务器环境。</translation>
    </message>
    <message>
        <source>development 는 sandbox, production 은 운영 APNs 서버를 씁니다.</source>
        <translation>development 使用 sandbox，production 使用正式的 APNs 服务器。</translation>
    </message>
    <message>
        <source>키체인 공유</source>
        <translation>钥匙串共享</translation>
    </message>
    <message>
        <source>같은 팀의 앱 · 확장끼리 키체인 항목을 함께 쓰는 그룹입니다.</source>
        <translation>同一团队的 App 和扩展之间共用钥匙串项目的群组。</translation>
    </message>
    <message>
        <source>그룹 이름 앞에는 팀 ID 가 붙습니다.</source>
        <translation>群组名称前会加上团队 ID。</translation>
    </message>
    <message>
        <source>로그인 정보를 앱과 확장이 함께 쓸 때 필요합니다.</source>
        <translation>App 与扩展共用登录信息时需要。</translation>
    </message>
    <message>
        <source>같은 팀의 앱 · 확장끼리 파일 · UserDefaults 를 함께 쓰는 공유 컨테이너입니다.</source>
        <translation>同一团队的 App 和扩展之间共用文件和 UserDefaults 的共享容器。</translation>
    </message>
    <message>
        <source>위젯 · 공유 확장이 앱과 데이터를 주고받을 때 필요합니다.</source>
        <translation>小组件或共享扩展与 App 交换数据时需要。</translation>
    </message>
    <message>
        <source>웹사이트와 앱을 연결합니다 (유니버설 링크 · 암호 자동 완성 · App Clip).</source>
        <translation>将网站与 App 关联（通用链接、密码自动填充、App Clip）。</translation>
    </message>
    <message>
        <source>applinks: 유니버설 링크 — https 링크를 앱에서 바로 엽니다.</source>
        <translation>applinks：通用链接 — 在 App 中直接打开 https 链接。</translation>
    </message>
    <message>
        <source>webcredentials: 저장된 웹 암호를 앱 로그인에 자동 완성합니다.</source>
        <translation>webcredentials：将存储的网页密码自动填充到 App 登录中。</translation>
    </message>
    <message>
        <source>웹사이트의 /.well-known/apple-app-site-association 파일에 앱이 등록되어 있어야 동작합니다.</source>
        <translation>必须在网站的 /.well-known/apple-app-site-association 文件中登记此 App 才能生效。</translation>
    </message>
    <message>
        <source>Apple ID 로 로그인(Sign in with Apple)을 쓸 수 있게 합니다.</source>
        <translation>允许使用“通过 Apple 登录”(Sign in with Apple)。</translation>
    </message>
    <message>
        <source>다른 소셜 로그인을 제공하는 앱은 App Review 지침상 비슷한 개인정보 보호 로그인을 함께 제공해야 할 수 있습니다.</source>
        <translation>根据 App 审核指南，提供其他社交登录的 App 可能必须同时提供类似的隐私保护登录方式。</translation>
    </message>
    <message>
        <source>iCloud 컨테이너</source>
        <translation>iCloud 容器</translation>
    </message>
    <message>
        <source>CloudKit 으로 데이터를 저장하는 iCloud 컨테이너 목록입니다.</source>
        <translation>通过 CloudKit 存储数据的 iCloud 容器列表。</translation>
    </message>
    <message>
        <source>iCloud 서비스</source>
        <translation>iCloud 服务</translation>
    </message>
    <message>
        <source>앱이 쓰는 iCloud 서비스(CloudKit · iCloud Documents)입니다.</source>
        <translation>App 使用的 iCloud 服务 (CloudKit、iCloud Documents)。</translation>
    </message>
    <message>
        <source>iCloud Drive 컨테이너</source>
        <translation>iCloud 云盘容器</translation>
    </message>
    <message>
        <source>iCloud Drive 에 문서를 저장하는 컨테이너 목록입니다.</source>
        <translation>在 iCloud 云盘中存储文稿的容器列表。</translation>
    </message>
    <message>
        <source>iCloud 키-값 저장소</source>
        <translation>iCloud 键值存储</translation>
    </message>
    <message>
        <source>설정 같은 작은 값을 기기 사이에 동기화하는 iCloud 키-값 저장소입니다.</source>
        <translation>在设备之间同步设置等小数值的 iCloud 键值存储。</translation>
    </message>
    <message>
        <source>Apple Pay 로 실물 상품 · 서비스 결제를 받는 가맹점 ID 목록입니다.</source>
        <translation>通过 Apple Pay 收取实物商品和服务付款的商家 ID 列表。</translation>
    </message>
    <message>
        <source>디지털 상품 판매에 쓰는 인앱 구매(StoreKit)와는 다른 기능입니다. 인앱 구매는 entitlement 가 필요 없습니다.</source>
        <translation>这与用于销售数字商品的 App 内购买项目（StoreKit）是不同的功能。App 内购买项目不需要权利。</translation>
    </message>
    <message>
        <source>건강 앱의 데이터를 읽고 쓸 수 있게 합니다.</source>
        <translation>允许读写健康 App 的数据。</translation>
    </message>
    <message>
        <source>NSHealthShareUsageDescription · NSHealthUpdateUsageDescription 문구도 함께 있어야 합니다.</source>
        <translation>还必须同时提供 NSHealthShareUsageDescription 和 NSHealthUpdateUsageDescription 用途说明。</translation>
    </message>
    <message>
        <source>App Review 는 건강 데이터를 광고 · 데이터 판매에 쓰지 않는지 확인합니다.</source>
        <translation>App 审核会确认健康数据没有被用于广告或数据销售。</translation>
    </message>
    <message>
        <source>HealthKit 추가 접근</source>
        <translation>HealthKit 额外访问</translation>
    </message>
    <message>
        <source>임상 기록 같은 추가 건강 데이터에 접근할 수 있게 합니다.</source>
        <translation>允许访问临床记录等额外的健康数据。</translation>
    </message>
    <message>
        <source>HomeKit 액세서리를 제어할 수 있게 합니다.</source>
        <translation>允许控制 HomeKit 配件。</translation>
    </message>
    <message>
        <source>Wi-Fi 정보 접근</source>
        <translation>Wi-Fi 信息访问</translation>
    </message>
    <message>
        <source>연결된 Wi-Fi 의 이름(SSID)을 읽을 수 있게 합니다.</source>
        <translation>允许读取已连接 Wi-Fi 的名称（SSID）。</translation>
    </message>
    <message>
        <source>iOS 13 부터는 위치 권한도 함께 받아야 값을 읽을 수 있습니다.</source>
        <translation>从 iOS 13 起，还必须同时获得位置权限才能读取该值。</translation>
    </message>
    <message>
        <source>NFC 태그 읽기</source>
        <translation>NFC 标签读取</translation>
    </message>
    <message>
        <source>Core NFC 로 읽을 수 있는 태그 형식(NDEF · TAG)입니다.</source>
        <translation>Core NFC 可读取的标签格式 (NDEF、TAG)。</translation>
    </message>
    <message>
        <source>Info.plist 의 NFCReaderUsageDescription 문구도 함께 있어야 합니다.</source>
        <translation>Info.plist 中还必须同时提供 NFCReaderUsageDescription 用途说明。</translation>
    </message>
    <message>
        <source>Siri · 단축어로 앱 기능을 부를 수 있게 합니다.</source>
        <translation>允许通过 Siri 和快捷指令调用 App 功能。</translation>
    </message>
    <message>
        <source>긴급 알림</source>
        <translation>时间敏感通知</translation>
    </message>
    <message>
        <source>집중 모드 중에도 바로 표시되는 긴급 알림을 보낼 수 있게 합니다.</source>
        <translation>允许发送在专注模式下也会立即显示的时间敏感通知。</translation>
    </message>
    <message>
        <source>사용자가 설정에서 앱마다 긴급 알림을 끌 수 있습니다.</source>
        <translation>用户可以在设置中按 App 关闭时间敏感通知。</translation>
    </message>
    <message>
        <source>커뮤니케이션 알림</source>
        <translation>通信通知</translation>
    </message>
    <message>
        <source>메시지 · 통화 알림에 보낸 사람의 사진을 표시할 수 있게 합니다.</source>
        <translation>允许在消息和通话通知中显示发送者的照片。</translation>
    </message>
    <message>
        <source>App Attest 로 요청이 정품 앱에서 왔는지 서버가 확인할 수 있게 합니다.</source>
        <translation>让服务器能通过 App Attest 确认请求来自正版 App。</translation>
    </message>
    <message>
        <source>TestFlight 베타 리포트</source>
        <translation>TestFlight Beta 版报告</translation>
    </message>
    <message>
        <source>TestFlight 배포용 서명에 붙는 항목입니다.</source>
        <translation>TestFlight 分发用签名中带有的项目。</translation>
    </message>
    <message>
        <source>App Store 배포 프로파일로 서명하면 자동으로 들어갑니다.</source>
        <translation>用 App Store 分发描述文件签名时会自动加入。</translation>
    </message>
    <message>
        <source>App Clip 연결</source>
        <translation>App Clip 关联</translation>
    </message>
    <message>
        <source>이 앱과 함께 배포되는 App Clip 의 식별자입니다.</source>
        <translation>与此 App 一同分发的 App Clip 的标识符。</translation>
    </message>
    <message>
        <source>VPN · 콘텐츠 필터 · DNS 프록시 같은 네트워크 확장을 만들 수 있게 합니다.</source>
        <translation>允许创建 VPN、内容过滤器、DNS 代理等网络扩展。</translation>
    </message>
    <message>
        <source>앱이 직접 VPN 연결을 설정할 수 있게 합니다.</source>
        <translation>允许 App 直接配置 VPN 连接。</translation>
    </message>
    <message>
        <source>데이터 보호</source>
        <translation>数据保护</translation>
    </message>
    <message>
        <source>앱 파일의 기본 암호화 수준입니다.</source>
        <translation>App 文件的默认加密级别。</translation>
    </message>
    <message>
        <source>NSFileProtectionComplete 이면 기기가 잠긴 동안 파일을 읽을 수 없습니다.</source>
        <translation>为 NSFileProtectionComplete 时，设备锁定期间无法读取文件。</translation>
    </message>
    <message>
        <source>Game Center 리더보드 · 업적을 쓸 수 있게 합니다.</source>
        <translation>允许使用 Game Center 排行榜和成就。</translation>
    </message>
    <message>
        <source>Wallet 에 패스(탑승권 · 쿠폰 · 티켓)를 추가할 수 있게 합니다.</source>
        <translation>允许向钱包添加凭证（登机牌、优惠券、门票）。</translation>
    </message>
    <message>
        <source>WeatherKit 으로 날씨 데이터를 받을 수 있게 합니다.</source>
        <translation>允许通过 WeatherKit 获取天气数据。</translation>
    </message>
    <message>
        <source>스크린 타임 API 로 자녀 보호 기능을 만들 수 있게 합니다.</source>
        <translation>允许用屏幕使用时间 API 创建家长控制功能。</translation>
    </message>
    <message>
        <source>배포하려면 Apple 에 따로 신청해 승인받아야 합니다.</source>
        <translation>要分发，必须另行向 Apple 申请并获得批准。</translation>
    </message>
    <message>
        <source>메모리 한도 증가</source>
        <translation>提高内存限制</translation>
    </message>
    <message>
        <source>지원하는 기기에서 앱이 더 많은 메모리를 쓸 수 있게 합니다.</source>
        <translation>允许 App 在支持的设备上使用更多内存。</translation>
    </message>
    <message>
        <source>암호 자동 완성 제공</source>
        <translation>提供密码自动填充</translation>
    </message>
    <message>
        <source>다른 앱의 로그인 화면에 저장된 암호를 채워 주는 암호 관리자 역할을 합니다.</source>
        <translation>作为密码管理器，在其他 App 的登录界面中填充存储的密码。</translation>
    </message>
    <message>
        <source>연락처 메모</source>
        <translation>联系人备注</translation>
    </message>
    <message>
        <source>연락처의 메모 항목까지 읽을 수 있게 합니다.</source>
        <translation>允许读取联系人的备注字段。</translation>
    </message>
    <message>
        <source>Apple 에 따로 신청해 승인받아야 합니다.</source>
        <translation>必须另行向 Apple 申请并获得批准。</translation>
    </message>
    <message>
        <source>무전기 방식 음성 통신(Push to Talk) 기능을 쓸 수 있게 합니다.</source>
        <translation>允许使用对讲机式语音通信 (Push to Talk) 功能。</translation>
    </message>
    <message>
        <source>오디오 · AirPlay</source>
        <translation>音频和 AirPlay</translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 소리를 재생 · 녹음합니다 (음악 · 팟캐스트 · 통화).</source>
        <translation>App 在后台播放或录制声音（音乐、播客、通话）。</translation>
    </message>
    <message>
        <source>위치 업데이트</source>
        <translation>位置更新</translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 계속 위치를 받습니다 (내비게이션 · 운동 기록).</source>
        <translation>App 在后台持续接收位置（导航、运动记录）。</translation>
    </message>
    <message>
        <source>인터넷 전화 앱이 백그라운드에서 통화를 받습니다. 지금은 PushKit · CallKit 과 함께 씁니다.</source>
        <translation>网络电话 App 可在后台接收来电。现在与 PushKit 和 CallKit 配合使用。</translation>
    </message>
    <message>
        <source>백그라운드 가져오기</source>
        <translation>后台获取</translation>
    </message>
    <message>
        <source>시스템이 정한 시점에 앱을 잠깐 깨워 새 데이터를 받게 합니다.</source>
        <translation>在系统决定的时机短暂唤醒 App 以获取新数据。</translation>
    </message>
    <message>
        <source>원격 알림</source>
        <translation>远程通知</translation>
    </message>
    <message>
        <source>푸시 알림(content-available)을 받아 백그라운드에서 데이터를 준비합니다.</source>
        <translation>接收推送通知 (content-available) 并在后台准备数据。</translation>
    </message>
    <message>
        <source>백그라운드 처리</source>
        <translation>后台处理</translation>
    </message>
    <message>
        <source>BGProcessingTask 로 충전 중 등 여유 있을 때 긴 작업을 합니다.</source>
        <translation>通过 BGProcessingTask 在充电等空闲时执行较长的任务。</translation>
    </message>
    <message>
        <source>블루투스 LE 연결</source>
        <translation>蓝牙 LE 连接</translation>
    </message>
    <message>
        <source>백그라운드에서 블루투스 LE 기기와 통신합니다.</source>
        <translation>在后台与蓝牙 LE 设备通信。</translation>
    </message>
    <message>
        <source>블루투스 LE 액세서리 역할</source>
        <translation>蓝牙 LE 配件角色</translation>
    </message>
    <message>
        <source>백그라운드에서 이 기기가 블루투스 LE 신호를 내보냅니다.</source>
        <translation>此设备在后台发出蓝牙 LE 信号。</translation>
    </message>
    <message>
        <source>외부 액세서리</source>
        <translation>外部配件</translation>
    </message>
    <message>
        <source>MFi 외부 액세서리와 백그라운드에서 통신합니다.</source>
        <translation>在后台与 MFi 外部配件通信。</translation>
    </message>
    <message>
        <source>백그라운드에서 근처 기기와의 거리 측정을 이어갑니다.</source>
        <translation>在后台继续测量与附近设备的距离。</translation>
    </message>
    <message>
        <source>백그라운드에서 무전기 방식 음성 통신을 받습니다.</source>
        <translation>在后台接收对讲机式语音通信。</translation>
    </message>
    <message>
        <source>Newsstand (구형)</source>
        <translation>Newsstand（旧版）</translation>
    </message>
    <message>
        <source>예전 Newsstand 잡지 앱용이며 지금은 쓰이지 않습니다.</source>
        <translation>用于旧的 Newsstand 杂志 App，现已不再使用。</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>이메일 주소</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>전화번호</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>실제 주소</source>
        <translation>实际地址</translation>
    </message>
    <message>
        <source>기타 연락처 정보</source>
        <translation>其他联系信息</translation>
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
        <translation>支付信息</translation>
    </message>
    <message>
        <source>신용 정보</source>
        <translation>信用信息</translation>
    </message>
    <message>
        <source>기타 금융 정보</source>
        <translation>其他财务信息</translation>
    </message>
    <message>
        <source>민감한 정보</source>
        <translation>敏感信息</translation>
    </message>
    <message>
        <source>이메일 또는 문자 메시지</source>
        <translation>电子邮件或短信</translation>
    </message>
    <message>
        <source>사진 또는 동영상</source>
        <translation>照片或视频</translation>
    </message>
    <message>
        <source>오디오 데이터</source>
        <translation>音频数据</translation>
    </message>
    <message>
        <source>게임 플레이 콘텐츠</source>
        <translation>游戏内容</translation>
    </message>
    <message>
        <source>고객 지원</source>
        <translation>客户支持</translation>
    </message>
    <message>
        <source>기타 사용자 콘텐츠</source>
        <translation>其他用户内容</translation>
    </message>
    <message>
        <source>방문 기록</source>
        <translation>浏览历史记录</translation>
    </message>
    <message>
        <source>검색 기록</source>
        <translation>搜索历史记录</translation>
    </message>
    <message>
        <source>사용자 ID</source>
        <translation>用户 ID</translation>
    </message>
    <message>
        <source>기기 ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>구입 내역</source>
        <translation>购买历史记录</translation>
    </message>
    <message>
        <source>제품 상호작용</source>
        <translation>产品交互</translation>
    </message>
    <message>
        <source>광고 데이터</source>
        <translation>广告数据</translation>
    </message>
    <message>
        <source>기타 사용 데이터</source>
        <translation>其他使用数据</translation>
    </message>
    <message>
        <source>충돌 데이터</source>
        <translation>崩溃数据</translation>
    </message>
    <message>
        <source>성능 데이터</source>
        <translation>性能数据</translation>
    </message>
    <message>
        <source>기타 진단 데이터</source>
        <translation>其他诊断数据</translation>
    </message>
    <message>
        <source>환경 스캔</source>
        <translation>环境扫描</translation>
    </message>
    <message>
        <source>손</source>
        <translation>手部</translation>
    </message>
    <message>
        <source>머리</source>
        <translation>头部</translation>
    </message>
    <message>
        <source>기타 데이터 유형</source>
        <translation>其他数据类型</translation>
    </message>
    <message>
        <source>파일 타임스탬프</source>
        <translation>文件时间戳</translation>
    </message>
    <message>
        <source>시스템 부팅 시간</source>
        <translation>系统启动时间</translation>
    </message>
    <message>
        <source>디스크 공간</source>
        <translation>磁盘空间</translation>
    </message>
    <message>
        <source>활성 키보드</source>
        <translation>活跃键盘</translation>
    </message>
    <message>
        <source>홈 화면 아이콘 아래에 보이는 이름입니다.</source>
        <translation>显示在主屏幕图标下方的名称。</translation>
    </message>
    <message>
        <source>CFBundleDisplayName 이 없으면 CFBundleName 을 씁니다.</source>
        <translation>没有 CFBundleDisplayName 时使用 CFBundleName。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 앱 이름은 App Store Connect 에서 따로 정합니다.</source>
        <translation>App Store 产品页上的 App 名称在 App Store Connect 中另行设定。</translation>
    </message>
    <message>
        <source>InfoPlist.strings 로 언어마다 다르게 보일 수 있습니다.</source>
        <translation>可以通过 InfoPlist.strings 按语言显示不同的名称。</translation>
    </message>
    <message>
        <source>앱을 구분하는 고유 식별자입니다 (예: com.company.app).</source>
        <translation>区分 App 的唯一标识符（例如：com.company.app）。</translation>
    </message>
    <message>
        <source>Xcode 의 PRODUCT_BUNDLE_IDENTIFIER 에서 정해집니다.</source>
        <translation>由 Xcode 的 PRODUCT_BUNDLE_IDENTIFIER 决定。</translation>
    </message>
    <message>
        <source>App Store Connect 에 등록한 앱의 번들 ID 와 같아야 업로드됩니다.</source>
        <translation>必须与在 App Store Connect 中注册的 App 的套装 ID 一致才能上传。</translation>
    </message>
    <message>
        <source>출시한 뒤에는 바꿀 수 없습니다.</source>
        <translation>发布后无法更改。</translation>
    </message>
    <message>
        <source>사용자에게 보이는 마케팅 버전입니다 (예: 1.2.0).</source>
        <translation>向用户显示的营销版本（例如：1.2.0）。</translation>
    </message>
    <message>
        <source>Xcode 의 MARKETING_VERSION 에서 정해집니다.</source>
        <translation>由 Xcode 的 MARKETING_VERSION 决定。</translation>
    </message>
    <message>
        <source>App Store 에 새 버전을 낼 때마다 이전 버전보다 커야 합니다.</source>
        <translation>每次在 App Store 发布新版本时，都必须比之前的版本大。</translation>
    </message>
    <message>
        <source>같은 버전 안에서 빌드를 구분하는 번호입니다.</source>
        <translation>在同一版本内区分构建版本的编号。</translation>
    </message>
    <message>
        <source>Xcode 의 CURRENT_PROJECT_VERSION 에서 정해집니다.</source>
        <translation>由 Xcode 的 CURRENT_PROJECT_VERSION 决定。</translation>
    </message>
    <message>
        <source>같은 버전으로 App Store Connect 에 다시 올리려면 빌드 번호를 올려야 합니다.</source>
        <translation>要以同一版本再次上传到 App Store Connect，必须提高构建号。</translation>
    </message>
    <message>
        <source>이 앱을 설치할 수 있는 가장 낮은 iOS 버전입니다.</source>
        <translation>可以安装此 App 的最低 iOS 版本。</translation>
    </message>
    <message>
        <source>Xcode 의 iOS Deployment Target 에서 정해집니다.</source>
        <translation>由 Xcode 的 iOS Deployment Target 决定。</translation>
    </message>
    <message>
        <source>이보다 낮은 iOS 기기는 App Store 에서 앱을 받을 수 없습니다.</source>
        <translation>低于此版本的 iOS 设备无法从 App Store 获取此 App。</translation>
    </message>
    <message>
        <source>앱이 지원하는 기기 종류입니다 (1 = iPhone, 2 = iPad).</source>
        <translation>App 支持的设备类型（1 = iPhone，2 = iPad）。</translation>
    </message>
    <message>
        <source>Xcode 의 TARGETED_DEVICE_FAMILY 에서 정해집니다.</source>
        <translation>由 Xcode 的 TARGETED_DEVICE_FAMILY 决定。</translation>
    </message>
    <message>
        <source>iPhone 전용 앱도 iPad 에서 호환 모드로 실행될 수 있습니다.</source>
        <translation>仅限 iPhone 的 App 也可以在 iPad 上以兼容模式运行。</translation>
    </message>
    <message>
        <source>출시 후 지원 기기를 빼는 업데이트는 App Store Connect 에서 막힐 수 있습니다.</source>
        <translation>发布后移除支持设备的更新可能会被 App Store Connect 阻止。</translation>
    </message>
    <message>
        <source>실행 파일에 들어 있는 CPU 아키텍처입니다.</source>
        <translation>可执行文件中包含的 CPU 架构。</translation>
    </message>
    <message>
        <source>iOS 기기용 앱은 arm64 가 정상입니다.</source>
        <translation>iOS 设备用的 App 为 arm64 属于正常。</translation>
    </message>
    <message>
        <source>시뮬레이터용 x86_64 조각이 섞여 있으면 App Store 업로드가 거절됩니다.</source>
        <translation>如果混有模拟器用的 x86_64 切片，App Store 上传会被拒绝。</translation>
    </message>
    <message>
        <source>이 앱을 빌드한 Xcode 버전과 iOS SDK 입니다.</source>
        <translation>构建此 App 的 Xcode 版本和 iOS SDK。</translation>
    </message>
    <message>
        <source>Info.plist 의 DTXcode · DTSDKName 값에서 읽습니다.</source>
        <translation>从 Info.plist 的 DTXcode 和 DTSDKName 值中读取。</translation>
    </message>
    <message>
        <source>App Store Connect 는 정해진 날짜부터 최신 Xcode · SDK 로 만든 빌드만 받습니다.</source>
        <translation>App Store Connect 自规定日期起只接受用最新版 Xcode 和 SDK 生成的构建版本。</translation>
    </message>
    <message>
        <source>앱 번들 안에 함께 들어간 동적 프레임워크 · dylib 목록입니다.</source>
        <translation>一同放入 App 套装中的动态框架和 dylib 列表。</translation>
    </message>
    <message>
        <source>정적 라이브러리는 실행 파일에 합쳐져 여기에 보이지 않습니다.</source>
        <translation>静态库会合并到可执行文件中，因此不会显示在这里。</translation>
    </message>
    <message>
        <source>많을수록 앱 시작이 느려지고 크기가 커집니다.</source>
        <translation>数量越多，App 启动越慢，体积也越大。</translation>
    </message>
    <message>
        <source>위젯 · 알림 서비스 · 공유 확장처럼 앱과 함께 배포되는 확장입니다.</source>
        <translation>小组件、通知服务、共享扩展等与 App 一同分发的扩展。</translation>
    </message>
    <message>
        <source>확장마다 번들 ID 와 프로비저닝 프로파일이 따로 필요합니다.</source>
        <translation>每个扩展都需要各自的套装 ID 和预配描述文件。</translation>
    </message>
    <message>
        <source>확장의 번들 ID 는 앱의 번들 ID 로 시작해야 합니다.</source>
        <translation>扩展的套装 ID 必须以 App 的套装 ID 开头。</translation>
    </message>
    <message>
        <source>앱 번들과 안의 모든 코드가 서명 이후 바뀌지 않았는지 확인한 결과입니다.</source>
        <translation>确认 App 套装及其中的所有代码在签名后未被更改的结果。</translation>
    </message>
    <message>
        <source>서명 뒤에 파일을 고치거나 추가하면 검증이 실패합니다.</source>
        <translation>签名后修改或添加文件会导致验证失败。</translation>
    </message>
    <message>
        <source>안에 든 프레임워크 · 확장도 각각 서명되어 있어야 합니다.</source>
        <translation>其中的框架和扩展也必须分别签名。</translation>
    </message>
    <message>
        <source>「확인 불가」는 검증에 실패했다는 뜻이 아닙니다. codesign 은 macOS 에만 있어 Mac 이 아닌 컴퓨터에서는 확인할 수 없습니다.</source>
        <translation>“无法检查”并不表示验证失败。codesign 仅在 macOS 上提供，因此在非 Mac 的电脑上无法检查。</translation>
    </message>
    <message>
        <source>서명 검증에 실패한 앱은 기기에 설치되지 않고 App Store 업로드도 거절됩니다.</source>
        <translation>签名验证失败的 App 无法安装到设备上，App Store 上传也会被拒绝。</translation>
    </message>
    <message>
        <source>앱을 서명한 인증서 이름입니다.</source>
        <translation>为 App 签名的证书名称。</translation>
    </message>
    <message>
        <source>Apple Development 는 개발용, Apple Distribution (또는 iPhone Distribution) 은 배포용 인증서입니다.</source>
        <translation>Apple Development 是开发用证书，Apple Distribution（或 iPhone Distribution）是分发用证书。</translation>
    </message>
    <message>
        <source>키체인에 인증서와 개인 키가 함께 있어야 이 ID 로 서명할 수 있습니다.</source>
        <translation>钥匙串中必须同时有证书和私钥，才能用此身份签名。</translation>
    </message>
    <message>
        <source>Apple 개발자 계정(팀)을 나타내는 10자리 식별자입니다.</source>
        <translation>表示 Apple 开发者账户（团队）的 10 位标识符。</translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트의 Membership 에서 확인할 수 있습니다.</source>
        <translation>可以在 Apple Developer 网站的 Membership 中查看。</translation>
    </message>
    <message>
        <source>서명 인증서 · 프로파일 · App ID 가 모두 같은 팀이어야 합니다.</source>
        <translation>签名证书、描述文件和 App ID 必须都属于同一团队。</translation>
    </message>
    <message>
        <source>코드 주입 · 메모리 변조를 막는 런타임 보호 옵션입니다.</source>
        <translation>防止代码注入和内存篡改的运行时保护选项。</translation>
    </message>
    <message>
        <source>macOS 앱의 공증(notarization)에 필요한 옵션입니다.</source>
        <translation>macOS App 公证 (notarization) 所需的选项。</translation>
    </message>
    <message>
        <source>iOS 앱은 시스템이 보호하므로 꺼져 있어도 괜찮습니다.</source>
        <translation>iOS App 由系统保护，因此关闭也没有问题。</translation>
    </message>
    <message>
        <source>서명된 실행 파일의 코드 디렉터리 해시입니다.</source>
        <translation>已签名可执行文件的代码目录哈希。</translation>
    </message>
    <message>
        <source>서명된 코드가 조금이라도 바뀌면 값이 달라집니다.</source>
        <translation>已签名的代码哪怕只改动一点，值也会不同。</translation>
    </message>
    <message>
        <source>두 빌드가 같은지 비교할 때 씁니다.</source>
        <translation>用于比较两个构建是否相同。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일</source>
        <translation>预配描述文件</translation>
    </message>
    <message>
        <source>어떤 인증서로 서명한 앱을 어떤 기기에 설치할 수 있는지 Apple 이 허가한 파일입니다.</source>
        <translation>由 Apple 授权的文件，规定用哪个证书签名的 App 可以安装到哪些设备上。</translation>
    </message>
    <message>
        <source>앱 번들 안의 embedded.mobileprovision 에 들어 있습니다.</source>
        <translation>包含在 App 套装中的 embedded.mobileprovision 里。</translation>
    </message>
    <message>
        <source>팀 · App ID · 인증서 · entitlements 와, Development · Ad Hoc 이면 기기 목록을 담습니다.</source>
        <translation>包含团队、App ID、证书和 entitlements，若为 Development 或 Ad Hoc 还包含设备列表。</translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트나 Xcode 자동 서명이 만듭니다.</source>
        <translation>由 Apple Developer 网站或 Xcode 自动签名生成。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일마다 붙는 고유 번호입니다.</source>
        <translation>每个预配描述文件特有的唯一编号。</translation>
    </message>
    <message>
        <source>같은 이름의 프로파일을 다시 만들면 UUID 가 바뀝니다.</source>
        <translation>重新生成同名的描述文件时 UUID 会改变。</translation>
    </message>
    <message>
        <source>Mac 에 설치된 프로파일 파일을 이 UUID 로 찾을 수 있습니다.</source>
        <translation>可以用此 UUID 找到 Mac 上已安装的描述文件。</translation>
    </message>
    <message>
        <source>이 프로파일로 할 수 있는 배포 방식입니다.</source>
        <translation>此描述文件可用的分发方式。</translation>
    </message>
    <message>
        <source>Development: 등록된 기기에서 개발 · 디버깅용.</source>
        <translation>Development：用于在已注册的设备上开发和调试。</translation>
    </message>
    <message>
        <source>Ad Hoc: 등록된 기기(UDID)에 직접 배포 · OTA 설치용.</source>
        <translation>Ad Hoc：用于直接分发到已注册的设备 (UDID) 和 OTA 安装。</translation>
    </message>
    <message>
        <source>Enterprise (In-House): 기업 계정에서 사내 기기 전체에 배포용.</source>
        <translation>Enterprise (In-House)：用于通过企业账户分发到公司内部的所有设备。</translation>
    </message>
    <message>
        <source>App Store: App Store Connect · TestFlight 업로드용 (기기에 직접 설치 불가).</source>
        <translation>App Store：用于上传到 App Store Connect 和 TestFlight（无法直接安装到设备）。</translation>
    </message>
    <message>
        <source>Export 방식과 프로파일 종류가 맞지 않으면 내보내기 · 설치 · 업로드가 실패합니다.</source>
        <translation>Export 方式与描述文件类型不匹配时，导出、安装和上传会失败。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 더 이상 유효하지 않게 되는 날짜입니다.</source>
        <translation>预配描述文件失效的日期。</translation>
    </message>
    <message>
        <source>만료되면 이 프로파일로 서명한 Development · Ad Hoc · Enterprise 앱이 기기에서 실행되지 않습니다.</source>
        <translation>过期后，用此描述文件签名的 Development、Ad Hoc 或 Enterprise App 将无法在设备上运行。</translation>
    </message>
    <message>
        <source>만료 전에 프로파일을 다시 만들어 새로 서명해야 합니다.</source>
        <translation>必须在过期前重新生成描述文件并重新签名。</translation>
    </message>
    <message>
        <source>App Store 로 배포된 앱은 프로파일 만료와 상관없이 계속 실행됩니다.</source>
        <translation>通过 App Store 分发的 App 不受描述文件过期影响，可以继续运行。</translation>
    </message>
    <message>
        <source>이 프로파일로 설치할 수 있게 등록된 기기 수입니다.</source>
        <translation>已注册为可用此描述文件安装的设备数量。</translation>
    </message>
    <message>
        <source>Development · Ad Hoc 프로파일은 여기에 등록된 기기(UDID)에만 설치됩니다.</source>
        <translation>Development 和 Ad Hoc 描述文件只能安装到在此注册的设备 (UDID) 上。</translation>
    </message>
    <message>
        <source>새 기기를 추가하면 프로파일을 다시 만들고 앱을 다시 서명해야 합니다.</source>
        <translation>添加新设备后，必须重新生成描述文件并重新为 App 签名。</translation>
    </message>
    <message>
        <source>Enterprise · App Store 프로파일에는 기기 목록이 없습니다.</source>
        <translation>Enterprise 和 App Store 描述文件中没有设备列表。</translation>
    </message>
    <message>
        <source>프로파일이 허가한 앱 식별자입니다 (팀 ID.번들 ID).</source>
        <translation>描述文件授权的 App 标识符（团队 ID.套装 ID）。</translation>
    </message>
    <message>
        <source>앱의 번들 ID 가 이 App ID 에 맞아야 설치됩니다.</source>
        <translation>App 的套装 ID 必须与此 App ID 相符才能安装。</translation>
    </message>
    <message>
        <source>와일드카드(*) App ID 는 여러 앱에 쓸 수 있지만 푸시 같은 기능은 쓸 수 없습니다.</source>
        <translation>通配符 (*) App ID 可用于多个 App，但无法使用推送等功能。</translation>
    </message>
    <message>
        <source>디버거(Xcode)가 앱 프로세스에 붙을 수 있게 허용하는 entitlement 입니다.</source>
        <translation>允许调试器 (Xcode) 附加到 App 进程的权利。</translation>
    </message>
    <message>
        <source>Development 프로파일로 서명하면 자동으로 true 가 됩니다.</source>
        <translation>用 Development 描述文件签名时会自动变为 true。</translation>
    </message>
    <message>
        <source>배포용 빌드에 true 가 들어가면 App Store 업로드가 거절될 수 있습니다.</source>
        <translation>分发用构建中含有 true 时，App Store 上传可能会被拒绝。</translation>
    </message>
    <message>
        <source>푸시 알림(APNs)이 어느 서버 환경을 쓰는지 나타냅니다.</source>
        <translation>表示推送通知 (APNs) 使用哪个服务器环境。</translation>
    </message>
    <message>
        <source>development 는 APNs sandbox 서버, production 은 운영 서버를 씁니다.</source>
        <translation>development 使用 APNs sandbox 服务器，production 使用正式服务器。</translation>
    </message>
    <message>
        <source>배포 프로파일로 서명하면 production 이 됩니다.</source>
        <translation>用分发描述文件签名时会变为 production。</translation>
    </message>
    <message>
        <source>배포용 빌드가 development 이면 실제 사용자 기기에 푸시 알림이 가지 않습니다.</source>
        <translation>分发用构建为 development 时，推送通知不会送达真实用户的设备。</translation>
    </message>
    <message>
        <source>앱이 쓰도록 허가받은 시스템 기능 목록입니다 (푸시 · App Group · Associated Domains 등).</source>
        <translation>App 获准使用的系统功能列表（推送、App Group、Associated Domains 等）。</translation>
    </message>
    <message>
        <source>코드 서명에 들어 있으며, 프로비저닝 프로파일이 허가한 항목만 쓸 수 있습니다.</source>
        <translation>包含在代码签名中，只能使用预配描述文件授权的项目。</translation>
    </message>
    <message>
        <source>Xcode 의 Signing &amp; Capabilities 에서 켠 기능이 들어갑니다.</source>
        <translation>包含在 Xcode 的 Signing &amp; Capabilities 中开启的功能。</translation>
    </message>
    <message>
        <source>Entitlements 카드에서 항목마다 설명을 볼 수 있습니다.</source>
        <translation>可以在 Entitlements 卡片中查看每个项目的说明。</translation>
    </message>
    <message>
        <source>앱이 수집하는 데이터 · 추적 여부 · 필수 사유 API 사용 이유를 선언한 파일입니다.</source>
        <translation>声明 App 收集的数据、是否跟踪以及需要提供理由的 API 的使用理由的文件。</translation>
    </message>
    <message>
        <source>앱 번들 최상위의 PrivacyInfo.xcprivacy 파일입니다.</source>
        <translation>App 套装顶层的 PrivacyInfo.xcprivacy 文件。</translation>
    </message>
    <message>
        <source>App Store Connect 는 앱과 SDK 의 매니페스트를 모아 개인정보 보고서를 만듭니다.</source>
        <translation>App Store Connect 会汇总 App 和 SDK 的清单，生成隐私报告。</translation>
    </message>
    <message>
        <source>앱 번들 최상위에 PrivacyInfo.xcprivacy 가 없습니다.</source>
        <translation>App 套装顶层没有 PrivacyInfo.xcprivacy。</translation>
    </message>
    <message>
        <source>UserDefaults · 파일 타임스탬프 같은 필수 사유 API 를 쓰면 사용 이유를 선언해야 합니다.</source>
        <translation>使用 UserDefaults、文件时间戳等需要提供理由的 API 时，必须声明使用理由。</translation>
    </message>
    <message>
        <source>프레임워크 안에만 매니페스트가 있는 경우도 이 경고가 뜰 수 있습니다.</source>
        <translation>只有框架中有清单时，也可能出现此警告。</translation>
    </message>
    <message>
        <source>필수 사유 API 를 쓰는데 선언이 없으면 App Store 제출 시 거절 메일을 받을 수 있습니다.</source>
        <translation>使用需要提供理由的 API 却没有声明时，提交到 App Store 时可能会收到拒绝邮件。</translation>
    </message>
    <message>
        <source>런처(홈 화면)에 보이는 앱 이름입니다.</source>
        <translation>启动器（主屏幕）上显示的应用名称。</translation>
    </message>
    <message>
        <source>매니페스트 application 의 android:label 에서 읽습니다.</source>
        <translation>从清单中 application 的 android:label 读取。</translation>
    </message>
    <message>
        <source>strings.xml 로 언어마다 다르게 보일 수 있습니다.</source>
        <translation>可以通过 strings.xml 按语言显示不同的名称。</translation>
    </message>
    <message>
        <source>Play 스토어의 앱 이름은 Play Console 에서 따로 정합니다.</source>
        <translation>Play 商店中的应用名称在 Play 管理中心中另行设定。</translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>软件包名称</translation>
    </message>
    <message>
        <source>build.gradle 의 applicationId 에서 정해집니다.</source>
        <translation>由 build.gradle 的 applicationId 决定。</translation>
    </message>
    <message>
        <source>Google Play 에 한 번 올린 뒤에는 바꿀 수 없습니다.</source>
        <translation>上传到 Google Play 后就无法更改。</translation>
    </message>
    <message>
        <source>같은 패키지 이름의 앱은 같은 서명 키로만 업데이트됩니다.</source>
        <translation>同一软件包名称的应用只能用同一签名密钥更新。</translation>
    </message>
    <message>
        <source>사용자에게 보이는 버전 문자열입니다 (예: 1.2.0).</source>
        <translation>向用户显示的版本字符串（例如：1.2.0）。</translation>
    </message>
    <message>
        <source>build.gradle 의 versionName 에서 정해집니다.</source>
        <translation>由 build.gradle 的 versionName 决定。</translation>
    </message>
    <message>
        <source>설치 · 업데이트 판단에는 쓰이지 않고 화면 표시용입니다.</source>
        <translation>不用于判断安装或更新，仅用于显示。</translation>
    </message>
    <message>
        <source>업데이트 순서를 판단하는 정수 버전입니다.</source>
        <translation>用于判断更新顺序的整数版本。</translation>
    </message>
    <message>
        <source>Google Play 에 올릴 때마다 이전 빌드보다 커야 합니다.</source>
        <translation>每次上传到 Google Play 时，都必须比之前的构建大。</translation>
    </message>
    <message>
        <source>기기에 설치된 것보다 작은 versionCode 는 설치(다운그레이드)되지 않습니다.</source>
        <translation>小于设备上已安装版本的 versionCode 无法安装（降级）。</translation>
    </message>
    <message>
        <source>최댓값은 2100000000 입니다.</source>
        <translation>最大值为 2100000000。</translation>
    </message>
    <message>
        <source>이 앱을 설치할 수 있는 가장 낮은 Android API 레벨입니다.</source>
        <translation>可以安装此应用的最低 Android API 级别。</translation>
    </message>
    <message>
        <source>build.gradle 의 minSdk 에서 정해집니다.</source>
        <translation>由 build.gradle 的 minSdk 决定。</translation>
    </message>
    <message>
        <source>이보다 낮은 Android 기기는 Google Play 에서 설치 대상에서 빠집니다.</source>
        <translation>低于此级别的 Android 设备会被 Google Play 排除在安装范围之外。</translation>
    </message>
    <message>
        <source>라이브러리가 요구하는 minSdk 보다 낮으면 빌드가 실패합니다.</source>
        <translation>低于库要求的 minSdk 时构建会失败。</translation>
    </message>
    <message>
        <source>앱이 어느 Android 버전의 동작 방식에 맞춰 만들어졌는지 나타냅니다.</source>
        <translation>表示应用是按照哪个 Android 版本的行为方式构建的。</translation>
    </message>
    <message>
        <source>높을수록 새 Android 버전의 보안 · 개인정보 제한이 앱에 적용됩니다.</source>
        <translation>数值越高，新 Android 版本的安全和隐私限制就越多地适用于应用。</translation>
    </message>
    <message>
        <source>Google Play 는 신규 앱 · 업데이트에 최근 API 레벨 이상의 targetSdk 를 요구합니다.</source>
        <translation>Google Play 要求新应用和更新的 targetSdk 不低于最近的 API 级别。</translation>
    </message>
    <message>
        <source>앱을 컴파일할 때 쓴 Android SDK 버전입니다.</source>
        <translation>编译应用时使用的 Android SDK 版本。</translation>
    </message>
    <message>
        <source>빌드에만 쓰이며 어느 기기에 설치되는지와는 관계없습니다.</source>
        <translation>仅用于构建，与安装到哪些设备无关。</translation>
    </message>
    <message>
        <source>새 라이브러리는 더 높은 compileSdk 를 요구하기도 합니다.</source>
        <translation>新的库有时会要求更高的 compileSdk。</translation>
    </message>
    <message>
        <source>네이티브 라이브러리(.so)가 들어 있는 CPU 종류입니다.</source>
        <translation>包含原生库 (.so) 的 CPU 类型。</translation>
    </message>
    <message>
        <source>arm64-v8a: 대부분의 최신 Android 폰 (64비트 ARM).</source>
        <translation>arm64-v8a：大多数新款 Android 手机（64 位 ARM）。</translation>
    </message>
    <message>
        <source>armeabi-v7a: 오래된 32비트 ARM 기기.</source>
        <translation>armeabi-v7a：较旧的 32 位 ARM 设备。</translation>
    </message>
    <message>
        <source>x86 · x86_64: 에뮬레이터 · 일부 크롬북.</source>
        <translation>x86 和 x86_64：模拟器和部分 Chromebook。</translation>
    </message>
    <message>
        <source>없으면 Java · Kotlin 코드만 있는 앱이라 모든 기기에서 실행됩니다.</source>
        <translation>没有时表示应用只有 Java 或 Kotlin 代码，可在所有设备上运行。</translation>
    </message>
    <message>
        <source>Google Play 는 네이티브 코드가 있는 앱에 64비트(arm64-v8a) 라이브러리를 요구합니다.</source>
        <translation>Google Play 要求含有原生代码的应用提供 64 位 (arm64-v8a) 库。</translation>
    </message>
    <message>
        <source>Java · Kotlin 코드를 Android 실행 형식으로 바꾼 파일 수입니다.</source>
        <translation>将 Java 和 Kotlin 代码转换为 Android 执行格式的文件数。</translation>
    </message>
    <message>
        <source>메서드가 65,536개를 넘으면 classes2.dex … 로 나뉩니다 (멀티덱스).</source>
        <translation>方法超过 65,536 个时会拆分为 classes2.dex …（multidex）。</translation>
    </message>
    <message>
        <source>R8 축소를 켜면 쓰지 않는 코드가 빠져 줄어듭니다.</source>
        <translation>开启 R8 缩减后，未使用的代码会被移除，从而变小。</translation>
    </message>
    <message>
        <source>리소스에 번역이 들어 있는 언어 수입니다.</source>
        <translation>资源中包含翻译的语言数。</translation>
    </message>
    <message>
        <source>AndroidX · Google Play 서비스 같은 라이브러리의 번역까지 합쳐져 실제보다 많게 나올 수 있습니다.</source>
        <translation>由于会合并 AndroidX、Google Play 服务等库的翻译，可能会显示得比实际多。</translation>
    </message>
    <message>
        <source>build.gradle 의 localeFilters (resourceConfigurations) 로 필요한 언어만 남길 수 있습니다.</source>
        <translation>可以用 build.gradle 的 localeFilters（resourceConfigurations）只保留需要的语言。</translation>
    </message>
    <message>
        <source>홈 화면 아이콘을 눌렀을 때 처음 열리는 화면입니다.</source>
        <translation>点按主屏幕图标时最先打开的界面。</translation>
    </message>
    <message>
        <source>intent-filter 에 MAIN 액션과 LAUNCHER 카테고리가 있는 액티비티입니다.</source>
        <translation>intent-filter 中带有 MAIN 操作和 LAUNCHER 类别的 Activity。</translation>
    </message>
    <message>
        <source>없으면 홈 화면에 아이콘이 생기지 않습니다.</source>
        <translation>没有时主屏幕上不会出现图标。</translation>
    </message>
    <message>
        <source>APK 서명이 올바르고 서명 이후 파일이 바뀌지 않았는지 확인한 결과입니다.</source>
        <translation>确认 APK 签名正确且签名后文件未被更改的结果。</translation>
    </message>
    <message>
        <source>서명 스킴마다 서명과 파일 무결성을 확인합니다.</source>
        <translation>按每种签名方案确认签名和文件完整性。</translation>
    </message>
    <message>
        <source>서명한 뒤에 zipalign 을 하거나 파일을 고치면 검증이 실패합니다.</source>
        <translation>签名后再执行 zipalign 或修改文件会导致验证失败。</translation>
    </message>
    <message>
        <source>서명 검증에 실패한 APK 는 기기에 설치되지 않고 Google Play 에 올릴 수도 없습니다.</source>
        <translation>签名验证失败的 APK 无法安装到设备上，也无法上传到 Google Play。</translation>
    </message>
    <message>
        <source>APK 에 들어 있는 서명 방식입니다.</source>
        <translation>APK 中包含的签名方式。</translation>
    </message>
    <message>
        <source>v1 (JAR 서명): Android 7.0 미만 기기에서 필요합니다.</source>
        <translation>v1（JAR 签名）：Android 7.0 以下的设备需要。</translation>
    </message>
    <message>
        <source>v2: Android 7.0+ · 파일 전체를 서명해 더 빠르고 안전합니다.</source>
        <translation>v2：Android 7.0+，对整个文件签名，更快更安全。</translation>
    </message>
    <message>
        <source>v3: Android 9+ · 서명 키 교체(키 순환) 정보를 담습니다. v3.1 은 Android 13+ 에서 교체된 키를 쓰게 합니다.</source>
        <translation>v3：Android 9+，包含签名密钥轮替信息。v3.1 让 Android 13+ 使用轮替后的密钥。</translation>
    </message>
    <message>
        <source>v4: Android 11+ · 증분 설치(adb install --incremental)용 .idsig 파일로 따로 만듭니다.</source>
        <translation>v4：Android 11+，另行生成用于增量安装（adb install --incremental）的 .idsig 文件。</translation>
    </message>
    <message>
        <source>minSdk 가 24 미만인데 v1 서명이 없으면 오래된 기기에 설치되지 않습니다.</source>
        <translation>minSdk 低于 24 却没有 v1 签名时，无法安装到旧设备上。</translation>
    </message>
    <message>
        <source>AAB (또는 APK v1) 에 들어 있는 JAR 방식 서명 상태입니다.</source>
        <translation>AAB（或 APK v1）中包含的 JAR 方式签名的状态。</translation>
    </message>
    <message>
        <source>AAB 는 JAR 방식으로만 서명되며, Google Play 가 받은 뒤 기기용 APK 를 다시 서명합니다.</source>
        <translation>AAB 只以 JAR 方式签名，Google Play 收到后会为设备用的 APK 重新签名。</translation>
    </message>
    <message>
        <source>META-INF 의 *.SF · *.RSA (또는 *.EC) · MANIFEST.MF 로 이루어집니다.</source>
        <translation>由 META-INF 中的 *.SF、*.RSA（或 *.EC）和 MANIFEST.MF 组成。</translation>
    </message>
    <message>
        <source>서명되지 않았거나 서명이 손상된 AAB 는 Play Console 에 업로드할 수 없습니다.</source>
        <translation>未签名或签名已损坏的 AAB 无法上传到 Play 管理中心。</translation>
    </message>
    <message>
        <source>JDK 의 jarsigner 로 JAR 서명을 다시 확인한 결과입니다.</source>
        <translation>用 JDK 的 jarsigner 再次确认 JAR 签名的结果。</translation>
    </message>
    <message>
        <source>서명 이후 파일이 바뀌지 않았는지 한 번 더 확인합니다.</source>
        <translation>再确认一次签名后文件未被更改。</translation>
    </message>
    <message>
        <source>서명 인증서의 소유자 정보입니다 (CN=이름, O=조직 …).</source>
        <translation>签名证书的所有者信息 (CN=名称, O=组织 …)。</translation>
    </message>
    <message>
        <source>키스토어를 만들 때 입력한 이름 · 조직 · 국가가 들어 있습니다.</source>
        <translation>包含创建密钥库时输入的名称、组织和国家/地区。</translation>
    </message>
    <message>
        <source>CN=Android Debug 이면 Android Studio 가 만든 디버그 키입니다.</source>
        <translation>为 CN=Android Debug 时，是 Android Studio 生成的调试密钥。</translation>
    </message>
    <message>
        <source>서명에 쓴 키가 디버그 키인지, 알고리즘과 길이는 무엇인지 나타냅니다.</source>
        <translation>表示签名所用的密钥是否为调试密钥，以及算法和长度。</translation>
    </message>
    <message>
        <source>디버그 키는 Android Studio 가 PC 마다 자동으로 만든 키입니다.</source>
        <translation>调试密钥是 Android Studio 在每台电脑上自动生成的密钥。</translation>
    </message>
    <message>
        <source>RSA 2048비트 이상이 일반적입니다.</source>
        <translation>通常为 RSA 2048 位或以上。</translation>
    </message>
    <message>
        <source>디버그 키로 서명한 앱은 Google Play 에 올릴 수 없습니다. 릴리스 키스토어로 다시 서명하세요.</source>
        <translation>用调试密钥签名的应用无法上传到 Google Play。请用发布密钥库重新签名。</translation>
    </message>
    <message>
        <source>서명 인증서의 유효 기간 끝 날짜입니다.</source>
        <translation>签名证书有效期的结束日期。</translation>
    </message>
    <message>
        <source>Android 는 설치할 때 인증서 만료일을 확인하지 않지만, 같은 키로 계속 업데이트해야 합니다.</source>
        <translation>Android 在安装时不检查证书的过期日期，但必须一直用同一密钥进行更新。</translation>
    </message>
    <message>
        <source>Google Play 는 업로드 키 · 앱 서명 키가 2033년 10월 22일 이후까지 유효해야 한다고 요구합니다.</source>
        <translation>Google Play 要求上传密钥和应用签名密钥的有效期须晚于 2033 年 10 月 22 日。</translation>
    </message>
    <message>
        <source>키스토어를 만들 때 유효 기간을 25년 이상으로 두는 것이 일반적입니다.</source>
        <translation>创建密钥库时，通常将有效期设为 25 年或以上。</translation>
    </message>
    <message>
        <source>디버거 연결과 run-as 로 앱 내부 데이터 접근을 허용하는 설정입니다.</source>
        <translation>允许调试器连接以及通过 run-as 访问应用内部数据的设置。</translation>
    </message>
    <message>
        <source>debug 빌드 타입은 자동으로 켜집니다.</source>
        <translation>debug 构建类型会自动开启。</translation>
    </message>
    <message>
        <source>릴리스 빌드에는 없어야 합니다.</source>
        <translation>发布构建中不应包含此设置。</translation>
    </message>
    <message>
        <source>debuggable 앱은 Google Play 에 올릴 수 없고, 기기에서 앱 데이터가 쉽게 드러납니다.</source>
        <translation>debuggable 应用无法上传到 Google Play，且设备上的应用数据很容易暴露。</translation>
    </message>
    <message>
        <source>testOnly 앱은 Google Play 에 올릴 수 없습니다. Build › Generate Signed Bundle/APK 로 다시 만드세요.</source>
        <translation>testOnly 应用无法上传到 Google Play。请用 Build › Generate Signed Bundle/APK 重新生成。</translation>
    </message>
    <message>
        <source>R8 · ProGuard 로 바꾼 클래스 · 메서드 이름을 원래 이름으로 되돌리는 매핑 파일이 AAB 에 들어 있는지입니다.</source>
        <translation>AAB 中是否包含将 R8 或 ProGuard 改过的类和方法名称还原为原始名称的映射文件。</translation>
    </message>
    <message>
        <source>들어 있으면 Play Console 이 크래시 · ANR 스택을 원래 이름으로 보여 줍니다.</source>
        <translation>包含时，Play 管理中心会以原始名称显示崩溃和 ANR 堆栈。</translation>
    </message>
    <message>
        <source>없으면 Play Console › App Bundle 탐색기에서 mapping.txt 를 직접 올릴 수 있습니다.</source>
        <translation>没有时，可以在 Play 管理中心 › App Bundle 浏览器中手动上传 mapping.txt。</translation>
    </message>
    <message>
        <source>난독화를 쓰지 않는 앱이면 없어도 됩니다.</source>
        <translation>不使用混淆的应用没有也无妨。</translation>
    </message>
    <message>
        <source>네이티브(.so) 크래시 스택을 함수 이름으로 풀기 위한 심볼 파일이 들어 있는지입니다.</source>
        <translation>是否包含用于将原生 (.so) 崩溃堆栈还原为函数名称的符号文件。</translation>
    </message>
    <message>
        <source>build.gradle 의 ndk.debugSymbolLevel (SYMBOL_TABLE · FULL) 을 설정하면 AAB 에 들어갑니다.</source>
        <translation>在 build.gradle 中设置 ndk.debugSymbolLevel（SYMBOL_TABLE 或 FULL）后，即会包含在 AAB 中。</translation>
    </message>
    <message>
        <source>들어 있으면 Play Console 이 네이티브 크래시 스택을 함수 이름으로 보여 줍니다.</source>
        <translation>包含时，Play 管理中心会以函数名称显示原生崩溃堆栈。</translation>
    </message>
    <message>
        <source>네이티브 코드가 없는 앱이면 없어도 됩니다.</source>
        <translation>没有原生代码的应用没有也无妨。</translation>
    </message>
    <message>
        <source>IPA 에 들어 있는 이름은 홈 화면 아이콘 아래에 보이는 이름입니다.</source>
        <translation>IPA 中的名称是显示在主屏幕图标下方的名称。</translation>
    </message>
    <message>
        <source>App Store 에 보이는 앱 이름은 App Store Connect 에서 따로 정하며 30자까지입니다.</source>
        <translation>App Store 上显示的 App 名称在 App Store Connect 中另行设定，最多 30 个字符。</translation>
    </message>
    <message>
        <source>서명 인증서 · 프로파일에 들어 있는 팀(개발자 계정) 이름입니다.</source>
        <translation>签名证书和描述文件中包含的团队（开发者账户）名称。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지에 개발자 이름으로 표시됩니다.</source>
        <translation>在 App Store 产品页上显示为开发者名称。</translation>
    </message>
    <message>
        <source>개인 계정은 본인 이름, 조직 계정은 등록한 법인 이름이 보입니다.</source>
        <translation>个人账户显示本人姓名，组织账户显示注册的法人名称。</translation>
    </message>
    <message>
        <source>이 IPA 파일의 크기입니다.</source>
        <translation>此 IPA 文件的大小。</translation>
    </message>
    <message>
        <source>App Store 는 앱 시닝(App Thinning)으로 기기에 맞는 리소스 · 아키텍처만 내려보내 실제 다운로드는 더 작습니다.</source>
        <translation>App Store 通过 App 瘦身（App Thinning）只下发适合设备的资源和架构，实际下载会更小。</translation>
    </message>
    <message>
        <source>제품 페이지의 크기는 기기마다 다르게 표시됩니다.</source>
        <translation>产品页上的大小按设备显示不同的值。</translation>
    </message>
    <message>
        <source>App Store Connect › TestFlight 빌드의 &apos;App Store 파일 크기&apos; 에서 기기별 크기를 볼 수 있습니다.</source>
        <translation>可以在 App Store Connect › TestFlight 构建版本的 &apos;App Store 文件大小&apos; 中查看各设备的大小。</translation>
    </message>
    <message>
        <source>IPA 를 풀었을 때 앱 번들(.app) 전체 크기입니다.</source>
        <translation>解压 IPA 后整个 App 套装 (.app) 的大小。</translation>
    </message>
    <message>
        <source>앱 시닝 때문에 기기에서 실제로 차지하는 공간은 이보다 작을 수 있습니다.</source>
        <translation>由于 App 瘦身，设备上实际占用的空间可能比这更小。</translation>
    </message>
    <message>
        <source>앱이 실행 중에 만드는 데이터 · 캐시는 들어가지 않습니다.</source>
        <translation>不包括 App 运行时产生的数据和缓存。</translation>
    </message>
    <message>
        <source>앱의 분류입니다.</source>
        <translation>App 的分类。</translation>
    </message>
    <message>
        <source>App Store 의 카테고리는 App Store Connect 의 앱 정보에서 정합니다.</source>
        <translation>App Store 的类别在 App Store Connect 的 App 信息中设定。</translation>
    </message>
    <message>
        <source>Xcode 의 App Category 설정이 이 값이 됩니다.</source>
        <translation>Xcode 的 App Category 设置会成为此值。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지 &apos;호환성&apos; 에 표시될 기기 · 최소 OS 입니다.</source>
        <translation>将显示在 App Store 产品页“兼容性”中的设备和最低 OS。</translation>
    </message>
    <message>
        <source>UIDeviceFamily 와 MinimumOSVersion 으로 정해집니다.</source>
        <translation>由 UIDeviceFamily 和 MinimumOSVersion 决定。</translation>
    </message>
    <message>
        <source>Apple Silicon Mac · Vision Pro 에서 iPad 앱을 쓸 수 있는지는 App Store Connect 에서 정합니다.</source>
        <translation>能否在 Apple 芯片 Mac 和 Vision Pro 上使用 iPad App，在 App Store Connect 中设定。</translation>
    </message>
    <message>
        <source>앱 번들에 들어 있는 현지화 언어 목록입니다.</source>
        <translation>App 套装中包含的本地化语言列表。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 &apos;언어&apos; 는 앱 번들의 .lproj 폴더를 기준으로 표시됩니다.</source>
        <translation>App Store 产品页的 &apos;语言&apos; 以 App 套装中的 .lproj 文件夹为准显示。</translation>
    </message>
    <message>
        <source>Base.lproj 는 언어가 아니라 기본 리소스라 목록에서 뺍니다.</source>
        <translation>Base.lproj 不是语言而是基础资源，因此不列入列表。</translation>
    </message>
    <message>
        <source>서드파티 SDK 의 번역 폴더가 섞여 실제보다 많게 표시될 수 있습니다.</source>
        <translation>可能混有第三方 SDK 的翻译文件夹，显示得比实际多。</translation>
    </message>
    <message>
        <source>Info.plist 에 적힌 저작권 문구입니다.</source>
        <translation>Info.plist 中写明的版权文字。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 저작권은 App Store Connect 의 &apos;저작권&apos; 항목에서 따로 정합니다.</source>
        <translation>App Store 产品页上的版权在 App Store Connect 的 &apos;版权&apos; 项中另行设定。</translation>
    </message>
    <message>
        <source>이 앱을 설치하려면 기기에 반드시 있어야 하는 기능입니다 (예: arm64, nfc, arkit).</source>
        <translation>要安装此 App，设备上必须具备的功能（例如：arm64、nfc、arkit）。</translation>
    </message>
    <message>
        <source>해당 기능이 없는 기기는 App Store 에서 앱을 받을 수 없습니다.</source>
        <translation>没有该功能的设备无法从 App Store 获取此 App。</translation>
    </message>
    <message>
        <source>대부분의 앱은 arm64 정도만 있으면 충분합니다.</source>
        <translation>大多数 App 只需 arm64 即可。</translation>
    </message>
    <message>
        <source>이미 출시한 앱의 업데이트에서 항목을 추가하면 기존 사용자 기기가 업데이트 대상에서 빠질 수 있어 App Store Connect 에서 거절될 수 있습니다.</source>
        <translation>在已发布 App 的更新中添加项目时，现有用户的设备可能会被排除在更新范围之外，因此可能会被 App Store Connect 拒绝。</translation>
    </message>
    <message>
        <source>프라이버시 매니페스트에서 앱이 사용자를 &apos;추적&apos; 한다고 선언했는지입니다.</source>
        <translation>隐私清单中是否声明 App 会 &apos;跟踪&apos; 用户。</translation>
    </message>
    <message>
        <source>예이면 App Tracking Transparency 허용을 받은 뒤에만 추적해야 합니다.</source>
        <translation>为“是”时，必须在获得 App Tracking Transparency 允许之后才能跟踪。</translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보 &apos;추적&apos; 답변과 맞아야 합니다.</source>
        <translation>必须与 App Store Connect 中 App 隐私的 &apos;跟踪&apos; 回答一致。</translation>
    </message>
    <message>
        <source>추적에 쓰는 인터넷 도메인 목록입니다.</source>
        <translation>用于跟踪的互联网网域列表。</translation>
    </message>
    <message>
        <source>사용자가 추적을 허용하지 않으면 iOS 가 이 도메인으로 가는 연결을 막습니다.</source>
        <translation>用户不允许跟踪时，iOS 会阻止连接到这些网域。</translation>
    </message>
    <message>
        <source>추적에 쓰지 않는 도메인은 넣지 않습니다.</source>
        <translation>不用于跟踪的网域不要加入。</translation>
    </message>
    <message>
        <source>앱과 포함된 SDK 의 프라이버시 매니페스트에 선언된 수집 데이터 유형입니다.</source>
        <translation>在 App 及其包含的 SDK 的隐私清单中声明的收集数据类型。</translation>
    </message>
    <message>
        <source>App Store 제품 페이지의 &apos;앱 개인정보 보호&apos; 는 App Store Connect 에서 답한 내용으로 표시됩니다.</source>
        <translation>App Store 产品页的 &apos;App 隐私&apos; 按在 App Store Connect 中回答的内容显示。</translation>
    </message>
    <message>
        <source>SDK 가 수집하는 데이터도 App Store Connect 에 함께 신고해야 합니다.</source>
        <translation>SDK 收集的数据也必须一并在 App Store Connect 中申报。</translation>
    </message>
    <message>
        <source>사용 이유를 반드시 선언해야 하는 API(Required Reason API) 사용 선언입니다.</source>
        <translation>必须声明使用理由的 API (Required Reason API) 的使用声明。</translation>
    </message>
    <message>
        <source>UserDefaults · 파일 타임스탬프 · 시스템 부팅 시간 · 디스크 공간 · 활성 키보드 API 가 해당합니다.</source>
        <translation>包括 UserDefaults、文件时间戳、系统启动时间、磁盘空间和活跃键盘 API。</translation>
    </message>
    <message>
        <source>Apple 이 정한 사유 코드 중 실제 사용 목적에 맞는 것을 골라야 합니다.</source>
        <translation>必须从 Apple 规定的理由代码中选择符合实际使用目的的代码。</translation>
    </message>
    <message>
        <source>해당 API 를 쓰는데 사유 선언이 없으면 App Store 제출 시 거절될 수 있습니다.</source>
        <translation>使用该 API 却没有理由声明时，提交到 App Store 时可能会被拒绝。</translation>
    </message>
    <message>
        <source>App Tracking Transparency 로 &apos;앱이 다른 회사의 앱 및 웹사이트에 걸친 활동을 추적하도록 허용&apos; 을 묻는지입니다.</source>
        <translation>是否通过 App Tracking Transparency 询问 &apos;允许 App 跟踪你在其他公司的 App 和网站上的活动&apos;。</translation>
    </message>
    <message>
        <source>사용자가 허용하지 않으면 광고 식별자(IDFA)가 0 으로 채워집니다.</source>
        <translation>用户不允许时，广告标识符 (IDFA) 会以 0 填充。</translation>
    </message>
    <message>
        <source>App Store Connect 의 앱 개인정보에서 추적 여부를 맞게 답해야 합니다.</source>
        <translation>必须在 App Store Connect 的 App 隐私中如实回答是否跟踪。</translation>
    </message>
    <message>
        <source>APK · AAB 에 들어 있는 이름은 런처(홈 화면)에 보이는 앱 이름입니다.</source>
        <translation>APK 或 AAB 中的名称是启动器（主屏幕）上显示的应用名称。</translation>
    </message>
    <message>
        <source>Play 스토어에 보이는 앱 이름은 Play Console 의 기본 스토어 등록정보에서 따로 정하며 30자까지입니다.</source>
        <translation>Play 商店上显示的应用名称在 Play 管理中心的主要商品详情中另行设定，最多 30 个字符。</translation>
    </message>
    <message>
        <source>서명 인증서에 들어 있는 소유자(조직 · 이름) 정보입니다.</source>
        <translation>签名证书中包含的所有者（组织、名称）信息。</translation>
    </message>
    <message>
        <source>Play 스토어의 개발자 이름은 Play Console 의 개발자 계정 설정에서 정합니다.</source>
        <translation>Play 商店的开发者名称在 Play 管理中心的开发者账号设置中设定。</translation>
    </message>
    <message>
        <source>인증서의 이름은 사용자에게 보이지 않습니다.</source>
        <translation>证书中的名称不会向用户显示。</translation>
    </message>
    <message>
        <source>이 파일의 크기 또는 기기별 예상 다운로드 크기입니다.</source>
        <translation>此文件的大小或各设备的预计下载大小。</translation>
    </message>
    <message>
        <source>APK 는 파일 크기가 거의 그대로 다운로드 크기입니다.</source>
        <translation>APK 的文件大小基本就是下载大小。</translation>
    </message>
    <message>
        <source>AAB 는 Google Play 가 기기에 맞는 분할 APK 만 내려보내 파일 크기보다 작습니다.</source>
        <translation>AAB 由 Google Play 只下发适合设备的拆分 APK，比文件大小更小。</translation>
    </message>
    <message>
        <source>Play Console › App Bundle 탐색기에서 기기별 다운로드 크기를 볼 수 있습니다.</source>
        <translation>可以在 Play 管理中心 › App Bundle 浏览器中查看各设备的下载大小。</translation>
    </message>
    <message>
        <source>Play 스토어 앱 정보에 &apos;필요한 Android 버전&apos; 으로 표시되는 값입니다.</source>
        <translation>在 Play 商店应用信息中显示为 &apos;需要的 Android 版本&apos; 的值。</translation>
    </message>
    <message>
        <source>minSdk 의 API 레벨을 Android 버전 이름으로 바꾼 값입니다.</source>
        <translation>将 minSdk 的 API 级别转换为 Android 版本名称后的值。</translation>
    </message>
    <message>
        <source>이보다 낮은 기기에서는 Play 스토어에 앱이 보이지 않습니다.</source>
        <translation>低于此版本的设备在 Play 商店中看不到此应用。</translation>
    </message>
    <message>
        <source>매니페스트에 선언된 권한 수입니다.</source>
        <translation>清单中声明的权限数。</translation>
    </message>
    <message>
        <source>Play 스토어 앱 정보의 &apos;앱 권한&apos; 에 표시됩니다.</source>
        <translation>显示在 Play 商店应用信息的 &apos;应用权限&apos; 中。</translation>
    </message>
    <message>
        <source>라이브러리가 선언한 권한도 병합되어 함께 들어갑니다.</source>
        <translation>库声明的权限也会合并进来。</translation>
    </message>
    <message>
        <source>Google Play 결제 라이브러리 권한이 있는지입니다.</source>
        <translation>是否有 Google Play 结算库权限。</translation>
    </message>
    <message>
        <source>Google Play Billing 라이브러리를 넣으면 자동으로 추가됩니다.</source>
        <translation>加入 Google Play Billing 库后会自动添加。</translation>
    </message>
    <message>
        <source>Play 스토어에 &apos;인앱 구매 포함&apos; 으로 표시됩니다.</source>
        <translation>在 Play 商店中显示为 &apos;含应用内购买&apos;。</translation>
    </message>
    <message>
        <source>광고 ID(GAID) 를 읽는 권한이 있는지입니다.</source>
        <translation>是否有读取广告 ID (GAID) 的权限。</translation>
    </message>
    <message>
        <source>targetSdk 33 이상에서 광고 ID 를 읽으려면 이 권한이 필요합니다.</source>
        <translation>在 targetSdk 33 及更高版本上读取广告 ID 时需要此权限。</translation>
    </message>
    <message>
        <source>광고 · 분석 SDK (AdMob · Firebase Analytics 등) 가 자동으로 추가하기도 합니다.</source>
        <translation>广告和分析 SDK（AdMob、Firebase Analytics 等）也可能会自动添加。</translation>
    </message>
    <message>
        <source>리소스에 번역이 들어 있는 언어 목록입니다.</source>
        <translation>资源中包含翻译的语言列表。</translation>
    </message>
    <message>
        <source>Play 스토어의 번역된 스토어 등록정보 언어와는 따로입니다.</source>
        <translation>与 Play 商店中已翻译的商品详情语言是两回事。</translation>
    </message>
    <message>
        <source>라이브러리의 번역까지 합쳐져 실제보다 많게 보일 수 있습니다.</source>
        <translation>由于会合并库的翻译，可能会显示得比实际多。</translation>
    </message>
    <message>
        <source>필수 기기 기능 · ABI · 화면 설정으로 정해지는 설치 대상 기기입니다.</source>
        <translation>由必需的设备功能、ABI 和屏幕设置决定的可安装设备。</translation>
    </message>
    <message>
        <source>Play Console › 기기 카탈로그에서 설치할 수 있는 기기 목록을 볼 수 있습니다.</source>
        <translation>可以在 Play 管理中心 › 设备目录中查看可安装的设备列表。</translation>
    </message>
    <message>
        <source>uses-feature 를 required=false 로 두면 더 많은 기기에 설치됩니다.</source>
        <translation>将 uses-feature 设为 required=false 后，可以安装到更多设备上。</translation>
    </message>
    <message>
        <source>포그라운드 서비스 · %1</source>
        <translation>前台服务 · %1</translation>
    </message>
    <message>
        <source>특정 종류(%1)의 포그라운드 서비스를 실행하는 권한입니다.</source>
        <translation>运行特定类型 (%1) 前台服务的权限。</translation>
    </message>
    <message>
        <source>Android 14 (targetSdk 34) 부터 포그라운드 서비스마다 종류를 선언하고 종류별 권한을 받아야 합니다.</source>
        <translation>从 Android 14（targetSdk 34）起，每个前台服务都必须声明类型并获得相应类型的权限。</translation>
    </message>
    <message>
        <source>설치 시 자동으로 허용되지만, 종류에 따라 위치 · 카메라 같은 실행 중 권한도 함께 필요합니다.</source>
        <translation>安装时会自动授予，但根据类型，还需要位置、相机等运行时权限。</translation>
    </message>
    <message>
        <source>Google Play 는 포그라운드 서비스 사용 목적을 Play Console 에서 신고하도록 요구합니다.</source>
        <translation>Google Play 要求在 Play 管理中心中申报前台服务的使用目的。</translation>
    </message>
    <message>
        <source>앱 내부 리시버 보호 권한</source>
        <translation>应用内部接收器保护权限</translation>
    </message>
    <message>
        <source>AndroidX Core 라이브러리가 자동으로 추가하는 앱 전용 권한입니다.</source>
        <translation>由 AndroidX Core 库自动添加的应用专用权限。</translation>
    </message>
    <message>
        <source>코드로 등록한 브로드캐스트 리시버를 다른 앱이 부르지 못하게 막는 데 씁니다.</source>
        <translation>用于防止其他应用调用通过代码注册的广播接收器。</translation>
    </message>
    <message>
        <source>사용자에게 보이지 않고 신경 쓸 필요가 없습니다.</source>
        <translation>不会向用户显示，无需在意。</translation>
    </message>
    <message>
        <source>런처 아이콘 배지</source>
        <translation>启动器图标角标</translation>
    </message>
    <message>
        <source>제조사 런처(홈 화면)의 앱 아이콘에 읽지 않은 개수 숫자를 표시하는 권한입니다.</source>
        <translation>在厂商启动器（主屏幕）的应用图标上显示未读数量的权限。</translation>
    </message>
    <message>
        <source>ShortcutBadger 같은 배지 라이브러리가 제조사별 권한을 한꺼번에 추가합니다.</source>
        <translation>ShortcutBadger 等角标库会一次性添加各厂商的权限。</translation>
    </message>
    <message>
        <source>설치 시 자동으로 허용되며 사용자에게 묻지 않습니다.</source>
        <translation>安装时会自动授予，不会询问用户。</translation>
    </message>
    <message>
        <source>Android 8.0 부터는 알림 채널의 기본 배지(점)로 대신할 수 있습니다.</source>
        <translation>从 Android 8.0 起，可以用通知渠道的默认角标（圆点）代替。</translation>
    </message>
    <message>
        <source>Google Play 정책상 사용 목적 신고가 필요할 수 있는 권한입니다.</source>
        <translation>根据 Google Play 政策，可能需要申报使用目的的权限。</translation>
    </message>
    <message>
        <source>Play Console 의 권한 선언 양식 · 데이터 보안 섹션에 사용 목적을 적어야 할 수 있습니다.</source>
        <translation>可能需要在 Play 管理中心的权限声明表单和数据安全部分中填写使用目的。</translation>
    </message>
    <message>
        <source>핵심 기능에 꼭 필요한 경우가 아니면 빼는 것이 좋습니다.</source>
        <translation>如果不是核心功能必需，最好移除。</translation>
    </message>
    <message>
        <source>신고 없이 올리거나 목적이 정책에 맞지 않으면 업데이트가 거절될 수 있습니다.</source>
        <translation>未申报就上传，或目的不符合政策时，更新可能会被拒绝。</translation>
    </message>
    <message>
        <source>개인정보 · 기기 기능에 접근하는 위험 권한입니다.</source>
        <translation>访问个人信息和设备功能的危险权限。</translation>
    </message>
    <message>
        <source>Android 6.0 이상에서는 앱이 실행 중에 사용자에게 허용을 받아야 합니다.</source>
        <translation>在 Android 6.0 及更高版本上，应用必须在运行时获得用户允许。</translation>
    </message>
    <message>
        <source>사용자가 거부해도 앱이 동작하도록 만들어야 합니다.</source>
        <translation>必须让应用在用户拒绝时也能正常运行。</translation>
    </message>
    <message>
        <source>개인정보 위험이 낮은 일반 권한입니다.</source>
        <translation>隐私风险较低的普通权限。</translation>
    </message>
    <message>
        <source>설치할 때 자동으로 허용되고 사용자에게 묻지 않습니다.</source>
        <translation>安装时会自动授予，不会询问用户。</translation>
    </message>
    <message>
        <source>라이브러리가 선언한 권한이 병합되어 들어왔을 수도 있습니다.</source>
        <translation>也可能是库声明的权限合并进来的。</translation>
    </message>
    <message>
        <source>앱이나 포함된 라이브러리가 직접 정의한 권한입니다.</source>
        <translation>由应用或其包含的库自行定义的权限。</translation>
    </message>
    <message>
        <source>보통 앱 사이 통신 · SDK 내부 기능을 보호하는 데 씁니다.</source>
        <translation>通常用于保护应用之间的通信和 SDK 内部功能。</translation>
    </message>
    <message>
        <source>보호 수준은 이 권한을 정의한 쪽(&lt;permission&gt; 선언)이 정합니다.</source>
        <translation>保护级别由定义此权限的一方（&lt;permission&gt; 声明）决定。</translation>
    </message>
    <message>
        <source>권한 이름의 앞부분(패키지)을 보면 어느 라이브러리가 추가했는지 짐작할 수 있습니다.</source>
        <translation>从权限名称的前半部分（软件包）可以推测是哪个库添加的。</translation>
    </message>
    <message>
        <source>앱이 사용하는 기기 하드웨어 · 소프트웨어 기능입니다.</source>
        <translation>应用使用的设备硬件和软件功能。</translation>
    </message>
    <message>
        <source>필수 기능이라 이 기능이 없는 기기는 Google Play 에서 설치 대상에서 빠집니다.</source>
        <translation>这是必需功能，没有此功能的设备会被 Google Play 排除在安装范围之外。</translation>
    </message>
    <message>
        <source>선택 기능이라 없는 기기에도 설치됩니다. 앱이 기능 유무를 확인하고 동작해야 합니다.</source>
        <translation>这是可选功能，没有此功能的设备也能安装。应用必须先确认是否有此功能再运行。</translation>
    </message>
    <message>
        <source>「(자동)」 은 매니페스트에 직접 선언하지 않았지만 권한 · 설정 때문에 자동으로 필수가 되었다는 뜻입니다 · 이유: %1</source>
        <translation>“（自动）”表示虽然未在清单中直接声明，但由于权限或设置而自动变为必需 · 原因：%1</translation>
    </message>
    <message>
        <source>필수로 두지 않으려면 &lt;uses-feature android:name=&quot;%1&quot; android:required=&quot;false&quot; /&gt; 를 선언하세요.</source>
        <translation>如果不想设为必需，请声明 &lt;uses-feature android:name=&quot;%1&quot; android:required=&quot;false&quot; /&gt;。</translation>
    </message>
    <message>
        <source>화면 하나를 나타내는 컴포넌트입니다.</source>
        <translation>表示一个界面的组件。</translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 이 화면을 직접 열 수 있습니다.</source>
        <translation>公开时，其他应用可以直接打开此界面。</translation>
    </message>
    <message>
        <source>딥링크 · 로그인 콜백 화면이 대표적입니다.</source>
        <translation>典型的例子是深层链接和登录回调界面。</translation>
    </message>
    <message>
        <source>다른 액티비티를 가리키는 별칭입니다.</source>
        <translation>指向其他 Activity 的别名。</translation>
    </message>
    <message>
        <source>런처 아이콘 바꾸기 · 예전 이름 호환에 씁니다.</source>
        <translation>用于更换启动器图标和兼容旧名称。</translation>
    </message>
    <message>
        <source>공개 여부는 별칭마다 따로 정해집니다.</source>
        <translation>是否公开按每个别名分别设定。</translation>
    </message>
    <message>
        <source>화면 없이 백그라운드에서 동작하는 컴포넌트입니다.</source>
        <translation>没有界面、在后台运行的组件。</translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 바인드 · 시작할 수 있습니다.</source>
        <translation>公开时，其他应用可以绑定或启动。</translation>
    </message>
    <message>
        <source>시스템 바인드 권한(BIND_…)이 걸린 서비스는 시스템만 부를 수 있습니다.</source>
        <translation>设置了系统绑定权限 (BIND_…) 的服务只有系统才能调用。</translation>
    </message>
    <message>
        <source>시스템 · 다른 앱이 보내는 브로드캐스트를 받는 컴포넌트입니다.</source>
        <translation>接收系统或其他应用发送的广播的组件。</translation>
    </message>
    <message>
        <source>공개되어 있으면 다른 앱이 임의의 브로드캐스트를 보낼 수 있습니다.</source>
        <translation>公开时，其他应用可以发送任意广播。</translation>
    </message>
    <message>
        <source>권한이 걸려 있으면 그 권한을 가진 쪽만 보낼 수 있습니다.</source>
        <translation>设置了权限时，只有拥有该权限的一方才能发送。</translation>
    </message>
    <message>
        <source>다른 앱과 데이터 · 파일을 주고받는 컴포넌트입니다.</source>
        <translation>与其他应用交换数据和文件的组件。</translation>
    </message>
    <message>
        <source>FileProvider 처럼 grantUriPermissions 로 필요한 파일만 잠깐 공유하는 것이 안전합니다.</source>
        <translation>像 FileProvider 那样用 grantUriPermissions 只临时共享所需的文件更安全。</translation>
    </message>
    <message>
        <source>공개된 프로바이더는 읽기 · 쓰기 권한을 반드시 확인하세요.</source>
        <translation>对于公开的内容提供程序，请务必检查读写权限。</translation>
    </message>
    <message>
        <source>arm64-v8a: 대부분의 최신 Android 폰 (64비트 ARM) 용입니다.</source>
        <translation>arm64-v8a：用于大多数新款 Android 手机（64 位 ARM）。</translation>
    </message>
    <message>
        <source>armeabi-v7a: 오래된 32비트 ARM 기기용입니다.</source>
        <translation>armeabi-v7a：用于较旧的 32 位 ARM 设备。</translation>
    </message>
    <message>
        <source>x86: 32비트 에뮬레이터 · 일부 오래된 인텔 기기용입니다.</source>
        <translation>x86：用于 32 位模拟器和部分较旧的 Intel 设备。</translation>
    </message>
    <message>
        <source>x86_64: 64비트 에뮬레이터 · 일부 크롬북용입니다.</source>
        <translation>x86_64：用于 64 位模拟器和部分 Chromebook。</translation>
    </message>
    <message>
        <source>ABI 는 네이티브 코드가 동작하는 CPU 종류입니다.</source>
        <translation>ABI 是原生代码运行的 CPU 类型。</translation>
    </message>
    <message>
        <source>C · C++ 로 만든 네이티브 라이브러리(.so) 입니다.</source>
        <translation>用 C 或 C++ 编写的原生库 (.so)。</translation>
    </message>
    <message>
        <source>APK 에는 모든 ABI 가 들어가지만, AAB 로 올리면 Play 가 기기에 맞는 ABI 만 내려보냅니다.</source>
        <translation>APK 中包含所有 ABI，但以 AAB 上传时，Play 只下发适合设备的 ABI。</translation>
    </message>
    <message>
        <source>에뮬레이터용 x86 · x86_64 는 실제 폰 사용자에게는 필요 없습니다.</source>
        <translation>模拟器用的 x86 和 x86_64 对真实手机用户来说并不需要。</translation>
    </message>
    <message>
        <source>Play 앱 서명을 쓰면 사용자가 받는 앱은 Google 의 앱 서명 키로 서명되므로, Play Console › 앱 무결성의 &apos;앱 서명 키 인증서&apos; 지문도 함께 등록해야 합니다.</source>
        <translation>使用 Play 应用签名时，用户获取的应用由 Google 的应用签名密钥签名，因此还必须登记 Play 管理中心 › 应用完整性中“应用签名密钥证书”的指纹。</translation>
    </message>
    <message>
        <source>SHA-256 지문</source>
        <translation>SHA-256 指纹</translation>
    </message>
    <message>
        <source>서명 인증서를 SHA-256 으로 해시한 값입니다.</source>
        <translation>对签名证书进行 SHA-256 哈希后的值。</translation>
    </message>
    <message>
        <source>App Links 의 assetlinks.json · Firebase · Google 로그인에 등록합니다.</source>
        <translation>登记到 App Links 的 assetlinks.json、Firebase 和 Google 登录中。</translation>
    </message>
    <message>
        <source>인증서가 같으면 항상 같은 값입니다.</source>
        <translation>证书相同时，值始终相同。</translation>
    </message>
    <message>
        <source>SHA-1 지문</source>
        <translation>SHA-1 指纹</translation>
    </message>
    <message>
        <source>서명 인증서를 SHA-1 로 해시한 값입니다.</source>
        <translation>对签名证书进行 SHA-1 哈希后的值。</translation>
    </message>
    <message>
        <source>Firebase · Google API 콘솔의 Android OAuth 클라이언트에 등록합니다.</source>
        <translation>登记到 Firebase 和 Google API 控制台的 Android OAuth 客户端中。</translation>
    </message>
    <message>
        <source>MD5 지문</source>
        <translation>MD5 指纹</translation>
    </message>
    <message>
        <source>서명 인증서를 MD5 로 해시한 값입니다.</source>
        <translation>对签名证书进行 MD5 哈希后的值。</translation>
    </message>
    <message>
        <source>예전 API 콘솔 · 일부 오래된 SDK 에서만 씁니다.</source>
        <translation>仅用于旧的 API 控制台和部分较旧的 SDK。</translation>
    </message>
    <message>
        <source>보안상 약한 해시라 새로 등록할 곳에는 SHA-256 을 쓰세요.</source>
        <translation>这是安全性较弱的哈希，新登记时请使用 SHA-256。</translation>
    </message>
    <message>
        <source>키 해시</source>
        <translation>密钥哈希</translation>
    </message>
    <message>
        <source>인증서 SHA-1 값을 Base64 로 바꾼 값입니다.</source>
        <translation>将证书 SHA-1 值转换为 Base64 后的值。</translation>
    </message>
    <message>
        <source>카카오 · 페이스북 SDK 의 앱 설정에 등록합니다.</source>
        <translation>登记到 Kakao 和 Facebook SDK 的应用设置中。</translation>
    </message>
    <message>
        <source>디버그 키 · 릴리스 키 · Play 앱 서명 키 해시를 모두 등록해야 각 빌드에서 로그인이 됩니다.</source>
        <translation>调试密钥、发布密钥和 Play 应用签名密钥的哈希都必须登记，各个构建才能登录。</translation>
    </message>
    <message>
        <source>16KB 페이지 크기</source>
        <translation>16KB 页面大小</translation>
    </message>
    <message>
        <source>Android 15 부터 메모리 페이지가 4KB 가 아니라 16KB 인 기기가 나오며, 네이티브 라이브러리(.so)가 이에 맞게 정렬되어 있어야 합니다.</source>
        <translation>从 Android 15 起，会出现内存页大小为 16KB 而非 4KB 的设备，原生库（.so）必须按此对齐。</translation>
    </message>
    <message>
        <source>ELF 정렬: .so 의 LOAD 세그먼트 정렬이 16KB 이상이어야 합니다. 4KB 로 빌드된 .so 는 16KB 기기에서 로드되지 않아 앱이 종료됩니다.</source>
        <translation>ELF 对齐：.so 的 LOAD 段必须按 16KB 或以上对齐。按 4KB 对齐构建的 .so 在 16KB 设备上无法加载，应用会崩溃。</translation>
    </message>
    <message>
        <source>zip 정렬: 압축하지 않고 저장한 .so 는 APK 안에서 16KB 경계에 놓여야 합니다 (zipalign -P 16).</source>
        <translation>zip 对齐：不压缩存储的 .so 必须位于 APK 中的 16KB 边界上（zipalign -P 16）。</translation>
    </message>
    <message>
        <source>NDK r28 이상은 기본으로 16KB 정렬로 빌드하고, AGP 8.5.1 이상은 zip 정렬을 맞춰 줍니다.</source>
        <translation>NDK r28 及更高版本默认以 16KB 对齐构建，AGP 8.5.1 及更高版本会处理好 zip 对齐。</translation>
    </message>
    <message>
        <source>64비트(arm64-v8a · x86_64) 라이브러리만 검사합니다. 서드파티 SDK 의 .so 는 새 버전으로 올려야 해결됩니다.</source>
        <translation>只检查 64 位（arm64-v8a、x86_64）库。第三方 SDK 的 .so 需要升级到新版本才能解决。</translation>
    </message>
    <message>
        <source>Google Play 는 Android 15 (targetSdk 35) 이상을 대상으로 하는 신규 앱 · 업데이트에 16KB 페이지 크기 지원을 요구합니다.</source>
        <translation>Google Play 要求以 Android 15（targetSdk 35）及更高版本为目标的新应用和更新支持 16KB 页面大小。</translation>
    </message>
    <message>
        <source>사용자에게 권한을 물을 때 이 문구가 시스템 팝업에 표시됩니다.</source>
        <translation>向用户请求权限时，此用途说明会显示在系统弹窗中。</translation>
    </message>
    <message>
        <source>해당 기능을 쓰는데 키가 없으면 앱이 그 순간 강제 종료됩니다.</source>
        <translation>使用相应功能却没有此键时，App 会在那一刻强制退出。</translation>
    </message>
    <message>
        <source>문구가 비었거나 사용 목적이 모호하면 App Review 에서 거절될 수 있습니다.</source>
        <translation>用途说明为空或使用目的含糊时，可能会在 App 审核中被拒绝。</translation>
    </message>
    <message>
        <source>앱이 개인정보 · 기기 기능에 접근할 때 사용자에게 보여 줄 사용 목적 문구입니다.</source>
        <translation>App 访问个人信息或设备功能时向用户显示的使用目的说明。</translation>
    </message>
    <message>
        <source>CarPlay 화면에 앱을 표시하는 권한입니다.</source>
        <translation>在 CarPlay 屏幕上显示 App 的权限。</translation>
    </message>
    <message>
        <source>오디오 · 내비게이션 · 충전 · 주차 같은 앱 종류별로 Apple 에 신청해 승인받아야 합니다.</source>
        <translation>需要按音频、导航、充电、停车等 App 类型向 Apple 申请并获得批准。</translation>
    </message>
    <message>
        <source>앱이 쓰도록 허가받은 시스템 기능(capability)입니다.</source>
        <translation>App 获准使用的系统功能（capability）。</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일이 같은 항목을 허가해야 설치 · 업로드됩니다.</source>
        <translation>预配描述文件必须授权相同的项目才能安装和上传。</translation>
    </message>
    <message>
        <source>앱이 백그라운드에서 계속 실행되도록 선언한 모드입니다.</source>
        <translation>声明让 App 在后台持续运行的模式。</translation>
    </message>
    <message>
        <source>Info.plist 의 UIBackgroundModes 에 선언됩니다.</source>
        <translation>在 Info.plist 的 UIBackgroundModes 中声明。</translation>
    </message>
    <message>
        <source>App Review 는 선언한 백그라운드 모드를 실제로 쓰는지 확인하며, 쓰지 않는 모드가 있으면 거절될 수 있습니다.</source>
        <translation>App 审核会确认声明的后台模式是否真正在使用，有未使用的模式时可能会被拒绝。</translation>
    </message>
</context>
<context>
    <name>InspectionExplanationView</name>
    <message>
        <source>이 산출물</source>
        <translation>此产物</translation>
    </message>
</context>
<context>
    <name>InspectionGroup</name>
    <message>
        <source>프로파일</source>
        <translation>描述文件</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>서명</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>개인정보 · 추적</source>
        <translation>隐私 · 跟踪</translation>
    </message>
    <message>
        <source>구성</source>
        <translation>组成</translation>
    </message>
    <message>
        <source>빌드 보안 설정</source>
        <translation>构建安全设置</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>构建</translation>
    </message>
    <message>
        <source>iOS %1 이상</source>
        <translation>iOS %1 或更高版本</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="vanished">语言 %1 种</translation>
    </message>
    <message>
        <source>%1 이상</source>
        <translation>%1 或更高版本</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1 或更高版本</translation>
    </message>
    <message>
        <source>스킴 %1</source>
        <translation>Scheme %1</translation>
    </message>
    <message>
        <source>디버그</source>
        <translation type="vanished">调试</translation>
    </message>
    <message>
        <source>디버그 키</source>
        <translation>调试密钥</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>%1 过期</translation>
    </message>
    <message>
        <source>권한 요청 %1</source>
        <translation>权限请求 %1</translation>
    </message>
    <message>
        <source>추적 예</source>
        <translation>跟踪：是</translation>
    </message>
    <message>
        <source>추적 아니오</source>
        <translation>跟踪：否</translation>
    </message>
    <message>
        <source>수집 데이터 %1종</source>
        <translation type="vanished">收集的数据 %1 类</translation>
    </message>
    <message>
        <source>권한 %1</source>
        <translation>权限 %1</translation>
    </message>
    <message>
        <source>외부 공개 %1</source>
        <translation>导出 %1</translation>
    </message>
    <message>
        <source>프레임워크 %1</source>
        <translation>框架 %1</translation>
    </message>
    <message>
        <source>앱 확장 %1</source>
        <translation>App 扩展 %1</translation>
    </message>
    <message>
        <source>지원</source>
        <translation type="vanished">支持</translation>
    </message>
    <message>
        <source>16KB 지원</source>
        <translation>支持 16KB</translation>
    </message>
    <message>
        <source>16KB %1</source>
        <translation>16KB %1</translation>
    </message>
    <message>
        <source>앱 · 스토어</source>
        <translation>应用 · 商店</translation>
    </message>
    <message>
        <source>서명 · 프로파일</source>
        <translation>签名 · 描述文件</translation>
    </message>
    <message>
        <source>권한 · 보안</source>
        <translation>权限 · 安全</translation>
    </message>
    <message>
        <source>권한 · 개인정보</source>
        <translation>权限 · 隐私</translation>
    </message>
    <message>
        <source>빌드 · 구성</source>
        <translation>构建 · 组成</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>其他</translation>
    </message>
    <message numerus="yes">
        <source>언어 %n개</source>
        <translation>
            <numerusform>%n 种语言</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>수집 데이터 %n종</source>
        <translation>
            <numerusform>收集的数据 %n 类</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InspectionGroupsLayout</name>
    <message>
        <source>밑줄 친 항목 이름을 누르면 자세한 설명이 나옵니다.</source>
        <translation>点击带下划线的项目名称可查看详细说明。</translation>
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
        <translation>编译 target %1</translation>
    </message>
</context>
<context>
    <name>JobBuildRunner</name>
    <message>
        <source>Archive 진행 중…</source>
        <translation>正在归档…</translation>
    </message>
    <message>
        <source>── IPA 빌드 시작 %1 ──</source>
        <translation>── IPA 构建开始 %1 ──</translation>
    </message>
    <message>
        <source>스킴: %1 · 구성: %2 · %3</source>
        <translation>Scheme：%1 · 配置：%2 · %3</translation>
    </message>
    <message>
        <source>서명: %1</source>
        <translation>签名：%1</translation>
    </message>
    <message>
        <source>IPA 빌드 시작 · %1</source>
        <translation>IPA 构建开始 · %1</translation>
    </message>
    <message>
        <source>Archive 준비 중…</source>
        <translation>正在准备归档…</translation>
    </message>
    <message>
        <source>산출물 파일 이름에 폴더 구분자나 &apos;..&apos; 를 쓸 수 없습니다: %1</source>
        <translation>产物文件名不能包含文件夹分隔符或“..”：%1</translation>
    </message>
    <message>
        <source>프로젝트 폴더가 비었거나 절대 경로가 아니라 빌드 폴더를 만들 수 없습니다: %1</source>
        <translation>项目文件夹为空或不是绝对路径，无法创建构建文件夹：%1</translation>
    </message>
    <message>
        <source>Export 선택: %1 → %2</source>
        <translation>导出选择：%1 → %2</translation>
    </message>
    <message>
        <source>이 컴퓨터에서는 iOS 빌드 도구를 쓸 수 없습니다</source>
        <translation>这台电脑上无法使用 iOS 构建工具</translation>
    </message>
    <message>
        <source>Gradle 빌드 준비 중…</source>
        <translation>正在准备 Gradle 构建…</translation>
    </message>
    <message>
        <source>── %1 빌드 시작 %2 ──</source>
        <translation>── %1 构建开始 %2 ──</translation>
    </message>
    <message>
        <source>모듈: %1 · 변형: %2 · %3</source>
        <translation>模块：%1 · 变体：%2 · %3</translation>
    </message>
    <message>
        <source>서명: 프로젝트 signingConfigs 사용</source>
        <translation>签名：使用项目的 signingConfigs</translation>
    </message>
    <message>
        <source>%1 빌드 시작 · %2</source>
        <translation>%1 构建开始 · %2</translation>
    </message>
    <message>
        <source>Gradle 준비 중…</source>
        <translation>正在准备 Gradle…</translation>
    </message>
    <message>
        <source>Android 빌드 엔진을 쓸 수 없습니다</source>
        <translation>无法使用 Android 构建引擎</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>── 실패 %1 ──</source>
        <translation>── 失败 %1 ──</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>⏹ 사용자가 빌드를 취소했습니다.</source>
        <translation>⏹ 您已取消构建。</translation>
    </message>
    <message>
        <source>작업 종류와 빌드 결과가 맞지 않습니다</source>
        <translation>任务类型与构建结果不符</translation>
    </message>
    <message>
        <source>✅ %1 생성: %2</source>
        <translation>✅ 已生成 %1：%2</translation>
    </message>
    <message>
        <source>── 완료 %1 ──</source>
        <translation>── 完成 %1 ──</translation>
    </message>
    <message>
        <source>⏹ 프로그램을 종료해 빌드를 취소했습니다.</source>
        <translation>⏹ 程序已退出，构建已取消。</translation>
    </message>
    <message>
        <source>(프로젝트 값)</source>
        <translation>（项目中的值）</translation>
    </message>
    <message>
        <source>⚠️ 파일 관리자를 열지 못해 산출물을 보여 주지 못했습니다: %1</source>
        <extracomment>%1 is the artifact&apos;s path.</extracomment>
        <translation>⚠️ 无法打开文件管理器，未能显示产物：%1</translation>
    </message>
</context>
<context>
    <name>JobDeviceLists</name>
    <message>
        <source>기기 설치 도구를 쓸 수 없습니다</source>
        <translation>无法使用设备安装工具</translation>
    </message>
    <message>
        <source>기기 목록을 %1초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.</source>
        <translation type="vanished">未能在 %1 秒内获取设备列表。请检查连接后重试。</translation>
    </message>
    <message numerus="yes">
        <source>기기 목록을 %n초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.</source>
        <translation>
            <numerusform>未能在 %n 秒内获取设备列表。请检查连接后重试。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobHistoryWriter</name>
    <message>
        <source>⚠️ 이력 로그 저장 실패: %1</source>
        <translation>⚠️ 保存历史日志失败：%1</translation>
    </message>
    <message>
        <source>… (로그가 %1 넘어 나머지 출력은 이력에 남기지 않았습니다)</source>
        <translation>…（日志超过 %1，其余输出未保存到历史记录）</translation>
    </message>
</context>
<context>
    <name>JobInspectionRunner</name>
    <message>
        <source>검사: %1</source>
        <translation>检查：%1</translation>
    </message>
    <message>
        <source>산출물 검사가 %1초 안에 끝나지 않아 중단했습니다</source>
        <translation type="vanished">产物检查未在 %1 秒内完成，已中止</translation>
    </message>
    <message>
        <source>산출물 검사 도구를 쓸 수 없습니다</source>
        <translation>无法使用产物检查工具</translation>
    </message>
    <message>
        <source>검사할 수 있는 산출물이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>不是可检查的产物（.ipa、.apk 或 .aab）</translation>
    </message>
    <message>
        <source>검사</source>
        <translation type="vanished">检查</translation>
    </message>
    <message>
        <source>⚠️ 검사 실패: %1</source>
        <translation>⚠️ 检查失败：%1</translation>
    </message>
    <message numerus="yes">
        <source>산출물 검사가 %n초 안에 끝나지 않아 중단했습니다</source>
        <translation>
            <numerusform>产物检查未在 %n 秒内完成，已中止</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobInstallRunner</name>
    <message>
        <source>설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)</source>
        <translation>不是可安装的文件（.ipa、.apk 或 .aab）</translation>
    </message>
    <message>
        <source>bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)</source>
        <translation>bundletool.jar（请在“应用构建 › 工具 › Android SDK · bundletool”中下载）</translation>
    </message>
    <message>
        <source>설치: %1</source>
        <translation>安装：%1</translation>
    </message>
    <message>
        <source>설치</source>
        <translation type="vanished">安装</translation>
    </message>
    <message>
        <source>%1 찾지 못했습니다. 설치 경로를 확인하세요.</source>
        <extracomment>%1 is the tool with its particle: &quot;bundletool.jar (…) 를&quot;.</extracomment>
        <translation>找不到 %1。请检查安装路径。</translation>
    </message>
</context>
<context>
    <name>JobPostProcessing</name>
    <message>
        <source>… (로그가 길어 앞부분이 생략됐습니다 · 마지막 %1자만 남아 있습니다)</source>
        <translation>…（日志过长，已省略开头部分，只保留最后 %1 个字符）</translation>
    </message>
    <message>
        <source>⚠️ App Store 업로드 실패</source>
        <translation>⚠️ App Store 上传失败</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 실패</source>
        <translation>⚠️ Play 上传失败</translation>
    </message>
    <message>
        <source>완료</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Play · 업로드 실패</source>
        <translation>Play · 上传失败</translation>
    </message>
    <message>
        <source>Play %1 · 업로드 실패</source>
        <translation>Play %1 · 上传失败</translation>
    </message>
    <message>
        <source>Play 업로드 건너뜀</source>
        <translation>已跳过 Play 上传</translation>
    </message>
    <message>
        <source>Play 업로드 건너뜀 · %1</source>
        <translation>已跳过 Play 上传：%1</translation>
    </message>
    <message>
        <source>검사 실패 · %1</source>
        <translation>检查失败：%1</translation>
    </message>
    <message>
        <source>복사: %1</source>
        <translation>已复制：%1</translation>
    </message>
    <message>
        <source>⚠️ 검사 결과 저장 실패: %1</source>
        <translation>⚠️ 保存检查结果失败：%1</translation>
    </message>
    <message>
        <source>versionCode 불일치</source>
        <translation>versionCode 不一致</translation>
    </message>
    <message>
        <source>versionName 불일치</source>
        <translation>versionName 不一致</translation>
    </message>
    <message>
        <source>❌ %1하지 않았습니다: %2</source>
        <translation type="vanished">❌ 未%1：%2</translation>
    </message>
    <message>
        <source>⚠️ %1 업로드 실패</source>
        <translation>⚠️ %1 上传失败</translation>
    </message>
    <message>
        <source>⚠️ %1 업로드 건너뜀</source>
        <translation>⚠️ 已跳过 %1 上传</translation>
    </message>
    <message>
        <source>빌드 실패</source>
        <translation>构建失败</translation>
    </message>
    <message>
        <source>⏹ 취소됨</source>
        <translation>⏹ 已取消</translation>
    </message>
    <message>
        <source>설치할 산출물이 없습니다</source>
        <translation>没有可安装的产物</translation>
    </message>
    <message>
        <source>산출물 파일을 찾을 수 없습니다</source>
        <translation>找不到产物文件</translation>
    </message>
    <message>
        <source>(로그 없음)</source>
        <translation>（无日志）</translation>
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
        <translation>正在收集产物…</translation>
    </message>
    <message>
        <source>Gradle 완료 · 산출물 검색 중…</source>
        <translation>Gradle 完成，正在查找产物…</translation>
    </message>
    <message>
        <source>Play 업로드…</source>
        <translation>Play 上传…</translation>
    </message>
    <message>
        <source>빌드 중 · %1 · JDK %2</source>
        <translation>正在构建 · %1 · JDK %2</translation>
    </message>
    <message>
        <source>Archive 완료 · IPA Export 중…</source>
        <translation>归档完成，正在导出 IPA…</translation>
    </message>
    <message>
        <source>App Store 업로드…</source>
        <translation>App Store 上传…</translation>
    </message>
    <message>
        <source>Archive 진행 중…</source>
        <translation>正在归档…</translation>
    </message>
    <message>
        <source>App Store 업로드 건너뜀 · API 키 없음</source>
        <translation>已跳过 App Store 上传 · 没有 API 密钥</translation>
    </message>
    <message>
        <source>App Store 업로드 실패 · API 키 없음</source>
        <translation>App Store 上传失败 · 没有 API 密钥</translation>
    </message>
    <message>
        <source>❌ App Store API 키가 없습니다 · 프로파일 탭 › 프로파일 다운로드에서 팀 키를 추가하세요</source>
        <translation>❌ 没有 App Store API 密钥：请在“描述文件”标签页 › “下载描述文件”中添加团队密钥</translation>
    </message>
    <message>
        <source>※ altool 새 엔진의 앱 조회 오류라 옛 엔진(--use-old-altool)으로 한 번 더 올립니다</source>
        <translation>※ 这是 altool 新引擎的 App 查询错误，将用旧引擎（--use-old-altool）再上传一次</translation>
    </message>
    <message>
        <source>업로드: App Store 업로드 중…</source>
        <translation>上传：正在上传到 App Store…</translation>
    </message>
    <message>
        <source>업로드: Google Play 업로드 중…</source>
        <translation>上传：正在上传到 Google Play…</translation>
    </message>
    <message>
        <source>❌ 설치 실패: </source>
        <translation>❌ 安装失败： </translation>
    </message>
    <message>
        <source>⏹ 설치를 취소했습니다.</source>
        <translation>⏹ 已取消安装。</translation>
    </message>
    <message>
        <source>설치 도구가 예기치 않게 중단됐습니다</source>
        <translation>安装工具意外中止</translation>
    </message>
    <message>
        <source>Android SDK 를 찾지 못했습니다. 앱 빌드 › 도구 › Android SDK 에서 SDK 경로를 확인하세요.</source>
        <translation>找不到 Android SDK。请在“应用构建 › 工具 › Android SDK”中检查 SDK 路径。</translation>
    </message>
    <message>
        <source>App Store 배포용으로 서명한 IPA 는 기기에 직접 설치할 수 없습니다 (Development · Ad Hoc · Enterprise 빌드를 쓰세요)</source>
        <translation>为 App Store 分发签名的 IPA 无法直接安装到设备上（请使用 Development、Ad Hoc 或 Enterprise 构建）</translation>
    </message>
    <message>
        <source>※ 프로젝트 build.gradle 이 버전을 직접 정해 주입한 값(-Pandroid.injected.version.*)이 반영되지 않았습니다 · 파일 이름 · 사이드카는 폼 값 기준입니다</source>
        <translation>※ 项目的 build.gradle 自行设定了版本，注入的值（-Pandroid.injected.version.*）未生效 · 文件名和附属文件以表单中的值为准</translation>
    </message>
    <message>
        <source>같은 산출물의 검사 · 설치 · 업로드가 끝나면 시작합니다</source>
        <translation>在同一产物的检查、安装和上传结束后开始</translation>
    </message>
    <message>
        <source>❌ 검사하지 않았습니다: %1</source>
        <translation>❌ 未检查：%1</translation>
    </message>
    <message>
        <source>❌ 업로드하지 않았습니다: %1</source>
        <translation>❌ 未上传：%1</translation>
    </message>
    <message>
        <source>❌ 설치하지 않았습니다: %1</source>
        <translation>❌ 未安装：%1</translation>
    </message>
    <message>
        <source>Play · 업로드 실패 · %1</source>
        <translation>Play 上传失败：%1</translation>
    </message>
    <message>
        <source>Play %1 · 업로드 실패 · %2</source>
        <translation>Play %1 上传失败：%2</translation>
    </message>
</context>
<context>
    <name>JobQueueFile</name>
    <message>
        <source>작업 목록</source>
        <translation>任务列表</translation>
    </message>
</context>
<context>
    <name>JobQueueFormat</name>
    <message>
        <source>검사 결과가 없습니다. 「검사」로 서명 · 버전 · 권한을 확인할 수 있습니다.</source>
        <translation>没有检查结果。可用“检查”验证签名、版本和权限。</translation>
    </message>
    <message>
        <source>빌드 후 검사가 꺼져 있습니다. 「검사」로 지금 확인할 수 있습니다.</source>
        <translation>构建后检查已关闭。可用“检查”立即验证。</translation>
    </message>
    <message>
        <source>다시 검사 실패 · %1 (아래는 이전 검사 결과)</source>
        <translation>重新检查失败：%1（以下为上次检查的结果）</translation>
    </message>
    <message>
        <source>실행 중</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>설치 중</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <source>업로드 중</source>
        <translation>正在上传</translation>
    </message>
    <message>
        <source>검사 중</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>%1 → 진행 중</source>
        <translation>%1 → 进行中</translation>
    </message>
    <message>
        <source>%1 시작</source>
        <translation>%1 开始</translation>
    </message>
    <message>
        <source>%1 → %2 · 소요 %3</source>
        <translation>%1 → %2 · 耗时 %3</translation>
    </message>
    <message>
        <source>끝난 작업을 목록에서 지웁니다 (설치 · 업로드 중인 작업은 남깁니다)</source>
        <translation>从列表中移除已结束的任务（保留正在安装或上传的任务）</translation>
    </message>
    <message>
        <source>끝난 작업을 목록에서 지웁니다</source>
        <translation>从列表中移除已结束的任务</translation>
    </message>
    <message>
        <source>설치 · 업로드 중인 작업은 지우지 않습니다</source>
        <translation>不会移除正在安装或上传的任务</translation>
    </message>
    <message>
        <source>끝난 작업이 없습니다</source>
        <translation>没有已结束的任务</translation>
    </message>
    <message>
        <source>App Store Connect 에 IPA 를 업로드합니다 (altool · 팀 API 키)</source>
        <translation>将 IPA 上传到 App Store Connect（使用 altool 和团队 API 密钥）</translation>
    </message>
    <message>
        <source>Google Play 에 AAB 를 업로드합니다</source>
        <translation>将 AAB 上传到 Google Play</translation>
    </message>
    <message>
        <source>Google Play %1 트랙에 AAB 를 업로드합니다</source>
        <translation>将 AAB 上传到 Google Play %1 轨道</translation>
    </message>
    <message>
        <source>업로드 중…</source>
        <translation>正在上传…</translation>
    </message>
    <message>
        <source>업로드 안 함</source>
        <translation>不上传</translation>
    </message>
    <message>
        <source>다시 업로드</source>
        <translation>重新上传</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>네이티브 심볼</source>
        <translation>原生符号</translation>
    </message>
    <message>
        <source>설치 페이지</source>
        <translation>安装页面</translation>
    </message>
    <message>
        <source>검사 결과</source>
        <translation>检查结果</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>메타데이터</source>
        <translation>元数据</translation>
    </message>
    <message>
        <source>기기에 설치하는 중입니다</source>
        <translation>正在安装到设备</translation>
    </message>
    <message>
        <source>설치 가능 여부를 확인하는 중입니다</source>
        <translation>正在检查能否安装</translation>
    </message>
    <message>
        <source>연결된 기기에 설치합니다</source>
        <translation>安装到已连接的设备</translation>
    </message>
    <message>
        <source>기기에서 USB 디버깅 허용 창을 승인한 뒤 새로고침하세요.</source>
        <translation>请在设备上批准 USB 调试提示，然后刷新。</translation>
    </message>
    <message>
        <source>USB 케이블을 다시 연결하거나 adb 를 다시 시작한 뒤 새로고침하세요.</source>
        <translation>请重新连接 USB 线或重启 adb，然后刷新。</translation>
    </message>
    <message>
        <source>기기를 다시 연결한 뒤 새로고침하세요.</source>
        <translation>请重新连接设备，然后刷新。</translation>
    </message>
    <message>
        <source>기기 잠금을 풀고 「이 컴퓨터를 신뢰」를 허용한 뒤 새로고침하세요.</source>
        <translation>请解锁设备并允许“信任”，然后刷新。</translation>
    </message>
    <message>
        <source>기기 잠금을 풀고 USB 로 다시 연결한 뒤 새로고침하세요.</source>
        <translation>请解锁设备并通过 USB 重新连接，然后刷新。</translation>
    </message>
    <message>
        <source>USB 디버깅을 켠 기기를 연결하고 기기에서 디버깅을 허용하세요.</source>
        <translation>请连接已开启 USB 调试的设备，并在设备上允许调试。</translation>
    </message>
    <message>
        <source>iOS 17 이상 기기를 USB 로 연결하고 「이 컴퓨터를 신뢰」를 허용하세요.</source>
        <translation>请通过 USB 连接 iOS 17 或更高版本的设备，并允许“信任”。</translation>
    </message>
    <message>
        <source>AAB 는 bundletool 로 universal APK 를 만들어 디버그 키스토어로 서명한 뒤 설치합니다. 서명이 다른 앱이 이미 있으면 먼저 지워야 합니다.</source>
        <translation>对于 AAB，会用 bundletool 生成 universal APK 并以调试密钥库签名后安装。如果设备上已有签名不同的同一应用，需要先将其卸载。</translation>
    </message>
</context>
<context>
    <name>JobQueueInspectionCard</name>
    <message>
        <source>산출물 검사</source>
        <translation>产物检查</translation>
    </message>
    <message>
        <source>검사 중…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>검사가 진행 중입니다</source>
        <translation>检查正在进行</translation>
    </message>
    <message>
        <source>원본 출력 복사</source>
        <translation>复制原始输出</translation>
    </message>
    <message>
        <source>복사할 도구 원문이 없습니다</source>
        <translation>没有可复制的工具原始输出</translation>
    </message>
    <message>
        <source>다시 검사</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>검사 실패 · %1</source>
        <translation>检查失败：%1</translation>
    </message>
    <message>
        <source>원인을 고친 뒤 「다시 검사」로 확인할 수 있습니다.</source>
        <translation>修正原因后，可用“重新检查”确认。</translation>
    </message>
    <message>
        <source>서명 · 버전 · 권한을 확인하는 중…</source>
        <translation>正在检查签名、版本和权限…</translation>
    </message>
    <message>
        <source>검사 시각 %1 · %2</source>
        <translation>检查时间 %1 · %2</translation>
    </message>
    <message>
        <source>산출물의 서명 · 버전 · 권한을 다시 확인하고 %1 새로 씁니다</source>
        <extracomment>%1 is the file with its particle: &quot;inspection.json 을&quot;.</extracomment>
        <translation>重新检查产物的签名、版本和权限，并重写 %1</translation>
    </message>
    <message>
        <source>검사 도구 원문(%1)을 복사합니다</source>
        <translation>复制检查工具的原始输出（%1）</translation>
    </message>
</context>
<context>
    <name>JobQueueInstallPanel</name>
    <message>
        <source>설치 가능 여부를 확인하는 중입니다</source>
        <translation>正在检查能否安装</translation>
    </message>
    <message>
        <source>설치할 기기를 선택하세요</source>
        <translation>请选择要安装到的设备</translation>
    </message>
    <message>
        <source>%1 에 설치합니다</source>
        <translation>安装到 %1</translation>
    </message>
    <message>
        <source>작업이 대기열에서 사라졌습니다.</source>
        <translation>任务已从队列中消失。</translation>
    </message>
    <message>
        <source>기기에 설치</source>
        <translation>安装到设备</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>연결된 기기 목록을 다시 읽습니다</source>
        <translation>重新读取已连接的设备</translation>
    </message>
    <message>
        <source>연결된 기기가 모두 설치할 수 없는 상태입니다. %1</source>
        <translation>所有已连接的设备都无法安装。%1</translation>
    </message>
    <message>
        <source>기기 목록을 불러오는 중…</source>
        <translation>正在加载设备列表…</translation>
    </message>
    <message>
        <source>사용 가능한 기기 없음</source>
        <translation>没有可用的设备</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>기기를 선택하세요</source>
        <translation>请选择设备</translation>
    </message>
    <message>
        <source>설치 중에는 기기를 바꿀 수 없습니다</source>
        <translation>安装期间无法更换设备</translation>
    </message>
    <message>
        <source>설치할 기기를 고르세요</source>
        <translation>请选择要安装到的设备</translation>
    </message>
    <message>
        <source>설치 중…</source>
        <translation>正在安装…</translation>
    </message>
    <message>
        <source>설치 완료</source>
        <translation>安装完成</translation>
    </message>
    <message>
        <source>설치 실패 · 로그를 확인하세요</source>
        <translation>安装失败。请查看日志</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)</source>
        <translation>取消正在进行的设备安装（上传会继续）</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>安装</translation>
    </message>
</context>
<context>
    <name>JobQueueRowDelegate</name>
    <message>
        <source>%1 · 업로드 실패</source>
        <translation>%1 · 上传失败</translation>
    </message>
</context>
<context>
    <name>JobQueueSuccessBox</name>
    <message>
        <source>빌드 성공</source>
        <translation>构建成功</translation>
    </message>
    <message>
        <source>빌드 성공 · 파일 %1개</source>
        <translation type="vanished">构建成功 · 文件 %1 个</translation>
    </message>
    <message>
        <source>검사 탭에서 열기</source>
        <translation>在“产物检查”中打开</translation>
    </message>
    <message>
        <source>이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)</source>
        <translation>在“产物检查”标签页中打开此产物（详细查看签名、权限和设置）</translation>
    </message>
    <message>
        <source>QR 이미지 · %1</source>
        <translation>二维码图片 · %1</translation>
    </message>
    <message>
        <source>OTA 설치</source>
        <translation>OTA 安装</translation>
    </message>
    <message>
        <source>설치 링크 복사</source>
        <translation>复制安装链接</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>진행 중인 %1 업로드를 취소합니다 (기기 설치는 계속됩니다)</source>
        <translation>取消正在进行的 %1 上传（设备安装会继续）</translation>
    </message>
    <message>
        <source>기기에 설치…</source>
        <translation>安装到设备…</translation>
    </message>
    <message>
        <source>설치 중…</source>
        <translation>正在安装…</translation>
    </message>
    <message>
        <source>설치 완료</source>
        <translation>安装完成</translation>
    </message>
    <message>
        <source>설치 실패</source>
        <translation>安装失败</translation>
    </message>
    <message>
        <source>설치 로그</source>
        <translation>安装日志</translation>
    </message>
    <message>
        <source>마지막 설치 로그를 봅니다</source>
        <translation>查看最近一次的安装日志</translation>
    </message>
    <message>
        <source>진행 중인 기기 설치를 취소합니다 (업로드는 계속됩니다)</source>
        <translation>取消正在进行的设备安装（上传会继续）</translation>
    </message>
    <message>
        <source>산출물과 함께 남긴 파일을 모두 %1에서 선택합니다</source>
        <translation>在%1中选中与产物一起保留的所有文件</translation>
    </message>
    <message numerus="yes">
        <source>빌드 성공 · 파일 %n개</source>
        <translation>
            <numerusform>构建成功 · %n 个文件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobQueueView</name>
    <message>
        <source>작업 대기열</source>
        <translation>任务队列</translation>
    </message>
    <message>
        <source>끝난 작업 지우기</source>
        <translation>清除已结束的任务</translation>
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
        <translation>运行中 %1</translation>
    </message>
    <message>
        <source>대기 %1</source>
        <translation>等待中 %1</translation>
    </message>
    <message>
        <source>IPA / APK 생성을 시작하면
여기에 작업이 쌓입니다.</source>
        <translation>开始构建 IPA / APK 后，
任务会显示在这里。</translation>
    </message>
    <message>
        <source>진행 상태</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>로그 복사</source>
        <translation>复制日志</translation>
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
        <translation>版本使用项目值</translation>
    </message>
    <message>
        <source>대기열 추가 %1</source>
        <translation>加入队列 %1</translation>
    </message>
    <message>
        <source>시작 %1</source>
        <translation>开始 %1</translation>
    </message>
    <message>
        <source>종료 %1</source>
        <translation>结束 %1</translation>
    </message>
    <message>
        <source>상세 로그는 「로그 복사」로 확인할 수 있습니다. 끝난 작업의 전체 로그는 히스토리 탭에 저장됩니다.</source>
        <translation>可用“复制日志”查看详细日志。已结束任务的完整日志保存在“历史”标签页中。</translation>
    </message>
    <message>
        <source>빌드 준비 중…</source>
        <translation>正在准备构建…</translation>
    </message>
    <message>
        <source>앞선 작업이 끝나면 시작됩니다.</source>
        <translation>前面的任务结束后开始。</translation>
    </message>
    <message>
        <source>진행 기록이 없습니다.</source>
        <translation>还没有进度记录。</translation>
    </message>
    <message>
        <source>빌드 실패</source>
        <translation>构建失败</translation>
    </message>
    <message>
        <source>에러 로그 전체 복사</source>
        <translation>复制完整错误日志</translation>
    </message>
    <message>
        <source>아카이브</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>아카이브가 없습니다 (지웠거나 옮김)</source>
        <translation>没有归档（已删除或已移动）</translation>
    </message>
    <message>
        <source>프로파일을 바꿔 다시 서명하는 중입니다…</source>
        <translation>正在更换描述文件并重新签名…</translation>
    </message>
    <message>
        <source>다시 서명 취소</source>
        <translation>取消重新签名</translation>
    </message>
    <message>
        <source>아카이브는 끝났고 서명(Export)에서 멈췄습니다. 프로파일만 다시 골라 서명하면 아카이브부터 다시 하지 않아도 됩니다.</source>
        <translation>归档已完成，签名（导出）时停止。只需重新选择描述文件并签名，无需重新归档。</translation>
    </message>
    <message>
        <source>프로파일 골라 다시 서명…</source>
        <translation>选择描述文件重新签名…</translation>
    </message>
    <message>
        <source>아카이브 안의 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다.</source>
        <translation>为归档中的 App 和每个扩展分别选择描述文件，重新生成 IPA。</translation>
    </message>
</context>
<context>
    <name>JobResignRunner</name>
    <message>
        <source>아카이브가 없습니다. 지웠거나 옮겼다면 다시 빌드하세요.</source>
        <translation>没有归档。如果已删除或移动，请重新构建。</translation>
    </message>
    <message>
        <source>같은 IPA 를 만들 작업이 실행 · 대기 중입니다. 그 작업이 끝난 뒤 다시 서명하세요.</source>
        <translation>生成相同 IPA 的任务正在运行或等待。请在该任务结束后重新签名。</translation>
    </message>
    <message>
        <source>다시 서명 중…</source>
        <translation>正在重新签名…</translation>
    </message>
    <message>
        <source>── 다시 서명 %1 ──</source>
        <translation>── 重新签名 %1 ──</translation>
    </message>
    <message>
        <source>Export 선택: %1 → %2</source>
        <translation>导出选择：%1 → %2</translation>
    </message>
    <message>
        <source>아카이브로 다시 서명 · 프로파일 %1개</source>
        <translation type="vanished">从归档重新签名 · 描述文件 %1 个</translation>
    </message>
    <message>
        <source>임시 폴더를 만들지 못했습니다</source>
        <translation>无法创建临时文件夹</translation>
    </message>
    <message>
        <source>✅ IPA 생성 (다시 서명): %1</source>
        <translation>✅ 已生成 IPA（重新签名）：%1</translation>
    </message>
    <message>
        <source>✅ 다시 서명 완료 · %1</source>
        <translation>✅ 重新签名完成 · %1</translation>
    </message>
    <message>
        <source>다시 서명 실패</source>
        <translation>重新签名失败</translation>
    </message>
    <message>
        <source>❌ 다시 서명 실패</source>
        <translation>❌ 重新签名失败</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>실패</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>⏹ 다시 서명을 취소했습니다.</source>
        <translation>⏹ 已取消重新签名。</translation>
    </message>
    <message numerus="yes">
        <source>아카이브로 다시 서명 · 프로파일 %n개</source>
        <translation>
            <numerusform>从归档重新签名 · %n 个描述文件</numerusform>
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
        <translation>%1 失败</translation>
    </message>
    <message>
        <source>%1 실패 · %2</source>
        <translation>%1 失败：%2</translation>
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
        <translation type="vanished">上传</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>JSON 값을 읽지 못했습니다</source>
        <translation>无法读取 JSON 值</translation>
    </message>
    <message>
        <source>키 &quot;%1&quot; 의 값 형식이 맞지 않습니다</source>
        <translation>键“%1”的值类型不正确</translation>
    </message>
    <message>
        <source>키 &quot;%1&quot; 의 값을 알 수 없습니다: %2</source>
        <translation>键“%1”的值未知：%2</translation>
    </message>
    <message>
        <source>필수 키 %1 없습니다</source>
        <extracomment>%1 is the key in quotes with its particle: &quot;&quot;name&quot; 이&quot;.</extracomment>
        <translation>缺少必需的键 %1</translation>
    </message>
</context>
<context>
    <name>KeyGuide</name>
    <message>
        <source>단계를 누르면 자세한 설명과 바로 가는 버튼이 펼쳐집니다.</source>
        <translation>点击步骤可展开详细说明和直达按钮。</translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation>
            <numerusform>%n 个步骤中已确认 %1 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeySetupCheck</name>
    <message>
        <source>Issuer ID 와 Key ID 를 모두 넣으세요. Issuer ID 는 팀 키 목록 위쪽, Key ID 는 키 줄 옆에 있습니다.</source>
        <translation>请同时输入 Issuer ID 和密钥 ID。Issuer ID 位于团队密钥列表上方，密钥 ID 位于密钥所在行旁边。</translation>
    </message>
    <message>
        <source>내려받은 .p8 파일을 고르세요.</source>
        <translation>请选择下载的 .p8 文件。</translation>
    </message>
    <message>
        <source>.p8 파일을 읽지 못했거나 올바른 키가 아닙니다. App Store Connect 에서 받은 AuthKey_&lt;Key ID&gt;.p8 를 고르세요.</source>
        <translation>无法读取 .p8 文件，或不是有效的密钥。请选择从 App Store Connect 下载的 AuthKey_&lt;Key ID&gt;.p8。</translation>
    </message>
    <message>
        <source>키 역할이 모자라 앱 목록도 볼 수 없습니다. 「Admin」 또는 「App Manager」 역할로 키를 새로 만드세요.</source>
        <translation>密钥的角色权限不足，连 App 列表都无法查看。请用“管理”或“App 管理”角色重新创建密钥。</translation>
    </message>
    <message>
        <source>Apple 이 이 키를 받아 주지 않습니다. Issuer ID 가 이 키가 있는 팀의 값인지, Key ID 가 파일 이름과 같은지, 개인 키가 아니라 팀 키인지, 키가 폐기되지 않았는지 확인하세요.</source>
        <translation>Apple 不接受此密钥。请确认 Issuer ID 属于该密钥所在的团队、密钥 ID 与文件名一致、是团队密钥而非个人密钥，以及密钥未被撤销。</translation>
    </message>
    <message>
        <source>인증은 됐지만 이 팀에 앱이 아직 없습니다.</source>
        <translation>已通过认证，但此团队还没有 App。</translation>
    </message>
    <message>
        <source>프로파일 조회 · 업로드 모두 됩니다.</source>
        <translation>读取描述文件和上传均可使用。</translation>
    </message>
    <message>
        <source>업로드 · TestFlight 는 되지만 프로파일 받기에는 「Admin」 역할이 필요합니다.</source>
        <translation>上传和 TestFlight 可以使用，但下载描述文件需要“管理”角色。</translation>
    </message>
    <message>
        <source>Google 이 이 키를 받아 주지 않습니다. 키가 삭제 · 비활성화되었거나 Mac 시간이 틀렸을 수 있습니다. 서비스 계정 › 「키」 탭에서 확인하고 필요하면 새로 받으세요.</source>
        <translation>Google 不接受此密钥。密钥可能已被删除或停用，或 Mac 的时间不正确。请在服务账号 ›“密钥”标签页中检查，必要时重新下载。</translation>
    </message>
    <message>
        <source>이 키로 Google 인증을 받지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 새로 받아 고르세요.</source>
        <translation>无法用此密钥通过 Google 认证。请在服务账号 ›“密钥”标签页中重新下载 JSON 密钥并选择它。</translation>
    </message>
    <message>
        <source>이 키로 Google 인증을 받지 못했습니다. 키 파일이 서비스 계정 JSON 키가 맞는지 확인하세요.</source>
        <translation>无法用此密钥通过 Google 认证。请确认密钥文件是服务账号 JSON 密钥。</translation>
    </message>
    <message>
        <source>Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 점검하세요.</source>
        <translation>无法解析 Google Play 的响应。请稍后重新检查。</translation>
    </message>
    <message>
        <source>이 프로젝트에서 Google Play Android Developer API 가 꺼져 있습니다. 「API 사용 설정 열기」 에서 켠 뒤 몇 분 기다렸다 다시 점검하세요.</source>
        <translation>此项目中的 Google Play Android Developer API 处于关闭状态。请在“打开 API 设置”中开启，等待几分钟后重新检查。</translation>
    </message>
    <message>
        <source>키로 받은 인증이 거절되었습니다. 서비스 계정 키를 새로 받아 고르세요.</source>
        <translation>通过密钥获得的认证被拒绝。请重新下载服务账号密钥并选择它。</translation>
    </message>
    <message>
        <source>패키지 이름을 넣으면 확인합니다.</source>
        <translation>输入软件包名称后检查。</translation>
    </message>
    <message>
        <source>Play Console 에서 이 패키지의 앱을 찾지 못했습니다. 앱을 먼저 만들고 첫 AAB 를 직접 올렸는지, 패키지 이름이 맞는지 확인하세요.</source>
        <translation>在 Play 管理中心中找不到此软件包的应用。请确认已先创建应用并手动上传了第一个 AAB，且软件包名称正确。</translation>
    </message>
    <message>
        <source>앱이 확인된 뒤에 볼 수 있습니다.</source>
        <translation>确认应用后即可查看。</translation>
    </message>
    <message>
        <source>패키지 이름이 applicationId 와 정확히 같은지 확인하세요.</source>
        <translation>请确认软件包名称与 applicationId 完全相同。</translation>
    </message>
    <message>
        <source>서비스 계정(%1)이 이 앱에 권한이 없습니다. Play Console › 「사용자 및 권한」 에 초대하고 이 앱 권한을 주세요. 반영까지 최대 하루 이틀 걸릴 수 있고, 패키지가 다른 개발자 계정의 앱이어도 이렇게 나옵니다.</source>
        <translation>服务账号（%1）没有此应用的权限。请在 Play 管理中心 ›“用户和权限”中邀请它并授予此应用的权限。生效最多可能需要一两天；如果软件包属于其他开发者账号的应用，也会显示此提示。</translation>
    </message>
    <message>
        <source>패키지 이름(applicationId)을 넣으면 4 · 5단계까지 확인합니다.</source>
        <translation>输入软件包名称（applicationId）后，会检查到第 4 和第 5 步。</translation>
    </message>
    <message>
        <source>JSON 키 파일을 읽지 못했습니다. 서비스 계정 › 「키」 탭에서 JSON 키를 다시 받아 고르세요.</source>
        <translation>无法读取 JSON 密钥文件。请在服务账号 ›“密钥”标签页中重新下载 JSON 密钥并选择它。</translation>
    </message>
    <message>
        <source>다른 Google Play 작업(업로드 · 스토어 읽기)이 진행 중이라 확인하지 못했습니다. 끝난 뒤 다시 점검하세요.</source>
        <translation>另一项 Google Play 任务（上传或读取商店）正在进行，因此未检查。请在其结束后重新检查。</translation>
    </message>
    <message>
        <source>이 앱의 정보를 읽을 권한이 있습니다. 출시 권한은 실제로 올릴 때 확인됩니다.</source>
        <translation>有读取此应用信息的权限。发布权限会在实际上传时检查。</translation>
    </message>
    <message>
        <source>올라간 빌드 목록을 읽지 못했습니다. 잠시 뒤 다시 점검하세요.</source>
        <translation>无法读取已上传的构建列表。请稍后重新检查。</translation>
    </message>
    <message>
        <source>앱은 있지만 아직 올라간 빌드가 없습니다. Play Console 에서 첫 AAB 를 한 번 직접 올리세요.</source>
        <translation>应用已存在，但还没有已上传的构建。请先在 Play 管理中心中手动上传第一个 AAB。</translation>
    </message>
    <message>
        <source>프로젝트 %1</source>
        <translation>项目 %1</translation>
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
        <translation>已确认</translation>
    </message>
    <message>
        <source>확인됨 · %1</source>
        <translation>已确认 · %1</translation>
    </message>
    <message>
        <source>점검으로는 알 수 없는 단계입니다.</source>
        <translation>检查无法判断此步骤。</translation>
    </message>
    <message>
        <source>앞 단계를 먼저 마치면 확인합니다.</source>
        <translation>完成前面的步骤后再检查。</translation>
    </message>
    <message>
        <source>연결 점검</source>
        <translation>检查连接</translation>
    </message>
    <message>
        <source>등록한 키로 Google · Apple 에 실제로 요청해 보고 단계마다 끝났는지 표시합니다. 아무것도 바꾸지 않습니다.</source>
        <translation>用已保存的密钥向 Google 和 Apple 发送实际请求，并标出各步骤是否完成。不做任何更改。</translation>
    </message>
    <message>
        <source>단계를 다 따라 했다면 눌러서 확인하세요.</source>
        <translation>按照所有步骤操作后，请点击以检查。</translation>
    </message>
    <message>
        <source>점검하는 중…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>%1단계 중 %2단계 확인됨</source>
        <translation type="vanished">%1 个步骤中已确认 %2 个</translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation>
            <numerusform>%n 个步骤中已确认 %1 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyVault</name>
    <message>
        <source>서비스 계정 JSON 이 아닙니다 (`type` 이 `service_account` 가 아님).</source>
        <translation>不是服务账号 JSON（`type` 不是 `service_account`）。</translation>
    </message>
    <message>
        <source>JSON 에 `client_email` 이 없습니다.</source>
        <translation>JSON 中没有 `client_email`。</translation>
    </message>
    <message>
        <source>JSON 에 `private_key` 가 없습니다.</source>
        <translation>JSON 中没有 `private_key`。</translation>
    </message>
    <message>
        <source>파일 이름에서 Key ID 를 읽지 못했습니다. `AuthKey_&lt;Key ID&gt;.p8` 모양이어야 합니다.</source>
        <translation>无法从文件名中读取密钥 ID。文件名应为 `AuthKey_&lt;Key ID&gt;.p8` 的形式。</translation>
    </message>
    <message>
        <source>키 파일을 읽지 못했습니다.</source>
        <translation>无法读取密钥文件。</translation>
    </message>
    <message>
        <source>%1개를 등록했습니다</source>
        <translation>已添加 %1 个</translation>
    </message>
    <message>
        <source>%1개는 이미 있어서 건너뛰었습니다</source>
        <translation>已跳过 %1 个已存在的</translation>
    </message>
    <message>
        <source>%1개를 넣지 못했습니다</source>
        <translation>无法添加 %1 个</translation>
    </message>
    <message>
        <source>등록한 키가 없습니다.</source>
        <translation>没有添加密钥。</translation>
    </message>
    <message>
        <source>%1에 보관됨</source>
        <translation>已保存在%1中</translation>
    </message>
    <message>
        <source>파일 위치 사용 중</source>
        <translation>使用文件位置</translation>
    </message>
    <message>
        <source>키 없음</source>
        <translation>没有密钥</translation>
    </message>
    <message>
        <source>키 본문이 %1에 있습니다. 원본 파일을 지우거나 옮겨도 계속 쓸 수 있습니다.</source>
        <translation>密钥内容保存在%1中。即使删除或移动原始文件，也可以继续使用。</translation>
    </message>
    <message>
        <source>원본 파일도 %1에도 없습니다. 백업 파일이 없다면 이 키는 다시 쓸 수 없습니다.</source>
        <translation>原始文件和%1中都没有。如果没有备份文件，此密钥将无法再使用。</translation>
    </message>
    <message>
        <source>%1에 없습니다 — 원본 파일을 직접 골라 주세요.</source>
        <translation>%1中没有 — 请手动选择原始文件。</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다.</source>
        <translation type="vanished">无法写入文件。</translation>
    </message>
    <message>
        <source>키 목록을 설정 파일에 저장하지 못해 등록하지 않았습니다. 디스크 공간을 확인하세요.</source>
        <translation>无法将密钥列表保存到设置文件，因此未添加。请检查磁盘空间。</translation>
    </message>
    <message>
        <source>%1에 키를 넣지 못해 등록하지 않았습니다. %2 쓸 수 있는지 확인한 뒤 다시 추가하세요.</source>
        <extracomment>%2 is the keyring again, with its particle: &quot;시스템 키링을&quot;.</extracomment>
        <translation>无法将密钥存入%1，因此未添加。请确认%2可以写入后重新添加。</translation>
    </message>
    <message>
        <source>아직 %1 아니라 원본 파일 경로로 읽습니다. 원본을 옮기면 끊어집니다 — %2 옮겨 두세요.</source>
        <extracomment>%1 and %2 are the keyring with its particles: &quot;키링이&quot;, &quot;키링으로&quot;.</extracomment>
        <translation>尚未存入%1，正从原始文件路径读取。移动原始文件会导致失效 — 请移到%2。</translation>
    </message>
    <message>
        <source>키 목록을 설정 파일에 저장하지 못해 등록하지 않았습니다: %1</source>
        <extracomment>%1 is the system&apos;s reason: &quot;디스크 공간이 부족합니다&quot;.</extracomment>
        <translation>无法将密钥列表保存到设置文件，因此未添加：%1</translation>
    </message>
    <message>
        <source>백업 폴더(%1)를 만들지 못했습니다: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法创建备份文件夹（%1）：%2</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1</source>
        <extracomment>%1 is the system&apos;s reason: &quot;디스크 공간이 부족합니다&quot;.</extracomment>
        <translation>无法写入文件：%1</translation>
    </message>
    <message>
        <source>일반 파일이 아닙니다</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>원본 파일(%1)이 없습니다</source>
        <extracomment>%1 is the key&apos;s source file.</extracomment>
        <translation>原始文件（%1）不存在</translation>
    </message>
    <message>
        <source>원본 파일(%1)을 읽지 못했습니다: %2</source>
        <extracomment>%1 is the key&apos;s source file, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取原始文件（%1）：%2</translation>
    </message>
    <message>
        <source>원본 파일(%1)이 비어 있습니다</source>
        <extracomment>%1 is the key&apos;s source file.</extracomment>
        <translation>原始文件（%1）是空的</translation>
    </message>
    <message>
        <source>%1에 넣지 못했습니다: %2</source>
        <extracomment>%1 is the keyring, %2 the keyring&apos;s reason.</extracomment>
        <translation>无法存入%1：%2</translation>
    </message>
    <message>
        <source>이유를 알려 주지 않았습니다</source>
        <translation>未给出原因</translation>
    </message>
    <message>
        <source>%1 응답 없음</source>
        <extracomment>%1 is the keyring&apos;s short name: &quot;키링&quot;.</extracomment>
        <translation>%1无响应</translation>
    </message>
    <message>
        <source>%1에서 키 본문을 읽지 못했습니다: %2 키가 없어진 것은 아닙니다 — %3 잠금 해제하거나 실행한 뒤 이 화면을 다시 여세요.</source>
        <extracomment>%1 is the keyring, %2 its reason (a sentence), %3 the keyring with its particle: &quot;키링을&quot;.</extracomment>
        <translation>无法从%1读取密钥内容：%2 密钥并未丢失——请解锁或启动%3，然后重新打开此界面。</translation>
    </message>
    <message>
        <source>이유를 알려 주지 않았습니다.</source>
        <translation>未给出原因。</translation>
    </message>
    <message>
        <source>%1에서 읽지 못했습니다: %2</source>
        <extracomment>%1 is the keyring, %2 its reason.</extracomment>
        <translation>无法从%1读取：%2</translation>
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
        <translation>Google Play（服务账号 JSON）</translation>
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
        <translation>密钥 ID %1</translation>
    </message>
    <message>
        <source>이미 있음</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>폴더에서 키 찾아 등록</source>
        <translation>在文件夹中查找并添加密钥</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>선택한 폴더의 **한 단계** 안에서 AuthKey_*.p8 와 서비스 계정 JSON 을 찾습니다. 등록하면 %1에 들어가고, 원본 파일은 그대로 둡니다.</source>
        <translation>在所选文件夹的**一层**内查找 AuthKey_*.p8 和服务账号 JSON。添加后会存入%1，原始文件保持不变。</translation>
    </message>
    <message>
        <source>폴더를 고르지 않았습니다</source>
        <translation>未选择文件夹</translation>
    </message>
    <message>
        <source>폴더 고르기…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>이 폴더에서 찾은 키가 없습니다. `AuthKey_&lt;Key ID&gt;.p8` 와 `type` 이 `service_account` 인 JSON 을 찾아 봅니다.</source>
        <translation>在此文件夹中没有找到密钥。会查找 `AuthKey_&lt;Key ID&gt;.p8` 以及 `type` 为 `service_account` 的 JSON。</translation>
    </message>
    <message>
        <source>Issuer ID (.p8 공통)</source>
        <translation>Issuer ID（所有 .p8 通用）</translation>
    </message>
    <message>
        <source>이미 등록된 키의 Issuer ID 로 채워 뒀습니다. 값이 다르면 고치세요.</source>
        <translation>已用已添加密钥的 Issuer ID 填写。如有不同，请修改。</translation>
    </message>
    <message>
        <source>이미 있는 키를 덮어쓴다</source>
        <translation>覆盖已存在的密钥</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>등록</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>찾은 키 %1개</source>
        <translation type="vanished">找到的密钥：%1 个</translation>
    </message>
    <message>
        <source>중복 %1개</source>
        <translation type="vanished">重复：%1 个</translation>
    </message>
    <message numerus="yes">
        <source>찾은 키 %n개</source>
        <translation>
            <numerusform>找到 %n 个密钥</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>중복 %n개</source>
        <translation>
            <numerusform>%n 个重复</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyVaultManagerView</name>
    <message>
        <source>서비스 계정</source>
        <translation>服务账号</translation>
    </message>
    <message>
        <source>키</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>파일에서 추가…</source>
        <translation>从文件添加…</translation>
    </message>
    <message>
        <source>폴더에서 찾아 등록…</source>
        <translation>在文件夹中查找并添加…</translation>
    </message>
    <message>
        <source>백업 내보내기</source>
        <translation>导出备份</translation>
    </message>
    <message>
        <source>등록된 키가 없습니다.</source>
        <translation>没有已添加的密钥。</translation>
    </message>
    <message>
        <source>키 파일을 고르면 %1에 넣어 둡니다. 그 뒤에는 원본 파일을 지워도·옮겨도 계속 쓸 수 있습니다.</source>
        <translation>选择密钥文件后会存入%1。之后即使删除或移动原始文件，也可以继续使用。</translation>
    </message>
    <message>
        <source>프로젝트 ID</source>
        <translation>项目 ID</translation>
    </message>
    <message>
        <source>붙여 둔 이름</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>등록일</source>
        <translation>添加日期</translation>
    </message>
    <message>
        <source>키 본문을 %1에 넣어 둡니다</source>
        <translation>将密钥内容存入%1</translation>
    </message>
    <message>
        <source>원본 파일 열기</source>
        <translation>打开原始文件</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>키를 등록했습니다. %1에 넣어 두었습니다.</source>
        <translation>已添加密钥，并已存入%1。</translation>
    </message>
    <message>
        <source>이미 같은 키가 등록돼 있습니다.</source>
        <translation>已添加相同的密钥。</translation>
    </message>
    <message>
        <source>비밀 파일을 만들까요?</source>
        <translation>要创建包含机密的文件吗？</translation>
    </message>
    <message>
        <source>백업 파일은 암호화되지 않았습니다. 메일이나 채팅으로 보내지 마세요. 키를 다룰 수 있는 사람이 읽을 수 있는 곳에 보관하세요.</source>
        <translation>备份文件未加密。请勿通过邮件或聊天发送。请将其保存在只有有权处理密钥的人才能读取的位置。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>%1개의 키를 저장했습니다. 이 파일은 암호화되지 않았습니다.</source>
        <translation type="vanished">已保存 %1 个密钥。此文件未加密。</translation>
    </message>
    <message>
        <source>%1개는 건너뛰었습니다.</source>
        <translation>已跳过 %1 个。</translation>
    </message>
    <message>
        <source>저장할 키를 찾지 못했습니다. 원본 파일만 남은 키는 직접 골라 주세요.</source>
        <translation>找不到要保存的密钥。只剩原始文件的密钥请手动选择。</translation>
    </message>
    <message>
        <source>이 키를 지울까요?</source>
        <translation>要删除此密钥吗？</translation>
    </message>
    <message>
        <source>보관함에서 지웠습니다. 원본 파일은 그대로입니다.</source>
        <translation>已从保管库中删除。原始文件保持不变。</translation>
    </message>
    <message>
        <source>보관함에서 지웠지만 %1에서 키 본문을 지우지 못했습니다. %2 접근을 확인한 뒤 %3에서 직접 지워 주세요.</source>
        <translation>已从保管库中删除，但无法从%1中删除密钥内容。请检查对%2的访问权限，然后在%3中手动删除。</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>키 백업 저장</source>
        <translation>保存密钥备份</translation>
    </message>
    <message>
        <source>가져올 서비스 계정 JSON 키 파일을 선택하세요</source>
        <translation>请选择要导入的服务账号 JSON 密钥文件</translation>
    </message>
    <message>
        <source>키 파일을 찾을 폴더를 선택하세요</source>
        <translation>请选择要查找密钥文件的文件夹</translation>
    </message>
    <message>
        <source>%1 옮기기</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation>移到%1</translation>
    </message>
    <message>
        <source>%1 옮겼습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation>已移到%1。</translation>
    </message>
    <message>
        <source>「%1 옮기기」 를 눌러 %2에 넣어 두세요.</source>
        <extracomment>%1 is the keyring with its particle: &quot;키링으로&quot;.</extracomment>
        <translation type="vanished">请点击“移到%1”，将其存入%2。</translation>
    </message>
    <message>
        <source>%1 보관함에서 지웁니다. 원본 파일은 건드리지 않습니다. 지운 키는 백업 파일이 없으면 다시 쓸 수 없습니다.</source>
        <extracomment>%1 is the key&apos;s name in brackets with its particle: &quot;「AuthKey」 를&quot;.</extracomment>
        <translation>从保管库中删除%1。不会改动原始文件。删除的密钥在没有备份文件时无法再使用。</translation>
    </message>
    <message>
        <source>새 키 추가</source>
        <translation>添加新密钥</translation>
    </message>
    <message>
        <source>파일이나 폴더에서 키를 추가하거나 백업을 내보냅니다</source>
        <translation>从文件或文件夹添加密钥，或导出备份</translation>
    </message>
    <message numerus="yes">
        <source>%n개의 키를 저장했습니다. 이 파일은 암호화되지 않았습니다.</source>
        <translation>
            <numerusform>已保存 %n 个密钥。此文件未加密。</numerusform>
        </translation>
    </message>
    <message>
        <source>확인 중…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>%1에서 키 본문을 찾는 중입니다…</source>
        <translation>正在%1中查找密钥…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is the key&apos;s name, %2 why its file was not written.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>외 %n개도 저장하지 못했습니다.</source>
        <translation>
            <numerusform>另有 %n 个也无法保存。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개의 키만 저장했습니다.</source>
        <translation>
            <numerusform>只保存了 %n 个密钥。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · 키 목록을 저장하지 못해 지우지 않았습니다: %2</source>
        <extracomment>%1 is the key&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>无法保存密钥列表，因此未删除 %1：%2</translation>
    </message>
    <message>
        <source>%1에서 키를 읽어 백업을 쓰는 중…</source>
        <translation>正在从%1读取密钥并写入备份…</translation>
    </message>
    <message>
        <source>백업을 쓰지 못했습니다.</source>
        <translation>无法写入备份。</translation>
    </message>
    <message>
        <source>%1 옮기는 중…</source>
        <translation>正在移到%1…</translation>
    </message>
    <message>
        <source>%1 · %2 옮기지 못했습니다: %3</source>
        <extracomment>%1 is the key&apos;s name, %2 the keyring with its particle (&quot;키링으로&quot;), %3 why.</extracomment>
        <translation>无法将 %1 移到%2：%3</translation>
    </message>
    <message>
        <source>이유를 알 수 없습니다</source>
        <translation>原因不明</translation>
    </message>
    <message>
        <source>%1 · 키 목록을 저장하지 못해 %2 옮기지 않았습니다: %3</source>
        <extracomment>%1 is the key&apos;s name, %2 the keyring with its particle (&quot;키링으로&quot;), %3 why.</extracomment>
        <translation>无法保存密钥列表，因此未将 %1 移到%2：%3</translation>
    </message>
    <message>
        <source>%1에서 키 본문을 지우는 중…</source>
        <translation>正在从%1中删除密钥…</translation>
    </message>
    <message numerus="yes">
        <source>외 %n개</source>
        <translation>
            <numerusform>另有 %n 个</numerusform>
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
        <translation>找不到密钥内容。没有原始文件，保管库中也没有 — 请重新添加备份文件或密钥。</translation>
    </message>
    <message>
        <source>키 파일을 읽지 못했습니다. 다른 앱이 옮겼거나 권한이 없을 수 있습니다.</source>
        <translation>无法读取密钥文件。可能已被其他应用移动，或没有权限。</translation>
    </message>
    <message>
        <source>%1에 접근하지 못했습니다. 잠금 해제 후 다시 시도하세요.</source>
        <translation>无法访问%1。请解锁后重试。</translation>
    </message>
    <message>
        <source>키 임시 폴더를 만들지 못했습니다: %1</source>
        <translation>无法创建密钥的临时文件夹：%1</translation>
    </message>
    <message>
        <source>키 파일을 쓰지 못했습니다: %1</source>
        <translation>无法写入密钥文件：%1</translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <source>macOS 키체인</source>
        <translation>macOS 钥匙串</translation>
    </message>
    <message>
        <source>시스템 키링</source>
        <translation>系统密钥环</translation>
    </message>
    <message>
        <source>키체인</source>
        <translation>钥匙串</translation>
    </message>
    <message>
        <source>키링</source>
        <translation>密钥环</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n초 안에 답하지 않았습니다. 잠금 해제 창이 떠 있는지 확인하세요.</source>
        <extracomment>%1 is the keyring with its particle: &quot;시스템 키링이&quot;.</extracomment>
        <translation>
            <numerusform>%1在 %n 秒内没有响应。请检查是否弹出了解锁窗口。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 접근을 허락하지 않았습니다.</source>
        <translation>未允许访问%1。</translation>
    </message>
    <message>
        <source>%1 접근을 거부했습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;시스템 키링이&quot;.</extracomment>
        <translation>%1拒绝了访问。</translation>
    </message>
    <message>
        <source>이 데스크톱에서 %1 찾지 못했습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;시스템 키링을&quot;.</extracomment>
        <translation>在此桌面上找不到%1。</translation>
    </message>
    <message>
        <source>%1 오류 (코드 %2)</source>
        <extracomment>%1 is the keyring, %2 the keyring library&apos;s error code.</extracomment>
        <translation>%1错误（代码 %2）</translation>
    </message>
    <message>
        <source>%1 잠겨 있습니다.</source>
        <extracomment>%1 is the keyring with its particle: &quot;시스템 키링이&quot;.</extracomment>
        <translation>%1已锁定。</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>언어</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>표시 언어를 바꿉니다 (바꾸려면 다시 시작해야 합니다)</source>
        <translation>更改显示语言（需要重启才能更改）</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>지금 다시 시작</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <source>%1 화면으로 바꾸고 앱을 다시 시작합니다. 지금 하던 작업은 그대로 남아 있습니다.</source>
        <translation>切换为%1界面并重启应用。当前的工作会保留。</translation>
    </message>
    <message>
        <source>언어를 바꾸려면 다시 시작해야 합니다</source>
        <translation>更改语言需要重启</translation>
    </message>
    <message>
        <source>다시 시작하지 못했습니다</source>
        <translation>无法重启</translation>
    </message>
    <message>
        <source>새 창을 열지 못해 지금 창을 그대로 둡니다. 바꾼 언어는 다음에 앱을 열 때 적용됩니다.</source>
        <translation>无法打开新窗口，因此保留当前窗口。更改的语言将在下次打开应用时生效。</translation>
    </message>
    <message>
        <source>언어를 바꾸지 못했습니다</source>
        <translation>无法更改语言</translation>
    </message>
    <message>
        <source>설정을 디스크에 저장하지 못해 다시 시작하지 않고 지금 언어로 둡니다: %1</source>
        <extracomment>%1 is why: &quot;디스크 공간이 부족합니다&quot;.</extracomment>
        <translation>无法将设置保存到磁盘，因此不重启，保持当前语言：%1</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>바뀐 설정 일부를 아직 디스크에 저장하지 못했습니다</source>
        <translation>部分已更改的设置尚未保存到磁盘</translation>
    </message>
</context>
<context>
    <name>LibraryChips</name>
    <message>
        <source>모든 팀</source>
        <translation>所有团队</translation>
    </message>
    <message>
        <source>Enterprise 계정</source>
        <translation>Enterprise 账户</translation>
    </message>
    <message>
        <source>AppStore 계정</source>
        <translation>App Store 账户</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>%1 프로파일만 보기</source>
        <translation>只显示 %1 描述文件</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>已过期</translation>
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
        <translation>描述文件列表已关闭，因此未安装。</translation>
    </message>
</context>
<context>
    <name>LibraryProjectBar</name>
    <message>
        <source>프로젝트</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>请选择项目</translation>
    </message>
    <message>
        <source>스킴 </source>
        <translation>Scheme </translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 프로젝트를 고르거나 「찾아보기…」로 고르세요</source>
        <translation>请在“应用构建”标签页中选择项目，或用“浏览…”选择</translation>
    </message>
    <message>
        <source> · 앱 빌드 설정</source>
        <translation> · 应用构建设置</translation>
    </message>
    <message>
        <source>JDK 를 찾지 못해 Gradle 조회를 할 수 없습니다</source>
        <translation>找不到 JDK，无法进行 Gradle 查询</translation>
    </message>
    <message>
        <source>Gradle 조회에 쓰는 JDK: </source>
        <translation>Gradle 查询所用的 JDK： </translation>
    </message>
    <message>
        <source>앱 빌드 프로젝트로</source>
        <translation>回到应用构建项目</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 프로젝트를 다시 봅니다</source>
        <translation>重新显示在“应用构建”标签页中选择的项目</translation>
    </message>
    <message>
        <source>앱 빌드와 같음</source>
        <translation>与应用构建相同</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 프로젝트입니다. 「찾아보기…」로 고르면 라이브러리만 그 프로젝트를 봅니다.</source>
        <translation>在“应用构建”标签页中选择的项目。用“浏览…”选择后，只有“依赖库”会显示该项目。</translation>
    </message>
    <message>
        <source>모듈</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>스킴</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Swift 패키지를 업데이트할 때 이 스킴으로 resolve 합니다</source>
        <translation>更新 Swift 软件包时用此 Scheme 进行 resolve</translation>
    </message>
    <message>
        <source>앱 빌드 탭에서 고른 설정으로 업데이트 · Gradle 조회를 합니다</source>
        <translation>用“应用构建”标签页中选择的设置进行更新和 Gradle 查询</translation>
    </message>
    <message>
        <source>프로젝트 폴더 선택</source>
        <translation>选择项目文件夹</translation>
    </message>
</context>
<context>
    <name>LibraryProjectController</name>
    <message>
        <source>고른 곳에서 .xcworkspace · .xcodeproj 를 찾지 못했습니다.</source>
        <translation>在所选位置找不到 .xcworkspace 或 .xcodeproj。</translation>
    </message>
    <message>
        <source>고른 폴더에서 settings.gradle · gradlew 를 찾지 못했습니다.</source>
        <translation>在所选文件夹中找不到 settings.gradle 或 gradlew。</translation>
    </message>
    <message>
        <source>고른 프로젝트 폴더가 없습니다 (연결되지 않은 볼륨일 수 있습니다): %1</source>
        <translation>所选项目文件夹不存在（可能是未连接的卷）：%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>도구 막대 보기</source>
        <translation>显示工具栏</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>Dovenrik 정보</source>
        <translation>关于 Dovenrik</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>설정…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Dovenrik 종료</source>
        <translation>退出 Dovenrik</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>창 닫기</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>보기</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>텍스트 크게</source>
        <translation>放大文字</translation>
    </message>
    <message>
        <source>텍스트 작게</source>
        <translation>缩小文字</translation>
    </message>
    <message>
        <source>기본 텍스트 크기 (%1)</source>
        <translation>默认文字大小（%1）</translation>
    </message>
    <message>
        <source>윈도우</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>문의 · 제안 보내기…</source>
        <translation>发送反馈…</translation>
    </message>
    <message>
        <source>파일 관리자를 열지 못했습니다</source>
        <translation>无法打开文件管理器</translation>
    </message>
    <message>
        <source>이 컴퓨터에서 폴더를 열어 줄 파일 관리자를 찾지 못했습니다. 경로를 복사해 직접 여세요.</source>
        <translation>在这台电脑上找不到可打开文件夹的文件管理器。请复制路径后自行打开。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>경로 복사</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>소식</source>
        <translation>资讯</translation>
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
        <translation>没有 64 位</translation>
    </message>
    <message>
        <source>네이티브</source>
        <translation>原生</translation>
    </message>
    <message>
        <source>Gradle 캐시에서 aar/jar 를 찾지 못했습니다 (빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)</source>
        <translation>在 Gradle 缓存中找不到 aar/jar（请先构建，或使用“用 Gradle 解析传递依赖项”，然后重新检查）</translation>
    </message>
    <message>
        <source>16KB 페이지</source>
        <translation>16KB 页面</translation>
    </message>
    <message>
        <source>64비트 라이브러리 없음</source>
        <translation>没有 64 位库</translation>
    </message>
    <message>
        <source>지원</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>미지원 · Android 15+ 16KB 기기에서 로드되지 않습니다. 16KB 정렬로 빌드된 새 버전으로 올리세요.</source>
        <translation>不支持：无法在 Android 15+ 的 16KB 设备上加载。请升级到以 16KB 对齐构建的新版本。</translation>
    </message>
    <message>
        <source>알 수 없음 (Android 노트 없음)</source>
        <translation>未知（没有 Android note）</translation>
    </message>
    <message>
        <source>라이브러리</source>
        <translation>库</translation>
    </message>
    <message>
        <source>없음 (.so 가 들어 있지 않음)</source>
        <translation>无（不含 .so）</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>NewProfileController</name>
    <message>
        <source>%1 에는 %2 프로파일이 없습니다.</source>
        <translation>%1 没有 %2 描述文件。</translation>
    </message>
    <message>
        <source>번들 ID 를 고르세요.</source>
        <translation>请选择套装 ID。</translation>
    </message>
    <message>
        <source>이름을 입력하세요.</source>
        <translation>请输入名称。</translation>
    </message>
    <message>
        <source>같은 이름의 프로파일이 이미 있습니다.</source>
        <translation>已存在同名的描述文件。</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다.</source>
        <translation>没有可用的 %1 证书。</translation>
    </message>
    <message>
        <source>인증서를 하나 이상 고르세요.</source>
        <translation>请至少选择一个证书。</translation>
    </message>
    <message>
        <source>기기를 하나 이상 고르세요.</source>
        <translation>请至少选择一台设备。</translation>
    </message>
    <message>
        <source>번들 ID · 인증서 목록을 받지 못했습니다: %1</source>
        <translation>无法获取套装 ID 和证书列表：%1</translation>
    </message>
    <message>
        <source> 포털의 프로파일 목록에서 내려받으세요.</source>
        <translation> 请从门户的描述文件列表中下载。</translation>
    </message>
    <message>
        <source>포털에 프로파일 %1 만들었지만 설치하지 못했습니다: %2</source>
        <extracomment>%1 is the profile&apos;s name in brackets with its particle: &quot;「App Store」 를&quot;.</extracomment>
        <translation>已在门户中创建描述文件 %1，但无法安装：%2</translation>
    </message>
</context>
<context>
    <name>NewProfileSheet</name>
    <message>
        <source>번들 ID · 인증서를 불러오는 중…</source>
        <translation>正在加载套装 ID 和证书…</translation>
    </message>
    <message>
        <source>1 · 기본</source>
        <translation>1 · 基本信息</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>类型</translation>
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
        <translation>搜索套装 ID 或名称</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>套装 ID</translation>
    </message>
    <message>
        <source>프로파일 이름</source>
        <translation>描述文件名称</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>2 · 인증서</source>
        <translation>2 · 证书</translation>
    </message>
    <message>
        <source>인증서 새로고침</source>
        <translation>刷新证书</translation>
    </message>
    <message>
        <source>3 · 기기</source>
        <translation>3 · 设备</translation>
    </message>
    <message>
        <source>모두 선택</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>이름, UDID 검색</source>
        <translation>搜索名称、UDID</translation>
    </message>
    <message>
        <source>이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요.</source>
        <translation>此平台没有已注册的设备。请先在“设备”标签页中注册。</translation>
    </message>
    <message>
        <source>비활성 기기는 목록에 나오지 않습니다</source>
        <translation>已停用的设备不会出现在列表中</translation>
    </message>
    <message>
        <source>만들었습니다</source>
        <translation>已创建</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>创建新描述文件</translation>
    </message>
    <message>
        <source>인증서 %1</source>
        <translation>证书 %1</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>设备 %1</translation>
    </message>
    <message>
        <source>만료 예상 %1</source>
        <translation>预计过期 %1</translation>
    </message>
    <message>
        <source>만들고 설치하는 중…</source>
        <translation>正在创建并安装…</translation>
    </message>
    <message>
        <source>Enterprise 는 Enterprise 계정의 키에서만 만들 수 있습니다. 아니면 Apple 이 거절합니다.</source>
        <translation>Enterprise 描述文件只能用 Enterprise 账户的密钥创建。否则 Apple 会拒绝。</translation>
    </message>
    <message>
        <source>macOS 에는 Ad Hoc · Enterprise 가 없습니다</source>
        <translation>macOS 没有 Ad Hoc 和 Enterprise</translation>
    </message>
    <message>
        <source>이 플랫폼의 번들 ID 가 없습니다. Apple Developer › Identifiers 에서 먼저 만드세요.</source>
        <translation>没有此平台的套装 ID。请先在 Apple Developer › Identifiers 中创建。</translation>
    </message>
    <message>
        <source>와일드카드 · 푸시 등 일부 기능 안 됨</source>
        <translation>通配符、推送等部分功能不可用</translation>
    </message>
    <message>
        <source>%1 · 명시적</source>
        <translation>%1 · 明确</translation>
    </message>
    <message>
        <source>같은 이름의 프로파일이 이미 있습니다. 다른 이름을 쓰거나 기존 것을 「다시 만들기」 하세요.</source>
        <translation>已存在同名的描述文件。请使用其他名称，或对现有描述文件执行“重新生成”。</translation>
    </message>
    <message>
        <source>번들 ID 와 종류로 자동 제안 · 고칠 수 있음</source>
        <translation>根据套装 ID 和类型自动建议 · 可修改</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다</source>
        <translation>没有可用的 %1 证书</translation>
    </message>
    <message>
        <source>가장 최근</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 의 %1에 있어야 합니다.</source>
        <translation>要使用此描述文件签名，该证书的私钥必须位于进行签名的 Mac 的%1中。</translation>
    </message>
    <message>
        <source>이 프로파일로 서명하려면 그 인증서의 개인 키가 서명할 Mac 에 있어야 합니다.</source>
        <translation>要使用此描述文件签名，该证书的私钥必须位于进行签名的 Mac 上。</translation>
    </message>
    <message>
        <source>기기를 넣지 않는 종류입니다</source>
        <translation>此类型不包含设备</translation>
    </message>
    <message>
        <source>App Store 프로파일은 스토어 · TestFlight 업로드용이라 기기 목록이 없습니다. 기기에 바로 설치하려면 Ad Hoc 이나 Development 를 고르세요.</source>
        <translation>App Store 描述文件用于商店和 TestFlight 上传，没有设备列表。如需直接安装到设备上，请选择 Ad Hoc 或 Development。</translation>
    </message>
    <message>
        <source>Enterprise 프로파일은 기기 제한 없이 조직 안에 배포합니다.</source>
        <translation>Enterprise 描述文件在组织内部分发，不限设备。</translation>
    </message>
    <message>
        <source>%1 / %2 선택</source>
        <translation>已选择 %1 / %2</translation>
    </message>
    <message>
        <source>만료</source>
        <translation>过期</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>고쳐서 다시</source>
        <translation>修改后重试</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>만들고 설치</source>
        <translation>创建并安装</translation>
    </message>
    <message>
        <source>「%1 있음」 인증서만 %2 서명할 수 있습니다 (개인 키가 %3에 있음).</source>
        <extracomment>%1 and %2 are this computer with its particles: &quot;이 컴퓨터에&quot;, &quot;이 컴퓨터에서&quot;.</extracomment>
        <translation type="vanished">只有标记为“%1有私钥”的证书才能%2签名（私钥位于%3中）。</translation>
    </message>
    <message>
        <source>「%1 있음」 인증서만 %2 서명할 수 있습니다 (개인 키가 있음).</source>
        <extracomment>%1 and %2 are this computer with its particles: &quot;이 컴퓨터에&quot;, &quot;이 컴퓨터에서&quot;.</extracomment>
        <translation type="vanished">只有标记为“%1有私钥”的证书才能%2签名（具有私钥）。</translation>
    </message>
    <message>
        <source>%1 Provisioning Profiles 폴더</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터의&quot;.</extracomment>
        <translation>%1 Provisioning Profiles 文件夹</translation>
    </message>
    <message>
        <source>다시 설치</source>
        <translation>重新安装</translation>
    </message>
    <message>
        <source>%1 %2 인증서만 넣을 수 있습니다</source>
        <extracomment>%1 is the kind of profile with its particle: &quot;App Store 는&quot;.</extracomment>
        <translation>%1只能添加 %2 证书</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서 %1 새로 만든 뒤 「인증서 새로고침」 하세요.</source>
        <extracomment>%1 is the certificate&apos;s name in brackets with its particle: &quot;「Apple Distribution」 을&quot;.</extracomment>
        <translation type="vanished">请在 Xcode › Settings › Accounts › Manage Certificates 中新建%1，然后点击“刷新证书”。</translation>
    </message>
    <message>
        <source>%1 %2 새로 만든 뒤 「인증서 새로고침」 하세요.</source>
        <extracomment>%1 is where certificates are made, with its particle: &quot;Xcode › 설정 › 계정 › 인증서 관리에서&quot;; %2 is the certificate&apos;s name in brackets with its particle: &quot;「Apple Distribution」 을&quot;.</extracomment>
        <translation>请%1新建 %2，然后点击“刷新证书”。</translation>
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
        <translation>资讯地址必须为 https：%1</translation>
    </message>
    <message>
        <source>소식 서버가 다른 서버로 넘겨 따라가지 않았습니다.</source>
        <translation>资讯服务器重定向到其他服务器，未跟随。</translation>
    </message>
    <message>
        <source>소식 서버가 %1초 안에 답하지 않았습니다.</source>
        <translation type="vanished">资讯服务器未在 %1 秒内响应。</translation>
    </message>
    <message>
        <source>소식 서버의 응답이 올바르지 않습니다 (HTTP %1).</source>
        <translation>资讯服务器的响应无效（HTTP %1）。</translation>
    </message>
    <message>
        <source>소식 문서가 너무 큽니다.</source>
        <translation>资讯文档过大。</translation>
    </message>
    <message numerus="yes">
        <source>소식 서버가 %n초 안에 답하지 않았습니다.</source>
        <translation>
            <numerusform>资讯服务器未在 %n 秒内响应。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewsPage</name>
    <message>
        <source>소식</source>
        <translation>资讯</translation>
    </message>
</context>
<context>
    <name>NewsStore</name>
    <message>
        <source>소식</source>
        <translation>资讯</translation>
    </message>
</context>
<context>
    <name>NewsView</name>
    <message>
        <source>새 소식</source>
        <translation>新资讯</translation>
    </message>
    <message>
        <source>기한 지남</source>
        <translation>已过期限</translation>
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
        <translation>刷新</translation>
    </message>
    <message>
        <source>Dovenrik 업데이트 내역</source>
        <translation>Dovenrik 更新记录</translation>
    </message>
    <message>
        <source>개발자 소식</source>
        <translation>开发者资讯</translation>
    </message>
    <message>
        <source>버전마다 바뀐 점입니다. 지금 쓰는 버전은 %1 입니다.</source>
        <translation>各版本的更改内容。当前使用的版本为 %1。</translation>
    </message>
    <message>
        <source>Apple · Google 의 심사 · 정책 소식을 골라 짧게 정리했습니다. 자세한 내용은 원문에서 확인하세요.</source>
        <translation>精选 Apple 和 Google 的审核与政策资讯，简要整理。详细内容请查看原文。</translation>
    </message>
    <message>
        <source>받은 시각 %1</source>
        <translation>获取时间 %1</translation>
    </message>
    <message>
        <source>%1건</source>
        <translation type="vanished">%1 条</translation>
    </message>
    <message>
        <source>새 소식을 받아 오지 못해 마지막으로 받은 목록을 보여 줍니다.</source>
        <translation>无法获取新资讯，显示上次获取的列表。</translation>
    </message>
    <message>
        <source>소식을 받아 오지 못했습니다. 인터넷 연결을 확인한 뒤 「새로고침」 을 눌러 주세요.</source>
        <translation>无法获取资讯。请检查网络连接后点击“刷新”。</translation>
    </message>
    <message>
        <source>아직 소식이 없습니다.</source>
        <translation>还没有资讯。</translation>
    </message>
    <message>
        <source>지금 버전</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>새 버전</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>변경 사항 보기</source>
        <translation>查看更改内容</translation>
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
        <translation>此构建未设置获取资讯的地址。没有可获取的资讯。</translation>
    </message>
    <message numerus="yes">
        <source>%n건</source>
        <translation>
            <numerusform>%n 条</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>D-%n</source>
        <comment>days left until the deadline</comment>
        <translation>
            <numerusform>还剩 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>소식 분류</source>
        <translation>资讯分类</translation>
    </message>
</context>
<context>
    <name>OTADistribution</name>
    <message>
        <source>파일을 읽을 수 없습니다: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>manifest 에 넣을 번들 ID 가 없습니다. 프로젝트 정보를 확인하세요.</source>
        <translation>没有可放入 manifest 的套装 ID。请检查项目信息。</translation>
    </message>
    <message>
        <source>폴더를 만들지 못했습니다: %1</source>
        <translation>无法创建文件夹：%1</translation>
    </message>
    <message>
        <source>이전 복사본을 지우지 못했습니다: %1</source>
        <translation>无法删除以前的副本：%1</translation>
    </message>
    <message>
        <source>파일을 복사하지 못했습니다: %1 → %2 (%3)</source>
        <translation>无法复制文件：%1 → %2（%3）</translation>
    </message>
    <message>
        <source>SHA-256 계산을 시작하지 못했습니다: %1</source>
        <translation>无法开始计算 SHA-256：%1</translation>
    </message>
    <message>
        <source>파일을 읽는 중 오류가 났습니다: %1 (%2)</source>
        <translation>读取文件时出错：%1（%2）</translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소입니다. manifest 에는 IPA 파일 주소(…/&lt;파일&gt;.ipa)가 필요합니다.</source>
        <translation>IPA URL 是文件夹地址。manifest 需要 IPA 文件的地址（…/&lt;文件&gt;.ipa）。</translation>
    </message>
    <message>
        <source>manifest 를 만들지 못했습니다.</source>
        <translation>无法创建 manifest。</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL</source>
        <translation type="vanished">图标 57·512 URL</translation>
    </message>
    <message>
        <source>빌드마다</source>
        <translation type="vanished">每次构建时</translation>
    </message>
    <message>
        <source>변경 사항</source>
        <translation>更改内容</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>%1 아이콘</source>
        <translation>%1 图标</translation>
    </message>
    <message>
        <source>버전 %1 (%2)</source>
        <translation>版本 %1（%2）</translation>
    </message>
    <message>
        <source>%1 설치</source>
        <translation>安装 %1</translation>
    </message>
    <message>
        <source>설치 링크 QR — 다른 기기 카메라로 스캔</source>
        <translation>安装链接二维码 — 用另一台设备的相机扫描</translation>
    </message>
    <message>
        <source>iPhone·iPad 의 Safari 에서 이 페이지를 열고 버튼을 누르세요. 다른 앱의 웹 화면이나 메신저 미리보기에서는 설치가 시작되지 않을 수 있습니다.</source>
        <translation>请在 iPhone 或 iPad 的 Safari 中打开此页面并点按按钮。在其他应用的网页视图或聊天软件预览中可能无法开始安装。</translation>
    </message>
    <message>
        <source>Ad Hoc 빌드는 이 기기가 프로비저닝 프로파일에 등록돼 있어야 설치됩니다. 설치가 끝나지 않으면 기기 등록 여부를 확인하세요.</source>
        <translation>Ad Hoc 构建只有在此设备已登记在描述文件中时才能安装。如果安装未完成，请检查设备是否已注册。</translation>
    </message>
    <message>
        <source>사내(Enterprise) 빌드는 설치 뒤 앱이 열리지 않으면 설정 › 일반 › VPN 및 기기 관리에서 개발자를 신뢰하세요 (iOS 18 이상은 허용 후 재시동).</source>
        <translation>如果企业内部（Enterprise）构建安装后无法打开，请在“设置 › 通用 › VPN 与设备管理”中信任开发者（iOS 18 或更高版本需在允许后重启）。</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>构建版本</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>套装 ID</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>OTA IPA URL을 https 주소로 입력하세요.</source>
        <translation>请输入 https 地址作为 OTA IPA URL。</translation>
    </message>
    <message>
        <source>OTA IPA URL은 https:// 로 시작하는 올바른 주소여야 합니다. iOS 는 http 주소로는 설치하지 않습니다.</source>
        <translation>OTA IPA URL 必须是以 https:// 开头的有效地址。iOS 不会从 http 地址安装。</translation>
    </message>
    <message>
        <source>manifest URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>manifest URL 必须是以 https:// 开头的有效地址。</translation>
    </message>
    <message>
        <source>아이콘 57 URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>图标 57 URL 必须是以 https:// 开头的有效地址。</translation>
    </message>
    <message>
        <source>아이콘 512 URL은 https:// 로 시작하는 올바른 주소여야 합니다.</source>
        <translation>图标 512 URL 必须是以 https:// 开头的有效地址。</translation>
    </message>
    <message>
        <source>manifest URL의 호스트(%1)가 IPA 호스트(%2)와 다릅니다. 두 파일 모두 기기에서 열리는지 확인하세요.</source>
        <translation>manifest URL 的主机（%1）与 IPA 的主机（%2）不同。请确认两个文件都能在设备上打开。</translation>
    </message>
    <message>
        <source>manifest URL이 폴더 주소라서 빌드마다 manifest 파일 이름(&lt;파일&gt;.manifest.plist)을 붙여 씁니다. manifest 를 그 폴더에 올리세요.</source>
        <translation>manifest URL 是文件夹地址，因此每次构建时都会加上 manifest 文件名（&lt;文件&gt;.manifest.plist）。请将 manifest 上传到该文件夹。</translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소라서 빌드마다 IPA 파일 이름을 붙여 씁니다. 결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.</source>
        <translation>IPA URL 是文件夹地址，因此每次构建时都会加上 IPA 文件名。请将结果文件夹中的 IPA、manifest 和 install.html 都上传到该文件夹。</translation>
    </message>
    <message>
        <source>IPA URL이 .ipa 로 끝나지 않습니다. 업로드한 IPA 파일의 정확한 주소인지 확인하세요.</source>
        <translation>IPA URL 不是以 .ipa 结尾。请确认它是已上传 IPA 文件的准确地址。</translation>
    </message>
    <message>
        <source>아이콘 57·512 URL이 모두 있어야 Xcode 도 manifest 를 만듭니다. 없으면 Dovenrik 가 만든 manifest 만 사용하고 설치 중 기본 아이콘이 보입니다.</source>
        <translation>图标 57·512 URL 必须都设置，Xcode 才会一并生成 manifest。否则只使用 Dovenrik 生成的 manifest，安装过程中会显示默认图标。</translation>
    </message>
    <message>
        <source>QR 코드를 만들지 못해 건너뜁니다: %1</source>
        <translation>无法生成二维码，已跳过：%1</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>无法写入文件：%1（%2）</translation>
    </message>
    <message>
        <source>같은 이름의 폴더가 있습니다</source>
        <translation>已存在同名文件夹</translation>
    </message>
    <message>
        <source>manifest URL이 폴더 주소라서 만들 때 manifest 파일 이름(&lt;파일&gt;.manifest.plist)을 붙여 씁니다. manifest 를 그 폴더에 올리세요.</source>
        <translation>manifest URL 是文件夹地址，生成时会在后面加上 manifest 文件名（&lt;文件&gt;.manifest.plist）。请将 manifest 上传到该文件夹。</translation>
    </message>
    <message>
        <source>IPA URL이 폴더 주소라서 만들 때 IPA 파일 이름을 붙여 씁니다. 결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.</source>
        <translation>IPA URL 是文件夹地址，生成时会在后面加上 IPA 文件名。请将结果文件夹中的 IPA、manifest 和 install.html 全部上传到该文件夹。</translation>
    </message>
</context>
<context>
    <name>OTAGeneratorCore</name>
    <message>
        <source>설치 파일을 만드는 중입니다.</source>
        <translation>正在生成安装文件。</translation>
    </message>
    <message>
        <source>설치 파일을 만들지 못했습니다: %1</source>
        <translation>无法生成安装文件：%1</translation>
    </message>
    <message>
        <source>설치 페이지 주소 복사됨</source>
        <translation>已复制安装页面地址</translation>
    </message>
</context>
<context>
    <name>OTAGeneratorPage</name>
    <message>
        <source>앱 정보</source>
        <translation>应用信息</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>应用名称</translation>
    </message>
    <message>
        <source>변경 사항 (선택 · 한 줄에 하나, install.html에 표시)</source>
        <translation>更改内容（可选，每行一条，显示在 install.html 中）</translation>
    </message>
    <message>
        <source>설치 주소</source>
        <translation>安装地址</translation>
    </message>
    <message>
        <source>install.html</source>
        <translation>install.html</translation>
    </message>
    <message>
        <source>QR 코드</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation>%1 描述文件</translation>
    </message>
</context>
<context>
    <name>OTAGeneratorView</name>
    <message>
        <source>OTA 배포 파일 생성</source>
        <translation>生成 OTA 分发文件</translation>
    </message>
    <message>
        <source>Ad Hoc · Enterprise · Development로 서명한 IPA로 manifest.plist · install.html · QR 코드를 만들어 IPA 옆 「&lt;IPA 이름&gt;_OTA」 폴더에 IPA와 함께 둡니다. 폴더째 https 서버에 올리면 기기의 Safari에서 설치할 수 있습니다.</source>
        <translation>根据以 Ad Hoc、Enterprise 或 Development 签名的 IPA 生成 manifest.plist、install.html 和二维码，与 IPA 一起放在 IPA 旁边的“&lt;IPA 名称&gt;_OTA”文件夹中。将整个文件夹上传到 https 服务器后，即可在设备的 Safari 中安装。</translation>
    </message>
    <message>
        <source>IPA 파일을 끌어다 놓으세요</source>
        <translation>请将 IPA 文件拖放到此处</translation>
    </message>
    <message>
        <source>앱 정보는 IPA에서 자동으로 읽습니다</source>
        <translation>应用信息会自动从 IPA 中读取</translation>
    </message>
    <message>
        <source>IPA 선택…</source>
        <translation>选择 IPA…</translation>
    </message>
    <message>
        <source>다른 IPA…</source>
        <translation>其他 IPA…</translation>
    </message>
    <message>
        <source>IPA 정보를 읽는 중…</source>
        <translation>正在读取 IPA 信息…</translation>
    </message>
    <message>
        <source>IPA에서 읽음 · 고칠 수 있음</source>
        <translation>从 IPA 读取 · 可修改</translation>
    </message>
    <message>
        <source>비우면 IPA 파일 이름</source>
        <translation>留空则使用 IPA 文件名</translation>
    </message>
    <message>
        <source>번들 ID</source>
        <translation>套装 ID</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>构建版本</translation>
    </message>
    <message>
        <source>https://files.example.com/app/ 또는 …/&lt;파일&gt;.ipa</source>
        <translation>https://files.example.com/app/ 或 …/&lt;文件&gt;.ipa</translation>
    </message>
    <message>
        <source>비우면 IPA와 같은 폴더</source>
        <translation>留空则使用 IPA 所在文件夹</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>비우면 앱 이름</source>
        <translation>留空则使用应用名称</translation>
    </message>
    <message>
        <source>https://… 57×57 PNG (선택)</source>
        <translation>https://… 57×57 PNG（可选）</translation>
    </message>
    <message>
        <source>https://… 512×512 PNG (선택)</source>
        <translation>https://… 512×512 PNG（可选）</translation>
    </message>
    <message>
        <source>조직 이름</source>
        <translation>组织名称</translation>
    </message>
    <message>
        <source>제목</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>아이콘 57 URL</source>
        <translation>图标 57 URL</translation>
    </message>
    <message>
        <source>아이콘 512 URL</source>
        <translation>图标 512 URL</translation>
    </message>
    <message>
        <source>manifest는 항상 만듭니다</source>
        <translation>始终生成 manifest</translation>
    </message>
    <message>
        <source>OTA 설치 파일을 만들 IPA 를 선택하세요</source>
        <translation>请选择要生成 OTA 安装文件的 IPA</translation>
    </message>
    <message>
        <source>IPA (*.ipa *.IPA)</source>
        <translation>IPA (*.ipa *.IPA)</translation>
    </message>
    <message>
        <source>&lt;파일&gt;.ipa</source>
        <translation>&lt;文件&gt;.ipa</translation>
    </message>
    <message>
        <source>카메라로 찍으면 Safari에서 설치 페이지가 열립니다</source>
        <translation>用相机扫描后，会在 Safari 中打开安装页面</translation>
    </message>
    <message>
        <source>카메라로 찍으면 설치 링크가 열립니다</source>
        <translation>用相机扫描后，会打开安装链接</translation>
    </message>
    <message>
        <source>설치 페이지 주소</source>
        <translation>安装页面地址</translation>
    </message>
    <message>
        <source>설치 링크</source>
        <translation>安装链接</translation>
    </message>
    <message>
        <source>서버에 올릴 파일 · %1</source>
        <translation>要上传到服务器的文件 · %1</translation>
    </message>
    <message>
        <source>IPA와 같은 폴더</source>
        <translation>IPA 所在文件夹</translation>
    </message>
    <message>
        <source>IPA 옆 「&lt;IPA 이름&gt;_OTA」 폴더에 IPA와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.</source>
        <translation>在 IPA 旁边的“&lt;IPA 名称&gt;_OTA”文件夹中生成 IPA 和安装文件（%1）。同名文件会被覆盖。</translation>
    </message>
</context>
<context>
    <name>OTAMakeRow</name>
    <message>
        <source>설치 파일 만들기</source>
        <translation>生成安装文件</translation>
    </message>
    <message>
        <source>만드는 중…</source>
        <translation>正在生成…</translation>
    </message>
</context>
<context>
    <name>OTAResolvedURLLabel</name>
    <message>
        <source>설치 파일 주소 복사</source>
        <translation>复制安装文件地址</translation>
    </message>
</context>
<context>
    <name>OTAResultPanel</name>
    <message>
        <source>결과</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>설치 파일을 만들면 QR 코드와 설치 주소가 여기에 표시됩니다.</source>
        <translation>生成安装文件后，二维码和安装地址会显示在这里。</translation>
    </message>
    <message>
        <source>설치 파일을 만들었습니다</source>
        <translation>已生成安装文件</translation>
    </message>
    <message>
        <source>주소 복사</source>
        <translation>复制地址</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>알 수 없는 오류</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>OutputFolderCleanup</name>
    <message>
        <source>산출물 폴더를 만들지 못했습니다: %1</source>
        <translation>无法创建产物文件夹：%1</translation>
    </message>
    <message>
        <source>산출물 폴더를 만들지 못했습니다: %1 (폴더 자리에 파일이 있습니다: %2)</source>
        <translation>无法创建产物文件夹：%1（文件夹的位置上有文件：%2）</translation>
    </message>
    <message>
        <source>빈 산출물 폴더 정리: %1</source>
        <translation>已清理空的产物文件夹：%1</translation>
    </message>
</context>
<context>
    <name>OutputPanel</name>
    <message>
        <source>저장 폴더</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>파일명 규칙</source>
        <translation>文件名规则</translation>
    </message>
    <message>
        <source>iOS · Android 공통 고정 규칙입니다. 작업명은 프로젝트 폴더 이름을 씁니다.</source>
        <translation>iOS 和 Android 通用的固定规则。任务名称使用项目文件夹的名称。</translation>
    </message>
    <message>
        <source>생성 구조</source>
        <translation>生成结构</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>%1 둘 폴더…</source>
        <extracomment>%1 is the kind of file with its particle: &quot;APK 를&quot;.</extracomment>
        <translation>存放%1的文件夹…</translation>
    </message>
    <message>
        <source>작업명_버전_versionCode</source>
        <translation>任务名称_版本_versionCode</translation>
    </message>
</context>
<context>
    <name>OutsideFile</name>
    <message>
        <source>%1 읽지 못했습니다: 일반 파일이 아니거나 읽을 수 없습니다</source>
        <translation>无法读取%1：不是普通文件或无法读取</translation>
    </message>
    <message>
        <source>%1 %2 보다 커서 읽지 않았습니다</source>
        <translation>%1大于 %2，未读取</translation>
    </message>
    <message>
        <source>%1 UTF-8 텍스트가 아니어서 읽지 않았습니다</source>
        <translation>%1不是 UTF-8 文本，未读取</translation>
    </message>
</context>
<context>
    <name>PlatformPickerView</name>
    <message>
        <source>서명 · 프로파일 · 산출물 검사 · OTA 배포</source>
        <translation>签名 · 描述文件 · 产物检查 · OTA 分发</translation>
    </message>
    <message>
        <source>모듈 · Flavor · JDK · 산출물 검사</source>
        <translation>模块 · Flavor · JDK · 产物检查</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 → IPA</source>
        <translation>Xcode 项目 → IPA</translation>
    </message>
    <message>
        <source>Gradle 프로젝트 → APK / AAB</source>
        <translation>Gradle 项目 → APK / AAB</translation>
    </message>
    <message>
        <source>앱 빌드 · 업로드</source>
        <translation>应用构建 · 上传</translation>
    </message>
    <message>
        <source>프로파일 · 산출물 검사</source>
        <translation>描述文件 · 产物检查</translation>
    </message>
    <message>
        <source>OTA 배포 · 히스토리</source>
        <translation>OTA 分发 · 历史记录</translation>
    </message>
    <message>
        <source>APK · AAB 내보내기 · 업로드</source>
        <translation>导出 APK · AAB · 上传</translation>
    </message>
    <message>
        <source>Flavor 매트릭스 · 빌드 환경</source>
        <translation>Flavor 矩阵 · 构建环境</translation>
    </message>
    <message>
        <source>산출물 검사 · 히스토리</source>
        <translation>产物检查 · 历史记录</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Dovenrik</source>
        <translation>Dovenrik</translation>
    </message>
    <message>
        <source>작업할 플랫폼을 선택하세요. 배포 정보와 파일명·폴더 구조는 두 플랫폼이 같은 방식으로 씁니다.</source>
        <translation>请选择要处理的平台。发布信息以及文件名和文件夹结构在两个平台上的用法相同。</translation>
    </message>
    <message>
        <source>대기열에 실행 %1 · 대기 %2 작업이 있습니다. 플랫폼을 바꿔도 계속 진행됩니다.</source>
        <translation>队列中有 %1 个运行中和 %2 个等待中的任务。切换平台后仍会继续进行。</translation>
    </message>
</context>
<context>
    <name>PlatformSwitcher</name>
    <message>
        <source>소식</source>
        <translation>资讯</translation>
    </message>
    <message>
        <source>Apple · Google 소식과 Dovenrik 업데이트 내역</source>
        <translation>Apple 和 Google 资讯以及 Dovenrik 更新记录</translation>
    </message>
    <message>
        <source>현재 %1 화면</source>
        <translation>当前为 %1 屏幕</translation>
    </message>
    <message>
        <source>%1 화면으로 전환</source>
        <translation>切换到 %1 屏幕</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>平台</translation>
    </message>
    <message numerus="yes">
        <source>읽지 않은 소식 %n개</source>
        <translation>
            <numerusform>%n 条未读资讯</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>Finder에서 보기</source>
        <translation>在访达中显示</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>파일 관리자</source>
        <translation>文件管理器</translation>
    </message>
    <message>
        <source>이 Mac</source>
        <translation>这台 Mac</translation>
    </message>
    <message>
        <source>이 컴퓨터</source>
        <translation>这台电脑</translation>
    </message>
    <message>
        <source>brew install gradle 로 설치하세요</source>
        <translation type="vanished">用 brew install gradle 安装</translation>
    </message>
    <message>
        <source>gradle.org 에서 내려받아 PATH 에 두세요</source>
        <translation type="vanished">从 gradle.org 下载并放入 PATH</translation>
    </message>
    <message>
        <source>이 Mac 에</source>
        <translation>这台 Mac 上</translation>
    </message>
    <message>
        <source>이 컴퓨터에</source>
        <translation>这台电脑上</translation>
    </message>
    <message>
        <source>이 Mac 에만</source>
        <translation>仅在这台 Mac 上</translation>
    </message>
    <message>
        <source>이 컴퓨터에만</source>
        <translation>仅在这台电脑上</translation>
    </message>
    <message>
        <source>이 Mac 에서</source>
        <translation>在这台 Mac 上</translation>
    </message>
    <message>
        <source>이 컴퓨터에서</source>
        <translation>在这台电脑上</translation>
    </message>
    <message>
        <source>이 Mac 의</source>
        <translation>这台 Mac 的</translation>
    </message>
    <message>
        <source>이 컴퓨터의</source>
        <translation>这台电脑的</translation>
    </message>
    <message>
        <source>Xcode 가 설치된 Mac 이 필요합니다.</source>
        <translation>需要装有 Xcode 的 Mac。</translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서</source>
        <translation>在 Xcode › Settings › Accounts › Manage Certificates 中</translation>
    </message>
    <message>
        <source>Apple Developer 웹사이트의 인증서 페이지에서</source>
        <translation>在 Apple Developer 网站的证书页面上</translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 brew install gradle 로 설치하세요.</source>
        <translation>未找到 Gradle。请使用项目的 gradlew，或用 brew install gradle 安装。</translation>
    </message>
    <message>
        <source>찾은 Gradle 이 없습니다. 프로젝트 gradlew 를 쓰거나 gradle.org 에서 내려받아 PATH 에 두세요.</source>
        <translation>未找到 Gradle。请使用项目的 gradlew，或从 gradle.org 下载并放到 PATH 中。</translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 brew install gradle 로 설치하세요.</source>
        <translation>此项目没有 gradlew，也未找到已安装的 Gradle。请在项目中加入 Gradle wrapper，或用 brew install gradle 安装 Gradle。</translation>
    </message>
    <message>
        <source>이 프로젝트에는 gradlew 가 없고 설치된 Gradle 도 찾지 못했습니다. 프로젝트에 Gradle wrapper 를 넣거나 Gradle 을 gradle.org 에서 내려받아 PATH 에 두세요.</source>
        <translation>此项目没有 gradlew，也未找到已安装的 Gradle。请在项目中加入 Gradle wrapper，或从 gradle.org 下载 Gradle 并将其添加到 PATH。</translation>
    </message>
    <message>
        <source>⌘클릭 · ⇧클릭</source>
        <translation>⌘单击 · ⇧单击</translation>
    </message>
    <message>
        <source>Ctrl+클릭 · Shift+클릭</source>
        <translation>Ctrl+单击 · Shift+单击</translation>
    </message>
    <message>
        <source>이 Mac 에 있음</source>
        <translation>这台 Mac 上有私钥</translation>
    </message>
    <message>
        <source>이 컴퓨터에 있음</source>
        <translation>这台电脑上有私钥</translation>
    </message>
    <message>
        <source>「이 Mac 에 있음」 인증서만 이 Mac 에서 서명할 수 있습니다 (개인 키가 %1에 있음).</source>
        <extracomment>%1 is the keychain&apos;s short name: &quot;키체인&quot;.</extracomment>
        <translation>只有标记为“这台 Mac 上有私钥”的证书才能在这台 Mac 上签名（私钥位于%1中）。</translation>
    </message>
    <message>
        <source>「이 컴퓨터에 있음」 인증서만 이 컴퓨터에서 서명할 수 있습니다 (개인 키가 있음).</source>
        <translation>只有标记为“这台电脑上有私钥”的证书才能在这台电脑上签名（具有私钥）。</translation>
    </message>
</context>
<context>
    <name>PlayAPI</name>
    <message>
        <source>아직 게시되지 않은 앱은 draft 상태의 릴리스만 만들 수 있습니다. 출시 상태를 ‘초안 (draft)’으로 바꿔 다시 시도하세요.</source>
        <translation>尚未发布的应用只能创建草稿状态的版本。请将发布状态改为“草稿（draft）”后重试。</translation>
    </message>
    <message>
        <source>이미 사용된 versionCode 입니다. 모듈의 versionCode 를 올려 다시 빌드한 뒤 업로드하세요.</source>
        <translation>此 versionCode 已被使用。请提高模块的 versionCode，重新构建后再上传。</translation>
    </message>
    <message>
        <source>AAB 업로드에는 Play 앱 서명(Play App Signing) 등록이 필요합니다. Play Console &gt; 앱 무결성에서 등록하세요.</source>
        <translation>上传 AAB 需要注册 Play 应用签名（Play App Signing）。请在 Play 管理中心 &gt; 应用完整性中注册。</translation>
    </message>
    <message>
        <source>AAB 가 업로드 키로 서명되지 않았습니다. Play Console 에 등록된 업로드 인증서와 서명 키스토어를 확인하세요.</source>
        <translation>AAB 未使用上传密钥签名。请检查在 Play 管理中心中注册的上传证书和签名密钥库。</translation>
    </message>
    <message>
        <source>디버그 키로 서명된 AAB 입니다. 출시용 키스토어로 서명한 빌드를 업로드하세요.</source>
        <translation>此 AAB 使用调试密钥签名。请上传以发布密钥库签名的构建。</translation>
    </message>
    <message>
        <source>편집 세션이 무효화되었습니다 (다른 사용자의 커밋 또는 Play Console 변경). 잠시 후 다시 시도하세요.</source>
        <translation>编辑会话已失效（其他用户的提交或 Play 管理中心中的更改）。请稍后重试。</translation>
    </message>
    <message>
        <source>트랙 이름을 확인하세요. 오류 메시지에 사용 가능한 트랙이 나열됩니다.</source>
        <translation>请检查轨道名称。错误消息中列出了可用的轨道。</translation>
    </message>
    <message>
        <source>changesNotSentForReview 를 true·false 로 모두 커밋해 봤지만 받아들여지지 않았습니다. Play Console 에서 앱의 검토 상태(거부된 업데이트·검토 중인 변경 사항)를 확인하세요.</source>
        <translation>已尝试将 changesNotSentForReview 分别设为 true 和 false 提交，但均未被接受。请在 Play 管理中心中查看应用的审核状态（被拒的更新或审核中的更改）。</translation>
    </message>
    <message>
        <source>패키지를 Play Console 에서 찾을 수 없습니다. 앱을 먼저 만들고 Play Console 에서 최소 1회 수동으로 AAB 를 업로드해야 API 업로드가 가능합니다. 패키지 이름도 확인하세요.</source>
        <translation>在 Play 管理中心中找不到此软件包。必须先创建应用，并在 Play 管理中心中至少手动上传一次 AAB，才能通过 API 上传。另请检查软件包名称。</translation>
    </message>
    <message>
        <source>서비스 계정을 Play Console &gt; 사용자 및 권한에 초대해 이 앱의 출시 권한(테스트 트랙/프로덕션)을 주고, Cloud 프로젝트에서 Google Play Android Developer API 를 사용 설정했는지 확인하세요. 새 권한은 반영까지 최대 24~48시간 걸릴 수 있습니다.</source>
        <translation>请在 Play 管理中心 &gt; 用户和权限中邀请服务账号并授予此应用的发布权限（测试轨道/正式版），并确认已在 Cloud 项目中启用 Google Play Android Developer API。新权限最多可能需要 24~48 小时才会生效。</translation>
    </message>
    <message>
        <source>편집 세션을 찾을 수 없습니다 (만료되었거나 다른 편집·Play Console 변경으로 무효화됨). 처음부터 다시 시도하세요.</source>
        <translation>找不到编辑会话（已过期，或因其他编辑或 Play 管理中心中的更改而失效）。请从头重试。</translation>
    </message>
    <message>
        <source>요청한 항목(업로드 세션 등)을 찾을 수 없습니다. 세션이 만료되었을 수 있으니 처음부터 다시 시도하세요.</source>
        <translation>找不到请求的项目（上传会话等）。会话可能已过期，请从头重试。</translation>
    </message>
    <message>
        <source>액세스 토큰이 만료되었거나 유효하지 않습니다. 서비스 계정 키를 확인하고 다시 시도하세요.</source>
        <translation>访问令牌已过期或无效。请检查服务账号密钥后重试。</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>请求过多。请稍后重试。</translation>
    </message>
    <message>
        <source>편집 세션이 다른 작업으로 무효화되었습니다. 다시 읽은 뒤 고친 내용을 적용하세요.</source>
        <translation>编辑会话因其他任务而失效。请重新读取后再应用更改。</translation>
    </message>
    <message>
        <source>: Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation type="vanished">：Google Play 未接受此图片。请检查该类型的规格（尺寸 · 比例 · 格式 · 文件大小）。</translation>
    </message>
    <message>
        <source>Google Play 작업을 마치지 못했습니다.</source>
        <translation>未能完成 Google Play 任务。</translation>
    </message>
    <message>
        <source>%1 에서 적용하지 못했습니다.</source>
        <translation type="vanished">未能在“%1”这一步应用。</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation>软件包名称为空。请填写屏幕上方的软件包名称字段。</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation>请输入新封闭式测试轨道的名称。</translation>
    </message>
    <message>
        <source>Play 편집 세션이 만료되었습니다 (만료 %1). 처음부터 다시 시도하세요.</source>
        <translation>Play 编辑会话已过期（过期时间 %1）。请从头重试。</translation>
    </message>
    <message>
        <source>다른 Play 작업이 편집 세션을 쓰는 중입니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>另一项 Play 任务正在使用编辑会话。请在其结束后重试。</translation>
    </message>
    <message>
        <source>Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>无法解析 Google Play 的响应。请稍后重试。</translation>
    </message>
    <message>
        <source>이 트랙을 찾지 못했습니다. Play Console 에서 트랙 이름을 확인하세요.</source>
        <translation>找不到此轨道。请在 Play 管理中心中检查轨道名称。</translation>
    </message>
    <message>
        <source>이 트랙을 찾지 못했습니다. Play 에 있는 트랙 중에서 고르세요.</source>
        <translation>找不到此轨道。请从 Play 上的轨道中选择。</translation>
    </message>
    <message>
        <source>Google Play 작업을 취소했습니다.</source>
        <translation>已取消 Google Play 任务。</translation>
    </message>
    <message>
        <source>Google Play 가 이 앱의 변경은 바로 검토로 보내므로, 검토에 보내지 않는 커밋은 받지 않습니다. Play 설정의 「심사 자동 제출 안 함」 을 끄고 다시 하세요.</source>
        <translation>Google Play 会将此应用的更改立即发送以供审核，因此不接受不发送以供审核的提交。请在 Play 设置中关闭“不自动发送以供审核”后重试。</translation>
    </message>
    <message>
        <source>Google Play 가 지금은 검토로 자동으로 보내지 않습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation>Google Play 目前不会自动发送以供审核。请在 Play 管理中心的“发布概览”中点击“发送更改以供审核”（例如有被拒的更新时）。</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 받지 않았습니다. 값의 형식과 글자 수를 확인하세요.</source>
        <translation>Google Play 未接受此更改。请检查值的格式和字数。</translation>
    </message>
    <message>
        <source>이 앱에 대한 권한이 없습니다. Play Console 의 사용자 및 권한에서 서비스 계정을 확인하세요.</source>
        <translation>没有此应用的权限。请在 Play 管理中心的“用户和权限”中检查服务账号。</translation>
    </message>
    <message>
        <source>요청한 항목을 Play 에서 찾을 수 없습니다. 패키지 이름과 편집 세션을 다시 확인하세요.</source>
        <translation>在 Play 上找不到请求的项目。请重新检查软件包名称和编辑会话。</translation>
    </message>
    <message>
        <source>Google Play 서버에 문제가 있습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Google Play 服务器出现问题。请稍后重试。</translation>
    </message>
    <message>
        <source>Google Play 가 이 작업을 거절했습니다.</source>
        <translation>Google Play 拒绝了此任务。</translation>
    </message>
    <message>
        <source>Google Play 커밋 결과를 확인하지 못했습니다. 반영되었을 수 있으니 Play Console 에서 확인하세요.</source>
        <translation>无法确认 Google Play 的提交结果。可能已经生效，请在 Play 管理中心中确认。</translation>
    </message>
    <message>
        <source>Google Play 응답이 늦습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Google Play 响应缓慢。请稍后重试。</translation>
    </message>
    <message>
        <source>인터넷에 연결할 수 없습니다. 연결을 확인한 뒤 다시 시도하세요.</source>
        <translation>无法连接到互联网。请检查连接后重试。</translation>
    </message>
    <message>
        <source>네트워크 오류가 발생했습니다. 다시 시도하세요.</source>
        <translation>发生网络错误。请重试。</translation>
    </message>
    <message>
        <source>Google 계정 인증에 실패했습니다. </source>
        <translation>Google 账号认证失败。 </translation>
    </message>
    <message>
        <source>Google 계정 인증에 실패했습니다. 서비스 계정 키를 확인하세요.</source>
        <translation>Google 账号认证失败。请检查服务账号密钥。</translation>
    </message>
    <message>
        <source>%1 · %2: %3 / %4 자로 한도를 넘었습니다.</source>
        <translation>%1 · %2：%3 / %4 个字符，超出限制。</translation>
    </message>
    <message>
        <source>답변은 %1자까지 쓸 수 있습니다 (지금 %2자).</source>
        <translation>回复最多 %1 个字符（当前 %2 个字符）。</translation>
    </message>
    <message>
        <source>편집에 보낸 언어: %1 · 실패: %2 · 커밋하지 않아 Google Play 에는 아무것도 반영되지 않았습니다.</source>
        <translation>已在编辑中发送的语言：%1 · 失败：%2。由于未提交，Google Play 上没有任何更改。</translation>
    </message>
    <message>
        <source>%1 · %2: 새 순서에 Google Play 에만 있는 이미지가 있어 적용하지 않았습니다. 순서를 바꾸면 이 종류의 이미지를 모두 지우고 다시 올리므로 그 이미지가 사라집니다. 이미지를 다시 담은 뒤 적용하세요.</source>
        <translation>%1 · %2：新顺序中有仅存在于 Google Play 上的图片，因此未应用。调整顺序会删除此类型的所有图片并重新上传，这些图片将会丢失。请重新添加这些图片后再应用。</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 입력하세요.</source>
        <translation>已存在同名轨道。请输入其他名称。</translation>
    </message>
    <message>
        <source>이 리뷰가 그사이 바뀌었습니다. 리뷰를 다시 불러온 뒤 답하세요.</source>
        <translation>此评论在此期间已发生变化。请重新加载评论后再回复。</translation>
    </message>
    <message>
        <source>데이터 보안 정보를 다른 작업이 바꾸는 중입니다. 잠시 뒤 다시 올리세요.</source>
        <translation>另一项任务正在更改数据安全信息。请稍后重新上传。</translation>
    </message>
    <message>
        <source>Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation>Google Play 未接受此图片。请检查该类型的规格（尺寸、比例、格式和文件大小）。</translation>
    </message>
    <message>
        <source>%1: Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · 형식 · 용량)을 확인하세요.</source>
        <translation>%1：Google Play 未接受此图片。请检查该类型的规格（尺寸、比例、格式和文件大小）。</translation>
    </message>
    <message>
        <source>%1 적용하지 못했습니다.</source>
        <translation>%1 应用失败。</translation>
    </message>
    <message>
        <source>이 리뷰를 Google Play 에서 찾을 수 없습니다. 그사이 지워졌을 수 있으니 리뷰를 다시 읽으세요.</source>
        <translation>在 Google Play 上找不到这条评论。它可能已在此期间被删除，请重新读取评论。</translation>
    </message>
</context>
<context>
    <name>PlayAPIError</name>
    <message>
        <source>설정한 트랙을 찾지 못했습니다.</source>
        <translation>找不到设置的轨道。</translation>
    </message>
    <message>
        <source>설정한 트랙을 찾지 못했습니다. 사용 가능한 트랙: %1</source>
        <translation>找不到设置的轨道。可用的轨道：%1</translation>
    </message>
    <message>
        <source>Google Play 업로드가 취소되었습니다.</source>
        <translation>已取消 Google Play 上传。</translation>
    </message>
    <message>
        <source>Google Play API 오류 (%1)</source>
        <translation>Google Play API 错误（%1）</translation>
    </message>
    <message>
        <source>Google Play API 응답을 해석하지 못했습니다: %1</source>
        <translation>无法解析 Google Play API 响应：%1</translation>
    </message>
</context>
<context>
    <name>PlayImageTypeTile</name>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation>有未应用的图片更改</translation>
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
        <translation>软件包名称</translation>
    </message>
    <message>
        <source>패키지 이름 형식을 확인하세요.</source>
        <translation>请检查软件包名称格式。</translation>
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
        <translation type="vanished">还原</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation type="vanished">只撤销此项更改</translation>
    </message>
    <message>
        <source>새로</source>
        <translation>新</translation>
    </message>
    <message>
        <source>다시</source>
        <translation>重新</translation>
    </message>
    <message>
        <source>이미지 · %1</source>
        <translation>图片 · %1</translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation>删除 %1</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>上传 %1</translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation>调整顺序</translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation type="vanished">%1 张 → %2 张</translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 이 종류를 통째로 지우고 목표 순서대로 다시 올립니다.</source>
        <translation>Play 没有调整顺序的 API，因此会删除此类型的全部图片，再按目标顺序重新上传。</translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation>应用更改后的顺序</translation>
    </message>
    <message>
        <source>(이미지 없음)</source>
        <translation>（没有图片）</translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation>要删除的图片</translation>
    </message>
    <message numerus="yes">
        <source>%1장 → %n장</source>
        <translation>
            <numerusform>%1 张 → %n 张</numerusform>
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
        <translation>已完成</translation>
    </message>
    <message>
        <source>단계적</source>
        <translation>分阶段</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 파일을 선택하세요.</source>
        <translation>请选择 Play 服务账号 JSON 文件。</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 파일을 찾을 수 없습니다: </source>
        <translation>找不到 Play 服务账号 JSON 文件： </translation>
    </message>
    <message>
        <source>Play 트랙을 입력하세요.</source>
        <translation>请输入 Play 轨道。</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다. (현재 %1)</source>
        <translation>分阶段发布比例必须大于 0 且小于 1。（当前 %1）</translation>
    </message>
    <message>
        <source>Play 패키지 이름 형식을 확인하세요. (예: com.example.app)</source>
        <translation>请检查 Play 软件包名称格式。（例如：com.example.app）</translation>
    </message>
    <message>
        <source>changesInReviewBehavior 값을 확인하세요. (ERROR_IF_IN_REVIEW 또는 CANCEL_IN_REVIEW_AND_SUBMIT)</source>
        <translation>请检查 changesInReviewBehavior 的值（ERROR_IF_IN_REVIEW 或 CANCEL_IN_REVIEW_AND_SUBMIT）。</translation>
    </message>
</context>
<context>
    <name>PlayPublisher</name>
    <message>
        <source>· 편집 세션 삭제 중… (%1)</source>
        <translation>· 正在删除编辑会话…（%1）</translation>
    </message>
    <message>
        <source>※ 토큰을 새로 받아야 해서 편집 삭제를 건너뜁니다 (편집은 시간이 지나면 만료됩니다).</source>
        <translation>※ 需要获取新令牌，因此跳过删除编辑（编辑会随时间过期）。</translation>
    </message>
    <message>
        <source>· Google 액세스 토큰 발급 중…</source>
        <translation>· 正在获取 Google 访问令牌…</translation>
    </message>
    <message>
        <source>· Play 편집 세션 생성 중… (%1)</source>
        <translation>· 正在创建 Play 编辑会话…（%1）</translation>
    </message>
    <message>
        <source>편집 ID(id)가 응답에 없습니다.</source>
        <translation>响应中没有编辑 ID（id）。</translation>
    </message>
    <message>
        <source>· 편집 ID: %1</source>
        <translation>· 编辑 ID：%1</translation>
    </message>
    <message>
        <source> · 만료까지 약 %1분</source>
        <translation type="vanished"> · 约 %1 分钟后过期</translation>
    </message>
    <message>
        <source>네트워크 오류 (%1)</source>
        <translation>网络错误（%1）</translation>
    </message>
    <message>
        <source>토큰 갱신 실패 (%1)</source>
        <translation>令牌刷新失败（%1）</translation>
    </message>
    <message>
        <source>서버 오류 (%1)</source>
        <translation>服务器错误（%1）</translation>
    </message>
    <message>
        <source>재개 가능 업로드 세션 URI(Location)가 없습니다.</source>
        <translation>没有可续传上传会话 URI（Location）。</translation>
    </message>
    <message>
        <source>재개 가능 업로드가 진행되지 않습니다. (오프셋 %1 / %2)</source>
        <translation>可续传上传没有进展。（偏移 %1 / %2）</translation>
    </message>
    <message>
        <source>⚠️ 서버가 청크를 저장하지 않았습니다 — %1 지점부터 다시 보냅니다. (%2/%3)</source>
        <translation>⚠️ 服务器未保存该分块 — 从 %1 处重新发送。（%2/%3）</translation>
    </message>
    <message>
        <source>· 청크 %1/%2 전송 (%3 / %4)</source>
        <translation>· 正在发送分块 %1/%2（%3 / %4）</translation>
    </message>
    <message>
        <source>⚠️ %1 — 업로드 상태를 조회해 이어서 올립니다. (%2/%3)</source>
        <translation>⚠️ %1 — 查询上传状态后继续上传。（%2/%3）</translation>
    </message>
    <message>
        <source>⚠️ 업로드 상태 조회 실패 (%1) — 다시 시도합니다. (%2/%3)</source>
        <translation>⚠️ 查询上传状态失败（%1）— 正在重试。（%2/%3）</translation>
    </message>
    <message>
        <source>재개 가능 업로드가 완료 응답(200/201) 없이 끝났습니다. (다음 오프셋 %1)</source>
        <translation>可续传上传在没有完成响应（200/201）的情况下结束。（下一个偏移 %1）</translation>
    </message>
    <message>
        <source>Play 패키지 이름 형식을 확인하세요. (예: com.example.app)</source>
        <translation>请检查 Play 软件包名称格式。（例如：com.example.app）</translation>
    </message>
    <message>
        <source>Play 트랙 이름에 쓸 수 없는 문자가 있습니다: %1</source>
        <translation>Play 轨道名称中有不能使用的字符：%1</translation>
    </message>
    <message>
        <source>· 다른 Play 편집 세션(업로드·트랙 목록)이 끝나기를 기다리는 중…</source>
        <translation>· 正在等待另一个 Play 编辑会话（上传或轨道列表）结束…</translation>
    </message>
    <message>
        <source>· 트랙 목록 확인 중…</source>
        <translation>· 正在检查轨道列表…</translation>
    </message>
    <message>
        <source>· 사용 가능한 트랙: %1</source>
        <translation>· 可用的轨道：%1</translation>
    </message>
    <message>
        <source>· AAB 업로드 중… (%1, %2)</source>
        <translation>· 正在上传 AAB…（%1，%2）</translation>
    </message>
    <message>
        <source>단순 업로드</source>
        <translation>简单上传</translation>
    </message>
    <message>
        <source>재개 가능 업로드</source>
        <translation>可续传上传</translation>
    </message>
    <message>
        <source>bundles.upload 응답에 versionCode 가 없습니다.</source>
        <translation>bundles.upload 响应中没有 versionCode。</translation>
    </message>
    <message>
        <source>✅ AAB 업로드 완료 · versionCode %1</source>
        <translation>✅ AAB 上传完成 · versionCode %1</translation>
    </message>
    <message>
        <source>※ %1 파일이 없어 건너뜁니다: %2</source>
        <translation>※ 没有 %1 文件，已跳过：%2</translation>
    </message>
    <message>
        <source>· %1 업로드 중… (%2)</source>
        <translation>· 正在上传 %1…（%2）</translation>
    </message>
    <message>
        <source>· %1 업로드 완료</source>
        <translation>· %1 上传完成</translation>
    </message>
    <message>
        <source>%1 업로드</source>
        <translation>%1 上传</translation>
    </message>
    <message>
        <source>※ ‘변경 사항을 릴리스 노트로 사용’이 꺼져 있어 릴리스 노트 없이 배정합니다.</source>
        <translation>※ “将更改内容用作版本说明”已关闭，因此分配版本时不附带版本说明。</translation>
    </message>
    <message>
        <source>· 트랙 ‘%1’에 릴리스 배정 중… (상태: %2)</source>
        <translation>· 正在将版本分配到轨道‘%1’…（状态：%2）</translation>
    </message>
    <message>
        <source>· 편집 커밋 중… (changesInReviewBehavior=%1%2)</source>
        <translation>· 正在提交编辑…（changesInReviewBehavior=%1%2）</translation>
    </message>
    <message>
        <source>※ 커밋했지만 변경 사항을 검토에 보내지 않았습니다 (changesNotSentForReview=true). Play Console 에서 「검토를 위해 전송」하세요.</source>
        <translation>※ 已提交，但未将更改发送以供审核（changesNotSentForReview=true）。请在 Play 管理中心中点击“发送更改以供审核”。</translation>
    </message>
    <message>
        <source>✅ Google Play 업로드 완료 · %1</source>
        <translation>✅ Google Play 上传完成 · %1</translation>
    </message>
    <message>
        <source>· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱).</source>
        <translation>· 轨道列表为空（应用尚未发布）。</translation>
    </message>
    <message>
        <source>✅ 사용 가능한 트랙: %1</source>
        <translation>✅ 可用的轨道：%1</translation>
    </message>
    <message>
        <source>복사: </source>
        <translation>复制： </translation>
    </message>
    <message>
        <source>업로드할 파일을 찾을 수 없습니다: </source>
        <translation>找不到要上传的文件： </translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다: </source>
        <translation>无法读取文件： </translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. Play 설정의 패키지 이름 또는 모듈의 applicationId 를 확인하세요.</source>
        <translation>软件包名称为空。请检查 Play 设置中的软件包名称或模块的 applicationId。</translation>
    </message>
    <message>
        <source>Play 트랙을 입력하세요.</source>
        <translation>请输入 Play 轨道。</translation>
    </message>
    <message>
        <source>Play 편집 세션이 만료되었습니다 (만료 %1). 업로드를 처음부터 다시 시도하세요.</source>
        <translation>Play 编辑会话已过期（过期时间 %1）。请从头重新上传。</translation>
    </message>
    <message>
        <source>Google Play 커밋 결과를 확인하지 못했습니다 (%1). 릴리스가 이미 반영되었을 수 있으니 Play Console 에서 확인한 뒤 필요할 때만 다시 올리세요.</source>
        <translation>无法确认 Google Play 的提交结果（%1）。版本可能已经生效，请在 Play 管理中心中确认，仅在需要时重新上传。</translation>
    </message>
    <message>
        <source>다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 중입니다. Google 은 계정당 편집 세션을 하나만 허용하니 끝난 뒤 다시 시도하세요.</source>
        <translation>另一项 Play 上传任务（或“加载轨道”）正在使用编辑会话。Google 每个账号只允许一个编辑会话，请在其结束后重试。</translation>
    </message>
    <message>
        <source>❌ Google Play API 오류 %1</source>
        <translation>❌ Google Play API 错误 %1</translation>
    </message>
    <message>
        <source>❌ Google Play API 응답을 해석하지 못했습니다.</source>
        <translation>❌ 无法解析 Google Play API 响应。</translation>
    </message>
    <message>
        <source>❌ 설정한 트랙을 찾지 못했습니다.</source>
        <translation>❌ 找不到设置的轨道。</translation>
    </message>
    <message>
        <source>※ 사용 가능한 트랙: %1</source>
        <translation>※ 可用的轨道：%1</translation>
    </message>
    <message>
        <source>⏹ Google Play 업로드를 취소했습니다.</source>
        <translation>⏹ 已取消 Google Play 上传。</translation>
    </message>
    <message>
        <source>⏹ 트랙 목록 불러오기를 취소했습니다.</source>
        <translation>⏹ 已取消加载轨道。</translation>
    </message>
    <message>
        <source>⚠️ Google Play 커밋 결과를 확인하지 못했습니다.</source>
        <translation>⚠️ 无法确认 Google Play 的提交结果。</translation>
    </message>
    <message>
        <source>※ 릴리스가 이미 반영되었을 수 있습니다. Play Console 에서 확인한 뒤 필요할 때만 다시 올리세요.</source>
        <translation>※ 版本可能已经生效。请在 Play 管理中心中确认，仅在需要时重新上传。</translation>
    </message>
    <message>
        <source>❌ 다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 중입니다.</source>
        <translation>❌ 另一个 Play 上传（或加载轨道）正在使用编辑会话。</translation>
    </message>
    <message>
        <source>※ Google 은 계정당 편집 세션을 하나만 허용합니다. 끝난 뒤 다시 시도하세요.</source>
        <translation>※ Google 每个账号只允许一个编辑会话。请在其结束后重试。</translation>
    </message>
    <message>
        <source>❌ Play 편집 세션이 만료되었습니다 (만료 %1).</source>
        <translation>❌ Play 编辑会话已过期（过期时间 %1）。</translation>
    </message>
    <message>
        <source>※ 업로드를 처음부터 다시 시도하세요.</source>
        <translation>※ 请从头重新上传。</translation>
    </message>
    <message>
        <source>설정대로 changesNotSentForReview=true 로 커밋했지만 받아들여지지 않았습니다 (검토에 보내는 커밋은 동의 없이 시도하지 않습니다). Play Console 에서 앱의 검토 상태(거부된 업데이트·검토 중인 변경 사항)를 확인하세요.</source>
        <translation>已按设置以 changesNotSentForReview=true 提交，但未被接受（未经您同意，不会尝试发送以供审核的提交）。请在 Play 管理中心中查看应用的审核状态（被拒的更新或审核中的更改）。</translation>
    </message>
    <message>
        <source>· 트랙 목록이 비어 있습니다 (아직 게시되지 않은 앱). 설정한 트랙 %1 그대로 사용합니다.</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>· 轨道列表为空（应用尚未发布）。直接使用设置的轨道 %1。</translation>
    </message>
    <message>
        <source>⚠️ changesNotSentForReview=true 로 커밋을 다시 시도합니다.</source>
        <translation>⚠️ 以 changesNotSentForReview=true 重试提交。</translation>
    </message>
    <message>
        <source>changesNotSentForReview=true 로 커밋됨</source>
        <translation>已以 changesNotSentForReview=true 提交</translation>
    </message>
    <message>
        <source>❌ 트랙 %1 찾지 못했습니다.</source>
        <translation>❌ 找不到轨道 %1。</translation>
    </message>
    <message>
        <source>트랙 %1 찾지 못했습니다 · 사용 가능: %2</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>找不到轨道 %1 · 可用：%2</translation>
    </message>
    <message>
        <source>트랙 %1 찾지 못했습니다.</source>
        <extracomment>%1 is the track in quotes with its particle: &quot;‘beta’ 를&quot;.</extracomment>
        <translation>找不到轨道 %1。</translation>
    </message>
    <message numerus="yes">
        <source> · 만료까지 약 %n분</source>
        <translation>
            <numerusform> · 约 %n 分钟后过期</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayServiceAccountKeyGuide</name>
    <message>
        <source>앱 정보 보기(읽기 전용)</source>
        <translation>查看应用信息（只读）</translation>
    </message>
    <message>
        <source>앱 정보 관리</source>
        <translation>管理商店展示</translation>
    </message>
    <message>
        <source>앱을 테스트 트랙으로 출시</source>
        <translation>将应用发布到测试轨道</translation>
    </message>
    <message>
        <source>프로덕션으로 출시, 기기 제외, Play 앱 서명 사용</source>
        <translation>发布到正式版、排除设备以及使用 Play 应用签名</translation>
    </message>
    <message>
        <source>리뷰에 답하기</source>
        <translation>回复评价</translation>
    </message>
    <message>
        <source>Google Cloud 프로젝트 만들기</source>
        <translation>创建 Google Cloud 项目</translation>
    </message>
    <message>
        <source>Google Cloud 콘솔 › 「프로젝트 만들기」 → 이름 정하고 「만들기」</source>
        <translation>Google Cloud 控制台 ›“创建项目”→ 输入名称并点击“创建”</translation>
    </message>
    <message>
        <source>계정은 Google Workspace 가 아니라 개인 Gmail 로 해도 됩니다. 「프로젝트 만들기」 화면에서 이름(예: vesk-play)을 정하고 만들면 됩니다.</source>
        <translation>账号可以是个人 Gmail，不必是 Google Workspace。在“创建项目”页面上输入名称（例如 vesk-play）并创建即可。</translation>
    </message>
    <message>
        <source>프로젝트 만들기 열기</source>
        <translation>打开“创建项目”</translation>
    </message>
    <message>
        <source>Google Play Android Developer API 사용 설정</source>
        <translation>启用 Google Play Android Developer API</translation>
    </message>
    <message>
        <source>Cloud 콘솔 › API 라이브러리 › Google Play Android Developer API → 「사용」</source>
        <translation>Cloud 控制台 › API 库 › Google Play Android Developer API →“启用”</translation>
    </message>
    <message>
        <source>위에서 만든 프로젝트를 고른 뒤, Google Play Android Developer API 를 「사용 설정」 으로 바꿉니다. 이게 켜져 있어야 뒤 단계가 먹힙니다.</source>
        <translation>选择上面创建的项目，然后“启用”Google Play Android Developer API。必须开启它，后面的步骤才会生效。</translation>
    </message>
    <message>
        <source>API 사용 설정 열기</source>
        <translation>打开 API 设置</translation>
    </message>
    <message>
        <source>서비스 계정 만들기 → 키 형식 JSON 으로 받기</source>
        <translation>创建服务账号 → 以 JSON 格式下载密钥</translation>
    </message>
    <message>
        <source>Cloud 콘솔 › IAM 및 관리자 › 서비스 계정 → 계정 만들기 → 「키」 탭 › 키 추가 › JSON</source>
        <translation>Cloud 控制台 › IAM 和管理 › 服务账号 → 创建服务账号 →“密钥”标签页 › 添加密钥 › JSON</translation>
    </message>
    <message>
        <source>「서비스 계정」 에서 하나 만들고(설명: Dovenrik Play), 그 계정을 열면 「키」 탭에서 「키 추가 › JSON」 을 누릅니다. </source>
        <translation>在“服务账号”中创建一个（说明：Dovenrik Play），打开该账号后在“密钥”标签页中点击“添加密钥 › JSON”。 </translation>
    </message>
    <message>
        <source>2024-05-03 이후 만들어진 Workspace 조직은 `iam.disableServiceAccountKeyCreation` 정책 때문에 키 생성이 막혀 있을 수 있습니다 — 조직 관리자에게 정책부터 풀어 달라고 해야 합니다.</source>
        <translation type="vanished">2024-05-03 之后创建的 Workspace 组织可能会因 `iam.disableServiceAccountKeyCreation` 政策而禁止创建密钥 — 需要先请组织管理员解除该政策。</translation>
    </message>
    <message>
        <source>서비스 계정 열기</source>
        <translation>打开服务账号</translation>
    </message>
    <message>
        <source>Play Console 에 초대하고 권한 주기</source>
        <translation>在 Play 管理中心中邀请并授予权限</translation>
    </message>
    <message>
        <source>Play Console › 사용자 및 권한 › 새 사용자 초대 → 서비스 계정 이메일 + 앱 권한</source>
        <translation>Play 管理中心 › 用户和权限 › 邀请新用户 → 服务账号电子邮件地址 + 应用权限</translation>
    </message>
    <message>
        <source>Play Console › 「사용자 및 권한」 › 「새 사용자 초대」 에 서비스 계정의 이메일을 초대합니다. 이메일이 아니라 **계정 이름** 을 넣어도 됩니다. </source>
        <translation>在 Play 管理中心 ›“用户和权限”›“邀请新用户”中邀请服务账号的电子邮件地址。也可以输入**账号名称**而非电子邮件地址。 </translation>
    </message>
    <message>
        <source>앱 단위 권한(Scope)으로는 쓰는 기능에 맞는 것만 고릅니다: </source>
        <translation>应用级权限（Scope）只选择所用功能需要的权限： </translation>
    </message>
    <message>
        <source>사용자 및 권한 열기</source>
        <translation>打开“用户和权限”</translation>
    </message>
    <message>
        <source>앱은 Play Console 에서 먼저 만들고 첫 AAB 를 직접 올리기</source>
        <translation>先在 Play 管理中心中创建应用，并手动上传第一个 AAB</translation>
    </message>
    <message>
        <source>Play Console › 앱 만들기 → 첫 AAB 를 직접 업로드</source>
        <translation>Play 管理中心 › 创建应用 → 手动上传第一个 AAB</translation>
    </message>
    <message>
        <source>이 API 는 앱이 Play 에 **이미 한 번** 올라간 상태여야 다룰 수 있습니다. 패키지 이름을 이 화면에서 새로 만들 수는 없으니, Play Console 에서 앱을 만들고 첫 AAB 를 직접 한 번 올린 뒤에 여기로 옵니다.</source>
        <translation>只有应用已在 Play 上**上传过一次**，此 API 才能操作。无法在此屏幕中新建软件包名称，请先在 Play 管理中心中创建应用并手动上传第一个 AAB，然后再回到这里。</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>打开 Play 管理中心</translation>
    </message>
    <message>
        <source>여기서 패키지 이름을 넣고 JSON 키 고르기</source>
        <translation>在此输入软件包名称并选择 JSON 密钥</translation>
    </message>
    <message>
        <source>이 화면 → 패키지 이름 입력 · 받은 JSON 키 고르기</source>
        <translation>此屏幕 → 输入软件包名称并选择下载的 JSON 密钥</translation>
    </message>
    <message>
        <source>패키지 이름은 「앱 빌드」 의 applicationId 와 같아야 합니다(예: </source>
        <translation type="vanished">软件包名称必须与“应用构建”中的 applicationId 相同（例如： </translation>
    </message>
    <message>
        <source>). 그 아래에서 내려받은 .json 파일을 고르면 됩니다.</source>
        <translation type="vanished">）。然后在其下方选择下载的 .json 文件即可。</translation>
    </message>
    <message>
        <source>공식 안내 보기</source>
        <translation>查看官方指南</translation>
    </message>
    <message>
        <source>서비스 계정 키 만드는 방법 · 권한 위치</source>
        <translation>如何创建服务账号密钥及权限的位置</translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>软件包名称</translation>
    </message>
    <message>
        <source>2023-11-13 이후 만든 개인 계정은 프로덕션에 올리기 전에 닫힌 테스트를 12명 이상에게 14일 연속 공개해야 합니다.</source>
        <translation type="vanished">2023-11-13 之后创建的个人账号，在发布到正式版之前，必须进行至少 12 名测试人员连续 14 天参与的封闭式测试。</translation>
    </message>
    <message>
        <source>Play Console 과 Cloud 프로젝트를 서로 연결하는 단계는 이제 필요 없습니다. 위 순서만 따라가면 됩니다.</source>
        <translation>现在不再需要将 Play 管理中心与 Cloud 项目相互关联。只需按照上述步骤操作即可。</translation>
    </message>
    <message>
        <source>키 파일은 비밀입니다. 팀에 공유하거나 저장소에 커밋하지 마세요 — 잃어버리면 폐기하고 새로 만들어야 합니다.</source>
        <translation>密钥文件是机密。请勿与团队共享或提交到仓库 — 如果丢失，请撤销并重新创建。</translation>
    </message>
    <message>
        <source>단계 중 </source>
        <translation type="vanished">个步骤中已确认 </translation>
    </message>
    <message>
        <source>단계 확인됨</source>
        <translation type="vanished">个</translation>
    </message>
    <message>
        <source>패키지 이름은 「앱 빌드」 의 applicationId 와 같아야 합니다(예: %1). 그 아래에서 내려받은 .json 파일을 고르면 됩니다.</source>
        <translation>软件包名称必须与“应用构建”的 applicationId 相同（例如：%1）。然后在其下方选择下载的 .json 文件即可。</translation>
    </message>
    <message numerus="yes">
        <source>%n단계 중 %1단계 확인됨</source>
        <translation type="vanished">
            <numerusform>%n 个步骤中已确认 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 이후 만들어진 Workspace 조직은 `iam.disableServiceAccountKeyCreation` 정책 때문에 키 생성이 막혀 있을 수 있습니다 — 조직 관리자에게 정책부터 풀어 달라고 해야 합니다.</source>
        <translation>%1之后创建的 Workspace 组织可能会因 `iam.disableServiceAccountKeyCreation` 政策而禁止创建密钥 — 需要先请组织管理员解除该政策。</translation>
    </message>
    <message>
        <source>%1 이후 만든 개인 계정은 프로덕션에 올리기 전에 닫힌 테스트를 12명 이상에게 14일 연속 공개해야 합니다.</source>
        <translation>%1之后创建的个人账号，在发布到正式版之前，必须先进行封闭式测试，且至少有 12 名测试人员连续参与 14 天。</translation>
    </message>
</context>
<context>
    <name>PlayStoreFieldEditor</name>
    <message>
        <source>되돌리기</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Google Play 에서도 바뀌었습니다.</source>
        <translation>Google Play 上也已更改。</translation>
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
        <translation type="vanished">已从 Google Play 导入 · %1 种语言 · 图片 %2 张</translation>
    </message>
    <message>
        <source>Google Play 에 저장</source>
        <translation>保存到 Google Play</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation>在 Google Play 上保存并审核</translation>
    </message>
    <message>
        <source>검토 요청 (변경 없이)</source>
        <translation>请求审核（无更改）</translation>
    </message>
    <message>
        <source>Google Play 에 적용</source>
        <translation>应用到 Google Play</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation>在 %1 轨道上发布</translation>
    </message>
    <message>
        <source>리뷰에 답변 · ★%1</source>
        <translation>回复评论 · ★%1</translation>
    </message>
    <message>
        <source>%1 트랙 · %2</source>
        <translation>%1 轨道 · %2</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation>创建封闭式测试轨道 %1</translation>
    </message>
    <message>
        <source>AAB 업로드 · %1 · versionCode %2</source>
        <translation>AAB 上传 · %1 · versionCode %2</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="vanished">语言：%1 种</translation>
    </message>
    <message>
        <source>트랙 %1개</source>
        <translation type="vanished">轨道：%1 个</translation>
    </message>
    <message>
        <source>이미지 %1장</source>
        <translation type="vanished">图片：%1 张</translation>
    </message>
    <message>
        <source>문구 %1개</source>
        <translation type="vanished">文字：%1 项</translation>
    </message>
    <message>
        <source>이미지 %1개</source>
        <translation type="vanished">图片：%1 张</translation>
    </message>
    <message>
        <source>Play 가 자동 검토를 막아 저장만 함</source>
        <translation>Play 阻止了自动审核，仅作了保存</translation>
    </message>
    <message>
        <source>검토에 보내지 않음</source>
        <translation>未发送以供审核</translation>
    </message>
    <message numerus="yes">
        <source>Google Play 에서 가져옴 · %n개 언어 · 이미지 %1장</source>
        <translation type="vanished">
            <numerusform>从 Google Play 导入 · %n 种语言 · %1 张图片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>언어 %n개</source>
        <translation>
            <numerusform>%n 种语言</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>트랙 %n개</source>
        <translation>
            <numerusform>%n 个轨道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 %n장</source>
        <translation>
            <numerusform>%n 张图片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>문구 %n개</source>
        <translation>
            <numerusform>%n 条文字</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 %n개</source>
        <translation>
            <numerusform>%n 张图片</numerusform>
        </translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴 · %1 · %2</source>
        <translation>从 Google Play 导入 · %1 · %2</translation>
    </message>
    <message>
        <source>끝나기 전에 멈춘 Google Play 저장</source>
        <translation>未完成即中止的 Google Play 保存</translation>
    </message>
    <message>
        <source>커밋 전에 멈춰 Google Play 에 반영된 것 없음</source>
        <translation>在提交前中止，Google Play 上没有任何改动生效</translation>
    </message>
    <message>
        <source>커밋을 보냈지만 반영되지 않아 Google Play 에 반영된 것 없음</source>
        <translation>已发送提交但未生效，Google Play 上没有任何改动生效</translation>
    </message>
    <message>
        <source>커밋이 반영됨</source>
        <translation>提交已生效</translation>
    </message>
    <message>
        <source>커밋이 반영되었는지 알 수 없음 · Play Console 에서 확인하세요</source>
        <translation>无法确定提交是否生效，请在 Play 管理中心中确认</translation>
    </message>
</context>
<context>
    <name>PlayStoreHomeSection</name>
    <message>
        <source>다음 할 일</source>
        <translation>接下来要做的</translation>
    </message>
    <message>
        <source>배포 전 점검</source>
        <translation>发布前检查</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation>查看轨道</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>활동</source>
        <translation type="vanished">动态</translation>
    </message>
    <message>
        <source>배포 없음</source>
        <translation>未发布</translation>
    </message>
    <message>
        <source>이 앱에 트랙이 없습니다.</source>
        <translation>此应用没有轨道。</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation type="vanished">还没有记录。</translation>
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
        <translation>语言</translation>
    </message>
    <message>
        <source>새 파일</source>
        <translation>新文件</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Google Play 에 있음</source>
        <translation>在 Google Play 上</translation>
    </message>
    <message>
        <source>추가 예정 (적용할 때 올림)</source>
        <translation>待添加（应用时上传）</translation>
    </message>
    <message>
        <source>원본 파일로 다시 올림</source>
        <translation>已用原始文件重新上传</translation>
    </message>
    <message>
        <source>맞춤</source>
        <translation>已调整</translation>
    </message>
    <message>
        <source>이 파일로 다시 올리기</source>
        <translation>用此文件重新上传</translation>
    </message>
    <message>
        <source>Play 에는 스크린샷 순서 변경 API 가 없습니다. 순서를 바꾸려면 이 자리를 이 파일로 지우고 다시 올려야 합니다.</source>
        <translation>Play 没有调整屏幕截图顺序的 API。要调整顺序，需要删除这张图片并用此文件重新上传。</translation>
    </message>
</context>
<context>
    <name>PlayStoreImagesSection</name>
    <message>
        <source>빼기 (적용할 때 Google Play 에서 지웁니다)</source>
        <translation type="vanished">移除（应用时从 Google Play 中删除）</translation>
    </message>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation type="vanished">移除已添加的文件</translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없거나 최대 장수입니다)</source>
        <translation type="vanished">无法再添加（不可编辑，或已达上限）</translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation type="vanished">拖放到此处以添加到 %1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 이미지 %3장을 모두 뺄까요?</source>
        <translation type="vanished">要移除 %1 · %2 的全部 %3 张图片吗？</translation>
    </message>
    <message>
        <source>%1 · %2 에 담을 이미지를 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation type="vanished">请选择要添加到 %1 · %2 的图片（按文件名顺序添加）</translation>
    </message>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation type="vanished">PNG · JPEG 图片 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>「적용」을 누르기 전까지는 Google Play 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation type="vanished">在点击“应用”之前，它们仍保留在 Google Play 上，可以用“还原此语言”恢复。</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation type="vanished">全部删除</translation>
    </message>
    <message>
        <source>종류</source>
        <translation type="vanished">类型</translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation type="vanished">还原此语言</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지 변경만 Google Play 상태로 되돌립니다</source>
        <translation type="vanished">只将此语言 · 类型的图片更改还原为 Google Play 上的状态</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지를 모두 뺍니다. 「적용」을 누를 때 Google Play 에서 지웁니다.</source>
        <translation type="vanished">移除此语言 · 类型的全部图片。点击“应用”时会从 Google Play 中删除。</translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation type="vanished">添加文件…</translation>
    </message>
    <message>
        <source>격자</source>
        <translation type="vanished">网格</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation type="vanished">图库</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation type="vanished">缩略图大小</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation type="vanished">拖动以调整顺序</translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 지운 뒤 파일로 다시 올려야 합니다. 옮길 자리는 「이 파일로 다시 올리기」를 눌러 주세요.</source>
        <translation type="vanished">Play 没有调整顺序的 API，必须删除后再从文件重新上传。对于要移动的位置，请点击“用此文件重新上传”。</translation>
    </message>
    <message>
        <source>%1 파일만 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation type="vanished">只添加 %1 文件。也可以从%2中拖放。点击“应用”时上传。</translation>
    </message>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation type="vanished">有未应用的图片更改</translation>
    </message>
    <message>
        <source>이 패키지에는 스토어 설명(언어)이 없습니다. 이미지는 언어가 있어야 붙일 수 있습니다 — Play Console 에서 먼저 만들어 주세요.</source>
        <translation type="vanished">此软件包没有商品详情（语言）。图片必须附加到某种语言 — 请先在 Play 管理中心中创建。</translation>
    </message>
    <message>
        <source>이 언어의 이미지 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 Google Play 에 반영됩니다.</source>
        <translation type="vanished">此语言的图片更改尚未发送。点击右上角的“应用”后，会与文字一起更新到 Google Play。</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation type="vanished">屏幕截图 %1</translation>
    </message>
    <message>
        <source>이 언어 · 종류에는 이미지가 없습니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation type="vanished">此语言 · 类型没有图片。点击框或从%1中拖放文件 · 文件夹即可添加 — 尺寸不同时会自动调整。</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation type="vanished">点击放大 · 拖动调整顺序</translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation type="vanished">放大查看</translation>
    </message>
</context>
<context>
    <name>PlayStoreImagesSource</name>
    <message>
        <source>%1 · %2 에 담을 이미지를 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation>请选择要添加到 %1 · %2 的图片（按文件名顺序添加）</translation>
    </message>
    <message>
        <source>%1 · %2 이미지 %3장을 모두 뺄까요?</source>
        <translation type="vanished">要移除 %1 · %2 的全部 %3 张图片吗？</translation>
    </message>
    <message numerus="yes">
        <source>「적용」을 누르기 전까지는 Google Play 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>
            <numerusform>在点击“应用”之前仍会保留在 Google Play 上，可以用“还原此语言”恢复。</numerusform>
        </translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없거나 최대 장수입니다)</source>
        <translation>无法再添加（不可编辑，或已达上限）</translation>
    </message>
    <message>
        <source>빼기 (적용할 때 Google Play 에서 지웁니다)</source>
        <translation>移除（应用时从 Google Play 中删除）</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지 변경만 Google Play 상태로 되돌립니다</source>
        <translation>只将此语言下此类型的图片更改还原为 Google Play 上的状态</translation>
    </message>
    <message>
        <source>이 언어 · 종류의 이미지를 모두 뺍니다. 「적용」을 누를 때 Google Play 에서 지웁니다.</source>
        <translation>移除此语言下此类型的全部图片。点击“应用”时会从 Google Play 中删除。</translation>
    </message>
    <message>
        <source>적용하지 않은 이미지 변경이 있습니다</source>
        <translation>有未应用的图片更改</translation>
    </message>
    <message>
        <source>Play 는 순서 변경 API 가 없어 지운 뒤 파일로 다시 올려야 합니다. 옮길 자리는 「이 파일로 다시 올리기」를 눌러 주세요.</source>
        <translation>Play 没有调整顺序的 API，必须删除后再从文件重新上传。请在要移动的每张图片上点击“用此文件重新上传”。</translation>
    </message>
    <message>
        <source>이 언어 · 종류에는 이미지가 없습니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation>此语言下此类型没有图片。点击框或从%1中拖放文件或文件夹即可添加 — 尺寸不同时会自动调整。</translation>
    </message>
    <message>
        <source>이 패키지에는 스토어 설명(언어)이 없습니다. 이미지는 언어가 있어야 붙일 수 있습니다 — Play Console 에서 먼저 만들어 주세요.</source>
        <translation>此软件包没有商品详情（语言）。图片必须附加到某种语言 — 请先在 Play 管理中心中创建。</translation>
    </message>
    <message>
        <source>이 언어의 이미지 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 Google Play 에 반영됩니다.</source>
        <translation>此语言的图片更改尚未发送。点击右上角的“应用”后，会与文字一起更新到 Google Play。</translation>
    </message>
    <message>
        <source>%1 파일만 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation>只添加 %1 文件。也可以从%2中拖放。点击“应用”时上传。</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>屏幕截图 %1</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>类型</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 이미지 %n장을 모두 뺄까요?</source>
        <translation>
            <numerusform>要移除 %1 · %2 的全部 %n 张图片吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreModel</name>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation>手机屏幕截图</translation>
    </message>
    <message>
        <source>TV 스크린샷</source>
        <translation>TV 屏幕截图</translation>
    </message>
    <message>
        <source>Wear OS 스크린샷</source>
        <translation>Wear OS 屏幕截图</translation>
    </message>
    <message>
        <source>TV 배너</source>
        <translation>TV 横幅</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>应用名称</translation>
    </message>
    <message>
        <source>짧은 설명</source>
        <translation>简短说明</translation>
    </message>
    <message>
        <source>긴 설명</source>
        <translation>完整说明</translation>
    </message>
    <message>
        <source>홍보 영상</source>
        <translation>宣传视频</translation>
    </message>
    <message>
        <source>7인치 스크린샷</source>
        <translation>7 英寸平板电脑屏幕截图</translation>
    </message>
    <message>
        <source>10인치 스크린샷</source>
        <translation>10 英寸平板电脑屏幕截图</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>置顶大图</translation>
    </message>
    <message>
        <source>1:1 · 384px 이상</source>
        <translation>1:1 · 384px 或以上</translation>
    </message>
    <message>
        <source>24비트 PNG 또는 JPEG · 짧은 변 320px 이상 · 긴 변 3840px 이하 · 긴 변은 짧은 변의 2배까지 · 최대 %1장</source>
        <translation type="vanished">24 位 PNG 或 JPEG · 短边 320px 或以上 · 长边 3840px 或以下 · 长边最多为短边的 2 倍 · 最多 %1 张</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG · 정사각형 384×384 이상 · 최대 %1장</source>
        <translation type="vanished">PNG 或 JPEG · 正方形 384×384 或以上 · 最多 %1 张</translation>
    </message>
    <message>
        <source>PNG 512×512 · 투명 가능 · 1MB 까지 · 한 장</source>
        <translation>PNG 512×512 · 可透明 · 最大 1MB · 一张</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 1024×500 · 알파 없음 · 한 장</source>
        <translation>PNG 或 JPEG 1024×500 · 无 alpha · 一张</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 1280×720 · 알파 없음 · 한 장</source>
        <translation>PNG 或 JPEG 1280×720 · 无 alpha · 一张</translation>
    </message>
    <message>
        <source>초안</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>分阶段发布</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation>发布完成</translation>
    </message>
    <message>
        <source>버전 %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>연락처 이메일은 꼭 있어야 합니다.</source>
        <translation>必须填写联系电子邮件地址。</translation>
    </message>
    <message>
        <source>이메일 주소 형식이 아닙니다.</source>
        <translation>不是电子邮件地址格式。</translation>
    </message>
    <message>
        <source>웹사이트는 https:// 로 시작하는 주소로 적어 주세요.</source>
        <translation>网站请填写以 https:// 开头的地址。</translation>
    </message>
    <message numerus="yes">
        <source>24비트 PNG 또는 JPEG · 짧은 변 320px 이상 · 긴 변 3840px 이하 · 긴 변은 짧은 변의 2배까지 · 최대 %n장</source>
        <translation>
            <numerusform>24 位 PNG 或 JPEG · 短边不小于 320px · 长边不大于 3840px · 长边最多为短边的 2 倍 · 最多 %n 张</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PNG 또는 JPEG · 정사각형 384×384 이상 · 최대 %n장</source>
        <translation>
            <numerusform>PNG 或 JPEG · 正方形，不小于 384×384 · 最多 %n 张</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStorePlan</name>
    <message>
        <source>(비어 있음)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation>%1 · 新添加</translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 Google Play 와 같습니다.</source>
        <translation>没有任何更改。当前的值与 Google Play 相同。</translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>접기</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>新语言 %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation>文字 %1</translation>
    </message>
    <message>
        <source>이미지 지움 %1</source>
        <translation>已删除图片 %1</translation>
    </message>
    <message>
        <source>이미지 올림 %1</source>
        <translation>已上传图片 %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation>已调整顺序 %1</translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation type="vanished">%1 个字符 → %2 个字符</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>이후</source>
        <translation>之后</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>保存并审核</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 바로 검토에 보냅니다</source>
        <translation>保存到 Google Play 并立即发送以供审核</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>打开 Play 管理中心</translation>
    </message>
    <message>
        <source>Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보냅니다</source>
        <translation>Play 管理中心中尚未发送的更改需在 Play 管理中心的“发布概览”中发送以供审核</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>全部舍弃</translation>
    </message>
    <message>
        <source>「저장 및 검토」 는 Google Play 에 저장하고 바로 검토에 보냅니다. 거부된 업데이트가 있을 때처럼 Play 가 자동 검토를 막으면 저장만 하고 알려 드립니다. Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보내세요 — Google Play API 로는 검토만 따로 보낼 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation>“保存并审核”会保存到 Google Play 并立即发送以供审核。如果 Play 阻止了自动审核（例如有被拒的更新时），则只保存并通知您。Play 管理中心中尚未发送的更改，请在 Play 管理中心的“发布概览”中发送以供审核 — Google Play API 无法单独将其发送以供审核。此操作无法撤销。</translation>
    </message>
    <message numerus="yes">
        <source>%1자 → %n자</source>
        <translation>
            <numerusform>%1 个字符 → %n 个字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStorePlanPanel</name>
    <message>
        <source>(비어 있음)</source>
        <translation type="vanished">（空）</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation type="vanished">%1 · 新添加</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation type="vanished">还原</translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation type="vanished">全部显示</translation>
    </message>
    <message>
        <source>접기</source>
        <translation type="vanished">收起</translation>
    </message>
    <message>
        <source>적용할 변경</source>
        <translation type="vanished">待应用的更改</translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 Google Play 와 같습니다.</source>
        <translation type="vanished">没有任何更改。当前的值与 Google Play 相同。</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation type="vanished">保存并审核</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 바로 검토에 보냅니다</source>
        <translation type="vanished">保存到 Google Play 并立即发送以供审核</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation type="vanished">打开 Play 管理中心</translation>
    </message>
    <message>
        <source>Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보냅니다</source>
        <translation type="vanished">Play 管理中心中积累的更改需在 Play 管理中心的“发布概览”中发送以供审核</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation type="vanished">全部舍弃</translation>
    </message>
    <message>
        <source>「저장 및 검토」 는 Google Play 에 저장하고 바로 검토에 보냅니다. 거부된 업데이트가 있을 때처럼 Play 가 자동 검토를 막으면 저장만 하고 알려 드립니다. Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보내세요 — Google Play API 로는 검토만 따로 보낼 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation type="vanished">“保存并审核”会保存到 Google Play 并立即发送以供审核。如果 Play 阻止了自动审核（例如有被拒的更新时），则只保存并通知您。Play 管理中心中积累的更改请在 Play 管理中心的“发布概览”中发送以供审核 — Google Play API 无法单独发送审核。此操作无法撤销。</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation type="vanished">新语言 %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation type="vanished">文字 %1</translation>
    </message>
    <message>
        <source>이미지 지움 %1</source>
        <translation type="vanished">已删除图片 %1</translation>
    </message>
    <message>
        <source>이미지 올림 %1</source>
        <translation type="vanished">已上传图片 %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation type="vanished">已调整顺序 %1</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation type="vanished">语言：%1 种</translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation type="vanished">%1 个字符 → %2 个字符</translation>
    </message>
    <message>
        <source>이전</source>
        <translation type="vanished">之前</translation>
    </message>
    <message>
        <source>이후</source>
        <translation type="vanished">之后</translation>
    </message>
</context>
<context>
    <name>PlayStoreProgressBar</name>
    <message>
        <source>%1 배포 상태</source>
        <translation>%1 发布状态</translation>
    </message>
    <message>
        <source>테스트 배포</source>
        <translation>测试发布</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation>正式版发布</translation>
    </message>
</context>
<context>
    <name>PlayStoreReadiness</name>
    <message>
        <source>기본 언어 설정</source>
        <translation>默认语言</translation>
    </message>
    <message>
        <source>스토어 설명이 없음</source>
        <translation>没有商品详情</translation>
    </message>
    <message>
        <source>모든 언어에 %1</source>
        <translation>所有语言均有%1</translation>
    </message>
    <message>
        <source>언어 없음</source>
        <translation>没有语言</translation>
    </message>
    <message numerus="yes">
        <source>%n개 언어</source>
        <translation>
            <numerusform>%n 种语言</numerusform>
        </translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>置顶大图</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷</source>
        <translation>手机屏幕截图</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation>所有语言</translation>
    </message>
    <message>
        <source>테스트 트랙 배포</source>
        <translation>测试轨道发布</translation>
    </message>
    <message numerus="yes">
        <source>%n개 트랙</source>
        <translation>
            <numerusform>%n 个轨道</numerusform>
        </translation>
    </message>
    <message>
        <source>없음</source>
        <translation type="vanished">无</translation>
    </message>
    <message>
        <source>프로덕션 배포</source>
        <translation>正式版发布</translation>
    </message>
    <message>
        <source>단계적 출시 %1</source>
        <translation>分阶段发布 %1</translation>
    </message>
    <message>
        <source>출시 완료</source>
        <translation>发布完成</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation>应用更改</translation>
    </message>
    <message numerus="yes">
        <source>적용하지 않은 변경 %n개</source>
        <translation>
            <numerusform>%n 项未应用的更改</numerusform>
        </translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation>没有待处理的更改</translation>
    </message>
    <message>
        <source>답하지 않은 리뷰</source>
        <translation>未回复的评论</translation>
    </message>
    <message>
        <source>아직 읽지 않음</source>
        <translation>尚未读取</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>올릴 버전을 고르세요.</source>
        <translation>请选择要发布的版本。</translation>
    </message>
    <message>
        <source>이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요.</source>
        <translation>此 App Bundle 尚未上传到此应用。请先上传 AAB。</translation>
    </message>
    <message>
        <source>단계적 출시 비율은 0보다 크고 1보다 작아야 합니다.</source>
        <translation>分阶段发布比例必须大于 0 且小于 1。</translation>
    </message>
    <message>
        <source>배포 중인 릴리스가 없어 중단할 것이 없습니다.</source>
        <translation>没有正在发布的版本，无需暂停。</translation>
    </message>
    <message>
        <source>중단할 수 있는 것은 지금 나가고 있는 versionCode %1 입니다.</source>
        <translation>只能暂停当前正在发布的 versionCode %1。</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation>请应用 %1 项更改</translation>
    </message>
    <message>
        <source>적용하면 Google Play 에 바로 반영되고, 커밋하면 검토로 나갑니다.</source>
        <translation>应用后会立即更新到 Google Play；提交后会发送以供审核。</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation>查看待应用的更改</translation>
    </message>
    <message>
        <source>스토어 설명이 없습니다</source>
        <translation>没有商品详情</translation>
    </message>
    <message>
        <source>Play 는 앱 이름 · 설명을 언어별로 하나씩 갖습니다.</source>
        <translation>Play 为每种语言分别保存一个应用名称和说明。</translation>
    </message>
    <message>
        <source>문구 쓰기</source>
        <translation>撰写文字</translation>
    </message>
    <message>
        <source>아이콘이 없는 언어가 있습니다</source>
        <translation>部分语言没有图标</translation>
    </message>
    <message>
        <source>아이콘은 언어마다 따로 올립니다.</source>
        <translation>图标需按语言分别上传。</translation>
    </message>
    <message>
        <source>이미지 보기</source>
        <translation>查看图片</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다</source>
        <translation>部分语言没有屏幕截图</translation>
    </message>
    <message>
        <source>Play 는 휴대전화 스크린샷을 언어마다 따로 받습니다.</source>
        <translation>Play 按语言分别接收手机屏幕截图。</translation>
    </message>
    <message>
        <source>긴 설명을 채우세요</source>
        <translation>请填写完整说明</translation>
    </message>
    <message>
        <source>비어 있는 언어가 있습니다.</source>
        <translation>部分语言为空。</translation>
    </message>
    <message>
        <source>테스트 트랙에 배포된 것이 없습니다</source>
        <translation>尚未在测试轨道上发布任何内容</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 올려 먼저 써 보세요.</source>
        <translation>请先发布到内部测试轨道试用。</translation>
    </message>
    <message>
        <source>트랙 보기</source>
        <translation>查看轨道</translation>
    </message>
    <message>
        <source>프로덕션에 배포된 것이 없습니다</source>
        <translation>尚未发布任何内容到正式版</translation>
    </message>
    <message>
        <source>테스트에서 확인한 버전을 프로덕션에 올리세요.</source>
        <translation>请将测试过的版本发布到正式版。</translation>
    </message>
    <message>
        <source>단계적 출시 %1 입니다</source>
        <translation>分阶段发布：%1</translation>
    </message>
    <message>
        <source>문제가 없으면 비율을 올리거나 100%로 마무리하세요.</source>
        <translation>如果没有问题，请提高比例或以 100% 完成发布。</translation>
    </message>
    <message numerus="yes">
        <source>답하지 않은 리뷰 %n개</source>
        <translation>
            <numerusform>%n 条未回复的评论</numerusform>
        </translation>
    </message>
    <message>
        <source>리뷰에 답하면 사용자에게 알림이 갑니다.</source>
        <translation>回复评论后，用户会收到通知。</translation>
    </message>
    <message>
        <source>리뷰 보기</source>
        <translation>查看评论</translation>
    </message>
    <message>
        <source>배포된 상태입니다</source>
        <translation>已发布</translation>
    </message>
    <message>
        <source>고친 것이 없으면 이렇게 유지됩니다.</source>
        <translation>如不更改，将保持此状态。</translation>
    </message>
    <message>
        <source>없음</source>
        <comment>no testing track</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>없음</source>
        <comment>no production release</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>없음</source>
        <comment>no unanswered review</comment>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleaseController</name>
    <message>
        <source>릴리스 반영하는 중…</source>
        <translation>正在更新版本…</translation>
    </message>
    <message>
        <source>%1 트랙 상태 변경</source>
        <translation>更改 %1 轨道状态</translation>
    </message>
    <message>
        <source>%1 트랙에 릴리스</source>
        <translation>在 %1 轨道上发布</translation>
    </message>
    <message>
        <source>단계적 출시를 중단했습니다.</source>
        <translation>已暂停分阶段发布。</translation>
    </message>
    <message>
        <source>%1 트랙에 반영했습니다. 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation>已应用到 %1 轨道。可能需要几小时才会生效。</translation>
    </message>
    <message>
        <source>패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요.</source>
        <translation>软件包名称为空。请填写屏幕上方的软件包名称字段。</translation>
    </message>
    <message>
        <source>새 비공개 테스트 트랙 이름을 입력하세요.</source>
        <translation>请输入新封闭式测试轨道的名称。</translation>
    </message>
    <message>
        <source>같은 이름의 트랙이 이미 있습니다. 다른 이름을 쓰거나 기존 트랙을 고르세요.</source>
        <translation>已存在同名轨道。请使用其他名称或选择现有轨道。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만드는 중…</source>
        <translation>正在创建封闭式测试轨道…</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙 만들기</source>
        <translation>创建封闭式测试轨道 %1</translation>
    </message>
    <message>
        <source>%1 비공개 테스트 트랙을 만들었습니다.</source>
        <translation>已创建封闭式测试轨道 %1。</translation>
    </message>
    <message>
        <source>이 서비스 계정으로는 리뷰를 볼 수 없습니다. Play Console 의 사용자 및 권한에서 「답변 달기」 권한을 확인하세요.</source>
        <translation>此服务账号无法查看评论。请在 Play 管理中心的“用户和权限”中检查“回复评价”权限。</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation>正在发布回复…</translation>
    </message>
    <message>
        <source>리뷰에 답변</source>
        <translation>回复评论</translation>
    </message>
    <message>
        <source>답변을 보냈습니다.</source>
        <translation>已发送回复。</translation>
    </message>
    <message>
        <source>연락처를 읽는 중…</source>
        <translation>正在读取联系方式…</translation>
    </message>
    <message>
        <source>연락처를 저장하는 중…</source>
        <translation>正在保存联系方式…</translation>
    </message>
    <message>
        <source>연락처 변경</source>
        <translation>更改联系方式</translation>
    </message>
    <message>
        <source>Google Play 가 이 변경을 검토로 자동으로 보내지 않아 저장만 했습니다. Play Console 「게시 개요」 에서 「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).</source>
        <translation>Google Play 不会自动将此更改发送以供审核，因此仅保存了更改。请在 Play 管理中心的“发布概览”中点击“发送更改以供审核”（例如有被拒的更新时）。</translation>
    </message>
    <message>
        <source>연락처를 저장했습니다.</source>
        <translation>已保存联系方式。</translation>
    </message>
    <message>
        <source>데이터 보안을 올리는 중…</source>
        <translation>正在上传数据安全信息…</translation>
    </message>
    <message>
        <source>데이터 보안 CSV 올림</source>
        <translation>上传数据安全 CSV</translation>
    </message>
    <message>
        <source>올린 내용은 Play Console 「앱 콘텐츠 › 데이터 보안」 에서 확인하세요. Google Play 는 이 정보를 앱 검토 때 함께 검토합니다.</source>
        <translation>请在 Play 管理中心的“应用内容 › 数据安全”中查看上传的内容。Google Play 会在审核应用时一并审核此信息。</translation>
    </message>
    <message>
        <source>데이터 보안을 올렸습니다.</source>
        <translation>已上传数据安全信息。</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>문구</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>트랙</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>앱 설정</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>언어별</source>
        <translation>按语言</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation>按字段</translation>
    </message>
    <message>
        <source>「%1」에서: %2</source>
        <extracomment>%1 is the section whose action failed, as the section bar names it: &quot;이미지&quot;.</extracomment>
        <translation>在“%1”中：%2</translation>
    </message>
    <message>
        <source>Google Play 에서 가져옴</source>
        <translation>来自 Google Play</translation>
    </message>
    <message>
        <source>저장하고 검토에 보내는 중…</source>
        <translation>正在保存并发送以供审核…</translation>
    </message>
    <message>
        <source>Google Play 에 저장 및 검토</source>
        <translation>在 Google Play 上保存并审核</translation>
    </message>
    <message>
        <source>Google Play 가 이 언어를 추가하지 않았습니다: %1. Play 가 지원하는 언어인지 확인하세요.</source>
        <translation>Google Play 未添加此语言：%1。请确认 Play 支持该语言。</translation>
    </message>
    <message>
        <source>Google Play 에 저장하고 검토에 보냈습니다.</source>
        <translation>已保存到 Google Play 并发送以供审核。</translation>
    </message>
    <message>
        <source>Google Play 에 저장했습니다.</source>
        <translation>已保存到 Google Play。</translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서 지우지 못해 남아 있습니다. Play Console 에서 지우세요.
%2</source>
        <translation>保存期间移除的语言 %1 未能从 Google Play 中删除，仍然保留。请在 Play 管理中心中删除。
%2</translation>
    </message>
    <message>
        <source>저장하는 동안 뺀 언어 %1 Google Play 에서도 지웠습니다.</source>
        <translation>保存期间移除的语言 %1 也已从 Google Play 中删除。</translation>
    </message>
    <message>
        <source>%1 최대 %2장까지입니다. 지금 %3장이라 %4장만 더 담을 수 있습니다</source>
        <extracomment>%1 is the image kind with its particle: &quot;휴대전화 스크린샷은&quot;.</extracomment>
        <translation>%1最多 %2 张。当前已有 %3 张，只能再添加 %4 张</translation>
    </message>
    <message>
        <source>이 언어에는 스토어 설명이 없어 이미지를 붙일 수 없습니다. 먼저 문구를 만드세요.</source>
        <translation>此语言没有商品详情，无法添加图片。请先撰写文字。</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 이미지가 없습니다.</source>
        <translation>拖放的项目中没有 PNG 或 JPEG 图片。</translation>
    </message>
    <message>
        <source>%1 의 이 자리를 대신할 이미지를 고르세요 (Play 는 순서 변경 API 가 없어 지우고 다시 올립니다)</source>
        <translation>请选择一张图片替换 %1 中的这一张（Play 没有调整顺序的 API，会删除后重新上传）</translation>
    </message>
    <message>
        <source>고른 파일을 이 종류에 쓸 수 없습니다. PNG 또는 JPEG 이미지를 고르세요.</source>
        <translation>所选文件不能用于此类别。请选择 PNG 或 JPEG 图片。</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중… %2 / %3</source>
        <translation>正在下载%1图片… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 이미지는 받을 주소가 없어 가져올 수 없습니다. 다시 읽은 뒤 해 보세요.</source>
        <translation>%1的图片没有下载地址，无法导入。请重新读取后再试。</translation>
    </message>
    <message>
        <source> — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation> — 请用“替换”导入，或移除几张。</translation>
    </message>
    <message>
        <source>%1 이미지를 받는 중…</source>
        <translation>正在下载%1图片…</translation>
    </message>
    <message>
        <source>이미지를 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation>无法下载图片。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>%1장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요.</source>
        <translation type="vanished">有 %1 张图片无法确认与 Google Play 上的原图是同一文件。下载的可能比原图小；如有原始文件，请改用原始文件。</translation>
    </message>
    <message>
        <source>%1장은 받을 주소가 없어 뺐습니다.</source>
        <translation type="vanished">已略过 %1 张没有下载地址的图片。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다.</source>
        <translation type="vanished">已从%1导入 %2 张图片。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.</source>
        <translation type="vanished">已从%1导入 %2 张图片。点击“保存并审核”时上传。</translation>
    </message>
    <message numerus="yes">
        <source>%n장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. 원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요.</source>
        <translation>
            <numerusform>有 %n 张图片无法确认与 Google Play 上的原图是同一文件。下载到的图片可能比原图小；如有原始文件，请改用原始文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n장은 받을 주소가 없어 뺐습니다.</source>
        <translation>
            <numerusform>已略过 %n 张没有下载地址的图片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장을 가져왔습니다.</source>
        <translation>
            <numerusform>已从%1导入 %n 张图片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다.</source>
        <translation>
            <numerusform>已从%1导入 %n 张图片。点击“保存并审核”时上传。</numerusform>
        </translation>
    </message>
    <message>
        <source>끝나기 전에 멈춘 Google Play 저장</source>
        <translation>未完成即中止的 Google Play 保存</translation>
    </message>
    <message>
        <source>지난 저장의 커밋이 Google Play 에 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽은 뒤 저장하세요.</source>
        <translation>尚不清楚上次保存的提交是否已在 Google Play 生效。请重新读取商品详情后再保存。</translation>
    </message>
    <message>
        <source>Google Play 의 답은 오지 않았지만, 다시 읽은 목록에 이번 저장이 반영되어 있습니다.</source>
        <translation>Google Play 没有回应，但重新读取的商品详情已包含这次保存的内容。</translation>
    </message>
    <message>
        <source>Google Play 의 답이 오지 않았고, 다시 읽은 목록에 이번 저장은 반영되지 않았습니다. 고친 내용은 그대로 있으니 다시 저장하세요.</source>
        <translation>Google Play 没有回应，重新读取的商品详情中也没有这次保存的内容。您的修改仍然保留，请再次保存。</translation>
    </message>
    <message>
        <source>Google Play 의 답이 오지 않았고, 다시 읽은 목록으로도 이번 저장이 반영되었는지 알 수 없습니다. 다시 저장하기 전에 Play Console 에서 확인하세요.</source>
        <translation>Google Play 没有回应，从重新读取的商品详情也无法判断这次保存是否已生效。再次保存前，请先在 Play 管理中心中确认。</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleasePrompts</name>
    <message>
        <source>새 언어 %1</source>
        <translation>新语言 %1</translation>
    </message>
    <message>
        <source>문구 %1개</source>
        <translation type="vanished">文字：%1 项</translation>
    </message>
    <message>
        <source>이미지 변경 %1종류</source>
        <translation type="vanished">图片更改：%1 类</translation>
    </message>
    <message>
        <source>. 저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation type="vanished">。将保存并立即发送以供审核。Play 管理中心中积累的更改可能会一起发出，请先查看“发布概览”。此操作无法撤销。</translation>
    </message>
    <message>
        <source>%1 트랙 · versionCode %2</source>
        <translation>%1 轨道 · versionCode %2</translation>
    </message>
    <message>
        <source>. 이 작업은 되돌릴 수 없으며 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <translation type="vanished">。此操作无法撤销，可能需要几小时才会生效。</translation>
    </message>
    <message>
        <source>저장하고 검토에 보낼까요?</source>
        <translation>要保存并发送以供审核吗？</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>保存并审核</translation>
    </message>
    <message>
        <source>이 릴리스로 진행할까요?</source>
        <translation>要继续发布此版本吗？</translation>
    </message>
    <message>
        <source>진행</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>고친 것을 모두 취소할까요?</source>
        <translation>要舍弃所有更改吗？</translation>
    </message>
    <message>
        <source>문구 · 이미지 · 새 언어의 고친 내용이 Google Play 값으로 돌아갑니다.</source>
        <translation>文字、图片和新语言的更改将恢复为 Google Play 上的值。</translation>
    </message>
    <message>
        <source>계속 고치기</source>
        <translation>继续编辑</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>全部舍弃</translation>
    </message>
    <message>
        <source>변경 없음</source>
        <translation>没有更改</translation>
    </message>
    <message>
        <source>적용할 변경 %1</source>
        <translation>待应用的更改 %1</translation>
    </message>
    <message>
        <source>고친 내용을 모아 보고 적용합니다 (%1)</source>
        <translation>汇总查看并应用更改（%1）</translation>
    </message>
    <message numerus="yes">
        <source>문구 %n개</source>
        <translation>
            <numerusform>%n 条文字</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>이미지 변경 %n종류</source>
        <translation>
            <numerusform>图片更改：%n 类</numerusform>
        </translation>
    </message>
    <message>
        <source>저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation>将保存并立即发送以供审核。Play 管理中心中尚未发送的更改可能会一并发出，请先查看“发布概览”。此操作无法撤销。</translation>
    </message>
    <message>
        <source>%1. 저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <extracomment>%1 is the list of changes, joined by &quot; · &quot;: &quot;새 언어 zz-ZZ · 문구 2개&quot;.</extracomment>
        <translation>%1。将保存并立即发送以供审核。Play 管理中心中尚未发送的更改可能会一并发出，请先查看“发布概览”。此操作无法撤销。</translation>
    </message>
    <message>
        <source>%1. 이 작업은 되돌릴 수 없으며 반영되는 데 몇 시간 걸릴 수 있습니다.</source>
        <extracomment>%1 is the release, joined by &quot; · &quot;: &quot;qa 트랙 · versionCode 13 · 중단&quot;.</extracomment>
        <translation>%1。此操作无法撤销，可能需要几小时才会生效。</translation>
    </message>
</context>
<context>
    <name>PlayStoreReleaseView</name>
    <message>
        <source>이미지 올리는 중 %1 / %2</source>
        <translation>正在上传图片 %1 / %2</translation>
    </message>
    <message>
        <source>Google Play 에서 다시 읽기 (%1)</source>
        <translation>从 Google Play 重新读取（%1）</translation>
    </message>
    <message>
        <source>Google Play 에서 다시 읽기</source>
        <translation>从 Google Play 重新读取</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>打开 Play 管理中心</translation>
    </message>
    <message>
        <source>안내 닫기</source>
        <translation>关闭指南</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>고친 내용을 모두 버리고 Google Play 값으로 되돌립니다</source>
        <translation>舍弃所有更改，恢复为 Google Play 上的值</translation>
    </message>
    <message>
        <source>처음 등록하는 앱이면 「앱 설정」 순서 보기</source>
        <translation>首次上架的应用？查看“应用设置”步骤</translation>
    </message>
    <message>
        <source>Play Console 에서 새 앱을 처음 설정하는 순서를 쉬운 말로 안내합니다</source>
        <translation>用浅显的语言介绍在 Play 管理中心中首次设置新应用的步骤</translation>
    </message>
    <message>
        <source>패키지 이름을 입력하세요</source>
        <translation>请输入软件包名称</translation>
    </message>
    <message>
        <source>Google Play 는 앱 이름이 아니라 패키지 이름으로 앱을 구분합니다. 「앱 빌드」의 applicationId 와 같은 이름입니다.</source>
        <translation>Google Play 通过软件包名称而非应用名称区分应用。它与“应用构建”中的 applicationId 相同。</translation>
    </message>
    <message>
        <source>Play 서비스 계정 JSON 키를 추가하세요</source>
        <translation>请添加 Play 服务账号 JSON 密钥</translation>
    </message>
    <message>
        <source>스토어 정보를 읽고 고치려면 Google Play 사용자 및 권한에 초대된 서비스 계정이 필요합니다. 「앱 빌드」의 Google Play 업로드 패널에서 같은 키를 고를 수 있습니다.</source>
        <translation>要读取和修改商店信息，需要一个已受邀加入 Google Play“用户和权限”的服务账号。可以在“应用构建”的 Google Play 上传面板中选择同一密钥。</translation>
    </message>
    <message>
        <source>아직 Google Play 에서 %1 정보를 읽지 않았습니다.</source>
        <translation>尚未从 Google Play 读取 %1 的信息。</translation>
    </message>
    <message>
        <source>Google Play 에서 읽기</source>
        <translation>从 Google Play 读取</translation>
    </message>
    <message>
        <source>다른 앱으로 바꿀까요?</source>
        <translation>要切换到其他应用吗？</translation>
    </message>
    <message>
        <source>고친 내용 %1개가 저장되지 않은 채 사라집니다.</source>
        <translation>%1 项更改尚未保存，将会丢失。</translation>
    </message>
    <message>
        <source>버리고 바꾸기</source>
        <translation>舍弃并切换</translation>
    </message>
    <message>
        <source>그 밖의 동작</source>
        <translation>更多操作</translation>
    </message>
    <message>
        <source>이번에 고친 것 버리기</source>
        <translation>舍弃本次更改</translation>
    </message>
    <message>
        <source>키 설정 방법</source>
        <translation>如何设置密钥</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>언어 고르기</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>툴바의 ↻ 버튼이나 %1 같습니다</source>
        <extracomment>%1 is the shortcut with its particle: &quot;Ctrl+R 과&quot;.</extracomment>
        <translation>与工具栏的 ↻ 按钮或 %1 相同</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewDetail</name>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation type="vanished">请在左侧选择评论。</translation>
    </message>
    <message>
        <source>개발자 답변</source>
        <translation type="vanished">开发者回复</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>已回复</translation>
    </message>
    <message>
        <source>고치면 그 자리에서 다시 게시됩니다.</source>
        <translation>修改后会在原处重新发布。</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation type="vanished">修改回复</translation>
    </message>
    <message>
        <source>답변은 사용자에게 보입니다. Google Play 는 350자 안팍만 받습니다.</source>
        <translation>回复对用户可见。Google Play 只接受约 350 个字符。</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation type="vanished">正在写的回复会自动保存。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation type="vanished">发布回复</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation type="vanished">新评论</translation>
    </message>
    <message>
        <source>좋아요 %1 · 별로 %2</source>
        <translation>%1 人觉得有用 · %2 人觉得没用</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation type="vanished">尚未回复</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation type="vanished">发布修改后的回复</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation type="vanished">%1 / %2 个字符</translation>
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
        <translation>未回复</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>已回复</translation>
    </message>
    <message>
        <source>최신순</source>
        <translation>最新优先</translation>
    </message>
    <message>
        <source>오래된순</source>
        <translation>最早优先</translation>
    </message>
    <message>
        <source>별점 낮은순</source>
        <translation>评分从低到高</translation>
    </message>
    <message>
        <source>별점 높은순</source>
        <translation>评分从高到低</translation>
    </message>
</context>
<context>
    <name>PlayStoreReviewsSection</name>
    <message>
        <source>(이름 없음)</source>
        <translation>（无名称）</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>已回复</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation type="vanished">重新读取</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation type="vanished">正在读取评论…</translation>
    </message>
    <message>
        <source>최근 1주 동안 글이 달린 리뷰가 없습니다.</source>
        <translation>最近 1 周内没有带文字的评论。</translation>
    </message>
    <message>
        <source>Google Play API 는 최근 1주 리뷰만, 그리고 글이 있는 리뷰만 보여 줍니다. 별점만 찍은 평가는 API 에 나오지 않습니다.</source>
        <translation>Google Play API 只显示最近 1 周、且带有文字的评论。只打了星级的评分不会出现在 API 中。</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation type="vanished">平均评分</translation>
    </message>
    <message>
        <source>별점</source>
        <translation type="vanished">评分</translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="vanished">全部</translation>
    </message>
    <message>
        <source>답변</source>
        <translation type="vanished">回复</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation type="vanished">排序</translation>
    </message>
    <message>
        <source>Google Play 는 프로덕션 버전의 리뷰만, 최근 1주 것만, 글이 있는 것만 보여 줍니다.</source>
        <translation>Google Play 只显示正式版的、最近 1 周内的、带文字的评论。</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>全部标为已读</translation>
    </message>
    <message>
        <source>리뷰 다시 읽기</source>
        <translation>重新读取评论</translation>
    </message>
    <message>
        <source>본문 · 닉네임 검색</source>
        <translation>搜索正文或昵称</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation type="vanished">没有符合条件的评论。</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">基于 %1 条带文字的评论</translation>
    </message>
    <message>
        <source>모든 언어 (%1)</source>
        <translation>所有语言（%1）</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation type="vanished">评论 %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation type="vanished">新评论 %1</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetup</name>
    <message>
        <source>개발자 계정 만들기</source>
        <translation>创建开发者账号</translation>
    </message>
    <message>
        <source>Google Play 에 앱을 올리려면 먼저 Play Console 개발자 계정이 있어야 합니다. 등록비를 한 번 내고, 본인 또는 조직의 신원을 확인받습니다.</source>
        <translation>要在 Google Play 上发布应用，首先需要 Play 管理中心开发者账号。需缴纳一次性注册费，并验证本人或组织的身份。</translation>
    </message>
    <message>
        <source>개인 계정 · 조직 계정</source>
        <translation>个人账号或组织账号</translation>
    </message>
    <message>
        <source>개인은 본인 이름으로, 회사는 조직 이름으로 만듭니다. 조직 계정은 D-U-N-S 번호가 필요합니다.</source>
        <translation>个人以本人姓名创建，公司以组织名称创建。组织账号需要 D-U-N-S 编号。</translation>
    </message>
    <message>
        <source>D-U-N-S 번호</source>
        <translation>D-U-N-S 编号</translation>
    </message>
    <message>
        <source>Dun &amp; Bradstreet 가 회사마다 주는 9자리 번호입니다. 받는 데 며칠에서 몇 주가 걸립니다.</source>
        <translation>Dun &amp; Bradstreet 为每家公司分配的 9 位编号。获取需要几天到几周。</translation>
    </message>
    <message>
        <source>Google 계정 (개발용으로 따로 두기를 권장)</source>
        <translation>Google 账号（建议另设一个用于开发）</translation>
    </message>
    <message>
        <source>등록비를 낼 카드</source>
        <translation>用于缴纳注册费的银行卡</translation>
    </message>
    <message>
        <source>신분증 (개인 계정)</source>
        <translation>身份证件（个人账号）</translation>
    </message>
    <message>
        <source>D-U-N-S 번호 (조직 계정)</source>
        <translation>D-U-N-S 编号（组织账号）</translation>
    </message>
    <message>
        <source>공개할 개발자 이름</source>
        <translation>公开的开发者名称</translation>
    </message>
    <message>
        <source>연락받을 이메일과 전화번호</source>
        <translation>联系电子邮件地址和电话号码</translation>
    </message>
    <message>
        <source>조직의 웹사이트 (조직 계정)</source>
        <translation>组织网站（组织账号）</translation>
    </message>
    <message>
        <source>신원 확인이 끝나야 앱을 만들 수 있습니다.</source>
        <translation>完成身份验证后才能创建应用。</translation>
    </message>
    <message>
        <source>개발자 이름은 스토어에 공개됩니다.</source>
        <translation>开发者名称会在商店中公开。</translation>
    </message>
    <message>
        <source>새 개인 계정은 프로덕션 전에 비공개 테스트를 거쳐야 할 수 있습니다.</source>
        <translation>新的个人账号在发布正式版前可能需要进行封闭式测试。</translation>
    </message>
    <message>
        <source>계정 유형은 나중에 바꾸기 어렵습니다.</source>
        <translation>账号类型以后很难更改。</translation>
    </message>
    <message>
        <source>계정 정보가 실제와 다르면 계정이 정지될 수 있습니다.</source>
        <translation>如果账号信息与实际不符，账号可能会被暂停。</translation>
    </message>
    <message>
        <source>여러 사람이 쓸 때는 계정을 나누지 말고 사용자로 초대하세요.</source>
        <translation>多人使用时，请邀请他们成为用户，不要共用账号。</translation>
    </message>
    <message>
        <source>play.google.com/console › 개발자 계정 만들기</source>
        <translation>play.google.com/console › 创建开发者账号</translation>
    </message>
    <message>
        <source>앱 만들기</source>
        <translation>创建应用</translation>
    </message>
    <message>
        <source>Play Console 에서 새 앱 항목을 만듭니다. 앱 이름, 기본 언어, 앱 · 게임 구분, 무료 · 유료를 정하고 정책에 동의합니다.</source>
        <translation>在 Play 管理中心中创建新的应用条目。设置应用名称、默认语言、应用或游戏、免费或付费，并同意相关政策。</translation>
    </message>
    <message>
        <source>앱 이름</source>
        <translation>应用名称</translation>
    </message>
    <message>
        <source>기본 언어</source>
        <translation>默认语言</translation>
    </message>
    <message>
        <source>앱인지 게임인지</source>
        <translation>应用还是游戏</translation>
    </message>
    <message>
        <source>무료인지 유료인지</source>
        <translation>免费还是付费</translation>
    </message>
    <message>
        <source>개발자 프로그램 정책과 미국 수출 법규 동의</source>
        <translation>同意开发者计划政策和美国出口法律</translation>
    </message>
    <message>
        <source>무료로 낸 앱은 나중에 유료로 바꿀 수 없습니다.</source>
        <translation>免费发布的应用以后不能改为付费。</translation>
    </message>
    <message>
        <source>앱 이름은 나중에 스토어 등록정보에서 바꿀 수 있습니다.</source>
        <translation>应用名称以后可以在商品详情中更改。</translation>
    </message>
    <message>
        <source>패키지 이름은 첫 번들을 올릴 때 정해지고 다시 바꿀 수 없습니다.</source>
        <translation>软件包名称在上传第一个 App Bundle 时确定，之后无法更改。</translation>
    </message>
    <message>
        <source>만든 앱은 지울 수 없고 보관만 할 수 있습니다.</source>
        <translation>创建的应用无法删除，只能归档。</translation>
    </message>
    <message>
        <source>Play Console › 홈 › 앱 만들기</source>
        <translation>Play 管理中心 › 首页 › 创建应用</translation>
    </message>
    <message>
        <source>Play 앱 서명 · 업로드 키</source>
        <translation>Play 应用签名 · 上传密钥</translation>
    </message>
    <message>
        <source>Google Play 는 앱을 자기 앱 서명 키로 서명해 사용자에게 보냅니다. 개발자는 업로드 키로 서명한 번들을 올립니다.</source>
        <translation>Google Play 会用自己的应用签名密钥为应用签名，再分发给用户。开发者上传以上传密钥签名的 App Bundle。</translation>
    </message>
    <message>
        <source>업로드 키</source>
        <translation>上传密钥</translation>
    </message>
    <message>
        <source>개발자가 번들에 서명할 때 쓰는 키입니다. 잃어버리면 Play Console 에서 바꿀 수 있습니다.</source>
        <translation>开发者为 App Bundle 签名时使用的密钥。丢失后可以在 Play 管理中心中更换。</translation>
    </message>
    <message>
        <source>앱 서명 키</source>
        <translation>应用签名密钥</translation>
    </message>
    <message>
        <source>Google Play 가 사용자에게 보낼 앱에 서명하는 키입니다. Google 이 보관합니다.</source>
        <translation>Google Play 为分发给用户的应用签名所用的密钥。由 Google 保管。</translation>
    </message>
    <message>
        <source>keystore (.jks · .keystore)</source>
        <translation>keystore（.jks 或 .keystore）</translation>
    </message>
    <message>
        <source>키와 인증서를 담은 파일입니다. 비밀번호로 잠겨 있습니다.</source>
        <translation>包含密钥和证书的文件，以密码保护。</translation>
    </message>
    <message>
        <source>지문 (SHA-1 · SHA-256)</source>
        <translation>指纹（SHA-1 和 SHA-256）</translation>
    </message>
    <message>
        <source>인증서를 짧게 나타낸 값입니다. API 키나 로그인 설정에 등록합니다.</source>
        <translation>代表证书的简短值。需注册到 API 密钥或登录设置中。</translation>
    </message>
    <message>
        <source>업로드 키가 든 keystore 와 비밀번호</source>
        <translation>含有上传密钥的 keystore 及其密码</translation>
    </message>
    <message>
        <source>이미 다른 스토어에 낸 앱이면 그 앱 서명 키</source>
        <translation>如果应用已在其他商店发布，则需要其应用签名密钥</translation>
    </message>
    <message>
        <source>새 앱은 Play 앱 서명을 꼭 씁니다.</source>
        <translation>新应用必须使用 Play 应用签名。</translation>
    </message>
    <message>
        <source>업로드 키와 비밀번호를 안전한 곳에 따로 보관하세요.</source>
        <translation>请将上传密钥及其密码另行妥善保管。</translation>
    </message>
    <message>
        <source>keystore 를 저장소에 올리지 마세요.</source>
        <translation>请勿将 keystore 提交到仓库。</translation>
    </message>
    <message>
        <source>Google 로그인 · 지도 API 에는 앱 서명 키의 지문을 등록해야 합니다.</source>
        <translation>Google 登录和地图 API 需要注册应用签名密钥的指纹。</translation>
    </message>
    <message>
        <source>업로드 키를 잃으면 Play Console 에서 재설정을 요청합니다.</source>
        <translation>如果丢失上传密钥，请在 Play 管理中心中申请重置。</translation>
    </message>
    <message>
        <source>앱 서명 키는 한 번 정하면 바꾸기 어렵습니다.</source>
        <translation>应用签名密钥一经确定便很难更改。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 앱 무결성</source>
        <translation>Play 管理中心 › 测试和发布 › 应用完整性</translation>
    </message>
    <message>
        <source>첫 앱 번들 올리기</source>
        <translation>上传第一个 App Bundle</translation>
    </message>
    <message>
        <source>첫 AAB 를 내부 테스트 트랙에 올리면 패키지 이름이 정해지고, 그 뒤로 API 가 앱을 찾을 수 있습니다.</source>
        <translation>将第一个 AAB 上传到内部测试轨道后，软件包名称即确定，此后 API 才能找到该应用。</translation>
    </message>
    <message>
        <source>AAB (Android App Bundle)</source>
        <translation>AAB（Android App Bundle）</translation>
    </message>
    <message>
        <source>Google Play 에 올리는 앱 파일 형식입니다. Play 가 기기마다 맞는 APK 를 만듭니다.</source>
        <translation>上传到 Google Play 的应用文件格式。Play 会为每台设备生成合适的 APK。</translation>
    </message>
    <message>
        <source>패키지 이름 (applicationId)</source>
        <translation>软件包名称（applicationId）</translation>
    </message>
    <message>
        <source>앱을 구별하는 이름입니다. 첫 번들로 정해지고 바꿀 수 없습니다.</source>
        <translation>用于区分应用的名称。由第一个 App Bundle 确定，无法更改。</translation>
    </message>
    <message>
        <source>versionCode</source>
        <translation>versionCode</translation>
    </message>
    <message>
        <source>올릴 때마다 커져야 하는 정수입니다.</source>
        <translation>每次上传都必须增大的整数。</translation>
    </message>
    <message>
        <source>targetSdk</source>
        <translation>targetSdk</translation>
    </message>
    <message>
        <source>앱이 맞춘 Android 버전입니다. Google Play 가 요구하는 최소값이 해마다 오릅니다.</source>
        <translation>应用所针对的 Android 版本。Google Play 要求的最低值每年都会提高。</translation>
    </message>
    <message>
        <source>업로드 키로 서명한 AAB</source>
        <translation>以上传密钥签名的 AAB</translation>
    </message>
    <message>
        <source>정해 둔 패키지 이름</source>
        <translation>确定好的软件包名称</translation>
    </message>
    <message>
        <source>versionCode 1 이상</source>
        <translation>versionCode 1 或更高</translation>
    </message>
    <message>
        <source>요구를 채우는 targetSdk</source>
        <translation>满足要求的 targetSdk</translation>
    </message>
    <message>
        <source>첫 번들은 Play Console 에서 직접 올려야 할 수 있습니다.</source>
        <translation>第一个 App Bundle 可能需要在 Play 管理中心中手动上传。</translation>
    </message>
    <message>
        <source>같은 versionCode 는 다시 올릴 수 없습니다.</source>
        <translation>相同的 versionCode 不能再次上传。</translation>
    </message>
    <message>
        <source>디버그 서명 번들은 받지 않습니다.</source>
        <translation>不接受调试签名的 App Bundle。</translation>
    </message>
    <message>
        <source>targetSdk 가 낮으면 올리기가 거부됩니다.</source>
        <translation>targetSdk 过低时会拒绝上传。</translation>
    </message>
    <message>
        <source>번들은 150MB 를 넘을 수 없습니다 (자산 팩 제외).</source>
        <translation>App Bundle 不能超过 150MB（资源包除外）。</translation>
    </message>
    <message>
        <source>내부 테스트는 검토 없이 바로 배포됩니다.</source>
        <translation>内部测试无需审核，会立即发布。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 내부 테스트 › 새 버전 만들기</source>
        <translation>Play 管理中心 › 测试和发布 › 测试 › 内部测试 › 创建新版本</translation>
    </message>
    <message>
        <source>이 앱과 Play 연결</source>
        <translation>将此应用与 Play 关联</translation>
    </message>
    <message>
        <source>Dovenrik 가 문구 · 이미지 · 릴리스를 Play 에 올리려면 Google Cloud 의 서비스 계정 키(JSON)를 Play Console 사용자로 초대해 두어야 합니다. 패키지 이름과 키를 넣고 「Google Play 에서 읽기」 가 되면 연결된 것입니다.</source>
        <translation>要让 Dovenrik 将文字、图片和版本上传到 Play，需要先将使用该密钥（JSON）的 Google Cloud 服务账号邀请为 Play 管理中心用户。输入软件包名称和密钥后，如果“从 Google Play 读取”成功，即表示已关联。</translation>
    </message>
    <message>
        <source>서비스 계정</source>
        <translation>服务账号</translation>
    </message>
    <message>
        <source>사람이 아니라 프로그램이 쓰는 Google 계정입니다. 비밀번호 대신 키 파일(JSON)로 로그인합니다.</source>
        <translation>由程序而非人使用的 Google 账号。使用密钥文件（JSON）而非密码登录。</translation>
    </message>
    <message>
        <source>Google Cloud 프로젝트에서 Google Play Android Developer API 사용 설정</source>
        <translation>在 Google Cloud 项目中启用 Google Play Android Developer API</translation>
    </message>
    <message>
        <source>서비스 계정과 그 JSON 키</source>
        <translation>服务账号及其 JSON 密钥</translation>
    </message>
    <message>
        <source>Play Console 「사용자 및 권한」 에서 서비스 계정 초대와 이 앱 권한</source>
        <translation>在 Play 管理中心“用户和权限”中邀请服务账号并授予此应用的权限</translation>
    </message>
    <message>
        <source>첫 앱 번들을 올리기 전에는 API 가 앱을 찾지 못해 읽기가 실패합니다.</source>
        <translation>上传第一个 App Bundle 之前，API 找不到该应用，读取会失败。</translation>
    </message>
    <message>
        <source>이 앱이 고치는 동안 Play Console 에서도 바꾸면 이 앱이 열어 둔 편집이 버려집니다 — 한쪽에서만 고치세요.</source>
        <translation>如果在此应用编辑期间也在 Play 管理中心中进行更改，此应用打开的编辑会话会被舍弃 — 请只在一处修改。</translation>
    </message>
    <message>
        <source>Play Console › 사용자 및 권한</source>
        <translation>Play 管理中心 › 用户和权限</translation>
    </message>
    <message>
        <source>개인정보처리방침</source>
        <translation>隐私权政策</translation>
    </message>
    <message>
        <source>앱이 개인정보를 어떻게 모으고 쓰는지 적은 공개 웹페이지의 주소를 등록합니다. 모든 앱에 필요합니다.</source>
        <translation>注册一个公开网页的地址，说明应用如何收集和使用个人数据。所有应用都需要。</translation>
    </message>
    <message>
        <source>누구나 열 수 있는 웹 주소 (PDF 가 아닌 페이지)</source>
        <translation>任何人都能打开的网址（网页，而非 PDF）</translation>
    </message>
    <message>
        <source>앱과 SDK 가 모으는 데이터 목록</source>
        <translation>应用和 SDK 收集的数据列表</translation>
    </message>
    <message>
        <source>문의 연락처</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>데이터를 모으지 않는 앱도 방침이 있어야 합니다.</source>
        <translation>不收集数据的应用也需要隐私权政策。</translation>
    </message>
    <message>
        <source>로그인 없이 열려야 합니다.</source>
        <translation>必须无需登录即可打开。</translation>
    </message>
    <message>
        <source>데이터 보안 답과 내용이 맞아야 합니다.</source>
        <translation>内容必须与数据安全的回答一致。</translation>
    </message>
    <message>
        <source>앱 안에서도 방침을 볼 수 있게 하세요.</source>
        <translation>请让用户在应用内也能查看隐私权政策。</translation>
    </message>
    <message>
        <source>앱 액세스 권한</source>
        <translation>应用访问权限</translation>
    </message>
    <message>
        <source>로그인이 필요하거나 일부 기능이 잠긴 앱이면 검토자가 들어갈 방법을 적습니다.</source>
        <translation>如果应用需要登录或部分功能受限，请说明审核人员进入的方法。</translation>
    </message>
    <message>
        <source>검토용 계정과 비밀번호</source>
        <translation>供审核使用的账号和密码</translation>
    </message>
    <message>
        <source>잠긴 기능에 들어가는 방법</source>
        <translation>进入受限功能的方法</translation>
    </message>
    <message>
        <source>계정은 만료되지 않게 두세요.</source>
        <translation>请确保账号不会过期。</translation>
    </message>
    <message>
        <source>2단계 인증이 걸린 계정은 쓸 수 없습니다.</source>
        <translation>不能使用开启了两步验证的账号。</translation>
    </message>
    <message>
        <source>위치 · 구독 제한이 있으면 적어 두세요.</source>
        <translation>如有地区或订阅限制，请注明。</translation>
    </message>
    <message>
        <source>들어갈 수 없으면 검토가 거부됩니다.</source>
        <translation>如果审核人员无法进入，审核会被拒绝。</translation>
    </message>
    <message>
        <source>모든 기능이 열려 있으면 그렇다고 답합니다.</source>
        <translation>如果所有功能都开放，请如实回答。</translation>
    </message>
    <message>
        <source>광고</source>
        <translation>广告</translation>
    </message>
    <message>
        <source>앱에 광고가 있는지 답합니다. 스토어에 「광고 포함」 표시가 붙습니다.</source>
        <translation>回答应用中是否含有广告。商店中会显示“含广告”标签。</translation>
    </message>
    <message>
        <source>앱과 SDK 가 광고를 보여 주는지</source>
        <translation>应用和 SDK 是否显示广告</translation>
    </message>
    <message>
        <source>자체 홍보 배너도 광고입니다.</source>
        <translation>自家推广横幅也算作广告。</translation>
    </message>
    <message>
        <source>광고 SDK 가 들어 있으면 「예」 로 답합니다.</source>
        <translation>如果包含广告 SDK，请回答“是”。</translation>
    </message>
    <message>
        <source>답이 틀리면 정책 위반이 됩니다.</source>
        <translation>回答错误会构成违反政策。</translation>
    </message>
    <message>
        <source>어린이 대상 앱은 인증된 광고 SDK 만 씁니다.</source>
        <translation>面向儿童的应用只能使用经过认证的广告 SDK。</translation>
    </message>
    <message>
        <source>콘텐츠 등급</source>
        <translation>内容分级</translation>
    </message>
    <message>
        <source>설문에 답하면 나라별 연령 등급이 매겨집니다. 등급이 없으면 출시할 수 없습니다.</source>
        <translation>回答调查问卷后，会获得各国的年龄分级。没有分级就无法发布。</translation>
    </message>
    <message>
        <source>IARC</source>
        <translation>IARC</translation>
    </message>
    <message>
        <source>여러 나라의 등급 기관이 함께 쓰는 설문 방식입니다.</source>
        <translation>多个国家的分级机构共同使用的问卷方式。</translation>
    </message>
    <message>
        <source>GRAC</source>
        <translation>GRAC</translation>
    </message>
    <message>
        <source>한국의 게임물관리위원회입니다. 한국 등급은 IARC 설문으로 함께 받습니다.</source>
        <translation>韩国的游戏物管理委员会。韩国的分级会通过 IARC 问卷一并获得。</translation>
    </message>
    <message>
        <source>연락받을 이메일</source>
        <translation>联系电子邮件地址</translation>
    </message>
    <message>
        <source>앱의 폭력 · 언어 · 도박 등 내용</source>
        <translation>应用中暴力、语言、赌博等内容</translation>
    </message>
    <message>
        <source>사용자끼리 소통하는 기능이 있는지</source>
        <translation>是否有用户之间互动的功能</translation>
    </message>
    <message>
        <source>새 기능이 답을 바꾸면 설문을 다시 합니다.</source>
        <translation>新功能改变了回答时，请重新填写问卷。</translation>
    </message>
    <message>
        <source>틀린 답은 앱 삭제로 이어질 수 있습니다.</source>
        <translation>回答错误可能导致应用被移除。</translation>
    </message>
    <message>
        <source>등급 결과는 이메일로도 옵니다.</source>
        <translation>分级结果也会通过电子邮件发送。</translation>
    </message>
    <message>
        <source>게임은 더 자세한 질문을 받습니다.</source>
        <translation>游戏会收到更详细的问题。</translation>
    </message>
    <message>
        <source>타겟층 및 콘텐츠</source>
        <translation>目标受众群体和内容</translation>
    </message>
    <message>
        <source>앱이 어느 연령대를 위한 것인지 고릅니다. 어린이가 포함되면 Families 정책이 적용됩니다.</source>
        <translation>选择应用面向的年龄段。如果包含儿童，则适用“家庭”政策。</translation>
    </message>
    <message>
        <source>Families 정책</source>
        <translation>“家庭”政策</translation>
    </message>
    <message>
        <source>13세 미만이 대상에 들면 지켜야 하는 규칙입니다.</source>
        <translation>目标受众中包含 13 岁以下儿童时必须遵守的规则。</translation>
    </message>
    <message>
        <source>중립 연령 확인 화면</source>
        <translation>中立的年龄确认画面</translation>
    </message>
    <message>
        <source>나이를 유도하지 않고 묻는 화면입니다. 어린이와 어른이 함께 쓰는 앱에 씁니다.</source>
        <translation>不诱导答案地询问年龄的画面。用于儿童和成人共用的应用。</translation>
    </message>
    <message>
        <source>대상 연령대</source>
        <translation>目标年龄段</translation>
    </message>
    <message>
        <source>어린이에게 매력적으로 보일 수 있는지</source>
        <translation>是否可能对儿童具有吸引力</translation>
    </message>
    <message>
        <source>광고 · 데이터 수집 방식</source>
        <translation>广告和数据收集方式</translation>
    </message>
    <message>
        <source>어린이가 포함되면 광고 SDK 와 데이터 수집이 제한됩니다.</source>
        <translation>如果包含儿童，广告 SDK 和数据收集会受到限制。</translation>
    </message>
    <message>
        <source>스토어 이미지도 대상과 맞아야 합니다.</source>
        <translation>商店图片也必须与目标受众相符。</translation>
    </message>
    <message>
        <source>답을 바꾸면 검토를 다시 받습니다.</source>
        <translation>更改回答后需要重新审核。</translation>
    </message>
    <message>
        <source>어린이 대상이 아니면 그렇게 보이지 않게 하세요.</source>
        <translation>如果不面向儿童，请不要让应用看起来像是面向儿童的。</translation>
    </message>
    <message>
        <source>교사 추천 프로그램은 따로 신청합니다.</source>
        <translation>“老师推荐”计划需要另行申请。</translation>
    </message>
    <message>
        <source>뉴스 앱</source>
        <translation>新闻应用</translation>
    </message>
    <message>
        <source>앱이 뉴스 앱인지 답합니다. 뉴스 앱이면 발행처 정보를 더 적습니다.</source>
        <translation>回答应用是否为新闻应用。如果是新闻应用，还需填写发布者信息。</translation>
    </message>
    <message>
        <source>발행처 이름과 연락처</source>
        <translation>发布者名称和联系方式</translation>
    </message>
    <message>
        <source>편집 책임자 정보</source>
        <translation>编辑负责人信息</translation>
    </message>
    <message>
        <source>「뉴스 및 잡지」 카테고리 앱은 신고해야 합니다.</source>
        <translation>“新闻杂志”类别的应用必须申报。</translation>
    </message>
    <message>
        <source>발행처 정보는 공개됩니다.</source>
        <translation>发布者信息会公开。</translation>
    </message>
    <message>
        <source>뉴스가 아니면 「아니요」 로 답합니다.</source>
        <translation>如果不是新闻应用，请回答“否”。</translation>
    </message>
    <message>
        <source>정보가 틀리면 앱이 삭제될 수 있습니다.</source>
        <translation>信息不实可能导致应用被删除。</translation>
    </message>
    <message>
        <source>데이터 보안</source>
        <translation>数据安全</translation>
    </message>
    <message>
        <source>앱이 어떤 사용자 데이터를 기기 밖으로 보내고 누구와 나누는지 답하는 양식입니다. 답은 스토어의 「데이터 보안」 칸에 공개됩니다. 이 단계는 이 앱에서 CSV 로 올릴 수도 있습니다.</source>
        <translation>这份表单用于回答应用会将哪些用户数据发送到设备之外，以及与谁共享。回答会公开显示在商店的“数据安全”部分。此步骤也可以在此应用中以 CSV 上传。</translation>
    </message>
    <message>
        <source>수집</source>
        <translation>收集</translation>
    </message>
    <message>
        <source>데이터가 기기 밖(서버 등)으로 나가는 것입니다.</source>
        <translation>指数据离开设备（发送到服务器等）。</translation>
    </message>
    <message>
        <source>공유</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>모은 데이터를 다른 회사로 넘기는 것입니다.</source>
        <translation>指将收集的数据提供给其他公司。</translation>
    </message>
    <message>
        <source>개인정보처리방침 주소 (먼저 있어야 함)</source>
        <translation>隐私权政策地址（需先准备）</translation>
    </message>
    <message>
        <source>앱과 모든 SDK · 라이브러리가 모으고 나누는 데이터의 종류와 목적</source>
        <translation>应用及其所有 SDK、库收集和共享的数据类型及用途</translation>
    </message>
    <message>
        <source>보낼 때 암호화하는지</source>
        <translation>传输时是否加密</translation>
    </message>
    <message>
        <source>계정을 만들 수 있는 앱: 앱 안의 계정 삭제 경로와 웹에서 삭제를 요청하는 링크</source>
        <translation>可创建账号的应用：应用内删除账号的途径，以及在网页上申请删除的链接</translation>
    </message>
    <message>
        <source>비공개 · 공개 테스트와 프로덕션에 있는 앱은 데이터를 모으지 않아도 꼭 채웁니다. 내부 테스트에만 있으면 채우지 않아도 됩니다.</source>
        <translation>位于封闭式测试、开放式测试和正式版中的应用，即使不收集数据也必须填写。仅在内部测试中的应用可以不填。</translation>
    </message>
    <message>
        <source>외부 SDK 가 모으는 데이터도 내가 답합니다. 광고 ID 는 「기기 또는 기타 ID」 로 답합니다.</source>
        <translation>外部 SDK 收集的数据也要由您回答。广告 ID 请作为“设备或其他 ID”回答。</translation>
    </message>
    <message>
        <source>개인정보처리방침과 내용이 맞아야 합니다. 틀린 답은 업데이트 차단이나 삭제로 이어질 수 있습니다.</source>
        <translation>必须与隐私权政策的内容一致。回答错误可能导致更新被阻止或应用被删除。</translation>
    </message>
    <message>
        <source>CSV 를 올리면 이미 적은 답이 모두 덮어써집니다. Play Console 「데이터 보안」 의 CSV 내보내기로 받은 파일을 고쳐서 쓰세요.</source>
        <translation>上传 CSV 会覆盖已填写的所有回答。请修改通过 Play 管理中心“数据安全”的 CSV 导出功能获得的文件后再使用。</translation>
    </message>
    <message>
        <source>API 로는 쓰기만 되고 읽을 수는 없어, 올린 결과는 Play Console 에서 확인합니다.</source>
        <translation>API 只能写入，无法读取，请在 Play 管理中心中查看上传结果。</translation>
    </message>
    <message>
        <source>정부 앱</source>
        <translation>政府应用</translation>
    </message>
    <message>
        <source>정부 기관이 만들었거나 정부를 대신하는 앱인지 답합니다.</source>
        <translation>回答应用是否由政府机构制作或代表政府。</translation>
    </message>
    <message>
        <source>정부 기관 여부</source>
        <translation>是否为政府机构</translation>
    </message>
    <message>
        <source>기관의 승인 문서 (해당할 때)</source>
        <translation>机构的授权文件（如适用）</translation>
    </message>
    <message>
        <source>정부 앱이면 승인 증빙을 요구받습니다.</source>
        <translation>政府应用会被要求提供授权证明。</translation>
    </message>
    <message>
        <source>해당하지 않으면 「아니요」 로 답합니다.</source>
        <translation>如果不适用，请回答“否”。</translation>
    </message>
    <message>
        <source>금융 기능</source>
        <translation>金融功能</translation>
    </message>
    <message>
        <source>대출 · 송금 · 투자 같은 금융 기능이 있는지 답합니다.</source>
        <translation>回答是否有贷款、转账、投资等金融功能。</translation>
    </message>
    <message>
        <source>앱이 제공하는 금융 기능 목록</source>
        <translation>应用提供的金融功能列表</translation>
    </message>
    <message>
        <source>필요한 인허가 정보</source>
        <translation>所需的许可信息</translation>
    </message>
    <message>
        <source>나라마다 요구하는 허가가 다릅니다.</source>
        <translation>各国要求的许可不同。</translation>
    </message>
    <message>
        <source>금융 기능이 없으면 그렇다고 답합니다.</source>
        <translation>如果没有金融功能，请如实回答。</translation>
    </message>
    <message>
        <source>건강 앱</source>
        <translation>健康应用</translation>
    </message>
    <message>
        <source>건강 · 피트니스 · 의료 기능이 있는지 답합니다.</source>
        <translation>回答是否有健康、健身或医疗功能。</translation>
    </message>
    <message>
        <source>앱의 건강 관련 기능 목록</source>
        <translation>应用的健康相关功能列表</translation>
    </message>
    <message>
        <source>의료 기기에 해당하면 허가 정보가 필요합니다.</source>
        <translation>如果属于医疗设备，需要提供许可信息。</translation>
    </message>
    <message>
        <source>건강 데이터는 데이터 보안에도 답합니다.</source>
        <translation>健康数据也需在数据安全中回答。</translation>
    </message>
    <message>
        <source>해당하지 않으면 그렇다고 답합니다.</source>
        <translation>如果不适用，请如实回答。</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>广告 ID</translation>
    </message>
    <message>
        <source>앱이 광고 ID 를 쓰는지 답합니다. targetSdk 33 이상에서 쓰면 AD_ID 권한을 선언해야 합니다.</source>
        <translation>回答应用是否使用广告 ID。targetSdk 33 或更高的应用如果使用，必须声明 AD_ID 权限。</translation>
    </message>
    <message>
        <source>AD_ID 권한</source>
        <translation>AD_ID 权限</translation>
    </message>
    <message>
        <source>광고 ID 를 읽을 때 매니페스트에 선언하는 권한입니다.</source>
        <translation>读取广告 ID 时在清单中声明的权限。</translation>
    </message>
    <message>
        <source>앱과 SDK 가 광고 ID 를 쓰는지</source>
        <translation>应用和 SDK 是否使用广告 ID</translation>
    </message>
    <message>
        <source>매니페스트의 권한 목록</source>
        <translation>清单中的权限列表</translation>
    </message>
    <message>
        <source>광고 · 분석 SDK 가 권한을 자동으로 넣을 수 있습니다.</source>
        <translation>广告和分析 SDK 可能会自动添加该权限。</translation>
    </message>
    <message>
        <source>권한 선언과 답이 맞아야 업로드가 됩니다.</source>
        <translation>权限声明与回答一致时才能上传。</translation>
    </message>
    <message>
        <source>어린이 대상 앱은 광고 ID 를 보내면 안 됩니다.</source>
        <translation>面向儿童的应用不得发送广告 ID。</translation>
    </message>
    <message>
        <source>데이터 보안 답에도 반영합니다.</source>
        <translation>也要反映到数据安全的回答中。</translation>
    </message>
    <message>
        <source>그 밖의 권한 선언</source>
        <translation>其他权限声明</translation>
    </message>
    <message>
        <source>민감한 권한을 쓰는 앱은 왜 필요한지 양식으로 설명합니다. 해당하는 권한이 없으면 건너뜁니다.</source>
        <translation>使用敏感权限的应用需要在表单中说明原因。如果没有相关权限，可跳过。</translation>
    </message>
    <message>
        <source>권한 선언 양식</source>
        <translation>权限声明表单</translation>
    </message>
    <message>
        <source>민감한 권한을 쓰는 이유를 적는 Play Console 양식입니다.</source>
        <translation>用于说明使用敏感权限原因的 Play 管理中心表单。</translation>
    </message>
    <message>
        <source>사진 · 동영상 권한</source>
        <translation>照片和视频权限</translation>
    </message>
    <message>
        <source>기기의 사진과 동영상 전체를 읽는 권한입니다. 대부분은 사진 선택 도구로 충분합니다.</source>
        <translation>读取设备上全部照片和视频的权限。大多数应用使用照片选择器就足够了。</translation>
    </message>
    <message>
        <source>연락처 권한</source>
        <translation>通讯录权限</translation>
    </message>
    <message>
        <source>주소록을 읽는 권한입니다.</source>
        <translation>读取通讯录的权限。</translation>
    </message>
    <message>
        <source>포그라운드 서비스</source>
        <translation>前台服务</translation>
    </message>
    <message>
        <source>앱이 화면 밖에서도 눈에 띄게 일하는 기능입니다. 종류마다 선언합니다.</source>
        <translation>应用在屏幕之外也可明显地执行工作的功能。需按类型声明。</translation>
    </message>
    <message>
        <source>전체 화면 인텐트</source>
        <translation>全屏 intent</translation>
    </message>
    <message>
        <source>잠금 화면 위에 화면을 띄우는 기능입니다. 전화 · 알람 앱에만 허용됩니다.</source>
        <translation>在锁定屏幕上方显示画面的功能。仅允许通话和闹钟应用使用。</translation>
    </message>
    <message>
        <source>정확한 알람</source>
        <translation>精确闹钟</translation>
    </message>
    <message>
        <source>정해진 시각에 정확히 울리는 알람 권한입니다.</source>
        <translation>在指定时间准确触发的闹钟权限。</translation>
    </message>
    <message>
        <source>매니페스트의 민감한 권한 목록과 쓰는 이유</source>
        <translation>清单中的敏感权限列表及使用原因</translation>
    </message>
    <message>
        <source>권한을 쓰는 모습을 담은 동영상을 요구받을 수 있습니다.</source>
        <translation>可能会被要求提供展示权限使用情况的视频。</translation>
    </message>
    <message>
        <source>필요 없는 권한은 빼는 편이 빠릅니다.</source>
        <translation>移除不需要的权限会更快。</translation>
    </message>
    <message>
        <source>SDK 가 넣은 권한도 선언 대상입니다.</source>
        <translation>SDK 添加的权限也需要声明。</translation>
    </message>
    <message>
        <source>선언이 거부되면 업데이트가 막힙니다.</source>
        <translation>声明被拒后会阻止更新。</translation>
    </message>
    <message>
        <source>카테고리 · 연락처</source>
        <translation>类别 · 联系方式</translation>
    </message>
    <message>
        <source>스토어에서 앱이 들어갈 카테고리와 태그를 고르고, 사용자에게 공개할 연락처를 적습니다. 연락처는 이 앱에서도 바꿀 수 있습니다.</source>
        <translation>选择应用在商店中所属的类别和标签，并填写向用户公开的联系方式。联系方式也可以在此应用中更改。</translation>
    </message>
    <message>
        <source>앱 · 게임 구분과 카테고리 1개</source>
        <translation>应用或游戏，以及 1 个类别</translation>
    </message>
    <message>
        <source>태그 최대 5개</source>
        <translation>最多 5 个标签</translation>
    </message>
    <message>
        <source>지원 이메일 (꼭), 전화번호 (선택), 웹사이트 (선택 — 강력 권장)</source>
        <translation>支持电子邮件地址（必填）、电话号码（可选）、网站（可选 — 强烈建议）</translation>
    </message>
    <message>
        <source>카테고리 · 태그는 API 가 없어 Play Console 에서만 고릅니다.</source>
        <translation>类别和标签没有 API，只能在 Play 管理中心中选择。</translation>
    </message>
    <message>
        <source>연락처는 스토어에 공개됩니다 — 개인 메일보다 지원용 메일을 쓰세요.</source>
        <translation>联系方式会在商店中公开 — 请使用支持专用邮箱，而不是个人邮箱。</translation>
    </message>
    <message>
        <source>바꾼 내용이 Google Play 에 보이기까지 최대 24시간 걸립니다.</source>
        <translation>更改最多需要 24 小时才会显示在 Google Play 上。</translation>
    </message>
    <message>
        <source>「뉴스 및 잡지」 카테고리를 고르면 뉴스 앱 신고도 해야 합니다.</source>
        <translation>如果选择“新闻杂志”类别，还需要进行新闻应用申报。</translation>
    </message>
    <message>
        <source>태그는 앱과 분명히 관련된 것만 고릅니다.</source>
        <translation>只选择与应用明确相关的标签。</translation>
    </message>
    <message>
        <source>Play Console › 사용자 늘리기 › 앱 정보 › 스토어 설정</source>
        <translation>Play 管理中心 › 发展用户 › 商店展示 › 商店设置</translation>
    </message>
    <message>
        <source>기본 스토어 등록정보</source>
        <translation>主要商品详情</translation>
    </message>
    <message>
        <source>스토어 페이지에 보일 앱 이름 · 설명 · 아이콘 · 그래픽 이미지 · 스크린샷을 채웁니다. 이 앱의 「문구」 · 「이미지」 에서 채울 수 있습니다.</source>
        <translation>填写商店页面上显示的应用名称、说明、图标、图片和屏幕截图。可以在此应用的“文字”和“图片”中填写。</translation>
    </message>
    <message>
        <source>앱 이름 (30자)과 짧은 설명 (80자)</source>
        <translation>应用名称（30 个字符）和简短说明（80 个字符）</translation>
    </message>
    <message>
        <source>긴 설명 (4,000자)</source>
        <translation>完整说明（4,000 个字符）</translation>
    </message>
    <message>
        <source>아이콘 512 × 512 PNG 와 그래픽 이미지 1024 × 500</source>
        <translation>图标 512 × 512 PNG 和置顶大图 1024 × 500</translation>
    </message>
    <message>
        <source>휴대전화 스크린샷 2장 이상</source>
        <translation>2 张或以上手机屏幕截图</translation>
    </message>
    <message>
        <source>이름과 설명에 순위 · 가격 홍보 문구를 넣지 마세요.</source>
        <translation>请勿在名称和说明中加入排名、价格等宣传文字。</translation>
    </message>
    <message>
        <source>아이콘은 32비트 PNG, 1MB 이하입니다.</source>
        <translation>图标为 32 位 PNG，1MB 或以下。</translation>
    </message>
    <message>
        <source>스크린샷은 실제 앱 화면이어야 합니다.</source>
        <translation>屏幕截图必须是实际的应用画面。</translation>
    </message>
    <message>
        <source>다른 언어는 번역을 따로 추가합니다.</source>
        <translation>其他语言需另行添加翻译。</translation>
    </message>
    <message>
        <source>바꾼 내용은 검토 뒤에 보입니다.</source>
        <translation>更改在审核后显示。</translation>
    </message>
    <message>
        <source>그래픽 이미지에 중요한 글자를 가장자리에 두지 마세요.</source>
        <translation>请勿将重要文字放在置顶大图的边缘。</translation>
    </message>
    <message>
        <source>Play Console › 사용자 늘리기 › 앱 정보 › 기본 스토어 등록정보</source>
        <translation>Play 管理中心 › 发展用户 › 商店展示 › 主要商品详情</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>内部测试</translation>
    </message>
    <message>
        <source>최대 100명의 테스터에게 검토 없이 바로 앱을 나눠 줍니다. 이 앱의 「트랙」 에서 릴리스를 올릴 수 있습니다.</source>
        <translation>无需审核，立即将应用分享给最多 100 名测试人员。可以在此应用的“轨道”中发布版本。</translation>
    </message>
    <message>
        <source>테스터 이메일 목록</source>
        <translation>测试人员电子邮件地址列表</translation>
    </message>
    <message>
        <source>올릴 번들</source>
        <translation>要上传的 App Bundle</translation>
    </message>
    <message>
        <source>내부 테스트는 몇 분 안에 배포됩니다.</source>
        <translation>内部测试会在几分钟内发布。</translation>
    </message>
    <message>
        <source>테스터는 초대 링크로 참여합니다.</source>
        <translation>测试人员通过邀请链接加入。</translation>
    </message>
    <message>
        <source>유료 앱도 내부 테스터에게는 무료입니다.</source>
        <translation>付费应用对内部测试人员免费。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 내부 테스트</source>
        <translation>Play 管理中心 › 测试和发布 › 测试 › 内部测试</translation>
    </message>
    <message>
        <source>비공개 테스트</source>
        <translation>封闭式测试</translation>
    </message>
    <message>
        <source>정한 테스터에게만 검토를 거친 앱을 배포합니다. 새 개인 계정은 프로덕션 전에 이 테스트를 거쳐야 합니다.</source>
        <translation>只向指定的测试人员发布经过审核的应用。新的个人账号在发布正式版前必须进行此测试。</translation>
    </message>
    <message>
        <source>테스터 목록 또는 Google 그룹</source>
        <translation>测试人员列表或 Google 群组</translation>
    </message>
    <message>
        <source>피드백 받을 방법</source>
        <translation>收集反馈的方式</translation>
    </message>
    <message>
        <source>새 개인 계정은 테스터 12명이 14일 동안 참여해야 프로덕션을 신청할 수 있습니다.</source>
        <translation>新的个人账号需要 12 名测试人员参与 14 天后，才能申请正式版。</translation>
    </message>
    <message>
        <source>비공개 테스트는 검토를 받습니다.</source>
        <translation>封闭式测试需要审核。</translation>
    </message>
    <message>
        <source>트랙을 여러 개 만들 수 있습니다.</source>
        <translation>可以创建多个轨道。</translation>
    </message>
    <message>
        <source>테스터는 스토어 페이지에 리뷰를 남길 수 없습니다.</source>
        <translation>测试人员无法在商店页面上留下评论。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 테스트 › 비공개 테스트</source>
        <translation>Play 管理中心 › 测试和发布 › 测试 › 封闭式测试</translation>
    </message>
    <message>
        <source>프로덕션 출시</source>
        <translation>正式版发布</translation>
    </message>
    <message>
        <source>모든 사용자에게 앱을 출시합니다. 단계적 출시로 일부 사용자부터 내보낼 수 있습니다.</source>
        <translation>向所有用户发布应用。使用分阶段发布可以先向部分用户推出。</translation>
    </message>
    <message>
        <source>관리형 게시</source>
        <translation>托管式发布</translation>
    </message>
    <message>
        <source>검토를 통과한 변경을 바로 공개하지 않고, 원할 때 게시하는 설정입니다.</source>
        <translation>通过审核的更改不立即公开，而是在您想要时再发布的设置。</translation>
    </message>
    <message>
        <source>단계적 출시</source>
        <translation>分阶段发布</translation>
    </message>
    <message>
        <source>새 버전을 사용자 일부에게 먼저 내보내고 비율을 늘려 가는 방식입니다.</source>
        <translation>先向部分用户推出新版本，再逐步提高比例的方式。</translation>
    </message>
    <message>
        <source>앱 콘텐츠 선언을 모두 마친 상태</source>
        <translation>已完成所有应用内容声明</translation>
    </message>
    <message>
        <source>출시 국가</source>
        <translation>发布的国家/地区</translation>
    </message>
    <message>
        <source>출시 노트</source>
        <translation>版本说明</translation>
    </message>
    <message>
        <source>첫 출시는 검토에 며칠 걸릴 수 있습니다.</source>
        <translation>首次发布的审核可能需要几天。</translation>
    </message>
    <message>
        <source>단계적 출시는 언제든 멈출 수 있습니다.</source>
        <translation>分阶段发布可随时暂停。</translation>
    </message>
    <message>
        <source>멈춘 출시를 다시 이어 갈 수 있습니다.</source>
        <translation>暂停的发布可以恢复。</translation>
    </message>
    <message>
        <source>되돌리려면 더 높은 versionCode 로 새 버전을 냅니다.</source>
        <translation>如需回退，请以更高的 versionCode 发布新版本。</translation>
    </message>
    <message>
        <source>관리형 게시를 켜면 검토가 끝나도 직접 게시해야 보입니다.</source>
        <translation>开启托管式发布后，即使审核完成，也需要您亲自发布才会显示。</translation>
    </message>
    <message>
        <source>Play Console › 테스트 및 출시 › 프로덕션</source>
        <translation>Play 管理中心 › 测试和发布 › 正式版</translation>
    </message>
    <message>
        <source>키 파일은 비밀번호와 같습니다. 다른 사람과 나누거나 저장소에 올리지 마세요 — 이 앱은 키 내용을 %1에만 둡니다.</source>
        <translation>密钥文件就像密码。请勿与他人共享或提交到仓库 — 此应用只将密钥内容保存在%1中。</translation>
    </message>
    <message>
        <source>시작하기 전</source>
        <translation>开始之前</translation>
    </message>
    <message>
        <source>앱 콘텐츠 — 선언</source>
        <translation>应用内容 — 声明</translation>
    </message>
    <message>
        <source>스토어에 보이는 정보</source>
        <translation>商店中显示的信息</translation>
    </message>
    <message>
        <source>테스트와 출시</source>
        <translation>测试和发布</translation>
    </message>
    <message>
        <source>기본 언어 등록정보</source>
        <translation>主要商品详情</translation>
    </message>
    <message>
        <source>아이콘</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>특징 그래픽</source>
        <translation>置顶大图</translation>
    </message>
    <message numerus="yes">
        <source>스크린샷 %n장 더</source>
        <translation>
            <numerusform>还需 %n 张屏幕截图</numerusform>
        </translation>
    </message>
    <message>
        <source>앱 번들 %1개가 올라가 있습니다.</source>
        <translation>已上传 %1 个 App Bundle。</translation>
    </message>
    <message>
        <source>이 앱이 Google Play 에서 앱 정보를 읽었습니다 — 연결이 됐습니다.</source>
        <translation>已从 Google Play 读取应用详情 — 连接正常。</translation>
    </message>
    <message>
        <source>연락처 이메일이 있습니다. 카테고리 · 태그는 API 로 읽을 수 없어 Play Console 에서 확인하세요.</source>
        <translation>已设置联系电子邮件地址。类别和标签无法通过 API 读取，请在 Play 管理中心中检查。</translation>
    </message>
    <message>
        <source>남은 것: %1</source>
        <translation>缺少：%1</translation>
    </message>
    <message>
        <source>기본 언어의 앱 이름 · 설명, 아이콘, 그래픽 이미지, 스크린샷이 모두 있습니다.</source>
        <translation>默认语言的应用名称、说明、图标、图片和屏幕截图均已齐全。</translation>
    </message>
    <message>
        <source>내부 테스트 트랙에 릴리스가 있습니다.</source>
        <translation>内部测试轨道中有版本。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙(%1)에 릴리스가 있습니다.</source>
        <translation>封闭式测试轨道（%1）中有版本。</translation>
    </message>
    <message>
        <source>프로덕션 트랙에서 배포 중인 릴리스가 있습니다.</source>
        <translation>正式版轨道中有正在发布的版本。</translation>
    </message>
    <message>
        <source>CSV 형식이 아닙니다. Play Console 「데이터 보안」 에서 내보낸 파일을 쓰세요.</source>
        <translation>不是 CSV 格式。请使用从 Play 管理中心“数据安全”导出的文件。</translation>
    </message>
    <message>
        <source>Play Console › 정책 및 프로그램 › 앱 콘텐츠</source>
        <translation>Play 管理中心 › 政策和计划 › 应用内容</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupDetail</name>
    <message>
        <source>해당할 때만</source>
        <translation>仅在适用时</translation>
    </message>
    <message>
        <source>무엇인가요</source>
        <translation>这是什么</translation>
    </message>
    <message>
        <source>어려운 말 풀이</source>
        <translation>术语解释</translation>
    </message>
    <message>
        <source>준비할 것</source>
        <translation>需要准备的</translation>
    </message>
    <message>
        <source>유의사항 · 알아둘 것</source>
        <translation>注意事项 · 须知</translation>
    </message>
    <message>
        <source>Play Console 열기</source>
        <translation>打开 Play 管理中心</translation>
    </message>
    <message>
        <source>이 단계는 Play Console 의 위 위치에서 합니다</source>
        <translation>此步骤需在 Play 管理中心的上述位置完成</translation>
    </message>
    <message>
        <source>완료로 표시</source>
        <translation>标记为已完成</translation>
    </message>
    <message>
        <source>다음 단계</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>출처 (Google 공식 도움말)</source>
        <translation>来源（Google 官方帮助）</translation>
    </message>
    <message>
        <source>Play 가 이 단계의 상태를 알려 주지 않아 직접 표시합니다 (앱마다 따로 기억)</source>
        <translation>Play 不会报告此步骤的状态，因此需要您自行标记（按应用分别记住）</translation>
    </message>
    <message>
        <source>패키지 이름을 넣으면 앱마다 완료 표시를 기억합니다</source>
        <translation>输入软件包名称后，会按应用记住完成标记</translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupInApp</name>
    <message>
        <source>이 앱에서 하기</source>
        <translation>在此应用中完成</translation>
    </message>
    <message>
        <source>패키지 이름</source>
        <translation>软件包名称</translation>
    </message>
    <message>
        <source>Google Play 에서 읽기</source>
        <translation>从 Google Play 读取</translation>
    </message>
    <message>
        <source>「이 앱과 Play 연결」 단계에서 패키지 이름과 키를 먼저 넣으세요.</source>
        <translation>请先在“将此应用与 Play 关联”步骤中输入软件包名称和密钥。</translation>
    </message>
    <message>
        <source>지금 연락처 읽기</source>
        <translation>立即读取联系方式</translation>
    </message>
    <message>
        <source>이메일 (꼭)</source>
        <translation>电子邮件地址（必填）</translation>
    </message>
    <message>
        <source>전화번호 (선택)</source>
        <translation>电话号码（可选）</translation>
    </message>
    <message>
        <source>웹사이트 (선택)</source>
        <translation>网站（可选）</translation>
    </message>
    <message>
        <source>저장 및 검토</source>
        <translation>保存并审核</translation>
    </message>
    <message>
        <source>Play Console 「데이터 보안」 에서 내보낸 CSV(또는 그 형식으로 고친 파일)를 올리면 양식 전체가 그 내용으로 바뀝니다.</source>
        <translation>上传从 Play 管理中心“数据安全”导出的 CSV（或按该格式修改的文件）后，整个表单都会替换为其中的内容。</translation>
    </message>
    <message>
        <source>CSV 파일 고르기…</source>
        <translation>选择 CSV 文件…</translation>
    </message>
    <message>
        <source>CSV 또는 텍스트 (*.csv *.txt)</source>
        <translation>CSV 或文本 (*.csv *.txt)</translation>
    </message>
    <message>
        <source>%1줄</source>
        <translation type="vanished">%1 行</translation>
    </message>
    <message>
        <source>Google Play 에 올리기</source>
        <translation>上传到 Google Play</translation>
    </message>
    <message>
        <source>문구 고치기</source>
        <translation>修改文字</translation>
    </message>
    <message>
        <source>이미지 담기</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>트랙 열기</source>
        <translation>打开轨道</translation>
    </message>
    <message>
        <source>Google Play 에서 앱을 읽은 뒤에 열 수 있습니다.</source>
        <translation>从 Google Play 读取应用后即可打开。</translation>
    </message>
    <message>
        <source>연락처를 저장하고 검토에 보낼까요?</source>
        <translation>要保存联系方式并发送以供审核吗？</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>데이터 보안을 이 CSV 로 바꿀까요?</source>
        <translation>要用此 CSV 替换数据安全信息吗？</translation>
    </message>
    <message>
        <source>Play Console 의 데이터 보안 답변 전체가 이 파일 내용으로 바뀝니다. 되돌릴 수 없습니다.</source>
        <translation>Play 管理中心中的数据安全回答将全部替换为此文件的内容。此操作无法撤销。</translation>
    </message>
    <message>
        <source>올리기</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>서비스 계정 키</source>
        <translation>服务账号密钥</translation>
    </message>
    <message>
        <source>Google Play 스토어에 보이는 개발자 연락처가 바뀝니다. Play Console 에 쌓여 있던 변경이 함께 검토로 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 없습니다.</source>
        <translation>Google Play 商店中显示的开发者联系方式将会更改。Play 管理中心中尚未发送的更改可能会一并发送以供审核，请先查看“发布概览”。此操作无法撤销。</translation>
    </message>
    <message numerus="yes">
        <source>%n줄</source>
        <translation>
            <numerusform>%n 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreSetupSection</name>
    <message>
        <source>Play Console 이 새 앱에 안내하는 순서입니다. 대부분은 Google Play API 가 없어 Play Console 에서 하고, 끝나면 여기서 완료로 표시합니다.</source>
        <translation>这是 Play 管理中心为新应用建议的步骤。大多数步骤没有 Google Play API，需要在 Play 管理中心中完成，完成后在此标记为已完成。</translation>
    </message>
    <message>
        <source>쓸 패키지 이름을 넣으면 앱마다 진행을 기억합니다.</source>
        <translation>输入要使用的软件包名称后，会按应用记住进度。</translation>
    </message>
    <message>
        <source>완료 %1 / %2</source>
        <translation>已完成 %1 / %2</translation>
    </message>
    <message>
        <source>해당할 때만</source>
        <translation>仅在适用时</translation>
    </message>
    <message>
        <source>앱에서</source>
        <translation>应用内</translation>
    </message>
    <message>
        <source>이 단계는 이 앱에서도 할 수 있습니다</source>
        <translation>此步骤也可以在此应用中完成</translation>
    </message>
</context>
<context>
    <name>PlayStoreSync</name>
    <message>
        <source>%1 · %2: Google Play 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.</source>
        <translation>%1 · %2：Google Play 上也已更改。请选择要使用哪一个。</translation>
    </message>
    <message>
        <source>%1 · %2: 최대 %3장까지입니다 (지금 %4장).</source>
        <translation type="vanished">%1 · %2：最多 %3 张（当前 %4 张）。</translation>
    </message>
    <message>
        <source>%1 · %2: 순서를 바꾸려면 그 자리를 지우고 파일로 다시 올려야 합니다. 순서를 그대로 두거나 지우고 다시 추가하세요.</source>
        <translation>%1 · %2：要调整顺序，必须删除这张图片并从文件重新上传。请保持原顺序，或删除后重新添加。</translation>
    </message>
    <message>
        <source>새 언어 %1: %2 채워야 추가할 수 있습니다.</source>
        <extracomment>%2 is the missing fields with their particle: &quot;제목 · 간단한 설명을&quot;.</extracomment>
        <translation>新语言 %1：需要填写%2才能添加。</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2: 최대 %n장까지입니다 (지금 %3장).</source>
        <translation>
            <numerusform>%1 · %2：最多 %n 张（当前 %3 张）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayStoreTextSection</name>
    <message>
        <source>충돌</source>
        <translation>冲突</translation>
    </message>
    <message>
        <source>초과</source>
        <translation>超出</translation>
    </message>
    <message>
        <source>수정함</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>Google Play 의 스토어 설명은 버전과 무관하게 앱 단위로 하나씩 관리됩니다. 앱 이름 · 짧은 설명 · 긴 설명 · 홍보 영상 네 가지만 고칠 수 있습니다.</source>
        <translation>Google Play 的商品详情与版本无关，每个应用一份。只能修改应用名称、简短说明、完整说明和宣传视频这四项。</translation>
    </message>
    <message>
        <source>추가를 취소합니다 (아직 Play 에 적용하지 않은 언어)</source>
        <translation>取消添加（尚未应用到 Play 的语言）</translation>
    </message>
    <message>
        <source>고른 언어의 등록정보(앱 이름 · 짧은 설명 · 긴 설명)를 채운 뒤 「적용」 하면 Google Play 에 그 언어가 생깁니다. 이미지는 언어가 생긴 뒤 그 언어로 올릴 수 있습니다.</source>
        <translation>填写所选语言的商品详情（应用名称、简短说明、完整说明）后点击“应用”，Google Play 上就会添加该语言。添加该语言后，即可为其上传图片。</translation>
    </message>
</context>
<context>
    <name>PlayStoreTrackChoice</name>
    <message>
        <source>내부 테스트</source>
        <translation>内部测试</translation>
    </message>
    <message>
        <source>공개 테스트</source>
        <translation>开放式测试</translation>
    </message>
    <message>
        <source>프로덕션</source>
        <translation>正式版</translation>
    </message>
    <message>
        <source>닫힌 테스트</source>
        <translation>封闭式测试</translation>
    </message>
</context>
<context>
    <name>PlayStoreTrackReleasePane</name>
    <message>
        <source>트랙을 고르세요.</source>
        <translation>请选择轨道。</translation>
    </message>
    <message>
        <source>릴리스 만들기</source>
        <translation>创建版本</translation>
    </message>
    <message>
        <source>여기서 고른 값은 실제 사용자에게 나갑니다. 반영하면 되돌릴 수 없으니 Play Console 을 먼저 확인하세요.</source>
        <translation>在此选择的值会发送给真实用户。应用后无法撤销，请先在 Play 管理中心中确认。</translation>
    </message>
    <message>
        <source>릴리스를 만들 트랙</source>
        <translation>要创建版本的轨道</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>고르세요</source>
        <translation>请选择</translation>
    </message>
    <message>
        <source>versionCode %1</source>
        <translation>versionCode %1</translation>
    </message>
    <message>
        <source>이 앱에 올라간 번들이 없습니다.</source>
        <translation>此应用没有已上传的 App Bundle。</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>단계적 출시 비율</source>
        <translation>分阶段发布比例</translation>
    </message>
    <message>
        <source>0보다 크고 1보다 작아야 합니다. 비율은 Play Console 에서도 늘릴 수 있습니다.</source>
        <translation>必须大于 0 且小于 1。比例也可以在 Play 管理中心中提高。</translation>
    </message>
    <message>
        <source>비우면 Play 가 정합니다</source>
        <translation>留空则由 Play 决定</translation>
    </message>
    <message>
        <source>릴리스 이름 (선택)</source>
        <translation>版本名称（可选）</translation>
    </message>
    <message>
        <source>이 릴리스 반영</source>
        <translation>应用此版本</translation>
    </message>
    <message>
        <source>릴리스 노트</source>
        <translation>版本说明</translation>
    </message>
    <message>
        <source>iOS 의 「이 버전의 새로운 기능」에 해당합니다. Google Play 에는 버전이 없어 트랙의 릴리스에 붙습니다.</source>
        <translation>相当于 iOS 的“此版本的新增内容”。Google Play 没有版本的概念，因此附加在轨道的版本上。</translation>
    </message>
    <message>
        <source>릴리스 노트의 언어</source>
        <translation>版本说明的语言</translation>
    </message>
    <message>
        <source>지금 나가고 있는 버전</source>
        <translation>当前正在发布的版本</translation>
    </message>
    <message>
        <source>비율</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>중단 상태로 올리면 새 사용자에게 더 이상 배포되지 않습니다.</source>
        <translation>设为已暂停后，将不再向新用户发布。</translation>
    </message>
    <message>
        <source>트랙을 불러오면 종류별로 고를 수 있습니다.</source>
        <translation>加载轨道后可以按类型选择。</translation>
    </message>
    <message>
        <source>이 트랙에 릴리스를 만듭니다</source>
        <translation>在此轨道上创建版本</translation>
    </message>
    <message>
        <source>편집 중</source>
        <translation>正在编辑</translation>
    </message>
    <message>
        <source>사용자에게 배포되지 않습니다. Play Console 에서 검토 후 배포합니다.</source>
        <translation>不会发布给用户。需在 Play 管理中心中审核后发布。</translation>
    </message>
    <message>
        <source>비율만큼의 사용자에게만 배포하고, 나머지는 다음 단계로 넘어갑니다.</source>
        <translation>只向该比例的用户发布，其余用户将在后续阶段获得。</translation>
    </message>
    <message>
        <source>트랙의 모든 사용자에게 배포합니다.</source>
        <translation>向该轨道的所有用户发布。</translation>
    </message>
    <message>
        <source>더 이상 배포하지 않습니다. 이미 받은 사용자는 그대로입니다.</source>
        <translation>不再继续发布。已获得的用户保持不变。</translation>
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
        <translation>轨道</translation>
    </message>
    <message>
        <source>이 앱에 트랙이 없습니다.</source>
        <translation>此应用没有轨道。</translation>
    </message>
    <message>
        <source>Play Console 에서 트랙을 만들면 여기에 나타납니다.</source>
        <translation>在 Play 管理中心中创建的轨道会显示在这里。</translation>
    </message>
    <message>
        <source>이 트랙의 릴리스 만들기</source>
        <translation>在此轨道上创建版本</translation>
    </message>
    <message>
        <source>배포 없음</source>
        <translation>未发布</translation>
    </message>
    <message>
        <source>왼쪽에서 트랙을 고르세요</source>
        <translation>请在左侧选择轨道</translation>
    </message>
    <message>
        <source>트랙에 릴리스를 만들면 그 트랙의 사용자에게 버전이 전달됩니다. Google Play 는 심사에 내는 화면이 따로 없고, 변경을 커밋하면 검토로 나갑니다.</source>
        <translation>在轨道上创建版本后，该版本会送达该轨道的用户。Google Play 没有单独的提交审核页面，提交更改后即会发送以供审核。</translation>
    </message>
    <message>
        <source>이 화면에서 할 수 없는 것</source>
        <translation>此屏幕无法完成的操作</translation>
    </message>
    <message>
        <source>국가 지정(countryTargeting) — 프로덕션 트랙의 단계적 출시에서만 쓸 수 있습니다</source>
        <translation>指定国家/地区（countryTargeting）— 只能用于正式版轨道的分阶段发布</translation>
    </message>
    <message>
        <source>이미지 · 스크린샷 순서 변경 — 지운 뒤 파일로 다시 올려야 합니다</source>
        <translation>调整图片和屏幕截图的顺序 — 必须删除后从文件重新上传</translation>
    </message>
    <message>
        <source>트랙을 지우는 것 — 비활성(inactive)으로 낮출 수는 있어도 되돌릴 수 없습니다</source>
        <translation>删除轨道 — 可以降为非活跃（inactive），但无法撤销</translation>
    </message>
    <message>
        <source>콘텐츠 등급 · 데이터 안전 · 앱 보호 — 전부 Play Console 전용</source>
        <translation>内容分级、数据安全和应用完整性 — 全部只能在 Play 管理中心中操作</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1 个</translation>
    </message>
    <message>
        <source>이 앱에 올라간 번들</source>
        <translation>已上传到此应用的 App Bundle</translation>
    </message>
    <message>
        <source>이 앱에 AAB 가 한 번도 올라간 적이 없습니다. Play 는 최소 1회 업로드된 앱만 API 로 다룰 수 있습니다 — 먼저 Play Console 에서 직접 올리세요.</source>
        <translation>此应用从未上传过 AAB。Play 的 API 只能处理至少上传过一次的应用 — 请先在 Play 管理中心中手动上传。</translation>
    </message>
    <message>
        <source>versionCode %1</source>
        <translation>versionCode %1</translation>
    </message>
    <message>
        <source>외 %1개 더 있음</source>
        <translation>另有 %1 个</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙 만들기</source>
        <translation>创建封闭式测试轨道</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙은 이 화면에서 바로 만들 수 있습니다. 공개 테스트 · 프로덕션은 Play 가 자동으로 만듭니다.</source>
        <translation>封闭式测试轨道可以直接在此屏幕中创建。开放式测试和正式版由 Play 自动创建。</translation>
    </message>
    <message>
        <source>새 트랙 이름 (예: QA 서버)</source>
        <translation>新轨道名称（例如：QA 服务器）</translation>
    </message>
    <message>
        <source>새 트랙 이름</source>
        <translation>新轨道名称</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>만들면 되돌릴 수 없습니다. 커밋할 때 Play Console 에 쌓여 있던 검토 대기 변경까지 함께 검토로 나갑니다.</source>
        <translation>创建后无法撤销。提交时，Play 管理中心中尚未发送的更改也会一并发送以供审核。</translation>
    </message>
    <message>
        <source>비공개 테스트 트랙을 만들까요?</source>
        <translation>要创建封闭式测试轨道吗？</translation>
    </message>
    <message>
        <source>「%1」 비공개 테스트 트랙을 만듭니다. 되돌릴 수 없으며, 커밋할 때 Play Console 에 쌓여 있던 검토 대기 변경까지 함께 검토로 나갑니다.</source>
        <translation>创建封闭式测试轨道“%1”。此操作无法撤销，提交时 Play 管理中心中尚未发送的更改也会一并发送以供审核。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalActivityEntries</name>
    <message>
        <source>만료 %1</source>
        <translation>%1 过期</translation>
    </message>
    <message numerus="yes">
        <source>인증서 %n개</source>
        <translation>
            <numerusform>%n 个证书</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>기기 %n대</source>
        <translation>
            <numerusform>%n 台设备</numerusform>
        </translation>
    </message>
    <message>
        <source>새 프로파일</source>
        <translation>新描述文件</translation>
    </message>
    <message>
        <source>Apple 에서 예전 프로파일 삭제</source>
        <translation>在 Apple 删除旧描述文件</translation>
    </message>
    <message>
        <source>설치한 항목이 없습니다.</source>
        <translation>没有安装任何项目。</translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> 等另外 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개를 설치했습니다: %1%2 · 전체는 「기록」 탭</source>
        <translation type="vanished">
            <numerusform>已安装 %n 项：%1%2 · 全部内容请见“记录”标签页</numerusform>
        </translation>
    </message>
    <message>
        <source> · 무엇을 받았는지는 「기록」 탭에서 볼 수 있습니다.</source>
        <translation type="vanished"> · 可在“记录”标签页中查看下载了哪些内容。</translation>
    </message>
    <message numerus="yes">
        <source>%n개를 설치했습니다: %1%2. 모두 「기록」 탭에서 볼 수 있습니다.</source>
        <translation>
            <numerusform>已安装 %n 个描述文件：%1%2。可在“记录”标签页中查看全部。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
무엇을 받았는지는 「기록」 탭에서 볼 수 있습니다.</source>
        <translation>%1
可在“记录”标签页中查看下载了哪些内容。</translation>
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
        <translation>一台</translation>
    </message>
    <message>
        <source>여러 대 붙여넣기</source>
        <translation>粘贴多台</translation>
    </message>
</context>
<context>
    <name>PortalProfileBrowser</name>
    <message>
        <source>팀 %1의 키를 사용 중</source>
        <translation>正在使用团队 %1 的密钥</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>기록</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>描述文件</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>设备 %1</translation>
    </message>
    <message>
        <source>기록 %1</source>
        <translation>记录 %1</translation>
    </message>
    <message>
        <source>프로파일 %1</source>
        <translation>描述文件 %1</translation>
    </message>
    <message>
        <source>받을 항목 없음</source>
        <translation>没有可下载的项目</translation>
    </message>
    <message>
        <source>없는 항목 %1개 설치</source>
        <translation type="vanished">安装缺少的 %1 个</translation>
    </message>
    <message>
        <source>이 키로 조회된 프로파일이 없습니다.</source>
        <translation>用此密钥找不到描述文件。</translation>
    </message>
    <message numerus="yes">
        <source>%n개 프로파일을 불러왔습니다.</source>
        <translation>
            <numerusform>已加载 %n 个描述文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>새 기기 %n대를 등록했습니다. 넣을 개발 · Ad Hoc 프로파일을 고른 뒤 「다시 만들기」를 누르세요.</source>
        <translation>
            <numerusform>已注册 %n 台新设备。请选择要加入的开发或 Ad Hoc 描述文件，然后点击“重新生成”。</numerusform>
        </translation>
    </message>
    <message>
        <source>프로파일 설치 중</source>
        <translation>正在安装描述文件</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>创建新描述文件</translation>
    </message>
    <message>
        <source>프로파일 다시 만들기</source>
        <translation>重新生成描述文件</translation>
    </message>
    <message>
        <source>방금 설치했습니다. 다시 설치하려면 잠시 뒤에 누르세요.</source>
        <translation>刚刚已安装。如需重新安装，请稍后再点击。</translation>
    </message>
    <message numerus="yes">
        <source>없는 항목 %n개 설치</source>
        <translation>
            <numerusform>安装缺少的 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalProfileDetail</name>
    <message>
        <source>상세</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>왼쪽에서 프로파일을 선택하세요</source>
        <translation>请在左侧选择描述文件</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>软件包</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>过期日期</translation>
    </message>
    <message>
        <source>로컬</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>설치됨</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>다시 설치</source>
        <translation>重新安装</translation>
    </message>
    <message>
        <source>이 프로파일 설치</source>
        <translation>安装此描述文件</translation>
    </message>
    <message>
        <source>다시 만들기 (기기 넣기 · 빼기)</source>
        <translation>重新生成（添加或移除设备）</translation>
    </message>
    <message>
        <source>갱신</source>
        <translation>续订</translation>
    </message>
    <message>
        <source>Apple 에서 지우고 같은 이름 · 번들 ID · 인증서로 새로 만듭니다 (UUID 가 바뀝니다)</source>
        <translation>在 Apple 删除后，以相同的名称、套装 ID 和证书重新创建（UUID 会改变）</translation>
    </message>
</context>
<context>
    <name>PortalProfileList</name>
    <message>
        <source>설치됨</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>%1 过期</translation>
    </message>
    <message>
        <source>갱신</source>
        <translation>续订</translation>
    </message>
    <message>
        <source>같은 설정으로 새로 만들어 만료일을 늘립니다</source>
        <translation>以相同设置重新创建，以延长过期日期</translation>
    </message>
    <message>
        <source>이미 설치된 항목 숨기기</source>
        <translation>隐藏已安装的项目</translation>
    </message>
    <message>
        <source>이름, 번들 ID, UUID 검색</source>
        <translation>搜索名称、套装 ID、UUID</translation>
    </message>
    <message>
        <source>원격 %1 · 없음 %2</source>
        <translation>远程 %1 · 缺少 %2</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>불러온 프로파일이 없습니다.
불러오기를 눌러 Apple에서 목록을 가져오세요.</source>
        <translation>尚未加载描述文件。
点击“加载”从 Apple 获取列表。</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.</source>
        <translation>没有搜索结果。</translation>
    </message>
</context>
<context>
    <name>PortalProfilePage</name>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>请添加 App Store Connect API 密钥</translation>
    </message>
    <message>
        <source>프로파일을 받거나 만들려면 API 키가 필요합니다. 아래 메뉴의 「API 키」에서 키를 추가하세요.</source>
        <translation>下载或创建描述文件需要 API 密钥。请在下方菜单的“API 密钥”中添加密钥。</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>管理 API 密钥</translation>
    </message>
    <message>
        <source>새 프로파일</source>
        <translation>新描述文件</translation>
    </message>
    <message>
        <source>이름 · 종류 · 번들 ID · 인증서 · 기기를 골라 새 프로파일을 만듭니다</source>
        <translation>选择名称、类型、套装 ID、证书和设备，创建新的描述文件</translation>
    </message>
    <message>
        <source>불러오기</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>항목</source>
        <translation>类别</translation>
    </message>
</context>
<context>
    <name>PortalSheet</name>
    <message>
        <source>만료일 모름</source>
        <translation>过期日期未知</translation>
    </message>
    <message>
        <source>%1 만료 · 고를 수 없음</source>
        <translation>%1 过期 · 无法选择</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>%1 过期</translation>
    </message>
    <message>
        <source>+ 추가</source>
        <translation>+ 已添加</translation>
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
        <translation type="vanished">%1有私钥</translation>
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
        <translation>· 运行：%1</translation>
    </message>
    <message>
        <source>※ 프로세스가 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다</source>
        <translation>※ 进程已结束，但输出管道未关闭，不再等待剩余输出</translation>
    </message>
    <message>
        <source>프로세스 실행 실패: %1</source>
        <translation>运行进程失败：%1</translation>
    </message>
    <message>
        <source>⚠️ %1 시그널 %2 끝났습니다 (종료 코드 %3)</source>
        <extracomment>%1 is the tool and %2 the signal&apos;s number, each with its particle: &quot;gradle 이&quot;, &quot;9 로&quot;.</extracomment>
        <translation>⚠️ %1 因信号 %2 结束（退出代码 %3）</translation>
    </message>
    <message>
        <source>%1 %2초 안에 끝나지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcodebuild 가&quot;.</extracomment>
        <translation type="vanished">%1 未在 %2 秒内完成，已中止</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n초 안에 끝나지 않아 중단했습니다</source>
        <extracomment>%1 is the tool with its particle: &quot;xcodebuild 가&quot;.</extracomment>
        <translation>
            <numerusform>%1 未在 %n 秒内完成，已中止</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileCertKind</name>
    <message>
        <source>와일드카드</source>
        <translation>通配符</translation>
    </message>
</context>
<context>
    <name>ProfileCompareView</name>
    <message>
        <source>차이 없음</source>
        <translation>没有差异</translation>
    </message>
    <message>
        <source>다른 항목 %1 · 기기 ±%2 · 인증서 ±%3 · 엔타이틀먼트 %4</source>
        <translation>不同项目 %1 · 设备 ±%2 · 证书 ±%3 · 权利 %4</translation>
    </message>
    <message>
        <source>프로파일 비교</source>
        <translation>比较描述文件</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>상세를 읽는 중…</source>
        <translation>正在读取详细信息…</translation>
    </message>
    <message>
        <source>두 프로파일의 상세를 읽지 못했습니다.</source>
        <translation>无法读取两个描述文件的详细信息。</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>항목</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>기기 UDID</source>
        <translation>设备 UDID</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>证书</translation>
    </message>
    <message>
        <source>양쪽 모두 없음</source>
        <translation>两边都没有</translation>
    </message>
    <message>
        <source>양쪽 동일 · %1개</source>
        <translation type="vanished">两边相同 · %1 个</translation>
    </message>
    <message>
        <source>A 에만</source>
        <translation>仅 A 有</translation>
    </message>
    <message>
        <source>둘 다</source>
        <translation>两边都有</translation>
    </message>
    <message>
        <source>B 에만</source>
        <translation>仅 B 有</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>%1개를 줄바꿈으로 복사</source>
        <translation>复制 %1 个（每行一个）</translation>
    </message>
    <message>
        <source>엔타이틀먼트</source>
        <translation>权利</translation>
    </message>
    <message>
        <source>변경됨</source>
        <translation>已更改</translation>
    </message>
    <message>
        <source>동일</source>
        <translation>相同</translation>
    </message>
    <message numerus="yes">
        <source>양쪽 동일 · %n개</source>
        <translation>
            <numerusform>两边相同 · %n 项</numerusform>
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
        <translation type="vanished">已过期</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>비교 %1</source>
        <translation>比较 %1</translation>
    </message>
    <message>
        <source>비교 대상 %1 에서 빼기</source>
        <translation>从比较对象 %1 中移除</translation>
    </message>
    <message>
        <source>비교</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>过期日期</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>이 파일만 삭제</source>
        <translation>仅删除此文件</translation>
    </message>
    <message>
        <source>비교 대상으로 고르기 (먼저 고른 A 가 빠집니다)</source>
        <translation>选为比较对象（先选的 A 会被替换）</translation>
    </message>
    <message>
        <source>비교 대상으로 고르기 (최대 2개)</source>
        <translation>选为比较对象（最多 2 个）</translation>
    </message>
    <message>
        <source>상세</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>모두</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>기기 %1 · 인증서 %2 · 엔타이틀먼트 %3</source>
        <translation>设备 %1 · 证书 %2 · 权利 %3</translation>
    </message>
    <message>
        <source>상세를 읽는 중…</source>
        <translation>正在读取详细信息…</translation>
    </message>
    <message>
        <source>상세를 읽지 못했습니다.</source>
        <translation>无法读取详细信息。</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>团队</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>创建日期</translation>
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
        <translation>Xcode 管理</translation>
    </message>
    <message>
        <source>DER 포함</source>
        <translation>含 DER</translation>
    </message>
    <message>
        <source>기기 · 모든 기기</source>
        <translation>设备 · 所有设备</translation>
    </message>
    <message>
        <source>기기 %1</source>
        <translation>设备 %1</translation>
    </message>
    <message>
        <source>UDID 복사</source>
        <translation>复制 UDID</translation>
    </message>
    <message>
        <source>UDID %1개를 줄바꿈으로 복사</source>
        <translation type="vanished">复制 %1 个 UDID（每行一个）</translation>
    </message>
    <message>
        <source>기기 목록 없이 모든 기기에서 동작합니다.</source>
        <translation>无需设备列表，可在所有设备上运行。</translation>
    </message>
    <message>
        <source>등록된 기기가 없습니다.</source>
        <translation>没有已注册的设备。</translation>
    </message>
    <message>
        <source>인증서 %1</source>
        <translation>证书 %1</translation>
    </message>
    <message>
        <source>인증서를 읽지 못했습니다.</source>
        <translation>无法读取证书。</translation>
    </message>
    <message>
        <source>(이름 없음)</source>
        <translation>（无名称）</translation>
    </message>
    <message>
        <source>
일련번호 </source>
        <translation>
序列号 </translation>
    </message>
    <message>
        <source>SHA-1 복사</source>
        <translation>复制 SHA-1</translation>
    </message>
    <message>
        <source>SHA-256 복사</source>
        <translation>复制 SHA-256</translation>
    </message>
    <message>
        <source>엔타이틀먼트 %1</source>
        <translation>权利 %1</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>엔타이틀먼트가 없습니다.</source>
        <translation>没有权利。</translation>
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
            <numerusform>复制 %n 个 UDID（每行一个）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileDiff</name>
    <message>
        <source>모든 기기</source>
        <translation>所有设备</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>团队</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>생성일</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>만료일</source>
        <translation>过期日期</translation>
    </message>
    <message>
        <source>기기 수</source>
        <translation>设备数</translation>
    </message>
    <message>
        <source>인증서 수</source>
        <translation>证书数</translation>
    </message>
    <message>
        <source>플랫폼</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Xcode 관리</source>
        <translation>Xcode 管理</translation>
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
        <translation>即将过期</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>중복</source>
        <translation>重复</translation>
    </message>
</context>
<context>
    <name>ProfileLibraryController</name>
    <message>
        <source>상세 %1개를 읽었습니다 · 읽지 못한 파일 %2개</source>
        <translation type="vanished">已读取 %1 个详细信息 · %2 个文件无法读取</translation>
    </message>
    <message>
        <source>상세 %1개를 읽었습니다. 기기 UDID 로도 검색할 수 있습니다.</source>
        <translation type="vanished">已读取 %1 个详细信息。也可以按设备 UDID 搜索。</translation>
    </message>
    <message>
        <source>파일에서 추가</source>
        <translation>从文件添加</translation>
    </message>
    <message>
        <source>고른 폴더에 프로파일(.mobileprovision)이 없습니다.</source>
        <translation>所选文件夹中没有描述文件（.mobileprovision）。</translation>
    </message>
    <message>
        <source>추가됨 · %1</source>
        <translation type="vanished">已添加 · %1</translation>
    </message>
    <message>
        <source>추가됨 · %1개</source>
        <translation type="vanished">已添加 · %1 个</translation>
    </message>
    <message>
        <source>삭제됨 · 1개 프로파일 (%1개 파일)</source>
        <translation type="vanished">已删除 · 1 个描述文件（%1 个文件）</translation>
    </message>
    <message>
        <source>삭제됨 · %1개 프로파일 (%2개 파일)</source>
        <translation type="vanished">已删除 · %1 个描述文件（%2 个文件）</translation>
    </message>
    <message>
        <source>프로파일 파일을 읽지 못했습니다: %1</source>
        <translation>无法读取描述文件：%1</translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation type="vanished"> 等另外 %1 个</translation>
    </message>
    <message>
        <source>파일 %1개를 추가하지 못했습니다: %2</source>
        <translation>无法添加 %1 个文件：%2</translation>
    </message>
    <message numerus="yes">
        <source>상세 %1개를 읽었습니다 · 읽지 못한 파일 %n개</source>
        <translation>
            <numerusform>已读取 %1 个详情 · %n 个文件无法读取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>추가됨 · %n개</source>
        <translation type="vanished">
            <numerusform>已添加 · %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> 외 %n개</source>
        <translation>
            <numerusform> 等另外 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>삭제됨 · 1개 프로파일 (%n개 파일)</source>
        <translation>
            <numerusform>已删除 · 1 个描述文件（%n 个文件）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>삭제됨 · %n개 프로파일 (%1개 파일)</source>
        <translation>
            <numerusform>已删除 · %n 个描述文件（%1 个文件）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>상세 %n개를 읽었습니다. 기기 UDID 로도 검색할 수 있습니다.</source>
        <translation>
            <numerusform>已读取 %n 个详细信息。也可以按设备 UDID 搜索。</numerusform>
        </translation>
    </message>
    <message>
        <source>「%1」 프로파일을 추가했습니다.</source>
        <translation>已添加描述文件“%1”。</translation>
    </message>
    <message numerus="yes">
        <source>프로파일 %n개를 추가했습니다.</source>
        <translation>
            <numerusform>已添加 %n 个描述文件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileLibraryView</name>
    <message>
        <source>프로파일 폴더 선택…</source>
        <translation>选择描述文件文件夹…</translation>
    </message>
    <message>
        <source>신규: 최근 %1일 안에 만든 프로파일 (생성일 기준)
중복: 같은 팀 · 같은 앱 ID · 같은 종류의 프로파일이 2개 이상</source>
        <translation type="vanished">新增：最近 %1 天内创建的描述文件（按创建日期）
重复：同一团队 · 同一 App ID · 同一类型的描述文件有 2 个或以上</translation>
    </message>
    <message>
        <source>이름, 번들 ID, Team, UUID, 기기 UDID</source>
        <translation>名称、套装 ID、团队、UUID、设备 UDID</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>团队</translation>
    </message>
    <message>
        <source>인증서 종류</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>전체 선택</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>선택된 패키지를 모두 삭제</source>
        <translation>删除所有选中的软件包</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>유효</source>
        <translation type="vanished">有效</translation>
    </message>
    <message>
        <source>곧 만료 %1</source>
        <translation type="vanished">即将过期 %1</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation type="vanished">已过期</translation>
    </message>
    <message>
        <source>신규</source>
        <translation type="vanished">新增</translation>
    </message>
    <message>
        <source>패키지 %1 · 프로파일 %2</source>
        <translation>软件包 %1 · 描述文件 %2</translation>
    </message>
    <message>
        <source>설치된 프로파일이 없습니다.
추가하거나 파일을 끌어다 놓으세요.</source>
        <translation>没有已安装的描述文件。
请添加，或将文件拖放到此处。</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.
기기 UDID 는 상세를 읽은 프로파일에서만 찾습니다.
상세를 읽는 중입니다. 잠시 뒤 다시 확인하세요.</source>
        <translation>没有搜索结果。
设备 UDID 只会在已读取详细信息的描述文件中查找。
正在读取详细信息，请稍后再查看。</translation>
    </message>
    <message>
        <source>검색 결과가 없습니다.</source>
        <translation>没有搜索结果。</translation>
    </message>
    <message>
        <source>%1
%2

설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation>%1
%2

将从已安装的文件中移除。此操作无法撤销。</translation>
    </message>
    <message>
        <source>선택한 %1개 프로파일을 설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="vanished">将从已安装的文件中移除所选的 %1 个描述文件。此操作无法撤销。</translation>
    </message>
    <message>
        <source>선택한 %1개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation type="vanished">将移除所选的 %1 个描述文件。此操作无法撤销。</translation>
    </message>
    <message>
        <source>프로파일 삭제</source>
        <translation>删除描述文件</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message numerus="yes">
        <source>신규: 최근 %n일 안에 만든 프로파일 (생성일 기준)
중복: 같은 팀 · 같은 앱 ID · 같은 종류의 프로파일이 2개 이상</source>
        <translation>
            <numerusform>新增：最近 %n 天内创建的描述文件（按创建日期）
重复：同一团队、同一 App ID、同一类型的描述文件有 2 个或更多</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>선택한 %n개 프로파일을 설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation>
            <numerusform>将从已安装的文件中移除所选的 %n 个描述文件。此操作无法撤销。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>선택한 %n개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다.</source>
        <translation>
            <numerusform>将移除所选的 %n 个描述文件。此操作无法撤销。</numerusform>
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
            <numerusform>%n 个即将过期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>만료됨</source>
        <comment>count of profiles</comment>
        <translation>
            <numerusform>已过期</numerusform>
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
        <translation>最早过期 %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>%1 过期</translation>
    </message>
</context>
<context>
    <name>ProfilePackageList</name>
    <message>
        <source>패키지 삭제…</source>
        <translation>删除软件包…</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>목록 전체 선택</source>
        <translation>全选列表</translation>
    </message>
</context>
<context>
    <name>ProfilePackagePane</name>
    <message>
        <source>상세</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>상세를 읽는 중입니다 (%1)</source>
        <translation>正在读取详细信息（%1）</translation>
    </message>
    <message>
        <source>%1개 패키지 선택됨</source>
        <translation type="vanished">已选择 %1 个软件包</translation>
    </message>
    <message>
        <source>선택한 패키지 삭제</source>
        <translation>删除所选软件包</translation>
    </message>
    <message>
        <source>가장 빠른 만료까지</source>
        <translation>距最早过期</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>描述文件</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1 个</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>모두 만료</source>
        <translation>全部已过期</translation>
    </message>
    <message>
        <source>유효</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>가장 빠른 만료 %1</source>
        <translation>最早过期 %1</translation>
    </message>
    <message>
        <source>패키지</source>
        <translation>软件包</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>团队</translation>
    </message>
    <message>
        <source>계정</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>유효 프로파일 있음</source>
        <translation>有有效的描述文件</translation>
    </message>
    <message>
        <source>이 패키지 전체 삭제</source>
        <translation>删除整个软件包</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>证书</translation>
    </message>
    <message>
        <source>%1에 코드 서명 인증서가 없습니다. 새로고침으로 다시 읽을 수 있습니다.</source>
        <translation>%1中没有代码签名证书。可以刷新以重新读取。</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>%1 过期</translation>
    </message>
    <message>
        <source>만료일 없음</source>
        <translation>没有过期日期</translation>
    </message>
    <message>
        <source>SHA-1 복사</source>
        <translation>复制 SHA-1</translation>
    </message>
    <message>
        <source>이름 복사</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>왼쪽에서 프로파일을 선택하세요</source>
        <translation>请在左侧选择描述文件</translation>
    </message>
    <message>
        <source>비교 대상 %1 에서 빼기</source>
        <translation>从比较对象 %1 中移除</translation>
    </message>
    <message>
        <source>비교할 프로파일 B 를 하나 더 고르세요</source>
        <translation>请再选择一个要比较的描述文件 B</translation>
    </message>
    <message>
        <source>비교</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>코드 서명 인증서 목록은 macOS 의 security 도구로 읽습니다. %1</source>
        <translation>代码签名证书列表通过 macOS 的 security 工具读取。%1</translation>
    </message>
    <message>
        <source>프로파일 %1개 · %2 여러 개를 고를 수 있습니다.</source>
        <extracomment>%2 is the clicks with their particle: &quot;Ctrl+클릭 · Shift+클릭으로&quot;.</extracomment>
        <translation type="vanished">%1 个描述文件 · 可用%2选择多个。</translation>
    </message>
    <message>
        <source>%1 읽는 중…</source>
        <extracomment>%1 is the keychain with its particle: &quot;키체인을&quot;.</extracomment>
        <translation>正在读取%1…</translation>
    </message>
    <message numerus="yes">
        <source>%n개 패키지 선택됨</source>
        <translation>
            <numerusform>已选择 %n 个软件包</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>프로파일 %n개 · %1 여러 개를 고를 수 있습니다.</source>
        <extracomment>%1 is the clicks with their particle: &quot;Ctrl+클릭 · Shift+클릭으로&quot;.</extracomment>
        <translation>
            <numerusform>%n 个描述文件，可用 %1 选择多个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfilePicker</name>
    <message>
        <source>프로파일 폴더 선택…</source>
        <translation>选择描述文件文件夹…</translation>
    </message>
    <message>
        <source>프로비저닝 프로파일 (*.mobileprovision *.provisionprofile)</source>
        <translation>描述文件 (*.mobileprovision *.provisionprofile)</translation>
    </message>
    <message>
        <source>모든 파일 (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>프로파일이 든 폴더나 프로파일 파일(.mobileprovision)을 선택하세요. 폴더를 고르면 그 안의 프로파일을 모두 추가합니다.</source>
        <translation>请选择包含描述文件的文件夹或描述文件（.mobileprovision）。选择文件夹时会添加其中的所有描述文件。</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>ProfileRegenerateController</name>
    <message>
        <source>예전 프로파일 지우기 (Apple)</source>
        <translation>删除旧描述文件（Apple）</translation>
    </message>
    <message>
        <source>새 프로파일 만들기</source>
        <translation>创建新描述文件</translation>
    </message>
    <message>
        <source>내려받아 설치</source>
        <translation>下载并安装</translation>
    </message>
    <message>
        <source>예전 파일 정리</source>
        <translation>清理旧文件</translation>
    </message>
    <message>
        <source>앱 빌드 폼 반영</source>
        <translation>更新“应用构建”表单</translation>
    </message>
    <message>
        <source>프로파일 정보를 읽지 못했습니다: %1</source>
        <translation>无法读取描述文件信息：%1</translation>
    </message>
    <message>
        <source>이 프로파일의 번들 ID 를 찾지 못해 다시 만들 수 없습니다.</source>
        <translation>找不到此描述文件的套装 ID，无法重新生成。</translation>
    </message>
    <message>
        <source>팀의 인증서 목록을 받지 못했습니다: %1</source>
        <translation>无法获取团队的证书列表：%1</translation>
    </message>
    <message>
        <source>쓸 수 있는 %1 인증서가 없습니다. 이 프로파일의 인증서가 모두 만료됐고 팀에도 유효한 것이 없습니다. </source>
        <translation>没有可用的 %1 证书。此描述文件的证书均已过期，团队中也没有有效的证书。 </translation>
    </message>
    <message>
        <source>Xcode › 설정 › 계정 › 인증서 관리에서 새 인증서를 만든 뒤 다시 시도하세요.</source>
        <translation type="vanished">请在 Xcode › Settings › Accounts › Manage Certificates 中创建新证书后重试。</translation>
    </message>
    <message>
        <source>인증서를 하나 이상 고르세요.</source>
        <translation>请至少选择一个证书。</translation>
    </message>
    <message>
        <source>기기를 하나 이상 고르세요.</source>
        <translation>请至少选择一台设备。</translation>
    </message>
    <message>
        <source>예전 프로파일을 지우지 못했습니다. 아무것도 바뀌지 않았습니다. %1</source>
        <translation>无法删除旧描述文件。没有做任何更改。%1</translation>
    </message>
    <message>
        <source>예전 프로파일은 지웠지만 새로 만들지 못했습니다. 「다시 시도」로 만들기부터 이어 갈 수 있습니다. %1</source>
        <translation>旧描述文件已删除，但无法创建新的描述文件。可以用“重试”从创建步骤继续。%1</translation>
    </message>
    <message>
        <source>Provisioning Profiles 폴더</source>
        <translation>Provisioning Profiles 文件夹</translation>
    </message>
    <message>
        <source>건너뜀</source>
        <translation>已跳过</translation>
    </message>
    <message numerus="yes">
        <source>%n개 삭제</source>
        <translation>
            <numerusform>已删除 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>새 프로파일로 바꿈</source>
        <translation>已切换为新描述文件</translation>
    </message>
    <message>
        <source>쓰고 있지 않음</source>
        <translation>未在使用</translation>
    </message>
    <message>
        <source>%1 없음</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>%1没有</translation>
    </message>
    <message>
        <source>예전 파일이 남아 있습니다: %1</source>
        <translation>旧文件仍然存在：%1</translation>
    </message>
    <message>
        <source>%1 새 인증서를 만든 뒤 다시 시도하세요.</source>
        <extracomment>%1 is where certificates are made, with its particle: &quot;Xcode › 설정 › 계정 › 인증서 관리에서&quot;.</extracomment>
        <translation>请%1创建新证书后重试。</translation>
    </message>
</context>
<context>
    <name>ProfileRegenerateSheet</name>
    <message>
        <source>%1 / %2 선택</source>
        <translation>已选择 %1 / %2</translation>
    </message>
    <message>
        <source>%1 · %2 · 만료 %3</source>
        <translation>%1 · %2 · %3 过期</translation>
    </message>
    <message>
        <source>프로파일의 인증서 · 기기를 읽는 중…</source>
        <translation>正在读取描述文件的证书和设备…</translation>
    </message>
    <message>
        <source>다시 만드는 중…</source>
        <translation>正在重新生成…</translation>
    </message>
    <message>
        <source>다시 만들었습니다</source>
        <translation>已重新生成</translation>
    </message>
    <message>
        <source>프로파일 다시 만들기</source>
        <translation>重新生成描述文件</translation>
    </message>
    <message>
        <source>프로파일 갱신</source>
        <translation>续订描述文件</translation>
    </message>
    <message>
        <source>인증서</source>
        <translation>证书</translation>
    </message>
    <message>
        <source>%1 인증서만 보입니다</source>
        <translation>只显示 %1 证书</translation>
    </message>
    <message>
        <source>예전 프로파일의 인증서가 모두 만료됐습니다. 유효한 인증서를 골라 이어서 만드세요.</source>
        <translation>旧描述文件的证书均已过期。请选择有效的证书后继续创建。</translation>
    </message>
    <message>
        <source>넣을 기기</source>
        <translation>要包含的设备</translation>
    </message>
    <message>
        <source>모두 선택</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요.</source>
        <translation>此平台没有已注册的设备。请先在“设备”标签页中注册。</translation>
    </message>
    <message>
        <source>+ 추가</source>
        <translation>+ 添加</translation>
    </message>
    <message>
        <source>− 빼기</source>
        <translation>− 移除</translation>
    </message>
    <message>
        <source>기기 목록이 없는 종류입니다</source>
        <translation>此类型没有设备列表</translation>
    </message>
    <message>
        <source>%1 프로파일은 기기를 넣지 않습니다. 같은 이름 · 번들 ID 로 새로 만들어 만료일을 늘립니다.</source>
        <translation>%1 描述文件不包含设备。将以相同的名称和套装 ID 重新创建，以延长过期日期。</translation>
    </message>
    <message>
        <source>바뀌는 점</source>
        <translation>更改内容</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>만료</source>
        <translation>过期</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>그대로</source>
        <translation>不变</translation>
    </message>
    <message>
        <source>만료일은 1년 뒤와, 고른 인증서 중 가장 먼저 만료되는 날 가운데 이른 쪽입니다.</source>
        <translation>过期日期为一年后与所选证书中最早过期日期两者中较早的一个。</translation>
    </message>
    <message>
        <source>새로 바뀜</source>
        <translation>新值</translation>
    </message>
    <message>
        <source>Apple 에서 지금 프로파일을 지우고 같은 이름으로 새로 만듭니다. 되돌릴 수 없습니다. UUID 로 지정해 둔 빌드 설정은 새 프로파일로 다시 골라야 합니다.</source>
        <translation>将从 Apple 删除当前描述文件，并以相同名称重新创建。此操作无法撤销。以 UUID 指定描述文件的构建设置需要改为选择新描述文件。</translation>
    </message>
    <message>
        <source>받은 뒤 예전 프로파일 파일 정리</source>
        <translation>下载后清理旧描述文件</translation>
    </message>
    <message>
        <source>UUID 가 바뀌었습니다. 앱 빌드 폼이 예전 프로파일을 쓰고 있어 새 것으로 바꿔 두었습니다. Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.</source>
        <translation>UUID 已更改。“应用构建”表单正在使用旧描述文件，已切换为新描述文件。Xcode 项目中以 UUID 写明的地方需要手动修改。</translation>
    </message>
    <message>
        <source>UUID 가 바뀌었습니다 (%1). Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.</source>
        <translation>UUID 已更改（%1）。Xcode 项目中以 UUID 写明的地方需要手动修改。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>API 키 역할: Admin 필요</source>
        <translation>API 密钥角色：需要“管理”</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>지우고 다시 만들기</source>
        <translation>删除并重新生成</translation>
    </message>
    <message>
        <source>지우고 새로 만들기</source>
        <translation>删除并新建</translation>
    </message>
    <message>
        <source>창을 닫지 마세요</source>
        <translation>请勿关闭窗口</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>ProfileSection</name>
    <message>
        <source>프로파일 관리</source>
        <translation>管理描述文件</translation>
    </message>
    <message>
        <source>프로파일 다운로드</source>
        <translation>下载描述文件</translation>
    </message>
</context>
<context>
    <name>ProfilesTabPage</name>
    <message>
        <source>개발자 포털의 프로파일 목록과 다운로드, 기기 관리가 여기에 들어옵니다.</source>
        <translation>开发者门户的描述文件列表、下载和设备管理位于此处。</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>이 도움말을 보여 주고 끝냅니다.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>버전을 보여 주고 끝냅니다.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>iOS와 Android 앱을 빌드하고 검사해 스토어에 올립니다</source>
        <translation>构建、检查 iOS 和 Android 应用并发布到应用商店</translation>
    </message>
</context>
<context>
    <name>ProjectDependency</name>
    <message>
        <source>카탈로그 항목 없음</source>
        <translation>没有目录条目</translation>
    </message>
    <message>
        <source>프레임워크</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>정적 라이브러리</source>
        <translation>静态库</translation>
    </message>
    <message>
        <source>로컬 aar/jar</source>
        <translation>本地 aar/jar</translation>
    </message>
    <message>
        <source>Gradle 플러그인</source>
        <translation>Gradle 插件</translation>
    </message>
    <message>
        <source>내부 모듈</source>
        <translation>内部模块</translation>
    </message>
    <message>
        <source>전이 의존성</source>
        <translation>传递依赖项</translation>
    </message>
    <message>
        <source>로컬 패키지</source>
        <translation>本地软件包</translation>
    </message>
    <message>
        <source>선언 위치를 찾지 못했습니다</source>
        <translation>找不到声明位置</translation>
    </message>
    <message>
        <source>패키지 정보가 없습니다</source>
        <translation>没有软件包信息</translation>
    </message>
    <message>
        <source>브랜치 고정 패키지</source>
        <translation>固定到分支的软件包</translation>
    </message>
    <message>
        <source>리비전 고정 패키지</source>
        <translation>固定到修订版本的软件包</translation>
    </message>
    <message>
        <source>전이 의존성은 직접 참조하는 패키지에서 바꿉니다</source>
        <translation>传递依赖项需在直接引用它的软件包中更改</translation>
    </message>
    <message>
        <source>전이 의존성은 직접 선언한 항목에서 바꿉니다</source>
        <translation>传递依赖项需在直接声明它的项目中更改</translation>
    </message>
    <message>
        <source>업데이트를 지원하지 않는 종류입니다</source>
        <translation>此类型不支持更新</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 프로젝트 밖의 파일을 가리키는 링크입니다</source>
        <translation>%1 是指向项目外部文件的链接</translation>
    </message>
    <message>
        <source>프로젝트 폴더가 없습니다: %1</source>
        <translation>项目文件夹不存在：%1</translation>
    </message>
    <message>
        <source>%1 프로젝트 폴더 밖에 있습니다</source>
        <translation>%1 在项目文件夹之外</translation>
    </message>
    <message>
        <source>%1 읽기 전용 파일이라 바꾸지 않았습니다</source>
        <translation>%1 是只读文件，因此未更改</translation>
    </message>
</context>
<context>
    <name>ProjectGitBar</name>
    <message>
        <source>프로젝트</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>프로젝트를 선택하세요</source>
        <translation>请选择项目</translation>
    </message>
    <message>
        <source>프로젝트를 선택하면 브랜치를 표시합니다.</source>
        <translation>选择项目后会显示分支。</translation>
    </message>
    <message>
        <source>Git 정보를 읽는 중…</source>
        <translation>正在读取 Git 信息…</translation>
    </message>
    <message>
        <source>변경됨</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>커밋되지 않은 변경이 있으면 브랜치 전환이 실패할 수 있습니다</source>
        <translation>有未提交的更改时，切换分支可能会失败</translation>
    </message>
    <message>
        <source>Git 정보 새로고침</source>
        <translation>刷新 Git 信息</translation>
    </message>
    <message>
        <source>Git 저장소가 아닙니다.</source>
        <translation>不是 Git 仓库。</translation>
    </message>
    <message>
        <source>이 프로젝트 빌드 중에는 브랜치를 바꿀 수 없습니다</source>
        <translation>此项目构建期间无法切换分支</translation>
    </message>
    <message>
        <source>브랜치를 바꾸면 프로젝트 설정을 다시 읽습니다</source>
        <translation>切换分支后会重新读取项目设置</translation>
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
        <translation>请先选择项目</translation>
    </message>
    <message>
        <source>아직 Xcode 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 IPA 를 만들 수 있습니다.</source>
        <translation>尚未指定 Xcode 项目。按以下步骤操作即可生成 IPA。</translation>
    </message>
    <message>
        <source>아직 Android 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 APK 를 만들 수 있습니다.</source>
        <translation>尚未指定 Android 项目。按以下步骤操作即可生成 APK。</translation>
    </message>
    <message>
        <source>Xcode 프로젝트(.xcodeproj / .xcworkspace)를 선택합니다. 스킴·버전·서명 정보가 자동으로 채워집니다.</source>
        <translation>选择 Xcode 项目（.xcodeproj / .xcworkspace）。Scheme、版本和签名信息会自动填写。</translation>
    </message>
    <message>
        <source>Configuration 과 Export 프로파일을 확인합니다.</source>
        <translation>检查 Configuration 和导出描述文件。</translation>
    </message>
    <message>
        <source>업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「IPA 생성」을 누릅니다.</source>
        <translation>写下至少一行更新内容，选择输出文件夹，然后点击“构建 IPA”。</translation>
    </message>
    <message>
        <source>Android 프로젝트 폴더(settings.gradle / gradlew 가 있는 곳)를 선택합니다. 모듈·Flavor·버전이 자동으로 채워집니다.</source>
        <translation>选择 Android 项目文件夹（包含 settings.gradle / gradlew 的文件夹）。模块、Flavor 和版本会自动填写。</translation>
    </message>
    <message>
        <source>Build Type 과 JDK 를 확인합니다. JDK 는 프로젝트 설정에 맞춰 자동 선택됩니다.</source>
        <translation>检查 Build Type 和 JDK。JDK 会根据项目设置自动选择。</translation>
    </message>
    <message>
        <source>업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「APK 생성」을 누릅니다.</source>
        <translation>写下至少一行更新内容，选择输出文件夹，然后点击“构建 APK”。</translation>
    </message>
    <message>
        <source>Xcode 프로젝트 선택…</source>
        <translation>选择 Xcode 项目…</translation>
    </message>
    <message>
        <source>프로젝트 폴더 선택…</source>
        <translation>选择项目文件夹…</translation>
    </message>
</context>
<context>
    <name>ProjectPathButton</name>
    <message>
        <source>찾아보기…</source>
        <translation>浏览…</translation>
    </message>
</context>
<context>
    <name>ProvisioningActivity</name>
    <message>
        <source>다운로드</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>파일 추가</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>생성</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>다시 만들기</source>
        <translation>重新生成</translation>
    </message>
    <message>
        <source>기기 등록</source>
        <translation>注册设备</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>ProvisioningActivityLog</name>
    <message>
        <source>프로파일 활동 기록</source>
        <translation>描述文件动态</translation>
    </message>
</context>
<context>
    <name>ProvisioningHistoryView</name>
    <message>
        <source>%1 실패</source>
        <translation>%1 失败</translation>
    </message>
    <message>
        <source>내용 복사</source>
        <translation>复制内容</translation>
    </message>
    <message>
        <source>이름, 번들 ID, UUID, UDID 검색</source>
        <translation>搜索名称、套装 ID、UUID、UDID</translation>
    </message>
    <message>
        <source>기록 지우기</source>
        <translation>清除记录</translation>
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
        <translation>还没有记录。
下载、创建或删除描述文件后会记录在这里。</translation>
    </message>
    <message>
        <source>조건에 맞는 기록이 없습니다.</source>
        <translation>没有符合条件的记录。</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>%1 남긴 작업 기록만 지웁니다. 프로파일 · 기기는 그대로입니다.</source>
        <extracomment>%1 is this computer with its particle: &quot;이 컴퓨터에&quot;.</extracomment>
        <translation>只删除%1留下的任务记录。描述文件和设备保持不变。</translation>
    </message>
    <message>
        <source>기록 필터</source>
        <translation>记录筛选</translation>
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
        <translation>在完整列表中查看此库</translation>
    </message>
</context>
<context>
    <name>QRCodeRenderer</name>
    <message>
        <source>QR 코드로 만들 내용이 비어 있습니다.</source>
        <translation>要生成二维码的内容为空。</translation>
    </message>
    <message>
        <source>QR 코드 필터(CIQRCodeGenerator)를 만들 수 없습니다.</source>
        <translation>无法创建二维码滤镜（CIQRCodeGenerator）。</translation>
    </message>
    <message>
        <source>QR 코드 이미지를 만들지 못했습니다. 내용이 너무 길 수 있습니다.</source>
        <translation>无法生成二维码图片。内容可能过长。</translation>
    </message>
    <message>
        <source>QR 코드를 PNG 로 저장하지 못했습니다.</source>
        <translation>无法将二维码保存为 PNG。</translation>
    </message>
</context>
<context>
    <name>QueueStatusIcon</name>
    <message>
        <source>빌드 진행 중</source>
        <translation>正在构建</translation>
    </message>
    <message>
        <source>작업 대기열</source>
        <translation>任务队列</translation>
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
        <translation>有正在进行的构建</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2 작업이 멈춥니다. 그래도 종료할까요?</source>
        <translation>%1 个运行中和 %2 个等待中的任务将会停止。仍要退出吗？</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>실행 %1 · 대기 %2 작업이 멈춥니다.</source>
        <translation>%1 个运行中和 %2 个等待中的任务将会停止。</translation>
    </message>
    <message>
        <source>스토어에 보내던 것은 일부만 보내집니다:</source>
        <translation type="vanished">正在发送到商店的内容只会发送一部分：</translation>
    </message>
    <message>
        <source>다음에 적용할 때 남은 것만 보냅니다. 그래도 종료할까요?</source>
        <translation type="vanished">下次应用时只发送剩余部分。仍要退出吗？</translation>
    </message>
    <message>
        <source>스토어에 보내는 중입니다</source>
        <translation>正在发送到商店</translation>
    </message>
    <message>
        <source>App Store Connect 에 보내던 것은 일부만 보내집니다:</source>
        <translation>正在发送到 App Store Connect 的内容只会发送一部分：</translation>
    </message>
    <message>
        <source>다음에 적용할 때 남은 것만 보냅니다.</source>
        <translation>下次应用时只发送剩余部分。</translation>
    </message>
    <message>
        <source>Google Play 에 보내던 것은 모두 가거나 하나도 가지 않습니다:</source>
        <translation>正在发送到 Google Play 的内容要么全部送达，要么完全不送达：</translation>
    </message>
    <message numerus="yes">
        <source>저장하지 않은 Google Play 변경 %n개는 종료하면 사라집니다.</source>
        <translation>
            <numerusform>未保存的 %n 项 Google Play 更改会在退出时丢失。</numerusform>
        </translation>
    </message>
    <message>
        <source>그래도 종료할까요?</source>
        <translation>仍要退出吗？</translation>
    </message>
    <message>
        <source>저장하지 않은 Google Play 변경이 있습니다</source>
        <translation>有未保存的 Google Play 更改</translation>
    </message>
</context>
<context>
    <name>RS256</name>
    <message>
        <source>개인 키의 DER 구조가 올바르지 않습니다 (%1).</source>
        <translation>私钥的 DER 结构无效（%1）。</translation>
    </message>
    <message>
        <source>개인 키를 불러오지 못했습니다: %1</source>
        <translation>无法加载私钥：%1</translation>
    </message>
    <message>
        <source>개인 키 PEM을 해석하지 못했습니다. 서비스 계정 JSON 키 파일의 private_key 값을 확인하세요.</source>
        <translation>无法解析私钥 PEM。请检查服务账号 JSON 密钥文件中的 private_key 值。</translation>
    </message>
    <message>
        <source>RSA 키가 아닙니다. Google 서비스 계정 키는 rsaEncryption 키여야 합니다.</source>
        <translation>不是 RSA 密钥。Google 服务账号密钥必须是 rsaEncryption 密钥。</translation>
    </message>
    <message>
        <source>이 키는 RS256 서명을 지원하지 않습니다.</source>
        <translation>此密钥不支持 RS256 签名。</translation>
    </message>
    <message>
        <source>알 수 없는 Security 오류</source>
        <translation>未知的 Security 错误</translation>
    </message>
    <message>
        <source>개인 키가 암호로 잠겨 있습니다. Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.</source>
        <translation>私钥已用密码短语锁定。请原样使用 Google 签发的服务账号 JSON 密钥文件中的 private_key。</translation>
    </message>
    <message>
        <source>RSA 키가 %1비트뿐입니다. Google 서비스 계정 키는 %2비트 이상이어야 합니다. Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.</source>
        <translation>RSA 密钥只有 %1 位。Google 服务账号密钥必须至少有 %2 位。请原样使用 Google 签发的服务账号 JSON 密钥文件中的 private_key。</translation>
    </message>
    <message>
        <source>개인 키가 둘 이상 들어 있어 어느 키로 서명할지 정할 수 없습니다. Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.</source>
        <translation>其中包含不止一个私钥，无法确定用哪个签名。请原样使用 Google 签发的服务账号 JSON 密钥文件中的 private_key。</translation>
    </message>
    <message>
        <source>개인 키의 END 줄 뒤에 다른 글이 있습니다. 키가 손상되었을 수 있으니 Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.</source>
        <translation>私钥的 END 行之后还有其他文字，密钥可能已损坏。请原样使用 Google 签发的服务账号 JSON 密钥文件中的 private_key。</translation>
    </message>
</context>
<context>
    <name>ReadmeEditorSheet</name>
    <message>
        <source>README.md 만들기</source>
        <translation>创建 README.md</translation>
    </message>
    <message>
        <source>README.md 편집</source>
        <translation>编辑 README.md</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>형식: `# 제목` · `## 업체` · `## Framework 정보` · `## 변경 내역` (한 줄에 `- 날짜 : 버전/내용`). 변경 내역은 날짜 기준 최신순으로 표시됩니다.</source>
        <translation>格式：`# 标题`、`## 供应商`、`## Framework 信息`、`## 更改记录`（每行一条 `- 日期 : 版本/内容`）。更改记录按日期从新到旧显示。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>인식할 수 있는 섹션이 없습니다. `## 업체`, `## Framework 정보`, `## 변경 내역` 중 하나 이상이 필요합니다.</source>
        <translation>没有可识别的部分。至少需要 `## 供应商`、`## Framework 信息`、`## 更改记录` 中的一个。</translation>
    </message>
    <message>
        <source>(제목 없음)</source>
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>업체</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Framework 정보</source>
        <translation>Framework 信息</translation>
    </message>
    <message>
        <source>변경 내역 (최신순)</source>
        <translation>更改记录（从新到旧）</translation>
    </message>
    <message>
        <source>보기 방식</source>
        <translation>显示方式</translation>
    </message>
</context>
<context>
    <name>ReleaseFormModel</name>
    <message>
        <source>배포 정보의 앱 이름이 비어 있습니다.</source>
        <translation>发布信息中的应用名称为空。</translation>
    </message>
    <message>
        <source>배포 정보의 앱 버전이 비어 있습니다.</source>
        <translation>发布信息中的应用版本为空。</translation>
    </message>
    <message>
        <source>배포 정보의 패키지 ID 가 비어 있습니다.</source>
        <translation>发布信息中的软件包 ID 为空。</translation>
    </message>
</context>
<context>
    <name>ReleaseMetaPanel</name>
    <message>
        <source>프로젝트(Gradle)에서 자동으로 채운 값입니다.</source>
        <translation>这是根据项目（Gradle）自动填写的值。</translation>
    </message>
    <message>
        <source>프로젝트에서 자동으로 채운 값입니다.</source>
        <translation>这是根据项目自动填写的值。</translation>
    </message>
    <message>
        <source>앱 이름 · appName</source>
        <translation>应用名称 · appName</translation>
    </message>
    <message>
        <source>앱 버전 · version</source>
        <translation>应用版本 · version</translation>
    </message>
    <message>
        <source>패키지 ID · packageId</source>
        <translation>软件包 ID · packageId</translation>
    </message>
    <message>
        <source>빌드 번호 · buildNumber</source>
        <translation>构建号 · buildNumber</translation>
    </message>
    <message>
        <source>배포 정보</source>
        <translation>发布信息</translation>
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
        <translation>选择描述文件重新签名</translation>
    </message>
    <message>
        <source>다시 서명했습니다</source>
        <translation>已重新签名</translation>
    </message>
    <message>
        <source>다시 서명하는 중…</source>
        <translation>正在重新签名…</translation>
    </message>
    <message>
        <source>고른 프로파일로 IPA 를 다시 만듭니다.</source>
        <translation>用所选描述文件重新生成 IPA。</translation>
    </message>
    <message>
        <source>이 작업을 대기열에서 찾지 못했습니다. 창을 닫고 다시 여세요.</source>
        <translation>在队列中找不到此任务。请关闭窗口后重新打开。</translation>
    </message>
    <message>
        <source>아카이브의 앱 · 확장을 읽는 중…</source>
        <translation>正在读取归档中的 App 和扩展…</translation>
    </message>
    <message>
        <source>아카이브에서 앱을 찾지 못했습니다. 아카이브를 지웠거나 옮겼다면 다시 빌드하세요.</source>
        <translation>在归档中找不到 App。如果已删除或移动归档，请重新构建。</translation>
    </message>
    <message>
        <source>IPA 를 만들었습니다: </source>
        <translation>已生成 IPA： </translation>
    </message>
    <message>
        <source>고른 프로파일은 기억해 두었습니다. 같은 번들 ID · 방식으로 다시 만들면 먼저 골라집니다.</source>
        <translation>已记住所选描述文件。以相同的套装 ID 和方式重新构建时会优先选中。</translation>
    </message>
    <message>
        <source>다시 서명하지 못했습니다: </source>
        <translation>无法重新签名： </translation>
    </message>
    <message>
        <source>아카이브는 그대로 두고 서명(Export)만 다시 합니다. 앱 · 확장마다 %1 프로파일을 고르세요.</source>
        <translation>保留归档，只重新进行签名（导出）。请为 App 和每个扩展分别选择 %1 描述文件。</translation>
    </message>
    <message>
        <source>이 번들 ID 에 맞는 %1 프로파일이 없습니다. 프로파일 탭에서 받거나 만든 뒤 다시 여세요.</source>
        <translation>没有适合此套装 ID 的 %1 描述文件。请在“描述文件”标签页中下载或创建后重新打开。</translation>
    </message>
    <message>
        <source>창을 닫아도 대기열에서 이어집니다</source>
        <translation>关闭窗口后仍会在队列中继续</translation>
    </message>
    <message>
        <source>다시 서명 취소</source>
        <translation>取消重新签名</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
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
        <translation>签名</translation>
    </message>
    <message>
        <source>%1 프로파일</source>
        <translation>%1 的描述文件</translation>
    </message>
</context>
<context>
    <name>ResignSheetModel</name>
    <message>
        <source>메인 앱</source>
        <translation>主 App</translation>
    </message>
    <message>
        <source>확장</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>아카이브를 읽는 중입니다.</source>
        <translation>正在读取归档。</translation>
    </message>
    <message>
        <source>아카이브에서 앱을 찾지 못했습니다.</source>
        <translation>在归档中找不到 App。</translation>
    </message>
    <message>
        <source>프로파일을 고르지 않은 앱 · 확장이 있습니다.</source>
        <translation>有 App 或扩展尚未选择描述文件。</translation>
    </message>
    <message>
        <source>이 작업은 지금 다시 서명할 수 없습니다. 실패하거나 취소된 iOS 작업만 다시 서명합니다.</source>
        <translation>此任务现在无法重新签名。只有失败或已取消的 iOS 任务可以重新签名。</translation>
    </message>
    <message>
        <source>대기열이 다시 서명을 시작하지 못했습니다. 이 컴퓨터에서 iOS 빌드 도구를 쓸 수 없거나 이미 다시 서명하는 중입니다.</source>
        <translation>队列无法开始重新签名。这台电脑上无法使用 iOS 构建工具，或已在重新签名中。</translation>
    </message>
</context>
<context>
    <name>ReviewDesk</name>
    <message>
        <source>쓰던 답변을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation>无法将正在撰写的回复保存到磁盘。请检查可用空间。下次修改时会再次保存。</translation>
    </message>
    <message>
        <source>읽은 리뷰 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다.</source>
        <translation>无法将已读评论标记保存到磁盘。请检查可用空间。下次更改时会再次保存。</translation>
    </message>
</context>
<context>
    <name>ReviewDetail</name>
    <message>
        <source>개발자 답변</source>
        <translation>开发者回复</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation>修改回复</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation>正在写的回复会自动保存。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation>发布回复</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation>新评论</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation>尚未回复</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation>发布修改后的回复</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation>%1 / %2 个字符</translation>
    </message>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation>请在左侧选择评论。</translation>
    </message>
</context>
<context>
    <name>ReviewsSection</name>
    <message>
        <source>다시 읽기</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation>正在读取评论…</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation>评论 %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation>新评论 %1</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation>平均评分</translation>
    </message>
    <message>
        <source>별점</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>답변</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation>没有符合条件的评论。</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">基于 %1 条带文字的评论</translation>
    </message>
    <message numerus="yes">
        <source>글이 있는 리뷰 %n개 기준</source>
        <translation>
            <numerusform>基于 %n 条带文字的评论</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RootView</name>
    <message>
        <source>앱 빌드</source>
        <translation>应用构建</translation>
    </message>
    <message>
        <source>%1 · 빌드중</source>
        <translation>%1 · 正在构建</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>히스토리 %1</source>
        <translation>历史 %1</translation>
    </message>
    <message>
        <source>프로파일</source>
        <translation>描述文件</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>产物检查</translation>
    </message>
    <message>
        <source>OTA 배포</source>
        <translation>OTA 分发</translation>
    </message>
    <message>
        <source>스토어 배포</source>
        <translation>商店发布</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>라이브러리</source>
        <translation>依赖库</translation>
    </message>
    <message>
        <source>IPA 정리</source>
        <translation>IPA 清理</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>构建</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>管理 API 密钥</translation>
    </message>
    <message>
        <source>소식</source>
        <translation>资讯</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation type="vanished">关闭</translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n개 진행 중</source>
        <translation>
            <numerusform>%n 个构建正在进行</numerusform>
        </translation>
    </message>
    <message>
        <source>읽지 않은 기록 %1개</source>
        <translation>历史中有 %1 条未读</translation>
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
        <translation>请选择从 Google Cloud 控制台下载的服务账号 JSON 密钥（会存入%1，原始文件保持不变）</translation>
    </message>
    <message>
        <source>등록된 키</source>
        <translation>已保存的密钥</translation>
    </message>
    <message>
        <source>선택 해제</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>원본 파일</source>
        <translation>原始文件</translation>
    </message>
    <message>
        <source>%1에 있음</source>
        <translation>在%1中</translation>
    </message>
    <message>
        <source>키 없음</source>
        <translation>没有密钥</translation>
    </message>
    <message>
        <source>등록 필요</source>
        <translation>需要添加</translation>
    </message>
    <message>
        <source>서비스 계정</source>
        <translation>服务账号</translation>
    </message>
    <message>
        <source>JSON 파일에서 키 추가…</source>
        <translation>从 JSON 文件添加密钥…</translation>
    </message>
    <message>
        <source>서비스 계정 JSON 파일 고르기…</source>
        <translation>选择服务账号 JSON 文件…</translation>
    </message>
    <message>
        <source>키 보관함의 키 %1개 중에서 고르세요</source>
        <translation type="vanished">请从密钥保管库的 %1 个密钥中选择</translation>
    </message>
    <message numerus="yes">
        <source>키 보관함의 키 %n개 중에서 고르세요</source>
        <translation>
            <numerusform>请从密钥保管库的 %n 个密钥中选择</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>설정</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>텍스트 크기</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>앱 화면의 글자 크기입니다. 보기 메뉴의 단축키(%1 · %2 · %3)로도 바꿀 수 있습니다.</source>
        <translation>应用界面的文字大小。也可以用“显示”菜单的快捷键（%1、%2、%3）更改。</translation>
    </message>
    <message>
        <source> (기본)</source>
        <translation> （默认）</translation>
    </message>
    <message>
        <source>산출물 검사</source>
        <translation>产物检查</translation>
    </message>
    <message>
        <source>Android 산출물 검사에서 이보다 낮으면 경고합니다. 2026-08-31 부터 새 앱 · 업데이트는 36 (Wear OS · TV · Automotive · XR 은 더 낮음). 해마다 8월 말에 올라갑니다.</source>
        <translation type="vanished">Android 产物检查中低于此值时会发出警告。自 2026-08-31 起，新应用 · 更新需要 36（Wear OS · TV · Automotive · XR 更低）。每年 8 月底提高。</translation>
    </message>
    <message>
        <source>문의 · 제안</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>이슈 · 기능 요청을 정형화된 형식으로 보냅니다.</source>
        <translation>以规范的格式发送问题和功能请求。</translation>
    </message>
    <message>
        <source>메일 작성…</source>
        <translation>撰写邮件…</translation>
    </message>
    <message>
        <source>앱 업데이트</source>
        <translation>应用更新</translation>
    </message>
    <message>
        <source>자동으로 업데이트 확인</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>새 버전이 나오면 앱이 스스로 확인합니다.</source>
        <translation>有新版本时，应用会自行检查。</translation>
    </message>
    <message>
        <source>업데이트 주소를 아직 정하지 않았습니다. appcast 주소와 EdDSA 공개 키를 채우면 켜집니다.</source>
        <translation>尚未设置更新地址。填写 appcast 地址和 EdDSA 公钥后即会开启。</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>소식</source>
        <translation>资讯</translation>
    </message>
    <message>
        <source>소식 자동으로 받기</source>
        <translation>自动获取资讯</translation>
    </message>
    <message>
        <source>앱을 열 때 사이트에서 소식 목록을 받아 옵니다. 끄면 「소식」 탭에서 새로고침할 때만 받습니다.</source>
        <translation>打开应用时从网站获取资讯列表。关闭后，只在“资讯”标签页中刷新时才获取。</translation>
    </message>
    <message>
        <source>Google Play 최소 targetSdk: %1</source>
        <translation>Google Play 最低 targetSdk：%1</translation>
    </message>
    <message>
        <source>설정을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요.</source>
        <translation type="vanished">无法将设置保存到磁盘。请检查可用空间。</translation>
    </message>
    <message>
        <source>설정 파일(%1)을 읽을 수 없어 설정을 저장할 수 없습니다: %2</source>
        <translation>无法读取设置文件（%1），因此无法保存设置：%2</translation>
    </message>
    <message>
        <source>설정을 디스크에 저장하지 못했습니다: %1</source>
        <translation>无法将设置保存到磁盘：%1</translation>
    </message>
    <message>
        <source>Android 산출물 검사에서 이보다 낮으면 경고합니다. %1 부터 새 앱 · 업데이트는 36 (Wear OS · TV · Automotive · XR 은 더 낮음). 해마다 8월 말에 올라갑니다.</source>
        <translation>Android 产物检查中低于此值时会发出警告。自%1起，新应用和更新需要 36（Wear OS、TV、Automotive 和 XR 更低）。该要求每年 8 月底上调。</translation>
    </message>
    <message>
        <source>설정 항목</source>
        <translation>设置类别</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdater</name>
    <message>
        <source>업데이트 정보를 받지 못했습니다. %1</source>
        <translation>无法获取更新信息。%1</translation>
    </message>
    <message>
        <source>업데이트 정보가 올바르지 않아 받지 않았습니다.</source>
        <translation>更新信息无效，未下载。</translation>
    </message>
    <message>
        <source>새 버전을 받지 못했습니다. %1</source>
        <translation>无法下载新版本。%1</translation>
    </message>
    <message>
        <source>새 버전의 서명이 맞지 않아 버렸습니다.</source>
        <translation>新版本的签名不符，已丢弃。</translation>
    </message>
    <message>
        <source>새 버전을 저장할 폴더를 만들지 못했습니다.</source>
        <translation>无法创建保存新版本的文件夹。</translation>
    </message>
    <message>
        <source>새 버전을 저장하지 못했습니다.</source>
        <translation>无法保存新版本。</translation>
    </message>
    <message>
        <source>주소가 https 가 아닙니다.</source>
        <translation>地址不是 https。</translation>
    </message>
    <message>
        <source>받을 파일이 너무 큽니다.</source>
        <translation>要下载的文件过大。</translation>
    </message>
    <message>
        <source>시간이 초과되었습니다.</source>
        <translation>已超时。</translation>
    </message>
    <message>
        <source>업데이트 정보의 서명이 맞지 않아 받지 않았습니다.</source>
        <translation>更新信息的签名不符，未下载。</translation>
    </message>
</context>
<context>
    <name>StoreAddLanguageSheet</name>
    <message>
        <source>언어 추가</source>
        <translation>添加语言</translation>
    </message>
    <message>
        <source>언어 이름 또는 코드로 찾기</source>
        <translation>按语言名称或代码查找</translation>
    </message>
    <message>
        <source>더 추가할 수 있는 언어가 없습니다.</source>
        <translation>没有可以再添加的语言。</translation>
    </message>
    <message>
        <source>처음 문구</source>
        <translation>初始文字</translation>
    </message>
    <message>
        <source>빈 칸으로 시작</source>
        <translation>从空白开始</translation>
    </message>
    <message>
        <source>%1 문구 복사</source>
        <translation>复制%1的文字</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>StoreAppPicker</name>
    <message>
        <source>어느 앱을 배포할까요?</source>
        <translation>要发布哪个 App？</translation>
    </message>
    <message>
        <source>이 API 키로 볼 수 있는 앱 %1개 중 하나를 고르세요. 위쪽 제목에서도 바꿀 수 있습니다.</source>
        <translation type="vanished">请从此 API 密钥可查看的 %1 个 App 中选择一个。也可以在上方标题中切换。</translation>
    </message>
    <message numerus="yes">
        <source>이 API 키로 볼 수 있는 앱 %n개 중 하나를 고르세요. 위쪽 제목에서도 바꿀 수 있습니다.</source>
        <translation>
            <numerusform>请从此 API 密钥可查看的 %n 个 App 中选择一个。也可以在上方标题中切换。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreConnectAPI</name>
    <message>
        <source>%1 에서 적용하지 못했습니다.</source>
        <translation type="vanished">未能在“%1”这一步应用。</translation>
    </message>
    <message>
        <source>파일을 내려받지 못했습니다.</source>
        <translation>无法下载文件。</translation>
    </message>
    <message>
        <source>스크린샷 파일을 읽지 못했습니다: %1</source>
        <translation>无法读取屏幕截图文件：%1</translation>
    </message>
    <message>
        <source>스크린샷 파일이 너무 큽니다.</source>
        <translation>屏幕截图文件过大。</translation>
    </message>
    <message>
        <source>업로드 조각의 위치가 파일과 맞지 않습니다.</source>
        <translation>上传分块的位置与文件不符。</translation>
    </message>
    <message>
        <source>스크린샷 조각을 올리지 못했습니다.</source>
        <translation>无法上传屏幕截图分块。</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>스크린샷 세트를 만들지 못했습니다.</source>
        <translation>无法创建屏幕截图组。</translation>
    </message>
    <message>
        <source>업로드 자리를 받지 못했습니다.</source>
        <translation>无法获取上传位置。</translation>
    </message>
    <message>
        <source>심사 제출을 만들지 못했습니다.</source>
        <translation>无法创建审核提交。</translation>
    </message>
    <message>
        <source>새 버전을 만들지 못했습니다.</source>
        <translation>无法创建新版本。</translation>
    </message>
    <message>
        <source>%1 적용했고, %2 에서 멈췄습니다.</source>
        <translation type="vanished">已应用%1，在“%2”这一步停止。</translation>
    </message>
    <message>
        <source>%1 적용하지 못했습니다.</source>
        <translation>%1 应用失败。</translation>
    </message>
    <message>
        <source>%1 적용했고, %2 멈췄습니다.</source>
        <translation>已应用 %1，在 %2 处停止。</translation>
    </message>
</context>
<context>
    <name>StoreCustomerReview</name>
    <message>
        <source>최신순</source>
        <translation>最新优先</translation>
    </message>
    <message>
        <source>오래된순</source>
        <translation>最早优先</translation>
    </message>
    <message>
        <source>별점 낮은순</source>
        <translation>评分从低到高</translation>
    </message>
    <message>
        <source>별점 높은순</source>
        <translation>评分从高到低</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>답변 안 함</source>
        <translation>未回复</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>已回复</translation>
    </message>
</context>
<context>
    <name>StoreCustomerReviewDetail</name>
    <message>
        <source>왼쪽에서 리뷰를 고르세요.</source>
        <translation type="vanished">请在左侧选择评论。</translation>
    </message>
    <message>
        <source>개발자 답변</source>
        <translation type="vanished">开发者回复</translation>
    </message>
    <message>
        <source>고치면 다시 Apple 검토를 거쳐 게시됩니다.</source>
        <translation>修改后需再次经过 Apple 审核才会发布。</translation>
    </message>
    <message>
        <source>답변 삭제</source>
        <translation>删除回复</translation>
    </message>
    <message>
        <source>답변 수정</source>
        <translation type="vanished">修改回复</translation>
    </message>
    <message>
        <source>이 답변은 Apple 검토 후 App Store 에 리뷰와 함께 표시됩니다.</source>
        <translation>此回复经 Apple 审核后，会与评论一起显示在 App Store 上。</translation>
    </message>
    <message>
        <source>쓰던 답변은 자동으로 저장됩니다.</source>
        <translation type="vanished">正在写的回复会自动保存。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <source>답변 게시</source>
        <translation type="vanished">发布回复</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation type="vanished">新评论</translation>
    </message>
    <message>
        <source>아직 답변하지 않았습니다</source>
        <translation type="vanished">尚未回复</translation>
    </message>
    <message>
        <source>게시됨</source>
        <translation>已发布</translation>
    </message>
    <message>
        <source>Apple 검토 중</source>
        <translation>Apple 审核中</translation>
    </message>
    <message>
        <source>수정한 답변 게시</source>
        <translation type="vanished">发布修改后的回复</translation>
    </message>
    <message>
        <source>%1 / %2자</source>
        <translation type="vanished">%1 / %2 个字符</translation>
    </message>
    <message>
        <source>이 답변을 지울까요?</source>
        <translation>要删除此回复吗？</translation>
    </message>
    <message>
        <source>App Store 에서 이 리뷰의 답변이 사라집니다.</source>
        <translation>此评论的回复将从 App Store 上消失。</translation>
    </message>
</context>
<context>
    <name>StoreEditing</name>
    <message>
        <source>%1 · %2: %3 / %4 자로 한도를 넘었습니다.</source>
        <translation>%1 · %2：%3 / %4 个字符，超出限制。</translation>
    </message>
    <message>
        <source>%1 · %2: 담아 둔 파일이 없습니다. 지우고 다시 추가하세요.</source>
        <translation>%1 · %2：没有已添加的文件。请移除后重新添加。</translation>
    </message>
</context>
<context>
    <name>StoreFieldEditor</name>
    <message>
        <source>잠김</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>还原</translation>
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
        <translation>在“%1”状态下，App Store Connect 会锁定此字段。只有推广文本可以随时更改。</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>冲突</translation>
    </message>
    <message>
        <source>초과</source>
        <translation>超出</translation>
    </message>
    <message>
        <source>수정함</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>App Store Connect 에서도 바뀌었습니다: %1</source>
        <translation>App Store Connect 中也已更改：%1</translation>
    </message>
    <message>
        <source>이름 · 부제와 겹침: %1</source>
        <translation>与名称或副标题重复：%1</translation>
    </message>
</context>
<context>
    <name>StoreFitNotice</name>
    <message>
        <source>규격에 맞춰 담았습니다 — %1: %2</source>
        <translation>已按规格调整后添加 — %1：%2</translation>
    </message>
    <message>
        <source>%1장을 규격에 맞춰 담았습니다. 썸네일의 「맞춤」 표시에 내용이 있습니다.</source>
        <translation>已将 %1 张图片按规格调整后添加。缩略图上的“已调整”标记中有详细信息。</translation>
    </message>
    <message>
        <source>앞서 담은 그림을 규격에 맞추는 중입니다. 끝난 뒤 다시 담으세요.</source>
        <translation>正在将之前添加的图片调整为符合规格。完成后请重新添加。</translation>
    </message>
</context>
<context>
    <name>StoreHistoryEntry</name>
    <message>
        <source>App Store Connect 에서 가져옴</source>
        <translation>已从 App Store Connect 导入</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용</source>
        <translation>应用到 App Store Connect</translation>
    </message>
    <message>
        <source>빌드 %1 연결</source>
        <translation>添加构建版本 %1</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>提交以供审核</translation>
    </message>
    <message>
        <source>심사에 다시 제출</source>
        <translation>重新提交以供审核</translation>
    </message>
    <message>
        <source>출시</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2：%3</translation>
    </message>
    <message>
        <source>거부 메시지</source>
        <translation>拒绝消息</translation>
    </message>
    <message>
        <source>%1 만듦</source>
        <translation>已创建 %1</translation>
    </message>
    <message>
        <source>TestFlight 변경 적용</source>
        <translation>应用 TestFlight 更改</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출</source>
        <translation>提交 Beta 版 App 审核</translation>
    </message>
    <message>
        <source>TestFlight 빌드 만료</source>
        <translation>使 TestFlight 构建版本过期</translation>
    </message>
    <message>
        <source>수출 규정 답변</source>
        <translation>出口合规证明回答</translation>
    </message>
    <message>
        <source>TestFlight 그룹 만들기</source>
        <translation>创建 TestFlight 群组</translation>
    </message>
    <message>
        <source>TestFlight 그룹 삭제</source>
        <translation>删除 TestFlight 群组</translation>
    </message>
    <message>
        <source>%1 · %2개 언어 · 스크린샷 %3장</source>
        <translation>%1 · %2 种语言 · 屏幕截图 %3 张</translation>
    </message>
    <message>
        <source>텍스트 %1개</source>
        <translation>文本：%1 项</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>屏幕截图 %1</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2</source>
        <translation>%1 · 构建版本 %2</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>이전 버전의 문구 · 스크린샷을 이어받음</source>
        <translation>沿用了上一版本的文字和屏幕截图</translation>
    </message>
    <message>
        <source>변경 %1개</source>
        <translation>更改：%1 项</translation>
    </message>
</context>
<context>
    <name>StoreHomePage</name>
    <message>
        <source>활동</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation>还没有记录。</translation>
    </message>
</context>
<context>
    <name>StoreHomeSection</name>
    <message>
        <source>다음 할 일</source>
        <translation>接下来要做的</translation>
    </message>
    <message>
        <source>제출 전 점검</source>
        <translation>提交前检查</translation>
    </message>
    <message>
        <source>프로모션 텍스트</source>
        <translation>推广文本</translation>
    </message>
    <message>
        <source>언제든 바꿀 수 있음</source>
        <translation>可随时更改</translation>
    </message>
    <message>
        <source>모든 언어 한 번에 고치기</source>
        <translation>一次修改所有语言</translation>
    </message>
    <message>
        <source>활동</source>
        <translation type="vanished">动态</translation>
    </message>
    <message>
        <source>5분마다 확인</source>
        <translation>每 5 分钟检查一次</translation>
    </message>
    <message>
        <source>%1/170</source>
        <translation>%1/170</translation>
    </message>
    <message>
        <source>아직 기록이 없습니다.</source>
        <translation type="vanished">还没有记录。</translation>
    </message>
</context>
<context>
    <name>StoreImageImport</name>
    <message>
        <source>가져온 이미지를 저장하지 못했습니다: %1</source>
        <translation>无法保存导入的图片：%1</translation>
    </message>
    <message>
        <source>서버가 이미지를 내주지 않았습니다.</source>
        <translation>服务器未返回图片。</translation>
    </message>
    <message>
        <source>받은 내용이 이미지가 아닙니다.</source>
        <translation>收到的内容不是图片。</translation>
    </message>
    <message>
        <source>가져올 이미지를 둘 작업 폴더를 만들지 못했습니다.</source>
        <translation>无法创建存放导入图片的工作文件夹。</translation>
    </message>
</context>
<context>
    <name>StoreImageImportMenu</name>
    <message>
        <source>이 종류의 이미지가 있는 다른 언어가 없습니다</source>
        <translation>没有其他语言有此类型的图片</translation>
    </message>
    <message>
        <source>다른 언어에 있는 이미지를 이 언어에 그대로 담습니다. 크기가 다르면 맞춰서 담습니다.</source>
        <translation>将其他语言中的图片原样添加到此语言。尺寸不同时会自动调整。</translation>
    </message>
    <message>
        <source>%1 · %2장</source>
        <translation>%1 · %2 张</translation>
    </message>
    <message>
        <source>%1 의 이미지 %2장을 %3 에 가져올까요?</source>
        <translation type="vanished">要将%1的 %2 张图片导入到%3吗？</translation>
    </message>
    <message>
        <source>%1 에는 이미 %2장이 있습니다. 「바꾸기」는 지금 있는 것을 빼고 가져온 것으로 채우고, 「뒤에 붙이기」는 지금 있는 것 뒤에 담습니다. 보내기 전까지는 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation type="vanished">%1已有 %2 张。“替换”会移除现有图片并填入导入的图片，“追加”会添加到现有图片之后。发送之前，可以用“还原此语言”恢复。</translation>
    </message>
    <message>
        <source>뒤에 붙이면 %1장을 넘어 「바꾸기」만 할 수 있습니다.</source>
        <translation>追加后会超过 %1 张，因此只能“替换”。</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>뒤에 붙이기</source>
        <translation>追加</translation>
    </message>
    <message numerus="yes">
        <source>%1 의 이미지 %n장을 %2 에 가져올까요?</source>
        <translation>
            <numerusform>要将%1的 %n 张图片导入到%2吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 에는 이미 %n장이 있습니다. 「바꾸기」는 지금 있는 것을 빼고 가져온 것으로 채우고, 「뒤에 붙이기」는 지금 있는 것 뒤에 담습니다. 보내기 전까지는 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>
            <numerusform>%1已有 %n 张。“替换”会移除现有图片并填入导入的图片，“追加”会添加到现有图片之后。发送之前，可以用“还原此语言”恢复。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreImageImportSuggestion</name>
    <message>
        <source>다른 언어에 이미 있는 이미지를 그대로 가져올 수 있습니다</source>
        <translation>可以直接导入其他语言中已有的图片</translation>
    </message>
    <message>
        <source>%1 에서 %2장 가져오기</source>
        <translation type="vanished">从%1导入 %2 张</translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장 가져오기</source>
        <translation>
            <numerusform>从%1导入 %n 张</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreImageStaging</name>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation>只能上传 PNG 或 JPEG。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation>只能添加 PNG 或 JPEG：%1</translation>
    </message>
</context>
<context>
    <name>StoreImageTemplate</name>
    <message>
        <source>눌러서 파일 고르기 — %1에서 끌어다 놓아도 됩니다</source>
        <translation>点击选择文件 — 也可以从%1中拖放</translation>
    </message>
</context>
<context>
    <name>StoreImagesPage</name>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation>移除已添加的文件</translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation>拖放到此处以添加到 %1 · %2</translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation>还原此语言</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation>添加文件…</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation>点击放大 · 拖动调整顺序</translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation>放大查看</translation>
    </message>
    <message numerus="yes">
        <source>그림 %n장을 규격에 맞추는 중입니다 (%1/%n). 끝나면 여기에 담깁니다.</source>
        <translation>
            <numerusform>正在将 %n 张图片调整为符合规格 (%1/%n)。完成后会添加到这里。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 에 담을 그림 %n장을 규격에 맞추는 중입니다 (%3/%n).</source>
        <translation>
            <numerusform>正在将要添加到 %1 · %2 的 %n 张图片调整为符合规格 (%3/%n)。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>그림 %n장을 규격에 맞추는 중입니다 (%1/%n).</source>
        <translation>
            <numerusform>正在将 %n 张图片调整为符合规格 (%1/%n)。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreImportNoticeView</name>
    <message>
        <source>안내 닫기</source>
        <translation>关闭指南</translation>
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
        <translation>新语言</translation>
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
        <translation>添加语言…</translation>
    </message>
    <message>
        <source>누르면 그 언어의 모든 필드</source>
        <translation>点击查看该语言的所有字段</translation>
    </message>
    <message>
        <source>고칠 언어</source>
        <translation>要修改的语言</translation>
    </message>
    <message>
        <source>보기 방식</source>
        <translation>显示方式</translation>
    </message>
</context>
<context>
    <name>StoreListing</name>
    <message>
        <source>광고 추적 권한 요청</source>
        <translation>广告跟踪权限请求</translation>
    </message>
    <message>
        <source>추적</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>추적 도메인</source>
        <translation>跟踪域</translation>
    </message>
    <message>
        <source>수집 데이터</source>
        <translation>收集的数据</translation>
    </message>
    <message>
        <source>필수 사유 API</source>
        <translation>需要提供理由的 API</translation>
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
        <translation>安装后大小</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>없음 (App Store Connect 에서 설정)</source>
        <translation>无（在 App Store Connect 中设置）</translation>
    </message>
    <message>
        <source>호환성</source>
        <translation>兼容性</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>저작권</source>
        <translation>版权</translation>
    </message>
    <message>
        <source>필요 기기 기능</source>
        <translation>所需的设备功能</translation>
    </message>
    <message>
        <source>예 (App Tracking Transparency 팝업)</source>
        <translation>是（App Tracking Transparency 弹窗）</translation>
    </message>
    <message>
        <source>아니오</source>
        <translation>否</translation>
    </message>
    <message>
        <source>PrivacyInfo.xcprivacy 없음</source>
        <translation>没有 PrivacyInfo.xcprivacy</translation>
    </message>
    <message>
        <source>예 (NSPrivacyTracking)</source>
        <translation>是（NSPrivacyTracking）</translation>
    </message>
    <message>
        <source>선언 없음</source>
        <translation>未声明</translation>
    </message>
    <message>
        <source>%1종</source>
        <translation type="vanished">%1 类</translation>
    </message>
    <message>
        <source> (사유 없음)</source>
        <translation type="vanished"> （无理由）</translation>
    </message>
    <message>
        <source>%1 ~ %2 (기기별)</source>
        <translation>%1 ~ %2（因设备而异）</translation>
    </message>
    <message>
        <source>AAB %1 · 기기별 크기는 「구성 · 크기」에서 계산</source>
        <translation>AAB %1 · 各设备的大小在“组成 · 大小”中计算</translation>
    </message>
    <message>
        <source>다운로드 크기</source>
        <translation>下载大小</translation>
    </message>
    <message>
        <source>필요한 Android 버전</source>
        <translation>所需的 Android 版本</translation>
    </message>
    <message>
        <source>앱 권한</source>
        <translation>应用权限</translation>
    </message>
    <message>
        <source>%1개</source>
        <translation type="vanished">%1 个</translation>
    </message>
    <message>
        <source>인앱 구매</source>
        <translation>应用内购买</translation>
    </message>
    <message>
        <source>예 (BILLING 권한)</source>
        <translation>是（BILLING 权限）</translation>
    </message>
    <message>
        <source>광고 ID</source>
        <translation>广告 ID</translation>
    </message>
    <message>
        <source>사용 (AD_ID 권한)</source>
        <translation>使用（AD_ID 权限）</translation>
    </message>
    <message>
        <source>필수 기기 기능 없음</source>
        <translation>没有必需的设备功能</translation>
    </message>
    <message>
        <source>필수 기기 기능 %1</source>
        <translation>必需的设备功能 %1</translation>
    </message>
    <message>
        <source>지원 기기</source>
        <translation>支持的设备</translation>
    </message>
    <message>
        <source>스토어 이름</source>
        <translation>商店名称</translation>
    </message>
    <message>
        <source>제공자</source>
        <translation>提供者</translation>
    </message>
    <message>
        <source>비즈니스</source>
        <translation>商务</translation>
    </message>
    <message>
        <source>개발자 도구</source>
        <translation>开发者工具</translation>
    </message>
    <message>
        <source>교육</source>
        <translation>教育</translation>
    </message>
    <message>
        <source>엔터테인먼트</source>
        <translation>娱乐</translation>
    </message>
    <message>
        <source>금융</source>
        <translation>财务</translation>
    </message>
    <message>
        <source>게임</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>그래픽 및 디자인</source>
        <translation>图形和设计</translation>
    </message>
    <message>
        <source>건강 및 피트니스</source>
        <translation>健康健美</translation>
    </message>
    <message>
        <source>라이프스타일</source>
        <translation>生活</translation>
    </message>
    <message>
        <source>의료</source>
        <translation>医疗</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>사진 및 비디오</source>
        <translation>摄影与录像</translation>
    </message>
    <message>
        <source>생산성</source>
        <translation>效率</translation>
    </message>
    <message>
        <source>참고</source>
        <translation>参考资料</translation>
    </message>
    <message>
        <source>소셜 네트워킹</source>
        <translation>社交</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>体育</translation>
    </message>
    <message>
        <source>여행</source>
        <translation>旅游</translation>
    </message>
    <message>
        <source>유틸리티</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>날씨</source>
        <translation>天气</translation>
    </message>
    <message>
        <source> %1 이상</source>
        <translation> %1 或更高版本</translation>
    </message>
    <message>
        <source>%1개
</source>
        <translation type="vanished">%1 种
</translation>
    </message>
    <message>
        <source>%1 이상 (API %2)</source>
        <translation>%1 或更高版本（API %2）</translation>
    </message>
    <message>
        <source>API %1 이상</source>
        <translation>API %1 或更高版本</translation>
    </message>
    <message>
        <source>제출 준비 중</source>
        <translation>准备提交</translation>
    </message>
    <message>
        <source>심사 준비 완료</source>
        <translation>准备审核</translation>
    </message>
    <message>
        <source>심사 대기</source>
        <translation>正在等待审核</translation>
    </message>
    <message>
        <source>심사 중</source>
        <translation>正在审核</translation>
    </message>
    <message>
        <source>승인 · 출시 대기</source>
        <translation>等待开发者发布</translation>
    </message>
    <message>
        <source>출시 처리 중</source>
        <translation>正在处理以供分发</translation>
    </message>
    <message>
        <source>판매 중</source>
        <translation>可供分发</translation>
    </message>
    <message>
        <source>거부됨</source>
        <translation>被拒绝</translation>
    </message>
    <message>
        <source>메타데이터 거부</source>
        <translation>元数据被拒绝</translation>
    </message>
    <message>
        <source>제출 취소함</source>
        <translation>开发者已拒绝</translation>
    </message>
    <message>
        <source>판매 중지</source>
        <translation>已从销售中移除</translation>
    </message>
    <message>
        <source>부제</source>
        <translation>副标题</translation>
    </message>
    <message>
        <source>프로모션 텍스트</source>
        <translation>推广文本</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>키워드</source>
        <translation>关键词</translation>
    </message>
    <message>
        <source>이 버전의 새로운 기능</source>
        <translation>此版本的新增内容</translation>
    </message>
    <message>
        <source>지원 URL</source>
        <translation>技术支持网址</translation>
    </message>
    <message>
        <source>마케팅 URL</source>
        <translation>营销网址</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>已处理</translation>
    </message>
    <message numerus="yes">
        <source>%n종</source>
        <translation>
            <numerusform>%n 类</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (사유 없음)</source>
        <translation>%1（未提供理由）</translation>
    </message>
    <message numerus="yes">
        <source>%n개</source>
        <translation>
            <numerusform>%n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개
%1</source>
        <translation>
            <numerusform>%n 个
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
        <translation>用于跟踪你的数据</translation>
    </message>
    <message>
        <source>사용자에게 연결된 데이터</source>
        <translation>与你关联的数据</translation>
    </message>
    <message>
        <source>사용자에게 연결되지 않은 데이터</source>
        <translation>未与你关联的数据</translation>
    </message>
    <message>
        <source>제3자 광고</source>
        <translation>第三方广告</translation>
    </message>
    <message>
        <source>개발자의 광고 또는 마케팅</source>
        <translation>开发者的广告或营销</translation>
    </message>
    <message>
        <source>분석</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>제품 개인화</source>
        <translation>产品个性化</translation>
    </message>
    <message>
        <source>앱 기능</source>
        <translation>App 功能</translation>
    </message>
    <message>
        <source>기타 목적</source>
        <translation>其他目的</translation>
    </message>
    <message>
        <source>Google Play 표시 정보</source>
        <translation>Google Play 展示信息</translation>
    </message>
    <message>
        <source>App Store 표시 정보</source>
        <translation>App Store 展示信息</translation>
    </message>
    <message>
        <source>APK · AAB 에서 읽은 값입니다. 스토어 등록정보(이름 · 설명 · 스크린샷) · 콘텐츠 등급 · 데이터 보안은 Play Console 에서 따로 입력합니다.</source>
        <translation>从 APK 或 AAB 读取的值。商品详情（名称、说明、屏幕截图）、内容分级和数据安全需在 Play 管理中心中另行填写。</translation>
    </message>
    <message>
        <source>IPA 에서 읽은 값입니다. 스토어 이름 · 부제 · 설명 · 스크린샷 · 연령 등급 · 개인정보 라벨은 App Store Connect 에서 따로 입력합니다.</source>
        <translation>从 IPA 读取的值。商店名称、副标题、描述、屏幕截图、年龄分级和隐私标签需在 App Store Connect 中另行填写。</translation>
    </message>
</context>
<context>
    <name>StoreListingIcon</name>
    <message>
        <source>아이콘을 읽지 못했습니다</source>
        <translation>无法读取图标</translation>
    </message>
</context>
<context>
    <name>StoreListingPrivacyCard</name>
    <message>
        <source>앱 개인정보 (프라이버시 매니페스트 기준)</source>
        <translation>App 隐私（基于隐私清单）</translation>
    </message>
    <message>
        <source>목적 선언 없음</source>
        <translation>未声明用途</translation>
    </message>
    <message>
        <source>선언: %1</source>
        <translation>已声明：%1</translation>
    </message>
</context>
<context>
    <name>StoreMarkedText</name>
    <message>
        <source>(비어 있음)</source>
        <translation>（空）</translation>
    </message>
</context>
<context>
    <name>StoreNewVersionSheet</name>
    <message>
        <source>새 버전 만들기</source>
        <translation>创建新版本</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>이전 버전의 언어별 문구와 스크린샷을 그대로 이어받습니다.</source>
        <translation>沿用上一版本各语言的文字和屏幕截图。</translation>
    </message>
    <message>
        <source>「새로운 기능」은 비어 있습니다. 만든 뒤 바로 채우는 화면으로 갑니다.</source>
        <translation>“新增内容”为空。创建后会直接进入填写页面。</translation>
    </message>
    <message>
        <source>빌드는 Xcode 에서 올린 뒤 연결합니다.</source>
        <translation>构建版本需从 Xcode 上传后再添加。</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>빌드는 Xcode 가 설치된 Mac 의 「IPA 생성」에서 App Store Connect 로 올린 뒤 연결합니다.</source>
        <translation>构建版本需在装有 Xcode 的 Mac 上用“构建 IPA”上传到 App Store Connect 后再添加。</translation>
    </message>
</context>
<context>
    <name>StorePlanComparisonRow</name>
    <message>
        <source>되돌리기</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation>只撤销此项更改</translation>
    </message>
    <message>
        <source>%1자 → %2자</source>
        <translation type="vanished">%1 个字符 → %2 个字符</translation>
    </message>
    <message>
        <source>바뀐 곳 %1</source>
        <translation>更改之处 %1</translation>
    </message>
    <message>
        <source>접기</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>전체 보기</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>이후</source>
        <translation>之后</translation>
    </message>
    <message numerus="yes">
        <source>%1자 → %n자</source>
        <translation>
            <numerusform>%1 个字符 → %n 个字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorePlanInfoList</name>
    <message>
        <source>되돌리기</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>이 변경만 취소합니다</source>
        <translation>只撤销此项更改</translation>
    </message>
</context>
<context>
    <name>StorePlanPanel</name>
    <message>
        <source>적용할 변경</source>
        <translation>待应用的更改</translation>
    </message>
    <message>
        <source>고친 것이 없습니다. 지금 값이 App Store Connect 와 같습니다.</source>
        <translation type="vanished">没有任何更改。当前的值与 App Store Connect 相同。</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation type="vanished">备注</translation>
    </message>
    <message>
        <source>적용</source>
        <translation type="vanished">应用</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation type="vanished">全部舍弃</translation>
    </message>
    <message>
        <source>항목마다 「되돌리기」로 하나씩 뺄 수도 있습니다.</source>
        <translation type="vanished">也可以在每一项上用“还原”逐一移除。</translation>
    </message>
    <message>
        <source>고친 필드와 스크린샷 변경만 보냅니다. 스크린샷은 지우기 → 올리기 → 순서 맞추기 순으로 반영합니다. 적용 내역은 홈의 활동에 남습니다.</source>
        <translation type="vanished">只发送修改过的字段和屏幕截图更改。屏幕截图按删除 → 上传 → 调整顺序的顺序更新。应用记录会保留在“首页”的“动态”中。</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation type="vanished">新语言 %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation type="vanished">文字 %1</translation>
    </message>
    <message>
        <source>스크린샷 지움 %1</source>
        <translation type="vanished">已删除屏幕截图 %1</translation>
    </message>
    <message>
        <source>스크린샷 올림 %1</source>
        <translation type="vanished">已上传屏幕截图 %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation type="vanished">已调整顺序 %1</translation>
    </message>
    <message>
        <source>언어 %1개</source>
        <translation>语言：%1 种</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation type="vanished">%1 · 新添加</translation>
    </message>
    <message>
        <source>빈 언어로 만듭니다 — 문구는 나중에 채울 수 있습니다.</source>
        <translation type="vanished">以空语言创建 — 文字可以稍后填写。</translation>
    </message>
    <message>
        <source>스크린샷 · %1</source>
        <translation type="vanished">屏幕截图 · %1</translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation type="vanished">删除 %1</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation type="vanished">上传 %1</translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation type="vanished">调整顺序</translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation type="vanished">%1 张 → %2 张</translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation type="vanished">应用后的顺序</translation>
    </message>
    <message>
        <source>(스크린샷 없음)</source>
        <translation type="vanished">（没有屏幕截图）</translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation type="vanished">要删除的截图</translation>
    </message>
</context>
<context>
    <name>StorePlanThumbView</name>
    <message>
        <source>새로</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>StoreProgressBar</name>
    <message>
        <source>제출 준비</source>
        <translation>准备提交</translation>
    </message>
    <message>
        <source>심사 대기</source>
        <translation>等待审核</translation>
    </message>
    <message>
        <source>심사 중</source>
        <translation>审核中</translation>
    </message>
    <message>
        <source>승인</source>
        <translation>已批准</translation>
    </message>
    <message>
        <source>판매 중</source>
        <translation>已上架</translation>
    </message>
    <message>
        <source>%1 진행 중</source>
        <translation>%1（进行中）</translation>
    </message>
    <message>
        <source>%1 완료</source>
        <translation>%1（已完成）</translation>
    </message>
</context>
<context>
    <name>StoreReleaseController</name>
    <message>
        <source>

메타데이터를 고치거나 제출하려면 App Manager 이상 역할의 키가 필요합니다.</source>
        <translation>

修改或提交元数据需要“App 管理”或更高角色的密钥。</translation>
    </message>
    <message>
        <source>적용하는 중…</source>
        <translation>正在应用…</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>新语言 %1</translation>
    </message>
    <message>
        <source>텍스트 %1개</source>
        <translation>文本：%1 项</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>屏幕截图 %1</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용</source>
        <translation>应用到 App Store Connect</translation>
    </message>
    <message>
        <source>App Store Connect 에 이 언어가 생기지 않았습니다: %1. 다시 읽은 뒤 확인하세요.</source>
        <translation>App Store Connect 中未创建此语言：%1。请重新读取后确认。</translation>
    </message>
    <message>
        <source>App Store Connect 에 적용했습니다.</source>
        <translation>已应用到 App Store Connect。</translation>
    </message>
    <message>
        <source>빌드 연결하는 중…</source>
        <translation>正在添加构建版本…</translation>
    </message>
    <message>
        <source>빌드 %1 연결</source>
        <translation>添加构建版本 %1</translation>
    </message>
    <message>
        <source>적용하지 않은 변경이 있습니다. 메타데이터를 먼저 적용하세요.</source>
        <translation>有未应用的更改。请先应用元数据。</translation>
    </message>
    <message>
        <source>제출하는 중…</source>
        <translation>正在提交…</translation>
    </message>
    <message>
        <source>심사에 다시 제출</source>
        <translation>重新提交以供审核</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>提交以供审核</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2</source>
        <translation>%1 · 构建版本 %2</translation>
    </message>
    <message>
        <source>심사에 제출했습니다.</source>
        <translation>已提交以供审核。</translation>
    </message>
    <message>
        <source>출시하는 중…</source>
        <translation>正在发布…</translation>
    </message>
    <message>
        <source>출시</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>새 버전 만드는 중…</source>
        <translation>正在创建新版本…</translation>
    </message>
    <message>
        <source>%1 만듦</source>
        <translation>已创建 %1</translation>
    </message>
    <message>
        <source>이전 버전의 문구 · 스크린샷을 이어받음</source>
        <translation>沿用了上一版本的文字和屏幕截图</translation>
    </message>
    <message>
        <source>거부 메시지</source>
        <translation>拒绝消息</translation>
    </message>
    <message>
        <source>이력에 남겼습니다.</source>
        <translation>已保存到历史记录。</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>문구</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>심사 제출</source>
        <translation>提交审核</translation>
    </message>
    <message>
        <source>리뷰</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>App Store Connect 에서 가져옴</source>
        <translation>已从 App Store Connect 导入</translation>
    </message>
    <message>
        <source>%1 · %2개 언어 · 스크린샷 %3장</source>
        <translation>%1 · %2 种语言 · 屏幕截图 %3 张</translation>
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
        <translation>请在 App Store Connect 的审核页面中查看拒绝原因。</translation>
    </message>
    <message>
        <source>이 키로는 리뷰를 볼 수 없습니다. Admin · App Manager · Customer Support 역할의 키가 필요합니다.</source>
        <translation>此密钥无法查看评论。需要具有“管理”、“App 管理”或“客户支持”角色的密钥。</translation>
    </message>
    <message>
        <source>새 리뷰 %1개가 들어왔습니다 · %2</source>
        <translation>收到 %1 条新评论 · %2</translation>
    </message>
    <message>
        <source>%1: 새 리뷰 %2개</source>
        <translation type="vanished">%1：%2 条新评论</translation>
    </message>
    <message>
        <source>답변을 게시하는 중…</source>
        <translation>正在发布回复…</translation>
    </message>
    <message>
        <source>답변을 보냈습니다. Apple 검토 후 App Store 에 표시됩니다.</source>
        <translation>已发送回复。经 Apple 审核后会显示在 App Store 上。</translation>
    </message>
    <message>
        <source>답변을 지우는 중…</source>
        <translation>正在删除回复…</translation>
    </message>
    <message>
        <source>답변을 지웠습니다.</source>
        <translation>已删除回复。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 담을 수 있습니다: %1</source>
        <translation type="vanished">只能添加 PNG 或 JPEG：%1</translation>
    </message>
    <message>
        <source>놓은 항목에 PNG · JPEG 스크린샷이 없습니다.</source>
        <translation>拖放的项目中没有 PNG 或 JPEG 屏幕截图。</translation>
    </message>
    <message>
        <source>PNG 또는 JPEG 만 올릴 수 있습니다.</source>
        <translation type="vanished">只能上传 PNG 或 JPEG。</translation>
    </message>
    <message>
        <source>규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다.</source>
        <translation>每种尺寸最多 10 张屏幕截图。当前已有 %1 张，只能再添加 %2 张。</translation>
    </message>
    <message>
        <source>%1 스크린샷을 받는 중… %2 / %3</source>
        <translation>正在下载%1的屏幕截图… %2 / %3</translation>
    </message>
    <message>
        <source>%1 의 스크린샷은 App Store Connect 에서 아직 처리 중이라 가져올 수 없습니다. 처리가 끝난 뒤 다시 해 보세요.</source>
        <translation>%1的屏幕截图在 App Store Connect 中仍在处理，无法导入。请在处理完成后重试。</translation>
    </message>
    <message>
        <source>규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다 — 「바꾸기」로 가져오거나 몇 장을 빼세요.</source>
        <translation>每种尺寸最多 10 张屏幕截图。当前已有 %1 张，只能再添加 %2 张 — 请用“替换”导入，或移除几张。</translation>
    </message>
    <message>
        <source>%1 스크린샷을 받는 중…</source>
        <translation>正在下载%1的屏幕截图…</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요.</source>
        <translation>无法下载屏幕截图。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. %3장은 App Store Connect 에서 아직 처리 중이라 뺐습니다 — 처리가 끝나면 다시 가져오세요.</source>
        <translation type="vanished">已从%1导入 %2 张。有 %3 张在 App Store Connect 中仍在处理，已略过 — 处理完成后请重新导入。</translation>
    </message>
    <message>
        <source>%1 에서 %2장을 가져왔습니다. 「적용」을 누를 때 올립니다.</source>
        <translation type="vanished">已从%1导入 %2 张。点击“应用”时上传。</translation>
    </message>
    <message>
        <source>스크린샷 %1 · %2</source>
        <translation>屏幕截图 %1 · %2</translation>
    </message>
    <message>
        <source>%1 의 부제는 보내지 못했습니다. App Store Connect 에 이 언어의 앱 정보가 없어 부제를 쓸 곳이 없습니다. 부제는 초안에 남겨 두었습니다.</source>
        <translation>未能发送%1的副标题。App Store Connect 中没有此语言的 App 信息，因此无法写入副标题。副标题已保留在草稿中。</translation>
    </message>
    <message>
        <source>고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation>无法将更改保存到磁盘。请检查可用空间。下次修改时会再次保存。</translation>
    </message>
    <message>
        <source>스크린샷을 맞추는 중입니다. 끝나면 적용합니다…</source>
        <translation>正在调整屏幕截图。完成后将应用…</translation>
    </message>
    <message>
        <source>적용하는 동안 뺀 언어 %1 App Store Connect 에서도 지웠습니다.</source>
        <translation>应用更改期间移除的语言 %1 也已从 App Store Connect 中删除。</translation>
    </message>
    <message>
        <source>적용하는 동안 뺀 언어 %1 App Store Connect 에서 지우지 못해 남아 있습니다. App Store Connect 에서 지우세요.</source>
        <translation>应用更改期间移除的语言 %1 未能从 App Store Connect 中删除，仍然保留。请在 App Store Connect 中删除。</translation>
    </message>
    <message>
        <source>App Store Connect 에 일부 적용</source>
        <translation>已部分应用到 App Store Connect</translation>
    </message>
    <message>
        <source>적용이 끝나기 전에 멈췄습니다. 보낸 것: %1</source>
        <translation>更改尚未全部应用就已停止。已发送：%1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장을 가져왔습니다. %3장은 App Store Connect 에서 아직 처리 중이라 뺐습니다 — 처리가 끝나면 다시 가져오세요.</source>
        <translation>
            <numerusform>已从%1导入 %n 张。有 %3 张在 App Store Connect 中仍在处理，已略过 — 处理完成后请重新导入。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 에서 %n장을 가져왔습니다. 「적용」을 누를 때 올립니다.</source>
        <translation>
            <numerusform>已从%1导入 %n 张。点击“应用”时上传。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: 새 리뷰 %n개</source>
        <translation>
            <numerusform>%1：%n 条新评论</numerusform>
        </translation>
    </message>
    <message>
        <source>텍스트 %1 · %2</source>
        <translation>文本 %1 · %2</translation>
    </message>
    <message>
        <source>적용이 끝나기 전에 멈췄습니다. 보냈을 수 있는 것: %1</source>
        <translation>更改尚未全部应用就已停止。可能已发送：%1</translation>
    </message>
    <message>
        <source>보냈을 수 있는 것: %1</source>
        <translation>可能已发送：%1</translation>
    </message>
    <message>
        <source>App Store Connect 의 답이 오지 않아 목록을 다시 읽었습니다. %1</source>
        <translation>App Store Connect 没有回应，因此已重新读取。%1</translation>
    </message>
    <message>
        <source>지난 적용이 App Store Connect 에 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽은 뒤 적용하세요.</source>
        <translation>尚不清楚上次应用是否已在 App Store Connect 生效。请重新读取后再应用。</translation>
    </message>
    <message>
        <source>App Store Connect 의 답이 오지 않았고 목록도 다시 읽지 못해, 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽으면 확인합니다.</source>
        <translation>App Store Connect 没有回应，也无法重新读取，因此尚不清楚是否已生效。重新读取时会进行确认。</translation>
    </message>
</context>
<context>
    <name>StoreReleasePlan</name>
    <message>
        <source>고친 것이 없습니다. 지금 값이 App Store Connect 와 같습니다.</source>
        <translation>没有任何更改。当前的值与 App Store Connect 相同。</translation>
    </message>
    <message>
        <source>새 언어 %1</source>
        <translation>新语言 %1</translation>
    </message>
    <message>
        <source>문구 %1</source>
        <translation>文字 %1</translation>
    </message>
    <message>
        <source>스크린샷 지움 %1</source>
        <translation>已删除屏幕截图 %1</translation>
    </message>
    <message>
        <source>스크린샷 올림 %1</source>
        <translation>已上传屏幕截图 %1</translation>
    </message>
    <message>
        <source>순서 변경 %1</source>
        <translation>已调整顺序 %1</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>%1 · 새로 추가</source>
        <translation>%1 · 新添加</translation>
    </message>
    <message>
        <source>빈 언어로 만듭니다 — 문구는 나중에 채울 수 있습니다.</source>
        <translation>以空语言创建 — 文字可以稍后填写。</translation>
    </message>
    <message>
        <source>스크린샷 · %1</source>
        <translation>屏幕截图 · %1</translation>
    </message>
    <message>
        <source>지움 %1</source>
        <translation>删除 %1</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>上传 %1</translation>
    </message>
    <message>
        <source>순서 변경</source>
        <translation>调整顺序</translation>
    </message>
    <message>
        <source>%1장 → %2장</source>
        <translation type="vanished">%1 张 → %2 张</translation>
    </message>
    <message>
        <source>적용 후 순서</source>
        <translation>应用更改后的顺序</translation>
    </message>
    <message>
        <source>(스크린샷 없음)</source>
        <translation>（没有屏幕截图）</translation>
    </message>
    <message>
        <source>지울 장</source>
        <translation>要删除的截图</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>全部舍弃</translation>
    </message>
    <message>
        <source>항목마다 「되돌리기」로 하나씩 뺄 수도 있습니다.</source>
        <translation>也可以在每一项上用“还原”逐一移除。</translation>
    </message>
    <message>
        <source>고친 필드와 스크린샷 변경만 보냅니다. 스크린샷은 지우기 → 올리기 → 순서 맞추기 순으로 반영합니다. 적용 내역은 홈의 활동에 남습니다.</source>
        <translation>只发送修改过的字段和屏幕截图更改。屏幕截图按删除 → 上传 → 调整顺序的顺序更新。已应用的更改会记录在“首页”的“动态”中。</translation>
    </message>
    <message numerus="yes">
        <source>%1장 → %n장</source>
        <translation>
            <numerusform>%1 张 → %n 张</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreReleaseView</name>
    <message>
        <source>스크린샷 올리는 중 %1 / %2</source>
        <translation>正在上传屏幕截图 %1 / %2</translation>
    </message>
    <message>
        <source>변경 %1개</source>
        <translation>更改：%1 项</translation>
    </message>
    <message>
        <source>계속 고치기</source>
        <translation>继续编辑</translation>
    </message>
    <message>
        <source>모두 취소</source>
        <translation>全部舍弃</translation>
    </message>
    <message>
        <source>고친 것을 모두 취소할까요?</source>
        <translation>要舍弃所有更改吗？</translation>
    </message>
    <message>
        <source>문구 · 심사 노트 · 스크린샷 · TestFlight 의 고친 내용이 App Store Connect 값으로 돌아갑니다.</source>
        <translation>文字、审核备注、屏幕截图和 TestFlight 的更改将恢复为 App Store Connect 上的值。</translation>
    </message>
    <message>
        <source>%1 %2 · 빌드 %3 · %4개 언어 · 스크린샷 %5장. 제출하면 심사가 끝날 때까지 문구를 고칠 수 없습니다.</source>
        <translation>%1 %2 · 构建版本 %3 · %4 种语言 · 屏幕截图 %5 张。提交后，在审核结束前无法修改文字。</translation>
    </message>
    <message>
        <source>해결됨으로 표시하고 재제출</source>
        <translation>标记为已解决并重新提交</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>提交以供审核</translation>
    </message>
    <message>
        <source>심사에 제출할까요?</source>
        <translation>要提交以供审核吗？</translation>
    </message>
    <message>
        <source>지금 출시할까요?</source>
        <translation>要立即发布吗？</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>立即发布</translation>
    </message>
    <message>
        <source>이 키로 볼 수 있는 앱이 없습니다. 키의 팀과 역할을 확인하세요.</source>
        <translation>此密钥看不到任何 App。请检查密钥的团队和角色。</translation>
    </message>
    <message>
        <source>App Store Connect API 키를 추가하세요</source>
        <translation>请添加 App Store Connect API 密钥</translation>
    </message>
    <message>
        <source>스토어 정보를 고치고 심사에 제출하려면 App Manager 이상 역할의 API 키가 필요합니다. 아래 메뉴의 「API 키」에서 키를 추가하세요.</source>
        <translation>修改商店信息并提交审核需要“App 管理”或更高角色的 API 密钥。请在下方菜单的“API 密钥”中添加密钥。</translation>
    </message>
    <message>
        <source>API 키 관리</source>
        <translation>管理 API 密钥</translation>
    </message>
    <message>
        <source>앱 고르기</source>
        <translation>选择 App</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>고친 내용을 모두 버리고 App Store Connect 값으로 되돌립니다</source>
        <translation>舍弃所有更改，恢复为 App Store Connect 上的值</translation>
    </message>
    <message>
        <source>고친 내용을 모아 보고 적용합니다 (%1)</source>
        <translation>汇总查看并应用更改（%1）</translation>
    </message>
    <message>
        <source>변경 없음</source>
        <translation>没有更改</translation>
    </message>
    <message>
        <source>API 키</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>App Store Connect 에서 다시 읽기 (%1)</source>
        <translation>从 App Store Connect 重新读取（%1）</translation>
    </message>
    <message>
        <source>앱: </source>
        <translation>App： </translation>
    </message>
    <message>
        <source>자동 확인 · </source>
        <translation>自动检查 · </translation>
    </message>
    <message>
        <source>읽음 </source>
        <translation>读取于 </translation>
    </message>
    <message>
        <source>적용할 변경 %1</source>
        <translation>待应用的更改 %1</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>키 추가…</source>
        <translation>添加密钥…</translation>
    </message>
    <message>
        <source>%1 %2 바로 판매합니다. 되돌릴 수 없습니다.</source>
        <extracomment>%2 is the version with its particle: &quot;1.2 를&quot;.</extracomment>
        <translation>立即发售 %1 %2。此操作无法撤销。</translation>
    </message>
</context>
<context>
    <name>StoreReviewsSection</name>
    <message>
        <source>(제목 없음)</source>
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>별점 %1</source>
        <translation>评分 %1</translation>
    </message>
    <message>
        <source>새 리뷰</source>
        <translation>新评论</translation>
    </message>
    <message>
        <source>답변함</source>
        <translation>已回复</translation>
    </message>
    <message>
        <source>검토 중</source>
        <translation>审核中</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation type="vanished">重新读取</translation>
    </message>
    <message>
        <source>리뷰를 읽는 중…</source>
        <translation type="vanished">正在读取评论…</translation>
    </message>
    <message>
        <source>아직 글이 있는 리뷰가 없습니다.</source>
        <translation>还没有带文字的评论。</translation>
    </message>
    <message>
        <source>평균 별점</source>
        <translation type="vanished">平均评分</translation>
    </message>
    <message>
        <source>별점</source>
        <translation type="vanished">评分</translation>
    </message>
    <message>
        <source>전체</source>
        <translation type="vanished">全部</translation>
    </message>
    <message>
        <source>답변</source>
        <translation type="vanished">回复</translation>
    </message>
    <message>
        <source>국가</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation type="vanished">排序</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>全部标为已读</translation>
    </message>
    <message>
        <source>리뷰 다시 읽기</source>
        <translation>重新读取评论</translation>
    </message>
    <message>
        <source>제목 · 내용 · 닉네임 검색</source>
        <translation>搜索标题、内容或昵称</translation>
    </message>
    <message>
        <source>조건에 맞는 리뷰가 없습니다.</source>
        <translation type="vanished">没有符合条件的评论。</translation>
    </message>
    <message>
        <source>글이 있는 리뷰 %1개 기준</source>
        <translation type="vanished">基于 %1 条带文字的评论</translation>
    </message>
    <message>
        <source>모든 국가 (%1)</source>
        <translation>所有国家/地区（%1）</translation>
    </message>
    <message>
        <source>리뷰 %1</source>
        <translation type="vanished">评论 %1</translation>
    </message>
    <message>
        <source>새 리뷰 %1</source>
        <translation type="vanished">新评论 %1</translation>
    </message>
    <message>
        <source>리뷰 목록</source>
        <translation>评价列表</translation>
    </message>
</context>
<context>
    <name>StoreRules</name>
    <message>
        <source>고칠 수 있는 버전이 없습니다</source>
        <translation>没有可修改的版本</translation>
    </message>
    <message>
        <source>새 버전을 만들면 이전 버전의 문구와 스크린샷을 이어받습니다.</source>
        <translation>创建新版本时会沿用上一版本的文字和屏幕截图。</translation>
    </message>
    <message>
        <source>새 버전 만들기</source>
        <translation>创建新版本</translation>
    </message>
    <message>
        <source>다음 버전을 만들면 지금 문구와 스크린샷을 이어받습니다.</source>
        <translation>创建下一版本时会沿用当前的文字和屏幕截图。</translation>
    </message>
    <message>
        <source>기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.</source>
        <translation>等待期间仍可修改推广文本。</translation>
    </message>
    <message>
        <source>제출한 지 %1시간. 기다리는 동안에도 프로모션 텍스트는 고칠 수 있습니다.</source>
        <translation>已提交 %1 小时。等待期间仍可修改推广文本。</translation>
    </message>
    <message>
        <source>심사 중입니다</source>
        <translation>正在审核</translation>
    </message>
    <message>
        <source>심사를 기다리는 중입니다</source>
        <translation>正在等待审核</translation>
    </message>
    <message>
        <source>승인됐습니다. 출시만 남았습니다</source>
        <translation>已获批准，只剩发布这一步</translation>
    </message>
    <message>
        <source>수동 출시로 설정돼 있습니다. 누르면 바로 판매를 시작합니다.</source>
        <translation>已设置为手动发布。点击后会立即开始销售。</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>立即发布</translation>
    </message>
    <message>
        <source>고친 내용 %1개를 적용하세요</source>
        <translation>请应用 %1 项更改</translation>
    </message>
    <message>
        <source>적용하면 App Store Connect 에 바로 반영됩니다.</source>
        <translation>应用后会立即更新到 App Store Connect。</translation>
    </message>
    <message>
        <source>적용할 변경 보기</source>
        <translation>查看待应用的更改</translation>
    </message>
    <message>
        <source>거부됐습니다</source>
        <translation>已被拒绝</translation>
    </message>
    <message>
        <source>거부 사유는 App Store Connect 심사 페이지에서 확인하세요. 고친 뒤 다시 제출합니다.</source>
        <translation>请在 App Store Connect 的审核页面中查看拒绝原因。修改后重新提交。</translation>
    </message>
    <message>
        <source>재제출로</source>
        <translation>前往重新提交</translation>
    </message>
    <message>
        <source>「새로운 기능」을 채우세요</source>
        <translation>请填写“新增内容”</translation>
    </message>
    <message>
        <source>%1개 언어가 비어 있습니다: %2</source>
        <translation type="vanished">%1 种语言为空：%2</translation>
    </message>
    <message>
        <source>새로운 기능 쓰기</source>
        <translation>撰写新增内容</translation>
    </message>
    <message>
        <source>심사에 제출할 수 있습니다</source>
        <translation>可以提交以供审核</translation>
    </message>
    <message>
        <source>%1 · 빌드 %2 · %3개 언어</source>
        <translation>%1 · 构建版本 %2 · %3 种语言</translation>
    </message>
    <message>
        <source>제출 확인</source>
        <translation>确认提交</translation>
    </message>
    <message>
        <source>빌드를 연결하세요</source>
        <translation>请添加构建版本</translation>
    </message>
    <message>
        <source>처리가 끝난 빌드가 있습니다.</source>
        <translation>有已处理完的构建版本。</translation>
    </message>
    <message>
        <source>빌드 고르기</source>
        <translation>选择构建版本</translation>
    </message>
    <message>
        <source>빌드를 기다리는 중입니다</source>
        <translation>正在等待构建版本</translation>
    </message>
    <message>
        <source>Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다.</source>
        <translation>从 Xcode 上传此版本的构建版本后，处理一完成就会通知您。</translation>
    </message>
    <message>
        <source>%1 상태에서는 제출할 수 없습니다.</source>
        <translation>在“%1”状态下无法提交。</translation>
    </message>
    <message>
        <source>적용하지 않은 변경이 있습니다. 먼저 적용하세요.</source>
        <translation>有未应用的更改。请先应用。</translation>
    </message>
    <message>
        <source>연결된 빌드가 없습니다. 위에서 빌드를 연결하세요.</source>
        <translation>没有添加构建版本。请在上方添加构建版本。</translation>
    </message>
    <message>
        <source>스크린샷이 없는 언어가 있습니다: %1</source>
        <translation>部分语言没有屏幕截图：%1</translation>
    </message>
    <message>
        <source>%1 상태에서는 빌드를 바꿀 수 없습니다.</source>
        <translation>在“%1”状态下无法更换构建版本。</translation>
    </message>
    <message>
        <source>만료된 빌드입니다.</source>
        <translation>此构建版本已过期。</translation>
    </message>
    <message>
        <source>아직 처리 중입니다.</source>
        <translation>仍在处理中。</translation>
    </message>
    <message>
        <source>숫자와 점으로 쓰세요 (예: 2.0.1).</source>
        <translation>请用数字和点书写（例如 2.0.1）。</translation>
    </message>
    <message>
        <source>%1 보다 높아야 합니다.</source>
        <translation>必须高于 %1。</translation>
    </message>
    <message>
        <source>빌드 연결</source>
        <translation>添加构建版本</translation>
    </message>
    <message>
        <source>연결된 빌드 없음</source>
        <translation>未添加构建版本</translation>
    </message>
    <message>
        <source>모든 언어에 설명</source>
        <translation>所有语言均有描述</translation>
    </message>
    <message>
        <source>%1개 언어</source>
        <translation>%1 种语言</translation>
    </message>
    <message>
        <source>언어마다 스크린샷 1장 이상</source>
        <translation>每种语言至少 1 张屏幕截图</translation>
    </message>
    <message>
        <source>모든 언어</source>
        <translation>所有语言</translation>
    </message>
    <message>
        <source>스크린샷 처리</source>
        <translation>屏幕截图处理</translation>
    </message>
    <message>
        <source>실패 %1장</source>
        <translation>失败 %1 张</translation>
    </message>
    <message>
        <source>실패 없음</source>
        <translation>没有失败</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>비어 있음 (선택)</source>
        <translation>空（可选）</translation>
    </message>
    <message>
        <source>%1 자</source>
        <translation type="vanished">%1 个字符</translation>
    </message>
    <message>
        <source>고친 내용 적용</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>적용하지 않은 변경 %1개</source>
        <translation>未应用的更改：%1 项</translation>
    </message>
    <message>
        <source>남은 변경 없음</source>
        <translation>没有待处理的更改</translation>
    </message>
    <message>
        <source>Mac 의 Xcode 에서 이 버전의 빌드를 올리면, 처리가 끝나는 대로 알려 드립니다.</source>
        <translation>在 Mac 上的 Xcode 中上传此版本的构建版本后，处理一完成就会通知您。</translation>
    </message>
    <message>
        <source>%1 판매 중입니다</source>
        <extracomment>%1 is the version with its particle: &quot;1.2 가&quot;.</extracomment>
        <translation>%1 已上架销售</translation>
    </message>
    <message>
        <source>빌드 %1 아직 처리 중입니다.</source>
        <extracomment>%1 is the build number with its particle: &quot;45 가&quot;.</extracomment>
        <translation>构建版本 %1 仍在处理中。</translation>
    </message>
    <message>
        <source>%1 버전(%2)이 끝나야 새 버전을 만들 수 있습니다.</source>
        <translation>版本 %1（%2）结束后才能创建新版本。</translation>
    </message>
    <message numerus="yes">
        <source>%n개 언어가 비어 있습니다: %1</source>
        <translation>
            <numerusform>%n 种语言为空：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 자</source>
        <translation>
            <numerusform>%n 个字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreScreenshotsSection</name>
    <message>
        <source>담아 둔 파일 빼기</source>
        <translation type="vanished">移除已添加的文件</translation>
    </message>
    <message>
        <source>빼기 (적용할 때 App Store Connect 에서 지웁니다)</source>
        <translation type="vanished">移除（应用时从 App Store Connect 中删除）</translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없는 상태이거나 10장입니다)</source>
        <translation type="vanished">无法再添加（当前状态不可编辑，或已有 10 张）</translation>
    </message>
    <message>
        <source>여기에 놓으면 %1 · %2 에 담습니다</source>
        <translation type="vanished">拖放到此处以添加到 %1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 에 담을 스크린샷을 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation type="vanished">请选择要添加到 %1 · %2 的屏幕截图（按文件名顺序添加）</translation>
    </message>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation type="vanished">PNG · JPEG 图片 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>%1 · %2 스크린샷 %3장을 모두 뺄까요?</source>
        <translation type="vanished">要移除 %1 · %2 的全部 %3 张屏幕截图吗？</translation>
    </message>
    <message>
        <source>「적용」을 누르기 전까지는 App Store Connect 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation type="vanished">在点击“应用”之前，它们仍保留在 App Store Connect 中，可以用“还原此语言”恢复。</translation>
    </message>
    <message>
        <source>전체 삭제</source>
        <translation type="vanished">全部删除</translation>
    </message>
    <message>
        <source>대상 OS</source>
        <translation type="vanished">目标操作系统</translation>
    </message>
    <message>
        <source>크기</source>
        <translation type="vanished">尺寸</translation>
    </message>
    <message>
        <source>이 언어 되돌리기</source>
        <translation type="vanished">还原此语言</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷 변경만 App Store Connect 상태로 되돌립니다</source>
        <translation type="vanished">只将此语言 · 尺寸的屏幕截图更改还原为 App Store Connect 中的状态</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷을 모두 뺍니다. 「적용」을 누를 때 App Store Connect 에서 지웁니다.</source>
        <translation type="vanished">移除此语言 · 尺寸的全部屏幕截图。点击“应用”时会从 App Store Connect 中删除。</translation>
    </message>
    <message>
        <source>파일 추가…</source>
        <translation type="vanished">添加文件…</translation>
    </message>
    <message>
        <source>격자</source>
        <translation type="vanished">网格</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation type="vanished">图库</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation type="vanished">缩略图大小</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation type="vanished">拖动以调整顺序</translation>
    </message>
    <message>
        <source>이 앱은 %1 버전만 있습니다. 다른 OS 는 App Store Connect 에서 플랫폼을 추가한 뒤 새 버전을 만드세요.</source>
        <translation type="vanished">此 App 只有 %1 版本。如需其他操作系统，请在 App Store Connect 中添加平台后创建新版本。</translation>
    </message>
    <message>
        <source>고르면 그 OS 의 최신 버전으로 바뀝니다</source>
        <translation type="vanished">选择后会切换到该操作系统的最新版本</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="vanished">%1 · %2</translation>
    </message>
    <message>
        <source>%1 · 알파 없음 · 10장까지</source>
        <translation type="vanished">%1 · 无 alpha · 最多 10 张</translation>
    </message>
    <message>
        <source>%1 규격으로 담습니다 — 크기가 다르면 맞춰서 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation type="vanished">按 %1 规格添加 — 尺寸不同时会自动调整。也可以从%2中拖放。点击“应用”时上传。</translation>
    </message>
    <message>
        <source>적용하지 않은 스크린샷 변경이 있습니다</source>
        <translation type="vanished">有未应用的屏幕截图更改</translation>
    </message>
    <message>
        <source>%1 상태에서는 스크린샷을 바꿀 수 없습니다.</source>
        <translation type="vanished">在“%1”状态下无法更改屏幕截图。</translation>
    </message>
    <message>
        <source>이 언어의 스크린샷 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 App Store Connect 에 반영됩니다.</source>
        <translation type="vanished">此语言的屏幕截图更改尚未发送。点击右上角的“应用”后，会与文字一起更新到 App Store Connect。</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation type="vanished">屏幕截图 %1</translation>
    </message>
    <message>
        <source>이 언어 · 규격에는 스크린샷이 없습니다. 제출하려면 필요한 규격마다 1장 이상 있어야 합니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation type="vanished">此语言 · 规格没有屏幕截图。提交时，每种必需的规格都至少需要 1 张。点击框或从%1中拖放文件 · 文件夹即可添加 — 尺寸不同时会自动调整。</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation type="vanished">点击放大 · 拖动调整顺序</translation>
    </message>
    <message>
        <source>크게 보기</source>
        <translation type="vanished">放大查看</translation>
    </message>
</context>
<context>
    <name>StoreScreenshotsSource</name>
    <message>
        <source>%1 · %2 에 담을 스크린샷을 고르세요 (파일 이름 순서대로 담습니다)</source>
        <translation>请选择要添加到 %1 · %2 的屏幕截图（按文件名顺序添加）</translation>
    </message>
    <message>
        <source>%1 · %2 스크린샷 %3장을 모두 뺄까요?</source>
        <translation type="vanished">要移除 %1 · %2 的全部 %3 张屏幕截图吗？</translation>
    </message>
    <message numerus="yes">
        <source>「적용」을 누르기 전까지는 App Store Connect 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다.</source>
        <translation>
            <numerusform>在点击“应用”之前仍会保留在 App Store Connect 中，可以用“还原此语言”恢复。</numerusform>
        </translation>
    </message>
    <message>
        <source>더 담을 수 없습니다 (편집할 수 없는 상태이거나 10장입니다)</source>
        <translation>无法再添加（当前状态不可编辑，或已有 10 张）</translation>
    </message>
    <message>
        <source>빼기 (적용할 때 App Store Connect 에서 지웁니다)</source>
        <translation>移除（应用时从 App Store Connect 中删除）</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷 변경만 App Store Connect 상태로 되돌립니다</source>
        <translation>只将此语言下此尺寸的屏幕截图更改还原为 App Store Connect 中的状态</translation>
    </message>
    <message>
        <source>이 언어 · 크기의 스크린샷을 모두 뺍니다. 「적용」을 누를 때 App Store Connect 에서 지웁니다.</source>
        <translation>移除此语言下此尺寸的全部屏幕截图。点击“应用”时会从 App Store Connect 中删除。</translation>
    </message>
    <message>
        <source>적용하지 않은 스크린샷 변경이 있습니다</source>
        <translation>有未应用的屏幕截图更改</translation>
    </message>
    <message>
        <source>이 언어 · 규격에는 스크린샷이 없습니다. 제출하려면 필요한 규격마다 1장 이상 있어야 합니다. 틀을 누르거나 %1에서 파일 · 폴더를 끌어다 놓으면 담습니다 — 크기가 다르면 맞춰서 담습니다.</source>
        <translation>此语言下此规格没有屏幕截图。提交时，每种必需的规格都至少需要 1 张。点击占位框或从%1中拖放文件或文件夹即可添加 — 尺寸不同时会自动调整。</translation>
    </message>
    <message>
        <source>%1 상태에서는 스크린샷을 바꿀 수 없습니다.</source>
        <translation>在“%1”状态下无法更改屏幕截图。</translation>
    </message>
    <message>
        <source>이 언어의 스크린샷 변경은 아직 보내지 않았습니다. 오른쪽 위 「적용」을 누르면 문구와 함께 App Store Connect 에 반영됩니다.</source>
        <translation>此语言的屏幕截图更改尚未发送。点击右上角的“应用”后，会与文字一起更新到 App Store Connect。</translation>
    </message>
    <message>
        <source>%1 규격으로 담습니다 — 크기가 다르면 맞춰서 담습니다. %2에서 끌어다 놓아도 됩니다. 「적용」을 누를 때 올립니다.</source>
        <translation>按 %1 规格添加 — 尺寸不同时会自动调整。也可以从%2中拖放。点击“应用”时上传。</translation>
    </message>
    <message>
        <source>스크린샷 %1</source>
        <translation>屏幕截图 %1</translation>
    </message>
    <message>
        <source>대상 OS</source>
        <translation>目标操作系统</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>이 앱은 %1 버전만 있습니다. 다른 OS 는 App Store Connect 에서 플랫폼을 추가한 뒤 새 버전을 만드세요.</source>
        <translation>此 App 只有 %1 版本。如需其他操作系统，请在 App Store Connect 中添加平台后创建新版本。</translation>
    </message>
    <message>
        <source>고르면 그 OS 의 최신 버전으로 바뀝니다</source>
        <translation>选择后会切换到该操作系统的最新版本</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · 알파 없음 · 10장까지</source>
        <translation>%1 · 无 alpha · 最多 10 张</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 스크린샷 %n장을 모두 뺄까요?</source>
        <translation>
            <numerusform>要移除 %1 · %2 的全部 %n 张屏幕截图吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreSectionItems</name>
    <message>
        <source>새 리뷰 %1</source>
        <translation>新评论 %1</translation>
    </message>
</context>
<context>
    <name>StoreShotCaption</name>
    <message>
        <source>맞춤</source>
        <translation>已调整</translation>
    </message>
    <message>
        <source>적용 완료</source>
        <translation>已应用</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>处理失败</translation>
    </message>
    <message>
        <source>추가 예정</source>
        <translation>待添加</translation>
    </message>
    <message>
        <source>다시 올림</source>
        <translation>已重新上传</translation>
    </message>
</context>
<context>
    <name>StoreShotCompareWindow</name>
    <message>
        <source>언어별 스크린샷</source>
        <translation>按语言查看屏幕截图</translation>
    </message>
    <message>
        <source>이 언어 편집하기</source>
        <translation>编辑此语言</translation>
    </message>
    <message>
        <source>닫기 (Esc)</source>
        <translation>关闭（Esc）</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>%1 / %2 · 모든 언어의 같은 순서</source>
        <translation>%1 / %2 · 所有语言的同一位置</translation>
    </message>
    <message>
        <source>순서 바꾸기 · 누르거나 Esc 로 격자로 돌아가기</source>
        <translation>调整顺序 · 点击或按 Esc 返回网格</translation>
    </message>
    <message>
        <source>순서 바꾸기 · 한 장을 누르면 크게 · Esc 닫기</source>
        <translation>调整顺序 · 点击某张可放大 · Esc 关闭</translation>
    </message>
    <message>
        <source>이 순서에 스크린샷 없음</source>
        <translation>此位置没有屏幕截图</translation>
    </message>
    <message>
        <source>이전 언어</source>
        <translation>上一种语言</translation>
    </message>
    <message>
        <source>다음 언어</source>
        <translation>下一种语言</translation>
    </message>
</context>
<context>
    <name>StoreShotControls</name>
    <message>
        <source>전체 삭제</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>언어 %1</source>
        <translation>语言 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n장</source>
        <translation>
            <numerusform>%1，%n 张</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreShotDropArea</name>
    <message>
        <source>PNG · JPEG 이미지 (*.png *.jpg *.jpeg)</source>
        <translation>PNG 或 JPEG 图片 (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>StoreShotGallery</name>
    <message>
        <source>전체 화면</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>전체 화면에서 언어별로 보기</source>
        <translation>在全屏中按语言查看</translation>
    </message>
    <message>
        <source>다른 언어의 같은 순서</source>
        <translation>其他语言的同一位置</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>누르면 크게 보기 · 끌어서 순서 바꾸기</source>
        <translation>点击放大 · 拖动调整顺序</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>추가 예정 (적용할 때 올림)</source>
        <translation>待添加（应用时上传）</translation>
    </message>
    <message>
        <source>적용 완료</source>
        <translation>已应用</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>处理失败</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>已处理</translation>
    </message>
    <message>
        <source>맞춤</source>
        <translation>已调整</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>上一张</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>下一张</translation>
    </message>
</context>
<context>
    <name>StoreShotList</name>
    <message>
        <source>순서 바꾸기: %1 · %2, 빼기: %3</source>
        <translation>调整顺序：%1 · %2，移除：%3</translation>
    </message>
    <message>
        <source>순서 바꾸기: %1 · %2</source>
        <translation>调整顺序：%1 · %2</translation>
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
        <translation>网格</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>썸네일 크기</source>
        <translation>缩略图大小</translation>
    </message>
    <message>
        <source>끌어서 순서 바꾸기</source>
        <translation>拖动以调整顺序</translation>
    </message>
    <message>
        <source>다른 언어 고르기</source>
        <translation>选择其他语言</translation>
    </message>
    <message>
        <source>보기 방식</source>
        <translation>显示方式</translation>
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
        <translation>构建版本</translation>
    </message>
    <message>
        <source>심사 노트</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>%1 / 4000</source>
        <translation>%1 / 4000</translation>
    </message>
    <message>
        <source>노트를 고치면 머리글의 「적용할 변경」에 함께 모입니다.</source>
        <translation>修改备注后，也会汇总到标题栏的“待应用的更改”中。</translation>
    </message>
    <message>
        <source>제출</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>거부된 제출이 있습니다. 제출하면 그 항목을 「해결됨」으로 표시하고 같은 제출로 다시 냅니다.</source>
        <translation>有被拒绝的提交。提交时会将其中的项目标记为“已解决”，并以同一提交重新送审。</translation>
    </message>
    <message>
        <source>심사에 제출</source>
        <translation>提交以供审核</translation>
    </message>
    <message>
        <source>지금 출시</source>
        <translation>立即发布</translation>
    </message>
    <message>
        <source>거부 메시지 기록</source>
        <translation>记录拒绝消息</translation>
    </message>
    <message>
        <source>거부 사유는 API 로 받을 수 없습니다. App Store Connect 에서 복사해 붙여 넣으면 활동에 남깁니다.</source>
        <translation>无法通过 API 获取拒绝原因。从 App Store Connect 复制后粘贴到此处，即可保存到“动态”中。</translation>
    </message>
    <message>
        <source>활동에 남기기</source>
        <translation>保存到动态</translation>
    </message>
    <message>
        <source>App Store Connect 열기</source>
        <translation>打开 App Store Connect</translation>
    </message>
    <message>
        <source>이 플랫폼에 올린 빌드가 없습니다.</source>
        <translation>此平台没有已上传的构建版本。</translation>
    </message>
    <message>
        <source>처리 완료</source>
        <translation>已处理</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>添加</translation>
    </message>
    <message>
        <source> 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation type="vanished"> 状态下，App Store Connect 会锁定此字段。只有推广文本可以随时更改。</translation>
    </message>
    <message>
        <source>연락처: </source>
        <translation>联系方式： </translation>
    </message>
    <message>
        <source>해결됨으로 표시하고 재제출</source>
        <translation>标记为已解决并重新提交</translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <extracomment>%1 is the version&apos;s state: &quot;심사 대기&quot;.</extracomment>
        <translation>在“%1”状态下，App Store Connect 会锁定此字段。只有推广文本可以随时更改。</translation>
    </message>
</context>
<context>
    <name>StoreSync</name>
    <message>
        <source>%1 · %2: 스크린샷은 10장까지입니다 (지금 %3장).</source>
        <translation>%1 · %2：屏幕截图最多 10 张（当前 %3 张）。</translation>
    </message>
    <message>
        <source>%1 · %2: App Store Connect 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.</source>
        <translation>%1 · %2：App Store Connect 中也已更改。请选择要使用哪一个。</translation>
    </message>
    <message>
        <source>심사 노트: %1 / %2 자로 한도를 넘었습니다.</source>
        <translation>备注：%1 / %2 个字符，超出限制。</translation>
    </message>
</context>
<context>
    <name>StoreTestFlightSection</name>
    <message>
        <source>TestFlight 읽는 중…</source>
        <translation>正在读取 TestFlight…</translation>
    </message>
    <message>
        <source>새 피드백 %1</source>
        <translation>新反馈 %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>安装次数</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>崩溃</translation>
    </message>
    <message>
        <source>피드백</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>초대</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>처리</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>内部测试</translation>
    </message>
    <message>
        <source>베타 심사</source>
        <translation>Beta 版审核</translation>
    </message>
    <message>
        <source>외부 테스트</source>
        <translation>外部测试</translation>
    </message>
    <message>
        <source>그룹 %1</source>
        <translation type="vanished">群组 %1</translation>
    </message>
    <message>
        <source>배포한 그룹 없음</source>
        <translation>未分发给任何群组</translation>
    </message>
    <message>
        <source>만료 D-%1</source>
        <translation type="vanished">还有 %1 天过期</translation>
    </message>
    <message>
        <source>적용하지 않은 변경</source>
        <translation>未应用的更改</translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation type="vanished">重新读取 TestFlight</translation>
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
            <numerusform>%n 年后</numerusform>
        </translation>
    </message>
    <message>
        <source>지난달</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>다음 달</source>
        <translation>下个月</translation>
    </message>
    <message numerus="yes">
        <source>%n개월 전</source>
        <translation>
            <numerusform>%n 个月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n개월 후</source>
        <translation>
            <numerusform>%n 个月后</numerusform>
        </translation>
    </message>
    <message>
        <source>지난주</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>다음 주</source>
        <translation>下周</translation>
    </message>
    <message numerus="yes">
        <source>%n주 전</source>
        <translation>
            <numerusform>%n 周前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n주 후</source>
        <translation>
            <numerusform>%n 周后</numerusform>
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
        <translation>后天</translation>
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
            <numerusform>%n 天后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n시간 전</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n시간 후</source>
        <translation>
            <numerusform>%n 小时后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n분 전</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n분 후</source>
        <translation>
            <numerusform>%n 分钟后</numerusform>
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
            <numerusform>%n 秒后</numerusform>
        </translation>
    </message>
    <message>
        <source>지금</source>
        <translation>刚刚</translation>
    </message>
    <message numerus="yes">
        <source>그룹 %n</source>
        <translation>
            <numerusform>%n 个群组</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>만료 D-%n</source>
        <translation>
            <numerusform>还有 %n 天过期</numerusform>
        </translation>
    </message>
    <message>
        <source>TestFlight 항목</source>
        <translation>TestFlight 类别</translation>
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
        <translation>按语言</translation>
    </message>
    <message>
        <source>필드별</source>
        <translation>按字段</translation>
    </message>
    <message>
        <source>이 버전 상태에서는 언어를 추가할 수 없습니다. 새 버전을 만든 뒤 추가하세요.</source>
        <translation>此版本的状态下无法添加语言。请创建新版本后再添加。</translation>
    </message>
    <message>
        <source>%1 상태에서는 App Store Connect 가 문구를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.</source>
        <translation>在“%1”状态下，App Store Connect 会锁定文字。只有推广文本可以随时更改。</translation>
    </message>
    <message>
        <source>고른 언어를 채운 뒤 「적용」 하면 App Store Connect 에 그 언어가 생깁니다. 언어별 앱 이름은 지금 앱 이름(%1)으로 만들고, App Store Connect 에서 바꿀 수 있습니다. 「이 버전의 새로운 기능」은 복사하지 않습니다.</source>
        <translation>填写所选语言后点击“应用”，App Store Connect 中就会添加该语言。该语言的 App 名称会先使用当前的 App 名称（%1），之后可以在 App Store Connect 中更改。“此版本的新增内容”不会被复制。</translation>
    </message>
    <message>
        <source>추가를 취소합니다 (아직 App Store Connect 에 적용하지 않은 언어)</source>
        <translation>取消添加（尚未应用到 App Store Connect 的语言）</translation>
    </message>
    <message>
        <source>필드</source>
        <translation>字段</translation>
    </message>
</context>
<context>
    <name>StoreUpload</name>
    <message>
        <source>이 버전의 Dovenrik 에는 altool 업로드가 없어 App Store 에 올릴 수 없습니다</source>
        <translation>此版本的 Dovenrik 没有 altool 上传功能，无法上传到 App Store</translation>
    </message>
    <message>
        <source>⏹ App Store 업로드를 취소했습니다.</source>
        <translation>⏹ 已取消 App Store 上传。</translation>
    </message>
    <message>
        <source>알 수 없는 오류</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>❌ App Store 업로드 실패: %1</source>
        <translation>❌ App Store 上传失败：%1</translation>
    </message>
    <message>
        <source>⚠️ Play 업로드 건너뜀: %1</source>
        <translation>⚠️ 已跳过 Play 上传：%1</translation>
    </message>
</context>
<context>
    <name>StoreVersionMenu</name>
    <message>
        <source>버전 고르기</source>
        <translation>选择版本</translation>
    </message>
</context>
<context>
    <name>SwiftUpdateTexts</name>
    <message>
        <source>pbxproj 정규식 오류</source>
        <translation>pbxproj 正则表达式错误</translation>
    </message>
    <message>
        <source>pbxproj 객체 </source>
        <translation>pbxproj 对象 </translation>
    </message>
    <message>
        <source>minimumVersion %1 → %2 (major 변경)</source>
        <translation>minimumVersion %1 → %2（major 变更）</translation>
    </message>
    <message>
        <source>upToNextMajorVersion ≥ %1 범위 안이라 변경 없음</source>
        <translation>在 upToNextMajorVersion ≥ %1 范围内，无需更改</translation>
    </message>
    <message>
        <source>upToNextMinorVersion ≥ %1 범위 안이라 변경 없음</source>
        <translation>在 upToNextMinorVersion ≥ %1 范围内，无需更改</translation>
    </message>
    <message>
        <source>minimumVersion %1 → %2 (minor 변경)</source>
        <translation>minimumVersion %1 → %2（minor 变更）</translation>
    </message>
    <message>
        <source>versionRange %1 범위 안이라 변경 없음</source>
        <translation>在 versionRange %1 范围内，无需更改</translation>
    </message>
    <message>
        <source>exactVersion 이미 %1</source>
        <translation>exactVersion 已是 %1</translation>
    </message>
    <message>
        <source>브랜치 고정 패키지</source>
        <translation>固定到分支的软件包</translation>
    </message>
    <message>
        <source>리비전 고정 패키지</source>
        <translation>固定到修订版本的软件包</translation>
    </message>
    <message>
        <source>알 수 없는 requirement kind: %1</source>
        <translation>未知的 requirement kind：%1</translation>
    </message>
    <message>
        <source>Package.resolved 핀 </source>
        <translation>Package.resolved 固定项 </translation>
    </message>
    <message>
        <source>resolvePackageDependencies 시간 초과 (%1초)</source>
        <translation>resolvePackageDependencies 超时（%1 秒）</translation>
    </message>
    <message>
        <source>xcodebuild resolvePackageDependencies 실패 (exit %1)</source>
        <translation>xcodebuild resolvePackageDependencies 失败（exit %1）</translation>
    </message>
    <message>
        <source>패키지 정보가 없습니다</source>
        <translation>没有软件包信息</translation>
    </message>
    <message>
        <source>pbxproj: 패키지 참조를 찾지 못해 건너뜀</source>
        <translation>pbxproj：找不到软件包引用，已跳过</translation>
    </message>
    <message>
        <source> — 아무 파일도 고치지 않았습니다</source>
        <translation> — 没有修改任何文件</translation>
    </message>
    <message>
        <source> — 이미 고친 파일: </source>
        <translation> — 已修改的文件： </translation>
    </message>
    <message>
        <source>Package.resolved 읽기 실패: </source>
        <translation>读取 Package.resolved 失败： </translation>
    </message>
    <message>
        <source>Package.resolved: 바뀐 값 없음 · </source>
        <translation>Package.resolved：没有值被更改 · </translation>
    </message>
    <message>
        <source>resolve 건너뜀: 프로젝트 경로 또는 스킴이 비어 있습니다</source>
        <translation>已跳过 resolve：项目路径或 Scheme 为空</translation>
    </message>
    <message>
        <source>xcodebuild -resolvePackageDependencies -scheme %1 실행</source>
        <translation>运行 xcodebuild -resolvePackageDependencies -scheme %1</translation>
    </message>
    <message>
        <source>resolve 완료</source>
        <translation>resolve 完成</translation>
    </message>
    <message>
        <source>resolve 후 Package.resolved 버전이 %1 입니다 (목표 %2) — 다른 패키지나 프로젝트의 요구 범위를 확인하세요 · %3</source>
        <translation>resolve 后 Package.resolved 的版本为 %1（目标 %2）— 请检查其他软件包或项目要求的版本范围 · %3</translation>
    </message>
    <message>
        <source>resolve 실패 — 위 두 파일의 수정 내용을 확인하세요</source>
        <translation>resolve 失败 — 请检查上述两个文件的修改内容</translation>
    </message>
    <message>
        <source>Package.resolved: 새 버전의 revision 을 몰라 고치지 않았습니다 (resolve 가 맞춥니다) · </source>
        <translation>Package.resolved：不知道新版本的 revision，因此未修改（resolve 会补上）· </translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>시스템 오류 (errno %1)</source>
        <translation>系统错误（errno %1）</translation>
    </message>
    <message>
        <source>허용되지 않은 작업입니다</source>
        <translation>不允许的操作</translation>
    </message>
    <message>
        <source>권한이 없습니다</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>파일이나 폴더가 없습니다</source>
        <translation>文件或文件夹不存在</translation>
    </message>
    <message>
        <source>이미 있습니다</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>폴더가 아닙니다</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>폴더입니다</source>
        <translation>是文件夹</translation>
    </message>
    <message>
        <source>폴더가 비어 있지 않습니다</source>
        <translation>文件夹不是空的</translation>
    </message>
    <message>
        <source>사용 중입니다</source>
        <translation>正在使用</translation>
    </message>
    <message>
        <source>실행 중인 파일입니다</source>
        <translation>文件正在运行</translation>
    </message>
    <message>
        <source>디스크 공간이 부족합니다</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>디스크 할당량을 넘었습니다</source>
        <translation>超出磁盘配额</translation>
    </message>
    <message>
        <source>읽기 전용 볼륨입니다</source>
        <translation>只读卷</translation>
    </message>
    <message>
        <source>다른 볼륨으로는 옮길 수 없습니다</source>
        <translation>无法移动到其他卷</translation>
    </message>
    <message>
        <source>입출력 오류입니다</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>링크가 너무 여러 번 이어집니다</source>
        <translation>链接层级过多</translation>
    </message>
    <message>
        <source>이름이 너무 깁니다</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>열린 파일이 너무 많습니다</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>메모리가 부족합니다</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>실행할 수 없는 파일 형식입니다</source>
        <translation>无法执行的文件格式</translation>
    </message>
    <message>
        <source>잘못된 값입니다</source>
        <translation>无效的值</translation>
    </message>
    <message>
        <source>호출이 중단되었습니다</source>
        <translation>调用被中断</translation>
    </message>
    <message>
        <source>잠시 쓸 수 없습니다</source>
        <translation>暂时无法使用</translation>
    </message>
    <message>
        <source>원본 파일을 열 수 없습니다</source>
        <translation>无法打开源文件</translation>
    </message>
    <message>
        <source>알 수 없는 오류입니다</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>읽는 중에 오류가 났습니다</source>
        <translation>读取时出错</translation>
    </message>
    <message>
        <source>쓰는 중에 오류가 났습니다</source>
        <translation>写入时出错</translation>
    </message>
    <message>
        <source>복구할 수 없는 오류가 났습니다</source>
        <translation>发生无法恢复的错误</translation>
    </message>
    <message>
        <source>시스템 자원이 부족합니다</source>
        <translation>系统资源不足</translation>
    </message>
    <message>
        <source>열 수 없습니다</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>작업이 중단되었습니다</source>
        <translation>操作已中断</translation>
    </message>
    <message>
        <source>시간이 초과되었습니다</source>
        <translation>已超时</translation>
    </message>
    <message>
        <source>지울 수 없습니다</source>
        <translation>无法删除</translation>
    </message>
    <message>
        <source>이름을 바꿀 수 없습니다</source>
        <translation>无法重命名</translation>
    </message>
    <message>
        <source>파일 안의 위치로 옮길 수 없습니다</source>
        <translation>无法移动到文件中的位置</translation>
    </message>
    <message>
        <source>크기를 바꿀 수 없습니다</source>
        <translation>无法调整大小</translation>
    </message>
    <message>
        <source>권한을 바꿀 수 없습니다</source>
        <translation>无法更改权限</translation>
    </message>
    <message>
        <source>복사할 수 없습니다</source>
        <translation>无法复制</translation>
    </message>
</context>
<context>
    <name>TFBuildDetail</name>
    <message>
        <source>왼쪽에서 빌드를 고르세요.</source>
        <translation>请在左侧选择构建版本。</translation>
    </message>
    <message>
        <source>올림 %1</source>
        <translation>上传于 %1</translation>
    </message>
    <message>
        <source>만료 %1</source>
        <translation>%1 过期</translation>
    </message>
    <message>
        <source>빌드 처리가 끝나면 낼 수 있습니다.</source>
        <translation>构建版本处理完成后即可提交。</translation>
    </message>
    <message>
        <source>처리에 실패한 빌드는 낼 수 없습니다.</source>
        <translation>处理失败的构建版本无法提交。</translation>
    </message>
    <message>
        <source>만료된 빌드입니다.</source>
        <translation>此构建版本已过期。</translation>
    </message>
    <message>
        <source>수출 규정에 먼저 답해야 합니다.</source>
        <translation>需要先回答出口合规证明问题。</translation>
    </message>
    <message>
        <source>외부 그룹에 배포하려면 베타 앱 심사를 통과해야 합니다.</source>
        <translation>要分发给外部群组，必须通过 Beta 版 App 审核。</translation>
    </message>
    <message>
        <source>내부 테스터는 심사 없이 바로 씁니다. 외부 그룹에 추가하면 심사에 낼 수 있습니다.</source>
        <translation>内部测试员无需审核即可立即使用。添加到外部群组后即可提交审核。</translation>
    </message>
    <message>
        <source>제출함 · %1. 심사를 기다리는 중입니다.</source>
        <translation>已提交 · %1。正在等待审核。</translation>
    </message>
    <message>
        <source>Apple 이 심사하고 있습니다.</source>
        <translation>Apple 正在审核。</translation>
    </message>
    <message>
        <source>거절되었습니다. App Store Connect 에서 사유를 확인하고 고친 뒤 다시 제출하세요.</source>
        <translation>已被拒绝。请在 App Store Connect 中查看原因，修改后重新提交。</translation>
    </message>
    <message>
        <source>통과했습니다. 외부 그룹의 테스터가 설치할 수 있습니다.</source>
        <translation>已通过。外部群组的测试员可以安装。</translation>
    </message>
    <message>
        <source>빌드 만료시키기</source>
        <translation>使构建版本过期</translation>
    </message>
    <message>
        <source>수출 규정 답이 없어 테스터에게 배포되지 않습니다. 앱이 HTTPS 처럼 OS 가 제공하는 암호화만 쓴다면 「암호화 안 씀」으로 답하면 됩니다.</source>
        <translation>由于没有回答出口合规证明问题，构建版本不会分发给测试员。如果 App 只使用操作系统提供的加密（如 HTTPS），回答“未使用加密”即可。</translation>
    </message>
    <message>
        <source>암호화 안 씀으로 답하기</source>
        <translation>回答“未使用加密”</translation>
    </message>
    <message>
        <source>배포한 그룹</source>
        <translation>已分发的群组</translation>
    </message>
    <message>
        <source>그룹에 추가</source>
        <translation>添加到群组</translation>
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
        <translation>尚未分发给任何群组。</translation>
    </message>
    <message>
        <source>이 그룹에서 빌드 빼기</source>
        <translation>从此群组中移除该构建版本</translation>
    </message>
    <message>
        <source>%1 에서 빼기</source>
        <translation>从%1中移除</translation>
    </message>
    <message>
        <source>베타 앱 심사</source>
        <translation>Beta 版 App 审核</translation>
    </message>
    <message>
        <source>심사 정보…</source>
        <translation>审核信息…</translation>
    </message>
    <message>
        <source>베타 심사에 제출</source>
        <translation>提交 Beta 版审核</translation>
    </message>
    <message>
        <source>테스터가 더 이상 이 빌드를 설치하거나 열 수 없습니다. 되돌릴 수 없습니다.</source>
        <translation>测试员将无法再安装或打开此构建版本。此操作无法撤销。</translation>
    </message>
    <message>
        <source>암호화를 쓰지 않는다고 답할까요?</source>
        <translation>要回答未使用加密吗？</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출할까요?</source>
        <translation>要提交 Beta 版 App 审核吗？</translation>
    </message>
    <message>
        <source>%1 만료시킬까요?</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>要使%1过期吗？</translation>
    </message>
    <message>
        <source>%1 면제되지 않는 암호화를 쓰지 않는다고 App Store Connect 에 바로 답합니다. 답하면 테스터에게 배포할 수 있습니다.</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 는&quot;.</extracomment>
        <translation>立即向 App Store Connect 回答%1未使用非豁免加密。回答后即可分发给测试员。</translation>
    </message>
    <message>
        <source>%1 외부 테스트용 베타 앱 심사에 냅니다. 심사 정보(연락처 · 데모 계정 · 노트)가 함께 쓰입니다.</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>将 %1 提交到用于外部测试的 Beta 版 App 审核。审核信息（联系方式、演示账户和备注）会一并提交。</translation>
    </message>
</context>
<context>
    <name>TFBuildList</name>
    <message>
        <source>만료 숨기기</source>
        <translation>隐藏已过期</translation>
    </message>
    <message>
        <source>빌드 %1</source>
        <translation>构建版本 %1</translation>
    </message>
    <message>
        <source>버전 모름</source>
        <translation>版本未知</translation>
    </message>
    <message numerus="yes">
        <source>빌드 %n</source>
        <translation>
            <numerusform>%n 个构建版本</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFBuildsPage</name>
    <message>
        <source>아직 올린 빌드가 없습니다.</source>
        <translation>还没有已上传的构建版本。</translation>
    </message>
    <message>
        <source>Xcode 나 「빌드 › 내보내기」에서 App Store Connect 로 올리면 여기 나타납니다.</source>
        <translation>从 Xcode 或“构建 › 导出”上传到 App Store Connect 后，会显示在这里。</translation>
    </message>
    <message>
        <source>Xcode 가 설치된 Mac 에서 「IPA 생성」의 「Export 후 App Store Connect 업로드」를 켜고 빌드하면 여기 나타납니다.</source>
        <translation>在装有 Xcode 的 Mac 上，开启“构建 IPA”中的“导出后上传到 App Store Connect”并构建后，构建版本就会显示在这里。</translation>
    </message>
</context>
<context>
    <name>TFExternalTesterFields</name>
    <message>
        <source>이메일</source>
        <translation>电子邮件</translation>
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
        <translation>导入 CSV…</translation>
    </message>
    <message>
        <source>한 줄에 한 명: 이메일, 이름, 성</source>
        <translation>每行一人：电子邮件、名字、姓氏</translation>
    </message>
    <message>
        <source>초대할 테스터로 담기</source>
        <translation>添加为要邀请的测试员</translation>
    </message>
    <message>
        <source>적용할 때 초대 메일이 갑니다.</source>
        <translation>应用时会发送邀请邮件。</translation>
    </message>
    <message>
        <source>CSV · 텍스트 (*.csv *.txt)</source>
        <translation>CSV 或文本 (*.csv *.txt)</translation>
    </message>
</context>
<context>
    <name>TFExternalTesterForm</name>
    <message>
        <source>테스터 추가</source>
        <translation>添加测试员</translation>
    </message>
</context>
<context>
    <name>TFFeedbackDetail</name>
    <message>
        <source>왼쪽에서 피드백을 고르세요.</source>
        <translation>请在左侧选择反馈。</translation>
    </message>
    <message>
        <source>(의견 없음)</source>
        <translation>（无意见）</translation>
    </message>
    <message>
        <source>피드백 삭제</source>
        <translation>删除反馈</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>构建版本</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>충돌 로그</source>
        <translation>崩溃日志</translation>
    </message>
    <message>
        <source>.crash 로 저장…</source>
        <translation>另存为 .crash…</translation>
    </message>
    <message>
        <source>(로그가 비어 있습니다)</source>
        <translation>（日志为空）</translation>
    </message>
    <message>
        <source>스크린샷이 없습니다.</source>
        <translation>没有屏幕截图。</translation>
    </message>
    <message>
        <source>스크린샷 저장…</source>
        <translation>保存屏幕截图…</translation>
    </message>
    <message>
        <source>PNG 이미지 (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>충돌 로그 (*.crash)</source>
        <translation>崩溃日志 (*.crash)</translation>
    </message>
    <message>
        <source>파일을 저장하지 못했습니다: %1</source>
        <translation>无法保存文件：%1</translation>
    </message>
    <message>
        <source>이 피드백을 지울까요?</source>
        <translation>要删除此反馈吗？</translation>
    </message>
    <message>
        <source>App Store Connect 에서도 사라집니다.</source>
        <translation>也会从 App Store Connect 中删除。</translation>
    </message>
    <message>
        <source>충돌 로그를 불러오지 못했습니다. 이 항목을 다시 고르면 다시 읽습니다.</source>
        <translation>无法加载崩溃日志。再次选择此项目时会重新读取。</translation>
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
        <translation>构建版本</translation>
    </message>
    <message>
        <source>피드백 %1</source>
        <translation>反馈 %1</translation>
    </message>
    <message>
        <source>모두 읽음</source>
        <translation>全部标为已读</translation>
    </message>
    <message>
        <source>모든 빌드</source>
        <translation>所有构建版本</translation>
    </message>
    <message>
        <source>아직 받은 피드백이 없습니다.</source>
        <translation>还没有收到反馈。</translation>
    </message>
    <message>
        <source>조건에 맞는 피드백이 없습니다.</source>
        <translation>没有符合条件的反馈。</translation>
    </message>
    <message>
        <source>새 피드백</source>
        <translation>新反馈</translation>
    </message>
</context>
<context>
    <name>TFFeedbackPicture</name>
    <message>
        <source>이미지를 불러오지 못했습니다 (링크가 만료되었을 수 있습니다 — 다시 읽기).</source>
        <translation>无法加载图片（链接可能已过期 — 请重新读取）。</translation>
    </message>
</context>
<context>
    <name>TFGroupDetail</name>
    <message>
        <source>공개 링크</source>
        <translation>公开链接</translation>
    </message>
    <message>
        <source>공개 링크 켜기</source>
        <translation>启用公开链接</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>그룹 삭제</source>
        <translation>删除群组</translation>
    </message>
    <message>
        <source>받은 빌드</source>
        <translation>收到的构建版本</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>새 빌드 자동 배포</source>
        <translation>自动分发新构建版本</translation>
    </message>
    <message>
        <source>켜면 링크를 받은 누구나 이 그룹의 테스터가 될 수 있습니다. 베타 심사를 통과한 빌드가 있어야 설치할 수 있습니다.</source>
        <translation>开启后，任何获得链接的人都可以成为此群组的测试员。需要有通过 Beta 版审核的构建版本才能安装。</translation>
    </message>
    <message>
        <source>적용하면 링크가 만들어집니다.</source>
        <translation>应用时会生成链接。</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>공개 링크를 복사했습니다</source>
        <translation>已复制公开链接</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>인원 제한</source>
        <translation>测试员限制</translation>
    </message>
    <message>
        <source>명</source>
        <translation type="vanished">名</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>그룹 이름 바꾸기</source>
        <translation>重命名群组</translation>
    </message>
    <message>
        <source>적용할 때 App Store Connect 에 반영됩니다.</source>
        <translation>应用时会更新到 App Store Connect。</translation>
    </message>
    <message>
        <source>「%1」 그룹을 지울까요?</source>
        <translation>要删除群组“%1”吗？</translation>
    </message>
    <message>
        <source>App Store Connect 에서 바로 지웁니다. 이 그룹의 테스터는 그룹을 통해 받은 빌드를 더 이상 받지 못합니다.</source>
        <translation>会立即在 App Store Connect 中删除。此群组的测试员将无法再获得通过该群组收到的构建版本。</translation>
    </message>
    <message numerus="yes">
        <source>%n명</source>
        <extracomment>The tester limit of a public link: the number stands where the field is typed in.</extracomment>
        <translation>
            <numerusform>%n 名</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFGroupTesters</name>
    <message>
        <source>공개 링크</source>
        <translation>公开链接</translation>
    </message>
    <message>
        <source>이메일</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>이름 · 이메일 검색</source>
        <translation>搜索名称或电子邮件</translation>
    </message>
    <message>
        <source>테스터 다시 읽기</source>
        <translation>重新读取测试员</translation>
    </message>
    <message>
        <source>테스터 %1</source>
        <translation>测试员 %1</translation>
    </message>
    <message>
        <source>조건에 맞는 테스터가 없습니다.</source>
        <translation>没有符合条件的测试员。</translation>
    </message>
    <message>
        <source>아직 테스터가 없습니다. 오른쪽에서 초대하세요.</source>
        <translation>还没有测试员。请在右侧邀请。</translation>
    </message>
    <message>
        <source>테스터</source>
        <translation>测试员</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>초대 방식</source>
        <translation>邀请方式</translation>
    </message>
    <message>
        <source>초대 예정</source>
        <translation>待邀请</translation>
    </message>
    <message>
        <source>초대 취소</source>
        <translation>取消邀请</translation>
    </message>
    <message>
        <source>%1 초대 취소</source>
        <translation>取消邀请 %1</translation>
    </message>
    <message>
        <source>뺄 예정</source>
        <translation>待移除</translation>
    </message>
    <message>
        <source>%1 더 보기</source>
        <translation>再显示 %1 个</translation>
    </message>
    <message>
        <source>초대 다시 보내기</source>
        <translation>重新发送邀请</translation>
    </message>
    <message>
        <source>이메일 복사</source>
        <translation>复制电子邮件地址</translation>
    </message>
    <message>
        <source>빼기 취소</source>
        <translation>取消移除</translation>
    </message>
    <message>
        <source>그룹에서 빼기</source>
        <translation>从群组中移除</translation>
    </message>
</context>
<context>
    <name>TFGroupsPage</name>
    <message>
        <source>내부 · 외부 그룹</source>
        <translation>内部和外部群组</translation>
    </message>
    <message>
        <source>이 팀의 App Store Connect 사용자만 넣을 수 있습니다. 베타 앱 심사 없이 바로 빌드를 받습니다.</source>
        <translation>只能添加此团队的 App Store Connect 用户。无需 Beta 版 App 审核即可立即获得构建版本。</translation>
    </message>
    <message>
        <source>누구나 이메일로 초대하거나 공개 링크로 받을 수 있습니다. 베타 앱 심사를 통과한 빌드만 받습니다.</source>
        <translation>任何人都可以通过电子邮件受邀或通过公开链接加入。只会收到通过 Beta 版 App 审核的构建版本。</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation type="vanished">%1 名</translation>
    </message>
    <message>
        <source>그룹</source>
        <translation>群组</translation>
    </message>
    <message>
        <source>새 그룹</source>
        <translation>新群组</translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation type="vanished">重新读取 TestFlight</translation>
    </message>
    <message>
        <source>베타 그룹이 없습니다. 왼쪽에서 새 그룹을 만드세요.</source>
        <translation>没有 Beta 版群组。请在左侧创建新群组。</translation>
    </message>
    <message>
        <source>왼쪽에서 그룹을 고르세요.</source>
        <translation>请在左侧选择群组。</translation>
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
            <numerusform>%n 名</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFInternalTesterPicker</name>
    <message>
        <source>사용자에서 추가</source>
        <translation>从用户中添加</translation>
    </message>
    <message>
        <source>내부 그룹에는 이 팀의 App Store Connect 사용자만 넣을 수 있습니다.</source>
        <translation>内部群组只能添加此团队的 App Store Connect 用户。</translation>
    </message>
    <message>
        <source>이름 · 이메일 검색</source>
        <translation>搜索名称或电子邮件</translation>
    </message>
    <message>
        <source>초대할 테스터로 담기</source>
        <translation>添加为要邀请的测试员</translation>
    </message>
    <message>
        <source>추가할 수 있는 사용자가 없습니다. 모두 이 그룹에 있거나 담아 두었습니다.</source>
        <translation>没有可添加的用户。都已在此群组中或已添加。</translation>
    </message>
    <message>
        <source>%1명 선택</source>
        <translation type="vanished">已选择 %1 名</translation>
    </message>
    <message numerus="yes">
        <source>%n명 선택</source>
        <translation>
            <numerusform>已选择 %n 名</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFNewGroupSheet</name>
    <message>
        <source>새 베타 그룹</source>
        <translation>新 Beta 版群组</translation>
    </message>
    <message>
        <source>그룹 이름</source>
        <translation>群组名称</translation>
    </message>
    <message>
        <source>외부 — 이메일 · 공개 링크로 누구나</source>
        <translation>外部 — 任何人，通过电子邮件或公开链接</translation>
    </message>
    <message>
        <source>내부 — App Store Connect 사용자만</source>
        <translation>内部 — 仅限 App Store Connect 用户</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>만들기</source>
        <translation>创建</translation>
    </message>
</context>
<context>
    <name>TFReviewDetailSheet</name>
    <message>
        <source>베타 앱 심사 정보</source>
        <translation>Beta 版 App 审核信息</translation>
    </message>
    <message>
        <source>외부 테스트 빌드를 심사할 때 Apple 이 연락하거나 로그인할 때 씁니다. 앱마다 하나입니다.</source>
        <translation>Apple 审核外部测试构建版本时，用于联系您或登录。每个 App 一份。</translation>
    </message>
    <message>
        <source>심사 정보를 읽지 못했습니다.</source>
        <translation>无法读取审核信息。</translation>
    </message>
    <message>
        <source>완료하면 위쪽 「적용할 변경」에 담깁니다.</source>
        <translation>点击“完成”后会添加到上方的“待应用的更改”中。</translation>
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
        <translation>联系方式</translation>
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
        <translation>电话号码</translation>
    </message>
    <message>
        <source>이메일</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>데모 계정</source>
        <translation>演示账户</translation>
    </message>
    <message>
        <source>로그인이 필요합니다</source>
        <translation>需要登录</translation>
    </message>
    <message>
        <source>아이디</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>비밀번호</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>노트</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>App Store Connect 의 심사 정보를 읽지 못해 고친 내용을 담을 수 없습니다. 창을 닫고 다시 열어 읽은 뒤 고치세요.</source>
        <translation>无法从 App Store Connect 读取审核信息，因此无法保留修改。请关闭窗口并重新打开以读取，然后再修改。</translation>
    </message>
</context>
<context>
    <name>TFWhatsNewCard</name>
    <message>
        <source>테스트할 내용</source>
        <translation>测试内容</translation>
    </message>
    <message>
        <source>이전 빌드에서 가져오기</source>
        <translation>从上一个构建版本导入</translation>
    </message>
    <message>
        <source>테스터에게 자동 알림</source>
        <translation>自动通知测试员</translation>
    </message>
    <message>
        <source>새 빌드가 그룹에 배포되면 테스터에게 알림을 보냅니다</source>
        <translation>新构建版本分发到群组时通知测试员</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>고친 내용은 위쪽 「적용할 변경」에 모였다가 다른 변경과 함께 적용됩니다 (%1).</source>
        <translation>修改会汇总到上方的“待应用的更改”中，与其他更改一起应用（%1）。</translation>
    </message>
    <message>
        <source>테스트할 내용 (%1)</source>
        <translation>测试内容（%1）</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>적용하지 않은 변경</source>
        <translation>未应用的更改</translation>
    </message>
    <message>
        <source>비어 있음</source>
        <translation>空</translation>
    </message>
    <message>
        <source>가져올 이전 내용이 없습니다</source>
        <translation>没有可导入的先前内容</translation>
    </message>
</context>
<context>
    <name>TestFlightController</name>
    <message>
        <source>TestFlight 변경 적용 중…</source>
        <translation>正在应用 TestFlight 更改…</translation>
    </message>
    <message>
        <source>TestFlight 변경을 적용했습니다</source>
        <translation>已应用 TestFlight 更改</translation>
    </message>
    <message>
        <source>TestFlight 변경 적용</source>
        <translation>应用 TestFlight 更改</translation>
    </message>
    <message>
        <source>TestFlight 빌드 만료</source>
        <translation>使 TestFlight 构建版本过期</translation>
    </message>
    <message>
        <source>빌드 만료시키는 중…</source>
        <extracomment>%1 is the build with its particle: &quot;1.2 (45) 를&quot;.</extracomment>
        <translation>正在使构建版本过期…</translation>
    </message>
    <message>
        <source>수출 규정 답변</source>
        <translation>出口合规证明回答</translation>
    </message>
    <message>
        <source>수출 규정 답하는 중…</source>
        <translation>正在回答出口合规证明问题…</translation>
    </message>
    <message>
        <source>수출 규정에 답했습니다</source>
        <translation>已回答出口合规证明问题</translation>
    </message>
    <message>
        <source>적용하지 않은 TestFlight 변경이 있습니다. 먼저 적용하세요.</source>
        <translation>有未应用的 TestFlight 更改。请先应用。</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출</source>
        <translation>提交 Beta 版 App 审核</translation>
    </message>
    <message>
        <source>베타 심사에 제출하는 중…</source>
        <translation>正在提交 Beta 版审核…</translation>
    </message>
    <message>
        <source>베타 앱 심사에 제출했습니다</source>
        <translation>已提交 Beta 版 App 审核</translation>
    </message>
    <message>
        <source> 의 내용을 가져왔습니다. 적용해야 반영됩니다.</source>
        <translation type="vanished"> 的内容已导入。需要应用才会生效。</translation>
    </message>
    <message>
        <source>빌드</source>
        <translation>构建版本</translation>
    </message>
    <message>
        <source>그룹 · 테스터</source>
        <translation>群组 · 测试员</translation>
    </message>
    <message>
        <source>피드백</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>피드백 지우는 중…</source>
        <translation>正在删除反馈…</translation>
    </message>
    <message>
        <source>피드백을 지웠습니다</source>
        <translation>已删除反馈</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다</source>
        <translation>无法下载屏幕截图</translation>
    </message>
    <message>
        <source>TestFlight 그룹 만들기</source>
        <translation>创建 TestFlight 群组</translation>
    </message>
    <message>
        <source>그룹 만드는 중…</source>
        <translation>正在创建群组…</translation>
    </message>
    <message>
        <source>「%1」 그룹을 만들었습니다</source>
        <translation>已创建群组“%1”</translation>
    </message>
    <message>
        <source>TestFlight 그룹 삭제</source>
        <translation>删除 TestFlight 群组</translation>
    </message>
    <message>
        <source>그룹 지우는 중…</source>
        <translation>正在删除群组…</translation>
    </message>
    <message>
        <source>「%1」 그룹을 지웠습니다</source>
        <translation>已删除群组“%1”</translation>
    </message>
    <message>
        <source>끔 → 켬</source>
        <translation>关 → 开</translation>
    </message>
    <message>
        <source>켬 → 끔</source>
        <translation>开 → 关</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation>%1 名</translation>
    </message>
    <message>
        <source>제한 없음</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>테스터에게 자동 알림</source>
        <translation>自动通知测试员</translation>
    </message>
    <message>
        <source>테스트할 내용 · %1</source>
        <translation>测试内容 · %1</translation>
    </message>
    <message>
        <source>TestFlight 빌드</source>
        <translation>TestFlight 构建版本</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>새 빌드 자동 배포</source>
        <translation>自动分发新构建版本</translation>
    </message>
    <message>
        <source>공개 링크</source>
        <translation>公开链接</translation>
    </message>
    <message>
        <source>인원 제한</source>
        <translation>测试员限制</translation>
    </message>
    <message>
        <source>빌드 배포</source>
        <translation>分发构建版本</translation>
    </message>
    <message>
        <source>빌드 빼기</source>
        <translation>移除构建版本</translation>
    </message>
    <message>
        <source>테스터 빼기</source>
        <translation>移除测试员</translation>
    </message>
    <message>
        <source>테스터 초대</source>
        <translation>邀请测试员</translation>
    </message>
    <message>
        <source>TestFlight 그룹</source>
        <translation>TestFlight 群组</translation>
    </message>
    <message>
        <source>연락처</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>데모 계정</source>
        <translation>演示账户</translation>
    </message>
    <message>
        <source>노트</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>베타 앱 심사 정보</source>
        <translation>Beta 版 App 审核信息</translation>
    </message>
    <message>
        <source>: 「테스트할 내용」은 %1자까지 쓸 수 있습니다.</source>
        <translation>：“测试内容”最多 %1 个字符。</translation>
    </message>
    <message>
        <source>데모 계정 암호를 %1에서 다시 읽지 못했습니다. 베타 앱 심사 정보에서 암호를 다시 입력하세요.</source>
        <translation>无法从%1中重新读取演示账户密码。请在 Beta 版 App 审核信息中重新输入密码。</translation>
    </message>
    <message>
        <source>초대 다시 보내는 중…</source>
        <translation>正在重新发送邀请…</translation>
    </message>
    <message>
        <source>%1 에 초대를 다시 보냈습니다</source>
        <translation>已重新向 %1 发送邀请</translation>
    </message>
    <message>
        <source>App Store Connect 사용자 목록을 읽지 못했습니다. 사용자 목록은 Admin 역할 키로 읽을 수 있습니다 — 이메일을 직접 입력해도 됩니다.</source>
        <translation>无法读取 App Store Connect 用户列表。用户列表需要“管理”角色的密钥才能读取 — 也可以直接输入电子邮件地址。</translation>
    </message>
    <message>
        <source>이메일 주소를 확인하세요.</source>
        <translation>请检查电子邮件地址。</translation>
    </message>
    <message>
        <source>CSV 에서 이메일을 찾지 못했습니다.</source>
        <translation>在 CSV 中找不到电子邮件地址。</translation>
    </message>
    <message>
        <source>테스터 %1명을 담았습니다. 적용하면 초대합니다.</source>
        <translation>已添加 %1 名测试员。应用时会发出邀请。</translation>
    </message>
    <message>
        <source>%1 만료시켰습니다</source>
        <translation>已使 %1 过期</translation>
    </message>
    <message>
        <source>%1 이미 이 그룹에 있습니다.</source>
        <extracomment>%1 is the address with its particle: &quot;kim@example.com 은&quot;.</extracomment>
        <translation>%1已在此群组中。</translation>
    </message>
    <message>
        <source>그룹 설정</source>
        <translation>群组设置</translation>
    </message>
    <message>
        <source>자동 알림</source>
        <translation>自动通知</translation>
    </message>
    <message>
        <source>테스트할 내용</source>
        <translation>测试内容</translation>
    </message>
    <message>
        <source>TestFlight 변경 일부 적용</source>
        <translation>TestFlight 更改已部分应用</translation>
    </message>
    <message>
        <source>앱이나 키를 바꿔 적용을 멈췄습니다. 보내지 않은 %1 변경은 적용을 시작한 앱의 초안에 남아 있어, 그 앱에서 다시 적용할 수 있습니다.</source>
        <translation>由于更换了 App 或密钥，已停止应用更改。未发送的%1更改保留在开始应用时所选 App 的草稿中，可以在该 App 中再次应用。</translation>
    </message>
    <message>
        <source>고친 내용을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다.</source>
        <translation>无法将更改保存到磁盘。请检查可用空间。下次修改时会再次保存。</translation>
    </message>
    <message>
        <source>읽은 피드백 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다.</source>
        <translation>无法将已读反馈标记保存到磁盘。请检查可用空间。下次更改时会再次保存。</translation>
    </message>
    <message>
        <source>끝나기 전에 멈춘 적용</source>
        <translation>未应用完就已停止的更改</translation>
    </message>
    <message>
        <source>%1 의 내용을 가져왔습니다. 적용해야 반영됩니다.</source>
        <translation>已导入 %1 的内容。需要应用才会生效。</translation>
    </message>
    <message>
        <source>보냈을 수 있는 것: %1</source>
        <translation>可能已发送：%1</translation>
    </message>
    <message>
        <source>빼기 전에 초대가 이미 보내졌습니다: %1. 테스터 목록에서 빼세요.</source>
        <translation>撤下之前邀请已经发出：%1。请在测试员列表中移除。</translation>
    </message>
    <message>
        <source>지난 적용이 App Store Connect 에 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽은 뒤 적용하세요.</source>
        <translation>尚不清楚上次应用是否已在 App Store Connect 生效。请重新读取后再应用。</translation>
    </message>
    <message>
        <source>App Store Connect 의 답이 오지 않아 목록을 다시 읽었습니다. %1</source>
        <translation>App Store Connect 没有回应，因此已重新读取构建版本和群组。%1</translation>
    </message>
    <message>
        <source>App Store Connect 의 답이 오지 않았고 목록도 다시 읽지 못해, 반영되었는지 아직 알 수 없습니다. 목록을 다시 읽으면 확인합니다.</source>
        <translation>App Store Connect 没有回应，也无法重新读取构建版本和群组，因此尚不清楚是否已生效。重新读取时会进行确认。</translation>
    </message>
    <message>
        <source>데모 계정 암호를 %1에서 읽지 못했습니다: %2 암호가 없어진 것은 아닙니다 — %3 잠금 해제하거나 실행한 뒤 「%4」 버튼을 누르세요.</source>
        <extracomment>%1 is the keyring, %2 its reason (a sentence), %3 the keyring with its particle: &quot;키링을&quot;, %4 the reload button&apos;s name.</extracomment>
        <translation>无法从%1读取演示账户密码：%2 密码并未丢失——请解锁或启动%3，然后点击“%4”。</translation>
    </message>
    <message>
        <source>이유를 알려 주지 않았습니다.</source>
        <translation>未给出原因。</translation>
    </message>
    <message>
        <source>TestFlight 다시 읽기</source>
        <translation>重新读取 TestFlight</translation>
    </message>
</context>
<context>
    <name>TestFlightTexts</name>
    <message>
        <source>처리 중</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>처리 실패</source>
        <translation>处理失败</translation>
    </message>
    <message>
        <source>만료됨</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>수출 규정 필요</source>
        <translation>需要出口合规证明</translation>
    </message>
    <message>
        <source>내부 테스트</source>
        <translation>内部测试</translation>
    </message>
    <message>
        <source>베타 심사 전</source>
        <translation>Beta 版审核前</translation>
    </message>
    <message>
        <source>베타 심사 대기</source>
        <translation>正在等待 Beta 版审核</translation>
    </message>
    <message>
        <source>베타 심사 중</source>
        <translation>Beta 版审核中</translation>
    </message>
    <message>
        <source>베타 심사 거절</source>
        <translation>Beta 版审核被拒</translation>
    </message>
    <message>
        <source>베타 심사 통과</source>
        <translation>已通过 Beta 版审核</translation>
    </message>
    <message>
        <source>외부 테스트 중</source>
        <translation>外部测试中</translation>
    </message>
    <message>
        <source>(이름 없음)</source>
        <translation>（无名称）</translation>
    </message>
    <message>
        <source>설치함</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>수락함</source>
        <translation>已接受</translation>
    </message>
    <message>
        <source>초대됨</source>
        <translation>已邀请</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>초대 전</source>
        <translation>尚未邀请</translation>
    </message>
    <message>
        <source>충돌</source>
        <translation>崩溃</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>테스터</source>
        <translation>测试员</translation>
    </message>
    <message>
        <source>로그인 필요 없음</source>
        <translation>无需登录</translation>
    </message>
    <message>
        <source>스크린샷을 받지 못했습니다</source>
        <translation>无法下载屏幕截图</translation>
    </message>
    <message>
        <source>받은 내용이 이미지가 아닙니다.</source>
        <translation>收到的内容不是图片。</translation>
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
        <translation>已被强制终止（SIGKILL）。内存不足时，系统会以这种方式结束进程。</translation>
    </message>
    <message>
        <source>종료 요청(SIGTERM)을 받고 끝났습니다.</source>
        <translation>收到终止请求 (SIGTERM) 后结束。</translation>
    </message>
    <message>
        <source>시그널 %1 끝났습니다.</source>
        <extracomment>%1 is the signal&apos;s number with its particle: &quot;6 으로&quot;.</extracomment>
        <translation>因信号 %1 结束。</translation>
    </message>
</context>
<context>
    <name>ToolVersions</name>
    <message>
        <source> (AGP 내장)</source>
        <translation> （AGP 内置）</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>휴지통을 쓸 수 없는 볼륨입니다: %1</source>
        <translation>该卷无法使用废纸篓：%1</translation>
    </message>
    <message>
        <source>휴지통으로 옮기지 못했습니다: %1</source>
        <translation>无法移到废纸篓：%1</translation>
    </message>
    <message>
        <source>휴지통으로 옮기지 못했습니다: %1 (%2)</source>
        <translation>无法移到废纸篓：%1（%2）</translation>
    </message>
    <message>
        <source>바로 삭제하지 못했습니다: %1 (%2)</source>
        <translation>无法直接删除：%1 (%2)</translation>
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
        <translation>以下文件无法读取，将保持原样不做改动。本次运行中的更改不会保存到这些文件。请让文件可读后重新启动应用。</translation>
    </message>
</context>
<context>
    <name>VendorNote</name>
    <message>
        <source>업체</source>
        <translation type="vanished">供应商</translation>
    </message>
    <message>
        <source>Framework정보</source>
        <translation type="vanished">Framework信息</translation>
    </message>
    <message>
        <source>설명</source>
        <translation type="vanished">说明</translation>
    </message>
    <message>
        <source>용도</source>
        <translation type="vanished">用途</translation>
    </message>
    <message>
        <source>변경</source>
        <translation type="vanished">更改</translation>
    </message>
    <message>
        <source>히스토리</source>
        <translation type="vanished">历史</translation>
    </message>
    <message>
        <source>yyyy년 MM월 dd일</source>
        <translation type="vanished">yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Framework 정보</source>
        <translation type="vanished">Framework 信息</translation>
    </message>
    <message>
        <source>사용 Framework</source>
        <translation type="vanished">使用的 Framework</translation>
    </message>
    <message>
        <source>변경 내역</source>
        <translation type="vanished">更改记录</translation>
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
        <translation>打开 README</translation>
    </message>
    <message>
        <source>파일 관리자에서 보기</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>변경 내역</source>
        <translation>更改记录</translation>
    </message>
    <message>
        <source>기록 없음</source>
        <translation>没有记录</translation>
    </message>
    <message>
        <source>Package.resolved · Gradle 원격 의존성</source>
        <translation>Package.resolved · Gradle 远程依赖项</translation>
    </message>
    <message>
        <source>· 최근 %1</source>
        <translation>· 最近 %1</translation>
    </message>
    <message>
        <source>README.md 없음</source>
        <translation>没有 README.md</translation>
    </message>
    <message>
        <source>README 가 있지만 업체 메모로 읽지 못했습니다</source>
        <translation>有 README，但无法作为供应商备注读取</translation>
    </message>
</context>
<context>
    <name>VersionCatalog</name>
    <message>
        <source>gradle/libs.versions.toml 이 올바른 TOML 이 아닙니다 (%1행 %2열: %3). Gradle 도 이 파일을 읽지 못합니다.</source>
        <translation>gradle/libs.versions.toml 不是有效的 TOML（第 %1 行第 %2 列：%3）。Gradle 也无法读取此文件。</translation>
    </message>
    <message>
        <source>표와 키가 %1단계를 넘게 겹쳐 있습니다</source>
        <translation>表和键的嵌套超过 %1 层</translation>
    </message>
</context>
<context>
    <name>VersionSources</name>
    <message>
        <source>저장소의 응답이 너무 느려 중단했습니다.</source>
        <translation>仓库响应过慢，已中止。</translation>
    </message>
    <message>
        <source>저장소가 로그인을 요구합니다 — 비공개 저장소이거나 주소가 틀렸습니다.</source>
        <translation>仓库要求登录 — 可能是私有仓库或地址有误。</translation>
    </message>
    <message>
        <source>저장소를 찾지 못했습니다 — 주소를 확인하세요.</source>
        <translation>找不到仓库 — 请检查地址。</translation>
    </message>
    <message>
        <source>git ls-remote 실패 (exit %1)</source>
        <translation>git ls-remote 失败（exit %1）</translation>
    </message>
    <message>
        <source>git ls-remote 실패: %1</source>
        <translation>git ls-remote 失败：%1</translation>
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
        <translation>正在加载</translation>
    </message>
</context>
<context>
    <name>VeskLoadingOverlay</name>
    <message>
        <source>불러오는 중…</source>
        <translation>正在加载…</translation>
    </message>
</context>
<context>
    <name>VeskSubMenuBar</name>
    <message>
        <source>하위 메뉴</source>
        <translation>子菜单</translation>
    </message>
</context>
<context>
    <name>VeskSubMenuStyle</name>
    <message>
        <source>탭 바 안에 펼치기</source>
        <translation>在标签栏内展开</translation>
    </message>
    <message>
        <source>탭 바 위에 띄우기</source>
        <translation>浮动在标签栏上方</translation>
    </message>
</context>
<context>
    <name>VeskSubMenuStyleMenu</name>
    <message>
        <source>하위 메뉴 모양 바꾸기</source>
        <translation>更改子菜单样式</translation>
    </message>
    <message>
        <source>하위 메뉴 모양</source>
        <translation>子菜单样式</translation>
    </message>
</context>
<context>
    <name>WebRequest</name>
    <message>
        <source>서버가 응답하지 않습니다 (시간 초과).</source>
        <translation>服务器没有响应（超时）。</translation>
    </message>
    <message>
        <source>요청을 취소했습니다.</source>
        <translation>已取消请求。</translation>
    </message>
    <message>
        <source>안전한 주소(https)가 아니라 보내지 않았습니다: %1</source>
        <translation>不是安全地址（https），未发送：%1</translation>
    </message>
    <message>
        <source>다른 서버로 넘기는 응답이라 따라가지 않았습니다.</source>
        <translation>这是重定向到其他服务器的响应，未跟随。</translation>
    </message>
    <message>
        <source>네트워크 오류: %1</source>
        <translation>网络错误：%1</translation>
    </message>
    <message>
        <source>받은 내용을 파일에 쓰지 못했습니다: %1</source>
        <translation>无法将收到的内容写入文件：%1</translation>
    </message>
    <message>
        <source>받을 파일을 만들지 못했습니다: %1 (%2)</source>
        <translation>无法创建下载文件：%1（%2）</translation>
    </message>
    <message>
        <source>서버가 보낸 내용이 너무 커서 받다가 멈췄습니다 (%1 바이트 넘음).</source>
        <translation>服务器发送的内容过大，下载已停止（超过 %1 字节）。</translation>
    </message>
    <message>
        <source>인터넷에 연결되어 있지 않습니다. 네트워크 연결을 확인하세요.</source>
        <translation>未连接到互联网。请检查网络连接。</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>읽지 않은 기록 %1개</source>
        <translation>历史中有 %1 条未读</translation>
    </message>
</context>
<context>
    <name>WriteBehind</name>
    <message>
        <source>읽을 수 없는 파일을 옆에 남겨 두지 못했습니다</source>
        <translation>无法在旁边保留无法读取的文件</translation>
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
        <translation>zip 文件不完整</translation>
    </message>
    <message>
        <source>zip 목록과 실제 항목이 서로 다릅니다</source>
        <translation>zip 目录与实际条目不一致</translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다: %1 (%2)</source>
        <translation>无法读取文件：%1（%2）</translation>
    </message>
    <message>
        <source>파일을 열지 못했습니다: %1 (%2)</source>
        <translation>无法打开文件：%1（%2）</translation>
    </message>
    <message>
        <source>파일을 쓰지 못했습니다: %1 (%2)</source>
        <translation>无法写入文件：%1（%2）</translation>
    </message>
</context>
</TS>
