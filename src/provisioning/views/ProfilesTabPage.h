#pragma once

#include "platform/Timers.h"
#include "provisioning/ProfileSection.h"
#include "ui/ShellPage.h"

#include <QMap>

#include <functional>
#include <memory>
#include <optional>

class ProfileLibraryController;
class ProfileLibraryView;
class QAbstractButton;
class VeskLoadingIndicator;

// The Profiles tab: the installed-profile library and the developer-portal download section. A
// section's screen is built the first time it is chosen and kept; a switch hides the old one,
// shows the loading mark briefly and then the new one. Coming back from the download section
// reads the installed profiles again.
class ProfilesTabPage : public ShellPage {
    Q_OBJECT
public:
    // The section choice of the window's sub-menu bar, which the window keeps.
    struct SectionPort {
        std::function<ProfileSection()> chosen;
        // The section now on screen, which the window's title follows.
        std::function<void(ProfileSection)> show;
        // Calls changed, in receiver's thread, after every change of the choice.
        std::function<void(QObject *receiver, std::function<void()> changed)> observe;
    };
    // What the library screen asks of the iOS build form.
    struct FormPort {
        std::function<void()> reloadSigningAssets;
    };
    // The screen of the download section; none shows a line saying what will be there.
    using DownloadScreen = std::function<QWidget *(QWidget *parent)>;

    static constexpr int yieldMs = 16;
    static constexpr int settleMs = 150;

    explicit ProfilesTabPage(const PageContext &context);

    ProfileLibraryView *libraryView() const { return m_libraryView; }
    QWidget *sectionScreen(ProfileSection section) const { return m_screens.value(section); }
    std::optional<ProfileSection> shownSection() const { return m_shown; }
    ProfileSection activeSection() const { return m_active; }
    bool showsLoadingIndicator() const;
    QAbstractButton *refreshButton() const { return m_refresh; }

protected:
    void buildToolbar(QWidget *content) override;
    void activeChanged(bool active) override;

private:
    ProfileSection chosenSection() const;
    void startSwitch();
    void takeKeys(ProfileSection section);
    void mount(ProfileSection section);
    void apply();
    void refreshToolbar();

    ProfileLibraryController &m_library;
    SectionPort m_port;
    FormPort m_form;
    DownloadScreen m_download;
    std::shared_ptr<Timers> m_timers;
    std::shared_ptr<Timers::Call> m_pending;
    QMap<ProfileSection, QWidget *> m_screens;
    ProfileLibraryView *m_libraryView = nullptr;
    VeskLoadingIndicator *m_loading = nullptr;
    QAbstractButton *m_refresh = nullptr;
    ProfileSection m_local = ProfileSection::library; // the choice without a window around the page
    ProfileSection m_lastChosen = ProfileSection::library;
    std::optional<ProfileSection> m_shown;
    ProfileSection m_active = ProfileSection::library;
    ProfileSection m_lastShown = ProfileSection::library;
    bool m_libraryActive = false;
};
