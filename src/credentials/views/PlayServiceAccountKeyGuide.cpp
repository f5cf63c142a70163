#include "credentials/views/PlayServiceAccountKeyGuide.h"

#include "base/DateText.h"
#include "credentials/KeySetupChecker.h"
#include "credentials/views/KeySetupCheckViews.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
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
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("PlayServiceAccountKeyGuide", text); }

constexpr int stepCount = 6;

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

class ClickArea : public QWidget {
public:
    ClickArea(std::function<void()> onClick, QWidget *parent) : QWidget(parent), m_onClick(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick)
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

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

PlayServiceAccountKeyGuide::PlayServiceAccountKeyGuide(bool expanded, std::optional<CheckKey> checkKey,
                                                       KeySetupCheck::Probes probes, QWidget *parent)
    : QWidget(parent), m_expanded(expanded), m_key(std::move(checkKey)),
      m_checker(new KeySetupChecker(std::move(probes), this)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new ClickArea([this] { setExpanded(!m_expanded); }, this);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 10, 12, 10);
    headerRow->setSpacing(8);
    headerRow->addWidget(new VeskSymbolView(QStringLiteral("questionmark.circle"), 13, QFont::Medium, VeskColor::accent, true,
                                            1.15, header));
    // The title wraps rather than widen the guide: the guide keeps to the column it is given.
    auto *title = new VeskLabel(tr("서비스 계정 키 만드는 방법 · 권한 위치"), 12.5, QFont::DemiBold, VeskColor::ink, header);
    title->setWrap(true);
    headerRow->addWidget(title, 1);
    headerRow->addSpacing(8);
    m_headerCount = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkSecondary, header);
    headerRow->addWidget(m_headerCount);
    auto *chevron = new KeyGuideChevron(11, VeskColor::inkSecondary, header);
    m_chevron = chevron;
    headerRow->addWidget(chevron);
    column->addWidget(header);

    m_body = new QWidget(this);
    auto *bodyColumn = new QVBoxLayout(m_body);
    bodyColumn->setContentsMargins(12, 12, 12, 12);
    bodyColumn->setSpacing(12);
    auto divider = [](QWidget *parent) {
        auto *line = new QWidget(parent);
        line->setFixedHeight(1);
        line->setAutoFillBackground(false);
        VeskStyle::follow(line, [line] {
            line->setStyleSheet(QStringLiteral("background:%1").arg(VeskPalette::hairline().name(QColor::HexArgb)));
        });
        return line;
    };
    column->addWidget(divider(this));
    if (m_key) {
        auto *check = new QVBoxLayout;
        check->setSpacing(8);
        auto *packageRow = new QHBoxLayout;
        packageRow->setSpacing(8);
        packageRow->addWidget(new VeskLabel(tr("패키지 이름"), 12, QFont::DemiBold, VeskColor::ink, m_body));
        m_packageField = new QLineEdit(m_body);
        m_packageField->setPlaceholderText(QStringLiteral("com.example.app"));
        auto *packageChrome = new VeskFieldChrome(m_packageField, false, m_body);
        packageChrome->setMaximumWidth(280);
        packageRow->addWidget(packageChrome);
        packageRow->addStretch(1);
        check->addLayout(packageRow);
        m_bar = new KeySetupCheckBar(*m_checker, *currentSource(), stepCount, m_body);
        check->addWidget(m_bar);
        bodyColumn->addLayout(check);
        bodyColumn->addWidget(divider(m_body));
        connect(m_packageField, &QLineEdit::textEdited, this, [this](const QString &text) {
            if (m_key->packageSet)
                m_key->packageSet(text);
            else
                m_packageText = text;
            const auto source = currentSource();
            m_bar->setSource(*source);
            m_checker->setSource(source);
        });
    }
    auto *hint = new VeskLabel(tr("단계를 누르면 자세한 설명과 바로 가는 버튼이 펼쳐집니다."), 11, QFont::Normal,
                               VeskColor::inkTertiary, m_body);
    hint->setWrap(true);
    bodyColumn->addWidget(hint);
    auto *stepsColumn = new QVBoxLayout;
    stepsColumn->setSpacing(2);
    const KeyGuideStepRow::Binding binding{[this] { return m_selectedStep; },
                                           [this](std::optional<int> step) { m_selectedStep = step; }};
    for (const Step &step : steps()) {
        auto *row = new KeyGuideStepRow(step.number, step.title, step.summary, step.detail, step.link, step.linkTitle,
                                        std::nullopt, binding, m_body);
        connect(row, &KeyGuideStepRow::expandedStepChanged, this, [this] {
            for (KeyGuideStepRow *r : std::as_const(m_rows))
                r->sync();
        });
        m_rows << row;
        stepsColumn->addWidget(row);
    }
    bodyColumn->addLayout(stepsColumn);
    bodyColumn->addWidget(divider(m_body));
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
        bodyColumn->addWidget(new VeskNotice(note.text, note.tone, m_body));
    auto *official = new VeskOutlineButton(tr("공식 안내 보기"), false, 28, m_body);
    official->setSymbol(QStringLiteral("arrow.up.right.square"));
    official->setToolTip(gettingStartedURL().toString().toHtmlEscaped());
    connect(official, &QAbstractButton::clicked, this, [] { QDesktopServices::openUrl(gettingStartedURL()); });
    bodyColumn->addWidget(official, 0, Qt::AlignLeft);
    column->addWidget(m_body);

    connect(m_checker, &KeySetupChecker::changed, this, &PlayServiceAccountKeyGuide::applyReport);
    setExpanded(m_expanded);
    applyReport();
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

void PlayServiceAccountKeyGuide::setExpanded(bool expanded) {
    const bool changed = expanded != m_expanded;
    m_expanded = expanded;
    m_body->setVisible(expanded);
    // The divider under the header goes with the body.
    if (auto *line = layout()->itemAt(1) ? layout()->itemAt(1)->widget() : nullptr)
        line->setVisible(expanded);
    static_cast<KeyGuideChevron *>(m_chevron)->setOpen(expanded);
    if (changed)
        emit expandedChanged(expanded);
}

void PlayServiceAccountKeyGuide::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_key && !m_didPrefill) {
        m_didPrefill = true;
        if (!m_key->packageGet)
            m_packageText = m_key->packageName;
    }
    if (m_packageField && m_packageField->text() != packageText())
        m_packageField->setText(packageText());
    if (m_key) {
        m_bar->setSource(*currentSource());
        m_checker->setSource(currentSource());
    }
}

void PlayServiceAccountKeyGuide::applyReport() {
    const auto &report = m_checker->report();
    m_headerCount->setVisible(report.has_value());
    if (report) {
        const int passed = report->passedCount();
        m_headerCount->setText(tr("%n단계 중 %1단계 확인됨", nullptr, stepCount).arg(passed));
        m_headerCount->setColor(passed == stepCount ? VeskColor::ok : VeskColor::inkSecondary);
    }
    for (KeyGuideStepRow *row : std::as_const(m_rows)) {
        std::optional<KeySetupCheck::State> state;
        if (report && report->steps.contains(row->number()))
            state = report->steps.value(row->number());
        row->setStatus(state);
    }
    // A new finished check opens the first step that needs attention.
    if (report && (!m_lastReportTime || *m_lastReportTime != report->checkedAt)) {
        m_lastReportTime = report->checkedAt;
        for (auto it = report->steps.cbegin(); it != report->steps.cend(); ++it) {
            if (report->hasProblem(it.key())) {
                m_selectedStep = it.key();
                break;
            }
        }
        for (KeyGuideStepRow *row : std::as_const(m_rows))
            row->sync();
        if (m_key && m_key->onReport)
            m_key->onReport(*report);
    }
}

void PlayServiceAccountKeyGuide::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    VeskStyle::fillAndStroke(p, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10), VeskPalette::canvas(),
                             VeskPalette::hairline());
}
