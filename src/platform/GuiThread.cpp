#include "platform/GuiThread.h"

#include <QCoreApplication>
#include <QThread>

bool GuiThread::isCurrent() {
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}
