#include "ota/AndroidOTADistribution.h"
#include "ota/OTADistribution.h"
#include "OTATestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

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

struct Browser {
    QString executable;
    QTemporaryDir profile;

    QProcess::ExitStatus run(const QStringList &extra, QByteArray *dom) {
        QStringList arguments{QStringLiteral("--headless"),
                              QStringLiteral("--no-sandbox"),
                              QStringLiteral("--disable-gpu"),
                              QStringLiteral("--disable-background-networking"),
                              QStringLiteral("--disable-component-update"),
                              QStringLiteral("--disable-sync"),
                              QStringLiteral("--no-first-run"),
                              QStringLiteral("--user-data-dir=") + profile.path()};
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
        QMap<QString, QString> seen;
        static const QRegularExpression root(QStringLiteral("<html([^>]*)>"));
        static const QRegularExpression attribute(QStringLiteral("data-([a-z-]+)=\"([^\"]*)\""));
        const auto match = root.match(QString::fromUtf8(dom));
        auto it = attribute.globalMatch(match.captured(1));
        while (it.hasNext()) {
            const auto a = it.next();
            seen.insert(a.captured(1), a.captured(2).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
        }
        return seen;
    }
};

} // namespace

TEST(ChromiumInstallPages, InstallLinkAndQRWorkWithoutScriptErrors) {
    Browser browser;
    browser.executable = chromium();
    if (browser.executable.isEmpty())
        GTEST_SKIP() << "Chromium is not installed (scripts/setup-deps.sh installs Debian's chromium); "
                        "the install pages were not opened in a browser";

    QTemporaryDir temp;
    const QString ipa = OTATest::makeArtifact(temp.filePath(QStringLiteral("My App.ipa")));
    OTADistribution::SetRequest request;
    request.ipaPath = ipa;
    request.bundleID = QStringLiteral("com.example.app");
    request.version = QStringLiteral("1.2.0");
    request.build = QStringLiteral("42");
    request.appName = QStringLiteral("모자이크 & <Beta>");
    request.changelog = {QStringLiteral("새 위젯"), QStringLiteral("x<y 수정")};
    request.config.ipaURL = QStringLiteral("https://host/dl/");
    request.iconPNG = TestSupport::solidPng(QColor(0, 137, 196), 64, 64);
    request.brandIconPNG = TestSupport::solidPng(QColor(255, 79, 160), 64, 64);
    const OTADistribution::OTAOutput ios = OTADistribution::write(request);
    ASSERT_TRUE(ios.htmlPath && ios.qrPath);

    const QString apk = OTATest::makeArtifact(temp.filePath(QStringLiteral("android/Ledger 3.apk")));
    AndroidOTADistribution::AppInfo info;
    info.packageName = QStringLiteral("com.example.ledger");
    info.versionName = QStringLiteral("3.0");
    info.versionCode = QStringLiteral("300");
    info.appName = QStringLiteral("Ledger");
    info.minSdk = QStringLiteral("26");
    info.notes = {QStringLiteral("첫 배포")};
    AndroidOTAConfig config;
    config.apkURL = QStringLiteral("https://host/dl/?a=1&b=2");
    config.subtitle = QStringLiteral("Example <QA>");
    const auto android = AndroidOTADistribution::write(apk, info, config, TestSupport::solidPng(Qt::gray, 64, 64), std::nullopt, QDateTime::currentDateTime());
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
