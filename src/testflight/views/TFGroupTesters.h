#pragma once

#include "base/SearchQuery.h"
#include "kit/KeyedListModel.h"
#include "kit/VeskPalette.h"
#include "platform/ResultGuard.h"
#include "testflight/TFTesterDesk.h"
#include "testflight/views/TFCommonViews.h"

#include <QHash>
#include <QSet>
#include <QString>

class QLineEdit;
class QMenu;
class QModelIndex;
class QStackedWidget;
class RowFilterProxy;
class TestFlightController;
class VeskLabel;
class VeskRowList;
class VeskSymbolButton;

// The colour of a tester's state tag, beside TFTester::stateTitle.
VeskColor tfTesterStateColor(const TFTester &tester);
// How the tester was invited: "공개 링크" or "이메일".
QString tfInviteMethod(const TFTester &tester);

// One row of the testers table: a loaded tester (perhaps to be removed) or an invitation
// waiting in the draft, with what the row shows and what the search looks in.
struct TFTesterListRow {
    TFTesterDesk::TesterRow row;
    QString id;
    QString name;
    QString email;
    QString search; // name, a blank and the address, folded as searches compare them
    bool isPendingAdd() const { return std::holds_alternative<TFTesterAddDraft>(row.value); }
    bool isRemoving() const;
    static TFTesterListRow of(const TFTesterDesk::TesterRow &row);
    // What the search looks in for a row of that name (as the row is named, before it is drawn)
    // and address.
    static QString searchText(const QString &name, const QString &email);
};

// The testers of a group and its pending invitations as a keyed list, each row worded only when
// it is asked for, so a group of ten thousand testers opens, and a removal is marked, without
// wording all of them: a change of the draft announces the rows it touched.
class TFTesterListModel : public LazyKeyedListModel<TFTesterDesk::TesterRow, TFTesterListRow> {
public:
    explicit TFTesterListModel(QObject *parent = nullptr);

    // The group's invitations (in list order), its loaded testers and the ids of those to be
    // removed; invitations come first.
    void setSource(const QList<TFTesterAddDraft> &adds, const QList<TFTester> &testers, const QSet<QString> &removing);
    // Marks (true) or unmarks testers by id for removal, touching their rows alone.
    void setRemovals(const QList<std::pair<QString, bool>> &marks);
    void clear();
    // Whether a row's name or address, lower-cased, holds the query.
    bool matches(int row, const SearchQuery &query) const;

private:
    void prepareTesterSearch();

    QList<TFTesterAddDraft> m_adds;
    QList<TFTester> m_testers;
    QSet<QString> m_removing;
    mutable QList<QString> m_addSearch;
    // Worded on a worker as soon as a list of testers arrives, so the first key of a search in
    // a group of ten thousand only looks through them; a search that comes first words them here.
    mutable QList<QString> m_testerSearch;
    Generation m_testerSearchWording;
};

// The testers card of a group: a searchable table of its testers, with the invitations and
// removals that wait in the draft as rows of their own. Removing and cancelling only change the
// draft; resending, copying an address and reloading act at once. A group of ten thousand
// testers is one list model: a change redraws the rows it touched, a search filters a proxy.
class TFGroupTesters : public TFCard {
    Q_OBJECT
public:
    // search: the group detail's search text, kept there so it lasts as long as the detail.
    TFGroupTesters(TestFlightController &controller, const TFGroup &group, QString *search, QWidget *parent = nullptr);

    void setGroup(const TFGroup &group);
    // What the card shows now.
    enum class Content { loading, table, noMatch, noTesters };
    Content content() const { return m_content; }
    QString title() const;
    QLineEdit *searchField() const { return m_search; }
    VeskSymbolButton *reloadButton() const { return m_reload; }
    VeskRowList *table() const { return m_table; }
    // The rows shown, by row id ("add|" and the address for a pending invitation).
    QStringList shownRowIDs() const;
    // The texts a row shows, left to right; empty when the row is not shown.
    QStringList rowTexts(const QString &id) const;
    // The menu a tester row's control opens, as it would open now (the caller owns it); none for
    // an invitation or a row not shown.
    QMenu *menu(const QString &id);
    // Where a row's control is drawn in the table's viewport, and what it says to a screen reader.
    QRect controlRect(const QString &id) const;
    QString controlLabel(const QString &id) const;

    static bool matches(const TFTesterDesk::TesterRow &row, const SearchQuery &query);

private:
    void refresh();
    void refreshRows();
    void refilter();
    void controlClicked(const QModelIndex &index);
    // A tester row's menu opens at menuAt; an invitation's row is cancelled.
    void actOnRow(const QModelIndex &index, const QPoint &menuAt);
    QMenu *pendingMenu(const TFTesterAddDraft &add);
    QMenu *testerMenu(const TFTester &tester, bool removing);

    TestFlightController &m_controller;
    TFGroup m_group;
    QString *m_searchText;
    SearchQuery m_query;
    VeskLabel *m_title = nullptr;
    QLineEdit *m_search;
    VeskSymbolButton *m_reload;
    QStackedWidget *m_body;
    VeskLabel *m_note;
    VeskRowList *m_table;
    TFTesterListModel *m_model;
    RowFilterProxy *m_filter;
    Content m_content = Content::loading;
    // The draft's lists the rows were made from: a change of the controller that touches
    // neither them nor the testers leaves the rows alone.
    QMap<QString, TFTesterAddDraft> m_madeFromAdds;
    QMap<QString, TFTesterRemovalDraft> m_madeFromRemovals;
    std::optional<QList<TFTester>> m_madeFromTesters;
    bool m_made = false;
};
