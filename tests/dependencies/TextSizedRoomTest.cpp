// Widgets that hold text get their room in their text's size: at 100 % as wide as they were
// drawn, wider at a larger text size and narrower at a smaller one, so no font or size leaves the
// text more or less room than it was drawn with.

#include "credentials/views/PlayServiceAccountKeyGuide.h"
#include "dependencies/views/DependencySidebarRow.h"
#include "kit/VeskSettings.h"
#include "support/kit/KitSettingsFixture.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class TextSizedRoom : public KitSettingsTest {};

} // namespace

TEST_F(TextSizedRoom, TheLibrarySidebarAndThePackageFieldFollowTheTextSize) {
    const struct {
        double scale;
        int sidebar;      // the library sidebar's width
        int packageField; // the most the Google Play key guide's package field takes
    } cases[] = {
        {0.85, 213, 238},
        {1.0, 250, 280},
        {1.5, 375, 420},
    };
    for (const auto &c : cases) {
        defaults().setNumber(VeskSettings::textScaleKey, c.scale);
        DependencySidebarList sidebar;
        EXPECT_EQ(sidebar.width(), c.sidebar) << c.scale;
        EXPECT_EQ(sidebar.minimumWidth(), c.sidebar) << c.scale;
        const PlayServiceAccountKeyGuide guide(true, PlayServiceAccountKeyGuide::CheckKey{}, KeySetupCheck::Probes{});
        ASSERT_TRUE(guide.packageField());
        EXPECT_EQ(guide.packageField()->parentWidget()->maximumWidth(), c.packageField) << c.scale;
    }
}
