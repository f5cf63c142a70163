#include "ota/AndroidOTADistribution.h"
#include "ota/OTADistribution.h"
#include "ota/OTAWriteSteps.h"
#include "OTATestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QThread>

#include <atomic>

using namespace OTADistribution;

namespace {

class OTAWriter : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString ipa = OTATest::makeArtifact(temp.filePath(QStringLiteral("out/My App.ipa")));

    SetRequest request(const QString &ipaURL) const {
        SetRequest r;
        r.ipaPath = ipa;
        r.baseName = QStringLiteral("MyApp");
        r.bundleID = QStringLiteral("com.example.app");
        r.version = QStringLiteral("1.2.0");
        r.build = QStringLiteral("42");
        r.appName = QStringLiteral("My App");
        r.config.enabled = true;
        r.config.ipaURL = ipaURL;
        r.date = QDateTime(QDate(2024, 5, 6), QTime(7, 8));
        return r;
    }
    QString out(const QString &name) const { return temp.filePath(QStringLiteral("out/") + name); }
    QStringList filesInOut() const {
        return QDir(temp.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }
};

std::string outputText(const std::optional<QString> &text) { return text ? text->toStdString() : "<none>"; }

} // namespace

TEST_F(OTAWriter, WritesTheWholeSetBesideTheIPA) {
    SetRequest r = request(QStringLiteral(" https://host/dl/ "));
    r.config.title = QStringLiteral("A&B <Beta>");
    r.config.subtitle = QStringLiteral("  Team \"QA\" ");
    r.config.displayImageURL = QStringLiteral("https://host/57ä.png");
    const OTAOutput output = write(r);

    EXPECT_EQ(output.ipaURL, QStringLiteral("https://host/dl/My%20App.ipa"));
    EXPECT_EQ(output.manifestURL, QStringLiteral("https://host/dl/MyApp.manifest.plist"));
    EXPECT_EQ(output.installLink,
              QStringLiteral("itms-services://?action=download-manifest&url=https%3A%2F%2Fhost%2Fdl%2FMyApp.manifest.plist"));
    EXPECT_EQ(outputText(output.installPageURL), "https://host/dl/MyApp.install.html");
    EXPECT_EQ(outputText(output.qrContent), "https://host/dl/MyApp.install.html");
    EXPECT_EQ(output.manifestPath, out(QStringLiteral("MyApp.manifest.plist")));
    EXPECT_EQ(outputText(output.htmlPath), out(QStringLiteral("MyApp.install.html")).toStdString());
    EXPECT_EQ(outputText(output.qrPath), out(QStringLiteral("MyApp.qr.png")).toStdString());
    EXPECT_TRUE(output.warnings.isEmpty());
    EXPECT_EQ(filesInOut(), (QStringList{"My App.ipa", "MyApp.install.html", "MyApp.manifest.plist", "MyApp.qr.png"}));

    const QByteArray xml = TestSupport::readFile(output.manifestPath);
    EXPECT_TRUE(xml.contains("<!DOCTYPE plist")) << xml.constData();
    // The title went through XML escaping, not raw into the markup.
    EXPECT_TRUE(xml.contains("A&amp;B &lt;Beta&gt;")) << xml.constData();
    const OTATest::Plist manifest(xml);
    ASSERT_TRUE(manifest.isValid());
    EXPECT_EQ(manifest.count("items"), 1);
    EXPECT_EQ(manifest.count("items/0/assets"), 2);
    EXPECT_EQ(manifest.text("items/0/assets/0/kind"), QStringLiteral("software-package"));
    EXPECT_EQ(manifest.text("items/0/assets/0/url"), output.ipaURL);
    EXPECT_EQ(manifest.text("items/0/assets/0/sha256"), OTATest::sha256Of(ipa));
    EXPECT_EQ(manifest.text("items/0/assets/1/kind"), QStringLiteral("display-image"));
    EXPECT_EQ(manifest.text("items/0/assets/1/url"), QStringLiteral("https://host/57%C3%A4.png"));
    EXPECT_EQ(manifest.text("items/0/metadata/bundle-identifier"), QStringLiteral("com.example.app"));
    EXPECT_EQ(manifest.text("items/0/metadata/bundle-version"), QStringLiteral("1.2.0"));
    EXPECT_EQ(manifest.text("items/0/metadata/kind"), QStringLiteral("software"));
    EXPECT_EQ(manifest.text("items/0/metadata/title"), QStringLiteral("A&B <Beta>"));
    EXPECT_EQ(manifest.text("items/0/metadata/subtitle"), QStringLiteral("Team \"QA\""));
    EXPECT_EQ(manifest.text("items/0/metadata/platform-identifier"), QStringLiteral("com.apple.platform.iphoneos"));

    const QString page = QString::fromUtf8(TestSupport::readFile(*output.htmlPath));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>A&amp;B &lt;Beta&gt; 1.2.0 설치</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("src=\"./MyApp.qr.png\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("2024-05-06 07:08")));
    if (OTATest::hasZbar()) {
        EXPECT_EQ(OTATest::decodeQR(*output.qrPath), *output.qrContent);
    }
}

TEST_F(OTAWriter, SwitchesAndAddressesDecideFilesAndQRContent) {
    const struct {
        const char *ipaURL;
        const char *manifestURL;
        bool html, qr;
        const char *manifestAddress;
        const char *pageAddress; // nullptr: none
        bool qrHoldsPage;
        QStringList files;
    } cases[] = {
        {"https://host/app.ipa", "", true, true, "https://host/MyApp.manifest.plist", "https://host/MyApp.install.html", true,
         {"My App.ipa", "MyApp.install.html", "MyApp.manifest.plist", "MyApp.qr.png"}},
        {"https://host/app.ipa?sig=1", "", true, true, "https://host/MyApp.manifest.plist", nullptr, false,
         {"My App.ipa", "MyApp.install.html", "MyApp.manifest.plist", "MyApp.qr.png"}},
        {"https://host/app.ipa", "https://other.test/m/", false, true, "https://other.test/m/MyApp.manifest.plist", nullptr,
         false, {"My App.ipa", "MyApp.manifest.plist", "MyApp.qr.png"}},
        {"https://host/app.ipa", "https://other.test/m.plist", false, false, "https://other.test/m.plist", nullptr, false,
         {"My App.ipa", "MyApp.manifest.plist"}},
    };
    for (const auto &c : cases) {
        for (const QString &f : filesInOut())
            if (f != QLatin1String("My App.ipa"))
                QFile::remove(out(f));
        SetRequest r = request(QString::fromUtf8(c.ipaURL));
        r.config.manifestURL = QString::fromUtf8(c.manifestURL);
        r.config.writeHTML = c.html;
        r.config.writeQR = c.qr;
        const OTAOutput output = write(r);
        EXPECT_EQ(output.manifestURL, QString::fromUtf8(c.manifestAddress)) << c.ipaURL;
        EXPECT_EQ(outputText(output.installPageURL), c.pageAddress ? std::string(c.pageAddress) : "<none>") << c.ipaURL;
        EXPECT_EQ(output.htmlPath.has_value(), c.html) << c.ipaURL;
        EXPECT_EQ(output.qrPath.has_value(), c.qr) << c.ipaURL;
        if (c.qr) {
            EXPECT_EQ(*output.qrContent, c.qrHoldsPage ? *output.installPageURL : output.installLink) << c.ipaURL;
        } else {
            EXPECT_FALSE(output.qrContent.has_value());
        }
        EXPECT_EQ(filesInOut(), c.files) << c.ipaURL;
    }
}

TEST_F(OTAWriter, NamesDigestsAndLinks) {
    EXPECT_EQ(setName(QStringLiteral("MyApp.IPA "), ipa), QStringLiteral("MyApp"));
    EXPECT_EQ(setName(QStringLiteral("  "), QStringLiteral("/out/Foo-1.2.ipa")), QStringLiteral("Foo-1.2"));
    EXPECT_EQ(outputFolderName(QStringLiteral("/a/b/App.ipa")), QStringLiteral("App_OTA"));
    EXPECT_EQ(outputFolderName(QStringLiteral("/a/b/.ipa")), QStringLiteral("App_OTA"));
    EXPECT_EQ(installLink(QStringLiteral("https://h/m.plist")),
              QStringLiteral("itms-services://?action=download-manifest&url=https%3A%2F%2Fh%2Fm.plist"));
    EXPECT_EQ(installLink(QStringLiteral("https://h/a%20b.plist")),
              QStringLiteral("itms-services://?action=download-manifest&url=https%3A%2F%2Fh%2Fa%2520b.plist"));

    const QString empty = temp.filePath(QStringLiteral("empty.ipa"));
    TestSupport::writeFile(empty, QByteArray());
    EXPECT_EQ(fileDigest(empty), QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    // Across several 1 MiB chunks and a partial last one.
    const QString large = OTATest::makeArtifact(temp.filePath(QStringLiteral("large.ipa")), 2 * 1024 * 1024 + 12345);
    EXPECT_EQ(fileDigest(large), OTATest::sha256Of(large));

    OTAConfig config;
    config.ipaURL = QStringLiteral("https://h/a.ipa");
    const OTATest::Plist upper(manifestPlist(QStringLiteral("b"), QStringLiteral(" "), QString(), QString(), config,
                                             QStringLiteral(" ABCDEF "), QStringLiteral("com.apple.platform.iphoneos")));
    EXPECT_EQ(upper.text("items/0/assets/0/sha256"), QStringLiteral("abcdef"));
    EXPECT_EQ(upper.text("items/0/metadata/bundle-version"), QStringLiteral("<none>"));
    EXPECT_EQ(upper.text("items/0/metadata/title"), QStringLiteral("b"));
    EXPECT_EQ(upper.text("items/0/metadata/subtitle"), QStringLiteral("<none>"));
    // Characters XML cannot carry are dropped instead of making the manifest unreadable.
    const QByteArray controls = manifestPlist(QStringLiteral("b"), QString(), QStringLiteral("A\x01" "B\x7F"), QString(),
                                              config, std::nullopt, QStringLiteral("x"));
    EXPECT_EQ(OTATest::Plist(controls).text("items/0/metadata/title"), QStringLiteral("AB\x7F"));
    EXPECT_EQ(OTATest::Plist(controls).text("items/0/assets/0/sha256"), QStringLiteral("<none>"));
    config.ipaURL = QStringLiteral("https://h/dl/");
    EXPECT_THROW(manifestPlist(QStringLiteral("b"), {}, {}, {}, config, std::nullopt, {}), OTAError);
}

TEST_F(OTAWriter, FailuresWriteNothingOrTakeBackWhatWasWritten) {
    try {
        write(request(QStringLiteral("http://host/app.ipa")));
        FAIL() << "invalid settings accepted";
    } catch (const OTAError &e) {
        EXPECT_EQ(e.kind(), OTAError::Kind::invalidSettings);
        EXPECT_EQ(e.message(), QStringLiteral("OTA IPA URL은 https:// 로 시작하는 올바른 주소여야 합니다. iOS 는 http 주소로는 설치하지 않습니다."));
    }
    SetRequest blank = request(QStringLiteral("https://host/app.ipa"));
    blank.bundleID = QStringLiteral("  ");
    try {
        write(blank);
        FAIL() << "blank bundle ID accepted";
    } catch (const OTAError &e) {
        EXPECT_EQ(e.kind(), OTAError::Kind::missingBundleID);
        EXPECT_EQ(e.message(), QStringLiteral("manifest 에 넣을 번들 ID 가 없습니다. 프로젝트 정보를 확인하세요."));
    }
    SetRequest missing = request(QStringLiteral("https://host/app.ipa"));
    missing.ipaPath = temp.filePath(QStringLiteral("out/gone.ipa"));
    try {
        write(missing);
        FAIL() << "missing IPA accepted";
    } catch (const OTAError &e) {
        EXPECT_EQ(e.kind(), OTAError::Kind::unreadable);
        EXPECT_EQ(e.message(), QStringLiteral("파일을 읽을 수 없습니다: ") + missing.ipaPath);
    }
    EXPECT_EQ(filesInOut(), QStringList{"My App.ipa"});

    // The page cannot be written (a folder holds its name): manifest and QR code go again.
    ASSERT_TRUE(QDir().mkpath(out(QStringLiteral("MyApp.install.html"))));
    EXPECT_THROW(write(request(QStringLiteral("https://host/app.ipa"))), OTAFileError);
    EXPECT_EQ(filesInOut(), QStringList{"My App.ipa"});
}

TEST_F(OTAWriter, ALaterFileThatCannotBeWrittenLeavesTheEarlierSetWhole) {
    const OTAOutput first = write(request(QStringLiteral("https://host/dl/")));
    const QByteArray manifest = TestSupport::readFile(first.manifestPath);
    const QByteArray qr = TestSupport::readFile(*first.qrPath);
    ASSERT_FALSE(manifest.isEmpty());
    // The next set's page cannot be written: a folder has taken its name.
    ASSERT_TRUE(QFile::remove(*first.htmlPath));
    ASSERT_TRUE(QDir().mkpath(*first.htmlPath));
    SetRequest next = request(QStringLiteral("https://other/dl/"));
    next.build = QStringLiteral("43");
    try {
        write(next);
        FAIL() << "the set was written";
    } catch (const OTAFileError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("파일을 쓰지 못했습니다: %1 (같은 이름의 폴더가 있습니다)").arg(*first.htmlPath));
    }
    EXPECT_EQ(TestSupport::readFile(first.manifestPath), manifest);
    EXPECT_EQ(TestSupport::readFile(*first.qrPath), qr);
    EXPECT_EQ(QDir(temp.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"My App.ipa", "MyApp.manifest.plist", "MyApp.qr.png"}))
        << "a temporary file stayed behind";
}

TEST_F(OTAWriter, AnUnrenderableQRCodeIsAWarning) {
    // Far too long for a QR code at any level: the set is written without it.
    SetRequest r = request(QStringLiteral("https://host/") + QString(3200, u'a') + QStringLiteral("/app.ipa"));
    const OTAOutput output = write(r);
    ASSERT_EQ(output.warnings.size(), 1);
    EXPECT_TRUE(output.warnings.first().startsWith(QStringLiteral("QR 코드를 만들지 못해 건너뜁니다: "))) << output.warnings.first().toStdString();
    EXPECT_FALSE(output.qrPath || output.qrContent);
    const QString page = QString::fromUtf8(TestSupport::readFile(*output.htmlPath));
    EXPECT_FALSE(page.contains(QStringLiteral("qrModal")));
    EXPECT_FALSE(QFile::exists(out(QStringLiteral("MyApp.qr.png"))));
}

TEST_F(OTAWriter, OutputFolderBesideTheArtifactHoldsACopy) {
    const QString folder = prepareOutputFolder(ipa, QFileInfo(ipa).absolutePath());
    EXPECT_EQ(folder, out(QStringLiteral("My App_OTA")));
    const QString copy = QDir(folder).filePath(QStringLiteral("My App.ipa"));
    EXPECT_EQ(TestSupport::readFile(copy), TestSupport::readFile(ipa));
    // An older copy is replaced.
    TestSupport::writeFile(copy, "old");
    prepareOutputFolder(ipa, QFileInfo(ipa).absolutePath());
    EXPECT_EQ(TestSupport::readFile(copy), TestSupport::readFile(ipa));
    // The copy itself chosen again: nothing to copy, nothing lost.
    EXPECT_EQ(prepareOutputFolder(copy, out(QString())), folder);
    EXPECT_EQ(TestSupport::readFile(copy), TestSupport::readFile(ipa));
    EXPECT_THROW(prepareOutputFolder(temp.filePath(QStringLiteral("none.ipa")), temp.path()), OTAFileError);
}

TEST(OTAWriteSteps, ASecondWriterOfTheSameFolderWaits) {
    QTemporaryDir temp;
    std::atomic<bool> secondHolds{false};
    QSemaphore secondDone;
    std::optional<OTAWriteSteps::FolderLock> first;
    first.emplace(temp.path());
    {
        // The same thread may take its folder again.
        OTAWriteSteps::FolderLock nested(temp.path() + QStringLiteral("/"));
    }
    QThread *second = QThread::create([&] {
        OTAWriteSteps::FolderLock lock(temp.path());
        secondHolds = true;
        secondDone.release();
    });
    QThread *other = QThread::create([&] { OTAWriteSteps::FolderLock lock(temp.filePath(QStringLiteral("elsewhere"))); });
    second->start();
    other->start();
    EXPECT_TRUE(other->wait(5000)) << "another folder was held up";
    EXPECT_FALSE(secondHolds.load());
    first.reset();
    EXPECT_TRUE(secondDone.tryAcquire(1, 5000));
    EXPECT_TRUE(second->wait(5000));
    delete second;
    delete other;
}

// A file name may take 255 bytes. Names of any valid length make a whole set: a stem of 203 or
// 205 bytes, 75 Korean syllables (225 bytes), and the longest stem the manifest's name allows.
TEST(OTAWriteSteps, LongValidNamesMakeWholeSets) {
    const QString korean = QString(75, QChar(0xD14C)); // 테
    const QString longest = QString(255 - int(qstrlen(".manifest.plist")), u'm');
    for (const QString &stem : {QString(203, u'a'), QString(205, u'b'), korean, longest}) {
        QTemporaryDir temp;
        const std::string which = std::to_string(stem.toUtf8().size()) + " bytes";
        const QString ipa = OTATest::makeArtifact(QDir(temp.path()).filePath(stem + QStringLiteral(".ipa")));
        const QString folder = prepareOutputFolder(ipa, temp.path());
        SetRequest r;
        r.ipaPath = QDir(folder).filePath(QFileInfo(ipa).fileName());
        r.bundleID = QStringLiteral("com.example.app");
        r.version = QStringLiteral("1.2.0");
        r.build = QStringLiteral("42");
        r.appName = stem;
        r.config.ipaURL = QStringLiteral("https://host/dl/");
        r.outputFolder = folder;
        EXPECT_NO_THROW(write(r)) << which;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                  (QStringList{stem + ".install.html", stem + ".ipa", stem + ".manifest.plist", stem + ".qr.png"}))
            << which;

        const QString apk = OTATest::makeArtifact(QDir(temp.path()).filePath(QStringLiteral("android/") + stem + ".apk"));
        AndroidOTADistribution::AppInfo info;
        info.packageName = QStringLiteral("com.example.ledger");
        info.versionName = QStringLiteral("3.0");
        info.versionCode = QStringLiteral("300");
        info.appName = stem;
        AndroidOTAConfig config;
        config.apkURL = QStringLiteral("https://host/dl/");
        EXPECT_NO_THROW(AndroidOTADistribution::write(apk, info, config, std::nullopt, std::nullopt, QDateTime::currentDateTime()))
            << which;
        EXPECT_EQ(QFileInfo(apk).dir().entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                  (QStringList{stem + ".apk", stem + ".install.html", stem + ".qr.png"}))
            << which;
    }
}
