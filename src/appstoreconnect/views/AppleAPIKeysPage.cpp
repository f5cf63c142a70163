#include "appstoreconnect/views/AppleAPIKeysPage.h"

#include "appstoreconnect/AppleKeyAddRequest.h"
#include "appstoreconnect/views/AppleAPIKeyManagerView.h"
#include "platform/Defaults.h"
#include "provisioning/ProfileLibraryController.h"
#include "ui/DeferredContent.h"

#include <QVBoxLayout>

#include <utility>

AppleAPIKeysPage::AppleAPIKeysPage(const PageContext &context) : ShellPage(context) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Defaults *defaults = &context.service<Defaults>();
    KeySetupCheck::Probes probes = context.service<KeySetupCheck::Probes>();
    // The form's team choices are the teams of the profiles installed on this computer.
    ProfileLibraryController *library = &context.service<ProfileLibraryController>();
    auto *deferred = new DeferredContent(0, [this, defaults, probes, library](QWidget *parent) {
        AppleKeyScreenServices services = AppleKeyScreenServices::withSystemPickers(*defaults, probes);
        services.takeAddRequest = [] { return std::exchange(AppleKeyAddRequest::pending(), false); };
        services.knownTeams = [library] {
            QList<KnownTeam> teams;
            for (const TeamSummary &summary : library->teamSummaries())
                teams << KnownTeam{summary.id, summary.name};
            return teams;
        };
        services.loadKnownTeams = [library] {
            if (library->profiles().isEmpty() && !library->isLoading()) {
                library->reloadIdentities();
                library->reloadProfiles();
            }
        };
        m_manager = new AppleAPIKeyManagerView(std::move(services), parent);
        connect(library, &ProfileLibraryController::profilesChanged, m_manager, &AppleAPIKeyManagerView::knownTeamsChanged);
        return m_manager;
    }, this);
    layout->addWidget(deferred);
}

void AppleAPIKeysPage::buildToolbar(QWidget *content) { addDisplayMenus(content); }
