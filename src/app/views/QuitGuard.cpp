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

bool askAboutWrites(QWidget *parent, const QStringList &writes) {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(QCoreApplication::translate("QuitGuard", "Dovenrik"));
    box.setText(QCoreApplication::translate("QuitGuard", "스토어에 보내는 중입니다"));
    box.setInformativeText(
        QCoreApplication::translate("QuitGuard", "%1\n지금 종료하면 일부만 보내집니다. 다음에 적용할 때 남은 것만 "
                                                 "보냅니다. 그래도 종료할까요?")
            .arg(writes.join(QLatin1Char('\n'))));
    QPushButton *quit = box.addButton(QCoreApplication::translate("QuitGuard", "종료"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("QuitGuard", "취소"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.exec();
    return box.clickedButton() == quit;
}

bool mayQuit(AppContext &context, QWidget *parent, const std::function<bool(int, int)> &ask,
             const std::function<bool(const QStringList &)> &askWrites) {
    const int running = context.runningJobs();
    const int queued = context.queuedJobs();
    if (running + queued > 0 && !(ask ? ask(running, queued) : askWithDialog(parent, running, queued)))
        return false;
    const QStringList writes = context.storeWrites();
    if (writes.isEmpty())
        return true;
    return askWrites ? askWrites(writes) : askAboutWrites(parent, writes);
}

} // namespace QuitGuard
