// The artifact readers on a large generated APK (about 150 MB: 10 000+ entries, a large stored
// resources.arsc, 40 native libraries, signed v2+v3), next to `unzip -l` and
// `aapt2 dump badging` on the same file in the same run. Targets: ZIP facts (listing,
// composition and the 16 KB check) within 2× of `unzip -l`; manifest plus resource table with
// label and icon lookup faster than `aapt2 dump badging`. Peak memory is reported per run.
//
// Needs aapt2, zip, zipalign, apksigner, keytool and gcc. The APK is generated once into
// $TMPDIR/dovenrik-bench-android and reused by later runs.
#include "inspection/AndroidBinaryXML.h"
#include "inspection/AndroidResourceTable.h"
#include "inspection/ArchiveComposition.h"
#include "inspection/NativeLibraryAlignment.h"
#include "platform/ZipArchive.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace AndroidArtifactAnalyzer;
using BenchSupport::reportMemory;
using BenchSupport::run;
using BenchSupport::write;

const char *frameworkAttrs = R"(<resources>
  <attr name="label" format="reference|string"/><attr name="icon" format="reference"/>
  <attr name="name" format="string"/><attr name="versionCode" format="integer"/>
  <attr name="minSdkVersion" format="integer|string"/><attr name="targetSdkVersion" format="integer|string"/>
  <public type="attr" name="label" id="0x01010001"/><public type="attr" name="icon" id="0x01010002"/>
  <public type="attr" name="name" id="0x01010003"/><public type="attr" name="versionCode" id="0x0101021b"/>
  <public type="attr" name="minSdkVersion" id="0x0101020c"/><public type="attr" name="targetSdkVersion" id="0x01010270"/>
</resources>)";

// Builds the APK when it is not there yet; returns its path or an empty text.
QString generatedApk() {
    const QString dir = QDir::temp().filePath(QStringLiteral("dovenrik-bench-android"));
    const QString apk = dir + QStringLiteral("/big.apk");
    if (QFile::exists(apk))
        return apk;
    std::fprintf(stderr, "generating %s …\n", qPrintable(apk));
    QDir(dir).removeRecursively();
    write(dir + "/fw/res/values/attrs.xml", frameworkAttrs);
    write(dir + "/fw/AndroidManifest.xml", R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="android"/>)");
    QByteArray strings = "<resources><string name=\"app_name\">Bench App</string>\n";
    for (int i = 0; i < 60000; ++i)
        strings += QStringLiteral("<string name=\"s%1\">Localised text number %1 for the benchmark table</string>\n").arg(i).toUtf8();
    strings += "</resources>\n";
    write(dir + "/app/res/values/strings.xml", strings);
    QByteArray ko = "<resources>";
    for (int i = 0; i < 20000; ++i)
        ko += QStringLiteral("<string name=\"s%1\">벤치마크 문자열 %1</string>").arg(i).toUtf8();
    write(dir + "/app/res/values-ko/strings.xml", ko + "</resources>");
    write(dir + "/app/res/drawable/icon.xml",
          R"(<shape xmlns:android="http://schemas.android.com/apk/res/android"/>)");
    write(dir + "/app/AndroidManifest.xml", R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android"
        package="com.dovenrik.bench" android:versionCode="7"><uses-sdk android:minSdkVersion="24" android:targetSdkVersion="34"/>
        <application android:label="@string/app_name" android:icon="@drawable/icon"/></manifest>)");
    bool ok = run({"aapt2", "compile", "--dir", dir + "/fw/res", "-o", dir + "/fw/res.zip"}) == 0 &&
              run({"aapt2", "link", "--manifest", dir + "/fw/AndroidManifest.xml", "-o", dir + "/fw/android.apk",
                   dir + "/fw/res.zip"}) == 0 &&
              run({"aapt2", "compile", "--dir", dir + "/app/res", "-o", dir + "/app/res.zip"}) == 0 &&
              run({"aapt2", "link", "--manifest", dir + "/app/AndroidManifest.xml", "-I", dir + "/fw/android.apk",
                   "-o", dir + "/stage.apk", dir + "/app/res.zip"}) == 0;
    write(dir + "/native/lib.c", "int dovenrik_answer(void) { return 42; }\n");
    ok = ok && run({"gcc", "-shared", "-fPIC", "-Wl,-z,max-page-size=16384", "-o", dir + "/native/lib.so",
                    dir + "/native/lib.c"}) == 0;
    if (!ok)
        return {};
    QFile lib(dir + "/native/lib.so");
    lib.open(QIODevice::ReadOnly);
    const QByteArray elf = lib.readAll();
    QRandomGenerator random(42);
    for (int i = 0; i < 40; ++i) {
        // 1.5 MB each: the real ELF head, padded.
        QByteArray body = elf + QByteArray(1536 * 1024, '\0');
        write(QStringLiteral("%1/files/lib/%2/libnative%3.so").arg(dir, i % 2 ? "x86_64" : "arm64-v8a").arg(i), body);
    }
    for (int i = 0; i < 10000; ++i) {
        QByteArray data(6 * 1024, '\0');
        random.fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
        write(QStringLiteral("%1/files/assets/d%2/f%3.bin").arg(dir).arg(i / 100).arg(i), data);
    }
    write(dir + "/files/classes.dex", QByteArray(20 * 1024 * 1024, 'd'));
    ok = run({"zip", "-q", "-0", "-r", dir + "/stage.apk", "lib", "assets"}, dir + "/files") == 0 &&
         run({"zip", "-q", dir + "/stage.apk", "classes.dex"}, dir + "/files") == 0 &&
         // Page-align the libraries only: aligning 10 000 stored assets to 16 KB would pad the
         // file by a further 80 MB.
         run({"zipalign", "-f", "-p", "4", dir + "/stage.apk", dir + "/aligned.apk"}) == 0;
    write(dir + "/password", "dovenrik-bench");
    ok = ok && run({"keytool", "-genkeypair", "-keystore", dir + "/bench.jks", "-storetype", "PKCS12", "-storepass:file",
                    dir + "/password", "-alias", "bench", "-keyalg", "RSA", "-keysize", "2048", "-validity", "365",
                    "-dname", "CN=Bench"}) == 0 &&
         run({"apksigner", "sign", "--ks", dir + "/bench.jks", "--ks-pass", "file:" + dir + "/password",
              "--v2-signing-enabled", "true", "--v3-signing-enabled", "true", "--out", apk, dir + "/aligned.apk"}) == 0;
    QDir(dir + "/files").removeRecursively();
    return ok ? apk : QString();
}

const QString &apk() {
    static const QString path = generatedApk();
    return path;
}

QByteArray entry(const QList<ZipEntry> &entries, const QString &name, QFile &file) {
    const ZipEntry *e = findEntry(entries, name);
    return e ? readEntry(file, *e, 64 * 1024 * 1024).value_or(QByteArray()) : QByteArray();
}

void BM_ZipFacts(benchmark::State &state) {
    if (apk().isEmpty())
        return state.SkipWithError("could not generate the APK");
    for (auto _ : state) {
        AndroidArtifactDetails details;
        zipFacts(details, apk(), false);
        benchmark::DoNotOptimize(details);
    }
    reportMemory(state);
}

void BM_UnzipList(benchmark::State &state) {
    if (apk().isEmpty())
        return state.SkipWithError("could not generate the APK");
    for (auto _ : state)
        benchmark::DoNotOptimize(run({"unzip", "-l", apk()}));
    reportMemory(state);
}

void BM_ManifestAndTable(benchmark::State &state) {
    if (apk().isEmpty())
        return state.SkipWithError("could not generate the APK");
    for (auto _ : state) {
        const QList<ZipEntry> entries = listEntries(apk());
        QFile file(apk());
        openArchive(file);
        const AndroidBinaryXML::Element manifest = AndroidBinaryXML::parse(entry(entries, "AndroidManifest.xml", file));
        const AndroidResourceTable table(entry(entries, "resources.arsc", file));
        const auto *application = manifest.children(QStringLiteral("application")).value(0);
        if (!application)
            return state.SkipWithError("no application element");
        const auto label = table.resolveString(application->attribute(QStringLiteral("label"))->value.data);
        const auto icon = table.resolveString(application->attribute(QStringLiteral("icon"))->value.data);
        if (!label || !icon)
            return state.SkipWithError("label or icon did not resolve");
        benchmark::DoNotOptimize(label);
    }
    reportMemory(state);
}

void BM_Aapt2Badging(benchmark::State &state) {
    if (apk().isEmpty())
        return state.SkipWithError("could not generate the APK");
    for (auto _ : state)
        benchmark::DoNotOptimize(run({"aapt2", "dump", "badging", apk()}));
    reportMemory(state);
}

BENCHMARK(BM_ZipFacts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnzipList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManifestAndTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Aapt2Badging)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
