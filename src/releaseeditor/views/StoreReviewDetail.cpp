#include "releaseeditor/views/StoreReviewDetail.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "platform/ResultGuard.h"
#include "store/StoreReleaseController.h"
#include "releaseeditor/views/StoreReviewWidgets.h"
#include "ui/ReviewCards.h"
#include "ui/ShellPage.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>

namespace {
using StoreReviewBox = ReviewBox;
} // namespace

StoreCustomerReviewDetail::StoreCustomerReviewDetail(StoreReleaseController &controller, QWidget *parent)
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
    auto *content = new QWidget;
    content->setMaximumWidth(760);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(26, 22, 26, 22);
    m_column->setSpacing(16);
    m_reviewPart = new QWidget;
    m_column->addWidget(m_reviewPart);

    // The response header, box and actions.
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new VeskLabel(tr("개발자 답변"), 14, QFont::Bold, VeskColor::ink));
    m_responseStatus = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkTertiary);
    header->addWidget(m_responseStatus);
    header->addStretch();
    m_column->addLayout(header);

    ReviewBox *box = reviewReplyBox(&m_responseText);
    m_responseBox = box;
    m_column->addWidget(box);
    m_responseActions = new QWidget;
    auto *actions = new QHBoxLayout(m_responseActions);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(8);
    auto *hint = new VeskLabel(tr("고치면 다시 Apple 검토를 거쳐 게시됩니다."), 12, QFont::Normal, VeskColor::inkTertiary);
    hint->setWrap(true);
    actions->addWidget(hint, 1);
    m_delete = new VeskOutlineButton(tr("답변 삭제"), true, 32);
    connect(m_delete, &QAbstractButton::clicked, this, &StoreCustomerReviewDetail::confirmDelete);
    actions->addWidget(m_delete);
    m_edit = new VeskOutlineButton(tr("답변 수정"), false, 32);
    connect(m_edit, &QAbstractButton::clicked, this, &StoreCustomerReviewDetail::startRewrite);
    actions->addWidget(m_edit);
    m_column->addWidget(m_responseActions);

    // The reply editor.
    m_editorPart = new QWidget;
    auto *editorColumn = new QVBoxLayout(m_editorPart);
    editorColumn->setContentsMargins(0, 0, 0, 0);
    editorColumn->setSpacing(8);
    editorColumn->addWidget(new VeskLabel(tr("이 답변은 Apple 검토 후 App Store 에 리뷰와 함께 표시됩니다."), 12,
                                          QFont::Normal, VeskColor::inkSecondary));
    ReviewBox *editorBox = reviewReplyEditorBox(tr("개발자 답변"), &m_editor);
    editorBox->setObjectName(QStringLiteral("replyEditorBox"));
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (m_refreshing || !m_shownReviewID) return;
        m_controller.reviewDesk().setReplyDraft(m_editor->toPlainText(), *m_shownReviewID);
    });
    editorColumn->addWidget(editorBox);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    m_counter = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkTertiary);
    bottom->addWidget(m_counter);
    auto *autosaved = new VeskLabel(tr("쓰던 답변은 자동으로 저장됩니다."), 12, QFont::Normal, VeskColor::inkTertiary);
    autosaved->setWrap(true);
    bottom->addWidget(autosaved, 1);
    m_cancel = new VeskOutlineButton(tr("취소"), false, 32);
    connect(m_cancel, &QAbstractButton::clicked, this, &StoreCustomerReviewDetail::cancelRewrite);
    bottom->addWidget(m_cancel);
    m_send = new VeskFilledButton(tr("답변 게시"), 32);
    connect(m_send, &QAbstractButton::clicked, this, &StoreCustomerReviewDetail::send);
    bottom->addWidget(m_send);
    editorColumn->addLayout(bottom);
    m_column->addWidget(m_editorPart);
    m_column->addStretch();
    scroll->setWidget(content);
    m_pages->addWidget(scroll);

    connect(&controller, &StoreReleaseController::reviewsChanged, this, &StoreCustomerReviewDetail::refresh);
    connect(&controller, &StoreReleaseController::replyDraftsChanged, this, &StoreCustomerReviewDetail::refresh);
    connect(&controller, &StoreReleaseController::statusChanged, this, &StoreCustomerReviewDetail::refreshEditorState);
    refresh();
}

bool StoreCustomerReviewDetail::showsEditor() const { return !m_editorPart->isHidden(); }

QStringList StoreCustomerReviewDetail::shownTexts() const {
    QStringList texts;
    if (m_pages->currentIndex() == 0) return {tr("왼쪽에서 리뷰를 고르세요.")};
    for (const VeskLabel *label : m_reviewPart->findChildren<VeskLabel *>())
        texts << label->text();
    texts << m_responseStatus->text();
    if (!m_responseBox->isHidden()) texts << m_responseText->text();
    return texts;
}

void StoreCustomerReviewDetail::refresh() {
    const std::optional<StoreCustomerReview> review = m_controller.reviewDesk().selected();
    if (!review) {
        m_pages->setCurrentIndex(0);
        m_shownReviewID.reset();
        return;
    }
    m_pages->setCurrentIndex(1);
    // Another review ends the rewrite; its draft stays with the controller.
    if (m_shownReviewID && *m_shownReviewID != review->id) m_editingReviewID.reset();
    m_shownReviewID = review->id;
    m_refreshing = true;

    // Built whole and then swapped in, so it shows at once with all its parts.
    auto *fresh = new QWidget;
    auto *part = new QVBoxLayout(fresh);
    part->setContentsMargins(0, 0, 0, 0);
    part->setSpacing(16);
    addReviewDetailHead(part, review->rating, m_controller.reviewDesk().isUnseen(*review) ? tr("새 리뷰") : QString(), storeReviewTitle(*review),
                        review->body);
    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    for (const QString &item : reviewMetaItems(*review)) {
        chips->addWidget(reviewFactChip(item));
    }
    chips->addStretch();
    part->addLayout(chips);
    part->addWidget(reviewsHairline(Qt::Horizontal));
    delete m_column->replaceWidget(m_reviewPart, fresh);
    delete m_reviewPart;
    m_reviewPart = fresh;
    m_reviewPart->show();

    const std::optional<StoreReviewResponse> &response = review->response;
    if (!response) {
        m_responseStatus->setText(tr("아직 답변하지 않았습니다"));
        m_responseStatus->setColor(VeskColor::inkTertiary);
    } else {
        QString status = response->isPublished() ? tr("게시됨") : tr("Apple 검토 중");
        if (response->lastModifiedDate) status += QStringLiteral("  ") + DateText::minute(*response->lastModifiedDate);
        m_responseStatus->setText(status);
        m_responseStatus->setColor(response->isPublished() ? VeskColor::ok : VeskColor::orange);
    }
    const bool editing = m_editingReviewID == review->id;
    const bool editor = !response || editing;
    m_responseBox->setVisible(!editor);
    m_responseActions->setVisible(!editor);
    m_editorPart->setVisible(editor);
    if (response) m_responseText->setText(response->responseBody);
    const QString draft = m_controller.reviewDesk().replyDrafts().value(review->id);
    if (m_editor->toPlainText() != draft) m_editor->setPlainText(draft);
    m_cancel->setVisible(editing);
    m_send->setText(editing ? tr("수정한 답변 게시") : tr("답변 게시"));
    m_refreshing = false;
    refreshEditorState();
    // The send button's text may have grown: lay the row out now, not at the next turn.
    m_editorPart->layout()->activate();
}

void StoreCustomerReviewDetail::refreshEditorState() {
    const std::optional<StoreCustomerReview> review = m_controller.reviewDesk().selected();
    if (!review) return;
    const QString draft = m_controller.reviewDesk().replyDrafts().value(review->id);
    const int count = TextRules::graphemeCount(draft);
    const bool over = count > storeReviewResponseLimit;
    const bool blank = TextRules::trimmed(draft).isEmpty();
    const bool busy = m_controller.isBusy();
    m_counter->setText(tr("%1 / %2자").arg(count).arg(storeReviewResponseLimit));
    m_counter->setColor(over ? VeskColor::bad : VeskColor::inkTertiary);
    if (auto *box = m_editorPart->findChild<QWidget *>(QStringLiteral("replyEditorBox")))
        static_cast<StoreReviewBox *>(box)->setStroke(over ? VeskColor::bad : VeskColor::accent, 1.5);
    m_send->setEnabled(!blank && !over && !busy);
    m_edit->setEnabled(!busy);
    m_delete->setEnabled(!busy && review->response && !review->response->id.isEmpty());
}

void StoreCustomerReviewDetail::startRewrite() {
    const std::optional<StoreCustomerReview> review = m_controller.reviewDesk().selected();
    if (!review || !review->response) return;
    if (m_controller.reviewDesk().replyDrafts().value(review->id).isEmpty())
        m_controller.reviewDesk().setReplyDraft(review->response->responseBody, review->id);
    m_editingReviewID = review->id;
    refresh();
}

void StoreCustomerReviewDetail::cancelRewrite() {
    const std::optional<StoreCustomerReview> review = m_controller.reviewDesk().selected();
    if (!review) return;
    m_controller.reviewDesk().setReplyDraft(QString(), review->id);
    m_editingReviewID.reset();
    refresh();
}

void StoreCustomerReviewDetail::send() {
    const std::optional<StoreCustomerReview> review = m_controller.reviewDesk().selected();
    if (!review) return;
    // The editor closes once the reply went out, if it still edits that review's reply.
    const ResultGuard guard = ResultGuard(this).whileSelected([this] { return m_editingReviewID; }, std::optional(review->id));
    [](StoreCustomerReviewDetail *self, ResultGuard guard, QString id) -> QCoro::Task<void> {
        co_await self->m_controller.postReply(id);
        if (!guard.stillCurrent()) co_return;
        if (self->m_controller.reviewDesk().replyDrafts().value(id).isEmpty()) {
            self->m_editingReviewID.reset();
            self->refresh();
        }
    }(this, guard, review->id);
}

void StoreCustomerReviewDetail::confirmDelete() {
    const std::optional<StoreCustomerReview> review = m_controller.reviewDesk().selected();
    if (!review) return;
    const QString id = review->id;
    QPointer<StoreCustomerReviewDetail> self(this);
    VeskDialog::present(this, tr("이 답변을 지울까요?"), tr("App Store 에서 이 리뷰의 답변이 사라집니다."), std::nullopt,
                        {VeskDialogAction{tr("답변 삭제"), VeskDialogAction::Role::destructive, [self, id] {
                                              if (self) self->m_controller.deleteReply(id);
                                          }}});
}
