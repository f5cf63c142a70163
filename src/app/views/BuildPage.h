#pragma once

#include "app/views/ShellPage.h"

#include <QPointer>

class APKExportFormView;
class AppContext;
#include <QDialog>
class QLabel;
class QToolButton;
class QueueStatusIcon;
class ToastView;
class ExportFormView;

// The build page of a workspace: the build form, the queue button with its status icon (Ctrl+L),
// the language menu, an error toast at the top and the job-queue sheet. The iOS page hosts the
// export form and ties the form's scheme and version fields to the form's actions; the Android
// page hosts the Android build form, whose tool sections read the toolchain again each time the
// tab becomes active.
class BuildPage : public ShellPage {
    Q_OBJECT
public:
    BuildPage(AppContext &context, AppPlatform platform, SwitchPlatform switchPlatform, QWidget *parent = nullptr);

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
    void refreshQueue();
    void refreshToast();
    void placeToast();
    void updateSheet();
    void openHistoryFromSheet();

    AppContext &m_context;
    QueueStatusIcon *m_queueIcon = nullptr;
    QToolButton *m_queueButton = nullptr;
    QPointer<ToastView> m_toast;
    QPointer<QDialog> m_sheet;
    APKExportFormView *m_apkForm = nullptr;
    ExportFormView *m_exportForm = nullptr;
};
