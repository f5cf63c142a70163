#include "credentials/views/PlayServiceAccountKeyGuide.h"

#include "base/DateText.h"
#include "credentials/views/KeySetupCheckViews.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/FieldLength.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("PlayServiceAccountKeyGuide", text); }

QString permissionList() {
    const struct {
        const char *korean;
        const char *console;
    } rows[] = {
        {QT_TRANSLATE_NOOP("PlayServiceAccountKeyGuide", "앱 정보 보기(읽기 전용)"), "View app information (read-only)"},
        {QT_TRANSLATE_NOOP("PlayServiceAccountKeyGuide", "앱 정보 관리"), "Manage store presence"},
        {QT_TRANSLATE_NOOP("PlayServiceAccountKeyGuide", "앱을 테스트 트랙으로 출시"), "Release apps to testing tracks"},
        {QT_TRANSLATE_NOOP("PlayServiceAccountKeyGuide", "프로덕션으로 출시, 기기 제외, Play 앱 서명 사용"),
         "Release to production, exclude devices, and use Play App Signing"},
        {QT_TRANSLATE_NOOP("PlayServiceAccountKeyGuide", "리뷰에 답하기"), "Reply to reviews"},
    };
    QString list;
    for (const auto &row : rows) {
        const QString korean = tr(row.korean);
        const QString console = QLatin1String(row.console);
        list += QStringLiteral("\n• ") + (korean == console ? console : korean + QStringLiteral(" — ") + console);
    }
    return list;
}

} // namespace

QUrl PlayServiceAccountKeyGuide::gettingStartedURL() {
    return QUrl(QStringLiteral("https://developers.google.com/android-publisher/getting_started"));
}

const QList<PlayServiceAccountKeyGuide::Step> &PlayServiceAccountKeyGuide::steps() {
    static const QList<Step> table = [] {
        return QList<Step>{
            {1, tr("Google Cloud 프로젝트 만들기"), tr("Google Cloud 콘솔 › 「프로젝트 만들기」 → 이름 정하고 「만들기」"),
             tr("계정은 Google Workspace 가 아니라 개인 Gmail 로 해도 됩니다. 「프로젝트 만들기」 화면에서 이름(예: "
                "vesk-play)을 정하고 만들면 됩니다."),
             QUrl(QStringLiteral("https://console.cloud.google.com/projectcreate")), tr("프로젝트 만들기 열기")},
            {2, tr("Google Play Android Developer API 사용 설정"),
             tr("Cloud 콘솔 › API 라이브러리 › Google Play Android Developer API → 「사용」"),
             tr("위에서 만든 프로젝트를 고른 뒤, Google Play Android Developer API 를 「사용 설정」 으로 바꿉니다. 이게 켜져 "
                "있어야 뒤 단계가 먹힙니다."),
             QUrl(QStringLiteral("https://console.cloud.google.com/apis/library/androidpublisher.googleapis.com")),
             tr("API 사용 설정 열기")},
            {3, tr("서비스 계정 만들기 → 키 형식 JSON 으로 받기"),
             tr("Cloud 콘솔 › IAM 및 관리자 › 서비스 계정 → 계정 만들기 → 「키」 탭 › 키 추가 › JSON"),
             tr("「서비스 계정」 에서 하나 만들고(설명: Dovenrik Play), 그 계정을 열면 「키」 탭에서 「키 추가 › JSON」 을 "
                "누릅니다. ") +
                 QStringLiteral("\u26A0\uFE0F ") +
                 tr("%1 이후 만들어진 Workspace 조직은 `iam.disableServiceAccountKeyCreation` 정책 때문에 키 생성이 "
                    "막혀 있을 수 있습니다 — 조직 관리자에게 정책부터 풀어 달라고 해야 합니다.")
                     .arg(DateText::dayInText(QDate(2024, 5, 3))),
             QUrl(QStringLiteral("https://console.cloud.google.com/iam-admin/serviceaccounts")), tr("서비스 계정 열기")},
            {4, tr("Play Console 에 초대하고 권한 주기"),
             tr("Play Console › 사용자 및 권한 › 새 사용자 초대 → 서비스 계정 이메일 + 앱 권한"),
             tr("Play Console › 「사용자 및 권한」 › 「새 사용자 초대」 에 서비스 계정의 이메일을 초대합니다. 이메일이 아니라 "
                "**계정 이름** 을 넣어도 됩니다. ") +
                 tr("앱 단위 권한(Scope)으로는 쓰는 기능에 맞는 것만 고릅니다: ") + permissionList(),
             QUrl(QStringLiteral("https://play.google.com/console/users-and-permissions")), tr("사용자 및 권한 열기")},
            {5, tr("앱은 Play Console 에서 먼저 만들고 첫 AAB 를 직접 올리기"), tr("Play Console › 앱 만들기 → 첫 AAB 를 직접 업로드"),
             tr("이 API 는 앱이 Play 에 **이미 한 번** 올라간 상태여야 다룰 수 있습니다. 패키지 이름을 이 화면에서 새로 만들 수는 "
                "없으니, Play Console 에서 앱을 만들고 첫 AAB 를 직접 한 번 올린 뒤에 여기로 옵니다."),
             QUrl(QStringLiteral("https://play.google.com/console")), tr("Play Console 열기")},
            {6, tr("여기서 패키지 이름을 넣고 JSON 키 고르기"), tr("이 화면 → 패키지 이름 입력 · 받은 JSON 키 고르기"),
             tr("패키지 이름은 「앱 빌드」 의 applicationId 와 같아야 합니다(예: %1). 그 아래에서 내려받은 .json 파일을 "
                "고르면 됩니다.")
                 .arg(QStringLiteral("com.example.app")),
             gettingStartedURL(), tr("공식 안내 보기")},
        };
    }();
    return table;
}

// Under the steps: what a new account must do first, what is no longer needed, how to keep the
// key, and the official guide.
void PlayServiceAccountKeyGuide::addClosing(QVBoxLayout *column, QWidget *owner) {
    column->addWidget(keyGuideDivider(owner));
    const struct {
        QString text;
        VeskTone tone;
    } notes[] = {
        {tr("%1 이후 만든 개인 계정은 프로덕션에 올리기 전에 닫힌 테스트를 12명 이상에게 14일 연속 공개해야 합니다.")
             .arg(DateText::dayInText(QDate(2023, 11, 13))),
         VeskTone::warn},
        {tr("Play Console 과 Cloud 프로젝트를 서로 연결하는 단계는 이제 필요 없습니다. 위 순서만 따라가면 됩니다."),
         VeskTone::neutral},
        {tr("키 파일은 비밀입니다. 팀에 공유하거나 저장소에 커밋하지 마세요 — 잃어버리면 폐기하고 새로 만들어야 합니다."),
         VeskTone::warn},
    };
    for (const auto &note : notes)
        column->addWidget(new VeskNotice(note.text, note.tone, owner));
    auto *official = new VeskOutlineButton(tr("공식 안내 보기"), false, 28, owner);
    official->setSymbol(QStringLiteral("arrow.up.right.square"));
    official->setToolTip(gettingStartedURL().toString().toHtmlEscaped());
    QObject::connect(official, &QAbstractButton::clicked, official, [] { QDesktopServices::openUrl(gettingStartedURL()); });
    column->addWidget(official, 0, Qt::AlignLeft);
}

PlayServiceAccountKeyGuide::PlayServiceAccountKeyGuide(bool expanded, std::optional<CheckKey> checkKey,
                                                       KeySetupCheck::Probes probes, QWidget *parent)
    : KeyGuide(expanded, {tr("서비스 계정 키 만드는 방법 · 권한 위치"), steps(), &PlayServiceAccountKeyGuide::addClosing},
               std::move(probes), parent),
      m_key(std::move(checkKey)) {
    if (!m_key)
        return;
    auto *packageRow = new QHBoxLayout;
    packageRow->setSpacing(8);
    packageRow->addWidget(new VeskLabel(tr("패키지 이름"), 12, QFont::DemiBold, VeskColor::ink, body()));
    m_packageField = new QLineEdit(body());
    FieldLength::hold(m_packageField, FieldLength::name);
    m_packageField->setPlaceholderText(QStringLiteral("com.example.app"));
    m_packageField->setAccessibleName(tr("패키지 이름"));
    auto *packageChrome = new VeskFieldChrome(m_packageField, false, body());
    // Room for a long package name in the field's own text size.
    VeskStyle::follow(packageChrome, [packageChrome] {
        packageChrome->setMaximumWidth(VeskFont::lengthFor(VeskFont::scaled(13), 280, 13));
    });
    packageRow->addWidget(packageChrome);
    packageRow->addStretch(1);
    checkFields()->addLayout(packageRow);
    showSource();
    connect(m_packageField, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_key->packageSet)
            m_key->packageSet(text);
        else
            m_packageText = text;
        showSource();
    });
    connect(this, &KeyGuide::checked, this, [this](const KeySetupCheck::Report &report) {
        if (m_key->onReport)
            m_key->onReport(report);
    });
}

QString PlayServiceAccountKeyGuide::packageText() const {
    if (m_key && m_key->packageGet)
        return m_key->packageGet();
    return m_packageText;
}

std::optional<KeySetupCheck::Source> PlayServiceAccountKeyGuide::currentSource() const {
    if (!m_key)
        return std::nullopt;
    return KeySetupCheck::PlaySource{m_key->id, packageText(), m_key->loadAccount};
}

void PlayServiceAccountKeyGuide::showEvent(QShowEvent *event) {
    if (m_key && !m_didPrefill) {
        m_didPrefill = true;
        if (!m_key->packageGet)
            m_packageText = m_key->packageName;
    }
    if (m_packageField && m_packageField->text() != packageText())
        m_packageField->setText(packageText());
    KeyGuide::showEvent(event);
}
