#include "ui/ShellPage.h"

#include "kit/VeskPalette.h"
#include "ui/DeferredContent.h"
#include "ui/KeysAcrossRebuild.h"
#include "ui/PlatformSwitcher.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A list has no content widget to take a margin: it gets scroll range after its last row
// instead, so that row can be scrolled clear of the bar lying over the list's lower edge.
class ListClearance : public QObject {
public:
    explicit ListClearance(QAbstractItemView *view) : QObject(view), m_view(view) {
        setObjectName(name());
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        QScrollBar *bar = view->verticalScrollBar();
        connect(bar, &QScrollBar::rangeChanged, this, [this](int, int max) {
            if (m_extending)
                return;
            m_natural = max;
            update();
        });
        m_natural = bar->maximum();
        view->viewport()->installEventFilter(this);
        // Rows that come or go while the list still fits change no range, but may reach under the bar.
        if (QAbstractItemModel *model = view->model()) {
            for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
                connect(model, signal, this, &ListClearance::update, Qt::QueuedConnection);
            connect(model, &QAbstractItemModel::modelReset, this, &ListClearance::update, Qt::QueuedConnection);
            connect(model, &QAbstractItemModel::layoutChanged, this, [this] { update(); }, Qt::QueuedConnection);
        }
    }

    // Found by name: without a meta-object of its own, a cast would take any child for it.
    static QString name() { return QStringLiteral("bottomBarListClearance"); }
    static ListClearance *of(QAbstractItemView *view) {
        if (QObject *clearance = view->findChild<QObject *>(name(), Qt::FindDirectChildrenOnly))
            return static_cast<ListClearance *>(clearance);
        return new ListClearance(view);
    }

    void setInset(int inset) {
        m_inset = std::max(inset, 0);
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Resize)
            update();
        return QObject::eventFilter(watched, event);
    }

private:
    // Where the last shown row ends, in the list's scrolled coordinates.
    int contentBottom() const {
        const QAbstractItemModel *model = m_view->model();
        if (!model)
            return 0;
        QModelIndex root = m_view->rootIndex();
        const auto *tree = qobject_cast<const QTreeView *>(m_view.data());
        for (int row = model->rowCount(root) - 1; row >= 0; --row) {
            QModelIndex last = model->index(row, 0, root);
            while (tree && tree->isExpanded(last) && model->rowCount(last) > 0)
                last = model->index(model->rowCount(last) - 1, 0, last);
            const QRect rect = m_view->visualRect(last);
            if (rect.isValid())
                return rect.bottom() + 1 + m_view->verticalScrollBar()->value();
        }
        return 0;
    }

    void update() {
        if (!m_view || m_extending)
            return;
        QScrollBar *bar = m_view->verticalScrollBar();
        if (m_inset <= 0 && m_extended)
            renewNatural(bar);
        const int wanted = m_inset > 0
                               ? std::max(m_natural, contentBottom() + m_inset - m_view->viewport()->height())
                               : m_natural;
        if (bar->maximum() == wanted)
            return;
        m_extending = true;
        bar->setRange(bar->minimum(), std::max(bar->minimum(), wanted));
        m_extending = false;
        m_extended = wanted > m_natural;
    }

    // The list announces no range it sets to the one already there, which may be the extended
    // one: without the room, its own range is asked for anew, the scrolled place kept.
    void renewNatural(QScrollBar *bar) {
        const int value = bar->value();
        m_extending = true;
        bar->setRange(bar->minimum(), bar->minimum());
        QMetaObject::invokeMethod(m_view.data(), "updateGeometries");
        m_natural = bar->maximum();
        m_extending = false;
        m_extended = false;
        bar->setValue(value);
    }

    QPointer<QAbstractItemView> m_view;
    int m_inset = 0;
    int m_natural = 0;
    bool m_extending = false;
    bool m_extended = false;
};

// Finds the page an area built deep inside one shows in, once.
class PageFinder : public QObject {
public:
    explicit PageFinder(QAbstractScrollArea *area) : QObject(area), m_area(area) {
        setObjectName(name());
        area->installEventFilter(this);
    }
    static QString name() { return QStringLiteral("bottomBarPageFinder"); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_area && event->type() == QEvent::Show) {
            // Within its own window: a sheet over a page has no bar under it.
            for (QWidget *up = m_area->parentWidget(); up; up = up->parentWidget()) {
                if (auto *page = qobject_cast<ShellPage *>(up)) {
                    m_area->removeEventFilter(this);
                    deleteLater();
                    page->scrollUnderBottomBar(m_area);
                    break;
                }
                if (up->isWindow())
                    break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractScrollArea *m_area;
};

// The room after an area's content: the bar's height while the area reaches down under it.
int insetFor(const ShellPage *page, const QAbstractScrollArea *area) {
    const int inset = page->bottomBarInset();
    // An area with another pane under it (a record's detail under its list) never meets the bar,
    // so its content needs no room after its end. One not laid out yet is taken to reach down:
    // its first layout tells.
    if (inset <= 0 || !area->testAttribute(Qt::WA_Resized))
        return inset;
    const int bottom = area->mapTo(page, QPoint(0, area->height())).y();
    return bottom > page->height() - inset ? inset : 0;
}

} // namespace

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
        m_wantsFocus = true;
        emit activated();
        QMetaObject::invokeMethod(this, &ShellPage::takeFocusWhenShown, Qt::QueuedConnection);
    }
    if (!active)
        m_wantsFocus = false;
    if (active && (titleChanged || !wasActive))
        emit chromeChanged();
}

QWidget *ShellPage::firstFocusable() const {
    return isVisible() ? KeysAcrossRebuild::firstControl(this) : nullptr;
}

void ShellPage::takeFocusWhenShown() {
    if (!m_wantsFocus || !m_active || !isVisible())
        return;
    for (DeferredContent *content : findChildren<DeferredContent *>()) {
        if (content->isVisible() && !content->isLoaded()) {
            connect(content, &DeferredContent::contentShown, this, &ShellPage::takeFocusWhenShown,
                    Qt::SingleShotConnection);
            return;
        }
    }
    m_wantsFocus = false;
    // The keys are already in the page: they stay where the user put them.
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus) && focus->isVisible())
        return;
    if (QWidget *first = firstFocusable())
        first->setFocus(Qt::OtherFocusReason);
}

void ShellPage::scrollUnderBottomBar(QAbstractScrollArea *area) {
    m_underBottomBar.removeAll(nullptr);
    if (m_underBottomBar.contains(area))
        return;
    m_underBottomBar << area;
    // The content of a scroll area enters its viewport as a child when it is set or replaced.
    if (qobject_cast<QScrollArea *>(area))
        area->viewport()->installEventFilter(this);
    // Whether the page ends above the bar follows whether any of its areas shows.
    area->installEventFilter(this);
    applyBottomBarInset();
}

void ShellPage::scrollUnderPageBottomBar(QAbstractScrollArea *area) {
    if (!area->findChild<QObject *>(PageFinder::name(), Qt::FindDirectChildrenOnly))
        new PageFinder(area);
}

void ShellPage::applyBottomBarInset() {
    // Content that does not scroll ends above the bar; scrolling content runs under it.
    const bool scrolls = std::any_of(m_underBottomBar.cbegin(), m_underBottomBar.cend(),
                                     [this](const auto &area) { return area && area->isVisibleTo(this); });
    QMargins margins = contentsMargins();
    margins.setBottom(scrolls ? 0 : m_bottomInset);
    setContentsMargins(margins);
    for (const QPointer<QAbstractScrollArea> &area : std::as_const(m_underBottomBar)) {
        if (auto *scroll = qobject_cast<QScrollArea *>(area))
            VeskBottomBarClearance::apply(scroll, insetFor(this, scroll));
        else if (auto *list = qobject_cast<QAbstractItemView *>(area))
            ListClearance::of(list)->setInset(insetFor(this, list));
    }
}

bool ShellPage::eventFilter(QObject *watched, QEvent *event) {
    // The new content is the viewport's child before the scroll area names it its widget.
    if (event->type() == QEvent::ChildAdded && !qobject_cast<QAbstractScrollArea *>(watched))
        if (auto *content = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            if (auto *area = qobject_cast<QAbstractScrollArea *>(watched->parent()))
                VeskBottomBarClearance::applyToContent(content, insetFor(this, area));
    // Showing or hiding changes whether the page ends above the bar; moving or resizing, whether
    // the area still reaches down to the bar.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Resize:
    case QEvent::Move:
        if (qobject_cast<QAbstractScrollArea *>(watched))
            applyBottomBarInset();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ShellPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Sections may have changed while the page was hidden, when its areas hear nothing.
    applyBottomBarInset();
    // Coming on screen while active counts as an activation once; later ones come from changes.
    if (m_active && !m_everShownActive) {
        m_everShownActive = true;
        ++m_activations;
        m_wantsFocus = true;
        emit activated();
    }
    if (m_wantsFocus)
        QMetaObject::invokeMethod(this, &ShellPage::takeFocusWhenShown, Qt::QueuedConnection);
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
