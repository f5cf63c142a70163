#include "app/views/OTAPage.h"

#include "app/AppContext.h"
#include "app/RootTabs.h"
#include "ota/views/AndroidOTAView.h"
#include "ota/views/OTAGeneratorView.h"
#include "ota/views/OTAPageWidgets.h"
#include "ui/DeferredContent.h"

#include <QVBoxLayout>

OTAPage::OTAPage(AppContext &context, AppPlatform platform, SwitchPlatform switchPlatform, QWidget *parent)
    : ShellPage(RootTabs::pageTitle(RootTab::ota, ProfileSection::library), platform, std::move(switchPlatform), parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    OTAPageFrame *frame = nullptr;
    if (platform == AppPlatform::ios) {
        auto *view = new OTAGeneratorView(context.otaGenerator(), this);
        frame = view->frame();
        m_view = view;
    } else {
        auto *view = new AndroidOTAView(context.androidOTA(), this);
        frame = view->frame();
        m_view = view;
    }
    layout->addWidget(m_view);
    // The scrolling content stays clear of the tab bar row.
    connect(this, &ShellPage::activated, this, [this, frame] { VeskBottomBarClearance::apply(frame->scrollArea(), bottomBarInset()); });
}
