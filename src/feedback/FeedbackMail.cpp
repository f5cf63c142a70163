#include "feedback/FeedbackMail.h"

#include "base/TextRules.h"
#include "feedback/FeedbackImages.h"
#include "feedback/FeedbackMailFormats.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/Defaults.h"
#include "platform/SystemErrorText.h"
#include "platform/UnreadableFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QOperatingSystemVersion>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

namespace FeedbackMail {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("FeedbackMail", text); }

const QString titlesKey = QStringLiteral("feedbackMail.titles");
const QString draftFormat = QStringLiteral("dovenrik-feedback-draft");
// Five images of at most 3 MiB each, in Base64, and the text: a draft file is never near this.
constexpr qint64 largestDraftFile = 64LL * 1024 * 1024;

#ifdef DOVENRIK_FEEDBACK_ADDRESS
constexpr const char *builtInAddress = DOVENRIK_FEEDBACK_ADDRESS;
#else
// A build made without the maker's address says so in the recipient row instead of mailing someone.
constexpr const char *builtInAddress = "feedback@dovenrik.invalid";
#endif

using TextRules::TrimSet;

QHash<QString, QString> readTitles(const Defaults &defaults) {
    QHash<QString, QString> titles;
    const QJsonValue value = defaults.value(titlesKey);
    if (!value.isObject())
        return titles;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            return {};
        titles.insert(it.key(), it.value().toString());
    }
    return titles;
}

// An address that stays one path of a mailto: link and one query value of a web page.
bool isUsableAddress(const QString &address) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    return pattern.match(address).hasMatch();
}

bool isUsableHost(const QString &host) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
    return pattern.match(host).hasMatch();
}

QString setting(const Defaults &defaults, const char *key, const QString &fallback, bool (*usable)(const QString &)) {
    const QString value = TextRules::trimmed(defaults.string(QLatin1String(key)));
    return usable(value) ? value : fallback;
}

} // namespace

QList<Kind> allKinds() { return {Kind::issue, Kind::feature}; }

QString rawValue(Kind kind) { return kind == Kind::issue ? QStringLiteral("issue") : QStringLiteral("feature"); }

std::optional<Kind> kindFromRawValue(const QString &raw) {
    for (Kind k : allKinds())
        if (rawValue(k) == raw)
            return k;
    return std::nullopt;
}

QString label(Kind kind) { return kind == Kind::issue ? tr("이슈 · 버그") : tr("기능 요청"); }

QString bodyPrompt(Kind kind) {
    return kind == Kind::issue ? tr("무엇을 하려고 했는지, 어떻게 됐는지, 어떻게 됐어야 하는지 적어 주세요.")
                               : tr("어떤 상황에서 무엇이 있으면 좋을지 적어 주세요.");
}

QString subjectTag(Kind kind) { return kind == Kind::issue ? QStringLiteral("이슈") : QStringLiteral("기능 요청"); }

QString subjectPrefix(Kind kind) { return QStringLiteral("[Dovenrik][") + subjectTag(kind) + QStringLiteral("]"); }

QList<MailClient> allClients() { return {MailClient::mailApp, MailClient::gmail, MailClient::outlook, MailClient::outlook365}; }

QString rawValue(MailClient client) {
    switch (client) {
    case MailClient::mailApp: return QStringLiteral("mailApp");
    case MailClient::gmail: return QStringLiteral("gmail");
    case MailClient::outlook: return QStringLiteral("outlook");
    case MailClient::outlook365: return QStringLiteral("outlook365");
    }
    return {};
}

std::optional<MailClient> clientFromRawValue(const QString &raw) {
    for (MailClient c : allClients())
        if (rawValue(c) == raw)
            return c;
    return std::nullopt;
}

QString label(MailClient client) {
    switch (client) {
    case MailClient::mailApp: return tr("메일 앱");
    case MailClient::gmail: return QStringLiteral("Gmail");
    case MailClient::outlook: return QStringLiteral("Outlook.com");
    case MailClient::outlook365: return tr("Outlook (회사 · 학교)");
    }
    return {};
}

QString pasteKeysToward() {
    return TextRules::withParticle(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText),
                                   TextRules::Particle::toward);
}

QString detail(MailClient client) {
    if (client == MailClient::mailApp) {
#ifdef Q_OS_MACOS
        return tr("기본 메일 앱으로 엽니다. macOS 메일이면 서식 · 이미지까지 그대로 넘어갑니다.");
#else
        // A mailto: link carries text only; promising formatting here would be wrong.
        return tr("기본 메일 앱으로 엽니다. 본문은 글자만 넘어갑니다.");
#endif
    }
    //: %1 is the paste shortcut with its particle: "Ctrl+V 로".
    return tr("브라우저에서 받는 사람 · 제목이 채워진 새 메일을 엽니다. 본문은 서식 · 이미지째 복사해 두니 %1 붙여 넣으세요.").arg(pasteKeysToward());
}

bool isWebClient(MailClient client) { return client != MailClient::mailApp; }

bool hasText(const FeedbackRichText &body) {
    return !TextRules::trimmed(body.plainText(), TrimSet::whitespaceAndNewlines).isEmpty();
}

bool Draft::isEmpty() const {
    return TextRules::trimmed(title, TrimSet::whitespaceAndNewlines).isEmpty() && !hasText(body);
}

QString subject(Kind kind, const QString &title) {
    return subjectPrefix(kind) + QStringLiteral(" ") + TextRules::trimmed(title, TrimSet::whitespaceAndNewlines);
}

QString environmentFooter(const QVariantMap &bundleInfo) {
    auto text = [&bundleInfo](const char *key) {
        const QVariant value = bundleInfo.value(QLatin1String(key));
        return value.userType() == QMetaType::QString ? value.toString() : QStringLiteral("?");
    };
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    // A Mac bundle always has a build number, so a missing one is worth a "?". Elsewhere there is
    // no bundle: a build that was not stamped with a number names its version alone.
    const bool stamped = bundleInfo.value(QStringLiteral("CFBundleVersion")).userType() == QMetaType::QString;
    const QString program = stamped || os.type() == QOperatingSystemVersion::MacOS
                                ? QStringLiteral("Dovenrik %1 (%2)").arg(text("CFBundleShortVersionString"), text("CFBundleVersion"))
                                : QStringLiteral("Dovenrik %1").arg(text("CFBundleShortVersionString"));
    QString system;
    if (os.type() == QOperatingSystemVersion::MacOS)
        system = QStringLiteral("macOS %1.%2.%3").arg(os.majorVersion()).arg(std::max(0, os.minorVersion())).arg(std::max(0, os.microVersion()));
    else
        system = QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() + QLatin1Char(' ')
                 + QSysInfo::kernelVersion() + QLatin1Char(')');
    return program + QLatin1Char('\n') + system;
}

bool Settings::hasAddress() const {
    const QString domain = address.section(QLatin1Char('@'), -1).toLower();
    return !address.isEmpty() && domain != QLatin1String("invalid") && !domain.endsWith(QLatin1String(".invalid"));
}

Settings Settings::builtIn() {
    return {QString::fromLatin1(builtInAddress), QStringLiteral("mail.google.com"), QStringLiteral("outlook.live.com"),
            QStringLiteral("outlook.office.com")};
}

Settings Settings::from(const Defaults &defaults) {
    const Settings fallback = builtIn();
    return {setting(defaults, "Dovenrik.feedback.address", fallback.address, isUsableAddress),
            setting(defaults, "Dovenrik.feedback.gmailHost", fallback.gmailHost, isUsableHost),
            setting(defaults, "Dovenrik.feedback.outlookHost", fallback.outlookHost, isUsableHost),
            setting(defaults, "Dovenrik.feedback.outlook365Host", fallback.outlook365Host, isUsableHost)};
}

QString draftsFolder() { return QDir(AppPaths::applicationSupport()).filePath(QStringLiteral("FeedbackDrafts")); }

QByteArray encodeBody(const FeedbackRichText &body) {
    QJsonArray images;
    QSet<QString> seen;
    const QTextDocument &document = body.document();
    for (const EmbeddedImage &image : embeddedImages(document)) {
        const QString &name = image.resourceName;
        if (seen.contains(name))
            continue;
        seen.insert(name);
        images.append(QJsonObject{{QStringLiteral("name"), name},
                                  {QStringLiteral("data"), QString::fromLatin1(image.data.toBase64())}});
    }
    const QJsonObject root{{QStringLiteral("format"), draftFormat},
                           {QStringLiteral("version"), 1},
                           {QStringLiteral("html"), document.toHtml()},
                           {QStringLiteral("images"), images}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<FeedbackRichText> decodeBody(const QByteArray &bytes) {
    const QJsonDocument json = QJsonDocument::fromJson(bytes);
    const QJsonObject root = json.object();
    if (!json.isObject() || root.value(QLatin1String("format")).toString() != draftFormat ||
        !root.value(QLatin1String("html")).isString())
        return std::nullopt;
    auto document = std::make_unique<FeedbackDocument>();
    for (const QJsonValue &entry : root.value(QLatin1String("images")).toArray()) {
        const QString name = entry.toObject().value(QLatin1String("name")).toString();
        const auto data = QByteArray::fromBase64Encoding(entry.toObject().value(QLatin1String("data")).toString().toLatin1());
        if (!name.isEmpty() && data)
            document->addResource(QTextDocument::ImageResource, QUrl(name), *data);
    }
    document->setHtml(root.value(QLatin1String("html")).toString());
    document->dropUnregisteredImages();
    return FeedbackRichText::adopt(std::move(document));
}

Draft loadDraft(Kind kind, const QString &folder, const QHash<QString, QString> &titles) {
    Draft draft;
    draft.title = titles.value(rawValue(kind));
    QFile file(QDir(folder).filePath(rawValue(kind) + QStringLiteral(".rtfd")));
    if (file.open(QIODevice::ReadOnly)) {
        if (file.size() <= largestDraftFile)
            if (auto body = decodeBody(file.readAll()))
                draft.body = *body;
    } else if (file.exists()) {
        // There but not readable: neither written over (AtomicFile) nor removed (saveDraft), and
        // the window names it.
        UnreadableFiles::instance().note(QCoreApplication::translate("FeedbackMail", "문의 초안"), file.fileName(),
                                         SystemErrorText::describe(file));
    }
    return draft;
}

QHash<Kind, Draft> loadDrafts(const QString &folder, const Defaults &defaults) {
    const QHash<QString, QString> titles = readTitles(defaults);
    QHash<Kind, Draft> drafts;
    for (Kind kind : allKinds())
        drafts.insert(kind, loadDraft(kind, folder, titles));
    return drafts;
}

void saveDraft(const Draft &draft, Kind kind, const QString &folder, Defaults &defaults) {
    QHash<QString, QString> titles = readTitles(defaults);
    const QString path = QDir(folder).filePath(rawValue(kind) + QStringLiteral(".rtfd"));
    if (draft.isEmpty()) {
        titles.remove(rawValue(kind));
        if (!UnreadableFiles::instance().contains(path))
            QFile::remove(path);
    } else {
        titles.insert(rawValue(kind), draft.title);
        std::unique_ptr<FeedbackDocument> copy = draft.body.mutableCopy();
        removeColours(*copy);
        const QByteArray bytes = encodeBody(FeedbackRichText::adopt(std::move(copy)));
        // The drafts may hold screenshots: the folder and the files are the user's alone.
        AppPaths::makePrivateFolder(folder);
        AtomicFile::write(path, bytes, nullptr, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    if (titles.isEmpty()) {
        defaults.remove(titlesKey);
        return;
    }
    QJsonObject object;
    for (auto it = titles.begin(); it != titles.end(); ++it)
        object.insert(it.key(), it.value());
    defaults.setValue(titlesKey, object);
}

} // namespace FeedbackMail
