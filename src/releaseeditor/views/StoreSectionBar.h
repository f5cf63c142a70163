#pragma once

#include "ui/VeskSelection.h"

#include <QList>
#include <QObject>

#include <functional>

class StoreReleaseNavigation;
struct StoreReleaseParts;

// The App Store tab's sub-menu: its six sections in the order of StoreReleaseNavigation::Section,
// each with its symbol and title, a dot where unapplied edits wait and on the reviews when some
// are new. The window's bar shows the items; this keeps the bar's choice and the controller's
// section the same, whichever of them changes.
class StoreSectionBar : public QObject {
    Q_OBJECT
public:
    // How the page reaches the window's bar.
    struct Port {
        // The section chosen in the bar, by position.
        std::function<int()> chosen;
        // Tells the bar which section the page shows.
        std::function<void(int)> show;
        // Calls changed whenever the bar's choice may have changed.
        std::function<void(QObject *receiver, std::function<void()> changed)> observe;
    };

    // The six items without markers, for the page table.
    static QList<VeskSubMenuBar::Item> plainItems();
    // The items with the editor's markers.
    static QList<VeskSubMenuBar::Item> items(const StoreReleaseParts &parts);

    StoreSectionBar(const StoreReleaseParts &parts, Port port, QObject *parent = nullptr);

private:
    void followBar();
    void followController();

    StoreReleaseNavigation &m_navigation;
    Port m_port;
    // The bar's choice last seen or set.
    int m_barChoice = -1;
};
