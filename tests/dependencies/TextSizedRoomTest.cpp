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
    // The lengths they were drawn with at 100 %, to the pixel it rounds to at another size.
    constexpr double sidebar = 250;      // the library sidebar's width
    constexpr double packageField = 280; // the most the Google Play key guide's package field takes
    for (const double scale : {0.85, 1.0, 1.5}) {
        defaults().setNumber(VeskSettings::textScaleKey, scale);
        DependencySidebarList list;
        EXPECT_NEAR(list.width(), sidebar * scale, 1) << scale;
        EXPECT_EQ(list.minimumWidth(), list.maximumWidth()) << scale;
        const PlayServiceAccountKeyGuide guide(true, PlayServiceAccountKeyGuide::CheckKey{}, KeySetupCheck::Probes{});
        ASSERT_TRUE(guide.packageField());
        EXPECT_NEAR(guide.packageField()->parentWidget()->maximumWidth(), packageField * scale, 1) << scale;
    }
}
