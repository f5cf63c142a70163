#pragma once

#include "platform/ResultGuard.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

class QVariantAnimation;

// Puts off building heavy content until a moment after it first comes on screen: an empty gap
// shows at once, the content is built 16 ms later and fades in over 0.18 s (from under a veil of
// the window's ground, named "fadeVeil", that thins away). Each time it comes
// back on screen, or its id changes, the gap shows again first. The content is built once per
// id and kept, so what the user typed in it survives.
class DeferredContent : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget *(QWidget *parent)>;

    DeferredContent(QVariant id, Builder builder, QWidget *parent = nullptr);

    void setId(const QVariant &id);
    const QVariant &id() const { return m_id; }
    bool isLoaded() const { return m_loaded; }
    QWidget *content() const { return m_content; }

    static constexpr int delayMs = 16;
    static constexpr int fadeMs = 180;

signals:
    // The content came on screen (built, or shown again after the gap).
    void contentShown();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void run();

    QVariant m_id;
    Builder m_builder;
    QPointer<QWidget> m_content;
    bool m_loaded = false;
    Generation m_generation;
};

// A staggered fade-in for item number index of a list or grid: 55 ms after the item before it,
// over 0.28 s, once per widget.
namespace VeskReveal {
void apply(QWidget *item, int index);
constexpr int staggerMs = 55;
constexpr int fadeMs = 280;
} // namespace VeskReveal

class QScrollArea;
// Keeps scrolling content clear of the tab bar row: a bottom margin of the given inset inside the
// scrolled content; content that does not scroll is not moved.
namespace VeskBottomBarClearance {
void apply(QScrollArea *area, int inset);
// The same margin on a scroll area's content widget itself.
void applyToContent(QWidget *content, int inset);
}
