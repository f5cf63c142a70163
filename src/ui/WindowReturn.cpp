#include "ui/WindowReturn.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

class Watcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Hide || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow())
            return false;
        if (widget->windowType() == Qt::Popup) {
            takeDroppedActivation();
        } else if (qobject_cast<QDialog *>(widget)) {
            closePopupsOver(widget);
            giveBack(widget);
        }
        return false;
    }

private:
    // While a dialog is up, the popups open are its own (every other window is blocked). A popup
    // that will not close ends the loop rather than spinning on it.
    static void closePopupsOver(QWidget *dialog) {
        QWidget *previous = nullptr;
        while (QWidget *popup = QApplication::activePopupWidget()) {
            if (popup == previous || popup == dialog)
                break;
            previous = popup;
            popup->close();
        }
    }

    // A dialog that had the keys hands them to the window it was opened over, rather than
    // leaving it to the window manager, which may choose another window or none.
    static void giveBack(QWidget *dialog) {
        QWidget *parent = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        const bool hadTheKeys = QApplication::activeWindow() == dialog ||
                                (dialog->windowHandle() && QGuiApplication::focusWindow() == dialog->windowHandle());
        if (parent && hadTheKeys && parent->isVisible())
            parent->activateWindow();
    }

    // The window the system activated while the popup was open, if Qt left it inactive.
    static void takeDroppedActivation() {
        if (QApplication::activePopupWidget())
            return;
        QWindow *focused = QGuiApplication::focusWindow();
        if (!focused)
            return;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->windowHandle() == focused) {
                if (window->isVisible() && QApplication::activeWindow() != window)
                    QApplication::setActiveWindow(window);
                return;
            }
        }
    }
};

} // namespace

namespace WindowReturn {

void install() {
    static Watcher *watcher = nullptr;
    if (watcher || !qApp)
        return;
    watcher = new Watcher(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace WindowReturn
