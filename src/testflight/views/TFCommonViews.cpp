#include "testflight/views/TFCommonViews.h"

#include "kit/VeskPalette.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskSymbolButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdlib>

namespace {
struct TFCommonTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreTestFlightSection)
};
} // namespace

TFCard::TFCard(const QString &title, const QString &symbol, QWidget *parent) : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(new VeskSymbolView(symbol, 13, QFont::DemiBold, VeskColor::accent, false));
    titleRow->addWidget(new VeskLabel(title, 14, QFont::Bold, VeskColor::ink));
    titleRow->addStretch(1);
    titleRow->addSpacing(8);
    m_trailing = new QHBoxLayout;
    m_trailing->setSpacing(8);
    titleRow->addLayout(m_trailing);
    column->addLayout(titleRow);
    m_content = new QVBoxLayout;
    m_content->setSpacing(8);
    column->addLayout(m_content);
    VeskStyle::follow(this);
}

void TFCard::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12),
                             VeskPalette::surface(), VeskPalette::hairline());
}

TFPendingDot::TFPendingDot(QWidget *parent) : QWidget(parent) {
    setFixedSize(6, 6);
    setToolTip(TFCommonTexts::tr("적용하지 않은 변경"));
    setAccessibleName(TFCommonTexts::tr("적용하지 않은 변경"));
    VeskStyle::follow(this);
}

void TFPendingDot::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VeskPalette::orange());
    painter.drawEllipse(QRectF(rect()));
}

TFIconButton::TFIconButton(const QString &symbol, const QString &label, std::function<void()> action,
                           QWidget *parent)
    : QAbstractButton(parent), m_symbol(symbol) {
    setFixedSize(28, 26);
    setCursor(Qt::PointingHandCursor);
    setToolTip(label.toHtmlEscaped());
    setAccessibleName(label);
    connect(this, &QAbstractButton::clicked, this, std::move(action));
    VeskStyle::follow(this);
}

QColor TFIconButton::symbolColor() const { return isEnabled() ? VeskPalette::ink() : VeskPalette::inkTertiary(); }

void TFIconButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7),
                             VeskPalette::surface(), VeskPalette::hairlineStrong());
    const double side = VeskSymbol::sideFor(12, false);
    VeskSymbol::paint(painter, m_symbol, QRectF((width() - side) / 2, (height() - side) / 2, side, side),
                      symbolColor(), QFont::DemiBold);
}

TFRowButton::TFRowButton(QWidget *parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_content = new QVBoxLayout(this);
    m_content->setContentsMargins(12, 10, 12, 10);
    m_content->setSpacing(5);
    VeskStyle::follow(this);
}

void TFRowButton::setSelected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    update();
}

QSize TFRowButton::sizeHint() const { return m_content->sizeHint(); }

QSize TFRowButton::minimumSizeHint() const { return m_content->minimumSize(); }

void TFRowButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double stroke = m_selected ? 1.5 : 1;
    const double inset = stroke / 2;
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 10),
                             m_selected ? VeskPalette::accentSoft() : VeskPalette::surface(),
                             m_selected ? VeskPalette::accent() : VeskPalette::hairline(), stroke);
}

VeskSymbolButton *tfReloadButton(TestFlightController &controller, QWidget *parent) {
    VeskSymbolButton *button =
        VeskSymbolButton::make(QStringLiteral("arrow.clockwise"), 12, QFont::DemiBold, !controller.isLoading(),
                               TFCommonTexts::tr("TestFlight 다시 읽기"), [c = &controller] { c->load(); });
    button->setAccessibleName(TFCommonTexts::tr("TestFlight 다시 읽기"));
    if (parent) button->setParent(parent);
    QObject::connect(&controller, &TestFlightController::changed, button,
                     [button, c = &controller] { button->setEnabled(!c->isLoading()); });
    return button;
}

QString relativeDateText(const std::optional<QDateTime> &date, const QDateTime &now) {
    if (!date || !date->isValid()) return {};
    const qint64 seconds = now.secsTo(*date);
    const bool past = seconds < 0;
    const qint64 span = std::abs(seconds);
    if (span < 60) return TFCommonTexts::tr("지금");
    if (span < 3600) return (past ? TFCommonTexts::tr("%1분 전") : TFCommonTexts::tr("%1분 후")).arg(span / 60);
    if (span < 86400) return (past ? TFCommonTexts::tr("%1시간 전") : TFCommonTexts::tr("%1시간 후")).arg(span / 3600);
    // From a day on, calendar days count, as "어제" is the day before today whatever the hour.
    const qint64 days = std::abs(now.toLocalTime().date().daysTo(date->toLocalTime().date()));
    if (days <= 1) return past ? TFCommonTexts::tr("어제") : TFCommonTexts::tr("내일");
    if (days < 7) return (past ? TFCommonTexts::tr("%1일 전") : TFCommonTexts::tr("%1일 후")).arg(days);
    if (days < 31) return (past ? TFCommonTexts::tr("%1주 전") : TFCommonTexts::tr("%1주 후")).arg(days / 7);
    if (days < 365) return (past ? TFCommonTexts::tr("%1개월 전") : TFCommonTexts::tr("%1개월 후")).arg(days / 30);
    return (past ? TFCommonTexts::tr("%1년 전") : TFCommonTexts::tr("%1년 후")).arg(days / 365);
}
