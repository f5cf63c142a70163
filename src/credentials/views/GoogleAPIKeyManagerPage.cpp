#include "credentials/views/GoogleAPIKeyManagerPage.h"

#include "credentials/KeySetupCheck.h"
#include "credentials/KeyVaultBackend.h"
#include "credentials/views/KeyVaultManagerView.h"
#include "platform/Defaults.h"
#include "ui/DeferredContent.h"

#include <QVBoxLayout>

GoogleAPIKeyManagerPage::GoogleAPIKeyManagerPage(const PageContext &context) : ShellPage(context) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Defaults *defaults = &context.service<Defaults>();
    KeySetupCheck::Probes probes = context.service<KeySetupCheck::Probes>();
    auto *deferred = new DeferredContent(0, [this, defaults, probes](QWidget *parent) {
        m_manager = new KeyVaultManagerView(
            KeyVaultEntry::Kind::googleServiceAccount, KeyVaultManagerView::Layout::sideBySide,
            KeyVaultScreenServices::withSystemPickers(*defaults, KeyVault::sharedBackendPointer(), probes), parent);
        return m_manager;
    }, this);
    layout->addWidget(deferred);
}

void GoogleAPIKeyManagerPage::buildToolbar(QWidget *content) { addDisplayMenus(content); }
