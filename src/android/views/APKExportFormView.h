#pragma once

#include "android/APKPlayField.h"
#include "android/views/APKFormSections.h"
#include "android/views/APKFormTexts.h"
#include "jobspec/APKJobSpec.h"
#include "releaseform/FormFocusTarget.h"
#include "releaseform/views/FormStatusBox.h"
#include "releaseform/views/ReleaseFormPage.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class APKFormController;
class AndroidToolsController;
class AndroidToolsNeighbours;
class FocusHighlight;
class ProjectGitBar;
class ProjectGuideCard;
class QScrollArea;
class QVBoxLayout;
class VeskFilledButton;

// The page of the Android build tab: the header (title, build button, status box), the project's
// Git bar, the sidebar of four export steps and four tool pages, and the chosen section. The form
// holds every value; the page keeps the chosen section (stored), the field it flashes and the
// keyboard focus. The build button (Ctrl+Return) queues one job per selected variant; a refused
// build points at its first problem. Delayed steps run on timers the page owns, so none runs
// after the page is gone.
class APKExportFormView : public ReleaseFormPage {
    Q_OBJECT
public:
    using Section = APKFormSections::Section;
    using PlayField = APKPlayField;

    struct QueuePort {
        // Queues a job and returns its identity.
        std::function<QUuid(const APKJobSpec &)> enqueue;
        // How many of these jobs have failed.
        std::function<int(const QList<QUuid> &jobs)> failedJobs;
        std::function<int()> runningJobs;
        std::function<int()> queuedJobs;
        std::function<void()> openQueue;
    };
    // Asks the user for a folder; empty when cancelled.
    // Asks the user for a key file; empty when cancelled.
    using FileChooser = std::function<QString(const QString &caption)>;

    static inline const QString sectionKey = QStringLiteral("Dovenrik.apk.section");
    static constexpr int highlightMs = 2200;
    static constexpr int focusDelayMs = 350;

    APKExportFormView(APKFormController &form, AndroidToolsController &tools, AndroidToolsNeighbours &neighbours,
                      QueuePort queue, QWidget *parent = nullptr);

    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }

    // ---- actions ----------------------------------------------------------------------------
    void startBuild() override;
    void chooseProject() override;
    void chooseOutputFolder();
    void selectSection(Section section);
    // Shows a field: its section, a scroll to it and a 2.2 s highlight.
    void reveal(std::optional<FormFocusTarget> target) override;
    // The queue changed: the status box follows it.
    void queueChanged();
    // The tab came on screen: the tool pages read the toolchain again.
    void tabActivated();

    // ---- what the page shows ----------------------------------------------------------------
    Section section() const;
    APKFormTexts::HeaderState headerState() const;
    APKFormSections::FormFacts formFacts() const;
    std::optional<FormFocusTarget> highlightedField() const { return m_highlighted; }
    std::optional<PlayField> highlightedPlayField() const { return m_highlightedPlay; }

    VeskFilledButton *buildButton() const { return m_buildButton; }
    QWidget *statusBox() const { return m_statusChip; }
    ProjectGitBar *gitBar() const { return m_gitBar; }
    QWidget *panel() const { return m_panel; }
    QWidget *sidebar() const { return m_sidebar; }
    // The widget a target scrolls to in the section on screen, or none.
    QWidget *anchor(FormFocusTarget target) const { return m_anchors.value(target); }
    const QList<FocusHighlight *> &rings() const { return m_rings; }

private:
    bool hasProject() const override;
    bool panelReadsQueue() const override;
    void refreshHeader() override;
    void rebuildSidebar() override;
    void rebuildPanel() override;
    void later(int delayMs, std::function<void()> action) override;
    void ring(QWidget *target);
    QWidget *sectionContent(Section section);
    QWidget *projectSection();
    QWidget *environmentSection();
    QWidget *releaseSection();
    QWidget *playSection();
    QWidget *toolSection(Section section);

    APKFormController &m_form;
    AndroidToolsController &m_tools;
    AndroidToolsNeighbours &m_neighbours;
    QueuePort m_queue;
    // The jobs the last build started, so the page can say when they fail.
    QList<QUuid> m_startedJobs;
    FileChooser m_fileChooser;
    std::optional<FormFocusTarget> m_highlighted;
    std::optional<PlayField> m_highlightedPlay;
    bool m_playShown = false;
    bool m_toolsWorking = false;

    QWidget *m_sidebar = nullptr;
    QPointer<QWidget> m_panel;
    QHash<FormFocusTarget, QPointer<QWidget>> m_anchors;
    QPointer<QWidget> m_playPanel;
    QList<QPointer<QWidget>> m_ringTargets;
    QList<FocusHighlight *> m_rings;
};
