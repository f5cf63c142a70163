#include "credentials/views/KeyGuide.h"

#include "credentials/KeySetupChecker.h"
#include "credentials/views/KeySetupCheckViews.h"
#include "kit/VeskPalette.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

KeyGuide::KeyGuide(bool expanded, Content content, KeySetupCheck::Probes probes, QWidget *parent)
    : QWidget(parent), m_expanded(expanded), m_stepCount(int(content.steps.size())),
      m_checker(new KeySetupChecker(std::move(probes), this)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new VeskClickField([this] { setExpanded(!m_expanded); }, this, VeskClickField::Look::bare);
    m_header->setAccessibleName(content.title);
    auto *headerRow = new QHBoxLayout(m_header);
    headerRow->setContentsMargins(12, 10, 12, 10);
    headerRow->setSpacing(8);
    headerRow->addWidget(new VeskSymbolView(QStringLiteral("questionmark.circle"), 13, QFont::Medium, VeskColor::accent,
                                            true, 1.15, m_header));
    // The title wraps rather than widen the guide: the guide keeps to the column it is given.
    auto *title = new VeskLabel(content.title, 12.5, QFont::DemiBold, VeskColor::ink, m_header);
    title->setWrap(true);
    headerRow->addWidget(title, 1);
    headerRow->addSpacing(8);
    m_headerCount = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkSecondary, m_header);
    headerRow->addWidget(m_headerCount);
    m_chevron = new KeyGuideChevron(11, VeskColor::inkSecondary, m_header);
    headerRow->addWidget(m_chevron);
    column->addWidget(m_header);
    m_divider = keyGuideDivider(this);
    column->addWidget(m_divider);

    m_body = new QWidget(this);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(12);
    // The check of the key shown: the store's fields and the check bar, then a divider. Hidden
    // while there is no key.
    m_checkArea = new QWidget(m_body);
    auto *check = new QVBoxLayout(m_checkArea);
    check->setContentsMargins(0, 0, 0, 0);
    check->setSpacing(12);
    m_checkFields = new QVBoxLayout;
    m_checkFields->setSpacing(8);
    check->addLayout(m_checkFields);
    check->addWidget(keyGuideDivider(m_checkArea));
    m_checkArea->hide();
    body->addWidget(m_checkArea);
    auto *hint = new VeskLabel(tr("단계를 누르면 자세한 설명과 바로 가는 버튼이 펼쳐집니다."), 11, QFont::Normal,
                               VeskColor::inkTertiary, m_body);
    hint->setWrap(true);
    body->addWidget(hint);
    auto *stepsColumn = new QVBoxLayout;
    stepsColumn->setSpacing(2);
    const KeyGuideStepRow::Binding binding{[this] { return m_expandedStep; },
                                           [this](std::optional<int> step) { m_expandedStep = step; }};
    for (const Step &step : std::as_const(content.steps)) {
        auto *row = new KeyGuideStepRow(step.number, step.title, step.summary, step.detail, step.link, step.linkTitle,
                                        std::nullopt, binding, m_body);
        connect(row, &KeyGuideStepRow::expandedStepChanged, this, [this] {
            for (KeyGuideStepRow *r : std::as_const(m_rows))
                r->sync();
        });
        m_rows << row;
        stepsColumn->addWidget(row);
    }
    body->addLayout(stepsColumn);
    if (content.closing)
        content.closing(body, m_body);
    column->addWidget(m_body);

    connect(m_checker, &KeySetupChecker::changed, this, &KeyGuide::applyReport);
    setExpanded(m_expanded);
    applyReport();
}

QVBoxLayout *KeyGuide::checkFields() { return m_checkFields; }

void KeyGuide::showSource() {
    const std::optional<KeySetupCheck::Source> current = currentSource();
    if (current && !m_bar) {
        m_bar = new KeySetupCheckBar(*m_checker, *current, m_stepCount, m_checkArea);
        m_checkFields->addWidget(m_bar);
    }
    if (current)
        m_bar->setSource(*current);
    m_checkArea->setVisible(current.has_value());
    m_checker->setSource(current);
}

void KeyGuide::setExpanded(bool expanded) {
    const bool changed = expanded != m_expanded;
    m_expanded = expanded;
    m_body->setVisible(expanded);
    m_divider->setVisible(expanded);
    static_cast<KeyGuideChevron *>(m_chevron)->setOpen(expanded);
    if (changed)
        emit expandedChanged(expanded);
}

int KeyGuide::openMinimumWidth() {
    // A hidden body's layout is not run by the event loop, so its inner rows would still answer
    // for the text size they were last laid out at: run it here.
    if (m_body->isHidden())
        m_body->layout()->activate();
    return std::max(minimumSizeHint().width(), m_body->minimumSizeHint().width());
}

void KeyGuide::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    showSource();
}

void KeyGuide::applyReport() {
    const auto &report = m_checker->report();
    m_headerCount->setVisible(report.has_value());
    if (report) {
        const int passed = report->passedCount();
        m_headerCount->setText(tr("%n단계 중 %1단계 확인됨", nullptr, m_stepCount).arg(passed));
        m_headerCount->setColor(passed == m_stepCount ? VeskColor::ok : VeskColor::inkSecondary);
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
                m_expandedStep = it.key();
                break;
            }
        }
        for (KeyGuideStepRow *row : std::as_const(m_rows))
            row->sync();
        emit checked(*report);
    }
}

void KeyGuide::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    VeskStyle::fillAndStroke(p, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10),
                             VeskPalette::canvas(), VeskPalette::hairline());
}
