#include "app/views/BuildPage.h"

#include "app/AppContext.h"
#include "android/APKFormController.h"
#include "android/views/APKExportFormView.h"
#include "app/AppAndroidToolsNeighbours.h"
#include "app/RootTabs.h"
#include "app/views/QueueStatusIcon.h"
#include "app/views/RootView.h"
#include "app/views/ShellStyle.h"
#include "ios/IPAFormController.h"
#include "ios/views/ExportFormView.h"
#include "jobs/IPAJobQueue.h"
#include "jobs/views/JobQueueView.h"
#include "platform/AppNotifications.h"
#include "ui/DeferredContent.h"
#include "ui/VeskLabel.h"
#include "ui/VeskToast.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

BuildPage::BuildPage(AppContext &context, AppPlatform platform, SwitchPlatform switchPlatform, QWidget *parent)
    : ShellPage(RootTabs::pageTitle(RootTab::build, ProfileSection::library), platform, std::move(switchPlatform), parent),
      m_context(context) {
    auto *layout = new QVBoxLayout(this);
    if (platform == AppPlatform::android) {
        // The Android form brings its own header and holds the tool pages as sections of its own;
        // it reaches the queue only through the port.
        layout->setContentsMargins(0, 0, 0, 0);
        auto *neighbours = new AppAndroidToolsNeighbours(context, this);
        APKExportFormView::QueuePort port;
        port.enqueue = [this](const APKJobSpec &spec) { m_context.jobQueue().enqueue(ArchiveJobSpec(spec)); };
        port.runningJobs = [this] { return m_context.runningJobs(); };
        port.queuedJobs = [this] { return m_context.queuedJobs(); };
        port.openQueue = [this] { m_context.setQueuePresented(true); };
        m_apkForm = new APKExportFormView(context.apkForm(), context.androidTools(), *neighbours, std::move(port), this);
        layout->addWidget(m_apkForm);
        connect(this, &ShellPage::activated, m_apkForm, &APKExportFormView::tabActivated);
    } else if (platform == AppPlatform::ios) {
        // The export form brings its own header; it reaches the queue only through the port.
        layout->setContentsMargins(0, 0, 0, 0);
        ExportFormView::QueuePort port;
        port.enqueue = [this](const IPAJobSpec &spec) { m_context.jobQueue().enqueue(ArchiveJobSpec(spec)); };
        port.runningJobs = [this] { return m_context.runningJobs(); };
        port.queuedJobs = [this] { return m_context.queuedJobs(); };
        port.isBuilding = [this](const QString &projectFile) {
            for (const IPAJob &job : m_context.jobQueue().jobs())
                if (job.status == IPAJobStatus::running)
                    if (const IPAJobSpec *ipa = job.spec.ipa(); ipa && ipa->projectFilePath == projectFile)
                        return true;
            return false;
        };
        port.openQueue = [this] { m_context.setQueuePresented(true); };
        m_exportForm = new ExportFormView(context.ipaForm(), std::move(port), this);
        layout->addWidget(m_exportForm);
    } else {
        layout->setContentsMargins(32, 28, 32, 28);
        layout->addWidget(ShellStyle::label(pageTitle(), 22, QFont::Bold, VeskColor::ink, this));
        layout->addStretch();
    }

    toolbarContent();
    connect(&context, &AppContext::jobsChanged, this, &BuildPage::refreshQueue);
    if (m_exportForm)
        connect(&context, &AppContext::jobsChanged, m_exportForm, &ExportFormView::queueChanged);
    if (m_apkForm) {
        connect(&context, &AppContext::jobsChanged, m_apkForm, &APKExportFormView::queueChanged);
        connect(&context.apkForm(), &ReleaseFormModel::toastMessageChanged, this, &BuildPage::refreshToast);
        refreshToast();
    }
    connect(&context, &AppContext::queuePresentedChanged, this, &BuildPage::updateSheet);
    if (platform == AppPlatform::ios) {
        IPAFormController &form = context.ipaForm();
        connect(&form, &IPAFormController::toastMessageChanged, this, &BuildPage::refreshToast);
        connect(&form, &IPAFormController::selectedSchemeChanged, &form, &IPAFormController::handleSchemeChange);
        connect(&form, &IPAFormController::marketingVersionChanged, &form, &IPAFormController::applyProjectVersions);
        connect(&form, &IPAFormController::buildVersionChanged, &form, &IPAFormController::applyProjectVersions);
        refreshToast();
    }
}

void BuildPage::buildToolbar(QWidget *content) {
    auto *layout = static_cast<QHBoxLayout *>(content->layout());
    m_queueButton = new QToolButton(content);
    m_queueButton->setObjectName(QStringLiteral("queueButton"));
    m_queueButton->setAutoRaise(true);
    m_queueButton->setAccessibleName(tr("대기열"));
    m_queueIcon = new QueueStatusIcon(m_queueButton);
    // The button is the icon's size at the current text size, with a little room for its press.
    ShellStyle::follow(m_queueButton, [this] {
        const QSize icon = m_queueIcon->sizeHint();
        m_queueButton->setFixedSize(icon + QSize(4, 2));
        m_queueIcon->setGeometry(2, 1, icon.width(), icon.height());
    });
    // A button's shortcut only fires while the button is on screen, so a hidden page's is inert.
    m_queueButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(m_queueButton, &QToolButton::clicked, this, [this] { m_context.setQueuePresented(true); });
    layout->addWidget(m_queueButton);
    addDisplayMenus(content, m_context);
    refreshQueue();
}

QString BuildPage::queueHelpText(int running, int queued) {
    if (running != 0 || queued != 0)
        return tr("작업 대기열 · 실행 %1 · 대기 %2").arg(running).arg(queued);
    return tr("작업 대기열 열기");
}

QString BuildPage::queueHelpText() const { return queueHelpText(m_context.runningJobs(), m_context.queuedJobs()); }

void BuildPage::refreshQueue() {
    if (!m_queueIcon)
        return;
    m_queueIcon->setCounts(m_context.runningJobs(), m_context.queuedJobs());
    m_queueButton->setToolTip(queueHelpText());
}

QString BuildPage::toastText() const { return m_toast ? m_toast->messageLabel()->text() : QString(); }
bool BuildPage::isToastVisible() const { return m_toast != nullptr; }

void BuildPage::refreshToast() {
    // The form sets and clears the message; the toast stays exactly as long as it is set.
    const QString message = m_apkForm ? m_context.apkForm().toastMessage() : m_context.ipaForm().toastMessage();
    delete m_toast;
    if (message.isEmpty())
        return;
    m_toast = new ToastView(message, VeskColor::bad, QStringLiteral("exclamationmark.circle.fill"), this);
    m_toast->show();
    m_toast->raise();
    placeToast();
}

void BuildPage::placeToast() {
    if (!m_toast)
        return;
    const int width = std::min(m_toast->sizeHint().width(), std::max(0, this->width() - 56));
    m_toast->setGeometry((this->width() - width) / 2, 16, width, m_toast->sizeHint().height());
}

void BuildPage::resizeEvent(QResizeEvent *event) {
    ShellPage::resizeEvent(event);
    placeToast();
}

void BuildPage::activeChanged(bool active) {
    // The key may have been registered on another tab meanwhile.
    if (active && m_exportForm)
        m_exportForm->tabActivated();
    updateSheet();
}

void BuildPage::updateSheet() {
    // Only the page on screen presents the sheet, though the flag is shared by both build pages.
    const bool present = m_context.isQueuePresented() && isTabActive();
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
        bar->addWidget(close);
        bar->addStretch();
        bar->addWidget(ShellStyle::label(tr("작업 대기열"), 15, QFont::DemiBold, VeskColor::ink, sheet));
        bar->addStretch();
        bar->addWidget(history);
        layout->addLayout(bar);
        auto *queueView = new JobQueueView(m_context.jobQueue(), sheet);
        queueView->setResignOpener([this](const QUuid &jobID, QWidget *parent) {
            RootView::presentResignSheet(m_context.jobQueue(), m_context.defaults(), jobID, parent, {});
        });
        layout->addWidget(queueView, 1);
        connect(close, &QPushButton::clicked, this, [this] { m_context.setQueuePresented(false); });
        connect(history, &QPushButton::clicked, this, &BuildPage::openHistoryFromSheet);
        connect(sheet, &QDialog::finished, this, [this] { m_context.setQueuePresented(false); });
        m_sheet = sheet;
        sheet->open();
    } else if (!present && m_sheet) {
        QDialog *sheet = m_sheet;
        m_sheet.clear();
        sheet->close();
    }
}

void BuildPage::openHistoryFromSheet() {
    m_context.setQueuePresented(false);
    AppNotifications::instance().post(QStringLiteral("Dovenrik.openHistory"));
}
