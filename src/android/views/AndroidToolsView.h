#pragma once

#include "android/AndroidToolsController.h"
#include "ui/VeskDialog.h"

#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class APKFormController;
class AndroidToolsNeighbours;
class DeskPanel;
class QBoxLayout;
class QScrollArea;
class QVBoxLayout;


// The Android tools tab: the versions the chosen project uses, Gradle (wrapper, installations,
// daemons, cache), the Android SDK, the bundletool jar, the project's build folders and the tools
// log. It shows the tools controller's state for the project of the Android build form and calls
// the controller's actions; the two clean-ups ask first. One section at a time inside the build
// form's sections, or all of them as a page of their own.
class AndroidToolsView : public QWidget {
    Q_OBJECT
public:
    enum class Section { versions, gradle, sdk, cleanup, log };
    static QString rawValue(Section section);
    static std::optional<Section> sectionFromRawValue(const QString &raw);

    AndroidToolsView(AndroidToolsController &tools, APKFormController &form, AndroidToolsNeighbours &neighbours,
                     std::optional<Section> section = std::nullopt, QWidget *parent = nullptr);

    // Reads the toolchain for the form's project and checks the bundletool jar again; the host
    // calls it when the tab holding the view becomes active.
    void reloadTab();
    static void reload(AndroidToolsController &tools, const APKFormController &form);
    // Reads what was never read for the form's project and module; a view calls it when it
    // comes on screen, so a section opened after the tab became active loads too.
    static void ensureLoaded(AndroidToolsController &tools, const APKFormController &form);

    bool isBuildingThisProject() const;
    bool cleanTargetsMatchProject() const;
    QStringList protectedOutputFolders() const;
    QString buildFolderCleanMessage() const;

    // The two confirmations (the clean-up buttons open them); the open one, if any.
    void confirmCacheClean();
    void confirmBuildFolderClean();
    VeskDialog *openDialog() const { return m_dialog; }

    // The whole page's scroll area; nullptr when the view shows one section.
    QScrollArea *scrollArea() const { return m_scroll; }

    // Rebuilds at once instead of at the next turn of the event loop (tests, renders).
    void redrawNow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void arrangePair();
    void scheduleRedraw();
    void redraw();
    QWidget *buildPage();
    QWidget *header();
    void fillVersions(QVBoxLayout *layout);
    void fillGradle(QVBoxLayout *layout);
    void fillSDK(QVBoxLayout *layout);
    void fillBundletool(QVBoxLayout *layout);
    void fillCleanup(QVBoxLayout *layout);
    void fillLog(QVBoxLayout *layout);
    void updateBundletoolCheckButton();

    AndroidToolsController &m_tools;
    APKFormController &m_form;
    AndroidToolsNeighbours &m_neighbours;
    std::optional<Section> m_section;

    struct Area {
        QVBoxLayout *layout = nullptr;
        void (AndroidToolsView::*fill)(QVBoxLayout *) = nullptr;
    };
    QList<Area> m_areas;
    QWidget *m_headerArea = nullptr;
    QBoxLayout *m_pair = nullptr;
    QPointer<QScrollArea> m_scroll;
    QVBoxLayout *m_headerLayout = nullptr;
    QPointer<QWidget> m_bundletoolCheck;
    QPointer<VeskDialog> m_dialog;
    QTimer m_redraw;
};
