#include "ui/FirstFrame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The works waiting on one window, sent out on the next turn in the order they came.
class Works {
public:
    void add(QObject *context, std::function<void()> run) { m_works.push_back({context, std::move(run)}); }
    void sendOut() {
        for (const Work &work : m_works)
            if (work.context)
                QTimer::singleShot(0, work.context, work.run);
        m_works.clear();
    }

private:
    struct Work {
        QPointer<QObject> context;
        std::function<void()> run;
    };
    std::vector<Work> m_works;
};

// One per window: the works waiting for its first expose.
class ExposeWatch : public QObject, public Works {
public:
    explicit ExposeWatch(QWindow *handle) : QObject(handle) { setObjectName(name()); }
    static QString name() { return QStringLiteral("FirstFrame.exposeWatch"); }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            sendOut();
            deleteLater();
        }
        return false;
    }
};

// One per window: the works waiting for its next paint. The repaint is asked of the platform
// window where it paces the frames, else of the widget itself, and the paint runs inside that
// request, so the works go out on the turn after it.
class PaintWatch : public QObject, public Works {
public:
    explicit PaintWatch(QWidget *window) : QObject(window), m_window(window), m_handle(window->windowHandle()) {
        setObjectName(name());
        m_window->installEventFilter(this);
        if (m_handle)
            m_handle->installEventFilter(this);
    }
    static QString name() { return QStringLiteral("FirstFrame.paintWatch"); }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        sendOut();
        // Out of the window's children at once: work asked for from here on waits for the next
        // paint, under a watch of its own.
        m_window->removeEventFilter(this);
        if (m_handle)
            m_handle->removeEventFilter(this);
        setParent(nullptr);
        deleteLater();
        return false;
    }

private:
    QWidget *m_window;
    QPointer<QWindow> m_handle;
};

// Found by name: these classes carry no meta-object of their own, so a typed look-up would take
// any child of the window for a watch.
template <typename Watch>
Watch *watchOf(QObject *owner) {
    return static_cast<Watch *>(owner->findChild<QObject *>(Watch::name(), Qt::FindDirectChildrenOnly));
}

std::function<void()> once(std::function<void()> work) {
    auto held = std::make_shared<std::function<void()>>(std::move(work));
    return [held] {
        if (*held)
            std::exchange(*held, nullptr)();
    };
}

} // namespace

namespace FirstFrame {

void after(QWidget *widget, QObject *context, std::function<void()> work) {
    const std::function<void()> run = once(std::move(work));
    QWindow *handle = widget ? widget->window()->windowHandle() : nullptr;
    if (handle && handle->isExposed()) {
        QTimer::singleShot(0, context, run);
        return;
    }
    QTimer::singleShot(fallbackMs, context, run);
    if (!handle)
        return;
    auto *watch = watchOf<ExposeWatch>(handle);
    if (!watch) {
        watch = new ExposeWatch(handle);
        handle->installEventFilter(watch);
    }
    watch->add(context, run);
}

void afterNextPaint(QWidget *widget, QObject *context, std::function<void()> work) {
    const std::function<void()> run = once(std::move(work));
    QTimer::singleShot(fallbackMs, context, run);
    QWidget *window = widget ? widget->window() : nullptr;
    if (!window)
        return;
    auto *watch = watchOf<PaintWatch>(window);
    if (!watch)
        watch = new PaintWatch(window);
    watch->add(context, run);
    // Asked for here, so a window with nothing new to show still comes round.
    window->update();
}

} // namespace FirstFrame
