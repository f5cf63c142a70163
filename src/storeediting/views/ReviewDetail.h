#pragma once

#include "base/TextRules.h"
#include "platform/ResultGuard.h"
#include "storeediting/ReviewDesk.h"
#include "storeediting/views/ReviewsSection.h"
#include "ui/FlowLayout.h"
#include "ui/ReviewCards.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <utility>

struct ReviewDetailText {
    Q_DECLARE_TR_FUNCTIONS(ReviewDetail)
};

// The right-hand pane of either store's reviews page: the chosen review and its developer reply,
// shown, written or rewritten, posted and, where the store allows it, deleted. Drafts live in the
// desk as they are typed; the pane only knows which review's posted reply is being rewritten.
// Look holds what each store words or shows its own way.
template <typename Kind> class ReviewDetail : public QWidget {
public:
    using Desk = StoreEditing::ReviewDesk<Kind>;
    using Review = typename Kind::Review;
    using Reply = typename Kind::Reply;

    struct Look {
        QString headerSymbol;  // before "개발자 답변"; none when empty
        QString answeredTag;   // beside it once there is a reply; none when empty
        QString replyHint;     // beside the rewrite button
        QString editorRule;    // over the editor
        QString postSymbol;    // on the post button; none when empty
        bool tabularCounter = false;
        // The store keeps reply drafts across a restart: the editor says so.
        bool draftsKept = false;
        // Choosing another review ends the rewrite of this one's reply (its draft stays).
        bool rewriteEndsOnAnotherReview = false;
        // The delete button's text; no delete button when empty.
        QString deleteText;
        std::function<QString(const Review &)> headline;
        std::function<QString(const Review &)> body;
        // What the review part shows under the text: its facts.
        std::function<void(QVBoxLayout *part, const Review &)> addFacts;
        // The line beside "개발자 답변" for a posted reply, and its colour.
        std::function<std::pair<QString, VeskColor>(const Reply &)> replyState;
        std::function<int(const QString &)> countText;
        int limit = 0;
        std::function<bool()> isBusy;
        std::function<bool(const Review &)> canDelete;
        std::function<void(const QString &reviewID)> deleteReply;
        std::function<QCoro::Task<void>(QString reviewID)> post;
    };

    ReviewDetail(Desk &desk, Look look, QWidget *parent = nullptr)
        : QWidget(parent), m_desk(desk), m_look(std::move(look)) {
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
        auto *none = new VeskLabel(noneText(), 13, QFont::Normal, VeskColor::inkTertiary);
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

        // The reply's header, box and actions.
        // The reply's state takes the next line when the pane is too narrow beside the title.
        auto *headerHolder = new QWidget;
        auto *header = new FlowLayout(8, headerHolder);
        if (!m_look.headerSymbol.isEmpty())
            header->addWidget(new VeskSymbolView(m_look.headerSymbol, 14, QFont::DemiBold, VeskColor::accent, false));
        header->addWidget(new VeskLabel(ReviewDetailText::tr("개발자 답변"), 14, QFont::Bold, VeskColor::ink));
        if (!m_look.answeredTag.isEmpty()) {
            m_answeredTag = new VeskTag(m_look.answeredTag, VeskColor::ok);
            header->addWidget(m_answeredTag);
        }
        m_replyState = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkTertiary);
        header->addWidget(m_replyState);
        m_column->addWidget(headerHolder);

        ReviewBox *box = reviewReplyBox(&m_replyText);
        m_replyBox = box;
        m_column->addWidget(box);
        m_replyActions = new QWidget;
        auto *actions = new QHBoxLayout(m_replyActions);
        actions->setContentsMargins(0, 0, 0, 0);
        actions->setSpacing(8);
        auto *hint = new VeskLabel(m_look.replyHint, 12, QFont::Normal, VeskColor::inkTertiary);
        hint->setWrap(true);
        actions->addWidget(hint, 1);
        if (!m_look.deleteText.isEmpty()) {
            m_delete = new VeskOutlineButton(m_look.deleteText, true, 32);
            QObject::connect(m_delete, &QAbstractButton::clicked, this, [this] {
                if (const std::optional<Review> review = m_desk.selected()) m_look.deleteReply(Kind::id(*review));
            });
            actions->addWidget(m_delete);
        }
        m_edit = new VeskOutlineButton(ReviewDetailText::tr("답변 수정"), false, 32);
        QObject::connect(m_edit, &QAbstractButton::clicked, this, [this] { startRewrite(); });
        actions->addWidget(m_edit);
        m_column->addWidget(m_replyActions);
        // While a reply typed or a review seen here did not reach the disk.
        m_unsaved = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::bad);
        m_unsaved->setWrap(true);
        m_unsaved->hide();
        m_column->addWidget(m_unsaved);

        // The reply editor.
        m_editorPart = new QWidget;
        auto *editorColumn = new QVBoxLayout(m_editorPart);
        editorColumn->setContentsMargins(0, 0, 0, 0);
        editorColumn->setSpacing(8);
        auto *rule = new VeskLabel(m_look.editorRule, 12, QFont::Normal, VeskColor::inkSecondary);
        rule->setWrap(true);
        editorColumn->addWidget(rule);
        m_editorBox = reviewReplyEditorBox(ReviewDetailText::tr("개발자 답변"), m_look.limit, &m_editor);
        m_editorBox->setStroke(VeskColor::accent, 1.5);
        // Tab moves on to the buttons rather than typing a tab into the draft.
        m_editor->setTabChangesFocus(true);
        QObject::connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
            if (m_refreshing || !m_shownReviewID) return;
            m_desk.setReplyDraft(m_editor->toPlainText(), *m_shownReviewID);
        });
        editorColumn->addWidget(m_editorBox);
        // Ctrl+Return in the draft posts it as 「답변 게시」 does, under the same conditions.
        for (const QKeySequence &keys :
             {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
            auto *send = new QShortcut(keys, m_editor);
            send->setContext(Qt::WidgetShortcut);
            QObject::connect(send, &QShortcut::activated, this, [this] { post(); });
        }
        // The count and its note on one line, the buttons under them at the trailing edge, so a
        // longer language's buttons never push the pane wider than the detail.
        auto *note = new QHBoxLayout;
        note->setSpacing(8);
        auto *bottom = new QHBoxLayout;
        bottom->setSpacing(8);
        bottom->addStretch(1);
        m_counter = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkTertiary);
        if (m_look.tabularCounter) m_counter->setFontSpec(12, QFont::Normal, true);
        note->addWidget(m_counter);
        if (m_look.draftsKept) {
            m_autosaved = new VeskLabel(ReviewDetailText::tr("쓰던 답변은 자동으로 저장됩니다."), 12, QFont::Normal,
                                        VeskColor::inkTertiary);
            m_autosaved->setWrap(true);
            note->addWidget(m_autosaved, 1);
        } else {
            note->addStretch(1);
        }
        m_cancel = new VeskOutlineButton(ReviewDetailText::tr("취소"), false, 32);
        QObject::connect(m_cancel, &QAbstractButton::clicked, this, [this] { cancelRewrite(); });
        bottom->addWidget(m_cancel);
        m_post = new VeskFilledButton(ReviewDetailText::tr("답변 게시"), 32);
        if (!m_look.postSymbol.isEmpty()) m_post->setSymbol(m_look.postSymbol);
        QObject::connect(m_post, &QAbstractButton::clicked, this, [this] { post(); });
        bottom->addWidget(m_post);
        editorColumn->addLayout(note);
        editorColumn->addLayout(bottom);
        m_column->addWidget(m_editorPart);
        m_column->addStretch();
        scroll->setWidget(holder);
        m_pages->addWidget(scroll);
        // The buttons come after the editor they act on.
        QWidget::setTabOrder(m_editor, m_cancel);
        QWidget::setTabOrder(m_cancel, m_post);
        refresh();
    }

    const std::optional<QString> &editingReviewID() const { return m_editingReviewID; }
    QPlainTextEdit *editor() const { return m_editor; }
    VeskFilledButton *postButton() const { return m_post; }
    VeskOutlineButton *editButton() const { return m_edit; }
    VeskOutlineButton *deleteButton() const { return m_delete; }
    VeskOutlineButton *cancelButton() const { return m_cancel; }
    VeskLabel *counter() const { return m_counter; }
    // The sentence shown while something typed or seen here is not on disk; hidden otherwise.
    VeskLabel *unsavedLine() const { return m_unsaved; }
    ReviewBox *editorBox() const { return m_editorBox; }
    // Whether the editor (true) or the posted reply (false) is shown.
    bool showsEditor() const { return !m_editorPart->isHidden(); }
    // The pane's texts from the top, for tests.
    QStringList shownTexts() const {
        if (m_pages->currentIndex() == 0) return {noneText()};
        QStringList texts;
        for (const VeskLabel *label : m_reviewPart->findChildren<VeskLabel *>())
            texts << label->text();
        if (m_answeredTag && !m_answeredTag->isHidden()) texts << m_look.answeredTag;
        texts << m_replyState->text();
        if (!m_replyBox->isHidden()) texts << m_replyText->text();
        return texts;
    }

    // The button actions.
    void startRewrite() {
        const std::optional<Review> review = m_desk.selected();
        if (!review || !Kind::replyOf(*review)) return;
        m_editingReviewID = Kind::id(*review);
        if (m_desk.replyDrafts().value(Kind::id(*review)).isEmpty())
            m_desk.setReplyDraft(Kind::replyText(*Kind::replyOf(*review)), Kind::id(*review));
        refresh();
    }
    void cancelRewrite() {
        const std::optional<Review> review = m_desk.selected();
        if (!review) return;
        m_editingReviewID.reset();
        m_desk.setReplyDraft(QString(), Kind::id(*review));
        refresh();
    }
    // Posts the draft of the chosen review when it may be posted: not blank, within the limit and
    // while nothing else runs, as the button is enabled.
    void post() {
        const std::optional<Review> review = m_desk.selected();
        if (!review || !canPost(*review)) return;
        // Where the keys were when the post began: its button is off while it runs.
        const QWidget *focus = QApplication::focusWidget();
        const bool keysHere = focus && isAncestorOf(focus);
        if (keysHere) m_postingFromKeys = Kind::id(*review);
        [](ReviewDetail *self, ResultGuard guard, QString id, bool keysHere) -> QCoro::Task<void> {
            co_await self->m_look.post(id);
            bool handOn = false;
            if (!guard.stillCurrent()) co_return;
            if (self->m_postingFromKeys == id) self->m_postingFromKeys.reset();
            // The editor closes only once the desk's draft went with the post: a refused or
            // failed post keeps it open with the text, and so does one the user wrote on
            // meanwhile, now as the rewrite of the reply just posted.
            const Review *posted = self->m_desk.find(id);
            if (self->m_desk.replyDrafts().value(id).isEmpty()) {
                if (self->m_editingReviewID == id) self->m_editingReviewID.reset();
                // Posted from the keys: they go on to the next review rather than to the top.
                handOn = keysHere;
            } else if (posted && Kind::replyOf(*posted) && self->m_shownReviewID == id &&
                       (!self->m_editingReviewID || self->m_editingReviewID == id)) {
                self->m_editingReviewID = id;
            }
            // The keys move to the next review's row before the editor they are in closes, so
            // they pass through nothing on the way.
            if (handOn) {
                for (QWidget *up = self->parentWidget(); up; up = up->parentWidget())
                    if (auto *section = qobject_cast<ReviewsSection *>(up)) {
                        section->moveToNextReview();
                        break;
                    }
            }
            self->refresh();
        }(this, ResultGuard(this), Kind::id(*review), keysHere);
    }

    void refresh() {
        const std::optional<Review> review = m_desk.selected();
        if (!review) {
            m_pages->setCurrentIndex(0);
            m_shownReviewID.reset();
            return;
        }
        m_pages->setCurrentIndex(1);
        m_unsaved->setText(m_desk.unsaved());
        m_unsaved->setVisible(!m_desk.unsaved().isEmpty());
        // Not said while it does not hold.
        if (m_autosaved) m_autosaved->setVisible(m_desk.unsaved().isEmpty());
        const QString id = Kind::id(*review);
        if (m_look.rewriteEndsOnAnotherReview && m_shownReviewID && *m_shownReviewID != id) m_editingReviewID.reset();
        m_refreshing = true;
        m_shownReviewID = id;
        const bool isNew = m_desk.isUnseen(*review);
        // The review's own part is built again only when what it shows changed, whole and then
        // swapped in, so it shows at once with all its parts.
        if (m_shownPart != std::make_pair(*review, isNew)) {
            m_shownPart = std::make_pair(*review, isNew);
            auto *fresh = new QWidget;
            auto *part = new QVBoxLayout(fresh);
            part->setContentsMargins(0, 0, 0, 0);
            part->setSpacing(16);
            addReviewDetailHead(part, Kind::rating(*review), isNew ? ReviewDetailText::tr("새 리뷰") : QString(),
                                m_look.headline(*review), m_look.body(*review));
            m_look.addFacts(part, *review);
            part->addWidget(reviewsHairline(Qt::Horizontal));
            delete m_column->replaceWidget(m_reviewPart, fresh);
            delete m_reviewPart;
            m_reviewPart = fresh;
            m_reviewPart->show();
        }

        const std::optional<Reply> &reply = Kind::replyOf(*review);
        if (m_answeredTag) m_answeredTag->setVisible(reply.has_value());
        if (!reply) {
            m_replyState->setText(ReviewDetailText::tr("아직 답변하지 않았습니다"));
            m_replyState->setColor(VeskColor::inkTertiary);
        } else {
            const auto [state, color] = m_look.replyState(*reply);
            m_replyState->setText(state);
            m_replyState->setColor(color);
        }
        const bool editing = m_editingReviewID == id;
        // A reply posted from the keys keeps its editor, keys and text until the post hands the
        // keys on: closed under them, it sent the keys to whatever came next in the window.
        const bool handingOn = m_postingFromKeys == id && !m_editorPart->isHidden() &&
                               m_editorPart->isAncestorOf(QApplication::focusWidget());
        const bool editor = !reply || editing || handingOn;
        m_replyBox->setVisible(!editor);
        m_replyActions->setVisible(!editor);
        m_editorPart->setVisible(editor);
        if (reply) m_replyText->setText(Kind::replyText(*reply));
        const QString draft = m_desk.replyDrafts().value(id);
        if (m_editor->toPlainText() != draft && !handingOn) m_editor->setPlainText(draft);
        m_cancel->setVisible(editing);
        m_post->setText(editing ? ReviewDetailText::tr("수정한 답변 게시") : ReviewDetailText::tr("답변 게시"));
        m_refreshing = false;
        refreshEditorState();
        // The post button's text may have grown: lay the row out now, not at the next turn.
        m_editorPart->layout()->activate();
    }

    // The counter, the editor's stroke and which buttons may be pressed.
    void refreshEditorState() {
        const std::optional<Review> review = m_desk.selected();
        if (!review) return;
        const QString draft = m_desk.replyDrafts().value(Kind::id(*review));
        const int count = m_look.countText(draft);
        const bool over = count > m_look.limit;
        const bool busy = m_look.isBusy();
        m_counter->setText(ReviewDetailText::tr("%1 / %2자").arg(count).arg(m_look.limit));
        m_counter->setColor(over ? VeskColor::bad : VeskColor::inkTertiary);
        m_editorBox->setStroke(over ? VeskColor::bad : VeskColor::accent, 1.5);
        const bool postable = canPost(*review);
        // The keys on the button stay with the reply while it is sent: a button turned off sends
        // them on to whatever follows it in the window.
        if (!postable && m_post->hasFocus() && m_editorPart->isVisible()) m_editor->setFocus(Qt::OtherFocusReason);
        m_post->setEnabled(postable);
        m_edit->setEnabled(!busy);
        if (m_delete) m_delete->setEnabled(!busy && m_look.canDelete(*review));
    }

private:
    static QString noneText() { return ReviewDetailText::tr("왼쪽에서 리뷰를 고르세요."); }

    bool canPost(const Review &review) const {
        const QString draft = m_desk.replyDrafts().value(Kind::id(review));
        return !TextRules::trimmed(draft).isEmpty() && m_look.countText(draft) <= m_look.limit && !m_look.isBusy();
    }

    Desk &m_desk;
    Look m_look;
    std::optional<QString> m_editingReviewID;
    std::optional<QString> m_shownReviewID;
    // The review whose reply is being posted from the keys, until the post ends.
    std::optional<QString> m_postingFromKeys;
    std::optional<std::pair<Review, bool>> m_shownPart;
    QStackedWidget *m_pages = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_reviewPart = nullptr;
    VeskLabel *m_replyState = nullptr;
    QWidget *m_answeredTag = nullptr;
    QWidget *m_replyBox = nullptr;
    VeskLabel *m_replyText = nullptr;
    QWidget *m_replyActions = nullptr;
    QWidget *m_editorPart = nullptr;
    ReviewBox *m_editorBox = nullptr;
    QPlainTextEdit *m_editor = nullptr;
    VeskLabel *m_counter = nullptr;
    VeskLabel *m_autosaved = nullptr;
    VeskLabel *m_unsaved = nullptr;
    VeskOutlineButton *m_edit = nullptr;
    VeskOutlineButton *m_delete = nullptr;
    VeskOutlineButton *m_cancel = nullptr;
    VeskFilledButton *m_post = nullptr;
    bool m_refreshing = false;
};
