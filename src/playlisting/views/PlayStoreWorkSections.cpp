#include "playlisting/views/PlayStoreWorkSections.h"

#include "play/PlayStoreReviews.h"
#include "playlisting/views/PlayStoreReviewsSection.h"
#include "playlisting/views/PlayStoreSetupSection.h"
#include "playlisting/views/PlayStoreTracksSection.h"

QWidget *makePlayStoreWorkSection(PlayStoreReleaseController &controller, PlayStoreReleaseController::Section section,
                                  std::function<void(const QString &)> commitPackageName, QWidget *parent,
                                  bool *keyGuideExpanded) {
    using Section = PlayStoreReleaseController::Section;
    switch (section) {
    case Section::reviews: return new PlayStoreReviewsSection(controller, parent);
    case Section::tracks: return new PlayStoreTracksSection(controller, parent);
    case Section::setup:
        return new PlayStoreSetupSection(controller, std::move(commitPackageName), keyGuideExpanded, parent);
    default: return nullptr;
    }
}
