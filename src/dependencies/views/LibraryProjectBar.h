#pragma once

#include "base/AppPlatform.h"
#include "dependencies/LibraryTarget.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class BusyGate;
class LibraryProjectController;
class ProjectPathButton;
class QHBoxLayout;
class QVBoxLayout;

// The line above the library that says which project it looks at: the path with its browse
// button, whether that is the app-build form's project or the library's own pick, and the own
// pick's scheme or module, flavour and build type. Every change goes through the controller;
// the bar is drawn again from the target the screen resolves. While a write into the project runs,
// every choice waits and says why.
class LibraryProjectBar : public QWidget {
    Q_OBJECT
public:
    LibraryProjectBar(AppPlatform platform, LibraryProjectController &projects, const BusyGate &writes,
                      QWidget *parent = nullptr);

    enum class SourceSign { none, useAppBuildButton, sameAsAppBuildTag };
    static QString shownPath(AppPlatform platform, const LibraryTarget &target);
    static SourceSign sourceSign(AppPlatform platform, const LibraryTarget &target);
    // The line that stands for the details while the library follows the form.
    static QString formSummary(AppPlatform platform, const LibraryTarget &target);
    static QString buildTypeHelp(const QString &javaHome);

    void setTarget(const LibraryTarget &target);
    // The choices follow the write gate again: call it when a write starts or ends.
    void refreshWaiting();
    ProjectPathButton *pathButton() const { return m_path; }
    // Whether the details stand on a line of their own under the path.
    bool detailsWrapped() const { return m_wrapped; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addDetails(const LibraryTarget &target);
    void choose();
    void placeDetails();
    // Makes the control one of the choices that wait for a write.
    void waits(QWidget *control, bool allowed, const QString &tooltip);

    AppPlatform m_platform;
    LibraryProjectController &m_projects;
    const BusyGate &m_writes;
    struct Choice {
        QPointer<QWidget> control;
        bool allowed;
        QString tooltip;
    };
    QList<Choice> m_choices;
    LibraryTarget m_target;
    QWidget *m_row = nullptr;
    QHBoxLayout *m_line = nullptr;
    QVBoxLayout *m_rowColumn = nullptr;
    QWidget *m_detailsHost = nullptr;
    bool m_wrapped = false;
    int m_wrapRoom = 0;
    bool m_placementAsked = false;
    QHBoxLayout *m_details = nullptr;
    ProjectPathButton *m_path = nullptr;
    QWidget *m_error = nullptr;
    QVBoxLayout *m_column = nullptr;
};
