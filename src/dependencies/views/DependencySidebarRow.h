#pragma once

#include "dependencies/DependencySidebar.h"

#include <QWidget>

class VeskLabel;

// One entry of the library screen's sidebar: an optional section heading, the icon, title and
// count or status mark, a subtitle that wraps, and a closing divider after the top entries.
class DependencySidebarRow : public QWidget {
    Q_OBJECT
public:
    DependencySidebarRow(const DependencySidebarEntry &entry, bool selected, bool closesTop, QWidget *parent = nullptr);

    // The number at the right end: the count of a neutral entry other than the native one.
    static std::optional<qint64> shownCount(const DependencySidebarEntry &entry);
    // Whether the divider that ends the top entries follows this entry.
    static bool closesTopEntries(const DependencySidebarEntry &entry, AppPlatform platform);

    bool isSelected() const { return m_selected; }
    VeskLabel *title() const { return m_title; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

private:
    QWidget *m_main = nullptr;
    VeskLabel *m_title = nullptr;
    bool m_selected = false;
};
