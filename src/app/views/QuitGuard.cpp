#include "app/views/QuitGuard.h"

#include "app/AppContext.h"
#include "jobs/IPAJobQueue.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseStatus.h"
#include "ui/VeskTextSelection.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace QuitGuard {

Stopping whatWouldStop(const AppContext &context) {
    const PlayStoreReleaseController &play = context.playStoreRelease();
    return {context.runningJobs(), context.queuedJobs(), context.storeWrites(), play.status().isBusy(),
            play.drafts().pendingChangeCount()};
}

void watch(const AppContext &context, QObject *receiver, const std::function<void()> &changed) {
    QObject::connect(&context.jobQueue(), &IPAJobQueue::jobsChanged, receiver, changed);
    // The store editors' gates: the App Store's (which TestFlight's actions share) and Google Play's,
    // and Google Play's draft.
    QObject::connect(&context.storeRelease().status(), &StoreReleaseStatus::statusChanged, receiver, changed);
    QObject::connect(&context.playStoreRelease().status(), &PlayStoreReleaseStatus::statusChanged, receiver, changed);
    QObject::connect(&context.playStoreRelease().drafts(), &PlayStoreReleaseDrafts::draftsChanged, receiver, changed);
}

QString stoppingText(const Stopping &stopping) {
    if (stopping.storeWrites.isEmpty() && stopping.unsavedPlayChanges == 0)
        return QCoreApplication::translate("QuitGuard", "실행 %1 · 대기 %2 작업이 멈춥니다. 그래도 종료할까요?")
            .arg(stopping.runningJobs)
            .arg(stopping.queuedJobs);
    QStringList lines;
    if (stopping.runningJobs + stopping.queuedJobs > 0)
        lines << QCoreApplication::translate("QuitGuard", "실행 %1 · 대기 %2 작업이 멈춥니다.")
                     .arg(stopping.runningJobs)
                     .arg(stopping.queuedJobs);
    // One write a line: their progress texts end in "…" and take no punctuation after them. What
    // each store keeps of a write cut short differs: an App Store apply resumes from its draft, a
    // Google Play edit is committed whole or not at all, and its draft is not kept.
    const QStringList appStore = stopping.storeWrites.mid(0, stopping.storeWrites.size() - (stopping.googlePlayWriting ? 1 : 0));
    if (!appStore.isEmpty()) {
        lines << QCoreApplication::translate("QuitGuard", "App Store Connect 에 보내던 것은 일부만 보내집니다:");
        lines << appStore;
        lines << QCoreApplication::translate("QuitGuard", "다음에 적용할 때 남은 것만 보냅니다.");
    }
    if (stopping.googlePlayWriting) {
        lines << QCoreApplication::translate("QuitGuard", "Google Play 에 보내던 것은 모두 가거나 하나도 가지 않습니다:");
        lines << stopping.storeWrites.last();
    }
    if (stopping.unsavedPlayChanges > 0)
        lines << QCoreApplication::translate("QuitGuard", "저장하지 않은 Google Play 변경 %n개는 종료하면 사라집니다.",
                                             nullptr, stopping.unsavedPlayChanges);
    lines << QCoreApplication::translate("QuitGuard", "그래도 종료할까요?");
    return lines.join(QLatin1Char('\n'));
}

// The question's first line: builds first, as they stop outright.
QString headline(const Stopping &stopping) {
    if (stopping.runningJobs + stopping.queuedJobs > 0)
        return QCoreApplication::translate("QuitGuard", "진행 중인 빌드가 있습니다");
    if (!stopping.storeWrites.isEmpty()) return QCoreApplication::translate("QuitGuard", "스토어에 보내는 중입니다");
    return QCoreApplication::translate("QuitGuard", "저장하지 않은 Google Play 변경이 있습니다");
}

std::unique_ptr<QMessageBox> questionBox(const Stopping &stopping, QWidget *parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(QMessageBox::Warning);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(QCoreApplication::translate("QuitGuard", "Dovenrik"));
    box->setText(headline(stopping));
    box->setInformativeText(stoppingText(stopping));
    VeskTextSelection::breakAtPhrases(*box);
    box->addButton(QCoreApplication::translate("QuitGuard", "종료"), QMessageBox::DestructiveRole);
    box->setDefaultButton(box->addButton(QCoreApplication::translate("QuitGuard", "취소"), QMessageBox::RejectRole));
    return box;
}

bool askWithDialog(const AppContext &context, QWidget *parent) {
    Stopping shown = whatWouldStop(context);
    const std::unique_ptr<QMessageBox> question = questionBox(shown, parent);
    QMessageBox &box = *question;
    bool nothingLeft = false;
    watch(context, &box, [&] {
        const Stopping now = whatWouldStop(context);
        if (now.isEmpty()) {
            nothingLeft = true;
            box.done(QMessageBox::Accepted);
        } else if (now != shown) {
            shown = now;
            box.setText(headline(now));
            box.setInformativeText(stoppingText(now));
            VeskTextSelection::breakAtPhrases(box);
        }
    });
    box.exec();
    return nothingLeft || (box.clickedButton() && box.buttonRole(box.clickedButton()) == QMessageBox::DestructiveRole);
}

bool mayQuit(AppContext &context, QWidget *parent, const std::function<bool(const Stopping &)> &ask) {
    const Stopping stopping = whatWouldStop(context);
    if (stopping.isEmpty())
        return true;
    return ask ? ask(stopping) : askWithDialog(context, parent);
}

} // namespace QuitGuard
