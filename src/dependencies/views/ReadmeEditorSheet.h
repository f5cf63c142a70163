#pragma once

#include "dependencies/DependencyReadme.h"

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QStackedWidget;
class QVBoxLayout;
class VeskButtonBase;
class VeskCapsuleTabs;
class VeskLabel;

// The README vendor note of one library folder, created or edited: the text, a preview of how
// the list will read it, the format it follows, and the file shown in the file manager. Every
// way out that is not a save (cancel, Escape, the window's close) cancels, so the editor never
// stays open behind a closed sheet.
class ReadmeEditorSheet : public QDialog {
    Q_OBJECT
public:
    ReadmeEditorSheet(const DependencyReadme::ReadmeEditor &editor, const QString &folderDisplayName,
                      std::function<void(const QString &)> save, std::function<void()> cancel,
                      QWidget *parent = nullptr);

    VeskLabel *title() const { return m_title; }
    QPlainTextEdit *editor() const { return m_text; }
    VeskCapsuleTabs *modeTabs() const { return m_mode; }
    VeskButtonBase *saveButton() const { return m_save; }
    VeskButtonBase *revealButton() const { return m_reveal; }
    VeskButtonBase *cancelButton() const { return m_cancel; }
    // The preview of the text as it stands, drawn when the preview is chosen.
    QWidget *preview() const { return m_preview; }
    void showPreview(bool shown);

    // Cancels the editor, then closes.
    void reject() override;
    // Closes without a word to the editor: the controller closed it already (after a save).
    void dismiss();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildPreview();

    DependencyReadme::ReadmeEditor m_editor;
    std::function<void(const QString &)> m_onSave;
    std::function<void()> m_onCancel;
    VeskLabel *m_title;
    VeskCapsuleTabs *m_mode;
    QStackedWidget *m_body;
    QPlainTextEdit *m_text;
    QWidget *m_preview;
    QVBoxLayout *m_previewRows;
    VeskButtonBase *m_reveal = nullptr;
    VeskButtonBase *m_cancel;
    VeskButtonBase *m_save;
    bool m_cancelled = false;
};
