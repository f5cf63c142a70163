#pragma once

#include <QCoro/QCoroTask>

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Defaults;
class PlayStoreReleaseHistory;
class PlayStoreReleaseListing;
class PlayStoreReleaseNavigation;
class PlayStoreReleaseStatus;
struct PlayStoreReviewKind;
namespace StoreEditing {
template <typename Kind> class ReviewDesk;
} // namespace StoreEditing

// The customer reviews of the app the Google Play window shows: the desk (the list read, its
// filter and choice, the seen marks, the replies being written), their reads, and the replies
// sent. The reviews go with the package and the key. Part of the Play window's controller.
class PlayStoreReleaseReviews : public QObject {
    Q_OBJECT
public:
    using ReviewDesk = StoreEditing::ReviewDesk<PlayStoreReviewKind>;
    static inline const QString seenReviewsKey = QStringLiteral("Dovenrik.playStore.seenReviews");

    PlayStoreReleaseReviews(Defaults &defaults, const PlayStoreReleaseNavigation &navigation,
                            PlayStoreReleaseStatus &status, PlayStoreReleaseListing &listing,
                            PlayStoreReleaseHistory &history, QObject *parent = nullptr);
    ~PlayStoreReleaseReviews() override;

    ReviewDesk &reviewDesk();
    const ReviewDesk &reviewDesk() const;
    // None until the reviews of the package shown were read.
    std::optional<int> unansweredReviewCount() const;
    QCoro::Task<void> loadReviews();
    QCoro::Task<void> loadReviewsIfNeeded();
    QCoro::Task<void> sendReply(QString reviewID);
    // Another owner (app or key) empties the desk and, while the reviews were wanted (a read shown
    // or the reviews section open), reads the new owner's. The controller runs it on every change
    // of the window, before any page redraws.
    void followReviewOwner();

signals:
    void reviewsChanged();
    // Only the reply drafts, which change with every key typed.
    void replyDraftsChanged();

private:
    const PlayStoreReleaseNavigation &m_navigation;
    PlayStoreReleaseStatus &m_status;
    PlayStoreReleaseListing &m_listing;
    PlayStoreReleaseHistory &m_history;
    std::unique_ptr<ReviewDesk> m_reviewDesk;
};
