#include "app/views/NewsPage.h"

#include "app/AppContext.h"
#include "app/AppUpdater.h"
#include "app/RootNavigation.h"
#include "news/views/NewsView.h"

#include <QVBoxLayout>

QString NewsPage::title() { return tr("소식"); }

NewsPage::NewsPage(const PageContext &page, AppContext &context, RootNavigation &navigation) : ShellPage(page) {
    AppUpdater &updater = AppUpdater::shared();
    NewsView::UpdateCheck check{[&updater] { return updater.canCheckForUpdates(); },
                                // Without a started update framework there is nothing to ask.
                                [&updater] {
                                    if (updater.hasStarted())
                                        updater.checkForUpdates();
                                }};
    m_view = new NewsView(context.news(), std::move(check), this);
    m_view->setChannel(navigation.newsChannel());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(&updater, &AppUpdater::canCheckForUpdatesChanged, m_view, &NewsView::updateCheckAvailabilityChanged);
    connect(m_view, &NewsView::channelChosen, &navigation, &RootNavigation::setNewsChannel);
    connect(&navigation, &RootNavigation::navigationChanged, m_view,
            [this, &navigation] { m_view->setChannel(navigation.newsChannel()); });
    connect(this, &ShellPage::activated, m_view, [this] { m_view->setActive(true); });
    toolbarContent();
}

void NewsPage::buildToolbar(QWidget *content) { addDisplayMenus(content); }

void NewsPage::activeChanged(bool active) {
    if (!active)
        m_view->setActive(false);
}
