#pragma once

#include "base/AppPlatform.h"
#include "releaseform/FormFocusTarget.h"
#include "ui/KeysAcrossRebuild.h"

#include <QWidget>

#include <functional>
#include <optional>

class FormStatusBox;
class GitStatusProviding;
class ProjectGitBar;
class ProjectGuideCard;
class QScrollArea;
class QVBoxLayout;
class VeskFilledButton;
class VeskLabel;

// What the pages of both build forms share: one redraw of header, sidebar and step panel per turn
// of the event loop, and a first look at a page without a project that points at where to
// choose one.
class ReleaseFormPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int firstFlashDelayMs = 400;
    // Asks for a folder; an empty answer means none was chosen.
    using FolderChooser = std::function<QString(const QString &caption, const QString &start)>;

    explicit ReleaseFormPage(QWidget *parent = nullptr);

    // Replaces the file dialog (tests).
    void setFolderChooser(FolderChooser chooser) { m_chooser = std::move(chooser); }

    // Runs the redraw a change scheduled, now (tests).
    void refreshNow();
    // The two columns: the step sidebar and the panel of the chosen step.
    QScrollArea *sideScroll() const { return m_sideScroll; }
    QScrollArea *mainScroll() const { return m_mainScroll; }
    // Queues the build, or points at the form's first problem.
    virtual void startBuild() = 0;
    // Asks for the project folder and opens it.
    virtual void chooseProject() = 0;
    // Scrolls to the field of target, switching steps first when it lies on another one.
    virtual void reveal(std::optional<FormFocusTarget> target) = 0;

protected:
    struct Frame {
        AppPlatform platform = AppPlatform::ios;
        QString title;
        QString subtitle;
        QString buildTitle;
        QString buildSymbol;
        GitStatusProviding *git = nullptr;
        std::function<void()> openQueue;
    };
    // Lays the page out: the title row with the build button (also Ctrl+Return) and the status
    // box, the guide card and the Git bar, then the step sidebar beside the step panel, each in a
    // scroll area of its own.
    void buildFrame(const Frame &frame);
    // Asks for a folder, starting at current or, without one, at home; empty when none was chosen.
    QString askFolder(const QString &caption, const QString &current) const;

    void showEvent(QShowEvent *event) override;
    // Never redraws inside the handler of a control the redraw replaces.
    void scheduleRefresh();
    // The jobs changed: the header is drawn anew, and the steps and the panel only where they
    // read the jobs or changed. A running build changes its jobs many times, and each panel made
    // anew under the keys told a screen reader a focus change on a copy of the same control.
    void scheduleQueueRefresh();
    // The look or the text size changed: everything is made anew, the steps too.
    void scheduleRestyle() {
        m_restyled = true;
        scheduleRefresh();
    }
    // Whether the step now shown reads the jobs (a tool that waits while its project builds).
    virtual bool panelReadsQueue() const { return true; }
    // Inside a redraw: a step list that would come out the same stays, unless the look changed.
    bool stepsMayStay() const { return m_stepsMayStay; }
    // Called by rebuildSidebar just before the old step list goes: takes the keys off it, noting
    // the step they were on, for the redraw to put them on the same step in the new one.
    void leaveSteps();
    bool isRefreshScheduled() const { return m_refreshScheduled; }
    // The next redraw shows another section: it opens at its top, with its heading, not at the
    // offset the previous section was scrolled to.
    void scrollToTopOnNextRefresh() { m_scrollToTop = true; }
    // Runs action after delayMs unless the page is gone by then.
    virtual void later(int delayMs, std::function<void()> action) = 0;
    virtual bool hasProject() const = 0;
    virtual void refreshHeader() = 0;
    virtual void rebuildSidebar() = 0;
    virtual void rebuildPanel() = 0;
    // Draws the step sidebar alone anew (its summaries changed), keeping the keys on their step
    // and the steps in their place in the Tab order.
    void refreshSteps();

    VeskLabel *m_title = nullptr;
    VeskFilledButton *m_buildButton = nullptr;
    FormStatusBox *m_statusChip = nullptr;
    ProjectGuideCard *m_guide = nullptr;
    ProjectGitBar *m_gitBar = nullptr;
    QScrollArea *m_sideScroll = nullptr;
    QScrollArea *m_mainScroll = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;

private:
    void orderTabs();
    void landOnSteps();

    QWidget *m_header = nullptr;
    FolderChooser m_chooser;
    bool m_refreshScheduled = false;
    bool m_wholeRefresh = false;
    bool m_stepsMayStay = false;
    bool m_restyled = false;
    std::optional<KeysAcrossRebuild> m_stepKeys;
    bool m_scrollToTop = false;
    bool m_firstShown = false;
};
