#include "playlisting/views/PlayStoreReviewDetail.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "play/PlayStoreClient.h"
#include "platform/ResultGuard.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "ui/FlowLayout.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>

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
    content.body = review.text;
    content.meta = playReviewSubtitle(review);
    content.isNew = isNew;
    if (review.reply)
        content.tag = std::make_pair(RowTexts::tr("답변함"), VeskColor::ok);
    return content;
}

PlayStoreReviewDetail::PlayStoreReviewDetail(PlayStoreReleaseController &controller, QWidget *parent)
    : QWidget(parent), m_controller(controller) {
    setAutoFillBackground(true);
    VeskStyle::follow(this, [this] {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, VeskPalette::canvas());
        setPalette(palette);
    });
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget;
    root->addWidget(m_pages);
    auto *none = new VeskLabel(tr("왼쪽에서 리뷰를 고르세요."), 13, QFont::Normal, VeskColor::inkTertiary);
    none->setAlignment(Qt::AlignCenter);
    m_pages->addWidget(none);

    auto *scroll = new QScrollArea;
    ShellPage::scrollUnderPageBottomBar(scroll);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *holder = new QWidget;
    auto *holderRow = new QHBoxLayout(holder);
    holderRow->setContentsMargins(0, 0, 0, 0);
    // At most 760 wide, kept at the left edge however wide the window is.
    auto *content = new QWidget;
    content->setMaximumWidth(760);
    holderRow->addWidget(content, 1);
    holderRow->addStretch(0);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(26, 22, 26, 22);
    m_column->setSpacing(16);
    m_reviewPart = new QWidget;
    m_column->addWidget(m_reviewPart);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new VeskSymbolView(QStringLiteral("text.bubble"), 14, QFont::DemiBold, VeskColor::accent, false));
    header->addWidget(new VeskLabel(tr("개발자 답변"), 14, QFont::Bold, VeskColor::ink));
    m_answeredTag = new VeskTag(tr("답변함"), VeskColor::ok);
    header->addWidget(m_answeredTag);
    m_replyState = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkTertiary);
    header->addWidget(m_replyState);
    header->addStretch();
    m_column->addLayout(header);

    ReviewBox *box = reviewReplyBox(&m_replyText);
    m_replyBox = box;
    m_column->addWidget(box);
    m_editLine = new QWidget;
    auto *editLine = new QHBoxLayout(m_editLine);
    editLine->setContentsMargins(0, 0, 0, 0);
    editLine->setSpacing(8);
    auto *hint = new VeskLabel(tr("고치면 그 자리에서 다시 게시됩니다."), 12, QFont::Normal, VeskColor::inkTertiary);
    hint->setWrap(true);
    editLine->addWidget(hint, 1);
    m_edit = new VeskOutlineButton(tr("답변 수정"), false, 32);
    connect(m_edit, &QAbstractButton::clicked, this, &PlayStoreReviewDetail::startEditing);
    editLine->addWidget(m_edit);
    m_column->addWidget(m_editLine);

    m_editorPart = new QWidget;
    auto *editorColumn = new QVBoxLayout(m_editorPart);
    editorColumn->setContentsMargins(0, 0, 0, 0);
    editorColumn->setSpacing(8);
    auto *rule = new VeskLabel(tr("답변은 사용자에게 보입니다. Google Play 는 350자 안팍만 받습니다."), 12, QFont::Normal,
                               VeskColor::inkSecondary);
    rule->setWrap(true);
    editorColumn->addWidget(rule);
    m_editorBox = reviewReplyEditorBox(tr("개발자 답변"), &m_editor);
    m_editorBox->setStroke(VeskColor::accent, 1.5);
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (m_refreshing || !m_shownReviewID)
            return;
        m_controller.reviewDesk().setReplyDraft(m_editor->toPlainText(), *m_shownReviewID);
    });
    editorColumn->addWidget(m_editorBox);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    m_counter = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkTertiary);
    m_counter->setFontSpec(12, QFont::Normal, true);
    bottom->addWidget(m_counter);
    auto *autosaved = new VeskLabel(tr("쓰던 답변은 자동으로 저장됩니다."), 12, QFont::Normal, VeskColor::inkTertiary);
    autosaved->setWrap(true);
    bottom->addWidget(autosaved, 1);
    m_cancel = new VeskOutlineButton(tr("취소"), false, 32);
    connect(m_cancel, &QAbstractButton::clicked, this, &PlayStoreReviewDetail::cancelEditing);
    bottom->addWidget(m_cancel);
    m_post = new VeskFilledButton(tr("답변 게시"), 32);
    m_post->setSymbol(QStringLiteral("paperplane.fill"));
    connect(m_post, &QAbstractButton::clicked, this, &PlayStoreReviewDetail::post);
    bottom->addWidget(m_post);
    editorColumn->addLayout(bottom);
    m_column->addWidget(m_editorPart);
    m_column->addStretch();
    scroll->setWidget(holder);
    m_pages->addWidget(scroll);

    connect(&controller, &PlayStoreReleaseController::changed, this, &PlayStoreReviewDetail::refresh);
    connect(&controller, &PlayStoreReleaseController::replyDraftsChanged, this, &PlayStoreReviewDetail::refresh);
    refresh();
}

bool PlayStoreReviewDetail::showsEditor() const { return !m_editorPart->isHidden(); }

QStringList PlayStoreReviewDetail::shownTexts() const {
    if (m_pages->currentIndex() == 0)
        return {tr("왼쪽에서 리뷰를 고르세요.")};
    QStringList texts;
    for (const VeskLabel *label : m_reviewPart->findChildren<VeskLabel *>())
        texts << label->text();
    if (!m_answeredTag->isHidden())
        texts << tr("답변함");
    texts << m_replyState->text();
    if (!m_replyBox->isHidden())
        texts << m_replyText->text();
    return texts;
}

void PlayStoreReviewDetail::refresh() {
    const std::optional<PlayStoreReview> review = m_controller.reviewDesk().selected();
    if (!review) {
        m_pages->setCurrentIndex(0);
        m_shownReviewID.reset();
        return;
    }
    m_pages->setCurrentIndex(1);
    m_refreshing = true;
    m_shownReviewID = review->reviewId;
    const bool isNew = m_controller.reviewDesk().isUnseen(*review);
    // The review's own part is built again only when what it shows changed.
    if (m_shownPart != std::make_pair(*review, isNew)) {
        m_shownPart = std::make_pair(*review, isNew);
        auto *fresh = new QWidget;
        auto *part = new QVBoxLayout(fresh);
        part->setContentsMargins(0, 0, 0, 0);
        part->setSpacing(16);
        addReviewDetailHead(part, review->starRating, isNew ? tr("새 리뷰") : QString(), playReviewAuthor(*review), review->text);
        // The chips take the next line when the pane is too narrow for all of them.
        auto *chipHolder = new QWidget;
        auto *chips = new FlowLayout(8, chipHolder);
        for (const QString &fact : playReviewFacts(*review)) {
            chips->addWidget(reviewFactChip(fact));
        }
        part->addWidget(chipHolder);
        if (review->thumbsUpCount > 0 || review->thumbsDownCount > 0)
            part->addWidget(new VeskLabel(tr("좋아요 %1 · 별로 %2").arg(review->thumbsUpCount).arg(review->thumbsDownCount),
                                          12, QFont::Normal, VeskColor::inkTertiary));
        part->addWidget(reviewsHairline(Qt::Horizontal));
        delete m_column->replaceWidget(m_reviewPart, fresh);
        delete m_reviewPart;
        m_reviewPart = fresh;
        m_reviewPart->show();
    }

    const std::optional<PlayStoreReviewReply> &reply = review->reply;
    m_answeredTag->setVisible(reply.has_value());
    if (!reply)
        m_replyState->setText(tr("아직 답변하지 않았습니다"));
    else
        m_replyState->setText(reply->lastModified ? DateText::minute(*reply->lastModified, QLocale()) : QString());
    const bool editing = m_editingReplyID == review->reviewId;
    const bool editor = !reply || editing;
    m_replyBox->setVisible(!editor);
    m_editLine->setVisible(!editor);
    m_editorPart->setVisible(editor);
    if (reply)
        m_replyText->setText(reply->text);
    const QString draft = m_controller.reviewDesk().replyDrafts().value(review->reviewId);
    if (m_editor->toPlainText() != draft)
        m_editor->setPlainText(draft);
    m_cancel->setVisible(editing);
    m_post->setText(editing ? tr("수정한 답변 게시") : tr("답변 게시"));
    m_refreshing = false;
    refreshEditorState();
    m_editorPart->layout()->activate();
}

void PlayStoreReviewDetail::refreshEditorState() {
    const std::optional<PlayStoreReview> review = m_controller.reviewDesk().selected();
    if (!review)
        return;
    const QString draft = m_controller.reviewDesk().replyDrafts().value(review->reviewId);
    const int count = PlayStoreClient::visibleLength(draft);
    const bool over = count > PlayStoreClient::replyLimit;
    const bool blank = TextRules::trimmed(draft).isEmpty();
    const bool busy = !m_controller.busyAction().isEmpty();
    m_counter->setText(tr("%1 / %2자").arg(count).arg(PlayStoreClient::replyLimit));
    m_counter->setColor(over ? VeskColor::bad : VeskColor::inkTertiary);
    m_editorBox->setStroke(over ? VeskColor::bad : VeskColor::accent, 1.5);
    m_post->setEnabled(!blank && !over && !busy);
    m_edit->setEnabled(!busy);
}

void PlayStoreReviewDetail::startEditing() {
    const std::optional<PlayStoreReview> review = m_controller.reviewDesk().selected();
    if (!review || !review->reply)
        return;
    m_editingReplyID = review->reviewId;
    if (m_controller.reviewDesk().replyDrafts().value(review->reviewId).isEmpty())
        m_controller.reviewDesk().setReplyDraft(review->reply->text, review->reviewId);
    refresh();
}

void PlayStoreReviewDetail::cancelEditing() {
    const std::optional<PlayStoreReview> review = m_controller.reviewDesk().selected();
    if (!review)
        return;
    m_editingReplyID.reset();
    m_controller.reviewDesk().setReplyDraft(QString(), review->reviewId);
    refresh();
}

void PlayStoreReviewDetail::post() {
    const std::optional<PlayStoreReview> review = m_controller.reviewDesk().selected();
    if (!review)
        return;
    // The editor closes only once the controller took the draft away: a refused or failed post
    // keeps it open with the text.
    const ResultGuard guard =
        ResultGuard(this).whileSelected([this] { return m_editingReplyID; }, std::optional(review->reviewId));
    [](PlayStoreReviewDetail *self, ResultGuard guard, PlayStoreReleaseController *controller,
       QString id) -> QCoro::Task<void> {
        co_await controller->sendReply(id);
        if (!guard.stillCurrent())
            co_return;
        if (controller->reviewDesk().replyDrafts().value(id).isEmpty()) {
            self->m_editingReplyID.reset();
            self->refresh();
        }
    }(this, guard, &m_controller, review->reviewId);
}
