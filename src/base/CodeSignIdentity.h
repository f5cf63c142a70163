#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <optional>

// One code-signing identity of the user's keychains: the name the security tool prints, the
// SHA-1 fingerprint of its certificate (40 upper-case hex digits, also its identity in lists),
// the certificate's validity and its team. Shared by the pipeline's identity list, the build
// form and the profile library.
struct CodeSignIdentity {
    QString name;
    QString sha1;
    std::optional<QDateTime> expiry;
    std::optional<QDateTime> validFrom;
    std::optional<QString> teamID;

    // The text inside the last parentheses of a name, trimmed, when it is exactly ten letters
    // or digits ("Apple Distribution: Acme (ABCDE12345)").
    static std::optional<QString> nameTeamID(const QString &name);
    // Whole days from the start of now's day to the start of the expiry's day, in local time.
    static int daysUntilExpiry(const QDateTime &expiry, const QDateTime &now);
    // Not expired yet and fewer than 31 days left.
    static bool isExpiringSoon(const std::optional<QDateTime> &expiry, const QDateTime &now);
    // The same test for many dates against one now: the two moments that bound it (now, and the
    // start of the local day 31 days after now's) are made once, in UTC, so each date is
    // compared with two instants rather than moved into local time, which reads the system's
    // time zone at every date.
    class SoonWindow {
    public:
        explicit SoonWindow(const QDateTime &now);
        bool contains(const std::optional<QDateTime> &expiry) const {
            return expiry && !(*expiry < m_now) && *expiry < m_end;
        }
        // now, in UTC.
        const QDateTime &now() const { return m_now; }

    private:
        QDateTime m_now;
        QDateTime m_end;
    };
    // "만료됨", "D-n" while expiring soon, else none.
    static std::optional<QString> expiryText(const std::optional<QDateTime> &expiry, const QDateTime &now);
    // "yyyy-MM-dd" in the Gregorian calendar with POSIX digits.
    static QString expiryDateText(const QDateTime &date);

    friend bool operator==(const CodeSignIdentity &, const CodeSignIdentity &) = default;
};

inline size_t qHash(const CodeSignIdentity &i, size_t seed = 0) {
    return qHashMulti(seed, i.name, i.sha1, i.expiry.value_or(QDateTime()), i.validFrom.value_or(QDateTime()),
                      i.teamID.value_or(QString()));
}
