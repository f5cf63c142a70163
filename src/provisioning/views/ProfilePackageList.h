#pragma once

#include "kit/KeyedListModel.h"
#include "provisioning/ProfileLibraryModel.h"

#include <QListView>
#include <QSet>
#include <QStyledItemDelegate>

#include <optional>
#include <utility>

class ProfileLibraryController;
class RowFilterProxy;

// Which packages a click on a row selects: ⌘ (Ctrl here) toggles the row and moves the anchor,
// ⇧ selects the range from the anchor among the visible rows (a lost anchor makes it a plain
// click), a plain click selects the row alone.
namespace PackageClicks {
struct Selection {
    QSet<QString> selected;
    std::optional<QString> anchor;
    friend bool operator==(const Selection &, const Selection &) = default;
};
Selection apply(const QStringList &visibleKeys, const Selection &current, const QString &key,
                Qt::KeyboardModifiers modifiers);
} // namespace PackageClicks

// One visible package as its row shows it.
struct ProfilePackageRow {
    ProfilePackageGroup group;
    bool selected = false;
    QString key() const { return group.id; }
    friend bool operator==(const ProfilePackageRow &, const ProfilePackageRow &) = default;
};

// The packages that pass the team, kind and status choices as rows of a list, each with the
// profiles the search leaves it: a change of the list or the selection redraws only the rows it
// touched, and the search hides rows through the list's filter.
class ProfilePackageModel : public KeyedListModel<ProfilePackageRow> {
public:
    using KeyedListModel::KeyedListModel;
    QVariant data(const QModelIndex &index, int role) const override;
};

// Draws one package row: status dot, title and expiry badge, the key, the kind badges and the
// summary line, on the selection fill when the package is selected.
class ProfilePackageDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ProfilePackageDelegate(ProfileLibraryController &library, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // A package whose every profile has expired (one without profiles counts as expired).
    static bool isAllExpired(const ProfilePackageGroup &group, const QDateTime &now);
    // The summary line: team, account and expiry.
    static QString summaryText(const ProfilePackageGroup &group, const QDateTime &now);

private:
    ProfileLibraryController &m_library;
};

// The package column's list. The controller keeps the selection; the list applies the click
// rules and offers the row's context menu.
class ProfilePackageList : public QListView {
    Q_OBJECT
public:
    explicit ProfilePackageList(ProfileLibraryController &library, QWidget *parent = nullptr);
    void refresh();
    ProfilePackageModel *packageModel() const { return m_model; }
    const std::optional<QString> &anchor() const { return m_anchor; }
    // A click on the row of key with these modifiers, as the mouse gives it.
    void clickPackage(const QString &key, Qt::KeyboardModifiers modifiers);
    // The context menu of a row, as it would open now.
    QMenu *contextMenuFor(const QString &key, QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    ProfileLibraryController &m_library;
    ProfilePackageModel *m_model;
    RowFilterProxy *m_filter;
    // The packages the search leaves; the filter shows only their rows.
    QSet<QString> m_visible;
    std::optional<QString> m_anchor;
    // The list and the selection the rows were made of.
    std::optional<std::pair<ListCacheKey, QSet<QString>>> m_shown;
};
