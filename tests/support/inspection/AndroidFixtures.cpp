#include "support/inspection/AndroidFixtures.h"

#include "support/TestSupport.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace AndroidFixtures {

namespace {

const char *frameworkAttrs = R"(<?xml version="1.0" encoding="utf-8"?>
<resources>
  <attr name="label" format="reference|string"/>
  <attr name="icon" format="reference"/>
  <attr name="name" format="string"/>
  <attr name="permission" format="string"/>
  <attr name="debuggable" format="boolean"/>
  <attr name="exported" format="boolean"/>
  <attr name="scheme" format="string"/>
  <attr name="drawable" format="reference"/>
  <attr name="minSdkVersion" format="integer|string"/>
  <attr name="versionCode" format="integer"/>
  <attr name="versionName" format="string"/>
  <attr name="targetSdkVersion" format="integer|string"/>
  <attr name="allowBackup" format="boolean"/>
  <attr name="required" format="boolean"/>
  <attr name="extractNativeLibs" format="boolean"/>
  <attr name="usesCleartextTraffic" format="boolean"/>
  <attr name="networkSecurityConfig" format="reference"/>
  <public type="attr" name="label" id="0x01010001"/>
  <public type="attr" name="icon" id="0x01010002"/>
  <public type="attr" name="name" id="0x01010003"/>
  <public type="attr" name="permission" id="0x01010006"/>
  <public type="attr" name="debuggable" id="0x0101000f"/>
  <public type="attr" name="exported" id="0x01010010"/>
  <public type="attr" name="scheme" id="0x01010027"/>
  <public type="attr" name="drawable" id="0x01010199"/>
  <public type="attr" name="minSdkVersion" id="0x0101020c"/>
  <public type="attr" name="versionCode" id="0x0101021b"/>
  <public type="attr" name="versionName" id="0x0101021c"/>
  <public type="attr" name="targetSdkVersion" id="0x01010270"/>
  <public type="attr" name="allowBackup" id="0x01010280"/>
  <public type="attr" name="required" id="0x0101028e"/>
  <public type="attr" name="extractNativeLibs" id="0x010104ea"/>
  <public type="attr" name="usesCleartextTraffic" id="0x010104ec"/>
  <public type="attr" name="networkSecurityConfig" id="0x01010527"/>
</resources>
)";

const char *appManifest = R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android"
    package="com.dovenrik.sample" android:versionCode="42" android:versionName="1.4.2">
  <uses-sdk android:minSdkVersion="24" android:targetSdkVersion="34"/>
  <uses-permission android:name="android.permission.CAMERA"/>
  <uses-permission android:name="android.permission.INTERNET"/>
  <uses-permission android:name="android.permission.READ_SMS"/>
  <uses-permission android:name="com.dovenrik.permission.SYNC"/>
  <uses-feature android:name="android.hardware.camera" android:required="false"/>
  <application android:label="@string/alias" android:icon="@mipmap/ic_launcher"
      android:allowBackup="false" android:usesCleartextTraffic="true" android:extractNativeLibs="false">
    <activity android:name=".MainActivity" android:exported="true">
      <intent-filter>
        <action android:name="android.intent.action.VIEW"/>
        <category android:name="android.intent.category.BROWSABLE"/>
        <data android:scheme="dovenrik"/>
        <data android:scheme="https"/>
      </intent-filter>
    </activity>
    <service android:name=".Sync" android:permission="com.dovenrik.SYNC">
      <intent-filter><action android:name="com.dovenrik.SYNC"/></intent-filter>
    </service>
    <receiver android:name=".Boot" android:exported="false"/>
  </application>
</manifest>
)";

const char *adaptiveIcon = R"(<adaptive-icon xmlns:android="http://schemas.android.com/apk/res/android">
  <background android:drawable="@drawable/bg"/>
  <foreground android:drawable="@mipmap/fg"/>
</adaptive-icon>
)";

QByteArray tinyPng() {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(QColor(0x2a, 0x7a, 0xe2));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void write(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

class Builder {
public:
    Artifacts build() {
        Artifacts a;
        a.folder = m_dir.path();
        if (!m_dir.isValid()) {
            a.error = QStringLiteral("no temporary folder");
            return a;
        }
        const QString d = m_dir.path();
        // Framework package: package name "android" gets ID 0x01 from aapt2.
        write(d + "/fw/res/values/attrs.xml", frameworkAttrs);
        write(d + "/fw/AndroidManifest.xml",
              R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="android"/>)");
        step("aapt2", {"compile", "--dir", d + "/fw/res", "-o", d + "/fw/res.zip"});
        step("aapt2", {"link", "--manifest", d + "/fw/AndroidManifest.xml", "-o", d + "/fw/android.apk",
                       d + "/fw/res.zip"});

        write(d + "/app/AndroidManifest.xml", appManifest);
        write(d + "/app/res/values/strings.xml",
              R"(<resources><string name="app_name">Dovenrik Sample</string><string name="alias">@string/app_name</string></resources>)");
        write(d + "/app/res/values-ko/strings.xml",
              QByteArray(R"(<resources><string name="app_name">도벤릭 샘플</string></resources>)"));
        write(d + "/app/res/mipmap-anydpi-v26/ic_launcher.xml", adaptiveIcon);
        write(d + "/app/res/mipmap-xhdpi/fg.png", tinyPng());
        write(d + "/app/res/drawable/bg.png", tinyPng());
        step("aapt2", {"compile", "--dir", d + "/app/res", "-o", d + "/app/res.zip"});
        const QStringList link = {"link", "--manifest", d + "/app/AndroidManifest.xml", "-I", d + "/fw/android.apk"};
        step("aapt2", link + QStringList{"-o", d + "/app/linked.apk", d + "/app/res.zip"});
        step("aapt2", link + QStringList{"--proto-format", "-o", d + "/app/proto.zip", d + "/app/res.zip"});

        // Native libraries with chosen load alignment; a fake DEX.
        write(d + "/native/lib.c", "int dovenrik_answer(void) { return 42; }\n");
        step("gcc", {"-shared", "-fPIC", "-Wl,-z,max-page-size=16384", "-o", d + "/stage/lib/x86_64/libgood.so",
                     d + "/native/lib.c"},
             true);
        step("gcc", {"-shared", "-fPIC", "-Wl,-z,max-page-size=4096", "-o", d + "/stage/lib/arm64-v8a/libold.so",
                     d + "/native/lib.c"},
             true);
        write(d + "/stage/classes.dex", QByteArray("dex\n035\0", 8) + QByteArray(200, 'd'));
        write(d + "/stage/classes2.dex", QByteArray("dex\n035\0", 8) + QByteArray(100, 'e'));

        QFile::copy(d + "/app/linked.apk", d + "/app/unaligned.apk");
        step("zip", {"-q", "-0", d + "/app/unaligned.apk", "lib/x86_64/libgood.so", "lib/arm64-v8a/libold.so"},
             false, d + "/stage");
        step("zip", {"-q", d + "/app/unaligned.apk", "classes.dex", "classes2.dex"}, false, d + "/stage");
        step("zipalign", {"-f", "16384", d + "/app/unaligned.apk", d + "/app/aligned.apk"});

        write(d + "/keys/password", "dovenrik-fixture");
        step("keytool", {"-genkeypair", "-keystore", d + "/keys/release.jks", "-storetype", "PKCS12",
                         "-storepass:file", d + "/keys/password", "-alias", "release", "-keyalg", "RSA",
                         "-keysize", "2048", "-validity", "3650", "-dname", "CN=Dovenrik Fixture, O=Dovenrik, C=KR"});
        a.apk = d + "/out/sample.apk";
        QDir().mkpath(d + "/out");
        step("apksigner", {"sign", "--ks", d + "/keys/release.jks", "--ks-pass", "file:" + d + "/keys/password",
                           "--v2-signing-enabled", "true", "--v3-signing-enabled", "true", "--out", a.apk,
                           d + "/app/aligned.apk"});

        // The bundle: the proto output re-zipped under base/.
        const QString bundle = d + "/bundle";
        QDir().mkpath(bundle + "/base");
        step("unzip", {"-q", "-o", d + "/app/proto.zip", "-d", bundle + "/base"});
        QDir().mkpath(bundle + "/base/manifest");
        QFile::rename(bundle + "/base/AndroidManifest.xml", bundle + "/base/manifest/AndroidManifest.xml");
        write(bundle + "/base/dex/classes.dex", QByteArray("dex\n035\0", 8) + QByteArray(64, 'x'));
        QDir().mkpath(bundle + "/base/lib/x86_64");
        QFile::copy(d + "/stage/lib/x86_64/libgood.so", bundle + "/base/lib/x86_64/libgood.so");
        write(bundle + "/BundleConfig.pb", QByteArray());
        write(bundle + "/BUNDLE-METADATA/com.android.tools.build.obfuscation/proguard.map", "map\n");
        a.aab = d + "/out/sample.aab";
        step("zip", {"-q", "-r", a.aab, "BundleConfig.pb", "BUNDLE-METADATA", "base"}, false, bundle);
        step("jarsigner", {"-keystore", d + "/keys/release.jks", "-storepass:file", d + "/keys/password", a.aab,
                           "release"});
        a.proto = d + "/app/proto.zip";
        a.error = m_error;
        return a;
    }

private:
    void step(const QString &program, const QStringList &arguments, bool makeOutputFolder = false,
              const QString &workingDirectory = QString()) {
        if (!m_error.isEmpty())
            return;
        if (makeOutputFolder)
            QDir().mkpath(QFileInfo(arguments.at(arguments.indexOf(QStringLiteral("-o")) + 1)).path());
        bool ok = false;
        const QString output = run(program, arguments, &ok, workingDirectory);
        if (!ok)
            m_error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") + output;
    }

    QTemporaryDir m_dir;
    QString m_error;
};

} // namespace

QString run(const QString &program, const QStringList &arguments, bool *ok, const QString &workingDirectory) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    const bool finished = process.waitForStarted(10000) && process.waitForFinished(120000);
    const QString output = QString::fromUtf8(process.readAll());
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return output;
}

const Artifacts &artifacts() {
    static std::unique_ptr<Builder> builder;
    static const Artifacts built = [] {
        builder = std::make_unique<Builder>();
        return builder->build();
    }();
    return built;
}

} // namespace AndroidFixtures
