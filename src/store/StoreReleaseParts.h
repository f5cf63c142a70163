#pragma once

class StoreReleaseDrafts;
class StoreReleaseHistory;
class StoreReleaseListing;
class StoreReleaseNavigation;
class StoreReleasePublishing;
class StoreReleaseReviews;
class StoreReleaseShots;
class StoreReleaseStatus;

// The parts of the App Store editor, as its pages are given them: a page includes the headers of
// the parts it uses and no more.
struct StoreReleaseParts {
    StoreReleaseNavigation &navigation;
    StoreReleaseStatus &status;
    StoreReleaseListing &listing;
    StoreReleaseHistory &history;
    StoreReleaseDrafts &drafts;
    StoreReleaseShots &shots;
    StoreReleasePublishing &publishing;
    StoreReleaseReviews &reviews;
};
