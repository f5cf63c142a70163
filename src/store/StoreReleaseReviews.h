#pragma once

#include "platform/ResultGuard.h"
#include "platform/Timers.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>

class Defaults;
class StoreReleaseListing;
class StoreReleaseNavigation;
class StoreReleaseStatus;
struct StoreApp;
struct StoreCustomerReview;
struct StoreReleaseEnvironment;
struct StoreReviewKind;
namespace StoreEditing {
template <typename Kind> class ReviewDesk;
} // namespace StoreEditing

// The selected app's customer reviews and the developer's replies, and the check for news every
// five minutes: the listing read again (never while a write runs) and then the reviews, each new
// review told in a toast and, while the check is on, in a desktop notice. The reviews go with the
// key and the app: another owner empties the desk.
class StoreReleaseReviews : public QObject {
    Q_OBJECT
public:
    using ReviewDesk = StoreEditing::ReviewDesk<StoreReviewKind>;
    // A desktop notice.
    using Notify = std::function<void(const QString &title, const QString &body)>;

    // Follows the listing's owner from here on: the first to hear of another key or app, before
    // any page redraws. The others outlive it.
    StoreReleaseReviews(Defaults &defaults, const StoreReleaseEnvironment &env,
                        const StoreReleaseNavigation &navigation, StoreReleaseListing &listing,
                        StoreReleaseStatus &status, QObject *parent = nullptr);
    ~StoreReleaseReviews() override;

    // The selected app's reviews, their filter and choice, the seen marks and the reply drafts.
    ReviewDesk &reviewDesk();
    const ReviewDesk &reviewDesk() const;
    QCoro::Task<void> loadReviews(bool silent);
    QCoro::Task<void> loadReviewsIfNeeded();
    QCoro::Task<void> postReply(QString reviewID);
    QCoro::Task<void> deleteReply(QString reviewID);

    // The automatic check, stored in the settings.
    bool autoCheck() const { return m_autoCheck; }
    void setAutoCheck(bool on);
    // The check waits its full interval from now; nothing is waiting while it is off.
    void restartCheck();
    // Whether the check is waiting for its next turn.
    bool isCheckScheduled() const;

signals:
    void reviewsChanged();
    // Only the reply drafts, which change with every key typed.
    void replyDraftsChanged();
    void autoCheckChanged();

private:
    void scheduleCheck(ResultGuard check);
    QCoro::Task<void> runCheck(ResultGuard check);
    // Another owner empties the desk and, while the reviews were wanted (a read shown or the
    // reviews section open), reads the new owner's.
    void followOwner();
    // A post or delete that failed: told now while its app is shown, else once its app's
    // reviews are read again.
    void tellReplyFailure(const QString &appID, std::exception_ptr failure);
    void announceNewReviews(const QList<StoreCustomerReview> &fresh, const StoreApp &app);

    Defaults &m_defaults;
    const StoreReleaseEnvironment &m_env;
    const StoreReleaseNavigation &m_navigation;
    StoreReleaseListing &m_listing;
    StoreReleaseStatus &m_status;
    std::unique_ptr<ReviewDesk> m_desk;
    bool m_autoCheck = true;
    // Each restart of the check makes the one waiting stale.
    Generation m_checks;
    std::shared_ptr<Timers::Call> m_pollCall;
};
