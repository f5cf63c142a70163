// The iOS pipeline's readers beside the plain tools on the same files in the same run.
//  - 2000 provisioning profiles (half XML, half binary property lists, each in a CMS envelope with
//    about 100 device UDIDs) scanned by IPASigningStore::loadProfiles, beside `cat` reading the
//    same files in one run. Target: within 3×, and no child process per file (the security tool
//    is given as missing, so every profile must be read in process).
//  - The profile library's full reading of the same 2000 files (IPASigningStore::profileDetails:
//    devices, certificates, entitlements), beside the same `cat`. Target: within 3×, no child
//    process per file.
//  - The library's list for one keystroke of the search over those 2000 profiles (filters,
//    search with the device haystacks filled, grouping). Target: under 16 ms.
//  - A generated 10 MB project.pbxproj with 500 targets: the native-target table and one scheme's
//    settings (IPAProjectInspector::targetSettings), beside `grep -c` of the target pattern.
//
// Needs openssl and grep. The files are generated once into $TMPDIR/dovenrik-bench-ios.
#include "BenchSupport.h"
#include "ios/IPAProjectInspector.h"
#include "platform/PropertyList.h"
#include "provisioning/IPASigningStore.h"
#include "provisioning/ProfileLibraryModel.h"

#include <benchmark/benchmark.h>

#include <optional>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using BenchSupport::run;

const QString &root() {
    static const QString folder = QDir::temp().filePath("dovenrik-bench-ios");
    return folder;
}

bool write(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QVariantMap profileContent(int index, const QByteArray &certificate) {
    QVariantList devices;
    for (int d = 0; d < 100; ++d)
        devices << QStringLiteral("00008110-%1").arg(index * 1000 + d, 16, 16, QLatin1Char('0')).toUpper();
    const QString team = QStringLiteral("ABCDE%1").arg(index % 97, 5, 10, QLatin1Char('0'));
    return {{"AppIDName", QStringLiteral("App %1").arg(index)},
            {"CreationDate", QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC)},
            {"DeveloperCertificates", QVariantList{certificate, certificate}},
            {"Entitlements", QVariantMap{{"application-identifier", team + QStringLiteral(".com.bench.app%1").arg(index)},
                                         {"get-task-allow", false},
                                         {"keychain-access-groups", QVariantList{team + ".*"}}}},
            {"ExpirationDate", QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC)},
            {"Name", QStringLiteral("Bench Profile %1").arg(index)},
            {"Platform", QVariantList{"iOS"}},
            {"ProvisionedDevices", devices},
            {"TeamIdentifier", QVariantList{team}},
            {"TeamName", "Bench"},
            {"UUID", QStringLiteral("%1-0000-4000-8000-000000000000").arg(index, 8, 10, QLatin1Char('0'))},
            {"Version", 1}};
}

// The 2000 signed profiles, made once with the openssl tool; empty when that fails.
const QString &profiles() {
    static const QString folder = [] {
        const QString dir = QDir(root()).filePath("profiles");
        if (QFileInfo::exists(dir + "/done"))
            return dir;
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        const QString key = dir + "/key.pem";
        const QString cert = dir + "/cert.pem";
        if (run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout",
                 key, "-out", cert, "-subj", "/CN=Bench Signing", "-days", "3650"}) != 0)
            return QString();
        const QString der = dir + "/cert.der";
        run({"openssl", "x509", "-in", cert, "-outform", "DER", "-out", der});
        QFile certificateFile(der);
        certificateFile.open(QIODevice::ReadOnly);
        const QByteArray certificate = certificateFile.readAll();
        for (int i = 0; i < 2000; ++i) {
            const QVariantMap dictionary = profileContent(i, certificate);
            const QString content = dir + "/content";
            write(content, (i % 2 ? PropertyList::toBinary(dictionary) : PropertyList::toXml(dictionary)).value_or(QByteArray()));
            if (run({"openssl", "cms", "-sign", "-nodetach", "-binary", "-outform", "DER", "-signer", cert, "-inkey", key,
                     "-in", content, "-out", dir + QStringLiteral("/p%1.mobileprovision").arg(i)}) != 0)
                return QString();
        }
        QFile::remove(dir + "/content");
        write(dir + "/done", "1");
        return dir;
    }();
    return folder;
}

QStringList profilePaths() {
    QStringList files;
    for (const QString &name : QDir(profiles()).entryList({"*.mobileprovision"}, QDir::Files))
        files << QDir(profiles()).filePath(name);
    return files;
}

QString pbxproj() {
    QString text = "// !$*UTF8*$!\n{\n\tarchiveVersion = 1;\n\tobjects = {\n";
    const auto id = [](int kind, int n) { return QStringLiteral("%1%2").arg(kind, 4, 16, QLatin1Char('0')).arg(n, 20, 16, QLatin1Char('0')).toUpper(); };
    QString targets;
    for (int t = 0; t < 500; ++t) {
        const QString name = t == 0 ? QStringLiteral("App") : QStringLiteral("Module%1").arg(t);
        const QString type = t == 0 ? "com.apple.product-type.application" : "com.apple.product-type.framework";
        QString files;
        for (int f = 0; f < 40; ++f) {
            text += QStringLiteral("\t\t%1 /* File%2.swift in Sources */ = {isa = PBXBuildFile; fileRef = %3 /* File%2.swift */; };\n")
                        .arg(id(1, t * 100 + f)).arg(f).arg(id(2, t * 100 + f));
            text += QStringLiteral("\t\t%1 /* File%2.swift */ = {isa = PBXFileReference; lastKnownFileType = sourcecode.swift; path = File%2.swift; sourceTree = \"<group>\"; };\n")
                        .arg(id(2, t * 100 + f)).arg(f);
            files += QStringLiteral("\t\t\t\t%1 /* File%2.swift in Sources */,\n").arg(id(1, t * 100 + f)).arg(f);
        }
        QStringList configurations;
        for (const char *configuration : {"Debug", "Release"}) {
            const QString cid = id(configuration[0] == 'D' ? 3 : 4, t);
            configurations << cid + QStringLiteral(" /* %1 */").arg(configuration);
            text += QStringLiteral("\t\t%1 /* %2 */ = {\n\t\t\tisa = XCBuildConfiguration;\n\t\t\tbuildSettings = {\n")
                        .arg(cid, configuration);
            for (int s = 0; s < 60; ++s)
                text += QStringLiteral("\t\t\t\tSETTING_%1_%2 = \"value-%1-of-target-%2\";\n").arg(s).arg(t);
            text += QStringLiteral("\t\t\t\tPRODUCT_BUNDLE_IDENTIFIER = \"com.bench.$(PRODUCT_NAME:rfc1034identifier)\";\n"
                                   "\t\t\t\tMARKETING_VERSION = 1.%1;\n\t\t\t};\n\t\t\tname = %2;\n\t\t};\n")
                        .arg(t)
                        .arg(configuration);
        }
        text += QStringLiteral("\t\t%1 /* Build configuration list for PBXNativeTarget \"%2\" */ = {\n\t\t\tisa = XCConfigurationList;\n"
                               "\t\t\tbuildConfigurations = (\n\t\t\t\t%3,\n\t\t\t\t%4,\n\t\t\t);\n\t\t\tdefaultConfigurationName = Release;\n\t\t};\n")
                    .arg(id(5, t), name, configurations[0], configurations[1]);
        text += QStringLiteral("\t\t%1 /* Sources */ = {\n\t\t\tisa = PBXSourcesBuildPhase;\n\t\t\tfiles = (\n%2\t\t\t);\n\t\t};\n")
                    .arg(id(6, t), files);
        targets += QStringLiteral("\t\t%1 /* %2 */ = {\n\t\t\tisa = PBXNativeTarget;\n\t\t\tbuildConfigurationList = %3 /* Build configuration list for PBXNativeTarget \"%2\" */;\n"
                                  "\t\t\tbuildPhases = (\n\t\t\t\t%4 /* Sources */,\n\t\t\t);\n\t\t\tdependencies = (\n\t\t\t);\n\t\t\tname = %2;\n"
                                  "\t\t\tproductName = %2;\n\t\t\tproductType = \"%5\";\n\t\t};\n")
                       .arg(id(7, t), name, id(5, t), id(6, t), type);
    }
    return text + targets + "\t};\n\trootObject = 000000000000000000000001;\n}\n";
}

const QString &projectFile() {
    static const QString path = [] {
        const QString file = QDir(root()).filePath("project/Bench.xcodeproj/project.pbxproj");
        if (!QFileInfo::exists(file))
            write(file, pbxproj().toUtf8());
        return file;
    }();
    return path;
}

void BM_ScanProfiles(benchmark::State &state) {
    if (profiles().isEmpty())
        return state.SkipWithError("could not make the profiles");
    qsizetype count = 0;
    for (auto _ : state) {
        // A security tool that is not there: a profile that needed it would be missing.
        const auto loaded = IPASigningStore::loadProfiles({profiles()}, QDir(root()).filePath("no-security"));
        count = loaded.size();
        benchmark::DoNotOptimize(loaded);
    }
    if (count != 2000)
        return state.SkipWithError("not every profile was read in process");
    state.counters["profiles"] = double(count);
}

void BM_CatProfiles(benchmark::State &state) {
    if (profiles().isEmpty())
        return state.SkipWithError("could not make the profiles");
    const QStringList arguments = QStringList{"cat"} + profilePaths();
    for (auto _ : state)
        benchmark::DoNotOptimize(run(arguments));
}

void BM_ProfileDetails(benchmark::State &state) {
    if (profiles().isEmpty())
        return state.SkipWithError("could not make the profiles");
    const QStringList paths = profilePaths();
    const QString noSecurity = QDir(root()).filePath("no-security");
    qsizetype devices = 0;
    for (auto _ : state) {
        devices = 0;
        for (const QString &path : paths) {
            const auto details = IPASigningStore::profileDetails(path, noSecurity);
            if (!details)
                return state.SkipWithError("a profile was not read in process");
            devices += details->devices.size();
        }
        benchmark::DoNotOptimize(devices);
    }
    state.counters["profiles"] = double(paths.size());
}

void BM_FilterProfilesPerKeystroke(benchmark::State &state) {
    if (profiles().isEmpty())
        return state.SkipWithError("could not make the profiles");
    const QString noSecurity = QDir(root()).filePath("no-security");
    const QList<IPAProvisioningProfile> loaded = IPASigningStore::loadProfiles({profiles()}, noSecurity);
    QHash<QString, QString> haystacks;
    for (const IPAProvisioningProfile &p : loaded)
        if (const auto details = IPASigningStore::profileDetails(p.filePath, noSecurity))
            haystacks.insert(p.uuid, details->devices.join(QLatin1Char('\n')).toLower());
    const QDateTime now = QDateTime::currentDateTime();
    // The search grows by one character a keystroke, ending on a device identifier.
    const QString typed = QStringLiteral("00008110-00000000000F4");
    int keystroke = 0;
    qsizetype visible = 0;
    // As in the controller, each keystroke's list is computed with the one before it at hand.
    std::optional<ListCache> list;
    for (auto _ : state) {
        ProfileListChoices choices;
        choices.filter = ProfileFilter::valid;
        choices.searchText = typed.left(1 + keystroke++ % typed.size());
        ListCacheKey key;
        key.filter = choices.filter;
        key.searchText = choices.searchText;
        list = ProfileLibraryModel::computeList(loaded, haystacks, choices, now, key, list ? &*list : nullptr);
        visible = list->visible.size();
        benchmark::DoNotOptimize(*list);
    }
    state.counters["profiles"] = double(loaded.size());
    state.counters["lastVisible"] = double(visible);
}

void BM_NativeTargetsAndSettings(benchmark::State &state) {
    const QString file = projectFile();
    const QString project = QFileInfo(file).absolutePath();
    for (auto _ : state) {
        const auto pbx = PbxProject::read(file);
        const auto targets = pbx->nativeTargets();
        const TargetBuildSettings settings =
            IPAProjectInspector::targetSettings({project, false}, "App", "Release", false, QFileInfo(project).absolutePath());
        if (targets.size() != 500 || settings.bundleIdentifier != QStringLiteral("com.bench.App"))
            return state.SkipWithError("the project was not read right");
        benchmark::DoNotOptimize(settings);
    }
    state.counters["megabytes"] = double(QFileInfo(file).size()) / 1e6;
}

void BM_GrepNativeTargets(benchmark::State &state) {
    const QString file = projectFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(run({"grep", "-c", "isa = PBXNativeTarget", file}));
}

BENCHMARK(BM_ScanProfiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CatProfiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileDetails)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FilterProfilesPerKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeTargetsAndSettings)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_GrepNativeTargets)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
