#pragma once

#include "dependencymodel/ProjectDependency.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class AndroidNativeScanState;
class QVBoxLayout;

// The dependency screen's page that answers whether a module's native dependencies are ready
// for 16 KB memory pages, and with which NDK and plugin the project builds. It starts no scan:
// it shows what the scan state holds and redraws whenever the state changes.
class AndroidNativeOverview : public QWidget {
    Q_OBJECT
public:
    AndroidNativeOverview(AndroidNativeScanState &state, QList<ProjectDependency> dependencies,
                          std::function<void(const ProjectDependency &)> onSelect, QWidget *parent = nullptr);

    void setDependencies(QList<ProjectDependency> dependencies);

private:
    void rebuild();

    QPointer<AndroidNativeScanState> m_state;
    QList<ProjectDependency> m_dependencies;
    std::function<void(const ProjectDependency &)> m_onSelect;
    QVBoxLayout *m_cards = nullptr;
};

// One library row of the overview: the whole row is the button; it shows the dependency in the
// full list when pressed.
class NativeLibraryRowButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit NativeLibraryRowButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
