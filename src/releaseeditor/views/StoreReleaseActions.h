#pragma once

// What a section of the App Store page asks its window for: the confirmations of a submission
// and of a release, the new-version sheet and the plan popover. A section says it with its own
// actionRequested signal, which the window that built it connects to.
enum class StoreReleaseAction { submit, release, newVersion, tray };
