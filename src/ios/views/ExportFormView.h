#pragma once

#include "ios/IPAFormOTA.h"
#include "ios/views/IPAFormSections.h"
#include "jobspec/IPAJobSpec.h"
#include "kit/VeskPalette.h"
#include "platform/ResultGuard.h"
#include "releaseform/FormFocusTarget.h"
#include "releaseform/views/FormStatusBox.h"
#include "releaseform/views/ReleaseFormPage.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class IPAFormController;
class FocusHighlight;
class ProjectGitBar;
class ProjectGuideCard;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class VeskFilledButton;
class VeskLabel;

// The page of the iOS build tab: a header (title, build button, status box), the project's Git
// bar, the four-step sidebar and the panel of the chosen step. All form state is the form's; the
// page keeps only the chosen step (stored), the field it flashes and the keyboard focus. The build
// button (Ctrl+Return) turns the form into a job; a refused build points at its first problem.
//
// The page never touches the job queue itself: its owner hands it the few things it needs.
class ExportFormView : public ReleaseFormPage {
    Q_OBJECT
public:
    using Section = IPAFormSections::Section;

    struct QueuePort {
        // Queues a job and returns its identity.
        std::function<QUuid(const IPAJobSpec &)> enqueue;
        // How many of these jobs have failed.
        std::function<int(const QList<QUuid> &jobs)> failedJobs;
        std::function<int()> runningJobs;
        std::function<int()> queuedJobs;
        // Whether a running job builds this project file.
        std::function<bool(const QString &projectFile)> isBuilding;
        std::function<void()> openQueue;
    };
    // Asks the user for a folder (or a project package); empty when cancelled.

    static inline const QString sectionKey = QStringLiteral("Dovenrik.ipa.section");
    static constexpr int highlightMs = 2200;
    static constexpr int focusDelayMs = 350;

    ExportFormView(IPAFormController &form, QueuePort queue, QWidget *parent = nullptr);


    // ---- actions ----------------------------------------------------------------------------
    void startBuild() override;
    void chooseProject() override;
    void chooseOutputFolder();
    void selectSection(Section section);
    // Shows a field: its step, a scroll to it and a 2.2 s highlight.
    void reveal(std::optional<FormFocusTarget> target) override;
    // The tab came on screen: the App Store Connect key is checked again.
    void tabActivated();
    // The queue changed: the status box follows it.
    void queueChanged();

    // ---- what the page shows ----------------------------------------------------------------
    Section section() const;
    std::optional<Section> problemSection() const;
    QString buildButtonHelp() const;
    QString sectionSummary(Section section) const;
    QString statusTitle() const;
    QString statusDetail() const;
    VeskColor statusDotColor() const;
    bool isSwitchingBranch() const;
    bool isProjectBuilding() const;
    std::optional<FormFocusTarget> highlightedField() const { return m_highlighted; }

    VeskFilledButton *buildButton() const { return m_buildButton; }
    ProjectGitBar *gitBar() const { return m_gitBar; }
    QWidget *panel() const { return m_panel; }
    QWidget *sidebar() const { return m_sidebar; }
    // The widget a target scrolls to in the panel on screen, or none.
    QWidget *anchor(FormFocusTarget target) const { return m_anchors.value(target); }
    // The rings drawn now around the fields the page points at.
    const QList<FocusHighlight *> &rings() const { return m_rings; }
    QWidget *appStoreKeyRow() const { return m_appStoreKeyRow; }

private:
    bool hasProject() const override;
    bool panelReadsQueue() const override { return false; }
    void refreshHeader() override;
    void rebuildSidebar() override;
    void rebuildPanel() override;
    void later(int delayMs, std::function<void()> action) override;
    // Rings the field while the page points at it; made once the panel is on the page.
    void ring(QWidget *target, bool on);

    QWidget *projectPanel();
    QWidget *signingPanel();
    QWidget *signingSection();
    QWidget *optionsPanel();
    QWidget *releasePanels();
    QWidget *profileRow(const QString &bundleID, int index);
    QWidget *otaCell(IPAFormOTA::OTAField field, std::optional<IPAFormOTA::OTAField> invalid);
    QWidget *keyStatusRow();
    bool isProfileRowFlagged(const QString &bundleID) const;
    void focusOTAField();
    QString artifactNamePreview() const;

    // Jobs the last build of this page started that have failed.
    int failedJobs() const;

    IPAFormController &m_form;
    QueuePort m_queue;
    // The jobs the last build started, so the page can say when they fail.
    QList<QUuid> m_startedJobs;
    std::optional<FormFocusTarget> m_highlighted;
    Generation m_highlightGeneration;

    QWidget *m_sidebar = nullptr;
    QPointer<QWidget> m_panel;
    QHash<FormFocusTarget, QPointer<QWidget>> m_anchors;
    QMap<IPAFormOTA::OTAField, QPointer<QLineEdit>> m_otaEdits;
    QPointer<QWidget> m_appStoreKeyRow;
    QList<QPointer<QWidget>> m_ringTargets;
    QList<FocusHighlight *> m_rings;
};
