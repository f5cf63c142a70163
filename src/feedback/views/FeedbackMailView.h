#pragma once

#include "feedback/FeedbackMail.h"
#include "feedback/FeedbackMailOpening.h"
#include "feedback/views/FeedbackRichTextEditor.h"
#include "ui/VeskDialog.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <optional>

class Defaults;
class FeedbackClientChooser;
class FeedbackEditorController;
class FeedbackFormattingToolbar;
class QLineEdit;
class QVBoxLayout;
class VeskButtonBase;
class VeskCapsuleTabs;
class VeskLabel;
class VeskNotice;

// The feedback window: the kind of message, a one-line title and a rich body with up to five
// images, then the message sent through a mail program or a web mail page, or copied whole.
// One draft per kind is kept while typing (0.4 s after the last change) and shown again the
// next time, with a notice that it is an earlier draft.
class FeedbackMailView : public QDialog {
    Q_OBJECT
public:
    FeedbackMailView(Defaults &defaults, FeedbackMail::MailEnvironment environment, QString draftsFolder,
                     QWidget *parent = nullptr);
    ~FeedbackMailView() override;

    static constexpr int saveDelayMs = 400;
    QSize minimumSizeHint() const override;

    FeedbackMail::Kind kind() const { return m_kind; }
    void setKind(FeedbackMail::Kind kind);
    FeedbackMail::Draft currentDraft() const;
    bool canSend() const;
    FeedbackMail::MailClient client() const { return m_client; }
    const std::optional<FeedbackMail::OpenResult> &openResult() const { return m_openResult; }
    std::optional<FeedbackMail::MailClient> pendingWebClient() const { return m_pendingWebClient; }
    bool isCopied() const { return m_copied; }
    bool isSavePending() const { return m_saveTimer.isActive(); }
    bool showsRestoredNotice() const;
    QString statusText() const;

    void setTitle(const QString &title);
    void setBody(const FeedbackRichText &body);
    void startOver();
    void copyAll();
    void openClientChooser();
    void chooseClient(FeedbackMail::MailClient client);
    void openMail(FeedbackMail::MailClient client);
    void saveCurrentDraftNow();
    // Closes the window (the close button and "취소").
    void close();

    // Built parts, for tests.
    FeedbackEditorController &editor() const { return *m_editor; }
    FeedbackRichTextEditor *bodyEditor() const { return m_bodyEditor; }
    FeedbackFormattingToolbar *toolbar() const { return m_toolbar; }
    FeedbackClientChooser *clientChooser() const { return m_chooser; }
    VeskDialog *confirmation() const { return m_confirmation; }
    QLineEdit *titleField() const { return m_titleField; }
    VeskCapsuleTabs *kindTabs() const { return m_kindTabs; }
    VeskButtonBase *startOverButton() const { return m_startOver; }
    VeskButtonBase *copyButton() const { return m_copy; }
    VeskButtonBase *sendButton() const { return m_send; }
    VeskLabel *hintLabel() const { return m_hint; }
    VeskLabel *bodyPlaceholder() const { return m_placeholder; }

protected:
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildComposeCard();
    QWidget *buildButtons();
    void makeEditor();
    void draftsDidChange();
    void kindDidChange(FeedbackMail::Kind from);
    void showConfirmation(FeedbackMail::MailClient client);
    void refresh();
    void placePlaceholder();

    Defaults &m_defaults;
    FeedbackMail::MailEnvironment m_environment;
    QString m_draftsFolder;

    FeedbackMail::Kind m_kind = FeedbackMail::Kind::issue;
    QHash<FeedbackMail::Kind, FeedbackMail::Draft> m_drafts;
    QSet<FeedbackMail::Kind> m_restoredKinds;
    int m_editorGeneration = 0;
    std::optional<FeedbackMail::OpenResult> m_openResult;
    FeedbackMail::MailClient m_client = FeedbackMail::MailClient::mailApp;
    std::optional<FeedbackMail::MailClient> m_pendingWebClient;
    bool m_copied = false;
    QTimer m_saveTimer;
    std::optional<std::pair<FeedbackMail::Kind, FeedbackMail::Draft>> m_pendingSave;
    FeedbackEditorController *m_editor;

    VeskCapsuleTabs *m_kindTabs = nullptr;
    QWidget *m_restoredNotice = nullptr;
    VeskLabel *m_subjectPrefix = nullptr;
    QLineEdit *m_titleField = nullptr;
    FeedbackFormattingToolbar *m_toolbar = nullptr;
    QVBoxLayout *m_editorSlot = nullptr;
    QPointer<FeedbackRichTextEditor> m_bodyEditor;
    VeskLabel *m_placeholder = nullptr;
    VeskLabel *m_hint = nullptr;
    QVBoxLayout *m_statusSlot = nullptr;
    QPointer<VeskNotice> m_status;
    VeskButtonBase *m_startOver = nullptr;
    VeskButtonBase *m_copy = nullptr;
    VeskButtonBase *m_send = nullptr;
    FeedbackClientChooser *m_chooser = nullptr;
    QPointer<VeskDialog> m_confirmation;
};
