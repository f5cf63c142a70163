#include "releaseeditor/views/StoreSectionBar.h"

#include "store/StoreCustomerReview.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseNavigation.h"
#include "store/StoreReleaseParts.h"
#include "store/StoreReleaseReviews.h"
#include "storeediting/ReviewDesk.h"
#include "storeediting/views/StoreSectionItems.h"

#include <algorithm>

namespace {
QString symbolOf(StoreReleaseNavigation::Section section) {
    using S = StoreReleaseNavigation::Section;
    switch (section) {
    case S::home: return QStringLiteral("house");
    case S::text: return QStringLiteral("text.alignleft");
    case S::screenshots: return QStringLiteral("photo.on.rectangle");
    case S::submit: return QStringLiteral("paperplane");
    case S::testflight: return QStringLiteral("airplane");
    case S::reviews: return QStringLiteral("text.bubble");
    }
    return {};
}
} // namespace

QList<VeskSubMenuBar::Item> StoreSectionBar::plainItems() {
    return storeSectionItems(StoreReleaseNavigation::allSections(), &StoreReleaseNavigation::sectionTitle, &symbolOf);
}

QList<VeskSubMenuBar::Item> StoreSectionBar::items(const StoreReleaseParts &parts) {
    using S = StoreReleaseNavigation::Section;
    QList<VeskSubMenuBar::Item> list = plainItems();
    const std::optional<StoreDraft> draft = parts.drafts.currentDraft();
    const auto mark = [&list](S section, bool on) { list[int(section)].showsDot = on; };
    mark(S::text, draft && !draft->edits.isEmpty());
    mark(S::screenshots, draft && draft->shotEdits.has_value());
    mark(S::submit, draft && draft->editedNotes.has_value());
    markNewReviews(list[int(S::reviews)], parts.reviews.reviewDesk().unseenCount());
    return list;
}

StoreSectionBar::StoreSectionBar(const StoreReleaseParts &parts, Port port, QObject *parent)
    : QObject(parent), m_navigation(parts.navigation), m_port(std::move(port)) {
    if (m_port.observe) m_port.observe(this, [this] { followBar(); });
    connect(&m_navigation, &StoreReleaseNavigation::sectionChanged, this, &StoreSectionBar::followController);
    followController();
}

void StoreSectionBar::followBar() {
    if (!m_port.chosen) return;
    const QList<StoreReleaseNavigation::Section> &sections = StoreReleaseNavigation::allSections();
    const int index = m_port.chosen();
    // Other changes of the window's navigation come by too, some of them while the controller's
    // own change is still on its way to the bar: only a new choice in the bar counts.
    if (index == m_barChoice) return;
    m_barChoice = index;
    if (const std::optional<StoreReleaseNavigation::Section> section =
            storeSectionChosen(sections, index, m_navigation.section()))
        m_navigation.setSection(*section);
}

void StoreSectionBar::followController() {
    m_barChoice = int(StoreReleaseNavigation::allSections().indexOf(m_navigation.section()));
    if (m_port.show) m_port.show(m_barChoice);
}
