#pragma once

#include "feedback/FeedbackMail.h"

#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// Handing a finished feedback message to a mail program or a web mail page. The program has no
// mail transport of its own; each way of sending ends in an outcome the window shows.
namespace FeedbackMail {

struct OpenResult {
    enum class Kind { composedInMail, openedMailto, openedWebCompose, failed };
    Kind kind = Kind::failed;
    bool droppedImages = false;                 // openedMailto: the body's images did not go along
    MailClient client = MailClient::mailApp;    // openedWebCompose: the page opened

    static OpenResult composed() { return {Kind::composedInMail, false, MailClient::mailApp}; }
    static OpenResult mailto(bool droppedImages) { return {Kind::openedMailto, droppedImages, MailClient::mailApp}; }
    static OpenResult webCompose(MailClient client) { return {Kind::openedWebCompose, false, client}; }
    static OpenResult failure() { return {Kind::failed, false, MailClient::mailApp}; }
    bool operator==(const OpenResult &) const = default;
};

// A mail program that composes a new message with recipients, subject, a rich body and
// attached files (the system's compose-email sharing service where there is one).
class ComposeService {
public:
    virtual ~ComposeService() = default;
    virtual bool canPerform(const FeedbackRichText &body, const QStringList &files) const = 0;
    virtual void perform(const QString &recipient, const QString &subject, const FeedbackRichText &body,
                         const QStringList &files) = 0;
};

// What opening a mail needs from around it: the settings, the program's property list for the
// footer, and the system services, each replaceable in tests.
struct MailEnvironment {
    Settings settings = Settings::builtIn();
    QVariantMap bundleInfo;
    std::function<bool(const QUrl &)> openURL;
    // Set only where the default mail program takes composed messages with attachments.
    std::shared_ptr<ComposeService> composeService;
    std::function<bool()> defaultMailAppTakesComposedMail;
    std::function<void(const FeedbackRichText &, const QString &)> copyToPasteboard;

    // The desktop's URL opening and clipboard; no compose service on this system.
    static MailEnvironment system(const Settings &settings, const QVariantMap &bundleInfo);
    QString footer() const;
};

// The compose page of a web client with recipient and subject, each value encoded on its own so
// "+" and "&" arrive as typed; nothing for the mail app.
std::optional<QUrl> webComposeURL(const QString &recipient, const QString &subject, MailClient client,
                                  const Settings &settings);
// A mailto: link with subject and body.
std::optional<QUrl> mailtoURL(const QString &recipient, const QString &subject, const QString &body);
// The body's images as files named "이미지-<n>.<ext>" in a new private folder; the paths written.
QStringList writeImageFiles(const FeedbackRichText &body);
// The mail program: composed with the images attached where the system can, else a mailto: link.
OpenResult openInMailApp(Kind kind, const QString &title, const FeedbackRichText &body, const MailEnvironment &environment);

} // namespace FeedbackMail
