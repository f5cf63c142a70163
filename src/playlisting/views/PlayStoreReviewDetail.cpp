#include "playlisting/views/PlayStoreReviewDetail.h"
#include "base/TextRules.h"

#include "base/DateText.h"
#include "play/PlayStoreClient.h"
#include "play/PlayStoreOperations.h"
#include "playlisting/PlayStoreReleaseReviews.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "ui/FlowLayout.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>

namespace {
struct RowTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreReviewsSection)
};

QString shortDate(const QDateTime &date) { return DateText::shortDate(date.toLocalTime().date()); }

QString joined(const QStringList &parts) {
    QStringList kept;
    for (const QString &part : parts)
        if (!part.isEmpty())
            kept << part;
    return kept.join(QStringLiteral(" · "));
}
} // namespace

QString playReviewAuthor(const PlayStoreReview &review) {
    return review.authorName.isEmpty() ? RowTexts::tr("(이름 없음)") : review.authorName;
}

QString playReviewSubtitle(const PlayStoreReview &review) {
    return joined({review.reviewerLanguage.isEmpty() ? QString() : review.languageName(),
                   review.lastModified ? shortDate(*review.lastModified) : QString()});
}

QStringList playReviewFacts(const PlayStoreReview &review) {
    QStringList facts;
    for (const QString &fact : {review.authorName, review.reviewerLanguage.isEmpty() ? QString() : review.languageName(),
                                review.lastModified ? shortDate(*review.lastModified) : QString(), review.deviceLine()})
        if (!fact.isEmpty())
            facts << fact;
    return facts;
}

ReviewCardContent playReviewCardContent(const PlayStoreReview &review, bool isNew) {
    ReviewCardContent content;
    content.id = review.reviewId;
    content.rating = review.starRating;
    content.headline = playReviewAuthor(review);
    // A store hands over what its users typed: a long run of marks is cut before it is shaped.
    content.body = TextRules::marksCut(review.text);
    content.meta = playReviewSubtitle(review);
    content.isNew = isNew;
    if (review.reply)
        content.tag = std::make_pair(RowTexts::tr("답변함"), VeskColor::ok);
    return content;
}

ReviewCardShape playReviewCardShape(const PlayStoreReview &review) {
    return {review.text, review.reply ? RowTexts::tr("답변함") : QString()};
}

namespace {

struct PlayDetailTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreReviewDetail)
};

ReviewDetail<PlayStoreReviewKind>::Look playDetailLook(const PlayStoreReleaseParts &parts) {
    ReviewDetail<PlayStoreReviewKind>::Look look;
    look.headerSymbol = QStringLiteral("text.bubble");
    look.answeredTag = PlayDetailTexts::tr("답변함");
    look.replyHint = PlayDetailTexts::tr("고치면 그 자리에서 다시 게시됩니다.");
    look.editorRule = PlayDetailTexts::tr("답변은 사용자에게 보입니다. Google Play 는 350자 안팍만 받습니다.");
    look.postSymbol = QStringLiteral("paperplane.fill");
    look.tabularCounter = true;
    look.headline = &playReviewAuthor;
    look.body = [](const PlayStoreReview &review) { return TextRules::marksCut(review.text); };
    look.addFacts = [](QVBoxLayout *part, const PlayStoreReview &review) {
        // The chips take the next line when the pane is too narrow for all of them.
        auto *chipHolder = new QWidget;
        auto *chips = new FlowLayout(8, chipHolder);
        for (const QString &fact : playReviewFacts(review))
            chips->addWidget(reviewFactChip(fact));
        part->addWidget(chipHolder);
        if (review.thumbsUpCount > 0 || review.thumbsDownCount > 0)
            part->addWidget(new VeskLabel(
                PlayDetailTexts::tr("좋아요 %1 · 별로 %2").arg(review.thumbsUpCount).arg(review.thumbsDownCount), 12,
                QFont::Normal, VeskColor::inkTertiary));
    };
    look.replyState = [](const PlayStoreReviewReply &reply) {
        return std::make_pair(reply.lastModified ? DateText::shortDateTime(*reply.lastModified) : QString(),
                              VeskColor::inkTertiary);
    };
    look.countText = &PlayStoreClient::visibleLength;
    look.limit = PlayStoreClient::replyLimit;
    // The parts themselves, which live as long as the controller: not the struct that names them.
    look.isBusy = [&status = parts.status] { return !status.busyAction().isEmpty(); };
    look.post = [&reviews = parts.reviews](QString reviewID) { return reviews.sendReply(std::move(reviewID)); };
    return look;
}

} // namespace

PlayStoreReviewDetail::PlayStoreReviewDetail(const PlayStoreReleaseParts &parts, QWidget *parent)
    : ReviewDetail(parts.reviews.reviewDesk(), playDetailLook(parts), parent) {
    connect(&parts.reviews, &PlayStoreReleaseReviews::reviewsChanged, this, &PlayStoreReviewDetail::refresh);
    connect(&parts.status, &PlayStoreReleaseStatus::statusChanged, this, &PlayStoreReviewDetail::refresh);
    connect(&parts.reviews, &PlayStoreReleaseReviews::replyDraftsChanged, this, &PlayStoreReviewDetail::refresh);
}
