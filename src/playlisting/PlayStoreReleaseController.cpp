#include "playlisting/PlayStoreReleaseController.h"

#include "play/PlayStoreOperations.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseHistory.h"
#include "playlisting/PlayStoreReleaseImages.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/PlayStoreReleasePublishing.h"
#include "playlisting/PlayStoreReleaseReviews.h"
#include "playlisting/PlayStoreReleaseSetup.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "storeimages/StoreImageStaging.h"

PlayStoreReleaseController::PlayStoreReleaseController(Defaults &defaults, PlayPublishStore &settings, PlayStoreAPI api,
                                                       QObject *parent)
    : PlayStoreReleaseController(defaults, settings, std::move(api), Options(), parent) {}

PlayStoreReleaseController::PlayStoreReleaseController(Defaults &defaults, PlayPublishStore &settings, PlayStoreAPI api,
                                                       Options options, QObject *parent)
    : QObject(parent), m_navigation(std::make_unique<PlayStoreReleaseNavigation>()),
      m_status(std::make_unique<PlayStoreReleaseStatus>(*m_navigation)),
      m_listing(std::make_unique<PlayStoreReleaseListing>(
          defaults, settings, std::move(api),
          PlayStoreReleaseListing::Seams{std::move(options.now), std::move(options.credentialsUsable)}, *m_status)),
      m_history(std::make_unique<PlayStoreReleaseHistory>(defaults, *m_listing)),
      m_drafts(std::make_unique<PlayStoreReleaseDrafts>(*m_navigation, *m_status, *m_listing, *m_history)),
      m_images(std::make_unique<PlayStoreReleaseImages>(*m_status, *m_listing, *m_drafts, options.stagingDirectory)),
      m_reviews(std::make_unique<PlayStoreReleaseReviews>(defaults, *m_navigation, *m_status, *m_listing, *m_history)),
      m_setup(std::make_unique<PlayStoreReleaseSetup>(defaults, *m_status, *m_listing, *m_history)),
      m_publishing(std::make_unique<PlayStoreReleasePublishing>(*m_status, *m_listing, *m_drafts, *m_images, *m_history,
                                                                *m_reviews)),
      m_parts(std::make_unique<PlayStoreReleaseParts>(PlayStoreReleaseParts{*m_navigation, *m_status, *m_listing,
                                                                            *m_history, *m_drafts, *m_images,
                                                                            *m_reviews, *m_setup, *m_publishing})) {
    wire();
}

PlayStoreReleaseController::~PlayStoreReleaseController() = default;

void PlayStoreReleaseController::wire() {
    // The reviews follow the app and the key, whichever path changed them, before any page hears
    // of the change: these connections are made before any page's.
    connect(m_listing.get(), &PlayStoreReleaseListing::snapshotChanged, m_reviews.get(),
            &PlayStoreReleaseReviews::followReviewOwner);
    connect(m_listing.get(), &PlayStoreReleaseListing::appChanged, m_reviews.get(),
            &PlayStoreReleaseReviews::followReviewOwner);
    // A listing read carries the draft onto it before the window hears of it, with a save whose
    // answer never came settled by it first.
    PlayStoreReleaseDrafts *drafts = m_drafts.get();
    PlayStoreReleasePublishing *publishing = m_publishing.get();
    m_listing->setCarry(
        [drafts, publishing](const PlayStoreSnapshot &snapshot, const PlayStoreReleaseListing::Landing &landing) {
            drafts->carry(snapshot, landing ? landing : publishing->settling(snapshot));
        });
    // Files the draft let go of leave the staging folder.
    StoreImageStaging<PlayStoreFitDestination> *staging = &m_images->staging();
    connect(m_drafts.get(), &PlayStoreReleaseDrafts::filesReleased, m_images.get(),
            [staging](const QStringList &paths) { staging->discard(paths); });
}
