#include "ui/VeskToast.h"

#include "ui/VeskAccessible.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {
// The toast's shadow (radius 12, offset 0/4) and its 10 points of top padding live in these margins.
constexpr int shadowSide = 13;
constexpr int shadowTop = 10 + 9;
constexpr int shadowBottom = 17;

void paintToastBody(QWidget *widget, QPainter &painter, const QColor &border) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(widget->rect()).adjusted(shadowSide + 0.5, shadowTop + 0.5, -shadowSide - 0.5,
                                                        -shadowBottom - 0.5);
    const QPainterPath shape = VeskStyle::rounded(body, 10);
    VeskStyle::shadow(painter, shape, QColor(0, 0, 0, 46), 12, QPointF(0, 4));
    VeskStyle::fillAndStroke(painter, shape, VeskPalette::surface(), border);
}

class SymbolBox : public QWidget {
public:
    SymbolBox(QString name, VeskTint color, QWidget *parent) : QWidget(parent), m_name(std::move(name)), m_color(std::move(color)) {
        // The symbol's default size beside the message, growing with it.
        VeskStyle::follow(this, [this] {
            const int side = int(std::round(VeskSymbol::sideFor(17)));
            setFixedSize(side, side);
        });
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        VeskSymbol::paint(painter, m_name, QRectF(rect()), m_color.resolve(), QFont::Medium);
    }

private:
    QString m_name;
    VeskTint m_color;
};

class ProgressBar : public QWidget {
public:
    explicit ProgressBar(QWidget *parent) : QWidget(parent) { setFixedSize(220, 6); }
    double value = 0;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(VeskPalette::sunken());
        painter.drawRoundedRect(QRectF(rect()), 3, 3);
        if (value > 0) {
            painter.setBrush(VeskPalette::accent());
            painter.drawRoundedRect(QRectF(0, 0, width() * value, height()), 3, 3);
        }
    }
};
} // namespace

// ---- ToastView

ToastView::ToastView(const QString &message, VeskTint color, const QString &icon, QWidget *parent)
    : QWidget(parent), m_color(std::move(color)), m_icon(icon) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(shadowSide + 14, shadowTop + 10, shadowSide + 14, shadowBottom + 10);
    row->setSpacing(8);
    row->addWidget(new SymbolBox(icon, m_color, this), 0, Qt::AlignVCenter);
    m_message = new VeskLabel(message, 12.5, QFont::Medium, VeskColor::ink, this);
    m_message->setWrap(true);
    m_message->setMaxLines(2);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The message is never laid out wider than its own wrap width. A column that centres the toast
    // asks for its height at the column's whole width before narrowing it to the toast's own: a
    // message spread over that width would give the toast the height of fewer lines than it shows.
    QSizePolicy policy = m_message->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Maximum);
    m_message->setSizePolicy(policy);
    row->addWidget(m_message, 1);
    setAttribute(Qt::WA_TranslucentBackground);
    VeskStyle::follow(this);
}

QSize ToastView::sizeWithin(int room) const {
    const int width = std::max(0, std::min(room, sizeHint().width()));
    return {width, heightForWidth(width)};
}

void ToastView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paintToastBody(this, painter, m_color.resolve(0.5));
}

// ---- ProgressToastView

ProgressToastView::ProgressToastView(const QString &title, std::optional<QString> detail, std::optional<double> progress,
                                     QWidget *parent)
    : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(shadowSide + 14, shadowTop + 10, shadowSide + 14, shadowBottom + 10);
    row->setSpacing(10);
    row->addWidget(new VeskLoadingIndicator(std::nullopt, 26.0), 0, Qt::AlignVCenter);
    auto *column = new QVBoxLayout();
    column->setSpacing(4);
    auto *line = new QHBoxLayout();
    line->setSpacing(8);
    m_title = new VeskLabel(title, 12.5, QFont::DemiBold, VeskColor::ink, this);
    m_title->setElide(Qt::ElideRight);
    line->addWidget(m_title, 0);
    m_detail = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkSecondary, this);
    m_detail->setElide(Qt::ElideRight);
    line->addWidget(m_detail, 0);
    line->addStretch(1);
    column->addLayout(line);
    auto *bar = new ProgressBar(this);
    m_bar = bar;
    column->addWidget(bar);
    row->addLayout(column, 1);
    setAttribute(Qt::WA_TranslucentBackground);
    m_barAnimation.setDuration(250);
    m_barAnimation.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_barAnimation, &QVariantAnimation::valueChanged, this, [this, bar](const QVariant &value) {
        m_barValue = value.toDouble();
        bar->value = m_barValue;
        bar->update();
    });
    setDetail(std::move(detail));
    m_progress = progress;
    if (progress) {
        m_barValue = std::clamp(*progress, 0.0, 1.0);
        bar->value = m_barValue;
    }
    bar->setVisible(progress.has_value());
    VeskStyle::follow(this);
}

void ProgressToastView::setTitle(const QString &title) {
    if (title == m_title->text()) return;
    m_title->setText(title);
    updateGeometry();
}

QString ProgressToastView::title() const {
    return m_title->text();
}

void ProgressToastView::setDetail(std::optional<QString> detail) {
    m_detail->setText(detail.value_or(QString()));
    m_detail->setVisible(detail.has_value());
}

void ProgressToastView::setProgress(std::optional<double> progress) {
    const bool changed = progress != m_progress;
    m_progress = progress;
    m_bar->setVisible(progress.has_value());
    if (!progress || !changed)
        return;
    // NaN shows an empty bar rather than poisoning the animation.
    const double target = std::isnan(*progress) ? 0.0 : std::clamp(*progress, 0.0, 1.0);
    m_barAnimation.stop();
    m_barAnimation.setStartValue(m_barValue);
    m_barAnimation.setEndValue(target);
    m_barAnimation.start();
}

std::optional<double> ProgressToastView::shownProgress() const {
    if (!m_progress)
        return std::nullopt;
    return std::isnan(*m_progress) ? 0.0 : std::clamp(*m_progress, 0.0, 1.0);
}

void ProgressToastView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paintToastBody(this, painter, VeskPalette::resolve(VeskColor::accent, 0.5));
}

// ---- ToastOverlay

ToastOverlay::ToastOverlay(QWidget *host, double durationSeconds) : QWidget(host), m_host(host) {
    // Negative, non-finite or huge durations are outside the contract: clamp them into a timer's range.
    double seconds = std::isfinite(durationSeconds) ? durationSeconds : 0;
    seconds = std::clamp(seconds, 0.0, double(std::numeric_limits<int>::max()) / 1000.0);
    m_durationMs = int(std::llround(seconds * 1000));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    VeskStyle::markLayer(this);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this] { place(); });
    connect(&m_slide, &QVariantAnimation::finished, this, [this] {
        if (m_leaving) {
            m_leaving->deleteLater();
            m_leaving = nullptr;
        }
        place();
    });
    host->installEventFilter(this);
    place();
}

void ToastOverlay::setNote(const std::optional<ToastNote> &note) {
    if (note == m_note)
        return;
    const bool replacing = m_note.has_value() && note.has_value();
    m_note = note;
    m_timer.stop();
    m_timer.disconnect();
    if (m_leaving) {
        m_leaving->deleteLater();
        m_leaving = nullptr;
    }
    if (m_view) {
        m_leaving = m_view;
        m_view = nullptr;
    }
    if (note) {
        m_view = new ToastView(note->message, note->color, note->icon, this);
        m_view->show();
        // Said as it comes, wherever the focus is: the eye catches a toast without going there.
        VeskAccessible::announce(this, note->message);
        const QUuid id = note->id;
        // The timer belongs to this note: a replaced or cleared note's timer does nothing.
        connect(&m_timer, &DelayTimer::timeout, this, [this, id] {
            if (m_note && m_note->id == id) {
                m_clearingByTimer = true;
                setNote(std::nullopt);
                m_clearingByTimer = false;
            }
        });
        m_timer.start(std::chrono::milliseconds(m_durationMs));
    }
    if (replacing && m_leaving) {
        m_leaving->deleteLater();
        m_leaving = nullptr;
    }
    slide(note.has_value());
    raise();
    emit noteChanged(m_note);
}

void ToastOverlay::slide(bool in) {
    m_slide.stop();
    // The timer's own clearing eases out over 0.25 s; showing, replacing and clearing by hand 0.2 s.
    m_slide.setDuration(m_clearingByTimer ? 250 : 200);
    m_slide.setStartValue(0.0);
    m_slide.setEndValue(1.0);
    m_slide.setProperty("entering", in);
    m_slide.start();
}

void ToastOverlay::place() {
    if (!m_host)
        return;
    setGeometry(m_host->rect());
    const double t = m_slide.state() == QAbstractAnimation::Running ? m_slide.currentValue().toDouble() : 1.0;
    // 28 points of room on the left and right of the toast.
    const int available = std::max(0, width() - 2 * 28);
    auto position = [&](ToastView *view, double progress) {
        if (!view)
            return;
        view->setMaximumWidth(available);
        const QSize size = view->sizeWithin(available);
        const int hidden = -size.height();
        const int y = int(std::round(hidden + (0 - hidden) * progress));
        view->setGeometry((width() - size.width()) / 2, y, size.width(), size.height());
    };
    const bool entering = m_slide.property("entering").toBool();
    position(m_view, entering ? t : 1.0);
    position(m_leaving, 1.0 - t);
}

bool ToastOverlay::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_host && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}
