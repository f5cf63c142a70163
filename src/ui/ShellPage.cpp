#include "ui/ShellPage.h"

#include "kit/VeskPalette.h"
#include "ui/DeferredContent.h"
#include "ui/PlatformSwitcher.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

ShellPage::ShellPage(const PageContext &context)
    : QWidget(context.parent), m_title(context.title), m_platform(context.platform),
      m_switchPlatform(context.switchPlatform), m_addDisplayMenus(context.addDisplayMenus) {
    setAutoFillBackground(true);
    VeskStyle::follow(this, [this] {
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
    if (bottomBarInset != m_bottomInset) {
        m_bottomInset = bottomBarInset;
        applyBottomBarInset();
    }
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

void ShellPage::scrollUnderBottomBar(QScrollArea *area) {
    m_underBottomBar << area;
    // The content of a scroll area enters its viewport as a child when it is set or replaced.
    area->viewport()->installEventFilter(this);
    applyBottomBarInset();
}

void ShellPage::applyBottomBarInset() {
    // Content that does not scroll ends above the bar; scrolling content runs under it.
    QMargins margins = contentsMargins();
    margins.setBottom(m_underBottomBar.isEmpty() ? m_bottomInset : 0);
    setContentsMargins(margins);
    for (const QPointer<QScrollArea> &area : std::as_const(m_underBottomBar))
        if (area)
            VeskBottomBarClearance::apply(area, m_bottomInset);
}

bool ShellPage::eventFilter(QObject *watched, QEvent *event) {
    // The new content is the viewport's child before the scroll area names it its widget.
    if (event->type() == QEvent::ChildAdded)
        if (auto *content = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            VeskBottomBarClearance::applyToContent(content, m_bottomInset);
    return QWidget::eventFilter(watched, event);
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

void ShellPage::addDisplayMenus(QWidget *content) {
    if (m_addDisplayMenus)
        m_addDisplayMenus(content);
}
