#pragma once

class PlayStoreReleaseDrafts;
class PlayStoreReleaseHistory;
class PlayStoreReleaseImages;
class PlayStoreReleaseListing;
class PlayStoreReleaseNavigation;
class PlayStoreReleasePublishing;
class PlayStoreReleaseReviews;
class PlayStoreReleaseSetup;
class PlayStoreReleaseStatus;

// The parts of the Google Play window's controller, as its pages take them: a page includes the
// headers of the parts it calls and nothing of the rest. The parts live as long as the
// controller that hands these out.
struct PlayStoreReleaseParts {
    PlayStoreReleaseNavigation &navigation;
    PlayStoreReleaseStatus &status;
    PlayStoreReleaseListing &listing;
    PlayStoreReleaseHistory &history;
    PlayStoreReleaseDrafts &drafts;
    PlayStoreReleaseImages &images;
    PlayStoreReleaseReviews &reviews;
    PlayStoreReleaseSetup &setup;
    PlayStoreReleasePublishing &publishing;
};
