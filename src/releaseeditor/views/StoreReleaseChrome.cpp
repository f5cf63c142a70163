// The pieces the App Store page hangs on itself: the banners of running work and the toasts,
// the page's TestFlight controller, the plan popover, the confirmations, the new-version and
// image-fit sheets, and the answers to the editor's action requests.

#include "releaseeditor/views/StoreReleaseView.h"

#include "base/TextRules.h"
#include "kit/VeskPalette.h"
#include "releaseeditor/views/StoreNewVersionSheet.h"
#include "releaseeditor/views/StoreReleasePlan.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseHistory.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseShots.h"
#include "store/StoreReleaseStatus.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/views/ImageFitSheet.h"
#include "testflight/TestFlightController.h"
#include "ui/KeysAcrossRebuild.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDialog.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskToast.h"

#include <QApplication>
#include <QLayout>

#include <chrono>

namespace {
constexpr std::chrono::milliseconds toastTime{2500};
} // namespace

VeskDialog *StoreReleaseView::openDialog() const { return m_dialog; }
QDialog *StoreReleaseView::newVersionSheet() const { return m_newVersion; }
ImageFitSheet *StoreReleaseView::fitSheet() const { return m_fitSheet; }

void StoreReleaseView::resizeEvent(QResizeEvent *event) {
    ShellPage::resizeEvent(event);
    placeBanners();
}

void StoreReleaseView::placeBanners() {
    m_banners->adjustSize();
    m_banners->setGeometry(0, 0, width(), m_banners->sizeHint().height());
    m_banners->raise();
}

void StoreReleaseView::refreshBanners() {
    const QString storeToast = m_controller.status().toastMessage();
    const QString testFlightToast = m_testFlight->toastMessage();
    // A new toast text starts its own wait; the old one's is dropped.
    if (storeToast != m_storeToastShown) {
        m_storeToastShown = storeToast;
        if (m_storeToastCall) m_storeToastCall->cancel();
        m_storeToastCall.reset();
        if (!storeToast.isEmpty()) {
            clearToastLater(true);
            VeskAccessible::announce(this, storeToast);
        }
    }
    if (testFlightToast != m_testFlightToastShown) {
        m_testFlightToastShown = testFlightToast;
        if (m_testFlightToastCall) m_testFlightToastCall->cancel();
        m_testFlightToastCall.reset();
        if (!testFlightToast.isEmpty()) {
            clearToastLater(false);
            VeskAccessible::announce(this, testFlightToast);
        }
    }

    QLayout *column = m_banners->layout();
    LayoutEmptying::empty(column, LayoutEmptying::Disposal::now);
    if (const QString busy = m_controller.status().busyAction(); !busy.isEmpty()) {
        std::optional<QString> detail;
        std::optional<double> progress;
        if (const std::optional<std::pair<int, int>> &upload = m_controller.status().uploadProgress()) {
            detail = tr("스크린샷 올리는 중 %1 / %2").arg(upload->first).arg(upload->second);
            if (upload->second >= 1) progress = double(upload->first) / upload->second;
        }
        column->addWidget(new ProgressToastView(busy, detail, progress));
    }
    if (!m_storeToastShown.isEmpty())
        column->addWidget(new ToastView(m_storeToastShown, VeskColor::ok, QStringLiteral("checkmark.circle.fill")));
    // TestFlight shares the store's one-action gate: its write is the one the store's banner
    // already shows, with the upload's count. A banner of its own would repeat that write without
    // its count, below the other and over the page.
    if (const QString busy = m_testFlight->busyAction(); !busy.isEmpty() && busy != m_controller.status().busyAction())
        column->addWidget(new ProgressToastView(busy));
    if (!m_testFlightToastShown.isEmpty())
        column->addWidget(new ToastView(m_testFlightToastShown, VeskColor::ok, QStringLiteral("checkmark.circle.fill")));
    // A widget added to a shown layout is shown only later, and until then it adds nothing to
    // the size the strip is given below: shown now, a new toast is not cut to the margins.
    for (QWidget *banner : m_banners->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        column->setAlignment(banner, Qt::AlignHCenter);
        banner->show();
    }
    m_banners->setVisible(column->count() > 0);
    placeBanners();
}

void StoreReleaseView::clearToastLater(bool store) {
    QPointer<StoreReleaseView> self(this);
    auto clear = [self, store] {
        if (!self) return;
        if (store) {
            self->m_controller.status().clearToast();
        } else {
            // Cleared at its source: a text only hidden here would come back on the next refresh,
            // and the same text set again later would not count as new.
            self->m_testFlight->setToastMessage(QString());
        }
    };
    (store ? m_storeToastCall : m_testFlightToastCall) = m_ports.timers->after(toastTime, this, clear);
}

void StoreReleaseView::configureTestFlight() {
    const std::optional<AppleConnectCredentials> key = m_controller.listing().selectedKeySet();
    const QString taskKey =
        m_controller.listing().selectedAppID().value_or(QString()) + QLatin1Char('|') + (key ? key->keyID : QString());
    if (taskKey == m_testFlightKey) return;
    m_testFlightKey = taskKey;
    m_testFlight->configure(m_controller.listing().selectedAppID(), key);
    QPointer<StoreReleaseController> controller(&m_controller);
    m_testFlight->onRecord = [controller](const QString &appID, const QString &action, const QString &title,
                                          const StoredText &subject, std::optional<int> count) {
        if (!controller) return;
        QMap<QString, QString> info{{QStringLiteral("action"), action}, {QStringLiteral("subject"), subject.text()}};
        StoredText detail = subject;
        if (count) {
            info.insert(QStringLiteral("count"), QString::number(*count));
            detail = tr("변경 %1개").arg(*count);
        }
        controller->history().recordHistoryFor(appID, StoreHistoryEntry::Kind::testflight, title, detail, info);
    };
}

void StoreReleaseView::handleAction(StoreReleaseAction action) {
    switch (action) {
    case StoreReleaseAction::submit:
        confirmSubmit();
        break;
    case StoreReleaseAction::release:
        confirmRelease();
        break;
    case StoreReleaseAction::newVersion:
        openNewVersion();
        break;
    case StoreReleaseAction::tray:
        openPlan();
        break;
    }
}

void StoreReleaseView::openPlan() {
    if (m_planPopover) return;
    StorePlanPanel *panel = makePlanPanel();
    auto *popover = new StorePlanPopover(panel, this);
    m_planPopover = popover;
    connect(&StoreReleasePlan::of(*panel), &StoreReleasePlan::closeRequested, popover, [popover] { popover->close(); });
    QPointer<StoreReleaseView> self(this);
    connect(&StoreReleasePlan::of(*panel), &StoreReleasePlan::discardAllRequested, popover, [self, popover] {
        popover->close();
        // The popover is gone before the confirmation opens.
        if (self)
            self->m_ports.timers->after(std::chrono::milliseconds(250), self, [self] {
                if (self) self->confirmDiscardAll();
            });
    });
    // For a screen reader the plan is a dialog named by its title and found under its button;
    // the keys go into it, so a reader reads it, and come back to the button when it closes.
    VeskAccessible::setRole(popover, QAccessible::Dialog);
    popover->setAccessibleName(QCoreApplication::translate("StorePlanPanel", "적용할 변경"));
    VeskButtonBase *anchor = planButton();
    connect(popover, &QObject::destroyed, this, [self] {
        // Opened by its key from anywhere on the page, the plan gives the keys to its button
        // however it ends (an apply changes the button's shape), unless its end opened a window
        // that holds them.
        if (!self || !self->isVisible() || self->m_dialog) return;
        const QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() == self->window()) self->planButton()->setFocus(Qt::PopupFocusReason);
    });
    popover->showFor(anchor);
    VeskAccessible::setOpenedPopup(anchor, popover);
    if (QWidget *first = KeysAcrossRebuild::firstControl(popover))
        first->setFocus(Qt::PopupFocusReason);
    else
        popover->setFocus(Qt::PopupFocusReason);
}

void StoreReleaseView::present(VeskDialog *dialog) {
    if (m_dialog) m_dialog->close();
    m_dialog = dialog;
}

void StoreReleaseView::confirmDiscardAll() {
    QPointer<StoreReleaseView> self(this);
    const QList<VeskDialogAction> actions{
        {tr("계속 고치기"), VeskDialogAction::Role::cancel, {}},
        {tr("모두 취소"), VeskDialogAction::Role::destructive, [self] {
             // The same rule as applying: nothing is thrown away while either controller works.
             if (!self || !self->m_controller.status().busyAction().isEmpty() ||
                 !self->m_testFlight->busyAction().isEmpty())
                 return;
             self->m_controller.drafts().discardChanges();
             self->m_testFlight->discardDraft();
         }}};
    present(VeskDialog::present(this, tr("고친 것을 모두 취소할까요?"),
                                tr("문구 · 심사 노트 · 스크린샷 · TestFlight 의 고친 내용이 App Store Connect 값으로 돌아갑니다."),
                                std::nullopt, actions));
}

QString StoreReleaseView::submitMessage() const {
    const std::optional<StoreSnapshot> &snapshot = m_controller.listing().snapshot();
    if (!snapshot) return {};
    int shots = 0;
    for (const QList<StoreScreenshot> &list : snapshot->screenshots) shots += int(list.size());
    return tr("%1 %2 · 빌드 %3 · %4개 언어 · 스크린샷 %5장. 제출하면 심사가 끝날 때까지 문구를 고칠 수 없습니다.")
        .arg(snapshot->app.name, snapshot->version.versionString,
             snapshot->build ? snapshot->build->buildVersion : QStringLiteral("-"))
        .arg(snapshot->localizations.size())
        .arg(shots);
}

QString StoreReleaseView::submitActionTitle() const {
    if (const std::optional<StoreSnapshot> &snapshot = m_controller.listing().snapshot())
        for (const StoreSubmission &submission : snapshot->submissions)
            if (snapshot->isOpenRejection(submission)) return tr("해결됨으로 표시하고 재제출");
    return tr("심사에 제출");
}

QString StoreReleaseView::releaseMessage() const {
    const std::optional<StoreSnapshot> &snapshot = m_controller.listing().snapshot();
    //: %2 is the version with its particle: "1.2 를".
    return tr("%1 %2 바로 판매합니다. 되돌릴 수 없습니다.")
        .arg(snapshot ? snapshot->app.name : QString(),
             TextRules::withParticle(snapshot ? snapshot->version.versionString : QString(), TextRules::Particle::object));
}

void StoreReleaseView::confirmSubmit() {
    StoreReleaseController *controller = &m_controller;
    present(VeskDialog::present(
        this, tr("심사에 제출할까요?"), submitMessage(), std::nullopt,
        {{submitActionTitle(), VeskDialogAction::Role::normal, [controller] { controller->publishing().submit(); }}}));
}

void StoreReleaseView::confirmRelease() {
    StoreReleaseController *controller = &m_controller;
    // Selling cannot be undone, so Return never answers it: the destructive role keeps it off
    // the default button.
    present(VeskDialog::present(this, tr("지금 출시할까요?"), releaseMessage(), std::nullopt,
                                {{tr("지금 출시"), VeskDialogAction::Role::destructive,
                                  [controller] { controller->publishing().release(); }}}));
}

void StoreReleaseView::openNewVersion() {
    if (m_newVersion) return;
    auto *sheet = new StoreNewVersionSheet(m_controller.parts(), this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    m_newVersion = sheet;
    sheet->show();
}

void StoreReleaseView::refreshFitSheet() {
    const std::optional<ImageFitRequest> request = m_controller.shots().staging().fitRequest();
    const std::optional<QUuid> id = request ? std::optional<QUuid>(request->id) : std::nullopt;
    if (id == m_fitRequestShown) return;
    m_fitRequestShown = id;
    if (m_fitSheet) {
        // The old sheet goes quietly: its closing is not the user's cancel.
        ImageFitSheet *old = m_fitSheet;
        m_fitSheet = nullptr;
        old->disconnect(this);
        old->hide();
        old->deleteLater();
    }
    if (!request) return;
    StoreReleaseController *controller = &m_controller;
    auto *sheet = new ImageFitSheet(
        *request,
        [controller](const ImageFitJob &job, bool toAll) { controller->shots().staging().applyFitEdit(job, toAll); },
        [controller] { controller->shots().staging().skipFit(); },
        [controller] { controller->shots().staging().skipRemainingFits(); }, this);
    sheet->setWindowModality(Qt::WindowModal);
    m_fitSheet = sheet;
    sheet->show();
}
