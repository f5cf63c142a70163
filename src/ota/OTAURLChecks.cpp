#include "ota/OTADistribution.h"

#include "base/TextRules.h"
#include "ota/OTAURL.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace OTADistribution {

namespace {

using TextRules::TrimSet;

// Kept as what it says: an export's log shows its skip reason and advice again after a restart.
StoredText urlCheckText(const char *text) {
    return StoredText::translated("OTADistribution", text);
}

bool isLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

} // namespace

bool isValidHTTPSURL(const QString &text) {
    const QString trimmed = TextRules::trimmed(text, TrimSet::whitespaceAndNewlines);
    for (const QChar c : trimmed)
        if (c.isSpace())
            return false;
    return OTAURL::host(trimmed).has_value();
}

std::optional<QString> validateURLs(const OTAConfig &config) {
    return StoredText::textOf(storedURLProblem(config));
}

std::optional<StoredText> storedURLProblem(const OTAConfig &config) {
    const QString ipa = TextRules::trimmed(config.ipaURL, TrimSet::whitespaceAndNewlines);
    if (ipa.isEmpty())
        return urlCheckText("OTA IPA URL을 https 주소로 입력하세요.");
    if (!isValidHTTPSURL(ipa))
        return urlCheckText(
            "OTA IPA URL은 https:// 로 시작하는 올바른 주소여야 합니다. iOS 는 http 주소로는 설치하지 않습니다.");
    const struct {
        const QString &value;
        const char *message;
    } optionalAddresses[] = {
        {config.manifestURL, QT_TRANSLATE_NOOP("OTADistribution", "manifest URL은 https:// 로 시작하는 올바른 주소여야 합니다.")},
        {config.displayImageURL, QT_TRANSLATE_NOOP("OTADistribution", "아이콘 57 URL은 https:// 로 시작하는 올바른 주소여야 합니다.")},
        {config.fullSizeImageURL, QT_TRANSLATE_NOOP("OTADistribution", "아이콘 512 URL은 https:// 로 시작하는 올바른 주소여야 합니다.")},
    };
    for (const auto &address : optionalAddresses) {
        const QString value = TextRules::trimmed(address.value, TrimSet::whitespaceAndNewlines);
        if (!value.isEmpty() && !isValidHTTPSURL(value))
            return urlCheckText(address.message);
    }
    return std::nullopt;
}

QStringList consistencyWarnings(const OTAConfig &config) {
    return StoredText::texts(storedConsistencyWarnings(config));
}

QList<StoredText> storedConsistencyWarnings(const OTAConfig &config) {
    QList<StoredText> texts;
    for (const URLWarning &warning : urlWarnings(config, FileNaming::eachBuild)) texts << warning.text;
    return texts;
}

QList<URLWarning> urlWarnings(const OTAConfig &config, FileNaming naming) {
    if (!config.enabled || validateURLs(config))
        return {};
    const bool eachBuild = naming == FileNaming::eachBuild;
    QList<URLWarning> warnings;
    const QString ipa = TextRules::trimmed(config.ipaURL, TrimSet::whitespaceAndNewlines);
    const QString manifest = TextRules::trimmed(config.manifestURL, TrimSet::whitespaceAndNewlines);
    if (!manifest.isEmpty()) {
        const auto manifestHost = OTAURL::host(manifest);
        const auto ipaHost = OTAURL::host(ipa);
        // Compared in ASCII form, so a host typed in its own script equals its Punycode form.
        if (manifestHost && ipaHost &&
            OTAURL::host(OTAURL::normalized(manifest)) != OTAURL::host(OTAURL::normalized(ipa)))
            warnings << URLWarning{
                urlCheckText(
                    "manifest URL의 호스트(%1)가 IPA 호스트(%2)와 다릅니다. 두 파일 모두 기기에서 열리는지 확인하세요.")
                    .arg(StoredText::outside(*manifestHost), StoredText::outside(*ipaHost))};
        if (OTAURL::isFolderURL(manifest))
            warnings << URLWarning{
                eachBuild
                    ? urlCheckText(
                          "manifest URL이 폴더 주소라서 빌드마다 manifest 파일 이름(<파일>.manifest.plist)을 붙여 "
                          "씁니다. manifest 를 그 폴더에 올리세요.")
                    : urlCheckText(
                          "manifest URL이 폴더 주소라서 만들 때 manifest 파일 이름(<파일>.manifest.plist)을 붙여 "
                          "씁니다. manifest 를 그 폴더에 올리세요.")};
    }
    if (OTAURL::isFolderURL(ipa)) {
        warnings << URLWarning{eachBuild
                                   ? urlCheckText("IPA URL이 폴더 주소라서 빌드마다 IPA 파일 이름을 붙여 씁니다. "
                                                  "결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.")
                                   : urlCheckText("IPA URL이 폴더 주소라서 만들 때 IPA 파일 이름을 붙여 씁니다. "
                                                  "결과 폴더의 IPA·manifest·install.html 을 모두 그 폴더에 올리세요.")};
    } else {
        const qsizetype cut = ipa.indexOf(QRegularExpression(QStringLiteral("[?#]")));
        if (!(cut < 0 ? ipa : ipa.left(cut)).toLower().endsWith(QLatin1String(".ipa")))
            warnings << URLWarning{
                urlCheckText("IPA URL이 .ipa 로 끝나지 않습니다. 업로드한 IPA 파일의 정확한 주소인지 확인하세요.")};
    }
    if (TextRules::trimmed(config.displayImageURL, TrimSet::whitespaceAndNewlines).isEmpty() ||
        TextRules::trimmed(config.fullSizeImageURL, TrimSet::whitespaceAndNewlines).isEmpty())
        warnings << URLWarning{
            urlCheckText("아이콘 57·512 URL이 모두 있어야 Xcode 도 manifest 를 만듭니다. "
                         "없으면 Dovenrik 가 만든 manifest 만 사용하고 설치 중 기본 아이콘이 보입니다."),
            true};
    return warnings;
}

std::optional<QMap<QString, QString>> normalizedURLMap(const OTAConfig &config) {
    const QString ipa = TextRules::trimmed(config.ipaURL, TrimSet::whitespaceAndNewlines);
    const QString small = TextRules::trimmed(config.displayImageURL, TrimSet::whitespaceAndNewlines);
    const QString large = TextRules::trimmed(config.fullSizeImageURL, TrimSet::whitespaceAndNewlines);
    if (!isValidHTTPSURL(ipa) || OTAURL::isFolderURL(ipa) || !isValidHTTPSURL(small) || !isValidHTTPSURL(large))
        return std::nullopt;
    return QMap<QString, QString>{{QStringLiteral("appURL"), OTAURL::normalized(ipa)},
                                  {QStringLiteral("displayImageURL"), OTAURL::normalized(small)},
                                  {QStringLiteral("fullSizeImageURL"), OTAURL::normalized(large)}};
}

QString resolvedFileURL(const QString &base, const QString &fileName, const QString &defaultFileName) {
    const QString trimmed = TextRules::trimmed(base, TrimSet::whitespaceAndNewlines);
    if (!isValidHTTPSURL(trimmed))
        return {};
    const QString address = OTAURL::normalized(trimmed);
    if (!OTAURL::isFolderURL(trimmed))
        return address;
    const QString name = TextRules::trimmed(fileName, TrimSet::whitespaceAndNewlines);
    return OTAURL::appendingFileName(address, name.isEmpty() ? defaultFileName : name);
}

QStringList splitURL(const QString &text) {
    return text.split(QRegularExpression(QStringLiteral("[?#]")), Qt::SkipEmptyParts);
}

QString normalizedBaseURL(const QString &text) {
    const QStringList pieces = splitURL(text);
    const QString address = pieces.isEmpty() ? text : pieces.first();
    // A "/" within the first eight characters is part of "https://", not of the path.
    const qsizetype slash = address.lastIndexOf(QLatin1Char('/'));
    if (slash > 7)
        return address.left(slash + 1);
    return address;
}

QStringList changelogLines(const QString &text) {
    QStringList lines;
    const std::u32string wide = text.toStdU32String();
    std::u32string current;
    auto finish = [&] {
        const QString line = TextRules::trimmed(QString::fromStdU32String(current), TextRules::TrimSet::whitespace);
        if (!line.isEmpty())
            lines << line;
        current.clear();
    };
    for (size_t i = 0; i < wide.size(); ++i) {
        if (!isLineBreak(wide[i])) {
            current += wide[i];
            continue;
        }
        if (wide[i] == U'\r' && i + 1 < wide.size() && wide[i + 1] == U'\n')
            ++i;
        finish();
    }
    finish();
    return lines;
}

} // namespace OTADistribution
