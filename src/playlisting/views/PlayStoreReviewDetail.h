#pragma once

#include "play/PlayStoreModel.h"
#include "play/PlayStoreReviews.h"
#include "playlisting/PlayStoreReleaseParts.h"
#include "storeediting/views/ReviewDetail.h"
#include "ui/ReviewCards.h"
#include "ui/ReviewList.h"

#include <QString>
#include <QWidget>

#include <optional>

// What a Google Play review's card in the list shows: the author (or "(이름 없음)"), two lines of
// the text, the language and date, and "답변함" once answered.
ReviewCardContent playReviewCardContent(const PlayStoreReview &review, bool isNew);
// What the list measures that card by.
ReviewCardShape playReviewCardShape(const PlayStoreReview &review);
// "(이름 없음)" for a review without an author name.
QString playReviewAuthor(const PlayStoreReview &review);
// The row's line under the text: the language's name and the date, the empty ones left out.
QString playReviewSubtitle(const PlayStoreReview &review);
// The detail's fact chips: author, language, date and device, the empty ones left out.
QStringList playReviewFacts(const PlayStoreReview &review);

// The right-hand pane of the Google Play reviews: the shared review detail in Google Play's
// words. A reply shows at once and is rewritten in place; Google Play has no delete for it here.
class PlayStoreReviewDetail : public ReviewDetail<PlayStoreReviewKind> {
    Q_OBJECT
public:
    explicit PlayStoreReviewDetail(const PlayStoreReleaseParts &parts, QWidget *parent = nullptr);

    const std::optional<QString> &editingReplyID() const { return editingReviewID(); }
    void startEditing() { startRewrite(); }
    void cancelEditing() { cancelRewrite(); }
};
