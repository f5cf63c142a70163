#include "testflight/views/TFBuildProgress.h"

#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {
struct TFProgressTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreTestFlightSection)
};

constexpr int tileMinimumWidth = 96;
constexpr int tileSideInset = 14;
constexpr int tileTopInset = 9;
constexpr int tileLineGap = 2;
constexpr double markerSide = 18;
constexpr int markerLabelGap = 6;

QFont tileTitleFont() { return VeskFont::scaled(11, QFont::DemiBold); }
QFont tileCountFont() { return VeskFont::withTabularDigits(VeskFont::scaled(22, QFont::Bold)); }
QFont stepFont(bool strong) { return VeskFont::scaled(12, strong ? QFont::DemiBold : QFont::Normal); }
} // namespace

TFCountTile::TFCountTile(const Figure &figure, QWidget *parent) : QWidget(parent), m_figure(figure) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("%1 %2").arg(figure.title).arg(figure.count));
    VeskStyle::follow(this, [this] { updateGeometry(); });
}

void TFCountTile::setFigure(const Figure &figure) {
    if (figure == m_figure) return;
    m_figure = figure;
    setAccessibleName(QStringLiteral("%1 %2").arg(figure.title).arg(figure.count));
    updateGeometry();
    update();
}

QColor TFCountTile::textColor() const {
    return isLit() ? VeskPalette::resolve(m_figure.color) : VeskPalette::inkTertiary();
}

QList<TFCountTile::Figure> TFCountTile::usageFigures(const std::optional<TFBuildMetrics> &metrics) {
    const TFBuildMetrics m = metrics.value_or(TFBuildMetrics{});
    return {
        {TFProgressTexts::tr("설치"), m.installCount, VeskColor::accent},
        {TFProgressTexts::tr("세션"), m.sessionCount, VeskColor::accent},
        {TFProgressTexts::tr("충돌"), m.crashCount, VeskColor::bad},
        {TFProgressTexts::tr("피드백"), m.feedbackCount, VeskColor::accent},
        {TFProgressTexts::tr("초대"), m.inviteCount, VeskColor::accent},
    };
}

QSize TFCountTile::sizeHint() const {
    const QFontMetrics title(tileTitleFont());
    const QFontMetrics count(tileCountFont());
    const int text = std::max(title.horizontalAdvance(m_figure.title),
                              count.horizontalAdvance(QString::number(m_figure.count)));
    return {std::max(tileMinimumWidth, text + 2 * tileSideInset),
            title.height() + tileLineGap + count.height() + 2 * tileTopInset};
}

void TFCountTile::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isLit() ? VeskPalette::resolve(m_figure.color, 0.09) : VeskPalette::resolve(VeskColor::sunken, 0.6));
    painter.drawPath(VeskStyle::rounded(QRectF(rect()), 10));
    const QColor ink = textColor();
    painter.setPen(ink);
    const QFontMetrics title(tileTitleFont());
    const QFontMetrics count(tileCountFont());
    const int top = (height() - title.height() - tileLineGap - count.height()) / 2;
    painter.setFont(tileTitleFont());
    painter.drawText(QRect(tileSideInset, top, width() - 2 * tileSideInset, title.height()), Qt::AlignCenter,
                     title.elidedText(m_figure.title, Qt::ElideRight, width() - 2 * tileSideInset));
    painter.setFont(tileCountFont());
    painter.drawText(QRect(0, top + title.height() + tileLineGap, width(), count.height()), Qt::AlignCenter,
                     QString::number(m_figure.count));
}

TFSteps::TFSteps(TFBuildStatus status, QWidget *parent) : QWidget(parent), m_status(status) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(title(status));
    VeskStyle::follow(this, [this] { updateGeometry(); });
}

void TFSteps::setStatus(TFBuildStatus status) {
    if (status == m_status) return;
    m_status = status;
    setAccessibleName(title(status));
    update();
}

QStringList TFSteps::stepTitles() {
    return {TFProgressTexts::tr("업로드"), TFProgressTexts::tr("처리"), TFProgressTexts::tr("내부 테스트"),
            TFProgressTexts::tr("베타 심사"), TFProgressTexts::tr("외부 테스트")};
}

int TFSteps::currentStep(TFBuildStatus status) {
    switch (status) {
    case TFBuildStatus::expired: return 0;
    case TFBuildStatus::processing:
    case TFBuildStatus::failed:
    case TFBuildStatus::exportComplianceNeeded: return 1;
    case TFBuildStatus::internalTesting:
    case TFBuildStatus::readyForBetaSubmission:
    case TFBuildStatus::waitingForBetaReview:
    case TFBuildStatus::inBetaReview:
    case TFBuildStatus::betaRejected: return 3;
    case TFBuildStatus::betaApproved: return 4;
    case TFBuildStatus::externalTesting: return stepCount;
    }
    return 0;
}

bool TFSteps::isProblem(TFBuildStatus status) {
    return status == TFBuildStatus::failed || status == TFBuildStatus::exportComplianceNeeded ||
           status == TFBuildStatus::betaRejected;
}

TFSteps::State TFSteps::stepState(TFBuildStatus status, int step) {
    const int current = currentStep(status);
    if (status != TFBuildStatus::expired && step == current) return State::current;
    if (step < current) return State::done;
    return State::pending;
}

std::optional<VeskColor> TFSteps::leftConnector(TFBuildStatus status, int step) {
    if (step <= 0) return std::nullopt;
    return currentStep(status) >= step ? VeskColor::ok : VeskColor::hairline;
}

std::optional<VeskColor> TFSteps::rightConnector(TFBuildStatus status, int step) {
    if (step >= stepCount - 1) return std::nullopt;
    return currentStep(status) >= step + 1 ? VeskColor::ok : VeskColor::hairline;
}

VeskColor TFSteps::labelColor(TFBuildStatus status, int step) {
    switch (stepState(status, step)) {
    case State::current: return isProblem(status) ? VeskColor::bad : VeskColor::accent;
    case State::done: return VeskColor::ink;
    case State::pending: return VeskColor::inkTertiary;
    }
    return VeskColor::inkTertiary;
}

QSize TFSteps::sizeHint() const {
    int widest = 0;
    const QFontMetrics metrics(stepFont(true));
    for (const QString &t : stepTitles()) widest = std::max(widest, metrics.horizontalAdvance(t));
    return {stepCount * (widest + 8), int(markerSide) + markerLabelGap + metrics.height()};
}

QSize TFSteps::minimumSizeHint() const {
    const QSize hint = sizeHint();
    return {stepCount * int(markerSide + 8), hint.height()};
}

void TFSteps::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double share = double(width()) / stepCount;
    const QStringList titles = stepTitles();
    for (int i = 0; i < stepCount; ++i) {
        const double left = i * share;
        const double centre = left + share / 2;
        painter.setPen(Qt::NoPen);
        if (const std::optional<VeskColor> c = leftConnector(m_status, i)) {
            painter.setBrush(VeskPalette::resolve(*c));
            painter.drawRect(QRectF(left, markerSide / 2 - 1, share / 2, 2));
        }
        if (const std::optional<VeskColor> c = rightConnector(m_status, i)) {
            painter.setBrush(VeskPalette::resolve(*c));
            painter.drawRect(QRectF(centre, markerSide / 2 - 1, share / 2, 2));
        }
        const State state = stepState(m_status, i);
        const QRectF marker(centre - markerSide / 2, 0, markerSide, markerSide);
        QColor fill = VeskPalette::surface();
        QColor ring = VeskPalette::hairlineStrong();
        double ringWidth = 1.5;
        if (state == State::done) {
            fill = VeskPalette::ok();
            ring = fill;
        } else if (state == State::current) {
            ring = isProblem(m_status) ? VeskPalette::bad() : VeskPalette::accent();
            ringWidth = 3.5;
        }
        const double inset = ringWidth / 2;
        painter.setBrush(fill);
        painter.setPen(QPen(ring, ringWidth));
        painter.drawEllipse(marker.adjusted(inset, inset, -inset, -inset));
        if (state == State::done) {
            const double side = VeskSymbol::sideFor(9, false);
            VeskSymbol::paint(painter, QStringLiteral("checkmark"),
                              QRectF(centre - side / 2, markerSide / 2 - side / 2, side, side), Qt::white, QFont::Black);
        }
        const QFont font = stepFont(state != State::pending);
        painter.setFont(font);
        painter.setPen(VeskPalette::resolve(labelColor(m_status, i)));
        const QFontMetrics metrics(font);
        const QRectF label(left, markerSide + markerLabelGap, share, metrics.height());
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                         metrics.elidedText(titles.at(i), Qt::ElideRight, int(share)));
    }
}
