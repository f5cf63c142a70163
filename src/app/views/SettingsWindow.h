#pragma once

#include <QWidget>

class AppUpdater;
class Defaults;
class QCheckBox;
class QComboBox;
class QLabel;
class QAbstractButton;
class VeskNotice;
class QSpinBox;
class QScrollArea;
class QTabWidget;

// The settings window: one "일반" tab with the text size, the Google Play minimum targetSdk, the
// feedback shortcut, the app-update section and the news toggle. Every control writes its
// setting at once; there is no apply button.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    SettingsWindow(Defaults &defaults, AppUpdater &updater, QWidget *parent = nullptr);

    QComboBox *textSizePicker() const { return m_textSize; }
    QSpinBox *playMinimumStepper() const { return m_playMinimum; }
    QCheckBox *newsToggle() const { return m_news; }
    QCheckBox *automaticUpdatesToggle() const { return m_autoUpdate; }
    QAbstractButton *updateCheckButton() const { return m_checkButton; }
    QAbstractButton *feedbackButton() const { return m_feedback; }
    QWidget *updateNotice() const { return m_notice; }
    // Shown after a change the settings could not write.
    QWidget *unsavedNotice() const;
    QLabel *versionLabel() const { return m_version; }
    QLabel *playMinimumTitle() const { return m_playTitle; }
    // The form's scroll area: it scrolls only on a screen too short for the whole form.
    QScrollArea *formScroll() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void refresh();
    void fitToContent();
    // The notice follows whether what the window wrote is on disk: the choices are written
    // behind, and a write that fails says so here once the disk has refused it.
    void showUnsaved();

    Defaults &m_defaults;
    AppUpdater &m_updater;
    QTabWidget *m_tabs = nullptr;
    QScrollArea *m_scroll = nullptr;
    QComboBox *m_textSize = nullptr;
    QSpinBox *m_playMinimum = nullptr;
    QLabel *m_playTitle = nullptr;
    QCheckBox *m_news = nullptr;
    QCheckBox *m_autoUpdate = nullptr;
    QAbstractButton *m_checkButton = nullptr;
    QAbstractButton *m_feedback = nullptr;
    QWidget *m_notice = nullptr;
    VeskNotice *m_unsaved = nullptr;
    QLabel *m_version = nullptr;
    bool m_fitting = false;
};
