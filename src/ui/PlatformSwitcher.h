#pragma once

#include "base/AppPlatform.h"
#include "ui/VeskItemBar.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

// The news page as the platform switcher sees it: whether it shows, the unread count, and the
// action that turns it on.
struct NewsSwitch {
    bool isOn = false;
    int unread = 0;
    std::function<void()> toggle;
};

// The capsule in every workspace toolbar that switches between the iOS and Android workspaces
// and, when offered, the news page. A tap shows the item selected at once and switches 0.19 s
// later, only for the last item tapped. The keyboard reaches it as a tab row (VeskItemBar).
class PlatformSwitcher : public VeskItemBar {
    Q_OBJECT
public:
    // An item: a platform, or the news page (nullopt).
    using Item = std::optional<AppPlatform>;

    PlatformSwitcher(AppPlatform platform, std::function<void(AppPlatform)> onSelect, QWidget *parent = nullptr);

    // The news switch of the window; none shows no news item. Called on every change.
    void setNewsSwitch(std::optional<NewsSwitch> newsSwitch);

    QList<Item> items() const;
    Item currentItem() const;
    Item shownItem() const { return m_hasPending ? m_pendingItem : currentItem(); }
    bool hasPendingItem() const { return m_hasPending; }
    QString toolTipFor(const Item &item) const;
    bool showsNewsBadge() const;
    // What a screen reader says for the news badge.
    QString newsBadgeName() const;

    int itemCount() const override { return int(items().size()); }
    QString itemName(int index) const override;
    QString itemDescription(int index) const override { return toolTipFor(items().value(index)); }
    QRectF itemBounds(int index) const override;
    bool isItemChosen(int index) const override { return items().value(index) == shownItem(); }
    void pressItem(int index) override;

    void select(const Item &item);
    // A toolbar put up anew starts without a pending tap, as a freshly built switcher does.
    void clearPending() {
        m_hasPending = false;
        itemsChanged();
    }

    static constexpr int commitDelayMs = 190;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Geometry {
        Item item;
        QRectF rect;
    };
    QList<Geometry> layoutItems() const;
    QString titleFor(const Item &item) const;

    AppPlatform m_platform;
    std::function<void(AppPlatform)> m_onSelect;
    std::optional<NewsSwitch> m_newsSwitch;
    // Items are optionals themselves (none is the news page), so "no item" is kept in a flag.
    bool m_hasPending = false;
    Item m_pendingItem;
    bool m_hasRequested = false;
    Item m_requestedItem;
};
