#include "app/views/InspectPage.h"

#include "app/AppContext.h"
#include "app/RootTabs.h"
#include "history/BuildHistoryStore.h"
#include "inspection/ArtifactCheckController.h"
#include "inspection/views/ArtifactCheckView.h"
#include "ui/DeferredContent.h"

#include <QFileInfo>
#include <QSet>
#include <QVBoxLayout>

QList<BuildRecord> InspectPage::recentBuilds(const QList<BuildRecord> &records, AppPlatform platform) {
    const QStringList accepted = ArtifactCheckController::extensions(platform);
    QList<BuildRecord> result;
    QSet<QString> seen;
    for (const BuildRecord &record : records) {
        if (record.platform != platform || record.result != BuildRecord::Result::succeeded || record.artifactPath.isEmpty())
            continue;
        if (!accepted.contains(QFileInfo(record.artifactPath).suffix().toLower()))
            continue;
        if (seen.contains(record.artifactPath))
            continue;
        seen.insert(record.artifactPath);
        if (!QFileInfo::exists(record.artifactPath))
            continue;
        result << record;
        if (result.size() == 15)
            break;
    }
    return result;
}

InspectPage::InspectPage(AppContext &context, AppPlatform platform, SwitchPlatform switchPlatform, QWidget *parent)
    : ShellPage(RootTabs::pageTitle(RootTab::artifactCheck, ProfileSection::library), platform, std::move(switchPlatform),
                parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildHistoryStore *history = &context.history();
    m_view = new ArtifactCheckView(
        context.artifactCheck(),
        [history, platform] {
            // The history is read the first time the menu is asked for.
            if (!history->hasLoaded() && !history->isLoading())
                history->reload();
            QList<ArtifactCheckView::RecentBuild> builds;
            for (const BuildRecord &record : recentBuilds(history->records(platform), platform))
                builds.append({record.artifactPath, record.artifactFileName() + QStringLiteral(" \u00b7 ") + record.versionText()
                                                        + QStringLiteral(" \u00b7 ") + BuildHistoryStore::dateText(record.finishedAt)});
            return builds;
        },
        platform, context.defaults(), this);
    layout->addWidget(m_view);
    // The scrolling content stays clear of the tab bar row.
    connect(this, &ShellPage::activated, this,
            [this] { VeskBottomBarClearance::apply(m_view->scrollArea(), bottomBarInset()); });
}
