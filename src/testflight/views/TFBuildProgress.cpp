#include "testflight/views/TFBuildProgress.h"

#include "ui/TextCut.h"

#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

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
constexpr int stepGap = 8;      // between the titles of two steps side by side
constexpr int downRowGap = 10;  // between two steps down the side

QFont tileTitleFont() { return VeskFont::scaled(11, QFont::DemiBold); }
QFont tileCountFont() { return VeskFont::withTabularDigits(VeskFont::scaled(22, QFont::Bold)); }
QFont stepFont(bool strong) { return VeskFont::scaled(12, strong ? QFont::DemiBold : QFont::Normal); }

// A step's title in its share of the strip's width, on as many lines as the share needs: it
// breaks between its words ("Pruebas / internas") and never within one.
QList<VeskLabel::Line> stepLines(const QString &title, const QFont &font, double share) {
    return VeskLabel::wordLines(title, font, std::max(1.0, share - stepGap), 0);
}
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
                     TextCut::elidedLine(m_figure.title, QFontMetricsF(tileTitleFont()), width() - 2 * tileSideInset,
                                         Qt::ElideRight));
    painter.setFont(tileCountFont());
    painter.drawText(QRect(0, top + title.height() + tileLineGap, width(), count.height()), Qt::AlignCenter,
                     QString::number(m_figure.count));
}

namespace {
constexpr int tileGap = 10;
} // namespace

TFCountTiles::TFCountTiles(const QList<TFCountTile::Figure> &figures, QWidget *parent) : PlacingRow(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (const TFCountTile::Figure &figure : figures) m_tiles << new TFCountTile(figure, this);
}

// As wide as the widest tile asks, and as tall as the tallest.
QSize TFCountTiles::tileSize() const {
    QSize size;
    for (const TFCountTile *tile : m_tiles) size = size.expandedTo(tile->sizeHint());
    return size;
}

// As many as fit, spread evenly over the rows they take (five that fit four to a row go three
// and two, not four and one).
int TFCountTiles::columnsAt(int width) const {
    const int count = int(m_tiles.size());
    const int widest = tileSize().width();
    int fitting = 1;
    for (int columns = count; columns > 1; --columns)
        if (width - (columns - 1) * tileGap >= columns * widest) {
            fitting = columns;
            break;
        }
    const int rows = (count + fitting - 1) / std::max(1, fitting);
    return std::max(1, (count + rows - 1) / std::max(1, rows));
}

QSize TFCountTiles::sizeHint() const {
    const int columns = int(m_tiles.size());
    const int width = columns * tileSize().width() + std::max(0, columns - 1) * tileGap;
    return {width, heightForWidth(width)};
}

QSize TFCountTiles::minimumSizeHint() const {
    return {tileSize().width(), heightForWidth(tileSize().width())};
}

int TFCountTiles::heightForWidth(int width) const {
    if (m_tiles.isEmpty()) return 0;
    const int columns = columnsAt(width);
    const int rows = int((m_tiles.size() + columns - 1) / columns);
    return rows * tileSize().height() + (rows - 1) * tileGap;
}

void TFCountTiles::place() {
    if (m_tiles.isEmpty()) return;
    const int columns = columnsAt(width());
    const double tileWidth = double(width() - (columns - 1) * tileGap) / columns;
    const int tileHeight = tileSize().height();
    for (int i = 0; i < m_tiles.size(); ++i) {
        const int column = i % columns;
        const int row = i / columns;
        const int left = int(std::round(column * (tileWidth + tileGap)));
        const int right = int(std::round(column * (tileWidth + tileGap) + tileWidth));
        m_tiles.at(i)->setGeometry(left, row * (tileHeight + tileGap), right - left, tileHeight);
    }
}

TFSteps::TFSteps(TFBuildStatus status, QWidget *parent) : QWidget(parent), m_status(status) {
    // As tall as the width leaves its titles lines.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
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

double TFSteps::widestWord() {
    const QFontMetricsF metrics(stepFont(true));
    double widest = 0;
    for (const QString &t : stepTitles())
        for (const QString &word : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
    return std::ceil(widest);
}

bool TFSteps::isAcross(int width) {
    return double(width) / stepCount - stepGap >= widestWord();
}

QSize TFSteps::sizeHint() const {
    int widest = 0;
    const QFontMetrics metrics(stepFont(true));
    for (const QString &t : stepTitles()) widest = std::max(widest, metrics.horizontalAdvance(t));
    const int width = stepCount * (widest + stepGap);
    return {width, heightForWidth(width)};
}

// Down the side, as narrow as the longest word of a title beside its marker.
QSize TFSteps::minimumSizeHint() const {
    const int width = int(markerSide) + markerLabelGap + int(widestWord());
    return {width, heightForWidth(width)};
}

int TFSteps::heightForWidth(int width) const {
    const double line = VeskLabel::lineHeight(stepFont(true));
    const QStringList titles = stepTitles();
    if (isAcross(width)) {
        qsizetype lines = 1;
        for (const QString &t : titles) lines = std::max(lines, stepLines(t, stepFont(true), double(width) / stepCount).size());
        return int(markerSide) + markerLabelGap + int(lines * line);
    }
    int height = 0;
    for (const QString &t : titles) height += downRowHeight(t, width);
    return height + (stepCount - 1) * downRowGap;
}

int TFSteps::downRowHeight(const QString &title, int width) {
    const double room = std::max(1.0, double(width) - markerSide - markerLabelGap);
    const qsizetype lines = VeskLabel::wordLines(title, stepFont(true), room, 0).size();
    return std::max(int(markerSide), int(lines * VeskLabel::lineHeight(stepFont(true))));
}

// The marker of a step: a ring, filled green with a check once done, thick in the accent (or red)
// colour while current.
void TFSteps::paintMarker(QPainter &painter, const QPointF &centre, int step) const {
    const State state = stepState(m_status, step);
    const QRectF marker(centre.x() - markerSide / 2, centre.y() - markerSide / 2, markerSide, markerSide);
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
        VeskSymbol::paint(painter, QStringLiteral("checkmark"), QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side),
                          Qt::white, QFont::Black);
    }
}

void TFSteps::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QStringList titles = stepTitles();
    const auto fontOf = [this](int step) { return stepFont(stepState(m_status, step) != State::pending); };
    const auto inkOf = [this](int step) { return VeskPalette::resolve(labelColor(m_status, step)); };
    if (!isAcross(width())) {
        // Too narrow for the titles side by side: the steps go down, each title beside its marker.
        const double room = std::max(1.0, double(width()) - markerSide - markerLabelGap);
        double top = 0;
        for (int i = 0; i < stepCount; ++i) {
            const int rowHeight = downRowHeight(titles.at(i), width());
            const double centreY = top + markerSide / 2;
            painter.setPen(Qt::NoPen);
            if (const std::optional<VeskColor> c = rightConnector(m_status, i)) {
                painter.setBrush(VeskPalette::resolve(*c));
                painter.drawRect(QRectF(markerSide / 2 - 1, centreY, 2, rowHeight + downRowGap));
            }
            paintMarker(painter, QPointF(markerSide / 2, centreY), i);
            const QFont font = fontOf(i);
            const QList<VeskLabel::Line> lines = VeskLabel::wordLines(titles.at(i), font, room, 0);
            // A one-line title stands level with its marker.
            const double lead = std::max(0.0, (markerSide - VeskLabel::lineHeight(font)) / 2);
            VeskLabel::paintLines(painter, QRectF(markerSide + markerLabelGap, top + lead, room, rowHeight), lines, font,
                                  inkOf(i));
            top += rowHeight + downRowGap;
        }
        return;
    }
    const double share = double(width()) / stepCount;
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
        paintMarker(painter, QPointF(centre, markerSide / 2), i);
        const QFont font = fontOf(i);
        VeskLabel::paintLines(painter, QRectF(left, markerSide + markerLabelGap, share, height() - markerSide - markerLabelGap),
                              stepLines(titles.at(i), font, share), font, inkOf(i), Qt::AlignHCenter | Qt::AlignTop);
    }
}
