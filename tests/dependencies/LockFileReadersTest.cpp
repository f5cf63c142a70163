#include "dependencies/ios/LockFileReaders.h"

#include "support/TestSupport.h"

#include <QTemporaryDir>

#include "dependencies/DependencyTestText.h"

#include <gtest/gtest.h>

namespace {

using namespace IOSDependencyInspector;

using DependencyTestText::qs;

// The same two pins as Xcode writes them in format 1 and in format 2/3.
const char *resolvedV1 = R"json({
  "object": {
    "pins": [
      {
        "package": "Alamofire",
        "repositoryURL": "https://github.com/Alamofire/Alamofire.git",
        "state": { "branch": null, "revision": "f455c2975872ccd2d9c81594c658af65716e9b9a", "version": "5.9.1" }
      },
      {
        "package": "SnapKit",
        "repositoryURL": "https://github.com/SnapKit/SnapKit",
        "state": { "branch": "develop", "revision": "e74fe2a978d1216c3602b129447c7301573cc2d8", "version": "" }
      }
    ]
  },
  "version": 1
})json";

const char *resolvedV2 = R"json({
  "originHash" : "abc",
  "pins" : [
    {
      "identity" : "alamofire",
      "kind" : "remoteSourceControl",
      "location" : "https://github.com/Alamofire/Alamofire.git",
      "state" : { "revision" : "f455c2975872ccd2d9c81594c658af65716e9b9a", "version" : "5.9.1" }
    },
    {
      "identity" : "snapkit",
      "kind" : "remoteSourceControl",
      "location" : "https://github.com/SnapKit/SnapKit",
      "state" : { "branch" : "develop", "revision" : "e74fe2a978d1216c3602b129447c7301573cc2d8" }
    },
    { "identity" : "localkit", "kind" : "localSourceControl", "location" : "/Users/me/LocalKit",
      "state" : { "revision" : "0123456789abcdef" } },
    { "kind" : "remoteSourceControl", "state" : { "version" : "1.0.0" } }
  ],
  "version" : 3
})json";

TEST(PackageResolvedTest, FormatsOneAndThreeReadAlike) {
    QTemporaryDir dir;
    const QString v1 = dir.filePath(qs("v1/Package.resolved"));
    const QString v3 = dir.filePath(qs("v3/Package.resolved"));
    TestSupport::writeFile(v1, resolvedV1);
    TestSupport::writeFile(v3, resolvedV2);
    const QList<ProjectDependency> one = readPackageResolved(v1);
    const QList<ProjectDependency> three = readPackageResolved(v3);
    ASSERT_EQ(one.size(), 2);
    ASSERT_EQ(three.size(), 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(one[i].id(), three[i].id());
        EXPECT_EQ(one[i].version, three[i].version);
        EXPECT_EQ(one[i].packageInfo->identity, three[i].packageInfo->identity);
        EXPECT_EQ(one[i].lookupKey(), three[i].lookupKey());
    }
    EXPECT_EQ(three[0].name, qs("alamofire"));
    EXPECT_EQ(three[0].version, qs("5.9.1"));
    EXPECT_EQ(three[0].packageInfo->resolvedFiles, QList<QString>{v3});
    EXPECT_EQ(three[1].version, qs("branch: develop"));
    EXPECT_EQ(one[1].packageInfo->resolvedVersion, std::nullopt); // an empty version counts as absent
    EXPECT_EQ(three[2].version, qs("rev: 01234567"));
    EXPECT_EQ(three[2].source, ProjectDependency::localPackageText());
    EXPECT_EQ(three[2].lookupKey(), std::nullopt);
    EXPECT_EQ(three[0].source, QString());

    TestSupport::writeFile(dir.filePath(qs("bad.resolved")), "{ not json");
    EXPECT_TRUE(readPackageResolved(dir.filePath(qs("bad.resolved"))).isEmpty());
    EXPECT_TRUE(readPackageResolved(dir.filePath(qs("missing.resolved"))).isEmpty());
}

TEST(PodfileLockTest, PodsWithSubspecsOnce) {
    const QString lock = qs("PODS:\r\n  - Alamofire (5.8.1)\r\n  - Firebase/Core (10.0.0):\r\n"
                            "    - FirebaseCore (= 10.0.0)\r\n  - Firebase/Analytics (10.0.0)\r\n"
                            "  - \"RCT-Folly (2024.10.14.00)\":\r\n    - glog\r\n"
                            "  - \"GoogleUtilities/Logger (7.12.0)\"\r\n  - FirebaseCore (10.0.0)\r\n\r\n"
                            "DEPENDENCIES:\r\n  - Alamofire (~> 5.8)\r\n");
    const QList<ProjectDependency> pods = readPodfileLock(lock);
    QStringList seen;
    for (const ProjectDependency &pod : pods) {
        seen << pod.name + QLatin1Char('@') + pod.version;
        EXPECT_EQ(pod.kind, ProjectDependency::Kind::cocoaPods);
        EXPECT_EQ(pod.detail, qs("Podfile.lock"));
    }
    EXPECT_EQ(seen, (QStringList{qs("Alamofire@5.8.1"), qs("Firebase@10.0.0"), qs("RCT-Folly@2024.10.14.00"),
                                 qs("GoogleUtilities@7.12.0"),
                                 qs("FirebaseCore@10.0.0")}));
    EXPECT_TRUE(readPodfileLock(qs("DEPENDENCIES:\n  - A (1.0)\n")).isEmpty());
}

TEST(CartfileTest, Lines) {
    const QList<ProjectDependency> read = readCartfileResolved(
        qs("github \"Alamofire/Alamofire\" \"5.8.1\"\n# comment\n\ngit \"file:///srv/Kit.git\" \"v2.0.0\"\n"
           "binary \"https://example.com/Sdk.json\" \"1.2\"\n"));
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[0].name, qs("Alamofire"));
    EXPECT_EQ(read[0].version, qs("5.8.1"));
    EXPECT_EQ(read[0].detail, qs("Alamofire/Alamofire"));
    EXPECT_EQ(read[0].source, qs("github"));
    EXPECT_EQ(read[1].name, qs("Kit"));
    EXPECT_EQ(read[1].version, qs("v2.0.0"));
    EXPECT_EQ(read[2].name, qs("Sdk.json"));
    EXPECT_EQ(read[2].kind, ProjectDependency::Kind::carthage);
}

} // namespace
