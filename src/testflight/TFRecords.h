#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// What the TestFlight pages hold of one app as App Store Connect reported it. Plain values: the
// reads fill them, the controller keeps them, the draft copies from them.

// Text comparisons the TestFlight lists sort by.
namespace TFText {
// Canonically composed texts in Unicode scalar order: case-sensitive, no locale.
bool plainLess(const QString &a, const QString &b);
// What plainLess compares of a text, to be worked out once per item of a long list: its UTF-8,
// whose byte order is the order of its scalars.
QByteArray plainKey(const QString &text);
// Sorts items stably in plainLess order of key(item), working out each item's key once: sorted
// pair by pair, a list of thousands of testers composed every address again at each comparison.
// The order of the texts: positions into them, equal texts in their given order.
std::vector<qsizetype> plainOrder(const QList<QByteArray> &keys);
template <typename T, typename Key>
void sortByPlainKey(QList<T> &items, Key key) {
    QList<QByteArray> keys;
    keys.reserve(items.size());
    for (const T &item : std::as_const(items)) keys.append(plainKey(key(item)));
    QList<T> sorted;
    sorted.reserve(items.size());
    for (const qsizetype i : plainOrder(keys)) sorted.append(std::move(items[i]));
    items = std::move(sorted);
}
// The user's locale, ignoring case, as lists of people are sorted.
bool peopleLess(const QString &a, const QString &b);
// The first and last name joined by one blank, leaving out an empty one.
QString joinedName(const QString &first, const QString &last);
} // namespace TFText

// Numbers from outside, checked before they become integers.
namespace TFNumber {
// An integral JSON number that fits 64 bits; none for a fraction, a text or anything else.
std::optional<qint64> integral(const QJsonValue &value);
// A JSON number cut toward zero, none when it does not fit 64 bits or is no number.
std::optional<qint64> truncated(const QJsonValue &value);
// a + b, held at the 64-bit bounds instead of wrapping.
qint64 saturatingAdd(qint64 a, qint64 b);
} // namespace TFNumber

struct TFBuildLocalization {
    QString id;
    QString locale;
    QString whatsNew;
    friend bool operator==(const TFBuildLocalization &, const TFBuildLocalization &) = default;
    static bool localeOrder(const TFBuildLocalization &a, const TFBuildLocalization &b);
};

struct TFReviewSubmission {
    QString id;
    QString betaReviewState;
    std::optional<QDateTime> submittedDate;
    friend bool operator==(const TFReviewSubmission &, const TFReviewSubmission &) = default;
};

enum class TFBuildStatus {
    processing,
    failed,
    expired,
    exportComplianceNeeded,
    internalTesting,
    readyForBetaSubmission,
    waitingForBetaReview,
    inBetaReview,
    betaRejected,
    betaApproved,
    externalTesting
};
QString title(TFBuildStatus status);

struct TFBuild {
    QString id;
    QString buildNumber;
    QString versionString;
    QString platform;
    std::optional<QDateTime> uploadedDate;
    std::optional<QDateTime> expirationDate;
    bool expired = false;
    QString processingState;
    std::optional<bool> usesNonExemptEncryption;
    std::optional<QString> buildBetaDetailID;
    QString internalBuildState;
    QString externalBuildState;
    bool autoNotifyEnabled = false;
    QList<TFBuildLocalization> localizations;
    std::optional<TFReviewSubmission> reviewSubmission;
    friend bool operator==(const TFBuild &, const TFBuild &) = default;

    TFBuildStatus status() const;
    // "1.2 (45)", or the build number alone without a version.
    QString displayTitle() const;
    // The what-to-test text of the first localization of the locale; "" without one.
    QString whatsNewText(const QString &locale) const;
    std::optional<QString> localizationID(const QString &locale) const;
    // The card's locales: the preferred ones as given, then the build's own, "en-US" when none.
    QStringList whatsNewLocales(const QStringList &preferred) const;
};

struct TFBuildMetrics {
    qint64 installCount = 0;
    qint64 sessionCount = 0;
    qint64 crashCount = 0;
    qint64 feedbackCount = 0;
    qint64 inviteCount = 0;
    friend bool operator==(const TFBuildMetrics &, const TFBuildMetrics &) = default;
};

struct TFGroup {
    QString id;
    QString name;
    bool isInternalGroup = false;
    bool publicLinkEnabled = false;
    QString publicLink;
    bool publicLinkLimitEnabled = false;
    qint64 publicLinkLimit = 0;
    bool hasAccessToAllBuilds = false;
    bool feedbackEnabled = false;
    QStringList buildIDs;
    friend bool operator==(const TFGroup &, const TFGroup &) = default;
    // Internal groups first, then by name.
    static bool listOrder(const TFGroup &a, const TFGroup &b);
};

struct TFTester {
    QString id;
    QString firstName;
    QString lastName;
    QString email;
    QString inviteType;
    QString state;
    friend bool operator==(const TFTester &, const TFTester &) = default;
    QString displayName() const;
    QString stateTitle() const;
    static bool listOrder(const TFTester &a, const TFTester &b);
};

struct TFUser {
    QString id;
    QString firstName;
    QString lastName;
    QString username;
    QStringList roles;
    friend bool operator==(const TFUser &, const TFUser &) = default;
    QString displayName() const;
    static bool listOrder(const TFUser &a, const TFUser &b);
};

struct TFFeedback {
    enum class Kind { screenshot, crash };
    struct Image {
        QUrl url;
        qint64 width = 0;
        qint64 height = 0;
        friend bool operator==(const Image &, const Image &) = default;
    };

    QString id;
    Kind kind = Kind::screenshot;
    std::optional<QDateTime> createdDate;
    QString comment;
    QString email;
    QString testerFullName;
    std::optional<QString> buildID;
    QString deviceModel;
    QString osVersion;
    QString locale;
    QString appPlatform;
    qint64 screenWidthInPoints = 0;
    qint64 screenHeightInPoints = 0;
    QList<Image> screenshots;
    friend bool operator==(const TFFeedback &, const TFFeedback &) = default;

    QString testerName() const;
    static bool newestFirst(const TFFeedback &a, const TFFeedback &b);
    // Of the kind and build asked for (all when none), newest first; undated last.
    static QList<TFFeedback> filtered(const QList<TFFeedback> &items, std::optional<Kind> kind,
                                      const std::optional<QString> &buildID);
};
QString rawValue(TFFeedback::Kind kind);
std::optional<TFFeedback::Kind> feedbackKind(const QString &raw);
QString title(TFFeedback::Kind kind);

struct TFFeedbackFilter {
    std::optional<TFFeedback::Kind> kind;
    std::optional<QString> buildID;
    friend bool operator==(const TFFeedbackFilter &, const TFFeedbackFilter &) = default;
};

// The app's beta review contact and demo account. The password is the user's secret: the stored
// draft carries it empty and the keyring holds it.
struct TFReviewDetail {
    QString id;
    QString contactFirstName;
    QString contactLastName;
    QString contactPhone;
    QString contactEmail;
    bool demoAccountRequired = false;
    QString demoAccountName;
    QString demoAccountPassword;
    QString notes;
    friend bool operator==(const TFReviewDetail &, const TFReviewDetail &) = default;

    QJsonObject toJson() const;
    // None unless all nine keys are there with their types.
    static std::optional<TFReviewDetail> fromJson(const QJsonObject &json);
    // Up to three lines: the name, the phone and the e-mail.
    QString contactSummary() const;
    // The demo sign-in name and the password masked (12 bullets at most).
    QString demoSummary() const;
};
