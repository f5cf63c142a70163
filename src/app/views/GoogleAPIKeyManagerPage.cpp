#include "app/views/GoogleAPIKeyManagerPage.h"

#include "app/AppContext.h"
#include "app/KeyCheckProbes.h"
#include "app/RootTabs.h"
#include "app/views/LanguageMenu.h"
#include "credentials/KeyVaultBackend.h"
#include "credentials/views/KeyVaultManagerView.h"
#include "ui/DeferredContent.h"
#include "ui/VeskDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

GoogleAPIKeyManagerPage::GoogleAPIKeyManagerPage(AppContext &context, SwitchPlatform switchPlatform, QWidget *parent)
    : ShellPage(RootTabs::pageTitle(RootTab::apiKeys, ProfileSection::library), AppPlatform::android, std::move(switchPlatform),
                parent),
      m_context(context) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *deferred = new DeferredContent(0, [this](QWidget *parent) {
        m_manager = new KeyVaultManagerView(
            KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide,
            KeyVaultScreenServices::withSystemPickers(m_context.defaults(), KeyVault::sharedBackendPointer(),
                                                      KeyCheckProbes::make(m_context.defaults())),
            parent);
        return m_manager;
    }, this);
    layout->addWidget(deferred);
}

void GoogleAPIKeyManagerPage::buildToolbar(QWidget *content) {
    auto *layout = static_cast<QHBoxLayout *>(content->layout());
    layout->addWidget(new LanguageMenu(m_context, content));
    layout->addWidget(new AppearanceMenu(content));
}
