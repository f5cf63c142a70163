#include "ota/views/OTAPage.h"

#include "ota/AndroidOTAController.h"
#include "ota/OTAGeneratorController.h"
#include "ota/views/AndroidOTAView.h"
#include "ota/views/OTAGeneratorView.h"
#include "ota/views/OTAPageWidgets.h"

#include <QVBoxLayout>

OTAPage::OTAPage(const PageContext &context) : ShellPage(context) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    OTAPageFrame *frame = nullptr;
    if (context.platform == AppPlatform::ios) {
        auto *view = new OTAGeneratorView(context.service<OTAGeneratorController>(), this);
        frame = view->frame();
        m_view = view;
    } else {
        auto *view = new AndroidOTAView(context.service<AndroidOTAController>(), this);
        frame = view->frame();
        m_view = view;
    }
    layout->addWidget(m_view);
    scrollUnderBottomBar(frame->scrollArea());
}

void OTAPage::buildToolbar(QWidget *content) { addDisplayMenus(content); }
