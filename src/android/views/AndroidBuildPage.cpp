#include "android/views/AndroidBuildPage.h"

#include "android/APKFormController.h"
#include "android/AndroidToolsController.h"
#include "android/AndroidToolsPresentation.h"
#include "android/views/APKExportFormView.h"

#include <QVBoxLayout>

AndroidBuildPage::AndroidBuildPage(const PageContext &context)
    : BuildPage(context), m_form(context.service<APKFormController>()) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_apkForm = new APKExportFormView(m_form, context.service<AndroidToolsController>(),
                                      context.service<AndroidToolsNeighbours>(),
                                      context.service<APKExportFormView::QueuePort>(), this);
    layout->addWidget(m_apkForm);
    connect(this, &ShellPage::activated, m_apkForm, &APKExportFormView::tabActivated);
    connect(this, &BuildPage::queueChanged, m_apkForm, &APKExportFormView::queueChanged);
    connect(&m_form, &ReleaseFormModel::toastMessageChanged, this, &AndroidBuildPage::refreshToast);
    refreshToast();
}

QString AndroidBuildPage::toastMessage() const { return m_form.toastMessage(); }
