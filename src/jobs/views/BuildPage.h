#pragma once

#include "ui/ShellPage.h"

#include <QPointer>

#include <functional>

class APKExportFormView;
class ExportFormView;
class IPAJobQueue;
class QDialog;
class QToolButton;
class QueueStatusIcon;
class ReleaseFormModel;
class ToastView;

// The build page of a workspace: the build form, the queue button with its status icon (Ctrl+L),
// the language menu, an error toast at the top and the job-queue sheet. The iOS page hosts the
// export form and ties the form's scheme and version fields to the form's actions; the Android
// page hosts the Android build form, whose tool sections read the toolchain again each time the
// tab becomes active. Each form starts reading the machine and its stored project once the page
// is first on screen, after that frame is drawn. Both forms reach the queue only through their ports. The page lives with
// the queue because it is where the forms of both platforms and the queue meet.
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
    // The Android build form (none on the iOS page).
    APKExportFormView *apkForm() const { return m_apkForm; }
    // The iOS export form (none on the Android page).
    ExportFormView *exportForm() const { return m_exportForm; }

protected:
    void buildToolbar(QWidget *content) override;
    void activeChanged(bool active) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void formShown();
    void refreshQueue();
    void refreshToast();
    void placeToast();
    void updateSheet();
    void openHistoryFromSheet();

    IPAJobQueue &m_queue;
    std::function<void(const QUuid &, QWidget *)> m_openResign;
    // The form of the page's platform; it holds the error message the toast shows.
    ReleaseFormModel *m_form = nullptr;
    QueueStatusIcon *m_queueIcon = nullptr;
    QToolButton *m_queueButton = nullptr;
    QPointer<ToastView> m_toast;
    QPointer<QDialog> m_sheet;
    APKExportFormView *m_apkForm = nullptr;
    ExportFormView *m_exportForm = nullptr;
    std::function<void()> m_startForm;
    bool m_formStarted = false;
};
