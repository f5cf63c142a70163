#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QPlainTextEdit;
class QStackedWidget;
class QVBoxLayout;
class StoreReleaseController;
class VeskFilledButton;
class VeskLabel;
class VeskOutlineButton;

// The right-hand pane of the reviews page: the selected review and its developer response,
// shown, rewritten, posted or deleted. Drafts live in the controller and are saved as they are
// typed; the pane itself only knows which review's response is being rewritten.
class StoreCustomerReviewDetail : public QWidget {
    Q_OBJECT
public:
    explicit StoreCustomerReviewDetail(StoreReleaseController &controller, QWidget *parent = nullptr);

    const std::optional<QString> &editingReviewID() const { return m_editingReviewID; }
    QPlainTextEdit *editor() const { return m_editor; }
    VeskFilledButton *sendButton() const { return m_send; }
    VeskOutlineButton *editButton() const { return m_edit; }
    VeskOutlineButton *deleteButton() const { return m_delete; }
    VeskOutlineButton *cancelButton() const { return m_cancel; }
    VeskLabel *counter() const { return m_counter; }
    // Whether the editor (true) or the stored response (false) is shown.
    bool showsEditor() const;
    // The pane's texts from the top, for tests.
    QStringList shownTexts() const;

    // The button actions.
    void startRewrite();
    void cancelRewrite();
    void send();
    void confirmDelete();

private:
    void refresh();
    void refreshEditorState();

    StoreReleaseController &m_controller;
    std::optional<QString> m_editingReviewID;
    std::optional<QString> m_shownReviewID;
    QStackedWidget *m_pages = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_reviewPart = nullptr;
    VeskLabel *m_responseStatus = nullptr;
    QWidget *m_responseBox = nullptr;
    VeskLabel *m_responseText = nullptr;
    QWidget *m_responseActions = nullptr;
    QWidget *m_editorPart = nullptr;
    QPlainTextEdit *m_editor = nullptr;
    VeskLabel *m_counter = nullptr;
    VeskOutlineButton *m_edit = nullptr;
    VeskOutlineButton *m_delete = nullptr;
    VeskOutlineButton *m_cancel = nullptr;
    VeskFilledButton *m_send = nullptr;
    bool m_refreshing = false;
};
