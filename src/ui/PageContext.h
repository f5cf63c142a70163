#pragma once

#include "base/AppPlatform.h"
#include "base/RootTab.h"
#include "ui/VeskSelection.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

class QWidget;
class ShellPage;

// The long-lived objects a screen may reach, looked up by their type: the controllers and the
// ports the composition root plugs in. A screen names what it needs without including the root,
// as a Qt Creator plug-in asks the plug-in manager's object pool for an interface.
class PageServices {
public:
    // An object that lives longer than every page, owned elsewhere.
    template <class T>
    void add(T &object) {
        m_entries.insert_or_assign(std::type_index(typeid(T)), Entry{&object, {}});
    }
    // A small value (a port of functions), kept here.
    template <class T>
    void keep(T value) {
        auto held = std::make_shared<T>(std::move(value));
        T *object = held.get();
        m_entries.insert_or_assign(std::type_index(typeid(T)), Entry{object, std::move(held)});
    }

    template <class T>
    T *find() const {
        const auto it = m_entries.find(std::type_index(typeid(T)));
        return it == m_entries.end() ? nullptr : static_cast<T *>(it->second.object);
    }
    // A screen that asks for something the root never registered is a programming error, found
    // the first time the page is built (the page-table test builds every page).
    template <class T>
    T &get() const {
        T *object = find<T>();
        if (!object)
            qFatal("No page service of type %s is registered", typeid(T).name());
        return *object;
    }

private:
    struct Entry {
        void *object = nullptr;
        std::shared_ptr<void> held;
    };
    std::unordered_map<std::type_index, Entry> m_entries;
};

// What a page is built with. The tab environment (active or not, window title, the room the tab
// bar takes) and the text scale change after the page is built, so the page reads them from its
// ShellPage base and the kit settings, not from here.
struct PageContext {
    // The page's own heading and window title.
    QString title;
    AppPlatform platform = AppPlatform::ios;
    // Switches the window to a platform; the page hands it to its platform switcher.
    std::function<void(AppPlatform)> switchPlatform;
    QWidget *parent = nullptr;
    // Adds the display-language and appearance menus that end a page's toolbar.
    std::function<void(QWidget *toolbar)> addDisplayMenus;
    const PageServices *services = nullptr;

    template <class T>
    T &service() const {
        if (!services)
            qFatal("A page asked for a service outside the main window");
        return services->get<T>();
    }
};

// One row of the main window's page table: the screen the tab of one platform shows.
struct PageEntry {
    using Factory = std::function<ShellPage *(const PageContext &context)>;
    using SubMenu = std::function<QList<VeskSubMenuBar::Item>()>;

    RootTab tab = RootTab::build;
    AppPlatform platform = AppPlatform::ios;
    Factory create;
    // The items of the tab's own sub-menu bar, for a tab that has sections; none for the others.
    SubMenu subMenu = {};
};

// The factory of a page class built from its context alone.
template <class Page>
ShellPage *makePage(const PageContext &context) {
    return new Page(context);
}
