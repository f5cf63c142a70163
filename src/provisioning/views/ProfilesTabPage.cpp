#include "provisioning/views/ProfilesTabPage.h"

#include "provisioning/ProfileLibraryController.h"
#include "provisioning/views/ProfileLibraryView.h"
#include "ui/KeysAcrossRebuild.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>

using namespace std::chrono_literals;

ProfilesTabPage::ProfilesTabPage(const PageContext &context)
    : ShellPage(context), m_library(context.service<ProfileLibraryController>()) {
    if (context.services) {
        if (const SectionPort *port = context.services->find<SectionPort>())
            m_port = *port;
        if (const FormPort *form = context.services->find<FormPort>())
            m_form = *form;
        if (const DownloadScreen *download = context.services->find<DownloadScreen>())
            m_download = *download;
        if (const auto *timers = context.services->find<std::shared_ptr<Timers>>())
            m_timers = *timers;
    }
    if (!m_timers)
        m_timers = Timers::system();
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_loading = new VeskLoadingIndicator(std::nullopt, 60.0, VeskLoadingIndicator::ControlSize::regular, this);
    m_loading->setAttribute(Qt::WA_TransparentForMouseEvents);
    VeskStyle::markLayer(m_loading);
    layout->addWidget(m_loading, 0, 0, Qt::AlignCenter);
    const ProfileSection first = chosenSection();
    mount(first);
    m_shown = first;
    m_active = first;
    m_lastShown = first;
    m_lastChosen = first;
    // The window tells of every change of its navigation; only a new choice starts a switch.
    if (m_port.observe)
        m_port.observe(this, [this] {
            if (chosenSection() != m_lastChosen) {
                m_lastChosen = chosenSection();
                startSwitch();
            }
        });
    apply();
}

ProfileSection ProfilesTabPage::chosenSection() const { return m_port.chosen ? m_port.chosen() : m_local; }

bool ProfilesTabPage::showsLoadingIndicator() const { return !m_shown || *m_shown != chosenSection(); }

void ProfilesTabPage::mount(ProfileSection section) {
    if (m_screens.contains(section))
        return;
    QWidget *screen = nullptr;
    if (section == ProfileSection::library) {
        ProfileLibraryView::Services services;
        services.reloadSigningAssets = m_form.reloadSigningAssets;
        m_libraryView = new ProfileLibraryView(m_library, services, this);
        screen = m_libraryView;
    } else if (m_download) {
        screen = m_download(this);
    } else {
        // The portal browser has its own screen; until it is there, the section says what comes.
        auto *blank = new QWidget(this);
        auto *column = new QVBoxLayout(blank);
        column->setContentsMargins(32, 28, 32, 28);
        auto *line = new VeskLabel(tr("개발자 포털의 프로파일 목록과 다운로드, 기기 관리가 여기에 들어옵니다."), 13,
                                   QFont::Normal, VeskColor::inkSecondary, blank);
        line->setWrap(true);
        column->addWidget(line);
        column->addStretch();
        screen = blank;
    }
    screen->setObjectName(QStringLiteral("section-") + ProfileSections::rawValue(section));
    static_cast<QGridLayout *>(layout())->addWidget(screen, 0, 0);
    m_screens.insert(section, screen);
}

void ProfilesTabPage::startSwitch() {
    // A newer choice replaces a switch under way before it shows anything.
    if (m_pending)
        m_pending->cancel();
    m_pending.reset();
    const ProfileSection target = chosenSection();
    if (m_shown == target) {
        m_active = target;
        apply();
        return;
    }
    m_shown.reset();
    apply();
    m_pending = m_timers->after(std::chrono::milliseconds(yieldMs), this, [this, target] {
        mount(target);
        m_active = target;
        if (m_lastShown == ProfileSection::download && target == ProfileSection::library && m_libraryView)
            m_libraryView->refresh();
        apply();
        m_pending = m_timers->after(std::chrono::milliseconds(yieldMs + settleMs), this, [this, target] {
            m_pending.reset();
            m_lastShown = target;
            m_shown = target;
            apply();
            takeKeys(target);
        });
    });
}

void ProfilesTabPage::apply() {
    for (auto it = m_screens.cbegin(); it != m_screens.cend(); ++it) {
        it.value()->setVisible(m_shown == it.key());
        it.value()->setEnabled(it.key() == m_active);
    }
    if (QWidget *active = m_screens.value(m_active))
        active->raise();
    m_loading->setVisible(showsLoadingIndicator());
    m_loading->raise();
    if (m_shown && m_port.show)
        m_port.show(*m_shown);
    const bool libraryActive = isTabActive() && m_active == ProfileSection::library && m_libraryView;
    if (libraryActive && !m_libraryActive)
        m_libraryView->activate();
    m_libraryActive = libraryActive;
    refreshToolbar();
}

void ProfilesTabPage::takeKeys(ProfileSection section) {
    // A section chosen takes the keys as a tab chosen does, from the bar that chose it or from the
    // section before, which hid with them: they were left on the bar.
    QWidget *screen = m_screens.value(section);
    if (!screen || !isTabActive() || !isVisible())
        return;
    if (const QWidget *focus = window()->focusWidget(); focus && screen->isAncestorOf(focus))
        return;
    if (QWidget *first = KeysAcrossRebuild::firstControl(screen))
        first->setFocus(Qt::OtherFocusReason);
}

void ProfilesTabPage::activeChanged(bool) { apply(); }

void ProfilesTabPage::buildToolbar(QWidget *content) {
    auto *layout = static_cast<QHBoxLayout *>(content->layout());
    auto *refresh = new VeskOutlineButton(tr("새로고침"), false, 28, content);
    refresh->setObjectName(QStringLiteral("libraryRefresh"));
    refresh->setSymbol(QStringLiteral("arrow.clockwise"));
    connect(refresh, &QAbstractButton::clicked, this, [this] {
        if (m_libraryView)
            m_libraryView->refresh();
    });
    m_refresh = refresh;
    layout->addWidget(refresh);
    addDisplayMenus(content);
    connect(&m_library, &ProfileLibraryController::isLoadingChanged, this, &ProfilesTabPage::refreshToolbar);
    refreshToolbar();
}

void ProfilesTabPage::refreshToolbar() {
    if (!m_refresh)
        return;
    m_refresh->setVisible(m_active == ProfileSection::library);
    m_refresh->setEnabled(!m_library.isLoading());
}
