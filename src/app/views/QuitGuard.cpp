#include "app/views/QuitGuard.h"

#include "app/AppContext.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace QuitGuard {

bool askWithDialog(QWidget *parent, int running, int queued) {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(QCoreApplication::translate("QuitGuard", "Dovenrik"));
    box.setText(QCoreApplication::translate("QuitGuard", "진행 중인 빌드가 있습니다"));
    box.setInformativeText(QCoreApplication::translate("QuitGuard", "실행 %1 · 대기 %2 작업이 멈춥니다. 그래도 종료할까요?")
                               .arg(running)
                               .arg(queued));
    QPushButton *quit = box.addButton(QCoreApplication::translate("QuitGuard", "종료"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("QuitGuard", "취소"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.exec();
    return box.clickedButton() == quit;
}

bool mayQuit(AppContext &context, QWidget *parent, const std::function<bool(int, int)> &ask) {
    const int running = context.runningJobs();
    const int queued = context.queuedJobs();
    if (running + queued == 0)
        return true;
    return ask ? ask(running, queued) : askWithDialog(parent, running, queued);
}

} // namespace QuitGuard
