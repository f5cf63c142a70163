#include "ota/AndroidOTADistribution.h"
#include "ota/OTADistribution.h"
#include "OTATestSupport.h"
#include "support/DisplayLanguage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <unistd.h>

// The install pages opened in a real browser: Debian's Chromium, headless. A copy of each page
// gets a small harness that records script errors, taps the QR button and the overlay, and writes
// what it saw onto the root element, which --dump-dom then prints.
namespace {

QString chromium() {
    for (const char *name : {"chromium", "chromium-browser"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

const char *errorCapture = R"(<script>window.__errors=[];window.addEventListener('error',function(e){window.__errors.push(String(e.message));});</script>)";
const char *probe = R"(<script>
window.addEventListener('load', function () {
  var r = document.documentElement.dataset;
  var button = document.querySelector('.install-row .qr-inline');
  var image = button ? button.querySelector('img') : null;
  r.qrLoaded = image && image.complete && image.naturalWidth > 0 ? 'yes' : 'no';
  var modal = document.getElementById('qrModal');
  try {
    button.click();
    r.opened = modal.classList.contains('open') && getComputedStyle(modal).display === 'flex' ? 'yes' : 'no';
    modal.click();
    r.closed = !modal.classList.contains('open') && getComputedStyle(modal).display === 'none' ? 'yes' : 'no';
  } catch (e) { window.__errors.push(String(e)); }
  var link = document.querySelector('a.install');
  r.href = link ? link.getAttribute('href') : '';
  r.errors = window.__errors.join(' | ');
});
</script>)";

// The data-* attributes a probe wrote onto the root element of the page --dump-dom printed.
QMap<QString, QString> dataAttributes(const QByteArray &dom) {
    static const QRegularExpression root(QStringLiteral("<html([^>]*)>"));
    static const QRegularExpression attribute(QStringLiteral("data-([a-z-]+)=\"([^\"]*)\""));
    QMap<QString, QString> seen;
    for (auto it = attribute.globalMatch(root.match(QString::fromUtf8(dom)).captured(1)); it.hasNext();) {
        const auto a = it.next();
        seen.insert(a.captured(1), a.captured(2).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
    }
    return seen;
}

struct Browser {
    QString executable;

    QProcess::ExitStatus run(const QStringList &extra, QByteArray *dom) {
        // Each run starts from an empty profile: nothing one run leaves (a cache, a setting)
        // reaches the next.
        const QTemporaryDir profile;
        QStringList arguments{QStringLiteral("--headless"),
                              QStringLiteral("--disable-gpu"),
                              QStringLiteral("--disable-quic"),
                              QStringLiteral("--disable-background-networking"),
                              QStringLiteral("--disable-component-update"),
                              QStringLiteral("--disable-sync"),
                              QStringLiteral("--no-first-run"),
                              QStringLiteral("--user-data-dir=") + profile.path()};
        // Chromium refuses to start its sandbox as root; anyone else keeps it.
        if (::geteuid() == 0)
            arguments << QStringLiteral("--no-sandbox");
        arguments += extra;
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(executable, arguments);
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return QProcess::CrashExit;
        }
        if (dom)
            *dom = process.readAllStandardOutput();
        return process.exitStatus();
    }

    // Opens a harnessed copy of the page beside it and returns the data-* attributes it wrote.
    QMap<QString, QString> probePage(const QString &pagePath) {
        QString html = QString::fromUtf8(TestSupport::readFile(pagePath));
        html.replace(QStringLiteral("<head>"), QStringLiteral("<head>") + QString::fromUtf8(errorCapture));
        html.replace(QStringLiteral("</body>"), QString::fromUtf8(probe) + QStringLiteral("</body>"));
        const QString harness = QFileInfo(pagePath).absolutePath() + QStringLiteral("/harness.html");
        TestSupport::writeFile(harness, html.toUtf8());
        QByteArray dom;
        EXPECT_EQ(run({QStringLiteral("--dump-dom"), QUrl::fromLocalFile(harness).toString()}, &dom), QProcess::NormalExit);
        QFile::remove(harness);
        return dataAttributes(dom);
    }
};

// How the page lays out on a phone: its own width, whether the title, the install button, the QR
// button and a change line stay inside the screen and their card, and how a hint breaks Korean.
// Headless Chromium keeps its window at least 500 px wide, so the page is opened in a phone's
// 390 px frame and tells the window around it what it saw.
const char *layoutProbe = R"(<script>
window.addEventListener('load', function () {
  var r = {};
  var screen = document.documentElement.clientWidth;
  var inside = function (e, box) {
    var a = e.getBoundingClientRect(), b = box.getBoundingClientRect();
    return a.left >= b.left - 0.5 && a.right <= b.right + 0.5 ? 'yes' : 'no';
  };
  var card = document.querySelector('.install-row').closest('.card');
  r.pageWidth = String(document.documentElement.scrollWidth);
  r.screenWidth = String(screen);
  r.titleInside = inside(document.querySelector('h1'), document.body);
  r.installInside = inside(document.querySelector('a.install'), card);
  r.qrInside = inside(document.querySelector('.qr-inline'), card);
  var hint = document.querySelector('.hint');
  r.hintBreak = hint ? getComputedStyle(hint).wordBreak : '';
  var notes = document.querySelector('.changelog');
  r.notesInside = notes ? inside(notes.querySelector('li'), notes) : 'none';
  parent.postMessage(r, '*');
});
</script>)";
const char *phoneFrame = R"(<!DOCTYPE html><html><body style="margin:0">
<script>window.addEventListener('message', function (e) { for (var k in e.data) document.documentElement.dataset[k] = e.data[k]; });</script>
<iframe src="layout.html" style="border:0;width:390px;height:1100px"></iframe></body></html>)";

// Whether any text of the page runs past the card it stands in (the heading and the brand past
// the page's column) or past the screen: each text's lines as the browser laid them out, told
// to the frame around the page under the name its address carries after "#".
const char *textsInsideProbe = R"(<script>
window.addEventListener('load', function () {
  var screen = document.documentElement.clientWidth;
  var outside = [];
  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (var node = walker.nextNode(); node; node = walker.nextNode()) {
    var element = node.parentElement;
    if (!node.data.trim() || element.closest('script, style')) continue;
    var box = (element.closest('.card') || element.closest('main')).getBoundingClientRect();
    var range = document.createRange();
    range.selectNodeContents(node);
    var lines = range.getClientRects();
    for (var i = 0; i < lines.length; ++i) {
      var line = lines[i];
      var past = Math.max(box.left - line.left, line.right - box.right, -line.left, line.right - screen);
      if (line.width > 0 && past > 0.5) {
        outside.push(node.data.trim().slice(0, 48) + ' (' + Math.ceil(past) + ' px)');
        break;
      }
    }
  }
  parent.postMessage({key: location.hash.slice(1), outside: outside.join(' | '),
                      pageWidth: String(document.documentElement.scrollWidth), screenWidth: String(screen)}, '*');
});
</script>)";

} // namespace

// The pages opened in Debian's Chromium; without it the tests say so and skip.
class ChromiumInstallPages : public ::testing::Test {
protected:
    void SetUp() override {
        browser.executable = chromium();
        if (browser.executable.isEmpty())
            GTEST_SKIP() << "Chromium is not installed (scripts/setup-deps.sh installs Debian's chromium); "
                            "the install pages were not opened in a browser";
    }
    Browser browser;
};

// A name without spaces, as a company's build often has, wraps in the title and on the install
// button instead of widening a phone's page, and so does a Korean change line written without
// spaces; Korean elsewhere breaks between words only.
TEST_F(ChromiumInstallPages, ALongNameWrapsOnAPhoneWidePage) {
    QTemporaryDir temp;
    for (const QString &name : {QStringLiteral("ExampleCorporationInternalQualityAssurance"), QString(300, u'W')}) {
        const OTADistribution::OTAOutput ios = OTADistribution::write(OTATest::mosaicSet(
            OTATest::makeArtifact(temp.filePath(QStringLiteral("long/App.ipa"))), name,
            {QStringLiteral("로그인화면에서비밀번호를잊으셨나요링크를눌렀을때앱이멈추던문제를고쳤습니다이제는정상으로")}));
        ASSERT_TRUE(ios.htmlPath);
        QString html = QString::fromUtf8(TestSupport::readFile(*ios.htmlPath));
        html.replace(QStringLiteral("</body>"), QString::fromUtf8(layoutProbe) + QStringLiteral("</body>"));
        const QString folder = QFileInfo(*ios.htmlPath).absolutePath();
        TestSupport::writeFile(folder + QStringLiteral("/layout.html"), html.toUtf8());
        TestSupport::writeFile(folder + QStringLiteral("/phone.html"), phoneFrame);
        QByteArray dom;
        ASSERT_EQ(browser.run({QStringLiteral("--hide-scrollbars"), QStringLiteral("--virtual-time-budget=5000"),
                               QStringLiteral("--dump-dom"), QUrl::fromLocalFile(folder + QStringLiteral("/phone.html")).toString()},
                              &dom),
                  QProcess::NormalExit);
        const QMap<QString, QString> seen = dataAttributes(dom);
        const std::string which = name.left(40).toStdString();
        ASSERT_FALSE(seen.value(QStringLiteral("screen-width")).isEmpty()) << which << ": the probe did not run";
        EXPECT_EQ(seen.value(QStringLiteral("page-width")), seen.value(QStringLiteral("screen-width"))) << which;
        EXPECT_EQ(seen.value(QStringLiteral("title-inside")), QStringLiteral("yes")) << which;
        EXPECT_EQ(seen.value(QStringLiteral("install-inside")), QStringLiteral("yes")) << which;
        EXPECT_EQ(seen.value(QStringLiteral("qr-inside")), QStringLiteral("yes")) << which;
        EXPECT_EQ(seen.value(QStringLiteral("notes-inside")), QStringLiteral("yes")) << which;
        EXPECT_EQ(seen.value(QStringLiteral("hint-break")), QStringLiteral("keep-all")) << which;
        // The phone-wide page, for a person to look at.
        if (const QString shots = qEnvironmentVariable("DOVENRIK_SCREENSHOT_DIR"); !shots.isEmpty())
            browser.run({QStringLiteral("--screenshot=") + QDir(shots).filePath(QStringLiteral("ota-page-390-%1.png").arg(name.size())),
                         QStringLiteral("--window-size=500,1100"), QStringLiteral("--hide-scrollbars"),
                         QStringLiteral("--virtual-time-budget=5000"),
                         QUrl::fromLocalFile(folder + QStringLiteral("/phone.html")).toString()},
                        nullptr);
        QDir(folder).removeRecursively();
    }
}

// Every text of both pages stays inside its card on a phone (390 px) and in a desktop browser
// (1280 px), in each display language: Korean breaks between its spaced words, and a hint in
// Japanese or Chinese, written without spaces, broken only where Korean would break runs past
// the card and off a phone's screen.
TEST_F(ChromiumInstallPages, EveryTextStaysInsideItsCardInEveryDisplayLanguage) {
    const struct {
        const char *width;
        const char *key;
    } widths[] = {{"390", "Phone"}, {"1280", "Desktop"}};
    for (const char *code : {"ko", "en", "es", "ja", "zh-Hans", "zh-Hant"}) {
        const TestSupport::DisplayLanguage language{QString::fromLatin1(code)};
        QTemporaryDir temp;
        OTADistribution::SetRequest request = OTATest::mosaicSet(
            OTATest::makeArtifact(temp.filePath(QStringLiteral("ios/Mosaic.ipa"))), QStringLiteral("Mosaic"),
            {QStringLiteral("Sign in with Apple")});
        request.iconPNG = TestSupport::solidPng(QColor(0, 137, 196), 64, 64);
        const OTADistribution::OTAOutput ios = OTADistribution::write(request);
        ASSERT_TRUE(ios.htmlPath) << code;
        AndroidOTAConfig config;
        config.apkURL = QStringLiteral("https://host/dl/");
        config.subtitle = QStringLiteral("Morlenta Studio");
        const auto android = AndroidOTADistribution::write(
            OTATest::makeArtifact(temp.filePath(QStringLiteral("android/Ledger.apk"))), OTATest::ledgerApp({QStringLiteral("Widgets")}),
            config, std::nullopt, temp.filePath(QStringLiteral("ios")), QDateTime::currentDateTime());
        ASSERT_TRUE(android.htmlPath) << code;

        // Each page once more with the probe, side by side with it, in frames as wide as a phone
        // and a desktop browser.
        QString frames;
        for (const auto &[platform, page] : {std::pair{"ios", *ios.htmlPath}, std::pair{"android", *android.htmlPath}}) {
            QString html = QString::fromUtf8(TestSupport::readFile(page));
            html.replace(QStringLiteral("</body>"), QString::fromUtf8(textsInsideProbe) + QStringLiteral("</body>"));
            TestSupport::writeFile(temp.filePath(QStringLiteral("ios/%1-probe.html").arg(QLatin1String(platform))), html.toUtf8());
            for (const auto &w : widths)
                frames += QStringLiteral("<iframe src=\"%1-probe.html#%1%2\" style=\"border:0;width:%3px;height:1600px\"></iframe>\n")
                              .arg(QLatin1String(platform), QLatin1String(w.key), QLatin1String(w.width));
        }
        TestSupport::writeFile(temp.filePath(QStringLiteral("ios/frames.html")),
                               QStringLiteral("<!DOCTYPE html><html><body style=\"margin:0\"><script>"
                                              "window.addEventListener('message', function (e) {"
                                              " var seen = document.documentElement.dataset;"
                                              " seen[e.data.key + 'Outside'] = e.data.outside;"
                                              " seen[e.data.key + 'PageWidth'] = e.data.pageWidth;"
                                              " seen[e.data.key + 'ScreenWidth'] = e.data.screenWidth; });"
                                              "</script>\n%1</body></html>")
                                   .arg(frames)
                                   .toUtf8());
        QByteArray dom;
        ASSERT_EQ(browser.run({QStringLiteral("--hide-scrollbars"), QStringLiteral("--window-size=1400,1000"),
                               QStringLiteral("--virtual-time-budget=10000"), QStringLiteral("--dump-dom"),
                               QUrl::fromLocalFile(temp.filePath(QStringLiteral("ios/frames.html"))).toString()},
                              &dom),
                  QProcess::NormalExit)
            << code;
        const QMap<QString, QString> seen = dataAttributes(dom);
        for (const char *platform : {"ios", "android"}) {
            for (const auto &w : widths) {
                const QString key = QStringLiteral("%1-%2-").arg(QLatin1String(platform), QString::fromLatin1(w.key).toLower());
                const std::string which = std::string(code) + ", " + platform + " page at " + w.width + " px";
                ASSERT_TRUE(seen.contains(key + QStringLiteral("outside"))) << which << ": the probe did not run";
                EXPECT_EQ(seen.value(key + QStringLiteral("outside")).toStdString(), "") << which << ": texts past their card";
                EXPECT_EQ(seen.value(key + QStringLiteral("page-width")).toStdString(),
                          seen.value(key + QStringLiteral("screen-width")).toStdString())
                    << which << ": the page grows sideways";
            }
        }
        if (const QString shots = qEnvironmentVariable("DOVENRIK_SCREENSHOT_DIR"); !shots.isEmpty())
            browser.run({QStringLiteral("--screenshot=") + QDir(shots).filePath(QStringLiteral("ota-pages-%1.png").arg(QLatin1String(code))),
                         QStringLiteral("--window-size=2400,1600"), QStringLiteral("--hide-scrollbars"),
                         QStringLiteral("--virtual-time-budget=5000"),
                         QUrl::fromLocalFile(temp.filePath(QStringLiteral("ios/frames.html"))).toString()},
                        nullptr);
    }
}

namespace {

// Both pages of a set open without a script error, with their install link, and show their QR
// picture and its overlay.
void expectWorkingPages(Browser &browser, const QString &set) {
    QTemporaryDir temp;
    OTADistribution::SetRequest request =
        OTATest::mosaicSet(OTATest::makeArtifact(temp.filePath(set + QStringLiteral(".ipa"))), QStringLiteral("모자이크 & <Beta>"),
                           {QStringLiteral("새 위젯"), QStringLiteral("x<y 수정")});
    request.iconPNG = TestSupport::solidPng(QColor(0, 137, 196), 64, 64);
    request.brandIconPNG = TestSupport::solidPng(QColor(255, 79, 160), 64, 64);
    const OTADistribution::OTAOutput ios = OTADistribution::write(request);
    ASSERT_TRUE(ios.htmlPath && ios.qrPath);

    const QString apk =
        OTATest::makeArtifact(temp.filePath(QStringLiteral("android/") + set + QStringLiteral(" 3.apk")));
    AndroidOTAConfig config;
    config.apkURL = QStringLiteral("https://host/dl/?a=1&b=2");
    config.subtitle = QStringLiteral("Example <QA>");
    const auto android = AndroidOTADistribution::write(apk, OTATest::ledgerApp({QStringLiteral("첫 배포")}), config,
                                                       TestSupport::solidPng(Qt::gray, 64, 64), std::nullopt, QDateTime::currentDateTime());
    ASSERT_TRUE(android.htmlPath && android.qrPath);

    const struct {
        QString page;
        QString href;
    } pages[] = {{*ios.htmlPath, ios.installLink}, {*android.htmlPath, android.apkURL}};
    for (const auto &p : pages) {
        const QMap<QString, QString> seen = browser.probePage(p.page);
        EXPECT_EQ(seen.value(QStringLiteral("errors"), QStringLiteral("<not run>")), QString()) << p.page.toStdString();
        EXPECT_EQ(seen.value(QStringLiteral("href")), p.href) << p.page.toStdString();
        EXPECT_EQ(seen.value(QStringLiteral("qr-loaded")), QStringLiteral("yes")) << p.page.toStdString();
        EXPECT_EQ(seen.value(QStringLiteral("opened")), QStringLiteral("yes")) << p.page.toStdString();
        EXPECT_EQ(seen.value(QStringLiteral("closed")), QStringLiteral("yes")) << p.page.toStdString();

        // The page as written, for a person to look at.
        const QString shot = QDir::temp().filePath(QFileInfo(p.page).completeBaseName() + QStringLiteral("-chromium.png"));
        browser.run({QStringLiteral("--screenshot=") + shot, QStringLiteral("--window-size=430,1100"),
                     QStringLiteral("--hide-scrollbars"), QUrl::fromLocalFile(p.page).toString()},
                    nullptr);
        EXPECT_TRUE(QFileInfo(shot).size() > 0) << shot.toStdString();
    }
}

} // namespace

// A set named with a ":" too: the browser reads its QR picture's address as a file beside the
// page, not as an address of a scheme "myapp:".
TEST_F(ChromiumInstallPages, InstallLinkAndQRWorkWithoutScriptErrors) {
    for (const QString &set : {QStringLiteral("My App"), QStringLiteral("MyApp:beta")})
        expectWorkingPages(browser, set);
}
