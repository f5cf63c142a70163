#include "releaseeditor/views/StoreSectionBar.h"

#include "store/StoreCustomerReview.h"
#include "store/StoreReleaseController.h"
#include "storeediting/ReviewDesk.h"
#include "storeediting/views/StoreSectionItems.h"

#include <algorithm>

namespace {
QString symbolOf(StoreReleaseController::Section section) {
    using S = StoreReleaseController::Section;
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
    return storeSectionItems(StoreReleaseController::allSections(), &StoreReleaseController::sectionTitle, &symbolOf);
}

QList<VeskSubMenuBar::Item> StoreSectionBar::items(const StoreReleaseController &controller) {
    using S = StoreReleaseController::Section;
    QList<VeskSubMenuBar::Item> list = plainItems();
    const std::optional<StoreDraft> draft = controller.currentDraft();
    const auto mark = [&list](S section, bool on) { list[int(section)].showsDot = on; };
    mark(S::text, draft && !draft->edits.isEmpty());
    mark(S::screenshots, draft && draft->shotEdits.has_value());
    mark(S::submit, draft && draft->editedNotes.has_value());
    markNewReviews(list[int(S::reviews)], controller.reviewDesk().unseenCount());
    return list;
}

StoreSectionBar::StoreSectionBar(StoreReleaseController &controller, Port port, QObject *parent)
    : QObject(parent), m_controller(controller), m_port(std::move(port)) {
    if (m_port.observe) m_port.observe(this, [this] { followBar(); });
    connect(&controller, &StoreReleaseController::sectionChanged, this, &StoreSectionBar::followController);
    followController();
}

void StoreSectionBar::followBar() {
    if (!m_port.chosen) return;
    const QList<StoreReleaseController::Section> &sections = StoreReleaseController::allSections();
    const int index = m_port.chosen();
    // Other changes of the window's navigation come by too, some of them while the controller's
    // own change is still on its way to the bar: only a new choice in the bar counts.
    if (index == m_barChoice) return;
    m_barChoice = index;
    if (const std::optional<StoreReleaseController::Section> section =
            storeSectionChosen(sections, index, m_controller.section()))
        m_controller.setSection(*section);
}

void StoreSectionBar::followController() {
    m_barChoice = int(StoreReleaseController::allSections().indexOf(m_controller.section()));
    if (m_port.show) m_port.show(m_barChoice);
}
