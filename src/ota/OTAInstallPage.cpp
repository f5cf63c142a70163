#include "ota/OTAInstallPage.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "ota/OTAPageTemplate.h"
#include "ota/OTAURL.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>

static void initPageResources() {
    // The templates live in the core library's resources, which a static library must register
    // before the first lookup.
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

namespace HTMLText {

QString escape(const QString &text) {
    // Qt's escape covers "&", "<", ">" and '"'; the apostrophe as well keeps a value inside an
    // attribute written with either quote.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

} // namespace HTMLText

namespace OTAPageTheme {

namespace {
struct Query {
    QMutex lock;
    std::function<bool()> isBrand;
};
Query &query() {
    static Query instance;
    return instance;
}
} // namespace

void setBrandQuery(std::function<bool()> isBrand) {
    QMutexLocker locker(&query().lock);
    query().isBrand = std::move(isBrand);
}

bool isBrand() {
    std::function<bool()> current;
    {
        QMutexLocker locker(&query().lock);
        current = query().isBrand;
    }
    return current ? current() : true;
}

} // namespace OTAPageTheme

namespace OTAPageTemplate {

QString resourceText(const QString &path) {
    initPageResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString fill(const QString &templateText, const QHash<QString, QString> &values) {
    QString out;
    out.reserve(templateText.size() * 2);
    qsizetype at = 0;
    while (at < templateText.size()) {
        const qsizetype open = templateText.indexOf(QLatin1String("{{"), at);
        const qsizetype close = open < 0 ? -1 : templateText.indexOf(QLatin1String("}}"), open + 2);
        if (open < 0 || close < 0) {
            out += QStringView(templateText).mid(at);
            break;
        }
        out += QStringView(templateText).mid(at, open - at);
        const QString name = templateText.mid(open + 2, close - open - 2);
        Q_ASSERT_X(values.contains(name), "OTAPageTemplate::fill", qPrintable(name));
        out += values.value(name);
        at = close + 2;
    }
    return out;
}

QString render(const Parts &parts) {
    static const QString skeleton = resourceText(QStringLiteral(":/ota/install-page.html"));
    return fill(skeleton, {{QStringLiteral("lang"), HTMLText::escape(pageLanguage())},
                           {QStringLiteral("title"), parts.title},
                           {QStringLiteral("css"), parts.css},
                           {QStringLiteral("appIcon"), parts.appIcon},
                           {QStringLiteral("heading"), parts.heading},
                           {QStringLiteral("org"), parts.org},
                           {QStringLiteral("sub"), parts.sub},
                           {QStringLiteral("install"), parts.install},
                           {QStringLiteral("qrButton"), parts.qrButton},
                           {QStringLiteral("hints"), parts.hints},
                           {QStringLiteral("rows"), parts.rows},
                           {QStringLiteral("changelog"), parts.changelog},
                           {QStringLiteral("brandIcon"), parts.brandIcon},
                           {QStringLiteral("brand"), QStringLiteral("Dovenrik")},
                           {QStringLiteral("qrOverlay"), parts.qrOverlay}});
}

QString pageLanguage() {
    const QLocale::Language language = DateText::displayLocale().language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return QStringLiteral("en");
    if (language == QLocale::Chinese) {
        const QLocale locale = DateText::displayLocale();
        const QLocale::Territory territory = locale.territory();
        const bool traditional = locale.script() == QLocale::TraditionalHanScript || territory == QLocale::Taiwan ||
                                 territory == QLocale::HongKong || territory == QLocale::Macao;
        return traditional ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
    }
    const QString code = QLocale::languageToCode(language);
    return code.isEmpty() ? QStringLiteral("en") : code;
}

QString hanFamily(const HanFamilies &families) {
    const QString language = pageLanguage();
    if (language == QLatin1String("ja")) return families.japanese;
    if (language == QLatin1String("zh-Hans")) return families.simplifiedChinese;
    if (language == QLatin1String("zh-Hant")) return families.traditionalChinese;
    return families.korean;
}

QString pngDataURL(const QByteArray &png) {
    return QLatin1String("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QString row(const QString &header, const QString &value) {
    return QStringLiteral("        <tr><th>%1</th><td>%2</td></tr>\n").arg(header, value);
}

QString changelogSection(const QStringList &lines) {
    QString items;
    for (const QString &line : lines) {
        const QString trimmed = TextRules::trimmed(line, TextRules::TrimSet::whitespaceAndNewlines);
        if (!trimmed.isEmpty())
            items += QStringLiteral("\n        <li>%1</li>").arg(HTMLText::escape(trimmed));
    }
    if (items.isEmpty())
        return {};
    return QStringLiteral("<section class=\"card changelog\">\n      <h2>%1</h2>\n      <ul>%2\n      </ul>\n    </section>")
        .arg(HTMLText::escape(QCoreApplication::translate("OTADistribution", "변경 사항")), items);
}

QString brandIcon(const std::optional<QByteArray> &png) {
    if (!png)
        return {};
    return QStringLiteral("<img src=\"%1\" alt=\"Dovenrik\">").arg(pngDataURL(*png));
}

} // namespace OTAPageTemplate

namespace OTADistribution {

namespace {
// Fixed texts are escaped too: a translation may hold "&" or "<".
QString tr(const char *text) { return HTMLText::escape(QCoreApplication::translate("OTADistribution", text)); }
QString trArg(const char *text, const QString &value) {
    return HTMLText::escape(QCoreApplication::translate("OTADistribution", text).arg(value));
}
} // namespace

QRButtonHTML installButtonHTML(const QString &imageAddress, const QString &label) {
    const QString escapedLabel = HTMLText::escape(label);
    return {QStringLiteral("<button type=\"button\" class=\"qr-inline\" "
                           "onclick=\"document.getElementById('qrModal').classList.add('open')\" "
                           "aria-label=\"%1\"><img src=\"%2\" alt=\"\"></button>")
                .arg(escapedLabel, imageAddress),
            QStringLiteral("<div id=\"qrModal\" class=\"qr-modal\" onclick=\"this.classList.remove('open')\" "
                           "role=\"dialog\" aria-modal=\"true\" aria-label=\"%1\"><img src=\"%2\" alt=\"%1\"></div>")
                .arg(escapedLabel, imageAddress)};
}

QString pageCSS(const VeskWebPalette &palette, const QString &fontStack) {
    static const QString text = OTAPageTemplate::resourceText(QStringLiteral(":/ota/install-page.css"));
    return OTAPageTemplate::fill(text, {{QStringLiteral("fontStack"), fontStack},
                                        {QStringLiteral("pageBackground"), palette.pageBackground},
                                        {QStringLiteral("pageBackgroundDark"), palette.pageBackgroundDark},
                                        {QStringLiteral("cardBackground"), palette.card},
                                        {QStringLiteral("cardBackgroundDark"), palette.cardDark},
                                        {QStringLiteral("buttonBackground"), palette.button},
                                        {QStringLiteral("buttonText"), palette.buttonText},
                                        {QStringLiteral("buttonBackgroundDark"), palette.buttonDark},
                                        {QStringLiteral("buttonTextDark"), palette.buttonTextDark},
                                        {QStringLiteral("secondaryText"), palette.muted},
                                        {QStringLiteral("secondaryTextDark"), palette.mutedDark},
                                        {QStringLiteral("separator"), palette.line},
                                        {QStringLiteral("separatorDark"), palette.lineDark},
                                        {QStringLiteral("codeBackground"), palette.code},
                                        {QStringLiteral("codeBackgroundDark"), palette.codeDark}});
}

QString iosFontStack() {
    const QString han = OTAPageTemplate::hanFamily({QStringLiteral("Apple SD Gothic Neo"), QStringLiteral("Hiragino Sans"),
                                                    QStringLiteral("PingFang SC"), QStringLiteral("PingFang TC")});
    return QStringLiteral("-apple-system, BlinkMacSystemFont, \"Helvetica Neue\", \"%1\", sans-serif").arg(han);
}

QString installPageHTML(const InstallPage &page) {
    const QString displayName = page.displayName.isEmpty() ? QStringLiteral("App") : page.displayName;
    const QString versionText = page.version.isEmpty() ? QStringLiteral("-") : page.version;
    const QString buildText = page.build.isEmpty() ? QStringLiteral("-") : page.build;
    const QString name = HTMLText::escape(displayName);
    const QString version = HTMLText::escape(versionText);
    const QString build = HTMLText::escape(buildText);

    OTAPageTemplate::Parts parts;
    parts.title = QStringLiteral("%1 %2 %3").arg(name, version, tr("설치"));
    parts.css = pageCSS(OTAPageTheme::palette(), iosFontStack());
    if (page.appIconPNG)
        parts.appIcon = QStringLiteral("<img class=\"appicon\" src=\"%1\" alt=\"%2\">")
                            .arg(OTAPageTemplate::pngDataURL(*page.appIconPNG), trArg("%1 아이콘", displayName));
    parts.heading = name;
    parts.sub = HTMLText::escape(QCoreApplication::translate("OTADistribution", "버전 %1 (%2)").arg(versionText, buildText));
    parts.install = QStringLiteral("<a class=\"install\" href=\"%1\">%2</a>")
                        .arg(HTMLText::escape(page.installLink), trArg("%1 설치", displayName));
    const QString qrName = page.qrFileName ? TextRules::trimmed(*page.qrFileName) : QString();
    if (!qrName.isEmpty()) {
        const QRButtonHTML qr = installButtonHTML(
            HTMLText::escape(OTAURL::besideThePage(qrName)),
            QCoreApplication::translate("OTADistribution", "설치 링크 QR — 다른 기기 카메라로 스캔"));
        parts.qrButton = qr.inlineButton;
        parts.qrOverlay = qr.overlay;
    }
    parts.hints =
        QStringLiteral("<p class=\"hint\">%1</p>\n      <p class=\"hint\">%2</p>\n      <p class=\"hint\">%3</p>")
            .arg(tr("iPhone·iPad 의 Safari 에서 이 페이지를 열고 버튼을 누르세요. "
                    "다른 앱의 웹 화면이나 메신저 미리보기에서는 설치가 시작되지 않을 수 있습니다."),
                 tr("Ad Hoc 빌드는 이 기기가 프로비저닝 프로파일에 등록돼 있어야 설치됩니다. "
                    "설치가 끝나지 않으면 기기 등록 여부를 확인하세요."),
                 tr("사내(Enterprise) 빌드는 설치 뒤 앱이 열리지 않으면 설정 › 일반 › VPN 및 기기 관리에서 개발자를 신뢰하세요 "
                    "(iOS 18 이상은 허용 후 재시동)."));
    parts.rows = OTAPageTemplate::row(tr("버전"), version) + OTAPageTemplate::row(tr("빌드"), build) +
                 OTAPageTemplate::row(tr("번들 ID"), HTMLText::escape(page.bundleID)) +
                 OTAPageTemplate::row(tr("생성"), HTMLText::escape(DateText::minute(page.date, QLocale())));
    parts.changelog = OTAPageTemplate::changelogSection(page.changelog);
    parts.brandIcon = OTAPageTemplate::brandIcon(page.brandIconPNG);
    return OTAPageTemplate::render(parts);
}

std::optional<QByteArray> appIconPNG() {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return std::nullopt;
    const QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull())
        return std::nullopt;
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(image.rect(), icon.pixmap(QSize(64, 64)));
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}

} // namespace OTADistribution
