#include "credentials/views/KeySetupCheckViews.h"

#include "base/DateText.h"
#include "credentials/KeySetupChecker.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskForm.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskTextSelection.h"

#include <QCoreApplication>
#include <cmath>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTransform>
#include <QVBoxLayout>

namespace {

struct KeySetupCheckViewsTexts {
    Q_DECLARE_TR_FUNCTIONS(KeySetupCheckBar)
};

using Kind = KeySetupCheck::State::Kind;

VeskTone toneOf(const KeySetupCheck::State &state) {
    switch (state.kind) {
    case Kind::ok: return VeskTone::ok;
    case Kind::failed: return VeskTone::bad;
    case Kind::warning: return VeskTone::warn;
    default: return VeskTone::neutral;
    }
}

VeskColor colorOf(const KeySetupCheck::State &state) {
    switch (state.kind) {
    case Kind::ok: return VeskColor::ok;
    case Kind::failed: return VeskColor::bad;
    case Kind::warning: return VeskColor::warn;
    default: return VeskColor::inkTertiary;
    }
}

} // namespace

KeyGuideChevron::KeyGuideChevron(double points, VeskColor color, QWidget *parent)
    : QWidget(parent), m_points(points), m_color(color) {
    const int side = int(std::ceil(points)) + 2;
    setFixedSize(side, side + 2);
}

void KeyGuideChevron::setOpen(bool open) {
    m_open = open;
    update();
}

void KeyGuideChevron::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, 3 + m_points / 2);
    if (m_open)
        p.rotate(90); // a quarter turn clockwise while open
    const double half = m_points / 2;
    VeskSymbol::paint(p, QStringLiteral("chevron.right"), QRectF(-half, -half, m_points, m_points), VeskPalette::resolve(m_color),
                      QFont::DemiBold);
}

QWidget *keyGuideDivider(QWidget *parent) {
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    VeskStyle::follow(line, [line] {
        line->setStyleSheet(QStringLiteral("background:%1").arg(VeskPalette::hairline().name(QColor::HexArgb)));
    });
    return line;
}

QLabel *keyGuideRichLabel(const QString &html, double points, VeskColor color, QWidget *parent) {
    auto *label = new QLabel(html, parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    VeskStyle::follow(label, [label, points, color] {
        label->setFont(VeskFont::scaled(points));
        VeskStyle::setTextColor(label, VeskPalette::resolve(color));
    });
    return label;
}

QString KeySetupCheckText::text(const KeySetupCheck::State &state) {
    switch (state.kind) {
    case Kind::ok:
        return state.text.isEmpty() ? KeySetupCheckViewsTexts::tr("확인됨")
                                    : KeySetupCheckViewsTexts::tr("확인됨 · %1").arg(state.text);
    case Kind::failed:
    case Kind::warning: return state.text;
    case Kind::notCheckable:
        return state.text.isEmpty() ? KeySetupCheckViewsTexts::tr("점검으로는 알 수 없는 단계입니다.") : state.text;
    case Kind::waiting:
        return KeySetupCheckViewsTexts::tr("앞 단계를 먼저 마치면 확인합니다.");
    }
    return {};
}

QString keyGuideMarkdown(const QString &text) {
    QString html = text.toHtmlEscaped();
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    static const QRegularExpression code(QStringLiteral("`([^`]+)`"));
    html.replace(bold, QStringLiteral("<b>\\1</b>"));
    html.replace(code, QStringLiteral("<code>\\1</code>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return html;
}

// --- KeySetupCheckBar ---

KeySetupCheckBar::KeySetupCheckBar(KeySetupChecker &checker, KeySetupCheck::Source source, int stepCount, QWidget *parent)
    : QWidget(parent), m_checker(&checker), m_source(std::move(source)), m_stepCount(stepCount) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    m_button = new VeskFilledButton(tr("연결 점검"), 28, this);
    m_button->setSymbol(QStringLiteral("checklist"));
    m_button->setToolTip(tr("등록한 키로 Google · Apple 에 실제로 요청해 보고 단계마다 끝났는지 표시합니다. 아무것도 바꾸지 "
                            "않습니다.")
                             .toHtmlEscaped());
    m_hint = new VeskLabel(tr("단계를 다 따라 했다면 눌러서 확인하세요."), 11.5, QFont::Normal, VeskColor::inkSecondary, this);
    m_count = new VeskLabel(QString(), 12, QFont::DemiBold, VeskColor::ink, this);
    m_time = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, this);
    row->addWidget(m_button);
    row->addWidget(m_hint);
    row->addWidget(m_count);
    row->addWidget(m_time);
    row->addStretch(1);
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (m_checker)
            m_checker->run(m_source);
    });
    connect(&checker, &KeySetupChecker::changed, this, &KeySetupCheckBar::refresh);
    refresh();
}

void KeySetupCheckBar::refresh() {
    const bool checking = m_checker && m_checker->isChecking();
    const auto report = m_checker ? m_checker->report() : std::nullopt;
    m_button->setText(checking ? tr("점검하는 중…") : tr("연결 점검"));
    m_button->setSymbol(checking ? QStringLiteral("arrow.clockwise") : QStringLiteral("checklist"));
    m_button->setEnabled(!checking);
    m_hint->setVisible(!report && !checking);
    m_count->setVisible(report.has_value());
    m_time->setVisible(report.has_value());
    if (report) {
        const int passed = report->passedCount();
        m_count->setText(tr("%n단계 중 %1단계 확인됨", nullptr, m_stepCount).arg(passed));
        m_count->setColor(passed == m_stepCount ? VeskColor::ok : VeskColor::ink);
        m_time->setText(DateText::shortTime(report->checkedAt.toLocalTime().time()));
    }
    // A check that ends says how far it got, wherever the focus waited meanwhile.
    if (m_wasChecking && !checking && report)
        VeskAccessible::announce(this, m_count->text());
    m_wasChecking = checking;
}

// --- KeySetupStepStatus ---

KeySetupStepStatus::KeySetupStepStatus(KeySetupCheck::State state, QWidget *parent) : QWidget(parent), m_state(std::move(state)) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(6);
    auto *icon = new VeskStatusIcon(toneOf(m_state), 12, this);
    row->addWidget(icon, 0, Qt::AlignTop);
    m_text = new VeskSelectableText(KeySetupCheckText::text(m_state), 11.5, QFont::Medium, colorOf(m_state), this);
    row->addWidget(m_text, 1);
}

QString KeySetupStepStatus::shownText() const { return m_text->text(); }

void KeySetupStepStatus::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(VeskPalette::resolve(colorOf(m_state), 0.08));
    p.drawPath(VeskStyle::rounded(QRectF(rect()), 6));
}

// --- KeyGuideStepRow ---

KeyGuideStepRow::KeyGuideStepRow(int number, QString title, QString summary, QString detail, std::optional<QUrl> link,
                                 std::optional<QString> linkTitle, std::optional<KeySetupCheck::State> status,
                                 Binding expandedStep, QWidget *parent)
    : QWidget(parent), m_number(number), m_status(std::move(status)), m_binding(std::move(expandedStep)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new VeskClickField([this] { clickHeader(); }, this, VeskClickField::Look::bare);
    m_header->setAccessibleName(title);
    m_headerLayout = new QHBoxLayout(m_header);
    m_headerLayout->setContentsMargins(10, 9, 10, 9);
    m_headerLayout->setSpacing(10);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto *titleLabel = new VeskLabel(title, 12.5, QFont::DemiBold, VeskColor::ink, m_header);
    titleLabel->setWrap(true);
    // Summaries carry no marks, so the kit's wrapping label shows them.
    auto *summaryLabel = new VeskLabel(QString(summary).remove(QStringLiteral("**")), 11.5, QFont::Normal, VeskColor::inkSecondary,
                                       m_header);
    summaryLabel->setWrap(true);
    texts->addWidget(titleLabel);
    texts->addWidget(summaryLabel);
    m_headerLayout->addSpacing(18); // the badge goes in front, see rebuildBadge
    m_headerLayout->addLayout(texts, 1);
    m_headerLayout->addSpacing(6);
    auto *chevron = new KeyGuideChevron(10, VeskColor::inkTertiary, m_header);
    m_chevron = chevron;
    m_headerLayout->addWidget(chevron, 0, Qt::AlignTop);
    column->addWidget(m_header);

    m_body = new QWidget(this);
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(38, 0, 10, 10);
    m_bodyLayout->setSpacing(8);
    auto *detailLabel = keyGuideRichLabel(keyGuideMarkdown(detail), 11.5, VeskColor::ink, m_body);
    detailLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_bodyLayout->addWidget(detailLabel);
    if (link && linkTitle) {
        auto *button = new VeskOutlineButton(*linkTitle, false, 26, m_body);
        button->setSymbol(QStringLiteral("arrow.up.right.square"));
        button->setToolTip(link->toString().toHtmlEscaped());
        const QUrl target = *link;
        connect(button, &QAbstractButton::clicked, this, [target] { QDesktopServices::openUrl(target); });
        m_linkButton = button;
        m_bodyLayout->addWidget(button, 0, Qt::AlignLeft);
    }
    column->addWidget(m_body);
    rebuildBadge();
    setStatus(m_status);
    sync();
}

bool KeyGuideStepRow::isOpen() const {
    const auto open = m_binding.get ? m_binding.get() : std::nullopt;
    return open && *open == m_number;
}

void KeyGuideStepRow::sync() {
    const bool open = isOpen();
    m_body->setVisible(open);
    static_cast<KeyGuideChevron *>(m_chevron)->setOpen(open);
    update();
}

void KeyGuideStepRow::clickHeader() {
    if (m_binding.set)
        m_binding.set(isOpen() ? std::nullopt : std::optional<int>(m_number));
    emit expandedStepChanged();
}

void KeyGuideStepRow::setStatus(std::optional<KeySetupCheck::State> status) {
    m_status = std::move(status);
    rebuildBadge();
    delete m_statusView;
    m_statusView = nullptr;
    if (m_status) {
        m_statusView = new KeySetupStepStatus(*m_status, m_body);
        m_bodyLayout->insertWidget(1, m_statusView);
    }
}

void KeyGuideStepRow::rebuildBadge() {
    delete m_badge;
    const bool symbol = m_status && (m_status->kind == Kind::ok || m_status->kind == Kind::failed || m_status->kind == Kind::warning);
    if (symbol)
        m_badge = new VeskStatusIcon(toneOf(*m_status), 18, m_header);
    else
        m_badge = new VeskNumberBadge(QLocale().toString(m_number), {11, QFont::Bold, false, VeskColor::accentSoft, VeskColor::accent},
                                      18, m_header);
    // Replaces the spacer or the previous badge in front of the texts.
    QLayoutItem *first = m_headerLayout->itemAt(0);
    if (first && first->spacerItem())
        delete m_headerLayout->takeAt(0);
    m_headerLayout->insertWidget(0, m_badge, 0, Qt::AlignTop);
}

void KeyGuideStepRow::paintEvent(QPaintEvent *) {
    if (!isOpen())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8);
    p.fillPath(shape, VeskPalette::surface());
    p.setPen(QPen(VeskPalette::hairline(), 1));
    p.drawPath(shape);
}
