#include "ota/OTADistribution.h"

#include "base/TextRules.h"
#include "ota/OTAInstallPage.h"
#include "ota/OTAURL.h"
#include "ota/OTAWriteSteps.h"
#include "platform/FileDigest.h"
#include "platform/SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <plist/plist.h>

#include <memory>

namespace OTADistribution {

namespace {

using TextRules::TrimSet;

struct OTADistributionTexts {
    Q_DECLARE_TR_FUNCTIONS(OTADistribution)
};

// The file name without its last extension, as the set and its folder are named.
QString stem(const QString &path) { return QFileInfo(path).completeBaseName(); }

// Characters XML 1.0 cannot hold at all (controls other than tab and line breaks, U+FFFE,
// U+FFFF, unpaired surrogates): a name carrying one would make the device refuse the manifest.
QString xmlSafe(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || (u < 0x20 && u != '\t' && u != '\n' && u != '\r'))
            continue;
        out += c;
    }
    return out;
}

using Plist = std::unique_ptr<void, decltype(&plist_free)>;

void setString(plist_t dict, const char *key, const QString &value) {
    plist_dict_set_item(dict, key, plist_new_string(xmlSafe(value).toUtf8().constData()));
}

plist_t asset(const char *kind, const QString &url) {
    plist_t dict = plist_new_dict();
    setString(dict, "kind", QString::fromLatin1(kind));
    setString(dict, "url", url);
    return dict;
}

} // namespace

OTAError OTAError::invalidSettings(const QString &message) { return OTAError(Kind::invalidSettings, message); }

OTAError OTAError::unreadable(const QString &path) {
    return OTAError(Kind::unreadable, OTADistributionTexts::tr("파일을 읽을 수 없습니다: %1").arg(path));
}

OTAError OTAError::missingBundleID() {
    return OTAError(Kind::missingBundleID,
                    OTADistributionTexts::tr("manifest 에 넣을 번들 ID 가 없습니다. 프로젝트 정보를 확인하세요."));
}

QString outputFolderName(const QString &artifactPath) {
    const QString name = stem(artifactPath);
    return (name.isEmpty() ? QStringLiteral("App") : name) + QLatin1String("_OTA");
}

QString prepareOutputFolder(const QString &artifactPath, const QString &parentFolder) {
    const QString folder = QDir(parentFolder).filePath(outputFolderName(artifactPath));
    OTAWriteSteps::FolderLock lock(folder);
    if (!QDir().mkpath(folder))
        throw OTAFileError(OTADistributionTexts::tr("폴더를 만들지 못했습니다: %1").arg(folder));
    const QString copy = QDir(folder).filePath(QFileInfo(artifactPath).fileName());
    if (QDir::cleanPath(QFileInfo(copy).absoluteFilePath()) == QDir::cleanPath(QFileInfo(artifactPath).absoluteFilePath()))
        return folder;
    const QFileInfo existing(copy);
    if ((existing.exists() || existing.isSymLink()) && !QFile::remove(copy))
        throw OTAFileError(OTADistributionTexts::tr("이전 복사본을 지우지 못했습니다: %1").arg(copy));
    QFile source(artifactPath);
    if (!source.copy(copy))
        throw OTAFileError(OTADistributionTexts::tr("파일을 복사하지 못했습니다: %1 → %2 (%3)")
                               .arg(artifactPath, copy, SystemErrorText::describe(source)));
    return folder;
}

QString finalIPAURL(const OTAConfig &config, const QString &ipaFileName) {
    const QString ipa = TextRules::trimmed(config.ipaURL, TrimSet::whitespaceAndNewlines);
    if (ipa.isEmpty())
        return {};
    const QString address = OTAURL::normalized(ipa);
    const QString name = TextRules::trimmed(ipaFileName, TrimSet::whitespaceAndNewlines);
    if (OTAURL::isFolderURL(ipa) && !name.isEmpty())
        return OTAURL::appendingFileName(address, name);
    return address;
}

QString finalManifestURL(const OTAConfig &config, const QString &manifestFileName) {
    const QString manifest = TextRules::trimmed(config.manifestURL, TrimSet::whitespaceAndNewlines);
    const QString name = TextRules::trimmed(manifestFileName, TrimSet::whitespaceAndNewlines);
    if (!manifest.isEmpty()) {
        const QString address = OTAURL::normalized(manifest);
        if (OTAURL::isFolderURL(manifest) && !name.isEmpty())
            return OTAURL::appendingFileName(address, name);
        return address;
    }
    const QString ipa = TextRules::trimmed(config.ipaURL, TrimSet::whitespaceAndNewlines);
    if (!ipa.isEmpty())
        return OTAURL::appendingFileName(OTAURL::normalized(ipa), manifestFileName);
    return {};
}

QString installLink(const QString &manifestURL) {
    return QLatin1String("itms-services://?action=download-manifest&url=") +
           OTAURL::percentEncoded(TextRules::trimmed(manifestURL, TrimSet::whitespaceAndNewlines),
                                  OTAURL::CharacterSet::unreserved);
}

QString fileDigest(const QString &path) {
    FileDigest::Failure failure = FileDigest::Failure::unopenable;
    QString detail;
    if (const auto hex = FileDigest::sha256Hex(path, &failure, &detail))
        return *hex;
    switch (failure) {
    case FileDigest::Failure::unopenable: throw OTAError::unreadable(path);
    case FileDigest::Failure::noDigest:
        throw OTAFileError(OTADistributionTexts::tr("SHA-256 계산을 시작하지 못했습니다: %1").arg(path));
    case FileDigest::Failure::unreadable: break;
    }
    throw OTAFileError(OTADistributionTexts::tr("파일을 읽는 중 오류가 났습니다: %1 (%2)").arg(path, detail));
}

QString firstNonEmpty(const QStringList &texts) {
    for (const QString &text : texts) {
        const QString trimmed = TextRules::trimmed(text, TrimSet::whitespaceAndNewlines);
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return {};
}

QByteArray manifestPlist(const QString &bundleID, const QString &version, const QString &appName,
                         const QString &subtitleFallback, const OTAConfig &config,
                         const std::optional<QString> &digest, const QString &platformIdentifier) {
    if (const auto problem = validateURLs(config))
        throw OTAError::invalidSettings(*problem);
    if (OTAURL::isFolderURL(config.ipaURL))
        throw OTAError::invalidSettings(OTADistributionTexts::tr(
            "IPA URL이 폴더 주소입니다. manifest 에는 IPA 파일 주소(…/<파일>.ipa)가 필요합니다."));
    const QString bundle = TextRules::trimmed(bundleID, TrimSet::whitespaceAndNewlines);
    if (bundle.isEmpty())
        throw OTAError::missingBundleID();

    plist_t package = asset("software-package", OTAURL::normalized(config.ipaURL));
    if (digest && !TextRules::trimmed(*digest, TrimSet::whitespaceAndNewlines).isEmpty())
        setString(package, "sha256", TextRules::trimmed(*digest, TrimSet::whitespaceAndNewlines).toLower());
    plist_t assets = plist_new_array();
    plist_array_append_item(assets, package);
    if (!TextRules::trimmed(config.displayImageURL, TrimSet::whitespaceAndNewlines).isEmpty())
        plist_array_append_item(assets, asset("display-image", OTAURL::normalized(config.displayImageURL)));
    if (!TextRules::trimmed(config.fullSizeImageURL, TrimSet::whitespaceAndNewlines).isEmpty())
        plist_array_append_item(assets, asset("full-size-image", OTAURL::normalized(config.fullSizeImageURL)));

    plist_t metadata = plist_new_dict();
    setString(metadata, "bundle-identifier", bundle);
    if (!TextRules::trimmed(version, TrimSet::whitespaceAndNewlines).isEmpty())
        setString(metadata, "bundle-version", TextRules::trimmed(version, TrimSet::whitespaceAndNewlines));
    setString(metadata, "kind", QStringLiteral("software"));
    setString(metadata, "title", firstNonEmpty({config.title, appName, bundle}));
    const QString subtitle = firstNonEmpty({config.subtitle, subtitleFallback, QString()});
    if (!subtitle.isEmpty())
        setString(metadata, "subtitle", subtitle);
    if (!TextRules::trimmed(platformIdentifier, TrimSet::whitespaceAndNewlines).isEmpty())
        setString(metadata, "platform-identifier",
                  TextRules::trimmed(platformIdentifier, TrimSet::whitespaceAndNewlines));

    plist_t item = plist_new_dict();
    plist_dict_set_item(item, "assets", assets);
    plist_dict_set_item(item, "metadata", metadata);
    plist_t items = plist_new_array();
    plist_array_append_item(items, item);
    const Plist root(plist_new_dict(), &plist_free);
    plist_dict_set_item(root.get(), "items", items);

    char *xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    if (!xml) throw OTAFileError(OTADistributionTexts::tr("manifest 를 만들지 못했습니다."));
    const QByteArray bytes(xml, static_cast<qsizetype>(length));
    plist_to_xml_free(xml);
    return bytes;
}

QString setName(const QString &baseName, const QString &ipaPath) {
    QString name = TextRules::trimmed(baseName, TrimSet::whitespaceAndNewlines);
    if (name.toLower().endsWith(QLatin1String(".ipa")))
        name.chop(4);
    return name.isEmpty() ? stem(ipaPath) : name;
}

OTAOutput write(const SetRequest &request) {
    if (const auto problem = validateURLs(request.config))
        throw OTAError::invalidSettings(*problem);
    const QString folder =
        request.outputFolder ? *request.outputFolder : QFileInfo(request.ipaPath).absolutePath();
    OTAWriteSteps::FolderLock lock(folder);

    const QString set = setName(request.baseName, request.ipaPath);
    const QString manifestName = set + QLatin1String(".manifest.plist");
    const QString htmlName = set + QLatin1String(".install.html");
    const QString qrName = set + QLatin1String(".qr.png");

    OTAOutput output;
    OTAConfig resolved = request.config;
    output.ipaURL = finalIPAURL(request.config, QFileInfo(request.ipaPath).fileName());
    resolved.ipaURL = output.ipaURL;
    output.manifestURL = finalManifestURL(resolved, manifestName);
    output.installLink = installLink(output.manifestURL);

    const QString digest = fileDigest(request.ipaPath);
    const QByteArray manifest = manifestPlist(request.bundleID, request.version, request.appName, QString(), resolved,
                                              digest, QStringLiteral("com.apple.platform.iphoneos"));
    output.manifestPath = QDir(folder).filePath(manifestName);

    // The page sits beside the IPA; an address with a query (a signed link) names no folder.
    if (request.config.writeHTML &&
        !TextRules::trimmed(request.config.ipaURL, TrimSet::whitespaceAndNewlines).contains(QLatin1Char('?')))
        output.installPageURL = OTAURL::appendingFileName(output.ipaURL, htmlName);

    const std::optional<QByteArray> qr = OTAWriteSteps::renderQR(
        request.config.writeQR, output.installPageURL.value_or(output.installLink), output.qrContent, output.warnings);

    std::optional<QString> page;
    if (request.config.writeHTML) {
        const QString title = TextRules::trimmed(request.config.title, TrimSet::whitespaceAndNewlines);
        InstallPage input;
        input.displayName = title.isEmpty() ? request.appName : title;
        input.version = request.version;
        input.build = request.build;
        input.bundleID = request.bundleID;
        input.installLink = output.installLink;
        if (qr)
            input.qrFileName = qrName;
        input.appIconPNG = request.iconPNG;
        input.brandIconPNG = request.brandIconPNG;
        input.changelog = request.changelog;
        input.date = request.date.value_or(QDateTime::currentDateTime());
        page = installPageHTML(input);
    }

    OTAWriteSteps::writeSet(folder, {{output.manifestPath, manifest}}, qrName, qr, output.qrPath, htmlName, page,
                            output.htmlPath);
    return output;
}

OTAOutput writeBesideExportedIPA(const QString &ipaPath, const QString &baseName, const QString &bundleID,
                                 const QString &version, const QString &build, const QString &appName,
                                 const OTAConfig &config) {
    SetRequest request;
    request.ipaPath = ipaPath;
    request.baseName = baseName;
    request.bundleID = bundleID;
    request.version = version;
    request.build = build;
    request.appName = appName;
    request.config = config;
    return write(request);
}

} // namespace OTADistribution
