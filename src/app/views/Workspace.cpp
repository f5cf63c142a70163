#include "app/views/Workspace.h"

#include "app/AppContext.h"
#include "app/RootNavigation.h"
#include "app/views/ShellStyle.h"
#include "kit/VeskSettings.h"
#include "kit/VeskSubMenuStyle.h"
#include "platform/Defaults.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Stand-in glyphs for the tab symbols until the kit draws its own symbols.
QString glyph(const QString &symbol) {
    static const QHash<QString, QString> glyphs{
        {QStringLiteral("hammer"), QStringLiteral("⚒")},
        {QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("⟳")},
        {QStringLiteral("arrow.down.app"), QStringLiteral("⤓")},
        {QStringLiteral("shippingbox"), QStringLiteral("▣")},
        {QStringLiteral("doc.badge.gearshape"), QStringLiteral("⚙")},
        {QStringLiteral("checklist"), QStringLiteral("☑")},
        {QStringLiteral("qrcode"), QStringLiteral("▦")},
        {QStringLiteral("storefront"), QStringLiteral("⌂")},
        {QStringLiteral("key"), QStringLiteral("⚷")},
        {QStringLiteral("books.vertical"), QStringLiteral("▥")},
        {QStringLiteral("trash"), QStringLiteral("⌫")},
        {QStringLiteral("clock.arrow.circlepath"), QStringLiteral("↺")},
    };
    return glyphs.value(symbol, QStringLiteral("•"));
}

constexpr double itemHeight = 46;
constexpr double itemPadding = 14;
constexpr double barPadding = 5;

} // namespace

TabBarRow::TabBarRow(QWidget *parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    ShellStyle::follow(this, [] {});
}

void TabBarRow::setItems(const QList<RootTabItem> &items, RootTab selected) {
    const bool outside = m_pendingTab && *m_pendingTab != selected && selected != m_selected;
    m_items = items;
    if (selected != m_selected || outside)
        m_pendingTab.reset();
    m_selected = selected;
    updateGeometry();
    update();
}

QList<QRectF> TabBarRow::itemRects() const {
    QList<QRectF> rects;
    double x = barPadding;
    const QFontMetricsF fm(ShellStyle::font(11, QFont::DemiBold));
    for (const RootTabItem &item : m_items) {
        double width = std::max(64.0, fm.horizontalAdvance(item.title) + itemPadding * 2);
        if (item.badge)
            width += 18;
        rects << QRectF(x, barPadding, width, itemHeight);
        x += width + 2;
    }
    return rects;
}

QSize TabBarRow::sizeHint() const {
    const QList<QRectF> rects = itemRects();
    const double width = rects.isEmpty() ? 0 : rects.last().right() + barPadding;
    return QSize(int(std::ceil(width)), int(itemHeight + barPadding * 2));
}

void TabBarRow::click(RootTab tab) {
    m_pendingTab = tab;
    update();
    QPointer<TabBarRow> self(this);
    QTimer::singleShot(commitDelayMs, this, [self, tab] {
        if (self && self->m_pendingTab == tab)
            emit self->tapped(tab);
    });
}

void TabBarRow::mousePressEvent(QMouseEvent *event) {
    const QList<QRectF> rects = itemRects();
    for (qsizetype i = 0; i < rects.size(); ++i)
        if (rects[i].contains(event->position()))
            click(m_items[i].tab);
}

void TabBarRow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(VeskPalette::hairline(), 1));
    p.setBrush(VeskPalette::surface());
    p.drawPath(ShellStyle::capsule(bounds));
    const QList<QRectF> rects = itemRects();
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const RootTabItem &item = m_items[i];
        const bool selected = item.tab == selectedTab();
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(VeskPalette::accent());
            p.drawPath(ShellStyle::capsule(rects[i]));
        }
        const QColor color = selected ? VeskPalette::onAccent() : (item.pulsing ? VeskPalette::accent() : VeskPalette::inkSecondary());
        p.setPen(color);
        p.setFont(ShellStyle::font(15, QFont::Normal));
        p.drawText(QRectF(rects[i].left(), rects[i].top() + 3, rects[i].width(), 22), Qt::AlignCenter, glyph(item.icon));
        p.setFont(ShellStyle::font(11, QFont::DemiBold));
        p.drawText(QRectF(rects[i].left(), rects[i].top() + 24, rects[i].width(), 18), Qt::AlignCenter, item.title);
        if (item.badge) {
            p.setFont(ShellStyle::font(9, QFont::Bold));
            const QFontMetricsF bm(p.font());
            const double w = std::max(16.0, bm.horizontalAdvance(*item.badge) + 8);
            const QRectF badge(rects[i].right() - w - 6, rects[i].top() + 3, w, 16);
            p.setPen(Qt::NoPen);
            p.setBrush(selected ? VeskPalette::onAccent() : VeskPalette::accent());
            p.drawPath(ShellStyle::capsule(badge));
            p.setPen(selected ? VeskPalette::accent() : VeskPalette::onAccent());
            p.drawText(badge, Qt::AlignCenter, *item.badge);
        }
    }
}

SubMenuBar::SubMenuBar(QWidget *parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    ShellStyle::follow(this, [] {});
}

void SubMenuBar::setEntries(const QList<Entry> &entries, int selected) {
    m_entries = entries;
    m_selected = selected;
    updateGeometry();
    update();
}

QList<QRectF> SubMenuBar::entryRects() const {
    QList<QRectF> rects;
    const QFontMetricsF fm(ShellStyle::font(12, QFont::DemiBold));
    double x = 4;
    for (const Entry &entry : m_entries) {
        const double width = fm.horizontalAdvance(entry.title) + 28 + (entry.showsDot ? 10 : 0);
        rects << QRectF(x, 4, width, fm.height() + 12);
        x += width + 2;
    }
    return rects;
}

QSize SubMenuBar::sizeHint() const {
    const QList<QRectF> rects = entryRects();
    if (rects.isEmpty())
        return {0, 0};
    return QSize(int(std::ceil(rects.last().right() + 4)), int(std::ceil(rects.last().bottom() + 4)));
}

void SubMenuBar::mousePressEvent(QMouseEvent *event) {
    const QList<QRectF> rects = entryRects();
    for (qsizetype i = 0; i < rects.size(); ++i)
        if (rects[i].contains(event->position()))
            emit chosen(m_entries[i].id);
}

void SubMenuBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(VeskPalette::hairline(), 1));
    p.setBrush(VeskPalette::surface());
    p.drawPath(ShellStyle::capsule(bounds));
    const QList<QRectF> rects = entryRects();
    p.setFont(ShellStyle::font(12, QFont::DemiBold));
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const bool selected = m_entries[i].id == m_selected;
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(VeskPalette::accentSoft());
            p.drawPath(ShellStyle::capsule(rects[i]));
        }
        p.setPen(selected ? VeskPalette::accent() : VeskPalette::inkSecondary());
        p.drawText(rects[i], Qt::AlignCenter, m_entries[i].title);
        if (m_entries[i].showsDot) {
            p.setPen(Qt::NoPen);
            p.setBrush(VeskPalette::accent());
            p.drawEllipse(QPointF(rects[i].right() - 9, rects[i].top() + 7), 3, 3);
        }
    }
}

LoadingOverlay::LoadingOverlay(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LoadingOverlay::showEvent(QShowEvent *) {
    if (!m_timer)
        m_timer = startTimer(30);
}

void LoadingOverlay::hideEvent(QHideEvent *) {
    if (m_timer)
        killTimer(m_timer);
    m_timer = 0;
}

void LoadingOverlay::timerEvent(QTimerEvent *) {
    m_angle = (m_angle + 12) % 360;
    update();
}

void LoadingOverlay::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(width() / 2.0 - 30, height() / 2.0 - 30, 60, 60);
    p.setPen(QPen(VeskPalette::hairlineStrong(), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(box.adjusted(8, 8, -8, -8));
    p.setPen(QPen(VeskPalette::accent(), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(box.adjusted(8, 8, -8, -8), -m_angle * 16, 100 * 16);
}

Workspace::Workspace(AppPlatform platform, RootNavigation &navigation, AppContext &context, QWidget *parent)
    : QWidget(parent), m_platform(platform), m_navigation(navigation), m_context(context) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pageArea = new QWidget(this);
    // Every page and the indicator share one cell, so each fills the page area.
    auto *pages = new QGridLayout(m_pageArea);
    pages->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pageArea, 1);
    m_bottomBar = new QWidget(this);
    auto *bar = new QVBoxLayout(m_bottomBar);
    bar->setContentsMargins(12, 8, 12, 14);
    bar->setSpacing(8);
    m_profilesBar = new SubMenuBar(m_bottomBar);
    m_groupBar = new SubMenuBar(m_bottomBar);
    bar->addWidget(m_profilesBar, 0, Qt::AlignHCenter);
    bar->addWidget(m_groupBar, 0, Qt::AlignHCenter);
    m_rowLayout = new QHBoxLayout;
    m_rowLayout->setSpacing(8);
    m_rowLayout->addStretch();
    auto *filler = new QWidget(m_bottomBar);
    filler->setFixedSize(32, 32);
    m_rowLayout->addWidget(filler);
    m_tabRow = new TabBarRow(m_bottomBar);
    m_rowLayout->addWidget(m_tabRow);
    m_styleMenu = new QToolButton(m_bottomBar);
    m_styleMenu->setText(QStringLiteral("⋯"));
    m_styleMenu->setFixedSize(32, 32);
    m_styleMenu->setAutoRaise(true);
    m_styleMenu->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_styleMenu);
    auto *styles = new QActionGroup(menu);
    for (VeskSubMenuStyle style : VeskSubMenuStyles::allCases()) {
        QAction *action = menu->addAction(VeskSubMenuStyles::title(style));
        action->setCheckable(true);
        action->setData(VeskSubMenuStyles::rawValue(style));
        styles->addAction(action);
        connect(action, &QAction::triggered, this, [this, style] {
            m_context.defaults().setString(VeskSettings::subMenuStyleKey, VeskSubMenuStyles::rawValue(style));
        });
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        const QString stored = VeskSubMenuStyles::rawValue(
            VeskSubMenuStyles::fromStored(m_context.defaults().string(VeskSettings::subMenuStyleKey)));
        for (QAction *action : menu->actions())
            action->setChecked(action->data().toString() == stored);
    });
    m_styleMenu->setMenu(menu);
    m_rowLayout->addWidget(m_styleMenu);
    m_rowLayout->addStretch();
    bar->addLayout(m_rowLayout);
    layout->addWidget(m_bottomBar);

    m_loading = new LoadingOverlay(m_pageArea);
    pages->addWidget(m_loading, 0, 0);

    connect(m_tabRow, &TabBarRow::tapped, &m_navigation, &RootNavigation::tapTab);
    connect(m_profilesBar, &SubMenuBar::chosen, this, [this](int id) {
        m_navigation.setSelectedProfileSection(static_cast<ProfileSection>(id));
        // The profiles page reports the section it shows; until it exists the choice is shown at once.
        m_navigation.setShownProfileSection(static_cast<ProfileSection>(id));
    });
    connect(m_groupBar, &SubMenuBar::chosen, this, [this](int id) { m_navigation.selectTab(static_cast<RootTab>(id)); });
    connect(&VeskSettings::instance(), &VeskSettings::settingChanged, this, [this](const QString &key) {
        if (key == VeskSettings::subMenuStyleKey)
            refresh();
    });
    refresh();
}

int Workspace::bottomBarHeight() const { return m_bottomBar->height(); }

void Workspace::refresh() {
    const RootTab sel = m_navigation.selectedTab(m_platform);
    const QList<RootTab> group = RootTabs::buildGroup(RootTabs::visibleTabs(m_platform), m_platform);
    const bool inGroup = group.contains(sel);
    const bool isInline = VeskSubMenuStyles::fromStored(m_context.defaults().string(VeskSettings::subMenuStyleKey))
                          == VeskSubMenuStyle::inline_;
    const int unread = m_context.unreadCount(m_platform);
    m_tabRow->setItems(RootTabs::items(m_platform, m_context.runningJobs(), unread),
                       RootTabs::selectedItemTab(sel, m_platform));

    QList<SubMenuBar::Entry> profileEntries;
    for (ProfileSection section : {ProfileSection::library, ProfileSection::download})
        profileEntries << SubMenuBar::Entry{static_cast<int>(section), ProfileSections::title(section)};
    m_profilesBar->setEntries(profileEntries, static_cast<int>(m_navigation.selectedProfileSection()));
    QList<SubMenuBar::Entry> groupEntries;
    for (RootTab tab : group)
        groupEntries << SubMenuBar::Entry{static_cast<int>(tab), RootTabs::pageTitle(tab, ProfileSection::library),
                                          tab == RootTab::history && unread > 0};
    m_groupBar->setEntries(groupEntries, static_cast<int>(sel));

    // Inline: the sub-menu sits in the tab row; stacked: above it.
    auto *bar = static_cast<QVBoxLayout *>(m_bottomBar->layout());
    SubMenuBar *inlineBar = nullptr;
    if (isInline)
        inlineBar = inGroup ? m_groupBar : (sel == RootTab::profiles ? m_profilesBar : nullptr);
    for (SubMenuBar *subMenu : {m_profilesBar, m_groupBar}) {
        const bool wanted = subMenu == m_profilesBar ? sel == RootTab::profiles : inGroup;
        const bool inRow = subMenu == inlineBar;
        if (inRow && m_rowLayout->indexOf(subMenu) < 0) {
            bar->removeWidget(subMenu);
            m_rowLayout->insertWidget(m_rowLayout->indexOf(m_styleMenu), subMenu);
        } else if (!inRow && bar->indexOf(subMenu) < 0) {
            m_rowLayout->removeWidget(subMenu);
            bar->insertWidget(subMenu == m_profilesBar ? 0 : 1, subMenu, 0, Qt::AlignHCenter);
        }
        subMenu->setVisible(wanted && (!isInline || inRow));
    }
    m_loading->setVisible(m_navigation.showsLoadingIndicator(m_platform));
    m_loading->raise();
}

void Workspace::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
}

void Workspace::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), VeskPalette::canvas());
}
