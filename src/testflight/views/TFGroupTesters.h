#pragma once

#include "kit/VeskPalette.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFCommonViews.h"

#include <QString>

class QLineEdit;
class QMenu;
class QVBoxLayout;
class VeskLabel;
class VeskSymbolButton;

// The colour of a tester's state tag, beside TFTester::stateTitle.
VeskColor tfTesterStateColor(const TFTester &tester);
// How the tester was invited: "공개 링크" or "이메일".
QString tfInviteMethod(const TFTester &tester);

// The testers card of a group: a searchable table of its testers, with the invitations and
// removals that wait in the draft as rows of their own. Removing and cancelling only change the
// draft; resending, copying an address and reloading act at once.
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
    // The rows shown, by row id ("add|" and the address for a pending invitation).
    QStringList shownRowIDs() const { return m_shownIDs; }
    // A row's widget by its id; its menu (tester rows) or its cancel button (pending invitations).
    QWidget *row(const QString &id) const;
    QMenu *menu(const QString &id) const;
    QAbstractButton *cancelButton(const QString &id) const;

    static bool matches(const TestFlightController::TesterRow &row, const QString &query);

private:
    void refresh();
    QWidget *testerRow(const TFTester &tester, bool removing);
    QWidget *pendingRow(const TFTesterAddDraft &add);

    TestFlightController &m_controller;
    TFGroup m_group;
    QString *m_searchText;
    VeskLabel *m_title = nullptr;
    QLineEdit *m_search;
    VeskSymbolButton *m_reload;
    QVBoxLayout *m_holder;
    QWidget *m_body = nullptr;
    Content m_content = Content::loading;
    QString m_signature;
    QStringList m_shownIDs;
};
