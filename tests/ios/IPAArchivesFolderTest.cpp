#include "ios/IPAArchiveExporter.h"

#include <gtest/gtest.h>

TEST(IPAArchivesFolder, XcodesPreferenceCountsOnlyAsAnAbsoluteFolder) {
    const QString home = QStringLiteral("/home/dev");
    const QString standard = QStringLiteral("/home/dev/Library/Developer/Xcode/Archives");
    const struct {
        const char *name;
        std::optional<QString> preference;
        QString folder;
    } cases[] = {
        {"no preference", std::nullopt, standard},
        {"empty", QString(), standard},
        {"relative", QStringLiteral("Archives"), standard},
        {"only a slash", QStringLiteral(" / \n"), standard},
        {"absolute", QStringLiteral("/Volumes/Build/Archives"), QStringLiteral("/Volumes/Build/Archives")},
        {"absolute with blanks and a line end", QStringLiteral("  /srv/archives\n"), QStringLiteral("/srv/archives")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IPAArchiveExporter::archivesDirectoryFor(c.preference, home), c.folder) << c.name;
}
