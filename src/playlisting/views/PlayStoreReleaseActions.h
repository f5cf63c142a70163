#pragma once

// What a section of the Google Play page or its plan asks the page for: the save-and-review
// confirmation, or the panel of changes to apply. A release, which carries its draft, has a
// signal of its own (PlayStoreTracksSection::releaseRequested).
enum class PlayStoreReleaseAction { saveAndReview, tray };
