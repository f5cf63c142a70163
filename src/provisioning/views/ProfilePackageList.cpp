#include "provisioning/views/ProfilePackageList.h"

#include "ui/TextCut.h"

#include "base/TextRules.h"
#include "kit/RowFilterProxy.h"
#include "ui/ExpiryBadge.h"
#include "provisioning/ProfileLibraryController.h"
#include "ui/VeskFont.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace PackageClicks {

Selection apply(const QStringList &visibleKeys, const Selection &current, const QString &key,
                Qt::KeyboardModifiers modifiers) {
    Selection next = current;
    if (modifiers & Qt::ControlModifier) {
        if (next.selected.contains(key))
            next.selected.remove(key);
        else
            next.selected.insert(key);
        next.anchor = key;
        return next;
    }
    if (modifiers & Qt::ShiftModifier && current.anchor) {
        const qsizetype from = visibleKeys.indexOf(*current.anchor);
        const qsizetype to = visibleKeys.indexOf(key);
        if (from >= 0 && to >= 0) {
            next.selected.clear();
            for (qsizetype i = std::min(from, to); i <= std::max(from, to); ++i)
                next.selected.insert(visibleKeys[i]);
            return next;
        }
    }
    next.selected = {key};
    next.anchor = key;
    return next;
}

} // namespace PackageClicks

// ---- model ---------------------------------------------------------------------------------------

QVariant ProfilePackageModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ProfilePackageGroup &group = at(index.row()).group;
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return group.title();
    if (role == Qt::UserRole)
        return group.id;
    return {};
}

// ---- delegate ------------------------------------------------------------------------------------

namespace {

QFont packageTitleFont() { return VeskFont::scaled(12.5, QFont::DemiBold); }
QFont packageKeyFont() { return VeskFont::scaled(11, QFont::Normal, true); }
QFont packageSummaryFont() { return VeskFont::scaled(11); }

double kindBadgeHeight() {
    return ProfileKindBadge::sizeFor(ProfileCertKind::development, 1).height();
}

} // namespace

ProfilePackageDelegate::ProfilePackageDelegate(ProfileLibraryController &library, QObject *parent)
    : QStyledItemDelegate(parent), m_library(library) {}

bool ProfilePackageDelegate::isAllExpired(const ProfilePackageGroup &group, const QDateTime &now) {
    return std::all_of(group.profiles.cbegin(), group.profiles.cend(), [&](const IPAProvisioningProfile &p) {
        return p.expirationDate && *p.expirationDate < now;
    });
}

QString ProfilePackageDelegate::summaryText(const ProfilePackageGroup &group, const QDateTime &now) {
    const QString account = group.hasEnterprise() ? QStringLiteral("Enterprise") : QStringLiteral("AppStore");
    const QString expiry = group.hasExpiringSoon(now) ? tr("가장 빠른 만료 %1").arg(group.expiryText(now))
                                                      : tr("만료 %1").arg(group.latestExpiryText());
    return group.teamLabel() + QStringLiteral(" · ") + account + QStringLiteral(" · ") + expiry;
}

QSize ProfilePackageDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    const double title = std::max(QFontMetricsF(packageTitleFont()).height(), 18.0);
    const double height = 13 + title + 5 + QFontMetricsF(packageKeyFont()).height() + 5 + kindBadgeHeight() + 5
                          + QFontMetricsF(packageSummaryFont()).height() + 13;
    return {std::max(option.rect.width(), 100), int(std::ceil(height))};
}

void ProfilePackageDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const ProfilePackageRow *row = ProfilePackageModel::rowAt(index);
    if (!row) return;
    const ProfilePackageGroup &group = row->group;
    const QDateTime now = m_library.now();
    const bool selected = row->selected;
    const bool allExpired = isAllExpired(group, now);
    const bool soon = group.hasExpiringSoon(now);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = VeskStyle::rounded(box, 8);
    if (selected)
        VeskStyle::fillAndStroke(*painter, shape, VeskPalette::accentSoft(), VeskPalette::resolve(VeskColor::accent, 0.35));

    const QRectF inner = QRectF(option.rect).adjusted(10, 13, -10, -13);
    double y = inner.top();
    // Title line.
    const double titleHeight = std::max(QFontMetricsF(packageTitleFont()).height(), 18.0);
    const QColor dot = allExpired ? VeskPalette::bad() : (soon ? VeskPalette::warn() : VeskPalette::ok());
    painter->setPen(Qt::NoPen);
    painter->setBrush(dot);
    painter->drawEllipse(QRectF(inner.left(), y + titleHeight / 2 - 3.5, 7, 7));
    double right = inner.right();
    if (soon) {
        const std::optional<QDateTime> expiry = group.nearestExpiry(now);
        const double width = ExpiryBadge::widthFor(expiry, now);
        if (width > 0) {
            right -= width;
            ExpiryBadge::paint(*painter, right, y + titleHeight / 2, expiry, now);
            right -= 6;
        }
    }
    const QRectF titleRect(inner.left() + 13, y, right - inner.left() - 13, titleHeight);
    painter->setFont(packageTitleFont());
    painter->setPen(VeskPalette::ink());
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                      TextCut::elidedLine(TextRules::shownName(group.title()), QFontMetricsF(packageTitleFont()),
                                          titleRect.width(), Qt::ElideRight));
    y += titleHeight + 5;
    // The key.
    const double keyHeight = QFontMetricsF(packageKeyFont()).height();
    painter->setFont(packageKeyFont());
    painter->setPen(VeskPalette::inkTertiary());
    painter->drawText(QRectF(inner.left(), y, inner.width(), keyHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      TextCut::elidedLine(group.id, QFontMetricsF(packageKeyFont()), inner.width(), Qt::ElideMiddle));
    y += keyHeight + 5;
    // Kind badges.
    double x = inner.left();
    for (ProfileCertKind kind : group.certKinds())
        x += ProfileKindBadge::paint(*painter, QPointF(x, y), kind, group.count(kind)).width() + 5;
    y += kindBadgeHeight() + 5;
    // Summary.
    painter->setFont(packageSummaryFont());
    painter->setPen(allExpired ? VeskPalette::bad() : VeskPalette::inkSecondary());
    painter->drawText(QRectF(inner.left(), y, inner.width(), QFontMetricsF(packageSummaryFont()).height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      TextCut::elidedLine(summaryText(group, now), QFontMetricsF(packageSummaryFont()), inner.width(),
                                          Qt::ElideRight));
    painter->restore();
}

// ---- list -----------------------------------------------------------------------------------------

ProfilePackageList::ProfilePackageList(ProfileLibraryController &library, QWidget *parent)
    : QListView(parent), m_library(library), m_model(new ProfilePackageModel(this)), m_filter(new RowFilterProxy(this)) {
    setObjectName(QStringLiteral("packageList"));
    m_filter->setSourceModel(m_model);
    m_filter->setTest([this](int row) { return m_visible.contains(m_model->at(row).group.id); });
    setModel(m_filter);
    setItemDelegate(new ProfilePackageDelegate(library, this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setSpacing(2); // 4 points between rows
    setViewportMargins(8, 8, 8, 8);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setMouseTracking(false);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = indexAt(at);
        if (!index.isValid())
            return;
        QMenu *menu = contextMenuFor(index.data(Qt::UserRole).toString(), this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(viewport()->mapToGlobal(at));
    });
    VeskStyle::follow(this, [this] { doItemsLayout(); });
}

void ProfilePackageList::refresh() {
    const ListCache &state = m_library.listState();
    const QSet<QString> &selected = m_library.selectedIDs();
    // Every change of the library comes here, most of them (a toast, a notice, the compare
    // picks) elsewhere; laying the rows over the shown ones compares every package.
    if (m_shown && m_shown->first == state.key && m_shown->second == selected)
        return;
    m_shown.emplace(state.key, selected);
    // Every package the choices keep is a row, holding the profiles the search leaves it when it
    // leaves any: a key typed in the search changes the rows whose profiles it changed and hides
    // the others, instead of listing the packages anew.
    const QList<ProfilePackageGroup> &groups = state.filteredGroups;
    QList<ProfilePackageRow> rows;
    rows.reserve(groups.size());
    QSet<QString> visible;
    visible.reserve(state.groups.size());
    qsizetype next = 0;
    for (const ProfilePackageGroup &group : groups) {
        // Both lists are in key order, and the visible packages are among the filtered ones.
        const bool shown = next < state.groups.size() && state.groups.at(next).id == group.id;
        // A package the search leaves whole keeps the filtered group, whose list the row shown
        // before shares, so comparing the two costs nothing.
        const bool narrowed = shown && state.groups.at(next).profiles.size() != group.profiles.size();
        rows.append({narrowed ? state.groups.at(next) : group, selected.contains(group.id)});
        if (shown) visible.insert(state.groups.at(next++).id);
    }
    const bool refilter = visible != m_visible;
    m_visible = std::move(visible);
    m_model->setRows(std::move(rows));
    if (refilter) m_filter->refilter();
    // The rows in sight judge expiry by the library's clock when painted.
    viewport()->update();
}

void ProfilePackageList::clickPackage(const QString &key, Qt::KeyboardModifiers modifiers) {
    QStringList keys;
    for (const ProfilePackageGroup &group : m_library.listState().groups)
        keys << group.id;
    const PackageClicks::Selection next = PackageClicks::apply(keys, {m_library.selectedIDs(), m_anchor}, key, modifiers);
    m_anchor = next.anchor;
    m_library.setSelectedIDs(next.selected);
}

QMenu *ProfilePackageList::contextMenuFor(const QString &key, QWidget *parent) {
    auto *menu = new QMenu(parent);
    menu->addAction(tr("패키지 삭제…"), this, [this, key] {
        for (const ProfilePackageGroup &group : m_library.listState().groups)
            if (group.id == key)
                m_library.requestDelete(group.profiles);
    });
    menu->addAction(m_library.allPackagesSelected() ? tr("선택 해제") : tr("목록 전체 선택"), this,
                    [this] { m_library.toggleSelectAllPackages(); });
    return menu;
}

void ProfilePackageList::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QListView::mousePressEvent(event);
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        clickPackage(index.data(Qt::UserRole).toString(), event->modifiers());
    event->accept();
}

void ProfilePackageList::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }
void ProfilePackageList::mouseMoveEvent(QMouseEvent *event) { event->accept(); }
void ProfilePackageList::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }
