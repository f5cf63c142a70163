#include "ota/AndroidOTADistribution.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "inspection/AndroidVersionName.h"
#include "ota/OTADistribution.h"
#include "ota/OTAInstallPage.h"
#include "ota/OTAPageTemplate.h"
#include "ota/OTAURL.h"
#include "ota/OTAWriteSteps.h"
#include "platform/ByteCountText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace AndroidOTADistribution {

namespace {

using TextRules::TrimSet;

QString tr(const char *text) { return QCoreApplication::translate("AndroidOTADistribution", text); }
struct AndroidOTADistributionTexts {
    Q_DECLARE_TR_FUNCTIONS(AndroidOTADistribution)
};
// Fixed page texts are escaped like values: a translation may hold "&" or "<".
QString page(const char *text) { return HTMLText::escape(tr(text)); }

QString fontStack() {
    const QString han = OTAPageTemplate::hanFamily({QStringLiteral("Noto Sans KR"), QStringLiteral("Noto Sans JP"),
                                                    QStringLiteral("Noto Sans SC"), QStringLiteral("Noto Sans TC")});
    return QStringLiteral("Roboto, \"%1\", -apple-system, sans-serif").arg(han);
}

// "Android 8.0 이상", or "API 37 이상" past the known levels; none for a text that is not a
// whole number.
std::optional<QString> minimumVersionText(const QString &minSdk) {
    const std::optional<qint64> whole = TextRules::strictInteger(minSdk);
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
        return std::nullopt;
    const int level = int(*whole);
    if (const auto name = androidVersionName(level)) return AndroidOTADistributionTexts::tr("%1 이상").arg(*name);
    return AndroidOTADistributionTexts::tr("API %1 이상").arg(level);
}

} // namespace

OTAError OTAError::notAPK(const QString &fileName) {
    return OTAError(Kind::notAPK,
                    AndroidOTADistributionTexts::tr("APK 파일만 기기에 바로 설치할 수 있습니다: %1").arg(fileName));
}

OTAError OTAError::invalidSettings(const QString &message) { return OTAError(Kind::invalidSettings, message); }

std::optional<QString> validate(const AndroidOTAConfig &config) {
    const QString apk = TextRules::trimmed(config.apkURL, TrimSet::whitespaceAndNewlines);
    if (apk.isEmpty()) return AndroidOTADistributionTexts::tr("APK URL을 https 주소로 입력하세요.");
    if (!OTADistribution::isValidHTTPSURL(apk))
        return AndroidOTADistributionTexts::tr(
            "APK URL은 https:// 로 시작하는 올바른 주소여야 합니다. Chrome 은 http 다운로드를 막거나 경고합니다.");
    if (!config.writeHTML && !config.writeQR)
        return AndroidOTADistributionTexts::tr("install.html 과 QR 코드 중 하나는 만들어야 합니다.");
    return std::nullopt;
}

QStringList consistencyWarnings(const AndroidOTAConfig &config) {
    if (validate(config))
        return {};
    const QString apk = TextRules::trimmed(config.apkURL, TrimSet::whitespaceAndNewlines);
    if (OTAURL::isFolderURL(apk))
        return {AndroidOTADistributionTexts::tr("APK URL이 폴더 주소라서 APK 파일 이름을 붙여 씁니다. APK · "
                                                "install.html · QR 을 모두 그 폴더에 올리세요.")};
    const qsizetype cut = apk.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (!(cut < 0 ? apk : apk.left(cut)).toLower().endsWith(QLatin1String(".apk")))
        return {AndroidOTADistributionTexts::tr(
            "APK URL이 .apk 로 끝나지 않습니다. 업로드한 APK 파일의 정확한 주소인지 확인하세요.")};
    return {};
}

QString installPageHTML(const AppInfo &info, const QString &title, const QString &subtitle,
                        const QString &downloadURL, qint64 size, const QString &sha256,
                        const std::optional<QString> &qrFileName, const std::optional<QByteArray> &brandIcon,
                        const QDateTime &date) {
    const QString heading = HTMLText::escape(title.isEmpty() ? QStringLiteral("App") : title);
    const QString versionName = info.versionName.isEmpty() ? QStringLiteral("-") : info.versionName;
    const QString versionCode = info.versionCode.isEmpty() ? QStringLiteral("-") : info.versionCode;

    OTAPageTemplate::Parts parts;
    parts.title = QStringLiteral("%1 %2 %3").arg(heading, HTMLText::escape(versionName), page("설치"));
    parts.css = OTADistribution::pageCSS(OTAPageTheme::palette(), fontStack());
    if (info.iconPNG)
        parts.appIcon = QStringLiteral("<img class=\"appicon\" src=\"%1\" alt=\"\">").arg(OTAPageTemplate::pngDataURL(*info.iconPNG));
    parts.heading = heading;
    if (!subtitle.isEmpty())
        parts.org = QStringLiteral("<p class=\"org\">%1</p>").arg(HTMLText::escape(subtitle));
    parts.sub = HTMLText::escape(AndroidOTADistributionTexts::tr("버전 %1 (%2)").arg(versionName, versionCode));
    parts.install = QStringLiteral("<a class=\"install\" href=\"%1\" download>%2</a>")
                        .arg(HTMLText::escape(downloadURL), page("APK 내려받기"));
    if (qrFileName) {
        const OTADistribution::QRButtonHTML qr = OTADistribution::installButtonHTML(
            HTMLText::escape(OTAURL::besideThePage(*qrFileName)),
            AndroidOTADistributionTexts::tr("설치 페이지 QR — 다른 기기 카메라로 스캔"));
        parts.qrButton = qr.inlineButton;
        parts.qrOverlay = qr.overlay;
    }
    parts.hints = QStringLiteral("<ol class=\"hint\">\n        <li>%1</li>\n        <li>%2</li>\n        <li>%3</li>\n      </ol>\n"
                                 "      <p class=\"hint\">%4</p>\n      <p class=\"hint\">%5</p>")
                      .arg(page("Android 기기의 Chrome 에서 버튼을 눌러 APK 를 내려받습니다."),
                           page("다운로드가 끝나면 알림이나 「다운로드」 에서 파일을 엽니다."),
                           page("「출처를 알 수 없는 앱」 허용을 묻으면 이 브라우저(또는 파일 앱)에 설치 권한을 허용합니다."),
                           page("이미 설치된 앱과 서명 키가 다르거나, 설치된 버전보다 versionCode 가 낮으면 업데이트되지 않습니다. "
                                "이때는 기존 앱을 지운 뒤 설치하세요."),
                           page("Play 프로텍트가 경고를 띄우면 「세부정보 더보기 › 무시하고 설치」 를 누르세요."));
    QString rows = OTAPageTemplate::row(page("버전"), HTMLText::escape(QStringLiteral("%1 (%2)").arg(versionName, versionCode))) +
                   OTAPageTemplate::row(page("패키지"), HTMLText::escape(info.packageName));
    if (const auto minimum = minimumVersionText(info.minSdk))
        rows += OTAPageTemplate::row(page("필요 버전"), HTMLText::escape(*minimum));
    rows += OTAPageTemplate::row(page("크기"), HTMLText::escape(ByteCountText::file(size))) +
            OTAPageTemplate::row(QStringLiteral("SHA-256"), QStringLiteral("<code>%1</code>").arg(HTMLText::escape(sha256))) +
            OTAPageTemplate::row(page("생성"), HTMLText::escape(DateText::minute(date, QLocale())));
    parts.rows = rows;
    parts.changelog = OTAPageTemplate::changelogSection(info.notes);
    parts.brandIcon = OTAPageTemplate::brandIcon(brandIcon);
    return OTAPageTemplate::render(parts);
}

Output write(const QString &apkPath, const AppInfo &info, const AndroidOTAConfig &config,
             const std::optional<QByteArray> &brandIcon, const std::optional<QString> &outputFolder,
             const QDateTime &date) {
    const QFileInfo apk(apkPath);
    if (apk.suffix().toLower() != QLatin1String("apk"))
        throw OTAError::notAPK(apk.fileName());
    if (const auto problem = validate(config))
        throw OTAError::invalidSettings(*problem);
    const QString folder = outputFolder ? *outputFolder : apk.absolutePath();
    OTAWriteSteps::FolderLock lock(folder);

    const QString base = apk.completeBaseName();
    const QString htmlName = base + QLatin1String(".install.html");
    const QString qrName = base + QLatin1String(".qr.png");

    Output output;
    const QString typed = TextRules::trimmed(config.apkURL, TrimSet::whitespaceAndNewlines);
    output.apkURL = OTAURL::normalized(OTAURL::isFolderURL(typed) ? OTAURL::appendingFileName(typed, apk.fileName()) : typed);
    output.sha256 = OTADistribution::fileDigest(apkPath);
    const qint64 size = std::max<qint64>(0, apk.size());
    if (config.writeHTML && !typed.contains(QLatin1Char('?')))
        output.pageURL = OTAURL::appendingFileName(output.apkURL, htmlName);

    const std::optional<QByteArray> qr =
        OTAWriteSteps::renderQR(config.writeQR, output.pageURL.value_or(output.apkURL), output.qrContent, output.warnings);
    std::optional<QString> page;
    if (config.writeHTML) {
        const QString title = TextRules::trimmed(config.title, TrimSet::whitespaceAndNewlines);
        page = installPageHTML(info, title.isEmpty() ? info.appName : title,
                               TextRules::trimmed(config.subtitle, TrimSet::whitespaceAndNewlines), output.apkURL, size,
                               output.sha256, qr ? std::optional<QString>(qrName) : std::nullopt, brandIcon, date);
    }

    OTAWriteSteps::writeSet(folder, {}, qrName, qr, output.qrPath, htmlName, page, output.htmlPath);
    return output;
}

} // namespace AndroidOTADistribution
