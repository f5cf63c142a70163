#include "ui/FirstFrame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>

namespace {

class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow *handle, QObject *context, std::function<void()> run)
        : QObject(handle), m_context(context), m_run(std::move(run)) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            if (m_context)
                QTimer::singleShot(0, m_context, m_run);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_run;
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
    if (handle)
        handle->installEventFilter(new ExposeWatch(handle, context, run));
}

} // namespace FirstFrame
