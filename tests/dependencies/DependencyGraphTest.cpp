#include "dependencies/graph/DependencyGraph.h"

#include "dependencies/DependencyTestText.h"

#include "support/ios/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using DependencyTestText::qs;
using Row = DependencyGraph::TreeRow;

// The shape of `gradlew :app:dependencies --configuration releaseRuntimeClasspath --console=plain -q`.
const char *const treeReport = "\n"
                           "------------------------------------------------------------\n"
                           "Project ':app'\n"
                           "------------------------------------------------------------\n"
                           "\n"
                           "releaseRuntimeClasspath - Runtime classpath of compilation 'release' (target  (androidJvm)).\n"
                           "\n"
                           "+--- androidx.core:core-ktx:1.12.0\r\n"
                           "|    +--- androidx.annotation:annotation:1.6.0\n"
                           "|    +--- androidx.core:core:1.12.0\n"
                           "|    |    +--- androidx.annotation:annotation:1.6.0 (*)\n"
                           "|    |    \\--- org.jetbrains.kotlin:kotlin-stdlib:1.8.22 -> 1.9.22\n"
                           "|    \\--- org.jetbrains.kotlin:kotlin-stdlib:1.8.22 -> 1.9.22 (*)\n"
                           "+--- androidx.core:core:1.9.0 -> 1.12.0 (*)\n"
                           "+--- project :core:data\n"
                           "|    +--- notacoordinate\n"
                           "|    |    \\--- com.example:deep:2.0\n"
                           "|    +--- com.squareup.okhttp3:okhttp:{strictly 4.12.0} -> 4.12.0 (c)\n"
                           "|    \\--- com.squareup.retrofit2:retrofit -> 2.9.0\n"
                           "\\--- org.jetbrains.kotlin:kotlin-stdlib:1.9.22 (n)\n"
                           "\n"
                           "(c) - A dependency constraint, not a dependency.\n"
                           "+--- legend:after:1.0\n";

DependencyGraph parsed() { return DependencyGraph::parse(qs(treeReport), qs("releaseRuntimeClasspath")); }

TEST(DependencyGraph, ReadsNodesVersionsAndParents) {
    const DependencyGraph graph = parsed();
    EXPECT_EQ(graph.children.value(QString()),
              (QStringList{qs("androidx.core:core-ktx"), qs("androidx.core:core"), qs(":core:data"),
                           qs("org.jetbrains.kotlin:kotlin-stdlib")}));
    // The first printed version wins: core appears first at 1.12.0; its later row asked for 1.9.0.
    EXPECT_EQ(graph.versions.value(qs("androidx.core:core")), qs("1.12.0"));
    EXPECT_EQ(graph.requestedVersions.value(qs("androidx.core:core")), qs("1.9.0"));
    EXPECT_FALSE(graph.requestedVersions.contains(qs("androidx.core:core-ktx")));
    EXPECT_EQ(graph.versions.value(qs("org.jetbrains.kotlin:kotlin-stdlib")), qs("1.9.22"));
    EXPECT_EQ(graph.requestedVersions.value(qs("org.jetbrains.kotlin:kotlin-stdlib")), qs("1.8.22"));
    EXPECT_EQ(graph.versions.value(qs("com.squareup.okhttp3:okhttp")), qs("4.12.0"));
    EXPECT_FALSE(graph.requestedVersions.contains(qs("com.squareup.okhttp3:okhttp")));
    EXPECT_EQ(graph.versions.value(qs("com.squareup.retrofit2:retrofit")), qs("2.9.0"));
    EXPECT_FALSE(graph.versions.contains(qs(":core:data")));
    EXPECT_EQ(graph.parents.value(qs("androidx.core:core")), (QStringList{qs("androidx.core:core-ktx"), QString()}));
    EXPECT_EQ(graph.parents.value(qs("com.squareup.retrofit2:retrofit")), QStringList{qs(":core:data")});
    // A row without a coordinate is skipped; the deeper row attaches to the nearest ancestor.
    EXPECT_EQ(graph.parents.value(qs("com.example:deep")), QStringList{qs(":core:data")});
    EXPECT_FALSE(graph.parents.contains(qs("legend:after")));
    EXPECT_TRUE(graph.descendants.value(QString()).contains(qs("com.example:deep")));
}

TEST(DependencyGraph, RequestedVersionIsKeptWhenAnotherWasChosen) {
    const DependencyGraph graph = DependencyGraph::parse(
        qs("debugRuntimeClasspath\n+--- androidx.core:core:1.9.0 -> 1.12.0 (*)\n"), qs("debugRuntimeClasspath"));
    EXPECT_EQ(graph.versions.value(qs("androidx.core:core")), qs("1.12.0"));
    EXPECT_EQ(graph.requestedVersions.value(qs("androidx.core:core")), qs("1.9.0"));
    // Nothing before the header, and an empty line right after it, stops the reading.
    EXPECT_TRUE(DependencyGraph::parse(qs("+--- a:b:1\nx\n\n+--- c:d:1\n"), qs("x")).children.value(QString()) ==
                QStringList{qs("c:d")});
}

TEST(DependencyGraph, PathsRunUpToTheModuleShortestFirstByDiscovery) {
    const DependencyGraph graph = parsed();
    EXPECT_EQ(graph.paths(qs("androidx.core:core-ktx"), 30),
              (QList<QStringList>{{qs("androidx.core:core-ktx"), QString()}}));
    const QList<QStringList> annotation = graph.paths(qs("androidx.annotation:annotation"), 30);
    ASSERT_EQ(annotation.size(), 3);
    EXPECT_EQ(annotation.at(0), (QStringList{qs("androidx.annotation:annotation"), qs("androidx.core:core-ktx"), QString()}));
    EXPECT_TRUE(graph.paths(qs("absent:thing"), 30).isEmpty());
    EXPECT_EQ(graph.paths(qs("androidx.annotation:annotation"), 2).size(), 2);
}

TEST(DependencyGraph, SubtreeDrawsBranchesAndMarksRepeats) {
    const DependencyGraph graph = parsed();
    const QList<Row> rows = graph.subtree(qs("androidx.core:core-ktx"), 500);
    const QList<Row> expected{
        {qs("androidx.annotation:annotation"), 0, qs("├── "), false},
        {qs("androidx.core:core"), 0, qs("├── "), false},
        {qs("androidx.annotation:annotation"), 1, qs("│   ├── "), true},
        {qs("org.jetbrains.kotlin:kotlin-stdlib"), 1, qs("│   └── "), false},
        {qs("org.jetbrains.kotlin:kotlin-stdlib"), 0, qs("└── "), true},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(graph.subtree(qs("androidx.core:core-ktx"), 3).size(), 3);
    DependencyGraph chain;
    for (int index = 0; index < 600; ++index)
        chain.addEdge(QString::number(index), QString::number(index + 1));
    EXPECT_EQ(chain.subtree(qs("0"), 500).size(), 500);
}

TEST(DependencyGraph, SharedDependenciesNameTheOtherTopLevelEntries) {
    DependencyGraph graph;
    graph.addEdge(QString(), qs("a:a"));
    graph.addEdge(QString(), qs("b:b"));
    graph.addEdge(QString(), qs("c:c"));
    graph.addEdge(qs("a:a"), qs("x:x"));
    graph.addEdge(qs("b:b"), qs("x:x"));
    graph.addEdge(qs("c:c"), qs("x:x"));
    graph.addEdge(qs("x:x"), qs("a:a")); // a cycle must end
    graph.computeDescendants();
    const QHash<QString, QStringList> shared = graph.sharedDependencies(qs("a:a"));
    EXPECT_EQ(shared.value(qs("x:x")), (QStringList{qs("b:b"), qs("c:c")}));
}

TEST(DependencyGraph, ShortNames) {
    EXPECT_EQ(DependencyGraph::shortName(qs("androidx.core:core")), qs("core"));
    EXPECT_EQ(DependencyGraph::shortName(qs(":core:data")), qs(":core:data"));
    EXPECT_EQ(DependencyGraph::shortName(qs("group:")), qs("group"));
    EXPECT_EQ(DependencyGraph::shortName(QString()), QString());
}

} // namespace
