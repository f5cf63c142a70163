#pragma once

#include "appstoreconnect/AppleConnectProfiles.h"
#include "kit/KeyedListModel.h"

#include <QDateTime>
#include <QSet>
#include <QWidget>

#include <optional>

class PortalProfileBrowser;
class RowFilterProxy;
class VeskRowList;
class QCheckBox;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class VeskLabel;

// One profile of the portal list as its row shows it.
struct PortalProfileListRow {
    RemoteProvisioningProfile profile; // without its file
    bool installed = false;
    bool selected = false;
    bool canRenew = false; // no load or install runs
    // Whether the row offers renewing, judged once per redraw of the list: the list's layout asks
    // every row for its height, and the clock and a local-time comparison per row cost more than
    // the rest of laying out two thousand rows.
    bool unusable = false;
    QString key() const { return profile.id; }
    friend bool operator==(const PortalProfileListRow &, const PortalProfileListRow &) = default;
};

class PortalProfileListModel : public KeyedListModel<PortalProfileListRow> {
public:
    using KeyedListModel::KeyedListModel;
};

// The list column of the portal page: counts, the key in use, the filters and one row per
// profile shown. The rows are a list model over every fetched profile, painted by a delegate; the
// browser's filter picks the rows shown on a proxy, so a keystroke or a selection redraws only
// the rows it touches.
class PortalProfileList : public QWidget {
    Q_OBJECT
public:
    explicit PortalProfileList(PortalProfileBrowser &browser, QWidget *parent = nullptr);
    void refresh();
    QLineEdit *searchField() const { return m_search; }
    QCheckBox *hideInstalledBox() const { return m_hideInstalled; }
    // The ids of the rows shown, in list order.
    QStringList shownIDs() const;
    // Where a profile's row is in the list's viewport, scrolled into sight; empty when not shown;
    // and where its renew button is, empty when it has none.
    QRect rowRect(const QString &profileID) const;
    QRect renewRect(const QString &profileID) const;
    VeskRowList *rowList() const { return m_rows; }

private:
    PortalProfileBrowser &m_browser;
    VeskLabel *m_counts = nullptr;
    VeskLabel *m_key = nullptr;
    VeskLabel *m_keyInUse = nullptr;
    QCheckBox *m_hideInstalled = nullptr;
    QLineEdit *m_search = nullptr;
    VeskLabel *m_status = nullptr;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
    class QStackedLayout *m_stack = nullptr;
    VeskRowList *m_rows = nullptr;
    PortalProfileListModel *m_model = nullptr;
    RowFilterProxy *m_filter = nullptr;
    std::optional<std::pair<QString, bool>> m_filterShown; // search text, hide installed
    QSet<QString> m_installedShown;
    // What the rows were made from.
    struct RowsShown {
        QList<RemoteProvisioningProfile> profiles;
        qint64 installedRevision = 0;
        std::optional<QString> selectedID;
        bool canRenew = false;
        std::optional<QDateTime> nextExpiry; // the earliest expiry of a row still usable
        bool sameAs(const RowsShown &other) const {
            return profiles.isSharedWith(other.profiles) && profiles.size() == other.profiles.size() &&
                   installedRevision == other.installedRevision && selectedID == other.selectedID &&
                   canRenew == other.canRenew;
        }
    };
    std::optional<RowsShown> m_rowsShown;
};

// The detail column: the fields of the profile shown and its install and regenerate buttons.
class PortalProfileDetail : public QWidget {
    Q_OBJECT
public:
    explicit PortalProfileDetail(PortalProfileBrowser &browser, QWidget *parent = nullptr);
    void refresh();

private:
    PortalProfileBrowser &m_browser;
    VeskLabel *m_keyInUse = nullptr;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
    // What the card was made of; none before the first refresh.
    struct Shown {
        std::optional<RemoteProvisioningProfile> profile; // its buttons install and renew this one
        bool installed = false;
        bool busy = false;
        bool installing = false;
        bool unusable = false;
        friend bool operator==(const Shown &, const Shown &) = default;
    };
    std::optional<Shown> m_shown;
};
