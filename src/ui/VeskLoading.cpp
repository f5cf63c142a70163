#include "ui/VeskLoading.h"

#include "kit/VeskPalette.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "platform/DelayTimer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <rlottie.h>

#include <algorithm>
#include <cmath>

static void initKitResources() {
    // The resources live in a static library: register them once before the first lookup.
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

AnimationContainerView::AnimationContainerView(const QString &name, QWidget *parent) : QWidget(parent), m_timer(this) {
    initKitResources();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    QFile file(QStringLiteral(":/animations/%1.json").arg(name));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray json = file.readAll();
        // Cached by name: every indicator of the window shares one parsed animation.
        m_animation = rlottie::Animation::loadFromData(json.toStdString(), name.toStdString(), std::string(), true);
    }
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const size_t count = frameCount();
        m_frame = count > 0 ? (m_frame + 1) % count : 0;
        update();
    });
    if (m_animation) {
        const double rate = m_animation->frameRate();
        m_timer.setInterval(int(std::round(1000.0 / (rate > 0 ? std::min(rate, 60.0) : 30.0))));
    }
    // The frames start when the indicator is shown, not when it is made: one made inside a page or
    // an overlay that stays hidden would never get the hide that stops them, and tick for good.
}

AnimationContainerView::~AnimationContainerView() = default;

void AnimationContainerView::play() {
    if (m_animation && !m_timer.isActive())
        m_timer.start();
}

size_t AnimationContainerView::frameCount() const {
    return m_animation ? m_animation->totalFrame() : 0;
}

QImage AnimationContainerView::renderFrame(size_t frame, int side) const {
    if (!m_animation || side <= 0)
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    rlottie::Surface surface(reinterpret_cast<uint32_t *>(image.bits()), size_t(side), size_t(side),
                             size_t(image.bytesPerLine()));
    m_animation->renderSync(frame, surface);
    // The drawing is white on clear: take its alpha in the accent colour of the moment.
    QPainter tint(&image);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(image.rect(), VeskPalette::accent());
    return image;
}

void AnimationContainerView::paintEvent(QPaintEvent *) {
    if (!m_animation)
        return;
    const double ratio = devicePixelRatioF();
    const int side = std::min(width(), height());
    if (side <= 0)
        return;
    QImage frame = renderFrame(m_frame, int(std::round(side * ratio)));
    frame.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPointF((width() - side) / 2.0, (height() - side) / 2.0), frame);
}

void AnimationContainerView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    play();
}

void AnimationContainerView::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // A hidden page keeps its indicator; it simply stops drawing frames nobody sees.
    m_timer.stop();
}

// ---- VeskLoadingIndicator

double VeskLoadingIndicator::side(ControlSize size) {
    switch (size) {
    case ControlSize::mini:
        return 12;
    case ControlSize::small:
        return 16;
    case ControlSize::regular:
        return 32;
    case ControlSize::large:
    case ControlSize::extraLarge:
        return 48;
    }
    return 32;
}

VeskLoadingIndicator::VeskLoadingIndicator(std::optional<QString> message, std::optional<double> size,
                                           ControlSize controlSize, QWidget *parent)
    : QWidget(parent), m_side(size ? *size : side(controlSize)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    m_animation = new AnimationContainerView(QStringLiteral("puzzle_loading"), this);
    const int px = int(std::ceil(m_side));
    m_animation->setFixedSize(px, px);
    stack->addWidget(m_animation, 0, Qt::AlignHCenter);
    if (message) {
        auto *text = new VeskLabel(*message, 12.5, QFont::Normal, VeskColor::inkSecondary, this);
        text->setWrap(true);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        stack->addWidget(text); // no alignment flag, so its wrapped height counts
        setAccessibleName(*message);
    } else {
        setAccessibleName(QCoreApplication::translate("VeskLoadingIndicator", "불러오는 중"));
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// ---- VeskLoadingOverlay

VeskLoadingOverlay::VeskLoadingOverlay(QWidget *content)
    : QWidget(content->parentWidget() ? content->parentWidget() : content), m_content(content) {
    VeskStyle::markLayer(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_indicator = new VeskLoadingIndicator(std::nullopt, 60.0, VeskLoadingIndicator::ControlSize::regular, this);
    layout->addWidget(m_indicator, 0, Qt::AlignCenter);
    setAccessibleName(QCoreApplication::translate("VeskLoadingOverlay", "불러오는 중…"));
    connect(&m_delay, &DelayTimer::timeout, this, [this] {
        if (m_active)
            setShowing(true);
    });
    m_fade.setDuration(180);
    m_fade.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_dimming = value.toDouble();
        update();
    });
    connect(&m_fade, &QVariantAnimation::finished, this, [this] {
        if (!m_showing)
            hide();
    });
    content->installEventFilter(this);
    hide();
    follow();
}

void VeskLoadingOverlay::setActive(bool active, const std::optional<QString> &message, int delayMs) {
    setAccessibleName(message ? *message : QCoreApplication::translate("VeskLoadingOverlay", "불러오는 중…"));
    if (active == m_active)
        return;
    m_active = active;
    m_delay.stop();
    if (active)
        m_delay.start(std::chrono::milliseconds(std::max(0, delayMs)));
    else
        setShowing(false);
}

void VeskLoadingOverlay::setShowing(bool showing) {
    if (showing == m_showing)
        return;
    m_showing = showing;
    const double from = m_fade.currentValue().isValid() ? m_fade.currentValue().toDouble() : (showing ? 0.0 : 1.0);
    m_fade.stop();
    m_fade.setStartValue(from);
    m_fade.setEndValue(showing ? 1.0 : 0.0);
    if (showing) {
        follow();
        show();
        raise();
    }
    m_fade.start();
}

void VeskLoadingOverlay::follow() {
    if (!m_content)
        return;
    if (parentWidget() == m_content)
        setGeometry(m_content->rect());
    else
        setGeometry(m_content->geometry());
}

bool VeskLoadingOverlay::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_content && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        follow();
    return QWidget::eventFilter(watched, event);
}

void VeskLoadingOverlay::mousePressEvent(QMouseEvent *event) {
    // While showing, the dimmed content takes no clicks.
    event->accept();
}

void VeskLoadingOverlay::paintEvent(QPaintEvent *) {
    // The content at 35 % over the ground, as the ground at 65 % over the content.
    QColor ground = VeskPalette::canvas();
    ground.setAlphaF(0.65 * std::clamp(m_dimming, 0.0, 1.0));
    QPainter(this).fillRect(rect(), ground);
}
