#include "ota/OTAToast.h"

#include "platform/ResultGuard.h"

#include <QTimer>

OTAToast::OTAToast(QObject *parent)
    : QObject(parent), m_scheduler([](int ms, QObject *context, std::function<void()> done) {
          QTimer::singleShot(ms, context, std::move(done));
      }) {}

void OTAToast::show(const QString &text) {
    m_message = text;
    emit changed();
    m_scheduler(durationMs, this, [this, guard = ResultGuard(this), text] {
        // The same text set twice counts as still showing: the first timer clears it.
        if (!guard.stillCurrent() || m_message != text)
            return;
        m_message.clear();
        emit changed();
    });
}
