#pragma once

#include "dependencies/LibraryTarget.h"

#include <QWidget>

#include <functional>

class DependencyController;
class VeskCapsuleTabs;
class VeskFilledButton;
class VeskLabel;
class VeskLoadingIndicator;
class VeskOutlineButton;
class VeskSelectableText;

// The Android library's Gradle run: whether the list shows the declared dependencies or the last
// run's resolved tree, the run of the module's dependencies task with the configuration it asks
// for, and the run's status line. A run needs a Gradle root, a module and a JDK, and never starts
// while a build of the same project runs.
class GradleRunPanel : public QWidget {
    Q_OBJECT
public:
    GradleRunPanel(DependencyController &controller, std::function<LibraryTarget()> target,
                   std::function<bool(const LibraryTarget &)> isBuilding, QWidget *parent = nullptr);

    // Reads the controller, the target and the builds again.
    void refresh();

    VeskCapsuleTabs *source() const { return m_source; }
    VeskFilledButton *runButton() const { return m_run; }
    VeskOutlineButton *cancelButton() const { return m_cancel; }
    VeskLabel *configurationLabel() const { return m_configuration; }
    VeskSelectableText *status() const { return m_status; }

private:
    void start();

    DependencyController &m_controller;
    std::function<LibraryTarget()> m_target;
    std::function<bool(const LibraryTarget &)> m_isBuilding;
    VeskCapsuleTabs *m_source;
    VeskFilledButton *m_run;
    VeskLoadingIndicator *m_running;
    VeskOutlineButton *m_cancel;
    VeskLabel *m_configuration;
    VeskSelectableText *m_status;
};
