#include "feedback/FeedbackMailOpening.h"

#include "feedback/FeedbackImages.h"
#include "feedback/FeedbackMailFormats.h"
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>

namespace FeedbackMail {

namespace {

QString openingText(const char *text) { return QCoreApplication::translate("FeedbackMail", text); }

// "name=value&…" with every value encoded on its own: a query builder would leave "+" as it is,
// and a mail page reads a raw "+" as a space ("C++" would arrive as "C  ").
QString encodedQuery(const QList<QPair<QString, QString>> &items) {
    QStringList parts;
    for (const auto &[name, value] : items)
        parts << QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return parts.join(QLatin1Char('&'));
}

std::optional<QUrl> withQuery(QUrl url, const QList<QPair<QString, QString>> &items) {
    url.setQuery(encodedQuery(items), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace

MailEnvironment MailEnvironment::system(const Settings &settings, const QVariantMap &bundleInfo) {
    MailEnvironment environment;
    environment.settings = settings;
    environment.bundleInfo = bundleInfo;
    environment.openURL = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    // No desktop here has a compose service that takes attachments; the mailto: link is the way.
    environment.defaultMailAppTakesComposedMail = [] { return false; };
    environment.copyToPasteboard = &FeedbackMail::copyToPasteboard;
    return environment;
}

QString MailEnvironment::footer() const { return environmentFooter(bundleInfo); }

std::optional<QUrl> webComposeURL(const QString &recipient, const QString &subject, MailClient client,
                                  const Settings &settings) {
    QString host;
    QString path;
    QList<QPair<QString, QString>> items;
    switch (client) {
    case MailClient::mailApp:
        return std::nullopt;
    case MailClient::gmail:
        host = settings.gmailHost;
        path = QStringLiteral("/mail/");
        items = {{QStringLiteral("view"), QStringLiteral("cm")}, {QStringLiteral("fs"), QStringLiteral("1")},
                 {QStringLiteral("to"), recipient}, {QStringLiteral("su"), subject}};
        break;
    case MailClient::outlook:
        host = settings.outlookHost;
        path = QStringLiteral("/mail/0/deeplink/compose");
        items = {{QStringLiteral("to"), recipient}, {QStringLiteral("subject"), subject}};
        break;
    case MailClient::outlook365:
        host = settings.outlook365Host;
        path = QStringLiteral("/mail/deeplink/compose");
        items = {{QStringLiteral("to"), recipient}, {QStringLiteral("subject"), subject}};
        break;
    }
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host, QUrl::StrictMode);
    url.setPath(path);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return withQuery(url, items);
}

std::optional<QUrl> mailtoURL(const QString &recipient, const QString &subject, const QString &body) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(recipient, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return withQuery(url, {{QStringLiteral("subject"), subject}, {QStringLiteral("body"), body}});
}

QStringList writeImageFiles(const FeedbackRichText &body) {
    // Private to the user; the start-up sweep removes it once no mail program can still need it.
    const QString folder = AppPaths::makePrivateTemporaryFolder(QStringLiteral("feedback"));
    QStringList files;
    if (folder.isEmpty())
        return files;
    const QList<EmbeddedImage> images = embeddedImages(body.document());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QString path = QDir(folder).filePath(openingText("이미지") + QStringLiteral("-%1.%2").arg(i + 1).arg(images.at(i).fileExtension));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            continue;
        if (file.write(images.at(i).data) == images.at(i).data.size() && file.flush())
            files << path;
        else
            file.remove();
    }
    return files;
}

OpenResult openInMailApp(Kind kind, const QString &title, const FeedbackRichText &body, const MailEnvironment &environment) {
    const QString address = environment.settings.address;
    const QString footer = environment.footer();
    if (environment.composeService && environment.defaultMailAppTakesComposedMail &&
        environment.defaultMailAppTakesComposedMail()) {
        const FeedbackRichText mail = mailBody(body, true, footer);
        const QStringList files = writeImageFiles(body);
        if (environment.composeService->canPerform(mail, files)) {
            environment.composeService->perform(address, subject(kind, title), mail, files);
            return OpenResult::composed();
        }
    }
    const auto url = mailtoURL(address, subject(kind, title), plainBody(body, footer));
    if (!url || !environment.openURL || !environment.openURL(*url))
        return OpenResult::failure();
    return OpenResult::mailto(!embeddedImages(body.document()).isEmpty());
}

} // namespace FeedbackMail
