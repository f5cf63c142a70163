#include "ui/DeferredContent.h"
#include "kit/VeskPalette.h"
#include "platform/DelayTimer.h"
#include "ui/VeskStyle.h"

#include <QChildEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace {

// What fades a widget in: the window's ground laid over it, thinning away. The widget at opacity
// o over the ground looks as the ground at 1 − o over the widget; an opacity effect on the widget
// would draw all of it again into a picture at every step of the fade, and a page of thousands of
// rows takes a frame or more for each.
class FadeVeil : public QWidget {
public:
    explicit FadeVeil(QWidget *item) : QWidget(item) {
        setObjectName(QStringLiteral("fadeVeil"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        VeskStyle::markLayer(this);
        setGeometry(item->rect());
        item->installEventFilter(this);
        raise();
        show();
    }
    // 1: the ground hides the widget; 0: the widget shows whole.
    void setCover(double cover) {
        m_cover = std::clamp(cover, 0.0, 1.0);
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == parent()) {
            if (event->type() == QEvent::Resize)
                setGeometry(parentWidget()->rect());
            else if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent *>(event)->child() != this)
                raise(); // a part added meanwhile fades in with the rest
        }
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent *) override {
        QColor ground = VeskPalette::canvas();
        ground.setAlphaF(m_cover);
        QPainter(this).fillRect(rect(), ground);
    }

private:
    double m_cover = 1;
};

// Hides item under its veil at once and fades it in over duration, starting after delay.
void fadeIn(QWidget *item, std::chrono::milliseconds delay, int duration) {
    auto *veil = new FadeVeil(item);
    auto *fade = new QVariantAnimation(veil);
    fade->setDuration(duration);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    QObject::connect(fade, &QVariantAnimation::valueChanged, veil,
                     [veil](const QVariant &opacity) { veil->setCover(1 - opacity.toDouble()); });
    QObject::connect(fade, &QVariantAnimation::finished, veil, &QObject::deleteLater);
    if (delay.count() > 0)
        DelayTimer::singleShot(delay, veil, [fade] { fade->start(); });
    else
        fade->start();
}

} // namespace

DeferredContent::DeferredContent(QVariant id, Builder builder, QWidget *parent)
    : QWidget(parent), m_id(std::move(id)), m_builder(std::move(builder)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void DeferredContent::setId(const QVariant &id) {
    if (id == m_id)
        return;
    m_id = id;
    delete m_content;
    m_loaded = false;
    if (isVisible())
        run();
}

void DeferredContent::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    run();
}

void DeferredContent::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    m_generation.invalidate(); // a pending run is cancelled
}

void DeferredContent::run() {
    const ResultGuard guard(this, m_generation);
    if (m_loaded) {
        // The gap is back at once, without animation.
        m_loaded = false;
        if (m_content)
            m_content->hide();
    }
    DelayTimer::singleShot(std::chrono::milliseconds(delayMs), this, [this, guard] {
        if (!guard.stillCurrent())
            return;
        if (!m_content) {
            m_content = m_builder(this);
            if (m_content)
                layout()->addWidget(m_content);
        }
        m_loaded = true;
        if (!m_content)
            return;
        m_content->show();
        fadeIn(m_content, std::chrono::milliseconds(0), fadeMs);
        emit contentShown();
    });
}

namespace VeskReveal {

void apply(QWidget *item, int index) {
    fadeIn(item, std::chrono::milliseconds(std::max(index, 0) * staggerMs), fadeMs);
}

} // namespace VeskReveal

namespace VeskBottomBarClearance {

void apply(QScrollArea *area, int inset) {
    if (QWidget *content = area->widget())
        applyToContent(content, inset);
}

void applyToContent(QWidget *content, int inset) {
    QMargins margins = content->contentsMargins();
    margins.setBottom(std::max(inset, 0));
    content->setContentsMargins(margins);
}

} // namespace VeskBottomBarClearance
