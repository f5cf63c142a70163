#pragma once

#include "play/PlayStoreModel.h"
#include "ui/ReviewCards.h"
#include "ui/ReviewList.h"

#include <QString>
#include <QWidget>

#include <optional>

class PlayStoreReleaseController;
class QPlainTextEdit;
class QStackedWidget;
class QVBoxLayout;
class VeskFilledButton;
class VeskLabel;
class VeskOutlineButton;

// What a Google Play review's card in the list shows: the author (or "(이름 없음)"), two lines of
// the text, the language and date, and "답변함" once answered.
ReviewCardContent playReviewCardContent(const PlayStoreReview &review, bool isNew);
// "(이름 없음)" for a review without an author name.
QString playReviewAuthor(const PlayStoreReview &review);
// The row's line under the text: the language's name and the date, the empty ones left out.
QString playReviewSubtitle(const PlayStoreReview &review);
// The detail's fact chips: author, language, date and device, the empty ones left out.
QStringList playReviewFacts(const PlayStoreReview &review);

// The right-hand pane of the Google Play reviews: the chosen review and its developer reply,
// shown, written or rewritten and posted. Drafts live in the controller as they are typed; the
// pane only knows which review's posted reply is being rewritten.
class PlayStoreReviewDetail : public QWidget {
    Q_OBJECT
public:
    explicit PlayStoreReviewDetail(PlayStoreReleaseController &controller, QWidget *parent = nullptr);

    const std::optional<QString> &editingReplyID() const { return m_editingReplyID; }
    QPlainTextEdit *editor() const { return m_editor; }
    VeskFilledButton *postButton() const { return m_post; }
    VeskOutlineButton *editButton() const { return m_edit; }
    VeskOutlineButton *cancelButton() const { return m_cancel; }
    VeskLabel *counter() const { return m_counter; }
    ReviewBox *editorBox() const { return m_editorBox; }
    // Whether the editor (true) or the posted reply (false) is shown.
    bool showsEditor() const;
    // The pane's texts from the top, for tests.
    QStringList shownTexts() const;

    void startEditing();
    void cancelEditing();
    void post();

private:
    void refresh();
    void refreshEditorState();

    PlayStoreReleaseController &m_controller;
    std::optional<QString> m_editingReplyID;
    std::optional<QString> m_shownReviewID;
    std::optional<std::pair<PlayStoreReview, bool>> m_shownPart;
    QStackedWidget *m_pages = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_reviewPart = nullptr;
    VeskLabel *m_replyState = nullptr;
    QWidget *m_answeredTag = nullptr;
    QWidget *m_replyBox = nullptr;
    VeskLabel *m_replyText = nullptr;
    QWidget *m_editLine = nullptr;
    QWidget *m_editorPart = nullptr;
    ReviewBox *m_editorBox = nullptr;
    QPlainTextEdit *m_editor = nullptr;
    VeskLabel *m_counter = nullptr;
    VeskOutlineButton *m_edit = nullptr;
    VeskOutlineButton *m_cancel = nullptr;
    VeskFilledButton *m_post = nullptr;
    bool m_refreshing = false;
};
