#include "ios/views/IOSBuildPage.h"

#include "ios/IPAFormController.h"
#include "ios/views/ExportFormView.h"

#include <QVBoxLayout>

IOSBuildPage::IOSBuildPage(const PageContext &context)
    : BuildPage(context), m_form(context.service<IPAFormController>()) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_exportForm = new ExportFormView(m_form, context.service<ExportFormView::QueuePort>(), this);
    layout->addWidget(m_exportForm);
    connect(this, &BuildPage::queueChanged, m_exportForm, &ExportFormView::queueChanged);
    connect(&m_form, &IPAFormController::toastMessageChanged, this, &IOSBuildPage::refreshToast);
    connect(&m_form, &IPAFormController::selectedSchemeChanged, &m_form, &IPAFormController::handleSchemeChange);
    connect(&m_form, &IPAFormController::marketingVersionChanged, &m_form, &IPAFormController::applyProjectVersions);
    connect(&m_form, &IPAFormController::buildVersionChanged, &m_form, &IPAFormController::applyProjectVersions);
    refreshToast();
}

QString IOSBuildPage::toastMessage() const { return m_form.toastMessage(); }

void IOSBuildPage::activeChanged(bool active) {
    // The key may have been registered on another tab meanwhile.
    if (active)
        m_exportForm->tabActivated();
    BuildPage::activeChanged(active);
}
