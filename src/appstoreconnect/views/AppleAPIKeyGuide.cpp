#include "appstoreconnect/views/AppleAPIKeyGuide.h"

#include "credentials/KeySetupChecker.h"
#include "credentials/views/KeySetupCheckViews.h"
#include "kit/VeskPalette.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskPressable.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {


constexpr int stepCount = 5;

// The header: a click anywhere on it opens or closes the guide.
class HeaderButton : public QWidget {
public:
    HeaderButton(std::function<void()> onClick, QWidget *parent) : QWidget(parent), m_onClick(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        VeskPressable::apply(this, QString(), [this] { m_onClick(); });
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

QWidget *divider(QWidget *parent) {
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    VeskStyle::follow(line, [line] {
        line->setStyleSheet(QStringLiteral("background:%1").arg(VeskPalette::hairline().name(QColor::HexArgb)));
    });
    return line;
}

QString webHost() { return QStringLiteral("appstoreconnect.apple.com"); }

} // namespace

QUrl AppleAPIKeyGuide::apiKeysPageURL() { return QUrl(QStringLiteral("https://") + webHost() + QStringLiteral("/access/integrations/api")); }
QUrl AppleAPIKeyGuide::accountPageURL() { return QUrl(QStringLiteral("https://developer.apple.com/account")); }

const QList<AppleAPIKeyGuide::Step> &AppleAPIKeyGuide::steps() {
    static const QList<Step> table{
        {tr("App Store Connect 에 로그인"), tr("%1 → Account Holder 또는 Admin 계정으로 로그인").arg(webHost()),
         tr("Account Holder 또는 Admin 역할의 계정이 필요합니다. 아래 「App Store Connect 열기」 로 키 화면에 바로 갈 수 있습니다."),
         apiKeysPageURL(), tr("App Store Connect 열기")},
        {tr("사용자 및 액세스 › 통합 › App Store Connect API"), tr("사용자 및 액세스 › 통합 › App Store Connect API → 「팀 키」 열기"),
         tr("위쪽 「통합(Integrations)」 탭에서 왼쪽 목록의 「App Store Connect API」 를 고르고 「팀 키(Team Keys)」 를 엽니다. ") +
             tr("처음이라면 Account Holder 가 「액세스 요청」 을 한 번 해야 키를 만들 수 있습니다."),
         apiKeysPageURL(), tr("API 키 화면 열기")},
        {tr("키 생성 (+ 또는 「API 키 생성」)"), tr("팀 키 › 「+」(API 키 생성) → 이름 입력 · 역할 「Admin」 → 「생성」"),
         tr("이름은 알아보기 쉽게(예: Dovenrik) 적고, 액세스 역할은 「Admin」 을 고르세요. ") +
             tr("프로파일 조회에는 보통 Admin 이 필요하고, App Store 업로드만 할 키라면 App Manager 도 됩니다."),
         std::nullopt, std::nullopt},
        {tr(".p8 파일 내려받기"), tr("새 키 줄 › 「API 키 다운로드」 → AuthKey_<Key ID>.p8 저장 (한 번만 받을 수 있음)"),
         tr("목록의 새 키 줄에서 「API 키 다운로드」 를 누르면 AuthKey_<Key ID>.p8 파일을 받습니다. ") +
             tr("이 파일은 **한 번만** 받을 수 있으니 안전한 곳에 보관하세요. 잃어버리면 키를 폐기하고 새로 만들어야 합니다."),
         std::nullopt, std::nullopt},
        {tr("Issuer ID · Key ID 복사"), tr("팀 키 목록 위의 Issuer ID · 키 줄의 Key ID 복사 → 이 화면에 입력하고 .p8 고르기"),
         tr("Issuer ID 는 팀 키 목록 **위쪽**에 있고(「복사」 버튼), Key ID 는 목록에서 키 이름 옆 열에 있습니다. ") +
             tr("Key ID 는 .p8 파일 이름(AuthKey_ 뒤)과 같아서, 파일을 고르면 자동으로 채워집니다."),
         std::nullopt, std::nullopt},
    };
    return table;
}

AppleAPIKeyGuide::AppleAPIKeyGuide(bool expanded, std::optional<AppleConnectCredentials> credentials, KeySetupCheck::Probes probes,
                                   QWidget *parent)
    : QWidget(parent), m_expanded(expanded), m_credentials(std::move(credentials)),
      m_checker(new KeySetupChecker(std::move(probes), this)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new HeaderButton([this] { setExpanded(!m_expanded); }, this);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 10, 12, 10);
    headerRow->setSpacing(8);
    headerRow->addWidget(new VeskSymbolView(QStringLiteral("questionmark.circle"), 13, QFont::Medium, VeskColor::accent, true, 1.15, header));
    auto *title = new VeskLabel(tr("API 키(.p8) 만드는 방법 · 값 위치"), 12.5, QFont::DemiBold, VeskColor::ink, header);
    title->setWrap(true);
    headerRow->addWidget(title, 1);
    headerRow->addSpacing(8);
    m_headerCount = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkSecondary, header);
    headerRow->addWidget(m_headerCount);
    m_chevron = new KeyGuideChevron(11, VeskColor::inkSecondary, header);
    headerRow->addWidget(m_chevron);
    column->addWidget(header);
    m_divider = divider(this);
    column->addWidget(m_divider);

    m_body = new QWidget(this);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(12);
    m_checkArea = new QWidget(m_body);
    auto *check = new QVBoxLayout(m_checkArea);
    check->setContentsMargins(0, 0, 0, 0);
    check->setSpacing(12);
    body->addWidget(m_checkArea);
    auto *hint = new VeskLabel(tr("단계를 누르면 자세한 설명과 바로 가는 버튼이 펼쳐집니다."), 11, QFont::Normal, VeskColor::inkTertiary, m_body);
    hint->setWrap(true);
    body->addWidget(hint);
    auto *stepsColumn = new QVBoxLayout;
    stepsColumn->setSpacing(2);
    const KeyGuideStepRow::Binding binding{[this] { return m_expandedStep; }, [this](std::optional<int> step) { m_expandedStep = step; }};
    for (qsizetype i = 0; i < steps().size(); ++i) {
        const Step &step = steps()[i];
        auto *row = new KeyGuideStepRow(int(i + 1), step.title, step.summary, step.detail, step.link, step.linkTitle, std::nullopt,
                                        binding, m_body);
        connect(row, &KeyGuideStepRow::expandedStepChanged, this, [this] {
            for (KeyGuideStepRow *r : std::as_const(m_rows))
                r->sync();
        });
        m_rows << row;
        stepsColumn->addWidget(row);
    }
    body->addLayout(stepsColumn);
    body->addWidget(new VeskNotice(tr("개인 키(Individual Keys)가 아니라 팀 키(Team Keys)를 쓰세요. 개인 키로는 App Store 업로드(altool)를 할 수 없습니다."),
                                   VeskTone::warn, m_body));
    auto *team = new QVBoxLayout;
    team->setSpacing(4);
    team->addWidget(new VeskLabel(tr("Team ID (선택)"), 12, QFont::DemiBold, VeskColor::ink, m_body));
    auto *teamText = new VeskLabel(tr("Apple Developer › 계정 › 멤버십 세부 사항의 「팀 ID」 (영문·숫자 10자리) 입니다. 비워 두면 키를 저장할 때 "
                                      "Apple 에서 읽어 채웁니다."),
                                   11.5, QFont::Normal, VeskColor::inkSecondary, m_body);
    teamText->setWrap(true);
    team->addWidget(teamText);
    body->addLayout(team);
    auto *links = new QHBoxLayout;
    links->setSpacing(8);
    const std::pair<QString, std::pair<QString, QUrl>> pages[] = {
        {tr("App Store Connect 열기"), {QStringLiteral("arrow.up.right.square"), apiKeysPageURL()}},
        {tr("Team ID 확인"), {QStringLiteral("person.crop.rectangle"), accountPageURL()}}};
    for (const auto &[label, target] : pages) {
        auto *button = new VeskOutlineButton(label, false, 28, m_body);
        button->setSymbol(target.first);
        button->setToolTip(target.second.toString().toHtmlEscaped());
        const QUrl url = target.second;
        connect(button, &QAbstractButton::clicked, this, [url] { QDesktopServices::openUrl(url); });
        links->addWidget(button);
    }
    links->addStretch(1);
    body->addLayout(links);
    column->addWidget(m_body);

    connect(m_checker, &KeySetupChecker::changed, this, &AppleAPIKeyGuide::applyReport);
    setCredentials(m_credentials);
    setExpanded(m_expanded);
    applyReport();
}

std::optional<KeySetupCheck::Source> AppleAPIKeyGuide::source() const {
    if (!m_credentials)
        return std::nullopt;
    return KeySetupCheck::AppleKey{m_credentials->issuerID, m_credentials->keyID, m_credentials->keyPath, m_credentials->keyBookmark,
                                   m_credentials->label};
}

void AppleAPIKeyGuide::setCredentials(const std::optional<AppleConnectCredentials> &credentials) {
    m_credentials = credentials;
    const auto current = source();
    if (current && !m_bar) {
        auto *check = static_cast<QVBoxLayout *>(m_checkArea->layout());
        m_bar = new KeySetupCheckBar(*m_checker, *current, stepCount, m_checkArea);
        check->addWidget(m_bar);
        check->addWidget(divider(m_checkArea));
    }
    if (current)
        m_bar->setSource(*current);
    m_checkArea->setVisible(current.has_value());
    m_checker->setSource(current);
}

void AppleAPIKeyGuide::setExpanded(bool expanded) {
    const bool changed = expanded != m_expanded;
    m_expanded = expanded;
    m_body->setVisible(expanded);
    m_divider->setVisible(expanded);
    static_cast<KeyGuideChevron *>(m_chevron)->setOpen(expanded);
    if (changed)
        emit expandedChanged(expanded);
}

int AppleAPIKeyGuide::openMinimumWidth() {
    // A hidden body's layout is not run by the event loop, so its inner rows would still answer
    // for the text size they were last laid out at: run it here.
    if (m_body->isHidden())
        m_body->layout()->activate();
    return std::max(minimumSizeHint().width(), m_body->minimumSizeHint().width());
}

void AppleAPIKeyGuide::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    m_checker->setSource(source());
}

void AppleAPIKeyGuide::applyReport() {
    const auto &report = m_checker->report();
    m_headerCount->setVisible(report.has_value());
    if (report) {
        const int passed = report->passedCount();
        m_headerCount->setText(tr("%n단계 중 %1단계 확인됨", nullptr, stepCount).arg(passed));
        m_headerCount->setColor(passed == stepCount ? VeskColor::ok : VeskColor::inkSecondary);
    }
    for (KeyGuideStepRow *row : std::as_const(m_rows))
        row->setStatus(report && report->steps.contains(row->number()) ? std::optional(report->steps.value(row->number())) : std::nullopt);
    // A new finished check opens the first step that needs attention.
    if (report && (!m_lastReportTime || *m_lastReportTime != report->checkedAt)) {
        m_lastReportTime = report->checkedAt;
        for (auto it = report->steps.cbegin(); it != report->steps.cend(); ++it)
            if (report->hasProblem(it.key())) {
                m_expandedStep = it.key();
                break;
            }
        for (KeyGuideStepRow *row : std::as_const(m_rows))
            row->sync();
    }
}

void AppleAPIKeyGuide::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    VeskStyle::fillAndStroke(p, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10), VeskPalette::canvas(),
                             VeskPalette::hairline());
}
