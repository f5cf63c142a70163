#include "playlisting/views/PlayStoreWorkSections.h"

#include "play/PlayStoreReviews.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/views/PlayStoreReviewsSection.h"
#include "playlisting/views/PlayStoreSetupSection.h"
#include "playlisting/views/PlayStoreTracksSection.h"

QWidget *makePlayStoreWorkSection(const PlayStoreReleaseParts &parts, PlayStoreReleaseNavigation::Section section,
                                  std::function<void(const QString &)> commitPackageName, QWidget *parent,
                                  bool *keyGuideExpanded) {
    using Section = PlayStoreReleaseNavigation::Section;
    switch (section) {
    case Section::reviews:
        return new PlayStoreReviewsSection(parts, parent);
    case Section::tracks:
        return new PlayStoreTracksSection(parts, parent);
    case Section::setup:
        return new PlayStoreSetupSection(parts, std::move(commitPackageName), keyGuideExpanded, parent);
    default: return nullptr;
    }
}
