#include "testflight/views/TFCommonViews.h"

#include "kit/VeskPalette.h"
#include "storeediting/EditorStatus.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TFFeedbackDesk.h"
#include "testflight/TFGroupDesk.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/TestFlightController.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskSymbolButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <utility>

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

void tfRedrawOn(TestFlightController &controller, std::initializer_list<TFShown> parts, QObject *context,
                const std::function<void()> &redraw) {
    const auto named = [&](TFShown part) { return std::find(parts.begin(), parts.end(), part) != parts.end(); };
    const std::pair<TFShown, void (TestFlightController::*)()> own[] = {
        {TFShown::page, &TestFlightController::pageChanged},
        {TFShown::lists, &TestFlightController::listsChanged},
        {TFShown::draft, &TestFlightController::draftChanged},
        {TFShown::loading, &TestFlightController::loadingChanged}};
    for (const auto &[part, signal] : own)
        if (named(part)) QObject::connect(&controller, signal, context, redraw);
    if (named(TFShown::status)) QObject::connect(&controller.status(), &EditorStatus::statusChanged, context, redraw);
    if (named(TFShown::buildView))
        QObject::connect(&controller.buildDesk(), &TFBuildDesk::buildViewChanged, context, redraw);
    if (named(TFShown::groupChoice))
        QObject::connect(&controller.groupDesk(), &TFGroupDesk::groupChoiceChanged, context, redraw);
    if (named(TFShown::testers))
        QObject::connect(&controller.testerDesk(), &TFTesterDesk::testersChanged, context, redraw);
    if (named(TFShown::feedback))
        QObject::connect(&controller.feedbackDesk(), &TFFeedbackDesk::feedbackChanged, context, redraw);
}

VeskSymbolButton *tfReloadButton(TestFlightController &controller, QWidget *parent) {
    VeskSymbolButton *button =
        VeskSymbolButton::make(QStringLiteral("arrow.clockwise"), 12, QFont::DemiBold, !controller.isLoading(),
                               TestFlightController::reloadTitle(), [c = &controller] { c->load(); });
    button->setAccessibleName(TestFlightController::reloadTitle());
    if (parent) button->setParent(parent);
    tfRedrawOn(controller, {TFShown::loading}, button,
               [button, c = &controller] { button->setEnabled(!c->isLoading()); });
    return button;
}

