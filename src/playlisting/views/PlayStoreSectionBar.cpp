#include "playlisting/views/PlayStoreSectionBar.h"

#include "play/PlayStoreReviews.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/PlayStoreReleaseReviews.h"
#include "storeediting/ReviewDesk.h"
#include "storeediting/views/StoreSectionItems.h"

#include <algorithm>

namespace {

using Section = PlayStoreReleaseNavigation::Section;

const QList<Section> &sections() {
    static const QList<Section> all{Section::home,   Section::text,    Section::images,
                                    Section::tracks, Section::reviews, Section::setup};
    return all;
}

QString symbolOf(Section section) {
    switch (section) {
    case Section::home: return QStringLiteral("house");
    case Section::text: return QStringLiteral("text.alignleft");
    case Section::images: return QStringLiteral("photo.on.rectangle");
    case Section::tracks: return QStringLiteral("shippingbox.and.arrow.backward");
    case Section::reviews: return QStringLiteral("text.bubble");
    case Section::setup: return QStringLiteral("checklist");
    }
    return {};
}

} // namespace

QList<VeskSubMenuBar::Item> PlayStoreSectionBar::plainItems() {
    return storeSectionItems(sections(), &PlayStoreReleaseNavigation::sectionTitle, &symbolOf);
}

QList<VeskSubMenuBar::Item> PlayStoreSectionBar::items(const PlayStoreReleaseParts &parts) {
    QList<VeskSubMenuBar::Item> list = plainItems();
    const std::optional<PlayStoreDraft> &draft = parts.drafts.draft();
    list[int(sections().indexOf(Section::text))].showsDot = draft && !draft->edits.isEmpty();
    // The image table is absent until the first image edit; once there, even empty, it is an edit.
    list[int(sections().indexOf(Section::images))].showsDot = draft && draft->imageEdits.has_value();
    markNewReviews(list[int(sections().indexOf(Section::reviews))], parts.reviews.reviewDesk().unseenCount());
    return list;
}

int PlayStoreSectionBar::selection(const PlayStoreReleaseParts &parts) {
    return int(sections().indexOf(parts.navigation.section()));
}

void PlayStoreSectionBar::choose(const PlayStoreReleaseParts &parts, int index) {
    if (const std::optional<Section> section = storeSectionChosen(sections(), index, parts.navigation.section()))
        parts.navigation.setSection(*section);
}
