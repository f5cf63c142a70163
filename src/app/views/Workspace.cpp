#include "app/views/Workspace.h"

#include "app/AppContext.h"
#include "app/RootNavigation.h"
#include "app/views/AppPages.h"
#include "kit/VeskPalette.h"
#include "kit/VeskSettings.h"
#include "kit/VeskSubMenuStyle.h"
#include "platform/Defaults.h"
#include "store/StoreReleaseController.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseReviews.h"
#include "releaseeditor/views/StoreSectionBar.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/PlayStoreReleaseReviews.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "playlisting/views/PlayStoreSectionBar.h"
#include "ui/FloatingTabBar.h"
#include "ui/VeskLoading.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The pixels of image that anything was drawn on, in image's own coordinates.
QRegion drawnPixels(const QImage &image) {
    QRegion drawn;
    const double ratio = image.devicePixelRatio();
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && qAlpha(row[x]) != 0)
                ++x;
            const int left = int(std::floor(start / ratio));
            const int top = int(std::floor(y / ratio));
            drawn += QRect(left, top, int(std::ceil(x / ratio)) - left, int(std::ceil((y + 1) / ratio)) - top);
        }
    }
    return drawn;
}

// The bars' shadows, drawn beneath them by a layer that takes no clicks: where only a shadow
// lies over the page, a click reaches the page.
class BarShadows : public QWidget {
public:
    BarShadows(const QWidget &bars, QWidget *parent) : QWidget(parent), m_bars(bars) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        VeskStyle::markLayer(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        for (QWidget *bar : m_bars.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const auto *floating = dynamic_cast<const VeskFloatingBody *>(bar);
            if (!floating || !floating->shadowBelow() || !bar->isVisibleTo(&m_bars))
                continue;
            // Each bar's shadow stays inside the room it leaves for it, as when the bar drew it.
            painter.save();
            painter.translate(bar->pos());
            painter.setClipRect(bar->rect());
            floating->paintShadow(painter);
            painter.restore();
        }
    }

private:
    const QWidget &m_bars;
};

// Only what its bars draw takes clicks: the page under the empty room around them and under
// their shadows stays usable. The bars leave their shadows to a layer of their own beneath.
class BottomBar : public QWidget {
public:
    explicit BottomBar(QWidget *parent) : QWidget(parent), m_shadows(new BarShadows(*this, parent)) {}

    // Over the pages at geometry, its shadows just under it.
    void place(const QRect &geometry) {
        m_shadows->setGeometry(geometry);
        setGeometry(geometry);
        m_shadows->raise();
        raise();
    }

protected:
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        updateMask();
    }
    bool event(QEvent *event) override {
        const bool done = QWidget::event(event);
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
            updateMask();
        return done;
    }

private:
    void updateMask() {
        // Drawing a hidden bar would first lay out and resize its hidden ancestors, this one
        // included: its mask waits for the show.
        if (!isVisible() || m_masking)
            return;
        m_masking = true;
        QRegion bars;
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(this) || child->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            if (!dynamic_cast<VeskFloatingBody *>(child)) {
                bars += child->geometry();
                continue;
            }
            // The bar as it draws itself, its shadow left out: its body's soft edge included,
            // so the mask leaves every pixel of it drawn.
            QImage drawn(child->size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(devicePixelRatio());
            drawn.fill(Qt::transparent);
            child->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
            bars += drawnPixels(drawn).translated(child->pos());
        }
        if (bars.isEmpty())
            clearMask();
        else
            setMask(bars);
        m_shadows->update();
        m_masking = false;
    }

    BarShadows *m_shadows;
    bool m_masking = false;
};

bool sameItems(const QList<VeskSubMenuBar::Item> &a, const QList<VeskSubMenuBar::Item> &b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        return x.title == y.title && x.systemImage == y.systemImage && x.showsDot == y.showsDot && x.badge == y.badge &&
               x.badgeName == y.badgeName;
    });
}

FloatingTabItem toKit(const RootTabItem &item) {
    return FloatingTabItem{static_cast<int>(item.tab), item.title, item.icon, item.badge, item.pulsing, item.badgeName};
}

} // namespace

Workspace::Workspace(AppPlatform platform, RootNavigation &navigation, AppContext &context, QWidget *parent)
    : QWidget(parent), m_platform(platform), m_navigation(navigation), m_context(context),
      m_group(RootTabs::buildGroup(RootTabs::visibleTabs(platform), platform)) {
    // The pages fill the whole workspace and the bottom bar floats over their lower edge: each
    // page is told the bar's height, so its scrolling content runs under the bar and stops clear
    // of it only at its end.
    m_pageArea = new QWidget(this);
    // Every page and the indicator share one cell, so each fills the page area.
    auto *pages = new QGridLayout(m_pageArea);
    pages->setContentsMargins(0, 0, 0, 0);

    m_bottomBar = new BottomBar(this);
    // It lies over the pages on purpose.
    VeskStyle::markLayer(m_bottomBar);
    m_stack = new QVBoxLayout(m_bottomBar);
    m_stack->setContentsMargins(12, 0, 12, 14);
    m_stack->setSpacing(8);
    m_tabMenuBar = new VeskSubMenuBar({}, 0, false, m_bottomBar);
    m_groupBar = new VeskSubMenuBar({}, 0, false, m_bottomBar);
    m_stack->addWidget(m_tabMenuBar, 0, Qt::AlignHCenter);
    m_stack->addWidget(m_groupBar, 0, Qt::AlignHCenter);

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch();
    m_rowFiller = new QWidget(m_bottomBar);
    m_rowFiller->setFixedSize(32, 32);
    // It only balances the style button; the page under it takes the click.
    m_rowFiller->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_rowFiller);
    m_tabBar = new FloatingTabBar({}, static_cast<int>(RootTab::build), nullptr, m_bottomBar);
    row->addWidget(m_tabBar);
    auto *styleButton = new VeskSubMenuStyleMenu(m_bottomBar);
    m_styleButton = styleButton;
    row->addWidget(m_styleButton);
    row->addStretch();
    m_stack->addLayout(row);
    const std::array<VeskFloatingBody *, 4> bars{m_tabMenuBar, m_groupBar, m_tabBar, styleButton};
    for (VeskFloatingBody *bar : bars)
        bar->setShadowBelow(true);

    m_loading = new VeskLoadingIndicator(std::nullopt, 60.0, VeskLoadingIndicator::ControlSize::regular, m_pageArea);
    m_loading->setAttribute(Qt::WA_TransparentForMouseEvents);
    pages->addWidget(m_loading, 0, 0, Qt::AlignCenter);

    // Slid down and back, as the stacked bars come and go.
    m_aside.setDuration(220);
    m_aside.setEasingCurve(QEasingCurve::OutCubic);
    m_aside.setStartValue(0.0);
    m_aside.setEndValue(1.0);
    connect(&m_aside, &QVariantAnimation::valueChanged, this, [this] { placeBottomBar(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { followCoveredControls(); });
    // What the pointer rests on, in any window: only the shown page's controls count.
    qApp->installEventFilter(this);

    connect(m_tabBar, &FloatingTabBar::tabSelected, this,
            [this](int tab) { m_navigation.tapTab(static_cast<RootTab>(tab)); });
    connect(m_tabMenuBar, &VeskSubMenuBar::selectionChanged, this, [this](int index) {
        if (!m_tabMenuTab)
            return;
        if (*m_tabMenuTab == RootTab::store && m_platform == AppPlatform::android) {
            // The Play window's section lives in its controller alone.
            PlayStoreSectionBar::choose(m_context.playStoreRelease().parts(), index);
            return;
        }
        m_navigation.setSubMenuSelection(*m_tabMenuTab, index);
        // The tab's page reports the section it shows; until it can, the choice shows at once.
        m_navigation.setShownSubMenuItem(*m_tabMenuTab, index);
    });
    connect(m_groupBar, &VeskSubMenuBar::selectionChanged, this, [this](int index) {
        if (index >= 0 && index < m_group.size())
            m_navigation.selectTab(m_group[index]);
    });
    connect(&VeskSettings::instance(), &VeskSettings::settingChanged, this, [this](const QString &key) {
        if (key == VeskSettings::textScaleKey)
            m_inlineOverflows = false; // the room the inline bar needs is measured again
        if (key == VeskSettings::subMenuStyleKey || key == VeskSettings::textScaleKey)
            refresh();
    });
    if (platform == AppPlatform::ios) {
        // The App Store sections' markers and whether they show follow the listing.
        const StoreReleaseController &store = context.storeRelease();
        connect(&store.listing(), &StoreReleaseListing::snapshotChanged, this, &Workspace::refresh);
        connect(&store.drafts(), &StoreReleaseDrafts::draftsChanged, this, &Workspace::refresh);
        connect(&store.reviews(), &StoreReleaseReviews::reviewsChanged, this, &Workspace::refresh);
    } else {
        // The Play sections' markers, the badge and whether they show follow the Play window.
        const PlayStoreReleaseController &play = context.playStoreRelease();
        connect(&play.listing(), &PlayStoreReleaseListing::snapshotChanged, this, &Workspace::refresh);
        connect(&play.navigation(), &PlayStoreReleaseNavigation::sectionChanged, this, &Workspace::refresh);
        connect(&play.drafts(), &PlayStoreReleaseDrafts::draftsChanged, this, &Workspace::refresh);
        connect(&play.reviews(), &PlayStoreReleaseReviews::reviewsChanged, this, &Workspace::refresh);
        connect(&play.status(), &PlayStoreReleaseStatus::statusChanged, this, &Workspace::refresh);
    }
    refresh();
}

int Workspace::bottomBarHeight() const { return m_bottomBar->sizeHint().height(); }

int Workspace::tabRowWidth() const {
    const QMargins margins = m_stack->contentsMargins();
    return margins.left() + m_rowFiller->width() + m_tabBar->sizeHint().width() + m_styleButton->width() +
           margins.right() + 2 * 8;
}

void Workspace::placeBottomBar() {
    // A tab bar wider than the window was cut at its end and ran under the style button.
    if (m_inlineAccessory && tabRowWidth() > width()) {
        m_inlineNeeds = tabRowWidth();
        m_inlineOverflows = true;
        refresh();
        return;
    }
    if (m_inlineOverflows && !m_inlineAccessory && width() >= m_inlineNeeds) {
        m_inlineOverflows = false;
        refresh();
        return;
    }
    m_pageArea->setGeometry(rect());
    const QSize hint = m_bottomBar->sizeHint();
    const int width = std::min(this->width(), std::max(hint.width(), m_bottomBar->minimumSizeHint().width()));
    m_barRest = QRect((this->width() - width) / 2, height() - hint.height(), width, hint.height());
    // Aside, it slides down by its own height, out of the window.
    const double aside = m_aside.state() == QAbstractAnimation::Running ? m_aside.currentValue().toDouble()
                                                                       : (m_asideWanted ? 1.0 : 0.0);
    static_cast<BottomBar *>(m_bottomBar)->place(m_barRest.translated(0, int(std::round(aside * hint.height()))));
    if (hint.height() != m_placedHeight) {
        m_placedHeight = hint.height();
        emit bottomBarHeightChanged();
    }
}

QWidget *Workspace::coveredControl(QWidget *widget) const {
    if (!widget || !m_pageArea->isAncestorOf(widget) || m_barRest.isEmpty())
        return nullptr;
    // The control it is part of (a field's viewport is the field's, a button's label the
    // button's); the scroll areas and lists the page is built of are no controls of their own.
    QWidget *control = nullptr;
    for (QWidget *up = widget; up && up != m_pageArea && !control; up = up->parentWidget())
        if ((up->focusPolicy() & Qt::ClickFocus) && !qobject_cast<QScrollArea *>(up) && !qobject_cast<QAbstractItemView *>(up))
            control = up;
    if (!control || !control->isVisible())
        return nullptr;
    // Only what the bar draws covers: the room around its capsules shows the page.
    QRegion bar = m_bottomBar->mask().isEmpty() ? QRegion(m_bottomBar->rect()) : m_bottomBar->mask();
    bar.translate(m_barRest.topLeft());
    const QRect area(control->mapTo(this, QPoint(0, 0)), control->size());
    return bar.intersects(area) ? control : nullptr;
}

void Workspace::followCoveredControls() {
    const bool wanted = isVisible() && (coveredControl(m_hovered) || coveredControl(QApplication::focusWidget()));
    if (wanted == m_asideWanted)
        return;
    m_asideWanted = wanted;
    m_aside.setDirection(wanted ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    if (m_aside.state() != QAbstractAnimation::Running)
        m_aside.start();
}

bool Workspace::eventFilter(QObject *watched, QEvent *event) {
    // The pointer comes onto a widget of the page, or leaves the one it was on.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && m_pageArea->isAncestorOf(widget)) {
            if (event->type() == QEvent::Enter)
                m_hovered = widget;
            else if (m_hovered == widget)
                m_hovered = nullptr;
            followCoveredControls();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Workspace::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeBottomBar();
}

bool Workspace::event(QEvent *event) {
    // The bar asks for another size when a sub-menu comes or goes.
    if (event->type() == QEvent::LayoutRequest)
        placeBottomBar();
    return QWidget::event(event);
}

void Workspace::refresh() {
    const RootTab sel = m_navigation.selectedTab(m_platform);
    const bool inGroup = m_group.contains(sel);
    const bool isInline = VeskSubMenuStyles::fromStored(m_context.defaults().string(VeskSettings::subMenuStyleKey))
                              == VeskSubMenuStyle::inline_ &&
                          !m_inlineOverflows;
    const int unread = m_context.unreadCount(m_platform);

    QList<FloatingTabItem> items;
    for (const RootTabItem &item : RootTabs::items(m_platform, m_context.runningJobs(), unread))
        items << toKit(item);
    if (items != m_tabBar->items())
        m_tabBar->setItems(items);
    m_tabBar->setSelected(static_cast<int>(RootTabs::selectedItemTab(sel, m_platform)));

    const PageEntry *row = AppPages::entry({m_platform, sel});
    // The App Store sections show only while a listing is loaded, and mark where edits wait.
    const bool isStore = sel == RootTab::store && m_platform == AppPlatform::ios;
    const bool isPlay = sel == RootTab::store && m_platform == AppPlatform::android;
    const bool hasTabMenu =
        row && row->subMenu && (!(isStore || isPlay) || m_navigation.storeBarAvailable(m_platform));
    if (hasTabMenu && (isStore || isPlay)) {
        const QList<VeskSubMenuBar::Item> items = isStore ? StoreSectionBar::items(m_context.storeRelease().parts())
                                                          : PlayStoreSectionBar::items(m_context.playStoreRelease().parts());
        if (m_tabMenuTab != sel || !sameItems(items, m_tabMenuBar->items()))
            m_tabMenuBar->setItems(items);
        m_tabMenuTab = sel;
    } else if (hasTabMenu && m_tabMenuTab != sel) {
        m_tabMenuBar->setItems(row->subMenu());
        m_tabMenuTab = sel;
    }
    if (hasTabMenu)
        m_tabMenuBar->setSelection(isPlay ? PlayStoreSectionBar::selection(m_context.playStoreRelease().parts())
                                          : m_navigation.subMenuSelection(sel));
    QList<VeskSubMenuBar::Item> groupItems;
    for (RootTab tab : m_group) {
        const bool dot = tab == RootTab::history && unread > 0;
        groupItems << VeskSubMenuBar::Item{RootTabs::pageTitle(tab, ProfileSection::library),
                                           RootTabs::groupSymbol(tab, m_platform), dot, 0,
                                           dot ? tr("읽지 않은 기록 %1개").arg(unread) : QString()};
    }
    m_groupBar->setItems(groupItems);
    if (inGroup)
        m_groupBar->setSelection(int(m_group.indexOf(sel)));

    // Inline, the first sub-menu that applies rides in the tab bar; stacked, they float above it.
    QWidget *accessory = nullptr;
    if (isInline)
        accessory = inGroup ? static_cast<QWidget *>(m_groupBar) : (hasTabMenu ? m_tabMenuBar : nullptr);
    if (accessory != m_inlineAccessory) {
        if (m_inlineAccessory) {
            auto *bar = static_cast<VeskSubMenuBar *>(m_inlineAccessory.data());
            m_tabBar->setInlineAccessory(nullptr);
            bar->setParent(m_bottomBar);
            bar->setInline(false);
            m_stack->insertWidget(bar == m_tabMenuBar ? 0 : 1, bar, 0, Qt::AlignHCenter);
        }
        if (accessory) {
            auto *bar = static_cast<VeskSubMenuBar *>(accessory);
            m_stack->removeWidget(bar);
            bar->setInline(true);
            m_tabBar->setInlineAccessory(bar);
        }
        m_inlineAccessory = accessory;
    }
    m_tabMenuBar->setVisible(hasTabMenu && (!isInline || accessory == m_tabMenuBar));
    m_groupBar->setVisible(inGroup && (!isInline || accessory == m_groupBar));
    m_loading->setVisible(m_navigation.showsLoadingIndicator(m_platform));
    m_loading->raise();
    placeBottomBar();
}

void Workspace::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), VeskPalette::canvas());
}
