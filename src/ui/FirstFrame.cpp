#include "ui/FirstFrame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>
#include <vector>

namespace {

// One per window: the works registered for it go out in the order they came.
class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(QWindow *handle) : QObject(handle) {}

    void add(QObject *context, std::function<void()> run) { m_works.push_back({context, std::move(run)}); }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            for (const Work &work : m_works)
                if (work.context)
                    QTimer::singleShot(0, work.context, work.run);
            m_works.clear();
            deleteLater();
        }
        return false;
    }

private:
    struct Work {
        QPointer<QObject> context;
        std::function<void()> run;
    };
    std::vector<Work> m_works;
};

} // namespace

namespace FirstFrame {

void after(QWidget *widget, QObject *context, std::function<void()> work) {
    auto once = std::make_shared<std::function<void()>>(std::move(work));
    auto run = [once] {
        if (*once)
            std::exchange(*once, nullptr)();
    };
    QWindow *handle = widget ? widget->window()->windowHandle() : nullptr;
    if (handle && handle->isExposed()) {
        QTimer::singleShot(0, context, run);
        return;
    }
    QTimer::singleShot(fallbackMs, context, run);
    if (!handle)
        return;
    auto *watch = handle->findChild<ExposeWatch *>(QString(), Qt::FindDirectChildrenOnly);
    if (!watch) {
        watch = new ExposeWatch(handle);
        handle->installEventFilter(watch);
    }
    watch->add(context, run);
}

} // namespace FirstFrame
