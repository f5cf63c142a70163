#pragma once

#include "ui/ShellPage.h"

#include <QPointer>

class IPAJobQueue;
class QDialog;
class QToolButton;
class QueueStatusIcon;
class ToastView;

// The build tab's page around a platform's build form: the queue button with its status icon in
// the toolbar (Ctrl+L) before the display menus, an error toast at the top while the form holds
// a message, and the job-queue sheet. Both platforms' build pages share the queue's "presented"
// flag; only the page on screen presents the sheet.
class BuildPage : public ShellPage {
    Q_OBJECT
public:
    explicit BuildPage(const PageContext &context);

    QueueStatusIcon *queueIcon() const { return m_queueIcon; }
    QToolButton *queueButton() const { return m_queueButton; }
    QString queueHelpText() const;
    static QString queueHelpText(int running, int queued);
    QString toastText() const;
    bool isToastVisible() const;
    QDialog *queueSheet() const { return m_sheet; }

signals:
    // The queue's jobs changed: the form re-reads its counts and its busy projects.
    void queueChanged();

protected:
    // The form's error message; the toast shows exactly while it is not empty. The page calls
    // refreshToast() whenever its form says the message changed.
    virtual QString toastMessage() const = 0;
    void refreshToast();

    void buildToolbar(QWidget *content) override;
    void activeChanged(bool active) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refreshQueue();
    void placeToast();
    void updateSheet();
    void openHistoryFromSheet();

    IPAJobQueue &m_queue;
    std::function<void(const QUuid &, QWidget *)> m_openResign;
    QueueStatusIcon *m_queueIcon = nullptr;
    QToolButton *m_queueButton = nullptr;
    QPointer<ToastView> m_toast;
    QPointer<QDialog> m_sheet;
};
