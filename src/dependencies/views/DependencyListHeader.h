#pragma once

#include "base/AppPlatform.h"
#include "dependencies/DependencyLookups.h"
#include "dependencymodel/ProjectDependency.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class DependencyController;
class QBoxLayout;
class VeskLabel;
class VeskOutlineButton;

// The library tab's header: its title and project line, the outcome of the last copy, README and
// update, the copy, lookup and rescan buttons, and under them the notice that look-ups could not
// reach the network. The outcomes and buttons stand beside the titles, or on a line of their own
// under them when the page is too narrow for both (large text in a small window), rather than
// pushing the buttons past the window's edge. It keeps the lookup counts it last took.
class DependencyListHeader : public QWidget {
public:
    // The room the page leaves on either side of its bars, the header's and its notice's included.
    static constexpr int sidePadding = 28;

    // The name the copied lists are titled with, and what the rescan button asks for.
    DependencyListHeader(AppPlatform platform, DependencyController &controller, std::function<QString()> exportTitle,
                         std::function<void()> rescan, QWidget *parent);

    // Draws the controller's state now, for the libraries the list shows.
    void refresh(const QList<ProjectDependency> &visible);

    VeskLabel *subtitle() const { return m_subtitle; }
    VeskLabel *message() const { return m_message; }
    VeskLabel *readmeMessage() const { return m_readmeMessage; }
    VeskLabel *copiedNotice() const { return m_copied; }
    VeskOutlineButton *lookupButton() const { return m_lookup; }
    // Hidden while no look-up failed so.
    QWidget *unreachableNotice() const { return m_unreachableHost; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void showLookupMenu(const QPoint &at);
    void refreshLookup(bool loading);

    AppPlatform m_platform;
    DependencyController &m_controller;
    std::function<QString()> m_exportTitle;
    std::function<void()> m_rescanRequest;

    QBoxLayout *m_layout = nullptr;
    QWidget *m_titles = nullptr;
    QWidget *m_buttons = nullptr;
    int m_stackedNeed = 0; // the width side by side needed when the header last stacked
    VeskLabel *m_subtitle = nullptr;
    VeskLabel *m_message = nullptr;
    VeskLabel *m_readmeMessage = nullptr;
    VeskLabel *m_copied = nullptr;
    VeskOutlineButton *m_copyMarkdown = nullptr;
    VeskOutlineButton *m_copyText = nullptr;
    VeskOutlineButton *m_lookup = nullptr;
    VeskOutlineButton *m_rescan = nullptr;
    QWidget *m_unreachableHost = nullptr;
    int m_unreachableShown = 0;
    // The lookup counts, taken again when the list or the answers changed: each walks every
    // library of the project, so a toast or a keystroke must not take them again.
    struct LookupCounts {
        QList<ProjectDependency> declared;
        QList<ProjectDependency> resolved;
        bool hasResolved = false;
        QHash<QString, DependencyLookups::LatestAnswer> latest;
        DependencyLookups::LookupTally tally;
    };
    std::optional<LookupCounts> m_lookupCounts;
};
