// Facts read from a finished build's files.
#include "JobQueueFixture.h"
#include "jobs/JobArtifactFacts.h"

#include <gtest/gtest.h>

TEST(IPAJobQueue, MeasuresFilesAndFoldersAndSkipsWhatIsNotThere) {
    QTemporaryDir dir;
    const QString ipa = dir.filePath("App.ipa");
    const QString archive = dir.filePath("App.xcarchive");
    TestSupport::writeFile(ipa, "0123456789");
    TestSupport::writeFile(archive + "/Info.plist", "<plist>");
    TestSupport::writeFile(archive + "/.hidden/dSYM", "12345");
    ASSERT_TRUE(QDir().mkpath(archive + "/Products"));
    ASSERT_TRUE(QFile::link(ipa, archive + "/Products/linked.ipa"));
    ASSERT_TRUE(QFile::link(dir.filePath("missing.ipa"), dir.filePath("Dangling.ipa")));
    const auto sizes = JobArtifactFacts::measureSizes(
        {ipa, archive, dir.filePath("nothing.ipa"), dir.filePath("Dangling.ipa")}, {});
    EXPECT_EQ(sizes, (QMap<QString, qint64>{{ipa, 10}, {archive, 12}}));
    // A folder measured before is not walked again.
    EXPECT_EQ(JobArtifactFacts::measureSizes({archive}, {{archive, 999}}), (QMap<QString, qint64>{{archive, 999}}));
}
