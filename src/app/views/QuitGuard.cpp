#include "app/views/QuitGuard.h"

#include "app/AppContext.h"
#include "jobs/IPAJobQueue.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace QuitGuard {

Stopping whatWouldStop(const AppContext &context) { return {context.runningJobs(), context.queuedJobs()}; }

void watch(const AppContext &context, QObject *receiver, const std::function<void()> &changed) {
    QObject::connect(&context.jobQueue(), &IPAJobQueue::jobsChanged, receiver, changed);
}

QString stoppingText(const Stopping &stopping) {
    return QCoreApplication::translate("QuitGuard", "실행 %1 · 대기 %2 작업이 멈춥니다. 그래도 종료할까요?")
        .arg(stopping.runningJobs)
        .arg(stopping.queuedJobs);
}

bool askWithDialog(const AppContext &context, QWidget *parent) {
    Stopping shown = whatWouldStop(context);
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(QCoreApplication::translate("QuitGuard", "Dovenrik"));
    box.setText(QCoreApplication::translate("QuitGuard", "진행 중인 빌드가 있습니다"));
    box.setInformativeText(stoppingText(shown));
    QPushButton *quit = box.addButton(QCoreApplication::translate("QuitGuard", "종료"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("QuitGuard", "취소"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    bool nothingLeft = false;
    watch(context, &box, [&] {
        const Stopping now = whatWouldStop(context);
        if (now.isEmpty()) {
            nothingLeft = true;
            box.done(QMessageBox::Accepted);
        } else if (now != shown) {
            shown = now;
            box.setInformativeText(stoppingText(now));
        }
    });
    box.exec();
    return nothingLeft || box.clickedButton() == quit;
}

bool mayQuit(AppContext &context, QWidget *parent, const std::function<bool(const Stopping &)> &ask) {
    const Stopping stopping = whatWouldStop(context);
    if (stopping.isEmpty())
        return true;
    return ask ? ask(stopping) : askWithDialog(context, parent);
}

} // namespace QuitGuard
