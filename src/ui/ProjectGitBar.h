#pragma once

#include "base/AppPlatform.h"

#include <QPointer>
#include <QWidget>

class GitStatusProviding;
class QComboBox;
class QStackedLayout;
class VeskLabel;
class FocusHighlight;
class PickerChrome;
class VeskLoadingIndicator;

// The chosen project as a clickable path (file name in bold, enclosing folder after it with the
// home folder as "~"), followed by a "찾아보기…" button. Both ask the screen to open its chooser.
class ProjectPathButton : public QWidget {
    Q_OBJECT
public:
    ProjectPathButton(const QString &path, const QString &placeholder, QWidget *parent = nullptr);
    void setPath(const QString &path);
    QString path() const { return m_path; }
    // What the button shows: the name and the folder text (empty name: the placeholder is shown).
    QString shownName() const;
    QString shownFolder() const;
    QWidget *pathArea() const { return m_area; }

signals:
    void activated();

private:
    void refresh();

    QString m_path;
    QString m_placeholder;
    QWidget *m_area;
    VeskLabel *m_name;
    VeskLabel *m_folder;
};

// The header of the build forms: the project path and, next to it, the project's Git state with a
// branch menu, change marks and a refresh button. The bar never runs git itself: it reads the
// model's state and forwards refreshes and branch switches to it.
class ProjectGitBar : public QWidget {
    Q_OBJECT
public:
    enum class StatusArea { noProject, loading, branchRow, notRepository };

    ProjectGitBar(GitStatusProviding *model, QWidget *parent = nullptr);

    void setBuildInProgress(bool running);
    void setProjectPath(const QString &path);
    void setHighlightsPath(bool highlight);

    StatusArea statusArea() const { return m_area; }
    ProjectPathButton *pathButton() const { return m_path; }
    QComboBox *branchMenu() const { return m_menu; }
    QWidget *refreshButton() const { return m_refresh; }
    QString branchRowHelp() const;
    // Marks shown in the branch row now: "detached", the head hash, "변경됨".
    QStringList visibleMarks() const;

signals:
    void chooseProject();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    QPointer<GitStatusProviding> m_model;
    bool m_buildInProgress = false;
    StatusArea m_area = StatusArea::noProject;
    ProjectPathButton *m_path;
    FocusHighlight *m_highlight;
    QStackedLayout *m_status;
    QWidget *m_branchRow;
    QComboBox *m_menu;
    PickerChrome *m_chrome;
    VeskLabel *m_detached;
    VeskLabel *m_head;
    VeskLabel *m_dirty;
    VeskLoadingIndicator *m_spinner;
    QWidget *m_refresh;
    bool m_updatingMenu = false;
};

// The card that asks a user without a project to choose one first, with the three first steps
// for iOS or Android and the choose button (Ctrl+O / ⌘O).
class ProjectGuideCard : public QWidget {
    Q_OBJECT
public:
    explicit ProjectGuideCard(AppPlatform platform, QWidget *parent = nullptr);

signals:
    void chooseProject();

protected:
    void paintEvent(QPaintEvent *event) override;
};
