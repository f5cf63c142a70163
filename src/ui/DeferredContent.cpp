#include "ui/DeferredContent.h"
#include "platform/DelayTimer.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QVBoxLayout>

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
        auto *effect = new QGraphicsOpacityEffect(m_content);
        effect->setOpacity(0);
        m_content->setGraphicsEffect(effect);
        m_content->show();
        auto *fade = new QPropertyAnimation(effect, "opacity", effect);
        fade->setDuration(fadeMs);
        fade->setEasingCurve(QEasingCurve::OutCubic);
        fade->setEndValue(1.0);
        QObject::connect(fade, &QPropertyAnimation::finished, m_content, [content = m_content] {
            content->setGraphicsEffect(nullptr);
        });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

namespace VeskReveal {

void apply(QWidget *item, int index) {
    auto *effect = new QGraphicsOpacityEffect(item);
    effect->setOpacity(0);
    item->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(fadeMs);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    fade->setEndValue(1.0);
    QObject::connect(fade, &QPropertyAnimation::finished, item, [item] { item->setGraphicsEffect(nullptr); });
    DelayTimer::singleShot(std::chrono::milliseconds(std::max(index, 0) * staggerMs), effect,
                           [fade] { fade->start(QAbstractAnimation::DeleteWhenStopped); });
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
