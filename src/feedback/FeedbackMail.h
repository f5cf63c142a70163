#pragma once

#include "feedback/FeedbackRichText.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

class Defaults;

// The feedback message: its two kinds, the ways of sending it, the unsent draft of each kind,
// the subject and the environment footer. Keeps no state of its own.
namespace FeedbackMail {

enum class Kind { issue, feature };
enum class MailClient { mailApp, gmail, outlook, outlook365 };

QList<Kind> allKinds();
QString rawValue(Kind kind);
std::optional<Kind> kindFromRawValue(const QString &raw);
QString label(Kind kind);
QString bodyPrompt(Kind kind);
// Only inside the subject, never translated: the mailbox the feedback goes to sorts the mails by
// this tag, whatever language the sender's program shows.
QString subjectTag(Kind kind);
// "[Dovenrik][<tag>]", the fixed head of every subject; as untranslated as the tag.
QString subjectPrefix(Kind kind);

QList<MailClient> allClients();
QString rawValue(MailClient client);
std::optional<MailClient> clientFromRawValue(const QString &raw);
QString label(MailClient client);
// The paste shortcut as this desktop writes it, with the particle the hints put after it:
// "⌘V 로" on the Mac, "Ctrl+V 로" elsewhere.
QString pasteKeysToward();
QString detail(MailClient client);
bool isWebClient(MailClient client);

// The unsent message of one kind.
struct Draft {
    QString title; // as typed
    FeedbackRichText body;

    bool isEmpty() const;
    bool operator==(const Draft &) const = default;
};

// Whether the body holds anything but blanks and line breaks (an image counts).
bool hasText(const FeedbackRichText &body);

// "[Dovenrik][<tag>] " + the title without surrounding blanks and line breaks.
QString subject(Kind kind, const QString &title);

// Two lines: the program's version and build from its property list ("?" when missing), and
// the operating system with its version.
QString environmentFooter(const QVariantMap &bundleInfo);

// Where the feedback texts go and which web mail pages open: settings with built-in values.
struct Settings {
    QString address;
    QString gmailHost;
    QString outlookHost;
    QString outlook365Host;

    // False for a build made without the maker's address and no address set: the stand-in is a
    // mailbox under ".invalid", which never exists, so nothing is composed to it.
    bool hasAddress() const;

    static Settings builtIn();
    // The built-in values, each replaced by its setting when that holds a usable value.
    static Settings from(const Defaults &defaults);
};

// The drafts' folder (not created here) and the drafts of every kind. A body is a file named
// after the kind ("issue.rtfd", "feature.rtfd") with the text and its images; the titles are
// one settings value, "feedbackMail.titles".
QString draftsFolder();
QHash<Kind, Draft> loadDrafts(const QString &folder, const Defaults &defaults);
Draft loadDraft(Kind kind, const QString &folder, const QHash<QString, QString> &titles);
void saveDraft(const Draft &draft, Kind kind, const QString &folder, Defaults &defaults);

// The stored form of a body: the text with its images, and back. Nothing when the bytes are no draft.
QByteArray encodeBody(const FeedbackRichText &body);
std::optional<FeedbackRichText> decodeBody(const QByteArray &bytes);

} // namespace FeedbackMail

inline size_t qHash(FeedbackMail::Kind kind, size_t seed = 0) { return ::qHash(int(kind), seed); }
inline size_t qHash(FeedbackMail::MailClient client, size_t seed = 0) { return ::qHash(int(client), seed); }
