// inspectAPK and inspectAAB on small generated artifacts, next to a shell script that runs the
// same tool commands one after another in the same run. Target: the inspector's own work (text
// reading, archive facts, verdict) adds at most 10 % to the time of the tools themselves.
//
// Needs Debian's aapt2 and apksigner, a JDK (keytool, jarsigner), zip and unzip. The artifacts
// are generated once into $TMPDIR/dovenrik-bench-inspection and reused by later runs.
#include "inspection/ArtifactInspector.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

using BenchSupport::reportMemory;
using BenchSupport::run;
using BenchSupport::write;

struct Artifacts {
    QString folder;
    QString sdk;
    QString apk;
    QString aab;
};

// Builds the APK, the AAB and an SDK folder whose build-tools hold the system's tools.
Artifacts generated() {
    Artifacts a;
    a.folder = QDir::temp().filePath(QStringLiteral("dovenrik-bench-inspection"));
    a.sdk = a.folder + QStringLiteral("/sdk");
    a.apk = a.folder + QStringLiteral("/out/bench.apk");
    a.aab = a.folder + QStringLiteral("/out/bench.aab");
    if (QFile::exists(a.apk) && QFile::exists(a.aab))
        return a;
    std::fprintf(stderr, "generating %s …\n", qPrintable(a.folder));
    const QString d = a.folder;
    QDir(d).removeRecursively();
    QDir().mkpath(a.sdk + QStringLiteral("/build-tools/34.0.0"));
    QFile::link(QStringLiteral("/usr/bin/aapt2"), a.sdk + QStringLiteral("/build-tools/34.0.0/aapt2"));
    QFile::link(QStringLiteral("/usr/bin/apksigner"), a.sdk + QStringLiteral("/build-tools/34.0.0/apksigner"));
    write(d + "/app/AndroidManifest.xml", R"(<manifest package="com.dovenrik.bench"><application/></manifest>)");
    write(d + "/app/res/values/strings.xml", R"(<resources><string name="app_name">Bench</string></resources>)");
    write(d + "/stage/classes.dex", QByteArray("dex\n035\0", 8) + QByteArray(4096, 'd'));
    write(d + "/keys/password", "dovenrik-bench");
    QDir().mkpath(d + "/out");
    run({"aapt2", "compile", "--dir", d + "/app/res", "-o", d + "/app/res.zip"});
    run({"aapt2", "link", "--manifest", d + "/app/AndroidManifest.xml", "-o", d + "/app/linked.apk", d + "/app/res.zip"});
    run({"aapt2", "link", "--proto-format", "--manifest", d + "/app/AndroidManifest.xml", "-o", d + "/app/proto.zip",
         d + "/app/res.zip"});
    run({"zip", "-q", d + "/app/linked.apk", "classes.dex"}, d + "/stage");
    run({"keytool", "-genkeypair", "-keystore", d + "/keys/bench.jks", "-storetype", "PKCS12", "-storepass:file",
         d + "/keys/password", "-alias", "bench", "-keyalg", "RSA", "-keysize", "2048", "-validity", "3650", "-dname",
         "CN=Bench, O=Dovenrik, C=KR"});
    run({"apksigner", "sign", "--ks", d + "/keys/bench.jks", "--ks-pass", "file:" + d + "/keys/password", "--out", a.apk,
         d + "/app/linked.apk"});
    QDir().mkpath(d + "/bundle/base/manifest");
    run({"unzip", "-q", "-o", d + "/app/proto.zip", "-d", d + "/bundle/base"});
    QFile::rename(d + "/bundle/base/AndroidManifest.xml", d + "/bundle/base/manifest/AndroidManifest.xml");
    write(d + "/bundle/base/dex/classes.dex", QByteArray("dex\n035\0", 8) + QByteArray(4096, 'd'));
    run({"zip", "-q", "-r", a.aab, "base"}, d + "/bundle");
    run({"jarsigner", "-keystore", d + "/keys/bench.jks", "-storepass:file", d + "/keys/password", a.aab, "bench"});
    return a;
}

const Artifacts &artifacts() {
    static const Artifacts a = generated();
    return a;
}

void BM_InspectAPK(benchmark::State &state) {
    const Artifacts &a = artifacts();
    for (auto _ : state)
        benchmark::DoNotOptimize(ArtifactInspector::inspectAPK(a.apk, a.sdk, {}, {}));
    reportMemory(state);
}

// The APK inspection's commands: the PEM form Debian's apksigner refuses, the plain form, the
// badging and the manifest tree.
void BM_ShellAPK(benchmark::State &state) {
    const Artifacts &a = artifacts();
    const QString bt = a.sdk + QStringLiteral("/build-tools/34.0.0/");
    const QString script = QStringLiteral("%1apksigner verify --print-certs-pem -v '%2'; %1apksigner verify --print-certs -v '%2'; "
                                          "%1aapt2 dump badging '%2'; %1aapt2 dump xmltree --file AndroidManifest.xml '%2'")
                               .arg(bt, a.apk);
    for (auto _ : state)
        run({"sh", "-c", script});
}

void BM_InspectAAB(benchmark::State &state) {
    const Artifacts &a = artifacts();
    for (auto _ : state)
        benchmark::DoNotOptimize(ArtifactInspector::inspectAAB(a.aab, a.sdk, {}, std::nullopt, {}));
    reportMemory(state);
}

// The AAB inspection's commands without bundletool: keytool, jarsigner, the listing and the
// aapt2 route through a repacked manifest.
void BM_ShellAAB(benchmark::State &state) {
    const Artifacts &a = artifacts();
    const QString script =
        QStringLiteral("t=$(mktemp -d); keytool -J-Duser.language=en -printcert -jarfile '%1'; "
                       "jarsigner -J-Duser.language=en -verify -verbose:summary -certs '%1'; unzip -l '%1'; "
                       "unzip -o -q '%1' base/manifest/AndroidManifest.xml -d $t; unzip -o -q '%1' base/resources.pb -d $t; "
                       "zip -q -j $t/m.zip $t/base/manifest/AndroidManifest.xml $t/base/resources.pb; "
                       "%2aapt2 dump xmltree --file AndroidManifest.xml $t/m.zip; %2aapt2 dump badging $t/m.zip; rm -rf $t")
            .arg(a.aab, a.sdk + QStringLiteral("/build-tools/34.0.0/"));
    for (auto _ : state)
        run({"sh", "-c", script});
}

} // namespace

BENCHMARK(BM_InspectAPK)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShellAPK)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InspectAAB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShellAAB)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
