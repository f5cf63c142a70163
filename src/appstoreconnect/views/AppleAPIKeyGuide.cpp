#include "appstoreconnect/views/AppleAPIKeyGuide.h"

#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString webHost() { return QStringLiteral("appstoreconnect.apple.com"); }

} // namespace

QUrl AppleAPIKeyGuide::apiKeysPageURL() { return QUrl(QStringLiteral("https://") + webHost() + QStringLiteral("/access/integrations/api")); }
QUrl AppleAPIKeyGuide::accountPageURL() { return QUrl(QStringLiteral("https://developer.apple.com/account")); }

const QList<AppleAPIKeyGuide::Step> &AppleAPIKeyGuide::steps() {
    static const QList<Step> table{
        {1, tr("App Store Connect 에 로그인"), tr("%1 → Account Holder 또는 Admin 계정으로 로그인").arg(webHost()),
         tr("Account Holder 또는 Admin 역할의 계정이 필요합니다. 아래 「App Store Connect 열기」 로 키 화면에 바로 갈 수 있습니다."),
         apiKeysPageURL(), tr("App Store Connect 열기")},
        {2, tr("사용자 및 액세스 › 통합 › App Store Connect API"), tr("사용자 및 액세스 › 통합 › App Store Connect API → 「팀 키」 열기"),
         tr("위쪽 「통합(Integrations)」 탭에서 왼쪽 목록의 「App Store Connect API」 를 고르고 「팀 키(Team Keys)」 를 엽니다. ") +
             tr("처음이라면 Account Holder 가 「액세스 요청」 을 한 번 해야 키를 만들 수 있습니다."),
         apiKeysPageURL(), tr("API 키 화면 열기")},
        {3, tr("키 생성 (+ 또는 「API 키 생성」)"), tr("팀 키 › 「+」(API 키 생성) → 이름 입력 · 역할 「Admin」 → 「생성」"),
         tr("이름은 알아보기 쉽게(예: Dovenrik) 적고, 액세스 역할은 「Admin」 을 고르세요. ") +
             tr("프로파일 조회에는 보통 Admin 이 필요하고, App Store 업로드만 할 키라면 App Manager 도 됩니다."),
         std::nullopt, std::nullopt},
        {4, tr(".p8 파일 내려받기"), tr("새 키 줄 › 「API 키 다운로드」 → AuthKey_<Key ID>.p8 저장 (한 번만 받을 수 있음)"),
         tr("목록의 새 키 줄에서 「API 키 다운로드」 를 누르면 AuthKey_<Key ID>.p8 파일을 받습니다. ") +
             tr("이 파일은 **한 번만** 받을 수 있으니 안전한 곳에 보관하세요. 잃어버리면 키를 폐기하고 새로 만들어야 합니다."),
         std::nullopt, std::nullopt},
        {5, tr("Issuer ID · Key ID 복사"), tr("팀 키 목록 위의 Issuer ID · 키 줄의 Key ID 복사 → 이 화면에 입력하고 .p8 고르기"),
         tr("Issuer ID 는 팀 키 목록 **위쪽**에 있고(「복사」 버튼), Key ID 는 목록에서 키 이름 옆 열에 있습니다. ") +
             tr("Key ID 는 .p8 파일 이름(AuthKey_ 뒤)과 같아서, 파일을 고르면 자동으로 채워집니다."),
         std::nullopt, std::nullopt},
    };
    return table;
}

// Under the steps: which kind of key to make, where the Team ID is, and the two pages.
void AppleAPIKeyGuide::addClosing(QVBoxLayout *column, QWidget *owner) {
    column->addWidget(new VeskNotice(tr("개인 키(Individual Keys)가 아니라 팀 키(Team Keys)를 쓰세요. 개인 키로는 App Store 업로드(altool)를 할 수 없습니다."),
                                   VeskTone::warn, owner));
    auto *team = new QVBoxLayout;
    team->setSpacing(4);
    team->addWidget(new VeskLabel(tr("Team ID (선택)"), 12, QFont::DemiBold, VeskColor::ink, owner));
    auto *teamText = new VeskLabel(tr("Apple Developer › 계정 › 멤버십 세부 사항의 「팀 ID」 (영문·숫자 10자리) 입니다. 비워 두면 키를 저장할 때 "
                                      "Apple 에서 읽어 채웁니다."),
                                   11.5, QFont::Normal, VeskColor::inkSecondary, owner);
    teamText->setWrap(true);
    team->addWidget(teamText);
    column->addLayout(team);
    auto *links = new QHBoxLayout;
    links->setSpacing(8);
    const std::pair<QString, std::pair<QString, QUrl>> pages[] = {
        {tr("App Store Connect 열기"), {QStringLiteral("arrow.up.right.square"), apiKeysPageURL()}},
        {tr("Team ID 확인"), {QStringLiteral("person.crop.rectangle"), accountPageURL()}}};
    for (const auto &[label, target] : pages) {
        auto *button = new VeskOutlineButton(label, false, 28, owner);
        button->setSymbol(target.first);
        button->setToolTip(target.second.toString().toHtmlEscaped());
        const QUrl url = target.second;
        QObject::connect(button, &QAbstractButton::clicked, button, [url] { QDesktopServices::openUrl(url); });
        links->addWidget(button);
    }
    links->addStretch(1);
    column->addLayout(links);
}

AppleAPIKeyGuide::AppleAPIKeyGuide(bool expanded, std::optional<AppleConnectCredentials> credentials, KeySetupCheck::Probes probes,
                                   QWidget *parent)
    : KeyGuide(expanded, {tr("API 키(.p8) 만드는 방법 · 값 위치"), steps(), &AppleAPIKeyGuide::addClosing}, std::move(probes),
               parent),
      m_credentials(std::move(credentials)) {
    showSource();
}

std::optional<KeySetupCheck::Source> AppleAPIKeyGuide::currentSource() const {
    if (!m_credentials)
        return std::nullopt;
    return KeySetupCheck::AppleKey{m_credentials->issuerID, m_credentials->keyID, m_credentials->keyPath, m_credentials->keyBookmark,
                                   m_credentials->label};
}

void AppleAPIKeyGuide::setCredentials(const std::optional<AppleConnectCredentials> &credentials) {
    m_credentials = credentials;
    showSource();
}
