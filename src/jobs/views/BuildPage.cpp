#include "jobs/views/BuildPage.h"

#include "android/APKFormController.h"
#include "android/AndroidToolsController.h"
#include "android/AndroidToolsPresentation.h"
#include "android/views/APKExportFormView.h"
#include "ios/IPAFormController.h"
#include "ios/views/ExportFormView.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/views/JobQueueView.h"
#include "jobs/views/QueueStatusIcon.h"
#include "kit/VeskPalette.h"
#include "platform/AppNotifications.h"
#include "ui/FirstFrame.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskToast.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

BuildPage::BuildPage(const PageContext &context)
    : ShellPage(context), m_queue(context.service<IPAJobQueue>()),
      m_openResign(context.service<JobQueueView::ResignOpener>()) {
    auto *layout = new QVBoxLayout(this);
    // Each form brings its own header.
    layout->setContentsMargins(0, 0, 0, 0);
    if (context.platform == AppPlatform::android) {
        auto &form = context.service<APKFormController>();
        m_form = &form;
        m_apkForm = new APKExportFormView(form, context.service<AndroidToolsController>(),
                                          context.service<AndroidToolsNeighbours>(),
                                          context.service<APKExportFormView::QueuePort>(), this);
        layout->addWidget(m_apkForm);
        m_startForm = [&form] { form.start(); };
        connect(&m_queue, &IPAJobQueue::jobsChanged, m_apkForm, &APKExportFormView::queueChanged);
    } else {
        auto &form = context.service<IPAFormController>();
        m_form = &form;
        m_exportForm = new ExportFormView(form, context.service<ExportFormView::QueuePort>(), this);
        layout->addWidget(m_exportForm);
        m_startForm = [&form] { form.start(); };
        connect(&m_queue, &IPAJobQueue::jobsChanged, m_exportForm, &ExportFormView::queueChanged);
        connect(&form, &IPAFormController::selectedSchemeChanged, &form, &IPAFormController::handleSchemeChange);
        connect(&form, &IPAFormController::marketingVersionChanged, &form, &IPAFormController::applyProjectVersions);
        connect(&form, &IPAFormController::buildVersionChanged, &form, &IPAFormController::applyProjectVersions);
    }

    // Both columns of the form scroll under the floating bars.
    ReleaseFormPage *formPage = m_apkForm ? static_cast<ReleaseFormPage *>(m_apkForm) : m_exportForm;
    scrollUnderBottomBar(formPage->sideScroll());
    scrollUnderBottomBar(formPage->mainScroll());

    toolbarContent();
    connect(this, &ShellPage::activated, this, &BuildPage::formShown);
    connect(&m_queue, &IPAJobQueue::jobsChanged, this, &BuildPage::refreshQueue);
    connect(&m_queue, &IPAJobQueue::isQueuePresentedChanged, this, &BuildPage::updateSheet);
    connect(m_form, &ReleaseFormModel::toastMessageChanged, this, &BuildPage::refreshToast);
    refreshToast();
}

void BuildPage::buildToolbar(QWidget *content) {
    auto *layout = static_cast<QHBoxLayout *>(content->layout());
    m_queueButton = new QToolButton(content);
    m_queueButton->setObjectName(QStringLiteral("queueButton"));
    m_queueButton->setAutoRaise(true);
    m_queueButton->setAccessibleName(tr("대기열"));
    m_queueIcon = new QueueStatusIcon(m_queueButton);
    // The button is the icon's size at the current text size, with a little room for its press.
    VeskStyle::follow(m_queueButton, [this] {
        const QSize icon = m_queueIcon->sizeHint();
        m_queueButton->setFixedSize(icon + QSize(4, 2));
        m_queueIcon->setGeometry(2, 1, icon.width(), icon.height());
    });
    // A button's shortcut only fires while the button is on screen, so a hidden page's is inert.
    m_queueButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(m_queueButton, &QToolButton::clicked, this, [this] { m_queue.setQueuePresented(true); });
    layout->addWidget(m_queueButton);
    addDisplayMenus(content);
    refreshQueue();
}

QString BuildPage::queueHelpText(int running, int queued) {
    if (running != 0 || queued != 0)
        return tr("작업 대기열 · 실행 %1 · 대기 %2").arg(running).arg(queued);
    return tr("작업 대기열 열기");
}

QString BuildPage::queueHelpText() const { return queueHelpText(m_queue.runningJobs(), m_queue.queuedJobs()); }

void BuildPage::refreshQueue() {
    if (!m_queueIcon)
        return;
    m_queueIcon->setCounts(m_queue.runningJobs(), m_queue.queuedJobs());
    m_queueButton->setToolTip(queueHelpText());
}

QString BuildPage::toastText() const { return m_toast ? m_toast->messageLabel()->text() : QString(); }
bool BuildPage::isToastVisible() const { return m_toast != nullptr; }

void BuildPage::refreshToast() {
    // The form sets and clears the message; the toast stays exactly as long as it is set.
    const QString message = m_form->toastMessage();
    delete m_toast;
    if (message.isEmpty())
        return;
    m_toast = new ToastView(message, VeskColor::bad, QStringLiteral("exclamationmark.circle.fill"), this);
    m_toast->show();
    m_toast->raise();
    placeToast();
    VeskAccessible::announce(this, message);
}

void BuildPage::placeToast() {
    if (!m_toast)
        return;
    const QSize size = m_toast->sizeWithin(this->width() - 56);
    m_toast->setGeometry((this->width() - size.width()) / 2, 16, size.width(), size.height());
}

void BuildPage::resizeEvent(QResizeEvent *event) {
    ShellPage::resizeEvent(event);
    placeToast();
}

void BuildPage::formShown() {
    if (m_formStarted) {
        if (m_apkForm)
            m_apkForm->tabActivated();
        return;
    }
    m_formStarted = true;
    // The form reads the machine (JDKs, signing files, Android tools) and its stored project
    // when it is first on screen, after that frame is drawn: the window comes up first, and a
    // page never opened never runs any of it.
    FirstFrame::after(this, this, [this] {
        m_startForm();
        if (m_apkForm)
            m_apkForm->tabActivated();
    });
}

void BuildPage::activeChanged(bool active) {
    // Coming back, the form's columns lay out anew: after a key press on the inspection tab the
    // rows came back squeezed to a fraction of their height (fields a few pixels high, texts
    // cut) and stayed so until the project changed.
    if (active) {
        ReleaseFormPage *formPage = m_apkForm ? static_cast<ReleaseFormPage *>(m_apkForm) : m_exportForm;
        for (QScrollArea *area : {formPage->sideScroll(), formPage->mainScroll()})
            if (QWidget *content = area->widget())
                for (QLayout *layout : content->findChildren<QLayout *>())
                    layout->invalidate();
    }
    // The key may have been registered on another tab meanwhile.
    if (active && m_exportForm)
        m_exportForm->tabActivated();
    updateSheet();
}

void BuildPage::updateSheet() {
    // Only the page on screen presents the sheet, though the flag is shared by both build pages.
    const bool present = m_queue.isQueuePresented() && isTabActive();
    if (present && !m_sheet) {
        auto *sheet = new QDialog(window());
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->setWindowModality(Qt::WindowModal);
        sheet->setWindowTitle(tr("작업 대기열"));
        sheet->setMinimumSize(860, 500);
        sheet->resize(960, 580);
        auto *layout = new QVBoxLayout(sheet);
        auto *bar = new QHBoxLayout;
        auto *close = new QPushButton(tr("닫기"), sheet);
        auto *history = new QPushButton(tr("히스토리"), sheet);
        history->setToolTip(tr("대기열을 닫고 히스토리 탭에서 지난 빌드 기록을 봅니다"));
        // Plain buttons keep the application font: they follow the text size as the title does.
        for (QPushButton *button : {close, history}) {
            button->setObjectName(button == close ? QStringLiteral("closeQueue") : QStringLiteral("queueHistory"));
            VeskStyle::follow(button, [button] { button->setFont(VeskFont::scaled(12.5)); });
        }
        bar->addWidget(close);
        bar->addStretch();
        bar->addWidget(new VeskLabel(tr("작업 대기열"), 15, QFont::DemiBold, VeskColor::ink, sheet));
        bar->addStretch();
        bar->addWidget(history);
        layout->addLayout(bar);
        auto *queueView = new JobQueueView(m_queue, sheet);
        queueView->setResignOpener(m_openResign);
        layout->addWidget(queueView, 1);
        connect(close, &QPushButton::clicked, this, [this] { m_queue.setQueuePresented(false); });
        connect(history, &QPushButton::clicked, this, &BuildPage::openHistoryFromSheet);
        connect(sheet, &QDialog::finished, this, [this] { m_queue.setQueuePresented(false); });
        m_sheet = sheet;
        sheet->open();
    } else if (!present && m_sheet) {
        QDialog *sheet = m_sheet;
        m_sheet.clear();
        sheet->close();
    }
}

void BuildPage::openHistoryFromSheet() {
    m_queue.setQueuePresented(false);
    AppNotifications::instance().post(QStringLiteral("Dovenrik.openHistory"));
}
