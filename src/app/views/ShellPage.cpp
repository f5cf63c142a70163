#include "app/views/ShellPage.h"

#include "app/views/LanguageMenu.h"
#include "app/views/PlatformSwitcher.h"
#include "app/views/ShellStyle.h"
#include "ui/VeskDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

ShellPage::ShellPage(QString title, AppPlatform platform, SwitchPlatform switchPlatform, QWidget *parent)
    : QWidget(parent), m_title(std::move(title)), m_platform(platform), m_switchPlatform(std::move(switchPlatform)) {
    setAutoFillBackground(true);
    ShellStyle::follow(this, [this] {
        QPalette p = palette();
        p.setColor(QPalette::Window, VeskPalette::canvas());
        setPalette(p);
    });
}

void ShellPage::setTabEnvironment(bool active, const QString &windowTitle, int bottomBarInset) {
    const bool wasActive = m_active;
    const bool titleChanged = windowTitle != m_windowTitle;
    m_active = active;
    m_windowTitle = windowTitle;
    m_bottomInset = bottomBarInset;
    if (wasActive != active)
        activeChanged(active);
    if (active && !wasActive) {
        if (m_switcher)
            m_switcher->clearPending();
        m_everShownActive = true;
        ++m_activations;
        emit activated();
    }
    if (active && (titleChanged || !wasActive))
        emit chromeChanged();
}

void ShellPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Coming on screen while active counts as an activation once; later ones come from changes.
    if (m_active && !m_everShownActive) {
        m_everShownActive = true;
        ++m_activations;
        emit activated();
    }
}

QWidget *ShellPage::toolbarContent() {
    if (!m_toolbar) {
        auto *content = new QWidget(this);
        content->hide();
        auto *layout = new QHBoxLayout(content);
        layout->setContentsMargins(8, 2, 8, 2);
        layout->setSpacing(10);
        m_switcher = new PlatformSwitcher(m_platform, m_switchPlatform, content);
        layout->addWidget(m_switcher);
        layout->addStretch();
        buildToolbar(content);
        m_toolbar = content;
    }
    return m_toolbar;
}

void ShellPage::setNewsSwitch(const NewsSwitch &newsSwitch) {
    toolbarContent();
    m_switcher->setNewsSwitch(newsSwitch);
}

void ShellPage::buildToolbar(QWidget *) {}

void ShellPage::addDisplayMenus(QWidget *content, AppContext &context) {
    content->layout()->addWidget(new LanguageMenu(context, content));
    content->layout()->addWidget(new AppearanceMenu(content));
}

EmptyPage::EmptyPage(QString title, AppPlatform platform, SwitchPlatform switchPlatform, QWidget *parent)
    : ShellPage(title, platform, std::move(switchPlatform), parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 28, 32, 28);
    auto *heading = ShellStyle::label(title, 22, QFont::Bold, VeskColor::ink, this);
    layout->addWidget(heading);
    layout->addStretch();
}
