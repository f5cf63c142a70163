#pragma once

#include "dependencymodel/ProjectDependency.h"

#include <QList>
#include <QWidget>

#include <optional>

class DependencyController;
class VeskLabel;
class VeskOutlineButton;

// Over the table while the sidebar's choice is a folder of the project: the folder's name with
// the button that makes or edits its README, and under them what the README says.
class DependencyFolderBar : public QWidget {
public:
    DependencyFolderBar(DependencyController &controller, QWidget *parent);

    // Shows the folder at path (empty: the remote libraries, which have no folder to keep a note
    // in) under the name given, with the libraries listed in it; none hides the bar.
    void showFolder(const std::optional<QString> &path, const QString &name, const QList<ProjectDependency> &shown);

    VeskOutlineButton *readmeButton() const { return m_readme; }
    QWidget *summary() const { return m_summaryHost; }

private:
    DependencyController &m_controller;
    VeskLabel *m_name;
    VeskOutlineButton *m_readme;
    QWidget *m_summaryHost;
};
