// The dependency readers: the version catalog, build variables and their declaration sites,
// dependency and plugin declarations, the module scan and Gradle's dependency report.
#include "ProjectFixture.h"

#include "android/BuildVariables.h"
#include "android/DependencyTreeParser.h"
#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "android/ModuleDependencyScan.h"
#include "android/PluginDeclarations.h"
#include "android/VersionCatalog.h"
#include "platform/OffThreadTask.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace AndroidDependencyInspector;
using Site = GradleDeclarationSite;
using Kind = ProjectDependency::Kind;

namespace {

GradleVariables vars(std::initializer_list<std::pair<const char *, const char *>> entries) {
    GradleVariables table;
    for (const auto &[name, value] : entries)
        table.set(qs(name), qs(value));
    return table;
}

const ProjectDependency *find(const QList<ProjectDependency> &list, const QString &name) {
    for (const ProjectDependency &dependency : list)
        if (dependency.name == name)
            return &dependency;
    return nullptr;
}

} // namespace

// Shapes real catalogs use (a header with a comment, blanks inside the brackets, a library as a
// sub-table, version = { ref = … }, rich versions, the plugin short form, escapes), read as
// Gradle reads them.
TEST(VersionCatalog, ReadsWhatGradleReads) {
    const QString text = qs(R"([metadata]
ignored = "1"

[versions] # pinned by the release team
kotlin = "1.9.22"  # comment
single = '1.9.22'
bom = ""
rich = { strictly = "1.9.22" }
"quoted-key" = "1.0"
core = "1.12.0"
agp = "8.2.0"
hidden = "9"
moshi = "1.15.1"
coil = "2.6.0"
okhttp = { require = "4.12.0" }
room = { strictly = "[2.6, 2.7[", prefer = "2.6.1" }
versionCode = 420
compose.bom = "2024.02.00"

[ libraries ]
string-full = "androidx.core:core-ktx:1.12.0:sources"
string-short = 'androidx.core:core-ktx'
single = "single"
table-ref = { module = "androidx.core:core-ktx", version.ref = "core" }
table-missing = { module = "g:a", version.ref = "nothing" }
table-parts = { group = "androidx.core", name = "core-ktx", version = "1.12.0" }
only-name = { name = "core-ktx" }
rich-version = { module = "g:r", version = { strictly = "[1.0, 2.0[", prefer = "1.5" } }
moshi-kotlin = { module = "com.squareup.moshi:moshi-kotlin", version = { ref = "moshi" } }
okhttp = { module = "com.squareup.okhttp3:okhttp", version.ref = "okhttp" }
escaped = "com.example:lib:2.0\u002E1"

[libraries.coil]
module = "io.coil-kt:coil-compose"
version = "2.6.0"

[libraries.coil-svg]
group = "io.coil-kt"
name = "coil-svg"
version.ref = "coil"

[plugins]
android-application = { id = "com.android.application", version.ref = "agp" }
string-plugin = "com.android.application:8.2.0"
kotlin-android = { id = "org.jetbrains.kotlin.android", version = { ref = "kotlin" } }

[bundles]
ui = ["a", "b"]
)");
    const VersionCatalog catalog = parseVersionCatalog(text, qs("/p/gradle/libs.versions.toml"));
    ASSERT_FALSE(catalog.fault) << s(catalog.fault->reason);
    const struct {
        const char *key, *version; // version nullptr: no entry
    } versions[] = {
        {"kotlin", "1.9.22"}, {"single", "1.9.22"}, {"bom", ""}, {"rich", "1.9.22"}, {"quoted-key", "1.0"},
        {"hidden", "9"}, {"okhttp", "4.12.0"}, {"room", "2.6.1"}, {"versionCode", "420"},
        {"compose.bom", "2024.02.00"}, {"ignored", nullptr},
    };
    for (const auto &v : versions) {
        EXPECT_EQ(catalog.versions.contains(qs(v.key)), v.version != nullptr) << v.key;
        if (v.version) {
            EXPECT_EQ(catalog.versions.value(qs(v.key)), qs(v.version)) << v.key;
        }
    }
    EXPECT_EQ(catalog.versionOrder.first(), qs("kotlin"));
    EXPECT_EQ(catalog.versionOrder.last(), qs("compose.bom"));
    const struct {
        const char *alias;
        const char *module, *version; // module nullptr: no entry
        const char *ref;              // nullptr: no version.ref
    } libraries[] = {
        {"string-full", "androidx.core:core-ktx", "1.12.0", nullptr},
        {"string-short", "androidx.core:core-ktx", "", nullptr},
        {"single", nullptr, nullptr, nullptr},
        {"table-ref", "androidx.core:core-ktx", "1.12.0", "core"},
        {"table-missing", "g:a", "ref: nothing", "nothing"},
        {"table-parts", "androidx.core:core-ktx", "1.12.0", nullptr},
        {"only-name", nullptr, nullptr, nullptr},
        {"rich-version", "g:r", "1.5", nullptr},
        {"moshi-kotlin", "com.squareup.moshi:moshi-kotlin", "1.15.1", "moshi"},
        {"okhttp", "com.squareup.okhttp3:okhttp", "4.12.0", "okhttp"},
        {"escaped", "com.example:lib", "2.0.1", nullptr},
        {"coil", "io.coil-kt:coil-compose", "2.6.0", nullptr},
        {"coil-svg", "io.coil-kt:coil-svg", "2.6.0", "coil"},
    };
    for (const auto &l : libraries) {
        EXPECT_EQ(catalog.libraries.contains(qs(l.alias)), l.module != nullptr) << l.alias;
        if (l.module) {
            EXPECT_EQ(catalog.libraries.value(qs(l.alias)), (CatalogLibrary{qs(l.module), qs(l.version)})) << l.alias;
        }
        EXPECT_EQ(catalog.libraryVersionRefs.contains(qs(l.alias)), l.ref != nullptr) << l.alias;
        if (l.ref) {
            EXPECT_EQ(catalog.libraryVersionRefs.value(qs(l.alias)), qs(l.ref)) << l.alias;
        }
    }
    EXPECT_EQ(catalog.plugins.value(qs("android-application")),
              (CatalogPlugin{qs("com.android.application"), qs("8.2.0")}));
    EXPECT_EQ(catalog.plugins.value(qs("string-plugin")), (CatalogPlugin{qs("com.android.application"), qs("8.2.0")}));
    EXPECT_EQ(catalog.plugins.value(qs("kotlin-android")), (CatalogPlugin{qs("org.jetbrains.kotlin.android"), qs("1.9.22")}));
    EXPECT_EQ(catalog.pluginVersionRefs.value(qs("kotlin-android")), qs("kotlin"));
    EXPECT_FALSE(catalog.pluginVersionRefs.contains(qs("string-plugin")));

    EXPECT_EQ(catalog.declarationSite(qs("android-application"), qs("agp"), qs("8.2.0")),
              (Site{Site::CatalogVersion{qs("/p/gradle/libs.versions.toml"), qs("agp"), qs("8.2.0")}}));
    EXPECT_EQ(catalog.declarationSite(qs("table-parts"), std::nullopt, qs("1.12.0")),
              (Site{Site::CatalogAlias{qs("/p/gradle/libs.versions.toml"), qs("table-parts"), qs("1.12.0")}}));
    EXPECT_FALSE(catalog.declarationSite(qs("table-missing"), qs("nothing"), qs("ref: nothing")));
    EXPECT_FALSE(catalog.declarationSite(qs("x"), std::nullopt, qs("ref: agp")));
    EXPECT_FALSE(catalog.declarationSite(qs("x"), std::nullopt, QString()));
    EXPECT_FALSE(VersionCatalog{}.declarationSite(qs("x"), std::nullopt, qs("1.0")));
    EXPECT_EQ(readVersionCatalog(ProjectFixture().root()), VersionCatalog{});
}

// Where the [versions] table stands, how its header is written and what follows it.
TEST(VersionCatalog, FindsTheVersionsTableWhereverItStands) {
    const struct {
        const char *text;
        QHash<QString, QString> versions;
    } cases[] = {
        {"[libraries]\na = 1\n[versions]\nk = \"1\"\n", {{qs("k"), qs("1")}}},
        {"[versions]   \r\nk = \"1\"\r\n  [plugins]\r\n", {{qs("k"), qs("1")}}},
        {"[versions.extra]\nk = 1\n", {{qs("extra.k"), qs("1")}}},
        {" [versions]\nk = 1", {{qs("k"), qs("1")}}},
        {"[ versions ]\t# the release train\nk = '1'\n[versions.more]\nm = \"2\"\n",
         {{qs("k"), qs("1")}, {qs("more.m"), qs("2")}}},
    };
    for (const auto &c : cases) {
        const VersionCatalog catalog = parseVersionCatalog(qs(c.text), qs("c"));
        EXPECT_FALSE(catalog.fault) << c.text;
        EXPECT_EQ(catalog.versions, c.versions) << c.text;
    }
}

// A file Gradle refuses is refused here too, with the parser's line, column and reason, and
// nothing of it is read.
TEST(VersionCatalog, SaysWhereAFileIsNotToml) {
    const struct {
        const char *name;
        QByteArray bytes;
        int line, column;
    } cases[] = {
        {"a table defined twice", "[versions]\nkotlin = \"1.9.0\"\n[libraries]\n[versions]\nkotlin = \"2.0.0\"\n", 4, 1},
        {"a key written twice", "[versions]\nagp = \"8.5.0\"\nagp = \"8.6.0\"\n", 3, 7},
        {"an inline table left open", "[libraries]\ncore = { module = \"a:b\", version = \"1\"\n", 2, 39},
        {"bad UTF-8", "[versions]\nkotlin = \"1.9\xff\"\n", 2, 13},
        {"a lone carriage return", "[versions]\rk = \"1\"\n", 1, 12},
    };
    for (const auto &c : cases) {
        ProjectFixture project;
        project.write(qs("gradle/libs.versions.toml"), c.bytes);
        const VersionCatalog catalog = readVersionCatalog(project.root());
        ASSERT_TRUE(catalog.fault) << c.name;
        EXPECT_EQ(catalog.fault->line, c.line) << c.name;
        EXPECT_EQ(catalog.fault->column, c.column) << c.name;
        EXPECT_FALSE(catalog.fault->reason.isEmpty()) << c.name;
        EXPECT_TRUE(catalog.versions.isEmpty() && catalog.libraries.isEmpty() && catalog.plugins.isEmpty()) << c.name;
        EXPECT_EQ(catalog.path, project.path(qs("gradle/libs.versions.toml"))) << c.name;
    }
    const CatalogFault fault{4, 1, qs("cannot redefine existing table 'versions'")};
    EXPECT_EQ(catalogFaultText(fault), qs("gradle/libs.versions.toml 이 올바른 TOML 이 아닙니다 (4행 1열: cannot redefine "
                                          "existing table 'versions'). Gradle 도 이 파일을 읽지 못합니다."));

    // The module scan says it and still lists what the scripts name.
    ProjectFixture project({{"gradle/libs.versions.toml", "[versions]\nagp = \"8.5.0\"\nagp = \"8.6.0\"\n"},
                            {"app/build.gradle.kts", "dependencies {\n    implementation(libs.androidx.core.ktx)\n}\n"}});
    QStringList notes;
    const QList<ProjectDependency> found = scanModule(project.root(), qs("app"), &notes);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes.first().startsWith(qs("gradle/libs.versions.toml 이 올바른 TOML 이 아닙니다 (3행 7열: "))) << s(notes.first());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().detail, ProjectDependency::missingCatalogEntryText());
}

namespace {

// piece written times over, with separator between.
QByteArray repeated(const QByteArray &piece, int times, const QByteArray &separator = {}) {
    QByteArray text;
    for (int i = 0; i < times; ++i)
        text += (i ? separator : QByteArray()) + piece;
    return text;
}

} // namespace

// Catalogs made to exhaust the reader, read on a worker as the program reads them: one that nests
// deeper than any catalog needs is refused before it is parsed, with the line where it goes too
// deep; a long one is read whole. Strings, comments and values full of dots and brackets are no
// nesting.
TEST(VersionCatalog, HostileCatalogsAreRefusedWithTheirLineOrRead) {
    QByteArray manyVersions = "[versions]\n", oneLine = "[versions]\nmany = { ";
    for (int i = 0; i < 100000; ++i) {
        manyVersions += "v" + QByteArray::number(i) + " = \"1." + QByteArray::number(i) + "\"\n";
        oneLine += (i ? ", " : "") + QByteArray("w") + QByteArray::number(i) + " = \"2." + QByteArray::number(i) + "\"";
    }
    oneLine += " }\n";
    const QByteArray deepest = repeated("k", 63, ".");
    const struct {
        const char *name;
        QByteArray bytes;
        int line = 0;     // of the refusal; 0 when the catalog reads
        int versions = 0; // read when it reads
        const char *last = "";
    } cases[] = {
        {"a dotted key of 20,000 segments", "[versions]\n" + repeated("a", 20000, ".") + " = \"1\"\n", 2},
        {"a table header of 20,000 segments", "[versions]\nx = \"1\"\n[" + repeated("b", 20000, ".") + "]\n", 3},
        {"an array-of-tables header of 20,000 segments", "[[" + repeated("b", 20000, ".") + "]]\n", 1},
        {"a libraries sub-table 20,000 deep", "[libraries." + repeated("c", 20000, ".") + "]\nmodule = \"a:b\"\n", 1},
        {"quoted segments", "[plugins]\n" + repeated("\"p.p\"", 5000, ".") + " = \"x:1\"\n", 2},
        {"a header and a key deep together", "# [x]\n[versions." + repeated("d", 40, ".") + "]\n" +
                                                 repeated("e", 40, ".") + " = \"1\"\n", 3},
        {"inline tables with dotted keys", "[versions]\nf = " + repeated("{ g.g.g = ", 30) + "\"1\"" + repeated(" }", 30) + "\n", 2},
        {"arrays of inline tables", "[libraries]\nh = " + repeated("[{ i = ", 40) + "1" + repeated("}]", 40) + "\n", 2},
        {"100,000 versions", manyVersions, 0, 100000, "v99999"},
        {"100,000 versions on one line", oneLine, 0, 100000, "many.w99999"},
        {"a key as deep as a catalog may go",
         "[versions]\n" + deepest + " = \"1\"\ns = \"[[a.a.a]]\" # a.a.a.a\nm = \"\"\"\n[" + repeated("z", 100, ".") +
             "]\"\"\"\nq = 1.5\n",
         0, 4, "q"},
    };
    for (const auto &c : cases) {
        ProjectFixture project;
        project.write(qs("gradle/libs.versions.toml"), c.bytes);
        const QString root = project.root();
        const Outcome<VersionCatalog> read = runOffThread([root] { return readVersionCatalog(root); }).waitForOutcome();
        ASSERT_TRUE(read.ok()) << c.name;
        const VersionCatalog &catalog = read.value();
        if (c.line == 0) {
            EXPECT_FALSE(catalog.fault) << c.name << ": " << s(catalogFaultText(*catalog.fault));
            EXPECT_EQ(catalog.versions.size(), c.versions) << c.name;
            EXPECT_EQ(catalog.versionOrder.size(), c.versions) << c.name;
            EXPECT_EQ(catalog.versionOrder.value(c.versions - 1), qs(c.last)) << c.name;
            continue;
        }
        ASSERT_TRUE(catalog.fault) << c.name;
        EXPECT_EQ(catalog.fault->line, c.line) << c.name;
        EXPECT_EQ(catalogFaultText(*catalog.fault),
                  qs("gradle/libs.versions.toml 이 올바른 TOML 이 아닙니다 (%1행 %2열: 표와 키가 64단계를 넘게 겹쳐 "
                     "있습니다). Gradle 도 이 파일을 읽지 못합니다.")
                      .arg(c.line)
                      .arg(catalog.fault->column))
            << c.name;
        EXPECT_TRUE(catalog.versions.isEmpty() && catalog.libraries.isEmpty() && catalog.plugins.isEmpty()) << c.name;
    }
    // The parser's own words quote the file's keys: they come cut to what a line of the screen holds.
    ProjectFixture twice;
    const QByteArray longKey(500000, 'x');
    twice.write(qs("gradle/libs.versions.toml"), "[versions]\n" + longKey + " = \"1\"\n" + longKey + " = \"2\"\n");
    const VersionCatalog redefined = readVersionCatalog(twice.root());
    ASSERT_TRUE(redefined.fault);
    EXPECT_EQ(redefined.fault->line, 3);
    EXPECT_LE(redefined.fault->reason.size(), 200);
    // The dependency screen says it, and lists what the scripts name.
    ProjectFixture scanned({{"app/build.gradle.kts", "dependencies {\n    implementation(\"g:a:1\")\n}\n"}});
    scanned.write(qs("gradle/libs.versions.toml"), cases[0].bytes);
    QStringList notes;
    EXPECT_EQ(scanModule(scanned.root(), qs("app"), &notes).size(), 1);
    EXPECT_EQ(notes, QStringList{catalogFaultText(CatalogFault{2, 127, qs("표와 키가 64단계를 넘게 겹쳐 있습니다")})});
    // The version rewrite reads the text it is handed through the same bound.
    const VersionCatalog rewritten = parseVersionCatalog(QString::fromLatin1("[versions]\n" + repeated("a", 20000, ".") + " = \"1\"\n"), qs("c"));
    ASSERT_TRUE(rewritten.fault);
    EXPECT_EQ(rewritten.fault->line, 2);
}

TEST(BuildVariables, ValuesSubstitutionsAndNames) {
    const GradleVariables table = vars({{"kotlin_version", "1.9.22"}, {"kotlin", "1.9.22"}, {"v", "1"}, {"w", "2"}});
    EXPECT_EQ(variableValue(qs("rootProject.ext.kotlin_version"), table), qs("1.9.22"));
    EXPECT_EQ(variableValue(qs("versions.kotlin"), table), qs("1.9.22"));
    EXPECT_FALSE(variableValue(qs("missing"), table));
    EXPECT_EQ(substituteVariables(qs("a:b:$v-${w}"), table), qs("a:b:1-2"));
    EXPECT_EQ(substituteVariables(qs("a:b:$v-${x}"), table), qs("a:b:1-${x}"));
    EXPECT_EQ(substituteVariables(qs("a:b:$v"), vars({{"v", "$x"}})), qs("a:b:$x"));
    EXPECT_EQ(catalogVersionAlias(qs("libs.versions.kotlin.get()")), qs("kotlin"));
    EXPECT_EQ(catalogVersionAlias(qs("libs.versions.compose.bom")), qs("compose.bom"));
    EXPECT_FALSE(catalogVersionAlias(qs("libs.versions..get()")));
    EXPECT_FALSE(catalogVersionAlias(qs("versions.kotlin")));
    EXPECT_EQ(variableNameCandidates(qs("kotlinVersion")), QStringList({qs("kotlinVersion"), qs("kotlin-version")}));
    EXPECT_EQ(variableNameCandidates(qs("kotlin-version")), QStringList({qs("kotlin-version"), qs("kotlin_version")}));
    EXPECT_EQ(variableNameCandidates(qs("kotlin_version")), QStringList{qs("kotlin_version")});
    EXPECT_EQ(variableNameCandidates(qs("ext.extra.a.bC")), QStringList({qs("a.bC"), qs("bC"), qs("a.b-c"), qs("b-c")}));
    EXPECT_EQ(splitQualifiedName(qs("Deps.Versions.kotlin")),
              std::make_pair(QStringList({qs("Deps"), qs("Versions")}), qs("kotlin")));
    EXPECT_FALSE(splitQualifiedName(qs("kotlin")));
    EXPECT_FALSE(splitQualifiedName(qs("a..b")));
    EXPECT_FALSE(splitQualifiedName(qs("libs.versions.kotlin")));

    const QRegularExpression assignment = GradleRegex::compile(assignmentPattern(qs("kotlinVersion")));
    for (const char *line : {"kotlinVersion = \"1.9\"", "  val kotlinVersion: String = \"1.9\"", "ext[\"kotlinVersion\"] = \"1.9\"",
                             "extra['kotlinVersion'] = \"1.9\"", "set(\"kotlinVersion\", '1.9')",
                             "rootProject.ext.kotlinVersion = '1.9'", "\tconst val kotlinVersion = \"1.9\"\r"})
        EXPECT_EQ(GradleRegex::firstGroup(assignment, qs(line), 3), qs("1.9")) << line;
    EXPECT_FALSE(GradleRegex::firstGroup(assignment, qs("x = kotlinVersion = \"1.9\""), 3));

    EXPECT_EQ(constantInTypeBodies({qs("Versions")}, qs("kotlin"), qs("object Versions { const val kotlin = \"1.9.22\" }")),
              qs("1.9.22"));
    EXPECT_EQ(constantInTypeBodies({qs("Deps"), qs("Versions")}, qs("kotlin"),
                                   qs("object Deps {\n  object Versions {\n    val kotlin = \"1.9.22\"\n  }\n}")),
              qs("1.9.22"));
    EXPECT_FALSE(constantInTypeBodies({qs("Versions")}, qs("kotlin"), qs("val kotlin = \"1.9.22\"")));
    EXPECT_FALSE(constantInTypeBodies({qs("Versions")}, qs("kotlin"),
                                      qs("object Versions {\n  fun x() {\n    val kotlin = \"1\"\n  }\n}")));
    EXPECT_EQ(closingBraceOffset(qs("a { b } } c"), 0), 8);
    EXPECT_FALSE(closingBraceOffset(qs("{ {"), 0));

    const VersionCatalog catalog = parseVersionCatalog(qs("[versions]\nkotlin-version = \"1\"\n"), qs("c"));
    EXPECT_TRUE(isSharedVersionReference(qs("kotlinVersion"), catalog));
    EXPECT_TRUE(isSharedVersionReference(qs("Versions.kotlin"), VersionCatalog{}));
    EXPECT_TRUE(isSharedVersionReference(qs("libs.versions.x"), VersionCatalog{}));
    EXPECT_FALSE(isSharedVersionReference(qs("coreVersion"), VersionCatalog{}));
}

TEST(BuildVariables, FindsWhereAVersionIsDeclared) {
    ProjectFixture project({
        {"gradle/libs.versions.toml", "[libraries]\nkotlin = \"x:y:3\"\n[versions]\n\"kotlin\" = \"1.9.22\"\r\n"
                                      "compose-bom = '2024.02.00'\n"},
        {"build.gradle", "ext.kotlin_version = \"1.9\"\n"},
        {"build.gradle.kts", "val kotlinVersion: String = \"1.8\"\n"},
        {"app/build.gradle", "def shared = '0.1'\nretrofit_version = '2.9.0'\n"},
        {"buildSrc/src/main/kotlin/Dependencies.kt", "object Versions {\n    const val shared = \"0.2\"\n"
                                                     "    const val room = \"2.6.1\"\n}\n"},
        {"gradle.properties", "okhttp : \"4.12.0\"  \r\nlifecycle=2.8.0\nnavigation 2.7.0\nnavigation=2.7.7\n"},
    });
    const QString app = project.path(qs("app"));
    const QString root = project.root();
    const struct {
        const char *name;
        std::optional<Site> site;
    } cases[] = {
        {"libs.versions.kotlin.get()", Site{Site::CatalogVersion{project.path(qs("gradle/libs.versions.toml")), qs("kotlin"), qs("1.9.22")}}},
        {"libs.versions.compose.bom", Site{Site::CatalogVersion{project.path(qs("gradle/libs.versions.toml")), qs("compose-bom"), qs("2024.02.00")}}},
        {"libs.versions.missing", std::nullopt},
        // The candidates of kotlinVersion are kotlinVersion and kotlin-version: not kotlin_version.
        {"kotlinVersion", Site{Site::Property{project.path(qs("build.gradle.kts")), qs("kotlinVersion"), qs("1.8")}}},
        // buildSrc comes before the module script.
        {"shared", Site{Site::Property{project.path(qs("buildSrc/src/main/kotlin/Dependencies.kt")), qs("shared"), qs("0.2")}}},
        {"Versions.room", Site{Site::Property{project.path(qs("buildSrc/src/main/kotlin/Dependencies.kt")), qs("room"), qs("2.6.1")}}},
        {"Versions.missing", std::nullopt},
        {"retrofit_version", Site{Site::Property{project.path(qs("app/build.gradle")), qs("retrofit_version"), qs("2.9.0")}}},
        {"okhttp", Site{Site::Property{project.path(qs("gradle.properties")), qs("okhttp"), qs("4.12.0")}}},
        {"lifecycle", Site{Site::Property{project.path(qs("gradle.properties")), qs("lifecycle"), qs("2.8.0")}}},
        // Read as Gradle reads the file: a blank separates too, and the last entry of a name counts.
        {"navigation", Site{Site::Property{project.path(qs("gradle.properties")), qs("navigation"), qs("2.7.7")}}},
        {"nowhere", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(findVariableDeclaration(qs(c.name), app, root), c.site) << c.name;
    EXPECT_FALSE(findVariableDeclaration(qs("libs.versions.kotlin"), app, std::nullopt));
}

TEST(BuildVariables, TheBuildSrcWalkStaysInsideBuildSrc) {
    ProjectFixture project({
        {"buildSrc/src/main/kotlin/Versions.kt", "object Versions { const val a = \"1\" }"},
        {"buildSrc/src/main/kotlin/deps/Libs.kt", ""},
        {"buildSrc/src/main/kotlin/.hidden/Secret.kt", ""},
        {"buildSrc/src/main/kotlin/notes.txt", ""},
        {"buildSrc/src/main/groovy/Versions.groovy", ""},
        {"outside/Leak.kt", "object Versions { const val a = \"outside\" }"},
    });
    const QString base = project.path(qs("buildSrc/src/main"));
    // A link to a folder outside, and a link back up to the source folder itself (a loop).
    ASSERT_TRUE(QFile::link(project.path(qs("outside")), base + qs("/kotlin/linked")));
    ASSERT_TRUE(QFile::link(base, base + qs("/kotlin/loop")));
    const QStringList files = buildSrcSourceFiles(project.root());
    ASSERT_GE(files.size(), 3);
    EXPECT_EQ(files[0], base + qs("/kotlin/Versions.kt"));
    EXPECT_EQ(files[1], base + qs("/groovy/Versions.groovy"));
    EXPECT_EQ(QSet<QString>(files.cbegin(), files.cend()),
              QSet<QString>({base + qs("/kotlin/Versions.kt"), base + qs("/groovy/Versions.groovy"),
                             base + qs("/kotlin/deps/Libs.kt")}));
}

TEST(DependencyDeclarations, ReadsTheFourForms) {
    ProjectFixture project({
        {"build.gradle", "ext.net_version = '4.12.0'\next.drift_version = '9.0'\n"},
        {"gradle/libs.versions.toml", "[versions]\ncore = \"1.12.0\"\n[libraries]\n"
                                      "androidx-core-ktx = { module = \"androidx.core:core-ktx\", version.ref = \"core\" }\n"
                                      "androidx_appcompat = \"androidx.appcompat:appcompat:1.7.0\"\n"},
    });
    const QString app = project.path(qs("app"));
    const QString file = project.path(qs("app/build.gradle"));
    const GradleVariables table = vars({{"net_version", "4.12.0"}, {"drift_version", "9.1"}});
    const VersionCatalog catalog = readVersionCatalog(project.root());
    const QString script = qs(R"(dependencies {
    implementation "androidx.core:core-ktx:1.12.0"
    implementation 'com.acme:net:$net_version'
    implementation("com.acme:drift:${drift_version}")
    kapt("g:plus:" + kotlinVersion)
    implementation "g:two"
    implementation "lonely"
    implementation "g:a:1.0:jdk8"
    implementation(libs.androidx.core.ktx)
    implementation(libs.androidx.appcompat)
    implementation(libs.retrofit)
    implementation(libs.bundles.compose)
    implementation(platform(libs.compose.bom))
    implementation(platform("g:bom:1"))
    implementation project(':feature:login')
    implementation(project(path: ":core"))
    implementation files('libs/acme_v2.1.jar', 'libs/other.jar')
    // implementation "g:commented:1"
    freeImplementation "g:flavour:1"
}
)");
    const QList<ProjectDependency> found = dependencyDeclarations(script, table, catalog, app, file, project.root());
    QStringList order;
    for (const ProjectDependency &d : found)
        order << d.name;
    EXPECT_EQ(order, QStringList({qs("core-ktx"), qs("net"), qs("drift"), qs("plus"), qs("two"), qs("a"), qs("core-ktx"),
                                  qs("appcompat"), qs("libs.retrofit"), qs("feature:login"), qs("core"),
                                  qs("acme_v2.1.jar")}));

    const ProjectDependency &literal = found[0];
    EXPECT_EQ(literal, (ProjectDependency{qs("core-ktx"), qs("1.12.0"), Kind::gradle, qs("androidx.core:core-ktx"),
                                          qs("implementation"), std::nullopt, QString(), qs("androidx.core"), qs("core-ktx"),
                                          Site{Site::Literal{file, qs("androidx.core:core-ktx:1.12.0")}}, std::nullopt}));
    EXPECT_EQ(found[1].version, qs("4.12.0"));
    EXPECT_EQ(found[1].declarationSite, (Site{Site::Property{project.path(qs("build.gradle")), qs("net_version"), qs("4.12.0")}}));
    // The site says 9.0 where the table says 9.1: not a shared reference, so the site is dropped.
    EXPECT_EQ(found[2].version, qs("9.1"));
    EXPECT_FALSE(found[2].declarationSite);
    EXPECT_EQ(found[3].version, qs("${kotlinVersion}"));
    EXPECT_EQ(found[3].source, qs("kapt"));
    EXPECT_EQ(found[4].version, QString());
    EXPECT_FALSE(found[4].declarationSite);
    EXPECT_EQ(found[5].version, qs("1.0:jdk8"));
    EXPECT_EQ(found[6].source, qs("implementation · libs.androidx.core.ktx"));
    EXPECT_EQ(found[6].declarationSite,
              (Site{Site::CatalogVersion{project.path(qs("gradle/libs.versions.toml")), qs("core"), qs("1.12.0")}}));
    EXPECT_EQ(found[7].detail, qs("androidx.appcompat:appcompat"));
    EXPECT_EQ(found[7].version, qs("1.7.0"));
    EXPECT_EQ(found[8].detail, ProjectDependency::missingCatalogEntryText());
    EXPECT_EQ(found[9].folder, project.path(qs("feature/login")));
    EXPECT_EQ(found[9].detail, qs(":feature:login"));
    EXPECT_EQ(found[9].kind, Kind::internalModule);
    EXPECT_EQ(found[11].version, qs("2.1"));
    EXPECT_EQ(found[11].detail, qs("libs/acme_v2.1.jar"));
    EXPECT_EQ(found[11].folder, project.path(qs("app/libs")));

    // In a nested module the project path resolves from the folder that holds it.
    const QList<ProjectDependency> nested =
        dependencyDeclarations(qs("  implementation project(':feature:login')"), {}, {}, project.path(qs("feature/home")),
                               std::nullopt, std::nullopt);
    ASSERT_EQ(nested.size(), 1);
    EXPECT_EQ(nested[0].folder, project.path(qs("feature/feature/login")));
}

TEST(DependencyDeclarations, KeepsASharedVersionsSiteAndShowsItsValue) {
    ProjectFixture project({{"gradle/libs.versions.toml", "[versions]\nkotlin-version = \"2.0.0\"\n"},
                            {"build.gradle.kts", "val kotlinVersion = \"2.0.0\"\n"}});
    const VersionCatalog catalog = readVersionCatalog(project.root());
    const QList<ProjectDependency> found =
        dependencyDeclarations(qs("implementation(\"org.jetbrains.kotlin:kotlin-stdlib:$kotlinVersion\")"),
                               vars({{"kotlinVersion", "1.9.0"}}), catalog, project.path(qs("app")), std::nullopt,
                               project.root());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].version, qs("2.0.0"));
    EXPECT_EQ(found[0].declarationSite,
              (Site{Site::Property{project.path(qs("build.gradle.kts")), qs("kotlinVersion"), qs("2.0.0")}}));
}

TEST(PluginDeclarations, MergesAcrossScriptsWithTheFirstVersion) {
    const VersionCatalog catalog = parseVersionCatalog(
        qs("[versions]\nagp = \"8.5.0\"\n[plugins]\nandroid-application = { id = \"com.android.application\", "
           "version.ref = \"agp\" }\n"),
        qs("/c.toml"));
    const QList<ProjectDependency> found = pluginDeclarations(
        {
            {qs("plugins {\n  id(\"com.android.application\")\n  alias(libs.plugins.missing)\n  id 'acme-base'\n}"), qs("/app.kts")},
            {qs("plugins { id(\"com.android.application\") version \"8.5.0\" apply false\n"
                "id(\"com.acme.plugin\") version \"$acmeVersion\" }\n"
                "buildscript { dependencies { classpath \"com.android.tools.build:gradle:8.5.0\"\n classpath \"com.acme:tool\" } }"),
             qs("/root.kts")},
            {qs("plugins { id(\"com.android.application\") version \"8.4.0\"\nalias(libs.plugins.missing) }"), qs("/settings.kts")},
        },
        catalog);
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found[0], (ProjectDependency{qs("com.android.application"), qs("8.5.0"), Kind::gradlePlugin,
                                           qs("com.android.application"), qs("plugins"), std::nullopt, QString(),
                                           qs("com.android.application"), qs("com.android.application.gradle.plugin"),
                                           Site{Site::Plugin{qs("/root.kts"), qs("com.android.application"), qs("8.5.0")}}, std::nullopt}));
    EXPECT_EQ(found[1].name, qs("libs.plugins.missing"));
    EXPECT_EQ(found[1].source, ProjectDependency::missingCatalogEntryText());
    EXPECT_EQ(found[2].version, qs("$acmeVersion"));
    EXPECT_FALSE(found[2].declarationSite);
    EXPECT_EQ(found[3].name, qs("com.android.tools.build:gradle"));
    EXPECT_EQ(found[3].source, qs("buildscript classpath"));
    EXPECT_EQ(found[3].declarationSite,
              (Site{Site::Literal{qs("/root.kts"), qs("com.android.tools.build:gradle:8.5.0")}}));

    // A catalog alias takes its version and site from the catalog; a later id does not change it.
    const QList<ProjectDependency> aliased =
        pluginDeclarations({{qs("alias(libs.plugins.android.application)"), std::nullopt},
                            {qs("id(\"com.android.application\") version \"8.6.0\""), std::nullopt}},
                           catalog);
    ASSERT_EQ(aliased.size(), 1);
    EXPECT_EQ(aliased[0].version, qs("8.5.0"));
    EXPECT_EQ(aliased[0].source, qs("alias(libs.plugins.android.application)"));
    EXPECT_EQ(aliased[0].declarationSite, (Site{Site::CatalogVersion{qs("/c.toml"), qs("agp"), qs("8.5.0")}}));
}

TEST(ModuleDependencyScan, ListsDeclarationsPluginsAndLocalLibraries) {
    ProjectFixture project({
        {"settings.gradle", "pluginManagement { plugins { id 'com.google.gms.google-services' version '4.4.2' } }\n"},
        {"build.gradle", "plugins { id 'com.android.application' version '8.5.0' apply false }\n"},
        {"app/build.gradle", "plugins { id 'com.android.application'\n id 'com.google.gms.google-services' }\n"
                             "dependencies {\n    implementation \"com.acme:core:1.0\"\n"
                             "    testImplementation \"com.acme:core:1.0\"\n"
                             "    implementation files(\"libs/acme-2.0.aar\")\n}\n"},
        {"app/build.gradle.kts", "dependencies { implementation(\"com.acme:core:1.0\") }\n"},
        {"app/libs/acme-2.0.aar", "zip"},
        {"app/libs/tool_v3.0.x.jar", "zip"},
        {"app/libs/ACME.AAR", "zip"},
        {"app/libs/native.a", ""},
        {"app/libs/README.md", "\xff not utf-8"},
        {"app/libs/readme.md", "# Vendor libs\n\n## 업체\n- Acme Corp\n\n## Framework 정보\n- 결제 모듈\n- 광고\n"},
    });
    const QList<ProjectDependency> found = AndroidDependencyInspector::scanModule(project.root(), qs(":app"));
    QStringList ids;
    for (const ProjectDependency &d : found)
        ids << d.id();
    QStringList expected{qs("Gradle|core|com.acme:core"), qs("로컬 aar/jar|acme-2.0.aar|libs/acme-2.0.aar"),
                         qs("Gradle 플러그인|com.android.application|com.android.application"),
                         qs("Gradle 플러그인|com.google.gms.google-services|com.google.gms.google-services")};
    ASSERT_GE(found.size(), 4);
    EXPECT_EQ(ids.mid(0, 4), expected);
    EXPECT_EQ(found[0].source, qs("implementation"));
    EXPECT_EQ(found[0].declarationSite, (Site{Site::Literal{project.path(qs("app/build.gradle")), qs("com.acme:core:1.0")}}));
    EXPECT_EQ(found[2].version, qs("8.5.0"));
    EXPECT_EQ(found[3].version, qs("4.4.2"));
    QStringList local = ids.mid(4);
    local.sort();
    // The aar the script names through files(...) is listed once, with the folder's note.
    EXPECT_EQ(local, QStringList({qs("로컬 aar/jar|tool_v3.0.x.jar|:app/libs/tool_v3.0.x.jar")}));
    ASSERT_TRUE(found[1].vendorNote);
    EXPECT_EQ(found[1].vendorNote->vendor, qs("Acme Corp"));
    EXPECT_EQ(found[1].source, qs("implementation"));
    const ProjectDependency *tool = find(found, qs("tool_v3.0.x.jar"));
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->version, qs("3.0.x"));
    EXPECT_EQ(tool->source, qs("결제 모듈 / 광고"));
    ASSERT_TRUE(tool->vendorNote);
    EXPECT_EQ(tool->vendorNote->vendor, qs("Acme Corp"));
    EXPECT_EQ(tool->vendorNote->sourcePath, project.path(qs("app/libs/readme.md")));
    EXPECT_EQ(tool->folder, project.path(qs("app/libs")));

    for (const auto &[name, version] : std::initializer_list<std::pair<const char *, const char *>>{
             {"acme-sdk-2.4.1.aar", "2.4.1"}, {"tool_v3.0.x.jar", "3.0.x"}, {"core 1.2-beta.aar", "1.2"},
             {"sdk12.aar", ""}, {"acme-7.jar", ""}, {"acme.jar", ""}})
        EXPECT_EQ(s(libraryFileVersion(qs(name))), version) << name;
}

TEST(DependencyTree, FlattensTheReport) {
    const QString report = qs(R"(
> Task :app:dependencies

releaseRuntimeClasspath - Runtime classpath of compilation 'release' (target  (androidJvm)).

+--- androidx.core:core-ktx:1.12.0
|    +--- androidx.core:core:1.9.0 -> 1.12.0 (*)
|    |    +--- com.acme:runtime:{strictly 1.9.0} -> 1.9.0 (c)
|    |    \--- project :core:data
|    \--- project :core:data
+--- com.acme:lib -> 2.0
+--- com.acme:dyn:1.+ -> 1.4.2
not a tree line
+--- project :core:data
+--- com.acme:lib:1.0
\--- com.acme:ext:1.0 (n)

(c) - dependency constraint
+--- legend:after:1.0
)");
    const QList<ProjectDependency> found = parseDependencyTree(report, qs("releaseRuntimeClasspath"));
    QStringList rows;
    for (const ProjectDependency &d : found)
        rows << d.name + qs(" | ") + d.version + qs(" | ") + ProjectDependency::title(d.kind) + qs(" | ") + d.detail +
                    qs(" | ") + d.source;
    // A project met nested first and as a direct line later is in both lists.
    EXPECT_EQ(rows, QStringList({
                        qs("core:data |  | 내부 모듈 | :core:data | 직접"),
                        qs("core-ktx | 1.12.0 | Gradle | androidx.core:core-ktx | 직접"),
                        qs("dyn | 1.4.2 | Gradle | com.acme:dyn | 직접 · 선언 1.+"),
                        qs("ext | 1.0 | Gradle | com.acme:ext | 직접 · not resolved"),
                        qs("lib | 1.0 | Gradle | com.acme:lib | 직접"),
                        qs("core:data |  | 내부 모듈 | :core:data | 전이 (depth 1)"),
                        qs("core | 1.12.0 | 전이 의존성 | androidx.core:core | 전이 (depth 1) · 선언 1.9.0"),
                        qs("runtime | 1.9.0 | 전이 의존성 | com.acme:runtime | 전이 (depth 2) · constraint"),
                    }));
    // Windows line ends: one break each, so the tree is read whole.
    QString crlf = report;
    crlf.replace(qs("\n"), qs("\r\n"));
    EXPECT_EQ(parseDependencyTree(crlf, qs("releaseRuntimeClasspath")), found);
    EXPECT_TRUE(parseDependencyTree(report, qs("debugRuntimeClasspath")).isEmpty());
    EXPECT_TRUE(parseDependencyTree(report, QString()).isEmpty());

    // A project nested twice keeps the last depth when it is not direct.
    const QList<ProjectDependency> projects =
        parseDependencyTree(qs("c\n+--- a:b:1\n|    +--- project :x\n|    |    |    \\--- project :x\n"), qs("c"));
    ASSERT_EQ(projects.size(), 2);
    EXPECT_EQ(projects[1].source, qs("전이 (depth 3)"));

    EXPECT_EQ(runtimeClasspathConfiguration(QString(), qs("release")), qs("releaseRuntimeClasspath"));
    EXPECT_EQ(runtimeClasspathConfiguration(qs("free"), qs("release")), qs("freeReleaseRuntimeClasspath"));
    EXPECT_EQ(runtimeClasspathConfiguration(QString(), qs("Release")), qs("ReleaseRuntimeClasspath"));
}

// What Debian's Gradle 4.4.1 printed for the library tab's run (tests/fixtures/android/
// capture-gradle-failures.sh). A library no repository had is marked FAILED after its coordinate
// while Gradle exits 0: it is listed with the version asked for, marked, and named as unresolved.
TEST(DependencyTree, ReadsWhatDebiansGradlePrinted) {
    const struct {
        const char *capture;
        QStringList rows;
        QStringList unresolved;
    } cases[] = {
        {"gradle-4.4.1-unresolved-dependencies.txt",
         {qs("gson | 2.10.1 | Gradle | com.google.code.gson:gson | 직접"),
          qs("okhttp | 4.12.0 | Gradle | com.squareup.okhttp3:okhttp | 직접"),
          qs("retrofit | 2.11.0 | Gradle | com.squareup.retrofit2:retrofit | 직접 · 해석 실패"),
          qs("okio | 3.6.0 | 전이 의존성 | com.squareup.okio:okio | 전이 (depth 1) · 해석 실패")},
         {qs("com.squareup.okio:okio:3.6.0"), qs("com.squareup.retrofit2:retrofit:2.11.0")}},
        // A build script Gradle could not compile prints no tree at all.
        {"gradle-4.4.1-plugins-block-dependencies.txt", {}, {}},
    };
    for (const auto &c : cases) {
        const QString report =
            QString::fromUtf8(TestSupport::readFile(TestSupport::fixturePath(qs("android/") + QLatin1String(c.capture))));
        ASSERT_FALSE(report.isEmpty()) << c.capture;
        QStringList unresolved;
        QStringList rows;
        for (const ProjectDependency &d : parseDependencyTree(report, qs("releaseRuntimeClasspath"), &unresolved))
            rows << d.name + qs(" | ") + d.version + qs(" | ") + ProjectDependency::title(d.kind) + qs(" | ") + d.detail +
                        qs(" | ") + d.source;
        EXPECT_EQ(rows, c.rows) << c.capture;
        EXPECT_EQ(unresolved, c.unresolved) << c.capture;
    }
}

