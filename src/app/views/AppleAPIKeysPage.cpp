#include "app/views/AppleAPIKeysPage.h"

#include "app/AppContext.h"
#include "app/KeyCheckProbes.h"
#include "app/RootNavigation.h"
#include "app/RootTabs.h"
#include "app/views/LanguageMenu.h"
#include "appstoreconnect/views/AppleAPIKeyManagerView.h"
#include "provisioning/ProfileLibraryController.h"
#include "ui/DeferredContent.h"
#include "ui/VeskDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

AppleAPIKeysPage::AppleAPIKeysPage(AppContext &context, SwitchPlatform switchPlatform, QWidget *parent)
    : ShellPage(RootTabs::pageTitle(RootTab::apiKeys, ProfileSection::library), AppPlatform::ios, std::move(switchPlatform), parent),
      m_context(context) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *deferred = new DeferredContent(0, [this](QWidget *parent) {
        AppleKeyScreenServices services =
            AppleKeyScreenServices::withSystemPickers(m_context.defaults(), KeyCheckProbes::make(m_context.defaults()));
        services.takeAddRequest = [] { return std::exchange(RootNavigation::addRequestPending(), false); };
        // The form's team choices are the teams of the profiles installed on this computer.
        ProfileLibraryController *library = &m_context.profileLibrary();
        services.knownTeams = [library] {
            QList<KnownTeam> teams;
            for (const TeamSummary &summary : library->teamSummaries())
                teams << KnownTeam{summary.id, summary.name};
            return teams;
        };
        services.loadKnownTeams = [library] {
            if (library->profiles().isEmpty() && !library->isLoading())
                library->reloadProfiles();
        };
        m_manager = new AppleAPIKeyManagerView(std::move(services), parent);
        connect(library, &ProfileLibraryController::profilesChanged, m_manager, &AppleAPIKeyManagerView::knownTeamsChanged);
        return m_manager;
    }, this);
    layout->addWidget(deferred);
}

void AppleAPIKeysPage::buildToolbar(QWidget *content) {
    auto *layout = static_cast<QHBoxLayout *>(content->layout());
    layout->addWidget(new LanguageMenu(m_context, content));
    layout->addWidget(new AppearanceMenu(content));
}
