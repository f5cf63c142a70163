#pragma once

#include "platform/DelayTimer.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <memory>
#include <optional>

namespace rlottie {
class Animation;
}
class VeskLabel;

// Hosts the vector-animation player for an animation shipped under resources/animations/<name>.json.
// It loops endlessly while it is shown (and only then), fits the animation into its bounds keeping
// the aspect, paints it in the accent colour, and lets every click and hover through to what lies
// behind it.
class AnimationContainerView : public QWidget {
    Q_OBJECT
public:
    explicit AnimationContainerView(const QString &name, QWidget *parent = nullptr);
    ~AnimationContainerView() override;

    bool isLoaded() const { return m_animation != nullptr; }
    bool isPlaying() const { return m_timer.isActive(); }
    void play();
    size_t frameCount() const;
    // The frame shown now, rendered at the given square side (tests and previews).
    QImage renderFrame(size_t frame, int side) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::unique_ptr<rlottie::Animation> m_animation;
    QTimer m_timer;
    size_t m_frame = 0;
};

// The kit's loading state: the "puzzle_loading" animation at a side that follows the control
// size (or the given size), with an optional message under it.
class VeskLoadingIndicator : public QWidget {
    Q_OBJECT
public:
    enum class ControlSize { mini, small, regular, large, extraLarge };
    static double side(ControlSize size);

    explicit VeskLoadingIndicator(std::optional<QString> message = std::nullopt, std::optional<double> size = std::nullopt,
                                  ControlSize controlSize = ControlSize::regular, QWidget *parent = nullptr);
    double animationSide() const { return m_side; }
    AnimationContainerView *animation() const { return m_animation; }

private:
    double m_side;
    AnimationContainerView *m_animation;
};

// Dims a content widget and shows a 60-point indicator over it while work runs, but only once
// the work has lasted the delay: work that ends sooner never flashes the overlay. The dim is a
// translucent fill of the window's ground laid over the content, which looks as the content
// faded into that ground does; fading the content itself would draw all of it again into a
// picture at every step of the fade.
class VeskLoadingOverlay : public QWidget {
    Q_OBJECT
public:
    explicit VeskLoadingOverlay(QWidget *content);

    void setActive(bool active, const std::optional<QString> &message = std::nullopt, int delayMs = 250);
    bool isActive() const { return m_active; }
    // Whether the dim and the indicator are showing now.
    bool isShowing() const { return m_showing; }
    // How far the dim has come: 0 clear, 1 fully showing.
    double dimming() const { return m_dimming; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setShowing(bool showing);
    void follow();

    QPointer<QWidget> m_content;
    VeskLoadingIndicator *m_indicator;
    DelayTimer m_delay;
    QVariantAnimation m_fade;
    bool m_active = false;
    bool m_showing = false;
    double m_dimming = 0;
};
